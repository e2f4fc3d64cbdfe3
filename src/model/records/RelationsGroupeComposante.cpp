/*
 * Keeps the table that says which classes and parts of classes make up a group, and answers in
 * both directions: the components of a group through index 3, the groups of a component through
 * index 4. Seeks, walks and edits share the table's single work record, so a walk first lists the
 * numbers it needs, then reads them one by one, with a guard that puts the position back. Adding
 * or deleting goes through the current relation and then brings the group's contract up to date.
 * The registration routines at the middle tie the table to the deletions of groups, classes and
 * parts and to the general resource walks.
 */
#include "model/records/RelationsGroupeComposante.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/EnsemblesRessourcesParGenre.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace cadre;
using namespace groupes;

namespace {


// The genre decides which table Composante points into, so a number means nothing without it:
// class 7 and part 7 are different components. Genre 1, a group, is accepted by the calendar and
// overlap routines below but is not a component.
constexpr uint8_t GenreClasse = 2, GenrePartie = 3;

// Sought as index 3. With the group first, its relations are contiguous, classes (2) before parts
// (3), each genre by ascending number.
constexpr PartieCle CleGroupe[] = {{VOK_MEMBRE(TRelationGroupeComposante, Groupe), 4, ComparerCardinaux},
                                   {VOK_MEMBRE(TRelationGroupeComposante, GenreComposante), 1, ComparerOctet},
                                   {VOK_MEMBRE(TRelationGroupeComposante, Composante), 4, ComparerCardinaux}};
// Sought as index 4. Genre comes before number so that the groups of class 7 are not mixed with
// those of part 7; the group last gives them in ascending order.
constexpr PartieCle CleComposante[] = {{VOK_MEMBRE(TRelationGroupeComposante, GenreComposante), 1, ComparerOctet},
                                       {VOK_MEMBRE(TRelationGroupeComposante, Composante), 4, ComparerCardinaux},
                                       {VOK_MEMBRE(TRelationGroupeComposante, Groupe), 4, ComparerCardinaux}};
// The order of the entries matters: the first is the one sought as 3 and the second as 4, and both
// numbers are written out in the seeks and walks below.
constexpr Index IndexRelationsGroupeComposante[] = {{true, CleGroupe}, {false, CleComposante}};

// The component is stored as the Ident of a class or of a part as its genre says (ApresLecture,
// ApresEcriture).
constexpr Champ ChampsRelationsGroupeComposante[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_MEMBRE(TRelationGroupeComposante, Groupe), 4, Conversion::Reference, &TableGroupe, RegleReference::Abandonner},
    {8, 4, VOK_MEMBRE(TRelationGroupeComposante, Composante), 4},
    {12, 1, VOK_MEMBRE(TRelationGroupeComposante, GenreComposante), 1},
};
// The fields fill 13 of the 16 bytes: three 4-byte numbers, then the genre at offset 12. The
// component's offset, 8, is repeated by hand in the write hook, so the two must change together.
constexpr Disposition DispositionsRelationsGroupeComposante[] = {{16, ChampsRelationsGroupeComposante}};

// The table's hooks receive untyped records; these two only give them back their type, without a
// null test.
TRelationGroupeComposante& Rel(void* a) { return *static_cast<TRelationGroupeComposante*>(a); }
const TRelationGroupeComposante& Rel(const void* a) { return *static_cast<const TRelationGroupeComposante*>(a); }
TRelationGroupeComposante* RelationsGroupeComposanteCourante() { return Article<TRelationGroupeComposante>(TableRelationGroupeComposante); }

// Any genre other than a class is looked up as a part; the genre is not checked here.
uint32_t ComposanteDIdent(uint8_t genre, uint32_t ident)
{
    return genre == GenreClasse ? ClasseDIdent(ident) : PartieDeClasseDIdent(ident);
}
uint32_t IdentComposante(uint8_t genre, uint32_t composante)
{
    return genre == GenreClasse ? IdentClasse(composante) : IdentPartieDeClasse(composante);
}

// Composante holds the file's Ident on entry and the record number on exit, in the same field, so
// the translation must run once per record read. It answers false when the Ident leads to no class
// or part, since a relation without its component would mean nothing.
bool ApresLectureRelationsGroupeComposante(void* article, const Disposition&)
{
    TRelationGroupeComposante& r = Rel(article);
    r.Composante = ComposanteDIdent(r.GenreComposante, r.Composante);
    return r.Composante != 0;
}

// The reverse of the read hook. Only the file image receives the Ident, at the component's offset
// 8; the record in memory is const and keeps its number, so it stays usable after the write.
void ApresEcritureRelationsGroupeComposante(const void* article, uint8_t* fichier)
{
    const TRelationGroupeComposante& r = Rel(article);
    const uint32_t ident = IdentComposante(r.GenreComposante, r.Composante);
    octets::PutU32(fichier + 8, ident);
}

uint32_t CalendrierDeClasse(uint32_t classe)
{
    return SurArticle(TableClasse, classe, 0u, [](void* h) { return static_cast<const TClasse*>(h)->Calendrier; });
}

