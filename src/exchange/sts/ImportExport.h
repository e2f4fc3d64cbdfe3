#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/articles/Article.h"
#include "datafile/articles/Table.h"
#include "framework/base/ErreurStatut.h"
#include "framework/base/Traces.h"

class IPatience;
class TImportExport;

// The kinds of the STS-Web exchange: one per table of the exchange and per reference between articles.
enum TGenreArticle : uint8_t {
    AR_AUCUN = 0,
    AR_UAJ,
    AR_ANNEE_SCOLAIRE,
    AR_ACADEMIE,
    AR_TYPE_AHE,
    AR_CIVILITE,
    AR_MEFSTAT4,
    AR_TAUX_POND,
    AR_MOD_COURS,
    AR_CONTRAT,
    AR_MATIERE,
    AR_MEF,
    AR_PROGRAMME,
    AR_INDIVIDU,
    AR_PROF_PRINC,
    AR_DIVISION,
    AR_GROUPE,
    AR_SERVICE,
    AR_MEF_APPARTENANCE,
    AR_DIVISION_APPARTENANCE,
    AR_FONCTION,
    AR_GRADE,
    AR_ENSEIGNANT,
    AR_INDEMNITE,
    AR_ARE,
    AR_PROF_DISC,
    AR_HORAIRE,
    AR_ALTERNANCE,
    AR_SEMAINE,
    AR_COURS,
};
inline constexpr int32_t NombreGenresArticles = 30;

// For which exchanges the driver opens a kind's table.
enum TSensEchange : uint8_t { SensAucun = 0, SensImport = 1, SensExport = 2, SensLesDeux = 3 };

struct TDefinitionGenre {
    TGenreArticle Genre;
    std::string_view Nom;
    std::string_view NomClasseArticle;
    TSensEchange Sens;
    // The place of the kind's table among the driver's tables; -1 for AR_AUCUN.
    int32_t RangRegistre;
};
// By kind (row n is kind n).
const std::array<TDefinitionGenre, NombreGenresArticles>& DefinitionsGenres();
// The kinds in the order the driver opens their tables.
std::vector<TGenreArticle> GenresEnOrdreDeRegistre();

// The name of the table class of a kind ("TTableImportExportIndividu"), which the exclusion and retention lists
// give; empty for AR_AUCUN.
std::string NomClasseTableDuGenre(uint8_t genre);

// One element name of the STS_EDT file as the reader knows it in a context.
struct TAssociationCleBase {
    // The name of a kind ("AR_CONTRAT"); empty for a number that is no kind.
    static std::string NomDuType(uint8_t genre);
};

// Status values of the exchange's errors (flags of TStatutErreur).
namespace StatutSTS {
inline constexpr TypeStatutErreur ErreurModele = 4;
inline constexpr TypeStatutErreur Abandon = 16;
inline constexpr TypeStatutErreur Erreur = 68;
inline constexpr TypeStatutErreur Avertissement = 72;
inline constexpr TypeStatutErreur ErreurAffichee = 132;
inline constexpr TypeStatutErreur AvertissementAffiche = 136;
inline constexpr TypeStatutErreur AvertissementArret = 168;
} // namespace StatutSTS

class TArticleEchangeSTS;

// The table of one kind: pages of 1024 articles, the indexes its article class declares, and for each
// article the number that the exchange associates with it (on import the base record the article became, on
// export the article the base record became). Each kind's class (exchange/sts/TablesSTS) says how its table
// moves between the exchange and the base.
class TTableImportExport : public TTable {
public:
    TTableImportExport(TClassRef classeArticle, TGenreArticle genre);

    TGenreArticle Genre() const { return FGenre; }
    // Entries never set read as 0.
    void AjouterCorrespondance(int32_t numero, uint32_t autre);
    void FixerCorrespondance(int32_t numero, uint32_t valeur) { AjouterCorrespondance(numero, valeur); }
    // False when nothing is associated with the number (the value is then PositionAucune).
    bool Correspondance(int32_t numero, uint32_t& valeur) const;

