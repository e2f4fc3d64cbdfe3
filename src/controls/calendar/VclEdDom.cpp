// The period selector: its model, layout and editing gestures (painting in VclEdDomPeinture.cpp).
#include "controls/calendar/VclEdDom.h"

#include "controls/edits/Saisies.h"
#include "controls/base/VclFanto.h"
#include "framework/base/DateUtils.h"
#include "framework/time/Temps.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>

namespace {

using Mode = TypeModeEditionCustomDomaine;

bool ModeSemaines(Mode m)
{
    return m == Mode::meDomaine || m == Mode::meDomaineCommeListe || m == Mode::meUneSeuleSemaine;
}

// The modes in which Disposer gives the period band its room, provided FInfosPeriodes is set.
bool ModePeriodes(Mode m)
{
    return m == Mode::mePeriode || m == Mode::meFrequence;
}

// The font's character height in pixels.
int32_t HauteurPixels(const QFont& police, const QWidget* w)
{
    if (police.pixelSize() > 0)
        return police.pixelSize();
    // A font set in points has no pixel size, so it is converted at the widget's resolution: 7
    // points at 96 dpi give 9.33, rounded to 9.
    return static_cast<int32_t>(std::lround(police.pointSizeF() * w->logicalDpiY() / 72.0));
}

void Borner(int32_t& x, int32_t mini, int32_t maxi)
{
    // The lower bound is applied last and wins when the bounds cross: 5 held between 1 and 0 gives
    // 1.
    x = std::max(mini, std::min(x, maxi));
}

// The unit's info ghost.
struct EtatFantome {
    // The ghost, the grid and the selector can each be destroyed elsewhere; these pointers then
    // turn null instead of dangling.
    QPointer<TFantome> Fenetre;
    QTimer* Minuterie = nullptr;
    bool Visible = false;
    QPointer<TCustomPanelDomaine> Grille;
    QPointer<TCustomDomaine> Domaine;
    std::string Texte;
};

EtatFantome& EtatFantomeDomaine()
{
    // One state for all the selectors: a selector that prepares the ghost takes it over from the
    // previous one.
    static EtatFantome etat;
    return etat;
}

// Fills and places the ghost for a cell but does not show it: TopMinuterie does so when the timer
// fires. Callers check that SurAccederInfoFantome is set before coming here.
void PreparerFantome(TCustomDomaine* domaine, TCustomPanelDomaine* grille, int32_t cellule)
{
    EtatFantome& f = EtatFantomeDomaine();
    // If the current ghost is no longer the one held here, a new one is made and counted as
    // hidden, so the timer delay applies again.
    if (f.Fenetre.isNull() || f.Fenetre != Fantome()) {
        f.Fenetre = CreerFantomeDomaine(domaine);
        f.Visible = false;
    }
    f.Grille = grille;
    f.Domaine = domaine;
    f.Texte = domaine->SurAccederInfoFantome(domaine, cellule);
    f.Fenetre->resize(f.Fenetre->width(), grille->height());
    f.Fenetre->SetTexte(QString::fromStdString(f.Texte));
    const QRect r = grille->RectangleCellule(cellule);
    const QPoint coin = domaine->ModeEdition() == Mode::mePeriode ? r.bottomRight() : r.topLeft();
    PlacerFantome(grille->mapToGlobal(coin), false);
    if (f.Minuterie == nullptr) {
        f.Minuterie = new QTimer;
        f.Minuterie->setInterval(FantomeDomaine::IntervalleMinuterie);
        QObject::connect(f.Minuterie, &QTimer::timeout, [] { FantomeDomaine::TopMinuterie(); });
    }
    // A ghost already shown just changes text and place. A timer already running is not restarted,
    // so moving from cell to cell does not put off the display.
    if (!f.Visible && !f.Minuterie->isActive())
        f.Minuterie->start();
}

} // namespace

namespace FantomeDomaine {

// When set, it replaces Qt's application state in TopMinuterie and in the grid's hover handling.
std::function<bool()> ApplicationActive;

bool Visible()
{
    return EtatFantomeDomaine().Visible;
}

bool MinuterieArmee()
{
    return EtatFantomeDomaine().Minuterie != nullptr && EtatFantomeDomaine().Minuterie->isActive();
}

const TCustomDomaine* Domaine()
{
    return EtatFantomeDomaine().Domaine.data();
}

QWidget* Fenetre()
{
    return EtatFantomeDomaine().Fenetre;
}

std::string Texte()
{
    return EtatFantomeDomaine().Texte;
}

void TopMinuterie()
{
    EtatFantome& f = EtatFantomeDomaine();
    // The ghost was destroyed by someone else: the whole state is dropped, timer included, or it
    // would go on ticking for nothing.
    if (f.Fenetre.isNull()) {
        Masquer();
        return;
    }
    const bool actif = ApplicationActive ? ApplicationActive()
                                         : QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!actif)
        return; // waits for the next tick
    if (f.Minuterie != nullptr)
        f.Minuterie->stop();
    // An entry in progress is ended and the ghost stays hidden. The timer is already stopped, so
    // it takes another PreparerFantome to arm it again.
    if (EntreeEnCours()) {
        TerminerSaisieEnCours(false);
        return;
    }
    f.Fenetre->show();
    f.Visible = true;
}

// Brings the state back to its initial values. Calling it with nothing shown does no harm: the
// pointers are null and deleting a null timer has no effect.
void Masquer()
{
    EtatFantome& f = EtatFantomeDomaine();
    // Only the ghost this unit made: a list may have its own up by now.
    if (!f.Fenetre.isNull() && f.Fenetre == Fantome())
        LibererFantome();
    f.Fenetre = nullptr;
    delete f.Minuterie;
    f.Minuterie = nullptr;
    f.Visible = false;
    f.Grille = nullptr;
    f.Domaine = nullptr;
    f.Texte.clear();
}

} // namespace FantomeDomaine

// --- Week grid ----------------------------------------------------------------------------------------

