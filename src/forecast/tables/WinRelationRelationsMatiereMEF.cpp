/*
 * Keeps the links between mother and daughter relations, and with them the mother reference that
 * each relation carries itself. The same fact is thus held in two tables, and adding, deleting,
 * reading or merging a link goes through one helper that rewrites the relation's side. In the
 * other direction, steps registered on the relation table remove the links of a deleted relation
 * and link a new one to its head. Code that wrote links without these routines would leave the two
 * sides in disagreement.
 */
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace meres_filles_mef {}
using namespace meres_filles_mef;

namespace meres_filles_mef {
namespace {

using TMereFille = TRelationRelationsMatiereMEF;
using TRel = TRelationMatiereMEF;
constexpr uint16_t MMere = offsetof(TMereFille, RelationMere), MFille = offsetof(TMereFille, RelationFille);
static_assert(sizeof(TMereFille) == 16);

// These numbers choose the index for a search or a walk; the two keys stand in the same order in
// IndexesMereFille.
constexpr int32_t IndexMereFilleParMere = 3;
constexpr int32_t IndexMereFilleParFille = 4;

constexpr auto CleMereFille3 = CleLien(MMere, MFille);
// The key holds the daughter alone. With (10, 20) stored, (11, 20) is refused because 20 already
// has a mother, while (10, 21) is accepted.
constexpr PartieCle CleMereFille4[] = {{MFille, 4, ComparerCardinaux}};
// A relation has one mother: the daughter index is unique.
constexpr Index IndexesMereFille[] = {{true, CleMereFille3}, {true, CleMereFille4}};

constexpr auto ChampsMereFille12 = ChampsIdentLien(MMere, TableRelationMatiereMEF, MFille, TableRelationMatiereMEF);
constexpr Disposition DispositionsMereFille[] = {{12, ChampsMereFille12}};

TMereFille* LienMereFilleCourant() { return Article<TMereFille>(TableRelationRelationsMatiereMEF); }

// The relation's mother reference set, the relation rewritten only when it changes.
void PoserMereRelation(uint32_t relation, uint32_t mere)
{
    void* h = Handle(TableRelationMatiereMEF);
    if (!h || relation == 0)
        return;
    // Placed before the read that moves the relation table, so that the caller finds its position
    // again on return.
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, relation))
        return;
    TRel& r = *static_cast<TRel*>(h);
    // The flag says that the relation is its own head. Setting mother 10 on relation 20 gives
    // reference 10 and flag 0; setting 20 on 20 gives reference 20 and flag 1.
    const uint8_t propre = mere == relation;
    // The flag is compared as well as the reference, so a record with the right mother but an
    // outdated flag is still rewritten.
    if (r.RelationMatiereMEF == mere && r.PropreTete == propre)
        return;
    r.RelationMatiereMEF = mere;
    r.PropreTete = propre;
    XiModifier(h);
}

// Each link read from a file asserts the daughter's mother again.
bool ApresLectureMereFille(void* article, const Disposition&)
{
    const TMereFille& l = *static_cast<const TMereFille*>(article);
    // A link from a relation to itself is let in without touching the relation; the check of the
    // table reports it.
    if (l.RelationMere == l.RelationFille)
        return true;
    // The mother is made her own head, then the daughter is pointed at her. A relation that cannot
    // be read is left aside by the helper.
    PoserMereRelation(l.RelationMere, l.RelationMere);
    PoserMereRelation(l.RelationFille, l.RelationMere);
    return true;
}

void ApresFusionMereFille(const void*, void* destination, const TypeTransfertBases&)
{
    // The link is taken from the destination record, as the relation rewritten is the
    // destination's.
    const TMereFille& l = *static_cast<const TMereFille*>(destination);
    PoserMereRelation(l.RelationFille, l.RelationMere);
}

// The order counts: the check takes the message for the mother at place 0 and the one for the
// daughter at place 1.
constexpr ControleReference ReferencesMereFille[] = {
    {MMere, &TableRelationMatiereMEF, false, "NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF "},
    {MFille, &TableRelationMatiereMEF, false, "NumeroRelationFille incorrect pour la RelationRelationsMatiereMEF "},
};