// A group has no calendar read from itself: it takes that of its lowest-numbered class or, without
// a class, that of the class of its lowest-numbered part. With part 4 and classes 9 and 7, class 7
// decides. A group without components gives 0, which the merge takes as no constraint.
uint32_t CalendrierDeGroupe(uint32_t groupe)
{
    uint32_t classe = 0, partie = 0;
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& v) {
            // For a genre other than 2 the reference falls on `partie`, which is harmless only
            // because the next test lets nothing but 2 and 3 write through it.
            uint32_t& plusBas = v.Genre == 2 ? classe : partie;
            if ((v.Genre == 2 || v.Genre == 3) && v.Ressource != 0 && (plusBas == 0 || v.Ressource < plusBas))
                plusBas = v.Ressource;
            // The walk must go to its end, as the lowest number is not assumed to come first.
            return false;
        },
        nullptr);
    if (classe != 0)
        return CalendrierDeClasse(classe);
    return partie != 0 ? CalendrierDeClasse(ClasseDePartie(partie)) : 0;
}

// The group and the component come through their tables' merges; a group with a calendar takes only
// components of the same calendar.
bool PreparerFusionRelationsGroupeComposante(void* article, const TypeTransfertBases&)
{
    // Both numbers are translated in local copies and stored only once both have succeeded, so a
    // refusal leaves the record as it came. The component's table is chosen by its genre, which
    // the merge does not change.
    TRelationGroupeComposante& r = Rel(article);
    uint32_t groupe = r.Groupe, composante = r.Composante;
    if (!TraduireReference(groupe, TableGroupe) ||
        !TraduireReference(composante, r.GenreComposante == GenreClasse ? TableClasse.nom
                                                                                        : TablePartieDeClasse.nom))
        return false;
    r.Groupe = groupe;
    r.Composante = composante;
    {
        // A group's calendar is read through its relations, in this very work record: the record
        // prepared is put back before the merge adds it.
        const TRelationGroupeComposante prepare = r;
        // When the group's calendar is 0, as for a group that has no component yet, the comparison
        // is skipped and the first component to arrive sets the calendar for the next ones.
        const uint32_t duGroupe = CalendrierDeGenreRessource(1, groupe);
        const bool autreCalendrier =
            duGroupe != 0 && CalendrierDeGenreRessource(prepare.GenreComposante, composante) != duGroupe;
        r = prepare;
        if (autreCalendrier)
            return false;
    }
    return true;
}

// The merged group's contract follows its components.
void ApresFusionRelationsGroupeComposante(const void*, void* destination, const TypeTransfertBases&)
{
    // The contract update takes no group number and works on the current group, so the relation's
    // group is read first, under a guard that gives the group table its former position back.
    void* groupes = Handle(TableGroupe);
    if (!groupes)
        return;
    XiPositionGuard garde(groupes);
    if (XiLireArticle(groupes, Rel(destination).Groupe))
        MettreAJourContratGroupeCourant();
}

// The unnamed class and the unnamed part exist as records but cannot be components, hence the
// second test. An unknown genre is refused outright instead of being taken for a part as in the
// Ident translations.
bool ComposanteValide(uint8_t genre, uint32_t composante)
{
    if (genre == GenreClasse)
        return ClasseExiste(composante) && composante != ClasseSansNom();
    if (genre == GenrePartie)
        return PartieDeClasseExiste(composante) && composante != PartieDeClasseSansNom();
    return false;
}

bool GroupeValide(uint32_t groupe) { return GroupeExiste(groupe) && groupe != GroupeSansNom(); }

// The relations of a group in index-3 order, added at the end of the list.
void AjouterRelationsDuGroupe(uint32_t groupe, std::vector<uint32_t>& relations)
{
    // The key is cleared except for the group, so the seek lands before its first relation:
    // (5,0,0) sorts ahead of (5,2,7) and (5,3,1). The walk would run on into group 6, so the loop
    // compares the group itself. The clearing overwrites the work record: a caller with unsaved
    // fields in it must keep a copy, as the merge preparation does.
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r || groupe == 0)
        return;
    XiPositionGuard garde(r);
    std::memset(r, 0, sizeof(TRelationGroupeComposante));
    r->Groupe = groupe;
    XiChercher(r, 3);
    for (bool ok = XiResultat != 0; ok && r->Groupe == groupe; ok = XiSuivant(r, 3))
        relations.push_back(XiNumeroCourant(r));
}

// The list is complete before the caller touches a relation, so the caller may delete or
// reposition while going through it.
std::vector<uint32_t> RelationsDuGroupe(uint32_t groupe)
{
    std::vector<uint32_t> relations;
    AjouterRelationsDuGroupe(groupe, relations);
    return relations;
}

// Each group of a component in index-4 order handed to `noter` (which must not touch the relations).
template <class F>
void NoterGroupesDe(uint8_t genre, uint32_t composante, F&& noter)
{
    // The group is left at 0 in the key, so the seek lands before the component's first group.
    // Both genre and number are compared on each turn, because after the last group of class 7 the
    // index goes on with class 8 or with the parts. Component 0 has no groups.
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r || composante == 0)
        return;
    XiPositionGuard garde(r);
    std::memset(r, 0, sizeof(TRelationGroupeComposante));
    r->GenreComposante = genre;
    r->Composante = composante;
    XiChercher(r, 4);
    for (bool ok = XiResultat != 0; ok && r->GenreComposante == genre && r->Composante == composante;
         ok = XiSuivant(r, 4))
        noter(r->Groupe);
}

