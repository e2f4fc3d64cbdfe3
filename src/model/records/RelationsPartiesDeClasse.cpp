/*
 * Keeps the links between the parts of a class, each link being held as two mirrored records, (A,
 * B) and (B, A), with the same two flags. The basic creation writes one direction; the linking,
 * unlinking and flag functions above it deal with both, and the table check restores a missing or
 * differing mirror. Links also follow the parts: registered steps create them for a new part of a
 * partition and delete them with a part. Seeks write their key into the shared current record, so
 * most functions hold a position guard, and values needed after a seek are copied first.
 */
#include "model/records/RelationsPartiesDeClasse.h"
#include "framework/base/Crochets.h"

#include "datafile/Conversion.h"
#include "framework/codes/WinTranslation.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/TablesPrivees.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"

#include <algorithm>
#include <utility>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

constexpr uint16_t RPartie1 = offsetof(TRelationPartiesDeClasse, Partie1),
                   RPartie2 = offsetof(TRelationPartiesDeClasse, Partie2),
                   RObligatoire = offsetof(TRelationPartiesDeClasse, Obligatoire),
                   RManuelle = offsetof(TRelationPartiesDeClasse, CreationManuelle);

constexpr PartieCle Cle12[] = {{RPartie1, 4, ComparerCardinaux}, {RPartie2, 4, ComparerCardinaux}};
constexpr PartieCle Cle21[] = {{RPartie2, 4, ComparerCardinaux}, {RPartie1, 4, ComparerCardinaux}};
// The first entry is index 3 and the second index 4, the numbers that Chercher12 and Chercher21
// pass to the engine. Only the first is flagged true, for the pair in its own direction; the
// mirrored record is a different key.
constexpr Index IndexRelationsPartiesDeClasse[] = {{true, Cle12}, {false, Cle21}};

constexpr Champ ChampsAvant13RelationsPartiesDeClasse[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RPartie1, 4, Conversion::Reference, &TablePartieDeClasse, RegleReference::Abandonner},
    {8, 4, RPartie2, 4, Conversion::Reference, &TablePartieDeClasse, RegleReference::Abandonner},
    {12, 1, RObligatoire, 1},
};
constexpr Champ ChampsRelationsPartiesDeClasse[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RPartie1, 4, Conversion::Reference, &TablePartieDeClasse, RegleReference::Abandonner},
    {8, 4, RPartie2, 4, Conversion::Reference, &TablePartieDeClasse, RegleReference::Abandonner},
    {12, 1, RObligatoire, 1},
    {13, 1, RManuelle, 1},
};
// Both layouts are 16 bytes long, so the size cannot tell them apart and the version bound of the
// first has to. That older layout leaves out CreationManuelle, which is therefore not read from
// its records.
constexpr Disposition DispositionsRelationsPartiesDeClasse[] = {
    {16, ChampsAvant13RelationsPartiesDeClasse, {13, 0, 0, 0}, 1},
    {16, ChampsRelationsPartiesDeClasse},
};

TRelationPartiesDeClasse& RRelationsPartiesDeClasse(void* a) { return *static_cast<TRelationPartiesDeClasse*>(a); }
const TRelationPartiesDeClasse& RRelationsPartiesDeClasse(const void* a) { return *static_cast<const TRelationPartiesDeClasse*>(a); }
TRelationPartiesDeClasse* RelationsPartiesDeClasseCourante() { return Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse); }

std::string TexteBooleen(bool b) { return TraduireCle(b ? "WinConst/Vrai" : "WinConst/Faux"); }
std::string TexteObligatoire(const void* a) { return TexteBooleen(RRelationsPartiesDeClasse(a).Obligatoire != 0); }
std::string TexteManuelle(const void* a) { return TexteBooleen(RRelationsPartiesDeClasse(a).CreationManuelle != 0); }

constexpr ChampTrace TraceRelationsPartiesDeClasse[] = {
    {"Partie1 = %d;", RPartie1, 4, GenreTrace::Reference, nullptr, &TablePartieDeClasse, 1u << 3},
    {"Partie2 = %d;", RPartie2, 4, GenreTrace::Reference, nullptr, &TablePartieDeClasse, 1u << 3},
    {"Obligatoire = %s;", 0, 0, GenreTrace::Texte, TexteObligatoire},
    {"Création manuelle = %s;", 0, 0, GenreTrace::Texte, TexteManuelle},
};

