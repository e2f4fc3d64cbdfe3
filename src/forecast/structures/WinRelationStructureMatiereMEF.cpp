/*
 * Keeps forecast structures in step with the relations they serve, through links that pair one
 * structure with one relation. A structure can be shared by several relations, so the routines
 * that follow a change usually branch on its number of links: with one, the structure itself is
 * edited or deleted; with several, the link moves to another structure.
 * InscrireTableRelationStructureMatiereMEF registers the table, its deletion steps and the change
 * hooks, which send a changed relation field to the routine that handles it. Those routines work
 * on the current relation or structure, so the caller must position these tables first.
 */
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/base/Version.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace liens_structures_prv {}
using namespace liens_structures_prv;

namespace liens_structures_prv {
namespace {

using TLien = TRelationStructureMatiereMEF;
using TRel = TRelationMatiereMEF;
constexpr uint16_t LStructure = offsetof(TLien, StructurePRV), LRelation = offsetof(TLien, RelationMatiereMEF);
static_assert(sizeof(TLien) == 16);

constexpr int32_t IndexLienParStructure = IndexRelationStructureMatiereMEF::StructureRelation;

// The same two fields are indexed in both orders, so that links can be found from a structure as
// well as from a relation.
constexpr auto CleLien3 = CleLien(LStructure, LRelation);
constexpr auto CleLien4 = CleLien(LRelation, LStructure);
constexpr Index IndexesLien[] = {{true, CleLien3}, {false, CleLien4}};

constexpr auto ChampsLien12 = ChampsIdentLien(LStructure, TableStructurePRV, LRelation, TableRelationMatiereMEF);
constexpr Disposition DispositionsLien[] = {{12, ChampsLien12}};
// The 8-byte stream record holds the structure in its first four bytes and the relation in the
// next four, with no number of its own.
constexpr Champ ChampsFlux8[] = {{0, 4, LStructure, 4}, {4, 4, LRelation, 4}};
constexpr Disposition DispositionLienFlux8{8, ChampsFlux8};

// These three return the current record of their table, so what they point to can change as soon
// as a walk or a search moves that table. Callers copy what they need beforehand.
TLien* LienStructureCourantArticle() { return Article<TLien>(TableRelationStructureMatiereMEF); }
TRel* RelationDuLien() { return Article<TRel>(TableRelationMatiereMEF); }
TStructurePRV* StructureDuLien() { return Article<TStructurePRV>(TableStructurePRV); }

bool ApresLectureLien(void* article, const Disposition& lue)
{
    // The layout is recognised by its address, not its content: a copy of DispositionLienFlux8
    // would skip the translation below.
    if (&lue != &DispositionLienFlux8)
        return true;
    // Both references must translate for the link to be accepted; if the structure fails, the
    // relation is not tried.
    return ChampTraduit(article, LStructure, TableStructurePRV) &&
           ChampTraduit(article, LRelation, TableRelationMatiereMEF);
}

// ControlerLien takes its messages from here by position, so the structure must stay first and the
// relation second.
constexpr ControleReference ReferencesLien[] = {
    {LStructure, &TableStructurePRV, false, "NumeroStructure incorrect pour la relationStructureMatiereMEF "},
    {LRelation, &TableRelationMatiereMEF, false,
     "NumeroRelationMatiereMEF incorrect pour la relationStructureMatiereMEF "},
};

constexpr ChampTrace TraceLien[] = {
    {"StructurePRV = %d;", LStructure, 4, GenreTrace::Reference, nullptr, &TableStructurePRV, 1},
    {"RelationMatiereMEF = %d;", LRelation, 4, GenreTrace::Reference, nullptr, &TableRelationMatiereMEF, 1},
};

double DureeRelationDeGenre(const TRel& r, uint8_t genre)
{
    return VOK_DUREES_PREVISION(TRel, Etablissement)::DeGenre(r, genre);
}

// The links of the relation taken first: (link, structure).
std::vector<std::pair<uint32_t, uint32_t>> LiensDeLaRelation(uint32_t relation)
{
    // The pairs are collected before anything is changed, because the callers then delete, repoint
    // or add links, which would disturb a walk still in progress.
    std::vector<std::pair<uint32_t, uint32_t>> liens;
    PourChaqueLienDeRelation(relation, [&liens] {
        liens.emplace_back(LienStructureRelationCourant(), StructurePRVCourante());
        return false;
    });
    return liens;
}

uint8_t GenreDeStructure(uint32_t structure)
{
    // A structure that does not exist gives 0xFF, outside the kinds 0 to 2, so callers that
    // compare kinds pass over its link.
    return SurArticle(TableStructurePRV, structure, uint8_t(0xFF),
                      [](void* a) { return static_cast<TStructurePRV*>(a)->GenreDuree; });
}

// Link n made to point to the structure; a pair already linked leaves only that one.
void RepointerLien(uint32_t lien, uint32_t structure)
{
    AvecArticle(TableRelationStructureMatiereMEF, lien, [structure] {
        // A link already on the target is left as it is, without a write.
        if (LienStructureCourantArticle()->StructurePRV == structure)
            return true;
        // Example: link 5 is (S1, R) and link 8 is (S2, R). Pointing 5 at S2 would give a second
        // (S2, R); the write is refused, link 5 is deleted and link 8 remains.
        if (!ModifierCourant(TableRelationStructureMatiereMEF, 0, [structure](void* a) {
                static_cast<TLien*>(a)->StructurePRV = structure;
            }))
            SupprimerLienStructureRelationCourant();
        return true;
    });
}

// The structure of the current relation for the kind, found or made: its number, 0 when neither.
uint32_t StructureDeRelation(uint8_t genre)
{
    // The structure table is moved by the search or the creation, and the guard puts it back on
    // return. Callers therefore work with the number returned, not with the current structure.
    XiPositionGuard garde(Handle(TableStructurePRV));
    if (ChercherStructurePRVDeRelation(genre) || CreerStructurePRVDeRelation(genre))
        return StructurePRVCourante();
    return 0;
}

// The structure's slots deleted and its two counts set to 0.
void ViderStructure(uint32_t structure)
{
    // The slots of both kinds go, then both counts drop to 0, so that the counts and the slots
    // still agree. The structure and its links remain.
    AvecArticle(TableStructurePRV, structure, [] {
        PourChaquePosteDeStructurePRVCourante([] { return SupprimerPosteStructurePRVCourant(), false; });
        ModifierNombreClassesStructurePRV(0);
        ModifierNombreGroupesStructurePRV(0);
        return true;
    });
}

// The weighting, modality or subject pair changed: a structure of this link alone is edited in place,
// else the link follows to the structure of the new key.
void AppliquerCle(uint8_t genre, const std::function<void(const TRel&)>& editer)
{
    const uint32_t relation = RelationMatiereMEFCourante();
    TRel* r = RelationDuLien();
    if (!r || relation == 0)
        return;
    // Copied because the walks and searches below can move the relation table while the edit still
    // needs these values.
    const TRel copie = *r;
    for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
        if (GenreDeStructure(structure) != genre)
            continue;
        // With a single link nobody else depends on the structure, so it is edited in place and
        // keeps its slots. Example for the other case: R1 and R2 share S and R1's weighting goes
        // from 1 to 1.5; S stays as it is for R2, and R1's link moves to the structure weighted
        // 1.5. A shared link whose relation has no duration of this kind stays where it is.
        if (NombreLiensDeStructurePRV(structure) == 1)
            AvecArticle(TableStructurePRV, structure, [&] { return editer(copie), true; });
        else if (DureeRelationDeGenre(copie, genre) > 0)
            if (const uint32_t cible = StructureDeRelation(genre))
                RepointerLien(lien, cible);
    }
}

// Makes the relation current, as the routines called here expect, and restores the table's
// position at the end. `genre` and `ancienne` matter for a duration change alone; the other
// callers pass -1 and 0.
void SuivreRelation(uint32_t relation, ChangementRelationMatiereMEF quoi, int32_t genre, double ancienne)
{
    if (!AvecArticle(TableRelationMatiereMEF, relation, [] { return true; }))
        return;
    XiPositionGuard garde(Handle(TableRelationMatiereMEF));
    Chercher(TableRelationMatiereMEF, relation);
    using C = ChangementRelationMatiereMEF;
    // A change of the key moves the link to the structure that matches it, else edits its own.
    const auto cle = [](void (*appliquer)(uint8_t)) {
        for (uint8_t k : {GenreDureeClasse, GenreDureeDedoublee, GenreDureeReduite}) {
            // The search leaves the matching structure current, and DeplacerLienRelation reads it
            // from there as its target. The guard undoes that move before the next kind is tried.
            XiPositionGuard gardeStructures(Handle(TableStructurePRV));
            if (ChercherStructurePRVDeRelation(k))
                DeplacerLienRelation(k);
            else
                appliquer(k);
        }
    };
    switch (quoi) {
    case C::Ponderation: cle(AppliquerPonderationRelation); break;
    case C::Modalite: cle(AppliquerModaliteRelation); break;
    case C::Matieres: cle(AppliquerMatieresRelation); break;
    // A new headcount empties the class and split structures, while a new headcount per group
    // empties the split ones alone. Their slots and counts then have to be set again.
    case C::Effectif: ReinitialiserPostesDesStructuresDeRelation(true, true); break;
    case C::EffectifParGroupe: ReinitialiserPostesDesStructuresDeRelation(false, true); break;
    case C::Duree:
        if (genre < 0 || genre > 2)
            break;
        // An old duration above 0 means that a link may exist and has to follow. From 0, as in a
        // change from 0 to 1.5, there is nothing to move and the relation is simply attached.
        if (ancienne > 0)
            AppliquerDureeRelation(uint8_t(genre), DureeRelationDeGenre(*RelationDuLien(), uint8_t(genre)));
        else
            RattacherRelationAUneStructurePRV(uint8_t(genre));
        break;
    }
}

void InscrireCascadesLiens()
{
    InscrireEtapeSuppression(TableStructurePRV, RangSuppressionStructurePRV::Liens, [](uint32_t structure) {
        // Without this step, deleting a structure would leave links that point to nothing. Other
        // routines here count on it: they delete a structure and expect its links to go with it.
        PourChaqueLienDeStructurePRV(structure, [] { return SupprimerLienStructureRelationCourant(), false; });
    });
    InscrireEtapeSuppression(TableRelationMatiereMEF, RangSuppressionRelationMatiereMEF::LiensStructures, [](uint32_t relation) {
        // Deleting a relation also deletes the structures that no other relation uses.
        PourChaqueLienDeRelation(relation, SupprimerLienOuStructure);
    });
}

void InscrireCrochetsLiens()
{
    // The links follow the relation's changes that reach them; a new discipline moves the structures of the old.
    InscrireEtapeChangement(TableRelationMatiereMEF, RangChangementRelationMatiereMEF::Structures,
                            [](uint32_t relation, const TChangement& c) {
        using R = TRelationMatiereMEF;
        using Quoi = ChangementRelationMatiereMEF;
        // The field is identified by its offset in the record, so a relation field that should
        // reach the structures needs its own case here.
        switch (c.champ) {
        // AppliquerDisciplineRelation works on the current relation and both discipline values, so
        // the relation that changed must be the current one at this point.
        case offsetof(R, Discipline):
            AppliquerDisciplineRelation(uint32_t(c.ancien), uint32_t(c.nouveau));
            return;
        case offsetof(R, Matiere): return SuivreRelation(relation, Quoi::Matieres, -1, 0);
        case offsetof(R, Ponderation): return SuivreRelation(relation, Quoi::Ponderation, -1, 0);
        case offsetof(R, ModaliteDElection): return SuivreRelation(relation, Quoi::Modalite, -1, 0);
        case offsetof(R, Effectif): return SuivreRelation(relation, Quoi::Effectif, -1, 0);
        case offsetof(R, EffectifParGroupe): return SuivreRelation(relation, Quoi::EffectifParGroupe, -1, 0);
        default:
            // The durations have no case of their own: this test picks them out, and c.genre then
            // says which kind of duration moved. Changes to other fields end here without effect.
            if (DureeEtablissementDeplacee(c))
                SuivreRelation(relation, Quoi::Duree, c.genre, c.ancien);
        }
    });
    // A MEF's new level: each of its relations is linked again.
    InscrireEtapeChangement(TableMEF, RangChangementMEF::Structures, [](uint32_t mef, const TChangement& c) {
        // The level is part of a structure's key, so a new one makes the old links wrong; other
        // MEF fields do not matter here.
        if (c.champ != offsetof(TMEF, Niveau))
            return;
        XiPositionGuard garde(Handle(TableRelationMatiereMEF));
        PourChaqueRelationMatiereMEFDuMEF(mef, [] { return ReconstruireLiensDeRelation(), false; });
    });
    // A subject's new discipline: its relations that held the old one follow (their links with them),
    // then the slots of its structures.
    CrochetsDesMatieres().DisciplineChangee = [](uint32_t matiere, uint32_t ancienne, uint32_t nouvelle) {
        PourChaqueRelationMatiereMEFDeLaMatiere(
            matiere, [ancienne, nouvelle] { return ReporterDisciplineSurRelation(ancienne, nouvelle); });
        PourChaqueStructurePRVDeLaMatiere(matiere, [ancienne] { return PropagerDisciplineMatiere(ancienne), false; });
    };
}

} // namespace
} // namespace liens_structures_prv

