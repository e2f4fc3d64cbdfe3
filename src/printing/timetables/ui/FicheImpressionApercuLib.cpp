/*
 * Previews the pages of a report beside a column of thumbnails, then prints or publishes them. The
 * constructor builds the controls, FixerRapport supplies the pages, and the first showEvent reads
 * ModeApercu and the orientation to set texts, size and zoom, so both must be set before the
 * window is shown. Zoom and PageCourante are the shared state: buttons, edits, keys and thumbnails
 * change one of them and call AfficherPage, which redraws the page and brings the controls back in
 * line. Printing replays the recorded pages on the printer, while publishing drops the preview and
 * leaves the work to the report.
 */
#include "printing/timetables/ui/FicheImpressionApercuLib.h"

#include "controls/base/Application.h"
#include "controls/forms/PlacementFenetres.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/ImpressionRapport.h"
#include "printing/MetafichierImp.h"
#include "printing/VCLPrint.h"
#include "printing/timetables/ui/FicheImpressionApercuUtilLib.h"
#include "printing/ui/FicheImpressionPatienter.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fiche_apercu {

constexpr int32_t LargeurColonneMiniatures = 180;
constexpr const char* NomClasse = "TFicheApercuImpression";

// The whole number in the zoom edit: the text before its first "%", without spaces and tabs at both ends.
QString TexteZoom(const QString& texte)
{
    // " 125 % " is cut to " 125 " and then to "125". Without a "%" the whole text is kept.
    QString t = texte.left(texte.indexOf(QLatin1Char('%')) < 0 ? texte.size() : texte.indexOf(QLatin1Char('%')));
    while (!t.isEmpty() && (t.front() == QLatin1Char(' ') || t.front() == QLatin1Char('\t')))
        t.remove(0, 1);
    while (!t.isEmpty() && (t.back() == QLatin1Char(' ') || t.back() == QLatin1Char('\t')))
        t.chop(1);
    return t;
}

TQxFlatBoutonImage* BoutonImage(QWidget* parent, const char* image, const char* conseil)
{
    auto* b = new TQxFlatBoutonImage(parent);
    TQxFlatBoutonImage::ChargerImageBouton(*b, image);
    // The size of one picture of the strip, which the tool bar's layout keeps.
    b->setFixedSize(b->size());
    b->setToolTip(TexteTraduit(conseil));
    return b;
}

QPushButton* BoutonTexte(QWidget* parent, int largeur)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(largeur, 26);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace fiche_apercu

// The thumbnails are painted by the grid, row by row, when it shows them.
class TDelegueMiniatures : public QStyledItemDelegate {
public:
    // The window is the parent of the delegate, so the delegate goes with it and the reference
    // stays valid for as long as the delegate exists. A view does not take ownership of its
    // delegate.
    TDelegueMiniatures(TFicheApercuImpression& fiche) : QStyledItemDelegate(&fiche), Fiche(fiche) {}
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Rows count from 0 and pages from 1.
        Fiche.DessinerMiniature(*peintre, option.rect, index.row(), index.row() + 1 == Fiche.PageCourante);
    }

private:
    TFicheApercuImpression& Fiche;
};

TFicheApercuImpression::TFicheApercuImpression(QWidget* parent) : QDialog(parent)
{
    Construire();
}

// The child widgets are deleted by the base class, after the members of this class are gone, while
// the connected lambdas still use those members. Hence the disconnection here.
TFicheApercuImpression::~TFicheApercuImpression()
{
    // The edits end their editing as they go with the window: nothing of it reaches this one any more.
    for (QObject* o : std::initializer_list<QObject*>{EditZoom, EditPage, ImagesMiniatures})
        o->disconnect(this);
}

