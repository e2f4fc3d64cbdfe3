/*
 * Stores which student takes which subject and at what rank, one record per pair, with the seeks,
 * edits, walks and checks on those records. A seek writes its key into the table's shared current
 * record and leaves it where the engine stops, so the functions that only answer a question put
 * the earlier position back, while the edits act on the relation that is current. Registration
 * ties the table to the rest of the base: its declaration, the removal of relations when a student
 * or a subject is deleted, and the probe for subjects in use. Blocks of older bases have a layout
 * of their own, translated after reading.
 */
#include "model/records/RelationsMatiereEleve.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/WinMatiere.h"

#include <cstddef>
#include <cstring>
#include <optional>

using namespace cadre;

namespace {

constexpr uint16_t MMatiereRelationsMatiereEleve = offsetof(TRelationMatiereEleve, Matiere);
constexpr uint16_t MEleve = offsetof(TRelationMatiereEleve, Eleve);
constexpr uint16_t MOrdre = offsetof(TRelationMatiereEleve, Ordre);

// These numbers follow the places in IndexRelationsMatiereEleve, whose first entry is 3.
// Reordering that array without changing them would send the seeks to the wrong key.
constexpr int32_t IndexEleveMatiere = 3, IndexEleveOrdre = 4, IndexMatiereEleve = 5;

constexpr PartieCle CleEleveMatiere[] = {{MEleve, 4, ComparerCardinaux}, {MMatiereRelationsMatiereEleve, 4, ComparerCardinaux}};
constexpr PartieCle CleEleveOrdre[] = {{MEleve, 4, ComparerCardinaux}, {MOrdre, 4, ComparerCardinaux}};
constexpr PartieCle CleMatiereEleve[] = {{MMatiereRelationsMatiereEleve, 4, ComparerCardinaux}, {MEleve, 4, ComparerCardinaux}};
// Only the student and subject pair is flagged true, in line with a student taking a subject once.
// The rank index is not, so a free rank has to be looked for, as PlacerMatiereEleve does.
constexpr Index IndexRelationsMatiereEleve[] = {{true, CleEleveMatiere}, {false, CleEleveOrdre}, {false, CleMatiereEleve}};

constexpr Champ ChampsRelationsMatiereEleve[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MMatiereRelationsMatiereEleve, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
    {8, 4, MEleve, 4, Conversion::Reference, &TableEleve, RegleReference::Abandonner},
    {12, 4, MOrdre, 4},
};
constexpr Disposition DispositionsRelationsMatiereEleve[] = {{16, ChampsRelationsMatiereEleve}};

// Old single-stream bases before version 10: older record numbers, translated after reading.
constexpr Champ ChampsFlux12RelationsMatiereEleve[] = {{0, 4, MMatiereRelationsMatiereEleve, 4}, {4, 4, MEleve, 4}, {8, 4, MOrdre, 4}};
// These 12 bytes carry no Ident and no reference conversion, unlike the 16-byte layout above, so
// ApresLectureRelationsMatiereEleve has to translate both numbers.
constexpr Disposition DispositionFlux12RelationsMatiereEleve{12, ChampsFlux12RelationsMatiereEleve};

// Merges translate both references; the check is the unit's own.
constexpr ControleReference ReferencesRelationsMatiereEleve[] = {
    {MMatiereRelationsMatiereEleve, &TableMatiere, false, ""},
    {MEleve, &TableEleve, false, ""},
};

constexpr ChampTrace TraceRelationsMatiereEleve[] = {
    {"Matiere = %d;", MMatiereRelationsMatiereEleve, 4, GenreTrace::Reference, nullptr, &TableMatiere, 0x98},
    {"Eleve = %d;", MEleve, 4, GenreTrace::Reference, nullptr, &TableEleve, 0x2018},
    {"Ordre = %d;", MOrdre, 4, GenreTrace::Entier},
};

bool EleveConnu(uint32_t eleve) { return eleve != 0 && Existe(TableEleve, eleve); }

bool TesterMatiereRelationsMatiereEleve()
{
    const TRelationMatiereEleve* r = Article<TRelationMatiereEleve>(TableRelationMatiereEleve);
    return r && MatiereReelle(r->Matiere);
}
bool TesterEleve()
{
    const TRelationMatiereEleve* r = Article<TRelationMatiereEleve>(TableRelationMatiereEleve);
    return r && EleveConnu(r->Eleve);
}

bool ApresLectureRelationsMatiereEleve(void* article, const Disposition& lue)
{
    // The layout is recognised by its address, not its content: only a block read with this very
    // object goes on to the translation below.
    if (&lue != &DispositionFlux12RelationsMatiereEleve)
        return true;
    // The placeholder test comes last because it needs the translated subject; before that,
    // Matiere still holds a number of the older base, which means nothing next to MatiereSansNom.
    return ChampTraduit(article, MMatiereRelationsMatiereEleve, TableMatiere) &&
           ChampTraduit(article, MEleve, TableEleve) &&
           static_cast<const TRelationMatiereEleve*>(article)->Matiere != MatiereSansNom();
}

TRelationMatiereEleve* RelationsMatiereEleveCourante() { return Article<TRelationMatiereEleve>(TableRelationMatiereEleve); }

// Seeks the key on the index; the current relation is left where the engine stops.
bool ChercherRelationEleve(int32_t index, uint32_t eleve, uint16_t membre, uint32_t valeur)
{
    TRelationMatiereEleve* h = RelationsMatiereEleveCourante();
    if (!h)
        return false;
    // The key goes into the current record itself, so its former fields are overwritten even when
    // nothing is found. Both indexes used through here begin with the student; membre is the
    // offset of the second key part, Matiere or Ordre.
    h->Eleve = eleve;
    std::memcpy(reinterpret_cast<uint8_t*>(h) + membre, &valeur, sizeof valeur);
    XiChercher(h, index);
    return XiResultat == 1;
}

} // namespace

