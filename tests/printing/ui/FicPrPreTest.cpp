#include "printing/ui/FicPrPre.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace fic_pr_pre_test {

// What one shown page looked like when the user answered it.
struct PageMontree {
    int Page = 0;
    uint32_t Zoom = 0;
    bool Suivant = false, Diminuer = false, Grandir = false;
    QString Lancer;
    bool IconeLancer = false;
};

// Stands for the planning print engine, not built yet: it draws `Pages` pages through the output layer as the
// engine will, drawing a page again on a zoom change and stopping once the pages are no longer shown.
struct MoteurFactice {
    // Three pages by default, enough for a first, a middle and a last one.
    int Pages = 3;
    std::vector<int> Dessinees;

    void Imprimer()
    {
        // Cleared before the first page, so that a redraw asked for during an earlier print isn't
        // taken for one of this print.
        EtatPlanning().ApercuRedessiner = false;
        OuvrirDocumentPlanning();
        // No increment in the header: the page advances at the bottom, when no redraw was asked
        // for.
        for (int page = 1; page <= Pages;) {
            // Noted before the page is shown, so that `Dessinees.back()` is the page on screen
            // while its window is being answered. A redraw adds the same number again.
            Dessinees.push_back(page);
            DefinirHauteurPolice(200);
            EcrireTexte(100, 100, QStringLiteral("Planning %1").arg(page));
            DessinerCadre(50, 50, 3000, 3000);
            // The window is answered during this call, so the two flags tested next hold the
            // user's decision. The argument marks the last page, whose window offers no next one.
            NouvellePagePlanning(page == Pages);
            // Leaving is tested before redrawing: once the user has closed the preview, no further
            // page is drawn.
            if (!EtatPlanning().ApercuPageParPage)
                break;
            if (!EtatPlanning().ApercuRedessiner)
                ++page;
        }
        // Reached after a `break` as well, so the document is closed however the loop ended.
        FermerDocumentPlanning(true, true);
    }
};

class ApercuPlanning : public ::testing::Test {
protected:
    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    // The zoom index lives outside `EtatPlanning()` and needs a guard of its own.
    vok::test::GardeValeur<int32_t> index{IndexZoomApercu()};
    vok::test::GardeValeur<TDrapeauxHTML> drapeaux{CrochetsDeLApercuPlanning().DrapeauxHTML()};
    MoteurFactice moteur;
    std::vector<PageMontree> montrees;

    ~ApercuPlanning() override
    {
        // The last page's window, left registered, goes as the idle pass would free it.
        LibererFichesFlottantes();
        // No guard covers the zoom of the canvas destination, which the zoom test changes, so a
        // fixed value is put back by hand.
        VokCanvasDestination().SetZoom(90);
    }

    // Runs the print, each page shown answered by the button `choix` gives for it.
    void Imprimer(const std::function<QAbstractButton*(TFichePrevoir&, int rang)>& choix)
    {
        // Counts windows and not pages: when page 1 is redrawn, its second window has rank 1.
        int rang = 0;
        vok::test::RepondreAuxModales([&] { moteur.Imprimer(); },
                                      [&](QWidget& modale) {
                                          auto* fiche = dynamic_cast<TFichePrevoir*>(&modale);
                                          ASSERT_NE(fiche, nullptr);
                                          // The notes are taken before the click, which may change
                                          // or close the window. The values follow the order of
                                          // the fields in `PageMontree`.
                                          montrees.push_back({moteur.Dessinees.back(),
                                                              VokCanvasDestination().Zoom(),
                                                              fiche->BtnSuivant->isEnabled(),
                                                              fiche->BtnDiminuer->isEnabled(),
                                                              fiche->BtnGrandir->isEnabled(),
                                                              fiche->BtnLancerImpression->text(),
                                                              !fiche->BtnLancerImpression->icon().isNull()});
                                          QAbstractButton* bouton = choix(*fiche, rang++);
                                          // A null button means that `choix` has already acted on
                                          // the window itself.
                                          if (bouton != nullptr)
                                              bouton->click();
                                      });
    }
};

