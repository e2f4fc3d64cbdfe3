/*
 * Drives the resource extraction window through its own methods and through mouse clicks, then
 * reads back its marks and the extraction flags of the resources. The pressed brush gives the
 * value that a drag paints into two rows of day and place cells, and Extraire turns those marks
 * and the chosen criteria into flags that RessourceExtraite reports. The brush, the period and the
 * extraction state are program-wide, so the fixture resets the extraction state around a test and
 * destroys the window before the base teardown. Ouvrir must run before a helper that touches the
 * window.
 */
#include "lists/ui/FicExtRessource.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "grid/QxGrille.h"
#include "lists/WinExtra.h"
#include "lists/WinTri.h"
#include "lists/WinAffFamille.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/WinAffRessource.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QtTest/QTest>

namespace fic_ext_ressource_test {

using namespace vok::test;

class FicExtRessourceTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        EtatExtraction() = TEtatExtraction{};
        // Replaces the refresh of the lists: the kinds passed are collected, so a test can tell
        // which list was refreshed and how often.
        Installer(CrochetsDuTriListes().ActualiserListe, [this](uint8_t genre) { actualisees.push_back(genre); });
    }
    void TearDown() override
    {
        // The window goes first: its destruction writes back the painting state it found, and the
        // fixture's own state still exists at that point.
        fiche.reset();
        EtatExtraction() = TEtatExtraction{};
        EcolePlacement::TearDown();
    }
    void Ouvrir(uint8_t genre)
    {
        // On a second call the new window is built before the assignment destroys the former one,
        // so both exist for a moment.
        fiche = std::make_unique<TFicheExtractionRessource>(genre);
        fiche->show();
    }
    // Reads the first row of marks at a day and a place. Cells are stored day after day: with 8
    // places a day, day 2 and place 1 give 1 + 2 * 8 = 17.
    uint32_t A(uint32_t jour, uint32_t place) const { return fiche->Marques()[0][place + jour * fiche->PlacesParJour()]; }
    uint32_t B(uint32_t jour, uint32_t place) const { return fiche->Marques()[1][place + jour * fiche->PlacesParJour()]; }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
    // Runs a drag through the window's three mouse handlers, in cell coordinates instead of
    // pixels: the column is the day and the row is the place. It covers the rectangle between the
    // two corners, both included.
    void Glisser(int32_t c0, int32_t r0, int32_t c1, int32_t r1)
    {
        fiche->SourisEnfoncee(c0, r0);
        fiche->SourisDeplacee(c1, r1);
        fiche->SourisRelachee();
    }

    std::unique_ptr<TFicheExtractionRessource> fiche;
    std::vector<uint8_t> actualisees;
};

TEST_F(FicExtRessourceTest, GlisserPeintPuisEfface)
{
    Ouvrir(GenreAffichage::Professeurs);
    // The brush starts on "free" over both halves.
    Glisser(0, 0, 1, 2);
    for (uint32_t j = 0; j < 2; ++j)
        for (uint32_t p = 0; p < 3; ++p) {
            EXPECT_EQ(A(j, p), MarqueExtraction::Libre);
            EXPECT_EQ(B(j, p), MarqueExtraction::Libre);
        }
    // Day 2 lies just outside the rectangle, whose last column is 1.
    EXPECT_EQ(A(2, 0), 0u);
    // Starting again on a marked cell clears the whole rectangle, unmarked cells included.
    Glisser(1, 2, 2, 3);
    EXPECT_EQ(A(1, 2), 0u);
    EXPECT_EQ(A(2, 3), 0u);
    EXPECT_EQ(A(0, 0), MarqueExtraction::Libre);
    // Moving back shrinks the painted rectangle to what it covers now.
    fiche->SourisEnfoncee(3, 0);
    // The rectangle first reaches (4, 3), then ends as (3, 0) to (3, 1): the cell (4, 3) must be
    // back at 0 and not keep the paint.
    fiche->SourisDeplacee(4, 3);
    fiche->SourisDeplacee(3, 1);
    fiche->SourisRelachee();
    EXPECT_EQ(A(3, 1), MarqueExtraction::Libre);
    EXPECT_EQ(A(4, 3), 0u);
}

