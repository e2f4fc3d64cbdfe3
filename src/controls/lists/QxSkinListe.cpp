/*
 * Assembles a skinned list panel: an inner list without scroll bars of its own, a sort strip above
 * it and two side strips carrying bars, buttons and count labels. The strips measure the list in
 * pixels and turn a bar's moves into a first visible column or row; the list's position comes back
 * through SynchroniserPosition or PositionHorizontaleChangee. FGlisse marks a drag of the thumb
 * and FSynchronisation a change made by the code, so the two directions do not feed each other. A
 * resize runs the layout before the ranges, since a page is the list's laid-out size.
 */
#include "controls/lists/QxSkinListe.h"

#include "controls/base/ApplicationTarvesk.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/Temps.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

constexpr int32_t EpaisseurBande = 17;
constexpr int32_t HauteurBandeTri = 13;
constexpr int32_t PouceMaxListe = 0x7FFF;

// The scroll request of a strip action; false for the thumb's own moves.
bool CodeDeAction(int action, TScrollCode& code)
{
    // Jumps to either end also fall in the default case. code is then left unset, so the caller
    // must test the result first.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::scLineUp; return true;
    case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::scLineDown; return true;
    case QAbstractSlider::SliderPageStepSub: code = TScrollCode::scPageUp; return true;
    case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::scPageDown; return true;
    default: return false;
    }
}

void PlacerOuCacher(QWidget* w, int x, int y, int largeur, int hauteur)
{
    // Nothing is hidden here: a widget without room gets a size of zero, and its hidden flag stays
    // as it was set, which the layouts rely on.
    w->setGeometry(x, y, std::max(largeur, 0), std::max(hauteur, 0));
}

} // namespace

// ---- TQxAscenseurListe

TQxAscenseurListe::TQxAscenseurListe(TQxSkinListe* liste, Qt::Orientation orientation)
    : TVokCustomPanel(liste), FListe(liste), FBarre(new TQxbsSkinScrollBar(orientation, this))
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    FBarre->setFocusPolicy(Qt::NoFocus);
    FBarre->setRange(1, 1);
    connect(FBarre, &QAbstractSlider::actionTriggered, this, [this](int action) {
        TScrollCode code;
        if (!CodeDeAction(action, code))
            return;
        // The bar moves with the list, not by itself.
        const int32_t avant = FBarre->value();
        // Qt emits actionTriggered with the slider position already moved but the value still old.
        // Putting the old value back cancels that step; the list scrolls instead, and
        // SynchroniserPosition, which does nothing while FGlisse is set, then takes the place the
        // list really reached.
        FGlisse = false;
        FBarre->setSliderPosition(avant);
        Defiler(code);
        SynchroniserPosition();
    });
    connect(FBarre, &QAbstractSlider::sliderPressed, this, [this] { FGlisse = true; });
    connect(FBarre, &QAbstractSlider::sliderMoved, this, [this](int) { PositionChange(); });
    connect(FBarre, &QAbstractSlider::sliderReleased, this, [this] {
        // On release the thumb leaves the free pixel position of the drag for the start of the
        // column or row shown first.
        FGlisse = false;
        SynchroniserPosition();
    });
}

TQxAscenseurListe::~TQxAscenseurListe() = default;

int32_t TQxAscenseurListe::Position() const
{
    return FBarre->sliderPosition();
}

void TQxAscenseurListe::FixerPosition(int32_t position)
{
    // The flag keeps PositionChange from taking this change for the user's. setValue brings the
    // position into the range, and the slider follows the corrected value.
    FSynchronisation = true;
    FBarre->setValue(position);
    FBarre->setSliderPosition(FBarre->value());
    FSynchronisation = false;
}

void TQxAscenseurListe::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}

TQxFlatBoutonImage* TQxAscenseurListe::AjouterBouton(int32_t index)
{
    auto* bouton = new TQxFlatBoutonImage(this);
    bouton->show();
    if (index < 0 || index >= static_cast<int32_t>(FBoutons.size()))
        FBoutons.push_back(bouton);
    else
        FBoutons.insert(FBoutons.begin() + index, bouton);
    Disposer();
    return bouton;
}

void TQxAscenseurListe::SupprimerBouton(TQxFlatBoutonImage* bouton)
{
    auto it = std::find(FBoutons.begin(), FBoutons.end(), bouton);
    if (it == FBoutons.end())
        return;
    // Taken off the list before the delete, because Disposer walks FBoutons. A button of another
    // strip is neither removed nor deleted.
    FBoutons.erase(it);
    delete bouton;
    Disposer();
}

