#include "controls/dialogs/QxSkinBoiteDeDialogue.h"

#include "controls/gfx/SkinData.h"

TQxCustomSkinBoiteDeDialogue::TQxCustomSkinBoiteDeDialogue(QWidget* owner, TQxBDBoutons boutons,
                                                           const QString& titre, const TClasseCadre& cadre,
                                                           TQxbsSkinData* skin)
    : TQxBoiteDeDialogueGenerale(owner, true, boutons, titre, cadre, nullptr, skin)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinBoite(s); });
    if (skin != nullptr) {
        FixerCouleurFond(skin->SkinJeuxCouleurs().Couleurs[0]);
        CouleurBordure().SetCouleurActive(skin->SkinJeuxCouleurs().Couleurs[5]);
    }
}

void TQxCustomSkinBoiteDeDialogue::AppliquerSkinBoite(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    FixerCouleurFond(skin->SkinJeuxCouleurs().Couleurs[0]);
    CouleurBordure().SetCouleurActive(skin->SkinJeuxCouleurs().Couleurs[5]);
    DisposerBoutons();
}
