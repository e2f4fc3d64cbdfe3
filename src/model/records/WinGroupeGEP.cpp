/*
 * Keeps the groups of the GEP files as a table and serves them to the rest of the program. The
 * table descriptor ties the private parts together: its layouts turn stored records into
 * TGroupeGEP, and its callbacks complete, translate or repair the establishment and contract
 * references. Functions ending in Courant work on the table's work record; those taking a group
 * number reach that record first, then often call the Courant form. InscrireTableGroupeGEP
 * registers the declaration, the old-format reader and the step run when an establishment is
 * deleted, and fills the hooks for establishment transfers.
 */
#include "model/records/WinGroupeGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

// In the old single-stream format the GEP groups follow the GEP divisions.
constexpr int32_t RangAncienGroupesGEP = 430;

using GGep = TGroupeGEP;
// The layouts, the index and the trace name members by these offsets, so they follow when
// TGroupeGEP is rearranged. Only the source offsets in the layouts are written by hand.
constexpr uint16_t MNomGroupe = offsetof(GGep, Nom), MEffectifGroupe = offsetof(GGep, Effectif), MTraiteGroupe = offsetof(GGep, Traite),
                   MANFFGroupe = offsetof(GGep, ANFF), MEtablissementGroupe = offsetof(GGep, Etablissement),
                   MContratGroupe = offsetof(GGep, Contrat);
// Whole field sizes: 17 bytes for the name, of which 16 carry characters, and 5 for ANFF.
constexpr uint16_t LNomGroupe = sizeof(GGep::Nom), LANFFGroupe = sizeof(GGep::ANFF);

// The establishment comes before the name, so the same name may serve in two establishments and
// the groups of one establishment lie together.
constexpr PartieCle CleEtablissementNom[] = {{MEtablissementGroupe, 4, ComparerCardinaux},
                                             {MNomGroupe, LNomGroupe, ComparerChainesCourtes}};
constexpr Index IndexGroupeGEP[] = {{true, CleEtablissementNom}};

// Shared by the two older layouts that hold an establishment; both have it at offset 40.
constexpr Champ ChampEtablissement40{40, 4, MEtablissementGroupe, 4, Conversion::Reference, &TableEtablissement,
                                     RegleReference::Abandonner};
// The part common to the three older layouts. The name starts at 8, so bytes 4 to 7 are not read,
// nor are the gaps before 28 and after 37. Each layout adds only its references after it.
#define CHAMPS_ANCIENS                                                                                                \
    {0, 4, MembreIdent, 4}, {8, 17, MNomGroupe, LNomGroupe, Conversion::Texte}, {28, 4, MEffectifGroupe, 4}, {32, 1, MTraiteGroupe, 1},       \
        {33, 5, MANFFGroupe, LANFFGroupe, Conversion::Texte}
constexpr Champ Champs40[] = {CHAMPS_ANCIENS};
constexpr Champ Champs44Ancien[] = {CHAMPS_ANCIENS, ChampEtablissement40};
constexpr Champ Champs48GroupeGEP[] = {
    CHAMPS_ANCIENS, ChampEtablissement40,
    {44, 4, MContratGroupe, 4, Conversion::Reference, &TableContrat, RegleReference::AbandonnerSiInconnue}};
#undef CHAMPS_ANCIENS
// The name follows Ident directly here, so each later field lies 4 bytes lower than in the 48-byte
// layout: the head count at 24 instead of 28, the contract at 40 instead of 44.
constexpr Champ Champs44GroupeGEP[] = {
    {0, 4, MembreIdent, 4},
    {4, 17, MNomGroupe, LNomGroupe, Conversion::Texte},
    {24, 4, MEffectifGroupe, 4},
    {28, 1, MTraiteGroupe, 1},
    {29, 5, MANFFGroupe, LANFFGroupe, Conversion::Texte},
    {36, 4, MEtablissementGroupe, 4, Conversion::Reference, &TableEtablissement, RegleReference::Abandonner},
    {40, 4, MContratGroupe, 4, Conversion::Reference, &TableContrat, RegleReference::AbandonnerSiInconnue},
};
// The two 44-byte layouts are told apart by the version alone.
constexpr Disposition DispositionsGroupeGEP[] = {
    {40, Champs40, {11, 0, 0, 0}, 1},
    {44, Champs44Ancien, {11, 0, 1, 0}, 4},
    {48, Champs48GroupeGEP, {13, 0, 0, 0}, 1},
    {44, Champs44GroupeGEP},
};
// Old single-stream bases before version 10: no Ident.
constexpr Champ ChampsAncienFlux[] = {
    {4, 17, MNomGroupe, LNomGroupe, Conversion::Texte}, {24, 4, MEffectifGroupe, 4}, {28, 1, MTraiteGroupe, 1},
    {29, 5, MANFFGroupe, LANFFGroupe, Conversion::Texte}};