TEST_F(FicExtRessourceTest, SemainesQ2PeintLaRangeeBSeule)
{
    Ouvrir(GenreAffichage::Professeurs);
    Cliquer(fiche->BoutonPinceau(MarqueExtraction::Indisponible));
    EXPECT_TRUE(fiche->BoutonPinceau(MarqueExtraction::Indisponible)->EstEnfonce());
    EXPECT_FALSE(fiche->BoutonPinceau(MarqueExtraction::Libre)->EstEnfonce());
    EXPECT_EQ(PeintureExtraction().Pinceau, MarqueExtraction::Indisponible);
    // With this period chosen the drag writes to the second row alone.
    fiche->BoutonPeriode(1)->Cliquer();
    Glisser(0, 0, 0, 1);
    EXPECT_EQ(A(0, 0), 0u);
    EXPECT_EQ(B(0, 0), MarqueExtraction::Indisponible);
    // The unavailable criterion reads weeks Q1 only: the first teacher, unavailable there, is not found.
    for (uint32_t p : {prof1, prof2})
        ASSERT_TRUE(ExtraireRessource(0, p, true));
    // Both teachers were flagged as extracted just above, so the false flags below come from this
    // call.
    fiche->Extraire(0);
    EXPECT_FALSE(RessourceExtraite(0, prof1));
    EXPECT_FALSE(RessourceExtraite(0, prof2));
}

TEST_F(FicExtRessourceTest, OccupeTrouveLesProfesseursDesCoursPosesSousLaCase)
{
    // c4 of prof2 is placed at 17: day 2, place 1 of the day; prof1 teaches at 2, 3, 9 and 30.
    ASSERT_EQ(fiche, nullptr);
    Ouvrir(GenreAffichage::Professeurs);
    ASSERT_EQ(fiche->PlacesParJour(), 8u);
    Cliquer(fiche->BoutonPinceau(MarqueExtraction::Occupe));
    Glisser(2, 1, 2, 1);
    ASSERT_EQ(fiche->Marques()[0][17], MarqueExtraction::Occupe);
    fiche->Extraire(ModeExtraction::Extraire);
    EXPECT_TRUE(RessourceExtraite(0, prof2));
    EXPECT_FALSE(RessourceExtraite(0, prof1));
    // The first day's third place holds c1 of prof1 only.
    Ouvrir(GenreAffichage::Professeurs);
    // The new window starts with no marks and with the free brush, so the busy brush has to be
    // pressed again.
    Cliquer(fiche->BoutonPinceau(MarqueExtraction::Occupe));
    Glisser(0, 2, 0, 2);
    fiche->Extraire(ModeExtraction::Extraire);
    EXPECT_TRUE(RessourceExtraite(0, prof1));
    EXPECT_FALSE(RessourceExtraite(0, prof2));
}

TEST_F(FicExtRessourceTest, RelacherLePinceauEffaceTout)
{
    Ouvrir(GenreAffichage::Classes);
    Glisser(0, 0, 4, 3);
    TQxFlatBoutonImage* libre = fiche->BoutonPinceau(MarqueExtraction::Libre);
    // The click below toggles: the free brush must be down now for it to come up.
    ASSERT_TRUE(libre->EstEnfonce());
    ASSERT_EQ(fiche->Marques()[0][0], MarqueExtraction::Libre);
    // A click on the label toggles its button the same way.
    Cliquer(fiche->LibellePinceau(MarqueExtraction::Libre));
    EXPECT_FALSE(libre->EstEnfonce());
    for (const auto& rangee : fiche->Marques())
        EXPECT_TRUE(std::all_of(rangee.begin(), rangee.end(), [](uint32_t c) { return c == 0; }));
    Cliquer(libre);
    EXPECT_TRUE(libre->EstEnfonce());
}

