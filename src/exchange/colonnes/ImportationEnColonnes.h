#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ChampsStandard.h"
#include "exchange/ImportExport.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Association.h"

class TSourceImportTxt;

// The user refused what an import needed before its first line: the whole import stops, nothing changed.
class VOKExceptionAnnulation : public Exception {
public:
    VOKExceptionAnnulation() : Exception("") {}
};

// The preview frame of the import window an import is shown in.
enum class TClasseVisualisationImport : uint8_t { Colonnes, Planning };

// Case not counting, as the entity names of a summary are sorted.
struct TOrdreSansCasse {
    bool operator()(const std::string& a, const std::string& b) const { return ComparerChainesSansCasse(a, b) < 0; }
};

// The records created and modified of one entity during an import.
struct TCompteurImport {
    uint32_t Creations = 0;
    uint32_t Modifications = 0;
};

// The driver of every column import: typed declarations and readers of its fields, counters and the end
// summary, the resolvers that find or create the record a cell names, and the options of the import.
class TImportationEnColonnes : public TImport {
public:
    TImportationEnColonnes() = default;

    void Commencer() override {}
    void Terminer() override {}
    void Finaliser(TCorrespondanceImport& correspondance) override;
    // A default mapping for a user who has none saved; none here.
    virtual void CorrespondanceParDefaut(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                         TSourceImportTxt& source);

    // The preview frame of the kind: the columns of the file, or for the plannings the hours of the grid.
    virtual TClasseVisualisationImport ClasseVisualisation() const { return TClasseVisualisationImport::Colonnes; }

    // The run: a mapping that lacks a mandatory field is refused before any line, so nothing is written.
    int32_t Importer(TSourceImport& source, TCorrespondanceImport& correspondance);

    // ---- declarations: each creates one field and adds it; an empty title takes the label
    TChampStdString* AjouterChampTexte(const std::string& nom, bool obligatoire, const std::string& defaut,
                                       bool supprimerEspaces, int32_t longueurMax, const std::string& libelle,
                                       const std::string& titre = {});
    TChampStringListe* AjouterChampListe(const std::string& nom, bool obligatoire, int32_t longueurMaxElement,
                                         const std::string& libelle, const std::string& titre = {});
    TChampStringTelephone* AjouterChampTelephone(const std::string& nom, bool obligatoire, bool supprimerEspaces,
                                                 int32_t longueurMax, const std::string& libelle,
                                                 const std::string& titre = {});
    TChampStringDate* AjouterChampDate(const std::string& nom, bool obligatoire, double defaut, double min,
                                       double max, const std::string& libelle, const std::string& titre = {});
    TChampStringInteger* AjouterChampEntier(const std::string& nom, bool obligatoire, int32_t max, int32_t min,
                                            int32_t defaut, const std::string& libelle, const std::string& titre = {});
    TChampStringBoolean* AjouterChampBooleen(const std::string& nom, bool obligatoire, bool defaut,
                                             const std::string& libelle, const std::string& titre = {});
    TChampStringDuree* AjouterChampDuree(const std::string& nom, bool obligatoire, TypeDuree defaut, TypeDuree min,
                                         TypeDuree max, TypeDuree pas, const std::string& libelle,
                                         const std::string& titre = {});
    TChampEnumString* AjouterChampCivilite(const std::string& nom, bool obligatoire, const std::string& libelle,
                                           const std::string& titre = {});
    TChampEnumString* AjouterChampNiveau(const std::string& nom, bool obligatoire, const std::string& libelle,
                                         const std::string& titre = {});
    TChampStdStringMulti* AjouterChampMultiple(const std::string& nom, const std::string& libelle, bool obligatoire,
                                               const std::vector<int32_t>& largeurs,
                                               const std::vector<std::string>& libelles, char separateur,
                                               const std::string& titre = {});
    // Wraps the named fields (those declared) into a set under `nom`; a member is then "nom.membre".
    TChampImportExportComposite* AjouterEnsemble(const std::string& nom, const std::string& libelle,
                                                 const std::vector<std::string>& noms, bool avecLibelle);
    // The discipline as one column, its code and label joined by the separator (DISCCL), or as the set
    // `ensemble` of its code (DISCCODE) and its label (`nomLibelle`).
    void AjouterChampsDiscipline(char separateur, bool supprimerEspaces, const std::string& nomLibelle,
                                 const std::string& ensemble);
    // A column that may be left empty, whatever its kind refuses by default.
    template <class Champ>
    Champ* AjouterChampFacultatif(std::unique_ptr<Champ> champ)
    {
        champ->VideAutorise = true;
        return AjouterChampDe(std::move(champ));
    }
    template <class Champ>
    Champ* AjouterChampDe(std::unique_ptr<Champ> champ)
    {
        Champ* c = champ.get();
        AjouterChamp(std::move(champ));
        return c;
    }

    // ---- readers, by name or dotted path
    // The text value (named apart from the translating routines called Texte).
    std::string TexteDe(std::string_view nom) const;
    bool Booleen(std::string_view nom) const;
    double DateDe(std::string_view nom) const;
    TypeDuree DureeDe(std::string_view nom) const;
    int32_t Entier(std::string_view nom) const;
    // The number of the chosen entry; 0 when the text is not in the list.
    int32_t Enumere(std::string_view nom) const;
    // The field exists and differs from its default: an unmapped column keeps the default.
    bool EstRenseigne(std::string_view nom) const;
    std::string SousValeur(std::string_view nom, int32_t index) const;
    static std::string NomCompose(std::initializer_list<std::string_view> noms);

