/*
 * Drives the window that prints the planning of a department: it is opened on a department of two
 * teachers, its controls are worked as a user would, and the options they write are read back. The
 * window edits the departments' own options; its print and preview buttons copy them into the
 * general planning options, which are restored afterwards. Where it stands and which department is
 * shown come from two hooks that the fixture installs. Options and base settings are mostly set
 * before Ouvrir, which prepares the options and then builds the window from them.
 */
#include "printing/plannings/ui/FicPrPlanningPoleDisciplinaire.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/FormatSettings.h"
#include "model/records/PolesDisciplinaires.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/ui/LanceursPlannings.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <gtest/gtest.h>

#include <optional>

namespace fic_pr_planning_pole_test {

// The placement school with a department of its two teachers, shown by the departments' display; the
// departments' and the planning options put back after each test.
class FenetrePlanningPole : public vok::test::EcolePlacement {
protected:
    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<TOptionsPlanning> pole{OptionsPlanningPole()};
    vok::test::GardeValeur<TOptionsPlanning> sauvees{OptionsPlanningSauvees()};
    vok::test::GardeValeur<uint8_t> genre{GenrePlanning()};
    vok::test::GardeValeur<uint8_t> portee{PorteeImpressionPlannings()};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    // Optional so that they can be installed in SetUp, once the school exists, and removed in
    // TearDown before it goes.
    std::optional<TInstallationCrochet<std::function<TLieuPlanning()>>> lieu;
    std::optional<TInstallationCrochet<std::function<uint32_t()>>> poleCourant;
    uint32_t departement = 0;
    std::unique_ptr<TFichePrPlanningPoleDisciplinaire> fiche;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().PremierJour = 2;
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        ASSERT_TRUE(CreerPoleDisciplinaire("Sciences"));
        // The department just created is the current one, so its number is taken here, before the
        // teachers are attached to it.
        departement = PoleCourant();
        ASSERT_TRUE(CreerRelationProfPole(prof1, departement));
        ASSERT_TRUE(CreerRelationProfPole(prof2, departement));
        lieu.emplace(CrochetsDesListesPlanning().LieuCourant, [] { return TLieuPlanning{"VOK", "PROF", "POLE", 2}; });
        // The hook reads the member when it is called, so a test changes the department shown by
        // assigning departement before it opens the window.
        poleCourant.emplace(CrochetsDesListesPlanning().PoleCourant, [this] { return departement; });
        InitialiserOptionsPlanningPole(false);
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the school it may still use are in place;
        // then the hooks, then the school.
        fiche.reset();
        poleCourant.reset();
        lieu.reset();
        EcolePlacement::TearDown();
    }
    // The options are prepared before the window is built, as it shows them. On a second call in
    // the same test the new window is built before the old one is destroyed, and references to the
    // old one are then no longer valid.
    TFichePrPlanningPoleDisciplinaire& Ouvrir()
    {
        PreparerPlanningPoleDisciplinaire();
        fiche = std::make_unique<TFichePrPlanningPoleDisciplinaire>();
        fiche->show();
        return *fiche;
    }
    TOptionsPlanning& P() { return OptionsPlanningPole(); }
    // Grids across, then grids down, as the window's page sketch shows them.
    std::pair<int, int> Grilles() const { return {fiche->Visualisation1->NombreX(), fiche->Visualisation1->NombreY()}; }
};

TEST_F(FenetrePlanningPole, AWeekFromTuesdayShowsTuesdayFirstAndItsByte)
{
    InfosBase().PremierJour = 3;
    auto& f = Ouvrir();
    vok::test::Capturer(f, "planning-pole");
    // LongDayNames starts with Sunday at index 0, so index 2 is Tuesday, which matches a first day
    // of 3.
    EXPECT_EQ(f.JoursPlanning[0]->Caption(), QString::fromStdString(FormatSettings().LongDayNames[2]));
    // The value is read after opening, because opening may itself fill in the days; the click must
    // then reverse exactly this one.
    const bool avant = P().Jours[0][0];
    f.JoursPlanning[0]->Cliquer();
    EXPECT_NE(P().Jours[0][0], avant) << "le premier octet de jour est le mardi";
    EXPECT_FALSE(f.GroupBoxChoix->isVisible()) << "le pôle affiché est imprimé, sans portée à choisir";
}

TEST_F(FenetrePlanningPole, SevenClearedDaysTakeTheBasesOpenDays)
{
    // Cleared for all the kinds of planning, not just the first one, before the window is opened.
    for (size_t d = 0; d < 7; ++d)
        for (size_t g = 0; g < NombreGenresPlanning; ++g)
            P().Jours[d][g] = false;
    auto& f = Ouvrir();
    for (size_t d = 0; d < 7; ++d) {
        // Both sides are compared: the stored options and the boxes shown must give the same five
        // open and two closed days.
        EXPECT_EQ(P().Jours[d][0], InfosBase().JoursOuvres[d]) << d;
        EXPECT_EQ(f.JoursPlanning[d]->Checked(), InfosBase().JoursOuvres[d]) << d;
    }
}

