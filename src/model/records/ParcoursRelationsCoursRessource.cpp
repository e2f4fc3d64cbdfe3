/*
 * Answers which courses use a resource and which resources a course holds over a set of weeks, and
 * builds counts, lists and tests on these two walks. Relation numbers come from lists kept per
 * resource (index 3) or per course (index 4) and refilled when the index's stamp moves; most walks
 * copy them into a buffer first, so a routine can walk or edit relations in its turn. Visitors
 * read the current relation and course records, which guards put back afterwards, and two globals
 * that describe the visit. The seeks differ: they leave the relation table on what they found. The
 * registration functions at the end plug all this into deletion steps, usage probes and other
 * units' hooks.
 */
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

// Set for the time of a visit: the visited resource exists in more than one occurrence. Each walk
// that changes it holds a GardeGlobales, so a nested walk started by a routine gives the outer
// visit its value back.
bool RessourceParcourueMultiple = false;
// How many relations merged into the visit meet the weeks asked for. The walks of a course's
// resources and of a father's sons set it; the walks of a resource's courses leave it as it
// stands, so their routines must not count on it.
uint32_t NombreOccurrencesRelationCourante = 0;

namespace {

using TRelation = TRelationCoursRessource;
namespace G = GenreRessource;

// Relations hold genres 0 to 4 only: a caller's byte above, bit 7 set included, names no table here.
void* TableDeRelation(uint8_t genre) { return genre <= G::Salle ? TableDeGenreRessource(genre) : nullptr; }

// Ordered by genre, resource, then course: the relations of a resource lie side by side and, among
// them, those of one course. The kept lists, the search in De and the merging of neighbours all
// rest on this.
constexpr int32_t Index3 = IndexRelationCoursRessource::RessourceCours;
// Ordered by course, then genre. ClassesDuCours also needs the class and part genres to follow one
// another here, as it reads both in a single run.
constexpr int32_t Index4 = IndexRelationCoursRessource::CoursRessource;

// The table's handle and its work record are one pointer: after XiLireArticle(r, n), the fields of
// r are those of relation n. Callers test it for null before use.
TRelation* HParcoursRelationsCoursRessource() { return RelationCoursRessourceCourante(); }
TCours* CoursHParcoursRelationsCoursRessource() { return cadre::Article<TCours>(TableDesCours()); }

// An empty set meets nothing, so a relation without weeks fails this test whatever is asked. {1,
// 2, 3} meets {3, 4} by week 3.
bool RencontreParcoursRelationsCoursRessource(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// A static inside the function is built at the first call, so it does not depend on the order in
// which the program's globals are initialised. The reference stays good for the rest of the run.
const TypeDomaineHebdomadaire& Toutes()
{
    static const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    return toutes;
}

// The snapshot buffers, one per nesting depth, kept from one walk to the next.
class InstantaneParcoursRelationsCoursRessource {
public:
    // Takes the buffer of the present depth and goes one deeper. With 8 buffers, a ninth nested
    // walk finds the depth equal to the size and adds one; clearing keeps the capacity won by
    // earlier walks.
    InstantaneParcoursRelationsCoursRessource()
    {
        if (Profondeur() == Tampons().size())
            Tampons().emplace_back();
        FListe = &Tampons()[Profondeur()];
        FListe->clear();
        ++Profondeur();
    }
    // Lowers the depth only, leaving the buffer for the next walk at this level. Instances must
    // therefore end in the reverse order of their creation, as local variables do; one kept on the
    // heap could hand its buffer to two walks.
    ~InstantaneParcoursRelationsCoursRessource() { --Profondeur(); }
    // A copy would lower the depth a second time on leaving, and the next walk would clear a
    // buffer still being read.
    InstantaneParcoursRelationsCoursRessource(const InstantaneParcoursRelationsCoursRessource&) = delete;
    InstantaneParcoursRelationsCoursRessource& operator=(const InstantaneParcoursRelationsCoursRessource&) = delete;
    std::vector<uint32_t>& operator*() { return *FListe; }
    std::vector<uint32_t>* operator->() { return FListe; }

private:
    static std::deque<std::vector<uint32_t>>& Tampons()
    {
        // Eight levels with room for 64 numbers each are set up at first use, so ordinary walks
        // allocate nothing. A longer list grows its buffer once and keeps the room.
        static std::deque<std::vector<uint32_t>> tampons = [] {
            std::deque<std::vector<uint32_t>> t(8);
            for (auto& v : t)
                v.reserve(64);
            return t;
        }();
        return tampons;
    }
    // One depth for the whole program, with no lock on it or on the buffers: the walks have to run
    // on a single thread.
    static size_t& Profondeur()
    {
        static size_t profondeur = 0;
        return profondeur;
    }
    // A deque keeps the buffers of the outer walks where they are when a deeper one is added.
    std::vector<uint32_t>* FListe;
};

// The two globals of a visit, put back on leaving.
class GardeGlobales {
public:
    // Built before the walk writes either global; the destructor then puts both back on each way
    // out, early returns and exceptions included.
    GardeGlobales() : FMultiple(RessourceParcourueMultiple), FNombre(NombreOccurrencesRelationCourante) {}
    ~GardeGlobales()
    {
        RessourceParcourueMultiple = FMultiple;
        NombreOccurrencesRelationCourante = FNombre;
    }
    // Two guards over the same values would restore them twice, the second time perhaps over what
    // a later walk has set.
    GardeGlobales(const GardeGlobales&) = delete;
    GardeGlobales& operator=(const GardeGlobales&) = delete;

private:
    bool FMultiple;
    uint32_t FNombre;
};

// The relations of a resource by index 3 (with the course of each) or of a course by index 4 (with the
// genre of each), in index order, kept per resource or course while the index keeps its stamp: the placing
// road walks the same resources and courses over and over, and a seek with its walk in the index costs far
// more than a copy. Writes of relations that leave the index alone (weeks, subject) keep them.
using TEntreesGardees = std::vector<std::pair<uint32_t, uint32_t>>;

struct RelationsGardees {
    // 0 marks a list not filled yet; Gardees does not accept 0 as proof that a list is up to date.
    uint64_t Estampille = 0;
    // Pairs of (course, relation number) for a resource and of (genre, relation number) for a
    // course, sorted on the first member because they are added in index order.
    TEntreesGardees Entrees;
};

// The kept lists of a resource (by genre) or of a course, found by number: records are numbered densely,
// and a hash lookup at each walk cost more than the walk of a small list.
RelationsGardees& Gardee(bool deRessource, uint8_t genre, uint32_t numero)
{
    // Numbers below 1,048,576 are reached by their position in a vector; larger ones go to the
    // hash maps, so that one stray high number does not make a vector of that length.
    constexpr uint32_t NumerosDirects = 1u << 20;
    // One vector per genre, 0 to 4, and a last one, at 5, for the courses.
    static std::vector<RelationsGardees> directes[G::Salle + 2];
    static std::unordered_map<uint64_t, RelationsGardees> autres[2];
    const size_t rang = deRessource ? size_t{genre} : size_t{G::Salle} + 1;
    // A genre above the rooms has no vector and goes to the map even with a small number, which
    // keeps the index into the array within bounds.
    if ((!deRessource || genre <= G::Salle) && numero < NumerosDirects) {
        std::vector<RelationsGardees>& v = directes[rang];
        // Grows to the number asked for or to twice the size, whichever is more: number 10 in an
        // empty vector makes 11 slots, then number 11 makes 22. Growing moves the slots, so a
        // reference obtained earlier no longer holds after a call with a higher number.
        if (numero >= v.size())
            v.resize(std::max<size_t>(size_t{numero} + 1, v.size() * 2));
        return v[numero];
    }
    // The genre sits above the 32 bits of the number, so resource 2,000,000 of genre 3 and
    // resource 2,000,000 of genre 4 have different keys. Courses have a map of their own and need
    // no genre.
    return autres[deRessource ? 0 : 1][deRessource ? (uint64_t{genre} << 32) | numero : numero];
}

// Gives the kept list if the index has not changed since it was filled, else fills it again. The
// reference is good until another call refills or moves the slot, so callers copy what they need
// before they run any routine. With index 4 the genre is ignored.
const TEntreesGardees& Gardees(TRelation* r, int32_t index, uint8_t genre, uint32_t numero)
{
    const bool deRessource = index == Index3;
    // Read once, before the entries are gathered, and stored with them at the end.
    const uint64_t estampille = XiEstampilleIndex(r, index);
    RelationsGardees& g = Gardee(deRessource, genre, numero);
    // Without a stamp (0), nothing proves the list current, and it is read again from the index at
    // each call.
    if (g.Estampille == estampille && estampille != 0)
        return g.Entrees;
    g.Entrees.clear();
    // A cursor of its own: the table's current relation and work record stay as the caller has them, as
    // when the list is kept.
    TRelation cle{};
    // The other fields of the key stay at zero, their lowest value, so the search starts at the
    // first relation of this resource or course rather than in the middle of them.
    if (deRessource) {
        cle.GenreRessource = genre;
        cle.Ressource = numero;
    } else {
        cle.Cours = numero;
    }
    XiCurseurDe<TRelation> curseur(r, index);
    for (bool ok = curseur.Chercher(cle); ok; ok = curseur.Suivant()) {
        // The relations wanted are contiguous in the index: the first foreign one ends the list.
        if (deRessource ? curseur->GenreRessource != genre || curseur->Ressource != numero : curseur->Cours != numero)
            break;
        // The member kept first is the one the index sorts on next, the course under a resource or
        // the genre under a course, which lets De cut out a part by binary search.
        g.Entrees.emplace_back(deRessource ? uint32_t{curseur->Cours} : uint32_t{curseur->GenreRessource},
                               curseur.Numero());
    }
    // Written last: were the gathering to be interrupted by an exception, the slot would keep its
    // old stamp and be filled again at the next call.
    g.Estampille = estampille;
    return g.Entrees;
}

// Adds the relation numbers behind what the list already holds; emptying it is the caller's
// business.
void Ajouter(TEntreesGardees::const_iterator debut, TEntreesGardees::const_iterator fin, std::vector<uint32_t>& liste)
{
    for (; debut != fin; ++debut)
        liste.push_back(debut->second);
}

// The entries of one course (index 3) or of one genre (index 4), contiguous in index order.
std::pair<TEntreesGardees::const_iterator, TEntreesGardees::const_iterator> De(const TEntreesGardees& e, uint32_t sous)
{
    // Compares the first members only, so the 0 in the pair searched for plays no part. Among (4,
    // 10), (7, 11), (7, 15), (9, 2), the value 7 gives the two middle entries. A value that is
    // absent gives an empty range.
    return std::equal_range(e.begin(), e.end(), std::make_pair(sous, 0u),
                            [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Hands out a copy of the numbers, not the kept list: a routine that writes a relation can cause
// that list to be refilled while the walk is still going on.
void ListerDeRessource(TRelation* r, uint8_t genre, uint32_t ressource, std::vector<uint32_t>& liste)
{
    const TEntreesGardees& e = Gardees(r, Index3, genre, ressource);
    Ajouter(e.begin(), e.end(), liste);
}

// A negative genre asks for the relations of the course whatever their genre; otherwise only the
// run of that genre is taken.
void ListerDuCours(TRelation* r, uint32_t cours, int32_t genre, std::vector<uint32_t>& liste)
{
    // The genre 0 given here is a filler: the list kept for a course holds its relations of each
    // genre.
    const TEntreesGardees& e = Gardees(r, Index4, 0, cours);
    if (genre < 0) {
        Ajouter(e.begin(), e.end(), liste);
        return;
    }
    const auto [debut, fin] = De(e, uint32_t(genre));
    Ajouter(debut, fin, liste);
}

// The relations of (genre, resource) in one course, index 3 order.
void ListerDeRessourceDansCours(TRelation* r, uint8_t genre, uint32_t ressource, uint32_t cours,
                                std::vector<uint32_t>& liste)
{
    // Searched in the resource's whole list, so there is no list to keep for each pair of resource
    // and course.
    const auto [debut, fin] = De(Gardees(r, Index3, genre, ressource), cours);
    Ajouter(debut, fin, liste);
}

// One bit per status: with the set 5 (binary 101), statuses 0 and 2 are in and status 1 is out. A
// status of 8 or more has no bit in the byte and is refused before the shift.
bool StatutDans(uint8_t statut, uint8_t statuts) { return statut < 8 && (statuts >> statut) & 1; }

// From entry i of the list, the next ones of the same course and resource, which a visit merges: looked at in
// place, each one's weeks given to `fusionner`. Answers the last one's entry.
template <class F>
size_t FusionnerSuivantesEnPlace(TRelation* r, const std::vector<uint32_t>& liste, size_t i, uint32_t cours,
                                 uint8_t genre, uint32_t ressource, F fusionner)
{
    // Looks one entry ahead and moves i only over entries that belong to the same visit. If
    // entries 1 and 2 repeat the course and resource of entry 0, a call with i = 0 answers 2, and
    // the caller's loop goes on at 3. An entry that cannot be read ends the run like a foreign
    // one.
    for (; i + 1 < liste.size(); ++i) {
        const XiArticleEnPlace<TRelation> suivante(r, liste[i + 1]);
        if (!suivante || suivante->Cours != cours || suivante->GenreRessource != genre ||
            suivante->Ressource != ressource)
            break;
        fusionner(suivante->DomaineRelation);
    }
    return i;
}

// The same from an entry whose relation is current, the last made current.
template <class F>
size_t FusionnerSuivantes(TRelation* r, const std::vector<uint32_t>& liste, size_t i, uint32_t cours, uint8_t genre,
                          uint32_t ressource, F fusionner)
{
    // The comparison is done in place, so relations that turn out not to belong to the visit do
    // not disturb the current one.
    const size_t derniere = FusionnerSuivantesEnPlace(r, liste, i, cours, genre, ressource, fusionner);
    // The table is read again only if something was merged; the routine then finds the last merged
    // relation current, the same one the walk in place shows.
    if (derniere != i)
        XiLireArticle(r, liste[derniere]);
    return derniere;
}

// Whether a relation of weeks w (merged or not) is visited: both walks keep the same ones.
bool SemainesRetenues(const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& semaines,
                      const DrapeauxRelations& d)
{
    // Three ways in: the caller wants each relation, the weeks meet, or relations without weeks
    // are wanted too. The last needs its own test because an empty set meets nothing.
    return d.toutes || RencontreParcoursRelationsCoursRessource(w, semaines) || (d.vides && w.EstVide());
}

// With `depuis`, only the relations of the courses whose record changed since that stamp of the course table.
int32_t CoursDeRessourceParcoursRelationsCoursRessource(uint8_t genre, uint32_t ressource, uint8_t statuts, TypeDomaineHebdomadaire semaines,
                         const DrapeauxRelations& d, const TRoutineCours& routine, uint64_t depuis = 0)
{
    // No relation can meet an empty set, so the walk is worth starting only if a flag lets
    // relations in without meeting it. The set is taken by value: a caller may pass weeks read
    // from a work record that the walk is about to overwrite.
    if (semaines.EstVide() && !d.vides && !d.toutes)
        return 0;
    TRelation* r = HParcoursRelationsCoursRessource();
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!r || !c || !routine)
        return 0;
    GardeGlobales globales;
    // Merging is tried only for a resource of several occurrences; for the others each relation
    // makes its own visit.
    const bool multiple = NombreOccurrencesRessourceDeGenre(genre, ressource) > 1;
    RessourceParcourueMultiple = multiple;
    // Both guards are set before the first read, so the caller finds its current relation and
    // course again however the walk ends.
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(c);
    InstantaneParcoursRelationsCoursRessource liste;
    if (depuis == 0) {
        ListerDeRessource(r, genre, ressource, *liste);
    } else {
        // The filter works by course, so the relations of one course stay or go together and can
        // still be merged as neighbours. The comparison is strict: a course whose stamp equals
        // `depuis` counts as already seen. No routine runs in this loop, which is why it can read
        // the kept list directly.
        const XiEstampillesArticles estampilles(c);
        for (const auto& [cours, relation] : Gardees(r, Index3, genre, ressource))
            if (estampilles[cours] > depuis)
                liste->push_back(relation);
    }
    int32_t resultat = 0;
    for (size_t i = 0; i < liste->size() && resultat == 0; ++i) {
        // The numbers were taken before the first visit and a routine may have deleted or changed
        // a relation since, so each one is read and checked again.
        if (!XiLireArticle(r, (*liste)[i]) || r->GenreRessource != genre || r->Ressource != ressource)
            continue;
        // Copied out before merging, which makes another relation current and overwrites the work
        // record.
        const uint32_t cours = r->Cours;
        TypeDomaineHebdomadaire w = r->DomaineRelation;
        // Relations of weeks {1, 2} and {2, 3} in the same course become one visit of weeks {1, 2,
        // 3}. The index i moves past them, so the loop does not visit them again.
        if (multiple && !d.sansFusion)
            i = FusionnerSuivantes(r, *liste, i, cours, genre, ressource,
                                   [&](const TypeDomaineHebdomadaire& x) { w = w | x; });
        // The course is read only for the relations whose weeks are wanted: its status skips the same
        // relations, merged or not.
        if (!SemainesRetenues(w, semaines, d))
            continue;
        // The routine has no argument: it works on the relation and the course made current here.
        // Its first non-zero answer ends the walk and is what the walk returns.
        if (XiLireArticle(c, cours) && StatutDans(c->StatutCours, statuts))
            resultat = routine();
    }
    return resultat;
}

// The walk above without its reads: what a visitor of the walk in place is handed.
template <class F>
int32_t CoursDeRessourceEnPlace(TRelation* r, TCours* c, uint8_t genre, uint32_t ressource, uint8_t statuts,
                                TypeDomaineHebdomadaire semaines, const DrapeauxRelations& d, F visiter)
{
    // Keeps the same filters in the same order as the walk by the records, but looks at relations
    // and courses where they lie. The two must be changed together: MemesVisitesEnPlace compares
    // them visit by visit.
    GardeGlobales globales;
    const bool multiple = NombreOccurrencesRessourceDeGenre(genre, ressource) > 1;
    RessourceParcourueMultiple = multiple;
    // Read again on leaving, as the walk by the records leaves them (a work record changed and not written
    // back is kept the same way), unless the caller's own guards do it.
    std::optional<XiPositionGuard> gardeRelations, gardeCours;
    // The guards sit in optionals so that a caller which already protects both tables can do
    // without them; whatever was set up is undone on leaving.
    if (!d.sansRemise) {
        gardeRelations.emplace(r);
        gardeCours.emplace(c);
    }
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDeRessource(r, genre, ressource, *liste);
    int32_t resultat = 0;
    for (size_t i = 0; i < liste->size() && resultat == 0; ++i) {
        const XiArticleEnPlace<TRelation> relation(r, (*liste)[i]);
        if (!relation || relation->GenreRessource != genre || relation->Ressource != ressource)
            continue;
        const uint32_t cours = relation->Cours;
        TypeDomaineHebdomadaire w = relation->DomaineRelation;
        // Remembered to know whether the merging moved on: if not, the relation already in hand
        // serves for the visit and is not looked up again.
        const size_t premiere = i;
        if (multiple && !d.sansFusion)
            i = FusionnerSuivantesEnPlace(r, *liste, i, cours, genre, ressource,
                                          [&](const TypeDomaineHebdomadaire& x) { w = w | x; });
        if (!SemainesRetenues(w, semaines, d))
            continue;
        // A course that cannot be read, or whose status is not asked for, is passed over with its
        // whole group of merged relations.
        const XiArticleEnPlace<TCours> k(c, cours);
        if (!k || !StatutDans(k->StatutCours, statuts))
            continue;
        // A merged visit stands on the last of its relations.
        const XiArticleEnPlace<TRelation> visitee = i == premiere ? relation : XiArticleEnPlace<TRelation>(r, (*liste)[i]);
        // The pointers given to the visitor come from objects that end with this turn of the loop:
        // it has to copy what it wants to keep. A non-zero answer stops the walk.
        resultat = visiter(TCoursEnPlace{(*liste)[i], visitee.operator->(), cours, k.operator->()});
    }
    return resultat;
}

// The relations and courses of the walk in place and of the walk by the records, with their bytes, compared.
bool MemesVisitesEnPlace(TRelation* r, TCours* c, uint8_t genre, uint32_t ressource, uint8_t statuts,
                         TypeDomaineHebdomadaire semaines, const DrapeauxRelations& d)
{
    // Holds whole copies of both records, as the pointers of a visit do not outlive it. The
    // comparison is on raw bytes, so a difference in a field that no visitor reads counts as well.
    struct Visite {
        uint32_t Relation, Cours;
        TRelation R;
        TCours C;
        bool operator==(const Visite& v) const
        {
            return Relation == v.Relation && Cours == v.Cours && std::memcmp(&R, &v.R, sizeof R) == 0 &&
                   std::memcmp(&C, &v.C, sizeof C) == 0;
        }
    };
    std::vector<Visite> enPlace, parArticles;
    // Both recorders answer 0, so each walk goes to its end and the lists are complete.
    CoursDeRessourceEnPlace(r, c, genre, ressource, statuts, semaines, d, [&](const TCoursEnPlace& v) {
        enPlace.push_back({v.Relation, v.Cours, *v.R, *v.C});
        return 0;
    });
    CoursDeRessourceParcoursRelationsCoursRessource(genre, ressource, statuts, semaines, d, [&] {
        parArticles.push_back({XiNumeroCourant(r), XiNumeroCourant(c), *r, *c});
        return 0;
    });
    // Vectors are equal only with the same length and the same elements in the same order: a visit
    // missing, added or moved shows up here.
    return enPlace == parArticles;
}

// Common root of the walks over a course's resources. At each visit the relation table stands on
// the relation (the last one if several were merged) and the resource's own table on the resource;
// `donnees` is passed on untouched. A negative genre takes the course's resources of each genre.
int32_t RessourcesDuCours(uint32_t cours, int32_t genre, const TRoutineRessource& routine, void* donnees,
                          TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion)
{
    // There is no way here to ask for relations without weeks alone: `toutes` lets them in
    // together with those outside the weeks asked for.
    if (semaines.EstVide() && !toutes)
        return 0;
    TRelation* r = HParcoursRelationsCoursRessource();
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!r || !routine)
        return 0;
    GardeGlobales globales;
    XiPositionGuard gardeRelations(r);
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDuCours(r, cours, genre, *liste);
    int32_t resultat = 0;
    for (size_t i = 0; i < liste->size() && resultat == 0; ++i) {
        // Checked again for the same reason as in the walk of courses: earlier visits may have
        // changed what the number designates.
        if (!XiLireArticle(r, (*liste)[i]) || r->Cours != cours || (genre >= 0 && r->GenreRessource != genre))
            continue;
        const uint8_t g = r->GenreRessource;
        const uint32_t ressource = r->Ressource;
        void* table = TableDeGenreRessource(g);
        if (!table)
            continue;
        // Set anew for each relation, because the table depends on its genre; the caller's current
        // record of that table is back before the next visit.
        XiPositionGuard gardeRessource(table);
        // A relation whose resource can no longer be read is skipped, so a routine can use the
        // resource's record without testing it.
        if (!XiLireArticle(table, ressource))
            continue;
        const uint32_t occurrences = NombreOccurrencesRessourceDeGenre(g, ressource);
        RessourceParcourueMultiple = occurrences > 1;
        // The weeks given to the visitor are cut to those asked for, whereas the relation's own
        // record keeps its full set.
        TypeDomaineHebdomadaire w = r->DomaineRelation & semaines;
        NombreOccurrencesRelationCourante = w.EstVide() ? 0 : 1;
        // Counts the relations that bring at least one week asked for. For weeks 1 to 10 and
        // relations {1, 2}, {12} and {3}: the first sets the count to 1, the second adds nothing,
        // the third makes it 2, and the visit has weeks {1, 2, 3}.
        if (occurrences > 1 && !sansFusion)
            i = FusionnerSuivantes(r, *liste, i, cours, g, ressource, [&](const TypeDomaineHebdomadaire& y) {
                const TypeDomaineHebdomadaire x = y & semaines;
                if (!x.EstVide())
                    ++NombreOccurrencesRelationCourante;
                w = w | x;
            });
        // Tested after the merging: the first relation may lie outside the weeks while a later one
        // of the same resource lies inside.
        if (!toutes && w.EstVide())
            continue;
        const TVisiteRessource visite{donnees, g, ressource, occurrences, w};
        // The course table is guarded around each call, so a routine that moves it does not change
        // the current course for the next visit. Without a course table the walk still runs, with
        // nothing to put back.
        if (c) {
            XiPositionGuard gardeCours(c);
            resultat = routine(visite);
        } else {
            resultat = routine(visite);
        }
    }
    return resultat;
}

// 0 when the course table is absent or stands on no record. The walks on the current course take
// this number once, at their start, and are not affected if the routine moves the table.
uint32_t CoursCourant_() { return CoursHParcoursRelationsCoursRessource() ? XiNumeroCourant(CoursHParcoursRelationsCoursRessource()) : 0; }

} // namespace

// The caller owns the list, so it can delete or edit the relations it names while going through
// it. Without a relation table the list is empty.
std::vector<uint32_t> RelationsDeRessource(uint8_t genre, uint32_t ressource)
{
    std::vector<uint32_t> liste;
    if (TRelation* r = HParcoursRelationsCoursRessource())
        ListerDeRessource(r, genre, ressource, liste);
    return liste;
}

std::vector<uint32_t> RelationsDuCours(uint32_t cours)
{
    std::vector<uint32_t> liste;
    RelationsDuCours(cours, liste);
    return liste;
}

// Empties the caller's vector but reuses its storage, for loops that ask for many courses in a
// row. The result is also empty when the table is absent.
void RelationsDuCours(uint32_t cours, std::vector<uint32_t>& liste)
{
    liste.clear();
    if (TRelation* r = HParcoursRelationsCoursRessource())
        ListerDuCours(r, cours, -1, liste);
}

// Fills the kept lists in advance for each resource and each course that has a relation, so that
// later walks find them ready as long as the indexes do not change.
void GarderRelationsDeTous()
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return;
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    std::vector<uint32_t> cours;
    XiCurseurDe<TRelation> curseur(r, Index3);
    for (bool ok = curseur.Premier(); ok; ok = curseur.Suivant()) {
        // Index 3 keeps the relations of a resource together, so comparing with the last one noted
        // is enough to take each resource once.
        if (ressources.empty() ||
            ressources.back() != std::make_pair(uint8_t{curseur->GenreRessource}, uint32_t{curseur->Ressource}))
            ressources.emplace_back(uint8_t{curseur->GenreRessource}, uint32_t{curseur->Ressource});
        cours.push_back(uint32_t{curseur->Cours});
    }
    // Courses come in the order of the resources and repeat from one to another, hence the sort
    // before the duplicates are removed.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    // Done after the pass above: Gardees opens a cursor of its own and searches the index again
    // for each list.
    for (const auto& [genre, ressource] : ressources)
        Gardees(r, Index3, genre, ressource);
    for (uint32_t c : cours)
        Gardees(r, Index4, 0, c);
}

// ---- Seeks ----------------------------------------------------------------------------------------

bool RessourceDuCoursAuRang(uint8_t genre, uint32_t cours, uint32_t rang, TypeDomaineHebdomadaire semaines)
{
    // The rank starts at 1 and counts only the relations that meet the weeks: among {1}, {5} and
    // {1, 2}, rank 2 over week 1 is the third relation. On success that relation is current; on
    // failure the table stays on the last one read.
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r || rang == 0)
        return false;
    InstantaneParcoursRelationsCoursRessource liste;
    {
        // The guard covers the listing alone. It must end before the search, or it would undo the
        // move to the relation found, which is the point of the call.
        XiPositionGuard garde(r);
        ListerDuCours(r, cours, genre, *liste);
    }
    uint32_t vus = 0;
    // The order of the conditions matters: the counter goes up only for a relation that was read
    // and meets the weeks.
    for (uint32_t n : *liste)
        if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines) && ++vus == rang)
            return true;
    return false;
}

