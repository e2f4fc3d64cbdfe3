/*
 * Keeps the DIVISIONGEP table: its file layouts by version, its load, write and merge hooks, its
 * check with repairs, its deletion steps, and the lookups, walks and edits built on the generic
 * table functions. Most calls work on one shared work record, so a search or a read replaces what
 * it held. What this code needs from GEP teachers, groups and parent links comes through the hooks
 * of CrochetsDesDivisionsGEP, and several of them are tested before use because they may be unset.
 * InscrireTableDivisionGEP connects all this to loading, deletion, establishment transfer and
 * conversion, and has to run before those do.
 */
#include "model/records/WinDivisionGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "datafile/Conversion.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <tuple>

using namespace cadre;

namespace {

// In the old single-stream format the GEP divisions follow the subjects and the forecast tables.
constexpr int32_t RangAncienDivisionsGEP = 420;
// The teachers' table is named by text in the translations of references, since its Table object
// is not used here, unlike those of the contracts and establishments.
constexpr const char* NomTableProfesseursGEP = "PROFESSEURGEP";

using DGep = TDivisionGEP;
constexpr uint16_t MNom = offsetof(DGep, Nom), MEffectif = offsetof(DGep, Effectif), MPartie = offsetof(DGep, Partie),
                   MProf = offsetof(DGep, ProfPrincipal), MTraite = offsetof(DGep, Traite), MANFF = offsetof(DGep, ANFF),
                   MEtablissement = offsetof(DGep, Etablissement), MContrat = offsetof(DGep, Contrat);
constexpr uint16_t LNom = sizeof(DGep::Nom), LANFF = sizeof(DGep::ANFF);

// This order serves ChercherDivisionGEP, which fills all three parts. Whole divisions (Partie 0)
// come before parts (Partie 1) within an establishment, and names are compared without regard to
// case.
constexpr PartieCle CleEtablissementPartieNom[] = {
    {MEtablissement, 4, ComparerCardinaux}, {MPartie, 1, ComparerOctet}, {MNom, LNom, ComparerChainesCourtes}};
constexpr PartieCle ClePartieNom[] = {{MPartie, 1, ComparerOctet}, {MNom, LNom, ComparerChainesCourtes}};
// The first index is unique and is key 3 in the searches below; the second is key 4 and accepts
// duplicates, because two establishments may each have a whole division "3A".
constexpr Index IndexDivisionGEP[] = {{true, CleEtablissementPartieNom}, {false, ClePartieNom}};

// The main teacher is stored as its Ident and kept as its record number by ApresLecture and
// ApresEcriture, through the GEP teachers' hooks.
#define CHAMPS_DIVISION                                                                                               \
    {0, 4, MembreIdent, 4}, {4, 17, MNom, LNom, Conversion::Texte}, {24, 4, MEffectif, 4}, {28, 1, MPartie, 1},       \
        {32, 4, MProf, 4}, {36, 1, MTraite, 1}, {37, 5, MANFF, LANFF, Conversion::Texte}
constexpr Champ ChampsDivision44[] = {CHAMPS_DIVISION};
// The establishment is stored as a reference to another table, so the layout converts it by
// itself; the main teacher is a plain number here and needs the hooks.
constexpr Champ Champs48[] = {
    CHAMPS_DIVISION, {44, 4, MEtablissement, 4, Conversion::Reference, &TableEtablissement, RegleReference::Abandonner}};
constexpr Champ Champs52[] = {
    CHAMPS_DIVISION,
    {44, 4, MEtablissement, 4, Conversion::Reference, &TableEtablissement, RegleReference::Abandonner},
    {48, 4, MContrat, 4, Conversion::Reference, &TableContrat, RegleReference::AbandonnerSiInconnue}};
#undef CHAMPS_DIVISION
// Each later layout adds one reference of 4 bytes: 44 + 4 = 48 with the establishment, 48 + 4 = 52
// with the contract. ApresLectureDivisionGEP tests these sizes to know which members were not
// read, so a new layout must be reflected there.
constexpr Disposition DispositionsDivisionGEP[] = {
    {44, ChampsDivision44, {11, 0, 0, 0}, 1},
    {48, Champs48, {11, 0, 1, 0}, 3},
    {52, Champs52},
};
// Old single-stream bases before version 10: no Ident, the main teacher as its rank in the stream.
constexpr Champ ChampsAncien[] = {
    {0, 17, MNom, LNom, Conversion::Texte}, {20, 4, MEffectif, 4}, {24, 1, MPartie, 1},
    {28, 4, MProf, 4},                      {32, 1, MTraite, 1},   {33, 5, MANFF, LANFF, Conversion::Texte}};
// Without the Ident the fields sit 4 bytes earlier than in the later layouts: Effectif at 20
// instead of 24, the main teacher at 28 instead of 32.
constexpr Disposition DispositionAncienne{40, ChampsAncien};

const DGep& Dv(const void* a) { return *static_cast<const DGep*>(a); }
DGep* DivisionGEPCourante() { return Article<DGep>(TableDivisionGEP); }

const CrochetsDivisionsGEP& CDivisionGEP() { return CrochetsDesDivisionsGEP(); }

uint32_t ProfesseurGEPDIdent(uint32_t ident)
{
    return ParCrochet(CDivisionGEP().ProfesseurGEPDIdent, ident);
}
uint32_t IdentProfesseurGEP(uint32_t professeur)
{
    return ParCrochet(CDivisionGEP().IdentProfesseurGEP, professeur);
}
// A teacher exists when the hook gives it an Ident other than 0. The check, the link declaration
// and the teacher setter all rely on this one test.
bool ProfesseurGEPExiste(uint32_t professeur) { return IdentProfesseurGEP(professeur) != 0; }

bool ApresLectureDivisionGEP(void* article, const Disposition& lue)
{
    DGep& d = *static_cast<DGep*>(article);
    // Members absent from the layout read get their defaults here. A record of 44 bytes, or an old
    // one of 40, passes both tests and gets establishment and contract; one of 48 gets the
    // contract only; one of 52 neither.
    if (lue.taille < 48)
        d.Etablissement = EtablissementParDefaut();
    if (lue.taille < 52)
        d.Contrat = ContratSansCode();
    // The layout is recognised by its address, so the reader must pass DispositionAncienne itself
    // and not a copy.
    if (&lue == &DispositionAncienne) {
        // A rank in the older base's teacher table; 0 when it cannot be translated.
        uint32_t prof = d.ProfPrincipal;
        // TraduireReference changes prof in place, and the && makes the translation happen before
        // prof is taken as the result.
        d.ProfPrincipal = prof != 0 && TraduireReference(prof, NomTableProfesseursGEP) ? prof : 0;
        return true;
    }
    if (d.ProfPrincipal == 0)
        return true;
    // From here the member holds a record number and no longer an Ident. An Ident that matches no
    // teacher makes the hook return false, whereas the old format above falls back to 0 and keeps
    // the division.
    d.ProfPrincipal = ProfesseurGEPDIdent(d.ProfPrincipal);
    return d.ProfPrincipal != 0;
}

void ApresEcritureDivisionGEP(const void* article, uint8_t* fichier)
{
    const uint32_t ident = IdentProfesseurGEP(Dv(article).ProfPrincipal);
    // 32 is the main teacher's offset in the layouts of 44, 48 and 52 bytes. The layout has
    // already copied the record number there, which means nothing outside this base; the Ident
    // takes its place. Moving the field in CHAMPS_DIVISION means changing this offset too.
    octets::PutU32(fichier + 32, ident);
}

// Before 11.0.1.0 divisions were read without a contract, and before 11 without an establishment:
// the placeholder and the principal establishment must exist before they are given.
void AvantChargement()
{
    CreerContratsParDefaut();
    CreerEtablissementsParDefaut();
}

// References through the merge's translations; the contract too, so that a division never keeps a
// record number of the other base.
bool PreparerFusionDivisionGEP(void* article, const TypeTransfertBases& transfert)
{
    DGep& d = *static_cast<DGep*>(article);
    uint32_t etablissement = d.Etablissement;
    // The establishment leads the unique key, so a division whose establishment has no translation
    // cannot be placed and is refused. The teacher and the contract are outside the key and can
    // fall back to none.
    if (!TraduireReference(etablissement, TableEtablissement))
        return false;
    d.Etablissement = etablissement;
    if (d.ProfPrincipal != 0) {
        uint32_t prof = d.ProfPrincipal;
        // The translation is done on a copy, and the member is written only on success. On
        // failure, phase 3 refuses the division; the other phases keep it without a main teacher.
        if (TraduireReference(prof, NomTableProfesseursGEP))
            d.ProfPrincipal = prof;
        else if (transfert.PhaseDemandee == 3)
            return false;
        else
            d.ProfPrincipal = 0;
    }
    uint32_t contrat = d.Contrat;
    d.Contrat = contrat != 0 && TraduireReference(contrat, TableContrat) ? contrat
                                                                                               : ContratSansCode();
    return true;
}

constexpr ChampTrace TraceDivisionGEP[] = {
    {"Nom = '%s';", MNom, LNom},
    {"Effectif = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return std::to_string(Dv(a).Effectif); }},
    {"Partie = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Dv(a).Partie != 0); }},
    {"NumeroProfPrincipal = %d;", MProf, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentProfesseurGEP(n); },
     [](uint32_t n, int32_t indentation) {
         // The nested trace is limited to fields 5 and 6 of the teacher, and is empty when the
         // hook is not set.
         return CDivisionGEP().TracerProfesseurGEP ? CDivisionGEP().TracerProfesseurGEP(n, (1u << 5) | (1u << 6), indentation)
                                        : std::string();
     }},
    {"Traite = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Dv(a).Traite != 0); }},
    {"ANFF = '%s';", MANFF, LANFF},
    {"Etablissement = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return NomEtablissement(Dv(a).Etablissement); }},
    {"Contrat = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return CodeContrat(Dv(a).Contrat); }},
};

// The common path of the setters on the current division. The variante tells the edits apart, and
// no two setters here pass the same value. The result is that of ModifierCourant, so a false must
// be handled: a change of name or establishment can run into the unique index.
bool ChangerDivisionGEP(uint8_t variante, const std::function<void(DGep&)>& changer)
{
    return ModifierCourant(TableDivisionGEP, variante, [&](void* a) { changer(*static_cast<DGep*>(a)); });
}

// Runs changer with the given division as the current one, which lets the setters by number reuse
// those written for the work record.
template <class F>
bool SurDivision(uint32_t division, F changer)
{
    return AvecArticle(TableDivisionGEP, division, changer);
}

// ---- Check ----

struct TestDivision {
    // Called both to find the fault and, after a repair, to see whether it is gone; it must
    // therefore judge only from the record given and the tables, with no state of its own.
    bool (*valide)(const DGep&);
    const char* message;
    void (*reparer)();
    const char* impossible;
};

// The order is the order of testing. The part test has an empty repair, as no parent can be
// deduced from the division alone; the other three repairs put a default in place of the bad
// reference.
const TestDivision TestsDivision[] = {
    {[](const DGep& d) { return d.ProfPrincipal == 0 || ProfesseurGEPExiste(d.ProfPrincipal); },
     "NumeroProfPrincipal incorrect pour la divisionGEP ", [] { ModifierProfPrincipalDivisionGEPCourante(0); },
     "Correction impossible pour la divisionGEP "},
    // Without the link table nothing tells a part from an orphan.
    {[](const DGep& d) {
         return d.Partie == 0 || !CDivisionGEP().RattacheeADivisionParente ||
                CDivisionGEP().RattacheeADivisionParente(XiNumeroCourant(DivisionGEPCourante()));
     },
     "Partie de DivisionGEP sans divisionGEP ", [] {}, "Correction impossible pour la partie de divisionGEP "},
    {[](const DGep& d) { return EtablissementExiste(d.Etablissement); },
     "NumeroEtablissement incorrect pour la division GEP ",
     [] { ModifierEtablissementDivisionGEPCourante(EtablissementParDefaut()); },
     "Correction impossible pour a division GEP "},
    {[](const DGep& d) { return ContratExiste(d.Contrat); }, "NumeroContrat incorrect pour la division GEP ",
     [] {
         // The setter refuses a contract that does not exist, so the placeholder has to be created
         // before it can be assigned.
         if (ContratSansCode() == 0)
             CreerContratsParDefaut();
         ModifierContratDivisionGEPCourante(ContratSansCode());
     },
     "Correction impossible pour a division GEP "},
};

// True means that no fault was found, including when there is no work record to check. A division
// with both an unknown teacher and an unknown contract has only the teacher handled in one call;
// the contract comes up at the next one, once the teacher is repaired.
bool VerifierDivisionsGEP(bool reparer, bool signaler)
{
    void* h = Handle(TableDivisionGEP);
    if (!h)
        return true;
    bool resultat = true;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableDivisionGEP, 0)) {
        for (const TestDivision& t : TestsDivision) {
            // The record is read again before each test, so that every test looks at division n
            // even if the one before moved the work record. A failed read moves on to the next
            // division without counting as a fault.
            if (!XiLireArticle(h, n))
                break;
            if (t.valide(Dv(h)))
                continue;
            // A repaired fault is still a fault, and it ends the record's tests.
            resultat = false;
            // Receives the test to run again, the repair, a trace that names the division, and an
            // unforced deletion. They all act on the work record, which must still be on division
            // n at this point.
            VerifierAvecReparation(
                reparer, signaler, t.message, t.impossible, [&] { return t.valide(Dv(h)); }, t.reparer,
                [] { return TracerCourant(TableDivisionGEP, 1); }, [] { SupprimerCourant(TableDivisionGEP, false); });
            break;
        }
    }
    return resultat;
}

// ---- Deletion steps ----

// A whole division takes its part divisions with it.
void SupprimerParties(uint32_t division)
{
    // Also ends the recursion: deleting a part below comes back to this step, which returns at
    // once because a part has no parts of its own.
    if (!CDivisionGEP().PartiesDeDivision || PartieDivisionGEP(division))
        return;
    for (uint32_t partie : CDivisionGEP().PartiesDeDivision(division))
        if (partie != division)
            SupprimerDivisionGEP(partie, false);
}

// The divisions of an establishment deleted go to the one that replaces it; one that cannot (its
// name is taken there) goes, as it would in a transfer of establishments.
void RetirerEtablissement(uint32_t etablissement)
{
    // Without a replacement the divisions are left as they are.
    const uint32_t remplacant = EtablissementDeRemplacement(etablissement);
    if (remplacant == 0)
        return;
    // Example: establishment 5 is replaced by 2 and both have a whole division "3A". Moving the
    // one of 5 would give two equal keys, so the change fails and that division is deleted; a "3B"
    // known only to 5 is moved.
    for (uint32_t n : NumerosDansIndex(TableDivisionGEP, 0))
        if (EtablissementDivisionGEP(n) == etablissement && !ModifierEtablissementDivisionGEP(n, remplacant))
            SupprimerDivisionGEP(n, false);
}

void InstallerTransfert()
{
    VOK_UNITE_INSCRITE();
    TTableRattachee& t = CrochetsDuTransfert().DivisionsGEP;
    t.Enregistrements = [] { return NumerosDansIndex(TableDivisionGEP, 1); };
    t.Etablissement = EtablissementDivisionGEP;
    t.Rattacher = ModifierEtablissementDivisionGEP;
    t.Supprimer = [](uint32_t n) { return SupprimerDivisionGEP(n, false); };
}

// Frees the list when the scope ends, by whatever way it is left.
struct ListeTemporaire {
    TListeCardinaux Liste{};
    ~ListeTemporaire() { LibererListeCardinaux(Liste); }
};

// The name without its trailing blanks.
std::string SansBlancsFinaux(std::string nom)
{
    // Only blanks at the end are removed. A name made of blanks becomes empty.
    while (!nom.empty() && nom.back() == ' ')
        nom.pop_back();
    return nom;
}

// The main teacher is a GEP teacher, whose table the exchange unit keeps.
constexpr Lien LiensDivision[] = {{.nom = "ProfPrincipal", .membre = MProf, .existe = ProfesseurGEPExiste}};

} // namespace

// The load hooks run in a fixed relation: AvantChargement creates the default records first, then
// ApresLectureDivisionGEP hands out their numbers to each division read from an older layout.
const Table TableDivisionGEP{
    .nom = "DIVISIONGEP",
    .module = 0x4D,
    .tailleArticle = sizeof(DGep),
    .index = IndexDivisionGEP,
    .dispositions = DispositionsDivisionGEP,
    // Merges take the destination's division of the same establishment, part flag and name.
    .membreCle = MEtablissement,
    .largeurCle = 4,
    .libelle = "DivisionGEP",
    .trace = TraceDivisionGEP,
    .champsIdentifiants = 1,
    .liens = LiensDivision,
    .preparerFusion = PreparerFusionDivisionGEP,
    .apresLecture = ApresLectureDivisionGEP,
    .apresEcriture = ApresEcritureDivisionGEP,
    .etat = EtatDe<DGep>,
    .verifier = VerifierDivisionsGEP,
    .avantLecture = {AvantChargement, {11, 0, 1, 0}, 4},
};

CrochetsDivisionsGEP& CrochetsDesDivisionsGEP()
{
    // Being local, the object is built at the first call, so another unit can set its hooks during
    // start-up whatever the order in which units are initialised.
    static CrochetsDivisionsGEP crochets;
    return crochets;
}

void DeclarerTableDivisionGEP(TNetBase& base)
{
    Declarer(TableDivisionGEP, base);
}

void InscrireTableDivisionGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableDivisionGEP.nom, DeclarerTableDivisionGEP);
    InscrireLecteurAncien(RangAncienDivisionsGEP, TableDivisionGEP, LireDivisionsGEPBaseAncienne);
    // The parts are removed through a step on this table, while the next step hangs on the
    // establishments' table: deleting an establishment is what triggers it.
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::Parente, SupprimerParties);
    InscrireEtapeSuppression(TableEtablissement, RangSuppressionEtablissement::DivisionsGEP, RetirerEtablissement);
    InstallerTransfert();
    InscrireEtapeConversion(EtapeConversion::DivisionsGEPHomonymes,
                            [](const TContexteConversion&) { FusionnerDivisionsGEPHomonymes(); });
}

