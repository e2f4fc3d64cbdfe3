// The transformation window, offscreen: the totals, the bounds of the up-down buttons, the edits that tick
// their line, the split lines of a forecast service, the Transformer button's rule, a second press, and the
// Edit menu's command from the question to the transformed courses.

#include "courses/FixtureCommandesCours.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "courses/WinTrans.h"
#include "courses/ui/FicTrans.h"
#include "framework/time/OutilDuree.h"
#include "model/courses/TableCours.h"
#include "settings/InfosBase.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace test_fic_trans {

using namespace vok::test;
using L = TLigneTransformation;

// Each test starts from a freshly rebuilt line table and opens at most one window at a time, held
// in fiche. The table is shared state reached through TableTransformation(), so a test may edit it
// directly before opening the window and read the outcome back from it afterwards.
class FicTransTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // Emptying the table first drops the ticks, counts and durations that an earlier test left
        // in it; the default lines are then set up again.
        Installer(TableTransformation(), std::vector<L>{});
        InitialiserLignesTransformation();
    }
    void TearDown() override
    {
        // The window goes before the base fixture tears down, so it never outlives the data it was
        // opened on.
        fiche.reset();
        FixtureCommandesCours::TearDown();
    }
    TFicheTransformerCours& Ouvrir(const TServiceTransformation* service = nullptr)
    {
        fiche = std::make_unique<TFicheTransformerCours>(service);
        fiche->show();
        // Pending show and layout events are handled here, so that cell rectangles and buttons are
        // in place before a test clicks on them.
        QCoreApplication::processEvents();
        return *fiche;
    }
    static const L& Ligne(size_t i) { return TableTransformation()[i]; }
    // The line is counted from 0 without the header: FixedRows() shifts it to the grid row. Column
    // 4 is clicked 20 pixels right of the cell's centre; for the others the same offset is taken
    // off again, which gives the centre itself.
    void Cliquer(int32_t colonne, size_t ligne)
    {
        TVokStringList* l = fiche->Liste()->Liste();
        const QPoint p = l->RectangleCellule(colonne, int32_t(ligne) + l->FixedRows()).center() + QPoint(20, 0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, colonne == 4 ? p : p - QPoint(20, 0));
    }
    std::unique_ptr<TFicheTransformerCours> fiche;
};

TEST_F(FicTransTest, TotalsOfTwoWeeklyTwoStepCoursesAndOneFortnightlyThreeStepCourse)
{
    Ouvrir();
    EXPECT_FALSE(fiche->Valider()->isEnabled()) << "no ticked line";
    // Line 2 (2 steps, weekly) to 2 courses, line 5 (3 steps, fortnightly) ticked.
    fiche->BoutonsLigne(2, 0)->Cliquer(true);
    fiche->BasculerCoche(5);
    EXPECT_EQ(Ligne(2).Nombre, 2u);
    EXPECT_EQ(Ligne(2).Cochee, 1) << "a count change ticks the line";
    EXPECT_EQ(fiche->PanelTotalCours()->text(), QStringLiteral("3"));
    // Hours are per week: 2 courses of 2 steps make 4, and 3 steps every other week make 1.5,
    // hence 5.5 steps.
    EXPECT_EQ(fiche->PanelTotalHeures()->text(), QString::fromStdString(TOutilDuree::NombreDePasEnChaine(5.5)));
    EXPECT_TRUE(fiche->Valider()->isEnabled());
    // Unticking both leaves nothing to transform.
    fiche->BasculerCoche(2);
    fiche->BasculerCoche(5);
    EXPECT_FALSE(fiche->Valider()->isEnabled());
    EXPECT_EQ(fiche->PanelTotalCours()->text(), QStringLiteral("0"));
}