TCustomPanelDomaine::TCustomPanelDomaine(TCustomDomaine* domaine) : TVokPanel(domaine), FDomaine(domaine)
{
    SetBevelOuter(TBevelCut::bvNone);
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

TCustomPanelDomaine::~TCustomPanelDomaine()
{
    // The ghost must not stay up for a grid that is going away.
    if (EtatFantomeDomaine().Grille == this)
        FantomeDomaine::Masquer();
}

void TCustomPanelDomaine::CalculerLargeurCellule()
{
    // One pixel is set aside and the division drops the remainder: 521 pixels for 52 weeks give
    // cells of 10. The inner maximum guards against dividing by zero.
    FLargeurCellule = std::max(0, (width() - 1) / std::max(1, FDomaine->NombreSemaines()));
}

int32_t TCustomPanelDomaine::CelluleEnX(int32_t x) const
{
    const int32_t n = FDomaine->NombreSemaines();
    // A grid narrower than its weeks has cells of no width: every x stands for a week of the span.
    int32_t semaine = FLargeurCellule > 0 ? (x >= 0 ? x / FLargeurCellule : -1) + 1 : 1;
    // The week is always within the span: with cells of 10, x = 25 gives week 3, a negative x
    // gives 1 and an x past the end gives the last week.
    Borner(semaine, 1, n);
    return semaine;
}

QRect TCustomPanelDomaine::RectangleCellule(int32_t semaine) const
{
    // Weeks count from 1 and the first cell starts at pixel 1: with cells of 10, week 3 covers x
    // 21 to 30.
    return QRect(1 + (semaine - 1) * FLargeurCellule, 0, FLargeurCellule, height());
}

void TCustomPanelDomaine::RedessinerCellules(int32_t de, int32_t a)
{
    if (de > a)
        std::swap(de, a);
    // Takes one pixel more than the cells, to include the right edge: weeks 3 to 5 with cells of
    // 10 repaint 31 pixels from x 21.
    update(QRect(1 + (de - 1) * FLargeurCellule, 0, (a - de + 1) * FLargeurCellule + 1, height()));
}

int32_t TCustomPanelDomaine::XConfine(int32_t x) const
{
    Borner(x, FConfinementGauche, std::max(FConfinementGauche, FConfinementDroite));
    return x;
}

void TCustomPanelDomaine::resizeEvent(QResizeEvent* e)
{
    TVokPanel::resizeEvent(e);
    CalculerLargeurCellule();
    // The selector's layout depends on the grid's size. When the resize comes from Disposer
    // itself, its guard makes this call return at once.
    FDomaine->Disposer();
}

void TCustomPanelDomaine::mousePressEvent(QMouseEvent* e)
{
    // A click that ends a running entry does nothing else; the selection is left as it is.
    if (TerminerSaisieEnCours(false))
        return;
    const Mode mode = FDomaine->ModeEdition();
    if (!ModeSemaines(mode) || (e->buttons() & Qt::RightButton) || !(e->buttons() & Qt::LeftButton))
        return;
    const Qt::KeyboardModifiers etat = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool shiftSeul = etat == Qt::ShiftModifier;
    const int32_t cellule = CelluleEnX(e->position().toPoint().x());
    // FReference is the set each step of the gesture starts from. Shift alone keeps it along with
    // the anchor, so a Shift click redraws the range of the previous click. In list mode the first
    // Shift click after another click takes the current set instead, so that it starts from what
    // that click selected.
    if (!shiftSeul || (mode == Mode::meDomaineCommeListe && !FShiftPrecedent))
        FReference = FDomaine->Semaines();
    if (!shiftSeul)
        FAncre = cellule;
    FShiftPrecedent = shiftSeul;
    FEtat = etat;
    // An inert week starts no gesture, but the anchor and the reference have already moved: a
    // later Shift click extends from this week.
    if (!FDomaine->SemainesActives().Contient(cellule))
        return;
    FDomaine->Notifier(FDomaine->OnClick);
    FDomaine->Notifier(FDomaine->SurPreModificationDomaine);
    FGlisser = true;
    // No confinement of the pointer here: the cell under it is computed within the same bounds.
    if (FDomaine->WithDrag() && !(etat & Qt::ShiftModifier)) {
        // The drag can reach every week of the grid.
        FConfinementGauche = 1;
        FConfinementDroite = FDomaine->NombreSemaines() * FLargeurCellule;
    } else {
        // The pixels whose week is the pressed one.
        FConfinementGauche = (cellule - 1) * FLargeurCellule;
        // The drag stays on the pressed week: with cells of 10, week 3 keeps x between 20 and 29,
        // which CelluleEnX turns back into 3.
        FConfinementDroite = FConfinementGauche + std::max(0, FLargeurCellule - 1);
    }
    // Set beforehand, so that the update below takes the pressed cell as the previous one and not
    // the last cell of an earlier gesture.
    FCourante = cellule;
    MettreAJourSelection(cellule);
}

void TCustomPanelDomaine::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (FGlisser) {
        if (!(e->buttons() & Qt::LeftButton))
            return;
        const int32_t cellule = CelluleEnX(XConfine(p.x()));
        // The selection depends on the week alone, so moves within the same cell are ignored.
        if (cellule == FCourante)
            return;
        MettreAJourSelection(cellule);
        if (FDomaine->SurCelluleMouseMove)
            FDomaine->SurCelluleMouseMove(FDomaine, cellule);
        if (FDomaine->CellHint() && FDomaine->SurAccederInfoFantome)
            PreparerFantome(FDomaine, this, cellule);
        return;
    }
    const bool dedans = p.x() >= 1 && p.x() <= FDomaine->NombreSemaines() * FLargeurCellule + 1 && p.y() >= 0 &&
                        p.y() <= height();
    // Outside the cells the hovered week is -1, which makes Survoler hide the ghost.
    Survoler(dedans ? CelluleEnX(p.x()) : -1);
}

void TCustomPanelDomaine::leaveEvent(QEvent* e)
{
    TVokPanel::leaveEvent(e);
    // During a drag the pointer may leave the grid; the gesture goes on and the ghost with it.
    if (!FGlisser)
        Survoler(-1);
}

void TCustomPanelDomaine::Survoler(int32_t cellule)
{
    const bool actif = FantomeDomaine::ApplicationActive
                           ? FantomeDomaine::ApplicationActive()
                           : QGuiApplication::applicationState() == Qt::ApplicationActive;
    // In an inactive application no hover begins, but one already begun is still followed, so that
    // its end can hide the ghost.
    if ((!actif && FSurvolee == -1) || cellule == FSurvolee)
        return;
    FSurvolee = cellule;
    if (FDomaine->SurCelluleMouseMove)
        FDomaine->SurCelluleMouseMove(FDomaine, cellule);
    if (FDomaine->CellHint() && FDomaine->SurAccederInfoFantome) {
        if (cellule == -1)
            FantomeDomaine::Masquer();
        else
            PreparerFantome(FDomaine, this, cellule);
    }
}

void TCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* e)
{
    const int32_t x = e->position().toPoint().x();
    if (FGlisser) {
        FGlisser = false;
        // The last step is computed as if from the start of the gesture: with the reference as the
        // old set, the repainted range covers all that the gesture changed from it.
        FDomaine->FSemaines = FReference;
        MettreAJourSelection(CelluleEnX(XConfine(x)));
        // Read before the handler and put back after it, so the hint setting survives whatever the
        // handler does.
        const bool cellHint = FDomaine->CellHint();
        FDomaine->Notifier(FDomaine->SurPostModificationDomaine);
        FDomaine->SetCellHint(cellHint);
    } else if (FDomaine->ModeEdition() == Mode::mePeriode && e->button() == Qt::LeftButton &&
               FDomaine->SurSelectionPeriode) {
        // A press starts no drag in this mode, so the release is what selects the period.
        FDomaine->SurSelectionPeriode(FDomaine, CelluleEnX(x));
    }
    FantomeDomaine::Masquer();
    // Forgetting the hovered cell makes the next move count as an arrival, which prepares the
    // ghost again.
    FSurvolee = -1;
}

void TCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int32_t cellule = CelluleEnX(e->position().toPoint().x());
    switch (FDomaine->ModeEdition()) {
    case Mode::mePeriode: FDomaine->GrilleDoubleClic(cellule); break;
    case Mode::meFrequence:
        if (FDomaine->OnDblClick)
            FDomaine->OnDblClick(FDomaine, cellule);
        break;
    // Qt sends a double click in place of the second press. Handling it as a press lets two quick
    // clicks act as two clicks.
    default: mousePressEvent(e); break;
    }
}