// ---- Lookups ----

bool ChercherDivisionGEPDIdent(uint32_t ident) { return ChercherIdent(TableDivisionGEP, ident); }

bool ChercherDivisionGEP(uint32_t etablissement, bool partie, std::string_view nom)
{
    DGep* d = DivisionGEPCourante();
    if (!d)
        return false;
    // The work record is wiped, so any edit in progress there is lost. Establishment and part flag
    // must be set after the wipe and before the search, because they are the leading parts of key
    // 3; the name is supplied by ChercherTexte.
    std::memset(d, 0, sizeof *d);
    d->Etablissement = etablissement;
    d->Partie = partie ? 1 : 0;
    return ChercherTexte(TableDivisionGEP, 3, MNom, LNom, nom);
}

bool ChercherDivisionGEPParNom(bool partie, std::string_view nom)
{
    DGep* d = DivisionGEPCourante();
    if (!d)
        return false;
    std::memset(d, 0, sizeof *d);
    d->Partie = partie ? 1 : 0;
    PoserTexte(d, MNom, LNom, nom);
    uint8_t cle[LNom];
    // The search overwrites the work record, so the name is kept twice beforehand: as stored bytes
    // for the comparison that ignores case, and as text for the exact one. Both are taken after
    // PoserTexte and thus have the stored form, already cut to capacity.
    std::memcpy(cle, d->Nom, LNom);
    const std::string exact(OctetsTexte(d, MNom, LNom));
    XiChercher(d, 4);
    // The index ignores case: the names it takes as equal are looked at in turn for the exact one.
    for (bool ok = XiResultat == 1; ok; ok = XiSuivant(d, 4)) {
        // Leaving the run of equal keys ends the search. With "3a" in one establishment and "3A"
        // in another, a search for "3A" that lands on "3a" goes on to the next; with "3a" alone it
        // ends here with false.
        if ((d->Partie != 0) != partie || ComparerChainesCourtes(d->Nom, cle, LNom) != 0)
            return false;
        if (OctetsTexte(d, MNom, LNom) == exact)
            return true;
    }
    return false;
}