TEST_F(FenetrePlanningPole, FourDaysLandscapeHoursAcross)
{
    struct Cas {
        bool uneGrille;
        std::pair<int, int> grilles;
    };
    // Four days on one landscape page: as a single grid they stand side by side, 4 by 1; as
    // separate grids they fill 2 by 2.
    for (const Cas& c : {Cas{true, {4, 1}}, Cas{false, {2, 2}}}) {
        SCOPED_TRACE(c.uneGrille);
        for (size_t d = 0; d < 7; ++d)
            P().Jours[d][0] = d < 4;
        P().TousLesJoursSurUnePage[0] = true;
        P().Portrait[0] = false;
        P().HeuresEnAbscisse[0] = true;
        P().UneSeuleGrille[0] = c.uneGrille;
        Ouvrir();
        EXPECT_EQ(Grilles(), c.grilles);
    }
}

TEST_F(FenetrePlanningPole, GridsPerPageAreLimitedByTheRowTitleWidth)
{
    P().Portrait[0] = true;
    P().TousLesJoursSurUnePage[0] = false;
    auto& f = Ouvrir();
    // Page width and title width are in place before the number of grids is chosen, because the
    // limit is applied to that choice. The text is in centimetres: 3,0 is 30 mm.
    f.Visualisation1->SetLargeurPage(210);
    f.EditTailleNoms->setText(QStringLiteral("3,0"));
    f.NbBloc->setCurrentIndex(5);
    // The sixth entry is refused and the list falls back to 3. The option must follow the list, or
    // the print would differ from what the window shows.
    EXPECT_EQ(f.NbBloc->currentText(), QStringLiteral("3"));
    EXPECT_EQ(P().NombreDeBlocs[0], 3);
}

// Portrait, a page 297 mm high and a bottom margin of 10 cm: 12 cm typed at the top is lowered to 9,8 cm, two
// thirds of the page less the bottom margin.
TEST_F(FenetrePlanningPole, ATopMarginTooLargeIsLoweredToTheLimit)
{
    P().Portrait[0] = true;
    // The options hold millimetres, the fields show centimetres: 100 reads as 10,0. The limit is
    // 297 * 2 / 3 - 100 = 98 mm, so the 120 mm typed become 98, shown as 09,8.
    P().MargeHaut[0] = 10;
    P().MargeBas[0] = 100;
    auto& f = Ouvrir();
    f.Visualisation1->SetHauteurPage(297);
    EXPECT_EQ(f.MaskEditBas->text(), QStringLiteral("10,0")) << "les deux chiffres des centimètres";
    f.MaskEditHaut->setText(QStringLiteral("12,0"));
    // Qt sends textEdited only for typing, not for setText, so the signal is sent by hand; without
    // it the window would not see the entry as the user's.
    emit f.MaskEditHaut->textEdited(f.MaskEditHaut->text());
    EXPECT_EQ(f.MaskEditHaut->text(), QStringLiteral("09,8"));
    EXPECT_EQ(P().MargeHaut[0], 98);
}

// A row title width of 0 (or above 199 mm) typed is stored within 1..199: the grids-per-page limit divides by it.
TEST_F(FenetrePlanningPole, TheRowTitleWidthIsKeptWithinItsRange)
{
    P().Portrait[0] = false;
    P().HeuresEnAbscisse[0] = true;
    auto& f = Ouvrir();
    f.EditTailleNoms->setEnabled(true);
    f.EditTailleNoms->setText(QStringLiteral("00,0"));
    // Sent by hand too: setText does not end an edit, and the correction is made when the edit
    // ends.
    emit f.EditTailleNoms->editingFinished();
    // 0 is raised to 1 mm, and the field is rewritten to show it as 00,1 cm.
    EXPECT_EQ(P().LargeurTitreLignes[0], 1);
    EXPECT_EQ(f.EditTailleNoms->text(), QStringLiteral("00,1"));
    f.NbBloc->setCurrentIndex(5);
    // Even with the smallest title width, choosing a number of grids must leave at least one.
    EXPECT_GE(P().NombreDeBlocs[0], 1);
}