void TQxAscenseurListe::FixerPlage(int32_t total, int32_t page)
{
    // Clamped so that 1 <= page <= total. A total of 100 and a page of 30 give positions 1 to 71,
    // the last one showing pixels 71 to 100; the bar is enabled only when the total exceeds the
    // page.
    FMax = std::max(total, 1);
    FPage = std::clamp(page, 1, FMax);
    FSynchronisation = true;
    FBarre->setRange(1, FMax - FPage + 1);
    FBarre->setPageStep(FPage);
    FSynchronisation = false;
    FBarre->setEnabled(FMax - 1 >= FPage);
}

void TQxAscenseurListe::MettreAJourPlage()
{
    FListe->RecalerDebut();
}

void TQxAscenseurListe::Defiler(TScrollCode code)
{
    // Everything fits, and FMax - FPage, the divisor below, could be zero.
    if (FPage >= FMax)
        return;
    const int32_t position = FBarre->value();
    // At the end only the moves towards the end are refused.
    const bool versLaFin = code == TScrollCode::scLineDown || code == TScrollCode::scPageDown;
    if (versLaFin && position + FPage - 1 >= FMax)
        return;
    // The list receives the thumb on a scale up to 32767. Positions start at 1, so the end
    // position 71 over 100 - 30 would pass it (33235) and is cut back.
    const int32_t pouce = std::min(MulDiv(position, PouceMaxListe, FMax - FPage), PouceMaxListe);
    if (Horizontale())
        FListe->Liste()->DefilementHorizontal(code, pouce);
    else
        FListe->Liste()->DefilementVertical(code, pouce);
}

// ---- TQxAscenseurHListe

TQxAscenseurHListe::TQxAscenseurHListe(TQxSkinListe* liste)
    : TQxAscenseurListe(liste, Qt::Horizontal), FLabelExtraction(new QLabel(this)), FLabelSelection(new QLabel(this))
{
    FLabelExtraction->setAlignment(Qt::AlignCenter);
    FLabelSelection->setAlignment(Qt::AlignCenter);
    FLabelExtraction->resize(50, FLabelExtraction->height());
    FLabelSelection->resize(20, FLabelSelection->height());
    FLabelExtraction->setAutoFillBackground(true);
    FLabelSelection->setAutoFillBackground(true);
    // The windows show the counts they want.
    FLabelExtraction->hide();
    FLabelSelection->hide();
}

void TQxAscenseurHListe::Disposer()
{
    const int a = height() - 2;
    int x = 1;
    // isHidden tells what was asked, even while the window itself is not yet on screen; isVisible
    // would be false then and the labels would lose their place.
    if (!FLabelSelection->isHidden()) {
        FLabelSelection->setGeometry(1, 1, FLabelSelection->width(), std::max(a, 0));
        x = FLabelSelection->width() + 2;
    }
    if (!FLabelExtraction->isHidden()) {
        FLabelExtraction->setGeometry(x, 1, FLabelExtraction->width(), std::max(a, 0));
        x += FLabelExtraction->width() + 1;
    }
    // Square buttons. With a strip 17 high, one button and no label, x goes from 1 to 17 and the
    // bar starts at 16.
    for (TQxFlatBoutonImage* b : FBoutons) {
        PlacerOuCacher(b, x, 1, a, a);
        x += b->width() + 1;
    }
    PlacerOuCacher(FBarre, x - 1, 0, width() - x, height() - 1);
}

void TQxAscenseurHListe::MettreAJourPlage()
{
    TQxAscenseurListe::MettreAJourPlage();
    if (FListe->Liste()->ColCount() == 1) {
        // A single column scrolls by pixels: the thumb is the list's pixel offset.
        const int32_t total = std::max(FListe->LargeurTotale(), 1);
        const int32_t page = std::clamp(FListe->LargeurVisible(), 1, total);
        FMax = total;
        FPage = page;
        FSynchronisation = true;
        FBarre->setRange(0, total - page);
        FBarre->setPageStep(page);
        FBarre->setValue(FListe->Liste()->DecalageColonne());
        FSynchronisation = false;
        FBarre->setEnabled(total - 1 >= page);
        return;
    }
    const int32_t total = std::max(FListe->LargeurTotale(), 1);
    FixerPlage(total, std::min(FListe->LargeurVisible(), total));
}

