/*
 * Fills a small forecast base, opens the TRMD display on it and checks its cells, totals, gap
 * colours, title lines and its behaviour in consultation mode. The fixture creates one discipline,
 * one class with a service of 4 h and one teacher of 3 h, so the expected figures can be worked
 * out by hand. The test that changes the program mode does so before Ouvrir. An edit is queued
 * with TaperEnsuite before the action that opens the entry, and its effect is then read in the
 * display and in the stored data.
 */
#include "forecast/ui/FicAffPrevisionTRMD.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>

namespace test_fic_aff_prevision_trmd {

// Durations are fractions of a day: 4 * Heure is 4/24 and reads "4,00" on screen. Typed durations
// are compared within 1e-9 because they are floating-point results.
constexpr double Heure = 1.0 / 24;

class FicAffPrevisionTRMDTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 35;
    vok::test::MessagesEnregistres boite;
    FicAffPrevisionTRMDTest()
        : TablesDeTest(Slot, {&TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableDiscipline,
                              &TableClassePrev, &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableMatiere, &TableProfesseur, &TableStatut})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The entry unit is a setting that outlives the test, so it is kept for TearDown, then
        // switched to hundredths because the texts typed and expected have the form "4,00".
        enMinutes = SaisieDureesEnMinutes();
        ModifierSaisieDureesEnMinutes(false);
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
        // The Modifier calls act on the current record, so each has to follow the creation of its
        // own record; maths is read while the new discipline is still the current one.
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(ModifierLibelleDiscipline("Mathematiques"));
        ASSERT_TRUE(CreerMatiere("M1", "M1"));
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerClassePrev("6A"));
        ASSERT_TRUE(AjouterServiceClassePrev(0, ClassePrevCourante(), matiere, 0));
        ASSERT_TRUE(ModifierDisciplineServiceClassePrev(maths));
        ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(4 * Heure));
        ASSERT_TRUE(CreerProfesseur("DEF", ""));
        ASSERT_TRUE(ModifierDisciplineProfesseurCourant(maths));
        ASSERT_TRUE(ModifierStatutProfesseurCourant(StatutDefinitifParDefaut()));
        ASSERT_TRUE(ModifierQuotiteProfesseurCourant(3 * Heure));
        // A DGH equal to the needs of 4 h starts the total gap at zero, while the teacher's 3 h
        // leave the discipline one hour short.
        InfosBase().TotalDGH = 4 * Heure;
        InfosBase().TotalHSA = 0;
    }
    void TearDown() override
    {
        // The display goes first, while the tables it was opened on still exist. The totals and
        // the entry unit are shared by the whole program and would otherwise leak into the next
        // test.
        fiche.reset();
        InfosBase().TotalDGH = InfosBase().TotalHSA = 0;
        ModifierSaisieDureesEnMinutes(enMinutes);
        TablesDeTest::TearDown();
    }
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheAffichagePrevisionTRMD>();
        fiche->resize(1200, 600);
        TypeTailleAffichage tailles{};
        tailles.EtapeLargeur = 4;
        fiche->Placer(tailles, TRectangleAffichage{0, 0, 1200, 600});
        fiche->Entrer();
        fiche->show();
        QApplication::processEvents();
    }
    static bool Rouge(const TQxbsSkinPanelEdit* p) { return p->palette().color(QPalette::WindowText) == QColor(Qt::red); }
    // Types a duration in hundredths in the entry that opens next.
    static void TaperEnsuite(const char* texte)
    {
        // The zero timer fires only when an event loop runs, here the one of the entry opened by
        // the next action. Calling this after that action would be too late. A failed ASSERT
        // leaves the lambda only, not the test.
        QTimer::singleShot(0, [texte] {
            TChampsSaisieDuree* champ = ChampDureeOuvert();
            ASSERT_NE(champ, nullptr);
            // Selecting the whole text first makes the typed digits replace the duration already
            // shown instead of being added to it.
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, QString::fromLatin1(texte));
            QTest::keyClick(champ, Qt::Key_Return);
        });
    }
    uint32_t maths = 0;
    bool enMinutes = true;
    std::unique_ptr<TFicheAffichagePrevisionTRMD> fiche;
};

