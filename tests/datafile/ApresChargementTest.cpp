/*
 * Swaps the real after-loading steps for recorders, runs the whole sequence and compares the steps
 * called, in order, with what a given base version and set of hooks should yield. The fixture
 * installs the recorders and a hook set that tests change in place. Other tests call the step
 * guard or a single correction function directly, then read the outcome from the column table, the
 * base settings or the recorded message boxes. Version, hooks and tables are shared program state,
 * so a test sets them before the call it checks.
 */
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "lists/WinColon.h"

#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using EA = EtapeApresChargement;

// The guard on slot 0 stands while the version is written, so the version belongs to the base that
// the sequence treats as loaded.
void FixerVersion(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TypeVersion v;
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    v.Construction = d;
    BaseCouranteGuard garde(0);
    FixerVersionBaseCourante(v);
}

// Every step, the kernel's own included, records itself; the base of slot 0 is the one loaded.
class ApresChargement : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase principale{0};
    vok::test::MessagesEnregistres boite;

    void SetUp() override
    {
        TEtapesApresChargement etapes;
        // The table is indexed by the numeric value of the step, so going up to Nombre replaces
        // them all and no real step can run in these tests. Each lambda takes its own copy of i; a
        // reference would outlive the loop variable.
        for (int i = 0; i < int(EA::Nombre); ++i)
            etapes[size_t(i)] = [this, i] {
                Executees.push_back(EA(i));
                // GroupesDeSalles is the one step that can answer true here, and then only when a
                // test has set Reponse11. Its answer drives the display path tested further down.
                return Reponse11 && EA(i) == EA::GroupesDeSalles;
            };
        etapesInstallees.emplace(EtapesApresChargement(), std::move(etapes));
        // The tests set members of their own: the start-up's come back when the test ends.
        crochetsInstalles.emplace(CrochetsDApresChargement(), CrochetsDApresChargement());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of installation. The recorders hold a pointer to this
        // fixture and write to Executees, so they must leave the shared table while the fixture
        // still exists.
        crochetsInstalles.reset();
        etapesInstallees.reset();
    }
    std::optional<TInstallationCrochet<TEtapesApresChargement>> etapesInstallees;
    std::optional<TInstallationCrochet<CrochetsApresChargement>> crochetsInstalles;
    // The list is emptied first and returned by value, so a test can run the sequence several
    // times and each result stands for that run alone.
    std::vector<EA> Executer()
    {
        Executees.clear();
        TraitementsApresChargement();
        return Executees;
    }
    std::vector<EA> Executees;
    bool Reponse11 = false;
};

// The three runs share one fixture, and the hooks set for the second are still in place for the
// third. Between the first two lists, AnnulationsCours gives way to AppliquerAbsences at the same
// rank, the steps from RencontresVerrouillees to ImagesHTML drop out, and ArchivageALOuverture
// appears just before ArmerTimers.
TEST_F(ApresChargement, StepsRunInOrderUnderTheirGuards)
{
    // A 10.x base: no archive at opening, yet both timers armed; no precision names before 13.
    FixerVersion(10, 0, 5, 0);
    EXPECT_EQ(Executer(),
              (std::vector<EA>{EA::StatistiquesRessources, EA::EffectifsCalcules, EA::NiveauxAvecMEF,
                              EA::ColonneInterclasse, EA::SemainesFeriees, EA::PeriodeCourante, EA::SemainesAnnee,
                              EA::CorrespondanceSemaines, EA::AnnulationsCours, EA::DureesCours, EA::GroupesDeSalles,
                              EA::ViolationsEtAssouplissements, EA::RencontresVerrouillees, EA::PartitionsParDefaut,
                              EA::CoursComplexes, EA::AnciennesAbsences, EA::StatutsCours, EA::ColonnesImpressionCours,
                              EA::ImagesHTML, EA::VueEleves, EA::ArmerTimers}));

    // A recent base in school-life mode with Backspace held.
    CrochetsDApresChargement().ModeVieScolaire = [] { return true; };
    CrochetsDApresChargement().ToucheRetourArriere = [] { return true; };
    FixerVersion(13, 0, 5, 7);
    EXPECT_EQ(Executer(),
              (std::vector<EA>{EA::StatistiquesRessources, EA::EffectifsCalcules, EA::NiveauxAvecMEF,
                              EA::ColonneInterclasse, EA::SemainesFeriees, EA::PeriodeCourante, EA::SemainesAnnee,
                              EA::CorrespondanceSemaines, EA::AppliquerAbsences, EA::DureesCours, EA::GroupesDeSalles,
                              EA::ViolationsEtAssouplissements, EA::VueEleves, EA::ArchivageALOuverture,
                              EA::ArmerTimers}));

    // Another slot runs nothing.
    NumeroBaseCourante = 3;
    // Recorders and hooks are those of the run before, so the empty list comes from the change of
    // current slot.
    EXPECT_TRUE(Executer().empty());
}