void TQxAscenseurHListe::Defiler(TScrollCode code)
{
    if (FListe->Liste()->ColCount() != 1) {
        TQxAscenseurListe::Defiler(code);
        return;
    }
    if (FPage >= FMax)
        return;
    // The raw pixel offset, not the scaled thumb that the base class sends.
    FListe->Liste()->DefilementHorizontal(code, FBarre->value());
}

void TQxAscenseurHListe::SynchroniserPosition()
{
    TVokStringList* l = FListe->Liste();
    if (FGlisse || l->ColCount() == 1)
        return;
    const int32_t ligne = l->CalculerInfosDessin().Horz.LargeurLigne;
    // Sums what has scrolled off: two columns of 80 with lines of 1 give 1 + 81 + 81 = 163.
    int32_t position = 1;
    for (int32_t c = l->FixedCols(); c < l->LeftCol(); ++c)
        position += l->LargeurColonneGrille(c) + ligne;
    FixerPosition(position);
}

void TQxAscenseurHListe::PositionChange()
{
    if (!FGlisse || FSynchronisation)
        return;
    TVokStringList* l = FListe->Liste();
    const int32_t position = FBarre->sliderPosition();
    if (l->ColCount() == 1) {
        // Lowered during the scroll so that PositionHorizontaleChangee is not ignored, then raised
        // again because the drag goes on.
        FGlisse = false;
        l->DefilementHorizontal(TScrollCode::scPosition, position);
        FGlisse = true;
        return;
    }
    const int32_t ligne = l->CalculerInfosDessin().Horz.LargeurLigne;
    const int32_t derniere = l->ColCount() - l->RightFixedCols();
    int32_t cible = derniere;
    int32_t a = 1;
    // Looks for the first column starting at or after the thumb. With columns of 80 and lines of 1
    // the starts are 1, 82 and 163, so position 50 gives the second column.
    for (int32_t c = l->FixedCols(); c < derniere; ++c) {
        if (a >= position) {
            cible = c;
            break;
        }
        a += l->LargeurColonneGrille(c) + ligne;
    }
    // At the maximum the last column ends flush with the list.
    if (position >= FMax - FPage + 1)
        cible = std::min(cible + 1, derniere);
    // Undoes any step too far. The inner max keeps the bounds in order when the corner lies before
    // the first scrolling column; std::clamp is undefined otherwise.
    cible = std::clamp(cible, l->FixedCols(), std::max(l->FixedCols(), l->CoinMaximum().X));
    l->AffecterPremiereColonneVisible(cible);
}

// ---- TQxAscenseurVListe

TQxAscenseurVListe::TQxAscenseurVListe(TQxSkinListe* liste) : TQxAscenseurListe(liste, Qt::Vertical)
{
}

void TQxAscenseurVListe::Disposer()
{
    const int a = width() - 2;
    int y = 1;
    for (TQxFlatBoutonImage* b : {BoutonCle, BoutonDeploiement, BoutonStat})
        if (b != nullptr && !b->isHidden()) {
            PlacerOuCacher(b, 1, y, a, a);
            y += b->height() + 4;
        }
    // Level buttons go from BoutonsNiveau[3] down to [0], one pixel apart; the 3 added after a
    // non-empty group make its gap 4, as after the buttons above.
    bool niveaux = false;
    for (TQxFlatBoutonImage* b : {BoutonSansCumul, BoutonsNiveau[3], BoutonsNiveau[2], BoutonsNiveau[1],
                                  BoutonsNiveau[0]})
        if (b != nullptr && !b->isHidden()) {
            PlacerOuCacher(b, 1, y, a, a);
            y += b->height() + 1;
            niveaux = true;
        }
    if (niveaux)
        y += 3;
    for (TQxFlatBoutonImage* b : FBoutons) {
        PlacerOuCacher(b, 1, y, a, a);
        y += b->height() + 1;
    }
    PlacerOuCacher(FBarre, 0, y - 1, width() - 1, height() - y);
}

void TQxAscenseurVListe::MettreAJourPlage()
{
    TQxAscenseurListe::MettreAJourPlage();
    const int32_t total = std::max(FListe->HauteurTotale(), 1);
    FixerPlage(total, std::min(FListe->HauteurVisible(), total));
}

