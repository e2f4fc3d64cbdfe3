/*
 * Finds the courses that share a resource, or a related one, with a given resource or course, and
 * keeps a ranked list of the teachers and classes that use each room group. A search first merges
 * related resources, with their weeks, into a set sorted by genre and number; it then walks the
 * courses of that set and calls an action on each relation. The priority table uses this search to
 * see who uses a group, and rewrites its records only when they no longer match. Both halves work
 * through the current records of shared tables, so values are copied and numbers collected before
 * anything that may move those records. InscrirePrioritesGroupesDeSalles hooks the table into
 * loading, merging, deletion and usage checks.
 */
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using namespace cadre;

// ---- Cousin search ----

namespace {

// The resources of a search by genre, each with the weeks it was reached in, sorted by resource. The
// sets are kept per nesting depth (an action may start another search), so a warm search does not
// allocate: the overlap analyser runs one for every move of a run.
using ListeCousins = std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>;
using EnsembleCousins = std::array<ListeCousins, 5>;

// Number of searches now under way, and so the index of the next free set in the reserve. Neither
// is locked, so searches must stay on one thread.
int32_t ProfondeurRecherche = 0;

// Borrows one set for the length of a scope. Guards must end in the reverse order of their
// creation, which local variables ensure: an outer search holds set 0, a search started by its
// action gets set 1, and the depth is back to 1 when the inner one ends.
class GardeEnsemble {
public:
    GardeEnsemble()
    {
        // Each set sits behind its own pointer because the vector may reallocate when a deeper
        // search adds one, while the outer searches still hold references to theirs.
        static std::vector<std::unique_ptr<EnsembleCousins>> reserve;
        // The depth grows by one at a time, so it can reach the size of the reserve but not pass
        // it; testing for equality is enough.
        if (size_t(ProfondeurRecherche) == reserve.size())
            reserve.push_back(std::make_unique<EnsembleCousins>());
        FEnsemble = reserve[size_t(ProfondeurRecherche++)].get();
        // The previous search at this depth left its entries here. Clearing drops them but keeps
        // the capacity of the lists.
        for (ListeCousins& l : *FEnsemble)
            l.clear();
    }
    ~GardeEnsemble() { --ProfondeurRecherche; }
    // A copy would lower the depth twice and hand the same set to two live searches.
    GardeEnsemble(const GardeEnsemble&) = delete;
    GardeEnsemble& operator=(const GardeEnsemble&) = delete;
    EnsembleCousins& operator*() const { return *FEnsemble; }

private:
    EnsembleCousins* FEnsemble;
};

// Adds a resource once per genre and merges the weeks when it comes back: resource 12 reached in
// weeks 1 to 3, then in weeks 3 to 5, stays one entry with weeks 1 to 5. This is what lets
// families overlap without their courses being walked twice for the same resource.
void AjouterPrioriteRessourceGroupeDeSalles(EnsembleCousins& ensemble, uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines)
{
    // Number 0 means no resource, and a genre beyond the five lists has no place in the set. Both
    // are ignored, so callers need not test for them.
    if (genre >= ensemble.size() || ressource == 0)
        return;
    ListeCousins& l = ensemble[genre];
    // The search gives either the existing entry or the place to insert at, so the list stays
    // sorted, as the next search in it requires.
    const auto i = std::lower_bound(l.begin(), l.end(), ressource,
                                    [](const auto& p, uint32_t r) { return p.first < r; });
    if (i != l.end() && i->first == ressource)
        i->second = i->second | semaines;
    else
        l.insert(i, {ressource, semaines});
}

// What the walks' routines reach, behind one pointer so that the routines fit a std::function
// without an allocation.
struct ContexteFamille {
    // The pointers refer to the caller's variables, so a context may not outlive the walk it is
    // passed to.
    EnsembleCousins* ensemble;
    uint8_t genre;
    const TypeDomaineHebdomadaire* semaines;
    // Room table handle, filled only for the walk of a room group and null otherwise.
    void* salles;
};

// The resources tied to r (r included): a room's whole room group, or the walk of the resource genres.
void AjouterFamille(EnsembleCousins& ensemble, uint8_t genre, uint32_t ressource, bool sallesParGroupe,
                    const DrapeauxParcours& drapeaux, const TypeDomaineHebdomadaire& semaines)
{
    ContexteFamille ctx{&ensemble, genre, &semaines, nullptr};
    if (genre == GenreRessource::Salle && sallesParGroupe) {
        // Any room of a group leads to the same family, since the walk starts from the group and
        // not from the room. A room that belongs to no group, or that is itself the top one,
        // stands as its own group.
        uint32_t groupe = GroupeDeSallesDeSalle(ressource);
        if (groupe == 0)
            groupe = ressource;
        AjouterPrioriteRessourceGroupeDeSalles(ensemble, genre, groupe, semaines);
        ctx.salles = Handle(TableSalle);
        ParcourirMembresGroupe(
            groupe,
            [c = &ctx] {
                // The walk reports a member by making it the current room, so the number is read
                // afresh at each call. The group was already added above; meeting it or a member
                // again only merges weeks.
                AjouterPrioriteRessourceGroupeDeSalles(*c->ensemble, c->genre, c->salles ? XiNumeroCourant(c->salles) : 0, *c->semaines);
                return false;
            },
            MembresSimples | MembresGroupes | MembresDesSousGroupes);
        return;
    }
    // Unlike the room group branch, this walk obeys the flags and may report resources of other
    // genres, which go into the list of their own genre.
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [c = &ctx](const TVisiteRessource& v) {
            AjouterPrioriteRessourceGroupeDeSalles(*c->ensemble, v.Genre, v.Ressource, *c->semaines);
            return false;
        },
        drapeaux, nullptr);
}

