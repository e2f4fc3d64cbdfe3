#pragma once

// The checker's own model of a base is a tree of small elements: each element is registered, when it is
// made, in its owner's list of its kind, and every element lives in exactly one owning pool; other lists
// and the failures only point at elements.

#include <cstddef>
#include <cstdint>
#include <vector>

class TVElementDe;
class TVParamTri;

// A list of elements that does not own them; entries may be empty (a removed element leaves none).
class TVListe {
public:
    TVListe() = default;
    virtual ~TVListe() = default;
    TVListe(const TVListe&) = delete;
    TVListe& operator=(const TVListe&) = delete;

    int32_t Nombre() const { return int32_t(Elements.size()); }
    TVElementDe* Element(int32_t position) const { return Elements[size_t(position)]; }
    int32_t Ajouter(TVElementDe* element);
    // Takes the entry out of the list without freeing it.
    TVElementDe* Extraire(int32_t position);
    virtual void Supprimer(int32_t position);
    virtual void Vider();

    std::vector<TVElementDe*> Elements;
};

// The owning list: clearing or deleting from it frees the elements.
class TVPool : public TVListe {
public:
    TVPool() = default;
    ~TVPool() override;
    void Supprimer(int32_t position) override;
    void Vider() override;
};

class TVConteneur {
public:
    TVConteneur() = default;
    virtual ~TVConteneur() = default;
    TVConteneur(const TVConteneur&) = delete;
    TVConteneur& operator=(const TVConteneur&) = delete;

    // The container's list of elements of that kind; none by default.
    virtual TVListe* ListeDuGenre(uint8_t genre);

    void ViderListe(uint8_t genre);
    // The element's position in the list, -1 when the container keeps no list of that kind.
    int32_t AjouterElement(uint8_t genre, TVElementDe* element);
    // Steps from cursor + 1 to the next entry that is not empty; at the end (or with no list, or a cursor
    // below -1) the cursor goes back to -1 and the element to none. A walk starts at -1.
    bool ElementSuivant(uint8_t genre, int32_t& curseur, TVElementDe*& element);
    // The element at that position, the last one for a negative position; none for no list or an empty one.
    TVElementDe* ElementDuGenre(uint8_t genre, int32_t position);
};

class TVElementDe : public TVConteneur {
public:
    // Registers the element in its owner's list of its kind (the owner then owns it when that list is a pool).
    TVElementDe(TVConteneur* proprietaire, uint8_t genre);

    TVConteneur* ProprietaireDuProprietaire() const;

    // The limit that a constraint kind and sub-kind sets for this element; the base has none active.
    virtual bool LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif);
    // -1, 0 or 1; the base puts the larger index first.
    virtual int32_t Comparer(const TVElementDe& autre, const TVParamTri* parametres, uint8_t options) const;

    uint8_t Genre;
    int32_t Indice;
    TVConteneur* Proprietaire;
};

// They only say what kind of owner their descendants have.
class TVElementDeZones : public TVElementDe {
public:
    using TVElementDe::TVElementDe;
};
class TVElementDeVerificateur : public TVElementDe {
public:
    using TVElementDe::TVElementDe;
};
class TVElementDeRessource : public TVElementDe {
public:
    using TVElementDe::TVElementDe;
};
class TVElementDeDomaine : public TVElementDe {
public:
    using TVElementDe::TVElementDe;
};

// Larger values first: -1 when x > y, 1 when x < y.
constexpr int32_t ComparerDecroissant(uint32_t x, uint32_t y) { return x > y ? -1 : (x < y ? 1 : 0); }
constexpr int32_t ComparerDecroissantSigne(int32_t x, int32_t y) { return x > y ? -1 : (x < y ? 1 : 0); }
// Even days before odd ones.
constexpr int32_t ComparerParite(uint32_t jourX, uint32_t jourY) { return -ComparerDecroissant(jourX & 1, jourY & 1); }
