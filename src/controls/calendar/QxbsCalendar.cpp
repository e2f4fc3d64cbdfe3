/*
 * Draws a month grid under a header with a month list and a year box, and turns clicks and header
 * changes into a new date. Once built, the widget changes FDate only in SetDate, which applies the
 * bounds and then has Actualiser bring the header in line and ask for a repaint. Painting also
 * measures the grid: DessinerGrille stores the column width, row height and separator position
 * that JourSous and CelluleDuJour read, so both find nothing before the first paint. The popup
 * variant reuses all of this and lays an outline over the finished picture.
 */
#include "controls/calendar/QxbsCalendar.h"

#include "controls/base/QxArrondi.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// Date 0 stands for "no date" but the year box still needs a value, so it is given 1899 without
// being decoded.
int32_t AnneeDe(double date)
{
    return date == 0 ? 1899 : YearOf(date);
}

// The date moved by whole months, its day lowered to the last of the month when needed.
double DecalerMois(double date, int32_t n)
{
    // The month is wrapped back into 1..12 with a carry into the year: March moved by -5 gives -2,
    // then 10 in the year before. 31 January moved by 1 becomes 28 or 29 February. If the year
    // leaves 1..9999, the date comes back unchanged.
    uint16_t a, m, j;
    DecodeDate(date, a, m, j);
    int mois = m + n;
    int annee = a;
    while (mois > 12) {
        mois -= 12;
        ++annee;
    }
    while (mois < 1) {
        mois += 12;
        --annee;
    }
    if (annee < 1 || annee > 9999)
        return date;
    return EncodeDate(annee, mois, std::min<int>(j, DaysInAMonth(annee, mois)));
}

double DecalerAnnee(double date, int32_t n)
{
    // 29 February 2024 moved by one year becomes 28 February 2025, because the day is capped to
    // the length of the target month. A target year of 1760 or earlier, or above 9999, leaves the
    // date as it was.
    uint16_t a, m, j;
    DecodeDate(date, a, m, j);
    const int annee = a + n;
    if (annee <= 1760 || annee > 9999)
        return date;
    return EncodeDate(annee, m, std::min<int>(j, DaysInAMonth(annee, m)));
}

// The hand-drawn ring around a day: a bubble filled in the highlight colour, or an outline.
void DessinerMarqueCalendrier(QPainter& peintre, int x, int y0, bool plein, const QColor& couleur)
{
    // Each entry is left, top, right, bottom relative to (x, y0), with right and bottom excluded:
    // {18, 1, 24, 3} covers columns 18 to 23 on rows 1 and 2. The shape is in fixed pixels, up to
    // 30 wide and 14 high, and does not scale with the cell.
    static const int communs[][4] = {{18, 1, 24, 3}, {23, 2, 27, 4}, {27, 3, 29, 4}, {27, 4, 30, 5}, {28, 5, 30, 10},
                                     {26, 10, 29, 11}, {22, 11, 27, 13}, {6, 12, 23, 14}, {4, 11, 7, 13},
                                     {2, 10, 4, 12}, {1, 9, 3, 10}, {0, 8, 2, 9}, {1, 7, 3, 8}, {2, 5, 4, 7},
                                     {4, 4, 6, 6}};
    static const int pleins[][4] = {{6, 3, 9, 5}, {9, 2, 11, 3}, {11, 1, 18, 2}};
    static const int contours[][4] = {{6, 3, 8, 5}, {0, 0, 19, 2}};
    QRegion region;
    auto ajouter = [&](const int r[4]) { region += QRect(x + r[0], y0 + r[1], r[2] - r[0], r[3] - r[1]); };
    for (const auto& r : communs)
        ajouter(r);
    if (plein) {
        for (const auto& r : pleins)
            ajouter(r);
    } else {
        for (const auto& r : contours)
            ajouter(r);
    }
    peintre.save();
    if (plein) {
        // The ring and everything inside it, as the flood fill from (5, 8) gives.
        QRegion interieur;
        // Each pixel row is filled from its leftmost to its rightmost ring pixel. On row 5 the
        // ring covers columns 2 to 5 and 28 to 29, so the fill runs from 2 to 29.
        const QRect cadre = region.boundingRect();
        for (int y = cadre.top(); y <= cadre.bottom(); ++y) {
            int gauche = -1, droite = -1;
            for (int xx = cadre.left(); xx <= cadre.right(); ++xx) {
                if (region.contains(QPoint(xx, y))) {
                    if (gauche < 0)
                        gauche = xx;
                    droite = xx;
                }
            }
            if (gauche >= 0)
                interieur += QRect(gauche, y, droite - gauche + 1, 1);
        }
        region = interieur;
    }
    // The clip gives the fill its shape. It must be undone by the restore, or the day number drawn
    // next would be cut to the ring.
    peintre.setClipRegion(region);
    peintre.fillRect(region.boundingRect(), couleur);
    peintre.restore();
}

