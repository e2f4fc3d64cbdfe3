/*
 * Checks how pieces of a course that share an identifier are merged into one, and how nested holds
 * delay the timetable recomputation meanwhile. The first fixture only counts recomputations
 * through a hook and looks at the hold level. The second builds courses, relations and teachers in
 * tables, asks for a compaction, then reads the tables back to see which piece survived and with
 * which weeks, state and relations. Both depend on state shared by the whole program, namely the
 * hooks, the hold level and the current course, so the tests take care over when each is read or
 * reset.
 */
#include <gtest/gtest.h>

#include "framework/base/Crochets.h"
#include "model/courses/WinCompactageCours.h"

#include <stdexcept>
#include <utility>

namespace test_compactage_cours {

// Counts the recomputations of the weekly timetable.
class SuspensionRecalculTest : public ::testing::Test {
protected:
    int recalculs = 0;
    // Declared after the counter on purpose: the lambda writes to recalculs through this, so the
    // counter must exist before the hook is installed and outlive it.
    TInstallationCrochet<std::function<void()>> recalcul{CrochetsDeLEmploiDuTempsParSemaine().Recalculer,
                                                         [this] { ++recalculs; }};
    // Runs once the test body has ended and its local holds are destroyed, so a level other than 0
    // means a hold was never given back or was given back twice.
    void TearDown() override { EXPECT_EQ(NiveauSuspensionRecalcul(), 0); }
};

TEST_F(SuspensionRecalculTest, NestedHoldsRecomputeOnceAtTheOuterRelease)
{
    {
        auto externe = SuspendreRecalculEmploiDuTemps();
        {
            auto interne = SuspendreRecalculEmploiDuTemps();
            EXPECT_EQ(NiveauSuspensionRecalcul(), 2);
            // The request must not lower the level either: were it to take one off, the end of
            // this block would bring the level from 2 to 0 instead of the 1 expected below.
            ReprendreRecalculEmploiDuTemps(); // a request under a hold waits
        }
        EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
        EXPECT_EQ(recalculs, 0);
    }
    // One recomputation answers for everything above: the waiting request, the inner release and
    // the outer release.
    EXPECT_EQ(recalculs, 1);
}

TEST_F(SuspensionRecalculTest, ARequestWithoutHoldRecomputesAndLeavesTheCounterAtZero)
{
    // With no hold open each request recomputes at once, hence 2 for two calls. The level has to
    // stay at 0 rather than go down to -2, or later holds would start from a wrong count.
    ReprendreRecalculEmploiDuTemps();
    ReprendreRecalculEmploiDuTemps();
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(SuspensionRecalculTest, AHoldHandedToTheCallerIsReleasedOnceWhereverItEnds)
{
    // Returns a named local, which the language may either build in place or move. The level must
    // be 1 in both cases, so a move may neither release the hold nor count it twice.
    auto ouvrir = [] {
        auto garde = SuspendreRecalculEmploiDuTemps();
        return garde;
    };
    TSuspensionRecalcul garde = ouvrir();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    TSuspensionRecalcul autre = std::move(garde);
    // Reading the moved-from object is intended: it must know that it no longer owns the hold,
    // since its destructor still runs at the end of the test.
    EXPECT_FALSE(garde.Active());
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    autre.Reprendre();
    // The second call finds nothing left to release: the level stays at 0 and the count at 1.
    autre.Reprendre();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    EXPECT_EQ(recalculs, 1);
}

TEST_F(SuspensionRecalculTest, ACommandThatFailsHalfWayLeavesTheCounterWhereItStarted)
{
    auto externe = SuspendreRecalculEmploiDuTemps();
    // The exception unwinds the inner block, so the destructor of garde takes the level from 2
    // back to 1 while externe stays open.
    EXPECT_THROW(
        {
            auto garde = SuspendreRecalculEmploiDuTemps();
            throw std::runtime_error("échec");
        },
        std::runtime_error);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    // Released by hand so that the recomputation can be counted before the body ends; the
    // destructor that follows must then do nothing.
    externe.Reprendre();
    EXPECT_EQ(recalculs, 1);
}

} // namespace test_compactage_cours

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <vector>

namespace test_compactage_cours {

using S = TypeDomaineHebdomadaire;
// Both bounds are included: weeks 1 to 20 joined with 21 to 40 give exactly 1 to 40, with no gap
// and no overlap.
S Semaines(int32_t premiere, int32_t derniere) { return S::DeA(premiere, derniere); }

class CompactageCoursTest : public vok::test::TablesDeTest {
protected:
    CompactageCoursTest() : TablesDeTest(22, {&TableCours, &TableRelationCours, &TableRelationCoursRessource}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        for (const char* nom : {"MARTIN", "DURAND", "PETIT"}) {
            // The new teacher's number is read from the table's current record, so it has to be
            // taken right after the creation. Tests then name teachers by their index in
            // professeurs, from 0 to 2.
            ASSERT_TRUE(CreerProfesseur(nom, ""));
            professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
    }
    // A piece of course 7 over the weeks, unplaced, with a relation to each teacher given.
    uint32_t Piece(const S& semaines, std::vector<uint32_t> profs, uint8_t etat = EtatCours::NonPlace,
                   uint32_t identifiant = 7)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        // Kept at once, because the current course is shared state and the calls below need a
        // number that does not depend on it.
        const uint32_t n = CoursCourant();
        for (uint32_t p : profs)
            EXPECT_TRUE(AjouterRessourceAuCours(n, professeurs[p], GenreRessource::Professeur, semaines));
        Modifier(n, [&](TCours& x) {
            x.IdentifiantCours = identifiant;
            // A piece starts as its own father; Famille later redirects the son only.
            x.CoursPere = n;
            x.Duree = 2;
            x.DomainePotentiel = semaines;
            x.Etat = etat;
            x.Periode = PeriodeCours::SemaineAB;
            x.AlternanceAutomatique = 1;
            // Has to come after Etat is written, as CoursEstPlace is asked about the record being
            // filled. A placed piece gets place 3 and its weeks as DomaineCours; any other gets
            // NONPLACE() and a default domain.
            x.Place = CoursEstPlace(x) ? 3 : NONPLACE();
            x.DomaineCours = CoursEstPlace(x) ? semaines : S();
        });
        return n;
    }
    // Reads the record into the table's working article, lets f change it there and writes it
    // back. f should not read another course, since Lire goes through the same article. A failed
    // ASSERT leaves only this helper, not the calling test.
    static void Modifier(uint32_t n, const std::function<void(TCours&)>& f)
    {
        TCours* c = cadre::Article<TCours>(TableCours);
        ASSERT_TRUE(XiLireArticle(c, n));
        f(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    // Returns a copy, because the next read of the table reuses the article. It uses EXPECT since
    // ASSERT cannot be used in a function that returns a value.
    static TCours Lire(uint32_t n)
    {
        TCours* c = cadre::Article<TCours>(TableCours);
        EXPECT_TRUE(XiLireArticle(c, n));
        return *c;
    }
    // Compaction works on the current course, so the search has to come first. False covers a
    // course that was not found as well as one that merged with nothing.
    static bool Compacter(uint32_t n) { return ChercherCours(n) && CompacterCoursCourant(); }
    // A family needs both the relation record and the matching fields on each side.
    static void Famille(uint32_t pere, uint32_t fils)
    {
        ASSERT_TRUE(AjouterRelationCours(pere, fils));
        Modifier(pere, [](TCours& c) { c.Parente = ParenteCours::Pere; });
        Modifier(fils, [&](TCours& c) {
            c.Parente = ParenteCours::Fils;
            c.CoursPere = pere;
        });
    }
    // The weeks of each relation of the course to each teacher.
    std::vector<S> SemainesDesProfesseurs(uint32_t cours, uint32_t p)
    {
        // One entry per relation, not their union, so that a test can tell one relation over weeks
        // 1 to 40 from two relations over 1 to 20 and 21 to 40.
        std::vector<S> semaines;
        for (uint32_t r : RelationsDuCours(cours))
            if (RessourceDeRelation(r) == professeurs[p] && GenreRessourceDeRelation(r) == GenreRessource::Professeur) {
                S d;
                DomaineRelationDeRelation(r, d);
                semaines.push_back(d);
            }
        return semaines;
    }

    std::vector<uint32_t> professeurs;
    int recalculs = 0;
    TInstallationCrochet<std::function<void()>> recalcul{CrochetsDeLEmploiDuTempsParSemaine().Recalculer,
                                                         [this] { ++recalculs; }};
};

TEST_F(CompactageCoursTest, WhichPiecesMerge)
{
    struct Cas {
        const char* nom;
        S semainesA, semainesB;
        uint8_t etatA, etatB;
        bool fusion;
    };
    // Each case varies the weeks or the states only. In the second, weeks 15 to 20 belong to both
    // pieces, which is enough to refuse the merge.
    const Cas cas[] = {
        {"semaines disjointes", Semaines(1, 20), Semaines(21, 40), EtatCours::NonPlace, EtatCours::NonPlace, true},
        {"semaines qui se chevauchent", Semaines(1, 20), Semaines(15, 40), EtatCours::NonPlace, EtatCours::NonPlace,
         false},
        {"placé et non placé", Semaines(1, 20), Semaines(21, 40), EtatCours::Pose, EtatCours::NonPlace, false},
        {"en échec et non placé", Semaines(1, 20), Semaines(21, 40), EtatCours::NonPlace, EtatCours::EnEchec, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t a = Piece(c.semainesA, {0}, c.etatA);
        const uint32_t b = Piece(c.semainesB, {0}, c.etatB);
        // Reset after the pieces are built, so that the count covers the compaction alone.
        recalculs = 0;
        EXPECT_EQ(Compacter(a), c.fusion);
        EXPECT_EQ(CoursExiste(b), !c.fusion);
        // The piece asked for stays current whether or not it merged.
        EXPECT_EQ(CoursCourant(), a);
        if (c.fusion) {
            EXPECT_EQ(Lire(a).DomainePotentiel, c.semainesA | c.semainesB);
            EXPECT_EQ(Lire(a).Etat, c.etatB); // a kept 4 takes the other state
            EXPECT_EQ(recalculs, 1);
        }
        // Every case uses identifier 7, so a piece left behind would become a merge candidate in
        // the next one.
        SupprimerCours(a);
        SupprimerCours(b);
    }
}

TEST_F(CompactageCoursTest, AFailedPieceKeepsItsReasonThroughTheMerge)
{
    const uint32_t a = Piece(Semaines(1, 20), {0});
    const uint32_t b = Piece(Semaines(21, 40), {0}, EtatCours::EnEchec);
    // The reason is set on the piece that disappears, so the 5 read from the survivor can only
    // have come from it.
    Modifier(b, [](TCours& c) { c.RaisonEchec = 5; });
    ASSERT_TRUE(Compacter(a));
    EXPECT_FALSE(CoursExiste(b));
    EXPECT_EQ(Lire(a).Etat, EtatCours::EnEchec);
    EXPECT_EQ(Lire(a).RaisonEchec, 5u);
}

TEST_F(CompactageCoursTest, AnUnsharedIdentifierAndAHoldLeaveTheCourseAlone)
{
    const uint32_t a = Piece(Semaines(1, 20), {0}, EtatCours::NonPlace, 8);
    EXPECT_FALSE(Compacter(a));
    const uint32_t b = Piece(Semaines(21, 40), {0}, EtatCours::NonPlace, 8);
    {
        // The same pair merges further down, once the hold is gone; the open hold alone causes the
        // refusal here.
        auto suspension = SuspendreRecalculEmploiDuTemps();
        EXPECT_FALSE(Compacter(a));
        EXPECT_TRUE(CoursExiste(b));
    }
    // The single recomputation comes from the end of the hold. Creating the pieces and the refused
    // compaction before it added none.
    EXPECT_EQ(recalculs, 1);
    EXPECT_TRUE(Compacter(a));
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(CompactageCoursTest, TheSchoolYearIsStoredAsWeeksOneToFiftyTwo)
{
    // The year is cut to weeks 1 to 40, so the two pieces together cover all of it. The result is
    // then stored as every week, on the course and on its teacher relation alike.
    TInstallationCrochet annee(CrochetsDesCours().SemainesAnneeScolaire,
                               std::function<S()>([] { return Semaines(1, 40); }));
    const uint32_t a = Piece(Semaines(1, 20), {0});
    Piece(Semaines(21, 40), {0});
    ASSERT_TRUE(Compacter(a));
    EXPECT_EQ(Lire(a).DomainePotentiel, S::Toutes());
    EXPECT_EQ(SemainesDesProfesseurs(a, 0), std::vector<S>{S::Toutes()});
}

TEST_F(CompactageCoursTest, TeacherRelationsAreMergedOrAdded)
{
    const uint32_t a = Piece(Semaines(1, 20), {0});
    // The first teacher is on both pieces, so his relation is widened to 1 to 40. The second is on
    // this piece only and keeps weeks 21 to 40 when moved to the survivor.
    Piece(Semaines(21, 40), {0, 1});
    ASSERT_TRUE(Compacter(a));
    EXPECT_EQ(SemainesDesProfesseurs(a, 0), std::vector<S>{Semaines(1, 40)});
    EXPECT_EQ(SemainesDesProfesseurs(a, 1), std::vector<S>{Semaines(21, 40)});
}

TEST_F(CompactageCoursTest, RelationsWithDataOfTheirOwnMakeDifferentTeachersCount)
{
    // Different teachers without data of their own: identical pieces.
    const uint32_t a = Piece(Semaines(1, 20), {0});
    const uint32_t b = Piece(Semaines(21, 40), {1});
    EXPECT_TRUE(CoursIdentiques(a, b, TousCriteresCoursIdentiques));
    // A group name on one relation: the resources must then be the same.
    ASSERT_TRUE(ModifierNomGroupeRelation(RelationsDuCours(a).front(), "G1"));
    // Starts false so that the true expected below must come from the call.
    bool propres = false;
    // Still answers true although the teachers differ: the group name is reported through propres,
    // and it is CoursIdentiques that then refuses the pair.
    EXPECT_TRUE(RelationsProfesseursIdentiques(a, b, propres));
    EXPECT_TRUE(propres);
    EXPECT_FALSE(CoursIdentiques(a, b, TousCriteresCoursIdentiques));
    EXPECT_FALSE(Compacter(a));
}

// A room precision on one piece's teacher relation only: the pieces differ, and the precision stays.
TEST_F(CompactageCoursTest, APrecisionOnOnePieceKeepsThePiecesApart)
{
    ASSERT_TRUE(CreerSalle("B12"));
    const uint32_t salle = XiNumeroCourant(cadre::Handle(TableSalle));
    const uint32_t a = Piece(Semaines(1, 20), {0});
    const uint32_t b = Piece(Semaines(21, 40), {0});
    // Both pieces get the room, so the room itself does not tell them apart and only the precision
    // can.
    ASSERT_TRUE(AjouterRessourceAuCours(a, salle, GenreRessource::Salle, Semaines(1, 20)));
    ASSERT_TRUE(AjouterRessourceAuCours(b, salle, GenreRessource::Salle, Semaines(21, 40)));
    // The piece now has a teacher relation and a room relation, so the right one is picked by its
    // kind rather than by position.
    uint32_t relationB = 0;
    for (uint32_t r : RelationsDuCours(b))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur)
            relationB = r;
    ASSERT_TRUE(AjouterPrecision(relationB, b, professeurs[0], GenreRessource::Salle, salle));
    EXPECT_FALSE(Compacter(a));
    EXPECT_TRUE(CoursExiste(b));
    EXPECT_EQ(NombrePrecisions(), 1u);
}

TEST_F(CompactageCoursTest, FathersMergeWithTheirSonsOrNotAtAll)
{
    const uint32_t pereA = Piece(Semaines(1, 20), {}, EtatCours::NonPlace, 9);
    const uint32_t filsA = Piece(Semaines(1, 20), {0}, EtatCours::NonPlace, 10);
    Famille(pereA, filsA);
    const uint32_t pereB = Piece(Semaines(21, 40), {}, EtatCours::NonPlace, 9);
    // Identifier 11 differs from the 10 of the other son, so the fathers match on 9 while their
    // sons do not.
    const uint32_t filsB = Piece(Semaines(21, 40), {0}, EtatCours::NonPlace, 11);
    Famille(pereB, filsB);
    // The son of A shares its identifier with nobody.
    EXPECT_FALSE(Compacter(pereA));
    // Even asked directly, nothing merges when a son of B is missing.
    EXPECT_FALSE(FusionnerCours(pereA, pereB));
    EXPECT_TRUE(CoursExiste(pereB));
    EXPECT_TRUE(CoursExiste(filsB));

    Modifier(filsB, [](TCours& c) { c.IdentifiantCours = 10; });
    EXPECT_TRUE(Compacter(filsA)); // a son compacts its father
    // The son that was asked for is current again, although the work went through its father.
    EXPECT_EQ(CoursCourant(), filsA);
    EXPECT_FALSE(CoursExiste(pereB));
    EXPECT_FALSE(CoursExiste(filsB));
    EXPECT_EQ(Lire(filsA).DomainePotentiel, Semaines(1, 40));
    EXPECT_EQ(SemainesDesProfesseurs(filsA, 0), std::vector<S>{Semaines(1, 40)});
}

TEST_F(CompactageCoursTest, AListIsCompactedWholeAndAnswersWhetherEachMerged)
{
    const uint32_t a = Piece(Semaines(1, 20), {0});
    const uint32_t b = Piece(Semaines(21, 40), {0});
    const uint32_t seul = Piece(Semaines(1, 20), {1}, EtatCours::NonPlace, 12);
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // An empty list counts as success, as no course in it failed to merge.
    EXPECT_TRUE(CompacterListeDeCours(liste));
    AjouterDansListeTrieeSansDoublon(a, liste);
    AjouterDansListeTrieeSansDoublon(b, liste);
    AjouterDansListeTrieeSansDoublon(seul, liste);
    // The lone course with identifier 12 is enough to make the answer false, yet the merge of the
    // other two is kept.
    EXPECT_FALSE(CompacterListeDeCours(liste));
    EXPECT_TRUE(CoursExiste(a));
    EXPECT_FALSE(CoursExiste(b));
    LibererListeCardinaux(liste);
}

// Every shared identifier is compacted at once; the course list waits meanwhile and is given back even
// when a merge fails half-way.
TEST_F(CompactageCoursTest, EveryCourseSharingItsIdentifierIsCompactedWhileTheListWaits)
{
    // Declared before the hooks that fill it by reference; the order of its entries shows that the
    // suspension precedes the resumption.
    std::vector<std::string> liste;
    TInstallationCrochet<std::function<void()>> suspendre{CrochetsDesOperationsCours().SuspendreListeCours,
                                                          [&] { liste.push_back("suspendue"); }};
    TInstallationCrochet<std::function<void()>> reprendre{CrochetsDesOperationsCours().ReprendreListeCours,
                                                          [&] { liste.push_back("reprise"); }};
    const uint32_t a = Piece(Semaines(1, 20), {0});
    const uint32_t b = Piece(Semaines(21, 40), {0});
    const uint32_t c = Piece(Semaines(1, 20), {1}, EtatCours::NonPlace, 9);
    const uint32_t d = Piece(Semaines(21, 40), {1}, EtatCours::NonPlace, 9);
    const uint32_t seul = Piece(Semaines(1, 20), {2}, EtatCours::NonPlace, 12);
    // Council courses are never collected, even sharing an identifier.
    const uint32_t conseil = Piece(Semaines(1, 20), {0}, EtatCours::NonPlace, 15);
    const uint32_t autreConseil = Piece(Semaines(21, 40), {0}, EtatCours::NonPlace, 15);
    // Changed after creation, since Piece makes teaching courses. Apart from this status the two
    // would be an ordinary pair with disjoint weeks.
    for (uint32_t n : {conseil, autreConseil})
        Modifier(n, [](TCours& x) { x.StatutCours = StatutCours::ConseilDeClasse; });
    // True even though the course with identifier 12 merged with nothing, unlike the list above: a
    // course that shares its identifier with nobody does not count as a failure here.
    EXPECT_TRUE(CompacterTousLesCoursPartages());
    EXPECT_EQ(liste, (std::vector<std::string>{"suspendue", "reprise"}));
    for (auto [cours, existe] : {std::pair{a, true}, std::pair{b, false}, std::pair{c, true}, std::pair{d, false},
                                 std::pair{seul, true}, std::pair{conseil, true},
                                 std::pair{autreConseil, true}})
        EXPECT_EQ(CoursExiste(cours), existe) << cours;
    EXPECT_EQ(Lire(a).DomainePotentiel, Semaines(1, 40));
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(1, 40));

    liste.clear();
    // The survivor of the first pass covers weeks 1 to 40 under identifier 7, so this piece over
    // 41 to 52 gives the second pass something to merge.
    Piece(Semaines(41, 52), {0});
    // Throws in the middle of a merge. The return that is never reached gives the lambda its bool
    // type, without which it would not fit the hook.
    TInstallationCrochet<std::function<bool()>> echec{CrochetsDuCompactageCours().SupprimerSeanceCourante, [] {
                                                          throw std::runtime_error("échec");
                                                          return false;
                                                      }};
    EXPECT_THROW(CompacterTousLesCoursPartages(), std::runtime_error);
    // The exception reaches the caller, and the list has still been resumed exactly once.
    EXPECT_EQ(liste, (std::vector<std::string>{"suspendue", "reprise"}));
}

} // namespace test_compactage_cours
