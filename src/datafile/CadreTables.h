#pragma once

// The common frame of record tables. A table unit is one constant description (name, module,
// record, indexes from 3 on, file layouts by version, checks, dump fields); the reader, the writer,
// the load resolution of references, the merge, the reference checks and the dump derive from it.
// Every routine acts on the current base and answers 0, false or an empty text for an unknown
// record. Record numbers are the engine's; Idents are what files and exchanges hold.

#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

namespace cadre {

// A 32-bit field of a packed memory record, in the record's own byte order.
inline uint32_t Lire32(const void* article, uint16_t membre)
{
    uint32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(article) + membre, 4);
    return v;
}
inline void Poser32(void* article, uint16_t membre, uint32_t v)
{
    std::memcpy(static_cast<uint8_t*>(article) + membre, &v, 4);
}

struct Table;

// Every record in memory opens with these two fields.
constexpr uint16_t MembrePosition = 0;
constexpr uint16_t MembreIdent = 4;

// ---- Description -------------------------------------------------------------------------------

enum class Conversion : uint8_t {
    Entier,           // unsigned little-endian of the file's width into the memory's width (1, 2 or 4)
    Texte,            // length byte and characters; the length is cut to both capacities
    Reel,             // 8-byte double
    MinutesEnJours,   // a whole number of minutes on file, a duration in days in memory
    CentiemesEnJours, // a whole number of hundredths of an hour on file, days in memory
    MilliemesEnReel,  // a whole number of thousandths on file, a real in memory
    EntierEnReel,     // an unsigned whole number on file, a real in memory
    Reference,        // the Ident of a record of `cible` on file, its record number in memory
    IdentDiffere,     // a 4-byte Ident the table's Lien of the same member resolves once the record is read
    Octets,           // bytes copied as they stand (week sets), the narrower width's worth, the rest zero
};

// What a reader does with a stored Ident it cannot resolve: drop the record, store 0 (which the
// check then reports), store 0 as a reference that may be none, or keep 0 as none and drop the
// record for any other Ident it cannot resolve.
enum class RegleReference : uint8_t { Abandonner, Zero, Optionnelle, AbandonnerSiInconnue };

// One field of a file layout.
struct Champ {
    uint16_t position;      // in the file record
    uint16_t largeur;       // in the file record
    uint16_t membre;        // offset in the memory record
    uint16_t largeurMembre; // width in the memory record
    Conversion conversion = Conversion::Entier;
    const Table* cible = nullptr;
    RegleReference regle = RegleReference::Zero;
};

// A file layout: the one of the bases older than `avant` (compared on `nombre` numbers); the last
// layout of a table, with `nombre` 0, is the current one, the only one written.
struct Disposition {
    uint32_t taille;
    std::span<const Champ> champs;
    uint32_t avant[4] = {0, 0, 0, 0};
    int32_t nombre = 0;
};

struct PartieCle {
    uint16_t membre;
    uint16_t largeur;
    TComparaisonCle comparer;
};

struct Index {
    bool unique;
    std::span<const PartieCle> parties;
};

enum class GenreTrace : uint8_t { Texte, Entier, Reference, Texte8 };

// A dump field from 3 on: its format ("Libelle = '%s';"), and either a stored field or a routine
// giving its text from the record. An empty format keeps the field's place and reads nothing.
struct ChampTrace {
    const char* format;
    uint16_t membre = 0;
    uint16_t largeur = 0;
    GenreTrace genre = GenreTrace::Texte;
    std::string (*texte)(const void* article) = nullptr;
    const Table* cible = nullptr; // references: the table dumped with the recursive flag
    uint64_t champsCible = 0;
    // References to a table that a later unit keeps and answers for through its hooks: its Ident
    // of a record number, and its dump line of a record.
    uint32_t (*identExterne)(uint32_t numero) = nullptr;
    std::string (*tracerExterne)(uint32_t numero, int32_t indentation) = nullptr;
};