TEST_F(FicAffPrevisionTRMDTest, TheRowTotalsAndGapsAndTheirColours)
{
    // Starts from false and restores the old value at the end of the test, so a true found later
    // can only come from the edit.
    const vok::test::GardeValeur<bool> modifiee(ToutesBasesModifiees, false);
    Ouvrir();
    ASSERT_EQ(fiche->Table().Lignes.size(), 1u);
    EXPECT_EQ(fiche->ListeTRMD->Liste()->RowCount(), 3 + 1);
    EXPECT_EQ(fiche->TexteCellule("1", 0), "MATHS  Mathematiques");
    EXPECT_EQ(fiche->TexteCellule("2", 0), "4,00");
    EXPECT_EQ(fiche->TexteCellule("5", 0), "1");
    EXPECT_EQ(fiche->TexteCellule("6", 0), "3,00");
    // Column "7" is the teachers' 3 h less the needs of 4 h, so -1. With no HSA, "8" is blank,
    // "11" stays at 3 and "12" is again 3 - 4.
    EXPECT_EQ(fiche->TexteCellule("7", 0), "-1,00");
    EXPECT_EQ(fiche->TexteCellule("8", 0), "");
    EXPECT_EQ(fiche->TexteCellule("11", 0), "3,00");
    EXPECT_EQ(fiche->TexteCellule("12", 0), "-1,00");
    EXPECT_EQ(fiche->TexteTotal("4"), "4,00");
    // DGH 4 against needs of 4: a zero gap is black; HS 0 against HSA 0 too.
    EXPECT_FALSE(Rouge(fiche->PanelEcartTotal));
    EXPECT_FALSE(Rouge(fiche->PanelEcartHSDGH));
    EXPECT_FALSE(Rouge(fiche->PanelHPoste));

    // A new HSA of 2: columns "8", "11", "12", the totals and the HS gap follow at once.
    TaperEnsuite("2,00");
    // The entry stops at the cell clicked.
    bool continuer = true;
    fiche->ActionCellule("8", 3, continuer);
    EXPECT_FALSE(continuer);
    EXPECT_NEAR(HSADeDiscipline(maths), 2 * Heure, 1e-9);
    EXPECT_TRUE(ToutesBasesModifiees);
    EXPECT_EQ(fiche->TexteCellule("8", 0), "2,00");
    // Column "11" adds the HSA to the teachers' hours, 3 + 2 = 5, and "12" compares that with the
    // needs, 5 - 4 = 1.
    EXPECT_EQ(fiche->TexteCellule("11", 0), "5,00");
    EXPECT_EQ(fiche->TexteCellule("12", 0), "1,00");
    EXPECT_EQ(fiche->TexteTotal("8"), "2,00");
    EXPECT_EQ(fiche->TexteTotal("11"), "5,00");
    // The HS gap is TotalHSA less the HSA given to disciplines: 0 - 2 = -2, hence red.
    EXPECT_EQ(fiche->PanelEcartHSDGH->Caption().trimmed(), "-2,00");
    EXPECT_TRUE(Rouge(fiche->PanelEcartHSDGH));

    // The DGH typed below the needs: the total gap turns red; the HS part typed above the DGH: post hours red.
    // Each is typed after a double click on its panel, as the user does.
    TaperEnsuite("3,00");
    QTest::mouseDClick(fiche->PanelTotalDGH, Qt::LeftButton);
    EXPECT_NEAR(InfosBase().TotalDGH, 3 * Heure, 1e-9);
    EXPECT_TRUE(Rouge(fiche->PanelEcartTotal));
    TaperEnsuite("5,00");
    QTest::mouseDClick(fiche->PanelHSASaisir, Qt::LeftButton);
    EXPECT_NEAR(InfosBase().TotalHSA, 5 * Heure, 1e-9);
    // Post hours are the DGH less its HS part, 3 - 5 = -2, so red; the HS gap becomes 5 - 2 = 3
    // and turns black again.
    EXPECT_TRUE(Rouge(fiche->PanelHPoste));
    EXPECT_FALSE(Rouge(fiche->PanelEcartHSDGH));
}

