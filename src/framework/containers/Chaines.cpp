/*
 * Creates, links, searches and frees doubly linked chains. Removal and destruction first check by
 * a walk that the link is in the given chain, so their cost grows with its length. Insertion makes
 * no such check.
 */
#include "framework/containers/Chaines.h"

ListeChainee* CreerChaine()
{
    return new ListeChainee();
}

void LibererChaine(ListeChainee*& chaine)
{
    if (chaine == nullptr)
        return;
    Maillon* m = chaine->Premier;
    while (m != nullptr) {
        // The successor is read before the delete, as the link's memory is gone afterwards.
        Maillon* suivant = m->Suivant;
        delete m;
        m = suivant;
    }
    delete chaine;
    chaine = nullptr;
}

Maillon* CreerMaillon()
{
    return new Maillon();
}

// The link is freed even when the given chain does not hold it, so the caller must pass the chain
// it is really in; otherwise its neighbours would keep pointers to freed memory.
void DetruireMaillon(Maillon* maillon, ListeChainee* chaine)
{
    if (maillon == nullptr)
        return;
    RetirerMaillon(maillon, chaine);
    delete maillon;
}

bool ChaineContient(const Maillon* maillon, const ListeChainee* chaine)
{
    if (maillon == nullptr || chaine == nullptr)
        return false;
    for (const Maillon* m = chaine->Premier; m != nullptr; m = m->Suivant)
        if (m == maillon)
            return true;
    return false;
}

void RetirerMaillon(Maillon* maillon, ListeChainee* chaine)
{
    // The membership check also covers a null link or chain, and keeps this header from being
    // altered for a link of another chain.
    if (!ChaineContient(maillon, chaine))
        return;
    if (maillon->Precedent != nullptr)
        maillon->Precedent->Suivant = maillon->Suivant;
    else
        chaine->Premier = maillon->Suivant;
    if (maillon->Suivant != nullptr)
        maillon->Suivant->Precedent = maillon->Precedent;
    else
        chaine->Dernier = maillon->Precedent;
    // Cleared last, since both neighbours are joined through these pointers. The link leaves
    // detached and can be inserted again.
    maillon->Suivant = nullptr;
    maillon->Precedent = nullptr;
}

// The link must not be in a chain already: its two pointers are overwritten without joining its
// former neighbours.
void InsererMaillon(Maillon* maillon, int32_t position, ListeChainee* chaine)
{
    if (maillon == nullptr || chaine == nullptr)
        return;
    if (position <= 1 || chaine->Premier == nullptr) {
        maillon->Precedent = nullptr;
        maillon->Suivant = chaine->Premier;
        if (chaine->Premier != nullptr)
            chaine->Premier->Precedent = maillon;
        else
            chaine->Dernier = maillon;
        chaine->Premier = maillon;
        return;
    }
    Maillon* m = chaine->Premier;
    // In a chain of three links, position 3 takes two steps and stops on the third link, so the
    // new one goes before it. Position 4 takes a third step, runs off the end and appends.
    for (int32_t i = 1; i < position && m != nullptr; ++i)
        m = m->Suivant;
    if (m == nullptr) {
        maillon->Suivant = nullptr;
        maillon->Precedent = chaine->Dernier;
        // Dernier is not null here, because an empty chain was dealt with above.
        chaine->Dernier->Suivant = maillon;
        chaine->Dernier = maillon;
        return;
    }
    maillon->Suivant = m;
    maillon->Precedent = m->Precedent;
    m->Precedent->Suivant = maillon; // m is not the first: position > 1
    m->Precedent = maillon;
}

// When the position has no link, m is null and the removal does nothing. Otherwise the caller now
// has the detached link to free or insert again.
Maillon* ExtraireMaillon(int32_t position, ListeChainee* chaine)
{
    Maillon* m = MaillonEn(position, chaine);
    RetirerMaillon(m, chaine);
    return m;
}

int32_t PositionMaillon(const Maillon* maillon, const ListeChainee* chaine)
{
    if (maillon == nullptr || chaine == nullptr)
        return 0;
    int32_t position = 1;
    for (const Maillon* m = chaine->Premier; m != nullptr; m = m->Suivant, ++position)
        if (m == maillon)
            return position;
    return 0;
}

Maillon* MaillonEn(int32_t position, const ListeChainee* chaine)
{
    if (chaine == nullptr || position < 1)
        return nullptr;
    Maillon* m = chaine->Premier;
    for (int32_t i = 1; i < position && m != nullptr; ++i)
        m = m->Suivant;
    return m;
}

int32_t NombreMaillons(const ListeChainee* chaine)
{
    if (chaine == nullptr)
        return 0;
    int32_t n = 0;
    for (const Maillon* m = chaine->Premier; m != nullptr; m = m->Suivant)
        ++n;
    return n;
}