constexpr ChampTrace TraceMereFille[] = {
    {"RelationsMatiereMEF m\xC3\xA8re = %d;", MMere, 4, GenreTrace::Reference, nullptr, &TableRelationMatiereMEF, 1},
    {"RelationsMatiereMEF fille = %d;", MFille, 4, GenreTrace::Reference, nullptr, &TableRelationMatiereMEF, 1},
};

bool ParcourirMeresFilles(int32_t index, uint16_t membre, uint32_t valeur, const std::function<bool()>& routine)
{
    // Zero names no relation, so it is turned away before the walk.
    return valeur != 0 && ParcourirValeur(TableRelationRelationsMatiereMEF, index, membre, valeur, routine);
}

void InscrireCascadesMeresFilles()
{
    // A relation deleted leaves its mother and its daughters; a daughter then refers to itself.
    InscrireEtapeSuppression(TableRelationMatiereMEF, RangSuppressionRelationMatiereMEF::MeresFilles, [](uint32_t relation) {
        // Answers false after each deletion so that the walk goes on to the next link.
        const auto supprimer = [] { return SupprimerRelationMereFilleCourante(), false; };
        ParcourirMeresFilles(IndexMereFilleParMere, MMere, relation, supprimer);
        // At most one link is met here, since the daughter index is unique.
        ParcourirMeresFilles(IndexMereFilleParFille, MFille, relation, supprimer);
    });
    // A daughter made or read is linked to its head.
    InscrireEtapeCreation(TableRelationMatiereMEF, RangCreationRelationMatiereMEF::MeresFilles, [](uint32_t fille) {
        // A head of 0 or the relation itself calls for no link. The result is not used: where the
        // daughter is already linked, the addition refuses and changes nothing.
        if (const uint32_t tete = TeteRelationMatiereMEF(fille); tete != 0 && tete != fille)
            AjouterRelationMereFille(tete, fille);
    });
}

} // namespace
} // namespace meres_filles_mef

// A merged pair the target holds is matched to it.
constinit const Table TableRelationRelationsMatiereMEF =
    TablePrevision<TMereFille, "RelationRelationsMatiereMEF", "la RelationRelationsMatiereMEF">::DecrirePaires(
        0x48, IndexesMereFille, DispositionsMereFille, TraceMereFille, ReferencesMereFille, MMere,
        IndexMereFilleParMere,
        {
            .apresLecture = ApresLectureMereFille,
            .apresFusion = ApresFusionMereFille,
            .verifierCourant = VerifierRelationRelationsMatiereMEF,
        });

void InscrireTableRelationRelationsMatiereMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationRelationsMatiereMEF);
    InscrireCascadesMeresFilles();
}

uint32_t RelationMereFilleCourante() { return NumeroDuCourant(TableRelationRelationsMatiereMEF); }

bool InsererRelationMereFille() { return AjouterCourant(TableRelationRelationsMatiereMEF); }

bool AjouterRelationMereFille(uint32_t mere, uint32_t fille)
{
    if (!LienMereFilleCourant() || !RelationMatiereMEFExiste(mere) || !RelationMatiereMEFExiste(fille))
        return false;
    // The unique indexes make the creation fail for a daughter already linked. The references are
    // set after it succeeds: with (10, 20) stored, trying (11, 20) leaves relation 20 pointing at
    // 10.
    if (!Creer(TableRelationRelationsMatiereMEF, [mere, fille](void* a) {
            static_cast<TMereFille*>(a)->RelationMere = mere;
            static_cast<TMereFille*>(a)->RelationFille = fille;
        }))
        return false;
    PoserMereRelation(mere, mere);
    PoserMereRelation(fille, mere);
    return true;
}

