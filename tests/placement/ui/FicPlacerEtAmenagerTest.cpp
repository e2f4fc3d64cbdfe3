/*
 * Drives the window that puts one course at a chosen place by moving the courses in its way, and
 * checks what a run leaves behind. The fixture builds a course whose teacher is free at a single
 * start, fills that place with occupants, then launches the run by clicking the window's own
 * button. Results are read from the window's labels and buttons, from the courses' places and from
 * the solver options in the base. Preparer must come before Lancer, which makes the prepared
 * course current again.
 */
#include "absences/WinAnnulationCours.h"
#include "controls/buttons/QxSkinBouton.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "datafile/Noyau.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "model/records/Calendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/SemainesCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicPlacerEtAmenager.h"
#include "controls/forms/FichesFlottantes.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace test_placer_et_amenager_fenetre {

// The placement school with a course X of its own teacher, free only at start 16, where occupants that
// share a class with it sit.
class FichePlacerEtAmenager : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Resolution.PlacerEtAmenagerEnCours, false);
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        fiche = std::make_unique<TFichePlacerEtAmenager>();
    }
    void TearDown() override
    {
        fiche.reset();
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }

    // Creates a course of two places whose possible starts depend on its teacher's availability.
    // Each entry of debuts opens that place and the next: {16} leaves 16 and 17 free and blocks
    // the other 38. An empty list blocks nothing. A start must stay at 38 or below, since d + 1
    // indexes a vector of 40.
    uint32_t CoursLibreA(std::initializer_list<uint32_t> debuts, std::initializer_list<uint32_t> classes)
    {
        // The counter gives P1, P2 and so on, so courses made here never share a teacher and can
        // clash with each other only through a class.
        const uint32_t prof = Professeur("P" + std::to_string(++FProfs));
        const uint32_t cours = Cours(2, {{GProf, prof}});
        for (uint32_t classe : classes)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        Modifier(cours, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
        std::vector<bool> libre(40, debuts.size() == 0);
        for (uint32_t d : debuts)
            libre[d] = libre[d + 1] = true;
        for (uint32_t p = 0; p < 40; ++p) {
            if (!libre[p]) {
                EXPECT_TRUE(CreerDisponibilite(0, prof, 2, S::Toutes(), p, p));
            }
        }
        return cours;
    }
    // X and its occupants at 16; X current.
    uint32_t Preparer(size_t occupants)
    {
        // Each occupant gets one class of its own while X joins them all. With 2 occupants, X
        // holds K0 and K1 and clashes with both, yet the occupants share neither class nor teacher
        // and can sit together at 16. With 0, X has no class and nothing stands in its way.
        std::vector<uint32_t> classes;
        for (size_t i = 0; i < occupants; ++i)
            classes.push_back(Classe("K" + std::to_string(i)));
        const uint32_t x = CoursLibreA({16}, {});
        for (uint32_t classe : classes) {
            EXPECT_TRUE(AjouterRessourceAuCours(x, classe, GClasse, S::Toutes()));
            const uint32_t y = CoursLibreA({}, {classe});
            Placer(y, 16, S::Toutes());
            occupes.push_back(y);
        }
        EXPECT_TRUE(ChercherCours(x));
        coursX = x;
        return x;
    }
    std::vector<uint32_t> Places() const
    {
        // Entry i is the place of course i + 1, the school's own courses included, so comparing
        // two such lists reveals a move of any course.
        std::vector<uint32_t> p;
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            p.push_back(Lire(cours).Place);
        return p;
    }
    static QString T(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }
    void Lancer()
    {
        fiche->FixerCible(16, PeriodeCours::SemaineAB);
        fiche->show();
        // X is searched again after show() so that the click finds it current. A failed ASSERT
        // leaves Lancer alone: the calling test goes on with its own checks.
        ASSERT_TRUE(ChercherCours(coursX));
        QTest::mouseClick(fiche->BtnLancer, Qt::LeftButton);
    }

    std::unique_ptr<TFichePlacerEtAmenager> fiche;
    std::vector<uint32_t> occupes;
    uint32_t coursX = 0;

private:
    int FProfs = 0;
};

