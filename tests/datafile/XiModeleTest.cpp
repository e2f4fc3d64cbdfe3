// Long random runs of the record engine against a plain model built on sorted containers: every
// result, result code, current record, position and work record must agree at every step.
#include "datafile/Xi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

#pragma pack(push, 1)
// Laid over the first twelve bytes of a record, in the engine's work record as well as in the
// model's byte vectors, so a record must be at least that long. Keys are declared to the engine
// from the addresses of these fields.
struct Champs {
    uint32_t A;  // index 1: non-unique, few distinct values
    int32_t B;   // index 2: unique
    uint8_t C;   // index 3: byte descending, then A; index 4: byte, then B
    uint8_t D;
    uint16_t E;
};
#pragma pack(pop)
static_assert(sizeof(Champs) == 12);

constexpr int32_t NombreIndex = 4;

// Index order of the model: (key, record number) in a multimap per index.
using Cle = std::tuple<int64_t, int64_t>;

// Smaller tuples come first, so the descending byte is negated after widening to 64 bits: 200
// becomes -200 and sorts before 5, which becomes -5. The wide type also holds unsigned A and
// signed B without changing their order. Index 0 gives equal keys throughout, which leaves the
// record number to decide: record order.
Cle CleDe(int32_t index, const Champs& c)
{
    switch (index) {
    case 1: return {c.A, 0};
    case 2: return {c.B, 0};
    case 3: return {-int64_t{c.C}, c.A};
    case 4: return {c.C, c.B};
    default: return {0, 0};
    }
}

// Articles holds the bytes and Ordres is derived from them, so a change to a record has to go
// through Indexer on both sides of it. Record numbers and positions start at 1; 0 stands for no
// record or no position.
class Modele {
public:
    Modele(uint32_t taille, uint32_t maximum) : Travail(taille, 0), FMaximum(maximum) {}

    std::map<uint32_t, std::vector<uint8_t>> Articles;
    // Holes below the highest record number in use. Supprimer keeps numbers above that out of the
    // set, and Ajouter relies on it.
    std::set<uint32_t> Libres;
    std::vector<uint32_t> Pile;
    uint32_t Courant = 0;
    // Position remembered for one index at a time. It is kept apart from Courant: a deletion
    // clears the current record but leaves this position, so the next step in the same index
    // starts from the old place.
    int32_t IndexMemorise = -1;
    uint32_t PositionMemorisee = 0;
    int32_t Resultat = 0;
    std::vector<uint8_t> Travail;

    static const Champs& C(const std::vector<uint8_t>& r) { return *reinterpret_cast<const Champs*>(r.data()); }

    // Index order: (key, record number) per index, kept sorted as the records change. A sorted vector
    // rather than a set: positions are asked at every step, and walking a tree to them made the model,
    // not the engine, the cost of the run.
    using Entree = std::pair<Cle, uint32_t>;
    std::vector<Entree> Ordres[NombreIndex + 1];

    // The record must be in Articles with the bytes its entries were made from. Removal therefore
    // comes before the bytes are replaced or erased; with the new key already in place, the search
    // would miss the old entry and leave it behind.
    void Indexer(uint32_t n, bool ajouter)
    {
        for (int32_t i = 0; i <= NombreIndex; ++i) {
            auto k = std::make_pair(CleDe(i, C(Articles[n])), n);
            auto it = std::lower_bound(Ordres[i].begin(), Ordres[i].end(), k);
            if (ajouter)
                Ordres[i].insert(it, k);
            else if (it != Ordres[i].end() && *it == k)
                Ordres[i].erase(it);
        }
    }

    std::vector<uint32_t> Ordre(int32_t index) const
    {
        std::vector<uint32_t> o;
        for (const auto& e : Ordres[index])
            o.push_back(e.second);
        return o;
    }

    uint32_t NumeroA(int32_t index, uint32_t p) const { return Ordres[index][p - 1].second; }

