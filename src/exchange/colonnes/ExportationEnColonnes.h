#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchange/ImportExport.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/files/Proprietes.h"

class IPatience;

// The class of a column's field: makes the field under the given name; none for a column without field.
using TClasseChampColonne = std::unique_ptr<TChampImportExport> (*)(std::string nom);

template <class Champ>
std::unique_ptr<TChampImportExport> ClasseChamp(std::string nom)
{
    return std::make_unique<Champ>(std::move(nom), std::string(), std::string(), true);
}

// The column export of one kind of data: it declares its columns, walks its records and fills the fields of
// each; the user chooses the columns and their order.
class TExportationEnColonnes : public TObject {
public:
    class TInfosChamps : public TObject {
    public:
        TClasseChampColonne ClasseChamp = nullptr;
        std::string Libelle;
        // May be empty: the label in capitals stands for it.
        std::string Titre;
        // In fixed-width text, and the length of the DBase field.
        int32_t Largeur = 0;
    };

    TExportationEnColonnes() = default;
    ~TExportationEnColonnes() override = default;
    TExportationEnColonnes(const TExportationEnColonnes&) = delete;
    TExportationEnColonnes& operator=(const TExportationEnColonnes&) = delete;

    // Declares the columns (the constructor cannot reach the derived class), then takes the saved choice of
    // columns: without one, every column in declaration order.
    void Initialiser(const TProprietes* choixSauve);

    virtual void DeclarerColonnes() = 0;
    virtual bool EstDisponible(std::string& raison)
    {
        raison.clear();
        return true;
    }
    virtual void Commencer() = 0;
    virtual void Terminer() = 0;
    virtual bool Suivant(TExport& exportation) = 0;
    virtual std::string Titre() const = 0;
    virtual std::string NomSection() const = 0;

    void DeclarerColonne(const std::string& nom, TClasseChampColonne classe, int32_t largeur, const std::string& titre,
                         const std::string& libelle);
    int32_t NombreColonnes() const { return static_cast<int32_t>(FColonnes.size()); }
    std::string NomColonne(int32_t index) const;
    const TInfosChamps* InfosColonne(const std::string& nom) const;
    TClasseChampColonne ClasseDeColonne(const std::string& nom) const;
    TClasseChampColonne ClasseColonne(int32_t index) const;
    std::string LibelleColonne(const std::string& nom) const;
    std::string TitreColonne(const std::string& nom) const;
    int32_t LargeurColonne(const std::string& nom) const;
    void FixerLargeurColonne(const std::string& nom, int32_t largeur);
    void FixerColonnesChoisies(const std::vector<std::string>& noms) { ColonnesChoisies = noms; }
    void LireColonnesChoisies(std::vector<std::string>& noms) const { noms = ColonnesChoisies; }
    void FixerNombreAExporter(int32_t nombre);

    // One row of a column table: the keys are translated when declared; no title key, the label in capitals.
    struct TColonneDeclaree {
        const char* Nom;
        TClasseChampColonne Classe;
        int32_t Largeur;
        const char* CleLibelle;
        const char* CleTitre;
    };
    void DeclarerColonnes(const TColonneDeclaree* colonnes, size_t nombre);
    template <size_t N>
    void DeclarerColonnes(const TColonneDeclaree (&colonnes)[N])
    {
        DeclarerColonnes(colonnes, N);
    }
    // A column with the reader of its value in a row of the walk (`Ligne`): a kind's columns declared and
    // written from one table. Without a reader, the walk writes the column itself.
    struct TValeurColonne {
        TValeurColonne(std::string texte) : Texte(std::move(texte)) {}
        TValeurColonne(const char* texte) : Texte(texte) {}
        TValeurColonne(int32_t entier) : Entier(entier), EstEntier(true) {}
        std::string Texte;
        int32_t Entier = 0;
        bool EstEntier = false;
    };
    template <class Ligne>
    struct TColonneLue {
        TColonneDeclaree Colonne;
        TValeurColonne (*Valeur)(const Ligne& ligne) = nullptr;
    };
    template <class Ligne, size_t N>
    void DeclarerColonnes(const TColonneLue<Ligne> (&colonnes)[N])
    {
        for (const TColonneLue<Ligne>& c : colonnes)
            DeclarerColonnes(&c.Colonne, 1);
    }
    // The values read in the row, in the table's order.
    template <class Ligne, size_t N>
    static void EcrireColonnes(TExport& exportation, const TColonneLue<Ligne> (&colonnes)[N], const Ligne& ligne)
    {
        for (const TColonneLue<Ligne>& c : colonnes)
            if (c.Valeur != nullptr)
                EcrireValeur(exportation, c.Colonne.Nom, c.Valeur(ligne));
    }
    static void EcrireValeur(TExport& exportation, std::string_view colonne, TValeurColonne valeur);
    // A row the walk had to leave out (its records could not be read): the run goes on and reports it.
    void SignalerLigneRefusee(const std::string& description);
    static void EcrireTexte(TExport& exportation, std::string_view colonne, std::string valeur);
    static void EcrireEntier(TExport& exportation, std::string_view colonne, int32_t valeur);