// The boxes show bits 29 to 32 of the ignored kinds; a run writes those four bits only.
TEST_F(FichePlacerEtAmenager, TheBoxesMirrorAndWriteOnlyTheirFourBits)
{
    const uint64_t autres = (uint64_t{1} << 3) | (uint64_t{1} << 47);
    // The window was built in SetUp with the options at 0, so the boxes ticked below show that the
    // options are read when it appears. In the order they are checked, the boxes stand for bits
    // 29, 30, 31 and 32.
    InfosBase().OptionsSolveur = autres | (uint64_t{1} << 30) | (uint64_t{1} << 32);
    Preparer(0);
    fiche->show();
    EXPECT_FALSE(fiche->CheckSurIndispClasse->Checked());
    EXPECT_TRUE(fiche->CheckSurIndispProf->Checked());
    EXPECT_FALSE(fiche->CheckSurIndispSalle->Checked());
    EXPECT_TRUE(fiche->CheckSurIndispCours->Checked());
    EXPECT_TRUE(fiche->CheckBoxDeplacerCoursFixe->isHidden()) << "a single period";
    fiche->CheckSurIndispProf->SetChecked(false);
    fiche->CheckSurIndispSalle->SetChecked(true);
    QTest::mouseClick(fiche->BtnLancer, Qt::LeftButton);
    // Bit 30 went with the box unticked, bit 31 came with the one ticked, and bits 3, 32 and 47
    // were left alone.
    EXPECT_EQ(InfosBase().OptionsSolveur, autres | (uint64_t{1} << 31) | (uint64_t{1} << 32));
}

TEST_F(FichePlacerEtAmenager, APlacedCourseSaysSoAndTheWindowCloses)
{
    const uint32_t x = Preparer(1);
    Lancer();
    EXPECT_TRUE(fiche->CoursPlace());
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_NE(Lire(occupes[0]).Place, 16u);
    EXPECT_TRUE(fiche->LabelInfos->isVisible());
    EXPECT_EQ(fiche->LabelInfos->text(), "\r\n" + T("FicPlacePlacementEffectuee"));
    EXPECT_EQ(fiche->BtnAnnuler->Caption(), T("FicPlaceFermer"));
    EXPECT_FALSE(fiche->BtnLancer->isEnabled());
    EXPECT_EQ(fiche->Jauge1->Value(), fiche->Jauge1->MaxValue());
    EXPECT_FALSE(ContextePlacement().Resolution.PlacerEtAmenagerEnCours);
    // The course lists' selection, recorded on the way.
    std::vector<uint32_t> selection;
    // The hook is wrapped: the list is recorded, then passed on to the real function. reelle is
    // copied while the argument is built, before Installer changes the hook, so the wrapper calls
    // the former function and not itself.
    Installer(CrochetsDesCommandesGrille().SelectionListeCours,
              [&selection, reelle = CrochetsDesCommandesGrille().SelectionListeCours](const std::vector<uint32_t>& cours) {
                  selection = cours;
                  reelle(cours);
              });
    QTest::mouseClick(fiche->BtnAnnuler, Qt::LeftButton);
    EXPECT_FALSE(fiche->isVisible());
    EXPECT_EQ(selection, std::vector<uint32_t>{x}) << "the course list selects the placed course again";
}

// Five courses in the way: no solution, nothing moved, and the text says so.
TEST_F(FichePlacerEtAmenager, NoSolutionLeavesEveryCourseWhereItWas)
{
    Preparer(5);
    // Taken once the occupants are placed, so the comparison covers them too.
    const auto avant = Places();
    Lancer();
    EXPECT_FALSE(fiche->CoursPlace());
    EXPECT_EQ(Places(), avant);
    EXPECT_EQ(fiche->LabelInfos->text(),
              T("FicPlacePasDeSolution") + "\r\n" + T("FicPlaceCoursDepositionnesSansPlace"));
    EXPECT_TRUE(T("FicPlaceCoursDepositionnesSansPlace").contains(QStringLiteral("Aucun cours n’a été déplacé")));
    EXPECT_TRUE(fiche->BtnLancer->isEnabled());
    EXPECT_EQ(fiche->BtnAnnuler->Caption(), T("FicPlaceAnnuler"));
}