void TFicheApercuImpression::Construire()
{
    using namespace fiche_apercu;
    setSizeGripEnabled(true);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    PaletteOutil = new QWidget(this);
    auto* outils = new QHBoxLayout(PaletteOutil);
    outils->setContentsMargins(4, 3, 4, 3);
    BoutonZoomAjuste = BoutonImage(PaletteOutil, "ImpAjuster", "FicheImpressionApercuLibBoutonZoomAjuste");
    BoutonZoom100 = BoutonImage(PaletteOutil, "Imp100%", "FicheImpressionApercuLibBoutonZoom100");
    BoutonZoomLargeur = BoutonImage(PaletteOutil, "ImpZoomLargeur", "FicheImpressionApercuLibBoutonZoomLargeur");
    // The three fitting modes share a group, and all of them may be up at once: that is the state
    // of a zoom chosen freely, which ZoomLibre sets.
    for (TQxFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) {
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
    }
    BoutonZoomMoins = BoutonImage(PaletteOutil, "ImpZoom-", "FicheImpressionApercuLibBoutonZoomMoins");
    BoutonZoomPlus = BoutonImage(PaletteOutil, "ImpZoom+", "FicheImpressionApercuLibBoutonZoomPlus");
    EditZoom = new QLineEdit(PaletteOutil);
    EditZoom->setFixedWidth(50);
    BoutonPremierePage = BoutonImage(PaletteOutil, "ImpPagePremiere", "FicheImpressionApercuLibBoutonPremierePage");
    BoutonPagePrec = BoutonImage(PaletteOutil, "ImpPagePrecedente", "FicheImpressionApercuLibBoutonPagePrec");
    EditPage = new QLineEdit(PaletteOutil);
    EditPage->setFixedWidth(80);
    BoutonPageSuiv = BoutonImage(PaletteOutil, "ImpPageSuivante", "FicheImpressionApercuLibBoutonPageSuiv");
    BoutonDernierePage = BoutonImage(PaletteOutil, "ImpPageDerniere", "FicheImpressionApercuLibBoutonDernierePage");
    for (QWidget* w : std::initializer_list<QWidget*>{BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur,
                                                      BoutonZoomMoins, BoutonZoomPlus, EditZoom})
        outils->addWidget(w);
    outils->addSpacing(16);
    for (QWidget* w : std::initializer_list<QWidget*>{BoutonPremierePage, BoutonPagePrec, EditPage, BoutonPageSuiv,
                                                      BoutonDernierePage})
        outils->addWidget(w);
    outils->addStretch();
    colonne->addWidget(PaletteOutil);

    auto* milieu = new QHBoxLayout;
    milieu->setSpacing(0);
    PanelImagesMiniatures = new QWidget(this);
    PanelImagesMiniatures->setFixedWidth(185);
    auto* gauche = new QVBoxLayout(PanelImagesMiniatures);
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->setSpacing(0);
    ImagesMiniatures = new QTableWidget(PanelImagesMiniatures);
    ImagesMiniatures->setColumnCount(1);
    ImagesMiniatures->setColumnWidth(0, LargeurColonneMiniatures);
    ImagesMiniatures->horizontalHeader()->hide();
    ImagesMiniatures->verticalHeader()->hide();
    ImagesMiniatures->setShowGrid(false);
    ImagesMiniatures->setSelectionBehavior(QAbstractItemView::SelectRows);
    ImagesMiniatures->setSelectionMode(QAbstractItemView::SingleSelection);
    ImagesMiniatures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ImagesMiniatures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ImagesMiniatures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A row is as tall as a thumbnail, so scrolling by whole rows would jump a page at a time.
    ImagesMiniatures->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ImagesMiniatures->setItemDelegate(new TDelegueMiniatures(*this));
    gauche->addWidget(ImagesMiniatures, 1);
    StatusBar1 = new QStatusBar(PanelImagesMiniatures);
    StatusBar1->setSizeGripEnabled(false);
    PanneauZoom = new QLabel(StatusBar1);
    PanneauZoom->setFixedWidth(50);
    PanneauPage = new QLabel(StatusBar1);
    PanneauPage->setMinimumWidth(50);
    StatusBar1->addWidget(PanneauZoom);
    StatusBar1->addWidget(PanneauPage, 1);
    gauche->addWidget(StatusBar1);
    milieu->addWidget(PanelImagesMiniatures);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    // AfficherPage gives Image1 the size of the zoomed page. A resizable widget would be stretched
    // to the scroll box instead, and there would be nothing to scroll.
    ScrollBox1->setWidgetResizable(false);
    Image1 = new QLabel;
    // Moves are reported without a button held, so that the filter can set the cursor as soon as
    // the mouse is over the page.
    Image1->setMouseTracking(true);
    ScrollBox1->setWidget(Image1);
    milieu->addWidget(ScrollBox1, 1);
    colonne->addLayout(milieu, 1);

    PaletteBouton = new QWidget(this);
    auto* bas = new QHBoxLayout(PaletteBouton);
    bas->setContentsMargins(4, 3, 4, 3);
    BoutonFermer = BoutonTexte(PaletteBouton, 100);
    bas->addWidget(BoutonFermer);
    bas->addStretch();
    PanelImprimer = new QWidget(PaletteBouton);
    auto* imprimer = new QHBoxLayout(PanelImprimer);
    imprimer->setContentsMargins(0, 0, 0, 0);
    BoutonOutilImpression = BoutonImage(PanelImprimer, "ImpParametres", "FicheImpressionApercuLibBoutonImprimer");
    BoutonImprimer = BoutonTexte(PanelImprimer, 100);
    imprimer->addWidget(BoutonOutilImpression);
    imprimer->addWidget(BoutonImprimer);
    bas->addWidget(PanelImprimer);
    PanelPublier = new QWidget(PaletteBouton);
    auto* publier = new QHBoxLayout(PanelPublier);
    publier->setContentsMargins(0, 0, 0, 0);
    BoutonPublier = BoutonTexte(PanelPublier, 100);
    publier->addWidget(BoutonPublier);
    bas->addWidget(PanelPublier);
    colonne->addWidget(PaletteBouton);

    BoutonZoomPlus->OnClick = [this](QObject*) { BoutonZoomPlusClick(); };
    BoutonZoomMoins->OnClick = [this](QObject*) { BoutonZoomMoinsClick(); };
    BoutonZoom100->OnClick = [this](QObject*) { BoutonZoom100Click(); };
    BoutonZoomAjuste->OnClick = [this](QObject*) { BoutonZoomAjusteClick(); };
    BoutonZoomLargeur->OnClick = [this](QObject*) { BoutonZoomLargeurClick(); };
    BoutonPremierePage->OnClick = [this](QObject*) { BoutonPremierePageClick(); };
    BoutonPagePrec->OnClick = [this](QObject*) { BoutonPagePrecClick(); };
    BoutonPageSuiv->OnClick = [this](QObject*) { BoutonPageSuivClick(); };
    BoutonDernierePage->OnClick = [this](QObject*) { BoutonDernierePageClick(); };
    BoutonOutilImpression->OnClick = [this](QObject*) { BoutonOutilImpressionClick(); };
    // Both buttons run the same method, which tells printing from publishing by ModeApercu.
    connect(BoutonImprimer, &QPushButton::clicked, this, [this] { BoutonApercuOuImprimerClick(); });
    connect(BoutonPublier, &QPushButton::clicked, this, [this] { BoutonApercuOuImprimerClick(); });
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
    connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageExit(); });
    connect(ImagesMiniatures, &QTableWidget::itemSelectionChanged, this, [this] { SelectionMiniature(); });
    // The page needs the filter for dragging, and the table's viewport because that is the widget
    // which receives its mouse events. showEvent installs the filter again on all children; Qt
    // then moves the filter rather than calling it twice.
    Image1->installEventFilter(this);
    ImagesMiniatures->viewport()->installEventFilter(this);
}