// Both parts are translated into the destination's; a link of a part the merge left out goes too.
bool PreparerFusionRelationsPartiesDeClasse(void* article, const TypeTransfertBases&)
{
    TRelationPartiesDeClasse& r = RRelationsPartiesDeClasse(article);
    // The numbers are translated in copies and written back together, so a link whose second part
    // has no translation keeps both of its old numbers. One context serves for the two, as both
    // refer to the same table.
    uint32_t partie1 = r.Partie1, partie2 = r.Partie2;
    const uint32_t contexte = ContexteTable(TablePartieDeClasse.nom);
    if (!AppliquerTranslation(partie1, contexte) || !AppliquerTranslation(partie2, contexte))
        return false;
    r.Partie1 = partie1;
    r.Partie2 = partie2;
    return true;
}

// Overwrites Partie1 and Partie2 of the current record with the key, so callers copy what they
// still need beforehand. Only a result of 1 counts as found.
bool Chercher12(TRelationPartiesDeClasse* r, uint32_t partie1, uint32_t partie2)
{
    r->Partie1 = partie1;
    r->Partie2 = partie2;
    XiChercher(r, 3);
    return XiResultat == 1;
}

// Looks for the same pair as Chercher12, with the arguments in the same order, but through the
// index sorted on the second part.
bool Chercher21(TRelationPartiesDeClasse* r, uint32_t partie1, uint32_t partie2)
{
    r->Partie1 = partie1;
    r->Partie2 = partie2;
    XiChercher(r, 4);
    return XiResultat == 1;
}

bool PartieValide(uint32_t partie) { return PartieDeClasseExiste(partie) && partie != PartieDeClasseSansNom(); }

// Each direction of the pair, when found, changed by the routine; true when one changed.
bool ModifierDeuxSens(uint32_t partie1, uint32_t partie2, const std::function<bool()>& modifier)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    bool change = false;
    // The routine is called before change is tested: written the other way round, a change in the
    // first direction would short-circuit the second and leave the two records different. A
    // direction that is not found is skipped, not created.
    if (Chercher12(r, partie1, partie2))
        change = modifier() || change;
    if (Chercher12(r, partie2, partie1))
        change = modifier() || change;
    return change;
}

void MettreAJourLiens(bool obligatoire, bool manuel)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r)
        return;
    XiPositionGuard garde(r);
    // Numbers of the records already dealt with, kept sorted for the binary search. If record 5 is
    // (A, B) and record 9 is (B, A), reading 5 notes both, and 9 is passed over when its turn
    // comes.
    std::vector<uint32_t> traites;
    const auto& c = CrochetsDesRelationsPartiesDeClasse();
    for (uint32_t n : NumerosDansIndex(TableRelationPartiesDeClasse, 0)) {
        if (std::binary_search(traites.begin(), traites.end(), n) || !XiLireArticle(r, n))
            continue;
        traites.insert(std::upper_bound(traites.begin(), traites.end(), n), n);
        // Copied because the search for the mirror writes the swapped pair over these fields.
        const uint32_t p1 = r->Partie1, p2 = r->Partie2;
        {
            XiPositionGuard inverse(r);
            if (Chercher12(r, p2, p1)) {
                const uint32_t m = XiNumeroCourant(r);
                if (!std::binary_search(traites.begin(), traites.end(), m))
                    traites.insert(std::upper_bound(traites.begin(), traites.end(), m), m);
            }
        }
        // Links of a part with itself, or between two classes, keep their flags as they are.
        if (p1 == p2 || ClasseDePartie(p1) != ClasseDePartie(p2))
            continue;
        // While the hook is not set, the parts count as having no students in common. With common
        // students, the link can become obligatory, and manual only across two partitions; without
        // any, it can only become manual. So two parts of the same partition sharing students
        // become obligatory but not manual. The calls below pass true, so flags are raised here
        // and not cleared.
        const bool communs = c.NombreDElevesCommuns && c.NombreDElevesCommuns(p1, p2) > 0;
        if (communs) {
            if (obligatoire)
                ModifierObligatoirePartiesDeClasse(p1, p2, true);
            if (manuel && PartitionDePartie(p1) != PartitionDePartie(p2))
                ModifierCreationManuellePartiesDeClasse(p1, p2, true);
        } else if (manuel)
            ModifierCreationManuellePartiesDeClasse(p1, p2, true);
    }
}

} // namespace

