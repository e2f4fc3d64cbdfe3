/*
 * Stores a set of named values as a vector sorted by collated name, so a lookup is a binary search
 * and an insertion goes straight to its place. A dotted path is split at its first dot: the first
 * name is looked up in this set and the remainder is passed to the nested set by recursion. Values
 * come in as TypeValeurPropriete records, are wrapped in TValeurProp objects that own their block
 * and nested set, and go out as shallow records. A pointer inside a record that was read out lasts
 * only as long as the value owning it. The typed readers check the kind and never convert.
 */
#include "framework/files/Proprietes.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>

namespace {

// French collation at secondary strength: case ignored, accents kept, so Marge and MARGE are one name.
class CollationNoms {
public:
    // If ICU cannot open the collator, FCollator stays null and Comparer falls back to comparing
    // bytes, so construction never fails for lack of locale data.
    CollationNoms()
    {
        UErrorCode status = U_ZERO_ERROR;
        FCollator = ucol_open("fr_FR", &status);
        if (U_FAILURE(status))
            FCollator = nullptr;
        else
            ucol_setStrength(FCollator, UCOL_SECONDARY);
    }
    ~CollationNoms()
    {
        if (FCollator != nullptr)
            ucol_close(FCollator);
    }
    // Copying is forbidden because two copies would close the same collator.
    CollationNoms(const CollationNoms&) = delete;
    CollationNoms& operator=(const CollationNoms&) = delete;

    // Gives -1, 0 or 1. Marge and MARGE give 0, while cote and côte differ. The byte comparison
    // used as fallback does tell upper from lower case. The order of FNoms rests on this function,
    // so a change to it changes both which names are duplicates and where they are stored.
    int Comparer(std::string_view a, std::string_view b) const
    {
        if (FCollator != nullptr) {
            UErrorCode status = U_ZERO_ERROR;
            UCollationResult r = ucol_strcollUTF8(FCollator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                  static_cast<int32_t>(b.size()), &status);
            if (U_SUCCESS(status))
                return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
        }
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }

private:
    UCollator* FCollator = nullptr;
};

const CollationNoms& Collation()
{
    // Built on first use and shared by all the trees, so the collator is opened once.
    static const CollationNoms collation;
    return collation;
}

std::string Chiffres(int64_t n) { return std::to_string(n); }

// Called when a path goes on below a value that holds no nested set. For a value of kind 0 the
// message reads "de type 0 et non 6 (tvProprietes)".
[[noreturn]] void ErreurSousPropriete(TGenrePropriete genre, bool accents)
{
    // The insertion's message is written without accents, the reading's with them.
    std::string texte = accents ? "Path invalide : sous-propriété de type " : "Path invalide : sous-propriete de type ";
    throw EExceptionProprietePathInvalide(texte + Chiffres(genre) + " et non " + Chiffres(tvProprietes) +
                                          " (tvProprietes)");
}

} // namespace

TypeValeurPropriete ValeurEntier(int32_t v)
{
    TypeValeurPropriete r;
    r.Genre = tvInteger;
    r.Entier = v;
    return r;
}

TypeValeurPropriete ValeurCardinal(uint32_t v)
{
    TypeValeurPropriete r;
    r.Genre = tvCardinal;
    r.Cardinal = v;
    return r;
}

TypeValeurPropriete ValeurInt64(int64_t v)
{
    TypeValeurPropriete r;
    r.Genre = tvInt64;
    r.Int64 = v;
    return r;
}

TypeValeurPropriete ValeurExtended(double v)
{
    TypeValeurPropriete r;
    r.Genre = tvExtended;
    r.Extended = v;
    return r;
}

TypeValeurPropriete ValeurBooleen(bool v)
{
    TypeValeurPropriete r;
    r.Genre = tvBoolean;
    r.Booleen = v;
    return r;
}

TypeValeurPropriete ValeurChaine(std::string_view v)
{
    TypeValeurPropriete r;
    r.Genre = tvString;
    r.Chaine = std::string(v);
    return r;
}

// The record only carries the pointer; ownership passes when a TValeurProp is built from it, which
// Ajouter and Remplacer do first.
TypeValeurPropriete ValeurProprietes(TProprietes* v)
{
    TypeValeurPropriete r;
    r.Genre = tvProprietes;
    r.Proprietes = v;
    return r;
}

// The expected kind comes first in the message: reading a string as an integer gives "0 attendu 4
// trouvé". There is no conversion between numeric kinds either, so a tvCardinal read as tvInteger
// raises.
void VerifierGenre(TGenrePropriete trouve, TGenrePropriete attendu)
{
    if (trouve != attendu)
        throw EExceptionProprieteTypeMismatch("Type mismatch : " + Chiffres(attendu) + " attendu " + Chiffres(trouve) +
                                              " trouvé");
}