const Table TableRelationMatiereEleve{
    .nom = "RELATIONMATIEREELEVE",
    .module = 0x61,
    .tailleArticle = sizeof(TRelationMatiereEleve),
    .index = IndexRelationsMatiereEleve,
    .dispositions = DispositionsRelationsMatiereEleve,
    // A merged relation whose pair the destination holds stands for that one.
    .membreCle = MEleve,
    .largeurCle = 8,
    .indexCle = IndexEleveMatiere,
    .libelle = "RelationMatiereEleve",
    .trace = TraceRelationsMatiereEleve,
    .champsIdentifiants = 1,
    .references = ReferencesRelationsMatiereEleve,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureRelationsMatiereEleve,
    .etat = EtatDe<TRelationMatiereEleve>,
    .verifier = VerifierRelationsMatiereEleve,
};

void DeclarerTableRelationMatiereEleve(TNetBase& base)
{
    Declarer(TableRelationMatiereEleve, base);
}

void InscrireTableRelationsMatiereEleve()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationMatiereEleve.nom, DeclarerTableRelationMatiereEleve);
    // RetirerRelationMatiereEleveCourante answers 0, so the routine stays false and the walk goes
    // on after each removal: a student with three subjects loses three relations in this one step.
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::RelationsMatiere, [](uint32_t eleve) {
        ParcourirMatieresDeEleve(eleve, [] { return RetirerRelationMatiereEleveCourante() != 0; });
    });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationMatiereEleve, [](uint32_t matiere) {
        ParcourirElevesDeMatiere(matiere, [] { return RetirerRelationMatiereEleveCourante() != 0; });
    });
    // The routine answers true at once, so the walk stops at the first relation: one student is
    // enough for the subject to count as used.
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationMatiereEleve,
        [](uint32_t matiere) { return ParcourirElevesDeMatiere(matiere, [] { return true; }); });
}

// ---- Seeks --------------------------------------------------------------------------------------

bool ChercherRelationMatiereEleve(uint32_t eleve, uint32_t matiere)
{
    return ChercherRelationEleve(IndexEleveMatiere, eleve, MMatiereRelationsMatiereEleve, matiere);
}

bool ChercherRelationMatiereEleveParOrdre(uint32_t eleve, uint32_t ordre)
{
    return ChercherRelationEleve(IndexEleveOrdre, eleve, MOrdre, ordre);
}

