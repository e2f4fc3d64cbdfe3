/*
 * Draws a school year as a band of week cells, one calendar per band, with an optional month strip
 * and a label that returns to the whole year. Cursors hold the first week of each cell; the band
 * derives from them its rectangles, its hit tests and its painting. A click goes from the band to
 * CliquerSemaine, whose callback may change the weeks before they are adopted. The
 * several-calendar control owns a fixed set of single ones, forwards their callbacks with a
 * calendar number, and passes on span, colours and selection. Band widths are kept at a multiple
 * of the week count plus one.
 */
#include "controls/calendar/QxChoixPeriode.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

const std::array<TColor, 10> CouleursParDefautPeriodes = {clGreen, clPurple, clOlive, clTeal,   clLime,
                                                          clYellow, clFuchsia, clAqua, clSilver, clRed};

namespace choix_periode {

using D = TypeDomaineHebdomadaire;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Whole days between two date-times.
int64_t JoursEntre(double debut, double fin)
{
    // Each date is floored before the subtraction, so times of day do not count: from 10.9 to 11.1
    // is one day.
    return static_cast<int64_t>(std::floor(fin)) - static_cast<int64_t>(std::floor(debut));
}

// The class library's MulDiv: a * b / c rounded, -1 for a zero divisor.
int32_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return -1;
    // Computed in floating point, so the product cannot overflow an integer; halves go away from
    // zero, as 5 * 1 / 2 gives 3.
    const double v = static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c);
    return static_cast<int32_t>(std::lround(v));
}

bool Inclus(const D& partie, const D& tout)
{
    // An empty set is included in every set, the empty one too.
    return (partie - tout) == D{};
}

std::string TexteLibelleParDefaut()
{
    return TraduireCle("QxChoixPeriodeAnnee");
}

} // namespace choix_periode


// Draws a text at the largest size that fits, between tailleMin and tailleMax. The size is
// searched for centred text; other formats keep the painter's size. The font chosen stays on the
// painter, where the band's Paint reads it back.
void DessinerTexteAjuste(QPainter& peintre, QRect rect, const QString& texte, int32_t tailleMax, int32_t tailleMin,
                         uint16_t format)
{
    QFont police = peintre.font();
    // A font sized in pixels has a point size of -1, so the search then starts from the smallest
    // size.
    int32_t taille = police.pointSize() > 0 ? police.pointSize() : tailleMin;
    auto mesure = [&](int32_t t) {
        police.setPointSize(std::max(1, t));
        return QFontMetrics(police, peintre.device()).size(Qt::TextSingleLine, texte);
    };
    if (format & DT_CENTER) {
        // Grows until the text with its 4 pixels of margin reaches the rectangle, which may be one
        // step too far; the next loop steps back. In 60 pixels of width, a text 55 wide at size 10
        // goes on to size 11, where it is 60 wide, and comes back to 10.
        while (taille < tailleMax) {
            const QSize m = mesure(taille);
            if (m.width() + 4 >= rect.width() || m.height() + 4 >= rect.height())
                break;
            ++taille;
        }
        while (taille > tailleMin) {
            const QSize m = mesure(taille);
            if (m.width() + 4 <= rect.width() && m.height() + 4 <= rect.height())
                break;
            --taille;
        }
        // Still too wide at the smallest size: centring would cut both ends, so the text is
        // aligned to the left and its beginning stays readable.
        if (mesure(taille).width() + 4 > rect.width() + 1) {
            rect.adjust(3, 0, -3, 0);
            format = static_cast<uint16_t>(format & ~DT_CENTER);
        }
    }
    police.setPointSize(std::max(1, taille));
    peintre.setFont(police);
    // Single line unless wrapping was asked for; DT_NOPREFIX draws an ampersand in a name as it
    // is.
    const uint16_t ligne = (format & DT_WORDBREAK) ? 0 : DT_SINGLELINE;
    DessinerTexte(peintre, rect, texte, static_cast<uint16_t>(format | ligne | DT_NOPREFIX));
}

// --- Band -----------------------------------------------------------------------------------------------

TCustomPanelPeriode::TCustomPanelPeriode(TQxChoixPeriode* choix) : TVokCustomPanel(choix), FChoix(choix)
{
    SetBevelOuter(TBevelCut::bvNone);
    // Qt sends moves without a pressed button only when tracking is on; the hints and the hover
    // callback depend on them.
    setMouseTracking(true);
}

// Cuts the band into equal week cells and trims its width so that they fill it exactly, with one
// closing pixel. For 52 weeks in 500 pixels a cell is 499 / 52 = 9 wide and the band shrinks to 52
// * 9 + 1 = 469. It must run again whenever the width or the number of weeks changes.
void TCustomPanelPeriode::Redimensionner()
{
    const int32_t n = FChoix->NombreSemaines();
    // No week count, no width: nothing is under the pointer then.
    if (n <= 0 || width() < 1) {
        FLargeurCellule = 0;
        update();
        return;
    }
    FLargeurCellule = (width() - 1) / n;
    const int32_t largeur = width() - ((width() - 1) % n);
    // The resize can come back here through resizeEvent; the remainder is then 0, so the second
    // pass changes nothing and the recursion stops.
    if (largeur != width())
        resize(largeur, height());
    update();
}

void TCustomPanelPeriode::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Redimensionner();
}

// Week under an abscissa, from 1. Abscissas outside the band are held to the first or the last
// week, and -1 is kept for a band without cells. With cells of 9, x = 20 gives 20 / 9 + 1 = week
// 3.
int32_t TCustomPanelPeriode::SemaineEnX(int32_t x) const
{
    const int32_t n = FChoix->NombreSemaines();
    if (FLargeurCellule <= 0 || n <= 0)
        return -1;
    const int32_t q = x / FLargeurCellule;
    if (q < 0)
        return 1;
    return std::min(q + 1, n);
}

