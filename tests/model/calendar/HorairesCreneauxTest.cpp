/*
 * Exercises the start and end hours of the grid's slots: parsing and formatting texts,
 * regenerating a series from one hour, shifting it after an explicit change, and reading two
 * stored layouts of the hours block. An hour is a fraction of a day with a text beside it, and has
 * separate flags for the grid and for print. The tables belong to the current base and depend on
 * its dimensions, so the fixture sets these before allocating.
 */
#include "model/calendar/HorairesCreneaux.h"

#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "framework/base/DateUtils.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

namespace {

constexpr double Minute = 1.0 / 1440;

// Serves for clock times and durations alike: 8 h 30 is 510 minutes, 510 / 1440 = 0.354 of a day.
double H(int heures, int minutes)
{
    return (heures * 60 + minutes) * Minute;
}

// A grid of ten places a day; slots 0 to 10.
class HorairesCreneauxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiserToutesInfosBases();
        TypeInfosBase& infos = InfosBase();
        infos.NombrePlacesParHeure = 2;
        infos.NombreHeuresParJour = 5;
        infos.NombreJours = 5;
        // An hour of 1 h 50 in two places makes each place 55 minutes, the step used when no
        // layout is passed.
        infos.DureeHeure = H(1, 50);
        CalculerDimensionsGrille(infos);
        AllouerHoraires(-1);
    }
    // One test also fills base 3, so resetting the current base alone would not be enough.
    void TearDown() override { InitialiserToutesInfosBases(); }

    static std::vector<std::string> Textes(int genre)
    {
        std::vector<std::string> t;
        for (int i = 0; i <= 10; ++i)
            t.push_back(TexteHoraire(genre, i));
        return t;
    }
    // Grid and print flags of every slot of a genre, as 0/1 digits.
    static std::string Drapeaux(int genre, int indicateur)
    {
        std::string d;
        for (int i = 0; i <= 10; ++i)
            d += IndicateurHoraire(genre, i, indicateur) ? '1' : '0';
        return d;
    }
};

TEST_F(HorairesCreneauxTest, TypedHours)
{
    struct Cas {
        const char* texte;
        int32_t heures, minutes;
    };
    // If either part is unreadable both results take their fallback, minutes 98 and hours 99, so
    // "8hxx" does not keep its 8. Missing minutes are no error and count as 0.
    const Cas cas[] = {{"8", 8, 0},     {"8h30", 8, 30},  {"8:30", 8, 30},   {"08h", 8, 0}, {" 9 h 05", 9, 5},
                       {"xh30", 99, 98}, {"8hxx", 99, 98}, {"", 99, 98}};
    for (const Cas& c : cas) {
        int32_t h = -1, m = -1;
        DecouperTexteHoraire(c.texte, h, m, 98, 99);
        EXPECT_EQ(h, c.heures) << c.texte;
        EXPECT_EQ(m, c.minutes) << c.texte;
    }
    // Zero means no usable hour, for an empty text as for a part out of range.
    EXPECT_EQ(ValeurDeTexteHoraire(""), 0);
    EXPECT_EQ(ValeurDeTexteHoraire("25h00"), 0);
    EXPECT_EQ(ValeurDeTexteHoraire("8h61"), 0);
    EXPECT_DOUBLE_EQ(ValeurDeTexteHoraire("08h30"), H(8, 30));
    EXPECT_EQ(TexteDeHeure(H(8, 30)), "08h30");
    EXPECT_EQ(TexteAvecSeparateur("08:30"), "08h30");
    EXPECT_EQ(TexteAvecSeparateur("8"), "8");
}