bool ExisteRelationMatiereEleve(uint32_t eleve, uint32_t matiere)
{
    // The seek would overwrite the current relation. ModifierMatiereRelationMatiereEleveCourante
    // asks this question about the very relation it is about to change, and needs it still current
    // afterwards.
    return SansChangerCourant(TableRelationMatiereEleve, [&] { return ChercherRelationMatiereEleve(eleve, matiere); });
}

// Counts relations, not the highest rank: a student holding ranks 1, 2 and 5 gives 3. The routine
// answers false so that the walk runs to its end.
uint32_t NombreMatieresDeEleve(uint32_t eleve)
{
    uint32_t nombre = 0;
    ParcourirValeur(TableRelationMatiereEleve, IndexEleveOrdre, MEleve, eleve, [&] {
        ++nombre;
        return false;
    });
    return nombre;
}

uint32_t MatiereDeEleveAuRang(uint32_t eleve, uint32_t ordre)
{
    TRelationMatiereEleve* h = RelationsMatiereEleveCourante();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    // The subject is copied into the return value before the guard's destructor puts the former
    // relation back.
    return ChercherRelationMatiereEleveParOrdre(eleve, ordre) ? h->Matiere : 0;
}

// ---- Edits --------------------------------------------------------------------------------------

bool AjouterRelationMatiereEleveCourante() { return AjouterCourant(TableRelationMatiereEleve); }

// The rank is stored as given: the limits of 1 to 12 are kept by PlacerMatiereEleve, not here.
bool CreerRelationMatiereEleve(uint32_t matiere, uint32_t eleve, uint32_t ordre)
{
    if (!MatiereReelle(matiere) || !EleveConnu(eleve))
        return false;
    return Creer(TableRelationMatiereEleve, [&](void* a) {
        TRelationMatiereEleve& r = *static_cast<TRelationMatiereEleve*>(a);
        r.Matiere = matiere;
        r.Eleve = eleve;
        r.Ordre = ordre;
    });
}

bool PlacerMatiereEleve(uint32_t matiere, uint32_t eleve, uint32_t ordre)
{
    if (!MatiereReelle(matiere) || !EleveConnu(eleve) || ordre == 0 || ordre > RangMaxMatiereEleve)
        return false;
    // With every rank from the asked one to the last taken, the last subject would be pushed off:
    // refused before anything moves.
    uint32_t libre = ordre;
    while (libre <= RangMaxMatiereEleve && MatiereDeEleveAuRang(eleve, libre) != 0)
        ++libre;
    if (libre > RangMaxMatiereEleve)
        return false;
    TRelationMatiereEleve* h = RelationsMatiereEleveCourante();
    // The relations keep their ranks and the subjects move through them. With A, B and C at ranks
    // 1 to 3 and X asked at 2, libre is 4: rank 2 takes X and hands on B, rank 3 takes B and hands
    // on C, and the relation created at rank 4 takes C.
    for (uint32_t k = ordre; k < libre; ++k) {
        if (!ChercherRelationMatiereEleveParOrdre(eleve, k))
            return false;
        // Saved before the change overwrites it. Once replaced, this subject is in none of the
        // student's relations, so the duplicate test of the next round lets it in.
        const uint32_t suivante = h->Matiere;
        if (!ModifierMatiereRelationMatiereEleveCourante(matiere))
            return false;
        matiere = suivante;
    }
    // When the asked rank was free, the loop has not run and this creation does the whole work.
    return CreerRelationMatiereEleve(matiere, eleve, libre);
}

bool ModifierMatiereRelationMatiereEleveCourante(uint32_t matiere)
{
    TRelationMatiereEleve* h = RelationsMatiereEleveCourante();
    // Giving the relation the subject it already has is refused too, because the search for the
    // pair then finds the relation itself.
    if (!h || XiNumeroCourant(h) == 0 || !MatiereReelle(matiere) || ExisteRelationMatiereEleve(h->Eleve, matiere))
        return false;
    return ModifierCourant(TableRelationMatiereEleve, 0, [&](void* a) { static_cast<TRelationMatiereEleve*>(a)->Matiere = matiere; });
}

