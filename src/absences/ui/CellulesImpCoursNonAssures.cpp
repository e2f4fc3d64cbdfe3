/*
 * Draws one printed table cell in layers: background, optional pictures that narrow the text's
 * rectangle, then the text or a status picture, and the borders last. The two other functions
 * supply the print's colours and place the period above the table. Font and pen changes stay
 * between the painter's save and restore, so the next cell starts from an unchanged canvas.
 */
#include "absences/ui/CellulesImpCoursNonAssures.h"

#include "absences/ui/FicheImpAbsencesProfesseursListe.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"

#include <QtGui/QPainter>

#include <algorithm>

void DessinerCelluleImpNonAssure(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas,
                                 const QRect& rect, const TCelluleImpNonAssure& c)
{
    canevas.save();
    QFont police = canevas.font();
    // QFont accepts only point sizes above zero, so a report size of 1 stays 1 instead of becoming
    // 0.
    police.setPointSize(std::max(1, rapport.PoliceTaille - 1));
    canevas.setFont(police);
    const TColor fond = TColor(c.Fond);
    QRect texte = rect;
    bande.PeindreFond(canevas, rect, fond, true);
    if (c.CoEnseignement != 0) {
        // The square is as wide as the row is high. With left 10, width 100 and height 20, the
        // right-hand one covers 90 to 109 and the text then stops at 89. The text's edge is taken
        // before CarreCentre is applied to the square.
        QRect carre(c.CoEnseignement == 1 ? rect.left() : rect.right() + 1 - rect.height(), rect.top(), rect.height(),
                    rect.height());
        if (c.CoEnseignement == 1)
            texte.setLeft(carre.right() + 1);
        else
            texte.setRight(carre.left() - 1);
        TQRVCLReport::CarreCentre(carre, 0.8);
        rapport.DessinerImage(canevas, carre, ImageRessource("CoursCoEnseignement"), fond);
    }
    if (c.CarreMotif) {
        // A row 20 high gives a side of 16, placed 2 in from the left and the top, and the text
        // starts at left + 20. The lower bound keeps very low rows from giving a negative side.
        const int32_t cote = std::max(0, rect.height() - 4);
        bande.PeindreFond(canevas, QRect(rect.left() + 2, rect.top() + 2, cote, cote), TColor(c.CouleurMotif), true);
        texte.setLeft(rect.left() + cote + 4);
    }
    const QString chaine = QString::fromStdString(c.Texte).trimmed();
    if (c.ImageStatut && !chaine.isEmpty()) {
        const QRect carre(rect.left() + (rect.width() - rect.height()) / 2, rect.top(), rect.height(), rect.height());
        // The trimmed text is compared with the first two bytes of the translated label, so the
        // choice follows the current language.
        const bool administratif = chaine.toStdString() == TraduireCle("FicassurA").substr(0, 2);
        rapport.DessinerImage(canevas, carre,
                              ImageRessource(administratif ? "AbsProfMotifAdministratif" : "AbsProfMotifPersonnel"), fond);
    } else if (!chaine.isEmpty()) {
        bande.AppliquerPolice(canevas, TColor(c.CouleurTexte), c.Gras, c.Italique);
        TQRVCLBande::EcrireTexte(canevas, texte.adjusted(2, 0, -2, 0), chaine,
                                 uint16_t(c.Alignement | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule),
                                 true, QStringLiteral("."));
    }
    // Drawn after the fills and pictures, which would otherwise cover the lines.
    TQRVCLBande::TracerBordures(canevas, rect, c.Bordures, clBlack);
    canevas.restore();
}

TAspectImpNonAssure AspectImpNonAssure(bool noirEtBlanc)
{
    TAspectImpNonAssure a;
    a.NoirEtBlanc = noirEtBlanc;
    a.Couleur3 = uint32_t(TQxSkinListe::CouleurPremierSkin(3));
    a.Couleur5 = uint32_t(TQxSkinListe::CouleurPremierSkin(5));
    return a;
}

void DessinerPeriodeImpNonAssure(TQRVCLBande& bande, QPainter& canevas, const QRect& rangee, bool entete,
                                 bool dateOuNumero)
{
    DessinerPeriodeAbsences(bande, canevas, rangee, entete && !dateOuNumero ? rangee.height() * 6 / 10 : rangee.height());
}
