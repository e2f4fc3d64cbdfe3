#include "councils/EcoleConseils.h"

#include "councils/WinCoursGenantSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "lists/ui/FicheAffEleves.h"
#include "model/calendar/JoursFeries.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/ConsultationDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace test_planning_conseils {

using vok::test::AffichageDeTest;

class PlanningConseilsTest : public vok::test::EcoleConseils {
protected:
    PlanningConseilsTest() : EcoleConseils(25) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        // One week from Monday 2 December, 8 session places a day (timetable places 4 to 11).
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    }
    void TearDown() override
    {
        grille.reset();
        FixerSessionConseilCourante(0);
        ReinitialiserListeCardinaux(InfosGenre(10).Selection);
        ReinitialiserListeCardinaux(InfosGenre(10).ASelectionner);
        ReinitialiserPlanningConseils();
        EcoleConseils::TearDown();
    }
    TPlanningConseils& Grille(uint32_t s)
    {
        grille = std::make_unique<TPlanningConseils>();
        grille->resize(900, 700);
        grille->SetVisibleRow(8);
        grille->SetVisibleCol(5);
        grille->FixerSession(s);
        grille->show();
        QApplication::processEvents();
        return *grille;
    }
    // The block of the course among the session day's.
    TBloc* BlocDe(uint32_t cours) const { return BlocDe(cours, *grille); }
    static TBloc* BlocDe(uint32_t cours, const TPlanningConseils& planning)
    {
        for (int32_t d = 0; d < planning.NombreJournees(); ++d)
            for (int32_t i = 1; i <= planning.Journee(d)->NombreBlocs(); ++i)
                if (TBloc* b = planning.Journee(d)->Bloc(i); b->IndiceCours(cours) >= 0)
                    return b;
        return nullptr;
    }
    void Cliquer(TBloc* b, Qt::KeyboardModifiers touches = {})
    {
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->Forme(), nullptr);
        QTest::mouseClick(b->Forme(), Qt::LeftButton, touches, QPoint(b->Forme()->width() / 2, 3));
    }
    // The moving block dragged from its middle to a session place of the same column (rows of the grid).
    void Glisser(int32_t ligneCible)
    {
        TBlocShape* f = grille->BlocDeplacement()->Forme();
        const QPoint depart(f->width() / 2, f->height() / 2);
        const int32_t prise = depart.y() / grille->RowHeight();
        const QRect cible = grille->RectangleCellule({0, ligneCible + prise});
        QTest::mousePress(f, Qt::LeftButton, {}, depart);
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(f->mapFrom(grille->ZoneDessin(), cible.center())),
                              f->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &mouvement);
        QTest::mouseRelease(f, Qt::LeftButton, {}, f->mapFrom(grille->ZoneDessin(), cible.center()));
    }
    // The cells as the grid draws them, without the blocks over them.
    QImage Image() const
    {
        QWidget* zone = grille->ZoneDessin();
        QImage image(zone->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        zone->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    // Whether some pixel of the cell has that colour.
    bool CouleurDansCellule(const QImage& image, int32_t colonne, int32_t ligne, QColor couleur) const
    {
        const QRect r = grille->RectangleCellule({colonne, ligne}).intersected(image.rect());
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == couleur)
                    return true;
        return false;
    }
    static uint32_t Duree(uint32_t conseil, uint32_t duree)
    {
        EXPECT_TRUE(ChercherCours(CoursDeConseil(conseil)));
        TableCoursCourante()->Duree = duree;
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        return CoursDeConseil(conseil);
    }

    uint32_t session = 0;
    std::unique_ptr<TPlanningConseils> grille;
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(PlanningConseilsTest, ColumnsTitlesAndTheHolidayColumn)
{
    // Ten open days over two weeks; Wednesday 11 December is a holiday.
    const uint32_t deux = Fenetre("T2", Date(2024, 12, 2), Date(2024, 12, 13));
    ASSERT_TRUE(CreerJourFerie(Date(2024, 12, 11), Date(2024, 12, 11)));
    TPlanningConseils& g = Grille(deux);
    ASSERT_EQ(g.ColCount(), 10);
    std::vector<std::string> titres;
    for (const auto& t : g.TitreColonnes())
        titres.push_back(t.Texte.toStdString());
    EXPECT_EQ(titres, (std::vector<std::string>{"L 2", "M 3", "M 4", "J 5", "V 6", "L 9", "M 10", "M 11", "J 12",
                                                "V 13"}));
    EXPECT_EQ(g.Journee(9)->PremierePlace(), 72u);
    // The holiday's column carries a text over its cells; an ordinary empty column is grey only.
    const QImage image = Image();
    // Dark pixels: neither the grey of the cells nor the white of the lines.
    auto autreQueGris = [&](int32_t colonne) {
        for (int32_t l = 0; l < g.RowCount(); ++l) {
            const QRect r = g.RectangleCellule({colonne, l}).intersected(image.rect());
            for (int32_t y = r.top(); y <= r.bottom(); ++y)
                for (int32_t x = r.left(); x <= r.right(); ++x)
                    if (image.pixelColor(x, y).lightness() < 0x60)
                        return true;
        }
        return false;
    };
    ASSERT_LT(g.RectangleCellule({7, 0}).right(), image.width());
    EXPECT_TRUE(autreQueGris(7));
    EXPECT_FALSE(autreQueGris(6));
    // A column too short for the text: it is cut, and the drawing ends.
    g.resize(900, 60);
    g.SetVisibleRow(8);
    QApplication::processEvents();
    EXPECT_FALSE(Image().isNull());
}

TEST_F(PlanningConseilsTest, ClicksSelectShowTheMovingBlockAndEscapeClears)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t a = Conseil(session, Classe("3A"), {{martin, true}}), b = Conseil(session, Classe("3B"));
    Placer(a, 2);
    Placer(b, 10);
    // A course of the teacher on Monday's session places 5 and 6, shown behind once a is selected.
    const uint32_t prioritaire = Cours({{GenreRessource::Professeur, martin}}, 4 + 5, 2);
    TPlanningConseils& g = Grille(session);
    TypeOccupationConseils& o = OccupationPlanningConseils();

    Cliquer(BlocDe(CoursDeConseil(a)));
    EXPECT_EQ(g.ConseilSelectionne(), a);
    EXPECT_EQ(o.ConseilsSelectionnes, (std::vector{a}));
    ASSERT_NE(g.JourneeOccupation(0), nullptr);
    ASSERT_EQ(g.JourneeOccupation(0)->NombreBlocs(), 1);
    EXPECT_EQ(g.JourneeOccupation(0)->Bloc(1)->CoursNumero(1), prioritaire);
    EXPECT_FALSE(g.BlocDeplacement()->EstVisible());

    // The second click: the moving block over the council, the best place elsewhere.
    Cliquer(BlocDe(CoursDeConseil(a)));
    EXPECT_TRUE(g.BlocDeplacement()->EstVisible());
    EXPECT_EQ(g.BlocDeplacement()->Place, 2u);
    EXPECT_TRUE(g.ColorationPlacement());
    const TCours evalue = CoursDe(a);
    EXPECT_EQ(g.BlocMeilleurePlace()->EstVisible(), evalue.MeilleurePlace != 2 && evalue.MeilleurePlace < 40);

    // Ctrl adds the second council: no participant's occupation with two.
    Cliquer(BlocDe(CoursDeConseil(b)), Qt::ControlModifier);
    EXPECT_EQ(o.ConseilsSelectionnes, (std::vector{a, b}));
    EXPECT_EQ(g.ConseilSelectionne(), 0u);
    EXPECT_EQ(g.JourneeOccupation(0), nullptr);
    EXPECT_FALSE(g.BlocDeplacement()->EstVisible());

    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_TRUE(o.ConseilsSelectionnes.empty());
    EXPECT_EQ(g.ConseilSelectionne(), 0u);
    EXPECT_FALSE(g.ColorationPlacement());
}

