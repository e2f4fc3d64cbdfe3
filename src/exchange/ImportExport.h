#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

class TProprietes;
class TCorrespondanceImport;
class TChampImportExportComposite;

// The line break of the exchanges' messages.
inline constexpr std::string_view SautDeLigneEchange = "\r\n";

// The quoted value that opens at texte[i] (a double quote), two double quotes inside standing for one; i moves
// past its closing quote, or to the end when it never closes (`fermee` then false).
std::string LireValeurCitee(std::string_view texte, size_t& i, bool* fermee = nullptr);

// ---- errors

// Any failure of a field, a line or a source: a run catches exactly this family and goes on.
class EExceptionImportExport : public Exception {
public:
    using Exception::Exception;
};

// A refusal of the source itself (a line too long, too many values): it names its file and line already.
class EExceptionSourceImport : public EExceptionImportExport {
public:
    using EExceptionImportExport::EExceptionImportExport;
};

// The report of a run: one message per refused line or record.
class ERapportErreurImportExport : public EExceptionImportExport {
public:
    ERapportErreurImportExport(std::string message, std::vector<std::string> lignes)
        : EExceptionImportExport(std::move(message)), Lignes(std::move(lignes))
    {
    }
    std::vector<std::string> Lignes;
};

// The report of a mapping check that lacks mandatory fields.
class ERapportErreurCorrespondance : public ERapportErreurImportExport {
public:
    ERapportErreurCorrespondance(std::string message, std::vector<std::string> lignes, int32_t nombreManquants)
        : ERapportErreurImportExport(std::move(message), std::move(lignes)), NombreManquants(nombreManquants)
    {
    }
    int32_t NombreManquants;
};

// A value anomaly; its status says how serious: 1 accepted once corrected, 3 replaced by the default, 4 line
// refused (the previews add 0 valid, 2 field ignored and 5 import impossible).
class EExceptionImportStatut : public EExceptionImportExport {
public:
    EExceptionImportStatut(uint8_t statut, std::string message)
        : EExceptionImportExport(std::move(message)), Statut(statut)
    {
    }
    uint8_t Statut;
};

// ---- fields

// One field of an exchange: it turns one text into a value and back.
class TChampImportExport : public TObject {
public:
    // An empty title takes the label.
    TChampImportExport(std::string nom, std::string libelle, std::string titre, bool obligatoire);
    ~TChampImportExport() override = default;
    TChampImportExport(const TChampImportExport&) = delete;
    TChampImportExport& operator=(const TChampImportExport&) = delete;

    // Whether an entry of the mapping refers to this very field; when not, the counter (if any) goes up by
    // one. The error list serves the composite form.
    virtual bool EstAssocie(const TCorrespondanceImport& correspondance, int32_t* manquants,
                            std::vector<std::string>* erreurs) const;
    virtual void Importer(std::string_view texte, bool corriger) = 0;
    // Puts the value back to the default.
    virtual void Vider() = 0;
    virtual bool EstVide() const = 0;
    // Inserts at the top of the list the field's description, then that of its composites outwards.
    virtual void Decrire(std::vector<std::string>& lignes) const;
    // Mandatory and not mapped, while its composite (if any) has a mapped member.
    virtual bool EstManquant(const TCorrespondanceImport& correspondance) const;
    virtual std::string Exporter() const = 0;

    // The names of the enclosing composites from the outermost, then its own, joined by ".".
    std::string NomComplet() const;
    void FixerDescription(const std::vector<std::string>& textes) { Description = textes; }
    bool EstDansEnsemble() const { return Ensemble != nullptr; }
    bool VerifierEnsemble(std::string* message) const;
    bool EstObligatoireEffectif() const;

    std::string Nom;
    std::string Titre;
    std::string Libelle;
    std::vector<std::string> Description;
    TChampImportExportComposite* Ensemble = nullptr;
    bool Obligatoire = false;
};

