/*
 * Finds out why a course cannot be placed, or narrows its weeks to those worth trying. The course
 * entry point runs the week analysis once, or period by period for a splittable course, and writes
 * the resulting reason into the course record. The week analysis runs an ordered list of tests
 * that share one context and stops at the first that returns a non-zero reason. The first test may
 * shrink the weeks that the later ones see. The tests read the course table at its current
 * position and may move it, so the course is read again before each of them. Their work lists live
 * in the placement context and are refilled, not rebuilt, from one call to the next.
 */
#include "placement/solver/AnalyseEchecs.h"
#include "placement/solver/ContextePlacement.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/containers/TableauDomaine.h"
#include "framework/time/Temps.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/FilsQuinzaine.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/TauxOccupation.h"
#include "model/records/VuesDisponibilites.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinDefViolations.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinGestionViolation.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

using S = TypeDomaineHebdomadaire;
namespace R = RaisonEchecCours;

// Bit set read by two tests: the occupancy rate test looks up the bit of the resource's kind, and
// the free range test the teachers' bit, to decide how hard unavailability counts.
uint8_t OptionsComptageOccupation() { return InfosBase().OptionGeneral2; }

namespace {

// Size of the fixed per-day arrays. The number of days from the settings is clamped to it before
// the tests run, and loops over days rely on that bound.
constexpr uint32_t JoursMax = 7;
// Starting value for searches of a minimum, and the cap that stands for no limit on the lunch
// places.
constexpr int32_t Infini = std::numeric_limits<int32_t>::max();
using TParSemaine = std::array<int32_t, 52>;
using TParJour = std::array<TParSemaine, JoursMax>;

// The resource has the subject at the place of the week, in the week. One record per key: two courses
// of the same subject at one place count once.
struct TOccupationMatiere {
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Matiere;
    uint8_t Semaine;
    uint32_t Place;
    // The order of the key matters: kind, resource and subject come first, so all records of one
    // resource and subject lie side by side once sorted and can be read as one range from a lower
    // bound.
    auto Cle() const { return std::tie(Genre, Ressource, Matiere, Semaine, Place); }
    friend bool operator<(const TOccupationMatiere& a, const TOccupationMatiere& b) { return a.Cle() < b.Cle(); }
    friend bool operator==(const TOccupationMatiere& a, const TOccupationMatiere& b) { return a.Cle() == b.Cle(); }
};

struct TRessourceCours {
    uint8_t Genre;
    uint32_t Ressource;
    S Semaines; // the relation's weeks within the analysed ones
};

// What the analysis works in, kept from one call to the next so that a warm analysis allocates
// nothing: the subject occupation table is a sorted array (only its key order is ever read), the
// per-day counters are fixed arrays, the availability arrays and lists are emptied, not freed.
struct TEspaceAnalyse {
    // Sorted and without duplicates only once RemplirOccupationMatieres has ended; the lower bound
    // search in AjouterOccupations depends on it.
    std::vector<TOccupationMatiere> Occupations;
    std::vector<TRessourceCours> RessourcesCours;
    // Resources of the course plus those linked to them, as (kind, resource) pairs, made unique
    // before their courses are walked.
    std::vector<std::pair<uint8_t, uint32_t>> Liees;
    std::vector<uint32_t> Matieres;
    std::vector<uint32_t> MatieresCours;
    TRechercheMatieres RechercheMatieres; // the family of the resource walked, read once per resource
    std::vector<uint32_t> Professeurs;
    std::vector<uint32_t> PartiesLiees;
    std::vector<uint32_t> Fils; // of the father analysed
    // Memo of ClasseDePartie, emptied at the start of each week analysis so that a changed part is
    // not answered from an earlier run.
    std::vector<std::pair<uint32_t, uint32_t>> ClassesDesParties; // part, its class
    // The availability by day of a course and of its class, and the work array by place behind them.
    TTableauDomaine ParPlace, JoursCours, JoursClasse;
    // Compteurs holds the final count per day and week, Parties the largest count among the parts
    // of a class, and Partie the count of the single part being examined. All three are reset by
    // CompterMatiere before use.
    TParJour Compteurs{};
    TParJour Parties{};
    TParJour Partie{};
    // For each day, the weeks in which both the course and its class can have a start; filled by
    // TesterMatieresCours and read by ChargeEnEchec.
    std::array<S, JoursMax> Disponibles{};
    // Holds a value only during one week analysis, since it is built for that course and those
    // weeks; the exit guard of AnalyserEchecSemaines resets it.
    std::optional<TRecherchePlace> Recherche;
    // Yearly occupation of one teacher, kept between calls and rebuilt only when the number of
    // places in the week changes. It is emptied and refilled for each teacher.
    std::unique_ptr<TVokAnnuelRessource> Annuel;
};

// The work space belongs to the placement context, so two analyses on the same context share it
// and must not be nested.
TEspaceAnalyse& EspaceDe(TContextePlacement& contexte) { return contexte.EspaceAnalyse.Obtenir<TEspaceAnalyse>(); }

// What one week analysis hands to its tests. Fiche is a copy of the course record, so it stays
// valid when a test moves the course table, while Semaines can be narrowed by the closed domain
// test.
struct TContexteAnalyse {
    TContextePlacement* Placement = nullptr;
    TEspaceAnalyse* Espace = nullptr;
    uint32_t Cours = 0;
    TCours Fiche{};
    uint8_t Periode = 0;
    S Semaines{};
    uint8_t Raison = 0;
    TRecherchePlace* Recherche = nullptr;
    // True when no relaxation is in force: maxima and guarantees then apply in full, and the test
    // on breaks is run.
    bool SansAssouplissement = true;
    uint32_t PlacesParJour = 0;
    uint32_t NombreJours = 0;
};

// Both the violation handling and the set of relaxations must exist and be active; either one
// missing means the constraints are applied strictly.
bool AssouplissementsEnVigueur(const TContextePlacement& contexte)
{
    const auto& gestion = contexte.GestionViolations;
    const auto& jeu = contexte.Assouplissements;
    return gestion && gestion->Actif() && jeu && jeu->Actif;
}

// A positive value lowered without going below 0.
void Reduire(int32_t& v, int32_t montant)
{
    // A value that is already zero or negative is left as it is.
    if (v > 0)
        v = std::max(v - montant, 0);
}

// ---- Test 1: closed domain -----------------------------------------------------------------------------

uint8_t TesterDomaineClos(TContexteAnalyse& x)
{
    // With no potential week among the analysed ones this test gives no verdict and leaves the
    // weeks unchanged.
    const S d = x.Fiche.DomainePotentiel & x.Semaines;
    if (d.EstVide())
        return 0;
    const S closes = SemainesClotureesDesCalendriers(int32_t(RangCalendrierCoursCourant()));
    // A splittable course fails only when all its weeks are closed, any other as soon as one is.
    // With weeks 10 to 13 and week 13 closed, the splittable course goes on with 10 to 12, while
    // the other is refused.
    if (x.Fiche.Fractionnable ? (d - closes).EstVide() : !(d & closes).EstVide())
        return R::DomaineCloture;
    // The later tests work on these weeks, and they are also what the caller receives when no test
    // fails.
    x.Semaines = d - closes;
    return 0;
}

// ---- Test 3: occupancy rate ----------------------------------------------------------------------------

uint8_t TesterTauxOccupation(const TContexteAnalyse& x)
{
    // One pointer captured: handing the routine to the walk allocates nothing.
    struct TTaux {
        // A reference is enough here because the object lives on the stack for the whole walk.
        const TContexteAnalyse& X;
        uint8_t Options;
        uint8_t Raison;
    } taux{x, OptionsComptageOccupation(), 0};
    ParcourirRelationsDuCours(
        x.Cours,
        [t = &taux]() -> int32_t {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            // Only the weeks in which the resource really takes part in the course are measured; a
            // relation outside the analysed weeks cannot cause a failure.
            const S communes = r->DomaineRelation & t->X.Semaines;
            if (communes.EstVide())
                return 0;
            const uint8_t genre = r->GenreRessource;
            const uint32_t ressource = r->Ressource;
            // Each kind has its own bit in the options; whatever is neither a teacher nor a room
            // follows the bit of the classes.
            const uint8_t bit = genre == GenreRessource::Professeur ? ComptageOccupation::Professeurs
                                : genre == GenreRessource::Salle    ? ComptageOccupation::Salles
                                                                    : ComptageOccupation::Classes;
            const uint32_t drapeaux = DrapeauxTaux::CoursPlacesSeuls | DrapeauxTaux::RendrePlacesDesCours |
                                      ((t->Options & bit) ? DrapeauxTaux::IndisponibilitesDuresSeules : 0);
            // A resource below 100 percent still has room in the weeks shared with the course; at
            // 100 or more it alone is enough to refuse the course.
            if (TauxOccupationRessource(genre, ressource, drapeaux, communes) < 100)
                return 0;
            t->Raison = R::PasDePlace;
            return 1;
        },
        x.Semaines);
    return taux.Raison;
}

// ---- Tests 4, 6 and 8: range search --------------------------------------------------------------------

namespace ModePlage {
constexpr int Taille = 0, Interclasse = 1, DemiPension = 2;
}

// Looks through the days and places for one start that the range search does not exclude and that
// respects the breaks of the mode. The first one found returns 0, so a reason is given only after
// the whole week has been tried in vain.
uint8_t ChercherPlage(const TContexteAnalyse& x, int mode)
{
    // A father is examined for the size of the range only; the two modes that deal with breaks
    // return without a reason for it.
    if (mode != ModePlage::Taille && x.Fiche.Parente == ParenteCours::Pere)
        return 0;
    const TypeInfosBase& infos = InfosBase();
    std::array<uint32_t, 2> coupures{};
    uint32_t nombre = 0;
    if (mode == ModePlage::Interclasse) {
        // Keeps the two breaks in ascending order whatever order they are set in: 14 followed by 6
        // is stored as 6, 14. The array holds two entries, and the calls below insert at most two.
        auto inserer = [&](uint32_t b) {
            if (nombre == 1 && coupures[0] > b) {
                coupures[1] = coupures[0];
                coupures[0] = b;
            } else {
                coupures[nombre] = b;
            }
            ++nombre;
        };
        if (infos.RecreationMatin)
            inserer(infos.PlaceRecreationMatin);
        if (infos.RecreationApresMidi)
            inserer(infos.PlaceRecreationApresMidi);
    }
    const S tous = x.Semaines & infos.SemainesAnnee;
    const S semainesA = x.Semaines & infos.SemainesQ1;
    const S semainesB = x.Semaines & infos.SemainesQ2;
    // A course of weeks A and B needs its start free over all its weeks at once; for the others, a
    // start free in either half of the fortnight is enough.
    const bool ab = x.Periode == PeriodeCours::SemaineAB;
    const uint32_t duree = x.Fiche.Duree;
    // A half of the fortnight without a week of the course offers it no start.
    auto bloquee = [&](const S& semaines, uint32_t jour, uint32_t p) {
        return semaines.EstVide() || x.Recherche->EstExclue(semaines, jour, p);
    };
    // A break at place b is crossed when the course starts before b and ends after it. With a
    // duration of 4 and a break at 6, a start at 4 crosses it (4 to 8), while 2 (ends at 6) and 6
    // do not. With no break recorded, every start passes.
    auto respecteCoupures = [&](uint32_t p) {
        for (uint32_t i = 0; i < nombre; ++i)
            if (p < coupures[i] && p + duree > coupures[i])
                return false;
        return true;
    };

    for (uint32_t jour = 0; jour < x.NombreJours; ++jour) {
        bool demiPension = false;
        uint32_t premier = 0, dernier = 0;
        if (mode == ModePlage::DemiPension) {
            nombre = 0;
            if (infos.JoursDemiPension[jour]) {
                premier = infos.MiJournee.DebutMiJournee;
                // The values are unsigned, so the test for zero keeps the subtraction from
                // wrapping to a huge place.
                dernier = infos.MiJournee.DebutApresMidi > 0 ? infos.MiJournee.DebutApresMidi - 1 : 0;
                coupures = {premier, dernier};
                nombre = 2;
                demiPension = true;
            }
        }
        for (uint32_t p = 0; p < x.PlacesParJour; ++p) {
            const bool libre =
                ab ? !bloquee(tous, jour, p) : !bloquee(semainesA, jour, p) || !bloquee(semainesB, jour, p);
            if (!libre || (mode == ModePlage::Interclasse && !respecteCoupures(p)))
                continue;
            if (demiPension && !(p > premier || p + duree < dernier))
                continue;
            return 0;
        }
    }
    if (!ab || x.Fiche.Parente == ParenteCours::Pere)
        for (uint32_t jour = 0; jour < x.NombreJours; ++jour)
            for (uint32_t p = 0; p < x.PlacesParJour; ++p)
                if (!bloquee(semainesB, jour, p) && respecteCoupures(p))
                    return 0;
    return mode == ModePlage::Taille ? R::PlageTropPetite
           : mode == ModePlage::Interclasse ? R::PlageAvecInterclasse
                                            : R::PlageAvecDP;
}

// ---- Test 5: subjects ----------------------------------------------------------------------------------

// The subjects that each class or part of the course, and each resource linked to it, has at every place
// and week of the analysed ones.
void RemplirOccupationMatieres(const TContexteAnalyse& x, uint32_t cours)
{
    // Starts from empty lists and ends with a sorted, duplicate-free table. It runs in three
    // steps: the classes and parts of the course, the resources linked to them, then the placed
    // courses of each of these.
    TEspaceAnalyse& e = *x.Espace;
    e.Occupations.clear();
    e.RessourcesCours.clear();
    e.Liees.clear();
    ParcourirRelationsDuCours(
        cours,
        [&]() -> int32_t {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            const S communes = r->DomaineRelation & x.Semaines;
            if ((r->GenreRessource == GenreRessource::Classe || r->GenreRessource == GenreRessource::Partie) &&
                !communes.EstVide())
                e.RessourcesCours.push_back({r->GenreRessource, r->Ressource, communes});
            return 0;
        },
        x.Semaines);
    // The walk runs over the course's own resources while the linked ones are added to another
    // list, so the list being read never grows under the loop.
    for (const TRessourceCours& r : e.RessourcesCours) {
        e.Liees.emplace_back(r.Genre, r.Ressource);
        DrapeauxParcours drapeaux;
        drapeaux.contenants = drapeaux.parent = drapeaux.contenus = true;
        ParcourirRessourcesDeGenreAvecEleves(
            r.Genre, r.Ressource,
            [&](const TVisiteRessource& v) {
                e.Liees.emplace_back(v.Genre, v.Ressource);
                return false;
            },
            drapeaux, nullptr);
    }
    // One resource can be reached by several paths, such as two parts of the same class; without
    // this its courses would be walked once for each path.
    std::sort(e.Liees.begin(), e.Liees.end());
    e.Liees.erase(std::unique(e.Liees.begin(), e.Liees.end()), e.Liees.end());

    // One pointer captured: handing the routine to each resource's walk allocates nothing.
    struct TVisite {
        const TContexteAnalyse* X;
        TEspaceAnalyse* E;
        uint8_t G;
        uint32_t R;
        uint32_t NonPlace;
    } visite{&x, &e, 0, 0, NONPLACE()};
    for (const auto& [genre, ressource] : e.Liees) {
        visite.G = genre;
        visite.R = ressource;
        // Prepared once per resource and then used for every course of its walk, so it has to
        // match the resource set just above.
        PreparerRechercheMatieres(genre, ressource, e.RechercheMatieres);
        ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, x.Semaines, {}, [v = &visite]() -> int32_t {
            const TCours* c = TableCoursCourante();
            // Fathers and unplaced courses hold no place that could count against the subject.
            if (c->Parente == ParenteCours::Pere || !CoursEstPlace(*c))
                return 0;
            // A week counts only if it belongs to the resource's relation, to the analysed weeks
            // and to the course's own domain.
            const S semaines = RelationCoursRessourceCourante()->DomaineRelation & v->X->Semaines & c->DomaineCours;
            const uint32_t place = PlaceCoursCourant();
            const uint32_t duree = c->Duree;
            if (semaines.EstVide() || place >= v->NonPlace)
                return 0;
            TEspaceAnalyse& e = *v->E;
            e.Matieres.clear();
            MatieresDeRessourceDansCoursCourant(e.RechercheMatieres, false, e.Matieres, semaines);
            const uint64_t mot = MotSemaines(semaines);
            for (uint32_t matiere : e.Matieres)
                for (uint32_t k = 0; k < duree; ++k)
                    PourChaqueSemaine(mot, [&](int32_t w) {
                        e.Occupations.push_back({v->G, v->R, matiere, uint8_t(w), place + k});
                    });
            return 0;
        });
    }
    // Sorting brings equal keys together for the removal of duplicates and makes the table fit for
    // the lower bound search. Nothing may be added after this without sorting again.
    std::sort(e.Occupations.begin(), e.Occupations.end());
    e.Occupations.erase(std::unique(e.Occupations.begin(), e.Occupations.end()), e.Occupations.end());
}

