/*
 * Runs in-memory record tables from a description of each one: it builds their indexes, converts
 * records between file layouts and memory, then finds, edits, checks, merges and dumps them.
 * Declarer joins a description to a base by hanging callbacks on its TNetXi; loading passes
 * through LireArticle and saving through EcrireArticle, which turn stored Idents into record
 * numbers and back, so a referenced table has to be loaded before those pointing to it. A table's
 * handle is also its work record: seeks and edits overwrite it, and XiPositionGuard protects the
 * caller's position where that matters. Other units hang steps, controls and probes on a table,
 * kept by the description's address and run around its edits and checks.
 */
#include "datafile/CadreTables.h"
#include "datafile/TablesPrivees.h"
#include "datafile/EtapesChangement.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/ControlesLecture.h"
#include "datafile/BaseCourante.h"
#include "datafile/EtatBase.h"
#include "datafile/ModeProgramme.h"
#include "datafile/XiEstampilles.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

namespace cadre {

namespace {

// An unsigned value of 1, 2 or 4 bytes in memory.
uint32_t LireEntierMembre(const uint8_t* p, uint16_t largeur)
{
    // A width other than 1 or 2 is taken as four bytes, so a description must not give a member
    // three.
    switch (largeur) {
    case 1:
        return p[0];
    case 2: {
        uint16_t v;
        // Copied rather than read through a pointer: a member may sit at an offset not aligned for
        // its type.
        std::memcpy(&v, p, 2);
        return v;
    }
    default:
        return Lire32(p, 0);
    }
}

// The value is cut to the member's width without a report: 300 put in a one-byte member is stored
// as 44.
void PoserEntierMembre(uint8_t* p, uint16_t largeur, uint32_t v)
{
    switch (largeur) {
    case 1:
        p[0] = uint8_t(v);
        break;
    case 2: {
        const uint16_t w = uint16_t(v);
        std::memcpy(p, &w, 2);
        break;
    }
    default:
        Poser32(p, 0, v);
    }
}

// The counterpart of LireEntierMembre for the file's side, where the width comes from the layout
// and may differ from the member's width in memory.
uint32_t LireEntierFichier(const uint8_t* p, uint16_t largeur)
{
    return largeur >= 4 ? octets::GetU32(p) : octets::GetUN(p, largeur);
}

// The width is capped at 4 because the value has no more bytes than that.
void PoserEntierFichier(uint8_t* p, uint16_t largeur, uint32_t v) { octets::PutUN(p, std::min<uint16_t>(largeur, 4), v); }

double LireReelMembre(const uint8_t* p)
{
    double v;
    std::memcpy(&v, p, 8);
    return v;
}

void PoserReelMembre(uint8_t* p, double v) { std::memcpy(p, &v, 8); }

// Raw bytes between fields of different widths: what both hold is copied, the rest of the
// destination is cleared.
void CopierOctets(uint8_t* vers, uint16_t largeurVers, const uint8_t* de, uint16_t largeurDe)
{
    // A 4-byte source into a 6-byte destination gives four copied bytes and two zeros; the other
    // way round, the last two bytes of the source are dropped.
    const uint16_t n = std::min(largeurVers, largeurDe);
    std::memcpy(vers, de, n);
    std::memset(vers + n, 0, size_t(largeurVers - n));
}

// Turns a stored Ident into the record number used in memory, through index 1, which
// CreerTableDecrite makes unique on the Ident. The answer 0 stands for none, for a missing table
// as for an Ident of 0 or an unknown one.
uint32_t NumeroDIdentDans(const Table& d, EtatTable* e, uint32_t ident)
{
    if (!e || !e->h || ident == 0)
        return 0;
    // The search key is written into the work record, over the Ident of the current record; the
    // guard puts that record back on return.
    XiPositionGuard garde(e->h);
    Poser32(e->h, MembreIdent, ident);
    XiChercher(e->h, 1);
    (void)d;
    return XiResultat == 1 ? XiNumeroCourant(e->h) : 0;
}

// The reverse of NumeroDIdentDans, used when saving: a number of 0 or one that cannot be read
// gives the Ident 0.
uint32_t IdentDeDans(EtatTable* e, uint32_t numero)
{
    if (!e || !e->h || numero == 0)
        return 0;
    XiPositionGuard garde(e->h);
    return XiLireArticle(e->h, numero) ? Lire32(e->h, MembreIdent) : 0;
}

// Reporting goes through an optional hook; when none is set, a record left out leaves no trace
// here.
void TracerAbandon(const Table& d, uint32_t ident, std::string_view raison)
{
    if (CrochetsDuCadreTables().TracerAbandon)
        CrochetsDuCadreTables().TracerAbandon(d.nom, ident, raison);
}

// Tells whether a layout stores the Ident. When it does not, the records have to be given one as
// they are added.
bool AvecIdent(const Disposition& l)
{
    return std::any_of(l.champs.begin(), l.champs.end(), [](const Champ& c) { return c.membre == MembreIdent; });
}

// Adds the work record under the next Ident without marking the base (loading).
bool AjouterSousIdentSuivant(const Table& d, EtatTable& e)
{
    // The key is a short string, so a first byte of 0 means an empty text. The refusal comes
    // before the Ident is written, and the counter stays as it was.
    if (d.cleVideRefusee && d.largeurCle != 0 && static_cast<const uint8_t*>(e.h)[d.membreCle] == 0)
        return false;
    // One more would wrap to 0, the value that stands for no record everywhere else, so the
    // addition fails here with a negative result.
    if (e.dernierIdent == std::numeric_limits<uint32_t>::max()) {
        XiResultat = -1;
        return false;
    }
    Poser32(e.h, MembreIdent, e.dernierIdent + 1);
    if (!XiAjouter(e.h))
        return false;
    // Raised once the record is in: with the counter at 41 a refused record tried 42, and the next
    // one tries 42 again.
    ++e.dernierIdent;
    return true;
}

// The records read with Ident 0, added under the next Idents once every stored Ident has raised the counter;
// one whose key another record holds is left out and reported, as at loading.
uint32_t AjouterIdentsNuls(const Table& d, EtatTable& e)
{
    // The list is taken out of the state and emptied before the additions, so a second call finds
    // nothing to add again.
    const std::vector<std::vector<uint8_t>> lus = std::move(e.identsNuls);
    e.identsNuls.clear();
    uint32_t ajoutes = 0;
    for (const std::vector<uint8_t>& a : lus) {
        if (!e.h)
            break;
        std::memcpy(e.h, a.data(), std::min<size_t>(a.size(), d.tailleArticle));
        if (AjouterSousIdentSuivant(d, e))
            ++ajoutes;
        else
            TracerAbandon(d, 0, "clé déjà présente");
    }
    // A refused addition leaves its own result behind; cleared, it cannot be taken for the failure
    // of the whole load.
    XiResultat = 0;
    return ajoutes;
}

struct Cascades {
    // The first key is a rank: steps run from the lowest rank up, and those of equal rank in the
    // order they were registered, which a multimap keeps.
    std::multimap<int32_t, TEtapeSuppression> etapes;
    std::multimap<int32_t, TEtapeRenommage> renommages;
    std::multimap<int32_t, TEtapeCreation> creations;
    std::multimap<int32_t, TEtapeChangement> changements;
    // Keyed by occasion then rank, so that the entries of one occasion are contiguous; SuivisDe
    // relies on it.
    std::multimap<std::pair<int32_t, int32_t>, TSuivi> suivis;
    std::multimap<int32_t, TControle> controles;
    std::map<uint32_t, TSondeUtilisation> sondes;
    // The bits found by the last call of UtilisationsEtenduesCourant, read back by
    // DernieresUtilisations.
    uint64_t dernieres = 0;
};

std::map<const Table*, Cascades>& ToutesCascades()
{
    // Built at the first call, so a unit that registers steps from its own static initialisation
    // finds the map ready. The key is the description's address: a description must stay at one
    // place as long as its steps are used.
    static std::map<const Table*, Cascades> cascades;
    return cascades;
}

// Long texts (a comment of 255 characters, accented) are written whole, never cut at the buffer.
template <class... Valeurs>
std::string Formate(const char* format, Valeurs... valeurs)
{
    char tampon[256];
    // The first pass also measures. A text of 300 characters does not fit in 256 bytes with its
    // end, so a string of 301 bytes is made, formatted again and cut back to 300; 255 characters
    // are the longest that need one pass.
    const int n = std::snprintf(tampon, sizeof tampon, format, valeurs...);
    if (n < 0)
        return std::string();
    if (size_t(n) < sizeof tampon)
        return std::string(tampon, size_t(n));
    std::string texte(size_t(n) + 1, '\0');
    std::snprintf(texte.data(), texte.size(), format, valeurs...);
    texte.resize(size_t(n));
    return texte;
}

} // namespace

// Copies a short string between fields of different widths, cutting the length byte along with the
// text. A text of 30 characters from a 31-byte field into a 21-byte one keeps 20 characters and a
// length of 20; the unused end is cleared. A destination of width 0 has no room even for the
// length and is left alone.
void CopierTexte(uint8_t* vers, uint16_t largeurVers, const uint8_t* de, uint16_t largeurDe)
{
    if (largeurVers == 0)
        return;
    const uint8_t n = uint8_t(std::min<uint32_t>(de[0], std::min<uint32_t>(largeurVers, largeurDe) - 1u));
    vers[0] = n;
    std::memcpy(vers + 1, de + 1, n);
    std::memset(vers + 1 + n, 0, size_t(largeurVers - 1 - n));
}

std::string TexteInconnu(std::string_view nom, int32_t indentation, uint32_t numero, const std::string& suffixe)
{
    // The indentation is an empty string padded to that width, and the name is given with its
    // length because a string_view need not end with a zero. Indentation 2, name Salle and number
    // 7 give two spaces then "Salle N°7 inconnu".
    std::string texte = Formate("%*s%.*s N\xC2\xB0%d inconnu", int(std::max(indentation, 0)), "", int(nom.size()),
                                nom.data(), int(numero));
    if (!suffixe.empty())
        texte += " " + suffixe;
    return texte;
}

// ---- State --------------------------------------------------------------------------------------

namespace {

// The state last found for a table (by the table's address), with the base slot, the base and the units'
// generation it was found under.
struct TEtatTrouve {
    // Compared with the table asked for, since two descriptions may share a slot; null in a slot
    // not filled yet, which therefore matches no table.
    const Table* Decrite = nullptr;
    int32_t Numero = -1;
    TNetBase* Base = nullptr;
    uint64_t Generation = 0;
    EtatTable* Trouve = nullptr;
};
std::array<TEtatTrouve, 128> EtatsTrouves;

// A table's slot in a small table of answers kept by description.
template <class T, size_t N>
T& CaseDeTable(std::array<T, N>& cases, const Table& d)
{
    // Dividing by the alignment removes address bits that do not vary. Two tables may still fall
    // on the same slot, the later one replacing the earlier, so a reader must check whose answer
    // it holds.
    return cases[(reinterpret_cast<uintptr_t>(&d) / alignof(Table)) % N];
}

TEtatTrouve& EtatTrouve(const Table& d) { return CaseDeTable(EtatsTrouves, d); }

// The slots of the open bases, taken once: a local static would be checked for its guard at every call.
std::array<std::unique_ptr<TNetBase>, NombreBasesOuvertes>* const BasesVues = &BasesOuvertes();

// The slow road of Etat and Handle: it asks the description for the state in the base of the
// current slot, a slot number out of range counting as no base, and keeps the answer for
// EtatGarde.
[[gnu::noinline]] EtatTable* ChercherEtat(const Table& d)
{
    if (!d.etat)
        return nullptr;
    const int32_t numero = NumeroBaseCourante;
    TNetBase* base = numero >= 0 && numero < NombreBasesOuvertes ? BasesOuvertes()[size_t(numero)].get() : nullptr;
    EtatTable* e = d.etat(base);
    // A state found without an open base is not kept, as there would be no base to compare it with
    // at the next call.
    if (e && base)
        EtatTrouve(d) = {&d, numero, base, GenerationDesUnites(), e};
    return e;
}

} // namespace

// Asked for at every record the placement's walks visit: the state last found for a table is kept while
// the base slot, its base and the units stay (every unit comes from UniteDe, which finds the same one until
// a unit is replaced), and only whether its table is live is looked at again. The slot kept was in range
// when kept, so the base is read from it without a check. The common road saves no register.
namespace {

// The state kept for the table when it still holds, else null.
[[gnu::always_inline]] inline const TEtatTrouve* EtatGarde(const Table& d)
{
    const TEtatTrouve& t = EtatTrouve(d);
    const int32_t numero = NumeroBaseCourante;
    // The slot number is compared before it serves as an index, so the -1 of an unfilled slot is
    // not used to read a base. The base pointer tells of another base opened in the slot, the
    // generation of a unit replaced within the same base. BasesVues is null until this file's own
    // initialisation has run; a call before that takes the slow road.
    if (t.Decrite == &d && t.Numero == numero && t.Generation == GenerationDesUnites() && BasesVues &&
        (*BasesVues)[size_t(numero)].get() == t.Base) [[likely]]
        return &t;
    return nullptr;
}

} // namespace

EtatTable* Etat(const Table& d)
{
    if (const TEtatTrouve* t = EtatGarde(d)) [[likely]]
        return t->Trouve->h ? t->Trouve : nullptr;
    return ChercherEtat(d);
}

// What is returned is both the handle given to the Xi calls and the address of the work record, so
// members are read and written straight at their offsets in it.
void* Handle(const Table& d)
{
    if (const TEtatTrouve* t = EtatGarde(d)) [[likely]]
        return t->Trouve->h;
    EtatTable* e = ChercherEtat(d);
    return e ? e->h : nullptr;
}

// ---- Declaration --------------------------------------------------------------------------------

const Disposition& DispositionPourVersion(const Table& d, const TypeVersion& version)
{
    // The first layout whose limit lies after the version wins, so the description must list its
    // layouts from the oldest to the newest. With limits 9 then 10, a version 9.5 base takes the
    // second; a version past every limit takes the last.
    for (const Disposition& l : d.dispositions)
        if (l.nombre > 0 && VersionAnterieureA(version, l.avant[0], l.avant[1], l.avant[2], l.avant[3], l.nombre))
            return l;
    return d.dispositions.back();
}

// The last layout is the current one, and the one EcrireArticle writes. The list must not be empty
// here; callers that may meet a table without a layout check first.
const Disposition& DispositionCourante(const Table& d) { return d.dispositions.back(); }

namespace {
std::map<std::string, const Table*, std::less<>>& TablesDecrites()
{
    // The transparent comparison lets TableDecrite search with a string_view without building a
    // string.
    static std::map<std::string, const Table*, std::less<>> tables;
    return tables;
}
} // namespace

const Table* TableDecrite(std::string_view nom)
{
    auto it = TablesDecrites().find(nom);
    return it == TablesDecrites().end() ? nullptr : it->second;
}

// Gathers a table's references from three places: its declared links, its checks, then the
// Reference fields of its current layout. The first to name a member wins, since connu looks at
// the list as it grows, so a declared link keeps its details over a derived one.
std::vector<Lien> Liens(const Table& d)
{
    std::vector<Lien> liens(d.liens.begin(), d.liens.end());
    auto connu = [&](uint16_t membre) {
        return std::any_of(liens.begin(), liens.end(), [membre](const Lien& l) { return l.membre == membre; });
    };
    // A test written on the Ident checks the record as a whole, not a reference.
    for (const ControleReference& r : d.references)
        if (r.membre != MembreIdent && !connu(r.membre))
            liens.push_back({.nom = r.incorrect, .membre = r.membre, .optionnelle = r.optionnelle, .cible = r.cible,
                             .existe = r.existe});
    // Under these two rules a stored 0 is accepted at reading, so the link made from the field is
    // optional; under the others it counts as required.
    if (!d.dispositions.empty())
        for (const Champ& c : DispositionCourante(d).champs)
            if (c.conversion == Conversion::Reference && !connu(c.membre))
                liens.push_back({.nom = "",
                                 .membre = c.membre,
                                 .largeur = uint8_t(c.largeurMembre),
                                 .optionnelle = c.regle == RegleReference::Optionnelle ||
                                                c.regle == RegleReference::AbandonnerSiInconnue,
                                 .cible = c.cible});
    return liens;
}

// Index 1 is the unique Ident and index 2 the position in the file, which need not be unique; the
// description's own indexes follow from 3. A description with two indexes thus makes a table of
// four. The numbers 1 and 2 are written out in the searches of this file and must not move.
void CreerTableDecrite(const Table& d, void*& h)
{
    // The table comes first because it sets h: the keys defined below are addresses inside the
    // work record.
    XiCreerTable(h, -1, d.tailleArticle, 2 + int32_t(d.index.size()));
    XiDefinirIndex(h, 1, 1, true);
    XiDefinirCle(h, 1, 1, static_cast<uint8_t*>(h) + MembreIdent, 4, ComparerCardinaux);
    XiDefinirIndex(h, 2, 1, false);
    XiDefinirCle(h, 2, 1, static_cast<uint8_t*>(h) + MembrePosition, 4, ComparerEntiers);
    int32_t numero = 3;
    for (const Index& i : d.index) {
        XiDefinirIndex(h, numero, int32_t(i.parties.size()), i.unique);
        int32_t partie = 1;
        for (const PartieCle& p : i.parties)
            XiDefinirCle(h, numero, partie++, static_cast<uint8_t*>(h) + p.membre, p.largeur, p.comparer);
        ++numero;
    }
}

// Makes the table known by name and hangs its behaviour on the descriptor of the given base. The
// callbacks keep pointers to the description and to the state, so both must live as long as the
// descriptor may call them.
void Declarer(const Table& d, TNetBase& base)
{
    TablesDecrites()[d.nom] = &d;
    EtatTable* e = d.etat.aDeclarer(base);
    // The layout to read is chosen here, once, from the current header: the header must already be
    // that of the base being declared.
    const Disposition& lue = DispositionPourVersion(d, EnteteBaseCourante());
    e->lue = &lue;
    uint32_t largeur = 0;
    for (const Disposition& l : d.dispositions)
        largeur = std::max(largeur, l.taille);
    // Wide enough for the largest layout, since an old one may exceed the current one. The
    // descriptor is given the buffer's address just below, so the buffer must not be resized
    // afterwards.
    e->tampon.assign(largeur, 0);
    TNetXi* t = base.DeclarerTable(
        e->tampon.data(), [e] { return e->h; }, [e](void* h) { e->h = h; }, lue.taille, d.nom);
    e->descripteur = t;
    const Table* pd = &d;
    // A table made anew starts counting Idents from 0 again and forgets records put aside by an
    // earlier reading; kept, they would be added to the new table.
    t->SurCreer = [pd, e](TNetXi&) {
        CreerTableDecrite(*pd, e->h);
        e->dernierIdent = 0;
        e->identsNuls.clear();
    };
    // Records put aside with a null Ident are added once the whole table has been read, when the
    // counter stands above each stored Ident.
    if (d.identNulGarde)
        t->SurApresLecture = [pd, e](TNetXi&) {
            AjouterIdentsNuls(*pd, *e);
            return true;
        };
    if (d.defauts || d.parDefaut != ModeDefauts::Propres)
        t->SurDefauts = [pd](TNetXi&) { CreerParDefaut(*pd); };
    GarderCompteurIdent(t, e);
    // The preparation is hung on the descriptor for bases older than the version the description
    // names; newer ones are read without it.
    const AvantLecture& avant = d.avantLecture;
    if (avant.preparer && VersionAnterieureA(EnteteBaseCourante(), avant.avant[0], avant.avant[1], avant.avant[2],
                                             avant.avant[3], avant.nombre))
        t->SurAvantLecture = [preparer = avant.preparer](TNetXi&, int32_t) {
            preparer();
            return true;
        };
    // In mode 2 no conversion takes place: reading answers true and writing false, with the record
    // and the buffer untouched.
    t->SurLireArticle = [pd, e](void* b, void* h, uint32_t position, int32_t mode) {
        if (mode == 2)
            return true;
        const bool lu = LireArticle(*pd, *e, *e->lue, static_cast<const uint8_t*>(b), h, position);
        if (!lu && e->champRefuse && e->descripteur)
            e->descripteur->ChampRefuse = e->champRefuse;
        return lu;
    };
    t->SurEcrireArticle = [pd, e](void* h, void* b, uint32_t position, int32_t mode) {
        if (mode == 2)
            return false;
        // The answer tells whether the record in memory changed: true when it is now stored at
        // another position, which is then noted in it, and false when it stays where it was.
        EcrireArticle(*pd, *e, h, static_cast<uint8_t*>(b));
        if (int32_t(Lire32(h, MembrePosition)) == int32_t(position))
            return false;
        Poser32(h, MembrePosition, position);
        return true;
    };
    // A check of the whole table given by the description replaces the rest; failing that, its
    // check of one record is run over the table; failing that, the general check of fixed tests
    // and references applies.
    t->SurVerifier = [pd](TNetXi&, bool reparer, bool signaler) {
        if (pd->verifier)
            return pd->verifier(reparer, signaler);
        if (pd->verifierCourant)
            return VerifierChaqueArticle(*pd, pd->verifierCourant, reparer, signaler);
        return Verifier(*pd, reparer, signaler);
    };
    t->SurTransfert = [pd](TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert) {
        return Fusionner(*pd, source, destination, transfert);
    };
    // Finds a record by its place in the file through index 2. No guard is set: the purpose is to
    // leave the table on the record found.
    t->SurLocaliser = [e](uint32_t position) {
        if (!e->h)
            return false;
        Poser32(e->h, MembrePosition, position);
        XiChercher(e->h, 2);
        return XiResultat == 1;
    };
    t->Phases = d.passesFusion;
}

// The description is captured by reference, so it must outlive the registration; one made on the
// stack would not do.
void InscrireDeclaration(const Table& d)
{
    InscrireDeclarationTable(d.nom, [&d](TNetBase& base) { Declarer(d, base); });
}

// ---- Records in and out -------------------------------------------------------------------------

namespace {

// The Lien of a layout's IdentDiffere field: the table's own of that member.
const Lien& LienDiffere(const Table& d, uint16_t membre)
{
    for (const Lien& l : d.liens)
        if (l.membre == membre)
            return l;
    std::abort(); // a description error: every IdentDiffere field has its Lien
}

// The Idents of the fields resolved once the record is read; false for one that names none (a table the
// record chooses is never none).
bool IdentsDifferesLus(const Table& d, const Disposition& l, void* article)
{
    // Run after the loop over the fields because the table aimed at may depend on another member
    // of the same record. A failure leaves some members translated and others not, and LireArticle
    // then refuses the record.
    for (const Champ& c : l.champs) {
        if (c.conversion != Conversion::IdentDiffere)
            continue;
        const Lien& lien = LienDiffere(d, c.membre);
        uint32_t v = Lire32(article, c.membre);
        bool lu = true;
        if (lien.externe)
            lu = lien.externe->lu(v);
        else {
            const Table* t = lien.cibleDe(article);
            v = t ? NumeroDIdent(*t, v) : 0;
            lu = v != 0;
        }
        Poser32(article, c.membre, v);
        if (!lu)
            return false;
    }
    return true;
}

// The way back when saving: a record that chooses no table writes 0.
uint32_t IdentDiffere(const Lien& lien, const void* article, uint32_t numero)
{
    if (lien.externe)
        return lien.externe->ident(numero);
    const Table* t = lien.cibleDe(article);
    return t ? IdentDe(*t, numero) : 0;
}

// A merge's translation of such a field in place; false leaves the record out. 0 stays none for a table a
// later unit keeps.
bool IdentDiffereTraduit(const Lien& lien, void* article, uint16_t membre)
{
    uint32_t v = Lire32(article, membre);
    if (lien.externe && v == 0)
        return true;
    const Table* t = lien.externe ? nullptr : lien.cibleDe(article);
    if (!lien.externe && !t)
        return false;
    // The context is the name of the table aimed at, external or described, so equal numbers of
    // two tables are not mistaken for one another. The member is rewritten on success alone.
    if (!AppliquerTranslation(v, ContexteTable(lien.externe ? std::string_view(lien.externe->table) : t->nom)))
        return false;
    Poser32(article, membre, v);
    return true;
}

} // namespace

// Fills a memory record from its file form. False means the caller must not add it: either it was
// refused, or it had a null Ident and was put aside for later. The tests run in a fixed order, and
// the Ident counter is raised last, so a refused record does not move it.
bool LireArticle(const Table& d, EtatTable& e, const Disposition& l, const uint8_t* fichier, void* article,
                 uint32_t position)
{
    auto* a = static_cast<uint8_t*>(article);
    // Members that an older layout does not hold keep this 0, and nothing of the record read
    // before shows through.
    std::memset(a, 0, d.tailleArticle);
    bool identLu = false, differe = false;
    for (const Champ& c : l.champs) {
        const uint8_t* f = fichier + c.position;
        uint8_t* m = a + c.membre;
        switch (c.conversion) {
        case Conversion::Entier:
            PoserEntierMembre(m, c.largeurMembre, LireEntierFichier(f, c.largeur));
            identLu = identLu || c.membre == MembreIdent;
            break;
        case Conversion::Texte:
            CopierTexte(m, c.largeurMembre, f, c.largeur);
            break;
        case Conversion::Reel:
            PoserReelMembre(m, octets::GetDouble(f));
            break;
        case Conversion::MinutesEnJours:
            // A day has 1440 minutes, so 90 becomes 0.0625. The signed cast keeps negative
            // durations negative.
            PoserReelMembre(m, int32_t(LireEntierFichier(f, 4)) / 1440.0);
            break;
        case Conversion::CentiemesEnJours:
            // Hundredths of an hour: 2400 make a day, so 1200 becomes 0.5.
            PoserReelMembre(m, int32_t(LireEntierFichier(f, 4)) / 2400.0);
            break;
        case Conversion::MilliemesEnReel:
            PoserReelMembre(m, LireEntierFichier(f, 4) / 1000.0);
            break;
        case Conversion::EntierEnReel:
            PoserReelMembre(m, double(LireEntierFichier(f, c.largeur)));
            break;
        case Conversion::Reference: {
            const uint32_t ident = LireEntierFichier(f, c.largeur);
            // The target is looked up in the base this descriptor belongs to, which need not be
            // the current one.
            EtatTable* cible = c.cible && c.cible->etat && e.descripteur ? c.cible->etat(e.descripteur->Base) : nullptr;
            const uint32_t numero = c.cible ? NumeroDIdentDans(*c.cible, cible, ident) : 0;
            // Take a stored Ident of 15 that the target does not hold: these two rules drop the
            // record, another rule keeps it with a reference of 0. A stored 0 is dropped under
            // Abandonner and kept under AbandonnerSiInconnue.
            if (numero == 0 && (c.regle == RegleReference::Abandonner ||
                                (c.regle == RegleReference::AbandonnerSiInconnue && ident != 0))) {
                // The Ident reported is taken from the first four bytes of the file record, as the
                // loop may not have reached the field that sets it in memory.
                TracerAbandon(d, LireEntierFichier(fichier, 4), "référence inconnue");
                return false;
            }
            PoserEntierMembre(m, c.largeurMembre, numero);
            break;
        }
        case Conversion::Octets:
            CopierOctets(m, c.largeurMembre, f, c.largeur);
            break;
        case Conversion::IdentDiffere:
            // The raw Ident waits in the member until the other fields are there, and
            // IdentsDifferesLus then replaces it.
            PoserEntierMembre(m, 4, LireEntierFichier(f, 4));
            differe = true;
            break;
        }
    }
    Poser32(a, MembrePosition, position);
    const uint32_t ident = Lire32(a, MembreIdent);
    e.champRefuse = d.champIncorrect ? d.champIncorrect(a) : nullptr;
    if (e.champRefuse) {
        TracerAbandon(d, ident, "champ incorrect");
        return false;
    }
    // A layout without an Ident also leaves 0 in the member, which is no fault: identLu tells the
    // two cases apart.
    if (identLu && ident == 0 && !d.identNulGarde) {
        TracerAbandon(d, 0, "identifiant nul");
        return false;
    }
    // The deferred Idents are resolved first, so the description's own check sees record numbers
    // in those members; it is not called when one of them fails.
    if ((differe && !IdentsDifferesLus(d, l, a)) || (d.apresLecture && !d.apresLecture(a, l))) {
        TracerAbandon(d, ident, "enregistrement invalide");
        return false;
    }
    // Giving a number at once could clash: with the counter at 5 this record would take 6, while a
    // later record of the file may hold 6 itself. The copy waits, already converted and checked,
    // for AjouterIdentsNuls.
    if (identLu && ident == 0) {
        e.identsNuls.emplace_back(a, a + d.tailleArticle);
        return false;
    }
    // The highest value is kept because Idents need not come in increasing order in the file.
    if (identLu)
        e.dernierIdent = std::max(e.dernierIdent, ident);
    return true;
}

// Writes in the current layout whatever layout the record was read in, so saving also brings old
// records up to date.
void EcrireArticle(const Table& d, const EtatTable& e, const void* article, uint8_t* fichier)
{
    const auto* a = static_cast<const uint8_t*>(article);
    for (const Champ& c : DispositionCourante(d).champs) {
        uint8_t* f = fichier + c.position;
        const uint8_t* m = a + c.membre;
        switch (c.conversion) {
        case Conversion::Entier:
            PoserEntierFichier(f, c.largeur, LireEntierMembre(m, c.largeurMembre));
            break;
        case Conversion::Texte:
            CopierTexte(f, c.largeur, m, c.largeurMembre);
            break;
        case Conversion::Reel:
            octets::PutDouble(f, LireReelMembre(m));
            break;
        case Conversion::MinutesEnJours:
            // Rounded, not cut: a duration kept as a fraction of a day may come back just under
            // its whole number of minutes, and cutting would lose one at each saving.
            PoserEntierFichier(f, 4, uint32_t(int32_t(std::lround(LireReelMembre(m) * 1440.0))));
            break;
        case Conversion::CentiemesEnJours:
            PoserEntierFichier(f, 4, uint32_t(int32_t(std::lround(LireReelMembre(m) * 2400.0))));
            break;
        case Conversion::MilliemesEnReel:
            PoserEntierFichier(f, 4, uint32_t(std::llround(LireReelMembre(m) * 1000.0)));
            break;
        case Conversion::EntierEnReel:
            PoserEntierFichier(f, c.largeur, uint32_t(std::llround(LireReelMembre(m))));
            break;
        case Conversion::Reference: {
            EtatTable* cible = c.cible && c.cible->etat && e.descripteur ? c.cible->etat(e.descripteur->Base) : nullptr;
            // A record number holds good only in memory, so the target's Ident is written instead;
            // a reference to nothing is written as 0.
            PoserEntierFichier(f, c.largeur, IdentDeDans(cible, LireEntierMembre(m, c.largeurMembre)));
            break;
        }
        case Conversion::Octets:
            CopierOctets(f, c.largeur, m, c.largeurMembre);
            break;
        case Conversion::IdentDiffere:
            PoserEntierFichier(f, 4, IdentDiffere(LienDiffere(d, c.membre), article, Lire32(article, c.membre)));
            break;
        }
    }
    // Called after the fields, so it can complete or replace bytes they have written.
    if (d.apresEcriture)
        d.apresEcriture(article, fichier);
}

// Reads a counted block of records from a stream, outside the descriptor's callbacks. Whether the
// records are wanted or not, the stream has to end up after the block, because the next one is
// read from there.
void LireBlocAncienFormat(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter,
                          const Disposition& l, bool refusArrete)
{
    // Asked before anything is read, so a count larger than the stream can hold is caught before
    // the table is touched.
    flux.ExigerReste(nombre, l.taille);
    EtatTable* e = Etat(d);
    if (!ajouter || !e || !e->h || e->tampon.size() < l.taille) {
        // The skip covers the whole block in bytes: 10 records of 40 bytes move the stream on by
        // 400.
        flux.Sauter(size_t(nombre) * l.taille);
        return;
    }
    const bool avecIdent = AvecIdent(l);
    const uint32_t contexte = ContexteTable(d.nom);
    uint32_t ajoutes = 0;
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(e->tampon.data(), l.taille);
        const bool lu = LireArticle(d, *e, l, e->tampon.data(), e->h, 0);
        if (!lu && e->champRefuse)
            RefuserLecture(TraduireCleFormat("CadreTablesRefusChamp", {std::string(d.nom), std::string(e->champRefuse)}));
        if (lu) {
            // A layout that stores the Ident has it in the work record already, and the record is
            // added as it is; otherwise the next free one is given.
            const bool ajoute = avecIdent ? XiAjouter(e->h) : AjouterSousIdentSuivant(d, *e);
            if (ajoute) {
                ++ajoutes;
                // Without a stored Ident, the rank in the block is what other records can refer
                // to. Ranks count the refused records too: if the second is refused, the third is
                // still registered under 3.
                if (!avecIdent)
                    AjouterTranslation(contexte, rang, XiNumeroCourant(e->h));
            } else {
                if (refusArrete) {
                    XiResultat = -2;
                    ControlerChargement(); // goes on only in a forced reading
                }
                TracerAbandon(d, Lire32(e->h, MembreIdent), "clé déjà présente");
            }
        }
        // A record left out is reported, not a failed load.
        XiResultat = 0;
        ControlerChargement();
    }
    // Counted with the others before the comparison below, or records kept with a null Ident would
    // be reported as lost.
    ajoutes += AjouterIdentsNuls(d, *e);
    if (ajoutes != nombre && e->descripteur && CrochetsDeLaBase().RapportChargement)
        CrochetsDeLaBase().RapportChargement(*e->descripteur->Base, *e->descripteur, nombre, ajoutes);
}