void TFicheApercuImpression::FixerRapport(TRapport& rapport)
{
    // A report without pages is ignored, and what was set before stays in place. An accepted one
    // is kept by address, so it must outlive its use by this window.
    if (rapport.NombrePages() < 1)
        return;
    Rapport = &rapport;
    FPages = PagesDuRapport(rapport);
    DernierePageAImprimer = rapport.NombrePages();
}

// The functions of FPages are empty until FixerRapport has run and again once publishing has
// dropped them; the count is then 0.
int32_t TFicheApercuImpression::NombrePages() const { return FPages.NombrePages ? FPages.NombrePages() : 0; }

const TMetafichierImp* TFicheApercuImpression::PageAffichee() const
{
    return FPages.Page ? FPages.Page(PageCourante) : nullptr;
}

QString TFicheApercuImpression::PlacementSuffixe() const
{
    // Without a report, or with any orientation other than portrait, the window counts as
    // landscape. showEvent and done both use this suffix, so a placement is found again under the
    // orientation it was saved for.
    const bool paysage = Rapport == nullptr || Rapport->Options().Orientation != poPortrait;
    return paysage ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait");
}

void TFicheApercuImpression::showEvent(QShowEvent* e)
{
    // The set-up runs once, so a later show keeps the size, page and zoom. The flag also holds
    // back resizeEvent, which would otherwise compute a zoom before the controls are ready.
    if (FPremierAffichage) {
        FPremierAffichage = false;
        setWindowTitle(TexteTraduit(ModeApercu == 2 ? "FicheImpressionApercuLibPublicationTitreFiche"
                                                    : "FicheImpressionApercuLibImpressionTitreFiche"));
        // The size follows the main window, then the placement saved for the orientation.
        const QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr;
        if (principale == nullptr)
            principale = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        const bool paysage = PlacementSuffixe() == QLatin1String("poLandscape");
        const double part = paysage ? 0.85 : 0.95;
        const QSize reference = principale != nullptr ? principale->size() : QSize(1024, 768);
        // The caps hold on large screens. With a main window of 1200 by 1000, landscape gives 1020
        // by 739 (850 capped) and portrait 839 by 889 (1140 and 950 capped).
        resize(std::min(static_cast<int>(reference.width() * part), paysage ? 1098 : 839),
               std::min(static_cast<int>(reference.height() * part), paysage ? 739 : 889));
        // A saved placement replaces the size computed above. Only when there is none is the
        // window centred, on the main window, else on the screen.
        if (!RestaurerPlacementFenetre(*this, fiche_apercu::NomClasse, {"Print"}, PlacementSuffixe().toStdString())) {
            const QScreen* ecran = screen();
            const QRect centre = principale != nullptr             ? principale->frameGeometry()
                                 : ecran != nullptr                ? ecran->availableGeometry()
                                                                   : QRect(0, 0, 1024, 768);
            move(centre.center() - rect().center());
        }
        BoutonImprimer->setText(TexteTraduit("FicheImpressionApercuLibImprimer"));
        BoutonPublier->setText(TexteTraduit("FicheImpressionApercuLibPublier"));
        BoutonFermer->setText(TexteTraduit("FicheImpressionApercuLibFermer"));
        // Mode 1 shows the printing panel and mode 2 the publishing one; another value shows
        // neither.
        PanelImprimer->setVisible(ModeApercu == 1);
        PanelPublier->setVisible(ModeApercu == 2);
        // Keys reach the window before its controls.
        for (QWidget* w : findChildren<QWidget*>())
            w->installEventFilter(this);
        BoutonFermer->setFocus();
        // The fitting button is pressed from the start, so that resizeEvent keeps fitting the page
        // until another zoom is chosen.
        BoutonZoomAjuste->AffecterEnfonce(true);
        // The layout gives the scroll box its size before the first zoom is taken from it.
        layout()->activate();
        Zoom = ZoomPage();
        AfficherPage(true);
    }
    QDialog::showEvent(e);
}