// A merged pair the target holds is matched to it.
constinit const Table TableRelationStructureMatiereMEF =
    TablePrevision<TLien, "RelationStructureMatiereMEF", "la relationStructureMatiereMEF">::DecrirePaires(
        0x6C, IndexesLien, DispositionsLien, TraceLien, ReferencesLien, LStructure,
        IndexLienParStructure,
        {
            .apresLecture = ApresLectureLien,
            .verifierCourant = VerifierRelationStructureMatiereMEF,
        });

void InscrireTableRelationStructureMatiereMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationStructureMatiereMEF);
    InscrireCascadesLiens();
    InscrireCrochetsLiens();
    // After an old single stream: bases before 9.0 kept no links, so the structures find their relations;
    // then each structure takes the discipline its slots, relations or subject give.
    InscrireEtapeApresAncienFormat([] {
        if (NombreStructuresPRV() == 0)
            return;
        // This must come before the disciplines are recomputed, since that step consults the
        // linked relations when the slots do not settle the matter.
        if (VersionAnterieureA(EnteteBaseCourante(), 9, 0, 0, 0, 3))
            RattacherRelationsAToutesStructuresPRV();
        RecalculerDisciplinesStructuresPRV();
    });
}

// ---- Links --------------------------------------------------------------------------------------