uint32_t DivisionGEPDeNom(std::string_view nom, bool partie)
{
    DGep* d = DivisionGEPCourante();
    if (!d)
        return 0;
    XiPositionGuard garde(d);
    // The number is read before garde is destroyed, while the work record is still on the division
    // found. On failure the result is 0.
    return ChercherDivisionGEPParNom(partie, nom) ? XiNumeroCourant(d) : 0;
}

uint32_t IdentDivisionGEPDeNom(std::string_view nom, bool partie)
{
    return IdentDivisionGEP(DivisionGEPDeNom(nom, partie));
}

uint32_t IdentDivisionGEP(uint32_t division) { return IdentDe(TableDivisionGEP, division); }
uint32_t DivisionGEPDIdent(uint32_t ident) { return NumeroDIdent(TableDivisionGEP, ident); }
bool DivisionGEPExiste(uint32_t division) { return Existe(TableDivisionGEP, division); }
bool ExisteDivisionGEPDIdent(uint32_t ident) { return ExisteIdent(TableDivisionGEP, ident); }
// Divisions have no placeholder record, unlike contracts; 0 itself stands for none.
uint32_t DivisionGEPSansNom() { return 0; }

bool PartieDivisionGEP(uint32_t division)
{
    return SurArticle(TableDivisionGEP, division, false, [](void* a) { return Dv(a).Partie != 0; });
}

