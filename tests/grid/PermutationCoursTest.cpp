/*
 * Checks the search for courses that can exchange places with a given one, and the exchange
 * itself. CoursClasse2 sets out placed courses of classe2; CalculerCoursPermutables, mostly
 * through Chercher, fills a table that outlives the call, which CoursPermutables lists,
 * TrouverCoursPermutable looks up and PermuterCours needs in order to act. A search must therefore
 * come before a swap, and LibererTablePermutation discards what it found. Cliche takes the records
 * as bytes before and after, to show that a search, a refusal or an exception changed nothing.
 */
#include "datafile/Xi.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Dictionnaire.h"
#include "grid/WinPermutationCours.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The evaluating school with the second class's own timetable: the alternating courses of weeks A and
// weeks B share places 24-25 (Thursday); the searches run on the real placement.
class PermutationCours : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        // The context gets the raw pointer; the fixture keeps ownership, and the member lives
        // until after TearDown has run.
        Installer(ContextePlacement().Diagnostics, store.get());
    }
    void TearDown() override
    {
        // The table outlives the search that filled it, so it is dropped here lest the next test
        // find this one's candidates.
        LibererTablePermutation();
        EcoleCalcul::TearDown();
    }

    // A course of the second class with a teacher of its own, placed.
    uint32_t CoursClasse2(uint32_t duree, uint32_t place, uint8_t periode = PeriodeCours::SemaineAB)
    {
        // The new teacher's number is then in dernierProf, which the next course overwrites: a
        // test that needs it copies it at once.
        const uint32_t cours = CoursSeul(duree, periode);
        EXPECT_TRUE(AjouterRessourceAuCours(cours, classe2, GClasse, Lire(cours).DomainePotentiel));
        Placer(cours, place,
               periode == PeriodeCours::SemaineA   ? SemainesA()
               : periode == PeriodeCours::SemaineB ? SemainesB()
                                                   : S::Toutes());
        // Written after the placement, so that the record ends with the requested half, which
        // Chercher reads back for its source.
        Modifier(cours, [periode](TCours& c) { c.Periode = periode; });
        return cours;
    }
    void Chercher(uint32_t source)
    {
        // Half and place come from the record, so the source must be placed already. A search over
        // fewer weeks than S::Toutes() has to call CalculerCoursPermutables directly.
        CalculerCoursPermutables(GClasse, classe2, source, Lire(source).Periode, S::Toutes(), Lire(source).Place);
    }
    static bool Contient(const std::vector<uint32_t>& v, uint32_t x)
    {
        return std::find(v.begin(), v.end(), x) != v.end();
    }
    // Every course record and every course-resource relation, byte for byte.
    static std::string Cliche()
    {
        // Each record is preceded by its number, so a course deleted and created again under
        // another number shows as a change even with equal contents. Reading goes through the
        // tables' current records, so a caller can't count on the current course or relation
        // afterwards.
        std::string r;
        TCours* c = TableCoursCourante();
        for (uint32_t cours : cadre::NumerosDansIndex(TableCours, 0)) {
            EXPECT_TRUE(XiLireArticle(c, cours));
            r.append(reinterpret_cast<const char*>(&cours), sizeof cours);
            r.append(reinterpret_cast<const char*>(c), sizeof(TCours));
        }
        void* h = cadre::Handle(TableRelationCoursRessource);
        for (uint32_t n : cadre::NumerosDansIndex(TableRelationCoursRessource, 0)) {
            EXPECT_TRUE(XiLireArticle(h, n));
            r.append(reinterpret_cast<const char*>(&n), sizeof n);
            r.append(reinterpret_cast<const char*>(h), sizeof(TRelationCoursRessource));
        }
        return r;
    }

    std::unique_ptr<TDiagnostics> store;
};