// The records of (genre, resource, subject) counted per day and week into the counters.
void AjouterOccupations(const TEspaceAnalyse& e, uint8_t genre, uint32_t ressource, uint32_t matiere,
                        uint32_t placesParJour, TParJour& compteurs)
{
    const auto& occupations = e.Occupations;
    const auto cle = [](const TOccupationMatiere& o) { return std::tie(o.Genre, o.Ressource, o.Matiere); };
    // Week 0 and place 0 are not above those of any record with the same kind, resource and
    // subject, so the lower bound falls on the first of them.
    const TOccupationMatiere bas{genre, ressource, matiere, 0, 0};
    auto it = std::lower_bound(occupations.begin(), occupations.end(), bas);
    for (; it != occupations.end() && cle(*it) == cle(bas); ++it) {
        // The place counts from the start of the week: with 10 places a day, place 25 belongs to
        // day 2, counted from 0. The zero test avoids a division by zero.
        const uint32_t jour = placesParJour ? it->Place / placesParJour : 0;
        if (jour < JoursMax && it->Semaine >= 1 && it->Semaine <= 52)
            ++compteurs[jour][size_t(it->Semaine - 1)];
    }
}

// A linear search in a list that grows with each new part met in the analysis; the class is looked
// up in the tables only the first time.
uint32_t ClasseDePartieMemorisee(TEspaceAnalyse& e, uint32_t partie)
{
    auto& classes = e.ClassesDesParties;
    for (const auto& [p, c] : classes)
        if (p == partie)
            return c;
    const uint32_t classe = ClasseDePartie(partie);
    classes.emplace_back(partie, classe);
    return classe;
}