// Computes the set from FReference and the range between the anchor and `c`, not from the previous
// step. Dragging back therefore gives the weeks passed over their earlier state again.
void TCustomPanelDomaine::MettreAJourSelection(int32_t c)
{
    const TypeDomaineHebdomadaire ancien = FDomaine->Semaines();
    const TypeDomaineHebdomadaire& actives = FDomaine->SemainesActives();
    const int32_t precedente = FCourante;
    FCourante = c;
    const int32_t de = std::min(FAncre, c), a = std::max(FAncre, c);
    auto plage = [&](TypeDomaineHebdomadaire& d, bool ajouter) {
        for (int32_t s = de; s <= a; ++s)
            ajouter ? d.Inclure(s) : d.Exclure(s);
    };
    TypeDomaineHebdomadaire nouveau{};
    switch (FDomaine->ModeEdition()) {
    case Mode::meUneSeuleSemaine:
        // An inert week leaves the set empty, so no active week remains selected.
        if (actives.Contient(c))
            nouveau.Inclure(c);
        break;
    case Mode::meDomaineCommeListe:
        if (FEtat == Qt::ControlModifier) {
            nouveau = FReference;
            // With Ctrl the range takes the opposite of the anchor's state in the reference: from
            // {3, 4}, dragging from 3 to 5 removes weeks 3 to 5.
            plage(nouveau, !FReference.Contient(FAncre));
        } else if (FEtat == Qt::ShiftModifier) {
            nouveau = FReference;
            // With Shift the range takes the anchor's own state: after a click on 3, a Shift click
            // on 6 selects 3 to 6; if the anchor was off, the range is cleared.
            plage(nouveau, FReference.Contient(FAncre));
        } else {
            // A plain click or drag keeps nothing of the reference among the active weeks.
            plage(nouveau, true);
        }
        break;
    default:
        nouveau = FReference;
        // The anchor decides for the whole range. A click on 3 in an empty set, then a Shift click
        // on 6, selects 3 to 6: the reference kept by the Shift click is still the empty set.
        plage(nouveau, !FReference.Contient(FAncre));
        break;
    }
    // Inert weeks keep their state whatever the gesture.
    nouveau = (nouveau & actives) | (ancien - actives);
    if (nouveau == ancien) {
        if (precedente > 0)
            RedessinerCellules(precedente, precedente);
        return;
    }
    FDomaine->FSemaines = nouveau;
    FDomaine->MettreAJourMoisChoisis();
    // First and last weeks that changed; 0 means none found yet, as weeks count from 1.
    int32_t bas = 0, haut = 0;
    for (int32_t s = 0; s < 56; ++s)
        if (nouveau.Contient(s) != ancien.Contient(s)) {
            if (bas == 0)
                bas = s;
            haut = s;
        }
    // The cell just left is repainted too: changes on weeks 4 to 9 with week 12 as the previous
    // cell repaint 4 to 12.
    if (precedente > 0) {
        bas = std::min(bas, precedente);
        haut = std::max(haut, precedente);
    }
    RedessinerCellules(bas, haut);
    if (FDomaine->AfficherTotal())
        FDomaine->PanneauLibelle()->update();
}

// --- Month band ---------------------------------------------------------------------------------------

TMoisDomaine::TMoisDomaine(TCustomDomaine* domaine) : TVokPanel(domaine), FDomaine(domaine)
{
    SetBevelOuter(TBevelCut::bvNone);
}

// Thousandths of a pixel per day, to keep the arithmetic in integers: 52 cells of 10 pixels over
// 363 days give about 1433, or 1.43 pixels a day. The span is one day short of the full weeks, so
// even a single week divides by 6 and not by 0.
int32_t TMoisDomaine::Echelle() const
{
    const TCustomPanelDomaine* g = FDomaine->Grille();
    const double premier = std::floor(FDomaine->DatePremierJour());
    const double dernier = premier + 7.0 * FDomaine->NombreSemaines() - 1;
    return MulDiv(int64_t{g->LargeurCellule()} * FDomaine->NombreSemaines(), 1000,
                  static_cast<int64_t>(dernier - premier));
}

// Goes through the start of month rank 1, which may lie left of the grid. At 1433 thousandths, a
// month begun 3 days before the first day starts 4 pixels left of the grid, and a date 31 days
// after that start falls 44 pixels further on. Each part is rounded on its own.
int32_t TMoisDomaine::XDeLaDate(double date) const
{
    const double premier = std::floor(FDomaine->DatePremierJour());
    const double debut = TMethodesCalendrier::PremierJourDuMois(1, false, premier);
    const int32_t p = Echelle();
    const int32_t xDebut = MulDiv(p, static_cast<int64_t>(debut - premier), 1000) + FDomaine->Grille()->x();
    return MulDiv(p, static_cast<int64_t>(std::floor(date) - debut), 1000) + xDebut;
}

int32_t TMoisDomaine::RangEnX(int32_t x) const
{
    const double premier = std::floor(FDomaine->DatePremierJour());
    // Weeks that start in mid-month can touch 13 months in a year, hence 13 ranks. A rank ends
    // where the next one starts; an x left of the band gives 1 and one past the end gives 13.
    for (int32_t r = 1; r <= 13; ++r) {
        const double fin = TMethodesCalendrier::PremierJourDuMois(r + 1, false, premier);
        if (x < XDeLaDate(fin) || r == 13)
            return r;
    }
    return 13;
}

void TMoisDomaine::resizeEvent(QResizeEvent* e)
{
    TVokPanel::resizeEvent(e);
    FDomaine->Disposer();
}