// A day name as long as its column lets it stand apart from its neighbours: "lun." loses its point,
// then its last letters, down to one.
QString NomJourTenant(QString nom, const QFontMetrics& mesure, int largeurColonne)
{
    // The 4 pixels keep a gap between neighbouring names. A single letter is kept even when it is
    // wider than the column.
    while (nom.size() > 1 && mesure.horizontalAdvance(nom) > largeurColonne - 4)
        nom.chop(1);
    return nom;
}

} // namespace

TQxbsSkinMonthCalendar::TQxbsSkinMonthCalendar(QWidget* parent) : QWidget(parent), TSkinnableBSDelegue(this)
{
    resize(200, 150);
    setAutoFillBackground(false);
    Entete = new TQxPanelArrondi(this);
    Entete->SetParentRayonCourbure(false);
    Entete->SetParentCoinsArrondis(false);
    Entete->SetRayonCourbure(8);
    Entete->SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
    ListeMois = new TQxbsSkinComboBox(Entete);
    ListeMois->setFixedSize(100, 17);
    ListeMois->setMaxVisibleItems(12);
    ChampAnnee = new TQxbsSkinSpinEdit(Entete);
    ChampAnnee->setFixedSize(60, 17);
    ChampAnnee->setRange(1, 9999);
    // Both header signals are ignored while FActualisation is set, so that only the user's
    // changes, not those made by Actualiser, move the date.
    connect(ListeMois, &QComboBox::currentIndexChanged, this, [this] {
        if (!FActualisation)
            MoisChoisi();
    });
    connect(ChampAnnee, &QSpinBox::valueChanged, this, [this] {
        if (!FActualisation)
            AnneeChoisie();
    });
    SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinData(skin); });
    // The time of day is dropped so that the date is a whole day number, like those EncodeDate
    // gives for the grid.
    FDate = std::floor(Now());
    Disposer();
    Actualiser();
}

bool TQxbsSkinMonthCalendar::DateInterdite(double date) const
{
    return DateInterditeParBornes(date, FDateMin, FDateMax, FJoursInterdits);
}

void TQxbsSkinMonthCalendar::SetDate(double date)
{
    // A date of 0 is also below a positive minimum and becomes that minimum. The maximum is
    // applied last, so it wins if the two bounds cross. Forbidden days of the week are not tested
    // here, only when a day is clicked.
    if (FDateMin != 0 && date < FDateMin)
        date = FDateMin;
    if (FDateMax != 0 && date > FDateMax)
        date = FDateMax;
    FDate = date;
    Actualiser();
}

void TQxbsSkinMonthCalendar::SetDateMin(double date)
{
    FDateMin = date;
    // The date moves before the year box gets its new limit. With bounds in order, the box then
    // already shows a permitted year and the limit has no value to correct.
    if (date != 0 && date > FDate)
        SetDate(date);
    ChampAnnee->setMinimum(date != 0 ? AnneeDe(date) : 1);
    // Needed even when the date did not move: a new bound in the same year changes which months
    // are listed.
    Actualiser();
}

void TQxbsSkinMonthCalendar::SetDateMax(double date)
{
    FDateMax = date;
    if (date != 0 && date < FDate)
        SetDate(date);
    ChampAnnee->setMaximum(date != 0 ? AnneeDe(date) : 9999);
    Actualiser();
}

void TQxbsSkinMonthCalendar::SetJoursInterdits(TJoursSemaine jours)
{
    FJoursInterdits = jours;
    update();
}

void TQxbsSkinMonthCalendar::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    ListeMois->SetQxSkinData(skin);
    ChampAnnee->SetQxSkinData(skin);
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QCouleur(jeu.Couleurs[0]));
    setPalette(palette);
    // This one colour serves the header background, the line under the day names, the ordinary day
    // numbers and the ring around today.
    FCouleurLigne = jeu.Couleurs[5];
    Entete->SetColor(FCouleurLigne);
    Disposer();
    update();
}

