/*
 * Holds the week sets shared by the whole program: the displayed weeks, the school year, and the
 * open and closed weeks of each calendar rank. ActualiserDomaines derives them again in a fixed
 * order, closed weeks first, since the open ones are the displayed weeks less the closed ones.
 * InscrireDomaines connects these computations to base creation, loading, merging and the course
 * code through hooks. The other functions shift week sets when the year's bounds move, count
 * working weeks, and decide whether a resource's calendar suits a course.
 */
#include "model/records/Domaines.h"
#include "model/calendar/Fusion.h"
#include "framework/base/Crochets.h"

#include "datafile/ApresChargement.h"
#include "datafile/NetBase.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Cours.h"
#include "datafile/CadreTables.h"
#include "settings/InfosBase.h"

namespace {

// Counting and alternation stop at week 52, while the scans for the first and last week go up to
// 55.
constexpr int32_t DerniereSemaine = 52;

// In the three arrays, index 1 or 2 is the calendar of that rank and index 0 stands for the base
// as a whole. A full set means no restriction, and several functions test for it by equality.
struct EtatDomaines {
    TypeDomaineHebdomadaire courantes = TypeDomaineHebdomadaire::Toutes();
    uint32_t periode = 1;
    TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    std::array<TypeDomaineHebdomadaire, 3> calendriers{TypeDomaineHebdomadaire::Toutes(), TypeDomaineHebdomadaire::Toutes(),
                                                       TypeDomaineHebdomadaire::Toutes()};
    std::array<TypeDomaineHebdomadaire, 3> cloturees{};
    // What OuvrirSemainesCalendriers put aside.
    std::array<TypeDomaineHebdomadaire, 3> misDeCote{};
    int32_t ouvertures = 0;
};

EtatDomaines& EtatDesDomaines()
{
    static EtatDomaines etat;
    return etat;
}

// A rank outside 0 to 2 reads the base-wide entry instead of going past the arrays.
int32_t RangBorne(int32_t rang) { return rang < 0 || rang > 2 ? 0 : rang; }

// Week 0 is not looked at, so the answer 0 can only mean that no week from 1 to 55 is in the set.
int32_t Premiere(const TypeDomaineHebdomadaire& s)
{
    for (int32_t w = 1; w <= 55; ++w)
        if (s.Contient(w))
            return w;
    return 0;
}

int32_t DerniereDomaines(const TypeDomaineHebdomadaire& s)
{
    for (int32_t w = 55; w >= 1; --w)
        if (s.Contient(w))
            return w;
    return 0;
}

// The weeks of the current course under calendar N (the resource's) against those of its own
// calendar C and of the extraction: N's periods must cover no closed week of N, and unless the course's
// weeks are whole periods of N, N's periods within C's weeks must be the extraction less C's closed weeks.
bool SemainesCompatiblesCalendrier(uint32_t calendrier)
{
    // The course must already be current: its rank and its compatibility are both read through the
    // hooks.
    const int32_t rangCours = int32_t(CrochetsDesCoursRessources().RangCalendrierCoursCourant());
    const int32_t rang = calendrier != 0 ? int32_t(RangDuCalendrier(calendrier)) : 0;
    const TypeDomaineHebdomadaire& clotureesCours = SemainesClotureesDesCalendriers(rangCours);
    const TypeDomaineHebdomadaire& cloturees = SemainesClotureesDesCalendriers(rang);
    const TypeDomaineHebdomadaire extraction = cadre::SemainesExtraction() - clotureesCours;
    if (!CrochetsDesCoursRessources().CoursCompatibleCalendrier(calendrier)) {
        const TypeDomaineHebdomadaire domaine =
            DomaineSemainesCalendrier(SemainesDesCalendriers(rangCours), calendrier);
        if (!(domaine == extraction) || !(cloturees & domaine).EstVide())
            return false;
    }
    // This test applies on both paths, even when the course was found compatible with the calendar
    // above.
    return (cloturees & DomaineSemainesCalendrier(extraction, calendrier)).EstVide();
}

} // namespace