// Fields that belong together (the parts of an address): imported only when its mandatory members have values.
class TChampImportExportComposite : public TChampImportExport {
public:
    // Label and title are left empty: the declaring code sets the label.
    TChampImportExportComposite(std::string nom, std::vector<std::unique_ptr<TChampImportExport>> sousChamps,
                                bool obligatoire);

    bool EstAssocie(const TCorrespondanceImport& correspondance, int32_t* manquants,
                    std::vector<std::string>* erreurs) const override;
    void Importer(std::string_view, bool) override {}
    void Vider() override {}
    bool EstVide() const override { return false; }
    void Decrire(std::vector<std::string>& lignes) const override;
    std::string Exporter() const override { return {}; }

    int32_t NombreSousChamps() const { return static_cast<int32_t>(SousChamps.size()); }
    TChampImportExport* SousChamp(int32_t index) const { return SousChamps.at(static_cast<size_t>(index)).get(); }
    // Follows the names from here (case not counting); every name but the last selects a composite.
    TChampImportExport* SousChampDuChemin(const std::vector<std::string>& noms) const;
    bool UnSousChampAssocie(const TCorrespondanceImport& correspondance) const;
    void ViderTout();
    // False when a mandatory member is empty; the message (when asked for) names the empty ones.
    bool Verifier(std::string* message) const;
    void ViderSiIncomplet();

    bool AvecLibelle = false;

private:
    std::vector<std::unique_ptr<TChampImportExport>> SousChamps;
};

// A field of a list by name or dotted path (ADRESSE.VILLE), case not counting; none when a part matches nothing.
class TOutilManipulationChamps {
public:
    TOutilManipulationChamps() = delete;
    static TChampImportExport* ChampParNom(const std::vector<std::unique_ptr<TChampImportExport>>& champs,
                                           std::string_view nom);
};

// ---- mappings

// Columns of an import file to fields: sorted by column name (case not counting); a column may have no field
// (read, not imported). It refers to the fields and never owns them.
class TCorrespondanceImport : public TObject {
public:
    struct Entree {
        std::string Colonne;
        TChampImportExport* Champ = nullptr;
    };

    // A field is mapped to one column at most: the column that held it loses it.
    void Associer(std::string_view colonne, TChampImportExport* champ);
    TChampImportExport* ChampDeColonne(std::string_view colonne) const;
    std::string ColonneDuChamp(const TChampImportExport* champ) const;
    bool ContientChamp(const TChampImportExport* champ) const;
    int32_t Nombre() const { return static_cast<int32_t>(FEntrees.size()); }
    const std::string& Colonne(int32_t index) const { return FEntrees.at(static_cast<size_t>(index)).Colonne; }
    TChampImportExport* Champ(int32_t index) const;
    void Vider() { FEntrees.clear(); }
    // False when the column has no field; a failure of the field becomes "Champ %s importé incorrect : %s".
    bool ImporterValeur(std::string_view colonne, std::string_view texte);
    // One text per entry: the column name, then the field's full name.
    void EnregistrerDansProprietes(TProprietes& proprietes) const;

    bool Corriger = true;

private:
    size_t Rechercher(std::string_view colonne, bool& trouve) const;
    std::vector<Entree> FEntrees;
};

// Walks the entries of a mapping that have a field.
class TCorrespondanceImportIterator : public TObject {
public:
    explicit TCorrespondanceImportIterator(const TCorrespondanceImport& correspondance)
        : FCorrespondance(correspondance)
    {
    }
    bool Suivant();
    TChampImportExport* Champ() const { return FCorrespondance.Champ(FIndex); }
    const std::string& Colonne() const { return FCorrespondance.Colonne(FIndex); }

private:
    const TCorrespondanceImport& FCorrespondance;
    int32_t FIndex = -1;
};

