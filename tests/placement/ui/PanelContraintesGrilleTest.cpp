/*
 * Tests the panel through which a planner sets the weekly limits of teachers or classes, driving
 * its real controls and reading the result back from the database. The path runs in a loop:
 * Afficher hands a selection to the panel, a test changes a combo or a box, and Limites reads the
 * stored limits. A hook placed on the placement model records which resources the panel asks to
 * re-evaluate, so a test can tell a write from a mere refresh. List positions depend on the
 * selection: with two or more resources an as-it-is entry comes first and shifts the values by
 * one.
 */
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "placement/ui/FicJoursGarantis.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/ui/PanelContraintesGrille.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace vok::test {
namespace test_panel_contraintes {

// The placement school with a mid-day break at place 4: mornings and afternoons of 4 places, days of 8.
class PanelContraintesGrilleTest : public EcolePlacement {
protected:
    // The break is set after the base set-up and before the panel is built, so that the lists the
    // panel fills are sized for half-days of 4 places.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().MiJournee.DebutMiJournee = 4;
        InfosBase().MiJournee.DebutApresMidi = 4;
        panel = std::make_unique<TPanelContraintesGrille>();
        panel->resize(700, 200);
        panel->show();
    }
    // The panel goes before the school data it shows. ModeProgramme is global, so it is put back
    // here rather than in the test that changes it: this runs even when an ASSERT leaves that test
    // early.
    void TearDown() override
    {
        panel.reset();
        ModeProgramme = ModesProgramme::Normal;
        EcolePlacement::TearDown();
    }
    // Plusieurs follows from the count, so one resource gives false and two give true. It must be
    // computed before the list is moved into the selection, since the parameter can't be relied on
    // afterwards.
    void Afficher(uint8_t genreAffichage, std::vector<std::pair<uint8_t, uint32_t>> ressources)
    {
        TSelectionLimites selection;
        selection.Plusieurs = ressources.size() >= 2;
        selection.Ressources = std::move(ressources);
        panel->Actualiser(genreAffichage, selection);
        QCoreApplication::processEvents();
    }
    // Reads the stored limits, not the panel's state. The function returns a value, so it can't
    // use ASSERT: a failed read is reported and the test goes on with the limits as constructed.
    static TLimitesTravail Limites(uint8_t genre, uint32_t ressource)
    {
        TLimitesTravail l;
        EXPECT_TRUE(LireLimitesTravail(genre, ressource, l));
        return l;
    }
    static QString Texte(const TQxbsSkinComboBox* c) { return c->currentText(); }
    static QString Cle(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

    std::unique_ptr<TPanelContraintesGrille> panel;
    // Records the re-evaluations asked, then hands them to the real violation manager.
    std::vector<std::pair<uint8_t, std::vector<uint32_t>>> reevaluations;
    // Must stay declared before FMaj, because members are initialised in that order. Declared
    // after it, this would copy the recording hook instead of the real one, and the hook would
    // then call itself without end.
    decltype(CrochetsPlacement::MajAssouplissementRessources) FMajReelle =
        CrochetsDuPlacement().MajAssouplissementRessources;
    TInstallationCrochet<decltype(CrochetsPlacement::MajAssouplissementRessources)> FMaj{
        CrochetsDuPlacement().MajAssouplissementRessources,
        [this](uint8_t genre, const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines) {
            // A change of limits concerns the whole year, so a call with fewer weeks than the full
            // set fails whichever test caused it.
            EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Toutes());
            reevaluations.emplace_back(genre, ressources);
            if (FMajReelle)
                FMajReelle(genre, ressources, semaines);
        }};
};

