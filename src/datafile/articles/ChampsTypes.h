#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "datafile/articles/ArrayOfBooleen.h"
#include "datafile/articles/CustomChamp.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/InterfaceTypee.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ParametresTypes.h"
#include "framework/base/Crochets.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfReferenceArticle.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayOfWideString.h"

// What a derived field asks its access information, which is built above the fields: the articles
// reached from a reference along the access path (a list handed to the collector, which a field may
// take back to keep it) and the number of the field to read at the end of the path. Until it is
// installed, a derived value is the default one.
struct CrochetsValeursDerivees {
    std::function<TListeArticles*(TObject* infosAcces, const TypeReferenceArticle& depart,
                                        uint32_t& numeroChamp)> ArticlesAtteints;
};
VOK_CROCHETS(CrochetsValeursDerivees, ArticlesAtteints);

CrochetsValeursDerivees& CrochetsDesValeursDerivees();

// The search start that means "from the first rank" (or "from the last"), and the rank of no value.
constexpr int32_t RangAucun = 0x7FFFFFFF;

// The typed interface of a member of the field family: one per member (X tells them apart even where
// two members share an element type).
template <class T, class X>
class IChampType {
public:
    static constexpr TGUID IID = IIDInstanciation<IChampType>();

    virtual int32_t NombreValeurs() = 0;
    virtual T Valeur(int32_t position) = 0;
    virtual void FixerValeur(int32_t position, const T& valeur) = 0;
    virtual void VersParametre(int32_t position, TCustomParametre& parametre) = 0;
    virtual void DepuisParametre(int32_t position, TCustomParametre& parametre) = 0;
    virtual void Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                          TCustomTable* table) = 0;
    virtual void Vider() = 0;
    virtual int32_t Ajouter(const T& valeur) = 0;
    virtual void SupprimerValeur(int32_t position) = 0;
    virtual bool EstValeurNulle(int32_t position) = 0;
    virtual int32_t ComparerValeur(const T& valeur, int32_t position, int32_t mode, int32_t option) = 0;
    virtual bool Chercher(const T& valeur, int32_t& rang, int32_t depart) = 0;
    virtual bool ChercherDepuisLaFin(const T& valeur, int32_t& rang, int32_t depart) = 0;

protected:
    ~IChampType() = default;
};

// A field holding one value of its element type for every position of its table. X gives what the
// element type decides:
//   using Tableau       the typed array of the values
//   using Methodes      its element functions (the order of two values)
//   using Parametre     the typed parameter of one value
//   static T Defaut()   the value of a new position
//   static std::string Texte(const T&)
//   static std::vector<std::string> Types()   the type names the field stands for
template <class T, class X>
class _CHAMP_CLASS_ : public TCustomChamp, public IChampType<T, X> {
public:
    using TypeElement = T;
    using Interface = IChampType<T, X>;
    using Tableau = typename X::Tableau;
    using Parametre = typename X::Parametre;
    using Methodes = typename X::Methodes;

    // The blank object of a copy.
    _CHAMP_CLASS_() = default;
    // Option: whether the value array owns object elements.
    _CHAMP_CLASS_(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve, int32_t option)
        : TCustomChamp(nom, table, taillePage, reserve, option), FValeurs(NouvellesValeurs(1024, option != 0))
    {
    }

    static std::optional<std::vector<std::string>> TypesGeres() { return X::Types(); }

    // --- Values --------------------------------------------------------------------------------

    // The value of a position; a derived field computes it once through its access information.
    // A position that holds nothing reads as the default value.
    T Valeur(int32_t position) override
    {
        if (!EstDerive())
            return ValeurStockee(position);
        TypeReferenceArticle reference;
        if (Table() != nullptr)
            Table()->ReferenceDe(position, reference);
        else
            reference.IndiceArticle = position;
        _CHAMP_CLASS_* champ = this;
        if (reference.Table != nullptr)
            if (auto* autre = dynamic_cast<_CHAMP_CLASS_*>(reference.Table->Champ(NumeroChamp())))
                champ = autre;
        if (champ->DeriveesPerimees())
            champ->PositionsCalculees().Vider();
        const int32_t cible = reference.IndiceArticle;
        if (!champ->PositionNonCalculee(cible))
            return champ->ValeurStockee(cible);
        T valeur = X::Defaut();
        uint32_t numero = 0;
        const CrochetsValeursDerivees& hooks = CrochetsDesValeursDerivees();
        if (hooks.ArticlesAtteints != nullptr)
            if (TListeArticles* articles = hooks.ArticlesAtteints(champ->InfosAcces(), reference, numero))
                valeur = champ->ValeurDepuisListe(*articles, numero);
        champ->FValeurs->EcrireElement(valeur, cible);
        champ->PositionsCalculees().Ajouter(cible);
        return valeur;
    }

