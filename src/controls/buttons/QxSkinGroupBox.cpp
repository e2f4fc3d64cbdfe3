#include "controls/buttons/QxSkinGroupBox.h"

#include "controls/gfx/SkinData.h"

// Fonts are copied whatever UseSkinFont says.

// ---- TQxSkinGroupBox

TQxSkinGroupBox::TQxSkinGroupBox(QWidget* parent)
    : TQxCustomGroupBox(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinGroupBox::~TQxSkinGroupBox()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinGroupBox::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    Arrondi().CouleurBordure().SetCouleurActive(skin->SkinJeuxCouleurs().Couleurs[3]);
    CopierPoliceSkin(*this, *skin, 4);
    update();
}

void TQxSkinGroupBox::Paint(QPainter& peintre)
{
    FSkin.VerifierSkinData();
    TQxCustomGroupBox::Paint(peintre);
}

void TQxSkinGroupBox::changeEvent(QEvent* e)
{
    TQxCustomGroupBox::changeEvent(e);
    if (e->type() == QEvent::ParentChange && parentWidget() != nullptr && !EnChargement())
        FSkin.VerifierSkinData();
}

// ---- TQxSkinCheckBoxGroupBox

TQxSkinCheckBoxGroupBox::TQxSkinCheckBoxGroupBox(QWidget* parent)
    : TQxCustomCheckBoxGroupBox(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinCheckBoxGroupBox::~TQxSkinCheckBoxGroupBox()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinCheckBoxGroupBox::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    SetColor(jeu.Couleurs[0]);
    Arrondi().CouleurBordure().SetCouleurActive(jeu.Couleurs[3]);
    CaseTitre()->SetCouleurCoche(jeu.Couleurs[5]);
    PeindreCaseTitre();
    CaseTitre()->SetCouleurClick(jeu.Couleurs[3]);
    PeindreCaseTitre();
    CopierPoliceSkin(*this, *skin, 1);
}

void TQxSkinCheckBoxGroupBox::Paint(QPainter& peintre)
{
    FSkin.VerifierSkinData();
    TQxCustomCheckBoxGroupBox::Paint(peintre);
}

// ---- TQxSkinRadioGroup

TQxSkinRadioGroup::TQxSkinRadioGroup(QWidget* parent)
    : TQxCustomRadioGroup(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinRadioGroup::~TQxSkinRadioGroup()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinRadioGroup::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    SetColor(jeu.Couleurs[0]);
    Arrondi().CouleurBordure().SetCouleurActive(jeu.Couleurs[3]);
    FixerCouleurCoche(jeu.Couleurs[5]);
    FixerCouleurClick(jeu.Couleurs[3]);
    CopierPoliceSkin(*this, *skin, 0);
    update();
}

void TQxSkinRadioGroup::Paint(QPainter& peintre)
{
    FSkin.VerifierSkinData();
    TQxCustomRadioGroup::Paint(peintre);
}
