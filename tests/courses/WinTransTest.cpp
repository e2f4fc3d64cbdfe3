// The transformation of courses: the table's default lines, its settings block byte for byte and what a
// stored block may not hold, the totals and the forecast check, the selection filtered and the question,
// and the courses replaced by their copies.

#include "courses/FixtureCommandesCours.h"

#include "courses/WinTrans.h"
#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "framework/base/Serialisation.h"

#include <gtest/gtest.h>

#include <set>

namespace test_win_trans {

using namespace vok::test;
using L = TLigneTransformation;

// Every test starts with an empty line table, so the lines a test finds were put there by itself
// or by the code it calls. Stored blocks are composed by hand in the helpers below, which checks
// the reader against bytes and not against the writer. An L is filled in the order duration,
// count, fortnight flag, tick and two spare bytes.
class WinTransTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        // TableTransformation() hands out one shared table that the tests assign through. Without
        // this reset a line left by an earlier test would change the counts.
        FixtureCommandesCours::SetUp();
        Installer(TableTransformation(), std::vector<L>{});
    }
    // The length prefix takes four bytes, low byte first, but just the lowest is filled, so the
    // content must stay under 256 bytes. A line's 12 bytes give 12, 0, 0, 0 and then the content.
    static std::vector<uint8_t> Bloc(const std::vector<uint8_t>& octets)
    {
        std::vector<uint8_t> b = {uint8_t(octets.size()), 0, 0, 0};
        b.insert(b.end(), octets.begin(), octets.end());
        return b;
    }
    // The duration fills four bytes and the count one byte out of its four, so counts above 255
    // are cut. The two flags go in unchecked, which lets a test store a 2. Ligne(3, 2, 1, 1) gives
    // 3 0 0 0, 2 0 0 0, 1, 1, 0, 0 behind its prefix.
    static std::vector<uint8_t> Ligne(uint32_t duree, uint32_t nombre, uint8_t quinzaine, uint8_t cochee)
    {
        return Bloc({uint8_t(duree), uint8_t(duree >> 8), uint8_t(duree >> 16), uint8_t(duree >> 24), uint8_t(nombre), 0,
                     0, 0, quinzaine, cochee, 0, 0});
    }
    // The announced count is independent of the lines passed, so a test can promise more lines
    // than follow.
    static std::vector<uint8_t> Fichier(uint32_t n, const std::vector<std::vector<uint8_t>>& lignes)
    {
        std::vector<uint8_t> f = Bloc({uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
        for (const auto& l : lignes)
            f.insert(f.end(), l.begin(), l.end());
        return f;
    }
    // The return value says whether the block was accepted, while the lines land in the shared
    // table; callers check both.
    static bool Lire(const std::vector<uint8_t>& octets)
    {
        TMemoryStream flux(octets);
        return LireLignesTransformation(&flux);
    }
    // The walk moves the table's current course. A test that relies on the current course has to
    // look it up again afterwards.
    static std::vector<uint32_t> TousLesCours()
    {
        std::vector<uint32_t> tous;
        TCours* h = TableCoursCourante();
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            tous.push_back(XiNumeroCourant(h));
        return tous;
    }
    static bool Existe(uint32_t cours)
    {
        const std::vector<uint32_t> tous = TousLesCours();
        return std::find(tous.begin(), tous.end(), cours) != tous.end();
    }
    // Replaces the whole table instead of adding to it, so Lignes({}) empties it.
    static void Lignes(std::vector<L> lignes) { TableTransformation() = std::move(lignes); }
};

TEST_F(WinTransTest, DefaultLinesAreSixteenUntickedSingleCopiesRegisteredWithTheSettingsReset)
{
    // Running the registered routines, and not the defaults function itself, makes the test fail
    // too when the registration is missing.
    for (const auto& routine : RoutinesDefautsParametres(EtapeDefautsParametres::ConversionsEtAffichages))
        routine();
    const std::vector<L>& t = TableTransformation();
    ASSERT_EQ(t.size(), 16u) << "the reset of the base's settings sets them";
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].Duree, uint32_t(i / 2 + 1)) << i;
        EXPECT_EQ(t[i].Quinzaine, uint8_t(i % 2)) << "weekly then fortnightly";
        EXPECT_EQ(t[i].Nombre, 1u);
        EXPECT_EQ(t[i].Cochee, 0);
    }
}

