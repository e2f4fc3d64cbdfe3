#pragma once

// What the description of every forecast table says alike, declared once: its records are of type T, its name
// in the base file is its label in capitals ("RelationProfMatiere" is stored as "RELATIONPROFMATIERE"), a new base
// gives it nothing but its defaults code unless it says otherwise, and a check message is followed by the fields
// `Idents` of the record unless it names others. A table whose repairs can fail names what they speak of ("la relationProfMatiere"):
// "Correction impossible pour la relationProfMatiere " follows from it. A table of pairs is matched by a merge on
// the two references of the index it names. Each table's own description keeps the rest.

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/TextesFixes.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

namespace cadre {

template <class T, MotFixe Libelle, MotFixe Pour = "", uint64_t Idents = 1>
struct TablePrevision {
    static_assert(Libelle.longueur > 0);
    static constexpr std::array<char, Libelle.longueur + 1> Nom = textes_fixes::EnMajuscules(Libelle);

private:
    static constexpr size_t LongueurCorrection = 27 + Pour.longueur + 1;
    static constexpr std::array<char, LongueurCorrection + 1> TexteCorrection =
        textes_fixes::Joindre<LongueurCorrection>(
            {{"Correction impossible pour ", 27}, {Pour.texte, Pour.longueur}, {" ", 1}});

public:
    static constexpr const char* CorrectionImpossible = TexteCorrection.data();

