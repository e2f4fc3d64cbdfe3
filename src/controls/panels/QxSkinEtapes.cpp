#include "controls/panels/QxSkinEtapes.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"

TQxSkinEtapes::TQxSkinEtapes(QWidget* parent) : TQxCustomEtapes(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetParentCoinsArrondis(false);
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinEtapes::~TQxSkinEtapes()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinEtapes::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    SetColor(skin->SkinJeuxCouleurs().Couleurs[3]);
    const TColor couleur = CopierPoliceSkin(*this, *skin, 5);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QCouleur(couleur));
    setPalette(p);
    // The labels were made with the list's font and colour.
    Titre()->setFont(font());
    Titre()->setPalette(p);
    Titre()->SetColor(Color());
    for (TQxLabel* l : Libelles()) {
        l->setFont(font());
        l->setPalette(p);
    }
    MiseEnPage();
}

TQxCustomCheckBox* TQxSkinEtapes::CreerCaseACocher()
{
    return new TQxSkinCheckBox();
}

void TQxSkinEtapes::Paint(QPainter& peintre)
{
    FSkin.VerifierSkinData();
    TQxCustomEtapes::Paint(peintre);
}
