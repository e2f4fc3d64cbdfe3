#include "model/calendar/ImpressionCalendrier.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace test_impression_calendrier {

double D(int a, int m, int j) { return EncodeDate(a, m, j); }

// A year from Monday 2 September 2024 to Friday 27 June 2025, weeks from Monday, Saturday and Sunday closed;
// fortnight A the odd weeks and B the even ones up to week 43 (the end of June); 11 November a holiday.
TDonneesCalendrierImp Annee()
{
    TDonneesCalendrierImp d;
    d.Premiere = D(2024, 9, 2);
    d.Derniere = D(2025, 6, 27);
    d.PremierJour = 2;
    d.JoursOuverts = {true, true, true, true, true, false, false};
    for (int32_t w = 1; w <= 43; ++w)
        (w % 2 == 1 ? d.SemainesQ1 : d.SemainesQ2).Inclure(w);
    d.NomQ1 = "Sem. A";
    d.NomQ2 = "Sem. B";
    d.CouleurQ1 = 0x0038BEEA;
    d.CouleurQ2 = 0x00FFC999;
    d.Feries = {{D(2024, 11, 11), D(2024, 11, 11)}};
    return d;
}

// The default months print September to August: the day texts carry the fortnight of open school days only, a
// holiday in a fortnight week and the months after the year carry none, February's days past the 28th are empty.
TEST(ImpressionCalendrier, TheBodyRowOfTheDefaultMonths)
{
    const TDonneesCalendrierImp d = Annee();
    const TLigneCalendrierImp l = LigneCalendrierImp(d, 0, 11);
    ASSERT_EQ(l.NombreMois, 12);
    ASSERT_EQ(l.JoursMax, 31);
    ASSERT_EQ(l.Textes.size(), 12u + 31u * 12u);
    EXPECT_EQ(l.Textes[0], "Septembre");
    EXPECT_EQ(l.Textes[4], "Janvier");
    EXPECT_EQ(l.Textes[11], "Août");
    const std::vector<std::tuple<int32_t, int32_t, std::string>> cas = {
        {2, 0, "lun. 02$#$Sem. A"},  {9, 0, "lun. 09$#$Sem. B"}, {7, 0, "sam. 07"},
        {1, 0, "dim. 01"},           {11, 2, "lun. 11"},         {12, 2, "mar. 12$#$Sem. A"},
        {28, 5, "ven. 28$#$Sem. B"}, {29, 5, ""},                {31, 5, ""},
        {27, 9, "ven. 27$#$Sem. A"}, {30, 9, "lun. 30"},         {1, 10, "mar. 01"},
        {31, 11, "dim. 31"},         {31, 1, "jeu. 31$#$Sem. A"},         {31, 0, ""},
    };
    for (const auto& [jour, mois, texte] : cas)
        EXPECT_EQ(l.Texte(jour, mois), texte) << jour << "/" << mois;

    // Monday of week 11 a holiday; neither fortnight from week 44 to 52.
    EXPECT_TRUE(l.Feries[1].Contient(11));
    EXPECT_FALSE(l.Feries[2].Contient(11));
    EXPECT_FALSE(l.Feries[1].Contient(12));
    EXPECT_FALSE(l.Aucune.Contient(43));
    EXPECT_TRUE(l.Aucune.Contient(44));
    EXPECT_TRUE(l.Aucune.Contient(52));
    EXPECT_FALSE(l.Aucune.Contient(53));

    // Three months from November.
    const TLigneCalendrierImp trois = LigneCalendrierImp(d, 2, 2);
    ASSERT_EQ(trois.NombreMois, 3);
    EXPECT_EQ(trois.Textes[0], "Novembre");
    EXPECT_EQ(trois.Texte(31, 0), "");
    EXPECT_EQ(trois.Texte(31, 2), "ven. 31$#$Sem. B");

    EXPECT_EQ(TitreCalendrierImp(d.Premiere), TraduireCle("FicImpCalendrierCalendrierScolaire") + " (" +
                                                  TraduireCle("WinConstAnnee") + " 2024 - 2025)");
    EXPECT_EQ(TitreCalendrierImp(D(2025, 1, 6)), TraduireCle("FicImpCalendrierCalendrierScolaire") + " (" +
                                                     TraduireCle("WinConstAnnee") + " 2025 - 2026)");
}

// The months after the first stay within the twelve; choosing a later first month keeps the last one while it
// still follows, else one month; an earlier one keeps the same last month.
TEST(ImpressionCalendrier, MonthChoices)
{
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> bornes = {
        {0, 11, 11}, {1, 11, 10}, {3, 11, 8}, {11, 5, 0}, {4, 3, 3}, {0, -2, 0}};
    for (const auto& [premier, apres, attendu] : bornes)
        EXPECT_EQ(MoisApresBornesCalendrierImp(premier, apres), attendu) << premier << " " << apres;
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> changements = {
        {3, 0, 11, 8}, {5, 2, 2, 0}, {5, 2, 3, 0}, {4, 2, 3, 1}, {0, 4, 2, 6}, {2, 2, 5, 5}};
    for (const auto& [nouveau, ancien, apres, attendu] : changements)
        EXPECT_EQ(MoisApresChangementCalendrierImp(nouveau, ancien, apres), attendu)
            << nouveau << " " << ancien << " " << apres;
}

