#pragma once

// One access to a table of the frame (CadreTables.h) for records of type T: the seeks, lookups, edits,
// field reads and dumps every table offers, on its description D. A table unit names it once
// (`using SallesGEP = cadre::AccesTable<TSalleGEP, TableSalleGEP>;`) in place of a routine of its own for
// each; it keeps routines of its own only for what is its own (keys, checks, cascades).

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace cadre {

// A text field of a record: where it stands and its width (capacity + 1).
struct ChampTexte {
    uint16_t membre;
    uint16_t largeur;
};
#define VOK_CHAMP_TEXTE(T, champ) (cadre::ChampTexte{uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ))})

// A test of a record in its table's own check: the message reported when it fails, the text shown when the
// repair did not cure it, whether the record passes, and its repair (none: nothing to try before the deletion).
struct TestArticle {
    const char* message;
    const char* impossible;
    std::function<bool()> valide;
    std::function<void()> reparer = [] {};
};

template <class T, const Table& D>
struct AccesTable {
    using Article = T;
    static const Table& Description() { return D; }

    // The work record (the current one), null without a live table.
    static T* Courant() { return cadre::Article<T>(D); }
    static void Initialiser() { InitialiserCourant(D); }
    // The work record cleared and given, for the fields a new record starts with; null without a live table.
    static T* Vide()
    {
        T* a = Courant();
        if (a)
            InitialiserCourant(D);
        return a;
    }

    static uint32_t Nombre() { return cadre::Nombre(D); }
    static bool Existe(uint32_t numero) { return cadre::Existe(D, numero); }
    static bool ExisteParIdent(uint32_t ident) { return ExisteIdent(D, ident); }
    static uint32_t Ident(uint32_t numero) { return IdentDe(D, numero); }
    static uint32_t DeIdent(uint32_t ident) { return NumeroDIdent(D, ident); }
    // The record that stands for none (see SansLibelle): 0 in a table without one.
    static uint32_t SansLibelle() { return cadre::SansLibelle(D); }

    // Seeks: the record found made current.
    static bool Chercher(uint32_t numero) { return cadre::Chercher(D, numero); }
    static bool ChercherParIdent(uint32_t ident) { return ChercherIdent(D, ident); }
    static bool ChercherParTexte(int32_t index, ChampTexte champ, std::string_view texte)
    {
        return ChercherTexte(D, index, champ.membre, champ.largeur, texte);
    }
    // The seek of `index`, whose key is the establishment (member `Etablissement`) then the text of `champ`.
    static bool ChercherDansEtablissement(uint32_t etablissement, int32_t index, ChampTexte champ,
                                          std::string_view texte)
    {
        T* a = Courant();
        if (!a)
            return false;
        a->Etablissement = etablissement;
        return ChercherParTexte(index, champ, texte);
    }
    // `poser` writes the key into the current record, then the seek of `index`.
    template <class Poser>
    static bool ChercherParCle(int32_t index, Poser poser)
    {
        return ChercherCle<T>(D, index, poser);
    }

    // Edits: the work record under the next Ident; a cleared record filled by `remplir`; field `variante`
    // of the current record changed by `changer` (see ModifierCourant).
    static bool Ajouter() { return AjouterCourant(D); }
    template <class Remplir>
    static bool Creer(Remplir remplir)
    {
        return cadre::Creer(D, [&](void* a) { remplir(*static_cast<T*>(a)); });
    }
    template <class Changer>
    static bool Modifier(uint8_t variante, Changer changer, bool memeProtege = false)
    {
        return ModifierCourant(D, variante, [&](void* a) { changer(*static_cast<T*>(a)); }, memeProtege);
    }
    static bool ModifierTexte(uint8_t variante, ChampTexte champ, std::string_view texte)
    {
        return ModifierCourant(D, variante, [&](void* a) { PoserTexte(a, champ.membre, champ.largeur, texte); });
    }
    static bool ModifierTexte(uint8_t variante, uint16_t membre, uint16_t largeur, std::string_view texte)
    {
        return ModifierTexte(variante, ChampTexte{membre, largeur}, texte);
    }
    // A new record holding that text in `champ`, the rest cleared (see Creer).
    static bool CreerAvecTexte(ChampTexte champ, std::string_view texte)
    {
        return cadre::Creer(D, [&](void* a) { PoserTexte(a, champ.membre, champ.largeur, texte); });
    }
    // A 32-bit field (a reference) of the current record (see ModifierChamp32).
    static bool ModifierReference(uint8_t variante, uint16_t membre, uint32_t valeur)
    {
        return ModifierChamp32(D, variante, membre, valeur);
    }
    // A reference of the current record changed (see ModifierChamp32), refused before anything is pushed unless
    // `existe` knows the record named, or, for one that may name none, it is 0.
    template <class Existe>
    static bool ModifierReferenceRequise(uint8_t variante, uint16_t membre, uint32_t valeur, Existe existe)
    {
        return existe(valeur) && ModifierReference(variante, membre, valeur);
    }
    template <class Existe>
    static bool ModifierReferenceOptionnelle(uint8_t variante, uint16_t membre, uint32_t valeur, Existe existe)
    {
        return (valeur == 0 || existe(valeur)) && ModifierReference(variante, membre, valeur);
    }
    static bool SupprimerLeCourant(bool forcer) { return SupprimerCourant(D, forcer); }
    static bool SupprimerNumero(uint32_t numero, bool forcer) { return Supprimer(D, numero, forcer); }

    // Field reads: of the current record, or of record n (the current record kept; `defaut` when unknown).
    static std::string Texte(ChampTexte champ) { return TexteCourant(D, champ.membre, champ.largeur); }
    static std::string Texte(uint32_t numero, ChampTexte champ)
    {
        return cadre::Texte(D, numero, champ.membre, champ.largeur);
    }
    // The routine run with record n current, the current record kept; false when it is unknown.
    static bool AvecNumero(uint32_t numero, const std::function<bool()>& routine)
    {
        return AvecArticle(D, numero, routine);
    }
    template <class R, class F>
    static R Sur(uint32_t numero, R defaut, F f)
    {
        return SurArticle(D, numero, defaut, [&](void* a) { return f(*static_cast<const T*>(a)); });
    }

    // The table's own check of the current record: the tests `tests(record)` gives, in turn; the first that fails
    // is reported with the record's number, repaired and tried again, the record deleted by `supprimer(number)`
    // when it still fails (VerifierAvecReparation), and the check answers false. The work record passes.
    template <class Tests>
    static bool VerifierLeCourant(bool reparer, bool signaler, Tests tests, void (*supprimer)(uint32_t numero))
    {
        T* a = Courant();
        const uint32_t numero = a ? XiNumeroCourant(a) : 0;
        if (numero == 0)
            return true;
        for (const TestArticle& t : tests(*a)) {
            if (t.valide())
                continue;
            VerifierAvecReparation(
                reparer, signaler, t.message, t.impossible, t.valide, t.reparer, [] { return TracerCourant(D, 1); },
                [&] { supprimer(numero); });
            return false;
        }
        return true;
    }

    // Dumps of the current record and of record n (the fields of the table's `trace`, from 3 on).
    static std::string Tracer(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0)
    {
        return TracerCourant(D, champs, suffixe, false, false, indentation);
    }
    static std::string TracerNumero(uint32_t numero, uint64_t champs, const std::string& suffixe = "",
                                    int32_t indentation = 0)
    {
        return cadre::Tracer(D, numero, champs, suffixe, false, false, indentation);
    }
    // The dump of record n by the table's own dump of the current record (`tracer()`), the current record
    // kept; an unknown record's text names it under the table's label.
    template <class Tracer>
    static std::string TracerNumeroPar(uint32_t numero, const std::string& suffixe, int32_t indentation,
                                       Tracer tracer)
    {
        if (void* h = Handle(D); h && numero != 0) {
            XiPositionGuard garde(h);
            if (XiLireArticle(h, numero))
                return tracer();
        }
        return TexteInconnu(LibelleInconnu(D), indentation, numero, suffixe);
    }
};

// An optional reference (0 none) of a record a merge brings, the 32-bit member `membre`, through the merge's
// translation; one whose record the merge did not bring leaves the record out when `abandonner` (false), else
// becomes none.
inline bool TraduireReferenceOptionnelle(void* article, uint16_t membre, std::string_view table, bool abandonner)
{
    uint8_t* champ = static_cast<uint8_t*>(article) + membre;
    uint32_t reference;
    std::memcpy(&reference, champ, 4);
    if (reference == 0)
        return true;
    if (!TraduireReference(reference, table)) {
        if (abandonner)
            return false;
        reference = 0;
    }
    std::memcpy(champ, &reference, 4);
    return true;
}

// A reference to the records of `cible` that their deletion replaces: at the deletion's step `rang`, the records
// naming record n, walked by `parcourir(n, routine)` and each made current in turn, take `remplacer()`; use `bit`
// of `cible` tells record n in use while one names it.
inline void InscrireReferenceRemplacee(const Table& cible, int32_t rang, uint32_t bit,
                                       std::function<bool(uint32_t, const std::function<bool()>&)> parcourir,
                                       std::function<void()> remplacer)
{
    InscrireEtapeSuppression(cible, rang,
                             [parcourir, remplacer](uint32_t n) { ChangerChacun(parcourir, n, remplacer); });
    InscrireSondeUtilisation(cible, bit, [parcourir](uint32_t n) { return parcourir(n, [] { return true; }); });
}

// A table unit's header declares its description and names its access in one line:
// `VOK_TABLE_TYPEE(TSalleGEP, TableSalleGEP, AccesSalleGEP);`.
#define VOK_TABLE_TYPEE(T, table, acces)                                                                       \
    extern const cadre::Table table;                                                                           \
    using acces = cadre::AccesTable<T, table>

// The routines of one member of the current record, named after the member and the table's suffix and
// declared once here in place of a declaration and a definition in each table: the edit
// `Modifier<champ><suffixe>(valeur)` under the table's change code (a text cut to the field), and a text's
// reads `<champ><suffixe>()` (or `<champ><suffixe>Courant()`) of the current record and `<champ><suffixe>(n)` of
// record n ("" when unknown).
// The semicolon that follows each use ends a static_assert.
#define VOK_MODIFIER_TEXTE(acces, champ, suffixe, variante)                                                     \
    inline bool Modifier##champ##suffixe(std::string_view texte)                                                \
    {                                                                                                           \
        return acces::ModifierTexte(variante, VOK_CHAMP_TEXTE(acces::Article, champ), texte);                   \
    }                                                                                                           \
    static_assert(true)
#define VOK_LIRE_TEXTE(acces, champ, suffixe)                                                                   \
    VOK_TEXTE_DU_COURANT(acces, champ, champ##suffixe);                                                         \
    VOK_TEXTE_DU_NUMERO(acces, champ, champ##suffixe)
#define VOK_LIRE_TEXTE_COURANT(acces, champ, suffixe)                                                           \
    VOK_TEXTE_DU_COURANT(acces, champ, champ##suffixe##Courant);                                                \
    VOK_TEXTE_DU_NUMERO(acces, champ, champ##suffixe)
#define VOK_MODIFIER_VALEUR(acces, champ, suffixe, variante, Type)                                              \
    VOK_MODIFIER_CHAMP(acces, champ, Modifier##champ##suffixe, variante, Type)

// The same routines under a name of their own, for the tables whose names do not follow the member's: the edit
// `nom(valeur)` of `champ` of the current record under the table's change code; the text of `champ` of the
// current record, `nom()`, or of record n, `nom(n)` ("" when unknown); a flag's text ("Vrai", "Faux") of the
// current record, `nom()` ("Faux" without one); and the seek of `index`, whose key is the text of `champ`,
// `nom(texte)`, the record found current. The semicolon that follows each use ends a static_assert.
#define VOK_MODIFIER_CHAMP(acces, champ, nom, variante, Type)                                                   \
    inline bool nom(Type valeur)                                                                                \
    {                                                                                                           \
        return acces::Modifier(variante, [&](acces::Article& a) { a.champ = valeur; });                         \
    }                                                                                                           \
    static_assert(true)
#define VOK_TEXTE_DU_COURANT(acces, champ, nom)                                                                 \
    inline std::string nom() { return acces::Texte(VOK_CHAMP_TEXTE(acces::Article, champ)); }                   \
    static_assert(true)
#define VOK_TEXTE_DU_NUMERO(acces, champ, nom)                                                                  \
    inline std::string nom(uint32_t numero)                                                                     \
    {                                                                                                           \
        return acces::Texte(numero, VOK_CHAMP_TEXTE(acces::Article, champ));                                    \
    }                                                                                                           \
    static_assert(true)
#define VOK_VRAI_FAUX_DU_COURANT(acces, champ, nom)                                                             \
    inline std::string nom()                                                                                    \
    {                                                                                                           \
        const acces::Article* a = acces::Courant();                                                             \
        return cadre::TexteVraiFaux(a && a->champ != 0);                                                        \
    }                                                                                                           \
    static_assert(true)
#define VOK_CHERCHER_PAR_TEXTE(acces, champ, index, nom)                                                        \
    inline bool nom(std::string_view texte)                                                                     \
    {                                                                                                           \
        return acces::ChercherParTexte(index, VOK_CHAMP_TEXTE(acces::Article, champ), texte);                   \
    }                                                                                                           \
    static_assert(true)
// A table keyed by a text alone (its index 3 on `champ`): its seek `chercher(texte)` and its creation
// `creer(texte)` of a record holding that text, the rest cleared.
#define VOK_CHERCHER_ET_CREER_PAR_TEXTE(acces, champ, chercher, creer)                                          \
    VOK_CHERCHER_PAR_TEXTE(acces, champ, 3, chercher);                                                          \
    inline bool creer(std::string_view texte)                                                                   \
    {                                                                                                           \
        return acces::CreerAvecTexte(VOK_CHAMP_TEXTE(acces::Article, champ), texte);                            \
    }                                                                                                           \
    static_assert(true)

// A reference of the current record, `Modifier<champ><suffixe>(valeur)` under the table's change code: any value
// (REFERENCE), refused before anything is pushed unless `existe` knows the record named (REQUISE), or unless it
// is that or 0, none (OPTIONNELLE). The semicolon that follows each use ends a static_assert.
#define VOK_MODIFIER_REFERENCE_PAR(modifier, acces, champ, suffixe, variante, ...)                             \
    inline bool Modifier##champ##suffixe(uint32_t valeur)                                                       \
    {                                                                                                           \
        return acces::modifier(variante, uint16_t(offsetof(acces::Article, champ)),                             \
                               valeur __VA_OPT__(, ) __VA_ARGS__);                                              \
    }                                                                                                           \
    static_assert(true)
#define VOK_MODIFIER_REFERENCE(acces, champ, suffixe, variante)                                                 \
    VOK_MODIFIER_REFERENCE_PAR(ModifierReference, acces, champ, suffixe, variante)
#define VOK_MODIFIER_REFERENCE_REQUISE(acces, champ, suffixe, variante, existe)                                 \
    VOK_MODIFIER_REFERENCE_PAR(ModifierReferenceRequise, acces, champ, suffixe, variante, existe)
#define VOK_MODIFIER_REFERENCE_OPTIONNELLE(acces, champ, suffixe, variante, existe)                             \
    VOK_MODIFIER_REFERENCE_PAR(ModifierReferenceOptionnelle, acces, champ, suffixe, variante, existe)

// The dumps of a table as callables with the usual defaults, for the units that keep a dump routine's name
// (`inline constexpr cadre::TraceCourant<TableSalleGEP> TracerSalleGEP{};`).
template <const Table& D>
struct TraceCourant {
    std::string operator()(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                           bool recursif = false, bool idents = false) const
    {
        return TracerCourant(D, champs, suffixe, recursif, idents, indentation);
    }
};
template <const Table& D>
struct TraceNumero {
    std::string operator()(uint32_t numero, uint64_t champs, const std::string& suffixe = "",
                           int32_t indentation = 0, bool recursif = false, bool idents = false) const
    {
        return cadre::Tracer(D, numero, champs, suffixe, recursif, idents, indentation);
    }
};

// The check of a table (Verifier) as a callable, for the units that keep a check routine's name
// (`inline constexpr cadre::Verification<TableRelationMatiereMEFGEP> VerifierRelationMatiereMEFGEP{};`).
template <const Table& D>
struct Verification {
    bool operator()(bool reparer, bool signaler) const { return Verifier(D, reparer, signaler); }
};

} // namespace cadre
