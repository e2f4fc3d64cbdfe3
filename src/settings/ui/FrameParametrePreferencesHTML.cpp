/*
 * Lays out a page of two captions, two value labels and one button, all made in the constructor
 * and owned by the page through their Qt parent. The captions and the button take translated text,
 * while the value labels start empty.
 */
#include "settings/ui/FrameParametrePreferencesHTML.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/TexteTraduit.h"
#include "settings/ui/ElementsPagesPreferences.h"

#include <QtWidgets/QLabel>

TFrameParametrePreferencesHTML::TFrameParametrePreferencesHTML(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FrameParametrePreferencesHTML"));
    resize(744, 470);
    LabelTitre = CreerTitrePage(this, "FrameParametrePreferencesHTMLTitre");
    LabelInfoRepertoire = new QLabel(TexteTraduit("FrameParametrePreferencesHTMLRepertoire"), this);
    // A caption fits its translated text through adjustSize; a value label has a fixed width, so a
    // long path cannot reach the button: 20 + 560 ends at 580 and BtnModifier starts at 600.
    LabelInfoRepertoire->move(20, 40);
    LabelInfoRepertoire->adjustSize();
    LabelRepertoire = new QLabel(this);
    LabelRepertoire->setObjectName(QStringLiteral("LabelRepertoire"));
    LabelRepertoire->setGeometry(20, 60, 560, 18);
    LabelInfoFichierRacine = new QLabel(TexteTraduit("FrameParametrePreferencesHTMLFichier"), this);
    LabelInfoFichierRacine->move(20, 90);
    LabelInfoFichierRacine->adjustSize();
    LabelFichierRacine = new QLabel(this);
    LabelFichierRacine->setObjectName(QStringLiteral("LabelFichierRacine"));
    LabelFichierRacine->setGeometry(20, 110, 560, 18);
    BtnModifier = new TQxbsSkinButton(this);
    BtnModifier->setObjectName(QStringLiteral("BtnModifier"));
    BtnModifier->setGeometry(600, 56, 110, 24);
    BtnModifier->SetCaption(TexteTraduit("FicParametreModifier"));
    // The publication settings and their dialog are not part of the program yet.
    BtnModifier->setEnabled(false);
}
