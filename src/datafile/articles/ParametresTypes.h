#pragma once

#include <cstdint>
#include <string>

#include "datafile/articles/InterfaceTypee.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"
#include "framework/services/Parametre.h"
#include "framework/time/DureeStockee.h"

// The typed interface of a member of the parameter family, one per member.
template <class T, class M>
class IParametreType {
public:
    static constexpr TGUID IID = IIDInstanciation<IParametreType>();

    virtual void Ecrire(IFormatter& formatter, TClassRef format) = 0;
    virtual void Lire(IFormatter& formatter, TClassRef format) = 0;
    virtual void Assigner(const TCustomParametre& source) = 0;

protected:
    ~IParametreType() = default;
};

// A parameter that carries one value of one element type. M gives what the element type decides:
//   static void Ecrire(const T&, IFormatter&)        the value's stored form
//   static T Lire(IFormatter&)                        read back (EReadError when the data is short)
//   static const char* TypeTrace()                    the type text of the "Parametre" trace block
//   static std::string TracerValeur(const T&, TCustomTraceur&)   the lines inside that block
template <class T, class M>
class _PARAMETRE_CLASS_ : public TCustomParametre, public IParametreType<T, M> {
public:
    using TypeElement = T;
    using Interface = IParametreType<T, M>;

    _PARAMETRE_CLASS_() = default;
    _PARAMETRE_CLASS_(const std::string& nom, bool avecRamasseMiettes) : TCustomParametre(nom, avecRamasseMiettes) {}

    const T& Valeur() const { return FValeur; }
    void FixerValeur(const T& valeur) { FValeur = valeur; }

    // Name, tag and collector flag, then the value.
    void Ecrire(IFormatter& formatter, TClassRef format) override
    {
        TCustomParametre::Ecrire(formatter, format);
        M::Ecrire(FValeur, formatter);
    }

    void Lire(IFormatter& formatter, TClassRef format) override
    {
        TCustomParametre::Lire(formatter, format);
        FValeur = M::Lire(formatter);
    }

    // The name, then the value of a parameter of the very same class; any other parameter raises
    // EInvalidCast once the name is copied, and the value stays.
    void Assigner(const TCustomParametre& source) override
    {
        TCustomParametre::Assigner(source);
        FValeur = Transtyper<const _PARAMETRE_CLASS_>(source).FValeur;
    }

    std::string TracerProprietes(TCustomTraceur* traceur) override
    {
        std::string texte = TCustomParametre::TracerProprietes(traceur);
        if (!TracageActif())
            return texte;
        TCustomTraceur& t = TraceurOuDefaut(traceur);
        texte += t.OuvrirBloc("Parametre", M::TypeTrace());
        {
            TNiveauTrace niveau(t);
            texte += M::TracerValeur(FValeur, t);
        }
        return texte + t.FermerBloc("Parametre");
    }

protected:
    // The typed interface, besides those of every parameter.
    void* ObtenirInterface(const TGUID& iid) override
    {
        if (iid == Interface::IID)
            return static_cast<Interface*>(this);
        return TCustomParametre::ObtenirInterface(iid);
    }

    T FValeur{};
};

// The "Valeur" line of a parameter whose value is one text.
inline std::string TracerValeurParametre(const std::string& texte, TCustomTraceur& t)
{
    return t.EcrireValeur("Valeur", texte);
}

struct TMethodesParametreBooleen {
    static void Ecrire(bool v, IFormatter& f) { f.EcrireBooleen(v); }
    static bool Lire(IFormatter& f);
    static const char* TypeTrace() { return "BOOLEAN"; }
    static std::string TracerValeur(bool v, TCustomTraceur& t) { return TracerValeurParametre(TexteBooleen(v), t); }
};

struct TMethodesParametreCardinal {
    static void Ecrire(uint32_t v, IFormatter& f) { f.EcrireCardinal(v); }
    static uint32_t Lire(IFormatter& f);
    static const char* TypeTrace() { return "CARDINAL"; }
    static std::string TracerValeur(uint32_t v, TCustomTraceur& t)
    {
        return TracerValeurParametre(std::to_string(v), t);
    }
};

struct TMethodesParametreInteger {
    static void Ecrire(int32_t v, IFormatter& f) { f.EcrireEntier(v); }
    static int32_t Lire(IFormatter& f);
    static const char* TypeTrace() { return "INTEGER"; }
    static std::string TracerValeur(int32_t v, TCustomTraceur& t) { return TracerValeurParametre(std::to_string(v), t); }
};

struct TMethodesParametreInt64 {
    static void Ecrire(int64_t v, IFormatter& f) { f.EcrireInt64(v); }
    static int64_t Lire(IFormatter& f);
    static const char* TypeTrace() { return "Int64"; }
    static std::string TracerValeur(int64_t v, TCustomTraceur& t) { return TracerValeurParametre(std::to_string(v), t); }
};

// Double, Real and TDateTime share the stored form and differ by their texts.
struct TMethodesParametreReel {
    static void Ecrire(double v, IFormatter& f) { f.EcrireDouble(v); }
    static double Lire(IFormatter& f);
};

struct TMethodesParametreDouble : TMethodesParametreReel {
    static const char* TypeTrace() { return "Double"; }
    static std::string TracerValeur(double v, TCustomTraceur& t);
};

struct TMethodesParametreReal : TMethodesParametreReel {
    static const char* TypeTrace() { return "Real"; }
    static std::string TracerValeur(double v, TCustomTraceur& t);
};