TEST_F(WinTransTest, TheBlockIsACountThenTwelveBytesPerLineEachLengthPrefixed)
{
    // The second line has four different bytes in each number, so a swapped order or a narrowed
    // field shows. The spare bytes 7 and 9 show that they are written as held and not zeroed.
    Lignes({L{3, 2, 1, 1, {7, 9}}, L{0x01020304, 0x0A0B0C0D, 0, 0, {0, 0}}});
    TMemoryStream flux;
    ASSERT_TRUE(EcrireLignesTransformation(flux));
    const std::vector<uint8_t> attendu = {
        4, 0, 0, 0, 2, 0, 0, 0,                                         // the count block
        12, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 1, 7, 9,                // the first line, its two spare bytes kept
        12, 0, 0, 0, 4, 3, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A, 0, 0, 0, 0};   // little endian
    EXPECT_EQ(flux.Octets(), attendu);
    // Read back, the table is the same (its spare bytes too).
    Lignes({});
    const std::vector<uint8_t> court = Fichier(1, {Ligne(3, 2, 1, 1)});
    ASSERT_TRUE(Lire(court));
    ASSERT_EQ(TableTransformation().size(), 1u);
    EXPECT_TRUE(TableTransformation()[0].MemeType(L{3, 2, 1, 1, {0, 0}}));
}

TEST_F(WinTransTest, ReadingKeepsALineStoredTwiceOnceAndNoStreamIsAnEmptyTable)
{
    // The third line repeats the first, so a count of 3 leaves two lines, and the 4-step line
    // keeps its place at index 1.
    ASSERT_TRUE(Lire(Fichier(3, {Ligne(2, 1, 0, 1), Ligne(4, 1, 1, 0), Ligne(2, 1, 0, 1)})));
    ASSERT_EQ(TableTransformation().size(), 2u);
    EXPECT_EQ(TableTransformation()[1].Duree, 4u);
    // The defaults are put back first; the empty table that follows can then come from reading no
    // stream.
    InitialiserLignesTransformation();
    EXPECT_TRUE(LireLignesTransformation(nullptr));
    EXPECT_TRUE(TableTransformation().empty());
    // A count of zero is a valid block: it empties the table and succeeds, where a damaged one
    // brings the defaults back.
    EXPECT_TRUE(Lire(Fichier(0, {})));
    EXPECT_TRUE(TableTransformation().empty());
}

TEST_F(WinTransTest, AStoredBlockNoBaseCanHoldFallsBackToTheDefaults)
{
    // The lower bound of 1 keeps the limit usable when the base gives no places per day. It serves
    // both sides of the boundary: pas + 1 is refused and pas is read.
    const uint32_t pas = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    // Each case breaks one rule and leaves the rest valid, so a failure points at one check. The
    // line block of another size, for instance, has a correct prefix of 8 for its 8 bytes, and
    // must fail on its size and not on the end of the stream.
    const struct {
        const char* Cas;
        std::vector<uint8_t> Octets;
    } cas[] = {
        {"a short count block", {2, 0, 0, 0, 1, 0}},
        {"a short line", [] {
             auto f = Fichier(1, {});
             const auto l = Ligne(2, 1, 0, 0);
             // The prefix still announces 12 bytes but 9 remain.
             f.insert(f.end(), l.begin(), l.end() - 3);
             return f;
         }()},
        {"a count beyond the bytes left", Fichier(0xFFFFFFFF, {Ligne(2, 1, 0, 0)})},
        {"a line block of another size", Fichier(1, {Bloc({2, 0, 0, 0, 1, 0, 0, 0})})},
        {"a duration of 0", Fichier(1, {Ligne(0, 1, 0, 0)})},
        {"a duration above the steps of a day", Fichier(1, {Ligne(pas + 1, 1, 0, 0)})},
        {"a fortnight flag of 2", Fichier(1, {Ligne(2, 1, 2, 0)})},
        {"a tick of 2", Fichier(1, {Ligne(2, 1, 0, 2)})},
    };
    for (const auto& c : cas) {
        // This line differs from the defaults, so finding 16 lines starting at 1 step proves that
        // the refused read replaced the table.
        Lignes({L{5, 5, 0, 1, {0, 0}}});
        EXPECT_FALSE(Lire(c.Octets)) << c.Cas;
        ASSERT_EQ(TableTransformation().size(), 16u) << c.Cas;
        EXPECT_EQ(TableTransformation()[0].Duree, 1u) << c.Cas;
    }
    // The longest a day allows is read.
    EXPECT_TRUE(Lire(Fichier(1, {Ligne(pas, 1, 0, 0)})));
}