    // Finds the exact pair of key and number, so records with equal keys still get distinct
    // positions. The number must exist: at() throws otherwise.
    uint32_t PositionDans(int32_t index, uint32_t n) const
    {
        auto k = std::make_pair(CleDe(index, C(Articles.at(n))), n);
        auto it = std::lower_bound(Ordres[index].begin(), Ordres[index].end(), k);
        return static_cast<uint32_t>(it - Ordres[index].begin()) + 1;
    }

    void Oublier()
    {
        IndexMemorise = -1;
        PositionMemorisee = 0;
    }

    void SansCourant()
    {
        Courant = 0;
        std::fill(Travail.begin(), Travail.end(), 0);
    }

    // Shared end of the moves by position. Out of range, it clears the work record and the
    // remembered position, so a walk that ran off either end starts afresh at the next call.
    bool Positionner(int32_t index, uint32_t p)
    {
        if (p == 0 || p > Articles.size()) {
            SansCourant();
            Oublier();
            Resultat = 0;
            return false;
        }
        uint32_t n = NumeroA(index, p);
        // Has to be worked out before the work record is overwritten: 1 if it already held the key
        // of the record reached, 2 if not. With keys 10 and 20 in index 1, a search for 15 lands
        // on 20 and gives 2.
        Resultat = CleDe(index, C(Articles[n])) == CleDe(index, C(Travail)) ? 1 : 2;
        Travail = Articles[n];
        Courant = n;
        IndexMemorise = index;
        PositionMemorisee = p;
        return true;
    }

    // The remembered position is answered first, even with no current record. Asking for another
    // index replaces it: after a deletion at position 3 of index 1, a question about index 2 gives
    // 0 and the 3 is lost.
    uint32_t PositionCourante(int32_t index)
    {
        if (IndexMemorise == index && PositionMemorisee != 0)
            return PositionMemorisee;
        if (Courant == 0) {
            IndexMemorise = index;
            PositionMemorisee = 0;
            return 0;
        }
        uint32_t p = PositionDans(index, Courant);
        IndexMemorise = index;
        PositionMemorisee = p;
        return p;
    }

    bool Lire(uint32_t n)
    {
        Oublier();
        if (!Articles.count(n)) {
            SansCourant();
            Resultat = 0;
            return false;
        }
        Travail = Articles[n];
        Courant = n;
        Resultat = 1;
        return true;
    }

    // With no position known, this goes to the first record. After a deletion at remembered
    // position 3, it goes to position 4 of the shortened order, the record that was fifth.
    bool Suivant(int32_t i) { return Positionner(i, PositionCourante(i) + 1); }
    bool Precedent(int32_t i)
    {
        uint32_t p = PositionCourante(i);
        // Position 0 means no starting point and wraps to the last record, while position 1 leads
        // to 0, which Positionner refuses.
        return Positionner(i, p == 0 ? static_cast<uint32_t>(Articles.size()) : p - 1);
    }

    uint32_t Chercher(int32_t index)
    {
        // Paired with number 0, lower than a real record number, the key finds the first of
        // several equal ones. Past the last key the answer is still a position, one more than the
        // count: keys 10, 20, 30 searched for 31 give 4, with no current record and code 0.
        auto it = std::lower_bound(Ordres[index].begin(), Ordres[index].end(),
                                   std::make_pair(CleDe(index, C(Travail)), 0u));
        auto p = static_cast<uint32_t>(it - Ordres[index].begin()) + 1;
        Positionner(index, p);
        return p;
    }

    // Another record with the work record's unique key, found in the order of index 2 (key B alone).
    bool Conflit(uint32_t numero) const
    {
        const Cle b = CleDe(2, C(Travail));
        for (auto it = std::lower_bound(Ordres[2].begin(), Ordres[2].end(), std::make_pair(b, 0u));
             it != Ordres[2].end() && it->first == b; ++it)
            if (it->second != numero)
                return true;
        return false;
    }

