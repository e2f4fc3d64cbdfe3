/*
 * Shares free pixels among the registered columns of a list in proportion to their weights.
 * Elargir asks the list which columns exist and are shown, has Repartir work out the gains, then
 * adds them to the current widths. Repartir leaves its result in the Valeur fields of FColonnes,
 * so they describe the latest call only. The flags it receives must follow the order of FColonnes.
 */
#include "lists/ui/WinElargissementColonne.h"

#include "controls/lists/QxSkinListe.h"

#include <algorithm>

void TTableElargissementsColonnes::AjouterColonne(const std::string& nom, uint32_t coefficient, uint32_t maximum)
{
    TElargissementColonne colonne;
    colonne.NomColonne = nom;
    colonne.Coefficient = coefficient;
    colonne.Maximum = maximum;
    FColonnes.push_back(std::move(colonne));
}

// Computed in 64 bits: the 16-bit arithmetic of old gave wrong shares on wide panels, and callers pass the
// panel width minus the needed width without clamping it.
int32_t TTableElargissementsColonnes::Repartir(const std::vector<bool>& affichees, int64_t disponible)
{
    // Cleared before the early return, so that a refused call or a hidden column keeps no gain
    // from an earlier call.
    for (auto& c : FColonnes) {
        c.Valeur = 0;
        c.Priorite = 0;
    }
    if (disponible <= 0 || affichees.size() != FColonnes.size())
        return 0;

    std::vector<TElargissementColonne*> travail;
    travail.reserve(FColonnes.size());
    for (size_t i = 0; i < FColonnes.size(); ++i)
        if (affichees[i])
            travail.push_back(&FColonnes[i]);

    int64_t reste = 0;
    // A round that caps a column drops it and shares the rest again, so the loop ends. With 100
    // pixels, two weights of 1 and a limit of 10 on the first, round one gives 10 and 50, round
    // two gives the second 90.
    for (;;) {
        uint64_t somme = 0;
        for (const auto* c : travail)
            somme += c->Coefficient;
        // A zero sum leaves nothing to share and no leftover.
        if (somme == 0) {
            reste = 0;
            break;
        }
        std::vector<TElargissementColonne*> plafonnees;
        int64_t donnePlafonnees = 0, donneAutres = 0;
        for (auto* c : travail) {
            const uint64_t produit = static_cast<uint64_t>(c->Coefficient) * static_cast<uint64_t>(disponible);
            const uint64_t quotient = produit / somme;
            const uint64_t resteDivision = produit % somme;
            if (c->Maximum != 0 && c->Maximum <= quotient) {
                c->Valeur = c->Maximum;
                c->Priorite = 0;
                plafonnees.push_back(c);
                donnePlafonnees += c->Maximum;
            } else {
                c->Valeur = static_cast<uint32_t>(quotient);
                c->Priorite = static_cast<uint32_t>(resteDivision);
                donneAutres += static_cast<int64_t>(quotient);
            }
        }
        if (plafonnees.empty()) {
            reste = disponible - donneAutres;
            break;
        }
        disponible -= donnePlafonnees;
        std::erase_if(travail, [&](TElargissementColonne* c) {
            return std::find(plafonnees.begin(), plafonnees.end(), c) != plafonnees.end();
        });
    }

    std::stable_sort(travail.begin(), travail.end(),
                     [](const TElargissementColonne* a, const TElargissementColonne* b) { return a->Priorite < b->Priorite; });
    // The leftover is below the number of columns here, so one pixel each is enough, and it cannot
    // break a limit, which exceeds the share. Weights 1 and 3 over 101 pixels give 25 and 75 with
    // remainders 1 and 3, so the first becomes 26.
    for (auto* c : travail) {
        if (reste <= 0)
            break;
        ++c->Valeur;
        --reste;
    }

    int64_t ajoute = 0;
    for (const auto& c : FColonnes)
        ajoute += c.Valeur;
    return static_cast<int32_t>(std::min<int64_t>(ajoute, INT32_MAX));
}

int32_t TTableElargissementsColonnes::Elargir(TQxSkinListe& liste, int32_t disponible)
{
    std::vector<bool> affichees;
    affichees.reserve(FColonnes.size());
    for (const auto& c : FColonnes)
        affichees.push_back(liste.IndiceColonne(c.NomColonne) >= 0 && liste.ColonneEstAffichee(c.NomColonne));
    const int32_t ajoute = Repartir(affichees, disponible);
    if (ajoute == 0)
        return 0;
    for (const auto& c : FColonnes)
        if (c.Valeur != 0)
            liste.AffecterLargeurColonneNommee(c.NomColonne, liste.LargeurColonneNommee(c.NomColonne) +
                                                                 static_cast<int32_t>(c.Valeur));
    return ajoute;
}
