/*
 * Stores which course is the father of which son as records of their own, and keeps the father
 * number held in each son course in step with them. Lookups go through two indexes, one by father
 * then son and one by son alone. Most functions share the relation table's single work record,
 * which doubles as the search key, so they put a position guard on it before writing to it.
 * Removing a relation also tells both courses, and deleting a course runs two steps registered
 * here: its own bond first, then its sons.
 */
#include "model/courses/RelationsCours.h"
#include "framework/base/Crochets.h"

#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "model/courses/TableCours.h"

#include <cstddef>
#include <cstdint>

using namespace cadre;

namespace {

constexpr uint16_t SPere = offsetof(TRelationCours, CoursPere), SFils = offsetof(TRelationCours, CoursFils);
// The father comes first in the key, so all relations of one father stand together, in ascending
// order of son. Both ways of walking the sons rely on this to stop at the first record with
// another father.
constexpr PartieCle ClePereFils[] = {{SPere, 4, ComparerCardinaux}, {SFils, 4, ComparerCardinaux}};
constexpr PartieCle CleFils[] = {{SFils, 4, ComparerCardinaux}};
constexpr Index IndexRelationsCours[] = {{false, ClePereFils}, {true, CleFils}};
// Numbers by which searches name the two indexes declared just above, in the same order: father
// and son is 3, son alone is 4. Reordering that array without changing these would make searches
// use the wrong key.
constexpr int32_t IndexPereFils = 3, IndexFils = 4;
// A stored record takes 12 bytes: its own number at 0, the father at 4, the son at 8. Both course
// numbers are declared as references to the course table.
constexpr Champ ChampsRelationsCours[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, SPere, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {8, 4, SFils, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
};
constexpr Disposition DispositionsRelationsCours[] = {{12, ChampsRelationsCours}};
constexpr ChampTrace TraceRelationsCours[] = {
    {"Cours p\xC3\xA8re = %d;", SPere, 4, GenreTrace::Reference, nullptr, &TableCours, 1},
    {"Cours fils = %d;", SFils, 4, GenreTrace::Reference, nullptr, &TableCours, 1},
};
constexpr ControleReference References[] = {
    {SPere, &TableCours, false, "NumeroCoursPere incorrect pour la relationCours "},
    {SFils, &TableCours, false, "NumeroCoursFils incorrect pour la relationCours "},
};

// True while ParcourirCoursFilsDeCours is calling its routine; read from outside through
// ParcoursCoursFilsEnCours.
bool FParcours = false;

TRelationCours* RelationsRelationsCours() { return Article<TRelationCours>(TableRelationCours); }

// The son of a relation just added points to its father; the course's position kept.
void PoserPereDuFils(uint32_t pere, uint32_t fils)
{
    TCours* c = TableCoursCourante();
    if (!c || fils == 0)
        return;
    XiPositionGuard garde(c);
    // A son that cannot be read is passed over, and the relation stays as it is.
    if (XiLireArticle(c, fils)) {
        c->CoursPere = pere;
        XiModifier(c);
    }
}

void ApresFusion(const void*, void* destination, const TypeTransfertBases&)
{
    // The numbers are taken from the destination record, since those are the ones that hold in the
    // base being written to.
    const auto* r = static_cast<const TRelationCours*>(destination);
    PoserPereDuFils(r->CoursPere, r->CoursFils);
}

// The relation of a son made current; false when it has no father.
bool ChercherRelationDuFils(TRelationCours* r, uint32_t fils)
{
    // The key is written into the work record itself, so callers that must not lose their current
    // relation take a guard first. The search may stop on a neighbouring key, which is why the son
    // is compared again afterwards.
    r->CoursFils = fils;
    XiChercher(r, IndexFils);
    return XiResultat == 1 && r->CoursFils == fils;
}

// Each son of `pere` whose course stands in the base, in the order of their numbers, found by a cursor of
// the relations: neither the course table nor the relations' work record moves.
template <class F>
void VisiterFils(uint32_t pere, F visiter)
{
    TRelationCours* r = RelationsRelationsCours();
    TCours* c = TableCoursCourante();
    if (!r || !c || pere == 0)
        return;
    XiCurseurDe<TRelationCours> curseur(r, IndexPereFils);
    TRelationCours cle{};
    cle.CoursPere = pere;
    // No son is numbered 0, so this key falls just before the father's first relation. With
    // relations (12,15), (12,20) and (13,4), a walk for father 12 starts at (12,0), meets 15 and
    // 20, and ends on 13.
    cle.CoursFils = 0;
    for (bool ok = curseur.Chercher(cle); ok && curseur->CoursPere == pere; ok = curseur.Suivant())
        if (XiOctetsEnPlace(c, curseur->CoursFils) != nullptr)
            visiter(uint32_t(curseur->CoursFils));
}

} // namespace

const Table TableRelationCours{
    .nom = "RELATIONCOURS",
    .module = 0x69,
    .tailleArticle = sizeof(TRelationCours),
    .index = IndexRelationsCours,
    .dispositions = DispositionsRelationsCours,
    .libelle = "RelationCours",
    .trace = TraceRelationsCours,
    .correctionImpossible = "Correction impossible pour la relationCours ",
    .references = References,
    .parDefaut = ModeDefauts::Vide,
    .apresFusion = ApresFusion,
    .etat = EtatDe<TRelationCours>,
};

void DeclarerTableRelationCours(TNetBase& base)
{
    Declarer(TableRelationCours, base);
    EtatTable* e = Unites<Unite<TRelationCours>>()[&base].get();
    // Each son read points to its father.
    e->descripteur->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
        if (mode == 2 || XiNumeroCourant(h) == 0)
            return;
        const auto* r = static_cast<const TRelationCours*>(h);
        PoserPereDuFils(r->CoursPere, r->CoursFils);
    };
    // The family of a temporary course stays out of the file with it.
    e->descripteur->SurOmettreArticle = [](void* h) {
        const auto* r = static_cast<const TRelationCours*>(h);
        return CoursNonEnregistre(r->CoursPere) || CoursNonEnregistre(r->CoursFils);
    };
}