void TQxbsSkinMonthCalendar::Disposer()
{
    Entete->setGeometry(1, 1, width() - 1, 29);
    // The controls are centred by height, at 29 / 2 - 17 / 2 = 6 from the top of the header. The
    // 68 is the year box's width of 60 plus a margin of 8, matching the margin left of the month
    // list.
    ListeMois->move(8, Entete->height() / 2 - ListeMois->height() / 2);
    ChampAnnee->move(Entete->width() - 68, Entete->height() / 2 - ChampAnnee->height() / 2);
}

bool TQxbsSkinMonthCalendar::RemplirMois()
{
    // A bound limits the months only in its own year. With a minimum of 15 March 2024 and a date
    // in 2024, the list holds 3 to 12 and the last two places of FMois stay 0.
    const int32_t annee = AnneeDe(FDate);
    std::array<int32_t, 12> permis{};
    size_t n = 0;
    for (int32_t m = 1; m <= 12; ++m) {
        const bool apresMin = FDateMin == 0 || annee != AnneeDe(FDateMin) || m >= MonthOf(FDateMin);
        const bool avantMax = FDateMax == 0 || annee != AnneeDe(FDateMax) || m <= MonthOf(FDateMax);
        if (apresMin && avantMax)
            permis[n++] = m;
    }
    // An unchanged list is left alone, and the false result tells Actualiser that the selected
    // month needs no second look.
    if (permis == FMois && ListeMois->count() > 0)
        return false;
    FMois = permis;
    ListeMois->Vider();
    for (size_t i = 0; i < n; ++i)
        ListeMois->addItem(QString::fromStdString(FormatSettings().LongMonthNames[static_cast<size_t>(FMois[i] - 1)]));
    return true;
}

int32_t TQxbsSkinMonthCalendar::IndiceMois(int32_t mois) const
{
    // Gives the position in the list, -1 for a month before the first one listed, and -2 for one
    // after the last or for an empty list. If the list starts in March, March gives 0 and January
    // gives -1.
    for (size_t i = 0; i < FMois.size() && FMois[i] != 0; ++i) {
        if (FMois[i] == mois)
            return static_cast<int32_t>(i);
    }
    return FMois[0] != 0 && mois < FMois[0] ? -1 : -2;
}

void TQxbsSkinMonthCalendar::Actualiser()
{
    bool change = false;
    {
        // Setting the year and refilling the list emit the same signals as a user's choice.
        // Without the flag, their passing values would be taken for choices and would change FDate
        // halfway through.
        FActualisation = true;
        ChampAnnee->setValue(AnneeDe(FDate));
        change = RemplirMois();
        const int32_t indice = IndiceMois(FDate == 0 ? 1 : MonthOf(FDate));
        ListeMois->setCurrentIndex(indice == -1 ? 0 : indice == -2 ? ListeMois->count() - 1 : indice);
        FActualisation = false;
    }
    // If the date's month is not in the new list, the nearest end was selected above and the date
    // now follows it. Otherwise the difference is 0 and nothing happens. The nested Actualiser
    // finds the same list, which ends the recursion.
    if (change)
        MoisChoisi();
    update();
}

void TQxbsSkinMonthCalendar::MoisChoisi()
{
    const int indice = ListeMois->currentIndex();
    if (indice < 0 || indice >= 12 || FMois[static_cast<size_t>(indice)] == 0 || FDate == 0)
        return;
    // The list index is a position in FMois, not a month number. With a list starting in March,
    // index 0 on a May date gives 3 - 5 = -2.
    const int32_t difference = FMois[static_cast<size_t>(indice)] - MonthOf(FDate);
    if (difference == 0)
        return;
    // SetDate may still adjust the day: from 5 May, choosing March with a minimum of 15 March ends
    // on 15 March. OnClick comes afterwards, so its handler reads the final date.
    SetDate(DecalerMois(FDate, difference));
    if (OnClick)
        OnClick(this);
}

void TQxbsSkinMonthCalendar::AnneeChoisie()
{
    const int valeur = ChampAnnee->value();
    // Years below 1761 are left without effect, which also covers partial entries such as 202. The
    // lower limit matches the one in DecalerAnnee, which would return the date unchanged.
    if (valeur < 1761 || valeur > 9999 || FDate == 0 || valeur == YearOf(FDate))
        return;
    SetDate(DecalerAnnee(FDate, valeur - YearOf(FDate)));
    if (OnClick)
        OnClick(this);
}