void LireBlocParVersion(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter,
                        const Disposition& avant10)
{
    const bool ancienne = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(d, flux, nombre, ajouter, ancienne ? avant10 : DispositionCourante(d));
}

void LireBlocSelonVersion(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter,
                          std::span<const Disposition* const> anciennes)
{
    const TypeVersion& v = EnteteBaseCourante();
    const Disposition* l = &DispositionCourante(d);
    // The first match is taken, so the older layouts come first in the list; when none applies,
    // the current layout is read.
    for (const Disposition* a : anciennes)
        if (VersionAnterieureA(v, a->avant[0], a->avant[1], a->avant[2], a->avant[3], a->nombre)) {
            l = a;
            break;
        }
    LireBlocAncienFormat(d, flux, nombre, ajouter, *l);
}

namespace {
// Those of the base of the current slot.
std::map<std::string, uint32_t, std::less<>>& ComptesAncienFormat()
{
    return EtatBaseCourante().ComptesParTable;
}
} // namespace

void FixerCompteAncienFormat(std::string_view table, uint32_t nombre) { ComptesAncienFormat()[std::string(table)] = nombre; }

// Searches without creating an entry; a table whose count was not set answers 0, just like one
// whose count is 0.
uint32_t CompteAncienFormat(std::string_view table)
{
    auto i = ComptesAncienFormat().find(table);
    return i == ComptesAncienFormat().end() ? 0 : i->second;
}