void TQxAscenseurVListe::SynchroniserPosition()
{
    TVokStringList* l = FListe->Liste();
    if (FGlisse)
        return;
    const int32_t ligne = l->CalculerInfosDessin().Vert.LargeurLigne;
    int32_t position = 1;
    // Equal heights need no walk over the rows: with one fixed row, rows of 18 and lines of 1,
    // TopRow 1000 gives 1 + 999 * 19 = 18982.
    if (!l->AvecHauteurs())
        position += (l->TopRow() - l->FixedRows()) * (l->DefaultRowHeight() + ligne);
    else
        for (int32_t r = l->FixedRows(); r < l->TopRow(); ++r)
            position += l->HauteurLigneGrille(r) + ligne;
    FixerPosition(position);
}

void TQxAscenseurVListe::PositionChange()
{
    if (!FGlisse || FSynchronisation)
        return;
    TVokStringList* l = FListe->Liste();
    const int32_t position = FBarre->sliderPosition();
    const int32_t ligne = l->CalculerInfosDessin().Vert.LargeurLigne;
    int32_t cible = l->RowCount();
    if (!l->AvecHauteurs()) {
        // Rows of one height: the row is found without walking the rows before it.
        const int32_t pas = l->DefaultRowHeight() + ligne;
        // Division rounded up, for the first row starting at or after the thumb, as the loop below
        // finds it. With a step of 19, position 1 gives 0, positions 2 to 20 give 1 and 21 gives
        // 2.
        const int32_t rang = pas > 0 ? (position - 1 + pas - 1) / pas : 0;
        cible = std::min(l->FixedRows() + rang, l->RowCount());
    } else {
        int32_t a = 1;
        for (int32_t r = l->FixedRows(); r < l->RowCount(); ++r) {
            if (a >= position) {
                cible = r;
                break;
            }
            a += l->HauteurLigneGrille(r) + ligne;
        }
    }
    if (position >= FMax - FPage + 1)
        cible = std::min(cible + 1, l->RowCount());
    cible = std::clamp(cible, l->FixedRows(), std::max(l->FixedRows(), l->CoinMaximum().Y));
    l->AffecterPremiereLigneVisible(cible);
}

// ---- TInfosLibelle

QString TInfosLibelle::Caption() const
{
    return FLabel->text();
}

void TInfosLibelle::SetCaption(const QString& texte)
{
    FLabel->setText(texte);
    // The bar starts where the labels and buttons end, so a new width needs a new layout of the
    // strip.
    if (FAutosize) {
        FLabel->resize(FLabel->fontMetrics().horizontalAdvance(texte) + 10, FLabel->height());
        FListe->AscenseurH()->Disposer();
    }
}

int32_t TInfosLibelle::Width() const
{
    return FLabel->width();
}

void TInfosLibelle::SetWidth(int32_t largeur)
{
    // With autosize on, the text decides and this width is dropped.
    if (FAutosize)
        return;
    FLabel->resize(largeur, FLabel->height());
    FListe->AscenseurH()->Disposer();
}

bool TInfosLibelle::Visible() const
{
    return !FLabel->isHidden();
}

void TInfosLibelle::SetVisible(bool visible)
{
    FLabel->setVisible(visible);
    // A visible label keeps the horizontal strip shown even without its bar, so visibility and
    // layout are worked out again.
    FListe->MettreAJourVisibilite();
}

void TInfosLibelle::SetAutosize(bool autosize)
{
    FAutosize = autosize;
    if (autosize) {
        FLabel->resize(FLabel->fontMetrics().horizontalAdvance(FLabel->text()), FLabel->height());
        FListe->AscenseurH()->Disposer();
    }
}

void TInfosLibelle::SetHint(const QString& texte)
{
    FLabel->setToolTip(texte);
}

void TInfosLibelle::SetFont(const QFont& police)
{
    FLabel->setFont(police);
}

void TInfosLibelle::SetAlignment(Qt::Alignment alignement)
{
    FLabel->setAlignment(alignement);
}

// ---- TQxSkinListe: composition

TQxSkinListe::TQxSkinListe(QWidget* parent) : TQxSkinListe(parent, nullptr)
{
}