// The same search by rank, among the relations of one resource in one course. Rank 2 is thus its
// second occurrence over these weeks, and the relation found stays current for the caller.
bool CoursDeRessourceAuRang(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                            uint32_t rang)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r || rang == 0)
        return false;
    InstantaneParcoursRelationsCoursRessource liste;
    {
        XiPositionGuard garde(r);
        ListerDeRessourceDansCours(r, genre, ressource, cours, *liste);
    }
    uint32_t vus = 0;
    for (uint32_t n : *liste)
        if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines) && ++vus == rang)
            return true;
    return false;
}

// With `sauver` the table is put back and the answer alone counts; without it the relation found
// stays current. With `elargir`, a father course that has no such relation itself is accepted if
// one of its sons holds the resource or a related one (a part's class, a class's parts).
bool ChercherRelationDansSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool elargir,
                                  TypeDomaineHebdomadaire semaines)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return false;
    bool trouve = false;
    {
        InstantaneParcoursRelationsCoursRessource liste;
        {
            XiPositionGuard garde(r);
            ListerDeRessourceDansCours(r, genre, ressource, cours, *liste);
        }
        // Pushed after the listing and popped after the loop. The loop leaves by break, not by
        // return, so that each push meets its pop.
        if (sauver)
            XiEmpiler(r);
        for (uint32_t n : *liste)
            if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines)) {
                trouve = true;
                break;
            }
        if (sauver)
            XiDepiler(r);
    }
    // The sons are looked at only when the course itself has nothing. The search made in each son
    // passes `elargir` as false, so this widening happens once and does not recur.
    if (trouve || !elargir || CrochetsDesCoursRessources().ParenteCoursDe(cours) != ParenteCours::Pere)
        return trouve;
    // The walk of the sons takes the father from the current course record, so the course is made
    // current first; the guard gives the caller its own back.
    TCours* c = CoursHParcoursRelationsCoursRessource();
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    // The routine answers 1 at the first son accepted, which ends the walk: one is enough.
    return ParcourirCoursDeRessourcePourCoursPere(genre, ressource, [] { return 1; }, semaines) != 0;
}