int32_t EffectifDivisionGEP(uint32_t division)
{
    return SurArticle(TableDivisionGEP, division, int32_t(0), [](void* a) { return Dv(a).Effectif; });
}

uint32_t EtablissementDivisionGEP(uint32_t division)
{
    return SurArticle(TableDivisionGEP, division, uint32_t(0), [](void* a) { return Dv(a).Etablissement; });
}

uint32_t NombreDeDivisionsGEP() { return Nombre(TableDivisionGEP); }

bool ListerDivisionsGEPDuGroupeGEP(uint32_t groupeGEP, TListeCardinaux& liste)
{
    // Parts are replaced by their parent, and one without a known parent is dropped. If the group
    // holds division 4 and parts 9 and 10 of division 4, the list receives 4 once. The list is not
    // emptied first, so numbers already in it count in the result.
    if (CDivisionGEP().DivisionsDuGroupeGEP)
        for (uint32_t division : CDivisionGEP().DivisionsDuGroupeGEP(groupeGEP)) {
            if (PartieDivisionGEP(division))
                division = CDivisionGEP().DivisionParente ? CDivisionGEP().DivisionParente(division) : 0;
            if (division != 0)
                AjouterDansListeTrieeSansDoublon(division, liste);
        }
    return liste.Nombre != 0;
}