const Table TableRelationPartiesDeClasse{
    .nom = "RELATIONPARTIESDECLASSE",
    .module = 0x3F,
    .tailleArticle = sizeof(TRelationPartiesDeClasse),
    .index = IndexRelationsPartiesDeClasse,
    .dispositions = DispositionsRelationsPartiesDeClasse,
    .libelle = "RelationPartiesDeClasse",
    .trace = TraceRelationsPartiesDeClasse,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la RelationPartiesDeClasse ",
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionRelationsPartiesDeClasse,
    .etat = EtatDe<TRelationPartiesDeClasse>,
};

// The hooks are built on the first call, so they can be filled in whatever order the units
// register. A hook may still be empty when it is needed, which is why MettreAJourLiens tests it
// before calling.
CrochetsRelationsPartiesDeClasse& CrochetsDesRelationsPartiesDeClasse()
{
    static CrochetsRelationsPartiesDeClasse crochets;
    return crochets;
}

void DeclarerTableRelationPartiesDeClasse(TNetBase& base) { Declarer(TableRelationPartiesDeClasse, base); }

void InscrireTableRelationsPartiesDeClasse()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationPartiesDeClasse.nom, DeclarerTableRelationPartiesDeClasse);
    InscrireCascadesRelationsPartiesDeClasse();
    // After an older format is read, both flags are brought up to date; the conversion step
    // registered further down touches only the manual one.
    InscrireEtapeApresAncienFormat(MettreAJourTousLesLiensPartiesDeClasse);
    // The walks of resources reach the parts linked to a part.
    CrochetsDuParcoursRessources().PartiesLiees = [](uint32_t partie, const std::function<bool(uint32_t)>& routine) {
        // The linked parts noted at the end of one list kept for every level of re-entry: the walks of
        // the placement's evaluations reach them without allocating.
        static std::vector<uint32_t> liees;
        // Each level owns the entries from debut on. If an outer call holds three parts, a call
        // made from its routine starts at 3, adds its own behind them and cuts the list back to
        // three when it ends.
        const size_t debut = liees.size();
        struct TRendre {
            size_t Debut;
            // A destructor does the cutting, so it also happens when a routine answers true and
            // the loop returns early.
            ~TRendre() { liees.resize(Debut); }
        } rendre{debut};
        if (void* h = Handle(TableRelationPartiesDeClasse)) {
            XiPositionGuard garde(h);
            // With Partie2 at zero the key is the lowest one for this first part, so the seek
            // lands at the start of its links. That is why any positive result is accepted, not
            // just 1, and why the loop compares Partie1 to know where to stop.
            std::memset(h, 0, sizeof(TRelationPartiesDeClasse));
            RRelationsPartiesDeClasse(h).Partie1 = partie;
            XiChercher(h, 3);
            for (bool ok = XiResultat > 0; ok && RRelationsPartiesDeClasse(h).Partie1 == partie; ok = XiSuivant(h, 3))
                liees.push_back(RRelationsPartiesDeClasse(h).Partie2);
        }
        // Goes by index because the routine may re-enter and make the list grow, which can move
        // its storage and would invalidate iterators. The guard has ended by now, so the routines
        // run with the link table back in its former position.
        for (size_t i = debut; i < liees.size(); ++i)
            if (routine(liees[i]))
                return true;
        return false;
    };
    InscrireEtapeConversion(EtapeConversion::LiensPartiesDeClasseManuels,
                            [](const TContexteConversion&) { MettreAJourManuelTousLesLiensPartiesDeClasse(); });
}