uint32_t NombreLiensStructurePRV() { return NombreLiensDeStructurePRV(StructurePRVCourante()); }
bool StructurePRVAUnSeulLien() { return NombreLiensStructurePRV() == 1; }

bool PourChaqueLienDeRelationCourante(const std::function<bool()>& routine)
{
    return PourChaqueLienDeRelation(RelationMatiereMEFCourante(), routine);
}

bool PourChaqueLienEtMEFDeStructurePRV(uint32_t structure, const std::function<bool()>& routine)
{
    XiPositionGuard garde(Handle(TableMEF));
    return PourChaqueLienDeStructurePRV(structure, [&routine] {
        // A link whose MEF is not found is passed over and the walk goes on. The routine runs with
        // the link, its relation and the MEF all current.
        return Chercher(TableMEF, RelationDuLien()->MEF) && routine();
    });
}

bool PourChaqueLienEtMEFDeStructurePRVCourante(const std::function<bool()>& routine)
{
    return PourChaqueLienEtMEFDeStructurePRV(StructurePRVCourante(), routine);
}

bool AjouterLienStructureCourantALaListe(TListeCardinaux& liste)
{
    // Number 0 means no current link and is not added. The answer false lets the walk continue.
    if (const uint32_t n = LienStructureRelationCourant())
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

bool SupprimerLienOuStructure()
{
    // For the last link the structure itself is deleted, and the deletion step registered in
    // InscrireCascadesLiens takes the link along. If other links remain, or the structure cannot
    // be found, the link alone is deleted.
    if (NombreLiensDeStructurePRV(LienStructureCourantArticle()->StructurePRV) <= 1 &&
        Chercher(TableStructurePRV, LienStructureCourantArticle()->StructurePRV))
        SupprimerStructurePRVCourante();
    else
        SupprimerLienStructureRelationCourant();
    return false;
}

bool ReporterLienDedoubleSurRelation(uint32_t relation)
{
    // Meant to be called during a walk of links: those to split structures pass to the given
    // relation, while those to class and reduced structures stay.
    if (GenreDeStructure(LienStructureCourantArticle()->StructurePRV) == GenreDureeDedoublee)
        ModifierCourant(TableRelationStructureMatiereMEF, 0,
                        [relation](void* a) { static_cast<TLien*>(a)->RelationMatiereMEF = relation; });
    return false;
}

// ---- Matching relations -------------------------------------------------------------------------

void RattacherRelationsAToutesStructuresPRV()
{
    PourChaqueStructurePRV(0, [] { return RattacherRelationsAStructurePRV(), false; });
}

// ---- Following a relation's changes -------------------------------------------------------------

void AppliquerPonderationRelation(uint8_t genre)
{
    AppliquerCle(genre, [](const TRel& r) { ModifierPonderationStructurePRV(r.Ponderation); });
}

void AppliquerModaliteRelation(uint8_t genre)
{
    AppliquerCle(genre, [](const TRel& r) { ModifierModaliteStructurePRV(r.ModaliteDElection); });
}

void AppliquerMatieresRelation(uint8_t genre)
{
    // Both subjects come from the current relation and are worked out once, before the links are
    // handled, then captured by value for the edit.
    uint32_t tete = 0, propre = 0;
    MatieresRelationCourante(tete, propre);
    AppliquerCle(genre, [tete, propre](const TRel&) {
        ModifierMatiereStructurePRV(tete);
        ModifierSousMatiereStructurePRV(propre);
    });
}

// The relation must already hold the new discipline, because StructureDeRelation builds its search
// key from the record and not from `nouvelle`.
void AppliquerDisciplineRelation(uint32_t ancienne, uint32_t nouvelle)
{
    const uint32_t relation = RelationMatiereMEFCourante();
    if (relation == 0)
        return;
    for (const auto& paire : LiensDeLaRelation(relation)) {
        const uint32_t lien = paire.first, structure = paire.second;
        const uint8_t genre = GenreDeStructure(structure);
        if (NombreLiensDeStructurePRV(structure) == 1) {
            AvecArticle(TableStructurePRV, structure, [&] {
                // The edit is refused when it would give two structures the same key. If it
                // succeeds, the slots follow, except those that were given some other discipline.
                if (ModifierDisciplineStructurePRV(nouvelle)) {
                    PropagerDisciplinePostes(ancienne, nouvelle);
                    return true;
                }
                // Another structure holds the new key: the link goes there, which starts again without
                // slots, and this one goes.
                TStructurePRV cle = *StructureDuLien();
                if (ChercherStructurePRV(cle.Niveau, cle.Matiere, cle.SousMatiere, cle.Modalite, cle.GenreDuree,
                                         cle.DureeMEF, cle.Ponderation, nouvelle)) {
                    const uint32_t existante = StructurePRVCourante();
                    // The link has to leave before the structure is deleted; otherwise the
                    // deletion would take it along.
                    RepointerLien(lien, existante);
                    ViderStructure(existante);
                    SupprimerStructurePRV(structure);
                }
                return true;
            });
        } else {
            // A shared structure loses its slots and counts even though it stays for the other
            // relations, as they were set with this relation included.
            ViderStructure(structure);
        }
        // When the steps above have already put the link on the right structure, RepointerLien
        // finds nothing to change.
        if (const uint32_t cible = StructureDeRelation(genre))
            RepointerLien(lien, cible);
    }
}

void AppliquerDureeRelation(uint8_t genre, double duree)
{
    const uint32_t relation = RelationMatiereMEFCourante();
    if (relation == 0)
        return;
    // Example: R1 and R2 share a 1.5 hour structure. If R1 goes to 2, its link moves to the 2 hour
    // structure; if R1 goes to 0, its link is deleted. In both cases the old structure stays for
    // R2, but without slots.
    for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
        if (GenreDeStructure(structure) != genre)
            continue;
        AvecArticle(TableStructurePRV, structure, [genre] {
            // Just the count of the structure's own kind is reset: classes for a class structure,
            // groups for a split or reduced one. The slots deleted next are of both kinds.
            if (genre == GenreDureeClasse)
                ModifierNombreClassesStructurePRV(0);
            else
                ModifierNombreGroupesStructurePRV(0);
            PourChaquePosteDeStructurePRVCourante([] { return SupprimerPosteStructurePRVCourant(), false; });
            return true;
        });
        // The structure goes with its link, then the relation is attached again with the duration
        // it now holds. If that is 0, RattacherRelationAUneStructurePRV does nothing and the
        // relation has no structure of this kind.
        if (NombreLiensDeStructurePRV(structure) == 1) {
            SupprimerStructurePRV(structure);
            RattacherRelationAUneStructurePRV(genre);
        } else if (!(duree > 0)) {
            AvecArticle(TableRelationStructureMatiereMEF, lien, [] { return SupprimerLienStructureRelationCourant(); });
        } else if (const uint32_t cible = StructureDeRelation(genre)) {
            RepointerLien(lien, cible);
        }
    }
}