// Rectangle of a cell, from its cursor to the next one. With weeks 9 pixels wide, a cell from week
// 1 followed by one at week 11 starts at 1 and is 89 wide, one column being left free before the
// next at 91. The last cell has no follower and runs to the end of the weeks.
QRect TCustomPanelPeriode::RectangleCellule(int32_t cellule) const
{
    const TCurseurPeriode* c = FChoix->Curseur(cellule);
    if (c == nullptr)
        return {};
    const TCurseurPeriode* suivant = FChoix->Curseur(cellule + 1);
    const int32_t debut = c->SemaineDebut();
    const int32_t fin = suivant != nullptr ? suivant->SemaineDebut() : FChoix->NombreSemaines() + 1;
    const int32_t gauche = (debut - 1) * FLargeurCellule + 1;
    int32_t droite = (fin - 1) * FLargeurCellule + 1;
    if (suivant != nullptr)
        --droite;
    return QRect(gauche, 0, droite - gauche, height());
}

void TCustomPanelPeriode::Paint(QPainter& p)
{
    TVokCustomPanel::Paint(p);
    const TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::DeA(1, FChoix->NombreSemaines());
    const QRegion clip = p.hasClipping() ? p.clipRegion() : QRegion(rect());
    QFont police = font();
    for (int32_t i = 1; i <= FChoix->NombreCurseurs(); ++i) {
        const QRect r = RectangleCellule(i);
        const TypeDomaineHebdomadaire w = FChoix->SemainesCellule(i);
        const TColor c = FChoix->CouleurCellule(i);
        const QString texte = choix_periode::Q(FChoix->NomCellule(i)).left(255);
        TColor remplissage = c, stylo = c, ombre = c;
        bool gras = false;
        // The whole year: every cell in its colour; a period chosen: its cells bold, the others greyed.
        if (FChoix->Domaine() != tout && choix_periode::Inclus(w, FChoix->Domaine())) {
            gras = true;
        } else if (FChoix->Domaine() != tout) {
            remplissage = FChoix->CouleurSelection();
            stylo = FChoix->JeuCouleurs().Couleurs[1];
            ombre = FChoix->JeuCouleurs().Couleurs[5];
        }
        // The width can be negative: when week 1 is also among the period starts, the first two
        // cursors share it and the first cell holds no week.
        if (r.width() > 0 && clip.intersects(r)) {
            const QRectF contour(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setBrush(QCouleur(remplissage));
            p.setPen(QCouleur(stylo));
            p.drawRoundedRect(contour, 3, 3);
            // Only greyed cells have a shadow of another colour. The same outline is drawn again,
            // clipped to the bottom and right edges, so the corners stay rounded.
            if (ombre != stylo) {
                QRegion bords(QRect(r.left(), r.bottom() - 1, r.width(), 2));
                bords += QRect(r.right(), r.top() + 1, 1, r.height() - 1);
                p.save();
                p.setClipRegion(bords);
                p.setBrush(Qt::NoBrush);
                p.setPen(QCouleur(ombre));
                p.drawRoundedRect(contour, 3, 3);
                p.restore();
            }
        }
        if (choix_periode::Inclus(w, FChoix->DomaineHachure()))
            HachurerRectangle(p, r, 4, clBlack, clBlack);
        police.setBold(gras);
        p.setFont(police);
        // A system colour is read as the colour it stands for.
        const QColor fond = QCouleur(remplissage);
        p.setPen(QCouleur(CouleurTexteContrastee(CouleurRGB(static_cast<uint8_t>(fond.red()),
                                                            static_cast<uint8_t>(fond.green()),
                                                            static_cast<uint8_t>(fond.blue())))));
        if (r.width() > 0)
            DessinerTexteAjuste(p, r, texte, 20, 8, DT_CENTER | DT_VCENTER);
        // The size found stays for the next cell.
        police.setPointSize(p.font().pointSize());
    }
}

// Called for each move of the pointer, but acts when the week changes, so the callbacks are not
// repeated within one week. Leaving the band (-1) sends an empty set of weeks and removes the
// hint.
void TCustomPanelPeriode::Survoler(int32_t w)
{
    if (w == FSemaineSurvolee)
        return;
    FSemaineSurvolee = w;
    const int32_t cellule = w > 0 ? FChoix->CelluleDeSemaine(w) : 0;
    const TypeDomaineHebdomadaire semaines = cellule > 0 ? FChoix->SemainesCellule(cellule) : TypeDomaineHebdomadaire{};
    if (FChoix->SurCelluleMouseMove)
        FChoix->SurCelluleMouseMove(FChoix, semaines);
    if (FChoix->CellHint() && FChoix->SurAccederInfoFantome) {
        if (w == -1) {
            setToolTip({});
            return;
        }
        const QString texte = choix_periode::Q(FChoix->SurAccederInfoFantome(FChoix, semaines));
        // The weeks of one cell usually share a text, and the hint then stays where it is; a
        // different text closes the one on screen so that the new one can show.
        if (texte != toolTip()) {
            QToolTip::hideText();
            setToolTip(texte);
        }
    }
}

void TCustomPanelPeriode::mouseMoveEvent(QMouseEvent* e)
{
    TVokCustomPanel::mouseMoveEvent(e);
    const QPoint pos = e->position().toPoint();
    const int32_t n = FChoix->NombreSemaines();
    const bool dedans = pos.x() >= 1 && pos.x() <= (n + 1) * FLargeurCellule + 1 && pos.y() >= 0 && pos.y() <= height();
    Survoler(dedans ? SemaineEnX(pos.x()) : -1);
}

void TCustomPanelPeriode::leaveEvent(QEvent* e)
{
    TVokCustomPanel::leaveEvent(e);
    // Without this the last week would stay recorded, and coming back on it would be taken for no
    // change.
    Survoler(-1);
}

void TCustomPanelPeriode::mousePressEvent(QMouseEvent* e)
{
    const int32_t w = SemaineEnX(e->position().toPoint().x());
    // SemaineEnX answers -1 when the cells have no width, and such a click is dropped.
    if (w < 1 || w > FChoix->NombreSemaines())
        return;
    FChoix->CliquerSemaine(w);
}

void TCustomPanelPeriode::mouseReleaseEvent(QMouseEvent* e)
{
    // Forgets the hovered week, so that the next move runs the hover callback and the hint again
    // even on the same week, after a click that may have changed them.
    FSemaineSurvolee = -1;
    TVokCustomPanel::mouseReleaseEvent(e);
}

// --- Cursor -------------------------------------------------------------------------------------------

TCurseurPeriode::TCurseurPeriode(TQxChoixPeriode* choix, QWidget* parent) : TGraphicPanel(parent), FChoix(choix)
{
    // Hidden from the start: the band draws the cells, and the cursor serves for the first week it
    // holds.
    hide();
}

void TCurseurPeriode::FixerSemaine(int32_t semaine)
{
    // A week outside the year leaves the former one in place.
    if (semaine >= 1 && semaine <= FChoix->NombreSemaines())
        FSemaineDebut = semaine;
}

// --- One calendar ------------------------------------------------------------------------------------

TQxChoixPeriode::TQxChoixPeriode(QWidget* parent)
    : TVokCustomPanel(parent), TSkinnableDelegue(this), TEtendueAnnee(TFinEtendue::TelleQuelle)
{
    SetBevelOuter(TBevelCut::bvNone);
    FLibelle = choix_periode::TexteLibelleParDefaut();
    FJeuCouleurs = JeuCouleursParDefaut();
    FPanneauLibelle = new TGraphicPanel(this);
    FPanneauLibelle->SetBevelOuter(TBevelCut::bvNone);
    // Presses on the label come to eventFilter, which turns them into a return to the whole year.
    FPanneauLibelle->installEventFilter(this);
    FPanneauMois = new TGraphicPanel(this);
    FPanneauMois->SetBevelOuter(TBevelCut::bvNone);
    FPanneauMois->OnPaint = [this](TGraphicPanel*, QPainter& p) { DessinerMois(p); };
    FPorteCurseurs = new TGraphicPanel(this);
    FPorteCurseurs->setEnabled(false);
    FPorteCurseurs->hide();
    FBande = new TCustomPanelPeriode(this);
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinData(skin); });
    // Kept after the panels are made, since it colours them and writes the label's caption.
    FixerSelectionne(false);
}