// ---- Walks ----

bool ParcourirDivisionsGEPEntieres(const std::function<bool()>& routine)
{
    void* h = Handle(TableDivisionGEP);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableDivisionGEP, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        if (Dv(h).Partie != 0)
            return false;
        // A routine that returns true stops the walk, and that true becomes the result; false asks
        // for the next division.
        if (routine())
            return true;
    }
    return false;
}

bool ParcourirDivisionsGEPDeProfesseurGEP(uint32_t professeur, const std::function<bool()>& routine)
{
    // No index leads with the teacher, so the walk goes by record number and filters. The routine
    // is called only for matching divisions.
    return Parcourir(TableDivisionGEP, 0, [&] { return DivisionGEPCourante()->ProfPrincipal == professeur && routine(); });
}

bool ParcourirDivisionsGEPDeProfesseurGEPCourant(const std::function<bool()>& routine)
{
    const uint32_t professeur = CDivisionGEP().ProfesseurGEPCourant ? CDivisionGEP().ProfesseurGEPCourant() : 0;
    // A professeur of 0 must not reach the walk: it would match all the divisions without a main
    // teacher.
    return professeur != 0 && ParcourirDivisionsGEPDeProfesseurGEP(professeur, routine);
}

bool ParcourirDivisionsGEPDeEtablissement(uint32_t etablissement, const std::function<bool()>& routine)
{
    // Key 3 presents the matching divisions whole ones first, then parts, each by name. The
    // condition only filters and does not seek the establishment, so the others are passed over.
    return Parcourir(TableDivisionGEP, 3, [&] { return DivisionGEPCourante()->Etablissement == etablissement && routine(); });
}

bool PourChaqueDivisionGEPDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableDivisionGEP, liste, routine);
}

// ---- Texts ----

std::string NomDivisionGEPCourante() { return TexteCourant(TableDivisionGEP, MNom, LNom); }
std::string NomDivisionGEP(uint32_t division) { return Texte(TableDivisionGEP, division, MNom, LNom); }

std::string TexteEffectifDivisionGEPCourante()
{
    const DGep* d = DivisionGEPCourante();
    return d ? std::to_string(d->Effectif) : std::string();
}

std::string TextePartieDivisionGEPCourante()
{
    const DGep* d = DivisionGEPCourante();
    return TexteVraiFaux(d && d->Partie != 0);
}

std::string TexteTraiteDivisionGEPCourante()
{
    const DGep* d = DivisionGEPCourante();
    return TexteVraiFaux(d && d->Traite != 0);
}

std::string NomEtablissementDeDivisionGEPCourante()
{
    const DGep* d = DivisionGEPCourante();
    return d ? NomEtablissement(d->Etablissement) : std::string();
}

std::string CodeContratDeDivisionGEPCourante()
{
    const DGep* d = DivisionGEPCourante();
    return d ? CodeContrat(d->Contrat) : std::string();
}

// ---- Edits ----

void InitialiserDivisionGEPCourante()
{
    DGep* d = DivisionGEPCourante();
    if (!d)
        return;
    InitialiserCourant(TableDivisionGEP);
    // The defaults are set after the reset, which would otherwise wipe them. The contract is 0 if
    // the placeholder has not been created yet.
    d->Etablissement = EtablissementParDefaut();
    d->Contrat = ContratSansCode();
}

