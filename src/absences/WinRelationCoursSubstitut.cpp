/*
 * Keeps the links between a normal course and its substitutes over given weeks, and plugs them
 * into course deletion, course checking and room distribution. Lookups write a key into the
 * table's single current record and seek from there, so a seek overwrites whatever was current.
 * Functions that hand back a course number or weeks restore the position with a guard, while the
 * Chercher and Positionner seeks leave it moved for the caller. Walks first collect the record
 * numbers of the matching links, then re-read them one by one, so the list does not depend on what
 * the routine does to the table. Deleting, changing and checking act on the current link, which
 * must be positioned beforehand.
 */
#include "absences/WinRelationCoursSubstitut.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Cours.h"
#include "placement/rooms/RepartitionGroupeSalles.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace relations_substituts {
namespace {

// Offsets in the packed record: 8 for the normal course, 12 for the substitute and 16 for the
// weeks. Keys, file fields, traces and reference checks address the members through these names,
// so they follow the struct if it changes.
constexpr uint16_t RNormal = offsetof(TRelationCoursSubstitut, NumeroCoursNormal),
                   RSubstitut = offsetof(TRelationCoursSubstitut, NumeroCoursSubstitut),
                   RDomaine = offsetof(TRelationCoursSubstitut, Domaine);

// Both keys hold the same pair in opposite order. Sorting on the first part keeps the links of one
// course side by side, which lets RelationsDe stop at the first different value.
constexpr PartieCle CleNormal[] = {{RNormal, 4, ComparerCardinaux}, {RSubstitut, 4, ComparerCardinaux}};
constexpr PartieCle CleSubstitut[] = {{RSubstitut, 4, ComparerCardinaux}, {RNormal, 4, ComparerCardinaux}};
// The order here answers to the index numbers: 3 is the normal course first, 4 the substitute
// first. Swapping the entries would make each seek fill one key and search the other.
constexpr Index IndexRelation[] = {{true, CleNormal}, {false, CleSubstitut}};

// File offset and width, then memory offset and width. The fields take bytes 0 to 18 of a 20-byte
// record, and Position, which exists in memory, is not among them.
constexpr Champ ChampsRelation[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RNormal, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {8, 4, RSubstitut, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {12, 7, RDomaine, 7, Conversion::Octets},
};
constexpr Disposition DispositionsRelation[] = {{TailleEnregistrementRelationCoursSubstitut, ChampsRelation}};

const TRelationCoursSubstitut& R(const void* a) { return *static_cast<const TRelationCoursSubstitut*>(a); }

// The weeks have offset and width 0 because their function receives the whole record and picks
// Domaine itself.
constexpr ChampTrace TraceRelation[] = {
    {"Cours = %d;", RNormal, 4, GenreTrace::Reference, nullptr, &TableCours},
    {"Cours = %d;", RSubstitut, 4, GenreTrace::Reference, nullptr, &TableCours},
    {"Domaine = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TMethodesDomaine::DomaineEnChaine(R(a).Domaine, 52); }},
};

// Merges translate both courses (the references below) and carry the weeks to the destination's year.
constexpr ControleReference ReferencesRelation[] = {
    {RNormal, &TableCours, false, "NumeroCoursNormal incorrect pour le RelationCoursSubstitut "},
    {RSubstitut, &TableCours, false, "NumeroCoursSubstitut incorrect pour le RelationCoursSubstitut "},
};

bool PreparerFusionRelation(void* article, const TypeTransfertBases& transfert)
{
    return ConvertirSemainesFusion(static_cast<TRelationCoursSubstitut*>(article)->Domaine, transfert);
}

// These are the statuses a course may have as the substitute side of a link. SubstitutConforme and
// CoursNormalEtSubstituts both rely on this list, so a status added here changes the check and the
// families together.
bool EstStatutSubstitut(uint8_t statut)
{
    return statut == StatutCours::Remplacement || statut == StatutCours::Annule || statut == StatutCours::Permanence;
}

// A placed normal course, not a father, whose weeks hold the relation's.
bool NormalConforme(uint32_t normal, const TypeDomaineHebdomadaire& domaine)
{
    // The `false` is the answer when the course cannot be read, so a link to a missing course
    // fails the check.
    return SurArticle(TableCours, normal, false, [&](void* a) {
        const TCours& c = *static_cast<const TCours*>(a);
        // The state test is a range and depends on the order of the EtatCours values. The
        // difference keeps the link's weeks that the course lacks: weeks 3, 4, 5 against a course
        // in 3, 4 leave 5, and the link is refused. A link without weeks passes this part.
        return c.StatutCours == StatutCours::Enseignement && c.Etat >= EtatCours::Impose && c.Etat <= EtatCours::Pose &&
               c.Parente != ParenteCours::Pere && (domaine - c.DomaineCours).EstVide();
    });
}

bool SubstitutConforme(uint32_t substitut)
{
    return SurArticle(TableCours, substitut, false,
                      [](void* a) { return EstStatutSubstitut(static_cast<const TCours*>(a)->StatutCours); });
}

std::string TraceCourante() { return TracerRelationCoursSubstitut(1); }

// The relations whose first key part is `valeur` in the index, in its order.
std::vector<uint32_t> RelationsDe(uint32_t valeur, int32_t index)
{
    std::vector<uint32_t> relations;
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r || valeur == 0)
        return relations;
    // The guard must come before the record is zeroed, since the key is built in the very record
    // the caller may be using.
    XiPositionGuard garde(r);
    // With the other key part left at 0, the seek aims before the first link of `valeur`. For 12
    // among the pairs (12,40), (12,57), (13,8), it searches (12,0), collects two links and stops
    // at 13.
    std::memset(r, 0, sizeof *r);
    (index == IndexRelationSubstitutNormal ? r->NumeroCoursNormal : r->NumeroCoursSubstitut) = valeur;
    XiChercher(r, index);
    // A result of 0 ends the search. Another result may still be a neighbouring key, which is why
    // the loop compares the value before keeping a link.
    if (XiResultat == 0)
        return relations;
    for (bool ok = XiNumeroCourant(r) != 0; ok; ok = XiSuivant(r, index) > 0) {
        if ((index == IndexRelationSubstitutNormal ? r->NumeroCoursNormal : r->NumeroCoursSubstitut) != valeur)
            break;
        relations.push_back(XiNumeroCourant(r));
    }
    return relations;
}

// Each relation of the list current, its course `cours(relation)` current in the course table, the
// positions of both tables put back at the end.
bool ParcourirRelations(const std::vector<uint32_t>& relations, uint32_t (*cours)(const TRelationCoursSubstitut&),
                        const std::function<bool(const TRelationCoursSubstitut&)>& filtre,
                        const std::function<bool()>& routine)
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    TCours* c = TableCoursCourante();
    if (!r || !c)
        return false;
    // Both guards act on every way out, including the early return when the routine answers true.
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(c);
    for (uint32_t relation : relations) {
        // The link is read again by number because an earlier call of the routine may have deleted
        // it. The filter runs before the course is read, so a rejected link does not move the
        // course table.
        if (!XiLireArticle(r, relation) || (filtre && !filtre(*r)))
            continue;
        // A link whose course cannot be read is passed over without calling the routine.
        if (!XiLireArticle(c, cours(*r)))
            continue;
        if (routine())
            return true;
    }
    return false;
}

// Passed to ParcourirRelations to choose which side of the link becomes current: the substitute
// when walking from a normal course, the normal course when walking from a substitute.
uint32_t LeSubstitut(const TRelationCoursSubstitut& r) { return r.NumeroCoursSubstitut; }
uint32_t LeNormal(const TRelationCoursSubstitut& r) { return r.NumeroCoursNormal; }

} // namespace
} // namespace relations_substituts

