/*
 * Paints a family's meeting planning, as hour columns or as a list. DessinerLignePlanningParents
 * dispatches on the row's kind and puts the font back at the end. A body row draws its whole block
 * at once, down over the rows below it: DessinerBlocGrille takes its geometry from
 * DispositionBlocPlanning and cuts the meetings into hour boxes, while DessinerPageListe writes
 * one meeting a row. Both look the meetings up again from the row's Responsable, so nothing is
 * carried from one row to the next. The canvas's point size on entry is the base size from which
 * the helpers shrink or embolden.
 */
#include "meetings/ui/DessinPlanningsParents.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/time/OutilDuree.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/DessinFichesRenseignements.h"
#include "meetings/ui/EnteteLettreFamille.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "printing/lists/VclQrBande.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

namespace {

namespace F = FormatTexteBande;
namespace B = BorduresBande;

// The floor of 1 matters because QFont refuses sizes of 0 or less. Callers that draw shapes with
// no pen can rely on this to get the black one back.
void PolicePlanning(QPainter& canevas, int32_t taille, bool gras)
{
    QFont police = canevas.font();
    police.setPointSize(std::max(taille, 1));
    police.setBold(gras);
    canevas.setFont(police);
    canevas.setPen(Qt::black);
}

// Measured at a fixed 8 points, whatever the canvas's font, so that the grid and the legend get
// the same margin and line up on the left. The font is put back, the pen stays black.
int32_t LargeurMargePlanning(QPainter& canevas)
{
    const QFont police = canevas.font();
    PolicePlanning(canevas, 8, false);
    const int32_t l = QFontMetrics(canevas.font()).horizontalAdvance(QStringLiteral("---50 min---"));
    canevas.setFont(police);
    return l;
}

QString HeurePlanning(int32_t minutes) { return QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(minutes)); }

// The row on its page (from 1) and the planning's blocks.
uint32_t RangSurPage(const TLignePlanningParents& l, uint32_t parPage)
{
    // Rows count from 1, hence the shift before and after the modulo. With 40 rows a page, row 40
    // gives 40 and row 41 gives 1.
    return (l.NumeroLigne - 1) % std::max<uint32_t>(parPage, 1) + 1;
}

// The session's end in minutes, rounded up to the full hour. A start at 1030 (17h10) and 125
// minutes end at 1155, and (1155 + 59) / 60 * 60 = 1200, so 20h00. An end already on the hour
// stays, and a negative duration counts as none.
int32_t FinSessionArrondie()
{
    const uint32_t session = SessionRencontreCourante();
    return (DebutDeSession(session) + std::max(DureeSession(session), 0) + 59) / 60 * 60;
}

std::vector<uint32_t> EnfantsPlanning(uint32_t responsable)
{
    std::vector<uint32_t> enfants;
    ParcourirEnfantsDeResponsableDansSession(responsable, SessionRencontreCourante(), [&] {
        const uint32_t eleve = AccesResponsablesEleve::Courant()->Eleve; // a packed field, copied
        enfants.push_back(eleve);
        return false;
    });
    // Sorted first because std::unique removes neighbouring duplicates only. The children end up
    // in the order of their record numbers, each once.
    std::sort(enfants.begin(), enfants.end());
    enfants.erase(std::unique(enfants.begin(), enfants.end()), enfants.end());
    return enfants;
}

// A line cut with "." to the width; a cut line holding " (" closes it with ")".
QString CouperLignePlanning(QPainter& canevas, const QString& texte, int32_t largeur)
{
    QString t = texte;
    const QRect r(0, 0, largeur, 1);
    if (!TQRVCLBande::TronquerTexte(t, canevas, r, QStringLiteral("."), largeur))
        return t;
    // The last character, the cut mark, is replaced and not followed by the bracket, so the text
    // grows by no character: "Name (Mathem." becomes "Name (Mathem)". The search is made in the
    // uncut text.
    if (texte.contains(QStringLiteral(" (")) && !t.isEmpty())
        t[t.size() - 1] = QLatin1Char(')');
    return t;
}

