/*
 * Draws the activity cell of a service line, as a translated text in black and white or as a
 * picture laid over an empty bordered cell.
 */
#include "forecast/ui/ActiviteServiceImpression.h"

#include "controls/base/ImagesApplication.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/lists/VclQrReport.h"

#include <QtGui/QPainter>

void DessinerActiviteService(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas, const QRect& rect,
                             bool actif, bool noirEtBlanc, TColor fond, const char* imageActive,
                             const char* imageInactive, uint16_t alignementTexte, double partCote)
{
    namespace F = FormatTexteBande;
    if (noirEtBlanc) {
        // An alignment of 0 counts as not given and falls back to left, vertically centred, on a
        // single line.
        bande.DessinerCellule(canevas, rect,
                              TexteTraduit(actif ? "FicImpPreparationServiceClasseActif"
                                                 : "FicImpPreparationServiceClasseInactif"),
                              alignementTexte != 0 ? alignementTexte : uint16_t(F::Gauche | F::CentreVertical | F::LigneSeule),
                              BorduresBande::Toutes, fond, false, false, clBlack, true);
        return;
    }
    // The empty cell comes first because it paints background and borders, which would otherwise
    // cover the picture.
    bande.DessinerCellule(canevas, rect, QString(), F::Centre | F::CentreVertical | F::LigneSeule,
                          BorduresBande::Toutes, fond, false, false, clBlack, true);
    QRect carre;
    if (partCote > 0) {
        carre = rect;
        TQRVCLReport::CarreCentre(carre, partCote);
    } else {
        // A cell starting at 10, 100 wide and 20 high, gives a square of 20 starting at 10 + 40 =
        // 50.
        const int32_t cote = rect.height();
        carre = QRect(rect.left() + (rect.width() - cote) / 2, rect.top(), cote, cote);
    }
    rapport.DessinerImage(canevas, carre, ImageRessource(actif ? imageActive : imageInactive), fond);
}
