/*
 * Decides whether a teacher, room, class, part or group can join the current course, and builds
 * the sorted list of resources a session may take from its father. The candidate list filters the
 * father's entries through the availability test, which refuses resources already linked, then
 * checks the annual occupancy, then what the sister sessions use. These routines work on the
 * current course, a shared cursor that their lookups move, so they keep its number and select it
 * again before reading it or returning. The marked-cell switch and the candidate list are also
 * shared state, kept between calls.
 */
#include "model/courses/WinRessourceLibre.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

using S = TypeDomaineHebdomadaire;

namespace {

bool FAvecCasesMarquees = true;

struct Occupation {
    uint32_t place = 0, duree = 0;
    uint8_t periode = 0;
};

// A course runs on side A unless in week B, on side B unless in week A.
bool SurCote(uint8_t periode, int32_t cote)
{
    return cote == 0 ? periode != PeriodeCours::SemaineB : periode != PeriodeCours::SemaineA;
}

// The links of the course to the resource active in the week, at most over the weeks.
uint32_t LiensMaxParSemaine(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines)
{
    // Each link has its own weeks, so the result is the busiest single week, not the number of
    // links: one link on weeks 1 to 10 and another on weeks 11 to 20 give 1, while two links
    // sharing week 5 give 2. Empty weeks give 0.
    std::vector<S> liens;
    for (uint32_t r : RelationsDuCours(cours))
        if (GenreRessourceDeRelation(r) == genre && RessourceDeRelation(r) == ressource) {
            S w;
            DomaineRelationDeRelation(r, w);
            liens.push_back(w);
        }
    uint32_t maximum = 0;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!semaines.Contient(semaine))
            continue;
        uint32_t n = 0;
        for (const S& w : liens)
            n += w.Contient(semaine) ? 1 : 0;
        maximum = std::max(maximum, n);
    }
    return maximum;
}

} // namespace

bool AvecCasesMarquees() { return FAvecCasesMarquees; }

// The former value is saved before the new one is set, so nested scopes unwind correctly.
TCasesMarquees::TCasesMarquees(bool avec) : FAvant(FAvecCasesMarquees) { FAvecCasesMarquees = avec; }
TCasesMarquees::~TCasesMarquees() { FAvecCasesMarquees = FAvant; }

bool OccurrenceRestante(uint8_t genre, uint32_t ressource)
{
    return LiensMaxParSemaine(CoursCourant(), genre, ressource, S::Toutes()) <
           NombreOccurrencesRessourceDeGenre(genre, ressource);
}

bool RessourceLibreSurPlaces(uint8_t genre, uint32_t ressource, uint8_t periode, uint32_t place, uint32_t duree,
                             const S& semaines, uint32_t ignore)
{
    const uint32_t cours = CoursCourant();
    const bool horsGrille = int64_t(place) >= int64_t(InfosBase().NombrePlacesParSemaine);
    const auto& caseAnnuelle = CrochetsDesRoutinesCours().CaseAnnuelleRessource;
    // Only the weeks that are both asked for and in the frequency are tested.
    const S w = semaines & SemainesDeFrequence(periode);
    std::vector<std::pair<uint8_t, uint32_t>> visitees;
    DrapeauxParcours drapeaux;
    drapeaux.groupeEntier = genre == 4;
    drapeaux.contenants = true;
    drapeaux.parent = true;
    drapeaux.contenus = genre == 1 || genre == 2;
    const bool existe = ParcourirRessourcesDeGenreAvecEleves(
                            genre, ressource,
                            [&](const TVisiteRessource& v) {
                                visitees.emplace_back(v.Genre, v.Ressource);
                                return false;
                            },
                            drapeaux, nullptr) ||
                        !visitees.empty();
    if (!existe)
        return false;
    // OccurrenceRestante counts the links of the current course, so that course must be selected
    // again after the walk.
    ChercherCours(cours);
    for (const auto& [g, r] : visitees) {
        const uint32_t n = std::max<uint32_t>(1, NombreOccurrencesRessourceDeGenre(g, r));
        // Off the grid there are no cells to look up; only a resource with several occurrences can
        // be refused, when the course's links already use them all.
        if (horsGrille) {
            if (n >= 2 && !OccurrenceRestante(g, r))
                return false;
            continue;
        }
        if (!caseAnnuelle)
            continue;
        for (uint32_t p = place; p < place + duree; ++p)
            for (int32_t semaine = 1; semaine <= 52; ++semaine) {
                if (!w.Contient(semaine))
                    continue;
                // A cell is full once its value reaches the occurrences: with n = 2, a value of 1
                // still leaves room and 2 refuses. One full cell in one week, for one visited
                // resource, refuses the whole request.
                const auto [valeur, marques] = caseAnnuelle(g, r, p, semaine, ignore);
                if ((valeur != 0 && valeur >= n) || (FAvecCasesMarquees && (marques & 0x60000000u) != 0))
                    return false;
            }
    }
    return true;
}

