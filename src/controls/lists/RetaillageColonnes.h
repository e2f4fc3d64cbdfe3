#pragma once

// The columns of a list fitted to a width: each starts from its default width for the lists' font size, then all
// grow or shrink by their own step (never under their minimum) until the list's needed width crosses the target;
// the filler column then gives back or takes the last pixels.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;

using TLargeursRetaillage = std::array<int32_t, 10>;

// A width table from its values in the order three first sizes, then the tenth down to the fourth.
TLargeursRetaillage RemplirLargeursColonne(int32_t l1, int32_t l2, int32_t l3, int32_t l10, int32_t l9, int32_t l8,
                                        int32_t l7, int32_t l6, int32_t l5, int32_t l4);

class TRetaillageAutoColonnesListe;

// One fitted column.
struct TRetaillageAutoInfoColonne {
    TRetaillageAutoColonnesListe* Proprietaire = nullptr;
    std::string Nom; // 30 characters at most
    TLargeursRetaillage LargeursParDefaut{};
    int32_t Pas = 0;
    TLargeursRetaillage LargeursMin{};
    bool Remplissage = false;
};

class TRetaillageAutoColonnesListe {
public:
    explicit TRetaillageAutoColonnesListe(TQxSkinListe* liste) : FListe(liste) {}

    void AjouterColonne(const std::string& nom, const TLargeursRetaillage& parDefaut, int32_t pas, bool remplissage,
                        const TLargeursRetaillage& minimum);
    // The columns fitted to the width; false when the fitting failed on the way.
    bool Ajuster(int32_t largeur);
    // Every column at its default width for the lists' current font size.
    void ReinitialiserLargeurs();
    const std::vector<TRetaillageAutoInfoColonne>& Colonnes() const { return FColonnes; }

private:
    // The column's width, when the list has the column; false when it does not take it.
    bool Changer(const TRetaillageAutoInfoColonne& colonne, int32_t largeur);
    int32_t Largeur(const TRetaillageAutoInfoColonne& colonne) const;

    TQxSkinListe* FListe;
    std::vector<TRetaillageAutoInfoColonne> FColonnes;
};