// Writing through this reference changes the displayed weeks alone; the sets of the calendars
// follow only when they are computed again.
TypeDomaineHebdomadaire& SemainesCourantes() { return EtatDesDomaines().courantes; }
uint32_t& PeriodeChoisie() { return EtatDesDomaines().periode; }
const TypeDomaineHebdomadaire& SemainesDeLAnneeScolaire() { return EtatDesDomaines().annee; }
// The reference follows the shared state: a caller that needs the weeks as they were must copy
// them before anything recomputes or opens the calendars.
const TypeDomaineHebdomadaire& SemainesDesCalendriers(int32_t rang) { return EtatDesDomaines().calendriers[size_t(RangBorne(rang))]; }
const TypeDomaineHebdomadaire& SemainesClotureesDesCalendriers(int32_t rang)
{
    return EtatDesDomaines().cloturees[size_t(RangBorne(rang))];
}

const TypeDomaineHebdomadaire& SemainesCalendrierRessource(uint8_t genre, uint32_t ressource)
{
    return SemainesDesCalendriers(int32_t(RangDuCalendrier(CalendrierRessource(genre, ressource))));
}
const TypeDomaineHebdomadaire& SemainesCalendrierRessourceCourante(uint8_t genre)
{
    return SemainesDesCalendriers(int32_t(RangDuCalendrier(CalendrierRessourceCourante(genre))));
}

// Only the closed weeks are derived here. The calendars' open weeks stay full until
// CalculerSemainesDesCalendriers runs, and the school year is not touched.
void InitialiserDomaines()
{
    EtatDesDomaines().courantes = TypeDomaineHebdomadaire::Toutes();
    EtatDesDomaines().periode = 1;
    InitialiserSemainesDesCalendriers();
    CalculerSemainesDesCalendriersCourants();
}

void InitialiserSemainesAnneeScolaire() { EtatDesDomaines().annee = TypeDomaineHebdomadaire::Toutes(); }

void CalculerSemainesAnneeScolaire()
{
    const int32_t n = NombreSemainesAnnee();
    // 36 weeks give weeks 1 to 36; a count below 1 or above 51 gives the full set, meaning no
    // restriction.
    EtatDesDomaines().annee = n >= 1 && n <= 51 ? TypeDomaineHebdomadaire::DeA(1, n) : TypeDomaineHebdomadaire::Toutes();
}

void InitialiserSemainesDesCalendriers() { EtatDesDomaines().calendriers.fill(TypeDomaineHebdomadaire::Toutes()); }

// Relies on `cloturees` being up to date, hence on CalculerSemainesDesCalendriersCourants having
// run before. A rank without a calendar gets the full set.
void CalculerSemainesDesCalendriers()
{
    EtatDomaines& e = EtatDesDomaines();
    for (int32_t rang = 1; rang <= 2; ++rang) {
        const uint32_t calendrier = CalendrierDeRang(rang);
        e.calendriers[size_t(rang)] =
            calendrier != 0 ? DomaineSemainesCalendrier(e.courantes - e.cloturees[size_t(rang)], calendrier)
                            : TypeDomaineHebdomadaire::Toutes();
    }
    e.calendriers[0] = e.courantes - e.cloturees[0];
    // The school year narrows the base-wide set only when something else already did. A full set
    // stays full, so that equality tests still recognise it as unrestricted.
    if (!(e.calendriers[0] == TypeDomaineHebdomadaire::Toutes()))
        e.calendriers[0] = e.calendriers[0] & e.annee;
}

void CalculerSemainesDesCalendriersCourants()
{
    EtatDomaines& e = EtatDesDomaines();
    // The sets grow by union below, so they must start empty or periods reopened since would stay
    // closed.
    e.cloturees.fill({});
    for (int32_t rang = 1; rang <= 2; ++rang) {
        const uint32_t calendrier = CalendrierDeRang(rang);
        if (calendrier == 0)
            continue;
        PourChaquePeriodeCalendrier(
            calendrier,
            [&] {
                if (EstClotureePeriodeCourante())
                    e.cloturees[size_t(rang)] = e.cloturees[size_t(rang)] | DomaineSemainesPeriode(PeriodeCourante());
                return 0;
            },
            nullptr, true, false);
        // Rank 0 collects the weeks closed in at least one calendar, unlike
        // SemainesOuvertesCalendrier, which for calendar 0 removes only those closed in all of
        // them.
        e.cloturees[0] = e.cloturees[0] | e.cloturees[size_t(rang)];
    }
}