TQxChoixPeriode::~TQxChoixPeriode()
{
    // The cursors are also children of FPorteCurseurs. Deleting a child takes it out of its
    // parent, so the destruction of the widgets that follows does not find them again.
    for (TCurseurPeriode* c : FCurseurs)
        delete c;
    FCurseurs.clear();
}

void TQxChoixPeriode::ToutRedessiner()
{
    update();
    FPanneauLibelle->update();
    FPanneauMois->update();
    FBande->update();
}

void TQxChoixPeriode::SetAlignementLibelle(TAlignment a)
{
    if (a == FAlignement)
        return;
    FAlignement = a;
    FPanneauLibelle->SetAlignment(a);
    FPanneauLibelle->update();
}

void TQxChoixPeriode::SetCellHint(bool v)
{
    FCellHint = v;
    if (!v)
        FBande->setToolTip({});
}

void TQxChoixPeriode::AppliquerFondSelection()
{
    const TColor fond = FSelectionne ? FCouleurSelection : FCouleurNonSelection;
    SetColor(fond);
    FPanneauLibelle->SetColor(fond);
    FPanneauMois->SetColor(fond);
}

void TQxChoixPeriode::SetCouleurSelection(TColor c)
{
    if (c == FCouleurSelection)
        return;
    FCouleurSelection = c;
    if (FSelectionne)
        AppliquerFondSelection();
    // Repainted even when nothing is selected here, because the band fills its greyed cells with
    // this colour.
    FBande->update();
}

void TQxChoixPeriode::SetCouleurNonSelection(TColor c)
{
    if (c == FCouleurNonSelection)
        return;
    FCouleurNonSelection = c;
    FPanneauLibelle->SetColor(c);
    FPanneauMois->SetColor(c);
    SetColor(c);
    FBande->update();
}

void TQxChoixPeriode::SetLibelle(const std::string& v)
{
    if (v == FLibelle)
        return;
    FLibelle = v;
    Disposer();
}

QFont TQxChoixPeriode::FontLibelle() const
{
    return FPanneauLibelle->font();
}

void TQxChoixPeriode::SetFontLibelle(const QFont& f)
{
    FPanneauLibelle->setFont(f);
    // The band shares the label's font: Paint starts from it when it looks for the size of the
    // names.
    FBande->setFont(f);
    FPanneauLibelle->update();
}

QFont TQxChoixPeriode::FontInfosMois() const
{
    return FPanneauMois->font();
}

void TQxChoixPeriode::SetFontInfosMois(const QFont& f)
{
    FPanneauMois->setFont(f);
    Disposer();
}

void TQxChoixPeriode::SetInfosMois(bool v)
{
    if (v == FInfosMois)
        return;
    FInfosMois = v;
    FPanneauMois->setVisible(v);
    Disposer();
}

void TQxChoixPeriode::SetInfosMoisDessus(bool v)
{
    if (v == FInfosMoisDessus)
        return;
    FInfosMoisDessus = v;
    Disposer();
}

void TQxChoixPeriode::EtendueChangee(TChangementEtendue quoi)
{
    if (quoi != TChangementEtendue::NombreSemaines)
        Disposer();
    // Called in every case, as the cell width depends on the number of weeks and Disposer returns
    // early for a year of one week or less.
    FBande->Redimensionner();
    FBande->update();
    FPanneauMois->update();
}