void TMoisDomaine::mousePressEvent(QMouseEvent* e)
{
    if (TerminerSaisieEnCours(false))
        return;
    if (FDomaine->ModeEdition() != Mode::meMois || !(e->buttons() & Qt::LeftButton) ||
        (e->buttons() & Qt::RightButton))
        return;
    const bool shiftSeul = (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == Qt::ShiftModifier;
    const int32_t rang = RangEnX(e->position().toPoint().x());
    // Shift alone keeps the anchor and the reference of the previous gesture, so the range is
    // stretched from where that one began.
    if (!shiftSeul) {
        FReference = FDomaine->MoisChoisis();
        FAncre = rang;
    }
    FShiftPrecedent = shiftSeul;
    FDomaine->Notifier(FDomaine->OnClick);
    FDomaine->Notifier(FDomaine->SurPreModificationDomaine);
    FGlisser = true;
    MettreAJour(rang);
}

void TMoisDomaine::mouseMoveEvent(QMouseEvent* e)
{
    if (FGlisser && (e->buttons() & Qt::LeftButton)) {
        const int32_t rang = RangEnX(e->position().toPoint().x());
        if (rang != FCourant)
            MettreAJour(rang);
    }
}

void TMoisDomaine::mouseReleaseEvent(QMouseEvent* e)
{
    if (!FGlisser)
        return;
    FGlisser = false;
    // The release may fall on a month no move reported, so the range is computed one last time
    // before the handler is told.
    MettreAJour(RangEnX(e->position().toPoint().x()));
    FDomaine->Notifier(FDomaine->SurPostModificationDomaine);
}

// The second press of a double click is dropped. Its release then finds no drag in progress and
// changes nothing.
void TMoisDomaine::mouseDoubleClickEvent(QMouseEvent*) {}

void TMoisDomaine::MettreAJour(int32_t rang)
{
    FCourant = rang;
    TypeEnsembleMois mois = FReference;
    // The anchor's state in the reference decides for the whole range: with ranks 2 and 3 chosen,
    // dragging from 2 to 4 removes 2, 3 and 4. Bit `r` of the set stands for rank `r`.
    const bool retirer = MoisPresent(FReference, FAncre);
    for (int32_t r = std::min(FAncre, rang); r <= std::max(FAncre, rang); ++r)
        mois = static_cast<TypeEnsembleMois>(retirer ? mois & ~(1u << r) : mois | (1u << r));
    FDomaine->AffecterMoisChoisis(mois);
}

// --- Period marker ------------------------------------------------------------------------------------

TPeriodeDomaine::TPeriodeDomaine(TCustomDomaine* domaine, QWidget* bande, int32_t semaine)
    : TGraphicPanel(bande), FSemaine(semaine)
{
    SetBevelOuter(TBevelCut::bvNone);
    // The band takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The selector does the painting. It owns the band that holds the marker, so the captured
    // pointer stays valid as long as the marker lives.
    OnPaint = [domaine](TGraphicPanel* p, QPainter& peintre) {
        domaine->PeindreMarqueur(static_cast<TPeriodeDomaine*>(p), peintre);
    };
}

void TPeriodeDomaine::Placer(int32_t largeurCellule, int32_t largeurBande, int32_t hauteurBande)
{
    FLargeurCellule = largeurCellule;
    // The first period's marker is hidden and has no width, but it keeps x at 1: Disposer starts
    // the first label from its right edge.
    if (FSemaine <= 1) {
        setGeometry(1, 0, 0, hauteurBande);
        hide();
        return;
    }
    const int32_t largeur = std::max(0, largeurCellule - 2);
    // Centred on the week's left edge: week 5 with cells of 12 gives a width of 10 and an x of 43.
    // The marker is then held inside the band, the left limit winning if the band is too narrow.
    int32_t x = (FSemaine - 1) * largeurCellule - largeur / 2;
    x = std::min(x, largeurBande - largeur - 1);
    x = std::max(x, 1);
    setGeometry(x, 0, largeur, hauteurBande);
    show();
}

void TPeriodeDomaine::Paint(QPainter& peintre)
{
    TGraphicPanel::Paint(peintre);
}

// --- Selector -----------------------------------------------------------------------------------------

TCustomDomaine::TCustomDomaine(QWidget* parent)
    : TVokCustomPanel(parent), TEtendueAnnee(TFinEtendue::FinDeSemaine)
{
    FFontNombres = QFont(QStringLiteral("Arial"));
    FFontNombres.setPointSize(7);
    FFontLibelle = FFontValeur = FFontInfosMois = FFontInfosPeriodes = font();
    // Builds a child panel whose painting is handed to a member function of the selector.
    auto panneau = [this](auto peindre) {
        auto* p = new TGraphicPanel(this);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->OnPaint = [this, peindre](TGraphicPanel*, QPainter& peintre) { (this->*peindre)(peintre); };
        return p;
    };
    FPanneauLibelle = panneau(&TCustomDomaine::PeindreLibelle);
    // The pointer's shape over the caption must follow moves made with no button held.
    FPanneauLibelle->setMouseTracking(true);
    // The mouse on the caption, value and period panels is handled by the selector's eventFilter.
    FPanneauLibelle->installEventFilter(this);
    FPanneauValeur = panneau(&TCustomDomaine::PeindreValeur);
    FPanneauValeur->SetColor(clWhite);
    FPanneauValeur->installEventFilter(this);
    FBandeSemaines = panneau(&TCustomDomaine::PeindreBandeSemaines);
    FBandePeriodes = new TGraphicPanel(this);
    FBandePeriodes->SetBevelOuter(TBevelCut::bvNone);
    FBandePeriodes->installEventFilter(this);
    // The grid comes after the week strip: it covers the strip's lowest pixels.
    FGrille = new TCustomPanelDomaine(this);
    FMois = new TMoisDomaine(this);
    FDebutsPeriodes = {};
    // Week 1 always has its marker, at index 0; the period code relies on the list never being
    // empty between two calls.
    FMarqueurs.push_back(new TPeriodeDomaine(this, FBandePeriodes, 1));
    FLibellesPeriodes.push_back(new TGraphicPanel(FBandePeriodes));
    FLibellesPeriodes.back()->SetBevelOuter(TBevelCut::bvNone);
    FGrille->CalculerLargeurCellule();
    // Resizes that came before the grid and the month band existed were ignored by Disposer, so
    // the first layout is done here.
    Disposer();
}

TCustomDomaine::~TCustomDomaine()
{
    // The shared ghost state may name this selector; it is cleared while the selector is still
    // whole.
    if (EtatFantomeDomaine().Domaine == this)
        FantomeDomaine::Masquer();
    LibererMarqueurs();
}

void TCustomDomaine::LibererMarqueurs()
{
    for (TGraphicPanel* l : FLibellesPeriodes)
        delete l;
    FLibellesPeriodes.clear();
    for (TPeriodeDomaine* m : FMarqueurs)
        delete m;
    FMarqueurs.clear();
    // The index of a dragged marker means nothing once the list is emptied, so the drag is dropped
    // with it.
    FMarqueurTire = 0;
}

void TCustomDomaine::ToutRedessiner()
{
    update();
    for (QWidget* w : std::initializer_list<QWidget*>{FPanneauLibelle, FPanneauValeur, FGrille, FMois, FBandeSemaines,
                                                      FBandePeriodes})
        w->update();
    for (TGraphicPanel* l : FLibellesPeriodes)
        l->update();
    for (TPeriodeDomaine* m : FMarqueurs)
        m->update();
}

// --- Dates --------------------------------------------------------------------------------------------

void TCustomDomaine::EtendueChangee(TChangementEtendue quoi)
{
    // The chosen months depend on the dates the weeks fall on, so a new first day changes them;
    // any other change of span affects the cell width.
    if (quoi == TChangementEtendue::PremierJour)
        MettreAJourMoisChoisis();
    else
        FGrille->CalculerLargeurCellule();
    Disposer();
    ToutRedessiner();
}

// --- Week sets ----------------------------------------------------------------------------------------

void TCustomDomaine::MettreAJourMoisChoisis()
{
    // The months are derived from the weeks: each call replaces the set, including one given
    // through AffecterMoisChoisis.
    FMoisChoisis = TMethodesDomaine::MoisComplets(FSemaines, false, FPremierJour);
}

void TCustomDomaine::AffecterSemainesActives(const TypeDomaineHebdomadaire& d)
{
    if (d == FSemainesActives)
        return;
    FSemainesActives = d;
    FPanneauLibelle->update();
    FMois->update();
    FGrille->update();
}

void TCustomDomaine::AffecterSemaines(const TypeDomaineHebdomadaire& d)
{
    if (d == FSemaines)
        return;
    FSemaines = d;
    MettreAJourMoisChoisis();
    FGrille->update();
    FPanneauLibelle->update();
}

void TCustomDomaine::AffecterSemainesDansActives(const TypeDomaineHebdomadaire& d)
{
    // Inert weeks keep their state: with weeks 1 to 10 active and {8, 12} selected, asking for {3,
    // 20} gives {3, 12}.
    AffecterSemaines((d & FSemainesActives) | (FSemaines - FSemainesActives));
}

void TCustomDomaine::AffecterSemainesHachurees(const TypeDomaineHebdomadaire& d)
{
    if (d == FSemainesHachurees)
        return;
    FSemainesHachurees = d;
    FGrille->update();
}

void TCustomDomaine::AffecterSemainesFeriees(const TypeDomaineHebdomadaire& d)
{
    if (d == FSemainesFeriees)
        return;
    FSemainesFeriees = d;
    FGrille->update();
}

void TCustomDomaine::AffecterMoisChoisis(TypeEnsembleMois mois)
{
    if (mois == FMoisChoisis)
        return;
    // Only the month set changes here; the selected weeks are not touched.
    FMoisChoisis = mois;
    FMois->update();
}

void TCustomDomaine::AffecterDebutsPeriodes(const TypeDomaineHebdomadaire& d)
{
    if (d == FDebutsPeriodes)
        return;
    FDebutsPeriodes = d;
    // Markers and labels are rebuilt from scratch, so pointers to them must not be kept across
    // this call.
    LibererMarqueurs();
    FMarqueurs.push_back(new TPeriodeDomaine(this, FBandePeriodes, 1));
    // Week 1 is the first period's start whatever the set says.
    for (int32_t s = 2; s <= 52; ++s)
        if (d.Contient(s) && s <= FNombreSemaines)
            FMarqueurs.push_back(new TPeriodeDomaine(this, FBandePeriodes, s));
    // One label per marker, at the same index: Disposer pairs them that way.
    for (size_t i = 0; i < FMarqueurs.size(); ++i) {
        auto* l = new TGraphicPanel(FBandePeriodes);
        l->SetBevelOuter(TBevelCut::bvNone);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->OnPaint = [this](TGraphicPanel* p, QPainter& peintre) { PeindreLibellePeriode(p, peintre); };
        // A child created after its parent was shown stays hidden until it is shown itself.
        l->show();
        FLibellesPeriodes.push_back(l);
    }
    Disposer();
    ToutRedessiner();
}

// The markers are in order of week, so the last one that starts no later than the week wins: with
// starts 1, 10 and 30, week 12 gives index 1. The result counts from 0.
int32_t TCustomDomaine::IndicePeriode(int32_t semaine) const
{
    int32_t k = 0;
    for (size_t i = 0; i < FMarqueurs.size(); ++i)
        if (FMarqueurs[i]->Semaine() <= semaine)
            k = static_cast<int32_t>(i);
    return k;
}

void TCustomDomaine::FixerCourant(bool v)
{
    FCourant = v;
    FPanneauLibelle->update();
    FBandeSemaines->update();
}

int32_t TCustomDomaine::HauteurBandeMois() const
{
    return FInfosMois ? HauteurPixels(FFontInfosMois, this) + 4 : 0;
}

std::string TCustomDomaine::LibelleDeLaSemaine(int32_t semaine) const
{
    return TMethodesCalendrier::NumeroDeSemaineEnChaine(semaine, FSemainesCalendaires, FPremierJour);
}

// --- Property setters ---------------------------------------------------------------------------------

#define VOK_DOMAINE_SETTER(nom, type, champ, action)                                                                 \
    void TCustomDomaine::nom(type v)                                                                                   \
    {                                                                                                                  \
        if (champ == v)                                                                                                \
            return;                                                                                                    \
        champ = v;                                                                                                     \
        action;                                                                                                        \
    }
// Each setter returns early on an equal value, so layout and repaint run on real changes only.
// Those whose value affects sizes call Disposer before repainting. Actions made of several calls
// are in parentheses, as a bare comma would split the macro's argument.
VOK_DOMAINE_SETTER(SetLibelle, const std::string&, FLibelle, (Disposer(), FPanneauLibelle->update()))
VOK_DOMAINE_SETTER(SetLibelleEditable, bool, FLibelleEditable, FPanneauLibelle->update())
VOK_DOMAINE_SETTER(SetAfficherTotal, bool, FAfficherTotal, FPanneauLibelle->update())
VOK_DOMAINE_SETTER(SetEditionDomaine, bool, FEditionDomaine, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetEditionValeur, bool, FEditionValeur, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetOptions, TypeOptionCustomDomaine, FOptions, (FGrille->update(), FBandeSemaines->update()))
VOK_DOMAINE_SETTER(SetTexteDomaine, const std::string&, FTexteDomaine, FGrille->update())
VOK_DOMAINE_SETTER(SetSur1Chiffre, bool, FSur1Chiffre, (FGrille->update(), FBandeSemaines->update()))
VOK_DOMAINE_SETTER(SetSemainesCalendaires, bool, FSemainesCalendaires, (FGrille->update(), FBandeSemaines->update()))
VOK_DOMAINE_SETTER(SetInfosMois, bool, FInfosMois, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetSeparateursMois, bool, FSeparateursMois, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetInfosSemaines, bool, FInfosSemaines, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetInfosPeriodes, bool, FInfosPeriodes, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetLeftDomaine, int32_t, FLeftDomaine, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetGriserSiInerte, bool, FGriserSiInerte, ToutRedessiner())
VOK_DOMAINE_SETTER(SetFeriesSurCroixSouples, bool, FFeriesSurCroixSouples, FGrille->update())
VOK_DOMAINE_SETTER(SetAvecCouleursParametrables, bool, FAvecCouleursParametrables, FGrille->update())
VOK_DOMAINE_SETTER(SetCouleurFondMois, TColor, FCouleurFondMois, FMois->update())
VOK_DOMAINE_SETTER(SetCouleurMoisSelection, TColor, FCouleurMoisSelection, FMois->update())
VOK_DOMAINE_SETTER(SetCouleurFond, TColor, FCouleurFond, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetCouleurInerte, TColor, FCouleurInerte, (FGrille->update(), FMois->update()))
VOK_DOMAINE_SETTER(SetFontLibelle, const QFont&, FFontLibelle, FPanneauLibelle->update())
VOK_DOMAINE_SETTER(SetFontValeur, const QFont&, FFontValeur, FPanneauValeur->update())
VOK_DOMAINE_SETTER(SetFontInfosMois, const QFont&, FFontInfosMois, (Disposer(), FMois->update()))
VOK_DOMAINE_SETTER(SetFontInfosPeriodes, const QFont&, FFontInfosPeriodes, (Disposer(), ToutRedessiner()))
VOK_DOMAINE_SETTER(SetFontNombres, const QFont&, FFontNombres, (FGrille->update(), FPanneauLibelle->update()))
VOK_DOMAINE_SETTER(SetEncadreNombreSemaines, bool, FEncadreNombreSemaines, FPanneauLibelle->update())
#undef VOK_DOMAINE_SETTER

void TCustomDomaine::SetCouleurSelection(TColor v)
{
    // Set even when the colour is the same: from then on SetColor leaves both selection colours
    // alone.
    FCouleursChoixFixees = true;
    if (FCouleurSelection != v) {
        FCouleurSelection = v;
        FGrille->update();
        FPanneauLibelle->update();
    }
}

void TCustomDomaine::SetCouleurNonSelection(TColor v)
{
    FCouleursChoixFixees = true;
    if (FCouleurNonSelection != v) {
        FCouleurNonSelection = v;
        FGrille->update();
        FPanneauLibelle->update();
    }
}

void TCustomDomaine::SetColor(TColor c)
{
    TVokCustomPanel::SetColor(c);
    if (!FCouleursChoixFixees) {
        // Until one of the two colours is chosen, both follow the background.
        FCouleurSelection = FCouleurNonSelection = c;
        FPanneauLibelle->update();
    }
}

void TCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine v)
{
    if (v == FModeEdition)
        return;
    FModeEdition = v;
    // Months are picked on the month band, so this mode turns it on. Leaving the mode does not
    // turn it off again.
    if (v == Mode::meMois)
        FInfosMois = true;
    FGrille->update();
    if (FAfficherTotal)
        FPanneauLibelle->update();
    Disposer();
    ToutRedessiner();
}

