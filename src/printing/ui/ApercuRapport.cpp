/*
 * Shows the composed pages of a report in a Qt print preview and prints the report from there on
 * request. A set of callbacks stands between the window and the report, so ordinary reports and
 * list reports share one dialog. Pages are composed before the window opens, replayed into the
 * preview's printer at each paint request, and released when the window is destroyed. The
 * callbacks hold references, so the report must outlive the window.
 */
#include "printing/ui/ApercuRapport.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ImpressionRapport.h"
#include "printing/MetafichierImp.h"
#include "printing/ProgressionImpression.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace apercu_rapport {

// A print that could not be done is told; a stop asked by the user ends quietly.
template <class Action>
void SousImpressionAnnoncee(Action action)
{
    // Both exceptions end here, so the caller goes on whether or not the action finished; one that
    // needs to know sets a flag as the action's last step. Other exceptions pass through.
    try {
        action();
    } catch (const EExceptionImpressionInterruption&) {
    } catch (const EExceptionImpressionAnnoncee& e) {
        AfficherMessage(true, e.Message, TraduireCle("WinImpressionImpressionImpossible"), true, 0,
                        BoutonsMessage::OK,
                        GenreMessage::Alerte);
    }
}

} // namespace apercu_rapport

TPagesApercu PagesDuRapport(TRapport& rapport)
{
    TPagesApercu pages;
    pages.NombrePages = [&rapport] { return rapport.NombrePages(); };
    pages.Page = [&rapport](int32_t n) -> const TMetafichierImp* { return rapport.Page(n); };
    pages.Imprimer = [&rapport](ProgressionImpression& progression) {
        rapport.Progression = &progression;
        // The progress object belongs to the caller and may be gone after this call, so the
        // report's pointer to it is cleared on both ways out before the exception goes on.
        try {
            rapport.Imprimer();
        } catch (...) {
            rapport.Progression = nullptr;
            throw;
        }
        rapport.Progression = nullptr;
    };
    pages.Liberer = [&rapport] { rapport.LibererApercu(); };
    return pages;
}

namespace apercu_rapport {

TPagesApercu PagesDuRapportListe(TQRVCLReport& rapport)
{
    TPagesApercu pages;
    pages.NombrePages = [&rapport] { return rapport.NombrePagesApercu(); };
    pages.Page = [&rapport](int32_t n) { return rapport.PageApercu(n); };
    pages.Imprimer = [&rapport](ProgressionImpression&) { rapport.Imprimer(); };
    pages.Liberer = [&rapport] { rapport.LibererApercu(); };
    return pages;
}

} // namespace apercu_rapport

TApercuRapport::TApercuRapport(TRapport& rapport, QWidget* parent)
    : TApercuRapport(PagesDuRapport(rapport), parent)
{
}

TApercuRapport::TApercuRapport(TPagesApercu pages, QWidget* parent)
    : QDialog(parent), FPages(std::move(pages)), FImprimante(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(TexteTraduit("ApercuRapportTitre"));
    // The sheet of the report's printer, in its orientation.
    if (const TReglagesImprimante* reglages = Printer().Reglages())
        FImprimante->setPageLayout(MiseEnPageDe(*reglages));
    FApercu = new QPrintPreviewWidget(FImprimante.get(), this);
    // The widget asks for all its pages again when it regenerates the preview, so Dessiner can run
    // more than once for the same pages.
    connect(FApercu, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { Dessiner(p); });
    auto* boutons = new QHBoxLayout;
    const auto bouton = [&](const char* cle) {
        auto* b = new QPushButton(TexteTraduit(cle), this);
        // Push buttons in a dialog are auto-default, and Enter would otherwise press one of them.
        b->setAutoDefault(false);
        boutons->addWidget(b);
        return b;
    };
    ZoomPlus = bouton("ApercuRapportZoomPlus");
    ZoomMoins = bouton("ApercuRapportZoomMoins");
    Precedente = bouton("ApercuRapportPrecedente");
    Suivante = bouton("ApercuRapportSuivante");
    boutons->addStretch();
    Imprimer = bouton("ApercuRapportImprimer");
    Fermer = bouton("ApercuRapportFermer");
    // FApercu is the context of the zoom and page connections: they end with it, while the buttons
    // live on until the base destructor.
    connect(ZoomPlus, &QPushButton::clicked, FApercu, [this] { FApercu->zoomIn(); });
    connect(ZoomMoins, &QPushButton::clicked, FApercu, [this] { FApercu->zoomOut(); });
    // Both moves stay within the pages: from page 1 of 5, back gives max(1, 0) = 1, and from page
    // 5, forward gives min(5, 6) = 5.
    connect(Precedente, &QPushButton::clicked, FApercu,
            [this] { FApercu->setCurrentPage(std::max(1, FApercu->currentPage() - 1)); });
    connect(Suivante, &QPushButton::clicked, FApercu,
            [this] { FApercu->setCurrentPage(std::min(FApercu->pageCount(), FApercu->currentPage() + 1)); });
    connect(Imprimer, &QPushButton::clicked, this, [this] { LancerImpression(); });
    connect(Fermer, &QPushButton::clicked, this, &QDialog::reject);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(FApercu, 1);
    colonne->addLayout(boutons);
    resize(900, 700);
}

