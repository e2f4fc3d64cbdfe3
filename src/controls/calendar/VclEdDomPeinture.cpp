// Painting of the period selector's parts.
#include "controls/calendar/VclEdDom.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/time/Temps.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

namespace {

using Mode = TypeModeEditionCustomDomaine;

// A colour of the system turned into its RGB value, so that it can be lightened or darkened.
TColor Rvb(TColor c)
{
    // A system colour is an index into the palette rather than a shade, so it is resolved to red,
    // green and blue first. Eclaircir and Assombrir below are given this plain RGB value.
    const QColor q = QCouleur(c);
    return CouleurRGB(static_cast<uint8_t>(q.red()), static_cast<uint8_t>(q.green()), static_cast<uint8_t>(q.blue()));
}

TColor Eclairci(bool gris, TColor c)
{
    return Eclaircir(gris, Rvb(c));
}

TColor Assombri(bool gris, TColor c)
{
    return Assombrir(gris, Rvb(c));
}

// The rectangle of the class library from its four edges (right and bottom excluded).
QRect Rect(int32_t g, int32_t h, int32_t d, int32_t b)
{
    // QRect wants a width and a height where callers think in edges. Edges 21 and 31 give a width
    // of 10, covering pixels 21 to 30, so neighbouring cells can share an edge value without
    // overlapping.
    return QRect(g, h, d - g, b - h);
}

// The class library's Rectangle: outline in the pen, inside in the brush.
void Rectangle(QPainter& p, const QRect& r, TColor stylo, TColor brosse)
{
    // A cell or square squeezed to nothing by a narrow window is skipped here, so callers need not
    // test their sizes.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(r, QCouleur(brosse));
    p.setPen(QCouleur(stylo));
    p.setBrush(Qt::NoBrush);
    // With a one pixel pen, drawRect covers one pixel more than the width and height it is given.
    // Taking one off keeps the outline inside r: a 10 by 10 cell is drawn as 9 by 9 and fills
    // pixels 0 to 9.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void Cadre(QPainter& p, const QRect& r, TColor clair, TColor sombre)
{
    // The frame goes one pixel inside r, so it does not cover the outline that Rectangle has just
    // drawn on the edge.
    QRect interieur = r.adjusted(1, 1, -1, -1);
    DessinerCadre3D(p, interieur, QCouleur(clair), QCouleur(sombre), 1);
}

QString QPeinture(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The cases are tried in order: the owner's handler wins over the period table, which wins over
// the holiday colour. When none applies the caller gets its own precedente back, so Paint must
// feed each result into the call for the next week, from the first week on.
TColor TCustomDomaine::CouleurPeriode(int32_t semaine, TColor precedente) const
{
    if (SurAccederCouleurPeriode)
        return SurAccederCouleurPeriode(const_cast<TCustomDomaine*>(this), semaine);
    // The table is used as a ring of ten colours shifted by one: period index 0 takes entry 1,
    // index 8 takes entry 9, and index 9 wraps round to entry 0.
    if (FModeEdition == Mode::mePeriode)
        return CouleursPeriodes[(IndicePeriode(semaine) + 1) % 10];
    if (FModeEdition == Mode::meFrequence && FSemainesFeriees.Contient(semaine))
        return clRed;
    return precedente;
}

// Draws one cell per week, from left to right. Each cell is filled first, then hatched and framed,
// and gets at most one mark on top: the holiday letter, else the number, else a letter of the
// text. The order of the steps matters, since each one paints over the last.
void TCustomPanelDomaine::Paint(QPainter& p)
{
    SetColor(FDomaine->CouleurFond());
    TVokPanel::Paint(p);
    const TCustomDomaine& d = *FDomaine;
    const Mode mode = d.ModeEdition();
    const bool periodes = mode == Mode::mePeriode || mode == Mode::meFrequence;
    const bool actif = d.isEnabled();
    const bool parametrables = d.AvecCouleursParametrables();
    const int32_t cw = FLargeurCellule;
    // Before the grid has a size the cell width can be zero; the background is already painted by
    // then and there is nothing to divide among the weeks.
    if (cw <= 0)
        return;
    p.setFont(d.FontNombres());
    const QColor couleurPolice = QCouleur(clBlack);
    // Starting value for the colour chain of CouleurPeriode; it is what week 1 gets in modes where
    // no rule gives a colour.
    TColor couleur = clGreen;
    for (int32_t i = 1; i <= d.NombreSemaines(); ++i) {
        // Cells start one pixel from the left edge. With cw at 10, week 3 runs from 21 to 31
        // excluded, and week 4 starts at 31.
        const QRect r = Rect(1 + (i - 1) * cw, 0, 1 + i * cw, height());
        couleur = d.CouleurPeriode(i, couleur);
        // Greying is an option of the selector. With it on, a week is greyed when it is not
        // active, when the whole selector is disabled, or when months rather than weeks are being
        // chosen.
        const bool gris = d.GriserSiInerte() && (!d.SemainesActives().Contient(i) || !actif || mode == Mode::meMois);
        // In month mode the chosen weeks are not shown as chosen, whatever the set holds; the
        // month band shows the choice instead.
        const bool choisie = d.Semaines().Contient(i) && mode != Mode::meMois;
        const TColor clair = Eclairci(gris, clBtnHighlight), sombre = Eclairci(gris, clBlack);
        const TColor stylo = sombre;
        TColor brosse;
        // With settable colours the fill comes from the period colour or from the two cell
        // handlers, with the selector's own colours as fallback. A chosen week is the darkened one
        // in the period modes. This branch works the same on a disabled selector, as it never
        // tests actif except through gris.
        if (parametrables) {
            if (choisie)
                brosse = periodes ? Assombri(gris, couleur)
                                  : Assombri(gris, d.SurCouleurCelluleActive
                                                       ? d.SurCouleurCelluleActive(const_cast<TCustomPanelDomaine*>(this), i)
                                                       : d.CouleurSelection());
            else
                brosse = periodes ? couleur
                                  : (d.SurCouleurCelluleInerte
                                         ? d.SurCouleurCelluleInerte(const_cast<TCustomPanelDomaine*>(this), i)
                                         : d.CouleurInerte());
            Rectangle(p, r, stylo, brosse);
            if (choisie && (d.Options() & Ocd_Rect3d))
                Cadre(p, r, clair, sombre);
            // Cells with colours of their own carry no mark.
            continue;
        }
        if (actif) {
            TColor haut = clair, bas = sombre;
            // In the period and frequency modes the fill tells the period, so being chosen does
            // not alter it here. Otherwise a chosen week gets the darkened selection colour, and
            // one not chosen swaps the light and dark sides of its frame, so the two look raised
            // and sunken in opposite ways.
            if (periodes)
                brosse = couleur;
            else if (choisie)
                brosse = Assombri(gris, d.CouleurSelection());
            else {
                brosse = Eclairci(gris, d.CouleurNonSelection());
                std::swap(haut, bas);
            }
            Rectangle(p, r, stylo, brosse);
            // The hatching comes after the fill, which would hide it, and before the frame, which
            // stays whole on top.
            if (d.SemainesHachurees().Contient(i)) {
                p.setPen(QCouleur(stylo));
                HachurerRectangle(p, r, 4, stylo, stylo);
            }
            if (d.SemainesActives().Contient(i) && mode != Mode::meMois && (d.Options() & Ocd_Rect3d))
                Cadre(p, r, haut, bas);
        } else {
            brosse = d.CouleurInerte();
            Rectangle(p, r, stylo, brosse);
        }
        // From here brosse holds the fill really used, whichever branch set it, since the marks
        // pick their text colour from it.
        if (d.SemainesFeriees().Contient(i)) {
            const QFont police = p.font();
            QFont f(police);
            QRect zone = r;
            // Cells over 8 pixels wide take the heavy face and a zone one pixel larger on each
            // side. Narrower ones take a face one point smaller, but never under 1 point, since Qt
            // refuses sizes of zero or less.
            if (cw > 8) {
                f.setFamily(QStringLiteral("Arial Black"));
                zone.adjust(-1, -1, 1, 1);
            } else {
                f.setFamily(QStringLiteral("Arial"));
                f.setPointSizeF(std::max(1.0, police.pointSizeF() - 1));
            }
            f.setBold(true);
            p.setFont(f);
            const TColor texte = mode == Mode::meFrequence ? CouleurSurFond(clWhite, Rvb(brosse))
                                 : mode == Mode::mePeriode ? clWhite
                                                           : CouleurSurFond(clRed, Rvb(brosse));
            p.setPen(QCouleur(texte));
            DessinerTexte(p, zone, QStringLiteral("F"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            // The font was set once before the loop, so it must be put back or the following weeks
            // would draw their numbers in the holiday face.
            p.setFont(police);
        } else if (d.Options() & Ocd_Nombres) {
            // The two adjustments together leave the left and top edges alone and move the right
            // and bottom edges out by one pixel.
            QRect zone = r.adjusted(-1, -1, 1, 1).adjusted(1, 1, 0, 0);
            QString texte;
            if (d.SurAccederValeurCellule) {
                // Text from the owner's handler is drawn as it comes; only the selector's own
                // label below is shortened to fit.
                texte = QPeinture(d.SurAccederValeurCellule(const_cast<TCustomDomaine*>(&d), i));
            } else {
                texte = QPeinture(d.LibelleDeLaSemaine(i));
                // A label is cut to its last character when the option asks for it or when it
                // needs more than the cell with 4 pixels to spare. Week "12" then shows as "2", so
                // the tens have to be read from the position.
                if (!texte.isEmpty() &&
                    (d.Sur1Chiffre() || p.fontMetrics().horizontalAdvance(texte) + 4 > cw))
                    texte = texte.right(1);
            }
            p.setPen(mode == Mode::mePeriode ? QCouleur(CouleurTexteContrastee(Rvb(brosse))) : couleurPolice);
            DessinerTexte(p, zone, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else if (d.Options() & Ocd_Textes) {
            const QString textes = QPeinture(d.TexteDomaine());
            // One character per week: week i takes character i - 1. Weeks past the end of a short
            // text stay blank.
            if (textes.size() >= i) {
                p.setPen(couleurPolice);
                DessinerTexte(p, r.adjusted(-1, -1, 1, 1).adjusted(1, 1, 0, 0), textes.mid(i - 1, 1),
                              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            }
        }
    }
}

// Besides painting, this sets FZoneLibelle, the area of the editable label, from the panel's
// present size. It is therefore only up to date once the label has been painted after a resize.
void TCustomDomaine::PeindreLibelle(QPainter& p)
{
    const QRect client = FPanneauLibelle->rect();
    p.fillRect(client, QCouleur(FPanneauLibelle->Color()));
    p.setFont(FFontLibelle);
    QFont police = FFontLibelle;
    // A selector with no active week looks disabled even when it is enabled, as there is nothing
    // in it to choose.
    const bool terne = !isEnabled() || FSemainesActives.EstVide();
    const TColor couleurTexte = terne ? Eclaircir(true, Rvb(clBtnText)) : Rvb(clBtnText);
    // The left part, as wide as the panel is high plus 4 pixels, is left for the square drawn
    // further down.
    QRect texte(QPoint(client.height() + 4, 0), client.bottomRight());
    FZoneLibelle = texte.adjusted(2, 2, -2, -2);
    if (FLibelleEditable) {
        p.fillRect(FZoneLibelle, Qt::white);
        QRect cadre = texte;
        DessinerCadre3D(p, cadre, QCouleur(clBtnShadow), QCouleur(clBtnHighlight), 2);
    }
    police.setBold(FCourant);
    p.setFont(police);
    p.setPen(QCouleur(couleurTexte));
    const uint16_t alignement = Alignment() == TAlignment::taCenter       ? DT_CENTER
                                : Alignment() == TAlignment::taRightJustify ? DT_RIGHT
                                                                            : DT_LEFT;
    DessinerTexte(p, texte.adjusted(2, 0, 0, 0), QPeinture(FLibelle), alignement | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    // The square, with the number of chosen weeks.
    const int32_t hauteur = std::max(0, client.height() - 2);
    // The square is never narrower than 15 pixels. In a panel 20 high, hauteur is 18 and the
    // square covers x 3 to 20 and y 1 to 18, while the label's rectangle starts at x 24.
    const QRect carre = Rect(3, 1, 3 + std::max(15, hauteur), client.bottom());
    const TColor fond = FCourant ? FCouleurSelection : FCouleurNonSelection;
    if (FEncadreNombreSemaines && FModeEdition != Mode::meMois) {
        Rectangle(p, carre, clBlack, fond);
        Cadre(p, carre, clBtnHighlight, clBtnShadow);
    }
    if (FAfficherTotal && FEditionDomaine) {
        const int32_t n = TMethodesDomaine::NombreDeSemaines(FSemaines);
        // An empty choice leaves the square without a number rather than showing 0.
        if (n != 0) {
            p.setFont(FFontNombres);
            p.setPen(QCouleur(CouleurTexteContrastee(Rvb(fond))));
            DessinerTexte(p, carre, QString::number(n), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            p.setFont(FFontLibelle);
        }
    }
}

void TCustomDomaine::PeindreValeur(QPainter& p)
{
    const QRect client = FPanneauValeur->rect();
    p.fillRect(client, QCouleur(FValeurModifiable ? clWhite : FPanneauValeur->Color()));
    p.setFont(FFontValeur);
    const TColor couleur = FPanneauValeur->isEnabled() ? Rvb(clBtnText) : Eclaircir(true, Rvb(clBtnText));
    p.setPen(QCouleur(couleur));
    // A negative value stands for no valid number and shows as "xxx".
    const QString texte = FValeur < 0 ? QStringLiteral("xxx") : QString::number(FValeur);
    DessinerTexte(p, client.adjusted(2, 1, -2, 0), texte, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
}

void TCustomDomaine::PeindreBandeSemaines(QPainter& p)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(7);
    p.setFont(police);
    p.setPen(Qt::black);
    // The cell width is read from the grid, so that the numbers of this strip stay lined up with
    // the cells under the same week.
    const int32_t cw = FGrille->LargeurCellule();
    if (cw <= 0 || !(FOptions & Ocd_Nombres))
        return;
    for (int32_t i = 1; i <= FNombreSemaines; ++i) {
        const QRect cellule = Rect(1 + (i - 1) * cw, 0, 1 + i * cw, 20).adjusted(-1, -1, 1, 1);
        // The separator stands on the left edge of the cell, so week 1 needs none. With cw at 10,
        // the line before week 3 is at x 20.
        if (i > 1)
            p.drawLine(cellule.left(), cellule.top() + 4, cellule.left(), cellule.bottom());
        QString texte = QPeinture(LibelleDeLaSemaine(i));
        if (!texte.isEmpty() && (FSur1Chiffre || p.fontMetrics().horizontalAdvance(texte) + 4 > cw))
            texte = texte.right(1);
        DessinerTexte(p, cellule.adjusted(1, 1, 0, 0), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void TCustomDomaine::PeindreMarqueur(TPeriodeDomaine* m, QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    const int32_t l = m->width(), h = m->height();
    // A triangle pointing down, scaled to the marker: 10 wide and 6 high gives the corners (0, 0),
    // (10, 0) and the tip (5, 6).
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(l, 0), QPoint(l / 2, h)}));
}

std::string TCustomDomaine::TexteLibellePeriode(const TGraphicPanel* panneau) const
{
    // Labels and markers are two parallel lists: the label at position i names the period that
    // starts at the week of marker i. A panel not in the list, or one past the last marker, gets a
    // single space instead of an out of range access.
    const auto it = std::find(FLibellesPeriodes.begin(), FLibellesPeriodes.end(), panneau);
    const size_t i = static_cast<size_t>(it - FLibellesPeriodes.begin());
    if (it == FLibellesPeriodes.end() || i >= FMarqueurs.size())
        return " ";
    const int32_t semaine = FMarqueurs[i]->Semaine();
    auto* moi = const_cast<TCustomDomaine*>(this);
    // A label no wider than one week's cell is left blank, and the name handler is then not called
    // at all.
    if (!SurAccederNomPeriode || panneau->width() <= FGrille->LargeurCellule())
        return " ";
    std::string texte = SurAccederNomPeriode(moi, semaine);
    // The abbreviation is asked for only when the full name does not fit. An empty answer keeps
    // the full name, even though it is too wide.
    if (QFontMetrics(FFontInfosPeriodes).horizontalAdvance(QPeinture(texte)) >= panneau->width() &&
        SurAccederAbreviationPeriode) {
        std::string abreviation = SurAccederAbreviationPeriode(moi, semaine);
        if (!abreviation.empty())
            texte = std::move(abreviation);
    }
    return texte;
}

void TCustomDomaine::PeindreLibellePeriode(TGraphicPanel* panneau, QPainter& p)
{
    p.setFont(FFontInfosPeriodes);
    p.setPen(Qt::black);
    DessinerTexte(p, panneau->rect(), QPeinture(TexteLibellePeriode(panneau)), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

bool TMoisDomaine::NomsCourts() const
{
    // Index 8 is September, as the names count from 0. Its width plus 8 pixels is held against the
    // room of a 31 day month, 31 thousandths of Echelle(): a scale of 3000 gives 93 pixels, so a
    // name over 85 switches all months to short names together.
    return QFontMetrics(FDomaine->FontInfosMois()).horizontalAdvance(QPeinture(FormatSettings().LongMonthNames[8])) + 8 >
           MulDiv(Echelle(), 31, 1000);
}

void TMoisDomaine::Paint(QPainter& p)
{
    TVokPanel::Paint(p);
    const TCustomDomaine& d = *FDomaine;
    const double premier = std::floor(d.DatePremierJour());
    // Last day shown, counted from the first: 52 weeks end 363 days after premier.
    const double dernier = premier + 7.0 * d.NombreSemaines() - 1;
    const double debut = TMethodesCalendrier::PremierJourDuMois(1, false, premier);
    const TFormatSettings& fs = FormatSettings();
    p.setFont(d.FontInfosMois());
    const bool courts = NomsCourts();
    const bool actif = isEnabled();
    const bool mois = d.ModeEdition() == TypeModeEditionCustomDomaine::meMois;
    const TColor stylo = actif ? clBlack : Eclairci(true, clBlack);
    const QRect interieur = rect();
    const int32_t troisQuarts = interieur.height() * 3 / 4;
    p.setPen(QCouleur(stylo));
    int32_t separateur = XDeLaDate(debut);
    p.drawLine(separateur, interieur.top() + 1, separateur, interieur.top() + troisQuarts);
    double date = debut;
    // rang counts the months shown and not those of the year: if the band starts in September,
    // rang is 1 while m is 9. The chosen months are looked up by rang, the names by m. The limit
    // of 14 also bounds the loop.
    for (int32_t rang = 1; date < dernier && rang <= 14; ++rang) {
        uint16_t a, m, j;
        DecodeDate(date, a, m, j);
        // Adding the length of the month lands on the first of the next one, provided date is
        // itself a first of the month, which the start value and this step keep true.
        const double suivante = date + DaysInAMonth(a, m);
        const int32_t xFin = XDeLaDate(suivante);
        // The cell leaves a gap on both sides of the separators: between lines at 100 and 160 it
        // covers 103 to 157. A month too narrow for that gets an empty rectangle, which the test
        // before the fill catches.
        const QRect cellule = Rect(separateur + 3, interieur.top() + 1 + (mois ? 2 : 0), xFin - 2,
                                   interieur.bottom() + 1);
        const bool choisi = mois && MoisPresent(d.MoisChoisis(), rang);
        const TColor fond = !actif ? d.CouleurInerte() : choisi ? d.CouleurMoisSelection() : d.CouleurFondMois();
        if (cellule.width() > 0 && cellule.height() > 0)
            p.fillRect(cellule, QCouleur(fond));
        if (mois && (d.Options() & Ocd_Rect3d)) {
            const bool gris = d.GriserSiInerte() && !actif;
            const TColor clair = Eclairci(gris, clBtnHighlight), sombre = Eclairci(gris, clBtnShadow);
            QRect cadre = cellule;
            if (choisi)
                DessinerCadre3D(p, cadre, QCouleur(clair), QCouleur(sombre), 1);
            else
                DessinerCadre3D(p, cadre, QCouleur(sombre), QCouleur(clair), 1);
        }
        p.setPen(QCouleur(stylo));
        if (d.InfosMois()) {
            const std::string& nom = courts ? fs.ShortMonthNames[m - 1] : fs.LongMonthNames[m - 1];
            DessinerTexte(p, cellule, QPeinture(nom), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            p.drawLine(xFin, interieur.top() + 1, xFin, interieur.top() + troisQuarts);
        } else {
            p.drawLine(xFin, interieur.top(), xFin, interieur.bottom());
        }
        // The end of this month becomes the start of the next; both variables must move together,
        // or the cells would drift from their dates.
        separateur = xFin;
        date = suivante;
    }
}