TEST_F(PlanningConseilsTest, AMoveUnplacesTheCouncilSharingItsRoomAndIsRefusedOverAPriorityCourse)
{
    const uint32_t martin = Professeur("MARTIN"), b12 = Salle("B12");
    const uint32_t deplace = Conseil(session, Classe("3A"), {{martin, true}}), memeSalle = Conseil(session, Classe("3B"));
    for (const uint32_t k : {deplace, memeSalle})
        ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(k), b12, GenreRessource::Salle, TypeDomaineHebdomadaire::Toutes()));
    Placer(deplace, 0);
    Placer(memeSalle, 4);
    // Martin's priority course on Monday's session place 7.
    Cours({{GenreRessource::Professeur, martin}}, 4 + 7, 1);
    TPlanningConseils& g = Grille(session);
    Cliquer(BlocDe(CoursDeConseil(deplace)));
    Cliquer(BlocDe(CoursDeConseil(deplace)));
    ASSERT_TRUE(g.BlocDeplacement()->EstVisible());

    // In consultation the block does not move and nothing is asked.
    messages.Effacer();
    {
        const vok::test::ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
        ASSERT_TRUE(consultation.Accepte());
        Glisser(4);
    }
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(g.BlocDeplacement()->Place, 0u);
    EXPECT_EQ(CoursDe(memeSalle).Etat, EtatCours::Pose);

    // Onto the priority course: refused, nothing moves.
    messages.Effacer();
    Glisser(6);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinPlCnsPresenceDeCoursGenants"));
    EXPECT_EQ(CoursDe(deplace).Place, 0u);

    // Onto the council sharing the room: asked, that one unplaced and gone from the grid.
    Cliquer(BlocDe(CoursDeConseil(deplace)));
    Cliquer(BlocDe(CoursDeConseil(deplace)));
    messages.Effacer();
    Glisser(4);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinPlCnsConfirmezVousLeDeplacem"));
    EXPECT_EQ(CoursDe(deplace).Place, 4u);
    EXPECT_EQ(CoursDe(memeSalle).Etat, EtatCours::NonPlace);
    EXPECT_EQ(BlocDe(CoursDeConseil(memeSalle)), nullptr);
    ASSERT_NE(BlocDe(CoursDeConseil(deplace)), nullptr);
    EXPECT_EQ(BlocDe(CoursDeConseil(deplace))->Place, 4u);
    EXPECT_EQ(OccupationPlanningConseils().ConseilsSelectionnes, (std::vector{deplace}));
}