void TQxChoixPeriode::SetLeftDomaine(int32_t v)
{
    if (v == FLeftDomaine)
        return;
    FLeftDomaine = v;
    Disposer();
}

// Changes the weeks shown as chosen without calling SurSelectionPeriode, so a callback's owner can
// use it without being called back.
void TQxChoixPeriode::FixerDomaine(const TypeDomaineHebdomadaire& d)
{
    if (d == FDomaine)
        return;
    FDomaine = d;
    FPanneauLibelle->update();
    FPanneauMois->update();
    FBande->update();
}

void TQxChoixPeriode::FixerDomaineHachure(const TypeDomaineHebdomadaire& d)
{
    if (d == FDomaineHachure)
        return;
    FDomaineHachure = d;
    FBande->update();
}

// Rebuilds all the cursors from the set of starting weeks. With 52 weeks, the starts 11 and 30
// give three cells: 1 to 10, 11 to 29 and 30 to 52. The old cursors are destroyed, so a pointer
// obtained from Curseur must not be kept across this call.
void TQxChoixPeriode::FixerDebutsPeriodes(const TypeDomaineHebdomadaire& d)
{
    if (d == FDebutsPeriodes)
        return;
    FDebutsPeriodes = d;
    for (TCurseurPeriode* c : FCurseurs)
        delete c;
    FCurseurs.clear();
    // A cursor is put on week 1 whatever the set holds, so that the weeks before the first start
    // belong to a cell.
    AjouterCurseur(1);
    // The weeks are taken in rising order because a cell ends where the next cursor of the list
    // begins; an unordered list would give wrong ends.
    for (int32_t w = 1; w <= 52; ++w)
        if (d.Contient(w))
            AjouterCurseur(w);
    Disposer();
    FBande->update();
}

void TQxChoixPeriode::AjouterCurseur(int32_t semaine)
{
    // A start beyond the last week of the year gets no cursor.
    if (semaine <= 0 || semaine > FNombreSemaines)
        return;
    auto* c = new TCurseurPeriode(this, FPorteCurseurs);
    c->FixerSemaine(semaine);
    FCurseurs.push_back(c);
}

// Cells and cursors are numbered from 1 and the vector from 0. Asking for the one after the last
// gives null, which the callers read as the end of the year.
TCurseurPeriode* TQxChoixPeriode::Curseur(int32_t i) const
{
    if (i <= 0 || i > NombreCurseurs())
        return nullptr;
    return FCurseurs[static_cast<size_t>(i - 1)];
}

// Splits the weeks into consecutive runs and marks cuts for them. A run is closed by a start on
// the week after it, so its own beginning is a cut when the run before stopped there. In a year of
// 52 weeks, adding 1 to 10, 11 to 20 and 21 to 52 marks 11, then 21, then 21 again, which gives
// three cells.
bool TQxChoixPeriode::AjouterPeriode(const TypeDomaineHebdomadaire& d)
{
    TypeDomaineHebdomadaire reste = d & TypeDomaineHebdomadaire::Toutes();
    bool resultat = false;
    while (!reste.EstVide()) {
        int32_t a = 0, b = 0;
        TMethodesDomaine::PremierBloc(reste, a, b);
        // No run found: leaving here keeps a remainder that is not empty from looping forever.
        if (a == 0)
            break;
        if (a >= 1 && b <= FNombreSemaines && a <= b) {
            TypeDomaineHebdomadaire debuts = FDebutsPeriodes;
            if (b != FNombreSemaines) {
                if (b + 1 <= 55)
                    debuts.Inclure(b + 1);
            } else {
                // A run that reaches the last week has no week after it to mark, so its first week
                // is marked instead.
                debuts.Inclure(a);
            }
            // Goes through the setter, which rebuilds the cursors and lays the control out when
            // the set has changed.
            FixerDebutsPeriodes(debuts);
            resultat = true;
        } else {
            resultat = false;
        }
        reste = reste - TypeDomaineHebdomadaire::DeA(a, b);
    }
    return resultat;
}

void TQxChoixPeriode::ViderPeriodes()
{
    FixerDebutsPeriodes(TypeDomaineHebdomadaire{});
}

void TQxChoixPeriode::FixerSelectionne(bool valeur)
{
    FSelectionne = valeur;
    AppliquerFondSelection();
    FPanneauLibelle->SetBevelInner(TBevelCut::bvNone);
    FPanneauLibelle->SetBevelOuter(TBevelCut::bvNone);
    // A label width of 0 means that there is no label, hence the empty caption.
    FTexteLibelle = FLeftDomaine != 0 ? choix_periode::Q(FLibelle) : QString();
    FPanneauLibelle->SetCaption(FTexteLibelle);
    FPanneauLibelle->update();
}

// Selection made from code: SurSelectionPeriode is not called. The whole year stands for no
// selection and leaves FDomaineClique as it was; other weeks are also stored there, as a click
// would do.
void TQxChoixPeriode::SelectionnerDomaine(const TypeDomaineHebdomadaire& d)
{
    if (d != TypeDomaineHebdomadaire::Toutes()) {
        FDomaineClique = d;
        FixerDomaine(d);
        FixerSelectionne(true);
    } else {
        FixerSelectionne(false);
        FixerDomaine(d);
    }
}

// Weeks from the cell's cursor up to the one before the next cursor, or up to the last week for
// the last cell. An unknown cell gives an empty set.
TypeDomaineHebdomadaire TQxChoixPeriode::SemainesCellule(int32_t cellule) const
{
    const TCurseurPeriode* c = Curseur(cellule);
    if (c == nullptr)
        return {};
    const TCurseurPeriode* suivant = Curseur(cellule + 1);
    const int32_t fin = suivant != nullptr ? suivant->SemaineDebut() : FNombreSemaines + 1;
    TypeDomaineHebdomadaire d{};
    for (int32_t w = c->SemaineDebut(); w < fin; ++w)
        d.Inclure(w);
    return d;
}

