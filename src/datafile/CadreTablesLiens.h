#pragma once

// A table of links: each record names a record of a first and of a second table (two 32-bit references, after
// the Ident), with at most a rank or a mark of its own. What such a table does alike, on the generic access of
// its description D (AccesTable.h): a link made only between two live records, sought by its pair, the links
// of one end walked with the other end's record current, the links of a record withdrawn with it, and the dump
// lines of its ends and the old single stream's layout of a pair stated from the ends. A table
// of links names it once on its two ends (`using Liens = cadre::AccesLiens<T, TableT, BoutsT>;`, BoutsT a constant
// array of its own) and keeps only its own rules.

#include "datafile/AccesTable.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cadre {

// One end of a link: the field that names its record, its table, the index of the links that begins with the
// field (0: none, its links looked for in record order), the check's message for a link that names no live
// record there ("NumeroEleveGEP incorrect pour la relationGroupeEleveGEP "), and the end's dump line, when the
// table dumps it as a reference of the frame: its format and the fields of the end's record given with it.
struct BoutDeLien {
    uint16_t membre;
    const Table* table;
    int32_t index = 0;
    const char* incorrect = "";
    const char* trace = nullptr;
    uint64_t champsTrace = 0;
};

// An end whose dump line is named as its member ("EleveGEP = %d;"), as the frame's dumps are.
#define VOK_BOUT_DE_LIEN(T, membre, table, index, incorrect, champsTrace)                                           \
    ::cadre::BoutDeLien { VOK_MEMBRE(T, membre), &table, index, incorrect, #membre " = %d;", champsTrace }

// The 32-bit field `membre` of the links, in their order, a link not read left out (the record each names at that
// end); the current link kept.
inline std::vector<uint32_t> Champs32De(const Table& d, const std::vector<uint32_t>& liens, uint16_t membre)
{
    std::vector<uint32_t> numeros;
    void* h = Handle(d);
    if (!h)
        return numeros;
    XiPositionGuard garde(h);
    for (uint32_t n : liens)
        if (XiLireArticle(h, n))
            numeros.push_back(Lire32(h, membre));
    return numeros;
}

template <class T, const Table& D, const BoutDeLien (&Bouts)[2]>
struct AccesLiens : AccesTable<T, D> {
    static constexpr const BoutDeLien& Premier = Bouts[0];
    static constexpr const BoutDeLien& Second = Bouts[1];

    // The layout of a link that holds nothing else: its Ident, then the Idents of its two ends, a link to a
    // record gone left out; its keys, the pair from either end, unique from the first.
    static constexpr std::array<Champ, 3> ChampsPaire =
        ChampsIdentLien(Premier.membre, *Premier.table, Second.membre, *Second.table);
    static constexpr std::array<PartieCle, 2> ClePremier = CleLien(Premier.membre, Second.membre);
    static constexpr std::array<PartieCle, 2> CleSecond = CleLien(Second.membre, Premier.membre);
    static constexpr Index IndexPaire[] = {{true, ClePremier}, {false, CleSecond}};
    static constexpr Disposition DispositionsPaire[] = {{12, ChampsPaire}};
    // A link names a live record at both ends; the check reports one that does not with the end's message
    // and deletes it (no repair).
    static constexpr ControleReference References[] = {
        {Premier.membre, Premier.table, false, Premier.incorrect, nullptr, [] {}},
        {Second.membre, Second.table, false, Second.incorrect, nullptr, [] {}},
    };
    // The dump lines of the two ends (BoutDeLien::trace), first end first, each the Ident of the record it
    // names with that record's fields.
    static constexpr std::array<ChampTrace, 2> TraceBouts = {
        ChampTrace{Premier.trace, Premier.membre, 4, GenreTrace::Reference, nullptr, Premier.table, Premier.champsTrace},
        ChampTrace{Second.trace, Second.membre, 4, GenreTrace::Reference, nullptr, Second.table, Second.champsTrace},
    };

    // The description of a table of links that holds nothing else, given its layout, its keys (the pair
    // unique from the first end, from the second in turn) and its checks.
    static constexpr Table DecrirePaire(Table d)
    {
        d.index = IndexPaire;
        d.dispositions = DispositionsPaire;
        d.references = References;
        return d;
    }

    // Refused (false, nothing changed) unless both records are live: a link to none would be dropped at the
    // next load. `remplir` gives the cleared link what is its own before it is added.
    template <class Remplir>
    static bool CreerLien(uint32_t premier, uint32_t second, Remplir remplir)
    {
        if (!Existe(*Premier.table, premier) || !Existe(*Second.table, second))
            return false;
        return AccesTable<T, D>::Creer([&](T& lien) {
            Poser32(&lien, Premier.membre, premier);
            Poser32(&lien, Second.membre, second);
            remplir(lien);
        });
    }
    static bool CreerLien(uint32_t premier, uint32_t second)
    {
        return CreerLien(premier, second, [](T&) {});
    }
    // A link an older base's record names, added as it comes (its ends may still be ranks that a later step of the
    // reading makes records): none when an end is 0, since a link to none would be dropped at the next load.
    // `remplir` gives the cleared link what is its own.
    template <class Remplir>
    static bool AjouterLienLu(uint32_t premier, uint32_t second, Remplir remplir)
    {
        if (premier == 0 || second == 0)
            return false;
        T* lien = AccesTable<T, D>::Vide();
        if (!lien)
            return false;
        Poser32(lien, Premier.membre, premier);
        Poser32(lien, Second.membre, second);
        remplir(*lien);
        return AccesTable<T, D>::Ajouter();
    }

    // The link of the pair made current, sought on the first end's index (which begins with the pair); `poser`
    // gives the key the parts of its own that follow (a rank, a modality).
    template <class Poser>
    static bool ChercherLien(uint32_t premier, uint32_t second, Poser poser)
    {
        return ChercherCle<T>(D, Premier.index, [&](T& lien) {
            Poser32(&lien, Premier.membre, premier);
            Poser32(&lien, Second.membre, second);
            poser(lien);
        });
    }
    static bool ChercherLien(uint32_t premier, uint32_t second)
    {
        return ChercherLien(premier, second, [](T&) {});
    }

    // The links of record n of the first (second) table, in the order of that end's index; none for 0.
    static std::vector<uint32_t> LiensDuPremier(uint32_t numero) { return LiensDe(Premier, numero); }
    static std::vector<uint32_t> LiensDuSecond(uint32_t numero) { return LiensDe(Second, numero); }

    // The records the first (second) end of the links names, in the links' order, a link not read left out;
    // the current link kept.
    static std::vector<uint32_t> PremiersDe(const std::vector<uint32_t>& liens) { return BoutsDe(Premier, liens); }
    static std::vector<uint32_t> SecondsDe(const std::vector<uint32_t>& liens) { return BoutsDe(Second, liens); }

    // Each link of record n of the first (second) table current in turn, in the order of that end's index; the
    // routine may change or delete it; the walk stops at the first true answer, which it gives back. The current
    // link kept.
    static bool ParcourirLiensDuPremier(uint32_t numero, const std::function<bool()>& routine)
    {
        return ParcourirDe(Premier, numero, routine);
    }
    static bool ParcourirLiensDuSecond(uint32_t numero, const std::function<bool()>& routine)
    {
        return ParcourirDe(Second, numero, routine);
    }

    // Each link of record n of the first table current, with the record of the second it names current, then
    // the routine; the walk stops at the first true answer, which it gives back. Both current records kept.
    static bool ParcourirSecondsDuPremier(uint32_t numero, const std::function<bool()>& routine)
    {
        return ParcourirLiens(D, LiensDuPremier(numero), Second.membre, *Second.table, routine);
    }
    static bool ParcourirPremiersDuSecond(uint32_t numero, const std::function<bool()>& routine)
    {
        return ParcourirLiens(D, LiensDuSecond(numero), Premier.membre, *Premier.table, routine);
    }

    // The same walked on that end's index as it stands (ParcourirDepuisCleAvecLien): the next link is taken before
    // the routine runs, so that a link the routine adds further on is met too; none for 0.
    static bool MarcherSecondsDuPremier(uint32_t numero, const std::function<bool()>& routine)
    {
        return MarcherDe(Premier, Second, numero, routine);
    }
    static bool MarcherPremiersDuSecond(uint32_t numero, const std::function<bool()>& routine)
    {
        return MarcherDe(Second, Premier, numero, routine);
    }

    // The same from the current record of the first (second) table; false without one.
    static bool ParcourirSecondsDuPremierCourant(const std::function<bool()>& routine)
    {
        void* h = Handle(*Premier.table);
        return h && ParcourirSecondsDuPremier(XiNumeroCourant(h), routine);
    }
    static bool ParcourirPremiersDuSecondCourant(const std::function<bool()>& routine)
    {
        void* h = Handle(*Second.table);
        return h && ParcourirPremiersDuSecond(XiNumeroCourant(h), routine);
    }

    // The check of the current link's two ends, for a table that checks them itself: one naming no live record is
    // reported with its end's message and, when repairing, deleted by `supprimer` (no repair).
    static bool VerifierBouts(bool reparer, bool signaler, const std::function<void()>& supprimer,
                              std::string (*tracer)())
    {
        T* r = AccesTable<T, D>::Courant();
        if (!r || XiNumeroCourant(r) == 0)
            return true;
        const uint32_t relation = XiNumeroCourant(r);
        const auto relu = [r, relation] { return XiLireArticle(r, relation); };
        for (const BoutDeLien& bout : Bouts)
            if (!VerifierAvecReparation(
                    reparer, signaler, bout.incorrect, D.correctionImpossible,
                    [&] { return relu() && Existe(*bout.table, Lire32(r, bout.membre)); }, [] {}, tracer, supprimer))
                return false;
        return true;
    }
    // The same check of every link, one failing deleted by `supprimerCourant()` with it current.
    static bool VerifierChaqueLien(bool reparer, bool signaler, void (*supprimerCourant)(), std::string (*tracer)())
    {
        T* r = AccesTable<T, D>::Courant();
        if (!r)
            return true;
        return VerifierChaqueArticle(
            D,
            [r, supprimerCourant, tracer](bool reparer, bool signaler) {
                const uint32_t relation = XiNumeroCourant(r);
                return VerifierBouts(
                    reparer, signaler,
                    [r, relation, supprimerCourant] {
                        if (XiLireArticle(r, relation))
                            supprimerCourant();
                    },
                    tracer);
            },
            reparer, signaler);
    }

    // A link read from an old single stream names its two ends by their ranks in their own blocks: both made
    // record numbers; false when one cannot be.
    static bool TraduireBouts(void* lien)
    {
        return ChampTraduit(lien, Premier.membre, *Premier.table) && ChampTraduit(lien, Second.membre, *Second.table);
    }
    // The step after reading of a table whose links come by ranks only in the old stream's layout `Flux`.
    template <const Disposition& Flux>
    static bool TraduireBoutsDuFlux(void* lien, const Disposition& lue)
    {
        return &lue != &Flux || TraduireBouts(lien);
    }
    // The old single stream's layout of a link that holds nothing else: no Ident, the ranks of its two ends.
    static constexpr Champ ChampsFluxPaire[] = {{0, 4, Premier.membre, 4}, {4, 4, Second.membre, 4}};
    static constexpr Disposition DispositionFluxPaire{8, ChampsFluxPaire};

    // The table declared with every base, and the links of a record of either end deleted with it, at the
    // ranks of the two tables' deletion steps, each by `supprimerCourant` when given (see
    // InscrireRetraitLiens).
    static void Inscrire(int32_t rangPremier, int32_t rangSecond, const std::function<bool()>& supprimerCourant = {})
    {
        InscrireDeclaration(D);
        InscrireRetraitLiens(D, Premier.index, Premier.membre, *Premier.table, rangPremier, supprimerCourant);
        InscrireRetraitLiens(D, Second.index, Second.membre, *Second.table, rangSecond, supprimerCourant);
    }

private:
    static std::vector<uint32_t> BoutsDe(const BoutDeLien& bout, const std::vector<uint32_t>& liens)
    {
        return Champs32De(D, liens, bout.membre);
    }
    static bool MarcherDe(const BoutDeLien& bout, const BoutDeLien& autre, uint32_t numero,
                          const std::function<bool()>& routine)
    {
        return numero != 0 &&
               ParcourirDepuisCleAvecLien(
                   D, bout.index, [&](void* a) { Poser32(a, bout.membre, numero); },
                   [&](const void* a) { return Lire32(a, bout.membre) == numero; }, autre.membre, *autre.table, routine);
    }
    static bool ParcourirDe(const BoutDeLien& bout, uint32_t numero, const std::function<bool()>& routine)
    {
        return bout.index != 0 ? ParcourirValeur(D, bout.index, bout.membre, numero, routine)
                               : ParcourirChamp32(D, 0, bout.membre, numero, routine);
    }
    static std::vector<uint32_t> LiensDe(const BoutDeLien& bout, uint32_t numero)
    {
        if (numero == 0)
            return {};
        if (bout.index != 0)
            return NumerosAvecValeur(D, bout.index, bout.membre, numero);
        std::vector<uint32_t> liens;
        ParcourirChamp32(D, 0, bout.membre, numero, [&] {
            liens.push_back(XiNumeroCourant(Handle(D)));
            return false;
        });
        return liens;
    }
};

} // namespace cadre