TQxSkinListe::TQxSkinListe(QWidget* parent, const std::function<TVokStringList*(QWidget*)>& creerListe)
    : TQxPanelArrondi(parent),
      TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* skin) { AppliquerSkinData(skin); })
{
    SetCoinsArrondis({TCoinsArrondisKind::akBasDroit});
    SetRayonCourbure(8);

    FBandeTri = new TVokCustomPanel(this);
    FBandeTri->SetBevelOuter(TBevelCut::bvNone);
    FBandeTri->SetBevelInner(TBevelCut::bvNone);
    FBandeTri->OnPostResize = [this](QObject*) {
        for (TCurseurTri* c : FCurseurs)
            if (c != nullptr)
                c->resize(c->width(), std::max(FBandeTri->height() - 2, 0));
    };
    FBandeTri->installEventFilter(this);

    FListe = creerListe ? creerListe(this) : new TVokStringList(this);
    // Whatever parent the factory gave it, the list now belongs to the panel, whose destructor
    // deletes it.
    FListe->setParent(this);
    FListe->SetScrollBars(TScrollStyle::ssNone);
    FListe->SetCouleursSkinnees(true);
    FListe->SetCreateBitmap(TCreateBitmap::cbNone);

    FAscenseurV = new TQxAscenseurVListe(this);
    FAscenseurH = new TQxAscenseurHListe(this);
    FLibelleExtraction = std::make_unique<TInfosLibelle>(this, FAscenseurH->LabelExtraction());
    FLibelleSelection = std::make_unique<TInfosLibelle>(this, FAscenseurH->LabelSelection());

    // Ends in DisposerComposants, which needs the sort strip, the list and both side strips to
    // exist already.
    SetScrollBars(TScrollStyle::ssBoth);
    LibellerNiveaux();
    FNombreTris = -1;
    SetNombreTris(0);

    resize(FListe->ColCount() * FListe->DefaultColWidth(), FListe->RowCount() * FListe->DefaultRowHeight());

    FListe->SetBorderStyle(TBorderStyle::bsNone);
    FListe->TabStop = false;
    FListe->setFocusPolicy(Qt::ClickFocus);
    RelayerEvenements();
    AppliquerCouleurs(JeuCouleursListeParDefaut(), false);
    RelayerGlisserEnfants(this);
    FConstruite = true;
    DisposerComposants();
}

TQxSkinListe::~TQxSkinListe()
{
    FConstruite = false;
    // Cut off before the parts go, so that a skin change no longer calls AppliquerSkinData on a
    // panel half taken down.
    FSkin.SetNotificationSkin(nullptr);
    FListe->removeEventFilter(this);
    FListe->viewport()->removeEventFilter(this);
    // The inner list goes first: its last events must not reach the strips.
    delete FListe;
    // The strips are still alive and go later with the base class; DisposerComposants tests for
    // this null.
    FListe = nullptr;
}

const TJeuxCouleurs& TQxSkinListe::JeuCouleursListeParDefaut()
{
    return JeuxCouleursPredefinis()[3];
}

TColor TQxSkinListe::CouleurPremierSkin(int32_t n) { return CouleurSkin(0, n); }

TColor TQxSkinListe::CouleurSkin(uint32_t skin, int32_t n)
{
    // Starts from the default set, which stays in force when there is no hook or the hook leaves
    // it alone. n counts from 1 and is clamped: 0 gives the first colour, 9 the seventh.
    TJeuxCouleurs jeu = JeuCouleursListeParDefaut();
    if (const auto& jeux = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        jeux(skin, jeu);
    return jeu.Couleurs[size_t(std::clamp(n, 1, 7) - 1)];
}

// ---- Strips and layout

TScrollStyle TQxSkinListe::ScrollBars() const
{
    const bool h = !FAscenseurH->Barre()->isHidden(), v = !FAscenseurV->Barre()->isHidden();
    return h && v ? TScrollStyle::ssBoth : v ? TScrollStyle::ssVertical : h ? TScrollStyle::ssHorizontal
                                                                           : TScrollStyle::ssNone;
}

void TQxSkinListe::SetScrollBars(TScrollStyle barres)
{
    FAscenseurV->Barre()->setVisible(barres == TScrollStyle::ssVertical || barres == TScrollStyle::ssBoth);
    FAscenseurH->Barre()->setVisible(barres == TScrollStyle::ssHorizontal || barres == TScrollStyle::ssBoth);
    MettreAJourVisibilite();
}

void TQxSkinListe::MettreAJourVisibilite()
{
    // A strip shows for its bar, its labels or its own buttons and levels; those added by
    // AjouterBouton do not bring it up by themselves.
    const bool h = !FAscenseurH->Barre()->isHidden() || !FAscenseurH->LabelExtraction()->isHidden()
                   || !FAscenseurH->LabelSelection()->isHidden();
    auto montre = [](const TQxFlatBoutonImage* b) { return b != nullptr && !b->isHidden(); };
    const bool v = !FAscenseurV->Barre()->isHidden() || montre(FAscenseurV->BoutonCle)
                   || montre(FAscenseurV->BoutonDeploiement) || montre(FAscenseurV->BoutonStat) || FNombreNiveaux > 0;
    FAscenseurH->setVisible(h);
    FAscenseurV->setVisible(v);
    FAscenseurH->Disposer();
    FAscenseurV->Disposer();
    // The outline rounds its bottom-right corner only between the two strips.
    SetCoinsArrondis(h && v ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit} : TCoinsArrondis{});
    DisposerComposants();
}

