/*
 * Carries a base over to a new school year. The command form of ChoisirChangementAnnee fills a
 * record through the dialog, stores the new dates in the base and calls ChangerAnneeScolaire with
 * the old dates as arguments, so the change can compare the two years. The change then runs the
 * steps registered by other units in a fixed order, handing them one shared context by reference:
 * what a step writes there, the following ones read. A step with no registered routine is skipped.
 */
#include "model/calendar/ChangementAnnee.h"

#include "framework/base/AfficherMessage.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/calendar/Quinzaines.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

namespace changement_annee {
namespace {

// Built on first use, so a unit may register its step during static initialisation, whatever the
// order in which the units are initialised.
std::array<EtapeAnnee, size_t(EtapeChangementAnnee::Nombre)>& Etapes()
{
    static std::array<EtapeAnnee, size_t(EtapeChangementAnnee::Nombre)> etapes;
    return etapes;
}

void Executer(EtapeChangementAnnee etape, ContexteChangementAnnee& contexte)
{
    // An empty std::function tests false; calling it would throw std::bad_function_call, so a step
    // nobody registered simply does nothing.
    if (const EtapeAnnee& routine = Etapes()[size_t(etape)])
        routine(contexte);
}

// A calendar with three periods gives 2; a rank without a calendar gives -1, the same value as the
// context's default.
int32_t PeriodesMoinsUn(int32_t rang)
{
    const uint32_t calendrier = CalendrierDeRang(rang);
    return CalendrierExiste(calendrier) ? NombrePeriodesCalendrier(calendrier) - 1 : -1;
}

// The hold of the weekly timetable is released on every path, a failing step included.
class ReprendreALaFin {
public:
    explicit ReprendreALaFin(ContexteChangementAnnee& contexte) : FContexte(contexte) {}
    ~ReprendreALaFin()
    {
        try {
            Executer(EtapeChangementAnnee::ReprendreEmploiDuTemps, FContexte);
        } catch (...) {
            // Already unwinding a failure: the first one is the one worth reporting.
            if (std::uncaught_exceptions() == 0)
                throw;
        }
    }
    ReprendreALaFin(const ReprendreALaFin&) = delete;
    ReprendreALaFin& operator=(const ReprendreALaFin&) = delete;

private:
    ContexteChangementAnnee& FContexte;
};

// `o1` and `o2` are the first and last dates of the old year. The new ones must already be in the
// base, since the week count and the closed weeks below are computed from it.
void ChangerSansAttente(const TypeChangementAnnee& choix, double o1, double o2)
{
    ContexteChangementAnnee c;
    c.Choix = choix;
    if (!choix.ConserverPeriodes) {
        // A calendar without two periods to choose from (or none at all) keeps the whole year: an
        // empty set would strip every course of its resources.
        for (int32_t rang : {1, 2}) {
            // Written in the context's copy of the record, so the caller's choice keeps the weeks
            // the user picked.
            TypeDomaineHebdomadaire& semaines = rang == 1 ? c.Choix.SemainesPeriode1 : c.Choix.SemainesPeriode2;
            if (PeriodesProposees(CalendrierDeRang(rang)).size() < 2)
                semaines = TypeDomaineHebdomadaire::DeA(1, SemainesMaxAnnee);
        }
    }
    c.AnciennePremiere = o1;
    c.AncienneDerniere = o2;
    c.NombreSemaines = NombreSemainesAnnee();
    // The old year's length is the week number of its last date counted from its first date.
    c.AncienNombreSemaines = TMethodesCalendrier::NumeroDeSemaine(false, o2, o1);

    const CrochetsChangementAnnee& crochets = CrochetsDuChangementAnnee();
    // The holidays go before the closed weeks are computed further down, so those of the old year
    // no longer count in them.
    SupprimerTousLesJoursFeries();
    if (crochets.SupprimerToutesLesAbsences)
        crochets.SupprimerToutesLesAbsences();

    // The default fortnights of the new year, kept aside: the courses still read the old sets.
    TypeInfosBase& infos = InfosBase();
    const TContexteQuinzaine anciennes{infos.SemainesAnnee, infos.SemainesQ1, infos.SemainesQ2};
    SemainesFeriees() = CalculerSemainesFeriees(PremiereDate(), DerniereDate());
    TNumerotationQuinzaines numerotation{};
    ViderNumerotation(numerotation);
    NumerotationQuinzaines() = numerotation;
    NumeroterQuinzainesParDefaut(false, false);
    const TContexteQuinzaine nouvelles = ContexteQuinzaine(NumerotationQuinzaines());
    c.SemainesAnnee = nouvelles.SemainesAnnee;
    c.SemainesQ1 = nouvelles.SemainesQ1;
    c.SemainesQ2 = nouvelles.SemainesQ2;
    // The old sets return for the course and fortnight steps, while the new ones wait in the
    // context; those steps can thus compare the sets in the base with the sets to come.
    infos.SemainesAnnee = anciennes.SemainesAnnee;
    infos.SemainesQ1 = anciennes.SemainesQ1;
    infos.SemainesQ2 = anciennes.SemainesQ2;

    // The unplacing flag is passed only with the keeping flag: councils that are not kept give
    // false, false even if unplacing was ticked.
    if (crochets.ChangerAnneeConseils)
        crochets.ChangerAnneeConseils(choix.ConserverConseils, choix.ConserverConseils && choix.DepositionnerConseils,
                                      o1);

    Executer(EtapeChangementAnnee::SuspendreEmploiDuTemps, c);
    // Created once the suspension has returned, so a suspension that throws is not followed by a
    // resumption. It is declared after `c` and therefore destroyed before it, which keeps the
    // context alive for the resuming step.
    ReprendreALaFin reprise(c);
    c.PeriodesCalendrier1 = PeriodesMoinsUn(1);
    c.PeriodesCalendrier2 = PeriodesMoinsUn(2);
    Executer(EtapeChangementAnnee::Cours, c);
    Executer(EtapeChangementAnnee::DisponibilitesQuinzaines, c);
    // Read back from the context rather than from `nouvelles`, so an adjustment made by one of the
    // two steps above reaches the base. The week correspondence is computed after that.
    infos.SemainesAnnee = c.SemainesAnnee;
    infos.SemainesQ1 = c.SemainesQ1;
    infos.SemainesQ2 = c.SemainesQ2;
    CalculerCorrespondanceSemaines();
    Executer(EtapeChangementAnnee::DisponibilitesCalendriers, c);
    Executer(EtapeChangementAnnee::SessionsRencontres, c);
    AdapterPeriodesNouvelleAnnee(choix.ConserverPeriodes, c.NombreSemaines, c.AncienNombreSemaines);
    // Runs steps 5 to 8, from CoursDesCalendriers to MiseAJourCours. The resuming step is left out
    // because the destructor of `reprise` runs it. A step inserted in the enum between these
    // bounds is run here without further change.
    for (size_t rang = size_t(EtapeChangementAnnee::CoursDesCalendriers);
         rang < size_t(EtapeChangementAnnee::ReprendreEmploiDuTemps); ++rang)
        Executer(EtapeChangementAnnee(rang), c);
}

} // namespace
} // namespace changement_annee