void DeplacerLienRelation(uint8_t genre)
{
    // The current structure on entry is the target. It is read at once because the calls below
    // move that table.
    const uint32_t cible = StructurePRVCourante(), relation = RelationMatiereMEFCourante();
    TRel* r = RelationDuLien();
    // A relation with no duration of this kind has no place on the target, so its link is not
    // moved.
    if (cible == 0 || relation == 0 || !r || !(DureeRelationDeGenre(*r, genre) > 0))
        return;
    for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
        if (GenreDeStructure(structure) != genre)
            continue;
        // The link is already on the target; going on could delete the very structure it should
        // reach.
        if (structure == cible)
            return;
        // A structure used by this relation alone would be left without links, so it is deleted;
        // its link goes with it, which is why a new one is added. A shared structure is kept and
        // the link is repointed.
        if (NombreLiensDeStructurePRV(structure) == 1) {
            SupprimerStructurePRV(structure);
            AjouterLienStructureRelation(cible, relation);
        } else {
            RepointerLien(lien, cible);
        }
        // One link of the kind is handled per call.
        return;
    }
}

void ReinitialiserPostesDesStructuresDeRelation(bool classe, bool dedouble)
{
    for (const auto& [lien, structure] : LiensDeLaRelation(RelationMatiereMEFCourante())) {
        const uint8_t genre = GenreDeStructure(structure);
        // Reduced structures keep their slots, whatever the arguments.
        if ((genre == GenreDureeClasse && classe) || (genre == GenreDureeDedoublee && dedouble))
            ViderStructure(structure);
    }
}