void TFicheApercuImpression::done(int resultat)
{
    // Accepting, rejecting and closing the window all pass through done, so the placement is saved
    // on each of these ways out, before the base class hides the window.
    EnregistrerPlacementFenetre(*this, fiche_apercu::NomClasse, {"Print"}, PlacementSuffixe().toStdString());
    QDialog::done(resultat);
}

void TFicheApercuImpression::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (FPremierAffichage)
        return;
    // The pressed button decides how the zoom follows the window. When none is down the zoom was
    // chosen freely and is kept.
    if (BoutonZoomAjuste->EstEnfonce())
        Zoom = ZoomPage();
    else if (BoutonZoom100->EstEnfonce())
        Zoom = 100;
    else if (BoutonZoomLargeur->EstEnfonce())
        Zoom = ZoomLargeur();
    // The thumbnails do not depend on the window's size or the zoom, so they are left alone.
    AfficherPage(false);
}

QPoint TFicheApercuImpression::Decalage() const
{
    TVokPrinter& imprimante = Printer();
    const TMetriquesImprimante& m = imprimante.Metriques();
    // Without a printer resolution there is nothing to convert from, and the page is drawn with no
    // offset.
    if (m.ResolutionX <= 0 || m.ResolutionY <= 0)
        return {};
    const TConvertisseurUnitesImp conversion(m.ResolutionX, m.ResolutionY, ResolutionEcranImp(), ResolutionEcranImp());
    return {conversion.PixelsImprimanteEnPixelsEcranX(m.DecalageX), conversion.PixelsImprimanteEnPixelsEcranY(m.DecalageY)};
}

int32_t TFicheApercuImpression::ZoomPage() const { return ZoomAjuste(true); }

int32_t TFicheApercuImpression::ZoomLargeur() const { return ZoomAjuste(false); }

int32_t TFicheApercuImpression::ZoomAjuste(bool hauteurAussi) const
{
    const TMetafichierImp* page = PageAffichee();
    // With no page to measure, the current zoom is handed back unchanged.
    if (page == nullptr)
        return Zoom;
    const QPoint o = Decalage();
    const TConvertisseurUnitesImp conversion(page->ResolutionX(), page->ResolutionY(), ResolutionEcranImp(),
                                             ResolutionEcranImp());
    // The room of the scroll box in millimetres against the page's size in hundredths of a millimetre.
    const QSize boite = ScrollBox1->viewport()->size();
    // The offset on both sides and one pixel are taken off because AfficherPage adds the same
    // amounts around the page when it makes the image.
    const long double largeur = conversion.PixelsEcranEnMillimetresX(boite.width() - 2 * o.x() - 1);
    long double rapport = largeur * 100 / (page->LargeurMillimetres() * 100);
    if (hauteurAussi)
        rapport = std::min(rapport, conversion.PixelsEcranEnMillimetresY(boite.height() - 2 * o.y() - 1) * 100 /
                                        (page->HauteurMillimetres() * 100));
    // A room of 150 mm for a page 200 mm wide gives 0.75, so 75 - 1 = 74 before the bounds. If the
    // height allows only 0.5, the smaller ratio wins and gives 49. The point taken off keeps the
    // page slightly smaller than the room.
    return std::clamp(static_cast<int32_t>(rapport * 100) - 1, ZoomMin, ZoomMax);
}

