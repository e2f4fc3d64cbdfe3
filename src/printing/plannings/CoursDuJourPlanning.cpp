/*
 * Builds the grouped intervals that one day of the printed resource shows, and derives from
 * courses a block's colour and the span of hours used. BatirIntervallesDuJour walks the printed
 * resource and its related ones, passes each placed course through the optional absences hook and
 * then CoursDansLaPeriode, and groups the intervals left. PlageHorairesUtilisee runs that whole
 * build again to measure the day. The printed resource comes from TEtatPlanning and the slots and
 * days from InfosBase(), so both must be filled before a call.
 */
#include "printing/plannings/CoursDuJourPlanning.h"
#include "model/courses/LectureCours.h"

#include "model/calendar/Periodes.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/RessourcesPlanning.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <algorithm>

namespace cours_du_jour_planning {

using SemainesJourPlanning = TypeDomaineHebdomadaire;

constexpr uint32_t CouleurSansSite = 0xC0C0C0; // silver

bool SemainesContiennent(const SemainesJourPlanning& grand, const SemainesJourPlanning& petit)
{
    // With nothing in `petit` the difference is empty too, so a period entry without weeks counts
    // as contained.
    return (petit - grand).EstVide();
}

bool SemainesSeRencontrent(const SemainesJourPlanning& a, const SemainesJourPlanning& b)
{
    return !(a & b).EstVide();
}

bool CalendrierPermet(const TCours& c, uint32_t periode)
{
    // Without a calendar only period 0 is refused.
    return c.Calendrier == 0 ? periode != 0 : PeriodeDansCalendrier(periode, c.Calendrier);
}

// One grid per period: the entry printed must exist, the resource take the course over it, the course's
// calendar allow its period and its possible weeks meet it.
bool TestParPeriode(const TCours& c, uint32_t numero, const TEtatPlanning& etat, const TPeriodePlanning& p)
{
    // Stricter than CoursDansLaPeriode, which falls back on the last entry: here an entry past the
    // end refuses the course.
    if (!p.Periodes || p.Entree >= p.Periodes->size())
        return false;
    const TEntreePeriode& e = (*p.Periodes)[p.Entree];
    return PeriodeExiste(e.Periode) &&
           ParticipeAuCoursSurPeriode(uint8_t(etat.GenreImprime), etat.RessourceImprimee, numero, etat.GenreImprime,
                                      e.Semaines) &&
           CalendrierPermet(c, e.Periode) && SemainesSeRencontrent(e.Semaines, c.DomainePotentiel);
}

// The weeks the printed resource's relation shares with the placed weeks, when it takes the course over E.
bool SemainesCommunesDifferent(const TCours& c, uint32_t numero, const TEtatPlanning& etat, const SemainesJourPlanning& semainesE,
                               const SemainesJourPlanning& attendues)
{
    const uint8_t genre = uint8_t(etat.GenreImprime);
    // A resource that does not take the course over E counts as no difference, so
    // CoursDansLaPeriode does not reject the course for it.
    if (!ParticipeAuCoursSurPeriode(genre, etat.RessourceImprimee, numero, etat.GenreImprime, semainesE))
        return false;
    SemainesJourPlanning communes;
    SemainesCommunesRessourceDuCours(genre, etat.RessourceImprimee, numero, communes, c.DomaineCours);
    return !(communes == attendues);
}

} // namespace cours_du_jour_planning

using namespace cours_du_jour_planning;

CrochetsCoursDuJourPlanning& CrochetsDuCoursDuJourPlanning()
{
    static CrochetsCoursDuJourPlanning crochets;
    return crochets;
}

bool CoursDansLaPeriode(const TCours& c, uint32_t numero, const TEtatPlanning& etat, const TPeriodePlanning& p)
{
    const size_t n = p.Periodes ? p.Periodes->size() : 0;
    if (n == 0)
        return true;
    // An entry past the end reads the last one: with 3 entries, Entree 5 gives index 2. The empty
    // table has already returned, so n - 1 cannot wrap.
    const TEntreePeriode& e = (*p.Periodes)[std::min(p.Entree, n - 1)];
    // With a single entry the course must be possible in all of its weeks; the next test, for
    // several entries under a partial window, settles for one shared week.
    if (n < 2)
        return SemainesContiennent(c.DomainePotentiel, e.Semaines);
    if (!EstDomaineAnneeComplete(p.SemainesFenetre))
        return CalendrierPermet(c, e.Periode) && SemainesSeRencontrent(e.Semaines, c.DomainePotentiel);
    // Without the annual restriction, the entry printed matters only when each period has its own
    // planning; otherwise the course is kept.
    if (!etat.SeulsCoursAnnuels)
        return !etat.UnPlanningParPeriode || TestParPeriode(c, numero, etat, p);
    const TEntreePeriode& premiere = p.Periodes->front();
    // A course with Periode 2 must be placed on exactly the year's weeks, and the resource must
    // share all of them; one week less on either side rejects it.
    if (c.Periode == 2) {
        const SemainesJourPlanning h = InfosBase().SemainesAnnee;
        return c.DomaineCours == h && !SemainesCommunesDifferent(c, numero, etat, premiere.Semaines, h);
    }
    // Starts at 1 because the first entry is compared separately, through the resource's shared
    // weeks.
    for (size_t i = 1; i < n; ++i)
        if (!SemainesContiennent(c.DomainePotentiel, (*p.Periodes)[i].Semaines))
            return false;
    // Periode 2 has returned above, so 0 selects the Q1 weeks and whatever else remains the Q2
    // weeks.
    const SemainesJourPlanning q = c.Periode == 0 ? InfosBase().SemainesQ1 : InfosBase().SemainesQ2;
    return !SemainesCommunesDifferent(c, numero, etat, premiere.Semaines, q);
}

