/*
 * Registers elements in their owner's lists, then walks, empties or frees those lists. An
 * element's constructor goes through AjouterElement to the virtual ListeDuGenre, so a container
 * decides by its override which list receives the element. TVListe merely drops pointers, while
 * TVPool deletes what it removes or clears.
 */
#include "coherence/Elements.h"

#include "coherence/TypesVerification.h"

uint8_t GenreIndisponibilite(TypeDiagnostics types)
{
    const bool cours = types.Contient(DiagIndisponibiliteCours);
    const bool ressource = types.Contient(DiagIndisponibiliteDureRessource);
    if (cours && ressource)
        return GenreIndispo::LesDeux;
    if (cours)
        return GenreIndispo::CoursSeul;
    return ressource ? GenreIndispo::RessourceSeule : GenreIndispo::Aucune;
}

int32_t TVListe::Ajouter(TVElementDe* element)
{
    Elements.push_back(element);
    return Nombre() - 1;
}

TVElementDe* TVListe::Extraire(int32_t position)
{
    // The position must lie in the list: neither the read nor the erase checks it. Later entries
    // move down one place, but their Indice is left as it was.
    TVElementDe* e = Elements[size_t(position)];
    Elements.erase(Elements.begin() + position);
    return e;
}

void TVListe::Supprimer(int32_t position) { Elements.erase(Elements.begin() + position); }

void TVListe::Vider() { Elements.clear(); }

TVPool::~TVPool() { TVPool::Vider(); }

void TVPool::Supprimer(int32_t position) { delete Extraire(position); }

void TVPool::Vider()
{
    // Freed from the last: an element freed may still look at the ones before it.
    while (!Elements.empty()) {
        TVElementDe* e = Elements.back();
        // Popped before the delete, so that a destructor reading this list no longer finds its own
        // element there.
        Elements.pop_back();
        delete e;
    }
}

TVListe* TVConteneur::ListeDuGenre(uint8_t) { return nullptr; }

void TVConteneur::ViderListe(uint8_t genre)
{
    if (TVListe* l = ListeDuGenre(genre))
        l->Vider();
}

int32_t TVConteneur::AjouterElement(uint8_t genre, TVElementDe* element)
{
    TVListe* l = ListeDuGenre(genre);
    return l ? l->Ajouter(element) : -1;
}

bool TVConteneur::ElementSuivant(uint8_t genre, int32_t& curseur, TVElementDe*& element)
{
    TVListe* l = ListeDuGenre(genre);
    if (l && curseur >= -1) {
        // With entries {A, none, C}, a cursor of -1 moves to 0, then to 2, then back to -1 with
        // false.
        for (int32_t i = curseur + 1; i < l->Nombre(); ++i)
            if (l->Element(i)) {
                curseur = i;
                element = l->Element(i);
                return true;
            }
    }
    curseur = -1;
    element = nullptr;
    return false;
}

TVElementDe* TVConteneur::ElementDuGenre(uint8_t genre, int32_t position)
{
    TVListe* l = ListeDuGenre(genre);
    if (!l || l->Nombre() == 0)
        return nullptr;
    if (position < 0)
        return l->Element(l->Nombre() - 1);
    return position < l->Nombre() ? l->Element(position) : nullptr;
}

TVElementDe::TVElementDe(TVConteneur* proprietaire, uint8_t genre) : Genre(genre), Indice(-1), Proprietaire(proprietaire)
{
    // Indice stays -1 without an owner or without a list of that kind. Derived parts are not built
    // yet, so registration may store the pointer but must not use the element.
    if (proprietaire)
        Indice = proprietaire->AjouterElement(genre, this);
}

TVConteneur* TVElementDe::ProprietaireDuProprietaire() const
{
    const auto* e = dynamic_cast<const TVElementDe*>(Proprietaire);
    return e ? e->Proprietaire : nullptr;
}

bool TVElementDe::LireLimite(uint8_t, uint8_t, uint32_t&, bool& actif)
{
    actif = false;
    return true;
}

int32_t TVElementDe::Comparer(const TVElementDe& autre, const TVParamTri*, uint8_t) const
{
    // The element registered later comes first: index 5 against index 2 gives -1.
    return ComparerDecroissantSigne(Indice, autre.Indice);
}