// A test of the fixed records, with its message and the text shown when the repair did not cure it.
// Without `tester` and `reparer`: the placeholder is there, made again when it is missing.
struct TestFixe {
    bool (*tester)();
    void (*reparer)();
    const char* message;
    const char* impossible;
};

// A reference test of each record: the field, its table, whether 0 is allowed, and the message
// stored whole ("NumeroCivilite incorrect pour le professeur ").
struct ControleReference {
    uint16_t membre;
    const Table* cible;
    bool optionnelle;
    const char* incorrect;
    // Without `cible`: whether the record exists in the table a later unit keeps (none until it
    // is installed). Such a reference is translated through the table's Lien of the same member (see
    // ReferenceExterne) or by its preparerFusion.
    bool (*existe)(uint32_t numero) = nullptr;
    // The repair through the table's own change of the current record, in place of setting the
    // referenced table's placeholder; a refused change leaves the fault for the deletion.
    void (*reparer)() = nullptr;
};

// A table a later unit keeps, reached through that unit's hooks: the record number of a stored Ident (0 stays
// none; false for an Ident naming none), the Ident of a record number, and the table's name in merges.
struct ReferenceExterne {
    bool (*lu)(uint32_t& valeur);
    uint32_t (*ident)(uint32_t numero);
    const char* table;
};

// A reference field the current layout and the reference tests do not describe: one the table resolves
// itself (an Ident kept through another unit's hooks, a resource named with its genre, a record of a
// later unit). With the layout's reference fields and the reference tests, these are every reference
// a record holds (see Liens).
struct Lien {
    const char* nom;
    uint16_t membre;
    uint8_t largeur = 4;
    bool optionnelle = true; // 0 names nothing
    const Table* cible = nullptr;
    // The table named, chosen by the record (a resource by its genre); null: a genre that names none.
    const Table* (*cibleDe)(const void* article) = nullptr;
    // Without a table: whether the record exists where a later unit keeps it.
    bool (*existe)(uint32_t numero) = nullptr;
    // A value that names nothing besides 0 (a temporary record, a field left unused by the record's kind).
    bool (*sansObjet)(const void* article) = nullptr;
    // The table a later unit keeps, for a layout's IdentDiffere field of this member.
    const ReferenceExterne* externe = nullptr;
};

struct EtatTable;

// Where a table's per-base state is found: in a live base, and in a base declaring the table (see EtatDe).
struct AccesEtat {
    EtatTable* (*de)(TNetBase*) = nullptr;
    EtatTable* (*aDeclarer)(TNetBase&) = nullptr;
    constexpr explicit operator bool() const { return de != nullptr; }
    EtatTable* operator()(TNetBase* base) const { return de(base); }
};

// What a new base's table is given (its defaults, see CreerParDefaut).
enum class ModeDefauts : uint8_t {
    Propres,             // the table's own `defauts` alone, as they stand; none: no defaults step
    Vide,                // under the table's defaults code (0x80MM0000), `defauts` if any
    SansLibelle,         // under the defaults code, the placeholder (its unique key refuses a second), then `defauts`
    SansLibelleSiAbsent, // the same, the placeholder made only when it is missing
};

// How the defaults add the placeholder: created as an edit creates (under the create code, in a network
// section), under the create code alone, or added as it stands under the defaults code.
enum class AjoutSansLibelle : uint8_t { Creation, SousCodeCreation, Ajout };

// What the records of a base older than `avant` (compared on `nombre` numbers, as a layout's) need and did
// not hold, made before the first of them is read: the records they are then given.
struct AvantLecture {
    void (*preparer)() = nullptr;
    uint32_t avant[4] = {0, 0, 0, 0};
    int32_t nombre = 0;
};

