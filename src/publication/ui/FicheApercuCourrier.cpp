/*
 * Shows the letters of a mailing merged for one recipient at a time. Initialiser keeps the address
 * of the source and starts at its first recipient; each move to another recipient then goes
 * through Charger, which merges into the single document FModele, and on to Rafraichir, which sets
 * the buttons, the counter and the size of the page view. The page view refers to that same
 * document and asks the form for its zoom, so after a merge or a zoom change it only needs Ajuster
 * to resize and repaint.
 */
#include "publication/ui/FicheApercuCourrier.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "publication/WinActionPublipostage.h"
#include "publication/gfx/MiseEnPageCourrier.h"
#include "publication/gfx/WinCourrier.h"
#include "publication/ui/ControlesPublication.h"

#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace fiche_apercu_courrier {

// Page sizes come in points, 72 to the inch; a zoom of 100 draws 96 pixels to the inch.
constexpr double PointsParPouce = 72.0, PixelsParPouce = 96.0;
constexpr int32_t Ecart = 10;

// The letter's pages one under the other, at the zoom.
class TVuePages : public QWidget {
public:
    TVuePages(QWidget* parent, const TWinCourrier& modele, std::function<int32_t()> zoom)
        : QWidget(parent), FModele(modele), FZoom(std::move(zoom))
    {
    }
    // The result is cut to a whole number: a zoom of 80 gives 76.8, hence 76. A zoom of 1 gives
    // 0.96, which would become 0 and empty every page, so 1 is the floor.
    int32_t Resolution() const { return std::max(1, int32_t(PixelsParPouce * FZoom() / 100.0)); }
    QSize TaillePage() const
    {
        // An A4 page stands in when there is no document or its page size is invalid. At 76 pixels
        // to the inch it measures 628 by 888.
        const QSizeF t = FModele.Document && FModele.Document->pageSize().isValid() ? FModele.Document->pageSize()
                                                                                    : QSizeF(595.3, 841.9);
        return QSize(int(t.width() * Resolution() / PointsParPouce), int(t.height() * Resolution() / PointsParPouce));
    }
    // Without a document nothing is drawn but the grey ground; with one, at least one page is
    // shown.
    int32_t Pages() const { return FModele.Document ? std::max(1, FModele.Document->pageCount()) : 0; }
    void Ajuster()
    {
        const QSize p = TaillePage();
        // One gap above each page and one under the last: two A4 pages at a zoom of 80 need 2 *
        // (888 + 10) + 10 = 1806 pixels.
        resize(p.width() + 2 * Ecart, Pages() * (p.height() + Ecart) + Ecart);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), Qt::gray);
        const QSize p = TaillePage();
        for (int page = 0; page < Pages(); ++page) {
            peintre.save();
            // The origin moves to the page's corner, so the clip and the painting below use page
            // coordinates. The second page in the example above starts at 10 + 898 = 908. Saving
            // and restoring around each page keeps these shifts from adding up.
            peintre.translate(Ecart, Ecart + page * (p.height() + Ecart));
            peintre.fillRect(QRect(QPoint(0, 0), p), Qt::white);
            peintre.setClipRect(QRect(QPoint(0, 0), p));
            PeindrePageCourrier(FModele, peintre, page, Resolution(), Resolution(), false);
            peintre.restore();
        }
    }

private:
    // The form's own document, not a copy: a merge changes what the next paint shows.
    const TWinCourrier& FModele;
    std::function<int32_t()> FZoom;
};

} // namespace fiche_apercu_courrier
namespace fac = fiche_apercu_courrier;

