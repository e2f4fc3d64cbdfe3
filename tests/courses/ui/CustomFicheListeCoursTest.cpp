// The course list base on the offscreen platform: rows counted from the list index, the selection read and
// written through the rows, the wait window from 51 selected rows, a painted row checked by its colours, and
// a click dispatched to its cell's command.

#include "courses/FixtureCommandesCours.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/ListeCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace test_custom_fiche_liste_cours {

using namespace vok::test;

// Not a stand-in: the least window that makes the base class whole (a list of its own), so that the base's
// behaviour is tested apart from the course list window, which has its own tests (FicheListeCoursTest).
class ListeCoursDeTest : public TCustomFicheListeCours {
public:
    ListeCoursDeTest()
    {
        FListe = new TQxSkinListe(this);
        FListe->Liste()->SetFixedCols(0);
        FListe->Liste()->SetFixedRows(1);
        FListe->Liste()->SetVokOptions(AvecMultiSelec);
        DeclarerColonnesCours(*FListe);
        FListe->setGeometry(0, 0, 900, 200);
        resize(900, 200);
    }
    TQxSkinListe* Liste() override { return FListe; }
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}

private:
    TQxSkinListe* FListe;
};

class CustomFicheListeCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        // The course list's own selection of rows, which the shared fixture stands for in the core's tests.
        const auto selectionner = CrochetsDesCommandesCours().SelectionnerCours;
        FixtureCommandesCours::SetUp();
        Installer(CrochetsDesCommandesCours().SelectionnerCours, selectionner);
        Installer(AffichageCoursFils(), false);
        fiche = std::make_unique<ListeCoursDeTest>();
        // The display is not owned by the genre table: the test frees it.
        Installer(InfosGenre(7).Affichage, std::shared_ptr<IAffichageListe>(fiche.get(), [](IAffichageListe*) {}));
    }
    void TearDown() override
    {
        InitialiserListeCardinaux(InfosGenre(7).Selection);
        FixtureCommandesCours::TearDown();
        fiche.reset();
    }
    TQxSkinListe& Liste() { return *fiche->Liste(); }
    std::unique_ptr<ListeCoursDeTest> fiche;
};

TEST_F(CustomFicheListeCoursTest, SelectionGoesThroughTheRowsAndBack)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    fiche->CompterLignes(Liste());
    EXPECT_EQ(Liste().RowCount(), 4);
    TListeCardinaux selection{};
    InitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(c, selection);
    AjouterDansListeTrieeSansDoublon(a, selection);
    fiche->EcrireSelection(selection);
    EXPECT_EQ(Liste().NombreLignesSelectionnees(), 2);
    TListeCardinaux lue{};
    fiche->LireSelection(lue);
    EXPECT_EQ(std::vector<uint32_t>(lue.Elements, lue.Elements + lue.Nombre), (std::vector<uint32_t>{a, c}));
    // A row whose course left the displayed weeks is dropped from the control's selection.
    Changer(c, [](TCours& x) { x.DansDomaine = 0; });
    Liste().SelectionnerLigne(3);
    fiche->LireSelection(lue);
    EXPECT_EQ(std::vector<uint32_t>(lue.Elements, lue.Elements + lue.Nombre), (std::vector<uint32_t>{a}));
    int32_t total = 0, affiches = 0, selectionnes = 0;
    fiche->Compteurs(total, affiches, selectionnes);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(affiches, 2);
    EXPECT_EQ(selectionnes, 1);
    uint32_t premier = 0, dernier = 0;
    uint8_t g1 = 0, g2 = 0;
    EXPECT_TRUE(fiche->LocaliserElement(b, premier, g1, dernier, g2));
    EXPECT_EQ(premier, b);
    EXPECT_FALSE(fiche->LocaliserElement(999, premier, g1, dernier, g2));
    LibererListeCardinaux(selection);
    LibererListeCardinaux(lue);
}

TEST_F(CustomFicheListeCoursTest, AWaitWindowFromFiftyOneSelectedRows)
{
    for (int i = 0; i < 51; ++i)
        CoursDe(trimestres);
    fiche->CompterLignes(Liste());
    std::vector<std::string> attentes;
    Installer(CrochetsDeLaPatience().Executer,
              [&](const std::string& message, const std::function<void()>& travail) {
                  attentes.push_back(message);
                  travail();
              });
    for (uint32_t l = 1; l <= 50; ++l)
        Liste().SelectionnerLigne(l);
    SurChangementSelectionCours();
    EXPECT_TRUE(attentes.empty());
    EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, 50u);
    Liste().SelectionnerLigne(51);
    SurChangementSelectionCours();
    ASSERT_EQ(attentes.size(), 1u);
    EXPECT_EQ(attentes[0], TraduireCle("FicListeCoursSelectionEnCours"));
    EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, 51u);
}

TEST_F(CustomFicheListeCoursTest, APaintedRowShowsItsStateColoursAndClosedPeriods)
{
    const uint32_t echec = CoursDe(trimestres);
    Changer(echec, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    Cloturer(t1);
    fiche->CompterLignes(Liste());
    QImage image(900, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setPen(Qt::black);
    peintre.setBrush(Qt::white);
    const QRect periodes(0, 0, 60, 20), calendrier(80, 0, 80, 20);
    fiche->DessinerCellule(peintre, ColonneCours::Periodes, 1, periodes, false);
    fiche->DessinerCellule(peintre, ColonneCours::Calendrier, 1, calendrier, false);
    peintre.end();
    image.save(QStringLiteral("captures/CustomFicheListeCours.png"));
    // Three bars of 19 pixels: the closed first trimester hatched in black over its colour.
    int32_t noirs = 0;
    for (int32_t x = 4; x < 19; ++x)
        for (int32_t y = 4; y < 16; ++y)
            noirs += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(noirs, 5) << "hatching";
    EXPECT_NE(image.pixelColor(30, 10), QColor(Qt::white)) << "the second trimester coloured";
    // The calendar's label written in the failed state's red.
    bool rouge = false;
    for (int32_t x = calendrier.left(); x <= calendrier.right(); ++x)
        for (int32_t y = 0; y < 20; ++y)
            rouge = rouge || (image.pixelColor(x, y).red() > 160 && image.pixelColor(x, y).green() < 90 &&
                              image.pixelColor(x, y).blue() < 90);
    EXPECT_TRUE(rouge);
}

TEST_F(CustomFicheListeCoursTest, AClickStartsItsCellsCommand)
{
    CoursDe(trimestres);
    fiche->CompterLignes(Liste());
    // The state cell opens the state dialog, which the user cancels.
    const auto annuler = [](QWidget& modale) { QTest::keyClick(&modale, Qt::Key_Escape); };
    EXPECT_EQ(RepondreAuxModales([&] { EXPECT_EQ(fiche->Cliquer(ColonneCours::Etat, 1), TActionClicCours::Etat); },
                                 annuler),
              1);
    const int ouvertes = RepondreAuxModales(
        [&] {
            EXPECT_EQ(fiche->Cliquer(ColonneCours::JourHeure, 1), TActionClicCours::Aucune);
            EXPECT_EQ(fiche->Cliquer(ColonneCours::Etat, 2), TActionClicCours::Aucune) << "no such row";
            fiche->LectureSeule = true;
            EXPECT_EQ(fiche->Cliquer(ColonneCours::Etat, 1), TActionClicCours::Aucune);
        },
        annuler);
    EXPECT_EQ(ouvertes, 0);
}

} // namespace test_custom_fiche_liste_cours