void TCustomDomaine::SetValeur(int32_t v)
{
    if (v == FValeur)
        return;
    FValeur = v;
    FPanneauValeur->update();
}

void TCustomDomaine::SetValeurMinimale(int32_t v)
{
    if (v == FValeurMinimale)
        return;
    FValeurMinimale = v;
    // A negative value means none and a negative bound means no bound, so neither is adjusted.
    if (FValeur >= 0 && v >= 0 && FValeur < v)
        SetValeur(v);
    // The value is fixed when both bounds are set and leave no choice: 5 and 5 disable the panel,
    // while 5 and 6, or 5 with no maximum, leave it open.
    FValeurModifiable = FValeurMinimale < 0 || FValeurMaximale < 0 || FValeurMinimale < FValeurMaximale;
    FPanneauValeur->setEnabled(FValeurModifiable);
    FPanneauValeur->SetColor(FValeurModifiable ? clWhite : Color());
}

void TCustomDomaine::SetValeurMaximale(int32_t v)
{
    if (v == FValeurMaximale)
        return;
    FValeurMaximale = v;
    if (FValeur >= 0 && v >= 0 && FValeur > v)
        SetValeur(v);
    // Same rule as for the minimum, worked out again because either bound can close or reopen the
    // choice.
    FValeurModifiable = FValeurMinimale < 0 || FValeurMaximale < 0 || FValeurMinimale < FValeurMaximale;
    FPanneauValeur->setEnabled(FValeurModifiable);
    FPanneauValeur->SetColor(FValeurModifiable ? clWhite : Color());
}