// `miniatures` is true when the page or the set of pages may have changed, and false when only the
// main image and the controls need refreshing.
void TFicheApercuImpression::AfficherPage(bool miniatures)
{
    const int32_t nombre = NombrePages();
    const TMetafichierImp* page = PageAffichee();
    if (page != nullptr) {
        const QPoint o = Decalage();
        const TConvertisseurUnitesImp conversion(page->ResolutionX(), page->ResolutionY(), ResolutionEcranImp(),
                                                 ResolutionEcranImp());
        const int32_t largeur = conversion.MillimetresEnPixelsEcranX(page->LargeurMillimetres() * Zoom / 100);
        const int32_t hauteur = conversion.MillimetresEnPixelsEcranY(page->HauteurMillimetres() * Zoom / 100);
        FRectPage = QRect(o.x(), o.y(), largeur, hauteur);
        // The image holds the page plus its offset on each side: 400 by 500 with offsets of 10
        // gives 421 by 521. The surround takes the window's colour, so only the page shows white.
        QImage image(largeur + 2 * o.x() + 1, hauteur + 2 * o.y() + 1, QImage::Format_RGB32);
        image.fill(palette().color(QPalette::Window));
        {
            // The inner block ends the painter before the image is converted to a pixmap.
            QPainter peintre(&image);
            peintre.fillRect(FRectPage, Qt::white);
            peintre.setRenderHint(QPainter::TextAntialiasing);
            page->RejouerDans(peintre, FRectPage);
        }
        Image1->setPixmap(QPixmap::fromImage(image));
        Image1->resize(image.size());
    } else {
        FRectPage = QRect();
        Image1->clear();
        Image1->resize(0, 0);
    }
    if (miniatures && page != nullptr) {
        // selectRow emits the selection signal; the flag makes SelectionMiniature ignore it, which
        // would otherwise take it for a choice by the user.
        FMiseAJour = true;
        ImagesMiniatures->setRowCount(nombre);
        // The height follows the proportions of the page, for a width of 180 - 20 = 160: a page of
        // 2100 by 2970 gives 226. The current page sets the height of all rows.
        const int hauteur = static_cast<int>(std::lround((fiche_apercu::LargeurColonneMiniatures - 20) /
                                                         static_cast<double>(page->Largeur()) * page->Hauteur()));
        ImagesMiniatures->verticalHeader()->setDefaultSectionSize(hauteur);
        ImagesMiniatures->selectRow(PageCourante - 1);
        ImagesMiniatures->scrollTo(ImagesMiniatures->model()->index(PageCourante - 1, 0));
        // The highlighted number moves with the current page, so rows already on show must be
        // painted again.
        ImagesMiniatures->viewport()->update();
        FMiseAJour = false;
    }
    BoutonPageSuiv->setEnabled(PageCourante < nombre);
    BoutonDernierePage->setEnabled(PageCourante < nombre);
    BoutonPagePrec->setEnabled(PageCourante > 1);
    BoutonPremierePage->setEnabled(PageCourante > 1);
    const QString zoom = QString::number(Zoom) + QLatin1Char('%');
    const QString mot = TexteTraduit("FicheImpressionApercuLibPage");
    // setText does not emit editingFinished, so refreshing the edits does not call EditZoomExit or
    // EditPageExit back. It also replaces what was typed with the value really in use.
    EditZoom->setText(zoom);
    EditPage->setText(mot + QLatin1Char(' ') + QString::number(PageCourante));
    PanneauZoom->setText(zoom);
    PanneauPage->setText(mot + QLatin1Char(' ') + QString::number(PageCourante) + QLatin1Char(' ') +
                         TexteTraduit("FicheImpressionApercuLibSur") + QLatin1Char(' ') + QString::number(nombre));
    BoutonZoomPlus->AffecterEnfonce(false);
    BoutonZoomMoins->AffecterEnfonce(false);
    // At 220 the button still works and its next step goes to ZoomMax; in the same way, 40 still
    // steps down to ZoomMin.
    BoutonZoomPlus->setEnabled(Zoom < 221);
    BoutonZoomMoins->setEnabled(Zoom > 39);
}