    // The base table that the import fills (a record table's handle); none by default.
    virtual void* TableDeBase() { return nullptr; }
    // Every step returns none, or the error with the exchange's status flags.
    virtual TErreurStatut* PreparerImport(TImportExport& echange);
    // Each article integrates itself, in the order of addition; warnings are reported through the driver.
    virtual TErreurStatut* Importer(TImportExport& echange);
    virtual TErreurStatut* ConstruireExport(TImportExport& echange);
    virtual TErreurStatut* CompleterExport(TImportExport& echange);
    // Adds the numbers of the table's articles that belong to the parent article; nothing for a table whose
    // articles have no parent.
    virtual bool ListerFils(TArticleEchangeSTS& parent, std::vector<int32_t>& fils);

    // The base table taken when the transfer starts, and its record count then (after the import, the number
    // of records created).
    void* Base = nullptr;
    int32_t NombreCrees = 0;

private:
    TGenreArticle FGenre;
    std::vector<uint32_t> FCorrespondances;
};

// How the driver makes the table of a kind (the kinds' classes inscribe theirs at start-up).
using TFabriqueTableSTS = std::unique_ptr<TTableImportExport> (*)(TGenreArticle genre);
void InscrireFabriqueTableSTS(TGenreArticle genre, TFabriqueTableSTS fabrique);

// The contract of the STS-Web articles: the enclosing record's article while the file is read, the driver,
// and the operations the reader, the writer and the integration ask of each class. Every failure is
// returned (none for success), never raised.
class TArticleEchangeSTS : public TArticleImportExport {
public:
    using AncetreArticle = TArticleImportExport;
    using TArticleImportExport::TArticleImportExport;

    virtual TErreurStatut* Integrer() { return nullptr; }
    virtual TErreurStatut* Convertir(int32_t numero, const std::string& texte) = 0;
    virtual TErreurStatut* GetValeurAttribut(int32_t numero, std::string& texte) = 0;
    virtual void Cle(std::string& texte) = 0;
    // Writes the text into the key field and gives the number of the index that searches by it.
    virtual void PreparerRecherche(const std::string& texte, int32_t& index) = 0;
    virtual TErreurStatut* LierAuParent() { return nullptr; }
    virtual TErreurStatut* AvantCreation() { return nullptr; }
    virtual bool EstAExporter(TErreurStatut*& erreur)
    {
        erreur = nullptr;
        return true;
    }
    virtual bool EstValeurParDefautParNumeroChamp(int32_t numero, TErreurStatut*& erreur) = 0;
    // The teachers' update of mode 4, asked of each individual and each discipline by their tables.
    virtual TErreurStatut* MettreAJourProfesseur() { return nullptr; }
    virtual TErreurStatut* MettreAJourDiscipline() { return nullptr; }
    // The courses of a service (its teachers' article numbers), and the co-taught courses shared by a set of
    // services (their article numbers, this service first), asked of the service articles by their table.
    virtual TErreurStatut* GenererCoursDuService(const std::vector<int32_t>& enseignants)
    {
        (void)enseignants;
        return nullptr;
    }
    virtual TErreurStatut* GenererCoursCoEnseignement(const std::vector<int32_t>& services)
    {
        (void)services;
        return nullptr;
    }

    TTableImportExport* TableDuGenre(uint8_t genre) const;
    bool Correspondance(uint8_t genre, int32_t numero, uint32_t& valeur) const;
    // "%s - Erreur lors du transfert vers VOK - %s" (class, the field values joined by " | "), status 72.
    TErreurStatut* ErreurTransfert();

    TArticleEchangeSTS* ArticleParent = nullptr;
    TImportExport* Echange = nullptr;
};

// What the diagnostics of a course read of it (the course model gives them for the current course).
struct TFaitsCoursSTS {
    bool Pere = false;
    // Outside the exchange's establishment (only asked with several establishments).
    bool AutreEtablissement = false;
    int32_t NombreProfesseurs = 0;
    // Recognised as co-teaching (EstCoEnseignement).
    bool CoEnseignement = false;
    // Neither class nor part of class.
    bool SansEleves = false;
    // The refused weighting: 0 none, 1 a rate of 0, 2 another.
    uint8_t PonderationRefusee = 0;
    // One of its subjects does not conform to its divisions' MEF (a course of the establishment).
    bool MEFNonConforme = false;
    // A GEP modality has the code of its modality.
    bool ModaliteTrouvee = true;
};