void ViderComptesAncienFormat() { ComptesAncienFormat().clear(); }

// ---- Texts --------------------------------------------------------------------------------------

void PoserTexte(void* article, uint16_t membre, uint16_t largeur, std::string_view utf8)
{
    // Converted before it is cut: in Windows-1252 a character is one byte, so the cut cannot split
    // one as it could in UTF-8. A 33-byte field keeps 32 characters, its first byte being the
    // length.
    std::string n = Utf8VersWindows1252(utf8);
    if (n.size() + 1 > largeur)
        n.resize(largeur - 1u);
    auto* champ = static_cast<uint8_t*>(article) + membre;
    std::memset(champ, 0, largeur);
    champ[0] = uint8_t(n.size());
    std::memcpy(champ + 1, n.data(), n.size());
}

std::string_view OctetsTexte(const void* article, uint16_t membre, uint16_t largeur)
{
    if (largeur == 0)
        return {};
    const auto* champ = static_cast<const uint8_t*>(article) + membre;
    // The length byte is held to the field's width, so a damaged one cannot lead past it. The view
    // points into the record itself and changes with it: it must be used before the next seek or
    // edit.
    return {reinterpret_cast<const char*>(champ + 1), std::min<size_t>(champ[0], size_t(largeur) - 1)};
}

