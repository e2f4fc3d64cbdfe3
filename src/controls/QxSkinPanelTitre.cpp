/*
 * Dresses a title panel in the colour and font of a skin, chosen by its title type. The skin comes
 * through the notification set in the constructor or, failing that, from a search made at paint
 * time.
 */
#include "controls/QxSkinPanelTitre.h"

#include "controls/gfx/SkinData.h"

TQxSkinPanelTitre::TQxSkinPanelTitre(QWidget* parent)
    : TQxCustomPanelTitre(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    SetParentRayonCourbure(false);
    SetParentCoinsArrondis(false);
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinData(skin); });
}

TQxSkinPanelTitre::~TQxSkinPanelTitre()
{
    // The callback captures this, so it is detached before the panel goes.
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinPanelTitre::SetTypeTitre(EnumTypeTitre type)
{
    FTypeTitre = type;
    if (FSkin.EstActif())
        AppliquerSkinData(FSkin.QxSkinData());
}

void TQxSkinPanelTitre::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const bool principal = FTypeTitre == EnumTypeTitre::TT_Principal;
    // The indexes cross over: a main title takes colour 5 and font 3, another title colour 3 and
    // font 5.
    SetColor(skin->SkinJeuxCouleurs().Couleurs[principal ? 5 : 3]);
    // Whatever UseSkinFont says.
    const TColor couleur = CopierPoliceSkin(*this, *skin, principal ? 3 : 5);
    if (CouleurPolice() != couleur)
        SetCouleurPolice(couleur);
}

void TQxSkinPanelTitre::paintEvent(QPaintEvent* e)
{
    // Without skin of its own, it takes the one of its nearest skinned parent.
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TQxCustomPanelTitre::paintEvent(e);
}