TypeDomaineHebdomadaire SemainesOuvertesCalendrier(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                                   bool sansCloturees)
{
    TypeDomaineHebdomadaire resultat = DomaineSemainesCalendrier(semaines, calendrier);
    if (!sansCloturees)
        return resultat;
    if (calendrier != 0) {
        const int32_t rang = RangCalendrier(calendrier);
        // A calendar whose rank is neither 1 nor 2 has no closed set here, so its weeks are
        // returned unreduced.
        return rang >= 1 && rang <= 2 ? resultat - EtatDesDomaines().cloturees[size_t(rang)] : resultat;
    }
    // Closed in every calendar of the base.
    TypeDomaineHebdomadaire partout = TypeDomaineHebdomadaire::Toutes();
    bool unCalendrier = false;
    for (int32_t rang = 1; rang <= 2; ++rang)
        if (CalendrierDeRang(rang) != 0) {
            // With weeks 10 to 12 closed in one calendar and 11 to 14 in the other, only 11 and 12
            // are removed.
            partout = partout & EtatDesDomaines().cloturees[size_t(rang)];
            unCalendrier = true;
        }
    // Without a calendar, `partout` is still the full set and subtracting it would remove every
    // week.
    return unCalendrier ? resultat - partout : resultat;
}

int32_t NombreDeSemainesOuvrees(const TypeDomaineHebdomadaire& semaines)
{
    const TypeDomaineHebdomadaire ouvrees = semaines - InfosBase().SemainesFeriees;
    int32_t n = 0;
    for (int32_t w = 1; w <= DerniereSemaine; ++w)
        n += ouvrees.Contient(w) ? 1 : 0;
    return n;
}

// The share of the displayed working weeks that `semaines` covers: 5 out of 20 give 0.25. Weeks
// outside the display are cut first, and a display without working weeks gives 0 rather than a
// division by zero.
double ProportionDansSemainesCourantes(const TypeDomaineHebdomadaire& semaines)
{
    const int32_t total = NombreDeSemainesOuvrees(EtatDesDomaines().courantes);
    return total == 0 ? 0.0 : double(NombreDeSemainesOuvrees(semaines & EtatDesDomaines().courantes)) / double(total);
}

// Week w becomes w - decalage; a positive shift means that the year starts later. The answer is
// false when the set ends up empty, and a full set is left as it is.
bool DecalerSemaines(TypeDomaineHebdomadaire& semaines, int32_t decalage, int32_t derniere, bool etendre,
                     int32_t limite)
{
    if (semaines == TypeDomaineHebdomadaire::Toutes())
        return true;
    // A set covering the whole old year becomes the whole new one: with limite 36, decalage 4 and
    // derniere 40, weeks 1 to 36 stay 1 to 36 instead of shrinking to 1 to 32.
    if (limite >= 1 && semaines == TypeDomaineHebdomadaire::DeA(1, limite)) {
        semaines = TypeDomaineHebdomadaire::DeA(1, derniere - decalage);
        return !semaines.EstVide();
    }
    const int32_t premiere = Premiere(semaines), fin = DerniereDomaines(semaines);
    // Nothing survives when the shift pushes the last week to 0 or below, or when the new year
    // ends before the first week.
    if (decalage >= fin || derniere < premiere) {
        semaines = {};
        return false;
    }
    TypeDomaineHebdomadaire resultat;
    // With decalage 4 and derniere 40, weeks 3, 5 and 8 give 1 and 4: week 3 would fall at -1 and
    // is dropped.
    for (int32_t w = premiere; w <= fin; ++w)
        if (semaines.Contient(w) && w - decalage >= 1 && w - decalage <= derniere - decalage)
            resultat.Inclure(w - decalage);
    if (etendre) {
        // A set that touched an edge of the old year is stretched over the weeks added at that
        // edge. A shift of -2 adds weeks 1 and 2 to a set that held week 1.
        if (decalage < 0 && premiere == 1)
            for (int32_t w = 1; w <= -decalage; ++w)
                resultat.Inclure(w);
        // For weeks 3 to 36 with limite 36, decalage 4 and derniere 40, the end is filled from 32
        // to 36; 32 is the old week 36 at its new number.
        if (fin == limite && limite < derniere)
            for (int32_t w = limite - decalage; w <= derniere - decalage; ++w)
                resultat.Inclure(w);
    }
    semaines = resultat;
    return !resultat.EstVide();
}

