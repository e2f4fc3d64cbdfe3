/*
 * Checks how the uncovered-course summary becomes printable lines and how its column settings are
 * laid out, stored and read back. The first fixture records one long absence and a period holding
 * 100 course occurrences; its tests fill a TResumeAbsences, then pass it to
 * ConstruireLignesImpression and compare headings, numbering and colours. The later tests work on
 * record bytes and on a TMemoryStream read and written through TBinaryFormatterWithSize. Both
 * halves share the global column list from ColonnesAbsencesCoursNonAssures, so the fixtures reset
 * it before each test and keep guards on it.
 */
#include "absences/ImpressionCoursNonAssures.h"
#include "absences/ResumeAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_impression_cours_non_assures {

// The placement school: the first teacher's c1 (Monday), c2 (Tuesday) and c9 (Thursday) each week.
class ImpressionCoursNonAssuresTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // Must come first: the period bounds below go through Jour, which reads DateDebutAnnee at
        // the moment of the call.
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        etat = std::make_unique<vok::test::GardeValeur<TEtatResumeAbsences>>(EtatResumeAbsences(), TEtatResumeAbsences{});
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), Jour(1, 0));
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), Jour(34, 0));
        // Built before the columns are initialised, so that the guard is given the list as it
        // stood before this test.
        colonnes = std::make_unique<vok::test::GardeValeur<std::vector<TColonneImpressionAbsence>>>(
            ColonnesAbsencesCoursNonAssures());
        InitialiserColonnesAbsencesCoursNonAssures();
        // 33 weeks of three courses and the Monday of week 34: 100 occurrences.
        ASSERT_TRUE(AjouterAbsence(0, P(34, 0, 7), 1, prof1, 0));
    }
    // Weeks count from 1 and days from 0: Jour(34, 0) is the start of the year plus 7 * 33 = 231
    // days.
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // Places run through the whole year with eight slots a day and seven days a week, closed days
    // included: P(34, 0, 7) = 231 * 8 + 7 = 1855.
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * 8 + creneau; }
    static std::vector<uint32_t> Entetes(const std::vector<TLigneImpressionAbsence>& lignes)
    {
        std::vector<uint32_t> v;
        for (const auto& l : lignes)
            if (l.Genre == 0)
                v.push_back(l.NumeroLigne);
        return v;
    }
    std::unique_ptr<vok::test::GardeValeur<TEtatResumeAbsences>> etat;
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
    std::unique_ptr<vok::test::GardeValeur<std::vector<TColonneImpressionAbsence>>> colonnes;
};

TEST_F(ImpressionCoursNonAssuresTest, LinesOfTheShownRowsWithAHeadingAtTheTopOfEveryPage)
{
    EtatResumeAbsences().EtatAffichage = 1;
    TResumeAbsences r;
    r.Remplir();
    ASSERT_EQ(r.NombreVisibles(), 100u);
    struct Cas {
        uint32_t parPage;
        std::vector<uint32_t> entetes;
        size_t lignes;
    };
    // The heading lines count among the lines; none after the last row, even on a page's last line.
    for (const Cas& cas : {Cas{40, {1, 41, 81}, 103}, Cas{101, {1}, 101}, Cas{50, {1, 51, 101}, 103}}) {
        // With 40 lines a page, headings at 1 and 41 are each followed by 39 rows, and the one at
        // 81 by the last 22: 100 rows + 3 headings = 103. With 101, one heading and 100 rows fill
        // the page exactly, so no second page opens.
        const auto lignes = ConstruireLignesImpression(r, cas.parPage, {});
        EXPECT_EQ(Entetes(lignes), cas.entetes) << cas.parPage;
        ASSERT_EQ(lignes.size(), cas.lignes);
        EXPECT_EQ(lignes.back().Genre, 1);
        EXPECT_EQ(lignes.back().NumeroLigne, cas.lignes);
        for (size_t i = 0; i < lignes.size(); ++i)
            ASSERT_EQ(lignes[i].NumeroLigne, i + 1);
    }
    // State 1: course rows only.
    for (const auto& l : ConstruireLignesImpression(r, 40, {}))
        if (l.Genre == 1)
            EXPECT_FALSE(l.Gras);

    // State 3: the total, then the days' "Cumul1" with their date, in the level colours.
    EtatResumeAbsences().EtatAffichage = 3;
    // The rows were filled under state 1; changing the state only needs the visibility computed
    // again, not another Remplir.
    r.MettreAJourVisibilite();
    const TCouleursNiveauxImpression couleurs{0x111111, 0x222222, 0x333333};
    const auto lignes = ConstruireLignesImpression(r, 1000, couleurs);
    // One heading, one total and 100 day rows, since the teacher's three weekly courses fall on
    // different days. At 1000 lines a page there is no second heading to shift the indices below.
    ASSERT_EQ(lignes.size(), 1u + 1u + 100u);
    EXPECT_EQ(lignes[1].CouleurFond, 0x111111u);
    EXPECT_EQ(lignes[1].CouleurTexte, 0xFFFFFFu);
    EXPECT_EQ(lignes[1].Textes[TexteImpressionAbsence::Duree], TexteDureeResume(*r.LigneAffichee(1)));
    for (size_t i = 2; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].CouleurFond, 0x222222u);
        EXPECT_TRUE(lignes[i].Gras);
        EXPECT_FALSE(lignes[i].Textes[TexteImpressionAbsence::Date].empty());
        EXPECT_TRUE(lignes[i].Textes[TexteImpressionAbsence::Professeur].empty());
    }
}