void InscrireCascadesRelationsPartiesDeClasse()
{
    VOK_UNITE_INSCRITE();
    // A part goes with its links, first those where it comes first.
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Liens, [](uint32_t partie) {
        TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
        if (!r)
            return;
        XiPositionGuard garde(r);
        // PartiesLieesA returns a finished list, so the deletions do not disturb the loop. Each
        // link is sought again because a deletion needs it current.
        for (uint32_t lie : PartiesLieesA(partie))
            if (Chercher12(r, partie, lie))
                SupprimerRelationPartiesDeClasseCourante(false);
        // What remains are the links where the part comes second. Their numbers are collected
        // first and deleted afterwards, so that the table does not change while it is being
        // scanned.
        std::vector<uint32_t> liens;
        for (uint32_t n : NumerosDansIndex(TableRelationPartiesDeClasse, 0))
            if (SurArticle(TableRelationPartiesDeClasse, n, false, [&](void* a) { return RRelationsPartiesDeClasse(a).Partie2 == partie; }))
                liens.push_back(n);
        for (uint32_t n : liens)
            if (XiLireArticle(r, n))
                SupprimerRelationPartiesDeClasseCourante(false);
    });
    // A new part of a partition is linked to the parts of the class's other partitions, which may hold
    // the same students.
    InscrireEtapeCreation(TablePartieDeClasse, 1, [](uint32_t nouvelle) {
        // A part outside any partition gets no links on creation.
        const uint32_t partition = PartitionDePartie(nouvelle);
        if (partition == 0)
            return;
        for (uint32_t autre : PartiesDeLaClasse(ClasseDePartie(nouvelle))) {
            const uint32_t sa = PartitionDePartie(autre);
            // Parts of the same partition are left out, and so are those without one. If the class
            // has A1 and A2 in another partition, a new part B is linked to both, which makes four
            // records.
            if (autre == nouvelle || sa == partition || sa == 0)
                continue;
            // The link has to exist before its flag is set, since the flag function changes only
            // the records it finds. If the parts were already linked, nothing is created but the
            // flag is still raised.
            LierPartiesDeClasse(nouvelle, autre, false);
            ModifierCreationManuellePartiesDeClasse(nouvelle, autre, true);
        }
    });
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::Liens, [](uint32_t partie) {
        for (uint32_t n : NumerosDansIndex(TableRelationPartiesDeClasse, 0))
            if (SurArticle(TableRelationPartiesDeClasse, n, false,
                           [&](void* a) { return RRelationsPartiesDeClasse(a).Partie1 == partie || RRelationsPartiesDeClasse(a).Partie2 == partie; }))
                return true;
        return false;
    });
}

// Creates one direction only; callers add the mirror. Unknown parts and the placeholder are
// refused here, while belonging to the same class is tested by LierPartiesObligatoirement and by
// the table check.
bool CreerRelationPartiesDeClasse(uint32_t partie1, uint32_t partie2, bool obligatoire)
{
    if (!RelationsPartiesDeClasseCourante() || !PartieValide(partie1) || !PartieValide(partie2))
        return false;
    return Creer(TableRelationPartiesDeClasse, [&](void* a) {
        RRelationsPartiesDeClasse(a).Partie1 = partie1;
        RRelationsPartiesDeClasse(a).Partie2 = partie2;
        RRelationsPartiesDeClasse(a).Obligatoire = obligatoire ? 1 : 0;
    });
}

// A direction that already exists keeps its own Obligatoire value: the argument counts only for
// the records created here. True when at least one was created.
bool LierPartiesDeClasse(uint32_t partie1, uint32_t partie2, bool obligatoire)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    bool cree = false;
    if (!PartiesDeClasseLiees(partie1, partie2))
        cree = CreerRelationPartiesDeClasse(partie1, partie2, obligatoire);
    if (!PartiesDeClasseLiees(partie2, partie1))
        cree = CreerRelationPartiesDeClasse(partie2, partie1, obligatoire) || cree;
    return cree;
}

