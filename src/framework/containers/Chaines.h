#pragma once

#include <cstdint>

// Doubly linked chains of links, each link carrying one pointer of its owner. The routines own the links
// and the chain header, never what the links point to. Positions count from 1; nothing is counted in the
// header, every lookup walks from the first link.

struct Maillon {
    void* Pointeur = nullptr;
    Maillon* Suivant = nullptr;
    Maillon* Precedent = nullptr;
};

struct ListeChainee {
    Maillon* Premier = nullptr;
    Maillon* Dernier = nullptr;
};

ListeChainee* CreerChaine();
// Destroys every link, then the header; the variable becomes null. Nothing for null.
void LibererChaine(ListeChainee*& chaine);
Maillon* CreerMaillon();
// Takes the link out of the chain when it is in it, then frees it. Nothing for a null link.
void DetruireMaillon(Maillon* maillon, ListeChainee* chaine);
bool ChaineContient(const Maillon* maillon, const ListeChainee* chaine);
// Joins the link's neighbours and unlinks it; nothing when the link is not in the chain.
void RetirerMaillon(Maillon* maillon, ListeChainee* chaine);
// Before the link at the position; after the last when the chain is shorter; first for position 1 or
// less, or into an empty chain.
void InsererMaillon(Maillon* maillon, int32_t position, ListeChainee* chaine);
// The link at the position, taken out of the chain; null when there is none.
Maillon* ExtraireMaillon(int32_t position, ListeChainee* chaine);
// 0 when the link is not in the chain.
int32_t PositionMaillon(const Maillon* maillon, const ListeChainee* chaine);
// Null beyond the end or below 1.
Maillon* MaillonEn(int32_t position, const ListeChainee* chaine);
int32_t NombreMaillons(const ListeChainee* chaine);