// Up to ANFF the offsets are those of the current layout, but the record ends at 36 bytes, before
// the two references, which ApresLectureGroupeGEP supplies.
constexpr Disposition DispositionAncienneGroupeGEP{36, ChampsAncienFlux};

// Also applied to the table handle, as in VerifierGroupesGEP, because the handle points at the
// work record.
const GGep& Gr(const void* a) { return *static_cast<const GGep*>(a); }
GGep* GroupeGEPCourant() { return Article<GGep>(TableGroupeGEP); }

// Tells whether the layout just read lacks an establishment.
bool SansEtablissement(const Disposition& lue)
{
    // Layouts are recognised by address. Rows 0 and 1 of DispositionsGroupeGEP must therefore keep
    // their places: a row inserted before them would send the defaults to the wrong records.
    return &lue == &DispositionAncienneGroupeGEP || &lue == &DispositionsGroupeGEP[0];
}

// Row 1 has an establishment but no contract; the layouts without an establishment have no
// contract either.
bool SansContrat(const Disposition& lue) { return SansEtablissement(lue) || &lue == &DispositionsGroupeGEP[1]; }

// Fills only the members the layout could not give, so a reference that was read is kept.
bool ApresLectureGroupeGEP(void* article, const Disposition& lue)
{
    GGep& g = *static_cast<GGep*>(article);
    if (SansEtablissement(lue))
        g.Etablissement = EtablissementParDefaut();
    if (SansContrat(lue))
        g.Contrat = ContratSansCode();
    return true;
}

// The contract placeholder and the principal establishment exist before the older records need them.
void AvantChargementGroupeGEP()
{
    CreerContratsParDefaut();
    CreerEtablissementsParDefaut();
}

// The establishment and the contract through the merge's translations.
bool PreparerFusionGroupeGEP(void* article, const TypeTransfertBases&)
{
    // References are translated in local copies: the record is packed, and its members cannot be
    // bound directly to an ordinary reference.
    GGep& g = *static_cast<GGep*>(article);
    uint32_t etablissement = g.Etablissement;
    if (!TraduireReference(etablissement, TableEtablissement))
        return false;
    g.Etablissement = etablissement;
    // Unlike the establishment, a contract that is 0 or has no translation does not refuse the
    // record; it becomes the placeholder.
    uint32_t contrat = g.Contrat;
    g.Contrat = contrat != 0 && TraduireReference(contrat, TableContrat) ? contrat
                                                                                               : ContratSansCode();
    return true;
}

