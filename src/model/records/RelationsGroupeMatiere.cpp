/*
 * Links a group to its subject through a table keyed on the group, so the subject of a group is
 * found by a seek and the groups of a subject by a walk that filters on the subject. The table
 * handle doubles as the record buffer: seeks and walks move the current record, and the tests,
 * deletions and traces work on whichever record is current. The registration routine ties the
 * table to the group and subject tables, so that deleting either side removes its relations and
 * both can tell whether they are in use.
 */
#include "model/records/RelationsGroupeMatiere.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"

#include <cstddef>
#include <optional>

using namespace cadre;

namespace {

constexpr uint16_t MGroupe = offsetof(TRelationGroupeMatiere, Groupe);
constexpr uint16_t MMatiereRelationsGroupeMatiere = offsetof(TRelationGroupeMatiere, Matiere);
// The number seeks and the table description use for the key on Groupe. It is not a position in
// the index array, which holds a single entry.
constexpr int32_t IndexGroupe = 3;

constexpr PartieCle CleGroupeRelationsGroupeMatiere[] = {{MGroupe, 4, ComparerCardinaux}};
constexpr Index IndexRelationsGroupeMatiere[] = {{true, CleGroupeRelationsGroupeMatiere}};

constexpr Champ ChampsRelationsGroupeMatiere[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MGroupe, 4, Conversion::Reference, &groupes::TableGroupe, RegleReference::Abandonner},
    {8, 4, MMatiereRelationsGroupeMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
};
// Ident, Groupe and Matiere take 4 bytes each, at offsets 0, 4 and 8, hence 12.
constexpr Disposition DispositionsRelationsGroupeMatiere[] = {{12, ChampsRelationsGroupeMatiere}};

// Old single-stream bases before version 10: older numbers, translated after reading.
constexpr Champ ChampsFlux8[] = {{0, 4, MGroupe, 4}, {4, 4, MMatiereRelationsGroupeMatiere, 4}};
// Without Ident, the two numbers fill 8 bytes. These fields carry no reference conversion, so the
// after-read hook must translate them.
constexpr Disposition DispositionFlux8{8, ChampsFlux8};

// Merges translate both references; the check is the unit's own.
constexpr ControleReference ReferencesRelationsGroupeMatiere[] = {
    {MGroupe, &groupes::TableGroupe, false, ""},
    {MMatiereRelationsGroupeMatiere, &TableMatiere, false, ""},
};

// The last value of each entry is its bit in the trace's field set: 0x8 for the group and 0x10 for
// the subject, so 0x18 asks for both.
constexpr ChampTrace TraceRelationsGroupeMatiere[] = {
    {"Groupe = %d;", MGroupe, 4, GenreTrace::Reference, nullptr, &groupes::TableGroupe, 0x8},
    {"Matiere = %d;", MMatiereRelationsGroupeMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, 0x10},
};

// Zero and the unnamed placeholder group are turned down before the table is asked whether the
// record exists.
bool GroupeReel(uint32_t groupe)
{
    return groupe != 0 && groupe != groupes::GroupeSansNom() && Existe(groupes::TableGroupe, groupe);
}

TRelationGroupeMatiere* RelationsGroupeMatiereCourante() { return Article<TRelationGroupeMatiere>(TableRelationGroupeMatiere); }

bool TesterGroupe()
{
    const TRelationGroupeMatiere* r = RelationsGroupeMatiereCourante();
    return r && GroupeReel(r->Groupe);
}
bool TesterMatiereRelationsGroupeMatiere()
{
    const TRelationGroupeMatiere* r = RelationsGroupeMatiereCourante();
    return r && MatiereReelle(r->Matiere);
}

bool ApresLectureRelationsGroupeMatiere(void* article, const Disposition& lue)
{
    // The old layout is recognised by its address, not its content, so a copy of DispositionFlux8
    // would go untranslated.
    if (&lue != &DispositionFlux8)
        return true;
    TRelationGroupeMatiere& r = *static_cast<TRelationGroupeMatiere*>(article);
    uint32_t groupe = r.Groupe;
    // Translation works on a local copy, and the record's Groupe is replaced only once it
    // succeeds.
    if (!TraduireRessourceAncienne(groupe, GenreRessource::Groupe))
        return false;
    r.Groupe = groupe;
    return ChampTraduit(article, MMatiereRelationsGroupeMatiere, TableMatiere);
}

} // namespace

// A merged relation whose group already has a subject in the destination stands for that one.
const Table TableRelationGroupeMatiere{
    .nom = "RELATIONGROUPEMATIERE",
    .module = 0x54,
    .tailleArticle = sizeof(TRelationGroupeMatiere),
    .index = IndexRelationsGroupeMatiere,
    .dispositions = DispositionsRelationsGroupeMatiere,
    .membreCle = MGroupe,
    .largeurCle = 4,
    .indexCle = IndexGroupe,
    .libelle = "RelationGroupeMatiere",
    .trace = TraceRelationsGroupeMatiere,
    .champsIdentifiants = 1,
    .references = ReferencesRelationsGroupeMatiere,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureRelationsGroupeMatiere,
    .etat = EtatDe<TRelationGroupeMatiere>,
    .verifier = VerifierRelationsGroupeMatiere,
};

void DeclarerTableRelationGroupeMatiere(TNetBase& base)
{
    Declarer(TableRelationGroupeMatiere, base);
}