bool ParcoursCoursFilsEnCours() { return FParcours; }

bool ExisteRelationCours(uint32_t pere, uint32_t fils)
{
    TRelationCours* r = RelationsRelationsCours();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    r->CoursPere = pere;
    r->CoursFils = fils;
    XiChercher(r, IndexPereFils);
    return XiResultat == 1 && r->CoursPere == pere && r->CoursFils == fils;
}

bool LireCoursPere(uint32_t cours)
{
    TRelationCours* r = RelationsRelationsCours();
    TCours* c = TableCoursCourante();
    if (!r || !c)
        return false;
    uint32_t pere = 0;
    {
        // The guard's block ends before the father is read: the relation table returns to its
        // place, while the course table is deliberately left on the father, which is the result.
        // Without a father, the current course does not change.
        XiPositionGuard garde(r);
        if (ChercherRelationDuFils(r, cours))
            pere = r->CoursPere;
    }
    return pere != 0 && XiLireArticle(c, pere);
}

bool LireCoursPereDuCoursCourant() { return LireCoursPere(CoursCourant()); }

uint32_t IdentRelationCoursPere(uint32_t cours)
{
    TRelationCours* r = RelationsRelationsCours();
    if (!r)
        return cours;
    XiPositionGuard garde(r);
    // A course without a father gives its own number, so comparing the result with the argument
    // tells whether it is a son.
    return ChercherRelationDuFils(r, cours) ? uint32_t(r->CoursPere) : cours;
}

uint32_t IdentRelationCoursPereCourant() { return IdentRelationCoursPere(CoursCourant()); }

// Being a son is tested first: a course that has both a father and sons counts as a son. Only sons
// whose course exists make it a father.
uint8_t StatutRelationCours(uint32_t cours)
{
    if (IdentRelationCoursPere(cours) != cours)
        return ParenteCours::Fils;
    return NombreCoursFils(cours) > 0 ? ParenteCours::Pere : ParenteCours::Simple;
}

uint8_t StatutRelationCoursCourant() { return StatutRelationCours(CoursCourant()); }

// Runs the routine with each son as the current course. A result other than 0 stops the walk and
// is returned; 0 means that the walk reached the end. Sons whose course cannot be read are
// skipped, and both tables return to their positions afterwards.
int32_t ParcourirCoursFilsDeCours(uint32_t pere, const TRoutineFils& routine)
{
    TRelationCours* r = RelationsRelationsCours();
    TCours* c = TableCoursCourante();
    if (!r || !c || pere == 0)
        return 0;
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(r);
    // The former value is kept so that a walk started from inside a routine does not clear the
    // flag of the outer one.
    const bool avant = FParcours;
    FParcours = true;
    // The next son is sought after each call from the key past the son visited: the routine may
    // delete the son or its relation.
    int32_t resultat = 0;
    // With sons 5 and 9, the searches start from 0, then 6, then 10; the last finds no relation of
    // this father and ends the loop. A son added during the walk is met only if its number is
    // above the one being visited.
    uint32_t depuis = 0;
    while (resultat == 0) {
        r->CoursPere = pere;
        r->CoursFils = depuis;
        XiChercher(r, IndexPereFils);
        if (XiResultat == 0 || r->CoursPere != pere)
            break;
        const uint32_t fils = r->CoursFils;
        if (XiLireArticle(c, fils))
            resultat = routine();
        // Adding 1 to the largest number would wrap to 0 and start the walk over without end.
        if (fils == UINT32_MAX)
            break;
        depuis = fils + 1;
    }
    FParcours = avant;
    return resultat;
}