TEST_F(ApresChargement, VersionBoundaries)
{
    struct Cas {
        TypeVersion V;
        EA Etape;
        bool Attendu;
    };
    auto v = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        TypeVersion r;
        r.Majeure = a, r.Mineure = b, r.Revision = c, r.Construction = d;
        return r;
    };
    const Cas cas[] = {
        {v(10, 0, 4, 1), EA::LegendeRencontres, true},      {v(10, 0, 4, 2), EA::LegendeRencontres, false},
        {v(12, 0, 8, 1), EA::RencontresVerrouillees, true}, {v(12, 0, 8, 2), EA::RencontresVerrouillees, false},
        {v(12, 9, 0, 0), EA::NomsGroupesPrecisions, false}, {v(13, 0, 1, 0), EA::NomsGroupesPrecisions, true},
        {v(13, 0, 3, 0), EA::NomsGroupesPrecisions, false}, {v(13, 0, 2, 9), EA::ColonnesImpressionCours, true},
        {v(13, 0, 3, 0), EA::StatutsCours, false},          {v(13, 0, 5, 1), EA::ImagesHTML, true},
        {v(12, 9, 9, 9), EA::PartitionsParDefaut, true},    {v(13, 0, 0, 0), EA::AnciennesAbsences, false},
        {v(10, 9, 9, 9), EA::ArchivageALOuverture, false},  {v(11, 0, 0, 0), EA::ArchivageALOuverture, true},
    };
    for (const Cas& c : cas) {
        FixerVersionBaseCourante(c.V);
        EXPECT_EQ(GardeEtapeApresChargement(c.Etape), c.Attendu)
            << int(c.Etape) << " " << TexteVersion(c.V, false, 4, "");
    }
}

TEST_F(ApresChargement, RoomsFoundInRoomGroupsOpenTheBaseOnTheRoomList)
{
    FixerVersion(13, 0, 5, 7);
    std::string affichage = "inchangé";
    // The 60 extra characters make the path longer than what is kept. "VOK/SALLE/LISTE" has 15
    // characters and 35 of the padding survive, so the display is cut at 50.
    CrochetsDApresChargement().CheminAffichage = [](std::string_view g, std::string_view o, std::string_view a) {
        return std::string(g) + "/" + std::string(o) + "/" + std::string(a) + std::string(60, 'x');
    };
    CrochetsDApresChargement().FixerAffichageDOuverture = [&](const std::string& c) { affichage = c; };
    Executer();
    // With GroupesDeSalles answering false, the opening display must not be touched at all; the
    // initial text would reveal any call of the hook.
    EXPECT_EQ(affichage, "inchangé");
    Reponse11 = true;
    Executer();
    EXPECT_EQ(affichage, "VOK/SALLE/LISTE" + std::string(35, 'x'));
}

// Column definitions of the two course list genres, by name.
// The course lists of context 3 in the program's column table: every column hidden at its index, then the
// ones given shown at their positions.
void ListesDeCours(std::initializer_list<std::pair<const char*, uint32_t>> affichees)
{
    CreerTableColonnes(true);
    // Both genres are hidden first, because the shown columns are then set in genre 0 alone and
    // genre 1 must remain a list with nothing shown.
    for (uint8_t genre : {0, 1})
        for (size_t i = 0; i < NomsColonnesCours().size(); ++i) {
            // The search brings the definition into the record that TableColonnes() points to; the
            // options are changed there and XiModifier stores them. A change without a successful
            // search would go to whichever record was there before.
            ASSERT_TRUE(ChercherDefinitionColonne(3, genre, NomsColonnesCours()[i]));
            TableColonnes()->Options = OptionsColonne::Toutes & ~OptionsColonne::Affichee;
            ASSERT_TRUE(XiModifier(TableColonnes()));
        }
    for (const auto& [nom, position] : affichees) {
        ASSERT_TRUE(ChercherDefinitionColonne(3, 0, nom));
        TableColonnes()->Options = OptionsColonne::Toutes;
        TableColonnes()->Position = position;
        ASSERT_TRUE(XiModifier(TableColonnes()));
    }
}

uint32_t PositionColonne(uint8_t genre, const char* nom)
{
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // When the column is missing the test fails, but the position returned is that of the record
    // left in the buffer.
    EXPECT_TRUE(ChercherDefinitionColonne(3, genre, nom));
    return TableColonnes()->Position;
}