// Copies: one alone; two under each other in portrait, side by side in landscape; three and four two by two,
// 20 dots apart; month tables three across in portrait, four in landscape.
TEST(ImpressionCalendrier, PlacesOfCopiesAndTables)
{
    const TRectCalendrierImp page{10, 30, 1020, 1420};
    using R = TRectCalendrierImp;
    EXPECT_EQ(CopiesCalendrierImp(1, false, page), std::vector<R>({page}));
    EXPECT_EQ(CopiesCalendrierImp(2, false, page), std::vector<R>({{10, 30, 1020, 700}, {10, 750, 1020, 700}}));
    EXPECT_EQ(CopiesCalendrierImp(2, true, page), std::vector<R>({{10, 30, 500, 1420}, {530, 30, 500, 1420}}));
    EXPECT_EQ(CopiesCalendrierImp(3, false, page),
              std::vector<R>({{10, 30, 500, 700}, {530, 30, 500, 700}, {10, 750, 500, 700}}));
    EXPECT_EQ(CopiesCalendrierImp(4, true, page),
              std::vector<R>({{10, 30, 500, 700}, {530, 30, 500, 700}, {10, 750, 500, 700}, {530, 750, 500, 700}}));

    // Portrait, 9 rows: u = 1420 / 40 = 35, w = 1020 / 3 = 340.
    EXPECT_EQ(TableauCalendrierImp(0, 9, false, page), (R{10, 30, 305, 315}));
    EXPECT_EQ(TableauCalendrierImp(4, 9, false, page), (R{350, 380, 305, 315}));
    EXPECT_EQ(TableauCalendrierImp(11, 9, false, page), (R{690, 1080, 305, 315}));
    // Landscape, 10 rows: u = 1420 / 33 = 43, w = 255.
    EXPECT_EQ(TableauCalendrierImp(5, 10, true, page), (R{265, 503, 212, 430}));
}

// The cells of a month table: the weeks from the base's first day of the week, outlines of the month around the
// empty cells, silver for closed days, holidays and days outside the year, fortnight colours or triangles.
TEST(ImpressionCalendrier, CellsOfAMonthTable)
{
    namespace F = FondCalendrierImp;
    namespace T = TriangleCalendrierImp;
    const TDonneesCalendrierImp d = Annee();
    const TLigneCalendrierImp l = LigneCalendrierImp(d, 0, 11);
    // September 2024 starts on a Sunday: its table starts on Monday 26 August.
    EXPECT_EQ(DebutTableauCalendrierImp(d, 2024, 9), D(2024, 8, 26));
    struct TCas {
        int32_t Annee, Mois, R, J;
        bool Couleurs, Triangles;
        int32_t Jour;
        uint8_t Fond, Bords, Triangle;
    };
    const std::vector<TCas> cas = {
        // 26 August: first row and column, the day a week later in September.
        {2024, 9, 1, 2, true, false, 0, F::Blanc, 8 | 1 | 4, T::Aucun},
        // 31 August (Saturday): left by the first column, right and bottom-free, the day under it (1 September)
        // of the month.
        {2024, 9, 6, 2, true, false, 0, F::Blanc, 1 | 4, T::Aucun},
        {2024, 9, 7, 2, true, false, 1, F::Argent, 15, T::Aucun},
        {2024, 9, 1, 3, true, false, 2, F::Q1, 15, T::Aucun},
        {2024, 9, 1, 4, true, false, 9, F::Q2, 15, T::Aucun},
        {2024, 9, 1, 4, false, false, 9, F::Blanc, 15, T::Aucun},
        {2024, 9, 6, 3, true, false, 7, F::Argent, 15, T::Aucun},
        {2024, 9, 1, 3, false, true, 2, F::Blanc, 15, T::Gauche},
        {2024, 9, 1, 4, false, true, 9, F::Blanc, 15, T::Droite},
        // 11 November, a holiday in a week of A.
        {2024, 11, 1, 4, true, false, 11, F::Argent, 15, T::Aucun},
        {2024, 11, 2, 4, true, false, 12, F::Q1, 15, T::Aucun},
        // July is after the year: silver, no triangle; its last row's empty cells close the month at the bottom.
        {2025, 7, 2, 2, true, true, 1, F::Argent, 15, T::Aucun},
        {2025, 7, 7, 7, true, true, 0, F::Blanc, 2 | 4, T::Aucun},
    };
    for (const TCas& c : cas) {
        const TCaseCalendrierImp k = CaseCalendrierImp(l, d, c.Annee, c.Mois, c.R, c.J, c.Couleurs, c.Triangles);
        EXPECT_EQ(k.Jour, c.Jour) << c.Mois << " " << c.R << " " << c.J;
        EXPECT_EQ(k.Fond, c.Fond) << c.Mois << " " << c.R << " " << c.J;
        EXPECT_EQ(k.Bords, c.Bords) << c.Mois << " " << c.R << " " << c.J;
        EXPECT_EQ(k.Triangle, c.Triangle) << c.Mois << " " << c.R << " " << c.J;
    }
    EXPECT_EQ(QuinzaineColonneCalendrierImp(l, d, D(2024, 9, 2)), "Sem. A");
    EXPECT_EQ(QuinzaineColonneCalendrierImp(l, d, D(2024, 9, 9)), "Sem. B");
    EXPECT_EQ(QuinzaineColonneCalendrierImp(l, d, D(2024, 8, 26)), TraduireCle("FicImpCalendrierAbrevSemaineFeriee"));
    EXPECT_EQ(QuinzaineColonneCalendrierImp(l, d, D(2025, 6, 30)), TraduireCle("FicImpCalendrierAbrevSemaineFeriee"));
}

} // namespace test_impression_calendrier