// What an exchange asks of the user (the windows of exchange/sts/ui/EchangesSTS).
class IDialoguesEchangeSTS {
public:
    virtual ~IDialoguesEchangeSTS() = default;
    // The STS_EDT file to read, the one proposed first; false when cancelled.
    virtual bool ChoisirFichier(const std::string& propose, std::string& fichier) = 0;
    // The identity of an establishment without number (second establishment); false unless confirmed.
    virtual bool SaisirIdentiteEtablissement(uint32_t etablissement) = 0;
    // The data to import (bits of ExclureDonneesNonChoisies, all ticked first); false when refused.
    virtual bool ChoisirDonnees(uint8_t& choix) = 0;
    // A new base: the current one closed (false when the user keeps it), then the grid parameters of the new
    // base (false unless confirmed).
    virtual bool FermerBase() = 0;
    virtual bool ParametrerGrille() = 0;
    virtual std::shared_ptr<IPatience> CreerPatience(const std::string& titre, const std::string& message) = 0;
    virtual void Message(const std::string& texte, const std::string& titre) = 0;
    // A failure of the exchange, shown as an error; a message like the others unless told otherwise.
    virtual void Erreur(const std::string& texte, const std::string& titre) { Message(texte, titre); }
    // The warnings and refusals of the exchange, shown at its end whatever the report option.
    virtual void MontrerResume(const std::vector<std::string>& lignes) = 0;
    // What a build of a base or of a second establishment brought (the driver's tables still open).
    virtual void MontrerRapportConstruction(TImportExport& echange) { (void)echange; }
    // The displays refreshed after the base changed.
    virtual void Actualiser() = 0;
    // The export wizard (mode 8) on the driver, shown modally; nothing by default.
    virtual void MontrerAssistantExport(TImportExport& echange) { (void)echange; }
    // The export file of the direct export (mode 9), the proposed one first; false when cancelled.
    virtual bool ChoisirFichierExport(const std::string& propose, std::string& fichier)
    {
        (void)propose;
        (void)fichier;
        return false;
    }
};

// The driver of one STS-Web exchange: its tables in registry order and the services the articles ask of it.
class TImportExport : public TObject {
public:
    TImportExport();
    ~TImportExport() override;
    TImportExport(const TImportExport&) = delete;
    TImportExport& operator=(const TImportExport&) = delete;

    // An import of modes 1 to 4 from source 0 (STS-Web); true when done or given up, false when it failed
    // (the failure shown). Defined with the runs of the exchange (exchange/sts/ExecutionSTS).
    bool Executer(uint8_t source, uint8_t mode, IDialoguesEchangeSTS& dialogues);
    // Each table's PreparerImport then Importer in registry order, the excluded ones left out; an error stops.
    TErreurStatut* Importer();
    // The export: the tables of the export direction opened, each table's articles built from the base
    // (ConstruireExport) then completed (CompleterExport) in registry order, and the EDT_STS file written; the
    // tables freed whatever happens. After a success the file's folder is remembered for the establishment.
    // Defined with the writer's run (exchange/sts/ExportationSTS).
    TErreurStatut* Exporter(const std::string& fichier, const std::string& numeroEtablissement,
                            const std::shared_ptr<IPatience>& patience = nullptr);
    // The export of the menu (modes 8 and 9) for the establishment (0: the default one), through the windows
    // given; always true, failures are shown. Mode 8 runs the wizard; mode 9 checks the base against the STS-Web
    // data, prepares it, asks the file and exports it.
    bool ExecuterExport(uint8_t source, uint8_t mode, uint32_t etablissement, IDialoguesEchangeSTS& dialogues);
    // The export into the file, for the exchange's establishment: the progress window and the failure's message
    // through Dialogues (when set), the course preparation ended. None, or the error (the caller frees it).
    TErreurStatut* Exporter(const std::string& fichier);
    // The base made ready for an export: the courses of the establishment cut where their resources change, the
    // courses with a distribution mode given their teachers' son courses, the courses' groups identified, the
    // computed head counts and the links to the STS-Web data set again. The end of the export (Exporter, or the
    // end of ExecuterExport) removes the son courses and the groups made for them and merges the cut courses back.
    void PreparerBaseExport();
    // The base-reading forms of the checks below, for the exchange's establishment.
    bool VerifierAnneeEtUAJ(std::string& message) const;
    bool VerifierDonneesSTS() const;
    std::string NomFichierExport() const;
    // The STS-Web code of a base group, stored in CodesGroupes (see the pure form below).
    bool CalculerCodeGroupe(uint32_t groupe, std::string& code);
    // Whether a subject, teacher or class of the base has its STS-Web correspondent (a GEP subject, teacher or
    // division of the establishment); a class of another establishment passes.
    bool MatiereAvecCorrespondant(uint32_t matiere) const;
    bool ProfesseurAvecCorrespondant(uint32_t professeur) const;
    bool ClasseAvecCorrespondant(uint32_t classe) const;
    // The contract test of a group (private establishments): false when its contract is the one its classes share,
    // or becomes it; true when they share none or the group cannot take it.
    bool GroupeAvecContratsDifferents(uint32_t groupe) const;
    // One message per anomaly, through Dialogues.
    void AfficherAnomalies() const;
    TErreurStatut* PreparerArticles(const std::shared_ptr<IPatience>& patience = nullptr);
    TErreurStatut* CompleterArticles();
    // The teachers changed by a service-data update.
    void AjouterProfesseurModifie(uint32_t professeur);
    std::vector<uint32_t> ProfesseursModifies;