TEST_F(WinTransTest, TheSettingsFileItemReadsAndWritesTheBlock)
{
    ProprietairePreferences& p = ProprietaireDePreferences(ItemPreferences::TransformationCours);
    ASSERT_TRUE(p.Lire && p.Ecrire && p.Defaut);
    Lignes({L{6, 4, 1, 1, {}}});
    TMemoryStream flux;
    {
        // The formatter goes out of scope before the bytes are counted.
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(p.Ecrire(f));
    }
    EXPECT_EQ(flux.Octets().size(), 8u + 16u);
    // Writing left the position at the end, where nothing remains to read. The table is emptied as
    // well, so the line checked below must come from the stream.
    flux.SetPosition(0);
    Lignes({});
    {
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(p.Lire(f));
    }
    ASSERT_EQ(TableTransformation().size(), 1u);
    EXPECT_TRUE(TableTransformation()[0].MemeType(L{6, 4, 1, 1, {}}));
    p.Defaut(true);
    EXPECT_EQ(TableTransformation().size(), 16u);
}

TEST_F(WinTransTest, TotalsCountTickedLinesAndASplitLineTwice)
{
    // The third line is unticked and the fourth has a count of 0; neither may add anything.
    std::vector<L> lignes = {L{2, 2, 0, 1, {}}, L{3, 1, 1, 1, {}}, L{8, 5, 0, 0, {}}, L{4, 0, 0, 1, {}}};
    TTotauxTransformation t = TotauxTransformation(lignes);
    EXPECT_EQ(t.Cours, 3u);
    EXPECT_EQ(t.DureeQuinzaine, 11u) << "2 x 2 x 2 + 3 x 1: 5.5 steps a week";
    t = TotauxTransformation(lignes, {1});
    EXPECT_EQ(t.Cours, 4u);
    EXPECT_EQ(t.DureeQuinzaine, 14u);
    EXPECT_TRUE(TransformationPossible(lignes));
    // One line is ticked without a count, the other has a count without a tick, so no course would
    // come out.
    EXPECT_FALSE(TransformationPossible({L{2, 0, 0, 1, {}}, L{2, 3, 0, 0, {}}}));
}

TEST_F(WinTransTest, TheForecastCheckEndsEvenWhenAStepIsZero)
{
    // The total must equal C + d x D + e x R. A step of 0 drops its term, and with both steps
    // above 0 each must be used at least once. For 6, 4, 2, 3 in the refused case, 2 is left to
    // fill while one of each already needs 5.
    const struct {
        uint32_t Total, C, D, R;
        bool Attendu;
    } cas[] = {
        {10, 4, 3, 0, true},   // 4 + 2 x 3
        {10, 4, 4, 0, false},  // 6 is no multiple of 4
        {10, 4, 0, 0, false},  // nothing to fill 6 with
        {4, 4, 0, 0, true},    {10, 4, 0, 3, true},  {10, 4, 0, 4, false}, {11, 4, 2, 3, true}, // 4 + 2 x 2 + 1 x 3
        {6, 4, 2, 3, false},   // d and e both at least 1
        {3, 4, 1, 1, false},   // below the class duration
        {4000000000u, 1, 0, 7, false},
    };
    // The large total leaves 3999999999 for a step of 7, which is 2 too many for a multiple. The
    // zero step beside it must not make the search endless.
    for (const auto& c : cas)
        EXPECT_EQ(TotalConformeAuService(c.Total, c.C, c.D, c.R), c.Attendu) << c.Total << " " << c.C << " " << c.D << " " << c.R;
}

TEST_F(WinTransTest, AServiceLoadsItsTypesOnTheLinesAndTheUsersLinesComeBack)
{
    Lignes({L{7, 3, 0, 1, {}}});
    // Loading a service overwrites the table, so the user's lines have to be saved before it.
    SauverLignesTransformation();
    // Entry 1 stays empty between the two filled ones, so loading has to pass over a gap.
    TTypesCoursPrevisionnels types{};
    types[0] = {2, 3, 2, 0}; // 3 weekly courses of 2 steps
    types[2] = {3, 1, 3, 1}; // 1 fortnightly split course of 3 steps
    std::vector<size_t> dedoublees;
    ChargerLignesDepuisService(types, dedoublees);
    const std::vector<L>& t = TableTransformation();
    ASSERT_EQ(t.size(), 16u);
    EXPECT_TRUE(t[2].MemeType(L{2, 3, 0, 1, {}})) << "the first weekly line reaching 2 steps";
    EXPECT_TRUE(t[5].MemeType(L{3, 1, 1, 1, {}}));
    EXPECT_EQ(dedoublees, std::vector<size_t>{5});
    EXPECT_EQ(TotauxTransformation(t, dedoublees).Cours, 5u);
    // The saved table held one line. Restoring puts it behind the 16 defaults, at index 16.
    RestaurerLignesTransformation();
    ASSERT_EQ(TableTransformation().size(), 17u) << "the defaults and the user's own line";
    EXPECT_TRUE(TableTransformation()[16].MemeType(L{7, 3, 0, 1, {}}));
}