// Draws one part of a meeting. The fill shows the child's wish when wishes are printed, else one
// plain colour for all meetings. `derniere` tells that the meeting ends in this part, so that a
// meeting cut over two hours gets the teacher's corner once.
void BoiteRencontrePlanning(TQRVCLBande& bande, QPainter& canevas, const QRect& boite, const TRencontre& r,
                            const TOptionsDessinPlannings& o, bool derniere, double parMinute)
{
    const TColor fond = o.Lignes.Desiderata ? CouleurVoeuPlanning(r.VoeuEleve, o.Gris)
                        : o.Gris            ? clBtnFace
                                            : CouleurHexa(0xFFFFAF);
    bande.PeindreFond(canevas, boite, fond, false);
    if (derniere && o.Lignes.Desiderata && r.VoeuProfesseur != r.VoeuEleve) {
        // The corner's sides are 3 minutes long on the scale, or the whole meeting if shorter. At
        // 8 pixels a minute, a 10-minute meeting has a corner of 24 pixels and a 2-minute one of
        // 16, which keeps it inside the box.
        const auto cote = static_cast<int32_t>(std::lround(std::min(r.Duree, 3) * parMinute));
        const int32_t droite = boite.left() + boite.width(), bas = boite.top() + boite.height();
        const QPolygon coin({QPoint(droite, bas), QPoint(droite - cote, bas), QPoint(droite, bas - cote)});
        canevas.setPen(Qt::NoPen);
        canevas.setBrush(QCouleur(CouleurVoeuPlanning(r.VoeuProfesseur, o.Gris)));
        canevas.drawPolygon(coin);
    }
    // After the fill and the corner, which would otherwise cover the frame.
    TQRVCLBande::TracerBordures(canevas, boite, B::Toutes, clBlack);
}

