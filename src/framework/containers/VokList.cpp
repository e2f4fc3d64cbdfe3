/*
 * Stores object pointers in one block, with the count kept apart from the capacity. Callers count
 * from 1 and the block from 0, hence the shifts by one. Growth, explicit sizing and release all go
 * through FixerCapacite, and a bad index, count or capacity throws through Erreur.
 */
#include "framework/containers/VokList.h"

#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t TailleMaximale = 134217727; // 0x7FFFFFF

// The key's text with its "%d" replaced by the value.
std::string Formater(const char* cle, int32_t valeur)
{
    std::string texte = TraduireCle(cle);
    auto p = texte.find("%d");
    if (p == std::string::npos)
        return texte + " (" + std::to_string(valeur) + ")";
    return texte.replace(p, 2, std::to_string(valeur));
}

} // namespace

TVokList::~TVokList()
{
    Vider();
}

void TVokList::Erreur(const char* cleMessage, int32_t valeur) const
{
    throw EListError(Formater(cleMessage, valeur));
}

int32_t TVokList::Ajouter(TObject* objet)
{
    if (FNombre == FCapacite)
        Agrandir();
    FElements[FNombre] = objet;
    return ++FNombre;
}

TObject* TVokList::Elements(int32_t index) const
{
    if (index < 1 || index > FNombre)
        Erreur("ListeIndiceHorsLimites", index);
    return FElements[index - 1];
}

void TVokList::Supprimer(int32_t index)
{
    if (index < 1 || index > FNombre)
        Erreur("ListeIndiceHorsLimites", index);
    // The slot just past the new end keeps its old pointer; FixerNombre overwrites such leftovers
    // if the count grows again.
    std::copy(FElements + index, FElements + FNombre, FElements + index - 1);
    --FNombre;
}

int32_t TVokList::Position(const TObject* objet) const
{
    for (int32_t i = 0; i < FNombre; ++i)
        if (FElements[i] == objet)
            return i + 1;
    return -1;
}

void TVokList::Compacter()
{
    // Going down, a removal shifts only entries already examined. Going up would skip the second
    // of two adjacent nulls.
    for (int32_t i = FNombre; i >= 1; --i)
        if (FElements[i - 1] == nullptr)
            Supprimer(i);
}

void TVokList::FixerCapacite(int32_t capacite)
{
    if (capacite < FNombre || capacite > TailleMaximale)
        Erreur("ListeCapaciteHorsLimites", capacite);
    if (capacite == FCapacite)
        return;
    // No block for a capacity of 0, and then nothing to copy: a copy into a null block is undefined even for
    // no element.
    TObject** bloc = nullptr;
    if (capacite > 0) {
        bloc = new TObject*[static_cast<size_t>(capacite)]();
        std::copy(FElements, FElements + FNombre, bloc);
    }
    // The old block goes only once the new one is filled, so a failed allocation leaves the list
    // unchanged.
    delete[] FElements;
    FElements = bloc;
    FCapacite = capacite;
}

void TVokList::FixerNombre(int32_t nombre)
{
    if (nombre < 0 || nombre > TailleMaximale)
        Erreur("ListeCompteHorsLimites", nombre);
    if (nombre > FCapacite)
        FixerCapacite(nombre);
    if (nombre > FNombre)
        std::fill(FElements + FNombre, FElements + nombre, nullptr);
    FNombre = nombre;
}

void TVokList::Vider()
{
    // The count must drop first: FixerCapacite throws for a capacity below it, and the destructor
    // comes through here.
    FNombre = 0;
    FixerCapacite(0);
}

void TVokList::Agrandir()
{
    // From empty, the capacity runs 4, 8, 12, 28, 44, 60, 76, 95.
    int32_t pas = FCapacite > 64 ? FCapacite / 4 : (FCapacite > 8 ? 16 : 4);
    FixerCapacite(FCapacite + pas);
}