// ---- Building -----------------------------------------------------------------------------------

bool ChercherStructurePRVDeRelation(uint8_t genre)
{
    const TRel* r = RelationDuLien();
    if (!r || RelationMatiereMEFCourante() == 0)
        return false;
    uint32_t tete = 0, propre = 0;
    MatieresRelationCourante(tete, propre);
    // The eight values form the structure's key: level, the two subjects, modality, kind,
    // duration, weighting and discipline. When found, the structure becomes current, and callers
    // rely on that.
    return ChercherStructurePRV(NiveauMEF(r->MEF), tete, propre, r->ModaliteDElection, genre, DureeRelationDeGenre(*r, genre),
                                r->Ponderation, r->Discipline);
}

bool CreerStructurePRVDeRelation(uint8_t genre)
{
    const TRel* r = RelationDuLien();
    if (!r || RelationMatiereMEFCourante() == 0)
        return false;
    // A MEF without a level gets no structure, as the level is part of the key.
    const uint32_t niveau = NiveauMEF(r->MEF);
    if (niveau == 0)
        return false;
    // If the kind is out of range or its duration is 0, the structure is created as a class
    // structure of duration 0. For example, a request for a split structure when the split
    // duration is 0 gives a class one. RattacherRelationAUneStructurePRV tests the duration first
    // and so does not come to this.
    uint8_t choisi = GenreDureeClasse;
    double duree = 0;
    if (genre <= GenreDureeReduite && DureeRelationDeGenre(*r, genre) > 0) {
        choisi = genre;
        duree = DureeRelationDeGenre(*r, genre);
    }
    uint32_t tete = 0, propre = 0;
    MatieresRelationCourante(tete, propre);
    return AjouterStructurePRV(niveau, tete, propre, r->ModaliteDElection, choisi, duree, r->Ponderation,
                               r->Discipline);
}

void RattacherRelationAUneStructurePRV(uint8_t genre)
{
    const TRel* r = RelationDuLien();
    const uint32_t relation = RelationMatiereMEFCourante();
    // No link is made for a kind without a duration: `!(x > 0)` turns away 0, negative values and
    // NaN alike.
    if (!r || relation == 0 || genre > GenreDureeReduite || !(DureeRelationDeGenre(*r, genre) > 0))
        return;
    if (const uint32_t structure = StructureDeRelation(genre))
        AjouterLienStructureRelation(structure, relation);
}