bool SupprimerRelationMereFilleCourante()
{
    const TMereFille* l = LienMereFilleCourant();
    // The record pointer can exist while no link is current, which the number 0 tells.
    if (!l || RelationMereFilleCourante() == 0)
        return false;
    // Copied first, because the pointer looks into the table's current record, which the deletion
    // is about to change.
    const uint32_t fille = l->RelationFille;
    PoserMereRelation(fille, fille);
    // The true argument skips the confirmation, which the cascades and the repair need as they run
    // unattended.
    return SupprimerCourant(TableRelationRelationsMatiereMEF, true);
}

bool ChercherRelationMereFille(uint32_t mere, uint32_t fille)
{
    return ChercherCle<TMereFille>(TableRelationRelationsMatiereMEF, IndexMereFilleParMere, [&](TMereFille& l) {
        l.RelationMere = mere;
        l.RelationFille = fille;
    });
}

bool ChercherMereDeRelation(uint32_t fille)
{
    // The daughter alone is a full key of this index. The mother is then read from the link just
    // found, so the two searches cannot be swapped.
    return ChercherCle<TMereFille>(TableRelationRelationsMatiereMEF, IndexMereFilleParFille,
                                   [fille](TMereFille& l) { l.RelationFille = fille; }) &&
           Chercher(TableRelationMatiereMEF, LienMereFilleCourant()->RelationMere);
}

// On success the current relation is no longer the daughter but her mother.
bool ChercherMereDeRelationCourante() { return ChercherMereDeRelation(RelationMatiereMEFCourante()); }

bool PourChaqueFilleDeRelation(uint32_t mere, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationRelationsMatiereMEF, IndexMereFilleParMere, MMere, mere, MFille,
                                TableRelationMatiereMEF, routine);
}

bool PourChaqueFilleDeRelationCourante(const std::function<bool()>& routine)
{
    // The mother's number is passed by value, so the walk keeps it even if the routine moves the
    // current relation.
    return PourChaqueFilleDeRelation(RelationMatiereMEFCourante(), routine);
}

uint32_t NombreFillesDeRelation(uint32_t mere)
{
    // With the links (10, 20), (10, 21) and (11, 22), relation 10 counts 2, relation 11 counts 1
    // and relation 20 counts 0.
    return mere == 0 ? 0
                     : uint32_t(NumerosAvecValeur(TableRelationRelationsMatiereMEF, IndexMereFilleParMere, MMere, mere).size());
}

uint32_t NombreFillesDeRelationCourante() { return NombreFillesDeRelation(RelationMatiereMEFCourante()); }

bool VerifierRelationRelationsMatiereMEF(bool reparer, bool signaler)
{
    const TMereFille* l = LienMereFilleCourant();
    // With no current link there is nothing to find wrong.
    if (!l || RelationMereFilleCourante() == 0)
        return true;
    // One fault is kept per link, the first met: missing mother, missing daughter, then a relation
    // linked to itself.
    const char* message = nullptr;
    if (!RelationMatiereMEFExiste(l->RelationMere))
        message = ReferencesMereFille[0].incorrect;
    else if (!RelationMatiereMEFExiste(l->RelationFille))
        message = ReferencesMereFille[1].incorrect;
    else if (l->RelationMere == l->RelationFille)
        message = "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF ";
    if (!message)
        return true;
    // A function rather than a ready string, so the trace is built when a message is really sent.
    const auto trace = [] {
        return TracerRelationRelationsMatiereMEFCourante(TableRelationRelationsMatiereMEF.champsIdentifiants);
    };
    if (signaler)
        Signaler(message + trace());
    if (reparer) {
        if (signaler)
            Signaler(TableRelationRelationsMatiereMEF.correctionImpossible + trace());
        // The deletion also releases the daughter: if mother 10 is missing from (10, 20), relation
        // 20 refers to itself again before the link goes.
        SupprimerRelationMereFilleCourante();
    }
    // False even after a repair, so the caller learns that the link was faulty.
    return false;
}

bool VerifierRelationsRelationsMatiereMEF(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationRelationsMatiereMEF, VerifierRelationRelationsMatiereMEF, reparer,
                                 signaler);
}