std::array<TypeDomaineHebdomadaire, 3> SemainesDeTableauHebdomadaire(const std::array<bool, 52>& drapeaux)
{
    std::array<TypeDomaineHebdomadaire, 3> s{TypeDomaineHebdomadaire::Toutes(), {}, {}};
    // Flag 0 is week 1. Every week from 1 to 52 goes to exactly one of the two sets: index 1 when
    // its flag is set, index 2 otherwise.
    for (int32_t w = 1; w <= DerniereSemaine; ++w)
        s[drapeaux[size_t(w - 1)] ? 1 : 2].Inclure(w);
    return s;
}

std::array<TypeDomaineHebdomadaire, 3> DecalerSemainesAlternance(int32_t premiere, int32_t derniere, int32_t limite)
{
    const TypeInfosBase& infos = InfosBase();
    std::array<TypeDomaineHebdomadaire, 3> s{TypeDomaineHebdomadaire::Toutes() - infos.SemainesFeriees, {}, {}};
    // The old week `premiere` becomes week 1: starting at 5 gives d = 4. The holidays taken out of
    // index 0 keep their old numbers, as only the two alternating sets are shifted.
    const int32_t d = premiere - 1;
    const TypeDomaineHebdomadaire* sources[2] = {&infos.SemainesQ1, &infos.SemainesQ2};
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t w = 1; w <= 55; ++w)
            if (sources[i]->Contient(w) && w - d >= 1 && w - d <= derniere - d)
                s[size_t(i + 1)].Inclure(w - d);
    // The set that comes first in the base opens the new weeks; without either, the parity of the start.
    const int32_t a = Premiere(infos.SemainesQ1), b = Premiere(infos.SemainesQ2);
    const size_t premier = a != 0 && (b == 0 || a < b) ? 1 : b != 0 ? 2 : premiere % 2 != 0 ? 1 : 2;
    // Fills a run of new weeks, switching set at each one. The switch also happens for weeks
    // outside 1 to 52, which keeps the alternation in step.
    auto remplir = [&](int32_t de, int32_t a_) {
        size_t cible = premier;
        for (int32_t w = de; w <= a_; ++w) {
            if (w >= 1 && w <= DerniereSemaine)
                s[cible].Inclure(w);
            cible = cible == 1 ? 2 : 1;
        }
    };
    if (d < 0)
        remplir(1, -d);
    // With limite 36, derniere 40 and d = 4, weeks 33 to 36 are filled, just after the old last
    // week, now 32.
    if (limite < derniere)
        remplir(limite - d + 1, derniere - d);
    return s;
}

CrochetsDomaines& CrochetsDesDomaines()
{
    static CrochetsDomaines crochets;
    return crochets;
}

void ActualiserDomaines(bool relire)
{
    EtatDomaines& e = EtatDesDomaines();
    // The order matters: the closed weeks feed the open ones computed next.
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    RetablirDomainesAlternances();
    const CrochetsDomaines& c = CrochetsDesDomaines();
    const std::optional<TypeDomaineHebdomadaire> imposees =
        c.SemainesImposeesParAffichage ? c.SemainesImposeesParAffichage() : std::nullopt;
    const uint32_t gardee = e.periode;
    // While the hooks below run, imposed weeks are replaced by the complete year. The end of the
    // function puts back the period chosen before and then imposes the weeks on the display and on
    // all ranks.
    if (imposees) {
        e.periode = IdentPeriodeAnneeComplete();
        e.courantes = TypeDomaineHebdomadaire::Toutes();
    }
    if (relire) {
        if (!(e.courantes == TypeDomaineHebdomadaire::Toutes())) {
            // A narrowed display takes its weeks again from its period, whose dates may have
            // changed. If that period no longer exists, the display falls back to the complete
            // year.
            if (PeriodeExiste(e.periode)) {
                e.courantes = DomaineSemainesPeriode(e.periode);
            } else {
                e.periode = IdentPeriodeAnneeComplete();
                e.courantes = TypeDomaineHebdomadaire::Toutes();
            }
        }
        if (c.ChangerDomaineAffichage)
            c.ChangerDomaineAffichage();
    } else if (c.MettreAJourChoixPeriodes) {
        c.MettreAJourChoixPeriodes();
    }
    if (imposees) {
        e.periode = gardee;
        e.courantes = *imposees;
        e.calendriers.fill(*imposees);
    }
}