// --- Layout -------------------------------------------------------------------------------------------

void TCustomDomaine::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}

void TCustomDomaine::changeEvent(QEvent* e)
{
    TVokCustomPanel::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        // A disabled widget gets no more mouse events, so nothing else would take the ghost down.
        if (!isEnabled() && EtatFantomeDomaine().Domaine == this)
            FantomeDomaine::Masquer();
        FPanneauLibelle->setEnabled(isEnabled());
        ToutRedessiner();
    }
}

// Places the bands from the outside in: the month band at the bottom, the period band and the week
// strip at the top, then the caption, the value and the grid in what is left. `h` is the height
// still free and `t` the top of the grid.
void TCustomDomaine::Disposer()
{
    // Moving the children sends resize events that call this method again; the flag stops them.
    // The pointers are null while the constructor runs.
    if (FDisposition || FGrille == nullptr || FMois == nullptr)
        return;
    FDisposition = true;
    // The strip and the period band size themselves on the grid as it stood: a second pass settles them.
    for (int passe = 0; passe < 3; ++passe) {
        const QRect grilleAvant = FGrille->geometry();
        const int32_t W = width(), H = height();
        int32_t h = 0, t = 1, e = 0;
        if (FInfosMois) {
            int32_t n = HauteurPixels(FFontInfosMois, this);
            // The month band is half as high again when it is what the user clicks on: 12 pixels
            // become 18.
            if (FModeEdition == Mode::meMois)
                n = MulDiv(n, 3, 2);
            FMois->setGeometry(1, H - n - 5, std::max(0, W - 2), n + 2);
            FMois->show();
            h = H - (n + 2) - 2;
        } else if (FSeparateursMois) {
            FMois->setGeometry(1, H - 11, std::max(0, W - 2), 10);
            FMois->show();
            h = H - 12;
        } else {
            FMois->hide();
            h = H - 2;
        }
        const bool bande = FInfosPeriodes && ModePeriodes(FModeEdition);
        if (bande) {
            // At least the font's height, and more when the cells are wide: with a font of 11, 60
            // pixels free and 52 weeks, a grid of 1041 pixels gives 18, one of 521 gives 11.
            e = std::max(HauteurPixels(FFontInfosPeriodes, this),
                         std::min(h / 3, (grilleAvant.width() - 1) / FNombreSemaines - 2));
            h -= e + 2;
            t = e + 1;
            FBandePeriodes->show();
        } else {
            FBandePeriodes->hide();
        }
        if (FInfosSemaines && FModeEdition == Mode::meFrequence) {
            FBandeSemaines->setGeometry(grilleAvant.left(), e + 1, grilleAvant.width(), 20);
            FBandeSemaines->show();
            // The strip is 20 pixels high but the grid goes down by 14 only, so it covers the
            // strip's last 6 pixels.
            h -= 15;
            t += 14;
        } else {
            FBandeSemaines->hide();
        }
        h = std::max(0, h);
        if (!FLibelle.empty()) {
            // -1 stands for an automatic position, an eighth of the width: 800 pixels put the grid
            // at 100.
            int32_t x0 = FLeftDomaine == -1 ? W / 8 : FLeftDomaine;
            // Leaves room for the value panel, 30 pixels wide and placed 31 to the left of the
            // grid.
            if (FEditionValeur)
                x0 = std::max(x0, 32);
            FPanneauLibelle->setGeometry(1, t, std::max(0, FEditionValeur ? x0 - 32 : x0 - 1), h);
            FPanneauLibelle->show();
            FPanneauValeur->setGeometry(x0 - 31, 1, 30, h);
            FGrille->setGeometry(x0, t, std::max(0, W - x0), h);
        } else {
            FPanneauLibelle->hide();
            FPanneauValeur->setGeometry(1, t, 30, h);
            if (FEditionValeur)
                FGrille->setGeometry(31, t, std::max(0, W - 31), h);
            else
                FGrille->setGeometry(1, t, std::max(0, W - 2), h);
        }
        FPanneauValeur->setVisible(FEditionValeur);
        FGrille->setVisible(FEditionDomaine);
        // Computed here as well because Qt holds back the resize event of a hidden widget, and the
        // markers below need the width now.
        FGrille->CalculerLargeurCellule();
        const QRect r = FPanneauLibelle->rect();
        // The caption can be edited to the right of a square as high as the panel: a panel of 120
        // by 20 gives a zone from x 26 to 117 and from y 2 to 17.
        FZoneLibelle = QRect(QPoint(r.height() + 4, 0), r.bottomRight()).adjusted(2, 2, -2, -2);
        if (bande) {
            FBandePeriodes->setGeometry(FGrille->x(), 1, FGrille->width(), e);
            const int32_t cw = FGrille->LargeurCellule();
            for (TPeriodeDomaine* m : FMarqueurs) {
                m->Placer(cw, FBandePeriodes->width(), e);
                m->raise();
            }
            for (size_t i = 0; i < FLibellesPeriodes.size(); ++i) {
                TGraphicPanel* l = FLibellesPeriodes[i];
                // With a single period there is nothing to tell apart, so its label gets no area.
                if (FMarqueurs.size() <= 1) {
                    l->setGeometry(0, 0, 0, 0);
                    continue;
                }
                const TPeriodeDomaine* m = FMarqueurs[i];
                // A label fills the gap between its marker and the next one, or the end of the
                // last week; the maximum covers markers that overlap.
                const int32_t gauche = m->x() + m->width();
                const int32_t droite =
                    i + 1 < FMarqueurs.size() ? FMarqueurs[i + 1]->x() : FNombreSemaines * cw + 1;
                l->setGeometry(gauche, 0, std::max(0, droite - gauche), e);
                l->lower();
            }
        }
        // A pass that leaves the grid where it was has settled the sizes taken from it; otherwise
        // at most three passes are made.
        if (FGrille->geometry() == grilleAvant)
            break;
    }
    FDisposition = false;
}