struct ContexteVisite {
    // The search and filter belong to the caller; genre and weeks are rewritten before each
    // resource is walked.
    const TRechercheCousins* recherche;
    TFiltreCousinRecherche* filtre;
    uint8_t genre;
    TypeDomaineHebdomadaire semaines;
};

// The courses of every resource of the set but groups; the action on each relation.
bool VisiterCours(const EnsembleCousins& ensemble, uint8_t statuts, const TRechercheCousins& recherche,
                  TFiltreCousinRecherche& filtre, bool semainesCollectees)
{
    // Returns true as soon as the action asks to stop, and false once the whole set is done. A
    // course tied to several resources of the set is met once for each, so an action that counts
    // courses must handle repeats.
    DrapeauxRelations drapeaux;
    drapeaux.sansFusion = true;
    ContexteVisite ctx{&recherche, &filtre, 0, {}};
    // The action receives only the weeks common to the relation and the search: a relation on
    // weeks 1 to 10 searched on weeks 8 to 20 gives weeks 8 to 10. The genre passed is that of the
    // resource being walked.
    const TRoutineCours routine = [c = &ctx] {
        const TRelationCoursRessource* r = RelationCoursRessourceCourante();
        if (!r)
            return 0;
        return c->recherche->Action(c->recherche->ContexteAction, c->genre, r->DomaineRelation & c->semaines, *c->filtre)
                   ? 1
                   : 0;
    };
    for (uint8_t genre = 0; genre < ensemble.size(); ++genre) {
        if (genre == GenreRessource::Groupe)
            continue;
        // By index: an action may not add to this set, but the walk must not hold an iterator across it.
        for (size_t i = 0; i < ensemble[genre].size(); ++i) {
            const auto& [ressource, collectees] = ensemble[genre][i];
            ctx.genre = genre;
            // From a single resource, one range of weeks holds for the whole set. From a course,
            // each resource counts only in the weeks gathered for it, or courses would be reported
            // in weeks when the starting course does not use that resource.
            ctx.semaines = semainesCollectees ? collectees : recherche.SemainesRecherche;
            // A resource can be in the set with no week at all, when its weeks and the searched
            // ones do not meet.
            if (ctx.semaines.EstVide())
                continue;
            if (ParcourirCoursDeRessourceParStatuts(genre, ressource, statuts, ctx.semaines, drapeaux, routine) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

// Filter on the current course: it must be placed, have a week of its domain in common with the
// given weeks, and not be a parent course. Without a current course it refuses.
bool TFiltreCousin::CoursPlace(void*, uint8_t, const TypeDomaineHebdomadaire& semaines, int32_t)
{
    const TCours* c = TableCoursCourante();
    return c && c->Parente != ParenteCours::Pere && CoursEstPlace(*c) && !(c->DomaineCours & semaines).EstVide();
}

// Same test as CoursPlace on the potential domain, and without asking that the course be placed,
// so courses still to be placed pass too.
bool TFiltreCousin::CoursPotentiel(void*, uint8_t, const TypeDomaineHebdomadaire& semaines, int32_t)
{
    const TCours* c = TableCoursCourante();
    return c && c->Parente != ParenteCours::Pere && !(c->DomainePotentiel & semaines).EstVide();
}

// The starting point is the current record of the genre's table, which must be set beforehand.
// False covers both a search that could not start and one that ran to its end; true means the
// action stopped it.
bool ParcourirCousinsDeRessourceCourante(uint8_t genre, uint8_t statuts, const TypeDomaineHebdomadaire& semaines,
                                         bool sallesParGroupe, TFiltreCousinRecherche& filtre,
                                         const TActionCousin& action, void* contexte)
{
    void* h = TableDeGenreRessource(genre);
    if (!h || XiNumeroCourant(h) == 0 || !action)
        return false;
    TRechercheCousins recherche{{}, semaines, sallesParGroupe, action, contexte};
    GardeEnsemble garde;
    EnsembleCousins& ensemble = *garde;
    DrapeauxParcours drapeaux;
    // These flags matter only to the walk by genre. A room searched with its group takes the other
    // branch of AjouterFamille, which ignores them, so in effect the parent is left out just for a
    // room searched alone.
    drapeaux.parent = sallesParGroupe || genre != GenreRessource::Salle;
    drapeaux.contenus = true;
    AjouterFamille(ensemble, genre, XiNumeroCourant(h), sallesParGroupe, drapeaux, semaines);
    // Every entry was added with the same weeks, so the weeks of the search are used directly.
    return VisiterCours(ensemble, statuts, recherche, filtre, false);
}

// Gathers the families of all the resources of the current course before visiting any other
// course. The visit changes the current course, so mixing the two stages would disturb the walk of
// the starting course's resources.
bool ParcourirCousinsDuCoursCourant(const TypeDomaineHebdomadaire& semaines, uint8_t statuts,
                                    TFiltreCousinRecherche& filtre, bool sallesParGroupe,
                                    const TActionCousin& action, void* contexte)
{
    if (!TableCoursCourante() || !action)
        return false;
    TRechercheCousins recherche{{}, semaines, sallesParGroupe, action, contexte};
    GardeEnsemble garde;
    EnsembleCousins& ensemble = *garde;
    struct Contexte {
        TRechercheCousins* recherche;
        EnsembleCousins* ensemble;
        const TypeDomaineHebdomadaire* semaines;
        bool sallesParGroupe;
    } ctx{&recherche, &ensemble, &semaines, sallesParGroupe};
    ParcourirRessourcesDuCoursCourant(
        [c = &ctx](const TVisiteRessource& v) {
            // Weeks in which the course really uses this resource, within those searched: a
            // teacher present in weeks 1 to 6 of a search on weeks 4 to 12 brings his family in
            // for weeks 4 to 6 only.
            c->recherche->SemainesCourantes = v.Semaines & *c->semaines;
            DrapeauxParcours drapeaux;
            drapeaux.groupeEntier = true;
            // A whole-class lesson meets every part of its class.
            drapeaux.parent = v.Genre == GenreRessource::Partie;
            drapeaux.contenus = c->sallesParGroupe || v.Genre != GenreRessource::Salle;
            AjouterFamille(*c->ensemble, v.Genre, v.Ressource, c->sallesParGroupe, drapeaux,
                           c->recherche->SemainesCourantes);
            return 0;
        },
        nullptr, false, semaines, false);
    return VisiterCours(ensemble, statuts, recherche, filtre, true);
}

// Gives the resources a search from the current course would visit, without visiting their
// courses. The flags and weeks must stay in step with ParcourirCousinsDuCoursCourant, or the
// family would no longer describe that search.
void FamilleDuCoursCourant(const TypeDomaineHebdomadaire& semaines, bool sallesParGroupe,
                           std::vector<TRessourceFamille>& famille)
{
    // Emptied before the test, so without a current course the caller gets an empty family and not
    // the one of an earlier call.
    famille.clear();
    if (!TableCoursCourante())
        return;
    GardeEnsemble garde;
    EnsembleCousins& ensemble = *garde;
    struct Contexte {
        EnsembleCousins* ensemble;
        const TypeDomaineHebdomadaire* semaines;
        bool sallesParGroupe;
    } ctx{&ensemble, &semaines, sallesParGroupe};
    // As ParcourirCousinsDuCoursCourant gathers them.
    ParcourirRessourcesDuCoursCourant(
        [c = &ctx](const TVisiteRessource& v) {
            DrapeauxParcours drapeaux;
            drapeaux.groupeEntier = true;
            drapeaux.parent = v.Genre == GenreRessource::Partie;
            drapeaux.contenus = c->sallesParGroupe || v.Genre != GenreRessource::Salle;
            AjouterFamille(*c->ensemble, v.Genre, v.Ressource, c->sallesParGroupe, drapeaux, v.Semaines & *c->semaines);
            return 0;
        },
        nullptr, false, semaines, false);
    // Groups and resources without weeks are left out, as VisiterCours skips them. The result is
    // ordered by genre, then by resource number.
    for (uint8_t genre = 0; genre < ensemble.size(); ++genre)
        if (genre != GenreRessource::Groupe)
            for (const auto& [ressource, collectees] : ensemble[genre])
                if (!collectees.EstVide())
                    famille.push_back({genre, ressource, collectees});
}

// The action behind the listing functions. It returns false in every case, because a true would
// end the search at the first course kept.
bool AjouterCousinALaListe(void*, uint8_t genre, const TypeDomaineHebdomadaire& semaines, TFiltreCousinRecherche& filtre)
{
    // A missing filter accepts everything; a missing list makes the action do nothing.
    if (!filtre.Liste || (filtre.Filtre && !filtre.Filtre(filtre.Donnees, genre, semaines, filtre.Argument)))
        return false;
    // The list holds either relation numbers or course numbers, never both; the caller chooses and
    // must read the list accordingly. Duplicates are dropped on insertion, so a course reached
    // through its teacher and its class is listed once.
    const uint32_t numero = filtre.Relations ? RelationCourante() : CrochetsDesCoursRessources().CoursCourant();
    if (numero != 0)
        AjouterDansListeTrieeSansDoublon(numero, *filtre.Liste);
    return false;
}

// Results are added to what the list already holds, so the caller initialises it first and frees
// it afterwards.
void ListerCousinsDeRessourceCourante(uint8_t genre, uint8_t statuts, const TypeDomaineHebdomadaire& semaines,
                                      bool sallesParGroupe, bool relations, int32_t argument,
                                      TRoutineFiltreCousin filtre, void* donnees, TListeCardinaux& liste)
{
    TFiltreCousinRecherche f{filtre, donnees, argument, relations, &liste};
    ParcourirCousinsDeRessourceCourante(genre, statuts, semaines, sallesParGroupe, f, AjouterCousinALaListe, nullptr);
}

void ListerCousinsDeRessource(uint8_t genre, uint32_t ressource, uint8_t statuts, bool sallesParGroupe,
                              bool relations, int32_t argument, TRoutineFiltreCousin filtre, void* donnees,
                              TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines)
{
    void* h = TableDeGenreRessource(genre);
    if (!h)
        return;
    // The search starts from the current record, so the table has to be moved to the requested
    // resource; the guard covers that move for the rest of the function.
    XiPositionGuard garde(h);
    // With number 0 or a record that cannot be read, the list is left as it was.
    if (ressource == 0 || !XiLireArticle(h, ressource))
        return;
    ListerCousinsDeRessourceCourante(genre, statuts, semaines, sallesParGroupe, relations, argument, filtre, donnees,
                                     liste);
}

void ListerCousinsDuCoursCourant(const TypeDomaineHebdomadaire& semaines, uint8_t statuts, void* donnees,
                                 bool sallesParGroupe, bool relations, TListeCardinaux& liste,
                                 TRoutineFiltreCousin filtre, int32_t argument)
{
    TFiltreCousinRecherche f{filtre, donnees, argument, relations, &liste};
    ParcourirCousinsDuCoursCourant(semaines, statuts, f, sallesParGroupe, AjouterCousinALaListe, nullptr);
}

// ---- Priorities in room groups ----

namespace {

using PRgs = TPrioriteRessourceGroupeDeSalles;
constexpr uint16_t PGroupe = offsetof(PRgs, GroupeDeSalles), PRessource = offsetof(PRgs, Ressource),
                   PGenre = offsetof(PRgs, GenreRessource), PPriorite = offsetof(PRgs, PrioriteRessource);

// Both keys begin with the group and the genre, which keeps the teachers of a group apart from its
// classes. The first then finds a given resource, the second sorts by rank.
constexpr PartieCle CleRessourcePrioriteRessourceGroupeDeSalles[] = {
    {PGroupe, 4, ComparerCardinaux}, {PGenre, 1, ComparerOctet}, {PRessource, 4, ComparerCardinaux}};
constexpr PartieCle ClePrioritePrioriteRessourceGroupeDeSalles[] = {
    {PGroupe, 4, ComparerCardinaux}, {PGenre, 1, ComparerOctet}, {PPriorite, 4, ComparerCardinaux}};
constexpr Index IndexPriorite[] = {{true, CleRessourcePrioriteRessourceGroupeDeSalles}, {false, ClePrioritePrioriteRessourceGroupeDeSalles}};
// The resource's Ident is resolved in the table of its genre once the genre is read.
constexpr Champ ChampsPriorite[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, PGroupe, 4, Conversion::Reference, &TableSalle, RegleReference::Abandonner},
    {8, 4, PRessource, 4},
    {12, 1, PGenre, 1},
    {16, 4, PPriorite, 4}};
// The file record takes 20 bytes: three numbers at 0, 4 and 8, the genre at 12 and the rank at 16.
// Bytes 13 to 15 belong to no field.
constexpr Disposition DispositionsPriorite[] = {{20, ChampsPriorite}};
// For the merge, which translates the room group and skips a record without translation; the check is
// VerifierPrioriteCourante.
constexpr ControleReference ReferencesPriorite[] = {{PGroupe, &TableSalle, false, ""}};

// Only teachers and classes are ranked. The null returned for other genres is how the rest of the
// code recognises a record that cannot be valid.
const Table* TableDuGenrePrioriteRessourceGroupeDeSalles(uint8_t genre)
{
    return genre == GenreRessource::Professeur ? &TableProfesseur
           : genre == GenreRessource::Classe   ? &TableClasse
                                               : nullptr;
}

bool RessourcePrioriteExiste(uint8_t genre, uint32_t ressource)
{
    const Table* t = TableDuGenrePrioriteRessourceGroupeDeSalles(genre);
    return t && Existe(*t, ressource);
}

// On arrival the resource member still holds the Ident read from the file; it leaves as a record
// number. The result is false when the genre has no table or the Ident is not found in it.
bool ApresLecturePrioriteRessourceGroupeDeSalles(void* article, const Disposition&)
{
    PRgs& p = *static_cast<PRgs*>(article);
    const Table* t = TableDuGenrePrioriteRessourceGroupeDeSalles(p.GenreRessource);
    p.Ressource = t ? NumeroDIdent(*t, p.Ressource) : 0;
    return p.Ressource != 0;
}

void ApresEcriturePrioriteRessourceGroupeDeSalles(const void* article, uint8_t* fichier)
{
    const PRgs& p = *static_cast<const PRgs*>(article);
    const Table* t = TableDuGenrePrioriteRessourceGroupeDeSalles(p.GenreRessource);
    // Reverse of the conversion done after reading. The offset 8 is that of the resource in
    // ChampsPriorite and must change with it.
    octets::PutU32(fichier + 8, t ? IdentDe(*t, p.Ressource) : 0);
}

// Recognises a blank record, whose genre is Classe because InitialiserPrioriteCourante sets it so.
// The rank is not considered.
bool Vide(const void* article)
{
    const PRgs& p = *static_cast<const PRgs*>(article);
    return p.GroupeDeSalles == 0 && p.Ressource == 0 && p.GenreRessource == GenreRessource::Classe;
}

// The largest rank of each (room group, genre) of the destination before a merge outside pass 3.
std::map<std::pair<uint32_t, uint8_t>, uint32_t>& RangsMaxDestination()
{
    // Shared between the transfer hook, which fills it, and
    // PreparerFusionPrioriteRessourceGroupeDeSalles, which reads it. It is emptied before and
    // after each merge so that no rank passes from one merge to the next.
    static std::map<std::pair<uint32_t, uint8_t>, uint32_t> rangs;
    return rangs;
}

bool PreparerFusionPrioriteRessourceGroupeDeSalles(void* article, const TypeTransfertBases& transfert)
{
    PRgs& p = *static_cast<PRgs*>(article);
    const Table* t = TableDuGenrePrioriteRessourceGroupeDeSalles(p.GenreRessource);
    uint32_t ressource = p.Ressource;
    // Refuses a record whose genre is not ranked, whose resource has no counterpart in the
    // destination, or whose room is not a group there. The translation works on a copy, so a
    // refused record keeps its own resource.
    if (!t || !TraduireReference(ressource, *t) || SalleAPlusieursOccurences(p.GroupeDeSalles) == 0)
        return false;
    p.Ressource = ressource;
    // Incoming ranks are shifted past those already there and keep their order. If the largest
    // rank of the teachers of a group is 4, incoming ranks 1 and 2 become 6 and 7. In phase 3 the
    // ranks are taken as they are.
    if (transfert.PhaseCourante != 3) {
        const auto i = RangsMaxDestination().find({p.GroupeDeSalles, p.GenreRessource});
        p.PrioriteRessource += (i == RangsMaxDestination().end() ? 0 : i->second) + 1;
    }
    return true;
}

std::string FormatePrioriteRessourceGroupeDeSalles(const char* format, long valeur)
{
    char texte[64];
    // A text longer than 63 characters would be cut, not overrun the buffer.
    std::snprintf(texte, sizeof texte, format, valeur);
    return texte;
}

PRgs* Priorite() { return Article<PRgs>(TablePrioriteRessourceGroupeDeSalles); }

// MettreAJourPrioritesGroupeDeSalles relies on the order of these numbers: by genre, then by rank.
std::vector<uint32_t> NumerosDe(uint32_t groupe)
{
    return NumerosAvecValeur(TablePrioriteRessourceGroupeDeSalles, 4, PGroupe, groupe);
}

// Works from numbers collected beforehand, so the routine may delete the record it is given; a
// number that can no longer be read is skipped. Returns true if the routine stopped the visit.
bool VisiterPrioriteRessourceGroupeDeSalles(const std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    PRgs* p = Priorite();
    if (!p)
        return false;
    XiPositionGuard garde(p);
    for (uint32_t n : numeros)
        if (XiLireArticle(p, n) && routine())
            return true;
    return false;
}

// Collects first and deletes afterwards, in one change. The remaining resources of the groups keep
// their ranks, so a gap can appear: deleting rank 2 of 1, 2, 3 leaves 1 and 3, still in the right
// order.
void SupprimerPrioritesDe(uint8_t genre, uint32_t ressource)
{
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    ParcourirPrioritesDeRessource(genre, ressource, [&] {
        AjouterEnFinDeListe(XiNumeroCourant(Priorite()), liste);
        return false;
    });
    SupprimerPrioritesDuTableau(liste);
    LibererListeCardinaux(liste);
}

void SupprimerPrioritesDuGroupe(uint32_t groupe)
{
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    for (uint32_t n : NumerosDe(groupe))
        AjouterEnFinDeListe(n, liste);
    SupprimerPrioritesDuTableau(liste);
    LibererListeCardinaux(liste);
}

// The teachers, classes and parts of the current relation's course as the relation sees them.
std::vector<std::pair<uint8_t, uint32_t>> RessourcesDeLaRelation(uint32_t cours)
{
    // When this hook is set, its answer replaces the plain reading of the course's relations, and
    // it depends on the relation that is current at the time of the call.
    const auto& precision = CrochetsDesPrioritesGroupesDeSalles().RessourcesPrecisionRelationCourante;
    if (precision)
        return precision();
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    void* h = Handle(TableRelationCoursRessource);
    if (!h)
        return ressources;
    XiPositionGuard garde(h);
    for (uint32_t n : RelationsDuCours(cours)) {
        // This points to the table's own record buffer: its fields mean nothing until
        // XiLireArticle succeeds, and change at each reading.
        const auto* r = static_cast<const TRelationCoursRessource*>(h);
        if (XiLireArticle(h, n) && (r->GenreRessource == GenreRessource::Professeur ||
                                    r->GenreRessource == GenreRessource::Classe ||
                                    r->GenreRessource == GenreRessource::Partie))
            ressources.emplace_back(r->GenreRessource, r->Ressource);
    }
    return ressources;
}

// The resource number alone does not say which table it belongs to; the link needs the genre of
// the same record to find its target.
const Table* TableDeLaRessourcePrioriteRessourceGroupeDeSalles(const void* article)
{
    return TableDuGenrePrioriteRessourceGroupeDeSalles(static_cast<const PRgs*>(article)->GenreRessource);
}

constexpr Lien LiensPriorite[] = {
    {.nom = "Ressource", .membre = PRessource, .optionnelle = false, .cibleDe = TableDeLaRessourcePrioriteRessourceGroupeDeSalles}};

} // namespace

const Table TablePrioriteRessourceGroupeDeSalles{
    .nom = "PRIORITERESSOURCEGROUPEDESALLES",
    .module = 0x7D,
    .tailleArticle = sizeof(PRgs),
    .index = IndexPriorite,
    .dispositions = DispositionsPriorite,
    .membreCle = PGroupe,
    .largeurCle = 4,
    .libelle = "PrioriteRessourceGroupeDeSalles",
    .correctionImpossible = "Correction impossible pour la PrioriteRessourceGroupeDeSalles ",
    .references = ReferencesPriorite,
    .liens = LiensPriorite,
    .parDefaut = ModeDefauts::Vide,
    .protege = Vide,
    .preparerFusion = PreparerFusionPrioriteRessourceGroupeDeSalles,
    .apresLecture = ApresLecturePrioriteRessourceGroupeDeSalles,
    .apresEcriture = ApresEcriturePrioriteRessourceGroupeDeSalles,
    .etat = EtatDe<PRgs>,
    .verifierCourant = VerifierPrioriteCourante,
};

CrochetsPrioritesGroupesDeSalles& CrochetsDesPrioritesGroupesDeSalles()
{
    static CrochetsPrioritesGroupesDeSalles crochets;
    return crochets;
}

void InscrirePrioritesGroupesDeSalles()
{
    VOK_UNITE_INSCRITE();
    const Table& d = TablePrioriteRessourceGroupeDeSalles;
    InscrireDeclarationTable(d.nom, [](TNetBase& base) {
        const Table& d = TablePrioriteRessourceGroupeDeSalles;
        Declarer(d, base);
        TNetXi* t = base.ChercherTable(d.nom);
        t->SurTransfert = [](TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert) {
            const Table& d = TablePrioriteRessourceGroupeDeSalles;
            RangsMaxDestination().clear();
            if (transfert.PhaseCourante != 3) {
                // The index and the records below must be read in the destination, so it is made
                // the current base while the ranks are collected.
                BaseCouranteGuard garde(transfert.Destination);
                for (uint32_t n : NumerosDansIndex(d, 4)) {
                    const PRgs* p = SurArticle(d, n, static_cast<const PRgs*>(nullptr), [](void* a) { return static_cast<const PRgs*>(a); });
                    if (!p)
                        continue;
                    // A pair met for the first time starts at 0, so ranks 1, 3, 2 leave 3.
                    uint32_t& rang = RangsMaxDestination()[{p->GroupeDeSalles, p->GenreRessource}];
                    rang = std::max(rang, uint32_t(p->PrioriteRessource));
                }
            }
            const bool resultat = Fusionner(d, source, destination, transfert);
            RangsMaxDestination().clear();
            return resultat;
        };
    });
    CrochetsSalles& salles = CrochetsDesSalles();
    salles.SupprimerPriorites = SupprimerPrioritesDuGroupe;
    salles.MettreAJourPriorites = [](uint32_t salle) {
        MettreAJourPrioritesGroupeDeSalles(salle, nullptr, nullptr, false, TypeDomaineHebdomadaire::DeA(1, 52));
    };
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::PrioritesGroupesSalles,
                             [](uint32_t n) { SupprimerPrioritesDe(GenreRessource::Professeur, n); });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::PrioritesGroupesSalles,
                             [](uint32_t n) { SupprimerPrioritesDe(GenreRessource::Classe, n); });
    // Builds one usage probe per genre. The genre is captured by value because the probe is kept
    // and called later.
    auto aDesPriorites = [](uint8_t genre) {
        return [genre](uint32_t n) {
            bool trouve = false;
            // The assignment is also the returned value: it notes the find and stops the visit at
            // the first record.
            ParcourirPrioritesDeRessource(genre, n, [&] { return trouve = true; });
            return trouve;
        };
    };
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::PrioritesGroupesSalles,
                             aDesPriorites(GenreRessource::Professeur));
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::PrioritesGroupesSalles,
                             aDesPriorites(GenreRessource::Classe));
}