// The per-day counters of the subject for a class (its own places plus, per day and week, the largest
// count among its parts) or for a part (its own, those of its linked parts and those of its class).
void CompterMatiere(TEspaceAnalyse& e, const TRessourceCours& r, uint32_t classe, uint32_t matiere,
                    const std::vector<uint32_t>& liees, uint32_t placesParJour)
{
    for (auto& jour : e.Compteurs)
        jour.fill(0);
    AjouterOccupations(e, r.Genre, r.Ressource, matiere, placesParJour, e.Compteurs);
    // A part is busy with its own places, those of the parts linked to it and those of its whole
    // class, so the three are added up.
    if (r.Genre == GenreRessource::Partie) {
        for (uint32_t partie : liees)
            AjouterOccupations(e, GenreRessource::Partie, partie, matiere, placesParJour, e.Compteurs);
        AjouterOccupations(e, GenreRessource::Classe, classe, matiere, placesParJour, e.Compteurs);
        return;
    }
    for (auto& jour : e.Parties)
        jour.fill(0);
    uint32_t precedente = 0;
    // Sorting puts the records of one part next to each other, so comparing with the previous
    // resource is enough to handle each part once.
    for (const TOccupationMatiere& o : e.Occupations) {
        if (o.Genre != GenreRessource::Partie || o.Ressource == precedente)
            continue;
        precedente = o.Ressource;
        if (ClasseDePartieMemorisee(e, o.Ressource) != classe)
            continue;
        for (auto& jour : e.Partie)
            jour.fill(0);
        AjouterOccupations(e, GenreRessource::Partie, o.Ressource, matiere, placesParJour, e.Partie);
        // The maximum is taken, not the sum, because different parts may have the subject in
        // parallel. With 2 places for the whole class and parts at 1 and 3 on the same day, the
        // day counts 2 + 3 = 5.
        for (uint32_t j = 0; j < JoursMax; ++j)
            for (size_t w = 0; w < 52; ++w)
                e.Parties[j][w] = std::max(e.Parties[j][w], e.Partie[j][w]);
    }
    for (uint32_t j = 0; j < JoursMax; ++j)
        for (size_t w = 0; w < 52; ++w)
            e.Compteurs[j][w] += e.Parties[j][w];
}

