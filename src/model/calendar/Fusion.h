#pragma once

#include "datafile/NetBase.h"
#include "model/calendar/OptionsFusion.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TLignePeriode;

// Bringing the data of another base file into the base in memory. The other file is loaded into a
// free slot of the open bases (the source) and the base driver TNetBase::Fusionner moves its tables
// into the base of slot 0 (the destination): phase 0 checks, then the phase of the kind carries the
// data through the merge step that each table unit declares. This unit supplies the hooks around the
// phases, the options the steps read, and the command that runs it all. The destination's tables are
// snapshotted before the driver runs and restored when it fails, so that a merge never leaves a base
// half merged.

// Kinds of a transfer between bases: the phase run after phase 0.
constexpr uint8_t GenreFusion = 1;
constexpr uint8_t GenreConversion = 3;

// A session of class councils or parent-teacher meetings of the source, as the options need it.
struct TSessionFusion {
    uint32_t Numero = 0; // record number in the source
    double Debut = 0;
    double Fin = 0; // a meeting session has one date: Debut == Fin
};

// What the options dialog is given and gives back.
struct TChoixOptionsFusion {
    int32_t Source = -1;
    int32_t Destination = -1;
    TDonneesFusion* Donnees = nullptr;
    bool ChoixCalendrier = false; // calendar case 2 or 8: a calendar and its weeks are to be chosen
    // Then the period rows of the destination's first and second calendars (nil when none), freed
    // when the dialog closes.
    TLignePeriode* PeriodesCalendrier1 = nullptr;
    TLignePeriode* PeriodesCalendrier2 = nullptr;
    std::vector<uint32_t> ConseilsEligibles;
    std::vector<uint32_t> RencontresEligibles;
    // Answers, read when the dialog closes with OK.
    bool AvecAbsences = true;
    uint32_t Calendrier = 0;
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    std::vector<uint32_t> ConseilsCoches;
    std::vector<uint32_t> RencontresCoches;
    std::string CodeEtablissement;
};

// A course of the source, as the re-placement walks them.
struct TCoursSourceFusion {
    uint32_t Numero = 0; // record number in the source
    uint8_t Genre = 0;   // 0 ordinary, 2 to 4 arrangements of the timetable by week
    uint8_t Parente = 0; // 2: a session of a complex course
};

// A merged course of the destination.
struct TCoursFusionne {
    int32_t Place = -1;
    bool MaintenuEnPlace = false;
    bool AvecRessources = false;
    bool PereDeCoursComplexe = false;
};

// The services of later subsystems that the merge uses. Each registers its own when it is built;
// one left empty is skipped (a test answers false or nothing).
struct CrochetsFusion {
    // Shell and files.
    std::function<bool(const std::string& filtre, const std::string& dossier, std::string& nom)> ChoisirFichier;
    VOK_PAR_INTERFACE(ChoisirFichier, "shell/CommandesFichier", "les commandes de fichier");
    // The opening and closing of the base of the current slot; unset, those of the opening unit.
    std::function<bool(const std::string& nom, bool silencieux)> OuvrirBase;
    VOK_PAR_INTERFACE(OuvrirBase, "shell/CommandesFichier", "le shell (sans lui, l'ouverture du noyau)");
    std::function<void()> FermerBase;
    VOK_PAR_INTERFACE(FermerBase, "shell/CommandesFichier", "le shell (sans lui, la fermeture du noyau)");
    std::function<bool()> LireVerificateurActif;
    VOK_PAR_INTERFACE(LireVerificateurActif, "shell/FicMenus", "l'interrupteur « Vérificateur de base actif »");
    std::function<void(bool)> FixerVerificateurActif;
    VOK_PAR_INTERFACE(FixerVerificateurActif, "shell/FicMenus", "l'interrupteur « Vérificateur de base actif »");
    std::function<TypeDomaineHebdomadaire()> LireSemainesAffichees;
    std::function<void(const TypeDomaineHebdomadaire&)> FixerSemainesAffichees;
    std::function<void()> RecalculerPairesSemaines;
    std::function<void(int32_t source, int32_t destination)> AjouterCompteurCours;
    std::function<void()> InvaliderDureesCours;
    std::function<void()> AfficherListeCours;
    VOK_PAR_INTERFACE(AfficherListeCours, "courses/ui/FicheListeCours", "la liste des cours");
    std::function<void()> RecalculerCalendriers; // calendar case 4, after the merge
    std::function<bool()> ModeVieScolaire;
    VOK_PAR_INTERFACE(ModeVieScolaire, "shell/ApplicationVok", "les réglages de modules du programme");