struct Table {
    const char* nom = "";          // in the base file: "VILLE"
    uint8_t module = 0;           // MM of the treatment codes 0x80MMOOVV
    uint32_t tailleArticle = 0;   // in memory
    std::span<const Index> index{};              // 3 and up
    std::span<const Disposition> dispositions{}; // oldest first, current last
    // The key of merges and of the placeholder: a text of the record, searched on `indexCle`.
    uint16_t membreCle = 0;
    uint16_t largeurCle = 0;
    int32_t indexCle = 3;
    int32_t indexCleSecours = 0; // merges: the unique index searched next when `indexCle` finds nothing
    bool avecSansLibelle = false; // the record of empty key stands for "none"
    bool cleVideRefusee = false;  // an empty key is never added
    // Dumps: "%*s<libelle>" and "%*s<libelleInconnu> N°%d inconnu".
    const char* libelle = "";
    const char* libelleInconnu = nullptr; // null: `libelle`
    std::span<const ChampTrace> trace{};
    uint64_t champsIdentifiants = 0; // the fields dumped after a check message
    const char* correctionImpossible = "";
    std::span<const TestFixe> fixes{};
    std::span<const ControleReference> references{};
    std::span<const Lien> liens{};
    uint8_t passesFusion = 0b1010;
    ModeDefauts parDefaut = ModeDefauts::Propres;
    void (*defauts)() = nullptr;
    // The placeholder's own first fields, set on the cleared work record (see CreerSansLibelle); null: none.
    void (*initialiser)(void* article) = nullptr;
    AjoutSansLibelle ajoutSansLibelle = AjoutSansLibelle::Creation;
    // Asked before the defaults code is opened: false gives the table nothing (a table already filled).
    bool (*avecDefauts)() = nullptr;
    // The table whose defaults code the defaults run under; null: this one.
    const Table* codeDefauts = nullptr;
    bool (*protege)(const void* article) = nullptr; // refused by edits and unforced deletions
    // A source record about to be added by a merge; false leaves it out.
    bool (*preparerFusion)(void* article, const TypeTransfertBases& transfert) = nullptr;
    // A record read in layout `lue`, before it is added; false leaves it out.
    bool (*apresLecture)(void* article, const Disposition& lue) = nullptr;
    // The file record of the current layout just written from the memory record.
    void (*apresEcriture)(const void* article, uint8_t* fichier) = nullptr;
    // A merged record once added or matched in the destination, where it is current.
    void (*apresFusion)(const void* source, void* destination, const TypeTransfertBases& transfert) = nullptr;
    uint32_t nonSupprimableSi = 1; // the uses that forbid a deletion
    AccesEtat etat{}; // EtatDe<record type>
    // Record n just deleted, before the deletion's code is popped.
    void (*apresSuppression)(uint32_t numero) = nullptr;
    // The table's own check in place of the fixed tests and references: of the whole table, or of the
    // current record, called for each record in turn.
    bool (*verifier)(bool reparer, bool signaler) = nullptr;
    bool (*verifierCourant)(bool reparer, bool signaler) = nullptr;
    AvantLecture avantLecture{};
    // The field of a record just read that holds what no record may (a date outside the calendar): the reading
    // of the base is refused, naming the file, the table and that field; null when the record may be kept.
    const char* (*champIncorrect)(const void* article) = nullptr;
    // A record stored with Ident 0 is kept, under the counter + 1 once the whole table is read (so that it takes
    // no Ident a later record holds); otherwise it is left out.
    bool identNulGarde = false;
};

// ---- Per-base state ----------------------------------------------------------------------------

struct EtatTable {
    void* h = nullptr;
    uint32_t dernierIdent = 0;
    TNetXi* descripteur = nullptr;
    const Disposition* lue = nullptr;
    std::vector<uint8_t> tampon; // one file record of the widest layout
    const char* champRefuse = nullptr; // set by the last read that refused its record (Table::champIncorrect)
    std::vector<std::vector<uint8_t>> identsNuls; // records read with Ident 0, added once the table is read
};