// The genre is set after the general initialisation, so that the new record counts as blank for
// Vide.
void InitialiserPrioriteCourante()
{
    InitialiserCourant(TablePrioriteRessourceGroupeDeSalles);
    if (PRgs* p = Priorite())
        p->GenreRessource = GenreRessource::Classe;
}

bool AjouterPrioriteCourante() { return AjouterCourant(TablePrioriteRessourceGroupeDeSalles); }

bool CreerPriorite(uint32_t groupe, uint32_t ressource, uint8_t genre, uint32_t priorite)
{
    // Zero is accepted for the group or the resource, as in a blank record; any other number must
    // exist. A resource of a genre other than teacher or class is therefore refused.
    if ((groupe != 0 && !SalleExiste(groupe)) || (ressource != 0 && !RessourcePrioriteExiste(genre, ressource)))
        return false;
    return Creer(TablePrioriteRessourceGroupeDeSalles, [&](void* a) {
        PRgs& p = *static_cast<PRgs*>(a);
        p.GroupeDeSalles = groupe;
        p.Ressource = ressource;
        p.GenreRessource = genre;
        p.PrioriteRessource = priorite;
    });
}

// The three members filled here are the three parts of the first key.
bool ChercherPriorite(uint32_t groupe, uint8_t genre, uint32_t ressource)
{
    return ChercherCle<PRgs>(TablePrioriteRessourceGroupeDeSalles, 3, [&](PRgs& p) {
        p.GroupeDeSalles = groupe;
        p.GenreRessource = genre;
        p.Ressource = ressource;
    });
}

