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
    SetColor(skin->SkinJeuxCouleurs().Couleurs[principal ? 5 : 3]);
    const TPoliceSkin* source = skin->Police(principal ? 3 : 5);
    // Field by field, each only when it differs, whatever UseSkinFont says.
    QFont police = font();
    if (police.family() != source->Police.family())
        police.setFamily(source->Police.family());
    if (police.pointSize() != source->Police.pointSize())
        police.setPointSize(source->Police.pointSize());
    if (police.bold() != source->Police.bold())
        police.setBold(source->Police.bold());
    if (police.italic() != source->Police.italic())
        police.setItalic(source->Police.italic());
    if (police.underline() != source->Police.underline())
        police.setUnderline(source->Police.underline());
    if (police.strikeOut() != source->Police.strikeOut())
        police.setStrikeOut(source->Police.strikeOut());
    if (police != font())
        setFont(police);
    if (CouleurPolice() != source->Couleur)
        SetCouleurPolice(source->Couleur);
}

void TQxSkinPanelTitre::paintEvent(QPaintEvent* e)
{
    // Without skin of its own, it takes the one of its nearest skinned parent.
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TQxCustomPanelTitre::paintEvent(e);
}