// Members are destroyed after this body, and Qt deletes child widgets later still. Deleting the
// preview by hand therefore also ends its use of FImprimante while that printer still exists.
TApercuRapport::~TApercuRapport()
{
    // The preview widget paints from the pages: it goes before them.
    delete FApercu;
    FApercu = nullptr;
    try {
        if (FPages.Liberer)
            FPages.Liberer();
    } catch (const std::exception&) {
        // The printer's settings stay as the preview left them; nothing more can be told here.
    }
}

void TApercuRapport::Dessiner(QPrinter* imprimante)
{
    QPainter peintre(imprimante);
    for (int32_t n = 1; n <= FPages.NombrePages(); ++n) {
        const TMetafichierImp* page = FPages.Page(n);
        if (page == nullptr)
            break;
        // The painter has already opened the first sheet; a new page before page 1 would leave a
        // blank one in front.
        if (n > 1)
            imprimante->newPage();
        // A recorded page keeps its own resolution: one at 600 dpi replayed on a 1200 dpi printer
        // is scaled by 2. Each axis has its own factor, as the two resolutions may differ.
        const qreal echelleX = imprimante->resolution() / static_cast<qreal>(page->ResolutionX());
        const qreal echelleY = imprimante->resolution() / static_cast<qreal>(page->ResolutionY());
        page->Rejouer(peintre, QPointF(), echelleX, echelleY);
    }
}

void TApercuRapport::LancerImpression()
{
    // Printing composes the pages again: the preview shows nothing more and closes.
    hide();
    apercu_rapport::SousImpressionAnnoncee([this] {
        ExecuterSousPatienceImp(
            TraduireCle("ApercuRapportImpressionEnCours"),
            [this](ProgressionImpression& progression) { FPages.Imprimer(progression); },
            true, true);
    });
    // The window closes alike after a finished print, a stop, or a failure told in the box.
    accept();
}

void TApercuRapport::Afficher(TRapport& rapport, QWidget* parent)
{
    bool compose = false;
    apercu_rapport::SousImpressionAnnoncee([&] {
        ExecuterSousPatienceImp(
            TraduireCle("ApercuRapportPreparation"),
            [&](ProgressionImpression& progression) {
                rapport.Progression = &progression;
                try {
                    rapport.Apercu();
                } catch (...) {
                    rapport.Progression = nullptr;
                    throw;
                }
                rapport.Progression = nullptr;
            },
            true, true);
        // Reached only when the composition ended without an exception; after a stop or an
        // announced failure the flag stays false and no window opens.
        compose = true;
    });
    if (!compose)
        return;
    TApercuRapport fenetre(rapport, parent);
    fenetre.exec();
}

void TApercuRapport::AfficherListe(TQRVCLReport& rapport, QWidget* parent)
{
    TApercuRapport fenetre(apercu_rapport::PagesDuRapportListe(rapport), parent);
    fenetre.exec();
}

void InscrireApercuRapport()
{
    VOK_UNITE_INSCRITE();
    // The hook receives only the report, so the preview opens without a parent window.
    CrochetsDuRapportListe().Apercu = [](TQRVCLReport& rapport) { TApercuRapport::AfficherListe(rapport); };
}