// While the run is on, closing is refused and the stop button asks before it stops.
TEST_F(FichePlacerEtAmenager, CancelDuringARunAsksAndClosingIsRefused)
{
    Preparer(5);
    const auto avant = Places();
    MessagesEnregistres messages(ResultatMessage::Oui);
    // These start at false, so the test also fails if the run never calls the pump.
    bool fait = false, visible = false, enCours = false;
    QString niveau;
    // Stands for the main window's message pump, which only a shown main window installs.
    Installer(CrochetsDeLaPompeMessages().Pompe, [&] {
        if (fait)
            return;
        // Raised before anything else is done: the pump can be called again, even from within the
        // actions below, and they must happen once for a single question to be asked.
        fait = true;
        enCours = fiche->EnCours();
        niveau = fiche->LabelPasse->text();
        fiche->close();
        fiche->reject();
        // Read after both ways out, close() and reject(), but before the stop button is clicked,
        // while the run is still on.
        visible = fiche->isVisible();
        QTest::mouseClick(fiche->BtnAnnuler, Qt::LeftButton);
    });
    Lancer();
    EXPECT_TRUE(enCours);
    EXPECT_TRUE(visible);
    EXPECT_EQ(niveau, T("WinOptimNiveauDeRecherche1")) << "the run shows its level";
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicPlaceVoulezVousInterrompre")});
    EXPECT_EQ(fiche->LabelInfos->text(), "\r\n" + T("FicPlacePlacementInterrompu"));
    EXPECT_EQ(Places(), avant);
    EXPECT_FALSE(fiche->EnCours());
}

// A course with substitutions or cancellations in its weeks: No stops before anything is written.
TEST_F(FichePlacerEtAmenager, RefusingToRemoveTheArrangementsStops)
{
    const uint32_t x = Preparer(0);
    MessagesEnregistres messages(ResultatMessage::Non);
    // The course is cancelled in week 3.
    TypeDomaineHebdomadaire annulees;
    ASSERT_TRUE(AnnulerCoursDansSemaines(x, CauseAnnulation::Manuelle, S::DeA(3, 3), annulees));
    InfosBase().OptionsSolveur = 0;
    fiche->show();
    fiche->CheckSurIndispClasse->SetChecked(true);
    fiche->FixerCible(16, PeriodeCours::SemaineAB);
    QTest::mouseClick(fiche->BtnLancer, Qt::LeftButton);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicCrsNPConfirmSuppressionAmenagements"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCleFormat("WinConstSuppressionAmenagements", {std::string()}));
    EXPECT_FALSE(CoursEstPlace(Lire(x)));
    // The ticked box would have added bit 29 had the run got as far as writing the options; 0
    // shows that the question comes first.
    EXPECT_EQ(InfosBase().OptionsSolveur, 0u);
    EXPECT_TRUE(fiche->BtnLancer->isEnabled());
}

// The command opens the window modally on the current course, for any place without a grid; the box
// of fixed courses shows with several periods.
TEST_F(FichePlacerEtAmenager, TheCommandOpensTheWindow)
{
    const uint32_t x = Preparer(1);
    // The box of fixed courses needs more than one period to appear, hence these two.
    ASSERT_TRUE(CreerPeriode("T1", S::DeA(1, 20), CalendrierSansLibelle()));
    ASSERT_TRUE(CreerPeriode("T2", S::DeA(21, 52), CalendrierSansLibelle()));
    ASSERT_TRUE(ChercherCours(x));
    bool visible = false;
    uint32_t place = 0;
    // The command returns once the modal window is closed, so the second function inspects the
    // window while it is open, copies out what the checks need, then clicks the button that closes
    // it.
    const int n = RepondreAuxModales([] { OuvrirPlacerEtAmenager(); },
                                     [&](QWidget& modale) {
                                         auto* f = dynamic_cast<TFichePlacerEtAmenager*>(&modale);
                                         ASSERT_NE(f, nullptr);
                                         visible = f->CheckBoxDeplacerCoursFixe->isVisible();
                                         place = f->PlaceCible();
                                         Capturer(*f, "placer-et-amenager");
                                         QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
                                     });
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(visible);
    EXPECT_EQ(place, NONPLACE());
    ASSERT_NE(FenetrePlacerEtAmenager(), nullptr);
    EXPECT_FALSE(FenetrePlacerEtAmenager()->isVisible());
    LibererFichesFlottantes();
    EXPECT_EQ(FenetrePlacerEtAmenager(), nullptr) << "freed at the idle pass";
}

} // namespace test_placer_et_amenager_fenetre
} // namespace vok::test