    // Windows of the merge.
    std::function<bool(TChoixOptionsFusion&)> ChoisirOptions; // true when closed with OK
    VOK_PAR_INTERFACE(ChoisirOptions, "model/calendar/ui/FicFusion", "les fenêtres de la fusion");
    std::function<void(TypeTransfertBases&)> CreerRapportFusion;
    VOK_PAR_INTERFACE(CreerRapportFusion, "model/calendar/ui/FicFusion", "les fenêtres de la fusion");
    std::function<void()> AfficherRapportFusion;
    VOK_PAR_INTERFACE(AfficherRapportFusion, "model/calendar/ui/FicFusion", "les fenêtres de la fusion");
    std::function<void()> LibererRapportFusion;
    VOK_PAR_INTERFACE(LibererRapportFusion, "model/calendar/ui/FicFusion", "les fenêtres de la fusion");
    std::function<bool(TypeTransfertBases&)> ConvertirParametresBase;
    // Data of the source (current) that the options depend on.
    std::function<bool()> AbsencesPresentes;
    std::function<bool()> AmenagementsPresents;
    std::function<std::vector<TSessionFusion>()> SessionsConseils;
    std::function<std::vector<TSessionFusion>()> SessionsRencontres;
    // Courses: the walk of the source, then operations on the destination (current).
    std::function<std::vector<TCoursSourceFusion>()> CoursSource;
    std::function<uint32_t()> ContexteTranslationCours;
    std::function<bool(uint32_t numero, TCoursFusionne& cours)> LireCours;
    std::function<void()> DebutReplacement; // holds the timetable's recomputation, opens its batch
    std::function<void()> FinReplacement;
    std::function<void(uint32_t numero, bool maintenu)> FixerMaintenuEnPlace; // writes the course
    std::function<bool(uint32_t numero, int32_t place)> PeutEtrePlace;
    std::function<void(uint32_t numero, int32_t place)> Placer;
    std::function<void(uint32_t numero)> Deplacer;
    std::function<bool(uint32_t numero)> TropDeCombinaisons;
    // An arrangement placed in the weekly timetable at its place in the grid, over the weeks it was placed in.
    std::function<void(uint32_t numero, int32_t place)> PlacerHebdomadaire;
    std::function<void(uint32_t numero)> RetirerHebdomadaire;
    // After the data phase, the merged fathers (destination records) whose sons sharing a teacher are
    // made disjoint before the courses are placed again.
    std::function<void(const TListeCardinaux& peres)> SeparerFilsFusionnes;
    // After the data phase, and after the merge (destination current), in this order.
    std::function<void()> ReconstruireOccupationAnnuelle;
    std::function<void()> RafraichirRelationsClassesMatieres;
    VOK_PAR_INTERFACE(RafraichirRelationsClassesMatieres, "lists/ui/FicheAffichageEnListe", "l'interface (fenêtres, listes et commandes)");
    std::function<void()> AppliquerToutesLesAbsences;
    std::function<void(uint32_t numero)> ActualiserCours;
    VOK_PAR_INTERFACE(ActualiserCours, "courses/ui/FicheListeCours", "la liste des cours");
    // Every course's DansDomaine for the displayed period.
    std::function<void()> CalculerCoursDansDomaine;
    std::function<void()> PartitionnerPartiesClasses;
    std::function<void()> RecalculerStatistiques;
    std::function<void()> ReconstruireEffectifsCalcules;
    std::function<void()> RecalculerCoursGenantConseils;
    std::function<void()> RafraichirAbsencesProfesseurs;
    VOK_PAR_INTERFACE(RafraichirAbsencesProfesseurs, "absences/ui/FicheGrilleAbsences", "la grille des absences");
    std::function<void(uint32_t numero)> ReevaluerCoursComplexe;
    std::function<bool()> PlacesRelacheesARecalculer;
    std::function<void()> RecalculerPlacesRelachees;
    std::function<void()> TrierListes;
};
VOK_CROCHETS(CrochetsFusion, ChoisirFichier, OuvrirBase, FermerBase, LireVerificateurActif, FixerVerificateurActif,
             LireSemainesAffichees, FixerSemainesAffichees, RecalculerPairesSemaines, AjouterCompteurCours,
             InvaliderDureesCours, AfficherListeCours, RecalculerCalendriers, ModeVieScolaire, ChoisirOptions,
             CreerRapportFusion, AfficherRapportFusion, LibererRapportFusion, ConvertirParametresBase,
             AbsencesPresentes, AmenagementsPresents, SessionsConseils, SessionsRencontres, CoursSource,
             ContexteTranslationCours, LireCours, DebutReplacement, FinReplacement, FixerMaintenuEnPlace,
             PeutEtrePlace, Placer, Deplacer, TropDeCombinaisons, PlacerHebdomadaire, RetirerHebdomadaire,
             SeparerFilsFusionnes, ReconstruireOccupationAnnuelle, RafraichirRelationsClassesMatieres,
             AppliquerToutesLesAbsences, ActualiserCours, CalculerCoursDansDomaine, PartitionnerPartiesClasses,
             RecalculerStatistiques, ReconstruireEffectifsCalcules, RecalculerCoursGenantConseils,
             RafraichirAbsencesProfesseurs, ReevaluerCoursComplexe,
             PlacesRelacheesARecalculer, RecalculerPlacesRelachees, TrierListes);
