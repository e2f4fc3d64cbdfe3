// The sessions of a complex course: the modes a course allows, the session table of each mode and its
// refusals, the sons made for a placed and an unplaced father, the groups of the sessions, and the way
// back to a simple course.
#include "FixtureOperationsCours.h"

#include "datafile/TableauIndices.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"

#include <gtest/gtest.h>

namespace vok::test {
namespace {

namespace G = GenreRessource;
using Gen = TGenerateurSeancesCoursComplexe;

class SeancesCoursComplexe : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        InfosBase().NombrePlacesParSemaine = 50;
        CrochetsEmploiDuTempsParSemaine edt = CrochetsDeLEmploiDuTempsParSemaine();
        // Only this hook is replaced in the copy, so the other routines stay as the base fixture
        // installed them while requests to recompute are counted.
        edt.Recalculer = [this] { ++recalculs; };
        Installer(CrochetsDeLEmploiDuTempsParSemaine(), edt);
    }
    // A father of the duration and frequency with that many teachers (and one class).
    uint32_t Pere(uint32_t duree, uint8_t periode, int32_t professeurs)
    {
        // The relations added below need the father's number, so the course is created first; its
        // record is then read back to give it the duration, which Cours does not take.
        const uint32_t c = Cours(S::Toutes(), periode);
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Duree = duree;
        EXPECT_TRUE(XiModifier(t));
        // Only the last father's relations are kept, so a test that makes several fathers must use
        // profs, classe and numeroClasse before the next call.
        profs.clear();
        // The father's number goes into the teacher and class names, so fathers made in one test
        // never share a resource through a common name. Father 7 gets P7_0, P7_1 and the class 67.
        for (int32_t i = 0; i < professeurs; ++i)
            profs.push_back(Relation(c, G::Professeur, Professeur("P" + std::to_string(c) + "_" + std::to_string(i))));
        numeroClasse = Classe("6" + std::to_string(c));
        classe = Relation(c, G::Classe, numeroClasse);
        return c;
    }
    // The father must already have its duration, teachers and class, because the default
    // distribution is worked out here. Both ModesPossibles and Preparer are given the result.
    static std::unique_ptr<TPrecisionsCoursComplexe> Precisions(uint32_t c)
    {
        auto p = std::make_unique<TPrecisionsCoursComplexe>(c, nullptr, S::Toutes());
        p->RepartitionParDefaut();
        return p;
    }
    // These are numbers of relations between the father and its teachers, not teacher records;
    // RessourceDeRelation leads from one to the other. Likewise classe is a relation, while
    // numeroClasse is the class record.
    std::vector<uint32_t> profs;
    uint32_t classe = 0, numeroClasse = 0;
    int32_t recalculs = 0;
};

TEST_F(SeancesCoursComplexe, TheModesACourseAllows)
{
    // Each mode has its own bit, so a single comparison checks both the modes offered and the
    // modes left out.
    constexpr uint8_t M1 = 2, M2 = 4, M3 = 8, M4 = 16;
    struct Cas {
        uint8_t periode;
        uint32_t duree;
        int32_t professeurs;
        uint8_t modes;
    };
    // Two teachers make two groups, and a lone teacher also gets two. A duration of 1 cannot be
    // cut in two, so the second row loses M3 and M4. Three groups fit a duration of 3 but not one
    // of 2. A course of week A alone has no second week to swap in, which removes M2 and M4.
    const Cas cas[] = {
        {PeriodeCours::SemaineAB, 2, 2, M1 | M2 | M3 | M4}, {PeriodeCours::SemaineAB, 1, 2, M1 | M2},
        {PeriodeCours::SemaineA, 2, 2, M1 | M3},            {PeriodeCours::SemaineAB, 3, 3, M1 | M3},
        {PeriodeCours::SemaineAB, 2, 3, M1},                {PeriodeCours::SemaineAB, 2, 1, M2 | M3},
        {PeriodeCours::SemaineQ, 4, 1, M3},
    };
    for (const Cas& c : cas) {
        const uint32_t pere = Pere(c.duree, c.periode, c.professeurs);
        EXPECT_EQ(Gen::ModesPossibles(*Precisions(pere)), c.modes)
            << int(c.periode) << " " << c.duree << " " << c.professeurs;
    }
}

