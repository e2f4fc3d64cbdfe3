/*
 * Checks the rules that decide what a timetable print covers and how its window describes it. Most
 * of them work on plain counts for three scopes (selection, extraction and all), with three
 * numbers a scope whose meaning depends on the genre. The same counts decide whether a print is
 * refused, which scope is offered first and what the detail labels say. Titles and the number of
 * copies need no counts, and the text for the printing weeks needs a test base with periods in it.
 */
#include "printing/timetables/ReglesImpressionEmploi.h"

#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "support/BaseDeTest.h"
#include "support/CalendrierDeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace regles_impression_emploi_test {

// The order of the three arguments matters: Portees is read by scope, selection first, then
// extraction, then all.
ComptesImpression Comptes(ComptesImpression::Triplet selection, ComptesImpression::Triplet extraction,
                          ComptesImpression::Triplet tout)
{
    ComptesImpression c;
    c.Portees = {selection, extraction, tout};
    return c;
}

TEST(ReglesImpressionEmploi, EachGenreCountsTheResourcesOfAScopeItsWay)
{
    // The numbers are chosen so that each way of counting gives its own total: for the selection 3
    // alone, 3 + 2 = 5 with parts, 3 + 2 + 1 = 6 for rooms. The current display counts as 1
    // whatever the scope, and an unknown genre as 0.
    const ComptesImpression c = Comptes({3, 2, 1}, {0, 0, 0}, {10, 4, 2});
    const struct {
        uint8_t Genre;
        bool Parties;
        int32_t Selection, Tout;
    } cas[] = {
        {ImpEmploiProfesseurs, true, 3, 10},
        {ImpEmploiEleves, true, 3, 10},
        // Classes and groups with their parts or components when the list shows them, else alone.
        {ImpEmploiClasses, true, 5, 14},
        {ImpEmploiClasses, false, 3, 10},
        {ImpEmploiGroupes, true, 5, 14},
        {ImpEmploiGroupes, false, 3, 10},
        // Rooms: isolated rooms, rooms of groups and room groups together.
        {ImpEmploiSalles, false, 6, 16},
        {ImpEmploiAffichageCourant, false, 1, 1},
        {1, true, 0, 0},
    };
    for (const auto& k : cas) {
        EXPECT_EQ(NombreRessourcesImpressionEmploi(k.Genre, c, PorteeSelection, k.Parties), k.Selection) << int(k.Genre);
        EXPECT_EQ(NombreRessourcesImpressionEmploi(k.Genre, c, PorteeTout, k.Parties), k.Tout) << int(k.Genre);
        EXPECT_EQ(NombreRessourcesImpressionEmploi(k.Genre, c, PorteeExtraction, k.Parties),
                  k.Genre == ImpEmploiAffichageCourant ? 1 : 0);
    }
}