    // ---- counters and summary
    void CompterCreation(const std::string& entite, uint32_t n = 1);
    void CompterModification(const std::string& entite, uint32_t n = 1);
    // The summary text; that of "FicImportAucuneDonnee" when nothing was counted.
    std::string TexteBilan() const;
    // Shows the summary and forgets the counts.
    void AfficherBilan();

    // ---- resolvers: the record found or created, else `courant`
    uint32_t ResoudreStatut(std::string_view texte, uint32_t courant);
    uint32_t ResoudreDiscipline(std::string_view code, std::string_view libelle, uint32_t courant);
    uint32_t ResoudreCivilite(std::string_view texte, uint32_t courant);
    uint32_t ResoudreVille(std::string_view texte, uint32_t courant);
    uint32_t ResoudrePays(std::string_view texte, uint32_t courant);
    uint32_t ResoudreGrade(std::string_view texte, uint32_t courant);
    uint32_t ResoudreModaliteAffectation(std::string_view texte, uint32_t courant);
    uint32_t ResoudreModaliteService(std::string_view texte, uint32_t courant);
    uint32_t ResoudreFonction(std::string_view texte, uint32_t courant);
    uint32_t ResoudreNatureSupport(std::string_view texte, uint32_t courant);
    uint32_t ResoudreProfesseur(std::string_view texte, uint32_t courant, bool creer);
    uint32_t ResoudreClasse(std::string_view nom, uint32_t courant, bool creer);
    uint32_t ResoudrePartition(std::string_view nom, uint32_t classe, uint32_t courant);
    uint32_t ResoudrePartie(std::string_view nom, uint32_t classe, uint32_t partition, uint32_t courant);
    uint32_t ResoudreAlternance(std::string_view nom, int32_t nombreSemaines, uint32_t courant);
    uint32_t ResoudreModaliteCours(std::string_view code, uint32_t courant);
    uint32_t ResoudrePonderation(double numerateur, double denominateur, uint32_t courant);
    uint32_t ResoudreMatiere(std::string_view code, std::string_view libelle, bool parLibelle, uint32_t courant);
    uint32_t ResoudreGroupe(std::string_view nom, uint32_t courant, bool* cree = nullptr);
    uint32_t ResoudreSalle(std::string_view nom, uint32_t courant);
    uint32_t ResoudreMEF(std::string_view code, std::string_view code2, std::string_view libelle,
                         std::string_view libelleLong, uint32_t courant, bool* cree = nullptr);
    uint32_t ResoudreNiveau(std::string_view texte, uint32_t courant);
    uint32_t ResoudreLieu(std::string_view texte, uint32_t courant);
    uint32_t ResoudreRegime(std::string_view texte, uint32_t courant);
    // A MEF by its long label, else by a code and a second code cut anywhere in the text; never created.
    uint32_t ResoudreFormation(std::string_view texte, uint32_t courant);

    // The translated name of the main entity, its key among the counters; set by DeclarerChamps.
    std::string EntitePrincipale;
    // While a preview drives the import: a line then only validates.
    bool EnSimulation = false;
    // "SEPARATEURRESSOURCE" and the like.
    TProprietes Options;
    // A reserved partition name, as the base spells it, to the name generated for it in this import.
    TAssociationStringString NomsPartitions;
    std::map<std::string, TCompteurImport, TOrdreSansCasse> Compteurs;
};

// A kind of column import whose steps are all its own: its fields are declared when it is made; `Etat` is what
// its lines share. Its steps are specializations of the members below, defined with the kind; a kind with a
// start of its own declares that specialization beside its name.
template <class Etat>
class TImportDeGenre final : public TImportationEnColonnes, public Etat {
public:
    TImportDeGenre() { Declarer(); }
    void Commencer() override {}
    void DeclarerChamps() override;
    // A preview's line only validates its cells: the kind's step runs on the real lines alone.
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override
    {
        if (!EnSimulation)
            ImporterLigneReelle(numeroLigne, correspondance);
    }
    void Terminer() override;

private:
    void ImporterLigneReelle(int32_t numeroLigne, TCorrespondanceImport& correspondance);
};

// A class just created takes the base's first calendar when the base has calendars; stays current.
void DonnerPremierCalendrier(uint32_t classe);

// A preview's run: each cell of each line gets its text, a status and a message, and the base is not changed.
class TImportSimulation : public TImport {
public:
    // 0 valid, 1 corrected, 2 and 3 ignored (3: default), 4 line ignored, 5 import impossible.
    struct TypeInfosVisualisationCellule {
        std::string Texte;
        uint8_t Statut = 0;
        std::string Message;
    };
    // Cell 0 describes the line, cell i + 1 the column of index i.
    using TInfosVisualisationLigne = std::vector<TypeInfosVisualisationCellule>;

    // Neither is owned; one text field per column of the real mapping.
    TImportSimulation(TImportationEnColonnes& import, TCorrespondanceImport& correspondanceReelle);

    void Commencer() override { Import.Commencer(); }
    void Terminer() override {}
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Finaliser(TCorrespondanceImport&) override {}

    // The number of lines read. Only the source's own refusals leave it.
    int32_t Simuler(TSourceImport& source);
    int32_t NombreLignes() const { return static_cast<int32_t>(Lignes.size()); }
    // Line from 1; the line's status and message when it has one, else the cell's. False for an unknown cell.
    bool InfosCellule(std::string_view colonne, int32_t ligne, std::string& message, uint8_t& statut,
                      std::string& texte) const;

    TImportationEnColonnes& Import;
    TCorrespondanceImport& CorrespondanceReelle;
    TCorrespondanceImport Correspondance;
    std::vector<TInfosVisualisationLigne> Lignes;
    std::map<std::string, int32_t, TOrdreSansCasse> IndicesColonnes;
    int32_t NombreErreursCorrespondance = 0;
    std::string TexteErreursCorrespondance;
};