TEST_F(SeancesCoursComplexe, TheSessionTables)
{
    constexpr uint8_t A = PeriodeCours::SemaineA, B = PeriodeCours::SemaineB, AB = PeriodeCours::SemaineAB;
    // The prof field is an index into profs, and place is an offset from the start of the father,
    // not a place in the week.
    struct Seance {
        int32_t groupe, prof;
        uint8_t freq;
        uint32_t place, duree;
    };
    struct Cas {
        const char* nom;
        uint32_t duree;
        int32_t professeurs;
        uint8_t mode;
        std::vector<Seance> seances;
    };
    // An alternation divides the duration by the number of groups and leaves the remainder to the
    // last slot: 5 over two groups gives 2 at offset 0, then 3 at offset 2. In slot k, teacher p
    // takes group (p + k) modulo the number of groups, so with three groups teacher 2 sees 2, 0,
    // 1. AlterneQ reverses the group order in week B, so with a duration of 3 each group has 1 + 2
    // with each teacher over the two weeks.
    const Cas cas[] = {
        {"simple", 2, 2, ModeGeneration::Simple, {{0, 0, AB, 0, 2}, {1, 1, AB, 0, 2}}},
        {"simple par quinzaine", 2, 2, ModeGeneration::SimpleQ,
         {{0, 0, A, 0, 2}, {1, 0, B, 0, 2}, {1, 1, A, 0, 2}, {0, 1, B, 0, 2}}},
        {"alterné D = 3", 3, 2, ModeGeneration::Alterne,
         {{0, 0, AB, 0, 1}, {1, 0, AB, 1, 2}, {1, 1, AB, 0, 1}, {0, 1, AB, 1, 2}}},
        {"alterné D = 5", 5, 2, ModeGeneration::Alterne,
         {{0, 0, AB, 0, 2}, {1, 0, AB, 2, 3}, {1, 1, AB, 0, 2}, {0, 1, AB, 2, 3}}},
        {"alterné à trois", 3, 3, ModeGeneration::Alterne,
         {{0, 0, AB, 0, 1}, {1, 0, AB, 1, 1}, {2, 0, AB, 2, 1}, {1, 1, AB, 0, 1}, {2, 1, AB, 1, 1}, {0, 1, AB, 2, 1},
          {2, 2, AB, 0, 1}, {0, 2, AB, 1, 1}, {1, 2, AB, 2, 1}}},
        {"alterné, un professeur", 3, 1, ModeGeneration::Alterne, {{0, 0, AB, 0, 1}, {1, 0, AB, 1, 2}}},
        {"alterné par quinzaine", 3, 2, ModeGeneration::AlterneQ,
         {{0, 0, A, 0, 1}, {1, 0, A, 1, 2}, {1, 0, B, 0, 1}, {0, 0, B, 1, 2},
          {1, 1, A, 0, 1}, {0, 1, A, 1, 2}, {0, 1, B, 0, 1}, {1, 1, B, 1, 2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t pere = Pere(c.duree, AB, c.professeurs);
        auto p = Precisions(pere);
        Gen gen;
        ASSERT_TRUE(gen.Preparer(*p, c.mode));
        EXPECT_EQ(gen.Mode, c.mode);
        // The sizes must agree before the loop, which indexes both tables with the same counter.
        // The order counts too: sessions are listed teacher by teacher.
        ASSERT_EQ(gen.Seances.size(), c.seances.size());
        for (size_t i = 0; i < c.seances.size(); ++i) {
            const TSeanceCoursComplexe& s = gen.Seances[i];
            const Seance& e = c.seances[i];
            EXPECT_EQ(s.GroupePrec, e.groupe) << i;
            // A session names its teacher by the father's relation number, so the expected value
            // comes from profs and not from the teacher record.
            EXPECT_EQ(s.Profs, std::vector<uint32_t>{profs[size_t(e.prof)]}) << i;
            EXPECT_EQ(+s.Freq, +e.freq) << i;
            EXPECT_EQ(s.PlaceRel, e.place) << i;
            EXPECT_EQ(s.Duree, e.duree) << i;
            EXPECT_EQ(s.Matiere, MatiereCours(pere)) << i;
        }
    }
    // No mode at all is not an error: Preparer returns false with an empty table, whereas a mode
    // that does not fit the course throws.
    Gen gen;
    auto p = Precisions(Pere(2, AB, 2));
    EXPECT_FALSE(gen.Preparer(*p, ModeGeneration::Aucun));
    EXPECT_TRUE(gen.Seances.empty());
}

TEST_F(SeancesCoursComplexe, AModeThatDoesNotFitIsRefusedWithItsReason)
{
    constexpr uint8_t A = PeriodeCours::SemaineA, AB = PeriodeCours::SemaineAB;
    const std::string quinzaine = TraduireCle("WinRepartitionCoursComplexeModeQPourCoursQ"),
                      deux = TraduireCle("WinRepartitionCoursComplexeModeQRequiert2Groupes"),
                      duree = TraduireCle("WinRepartitionCoursComplexeDureeInsuffisantePourAlternance");
    // Checks that the key really has a translation. If TraduireCle handed the key back, the
    // comparisons below would still match and prove nothing about the text.
    EXPECT_NE(quinzaine, "WinRepartitionCoursComplexeModeQPourCoursQ");
    struct Cas {
        uint8_t periode;
        uint32_t duree;
        int32_t professeurs;
        uint8_t mode;
        std::string message;
    };
    // The duration is refused when it is below the number of groups: 1 for the two groups of a
    // lone teacher, or 2 for the three groups of three teachers.
    const Cas cas[] = {
        {A, 2, 2, ModeGeneration::SimpleQ, quinzaine}, {AB, 2, 3, ModeGeneration::SimpleQ, deux},
        // Checked in order: the frequency before the groups, the groups before the duration.
        {A, 1, 3, ModeGeneration::AlterneQ, quinzaine}, {AB, 1, 3, ModeGeneration::AlterneQ, deux},
        {AB, 1, 2, ModeGeneration::AlterneQ, duree},    {AB, 1, 1, ModeGeneration::Alterne, duree},
        {AB, 2, 3, ModeGeneration::Alterne, duree},
    };
    for (const Cas& c : cas) {
        auto p = Precisions(Pere(c.duree, c.periode, c.professeurs));
        Gen gen;
        // A marker left by an earlier preparation: the size must still be 1 after the exception,
        // so a refusal must come before the session table is touched.
        gen.Seances.resize(1);
        try {
            gen.Preparer(*p, c.mode);
            ADD_FAILURE() << int(c.mode);
        } catch (const ERepartitionCoursComplexe& e) {
            EXPECT_EQ(e.Message, c.message) << int(c.mode);
        }
        EXPECT_EQ(gen.Seances.size(), 1u);
    }
}

TEST_F(SeancesCoursComplexe, AnUnplacedFatherGetsOneSonPerSessionWithItsStudents)
{
    const uint32_t pere = Pere(2, PeriodeCours::SemaineAB, 2);
    auto p = Precisions(pere);
    // Two teachers, one class: the class halved between them.
    p->GenererPartiesScindees(classe);
    Gen gen;
    ASSERT_TRUE(gen.Preparer(*p, ModeGeneration::Simple));
    // Creating the father and its parts may already have asked for a recompute, so the count
    // restarts here and covers Generer alone.
    recalculs = 0;
    EXPECT_TRUE(gen.Generer());
    // One request for the whole generation, however many sons are written, and the suspension
    // level must be back at 0 afterwards.
    EXPECT_EQ(recalculs, 1);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    const TCours lu = Lu(pere);
    EXPECT_EQ(+lu.Parente, ParenteCours::Pere);
    // The father stores two numbers for the mode. The simple mode gives 5 and 1 here; the
    // alternation further down changes the second to 2.
    EXPECT_EQ(+lu.ModeRepartition, 5);
    EXPECT_EQ(+lu.ModeRepartitionReel, 1);
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    ASSERT_EQ(fils.size(), 2u);
    std::vector<uint32_t> parties;
    // Sons come in the order of the sessions, so son i must hold teacher i. The teacher is
    // compared by record, because a son has relations of its own and not those of its father.
    for (size_t i = 0; i < fils.size(); ++i) {
        const TCours f = Lu(fils[i]);
        EXPECT_EQ(+f.Parente, ParenteCours::Fils);
        EXPECT_EQ(+f.CoursPere, pere);
        EXPECT_EQ(+f.Etat, EtatCours::NonPlace);
        EXPECT_EQ(+f.Place, 0u);
        EXPECT_EQ(+f.Duree, 2u);
        EXPECT_NE(+f.IdentifiantCours, +lu.IdentifiantCours);
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(fils[i], G::Professeur, S::Toutes()), 1u);
        EXPECT_TRUE(ChercherRelationRessourceDuCours(fils[i], G::Professeur, RessourceDeRelation(profs[i])));
        ASSERT_EQ(NombreRessourcesDeGenreDuCours(fils[i], G::Partie, S::Toutes()), 1u);
        ASSERT_TRUE(ChercherCours(fils[i]));
        // The lists are filled from the current course, which is why the son is looked up just
        // before. Each list must be initialised before the call and released after it, so the part
        // number is copied out in between.
        TListesParGenre listes{};
        for (auto& l : listes)
            InitialiserListeCardinaux(l);
        ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, S::Toutes());
        parties.push_back(listes[G::Partie].Elements[0]);
        for (auto& l : listes)
            LibererListeCardinaux(l);
    }
    // The two halves of one partition of the class.
    ASSERT_NE(parties[0], parties[1]);
    EXPECT_EQ(ClasseDePartie(parties[0]), RessourceDeRelation(classe));
    EXPECT_EQ(PartitionDePartie(parties[0]), PartitionDePartie(parties[1]));
    EXPECT_EQ(NombrePartiesDePartition(PartitionDePartie(parties[0])), 2u);

    // Generating again replaces the sons; undoing gives a simple course back.
    ASSERT_TRUE(gen.Preparer(*p, ModeGeneration::Alterne));
    // The details are reset between the two generations, while gen keeps the sessions it has just
    // prepared from them.
    p->ReinitialiserGenere();
    EXPECT_TRUE(gen.Generer());
    const std::vector<uint32_t> alternes = ListerCoursFils(pere);
    // Two teachers times two slots give four sons; six would mean that the first two had survived.
    ASSERT_EQ(alternes.size(), 4u);
    // An unplaced son keeps its offset within the father in Place. The duration 2 is cut into 1
    // and 1, so the second session starts at 1.
    EXPECT_EQ(+Lu(alternes[1]).Place, 1u);
    EXPECT_EQ(+Lu(pere).ModeRepartitionReel, 2);
    // Works from the father's number alone, without the generator or the details that made the
    // sons.
    Gen::Depersonnaliser(pere);
    EXPECT_TRUE(ListerCoursFils(pere).empty());
    EXPECT_EQ(+Lu(pere).Parente, ParenteCours::Simple);
    EXPECT_EQ(+Lu(pere).ModeRepartition, 0);
}

TEST_F(SeancesCoursComplexe, AnUnplacedFortnightFatherGivesSonsInWeekA)
{
    const uint32_t pere = Pere(2, PeriodeCours::SemaineQ, 2);
    auto p = Precisions(pere);
    Gen gen;
    // The simple mode sets no week of its own, so the sons' week has to come from the father,
    // whose SemaineQ is turned into week A.
    ASSERT_TRUE(gen.Preparer(*p, ModeGeneration::Simple));
    EXPECT_TRUE(gen.Generer());
    for (uint32_t f : ListerCoursFils(pere))
        EXPECT_EQ(+Lu(f).Periode, PeriodeCours::SemaineA);
}

TEST_F(SeancesCoursComplexe, APlacedFatherIsPlacedAgainAndTellsWhetherItKeptItsState)
{
    // Each turn makes a new father with its own class and teachers, so the two fathers can both be
    // placed at 10 without sharing a resource.
    for (const bool refuser : {false, true}) {
        SCOPED_TRACE(refuser);
        const uint32_t pere = Pere(2, PeriodeCours::SemaineAB, 2);
        Placer(pere, 10, S::Toutes(), EtatCours::Impose);
        auto p = Precisions(pere);
        Gen gen;
        ASSERT_TRUE(gen.Preparer(*p, ModeGeneration::Simple));
        // A recorder in front of the placement's own routine; injected failure: with `refuser` the placement
        // leaves the father unplaced.
        std::vector<std::pair<uint8_t, uint32_t>> appels;
        CrochetsOperationsCours ops = CrochetsDesOperationsCours();
        // The capture reel is initialised while the lambda is being built, before the assignment,
        // so it holds the real routine. Calling ops.PlacerCours from the body instead would make
        // the lambda call itself.
        ops.PlacerCours = [&, reel = ops.PlacerCours](uint32_t cours, uint8_t etat, uint32_t place, bool extrait,
                                                     uint8_t periode, const S& semaines) {
            // Recorded before the refusal, so a refused placement still counts among the two calls
            // expected below.
            appels.emplace_back(etat, place);
            // Withdrawing the father goes through even when refusing; otherwise it would keep its
            // old place and the failure would not show.
            if (refuser && etat != EtatCours::NonPlace)
                return;
            reel(cours, etat, place, extrait, periode, semaines);
        };
        // Declared after appels and ops, so it is destroyed before them at the end of the turn,
        // while the lambda's references still hold.
        TInstallationCrochet<CrochetsOperationsCours> installation(CrochetsDesOperationsCours(), ops);
        recalculs = 0;
        EXPECT_EQ(gen.Generer(), !refuser);
        EXPECT_EQ(recalculs, 1);
        ASSERT_EQ(appels.size(), 2u);
        // The father is first withdrawn, then put back with the state and place it had before:
        // Impose at 10. Generer returns false when that second step did not take.
        EXPECT_EQ(appels[0], std::make_pair(EtatCours::NonPlace, NONPLACE()));
        EXPECT_EQ(appels[1], std::make_pair(EtatCours::Impose, 10u));
        // The placement places the new sons with their father; refused, they stay unplaced.
        EXPECT_EQ(+Lu(pere).Etat, refuser ? EtatCours::NonPlace : EtatCours::Impose);
        for (uint32_t f : ListerCoursFils(pere))
            EXPECT_EQ(+Lu(f).Etat, refuser ? EtatCours::NonPlace : EtatCours::Impose);
        // A refused placement does not undo the generation: both sons exist either way.
        EXPECT_EQ(ListerCoursFils(pere).size(), 2u);
    }
}

TEST_F(SeancesCoursComplexe, UndoingAPlacedFatherThatWouldOverlapKeepsItsSons)
{
    const uint32_t pere = Pere(2, PeriodeCours::SemaineAB, 2);
    auto p = Precisions(pere);
    Gen gen;
    ASSERT_TRUE(gen.Preparer(*p, ModeGeneration::Simple));
    ASSERT_TRUE(gen.Generer());
    Placer(pere, 10, S::Toutes());
    // Another course of the father's class at its place: the father made whole again would overlap it.
    const uint32_t autre = Cours(S::Toutes());
    // The class record of the father is reused; a new class would leave the two courses free to
    // share the place.
    Relation(autre, G::Classe, numeroClasse);
    Placer(autre, 10, S::Toutes());
    try {
        Gen::Depersonnaliser(pere);
        ADD_FAILURE();
    } catch (const ERepartitionCoursComplexe& e) {
        EXPECT_EQ(e.Message, "La dépersonnalisation provoque une superposition, dépositionnez le cours d'abord.");
    }
    // The overlap must be found before anything is deleted, so after the exception the father
    // still has its two sons and its kind.
    EXPECT_EQ(ListerCoursFils(pere).size(), 2u);
    EXPECT_EQ(+Lu(pere).Parente, ParenteCours::Pere);
}

TEST_F(SeancesCoursComplexe, TheGroupOfASession)
{
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B");
    const uint32_t seule = Cours(S::Toutes());
    Relation(seule, G::Classe, sixA);
    // GroupePourSeance and NomGroupeSeance take no course: they work on the current one, so each
    // case looks its course up first.
    ASSERT_TRUE(ChercherCours(seule));
    // A single class needs no group.
    EXPECT_EQ(Gen::GroupePourSeance("", 0), 0u);
    const uint32_t partie = Partie("Gr1", sixA);
    const uint32_t dePartie = Cours(S::Toutes());
    Relation(dePartie, G::Partie, partie);
    ASSERT_TRUE(ChercherCours(dePartie));
    // For a part the name is that of the class, an underscore and the part's name in capitals: 6A
    // and Gr1 give 6A_GR1. The base plays no role in it when empty.
    EXPECT_EQ(Gen::NomGroupeSeance(""), "6A_GR1");
    const uint32_t g = Gen::GroupePourSeance("", 0);
    ASSERT_NE(g, 0u);
    EXPECT_EQ(groupes::NomGroupe(g), "6A_GR1");
    EXPECT_TRUE(EstComposanteDuGroupe(g, G::Partie, partie));
    // Making the group must leave the caller's course current.
    EXPECT_EQ(CoursCourant(), dePartie);
    // Found again the next time.
    EXPECT_EQ(Gen::GroupePourSeance("", 0), g);
    // Two classes: a name made from the base, numbered when ending with "#".
    const uint32_t deux = Cours(S::Toutes());
    Relation(deux, G::Classe, sixA);
    Relation(deux, G::Classe, sixB);
    // LV1 is created without components, so it cannot stand for the two classes, yet it takes the
    // first number and pushes the new group to LV2.
    ASSERT_TRUE(groupes::CreerGroupe("LV1"));
    ASSERT_TRUE(ChercherCours(deux));
    const uint32_t g1 = Gen::GroupePourSeance("LV#", 0);
    EXPECT_EQ(groupes::NomGroupe(g1), "LV2");
    // A plain name taken gains "_" and a number; a match of the same name is then found.
    ASSERT_TRUE(groupes::CreerGroupe("ALL"));
    const uint32_t autre = Cours(S::Toutes());
    Relation(autre, G::Classe, sixA);
    Relation(autre, G::Classe, Classe("5C"));
    ASSERT_TRUE(ChercherCours(autre));
    const uint32_t g2 = Gen::GroupePourSeance("ALL", 0);
    EXPECT_EQ(groupes::NomGroupe(g2), "ALL_1");
    // The character after the base depends on the classes: 6A and 5C begin differently and give M,
    // while 6A and 6B below share the 6 and give ANG6_#.
    EXPECT_EQ(Gen::NomGroupeSeance("ANG"), "ANGM_#");
    ASSERT_TRUE(ChercherCours(deux));
    // The base without its number sign still finds LV2, the group that already holds these two
    // classes, instead of making another.
    EXPECT_EQ(Gen::GroupePourSeance("LV", 0), g1);
    EXPECT_EQ(Gen::NomGroupeSeance("ANG"), "ANG6_#");
}

TEST_F(SeancesCoursComplexe, AGroupThatCannotBeNamedStopsTheGeneration)
{
    ASSERT_TRUE(groupes::CreerGroupe("GRP"));
    // With GRP and GRP_1 to GRP_1000 all taken, the search for a free name has to give up instead
    // of going on to GRP_1001.
    for (int32_t n = 1; n <= 1000; ++n)
        ASSERT_TRUE(groupes::CreerGroupe("GRP_" + std::to_string(n)));
    // Two classes are needed here: a single class returns 0 before any name is tried.
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, G::Classe, Classe("6A"));
    Relation(cours, G::Classe, Classe("6B"));
    ASSERT_TRUE(ChercherCours(cours));
    try {
        Gen::GroupePourSeance("GRP", 0);
        ADD_FAILURE();
    } catch (const ENommageRessource& e) {
        EXPECT_STREQ(e.what(), "Impossibilite répétée de créer des groupes");
    }
}

} // namespace
} // namespace vok::test