bool OccurrencesEpuiseesDansPere(uint8_t genre, uint32_t ressource, const S& semaines)
{
    const uint32_t cours = CoursCourant();
    const TCours* c = TableCoursCourante();
    if (!c || cours == 0 || c->Parente != ParenteCours::Fils)
        return false;
    // Copied now because the searches below select other courses.
    const Occupation seance{c->Place, c->Duree, c->Periode};
    const uint32_t pere = c->CoursPere;
    const uint32_t compte = LiensMaxParSemaine(pere, genre, ressource, semaines);
    // A father without the resource in these weeks has nothing to share out, which counts as
    // exhausted.
    if (compte == 0) {
        ChercherCours(cours);
        return true;
    }
    const uint32_t duree = DureeCours(pere);
    // Uses per place of the father, one row per week side. If the father holds the resource twice
    // and two weekly sons at place 0 use it once each, both sides reach 2 there and a third son at
    // place 0 is refused. A week A son adds to the first row only.
    std::vector<uint32_t> utilisees[2] = {std::vector<uint32_t>(duree, 0), std::vector<uint32_t>(duree, 0)};
    for (uint32_t f : ListerCoursFils(pere)) {
        if (!ChercherCours(f))
            continue;
        const Occupation o{TableCoursCourante()->Place, TableCoursCourante()->Duree, TableCoursCourante()->Periode};
        const uint32_t n = LiensMaxParSemaine(f, genre, ressource, S::Toutes());
        if (n == 0)
            continue;
        for (uint32_t p = o.place; p < o.place + o.duree && p < duree; ++p)
            for (int32_t cote = 0; cote < 2; ++cote)
                if (SurCote(o.periode, cote))
                    utilisees[cote][p] += n;
    }
    ChercherCours(cours);
    for (uint32_t p = seance.place; p < seance.place + seance.duree && p < duree; ++p) {
        const bool pleinA = utilisees[0][p] >= compte, pleinB = utilisees[1][p] >= compte;
        switch (seance.periode) {
        case PeriodeCours::SemaineA:
            if (pleinA)
                return true;
            break;
        case PeriodeCours::SemaineB:
            if (pleinB)
                return true;
            break;
        // This session needs both sides, so one full side is enough to refuse it.
        case PeriodeCours::SemaineAB:
            if (pleinA || pleinB)
                return true;
            break;
        default:
            if (pleinA && pleinB)
                return true;
        }
    }
    return false;
}

// The weeks given serve only the count of the father's occurrences; the occupancy test takes the
// weeks of the course itself.
bool RessourceDisponiblePourCours(uint8_t genre, uint32_t ressource, const S& semaines, bool ignorerLeCours)
{
    const uint32_t cours = CoursCourant();
    const TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return false;
    if (ChercherRelationRessourceDuCours(cours, genre, ressource)) {
        ChercherCours(cours);
        return false;
    }
    ChercherCours(cours);
    const uint32_t occurrences = NombreOccurrencesRessourceDeGenre(genre, ressource);
    // With a single occurrence, any sister session holding the resource rules it out; with
    // several, the count per place further down decides.
    if (occurrences <= 1 && SeanceSoeurAvecRessource(genre, ressource))
        return false;
    ChercherCours(cours);
    c = TableCoursCourante();
    const TCours lu = *c;
    uint32_t place = lu.Place;
    // A son's place is relative to its father: a father at 40 and a son at 2 give 42 on the grid.
    if (lu.Parente == ParenteCours::Fils)
        place += PlaceCours(lu.CoursPere);
    TCasesMarquees sansMarques(false);
    bool libre = true;
    // A course not yet placed skips the occupancy test, but the father's count still applies.
    if (CoursEstPlace(lu)) {
        ChercherCours(cours);
        const uint8_t genreSemaines = GenreAlternanceDeFrequence(lu.Periode);
        const TypeInfosBase& infos = InfosBase();
        const S w = SemainesCoursCourant() &
                    (genreSemaines == 1 ? infos.SemainesQ1 : genreSemaines == 2 ? infos.SemainesQ2 : S::Toutes());
        libre = RessourceLibreSurPlaces(genre, ressource, lu.Periode, place, lu.Duree, w, ignorerLeCours ? cours : 0);
    }
    ChercherCours(cours);
    if (libre && occurrences > 1 && OccurrencesEpuiseesDansPere(genre, ressource, semaines))
        libre = false;
    ChercherCours(cours);
    return libre;
}

namespace {
// Kept until the next preparation; a reference obtained from RessourcesCandidates sees its content
// change then.
uint8_t FGenreCandidats = 0;
std::vector<uint32_t> FRessourcesCandidates;
} // namespace

void PreparerCandidatsSeance(uint8_t rubrique, const ContexteCours& pere, uint32_t seance)
{
    FRessourcesCandidates.clear();
    FGenreCandidats = rubrique == GenreNoeud::Groupe    ? GenreRessource::Groupe
                      : rubrique == GenreNoeud::Classe  ? GenreRessource::Classe
                      : rubrique == GenreNoeud::Partie  ? GenreRessource::Partie
                      : rubrique >= GenreNoeud::Salle   ? GenreRessource::Salle
                                                        : GenreRessource::Professeur;
    const uint32_t courant = CoursCourant();
    for (const TNoeudContexte* n = pere.Noeuds; n != nullptr; n = n->Suivant) {
        // The session is selected again for each entry, since the availability test works on the
        // current course.
        if (n->Genre != rubrique || n->Ressource == 0 || !ChercherCours(seance))
            continue;
        if (!RessourceDisponiblePourCours(FGenreCandidats, n->Ressource, TypeDomaineHebdomadaire::Toutes(), false))
            continue;
        // Insertion at the lower bound keeps the list sorted and without duplicates: entries 7, 3,
        // 7 give 3, 7.
        const auto ou = std::lower_bound(FRessourcesCandidates.begin(), FRessourcesCandidates.end(), n->Ressource);
        if (ou == FRessourcesCandidates.end() || *ou != n->Ressource)
            FRessourcesCandidates.insert(ou, n->Ressource);
    }
    ChercherCours(courant);
}

uint8_t GenreCandidats() { return FGenreCandidats; }
const std::vector<uint32_t>& RessourcesCandidates() { return FRessourcesCandidates; }
void LibererCandidatsSeance() { FRessourcesCandidates.clear(); }
