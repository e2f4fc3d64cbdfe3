/*
 * Shows one page of a planning print in a frameless modal window as large as the screen and
 * records how the user left it. InscrireApercus() fills the hooks: Creer builds the window and
 * hands out its picture and scroll box, Montrer runs it and then frees it. The buttons write their
 * answer into EtatPlanning(), then Conclure() closes the window and registers it as a floating
 * form, which is what lets Montrer delete it once exec() has returned. GFiche holds the current
 * window, and GIndexZoom carries the zoom step over to the next one.
 */
#include "printing/ui/FicPrPre.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace fic_pr_pre {

TFichePrevoir* GFiche = nullptr;
int32_t GIndexZoom = 9;

// The screen of the main window (the active one when the preview opens), else the primary one.
QRect Moniteur(const QWidget& fiche)
{
    const QWidget* principale = fiche.parentWidget() != nullptr ? fiche.parentWidget()->window() : nullptr;
    QScreen* ecran = principale != nullptr ? principale->screen() : QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->geometry() : QRect(0, 0, 800, 600);
}

} // namespace fic_pr_pre

using namespace fic_pr_pre;

int32_t& IndexZoomApercu()
{
    return GIndexZoom;
}

TFichePrevoir*& FichePrevoir()
{
    return GFiche;
}

TBoitePrevoir::TBoitePrevoir(QWidget* parent) : QScrollArea(parent)
{
    setAlignment(Qt::AlignCenter);
}

int32_t TBoitePrevoir::LargeurClient() const
{
    return viewport()->width();
}

int32_t TBoitePrevoir::HauteurClient() const
{
    return viewport()->height();
}

TImagePrevoir::TImagePrevoir(TImageApercu& image, QWidget* parent) : QWidget(parent), FImage(image) {}

QSize TImagePrevoir::sizeHint() const
{
    return QSize(FImage.Largeur(), FImage.Hauteur());
}

void TImagePrevoir::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, FImage.Graphique());
}

TFichePrevoir::TFichePrevoir(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    PanelPrevoir = new QWidget(this);
    ScrollBox1 = new TBoitePrevoir(PanelPrevoir);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    ImagePrevoir = new TImagePrevoir(Image, nullptr);
    ScrollBox1->setWidget(ImagePrevoir);
    // The picture follows each new graphic the destination places.
    Image.SurChangement = [this] {
        // A page of the same size makes resize() a no-op, so update() is what repaints it with the
        // new graphic.
        ImagePrevoir->resize(Image.Largeur(), Image.Hauteur());
        ImagePrevoir->update();
    };
    BtnPercentage = new QComboBox(PanelPrevoir);
    // Entries 0 to 19 stand for 10% to 200%, the same limits ChangerZoom() clamps to; change both
    // together.
    for (int i = 1; i <= 20; ++i)
        BtnPercentage->addItem(QString::number(i * 10) + QLatin1Char('%'));
    BtnDiminuer = new QPushButton(QStringLiteral("−"), PanelPrevoir);
    BtnGrandir = new QPushButton(QStringLiteral("+"), PanelPrevoir);
    BtnSuivant = new QPushButton(TexteTraduit("FicPrPreBtnSuivant"), PanelPrevoir);
    BtnLancerImpression = new QPushButton(TexteTraduit("FicPrPreBtnLancerImpression"), PanelPrevoir);
    BtnTerminer = new QPushButton(TexteTraduit("FicPrPreBtnTerminer"), PanelPrevoir);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one that the user
    // did not choose.
    for (QPushButton* b : {BtnDiminuer, BtnGrandir, BtnSuivant, BtnLancerImpression, BtnTerminer})
        b->setAutoDefault(false);
    BtnLancerImpression->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivant1Click(); });
    connect(BtnLancerImpression, &QPushButton::clicked, this, [this] { BtnLancerImpression1Click(); });
    connect(BtnTerminer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
    connect(BtnGrandir, &QPushButton::clicked, this, [this] { BtnGrandirClick(); });
    connect(BtnDiminuer, &QPushButton::clicked, this, [this] { BtnDiminuerClick(); });
    // activated fires for a choice by the user but not for setCurrentIndex(), so the code can set
    // the list without closing the window for a redraw.
    connect(BtnPercentage, &QComboBox::activated, this, [this](int index) { BtnPercentageChange(index); });
    setFocusProxy(BtnLancerImpression);
    FormResize();
}

TFichePrevoir::~TFichePrevoir()
{
    TVokCanvasDestination& d = VokCanvasDestination();
    // Freed with the destination still on its picture (a print given up): the destination lets go first.
    if (d.Image() == &Image && !VokPrinter().Printing()) {
        d.SetImage(nullptr);
        d.SetDefilement(nullptr);
    }
    // GFiche may already be null or point to another window; only the window it still names clears
    // it.
    if (GFiche == this)
        GFiche = nullptr;
}