int32_t TQxChoixPeriode::CelluleDeSemaine(int32_t semaine) const
{
    for (int32_t i = 1; i <= NombreCurseurs(); ++i) {
        const TCurseurPeriode* suivant = Curseur(i + 1);
        const int32_t fin = suivant != nullptr ? suivant->SemaineDebut() : FNombreSemaines + 1;
        // A cell without weeks can never match, since its start and its end are the same week; the
        // search goes on to the cell that holds the week.
        if (Curseur(i)->SemaineDebut() <= semaine && semaine < fin)
            return i;
    }
    return 0;
}

TColor TQxChoixPeriode::CouleurCellule(int32_t cellule) const
{
    // The callback takes a sender that can be modified, hence the const_cast in a method that
    // changes nothing itself.
    if (SurAccederCouleurPeriode)
        return SurAccederCouleurPeriode(const_cast<TQxChoixPeriode*>(this), SemainesCellule(cellule));
    // Without a callback the ten colours come round again: cell 1 takes index 1, cell 10 index 0,
    // and cell 12 index 2 like cell 2.
    return CouleursParDefautPeriodes[static_cast<size_t>(cellule % 10)];
}

std::string TQxChoixPeriode::NomCellule(int32_t cellule) const
{
    const TypeDomaineHebdomadaire w = SemainesCellule(cellule);
    if (SurAccederNomPeriode)
        return SurAccederNomPeriode(const_cast<TQxChoixPeriode*>(this), w);
    return TMethodesDomaine::DomaineEnChaine(w, 52);
}

void TQxChoixPeriode::CliquerSemaine(int32_t semaine)
{
    // A calendar never cut keeps the weeks of the last cell clicked.
    const int32_t cellule = CelluleDeSemaine(semaine);
    if (cellule > 0)
        FDomaineClique = SemainesCellule(cellule);
    // FDomaineClique is passed by reference, so the callback can replace the weeks; that is why
    // FDomaine is copied after the call and not before.
    if (SurSelectionPeriode)
        SurSelectionPeriode(this, FDomaineClique);
    FDomaine = FDomaineClique;
    FixerSelectionne(true);
    // FDomaine was assigned directly, without the repaint that FixerDomaine makes, so everything
    // is repainted here.
    ToutRedessiner();
}

// A press on the label gives up the selection and returns to the whole year. It does nothing when
// the label has no width or when nothing is selected, so repeated presses call the callback once.
void TQxChoixPeriode::LibelleMouseDown()
{
    if (FLeftDomaine == 0 || !FSelectionne)
        return;
    FixerSelectionne(false);
    FDomaine = TypeDomaineHebdomadaire::Toutes();
    ToutRedessiner();
    // Here the callback comes after the state is set, unlike in CliquerSemaine: it sees the
    // control already back on the whole year.
    if (SurSelectionPeriode)
        SurSelectionPeriode(this, FDomaine);
}

bool TQxChoixPeriode::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanneauLibelle && e->type() == QEvent::MouseButtonPress && isEnabled()) {
        LibelleMouseDown();
        // The press is consumed and the label does not handle it; on a disabled control it goes on
        // to the base class.
        return true;
    }
    return TVokCustomPanel::eventFilter(objet, e);
}

void TQxChoixPeriode::changeEvent(QEvent* e)
{
    TVokCustomPanel::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        FPanneauLibelle->setEnabled(isEnabled());
        ToutRedessiner();
    }
}

void TQxChoixPeriode::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}

void TQxChoixPeriode::Paint(QPainter& peintre)
{
    // Erased without skin: the skin of the nearest skinned parent.
    FSkin.VerifierSkinData();
    TVokCustomPanel::Paint(peintre);
}

void TQxChoixPeriode::AppliquerSkinData(TQxbsSkinData* skin)
{
    // Kept for the band, which takes from it the outline (1) and the shadow (5) of the greyed
    // cells.
    FJeuCouleurs = skin->SkinJeuxCouleurs();
    SetColor(FJeuCouleurs.Couleurs[0]);
    ToutRedessiner();
}

// Shares the surface between the label on the left, the band on the right and the month strip
// above or below the band. A year of one week or less leaves the places as they are.
void TQxChoixPeriode::Disposer()
{
    if (FDisposition || FNombreSemaines <= 1)
        return;
    // Stops a layout started from inside this one, and updates are held until every part has its
    // place.
    FDisposition = true;
    setUpdatesEnabled(false);
    const int32_t w = width(), h = height(), b = FLargeurBordure, n = FNombreSemaines;
    // -1 asks for an eighth of the width.
    const int32_t l = FLeftDomaine == -1 ? w / 8 : FLeftDomaine;
    int32_t bande = w;
    if (l != 0) {
        // Takes off the pixels that would not make a whole cell and leaves them to the label. At
        // width 600 with l = 75 and 52 weeks, 524 % 52 = 4, so the band is 521 = 52 * 10 + 1 and
        // the label side 79. Adding n before the second modulo keeps the remainder positive when
        // the label is wider than the control.
        bande = w - l - ((w - l - 1) % n + n) % n;
        FPanneauLibelle->setGeometry(b, b, w - bande, h - 2 * b);
        FPanneauLibelle->show();
    } else {
        FPanneauLibelle->hide();
    }
    const int32_t gauche = w - bande - b;
    if (!FInfosMois) {
        FBande->setGeometry(gauche, b, bande, h - 2 * b);
        // Without months the strip is reduced to one pixel in the corner, out of the band's way.
        FPanneauMois->setGeometry(w - 1, h - 1, 1, 1);
    } else {
        const int32_t hauteurMois = 3 + QFontMetrics(FPanneauMois->font()).height();
        if (FInfosMoisDessus) {
            FPanneauMois->setGeometry(gauche, b, bande, hauteurMois);
            FBande->setGeometry(gauche, b + hauteurMois, bande, h - 2 * b - hauteurMois);
        } else {
            FPanneauMois->setGeometry(gauche, h - 2 * b - hauteurMois, bande, hauteurMois);
            FBande->setGeometry(gauche, b, bande, h - 2 * b - hauteurMois);
        }
    }
    // Called outright because setGeometry sends no resize event when the size is the same, while
    // the number of weeks may have changed.
    FBande->Redimensionner();
    setUpdatesEnabled(true);
    FDisposition = false;
}