    // `d` holds the entries of the table's own; those it does not give are the ones every table shares.
    static constexpr Table Decrire(uint8_t module, std::span<const Index> index,
                                   std::span<const Disposition> dispositions, std::span<const ChampTrace> trace,
                                   std::span<const ControleReference> references, Table d = {})
    {
        d.nom = Nom.data();
        d.libelle = Libelle.texte;
        d.module = module;
        d.tailleArticle = sizeof(T);
        d.index = index;
        d.dispositions = dispositions;
        d.trace = trace;
        d.references = references;
        if (d.champsIdentifiants == 0)
            d.champsIdentifiants = Idents;
        if constexpr (Pour.longueur > 0)
            d.correctionImpossible = CorrectionImpossible;
        if (d.parDefaut == ModeDefauts::Propres)
            d.parDefaut = ModeDefauts::Vide;
        d.etat = EtatDe<T>;
        return d;
    }
    // A table of pairs: a merged pair the destination holds is matched on the 8 bytes of its two references
    // from `membreCle`, sought on `indexCle`, not added again.
    static constexpr Table DecrirePaires(uint8_t module, std::span<const Index> index,
                                         std::span<const Disposition> dispositions,
                                         std::span<const ChampTrace> trace,
                                         std::span<const ControleReference> references, uint16_t membreCle,
                                         int32_t indexCle, Table d = {})
    {
        d.membreCle = membreCle;
        d.largeurCle = 8;
        d.indexCle = indexCle;
        return Decrire(module, index, dispositions, trace, references, d);
    }
    // A table of links that holds nothing else (cadre::AccesLiens `Liens`): its layout, keys, dump lines and
    // checks are the links', and a merged pair is matched on the first end's index.
    template <class Liens>
    static constexpr Table DecrireLiens(uint8_t module, Table d = {})
    {
        return DecrirePaires(module, Liens::IndexPaire, Liens::DispositionsPaire, Liens::TraceBouts,
                             Liens::References, Liens::Premier.membre, Liens::Premier.index, d);
    }
};

// The number of the current record of `d`; 0 without a live table or a current record.
inline uint32_t NumeroDuCourant(const Table& d)
{
    void* h = Handle(d);
    return h ? XiNumeroCourant(h) : 0;
}

// The walk `parcourir(n, routine)` from record n, the current record of `d`; false without a live table.
inline bool DepuisLeCourant(const Table& d, bool (*parcourir)(uint32_t, const std::function<bool()>&),
                            const std::function<bool()>& routine)
{
    void* h = Handle(d);
    return h && parcourir(XiNumeroCourant(h), routine);
}

// The records of `d` whose 32-bit field `membre` holds `valeur`, current in turn in the order of `index` (which
// begins with that field), each with the record of `autre` its field `membreAutre` names current too; `poser`
// gives the key of the seek the parts of its own that follow. The first true answer stops the walk.
inline bool ParcourirValeurAvecLien(const Table& d, int32_t index, uint16_t membre, uint32_t valeur,
                                    uint16_t membreAutre, const Table& autre, const std::function<bool()>& routine,
                                    const std::function<void(void*)>& poser = {})
{
    return ParcourirDepuisCleAvecLien(
        d, index,
        [&](void* a) {
            Poser32(a, membre, valeur);
            if (poser)
                poser(a);
        },
        [&](const void* a) { return Lire32(a, membre) == valeur; }, membreAutre, autre, routine);
}

// The records of `d` whose 32-bit field `membre` holds `valeur`, current in turn in the order of its first index (no
// index begins with that field); the first true answer stops the walk.
inline bool ParcourirValeurSansIndex(const Table& d, uint16_t membre, uint32_t valeur,
                                     const std::function<bool()>& routine)
{
    return ParcourirRetenus(d, 0, [membre, valeur](const void* a) { return Lire32(a, membre) == valeur; }, routine);
}

// The record `chercher()` makes current read by `lire(record)` into `valeur`, the current record kept; false, `valeur`
// untouched, when it finds none.
template <class T, class V, class Chercher, class Lire>
bool LireDuTrouve(const Table& d, V& valeur, Chercher chercher, Lire lire)
{
    return SansChangerCourant(d, [&] {
        if (!chercher())
            return false;
        valeur = lire(*Article<T>(d));
        return true;
    });
}

// The records of `liste` of `d` deleted under the table's code for a list, each current in turn for
// `supprimerCourant`; true with an empty list.
inline bool SupprimerDeLaListe(const Table& d, TListeCardinaux& liste, const std::function<bool()>& supprimerCourant)
{
    if (liste.Nombre == 0)
        return true;
    return RunDataChange(Code(d, 3, 0x01), [&] { return PourChaqueDuTableau(d, liste, supprimerCourant); });
}

// The links of `d` whose 32-bit end `membre` names record n (none for 0), in the order of `index`, each current with
// the record of `table` their end `autre` names current; the walk stops at the first true answer, which it gives back.
inline bool ParcourirAutresBouts(const Table& d, int32_t index, uint16_t membre, uint32_t n, uint16_t autre,
                                 const Table& table, const std::function<bool()>& routine)
{
    return n != 0 && ParcourirValeurAvecLien(d, index, membre, n, autre, table, routine);
}

// The pair of `d` naming `a` in its field `membreA` and `b` in `membreB` made current, sought on `index` (which
// begins with the two), the rest of the key cleared.
inline bool ChercherPaire(const Table& d, int32_t index, uint16_t membreA, uint32_t a, uint16_t membreB, uint32_t b)
{
    void* h = Handle(d);
    if (!h)
        return false;
    std::memset(h, 0, d.tailleArticle);
    Poser32(h, membreA, a);
    Poser32(h, membreB, b);
    return ChercherDansIndex(h, index);
}

// A new pair of `d` naming `a` in its field `membreA` and `b` in `membreB`, given by `remplir` what is its own.
inline bool CreerPaire(const Table& d, uint16_t membreA, uint32_t a, uint16_t membreB, uint32_t b,
                       const std::function<void(void*)>& remplir = {})
{
    return Creer(d, [&](void* r) {
        Poser32(r, membreA, a);
        Poser32(r, membreB, b);
        if (remplir)
            remplir(r);
    });
}

// The check of the current record of `d` on its references, by the tests `tests` in turn (the i-th of the table's
// reference i): the first that fails is reported with that reference's message and the dump `tracer()`, nothing is
// repaired, and the record is deleted by `supprimer()`. The work record passes.
template <class T>
bool VerifierReferences(const Table& d, bool reparer, bool signaler, std::string (*tracer)(), void (*supprimer)(),
                        std::initializer_list<bool (*)(const T&)> tests)
{
    T* r = Article<T>(d);
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const std::string impossible = d.correctionImpossible;
    size_t rang = 0;
    for (bool (*test)(const T&) : tests)
        if (!VerifierAvecReparation(
                reparer, signaler, d.references[rang++].incorrect, impossible, [r, test] { return test(*r); }, [] {},
                tracer, supprimer))
            return false;
    return true;
}

// The relations of a record of `cible`, walked by `parcourir(n, routine)` each current in turn: while one names
// record n it is in use under `bit`, and at the step `rang` of its deletion each takes `supprimer()` (false: the
// walk goes on).
inline void InscrireRelationsDe(const Table& cible, int32_t rang, uint32_t bit,
                                bool (*parcourir)(uint32_t, const std::function<bool()>&),
                                const std::function<bool()>& supprimer)
{
    InscrireEtapeSuppression(cible, rang, [parcourir, supprimer](uint32_t n) { parcourir(n, supprimer); });
    InscrireSondeUtilisation(cible, bit, [parcourir](uint32_t n) { return parcourir(n, [] { return true; }); });
}

// A block of `nombre` records of `d` in an old single stream: from version 10 in the current layout; before, records
// of `taille` bytes without Ident, each read by `lire(flux, article)` into a cleared record that it fills, answering
// false to leave it out. Each one added is the translation of its rank and runs `apresAjout()`; one the table
// refuses fails the load. Without `ajouter`, or without a live table, the records are only passed over.
template <class T, class Lire, class ApresAjout>
void LireFluxAvant10(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter, uint32_t taille,
                     Lire lire, ApresAjout apresAjout)
{
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(d, flux, nombre, ajouter, DispositionCourante(d));
        return;
    }
    flux.ExigerReste(nombre, taille);
    T* courant = Article<T>(d);
    if (!ajouter || !courant) {
        flux.Sauter(size_t(nombre) * taille);
        return;
    }
    const uint32_t contexte = ContexteTable(d.nom);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        T lu{};
        if (!lire(flux, lu))
            continue;
        std::memcpy(courant, &lu, sizeof lu);
        if (AjouterCourant(d)) {
            AjouterTranslation(contexte, rang, XiNumeroCourant(courant));
            apresAjout();
        } else {
            XiResultat = -2;
        }
        ControlerChargement();
    }
}
template <class T, class Lire>
void LireFluxAvant10(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter, uint32_t taille,
                     Lire lire)
{
    LireFluxAvant10<T>(d, flux, nombre, ajouter, taille, lire, [] {});
}

} // namespace cadre