bool SupprimerRelationMatiereEleveCourante(bool forcer) { return SupprimerCourant(TableRelationMatiereEleve, forcer); }

int32_t RetirerRelationMatiereEleveCourante()
{
    // The result is dropped: the walks are to carry on whether or not this relation could be
    // deleted.
    SupprimerRelationMatiereEleveCourante(true);
    return 0;
}

void SupprimerRelationMatiereEleve(uint32_t matiere, uint32_t eleve)
{
    TRelationMatiereEleve* h = RelationsMatiereEleveCourante();
    if (!h)
        return;
    // The seek below moves the current relation whether it finds the pair or not, so its number is
    // kept to read it again afterwards.
    const uint32_t avant = XiNumeroCourant(h);
    if (ChercherRelationMatiereEleve(eleve, matiere)) {
        const uint32_t n = XiNumeroCourant(h);
        SupprimerRelationMatiereEleveCourante(true);
        // If the deleted relation was itself the current one, there is no record to go back to and
        // the position is left alone.
        if (avant != 0 && avant != n)
            XiLireArticle(h, avant);
    } else if (avant != 0) {
        XiLireArticle(h, avant);
    }
}

// ---- Walks --------------------------------------------------------------------------------------

bool ParcourirMatieresDeEleve(uint32_t eleve, const std::function<bool()>& routine)
{
    return ParcourirValeur(TableRelationMatiereEleve, IndexEleveOrdre, MEleve, eleve, [&] {
        const TRelationMatiereEleve* r = RelationsMatiereEleveCourante();
        void* m = Handle(TableMatiere);
        // The guard is made only when the subject table has a handle, and lasts for one call, so
        // that table is back in its own place between two relations. The result of the read is not
        // tested: the routine is called even if the subject could not be read.
        std::optional<XiPositionGuard> garde;
        if (m) {
            garde.emplace(m);
            XiLireArticle(m, r->Matiere);
        }
        return routine();
    });
}

bool ParcourirElevesDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    // This index sorts by subject and then by student, so the students come in the order of their
    // numbers.
    return ParcourirValeur(TableRelationMatiereEleve, IndexMatiereEleve, MMatiereRelationsMatiereEleve, matiere, [&] {
        const TRelationMatiereEleve* r = RelationsMatiereEleveCourante();
        void* e = Handle(TableEleve);
        std::optional<XiPositionGuard> garde;
        if (e) {
            garde.emplace(e);
            XiLireArticle(e, r->Eleve);
        }
        return routine();
    });
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierRelationsMatiereEleve(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(
        TableRelationMatiereEleve,
        [](bool repare, bool signale) {
            const auto tracer = [] { return TracerRelationMatiereEleveCourante(1); };
            const auto supprimer = [] { SupprimerRelationMatiereEleveCourante(true); };
            // The repair step is empty, since the right subject cannot be worked out from the
            // relation, and deletion is the remedy passed. A failure returns here, so that the
            // student is not tested on a relation that may just have been deleted.
            if (!VerifierAvecReparation(
                    repare, signale, "NumeroMatiere incorrect pour la relationMatiereEleve ",
                    "Correction impossible pour la relationMatiereEleve ", TesterMatiereRelationsMatiereEleve, [] {}, tracer, supprimer))
                return false;
            return VerifierAvecReparation(
                repare, signale, "NumeroEleve incorrect pour la relationMatiereEleve ",
                "Correction impossible pour la relationMatiereEleve ", TesterEleve, [] {}, tracer, supprimer);
        },
        reparer, signaler);
}

std::string TracerRelationMatiereEleveCourante(
    uint64_t champs, const std::string& suffixe, bool recursif, int32_t indentation)
{
    return TracerCourant(TableRelationMatiereEleve, champs, suffixe, recursif, false, indentation);
}

// ---- Old formats --------------------------------------------------------------------------------

void LireRelationsMatiereEleveBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // This must be the same object that ApresLectureRelationsMatiereEleve compares by address;
    // with a copy of it, the older numbers would be stored untranslated.
    LireBlocParVersion(TableRelationMatiereEleve, flux, nombre, ajouter, DispositionFlux12RelationsMatiereEleve);
}