// The groups of a component in index-4 order.
std::vector<uint32_t> GroupesDe(uint8_t genre, uint32_t composante)
{
    std::vector<uint32_t> groupes;
    NoterGroupesDe(genre, composante, [&](uint32_t groupe) { groupes.push_back(groupe); });
    return groupes;
}

// The classes behind a group, ascending, once each.
std::vector<uint32_t> ClassesDe(uint32_t groupe)
{
    // A part counts for its class, so class 7 together with a part of class 7 yields 7 once. The
    // sort is what makes the removal of duplicates work, since std::unique only drops neighbours.
    std::vector<uint32_t> classes;
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r)
        return classes;
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDuGroupe(groupe)) {
        if (!XiLireArticle(r, n))
            continue;
        const uint32_t classe = r->GenreComposante == GenreClasse ? r->Composante : ClasseDePartie(r->Composante);
        if (classe != 0)
            classes.push_back(classe);
    }
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

// Answers 0 when the group table has no handle; the routines on the current group then behave as
// for a group without relations.
uint32_t GroupeCourantNumero()
{
    void* g = Handle(TableGroupe);
    return g ? XiNumeroCourant(g) : 0;
}

// The format must hold exactly one %d. The value is passed as a signed int, and a text longer than
// 63 characters is cut by snprintf.
std::string TexteRelationsGroupeComposante(const char* format, uint32_t valeur)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, format, int(valeur));
    return tampon;
}

// The table aimed at varies from one record to the next, so the link below names this function
// instead of a fixed table. Null stands for a genre that is neither a class nor a part.
const Table* TableDeLaComposante(const void* article)
{
    const uint8_t genre = static_cast<const TRelationGroupeComposante*>(article)->GenreComposante;
    return genre == GenreClasse || genre == GenrePartie ? DescriptionDeGenreRessource(genre) : nullptr;
}

constexpr Lien LiensRelationsGroupeComposante[] = {
    {.nom = "Composante", .membre = offsetof(TRelationGroupeComposante, Composante), .optionnelle = false, .cibleDe = TableDeLaComposante}};

} // namespace

// For a group this walks its relations and so moves through the relation work record; for a part
// it answers for the part's class. An unhandled genre gives 0, the same answer as having no
// calendar.
uint32_t CalendrierDeGenreRessource(uint8_t genre, uint32_t ressource)
{
    switch (genre) {
    case 1: return CalendrierDeGroupe(ressource);
    case 2: return CalendrierDeClasse(ressource);
    case 3: return CalendrierDeClasse(ClasseDePartie(ressource));
    default: return 0;
    }
}

// The group reference is converted by its field description, but the component's table depends on
// the genre, so the read and write hooks convert it. The two merge hooks stand on either side of
// the addition: the first translates and may refuse, the second updates the group once the
// relation is there.
const Table TableRelationGroupeComposante{
    .nom = "RELATIONGROUPECOMPOSANTE",
    .module = 0x1c,
    .tailleArticle = sizeof(TRelationGroupeComposante),
    .index = IndexRelationsGroupeComposante,
    .dispositions = DispositionsRelationsGroupeComposante,
    // Merges find an existing pair on index 3.
    .membreCle = VOK_MEMBRE(TRelationGroupeComposante, Groupe),
    .largeurCle = 4,
    .libelle = "RelationGroupeComposante",
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la relationGroupeComposante ",
    .liens = LiensRelationsGroupeComposante,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionRelationsGroupeComposante,
    .apresLecture = ApresLectureRelationsGroupeComposante,
    .apresEcriture = ApresEcritureRelationsGroupeComposante,
    .apresFusion = ApresFusionRelationsGroupeComposante,
    .etat = EtatDe<TRelationGroupeComposante>,
    .verifier = VerifierTableRelationGroupeComposante,
};

void DeclarerTableRelationGroupeComposante(TNetBase& base)
{
    Declarer(TableRelationGroupeComposante, base);
}

namespace {

// Takes record numbers listed beforehand, because deleting while following an index would disturb
// the walk. A number that can no longer be read is passed over, and each deletion is the ordinary
// unforced one, contract update included.
void SupprimerRelationsRelationsGroupeComposante(const std::vector<uint32_t>& relations)
{
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r)
        return;
    XiPositionGuard garde(r);
    for (uint32_t n : relations)
        if (XiLireArticle(r, n))
            SupprimerRelationGroupeComposanteEnParcours();
}

// Works in two passes: the groups are first listed on index 4, then each exact relation is sought
// on index 3, which makes it current so that its number can be taken. Seeking during the first
// pass would move the record being walked.
std::vector<uint32_t> RelationsDeComposante(uint8_t genre, uint32_t composante)
{
    std::vector<uint32_t> relations;
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r)
        return relations;
    XiPositionGuard garde(r);
    for (uint32_t groupe : GroupesDe(genre, composante))
        if (ChercherRelationGroupeComposante(groupe, composante, genre))
            relations.push_back(XiNumeroCourant(r));
    return relations;
}

} // namespace

// Deleting a group takes its relations with it, and the probe reports the group as used as soon as
// it has one relation, whether or not the component can still be read.
void InscrireCascadesRelationsGroupeComposante()
{
    VOK_UNITE_INSCRITE();
    InscrireEtapeSuppression(TableGroupe, RangSuppressionGroupe::Composantes,
                             [](uint32_t groupe) { SupprimerRelationsRelationsGroupeComposante(RelationsDuGroupe(groupe)); });
    InscrireSondeUtilisation(TableGroupe, BitUtilisationGroupe::Composantes,
                             [](uint32_t groupe) { return !RelationsDuGroupe(groupe).empty(); });
}