template <class T>
struct Unite : EtatTable {};

template <class U>
EtatTable* EtatDUnite(TNetBase* base)
{
    return UniteDe<U>(base);
}

template <class U>
EtatTable* EtatDUniteADeclarer(TNetBase& base)
{
    return UniteADeclarer<U>(base);
}

// The state of a unit type of its own (derived from EtatTable), one per base.
template <class U>
inline constexpr AccesEtat EtatDeUnite{EtatDUnite<U>, EtatDUniteADeclarer<U>};
// The state of a table of records of type T: `.etat = EtatDe<T>`.
template <class T>
inline constexpr AccesEtat EtatDe = EtatDeUnite<Unite<T>>;

// The state of the current base; null without a live table.
EtatTable* Etat(const Table& d);
void* Handle(const Table& d);
template <class T>
T* Article(const Table& d)
{
    return static_cast<T*>(Handle(d));
}

constexpr CodeTraitement Code(const Table& d, uint8_t operation, uint8_t variante = 0)
{
    return 0x80000000u | uint32_t(d.module) << 16 | uint32_t(operation) << 8 | variante;
}

// ---- Declaration, records in and out ----------------------------------------------------------

// Declares the table with the base, in the layout of the version of the base being read.
void Declarer(const Table& d, TNetBase& base);
// Every base declares the table, under its name, as Declarer does.
void InscrireDeclaration(const Table& d);
const Disposition& DispositionPourVersion(const Table& d, const TypeVersion& version);
const Disposition& DispositionCourante(const Table& d);

// A file record of layout `l` into the memory record; false drops it (Ident 0, a reference that
// must resolve and does not). The Ident counter is raised to the Ident read.
bool LireArticle(const Table& d, EtatTable& e, const Disposition& l, const uint8_t* fichier, void* article,
                 uint32_t position);
// The memory record into a zero-filled file record of the current layout.
void EcrireArticle(const Table& d, const EtatTable& e, const void* article, uint8_t* fichier);

// Reads `nombre` records of layout `l` of an old-format block, the count checked against what
// remains first. A layout without Ident gets the next Idents and the record's rank from 1 is
// translated to its record number; a record refused for its key is skipped and reported, or, with
// `refusArrete`, stops the load (the load control's error). Without `ajouter` the records are only
// passed over.
void LireBlocAncienFormat(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter,
                          const Disposition& l, bool refusArrete = false);
// The same in `avant10` for a base older than version 10 (its old streams, without Idents), else in the
// current layout.
void LireBlocParVersion(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter,
                        const Disposition& avant10);
// The same in the first of `anciennes` (old streams' layouts, oldest first) whose version `avant` the base is
// older than (compared on `nombre` numbers), else in the current layout.
void LireBlocSelonVersion(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter,
                          std::span<const Disposition* const> anciennes);
// The record counts of an old-format file, set by the reader of its header, by table name.
void FixerCompteAncienFormat(std::string_view table, uint32_t nombre);
uint32_t CompteAncienFormat(std::string_view table);
void ViderComptesAncienFormat();

// ---- Texts -------------------------------------------------------------------------------------

// Length-prefixed Windows-1252 field of `largeur` bytes (capacity + 1), from and to UTF-8.
void PoserTexte(void* article, uint16_t membre, uint16_t largeur, std::string_view utf8);
std::string LireTexte(const void* article, uint16_t membre, uint16_t largeur);
std::string_view OctetsTexte(const void* article, uint16_t membre, uint16_t largeur);

// ---- Lookups (the current record kept) and seeks (the record found made current) --------------