// --- Period gestures ----------------------------------------------------------------------------------

void TCustomDomaine::GrilleDoubleClic(int32_t c)
{
    FantomeDomaine::Masquer();
    // Week 1 starts the first period in any case, so it can be neither added nor removed.
    if (c == 1)
        return;
    if (!FDebutsPeriodes.Contient(c)) {
        // With no request handler the answer is yes. The creation event comes after the set has
        // changed, while the removal event below comes before, when the period is still there.
        if (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, c)) {
            TypeDomaineHebdomadaire d = FDebutsPeriodes;
            d.Inclure(c);
            AffecterDebutsPeriodes(d);
            if (SurCreationPeriode)
                SurCreationPeriode(this, c);
        }
    } else if (FAvecSuppressionPeriodeSurDblClick) {
        if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, c)) {
            if (SurSuppressionPeriode)
                SurSuppressionPeriode(this, c, true);
            TypeDomaineHebdomadaire d = FDebutsPeriodes;
            d.Exclure(c);
            AffecterDebutsPeriodes(d);
        }
    }
    FGrille->update();
    Notifier(SurPostModificationDomaine);
}

// Gives the marker's rank from 1, or 0 for none. The hidden first marker has no width and so can
// never be hit.
int32_t TCustomDomaine::MarqueurEnX(int32_t x) const
{
    for (size_t i = 0; i < FMarqueurs.size(); ++i) {
        const TPeriodeDomaine* m = FMarqueurs[i];
        if (m->x() < x && x < m->x() + m->width())
            return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

// Tells the handler before removing the start. `agrandir` is passed on to it as is: BandeRelachee
// gives false for a drop on the previous marker, true for a drop on the next one or at the end.
void TCustomDomaine::SupprimerPeriode(int32_t semaine, bool agrandir)
{
    if (SurRequeteSuppressionPeriode && !SurRequeteSuppressionPeriode(this, semaine))
        return;
    if (SurSuppressionPeriode)
        SurSuppressionPeriode(this, semaine, agrandir);
    TypeDomaineHebdomadaire d = FDebutsPeriodes;
    d.Exclure(semaine);
    AffecterDebutsPeriodes(d);
}

void TCustomDomaine::BandeAppuyee(QMouseEvent* e)
{
    if (FModeEdition != Mode::mePeriode || e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton))
        return;
    const int32_t x = e->position().toPoint().x();
    const int32_t i = MarqueurEnX(x);
    if (i <= 1)
        return;
    TPeriodeDomaine* m = FMarqueurs[static_cast<size_t>(i - 1)];
    const int32_t demi = m->width() / 2;
    // Distance from the pointer to the marker's centre, kept so the marker does not jump: pressed
    // at 45 on a marker at 43 and 10 wide, it is 3, and moving to 45 puts the marker back at 43.
    m->FDecalage = demi + m->x() - x;
    m->FSemaineAuDepart = m->Semaine();
    auto centre = [](const TPeriodeDomaine* p) { return p->x() + p->width() / 2; };
    // The centre can travel from the previous marker's centre to the next one's, since a drop on a
    // neighbour removes the period. The limits are pointer positions, hence the offset taken off.
    FMarqueurMin = (i == 2 ? -demi : centre(FMarqueurs[static_cast<size_t>(i - 2)])) - m->FDecalage;
    FMarqueurMax = (static_cast<size_t>(i) == FMarqueurs.size()
                        ? FNombreSemaines * FGrille->LargeurCellule() + demi + 2
                        : centre(FMarqueurs[static_cast<size_t>(i)]) + 1) -
                   m->FDecalage;
    m->raise();
    FBandePeriodes->setCursor(Qt::BlankCursor);
    // Rank from 1, where 0 means no drag; BandeDeplacee and BandeRelachee test it first.
    FMarqueurTire = i;
}

void TCustomDomaine::BandeDeplacee(QMouseEvent* e)
{
    if (FMarqueurTire == 0)
        return;
    TPeriodeDomaine* m = FMarqueurs[static_cast<size_t>(FMarqueurTire - 1)];
    int32_t x = e->position().toPoint().x();
    Borner(x, FMarqueurMin, std::max(FMarqueurMin, FMarqueurMax));
    m->move(x + m->FDecalage - m->width() / 2, 0);
}

void TCustomDomaine::BandeRelachee(QMouseEvent* e)
{
    if (FMarqueurTire == 0)
        return;
    BandeDeplacee(e);
    FBandePeriodes->unsetCursor();
    const size_t i = static_cast<size_t>(FMarqueurTire - 1);
    // Cleared before the handlers run: they can rebuild the markers or start events that come back
    // here.
    FMarqueurTire = 0;
    TPeriodeDomaine* m = FMarqueurs[i];
    const int32_t cw = FGrille->LargeurCellule();
    const int32_t centre = m->x() + m->width() / 2;
    int32_t w = FGrille->CelluleEnX(centre);
    // A marker stands on a week's left edge, so the nearest edge is sought: with cells of 12 and a
    // marker 10 wide at x 50, the centre falls in week 5, whose edge at 49 is already behind, and
    // week 6 is taken.
    if ((w - 1) * cw + 1 < m->x())
        ++w;
    const int32_t ancien = m->FSemaineAuDepart;
    // There is always a marker before this one, as BandeAppuyee refuses the first.
    const int32_t precedent = FMarqueurs[i - 1]->Semaine();
    const int32_t suivant = i + 1 < FMarqueurs.size() ? FMarqueurs[i + 1]->Semaine() : 0;
    if (w == precedent) {
        SupprimerPeriode(ancien, false);
    } else if ((suivant != 0 && w == suivant) || centre >= FNombreSemaines * cw - m->width() / 2) {
        SupprimerPeriode(ancien, true);
    } else if (w != ancien) {
        if (!SurRequeteModificationPeriode || SurRequeteModificationPeriode(this, ancien)) {
            // The marker and the set are changed in place, without a rebuild. The order of the
            // markers holds because the drag was bounded by the neighbours.
            m->FixerSemaine(w);
            if (SurModificationPeriode)
                SurModificationPeriode(this, ancien, w);
            FDebutsPeriodes.Exclure(ancien);
            if (w >= 1 && w <= 52)
                FDebutsPeriodes.Inclure(w);
        }
    } else if (SurSelectionPeriode) {
        // Dropped where it was taken, the marker was simply clicked: the period is selected.
        SurSelectionPeriode(this, ancien);
    }
    Notifier(SurPostModificationDomaine);
    // Puts the marker exactly on its week, or back where it was after a refusal. After a removal
    // `m` no longer exists, so nothing uses it from here on.
    Disposer();
    ToutRedessiner();
}

void TCustomDomaine::BandeDoubleClic(QMouseEvent* e)
{
    FantomeDomaine::Masquer();
    if (FModeEdition != Mode::mePeriode)
        return;
    const int32_t x = e->position().toPoint().x();
    const int32_t i = MarqueurEnX(x);
    if (i == 0) {
        const int32_t cw = FGrille->LargeurCellule();
        int32_t w = FGrille->CelluleEnX(x);
        // The nearest week edge is taken: with cells of 12, x = 56 is in week 5 but past its
        // middle at 55, so the period starts at week 6.
        if (x > (w - 1) * cw + 1 + cw / 2)
            ++w;
        // A start past the last week would open a period of no week.
        if (w == 1 || w > FNombreSemaines || FDebutsPeriodes.Contient(w))
            return;
        if (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, w)) {
            TypeDomaineHebdomadaire d = FDebutsPeriodes;
            d.Inclure(w);
            AffecterDebutsPeriodes(d);
            if (SurCreationPeriode) {
                SurCreationPeriode(this, w);
                Notifier(SurPostModificationDomaine);
            }
        }
    } else if (FAvecSuppressionPeriodeSurDblClick) {
        const int32_t semaine = FMarqueurs[static_cast<size_t>(i - 1)]->Semaine();
        if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, semaine)) {
            if (SurSuppressionPeriode)
                SurSuppressionPeriode(this, semaine, true);
            TypeDomaineHebdomadaire d = FDebutsPeriodes;
            d.Exclure(semaine);
            AffecterDebutsPeriodes(d);
        }
    }
    FGrille->update();
}