// A class or a part deleted leaves the groups it was in.
void InscrireComposantesDansClasses()
{
    // The class's relations are listed in full before the first deletion. Parts are not handled
    // here: a relation on a part of the class goes with that part, through the step registered on
    // the table of parts.
    VOK_UNITE_INSCRITE();
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::ComposantesDeGroupe, [](uint32_t classe) {
        SupprimerRelationsRelationsGroupeComposante(RelationsDeComposante(GenreClasse, classe));
    });
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::ComposanteDeGroupe,
                             [](uint32_t classe) { return EstComposanteDUnGroupe(GenreClasse, classe); });
}

void InscrireComposantesDansParties()
{
    VOK_UNITE_INSCRITE();
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Composantes, [](uint32_t partie) {
        SupprimerRelationsRelationsGroupeComposante(RelationsDeComposante(GenrePartie, partie));
    });
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::Composantes,
                             [](uint32_t partie) { return EstComposanteDUnGroupe(GenrePartie, partie); });
}

// The table's declaration, the three sets of deletion steps and the hooks of the resource walks
// are set here together; until it has run, the walks of resources have no way from a group to its
// components through these hooks.
void InscrireTableRelationsGroupeComposante()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationGroupeComposante.nom, DeclarerTableRelationGroupeComposante);
    InscrireCascadesRelationsGroupeComposante();
    InscrireComposantesDansClasses();
    InscrireComposantesDansParties();
    // The walks of resources reach a group's components, and the groups of a component.
    CrochetsParcoursRessources& parcours = CrochetsDuParcoursRessources();
    // The hook's routine knows only a genre and a number, so the visit is unpacked for it. Its
    // answer is passed on unchanged: true stops the walk.
    parcours.ComposantesDuGroupeCourant = [](const std::function<bool(uint8_t, uint32_t)>& routine) {
        return ParcourirComposantesDuGroupeCourant(
            [&](const TVisiteRessource& v) { return routine(v.Genre, v.Ressource); }, nullptr);
    };
    parcours.EstComposante = EstComposanteDuGroupe;
    parcours.ClassesDuGroupeCourant = ParcourirClassesDuGroupeCourant;
    parcours.GroupesContenant = [](uint8_t genre, uint32_t ressource, const std::function<bool(uint32_t)>& routine) {
        // The handle is asked for at each call, not once at registration. The walk makes each
        // group current before calling back, so the current number of this table is the group to
        // hand over.
        void* table = Handle(groupes::TableGroupe);
        return ParcourirGroupesDeComposante(genre, ressource, [&] { return routine(XiNumeroCourant(table)); });
    };
}

// ---- Seeks and counts -----------------------------------------------------------------------------

void InitialiserRelationGroupeComposanteCourante() { InitialiserCourant(TableRelationGroupeComposante); }

// On success the relation is left current, which the listing of a component's relations relies on;
// use EstComposanteDuGroupe to keep the position. Mind the arguments: here the genre comes last,
// there it comes second, and as all are integers the compiler will not object to a swap.
bool ChercherRelationGroupeComposante(uint32_t groupe, uint32_t composante, uint8_t genre)
{
    return ChercherCle<TRelationGroupeComposante>(TableRelationGroupeComposante, 3, [&](TRelationGroupeComposante& r) {
        r.Groupe = groupe;
        r.Composante = composante;
        r.GenreComposante = genre;
    });
}

// Seeks the same three values as the routine above but on index 4, which places the record among
// the groups of the component and not among the components of the group.
bool ChercherGroupeDeComposante(uint32_t composante, uint8_t genre, uint32_t groupe)
{
    return ChercherCle<TRelationGroupeComposante>(TableRelationGroupeComposante, 4, [&](TRelationGroupeComposante& r) {
        r.Groupe = groupe;
        r.Composante = composante;
        r.GenreComposante = genre;
    });
}

bool EstComposanteDuGroupe(uint32_t groupe, uint8_t genre, uint32_t composante)
{
    // Asked for each place a failure's search looks at: the routine holds one reference, so that the
    // std::function keeps it without allocating.
    const struct {
        uint32_t Groupe, Composante;
        uint8_t Genre;
    } cle{groupe, composante, genre};
    // The seek moves the work record, so it is wrapped to restore the current relation; this lets
    // the question be asked in the middle of a walk.
    return SansChangerCourant(TableRelationGroupeComposante,
                              [&cle] { return ChercherRelationGroupeComposante(cle.Groupe, cle.Composante, cle.Genre); });
}

// Component 0 belongs to no group, since the listing stops before any seek.
bool EstComposanteDUnGroupe(uint8_t genre, uint32_t composante) { return !GroupesDe(genre, composante).empty(); }

uint32_t NombreDeRelationsGroupeComposante() { return Nombre(TableRelationGroupeComposante); }

// Counts relations, even one whose class or part cannot be read. The count by genre goes through
// the walk, which skips those, so the two can differ.
uint32_t NombreComposantesDuGroupe(uint32_t groupe) { return uint32_t(RelationsDuGroupe(groupe).size()); }
uint32_t NombreComposantesDuGroupeCourant() { return NombreComposantesDuGroupe(GroupeCourantNumero()); }