TEST_F(HorairesCreneauxTest, RegeneratedFromAFirstHour)
{
    TypeDecoupageGrille d{H(0, 55), 2, 0, false};
    ModifierHeureCreneau(0, GenreHoraireDebut, false, H(8, 0), false, d);
    EXPECT_EQ(Textes(GenreHoraireDebut), (std::vector<std::string>{"08h00", "08h55", "09h50", "10h45", "11h40",
                                                                   "12h35", "13h30", "14h25", "15h20", "16h15",
                                                                   "17h10"}));
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 0), "08h55");
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 1), "09h50");
    // With two places an hour, hours start on even slots and end on odd ones: slot 1 ends at 09h50
    // the hour opened by slot 0.
    EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleGrille), "10101010101");
    EXPECT_EQ(Drapeaux(GenreHoraireFin, IndicateurVisibleImpression), "01010101010");

    // An afternoon from place 5 on the half hour takes its own phase; the morning's last end shows.
    d.PlaceCoupure = 5;
    // The count of places restarts at 5: starts show at 0, 2, 4, then 5, 7, 9, and ends at 1, 3,
    // then 6, 8, 10. The hour begun at slot 4 is cut after one place, and its end there is flagged
    // in print only.
    d.Coupure = true;
    ModifierHeureCreneau(0, GenreHoraireDebut, false, H(8, 0), false, d);
    EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleGrille), "10101101010");
    EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleImpression), "10101101010");
    EXPECT_EQ(Drapeaux(GenreHoraireFin, IndicateurVisibleGrille), "01010010101");
    EXPECT_EQ(Drapeaux(GenreHoraireFin, IndicateurVisibleImpression), "01011010101");

    // From a later slot only the slots after it change.
    ModifierHeureCreneau(6, GenreHoraireDebut, false, H(14, 0), false, d);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 5), "12h35");
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 6), "14h00");
    // Slots 6 to 10 are five places of 55 minutes, so the last one ends 4 h 35 after 14h00.
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 10), "18h35");

    // The base's own layout: its place length and places per hour.
    ModifierHeureCreneau(0, GenreHoraireDebut, false, H(8, 0), false);
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 0), "08h55");
    EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleGrille), "10101010101");
}

TEST_F(HorairesCreneauxTest, ExplicitChangeAndShift)
{
    // The third argument asks for later entries to shift; the fifth marks an explicit change,
    // where false regenerates the series.
    ModifierHeureCreneau(0, GenreHoraireDebut, false, H(8, 0), false, {H(1, 0), 1, 0, false});
    // The end of slot 3 ten minutes later: every later boundary follows, not the start of slot 3.
    ModifierHeureCreneau(3, GenreHoraireFin, true, H(12, 10), true);
    // The offset is the new hour less the old, 12h10 - 12h00, added to starts from slot 4 on and
    // to ends from slot 3 on.
    EXPECT_EQ(Textes(GenreHoraireDebut), (std::vector<std::string>{"08h00", "09h00", "10h00", "11h00", "12h10",
                                                                   "13h10", "14h10", "15h10", "16h10", "17h10",
                                                                   "18h10"}));
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 2), "11h00");
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 3), "12h10");
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 10), "19h10");

    // A start moved moves its own end too.
    ModifierHeureCreneau(9, GenreHoraireDebut, true, H(17, 0), true);
    // The offset is -10 minutes from 17h10. The end of slot 8 comes before the moved entry and
    // stays.
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 9), "17h00");
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 9), "18h00");
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 8), "17h10");

    // Without shifting, or with no hour, the entry alone.
    ModifierHeureCreneau(1, GenreHoraireFin, false, H(9, 45), true);
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 1), "09h45");
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 2), "10h00");
    // An hour of 0 erases the entry and gives no offset, so slot 3 keeps 11h00 although shifting
    // is asked for.
    ModifierHeureCreneau(2, GenreHoraireDebut, true, 0, true);
    EXPECT_EQ(ValeurHoraire(GenreHoraireDebut, 2), 0);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 3), "11h00");
}