TEST_F(FicTransTest, UpDownButtonsStopAtTheirBounds)
{
    // The longest duration is one day's worth of steps; the floor of 1 keeps the bound usable if
    // the setting is zero or negative.
    const uint32_t pas = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    Ouvrir();
    QTest::mouseClick(fiche->BoutonsLigne(0, 0)->BoutonBas(), Qt::LeftButton);
    EXPECT_EQ(Ligne(0).Nombre, 1u) << "not below 1";
    EXPECT_EQ(Ligne(0).Cochee, 0) << "nothing changed, nothing ticked";
    // From 1, 120 presses would reach 121 without the cap.
    for (int i = 0; i < 120; ++i)
        fiche->ChangerNombre(0, true);
    EXPECT_EQ(Ligne(0).Nombre, 99u);
    fiche->BoutonsLigne(1, 1)->Cliquer(false);
    EXPECT_EQ(Ligne(1).Duree, 1u) << "not below 1";
    EXPECT_EQ(Ligne(1).Cochee, 1) << "the duration buttons tick the line";
    for (uint32_t i = 0; i < pas + 3; ++i)
        fiche->ChangerDuree(1, true);
    EXPECT_EQ(Ligne(1).Duree, pas);
}

TEST_F(FicTransTest, EveryEditButTheTickTicksTheLine)
{
    Ouvrir();
    // 100 and 0 lie just outside the bounds. They are refused outright, not brought back to 99 or
    // 1, and so leave the lines unticked.
    fiche->FixerNombre(6, 100);
    fiche->FixerDuree(7, 0);
    EXPECT_EQ(Ligne(6).Cochee + Ligne(7).Cochee, 0) << "refused values change nothing";
    fiche->FixerNombre(6, 12);
    fiche->FixerDuree(7, 1);
    EXPECT_EQ(Ligne(6).Nombre, 12u);
    EXPECT_EQ(Ligne(7).Duree, 1u);
    EXPECT_EQ(Ligne(6).Cochee + Ligne(7).Cochee, 2) << "a typed count and a chosen duration tick their line";
    Cliquer(4, 3); // the frequency cell
    EXPECT_EQ(Ligne(3).Quinzaine, 0) << "line 3 was fortnightly";
    EXPECT_EQ(Ligne(3).Cochee, 1);
    Cliquer(0, 3);
    EXPECT_EQ(Ligne(3).Cochee, 0) << "the tick column toggles the tick";
    EXPECT_EQ(Ligne(3).Quinzaine, 0);
    Cliquer(0, 3);
    EXPECT_EQ(Ligne(3).Cochee, 1);
}

TEST_F(FicTransTest, ASplitLineCountsTwiceAndTheServiceMustTakeTheTotal)
{
    // A class duration of 4 and a split duration of 2 (fortnight steps).
    const TServiceTransformation service{4, 2, 0};
    Ouvrir(&service);
    fiche->BasculerCoche(0); // 1 step weekly: 2 per fortnight
    EXPECT_EQ(fiche->PanelTotalCours()->text(), QStringLiteral("1"));
    EXPECT_FALSE(fiche->Valider()->isEnabled()) << "2 is below the class duration";
    fiche->BasculerDedoublement(0);
    EXPECT_EQ(fiche->Dedoublees(), std::vector<size_t>{0});
    EXPECT_EQ(fiche->PanelTotalCours()->text(), QStringLiteral("2"));
    EXPECT_FALSE(fiche->Valider()->isEnabled()) << "4 leaves no split part";
    // The fortnight total goes from 4 to 5 and back to 4, so the next step starts again from the
    // split line alone.
    fiche->BasculerCoche(1); // 1 step fortnightly: 1 more
    fiche->BasculerCoche(1);
    fiche->ChangerNombre(0, true); // 2 copies split: 8 per fortnight, 4 + 2 x 2
    EXPECT_EQ(fiche->PanelTotalCours()->text(), QStringLiteral("4"));
    EXPECT_TRUE(fiche->Valider()->isEnabled());
}

