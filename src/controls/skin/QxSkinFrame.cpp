/*
 * Fills a frame with the panel background colour of its skin and settles where that skin comes
 * from. The skin given to the constructor is set in ApresConstruction; without an active one the
 * parents are searched there, and again at each later change of parent. AppliquerSkinCadre, called
 * by the skin notification, stores the colour that paintEvent uses.
 */
#include "controls/skin/QxSkinFrame.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "controls/skin/PeintreSkin.h"

#include <QtGui/QPainter>

TQxSkinFrame::TQxSkinFrame(QWidget* owner, TQxbsSkinData* skin)
    : TQxFrame(owner), TSkinnableDelegue<TQxCustomSkinnable>(this), FSkinInitial(skin), FCouleur(clBtnFace)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinCadre(s); });
}

TQxSkinFrame::~TQxSkinFrame()
{
    // From here event() no longer looks for a skin, even if OnDestroy moves the frame to another
    // parent.
    FDetruit = true;
    if (OnDestroy)
        OnDestroy();
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinFrame::ApresConstruction()
{
    if (OnLoaded)
        OnLoaded();
    setObjectName(QString());
    // OnCreate runs with this skin already given, while a skin found on the parents comes only
    // after OnCreate.
    if (FSkinInitial != nullptr)
        FSkin.SetQxSkinData(FSkinInitial);
    if (OnCreate)
        OnCreate();
    // Made inside a skinned parent: its skin.
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
}

void TQxSkinFrame::AppliquerSkinCadre(TQxbsSkinData* skin)
{
    // Without skin data the last colour stays and OnPostInitSkinData is not called.
    if (skin == nullptr)
        return;
    FCouleur = AspectSkin(*skin, TGenreSkin::Panel).Couleur(TPartieSkin::Fond);
    update();
    if (OnPostInitSkinData)
        OnPostInitSkinData(skin);
}

bool TQxSkinFrame::event(QEvent* e)
{
    const bool resultat = TQxFrame::event(e);
    // Given a parent, it takes the skin found there unless it has one.
    if (e->type() == QEvent::ParentChange && !FDetruit && !FSkin.EstActif())
        FSkin.ChercherSkinData();
    return resultat;
}

void TQxSkinFrame::paintEvent(QPaintEvent*)
{
    // Without skin it shows what lies under it.
    if (!FSkin.EstActif())
        return;
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FCouleur));
}