void TFichePrevoir::FormResize()
{
    const QRect moniteur = Moniteur(*this);
    const int32_t W = moniteur.width(), H = moniteur.height();
    if (width() != W || height() != H) {
        // Our own resize must not place everything twice.
        FDisposition = true;
        // On a hidden window Qt delivers the resize event at show time, after the flag is down
        // again; FormResize() then runs once more, finds the size right and does not resize.
        setGeometry(moniteur);
        FDisposition = false;
    }
    PanelPrevoir->setGeometry(0, 0, W, H);
    const int32_t hBouton = BtnTerminer->sizeHint().height();
    const int32_t largeur = W - W / 100;
    // A third of the spare width goes to the left and, in the next line, to the top as well. For a
    // screen 1920 wide the box is 1901 wide and starts at 6.
    const int32_t gauche = (W - largeur) / 3;
    ScrollBox1->setGeometry(gauche, gauche, largeur, H - 2 * hBouton);
    Disposer();
    BtnPercentage->setCurrentIndex(std::clamp(GIndexZoom, 0, 19));
}

void TFichePrevoir::Disposer()
{
    const QRect boite = ScrollBox1->geometry();
    const int32_t lBouton = std::max({BtnTerminer->sizeHint().width(), BtnSuivant->sizeHint().width(),
                                      BtnLancerImpression->sizeHint().width()});
    const int32_t hBouton = BtnTerminer->sizeHint().height();
    // The button row hangs from the bottom of the box, so the box must have its geometry before
    // this runs. FormResize() keeps two button heights free for the row.
    const int32_t haut = boite.y() + boite.height() + hBouton / 4;
    const int32_t droite = boite.x() + boite.width();
    BtnTerminer->setGeometry(droite - lBouton, haut, lBouton, hBouton);
    BtnSuivant->setGeometry(droite - 2 * lBouton, haut, lBouton, hBouton);
    BtnLancerImpression->setGeometry(droite - 3 * lBouton, haut, lBouton, hBouton);
    BtnDiminuer->setGeometry(boite.x(), haut, hBouton, hBouton);
    BtnPercentage->setGeometry(boite.x() + hBouton, haut, BtnPercentage->sizeHint().width(), hBouton);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to sit directly beside
    // the list.
    BtnGrandir->setGeometry(BtnPercentage->geometry().right() + 1, haut, hBouton, hBouton);
}

void TFichePrevoir::Montrer(bool derniere)
{
    BtnSuivant->setEnabled(!derniere);
    Disposer();
    BtnPercentage->setCurrentIndex(std::clamp(GIndexZoom, 0, 19));
    const bool zoom = !EtatPlanning().ApercuSansZoom;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnDiminuer, BtnPercentage, BtnGrandir})
        w->setVisible(zoom);
    // The buttons go grey at the limits of ChangerZoom(), judged by the zoom of the destination
    // rather than by the index in the list.
    const uint32_t z = VokCanvasDestination().Zoom();
    BtnDiminuer->setEnabled(z > 10);
    BtnGrandir->setEnabled(z < 200);
    // Blocks until a button or the keyboard closes the window; the answer is then in
    // EtatPlanning(), not in the result of exec().
    exec();
}

void TFichePrevoir::showEvent(QShowEvent* evenement)
{
    VokCanvasDestination().SetSurImprimante(false);
    EtatPlanning().ApercuRedessiner = false;
    BtnLancerImpression->setEnabled(true);
    BtnSuivant->setText(TexteTraduit("FicPrPreBtnSuivant"));
    BtnTerminer->setText(TexteTraduit("FicPrPreBtnTerminer"));
    const auto& crochets = CrochetsDeLApercuPlanning();
    // The hook may be an empty std::function, and calling that would throw, so it is tested before
    // the call.
    if (crochets.DrapeauxHTML && crochets.DrapeauxHTML().ModePublication) {
        BtnLancerImpression->setText(TexteTraduit("FicPrPreGenererHTML"));
        BtnLancerImpression->setIcon(QIcon());
    } else {
        BtnLancerImpression->setText(TexteTraduit("FicPrPreBtnLancerImpression"));
        BtnLancerImpression->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    }
    QDialog::showEvent(evenement);
}

void TFichePrevoir::resizeEvent(QResizeEvent* evenement)
{
    QDialog::resizeEvent(evenement);
    if (!FDisposition)
        FormResize();
}

void TFichePrevoir::Conclure()
{
    // close() reaches done() through reject(), so the destination has let go of the picture before
    // the window is registered. Deleting the window here is not possible: the clicked signal and
    // exec() are still running on it.
    close();
    EnregistrerFicheFlottante(this, &GFiche);
}

void TFichePrevoir::BtnSuivant1Click()
{
    // The two flags together tell the answers apart: next page is true and false, another zoom
    // true and true, close false and false.
    EtatPlanning().ApercuPageParPage = true;
    EtatPlanning().ApercuRedessiner = false;
    Conclure();
}

