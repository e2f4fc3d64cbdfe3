#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The school year of the current base: its first and last dates (the settings record's
// DateDebutAnnee and DateFinAnnee), its weeks and its holiday weeks. Week n of the year is the
// seven days from the first date + 7(n - 1); every week set of a base counts weeks this way.

constexpr int32_t SemainesMaxAnnee = 52;
constexpr double JoursMaxAnnee = 363; // last date - first date, at most: 52 weeks

double PremiereDate();
double DerniereDate();

// Moved back (forward) day by day to the first (last) day of the week that starts on premierJour
// (1 Sunday .. 7 Saturday); without it, the week of the current base.
double DebutDeSemaine(double date, int32_t premierJour);
double FinDeSemaine(double date, int32_t premierJour);
double DebutDeSemaine(double date);
double FinDeSemaine(double date);

// 1 September of the school year that a day lies in (September to August), or of the coming one from June
// on, when the next year is what a timetable is made for.
double RentreeDeLAnneeScolaire(double jour);
// The first date on the first day of the week of the current school year's 1 September; the last date
// 363 days later.
void DatesAnneeParDefaut();
// Both dates on whole weeks, at most 52 of them.
void AlignerDatesAnnee();

// Week number of a date counted from the year's first date (0 the week before it).
int32_t SemaineDeLaDate(double date);
// The week of the last date: 1 to 52.
int32_t NombreSemainesAnnee();

// Cuts [premiere, derniere] to the window [debut, fin] and counts both ends from debut; true (and
// nothing changed) when the range lies wholly outside the window.
bool RamenerDansFenetre(int32_t& premiere, int32_t& derniere, int32_t debut, int32_t fin);

std::string LibelleAnneeScolaire(std::string_view prefixe);

// One holiday record: its first and last days, whole days.
struct PlageFeriee {
    double DateDebut = 0;
    double DateFin = 0;
};
// The holiday records, in date order (see CrochetsAnneeScolaire::JoursFeries).
using SourceJoursFeries = std::function<std::vector<PlageFeriee>()>;

// The holiday weeks of a year [premiere, derniere] of the current base, and the weeks after its
// last week up to 52.
TypeDomaineHebdomadaire CalculerSemainesFeriees(double premiere, double derniere);
// The same from explicit holidays and week (for the units that hold them).
TypeDomaineHebdomadaire CalculerSemainesFeriees(double premiere, double derniere,
                                                const std::vector<PlageFeriee>& feries,
                                                int32_t premierJour, const std::array<bool, 7>& joursOuvres);

// Holiday weeks of a base (-1: the current base).
TypeDomaineHebdomadaire& SemainesFeriees(int numeroBase = -1);

// What a change of the year's dates hands to every subsystem that shifts its week sets. Weeks are
// counted from the old first date.
struct ContexteChangementDates {
    double NouvellePremiere = 0; // N1
    double NouvelleDerniere = 0; // N2
    double AnciennePremiere = 0; // O1
    double AncienneDerniere = 0; // O2
    int32_t SemainePremiere = 0; // wF, week of N1
    int32_t SemaineDerniere = 0; // wL, week of N2
    int32_t SemaineAncienneDerniere = 0; // wO, old number of weeks
    // The fortnight context of the shifted year, filled by the fortnight step.
    TypeDomaineHebdomadaire SemainesAnnee{};
    TypeDomaineHebdomadaire SemainesQ1{};
    TypeDomaineHebdomadaire SemainesQ2{};
};

// The steps of a change of dates, run in this order. Each subsystem registers its own step.
enum class EtapeChangementDates : int {
    ClipperJoursFeries = 0,
    ContexteQuinzaines,      // fortnight context of the shifted year
    TablesJoursAbsences,     // absences' day tables, then their week sets
    SemainesAbsences,
    SessionsConseils,
    SessionsRencontres,
    MemoriserCalendriers,    // period counts of the calendars, before the shift
    SemainesCours,           // courses and course relations, with the fortnight context
    AutresTablesCours,
    Disponibilites,
    Periodes,
    RecalculerCalendriers,   // courses of calendars whose period count changed
    EnregistrerQuinzaines,   // the context's week sets stored, evaluation pairs recomputed
    Nombre
};
using DecalageSemaines = std::function<void(ContexteChangementDates&)>;
// Registers (or, with an empty routine, removes) the step of a subsystem.
void InscrireDecalageSemaines(EtapeChangementDates etape, DecalageSemaines routine);
bool DecalageSemainesInscrit(EtapeChangementDates etape);
// A step replaced (or, with an empty routine, taken out) for the life of the object, and the one
// registered before put back when it goes (a test answering for a subsystem).
class [[nodiscard]] TInstallationDecalageSemaines {
public:
    TInstallationDecalageSemaines(EtapeChangementDates etape, DecalageSemaines routine);
    ~TInstallationDecalageSemaines();
    TInstallationDecalageSemaines(const TInstallationDecalageSemaines&) = delete;
    TInstallationDecalageSemaines& operator=(const TInstallationDecalageSemaines&) = delete;

private:
    EtapeChangementDates FEtape;
    DecalageSemaines FAncienne;
};

// Shifts every registered week-indexed table from the old year to the new one and stores the new
// holiday weeks; the caller stores the new dates afterwards.
void ChangerDatesAnnee(double n1, double n2, double o1, double o2);