uint32_t Nombre(const Table& d);
bool Existe(const Table& d, uint32_t numero);
uint32_t IdentDe(const Table& d, uint32_t numero);
uint32_t NumeroDIdent(const Table& d, uint32_t ident);
bool ExisteIdent(const Table& d, uint32_t ident);
uint32_t SansLibelle(const Table& d);
std::string Texte(const Table& d, uint32_t numero, uint16_t membre, uint16_t largeur);
std::string TexteCourant(const Table& d, uint16_t membre, uint16_t largeur);
bool Chercher(const Table& d, uint32_t numero);
bool ChercherIdent(const Table& d, uint32_t ident);
bool ChercherTexte(const Table& d, int32_t index, uint16_t membre, uint16_t largeur, std::string_view utf8);
uint32_t NumeroDeTexte(const Table& d, int32_t index, uint16_t membre, uint16_t largeur, std::string_view utf8);
// Runs `routine` on record n, the current record kept; `defaut` when it is unknown.
template <class R, class F>
R SurArticle(const Table& d, uint32_t numero, R defaut, F f);

// The record numbers in the order of an index (0: record-number order), the current record kept.
std::vector<uint32_t> NumerosDansIndex(const Table& d, int32_t index);
// Makes each record current in the order of the index, on a snapshot taken first, until the
// routine answers true; the current record kept. Answers that result.
bool Parcourir(const Table& d, int32_t index, const std::function<bool()>& routine);
// The records whose 32-bit field (the first part of `index`) holds `valeur`, in the order of the index,
// each current; the numbers are taken first, so the routine may change or delete the record it
// stands on. Stops at the first true answer and gives it; the current record kept.
bool ParcourirValeur(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                     const std::function<bool()>& routine);

// ---- Edits -------------------------------------------------------------------------------------

void InitialiserCourant(const Table& d);
// Adds the work record under the next Ident; refused when the counter cannot grow.
bool AjouterCourant(const Table& d);
// Clears the work record, fills it and adds it under the create code of the table.
bool Creer(const Table& d, const std::function<void(void*)>& remplir);
// The placeholder, the record of empty key: the work record cleared and given the table's `initialiser`,
// added under the create code.
bool CreerSansLibelle(const Table& d);
// The table's defaults as its description says (see ModeDefauts): what a new base's table is given.
void CreerParDefaut(const Table& d);
// Changes field `variante` of the current record under 0x80MM02VV; refused before anything is
// pushed for a protected record unless the field is no part of what protects it (`memeProtege`);
// the record is put back when the engine refuses it.
bool ModifierCourant(const Table& d, uint8_t variante, const std::function<void(void*)>& changer,
                     bool memeProtege = false);
// Deletes the current record: refused unforced for a protected record, and forced for a protected
// record still used; the registered "on delete" steps run in their rank order first.
bool SupprimerCourant(const Table& d, bool forcer);
bool Supprimer(const Table& d, uint32_t numero, bool forcer);
// Runs the routine on each record of the list from its last entry, the current record kept; the
// entries it treats leave the list, which keeps the failures. True when the list was empty or
// one entry at least was treated.
bool PourChaqueDuTableau(const Table& d, TListeCardinaux& liste, const std::function<bool()>& routine);

// ---- Cascades and uses that later units register ------------------------------------------------

