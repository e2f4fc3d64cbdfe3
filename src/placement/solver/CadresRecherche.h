#pragma once

#include "model/records/Cours.h"
#include "placement/model/ValeursPlaces.h"

#include <algorithm>
#include <cstdint>

#include <cstddef>
#include <memory>
#include <vector>

// The frames of a recursive search, kept from one search to the next, one per height of the recursion: a
// call takes the frame of its height and gives it back on leaving, so a warm search allocates nothing of its
// own. Each search has its own frame type, hence its own pile.
template <class T>
class TCadreEnCours {
public:
    TCadreEnCours()
    {
        Pile& p = LaPile();
        if (p.Cadres.size() <= p.Hauteur)
            p.Cadres.push_back(std::make_unique<T>());
        FCadre = p.Cadres[p.Hauteur++].get();
    }
    ~TCadreEnCours() { --LaPile().Hauteur; }
    // Before a search, the frames of the heights it can reach made and each readied by `preparer`
    // (room kept, never content read), so that a height first reached takes no allocation.
    template <class F>
    static void Preparer(size_t hauteur, F&& preparer)
    {
        Pile& p = LaPile();
        p.Cadres.reserve(hauteur);
        while (p.Cadres.size() < hauteur)
            p.Cadres.push_back(std::make_unique<T>());
        for (size_t i = p.Hauteur; i < p.Cadres.size(); ++i)
            preparer(*p.Cadres[i]);
    }
    TCadreEnCours(const TCadreEnCours&) = delete;
    TCadreEnCours& operator=(const TCadreEnCours&) = delete;
    T& operator*() const { return *FCadre; }
    T* operator->() const { return FCadre; }

private:
    struct Pile {
        std::vector<std::unique_ptr<T>> Cadres;
        size_t Hauteur = 0;
    };
    static Pile& LaPile()
    {
        static Pile pile;
        return pile;
    }
    T* FCadre;
};

// A frame's table of place values made, or made again, to the shape of the model and on its pool (a frame
// outlives the base whose context holds the pool).
inline void PreparerValeurs(std::unique_ptr<TValeursPlaces>& table, const TValeursPlaces& modele)
{
    if (!table || table->NombrePlaces() != modele.NombrePlaces() ||
        &table->ReserveIntermediaires() != &modele.ReserveIntermediaires())
        table = std::make_unique<TValeursPlaces>(modele.Dimensions(), modele.ReserveIntermediaires());
}

// What the searches of places (the failure solver, the optimisations, the search in N moves) share on their
// sorted lists of courses and their recursion.
namespace recherche {

// A course in a sorted list without duplicates.
inline void AjouterTrie(std::vector<uint32_t>& v, uint32_t x)
{
    const auto i = std::lower_bound(v.begin(), v.end(), x);
    if (i == v.end() || *i != x)
        v.insert(i, x);
}

// A state of a placed course: imposed, always placed or placed.
inline bool EstPlace(uint8_t etat) { return etat >= EtatCours::Impose && etat <= EtatCours::Pose; }

// The lists of the search in range mode that bounds a jump past a blocking course, taken per height of the
// recursion (TCadreEnCours) so that a jump allocates nothing once warm.
struct TListesBorne {
    std::vector<uint32_t> Liste;
    std::vector<uint32_t> Echecs;
};

// Puts the course taken out of the list back at its end, on every return.
struct TRemiseEnListe {
    std::vector<uint32_t>& Liste;
    uint32_t Cours;
    ~TRemiseEnListe() { Liste.push_back(Cours); }
};

} // namespace recherche