TEST_F(HorairesCreneauxTest, HoursBlockOfTheBaseFile)
{
    // Eleven older entries of starts then of ends: text " 8h00" style, a spare byte, a flag byte.
    auto ancienne = [](const std::string& texte, uint8_t drapeau) {
        std::vector<uint8_t> o(8, 0);
        o[0] = uint8_t(texte.size());
        std::copy(texte.begin(), texte.end(), o.begin() + 1);
        o[7] = drapeau;
        return o;
    };
    std::vector<uint8_t> bloc;
    for (int i = 0; i <= 10; ++i) {
        const auto e = ancienne(TexteDeHeure(H(8 + i, 0)), uint8_t(i == 1));
        bloc.insert(bloc.end(), e.begin(), e.end());
    }
    for (int i = 0; i <= 10; ++i) {
        const auto e = ancienne(TexteDeHeure(H(9 + i, 0)), 1);
        bloc.insert(bloc.end(), e.begin(), e.end());
    }
    TypeVersion v7{};
    v7.Majeure = 7;
    {
        BaseCouranteGuard base(0);
        octets::ByteReader flux(bloc);
        ASSERT_TRUE(LireHorairesGrille(flux, v7, false));
        EXPECT_EQ(flux.Remaining(), 0u);
    }
    EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireDebut, 3, 0), H(11, 0));
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 10, 0), "19h00");
    // This layout supplies only the starts' grid flags. The ends' flags are dropped, although all
    // were 1 in the block, and print flags follow the two places per hour.
    EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleGrille), "01000000000");
    EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleImpression), "10101010101");
    EXPECT_EQ(Drapeaux(GenreHoraireFin, IndicateurVisibleGrille), "00000000000");
    EXPECT_EQ(Drapeaux(GenreHoraireFin, IndicateurVisibleImpression), "01010101010");

    // 24-byte entries: text, 2 spare bytes, the value, 8 flag bytes. The value is recomputed from
    // the text.
    std::vector<uint8_t> recent;
    for (int i = 0; i < 22; ++i) {
        std::vector<uint8_t> o(24, 0);
        const std::string texte = i == 4 ? " 7h30" : "10h15";
        o[0] = 5;
        std::copy(texte.begin(), texte.end(), o.begin() + 1);
        // Disagrees with the text on purpose: 0.9 is 21h36, while 10h15 is about 0.427.
        octets::PutDouble(&o[8], 0.9);
        o[16] = 1;
        // The print flag alternates over all 22 entries. Ends begin at entry 11, an odd one, so
        // their pattern is the opposite of the starts'.
        o[17] = uint8_t(i % 2);
        recent.insert(recent.end(), o.begin(), o.end());
    }
    TypeVersion v10{};
    v10.Majeure = 10;
    {
        BaseCouranteGuard base(0);
        // One byte short of 22 x 24 = 528. The failed read must store no entry, so start 4 keeps
        // the 12h00 of the older block.
        octets::ByteReader court(std::span<const uint8_t>(recent).first(recent.size() - 1));
        EXPECT_FALSE(LireHorairesGrille(court, v10, false));
        EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 4), "12h00") << "nothing changed";
        octets::ByteReader flux(recent);
        ASSERT_TRUE(LireHorairesGrille(flux, v10, false));
        EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireDebut, 4), H(7, 30));
        EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 4), "07h30");
        EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireFin, 0), H(10, 15));
        EXPECT_EQ(Drapeaux(GenreHoraireDebut, IndicateurVisibleImpression), "01010101010");
        EXPECT_EQ(Drapeaux(GenreHoraireFin, IndicateurVisibleImpression), "10101010101");
    }
    // Another base's block is read past but not taken, unless the parameters are replaced.
    {
        BaseCouranteGuard base(3);
        TypeInfosBase& infos = InfosBase();
        // The block holds (10 + 1) x 2 entries for ten places a day, so base 3 needs this count
        // even to read past it.
        infos.NombrePlacesParJour = 10;
        octets::ByteReader flux(recent);
        ASSERT_TRUE(LireHorairesGrille(flux, v10, false));
        EXPECT_EQ(flux.Remaining(), 0u);
        EXPECT_FALSE(HorairesDefinis());
        octets::ByteReader encore(recent);
        ASSERT_TRUE(LireHorairesGrille(encore, v10, true));
        EXPECT_EQ(TexteHoraire(GenreHoraireFin, 3), "10h15");
    }
}

TEST_F(HorairesCreneauxTest, OlderTextsCompleted)
{
    FixerTexteHoraire(GenreHoraireDebut, 2, " 8h00");
    FixerTexteHoraire(GenreHoraireFin, 10, " 9h5");
    // Completion turns the leading space into a zero and no more: " 9h5" becomes "09h5", and the
    // minutes get their second digit only from the recalculation.
    CompleterTextesHoraires();
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 2), "08h00");
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 10), "09h5");
    RecalculerHoraires();
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 10), "09h05");
    EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireFin, 10), H(9, 5));
}

TEST_F(HorairesCreneauxTest, ConvertingABaseUpTo10031CompletesItsTexts)
{
    // Construction 1 of revision 3 is still converted; construction 2 keeps its text, leading
    // space included.
    const struct {
        uint32_t revision, construction;
        const char* attendu;
    } cas[] = {{3, 1, "08h00"}, {3, 2, " 8h00"}};
    for (const auto& c : cas) {
        // Put back on each turn, since the first conversion has already completed the text.
        FixerTexteHoraire(GenreHoraireDebut, 2, " 8h00");
        TypeVersion v;
        v.Majeure = 10;
        v.Revision = c.revision;
        v.Construction = c.construction;
        ConvertirBaseVersion(v);
        EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 2), c.attendu) << c.construction;
    }
}

} // namespace
