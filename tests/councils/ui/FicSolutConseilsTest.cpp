/*
 * Runs the solver window in council mode over two failed councils and checks that its counters
 * agree with the state of the councils' courses. The courses are marked as failed and stored
 * before the window opens, then one click on the launch button has to place the council that can
 * be placed and leave the other one failed. Window and solver context are global, so the test
 * frees the window before and after its work.
 */
#include "councils/EcoleConseils.h"

#include "controls/buttons/QxSkinBouton.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/ui/FicSolut.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <string>

namespace test_fic_solut_conseils {

class FicSolutConseilsTest : public vok::test::EcoleConseils {
protected:
    FicSolutConseilsTest() : EcoleConseils(22) {}
    static std::string Texte(const QLabel* l) { return l->text().toStdString(); }
    vok::test::MessagesEnregistres messages;
};

TEST_F(FicSolutConseilsTest, TheSolverWindowCountsAndSolvesTheFailedCouncilsOfTheCurrentSession)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    FixerSessionConseilCourante(s);
    // Two failed councils: one free to go anywhere, one that can go nowhere.
    const uint32_t libre = Conseil(s, Classe("3A")), nullePart = Conseil(s, Classe("3B"));
    ASSERT_TRUE(CreerIndisponibiliteConseil(nullePart, 0, 39));
    for (const uint32_t k : {libre, nullePart}) {
        ASSERT_TRUE(ChercherCours(CoursDeConseil(k)));
        TableCoursCourante()->Etat = EtatCours::EnEchec;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    // The window of the solver's own menu road, in council mode: the one its counters are shown in.
    LibererFenetreSolveur();
    AfficherSolveur(true);
    ASSERT_NE(FicheSolutioneur(), nullptr);
    TFicheSolutioneur& f = *FicheSolutioneur();
    EXPECT_EQ(ContextePlacement().Recherche.NombreEchecs, 2u);
    ASSERT_TRUE(f.BtnLancer()->isEnabled());
    f.BtnLancerClick(false);
    // Two failures less the one council placed leave 1. That one is shown as without solution, not
    // as still failed, hence the 0, 1 and 1 read from the three panels below.
    EXPECT_EQ(ContextePlacement().Recherche.NombreEchecs, 1u);
    EXPECT_EQ(Texte(f.Label2()), TraduireCle("FicSolutReste1EchecNonResolu"));
    EXPECT_EQ(Texte(f.PanelEchecs()), "0");
    EXPECT_EQ(Texte(f.PanelSansSolution()), "1");
    EXPECT_EQ(Texte(f.PanelSolution()), "1");
    EXPECT_EQ(Texte(f.LabelPasse()), " (" + TraduireCle("FicSolut1erPasse") + ")\u00A0:");
    EXPECT_EQ(CoursDe(libre).Etat, EtatCours::Pose);
    EXPECT_EQ(CoursDe(nullePart).Etat, EtatCours::EnEchec);
    f.hide();
    LibererFenetreSolveur();
}

} // namespace test_fic_solut_conseils