using namespace relations_substituts;

// The merge key starts at the normal course and is 8 bytes wide, so it spans both course numbers.
// This works because the two members are adjacent and in that order.
const Table TableRelationCoursSubstitut{
    .nom = "RELATIONCOURSSUBSTITUT",
    .module = 0x94,
    .tailleArticle = sizeof(TRelationCoursSubstitut),
    .index = IndexRelation,
    .dispositions = DispositionsRelation,
    // A pair present in the destination is matched, not added.
    .membreCle = RNormal,
    .largeurCle = 8,
    .libelle = "RelationCoursSubstitut",
    .trace = TraceRelation,
    .correctionImpossible = "Correction impossible pour le RelationCoursSubstitut ",
    .references = ReferencesRelation,
    .preparerFusion = PreparerFusionRelation,
    .etat = EtatDe<TRelationCoursSubstitut>,
    .verifierCourant = VerifierRelationCoursSubstitut,
};

// Built at the first call, so the hook can be set from another unit whatever the order in which
// static objects are initialised.
CrochetsRelationsSubstituts& CrochetsDesRelationsSubstituts()
{
    static CrochetsRelationsSubstituts crochets;
    return crochets;
}

void DeclarerTableRelationCoursSubstitut(TNetBase& base) { Declarer(TableRelationCoursSubstitut, base); }

