#include "controls/panels/QxSkinPuceTitre.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QPainter>

TQxSkinPuceTitre::TQxSkinPuceTitre(QWidget* parent) : TQxPuceTitre(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FRepeindreSurImage = false;
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
}

TQxSkinPuceTitre::~TQxSkinPuceTitre()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinPuceTitre::ChercherEntreePuce()
{
    if (FEntreeTrouvee)
        return;
    TQxbsSkinData* skin = FSkin.QxSkinData();
    if (skin == nullptr || skin->EstVide())
        return;
    const TElementSkin* entree = skin->Element("puce");
    if (entree == nullptr)
        return;
    FEntreeTrouvee = true;
    FRectangle = entree->Zone("puce");
    FTransparente = entree->Couleur("transparent", 0);
    FImageSkin = entree->Image("puce");
}

int32_t TQxSkinPuceTitre::LargeurPuce()
{
    ChercherEntreePuce();
    return FEntreeTrouvee ? FRectangle.width() : 8;
}

int32_t TQxSkinPuceTitre::HauteurPuce()
{
    ChercherEntreePuce();
    return FEntreeTrouvee ? FRectangle.height() : 8;
}

const QImage* TQxSkinPuceTitre::GraphiquePuce()
{
    ChercherEntreePuce();
    if (!FEntreeTrouvee || FImageSkin.isNull() || FRectangle.isEmpty()) {
        FGraphique = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
        FGraphique.fill(Qt::transparent);
        QPainter p(&FGraphique);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QCouleur(CouleurBordureParDefaut));
        p.drawEllipse(0, 0, 8, 8);
    } else {
        FGraphique = FImageSkin.copy(FRectangle).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (FTransparente != 0) {
            const QRgb transparente = QCouleur(FTransparente).rgb();
            for (int y = 0; y < FGraphique.height(); ++y)
                for (int x = 0; x < FGraphique.width(); ++x)
                    if ((FGraphique.pixel(x, y) | 0xFF000000u) == transparente)
                        FGraphique.setPixel(x, y, 0);
        }
    }
    SetPicture(FGraphique);
    return &FGraphique;
}

void TQxSkinPuceTitre::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    ChercherEntreePuce();
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    if (Color() != jeu.Couleurs[0])
        SetColor(jeu.Couleurs[0]);
    if (CouleurTrait() != jeu.Couleurs[3])
        SetCouleurTrait(jeu.Couleurs[3]);
    SetCouleurPolice(CopierPoliceSkin(*this, *skin, 2));
    update();
}

void TQxSkinPuceTitre::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    TQxPuceTitre::paintEvent(e);
}