// The most places of the subject a day for the class: the day maximum, or twice the half-day maximum
// when that is smaller; 0 without either. A relaxation of the subject maxima widens it.
int32_t MaximumJournalier(const TContexteAnalyse& x, uint32_t classe, uint32_t matiere, const S& semaines)
{
    TContrainteMatiereClasse* h = HandleContraintesMatieres();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    int32_t maximum = 0;
    // A successful search leaves the constraint found as the current record of h, so MaxHeures
    // must be read before the next search.
    if (ChercherContrainteMatiere(classe, matiere, matiere, TypeContrainteMatiere::MaxHeuresJour))
        maximum = int32_t(h->MaxHeures);
    if (ChercherContrainteMatiere(classe, matiere, matiere, TypeContrainteMatiere::MaxHeuresDemiJour)) {
        const uint32_t valeur = h->MaxHeures;
        // The value is capped before doubling so that it cannot overflow. A half-day maximum of 2
        // gives 4 a day, which replaces a day maximum of 6 but not one of 3.
        const int32_t demi = int32_t(std::min<uint32_t>(valeur, Infini / 2)) * 2;
        if (demi > 0 && (maximum == 0 || demi < maximum))
            maximum = demi;
    }
    // Zero means that there is no maximum, so the tolerance is added only to an existing one;
    // otherwise a relaxation would create a limit.
    if (maximum > 0 && !x.SansAssouplissement)
        if (const auto& jeu = x.Placement->Assouplissements) {
            const auto* a = dynamic_cast<const TAssouplissementMatieres*>(
                jeu->Chercher(DiagMaximumHoraireMatiereJourneeAB, GenreRessource::Classe, semaines));
            if (a && a->Actif() && a->EstMatiereAssouplie(GenreRessource::Classe, classe, matiere))
                maximum += a->Tolerance();
        }
    return maximum;
}