TEST_F(FicExtRessourceTest, LePinceauChoisiSeVoitEnfonce)
{
    Ouvrir(GenreAffichage::Professeurs);
    TQxFlatBoutonImage* occupe = fiche->BoutonPinceau(MarqueExtraction::Occupe);
    TQxFlatBoutonImage* libre = fiche->BoutonPinceau(MarqueExtraction::Libre);
    // Lets the pending events of the newly shown window run before its buttons are grabbed.
    QApplication::processEvents();
    const QImage relache = occupe->grab().toImage();
    const QImage enfonce = libre->grab().toImage();
    ASSERT_EQ(relache.size(), enfonce.size());
    // Sunk: a dark frame on the top left and a filled background, where the released one lets the form show.
    EXPECT_LT(qGray(enfonce.pixel(0, 0)), 100);
    EXPECT_LT(qGray(enfonce.pixel(1, enfonce.height() / 2)), 160);
    EXPECT_NE(enfonce.pixel(3, 3), relache.pixel(3, 3));
    Cliquer(occupe);
    EXPECT_EQ(occupe->IndiceImage(), 3);
    EXPECT_EQ(libre->IndiceImage(), 0);
    EXPECT_LT(qGray(occupe->grab().toImage().pixel(0, 0)), 100);
    EXPECT_GT(qGray(libre->grab().toImage().pixel(0, 0)), 100);
    Capturer(*fiche, QStringLiteral("extraction-ressources-professeurs"));
}

TEST_F(FicExtRessourceTest, GroupesEtroitsSansPanneaux)
{
    Ouvrir(GenreAffichage::Groupes);
    // 420 wide without a side panel; the tests that show the families or the parameters panel
    // expect 593.
    EXPECT_EQ(fiche->ClientWidth(), 420);
    EXPECT_FALSE(fiche->PanneauFamilles()->isVisible());
    EXPECT_FALSE(fiche->PanneauParametres()->isVisible());
    Capturer(*fiche, QStringLiteral("extraction-ressources-groupes"));
}

TEST_F(FicExtRessourceTest, DisciplineCocheeDeuxFoisNonChoisie)
{
    ASSERT_TRUE(CreerDiscipline("Lettres"));
    ASSERT_TRUE(CreerDiscipline("Sciences"));
    ASSERT_GT(NombreDeDisciplines(), 1u);
    Ouvrir(GenreAffichage::Professeurs);
    ASSERT_TRUE(fiche->PanneauParametres()->isVisible());
    EXPECT_EQ(fiche->ClientWidth(), 593);
    ASSERT_GT(fiche->NombreParametres(), 1);
    fiche->ParametreClick(1);
    EXPECT_EQ(fiche->ParametresChoisis().size(), 1u);
    fiche->ParametreClick(1);
    EXPECT_TRUE(fiche->ParametresChoisis().empty());
}

TEST_F(FicExtRessourceTest, UneAutreFamilleVideLesRubriquesChoisies)
{
    const uint8_t sorte = FamilleDeGenre(GenreAffichage::Classes);
    ASSERT_TRUE(CreerFamille("Options", sorte));
    const uint32_t options = FamilleCourante();
    ASSERT_TRUE(CreerSousFamille("Latin", options));
    ASSERT_TRUE(CreerSousFamille("Grec", options));
    ASSERT_TRUE(CreerFamille("Sections", sorte));
    ASSERT_TRUE(CreerSousFamille("Européenne", FamilleCourante()));
    Ouvrir(GenreAffichage::Classes);
    ASSERT_TRUE(fiche->PanneauFamilles()->isVisible());
    EXPECT_EQ(fiche->ClientWidth(), 593);
    ASSERT_EQ(fiche->ComboFamilles()->count(), 2);
    // Index 0 is Options with its two sub-families and index 1 is Sections with one, so the counts
    // 2 and 1 tell which family the list shows.
    fiche->ComboFamilles()->setCurrentIndex(0);
    ASSERT_EQ(fiche->NombreRubriques(), 2);
    ASSERT_EQ(fiche->ListeRubriques()->RowCount(), 2);
    fiche->RubriqueClick(0);
    fiche->RubriqueClick(1);
    EXPECT_EQ(fiche->RubriquesChoisies().size(), 2u);
    fiche->ComboFamilles()->setCurrentIndex(1);
    EXPECT_TRUE(fiche->RubriquesChoisies().empty());
    EXPECT_EQ(fiche->NombreRubriques(), 1);
}

