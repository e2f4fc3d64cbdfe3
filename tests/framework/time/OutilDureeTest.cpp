/*
 * Exercises the conversion of durations to text and back through five formatters, then the static
 * step-counting tool built on the same duration type. Durations are counts of days, so the
 * expected values go through Minutes and Secondes. A reading goes through Lire, which turns the
 * returned error into a string that the tests compare whole. The thousand separator, the step
 * length in InfosBase(0) and the display mode are shared state, so a test that changes one puts it
 * back before the next test runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "framework/base/FormatSettings.h"
#include "framework/time/OutilDuree.h"
#include "settings/InfosBase.h"

namespace {

// A duration is a fraction of a day: 90 minutes is 90 / 1440 = 0.0625.
TypeDuree Minutes(double m) { return TypeDuree{m / 1440}; }
TypeDuree Secondes(double s) { return TypeDuree{s / 86400}; }

// Ends with a space, so the expected tails below start straight at the opening quote of the
// refused text.
const std::string Prefixe = "Impossible de convertir en durée la chaîne ";

class OutilDureeTest : public ::testing::Test {
protected:
    // A plain space is what "1 500h00" expects between thousands. The fixture's formatters are
    // already constructed when SetUp runs, and TearDown undoes the change so that later tests
    // don't inherit it.
    void SetUp() override { FormatSettings().ThousandSeparator = " "; }
    void TearDown() override { RestoreFrenchFormatSettings(); }

    // With an empty minute unit nothing follows the minutes: "1h05", not "1h05mn".
    TFormateurDureeEnHeuresEtMinutes hm{"h", "", " "};
    TFormateurDureeEnHeuresEtMinutesEtSecondes hms{"h", "mn", "s", " "};
    TFormateurDureeEnHeuresEtCentiemes centiemes;
    TFormateurDureeEnHeuresEtCentiemesMinimise minimise;
    TFormateurDureePourDebogage debogage;
};

// The whole message of a failed reading, or "" on success with the duration left in d.
std::string Lire(const TCustomFormateurDuree& f, std::string_view texte, TypeDuree& d)
{
    // The caller owns the error that ChaineEnDuree returns, and a null pointer means success. The
    // unique_ptr frees it once the message has been copied out.
    std::unique_ptr<TErreurChaineEnDuree> e(f.ChaineEnDuree(texte, d));
    if (e) {
        // A refused text must leave NaN in d, so that a duration from an earlier reading can't
        // pass for the result.
        EXPECT_TRUE(std::isnan(d.Valeur)) << texte;
    }
    return e ? e->Message : std::string();
}

TEST_F(OutilDureeTest, HoursAndMinutesTexts)
{
    // Writing rounds to the nearest minute: 59.5 s gives 0h01 and 89.4 min gives 1h29. The sign
    // comes from the duration and not from the rounded figure, so -20 s is "- 0h00". Infinite and
    // undefined durations give an empty text.
    const struct {
        TypeDuree d;
        const char* texte;
    } cas[] = {{Minutes(65), "1h05"},
               {Minutes(1500 * 60), "1 500h00"},
               {Minutes(1234567 * 60.0), "1 234 567h00"},
               {Minutes(-45), "- 0h45"},
               {Secondes(59.5), "0h01"},
               {Minutes(89.4), "1h29"},
               {Secondes(-20), "- 0h00"},
               {TypeDuree{std::numeric_limits<double>::infinity()}, ""},
               {TypeDuree{std::nan("")}, ""}};
    for (const auto& c : cas)
        EXPECT_EQ(hm.DureeEnChaine(c.d), c.texte) << c.d.Valeur;
    // 3907 s is 3600 + 5 × 60 + 7.
    EXPECT_EQ(hms.DureeEnChaine(Secondes(3907)), "1h 05mn 07s");
    EXPECT_EQ(hms.DureeEnChaine(Secondes(-3907)), "- 1h 05mn 07s");
}

TEST_F(OutilDureeTest, HoursAndMinutesReading)
{
    const struct {
        const char* texte;
        double minutes;
    } bons[] = {{"1h30", 90}, {"1 h 30", 90}, {"(1h30)", 90}, {"+1h30", 90}, {"-0h45", -45},
                {"45", 45},   {"1 500h", 90000}, {"1H05", 65}, {"2h", 120}};
    // A number with no unit counts as minutes, so "45" is 45 minutes. Parentheses, a leading plus,
    // inner spaces and a capital H are accepted. The comparison has a tolerance because most
    // minute counts have no exact value in days.
    for (const auto& c : bons) {
        TypeDuree d;
        EXPECT_EQ(Lire(hm, c.texte, d), "") << c.texte;
        EXPECT_TRUE(DureesEgales(d, Minutes(c.minutes))) << c.texte;
    }
    // The message names the faulty piece where one can be singled out, otherwise it just quotes
    // the text. Minutes stop at 59 even without hours, so "90" is refused. A grouping space is
    // accepted before "h", as in "1 500h", but not in a bare number such as "2 500".
    const struct {
        const char* texte;
        const char* message;
    } mauvais[] = {
        {"1h60", "\"1h60\". Nombre de minutes incorrect \"60\"."},
        {"90", "\"90\". Nombre de minutes incorrect \"90\"."},
        {"1h2h", "\"1h2h\"."},
        {"30h1h", "\"30h1h\"."},
        {"", "\"\"."},
        {"-", "\"-\"."},
        {"1h30)x", "\"1h30)x\". Caractère inattendu \")\" après \"1h30\"."},
        {"2 500", "\"2 500\". Caractère inattendu \" \" après \"2\"."},
        {"1x30", "\"1x30\"."},
        {"1hh30", "\"1hh30\". Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
    };
    for (const auto& c : mauvais) {
        TypeDuree d;
        EXPECT_EQ(Lire(hm, c.texte, d), Prefixe + c.message) << c.texte;
    }
    // A formatter with a minute unit names both units.
    TFormateurDureeEnHeuresEtMinutes avecMinutes{"h", "mn", " "};
    TypeDuree d;
    EXPECT_EQ(Lire(avecMinutes, "1h05mn", d), "");
    EXPECT_TRUE(DureesEgales(d, Minutes(65)));
    EXPECT_EQ(Lire(avecMinutes, "1nm", d),
              Prefixe + "\"1nm\". Unité inconnue \"nm\", les unités connues sont \"h\" et \"mn\".");
}

TEST_F(OutilDureeTest, HoursMinutesAndSecondsReading)
{
    TypeDuree d;
    EXPECT_EQ(Lire(hms, "1h 05mn 07s", d), "");
    EXPECT_TRUE(DureesEgales(d, Secondes(3907)));
    // Here the bare number counts as seconds, the smallest unit of this formatter, and the limit
    // of 59 applies to it: "07" is read, "75" is not.
    EXPECT_EQ(Lire(hms, "07", d), "");
    EXPECT_TRUE(DureesEgales(d, Secondes(7)));
    EXPECT_EQ(Lire(hms, "75", d), Prefixe + "\"75\". Nombre de secondes incorrect \"75\".");
    EXPECT_EQ(Lire(hms, "1mn 60", d), Prefixe + "\"1mn 60\". Nombre de secondes incorrect \"60\".");
    // Units must go from the largest to the smallest.
    EXPECT_EQ(Lire(hms, "5s 1mn", d), Prefixe + "\"5s 1mn\".");
    EXPECT_EQ(Lire(hms, "1ms", d),
              Prefixe + "\"1ms\". Unité inconnue \"ms\", les unités connues sont \"h\", \"mn\" et \"s\".");
}

TEST_F(OutilDureeTest, HundredthsWriteAndReadBack)
{
    // One minute is 1.67 hundredths of an hour and is written 0,02. Taken literally, 0,02 h would
    // be 72 s, so the reader has to bring it back to the whole minute for the round trip to hold.
    const struct {
        double minutes;
        const char* deux;
        const char* court;
    } cas[] = {{1, "0,02", "0,02"}, {90, "1,50", "1,5"}, {120, "2,00", "2"}, {-90, "-1,50", "-1,5"}};
    for (const auto& c : cas) {
        EXPECT_EQ(centiemes.DureeEnChaine(Minutes(c.minutes)), c.deux);
        EXPECT_EQ(minimise.DureeEnChaine(Minutes(c.minutes)), c.court);
        // What either form writes reads back as the same duration.
        for (const char* texte : {c.deux, c.court}) {
            TypeDuree d;
            EXPECT_EQ(Lire(minimise, texte, d), "") << texte;
            EXPECT_TRUE(DureesEgales(d, Minutes(c.minutes))) << texte;
        }
    }
    TypeDuree d;
    EXPECT_EQ(Lire(centiemes, "1,505", d),
              Prefixe + "\"1,505\". Les centièmes d'heure s'écrivent avec deux décimales au plus.");
    // A lone sign or comma, a trailing letter and the "1h30" form are refused without further
    // detail.
    for (const char* faux : {"", "-", "1,5x", "1h30", ","})
        EXPECT_EQ(Lire(centiemes, faux, d), Prefixe + "\"" + faux + "\".") << faux;
}

TEST_F(OutilDureeTest, DebuggingTexts)
{
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree{1.5}), "1.5 soit 1 jour 12 heures");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree{-0.25}), "-0.25 soit-  6 heures");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree{0}), "0");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree{std::nan("")}), "NAN");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree{-std::numeric_limits<double>::infinity()}), "- infini");
    TypeDuree d;
    EXPECT_EQ(Lire(debogage, "1.5 soit 1 jour 12 heures", d), "");
    // Exact equality works because 1.5 has an exact binary value.
    EXPECT_EQ(d.Valeur, 1.5);
    EXPECT_EQ(Lire(debogage, "+ infini", d), "");
    EXPECT_TRUE(std::isinf(d.Valeur) && d.Valeur > 0);
    // Asks for some error without fixing its wording.
    EXPECT_NE(Lire(debogage, "un jour", d), "");
}

TEST_F(OutilDureeTest, StepsWithRounding)
{
    // 45 minutes is 1.5 steps: flag 1 gives 1 and flag 2 gives 2. The value 9 is flag 1 plus bit
    // 8, which here lifts 10 minutes from 0 steps to 1 and leaves 45 minutes at 1. An exact
    // multiple such as 60 gives 2 whatever the flag.
    const TypeDuree pas = Minutes(30);
    const struct {
        double minutes;
        uint32_t drapeaux;
        int32_t attendu;
    } cas[] = {{45, 1, 1}, {45, 9, 1}, {45, 2, 2}, {10, 1, 0}, {10, 9, 1}, {60, 1, 2}, {60, 2, 2}, {60, 9, 2}};
    for (const auto& c : cas)
        EXPECT_EQ(TOutilDuree::NombreDePasArrondi(Minutes(c.minutes), pas, c.drapeaux), c.attendu)
            << c.minutes << " " << c.drapeaux;
    // A zero step gives the largest 32-bit integer instead of a division by zero.
    EXPECT_EQ(TOutilDuree::NombreDePasDeDureeDe(Minutes(45), TypeDuree{0}), 0x7FFFFFFF);
    EXPECT_EQ(TOutilDuree::NombreDePasArrondi(Minutes(45), TypeDuree{0}, 1), 0x7FFFFFFF);
    EXPECT_TRUE(DureesEgales(TOutilDuree::ArrondirAuPas(Minutes(45), pas, 2), Minutes(60)));
    // Three 20-minute steps are two 30-minute steps.
    EXPECT_EQ(TOutilDuree::ConvertirPasArrondis(3, Minutes(20), pas, 1), 2);
}

TEST_F(OutilDureeTest, SharedToolUsesTheCurrentBaseAndTheDisplayMode)
{
    // DureePlace is the length of a step in days. With 15 minutes, 50 minutes holds 3 whole steps,
    // 4 steps make an hour and 6 make 1h30.
    InfosBase(0).DureePlace = Minutes(15).Valeur;
    EXPECT_EQ(TOutilDuree::NombreDePasDeDuree(Minutes(50)), 3);
    EXPECT_TRUE(DureesEgales(TOutilDuree::DureeDeNombreDePas(4), Minutes(60)));
    EXPECT_EQ(TOutilDuree::NombreDePasEnChaine(6), "1h30");
    // The mode is static and changes NombreDePasEnChaine from "1h30" to "1,50", while
    // MinutesEnHeuresEtMinutes keeps its form.
    TOutilDuree::FixerSaisieDureesEnMinutes(false);
    EXPECT_EQ(TOutilDuree::NombreDePasEnChaine(6), "1,50");
    EXPECT_EQ(TOutilDuree::MinutesEnHeuresEtMinutes(90), "1h30");
    TOutilDuree::FixerSaisieDureesEnMinutes(true);
    EXPECT_EQ(TOutilDuree::MinutesEnChaine(90), "1h30");
    EXPECT_EQ(TOutilDuree::DureeEnHeuresMinutesEtSecondes(Secondes(3907)), "1h 05mn 07s");
    // A failed EXPECT doesn't leave the test, so this reset still runs; an ASSERT above it could
    // skip it.
    InfosBase(0).DureePlace = 0;
}

} // namespace