void TFicheApercuImpression::DessinerMiniature(QPainter& peintre, const QRect& cellule, int32_t ligne, bool courante)
{
    // Null for a row without a page, or for any row once FPages has been emptied; the cell is then
    // left unpainted.
    const TMetafichierImp* page = FPages.Page ? FPages.Page(ligne + 1) : nullptr;
    if (page == nullptr)
        return;
    ++FMiniaturesDessinees;
    // A cell taller than its width less 20 belongs to a portrait page and gets the smaller margin.
    const int retrait = cellule.width() - 20 < cellule.height() ? 10 : 15;
    QRect r = cellule.adjusted(retrait, retrait, -retrait, -retrait);
    r.setRight(r.right() - 20);
    // The height is derived from the width with the ratio AfficherPage used for the row. A cell of
    // 180 by 226 leaves a width of 180 - 20 - 20 = 140, and 140 * 226 / 160 puts the bottom 198
    // pixels below the top.
    r.setBottom(r.top() + static_cast<int>(std::lround(r.width() * static_cast<double>(cellule.height()) /
                                                        (cellule.width() - 20))));
    peintre.save();
    peintre.fillRect(cellule, palette().color(QPalette::Base));
    peintre.fillRect(r, Qt::white);
    page->RejouerDans(peintre, r);
    const QString numero = QString::number(ligne + 1);
    // The label fits the digits of the page number and is painted after the page, so it stays
    // visible on top of it.
    const QRect etiquette(cellule.topLeft(), peintre.fontMetrics().size(0, numero) + QSize(6, 2));
    peintre.fillRect(etiquette, palette().color(courante ? QPalette::Highlight : QPalette::Button));
    peintre.setPen(palette().color(courante ? QPalette::HighlightedText : QPalette::ButtonText));
    peintre.drawText(etiquette, Qt::AlignCenter, numero);
    peintre.restore();
}

void TFicheApercuImpression::ZoomLibre(int32_t zoom)
{
    // A zoom of its own: the resize no longer follows a fitting button.
    for (TQxFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur})
        b->AffecterEnfonce(false);
    Zoom = zoom;
    AfficherPage(false);
}

void TFicheApercuImpression::BoutonZoomPlusClick()
{
    const int32_t z = Zoom + 20;
    // From 190 the step gives 210; from 210 it would give 230, so ZoomMax is taken.
    ZoomLibre(z > 220 ? ZoomMax : z);
}

void TFicheApercuImpression::BoutonZoomMoinsClick()
{
    const int32_t z = Zoom - 20;
    // From 70 the step gives 50; from 50 it would give 30, so ZoomMin is taken.
    ZoomLibre(z < 40 ? ZoomMin : z);
}

void TFicheApercuImpression::BoutonZoom100Click()
{
    // The button is set down whatever the click did to it, because resizeEvent reads its state to
    // hold the zoom at 100.
    BoutonZoom100->AffecterEnfonce(true);
    Zoom = 100;
    AfficherPage(false);
}

void TFicheApercuImpression::BoutonZoomAjusteClick()
{
    BoutonZoomAjuste->AffecterEnfonce(true);
    Zoom = ZoomPage();
    AfficherPage(false);
}

void TFicheApercuImpression::BoutonZoomLargeurClick()
{
    BoutonZoomLargeur->AffecterEnfonce(true);
    Zoom = ZoomLargeur();
    AfficherPage(false);
}

void TFicheApercuImpression::AllerALaPage(int32_t page)
{
    // The inner maximum keeps the upper bound at 1 when there are no pages, since std::clamp needs
    // bounds in order. Changing page keeps the zoom, even with a fitting button down; the next
    // resize computes it again.
    PageCourante = std::clamp(page, 1, std::max(NombrePages(), 1));
    AfficherPage(true);
}

void TFicheApercuImpression::BoutonPremierePageClick() { AllerALaPage(1); }

void TFicheApercuImpression::BoutonPagePrecClick()
{
    // The arrow keys call this method directly, so the disabled button is not enough to stop at
    // the first page.
    if (PageCourante > 1)
        AllerALaPage(PageCourante - 1);
}

void TFicheApercuImpression::BoutonPageSuivClick()
{
    if (PageCourante < NombrePages())
        AllerALaPage(PageCourante + 1);
}

void TFicheApercuImpression::BoutonDernierePageClick() { AllerALaPage(NombrePages()); }

