#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "model/calendar/AnneeScolaire.h"

#include <cstdint>
#include <functional>
#include <vector>

// The change of school year: the base takes new first and last dates and, for each kind of data,
// keeps it or clears it as the user chose in the dialog. Holidays and absences never survive; the
// fortnight weeks are numbered by default for the new year.

// What the dialog hands to the change.
struct TypeChangementAnnee {
    double DateDebut = 0;
    double DateFin = 0;
    bool ConserverCours = true;
    bool DepositionnerCours = false;
    bool EnleverSallesCours = false;
    bool ConserverConseils = true;
    bool DepositionnerConseils = true;
    bool ConserverPeriodes = true;
    bool ConserverContraintesMatieres = true;
    bool ConserverIndisposSalles = true;
    uint32_t NombreCalendriers = 0;
    uint8_t IndisposProfs = 0;   // 0 keep, 1 reset to the standard grid, 2 delete
    uint8_t IndisposClasses = 0; // same choices
    TypeDomaineHebdomadaire SemainesPeriode1{};
    TypeDomaineHebdomadaire SemainesPeriode2{};
};

namespace ChoixIndispos {
constexpr uint8_t Conserver = 0;
constexpr uint8_t Reinitialiser = 1;
constexpr uint8_t Supprimer = 2;
} // namespace ChoixIndispos

// The dates of the current year on whole weeks, every keep choice set, councils unplaced.
void InitialiserChangementAnnee(TypeChangementAnnee& changement);

// The dialog's date rules, on whole days. A new first date goes back to the start of its week and
// the last date is brought within 20 to 363 days after it; a new last date goes forward to the end
// of its week and the first date is brought within 20 to 363 days before it.
void FixerDateDebutChangementAnnee(TypeChangementAnnee& changement, double date);
void FixerDateFinChangementAnnee(TypeChangementAnnee& changement, double date);

// The periods the dialog lists for a calendar, in their order.
std::vector<uint32_t> PeriodesProposees(uint32_t calendrier);
// The weeks kept of a calendar whose periods are dropped: the whole year for a calendar with fewer
// than two periods, else the weeks of the period at `index` in the list above.
TypeDomaineHebdomadaire SemainesPeriodeConservee(uint32_t calendrier, int32_t index);

// What the change passes to the owner of each kind of data.
struct ContexteChangementAnnee {
    TypeChangementAnnee Choix;
    double AnciennePremiere = 0;
    double AncienneDerniere = 0;
    int32_t NombreSemaines = 0;        // wN, the new year's
    int32_t AncienNombreSemaines = 0;  // wO
    // The default fortnight weeks of the new year.
    TypeDomaineHebdomadaire SemainesAnnee{};
    TypeDomaineHebdomadaire SemainesQ1{};
    TypeDomaineHebdomadaire SemainesQ2{};
    // Period counts minus one of the calendars of rank 1 and 2, before the courses change.
    int32_t PeriodesCalendrier1 = -1;
    int32_t PeriodesCalendrier2 = -1;
};

// The steps of later subsystems, run in this order; each owner registers its own.
enum class EtapeChangementAnnee : int {
    SuspendreEmploiDuTemps = 0, // the weekly timetable's recomputation held
    Cours,                      // courses kept, unplaced, stripped of rooms or deleted
    DisponibilitesQuinzaines,   // availabilities follow the new fortnight weeks
    DisponibilitesCalendriers,  // availabilities follow the calendars' choice
    SessionsRencontres,         // parent-teacher meeting sessions follow the new dates
    CoursDesCalendriers,        // weeks of courses whose calendar changed
    ContraintesMatieres,        // reset when not kept
    Indisponibilites,           // teachers', classes' and rooms' unavailabilities
    MiseAJourCours,             // a last pass over every course
    ReprendreEmploiDuTemps,     // the hold released, the timetable recomputed (even after a failure)
    Nombre
};
using EtapeAnnee = std::function<void(ContexteChangementAnnee&)>;
// Registers (or, with an empty routine, removes) the step of a subsystem.
void InscrireEtapeChangementAnnee(EtapeChangementAnnee etape, EtapeAnnee routine);
bool EtapeChangementAnneeInscrite(EtapeChangementAnnee etape);
// A step replaced for the life of the object (a test injecting a failure).
class [[nodiscard]] TInstallationEtapeChangementAnnee {
public:
    TInstallationEtapeChangementAnnee(EtapeChangementAnnee etape, EtapeAnnee routine);
    ~TInstallationEtapeChangementAnnee();
    TInstallationEtapeChangementAnnee(const TInstallationEtapeChangementAnnee&) = delete;
    TInstallationEtapeChangementAnnee& operator=(const TInstallationEtapeChangementAnnee&) = delete;

private:
    EtapeChangementAnnee FEtape;
    EtapeAnnee FAncienne;
};

struct CrochetsChangementAnnee {
    // Shows the dialog on the record and answers the modal result (1 OK).
    std::function<int32_t(const RectangleDialogueDate& rectangle, TypeChangementAnnee& changement)> Dialogue;
    VOK_PAR_INTERFACE(Dialogue, "model/calendar/ui/FicheChangementAnneeScolaire", "le dialogue du changement d'année");
    // Every absence deleted; the absences' current week taken from today's date.
    std::function<void()> SupprimerToutesLesAbsences;
    std::function<void()> SemaineAbsencesDuJour;
    // Class councils kept (unplaced or not) or deleted.
    std::function<void(bool conserver, bool depositionner, double anciennePremiere)> ChangerAnneeConseils;
};
VOK_CROCHETS(CrochetsChangementAnnee, Dialogue, SupprimerToutesLesAbsences, SemaineAbsencesDuJour,
             ChangerAnneeConseils);
CrochetsChangementAnnee& CrochetsDuChangementAnnee();

// The dialog through the installed routine, placed against the rectangle; without one nothing is
// chosen (result 0) and the record is left as it was.
int32_t ChoisirChangementAnnee(const RectangleDialogueDate& rectangle, TypeChangementAnnee& changement);

// The command of the school-year settings: the record initialised, the dialog shown and, on OK, the
// new dates stored, the change made and the windows refreshed. Answers the dialog's result.
int32_t ChoisirChangementAnnee(const RectangleDialogueDate& rectangle);

// The change itself, the new dates already stored, under the wait window.
void ChangerAnneeScolaire(const TypeChangementAnnee& changement, double anciennePremiere, double ancienneDerniere);