void InscrireTableRelationCoursSubstitut()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationCoursSubstitut);
    // A course deleted takes its links with it, as a substitute and as a normal course: none may name a
    // record that is gone.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Remplacements, [](uint32_t cours) {
        // Both lists are complete before the first deletion, so no index is being walked while
        // links disappear from it.
        std::vector<uint32_t> relations = RelationsDe(cours, IndexRelationSubstitutSubstitut);
        for (uint32_t r : RelationsDe(cours, IndexRelationSubstitutNormal))
            relations.push_back(r);
        // Deletion acts on the current link, hence the search first. It also skips a number that
        // is no longer found, for instance one present in both lists.
        for (uint32_t r : relations)
            if (Chercher(TableRelationCoursSubstitut, r))
                SupprimerRelationCoursSubstitut();
    });
    // The seek moves the link table, so the guard hides this from the caller, who is only asking a
    // question.
    CrochetsDesRoutinesCours().EstRemplacantDe = [](uint32_t cours, uint32_t remplacant) {
        TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
        if (!r)
            return false;
        XiPositionGuard garde(r);
        return ChercherRelationCoursSubstitut(cours, remplacant);
    };
    // Answers true when the current course has a link whose normal course does not fit. A course
    // without a link answers false here; EstSubstitutOrphelin covers that case. The first link
    // alone is examined.
    CrochetsDeLaVerificationCours().SubstitutNonConforme = [] {
        const uint32_t substitut = CoursCourant();
        TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
        TCours* c = TableCoursCourante();
        if (!r || !c || substitut == 0)
            return false;
        XiPositionGuard garde(r);
        XiPositionGuard gardeCours(c);
        return ChercherRelationDuSubstitut(substitut) && !NormalConforme(r->NumeroCoursNormal, r->Domaine);
    };
    // True as soon as one week is shared between the asked weeks and the union of the course's
    // links.
    CrochetsDeLaRepartitionSalles().CoursAvecCoursDeRemplacement = [](uint32_t cours,
                                                                       const TypeDomaineHebdomadaire& semaines) {
        return !(DomaineDesSubstitutsDuCours(cours) & semaines).EstVide();
    };
}

// ---- Lookups --------------------------------------------------------------------------------------

TRelationCoursSubstitut* RelationCoursSubstitutCourante()
{
    return Article<TRelationCoursSubstitut>(TableRelationCoursSubstitut);
}

uint32_t NombreRelationsCoursSubstitut() { return Nombre(TableRelationCoursSubstitut); }

// Finds the exact pair and leaves the table on it. The previous current record is lost even when
// the pair is absent, so a caller that needs it places a guard first.
bool ChercherRelationCoursSubstitut(uint32_t normal, uint32_t substitut)
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r)
        return false;
    std::memset(r, 0, sizeof *r);
    r->NumeroCoursNormal = normal;
    r->NumeroCoursSubstitut = substitut;
    XiChercher(r, IndexRelationSubstitutNormal);
    return XiResultat == 1;
}

bool ChercherRelationDuSubstitut(uint32_t substitut)
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r || substitut == 0)
        return false;
    std::memset(r, 0, sizeof *r);
    r->NumeroCoursSubstitut = substitut;
    XiChercher(r, IndexRelationSubstitutSubstitut);
    // The key searched has a normal course of 0, so an exact hit is not expected and the
    // substitute must be compared. Searching 57 as (57,0) may reach (57,12), which is accepted, or
    // (60,5) when 57 has no link, which is not.
    return XiResultat != 0 && XiNumeroCourant(r) != 0 && r->NumeroCoursSubstitut == substitut;
}

bool PositionnerSurCoursNormal(uint32_t substitut)
{
    TCours* c = TableCoursCourante();
    // The order of the conditions matters: the link must be current before its normal course
    // number is read from it. If that course cannot be read, the link table has already moved.
    return c && ChercherRelationDuSubstitut(substitut) && XiLireArticle(c, RelationCoursSubstitutCourante()->NumeroCoursNormal);
}

bool PositionnerSurCoursNormalDuCoursCourant() { return PositionnerSurCoursNormal(CoursCourant()); }

uint32_t CoursNormalDuSubstitut(uint32_t cours)
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r)
        return 0;
    XiPositionGuard garde(r);
    // The number is copied into the result before the guard puts the former record back.
    return ChercherRelationDuSubstitut(cours) ? r->NumeroCoursNormal : 0;
}

bool EstSubstitutOrphelin(uint32_t cours)
{
    // The status is tested first, so a course that does not exist, or an ordinary teaching course,
    // is not called an orphan.
    return SubstitutConforme(cours) && CoursNormalDuSubstitut(cours) == 0;
}