// Draws a separator at the start of each month and its name, at the scale of the band. Positions
// are reckoned in days from the first day of the year, so the months follow the band's total width
// and not the edges of its cells.
void TQxChoixPeriode::DessinerMois(QPainter& p)
{
    if (!FInfosMois || FNombreSemaines <= 0)
        return;
    const QRect zone = FPanneauMois->rect().adjusted(1, 1, -1, -1);
    const double premier = std::floor(FPremierJour);
    const double fin = premier + 7.0 * FNombreSemaines - 1;
    // Thousandths of a pixel per day, to keep precision in integers: 52 cells of 10 pixels over
    // 363 days give 520000 / 363, rounded to 1433, and day 30 falls at pixel 43. The test below
    // also stops a band whose cells have no width.
    const int32_t echelle = choix_periode::MulDiv(int64_t{FBande->LargeurCellule()} * FNombreSemaines, 1000, choix_periode::JoursEntre(premier, fin));
    if (echelle <= 0)
        return;
    auto position = [&](double d) { return choix_periode::MulDiv(echelle, choix_periode::JoursEntre(premier, d), 1000); };
    const QFontMetrics fm(FPanneauMois->font());
    // One measure decides for all the months, so long and short names are not mixed: 31 days
    // against the long name at index 8, plus 8 pixels. At scale 1433 the month is 44 wide, and a
    // name wider than 36 brings the short ones.
    const bool courts =
        choix_periode::MulDiv(echelle, 31, 1000) < fm.horizontalAdvance(choix_periode::Q(FormatSettings().LongMonthNames[8])) + 8;
    p.setFont(FPanneauMois->font());
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(premier, annee, mois, jour);
    // Starts from the first of the month, which may come before the first day shown; its negative
    // position is then brought to 0.
    double debutMois = EncodeDate(annee, mois, 1);
    while (debutMois < fin) {
        int32_t a = annee, m = mois + 1;
        if (m > 12) {
            m = 1;
            ++a;
        }
        const double suivant = EncodeDate(a, m, 1);
        const int32_t x0 = zone.left() + std::max(0, position(debutMois));
        // The last month often goes beyond the year, so its end is held to the strip's width.
        const int32_t x1 = zone.left() + std::min(position(suivant), zone.width());
        p.setPen(Qt::black);
        p.drawLine(x0, zone.top() + 1, x0, zone.top() + zone.height() * 3 / 4 + 1);
        const QRect texte(x0 + 3, zone.top() + 1, x1 - 2 - (x0 + 3), zone.height() - 1);
        // A month cut too short for any text keeps its separator and gets no name.
        if (texte.width() > 0) {
            p.fillRect(texte, QCouleur(FPanneauMois->Color()));
            const auto& noms = courts ? FormatSettings().ShortMonthNames : FormatSettings().LongMonthNames;
            DessinerTexte(p, texte, choix_periode::Q(noms[static_cast<size_t>(mois - 1)]), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        // Year and month move on together with debutMois: the name drawn at the next turn comes
        // from mois.
        annee = static_cast<uint16_t>(a);
        mois = static_cast<uint16_t>(m);
        debutMois = suivant;
    }
}

// --- Several calendars --------------------------------------------------------------------------------

TQxChoixPeriodes::TQxChoixPeriodes(QWidget* parent)
    : TQxCustomPanelArrondi(parent), TSkinnableDelegue(this), TEtendueAnnee(TFinEtendue::TelleQuelle)
{
    FLibelle = choix_periode::TexteLibelleParDefaut();
    FPanneauLibelle = new TGraphicPanel(this);
    FPanneauLibelle->SetBevelOuter(TBevelCut::bvNone);
    FPanneauLibelle->installEventFilter(this);
    // All the slots are made at once and hidden; SetNombreCalendrier only shows or hides them, so
    // pointers to the calendars stay valid when the number changes.
    for (uint32_t i = 0; i < NombreCalendriersMax; ++i) {
        auto* c = new TQxChoixPeriode(this);
        // Numbered from 1, as in the callbacks, where 0 stands for all the calendars.
        c->NumeroCalendrier = static_cast<int32_t>(i + 1);
        c->SetLargeurBordure(0);
        // The inner calendars have no label: the one of this control serves them all.
        c->SetLeftDomaine(0);
        c->SetCellHint(true);
        c->SurSelectionPeriode = [this, c](QObject*, TypeDomaineHebdomadaire& d) { CalendrierSelectionPeriode(c, d); };
        c->SurAccederNomPeriode = [this, c](QObject*, const TypeDomaineHebdomadaire& d) {
            // The outer callback is looked up at each call, so it can be set or changed after
            // construction; until then the cells have no name, no hint and a white colour.
            return SurAccederNomPeriode ? SurAccederNomPeriode(c, static_cast<uint32_t>(c->NumeroCalendrier), d)
                                        : std::string();
        };
        c->SurAccederInfoFantome = [this, c](QObject*, const TypeDomaineHebdomadaire& d) {
            return SurAccederInfoFantome ? SurAccederInfoFantome(c, static_cast<uint32_t>(c->NumeroCalendrier), d)
                                         : std::string();
        };
        c->SurAccederCouleurPeriode = [this, c](QObject*, const TypeDomaineHebdomadaire& d) {
            return SurAccederCouleurPeriode
                       ? SurAccederCouleurPeriode(c, static_cast<uint32_t>(c->NumeroCalendrier), d)
                       : clWhite;
        };
        c->hide();
        FCalendriers[i] = c;
    }
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinData(skin); });
    SetSelectionne(false);
}