    // Stores the value (the array grows as needed); publishes nothing.
    void FixerValeur(int32_t position, const T& valeur) override { FValeurs->EcrireElement(valeur, position); }

    // The value of that field of the first article of the list; the default value for an empty list.
    virtual T ValeurDepuisListe(TListeArticles& liste, uint32_t numeroChamp)
    {
        if (liste.NombreElements() == 0)
            return X::Defaut();
        const TypeReferenceArticle premier = liste.Element(0);
        if (premier.Table == nullptr || numeroChamp >= static_cast<uint32_t>(premier.Table->NombreChamps()))
            return X::Defaut();
        auto* champ = dynamic_cast<_CHAMP_CLASS_*>(premier.Table->Champ(static_cast<int32_t>(numeroChamp)));
        return champ != nullptr ? champ->Valeur(premier.IndiceArticle) : X::Defaut();
    }

    void Vider() override { FValeurs->Vider(); }
    // At the first free position; that position.
    int32_t Ajouter(const T& valeur) override { return FValeurs->Ajouter(valeur); }
    // Frees the position without publishing; the array shrinks to its last value.
    void SupprimerValeur(int32_t position) override { Liberer(position); }

    // The given value against the value at the position (-1, 0, 1; -2 for a free position).
    int32_t ComparerValeur(const T& valeur, int32_t position, int32_t mode, int32_t option) override
    {
        if (EstDerive())
            Valeur(position);
        if (EstLibre(position))
            return -2;
        return Methodes::Comparer(valeur, Valeur(position), mode, option);
    }

    // The stored values taken by rank (rank 0 at the lowest occupied position), upwards from the rank
    // after Depart, or downwards from the rank before it; RangAucun starts at the first (or last)
    // rank. Rang is RangAucun when nothing equal is found.
    bool Chercher(const T& valeur, int32_t& rang, int32_t depart = RangAucun) override
    {
        int32_t trouve = -1;
        const bool ok = FValeurs->Chercher(valeur, trouve, depart == RangAucun ? -1 : depart);
        rang = ok && trouve >= 0 ? trouve : RangAucun;
        return ok;
    }

    bool ChercherDepuisLaFin(const T& valeur, int32_t& rang, int32_t depart = RangAucun) override
    {
        int32_t trouve = -1;
        const bool ok = FValeurs->ChercherDepuisFin(valeur, trouve, depart == RangAucun ? -1 : depart);
        rang = ok && trouve >= 0 ? trouve : RangAucun;
        return ok;
    }

    // --- What the table asks of every field ----------------------------------------------------

    int32_t NombreValeurs() override { return FValeurs->NombreElements(); }