struct TMethodesParametreTDateTime : TMethodesParametreReel {
    static const char* TypeTrace() { return "TDateTime"; }
    static std::string TracerValeur(double v, TCustomTraceur& t);
};

// Held in 32 bits, stored widened to 64.
struct TMethodesParametreSingle {
    static void Ecrire(float v, IFormatter& f) { f.EcrireDouble(static_cast<double>(v)); }
    static float Lire(IFormatter& f);
    static const char* TypeTrace() { return "Single"; }
    static std::string TracerValeur(float v, TCustomTraceur& t);
};

// Only the number of days is stored; a duration read back has no interface.
struct TMethodesParametreDuree {
    static void Ecrire(const TypeDureeStockee& v, IFormatter& f) { f.EcrireDouble(v.Valeur); }
    static TypeDureeStockee Lire(IFormatter& f);
    static const char* TypeTrace() { return "Duree"; }
    static std::string TracerValeur(const TypeDureeStockee& v, TCustomTraceur& t);
};

struct TMethodesParametreString {
    static void Ecrire(const std::string& v, IFormatter& f) { f.EcrireChaine(v); }
    static std::string Lire(IFormatter& f);
    static const char* TypeTrace() { return "STRING"; }
    static std::string TracerValeur(const std::string& v, TCustomTraceur& t) { return TracerValeurParametre(v, t); }
};

struct TMethodesParametreWideString {
    static void Ecrire(const std::u16string& v, IFormatter& f) { f.EcrireChaineLarge(v); }
    static std::u16string Lire(IFormatter& f);
    static const char* TypeTrace() { return "WideString"; }
    static std::string TracerValeur(const std::u16string& v, TCustomTraceur& t);
};

// The object goes through the formatter's object operation (its class name and content). An object
// read back is a new one, handed to the collector.
struct TMethodesParametreObject {
    static void Ecrire(TObject* v, IFormatter& f) { f.EcrireObjet(v, nullptr); }
    static TObject* Lire(IFormatter& f);
    static const char* TypeTrace() { return "TObject"; }
    // The object's own trace block; "Valeur = NIL" without object, its class name when it cannot trace.
    static std::string TracerValeur(TObject* v, TCustomTraceur& t);
};

class TParametreBooleen : public _PARAMETRE_CLASS_<bool, TMethodesParametreBooleen> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreCardinal : public _PARAMETRE_CLASS_<uint32_t, TMethodesParametreCardinal> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreInteger : public _PARAMETRE_CLASS_<int32_t, TMethodesParametreInteger> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
    // Created with its starting value.
    TParametreInteger(const std::string& nom, bool avecRamasseMiettes, int32_t valeur)
        : _PARAMETRE_CLASS_(nom, avecRamasseMiettes)
    {
        FValeur = valeur;
    }
};

class TParametreInt64 : public _PARAMETRE_CLASS_<int64_t, TMethodesParametreInt64> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreDouble : public _PARAMETRE_CLASS_<double, TMethodesParametreDouble> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreReal : public _PARAMETRE_CLASS_<double, TMethodesParametreReal> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreSingle : public _PARAMETRE_CLASS_<float, TMethodesParametreSingle> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreTDateTime : public _PARAMETRE_CLASS_<double, TMethodesParametreTDateTime> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreDuree : public _PARAMETRE_CLASS_<TypeDureeStockee, TMethodesParametreDuree> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreString : public _PARAMETRE_CLASS_<std::string, TMethodesParametreString> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

class TParametreWideString : public _PARAMETRE_CLASS_<std::u16string, TMethodesParametreWideString> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

// Holds a reference only: copying takes the source's reference and the parameter never frees it.
class TParametreObject : public _PARAMETRE_CLASS_<TObject*, TMethodesParametreObject> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

// The parameter class registered under a type name, whatever its case; null when none is.
TClassRef ClasseParametreDeType(const std::string& nomType);
// A new parameter of the class registered under the type name, with its name and collector flag; null
// when no parameter class is registered under that name. The caller owns it unless it is collected.
TCustomParametre* CreerParametreDeType(const std::string& nomType, const std::string& nom, bool avecRamasseMiettes);

// Instantiated once, in ParametresTypes.cpp.
extern template class _PARAMETRE_CLASS_<bool, TMethodesParametreBooleen>;
extern template class _PARAMETRE_CLASS_<uint32_t, TMethodesParametreCardinal>;
extern template class _PARAMETRE_CLASS_<int32_t, TMethodesParametreInteger>;
extern template class _PARAMETRE_CLASS_<int64_t, TMethodesParametreInt64>;
extern template class _PARAMETRE_CLASS_<double, TMethodesParametreDouble>;
extern template class _PARAMETRE_CLASS_<double, TMethodesParametreReal>;
extern template class _PARAMETRE_CLASS_<float, TMethodesParametreSingle>;
extern template class _PARAMETRE_CLASS_<double, TMethodesParametreTDateTime>;
extern template class _PARAMETRE_CLASS_<TypeDureeStockee, TMethodesParametreDuree>;
extern template class _PARAMETRE_CLASS_<std::string, TMethodesParametreString>;
extern template class _PARAMETRE_CLASS_<std::u16string, TMethodesParametreWideString>;
extern template class _PARAMETRE_CLASS_<TObject*, TMethodesParametreObject>;