void TQxSkinListe::DisposerComposants()
{
    if (FListe == nullptr)
        return;
    const int W = width(), H = height();
    const bool bande = !FBandeTri->isHidden();
    const bool v = !FAscenseurV->isHidden(), h = !FAscenseurH->isHidden();
    // At 200 by 100 with both strips and no sort strip, the vertical one is at x 183 with height
    // 83, the horizontal one at y 83 with width 183, and the list takes 182 by 82 from (1, 1). A
    // shown sort strip lowers the list to 15: 13 for itself and a pixel on each side.
    const int T = bande ? 15 : 1;
    PlacerOuCacher(FBandeTri, 1, 1, W - 2, bande ? HauteurBandeTri : 0);
    PlacerOuCacher(FAscenseurV, v ? W - EpaisseurBande : W, T - 1, v ? EpaisseurBande : 0,
                   H - (h ? EpaisseurBande : 0) - (bande ? 14 : 0));
    PlacerOuCacher(FAscenseurH, 0, h ? H - EpaisseurBande : H, W - (v ? EpaisseurBande : 0), h ? EpaisseurBande : 0);
    PlacerOuCacher(FListe, 1, T, v ? W - 18 : W - 2, h ? H - T - EpaisseurBande : H - T - 1);
    RecalerCurseursTri();
}

void TQxSkinListe::resizeEvent(QResizeEvent* e)
{
    TQxPanelArrondi::resizeEvent(e);
    DisposerComposants();
    if (FConstruite && !EnChargement()) {
        FAscenseurH->MettreAJourPlage();
        FAscenseurV->MettreAJourPlage();
    }
}

void TQxSkinListe::SetColCount(int32_t n)
{
    FListe->SetColCount(n);
    // Going to or from one column also switches the strip between pixel offsets and column starts.
    FAscenseurH->MettreAJourPlage();
}

TQxFlatBoutonImage* TQxSkinListe::AjouterBouton(bool vertical, int32_t index)
{
    TQxAscenseurListe* bande = vertical ? static_cast<TQxAscenseurListe*>(FAscenseurV) : FAscenseurH;
    return bande->AjouterBouton(index);
}

void TQxSkinListe::SupprimerBouton(bool vertical, TQxFlatBoutonImage* bouton)
{
    TQxAscenseurListe* bande = vertical ? static_cast<TQxAscenseurListe*>(FAscenseurV) : FAscenseurH;
    bande->SupprimerBouton(bouton);
}

// ---- Extents and scrolling

int32_t TQxSkinListe::LargeurTotale() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Horz.LargeurLigne;
    const int32_t n = FListe->ColCount() - FListe->FixedCols();
    // Left-fixed columns do not scroll and are left out. Four scrolling columns of 64 with lines
    // of 1 make 4 * 64 + 3 = 259, no line following the last.
    if (n <= 0)
        return 0;
    if (!FListe->AvecLargeurs())
        return n * FListe->DefaultColWidth() + (n - 1) * ligne;
    int32_t total = 0;
    for (int32_t c = FListe->FixedCols(); c < FListe->ColCount(); ++c)
        total += FListe->LargeurColonneGrille(c) + (c + 1 < FListe->ColCount() ? ligne : 0);
    return total;
}

int32_t TQxSkinListe::LargeurVisible() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Horz.LargeurLigne;
    int32_t v = FListe->width();
    // Right-fixed columns are not taken off: LargeurTotale counts them too, so the two stay
    // comparable.
    for (int32_t c = 0; c < FListe->FixedCols(); ++c)
        v -= FListe->LargeurColonneGrille(c) + ligne;
    return std::max(v, 0);
}