// The order matters: these entries are fields 3 to 8 of the trace calls, after the number, the
// position and Ident. Numbers and references go through a function because they need converting to
// text.
constexpr ChampTrace TraceGroupeGEP[] = {
    {"Nom = '%s';", MNomGroupe, LNomGroupe},
    {"Effectif = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return std::to_string(Gr(a).Effectif); }},
    {"Traite = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Gr(a).Traite != 0); }},
    {"ANFF = '%s';", MANFFGroupe, LANFFGroupe},
    {"Etablissement = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomEtablissement(Gr(a).Etablissement); }},
    {"Contrat = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return CodeContrat(Gr(a).Contrat); }},
};

// Common path of the field modifiers. Each passes its own variant, 0x00 to 0x08 in steps of two,
// so that the change is identified by field.
bool ChangerGroupeGEP(uint8_t variante, const std::function<void(GGep&)>& changer)
{
    return ModifierCourant(TableGroupeGEP, variante, [&](void* a) { changer(*static_cast<GGep*>(a)); });
}

// The callback takes no argument because it works on the current record, which is the given group
// while it runs.
template <class F>
bool SurGroupe(uint32_t groupe, F changer)
{
    return AvecArticle(TableGroupeGEP, groupe, changer);
}

// ---- Check ----

struct TestGroupe {
    // Asked before the repair and again after it, so it must only look at the record.
    bool (*valide)(const GGep&);
    const char* message;
    // Repairs the current record, hence no parameter.
    void (*reparer)();
};

// The contract is tested before the establishment. A record wrong in both has only its contract
// treated in one pass.
const TestGroupe TestsGroupe[] = {
    {[](const GGep& g) { return ContratExiste(g.Contrat); }, "NumeroContrat incorrect pour le groupe GEP ",
     [] {
         // Without this creation, a base lacking the placeholder would have 0 written as the
         // repaired contract.
         if (ContratSansCode() == 0)
             CreerContratsParDefaut();
         GGep* g = GroupeGEPCourant();
         g->Contrat = ContratSansCode();
         // This write does not pass through ChangerGroupeGEP, so the base is marked here, and only
         // when the write succeeded.
         if (XiModifier(g))
             MarkCurrentBaseModified();
     }},
    {[](const GGep& g) { return EtablissementExiste(g.Etablissement); },
     "NumeroEtablissement incorrect pour le groupe GEP ",
     [] { ModifierEtablissementGroupeGEPCourant(EtablissementParDefaut()); }},
};

// Answers false as soon as one fault was found, even if it was repaired; a table without a handle
// counts as correct.
bool VerifierGroupesGEP(bool reparer, bool signaler)
{
    void* h = Handle(TableGroupeGEP);
    if (!h)
        return true;
    bool resultat = true;
    // The reads below move the table's position, and the guard puts it back for the caller.
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableGroupeGEP, 0)) {
        for (const TestGroupe& t : TestsGroupe) {
            // Read again for each test; a record that can no longer be read ends its own tests
            // without counting as a fault.
            if (!XiLireArticle(h, n))
                break;
            if (t.valide(Gr(h)))
                continue;
            // A repaired fault is still a fault, and it ends the record's tests.
            resultat = false;
            VerifierAvecReparation(
                reparer, signaler, t.message, "Correction impossible pour le groupe GEP ", [&] { return t.valide(Gr(h)); }, t.reparer,
                [] { return TracerCourant(TableGroupeGEP, 1); }, [] { SupprimerCourant(TableGroupeGEP, false); });
            break;
        }
    }
    return resultat;
}

// The groups of an establishment deleted go to the one that replaces it; one whose name is taken
// there goes, as it would in a transfer of establishments.
void RetirerEtablissementGroupeGEP(uint32_t etablissement)
{
    // With no replacement the groups are left as they are.
    const uint32_t remplacant = EtablissementDeRemplacement(etablissement);
    if (remplacant == 0)
        return;
    // A move answers false when the name is already used in the replacement, and the group is then
    // deleted without forcing.
    for (uint32_t n : NumerosDansIndex(TableGroupeGEP, 0))
        if (EtablissementGroupeGEP(n) == etablissement && !ModifierEtablissementGroupeGEP(n, remplacant))
            SupprimerGroupeGEP(n, false);
}

void InstallerTransfertGroupeGEP()
{
    VOK_UNITE_INSCRITE();
    // The transfer of establishments reaches the groups only through these four hooks: list them,
    // read their establishment, move them, or delete them when the move fails.
    TTableRattachee& t = CrochetsDuTransfert().GroupesGEP;
    t.Enregistrements = [] { return NumerosDansIndex(TableGroupeGEP, 1); };
    t.Etablissement = EtablissementGroupeGEP;
    t.Rattacher = ModifierEtablissementGroupeGEP;
    t.Supprimer = [](uint32_t n) { return SupprimerGroupeGEP(n, false); };
}

} // namespace

// The version given with avantLecture is that of the last layout without a contract, so the
// defaults are prepared for the records that ApresLectureGroupeGEP will complete.
const Table TableGroupeGEP{
    .nom = "GROUPEGEP",
    .module = 0x45,
    .tailleArticle = sizeof(GGep),
    .index = IndexGroupeGEP,
    .dispositions = DispositionsGroupeGEP,
    // Merges take the destination's group of the same establishment and name.
    .membreCle = MEtablissementGroupe,
    .largeurCle = 4,
    .libelle = "GroupeGEP",
    .trace = TraceGroupeGEP,
    .champsIdentifiants = 1,
    .preparerFusion = PreparerFusionGroupeGEP,
    .apresLecture = ApresLectureGroupeGEP,
    .etat = EtatDe<GGep>,
    .verifier = VerifierGroupesGEP,
    .avantLecture = {AvantChargementGroupeGEP, {11, 0, 1, 0}, 4},
};

void DeclarerTableGroupeGEP(TNetBase& base)
{
    Declarer(TableGroupeGEP, base);
}

void InscrireTableGroupeGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableGroupeGEP.nom, DeclarerTableGroupeGEP);
    InscrireLecteurAncien(RangAncienGroupesGEP, TableGroupeGEP, LireGroupesGEPBaseAncienne);
    InscrireEtapeSuppression(TableEtablissement, RangSuppressionEtablissement::GroupesGEP, RetirerEtablissementGroupeGEP);
    InstallerTransfertGroupeGEP();
}