void TFichePrevoir::BtnFermerClick()
{
    EtatPlanning().ApercuPageParPage = false;
    EtatPlanning().ApercuRedessiner = false;
    GIndexZoom = BtnPercentage->currentIndex();
    Conclure();
}

void TFichePrevoir::BtnLancerImpression1Click()
{
    EtatPlanning().ApercuPageParPage = false;
    EtatPlanning().ApercuImprimer = true;
    const auto& crochets = CrochetsDeLApercuPlanning();
    if (crochets.DrapeauxHTML) {
        TDrapeauxHTML& drapeaux = crochets.DrapeauxHTML();
        // The print button serves both uses: in publication mode it also requests the HTML
        // generation, otherwise it clears a request left from before.
        drapeaux.GenerationDemandee = drapeaux.ModePublication;
    }
    GIndexZoom = BtnPercentage->currentIndex();
    Conclure();
}

void TFichePrevoir::ChangerZoom(int32_t zoom, int32_t index)
{
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetZoom(static_cast<uint32_t>(std::clamp(zoom, 10, 200)));
    GIndexZoom = std::clamp(index, 0, 19);
    // The list must show the new index too, because done() copies the list's index back into
    // GIndexZoom when the window closes.
    BtnPercentage->setCurrentIndex(GIndexZoom);
    // Read back from the destination, so the drawing state holds the value really in force after
    // clamping.
    EtatPlanning().ApercuZoom = static_cast<int32_t>(d.Zoom());
}

void TFichePrevoir::BtnGrandirClick()
{
    EtatPlanning().ApercuPageParPage = true;
    EtatPlanning().ApercuRedessiner = true;
    const int32_t zoom = static_cast<int32_t>(VokCanvasDestination().Zoom());
    // At 200 the zoom and index stay as they are, yet the window still closes and asks for a
    // redraw.
    if (zoom < 200)
        ChangerZoom(zoom + 10, GIndexZoom + 1);
    Conclure();
}

void TFichePrevoir::BtnDiminuerClick()
{
    EtatPlanning().ApercuPageParPage = true;
    EtatPlanning().ApercuRedessiner = true;
    const int32_t zoom = static_cast<int32_t>(VokCanvasDestination().Zoom());
    if (zoom > 10)
        ChangerZoom(zoom - 10, GIndexZoom - 1);
    Conclure();
}

void TFichePrevoir::BtnPercentageChange(int index)
{
    EtatPlanning().ApercuPageParPage = true;
    EtatPlanning().ApercuRedessiner = true;
    const int32_t zoom = static_cast<int32_t>(VokCanvasDestination().Zoom());
    // The new zoom is counted from the old index, which ChangerZoom() overwrites only afterwards.
    // From 100% at index 9, choosing index 14 gives 100 + 5 * 10 = 150.
    ChangerZoom(zoom + (index - GIndexZoom) * 10, index);
    Conclure();
}

void TFichePrevoir::done(int resultat)
{
    GIndexZoom = BtnPercentage->currentIndex();
    TVokCanvasDestination& d = VokCanvasDestination();
    // Every way of closing the dialog passes here, Escape included. The destination may already
    // draw elsewhere, and then it is left alone.
    if (d.Image() == &Image) {
        d.SetImage(nullptr);
        d.SetDefilement(nullptr);
    }
    QDialog::done(resultat);
}

namespace fic_pr_pre {

// Frees the window if it waits as a free-standing form.
void LibererSiFlottante()
{
    if (GFiche != nullptr && RetirerFicheFlottante(GFiche)) {
        TFichePrevoir* fiche = GFiche;
        // Cleared before the delete, so nothing reached from the destructor finds the dying window
        // through GFiche.
        GFiche = nullptr;
        delete fiche;
    }
}

} // namespace fic_pr_pre

void InscrireApercus(std::function<TDrapeauxHTML&()> drapeaux)
{
    VOK_UNITE_INSCRITE();
    CrochetsApercuPlanning& c = CrochetsDeLApercuPlanning();
    c.Creer = [] {
        LibererSiFlottante();
        // One left unregistered by a print given up goes too.
        delete GFiche;
        // The active window is read after the old preview is gone, so a preview never becomes the
        // parent of the next. The parent also decides which screen Moniteur() picks.
        GFiche = new TFichePrevoir(QApplication::activeWindow());
        return TSurfaceApercuPlanning{&GFiche->Image, GFiche->ScrollBox1};
    };
    c.Montrer = [](bool derniere) {
        if (GFiche == nullptr)
            return;
        GFiche->Montrer(derniere);
        // Frees the window only if Conclure() registered it; one closed with Escape stays in
        // GFiche until the next Creer. After a normal close GFiche is null, so another page needs
        // Creer first.
        LibererSiFlottante();
    };
    c.Garder = [] {
        // Registers a window that was not closed by its buttons, so that the next
        // LibererSiFlottante() can free it.
        if (GFiche != nullptr)
            EnregistrerFicheFlottante(GFiche, &GFiche);
    };
    c.DrapeauxHTML = std::move(drapeaux);
}