    void Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                  TCustomTable* table) override
    {
        auto& typee = Typer(source);
        TCustomChamp::Assigner(source, option, base, tableSource, table);
        TParametreAssignationChamp parametre(option, base, tableSource, table);
        TContexteAssignationChamp contexte(parametre);
        std::unique_ptr<Tableau> valeurs(NouvellesValeurs(32, typee.FValeurs->LibererElements()));
        valeurs->Assigner(*typee.FValeurs, &contexte);
        FValeurs = std::move(valeurs);
    }

    bool EstLibre(int32_t position) override { return FValeurs->PlaceVide(position); }

    int32_t PremierePositionLibre() override
    {
        const int32_t place = FValeurs->PremierePlaceVide();
        return place < 0 ? FValeurs->NombreTotalElements() : place;
    }

    void Initialiser(int32_t position) override { FValeurs->EcrireElement(X::Defaut(), position); }
    void NouvellePosition(int32_t position) override { FValeurs->EcrireElement(X::Defaut(), position); }

    bool SupprimerPosition(int32_t position) override
    {
        const bool occupee = !EstLibre(position);
        Liberer(position);
        Notifier(EvenementModification(), nullptr);
        return occupee;
    }

    bool EstValeurNulle(int32_t position) override
    {
        if (EstDerive())
            Valeur(position);
        if (EstLibre(position))
            return false;
        return Methodes::Comparer(Valeur(position), X::Defaut(), 0, 0) == 0;
    }

    int32_t Comparer(TCustomChamp& autre, int32_t positionAutre, int32_t position, int32_t mode,
                     int32_t option) override
    {
        if (EstLibre(position))
            return -2;
        return Methodes::Comparer(Typer(autre).Valeur(positionAutre), Valeur(position), mode, option);
    }

    bool MemeValeur(TCustomChamp& autre, int32_t positionAutre, int32_t position) override
    {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::u16string>) {
            if (EstLibre(position))
                return false;
            return Typer(autre).Valeur(positionAutre) == Valeur(position);
        } else {
            return TCustomChamp::MemeValeur(autre, positionAutre, position);
        }
    }

    void CopierValeur(TCustomChamp& source, int32_t positionSource, int32_t position) override
    {
        FValeurs->EcrireElement(Typer(source).Valeur(positionSource), position);
        Notifier(EvenementModification(), nullptr);
    }

    void VersParametre(int32_t position, TCustomParametre& parametre) override
    {
        TyperParametre(parametre).FixerValeur(Valeur(position));
    }

    void DepuisParametre(int32_t position, TCustomParametre& parametre) override
    {
        FixerValeur(position, TyperParametre(parametre).Valeur());
    }

    TCustomArray* NouveauTableau(int32_t nombre) override
    {
        auto* tableau = NouvellesValeurs(32, false);
        for (int32_t i = 0; i < nombre; ++i)
            tableau->EcrireElement(X::Defaut(), i);
        return tableau;
    }

    void AjouterATableau(int32_t position, TCustomArray& tableau, int32_t indice) override
    {
        Tableau& typee = Transtyper<Tableau>(tableau);
        if (indice >= 0 && indice < typee.NombreElements())
            typee.SetElement(indice, Valeur(position));
        else
            typee.Ajouter(Valeur(position));
    }

    std::string TraceElements(uint8_t option, TCustomTraceur* traceur) override
    {
        return FValeurs->TracerElements(option, traceur);
    }

    std::string Texte(int32_t position) override { return X::Texte(Valeur(position)); }

    const Tableau& Valeurs() const { return *FValeurs; }

protected:
    // The typed interface, besides those of every field.
    void* ObtenirInterface(const TGUID& iid) override
    {
        if (iid == Interface::IID)
            return static_cast<Interface*>(this);
        return TCustomChamp::ObtenirInterface(iid);
    }

    static Tableau* NouvellesValeurs(int32_t elementsParPage, bool libererElements)
    {
        auto* tableau = new Tableau(elementsParPage, true, libererElements);
        tableau->SetAvecDoublons(true);
        tableau->SetToujoursTrie(false);
        return tableau;
    }

    T ValeurStockee(int32_t position) const
    {
        return FValeurs->PlaceVide(position) ? X::Defaut() : FValeurs->LireElement(position);
    }

    void Liberer(int32_t position)
    {
        if (FValeurs->PlaceVide(position))
            return;
        FValeurs->Effacer(position, true);
        FValeurs->AjusterTaille();
    }

    static _CHAMP_CLASS_& Typer(TCustomChamp& champ) { return Transtyper<_CHAMP_CLASS_>(champ); }
    static Parametre& TyperParametre(TCustomParametre& parametre) { return Transtyper<Parametre>(parametre); }

    std::unique_ptr<Tableau> FValeurs{NouvellesValeurs(1024, false)};
};

// --- Members ----------------------------------------------------------------------------------

struct TTypeChampBooleen {
    using Methodes = TMethodesBooleen;
    using Tableau = TArrayOfBooleen;
    using Parametre = TParametreBooleen;
    static bool Defaut() { return false; }
    static std::string Texte(bool v) { return TexteBooleen(v); }
    static std::vector<std::string> Types() { return {"BOOLEAN"}; }
};

struct TTypeChampCardinal {
    using Methodes = TMethodesCardinal;
    using Tableau = TArrayOfCardinal;
    using Parametre = TParametreCardinal;
    static uint32_t Defaut() { return 0; }
    static std::string Texte(uint32_t v) { return std::to_string(v); }
    static std::vector<std::string> Types() { return {"CARDINAL", "LONGCARD", "UINT32"}; }
};

struct TTypeChampInteger {
    using Methodes = TMethodesInteger;
    using Tableau = TArrayOfInteger;
    using Parametre = TParametreInteger;
    static int32_t Defaut() { return 0; }
    static std::string Texte(int32_t v) { return std::to_string(v); }
    static std::vector<std::string> Types() { return {"INTEGER", "Int32", "TypeNumeroArticle"}; }
};

struct TTypeChampInt64 {
    using Methodes = TMethodesInt64;
    using Tableau = TArrayOfInt64;
    using Parametre = TParametreInt64;
    static int64_t Defaut() { return 0; }
    static std::string Texte(int64_t v) { return std::to_string(v); }
    static std::vector<std::string> Types() { return {"Int64"}; }
};