bool AjouterDivisionGEPCourante() { return AjouterCourant(TableDivisionGEP); }

void FixerNomDivisionGEPCourante(std::string_view nom)
{
    if (DGep* d = DivisionGEPCourante())
        PoserTexte(d, MNom, LNom, nom);
}

void FixerPartieDivisionGEPCourante(bool partie)
{
    if (DGep* d = DivisionGEPCourante())
        d->Partie = partie ? 1 : 0;
}

bool SupprimerDivisionGEPCourante(bool forcer) { return SupprimerCourant(TableDivisionGEP, forcer); }
bool SupprimerDivisionGEP(uint32_t division, bool forcer) { return Supprimer(TableDivisionGEP, division, forcer); }

bool SupprimerDivisionsGEPDuTableau(TListeCardinaux& liste)
{
    // An empty list is a success and opens no treatment.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableDivisionGEP, 3, 1));
    return PourChaqueDivisionGEPDuTableau(liste, [] { return SupprimerDivisionGEPCourante(false); });
}

bool ModifierNomDivisionGEPCourante(std::string_view nom)
{
    // The name is part of both indexes. The change fails if the establishment already has another
    // division with the same part flag and a name equal but for case.
    return ChangerDivisionGEP(0x00, [&](DGep& d) { PoserTexte(&d, MNom, LNom, nom); });
}

bool ModifierNomDivisionGEP(uint32_t division, std::string_view nom)
{
    return SurDivision(division, [&] { return ModifierNomDivisionGEPCourante(nom); });
}

bool ModifierEffectifDivisionGEPCourante(int32_t effectif)
{
    return ChangerDivisionGEP(0x02, [&](DGep& d) { d.Effectif = effectif; });
}

bool ModifierProfPrincipalDivisionGEPCourante(uint32_t professeur)
{
    // 0 is accepted and removes the main teacher; any other number must be that of an existing
    // teacher.
    if (professeur != 0 && !ProfesseurGEPExiste(professeur))
        return false;
    return ChangerDivisionGEP(0x06, [&](DGep& d) { d.ProfPrincipal = professeur; });
}

bool ModifierTraiteDivisionGEPCourante(bool traite)
{
    return ChangerDivisionGEP(0x08, [&](DGep& d) { d.Traite = traite ? 1 : 0; });
}

bool ModifierANFFDivisionGEPCourante(std::string_view anff)
{
    return ChangerDivisionGEP(0x0A, [&](DGep& d) { PoserTexte(&d, MANFF, LANFF, anff); });
}

bool ModifierEtablissementDivisionGEPCourante(uint32_t etablissement)
{
    // There is no exemption for 0 as there is for the teacher: a division must belong to an
    // existing establishment.
    if (!EtablissementExiste(etablissement))
        return false;
    return ChangerDivisionGEP(0x0C, [&](DGep& d) { d.Etablissement = etablissement; });
}

bool ModifierEtablissementDivisionGEP(uint32_t division, uint32_t etablissement)
{
    return SurDivision(division, [&] { return ModifierEtablissementDivisionGEPCourante(etablissement); });
}