    bool Ajouter()
    {
        // The lowest hole is used first. Without holes the numbers run from 1 to the count, so
        // count plus one is the next one free.
        uint32_t n = Libres.empty() ? static_cast<uint32_t>(Articles.size()) + 1 : *Libres.begin();
        // The comma expression sets the code and returns false. Fullness is tested before the
        // unique key, so a duplicate offered to a full table gets -1, not -2. Either refusal
        // leaves the current record and the remembered position as they were.
        if (Articles.size() == FMaximum)
            return Resultat = -1, false;
        if (Conflit(n))
            return Resultat = -2, false;
        Libres.erase(n);
        Articles[n] = Travail;
        Indexer(n, true);
        Courant = n;
        Oublier();
        Resultat = 1;
        return true;
    }

    bool Modifier()
    {
        if (!Articles.count(Courant))
            return Resultat = -4, false;
        if (Conflit(Courant))
            return Resultat = -5, false;
        Indexer(Courant, false);
        Articles[Courant] = Travail;
        Indexer(Courant, true);
        // The new key may have moved the record, so a remembered position could now name another
        // one.
        Oublier();
        Resultat = 0;
        return true;
    }

    bool Supprimer()
    {
        if (!Articles.count(Courant))
            return Resultat = -3, false;
        uint32_t haut = Articles.rbegin()->first;
        Indexer(Courant, false);
        Articles.erase(Courant);
        if (Courant < haut)
            Libres.insert(Courant);
        uint32_t nouveauHaut = Articles.empty() ? 0 : Articles.rbegin()->first;
        // Deleting the highest record can leave holes above the new highest, and they must go.
        // With 1, 2 and 5 in use and 3 and 4 free, deleting 5 empties the set, and the next
        // addition gets 2 + 1 = 3.
        Libres.erase(Libres.upper_bound(nouveauHaut), Libres.end());
        SansCourant();
        Resultat = 0;
        return true;
    }

    // Looks up without touching the remembered position, unlike PositionCourante. An absent number
    // or an index past the last gives 0.
    uint32_t PositionDe(uint32_t n, int32_t index) const
    {
        if (!Articles.count(n) || index > NombreIndex)
            return 0;
        return PositionDans(index, n);
    }

    uint32_t ALaPosition(uint32_t p, int32_t index) const
    {
        return p == 0 || p > Articles.size() || index > NombreIndex ? 0 : NumeroA(index, p);
    }

private:
    uint32_t FMaximum;
};

struct Scenario {
    uint32_t taille;
    int64_t maximum;
    int operations;
    uint32_t graine;
    int32_t cles;     // range of field A
    int32_t idents;   // range of field B (unique)
    int pourcentAjout;
};

