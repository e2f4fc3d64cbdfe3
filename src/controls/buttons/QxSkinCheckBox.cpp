#include "controls/buttons/QxSkinCheckBox.h"

#include "controls/gfx/SkinData.h"

// ---- TQxSkinCheckBox

TQxSkinCheckBox::TQxSkinCheckBox(QWidget* parent)
    : TQxCustomCheckBox(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinCheckBox::~TQxSkinCheckBox()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinCheckBox::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    if (!ParentColor())
        SetColor(jeu.Couleurs[0]);
    SetCouleurCoche(jeu.Couleurs[5]);
    SetCouleurClick(jeu.Couleurs[3]);
    if (FSkin.UseSkinFont())
        SetCouleurPolice(CopierPoliceSkin(*this, *skin, 1));
}

void TQxSkinCheckBox::paintEvent(QPaintEvent* e)
{
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TQxCustomCheckBox::paintEvent(e);
}

// ---- TQxSkinRadioButton

TQxSkinRadioButton::TQxSkinRadioButton(QWidget* parent)
    : TQxCustomRadioButton(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinRadioButton::~TQxSkinRadioButton()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinRadioButton::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    if (!ParentColor())
        SetColor(jeu.Couleurs[0]);
    SetCouleurCoche(jeu.Couleurs[5]);
    if (FSkin.UseSkinFont())
        SetCouleurPolice(CopierPoliceSkin(*this, *skin, 0));
}

void TQxSkinRadioButton::paintEvent(QPaintEvent* e)
{
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TQxCustomRadioButton::paintEvent(e);
}

// ---- TQxSkinCheckBoxTitre

TQxSkinCheckBoxTitre::TQxSkinCheckBoxTitre(QWidget* parent)
    : TQxCustomCheckBoxTitre(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinCheckBoxTitre::~TQxSkinCheckBoxTitre()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinCheckBoxTitre::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    SetColor(jeu.Couleurs[0]);
    SetCouleurCoche(jeu.Couleurs[5]);
    SetCouleurClick(jeu.Couleurs[3]);
    SetCouleurTrait(jeu.Couleurs[3]);
    SetCouleurPolice(CopierPoliceSkin(*this, *skin, 1));
}

void TQxSkinCheckBoxTitre::paintEvent(QPaintEvent* e)
{
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TQxCustomCheckBoxTitre::paintEvent(e);
}