    // Modes 8 and 9 export; the others import.
    bool EstExport() const { return Mode == 8 || Mode == 9; }
    // One table per kind of the direction, in registry order.
    void OuvrirTables();
    void LibererTables();
    TTableImportExport* TableDuGenre(uint8_t genre) const;
    bool Correspondance(uint8_t genre, int32_t numero, uint32_t& valeur) const;
    // Whether the import leaves out the table class (by name): with TablesRetenues, every class not in it;
    // otherwise the classes of TablesExclues.
    bool TableExclue(const std::string& nomClasse) const;
    // The import's data choices (bits 0 MEF, 1 staff, 2 divisions, 3 groups, 4 services, 5 teachers of
    // services): each one unticked adds its tables to TablesExclues.
    void ExclureDonneesNonChoisies(uint8_t choix);
    // The teachers' service-data update reads the individuals, their disciplines and the civilities only.
    void RetenirTablesMiseAJourVSProf();

    // One line of the report: severity 0 plain, 1 "WARNING : ", 2 "ERREUR : ". Written only with AvecRapport.
    void Rapporter(uint8_t severite, const std::string& texte, bool montrer);
    void RapporterLigneVide(bool montrer) { Rapporter(0, std::string(), montrer); }
    // Nothing below status 64. Every warning and refusal is also kept for the end summary, report or not.
    void RapporterErreur(const TErreurStatut* erreur);
    // "00001", "00002" ...
    void CodeSuivant(std::string& code);
    // Flags 0 to 7; others are ignored.
    void SignalerAnomalie(uint8_t drapeau);
    bool AAnomalie(uint8_t drapeau) const { return drapeau < 8 && ((Anomalies >> drapeau) & 1u) != 0; }

