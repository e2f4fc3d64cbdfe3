#pragma once

#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"

#include <cstdint>
#include <memory>
#include <string>

// A set of record numbers: a 1-based array of unsigned 32-bit values, normally ascending without
// duplicates, with set operations done by merging. Its room grows and shrinks by whole steps of
// TaillePage elements, never by doubling.
class TTableauIndices : public TCustomTracable, public ISerializable {
public:
    // Re-creation by class name gives a step of 0, which reading turns into 16.
    TTableauIndices() : TTableauIndices(0) {}
    explicit TTableauIndices(int32_t taillePage) : TaillePage(taillePage) {}
    ~TTableauIndices() override;
    TTableauIndices(const TTableauIndices&) = delete;
    TTableauIndices& operator=(const TTableauIndices&) = delete;

    // 1 <= position <= NombreElements (the caller's duty).
    uint32_t Element(int32_t position) const { return FElements[position - 1]; }

    void Vider();
    // Inserts at the sorted place unless present; false (unchanged) when already there.
    bool AjouterTrie(uint32_t valeur);
    // Inserts at the sorted place, in front of an equal value.
    bool AjouterTrieAvecDoublons(uint32_t valeur);
    // Appends; the order is the caller's business.
    bool Ajouter(uint32_t valeur);
    // Puts the value at a 1-based position; beyond the count the gap is filled with zeros.
    // Position 0 does nothing and answers false.
    bool Inserer(uint32_t valeur, int32_t position);
    // 1 <= position <= NombreElements (the caller's duty).
    void SupprimerPosition(int32_t position);
    bool Supprimer(uint32_t valeur);
    // Keeps the first occurrence of each value, in order.
    void SupprimerDoublons();

    void Assigner(const TTableauIndices& autre);
    void Union(const TTableauIndices& autre);
    void Soustraire(const TTableauIndices& autre);
    void Concatener(const TTableauIndices& autre);
    bool EstInclusDans(const TTableauIndices& autre) const;
    bool Intersecte(const TTableauIndices& autre) const;
    // The values present in both, in a new array with the other's step.
    std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices& autre) const;

    // The count, then the elements as one block of little-endian 32-bit values.
    void Ecrire(IFormatter& formatter, TClassRef format = nullptr) override;
    // Raises EReadError when the stream holds fewer elements than its count says.
    void Lire(IFormatter& formatter, TClassRef format = nullptr) override;

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;

    int32_t NombreMaxElements = 0;
    int32_t NombreElements = 0;
    int32_t TaillePage;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    // Position of the value when present, else of the first greater element (count + 1 if none).
    int32_t Chercher(uint32_t valeur, bool& present) const;
    void Redimensionner(int32_t capacite);
    // Grows by whole steps until the room holds the count.
    void Reserver(int32_t nombre);
    int32_t Pas();
    void InsererA(int32_t position, uint32_t valeur);

    std::unique_ptr<uint32_t[]> FElements;
};

// The class entered in the registry of classes, first of the article model's (InscrireClassesArticles).
void InscrireClassesTableauIndices();
