#pragma once

#include "placement/ValeursPlaces.h"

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

// A frame's table of place values made, or made again, to the shape of the model.
inline void PreparerValeurs(std::unique_ptr<TValeursPlaces>& table, const TValeursPlaces& modele)
{
    if (!table || table->NombrePlaces() != modele.NombrePlaces())
        table = std::make_unique<TValeursPlaces>(modele.Dimensions());
}