TEST_F(ApercuPlanning, NextShowsEachPageUntilTheLastWhoseWindowStays)
{
    // The geometry and the drawn image are checked on the first window only; the later ones are
    // just answered.
    bool capture = false;
    Imprimer([&](TFichePrevoir& fiche, int) -> QAbstractButton* {
        if (!capture) {
            capture = true;
            const QRect ecran = QGuiApplication::primaryScreen()->geometry();
            EXPECT_EQ(fiche.size(), ecran.size()) << "la fenêtre prend l'écran";
            const QRect boite = fiche.ScrollBox1->geometry();
            // One hundredth of the width is left free, by integer division: on a screen 1920 wide,
            // 1920 - 19 = 1901.
            EXPECT_EQ(boite.width(), ecran.width() - ecran.width() / 100);
            EXPECT_EQ(fiche.BtnTerminer->geometry().right(), boite.right());
            // `QRect::bottom()` and `right()` give the last pixel inside, hence the + 1 here and
            // below. The gap under the page is a quarter of the button's height.
            EXPECT_EQ(fiche.BtnTerminer->y(), boite.bottom() + 1 + fiche.BtnTerminer->height() / 4);
            EXPECT_EQ(fiche.BtnSuivant->geometry().right() + 1, fiche.BtnTerminer->x());
            EXPECT_EQ(fiche.BtnDiminuer->x(), boite.x());
            vok::test::Capturer(fiche, QStringLiteral("apercu-planning"));
            EXPECT_FALSE(vok::test::EtendueEncre(fiche.ImagePrevoir->grab().toImage(), Qt::white).isEmpty())
                << "la page est dessinée dans l'image";
        }
        // Goes on while there is a next page, then closes, so the loop also ends on the last page.
        return fiche.BtnSuivant->isEnabled() ? fiche.BtnSuivant : fiche.BtnTerminer;
    });
    // An ASSERT, because the entries are indexed just below.
    ASSERT_EQ(montrees.size(), 3u);
    EXPECT_EQ(moteur.Dessinees, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(montrees[0].Suivant);
    EXPECT_TRUE(montrees[1].Suivant);
    EXPECT_FALSE(montrees[2].Suivant) << "la dernière page n'a pas de suivante";
    EXPECT_FALSE(EtatPlanning().ApercuImprimer);
    EXPECT_EQ(montrees[0].Lancer, TexteTraduit("FicPrPreBtnLancerImpression"));
    EXPECT_TRUE(montrees[0].IconeLancer);
    // The window of the last page is kept until the next print or the base's closing.
    ASSERT_NE(FichePrevoir(), nullptr);
    EXPECT_FALSE(FichePrevoir()->isVisible());
    EXPECT_FALSE(EnregistrerFicheFlottante(FichePrevoir(), &FichePrevoir())) << "déjà inscrite";
    // The window outlives the print, but the canvas destination no longer holds an image to draw
    // in.
    EXPECT_EQ(VokCanvasDestination().Image(), nullptr);
    // Freeing the window must also clear the registered pointer, or `FichePrevoir()` would be left
    // dangling.
    LibererFichesFlottantes();
    EXPECT_EQ(FichePrevoir(), nullptr);
}

TEST_F(ApercuPlanning, CloseStopsAtTheNextPageAndStartPrintingAsksForThePrint)
{
    struct Cas {
        bool Lancer, Html;
    };
    for (const Cas& c : {Cas{false, false}, Cas{true, false}, Cas{true, true}}) {
        SCOPED_TRACE(std::to_string(c.Lancer) + std::to_string(c.Html));
        montrees.clear();
        moteur.Dessinees.clear();
        // Set again for each case, since the answer of the previous one has switched it off.
        EtatPlanning().ApercuPageParPage = true;
        EtatPlanning().ApercuImprimer = false;
        CrochetsDeLApercuPlanning().DrapeauxHTML() = {c.Html, false};
        Imprimer([&](TFichePrevoir& fiche, int) { return c.Lancer ? fiche.BtnLancerImpression : fiche.BtnTerminer; });
        ASSERT_EQ(montrees.size(), 1u);
        EXPECT_EQ(moteur.Dessinees, std::vector<int>{1}) << "le moteur s'arrête à la page suivante";
        EXPECT_FALSE(EtatPlanning().ApercuPageParPage);
        EXPECT_EQ(EtatPlanning().ApercuImprimer, c.Lancer);
        // The publication is requested when the start button is used with the HTML flag on.
        // Closing, or starting an ordinary print, leaves it false.
        EXPECT_EQ(CrochetsDeLApercuPlanning().DrapeauxHTML().GenerationDemandee, c.Lancer && c.Html);
        EXPECT_EQ(montrees[0].Lancer,
                  TexteTraduit(c.Html ? "FicPrPreGenererHTML" : "FicPrPreBtnLancerImpression"));
        EXPECT_EQ(montrees[0].IconeLancer, !c.Html) << "sans image pendant une publication";
    }
}

TEST_F(ApercuPlanning, ZoomChangesDrawTheSamePageAgain)
{
    struct Cas {
        const char* Nom;
        int32_t Zoom, Index;
        std::function<void(TFichePrevoir&)> Action;
        uint32_t ZoomApres;
        int32_t IndexApres;
    };
    // At 200 and at 10 the zoom can't go further, but the page is still redrawn. There the
    // handlers are called directly, because `click()` does nothing on a disabled button. In the
    // last case the zoom moves by ten for each index step from the current one: from index 9 to 4
    // at 120 gives 120 - 5 * 10 = 70, and not the 50 of the entry chosen.
    const std::vector<Cas> cas{
        {"plus grand à 200 %", 200, 19, [](TFichePrevoir& f) { f.BtnGrandirClick(); }, 200, 19},
        {"plus petit à 10 %", 10, 0, [](TFichePrevoir& f) { f.BtnDiminuerClick(); }, 10, 0},
        {"plus grand", 100, 9, [](TFichePrevoir& f) { f.BtnGrandir->click(); }, 110, 10},
        {"plus petit", 100, 9, [](TFichePrevoir& f) { f.BtnDiminuer->click(); }, 90, 8},
        {"50 % depuis l'index 9", 120, 9, [](TFichePrevoir& f) { f.BtnPercentage->setCurrentIndex(4); f.BtnPercentageChange(4); }, 70, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        montrees.clear();
        moteur.Dessinees.clear();
        // With a second page available, drawing page 1 twice can't be mistaken for moving on.
        moteur.Pages = 2;
        EtatPlanning().ApercuPageParPage = true;
        EtatPlanning().ApercuZoom = c.Zoom;
        IndexZoomApercu() = c.Index;
        Imprimer([&](TFichePrevoir& fiche, int rang) -> QAbstractButton* {
            // The second window is there to be noted; closing it ends the loop.
            if (rang > 0)
                return fiche.BtnTerminer;
            EXPECT_EQ(fiche.BtnPercentage->currentIndex(), c.Index);
            c.Action(fiche);
            return nullptr;
        });
        ASSERT_EQ(montrees.size(), 2u);
        EXPECT_EQ(moteur.Dessinees, (std::vector<int>{1, 1})) << "la même page redessinée";
        EXPECT_EQ(montrees[0].Zoom, static_cast<uint32_t>(c.Zoom));
        // Each zoom button is disabled at its own limit: larger at 200, smaller at 10.
        EXPECT_EQ(montrees[0].Grandir, c.Zoom < 200);
        EXPECT_EQ(montrees[0].Diminuer, c.Zoom > 10);
        EXPECT_EQ(montrees[1].Zoom, c.ZoomApres) << "la nouvelle fenêtre prend le zoom";
        EXPECT_EQ(EtatPlanning().ApercuZoom, static_cast<int32_t>(c.ZoomApres));
        EXPECT_EQ(IndexZoomApercu(), c.IndexApres) << "l'index survit aux fenêtres";
    }
}

} // namespace fic_pr_pre_test
