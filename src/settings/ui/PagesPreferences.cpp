#include "settings/ui/PagesPreferences.h"

#include "controls/gfx/TexteTraduit.h"
#include "settings/ui/FicParamPrefGenerales.h"
#include "settings/ui/FicParametrePreferencesPlacement.h"
#include "settings/ui/FicParametrePreferencesRessources.h"
#include "settings/ui/FicParametreRencontre.h"
#include "settings/ui/FicParametreSauvegarde.h"
#include "settings/ui/FrameParametrePreferencesHTML.h"
#include "settings/ui/GroupesParametres.h"

#include "controls/gfx/ImagesRessources.h"

#include <QtGui/QBitmap>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

QLabel* CreerTitrePage(QWidget* page, std::string_view cle)
{
    auto* titre = new QLabel(page);
    titre->setObjectName(QStringLiteral("LabelTitre"));
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    titre->setFont(police);
    titre->move(10, 4);
    titre->setText(TexteTraduit(cle));
    titre->adjustSize();
    return titre;
}

QString TexteEncadre(std::string_view cle)
{
    return QLatin1Char(' ') + TexteTraduit(cle) + QLatin1Char(' ');
}

QPixmap ImageTransparente(const char* nom)
{
    QPixmap image = QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Png, nom));
    image.setMask(image.createMaskFromColor(QColor(0xFF, 0x00, 0xFF), Qt::MaskInColor));
    return image;
}

void InscrirePagesPreferences()
{
    InscrireClassePageParametre("TFicheParamPrefGenerales",
                                [](QWidget* p) -> QWidget* { return new TFicheParamPrefGenerales(p); });
    InscrireClassePageParametre("TFicheParametreSauvegarde",
                                [](QWidget* p) -> QWidget* { return new TFicheParametreSauvegarde(p); });
    InscrireClassePageParametre("TFrameParametrePreferencesHTML",
                                [](QWidget* p) -> QWidget* { return new TFrameParametrePreferencesHTML(p); });
    InscrireClassePageParametre("TFicheParametrePreferencesRessources",
                                [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesRessources(p); });
    InscrireClassePageParametre("TFicheParametrePreferencesPlacement",
                                [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesPlacement(p); });
    InscrireClassePageParametre("TFicheParametreRencontre",
                                [](QWidget* p) -> QWidget* { return new TFicheParametreRencontre(p); });
}