// The genre indexes the array of lists, so it is bounded first. A genre within bounds that is not
// a component's simply finds an empty list.
uint32_t NombreComposantesDeGenreDuGroupe(uint8_t genre, uint32_t groupe)
{
    if (genre >= NombreGenresRessources)
        return 0;
    RessourcesParGenreLocales composantes;
    ParcourirComposantesDuGroupe(groupe, AjouterRessourceParGenre, &composantes.r);
    return composantes.r.Listes[genre].Nombre;
}

// Counts distinct classes, not components: class 7 with two parts of class 9 makes three
// components but two classes.
uint32_t NombreClassesDuGroupe(uint32_t groupe) { return uint32_t(ClassesDe(groupe).size()); }
uint32_t NombreClassesDuGroupeCourant() { return NombreClassesDuGroupe(GroupeCourantNumero()); }

// ---- Walks --------------------------------------------------------------------------------------

bool ParcourirComposantesDuGroupe(uint32_t groupe, const TRoutineVisite& routine, void* donnees)
{
    // Answers true as soon as the routine does, false once the list is exhausted. During each call
    // the class or part visited is the current record of its table, so routines may use the
    // functions on the current part or class directly.
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    void* classes = Handle(TableClasse);
    void* parties = Handle(TablePartieDeClasse);
    if (!r || !routine)
        return false;
    // The relations noted at the end of one list kept for every level of re-entry: the placement walks a
    // group's members for every course it moves, and allocates nothing once the list has grown.
    static std::vector<uint32_t> relations;
    // Each level of nesting owns the end of the list from `debut` on. If an outer walk has noted 3
    // relations, an inner one starts at 3, adds its own, and cuts the list back to 3. This holds
    // only while calls nest inside one another, since the list is shared by them.
    const size_t debut = relations.size();
    // A destructor does the cutting back, so that the early return, the normal end and an
    // exception all leave the outer walk's part intact.
    struct TRendre {
        size_t Debut;
        ~TRendre() { relations.resize(Debut); }
    } rendre{debut};
    XiPositionGuard garde(r);
    AjouterRelationsDuGroupe(groupe, relations);
    // Goes by index and not by iterator: a nested walk may grow the list and move its storage. The
    // size is again the one this level had when the nested walk ends.
    for (size_t i = debut; i < relations.size(); ++i) {
        const uint32_t n = relations[i];
        if (!XiLireArticle(r, n))
            continue;
        // Genre and component are copied before the routine runs, since it may itself walk the
        // relations and change the work record.
        const uint8_t genre = r->GenreComposante;
        const uint32_t composante = r->Composante;
        void* h = genre == GenreClasse ? classes : parties;
        if (!h)
            continue;
        // The guard lives for one turn, so the component's table gets its position back before the
        // next component is visited.
        XiPositionGuard gardeComposante(h);
        if (!XiLireArticle(h, composante))
            continue;
        const TVisiteRessource visite{donnees, genre, composante, 1, TypeDomaineHebdomadaire{}};
        if (routine(visite))
            return true;
    }
    return false;
}

bool ParcourirComposantesDuGroupeCourant(const TRoutineVisite& routine, void* donnees)
{
    return ParcourirComposantesDuGroupe(GroupeCourantNumero(), routine, donnees);
}

bool ParcourirGroupesDeComposante(uint8_t genre, uint32_t composante, const std::function<bool()>& routine)
{
    // Tested here because the seek below would merely find nothing for a foreign genre; this
    // avoids touching the tables.
    if (genre != GenreClasse && genre != GenrePartie)
        return false;
    void* g = Handle(TableGroupe);
    if (!g)
        return false;
    XiPositionGuard garde(g);
    // Listed before the routines run (they may walk the relations): the first ones on the stack, so that the
    // walk of a component of a few groups allocates nothing.
    std::array<uint32_t, 16> premiers;
    // Of 18 groups, 16 go into the array and 2 into the vector. Only the first `nombre` cells are
    // filled, so only those may be read. Reading the array first, then the vector, keeps the
    // ascending order of the groups.
    size_t nombre = 0;
    std::vector<uint32_t> suivants;
    NoterGroupesDe(genre, composante, [&](uint32_t groupe) {
        if (nombre < premiers.size())
            premiers[nombre++] = groupe;
        else
            suivants.push_back(groupe);
    });
    for (size_t i = 0; i < nombre; ++i)
        if (XiLireArticle(g, premiers[i]) && routine())
            return true;
    for (uint32_t groupe : suivants)
        if (XiLireArticle(g, groupe) && routine())
            return true;
    return false;
}

// The resource is whichever record is current in the table of that genre; with no table or no
// current record the answer is false.
bool ParcourirGroupesDeComposanteCourante(uint8_t genre, const std::function<bool()>& routine)
{
    void* h = TableDeGenreRessource(genre);
    return h && XiNumeroCourant(h) != 0 && ParcourirGroupesDeComposante(genre, XiNumeroCourant(h), routine);
}