std::string LireTexte(const void* article, uint16_t membre, uint16_t largeur)
{
    return Windows1252VersUtf8(OctetsTexte(article, membre, largeur));
}

// ---- Lookups and seeks --------------------------------------------------------------------------

uint32_t Nombre(const Table& d) { return XiNombreArticles(Handle(d)); }

bool Existe(const Table& d, uint32_t numero)
{
    return SurArticle(d, numero, false, [](void*) { return true; });
}

uint32_t IdentDe(const Table& d, uint32_t numero) { return IdentDeDans(Etat(d), numero); }

uint32_t NumeroDIdent(const Table& d, uint32_t ident) { return NumeroDIdentDans(d, Etat(d), ident); }

bool ExisteIdent(const Table& d, uint32_t ident) { return NumeroDIdent(d, ident) != 0; }

namespace {

// The placeholder found last for a table, under its handle and the stamp of its key index: any entry
// that comes, goes, moves or changes its key renews the stamp, and the answer depends on the keys alone.
struct TSansLibelleTrouve {
    const Table* Decrite = nullptr;
    void* Handle = nullptr;
    uint64_t Estampille = 0;
    uint32_t Numero = 0;
};
std::array<TSansLibelleTrouve, 64> SansLibellesTrouves;

} // namespace

// Asked for at every subject the evaluation reads: a text search in the collation order each time.
uint32_t SansLibelle(const Table& d)
{
    if (!d.avecSansLibelle)
        return 0;
    void* h = Handle(d);
    if (!h)
        return 0;
    TSansLibelleTrouve& t = CaseDeTable(SansLibellesTrouves, d);
    const uint64_t estampille = XiEstampilleIndex(h, d.indexCle);
    // Without a stamp (0) nothing shows whether the keys have changed, so the kept answer is not
    // used and the search is done again.
    if (t.Decrite == &d && t.Handle == h && t.Estampille == estampille && estampille != 0) {
        // The search's guard reads the current record again; the kept answer does the same.
        XiPositionGuard garde(h);
        return t.Numero;
    }
    const uint32_t numero = NumeroDeTexte(d, d.indexCle, d.membreCle, d.largeurCle, "");
    // An answer of 0, no placeholder found, is kept as well; adding one later renews the stamp and
    // so brings a new search.
    t = {&d, h, estampille, numero};
    return numero;
}