TQxChoixPeriodes::~TQxChoixPeriodes() = default;

TQxChoixPeriode* TQxChoixPeriodes::Calendrier(uint32_t numero) const
{
    // Null for 0 or for a number beyond the slots; a slot that is hidden is still returned.
    return numero >= 1 && numero <= NombreCalendriersMax ? FCalendriers[numero - 1] : nullptr;
}

void TQxChoixPeriodes::SetNombreCalendrier(uint32_t n)
{
    // Two slots: more calendars show the first two.
    n = std::min(n, NombreCalendriersMax);
    // The calendars about to appear are given the present colours, because the colour setters
    // reach only those shown at the time.
    for (uint32_t i = FNombreCalendrier + 1; i <= n; ++i) {
        FCalendriers[i - 1]->SetCouleurSelection(FCouleurSelection);
        FCalendriers[i - 1]->SetCouleurNonSelection(FCouleurNonSelection);
    }
    FNombreCalendrier = n;
    for (TQxChoixPeriode* c : FCalendriers)
        c->hide();
    for (uint32_t i = 1; i <= n; ++i)
        FCalendriers[i - 1]->show();
    for (TQxChoixPeriode* c : FCalendriers)
        c->ToutRedessiner();
    Disposer();
}

void TQxChoixPeriodes::SetLeftDomaine(int32_t v)
{
    if (v == FLeftDomaine)
        return;
    FLeftDomaine = v;
    Disposer();
}

QFont TQxChoixPeriodes::FontLibelle() const
{
    return FPanneauLibelle->font();
}

void TQxChoixPeriodes::SetFontLibelle(const QFont& f)
{
    FPanneauLibelle->setFont(f);
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i)
        FCalendriers[i - 1]->SetFontLibelle(f);
    FPanneauLibelle->update();
}

void TQxChoixPeriodes::SetLibelle(const std::string& v)
{
    if (v == FLibelle)
        return;
    FLibelle = v;
    Disposer();
}

void TQxChoixPeriodes::SetSelectionne(bool v)
{
    FSelectionne = v;
    // The state goes to all the calendars shown, so their backgrounds change with that of this
    // panel.
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i)
        FCalendriers[i - 1]->FixerSelectionne(v);
    const TColor fond = v ? FCouleurSelection : FCouleurNonSelection;
    SetColor(fond);
    FPanneauLibelle->SetColor(fond);
    FPanneauLibelle->SetBevelInner(TBevelCut::bvNone);
    FPanneauLibelle->SetBevelOuter(TBevelCut::bvNone);
    FTexteLibelle = FLeftDomaine != 0 ? choix_periode::Q(FLibelle) : QString();
    FPanneauLibelle->SetCaption(FTexteLibelle);
    FPanneauLibelle->update();
}

void TQxChoixPeriodes::FixerCouleurSelection(TColor c)
{
    if (c != FCouleurSelection) {
        FCouleurSelection = c;
        if (FSelectionne) {
            SetColor(c);
            FPanneauLibelle->SetColor(c);
        }
    }
    // Runs even when the colour is the same here, since a calendar may hold another one; its own
    // setter ignores a repeated value.
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i) {
        FCalendriers[i - 1]->SetCouleurSelection(c);
        FCalendriers[i - 1]->ToutRedessiner();
    }
}

void TQxChoixPeriodes::SetCouleurNonSelection(TColor c)
{
    if (c != FCouleurNonSelection) {
        FCouleurNonSelection = c;
        FPanneauLibelle->SetColor(c);
        SetColor(c);
    }
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i) {
        FCalendriers[i - 1]->SetCouleurNonSelection(c);
        FCalendriers[i - 1]->ToutRedessiner();
    }
}

void TQxChoixPeriodes::EtendueChangee(TChangementEtendue quoi)
{
    // Hidden slots are given the change too, so a calendar shown later already has the right span.
    for (TQxChoixPeriode* c : FCalendriers) {
        if (quoi == TChangementEtendue::NombreSemaines) {
            c->SetNombreSemaines(FNombreSemaines);
            continue;
        }
        if (quoi == TChangementEtendue::PremierJour)
            c->FixerDatePremierJour(FPremierJour);
        else
            c->FixerDateDernierJour(FDernierJour);
        c->ToutRedessiner();
    }
    if (quoi != TChangementEtendue::NombreSemaines)
        Disposer();
}

bool TQxChoixPeriodes::AjouterPeriode(uint32_t calendrier, const TypeDomaineHebdomadaire& d)
{
    if (!NumeroValide(calendrier))
        return false;
    return FCalendriers[calendrier - 1]->AjouterPeriode(d);
}

void TQxChoixPeriodes::ViderPeriodes(uint32_t calendrier)
{
    if (!NumeroValide(calendrier))
        return;
    FCalendriers[calendrier - 1]->ViderPeriodes();
    // The hatching is held apart from the starting weeks, and would otherwise remain over a band
    // that has been emptied.
    FCalendriers[calendrier - 1]->FixerDomaineHachure(TypeDomaineHebdomadaire{});
}

void TQxChoixPeriodes::FixerDomaine(uint32_t calendrier, const TypeDomaineHebdomadaire& d)
{
    if (NumeroValide(calendrier))
        FCalendriers[calendrier - 1]->FixerDomaine(d);
}