TEST_F(WinTransTest, EqualLinesMakeOneTypeAndThirteenTypesAreRefused)
{
    const std::vector<L> lignes = {L{2, 1, 0, 1, {}}, L{4, 2, 1, 1, {}}, L{2, 3, 0, 1, {}}, L{2, 5, 0, 0, {}}};
    TTypesCoursPrevisionnels types{};
    ASSERT_TRUE(TypesDepuisLignes(lignes, {}, types));
    EXPECT_EQ(types[0].DureePas, 2u);
    EXPECT_EQ(types[0].Nombre, 4u) << "two equal lines, one type of summed count";
    EXPECT_EQ(types[0].Periode, 2);
    EXPECT_EQ(types[1].DureePas, 4u);
    EXPECT_EQ(types[1].Periode, 3);
    EXPECT_EQ(types[2].Nombre, 0u);
    // The split state makes another type.
    ASSERT_TRUE(TypesDepuisLignes(lignes, {2}, types));
    EXPECT_EQ(types[0].Nombre, 1u);
    EXPECT_EQ(types[1].Genre, 1);
    EXPECT_EQ(types[1].Nombre, 3u);
    std::vector<L> treize;
    // Thirteen different durations leave nothing to merge.
    for (uint32_t d = 1; d <= 13; ++d)
        treize.push_back(L{d, 1, 0, 1, {}});
    // The 9 is a marker: it survives if the refused call leaves the caller's array alone.
    types[0].Nombre = 9;
    EXPECT_FALSE(TypesDepuisLignes(treize, {}, types));
    EXPECT_EQ(types[0].Nombre, 9u) << "nothing cut silently, nothing written";
}

TEST_F(WinTransTest, PlacedCoursesLeaveTheSelectionBeforeTheQuestion)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    // The placed course sits in the middle of the selection, so the result also shows that the
    // others keep their order.
    Placer(b, 3, S::Toutes());
    Selectionner({a, b, c});
    int32_t avant = 0, apres = 0;
    FiltrerSelectionTransformation(avant, apres);
    EXPECT_EQ(avant, 3);
    EXPECT_EQ(apres, 2);
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{a, c}));
}

TEST_F(WinTransTest, TheQuestionNamesTheActivePeriodAndTheFixedCourses)
{
    const uint32_t a = CoursDe(trimestres);
    Selectionner({a});
    EXPECT_TRUE(QuestionTransformation().Texte.empty()) << "the whole year, nothing closed";
    Activer(t1);
    TQuestionTransformation q = QuestionTransformation();
    EXPECT_NE(q.Titre.find(TraduireCle("WinAffCoursPeriodeActive")), std::string::npos);
    EXPECT_NE(q.Texte.find(TraduireCle("WinTransCoursTransformeUniquementSurPeriodeActive")), std::string::npos);
    EXPECT_NE(q.Texte.find(TraduireCle("WinTransConfirmezTransformation")), std::string::npos);
    // Clearing this field makes the first course a fixed one for the question's title. Two
    // selected courses also switch the text to its plural key.
    Changer(a, [](TCours& k) { k.Fractionnable = 0; });
    const uint32_t b = CoursDe(trimestres);
    Selectionner({a, b});
    q = QuestionTransformation();
    EXPECT_NE(q.Texte.find(TraduireCle("WinTransCoursTransformesUniquementSurPeriodeActive")), std::string::npos);
    EXPECT_NE(q.Titre.find(TraduireCle("WinAffCoursAttentionCoursFixe")), std::string::npos);
    // Always shown, even with the confirmations hidden: No changes nothing.
    PreferencesUtilisateur().AfficherConfirmations = false;
    // The recorder answers No in the user's place and keeps the message, whose Afficher flag tells
    // whether the box was to be shown.
    MessagesEnregistres messages(ResultatMessage::Non);
    EXPECT_FALSE(ConfirmerTransformation());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Recus[0].Afficher);
}