// Two print columns go in just after the anchor, and what stood there moves by two. In the first
// case the anchor is at 5, so they take 6 and 7 and ColCoursStatusExportSTSWEB goes from 6 to 8,
// while ColCoursDuree and ColCoursPond stay. In the second the anchor is that export column
// itself, which keeps 6, and the first print column takes 7.
TEST_F(ApresChargement, PrintColumnsFollowTheLastShownColumn)
{
    // Genre 0: the last shown column up to index 22 is at position 5; a later one (index 24) is shown but
    // beyond the last index considered. Genre 1: nothing shown.
    ListesDeCours({{"ColCoursDuree", 1}, {"ColCoursPond", 5}, {"ColCoursStatusExportSTSWEB", 6}});
    InsererColonnesImpressionCours();
    EXPECT_EQ(PositionColonne(0, "ColCoursStatusExportSTSWEB"), 8u);
    EXPECT_EQ(PositionColonne(0, "ColLibelleCours"), 29u);
    EXPECT_EQ(PositionColonne(0, "ColCoursMod"), 23u);
    EXPECT_EQ(PositionColonne(0, "ColCoursPond"), 5u);
    EXPECT_EQ(PositionColonne(0, "ColCoursDuree"), 1u);
    EXPECT_EQ(PositionColonne(0, "ColCoursImpressionMonoBloc"), 6u);
    EXPECT_EQ(PositionColonne(0, "ColCoursImpressionSeancesprofs"), 7u);
    EXPECT_EQ(PositionColonne(1, "ColCoursDuree"), 1u);
    // With no shown column to follow, the insertion starts at position 0.
    EXPECT_EQ(PositionColonne(1, "ColCoursImpressionMonoBloc"), 0u);

    // With the STS-Web exchange offered to a first establishment of option 2, index 24 is the anchor.
    ListesDeCours({{"ColCoursPond", 5}, {"ColCoursStatusExportSTSWEB", 6}});
    CrochetsDApresChargement().EchangeSTSWebPropose = [] { return true; };
    CrochetsDApresChargement().OptionPremierEtablissement = [] { return 2; };
    InsererColonnesImpressionCours();
    EXPECT_EQ(PositionColonne(0, "ColLibelleCours"), 29u);
    EXPECT_EQ(PositionColonne(0, "ColCoursStatusExportSTSWEB"), 6u);
    EXPECT_EQ(PositionColonne(0, "ColCoursImpressionMonoBloc"), 7u);
    CreerTableColonnes(true);
}

// Course 4 is visited twice and course 7 has no repeated name. Correction follows the visits,
// giving 9, 4, 4, whereas the list for extraction is sorted and without repeats, giving 4, 9. One
// question covers the whole pass, however many courses were corrected.
TEST_F(ApresChargement, RepeatedGroupNamesOfPrecisionsAreCorrectedThenExtractedOnYes)
{
    std::vector<uint32_t> corriges, extraits;
    int modifiee = 0;
    auto& p = CrochetsDApresChargement().Precisions;
    p.PourChaqueCoursOrdinaire = [](const std::function<void(uint32_t)>& traiter) {
        for (uint32_t c : {9u, 4u, 7u, 4u})
            traiter(c);
    };
    // Captured by reference, so clearing it later makes the same installed hook report no repeated
    // name.
    bool doublons = true;
    p.NomsGroupesEnDouble = [&](uint32_t c) { return doublons && c != 7; };
    p.Corriger = [&](uint32_t c) { corriges.push_back(c); };
    p.Extraire = [&](const std::vector<uint32_t>& l) { extraits = l; };
    CrochetsDApresChargement().MarquerBaseModifiee = [&] { ++modifiee; };
    // The answers serve the boxes in turn: Yes for the first pass, No for the second. The third
    // pass must open none.
    boite.Repondre({ResultatMessage::Oui, ResultatMessage::Non});

    CorrigerNomsGroupesPrecisions();
    EXPECT_EQ(corriges, (std::vector<uint32_t>{9, 4, 4}));
    EXPECT_EQ(extraits, (std::vector<uint32_t>{4, 9}));
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(modifiee, 1);

    extraits.clear();
    // Answering No refuses the extraction but not the correction: the names are still corrected,
    // so the base is marked modified a second time.
    CorrigerNomsGroupesPrecisions();
    EXPECT_TRUE(extraits.empty());
    EXPECT_EQ(modifiee, 2);

    doublons = false;
    // Without a repeated name there is neither a question nor a modification, so both counts stay
    // at 2.
    CorrigerNomsGroupesPrecisions();
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(modifiee, 2);
    for (const vok::test::MessageRecu& m : boite.Recus)
        EXPECT_EQ(m.Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
}

// Grouping 3 depends on levels being offered, and a null hook counts as not offered: grouping 3
// with filter 12 then becomes grouping 1 with filter 0. The filter is cleared along with the
// grouping. Grouping 2 with filter 5 passes through unchanged although levels are still not
// offered.
TEST_F(ApresChargement, StudentListByLevelsFallsBackToClassesWhenLevelsAreNotOffered)
{
    TypeInfosBase& r = InfosBase(0);
    r.RegroupementEleves = 3;
    r.FiltreListeEleves = 12;
    CrochetsDApresChargement().NiveauxProposes = [] { return true; };
    CorrigerVueEleves();
    EXPECT_EQ(r.RegroupementEleves, 3);
    EXPECT_EQ(r.FiltreListeEleves, 12);
    CrochetsDApresChargement().NiveauxProposes = nullptr;
    CorrigerVueEleves();
    EXPECT_EQ(r.RegroupementEleves, 1);
    EXPECT_EQ(r.FiltreListeEleves, 0);
    r.RegroupementEleves = 2;
    r.FiltreListeEleves = 5;
    CorrigerVueEleves();
    EXPECT_EQ(r.RegroupementEleves, 2);
    EXPECT_EQ(r.FiltreListeEleves, 5);
}

} // namespace