void RattacherRelationAuxStructuresPRV()
{
    // A relation can get up to three links, one per kind that has a duration. With 3 hours in
    // class and 1 hour split, it gets two.
    for (uint8_t genre : {GenreDureeClasse, GenreDureeDedoublee, GenreDureeReduite})
        RattacherRelationAUneStructurePRV(genre);
}

void ReconstruireLiensDeRelation()
{
    const TRel* r = RelationDuLien();
    const uint32_t relation = RelationMatiereMEFCourante();
    // A deactivated relation, or one for which RelationCouranteMere answers true, keeps the links
    // it has.
    if (!r || relation == 0 || r->Desactivee || RelationCouranteMere())
        return;
    // The old links go first, with the structures used by this relation alone. New links added
    // before this would be deleted by the same walk.
    PourChaqueLienDeRelation(relation, SupprimerLienOuStructure);
    RattacherRelationAuxStructuresPRV();
}

void ReconstruireStructuresPRV()
{
    // Adds the structures and links for active relations of MEFs that have a level. Existing links
    // are not removed here.
    PourChaqueMEF(0, [] {
        if (NiveauMEF(MEFCourant()) == 0)
            return false;
        PourChaqueRelationMatiereMEFDuMEF(MEFCourant(), [] {
            if (!RelationDuLien()->Desactivee)
                RattacherRelationAuxStructuresPRV();
            return false;
        });
        return false;
    });
}

// ---- Derived values -----------------------------------------------------------------------------

uint32_t EffectifStructurePRV()
{
    const TStructurePRV* s = StructureDuLien();
    if (!s || StructurePRVCourante() == 0)
        return 0;
    // The kind is copied because the walk over the links may move the structure table.
    const uint8_t genre = s->GenreDuree;
    uint32_t effectif = 0;
    PourChaqueLienDeStructurePRVCourante([&effectif, genre] {
        // A relation counts when it has a duration of the structure's kind. Example: linked
        // relations of 28 and 30 pupils give 58; if the second has no such duration, the result is
        // 28.
        if (DureeRelationDeGenre(*RelationDuLien(), genre) > 0)
            effectif += RelationDuLien()->Effectif;
        return false;
    });
    return effectif;
}

uint32_t EffectifParClasseMinimal()
{
    // Starting from the largest value lets the first MEF set the minimum. With no link, or no MEF
    // found, 0xFFFFFFFF is returned, so callers must allow for it.
    uint32_t minimum = 0xFFFFFFFF;
    PourChaqueLienEtMEFDeStructurePRVCourante([&minimum] {
        minimum = std::min(minimum, uint32_t(Article<TMEF>(TableMEF)->EffectifParClasse));
        return false;
    });
    return minimum;
}

uint32_t EffectifParGroupeMinimal()
{
    // As for classes, 0xFFFFFFFF comes back when the structure has no link.
    uint32_t minimum = 0xFFFFFFFF;
    PourChaqueLienDeStructurePRVCourante([&minimum] { return MinimumEffectifParGroupe(minimum); });
    return minimum;
}

void CompterEffectifsMEFStructurePRV(uint32_t (&compteurs)[6])
{
    const TStructurePRV* s = StructureDuLien();
    if (!s || StructurePRVCourante() == 0 || s->EffectifReel == 0)
        return;
    // The six counters form three pairs: MEF headcounts at 0 and 1, real headcount at 2 and 3,
    // number of MEF links at 4 and 5. A split structure uses the second of each pair, the other
    // kinds the first.
    const size_t moitie = s->GenreDuree == GenreDureeDedoublee ? 1 : 0;
    const uint32_t reel = s->EffectifReel;
    PourChaqueLienEtMEFDeStructurePRVCourante([&compteurs, moitie] {
        compteurs[4 + moitie] += 1;
        compteurs[moitie] += Article<TMEF>(TableMEF)->EffectifMEF;
        return false;
    });
    // This value is assigned while the other two are added to, so the caller must clear the array
    // before a fresh count. Example: a split structure with MEFs of 120 and 90 and a real
    // headcount of 200 adds 210 to [1] and 2 to [5], and sets [3] to 200.
    compteurs[2 + moitie] = reel;
}

namespace {
// The scan of the disciplines met: the placeholder until one is met, back to it at a second one.
struct TCandidat {
    uint32_t discipline;
    bool fini = false;
    // Zero and the placeholder are ignored. Seeing 7 then 7 keeps 7; seeing 7 then 9 goes back to
    // the placeholder and sets `fini`, after which nothing more is accepted.
    void Voir(uint32_t d)
    {
        if (fini || d == 0 || d == DisciplineSansNom())
            return;
        if (discipline == DisciplineSansNom())
            discipline = d;
        else if (d != discipline) {
            discipline = DisciplineSansNom();
            fini = true;
        }
    }
};
} // namespace