bool ModifierContratDivisionGEPCourante(uint32_t contrat)
{
    // To remove a contract, pass ContratSansCode(), which is a real record and passes this test.
    if (!ContratExiste(contrat))
        return false;
    return ChangerDivisionGEP(0x0E, [&](DGep& d) { d.Contrat = contrat; });
}

// ---- Conversion ----

void InscrireTenantsDivisionGEP(uint32_t bit, int32_t rang,
                                bool (*parcourir)(uint32_t division, const std::function<bool()>& routine),
                                bool (*renommer)(std::string_view nom))
{
    // The probe stops at the first tenant, since one is enough to call the division used. The
    // renaming step below returns false from its routine instead, so that the walk reaches every
    // tenant.
    InscrireSondeUtilisation(TableDivisionGEP, bit,
                             [parcourir](uint32_t division) { return parcourir(division, [] { return true; }); });
    InscrireEtapeRenommage(TableDivisionGEP, rang, [parcourir, renommer](uint32_t division, const std::string& nom) {
        parcourir(division, [&] {
            renommer(nom);
            return false;
        });
    });
}

void FusionnerDivisionsGEPHomonymes()
{
    // Record-number order, so that the first of a name is kept when no class uses any.
    std::map<std::tuple<uint32_t, uint8_t, std::string>, std::vector<uint32_t>> homonymes;
    // Names that differ only by trailing blanks are distinct to the unique index but meant as one
    // here: "3A" and "3A " of the same establishment and part flag fall into one group. Names that
    // differ by case stay apart, since the map compares bytes.
    void* h = Handle(TableDivisionGEP);
    if (!h)
        return;
    {
        // The divisions are gathered first and changed afterwards; the block ends the guard before
        // the deletions begin.
        XiPositionGuard garde(h);
        for (uint32_t n : NumerosDansIndex(TableDivisionGEP, 0))
            if (XiLireArticle(h, n))
                homonymes[{Dv(h).Etablissement, Dv(h).Partie, SansBlancsFinaux(std::string(OctetsTexte(h, MNom, LNom)))}]
                    .push_back(n);
    }
    for (const auto& [cle, divisions] : homonymes) {
        if (divisions.size() < 2)
            continue;
        // The first number is the fallback. With divisions 7 and 12 of one name, 7 is kept, unless
        // only 12 is used by classes or parts of classes; if both are used, 7 comes first and
        // wins.
        uint32_t garde = divisions.front();
        for (uint32_t n : divisions)
            if (UtilisationDe(TableDivisionGEP, n, BitUtilisationDivisionGEP::Classes) ||
                UtilisationDe(TableDivisionGEP, n, BitUtilisationDivisionGEP::PartiesDeClasse)) {
                garde = n;
                break;
            }
        ListeTemporaire autres;
        for (uint32_t n : divisions)
            if (n != garde)
                AjouterDansListeTrieeSansDoublon(n, autres.Liste);
        // The deletion must come before the renaming: while "3A" still exists, changing the kept
        // "3A " to "3A" would meet an equal key and fail.
        SupprimerDivisionsGEPDuTableau(autres.Liste);
        // The map holds the stored Windows-1252 bytes, while the setters take UTF-8. Without the
        // conversion an accented name would be damaged.
        const std::string nom = Windows1252VersUtf8(std::get<2>(cle));
        ModifierNomDivisionGEP(garde, nom);
        // Runs the steps registered by InscrireTenantsDivisionGEP, so that the tenants of the kept
        // division take the trimmed name too.
        RenommerDansDependants(TableDivisionGEP, garde, nom);
    }
}

// ---- Dumps and old streams ----

std::string TracerDivisionGEPCourante(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                      bool idents)
{
    return TracerCourant(TableDivisionGEP, champs, suffixe, recursif, idents, indentation);
}

std::string TracerDivisionGEP(uint32_t division, uint64_t champs, const std::string& suffixe, int32_t indentation,
                              bool recursif, bool idents)
{
    return Tracer(TableDivisionGEP, division, champs, suffixe, recursif, idents, indentation);
}

void LireDivisionsGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The layout is named outright because it is not among those of the table. It reaches
    // ApresLectureDivisionGEP by reference, which is how that hook knows that the teacher is a
    // rank.
    LireBlocParVersion(TableDivisionGEP, flux, nombre, ajouter, DispositionAncienne);
}