bool EstPrioriteVide()
{
    PRgs* p = Priorite();
    return p && Vide(p);
}

// Changes the rank of this record alone; moving a resource up means changing the others it passes
// as well.
bool ModifierPrioriteCourante(uint32_t priorite)
{
    return ModifierCourant(TablePrioriteRessourceGroupeDeSalles, 0x00,
                           [&](void* a) { static_cast<PRgs*>(a)->PrioriteRessource = priorite; });
}

bool SupprimerPrioriteCourante(bool forcer) { return SupprimerCourant(TablePrioriteRessourceGroupeDeSalles, forcer); }

bool SupprimerPrioritesDuTableau(TListeCardinaux& liste)
{
    // An empty list succeeds without opening a data change. Otherwise all the deletions share a
    // single one.
    if (liste.Nombre == 0)
        return true;
    return RunDataChange(Code(TablePrioriteRessourceGroupeDeSalles, 3, 1), [&] {
        return PourChaqueDuTableau(TablePrioriteRessourceGroupeDeSalles, liste,
                                   [] { return SupprimerPrioriteCourante(false); });
    });
}

bool ParcourirPriorites(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TablePrioriteRessourceGroupeDeSalles, index, routine);
}

bool ParcourirPrioritesDeGroupeDeSalles(uint32_t groupe, const std::function<bool()>& routine)
{
    return VisiterPrioriteRessourceGroupeDeSalles(NumerosDe(groupe), routine);
}