bool ChercherGroupeGEPDIdent(uint32_t ident) { return ChercherIdent(TableGroupeGEP, ident); }

bool ChercherGroupeGEP(uint32_t etablissement, std::string_view nom)
{
    GGep* g = GroupeGEPCourant();
    if (!g)
        return false;
    // The seek key is built in the work record itself, so whatever the caller had prepared there
    // is lost.
    std::memset(g, 0, sizeof *g);
    g->Etablissement = etablissement;
    return ChercherTexte(TableGroupeGEP, 3, MNomGroupe, LNomGroupe, nom);
}

uint32_t IdentGroupeGEP(uint32_t groupe) { return IdentDe(TableGroupeGEP, groupe); }
uint32_t GroupeGEPDIdent(uint32_t ident) { return NumeroDIdent(TableGroupeGEP, ident); }
bool GroupeGEPExiste(uint32_t groupe) { return Existe(TableGroupeGEP, groupe); }
bool ExisteGroupeGEPDIdent(uint32_t ident) { return ExisteIdent(TableGroupeGEP, ident); }
// Groups have no placeholder record, unlike contracts, so the answer is 0.
uint32_t GroupeGEPSansNom() { return 0; }
uint32_t NombreDeGroupesGEP() { return Nombre(TableGroupeGEP); }

// Answers 0 when the group cannot be read, which RetirerEtablissementGroupeGEP never confuses with
// a real establishment being removed.
uint32_t EtablissementGroupeGEP(uint32_t groupe)
{
    return SurArticle(TableGroupeGEP, groupe, uint32_t(0), [](void* a) { return Gr(a).Etablissement; });
}

bool ParcourirGroupesGEP(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableGroupeGEP, index, routine);
}

bool ParcourirGroupesGEPDeEtablissement(uint32_t etablissement, const std::function<bool()>& routine)
{
    // A group of another establishment answers false and the walk goes on; the routine is called
    // for matching groups only, and its true stops the walk.
    return Parcourir(TableGroupeGEP, 3, [&] { return GroupeGEPCourant()->Etablissement == etablissement && routine(); });
}

uint32_t NombreGroupesGEPDeEtablissement(uint32_t etablissement)
{
    uint32_t nombre = 0;
    ParcourirGroupesGEPDeEtablissement(etablissement, [&] {
        ++nombre;
        // Answering false keeps the walk going, so the count is complete.
        return false;
    });
    return nombre;
}

bool PourChaqueGroupeGEPDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableGroupeGEP, liste, routine);
}

std::string NomGroupeGEPCourant() { return TexteCourant(TableGroupeGEP, MNomGroupe, LNomGroupe); }
std::string NomGroupeGEP(uint32_t groupe) { return Texte(TableGroupeGEP, groupe, MNomGroupe, LNomGroupe); }

std::string TexteTraiteGroupeGEPCourant()
{
    const GGep* g = GroupeGEPCourant();
    // With no work record the text is the one for false, not an empty string.
    return TexteVraiFaux(g && g->Traite != 0);
}

std::string ANFFGroupeGEPCourant() { return TexteCourant(TableGroupeGEP, MANFFGroupe, LANFFGroupe); }