bool LierPartiesObligatoirement(uint32_t partieA, uint32_t partieB)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r || partieA == partieB || ClasseDePartie(partieA) != ClasseDePartie(partieB))
        return false;
    XiPositionGuard garde(r);
    bool change = false;
    for (auto [p1, p2] : {std::pair{partieA, partieB}, std::pair{partieB, partieA}}) {
        // The search leaves the link it finds current, which the test of Obligatoire and the
        // change below depend on. Unlike LierPartiesDeClasse, an optional link is raised to
        // obligatory; a second call with the same parts finds nothing to do and answers false.
        if (!ChercherRelationPartiesDeClasse(p1, p2))
            change = CreerRelationPartiesDeClasse(p1, p2, true) || change;
        else if (r->Obligatoire == 0)
            change = ModifierObligatoireRelationCourante(true) || change;
    }
    return change;
}

// Each direction is sought and deleted on its own, so a link with only one of its records still
// goes. There is no position guard: the current relation is not put back for the caller.
bool DelierPartiesDeClasse(uint32_t partie1, uint32_t partie2)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r)
        return false;
    bool supprime = false;
    if (Chercher12(r, partie1, partie2))
        supprime = SupprimerRelationPartiesDeClasseCourante(false);
    // The arguments are swapped, so this reaches the mirror (partie2, partie1).
    if (Chercher21(r, partie2, partie1))
        supprime = SupprimerRelationPartiesDeClasseCourante(false) || supprime;
    return supprime;
}

bool SupprimerRelationPartiesDeClasseCourante(bool forcer) { return SupprimerCourant(TableRelationPartiesDeClasse, forcer); }

bool PartiesDeClasseLiees(uint32_t partie1, uint32_t partie2)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    return Chercher12(r, partie1, partie2);
}

// Leaves the link current for the caller to read or change, whereas PartiesDeClasseLiees gives the
// same answer and restores the position.
bool ChercherRelationPartiesDeClasse(uint32_t partie1, uint32_t partie2)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    return r && Chercher12(r, partie1, partie2);
}

bool ModifierObligatoireRelationCourante(bool valeur)
{
    return ModifierCourant(TableRelationPartiesDeClasse, 0x00, [&](void* a) { RRelationsPartiesDeClasse(a).Obligatoire = valeur ? 1 : 0; });
}

bool ModifierObligatoirePartiesDeClasse(uint32_t partie1, uint32_t partie2, bool valeur)
{
    return ModifierDeuxSens(partie1, partie2, [&] { return ModifierObligatoireRelationCourante(valeur); });
}

bool ModifierCreationManuelleRelationCourante(bool valeur)
{
    return ModifierCourant(TableRelationPartiesDeClasse, 0x02,
                           [&](void* a) { RRelationsPartiesDeClasse(a).CreationManuelle = valeur ? 1 : 0; });
}

bool ModifierCreationManuellePartiesDeClasse(uint32_t partie1, uint32_t partie2, bool valeur)
{
    return ModifierDeuxSens(partie1, partie2, [&] { return ModifierCreationManuelleRelationCourante(valeur); });
}

// Counts records, so two parts linked both ways count for 2.
uint32_t NombreDeRelationsPartiesDeClasse() { return Nombre(TableRelationPartiesDeClasse); }

std::vector<uint32_t> PartiesLieesA(uint32_t partie)
{
    std::vector<uint32_t> resultat;
    ListerPartiesLieesA(partie, resultat);
    return resultat;
}

void ListerPartiesLieesA(uint32_t partie, std::vector<uint32_t>& liees)
{
    // A seek on the first part: the placement asks this for every course of a part it evaluates. The
    // link records are listed first, then each replaced by its second part, in the list's own room.
    void* h = Handle(TableRelationPartiesDeClasse);
    NumerosDeValeur(h, TableRelationPartiesDeClasse.tailleArticle, 3, RPartie1, partie, liees);
    if (!h)
        return;
    XiPositionGuard garde(h);
    size_t n = 0;
    // The list is rewritten in place: n never passes the entry being read, so no number is lost
    // before its turn. Of three records with one unreadable, the two parts found fill the first
    // places and the resize drops the rest.
    for (const uint32_t numero : liees)
        if (XiLireArticle(h, numero) && RRelationsPartiesDeClasse(h).Partie1 == partie)
            liees[n++] = RRelationsPartiesDeClasse(h).Partie2;
    liees.resize(n);
}