// Empty weeks can mean no table, no link or a link without weeks; a caller that must tell them
// apart asks CoursNormalDuSubstitut as well.
TypeDomaineHebdomadaire DomaineDuSubstitut(uint32_t substitut)
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r)
        return {};
    XiPositionGuard garde(r);
    return ChercherRelationDuSubstitut(substitut) ? r->Domaine : TypeDomaineHebdomadaire{};
}

TypeDomaineHebdomadaire DomaineDesSubstitutsDuCours(uint32_t normal)
{
    TypeDomaineHebdomadaire semaines;
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r)
        return semaines;
    XiPositionGuard garde(r);
    // Links in weeks 1, 2 and 2, 5 give 1, 2, 5. A link that cannot be read adds nothing.
    for (uint32_t relation : RelationsDe(normal, IndexRelationSubstitutNormal))
        if (XiLireArticle(r, relation))
            semaines = semaines | r->Domaine;
    return semaines & TypeDomaineHebdomadaire::Toutes();
}

std::vector<uint32_t> CoursNormalEtSubstituts(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                              TypeDomaineHebdomadaire& semainesFamille)
{
    std::vector<uint32_t> famille;
    semainesFamille = {};
    // Holds copies of the course's values, because the later lookups must not depend on the course
    // record still being current.
    struct Lu {
        bool existe = false;
        uint8_t statut = 0;
        TypeDomaineHebdomadaire domaine{};
    };
    const Lu lu = SurArticle(TableCours, cours, Lu{}, [](void* a) {
        const TCours& c = *static_cast<const TCours*>(a);
        return Lu{true, c.StatutCours, c.DomaineCours};
    });
    if (!lu.existe)
        return famille;
    uint32_t base = 0;
    TypeDomaineHebdomadaire travail;
    if (EstStatutSubstitut(lu.statut)) {
        base = CoursNormalDuSubstitut(cours);
        // A linked substitute works with the weeks of its link, not those of its own course
        // record. An orphan has no link and falls back on its own weeks.
        travail = base != 0 ? DomaineDuSubstitut(cours) : lu.domaine;
    } else if (lu.statut == StatutCours::Enseignement) {
        base = cours;
        travail = lu.domaine;
    } else {
        return famille;
    }
    const TypeDomaineHebdomadaire commun = travail & semaines;
    // The asked weeks narrow the result only when they overlap. Link weeks 10, 11 asked with 11,
    // 12 give 11; asked with 20 they stay 10, 11.
    if (!commun.EstVide())
        travail = commun;
    semainesFamille = travail;
    if (base == 0) {
        famille.push_back(cours);
        return famille;
    }
    famille.push_back(base);
    // The narrowed weeks also choose the substitutes: with 11 kept, another substitute of the same
    // course linked in week 10 alone is left out.
    const std::vector<uint32_t> substituts = ListeSubstitutsDuCours(base, travail);
    famille.insert(famille.end(), substituts.begin(), substituts.end());
    return famille;
}

std::vector<uint32_t> ListeSubstitutsDuCours(uint32_t normal, const TypeDomaineHebdomadaire& semaines)
{
    std::vector<uint32_t> liste;
    ParcourirSubstitutsDuCours(
        normal,
        [&] {
            liste.push_back(RelationCoursSubstitutCourante()->NumeroCoursSubstitut);
            // Answering false keeps the walk going to the last link; true would cut the list after
            // one entry.
            return false;
        },
        semaines);
    return liste;
}

// ---- Walks ----------------------------------------------------------------------------------------

bool ParcourirSubstitutsDuCours(uint32_t normal, const std::function<bool()>& routine,
                                const TypeDomaineHebdomadaire& semaines)
{
    // Weeks are compared on the link, not on the substitute course. An empty `semaines` meets no
    // link, so nothing is visited.
    return ParcourirRelations(
        RelationsDe(normal, IndexRelationSubstitutNormal), LeSubstitut,
        [&](const TRelationCoursSubstitut& r) { return !(r.Domaine & semaines).EstVide(); }, routine);
}

bool ParcourirSubstitutsDuCoursCourant(const std::function<bool()>& routine, const TypeDomaineHebdomadaire& semaines)
{
    return ParcourirSubstitutsDuCours(CoursCourant(), routine, semaines);
}

bool ParcourirRelationsDuSubstitut(uint32_t substitut, const std::function<bool()>& routine)
{
    // The empty filter lets through all the links of the substitute, whatever their weeks.
    return ParcourirRelations(RelationsDe(substitut, IndexRelationSubstitutSubstitut), LeNormal, {}, routine);
}