bool ParcourirPrioritesDeGroupeDeSallesCourant(const std::function<bool()>& routine)
{
    void* h = Handle(TableSalle);
    return h && ParcourirPrioritesDeGroupeDeSalles(XiNumeroCourant(h), routine);
}

// No key starts with the resource, so every record of the table is read to find its own. The
// numbers are collected before the routine runs, which lets it delete or modify records.
bool ParcourirPrioritesDeRessource(uint8_t genre, uint32_t ressource, const std::function<bool()>& routine)
{
    std::vector<uint32_t> numeros;
    for (uint32_t n : NumerosDansIndex(TablePrioriteRessourceGroupeDeSalles, 0))
        if (SurArticle(TablePrioriteRessourceGroupeDeSalles, n, false, [&](void* a) {
                const PRgs& p = *static_cast<const PRgs*>(a);
                return p.GenreRessource == genre && p.Ressource == ressource;
            }))
            numeros.push_back(n);
    return VisiterPrioriteRessourceGroupeDeSalles(numeros, routine);
}

bool ParcourirPrioritesDeRessourceCourante(uint8_t genre, const std::function<bool()>& routine)
{
    const Table* t = TableDuGenrePrioriteRessourceGroupeDeSalles(genre);
    void* h = t ? Handle(*t) : nullptr;
    return h && ParcourirPrioritesDeRessource(genre, XiNumeroCourant(h), routine);
}