std::string Texte(const Table& d, uint32_t numero, uint16_t membre, uint16_t largeur)
{
    return SurArticle(d, numero, std::string(), [&](void* h) { return LireTexte(h, membre, largeur); });
}

std::string TexteCourant(const Table& d, uint16_t membre, uint16_t largeur)
{
    void* h = Handle(d);
    return h ? LireTexte(h, membre, largeur) : std::string();
}

// Moves the table to the record and leaves it there, unlike Existe or Texte, which answer without
// giving the caller another current record to deal with.
bool Chercher(const Table& d, uint32_t numero)
{
    void* h = Handle(d);
    return h && numero != 0 && XiLireArticle(h, numero);
}

// Like NumeroDIdent but without a guard: the record found becomes the current one. On a miss the
// former record is not put back, so a caller that still needs it must set a guard first.
bool ChercherIdent(const Table& d, uint32_t ident)
{
    void* h = Handle(d);
    if (!h || ident == 0)
        return false;
    Poser32(h, MembreIdent, ident);
    XiChercher(h, 1);
    return XiResultat == 1;
}

// Writes the text into the work record as the key, then searches. The index must be keyed on that
// member; further parts of its key, if it has some, are taken as they stand in the work record.
bool ChercherTexte(const Table& d, int32_t index, uint16_t membre, uint16_t largeur, std::string_view utf8)
{
    void* h = Handle(d);
    if (!h)
        return false;
    PoserTexte(h, membre, largeur, utf8);
    XiChercher(h, index);
    return XiResultat == 1;
}

uint32_t NumeroDeTexte(const Table& d, int32_t index, uint16_t membre, uint16_t largeur, std::string_view utf8)
{
    void* h = Handle(d);
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    return ChercherTexte(d, index, membre, largeur, utf8) ? XiNumeroCourant(h) : 0;
}

std::vector<uint32_t> NumerosDansIndex(const Table& d, int32_t index) { return NumerosDansIndex(Handle(d), index); }

// Gives a list fixed at the start, so that the caller can add, delete or change keys while going
// through it; walking the index directly would be upset by such edits.
std::vector<uint32_t> NumerosDansIndex(void* h, int32_t index)
{
    std::vector<uint32_t> numeros;
    if (!h)
        return numeros;
    numeros.reserve(XiNombreArticles(h));
    XiPositionGuard garde(h);
    for (bool ok = XiPremier(h, index); ok; ok = XiSuivant(h, index))
        numeros.push_back(XiNumeroCourant(h));
    return numeros;
}

// The routine finds the record current and stops the walk by answering true, which is then the
// result. False means the end was reached or there is no table. Records that can no longer be read
// are passed over.
bool Parcourir(const Table& d, int32_t index, const std::function<bool()>& routine)
{
    void* h = Handle(d);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(d, index))
        if (XiLireArticle(h, n) && routine())
            return true;
    return false;
}

// The member must be the first part of the index's key, since the walk stops at the first other
// value. The list is emptied first, so a missing table gives an empty list.
void NumerosDeValeur(void* h, uint32_t tailleArticle, int32_t index, uint16_t membre, uint32_t valeur,
                     std::vector<uint32_t>& numeros)
{
    numeros.clear();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // Zeros in the other parts of the key place the search ahead of the entries that share the
    // value and have larger parts.
    std::memset(h, 0, tailleArticle);
    Poser32(h, membre, valeur);
    XiChercher(h, index);
    // A search that lands near without an exact match is accepted too, and the value itself
    // decides. With 3, 5, 5, 8 in the index and 5 sought, both 5s are taken and 8 ends the walk.
    for (bool ok = XiResultat > 0; ok && Lire32(h, membre) == valeur; ok = XiSuivant(h, index))
        numeros.push_back(XiNumeroCourant(h));
}

bool ParcourirValeur(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                     const std::function<bool()>& routine)
{
    void* h = Handle(d);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    std::vector<uint32_t> numeros;
    NumerosDeValeur(h, d.tailleArticle, index, membre, valeur, numeros);
    // The value is looked at again because the routine may have changed a record that comes later
    // in the list.
    for (uint32_t n : numeros)
        if (XiLireArticle(h, n) && Lire32(h, membre) == valeur && routine())
            return true;
    return false;
}

// ---- Edits --------------------------------------------------------------------------------------

void InitialiserCourant(const Table& d)
{
    // Clears the work record in memory and nothing else: the stored record stays as it was until a
    // later write.
    if (void* h = Handle(d))
        std::memset(h, 0, d.tailleArticle);
}

bool AjouterCourant(const Table& d)
{
    EtatTable* e = Etat(d);
    if (!e || !AjouterSousIdentSuivant(d, *e))
        return false;
    // Marked after the addition has succeeded, so a refusal does not make an unchanged base look
    // modified.
    MarkCurrentBaseModified();
    return true;
}

namespace {
// The work record cleared, filled and added. Refused, the current record is read again: the new record's
// bytes (its Ident among them) would otherwise stand for it, and a later write or guard would keep them.
bool RemplirEtAjouter(const Table& d, void* h, const std::function<void(void*)>& remplir)
{
    const uint32_t courant = XiNumeroCourant(h);
    std::memset(h, 0, d.tailleArticle);
    remplir(h);
    if (AjouterCourant(d))
        return true;
    // Going back to the former record may set a result of its own; the caller must see that of the
    // refused addition.
    const int32_t resultat = XiResultat;
    XiRevenir(h, courant);
    XiResultat = resultat;
    return false;
}

void InitialiserSansLibelle(const Table& d, void* a)
{
    if (d.initialiser)
        d.initialiser(a);
}

// The placeholder of a new base, added as the table's description says.
void AjouterSansLibelleParDefaut(const Table& d)
{
    void* h = Handle(d);
    if (!h)
        return;
    auto initialiser = [&](void* a) { InitialiserSansLibelle(d, a); };
    // The three ways differ in how the change is announced: Creation runs as an ordinary creation
    // through RunDataChange, SousCodeCreation adds under a treatment bearing the creation code,
    // and Ajout adds directly, under the treatment CreerParDefaut has opened.
    switch (d.ajoutSansLibelle) {
    case AjoutSansLibelle::Creation:
        CreerSansLibelle(d);
        break;
    case AjoutSansLibelle::SousCodeCreation: {
        TreatmentScope traitement(Code(d, 1));
        RemplirEtAjouter(d, h, initialiser);
        break;
    }
    case AjoutSansLibelle::Ajout:
        RemplirEtAjouter(d, h, initialiser);
        break;
    }
}
} // namespace

// The filling routine receives a record of zeros. It need not set the Ident, which is written
// after it, and it must fill the key where the table refuses an empty one.
bool Creer(const Table& d, const std::function<void(void*)>& remplir)
{
    void* h = Handle(d);
    if (!h)
        return false;
    const bool cree = RunDataChange(Code(d, 1), [&] { return RemplirEtAjouter(d, h, remplir); });
    // A refused record leaves the work record as the current one was, not as the refused one.
    if (!cree && XiNumeroCourant(h) != 0)
        XiLireArticle(h, XiNumeroCourant(h));
    return cree;
}

bool CreerSansLibelle(const Table& d)
{
    return Creer(d, [&](void* a) { InitialiserSansLibelle(d, a); });
}