// With a maximum, whether the subject leaves too few places a day for the course; without one, whether
// it leaves no day free of the subject. A course of weeks A and B fails at its first failing week, any
// other only when every week fails.
bool ChargeEnEchec(const TEspaceAnalyse& e, uint8_t periode, uint32_t duree, int32_t maximum, const S& semaines,
                   uint32_t nombreJours)
{
    // Two tallies per week, at index w - 1: the places still allowed, added up over the days, and
    // the number of days without the subject. The first decides when there is a maximum, the
    // second when there is none.
    TParSemaine capacite{}, joursLibres{};
    const bool ab = periode == PeriodeCours::SemaineAB;
    for (uint32_t jour = 0; jour < nombreJours && jour < JoursMax; ++jour) {
        const S disponibles = e.Disponibles[jour] & semaines;
        // A day on which neither week can be used brings no capacity and no free day.
        if (disponibles.EstVide())
            continue;
        const uint64_t mot = MotSemaines(disponibles);
        // For each usable day the maximum is added, then the places already taken are removed.
        // With a maximum of 4 and two days holding 3 and 4 places, the capacity goes 4, 1, 5, 1,
        // so a course of duration 2 fails in that week.
        PourChaqueSemaine(mot, [&](int32_t w) { TMethodesMathematique::AjouterSature(capacite[size_t(w - 1)], maximum); });
        const TParSemaine& compte = e.Compteurs[jour];
        if (ab) {
            // The course sits at the same place in every week, so the busiest usable week sets the
            // load of the day for all of them.
            int32_t plus = 0;
            PourChaqueSemaine(mot, [&](int32_t w) { plus = std::max(plus, compte[size_t(w - 1)]); });
            PourChaqueSemaine(mot, [&](int32_t w) {
                if (plus == 0)
                    ++joursLibres[size_t(w - 1)];
                else
                    Reduire(capacite[size_t(w - 1)], plus);
            });
        } else {
            PourChaqueSemaine(mot, [&](int32_t w) {
                const int32_t n = compte[size_t(w - 1)];
                if (n == 0)
                    ++joursLibres[size_t(w - 1)];
                else
                    Reduire(capacite[size_t(w - 1)], n);
            });
        }
    }
    // With no week to look at, toutes would stay true; the test for empty weeks in the result
    // keeps that from being taken for a failure.
    bool une = false, toutes = true;
    PourChaqueSemaine(MotSemaines(semaines), [&](int32_t w) {
        const bool echec = maximum > 0 ? capacite[size_t(w - 1)] < int32_t(duree) : joursLibres[size_t(w - 1)] == 0;
        une = une || echec;
        toutes = toutes && echec;
    });
    return ab ? une : toutes && !semaines.EstVide();
}

// For each class or part of the course and each of its subjects there, compares the places already
// taken with the daily maximum or, failing one, with the rule against the subject twice on a day.
// Returns 0 when the course cannot be read or when nothing is exceeded.
uint8_t TesterMatieresCours(const TContexteAnalyse& x, uint32_t cours)
{
    TEspaceAnalyse& e = *x.Espace;
    TCours* t = TableCoursCourante();
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, cours))
        return 0;
    // Copied because the walks that follow use the same table and change its current record.
    const TCours fiche = *t;
    RemplirOccupationMatieres(x, cours);
    std::vector<uint32_t>& liees = e.PartiesLiees;
    for (size_t i = 0; i < e.RessourcesCours.size(); ++i) {
        const TRessourceCours r = e.RessourcesCours[i];
        const uint32_t classe = r.Genre == GenreRessource::Classe ? r.Ressource : ClasseDePartieMemorisee(e, r.Ressource);
        // The subject lookup below works on the current course, so the course is read again after
        // the moves made for the previous resource. A part without a class has no constraint to
        // check.
        if (classe == 0 || !XiLireArticle(t, cours))
            continue;
        e.MatieresCours.clear();
        PreparerRechercheMatieres(r.Genre, r.Ressource, e.RechercheMatieres);
        MatieresDeRessourceDansCoursCourant(e.RechercheMatieres, false, e.MatieresCours, r.Semaines);
        if (e.MatieresCours.empty())
            continue;
        SemainesPossiblesCoursParJour(cours, r.Semaines, e.ParPlace, e.JoursCours);
        // The class is asked even when the resource is a part, since the subject constraints are
        // held by the class. A day counts only in the weeks where both the course and the class
        // are possible.
        SemainesPossiblesRessourceParJour(GenreRessource::Classe, classe, r.Semaines, fiche.Duree, e.ParPlace,
                                          e.JoursClasse);
        e.JoursCours.IntersecterTableau(e.JoursClasse);
        for (uint32_t j = 0; j < JoursMax; ++j)
            e.Disponibles[j] = e.JoursCours.LireDomaine(int32_t(j));
        liees.clear();
        if (r.Genre == GenreRessource::Partie)
            ListerPartiesLieesA(r.Ressource, liees);
        for (uint32_t matiere : e.MatieresCours) {
            CompterMatiere(e, r, classe, matiere, liees, x.PlacesParJour);
            const int32_t maximum = MaximumJournalier(x, classe, matiere, r.Semaines);
            if (maximum > 0) {
                if (ChargeEnEchec(e, fiche.Periode, fiche.Duree, maximum, r.Semaines, x.NombreJours))
                    return R::TropDureeCoursMM;
            } else {
                // Without a daily maximum the subject can still be barred from coming twice on one
                // day; the load test is then called with a maximum of 0, which makes it look for a
                // day free of the subject.
                bool memeJour = false;
                if (TContrainteMatiereClasse* h = HandleContraintesMatieres()) {
                    XiPositionGuard gardeContraintes(h);
                    memeJour = ChercherContrainteMatiere(classe, matiere, matiere, TypeContrainteMatiere::MemeJournee);
                }
                if (memeJour && ChargeEnEchec(e, fiche.Periode, fiche.Duree, 0, r.Semaines, x.NombreJours))
                    return R::TropCoursMM;
            }
        }
    }
    return 0;
}

// ---- Test 7: guaranteed free ranges --------------------------------------------------------------------

