/*
 * Gives the table units shared walks, seeks, link withdrawal and reference translation, written
 * against a table description and its one current record. Handle(d) yields that record's buffer,
 * which serves both as the key to seek with and as the place where a found record is read. Walks
 * therefore overwrite it, and an XiPositionGuard taken beforehand brings the caller's record back.
 * The keyed walks share MarcherDepuis, and the translations go through TraduireReference, each
 * adding its own rule for 0 and for failure.
 */
#include "datafile/CadreTablesOutils.h"

#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"

#include <utility>

namespace cadre {

std::string TexteVraiFaux(bool vrai) { return TraduireCle(vrai ? "WinConst/Vrai" : "WinConst/Faux"); }

bool TraduireReference(uint32_t& numero, std::string_view table)
{
    return AppliquerTranslation(numero, ContexteTable(table));
}

bool TraduireReference(uint32_t& numero, const Table& t) { return TraduireReference(numero, t.nom); }

bool TraduireOptionnelle(uint32_t& numero, std::string_view table)
{
    // The test on 0 comes first, so an empty reference never reaches the translation, where
    // finding no entry would count as a failure.
    return numero == 0 || TraduireReference(numero, table);
}

bool TraduireChamp(void* article, uint16_t membre, std::string_view table)
{
    uint32_t valeur = Lire32(article, membre);
    if (valeur == 0)
        return true;
    // On failure the field keeps its old number, since only the local copy went through the
    // translation.
    if (!TraduireReference(valeur, table))
        return false;
    Poser32(article, membre, valeur);
    return true;
}

uint32_t ReferenceTraduite(uint32_t numero, std::string_view table, uint32_t defaut)
{
    // The condition changes the by-value parameter before the answer is chosen: 12 translated to
    // 40 gives 40, while 0 or an untranslated 12 gives `defaut`.
    return numero != 0 && TraduireReference(numero, table) ? numero : defaut;
}

void TraduireApresFluxAncien(const Table& d, const std::function<void(void* h)>& traduire)
{
    void* h = Handle(d);
    if (!h || !VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        return;
    XiPositionGuard garde(h);
    // The numbers are listed before the first call, so `traduire` may rewrite or delete the record
    // it stands on without disturbing the walk.
    for (uint32_t n : NumerosDansIndex(d, 0))
        if (XiLireArticle(h, n))
            traduire(h);
}

bool ChampTraduit(void* article, uint16_t membre, const Table& t) { return ChampTraduit(article, membre, t.nom); }

bool ChampTraduit(void* article, uint16_t membre, std::string_view table)
{
    // Unlike TraduireChamp, 0 gets no exemption here: it goes to the translation like any other
    // value, and its answer decides.
    uint32_t valeur = Lire32(article, membre);
    if (!TraduireReference(valeur, table))
        return false;
    Poser32(article, membre, valeur);
    return true;
}

bool ChampLu(void* article, uint16_t membre, bool (*lire)(uint32_t& valeur))
{
    uint32_t valeur = Lire32(article, membre);
    const bool lu = lire(valeur);
    // The value is written back even when `lire` fails, so after a false answer the field may
    // already differ from what was read.
    Poser32(article, membre, valeur);
    return lu;
}

bool IdentLu(const std::function<uint32_t(uint32_t)>& dIdent, uint32_t& valeur)
{
    if (valeur == 0)
        return true;
    // Without the table nothing can be said of the Ident: the record keeps none there.
    valeur = dIdent ? dIdent(valeur) : 0;
    // With a hook, 17 made 5 succeeds and 17 made 0 fails; without one, 17 becomes 0 and still
    // succeeds, so the record is kept with no reference.
    return valeur != 0 || !dIdent;
}

void InscrireLecteurAncien(int32_t rang, const Table& d,
                           void (*lire)(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter))
{
    // The registered reader runs after this call has returned: it holds the address of the
    // description, which must outlive it, and asks for the block's count only when it runs.
    const Table* pd = &d;
    InscrireLecteurTableAncienFormat(rang, d.nom, [pd, lire](TFluxAncienFormat& flux, const TypeVersion&) {
        lire(flux, CompteAncienFormat(pd->nom), true);
    });
}

void InscrireLecteurAncien(int32_t rang, const Table& d,
                           void (*lire)(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre,
                                        bool ajouter))
{
    const Table* pd = &d;
    InscrireLecteurTableAncienFormat(rang, d.nom, [pd, lire](TFluxAncienFormat& flux, const TypeVersion& version) {
        lire(flux, version, CompteAncienFormat(pd->nom), true);
    });
}

void InscrireLecteurAncien(int32_t rang, const Table& d,
                           void (*lire)(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre))
{
    const Table* pd = &d;
    InscrireLecteurTableAncienFormat(rang, d.nom, [pd, lire](TFluxAncienFormat& flux, const TypeVersion& version) {
        lire(flux, version, CompteAncienFormat(pd->nom));
    });
}

bool ModifierChamp32(const Table& d, uint8_t variante, uint16_t membre, uint32_t valeur)
{
    return ModifierCourant(d, variante, [&](void* a) { Poser32(a, membre, valeur); });
}

bool ParcourirChamp32(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                      const std::function<bool()>& routine)
{
    // A record with another value answers false, which lets the walk go on; `routine` runs only on
    // a match, and its true answer ends the walk.
    return Parcourir(d, index, [&] { return Lire32(Handle(d), membre) == valeur && routine(); });
}

void RetirerLiens(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                  const std::function<bool()>& retirerCourant)
{
    const auto retirer = [&] {
        if (retirerCourant)
            retirerCourant();
        else
            SupprimerCourant(d, true);
        // False whatever the deletion answered: a true would stop the walk at the first link and
        // leave the others naming the withdrawn record.
        return false;
    };
    // Numbers from 3 up stand for the table's own indexes, so index 4 is d.index[1]. A seek by
    // value is valid only if the index begins with `membre`, for only then are the matching
    // records side by side; otherwise the whole order is walked and the field compared.
    const bool cherche = index >= 3 && size_t(index - 3) < d.index.size() &&
                         d.index[size_t(index - 3)].parties.front().membre == membre;
    if (cherche)
        ParcourirValeur(d, index, membre, valeur, retirer);
    else
        ParcourirChamp32(d, index, membre, valeur, retirer);
}

void InscrireRetraitLiens(const Table& d, int32_t index, uint16_t membre, const Table& cible, int32_t rang,
                          std::function<bool()> retirerCourant)
{
    // The step keeps a reference to `d`, which must live as long as the registration, but owns its
    // `retirer`. An empty one makes RetirerLiens delete the links itself.
    InscrireEtapeSuppression(cible, rang, [&d, index, membre, retirer = std::move(retirerCourant)](uint32_t n) {
        RetirerLiens(d, index, membre, n, retirer);
    });
}

bool SansChangerCourant(const Table& d, const std::function<bool()>& routine)
{
    void* h = Handle(d);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    return routine();
}

bool AvecArticle(const Table& d, uint32_t numero, const std::function<bool()>& routine)
{
    return SurArticle(d, numero, false, [&](void*) { return routine(); });
}

bool ParcourirLiens(const Table& d, const std::vector<uint32_t>& liens, uint16_t membre, const Table& cible,
                    const std::function<bool()>& routine)
{
    void* h = Handle(d);
    void* hc = Handle(cible);
    if (!h || !hc)
        return false;
    XiPositionGuard garde(h);
    XiPositionGuard gardeCible(hc);
    // The order of the tests matters: the link must be current before its field can name the
    // target, and both must be current before the routine. A link or target that cannot be read is
    // passed over.
    for (uint32_t n : liens)
        if (XiLireArticle(h, n) && XiLireArticle(hc, Lire32(h, membre)) && routine())
            return true;
    return false;
}

int32_t VisiterNumeros(const Table& d, const std::vector<uint32_t>& numeros,
                       const std::function<int32_t(uint32_t numero)>& routine)
{
    void* h = Handle(d);
    if (!h || !routine)
        return 0;
    XiPositionGuard garde(h);
    for (uint32_t n : numeros)
        if (XiLireArticle(h, n))
            if (int32_t r = routine(n))
                return r;
    return 0;
}

bool PourChaqueDuVecteur(const Table& d, std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    TListeCardinaux liste{};
    for (uint32_t n : numeros)
        AjouterEnFinDeListe(n, liste);
    const bool resultat = PourChaqueDuTableau(d, liste, routine);
    // The list is copied back whatever the result, so the caller's vector holds just the entries
    // still in it after the run.
    numeros.assign(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    return resultat;
}

bool SupprimerChaque(const Table& d, const std::function<bool(uint32_t numero)>& supprimer)
{
    if (!Handle(d))
        return false;
    return RunDataChange(Code(d, 3, 2), [&] {
        bool tous = true;
        // `supprimer(n)` stands before `tous` so that a failure does not short-circuit the later
        // calls: answers true, false, true make three calls and give false.
        for (uint32_t n : NumerosDansIndex(d, 0))
            tous = supprimer(n) && tous;
        return tous;
    });
}

bool ViderTable(const Table& d, const std::function<bool()>& supprimerCourant)
{
    void* h = Handle(d);
    if (!h)
        return false;
    // A record that can no longer be read, perhaps deleted along with an earlier one, counts as
    // done rather than as a failure.
    const bool supprimes = SupprimerChaque(d, [&](uint32_t n) { return !XiLireArticle(h, n) || supprimerCourant(); });
    TreatmentScope t(Code(d, 0));
    return supprimes;
}

void* Handle(const Table* d) { return d ? Handle(*d) : nullptr; }
uint32_t IdentDe(const Table* d, uint32_t numero) { return d ? IdentDe(*d, numero) : 0; }

bool TraduireChoisi(const Lien& lien, void* article)
{
    // The target table is chosen from the record's own content, so the fields that `cibleDe` reads
    // must be filled before this call.
    const Table* t = lien.cibleDe(article);
    return t != nullptr && ChampTraduit(article, lien.membre, *t);
}
uint32_t NumeroDIdent(const Table* d, uint32_t ident) { return d ? NumeroDIdent(*d, ident) : 0; }
bool Existe(const Table* d, uint32_t numero) { return d && Existe(*d, numero); }

std::vector<uint32_t> NumerosDepuisCle(const Table& d, int32_t index, const std::function<void(void*)>& poser,
                                       const std::function<bool(const void*)>& dedans)
{
    std::vector<uint32_t> numeros;
    void* h = Handle(d);
    if (!h)
        return numeros;
    XiPositionGuard garde(h);
    // Clearing leaves 0 in the key parts that `poser` does not set, so the seek starts at the head
    // of the group. With pairs (5,2), (5,7), (6,1) and 5 posed, the key (5,0) lands on (5,2);
    // (5,7) follows and `dedans` ends the walk at (6,1).
    std::memset(h, 0, d.tailleArticle);
    poser(h);
    XiChercher(h, index);
    for (bool ok = XiResultat > 0; ok && dedans(h); ok = XiSuivant(h, index))
        numeros.push_back(XiNumeroCourant(h));
    return numeros;
}

namespace {
// From the record current in `h` on: `garder` answers 0 to end the walk, 1 to visit the record, 2 to pass it.
bool MarcherDepuis(void* h, int32_t index, const std::function<int(const void*)>& garder,
                   const std::function<bool()>& routine)
{
    uint32_t n = XiNumeroCourant(h);
    while (n != 0) {
        // Read again on each turn, since the routine may have moved the current record. If the
        // noted record cannot be read by then, the walk ends with false.
        if (!XiLireArticle(h, n))
            return false;
        const int g = garder(h);
        if (g == 0)
            return false;
        // The step forward is taken while the record still holds its place in the index; after a
        // deletion or a key change it would start from elsewhere. It moves the current record,
        // hence the second reading of `n` before the routine.
        const uint32_t suivant = XiSuivant(h, index) ? XiNumeroCourant(h) : 0;
        if (g == 1 && XiLireArticle(h, n) && routine())
            return true;
        n = suivant;
    }
    return false;
}
} // namespace

bool ParcourirDepuisCle(const Table& d, int32_t index, const std::function<void(void*)>& poser,
                        const std::function<bool(const void*)>& dedans, const std::function<bool()>& routine)
{
    void* h = Handle(d);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    std::memset(h, 0, d.tailleArticle);
    poser(h);
    XiChercher(h, index);
    // 0 means the seek reached no record. Another result may be a record past the key, which
    // `dedans` then accepts or refuses.
    if (XiResultat == 0)
        return false;
    return MarcherDepuis(h, index, [&](const void* a) { return dedans(a) ? 1 : 0; }, routine);
}

bool ParcourirDepuisCleAvecLien(const Table& d, int32_t index, const std::function<void(void*)>& poser,
                                const std::function<bool(const void*)>& dedans, uint16_t membre, const Table& cible,
                                const std::function<bool()>& routine)
{
    void* h = Handle(d);
    void* hc = Handle(cible);
    if (!h || !hc)
        return false;
    // Only the target's position is guarded here, as ParcourirDepuisCle guards that of `d`.
    XiPositionGuard garde(hc);
    return ParcourirDepuisCle(d, index, poser, dedans, [&] { return XiLireArticle(hc, Lire32(h, membre)) && routine(); });
}

bool ParcourirRetenus(const Table& d, int32_t index, const std::function<bool(const void*)>& retenu,
                      const std::function<bool()>& routine)
{
    void* h = Handle(d);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    if (!XiPremier(h, index))
        return false;
    // A record not retained answers 2, not 0: retained records may lie anywhere in the index, so a
    // refusal must not end the walk.
    return MarcherDepuis(h, index, [&](const void* a) { return retenu(a) ? 1 : 2; }, routine);
}

std::vector<uint32_t> NumerosAvecValeur(const Table& d, int32_t index, uint16_t membre, uint32_t valeur)
{
    return NumerosDepuisCle(
        d, index, [&](void* a) { Poser32(a, membre, valeur); },
        [&](const void* a) { return Lire32(a, membre) == valeur; });
}

bool ChercherDansIndex(void* h, int32_t index)
{
    XiChercher(h, index);
    // Only 1 counts as found, an exact match; the walks above also start from other non-zero
    // results.
    return XiResultat == 1;
}

bool ChercherPosition(const Table& d, uint32_t position)
{
    void* h = Handle(d);
    if (!h)
        return false;
    // Only the position is written, over the current record and without a guard, so the caller's
    // record is not brought back, even when the seek fails.
    Poser32(h, MembrePosition, position);
    return ChercherDansIndex(h, 2);
}

} // namespace cadre