// Copies the relation found into `copie` and answers its number, without making it current.
// `copie` means something only when the answer is not 0: relations that did not meet the weeks may
// have been read into it on the way.
uint32_t RelationDansSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                              TRelation& copie)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return 0;
    InstantaneParcoursRelationsCoursRessource liste;
    {
        XiPositionGuard garde(r);
        ListerDeRessourceDansCours(r, genre, ressource, cours, *liste);
    }
    for (uint32_t n : *liste)
        if (XiLireCopie(r, n, copie) && RencontreParcoursRelationsCoursRessource(copie.DomaineRelation, semaines))
            return n;
    return 0;
}

// Moves from the current relation, which may belong to any course, to the one of the same resource
// and the same rank in the current course. From the second relation of a teacher in course A it
// goes to the teacher's second in course B; if B has only one, the answer is false and the
// relation table is put back.
bool ChercherRelationHomologueDansCoursCourant()
{
    TRelation* r = HParcoursRelationsCoursRessource();
    const uint32_t cours = CoursCourant_();
    if (!r || XiNumeroCourant(r) == 0 || cours == 0)
        return false;
    // The number, genre and resource are copied now, since the reads below may replace the work
    // record they come from.
    const uint32_t depart = XiNumeroCourant(r);
    const uint8_t genre = r->GenreRessource;
    const uint32_t ressource = r->Ressource;
    uint32_t rang = 0;
    {
        InstantaneParcoursRelationsCoursRessource liste;
        XiPositionGuard garde(r);
        ListerDeRessourceDansCours(r, genre, ressource, r->Cours, *liste);
        // The rank is the position in index 3 order and takes no account of weeks: it pairs the
        // relations of two courses one by one.
        for (uint32_t n : *liste) {
            ++rang;
            if (n == depart)
                break;
        }
    }
    InstantaneParcoursRelationsCoursRessource autres;
    {
        XiPositionGuard garde(r);
        ListerDeRessourceDansCours(r, genre, ressource, cours, *autres);
    }
    // Nothing to pair with: either the list of the starting course is empty or the current course
    // has fewer relations of this resource. The starting relation is read again so that the caller
    // keeps it.
    if (rang == 0 || rang > autres->size()) {
        XiLireArticle(r, depart);
        return false;
    }
    // The rank starts at 1 and the list at 0.
    return XiLireArticle(r, (*autres)[rang - 1]);
}

// The rank, from 1, among the relations of the same course and genre that meet the weeks,
// whichever their resources. 0 when the relation is none or cannot be read.
uint32_t RangRelationDansCours(uint32_t relation, TypeDomaineHebdomadaire semaines)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r || relation == 0)
        return 0;
    XiPositionGuard garde(r);
    if (!XiLireArticle(r, relation))
        return 0;
    // Taken before the loop reads other relations. A relation outside the weeks does not stop the
    // count, and the answer is then the number of relations that do meet them.
    const bool rencontre = RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines);
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDuCours(r, r->Cours, r->GenreRessource, *liste);
    uint32_t rang = 0;
    for (uint32_t n : *liste) {
        if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines))
            ++rang;
        if (rencontre && n == relation)
            break;
    }
    return rang;
}

uint32_t RangRelationCouranteDansCours(TypeDomaineHebdomadaire semaines)
{
    return RangRelationDansCours(RelationCourante(), semaines);
}

// ---- Course walkers -------------------------------------------------------------------------------

int32_t ParcourirCoursDeRessource(uint8_t genre, uint32_t ressource, uint8_t statut,
                                  TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                  const TRoutineCours& routine)
{
    // A status of 8 or more has no bit in the mask built below: the byte would come out as 0 and
    // match nothing, so the walk is not begun.
    if (statut >= 8)
        return 0;
    // Turns the status into a set holding it alone: status 2 gives the mask 4.
    return CoursDeRessourceParcoursRelationsCoursRessource(genre, ressource, uint8_t(1u << statut), semaines, drapeaux, routine);
}

// Serves a caller that keeps results from one time to the next and looks again only at courses
// written since. It follows the stamps of the course records, so a change to a relation alone does
// not bring its course in.
int32_t ParcourirCoursChangesDeRessource(uint8_t genre, uint32_t ressource, uint8_t statut,
                                         TypeDomaineHebdomadaire semaines, uint64_t depuis,
                                         const TRoutineCours& routine)
{
    if (statut >= 8)
        return 0;
    // Stamps start above 0: a walk since 0 is every changed course, never the whole walk.
    return CoursDeRessourceParcoursRelationsCoursRessource(genre, ressource, uint8_t(1u << statut), semaines, {}, routine,
                                                           std::max<uint64_t>(depuis, 1));
}

// The statuses come as a set of bits, so courses of several statuses are visited in a single walk,
// in index order, instead of one walk per status.
int32_t ParcourirCoursDeRessourceParStatuts(uint8_t genre, uint32_t ressource, uint8_t statuts,
                                            TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                            const TRoutineCours& routine)
{
    return CoursDeRessourceParcoursRelationsCoursRessource(genre, ressource, statuts, semaines, drapeaux, routine);
}

// The courses found are added to the list without emptying it. A course that holds both the class
// and one of its parts is met more than once, hence the insertion without duplicates.
void CoursDeClasseEtParties(uint32_t classe, TListeCardinaux& cours)
{
    if (!ClasseExiste(classe))
        return;
    auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        ParcourirCoursDeRessource(genre, ressource, 0, TypeDomaineHebdomadaire::Toutes(), {}, [&] {
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(TableCoursCourante()), cours);
            return 0;
        });
    };
    ajouter(GenreRessource::Classe, classe);
    for (uint32_t partie : PartiesDeLaClasse(classe))
        ajouter(GenreRessource::Partie, partie);
}

// One shared record of the checking switch and its counters, created at the first call; what one
// caller sets holds for the walks that follow.
TVerificationParcoursEnPlace& VerificationParcoursEnPlace()
{
    static TVerificationParcoursEnPlace verification;
    return verification;
}

// The counterpart, without record reads, of the walk by statuses: the visitor gets pointers
// instead of finding the current records, and `donnees` travels with it unchanged. A non-zero
// answer stops the walk and is returned.
int32_t ParcourirCoursDeRessourceEnPlace(uint8_t genre, uint32_t ressource, uint8_t statuts,
                                         TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                         TVisiteurCoursEnPlace visiteur, const void* donnees)
{
    if (semaines.EstVide() && !drapeaux.vides && !drapeaux.toutes)
        return 0;
    TRelation* r = HParcoursRelationsCoursRessource();
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!r || !c || !visiteur)
        return 0;
    TVerificationParcoursEnPlace& verification = VerificationParcoursEnPlace();
    ++verification.Parcours;
    // With the check on, both walks run first over the same question with recording visitors, and
    // a difference is only counted. The caller's visitor is not called during the check, so it
    // sees each visit once.
    if (verification.Active) {
        ++verification.Verifies;
        if (!MemesVisitesEnPlace(r, c, genre, ressource, statuts, semaines, drapeaux))
            ++verification.Differents;
    }
    return CoursDeRessourceEnPlace(r, c, genre, ressource, statuts, semaines, drapeaux,
                                   [&](const TCoursEnPlace& v) { return visiteur(donnees, v); });
}

// The resource is the record on which the genre's own table stands; its number is taken before the
// walk. A genre without a table here gives 0 visits.
int32_t ParcourirCoursDeRessourceCourante(uint8_t genre, uint8_t statut, TypeDomaineHebdomadaire semaines,
                                          const DrapeauxRelations& drapeaux, const TRoutineCours& routine)
{
    void* h = TableDeRelation(genre);
    return h ? ParcourirCoursDeRessource(genre, XiNumeroCourant(h), statut, semaines, drapeaux, routine) : 0;
}

int32_t ParcourirCoursDeRessourceCourante2(uint8_t genre, uint8_t statuts, TypeDomaineHebdomadaire semaines,
                                           const DrapeauxRelations& drapeaux, const TRoutineCours& routine)
{
    void* h = TableDeRelation(genre);
    return h ? CoursDeRessourceParcoursRelationsCoursRessource(genre, XiNumeroCourant(h), statuts, semaines, drapeaux, routine) : 0;
}

// The father is the current course. Its record is copied first, since the walk of the sons makes
// other courses current and overwrites it.
int32_t ParcourirCoursDeRessourcePourCoursPere(uint8_t genre, uint32_t ressource, const TRoutineCours& routine,
                                               TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c || XiNumeroCourant(c) == 0)
        return 0;
    const TCours pere = *c;
    return ParcourirCoursDeRessourcePourCoursPere(XiNumeroCourant(c), pere, genre, ressource, routine, semaines);
}

int32_t ParcourirCoursDeRessourcePourCoursPere(uint32_t pere, const TCours& copie, uint8_t genre, uint32_t ressource,
                                               const TRoutineCours& routine, TypeDomaineHebdomadaire semaines)
{
    return ParcourirFilsDeRessource(pere, copie, genre, ressource, [&](uint32_t) { return routine(); }, semaines);
}