TEST(ReglesImpressionEmploi, OnlyAnEmptyScopeAllRefusesThePrint)
{
    // Only the scope of all resources matters: one teacher there is enough, even with an empty
    // selection and extraction. The current display is not refused with zero counts, since it
    // counts as one resource.
    const struct {
        uint8_t Genre;
        ComptesImpression Comptes;
        bool Refus;
    } cas[] = {
        {ImpEmploiProfesseurs, Comptes({0, 0, 0}, {0, 0, 0}, {0, 0, 0}), true},
        {ImpEmploiProfesseurs, Comptes({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), false},
        // Only parts, no class: nothing.
        {ImpEmploiClasses, Comptes({0, 0, 0}, {0, 0, 0}, {0, 3, 0}), true},
        // Only room groups: the room print still opens.
        {ImpEmploiSalles, Comptes({0, 0, 0}, {0, 0, 0}, {0, 0, 2}), false},
        {ImpEmploiSalles, Comptes({0, 0, 0}, {0, 0, 0}, {0, 0, 0}), true},
        {ImpEmploiAffichageCourant, Comptes({0, 0, 0}, {0, 0, 0}, {0, 0, 0}), false},
    };
    for (const auto& k : cas)
        EXPECT_EQ(AucuneRessourceImpressionEmploi(k.Genre, k.Comptes), k.Refus) << int(k.Genre);
}

TEST(ReglesImpressionEmploi, AnEmptySavedScopeFallsBackToTheExtractionThenToAll)
{
    // The fallback goes one way. An empty extraction leads to all, even though the selection holds
    // 2 resources, and a saved value outside the known scopes also gives all.
    const struct {
        const char* Nom;
        uint8_t Sauvee;
        ComptesImpression Comptes;
        uint8_t Attendue;
    } cas[] = {
        {"selection kept", PorteeSelection, Comptes({2, 0, 0}, {5, 0, 0}, {9, 0, 0}), PorteeSelection},
        {"empty selection", PorteeSelection, Comptes({0, 0, 0}, {5, 0, 0}, {9, 0, 0}), PorteeExtraction},
        {"both empty", PorteeSelection, Comptes({0, 0, 0}, {0, 0, 0}, {9, 0, 0}), PorteeTout},
        {"extraction kept", PorteeExtraction, Comptes({2, 0, 0}, {5, 0, 0}, {9, 0, 0}), PorteeExtraction},
        {"empty extraction", PorteeExtraction, Comptes({2, 0, 0}, {0, 0, 0}, {9, 0, 0}), PorteeTout},
        {"all", PorteeTout, Comptes({2, 0, 0}, {5, 0, 0}, {9, 0, 0}), PorteeTout},
        {"out of range", 7, Comptes({2, 0, 0}, {5, 0, 0}, {9, 0, 0}), PorteeTout},
    };
    for (const auto& k : cas)
        EXPECT_EQ(PorteeInitialeImpressionEmploi(k.Sauvee, ImpEmploiProfesseurs, k.Comptes, false), k.Attendue)
            << k.Nom;
    // A class selection of parts alone counts only when the parts are shown.
    const ComptesImpression parties = Comptes({0, 2, 0}, {0, 0, 0}, {4, 2, 0});
    // With parts the selection counts 0 + 2 = 2 and is kept. Without them it counts 0, the
    // extraction is empty too, and the choice ends at all.
    EXPECT_EQ(PorteeInitialeImpressionEmploi(PorteeSelection, ImpEmploiClasses, parties, true), PorteeSelection);
    EXPECT_EQ(PorteeInitialeImpressionEmploi(PorteeSelection, ImpEmploiClasses, parties, false), PorteeTout);
}

TEST(ReglesImpressionEmploi, TheDetailLabelsNameEachCountAndStayEmptyForNone)
{
    // For classes and groups the first two numbers fill the first two labels, but only when parts
    // are shown. Rooms use another order: the first number is isolated rooms, the second rooms of
    // groups and the third the groups, so {0, 3, 1} gives 1 groupe and 3 salles de groupe. A zero
    // leaves its label empty.
    const struct {
        uint8_t Genre;
        bool Parties;
        ComptesImpression::Triplet Compte;
        TDetailNombresImpression Attendu;
    } cas[] = {
        {ImpEmploiClasses, true, {3, 1, 0}, {"3 classes", "1 partie", ""}},
        {ImpEmploiClasses, true, {1, 0, 0}, {"1 classe", "", ""}},
        {ImpEmploiClasses, false, {3, 1, 0}, {"", "", ""}},
        {ImpEmploiGroupes, true, {2, 5, 0}, {"2 groupes", "5 composantes", ""}},
        {ImpEmploiSalles, false, {0, 3, 1}, {"1 groupe", "3 salles de groupe", ""}},
        {ImpEmploiSalles, false, {1, 1, 0}, {"", "1 salle de groupe", "1 salle isolée"}},
        {ImpEmploiProfesseurs, true, {4, 0, 0}, {"", "", ""}},
    };
    for (const auto& k : cas) {
        const TDetailNombresImpression d =
            DetailNombresImpressionEmploi(k.Genre, Comptes(k.Compte, {}, {}), PorteeSelection, k.Parties);
        EXPECT_EQ(d.Ressources, k.Attendu.Ressources) << int(k.Genre);
        EXPECT_EQ(d.SousRessources, k.Attendu.SousRessources) << int(k.Genre);
        EXPECT_EQ(d.SallesIsolees, k.Attendu.SallesIsolees) << int(k.Genre);
    }
}

TEST(ReglesImpressionEmploi, TitlesFollowTheGenreAndTheMode)
{
    // The current display names no genre and gets no weekly ending, even with ParSemaine set.
    const struct {
        uint8_t Genre;
        bool Html, ParSemaine;
        const char* Titre;
    } cas[] = {
        {ImpEmploiProfesseurs, false, false, "Impression des emplois du temps des professeurs"},
        {ImpEmploiClasses, true, false, "Génération HTML des emplois du temps des classes"},
        {ImpEmploiEleves, false, true, "Impression des emplois du temps des élèves à la semaine"},
        {ImpEmploiGroupes, true, false, "Génération HTML des emplois du temps des groupes"},
        {ImpEmploiSalles, false, false, "Impression des emplois du temps des salles"},
        {ImpEmploiAffichageCourant, false, true, "Impression des emplois du temps"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(TitreImpressionEmploi(k.Genre, k.Html, k.ParSemaine), k.Titre);
}

TEST(ReglesImpressionEmploi, CopiesAreAnIntegerFrom1To999)
{
    // A bad entry becomes 1 and is not cut to the nearest limit: 1000 gives 1, not 999. The whole
    // text has to be a number, so 2a is not read as 2.
    const struct {
        const char* Texte;
        int32_t Copies;
    } cas[] = {{"3", 3}, {" 12 ", 12}, {"999", 999}, {"0", 1}, {"", 1}, {"  ", 1}, {"abc", 1},
               {"2a", 1}, {"-5", 1}, {"1000", 1}, {"000", 1}};
    for (const auto& k : cas)
        EXPECT_EQ(NombreCopiesSaisi(k.Texte), k.Copies) << k.Texte;
}

// Three trimesters of a 52-week school year from Monday 2 September 2024, the whole year's period besides.
class TextePeriodes : public ::testing::Test {
protected:
    TextePeriodes()
    {
        vok::test::PreparerAnneeScolaire2024();
        const uint32_t c = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
        vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::DeA(1, 13), c);
        vok::test::AjouterPeriodeDeTest("T2", TypeDomaineHebdomadaire::DeA(14, 26), c);
        vok::test::AjouterPeriodeDeTest("T3", TypeDomaineHebdomadaire::DeA(27, 52), c);
    }
    // As a member it is built before the constructor body fills the base, and it lives until the
    // fixture is destroyed.
    vok::test::GardeEmplacementBase emplacement{0};
};

TEST_F(TextePeriodes, ThePrintingWeeksAreNamedByThePeriodsTheyMake)
{
    // The three trimesters and the period of the whole year. The fractions below depend on them,
    // so the test stops here if the number differs.
    ASSERT_EQ(NombrePeriodes(), 4);
    // The fraction counts whole periods, not weeks: 1 to 26 is half of the 52 weeks but makes T1
    // and T2, hence 2/3. Week 27 adds only a piece of T3, so 1 to 27 is (Perso.), like 3 to 5
    // inside T1.
    const struct {
        TypeDomaineHebdomadaire Semaines;
        std::string Texte;
    } cas[] = {
        {{}, "(Vide)"},
        {SemainesAnneeScolaire(), "(Année)"},
        {TypeDomaineHebdomadaire::DeA(14, 26), "(T2)"},
        {TypeDomaineHebdomadaire::DeA(1, 26), "(2/3)"},
        {TypeDomaineHebdomadaire::DeA(1, 27), "(Perso.)"},
        {TypeDomaineHebdomadaire::DeA(3, 5), "(Perso.)"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(TexteDomaineImpression(k.Semaines), k.Texte) << k.Texte;
}

} // namespace regles_impression_emploi_test
