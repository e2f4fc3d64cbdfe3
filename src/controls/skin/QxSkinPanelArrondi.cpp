#include "controls/skin/QxSkinPanelArrondi.h"

#include "controls/gfx/SkinData.h"

TQxSkinPanelArrondi::TQxSkinPanelArrondi(QWidget* parent) : TQxCustomPanelArrondi(parent), TSkinnableDelegue(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinData(skin); });
}

void TQxSkinPanelArrondi::AppliquerSkinData(TQxbsSkinData* skin)
{
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    SetColor(jeu.Couleurs[0]);
    CouleurBordure().SetCouleurActive(jeu.Couleurs[5]);
    CouleurBordure().SetCouleurInactive(jeu.Couleurs[5]);
}

void TQxSkinPanelArrondi::Paint(QPainter& peintre)
{
    // Erased without skin: the skin of the nearest skinned parent.
    FSkin.VerifierSkinData();
    TQxCustomPanelArrondi::Paint(peintre);
}