// Visits the sons that hold the resource or a related one over the weeks, with the course table on
// the son. The father's parentage is read from the copy given, so a caller that already has the
// record spares a read; a course that is not a father gives 0.
int32_t ParcourirFilsDeRessource(uint32_t pere, const TCours& copie, uint8_t genre, uint32_t ressource,
                                 const std::function<int32_t(uint32_t fils)>& routine, TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    TRelation* r = HParcoursRelationsCoursRessource();
    if (semaines.EstVide() || !c || !r || pere == 0 || copie.Parente != ParenteCours::Pere)
        return 0;
    GardeGlobales globales;
    XiPositionGuard gardeRelations(r);
    void* table = TableDeRelation(genre);
    // The table of the resource is pushed around the walk, since looking for related resources
    // reads other records in it. No return lies between this push and the pop below.
    if (table)
        XiEmpiler(table);
    const int32_t resultat = CrochetsDesCoursRessources().ParcourirCoursFilsDeCours(pere, [&]() -> int32_t {
        const uint32_t fils = XiNumeroCourant(c);
        // Also true for a son that holds only the class of a part, or a part of a class. `sauver`
        // is false, so the relation found is left current for the routine.
        if (!RessourceOuApparenteeDansCours(genre, ressource, fils, false, false, false, false, semaines))
            return 0;
        // Counts the resource's own relations in the son. It stays 0 when the son was accepted
        // through a related resource, a case the routine can recognise from the global. The guard
        // brings the table back to the relation found above.
        uint32_t nombre = 0;
        {
            InstantaneParcoursRelationsCoursRessource liste;
            XiPositionGuard garde(r);
            ListerDeRessourceDansCours(r, genre, ressource, fils, *liste);
            for (uint32_t n : *liste)
                if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines))
                    ++nombre;
        }
        NombreOccurrencesRelationCourante = nombre;
        return routine(fils);
    });
    if (table)
        XiDepiler(table);
    return resultat;
}

// The current course is the father; its copy is taken before the table moves to the sons.
uint32_t NombreCoursFilsAvecRessource(uint8_t genre, uint32_t ressource, TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c || XiNumeroCourant(c) == 0)
        return 0;
    const TCours pere = *c;
    return NombreCoursFilsAvecRessource(XiNumeroCourant(c), pere, genre, ressource, semaines);
}

// Counts sons for a father that is a lesson; other statuses, and courses that are not fathers,
// give 0.
uint32_t NombreCoursFilsAvecRessource(uint32_t pere, const TCours& copie, uint8_t genre, uint32_t ressource,
                                      TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c || pere == 0 || copie.Parente != ParenteCours::Pere || copie.StatutCours != StatutCours::Enseignement)
        return 0;
    TListeCardinaux fils{};
    ParcourirFilsDeRessource(
        pere, copie, genre, ressource,
        [&](uint32_t f) {
            // The sons go through a list without duplicates, so one met twice still counts once.
            AjouterDansListeTrieeSansDoublon(f, fils);
            return 0;
        },
        semaines);
    const uint32_t nombre = fils.Nombre;
    // The list holds storage of its own and has to be released once its count has been copied.
    LibererListeCardinaux(fils);
    return nombre;
}

// Lists the lessons of the resource, of what contains it and of what it contains. Father courses
// are left out. False means that the genre or the resource does not exist.
bool ListerCoursDeRessourceEtApparentees(uint8_t genre, uint32_t ressource, TListeCardinaux& liste,
                                         TypeDomaineHebdomadaire semaines)
{
    // Emptied before the checks, so the caller finds an empty list, not an old one, when the
    // answer is false.
    ReinitialiserListeCardinaux(liste);
    if (genre > G::Salle || !RessourceExiste(genre, ressource))
        return false;
    DrapeauxParcours drapeaux;
    drapeaux.parent = true;
    drapeaux.contenus = true;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            ParcourirCoursDeRessource(v.Genre, v.Ressource, StatutCours::Enseignement, semaines, {}, [&] {
                // The inner walk has just made the course current, so its parentage is read from
                // the work record. Related resources often share courses, hence no duplicates.
                if (CoursHParcoursRelationsCoursRessource()->Parente != ParenteCours::Pere)
                    AjouterDansListeTrieeSansDoublon(XiNumeroCourant(CoursHParcoursRelationsCoursRessource()), liste);
                return 0;
            });
            // False lets the walk go on to the next related resource.
            return false;
        },
        drapeaux, nullptr);
    return true;
}

bool ListerCoursDeRessourceCouranteEtApparentees(uint8_t genre, TListeCardinaux& liste, TypeDomaineHebdomadaire semaines)
{
    void* h = TableDeRelation(genre);
    return h && ListerCoursDeRessourceEtApparentees(genre, XiNumeroCourant(h), liste, semaines);
}

// ---- Resource walkers -----------------------------------------------------------------------------

int32_t ParcourirRessourcesDuCours(uint32_t cours, const TRoutineRessource& routine, void* donnees,
                                   TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion)
{
    // -1 stands for resources of any genre.
    return RessourcesDuCours(cours, -1, routine, donnees, semaines, toutes, sansFusion);
}

int32_t ParcourirRessourcesDuCoursCourant(const TRoutineRessource& routine, void* donnees, bool sansFusion,
                                          TypeDomaineHebdomadaire semaines, bool toutes)
{
    // The arguments come in another order than in the version with a course number; both end in
    // the same walk.
    return RessourcesDuCours(CoursCourant_(), -1, routine, donnees, semaines, toutes, sansFusion);
}

int32_t ParcourirRessourcesDeGenreDuCours(uint32_t cours, uint8_t genre, const TRoutineRessource& routine,
                                          TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion,
                                          void* donnees)
{
    return RessourcesDuCours(cours, genre, routine, donnees, semaines, toutes, sansFusion);
}

// The resources over the weeks in index order, not sorted anew. One of several occurrences comes
// once, since its neighbouring relations are merged into one visit.
std::vector<uint32_t> RessourcesDeGenreDuCours(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    std::vector<uint32_t> ressources;
    ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](const TVisiteRessource& v) {
            ressources.push_back(v.Ressource);
            return 0;
        },
        semaines, false, false, nullptr);
    return ressources;
}

int32_t ParcourirRessourcesDeGenreDuCoursCourant(uint8_t genre, const TRoutineRessource& routine, void* donnees,
                                                 TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion)
{
    return RessourcesDuCours(CoursCourant_(), genre, routine, donnees, semaines, toutes, sansFusion);
}

// ---- Counts and weeks -----------------------------------------------------------------------------

namespace {

// Each relation of the course (of the genre when >= 0) that meets the set, read in turn; the table kept.
// `enPlace`: each one copied from where it lies instead; the table is put back on leaving all the same, since
// listing the course's relations searches the index (and moves the table) whenever the kept list is stale.
template <class F>
void PourChaqueRelationDuCours(uint32_t cours, int32_t genre, F f, bool enPlace = false)
{
    // Nothing is filtered on weeks here: the routine is given each relation of the course and
    // tests them itself. It cannot stop the walk either, so callers that need one answer keep it
    // in a variable.
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return;
    XiPositionGuard garde(r);
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDuCours(r, cours, genre, *liste);
    for (uint32_t n : *liste) {
        // In this mode the relation given to the routine is the table's work record, so the
        // routine may also ask for the number of the current relation, as
        // ListerRessourcesDuCoursCourant does. In the other mode the number is not available that
        // way.
        if (!enPlace) {
            if (XiLireArticle(r, n))
                f(*r);
        } else if (const XiArticleEnPlace<TRelation> article(r, n); article) {
            // A local copy, so the routine's argument does not depend on what happens to the place
            // it was read from.
            const TRelation relation = article.Copie();
            f(relation);
        }
    }
}

} // namespace

// Counts relations, not distinct resources: a teacher with two relations over these weeks counts
// for 2.
uint32_t NombreRessourcesDeGenreDuCours(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    uint32_t nombre = 0;
    PourChaqueRelationDuCours(cours, genre, [&](const TRelation& r) {
        if (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines))
            ++nombre;
    });
    return nombre;
}

uint32_t NombreRessourcesDeGenreDuCoursCourant(uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    return NombreRessourcesDeGenreDuCours(CoursCourant_(), genre, semaines);
}

// Relations of each genre are counted together; `avecGroupes` false leaves out those of groups,
// for callers that count the resources without them.
uint32_t NombreRessourcesDuCoursCourant(bool avecGroupes, TypeDomaineHebdomadaire semaines)
{
    uint32_t nombre = 0;
    PourChaqueRelationDuCours(CoursCourant_(), -1, [&](const TRelation& r) {
        if (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) && (avecGroupes || r.GenreRessource != G::Groupe))
            ++nombre;
    });
    return nombre;
}

// The highest number of resources of the genre met in a single week. Two teachers, one in weeks
// {1, 2} and one in {2, 3}, give 1, 2 and 1 for weeks 1 to 3, so the answer is 2 and not their
// total over the period.
uint32_t NombreMaxRessourcesDeGenreParSemaine(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    std::array<uint32_t, 56> parSemaine{};
    ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](const TVisiteRessource&) {
            // Read from the current relation, so these weeks are not cut to those asked for; the
            // last loop does the cutting. The number added comes from the global, which holds its
            // value only during the visit.
            const TypeDomaineHebdomadaire domaine = HParcoursRelationsCoursRessource()->DomaineRelation;
            for (int32_t s = 1; s <= 52; ++s)
                if (domaine.Contient(s))
                    parSemaine[size_t(s)] += NombreOccurrencesRelationCourante;
            return 0;
        },
        semaines, false, false, nullptr);
    uint32_t maximum = 0;
    // Weeks outside the request may have been counted above and are left out here.
    for (int32_t s = 1; s <= 52; ++s)
        if (semaines.Contient(s))
            maximum = std::max(maximum, parSemaine[size_t(s)]);
    return maximum;
}

// The largest number of relations of the resource present in one same week. Relations of weeks {1,
// 2}, {2, 3} and {5} give 2, because of week 2. With `avecImpliquees`, the relations of the
// resources that the hook declares implied count as well.
uint32_t NombreOccurrencesRessourceDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool avecImpliquees,
                                             TypeDomaineHebdomadaire semaines)
{
    if (semaines.EstVide())
        return 0;
    std::array<uint32_t, 56> parSemaine{};
    // Runs over the 56 positions of the table; a counter at its maximum stays there instead of
    // going back to 0.
    const auto ajouter = [&](const TypeDomaineHebdomadaire& x) {
        for (int32_t s = 0; s < 56; ++s)
            if (x.Contient(s) && parSemaine[size_t(s)] < std::numeric_limits<uint32_t>::max())
                ++parSemaine[size_t(s)];
    };
    // The relations met over some of the weeks; one alone counts 1 in each of its weeks, all within
    // the set: the table is filled from the second on.
    uint32_t rencontrees = 0;
    TypeDomaineHebdomadaire premiere;
    // The hook may be empty; it is tested before the call, and without it only the resource itself
    // counts.
    const auto& impliquee = CrochetsDesRelationsCoursRessource().RessourceImpliquee;
    const auto compter = [&](const TRelation& r) {
        const bool compte = r.Ressource == ressource ||
                            (avecImpliquees && impliquee && impliquee(genre, ressource, r.Ressource));
        if (!compte)
            return;
        const TypeDomaineHebdomadaire x = r.DomaineRelation & semaines;
        if (x.EstVide())
            return;
        // The first relation is set aside and not spread over the weeks: if no other follows, the
        // table is never needed.
        if (++rencontrees == 1) {
            premiere = x;
            return;
        }
        // A second one has arrived: the weeks set aside enter the table first, then those of this
        // relation, so that no relation is lost from the count.
        if (rencontrees == 2)
            ajouter(premiere);
        ajouter(x);
    };
    // The placement counts a resource's occurrences in each course it evaluates: read in place.
    PourChaqueRelationDuCours(cours, genre, compter, true);
    // No relation gives 0, and one alone gives 1 in each of its weeks.
    if (rencontrees <= 1)
        return rencontrees;
    uint32_t maximum = 0;
    for (int32_t s = 0; s < 56; ++s)
        if (semaines.Contient(s))
            maximum = std::max(maximum, parSemaine[size_t(s)]);
    return maximum;
}

uint32_t NombreOccurrencesRessourceDansCoursCourant(uint8_t genre, uint32_t ressource,
                                                    TypeDomaineHebdomadaire semaines, bool avecImpliquees)
{
    return NombreOccurrencesRessourceDansCours(genre, ressource, CoursCourant_(), avecImpliquees, semaines);
}

// The union, within the weeks asked for, of the weeks of the resource's relations in the course:
// {1, 2} and {4} over {2, 3, 4} give {2, 4}.
void SemainesCommunesRessourceDuCours(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire& communes,
                                      TypeDomaineHebdomadaire semaines)
{
    // Set first, so the result is empty, not left over, when the table is absent or the course
    // does not hold the resource. `semaines` is a copy, so one variable can serve for both.
    communes = TypeDomaineHebdomadaire::Vide();
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return;
    XiPositionGuard garde(r);
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDeRessourceDansCours(r, genre, ressource, cours, *liste);
    for (uint32_t n : *liste)
        if (XiLireArticle(r, n))
            communes = communes | (r->DomaineRelation & semaines);
}