TEST_F(PlanningConseilsTest, StretchTheCountsOfACellAndOneCourseRedrawn)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t k = Conseil(session, Classe("3A"), {{martin, true}});
    Placer(k, 8); // Tuesday's first place
    const uint32_t cours = Duree(k, 2);
    // Martin held on Monday's session place 2 by a priority course.
    Cours({{GenreRessource::Professeur, martin}}, 4 + 2, 1);
    TPlanningConseils& g = Grille(session);
    Cliquer(BlocDe(cours));
    Cliquer(BlocDe(cours));
    // At the first place of its day the council cannot grow upward.
    EXPECT_EQ(g.LimiteEtirement(0), 2u);
    EXPECT_EQ(g.LimiteEtirement(1), 8u);

    // The conflict of the mandatory teacher: "1" in red, "-" in black, "0" in orange.
    const QImage image = Image();
    EXPECT_TRUE(CouleurDansCellule(image, 0, 2, QColor(0xFF, 0, 0)));
    EXPECT_TRUE(CouleurDansCellule(image, 0, 2, QColor(0xFF, 0x80, 0)));
    EXPECT_FALSE(CouleurDansCellule(image, 0, 4, QColor(0xFF, 0x80, 0)));

    // The lower edge dragged two places down: asked, then the council is four places long.
    TBlocShape* f = g.BlocDeplacement()->Forme();
    const QPoint bas(f->width() / 2, f->height() - 2);
    const QRect cible = g.RectangleCellule({1, 3});
    QTest::mousePress(f, Qt::LeftButton, {}, bas);
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(f->mapFrom(g.ZoneDessin(), cible.center())),
                          f->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f, &mouvement);
    messages.Effacer();
    QTest::mouseRelease(f, Qt::LeftButton, {}, f->mapFrom(g.ZoneDessin(), cible.center()));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinPlCnsConfirmezLaNouvelleDure"));
    EXPECT_EQ(CoursDe(k).Duree, 4u);
    EXPECT_EQ(CoursDe(k).Place, 8u);

    // One course taken out and put back through the planning shown.
    EXPECT_TRUE(ActualiserCoursDansPlanning(cours, false));
    EXPECT_EQ(BlocDe(cours), nullptr);
    EXPECT_TRUE(ActualiserCoursDansPlanning(cours, true));
    ASSERT_NE(BlocDe(cours), nullptr);
    EXPECT_EQ(BlocDe(cours)->Duree, 4u);
}