void RecalculerDisciplinesStructuresPRV()
{
    // Three sources are tried in turn: the slots, the linked relations, then the subject. A source
    // that names no discipline, or more than one, leaves the choice to the next.
    PourChaqueStructurePRV(0, [] {
        TCandidat c{DisciplineSansNom()};
        PourChaquePosteDeStructurePRVCourante([&c] {
            c.Voir(Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->Discipline);
            return c.fini;
        });
        if (c.discipline == DisciplineSansNom()) {
            // Disagreeing slots have set `fini`; it is cleared so that the relations can be
            // considered.
            c.fini = false;
            PourChaqueLienDeStructurePRVCourante([&c] { return c.Voir(RelationDuLien()->Discipline), c.fini; });
        }
        TStructurePRV* s = StructureDuLien();
        if (c.discipline == DisciplineSansNom())
            c.discipline = SurArticle(TableMatiere, s->Matiere, DisciplineSansNom(),
                                      [](void* a) { return static_cast<TMatiere*>(a)->Discipline; });
        // A discipline that does not exist is not written, and an unchanged one causes no write.
        if (s->Discipline != c.discipline && DisciplineExiste(c.discipline)) {
            const uint32_t avant = s->Discipline;
            s->Discipline = c.discipline;
            // A key another structure holds keeps the structure as it was.
            if (!XiModifier(s)) {
                // The old value is put back and the record read again, so that the current record
                // in memory matches the stored one after the refused write.
                s->Discipline = avant;
                XiLireArticle(s, StructurePRVCourante());
            }
        }
        return false;
    });
}

void PropagerDisciplineMatiere(uint32_t ancienne)
{
    const TStructurePRV* s = StructureDuLien();
    if (!s || StructurePRVCourante() == 0)
        return;
    // The subject is read again here, so it must already hold its new discipline. The slots take
    // it; the structure's own discipline field is not touched.
    const uint32_t nouvelle = SurArticle(TableMatiere, s->Matiere, DisciplineSansNom(),
                                         [](void* a) { return static_cast<TMatiere*>(a)->Discipline; });
    PropagerDisciplinePostes(ancienne, nouvelle);
}

// ---- Slots --------------------------------------------------------------------------------------

namespace {
// All slots of the kind deleted, then (with a link) slots 1 to `voulu` with the first relation's
// discipline and the classes given, the placeholder class past them.
void ReconstruirePostes(uint8_t genre, uint32_t voulu, const std::vector<uint32_t>& classes)
{
    // The number is kept because deleting and adding slots may move the current records.
    const uint32_t structure = StructurePRVCourante();
    PourChaquePosteDeStructurePRV(structure, [genre] {
        if (Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->GenreStructure == genre)
            SupprimerPosteStructurePRVCourant();
        return false;
    });
    uint32_t discipline = 0;
    // Without a linked relation there is no discipline to give, so the structure is left with no
    // slots of this kind.
    if (!DisciplinePremiereRelationStructurePRV(discipline))
        return;
    // Example: with `voulu` 3 and classes {12, 15}, slot 1 gets class 12, slot 2 gets class 15 and
    // slot 3 the placeholder.
    for (uint32_t i = 1; i <= voulu; ++i)
        AjouterPosteStructurePRV(structure, i, discipline, genre, i <= classes.size() ? classes[i - 1] : ClasseSansNom());
}

// The discipline the current structure's new slots take: its first linked relation's; 0 without a link.
uint32_t DisciplineDesNouveauxPostes()
{
    uint32_t discipline = 0;
    return DisciplinePremiereRelationStructurePRV(discipline) ? discipline : 0;
}
} // namespace

// Brings the slots of the current structure to its stored counts. Class slots are bound to the
// level's real classes when the wanted number equals the number of those classes, and a structure
// whose class slots have different disciplines is not rebuilt, so as to keep them. `changement`
// may be null; when given, it becomes true if class slots were rebuilt for another number or
// detached from their classes.
void SynchroniserPostesStructurePRV(bool* changement)
{
    const uint32_t structure = StructurePRVCourante();
    if (structure == 0)
        return;
    if (changement)
        *changement = false;
    XiPositionGuard garde(Handle(TableStructurePRV));
    // A copy, since the walks below move the structure table while the counts are still needed.
    const TStructurePRV s = *StructureDuLien();
    const uint32_t niveau = s.Niveau, voulu = s.NombreClasses;
    const uint32_t l = niveau != 0 ? NombreDeClassesDeNiveau(niveau) : 0;
    uint32_t existants = 0, discipline = 0;
    bool uneDiscipline = true;
    PourChaquePosteDeStructurePRV(structure, [&] {
        const auto* p = Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV);
        if (p->GenreStructure != GenrePosteClasse)
            return false;
        // The first class slot sets the discipline that the others are compared with. A structure
        // without class slots counts as having a single discipline.
        if (existants++ == 0)
            discipline = p->Discipline;
        else if (p->Discipline != discipline)
            uneDiscipline = false;
        return false;
    });
    if (uneDiscipline && voulu != l) {
        // As many slots as classes suggests one slot per real class, which no longer holds, so
        // they are rebuilt unbound. Example: with 4 classes and 4 slots, asking for 5 gives five
        // slots on the placeholder class. With 5 slots, asking for 6 just adds slot 6.
        if (existants == l) {
            ReconstruirePostes(GenrePosteClasse, voulu, {});
            if (changement)
                *changement = true;
        } else {
            AjusterPostesStructurePRV(GenrePosteClasse, voulu, DisciplineDesNouveauxPostes());
        }
    } else if (uneDiscipline) {
        // When the number is already right and the caller passed `changement`, the slots stay as
        // they are. Otherwise they are rebuilt, one for each class of the level, with the first
        // relation's discipline.
        if (!(existants == l && changement)) {
            std::vector<uint32_t> classes;
            ParcourirClassesDeNiveau(niveau, 3, [&classes] {
                return classes.push_back(XiNumeroCourant(Handle(TableClasse))), false;
            });
            ReconstruirePostes(GenrePosteClasse, l, classes);
        }
    } else if (voulu == l) {
        // Mixed disciplines and the right number of classes: slots are added or removed at the
        // end, and the others keep their discipline and class.
        AjusterPostesStructurePRV(GenrePosteClasse, voulu, DisciplineDesNouveauxPostes());
    } else {
        // Mixed disciplines and a number that no longer matches the classes: the slots lose their
        // class but keep their discipline, then their number is adjusted.
        PourChaquePosteDeStructurePRV(structure, [] {
            if (Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->GenreStructure ==
                GenrePosteClasse)
                DetacherClassePoste();
            return false;
        });
        AjusterPostesStructurePRV(GenrePosteClasse, voulu, DisciplineDesNouveauxPostes());
        if (changement)
            *changement = true;
    }
    // Group slots simply follow their own count, whichever case applied to the class slots.
    AjusterPostesStructurePRV(GenrePosteGroupe, s.NombreGroupes, DisciplineDesNouveauxPostes());
}