void SemainesCommunesRessourceDuCoursCourant(uint8_t genre, uint32_t ressource, TypeDomaineHebdomadaire semaines,
                                             TypeDomaineHebdomadaire& communes)
{
    SemainesCommunesRessourceDuCours(genre, ressource, CoursCourant_(), communes, semaines);
}

uint32_t NombreSemainesRelationCourante(TypeDomaineHebdomadaire semaines)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!r || !c || XiNumeroCourant(r) == 0)
        return 0;
    // The course of the relation is made current because the calendar hook below counts for the
    // current course; the caller's course comes back on leaving.
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, r->Cours))
        return 0;
    const TypeDomaineHebdomadaire x = r->DomaineRelation & semaines;
    // The calendar's count is preferred when the hook is set, a negative answer being brought to
    // 0. Otherwise the weeks of the set are simply counted.
    if (const auto& f = CrochetsDesCours().NombreSemainesCoursCourant)
        return uint32_t(std::max(f(x, 1), 0));
    return uint32_t(TMethodesDomaine::NombreDeSemaines(x));
}

namespace {

// Adds the classes of the course to the list: its classes and the classes of its parts, but not
// those reached through a group, which AjouterClassesDuCours also follows. The list is not
// emptied.
void ClassesDuCours(uint32_t cours, TypeDomaineHebdomadaire semaines, TListeCardinaux& classes)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return;
    XiPositionGuard garde(r);
    *r = TRelation{};
    // The key is built in the table's own work record, hence the record cleared just before: a
    // field left from the former relation would shift the start of the search. The guard above
    // restores the caller's relation.
    r->Cours = cours;
    r->GenreRessource = G::Classe;
    XiChercher(r, Index4);
    if (XiResultat == 0)
        return;
    InstantaneParcoursRelationsCoursRessource liste;
    // One run covers both genres, which follow each other under a course. A course without a class
    // relation can start directly on its parts.
    for (bool ok = XiNumeroCourant(r) != 0;
         ok && r->Cours == cours && (r->GenreRessource == G::Classe || r->GenreRessource == G::Partie);
         ok = XiSuivant(r, Index4))
        liste->push_back(XiNumeroCourant(r));
    // The numbers are complete before the records are read by number, since such reads move the
    // table away from its place in the index.
    for (uint32_t n : *liste)
        if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines)) {
            // A part stands for its class. A part without one gives 0, which is not added.
            const uint32_t classe = r->GenreRessource == G::Classe ? r->Ressource : ClasseDePartie(r->Ressource);
            if (classe != 0)
                AjouterDansListeTrieeSansDoublon(classe, classes);
        }
}

} // namespace

// Counts distinct classes: a course with class 5 and two parts of class 5 gives 1.
uint32_t NombreClassesDuCours(uint32_t cours, TypeDomaineHebdomadaire semaines)
{
    TListeCardinaux classes{};
    ClassesDuCours(cours, semaines, classes);
    const uint32_t nombre = classes.Nombre;
    LibererListeCardinaux(classes);
    return nombre;
}

// Each class is made current for the routine, and the class table is put back at the end. True
// means that the routine stopped the walk by answering true.
bool ParcourirClassesDuCours(uint32_t cours, const std::function<bool()>& routine, TypeDomaineHebdomadaire semaines)
{
    if (semaines.EstVide() || !routine)
        return false;
    TListeCardinaux classes{};
    ClassesDuCours(cours, semaines, classes);
    bool arrete = false;
    if (void* h = cadre::Handle(TableClasse)) {
        XiPositionGuard garde(h);
        // The list was completed before the first call, so the routine may edit the course's
        // relations. A class that cannot be read is skipped.
        for (uint32_t i = 0; i < classes.Nombre && !arrete; ++i)
            arrete = XiLireArticle(h, classes.Elements[i]) && routine();
    }
    LibererListeCardinaux(classes);
    return arrete;
}

bool ParcourirClassesDuCoursCourant(const std::function<bool()>& routine, TypeDomaineHebdomadaire semaines)
{
    return ParcourirClassesDuCours(CoursCourant_(), routine, semaines);
}

// ---- Counts over periods --------------------------------------------------------------------------

namespace {

// The count over each period of the current course's calendar, reduced by `garder`.
template <class Compter, class Garder>
uint32_t ParPeriode(uint32_t depart, Compter compter, Garder garder)
{
    // The starting value must not influence the reduction: 0 for a maximum, the largest number for
    // a minimum. It is also the answer when there is no period table, no current course or no
    // period visited.
    uint32_t resultat = depart;
    TPeriode* p = HandlePeriodes();
    if (!p || CoursCourant_() == 0)
        return resultat;
    PourChaquePeriode(
        [&] {
            // p is the period table's work record: it holds the period being visited and so has to
            // be read here, inside the routine.
            resultat = garder(resultat, compter(p->DomainePeriode));
            return 0;
        },
        true, {});
    return resultat;
}

// Adds two counts of relations: a course with one class and two parts over these weeks gives 3,
// whether or not the parts belong to that class.
uint32_t ClassesEtPartiesParcoursRelationsCoursRessource(const TypeDomaineHebdomadaire& s)
{
    return NombreRessourcesDeGenreDuCoursCourant(G::Classe, s) + NombreRessourcesDeGenreDuCoursCourant(G::Partie, s);
}
uint32_t Plus(uint32_t a, uint32_t b) { return std::max(a, b); }
uint32_t Moins(uint32_t a, uint32_t b) { return std::min(a, b); }

} // namespace

uint32_t NombreMaxClassesEtPartiesParPeriode() { return ParPeriode(0, ClassesEtPartiesParcoursRelationsCoursRessource, Plus); }
// Answers 0xFFFFFFFF, not 0, when no period could be looked at; a caller that shows or compares
// the result has to expect it.
uint32_t NombreMinClassesEtPartiesParPeriode() { return ParPeriode(0xFFFFFFFFu, ClassesEtPartiesParcoursRelationsCoursRessource, Moins); }
uint32_t NombreMaxPartiesParPeriode()
{
    return ParPeriode(0, [](const TypeDomaineHebdomadaire& s) { return NombreRessourcesDeGenreDuCoursCourant(G::Partie, s); }, Plus);
}
uint32_t NombreMaxProfesseursParPeriode()
{
    return ParPeriode(
        0, [](const TypeDomaineHebdomadaire& s) { return NombreRessourcesDeGenreDuCoursCourant(G::Professeur, s); }, Plus);
}
// As for the minimum of classes and parts, 0xFFFFFFFF means that no period was looked at, while 0
// means a period without a teacher.
uint32_t NombreMinProfesseursParPeriode()
{
    return ParPeriode(
        0xFFFFFFFFu, [](const TypeDomaineHebdomadaire& s) { return NombreRessourcesDeGenreDuCoursCourant(G::Professeur, s); },
        Moins);
}
bool SansClasseNiPartieDansSemaines(TypeDomaineHebdomadaire semaines) { return ClassesEtPartiesParcoursRelationsCoursRessource(semaines) == 0; }

// ---- Lists ----------------------------------------------------------------------------------------

void ListerRessourcesDuCoursCourant(bool toutes, bool avecVides, TypeDomaineHebdomadaire semaines,
                                    TListesParGenre& listes)
{
    // Puts relation numbers, not resource numbers, into the list of each genre, in index order,
    // behind what is there. The number is that of the table's current relation, so this needs the
    // mode that reads each record.
    PourChaqueRelationDuCours(CoursCourant_(), -1, [&](const TRelation& r) {
        if (r.GenreRessource <= 4 &&
            (toutes || RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) || (avecVides && r.DomaineRelation.EstVide())))
            AjouterEnFinDeListe(XiNumeroCourant(HParcoursRelationsCoursRessource()), listes[r.GenreRessource]);
    });
}

// Unlike the list of relations above, this one holds resource numbers, sorted, which the searches
// and comparisons of lists rely on. The lists are added to, not emptied.
void ListerRessourcesDuCoursCourantParGenre(bool toutes, bool avecVides, bool avecDoublons, TListesParGenre& listes,
                                            TypeDomaineHebdomadaire semaines)
{
    PourChaqueRelationDuCours(CoursCourant_(), -1, [&](const TRelation& r) {
        // A relation passes if `toutes` is set, if it meets the weeks, or if it has no weeks and
        // `avecVides` accepts those.
        if (r.GenreRessource > 4 ||
            !(toutes || RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) || (avecVides && r.DomaineRelation.EstVide())))
            return;
        // With duplicates, a resource held by two relations appears twice, and two courses that
        // hold it a different number of times can be told apart.
        if (avecDoublons)
            AjouterDansListeTriee(r.Ressource, listes[r.GenreRessource]);
        else
            AjouterDansListeTrieeSansDoublon(r.Ressource, listes[r.GenreRessource]);
    });
}

void AjouterClassesDuCoursCourantALaListe(TListeCardinaux& liste) { ClassesDuCours(CoursCourant_(), Toutes(), liste); }

// Compares, genre by genre, the sorted resources of both courses. An empty set of weeks has a
// meaning of its own: each course is then read over its own potential weeks.
bool MemesRessourcesDansDeuxCours(uint32_t coursA, uint32_t coursB, TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    TListesParGenre a{}, b{};
    auto lister = [&](uint32_t cours, TListesParGenre& listes) {
        // A course that cannot be read leaves its lists empty, and is then equal to a course
        // without resources.
        if (!XiLireArticle(c, cours))
            return;
        // Duplicates are kept: a course with resource 12 twice is not the same as a course with it
        // once.
        ListerRessourcesDuCoursCourantParGenre(false, false, true, listes,
                                               semaines.EstVide() ? c->DomainePotentiel : semaines);
    };
    lister(coursA, a);
    lister(coursB, b);
    bool memes = true;
    for (size_t g = 0; g < 5; ++g) {
        // Once a difference is found the comparison is skipped, but the loop still goes on to
        // release the lists of the remaining genres.
        memes = memes && ComparerListesCardinaux(a[g], b[g]) == 0;
        LibererListeCardinaux(a[g]);
        LibererListeCardinaux(b[g]);
    }
    return memes;
}

// `Donnees` must point to the list that receives the classes. The answer is false throughout, so
// the walk that uses it as its routine goes on to its end.
bool AjouterClasseDeRessource(const TVisiteRessource& visite)
{
    auto& classes = *static_cast<TListeCardinaux*>(visite.Donnees);
    switch (visite.Genre) {
    case G::Classe:
        AjouterDansListeTrieeSansDoublon(visite.Ressource, classes);
        break;
    case G::Partie:
        if (const uint32_t classe = ClasseDePartie(visite.Ressource))
            AjouterDansListeTrieeSansDoublon(classe, classes);
        break;
    case G::Groupe:
        // The hook works on the group its table stands on, which the walk of the course's
        // resources has just made current. Each component passes through this same function, so a
        // part inside a group ends up as its class.
        if (const auto& composantes = CrochetsDuParcoursRessources().ComposantesDuGroupeCourant)
            composantes([&](uint8_t genre, uint32_t composante) {
                return AjouterClasseDeRessource(TVisiteRessource{&classes, genre, composante, 1, visite.Semaines});
            });
        break;
    default:
        break;
    }
    return false;
}

// The course is made current since the walk starts from the current one. The routine follows
// groups down to their components, so classes present only through a group are found too.
void AjouterClassesDuCours(uint32_t cours, TListeCardinaux& classes)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c)
        return;
    XiPositionGuard garde(c);
    if (XiLireArticle(c, cours))
        ParcourirRessourcesDuCoursCourant([](const TVisiteRessource& v) { return AjouterClasseDeRessource(v) ? 1 : 0; },
                                          &classes, false, Toutes(), false);
}

// Gathers the classes of several courses in one list; a class shared by two courses is there once.
void AjouterClassesDesCours(const TListeCardinaux& cours, TListeCardinaux& classes)
{
    for (uint32_t i = 0; i < cours.Nombre; ++i)
        AjouterClassesDuCours(cours.Elements[i], classes);
}

// `genres` has one bit per genre and limits the resources of the first course only. Their related
// resources may be of another genre: class 3 in one course and a part of class 3 in the other are
// a match through the contents of the class.
bool CoursOntRessourceCommune(uint32_t coursA, uint32_t coursB, uint8_t genres, TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c)
        return false;
    TListesParGenre a{}, b{};
    {
        // The guard's block ends before the search: once both lists are made, the course table is
        // no longer needed.
        XiPositionGuard garde(c);
        if (XiLireArticle(c, coursA))
            ListerRessourcesDuCoursCourantParGenre(false, false, false, a, semaines);
        if (XiLireArticle(c, coursB))
            ListerRessourcesDuCoursCourantParGenre(false, false, false, b, semaines);
    }
    DrapeauxParcours drapeaux;
    drapeaux.parent = true;
    drapeaux.contenus = true;
    bool commune = false;
    for (uint8_t g = 0; g < 5 && !commune; ++g) {
        if (!((genres >> g) & 1))
            continue;
        // Both loops carry the result in their condition, so the search ends at the first resource
        // in common and still reaches the release of the lists.
        for (uint32_t i = 0; i < a[g].Nombre && !commune; ++i)
            commune = ParcourirRessourcesDeGenreAvecEleves(
                g, a[g].Elements[i],
                [&](const TVisiteRessource& v) {
                    // The search requires a place to write the position, which is not used here.
                    // It counts on the list being sorted, as the listing above makes it.
                    uint32_t position = 0;
                    return v.Genre < 5 && ChercherDansListeTriee(v.Ressource, b[v.Genre], position);
                },
                drapeaux, nullptr);
    }
    for (size_t g = 0; g < 5; ++g) {
        LibererListeCardinaux(a[g]);
        LibererListeCardinaux(b[g]);
    }
    return commune;
}