// Brings the ranks of a group in line with the courses that may use it, and optionally returns the
// teachers and classes concerned in the given weeks. Ranks are judged on the whole year; the weeks
// and the restriction affect only the two output lists. Resources still in use keep their relative
// order, those no longer in use go, and new ones are placed last.
void MettreAJourPrioritesGroupeDeSalles(uint32_t groupe, std::vector<uint32_t>* professeurs,
                                        std::vector<uint32_t>* classes, bool restreindre,
                                        const TypeDomaineHebdomadaire& semaines)
{
    PRgs* p = Priorite();
    void* relations = Handle(TableRelationCoursRessource);
    if (!p || !relations)
        return;
    // The resources of the courses of status 0 that hold the group or one of its rooms.
    TListeCardinaux cousins;
    InitialiserListeCardinaux(cousins);
    // 0x01 is the bit of status 0. The search asks for relations and not courses, so the numbers
    // collected here are read in the relation table below. Rooms are taken by group, so a course
    // that holds any room of the group counts.
    ListerCousinsDeRessource(GenreRessource::Salle, groupe, 0x01, true, true, 0, TFiltreCousin::CoursPotentiel,
                             nullptr, cousins, TypeDomaineHebdomadaire::DeA(1, 52));
    // The first pair decides the ranks, the second only the output. As maps they go through
    // resources by number, which sets the order of newcomers.
    std::array<std::map<uint32_t, TypeDomaineHebdomadaire>, 2> associations, sorties; // teachers, classes
    const bool sortie = professeurs || classes;
    {
        XiPositionGuard garde(relations);
        for (uint32_t i = 0; i < cousins.Nombre; ++i) {
            if (!XiLireArticle(relations, cousins.Elements[i]))
                continue;
            const auto* r = static_cast<const TRelationCoursRessource*>(relations);
            // Course and weeks are copied out now because RessourcesDeLaRelation may read other
            // relations into the same buffer.
            const uint32_t cours = r->Cours;
            const TypeDomaineHebdomadaire semainesRelation = r->DomaineRelation;
            bool participe = false;
            // The course is read only when an output list was requested. To take part it must be
            // in the domain and, under the restriction, also extracted.
            if (sortie)
                SurArticle(TableDesCours(), cours, false, [&](void* a) {
                    const TCours& c = *static_cast<const TCours*>(a);
                    participe = c.DansDomaine != 0 && (!restreindre || c.EstExtrait != 0);
                    return true;
                });
            for (const auto& [genre, ressource] : RessourcesDeLaRelation(cours)) {
                TypeDomaineHebdomadaire communes{};
                // Keeps only the weeks in which the resource and this relation meet; a teacher who
                // never shares a week with the room is not ranked for it.
                SemainesCommunesRessourceDuCours(genre, ressource, cours, communes, semainesRelation);
                if (communes.EstVide())
                    continue;
                const size_t k = genre == GenreRessource::Professeur ? 0 : 1;
                // A part counts for its class: two parts of one class, in weeks 1 to 4 and 5 to 8,
                // give a single class with weeks 1 to 8. A part without a class is dropped.
                const uint32_t r2 = genre == GenreRessource::Partie ? ClasseDePartie(ressource) : ressource;
                if (r2 == 0)
                    continue;
                auto [j, nouveau] = associations[k].try_emplace(r2, communes);
                if (!nouveau)
                    j->second = j->second | communes;
                if (participe && !(communes & semaines).EstVide()) {
                    auto [s, neuf] = sorties[k].try_emplace(r2, communes & semaines);
                    if (!neuf)
                        s->second = s->second | (communes & semaines);
                }
            }
        }
    }
    LibererListeCardinaux(cousins);

    // The records in rank order, teachers then classes; one whose resource no longer uses the group
    // makes the list stale.
    std::array<std::vector<uint32_t>, 2> ordonnees;
    bool perime = false;
    TListeCardinaux anciens;
    InitialiserListeCardinaux(anciens);
    VisiterPrioriteRessourceGroupeDeSalles(NumerosDe(groupe), [&] {
        // Every old record is noted, valid or not, because a stale list is deleted whole before
        // being rebuilt.
        AjouterEnFinDeListe(XiNumeroCourant(p), anciens);
        const size_t k = p->GenreRessource == GenreRessource::Professeur ? 0 : 1;
        if ((p->GenreRessource == GenreRessource::Professeur || p->GenreRessource == GenreRessource::Classe) &&
            associations[k].count(p->Ressource))
            ordonnees[k].push_back(p->Ressource);
        else
            perime = true;
        return false;
    });
    // What was kept is a subset of what was found, so a size difference means that a resource is
    // missing: 3 teachers still ranked against 4 found makes the list stale.
    for (size_t k = 0; k < 2; ++k)
        perime = perime || ordonnees[k].size() != associations[k].size();
    // When nothing has changed no record is written, and existing ranks stay as they are, gaps
    // included.
    if (perime) {
        SupprimerPrioritesDuTableau(anciens);
        for (size_t k = 0; k < 2; ++k) {
            // If teachers 5, 9 and 12 were ranked, 9 is gone and 3 and 20 are new, the order
            // becomes 5, 12, 3, 20.
            for (const auto& [ressource, s] : associations[k])
                if (std::find(ordonnees[k].begin(), ordonnees[k].end(), ressource) == ordonnees[k].end())
                    ordonnees[k].push_back(ressource);
            const uint8_t genre = k == 0 ? GenreRessource::Professeur : GenreRessource::Classe;
            // Ranks start again at 1 for each genre, so a group has a first teacher and a first
            // class.
            for (uint32_t rang = 0; rang < ordonnees[k].size(); ++rang)
                CreerPriorite(groupe, ordonnees[k][rang], genre, rang + 1);
        }
    }
    LibererListeCardinaux(anciens);
    std::vector<uint32_t>* sortiesDemandees[2] = {professeurs, classes};
    for (size_t k = 0; k < 2; ++k) {
        if (!sortiesDemandees[k])
            continue;
        // The output follows the rank order, including newcomers just added, and keeps only
        // resources with a participating course in the requested weeks. Earlier contents of the
        // vector are lost. If the tables were missing, the function has already returned and the
        // vectors are untouched.
        sortiesDemandees[k]->clear();
        for (uint32_t ressource : ordonnees[k])
            if (sorties[k].count(ressource))
                sortiesDemandees[k]->push_back(ressource);
    }
}