TEST_F(WinTransTest, AWeeklyLineOfThreeReplacesTheCourseByThreeUnplacedCopies)
{
    const uint32_t prof = Professeur("MARTIN");
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, 0, prof);
    // Read now, because the course no longer exists after the transformation.
    const uint32_t identifiant = Lu(cours).IdentifiantCours;
    // The unticked second line would add five fortnightly copies if ticks were ignored.
    Lignes({L{4, 3, 0, 1, {}}, L{2, 5, 1, 0, {}}});
    Selectionner({cours});
    const std::vector<uint32_t> nouveaux = TransformerSelection();
    ASSERT_EQ(nouveaux.size(), 3u);
    EXPECT_FALSE(Existe(cours)) << "the course is gone";
    std::set<uint32_t> identifiants;
    for (uint32_t n : nouveaux) {
        const TCours c = Lu(n);
        EXPECT_EQ(uint32_t(c.Duree), 4u);
        EXPECT_EQ(uint8_t(c.Periode), PeriodeCours::SemaineAB);
        EXPECT_EQ(uint8_t(c.Etat), EtatCours::NonPlace);
        EXPECT_TRUE(CoursExtrait(n));
        EXPECT_EQ(S(c.DomainePotentiel), S::Toutes());
        identifiants.insert(uint32_t(c.IdentifiantCours));
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(n, 0, S::Toutes()), 1u) << "the teacher link is copied";
    }
    // A set drops duplicates, so three entries mean three distinct identifiers.
    EXPECT_EQ(identifiants.size(), 3u) << "each copy is a new course";
    EXPECT_EQ(identifiants.count(identifiant), 0u);
    EXPECT_EQ(Selection(), nouveaux) << "the copies form the selection";
}

TEST_F(WinTransTest, WeeksOutsideThePeriodsCoveredStayInAnUntouchedCourse)
{
    const uint32_t cours = CoursDe(trimestres);
    Activer(t1);
    Lignes({L{3, 1, 1, 1, {}}});
    Selectionner({cours});
    const std::vector<uint32_t> nouveaux = TransformerSelection();
    ASSERT_EQ(nouveaux.size(), 1u);
    EXPECT_EQ(uint8_t(Lu(nouveaux[0]).Periode), PeriodeCours::SemaineQ);
    EXPECT_EQ(S(Lu(nouveaux[0]).DomainePotentiel), Semaines(1, 12));
    // The rest of the year kept its course, as it was.
    std::vector<uint32_t> autres;
    // The result lists just the copies, so the course left over has to be found by walking the
    // table.
    for (uint32_t c : TousLesCours())
        if (c != nouveaux[0])
            autres.push_back(c);
    // One leftover, for weeks 13 to 52: the course is cut at the period's edge and keeps its own
    // duration and rhythm.
    ASSERT_EQ(autres.size(), 1u);
    EXPECT_EQ(S(Lu(autres[0]).DomainePotentiel), Semaines(13, 52));
    EXPECT_EQ(uint32_t(Lu(autres[0]).Duree), 2u);
    EXPECT_EQ(uint8_t(Lu(autres[0]).Periode), PeriodeCours::SemaineAB);
}

TEST_F(WinTransTest, PlacedAndComplexCoursesAreNotTransformedAndAnEmptyTableSaysSo)
{
    const uint32_t place = CoursDe(trimestres);
    Placer(place, 3, S::Toutes());
    // TransformerCoursCourant works on the table's current course, so the lookup has to come
    // first.
    ASSERT_TRUE(ChercherCours(place));
    std::vector<uint32_t> nouveaux;
    // The line itself is valid and ticked, so the refusal is due to the course being placed.
    EXPECT_FALSE(TransformerCoursCourant({L{2, 1, 0, 1, {}}}, nouveaux));
    const uint32_t simple = CoursDe(trimestres);
    ASSERT_TRUE(ChercherCours(simple));
    EXPECT_FALSE(TransformerCoursCourant({L{2, 1, 0, 0, {}}}, nouveaux)) << "no ticked line";
    EXPECT_TRUE(nouveaux.empty());
    EXPECT_TRUE(Existe(simple));
    // The shared table is still empty from SetUp, since the calls above received their lines as an
    // argument. The selection therefore has nothing to apply, and the message says so.
    Selectionner({simple});
    MessagesEnregistres messages;
    EXPECT_TRUE(TransformerSelection().empty());
    EXPECT_TRUE(messages.Contient(TraduireCle("WinTransPasTransformationAEffectuer")));
    EXPECT_TRUE(Existe(simple));
}

} // namespace test_win_trans