int32_t TQxSkinListe::HauteurTotale() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Vert.LargeurLigne;
    const int32_t n = FListe->RowCount() - FListe->FixedRows();
    if (n <= 0)
        return 0;
    if (!FListe->AvecHauteurs())
        return n * FListe->DefaultRowHeight() + (n - 1) * ligne;
    int32_t total = 0;
    for (int32_t r = FListe->FixedRows(); r < FListe->RowCount(); ++r)
        total += FListe->HauteurLigneGrille(r) + (r + 1 < FListe->RowCount() ? ligne : 0);
    return total;
}

int32_t TQxSkinListe::HauteurVisible() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Vert.LargeurLigne;
    int32_t v = FListe->height();
    for (int32_t r = 0; r < FListe->FixedRows(); ++r)
        v -= FListe->HauteurLigneGrille(r) + ligne;
    return std::max(v, 0);
}

void TQxSkinListe::RecalerDebut()
{
    // Finds the earliest start from which the rest still fits, so that no gap stays at the end
    // after columns or rows go or the list grows.
    TVokStringList* l = FListe;
    const TInfosDessinListe infos = l->CalculerInfosDessin();
    // Columns: the right-fixed ones are taken off the room first.
    const int32_t lc = infos.Horz.LargeurLigne;
    int32_t place = infos.Horz.TailleClient - lc;
    const int32_t premiereDroite = l->ColCount() - l->RightFixedCols();
    for (int32_t c = premiereDroite; c < l->ColCount(); ++c) {
        const int32_t t = l->LargeurColonneGrille(c) + lc;
        if (t >= place)
            break;
        place -= t;
    }
    int32_t fixes = 0;
    for (int32_t c = 0; c < l->FixedCols(); ++c)
        fixes += l->LargeurColonneGrille(c) + lc;
    // The last scrolling column is kept even if it does not fit. With 299 left, no fixed columns
    // and six of 81, lines included, 218, 137 and 56 remain and then -25, so the start is column
    // 3.
    int32_t colonne = premiereDroite - 1;
    for (int32_t c = colonne; c >= l->FixedCols(); --c) {
        place -= l->LargeurColonneGrille(c) + lc;
        if (place < fixes)
            break;
        colonne = c;
    }
    // Rows: one line more of room.
    const int32_t lr = infos.Vert.LargeurLigne;
    // The last row needs no line after it: five rows of 19 with lines of 1 take 99 pixels, and 99
    // + 1 - 5 * 20 = 0 still fits.
    place = infos.Vert.TailleClient + lr;
    fixes = 0;
    for (int32_t r = 0; r < l->FixedRows(); ++r)
        fixes += l->HauteurLigneGrille(r) + lr;
    int32_t rang = l->RowCount() - 1;
    for (int32_t r = rang; r >= l->FixedRows(); --r) {
        place -= l->HauteurLigneGrille(r) + lr;
        if (place < fixes)
            break;
        rang = r;
    }
    // Moves the start back only, never forward. The second test covers a list without scrolling
    // columns, where the candidate falls among the fixed ones.
    if (colonne < l->LeftCol() && colonne >= l->FixedCols())
        l->AffecterPremiereColonneVisible(colonne);
    if (rang < l->TopRow() && rang >= l->FixedRows())
        l->AffecterPremiereLigneVisible(rang);
}

void TQxSkinListe::PositionHorizontaleChangee(int32_t decalage)
{
    if (!FAscenseurH->Glisse())
        FAscenseurH->FixerPosition(decalage);
}

// ---- Sizes

int32_t TQxSkinListe::LargeurNecessaire() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Horz.LargeurLigne;
    // Counts the margins DisposerComposants leaves: 1 on the left, then the strip or 1 on the
    // right. Three columns of 50 with lines of 1 and a strip of 17 need 1 + 152 + 17 = 170, and
    // the layout then gives the list 152.
    int32_t l = 1;
    for (int32_t c = 0; c < FListe->ColCount(); ++c)
        l += FListe->LargeurColonneGrille(c) + (c + 1 < FListe->ColCount() ? ligne : 0);
    l += !FAscenseurV->isHidden() ? FAscenseurV->width() : 1;
    if (FListe->BorderStyle() == TBorderStyle::bsSingle)
        l += 4;
    return l;
}

int32_t TQxSkinListe::HauteurNecessaire() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Vert.LargeurLigne;
    int32_t h = 1;
    for (int32_t r = 0; r < FListe->RowCount(); ++r)
        h += FListe->HauteurLigneGrille(r) + (r + 1 < FListe->RowCount() ? ligne : 0);
    if (!FBandeTri->isHidden())
        h += FBandeTri->height() + 1;
    h += !FAscenseurH->isHidden() ? FAscenseurH->height() : 1;
    if (FListe->BorderStyle() == TBorderStyle::bsSingle)
        h += 4;
    return h;
}