TEST_F(FicTransTest, MoreThanTwelveTypesAreRefusedForAService)
{
    // This is a reference to the shared table, so the window opened below works on these very
    // lines.
    std::vector<L>& t = TableTransformation();
    t.clear();
    // Thirteen ticked lines of distinct types, for a service whose class duration is exactly their total.
    for (uint32_t d = 1; d <= 7; ++d)
        for (uint8_t q : {uint8_t(0), uint8_t(1)})
            t.push_back(L{d, 1, q, 1, {}});
    // Seven durations by two frequencies give fourteen lines; the last one, 7 steps fortnightly,
    // is dropped.
    t.resize(13);
    ASSERT_EQ(NombreTypesTransformation(t), 13u);
    // The total is 77 per fortnight: 3 x (1 + ... + 6) = 63, plus 14 for 7 steps weekly. As the
    // service asks for exactly that, only the number of types can disable the button.
    const TServiceTransformation treize{TotauxTransformation(t).DureeQuinzaine, 0, 0};
    Ouvrir(&treize);
    EXPECT_FALSE(fiche->Valider()->isEnabled()) << "thirteen types would be cut to twelve";
    // Without this reset, Ouvrir would build the second window while the first still exists, since
    // the assignment destroys the old one last.
    fiche.reset();
    t[12].Cochee = 0;
    const TServiceTransformation douze{TotauxTransformation(t).DureeQuinzaine, 0, 0};
    Ouvrir(&douze);
    EXPECT_TRUE(fiche->Valider()->isEnabled());
}

TEST_F(FicTransTest, TransformerActsOnceAndTransformsTheSelection)
{
    const uint32_t cours = CoursDe(trimestres);
    Selectionner({cours});
    Ouvrir();
    fiche->BasculerCoche(2); // 2 steps weekly
    fiche->ChangerNombre(2, true);
    QTest::mouseClick(fiche->Valider(), Qt::LeftButton);
    QTest::mouseClick(fiche->Valider(), Qt::LeftButton);
    // The direct call does not depend on the button being enabled, so the handler itself must
    // ignore a repeat.
    fiche->ValiderClick();
    EXPECT_EQ(fiche->Validations(), 1);
    ASSERT_EQ(Selection().size(), 2u) << "the two copies are the selection";
    for (uint32_t c : Selection())
        EXPECT_EQ(uint32_t(Lu(c).Duree), 2u);
    TCours* h = TableCoursCourante();
    std::vector<uint32_t> restants;
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        restants.push_back(XiNumeroCourant(h));
    // Comparing the vectors checks the order as well: the table walk must yield the copies in
    // selection order, with no other course left.
    EXPECT_EQ(restants, Selection()) << "the course gave way to its copies";
}

TEST_F(FicTransTest, TheCommandAsksOnAPeriodThenShowsTheWindowOnTheCoursesLeft)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), placee = CoursDe(trimestres);
    Placer(placee, 3, S::Toutes());
    // The placed course sits between the two others; it is the one dropped, which leaves a and b
    // in their order.
    Selectionner({a, placee, b});
    int32_t avant = 0, apres = 0;
    VerifierTransformationSelection(avant, apres);
    EXPECT_EQ(avant, 3);
    EXPECT_EQ(apres, 2);
    Activer(t1);
    // No to the question: no window, nothing changes.
    {
        MessagesEnregistres messages(ResultatMessage::Non);
        int fenetres = RepondreAuxModales([] { TransformerCoursSelectionnes(); }, [](QWidget& m) {
            // Closing an unexpected window keeps a failing run from hanging in its modal loop; the
            // count below then reports it.
            if (dynamic_cast<TFicheTransformerCours*>(&m) != nullptr)
                m.close();
        });
        EXPECT_EQ(fenetres, 0);
        EXPECT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(Selection(), (std::vector<uint32_t>{a, b}));
    }
    MessagesEnregistres messages(ResultatMessage::Oui);
    TableTransformation()[0].Cochee = 1;
    bool vue = false;
    RepondreAuxModales([] { TransformerCoursSelectionnes(); }, [&vue](QWidget& m) {
        if (auto* f = dynamic_cast<TFicheTransformerCours*>(&m)) {
            vue = true;
            QTest::mouseClick(f->Valider(), Qt::LeftButton);
        }
    });
    // The selection already held two courses, so its size alone would not prove that the window
    // appeared.
    EXPECT_TRUE(vue);
    EXPECT_EQ(Selection().size(), 2u) << "one copy of each course";
    for (uint32_t c : Selection())
        EXPECT_EQ(uint32_t(Lu(c).Duree), 1u);
}

} // namespace test_fic_trans