void TQxChoixPeriodes::FixerDomaineHachure(uint32_t calendrier, const TypeDomaineHebdomadaire& d)
{
    if (NumeroValide(calendrier))
        FCalendriers[calendrier - 1]->FixerDomaineHachure(d);
}

// Selects weeks in one calendar, or with number 0 brings all the calendars shown back to the whole
// year. As in the single control, the whole year means that nothing is selected.
void TQxChoixPeriodes::SelectionnerDomaine(uint32_t calendrier, const TypeDomaineHebdomadaire& d)
{
    // A number beyond the calendars shown is ignored, as by the other calendar operations.
    if (calendrier > FNombreCalendrier)
        return;
    // Done first because it sets the state of all the calendars shown; the call that follows then
    // settles the one concerned.
    SetSelectionne(d != TypeDomaineHebdomadaire::Toutes());
    if (calendrier != 0) {
        FCalendriers[calendrier - 1]->SelectionnerDomaine(d);
        return;
    }
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i)
        FCalendriers[i - 1]->SelectionnerDomaine(TypeDomaineHebdomadaire::Toutes());
}

// Tells whether a text is narrower than the weeks given, at the scale of the first calendar. Ten
// weeks out of 52 in a calendar 521 wide have about 100 pixels, so a text 120 wide does not fit.
// The text is measured with this control's own font.
bool TQxChoixPeriodes::TexteTientDansDomaine(const std::string& texte, const TypeDomaineHebdomadaire& d) const
{
    if (FNombreSemaines <= 0)
        return false;
    const int32_t largeur = QFontMetrics(font()).horizontalAdvance(choix_periode::Q(texte));
    return largeur < TMethodesDomaine::NombreDeSemaines(d) * FCalendriers[0]->width() / FNombreSemaines;
}

// Receives a click made in one of the calendars. The weeks arrive by reference from that calendar
// and go on in the same way, so a change made by the callback is adopted by the calendar when this
// returns.
void TQxChoixPeriodes::CalendrierSelectionPeriode(TQxChoixPeriode* calendrier, TypeDomaineHebdomadaire& d)
{
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i)
        if (FCalendriers[i - 1] != calendrier)
            FCalendriers[i - 1]->FixerDomaine(TypeDomaineHebdomadaire{});
    if (SurSelectionPeriode)
        SurSelectionPeriode(this, static_cast<uint32_t>(calendrier->NumeroCalendrier), d);
    SetSelectionne(true);
}

void TQxChoixPeriodes::LibelleMouseDown()
{
    if (FLeftDomaine == 0 || !FSelectionne)
        return;
    SetSelectionne(false);
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i)
        FCalendriers[i - 1]->FixerDomaine(TypeDomaineHebdomadaire::Toutes());
    if (SurSelectionPeriode) {
        TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
        // Number 0 says that the choice concerns all the calendars. The callback gets a local
        // copy, so what it writes there has no effect on them.
        SurSelectionPeriode(this, 0, annee);
    }
}

bool TQxChoixPeriodes::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanneauLibelle && e->type() == QEvent::MouseButtonPress && isEnabled()) {
        LibelleMouseDown();
        return true;
    }
    return TQxCustomPanelArrondi::eventFilter(objet, e);
}

void TQxChoixPeriodes::changeEvent(QEvent* e)
{
    TQxCustomPanelArrondi::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        FPanneauLibelle->setEnabled(isEnabled());
        update();
        FPanneauLibelle->update();
        for (TQxChoixPeriode* c : FCalendriers)
            c->ToutRedessiner();
    }
}

void TQxChoixPeriodes::resizeEvent(QResizeEvent* e)
{
    TQxCustomPanelArrondi::resizeEvent(e);
    Disposer();
}

void TQxChoixPeriodes::Paint(QPainter& peintre)
{
    FSkin.VerifierSkinData();
    TQxCustomPanelArrondi::Paint(peintre);
}

void TQxChoixPeriodes::AppliquerSkinData(TQxbsSkinData* skin)
{
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    CouleurBordure().SetCouleurActive(jeu.Couleurs[5]);
    CouleurBordure().SetCouleurInactive(jeu.Couleurs[5]);
    // The skin gives the border and the selection colour; the colour without selection stays the
    // one set by the owner.
    FixerCouleurSelection(jeu.Couleurs[0]);
}

void TQxChoixPeriodes::Disposer()
{
    if (FNombreCalendrier == 0 || FNombreSemaines <= 0)
        return;
    const int32_t n = static_cast<int32_t>(FNombreCalendrier);
    const int32_t w = width(), h = height(), b = FLargeurBordure, ns = FNombreSemaines;
    const int32_t l = FLeftDomaine == -1 ? w / 8 : FLeftDomaine;
    // There is a border above, below and between the calendars: at height 50 with borders of 2 and
    // two calendars, each is (50 - 6) / 2 = 22 high and they start at 2 and 26.
    const int32_t hc = (h - b * (n + 1)) / n;
    // The same rounding as in the single calendar: the width is a multiple of the weeks plus one,
    // so its band can fill it without a remainder.
    const int32_t wc = w - l - ((w - l - 1) % ns + ns) % ns;
    for (int32_t i = 1; i <= n; ++i) {
        TQxChoixPeriode* c = FCalendriers[static_cast<size_t>(i - 1)];
        const int32_t haut = i * b + hc * (i - 1);
        c->setGeometry(w - wc - b, haut, wc, hc);
        // Laid out explicitly, as Qt holds back the resize event of a widget that is not shown
        // yet.
        c->Disposer();
        c->setGeometry(w - c->width() - b, haut, c->width(), hc);
    }
    // The label takes what the first calendar leaves, less the borders, over the height of all the
    // calendars.
    FPanneauLibelle->setGeometry(b, b, w - FCalendriers[0]->width() - 2 * b, h - 2 * b);
}
