/*
 * Recolours the rounded panel from the skin's aspect for it, with one border colour for both the
 * active and inactive states; null skin data leaves the present colours.
 */
#include "controls/skin/QxSkinPanelArrondi.h"

#include "controls/gfx/SkinData.h"

TQxSkinPanelArrondi::TQxSkinPanelArrondi(QWidget* parent) : TCadreSkinne(parent) {}

void TQxSkinPanelArrondi::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TAspectSkin aspect = AspectSkin(*skin, TGenreSkin::PanelArrondi);
    SetColor(aspect.Couleur(TPartieSkin::Fond));
    CouleurBordure().SetCouleurActive(aspect.Couleur(TPartieSkin::Bordure));
    CouleurBordure().SetCouleurInactive(aspect.Couleur(TPartieSkin::Bordure));
}