int32_t TQxSkinListe::LargeurMinimale() const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Horz.LargeurLigne;
    // The columns count as zero wide, so only lines and edges remain.
    int32_t l = 1 + std::max(FListe->ColCount() - 1, 0) * ligne;
    l += !FAscenseurV->isHidden() ? FAscenseurV->width() : 1;
    if (FListe->BorderStyle() == TBorderStyle::bsSingle)
        l += 4;
    return l;
}

int32_t TQxSkinListe::LargeurDisponibleColonne(int32_t numero) const
{
    // The width that would make this column fill the panel exactly: in 300 pixels with 250 needed,
    // a column of 60 could take 110. It can be negative when the others already overflow.
    return width() + LargeurColonne(numero) - LargeurNecessaire();
}

int32_t TQxSkinListe::LargeurDisponibleColonneNommee(const TypeNomColonne& nom) const
{
    const int32_t numero = IndiceColonne(nom);
    return numero < 0 ? 0 : LargeurDisponibleColonne(numero);
}

void TQxSkinListe::RectangleVide(QRect& rect) const
{
    const TInfosDessinListe infos = FListe->CalculerInfosDessin();
    // QRect corners are inclusive, hence the - 1. When the rows reach the bottom, the top passes
    // it and the rectangle is empty.
    rect.setCoords(infos.Horz.LargeurLigne, infos.Vert.LimiteVisible + infos.Vert.LargeurLigne,
                   infos.Horz.TailleClient - 1, infos.Vert.TailleClient - 1);
}

// ---- Columns

int32_t TQxSkinListe::AjouterColonne(const TypeNomColonne& nom, int32_t largeur, TRoutineDessinColonne routineTitre,
                                     TRoutineDessinColonne routineCreation, TRoutineDessinColonne routineCellule,
                                     TRoutineSaisieColonne routineSaisie, const std::string& conseil)
{
    const int32_t numero = FListe->AjouterColonne(nom, largeur, std::move(routineTitre), std::move(routineCreation),
                                                  std::move(routineCellule), std::move(routineSaisie), conseil);
    FAscenseurH->MettreAJourPlage();
    return numero;
}

void TQxSkinListe::AfficherColonneIndice(int32_t numero, bool afficher)
{
    FListe->AfficherColonne(numero, afficher);
    RecalerCurseursTri();
}

int32_t TQxSkinListe::AbscisseColonne(const TypeNomColonne& nom) const
{
    const int32_t ligne = FListe->CalculerInfosDessin().Horz.LargeurLigne;
    int32_t x = FListe->BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
    const int32_t numero = IndiceColonne(nom);
    // Walks visible positions, counted from 1, ignoring scrolling. An unknown name matches none,
    // and the result is then the place after the last visible column.
    for (int32_t position = 1;; ++position) {
        const int32_t c = FListe->ColonneVisible(position);
        if (c <= 0 || c == numero)
            break;
        x += FListe->LargeurColonne(c) + ligne;
    }
    return x;
}

int32_t TQxSkinListe::AbscisseDansListe(int32_t x) const
{
    const int32_t fixes = FListe->CalculerInfosDessin().Horz.LimiteFixe;
    if (x < fixes)
        return x;
    // Adds what has scrolled off, the distance from the first scrolling column to LeftCol; the + 1
    // turns grid columns from 0 into positions from 1. With one fixed column, columns of 50, lines
    // of 1, no frame and LeftCol 3, that is 154 - 52 = 102, so 60 becomes 162.
    return x + AbscisseColonne(NomColonneVisible(FListe->LeftCol() + 1))
           - AbscisseColonne(NomColonneVisible(FListe->FixedCols() + 1));
}

int32_t TQxSkinListe::AbscisseDansTitre(int32_t x) const
{
    const int32_t fixes = FListe->CalculerInfosDessin().Horz.LimiteFixe;
    // Fixed columns do not scroll, so both systems agree there.
    if (x < fixes)
        return x;
    // The reverse of AbscisseDansListe: 162 gives 60 again. A place scrolled off comes out left of
    // the fixed limit: 100 gives -2.
    return x - AbscisseColonne(NomColonneVisible(FListe->LeftCol() + 1))
           + AbscisseColonne(NomColonneVisible(FListe->FixedCols() + 1));
}