// The offsets pin a packed layout: the two diagnostic sets start at 13 and 21 and take eight bytes
// each, with no alignment padding before them. In the mask of tolerated kinds, bit n stands for
// kind n: the lowest hex digit 0 leaves out kinds 0 to 3, and the E leaves out kind 20.
TEST_F(PermutationCours, RecordsAre32BytesWithTheirFieldsInOrder)
{
    EXPECT_EQ(offsetof(TCoursPermutable, Cours), 0u);
    EXPECT_EQ(offsetof(TCoursPermutable, PlaceDebut), 4u);
    EXPECT_EQ(offsetof(TCoursPermutable, PlaceFin), 8u);
    EXPECT_EQ(offsetof(TCoursPermutable, Periode), 12u);
    EXPECT_EQ(offsetof(TCoursPermutable, DiagnosticsCible), 13u);
    EXPECT_EQ(offsetof(TCoursPermutable, DiagnosticsSource), 21u);
    EXPECT_EQ(offsetof(TCoursPermutable, Refuse), 29u);
    // 4 to 19, 21 to 36, 42, 50 and 54.
    EXPECT_EQ(DiagnosticsToleres.Mot(), 0x0044'041F'FFEF'FFF0ull);
    // b when neither is every week, else a.
    EXPECT_EQ(PeriodeApresPermutation(0, 1), 1);
    // Two different halves change over, and 3 counts as a half here. As soon as one side is 2,
    // every week, the first argument stays, as in the last two cases.
    EXPECT_EQ(PeriodeApresPermutation(1, 0), 0);
    EXPECT_EQ(PeriodeApresPermutation(3, 0), 0);
    EXPECT_EQ(PeriodeApresPermutation(2, 0), 2);
    EXPECT_EQ(PeriodeApresPermutation(0, 2), 0);
}

// coursA and coursB stand at the same places in alternate weeks, so the search has to list them
// separately. The source is of weeks A, and coursB qualifies although it is of weeks B, because
// the halves are exchanged along with the places.
TEST_F(PermutationCours, AlternatingCoursesOfOneSlotEachSwapWithACourseOfWeeksA)
{
    const uint32_t source = CoursClasse2(2, 12, PeriodeCours::SemaineA);
    const std::string avant = Cliche();
    Chercher(source);
    const std::vector<uint32_t> partenaires = CoursPermutables();
    EXPECT_TRUE(Contient(partenaires, coursA));
    EXPECT_TRUE(Contient(partenaires, coursB));
    TypeDiagnostics ds, dc;
    EXPECT_TRUE(TrouverCoursPermutable(coursB, ds, dc));
    // Nothing remains once the tolerated kinds are taken away: a listed partner may carry
    // diagnostics, but no others than those.
    EXPECT_TRUE((ds - DiagnosticsToleres).EstVide());
    // The source is not its own partner.
    EXPECT_FALSE(TrouverCoursPermutable(source, ds, dc));
    // The search moved nothing and added nothing.
    EXPECT_EQ(Cliche(), avant);

    // Without a table the lookups answer false or an empty list rather than fail.
    LibererTablePermutation();
    EXPECT_FALSE(TrouverCoursPermutable(coursB, ds, dc));
    EXPECT_TRUE(CoursPermutables().empty());
}

TEST_F(PermutationCours, AnEveryWeekSourceRefusesWhatItWouldOverlap)
{
    // Every week, two places long: at coursA's place it would meet coursB, which stays, and the other way
    // round; at z's place it would run over w.
    const uint32_t z = CoursClasse2(1, 26), w = CoursClasse2(1, 27);
    // Two places long, against z and w of one place each. At 26 it would cover 26-27 and meet w,
    // which stays; at 27 it takes w's own place and 28, clear of z. Hence w is listed and z is
    // not.
    const uint32_t source = CoursClasse2(2, 32);
    const std::string avant = Cliche();
    Chercher(source);
    const std::vector<uint32_t> partenaires = CoursPermutables();
    EXPECT_FALSE(Contient(partenaires, coursA));
    EXPECT_FALSE(Contient(partenaires, coursB));
    EXPECT_FALSE(Contient(partenaires, z));
    EXPECT_TRUE(Contient(partenaires, w));
    EXPECT_TRUE(Contient(partenaires, c2));
    EXPECT_EQ(Cliche(), avant);
}

TEST_F(PermutationCours, ToleratedKindsKeepACandidateAndOthersNeverAreListed)
{
    const uint32_t source = CoursClasse2(1, 32);
    // Copied before x is created, since that call replaces dernierProf.
    const uint32_t profSource = dernierProf;
    const uint32_t x = CoursClasse2(1, 4);
    // The source's teacher would rather not teach at x's place: a soft unavailability.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, profSource, GD_IndisponibiliteSouple, S::Toutes(), 4, 4));
    // A course failing, one of another status: never listed.
    const uint32_t echec = CoursClasse2(1, 6);
    // Changed after an ordinary placement, so that the state alone can explain why the course is
    // not listed.
    Modifier(echec, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    const uint32_t autre = CoursClasse2(1, 7);
    Modifier(autre, [](TCours& c) { c.StatutCours = StatutCours::Permanence; });
    const std::string avant = Cliche();
    Chercher(source);
    const std::vector<uint32_t> partenaires = CoursPermutables();
    ASSERT_TRUE(Contient(partenaires, x));
    TypeDiagnostics ds, dc;
    ASSERT_TRUE(TrouverCoursPermutable(x, ds, dc));
    // ds describes the source at the partner's place: its teacher's soft unavailability lies at
    // place 4, where x is. The kind is tolerated, so it is reported without excluding x.
    EXPECT_TRUE(ds.Contient(DiagIndisponibiliteSoupleProf));
    EXPECT_FALSE(Contient(partenaires, echec));
    EXPECT_FALSE(Contient(partenaires, autre));
    EXPECT_FALSE(Contient(partenaires, quinzaine)); // not placed
    EXPECT_EQ(Cliche(), avant);
}

TEST_F(PermutationCours, ARoomOccupiedAtThePartnerPlaceAsksToRemoveTheRooms)
{
    // The source holds room S101, which c1 (of the other class) holds at 2-3.
    const uint32_t source = CoursClasse2(2, 32);
    // x will stand at 2-3, where c1 uses this same room. The source's class and teacher have no
    // such clash there, so the obstacle is the room alone: DiagProblemeSurSalle is expected, and
    // DiagOccupe is not.
    ASSERT_TRUE(AjouterRessourceAuCours(source, salle1, GSalle, S::Toutes()));
    const uint32_t x = CoursClasse2(2, 2);
    const std::string avant = Cliche();
    // Counted as well as compared, to catch a temporary copy left behind by the search.
    const uint32_t nombre = NombreCours();
    Chercher(source);
    TypeDiagnostics ds, dc;
    ASSERT_TRUE(TrouverCoursPermutable(x, ds, dc));
    EXPECT_TRUE(ds.Contient(DiagProblemeSurSalle));
    EXPECT_FALSE(ds.Contient(DiagOccupe));
    // With the room-less copy made and deleted, nothing changed.
    EXPECT_EQ(Cliche(), avant);
    EXPECT_EQ(NombreCours(), nombre);

    // "Non" to the rooms' question: nothing changes.
    {
        MessagesEnregistres messages(ResultatMessage::Non);
        EXPECT_FALSE(PermuterCours(source, x));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient(TraduireCle("FicPermutationCoursConfirmerSuppressionSallesCoursOrigine")));
    }
    EXPECT_EQ(Cliche(), avant);
    // "Oui": the source, without its room now, at x's place, x at the source's.
    MessagesEnregistres messages(ResultatMessage::Oui);
    // No new search is made after the refusal: answering "Non" leaves the table usable for another
    // attempt.
    ASSERT_TRUE(PermuterCours(source, x));
    EXPECT_EQ(Lire(x).Place, 32u);
    // The swapped source is asked for through SourcePermutation(), as it need not keep the number
    // it had before losing its room.
    const uint32_t nouvelle = SourcePermutation();
    EXPECT_EQ(Lire(nouvelle).Place, 2u);
    EXPECT_TRUE(RelationsDuCours(nouvelle).size() == 2u); // teacher and class, no room
}

TEST_F(PermutationCours, ACourseSplitOverThePeriodKeepsItsOtherWeeksWithItsRooms)
{
    // Swapped over the first term only: the source loses its room there (c1 holds S101 at 2-3) and
    // keeps its other weeks, room included, at its own place; the partner is split likewise.
    const uint32_t source = CoursClasse2(2, 32);
    const uint32_t profSource = dernierProf;
    ASSERT_TRUE(AjouterRessourceAuCours(source, salle1, GSalle, S::Toutes()));
    const uint32_t x = CoursClasse2(2, 2);
    const uint32_t profX = dernierProf;
    const S trimestre = S::DeA(1, 13);
    ASSERT_TRUE(CreerPeriode("Trimestre 1", trimestre, CalendrierSansLibelle()));
    // Called directly because Chercher would search over S::Toutes(), and the swap would then not
    // split the courses.
    CalculerCoursPermutables(GClasse, classe2, source, Lire(source).Periode, trimestre, Lire(source).Place);
    TypeDiagnostics ds, dc;
    ASSERT_TRUE(TrouverCoursPermutable(x, ds, dc));
    ASSERT_TRUE(ds.Contient(DiagProblemeSurSalle));

    MessagesEnregistres messages(ResultatMessage::Oui);
    ASSERT_TRUE(PermuterCours(source, x));
    EXPECT_TRUE(messages.Contient(TraduireCle("FicPermutationCoursConfirmerSuppressionSallesCoursOrigine")));

    // Each teacher's courses: where, over which weeks, with a room or not.
    struct Morceau {
        // Trimestre and Reste tell whether the course has weeks inside and outside the first term;
        // a course not split by the swap could have both.
        uint32_t Place;
        bool Trimestre, Reste, Salle;
        bool operator==(const Morceau&) const = default;
    };
    // Goes by teacher and not by course number, because a split spreads one course's weeks over
    // several records.
    const auto morceaux = [&](uint32_t prof) {
        std::vector<Morceau> r;
        for (uint32_t cours : cadre::NumerosDansIndex(TableCours, 0)) {
            bool duProf = false, salle = false;
            void* h = cadre::Handle(TableRelationCoursRessource);
            for (uint32_t n : RelationsDuCours(cours)) {
                EXPECT_TRUE(XiLireArticle(h, n));
                const auto* rel = static_cast<const TRelationCoursRessource*>(h);
                duProf |= rel->GenreRessource == GProf && rel->Ressource == prof;
                salle |= rel->GenreRessource == GSalle;
            }
            const TCours c = Lire(cours);
            // A course left without weeks takes no part in the timetable and is skipped.
            if (duProf && !c.DomaineCours.EstVide())
                r.push_back({c.Place, !(c.DomaineCours & trimestre).EstVide(), !(c.DomaineCours - trimestre).EstVide(),
                             salle});
        }
        // Ordered by place, so the comparison doesn't depend on the numbers the new records
        // received.
        std::sort(r.begin(), r.end(), [](const Morceau& a, const Morceau& b) { return a.Place < b.Place; });
        return r;
    };
    // The source's teacher is at 2 during the term, without a room, and at 32 for the other weeks,
    // with it. The partner's teacher is the mirror image: 2 outside the term, 32 during it.
    EXPECT_EQ(morceaux(profSource), (std::vector<Morceau>{{2, true, false, false}, {32, false, true, true}}));
    EXPECT_EQ(morceaux(profX), (std::vector<Morceau>{{2, false, true, false}, {32, true, false, false}}));
}

TEST_F(PermutationCours, NothingChangesWhenAnEvaluationThrowsMidway)
{
    const uint32_t source = CoursClasse2(2, 12, PeriodeCours::SemaineA);
    ASSERT_TRUE(AjouterRessourceAuCours(source, salle1, GSalle, SemainesA()));
    CoursClasse2(2, 2);
    const std::string avant = Cliche();
    const uint32_t nombre = NombreCours();
    // Injected failure: the placement's question of the swap throws once the courses are moved.
    int appels = 0;
    // Copied before the hook is replaced; calling the hook itself from the lambda would call the
    // lambda again.
    auto vrai = CrochetsDuPlacement().CoursDansPermutation;
    TInstallationCrochet installation(
        CrochetsDuPlacement().CoursDansPermutation,
        std::function<bool(uint32_t, S&, S&)>([&](uint32_t cours, S& s1, S& s2) {
            // The first two calls get the real answer, so the exception comes in the middle of the
            // work and not before it.
            if (++appels == 3)
                throw std::runtime_error("échec injecté");
            return vrai(cours, s1, s2);
        }));
    EXPECT_THROW(Chercher(source), std::runtime_error);
    // Guards the checks below: with fewer calls nothing would have been thrown, and unchanged
    // records would prove nothing.
    EXPECT_GE(appels, 3);
    EXPECT_EQ(Cliche(), avant);
    EXPECT_EQ(NombreCours(), nombre);
    // A search cut short must not leave a partial table, which a later swap could take for a
    // finished one.
    EXPECT_FALSE(TablePermutationPresente());
}

TEST_F(PermutationCours, TheQuestionFollowsTheLocksAndSplits)
{
    struct Cas {
        // Passed to CleConfirmationPermutation in this order. The fifteen rows are the
        // combinations with at least one flag set; the remaining one is checked after the loop.
        bool sv, cv, sf, cf;
        const char* cle;
    };
    const std::string p = "FicPermutationCoursConfirmerPermutation";
    const Cas cas[] = {
        {true, true, true, true, "CoursVerrouillesEtFractionnes"},
        {true, true, true, false, "CoursVerrouillesCoursPermuteFractionne"},
        {true, true, false, true, "CoursVerrouillesCoursPermutableFractionne"},
        {true, true, false, false, "CoursVerrouilles"},
        {true, false, true, true, "CoursAPermuterVerrouilleEtCoursFractionnes"},
        {true, false, true, false, "CoursAPermuterVerrouilleCoursPermuteFractionne"},
        {true, false, false, true, "CoursAPermuterVerrouilleCoursPermutableFractionne"},
        {true, false, false, false, "CoursAPermuterVerrouille"},
        {false, true, true, true, "CoursPermutableVerrouilleEtCoursFractionnes"},
        {false, true, true, false, "CoursPermutableVerrouilleCoursPermuteFractionne"},
        {false, true, false, true, "CoursPermutableVerrouilleCoursPermutableFractionne"},
        {false, true, false, false, "CoursPermutableVerrouille"},
        {false, false, true, true, "CoursFractionnes"},
        {false, false, true, false, "CoursPermuteFractionne"},
        {false, false, false, true, "CoursPermutableFractionne"},
    };
    for (const Cas& x : cas) {
        // The table holds endings only, and the full key is p followed by one. The next check
        // relies on a key without text coming back unchanged.
        EXPECT_EQ(CleConfirmationPermutation(x.sv, x.cv, x.sf, x.cf), p + x.cle) << x.cle;
        // Every key has its French text.
        EXPECT_NE(TraduireCle(p + x.cle), p + x.cle) << x.cle;
    }
    EXPECT_EQ(CleConfirmationPermutation(false, false, false, false), "");
}

TEST_F(PermutationCours, PermuterExchangesAtOnceOrAsksAndNonChangesNothing)
{
    const uint32_t source = CoursClasse2(2, 12, PeriodeCours::SemaineA);
    Chercher(source);
    ASSERT_TRUE(Contient(CoursPermutables(), coursB));
    {
        // Without locks and splits: no question.
        MessagesEnregistres messages(ResultatMessage::Non);
        // The recorder would answer "Non", so a swap that succeeds shows that nothing was asked.
        ASSERT_TRUE(PermuterCours(source, coursB));
        EXPECT_EQ(messages.Nombre(), 0u);
    }
    EXPECT_EQ(Lire(source).Place, 24u);
    // Places and halves both cross over: the source goes from 12 in weeks A to 24 in weeks B, and
    // coursB the other way.
    EXPECT_EQ(Lire(source).Periode, PeriodeCours::SemaineB);
    EXPECT_EQ(Lire(coursB).Place, 12u);
    EXPECT_EQ(Lire(coursB).Periode, PeriodeCours::SemaineA);

    // A locked source: the question, and "Non" leaves everything.
    const uint32_t verrouille = CoursClasse2(2, 20, PeriodeCours::SemaineA);
    // Locked after being placed and before the search, which still has to list partners for it: a
    // lock leads to a question, not to an exclusion.
    Modifier(verrouille, [](TCours& c) { c.Etat = EtatCours::Impose; });
    Chercher(verrouille);
    ASSERT_TRUE(Contient(CoursPermutables(), coursA));
    const std::string avant = Cliche();
    {
        MessagesEnregistres messages(ResultatMessage::Non);
        EXPECT_FALSE(PermuterCours(verrouille, coursA));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient(TraduireCle("FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouille")));
    }
    EXPECT_EQ(Cliche(), avant);
    // A target no longer in the table: "Permuter" does nothing.
    LibererTablePermutation();
    // The answer is "Oui" this time, so a refusal can't be what stops the swap; the missing table
    // is.
    MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_FALSE(PermuterCours(verrouille, coursA));
    EXPECT_EQ(Cliche(), avant);
}

} // namespace
} // namespace vok::test