// The shift of one week set: week w becomes w - wF + 1, weeks before wF or after wL are dropped;
// a set of weeks 1 to 52 stays as it is.
TypeDomaineHebdomadaire DecalerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t semainePremiere,
                                       int32_t semaineDerniere);

// ---- Confirmation and commands of a change of the year's dates --------------------------------

// Set by every change of the dates or of the holidays made from the school-year settings.
extern bool AnneeModifiee;

// The record handed to the date dialog.
struct TypeChangementDate {
    std::string Titre;
    double DateInitiale = 0;
    double DateChoisie = 0;
    double DateMin = 0; // 0: none
    double DateMax = 0; // 0: none
    uint32_t MoisAvant = 0;
    uint32_t MoisApres = 0;
    int32_t PremierJourSemaine = 0;
};
// Both dates today, no bounds, 12 months either way, the base's first weekday, a caption of one blank.
void InitialiserChangementDate(TypeChangementDate& changement);

// The bounds of the dialog's month calendar around the date d: d moved back MoisAvant months and
// forward MoisApres months (the day kept, cut to the month's length), then narrowed to DateMin and
// DateMax when they are set.
struct BornesCalendrier {
    double Min = 0;
    double Max = 0;
};
BornesCalendrier CalculerBornesCalendrier(double date, const TypeChangementDate& changement);
double DateDansBornes(double date, const BornesCalendrier& bornes);

// A rectangle of the screen where the dialog opens (its top-left corner).
struct RectangleDialogueDate {
    int32_t Gauche = 0;
    int32_t Haut = 0;
    int32_t Droite = 0;
    int32_t Bas = 0;
};

// What the school-year operations ask of later subsystems and of the windows; each installs its
// routine when it is built, an empty one answers "nothing" (no absence, no council, no window).
struct CrochetsAnneeScolaire {
    // The public holidays unit's records; without it the year has no holidays.
    SourceJoursFeries JoursFeries;
    // Absences outside the weeks wF..wL (weeks counted from the old first date).
    std::function<bool(int32_t semainePremiere, int32_t semaineDerniere)> AbsencesHorsSemaines;
    // Class councils outside the new dates; council sessions cut by them.
    std::function<bool(double premiere, double derniere)> ConseilsHorsDates;
    std::function<bool(double premiere, double derniere)> SessionsPartielles;
    // The date dialog: shows it and answers the modal result (1 OK); DateChoisie holds the date.
    std::function<int32_t(const RectangleDialogueDate& rectangle, TypeChangementDate& changement)> Dialogue;
    VOK_PAR_INTERFACE(Dialogue, "lists/ui/ServicesInterface", "les services de l'interface");
    // Runs the work under the modal wait window showing the text.
    std::function<void(const std::string& texte, const std::function<void()>& travail)> SousFenetreAttente;
    VOK_PAR_INTERFACE(SousFenetreAttente, "lists/ui/ServicesInterface", "les services de l'interface");
    // The week-domain displays are refreshed.
    std::function<void()> RafraichirDomainesSemaines;
    VOK_PAR_INTERFACE(RafraichirDomainesSemaines, "lists/ui/FicheAffichageEnListe", "l'interface (fenêtres, listes et commandes)");
    // The shared week set of the year is computed again (weeks 1 to the last week).
    std::function<void()> CalculerSemainesAnnee;
    // The windows show the new dates: labels, current display, absence week list, school-year
    // window, focus back to the parameters window.
    std::function<void(double premiere, double derniere)> ApresChangementDates;
    VOK_PAR_INTERFACE(ApresChangementDates, "lists/ui/FicheAffichageEnListe", "l'interface (fenêtres, listes et commandes)");
};
VOK_CROCHETS(CrochetsAnneeScolaire, JoursFeries, AbsencesHorsSemaines, ConseilsHorsDates, SessionsPartielles,
             Dialogue, SousFenetreAttente, RafraichirDomainesSemaines, CalculerSemainesAnnee, ApresChangementDates);
CrochetsAnneeScolaire& CrochetsDeLAnneeScolaire();

// Recomputes the holiday weeks; when they changed, renumbers the fortnight weeks, shifting those
// that follow when the user (asked only with `demander`) says so; `rafraichir` refreshes displays.
void RecalculerSemainesFeriees(bool demander, bool rafraichir);

// Refuses (a closed period would leave the year) or asks the user before a change of the dates;
// true when the change may go on.
bool ConfirmerChangementDates(double n1, double n2, double o1, double o2);

// The dialog through the installed routine; without one nothing is chosen (result 0).
int32_t ChoisirDate(const RectangleDialogueDate& rectangle, TypeChangementDate& changement);

// Shifts every week-indexed table to the new dates (no question asked), stores them, and refreshes what
// follows them: the year's weeks, the current period, the windows; the base is marked modified.
void AppliquerNouvellesDates(double n1, double n2);

// The two commands of the school-year settings: choose the date, confirm, shift, store.
void ModifierPremiereDate(const RectangleDialogueDate& rectangle);
void ModifierDerniereDate(const RectangleDialogueDate& rectangle);

// With a single period the current period becomes the full-year period; the period chooser then
// takes it again.
void RecalculerPeriodeCourante();

// Registers the school year's step after loading (the holiday weeks recomputed).
void InscrireAnneeScolaire();
void DesinscrireAnneeScolaire();