TEST_F(PanelContraintesGrilleTest, OneTeacherWithoutWorkedMorningLimitShowsNoneAndZeroForbidsEveryMorning)
{
    // For the worked half-days 8 stands for no maximum, while 0 is a real limit that forbids them.
    // The two must not be confused when reading the checks below.
    ASSERT_EQ(Limites(GProf, prof1).MaxMatins, 8u);
    Afficher(2, {{GProf, prof1}});
    EXPECT_FALSE(panel->PanelPlagesLibresGaranties->isHidden());
    EXPECT_EQ(Texte(panel->ComboBoxMatin), Cle("FicMaxHrSans"));
    EXPECT_EQ(Texte(panel->ComboBoxMaxJournee), Cle("FicMaxHrSans"));
    // "Sans", then 0 to 4 mornings.
    ASSERT_EQ(panel->ComboBoxMatin->count(), 6);
    // Filling the lists also moves their current items. This proves that showing a selection is
    // not taken for a user's change.
    EXPECT_TRUE(reevaluations.empty());
    panel->ComboBoxMatin->setCurrentIndex(panel->ComboBoxMatin->findText("0"));
    // "0" is item 1 here, after "Sans" at item 0. The afternoons keep 8, which shows that the
    // morning list writes its own field alone.
    EXPECT_EQ(Limites(GProf, prof1).MaxMatins, 0u);
    EXPECT_EQ(Limites(GProf, prof1).MaxApresMidis, 8u);
    ASSERT_EQ(reevaluations.size(), 1u);
    EXPECT_EQ(reevaluations[0], (std::pair<uint8_t, std::vector<uint32_t>>{GProf, {prof1}}));
    // Back to "Sans": no maximum again.
    panel->ComboBoxMatin->setCurrentIndex(0);
    EXPECT_EQ(Limites(GProf, prof1).MaxMatins, 8u);
    Capturer(*panel, QStringLiteral("panel-contraintes-professeur"));
}

TEST_F(PanelContraintesGrilleTest, DifferingTeachersShowTheAsItIsEntryWhichWritesNothing)
{
    // The day maxima differ (4 and 6) while the worked mornings agree (3 and 3), which gives one
    // list in each state for the same selection.
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof1, 4));
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof2, 6));
    ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseur(prof1, 3));
    ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseur(prof2, 3));
    Afficher(2, {{GProf, prof1}, {GProf, prof2}});
    EXPECT_EQ(panel->ComboBoxMaxJournee->currentIndex(), 0);
    EXPECT_EQ(Texte(panel->ComboBoxMaxJournee), Cle("FicMaxHrTelQuel"));
    // Common values sit after the as-it-is entry: none of the morning maxima, three worked mornings.
    EXPECT_EQ(Texte(panel->ComboBoxMaxMatin), Cle("FicMaxHrSans"));
    EXPECT_EQ(Texte(panel->ComboBoxMatin), "3");
    EXPECT_EQ(Texte(panel->ComboBoxApresMidi), Cle("FicMaxHrSans"));
    // Free days have no "Sans" entry, so the common value 0 sits right after the as-it-is entry,
    // at item 1.
    EXPECT_EQ(panel->ComboBoxJourneesLibres->currentIndex(), 1);

    // Two hours in a morning (4 steps): item 1 + 4.
    panel->ComboBoxMaxMatin->setCurrentIndex(5);
    for (uint32_t p : {prof1, prof2})
        EXPECT_EQ(Limites(GProf, p).MaxMatin, 4u);
    // The day list still stands on its as-it-is entry, so writing the morning maximum must leave 4
    // and 6 as they were.
    EXPECT_EQ(Limites(GProf, prof1).MaxJour, 4u);
    EXPECT_EQ(Limites(GProf, prof2).MaxJour, 6u);
    // One change gives one request naming both teachers, not one request per teacher.
    ASSERT_EQ(reevaluations.size(), 1u);
    EXPECT_EQ(reevaluations[0].second, (std::vector<uint32_t>{prof1, prof2}));
    // Worked afternoons: "Sans" after the as-it-is entry writes 8, item 2 writes 0.
    panel->ComboBoxApresMidi->setCurrentIndex(2);
    for (uint32_t p : {prof1, prof2}) {
        EXPECT_EQ(Limites(GProf, p).MaxApresMidis, 0u);
        EXPECT_EQ(Limites(GProf, p).MaxMatins, 3u);
        EXPECT_EQ(Limites(GProf, p).JoursLibres, 0u);
    }
}