// A step of the deletion of record n (in this table of the current base); steps run by rank.
using TEtapeSuppression = std::function<void(uint32_t numero)>;
// Whether something uses record n.
using TSondeUtilisation = std::function<bool(uint32_t numero)>;
void InscrireEtapeSuppression(const Table& d, int32_t rang, TEtapeSuppression etape);
// A step of the renaming of record n: a table that keeps a copy of its name takes `nom`. Each dependent
// table declares its own, so that the renamed table needs not know them.
using TEtapeRenommage = std::function<void(uint32_t numero, const std::string& nom)>;
void InscrireEtapeRenommage(const Table& d, int32_t rang, TEtapeRenommage etape);
// The renaming steps registered on the table, in their rank order.
void RenommerDansDependants(const Table& d, uint32_t numero, const std::string& nom);
// A step that follows the creation of record n in the tables built on this one (links the new record
// takes), and those registered, in their rank order, run by the creation that asks for them.
using TEtapeCreation = std::function<void(uint32_t numero)>;
void InscrireEtapeCreation(const Table& d, int32_t rang, TEtapeCreation etape);
void CreerDansDependants(const Table& d, uint32_t numero);
// Use `bit` (1 to 63; 0 is the protection) of the table; bits from 32 on are the extra uses that
// only UtilisationsEtenduesCourant tests.
void InscrireSondeUtilisation(const Table& d, uint32_t bit, TSondeUtilisation sonde);
// A check of record n that a table built on this one adds to the table's own (what the record asks of the later
// table: true when sound), run by the table's check where it asks for them, each with record n current, in their
// rank order, all of them; listed as "<TABLE> controle <rang>".
using TControle = std::function<bool(uint32_t numero, bool reparer, bool signaler)>;
void InscrireControle(const Table& d, int32_t rang, TControle controle);
bool ControlerDansDependants(const Table& d, uint32_t numero, bool reparer, bool signaler);
void DesinscrireCascades(const Table& d);
// A copy of what is registered on the table, and the table's registrations replaced by such a copy
// (tests that register their own steps put back those of the start-up).
std::shared_ptr<const void> CopierCascades(const Table& d);
void RemettreCascades(const Table& d, const std::shared_ptr<const void>& copie);
// The table's steps and uses emptied for the life of the object, and those registered before put back
// when it goes (a test registering its own, or deleting a record without its cascades).
class [[nodiscard]] TCascadesRetirees {
public:
    explicit TCascadesRetirees(const Table& d) : FTable(d), FCopie(CopierCascades(d)) { DesinscrireCascades(d); }
    ~TCascadesRetirees() { RemettreCascades(FTable, FCopie); }
    TCascadesRetirees(const TCascadesRetirees&) = delete;
    TCascadesRetirees& operator=(const TCascadesRetirees&) = delete;

private:
    const Table& FTable;
    std::shared_ptr<const void> FCopie;
};
// What is registered, one line each ("<TABLE> suppression <rang>", "<TABLE> renommage <rang>",
// "<TABLE> creation <rang>", "<TABLE> utilisation <bit>"), sorted.
std::vector<std::string> CascadesInscrites();
// The subset of the asked uses (bit i: use i) that hold for the current record; kept as the
// table's last computed uses.
uint32_t UtilisationsCourant(const Table& d, uint32_t demandees);
uint32_t DernieresUtilisations(const Table& d);
// Whether the use `bit` registered on the table holds for record n (none registered: false); the last
// computed uses stay as they are.
bool UtilisationDe(const Table& d, uint32_t numero, uint32_t bit);
// The same over 64 bits, for the tables with more uses than one word holds.
uint64_t UtilisationsEtenduesCourant(const Table& d, uint64_t demandees);
uint64_t DernieresUtilisationsEtendues(const Table& d);
bool CourantNonSupprimable(const Table& d);

// ---- References ------------------------------------------------------------------------------

// Every reference field of the table: its own `liens`, then its reference tests, then the reference
// fields of its current layout, one entry per field.
std::vector<Lien> Liens(const Table& d);
// The description of every table declared so far, by name (the reference walks of whole bases).
const Table* TableDecrite(std::string_view nom);

// ---- Check, merge, dump ------------------------------------------------------------------------

void Signaler(const std::string& texte);
// The table's placeholder made again when it is missing, before a reference is repaired to it.
void RecreerSansLibelle(const Table& d);
// The fixed-record tests then the reference tests of each record (see TestFixe, ControleReference);
// a repaired fault still answers false.
bool Verifier(const Table& d, bool reparer, bool signaler);
// The fixed-record tests alone, until the first that fails.
bool VerifierFixes(const Table& d, bool reparer, bool signaler);
// The check of one record run on every record in record order, each made current in turn; true when
// all passed.
bool VerifierChaqueArticle(const Table& d, const std::function<bool(bool reparer, bool signaler)>& verifierCourant,
                           bool reparer, bool signaler);