void CreerParDefaut(const Table& d)
{
    // The description may decline its defaults altogether, for instance when a condition of its
    // own is not met.
    if (d.avecDefauts && !d.avecDefauts())
        return;
    // In this mode the table's own routine does the whole work, and no treatment is opened around
    // it.
    if (d.parDefaut == ModeDefauts::Propres) {
        if (d.defauts)
            d.defauts();
        return;
    }
    // The treatment bears the code of another table when the description names one. The
    // placeholder comes before the table's own defaults, which can then refer to it.
    TreatmentScope traitement(Code(d.codeDefauts ? *d.codeDefauts : d, 0));
    if (d.parDefaut == ModeDefauts::SansLibelle ||
        (d.parDefaut == ModeDefauts::SansLibelleSiAbsent && SansLibelle(d) == 0))
        AjouterSansLibelleParDefaut(d);
    if (d.defauts)
        d.defauts();
}

// Changes the current record in place: the routine writes on the work record, then XiModifier
// stores it. The routine must leave the table on that record, or another one would be written. A
// protected record is refused unless memeProtege is set.
bool ModifierCourant(const Table& d, uint8_t variante, const std::function<void(void*)>& changer, bool memeProtege)
{
    void* h = Handle(d);
    if (!h || XiNumeroCourant(h) == 0 || (!memeProtege && d.protege && d.protege(h)))
        return false;
    return RunDataChange(Code(d, 2, variante), [&] {
        // The record as it was, to put back on a refusal: on the stack for the usual sizes, so that the
        // calculators' writes allocate nothing.
        std::array<uint8_t, 512> local;
        std::vector<uint8_t> grand;
        uint8_t* avant = local.data();
        if (d.tailleArticle > local.size()) {
            grand.resize(d.tailleArticle);
            avant = grand.data();
        }
        std::memcpy(avant, h, d.tailleArticle);
        changer(h);
        if (XiModifier(h))
            return true;
        // A refusal, such as a key another record holds, would otherwise leave the work record
        // showing values that are not stored.
        std::memcpy(h, avant, d.tailleArticle);
        return false;
    });
}

bool SupprimerCourant(const Table& d, bool forcer)
{
    void* h = Handle(d);
    if (!h)
        return false;
    const uint32_t numero = XiNumeroCourant(h);
    // Read again from the table, so that protection is judged on the stored record and not on
    // edits left in the work record.
    if (numero == 0 || !XiLireArticle(h, numero))
        return false;
    // A protected record goes only when forced and unused. Bit 0 is left out of the question
    // because it stands for the protection itself: asked for, it would be found each time and the
    // deletion refused.
    if (d.protege && d.protege(h)) {
        if (!forcer)
            return false;
        // Records still pointing to it would be left pointing to nothing.
        if (UtilisationsEtenduesCourant(d, ~uint64_t(1)) != 0)
            return false;
    }
    return RunDataChange(Code(d, 3), [&] {
        auto i = ToutesCascades().find(&d);
        if (i != ToutesCascades().end()) {
            // A step may register or walk anything: run on a copy.
            std::vector<TEtapeSuppression> etapes;
            for (const auto& [rang, etape] : i->second.etapes)
                etapes.push_back(etape);
            for (const TEtapeSuppression& etape : etapes) {
                etape(numero);
                // A step may have moved the table or removed the record; it is made current again
                // for the next step, and the deletion fails if it no longer exists.
                if (!XiLireArticle(h, numero))
                    return false;
            }
        }
        if (!XiLireArticle(h, numero) || !XiSupprimer(h))
            return false;
        // Called once the record is gone, so it gets the number alone and can no longer read the
        // record.
        if (d.apresSuppression)
            d.apresSuppression(numero);
        return true;
    });
}

bool Supprimer(const Table& d, uint32_t numero, bool forcer)
{
    void* h = Handle(d);
    if (!h || numero == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, numero) && SupprimerCourant(d, forcer);
}

bool PourChaqueDuTableau(const Table& d, TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(Handle(d), liste, routine);
}

bool PourChaqueDuTableau(void* h, TListeCardinaux& liste, const std::function<bool()>& routine)
{
    if (liste.Nombre == 0)
        return true;
    if (!h)
        return false;
    XiPositionGuard garde(h);
    bool unAuMoins = false;
    // Taken from the end because a handled element leaves the list and the ones after it move
    // down; going forward would skip the next one. With three elements, removing the third leaves
    // the first two in place. What remains in the list is what the routine did not handle.
    for (uint32_t i = liste.Nombre; i >= 1; --i) {
        if (XiLireArticle(h, liste.Elements[i - 1]) && routine()) {
            SupprimerDeListeALaPosition(i, liste);
            unAuMoins = true;
        }
    }
    return unAuMoins;
}

// ---- Cascades and uses ----------------------------------------------------------------------------

void InscrireEtapeSuppression(const Table& d, int32_t rang, TEtapeSuppression etape)
{
    // These steps run in SupprimerCourant before the record is removed, so they can still read it
    // and free what points to it.
    ToutesCascades()[&d].etapes.emplace(rang, std::move(etape));
}

void InscrireEtapeRenommage(const Table& d, int32_t rang, TEtapeRenommage etape)
{
    // ModifierCourant does not run these steps itself: code that renames a record calls
    // RenommerDansDependants. Creations and changes follow the same rule with their own launchers.
    ToutesCascades()[&d].renommages.emplace(rang, std::move(etape));
}

namespace {

// The steps registered on the table under `membre`, run in their rank order on a copy (a step may
// register anything).
template <class Etape, class... Args>
void LancerEtapes(const Table& d, std::multimap<int32_t, Etape> Cascades::*membre, const Args&... args)
{
    auto i = ToutesCascades().find(&d);
    if (i == ToutesCascades().end())
        return;
    std::vector<Etape> etapes;
    for (const auto& [rang, etape] : i->second.*membre)
        etapes.push_back(etape);
    for (const Etape& etape : etapes)
        if (etape)
            etape(args...);
}

} // namespace

void RenommerDansDependants(const Table& d, uint32_t numero, const std::string& nom)
{
    LancerEtapes(d, &Cascades::renommages, numero, nom);
}

void InscrireEtapeCreation(const Table& d, int32_t rang, TEtapeCreation etape)
{
    ToutesCascades()[&d].creations.emplace(rang, std::move(etape));
}

void CreerDansDependants(const Table& d, uint32_t numero) { LancerEtapes(d, &Cascades::creations, numero); }

void InscrireEtapeChangement(const Table& d, int32_t rang, TEtapeChangement etape)
{
    ToutesCascades()[&d].changements.emplace(rang, std::move(etape));
}

void ChangerDansDependants(const Table& d, uint32_t numero, const TChangement& changement)
{
    void* h = Handle(d);
    if (!h || numero == 0)
        return;
    // A step moves on the table as it likes: each finds the changed record current, as the one before left it.
    auto i = ToutesCascades().find(&d);
    if (i == ToutesCascades().end())
        return;
    std::vector<TEtapeChangement> etapes;
    for (const auto& [rang, etape] : i->second.changements)
        etapes.push_back(etape);
    XiPositionGuard garde(h);
    if (XiNumeroCourant(h) != numero && !XiLireArticle(h, numero))
        return;
    for (const TEtapeChangement& etape : etapes) {
        // The outer guard gives the caller its record back at the end; this one brings the changed
        // record back between two steps.
        XiPositionGuard entre(h);
        if (etape)
            etape(numero, changement);
    }
}

void InscrireSuivi(const Table& d, int32_t occasion, int32_t rang, TSuivi suivi)
{
    ToutesCascades()[&d].suivis.emplace(std::pair(occasion, rang), std::move(suivi));
}

// Works in two stages around a write. Before it, the trackers of the occasion are called with the
// record's number and may return a function holding what they noted; those functions are kept, and
// TSuivis::Lancer runs them after the write.
TSuivis SuivisDe(const Table& d, int32_t occasion, uint32_t numero)
{
    std::vector<TSuivi> avant;
    // The lowest possible rank makes the search start at the first entry of the occasion: for
    // occasion 2 with ranks -1 and 5, both are taken and the walk ends at occasion 3.
    if (auto i = ToutesCascades().find(&d); i != ToutesCascades().end())
        for (auto j = i->second.suivis.lower_bound(std::pair(occasion, std::numeric_limits<int32_t>::min()));
             j != i->second.suivis.end() && j->first.first == occasion; ++j)
            avant.push_back(j->second);
    std::vector<TSuiviApres> apres;
    for (const TSuivi& suivi : avant)
        if (suivi)
            if (TSuiviApres a = suivi(numero))
                apres.push_back(std::move(a));
    return TSuivis(std::move(apres));
}

void TSuivis::Lancer(uint32_t ecrit) const
{
    // Runs in the order the trackers were called; the number passed is that of the record written,
    // which the caller supplies.
    for (const TSuiviApres& a : FApres)
        a(ecrit);
}

void InscrireControle(const Table& d, int32_t rang, TControle controle)
{
    ToutesCascades()[&d].controles.emplace(rang, std::move(controle));
}