std::vector<TGroupePlanning> BatirIntervallesDuJour(int32_t jour, const TEtatPlanning& etat,
                                                    const TPeriodePlanning& periode)
{
    const TypeInfosBase& infos = InfosBase();
    // Negative counts are raised to 0 before the conversion; -1 would otherwise become 4294967295
    // slots.
    const uint32_t placesParJour = uint32_t(std::max<int32_t>(infos.NombrePlacesParJour, 0));
    const uint32_t placesParSemaine = placesParJour * uint32_t(std::max<int32_t>(infos.NombreJours, 0));
    const uint8_t genre = uint8_t(etat.GenreImprime);
    const auto& absences = CrochetsDuCoursDuJourPlanning().CoursGardeParAbsences;

    std::vector<TIntervallePlanning> intervalles;
    auto cours = [&](const TCoursEnPlace& v) -> int32_t {
        // An unset hook filters nothing. When set, it runs before the period test.
        if (absences && !absences(v.Cours, genre, etat.RessourceImprimee))
            return 0;
        if (!CoursDansLaPeriode(*v.C, v.Cours, etat, periode))
            return 0;
        if (auto i = IntervalleDuCours(*v.C, v.Cours, jour, etat, placesParJour))
            intervalles.push_back(*i);
        return 0;
    };
    DrapeauxParcours apparentees;
    // A class or a room also collects the courses of what it contains, a part those of its
    // containers and its parent. Other genres leave these three flags at their defaults.
    apparentees.contenus = genre == GenreRessource::Classe || genre == GenreRessource::Salle;
    apparentees.contenants = genre == GenreRessource::Partie;
    apparentees.parent = genre == GenreRessource::Partie;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, etat.RessourceImprimee,
        [&](const TVisiteRessource& r) {
            ParcourirCoursDeRessourceEnPlace(r.Genre, r.Ressource, TousStatutsCours, TypeDomaineHebdomadaire::Toutes(),
                                             DrapeauxRelations{true, false, false}, cours);
            return false;
        },
        apparentees, nullptr);
    // The same course reached through two related resources gives one interval.
    std::sort(intervalles.begin(), intervalles.end(),
              [](const auto& a, const auto& b) { return a.Place != b.Place ? a.Place < b.Place : a.Cours < b.Cours; });
    // std::unique drops neighbours only, so it depends on the sort by place and then course. One
    // course at two different places keeps both intervals.
    intervalles.erase(std::unique(intervalles.begin(), intervalles.end(),
                                  [](const auto& a, const auto& b) { return a.Place == b.Place && a.Cours == b.Cours; }),
                      intervalles.end());
    std::vector<TGroupePlanning> groupes = RegrouperIntervalles(std::move(intervalles), placesParSemaine);
    MarquerFinsDeGroupes(groupes, HorairesDiscontinus(etat), placesParJour);
    return groupes;
}

uint32_t CouleurDuBloc(uint32_t cours, uint32_t couleurMatiere, bool parSite, const TypeDomaineHebdomadaire& semaines)
{
    if (InfosBase().ParametresSites.ModeSites == 0 || !parSite)
        return couleurMatiere;
    const uint32_t site = SiteDeCours(cours, semaines);
    // Site 0 means that no site was found, hence the neutral colour.
    return site != 0 ? uint32_t(CouleurDuSite(site)) : CouleurSansSite;
}

void PlageHorairesUtilisee(int32_t& premiere, int32_t& fin, int32_t jour, const TEtatPlanning& etat,
                           const TPeriodePlanning& periode)
{
    const int32_t places = InfosBase().NombrePlacesParJour;
    if (places <= 0)
        return;
    // A group starts with its first interval and ends with the last to end.
    for (const TGroupePlanning& g : BatirIntervallesDuJour(jour, etat, periode)) {
        // Debut counts slots from the start of the week. With 10 slots a day, day 2 and Debut 23
        // give 3; a Longueur of 4 then brings `fin` to 7, one past the last slot taken.
        const int32_t debut = int32_t(g.Debut) - jour * places;
        // The bounds only ever widen, so a day without groups leaves the caller's values alone,
        // and successive days can accumulate in the same two variables.
        premiere = std::min(premiere, debut);
        fin = std::max(fin, debut + int32_t(g.Longueur));
    }
}
