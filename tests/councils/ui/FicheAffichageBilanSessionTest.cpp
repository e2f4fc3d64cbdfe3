#include "councils/ui/SemaineDeSessionChoisie.h"

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/VclListe.h"
#include "controls/WinAffichage.h"
#include "councils/BilanSession.h"
#include "councils/ui/FicheAffichageBilanSession.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "framework/translation/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "shell/EtatMenus.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace test_fiche_bilan_session {

using vok::test::AffichageDeTest;
namespace G = GenreRessource;

class FicheBilanSessionTest : public vok::test::SemaineDeSessionChoisie {
protected:
    // The main base: the displays follow the session chosen only there.
    FicheBilanSessionTest() : SemaineDeSessionChoisie(0) {}

    void SetUp() override
    {
        SemaineDeSessionChoisie::SetUp();
        martin = Professeur("MARTIN");
        const uint32_t troisA = Classe("3A");
        Placer(Conseil(session, troisA, {{martin, true}}), 2);
        lecon = Cours({{G::Professeur, martin}, {G::Classe, Classe("3B")}}, 6, 2);
        Cours({{G::Professeur, martin}, {G::Classe, Classe("4A")}}, 7, 1);
    }
    void TearDown() override
    {
        ReinitialiserListeCardinaux(ContexteCoursCourant().Cours);
        SemaineDeSessionChoisie::TearDown();
    }
    static TFicheAffichageBilanSession* Fiche(const AffichageDeTest& a)
    {
        QApplication::processEvents();
        return dynamic_cast<TFicheAffichageBilanSession*>(a.Fiche());
    }

    uint32_t martin = 0, lecon = 0;
};

TEST_F(FicheBilanSessionTest, TheSummaryFollowsTheSessionChosenInTheList)
{
    AffichageDeTest affichage("CONS", "CONS", "CNASS");
    TFicheAffichageBilanSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr) << "l'affichage des cours non assurés est resté désactivé";
    EXPECT_TRUE(CrochetsDeLEtatDesMenus().BilanSessionAffiche());
    // No session chosen: the message alone.
    Choisir(0);
    ActualiserAffichages(false, false, false, 1);
    EXPECT_FALSE(f->PanelMessageAffichageBilanSession()->isHidden());
    EXPECT_TRUE(f->ListeBilanSession()->isHidden());
    EXPECT_EQ(NombreLignesBilanSession(), 0u);

    // The session clicked in the sessions list beside the display.
    auto* liste = dynamic_cast<TFicheListeSessionsEtConseils*>(InfosGenre(10).Affichage.get());
    ASSERT_NE(liste, nullptr);
    liste->SelectionnerSession(session);
    EXPECT_TRUE(f->PanelMessageAffichageBilanSession()->isHidden());
    EXPECT_FALSE(f->ListeBilanSession()->isHidden());
    EXPECT_EQ(SessionBilanCourante(), session);
    EXPECT_NE(f->TitreAffichageBilanSession()->Caption().toStdString().find("T1"), std::string::npos);
    ASSERT_EQ(f->ListeBilanSession()->Liste()->RowCount(), 1 + 4);
    EXPECT_EQ(f->TexteCellule("1", 0), "3B");
    EXPECT_EQ(f->TexteCellule("7", 1), MatiereLigneBilanSession(*LigneBilanSession(1)));

    // The duration column leaves the class sort in place; the time lost puts 3B (one hour) first.
    f->ListeBilanSession()->AffecterColonneDeTri(1, "3");
    f->ListeBilanSessionSurTrierColonnes();
    EXPECT_EQ(TriBilanSession(), TriBilan::Classe);
    EXPECT_EQ(f->ListeBilanSession()->ColonneDeTri(1), "1");

    // A row chosen gives its lesson to the course selection, kept across a sort.
    ASSERT_TRUE(f->ListeBilanSession()->SelectionnerLigne(2));
    f->ListeBilanSessionSurSelection();
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], lecon);
    f->ListeBilanSession()->AffecterColonneDeTri(1, "4");
    f->ListeBilanSessionSurTrierColonnes();
    EXPECT_EQ(TriBilanSession(), TriBilan::Perdu);
    ASSERT_EQ(f->ListeBilanSession()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(LigneBilanSession(f->ListeBilanSession()->LigneSelectionnee(1) - 1)->Cours, lecon);

    // Totals only, then back.
    f->BtnDeploiementClick();
    EXPECT_EQ(f->ListeBilanSession()->Liste()->RowCount(), 1 + 2);
    EXPECT_FALSE(f->ListeBilanSession()->EstDeployee());
    f->BtnDeploiementClick();
    EXPECT_EQ(f->ListeBilanSession()->Liste()->RowCount(), 1 + 4);

    // The class sort again, as the next display opened expects it.
    f->ListeBilanSession()->AffecterColonneDeTri(1, "1");
    f->ListeBilanSessionSurTrierColonnes();
    EXPECT_EQ(TriBilanSession(), TriBilan::Classe);

}

} // namespace test_fiche_bilan_session