TEST_F(PanelContraintesGrilleTest, ADayMaximumCapsBothHalfDayLists)
{
    Afficher(2, {{GProf, prof1}});
    // None, then 1 to 4 steps in a morning or an afternoon, 1 to 8 in a day.
    EXPECT_EQ(panel->ComboBoxMaxMatin->count(), 5);
    EXPECT_EQ(panel->ComboBoxMaxApresMidi->count(), 5);
    EXPECT_EQ(panel->ComboBoxMaxJournee->count(), 9);
    // One teacher, so there is no as-it-is entry and item n means n steps. The morning is first
    // set to 4, then the day to 3: the half-day lists shrink to none plus 1 to 3, which makes 4
    // items, and the morning falls from 4 to 3.
    panel->ComboBoxMaxMatin->setCurrentIndex(4);
    panel->ComboBoxMaxJournee->setCurrentIndex(3);
    EXPECT_EQ(panel->ComboBoxMaxMatin->count(), 4);
    EXPECT_EQ(panel->ComboBoxMaxApresMidi->count(), 4);
    // The morning kept its item, capped at the new last one, and is written with the day.
    const TLimitesTravail l = Limites(GProf, prof1);
    EXPECT_EQ(l.MaxJour, 3u);
    EXPECT_EQ(l.MaxMatin, 3u);
    // The afternoon stood on its first item, which still exists after the shrinking. Here 0 means
    // no maximum, unlike the worked half-days where 8 does.
    EXPECT_EQ(l.MaxApresMidi, 0u);
}

