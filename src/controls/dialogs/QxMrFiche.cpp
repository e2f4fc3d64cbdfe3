/*
 * Cuts the assistant's figure out of a resource strip and builds the information box that carries
 * it in a coloured banner.
 */
#include "controls/dialogs/QxMrFiche.h"

#include "controls/gfx/ImagesRessources.h"

QImage FigureAssistant()
{
    QImage bande;
    DessinerDansBitmap(ChargerImageRessource(TClasseGraphique::Png, "MonsieurFiche"), bande, clFuchsia);
    // The figure is copied from x = 54 to 71, so the strip must measure at least 72 by 18.
    QImage figure(18, 18, QImage::Format_RGB32);
    figure.fill(QColor(0xFF, 0x00, 0xFF));
    // A strip too short leaves the fuchsia, that is nothing.
    if (bande.width() >= 4 * 18 && bande.height() >= 18)
        figure = bande.copy(3 * 18, 0, 18, 18);
    return figure;
}

TQxCustomMrFiche::TQxCustomMrFiche(QWidget* owner, const QString& titre, const TClasseCadre& cadre,
                                   TQxbsSkinData* skin)
    : TQxMessagesInformations(owner, titre, cadre, skin)
{
    FixerCouleurBandeau(CouleurBandeau);
    SetImage(FigureAssistant());
    // Refits once the banner colour and image are set.
    AjusterTailleAuCadre();
}

TQxMrFiche::TQxMrFiche(QWidget* owner, const QString& titre, const TClasseCadre& cadre, TQxbsSkinData* skin)
    : TQxCustomMrFiche(owner, titre, cadre, skin)
{
}