void TFicheApercuImpression::EditZoomExit()
{
    // An entry that yields no number leaves the zoom as it is; a number out of range is brought to
    // the nearest bound.
    if (const std::optional<int32_t> n = EntierSaisi(*EditZoom, fiche_apercu::TexteZoom(EditZoom->text())))
        ZoomLibre(std::clamp(*n, ZoomMin, ZoomMax));
}

void TFicheApercuImpression::EditPageExit()
{
    QString texte = EditPage->text().trimmed();
    const QString mot = TexteTraduit("FicheImpressionApercuLibPage");
    // The edit shows the word for page before the number, so both that form and a bare number are
    // accepted.
    if (texte.startsWith(mot))
        texte = texte.mid(mot.size()).trimmed();
    const std::optional<int32_t> n = EntierSaisi(*EditPage, texte);
    if (!n)
        return;
    // Zero or less goes to the first page, and a number past the end to the last.
    AllerALaPage(*n <= 0 ? 1 : std::min(*n, NombrePages()));
}

void TFicheApercuImpression::SelectionMiniature()
{
    // Ignores the selection AfficherPage makes itself.
    if (FMiseAJour)
        return;
    const QList<QTableWidgetSelectionRange> choix = ImagesMiniatures->selectedRanges();
    if (choix.isEmpty())
        return;
    const int32_t page = choix.front().topRow() + 1;
    // Selecting the page already shown changes nothing, so the delayed selection made by the
    // filter costs no second drawing.
    if (page == PageCourante || page > NombrePages())
        return;
    PageCourante = page;
    // The row is already selected, so rebuilding the thumbnails is not needed; the repaint after
    // it only moves the highlight.
    AfficherPage(false);
    ImagesMiniatures->viewport()->update();
}

bool TFicheApercuImpression::ToucheClavier(int touche)
{
    switch (touche) {
    case Qt::Key_Up: BoutonZoomPlusClick(); break;
    case Qt::Key_Down: BoutonZoomMoinsClick(); break;
    case Qt::Key_PageUp:
    case Qt::Key_Left: BoutonPagePrecClick(); break;
    case Qt::Key_PageDown:
    case Qt::Key_Right: BoutonPageSuivClick(); break;
    // Enter does nothing by itself but counts as handled, so it goes on to the change of focus
    // below and presses no button.
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: return false;
    }
    // Taking the focus ends the typing in an edit, which emits editingFinished: this is how Enter
    // in the zoom or page edit applies the value, as the filter keeps the key from the edit
    // itself.
    BoutonFermer->setFocus();
    return true;
}

void TFicheApercuImpression::keyPressEvent(QKeyEvent* e)
{
    // Keys not handled here keep their usual meaning in a dialog, such as Escape to close it.
    if (!ToucheClavier(e->key()))
        QDialog::keyPressEvent(e);
}

bool TFicheApercuImpression::eventFilter(QObject* objet, QEvent* e)
{
    // Only keys for widgets of this very window are taken, not those of another window opened as
    // its child. A false result lets the key through to its control, so digits can still be typed.
    if (e->type() == QEvent::KeyPress && objet->isWidgetType() &&
        static_cast<QWidget*>(objet)->window() == this)
        return ToucheClavier(static_cast<QKeyEvent*>(e)->key());
    if (objet == Image1) {
        // Global positions are used because the page moves under the mouse as it scrolls, which
        // would distort positions relative to it.
        const auto souris = [e] { return static_cast<QMouseEvent*>(e)->globalPosition().toPoint(); };
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            FGlissement = true;
            FDernierPoint = souris();
            break;
        case QEvent::MouseMove: {
            Image1->setCursor(Qt::SizeAllCursor);
            if (!FGlissement)
                break;
            const QPoint point = souris();
            // The page follows the hand: moving the mouse from x 100 to 85 gives 15, added to the
            // horizontal bar, and the content shifts left by as much.
            for (auto [barre, ecart] : {std::pair{ScrollBox1->horizontalScrollBar(), FDernierPoint.x() - point.x()},
                                        std::pair{ScrollBox1->verticalScrollBar(), FDernierPoint.y() - point.y()}})
                barre->setValue(std::clamp(barre->value() + ecart, 0, barre->maximum()));
            FDernierPoint = point;
            break;
        }
        case QEvent::MouseButtonRelease: FGlissement = false; break;
        default: break;
        }
    } else if (objet == ImagesMiniatures->viewport()) {
        // A drag over the thumbnails ends on the page that was clicked.
        if (e->type() == QEvent::MouseButtonPress)
            FLigneAppui = ImagesMiniatures->rowAt(static_cast<QMouseEvent*>(e)->position().toPoint().y());
        else if (e->type() == QEvent::MouseButtonRelease && FLigneAppui >= 0) {
            const int ligne = FLigneAppui;
            FLigneAppui = -1;
            // The filter sees the release before the table does, so the selection waits for the
            // event loop and has the last word over the table's own handling. With the window as
            // context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, this, [this, ligne] { ImagesMiniatures->selectRow(ligne); });
        }
    }
    return QDialog::eventFilter(objet, e);
}