// One failed control does not stop the others, so a single pass reports what each of them finds. A
// table without controls, or a record number of 0, counts as sound.
bool ControlerDansDependants(const Table& d, uint32_t numero, bool reparer, bool signaler)
{
    void* h = Handle(d);
    auto i = ToutesCascades().find(&d);
    if (!h || numero == 0 || i == ToutesCascades().end())
        return true;
    std::vector<TControle> controles;
    for (const auto& [rang, controle] : i->second.controles)
        controles.push_back(controle);
    XiPositionGuard garde(h);
    bool sain = true;
    for (const TControle& controle : controles) {
        // A control that repairs may delete the record: the rest are then not run, and the answer
        // is what has been found so far.
        if (XiNumeroCourant(h) != numero && !XiLireArticle(h, numero))
            break;
        if (controle && !controle(numero, reparer, signaler))
            sain = false;
    }
    return sain;
}

void InscrireSondeUtilisation(const Table& d, uint32_t bit, TSondeUtilisation sonde)
{
    // Bit 0 is kept for the protection and a mask has 64 bits, so other numbers are ignored. A
    // second probe on the same bit replaces the first.
    if (bit >= 1 && bit < 64)
        ToutesCascades()[&d].sondes[bit] = std::move(sonde);
}

void DesinscrireCascades(const Table& d)
{
    // The entry stays in the map with the last uses found; only its lists are emptied.
    auto i = ToutesCascades().find(&d);
    if (i != ToutesCascades().end()) {
        i->second.etapes.clear();
        i->second.renommages.clear();
        i->second.creations.clear();
        i->second.changements.clear();
        i->second.suivis.clear();
        i->second.controles.clear();
        i->second.sondes.clear();
    }
}

std::shared_ptr<const void> CopierCascades(const Table& d)
{
    // The type is local to this file, so it is handed out as an untyped pointer; the shared
    // pointer still knows how to destroy it.
    auto i = ToutesCascades().find(&d);
    return std::make_shared<const Cascades>(i == ToutesCascades().end() ? Cascades{} : i->second);
}

void RemettreCascades(const Table& d, const std::shared_ptr<const void>& copie)
{
    // Replaces the whole set, so steps registered since the copy are lost. A null copy changes
    // nothing, whereas the copy of a table without steps empties it.
    if (copie)
        ToutesCascades()[&d] = *static_cast<const Cascades*>(copie.get());
}