int32_t TQxbsSkinMonthCalendar::PremierJour() const
{
    if (FDate == 0)
        return 1;
    // Returns the day number that falls in the top left cell, from -5 to 1, where values below 1
    // mean blank cells. k is the column of day 1 counted from 1, with 0 standing for the seventh.
    // With weeks starting on Monday, a month starting on Monday has k = 1 and gives 1; one
    // starting on Sunday has k = 0 and gives -5, putting day 1 in the last column.
    const double premier = EncodeDate(YearOf(FDate), MonthOf(FDate), 1);
    const int k = (DayOfWeek(premier) - FirstDayOfWeek + 7) % 7;
    return k == 0 ? -5 : 2 - k;
}

QRect TQxbsSkinMonthCalendar::CelluleDuJour(int32_t jour) const
{
    const int d = PremierJour();
    // The rank counts cells from the top left. If the first cell is -5, day 1 has rank 6, hence
    // row 1 and column 6. The rectangle is empty until a paint has measured the rows.
    const int rang = jour - d;
    if (rang < 0 || FHauteurLigne <= 0)
        return {};
    const int ligne = rang / 7 + 1, colonne = rang % 7;
    const int bas = FYSeparation + 3 + ligne * FHauteurLigne;
    return {1 + colonne * FLargeurColonne, bas - FHauteurLigne, FLargeurColonne, FHauteurLigne};
}

int32_t TQxbsSkinMonthCalendar::JourSous(const QPoint& point) const
{
    if (!rect().contains(point) || FLargeurColonne <= 0 || FHauteurLigne <= 0 || FDate == 0)
        return 0;
    const int colonne = (point.x() - 1) / FLargeurColonne;
    const int dy = point.y() - (FYSeparation + 3);
    // dy must be tested before it is divided: integer division rounds towards zero, so a point
    // just above the grid would otherwise land in row 1. Column 7 is the strip left over when the
    // width does not divide by 7.
    if (colonne < 0 || colonne > 6 || dy < 0)
        return 0;
    // Row r ends at separator + 3 + r × H: a point just below that line belongs to row r + 1.
    const int ligne = dy / FHauteurLigne + 1;
    if (ligne < 1 || ligne > 6)
        return 0;
    const int jour = PremierJour() + colonne + 7 * (ligne - 1);
    return jour >= 1 && jour <= DaysInAMonth(YearOf(FDate), MonthOf(FDate)) ? jour : 0;
}

void TQxbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton)
        return;
    const int32_t jour = JourSous(evenement->position().toPoint());
    if (jour == 0)
        return;
    const double date = EncodeDate(YearOf(FDate), MonthOf(FDate), jour);
    // The bounds are tested here as well as the days of the week, so SetDate does not replace the
    // clicked day with another one.
    if (DateInterdite(date))
        return;
    SetDate(date);
    if (OnNumberClick)
        OnNumberClick(this);
}

void TQxbsSkinMonthCalendar::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    Disposer();
}

void TQxbsSkinMonthCalendar::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Window));
    {
        // The grid is built in an image and copied in one go. The inner block ends the image's
        // painter before the image is drawn on the widget.
        QPainter hors(&image);
        DessinerGrille(hors);
    }
    QPainter peintre(this);
    peintre.drawImage(0, 0, image);
}

