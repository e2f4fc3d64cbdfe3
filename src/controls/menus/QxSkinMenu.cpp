/*
 * Recolours a popup menu from the skin found through its reference widget, each time it opens
 * through this class's Popup.
 */
#include "controls/menus/QxSkinMenu.h"

#include "controls/base/QxSkinnable.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

TQxSkinPopupMenu::TQxSkinPopupMenu(QWidget* parent) : TQxPopupMenu(parent) {}

void TQxSkinPopupMenu::AppliquerCouleursSkin()
{
    QWidget* reference = PopupComponent ? PopupComponent.data() : parentWidget();
    TQxbsSkinData* skin = nullptr;
    // Without a reference widget or skin, Reglages keeps its current values, including those from
    // an earlier opening.
    if (reference == nullptr || !TOutilSkinnable::ChercherSkinData(reference, skin) || skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    using U = TUtilitairesCouleur;
    if (Reglages.Degrade) {
        double t, l, s;
        U::CouleurVersTSL(jeu.Couleurs[0], t, l, s);
        // Mind the order: CouleurVersTSL fills t, l, s, but this call takes l, s, t.
        const TColor debut = U::TSLVersCouleur(l - 0.07, s - 0.3, t);
        U::CouleurVersTSL(jeu.Couleurs[3], t, l, s);
        const TColor fin = U::TSLVersCouleur(l + 0.07, s + 0.3, t);
        Reglages.BarColor = debut;
        Reglages.Color = debut;
        Reglages.EndGradientColor = fin;
    } else {
        // EndGradientColor is left untouched here.
        Reglages.Color = jeu.Couleurs[3];
        Reglages.BarColor = jeu.Couleurs[3];
    }
    Reglages.BarWidth = 10;
    Reglages.SelectedColor = jeu.Couleurs[5];
    Reglages.SelectedBorderColor = jeu.Couleurs[3];
    Reglages.SeparatorColor = jeu.Couleurs[5];
}

void TQxSkinPopupMenu::Popup(int32_t x, int32_t y)
{
    // Must come first, since the base call returns only after the menu closes.
    AppliquerCouleursSkin();
    TQxPopupMenu::Popup(x, y);
}
