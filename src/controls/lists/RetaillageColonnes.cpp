/*
 * Fits columns by trial: it sets widths in the list, asks the list what width it now needs, and
 * stops once the target is crossed. Nothing is computed from a sum of columns, so the list stays
 * the sole judge of its needed width. Changer reports whether a width really moved, and the loops
 * rely on that to end.
 */
#include "controls/lists/RetaillageColonnes.h"

#include "controls/lists/QxSkinListe.h"
#include "lists/WinColon.h"

#include <algorithm>
#include <exception>

namespace retaillage_colonnes {

// The width tables hold ten entries, so a larger index is brought down to 9.
size_t IndiceTaille() { return std::min<size_t>(IndiceLargeurCourante(), 9); }

} // namespace retaillage_colonnes

// The fourth argument lands at index 9 and the last one at index 3.
TLargeursRetaillage RemplirLargeursColonne(int32_t l1, int32_t l2, int32_t l3, int32_t l10, int32_t l9, int32_t l8,
                                        int32_t l7, int32_t l6, int32_t l5, int32_t l4)
{
    return {l1, l2, l3, l4, l5, l6, l7, l8, l9, l10};
}

// The shortened name is the one used for lookups in the list. The order of the calls matters:
// columns are stepped in that order, and the first filler added is the one used.
void TRetaillageAutoColonnesListe::AjouterColonne(const std::string& nom, const TLargeursRetaillage& parDefaut,
                                                 int32_t pas, bool remplissage, const TLargeursRetaillage& minimum)
{
    FColonnes.push_back({this, nom.substr(0, 30), parDefaut, pas, minimum, remplissage});
}

int32_t TRetaillageAutoColonnesListe::Largeur(const TRetaillageAutoInfoColonne& colonne) const
{
    return FListe->LargeurColonneNommee(colonne.Nom);
}

// Refuses a column at index 0 or below, and negative widths. The width is read back after the
// change, so a list that keeps the old one yields false.
bool TRetaillageAutoColonnesListe::Changer(const TRetaillageAutoInfoColonne& colonne, int32_t largeur)
{
    if (FListe->IndiceColonne(colonne.Nom) <= 0 || largeur < 0)
        return false;
    const int32_t avant = Largeur(colonne);
    FListe->AffecterLargeurColonneNommee(colonne.Nom, largeur);
    return Largeur(colonne) != avant;
}

void TRetaillageAutoColonnesListe::ReinitialiserLargeurs()
{
    const size_t i = retaillage_colonnes::IndiceTaille();
    for (const TRetaillageAutoInfoColonne& c : FColonnes)
        Changer(c, c.LargeursParDefaut[i]);
}

bool TRetaillageAutoColonnesListe::Ajuster(int32_t largeur)
{
    if (FListe == nullptr)
        return false;
    try {
        ReinitialiserLargeurs();
        const size_t i = retaillage_colonnes::IndiceTaille();
        // The direction is settled once, from the default widths. Example with a need equal to the
        // sum: A 100 and B 200, step 8, target 280. A 92, B 192, then A 84 brings 276, which stops
        // the passes; filler B then grows to 196.
        const bool retrecir = largeur < FListe->LargeurNecessaire();
        const auto franchie = [&] {
            const int32_t besoin = FListe->LargeurNecessaire();
            return retrecir ? besoin <= largeur : besoin >= largeur;
        };
        const TRetaillageAutoInfoColonne* remplissage = nullptr;
        for (bool fini = franchie(); !fini;) {
            bool change = false;
            for (const TRetaillageAutoInfoColonne& c : FColonnes) {
                if (c.Remplissage && remplissage == nullptr)
                    remplissage = &c;
                const int32_t w = Largeur(c);
                if (retrecir ? w > c.LargeursMin[i] && Changer(c, std::max(c.LargeursMin[i], w - c.Pas))
                             : c.Pas > 0 && Changer(c, w + c.Pas))
                    change = true;
                // Tested after each column, so the target is overshot by one column's step at
                // most.
                if ((fini = franchie()))
                    break;
            }
            // A pass that changed nothing ends the fitting.
            if (!change)
                break;
        }
        // Needed when the passes stopped before reaching the filler or did not run at all.
        if (remplissage == nullptr)
            for (const TRetaillageAutoInfoColonne& c : FColonnes)
                if (c.Remplissage) {
                    remplissage = &c;
                    break;
                }
        // The filler gives back what growing went past, or takes what shrinking left short.
        if (remplissage != nullptr) {
            const TRetaillageAutoInfoColonne& c = *remplissage;
            if (!retrecir)
                while (FListe->LargeurNecessaire() > largeur && Largeur(c) > c.LargeursMin[i] &&
                       Changer(c, Largeur(c) - 1)) {
                }
            else
                while (FListe->LargeurNecessaire() < largeur && Changer(c, Largeur(c) + 1)) {
                }
        }
        // True means that no exception came up; the target can still be missed if the columns
        // reach their minimums. After an exception the widths stay as they were at that point.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