// Per day, the free places of the morning, the lunch range and the afternoon, and whether each part may
// still become a free range.
struct TPartiesJour {
    // Index 0 is the morning, 1 the lunch range and 2 the afternoon. Default values mean no free
    // place and no candidate, which is how a day set aside is marked.
    std::array<int32_t, 3> Libres{};
    std::array<bool, 3> Candidat{};
};

// The free places of the teacher in one week once his free days and half-days are set aside on the
// emptiest candidates.
int32_t PlacesLibresSemaine(const TContexteAnalyse& x, const TVokAnnuelRessource& annuel, int32_t semaine,
                            int32_t jours, int32_t demiJournees)
{
    // Counts the free places of each part of the day, then removes the guaranteed days followed by
    // the half-days, each time where the fewest places are lost. What remains is what the teacher
    // can still give to courses in that week.
    const TypeInfosBase& infos = InfosBase();
    const bool indisponibilitesOccupees = (OptionsComptageOccupation() & ComptageOccupation::Professeurs) != 0;
    uint32_t debutMidi = infos.MiJournee.DebutMiJournee, debutApresMidi = infos.MiJournee.DebutApresMidi;
    // Without midday settings the day is cut in two equal halves and the lunch range is empty:
    // with 10 places, the morning is 0 to 4 and the afternoon 5 to 9.
    if (debutMidi == 0 && debutApresMidi == 0)
        debutMidi = debutApresMidi = x.PlacesParJour / 2;
    // Keeps the lunch range from having a negative length, which would wrap in the unsigned
    // subtraction further down.
    debutApresMidi = std::max(debutApresMidi, debutMidi);
    int32_t plafondMidi = Infini;
    if (infos.MiJournee.AvecDemiPension) {
        // The shortest active service is the lunch the teacher keeps.
        uint32_t pause = 0;
        for (const ServiceDP& service : infos.MiJournee.ServicesDP)
            if (service.Actif && service.Fin > service.Debut)
                pause = pause == 0 ? service.Fin - service.Debut : std::min(pause, service.Fin - service.Debut);
        // With a lunch range of 3 places and a shortest active service of 1, at most 2 lunch
        // places can be used for courses.
        plafondMidi = std::max(int32_t(debutApresMidi - debutMidi) - int32_t(pause), 0);
    }
    std::array<TPartiesJour, JoursMax> parties{};
    const uint32_t nombreJours = std::min(x.NombreJours, JoursMax);
    for (uint32_t jour = 0; jour < nombreJours; ++jour) {
        const bool matin = !infos.MatinsFermes[jour], apresMidi = !infos.ApresMidisFermes[jour];
        TPartiesJour& d = parties[jour];
        // The lunch range counts only when both halves of the day are open, so a day with a closed
        // half can never be chosen as a free day.
        d.Candidat = {matin, matin && apresMidi, apresMidi};
        for (uint32_t h = 0; h < x.PlacesParJour; ++h) {
            const uint32_t place = jour * x.PlacesParJour + h;
            if (place >= annuel.NombreCases())
                break;
            const uint32_t cellule = annuel.Case(uint32_t(semaine), place);
            // A cell that holds a value is taken. Hard unavailability takes the place only when
            // the option for teachers says so.
            if ((cellule & CaseAnnuelle::Valeur) != 0 ||
                (indisponibilitesOccupees && (cellule & DrapeauOccupation::IndisponibiliteDure) != 0))
                continue;
            if (h < debutMidi) {
                if (matin)
                    ++d.Libres[0];
            } else if (h < debutApresMidi) {
                if (matin && apresMidi)
                    ++d.Libres[1];
            } else if (apresMidi) {
                ++d.Libres[2];
            }
        }
        d.Libres[1] = std::min(d.Libres[1], plafondMidi);
    }
    // With days of 6, 2 and 4 free places and one guaranteed day, the day of 2 is given up and 10
    // places remain. On a tie the earlier day is taken.
    for (int32_t k = 0; k < jours; ++k) {
        int32_t meilleur = -1, somme = 0;
        for (uint32_t jour = 0; jour < nombreJours; ++jour) {
            const TPartiesJour& d = parties[jour];
            if (!(d.Candidat[0] && d.Candidat[1] && d.Candidat[2]))
                continue;
            const int32_t s = d.Libres[0] + d.Libres[1] + d.Libres[2];
            if (meilleur < 0 || s < somme) {
                meilleur = int32_t(jour);
                somme = s;
            }
        }
        // Fewer candidates than guaranteed days: the remaining ones are not set aside and the
        // count goes on.
        if (meilleur < 0)
            break;
        // Clears the places and the candidate marks together, so neither the next day nor a
        // half-day can be taken from this day again.
        parties[size_t(meilleur)] = TPartiesJour{};
    }
    for (int32_t k = 0; k < demiJournees; ++k) {
        int32_t meilleurJour = -1, meilleurePartie = 0;
        // Only the morning and the afternoon can be a free half-day; the lunch places of the day
        // remain counted.
        for (uint32_t jour = 0; jour < nombreJours; ++jour)
            for (int32_t partie : {0, 2}) {
                const TPartiesJour& d = parties[jour];
                if (d.Candidat[size_t(partie)] &&
                    (meilleurJour < 0 ||
                     d.Libres[size_t(partie)] < parties[size_t(meilleurJour)].Libres[size_t(meilleurePartie)])) {
                    meilleurJour = int32_t(jour);
                    meilleurePartie = partie;
                }
            }
        if (meilleurJour < 0)
            break;
        parties[size_t(meilleurJour)].Libres[size_t(meilleurePartie)] = 0;
        parties[size_t(meilleurJour)].Candidat[size_t(meilleurePartie)] = false;
    }
    int32_t total = 0;
    for (const TPartiesJour& d : parties)
        total += d.Libres[0] + d.Libres[1] + d.Libres[2];
    return total;
}