// --- Value and caption entry --------------------------------------------------------------------------

void TCustomDomaine::SaisirValeur()
{
    Notifier(OnClick);
    Notifier(SurPreModificationDomaine);
    // No value is shown as 999. If 999 comes back while there is still no value, it counts as
    // nothing entered.
    std::string texte = FValeur < 0 ? "999" : std::to_string(FValeur);
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    QPointer<TCustomDomaine> moi(this);
    const bool valide = SaisirNombre(FPanneauValeur, TypeDonnee::Entier, FPanneauValeur->rect(), "999", false, true,
                                     false, ToucheValidationRetour, finale, texte, true);
    // The selector can be destroyed while the entry runs; no member may be touched after that.
    if (moi.isNull())
        return;
    if (valide && !(texte == "999" && FValeur < 0)) {
        bool ok = false;
        const int32_t v = QString::fromStdString(texte).trimmed().toInt(&ok);
        if (ok) {
            // A number out of bounds is reported and the old value stays; it is not brought back
            // to the nearest bound.
            if ((FValeurMinimale >= 0 && v < FValeurMinimale) || (FValeurMaximale >= 0 && v > FValeurMaximale))
                Notifier(SurSaisieValeurHorsInterval);
            else
                SetValeur(v);
        }
    }
    Notifier(SurPostModificationDomaine);
}

void TCustomDomaine::SaisirLibelle()
{
    std::string texte = QString::fromStdString(FLibelle).trimmed().toStdString();
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    QPointer<TCustomDomaine> moi(this);
    const bool valide = SaisirTexte(FPanneauLibelle, TypeDonnee::Texte, FZoneLibelle, LongueurMaxLibelle, true, false,
                                    false, nullptr, finale, texte);
    // Nothing is stored or notified when the selector is gone, the entry was cancelled or the text
    // is the same.
    if (moi.isNull() || !valide || texte == FLibelle)
        return;
    SetLibelle(texte);
    Notifier(SurModificationLibelle);
}

// Mouse events handled here return true, so the panels do not see them; the rest goes to the base
// class.
bool TCustomDomaine::eventFilter(QObject* objet, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (objet == FBandePeriodes) {
        auto m = [e] { return static_cast<QMouseEvent*>(e); };
        switch (type) {
        case QEvent::MouseButtonPress: BandeAppuyee(m()); return true;
        case QEvent::MouseMove: BandeDeplacee(m()); return true;
        case QEvent::MouseButtonRelease: BandeRelachee(m()); return true;
        case QEvent::MouseButtonDblClick: BandeDoubleClic(m()); return true;
        default: break;
        }
    } else if (objet == FPanneauValeur) {
        if (type == QEvent::MouseButtonPress) {
            // The press only ends a running entry. The value's own entry opens on release, and
            // only if the pointer is still over the panel.
            TerminerSaisieEnCours(false);
            return true;
        }
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            FValeurModifiable && FPanneauValeur->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            SaisirValeur();
            return true;
        }
    } else if (objet == FPanneauLibelle) {
        if (type == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            // The text cursor shows where a click would open the caption entry. The move is not
            // consumed and still reaches the panel.
            if (FLibelleEditable && FZoneLibelle.contains(p))
                FPanneauLibelle->setCursor(Qt::IBeamCursor);
            else
                FPanneauLibelle->unsetCursor();
        } else if (type == QEvent::MouseButtonPress) {
            if (TerminerSaisieEnCours(false))
                return true;
            Notifier(OnClick);
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (FLibelleEditable && FZoneLibelle.contains(p))
                SaisirLibelle();
            return true;
        }
    }
    return TVokCustomPanel::eventFilter(objet, e);
}

TFantome* CreerFantomeDomaine(TCustomDomaine* domaine)
{
    TFantome* f = NouveauFantome();
    f->Clair = f->AvecPointe = f->SousLeCurseur = f->Bulle = f->PointeADroite = false;
    // A starting text and size; PreparerFantome replaces the text and the height before the ghost
    // is shown.
    f->SetTexte(QStringLiteral("Sélection"));
    f->SetCouleur(clYellow);
    f->resize(f->width(), std::max(1, domaine->height() - domaine->HauteurBandeMois()));
    f->SetPolice(domaine->FontLibelle());
    f->SetCouleurTexte(clBlack);
    return f;
}
