#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/ObjetInterfacable.h"

// Three-way orders for association keys and values: numbers by value, pointers by address
// (as unsigned), strings byte by byte with case.
template <class T>
struct OrdreNaturel {
    static int Comparer(const T& a, const T& b)
    {
        if constexpr (std::is_pointer_v<T>) {
            auto x = reinterpret_cast<uintptr_t>(a);
            auto y = reinterpret_cast<uintptr_t>(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }
};

template <>
struct OrdreNaturel<std::string> {
    static int Comparer(const std::string& a, const std::string& b)
    {
        int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
};

// Sorted map from a key to one value (CleUnique) or several. Pairs live in slots that never move;
// an index of slot numbers sorted by key (then value) gives the key order, and an optional reverse
// index sorted by value then key gives the value order. A value equal to Defaut is the absent value:
// storing it removes pairs. With LibererValeurs the association frees the values it drops through
// LibererValeur; with IndexInverse an owned value shared by several keys goes with its last pair.
template <class K, class V, class OrdreCle = OrdreNaturel<K>, class OrdreValeur = OrdreNaturel<V>>
class _TEMPLATE_ASSOC : public TObjetInterfacable {
public:
    using TypeCle = K;
    using TypeValeur = V;
    // Action of PourChaqueCouple: true stops the walk.
    using TypeAction = std::function<bool(const K& cle, const V& valeur, void* parametre)>;

    _TEMPLATE_ASSOC(V defaut, bool cleUnique, bool libererValeurs, bool indexInverse)
        : CleUnique(cleUnique), LibererValeurs(libererValeurs), IndexInverse(indexInverse),
          Defaut(std::move(defaut))
    {
    }
    ~_TEMPLATE_ASSOC() override
    {
        // Derived classes free their values in their own destructor (LibererValeur is virtual);
        // this one only drops what is left.
        Vider();
    }
    _TEMPLATE_ASSOC(const _TEMPLATE_ASSOC&) = delete;
    _TEMPLATE_ASSOC& operator=(const _TEMPLATE_ASSOC&) = delete;

    // Frees one owned value and clears the variable that held it. Does nothing here.
    virtual void LibererValeur(V& valeur) { (void)valeur; }

    int32_t NombreCouples() const { return static_cast<int32_t>(IndexCles.size()); }
    int32_t NombreCases() const { return static_cast<int32_t>(Couples.size()); }
    int32_t NombreASupprimer() const { return static_cast<int32_t>(ASupprimer.size()); }
    const V& ValeurParDefaut() const { return Defaut; }
    bool EstCleUnique() const { return CleUnique; }
    bool EstProprietaire() const { return LibererValeurs; }
    bool AvecIndexInverse() const { return IndexInverse; }
    // The slot that holds the pair at a position of the key order (slots are reused, never moved).
    int32_t CaseAPosition(int32_t position) const { return IndexCles[static_cast<size_t>(position)]; }

    // --- Clearing -----------------------------------------------------------------------------

    void Vider()
    {
        // Detach everything first: a value's destructor may look at the association.
        std::vector<std::pair<K, V>> couples;
        std::vector<int32_t> indexCles;
        std::vector<int32_t> indexValeurs;
        couples.swap(Couples);
        indexCles.swap(IndexCles);
        indexValeurs.swap(IndexValeurs);
        Libres.clear();
        Libres.shrink_to_fit();
        ASupprimer.clear();
        ASupprimer.shrink_to_fit();
        CurseurCles = CurseurValeurs = CurseurValeursDeCle = CurseurClesDeValeur = -1;
        if (!LibererValeurs)
            return;
        if (IndexInverse) {
            // Each distinct value once, in value order.
            for (size_t i = 0; i < indexValeurs.size(); ++i) {
                V& v = couples[static_cast<size_t>(indexValeurs[i])].second;
                if (i + 1 < indexValeurs.size()
                    && OrdreValeur::Comparer(v, couples[static_cast<size_t>(indexValeurs[i + 1])].second) == 0)
                    continue;
                LibererValeur(v);
            }
        } else {
            for (auto& couple : couples)
                if (OrdreValeur::Comparer(couple.second, Defaut) != 0)
                    LibererValeur(couple.second);
        }
    }

    // --- One value per key --------------------------------------------------------------------

    void Affecter(const K& cle, const V& valeur)
    {
        int32_t position = 0;
        bool trouve = ChercherCle(cle, position);
        if (EstDefaut(valeur)) {
            if (trouve)
                SupprimerAPosition(position);
            return;
        }
        if (!trouve) {
            InsererAPosition(position, cle, valeur);
        } else if (OrdreValeur::Comparer(ValeurA(position), valeur) != 0) {
            int32_t autre = 0;
            if (!CleUnique && ChercherCouple(cle, valeur, autre))
                RetirerAPosition(position); // the pair is already there: no twin, and nothing freed
            else
                RemplacerAPosition(position, valeur);
        }
    }

    // The value of the key (with several, the first in key order), or Defaut.
    V Valeur(const K& cle) const
    {
        int32_t position = 0;
        if (ChercherCle(cle, position))
            return ValeurA(position);
        return Defaut;
    }

    // --- Several values per key ---------------------------------------------------------------

    void AffecterCouple(const K& cle, const V& valeur, bool present)
    {
        if (EstDefaut(valeur)) {
            SupprimerCle(cle);
            return;
        }
        int32_t position = 0;
        bool trouve = ChercherCouple(cle, valeur, position);
        if (present && !trouve)
            InsererAPosition(position, cle, valeur);
        else if (!present && trouve)
            SupprimerAPosition(position);
    }

    int32_t SupprimerCle(const K& cle)
    {
        int32_t position = 0;
        if (!ChercherCle(cle, position))
            return 0;
        int32_t n = 0;
        while (position < NombreCouples() && OrdreCle::Comparer(CleA(position), cle) == 0) {
            SupprimerAPosition(position);
            ++n;
        }
        return n;
    }

    bool ContientCouple(const K& cle, const V& valeur) const
    {
        int32_t position = 0;
        return ChercherCouple(cle, valeur, position);
    }

    // --- Keys ---------------------------------------------------------------------------------

    int32_t NombreCles()
    {
        if (CleUnique)
            return NombreCouples();
        int32_t n = 0;
        K cle{};
        for (bool ok = PremiereCle(cle); ok; ok = CleSuivante(cle))
            ++n;
        return n;
    }

    bool ContientCle(const K& cle) const
    {
        int32_t position = 0;
        return ChercherCle(cle, position);
    }

    int32_t PositionDeCle(const K& cle) const
    {
        int32_t position = 0;
        return ChercherCle(cle, position) ? position : -1;
    }

    int32_t PositionCle(const K& cle) const { return PositionDeCle(cle); }

    // The key at a position of the key order; the position is the caller's duty.
    K CleAPosition(int32_t position) const { return CleA(position); }
    K CleALaPosition(int32_t position) const { return CleA(position); }

    bool CleDeValeur(const V& valeur, K& cle) const
    {
        int32_t position = 0;
        if (!IndexInverse || !ChercherValeur(valeur, position))
            return false;
        cle = Couples[static_cast<size_t>(IndexValeurs[static_cast<size_t>(position)])].first;
        return true;
    }

    // --- Walks over keys and pairs (CurseurCles) ----------------------------------------------

    bool PremiereCle(K& cle)
    {
        CurseurCles = -1;
        if (NombreCouples() == 0)
            return false;
        CurseurCles = 0;
        cle = CleA(0);
        return true;
    }

    // Given the key received last; skips the other pairs of that key.
    bool CleSuivante(K& cle)
    {
        ++CurseurCles;
        if (!CleUnique)
            while (CurseurCles < NombreCouples() && OrdreCle::Comparer(CleA(CurseurCles), cle) == 0)
                ++CurseurCles;
        if (CurseurCles < 0 || CurseurCles >= NombreCouples()) {
            CurseurCles = -1;
            return false;
        }
        cle = CleA(CurseurCles);
        return true;
    }

    bool CleSuivanteDistincte(K& cle) { return CleSuivante(cle); }

    bool PremierCouple(K& cle, V& valeur)
    {
        CurseurCles = -1;
        return CoupleSuivant(cle, valeur);
    }

    // At rest, gives the first pair; a walk left open goes on where it stopped.
    bool CoupleSuivant(K& cle, V& valeur)
    {
        ++CurseurCles;
        if (CurseurCles >= NombreCouples()) {
            CurseurCles = -1;
            return false;
        }
        cle = CleA(CurseurCles);
        valeur = ValeurA(CurseurCles);
        return true;
    }

    // The first pair whose key follows the given one, without any cursor: walks that must survive
    // changes of the association made by what they call (notifications) go this way.
    bool CoupleApres(const K& apres, K& cle, V& valeur) const
    {
        int32_t bas = 0;
        int32_t haut = NombreCouples() - 1;
        while (bas <= haut) {
            int32_t milieu = (bas + haut) / 2;
            if (OrdreCle::Comparer(CleA(milieu), apres) <= 0)
                bas = milieu + 1;
            else
                haut = milieu - 1;
        }
        if (bas >= NombreCouples())
            return false;
        cle = CleA(bas);
        valeur = ValeurA(bas);
        return true;
    }

    // --- Walks over values (CurseurValeurs; in key order without the reverse index) -----------

    bool PremiereValeur(V& valeur)
    {
        CurseurValeurs = -1;
        if (NombreCouples() == 0)
            return false;
        CurseurValeurs = 0;
        valeur = ValeurParValeurA(0);
        return true;
    }

    // Given the value received last; skips the following pairs that hold an equal value.
    bool ValeurSuivante(V& valeur)
    {
        ++CurseurValeurs;
        while (CurseurValeurs < NombreCouples()
               && OrdreValeur::Comparer(ValeurParValeurA(CurseurValeurs), valeur) == 0)
            ++CurseurValeurs;
        if (CurseurValeurs >= NombreCouples()) {
            CurseurValeurs = -1;
            return false;
        }
        valeur = ValeurParValeurA(CurseurValeurs);
        return true;
    }

    bool ValeurSuivanteDistincte(V& valeur) { return ValeurSuivante(valeur); }

    bool PremierCoupleParValeur(K& cle, V& valeur)
    {
        CurseurValeurs = -1;
        return CoupleSuivantParValeur(cle, valeur);
    }

    bool CoupleSuivantParValeur(K& cle, V& valeur)
    {
        ++CurseurValeurs;
        if (CurseurValeurs >= NombreCouples()) {
            CurseurValeurs = -1;
            return false;
        }
        const auto& couple = Couples[static_cast<size_t>(IndexParValeur()[static_cast<size_t>(CurseurValeurs)])];
        cle = couple.first;
        valeur = couple.second;
        return true;
    }

    // --- The values of one key (CurseurValeursDeCle) ------------------------------------------

    bool PremiereValeurDeCle(const K& cle, V& valeur)
    {
        CurseurValeursDeCle = -1;
        int32_t position = 0;
        if (!ChercherCle(cle, position))
            return false;
        CurseurValeursDeCle = position;
        valeur = ValeurA(position);
        return true;
    }

    bool ValeurSuivanteDeCle(const K& cle, V& valeur)
    {
        if (CurseurValeursDeCle < 0) {
            return false;
        }
        ++CurseurValeursDeCle;
        if (CurseurValeursDeCle >= NombreCouples() || OrdreCle::Comparer(CleA(CurseurValeursDeCle), cle) != 0) {
            CurseurValeursDeCle = -1;
            return false;
        }
        valeur = ValeurA(CurseurValeursDeCle);
        return true;
    }

    // --- The keys of one value (CurseurClesDeValeur; needs the reverse index) -----------------

    bool PremiereCleDeValeur(const V& valeur, K& cle)
    {
        CurseurClesDeValeur = -1;
        int32_t position = 0;
        if (!IndexInverse || !ChercherValeur(valeur, position))
            return false;
        CurseurClesDeValeur = position;
        cle = Couples[static_cast<size_t>(IndexValeurs[static_cast<size_t>(position)])].first;
        return true;
    }

    bool CleSuivanteDeValeur(const V& valeur, K& cle)
    {
        if (CurseurClesDeValeur < 0)
            return false;
        ++CurseurClesDeValeur;
        if (CurseurClesDeValeur >= NombreCouples()) {
            CurseurClesDeValeur = -1;
            return false;
        }
        const auto& couple = Couples[static_cast<size_t>(IndexValeurs[static_cast<size_t>(CurseurClesDeValeur)])];
        if (OrdreValeur::Comparer(couple.second, valeur) != 0) {
            CurseurClesDeValeur = -1;
            return false;
        }
        cle = couple.first;
        return true;
    }

    // --- Ending walks early -------------------------------------------------------------------

    void FinParcoursValeurs() { CurseurValeurs = CurseurValeursDeCle = -1; }
    void FinParcoursCles() { CurseurCles = CurseurClesDeValeur = -1; }
    void FinIterationValeurs() { FinParcoursValeurs(); }
    void FinIterationCles() { FinParcoursCles(); }
    void ReinitialiserCurseursValeurs() { FinParcoursValeurs(); }
    void ReinitialiserCurseursCles() { FinParcoursCles(); }

    // Calls the action for each pair in key order until it answers true. The count is taken once:
    // the action must not add or remove pairs.
    bool PourChaqueCouple(void* parametre, const TypeAction& action) const
    {
        const int32_t n = NombreCouples();
        for (int32_t i = 0; i < n && i < NombreCouples(); ++i)
            if (action(CleA(i), ValeurA(i), parametre))
                return true;
        return false;
    }

    bool PourChaqueCoupleParValeur(void* parametre, const TypeAction& action) const
    {
        const int32_t n = NombreCouples();
        for (int32_t i = 0; i < n && i < NombreCouples(); ++i) {
            const auto& couple = Couples[static_cast<size_t>(IndexParValeur()[static_cast<size_t>(i)])];
            if (action(couple.first, couple.second, parametre))
                return true;
        }
        return false;
    }

    // --- Queued removals ----------------------------------------------------------------------

    void AjouterSuppression(const K& cle, const V& valeur) { ASupprimer.emplace_back(cle, valeur); }
    void MarquerPourSuppression(const K& cle, const V& valeur) { AjouterSuppression(cle, valeur); }

    int32_t AppliquerSuppressions()
    {
        std::vector<std::pair<K, V>> file;
        file.swap(ASupprimer);
        int32_t n = 0;
        for (const auto& couple : file) {
            if (EstDefaut(couple.second)) {
                n += SupprimerCle(couple.first);
            } else {
                int32_t position = 0;
                if (ChercherCouple(couple.first, couple.second, position)) {
                    SupprimerAPosition(position);
                    ++n;
                }
            }
        }
        return n;
    }

    void AnnulerSuppressions() { ASupprimer.clear(); }
    void OublierSuppressions() { AnnulerSuppressions(); }
    void RetirerPlusTard(const K& cle, const V& valeur) { AjouterSuppression(cle, valeur); }
    void AnnulerRetraits() { AnnulerSuppressions(); }
    int32_t AppliquerRetraits() { return AppliquerSuppressions(); }

    // Cursors, for traces and tests.
    int32_t PositionCurseurCles() const { return CurseurCles; }
    int32_t PositionCurseurValeurs() const { return CurseurValeurs; }

protected:
    bool EstDefaut(const V& valeur) const { return OrdreValeur::Comparer(valeur, Defaut) == 0; }

    const K& CleA(int32_t position) const
    {
        return Couples[static_cast<size_t>(IndexCles[static_cast<size_t>(position)])].first;
    }
    const V& ValeurA(int32_t position) const
    {
        return Couples[static_cast<size_t>(IndexCles[static_cast<size_t>(position)])].second;
    }
    // The index of the value walks: the reverse index when kept, else the key index.
    const std::vector<int32_t>& IndexParValeur() const { return IndexInverse ? IndexValeurs : IndexCles; }
    const V& ValeurParValeurA(int32_t position) const
    {
        return Couples[static_cast<size_t>(IndexParValeur()[static_cast<size_t>(position)])].second;
    }

    int CompareCouples(const K& c1, const V& v1, const std::pair<K, V>& couple) const
    {
        int c = OrdreCle::Comparer(c1, couple.first);
        return c != 0 ? c : OrdreValeur::Comparer(v1, couple.second);
    }
    int CompareCouplesParValeur(const K& c1, const V& v1, const std::pair<K, V>& couple) const
    {
        int c = OrdreValeur::Comparer(v1, couple.second);
        return c != 0 ? c : OrdreCle::Comparer(c1, couple.first);
    }

    // Binary search by key: the found pair (unique keys) or the first pair of the key; else the
    // insertion place.
    bool ChercherCle(const K& cle, int32_t& position) const
    {
        int32_t bas = 0;
        int32_t haut = NombreCouples() - 1;
        bool trouve = false;
        while (bas <= haut) {
            int32_t milieu = (bas + haut) / 2;
            int c = OrdreCle::Comparer(cle, CleA(milieu));
            if (c > 0) {
                bas = milieu + 1;
            } else {
                haut = milieu - 1;
                if (c == 0) {
                    trouve = true;
                    if (CleUnique)
                        bas = milieu;
                }
            }
        }
        position = bas;
        return trouve;
    }

    // First position in the reverse index of a value not less than the one sought.
    bool ChercherValeur(const V& valeur, int32_t& position) const
    {
        int32_t bas = 0;
        int32_t haut = static_cast<int32_t>(IndexValeurs.size()) - 1;
        bool trouve = false;
        while (bas <= haut) {
            int32_t milieu = (bas + haut) / 2;
            int c = OrdreValeur::Comparer(valeur, Couples[static_cast<size_t>(IndexValeurs[static_cast<size_t>(milieu)])].second);
            if (c > 0) {
                bas = milieu + 1;
            } else {
                haut = milieu - 1;
                if (c == 0)
                    trouve = true;
            }
        }
        position = bas;
        return trouve;
    }

    bool ChercherCouple(const K& cle, const V& valeur, int32_t& position) const
    {
        int32_t bas = 0;
        int32_t haut = NombreCouples() - 1;
        while (bas <= haut) {
            int32_t milieu = (bas + haut) / 2;
            int c = CompareCouples(cle, valeur, Couples[static_cast<size_t>(IndexCles[static_cast<size_t>(milieu)])]);
            if (c > 0) {
                bas = milieu + 1;
            } else if (c < 0) {
                haut = milieu - 1;
            } else {
                position = milieu;
                return true;
            }
        }
        position = bas;
        return false;
    }

    bool ChercherCoupleParValeur(const K& cle, const V& valeur, int32_t& position) const
    {
        int32_t bas = 0;
        int32_t haut = static_cast<int32_t>(IndexValeurs.size()) - 1;
        while (bas <= haut) {
            int32_t milieu = (bas + haut) / 2;
            int c = CompareCouplesParValeur(cle, valeur,
                                            Couples[static_cast<size_t>(IndexValeurs[static_cast<size_t>(milieu)])]);
            if (c > 0) {
                bas = milieu + 1;
            } else if (c < 0) {
                haut = milieu - 1;
            } else {
                position = milieu;
                return true;
            }
        }
        position = bas;
        return false;
    }

    void InsererAPosition(int32_t position, const K& cle, const V& valeur)
    {
        int32_t caseLibre;
        if (!Libres.empty()) {
            caseLibre = Libres.back();
            Libres.pop_back();
            Couples[static_cast<size_t>(caseLibre)] = {cle, valeur};
        } else {
            caseLibre = static_cast<int32_t>(Couples.size());
            Couples.emplace_back(cle, valeur);
        }
        int32_t positionValeur = 0;
        if (IndexInverse)
            ChercherCoupleParValeur(cle, valeur, positionValeur);
        IndexCles.insert(IndexCles.begin() + position, caseLibre);
        if (IndexInverse)
            IndexValeurs.insert(IndexValeurs.begin() + positionValeur, caseLibre);
    }

    void SupprimerAPosition(int32_t position)
    {
        V ancienne = ValeurA(position);
        RetirerAPosition(position);
        if (LibererValeurs && !EstDefaut(ancienne)) {
            int32_t autre = 0;
            if (!IndexInverse || !ChercherValeur(ancienne, autre))
                LibererValeur(ancienne);
        }
    }

    // Takes the pair out of the indexes and frees its slot, without freeing its value.
    void RetirerAPosition(int32_t position)
    {
        const int32_t numeroCase = IndexCles[static_cast<size_t>(position)];
        auto& couple = Couples[static_cast<size_t>(numeroCase)];
        if (IndexInverse) {
            int32_t positionValeur = 0;
            if (ChercherCoupleParValeur(couple.first, couple.second, positionValeur))
                IndexValeurs.erase(IndexValeurs.begin() + positionValeur);
        }
        IndexCles.erase(IndexCles.begin() + position);
        couple.second = Defaut;
        Libres.push_back(numeroCase);
    }

    // The old value is never freed by a replacement, even when owned.
    void RemplacerAPosition(int32_t position, const V& valeur)
    {
        const int32_t numeroCase = IndexCles[static_cast<size_t>(position)];
        auto& couple = Couples[static_cast<size_t>(numeroCase)];
        if (CleUnique && !IndexInverse) {
            couple.second = valeur;
            return;
        }
        if (IndexInverse) {
            int32_t positionValeur = 0;
            if (ChercherCoupleParValeur(couple.first, couple.second, positionValeur))
                IndexValeurs.erase(IndexValeurs.begin() + positionValeur);
        }
        IndexCles.erase(IndexCles.begin() + position);
        couple.second = valeur;
        int32_t nouvelle = 0;
        if (CleUnique)
            ChercherCle(couple.first, nouvelle);
        else
            ChercherCouple(couple.first, valeur, nouvelle);
        IndexCles.insert(IndexCles.begin() + nouvelle, numeroCase);
        if (IndexInverse) {
            int32_t positionValeur = 0;
            ChercherCoupleParValeur(couple.first, valeur, positionValeur);
            IndexValeurs.insert(IndexValeurs.begin() + positionValeur, numeroCase);
        }
    }

    std::vector<std::pair<K, V>> Couples;
    std::vector<std::pair<K, V>> ASupprimer;
    std::vector<int32_t> Libres;
    std::vector<int32_t> IndexCles;
    std::vector<int32_t> IndexValeurs;
    int32_t CurseurCles = -1;
    int32_t CurseurValeurs = -1;
    int32_t CurseurValeursDeCle = -1;
    int32_t CurseurClesDeValeur = -1;
    const bool CleUnique;
    const bool LibererValeurs;
    const bool IndexInverse;
    const V Defaut;
};

// Associations whose values are objects: an owning one frees an object and clears the reference.
template <class K, class OrdreCle = OrdreNaturel<K>>
class TAssociationObjets : public _TEMPLATE_ASSOC<K, TObject*, OrdreCle> {
    using Base = _TEMPLATE_ASSOC<K, TObject*, OrdreCle>;

public:
    TAssociationObjets(bool cleUnique, bool libererValeurs, bool indexInverse)
        : Base(nullptr, cleUnique, libererValeurs, indexInverse)
    {
    }
    ~TAssociationObjets() override { Base::Vider(); }

    void LibererValeur(TObject*& valeur) override
    {
        delete valeur;
        valeur = nullptr;
    }
};

// Type name to class reference (a class is named by whatever the caller uses for it, a factory or a
// descriptor address); never frees.
template <class C>
class TAssociationStringClass : public _TEMPLATE_ASSOC<std::string, C> {
public:
    TAssociationStringClass(bool libererValeurs = false, bool indexInverse = false)
        : _TEMPLATE_ASSOC<std::string, C>(C{}, true, libererValeurs, indexInverse)
    {
    }
};

// Number to short text; the absent text is given.
class TAssociationCardinalString : public _TEMPLATE_ASSOC<uint32_t, std::string> {
public:
    explicit TAssociationCardinalString(std::string defaut = std::string(), bool indexInverse = false)
        : _TEMPLATE_ASSOC<uint32_t, std::string>(std::move(defaut), true, false, indexInverse)
    {
    }
};

// Short text to short text, keys compared by character codes (case counts, a prefix comes first); the absent
// text is given and storing it removes the key.
class TAssociationStringString : public _TEMPLATE_ASSOC<std::string, std::string> {
public:
    explicit TAssociationStringString(std::string defaut = std::string())
        : _TEMPLATE_ASSOC<std::string, std::string>(std::move(defaut), true, false, false)
    {
    }
};

class TAssociationInt64Objet : public TAssociationObjets<int64_t> {
public:
    TAssociationInt64Objet(bool libererValeurs, bool indexInverse)
        : TAssociationObjets<int64_t>(true, libererValeurs, indexInverse)
    {
    }
};

class TAssociationStringObject : public TAssociationObjets<std::string> {
public:
    TAssociationStringObject(bool libererValeurs, bool indexInverse)
        : TAssociationObjets<std::string>(true, libererValeurs, indexInverse)
    {
    }
};

// Short text to number, texts compared by character codes (case counts, a prefix comes first).
class TAssociationStringCardinal : public _TEMPLATE_ASSOC<std::string, uint32_t> {
public:
    TAssociationStringCardinal(uint32_t absente, bool indexInverse)
        : _TEMPLATE_ASSOC<std::string, uint32_t>(absente, true, false, indexInverse)
    {
    }
};

extern template class _TEMPLATE_ASSOC<std::string, uint32_t>;