TEST_F(FicExtRessourceTest, SansMarqueNiCritereRienNeChangeMaisLaListeEstActualisee)
{
    // One room extracted and one not: if both flags stay as they are, an extraction without a
    // criterion neither adds nor removes.
    ASSERT_TRUE(ExtraireRessource(4, salle1, true));
    ASSERT_TRUE(ExtraireRessource(4, salle2, false));
    Ouvrir(GenreAffichage::Salles);
    Cliquer(fiche->BoutonPinceau(MarqueExtraction::Libre)); // released: no mark
    fiche->Extraire(0);
    EXPECT_TRUE(RessourceExtraite(4, salle1));
    EXPECT_FALSE(RessourceExtraite(4, salle2));
    EXPECT_EQ(actualisees, std::vector<uint8_t>{GenreAffichage::Salles});
    EXPECT_EQ(fiche->result(), QDialog::Accepted);
}

TEST_F(FicExtRessourceTest, LaFenetreRemetLEtatDePeinture)
{
    // Values that differ from the ones a new window sets (2 and free), so that both the change and
    // the return can be seen.
    PeintureExtraction() = {1, MarqueExtraction::Occupe};
    Ouvrir(GenreAffichage::Professeurs);
    EXPECT_EQ(PeintureExtraction().Periode, 2);
    EXPECT_EQ(PeintureExtraction().Pinceau, MarqueExtraction::Libre);
    EXPECT_TRUE(fiche->isModal());
    fiche.reset();
    EXPECT_EQ(PeintureExtraction().Periode, 1);
    EXPECT_EQ(PeintureExtraction().Pinceau, MarqueExtraction::Occupe);
    // The fixture does not reset the painting state, so this test puts its defaults back itself.
    PeintureExtraction() = {};
}

TEST_F(FicExtRessourceTest, DemiCasesAuxCouleursDesMarquesEtFermetureRefuseePendantUneSaisie)
{
    Ouvrir(GenreAffichage::Professeurs);
    EXPECT_EQ(fiche->Grille()->objectName(), QStringLiteral("GrilleExtractionRessource"));
    EXPECT_EQ(TFicheExtractionRessource::CouleurMarque(MarqueExtraction::Indisponible), QColor(Qt::red));
    EXPECT_EQ(TFicheExtractionRessource::CouleurMarque(MarqueExtraction::Libre), QColor(Qt::cyan));
    EXPECT_EQ(TFicheExtractionRessource::CouleurMarque(MarqueExtraction::Occupe), QColor(0, 0, 0xFF));
    EXPECT_EQ(TFicheExtractionRessource::CouleurMarque(0), QColor(0x80, 0x80, 0x80));
    // An in-place entry of another window still open: the window stays.
    static bool saisieOuverte = false;
    static bool inscrit = false;
    if (!inscrit) {
        InscrireTestEntreeEnCours([] { return saisieOuverte; });
        inscrit = true;
    }
    saisieOuverte = true;
    EXPECT_FALSE(fiche->close());
    EXPECT_TRUE(fiche->isVisible());
    // Back to false before the last close, and for whatever runs later: while it is true, close()
    // is refused.
    saisieOuverte = false;
    EXPECT_TRUE(fiche->close());
}

} // namespace fic_ext_ressource_test