void InitialiserChangementAnnee(TypeChangementAnnee& changement)
{
    changement = TypeChangementAnnee();
    changement.DateDebut = DebutDeSemaine(PremiereDate());
    // Two days come off before the date goes forward to the end of its week, so a last date on the
    // first or second day of a week gives the end of the week before.
    changement.DateFin = FinDeSemaine(DerniereDate() - 2);
    const int32_t calendriers = NombreDeCalendriers();
    // A negative count would become a huge number once unsigned, hence the 0.
    changement.NombreCalendriers = calendriers > 0 ? uint32_t(calendriers) : 0;
}

// The date just entered wins and the other end follows. A gap of 10 days is widened to 20, which
// from the start of a week reaches the last day of the third week. A gap of 20 to JoursMaxAnnee is
// left alone. A last date now before the first, even by one day, jumps to the maximum length and
// not to the minimum.
void FixerDateDebutChangementAnnee(TypeChangementAnnee& c, double date)
{
    c.DateDebut = DebutDeSemaine(std::trunc(date));
    const double ecart = c.DateFin - c.DateDebut;
    if (ecart >= 0 && ecart < 20)
        c.DateFin = c.DateDebut + 20;
    else if (ecart < 0 || ecart > JoursMaxAnnee)
        c.DateFin = c.DateDebut + JoursMaxAnnee;
}

// The mirror rule: the last date is fixed and the first one moves back from it, to 20 days before
// for a gap under 20, to JoursMaxAnnee before when the gap is negative or too long.
void FixerDateFinChangementAnnee(TypeChangementAnnee& c, double date)
{
    c.DateFin = FinDeSemaine(std::trunc(date));
    const double ecart = c.DateFin - c.DateDebut;
    if (ecart >= 0 && ecart < 20)
        c.DateDebut = c.DateFin - 20;
    else if (ecart < 0 || ecart > JoursMaxAnnee)
        c.DateDebut = c.DateFin - JoursMaxAnnee;
}

std::vector<uint32_t> PeriodesProposees(uint32_t calendrier)
{
    std::vector<uint32_t> periodes;
    if (!CalendrierExiste(calendrier))
        return periodes;
    PourChaquePeriodeCalendrier(
        calendrier,
        [&] {
            // The routine receives no argument; it reads the period that the walk has made
            // current.
            periodes.push_back(PeriodeCourante());
            return 0;
        },
        nullptr, true, false);
    return periodes;
}