std::string NomEtablissementDeGroupeGEPCourant()
{
    const GGep* g = GroupeGEPCourant();
    return g ? NomEtablissement(g->Etablissement) : std::string();
}

std::string CodeContratDeGroupeGEPCourant()
{
    const GGep* g = GroupeGEPCourant();
    return g ? CodeContrat(g->Contrat) : std::string();
}

void InitialiserGroupeGEPCourant()
{
    GGep* g = GroupeGEPCourant();
    if (!g)
        return;
    // The clearing comes first, since it would wipe the two defaults set after it.
    InitialiserCourant(TableGroupeGEP);
    g->Etablissement = EtablissementParDefaut();
    g->Contrat = ContratSansCode();
}

bool AjouterGroupeGEPCourant() { return AjouterCourant(TableGroupeGEP); }

bool CreerGroupeGEP(uint32_t etablissement, std::string_view nom)
{
    // Checked before Creer, so a refused creation starts nothing.
    if (!EtablissementExiste(etablissement))
        return false;
    const uint32_t contrat = ContratSansCode();
    return Creer(TableGroupeGEP, [&](void* a) {
        GGep& g = *static_cast<GGep*>(a);
        g.Etablissement = etablissement;
        g.Contrat = contrat;
        PoserTexte(&g, MNomGroupe, LNomGroupe, nom);
    });
}

bool SupprimerGroupeGEPCourant(bool forcer) { return SupprimerCourant(TableGroupeGEP, forcer); }
bool SupprimerGroupeGEP(uint32_t groupe, bool forcer) { return Supprimer(TableGroupeGEP, groupe, forcer); }

bool SupprimerGroupesGEPDuTableau(TListeCardinaux& liste)
{
    // An empty list succeeds without opening a treatment.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableGroupeGEP, 3, 1));
    return PourChaqueGroupeGEPDuTableau(liste, [] { return SupprimerGroupeGEPCourant(false); });
}

bool ModifierNomGroupeGEPCourant(std::string_view nom)
{
    return ChangerGroupeGEP(0x00, [&](GGep& g) { PoserTexte(&g, MNomGroupe, LNomGroupe, nom); });
}

bool ModifierNomGroupeGEP(uint32_t groupe, std::string_view nom)
{
    return SurGroupe(groupe, [&] { return ModifierNomGroupeGEPCourant(nom); });
}

bool ModifierEffectifGroupeGEPCourant(int32_t effectif)
{
    return ChangerGroupeGEP(0x02, [&](GGep& g) { g.Effectif = effectif; });
}

bool ModifierTraiteGroupeGEPCourant(bool traite)
{
    // Stored as exactly 1 or 0, while readers accept any non-zero value as true.
    return ChangerGroupeGEP(0x04, [&](GGep& g) { g.Traite = traite ? 1 : 0; });
}

bool ModifierTraiteGroupeGEP(uint32_t groupe, bool traite)
{
    return SurGroupe(groupe, [&] { return ModifierTraiteGroupeGEPCourant(traite); });
}

bool ModifierANFFGroupeGEPCourant(std::string_view anff)
{
    return ChangerGroupeGEP(0x06, [&](GGep& g) { PoserTexte(&g, MANFFGroupe, LANFFGroupe, anff); });
}

bool ModifierEtablissementGroupeGEPCourant(uint32_t etablissement)
{
    // The move by group number also passes through this test, so neither form can store an unknown
    // establishment.
    if (!EtablissementExiste(etablissement))
        return false;
    return ChangerGroupeGEP(0x08, [&](GGep& g) { g.Etablissement = etablissement; });
}

bool ModifierEtablissementGroupeGEP(uint32_t groupe, uint32_t etablissement)
{
    return SurGroupe(groupe, [&] { return ModifierEtablissementGroupeGEPCourant(etablissement); });
}

std::string TracerGroupeGEPCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableGroupeGEP, champs, suffixe, false, false, indentation);
}

std::string TracerGroupeGEP(uint32_t groupe, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableGroupeGEP, groupe, champs, suffixe, false, false, indentation);
}

void LireGroupesGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The 36-byte layout is handed over apart, because it is not among the table's own layouts.
    LireBlocParVersion(TableGroupeGEP, flux, nombre, ajouter, DispositionAncienneGroupeGEP);
}
