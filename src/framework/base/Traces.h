#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/Format.h"
#include "framework/base/ObjetInterfacable.h"

class TStream;

// Diagnostic dumps: text lines indented by nesting level, written to a file or kept in memory.
class TCustomTraceur : public TObject {
public:
    using TSurLigne = std::function<void(TCustomTraceur& traceur, const std::string& ligne)>;
    // Current local date and time (days since 1899-12-30).
    using THorloge = std::function<double()>;

    // An empty name keeps the lines in memory; otherwise the file is created or truncated (EFCreateError).
    explicit TCustomTraceur(const std::string& nomFichier = std::string());
    ~TCustomTraceur() override;
    TCustomTraceur(const TCustomTraceur&) = delete;
    TCustomTraceur& operator=(const TCustomTraceur&) = delete;

    virtual std::string OuvrirBloc(const std::string& genre, const std::string& nom);
    virtual std::string EcrireLigne(const std::string& texte);
    // EcrireLigne of the formatted text (EConvertError on a bad format).
    virtual std::string EcrireLigneFormatee(std::string_view format, std::initializer_list<FormatArg> arguments);
    virtual std::string FermerBloc(const std::string& genre);
    virtual std::string EcrireValeur(const std::string& nom, const std::string& valeur);

    bool Actif = true;
    int32_t Indentation = 2;
    bool AvecCompteur = false;
    bool AvecHeure = false;
    TSurLigne SurLigne;
    THorloge Horloge;

    int32_t Niveau() const { return FNiveau; }
    void SetNiveau(int32_t niveau) { FNiveau = niveau < 0 ? 0 : niveau; }
    int32_t Compteur() const { return FCompteur; }
    TStream& Flux() { return *FFlux; }
    // Everything written so far, read back from the stream.
    std::string Contenu();

private:
    int32_t FNiveau = 0;
    std::unique_ptr<TStream> FFlux;
    int32_t FCompteur = 0;
};

// Raises the tracer's level for the life of the guard.
class TNiveauTrace {
public:
    explicit TNiveauTrace(TCustomTraceur& traceur) : FTraceur(traceur) { FTraceur.SetNiveau(FTraceur.Niveau() + 1); }
    ~TNiveauTrace() { FTraceur.SetNiveau(FTraceur.Niveau() - 1); }
    TNiveauTrace(const TNiveauTrace&) = delete;
    TNiveauTrace& operator=(const TNiveauTrace&) = delete;

private:
    TCustomTraceur& FTraceur;
};

// The tracer of test screens and exchange reports.
class TTraceurTexte : public TCustomTraceur {
public:
    using TCustomTraceur::TCustomTraceur;
    std::string FermerBloc(const std::string& genre) override;
};

// Holder of the default tracer, which keeps its lines in memory.
class TTraceurParDefaut {
public:
    static TCustomTraceur& Traceur();
    static void Finaliser();
};

// The program's trace file, in the user's data folder (traces.txt): lines for the developer that no window
// shows, as the language module's loading. Each line is added at the end with its date and time; a file
// grown past TailleMaxFichierTrace starts over. Nothing is written when the folder cannot be had.
constexpr uintmax_t TailleMaxFichierTrace = 1 << 20;
std::filesystem::path FichierTraceProgramme();
void TracerDansLeFichierDuProgramme(const std::string& ligne);

// "True" or "False", as booleans are traced.
inline std::string TexteBooleen(bool valeur)
{
    return valeur ? "True" : "False";
}

// A set as traced: "[A,C..E]", each run of two or more consecutive members as first..last.
std::string TexteEnsemble(uint32_t ensemble, int32_t nombre, const std::function<std::string(int32_t)>& nom);

// The given tracer, or the default one.
TCustomTraceur& TraceurOuDefaut(TCustomTraceur* traceur);

// The traceable interface. Interfaces never own: the object lives as long as its owner keeps it.
class ITracable {
public:
    static constexpr TGUID IID{0x454F9B8B, 0x6D59, 0x4B4D, {0xA0, 0xD5, 0x0B, 0x40, 0xAF, 0xB5, 0xF8, 0x80}};

    virtual bool GetActif() = 0;
    virtual void SetActif(bool actif) = 0;
    virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
    virtual std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) = 0;
    virtual std::string Tracer(uint8_t detail, TCustomTraceur* traceur) = 0;
    virtual std::string TexteDeTrace() = 0;

protected:
    ~ITracable() = default;
};

// An object's whole block: its class name, then its properties and its elements one level deeper.
// Empty when tracing is off for the object.
std::string TracerBlocClasse(TObject& objet, bool actif, uint8_t detail, TCustomTraceur* traceur,
                             const std::function<std::string(TCustomTraceur&)>& proprietes,
                             const std::function<std::string(uint8_t, TCustomTraceur&)>& elements);

class TCustomTracable : public TObjetInterfacable, public ITracable {
public:
    bool GetActif() override { return Actif; }
    void SetActif(bool actif) override { Actif = actif; }
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
    std::string TexteDeTrace() override;

    // The object's block when it is traceable, else the empty text.
    static std::string TracerInstance(TObject* objet, uint8_t detail, TCustomTraceur* traceur);

    bool Actif = true;

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};

// The four tracing operations of a class that answers ITracable through a delegate.
class ITracageDelegue {
public:
    virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
    virtual std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) = 0;
    virtual std::string Tracer(uint8_t detail, TCustomTraceur* traceur) = 0;
    virtual std::string TexteDeTrace() = 0;

protected:
    ~ITracageDelegue() = default;
};

// The traceable delegate: forwards the tracing operations to its owner, keeps the on/off switch.
class _TDELEGUE_TRACABLE_ : public TCustomTracable {
public:
    explicit _TDELEGUE_TRACABLE_(ITracageDelegue& proprietaire) : FProprietaire(proprietaire) {}
    std::string TracerProprietes(TCustomTraceur* traceur) override { return FProprietaire.TracerProprietes(traceur); }
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override
    {
        return FProprietaire.TracerElements(detail, traceur);
    }
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override
    {
        return FProprietaire.Tracer(detail, traceur);
    }
    std::string TexteDeTrace() override { return FProprietaire.TexteDeTrace(); }

private:
    ITracageDelegue& FProprietaire;
};

// Mix-in of the classes that trace through a delegate: the delegate is made on first use and freed
// with the object. The class answers ITracable with InterfaceTracable() from its ObtenirInterface.
class TTracableParDelegue : public ITracageDelegue {
public:
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;
    // The standard block, named after the object's class.
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
    // Tracer with the detail off and the default tracer.
    std::string TexteDeTrace() override;

    _TDELEGUE_TRACABLE_& DelegueTracable();
    // The switch of the delegate; on while there is none.
    bool TracageActif() const { return FDelegueTracable == nullptr || FDelegueTracable->Actif; }
    void SetTracageActif(bool actif) { DelegueTracable().Actif = actif; }

protected:
    TTracableParDelegue() = default;
    ~TTracableParDelegue() = default;
    TTracableParDelegue(const TTracableParDelegue&) = delete;
    TTracableParDelegue& operator=(const TTracableParDelegue&) = delete;
    ITracable* InterfaceTracable() { return &DelegueTracable(); }

private:
    std::unique_ptr<_TDELEGUE_TRACABLE_> FDelegueTracable;
};

// Mark the start and the end of a named operation; they record nothing and may be called freely.
void TracerEntree(const std::string& nom, int32_t niveau);
void TracerSortie(const std::string& nom, int32_t niveau);