bool ParcourirRelationsPartiesDeClasse(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRelationPartiesDeClasse, index, routine);
}

void MettreAJourTousLesLiensPartiesDeClasse() { MettreAJourLiens(true, true); }
void MettreAJourManuelTousLesLiensPartiesDeClasse() { MettreAJourLiens(false, true); }

bool VerifierTableRelationPartiesDeClasse(bool reparer, bool signaler)
{
    TRelationPartiesDeClasse* r = RelationsPartiesDeClasseCourante();
    if (!r)
        return true;
    XiPositionGuard garde(r);
    bool correct = true;
    const std::string impossible = TableRelationPartiesDeClasse.correctionImpossible;
    auto tracer = [&] { return TracerCourant(TableRelationPartiesDeClasse, 1); };
    auto supprimer = [] { SupprimerRelationPartiesDeClasseCourante(true); };
    auto rien = [] {};
    for (uint32_t n : NumerosDansIndex(TableRelationPartiesDeClasse, 0)) {
        if (!XiLireArticle(r, n))
            continue;
        // Copied because the tests below may delete the record, and the search for the mirror
        // overwrites it.
        const uint32_t p1 = r->Partie1, p2 = r->Partie2;
        // The tests are chained so that the first failure ends them: each may delete the link, and
        // the next would then be judging a record that is gone.
        if (!VerifierAvecReparation(
                reparer, signaler, "NumeroPartie1 incorrect pour la RelationPartiesDeClasse ", impossible,
                [&] { return PartieValide(p1); }, rien, tracer, supprimer) ||
            !VerifierAvecReparation(
                reparer, signaler, "NumeroPartie2 incorrect pour la RelationPartiesDeClasse ", impossible,
                [&] { return PartieValide(p2); }, rien, tracer, supprimer) ||
            !VerifierAvecReparation(
                reparer, signaler,
                "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
                "RelationPartiesDeClasse ",
                impossible, [&] { return ClasseDePartie(p1) == ClasseDePartie(p2); }, rien, tracer, supprimer)) {
            correct = false;
            continue;
        }
        // Taken before the search, after which r stands on the mirror and no longer on the link
        // being checked.
        const uint8_t obligatoire = r->Obligatoire, manuelle = r->CreationManuelle;
        if (!Chercher12(r, p2, p1)) {
            // The missing reverse is made with the link's flags; the link still counts as faulty.
            correct = false;
            if (signaler)
                Signaler("Lien réciproque manquant pour la RelationPartiesDeClasse " + tracer());
            // The creation does not take the manual flag, so it is set afterwards on the new
            // record, which has to be current at that point.
            if (reparer && CreerRelationPartiesDeClasse(p2, p1, obligatoire != 0) && manuelle)
                ModifierCreationManuelleRelationCourante(true);
            continue;
        }
        if (r->Obligatoire == obligatoire && r->CreationManuelle == manuelle)
            continue;
        correct = false;
        // Here r is on the mirror, which receives the flags of the link read first. If (A, B) is
        // obligatory and (B, A) is not, reading (A, B) first makes (B, A) obligatory, and the pair
        // agrees when (B, A) comes up in its turn.
        VerifierAvecReparation(
                reparer, signaler,
                "Problème de réciprocité du champ 'Obligatoire' ou 'CreationManuelle' pour la "
                "RelationPartiesDeClasse ",
                impossible, [&] { return r->Obligatoire == obligatoire && r->CreationManuelle == manuelle; },
                [&] {
                    ModifierObligatoireRelationCourante(obligatoire != 0);
                    ModifierCreationManuelleRelationCourante(manuelle != 0);
                },
                tracer, supprimer);
    }
    return correct;
}

std::string TracerRelationPartiesDeClasse(uint32_t relation, uint64_t champs, const std::string& suffixe,
                                          int32_t indentation, bool recursif, bool idents)
{
    // The order of the last three arguments differs from this function's own. Integers and
    // booleans convert into each other silently, so a mix-up here would still compile.
    return Tracer(TableRelationPartiesDeClasse, relation, champs, suffixe, recursif, idents, indentation);
}