// The counts are written larger where the shell uses its large fonts: the red conflict count is taller.
TEST_F(PlanningConseilsTest, TheCountsTakeTheLargerSizeWithTheLargeFonts)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t k = Conseil(session, Classe("3A"), {{martin, true}});
    Placer(k, 8);
    const uint32_t cours = Duree(k, 2);
    Cours({{GenreRessource::Professeur, martin}}, 4 + 2, 1);
    const auto hauteurRouge = [this, cours](bool agrandies) {
        Installer(CrochetsDeLaFicheAffEleves().PolicesAgrandies, [agrandies] { return agrandies; });
        Grille(session);
        Cliquer(BlocDe(cours));
        Cliquer(BlocDe(cours));
        const QImage image = Image();
        const QRect r = grille->RectangleCellule({0, 2}).intersected(image.rect());
        int32_t haut = r.bottom() + 1, bas = r.top() - 1;
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == QColor(0xFF, 0, 0)) {
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        return bas - haut + 1;
    };
    const int32_t normale = hauteurRouge(false), grande = hauteurRouge(true);
    EXPECT_GT(normale, 0);
    EXPECT_GT(grande, normale);
}

TEST_F(PlanningConseilsTest, APriorityChangeRedrawsTheCourseInThePlanningShown)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t a = Conseil(session, Classe("3A"), {{martin, true}});
    Placer(a, 0);
    const uint32_t cours = Cours({{GenreRessource::Professeur, martin}}, 4 + 5, 2);
    FixerSessionConseilCourante(session);
    // The session chosen in the sessions list, which the display shows beside the planning.
    AjouterDansListeTrieeSansDoublon(session, InfosGenre(10).Selection);
    AjouterDansListeTrieeSansDoublon(session, InfosGenre(10).ASelectionner);
    // The council planning opened from its display, showing the priority courses only.
    AffichageDeTest affichage("CONS", "CONS", "PLANNING");
    QApplication::processEvents();
    auto* fiche = dynamic_cast<TFicheAffichagePlanningConseil*>(affichage.Fiche());
    ASSERT_NE(fiche, nullptr);
    // The pane that holds the display on screen, as the user sees it.
    ASSERT_NE(fiche->Grille(), nullptr);
    fiche->Grille()->window()->show();
    QApplication::processEvents();
    fiche->FixerFiltreCours(1);
    TPlanningConseils* g = PlanningConseilsAffiche();
    ASSERT_EQ(g, fiche->Grille());
    ASSERT_EQ(g->Session(), session);
    Cliquer(BlocDe(CoursDeConseil(a), *g));
    ASSERT_EQ(g->JourneeOccupation(0)->NombreBlocs(), 1);

    // No longer a priority course: the planning showing priority courses only drops it.
    ChangerPrioriteCours(session, false, false);
    EXPECT_FALSE(CoursEstGenantPourSession(cours, session));
    EXPECT_EQ(g->JourneeOccupation(0)->NombreBlocs(), 0);
    ChangerPrioriteCours(session, false, true);
    EXPECT_EQ(g->JourneeOccupation(0)->NombreBlocs(), 1);
}

} // namespace test_planning_conseils
