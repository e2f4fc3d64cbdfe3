/*
 * Checks relaxations one by one, gathered in a set, and in the 196-byte block that stores the set.
 * Most tests build relaxations of a five-parameter kind from a diagnostic number, a week domain
 * and a bit mask of genres, then drive them through TAssouplissement and TJeuDAssouplissements.
 * The block tests share a fixture that keeps base 0 current, because blocks are read and written
 * under that base alone. The last test goes through the base's information stream instead: write,
 * read (which opens the placement), then write again. There the set belongs to ContextePlacement()
 * and must be fetched again once the placement is released.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/OuverturePlacement.h"
#include "placement/model/TypesDiagnostics.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace test_assouplissements {

using S = TypeDomaineHebdomadaire;

// Not a stand-in: a kind of five parameters, the first defaulting to 7, with the base class's own answers (the
// quantity, the threshold, the margin), which every concrete kind overrides; the layout tests fill its five
// parameter bytes.
constexpr TParametreAssouplissement ParametresEssai[] = {{"A", TGenreTolerance::Fois, 0, 9, 7},
                                                         {"B", TGenreTolerance::Fois, 0, 9, 0},
                                                         {"C", TGenreTolerance::Fois, 0, 9, 0},
                                                         {"D", TGenreTolerance::Fois, 0, 9, 0},
                                                         {"E", TGenreTolerance::Fois, 0, 9, 0}};
constexpr TTypeAssouplissement TypeEssai{"TAssouplissementEssai", ParametresEssai};

// Adds no behaviour of its own: it binds the base class to TypeEssai and gives the tests all five
// parameter bytes at once, so that they can be compared as a whole.
class TAssouplissementEssai : public TAssouplissement {
public:
    TAssouplissementEssai(uint8_t diagnostic, S semaines, uint8_t genres)
        : TAssouplissement(TypeEssai, diagnostic, semaines, genres)
    {
    }
    TParametresAssouplissement Parametres() const
    {
        TParametresAssouplissement p{};
        EcrireParametres(p);
        return p;
    }
};

std::unique_ptr<TAssouplissementEssai> Essai(uint8_t diagnostic, S semaines, uint8_t genres)
{
    return std::make_unique<TAssouplissementEssai>(diagnostic, semaines, genres);
}

TEST(Assouplissement, ActiveAndCountStayConsistent)
{
    TAssouplissementEssai a(DiagMaximumHoraireRessourceJourneeAB, S::Toutes(), 1);
    EXPECT_FALSE(a.Actif());
    EXPECT_EQ(a.Nombre(), 0);
    // Activating a relaxation whose count is 0 raises the count to 1; setting the count to 0 later
    // deactivates it. Neither state can be left without the other following.
    a.FixerActif(true);
    EXPECT_TRUE(a.Actif());
    EXPECT_EQ(a.Nombre(), 1);
    EXPECT_EQ(a.Parametre(0), 7); // unset parameters take their defaults
    a.FixerNombre(3);
    EXPECT_TRUE(a.Actif());
    a.FixerNombre(0);
    EXPECT_FALSE(a.Actif());
    EXPECT_EQ(a.Nombre(), 0);
}

TEST(Assouplissement, MarginOfAnExcess)
{
    TAssouplissementEssai a(4, S::Toutes(), 1);
    // An excess is admitted up to the margin itself, and the output is then margin - excess + 1: 2
    // - 2 + 1 = 1, and 2 - 0 + 1 = 3. A margin of -1 refuses an excess of 1.
    struct Cas {
        int8_t marge;
        int32_t exces;
        bool admis;
        int32_t sortie;
    } cas[] = {{2, 2, true, 1}, {2, 3, false, -5}, {2, 0, true, 3}, {-1, 1, false, -5}};
    for (const Cas& c : cas) {
        EvaluationAssouplissement e;
        e.Marges.Montants[0] = c.marge;
        // A value no admitted case yields, so the refused cases show that the output is left
        // untouched.
        int32_t sortie = -5;
        EXPECT_EQ(a.ComparerMarge(c.exces, e, sortie), c.admis) << int(c.marge) << " " << c.exces;
        EXPECT_EQ(sortie, c.sortie);
    }
}

TEST(Assouplissement, QuantityThresholdAndSummary)
{
    TAssouplissementEssai a(4, S::DeA(1, 10), 1);
    CleViolation cle{};
    QuantiteViolation q{};
    q.Octets[0] = 2;
    EvaluationAssouplissement e;
    a.EvaluerQuantiteAvecSeuil(cle, q, e);
    EXPECT_FALSE(e.Admis); // inactive: no threshold applied
    EXPECT_EQ(e.Marges.Montants[0], 2);
    EXPECT_FALSE(a.SeuilAdmet(e));
    a.FixerActif(true);
    // The evaluation is the one refused just above, with its amount of 2; the activation alone
    // changes the answer.
    EXPECT_TRUE(a.SeuilAdmet(e));
    q.Octets[0] = 0xFF; // -1: within the limit
    a.EvaluerQuantite(cle, q, e);
    EXPECT_TRUE(e.Admis);

    // The summary allows 2 in week 5 and 0 in week 20 (outside the relaxation's weeks).
    TResumeViolation resume;
    // Evaluations is indexed by week - 1, so entry 4 is week 5. Week 20 would refuse an amount of
    // 2 if it were compared; the relaxation covers weeks 1 to 10, which leaves week 5 as the one
    // week tested.
    resume.Semaines = S::DeA(5, 5) | S::DeA(20, 20);
    resume.Evaluations[4].Marges.Montants[0] = 2;
    EvaluationAssouplissement v;
    v.Marges.Montants[0] = 2;
    EXPECT_TRUE(a.TesterResume(v, S::Toutes(), &resume));
    v.Marges.Montants[0] = 3;
    EXPECT_FALSE(a.TesterResume(v, S::Toutes(), &resume));
    // Weeks 6 to 52 meet the relaxation's in 6 to 10, where the summary has nothing: with no week
    // to compare, the test passes.
    EXPECT_TRUE(a.TesterResume(v, S::DeA(6, 52), &resume)); // no common week
    int32_t marge = 0;
    EXPECT_TRUE(a.TesterPlace(5, 0, marge, 1, &resume, true));
    EXPECT_EQ(marge, 2);
    EXPECT_FALSE(a.TesterPlace(5, 0, marge, 1, &resume, false));
    // Unlike TesterResume, which accepts when no week is shared, TesterPlace refuses a week the
    // summary lacks.
    EXPECT_FALSE(a.TesterPlace(6, 0, marge, 1, &resume, true));
}

TEST(JeuDAssouplissements, ChercherByKindGenreAndWeeks)
{
    // The genre searched is a bit position in each mask: 0b00101 answers to genres 0 and 2,
    // 0b01100 to 2 and 3. Overlapping weeks are enough, and the first match in order of insertion
    // wins: weeks 5 to 12 touch both relaxations of kind 4 and give index 0. An empty week domain
    // finds nothing.
    TJeuDAssouplissements jeu;
    jeu.Ajouter(Essai(4, S::DeA(1, 10), 0b00101)); // teachers and classes
    jeu.Ajouter(Essai(4, S::DeA(11, 52), 0b00001));
    jeu.Ajouter(Essai(15, S::Toutes(), 0b01100));
    struct Cas {
        uint8_t diagnostic, genre;
        S semaines;
        int attendu; // index in the list, -1 for none
    } cas[] = {
        {4, 0, S::DeA(5, 12), 0},  {4, 0, S::DeA(20, 30), 1}, {4, 2, S::DeA(20, 30), -1},
        {4, 1, S::DeA(1, 52), -1}, {15, 3, S::DeA(1, 1), 2},  {15, 0, S::DeA(1, 1), -1},
        {12, 0, S::Toutes(), -1},  {4, 2, S::Vide(), -1},
    };
    for (const Cas& c : cas) {
        TAssouplissement* a = jeu.Chercher(c.diagnostic, c.genre, c.semaines);
        EXPECT_EQ(a, c.attendu < 0 ? nullptr : jeu.Element(uint32_t(c.attendu)))
            << int(c.diagnostic) << " " << int(c.genre);
    }
    EXPECT_EQ(jeu.Element(3), nullptr);
    jeu.Element(0)->FixerNombre(4);
    jeu.Element(2)->LireParametres({3, 4, 0, 0, 0});
    // The standard values are a count of 1, not 0, and each parameter's declared default, here 7
    // then zeros.
    jeu.ValeursStandards();
    EXPECT_EQ(jeu.Element(0)->Nombre(), 1);
    EXPECT_EQ(static_cast<TAssouplissementEssai*>(jeu.Element(2))->Parametres(), (TParametresAssouplissement{7, 0, 0, 0, 0}));
}

TEST(JeuDAssouplissements, OldKindNumbers)
{
    // Numbers 0, 1 and 4 stay as they are, while 5 becomes 12. The last old number converted here
    // is 29; 30 and 255 give 0.
    const std::pair<uint8_t, uint8_t> cas[] = {{0, 0}, {1, 1}, {4, 4},   {5, 12},  {8, 15},
                                               {15, 33}, {17, 40}, {29, 53}, {30, 0}, {255, 0}};
    for (auto [ancien, nouveau] : cas)
        EXPECT_EQ(ConvertirDiagnosticAncien(ancien), nouveau) << int(ancien);
}

class BlocAssouplissements : public ::testing::Test {
protected:
    void SetUp() override
    {
        garde = std::make_unique<BaseCouranteGuard>(0);
        jeu.Ajouter(Essai(4, S::DeA(1, 10), 0b00101));
        jeu.Ajouter(Essai(15, S::DeA(3, 3), 0b01100));
    }
    void TearDown() override { garde.reset(); }
    // The cast holds because the fixture adds nothing but TAssouplissementEssai. The index must
    // exist: Element returns null past the end, and the result is dereferenced here.
    TAssouplissementEssai& Element(uint32_t i) { return *static_cast<TAssouplissementEssai*>(jeu.Element(i)); }
    static TypeVersion Version(uint32_t majeure)
    {
        TypeVersion v;
        v.Majeure = majeure;
        return v;
    }
    std::unique_ptr<BaseCouranteGuard> garde;
    TJeuDAssouplissements jeu;
};

TEST_F(BlocAssouplissements, WrittenByteForByte)
{
    Element(0).FixerNombre(2);
    Element(0).FixerActif(true);
    Element(0).LireParametres({1, 2, 3, 4, 5});
    jeu.MaxContraintes = 3;
    const TBlocAssouplissements bloc = jeu.EcrireBloc();
    // Twelve entries of 16 bytes (192), then the maximum on four bytes, lowest first. In an entry,
    // bytes 0 to 6 hold the weeks, 7 the genre, 8 the kind, 9 the active flag, 10 the count and 11
    // to 15 the parameters. Bytes not set below must be written as zero.
    std::array<uint8_t, 196> attendu{};
    const S s0 = S::DeA(1, 10), s1 = S::DeA(3, 3);
    std::memcpy(&attendu[0], s0.Octets, 7);
    attendu[7] = 0;  // lowest genre of {teacher, class}
    attendu[8] = 4;
    attendu[9] = 1;
    attendu[10] = 2;
    for (uint8_t i = 0; i < 5; ++i)
        attendu[11 + i] = uint8_t(i + 1);
    std::memcpy(&attendu[16], s1.Octets, 7);
    attendu[16 + 7] = 2; // lowest genre of {class, part}
    attendu[16 + 8] = 15;
    attendu[16 + 9] = 0;
    // The parameter bytes that follow stay 0 as well: this relaxation was never activated or given
    // parameters, and its default of 7 is not written.
    attendu[16 + 10] = 0;
    attendu[192] = 3;
    EXPECT_EQ(std::vector<uint8_t>(bloc.begin(), bloc.end()), std::vector<uint8_t>(attendu.begin(), attendu.end()));

    // Read back into a fresh set; a maximum of 0 is read as 1.
    TJeuDAssouplissements autre;
    autre.Ajouter(Essai(4, S::DeA(1, 10), 0b00101));
    autre.Ajouter(Essai(15, S::DeA(3, 3), 0b01100));
    TBlocAssouplissements zero = bloc;
    octets::PutU32(&zero[192], 0);
    // Neither the 0 in the block nor the 1 expected, so the check shows that the read replaced it.
    autre.MaxContraintes = 7;
    autre.LireBloc(zero, Version(13));
    EXPECT_EQ(autre.MaxContraintes, 1u);
    EXPECT_TRUE(autre.Element(0)->Actif());
    EXPECT_EQ(autre.Element(0)->Nombre(), 2);
    EXPECT_EQ(static_cast<TAssouplissementEssai*>(autre.Element(0))->Parametres(),
              (TParametresAssouplissement{1, 2, 3, 4, 5}));
    EXPECT_FALSE(autre.Element(1)->Actif());
}

TEST_F(BlocAssouplissements, OnlyTheFirstBaseReadsAndWrites)
{
    Element(0).FixerActif(true);
    TBlocAssouplissements bloc = jeu.EcrireBloc();
    {
        BaseCouranteGuard autre(1);
        EXPECT_EQ(jeu.EcrireBloc(), TBlocAssouplissements{});
        // The block now differs from the set in the second entry's active flag, which must not
        // reach the set while base 1 is current.
        bloc[16 + 9] = 1;
        jeu.LireBloc(bloc, Version(13));
    }
    EXPECT_FALSE(Element(1).Actif());
}

TEST_F(BlocAssouplissements, LayoutsByVersion)
{
    // Version 10: 8 entries from offset 1, the maximum at 129, old kind numbers (5 is kind 12).
    TJeuDAssouplissements grand;
    for (int i = 0; i < 9; ++i)
        grand.Ajouter(Essai(12, S::DeA(i + 1, i + 1), 0b1));
    // 1 + 8 * 16 + 4 = 133 bytes. The loop's bound stops at the eighth entry, which ends at 1 +
    // 112 + 16 = 129; the ninth relaxation has no entry and must stay inactive.
    std::vector<uint8_t> v10(133, 0);
    for (int i = 0; i < 9 && 1 + 16 * i + 16 <= 129; ++i) {
        uint8_t* e = &v10[size_t(1 + 16 * i)];
        const S s = S::DeA(i + 1, i + 1);
        std::memcpy(e, s.Octets, 7);
        e[8] = 5;
        e[9] = 1;
        e[10] = 2;
    }
    octets::PutU32(&v10[129], 4);
    grand.LireBloc(v10, Version(10));
    EXPECT_EQ(grand.MaxContraintes, 4u);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(grand.Element(i)->Nombre(), 2) << i;
    EXPECT_FALSE(grand.Element(8)->Actif());

    // Version 11 converts the kind; version 12 reads it as it stands.
    TBlocAssouplissements courant{};
    const S s = S::DeA(1, 10);
    std::memcpy(&courant[0], s.Octets, 7);
    courant[8] = 4; // old 4 is 4 and new 4 is 4
    courant[9] = 1;
    courant[10] = 1;
    courant[16 + 8] = 8; // old 8 is 15; new 8 matches nothing
    std::memcpy(&courant[16], S::DeA(3, 3).Octets, 7);
    courant[16 + 7] = 2;
    courant[16 + 9] = 1;
    courant[16 + 10] = 3;
    jeu.LireBloc(courant, Version(11));
    EXPECT_TRUE(Element(1).Actif());
    EXPECT_EQ(Element(1).Nombre(), 3);
    // Clears what version 11 has just read, so that an active relaxation after the next read could
    // come from version 12 alone.
    Element(1).FixerNombre(0);
    jeu.LireBloc(courant, Version(12));
    EXPECT_FALSE(Element(1).Actif());
    EXPECT_TRUE(Element(0).Actif());

    // Before version 10 nothing is read.
    Element(0).FixerNombre(0);
    // The block holds a maximum of 0, which a read would turn into 1; keeping 5 shows that the
    // maximum was skipped too.
    jeu.MaxContraintes = 5;
    jeu.LireBloc(courant, Version(9));
    EXPECT_FALSE(Element(0).Actif());
    EXPECT_EQ(jeu.MaxContraintes, 5u);
}

// The start-up's hooks of the parameters section. A set without kinds gives the stored block back
// byte for byte; the standard set, made when the base opens, reads its entries from the block and
// writes the same block again.
TEST_F(BlocAssouplissements, TheStoredBlockComesBackByteForByte)
{
    // A destructor does the cleanup because a failed ASSERT returns from the test at once, and the
    // placement, kept blocks and base information are global state that later tests would inherit.
    struct Fermeture {
        ~Fermeture()
        {
            LibererPlacement();
            OublierBlocsConserves();
            InitialiserInfosBase(0);
        }
    } fermeture;
    InitialiserInfosBase(0);
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    InfosBase().DateDebutAnnee = 45999; // whole weeks, which reading keeps
    // With both ends counted, 46306 - 45999 + 1 = 308 days, or 44 weeks of 7.
    InfosBase().DateFinAnnee = 46306;
    TBlocAssouplissements stocke{};
    // As 7 is odd, the values modulo 256 do not repeat within 196 bytes, so a shifted or swapped
    // byte shows. The maximum's lowest byte is 192 * 7 + 1 = 1345, that is 65, so it is neither 0
    // nor 1.
    for (size_t i = 0; i < stocke.size(); ++i)
        stocke[i] = uint8_t(i * 7 + 1);
    // Static because the hook below is a lambda turned into a plain function pointer, which cannot
    // capture a local variable.
    static TBlocAssouplissements aEcrire;
    const auto ecrireAvec = [](const TBlocAssouplissements& bloc) {
        aEcrire = bloc;
        TInstallationCrochet ecrire(CrochetsFluxInfosBase().RelaxationAEcrire,
                                    +[] { return std::vector<uint8_t>(aEcrire.begin(), aEcrire.end()); });
        std::vector<uint8_t> flux;
        // EXPECT rather than ASSERT: the lambda returns a value, and ASSERT can only be used where
        // the function returns void.
        EXPECT_TRUE(EcrireInfosBase(flux));
        return flux;
    };
    const std::vector<uint8_t> flux = ecrireAvec(stocke);
    const auto position = std::search(flux.begin(), flux.end(), stocke.begin(), stocke.end());
    ASSERT_NE(position, flux.end());
    // Kept as an offset, not an iterator, because it is applied further down to another stream.
    const auto debut = position - flux.begin();
    TypeVersion v13{};
    InitialiserVersionDuProgramme(v13);

    ASSERT_TRUE(LireInfosBase(flux, v13)); // which opens the placement of the base
    ASSERT_TRUE(ContextePlacement().Assouplissements);
    EXPECT_EQ(ContextePlacement().Assouplissements->Nombre(), 10u);
    EXPECT_EQ(ContextePlacement().Assouplissements->MaxContraintes, octets::GetU32(&stocke[192]));
    {
        // With an empty set in place, no relaxation can supply the entries, so equality with the
        // first stream means that the bytes read were kept, the maximum included.
        TInstallationCrochet sansGenres(ContextePlacement().Assouplissements, std::make_unique<TJeuDAssouplissements>());
        std::vector<uint8_t> encore;
        ASSERT_TRUE(EcrireInfosBase(encore));
        EXPECT_EQ(encore, flux);
    }

    // The standard set's own block: its entries changed, written, read into a fresh set and written again.
    TJeuDAssouplissements& jeu = *ContextePlacement().Assouplissements;
    jeu.Element(0)->FixerNombre(3);
    jeu.Element(0)->FixerActif(true);
    jeu.Element(3)->LireParametres({2, 5, 0, 0, 0});
    jeu.Element(8)->FixerActif(true);
    std::vector<uint8_t> standard;
    ASSERT_TRUE(EcrireInfosBase(standard));
    const TBlocAssouplissements bloc = jeu.EcrireBloc();
    EXPECT_TRUE(std::equal(bloc.begin(), bloc.end(), standard.begin() + debut));
    EXPECT_EQ(bloc[3 * 16 + 8], 13) << "the fourth relaxation is the worked half-days'";
    // The fourth entry starts at 3 * 16 = 48, so its first two parameters are bytes 59 and 60.
    EXPECT_EQ(bloc[3 * 16 + 11], 2);
    EXPECT_EQ(bloc[3 * 16 + 12], 5);
    // The reference jeu points into the placement released here and must not be used below; the
    // checks go back through ContextePlacement().
    LibererPlacement();
    ASSERT_TRUE(LireInfosBase(standard, v13));
    EXPECT_EQ(ContextePlacement().Assouplissements->Element(0)->Nombre(), 3);
    std::vector<uint8_t> relu;
    ASSERT_TRUE(EcrireInfosBase(relu));
    EXPECT_EQ(relu, standard);

    // The maximum read goes with the base: one made after it starts with the default.
    ASSERT_NE(ContextePlacement().Assouplissements->MaxContraintes, 1u);
    // Without this check, a maximum already equal to the default would let the last expectation
    // pass even if the old value had survived.
    LibererPlacement();
    InitialiserPlacementALOuverture();
    EXPECT_EQ(ContextePlacement().Assouplissements->MaxContraintes, 1u);
}

} // namespace test_assouplissements