void TFicheApercuImpression::BoutonOutilImpressionClick()
{
    if (Rapport == nullptr)
        return;
    TFicheApercuImpressionUtil choix(this);
    TDocumentImprime& d = choix.Document();
    d.NombrePages = NombrePages();
    d.PageCourante = PageCourante;
    d.NombreCopies = Rapport->Options().NombreCopies;
    choix.exec();
    PremierePageAImprimer = d.PremierePage;
    DernierePageAImprimer = d.DernierePage;
    // The printer is prepared again only when the number of copies has really changed.
    if (d.NombreCopies != Rapport->Options().NombreCopies) {
        Rapport->Options().NombreCopies = d.NombreCopies;
        Rapport->PreparerImprimante();
    }
}

void TFicheApercuImpression::ImprimerPages()
{
    TVokPrinter& imprimante = Printer();
    Rapport->InitialiserProgression(DernierePageAImprimer - PremierePageAImprimer);
    // The title is set before the document guard is created.
    imprimante.Title = Rapport->Options().NomDuJob;
    TGardeDocument document(imprimante);
    for (int32_t n = PremierePageAImprimer; n <= DernierePageAImprimer; ++n) {
        // The caller has checked Rapport; FPages.Page is called without a test, so this method
        // needs the pages FixerRapport supplied.
        const TMetafichierImp* page = FPages.Page(n);
        if (page == nullptr)
            break;
        // A new page is asked for only between pages: printing 2 to 4 calls it before 3 and before
        // 4.
        if (n > PremierePageAImprimer)
            imprimante.NewPage();
        // The page was recorded at a resolution of its own: replayed at the printer's.
        if (QPainter* peintre = imprimante.PeintreDocument()) {
            const TMetriquesImprimante& m = imprimante.Metriques();
            // A page recorded at 300 and printed at 600 is scaled by 2 on that axis. The cast
            // keeps fractions, such as 1.5 for 600 over 400, which an integer division would cut
            // to 1.
            page->Rejouer(*peintre, QPointF(), m.ResolutionX / static_cast<qreal>(page->ResolutionX()),
                          m.ResolutionY / static_cast<qreal>(page->ResolutionY()));
        }
        Rapport->Progresser();
    }
    // An exception thrown in the loop skips this call and the next line, so Termine is set only
    // when the loop has ended normally.
    document.Terminer();
    Termine = true;
}

void TFicheApercuImpression::BoutonApercuOuImprimerClick()
{
    if (Rapport == nullptr)
        return;
    const std::string texte = TraduireCle(ModeApercu == 2 ? "ImpressionMecanismeTxtCibleGenerationPageWeb"
                                                          : "ImpressionMecanismeTxtCibleImpression") +
                              " " + TraduireCle("ImpressionMecanismeEnCours");
    TFicheImpressionPatienter patience(true, texte, this);
    // Clears the report's pointer to the waiting window on every way out, including the returns in
    // the handlers. `fin` is declared after `patience`, so it is destroyed first and the pointer
    // does not outlive its target.
    struct Fin {
        TRapport& Rapport;
        TFicheImpressionPatienter& Patience;
        ~Fin()
        {
            Rapport.Progression = nullptr;
            Patience.Masquer();
        }
    } fin{*Rapport, patience};
    Rapport->Progression = &patience;
    patience.Afficher();
    try {
        if (ModeApercu == 2) {
            Rapport->LibererApercu();
            // The functions of FPages served the preview just released, so they are dropped with
            // it. From here NombrePages gives 0 and PageAffichee null.
            FPages = {};
            Rapport->Publier();
            Termine = true;
        } else {
            ImprimerPages();
        }
    } catch (const EExceptionImpressionInterruption&) {
        // An interruption closes nothing and shows no message: the window stays open.
        return;
    } catch (const EExceptionImpressionAnnoncee& e) {
        // An error without text is taken as needing no message; in both cases the window stays
        // open.
        if (!e.Message.empty())
            AfficherMessage(true, e.Message, "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    // Reached only when printing or publishing ended without an exception.
    accept();
}