bool ParcourirRelationsDuCoursCourant(const std::function<bool()>& routine)
{
    return ParcourirRelationsDuSubstitut(CoursCourant(), routine);
}

bool AjouterRelationCoursSubstitutCouranteALaListe(TListeCardinaux& liste)
{
    if (TRelationCoursSubstitut* r = RelationCoursSubstitutCourante())
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(r), liste);
    return false;
}

// The answer only tells the walk to go on, so it does not say whether the deletion was accepted.
bool SupprimerRelationCouranteDuSubstitut()
{
    SupprimerRelationCoursSubstitut();
    return false;
}

bool RetirerSubstitutHorsDomaine()
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    const auto& retirer = CrochetsDesRelationsSubstituts().RetirerSubstitutSurSemaines;
    if (!r || !retirer)
        return false;
    // When the normal course cannot be read its weeks count as empty, so all the link's weeks are
    // withdrawn.
    const TypeDomaineHebdomadaire domaineNormal = SurArticle(
        TableCours, r->NumeroCoursNormal, TypeDomaineHebdomadaire{},
        [](void* a) { return static_cast<const TCours*>(a)->DomaineCours; });
    // Link weeks 5, 6, 7 against a normal course in 5, 6 leave 7, the week handed to the hook. The
    // link itself is not changed here.
    const TypeDomaineHebdomadaire hors = r->Domaine - domaineNormal;
    if (!hors.EstVide())
        retirer(r->NumeroCoursSubstitut, hors);
    return false;
}

std::string DomaineRelationCoursSubstitutEnChaine()
{
    const TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    return r ? TMethodesDomaine::DomaineEnChaine(r->Domaine, 52) : std::string();
}

// ---- Changes --------------------------------------------------------------------------------------

bool AjouterRelationCoursSubstitut(uint32_t normal, uint32_t substitut, const TypeDomaineHebdomadaire& semaines)
{
    // Existence is the condition tested before creation. Status and weeks are judged by
    // VerifierRelationCoursSubstitut.
    if (!Existe(TableCours, normal) || !Existe(TableCours, substitut))
        return false;
    return Creer(TableRelationCoursSubstitut, [&](void* a) {
        auto* r = static_cast<TRelationCoursSubstitut*>(a);
        r->NumeroCoursNormal = normal;
        r->NumeroCoursSubstitut = substitut;
        r->Domaine = semaines;
    });
}

bool AjouterArticleRelationCoursSubstitut() { return AjouterCourant(TableRelationCoursSubstitut); }

bool ModifierDomaineRelationCoursSubstitut(const TypeDomaineHebdomadaire& semaines)
{
    // Domaine belongs to neither key, so the link keeps its place in both indexes.
    return ModifierCourant(TableRelationCoursSubstitut, 0,
                           [&](void* a) { static_cast<TRelationCoursSubstitut*>(a)->Domaine = semaines; });
}

bool SupprimerRelationCoursSubstitut() { return SupprimerCourant(TableRelationCoursSubstitut, true); }

// ---- Check, dump ----------------------------------------------------------------------------------

bool VerifierRelationCoursSubstitut(bool reparer, bool signaler)
{
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const std::string impossible = TableRelationCoursSubstitut.correctionImpossible;
    auto supprimer = [] { SupprimerRelationCoursSubstitut(); };
    // The `&&` keeps the second check from running on a link that the first may just have deleted.
    // Messages are taken by position from ReferencesRelation, normal course at 0 and substitute at
    // 1. The empty function means there is no correction in place; deletion is the repair.
    return VerifierAvecReparation(reparer, signaler, ReferencesRelation[0].incorrect, impossible,
                                  [r] { return NormalConforme(r->NumeroCoursNormal, r->Domaine); }, [] {},
                                  TraceCourante, supprimer) &&
           VerifierAvecReparation(reparer, signaler, ReferencesRelation[1].incorrect, impossible,
                                  [r] { return SubstitutConforme(r->NumeroCoursSubstitut); }, [] {}, TraceCourante,
                                  supprimer);
}

bool VerifierTableRelationCoursSubstitut(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationCoursSubstitut, VerifierRelationCoursSubstitut, reparer, signaler);
}

std::string TracerRelationCoursSubstitut(uint64_t champs, const std::string& commentaire, int32_t retrait, bool idents,
                                         bool recursif)
{
    // The last three arguments are not in the order of this function's own parameters. A swap
    // would still compile, since the flags and the indent convert to one another.
    return TracerCourant(TableRelationCoursSubstitut, champs, commentaire, recursif, idents, retrait);
}