// Writes the lines centred in the box, shrinking the font until they fit. The canvas is left with
// the shrunken font, so the caller must set its own size again before the next box.
void TextesRencontrePlanning(QPainter& canevas, const QRect& boite, std::vector<QString> lignes)
{
    if (lignes.empty() || boite.height() <= 0)
        return;
    const int32_t largeur = std::max(boite.width() - 4, 1);
    int32_t taille = canevas.font().pointSize();
    const auto largeurMax = [&] {
        const QFontMetrics m(canevas.font());
        int32_t l = 0;
        for (const QString& t : lignes)
            l = std::max(l, static_cast<int32_t>(m.horizontalAdvance(t)));
        return l;
    };
    // Width first, down to 5 points at the lowest; a line still too wide then is cut by
    // CouperLignePlanning. Height may take one point more, down to 4. Both lambdas read the
    // canvas's font at each call, which is how they see the new size.
    while (taille > 5 && largeurMax() > largeur)
        PolicePlanning(canevas, --taille, false);
    const auto hauteur = [&] { return QFontMetrics(canevas.font()).height() * static_cast<int32_t>(lignes.size()); };
    while (taille > 4 && hauteur() > boite.height())
        PolicePlanning(canevas, --taille, false);
    const int32_t h = QFontMetrics(canevas.font()).height();
    // If the lines are still too high at the smallest size, the difference is negative and they
    // stand out equally above and below the box.
    int32_t y = boite.top() + (boite.height() - hauteur()) / 2;
    canevas.setPen(Qt::black);
    for (const QString& t : lignes) {
        TQRVCLBande::EcrireTexte(canevas, QRect(boite.left() + 2, y, largeur, h), CouperLignePlanning(canevas, t, largeur),
                                 F::Centre | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
        y += h;
    }
}

void DessinerBlocGrille(TQRVCLBande& bande, QPainter& canevas, const QRect& rangee, const TLignePlanningParents& l,
                        const TOptionsDessinPlannings& o)
{
    const TOptionsPlanningsParents& ol = o.Lignes;
    const uint32_t parPage = std::max<uint32_t>(ol.LignesParPage, 1);
    const uint32_t d = ol.LignesLegende();
    const uint32_t rang = RangSurPage(l, parPage);
    const bool deux = DeuxBlocsParPage(ol, NombreBlocsGrille(ol));
    const uint32_t fin = parPage > d ? parPage - d : parPage;
    // Two blocks share the page, each with half of what the legend and 4 more rows leave. With 60
    // rows and a legend of 4, that is (60 - 4 - 4) / 2 = 26: a block starting at row 5 ends at 30
    // and one starting at 31 ends at 56. A lone block runs down to the legend.
    const uint32_t dernier = deux ? std::min(fin, (parPage > d + 4 ? (parPage - d - 4) / 2 : 1) + rang - 1) : fin;
    const auto rangs = static_cast<int32_t>(dernier >= rang ? dernier - rang + 1 : 1);
    // The block's real area: `rangee` is only its first row, so the drawing goes on over the rows
    // below.
    const QRect rect(rangee.left(), rangee.top(), rangee.width(), rangee.height() * rangs);

    const int32_t lw = LargeurMargePlanning(canevas);
    const TDispositionBlocPlanning b = DispositionBlocPlanning(o, rect, lw, l.NumeroBloc);
    const int32_t f = canevas.font().pointSize();
    const int32_t heures = (b.Fin - b.Debut + 59) / 60;
    const int32_t hauteurHeure = static_cast<int32_t>(std::lround(60 * b.PixelsParMinute));

    // The hours over their columns.
    PolicePlanning(canevas, f, true);
    for (int32_t k = 0; k < heures; ++k)
        TQRVCLBande::EcrireTexte(canevas, QRect(b.Gauche + k * b.LargeurColonne, rect.top(), b.LargeurColonne, b.Haut - rect.top()),
                                 HeurePlanning(b.Debut + 60 * k), F::Centre | F::Bas | F::LigneSeule | F::SansPrefixe,
                                 false, QStringLiteral("."));
    // The quarter boxes, and the scale against the grid in both margins.
    PolicePlanning(canevas, 6, false);
    canevas.setPen(Qt::black);
    for (int32_t k = 0; k < heures; ++k)
        for (int32_t q = 0; q < 4; ++q)
            TQRVCLBande::TracerBordures(canevas, b.Boite(k, 15 * q, 15 * q + 15), B::Toutes, clBlack);
    const int32_t gaucheGrille = b.Gauche, droiteGrille = b.Gauche + heures * b.LargeurColonne;
    // From 0 to 60 inclusive, so both ends of the hour have a tick. The tests go from the longest
    // step to the shortest because 60 also divides by 15 and 5. With a margin of 80, a minute has
    // 8 pixels, five minutes 20 and the hour 40; the quarter has 20 on the left, where its label
    // stands, and 40 on the right.
    for (int32_t minute = 0; minute <= 60; ++minute) {
        const int32_t y = b.Haut + static_cast<int32_t>(std::lround(minute * b.PixelsParMinute));
        int32_t gauche = lw / 10, droite = lw / 10;
        if (minute % 60 == 0)
            gauche = droite = lw / 2;
        else if (minute % 15 == 0) {
            gauche = lw / 4;
            droite = lw / 2;
        } else if (minute % 5 == 0)
            gauche = droite = lw / 4;
        canevas.drawLine(gaucheGrille - gauche, y, gaucheGrille, y);
        canevas.drawLine(droiteGrille, y, droiteGrille + droite, y);
    }
    static constexpr const char* Quarts[3] = {"FicImpGrilleRencontreProfesseur15min", "FicImpGrilleRencontreProfesseur30min",
                                              "FicImpGrilleRencontreProfesseur45min"};
    for (int32_t q = 1; q <= 3; ++q) {
        const int32_t y = b.Haut + static_cast<int32_t>(std::lround(15 * q * b.PixelsParMinute));
        // A strip a quarter of the hour's height, begun an eighth above the tick, so that the
        // label is centred on it. It stops 2 pixels short of the left tick.
        TQRVCLBande::EcrireTexte(canevas, QRect(rect.left(), y - hauteurHeure / 8, gaucheGrille - rect.left() - lw / 4 - 2, hauteurHeure / 4),
                                 TexteTraduit(Quarts[q - 1]), F::Droite | F::CentreVertical | F::LigneSeule | F::SansPrefixe,
                                 false, QStringLiteral("."));
    }

    // The meetings, each part of it in the hour column it covers, so that none straddling two blocks or two hours
    // is lost.
    PolicePlanning(canevas, f, false);
    const bool plusieurs = ResponsablePlusieursEnfantsDansSession(l.Responsable, SessionRencontreCourante());
    // With a block starting at 1020, a meeting at 1070 for 20 minutes gives two parts: minutes 50
    // to 60 in the first column and 0 to 10 in the second. The second ends the meeting and may
    // carry the corner. A meeting outside the block, or with no duration, gives no part at all.
    for (uint32_t n : RencontresPlaceesResponsable(l.Responsable)) {
        const TRencontre r = LireRencontre(n);
        const int32_t debut = r.Place, finR = r.Place + std::max(r.Duree, 0);
        QRect plusGrande;
        for (int32_t k = 0; k < heures; ++k) {
            const int32_t h0 = b.Debut + 60 * k;
            const int32_t a = std::max(debut, h0), z = std::min(finR, std::min(h0 + 60, b.Fin));
            if (a >= z)
                continue;
            const QRect boite = b.Boite(k, a - h0, z - h0);
            BoiteRencontrePlanning(bande, canevas, boite, r, o, z == finR, b.PixelsParMinute);
            // The strict comparison keeps the first part when two are equally high. The text goes
            // once, into this part alone, after all the parts are painted.
            if (boite.height() > plusGrande.height())
                plusGrande = boite;
        }
        if (!plusGrande.isEmpty()) {
            // The previous meeting may have left a smaller font, and the teacher's name is
            // measured with it in TextesBoitePlanning.
            PolicePlanning(canevas, f, false);
            TextesRencontrePlanning(canevas, plusGrande, TextesBoitePlanning(canevas, n, plusieurs, o, b.LargeurColonne));
        }
    }
    PolicePlanning(canevas, f, false);
}

void DessinerLegendePlanning(TQRVCLBande& bande, QPainter& canevas, const QRect& rangee, const TOptionsDessinPlannings& o)
{
    const int32_t s = rangee.height();
    const int32_t f = canevas.font().pointSize();
    const int32_t lw = LargeurMargePlanning(canevas);
    // Below 6 points the legend starts one row higher. It takes three rows in all: the title, the
    // parents' wishes, the teachers' wishes.
    QRect r(rangee.left() + lw, rangee.top() - (f < 6 ? s : 0), 0, s);
    // The width of one line of two entries, each getting half of it: a third of the room below 10
    // points, half of it from 10 on.
    const int32_t largeur = (rangee.width() - lw) / (f < 10 ? 3 : 2);
    r.setWidth(largeur);
    PolicePlanning(canevas, f, true);
    TQRVCLBande::EcrireTexte(canevas, r, TexteTraduit("FicImpGrilleRencontreProfesseurLegende"),
                             F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, true, QStringLiteral("."));
    PolicePlanning(canevas, f, false);
    struct Element {
        uint8_t niveau;
        const char* cle;
    };
    static constexpr Element Parents[2] = {{1, "FicImpGrilleRencontreProfesseurSouhaiteeParLeParent"},
                                           {2, "FicImpGrilleRencontreProfesseurIndispensablePourLeParent"}};
    static constexpr Element Professeurs[2] = {{1, "FicImpGrilleRencontreProfesseurSouhaiteeParLeProfesseur"},
                                               {2, "FicImpGrilleRencontreProfesseurIndispensablePourLeProfesseur"}};
    for (int32_t rangee2 = 0; rangee2 < 2; ++rangee2) {
        const int32_t y = r.top() + s * (rangee2 + 1);
        const int32_t x0 = r.left() + (rangee2 == 1 ? s : 0);
        for (int32_t i = 0; i < 2; ++i) {
            const Element& e = (rangee2 == 0 ? Parents : Professeurs)[i];
            const int32_t x = x0 + i * largeur / 2;
            const QRect echantillon(x, y + 1, s, std::max(s - 2, 1));
            if (rangee2 == 0)
                bande.PeindreFond(canevas, echantillon, CouleurVoeuPlanning(e.niveau, o.Gris), false);
            else {
                // The teacher's sample is white with its lower right half coloured, to recall the
                // corner that BoiteRencontrePlanning puts in a meeting's box.
                bande.PeindreFond(canevas, echantillon, clWhite, false);
                const int32_t droite = echantillon.left() + echantillon.width(), bas = echantillon.top() + echantillon.height();
                canevas.setPen(Qt::NoPen);
                canevas.setBrush(QCouleur(CouleurVoeuPlanning(e.niveau, o.Gris)));
                canevas.drawPolygon(QPolygon({QPoint(droite, bas), QPoint(echantillon.left(), bas), QPoint(droite, echantillon.top())}));
            }
            TQRVCLBande::TracerBordures(canevas, echantillon, B::Toutes, clBlack);
            // The triangle was drawn without a pen, and text written with no pen would not show.
            canevas.setPen(Qt::black);
            // The label starts a row height and a third after the sample's left edge. With rows of
            // 18 and entries of 150 pixels, it starts at 24 and has 126 left.
            TQRVCLBande::EcrireTexte(canevas, QRect(x + s + s / 3, y, largeur / 2 - s - s / 3, s), TexteTraduit(e.cle),
                                     F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, true, QStringLiteral("."));
        }
    }
}

// Grey dots from `x1` to `x2` on the row's base line.
void PointillesPlanning(QPainter& canevas, int32_t x1, int32_t x2, const QRect& ligne)
{
    if (x2 <= x1)
        return;
    const QPen stylo = canevas.pen();
    canevas.setPen(QColor(128, 128, 128));
    // At least 2 pixels, as a step of 0 would never end the loop.
    const int32_t pas = std::max(QFontMetrics(canevas.font()).horizontalAdvance(QLatin1Char('.')), 2);
    const int32_t y = ligne.top() + ligne.height() * 3 / 4;
    for (int32_t x = x1 + pas / 2; x < x2; x += pas)
        canevas.drawPoint(x, y);
    canevas.setPen(stylo);
}

// The room column is as wide as the widest of the names walked through, plus the dots, the label
// and some spare room. It does not depend on the meetings listed, so the teachers' column starts
// at the same place on all the pages.
int32_t LargeurSallesPlanning(QPainter& canevas)
{
    const QFontMetrics m(canevas.font());
    int32_t large = 0;
    ParcourirSalles(1, [&] {
        large = std::max(large, static_cast<int32_t>(m.horizontalAdvance(QString::fromStdString(NomSalleCourante()))));
        return false;
    });
    return m.horizontalAdvance(QStringLiteral("....") + TexteTraduit("WinConstSalle") + QStringLiteral("XX")) + large;
}

void DessinerPageListe(TQRVCLBande&, QPainter& canevas, const QRect& rangee, const TLignePlanningParents& l,
                       const TOptionsDessinPlannings& o)
{
    const TOptionsPlanningsParents& ol = o.Lignes;
    const uint32_t parPage = std::max<uint32_t>(ol.LignesParPage, 1);
    const int32_t s = rangee.height();
    const std::vector<uint32_t> rencontres = RencontresPlaceesDuResponsable(l.Responsable);
    // The first meeting of this page follows from the header's height and the block number, since
    // nothing is remembered from the page before.
    size_t premiere = PremiereRencontreCorpsListe(ol, static_cast<uint32_t>(l.HauteurEntete), static_cast<uint32_t>(l.NumeroBloc));
    // The rows left on the page, this one included: with 40 rows and a start at row 11, there are
    // 30.
    const uint32_t rangs = parPage - RangSurPage(l, parPage) + 1;
    const bool plusieurs = ResponsablePlusieursEnfantsDansSession(l.Responsable, SessionRencontreCourante());
    const int32_t f = canevas.font().pointSize();
    const uint32_t session = SessionRencontreCourante();

    PolicePlanning(canevas, f, true);
    // Measured in bold because the hours are written in bold; the font then goes back to normal
    // for the rooms, which are not.
    const int32_t largeurHeures = QFontMetrics(canevas.font()).horizontalAdvance(QStringLiteral("99h99 - 99h99  "));
    PolicePlanning(canevas, f, false);
    const int32_t largeurSalle = LargeurSallesPlanning(canevas);
    const int32_t gauche = rangee.left(), droite = rangee.left() + rangee.width();
    const int32_t xSalle = gauche + largeurHeures, xProf = xSalle + largeurSalle;
    const int32_t reste = std::max(droite - xProf, 0);
    // With several children the last third of the remaining width goes to the child's name: 300
    // pixels give 200 to the teacher and subject and 100 to the child.
    const int32_t finProf = plusieurs ? xProf + reste * 2 / 3 : droite;

    for (uint32_t j = 0; j < rangs && premiere < rencontres.size(); ++j, ++premiere) {
        const TRencontre r = LireRencontre(rencontres[premiere]);
        const QRect ligne(gauche, rangee.top() + static_cast<int32_t>(j) * s, rangee.width(), s);
        PolicePlanning(canevas, f, true);
        TQRVCLBande::EcrireTexte(canevas, QRect(gauche, ligne.top(), largeurHeures, s),
                                 HeurePlanning(r.Place) + QStringLiteral(" - ") + HeurePlanning(r.Place + r.Duree) +
                                     QStringLiteral("  "),
                                 F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
        PolicePlanning(canevas, f, false);
        // Where the dots begin. Without a room they cross the whole room column; with one they
        // start after its text.
        int32_t x = xSalle;
        if (const std::string salle = NomSalleDuProfesseurDansSession(r.PointeurProfesseur, session); !salle.empty()) {
            QString t = QStringLiteral("....") + TexteTraduit("WinConstSalle") + ' ' + QString::fromStdString(salle);
            // Cut before writing and not while writing, so that the width added to `x` is that of
            // the text really drawn.
            TQRVCLBande::TronquerTexte(t, canevas, QRect(xSalle, 0, largeurSalle, 1), QStringLiteral("."), largeurSalle);
            canevas.setPen(Qt::black);
            TQRVCLBande::EcrireTexte(canevas, QRect(xSalle, ligne.top(), largeurSalle, s), t,
                                     F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
            x += QFontMetrics(canevas.font()).horizontalAdvance(t);
        }
        PointillesPlanning(canevas, x, xProf, ligne);
        // Only the two name options matter to NomProfesseurFiche, so the temporary options carry
        // those and leave the rest at their defaults. The normal weight set above is the one it
        // measures with.
        const QString prof = NomProfesseurFiche(canevas, r.PointeurProfesseur,
                                                [&] {
                                                    TOptionsDessinFiches fo;
                                                    fo.PrenomProf = o.PrenomProf;
                                                    fo.InitialePrenomProf = o.InitialePrenomProf;
                                                    return fo;
                                                }(),
                                                finProf - xProf);
        const QString matiere = QString::fromStdString(LibelleMatiere(r.PointeurMatiere));
        QString t = matiere.isEmpty() ? prof : prof + QStringLiteral("  (") + matiere + ')';
        const QString complet = t;
        const bool coupe = TQRVCLBande::TronquerTexte(t, canevas, QRect(xProf, 0, finProf - xProf, 1), QStringLiteral("."),
                                                      finProf - xProf);
        // Same closing as in CouperLignePlanning: the cut mark gives way to the bracket. The uncut
        // copy is searched because the cut may have removed the opening one.
        if (coupe && complet.contains(QLatin1Char('(')) && !t.isEmpty())
            t[t.size() - 1] = QLatin1Char(')');
        canevas.setPen(Qt::black);
        TQRVCLBande::EcrireTexte(canevas, QRect(xProf, ligne.top(), finProf - xProf, s), t,
                                 F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
        if (plusieurs) {
            PointillesPlanning(canevas, xProf + QFontMetrics(canevas.font()).horizontalAdvance(t) + 2, finProf, ligne);
            canevas.setPen(Qt::black);
            TQRVCLBande::EcrireTexte(canevas, QRect(finProf, ligne.top(), droite - finProf, s),
                                     QString::fromStdString(NomFamilleEleve(r.PointeurEleve) + " " +
                                                            PremierPrenomEleve(r.PointeurEleve)),
                                     F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, true, QStringLiteral("."));
        }
    }
    PolicePlanning(canevas, f, false);
}

} // namespace

// Levels above 3 take the last entry, so an odd value cannot read past the tables. The meeting
// boxes, the teacher's corner and the legend's samples all take their colours here, which keeps
// them in step.
TColor CouleurVoeuPlanning(uint8_t niveau, bool gris)
{
    static constexpr TColor couleurs[4] = {clWhite, CouleurHexa(0xF7B95D), CouleurHexa(0x7EECAA), CouleurHexa(0xF95959)};
    static constexpr TColor grises[4] = {clWhite, clBtnFace, CouleurHexa(0x808080), clBlack};
    const size_t n = std::min<size_t>(niveau, 3);
    return gris ? grises[n] : couleurs[n];
}

QRect TDispositionBlocPlanning::Boite(int32_t colonne, int32_t debut, int32_t fin) const
{
    const auto y = [&](int32_t m) { return Haut + static_cast<int32_t>(std::lround(m * PixelsParMinute)); };
    return QRect(Gauche + colonne * LargeurColonne, y(debut), LargeurColonne, y(fin) - y(debut));
}

TDispositionBlocPlanning DispositionBlocPlanning(const TOptionsDessinPlannings& o, const QRect& rect, int32_t lw,
                                                 int32_t bloc)
{
    TDispositionBlocPlanning d;
    const uint32_t session = SessionRencontreCourante();
    const int32_t h0 = DebutDeSession(session) / 60 * 60;
    const int32_t heures = std::max(o.Lignes.HeuresParPage, 1);
    const int32_t finSession = FinSessionArrondie();
    // Blocks count from 1 and follow each other by whole hours. A session starting at 1030 has its
    // first column at 1020; with 3 hours a page, block 2 starts at 1200.
    d.Debut = h0 + 60 * heures * (std::max(bloc, 1) - 1);
    // Stops at the session's rounded end but never covers less than an hour. For an end at 1320,
    // the block from 1200 runs to 1320 and has two hours, not three.
    d.Fin = std::min(d.Debut + 60 * heures, std::max(finSession, d.Debut + 60));
    // The hours of the whole session, not of this block, so a shorter last block keeps the column
    // width of the others.
    const int32_t couvertes = std::max((finSession - h0) / 60, 1);
    if (o.OccuperEspace)
        d.Colonnes = couvertes < heures ? couvertes : heures;
    else
        d.Colonnes = std::max(heures, o.Lignes.Portrait ? 4 : 6);
    d.LargeurColonne = std::max((rect.width() - 2 * lw) / d.Colonnes, 1);
    d.Gauche = rect.left() + lw;
    // A sixtieth of the height is the unit: two above the grid for the hours, one below. A height
    // of 630 gives a unit of 10, a grid starting 20 down and 600 / 60 = 10 pixels a minute. A
    // minute never gets less than one pixel, even if the grid then outgrows `rect`.
    const int32_t unite = rect.height() / 60;
    const int32_t utile = rect.height() - 3 * unite;
    d.Haut = rect.top() + 2 * unite;
    d.PixelsParMinute = std::max(utile, 60) / 60.0;
    return d;
}

// Up to three lines: teacher, subject, room. With several children the second line is needed for
// the child's name, so the subject moves behind the teacher's in brackets.
std::vector<QString> TextesBoitePlanning(QPainter& canevas, uint32_t rencontre, bool plusieurs,
                                         const TOptionsDessinPlannings& o, int32_t largeur)
{
    const TRencontre r = LireRencontre(rencontre);
    TOptionsDessinFiches fo;
    fo.PrenomProf = o.PrenomProf;
    fo.InitialePrenomProf = o.InitialePrenomProf;
    const QString matiere = QString::fromStdString(LibelleMatiere(r.PointeurMatiere));
    QString prof = NomProfesseurFiche(canevas, r.PointeurProfesseur, fo, largeur);
    if (plusieurs && !matiere.isEmpty())
        prof += QStringLiteral(" (") + matiere + ')';
    const QString deuxieme =
        plusieurs ? QString::fromStdString(NomFamilleEleve(r.PointeurEleve) + " " + PremierPrenomEleve(r.PointeurEleve))
                  : matiere;
    const QString salle =
        QString::fromStdString(NomSalleDuProfesseurDansSession(r.PointeurProfesseur, r.PointeurSessionRencontre));
    std::vector<QString> lignes;
    for (const QString& t : {prof, deuxieme, salle})
        if (!t.trimmed().isEmpty())
            lignes.push_back(t);
    return lignes;
}

void DessinerLignePlanningParents(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                  const TLignePlanningParents& l, const TOptionsDessinPlannings& o)
{
    const QFont police = canevas.font();
    const TOptionsPlanningsParents& ol = o.Lignes;
    switch (l.Genre) {
    case GenreLignePlanning::Entete: {
        const bool deux = ol.EnGrille && DeuxBlocsParPage(ol, NombreBlocsGrille(ol));
        TEnteteLettreFamille e;
        e.Planning = true;
        e.Texte = l.Texte;
        e.Responsable = l.Responsable;
        e.Enfants = EnfantsPlanning(l.Responsable);
        e.PageFiche = l.PageFamille;
        e.NombrePagesFiche = l.NombrePagesFamille;
        e.AvecIndicateur = l.NombrePagesPlanning > 1;
        // The full header is for the first block, and for each block of a grid that has its page
        // to itself. Later pages of a list, or of a grid with two blocks a page, get the short
        // one, which is one row high.
        e.EnteteComplet = l.NumeroBloc == 1 || (ol.EnGrille && !deux);
        e.HauteurEntete = e.EnteteComplet ? l.HauteurEntete : 1;
        e.Copie = l.EstCopie;
        e.EnvoiEmail = o.EnvoiEmail;
        e.EnveloppeFenetre = ol.EnveloppeFenetre();
        e.AdresseDesParents = ol.AdresseDesParents;
        e.DateDeRetour = false;
        e.TexteIntroduction = ol.TexteIntroduction;
        e.Introduction = o.Introduction;
        e.Aujourdhui = o.Aujourdhui;
        EnteteLettreFamille(bande, canevas, rect, e);
        break;
    }
    case GenreLignePlanning::Corps:
        if (ol.EnGrille)
            DessinerBlocGrille(bande, canevas, rect, l, o);
        else
            DessinerPageListe(bande, canevas, rect, l, o);
        break;
    case GenreLignePlanning::Legende:
        DessinerLegendePlanning(bande, canevas, rect, o);
        break;
    default:
        break;
    }
    canevas.setFont(police);
}