bool ModifierNombreClassesEtPostes(uint32_t nombre, bool* changement)
{
    // The count is stored first because the synchronisation reads it from the structure. If it is
    // refused, the slots are not touched.
    if (!ModifierNombreClassesStructurePRV(nombre))
        return false;
    SynchroniserPostesStructurePRV(changement);
    return true;
}

bool ModifierNombreGroupesEtPostes(uint32_t nombre)
{
    if (!ModifierNombreGroupesStructurePRV(nombre))
        return false;
    // The class slots are brought into line here as well, and the null pointer means they can be
    // rebuilt even when their number is right.
    SynchroniserPostesStructurePRV(nullptr);
    return true;
}

// ---- Checks, dump, old bases --------------------------------------------------------------------

namespace {
bool ControlerLien(bool reparer, bool signaler, bool activiteSeule)
{
    const TLien* l = LienStructureCourantArticle();
    if (!l || LienStructureRelationCourant() == 0)
        return true;
    const char* message = nullptr;
    const bool relation = RelationMatiereMEFExiste(l->RelationMatiereMEF);
    // With `activiteSeule` the two existence checks are skipped, but a missing relation is still
    // reported, as an inactive one. The default value 1 likewise counts an unreadable relation as
    // deactivated.
    if (!activiteSeule && !StructurePRVExiste(l->StructurePRV))
        message = ReferencesLien[0].incorrect;
    else if (!activiteSeule && !relation)
        message = ReferencesLien[1].incorrect;
    else if (!relation || SurArticle(TableRelationMatiereMEF, l->RelationMatiereMEF, uint8_t(1),
                                     [](void* a) { return static_cast<TRel*>(a)->Desactivee; }) != 0)
        message = "La RelationMatiereMEF n'est pas active pour la relationStructureMatiereMEF ";
    if (!message)
        return true;
    const auto trace = [] {
        return TracerRelationStructureMatiereMEFCourante(TableRelationStructureMatiereMEF.champsIdentifiants);
    };
    // The trace describes the current link, so both messages must be issued before the link is
    // deleted.
    if (signaler)
        Signaler(message + trace());
    if (reparer) {
        if (signaler)
            Signaler(TableRelationStructureMatiereMEF.correctionImpossible + trace());
        // A link has nothing to fall back on when one of its ends is wrong, so repairing means
        // deleting it. The answer is false even then, since a fault was found.
        SupprimerLienStructureRelationCourant();
    }
    return false;
}
} // namespace

bool VerifierRelationStructureMatiereMEF(bool reparer, bool signaler)
{
    XiPositionGuard garde(Handle(TableRelationMatiereMEF));
    return ControlerLien(reparer, signaler, false);
}

bool VerifierRelationsStructureMatiereMEF(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationStructureMatiereMEF, VerifierRelationStructureMatiereMEF, reparer,
                                 signaler);
}

bool VerifierActiviteDesLiens(bool reparer, bool signaler)
{
    // Same walk as the full check, limited to whether the linked relation is active.
    return VerifierChaqueArticle(
        TableRelationStructureMatiereMEF, [](bool r, bool s) { return ControlerLien(r, s, true); }, reparer, signaler);
}

std::string TracerRelationStructureMatiereMEFCourante(uint64_t champs, const std::string& suffixe,
                                                      int32_t indentation, bool recursif, bool idents)
{
    return TracerCourant(TableRelationStructureMatiereMEF, champs, suffixe, recursif, idents, indentation);
}

void LireRelationsStructureMatiereMEF(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Streams before this version hold 8 bytes per link, so three links take 24 bytes, and
    // ApresLectureLien then translates both references. Later streams use the table's current
    // layout.
    const bool ancienne = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(TableRelationStructureMatiereMEF, flux, nombre, ajouter,
                         ancienne ? DispositionLienFlux8 : DispositionCourante(TableRelationStructureMatiereMEF),
                         ancienne);
}