struct TTypeChampDouble {
    using Methodes = TMethodesDouble;
    using Tableau = TArrayOfDouble;
    using Parametre = TParametreDouble;
    static double Defaut() { return 0; }
    static std::string Texte(double v) { return TexteReel(v); }
    static std::vector<std::string> Types() { return {"Double"}; }
};

struct TTypeChampReal {
    using Methodes = TMethodesReal;
    using Tableau = TArrayOfReal;
    using Parametre = TParametreReal;
    static double Defaut() { return 0; }
    static std::string Texte(double v) { return TexteReel(v); }
    static std::vector<std::string> Types() { return {"Real"}; }
};

struct TTypeChampSingle {
    using Methodes = TMethodesSingle;
    using Tableau = TArrayOfSingle;
    using Parametre = TParametreSingle;
    static float Defaut() { return 0; }
    static std::string Texte(float v) { return TexteReel(static_cast<double>(v)); }
    static std::vector<std::string> Types() { return {"Single"}; }
};

struct TTypeChampTDateTime {
    using Methodes = TMethodesTDateTime;
    using Tableau = TArrayOfTDateTime;
    using Parametre = TParametreTDateTime;
    static double Defaut() { return 0; }
    static std::string Texte(double v) { return TexteDateHeure(v); }
    static std::vector<std::string> Types() { return {"TDateTime"}; }
};

struct TTypeChampDuree {
    using Methodes = TMethodesDuree;
    using Tableau = TArrayOfDuree;
    using Parametre = TParametreDuree;
    static TypeDureeStockee Defaut() { return TypeDureeStockee(); }
    static std::string Texte(const TypeDureeStockee& v) { return TMethodesDuree::TexteElement(v); }
    static std::vector<std::string> Types() { return {"TypeDureeStockee"}; }
};

struct TTypeChampString {
    using Methodes = TMethodesString;
    using Tableau = TArrayOfString;
    using Parametre = TParametreString;
    static std::string Defaut() { return std::string(); }
    static std::string Texte(const std::string& v) { return v; }
    static std::vector<std::string> Types() { return {"STRING"}; }
};

struct TTypeChampWideString {
    using Methodes = TMethodesWideString;
    using Tableau = TArrayOfWideString;
    using Parametre = TParametreWideString;
    static std::u16string Defaut() { return std::u16string(); }
    static std::string Texte(const std::u16string& v) { return TexteLargeEnPageDeCode(v); }
    static std::vector<std::string> Types() { return {"WideString"}; }
};

class TChampBooleen : public _CHAMP_CLASS_<bool, TTypeChampBooleen> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampCardinal : public _CHAMP_CLASS_<uint32_t, TTypeChampCardinal> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampInteger : public _CHAMP_CLASS_<int32_t, TTypeChampInteger> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampInt64 : public _CHAMP_CLASS_<int64_t, TTypeChampInt64> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampDouble : public _CHAMP_CLASS_<double, TTypeChampDouble> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampReal : public _CHAMP_CLASS_<double, TTypeChampReal> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampSingle : public _CHAMP_CLASS_<float, TTypeChampSingle> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampTDateTime : public _CHAMP_CLASS_<double, TTypeChampTDateTime> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampDuree : public _CHAMP_CLASS_<TypeDureeStockee, TTypeChampDuree> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampString : public _CHAMP_CLASS_<std::string, TTypeChampString> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

class TChampWideString : public _CHAMP_CLASS_<std::u16string, TTypeChampWideString> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

// Instantiated once, spread over ChampsTypesEntiers.cpp, ChampsTypesReels.cpp and ChampsTypesTextes.cpp.
extern template class _CHAMP_CLASS_<bool, TTypeChampBooleen>;
extern template class _CHAMP_CLASS_<uint32_t, TTypeChampCardinal>;
extern template class _CHAMP_CLASS_<int32_t, TTypeChampInteger>;
extern template class _CHAMP_CLASS_<int64_t, TTypeChampInt64>;
extern template class _CHAMP_CLASS_<double, TTypeChampDouble>;
extern template class _CHAMP_CLASS_<double, TTypeChampReal>;
extern template class _CHAMP_CLASS_<float, TTypeChampSingle>;
extern template class _CHAMP_CLASS_<double, TTypeChampTDateTime>;
extern template class _CHAMP_CLASS_<TypeDureeStockee, TTypeChampDuree>;
extern template class _CHAMP_CLASS_<std::string, TTypeChampString>;
extern template class _CHAMP_CLASS_<std::u16string, TTypeChampWideString>;