std::vector<std::string> CascadesInscrites()
{
    std::vector<std::string> lignes;
    for (const auto& [d, c] : ToutesCascades()) {
        for (const auto& [rang, etape] : c.etapes)
            if (etape)
                lignes.push_back(std::string(d->nom) + " suppression " + std::to_string(rang));
        for (const auto& [rang, etape] : c.renommages)
            if (etape)
                lignes.push_back(std::string(d->nom) + " renommage " + std::to_string(rang));
        for (const auto& [rang, etape] : c.creations)
            if (etape)
                lignes.push_back(std::string(d->nom) + " creation " + std::to_string(rang));
        for (const auto& [rang, etape] : c.changements)
            if (etape)
                lignes.push_back(std::string(d->nom) + " changement " + std::to_string(rang));
        for (const auto& [rang, controle] : c.controles)
            if (controle)
                lignes.push_back(std::string(d->nom) + " controle " + std::to_string(rang));
        for (const auto& [cle, suivi] : c.suivis)
            if (suivi)
                lignes.push_back(std::string(d->nom) + " suivi " + std::to_string(cle.first) + "." +
                                 std::to_string(cle.second));
        for (const auto& [bit, sonde] : c.sondes)
            if (sonde)
                lignes.push_back(std::string(d->nom) + " utilisation " + std::to_string(bit));
    }
    // The map is ordered by address, which may differ from run to run; sorting the lines gives a
    // stable list.
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

uint32_t UtilisationsCourant(const Table& d, uint32_t demandees)
{
    // Bits 32 and above are neither asked for nor returned here; probes registered on them need
    // the extended form.
    return uint32_t(UtilisationsEtenduesCourant(d, demandees));
}

// Asks the probes selected by the mask whether the current record is used and returns the bits
// that answered yes: a mask of 6 asks the probes of bits 1 and 2. Bit 0 asks whether the record is
// protected.
uint64_t UtilisationsEtenduesCourant(const Table& d, uint64_t demandees)
{
    void* h = Handle(d);
    uint64_t resultat = 0;
    Cascades& c = ToutesCascades()[&d];
    if (h && XiNumeroCourant(h) != 0) {
        if ((demandees & 1) && d.protege && d.protege(h))
            resultat |= 1;
        const uint32_t numero = XiNumeroCourant(h);
        for (const auto& [bit, sonde] : c.sondes) {
            if (!(demandees >> bit & 1) || !sonde)
                continue;
            // A probe may move on this table; the guard brings the record back before the next
            // one.
            XiPositionGuard garde(h);
            if (sonde(numero))
                resultat |= uint64_t(1) << bit;
        }
    }
    // Kept even when it is 0, so the last uses read afterwards belong to this call and not to an
    // earlier one.
    c.dernieres = resultat;
    return resultat;
}

// Asks one probe about a record that need not be current, and leaves the last uses found as they
// are. Bit 0 has no probe, so it answers false here even for a protected record.
bool UtilisationDe(const Table& d, uint32_t numero, uint32_t bit)
{
    auto i = ToutesCascades().find(&d);
    if (i == ToutesCascades().end() || numero == 0)
        return false;
    auto sonde = i->second.sondes.find(bit);
    if (sonde == i->second.sondes.end() || !sonde->second)
        return false;
    // A probe may move on its table: run on a copy, the current record kept.
    const TSondeUtilisation copie = sonde->second;
    void* h = Handle(d);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    return copie(numero);
}

uint32_t DernieresUtilisations(const Table& d) { return uint32_t(DernieresUtilisationsEtendues(d)); }

uint64_t DernieresUtilisationsEtendues(const Table& d)
{
    auto i = ToutesCascades().find(&d);
    return i == ToutesCascades().end() ? 0 : i->second.dernieres;
}

bool CourantNonSupprimable(const Table& d)
{
    // The mask lists the uses that forbid deletion. With a mask of 0 nothing is asked; otherwise
    // the call also replaces the last uses found.
    return d.nonSupprimableSi != 0 && UtilisationsCourant(d, d.nonSupprimableSi) != 0;
}

// ---- Check --------------------------------------------------------------------------------------

void Signaler(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

void RecreerSansLibelle(const Table& d)
{
    if (!d.avecSansLibelle || SansLibelle(d) != 0)
        return;
    void* h = Handle(d);
    if (!h)
        return;
    // Creating the placeholder makes it the current record; the guard gives back the one the
    // caller was on.
    XiPositionGuard garde(h);
    CreerSansLibelle(d);
}

namespace {

// A reference of 0 is right for an optional member. Otherwise the target table decides or, for a
// table known by a function, that function, which is not asked about 0.
bool ReferenceValide(const ControleReference& r, const void* article)
{
    const uint32_t v = Lire32(article, r.membre);
    if (v == 0 && r.optionnelle)
        return true;
    return r.cible ? Existe(*r.cible, v) : r.existe && v != 0 && r.existe(v);
}

bool VerifierReference(const Table& d, const ControleReference& r, bool reparer, bool signaler)
{
    void* h = Handle(d);
    if (ReferenceValide(r, h))
        return true;
    VerifierAvecReparation(
        reparer, signaler, r.incorrect, d.correctionImpossible, [&] { return ReferenceValide(r, h); },
        [&] {
            // The table's own repair, when it has one, replaces the general one below, including
            // the writing of the record.
            if (r.reparer) {
                r.reparer();
                return;
            }
            // A required reference into a table kept by a later unit has no placeholder to point
            // to: the record goes.
            if (r.cible == nullptr && !r.optionnelle)
                return;
            // The placeholder comes back before anything is deleted for want of it.
            if (!r.optionnelle)
                RecreerSansLibelle(*r.cible);
            // An optional reference is cut to 0, a required one goes to the placeholder. When the
            // table refers to itself, the guards inside these calls bring the faulty record back
            // before it is written.
            Poser32(h, r.membre, r.optionnelle ? 0 : SansLibelle(*r.cible));
            if (XiModifier(h))
                MarkCurrentBaseModified();
        },
        [&] { return TracerCourant(d, d.champsIdentifiants); }, [&] { SupprimerCourant(d, false); });
    // A repaired fault is still a fault.
    return false;
}

} // namespace

// The list is drawn up first because a repair may delete records. A fault does not end the walk,
// and a table that does not exist has nothing to fault.
bool VerifierChaqueArticle(const Table& d, const std::function<bool(bool, bool)>& verifierCourant, bool reparer,
                           bool signaler)
{
    void* h = Handle(d);
    if (!h)
        return true;
    bool resultat = true;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(d, 0))
        if (XiLireArticle(h, n) && !verifierCourant(reparer, signaler))
            resultat = false;
    return resultat;
}

// Without repair the first fault ends the check. With repair each fault is mended and tested
// again, and the first that persists ends it. The answer is false as soon as there was a fault,
// mended or not.
bool VerifierFixes(const Table& d, bool reparer, bool signaler)
{
    auto tester = [&d](const TestFixe& t) { return t.tester ? t.tester() : SansLibelle(d) != 0; };
    bool faute = false;
    for (const TestFixe& t : d.fixes) {
        if (tester(t))
            continue;
        faute = true;
        if (signaler)
            Signaler(t.message);
        if (!reparer)
            break;
        if (t.reparer)
            t.reparer();
        else
            RecreerSansLibelle(d);
        if (tester(t))
            continue;
        if (signaler)
            Signaler(t.impossible);
        break;
    }
    return !faute;
}

bool Verifier(const Table& d, bool reparer, bool signaler)
{
    void* h = Handle(d);
    if (!h)
        return true;
    // A fault here, even repaired, ends the pass before the references are looked at; another pass
    // is needed to check them.
    if (!VerifierFixes(d, reparer, signaler))
        return false;
    if (d.references.empty())
        return true;
    bool resultat = true;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(d, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        // One fault per record and per pass: the repair may have deleted the record or changed it,
        // so its other references wait for the next pass.
        for (const ControleReference& r : d.references)
            if (!VerifierReference(d, r, reparer, signaler)) {
                resultat = false;
                break;
            }
    }
    return resultat;
}

// ---- Merge --------------------------------------------------------------------------------------

bool Fusionner(const Table& d, TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert)
{
    EtatTable* es = d.etat(source.Base);
    if (!es)
        return true;
    // The additions and lookups below work on the current base, so the destination is made current
    // for the length of the merge.
    BaseCouranteGuard base(transfert.Destination);
    EtatTable* ed = Etat(d);
    // The state found through the current base may belong to another descriptor; the one of the
    // destination received is then taken from its own base.
    if (!ed || ed->descripteur != &destination)
        ed = d.etat(destination.Base);
    if (!ed)
        return false;
    const uint32_t contexte = ContexteTable(d.nom);
    uint32_t contextes[8] = {};
    const size_t nombreReferences = std::min<size_t>(d.references.size(), 8);
    for (size_t i = 0; i < nombreReferences; ++i)
        if (d.references[i].cible)
            contextes[i] = ContexteTable(d.references[i].cible->nom);
    auto* hs = static_cast<uint8_t*>(es->h);
    auto* hd = static_cast<uint8_t*>(ed->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(hd);
    const std::vector<uint32_t> numeros = NumerosDansIndex(hs, 0);
    std::vector<uint8_t> prepare;
    prepare.reserve(d.tailleArticle);
    const std::span<const Champ> champsCourants =
        d.dispositions.empty() ? std::span<const Champ>() : DispositionCourante(d).champs;
    for (uint32_t n : numeros) {
        if (!XiLireArticle(hs, n))
            continue;
        // The memory form is the same in both bases, so the record is copied whole; its references
        // still hold the source's numbers. The position is cleared because the record has no place
        // yet in the destination's file.
        std::memcpy(hd, hs, d.tailleArticle);
        Poser32(hd, MembrePosition, 0);
        bool traduit = true;
        for (size_t i = 0; i < nombreReferences && traduit; ++i) {
            const ControleReference& r = d.references[i];
            uint32_t v = Lire32(hd, r.membre);
            if ((v == 0 && r.optionnelle) || !r.cible)
                continue;
            // A reference to record 4 of the source becomes 12 if that record was merged as 12, so
            // the referenced table must be merged first. A number without a translation leaves the
            // record out.
            traduit = AppliquerTranslation(v, contextes[i]);
            Poser32(hd, r.membre, v);
        }
        for (const Champ& c : champsCourants) {
            if (!traduit || c.conversion != Conversion::IdentDiffere)
                continue;
            traduit = IdentDiffereTraduit(LienDiffere(d, c.membre), hd, c.membre);
        }
        if (!traduit)
            continue;
        if (d.preparerFusion && !d.preparerFusion(hd, transfert))
            continue;
        // A refused addition changes the work record, its Ident to begin with, so the searches
        // below need this copy.
        prepare.assign(hd, hd + d.tailleArticle);
        // A refusal usually means the destination already holds the key: its record then stands
        // for the source's one, found by the main key index or by the second one. A table without
        // a key has no way to recognise it, and the record is left out.
        if (!AjouterCourant(d)) {
            if (d.largeurCle == 0)
                continue;
            // The record as prepared: a key may hold a reference translated above.
            std::memcpy(hd, prepare.data(), prepare.size());
            XiChercher(hd, d.indexCle);
            if (XiResultat != 1 && d.indexCleSecours != 0) {
                std::memcpy(hd, prepare.data(), prepare.size());
                XiChercher(hd, d.indexCleSecours);
            }
            if (XiResultat != 1)
                continue;
        }
        // Registered for a record found as for a record added, so that tables merged later can
        // follow their references in both cases.
        AjouterTranslation(contexte, n, XiNumeroCourant(hd));
        if (d.apresFusion)
            d.apresFusion(hs, hd, transfert);
    }
    return true;
}

// ---- Dump ---------------------------------------------------------------------------------------

std::string TracerCourant(const Table& d, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                          int32_t indentation)
{
    void* h = Handle(d);
    std::string texte = std::string(size_t(std::max(indentation, 0)), ' ') + d.libelle;
    // Bit 0 asks for the number, bit 1 for the position, bit 2 for the Ident and bit 3 onwards for
    // the described fields in order. A mask of 13 gives the number, the Ident and the first field;
    // the mask has room for 61 fields.
    if (h && champs != 0) {
        texte += " :";
        const auto* a = static_cast<const uint8_t*>(h);
        if (champs & 1)
            texte += " " + Formate("N\xC2\xB0%d;", int(XiNumeroCourant(h)));
        if (champs & 2)
            texte += " " + Formate("Position = %8X;", unsigned(Lire32(a, MembrePosition)));
        if (champs & 4)
            texte += " " + Formate("Ident = %d;", int(Lire32(a, MembreIdent)));
        for (size_t i = 0; i < d.trace.size() && i + 3 < 64; ++i) {
            if (!(champs >> (i + 3) & 1))
                continue;
            const ChampTrace& c = d.trace[i];
            // A field the dump keeps a place for but writes nothing of (an empty format): nothing is read.
            if (c.format == nullptr || c.format[0] == '\0')
                continue;
            // A function given by the description comes first, then the kind of field. With idents
            // set, a reference is written as the target's Ident, the value stored in the file,
            // instead of its number in memory.
            std::string item;
            if (c.texte)
                item = Formate(c.format, c.texte(a).c_str());
            else if (c.genre == GenreTrace::Texte)
                item = Formate(c.format, LireTexte(a, c.membre, c.largeur).c_str());
            else if (c.genre == GenreTrace::Reference && idents && c.cible)
                item = Formate(c.format, int(IdentDe(*c.cible, LireEntierMembre(a + c.membre, c.largeur))));
            else if (c.genre == GenreTrace::Reference && idents && c.identExterne)
                item = Formate(c.format, int(c.identExterne(LireEntierMembre(a + c.membre, c.largeur))));
            else
                item = Formate(c.format, int(LireEntierMembre(a + c.membre, c.largeur)));
            if (!item.empty())
                texte += " " + item;
        }
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    // A second pass adds a line for each record referred to, indented by two more. Those lines are
    // asked for without recursion, so the dump goes one level down and two tables pointing at each
    // other cannot loop.
    if (h && recursif)
        for (size_t i = 0; i < d.trace.size() && i + 3 < 64; ++i) {
            const ChampTrace& c = d.trace[i];
            if (!(champs >> (i + 3) & 1) || c.genre != GenreTrace::Reference)
                continue;
            const uint32_t v = LireEntierMembre(static_cast<const uint8_t*>(h) + c.membre, c.largeur);
            if (c.cible)
                texte += "\r\n" + Tracer(*c.cible, v, c.champsCible, "", false, idents, indentation + 2);
            else if (c.tracerExterne && v != 0)
                texte += "\r\n" + c.tracerExterne(v, indentation + 2);
        }
    return texte;
}

std::string Tracer(const Table& d, uint32_t numero, uint64_t champs, const std::string& suffixe, bool recursif,
                   bool idents, int32_t indentation)
{
    void* h = Handle(d);
    if (h && numero != 0) {
        // The guard ends with the dump, so tracing does not move the table, not even when called
        // in the middle of a walk.
        XiPositionGuard garde(h);
        if (XiLireArticle(h, numero))
            return TracerCourant(d, champs, suffixe, recursif, idents, indentation);
    }
    return TexteInconnu(LibelleInconnu(d), indentation, numero, suffixe);
}

// ---- Hooks --------------------------------------------------------------------------------------

CrochetsCadreTables& CrochetsDuCadreTables()
{
    static CrochetsCadreTables crochets;
    return crochets;
}

TypeDomaineHebdomadaire SemainesSelectionnees()
{
    // Without a hook the answer is the whole domain, so nothing is filtered out until one is set.
    // SemainesExtraction follows the same rule.
    const auto& c = CrochetsDuCadreTables();
    return c.SemainesSelectionnees ? c.SemainesSelectionnees() : TypeDomaineHebdomadaire::Toutes();
}

TypeDomaineHebdomadaire SemainesExtraction()
{
    const auto& c = CrochetsDuCadreTables();
    return c.SemainesExtraction ? c.SemainesExtraction() : TypeDomaineHebdomadaire::Toutes();
}

bool ModeConsultation()
{
    // The leading colons matter: without them the name would be found in this namespace and the
    // function would call itself without end.
    return ::ModeConsultation();
}

} // namespace cadre