TEST_F(ImpressionCoursNonAssuresTest, NoLineWithoutRowAndHeaderOfOneDay)
{
    // Week 40 lies after the end of the absence, so the summary has no row; the result must then
    // be empty, without even a page heading.
    DateFinPeriode() = DateDebutPeriode() = Jour(40, 0);
    TResumeAbsences r;
    r.Remplir();
    EXPECT_TRUE(ConstruireLignesImpression(r, 40, {}).empty());
    const std::string un = TexteEntetePeriodeAbsences(Jour(2, 0), Jour(2, 0));
    const std::string deux = TexteEntetePeriodeAbsences(Jour(2, 0), Jour(3, 0));
    // A search from position 0 backwards can only match at the very start, so this tests that the
    // one-day text is a prefix of the two-day text.
    EXPECT_EQ(deux.rfind(un, 0), 0u);
    EXPECT_GT(deux.size(), un.size());
}

TEST_F(ImpressionCoursNonAssuresTest, BlackAndWhiteDropsTheColourColumnAndSharesItsWidth)
{
    for (bool noirEtBlanc : {false, true}) {
        const auto v = ColonnesImprimeesAbsences(noirEtBlanc, 2770);
        ASSERT_EQ(v.size(), noirEtBlanc ? 12u : 13u);
        double somme = 0;
        for (const auto& c : v) {
            somme += c.Largeur;
            // Colonne is an index into the global list, not a rank on the page. The name is only
            // checked in black and white; in colour the first operand is already true.
            EXPECT_TRUE(!noirEtBlanc || ColonnesAbsencesCoursNonAssures()[c.Colonne].Nom != "ColAbsCouleur");
        }
        EXPECT_NEAR(somme, 2770, 1e-6);
    }
    // Unavailable or unprinted columns are not printed; the order follows Ordre.
    FixerDisponibiliteColonnesAbsences(false, true);
    std::vector<std::string> autres;
    for (const auto& c : ColonnesAbsencesCoursNonAssures())
        if (c.Nom != "ColAbsProf" && c.Nom != "ColAbsDate" && c.Nom != "ColAbsSite")
            autres.push_back(c.Nom);
    // The site column is in neither list. The two chosen columns and the ten others take ranks 1
    // to 12, which leaves 13 for it.
    AppliquerChoixColonnesAbsences({"ColAbsProf", "ColAbsDate"}, autres);
    const auto v = ColonnesImprimeesAbsences(false, 100);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(ColonnesAbsencesCoursNonAssures()[v[0].Colonne].Nom, "ColAbsProf");
    // Widths are shared in proportion to the stored ones, which add up to 47 for these two
    // columns: 30 / 47 of 100 is about 63.83.
    EXPECT_NEAR(v[0].Largeur, 100.0 * 30 / 47, 1e-9);
    // The unavailable site column comes last.
    for (const auto& c : ColonnesAbsencesCoursNonAssures())
        EXPECT_EQ(c.Ordre == 13, c.Nom == "ColAbsSite") << c.Nom;
}

// ---- Stored column settings ----

TEST(ColonnesImpressionAbsences, RecordLayoutByteForByte)
{
    const TColonneImpressionAbsence c{"ColAbsMois", 3, "Mois", 1, 10};
    // Starts at zero, so the comparison also requires every byte not set below to be zero. Each
    // text is preceded by its length, 10 and 4 here.
    std::array<uint8_t, 64> attendu{};
    attendu[0] = 10;
    std::memcpy(&attendu[1], "ColAbsMois", 10);
    attendu[31] = 3;
    attendu[32] = 4;
    std::memcpy(&attendu[33], "Mois", 4);
    attendu[56] = 1;
    attendu[60] = 10;
    EXPECT_EQ(OctetsColonneImpression(c), attendu);
}