// ---- Walks of relations -----------------------------------------------------------------------------

namespace {

// Goes through the entire table, for criteria that the two indexes used elsewhere here do not
// serve. The numbers are all taken before the first visit, so a routine can change the field it
// was selected on without disturbing the walk.
template <class Filtre>
int32_t RelationsFiltrees(Filtre filtre, const TRoutineCours& routine)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r || !routine)
        return 0;
    XiPositionGuard garde(r);
    int32_t resultat = 0;
    for (uint32_t n : cadre::NumerosDansIndex(TableRelationCoursRessource, 0))
        if (XiLireArticle(r, n) && filtre(*r) && (resultat = routine()) != 0)
            break;
    return resultat;
}

} // namespace

int32_t ParcourirRelationsDAlternance(uint32_t alternance, const TRoutineCours& routine)
{
    return RelationsFiltrees([&](const TRelation& r) { return r.Alternance == alternance; }, routine);
}
int32_t ParcourirRelationsDePonderation(uint32_t ponderation, const TRoutineCours& routine)
{
    return RelationsFiltrees([&](const TRelation& r) { return r.Ponderation == ponderation; }, routine);
}
int32_t ParcourirRelationsDeMatiere(uint32_t matiere, const TRoutineCours& routine)
{
    return RelationsFiltrees([&](const TRelation& r) { return r.Matiere == matiere; }, routine);
}

// One visit per relation, without merging: a resource held twice is visited twice. The routine
// reads the current relation, and the course table is neither moved nor guarded.
int32_t ParcourirRelationsDuCours(uint32_t cours, const TRoutineCours& routine, TypeDomaineHebdomadaire semaines)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r || !routine)
        return 0;
    XiPositionGuard garde(r);
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDuCours(r, cours, -1, *liste);
    int32_t resultat = 0;
    // The course is compared again because an earlier visit may have deleted the relation or moved
    // it to another course.
    for (size_t i = 0; i < liste->size() && resultat == 0; ++i)
        if (XiLireArticle(r, (*liste)[i]) && r->Cours == cours && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines))
            resultat = routine();
    return resultat;
}

// The routine receives the weeks of the relation cut to those asked for, not its full set. Its
// first true ends the walk and is the answer.
bool ParcourirRelationsRessourceDuCours(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                                        const std::function<bool(const TypeDomaineHebdomadaire& semaines)>& routine)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r || !routine)
        return false;
    XiPositionGuard garde(r);
    InstantaneParcoursRelationsCoursRessource liste;
    ListerDeRessourceDansCours(r, genre, ressource, cours, *liste);
    for (uint32_t n : *liste)
        if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines) && routine(r->DomaineRelation & semaines))
            return true;
    return false;
}

int32_t ParcourirRelationsDuCoursCourant(const TRoutineCours& routine, TypeDomaineHebdomadaire semaines)
{
    return ParcourirRelationsDuCours(CoursCourant_(), routine, semaines);
}

bool PourChaqueRelationDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return cadre::PourChaqueDuTableau(TableRelationCoursRessource, liste, routine);
}

// ---- Tests on a course ----------------------------------------------------------------------------

namespace {

// Chooses how far a search extends from a resource. Without `drapeau3`, a part extends to its
// class, a class to its contents, and the other genres to nothing.
DrapeauxParcours DrapeauxApparentees(uint8_t genre, bool drapeau2, bool drapeau3)
{
    DrapeauxParcours d;
    if (!drapeau3) {
        d.parent = genre == G::Partie;
        d.contenus = genre == G::Classe;
    } else {
        // With `drapeau3`, each genre but the room looks at what contains it. A class looks at its
        // contents too, and the others do unless `drapeau2` is set; a group with both flags thus
        // has its parents and not its contents.
        d.parent = genre != G::Salle;
        d.contenus = !(genre == G::Salle || (genre != G::Classe && drapeau2));
    }
    return d;
}

// Tries `test` on the resource and on its related ones until one answers true. For a father course
// with `fils` set, the test is made on each son and not on the father itself.
template <class Test>
bool ApparenteeDans(uint8_t genre, uint32_t ressource, uint32_t cours, bool fils, bool drapeau2, bool drapeau3,
                    Test test)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    void* table = TableDeRelation(genre);
    if (!c || !table || cours == 0 || ressource == 0)
        return false;
    // The course and a father's sons are looked at where they lie: the course table stays as it stands.
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeTable(table);
    const XiArticleEnPlace<TCours> k(c, cours);
    // Both records must be readable. The resource is made current since the walk of related
    // resources starts from the current record of its table.
    if (!k || !XiLireArticle(table, ressource))
        return false;
    // The routines capture one pointer (and the visit), so that the walk allocates nothing.
    struct TApparentee {
        bool Pere;
        Test* Tester;
        uint32_t Cours;
    } etat{k->Parente == ParenteCours::Pere && fils, &test, cours};
    const TApparentee* e = &etat;
    return ParcourirRessourcesDeGenre(
        genre,
        [e](const TVisiteRessource& v) {
            // An ordinary course, or a father whose sons are not wanted: a single test for each
            // resource.
            if (!e->Pere)
                return (*e->Tester)(v.Genre, v.Ressource, e->Cours);
            for (uint32_t f : CrochetsDesCoursRessources().ListerCoursFils(e->Cours))
                if ((*e->Tester)(v.Genre, v.Ressource, f))
                    return true;
            return false;
        },
        nullptr, DrapeauxApparentees(genre, drapeau2, drapeau3));
}

} // namespace

// `sauver` is passed on to each search: false leaves the relation table on the relation that made
// the answer true. The widening to a father's sons is off here, as `fils` already takes care of
// them.
bool RessourceOuApparenteeDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool fils,
                                    bool drapeau2, bool drapeau3, TypeDomaineHebdomadaire semaines)
{
    return ApparenteeDans(genre, ressource, cours, fils, drapeau2, drapeau3, [&](uint8_t g, uint32_t x, uint32_t k) {
        return ChercherRelationDansSemaines(g, x, k, sauver, false, semaines);
    });
}

// Looks for a single relation that covers exactly the course's potential weeks within those asked
// for. With potential weeks 1 to 4, a relation over 1 to 6 fits once cut to weeks 1 to 4; two
// relations over {1, 2} and {3, 4} do not fit, even though they cover the weeks together.
bool RelationConformeDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver,
                               TypeDomaineHebdomadaire semaines)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return false;
    const TypeDomaineHebdomadaire potentiel = CrochetsDesCoursRessources().DomainePotentielCours(cours) & semaines;
    InstantaneParcoursRelationsCoursRessource liste;
    {
        XiPositionGuard garde(r);
        ListerDeRessourceDansCours(r, genre, ressource, cours, *liste);
    }
    if (sauver)
        XiEmpiler(r);
    bool conforme = false;
    // The relation must also meet the weeks: without that test, a course with no potential week
    // there would be satisfied by a relation with none.
    for (uint32_t n : *liste)
        if (XiLireArticle(r, n) && RencontreParcoursRelationsCoursRessource(r->DomaineRelation, semaines) &&
            (r->DomaineRelation & semaines) == potentiel) {
            conforme = true;
            break;
        }
    if (sauver)
        XiDepiler(r);
    return conforme;
}

bool RessourceOuApparenteeConformeDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool fils,
                                            bool drapeau2, bool drapeau3, TypeDomaineHebdomadaire semaines)
{
    return ApparenteeDans(genre, ressource, cours, fils, drapeau2, drapeau3, [&](uint8_t g, uint32_t x, uint32_t k) {
        return RelationConformeDansCours(g, x, k, sauver, semaines);
    });
}

// Stricter than the test of one resource: each relation of the current course has to cover exactly
// its potential weeks within the set. A course without relations passes.
bool RelationsConformesAuCoursCourant(TypeDomaineHebdomadaire semaines)
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel & semaines;
    bool conformes = true;
    PourChaqueRelationDuCours(XiNumeroCourant(c), -1, [&](const TRelation& r) {
        conformes = conformes && (r.DomaineRelation & semaines) == potentiel;
    });
    return conformes;
}

namespace {

// The components (genre, record) of a group, through the groups' unit.
std::vector<std::pair<uint8_t, uint32_t>> ComposantesDuGroupe(uint32_t groupe)
{
    // Copied into a vector, so callers can go through the components while the group table moves
    // on to other groups. Empty for no group, an unreadable one, or when the hook is not set.
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    const auto& c = CrochetsDuParcoursRessources();
    void* table = TableDeGenreRessource(G::Groupe);
    if (!table || !c.ComposantesDuGroupeCourant || groupe == 0)
        return composantes;
    XiPositionGuard garde(table);
    if (!XiLireArticle(table, groupe))
        return composantes;
    c.ComposantesDuGroupeCourant([&](uint8_t genre, uint32_t composante) {
        composantes.emplace_back(genre, composante);
        return false;
    });
    return composantes;
}

} // namespace

// Looks in the course for resources related to the group's components: the class of a part, or the
// contents of a class. The walk is the one that also goes through students, and the first resource
// found is enough.
bool ComposanteDuGroupeDansCours(uint32_t groupe, uint32_t cours, TypeDomaineHebdomadaire semaines, bool sauver)
{
    for (const auto& [genreLu, composanteLu] : ComposantesDuGroupe(groupe)) {
        // Copies: a lambda cannot capture a structured binding with every compiler.
        const auto genre = genreLu;
        const auto composante = composanteLu;
        DrapeauxParcours d;
        d.parent = genre == G::Partie;
        d.contenus = genre == G::Classe;
        const bool trouve = ParcourirRessourcesDeGenreAvecEleves(
            genre, composante,
            [&](const TVisiteRessource& v) {
                // The component itself does not count, only what the walk reaches from it.
                if (v.Genre == genre && v.Ressource == composante)
                    return false;
                return ChercherRelationDansSemaines(v.Genre, v.Ressource, cours, sauver, false, semaines);
            },
            d, nullptr);
        if (trouve)
            return true;
    }
    return false;
}

// Two groups are taken to share students when they have a component in common, the same genre and
// the same record; the students themselves are not compared. A group without components shares
// nothing.
bool GroupeAElevesCommunsDansCours(uint32_t groupe, uint32_t cours, TypeDomaineHebdomadaire semaines,
                                   bool sauterLuiMeme)
{
    const auto siens = ComposantesDuGroupe(groupe);
    if (siens.empty())
        return false;
    bool commun = false;
    std::vector<uint32_t> autres;
    // Gathers the other groups of the course over these weeks. `sauterLuiMeme` leaves out the
    // group itself, which would always match its own components.
    PourChaqueRelationDuCours(cours, G::Groupe, [&](const TRelation& r) {
        if (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) && !(sauterLuiMeme && r.Ressource == groupe))
            autres.push_back(r.Ressource);
    });
    for (uint32_t autre : autres) {
        for (const auto& composante : ComposantesDuGroupe(autre))
            commun = commun || std::find(siens.begin(), siens.end(), composante) != siens.end();
        if (commun)
            break;
    }
    return commun;
}

// True as long as no week is taken by two teacher relations of the current course: {1, 2}, {3}
// pass, but adding {2, 4} fails on week 2. Without a teacher the answer is true.
bool ProfesseursDisjointsDansSemaines(TypeDomaineHebdomadaire semaines)
{
    TypeDomaineHebdomadaire vues;
    bool disjoints = true;
    PourChaqueRelationDuCours(CoursCourant_(), G::Professeur, [&](const TRelation& r) {
        const TypeDomaineHebdomadaire x = r.DomaineRelation & semaines;
        disjoints = disjoints && (x & vues).EstVide();
        // The weeks are added after the comparison; the other way round, each relation would meet
        // itself.
        vues = vues | x;
    });
    return disjoints;
}

// Counts the courses in states 1 to 3 and stops at the second, so a resource with many courses
// costs no more than needed.
bool RessourceCouranteAPlusieursCoursEnEtat(uint8_t statut, uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    uint32_t nombre = 0;
    return ParcourirCoursDeRessourceCourante(genre, statut, semaines, {}, [&] {
               const uint8_t etat = CoursHParcoursRelationsCoursRessource()->Etat;
               if (etat >= 1 && etat <= 3)
                   ++nombre;
               return nombre >= 2 ? 1 : 0;
           }) != 0;
}

