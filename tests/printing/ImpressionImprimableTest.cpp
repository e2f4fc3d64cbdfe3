/*
 * Runs small reports over test printables and checks on which page and where each element lands,
 * then checks the arithmetic of a single print block without a run. In the first half a printable
 * attaches itself to the report given to its constructor, Apercu() drives the loop, and the
 * printable's Journal and the report's pages are read afterwards. Heights depend on the page body,
 * which is known during a run, so a hook called before a block measures it. In the second half a
 * unit converter at 600 pixels per inch stands for the whole test, and expected rectangles follow
 * by hand from small round numbers.
 */
#include "printing/ImpressionImprimable.h"

#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/MetafichierImp.h"
#include "support/ui/ImprimanteFactice.h"
#include "ImprimableDeTest.h"

#include <gtest/gtest.h>

namespace impression_imprimable_test {

using Element = vok::test::ImprimableDeTest::Element;
using vok::test::ImprimableDeTest;

// A report on the test's printer, in portrait, whose body is known once a run starts.
class BoucleTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the fake printers are in
    // place before the report exists and outlive it.
    vok::test::ImprimantesFactices factices;
    TRapport rapport;
    // An empty rectangle means that no block has been asked for yet; the hook set in Ajouter
    // relies on that to measure once.
    QRect corps;

    BoucleTest() { rapport.Options().Orientation = poPortrait; }

    // Nothing has to be passed to the report afterwards, since the constructor makes the link. The
    // reference returned lets a test read Journal after the run or replace the hook.
    ImprimableDeTest& Ajouter(std::vector<Element> elements, const std::string& nom = "E")
    {
        auto* imprimable = new ImprimableDeTest(rapport, std::move(elements), nom);
        // Called before blocks during the run, when the report has a body to give. The test on
        // isEmpty keeps the first measure and ignores later pages. It captures the fixture, which
        // must therefore outlive the run.
        imprimable->AvantBloc = [this](TRapport& r) {
            if (corps.isEmpty())
                corps = r.Corps();
        };
        return *imprimable;
    }
};