TypeDomaineHebdomadaire SemainesPeriodeConservee(uint32_t calendrier, int32_t index)
{
    const std::vector<uint32_t> periodes = PeriodesProposees(calendrier);
    // Tested before the index, so with no period or a single one the whole year is answered
    // whatever the index, -1 included.
    if (periodes.size() < 2)
        return TypeDomaineHebdomadaire::DeA(1, SemainesMaxAnnee);
    // With three periods the indexes 0 to 2 are accepted; -1 or 3 gives an empty set.
    if (index < 0 || size_t(index) >= periodes.size())
        return {};
    return DomaineSemainesPeriode(periodes[size_t(index)]);
}

void InscrireEtapeChangementAnnee(EtapeChangementAnnee etape, EtapeAnnee routine)
{
    // A value outside the table, Nombre included, is ignored.
    if (size_t(etape) < changement_annee::Etapes().size())
        changement_annee::Etapes()[size_t(etape)] = std::move(routine);
}

bool EtapeChangementAnneeInscrite(EtapeChangementAnnee etape)
{
    return size_t(etape) < changement_annee::Etapes().size() && changement_annee::Etapes()[size_t(etape)];
}

TInstallationEtapeChangementAnnee::TInstallationEtapeChangementAnnee(EtapeChangementAnnee etape, EtapeAnnee routine)
    : FEtape(etape)
{
    // The former routine is kept for the destructor. With a step out of range nothing is
    // exchanged, and the destructor's registration is ignored in the same way.
    if (size_t(etape) < changement_annee::Etapes().size())
        FAncienne = std::exchange(changement_annee::Etapes()[size_t(etape)], std::move(routine));
}

// Puts the former routine back, or empties the slot if it was empty. Two objects on the same step
// must be destroyed in reverse order of creation, or the slot ends up with the wrong routine.
TInstallationEtapeChangementAnnee::~TInstallationEtapeChangementAnnee()
{
    InscrireEtapeChangementAnnee(FEtape, std::move(FAncienne));
}

CrochetsChangementAnnee& CrochetsDuChangementAnnee()
{
    static CrochetsChangementAnnee crochets;
    return crochets;
}

int32_t ChoisirChangementAnnee(const RectangleDialogueDate& rectangle, TypeChangementAnnee& changement)
{
    const auto& dialogue = CrochetsDuChangementAnnee().Dialogue;
    if (!dialogue)
        return ResultatMessage::Aucun;
    // The dialog edits a copy, so whatever was typed before a cancel is dropped with it.
    TypeChangementAnnee copie = changement;
    const int32_t resultat = dialogue(rectangle, copie);
    if (resultat == ResultatMessage::OK)
        changement = copie;
    return resultat;
}

int32_t ChoisirChangementAnnee(const RectangleDialogueDate& rectangle)
{
    TypeChangementAnnee changement;
    InitialiserChangementAnnee(changement);
    const int32_t resultat = ChoisirChangementAnnee(rectangle, changement);
    if (resultat != ResultatMessage::OK)
        return resultat;
    TypeInfosBase& infos = InfosBase();
    // Read before the two assignments below overwrite them; the change has no other source for the
    // old year.
    const double o1 = infos.DateDebutAnnee, o2 = infos.DateFinAnnee;
    infos.DateDebutAnnee = std::trunc(changement.DateDebut);
    infos.DateFinAnnee = std::trunc(changement.DateFin);
    ChangerAnneeScolaire(changement, o1, o2);

    const CrochetsAnneeScolaire& annee = CrochetsDeLAnneeScolaire();
    if (const auto& semaine = CrochetsDuChangementAnnee().SemaineAbsencesDuJour)
        semaine();
    RecalculerPeriodeCourante();
    if (annee.CalculerSemainesAnnee)
        annee.CalculerSemainesAnnee();
    AnneeModifiee = true;
    if (annee.ApresChangementDates)
        annee.ApresChangementDates(infos.DateDebutAnnee, infos.DateFinAnnee);
    if (annee.RafraichirDomainesSemaines)
        annee.RafraichirDomainesSemaines();
    MarkCurrentBaseModified();
    return resultat;
}

void ChangerAnneeScolaire(const TypeChangementAnnee& changement, double anciennePremiere, double ancienneDerniere)
{
    if (const auto& attente = CrochetsDeLAnneeScolaire().SousFenetreAttente) {
        // The lambda captures the parameters by reference, so the wait routine has to run it
        // before returning.
        attente(TraduireCle("WinParametreEtablissementAnneeScolairePatientez"),
                [&] { changement_annee::ChangerSansAttente(changement, anciennePremiere, ancienneDerniere); });
        return;
    }
    changement_annee::ChangerSansAttente(changement, anciennePremiere, ancienneDerniere);
}