CrochetsFusion& CrochetsDeLaFusion();

// Raised while a source base is loaded: the opening then neither reads nor writes the settings file
// and skips its post-load checks.
extern bool FusionEnCours;

// Installs the phase hooks on every base object (through the base's phase lists) and tells the opening
// of a base whether a merge runs; run at start.
void InscrireFusion();

// The merge command: asks for the file, refuses a forecast structures file, merges under the wait
// window. False when cancelled or refused.
bool FusionnerAvecUneBase();
// The work of the command on a chosen file. True when the merge succeeded.
bool ExecuterFusion(const std::string& nomFichier, TDonneesFusion& donnees);
// Opens the file into the current slot. False (nothing changed) when it is missing or cannot open.
bool ChargerBaseAFusionner(const std::string& nomFichier);

// The source of a merge or a conversion, loaded into the free slot after the open files. Whatever way
// the work ends, the source leaves its slot (closed, its file entry removed, its tables destroyed and
// freed), the merging flag is lowered and the kept base is current again.
class TSourceFusion {
public:
    TSourceFusion();
    ~TSourceFusion();
    TSourceFusion(const TSourceFusion&) = delete;
    TSourceFusion& operator=(const TSourceFusion&) = delete;

    // Loads the file into the free slot with the merging flag raised; on failure the kept base is current
    // again. False as well when no slot is free.
    bool Charger(const std::string& nomFichier);
    // Frees the slot now (done on leaving otherwise).
    void Liberer();
    int32_t Slot() const { return FSlot; }
    int32_t Gardee() const { return FGardee; }

private:
    int32_t FSlot = -1;
    int32_t FGardee = 0;
    bool FChargee = false;
    bool FLiberee = false;
};

// The two course lists of the merge data, made empty and freed on leaving.
class TListesCoursFusion {
public:
    explicit TListesCoursFusion(TDonneesFusion& donnees);
    ~TListesCoursFusion();
    TListesCoursFusion(const TListesCoursFusion&) = delete;
    TListesCoursFusion& operator=(const TListesCoursFusion&) = delete;

private:
    TDonneesFusion& FDonnees;
};

// The driver from the source slot into the destination slot. The destination's tables, settings and
// closed weeks are snapshotted first and restored when the driver fails or a step throws; once data
// moved, the user is told that the base was put back as it was.
bool FusionnerBases(int32_t source, int32_t destination, uint8_t genre, TDonneesFusion& donnees);

// True when the file name ends with ".Str.Vok" (any case): a file of forecast structures.
bool EstFichierPrevisionnel(const std::string& nomFichier);

// The phase hooks.
bool AvantPhaseFusion(TypeTransfertBases& transfert);
bool ApresPhaseFusion(TypeTransfertBases& transfert);

bool ChercherDonneesAnnexesFusion(TypeTransfertBases& transfert);
bool ControlerCompatibiliteFusion(TypeTransfertBases& transfert);
bool ControlerPremierJour(TypeTransfertBases& transfert);
bool ControlerGrille(TypeTransfertBases& transfert);
bool ComparerDatesAnnee(TypeTransfertBases& transfert);
bool ComparerSemainesFermees(TypeTransfertBases& transfert);
void SignalerFusionImpossible(int32_t base, const std::string& texte);
bool ChoisirOptionsFusion(TypeTransfertBases& transfert);
bool FinaliserPhaseFusion(TypeTransfertBases& transfert);
bool ReplacerCoursFusionnes(TypeTransfertBases& transfert);
void RecalculerApresFusion(const TListeCardinaux& coursComplexes, const TListeCardinaux& coursARafraichir);

// The sessions of the source that fall within the destination's school year [debut, fin].
std::vector<uint32_t> SessionsConseilsDansAnnee(const std::vector<TSessionFusion>& sessions, double debut, double fin);
std::vector<uint32_t> SessionsRencontresDansAnnee(const std::vector<TSessionFusion>& sessions, double debut, double fin);

// The weeks of a source record carried to the destination's school year by the dates of their weeks,
// when the calendar case of the options says the years differ (0x02); unchanged otherwise. False when
// no week of the set falls in the destination's year.
bool ConvertirSemainesFusion(TypeDomaineHebdomadaire& semaines, const TypeTransfertBases& transfert);

void SauverSemainesAffichees(TDonneesFusion& donnees);
void RestaurerSemainesAffichees(const TDonneesFusion& donnees);