// For each teacher of the course, checks that the places left after the guaranteed free days and
// half-days can hold the course. The smallest count among the weeks of each half of the fortnight
// is used, so the tightest week decides.
uint8_t TesterPlagesLibresCours(const TContexteAnalyse& x, uint32_t cours)
{
    TEspaceAnalyse& e = *x.Espace;
    TCours* t = TableCoursCourante();
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, cours))
        return 0;
    const TCours fiche = *t;
    e.Professeurs.clear();
    ParcourirRelationsDuCours(
        cours,
        [&]() -> int32_t {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            if (r->GenreRessource == GenreRessource::Professeur && !(r->DomaineRelation & x.Semaines).EstVide() &&
                std::find(e.Professeurs.begin(), e.Professeurs.end(), r->Ressource) == e.Professeurs.end())
                e.Professeurs.push_back(r->Ressource);
            return 0;
        },
        x.Semaines);
    auto* professeurs = cadre::Article<TProfesseur>(TableProfesseur);
    if (!professeurs)
        return 0;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t cases = uint32_t(std::max(infos.NombrePlacesParSemaine, 0));
    for (uint32_t professeur : e.Professeurs) {
        int32_t jours = 0, demiJournees = 0;
        {
            XiPositionGuard gardeProfesseur(professeurs);
            if (!XiLireArticle(professeurs, professeur))
                continue;
            const uint32_t joursGarantis = professeurs->JoursLibresGarantis;
            const uint32_t demiJourneesGaranties = professeurs->DemiJoursLibresGarantis;
            jours = int32_t(std::min<uint32_t>(joursGarantis, 7));
            // The half-days include two for each guaranteed day: 1 day and 1 half-day give 3. The
            // call further down takes the days' share off again and passes 1 day and 1 half-day.
            demiJournees = int32_t(std::min<uint32_t>(demiJourneesGaranties, 14)) + 2 * jours;
        }
        if (!x.SansAssouplissement)
            if (const auto& jeu = x.Placement->Assouplissements) {
                const auto* a = dynamic_cast<const TAssouplissementPLG*>(
                    jeu->Chercher(DiagPlageHoraireGarantie, GenreRessource::Professeur, x.Semaines));
                if (a && a->Actif()) {
                    // The tolerance is taken from both counts. One guaranteed day with a tolerance
                    // of 1 becomes 0 days and 1 half-day, so the teacher gives up half a day, not
                    // the whole of it.
                    jours -= a->Tolerance();
                    demiJournees -= a->Tolerance();
                }
            }
        // No guarantee left to protect, so the occupation of this teacher need not be loaded.
        if (demiJournees <= 0)
            continue;
        jours = std::max(jours, 0);
        if (!e.Annuel || e.Annuel->NombreCases() != cases)
            e.Annuel = std::make_unique<TVokAnnuelRessource>(false, cases);
        // The table still holds the previous teacher, so it must be emptied before it is filled.
        e.Annuel->Vider(-1);
        e.Annuel->Remplir(GenreRessource::Professeur, professeur, false, 0, x.Semaines, false);
        int32_t plusPetitA = Infini, plusPetitB = Infini;
        PourChaqueSemaine(MotSemaines(x.Semaines), [&](int32_t w) {
            const int32_t libres = PlacesLibresSemaine(x, *e.Annuel, w, jours, demiJournees - 2 * jours);
            if (infos.SemainesQ1.Contient(w))
                plusPetitA = std::min(plusPetitA, libres);
            if (infos.SemainesQ2.Contient(w))
                plusPetitB = std::min(plusPetitB, libres);
        });
        int32_t disponibles = plusPetitA;
        TMethodesMathematique::AjouterSature(disponibles, plusPetitB);
        // A course of weeks A and B takes its duration in both halves. With duration 2 it needs 4,
        // so 1 free place in the tightest A week and 2 in the tightest B week make 3 and the
        // course fails.
        const int64_t besoin = int64_t(fiche.Duree) * (fiche.Periode == PeriodeCours::SemaineAB ? 2 : 1);
        if (besoin > disponibles)
            return R::PasDePlaceAvecPlagesLibres;
    }
    return 0;
}

// A test run on the course, or on each son of a father until one finds a reason.
template <class F>
uint8_t SurCoursOuFils(const TContexteAnalyse& x, F&& test)
{
    if (x.Fiche.Parente != ParenteCours::Pere)
        return test(x.Cours);
    std::vector<uint32_t>& fils = x.Espace->Fils;
    // The list is kept in the shared space and read while the tests run, so a test passed here
    // must not refill it.
    ListerCoursFilsDans(x.Cours, fils);
    for (uint32_t f : fils)
        if (const uint8_t raison = test(f))
            return raison;
    return 0;
}

// The periods of the course's calendar in their order; a course without calendar follows every period.
// The full year is left out when there are others.
void PeriodesDuCours(uint32_t calendrier, std::vector<uint32_t>& periodes)
{
    periodes.clear();
    if (calendrier != 0) {
        TListeCardinaux liste{};
        ListerPeriodesCalendrier(calendrier, false, liste);
        periodes.assign(liste.Elements, liste.Elements + liste.Nombre);
        // The elements are copied into the vector first, because the list is released here.
        LibererListeCardinaux(liste);
        return;
    }
    TPeriode* h = HandlePeriodes();
    if (!h)
        return;
    uint32_t anneeComplete = 0;
    ParcourirPeriodes(
        IndexPeriodePosition,
        [&] {
            if (EstPeriodeCouranteAnneeComplete())
                anneeComplete = XiNumeroCourant(h);
            periodes.push_back(XiNumeroCourant(h));
            return 0;
        },
        true);
    // The number was added to the list in the same walk that noted it, so the search always finds
    // it. If the full year is the only period it stays, otherwise the course would have none.
    if (periodes.size() > 1 && anneeComplete != 0)
        periodes.erase(std::find(periodes.begin(), periodes.end(), anneeComplete));
}

} // namespace