TEST_F(PanelContraintesGrilleTest, AGreyBoxWritesNothingUntilClickedToADefiniteState)
{
    // Just one of the two teachers gets the option, so the box has no common state to show.
    ASSERT_TRUE(ModifierTravailEnDemiJourneeProfesseur(prof1, true));
    Afficher(2, {{GProf, prof1}, {GProf, prof2}});
    TQxSkinCheckBox* boite = panel->CheckBoxUneDemiJourneeParJour;
    EXPECT_EQ(boite->State(), TCheckBoxState::cbGrayed);
    // Another control of the group writes its own field, not the grey one.
    panel->ComboBoxJourneesLibres->setCurrentIndex(2);
    // Item 2 is one free day: as-it-is, 0, then 1.
    EXPECT_EQ(Limites(GProf, prof1).JoursLibres, 1u);
    EXPECT_EQ(Limites(GProf, prof2).JoursLibres, 1u);
    EXPECT_TRUE(Limites(GProf, prof1).UneDemiJournee);
    EXPECT_FALSE(Limites(GProf, prof2).UneDemiJournee);
    // Forgets the request made by the free-days change, so that the count below is that of the
    // click alone.
    reevaluations.clear();
    boite->Cliquer();
    ASSERT_EQ(boite->State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(Limites(GProf, prof1).UneDemiJournee);
    EXPECT_TRUE(Limites(GProf, prof2).UneDemiJournee);
    EXPECT_EQ(reevaluations.size(), 1u);
    // A refresh of agreeing teachers shows the box plain.
    panel->Remplir();
    EXPECT_EQ(boite->State(), TCheckBoxState::cbChecked);
}

TEST_F(PanelContraintesGrilleTest, TheClassTabHidesTheFreeSlotsAndWritesTheClassFields)
{
    Afficher(3, {{GClasse, classe1}});
    EXPECT_FALSE(panel->PanelMaximumHoraire->isHidden());
    EXPECT_FALSE(panel->PanelJoursEcourtesGarantis->isHidden());
    EXPECT_TRUE(panel->PanelPlagesLibresGaranties->isHidden());
    panel->ComboBoxMaxApresMidi->setCurrentIndex(2);
    panel->CombosJoursEcourtes[0]->setCurrentIndex(2);
    const TLimitesTravail l = Limites(GClasse, classe1);
    EXPECT_EQ(l.MaxApresMidi, 2u);
    EXPECT_EQ(l.JoursEcourtes[0], 2u);
    // Two controls were changed, hence two requests. The last one carries the class genre, not the
    // teacher one.
    ASSERT_EQ(reevaluations.size(), 2u);
    EXPECT_EQ(reevaluations[1], (std::pair<uint8_t, std::vector<uint32_t>>{GClasse, {classe1}}));
    Capturer(*panel, QStringLiteral("panel-contraintes-classe"));
    // Another tab hides the panel.
    Afficher(6, {});
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(PanelContraintesGrilleTest, TheAfternoonHourWritesOnlyTheFourthComponent)
{
    // The four components of JoursEcourtes are the number of mornings, their hour, the number of
    // afternoons and their hour. The first teacher starts at {2, 1, 0, 0}.
    ASSERT_TRUE(ModifierNombreMatinsEcourtesProfesseur(prof1, 2));
    ASSERT_TRUE(ModifierHeureMatinsEcourtesProfesseur(prof1, 1));
    ASSERT_TRUE(ModifierNombreApresMidisEcourtesProfesseur(prof1, 0));
    ASSERT_TRUE(ModifierHeureApresMidisEcourtesProfesseur(prof1, 0));
    ASSERT_TRUE(ModifierHeureApresMidisEcourtesProfesseur(prof2, 1));
    Afficher(2, {{GProf, prof1}});
    const auto& c = panel->CombosJoursEcourtes;
    EXPECT_EQ(c[0]->count(), 5);
    EXPECT_EQ(c[1]->count(), 8);
    EXPECT_EQ(c[1]->currentIndex(), 1);
    // The hour of a half-day is offered only for a count above 0.
    EXPECT_TRUE(c[1]->isEnabled());
    EXPECT_FALSE(c[3]->isEnabled());
    // The afternoon's hours run back from the end of the day.
    EXPECT_EQ(c[3]->itemText(0).toStdString(), TexteHoraire(GenreHoraireDebut, 8));
    EXPECT_EQ(c[3]->itemText(1).toStdString(), TexteHoraire(GenreHoraireDebut, 7));
    // A count of 1 has to come first, as the hour list is disabled while the count is 0.
    c[2]->setCurrentIndex(1);
    EXPECT_TRUE(c[3]->isEnabled());
    c[3]->setCurrentIndex(3);
    // The afternoon's count and hour became 1 and 3, and the morning's 2 and 1 were left alone.
    EXPECT_EQ(Limites(GProf, prof1).JoursEcourtes, (std::array<uint32_t, 4>{2, 1, 1, 3}));
    // Several teachers: the as-it-is entry of a differing component writes nothing.
    Afficher(2, {{GProf, prof1}, {GProf, prof2}});
    EXPECT_EQ(c[3]->currentIndex(), 0);
    EXPECT_EQ(Texte(c[3]), Cle("FicJoursGarantisTelQuel"));
    c[0]->setCurrentIndex(1);
    // With two teachers item 1 is the count 0. It replaces the 2 of the first teacher, while the
    // differing hours stay 3 and 1.
    EXPECT_EQ(Limites(GProf, prof1).JoursEcourtes, (std::array<uint32_t, 4>{0, 1, 1, 3}));
    EXPECT_EQ(Limites(GProf, prof2).JoursEcourtes[3], 1u);
    EXPECT_EQ(Limites(GProf, prof2).JoursEcourtes[0], 0u);
}

TEST_F(PanelContraintesGrilleTest, ConsultationModeDisablesThePanelAndNoSelectionItsControls)
{
    // The mode is set before each display, since it is at the refresh that the tests expect the
    // panel to follow it.
    ModeProgramme = ModesProgramme::Consultation;
    Afficher(2, {{GProf, prof1}});
    EXPECT_FALSE(panel->isEnabled());
    ModeProgramme = ModesProgramme::Normal;
    Afficher(2, {});
    // With nothing selected the panel itself stays enabled and its controls are disabled one by
    // one, whereas consultation disables the panel as a whole.
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_FALSE(panel->ComboBoxMaxJournee->isEnabled());
    EXPECT_FALSE(panel->ComboBoxMatin->isEnabled());
    EXPECT_FALSE(panel->CombosJoursEcourtes[0]->isEnabled());
}

} // namespace test_panel_contraintes
} // namespace vok::test