TEST_F(BoucleTest, TheLoopPlacesElementsOnPagesAsTheirSizesAndFlagsSay)
{
    // Heights in hundredths of the body's height, so that each case states its pages whatever the fonts measure.
    struct Cas {
        const char* Nom;
        std::vector<std::pair<int, uint8_t>> Elements; // height in % of the body, flags
        std::vector<bool> Dessines;
        int Pages;
        // Each element drawn: its page and whether it sits at the body's top.
        std::vector<std::pair<int, bool>> Places;
    };
    const uint8_t sauter = DrapeauxBloc::Sauter, nouvellePage = DrapeauxBloc::NouvellePage;
    // Sums explain the cases without flags: 60 + 60 = 120 % exceeds one body, so two pages; 40 +
    // 40 = 80 % fits, so one page, the second element lower down. 150 % fits on no page and is cut
    // to a whole body.
    const std::vector<Cas> cas = {
        {"taller than the rest of a used page: next page", {{60, 0}, {60, 0}}, {true, true}, 2, {{1, true}, {2, true}}},
        {"taller than a body: the whole body of a fresh page", {{10, 0}, {150, 0}}, {true, true}, 2,
         {{1, true}, {2, true}}},
        {"two that fit share the page", {{40, 0}, {40, 0}}, {true, true}, 1, {{1, true}, {1, false}}},
        {"a new page asked on a used page", {{10, 0}, {10, nouvellePage}}, {true, true}, 2, {{1, true}, {2, true}}},
        {"a skipped element draws nothing", {{10, 0}, {10, sauter}, {10, 0}}, {true, true, true}, 1,
         {{1, true}, {1, false}}},
        {"an element not drawn on the fresh page it opened: that page dropped", {{10, 0}, {10, nouvellePage}},
         {true, false}, 1, {{1, true}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Emptied for each case, otherwise the probe's hook would keep the previous measure.
        corps = QRect();
        TRapport local;
        local.Options().Orientation = poPortrait;
        // The body is measured on a first run of one small element.
        {
            // An element's height is given when its printable is built, before the real run can
            // tell its body. A throwaway report with the same orientation gives that size first,
            // and its preview is freed before the real one starts.
            TRapport mesure;
            mesure.Options().Orientation = poPortrait;
            auto* sonde = new ImprimableDeTest(mesure, {{10}});
            sonde->AvantBloc = [this](TRapport& r) {
                if (corps.isEmpty())
                    corps = r.Corps();
            };
            mesure.Apercu();
            mesure.LibererApercu();
        }
        std::vector<Element> elements;
        // Multiplying before dividing keeps the integer loss under one pixel. With a body of 1000
        // pixels, 60 gives 600 and 150 gives 1500.
        for (size_t i = 0; i < c.Elements.size(); ++i)
            elements.push_back({corps.height() * c.Elements[i].first / 100, c.Elements[i].second, c.Dessines[i]});
        auto* imprimable = new ImprimableDeTest(local, elements);
        local.Apercu();
        EXPECT_EQ(local.NombrePages(), c.Pages);
        // Fatal on purpose, because the loop below indexes Journal by the expected places. Skipped
        // or undrawn elements have no line in it: three elements with the middle one skipped give
        // two lines.
        ASSERT_EQ(imprimable->Journal.size(), c.Places.size());
        for (size_t i = 0; i < c.Places.size(); ++i) {
            const std::string& ligne = imprimable->Journal[i];
            // The spaces on both sides make the match exact: page 1 is not found in a line about
            // page 10.
            EXPECT_NE(ligne.find(" p" + std::to_string(c.Places[i].first) + " "), std::string::npos) << ligne;
            // An element sits at the body's top when its line holds the body's own left and top.
            // The second of two 40 % elements has another top, so the search fails, as its case
            // expects.
            const std::string enHaut = " " + std::to_string(corps.left()) + "," + std::to_string(corps.top()) + " ";
            EXPECT_EQ(ligne.find(enHaut) != std::string::npos, c.Places[i].second) << ligne;
        }
        // Picks out the element taller than a body: beyond its page and corner, its block must
        // measure exactly the body, not one and a half times its height.
        if (c.Elements.size() == 2 && c.Elements[1].first == 150) {
            const std::string corpsEntier = std::to_string(corps.width()) + "x" + std::to_string(corps.height());
            EXPECT_NE(imprimable->Journal[1].find(corpsEntier), std::string::npos) << imprimable->Journal[1];
        }
        local.LibererApercu();
    }
}

TEST_F(BoucleTest, APrintableWithNothingOpensNoPageAndAnsweringFalseLeavesNothingToPrint)
{
    Ajouter({});
    // Catch clauses are tried in order, so the interruption is listed first and cannot be taken
    // for the announced message by a wider handler.
    try {
        rapport.Apercu();
        ADD_FAILURE() << "rien n'est signalé";
    } catch (const EExceptionImpressionInterruption&) {
        ADD_FAILURE() << "ce n'est pas une interruption";
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_EQ(e.Message, TraduireCle("ImpressionMecanismeAucuneDonneeAImprimer"));
        EXPECT_FALSE(e.Message.empty());
    }
    // The failed run must leave nothing behind: no page, a null pointer for page 1, and no unit
    // converter still installed.
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_EQ(rapport.Page(1), nullptr);
    EXPECT_FALSE(ConvertisseurImpExiste());
}

TEST_F(BoucleTest, ASkippedFirstElementLeavesNoPageButThePageOfAnotherPrintableStays)
{
    {
        TRapport seul;
        // With its single element skipped, this report has nothing to show and raises the same
        // kind of exception as one with no element.
        new ImprimableDeTest(seul, {{100, DrapeauxBloc::Sauter}});
        EXPECT_THROW(seul.Apercu(), EExceptionImpressionAnnoncee);
        EXPECT_EQ(seul.NombrePages(), 0);
    }
    // The second printable starts on the page the first one used: skipping its only element keeps that page.
    ImprimableDeTest& premier = Ajouter({{100}}, "A");
    Ajouter({{100, DrapeauxBloc::Sauter}}, "B");
    rapport.Apercu();
    EXPECT_EQ(premier.Journal.size(), 1u);
    ASSERT_EQ(rapport.NombrePages(), 1);
    bool trouve = false;
    // The text drawn for an element is the printable's name followed by its number, counted from
    // 1, so "A1" is the first element of A.
    for (const auto& t : rapport.Page(1)->Textes())
        trouve = trouve || t.Texte == "A1";
    EXPECT_TRUE(trouve);
}

TEST_F(BoucleTest, AWholeBodyElementAfterAnotherPrintablesBlockGoesToANewPage)
{
    // Left alone, the loop would ask the used page for a whole body and draw on nothing.
    Ajouter({{100}}, "A");
    // Far taller than a sheet, so the element can be given nothing better than a whole body. Page
    // 1 is already used by A, hence "B1 p2" and two pages in all.
    ImprimableDeTest& second = Ajouter({{100000}}, "B");
    rapport.Apercu();
    ASSERT_EQ(second.Journal.size(), 1u);
    EXPECT_NE(second.Journal[0].find("B1 p2 "), std::string::npos) << second.Journal[0];
    EXPECT_EQ(rapport.NombrePages(), 2);
}

TEST_F(BoucleTest, FootnotesFollowTheirPlacement)
{
    struct Cas {
        TypeGestionRenvoisImp Gestion;
        bool Delegues;
        int Renvois; // footnote blocks drawn
    };
    // The third case has the same placement as the first and differs by delegation alone, which is
    // enough to bring the count from 1 to 0.
    for (const Cas& c : {Cas{impRenvoisCumulesALaFin, false, 1}, Cas{impRenvoisAucun, false, 0},
                         Cas{impRenvoisCumulesALaFin, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.Gestion));
        TRapport local;
        local.Options().Orientation = poPortrait;
        auto* imprimable = new ImprimableDeTest(local, {{100, 0, true, true}, {100, 0, true, true}, {100, 0, true, true}});
        imprimable->Options().GestionRenvois = c.Gestion;
        imprimable->Options().RenvoisSontDelegues = c.Delegues;
        local.Apercu();
        int renvois = 0;
        // Footnote lines are recognised by their first letter, and element lines begin with the
        // printable's name. A printable named with an initial R would be miscounted here.
        for (size_t i = 0; i < imprimable->Journal.size(); ++i)
            if (imprimable->Journal[i][0] == 'R') {
                ++renvois;
                EXPECT_EQ(i, imprimable->Journal.size() - 1) << "après le dernier élément seulement";
                EXPECT_EQ(imprimable->Journal[i].rfind("R3 ", 0), 0u) << imprimable->Journal[i];
            }
        EXPECT_EQ(renvois, c.Renvois);
        local.LibererApercu();
    }
}

TEST_F(BoucleTest, ASecondRunGivesTheSamePages)
{
    Ajouter({{3000}, {3000}, {3000}});
    // The page header carries the date and time as text, and those texts are compared. A running
    // clock could pass to the next minute between the two runs.
    rapport.Horloge = [] { return 46000.5; };
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        rapport.Apercu();
        std::vector<std::string> textes;
        // Texts are copied into strings with their page and corner before LibererApercu, since the
        // pages do not survive it.
        for (int p = 1; p <= rapport.NombrePages(); ++p)
            for (const auto& t : rapport.Page(p)->Textes())
                textes.push_back(std::to_string(p) + ":" + t.Texte.toStdString() + "@" +
                                 std::to_string(t.Rect.left()) + "," + std::to_string(t.Rect.top()));
        runs.push_back(textes);
        rapport.LibererApercu();
    }
    // Two empty runs would compare equal, so the first is required to have drawn something.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(BoucleTest, ABlockAskedWhileOneIsLentIsRefused)
{
    std::string message;
    auto& imprimable = Ajouter({{100}});
    // Replaces the hook set by Ajouter, so the body is not measured here. The block is kept on
    // purpose. If the loop's next request did not raise, the message would remain "pris" and the
    // last check would fail.
    imprimable.AvantBloc = [&](TRapport& r) {
        // A block taken and not given back: the next request of the loop fails.
        if (message.empty() && r.ReserverBloc(nullptr, QSize(10, 10), false) != nullptr)
            message = "pris";
    };
    try {
        rapport.Apercu();
    } catch (const EExceptionImpressionAnnoncee&) {
        ADD_FAILURE() << "pas une impression annoncée";
    } catch (const EExceptionImpression& e) {
        message = e.Message;
    }
    EXPECT_EQ(message, "Bloc verrouillé demandé pour impression");
}

// ---- the block's own operations ----

class BlocTest : public ::testing::Test {
protected:
    // Installed before the block is built and removed after it is gone. Conversions to pixels
    // raise when no converter is installed.
    TGardeConvertisseurImp convertisseur{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
    TBlocImpression bloc;
};

TEST_F(BlocTest, LinesOfTheCursor)
{
    // The rectangle reads left, top, right, bottom, so the block is 1000 wide and 500 high, and
    // its line height starts as the full height. Two lines of 100 then leave (500 - 200) / 100 =
    // 3.
    bloc.Initialiser(nullptr, {100, 200, 1100, 700});
    EXPECT_EQ(bloc.HauteurLigne, 500);
    bloc.FixerHauteurLigne(100);
    bloc.AvancerLignes(2, true);
    EXPECT_EQ(bloc.HauteurUtilisee, 200);
    EXPECT_EQ(bloc.NombreLignesRestantes(), 3);
    TRectImp r;
    bloc.RectLignes(2, 1, r);
    EXPECT_EQ(r, (TRectImp{100, 400, 1100, 500})) << "la ligne 2 est la première après les lignes comptées";
    // A height of -1 takes what is left, 500 - 200 = 300, as one line.
    bloc.FixerHauteurLigne(-1);
    EXPECT_EQ(bloc.HauteurLigne, 300) << "le reste de la hauteur en une ligne";
    EXPECT_EQ(bloc.NombreLignesRestantes(), 1);
    // The strip kept at the bottom is taken off before dividing: (300 - 50) / 5 = 50.
    bloc.HauteurReserveeBas = 50;
    bloc.FixerNombreLignes(5);
    EXPECT_EQ(bloc.HauteurLigne, 50);
    bloc.AllerEnZoneReservee();
    bloc.RectLignes(0, 1, r);
    EXPECT_EQ(r, (TRectImp{100, 650, 1100, 700}));
    EXPECT_FALSE(bloc.Contient({99, 650, 1100, 700}));
    EXPECT_THROW(bloc.Encadrer({100, 650, 1101, 700}, 16), EExceptionImpressionAnnoncee);
    EXPECT_NO_THROW(bloc.Encadrer({0, 0, 5000, 5000}, 0)) << "aucun côté : rien n'est vérifié";
}

TEST_F(BlocTest, TextMarginsAndReductionNeverGiveANegativeSize)
{
    TRapport rapport;
    vok::test::ImprimableDeTest imprimable(rapport, {});
    // 0.04 cm and 0.05 cm at 600 pixels per inch.
    const int32_t g = imprimable.Options().MargesTexte.EnPixels(0), h = imprimable.Options().MargesTexte.EnPixels(1);
    // Centimetres lose their fraction rather than being rounded: 0.04 / 2.54 * 600 = 9.4 gives 9,
    // and 0.05 gives 11.8, hence 11.
    EXPECT_EQ(g, 9);
    EXPECT_EQ(h, 11);
    // Smaller than its margins: the right edge would be 110 - 9 = 101, left of the new left edge
    // 109, so it is brought back to 109. The bottom, 105 - 11 = 94, likewise becomes 111.
    TRectImp etroit{100, 100, 110, 105};
    imprimable.AppliquerMargesTexte(etroit);
    EXPECT_EQ(etroit, (TRectImp{109, 111, 109, 111}));
    TRectImp large{100, 100, 300, 200};
    imprimable.AppliquerMargesTexte(large);
    EXPECT_EQ(large, (TRectImp{109, 111, 291, 189}));

    struct Cas {
        TRectImp Avant;
        long double Ratio;
        TRectImp Apres;
    };
    // The reduction is centred: half of 100 runs from 25 to 75. For 5 by 7 at ratio 0, taking 2
    // from both sides leaves 2 to 3, while taking 4 from 7 would put the bottom at 3, so it is
    // held at 4.
    for (const Cas& c : {Cas{{0, 0, 100, 50}, 1.0L, {0, 0, 100, 50}}, Cas{{0, 0, 100, 50}, 0.0L, {50, 25, 50, 25}},
                         Cas{{0, 0, 5, 7}, 0.0L, {2, 4, 3, 4}}, Cas{{0, 0, 100, 100}, 0.5L, {25, 25, 75, 75}}}) {
        TRectImp r = c.Avant;
        TImprimable::Reduire(r, c.Ratio);
        EXPECT_EQ(r, c.Apres) << static_cast<double>(c.Ratio);
    }
}

TEST_F(BlocTest, ColumnsGiveTheRangesOfABlock)
{
    // Positions are computed from LargeurTotale, which AffecterColonnes sets to the block's width,
    // so they mean nothing before that call. With 800 pixels a column is 200 wide.
    struct Colonnes : TColonnesImprimable {
        int32_t NombreColonnes() override { return 4; }
        int32_t PositionColonne(int32_t c) override { return c * LargeurTotale / 4; }
        int32_t LargeurColonne(int32_t) override { return LargeurTotale / 4; }
    } colonnes;
    bloc.Initialiser(nullptr, {100, 0, 900, 400});
    bloc.AffecterColonnes(&colonnes);
    EXPECT_EQ(colonnes.LargeurTotale, 800);
    bloc.FixerHauteurLigne(100);
    TRectImp r;
    // Line first, then column. Column positions count from the block's left edge: 100 + 2 * 200 =
    // 500, up to 700.
    bloc.RectCellule(1, 2, r);
    EXPECT_EQ(r, (TRectImp{500, 100, 700, 200}));
    bloc.RectCellules(0, 1, r, 2, 1);
    EXPECT_EQ(r, (TRectImp{300, 0, 700, 200}));
    // Started on the last column with -1, the range ends at the block's right edge, 900, and is
    // one line high.
    bloc.RectPlage(0, 3, r, -1, 1);
    EXPECT_EQ(r, (TRectImp{700, 0, 900, 100}));
}

} // namespace impression_imprimable_test