bool CoursAvecRessourceObligatoire(uint32_t cours, TypeDomaineHebdomadaire semaines)
{
    bool obligatoire = false;
    PourChaqueRelationDuCours(cours, -1, [&](const TRelation& r) {
        obligatoire = obligatoire || (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) && r.RessourceObligatoire);
    });
    return obligatoire;
}

// Tells whether the course holds, over these weeks, a teacher or a room that exists in more than
// one occurrence. Other genres answer false without any walk.
bool CoursAvecRessourceDeGenre(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    if (genre != G::Professeur && genre != G::Salle)
        return false;
    if (!cadre::Existe(TableDesCours(), cours))
        return false;
    bool multiple = false;
    PourChaqueRelationDuCours(cours, genre, [&](const TRelation& r) {
        multiple = multiple || (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) &&
                                NombreOccurrencesRessourceDeGenre(genre, r.Ressource) > 1);
    });
    return multiple;
}

bool CoursCourantAvecRessourceDeGenre(uint8_t genre, TypeDomaineHebdomadaire semaines)
{
    return CoursAvecRessourceDeGenre(CoursCourant_(), genre, semaines);
}

// Here a number of occurrences of 0 also makes a room multiple, as anything but 1 does, and so
// does a room that is a group or has members.
bool CoursCourantAvecSalleMultiple(TypeDomaineHebdomadaire semaines)
{
    bool multiple = false;
    PourChaqueRelationDuCours(CoursCourant_(), G::Salle, [&](const TRelation& r) {
        multiple = multiple || (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) &&
                                (NombreOccurrencesRessourceDeGenre(G::Salle, r.Ressource) != 1 ||
                                 SalleGroupeOuAvecMembres(r.Ressource)));
    });
    return multiple;
}

// True for a course without a teacher, as nothing contradicts it; CoursDeGroupesNommes is the test
// that requires at least one.
bool TousProfesseursNommes()
{
    bool nommes = true;
    PourChaqueRelationDuCours(CoursCourant_(), G::Professeur,
                              [&](const TRelation& r) { nommes = nommes && r.NomGroupe[0] != 0; });
    return nommes;
}

bool ProfesseurDeNomGroupeDansCours(uint32_t cours, const std::string& nom)
{
    if (!cadre::Existe(TableDesCours(), cours))
        return false;
    bool trouve = false;
    PourChaqueRelationDuCours(cours, G::Professeur, [&](const TRelation& r) {
        trouve = trouve || cadre::LireTexte(&r, offsetof(TRelation, NomGroupe), 17) == nom;
    });
    return trouve;
}

bool ProfesseurDeNomGroupeDansCoursCourant(const std::string& nom)
{
    return ProfesseurDeNomGroupeDansCours(CoursCourant_(), nom);
}

// Gives the name only if exactly one teacher relation meets the weeks. With two, even of the same
// teacher, or with none, the name is emptied, so the caller does not keep an old value.
void NomGroupeProfesseurUniqueDuCoursCourant(TypeDomaineHebdomadaire semaines, std::string& nom)
{
    uint32_t nombre = 0;
    std::string trouve;
    PourChaqueRelationDuCours(CoursCourant_(), G::Professeur, [&](const TRelation& r) {
        if (!RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines))
            return;
        ++nombre;
        trouve = cadre::LireTexte(&r, offsetof(TRelation, NomGroupe), 17);
    });
    nom = nombre == 1 ? trouve : std::string();
}

// True at once unless the course's relation status is 1. Otherwise true as soon as a son has no
// part at all, or has over these weeks a part whose generation value is outside 2 to 4.
bool TestPartiesDesCoursFils(uint32_t cours, TypeDomaineHebdomadaire semaines)
{
    if (CrochetsDesCoursRessources().StatutRelationCours(cours) != 1)
        return true;
    bool vrai = false;
    for (uint32_t fils : CrochetsDesCoursRessources().ListerCoursFils(cours)) {
        bool avecPartie = false;
        PourChaqueRelationDuCours(fils, G::Partie, [&](const TRelation& r) {
            // Set before the weeks are tested: a part present in other weeks is enough for the son
            // not to count as one without parts.
            avecPartie = true;
            if (RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines)) {
                const uint8_t generation = GenerationAutomatiquePartie(r.Ressource);
                vrai = vrai || generation < 2 || generation > 4;
            }
        });
        vrai = vrai || !avecPartie;
        if (vrai)
            break;
    }
    return vrai;
}

// ---- Callbacks on the current relation ------------------------------------------------------------

namespace {

// Base of the tests on the current relation: false without a table or a current relation, so that
// the routine can read the record directly.
template <class F>
bool SurCouranteParcoursRelationsCoursRessource(F f)
{
    const TRelation* r = HParcoursRelationsCoursRessource();
    return r && XiNumeroCourant(HParcoursRelationsCoursRessource()) != 0 && f(*r);
}

uint32_t AlternanceParDefautParcoursRelationsCoursRessource() { return AlternanceDIdent(IdentAlternanceParDefaut()); }

} // namespace

bool RelationAAlternance(uint32_t alternance)
{
    return SurCouranteParcoursRelationsCoursRessource([&](const TRelation& r) { return r.Alternance == alternance; });
}
bool RelationAPonderation(uint32_t ponderation)
{
    return SurCouranteParcoursRelationsCoursRessource([&](const TRelation& r) { return r.Ponderation == ponderation; });
}
bool RelationAMatiere(uint32_t matiere)
{
    return SurCouranteParcoursRelationsCoursRessource([&](const TRelation& r) { return r.Matiere == matiere; });
}
// Concerns teachers alone. The alternation must differ both from the default one and from that of
// the course: a relation left at the default is not seen as a difference.
bool RelationAAlternanceDifferenteDuCours()
{
    return SurCouranteParcoursRelationsCoursRessource([](const TRelation& r) {
        return r.GenreRessource == G::Professeur && r.Alternance != AlternanceParDefautParcoursRelationsCoursRessource() &&
               r.Alternance != CrochetsDesCoursRessources().AlternanceCours(r.Cours);
    });
}
// The same rule for weightings, with one more case: 0 means none and is no difference. The default
// comes through a hook that may be empty, and is then not compared.
bool RelationAPonderationDifferenteDuCours()
{
    return SurCouranteParcoursRelationsCoursRessource([](const TRelation& r) {
        const auto& defaut = CrochetsDesCoursRessources().PonderationParDefaut;
        return r.GenreRessource == G::Professeur && r.Ponderation != 0 && (!defaut || r.Ponderation != defaut()) &&
               r.Ponderation != CrochetsDesCoursRessources().PonderationCours(r.Cours);
    });
}
// True as soon as one of the three fields says something: an alternation other than the default, a
// weighting, or a subject other than the unnamed one.
bool RelationAvecPrecision()
{
    return SurCouranteParcoursRelationsCoursRessource([](const TRelation& r) {
        return r.Alternance != AlternanceParDefautParcoursRelationsCoursRessource() || r.Ponderation != 0 || r.Matiere != MatiereSansNom();
    });
}
// Compares the relation's weeks with what the calendar makes of them: if some weeks are changed by
// it, the answer is true. Without a calendar (0), a relation is right only if it covers the whole
// set of weeks.
bool RelationHorsPeriodesDuCalendrier(uint32_t calendrier)
{
    return SurCouranteParcoursRelationsCoursRessource([&](const TRelation& r) {
        const TypeDomaineHebdomadaire attendu =
            calendrier != 0 ? DomaineSemainesCalendrier(r.DomaineRelation, calendrier) : Toutes();
        return r.DomaineRelation != attendu;
    });
}
// The relation meets the weeks but does not cover them: {1, 2} against {2, 3} is partial, {1, 2,
// 3} against {2, 3} is not, and {5} against {2, 3} is not either, as it does not meet them.
bool RelationPartiellementDansSemaines(TypeDomaineHebdomadaire semaines, bool sansSalles)
{
    return SurCouranteParcoursRelationsCoursRessource([&](const TRelation& r) {
        if (sansSalles && r.GenreRessource == G::Salle)
            return false;
        return RencontreParcoursRelationsCoursRessource(r.DomaineRelation, semaines) && (r.DomaineRelation & semaines) != semaines;
    });
}
bool RelationDeNomGroupe(const std::string& nom) { return NomGroupeRelationCourante() == nom; }
// A course that is not a father passes, and so does a father with fewer than two sons. The others
// are each compared with the first son, since sons equal to the same one are equal to each other.
bool FilsMemesRessources(uint32_t cours, TypeDomaineHebdomadaire semaines)
{
    if (CrochetsDesCoursRessources().ParenteCoursDe(cours) != ParenteCours::Pere)
        return true;
    const std::vector<uint32_t> fils = CrochetsDesCoursRessources().ListerCoursFils(cours);
    for (size_t i = 1; i < fils.size(); ++i)
        if (!MemesRessourcesDansDeuxCours(fils[0], fils[i], semaines))
            return false;
    return true;
}

// Needs at least one teacher relation, and no teacher relation with an empty group name. The walk
// stops at the first empty name by answering 1.
bool CoursDeGroupesNommes()
{
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    bool professeur = false;
    const bool sansNom = ParcourirRelationsDuCours(
                             XiNumeroCourant(c),
                             [&]() -> int32_t {
                                 const TRelation* r = HParcoursRelationsCoursRessource();
                                 // The other genres are passed over without setting `professeur`,
                                 // so a course without a teacher ends in false.
                                 if (r->GenreRessource != GenreRessource::Professeur)
                                     return 0;
                                 professeur = true;
                                 return NomGroupeVide() ? 1 : 0;
                             },
                             TypeDomaineHebdomadaire::Toutes()) != 0;
    return professeur && !sansNom;
}

bool NomGroupeVide()
{
    return SurCouranteParcoursRelationsCoursRessource([](const TRelation& r) { return r.NomGroupe[0] == 0; });
}
bool RelationObligatoire()
{
    return SurCouranteParcoursRelationsCoursRessource([](const TRelation& r) { return r.RessourceObligatoire != 0; });
}
// The course must exist, be a lesson and have potential weeks. Its existence is tested first, so
// the two questions that follow are put about a real record.
bool CoursDeRelationAvecCalendrier()
{
    return SurCouranteParcoursRelationsCoursRessource([](const TRelation& r) {
        return cadre::Existe(TableDesCours(), r.Cours) &&
               CrochetsDesCoursRessources().StatutCoursDe(r.Cours) == StatutCours::Enseignement &&
               !CrochetsDesCoursRessources().DomainePotentielCours(r.Cours).EstVide();
    });
}
// Written to serve as a walk's routine: it answers false so that the walk goes on, and adds
// nothing when no relation is current.
bool AjouterRelationCoursRessourceCouranteALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = RelationCourante())
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}
// The search is asked to put the relation table back, since this test runs as a routine inside
// walks that may stand on a relation. The whole set of weeks is searched, not those of the visit.
bool RessourceAbsenteDuCoursCourant(const TVisiteRessource& visite)
{
    return !ChercherRelationDansSemaines(visite.Genre, visite.Ressource, CoursCourant_(), true, false, Toutes());
}

// The resource to leave out is recognised by both genre and number, as two genres can use the same
// number. The search is limited to the weeks of the visit.
bool RessourceAutreDansCoursCourant(const TVisiteRessource& visite, uint8_t genreExclu, uint32_t exclue)
{
    if (visite.Genre == genreExclu && visite.Ressource == exclue)
        return false;
    return ChercherRelationDansSemaines(visite.Genre, visite.Ressource, CoursCourant_(), true, false, visite.Semaines);
}

// `Donnees` must point to the lists by genre. Other genres are passed over, and the answer stays
// false so that the walk continues.
bool AjouterClasseOuPartieConforme(const TVisiteRessource& visite)
{
    if ((visite.Genre == G::Classe || visite.Genre == G::Partie) &&
        RelationConformeDansCours(visite.Genre, visite.Ressource, CoursCourant_(), true, visite.Semaines))
        AjouterDansListeTrieeSansDoublon(visite.Ressource, (*static_cast<TListesParGenre*>(visite.Donnees))[visite.Genre]);
    return false;
}

// The part is the one its own table stands on. `partie` is written only when the answer is true
// and otherwise keeps the caller's value.
bool PartieDeEleveDansCours(uint32_t cours, TypeDomaineHebdomadaire semaines, uint32_t& partie)
{
    void* h = cadre::Handle(TablePartieDeClasse);
    if (!h || XiNumeroCourant(h) == 0 ||
        !ChercherRelationDansSemaines(G::Partie, XiNumeroCourant(h), cours, true, false, semaines))
        return false;
    partie = XiNumeroCourant(h);
    return true;
}

std::string CopierNomGroupeRelation() { return NomGroupeRelationCourante(); }

// The two steps depend on their order: the first leaves the teacher's relation of that rank
// current, and the second reads the subject from it. If the first fails, the subject table is not
// touched.
bool PositionnerMatiereDuProfesseurDansCoursCourant(uint32_t professeur, uint32_t rang)
{
    return CoursDeRessourceAuRang(G::Professeur, professeur, CoursCourant_(), Toutes(), rang) &&
           PositionnerMatiereDeRelationCourante();
}