// Applies each drawn operation to the engine and to the model, then compares all they show. The
// assertions return from this function at the first difference, since later steps would only
// repeat it.
void Executer(const Scenario& s)
{
    void* h = nullptr;
    XiCreerTable(h, s.maximum, s.taille, NombreIndex);
    auto* f = static_cast<Champs*>(h);
    XiDefinirIndex(h, 1, 1, false);
    XiDefinirCle(h, 1, 1, &f->A, 4, ComparerCardinaux);
    XiDefinirIndex(h, 2, 1, true);
    XiDefinirCle(h, 2, 1, &f->B, 4, ComparerEntiers);
    XiDefinirIndex(h, 3, 2, false);
    XiDefinirCle(h, 3, 1, &f->C, 1, ComparerOctetInverse);
    XiDefinirCle(h, 3, 2, &f->A, 4, ComparerCardinaux);
    XiDefinirIndex(h, 4, 2, false);
    XiDefinirCle(h, 4, 1, &f->C, 1, ComparerOctet);
    XiDefinirCle(h, 4, 2, &f->B, 4, ComparerEntiers);

    // The length is taken from the table, not from the scenario, because the engine may lengthen a
    // record and the comparison below covers it to its last byte.
    uint32_t taille = XiLireLayout(h).TailleArticle;
    Modele m(taille, s.maximum <= 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(s.maximum));
    std::mt19937 alea(s.graine);
    // The draw is 0 to n - 1, and n must not be 0. The generator's sequence is fixed by the
    // standard, so a seed replays the same run.
    auto tirer = [&](int32_t n) { return static_cast<int32_t>(alea() % static_cast<uint32_t>(n)); };
    auto remplir = [&] {
        // Change some fields of the work record in both, as a caller would.
        Champs c;
        std::memcpy(&c, h, sizeof c);
        // Three draws in four change a single field. When B is left alone after an addition, the
        // next addition carries the same unique key and is refused.
        switch (tirer(4)) {
        case 0: c.A = static_cast<uint32_t>(tirer(s.cles)); break;
        // Centred on zero to bring negative keys: 40 idents give -20 to 19.
        case 1: c.B = tirer(s.idents) - s.idents / 2; break;
        case 2: c.C = static_cast<uint8_t>(alea()); break;
        default:
            c.A = static_cast<uint32_t>(tirer(s.cles));
            c.B = tirer(s.idents) - s.idents / 2;
            c.C = static_cast<uint8_t>(alea());
            c.E = static_cast<uint16_t>(alea());
        }
        std::memcpy(h, &c, sizeof c);
        std::memcpy(m.Travail.data(), &c, sizeof c);
        // Past the fields, one byte anywhere up to the last: every byte of a record is copied and cleared.
        if (taille > sizeof c) {
            const auto k = sizeof c + static_cast<size_t>(tirer(static_cast<int32_t>(taille - sizeof c)));
            const auto octet = static_cast<uint8_t>(alea());
            static_cast<uint8_t*>(h)[k] = octet;
            m.Travail[k] = octet;
        }
    };

    for (int pas = 0; pas < s.operations; ++pas) {
        int32_t index = tirer(NombreIndex + 1);
        uint32_t n = XiNombreArticles(h);
        // The ranges below are offsets from the share of additions, so a high share cuts off the
        // last kinds. With 80, additions take 0 to 79, changes 80 to 87, deletions 88 to 97 and
        // reads by number 98 and 99.
        int op = tirer(100);
        bool r = false, attendu = false;
        uint32_t v = 0, va = 0;
        const char* nom = "";
        if (op < s.pourcentAjout) {
            nom = "XiAjouter";
            remplir();
            r = XiAjouter(h);
            attendu = m.Ajouter();
        } else if (op < s.pourcentAjout + 8) {
            nom = "XiModifier";
            remplir();
            r = XiModifier(h);
            attendu = m.Modifier();
        } else if (op < s.pourcentAjout + 18) {
            nom = "XiSupprimer";
            r = XiSupprimer(h);
            attendu = m.Supprimer();
        } else if (op < s.pourcentAjout + 24) {
            nom = "XiLireArticle";
            // Reaches from 0 to two past the count, so numbers that name no record are asked for
            // too.
            uint32_t k = static_cast<uint32_t>(tirer(static_cast<int32_t>(n) + 3));
            r = XiLireArticle(h, k);
            attendu = m.Lire(k);
        } else if (op < s.pourcentAjout + 30) {
            nom = "XiAllerALaPosition";
            uint32_t p = static_cast<uint32_t>(tirer(static_cast<int32_t>(n) + 2));
            r = XiAllerALaPosition(h, index, p);
            attendu = m.Positionner(index, p);
        } else if (op < s.pourcentAjout + 45) {
            nom = "XiSuivant";
            r = XiSuivant(h, index);
            attendu = m.Suivant(index);
        } else if (op < s.pourcentAjout + 52) {
            nom = "XiPrecedent";
            r = XiPrecedent(h, index);
            attendu = m.Precedent(index);
        } else if (op < s.pourcentAjout + 60) {
            nom = "XiChercher";
            if (tirer(2) == 0)
                remplir();
            v = XiChercher(h, index);
            va = m.Chercher(index);
        } else if (op < s.pourcentAjout + 64) {
            nom = "XiPremier/XiDernier";
            bool premier = tirer(2) == 0;
            r = premier ? XiPremier(h, index) : XiDernier(h, index);
            attendu = m.Positionner(index, premier ? 1 : static_cast<uint32_t>(m.Articles.size()));
        } else if (op < s.pourcentAjout + 68) {
            nom = "XiEmpiler";
            XiEmpiler(h);
            m.Pile.push_back(m.Courant);
        } else if (op < s.pourcentAjout + 72) {
            nom = "XiDepiler";
            r = XiDepiler(h);
            // The stack holds record numbers, and one may have been deleted since, in which case
            // Lire fails and clears the current record. On an empty stack the model changes
            // nothing, its code included.
            if (!m.Pile.empty()) {
                uint32_t k = m.Pile.back();
                m.Pile.pop_back();
                attendu = m.Lire(k);
            }
        } else if (op < s.pourcentAjout + 78) {
            nom = "XiPositionCourante";
            v = XiPositionCourante(h, index);
            va = m.PositionCourante(index);
        } else if (op < s.pourcentAjout + 84) {
            nom = "XiPositionDeArticle";
            uint32_t k = static_cast<uint32_t>(tirer(static_cast<int32_t>(n) + 3));
            int32_t i = tirer(NombreIndex + 2);
            v = XiPositionDeArticle(h, k, i);
            va = m.PositionDe(k, i);
        } else {
            nom = "XiArticleALaPosition";
            uint32_t p = static_cast<uint32_t>(tirer(static_cast<int32_t>(n) + 2));
            int32_t i = tirer(NombreIndex + 2);
            v = XiArticleALaPosition(h, p, i);
            va = m.ALaPosition(p, i);
        }
        // The step is told with a failure only: a trace made at every step cost more than the step.
        const auto pasCourant = [&] {
            return testing::Message() << "step " << pas << " " << nom << " index " << index;
        };
        // An operation fills either the boolean or the number; the other pair stays at its initial
        // value on both sides and agrees.
        ASSERT_EQ(r, attendu) << pasCourant();
        ASSERT_EQ(v, va) << pasCourant();
        ASSERT_EQ(XiResultat, m.Resultat) << pasCourant();
        ASSERT_EQ(XiNumeroCourant(h), m.Courant) << pasCourant();
        ASSERT_EQ(XiNombreArticles(h), m.Articles.size()) << pasCourant();
        ASSERT_EQ(0, std::memcmp(h, m.Travail.data(), taille)) << pasCourant();
        ASSERT_EQ(XiNumerosLibres(h), std::vector<uint32_t>(m.Libres.begin(), m.Libres.end())) << pasCourant();
        // Walking each index in full costs far more than a step, so it is done once in 64,
        // beginning with the first.
        if (pas % 64 == 0) {
            for (int32_t i = 0; i <= NombreIndex; ++i) {
                auto o = m.Ordre(i);
                for (uint32_t p = 1; p <= o.size(); ++p)
                    ASSERT_EQ(XiArticleALaPosition(h, p, i), o[p - 1])
                        << pasCourant() << ": index " << i << " position " << p;
            }
        }
    }
    XiDetruireTable(h);
}

TEST(XiModele, RandomRunsAgreeWithTheModel)
{
    const Scenario scenarios[] = {
        // Small records, few keys: many equal keys and unique refusals.
        {12, -1, 20000, 1, 4, 40, 30},
        // A bounded table that fills up.
        {12, 25, 15000, 2, 6, 1000, 45},
        // Records of 32 KiB: eight per page, so pages come and go.
        {32768, -1, 8000, 3, 8, 400, 28},
        // Slow growth to a couple of thousand records with many distinct keys.
        {14, 0, 30000, 4, 50, 100000, 26},
        // Fast growth past 32 chunks an index, where a search stops counting the chunks one by one.
        {14, 0, 10000, 8, 3000, 1000000, 80},
        // Records copied and cleared in place by blocks: up to 32 bytes, up to 64, and beyond.
        {18, -1, 5000, 5, 8, 300, 35},
        {46, -1, 5000, 6, 8, 300, 35},
        {202, -1, 5000, 7, 8, 300, 35},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(testing::Message() << "seed " << s.graine);
        Executer(s);
        // A fatal assertion leaves only Executer, so the loop has to stop by itself.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