// A title the columns share is one cell: no line between them through it, « Besoins de l'établissement » on the
// first row as « Détail des heures » on the second; between two titles, and between the title rows of a column
// with a title of each row, the lines stay.
TEST_F(FicAffPrevisionTRMDTest, NoLineRunsThroughASharedTitle)
{
    Ouvrir();
    TVokStringList* l = fiche->ListeTRMD->Liste();
    const QImage image = vok::test::Capturer(*l->viewport(), QStringLiteral("trmd-titres"));
    // Visible columns are counted from 1 but cell rectangles from 0, hence p - 1. An unknown name
    // gives -1.
    const auto colonne = [l](const char* nom) {
        for (int32_t p = 1; p <= l->ColCount(); ++p)
            if (l->NomColonneVisible(p) == nom)
                return p - 1;
        return -1;
    };
    // The reference colour is taken from the image itself, one pixel left of a data cell where a
    // column line is drawn, so the test does not depend on the skin's colours.
    const QColor ligne = image.pixelColor(l->RectangleCellule(colonne("2"), 3).left() - 1,
                                          l->RectangleCellule(colonne("2"), 3).center().y());
    // The pixels of the line after a column, on a title row; whether one of them is the line's colour.
    const auto traversee = [&](const char* nom, int32_t rang) {
        // The line lies one pixel past the cell's right edge. The loop leaves out the top and
        // bottom pixels, so a cell 20 pixels high gives 18 to compare, and the result is true only
        // if all of them have the line's colour.
        const QRect r = l->RectangleCellule(colonne(nom), rang);
        int32_t vus = 0;
        for (int32_t y = r.top() + 1; y < r.bottom(); ++y)
            vus += image.pixelColor(r.right() + 1, y) == ligne;
        return vus == r.height() - 2;
    };
    EXPECT_FALSE(traversee("2", 0)) << "Besoins de l'établissement";
    EXPECT_FALSE(traversee("3", 0));
    EXPECT_FALSE(traversee("2", 1)) << "Détail des heures";
    EXPECT_TRUE(traversee("4", 0)) << "between two titles";
    const QRect ecart = l->RectangleCellule(colonne("7"), 0);
    EXPECT_EQ(image.pixelColor(ecart.center().x(), ecart.bottom() + 1), ligne) << "Écart over D - B";
}

TEST_F(FicAffPrevisionTRMDTest, InConsultationModeNothingCanBeTyped)
{
    // Set before Ouvrir, so that the display is entered in this mode; the guard puts the old mode
    // back.
    const vok::test::GardeValeur<uint8_t> mode(ModeProgramme, ModesProgramme::Consultation);
    Ouvrir();
    EXPECT_FALSE(fiche->PanelTotalDGH->isEnabled());
    EXPECT_FALSE(fiche->PanelHSASaisir->isEnabled());
    EXPECT_FALSE(fiche->ListeTRMD->SurRequeteModification(nullptr, {0, 3}));
    bool continuer = true;
    // The handlers are called directly because Qt sends no mouse events to a disabled panel. This
    // checks that they refuse by themselves, and no typing is queued since no entry may open.
    fiche->ActionCellule("8", 3, continuer);
    fiche->PanelTotalDGHDblClick();
    EXPECT_EQ(ChampDureeOuvert(), nullptr);
    EXPECT_EQ(HSADeDiscipline(maths), 0);
    EXPECT_NEAR(InfosBase().TotalDGH, 4 * Heure, 1e-9);
}

} // namespace test_fic_aff_prevision_trmd