// A class reached through several of its parts is visited once, because the list is already free
// of duplicates. The routine finds the class current and stops the walk by answering true.
bool ParcourirClassesDuGroupe(uint32_t groupe, const std::function<bool()>& routine)
{
    void* c = Handle(TableClasse);
    if (!c)
        return false;
    XiPositionGuard garde(c);
    for (uint32_t classe : ClassesDe(groupe))
        if (XiLireArticle(c, classe) && routine())
            return true;
    return false;
}

bool ParcourirClassesDuGroupeCourant(const std::function<bool()>& routine)
{
    return ParcourirClassesDuGroupe(GroupeCourantNumero(), routine);
}

// Answers false whatever happens, so that it can serve as the routine of a walk without stopping
// it. Without a current relation the list is left alone.
bool AjouterRelationGroupeComposanteCouranteALaListe(TListeCardinaux& liste)
{
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (r && XiNumeroCourant(r) != 0)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(r), liste);
    return false;
}

// The answer is again false whatever the walk gave, which lets it be nested in another walk; the
// list is the only result.
bool AjouterGroupesDeRessourceCouranteALaListe(uint8_t genre, TListeCardinaux& liste)
{
    ParcourirGroupesDeComposanteCourante(genre, [&] { return AjouterGroupeCourantALaListe(liste); });
    return false;
}

bool AjouterRangsGroupesDeRessourceCouranteALaListe(uint8_t genre, TListeCardinaux& liste)
{
    ParcourirGroupesDeComposanteCourante(genre, [&] { return AjouterRangGroupeCourantALaListe(liste); });
    return false;
}

// ---- Edits --------------------------------------------------------------------------------------

bool CreerRelationGroupeComposante(uint32_t groupe, uint32_t composante, uint8_t genre)
{
    // The component and the group are checked before the data change is opened, so a refusal
    // changes nothing. An existing pair is not looked for here: the answer is the one of the
    // addition.
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r || !ComposanteValide(genre, composante) || !GroupeValide(groupe))
        return false;
    return RunDataChange(Code(TableRelationGroupeComposante, 1), [&] {
        // Clearing must come first, otherwise it would wipe the three fields set after it.
        InitialiserRelationGroupeComposanteCourante();
        r->Groupe = groupe;
        r->Composante = composante;
        r->GenreComposante = genre;
        return AjouterRelationGroupeComposanteCourante();
    });
}

bool AjouterRelationGroupeComposanteCourante()
{
    if (!AjouterCourant(TableRelationGroupeComposante))
        return false;
    // Reached only when the relation has really been added, so a refused addition leaves the
    // contract untouched.
    MettreAJourContratGroupeCourant();
    return true;
}

bool SupprimerRelationGroupeComposanteCourante(bool forcer)
{
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return false;
    if (!SupprimerCourant(TableRelationGroupeComposante, forcer))
        return false;
    // Comes after the deletion, so that the contract is worked out without the component that has
    // just gone.
    MettreAJourContratGroupeCourant();
    return true;
}

// The result of the deletion is dropped and false returned: in a walk, true would end it at the
// first relation.
bool SupprimerRelationGroupeComposanteEnParcours()
{
    SupprimerRelationGroupeComposanteCourante(false);
    return false;
}

// ---- Sets ---------------------------------------------------------------------------------------

bool ComposantesDuGroupeIncluses(const TListeCardinaux& classes, const TListeCardinaux& parties, uint32_t groupe,
                                 RessourcesParGenre& travail)
{
    // `travail` receives the group's components and is not emptied here, so what it already held
    // is tested as well. `classes` and `parties` must be sorted for the search. A group of class 7
    // and part 4 is not included in classes {5, 7} with no parts, since part 4 is missing; a group
    // without components is included in anything.
    ParcourirComposantesDuGroupe(groupe, AjouterRessourceParGenre, &travail);
    uint32_t position = 0;
    const TListeCardinaux& sesClasses = travail.Listes[GenreClasse];
    for (uint32_t i = 0; i < sesClasses.Nombre; ++i)
        if (!ChercherDansListeTriee(sesClasses.Elements[i], classes, position))
            return false;
    const TListeCardinaux& sesParties = travail.Listes[GenrePartie];
    for (uint32_t i = 0; i < sesParties.Nombre; ++i)
        if (!ChercherDansListeTriee(sesParties.Elements[i], parties, position))
            return false;
    return true;
}

// Equality of the whole set, not inclusion: one component more on either side makes the comparison
// differ from 0.
bool GroupeCourantAMemesComposantes(const RessourcesParGenre& ensemble)
{
    RessourcesParGenreLocales composantes;
    ParcourirComposantesDuGroupeCourant(AjouterRessourceParGenre, &composantes.r);
    return ComparerRessourcesParGenre(composantes.r, ensemble) == 0;
}

bool GroupeAMemesComposantes(uint32_t groupe, const RessourcesParGenre& ensemble)
{
    // The comparison works on the current group, so AvecArticle places the group first; the
    // relation table is guarded for the length of the test.
    XiPositionGuard garde(RelationsGroupeComposanteCourante());
    return AvecArticle(TableGroupe, groupe, [&] { return GroupeCourantAMemesComposantes(ensemble); });
}

void GroupesDeComposantes(const RessourcesParGenre& ensemble, TListeCardinaux& groupes)
{
    // Tests every group the walk presents and therefore goes through the components of each; the
    // routine answers false so that several groups with the same components are found.
    ParcourirGroupes(0, [&] {
        if (GroupeCourantAMemesComposantes(ensemble))
            AjouterGroupeCourantALaListe(groupes);
        return false;
    });
}