void MettreAJourPrioritesDeSalleCourante()
{
    void* h = Handle(TableSalle);
    if (h)
        MettreAJourPrioritesGroupeDeSalles(XiNumeroCourant(h), nullptr, nullptr, false,
                                           TypeDomaineHebdomadaire::DeA(1, 52));
}

// Updates every group touched by the rooms of a course, at all levels. The groups are collected
// first because each update moves current records that the walk of the course may rely on.
void RecalculerPrioritesGroupesDeSalles(uint32_t cours)
{
    std::vector<uint32_t> groupes;
    const auto ajouter = [&groupes](uint32_t groupe) {
        if (groupe != 0 && std::find(groupes.begin(), groupes.end(), groupe) == groupes.end())
            groupes.push_back(groupe);
    };
    ParcourirRessourcesDeGenreDuCours(
        cours, GenreRessource::Salle,
        [&](const TVisiteRessource& v) {
            // A room with several occurrences is itself a group and has its own list, besides
            // those of the groups above it.
            if (SalleAPlusieursOccurences(v.Ressource) != 0)
                ajouter(v.Ressource);
            // Climbs from group to group: room 4 in group 10, itself in group 30, adds 10 and 30.
            // The limit of 64 steps ends the climb if the groups form a loop.
            for (uint32_t g = GroupeDeSallesDeSalle(v.Ressource), tours = 0; g != 0 && tours < 64; ++tours) {
                ajouter(g);
                g = GroupeDeSallesDeSalle(g);
            }
            return 0;
        },
        TypeDomaineHebdomadaire::DeA(1, 52), true, false, nullptr);
    for (uint32_t groupe : groupes)
        MettreAJourPrioritesGroupeDeSalles(groupe, nullptr, nullptr, false, TypeDomaineHebdomadaire::DeA(1, 52));
}