    // ---- Group codes and the export's checks ----
    // What the search of a group's code asks of the base: whether a GEP group of the establishment has the same
    // first 8 characters and cannot take the group (another composition, or already linked), whether a GEP
    // division has them.
    struct TRechercheCodeGroupe {
        std::function<bool(std::string_view debut)> GroupeGEPOccupe;
        std::function<bool(std::string_view debut)> DivisionGEP;
    };
    // The group's name as a code: trimmed, in US-ASCII, one blank where there were several, letters, digits,
    // blanks, "-" and "_" only, in capitals.
    static std::string NettoyerNomGroupe(const std::string& nom);
    // The STS-Web code of group Groupe (its record number): its GEP group's name when it has one, else a free code
    // built from its name (at most 8 characters, suffix letters when taken). True when the code is the name in
    // capitals; otherwise anomaly 2. False with an error line when every suffix is taken (code then empty).
    bool CalculerCodeGroupe(uint32_t groupe, const std::string& nom, const std::string& nomGEP,
                            const TRechercheCodeGroupe& recherche, std::string& code);
    // Only the letters and digits of an establishment number go into a file or a session name.
    static std::string NumeroPourNomDeFichier(const std::string& numero);
    // "Export STSWEB %s" of the number.
    static std::string NomSessionExport(const std::string& numero);
    // The folder remembered for the establishment when it exists, else the base's, and
    // "VOK_vers_STS_<number>_<year of the first day of the school year>.xml".
    static std::string NomFichierExport(const std::string& dossierMemorise, const std::string& dossierBase,
                                        const std::string& numero, double debutAnnee);
    // The base's school year and establishment number against those of the STS-Web data imported (0 and an
    // empty number when none were).
    static bool VerifierAnneeEtUAJ(int32_t anneeBase, int32_t anneeSTS, const std::string& numero,
                                   const std::string& numeroSTS, std::string& message);
    // False when a GEP subject's code is not of 6 characters.
    static bool VerifierDonneesSTS(const std::vector<std::string>& matricules);

    // ---- Course diagnostics ----
    static constexpr uint16_t MasqueDiagnostics = 511;
    // The diagnostic bits (0 to 8) of a course among those of the mask.
    static uint16_t DiagnosticDesFaits(const TFaitsCoursSTS& faits, uint16_t masque);
    // The export state of diagnostics: 2 not exported (with bits 2, 3, 5 present), 3 ignored (bit 4), 1 exported
    // with remarks (all bits), 0 exported (none).
    static void EtatExportDesDiagnostics(uint16_t diagnostics, uint8_t& etat, uint16_t& bits);
    // The text of a diagnostic bit; empty for another number.
    static std::string LibelleDiagnostic(int32_t bit);

    // ---- Modes and messages ----
    // The key of the progress window's title of an import mode; empty for the export modes and the others.
    static std::string CleTitreMode(uint8_t mode);
    // The reader's wrong-file answer: an export file (root "EDT_STS") chosen for an import of modes 1 to 3.
    void MessageMauvaisFichier(const std::string& racine, std::string& message) const;
    // "none / one / n teachers changed" of a service-data update.
    static std::string TexteProfesseursModifies(size_t nombre);
    // The messages of the warnings met while building an export, in the order shown (flags 2, 0, 1, 4, 3, 5, 6,
    // 7; 0 only when excluding the non-conforming courses). Logiciel: the management software's name.
    std::vector<std::string> MessagesAnomalies(const std::string& logiciel, bool zoneSensible) const;
    // One message box (OK) per message above.
    void AfficherAnomalies(const std::string& logiciel, bool zoneSensible) const;

    uint8_t Source = 0;
    uint8_t Mode = 0;
    bool ExclureNonConformes = false;
    // Rename the base's groups whose STS-Web code differs from their name (the GEP export's shared option).
    bool ModifierNoms = false;
    // More than one establishment in the base (set when an export starts).
    bool PlusieursEtablissements = false;
    // The windows of the export run (ExecuterExport); none outside it.
    IDialoguesEchangeSTS* Dialogues = nullptr;
    int32_t NombrePonderationsNulles = 0;
    std::vector<std::unique_ptr<TTableImportExport>> Tables;
    std::map<uint32_t, std::string> CodesGroupes;
    int32_t CompteurCodes = 0;
    bool AvecRapport = false;
    uint8_t Anomalies = 0;
    std::vector<std::string> TablesExclues;
    // Absent when empty and not retained: see TableExclue.
    std::unique_ptr<std::vector<std::string>> TablesRetenues;
    std::unique_ptr<TCustomTraceur> Traceur = std::make_unique<TCustomTraceur>();
    std::string DernierMessage;
    // The warnings and refusals of the exchange, each with its prefix, for the end summary.
    std::vector<std::string> Avertissements;
    // The establishment record the import fills; 0 before it is chosen.
    uint32_t Etablissement = 0;
    // The last modification date of the STS_EDT file read (0 before the reader found it valid).
    double DateFichierSTS = 0;
};

// The article classes' makers and the kinds' table classes (start-up).
void InscrireImportExportSTS();
