#include "forecast/ui/FicheAffichagePrevision.h"

#include "controls/skin/QxSkinPanel.h"

#include <algorithm>

void TFicheAffichagePrevision::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    if (!FPanneau)
        return;
    FPanneau->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                          std::max(0, rectangle.Bas - rectangle.Haut));
    FPanneau->show();
    Disposer();
}

TQxSkinPanel* TFicheAffichagePrevision::PanneauSansBord(QWidget* parent, const char* nom)
{
    auto* p = new TQxSkinPanel(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}
