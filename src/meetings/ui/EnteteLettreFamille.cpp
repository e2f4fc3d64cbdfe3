/*
 * Lays the header out from top to bottom on one moving rectangle: writing a line can lower its
 * top, and what is drawn next starts from there. The address area is worked out before the
 * children's names, because it limits their width and so their font size, while the address itself
 * is written after them. The salutation then starts below whichever reaches lower. The steps must
 * keep their order, as they build on the top left by the ones before.
 */
#include "meetings/ui/EnteteLettreFamille.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "meetings/LignesImpressionRencontres.h"
#include "meetings/WinSessionRencontre.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/WinEtablissement.h"
#include "printing/lists/VclQrBande.h"

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

namespace F = FormatTexteBande;

// Sizes under 1 are raised to 1, since a caller may pass a small size less 2 and QFont refuses
// zero or negative point sizes.
void TailleEnteteFamille(QPainter& canevas, int32_t taille, bool gras)
{
    QFont police = canevas.font();
    police.setPointSize(std::max(taille, 1));
    police.setBold(gras);
    canevas.setFont(police);
    canevas.setPen(Qt::black);
}

// One line at the rectangle's top, left-aligned unless said; the top moves down by `avance` rows.
void LigneEnteteFamille(QPainter& canevas, QRect& r, int32_t s, const QString& texte, double avance,
                        uint16_t format = F::Gauche)
{
    TQRVCLBande::EcrireTexte(canevas, QRect(r.left(), r.top(), r.width(), s), texte,
                             format | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
    // Only the top moves, so the rectangle loses height as lines are written. An advance of 0
    // keeps the next text on the same row, which is how the date at the right and the school at
    // the left share one.
    r.setTop(r.top() + static_cast<int32_t>(std::lround(avance * s)));
}

QString HeureEnteteFamille(int32_t minutes) { return QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(minutes)); }

} // namespace

QRect RectangleAdresse(const TQRVCLBande& bande, const QRect& r, int32_t s, int32_t lignes, bool premier,
                       bool enveloppe, bool adresse)
{
    const TEtatRapportBande& rapport = bande.Rapport();
    // Millimetres of the sheet, the horizontal resolution for both directions.
    const auto x = [&](double mm) { return static_cast<int32_t>(std::lround((mm - rapport.DecalageX) * rapport.PixelsParUniteX)); };
    const auto y = [&](double mm) { return static_cast<int32_t>(std::lround((mm - rapport.DecalageY) * rapport.PixelsParUniteX)); };
    const int32_t droite = r.left() + r.width();
    // A QRect built from two points contains both corners, hence the - 1. The reserved area spans
    // 90 to 190 mm across and 35 to 90 mm down; the address begins 10 mm further in, from the left
    // and from the top.
    if (enveloppe && adresse)
        return premier ? QRect(QPoint(x(90), y(35)), QPoint(x(190) - 1, y(90) - 1))
                       : QRect(QPoint(x(100), y(45)), QPoint(x(190) - 1, y(90) - 1));
    if (adresse) {
        // The block starts one row down and is never less than four rows high: 2 lines give 5 - 1
        // = 4 rows, 6 lines give 7 - 1 = 6.
        const int32_t gauche = droite - static_cast<int32_t>(std::lround(110 * rapport.PixelsParUniteX));
        return QRect(gauche, r.top() + s, droite - gauche, s * (lignes < 4 ? 5 : lignes + 1) - s);
    }
    // With no width at the right edge, the names keep the full width; the zero height tells the
    // caller that no area is reserved.
    return QRect(droite, r.top(), 0, 0);
}

