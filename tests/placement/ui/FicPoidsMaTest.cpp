/*
 * Checks the display where a user weighs subjects for classes, sets load limits and sees which
 * classes are overloaded. Selecting classes fills the subject list; a click in its weight column
 * opens the chooser, and validating there writes the weight for the selected classes and refreshes
 * the list. The tests read the result from the window, from its working tables and from the base.
 * Entrer must come before any use of the window and Sortir before its destruction, and the
 * selection is kept in the shared solver context.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/ui/FicPoidsMa.h"
#include "placement/ui/FicPoidsMaChoix.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The placement school with three subjects and three new classes, the weights display entered. MATHS
// weighs 3 for 4A and 2 for 4B, with a course of 3 places (1 h 30) for each; ARTS weighs 1 for both, with
// a course of 2 places; 4C has ARTS only.
class FicPoidsMaTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The first entry is the maximum weight, 40, which sets how many choices the limit combos
        // offer; the limits start at 0.
        InfosBase().PoidsPedagogiques = {40, 0, 0, 0};
        maths = Matiere("MATHS", "Mathématiques");
        arts = Matiere("ARTS", "Arts plastiques");
        a = Classe("4A");
        b = Classe("4B");
        c = Classe("4C");
        ASSERT_TRUE(CreerRelationClasseMatiere(a, maths, 3));
        ASSERT_TRUE(CreerRelationClasseMatiere(b, maths, 2));
        ASSERT_TRUE(CreerRelationClasseMatiere(a, arts, 1));
        ASSERT_TRUE(CreerRelationClasseMatiere(b, arts, 1));
        ASSERT_TRUE(CreerRelationClasseMatiere(c, arts, 1));
        // The starts are 8 places apart and the longest course takes 3, so no two of them overlap.
        CoursDe(a, maths, 3, 0);
        CoursDe(b, maths, 3, 8);
        CoursDe(a, arts, 2, 16);
        CoursDe(b, arts, 2, 24);
        CoursDe(c, arts, 2, 32);
        // Must follow the relations and courses written above, so that the window computes its
        // loads from them and not from weights cached earlier.
        ReinitialiserCachePoids();
        ContextePlacement().PoidsMatieres.Classes.clear();
        ContextePlacement().PoidsMatieres.Matieres.clear();
        fiche = std::make_unique<TFichePoidsMatieres>();
        fiche->resize(760, 520);
        fiche->Entrer();
        fiche->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // A test may have left and destroyed the window itself, hence the null check.
        if (fiche != nullptr)
            fiche->Sortir();
        fiche.reset();
        // A chooser opened by a test outlives its closing as a floating form, so it is freed here,
        // before the base goes.
        LibererFichesFlottantes();
        ContextePlacement().PoidsMatieres.Classes.clear();
        ContextePlacement().PoidsMatieres.Matieres.clear();
        // The mode and the modified flag are globals that tests change; left as they are, they
        // would alter the tests that follow.
        ModeProgramme = ModesProgramme::Normal;
        ToutesBasesModifiees = false;
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        // The new subject's number is that of the table's current record, so nothing may move in
        // that table between the creation and this read.
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static void CoursDe(uint32_t classe, uint32_t matiere, uint32_t duree, uint32_t place)
    {
        // Cours() is given the class but no subject: the record is read back, completed and saved
        // before the course is placed.
        const uint32_t k = Cours(duree, {{GClasse, classe}});
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, k));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
        Placer(k, place, S::Toutes());
    }
    // Selects the classes' rows as a user's click would.
    void SelectionnerClasses(const std::vector<uint32_t>& classes)
    {
        TQxSkinListe* l = fiche->ListePoMaClasses();
        // The former selection is dropped first, so the argument is the whole new selection and an
        // empty list selects nothing. Rows count from 1: the second class listed, at index 1, is
        // row 2. The handler is then called once, by hand, for all the rows together.
        l->ViderSelection();
        for (uint32_t classe : classes) {
            const auto& lignes = fiche->LignesClasses();
            const auto i = std::find(lignes.begin(), lignes.end(), classe);
            ASSERT_NE(i, lignes.end());
            l->SelectionnerLigne(uint32_t(i - lignes.begin() + 1));
        }
        fiche->ListePoMaClassesSurSelection();
    }
    uint32_t LigneMatiere(uint32_t matiere) const
    {
        const auto& lignes = fiche->LignesMatieres();
        const auto i = std::find(lignes.begin(), lignes.end(), matiere);
        // Rows count from 1, which leaves 0 to mean that the subject is not listed.
        return i == lignes.end() ? 0 : uint32_t(i - lignes.begin() + 1);
    }
    // A click on the subject's row, in the weight column or in the label column.
    void CliquerMatiere(uint32_t matiere, bool colonnePoids)
    {
        TVokStringList* l = fiche->ListePoidsMatieres()->Liste();
        // The column goes from its key to its index, then to its position on screen, since the two
        // may differ; the - 1 turns a position counted from 1 into one counted from 0. Likewise
        // for the row: with one fixed row, the first subject is at 1 + 1 - 1 = 1, just below the
        // header.
        const int32_t colonne = l->PositionVisible(l->IndiceColonne(colonnePoids ? "4" : "3")) - 1;
        const QRect r = l->RectangleCellule(colonne, int32_t(LigneMatiere(matiere)) + l->FixedRows() - 1);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    uint8_t Surcharge(uint32_t classe)
    {
        TClassePoids* t = TableClassesPoids();
        // The record buffer doubles as the search key: the class is written into it, and the
        // search then loads that class's record over it.
        t->Classe = classe;
        XiChercher(t, 1);
        return t->Surcharge;
    }

    uint32_t maths = 0, arts = 0, a = 0, b = 0, c = 0;
    std::unique_ptr<TFichePoidsMatieres> fiche;
};

TEST_F(FicPoidsMaTest, TheDisplayIsRegisteredAndTheMenuStateReadsIt)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFichePoidsMatieres"));
    EXPECT_EQ(FichePoidsMatieres(), fiche.get());
    namespace ff = faits_fenetres;
    EXPECT_TRUE(ff::PoidsMatieresAffiches());
    EXPECT_TRUE(ff::LignesNonSelectionneesPoidsMatieres());
    EXPECT_FALSE(ff::LigneSelectionneePoidsMatieres());
    SelectionnerClasses({a, b, c});
    EXPECT_FALSE(ff::LignesNonSelectionneesPoidsMatieres());
    fiche->Sortir();
    EXPECT_FALSE(ff::PoidsMatieresAffiches());
    // The working table lives no longer than the display: it is gone after Sortir, while the
    // window object still exists.
    EXPECT_EQ(TableClassesPoids(), nullptr);
    fiche.reset();
    EXPECT_EQ(FichePoidsMatieres(), nullptr);
}

TEST_F(FicPoidsMaTest, ClassesAreListedByNameWithTheirLoadAndTheSubjectListWaitsForAClass)
{
    EXPECT_EQ(fiche->LignesClasses(), (std::vector<uint32_t>{a, b, c}));
    EXPECT_FALSE(fiche->ListePoidsMatieres()->isVisible());
    EXPECT_TRUE(fiche->PanelSelecClasse()->isVisible());
    EXPECT_EQ(fiche->PanelSelecClasse()->findChild<QLabel*>()->text().toStdString(), TraduireCle("FicPoidsMaSelec"));

    SelectionnerClasses({a});
    EXPECT_TRUE(fiche->ListePoidsMatieres()->isVisible());
    EXPECT_FALSE(fiche->PanelSelecClasse()->isVisible());
    // Emptying the selection brings back the waiting state, with a title that names no class.
    SelectionnerClasses({});
    EXPECT_FALSE(fiche->ListePoidsMatieres()->isVisible());
    EXPECT_EQ(fiche->TitreListePoidsMatieres()->Caption().toStdString(), TraduireCle("FicPoidsMaMatieres"));
    Capturer(*fiche, QStringLiteral("poids-sans-classe"));
}

TEST_F(FicPoidsMaTest, TheSubjectListTitleFollowsTheNumberOfClasses)
{
    SelectionnerClasses({a});
    EXPECT_EQ(fiche->TitreListePoidsMatieres()->Caption().toStdString(), "4A - " + TraduireCle("FicPoidsMaMatieres"));
    SelectionnerClasses({a, b, c});
    char attendu[200];
    std::snprintf(attendu, sizeof attendu, "%d %s - %s", 3, TraduireCle("WinConstClassesMin").c_str(),
                  TraduireCle("FicPoidsMaMatieres").c_str());
    EXPECT_EQ(fiche->TitreListePoidsMatieres()->Caption().toStdString(), attendu);
}

TEST_F(FicPoidsMaTest, WeightsThatDifferShowXXXAndSortAsTheirHighest)
{
    SelectionnerClasses({a, b});
    EXPECT_EQ(fiche->TexteMatiere(4, maths), "XXX");
    EXPECT_EQ(fiche->TexteMatiere(4, arts), "1");
    // Several classes: no duration nor total.
    EXPECT_EQ(fiche->TexteMatiere(5, maths), "");
    EXPECT_EQ(fiche->TexteMatiere(6, maths), "");
    // The weight column sorts the heaviest first: MATHS (2 and 3) counts as 3.
    fiche->ListePoidsMatieresSurTrierColonnes(4);
    EXPECT_EQ(fiche->LignesMatieres(), (std::vector<uint32_t>{maths, arts}));
    TMatierePoids* t = TableMatieresPoids();
    t->Matiere = maths;
    XiChercher(t, 1);
    // The key is the complement of the highest weight, so an ascending sort puts heavy subjects
    // first: ~3 is -4, which comes before ~1, that is -2.
    EXPECT_EQ(t->CleTri, ~3);
    // The label sort puts them back in label order.
    fiche->ListePoidsMatieresSurTrierColonnes(3);
    EXPECT_EQ(fiche->LignesMatieres(), (std::vector<uint32_t>{arts, maths}));
}

TEST_F(FicPoidsMaTest, OneClassShowsItsDurationAndTheWeightedTotalRoundedUp)
{
    SelectionnerClasses({a});
    EXPECT_EQ(fiche->TexteMatiere(2, maths), "MATHS");
    EXPECT_EQ(fiche->TexteMatiere(3, maths), "Mathématiques");
    EXPECT_EQ(fiche->TexteMatiere(4, maths), "3");
    EXPECT_EQ(fiche->TexteMatiere(5, maths), TOutilDuree::DureeEnChaine(AffecterDuree(1.5 / 24)));
    // 1 h 30 at weight 3: 4.5 rounded up.
    EXPECT_EQ(fiche->TexteMatiere(6, maths), "5");
    // 2 places make 1 h, and 1 h at weight 1 is exactly 1: a whole total is not raised.
    EXPECT_EQ(fiche->TexteMatiere(6, arts), "1");
    Capturer(*fiche, QStringLiteral("poids-une-classe"));
}

TEST_F(FicPoidsMaTest, TheSameLimitAgainLeavesTheBaseUnmodifiedButTestsTheLoadsAgain)
{
    // The day limit at 1 point per hour: 4A (weight x places 3 x 3 + 2) is over 5 days x 2 places.
    fiche->ComboLimite(2)->setCurrentIndex(1);
    EXPECT_EQ(InfosBase().PoidsPedagogiques[2], 1);
    EXPECT_TRUE(ToutesBasesModifiees);
    // The load is 9 + 2 = 11 against a limit of 5 x 2 = 10, so the flag goes up.
    EXPECT_EQ(Surcharge(a), 1);
    EXPECT_NE(fiche->LabelLimiteSemaine()->text().toStdString().find(TraduireCle("FicPoidsMaLimiteSemaine")),
              std::string::npos);

    // The flag is cleared behind the window's back; the same choice again puts it back, and nothing is marked.
    TClassePoids* t = TableClassesPoids();
    t->Classe = a;
    XiChercher(t, 1);
    t->Surcharge = 0;
    XiModifier(t);
    ToutesBasesModifiees = false;
    // Called directly because the combo already stands at this index, and setting the same index
    // again would emit no change signal.
    fiche->ComboLimiteChange(2);
    EXPECT_FALSE(ToutesBasesModifiees);
    EXPECT_EQ(Surcharge(a), 1);

    // The day limit offers twice the maximum.
    EXPECT_EQ(fiche->ComboLimite(2)->count(), 2 * 40 + 1);
    EXPECT_EQ(fiche->ComboLimite(1)->count(), 40 + 1);
}

TEST_F(FicPoidsMaTest, TheChooserWritesTheWeightOfTheSelectedSubjectForTheSelectedClasses)
{
    SelectionnerClasses({a, b});
    // A click outside the weight column opens nothing.
    CliquerMatiere(arts, false);
    EXPECT_EQ(fiche->Choix(), nullptr);
    // The click outside the weight column still selects the subject, though it opens no chooser.
    EXPECT_EQ(ContextePlacement().PoidsMatieres.Matieres, (std::vector<uint32_t>{arts}));
    CliquerMatiere(maths, true);
    TFichePoidsMatiereChoix* choix = fiche->Choix();
    ASSERT_NE(choix, nullptr);
    EXPECT_TRUE(choix->isVisible());
    // Until a row is chosen there is nothing to validate, and PoidsChoisi() gives 11.
    EXPECT_FALSE(choix->BoutonValider()->isEnabled());
    EXPECT_EQ(choix->PoidsChoisi(), 11u);
    Capturer(*choix, QStringLiteral("poids-choix"));

    // Row 6 is the weight 5.
    choix->ListeChoix()->SelectionnerLigne(6);
    choix->ListeChoixSurSelection();
    EXPECT_TRUE(choix->BoutonValider()->isEnabled());
    EXPECT_EQ(choix->PoidsChoisi(), 5u);
    choix->BoutonValiderClick();
    EXPECT_EQ(PoidsClasseMatiere(a, maths), 5u);
    EXPECT_EQ(PoidsClasseMatiere(b, maths), 5u);
    EXPECT_EQ(PoidsClasseMatiere(c, arts), 1u);
    // The last subject of the list: the chooser closes and stays as a floating form of the base.
    EXPECT_FALSE(choix->isVisible());
    // The two classes had 3 and 2, shown as XXX; now that they agree, the cell shows the common
    // weight.
    EXPECT_EQ(fiche->TexteMatiere(4, maths), "5");
}

TEST_F(FicPoidsMaTest, ConsultationModeDisablesTheLimitsAndOpensNoChooser)
{
    // The window from SetUp was entered in normal mode, so it is left and destroyed, and a new one
    // is built and entered once the mode is set.
    fiche->Sortir();
    fiche.reset();
    ModeProgramme = ModesProgramme::Consultation;
    fiche = std::make_unique<TFichePoidsMatieres>();
    fiche->resize(760, 520);
    fiche->Entrer();
    fiche->show();
    QCoreApplication::processEvents();
    for (int32_t tag = 0; tag < 3; ++tag)
        EXPECT_FALSE(fiche->ComboLimite(tag)->isEnabled()) << tag;
    SelectionnerClasses({a});
    CliquerMatiere(maths, true);
    EXPECT_EQ(fiche->Choix(), nullptr);
    // Consultation blocks the chooser but not the selection of the subject.
    EXPECT_EQ(ContextePlacement().PoidsMatieres.Matieres, (std::vector<uint32_t>{maths}));
}

} // namespace
} // namespace vok::test