// The exported columns in file order, each a field under its name.
class TCorrespondanceExport : public TObject {
public:
    // A field already there is moved to the end.
    void Ajouter(TChampImportExport* champ);
    int32_t Nombre() const { return static_cast<int32_t>(FEntrees.size()); }
    TChampImportExport* Champ(int32_t index) const { return FEntrees.at(static_cast<size_t>(index)).Champ; }
    // The entry's name and its field's text.
    void Valeur(int32_t index, std::string& nom, std::string& texte) const;
    // One integer per column: the field's name, its position from 0.
    void EnregistrerDansProprietes(TProprietes& proprietes) const;

private:
    struct Entree {
        std::string Nom;
        TChampImportExport* Champ = nullptr;
    };
    std::vector<Entree> FEntrees;
};

// ---- sources and targets

class TSourceImport : public TObjetInterfacable {
public:
    // Reads the next line into the mapping's fields.
    virtual void LireLigne(TCorrespondanceImport& correspondance) = 0;
    virtual void Commencer() = 0;
    virtual bool ResteDesLignes() = 0;
    // Where the line last read stands, to lead the refusals of its fields ("Fichier « X », ligne 3 : "); empty
    // when the source cannot tell.
    virtual std::string SituerLigne() const { return {}; }
    // Whether the line just read held nothing at all.
    virtual bool LigneVide() const { return false; }
};

class TSourceExport : public TObjetInterfacable {
public:
    virtual void Commencer(TCorrespondanceExport& correspondance) = 0;
    virtual void Terminer() {}
    virtual void EcrireLigne(TCorrespondanceExport& correspondance) = 0;
};

// ---- the runs

// What a column import and a column export share: the fields they own, which the derived class declares (the
// constructor cannot reach it), found by name; the run's first and last steps.
class TTraitementDeChamps : public TObject {
public:
    TTraitementDeChamps() = default;
    ~TTraitementDeChamps() override = default;
    TTraitementDeChamps(const TTraitementDeChamps&) = delete;
    TTraitementDeChamps& operator=(const TTraitementDeChamps&) = delete;

    virtual void Commencer() = 0;
    // Called at the end of every run that started, after a failure too.
    virtual void Terminer() = 0;
    virtual void DeclarerChamps() = 0;
    virtual TChampImportExport* ChampParNom(std::string_view nom) const;

    void Declarer();
    int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
    TChampImportExport* Champ(int32_t index) const { return FChamps.at(static_cast<size_t>(index)).get(); }

protected:
    std::vector<std::unique_ptr<TChampImportExport>> FChamps;
};

// The base of every column import: declares its fields (owned, in declaration order) and receives one call per
// line of the source with the fields filled.
class TImport : public TTraitementDeChamps {
public:
    virtual void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) = 0;
    virtual void Finaliser(TCorrespondanceImport& correspondance) = 0;
    // Refuses a mapping that lacks mandatory fields with ERapportErreurCorrespondance.
    virtual void VerifierCorrespondance(const TCorrespondanceImport& correspondance) const;
    // A new mapping (Corriger true) from the saved one: column name -> field path.
    virtual void CorrespondanceDeProprietes(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                            const TProprietes* proprietes) const;

    TChampImportExport* AjouterChamp(std::unique_ptr<TChampImportExport> champ);
    std::unique_ptr<TChampImportExport> RetirerChamp(std::string_view nom);
    void ViderChamps();
    void ViderEnsemblesIncomplets();
    // The run; the number of lines imported. Refused lines make it fail at the end with the report.
    int32_t Importer(TSourceImport& source, TCorrespondanceImport& correspondance);
};

// The base of every column export: fields owned and kept in name order (case not counting, unique).
class TExport : public TTraitementDeChamps {
public:
    // Positions on the next record and fills the fields; false when none is left.
    virtual bool Suivant() = 0;
    // A new mapping from the saved one: field name -> column position; without settings, every field.
    virtual void CorrespondanceDeProprietes(std::unique_ptr<TCorrespondanceExport>& correspondance,
                                            const TProprietes* proprietes) const;

    // Fails with the list's duplicate error on a name already declared.
    TChampImportExport* AjouterChamp(std::unique_ptr<TChampImportExport> champ);
    // The run; the number of records written. `Terminer` runs on every path once `Commencer` has begun.
    int32_t Exporter(TSourceExport& source, TCorrespondanceExport& correspondance);
};
