/*
 * Checks how availabilities move from one base to another when the two have different week grids
 * or alternation calendars. The fixture describes a source and a target grid, and the tests
 * convert inclusive ranges of place numbers between them, or translate week sets with the target
 * as the current base. Each case starts from settings written just before the call, as the
 * conversions read both bases' settings.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "model/calendar/Fusion.h"
#include "model/records/VuesDisponibilites.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <array>
#include <string>

namespace test_fusion_disponibilites {

// Lets a case list scattered weeks, which a from-to range cannot express.
TypeDomaineHebdomadaire Semaines(std::initializer_list<int32_t> semaines)
{
    TypeDomaineHebdomadaire d{};
    for (int32_t s : semaines)
        d.Inclure(s);
    return d;
}

// Two grids: the source's week starts on Monday, the target's on Sunday; both open Monday to Friday,
// 16 places a day (30-minute steps from 8:00) unless a case says otherwise.
class FusionDisponibilitesTest : public ::testing::Test {
protected:
    static constexpr int32_t Source = 26, Cible = 27;
    vok::test::GardeEmplacementBase source{Source}, cible{Cible};

    void SetUp() override
    {
        Decrire(Source, 2, {1, 1, 1, 1, 1, 0, 0}, 30);
        Decrire(Cible, 1, {0, 1, 1, 1, 1, 1, 0}, 30);
    }
    // Derives the counts that must agree with one another: 30-minute steps give 2 places an hour,
    // 16 a day and, with five open days, 80 a week. The open-day flags start at the base's own
    // first day, so Monday is flag 0 in the source and flag 1 in the target.
    static void Decrire(int32_t b, int32_t premierJour, std::array<bool, 7> ouverts, int minutes)
    {
        InitialiserInfosBase(b);
        TypeInfosBase& i = InfosBase(b);
        i.PremierJour = premierJour;
        i.JoursOuvres = ouverts;
        // A step is held as a fraction of a day: 30 minutes is 30 / 1440, or 1/48.
        i.DureePlace = minutes / 1440.0;
        i.NombrePlacesParHeure = 60 / minutes;
        i.NombrePlacesParJour = 8 * i.NombrePlacesParHeure;
        int32_t jours = 0;
        // Only open days take up place numbers, so a closed Sunday at the head of the week leaves
        // Monday at places 0 to 15.
        for (bool o : ouverts)
            jours += o ? 1 : 0;
        i.NombreJours = jours;
        i.NombrePlacesParSemaine = jours * i.NombrePlacesParJour;
    }
};

struct Cas {
    const char* nom;
    std::array<bool, 7> ouvertsSource;
    std::array<bool, 7> ouvertsCible;
    // Given in hours, not in places: 1 moves a range by two 30-minute places.
    int32_t decalage;
    uint32_t debut, fin;
    bool converti;
    uint32_t nouveauDebut, nouvelleFin;
};

TEST_F(FusionDisponibilitesTest, RangesKeepTheirWeekdayHourAndOpenDays)
{
    const std::array<bool, 7> lunVen{1, 1, 1, 1, 1, 0, 0}, lunSam{1, 1, 1, 1, 1, 1, 0};
    const std::array<bool, 7> dimLunVen{0, 1, 1, 1, 1, 1, 0}, dimMarVen{0, 0, 1, 1, 1, 1, 0};
    // In the Friday to Saturday case the source range is 66 to 85; the target has no Saturday, so
    // the end is cut to 79, Friday's last place. In the closed Monday case 4 to 19 loses its
    // Monday part, and Tuesday, now the first open day, gives 0 to 3. With a shift, 4 to 5 becomes
    // 6 to 7, but a range starting at place 0 keeps that start and only its end moves.
    const Cas cas[] = {
        {"mardi reste mardi", lunVen, dimLunVen, 0, 16 + 4, 16 + 6, true, 16 + 4, 16 + 6},
        {"lundi entier", lunVen, dimLunVen, 0, 0, 15, true, 0, 15},
        {"vendredi au samedi ferme: fin du vendredi", lunSam, dimLunVen, 0, 64 + 2, 80 + 5, true, 64 + 2, 64 + 15},
        {"samedi seul, ferme", lunSam, dimLunVen, 0, 80 + 2, 80 + 5, false, 0, 0},
        {"lundi ferme: le mardi depuis sa premiere place", lunVen, dimMarVen, 0, 4, 16 + 3, true, 0, 3},
        {"decalage d'une heure: 10 h devient 11 h", lunVen, dimLunVen, 1, 4, 5, true, 6, 7},
        {"decalage d'une heure: la premiere place reste", lunVen, dimLunVen, 1, 0, 1, true, 0, 3},
        {"plage inversee", lunVen, dimLunVen, 0, 5, 4, false, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Decrire(Source, 2, c.ouvertsSource, 30);
        Decrire(Cible, 1, c.ouvertsCible, 30);
        TOptionsFusion options;
        options.Decalage = c.decalage;
        uint32_t debut = c.debut, fin = c.fin;
        // Set to true beforehand, so the call must clear it even when it refuses the range.
        bool boucle = true;
        EXPECT_EQ(ConvertirPlagePlaces(Source, Cible, GenreFusion, &options, debut, fin, boucle), c.converti);
        EXPECT_FALSE(boucle);
        // After a refusal the bounds are not looked at.
        if (c.converti) {
            EXPECT_EQ(debut, c.nouveauDebut);
            EXPECT_EQ(fin, c.nouvelleFin);
        }
    }
}

TEST_F(FusionDisponibilitesTest, StepsOfAnotherLengthAreConverted)
{
    // 15-minute steps in the target: 32 places a day.
    Decrire(Cible, 1, {0, 1, 1, 1, 1, 1, 0}, 15);
    // Tuesday's places 4 and 5 run from 10:00 to 11:00. Each covers two 15-minute places, so the
    // start becomes 8 and the end 11, the second half of the old place 5, after the 32 places of
    // Monday.
    uint32_t debut = 16 + 4, fin = 16 + 5;
    bool boucle = false;
    ASSERT_TRUE(ConvertirPlagePlaces(Source, Cible, GenreFusion, nullptr, debut, fin, boucle));
    EXPECT_EQ(debut, 32u + 8);
    EXPECT_EQ(fin, 32u + 11);
}

TEST_F(FusionDisponibilitesTest, WeekSetsOfTheAlternationsTakeTheTargets)
{
    InfosBase(Source).SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 40);
    InfosBase(Source).SemainesQ1 = Semaines({1, 3, 5});
    InfosBase(Source).SemainesQ2 = Semaines({2, 4, 6});
    InfosBase(Cible).SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 42);
    InfosBase(Cible).SemainesQ1 = Semaines({2, 4, 6});
    InfosBase(Cible).SemainesQ2 = Semaines({3, 5, 7});
    // The week translation receives only the source's number; the target is whichever base is
    // current.
    BaseCouranteGuard courante(Cible);
    TOptionsFusion options;
    options.Semaines = TypeDomaineHebdomadaire::DeA(1, 5);
    options.FixerCasCalendrier(EtatFusion::CalendriersDifferents);
    // The set equals the source's whole Q1, so it becomes the target's Q1, {2, 4, 6}, then is cut
    // to the weeks 1 to 5 of the options.
    EXPECT_EQ(SemainesDisponibiliteFusionnee(Semaines({1, 3, 5}), Source, &options), Semaines({2, 4}));
    // This set is neither alternation nor the full year, so its weeks pass unchanged.
    EXPECT_EQ(SemainesDisponibiliteFusionnee(Semaines({1, 2}), Source, &options), Semaines({1, 2}));
    // The source's full year becomes the target's, 1 to 42, before the cut to 1 to 5.
    EXPECT_EQ(SemainesDisponibiliteFusionnee(TypeDomaineHebdomadaire::DeA(1, 40), Source, &options),
              TypeDomaineHebdomadaire::DeA(1, 5));
    // Same calendars: the weeks stay as they are.
    options.FixerCasCalendrier(EtatFusion::MemesCalendriers);
    EXPECT_EQ(SemainesDisponibiliteFusionnee(Semaines({1, 3, 5}), Source, &options), Semaines({1, 3, 5}));
}

} // namespace test_fusion_disponibilites