int32_t ParcourirCoursFilsDuCoursCourant(const TRoutineFils& routine)
{
    return ParcourirCoursFilsDeCours(CoursCourant(), routine);
}

// The numbers are copied out before the caller sees them, so it may delete sons while going
// through the list.
std::vector<uint32_t> ListerCoursFils(uint32_t pere)
{
    std::vector<uint32_t> fils;
    ListerCoursFilsDans(pere, fils);
    return fils;
}

void ListerCoursFilsDans(uint32_t pere, std::vector<uint32_t>& fils)
{
    fils.clear();
    VisiterFils(pere, [&](uint32_t f) { fils.push_back(f); });
}

bool AjouterCoursFilsAuTableau(TTableauIndices& tableau, uint32_t pere)
{
    // The array is not emptied first, so the result also counts entries it already held.
    VisiterFils(pere, [&](uint32_t f) { tableau.Ajouter(f); });
    return tableau.NombreElements > 0;
}

uint32_t NombreCoursFils(uint32_t pere)
{
    uint32_t nombre = 0;
    VisiterFils(pere, [&](uint32_t) { ++nombre; });
    return nombre;
}

uint32_t NombreCoursFilsDuCoursCourant() { return NombreCoursFils(CoursCourant()); }

bool AjouterRelationCoursCourante() { return AjouterCourant(TableRelationCours); }

bool AjouterRelationCours(uint32_t pere, uint32_t fils)
{
    TRelationCours* r = RelationsRelationsCours();
    if (!r || !ChercherCours(pere) || !ChercherCours(fils))
        return false;
    // A course cannot be its own father. The son's father number is set only after the relation
    // has been added, so a refused addition leaves the son untouched.
    return RunDataChange(Code(TableRelationCours, 1), [&] {
        if (pere == fils)
            return false;
        *r = TRelationCours{};
        r->CoursPere = pere;
        r->CoursFils = fils;
        if (!AjouterRelationCoursCourante())
            return false;
        PoserPereDuFils(pere, fils);
        return true;
    });
}

bool SupprimerRelationCoursCourante(bool)
{
    TRelationCours* r = RelationsRelationsCours();
    if (!r)
        return false;
    // The relation is read again by its number, so that the work on both courses starts from the
    // stored values and not from a key left in the work record by a search.
    const uint32_t numero = XiNumeroCourant(r);
    if (numero == 0 || !XiLireArticle(r, numero))
        return false;
    return RunDataChange(Code(TableRelationCours, 3), [&] {
        // Both numbers are copied because the work record may move, and is gone after the
        // deletion, while the father is still needed.
        const uint32_t pere = r->CoursPere, fils = r->CoursFils;
        FilsEnCoursSimpleDeCours(fils);
        // Handling the son may have moved the current relation; reading it again ensures that the
        // right one is deleted.
        if (!XiLireArticle(r, numero) || !XiSupprimer(r))
            return false;
        // This comes after the deletion so that the father's sons, if counted here, no longer
        // include this one.
        PereSansFilsEnCoursSimpleDeCours(pere);
        return true;
    });
}

bool SupprimerRelationCoursDuFils(uint32_t fils)
{
    TRelationCours* r = RelationsRelationsCours();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    return ChercherRelationDuFils(r, fils) && SupprimerRelationCoursCourante();
}

bool VerifierTableRelationCours(bool reparer, bool signaler) { return Verifier(TableRelationCours, reparer, signaler); }

std::string TracerRelationCoursCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                        bool recursif, bool idents)
{
    return TracerCourant(TableRelationCours, champs, suffixe, recursif, idents, indentation);
}

std::string TracerRelationCours(uint32_t relation, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableRelationCours, relation, champs, suffixe, false, false, indentation);
}

void InscrireTableRelationsCours()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationCours.nom, DeclarerTableRelationCours);
    InscrireEtapesRelationsCours();
}

void InscrireEtapesRelationsCours()
{
    VOK_UNITE_INSCRITE();
    // A son loses its bond first; then each son of the course goes: a teaching son is deleted with
    // it, any other is withdrawn from the timetable.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Pere,
                             [](uint32_t cours) { SupprimerRelationCoursDuFils(cours); });
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Fils, [](uint32_t cours) {
        // The list is complete before the first deletion, which matters because deleting a son
        // runs the step above and removes its relation from the index being listed. The withdrawal
        // happens only when that hook has been set.
        for (uint32_t fils : ListerCoursFils(cours)) {
            if (StatutCoursDe(fils) == StatutCours::Enseignement)
                SupprimerCours(fils);
            else if (const auto& retirer = CrochetsExternesDeLaTableCours().RetirerCoursDesSemaines)
                retirer(fils);
        }
    });
}