void InscrireTableRelationsGroupeMatiere()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationGroupeMatiere.nom, DeclarerTableRelationGroupeMatiere);
    InscrireEtapeSuppression(
        groupes::TableGroupe, groupes::RangSuppressionGroupe::RelationMatiere, [](uint32_t groupe) {
            TRelationGroupeMatiere* h = RelationsGroupeMatiereCourante();
            if (!h)
                return;
            // The seek overwrites the current relation, so the guard puts the position back for
            // whoever triggered the group's deletion.
            XiPositionGuard garde(h);
            if (ChercherRelationGroupeMatiere(groupe))
                SupprimerRelationGroupeMatiereCourante(true);
        });
    InscrireSondeUtilisation(groupes::TableGroupe, groupes::BitUtilisationGroupe::RelationMatiere,
        [](uint32_t groupe) { return MatiereDuGroupe(groupe) != 0; });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationGroupeMatiere, [](uint32_t matiere) {
        // The removal returns 0, so the comparison gives false and the walk carries on to the
        // subject's next group.
        ParcourirGroupesDeMatiere(matiere, [] { return RetirerRelationGroupeMatiereCourante() != 0; });
    });
    // Answering true at the first group stops the walk, and that true is the answer to whether the
    // subject is used.
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationGroupeMatiere,
        [](uint32_t matiere) { return ParcourirGroupesDeMatiere(matiere, [] { return true; }); });
}

// Writes the key into the current record before seeking. On success the relation found stays
// current; a caller that needs its former position must guard it, as MatiereDuGroupe does.
bool ChercherRelationGroupeMatiere(uint32_t groupe)
{
    TRelationGroupeMatiere* h = RelationsGroupeMatiereCourante();
    if (!h)
        return false;
    h->Groupe = groupe;
    XiChercher(h, IndexGroupe);
    return XiResultat == 1;
}

uint32_t MatiereDuGroupe(uint32_t groupe)
{
    TRelationGroupeMatiere* h = RelationsGroupeMatiereCourante();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    // The subject is read into the return value before the guard restores the former record. Zero
    // means no relation, or no open table.
    return ChercherRelationGroupeMatiere(groupe) ? h->Matiere : 0;
}

bool AjouterRelationGroupeMatiereCourante() { return AjouterCourant(TableRelationGroupeMatiere); }

bool CreerRelationGroupeMatiere(uint32_t groupe, uint32_t matiere)
{
    // The last test keeps one subject per group: if group 5 already has subject 7, creating (5, 9)
    // is refused, and so is a second (5, 7).
    if (!GroupeReel(groupe) || !MatiereReelle(matiere) || MatiereDuGroupe(groupe) != 0)
        return false;
    return Creer(TableRelationGroupeMatiere, [&](void* a) {
        static_cast<TRelationGroupeMatiere*>(a)->Groupe = groupe;
        static_cast<TRelationGroupeMatiere*>(a)->Matiere = matiere;
    });
}

bool SupprimerRelationGroupeMatiereCourante(bool forcer)
{
    return SupprimerCourant(TableRelationGroupeMatiere, forcer);
}

// Drops the deletion's result and returns 0, which keeps a walk going.
int32_t RetirerRelationGroupeMatiereCourante()
{
    SupprimerRelationGroupeMatiereCourante(true);
    return 0;
}

bool ParcourirGroupesDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    TRelationGroupeMatiere* h = RelationsGroupeMatiereCourante();
    void* g = Handle(groupes::TableGroupe);
    if (!h || !g)
        return false;
    XiPositionGuard gardeGroupes(g);
    // The order of the tests matters: the subject is compared first, then the group is made
    // current for the routine. A relation whose group cannot be read is passed over without
    // calling it.
    return Parcourir(TableRelationGroupeMatiere, 0,
        [&] { return h->Matiere == matiere && XiLireArticle(g, h->Groupe) && routine(); });
}

bool VerifierRelationsGroupeMatiere(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(
        TableRelationGroupeMatiere,
        [](bool repare, bool signale) {
            const auto tracer = [] { return TracerRelationGroupeMatiereCourante(1); };
            const auto supprimer = [] { SupprimerRelationGroupeMatiereCourante(true); };
            // The repair step is empty, as neither number can be worked out again; deletion is the
            // only change handed over. When this check answers false the subject is not tested,
            // since the record may be gone.
            if (!VerifierAvecReparation(
                    repare, signale, "NumeroGroupe incorrect pour la relationGroupeMatiere ",
                    "Correction impossible pour la relationGroupeMatiere ", TesterGroupe, [] {}, tracer, supprimer))
                return false;
            return VerifierAvecReparation(
                repare, signale, "NumeroMatiere incorrect pour la relationGroupeMatiere ",
                "Correction impossible pour la relationGroupeMatiere ", TesterMatiereRelationsGroupeMatiere, [] {}, tracer, supprimer);
        },
        reparer, signaler);
}

std::string TracerRelationGroupeMatiereCourante(
    uint64_t champs, const std::string& suffixe, bool recursif, int32_t indentation)
{
    return TracerCourant(TableRelationGroupeMatiere, champs, suffixe, recursif, false, indentation);
}

void LireRelationsGroupeMatiereBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Passes the very layout object whose address the after-read hook compares, which is what sets
    // off the translation of old numbers.
    LireBlocParVersion(TableRelationGroupeMatiere, flux, nombre, ajouter, DispositionFlux8);
}
