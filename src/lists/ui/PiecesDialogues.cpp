/*
 * Supplies the common parts of the list dialogs: skins fetched through hooks, a sized client area
 * and captioned buttons. The skin hooks are read at each call, so a skin given later is picked up
 * by the next dialog.
 */
#include "lists/ui/PiecesDialogues.h"

#include "controls/forms/QxFormArrondie.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/TexteTraduit.h"

TQxbsSkinData* SkinDesSaisies()
{
    const auto& skin = CrochetsDeLaSaisie().DonneesSkin;
    return skin ? skin() : nullptr;
}

TQxbsSkinData* SkinDesBoites()
{
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    return skin ? skin() : nullptr;
}

QWidget* ZoneClientDimensionnee(TQxCustomFormArrondie& fiche, const char* nom, int32_t largeur, int32_t hauteur)
{
    // A null name leaves the dialog's object name as it was.
    if (nom != nullptr)
        fiche.setObjectName(QString::fromLatin1(nom));
    fiche.SetClientWidth(largeur);
    fiche.SetClientHeight(hauteur);
    return fiche.ZoneClient();
}

TQxbsSkinButton* BoutonPlace(QWidget* parent, const char* cle, const char* nom, const QRect& place)
{
    auto* b = WidgetPlace<TQxbsSkinButton>(parent, nom, place);
    b->SetCaption(TexteTraduit(cle));
    return b;
}