// Compares the calendar of a resource with those of the groups, classes and parts already on the
// course. `laissee` is a resource of the same genre to leave out of the comparison, 0 for none. A
// course that cannot be found counts as compatible.
bool CalendrierCompatibleCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool verifierSemaines,
    const TypeDomaineHebdomadaire& semaines, uint32_t laissee)
{
    // Only groups, classes and parts have a calendar.
    if (NombreCalendriers() <= 1 || genre < 1 || genre > 3)
        return true;
    const uint32_t coursAvant = CrochetsDesCoursRessources().CoursCourant();
    // Puts the caller's current course back on every way out. The returned value is computed
    // before this destructor runs, so the final tests still work on `cours`.
    struct Retour {
        uint32_t cours;
        ~Retour()
        {
            if (cours != 0)
                CrochetsDesCoursRessources().ChercherCours(cours);
        }
    } retour{coursAvant};
    if (!CrochetsDesCoursRessources().ChercherCours(cours))
        return true;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    if (laissee != 0) {
        TypeDomaineHebdomadaire communes;
        SemainesCommunesRessourceDuCoursCourant(genre, laissee, annee, communes);
        // `laissee` is left out only if `semaines` covers all the weeks it shares with the course.
        // If some remain, it stays on the course for those and is compared like the others.
        communes = communes - DomaineSemainesCalendrier(semaines, CalendrierRessource(genre, laissee));
        if (!communes.EstVide())
            laissee = 0;
    }
    const uint32_t calendrier = CalendrierRessource(genre, ressource);
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, annee);
    bool compatible = true;
    for (uint8_t g : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        for (uint32_t i = 0; compatible && i < listes[g].Nombre; ++i) {
            const uint32_t autre = listes[g].Elements[i];
            if (g == genre && autre == laissee && laissee != 0)
                continue;
            compatible = CalendrierDeGenreRessource(g, autre) == calendrier;
        }
    }
    // The lists must be released before the returns below, for all genres and not only the three
    // compared.
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    if (!compatible || !verifierSemaines)
        return compatible;
    const TCours* c = TableCoursCourante();
    // A course whose potential weeks are the full set needs no week test; the equality of
    // calendars is enough.
    return c->DomainePotentiel == annee || SemainesCompatiblesCalendrier(calendrier);
}

void InscrireDomaines()
{
    VOK_UNITE_INSCRITE();
    auto& cours = CrochetsDesCours();
    // Computed at each call: the dates may change without telling.
    cours.SemainesAnneeScolaire = [] {
        CalculerSemainesAnneeScolaire();
        return EtatDesDomaines().annee;
    };
    cours.OuvrirSemainesCalendriers = [] {
        EtatDomaines& e = EtatDesDomaines();
        // Openings can nest, and only the outermost one saves. Saving again inside would replace
        // the kept weeks by the full sets already in place.
        if (e.ouvertures++ == 0)
            e.misDeCote = e.calendriers;
        e.calendriers.fill(TypeDomaineHebdomadaire::Toutes());
    };
    cours.RestaurerSemainesCalendriers = [] {
        EtatDomaines& e = EtatDesDomaines();
        // The last closing brings back the saved weeks, overwriting any computed in between; a
        // closing without an opening is ignored.
        if (e.ouvertures > 0 && --e.ouvertures == 0)
            e.calendriers = e.misDeCote;
    };
    cours.RafraichirPeriodeCourante = ActualiserDomaines;
    // A merge that took the source's calendar: their weeks again, and the displayed period read anew.
    CrochetsDeLaFusion().RecalculerCalendriers = [] { ActualiserDomaines(true); };
    CrochetsDeLAnneeScolaire().CalculerSemainesAnnee = CalculerSemainesAnneeScolaire;
    CrochetsDeLaBase().ApresCreation.push_back(InitialiserDomaines);
    // Only once the main base is read, a base of the older format too: a base read into another slot
    // leaves the main base's weeks alone.
    InscrireEtapeApresChargement(EtapeApresChargement::PeriodeCourante, [] {
        InitialiserDomaines();
        return false;
    });
    InscrireEtapeApresChargement(EtapeApresChargement::SemainesAnnee, [] {
        CalculerSemainesAnneeScolaire();
        return false;
    });
}