void EnteteLettreFamille(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const TEnteteLettreFamille& e)
{
    const int32_t s = rect.height();
    const int32_t f = canevas.font().pointSize();
    if (e.Planning ? e.AvecIndicateur : e.NombrePagesFiche > 1) {
        TailleEnteteFamille(canevas, f - 2, false);
        // This row lies above the given rectangle, so the caller must leave it free. The white
        // background painted next starts lower and does not cover it.
        QRect dessus(rect.left(), rect.top() - s, rect.width(), s);
        LigneEnteteFamille(canevas, dessus, s,
                           QString::fromStdString(e.Texte + " - " + std::to_string(e.PageFiche) + "/" +
                                                  std::to_string(e.NombrePagesFiche)),
                           0, F::Droite);
    }
    QRect r(rect.left(), rect.top(), rect.width(), s * std::max(e.HauteurEntete, 1));
    bande.PeindreFond(canevas, r, clWhite, false);
    // A continuation page stops at its white background; the size is set back first because the
    // indicator may have reduced it.
    if (e.Planning ? !e.EnteteComplet : e.PageFiche > 1) {
        TailleEnteteFamille(canevas, f, false);
        return;
    }

    TailleEnteteFamille(canevas, f, false);
    if (!e.Copie)
        LigneEnteteFamille(canevas, r, s,
                           TexteTraduit("FicImpDesiderataParentsElevesLe") + ' ' +
                               QString::fromStdString(DateToStr(e.Aujourdhui)),
                           0, F::Droite);
    TailleEnteteFamille(canevas, f, true);
    LigneEnteteFamille(canevas, r, s, QString::fromStdString(NomEtablissement(EtablissementParDefaut())), 1);
    TailleEnteteFamille(canevas, f, false);
    LigneEnteteFamille(canevas, r, s,
                       QString::fromStdString(LibelleAnneeScolaire(TexteTraduit("FicImpDesiderataProfesseurAnnee").toStdString())),
                       3);

    // Kept before the top moves again, so that the reserved area and the address are both placed
    // from the same point.
    const QRect base = r;
    const bool adresse = e.AdresseDesParents && !e.EnvoiEmail;
    const QRect zone = RectangleAdresse(bande, base, s, 4, true, e.EnveloppeFenetre, adresse);
    // The title is raised so that the children start level with the area at the latest. At the
    // right, with s = 20 and the top at 100, the area starts at 120, the title at 120 - 24 = 96,
    // and the names at 120.
    if (zone.height() > 0)
        r.setTop(std::min(r.top(), zone.top() - static_cast<int32_t>(std::lround(1.2 * s))));

    // The children, each on its line beside the address area, in the largest size that fits down to 5 points.
    QStringList enfants;
    for (size_t i = 0; i < e.Enfants.size(); ++i) {
        const uint32_t enfant = e.Enfants[i];
        enfants << (i == 0 ? TexteTraduit("WinConstPour") + ' ' : QStringLiteral("et ")) +
                QString::fromStdString(PrenomNomEleve(enfant) + " (" +
                                       NomClasse(ClasseDeEleve(enfant)) + ")");
    }
    const int32_t largeur = zone.left() - r.left();
    int32_t taille = f + 2;
    TailleEnteteFamille(canevas, taille, true);
    // The lines after the first are measured with a leading space that is not drawn, so they need
    // slightly more room than they take.
    const auto tient = [&] {
        const QFontMetrics m(canevas.font());
        for (qsizetype i = 0; i < enfants.size(); ++i)
            if (m.horizontalAdvance(i == 0 ? enfants[i] : ' ' + enfants[i]) > largeur)
                return false;
        return true;
    };
    // One name that is too long shrinks all the names and the title too, which is drawn in the
    // same font. At 5 points the loop stops even if a name still does not fit.
    while (taille > 5 && !tient())
        TailleEnteteFamille(canevas, --taille, true);

    const uint32_t session = SessionRencontreCourante();
    const int32_t debut = DebutDeSession(session);
    const QString titre =
        e.Planning ? TexteTraduit("FicImpGrilleRencontreParentsElevesPlanningRencontre") + ' ' +
                         TexteTraduit("FicImpGrilleRencontreParentsElevesParentsProfesseur") + ' ' +
                         TexteTraduit("FicImpDesiderataProfesseurDu") + ' ' +
                         QString::fromStdString(TexteJourSession(session))
                   : TexteTraduit("FicImpDesiderataProfesseurRencontreParentsProfesseur") + ' ' +
                         QString::fromStdString(TexteJourSession(session)) + ' ' +
                         TexteTraduit("FicImpDesiderataProfesseurDe") + ' ' + HeureEnteteFamille(debut) + ' ' +
                         TexteTraduit("FicImpDesiderataProfesseurA") + ' ' +
                         HeureEnteteFamille(debut + DureeSession(session));
    LigneEnteteFamille(canevas, r, s, titre, 1.2);
    QRect colonne(r.left(), r.top(), std::max(largeur, 0), r.height());
    for (const QString& ligne : enfants)
        LigneEnteteFamille(canevas, colonne, s, ligne, 1.2);
    r.setTop(colonne.top());

    TailleEnteteFamille(canevas, f, false);
    // Lowest point reached so far. A copy keeps the reserved area although no address is written
    // in it, so its layout does not close up.
    int32_t bas = zone.top() + zone.height();
    if (e.DateDeRetour && !e.Planning) {
        LigneEnteteFamille(canevas, r, s,
                           TexteTraduit("FicImpDesiderataProfesseurARetournerAvantLe") + ' ' +
                               QString::fromStdString(DateToStr(e.DateRetour)),
                           1);
        bas = std::max(bas, r.top());
    }
    if (adresse && !e.Copie) {
        QStringList lignes{QString::fromStdString(NomCompletResponsableImpression(e.Responsable))};
        for (int ligne = 1; ligne <= 4; ++ligne)
            if (const std::string a = AdresseResponsable(e.Responsable, ligne); !a.empty())
                lignes << QString::fromStdString(a);
        lignes << QString::fromStdString(CodePostalResponsable(e.Responsable) + " " + LibelleVilleResponsable(e.Responsable));
        QRect adresse = RectangleAdresse(bande, base, s, static_cast<int32_t>(lignes.size()), false, e.EnveloppeFenetre,
                                         true);
        if (e.EnveloppeFenetre)
            TailleEnteteFamille(canevas, 10, false);
        for (const QString& ligne : lignes)
            LigneEnteteFamille(canevas, adresse, s, ligne, 1);
        // An address of 6 lines at the right runs two rows past the area reserved for 4, and the
        // salutation has to go below it.
        bas = std::max(bas, adresse.top());
        TailleEnteteFamille(canevas, f, false);
    }
    // The planning always leaves a blank row; the sheet leaves one only below the address or
    // return date. With s = 20, names ending at 250 and bas at 200, the planning continues at 270
    // and the sheet at 250.
    r.setTop(e.Planning ? std::max(r.top(), bas) + s : std::max(r.top(), bas + s));
    LigneEnteteFamille(canevas, r, s, QString::fromStdString(e.Texte) + (e.Planning ? QStringLiteral(" ,") : QStringLiteral(",")), 1);
    if (e.TexteIntroduction && r.height() > 0)
        TQRVCLBande::EcrireTexte(canevas, r, QString::fromStdString(e.Introduction),
                                 F::Gauche | F::Haut | F::CoupureMots | F::SansPrefixe, false, QStringLiteral("."));
    TailleEnteteFamille(canevas, f, false);
}
