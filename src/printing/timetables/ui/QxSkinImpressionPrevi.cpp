/*
 * Sets up a miniature page with its skin colour, small text size and sample content, and leaves
 * the drawing to the base class. The constructor installs a skin callback that sets the
 * background, and each painting checks for a skin before the base class draws.
 */
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"

#include "controls/gfx/SkinData.h"

TQxSkinImpressionPrevi::TQxSkinImpressionPrevi(QWidget* parent)
    : TVisualisation(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    setObjectName(QStringLiteral("Visualisation1"));
    TaillePoliceGrilles = 5;
    // A null skin leaves the background colour as it was.
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) {
        if (skin != nullptr)
            SetColor(skin->SkinJeuxCouleurs().Couleurs[0]);
    });
}

void TQxSkinImpressionPrevi::PrendreValeursDesFiches()
{
    // Height and width are given as they lie in landscape, 210 high by 297 wide, to match the
    // format set below.
    SetHauteurPage(210);
    SetLargeurPage(297);
    SetMargeGauche(15);
    SetMargeDroite(15);
    SetMargeBas(15);
    SetMargeHaut(15);
    SetNombreX(2);
    SetNombreY(2);
    SetPiedDePage(true);
    SetFormat(TFormat::Paysage);
    QStringList jours{QStringLiteral("Lu"), QStringLiteral("Ma"), QStringLiteral("Me"),
                      QStringLiteral("Je"), QStringLiteral("Ve"), QStringLiteral("Sa")};
    // Six days and 14 empty entries make a list of 20, of which only the first six carry a text.
    for (int i = 0; i < 14; ++i)
        jours.append(QString());
    SetItems1(jours);
    SetItems2({QStringLiteral("8h"), QStringLiteral("9h"), QStringLiteral("10"), QStringLiteral("11"),
               QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
               QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18")});
    SetLibellePiedDePage(QStringLiteral("Pied de page .........."));
    SetAfficheLaDate(true);
    SetAfficheLeNumeroPage(true);
    SetAfficheNomDeLabase(true);
    SetAfficheQuadrillage(true);
    SetCouleurFondUni(0x80FFFF);
}

void TQxSkinImpressionPrevi::paintEvent(QPaintEvent* e)
{
    // A panel shown before its window was skinned takes the skin of its parents on its first painting.
    FSkin.VerifierSkinData();
    TVisualisation::paintEvent(e);
}