int32_t EntierDeValeur(const TypeValeurPropriete& v)
{
    VerifierGenre(v.Genre, tvInteger);
    return v.Entier;
}

uint32_t CardinalDeValeur(const TypeValeurPropriete& v)
{
    VerifierGenre(v.Genre, tvCardinal);
    return v.Cardinal;
}

double ExtendedDeValeur(const TypeValeurPropriete& v)
{
    VerifierGenre(v.Genre, tvExtended);
    return v.Extended;
}

std::string ChaineDeValeur(const TypeValeurPropriete& v)
{
    VerifierGenre(v.Genre, tvString);
    return v.Chaine;
}

bool BooleenDeValeur(const TypeValeurPropriete& v)
{
    VerifierGenre(v.Genre, tvBoolean);
    return v.Booleen;
}

TProprietes* ProprietesDeValeur(const TypeValeurPropriete& v)
{
    VerifierGenre(v.Genre, tvProprietes);
    return v.Proprietes;
}

// ---------------------------------------------------------------------------------------------------------------

TProprietes::TValeurProp::TValeurProp(const TypeValeurPropriete& valeur) : FValeur(valeur)
{
    // The record arrives pointing at the caller's bytes. They are copied and the pointer is
    // redirected to the copy, so the caller may free its buffer afterwards. A null pointer or a
    // size of zero or less gives an empty block.
    if (FValeur.Genre == tvBlob) {
        if (FValeur.Bloc != nullptr && FValeur.TailleBloc > 0)
            FBloc.assign(FValeur.Bloc, FValeur.Bloc + FValeur.TailleBloc);
        FValeur.Bloc = FBloc.data();
        FValeur.TailleBloc = static_cast<int32_t>(FBloc.size());
    }
    // The destructor deletes this pointer, so a stray one in a record of another kind must be
    // dropped here.
    if (FValeur.Genre != tvProprietes)
        FValeur.Proprietes = nullptr;
}