// Works like the search for the subject, and the relation table likewise stays on the relation
// found.
bool PositionnerAlternanceDuProfesseurDansCoursCourant(uint32_t professeur, uint32_t rang)
{
    return CoursDeRessourceAuRang(G::Professeur, professeur, CoursCourant_(), Toutes(), rang) &&
           PositionnerAlternanceDeRelationCourante();
}

// ---- The courses' state of a part -----------------------------------------------------------------

uint8_t CalculerEtatCoursPartieDeClasseCourante(TypeDomaineHebdomadaire semaines)
{
    TPartieDeClasse* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    TCours* c = CoursHParcoursRelationsCoursRessource();
    if (!p || !c || XiNumeroCourant(p) == 0)
        return 0;
    // Copied from the work record before the walks below, which can read other parts into it.
    const uint32_t partie = XiNumeroCourant(p);
    const uint32_t classe = p->Classe;
    TListeCardinaux cours{};
    // The courses are collected first and examined afterwards, since the examination itself reads
    // courses and searches relations.
    ParcourirCoursDeRessource(G::Partie, partie, StatutCours::Enseignement, semaines, {}, [&] {
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(c), cours);
        return 0;
    });
    // Starts at 2, which stays if no course lowers it, and thus also for a part without lessons
    // over these weeks. The first course that gives 0 or 1 settles the result.
    uint8_t etat = 2;
    bool partiesListees = false;
    std::vector<uint32_t> parties;
    {
        XiPositionGuard garde(c);
        for (uint32_t i = 0; i < cours.Nombre && etat == 2; ++i) {
            const uint32_t k = cours.Elements[i];
            if (!XiLireArticle(c, k))
                continue;
            if (c->Parente == ParenteCours::Pere) {
                // For a father course, this bit of its analysis must be set; without it the state
                // is 0 and no part is looked at.
                if (!(c->AnalyseCoursComplexe & 8)) {
                    etat = 0;
                    break;
                }
                // The class itself, not its parts, must have weeks in the father course; with
                // none, the state is 1.
                TypeDomaineHebdomadaire communes;
                SemainesCommunesRessourceDuCours(G::Classe, classe, k, communes, semaines);
                if (communes.EstVide()) {
                    etat = 1;
                    break;
                }
            }
            // The list of parts depends on the class and the part, not on the course: it is made
            // at the first course that needs it and used again for the next ones.
            if (!partiesListees) {
                partiesListees = true;
                parties = PartiesDeLaClasse(classe);
                // The parts linked to this one need not be in the course and are taken out. The
                // part itself stays in the list, where the courses examined hold it already.
                for (uint32_t liee : PartiesLieesA(partie))
                    if (liee != partie)
                        parties.erase(std::remove(parties.begin(), parties.end(), liee), parties.end());
            }
            // Each remaining part of the class must be in the course over these weeks; one missing
            // gives 0. The break leaves this loop, and the outer one ends because the state is no
            // longer 2.
            for (uint32_t autre : parties)
                if (!ChercherRelationDansSemaines(G::Partie, autre, k, true, false, semaines)) {
                    etat = 0;
                    break;
                }
        }
    }
    LibererListeCardinaux(cours);
    // The state is also stored in the current part, not just returned, so the part table must
    // still stand on the part the calculation began with.
    FixerEtatCoursPartieDeClasseCourante(etat);
    return etat;
}

// ---- Hooks ----------------------------------------------------------------------------------------

namespace {

// Every relation of a resource, deleted with the course precisions it holds.
void SupprimerRelationsDeRessource(uint8_t genre, uint32_t ressource)
{
    TRelation* r = HParcoursRelationsCoursRessource();
    if (!r)
        return;
    XiPositionGuard garde(r);
    // Goes through a list of its own: each deletion changes the index, after which the kept list
    // is no longer up to date.
    for (uint32_t n : RelationsDeRessource(genre, ressource))
        if (XiLireArticle(r, n))
            SupprimerRelationCoursRessourceCourante(false, true);
}

// Any relation counts, even one without weeks, unlike the probes that walk the courses over the
// year.
bool RessourceDansUnCours(uint8_t genre, uint32_t ressource) { return !RelationsDeRessource(genre, ressource).empty(); }

// A relation has this subject, by a scan of the table.
bool RelationAvecMatiere(uint32_t matiere)
{
    bool trouve = false;
    Parcourir(TableRelationCoursRessource, 0, [&] {
        trouve = HParcoursRelationsCoursRessource()->Matiere == matiere;
        // True ends the scan, so `trouve` keeps the answer for the last relation read.
        return trouve;
    });
    return trouve;
}

} // namespace

// Gives the deletion of each kind of resource, of a course and of a subject its step on the
// relations, then the probes that tell whether a record is still in use. The ranks place these
// steps among those of other units.
void InscrireCascadesRelationsCoursRessource()
{
    VOK_UNITE_INSCRITE();
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::RelationsCoursRessource,
                             [](uint32_t n) { SupprimerRelationsDeRessource(GenreRessource::Professeur, n); });
    // After the class has left its courses through their edit: what those edits leave (the courses
    // that are not lessons).
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::RelationsCoursRessource2,
                             [](uint32_t n) { SupprimerRelationsDeRessource(GenreRessource::Classe, n); });
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::RelationsCours,
                             [](uint32_t n) { SupprimerRelationsDeRessource(GenreRessource::Partie, n); });
    InscrireEtapeSuppression(groupes::TableGroupe, groupes::RangSuppressionGroupe::RelationsCours,
                             [](uint32_t n) { SupprimerRelationsDeRessource(GenreRessource::Groupe, n); });
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::RelationsCours,
                             [](uint32_t n) { SupprimerRelationsDeRessource(GenreRessource::Salle, n); });
    // Deleting a course removes its relations with each resource. The resources themselves stay.
    InscrireEtapeSuppression(TableDesCours(), RangSuppressionCours::RelationsRessources, [](uint32_t cours) {
        TRelation* r = HParcoursRelationsCoursRessource();
        if (!r)
            return;
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n))
                SupprimerRelationCoursRessourceCourante(false, true);
    });
    // Deleting a subject does not remove the relations that carry it: they go over to the unnamed
    // subject, so the courses keep their resources.
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationCoursRessource, [](uint32_t matiere) {
        TRelation* r = HParcoursRelationsCoursRessource();
        if (!r)
            return;
        XiPositionGuard garde(r);
        // The numbers are listed before any relation is changed, and the whole table is read, the
        // subject being in neither of the indexes used above.
        for (uint32_t n : NumerosDansIndex(TableRelationCoursRessource, 0))
            if (XiLireArticle(r, n) && r->Matiere == matiere)
                MettreMatiereSansNomRelationCourante();
    });

    InscrireSondeUtilisation(TableSalle, 4, [](uint32_t n) { return RessourceDansUnCours(GenreRessource::Salle, n); });
    // A course of a status (or of a set of statuses) holds the resource over the year.
    auto dansCoursDe = [](uint8_t genre, uint8_t statut) {
        // Captured by value: the function returned is kept by the registry and called long after
        // these parameters are gone. Its routine answers 1, so the first course found ends the
        // walk.
        return [genre, statut](uint32_t n) {
            return ParcourirCoursDeRessource(genre, n, statut, TypeDomaineHebdomadaire::Toutes(), {},
                                             [] { return 1; }) != 0;
        };
    };
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::CoursStatut0,
                             dansCoursDe(GenreRessource::Professeur, StatutCours::Enseignement));
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::CoursStatut1,
                             dansCoursDe(GenreRessource::Professeur, StatutCours::ConseilDeClasse));
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Cours,
                             dansCoursDe(GenreRessource::Classe, StatutCours::Enseignement));
    // A second bit for classes, over a set of statuses, so a class can be told to be in use by
    // courses other than lessons.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Cours2, [](uint32_t n) {
        return ParcourirCoursDeRessourceParStatuts(GenreRessource::Classe, n, StatutsCoursHorsConseil,
                                                   TypeDomaineHebdomadaire::Toutes(), {}, [] { return 1; }) != 0;
    });
    // For parts and groups the mere existence of a relation counts, whatever its weeks and the
    // status of its course.
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::Cours,
                             [](uint32_t n) { return RessourceDansUnCours(GenreRessource::Partie, n); });
    InscrireSondeUtilisation(groupes::TableGroupe, groupes::BitUtilisationGroupe::Cours,
                             [](uint32_t n) { return RessourceDansUnCours(GenreRessource::Groupe, n); });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationCoursRessource,
                             [](uint32_t n) { return RelationAvecMatiere(n); });
}

// Registers the deletion steps and probes first, then fills the hooks through which other units
// use these walks without including this one.
void InscrireCrochetsParcoursRelations()
{
    VOK_UNITE_INSCRITE();
    InscrireCascadesRelationsCoursRessource();
    // The relation table's edits and check ask these walks of its records.
    CrochetsLecturesRelationsCoursRessource& relations = CrochetsDesLecturesRelationsCoursRessource();
    // Stored as they are: a change in the parameters of one of these functions has to be made in
    // the type of its hook too.
    relations.OccurrencesDansCours = NombreOccurrencesRessourceDansCours;
    relations.RelationDansSemaines = ChercherRelationDansSemaines;
    relations.ElevesCommunsDansCours = GroupeAElevesCommunsDansCours;
    relations.CoursAuRang = CoursDeRessourceAuRang;
    CrochetsSites& sites = CrochetsDesSites();
    sites.ParcourirSallesDuCoursCourant = [](TypeDomaineHebdomadaire semaines,
                                             const std::function<uint32_t(uint32_t)>& routine) -> uint32_t {
        // The walker's own result only says whether to stop; the value of the routine is kept
        // aside, since it is unsigned and could be out of range for the walker's signed answer.
        uint32_t resultat = 0;
        ParcourirRessourcesDeGenreDuCoursCourant(
            G::Salle,
            [&](const TVisiteRessource& v) {
                resultat = routine(v.Ressource);
                return resultat != 0 ? 1 : 0;
            },
            nullptr, semaines, false, false);
        return resultat;
    };
    sites.ParcourirCoursDeRessource = [](int32_t genre, uint32_t ressource,
                                         const std::function<void(const TypeDomaineHebdomadaire&)>& routine) {
        // Tested before the conversion to a byte, which would turn 256 into 0 and walk another
        // genre.
        if (genre < 0 || genre > 4)
            return;
        // Gives the weeks of the current relation. The routine has no answer to give, so the walk
        // goes through each lesson of the resource.
        ParcourirCoursDeRessource(uint8_t(genre), ressource, StatutCours::Enseignement, Toutes(), {}, [&] {
            routine(HParcoursRelationsCoursRessource()->DomaineRelation);
            return 0;
        });
    };
    // A room's courses as the admission of the room into a group judges them.
    CrochetsDesSalles().ParcourirCoursDeSalle = [](uint32_t salle, uint32_t groupe,
                                                   const std::function<bool(const TCoursDeSalle&)>& routine) {
        // Describes each lesson of the room by the weeks they share, whether and where it is
        // placed, and how often the group and the room occur in it.
        ParcourirCoursDeRessource(G::Salle, salle, StatutCours::Enseignement, Toutes(), {}, [&] {
            const TCours& c = *CoursHParcoursRelationsCoursRessource();
            TCoursDeSalle cours;
            // Cut to the weeks of the course, since the relation's set can be wider than the
            // course itself.
            cours.Semaines = HParcoursRelationsCoursRessource()->DomaineRelation & c.DomaineCours;
            // A father course is not counted as placed whatever its state; another one is when its
            // state lies from Impose to Pose, both included.
            cours.Place = c.Parente != ParenteCours::Pere && c.Etat >= EtatCours::Impose && c.Etat <= EtatCours::Pose;
            // One entry for each unit of the duration: place 10 with a duration of 3 gives 10, 11
            // and 12. A course that is not placed has an empty list.
            if (cours.Place)
                for (uint32_t i = 0; i < c.Duree; ++i)
                    cours.Places.push_back(c.Place + i);
            // The walk has made the course current, so both counts are about it. Each is the most
            // occurrences in a single week, and the two are added even if they come from different
            // weeks.
            cours.OccurrencesGroupeEtSalle = NombreOccurrencesRessourceDansCoursCourant(G::Salle, groupe, Toutes(), false) +
                                             NombreOccurrencesRessourceDansCoursCourant(G::Salle, salle, Toutes(), false);
            return routine(cours) ? 1 : 0;
        });
    };
    CrochetsCoursCalendrier& cours = CrochetsDesCours();
    // 0 when no relation is current, so the calendar does not need to test for the table.
    cours.AlternanceRelationCourante = [] {
        const TRelation* r = HParcoursRelationsCoursRessource();
        return r && XiNumeroCourant(HParcoursRelationsCoursRessource()) != 0 ? r->Alternance : 0u;
    };
    // The relation's full set of weeks, or an empty one when there is no current relation.
    cours.SemainesRelationCourante = [] {
        const TRelation* r = HParcoursRelationsCoursRessource();
        return r && XiNumeroCourant(HParcoursRelationsCoursRessource()) != 0 ? r->DomaineRelation : TypeDomaineHebdomadaire::Vide();
    };
}