void TQxbsSkinMonthCalendar::DessinerGrille(QPainter& peintre)
{
    const QRect client = rect();
    peintre.fillRect(client, palette().color(QPalette::Window));
    QFont police = font();
    police.setBold(false);
    police.setItalic(false);
    peintre.setFont(police);
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(Qt::black);
    const QFontMetrics mesure(police);
    const QColor ligne = QCouleur(FCouleurLigne);

    // One pixel is kept free on each side: a width of 200 gives (200 - 2) / 7 = 28 per column.
    FLargeurColonne = (client.width() - 2) / 7;
    const int yNoms = Entete->height() + client.top() + 8;
    const auto& noms = FormatSettings().ShortDayNames;
    for (int c = 0; c < 7; ++c) {
        const QString nom = NomJourTenant(QString::fromStdString(noms[static_cast<size_t>((FirstDayOfWeek + c) % 7)]),
                                          mesure, FLargeurColonne);
        const int gauche = client.left() + 1 + c * FLargeurColonne;
        peintre.drawText(gauche + FLargeurColonne / 2 - mesure.horizontalAdvance(nom) / 2, yNoms + mesure.ascent(),
                         nom);
    }
    FYSeparation = yNoms + mesure.height() + 1;
    peintre.setPen(ligne);
    peintre.drawLine(client.left() + 1, FYSeparation, client.right() - 1, FYSeparation);
    // Six rows are always reserved, enough for 31 days after six blank cells. The 4 pixels keep
    // the last row inside: with a height of 150 and the separator at 60, rows are 14 high and the
    // sixth ends at 60 + 3 + 84 = 147.
    FHauteurLigne = (client.bottom() + 1 - FYSeparation - 4) / 6;
    if (FDate == 0 || FHauteurLigne <= 0)
        return;

    const int annee = YearOf(FDate), mois = MonthOf(FDate), choisi = DayOf(FDate);
    const int jours = DaysInAMonth(annee, mois);
    const double aujourdhui = std::floor(Now());
    const int premier = PremierJour();
    for (int r = 1; r <= 6; ++r) {
        const int bas = FYSeparation + 3 + r * FHauteurLigne;
        for (int c = 0; c < 7; ++c) {
            const int d = premier + c + 7 * (r - 1);
            if (d < 1 || d > jours)
                continue;
            const double date = EncodeDate(annee, mois, d);
            const int gauche = client.left() + 1 + c * FLargeurColonne;
            const bool interdit = DateInterdite(date);
            QFont f = police;
            f.setItalic(interdit);
            peintre.setFont(f);
            const QFontMetrics m(f);
            const QString texte = QString::number(d);
            const int x = gauche + FLargeurColonne / 2 - m.horizontalAdvance(texte) / 2;
            const int y = bas - FHauteurLigne / 2 - m.height() / 2;
            // Forbidden comes before chosen, so a chosen day that is forbidden stays grey and gets
            // no bubble. The bubble is painted before the number, which would otherwise be hidden
            // under it.
            if (interdit) {
                peintre.setPen(QCouleur(JeuCouleursParDefaut().Couleurs[3]));
            } else if (d == choisi) {
                DessinerMarqueCalendrier(peintre, gauche, bas - FHauteurLigne + 1, true, QCouleur(clHighlight));
                peintre.setPen(Qt::white);
            } else {
                peintre.setPen(ligne);
            }
            peintre.drawText(x, y + m.ascent(), texte);
            // Both values are whole day numbers, so exact equality works. Today's ring is
            // independent of the tests above and can come on top of a chosen or forbidden day.
            if (date == aujourdhui)
                DessinerMarqueCalendrier(peintre, gauche, bas - FHauteurLigne + 1, false, ligne);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------

TQxbsSkinPopupMonthCalendar::TQxbsSkinPopupMonthCalendar(QWidget* parent)
    : TQxbsSkinMonthCalendar(parent), FContour(this)
{
    // The popup flag makes this a window of its own, placed in screen coordinates, although the
    // parent still owns it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FContour.SetRayonCourbure(8);
    FContour.SetCoinsArrondis(
        {TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
    FContour.SetParentRayonCourbure(false);
    FContour.SetParentCoinsArrondis(false);
    FContour.SetBordure(true);
    FContour.SetLargeurBordure(1);
    FContour.SetAReconstruire(true);
    // The skin is applied first because CouleurLigne() returns the colour that AppliquerSkinData
    // has just stored.
    SetNotificationSkin([this](TQxbsSkinData* skin) {
        AppliquerSkinData(skin);
        FContour.CouleurBordure().SetCouleurActive(CouleurLigne());
        FContour.CouleurBordure().SetCouleurInactive(CouleurLigne());
    });
}

void TQxbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* evenement)
{
    // The base class has closed its own painter when it returns, so a second one can open on the
    // widget and draw the outline over the grid.
    TQxbsSkinMonthCalendar::paintEvent(evenement);
    QPainter peintre(this);
    FContour.Appliquer(true, peintre, rect(), FRegion);
}

void TQxbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* evenement)
{
    TQxbsSkinMonthCalendar::resizeEvent(evenement);
    // The outline depends on the size, so it is marked for rebuilding and the next paint makes it
    // anew.
    FContour.SetAReconstruire(true);
}