TEST_F(FenetrePlanningPole, PeriodButtonsWriteTheDepartmentsOptionsOnly)
{
    // A full copy, compared at the end as a whole record: a button that wrote to the general
    // options, whatever the field, would make the test fail.
    const TOptionsPlanning courantes = OptionsPlanning();
    auto& f = Ouvrir();
    f.BtnAnneeCompleteAvecSeparement->Cliquer();
    EXPECT_TRUE(P().UneGrilleParPeriode[0]);
    f.BtnQueAnneeComplete->Cliquer();
    EXPECT_FALSE(P().UneGrilleParPeriode[0]) << "octet 4567";
    EXPECT_TRUE(P().CoursAnnuelsSeuls[0]) << "octet 4562";
    EXPECT_EQ(OptionsPlanning(), courantes);
}

// Print and preview load the departments' options into the planning options; the procedure puts them back.
TEST_F(FenetrePlanningPole, PrintAndPreviewLoadTheDepartmentsOptions)
{
    struct Cas {
        const char* nom;
        bool apercu;
    };
    const TOptionsPlanning courantes = OptionsPlanning();
    // The title marks the departments' options, so finding it in the general ones proves that they
    // were loaded.
    P().TitreDePage[0] = "Pôle sciences";
    for (const Cas& c : {Cas{"imprimer", false}, Cas{"aperçu", true}}) {
        SCOPED_TRACE(c.nom);
        auto& f = Ouvrir();
        EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
        // Shows a tab other than the first, so that the two buttons can be told apart: the preview
        // remembers 2, the print leaves 0.
        f.PageControl->setCurrentIndex(2);
        (c.apercu ? f.BtnPrevoir : f.BtnImprimerPlanning)->Cliquer();
        EXPECT_EQ(OptionsPlanning().TitreDePage[0], "Pôle sciences");
        EXPECT_EQ(VokCanvasDestination().SurImprimante(), !c.apercu);
        EXPECT_EQ(EtatPlanning().OngletDialogue, c.apercu ? 2 : 0) << "l'aperçu rouvre sur l'onglet montré";
        // The buttons only load the options; the test does the restoring itself, so that the
        // second case starts from the same general options as the first.
        RestaurerOptionsPlanningCourantes();
        EXPECT_EQ(OptionsPlanning(), courantes);
    }
    // Reopened after the preview: on the tab shown.
    EtatPlanning().OngletDialogue = 2;
    EXPECT_EQ(Ouvrir().PageControl->currentIndex(), 2);
}

TEST_F(FenetrePlanningPole, ADepartmentWithoutTeachersDisablesPrinting)
{
    // The new department has no teacher attached. Assigning its number to the member is enough for
    // the hook to answer with it when the window opens.
    ASSERT_TRUE(CreerPoleDisciplinaire("Vide"));
    departement = PoleCourant();
    auto& f = Ouvrir();
    EXPECT_FALSE(f.BtnImprimerPlanning->isEnabled());
    EXPECT_FALSE(f.BtnPrevoir->isEnabled());
}

// The interface's start-up entered the engines: the planning dialog's buttons wait for nothing more, and the
// departments' procedure has its window.
TEST_F(FenetrePlanningPole, TheStartUpEntersTheEngines)
{
    EXPECT_TRUE(MoteurPlanningInscrit(ProcedurePlanning::PlanningsRessources));
    EXPECT_TRUE(MoteurPlanningInscrit(ProcedurePlanning::PlanningPoles));
    EXPECT_TRUE(ProcedurePlanningDisponible(ProcedurePlanning::PlanningPoles));
    // An assertion, not an expectation: calling an empty std::function throws, so the two calls
    // below need it to be set.
    ASSERT_TRUE(CrochetsDesListesPlanning().CoursAImprimer);
    // The argument picks the courses that count: with 2 the school's courses are enough, with 1
    // only extracted ones would do, and there are none.
    EXPECT_TRUE(CrochetsDesListesPlanning().CoursAImprimer(2)) << "des cours existent";
    EXPECT_FALSE(CrochetsDesListesPlanning().CoursAImprimer(1)) << "aucun n'est extrait";

    // emplace destroys the earlier installation before it makes the new one, so the two do not
    // overlap.
    lieu.emplace(CrochetsDesListesPlanning().LieuCourant, [] { return TLieuPlanning{"VOK", "PROF", "PLANNING", 2}; });
    // One ticked day for the teachers' planning, so that the buttons are not held back for want of
    // a day to print.
    for (size_t d = 0; d < 7; ++d)
        OptionsPlanning().Jours[d][gplProfesseurs] = d == 0;
    TContextePlanningImprime contexte;
    // The dialog is told whether the engine is there; asking the real registration here ties the
    // state of the buttons to the start-up being tested.
    contexte.MoteurDisponible = MoteurPlanningInscrit(ProcedurePlanning::PlanningsRessources);
    TFicheImprimerPlannings dialogue(contexte);
    dialogue.show();
    EXPECT_TRUE(dialogue.BtnImprimerPlanning->isEnabled());
    EXPECT_TRUE(dialogue.BtnPrevoir->isEnabled());
}

} // namespace fic_pr_planning_pole_test