// ---- Membership ---------------------------------------------------------------------------------

bool PartieCouranteAppartientAuGroupe(uint32_t groupe)
{
    // A part belongs in three ways: it is a component itself, a part linked to it is one, or its
    // whole class is one. With part 4 of class 7, a group made of class 7 alone contains it. The
    // part must be current, as its class is read from the work record at the end.
    void* p = Handle(TablePartieDeClasse);
    if (!p || XiNumeroCourant(p) == 0)
        return false;
    const uint32_t partie = XiNumeroCourant(p);
    if (EstComposanteDuGroupe(groupe, GenrePartie, partie))
        return true;
    for (uint32_t liee : PartiesLieesA(partie))
        if (EstComposanteDuGroupe(groupe, GenrePartie, liee))
            return true;
    return EstComposanteDuGroupe(groupe, GenreClasse, static_cast<TPartieDeClasse*>(p)->Classe);
}

// A class is matched only as a component itself: a group that holds just part 4 of class 7 does
// not contain class 7 here. Any other genre is read as a part, which gets the wider test, under a
// guard as it has to be made current.
bool RessourceAppartientAuGroupe(uint32_t groupe, uint8_t genre, uint32_t ressource)
{
    if (genre == GenreClasse)
        return EstComposanteDuGroupe(groupe, GenreClasse, ressource);
    void* p = Handle(TablePartieDeClasse);
    if (!p)
        return false;
    XiPositionGuard garde(p);
    return XiLireArticle(p, ressource) && PartieCouranteAppartientAuGroupe(groupe);
}

// Widens the test for a class to its parts, so class 7 is now found in a group that holds only its
// part 4. For a part there is nothing to widen and the first answer stands.
bool RessourceOuSesPartiesAppartiennentAuGroupe(uint8_t genre, uint32_t ressource, uint32_t groupe)
{
    if (RessourceAppartientAuGroupe(groupe, genre, ressource))
        return true;
    if (genre != GenreClasse)
        return false;
    for (uint32_t partie : PartiesDeLaClasse(ressource))
        if (RessourceAppartientAuGroupe(groupe, GenrePartie, partie))
            return true;
    return false;
}

// `sansCible` keeps a group from being compared with itself; without it, a group that has a
// component to visit overlaps itself. A genre other than a group answers false.
bool GroupeRecoupeGroupe(uint8_t genre, uint32_t ressource, uint32_t cible, bool sansCible)
{
    if (genre != 1 || (sansCible && ressource == cible))
        return false;
    return ParcourirComposantesDuGroupe(
        ressource,
        [cible](const TVisiteRessource& v) {
            // The class is tried directly, then through each of its parts, so group {class 7}
            // overlaps a group holding only part 4 of class 7. The parts have to be sought one by
            // one because the walk has made the class current, not a part.
            if (v.Genre == 2) {
                if (EstComposanteDuGroupe(cible, 2, v.Ressource))
                    return true;
                for (uint32_t partie : PartiesDeLaClasse(v.Ressource))
                    if (cadre::Chercher(TablePartieDeClasse, partie) && PartieCouranteAppartientAuGroupe(cible))
                        return true;
                return false;
            }
            // No seek is needed here: the walk has already made the visited part current.
            return PartieCouranteAppartientAuGroupe(cible);
        },
        nullptr);
}

// ---- Texts --------------------------------------------------------------------------------------

std::string NomsComposantesDuGroupeCourant(bool avecEffectifs, int32_t formePartie, const std::string& separateur)
{
    // Lists the classes first, then the parts. With the separator \",\", the head-count texts 28
    // and 14 and part form 0, class 3A and part G1 give 3A(28), <G1>(14).
    RessourcesParGenreLocales composantes;
    ParcourirComposantesDuGroupeCourant(AjouterRessourceParGenre, &composantes.r);
    std::string texte;
    // Each name with its head count between brackets when asked, after the separator and a space.
    auto ajouter = [&](const std::string& nom, const std::string* effectif) {
        // The separator goes in front of a name only when something precedes it, so the text
        // neither begins nor ends with one.
        if (!texte.empty()) {
            texte += separateur;
            texte += ' ';
        }
        texte += nom;
        if (effectif) {
            texte += '(';
            texte += *effectif;
            texte += ')';
        }
    };
    const TListeCardinaux& classes = composantes.r.Listes[GenreClasse];
    for (uint32_t i = 0; i < classes.Nombre; ++i) {
        const uint32_t classe = classes.Elements[i];
        const std::string effectif = avecEffectifs ? TexteEffectifClasse(classe) : std::string();
        ajouter(NomClasse(classe), avecEffectifs ? &effectif : nullptr);
    }
    const TListeCardinaux& parties = composantes.r.Listes[GenrePartie];
    void* p = Handle(TablePartieDeClasse);
    for (uint32_t i = 0; i < parties.Nombre && p; ++i) {
        // Name and head count are read from the current part, so each part is made current for its
        // turn only; one that cannot be read is left out along with its separator.
        XiPositionGuard garde(p);
        if (!XiLireArticle(p, parties.Elements[i]))
            continue;
        std::string nom;
        // Only form 0 is put between angle brackets; the other forms are used as they come.
        if (formePartie == 0)
            nom = '<';
        nom += NomPartieCourante(formePartie);
        if (formePartie == 0)
            nom += '>';
        const std::string effectif = avecEffectifs ? TexteEffectifPartieCourante() : std::string();
        ajouter(nom, avecEffectifs ? &effectif : nullptr);
    }
    return texte;
}