// Returns true when no test finds a reason, with semaines reduced to the weeks to place. On
// failure semaines is left as given and raison tells why; raison stays 0 when there were no weeks
// or no current course to analyse.
bool AnalyserEchecSemaines(TContextePlacement& contexte, S& semaines, uint8_t& raison)
{
    raison = 0;
    if (semaines.EstVide())
        return false;
    TCours* t = TableCoursCourante();
    if (!t || XiNumeroCourant(t) == 0)
        return false;
    TContexteAnalyse x;
    x.Placement = &contexte;
    x.Espace = &EspaceDe(contexte);
    x.Cours = XiNumeroCourant(t);
    // Puts the course table back on the analysed course; called before each test because the
    // previous one may have left it elsewhere.
    auto courant = [&] { XiLireArticle(t, x.Cours); };
    x.Fiche = *t;
    x.Periode = t->Periode;
    x.Semaines = SemainesEffectivesCalcul(x.Cours, semaines, ModeCalculActif(contexte.JeuNormal.get()));
    if (x.Semaines.EstVide()) {
        // Nothing left of the weeks once the course's own are taken: no week to place.
        raison = R::DomaineCloture;
        return false;
    }
    const TypeInfosBase& infos = InfosBase();
    x.PlacesParJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    // Clamped to the size of the per-day arrays, which are indexed by day without further checks
    // in several tests.
    x.NombreJours = uint32_t(std::clamp(infos.NombreJours, 0, int32_t(JoursMax)));
    x.SansAssouplissement = !AssouplissementsEnVigueur(contexte);
    TEspaceAnalyse& e = *x.Espace;
    e.ClassesDesParties.clear();
    e.Recherche.emplace(contexte, x.PlacesParJour, x.Cours, x.Semaines, x.NombreJours);
    x.Recherche = &*e.Recherche;
    // Runs on each way out from here on: it drops the range search built for this course and puts
    // the table back on the course, so the caller finds its position unchanged.
    struct Fin {
        TEspaceAnalyse& Espace;
        TCours* Table;
        uint32_t Cours;
        ~Fin()
        {
            Espace.Recherche.reset();
            XiLireArticle(Table, Cours);
        }
    } fin{e, t, x.Cours};

    // The order decides which reason is reported when several apply, and the closed domain test
    // must stay first because it narrows the weeks for the others. The unary plus turns each
    // lambda into a plain function pointer, giving the list a single element type.
    const auto tests = {
        +[](TContexteAnalyse& c) { return TesterDomaineClos(c); },
        +[](TContexteAnalyse& c) {
            // Weeks of conflict between the sons of a fortnightly course are enough for this
            // reason; an empty set means that they are compatible.
            return SemainesConflitFilsQuinzaine(c.Cours, c.Semaines).EstVide() ? uint8_t(0)
                                                                              : R::QuinzaineCoursFilsIncompatibleDomaine;
        },
        +[](TContexteAnalyse& c) { return TesterTauxOccupation(c); },
        +[](TContexteAnalyse& c) { return ChercherPlage(c, ModePlage::Taille); },
        +[](TContexteAnalyse& c) {
            return SurCoursOuFils(c, [&](uint32_t cours) { return TesterMatieresCours(c, cours); });
        },
        +[](TContexteAnalyse& c) {
            // Breaks are checked only for a course that must respect them, and not at all while
            // relaxations are in force.
            return c.Fiche.AvecInterClasse && c.SansAssouplissement ? ChercherPlage(c, ModePlage::Interclasse)
                                                                     : uint8_t(0);
        },
        +[](TContexteAnalyse& c) {
            return SurCoursOuFils(c, [&](uint32_t cours) { return TesterPlagesLibresCours(c, cours); });
        },
        +[](TContexteAnalyse& c) {
            return InfosBase().MiJournee.AvecDemiPension ? ChercherPlage(c, ModePlage::DemiPension) : uint8_t(0);
        },
    };
    for (auto test : tests) {
        courant();
        if ((x.Raison = test(x)) != 0)
            break;
    }
    // The caller's weeks are replaced only on success, so a failed attempt leaves them intact.
    if (x.Raison == 0)
        semaines = x.Semaines;
    raison = x.Raison;
    return x.Raison == 0;
}

// Analyses one course, records the reason in its table entry and returns whether it is worth
// placing, with semaines then holding the weeks to use. A course that LireCoursTraite does not
// accept returns false and nothing is written.
bool AnalyserEchecCours(TContextePlacement& contexte, uint32_t cours, S& semaines)
{
    TCours* t = TableCoursCourante();
    if (!LireCoursTraite(t, cours))
        return false;
    uint8_t raison = 0;
    bool resultat = false;
    if (semaines.EstVide()) {
        raison = R::DomaineCloture;
    } else if (t->Fractionnable) {
        // The first period of the calendar that no test rules out gives the weeks to place.
        std::vector<uint32_t> periodes;
        PeriodesDuCours(t->Calendrier, periodes);
        for (uint32_t periode : periodes) {
            // Each period works on its own copy, cut from the full weeks asked; the caller's weeks
            // must stay whole until a period succeeds, as the next one is cut from them too.
            S semainesPeriode = DomaineSemainesPeriode(periode) & semaines;
            // The week analysis takes the current record of the table as its course, so the
            // position is set again after the period's weeks have been read.
            XiLireArticle(t, cours);
            if (AnalyserEchecSemaines(contexte, semainesPeriode, raison)) {
                semaines = semainesPeriode;
                resultat = true;
                break;
            }
        }
    } else {
        resultat = AnalyserEchecSemaines(contexte, semaines, raison);
    }
    // The course is read again before writing so that the change goes to the right record. A
    // success writes 0, which clears the reason left by an earlier failure.
    if (XiLireArticle(t, cours)) {
        t->RaisonEchec = raison;
        XiModifier(t);
    }
    return resultat;
}