void ActualiserPrioritesApresModificationCours(uint32_t, uint8_t, uint32_t, uint32_t) {}

std::string TracerPrioriteCourante(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                   int32_t indentation)
{
    // Each bit of champs adds one field: 9, that is 1 + 8, shows the number and the room. With 0
    // only the table name is given, and without a record buffer nothing else follows it.
    PRgs* p = Priorite();
    std::string texte = std::string(size_t(std::max(indentation, 0)), ' ') + "PrioriteRessourceGroupeDeSalles";
    if (!p)
        return texte;
    const Table* t = TableDuGenrePrioriteRessourceGroupeDeSalles(p->GenreRessource);
    if (champs != 0) {
        texte += " :";
        if (champs & 1)
            texte += " " + FormatePrioriteRessourceGroupeDeSalles("N\xC2\xB0%ld;", long(XiNumeroCourant(p)));
        if (champs & 2)
            texte += " " + FormatePrioriteRessourceGroupeDeSalles("Position = %8lX;", long(uint32_t(p->Position)));
        if (champs & 4)
            texte += " " + FormatePrioriteRessourceGroupeDeSalles("Ident = %ld;", long(p->Ident));
        if (champs & 8)
            texte += " " + FormatePrioriteRessourceGroupeDeSalles("Salle = %ld;", long(idents ? IdentDe(TableSalle, p->GroupeDeSalles) : p->GroupeDeSalles));
        // Idents can be shown only when the genre has a table; otherwise the raw number appears.
        if (champs & 16)
            texte += " " + FormatePrioriteRessourceGroupeDeSalles("Ressource = %ld;", long(idents && t ? IdentDe(*t, p->Ressource) : p->Ressource));
        if (champs & 32)
            texte += " GenreRessource = '" + NomDeGenreRessource(p->GenreRessource) + "';";
        if (champs & 64)
            texte += " " + FormatePrioriteRessourceGroupeDeSalles("PrioriteRessource = %ld;", long(p->PrioriteRessource));
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    // The room and the resource follow on their own lines, two spaces further in and without going
    // deeper themselves. An unranked genre falls back on the teacher table so that the line can
    // still be written.
    if (recursif) {
        texte += "\r\n" + Tracer(TableSalle, p->GroupeDeSalles, 0b1001, "", false, idents, indentation + 2);
        texte += "\r\n" + Tracer(t ? *t : TableProfesseur, p->Ressource, 0b1001, "", false, idents, indentation + 2);
    }
    return texte;
}

// Checks the group, then the resource; the second check runs only if the first passed, since
// repairing the first may have deleted the record. A missing record buffer counts as correct.
bool VerifierPrioriteCourante(bool reparer, bool signaler)
{
    PRgs* p = Priorite();
    if (!p)
        return true;
    const std::string impossible = TablePrioriteRessourceGroupeDeSalles.correctionImpossible;
    auto tracer = [] { return TracerPrioriteCourante(1); };
    // A priority with a wrong group or resource has nothing to be corrected to, so repairing means
    // a forced deletion.
    auto supprimer = [] { SupprimerPrioriteCourante(true); };
    return VerifierAvecReparation(
               reparer, signaler, "NumeroGroupeDeSalles incorrect pour la PrioriteRessourceGroupeDeSalles ",
               impossible,
               [p] {
                   // The group must exist, differ from the unnamed room and have several
                   // occurrences: a list of ranks on a single room is an error here.
                   return SalleExiste(p->GroupeDeSalles) && p->GroupeDeSalles != SalleSansNom() &&
                          SalleAPlusieursOccurences(p->GroupeDeSalles) != 0;
               },
               [] {}, tracer, supprimer) &&
           VerifierAvecReparation(reparer, signaler,
                                  "NumeroRessource incorrect pour la PrioriteRessourceGroupeDeSalles ", impossible,
                                  [p] { return RessourcePrioriteExiste(p->GenreRessource, p->Ressource); }, [] {}, tracer,
                                  supprimer);
}