class ColonnesImpressionAbsencesFlux : public ::testing::Test {
protected:
    // The guard member is built before this runs and destroyed after TearDown, so it outlasts both
    // resets.
    void SetUp() override { InitialiserColonnesAbsencesCoursNonAssures(); }
    void TearDown() override { InitialiserColonnesAbsencesCoursNonAssures(); }
    static TColonneImpressionAbsence& Colonne(const std::string& nom)
    {
        for (auto& c : ColonnesAbsencesCoursNonAssures())
            if (c.Nom == nom)
                return c;
        // A misspelt name fails the test here instead of handing back some other column.
        throw std::runtime_error(nom);
    }
    // Builds by hand the framing the formatter reads: a four-byte size, low byte first, then the
    // data. A 64-byte record thus takes 68 bytes.
    static void Bloc(std::vector<uint8_t>& v, const void* p, uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            v.push_back(uint8_t(n >> (8 * i)));
        v.insert(v.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    }
    vok::test::GardeValeur<std::vector<TColonneImpressionAbsence>> garde{ColonnesAbsencesCoursNonAssures()};
};

TEST_F(ColonnesImpressionAbsencesFlux, WrittenInNameOrderAndReadBack)
{
    // Values unlike the initial ones, where this column has rank 2; otherwise the read-back could
    // pass without reading anything.
    Colonne("ColAbsJour").Etat = 2;
    Colonne("ColAbsJour").Ordre = 13;
    Colonne("ColAbsRemplace").Ordre = 2;
    TMemoryStream flux;
    {
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(EcrireColonnesAbsencesCoursNonAssures(f));
    }
    // The count takes 4 + 4 bytes and each of the 13 records 4 + 64, which makes 892 in all.
    ASSERT_EQ(flux.Size(), 8 + 13 * 68);
    const uint8_t* o = flux.Memory();
    EXPECT_EQ(std::vector<uint8_t>(o, o + 8), (std::vector<uint8_t>{4, 0, 0, 0, 13, 0, 0, 0}));
    // The first record by name: "ColAbsClasse".
    EXPECT_EQ(std::vector<uint8_t>(o + 8, o + 12), (std::vector<uint8_t>{64, 0, 0, 0}));
    const auto classe = OctetsColonneImpression(Colonne("ColAbsClasse"));
    EXPECT_TRUE(std::equal(classe.begin(), classe.end(), o + 12));
    // A copy, not a reference: the next line overwrites the global list.
    const auto ecrites = ColonnesAbsencesCoursNonAssures();
    InitialiserColonnesAbsencesCoursNonAssures();
    flux.SetPosition(0);
    TBinaryFormatterWithSize f(&flux);
    ASSERT_TRUE(LireColonnesAbsencesCoursNonAssures(f));
    // Only the stream is sorted by name; the list in memory keeps its own order, so both sides can
    // be compared index by index.
    for (size_t i = 0; i < ecrites.size(); ++i) {
        EXPECT_EQ(ColonnesAbsencesCoursNonAssures()[i].Etat, ecrites[i].Etat) << ecrites[i].Nom;
        EXPECT_EQ(ColonnesAbsencesCoursNonAssures()[i].Ordre, ecrites[i].Ordre) << ecrites[i].Nom;
    }
}

TEST_F(ColonnesImpressionAbsencesFlux, UnknownNamesSkippedMissingOnesKeptAndCountBoundedByTheStream)
{
    std::vector<uint8_t> v;
    const uint32_t deux = 2;
    Bloc(v, &deux, 4);
    const auto inconnue = OctetsColonneImpression({"ColAbsInconnue", 1, "X", 1, 5});
    Bloc(v, inconnue.data(), 64);
    const auto jour = OctetsColonneImpression({"ColAbsJour", 2, "Jour", 9, 7}); // not printed, 9th
    Bloc(v, jour.data(), 64);
    {
        TMemoryStream flux(v);
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(LireColonnesAbsencesCoursNonAssures(f));
    }
    // The unknown record adds no column, and the one after it is still read.
    EXPECT_EQ(ColonnesAbsencesCoursNonAssures().size(), 13u);
    EXPECT_EQ(Colonne("ColAbsJour").Etat, 2);
    EXPECT_EQ(Colonne("ColAbsJour").Ordre, 9u);
    EXPECT_EQ(Colonne("ColAbsJour").Largeur, 7u);
    EXPECT_EQ(Colonne("ColAbsMois").Ordre, 1u);
    EXPECT_EQ(Colonne("ColAbsMois").Etat, 3);

    // A count the stream cannot hold: refused before any record is read.
    std::vector<uint8_t> faux;
    // The stream holds a single record after this count. That record is valid and gives rank 9, so
    // a rank still at 2 afterwards shows it was not applied.
    const uint32_t beaucoup = 0x7FFFFFFF;
    Bloc(faux, &beaucoup, 4);
    Bloc(faux, jour.data(), 64);
    // The first half left this column at rank 9; without the reset the last check would fail.
    InitialiserColonnesAbsencesCoursNonAssures();
    TMemoryStream flux(faux);
    TBinaryFormatterWithSize f(&flux);
    EXPECT_FALSE(LireColonnesAbsencesCoursNonAssures(f));
    EXPECT_EQ(Colonne("ColAbsJour").Ordre, 2u);
}

} // namespace test_impression_cours_non_assures
