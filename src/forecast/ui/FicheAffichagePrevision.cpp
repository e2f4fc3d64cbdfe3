#include "forecast/ui/FicheAffichagePrevision.h"

#include "forecast/WinStructureClassePrev.h"

#include "controls/skin/QxSkinPanel.h"
#include "framework/base/Dictionnaire.h"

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

TFicheAffichageStructurePrevision::TFicheAffichageStructurePrevision(QWidget* parent,
                                                                     QPointer<TFormAffichageVOK>& instance)
    : TFicheAffichagePrevision(parent), FInstance(instance), FMode(ModeCalculStructure())
{
    RemplacerInstance(FInstance);
}

TFicheAffichageStructurePrevision::~TFicheAffichageStructurePrevision()
{
    if (FInstance == this)
        FInstance = nullptr;
}

bool TFicheAffichageStructurePrevision::ParClassesPrev() const { return FMode == ModeCalculStructurePrev::ClassesPrev; }

void TFicheAffichageStructurePrevision::RelireMode() { FMode = ModeCalculStructure(); }

std::string TFicheAffichageStructurePrevision::LibelleMode() const
{
    return TraduireCle(ParClassesPrev() ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef");
}

TQxSkinPanel* TFicheAffichagePrevision::PanneauSansBord(QWidget* parent, const char* nom)
{
    auto* p = new TQxSkinPanel(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}