// Copies the source base's records into the destination: references translated, added under a new
// Ident or matched by key, and each source number translated to the record it became.
bool Fusionner(const Table& d, TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert);
// The name an unknown record is dumped under.
inline const char* LibelleInconnu(const Table& d) { return d.libelleInconnu ? d.libelleInconnu : d.libelle; }
// The dump of record n (see the table's trace fields); "%*s<nom> N°n inconnu" when unknown.
std::string Tracer(const Table& d, uint32_t numero, uint64_t champs, const std::string& suffixe = "",
                   bool recursif = false, bool idents = false, int32_t indentation = 0);
std::string TracerCourant(const Table& d, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                          bool idents = false, int32_t indentation = 0);

// ---- What the shell tells the tables -------------------------------------------------------------
// (framework/base/Crochets.h: the shell fills these at start; tests change them through
// TInstallationCrochet.)

struct CrochetsCadreTables {
    // The week set chosen in the main window (weeks 1 to 52 when unset).
    std::function<TypeDomaineHebdomadaire()> SemainesSelectionnees;
    // The weeks of the current extraction of the resource lists (weeks 1 to 52 when unset).
    std::function<TypeDomaineHebdomadaire()> SemainesExtraction;
    // The displays to refresh after a change of data (flags of the shell).
    std::function<void(uint32_t drapeaux)> ActualiserAffichages;
    VOK_PAR_INTERFACE(ActualiserAffichages, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    // A record left out while a base loads: table, Ident and reason.
    std::function<void(std::string_view table, uint32_t ident, std::string_view raison)> TracerAbandon;
    VOK_PAR_MOMENTS(TracerAbandon, "tests/", "les tests qui relèvent les enregistrements écartés");
};
VOK_CROCHETS(CrochetsCadreTables, SemainesSelectionnees, SemainesExtraction, ActualiserAffichages,
             TracerAbandon);
CrochetsCadreTables& CrochetsDuCadreTables();

TypeDomaineHebdomadaire SemainesSelectionnees();
TypeDomaineHebdomadaire SemainesExtraction();
bool ModeConsultation();

// ---- Building blocks on a handle, for the units that keep their own record layouts ----------------

std::vector<uint32_t> NumerosDansIndex(void* h, int32_t index);
bool PourChaqueDuTableau(void* h, TListeCardinaux& liste, const std::function<bool()>& routine);
// A stored text copied from one field to another, its length byte cut to both capacities.
void CopierTexte(uint8_t* vers, uint16_t largeurVers, const uint8_t* de, uint16_t largeurDe);
// "%*s<nom> N°n inconnu", then a blank and the suffix when there is one.
std::string TexteInconnu(std::string_view nom, int32_t indentation, uint32_t numero, const std::string& suffixe);

// The check pattern: the test; on failure the message and the dump when reporting; without repair a
// failure; with it the repair and the test again; when it still fails, the "impossible" text and the
// dump, and the record is deleted. Answers whether the test passed in the end.
template <class Test, class Reparer, class Tracer, class Supprimer>
bool VerifierAvecReparation(bool reparer, bool signaler, const std::string& message, const std::string& impossible,
                            Test test, Reparer reparation, Tracer tracer, Supprimer supprimer)
{
    if (test())
        return true;
    if (signaler)
        Signaler(message + tracer());
    if (!reparer)
        return false;
    reparation();
    if (test())
        return true;
    if (signaler)
        Signaler(impossible + tracer());
    supprimer();
    return false;
}

// ---- Inline ------------------------------------------------------------------------------------

template <class R, class F>
R SurArticle(const Table& d, uint32_t numero, R defaut, F f)
{
    void* h = Handle(d);
    if (!h || numero == 0)
        return defaut;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, numero))
        return defaut;
    return f(h);
}

} // namespace cadre