TProprietes::TValeurProp::~TValeurProp()
{
    // Deleting the nested set destroys its own values in turn, so a whole branch goes with its
    // entry.
    delete FValeur.Proprietes;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreerEnsemble(const uint8_t* octets,
                                                                                    int32_t nombre)
{
    std::unique_ptr<TValeurProp> v(new TValeurProp());
    v->FValeur.Genre = tvSet;
    // A count of 40 becomes 32 and a negative one becomes 0, so the copy stays inside the 32-byte
    // array; bytes not given remain zero.
    size_t n = std::clamp<int32_t>(nombre, 0, 32);
    if (octets != nullptr && n > 0)
        std::memcpy(v->FValeur.Ensemble.data(), octets, n);
    return v;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreerBloc(const uint8_t* octets, int32_t nombre)
{
    std::unique_ptr<TValeurProp> v(new TValeurProp());
    v->FValeur.Genre = tvBlob;
    if (octets != nullptr && nombre > 0)
        v->FBloc.assign(octets, octets + nombre);
    v->FValeur.Bloc = v->FBloc.data();
    v->FValeur.TailleBloc = static_cast<int32_t>(v->FBloc.size());
    return v;
}

// The caller becomes the owner. The pointer is nulled in the same step, otherwise the destructor
// would delete a set that has been handed out.
TProprietes* TProprietes::TValeurProp::DetacherProprietes()
{
    return std::exchange(FValeur.Proprietes, nullptr);
}

// ---------------------------------------------------------------------------------------------------------------

TProprietes::~TProprietes() = default;

void TProprietes::Vider()
{
    FNoms.clear();
}

// Finds the first entry not less than the name, then tests it for equality. With Alpha and Marge
// stored, "marge" gives 1 with trouve true, and "Beta" gives 1 with trouve false, the place where
// it would be inserted.
size_t TProprietes::Rechercher(std::string_view nom, bool& trouve) const
{
    const CollationNoms& c = Collation();
    auto it = std::lower_bound(FNoms.begin(), FNoms.end(), nom,
                               [&c](const Entree& e, std::string_view n) { return c.Comparer(e.first, n) < 0; });
    trouve = it != FNoms.end() && c.Comparer(it->first, nom) == 0;
    return static_cast<size_t>(it - FNoms.begin());
}

// Null when the name is missing. The pointer leads to the heap object and not into the vector, so
// inserting other names leaves it valid; replacing or removing this entry does not.
const TProprietes::TValeurProp* TProprietes::Valeur(std::string_view nom) const
{
    bool trouve = false;
    size_t i = Rechercher(nom, trouve);
    return trouve ? FNoms[i].second.get() : nullptr;
}

// Cuts at the first dot only: "A.B.C" gives "A" and "B.C", and the recursion cuts the rest.
// Without a dot, reste is empty, which the callers take as the last level. A leading dot raises.
void TProprietes::DecouperChemin(std::string_view chemin, std::string& premier, std::string& reste)
{
    size_t p = chemin.find('.');
    if (p == 0)
        throw EExceptionProprietePathInvalide("Séparateur \".\" mal placé dans \"" + std::string(chemin) + "\"");
    if (p == std::string_view::npos) {
        premier = std::string(chemin);
        reste.clear();
    } else {
        premier = std::string(chemin.substr(0, p));
        reste = std::string(chemin.substr(p + 1));
    }
}

// The value object is built before the path is examined, so a nested set in the record belongs to
// it from then on and is deleted if the insertion raises; the caller must not free it.
void TProprietes::Ajouter(std::string_view chemin, const TypeValeurPropriete& valeur)
{
    Inserer(chemin, std::make_unique<TValeurProp>(valeur), false);
}

void TProprietes::Remplacer(std::string_view chemin, const TypeValeurPropriete& valeur)
{
    Inserer(chemin, std::make_unique<TValeurProp>(valeur), true);
}

void TProprietes::AjouterEnsemble(std::string_view chemin, const uint8_t* octets, int32_t nombre)
{
    Inserer(chemin, TValeurProp::CreerEnsemble(octets, nombre), false);
}

// Sets along the path must already exist, as none is created on the way. At the last level a new
// name is inserted in either mode; remplacer only decides whether an existing one is overwritten
// or raises.
void TProprietes::Inserer(std::string_view chemin, std::unique_ptr<TValeurProp> valeur, bool remplacer)
{
    // The value object is freed with the unique_ptr when anything below raises.
    std::string premier, reste;
    DecouperChemin(chemin, premier, reste);
    if (!reste.empty()) {
        const TValeurProp* v = Valeur(premier);
        if (v == nullptr)
            throw EExceptionProprieteInexistante("Sous-propriété non trouvée : " + premier);
        if (v->Valeur().Genre != tvProprietes || v->Valeur().Proprietes == nullptr)
            ErreurSousPropriete(v->Valeur().Genre, false);
        v->Valeur().Proprietes->Inserer(reste, std::move(valeur), remplacer);
        return;
    }
    bool trouve = false;
    size_t i = Rechercher(premier, trouve);
    if (trouve) {
        if (!remplacer)
            throw EStringListError("La liste de chaînes n'autorise pas les doublons");
        // Only the value changes: replacing through "MARGE" keeps the stored spelling "Marge". The
        // old value is freed here with its block and nested set.
        FNoms[i].second = std::move(valeur);
        return;
    }
    // Position i comes from Rechercher, and inserting there is what keeps the vector sorted for
    // later searches.
    FNoms.insert(FNoms.begin() + static_cast<std::ptrdiff_t>(i), Entree(std::move(premier), std::move(valeur)));
}

// A name missing at any level gives false and leaves valeur untouched. A misplaced dot, or a path
// that goes below a value holding no set, raises instead.
bool TProprietes::Chercher(std::string_view chemin, TypeValeurPropriete& valeur) const
{
    std::string premier, reste;
    DecouperChemin(chemin, premier, reste);
    const TValeurProp* v = Valeur(premier);
    if (v == nullptr)
        return false;
    if (reste.empty()) {
        valeur = v->Valeur();
        return true;
    }
    if (v->Valeur().Genre != tvProprietes || v->Valeur().Proprietes == nullptr)
        ErreurSousPropriete(v->Valeur().Genre, true);
    return v->Valeur().Proprietes->Chercher(reste, valeur);
}

void TProprietes::Lire(std::string_view chemin, TypeValeurPropriete& valeur) const
{
    if (!Chercher(chemin, valeur))
        throw EExceptionProprieteInexistante("Propriété non trouvée : " + std::string(chemin));
}

// Answers false where Chercher would raise, both for a misplaced dot and for a path that continues
// below a plain value.
bool TProprietes::Existe(std::string_view chemin) const
{
    std::string premier, reste;
    try {
        DecouperChemin(chemin, premier, reste);
    } catch (const EExceptionProprietePathInvalide&) {
        return false;
    }
    const TValeurProp* v = Valeur(premier);
    if (v == nullptr)
        return false;
    if (reste.empty())
        return true;
    if (v->Valeur().Genre != tvProprietes || v->Valeur().Proprietes == nullptr)
        return false;
    return v->Valeur().Proprietes->Existe(reste);
}

// The default replaces a missing name only; a value of another kind raises through EntierDeValeur.
// The three readers below follow the same rule.
int32_t TProprietes::LireEntier(std::string_view chemin, int32_t defaut) const
{
    TypeValeurPropriete v;
    return Chercher(chemin, v) ? EntierDeValeur(v) : defaut;
}

uint32_t TProprietes::LireCardinal(std::string_view chemin, uint32_t defaut) const
{
    TypeValeurPropriete v;
    return Chercher(chemin, v) ? CardinalDeValeur(v) : defaut;
}

std::string TProprietes::LireChaine(std::string_view chemin, std::string_view defaut) const
{
    TypeValeurPropriete v;
    return Chercher(chemin, v) ? ChaineDeValeur(v) : std::string(defaut);
}

bool TProprietes::LireBooleen(std::string_view chemin, bool defaut) const
{
    TypeValeurPropriete v;
    return Chercher(chemin, v) ? BooleenDeValeur(v) : defaut;
}

bool TProprietes::LireEnsemble(std::string_view chemin, uint8_t* tampon, int32_t nombre) const
{
    TypeValeurPropriete v;
    if (!Chercher(chemin, v))
        return false;
    // With no buffer the call is a mere test of presence, and the kind is not checked.
    if (tampon == nullptr || nombre <= 0)
        return true;
    // Never read past the stored content: a Set holds 32 bytes, a Blob its own length.
    if (v.Genre == tvBlob) {
        // A 3-byte block read with nombre 8 copies 3 bytes and leaves the other 5 of the buffer as
        // they were.
        size_t n = std::min<size_t>(static_cast<size_t>(nombre), static_cast<size_t>(std::max(v.TailleBloc, 0)));
        if (n > 0)
            std::memcpy(tampon, v.Bloc, n);
        return true;
    }
    VerifierGenre(v.Genre, tvSet);
    std::memcpy(tampon, v.Ensemble.data(), std::min<size_t>(static_cast<size_t>(nombre), v.Ensemble.size()));
    return true;
}

std::unique_ptr<TProprietes> TProprietes::Copier() const
{
    auto copie = std::make_unique<TProprietes>();
    copie->FNoms.reserve(FNoms.size());
    for (const Entree& e : FNoms) {
        const TypeValeurPropriete& r = e.second->Valeur();
        std::unique_ptr<TValeurProp> v;
        switch (r.Genre) {
        case tvProprietes: {
            TypeValeurPropriete n = r;
            // The nested set is copied recursively because the new value object takes ownership of
            // the pointer; passing the original would have both trees delete it.
            n.Proprietes = r.Proprietes != nullptr ? r.Proprietes->Copier().release() : nullptr;
            v = std::make_unique<TValeurProp>(n);
            break;
        }
        case tvBlob:
            v = TValeurProp::CreerBloc(r.Bloc, r.TailleBloc);
            break;
        default:
            v = std::make_unique<TValeurProp>(r);
            break;
        }
        // The source is already sorted, so appending in its order keeps the copy sorted without
        // searching.
        copie->FNoms.emplace_back(e.first, std::move(v));
    }
    return copie;
}

std::unique_ptr<TProprietes> TProprietes::Extraire(std::string_view chemin)
{
    std::string premier, reste;
    DecouperChemin(chemin, premier, reste);
    bool trouve = false;
    size_t i = Rechercher(premier, trouve);
    if (!trouve)
        return nullptr;
    TValeurProp& v = *FNoms[i].second;
    if (!reste.empty()) {
        if (v.Valeur().Genre != tvProprietes || v.Valeur().Proprietes == nullptr)
            ErreurSousPropriete(v.Valeur().Genre, true);
        return v.Valeur().Proprietes->Extraire(reste);
    }
    // A value of another kind hands back no set and stays where it is.
    if (v.Valeur().Genre != tvProprietes)
        return nullptr;
    // Detached before the erase, which destroys the value object and would otherwise delete the
    // set being returned.
    std::unique_ptr<TProprietes> ensemble(v.DetacherProprietes());
    FNoms.erase(FNoms.begin() + static_cast<std::ptrdiff_t>(i));
    return ensemble;
}

// Positions follow the sorted order, so adding or removing a name during a walk shifts the entries
// after it.
std::pair<std::string, TypeValeurPropriete> TProprietes::Element(int32_t index) const
{
    if (index < 0 || index >= Nombre())
        throw EExceptionProprieteInexistante("Index propriété hors limites (" + Chiffres(index) + ")");
    const Entree& e = FNoms[static_cast<size_t>(index)];
    return {e.first, e.second->Valeur()};
}