    // Writes the chosen columns of every record through the target; the number of records written. The
    // choice of columns is saved in the settings (when given) whatever happens.
    int32_t Exporter(TSourceExport& cible, IPatience* progression, TProprietes* reglages);

    std::vector<std::string> ColonnesChoisies;
    TProprietes Options;
    // What the last run has to tell besides its refusals (rows left out, DBase fields renamed, values cut);
    // the refusals' report holds it too.
    std::vector<std::string> Remarques;

private:
    friend class TExportConfigurationExterne;
    TInfosChamps* Chercher(const std::string& nom) const;

    std::vector<std::pair<std::string, std::unique_ptr<TInfosChamps>>> FColonnes;
    IPatience* FProgression = nullptr;
    int32_t FNombreAExporter = 0;
};

// A text given as a template argument: the section and title key of a kind of column export.
template <size_t N>
struct TTexteFixe {
    constexpr TTexteFixe(const char (&texte)[N]) { std::copy_n(texte, N, Texte); }
    char Texte[N];
};

// Makes a column export of the class and takes its saved choice of columns.
template <class Exportation, class... Arguments>
std::unique_ptr<Exportation> CreerAvecProprietes(const TProprietes* choixSauve, Arguments&&... arguments)
{
    auto exportation = std::make_unique<Exportation>(std::forward<Arguments>(arguments)...);
    exportation->Initialiser(choixSauve);
    return exportation;
}

// The export of the generic framework over a column export: one field per declared column that has a class.
class TExportConfigurationExterne : public TExport {
public:
    explicit TExportConfigurationExterne(TExportationEnColonnes& exportation) : FExportation(exportation) {}

    void DeclarerChamps() override;
    void Commencer() override { FExportation.Commencer(); }
    void Terminer() override { FExportation.Terminer(); }
    bool Suivant() override;

private:
    TExportationEnColonnes& FExportation;
};

// How a target learns which column export gives its titles and widths.
class IConfigurationExterne {
public:
    static constexpr TGUID IID{0xA2751508, 0xD986, 0x4A7E, {0xB6, 0xE5, 0x98, 0xF9, 0x18, 0x37, 0x71, 0x7B}};
    virtual void FixerExportation(TExportationEnColonnes* exportation) = 0;

protected:
    ~IConfigurationExterne() = default;
};

// The three targets the column export writes through, their titles and widths taken from it.
template <class Cible>
class TCibleConfigurationExterne : public Cible, public IConfigurationExterne {
public:
    using Cible::Cible;

    void FixerExportation(TExportationEnColonnes* exportation) override { FExportation = exportation; }
    std::string TitreColonne(const std::string& nom) override
    {
        return FExportation == nullptr ? std::string() : FExportation->TitreColonne(nom);
    }

protected:
    void* ObtenirInterface(const TGUID& iid) override
    {
        if (iid == IConfigurationExterne::IID)
            return static_cast<IConfigurationExterne*>(this);
        return Cible::ObtenirInterface(iid);
    }

    TExportationEnColonnes* FExportation = nullptr;
};

template <class Cible>
class TCibleLargeursConfigurationExterne : public TCibleConfigurationExterne<Cible> {
public:
    using TCibleConfigurationExterne<Cible>::TCibleConfigurationExterne;

    int32_t LargeurColonne(const std::string& nom) override
    {
        return this->FExportation == nullptr ? 0 : this->FExportation->LargeurColonne(nom);
    }
};

class TSourceExportTxtConfigurationExterne : public TCibleConfigurationExterne<TSourceExportTxt> {
public:
    using TCibleConfigurationExterne<TSourceExportTxt>::TCibleConfigurationExterne;
};

class TSourceExportTxtColonnesFixesConfigurationExterne
    : public TCibleLargeursConfigurationExterne<TSourceExportTxtColonnesFixes> {
public:
    using TCibleLargeursConfigurationExterne<TSourceExportTxtColonnesFixes>::TCibleLargeursConfigurationExterne;
};

class TSourceExportDBaseConfigurationExterne : public TCibleLargeursConfigurationExterne<TSourceExportDBase> {
public:
    using TCibleLargeursConfigurationExterne<TSourceExportDBase>::TCibleLargeursConfigurationExterne;
};