std::string NomsComposantesDuGroupe(uint32_t groupe, bool avecEffectifs, int32_t formePartie,
                                    const std::string& separateur)
{
    // Group 0, a missing table or an unreadable group all give an empty text, the same as a group
    // without components.
    void* g = Handle(TableGroupe);
    if (!g || groupe == 0)
        return std::string();
    XiPositionGuard garde(g);
    return XiLireArticle(g, groupe) ? NomsComposantesDuGroupeCourant(avecEffectifs, formePartie, separateur)
                                    : std::string();
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTableRelationGroupeComposante(bool reparer, bool signaler)
{
    // Answers false as soon as one relation is wrong, even if it has been dealt with, and true
    // when there is no table to check. The tests go from group to genre to component, and each
    // failure ends the work on that relation.
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    if (!r)
        return true;
    bool resultat = true;
    auto dump = [] { return TracerRelationGroupeComposanteCourante(1); };
    auto supprimer = [] { SupprimerRelationGroupeComposanteCourante(false); };
    const std::string impossible = TableRelationGroupeComposante.correctionImpossible;
    XiPositionGuard garde(r);
    // The numbers are collected before the checks, because a check may delete the relation under
    // way; one that has gone meanwhile is skipped.
    for (uint32_t n : NumerosDansIndex(TableRelationGroupeComposante, 0)) {
        if (!XiLireArticle(r, n))
            continue;
        auto groupe = [r] { return GroupeValide(r->Groupe); };
        // The correction handed over is empty: nothing in the record tells which group was meant,
        // so the only remedy supplied is the deletion.
        if (!groupe()) {
            resultat = false;
            VerifierAvecReparation(reparer, signaler, "NumeroGroupe incorrect pour la relationGroupeComposante ",
                                   impossible, groupe, [] {}, dump, supprimer);
            continue;
        }
        // The genre is settled before the component, whose number can only be judged against the
        // right table. The test handed over is constantly false, as no correction is attempted.
        if (r->GenreComposante != GenreClasse && r->GenreComposante != GenrePartie) {
            resultat = false;
            VerifierAvecReparation(reparer, signaler, "GenreComposante incorrect pour la RelationGroupeComposante ",
                                   "Correction impossible pour la RelationGroupeComposante ", [] { return false; },
                                   [] {}, dump, supprimer);
            continue;
        }
        auto composante = [r] { return ComposanteValide(r->GenreComposante, r->Composante); };
        if (!composante()) {
            resultat = false;
            VerifierAvecReparation(reparer, signaler,
                                   "NumeroComposante incorrect pour la relationGroupeComposante ", impossible,
                                   composante, [] {}, dump, supprimer);
        }
    }
    return resultat;
}

std::string TracerRelationGroupeComposanteCourante(uint64_t champs, const std::string& suffixe, bool recursif,
                                                   bool idents, int32_t indentation)
{
    // `champs` is a set of bits: 1 number, 2 position, 4 Ident, 8 group, 16 component, 32 genre.
    // So 25, which is 1 + 8 + 16, prints number, group and component. With 0 only the label and
    // the suffix remain. A negative indentation counts as 0.
    TRelationGroupeComposante* r = RelationsGroupeComposanteCourante();
    std::string texte = std::string(size_t(std::max(indentation, 0)), ' ') + TableRelationGroupeComposante.libelle;
    if (r && champs != 0) {
        texte += " :";
        if (champs & 1)
            texte += " " + TexteRelationsGroupeComposante("N\xC2\xB0%d;", XiNumeroCourant(r));
        if (champs & 2) {
            char tampon[32];
            std::snprintf(tampon, sizeof tampon, "Position = %8X;", unsigned(r->Position));
            texte += std::string(" ") + tampon;
        }
        if (champs & 4)
            texte += " " + TexteRelationsGroupeComposante("Ident = %d;", r->Ident);
        if (champs & 8)
            texte += " " + TexteRelationsGroupeComposante("Groupe = %d;", idents ? IdentGroupe(r->Groupe) : r->Groupe);
        if (champs & 16)
            texte += " " + TexteRelationsGroupeComposante("Composante = %d;",
                                 idents ? IdentComposante(r->GenreComposante, r->Composante) : r->Composante);
        if (champs & 32)
            texte += " GenreComposante = " + LibelleGenreRessource(r->GenreComposante) + ";";
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    // Adds the group and the component on lines of their own, two columns further in, and only for
    // the bits that asked for them. They are called with recursion off, so the dump goes down one
    // level.
    if (r && recursif) {
        if (champs & 8)
            texte += "\r\n" + TracerGroupe(r->Groupe, uint64_t(1) << 3, "", false, idents, indentation + 2);
        if (champs & 16)
            texte += "\r\n" + (r->GenreComposante == GenreClasse
                                   ? TracerClasse(r->Composante, uint64_t(1) << 3, "", false, idents, indentation + 2)
                                   : TracerPartieDeClasse(r->Composante, uint64_t(1) << 3, "", indentation + 2,
                                                          false, idents));
    }
    return texte;
}