TFicheApercuCourrier::TFicheApercuCourrier(QWidget* owner)
    : TQxSkinFormArrondie(owner), FModele(std::make_unique<TWinCourrier>(nullptr, true))
{
    setObjectName(QStringLiteral("FicheApercuCourrier"));
    SetCaption(TexteTraduit("FicApercuCourrierTitre"));
    QWidget* zone = ZoneClient();
    auto* bandeau = PanneauDeControles(zone, "PanelBoutonCourrier", QRect(0, 0, 640, 34));
    BtnPrecedent = PlacerControle<TQxbsSkinButton>(bandeau, "BtnPrecedent", QRect(8, 4, 30, 25));
    BtnPrecedent->SetCaption(QStringLiteral("<"));
    LabelCompteur = PlacerControle<QLabel>(bandeau, "LabelCompteur", QRect(42, 8, 60, 18));
    LabelCompteur->setAlignment(Qt::AlignCenter);
    BtnSuivant = PlacerControle<TQxbsSkinButton>(bandeau, "BtnSuivant", QRect(106, 4, 30, 25));
    BtnSuivant->SetCaption(QStringLiteral(">"));
    ScrollBarZoom = PlacerControle<QScrollBar>(bandeau, "ScrollBarZoom", QRect(160, 8, 200, 17));
    ScrollBarZoom->setOrientation(Qt::Horizontal);
    ScrollBarZoom->setRange(1, 100);
    LabelZoom = PlacerControle<QLabel>(bandeau, "LabelZoom", QRect(368, 8, 110, 18));
    BtnFermer = PlacerControle<TQxbsSkinButton>(bandeau, "BtnFermer", QRect(532, 4, 100, 25));
    BtnFermer->SetCaption(TexteTraduit("WinConstFermer"));
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);
    WPPreview1 = PlacerControle<QScrollArea>(zone, "WPPreview1", QRect(0, 34, 640, 620));
    WPPreview1->setAlignment(Qt::AlignHCenter);
    FPages = new fac::TVuePages(WPPreview1, *FModele, [this] { return Zoom(); });
    WPPreview1->setWidget(FPages);
    BtnPrecedent->OnClick = [this](QObject*) { BtnPrecedentClick(); };
    BtnSuivant->OnClick = [this](QObject*) { BtnSuivantClick(); };
    connect(ScrollBarZoom, &QScrollBar::valueChanged, this, [this](int) {
        LabelZoom->setText(QStringLiteral("Zoom (%1%)").arg(Zoom()));
        static_cast<fac::TVuePages*>(FPages)->Ajuster();
    });
    // Set last on purpose: the range has left the bar at 1, so this is a real change and runs the
    // handler above, which writes the label and gives the pages their first size. FPages must
    // exist by then.
    ScrollBarZoom->setValue(80);
    SetClientWidth(640);
    SetClientHeight(654);
}

TFicheApercuCourrier::~TFicheApercuCourrier() = default;

int32_t TFicheApercuCourrier::Zoom() const { return std::max(1, ScrollBarZoom->value()); }

void TFicheApercuCourrier::Initialiser(TInfosPublipostage& source)
{
    // Only the address is kept, and the buttons read it later, so the source must outlive its use
    // by this window.
    FSource = &source;
    FCourant = 0;
    Charger();
}

void TFicheApercuCourrier::Charger()
{
    // With an index outside the source nothing is merged and the document keeps its content.
    if (FSource && FCourant >= 0 && FCourant < FSource->NombreDestinataires())
        FModele->FusionnerPourDestinataire(*FSource->Destinataire(FCourant), false);
    Rafraichir();
}

void TFicheApercuCourrier::Rafraichir()
{
    const int32_t n = FSource ? FSource->NombreDestinataires() : 0;
    BtnPrecedent->setVisible(FCourant > 0);
    // With three recipients the last index is 2, and 2 < 2 hides the button. The counter adds 1
    // because FCourant starts at 0.
    BtnSuivant->setVisible(FCourant < n - 1);
    LabelCompteur->setText(QStringLiteral("%1 / %2").arg(FCourant + 1).arg(n));
    static_cast<fac::TVuePages*>(FPages)->Ajuster();
}

void TFicheApercuCourrier::BtnPrecedentClick()
{
    if (FCourant > 0) {
        --FCourant;
        Charger();
    }
}

void TFicheApercuCourrier::BtnSuivantClick()
{
    if (FSource && FCourant < FSource->NombreDestinataires() - 1) {
        ++FCourant;
        Charger();
    }
}
