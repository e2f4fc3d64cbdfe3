// The state tests of courses that read the course-resource relations, the calendars and the other
// tables, on the tables and hooks of the start-up.

#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Traces.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "datafile/TableauIndices.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Groupes.h"
#include "model/records/WinEtablissement.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/courses/TextesCours.h"
#include "model/records/Calendriers.h"

#include "model/courses/FixtureOperationsCours.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <initializer_list>
#include <string>
#include <tuple>

namespace test_etats_cours_demarrage {

using vok::test::S;
using vok::test::Semaines;
namespace G = GenreRessource;

// The functions under test mostly take no course number: they read the record that is current in
// the course table. The two static helpers therefore make a course current before they change it
// or question it, and they leave it current afterwards, which several tests rely on for the calls
// that follow.
class EtatsCoursDemarrageTest : public vok::test::FixtureOperationsCours {
protected:
    // A calendar of rank 1 cut at week 20.
    uint32_t CalendrierCoupe()
    {
        EXPECT_TRUE(CreerCalendrier("Semestres", 1, 1));
        // The number comes from the table's current record, so it has to be read right after the
        // creation. Both periods below are attached to it.
        const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
        EXPECT_TRUE(CreerPeriode("S1", Semaines(1, 20), calendrier));
        EXPECT_TRUE(CreerPeriode("S2", Semaines(21, 52), calendrier));
        return calendrier;
    }
    // Reads the course into the table's own record, lets the callback change it in place, then
    // writes it back. ASSERT_TRUE returns from this helper alone: after a failed read or write the
    // failure is recorded, but the calling test goes on.
    static void Modifier(uint32_t cours, const std::function<void(TCours&)>& changer)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        changer(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    // Makes the course current, then runs the test on it. The test is not run when the read fails,
    // and the answer is then false, the same as for a test that says no. With a callback that just
    // returns true, this serves to position the table.
    static bool Sur(uint32_t cours, const std::function<bool()>& test)
    {
        return XiLireArticle(TableCoursCourante(), cours) && test();
    }
};

// The calendar's periods met by the potential weeks, or by a relation's weeks, decide; no calendar
// means weeks 1 to 52; a son answers through its family, a council course never changes.
TEST_F(EtatsCoursDemarrageTest, ACalendarChangesACourseWhoseWeeksOrRelationsItWouldCut)
{
    const uint32_t calendrier = CalendrierCoupe();
    const uint32_t premier = Cours(Semaines(1, 20));
    const uint32_t partiel = Cours(Semaines(5, 20));
    const uint32_t annuel = Cours(S::Toutes());
    const uint32_t relationCourte = Cours(S::Toutes());
    // The course itself runs all year, so only the weeks of its teacher can make the calendar
    // change it.
    Relation(relationCourte, G::Professeur, Professeur("DUPONT"), Semaines(1, 10));
    // Same weeks as partiel, which the calendar does change, so the status alone explains the
    // different answer.
    const uint32_t conseil = Cours(Semaines(5, 20), PeriodeCours::SemaineAB, ParenteCours::Simple,
                                   StatutCours::ConseilDeClasse);
    struct Cas {
        uint32_t cours, calendrier;
        bool modifie;
    };
    // A period met by the course must be covered whole. Weeks 1 to 20 fill S1 and miss S2, so
    // nothing changes; weeks 5 to 20 cover 16 of the 20 weeks of S1, so the course would be
    // extended. With calendar 0 the single span is 1 to 52, which weeks 1 to 20 do not fill. The
    // relation over weeks 1 to 10 covers half of S1, which is enough to change a course of the
    // whole year.
    const Cas cas[] = {
        {premier, calendrier, false}, {partiel, calendrier, true},  {annuel, calendrier, false},
        {premier, 0, true},           {annuel, 0, false},           {relationCourte, 0, true},
        {relationCourte, calendrier, true}, {conseil, calendrier, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.cours << " " << c.calendrier);
        EXPECT_EQ(Sur(c.cours, [&] { return CalendrierModifieCoursCourant(c.calendrier); }), c.modifie);
        // For these courses without family, compatibility is the exact opposite of the change.
        EXPECT_EQ(Sur(c.cours, [&] { return CalendrierCompatibleFamille(c.calendrier); }), !c.modifie);
    }

    // A father of the year whose son runs over weeks 1 to 20: the family changes without a calendar,
    // asked from either, and the father stays current.
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(Semaines(1, 20));
    Famille(pere, fils);
    for (uint32_t membre : {pere, fils}) {
        EXPECT_TRUE(Sur(membre, [] { return CalendrierModifieFamille(0); }));
        // Answering for the family means looking at its other members, so the course that was
        // current, father or son, must be current again at the end.
        EXPECT_EQ(CoursCourant(), membre);
        EXPECT_FALSE(Sur(membre, [] { return CalendrierCompatibleFamille(0); }));
    }
    // Taken alone, the father fills weeks 1 to 52 and has nothing to change. The family's answer
    // above therefore comes from the son.
    EXPECT_FALSE(Sur(pere, [] { return CalendrierModifieCoursCourant(0); }));
    // The export state calls for a detail on the family.
    EXPECT_TRUE(Sur(pere, [] { return (EvaluerCoursCourant() & 0x400) != 0; }));
}

TEST_F(EtatsCoursDemarrageTest, CoursesShareAResourceThroughClassesPartsAndTeachers)
{
    // The part is created under the class. That link is the sole connection between the courses
    // classeEtSalle and deLaPartie, which have no resource number in common.
    const uint32_t sixA = Classe("6A"), partie = Partie("G1", sixA);
    const uint32_t prof = Professeur("MARTIN"), autre = Professeur("DURAND");
    const uint32_t salle = Salle("B12");
    const uint32_t classeEtSalle = Cours(S::Toutes()), deLaPartie = Cours(S::Toutes());
    const uint32_t duProf = Cours(S::Toutes()), deLAutre = Cours(S::Toutes()), deLaSalle = Cours(S::Toutes());
    Relation(classeEtSalle, G::Classe, sixA);
    Relation(classeEtSalle, G::Salle, salle);
    Relation(classeEtSalle, G::Professeur, prof);
    Relation(deLaPartie, G::Partie, partie);
    Relation(duProf, G::Professeur, prof);
    Relation(deLAutre, G::Professeur, autre);
    Relation(deLaSalle, G::Salle, salle);
    // The field seule is passed as the third argument of the call, and partage is the answer
    // expected from it.
    struct Cas {
        uint32_t a, b;
        bool seule, partage;
    };
    // Sharing through class and part is tried in both directions, with false as third argument.
    // The shared teacher and the shared room are found with true, since both courses hold the very
    // same resource. The last three pairs use 0 and two huge values as course numbers: they must
    // answer false even though duProf on the other side has a resource.
    const Cas cas[] = {
        {classeEtSalle, deLaPartie, false, true}, // the class reaches its part
        {deLaPartie, classeEtSalle, false, true}, // the part reaches its class
        {classeEtSalle, duProf, true, true},
        {classeEtSalle, deLaSalle, true, true},
        {duProf, deLAutre, false, false},
        {deLaSalle, deLaPartie, false, false},
        {0, duProf, false, false},
        {duProf, 0xFFFFFFFFu, false, false},
        {0xFFFFFFFEu, duProf, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.seule);
        EXPECT_EQ(CoursPartagentRessource(c.a, c.b, c.seule), c.partage);
    }
}

// Father of 4 steps: each teacher's sons must add up to it, week A and week B apart for a father of
// both weeks.
TEST_F(EtatsCoursDemarrageTest, SonsOfEachTeacherAddUpToTheFathersDuration)
{
    // Both teachers are shared by every family built below, so a sum that took in the sons of
    // another father would give wrong totals.
    const uint32_t un = Professeur("UN"), deux = Professeur("DEUX");
    // Builds a father of 4 steps held by both teachers, then one son per tuple of teacher, week
    // and duration, each with a single teacher. Returns the father's number.
    auto famille = [&](uint8_t periodePere, std::initializer_list<std::tuple<uint32_t, uint8_t, uint32_t>> fils) {
        const uint32_t pere = Cours(S::Toutes(), periodePere);
        Modifier(pere, [](TCours& c) { c.Duree = 4; });
        Relation(pere, G::Professeur, un);
        Relation(pere, G::Professeur, deux);
        for (const auto& [professeur, periode, duree] : fils) {
            const uint32_t f = Cours(S::Toutes(), periode);
            // The init capture makes a copy under the same name, because C++17 does not let a
            // lambda capture a structured binding directly.
            Modifier(f, [duree = duree](TCours& c) { c.Duree = duree; });
            Relation(f, G::Professeur, professeur);
            Famille(pere, f);
        }
        return pere;
    };
    namespace P = PeriodeCours;
    struct Cas {
        const char* nom;
        uint32_t pere;
        bool different;
    };
    // In "chacun 4", UN has 2 + 2 and DEUX has 4. In "deux sans fils", DEUX adds up to 0 instead
    // of 4. In "A et B", UN reaches 4 in each week and DEUX's son of both weeks counts in each. In
    // "A seule", UN has 4 in week A but 0 in week B. For a father of week A the weeks are not told
    // apart: UN's 2 in A and 2 in B make 4.
    const Cas cas[] = {
        {"chacun 4", famille(P::SemaineAB, {{un, P::SemaineAB, 2}, {un, P::SemaineAB, 2}, {deux, P::SemaineAB, 4}}), false},
        {"deux sans fils", famille(P::SemaineAB, {{un, P::SemaineAB, 4}}), true},
        {"A et B", famille(P::SemaineAB, {{un, P::SemaineA, 4}, {un, P::SemaineB, 4}, {deux, P::SemaineAB, 4}}), false},
        {"A seule", famille(P::SemaineAB, {{un, P::SemaineA, 4}, {deux, P::SemaineAB, 4}}), true},
        {"pere de semaine A", famille(P::SemaineA, {{un, P::SemaineA, 2}, {un, P::SemaineB, 2}, {deux, P::SemaineA, 4}}),
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Sur(c.pere, [] { return DureeFilsParProfesseurDifferente(S::Toutes()); }), c.different);
        // Going through the sons must not leave one of them current in place of the father.
        EXPECT_EQ(CoursCourant(), c.pere);
    }
    // A course without sons has nothing to compare, so no difference is reported even though its
    // teacher has no son's duration to add up.
    const uint32_t simple = Cours(S::Toutes());
    Relation(simple, G::Professeur, un);
    EXPECT_FALSE(Sur(simple, [] { return DureeFilsParProfesseurDifferente(S::Toutes()); }));
}

TEST_F(EtatsCoursDemarrageTest, PlacedAndExtractedCoursesForTheRoomGroupWindow)
{
    const uint32_t place = Cours(S::Toutes()), nonPlace = Cours(S::Toutes()), sansSemaine = Cours(S::Toutes());
    const uint32_t conseil = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple,
                                   StatutCours::ConseilDeClasse);
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    Famille(pere, fils);
    for (uint32_t n : {place, conseil, pere, fils})
        Placer(n, 0, S::Toutes());
    // A place without any week does not count as placed, whereas the courses above, at place 0 for
    // all weeks, do: 0 is a real place.
    Placer(sansSemaine, 0, S::Vide());
    // Just the father gets the flag. The son's own record is left as it was, yet it is the son
    // that must answer as extracted.
    Modifier(pere, [](TCours& c) { c.EstExtrait = 1; });
    struct Cas {
        uint32_t cours;
        bool simplement, extrait;
    };
    // The father answers false to both questions although it is placed and flagged: in a family
    // the sons stand for the placed courses. The council course is placed too, but its status
    // excludes it. The course place shows that being placed is not enough for the extracted
    // question.
    const Cas cas[] = {
        {place, true, false}, {nonPlace, false, false}, {sansSemaine, false, false},
        {conseil, false, false}, {pere, false, false}, {fils, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cours);
        EXPECT_EQ(Sur(c.cours, [] { return CoursCourantPlaceEtExtrait(false); }), c.simplement);
        EXPECT_EQ(Sur(c.cours, [] { return CoursCourantPlaceEtExtrait(true); }), c.extrait);
    }
}

TEST_F(EtatsCoursDemarrageTest, CoTeachingCountsOverTheCalendarWeeks)
{
    const uint32_t un = Professeur("UN"), deux = Professeur("DEUX");
    const uint32_t deuxProfs = Cours(S::Toutes()), unProf = Cours(S::Toutes());
    Relation(deuxProfs, G::Professeur, un);
    Relation(deuxProfs, G::Professeur, deux);
    Relation(unProf, G::Professeur, un);
    // Value initialisation gives the empty list, which counts 0. The nodes added later belong to
    // the test, which frees them at the end.
    TListeCardinaux liste{};
    EXPECT_EQ(NombreCoursCoEnseignementPossibleDeListe(liste), 0u);
    AjouterDansListeTrieeSansDoublon(deuxProfs, liste);
    AjouterDansListeTrieeSansDoublon(unProf, liste);
    // No course has this number. The count must pass over it, so the two-teacher course alone
    // gives 1.
    AjouterDansListeTrieeSansDoublon(999, liste);
    EXPECT_EQ(NombreCoursCoEnseignementPossibleDeListe(liste), 1u);
    LibererListeCardinaux(liste);
}

TEST_F(EtatsCoursDemarrageTest, TheEffectiveAlternationIsTheCoursesOwnOrNot)
{
    const uint32_t cours = Cours(S::Toutes());
    // The next call takes no course number and works on the current record, so the course is made
    // current first.
    ASSERT_TRUE(Sur(cours, [] { return true; }));
    const uint32_t effective = AlternanceEffectiveCoursCourant();
    Modifier(cours, [&](TCours& c) { c.Alternance = effective; });
    EXPECT_TRUE(Sur(cours, [] { return AlternanceEffectiveIdentique(); }));
    // Adding 1000 to an unsigned value gives a different one whatever the effective alternation
    // is, so the test needs no knowledge of the alternations that exist.
    Modifier(cours, [&](TCours& c) { c.Alternance = effective + 1000; });
    EXPECT_FALSE(Sur(cours, [] { return AlternanceEffectiveIdentique(); }));
    // The matching alternation is put back together with the new status, so that the status alone
    // accounts for the refusal.
    Modifier(cours, [&](TCours& c) {
        c.Alternance = effective;
        c.StatutCours = StatutCours::Remplacement;
    });
    EXPECT_FALSE(Sur(cours, [] { return AlternanceEffectiveIdentique(); }));
}

TEST_F(EtatsCoursDemarrageTest, TextsOfSingleFields)
{
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    Famille(pere, fils);
    // The two fields are set on the father while the texts are asked with the son current, which
    // shows which of the two records each text is read from.
    Modifier(pere, [](TCours& c) {
        c.TypeImpressionSeances = 2;
        c.ModeRepartitionReel = 2;
    });
    // The same string goes through the calls one after another without being cleared, so each
    // function must replace its content and not add to it.
    std::string texte = "x";
    ASSERT_TRUE(Sur(fils, [] { return true; }));
    TexteTypeImpressionSeancesCoursCourant(texte);
    EXPECT_EQ(texte, TraduireCle("WinCoursParties")); // the father's
    TexteStatutCoursCourant(texte);
    EXPECT_EQ(texte, TraduireCle("WinCoursEnseignementNormal"));
    TexteAlternanceCoursCourant(texte);
    // The table's record must still be the son here, although the text of the printing type was
    // taken from the father.
    EXPECT_EQ(texte, CodeAlternance(TableCoursCourante()->Alternance));
    TextePonderationCoursCourant(texte);
    EXPECT_EQ(texte, LibellePonderation(TableCoursCourante()->Ponderation));
    EXPECT_FALSE(texte.empty());
    std::string attendu;
    TexteLibelleCoursCourant(attendu);
    TexteLibelleDuCoursCourant(texte);
    EXPECT_EQ(texte, attendu);
    // With no president to name, the function has to empty the string, which still holds the label
    // from the call before.
    TextePresidentConseilCoursCourant(texte);
    EXPECT_EQ(texte, "");
    // This one takes a course number and not the current course. Mode 2, set on the father above,
    // reads "Alterné", and a number without a course gives an empty text.
    TexteModeRepartitionReelCours(pere, texte);
    EXPECT_EQ(texte, "Alterné");
    TexteModeRepartitionReelCours(9999, texte);
    EXPECT_EQ(texte, "");
    EXPECT_EQ(TexteStatutCours(StatutCours::ConseilDeClasse), TraduireCle("WinCoursConseilDeClasse"));
    EXPECT_EQ(TexteStatutCours(7), "??");
    EXPECT_EQ(TexteModeRepartition(9), "?");
    EXPECT_EQ(TexteTypeImpressionSeances(0), "");
}

// A course sharing its identifier takes one of its own, a father's sons each one too; asked from a
// son, the family is separated; a course alone keeps its identifier.
TEST_F(EtatsCoursDemarrageTest, SeparatingAnIdentifierAndTheSonsOfAFather)
{
    const uint32_t a = Cours(S::Toutes()), b = Cours(S::Toutes()), seul = Cours(S::Toutes());
    const uint32_t pere = Cours(S::Toutes()), f1 = Cours(S::Toutes()), f2 = Cours(S::Toutes());
    Famille(pere, f1);
    Famille(pere, f2);
    // Five courses now share identifier 7: two without family and one whole family. The steps
    // below take them out of the sharing one after the other, so their order matters.
    for (uint32_t n : {a, b, pere, f1, f2})
        Modifier(n, [](TCours& c) { c.IdentifiantCours = 7; });
    const uint32_t identifiantSeul = +Lu(seul).IdentifiantCours;

    TTableauIndices tableau;
    // A course without sons adds nothing and returns false. The count of 2 below therefore comes
    // from the father alone.
    EXPECT_FALSE(AjouterCoursFilsAuTableau(tableau, a));
    EXPECT_TRUE(AjouterCoursFilsAuTableau(tableau, pere));
    ASSERT_EQ(tableau.NombreElements, 2);
    // Elements are numbered from 1. Comparing the sums accepts the two sons in either order.
    EXPECT_EQ(tableau.Element(1) + tableau.Element(2), f1 + f2);

    // The course b is made current so that the next lines can show that separating another course,
    // given by number, gives the current one back.
    ASSERT_TRUE(Sur(b, [] { return true; }));
    EXPECT_EQ(SeparerIdentifiantCours(f2), 0);
    EXPECT_EQ(CoursCourant(), b);
    // A set drops duplicates, so a size of 3 proves that the father and both sons have distinct
    // identifiers, and the zero count that none of them kept 7.
    std::set<uint32_t> identifiants;
    for (uint32_t n : {pere, f1, f2})
        identifiants.insert(uint32_t{Lu(n).IdentifiantCours});
    EXPECT_EQ(identifiants.size(), 3u);
    EXPECT_EQ(identifiants.count(7), 0u);
    EXPECT_EQ(+Lu(a).IdentifiantCours, 7u);
    // At this point a and b are the last two holders of 7. The course a leaves it, after which b
    // no longer shares and a call on b changes nothing.
    SeparerIdentifiantCours(a);
    EXPECT_NE(+Lu(a).IdentifiantCours, 7u);
    EXPECT_EQ(+Lu(b).IdentifiantCours, 7u); // alone with it now
    SeparerIdentifiantCours(b);
    EXPECT_EQ(+Lu(b).IdentifiantCours, 7u);
    SeparerIdentifiantCours(seul);
    EXPECT_EQ(+Lu(seul).IdentifiantCours, identifiantSeul);
}

// The export state reads the counts of each period: a placed course of one teacher and one class is
// exportable; a co-taught course of two classes that no group of it holds calls for a detail.
TEST_F(EtatsCoursDemarrageTest, TheExportStateCountsTheResourcesOfEachPeriod)
{
    // The returned number is dropped: no course of this test is given the calendar explicitly.
    CalendrierCoupe();
    const uint32_t prof = Professeur("MARTIN"), autre = Professeur("DURAND");
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B");
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, G::Professeur, prof);
    Relation(cours, G::Classe, sixA);
    Placer(cours, 3, S::Toutes());
    ASSERT_TRUE(Sur(cours, [] { return true; }));
    // The mask 0x140 joins the bits 0x100 and 0x40, both of which must be clear. The whole value
    // is printed on failure, to show which bits were set.
    const uint32_t bits = EvaluerCoursCourant();
    EXPECT_EQ(bits & 0x140u, 0u) << bits;
    EXPECT_EQ(CoursCourantNonExportableSolvane(), 0u);

    const uint32_t coEnseigne = Cours(S::Toutes());
    Relation(coEnseigne, G::Professeur, prof);
    Relation(coEnseigne, G::Professeur, autre);
    Relation(coEnseigne, G::Classe, sixA);
    Relation(coEnseigne, G::Classe, sixB);
    Placer(coEnseigne, 5, S::Toutes());
    Modifier(coEnseigne, [](TCours& c) { c.CoEnseignement = 1; });
    // Two teachers and two classes, with no group yet to join the classes, raise the bit 0x800.
    EXPECT_TRUE(Sur(coEnseigne, [] { return (EvaluerCoursCourant() & 0x800) != 0; }));
    EXPECT_TRUE(groupes::CreerGroupe("6AB"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // The group must have both classes as components before it is related to the course. That
    // relation is the last change before the second evaluation, and the bit goes out although both
    // class relations remain.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, sixA, G::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, sixB, G::Classe));
    Relation(coEnseigne, G::Groupe, groupe);
    EXPECT_TRUE(Sur(coEnseigne, [] { return (EvaluerCoursCourant() & 0x800) == 0; }));

    // Weeks that the calendar would cut.
    const uint32_t court = Cours(Semaines(5, 20));
    Relation(court, G::Professeur, prof);
    EXPECT_TRUE(Sur(court, [] { return (EvaluerCoursCourant() & 0x400) != 0; }));
}

// Co-teaching: the distribution mode is cleared by its preparation; a teacher over part of the weeks
// blocks it.
TEST_F(EtatsCoursDemarrageTest, CoTeachingClearsTheDistributionModeAndStopsAtPartialTeachers)
{
    const uint32_t un = Professeur("UN"), deux = Professeur("DEUX");
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, G::Professeur, un);
    Relation(cours, G::Professeur, deux);
    // A nonzero mode is needed at the start, otherwise the 0 read back at the end would prove
    // nothing.
    Modifier(cours, [](TCours& c) { c.ModeRepartition = 1; });
    // All bits are set beforehand, so the 0 expected afterwards shows that success writes the
    // reasons and does not leave them as they were.
    uint8_t raisons = 0xFF;
    EXPECT_TRUE(Sur(cours, [&] { return PreparerCoEnseignement(S::Toutes(), raisons); }));
    EXPECT_EQ(raisons, 0u);
    EXPECT_EQ(+Lu(cours).ModeRepartition, 0u);

    const uint32_t partiel = Cours(S::Toutes());
    Relation(partiel, G::Professeur, un);
    // The second teacher is there for 20 weeks of the year's 52, while the question is asked for
    // all of them.
    Relation(partiel, G::Professeur, deux, Semaines(1, 20));
    ASSERT_TRUE(Sur(partiel, [] { return true; }));
    EXPECT_NE(ConditionsCoEnseignement(S::Toutes()) & RaisonCoEnseignement::RessourcesPartielles, 0u);
    // Called without Sur: the course is still current, since working out the conditions just above
    // has not moved the table.
    EXPECT_FALSE(CoEnseignementPossible(S::Toutes(), raisons));
}

// A period that holds none of the course's weeks leaves it nothing to change.
TEST_F(EtatsCoursDemarrageTest, APeriodOutsideTheCoursesWeeksIsOutsideTheCourse)
{
    // The calendar is built step by step here because the test needs the number of each period,
    // which is the current one just until the next period is created.
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("S1", Semaines(1, 20), calendrier));
    const uint32_t premier = XiNumeroCourant(HandlePeriodes());
    ASSERT_TRUE(CreerPeriode("S2", Semaines(21, 52), calendrier));
    const uint32_t second = XiNumeroCourant(HandlePeriodes());
    const uint32_t cours = Cours(Semaines(1, 20));
    Modifier(cours, [&](TCours& c) { c.Calendrier = calendrier; });
    // Weeks 21 to 52 have no week in common with the course's 1 to 20, while the first period
    // holds them all.
    EXPECT_TRUE(Sur(cours, [&] { return CoursCourantHorsPeriode(second); }));
    EXPECT_FALSE(Sur(cours, [&] { return CoursCourantHorsPeriode(premier); }));
}

// A temporary course is never written, nor its relations and precisions; nothing else is lost: its
// son is written as a simple course at its place in the week, with its relations, and the base opens
// again without a word. Every kind of course goes through a save to a file and its opening.
TEST_F(EtatsCoursDemarrageTest, ASavedBaseOpensAgainWithEveryCourseButTheTemporaryOnes)
{
    const uint32_t prof = Professeur("MARTIN"), salle = Salle("B12");
    // What a course must look like once loaded again. The father is kept as its number before the
    // save, and serves only to tell a son from a course that is its own father.
    struct Attendu {
        uint32_t cours;
        uint8_t parente;
        uint32_t pere; // 0: itself
        uint32_t place;
    };
    std::vector<Attendu> attendus;
    const uint32_t simple = Cours(S::Toutes());
    Placer(simple, 3, S::Toutes());
    attendus.push_back({simple, ParenteCours::Simple, 0, 3});
    for (uint8_t statut : {StatutCours::ConseilDeClasse, StatutCours::Remplacement, StatutCours::Annule,
                           StatutCours::Permanence}) {
        const uint32_t c = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, statut);
        // These courses are not placed by the test. Whatever place they were created with is
        // noted, and must come back unchanged.
        attendus.push_back({c, ParenteCours::Simple, 0, uint32_t(Lu(c).Place)});
    }
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    Famille(pere, fils);
    Placer(pere, 8, S::Toutes());
    // A son's place is counted from its father's: 1 here stands for the place after the father's
    // 8, and it is saved as 1 because the father is saved too.
    Placer(fils, 1, S::Toutes());
    attendus.push_back({pere, ParenteCours::Pere, 0, 8});
    attendus.push_back({fils, ParenteCours::Fils, pere, 1});
    // A temporary father placed at 6, its son one place after it; a temporary son of a normal father.
    const uint32_t temporaire = Cours(S::Toutes()), detache = Cours(S::Toutes());
    const uint32_t relation = Relation(temporaire, G::Professeur, prof);
    Relation(temporaire, G::Salle, salle);
    // The precision hangs on a relation of the temporary course, so it must disappear with it:
    // none is expected after the load.
    ASSERT_TRUE(AjouterPrecision(relation, temporaire, prof, G::Salle, salle));
    Famille(temporaire, detache);
    Placer(temporaire, 6, S::Toutes());
    Placer(detache, 1, S::Toutes());
    // The high Ident is what makes the course temporary; in decimal it is the 4294967280 looked
    // for in the trace. It is set once the family, the relations and the places are in order.
    Modifier(temporaire, [](TCours& c) { c.Ident = 0xFFFFFFF0u; });
    // Without its father the son needs its own place in the week: 6 + 1 = 7.
    attendus.push_back({detache, ParenteCours::Simple, 0, 7});
    const uint32_t filsTemporaire = Cours(S::Toutes());
    Famille(pere, filsTemporaire);
    Modifier(filsTemporaire, [](TCours& c) { c.Ident = 0xFFFFFFF1u; });
    // After the load the courses are looked up by Ident, so the test does not depend on their
    // getting the same record numbers.
    std::vector<std::pair<uint32_t, Attendu>> parIdent;
    for (const Attendu& a : attendus) {
        // One relation for each expected course makes the number of relations after the load equal
        // to the number of courses.
        Relation(a.cours, G::Professeur, prof);
        parIdent.emplace_back(IdentCours(a.cours), a);
    }
    const uint32_t identPere = IdentCours(pere), identDetache = IdentCours(detache);

    vok::test::DossierTemporaire dossier("vok-temporaires");
    const std::string fichier = (dossier / "base.vok").string();
    ASSERT_TRUE(BaseCourante()->Enregistrer(fichier, false));
    EXPECT_NE(TTraceurParDefaut::Traceur().Contenu().find(
                  "Enregistrement : le cours " + std::to_string(identDetache) +
                  ", fils du cours temporaire 4294967280, est enregistré comme cours simple"),
              std::string::npos);
    // The tables are emptied so that whatever is found later comes from the file. The reports are
    // cleared as well, so that those checked are the ones of the load.
    RecreerToutesLesTables();
    rapports.clear();
    ASSERT_TRUE(BaseCourante()->Charger(fichier));
    EXPECT_EQ(rapports, std::vector<std::string>{});
    // Ten courses were made and eight are expected: the temporary father and the temporary son are
    // gone. The relations go from ten to eight as well, the two lost being those of the temporary
    // father.
    EXPECT_EQ(NombreCours(), attendus.size());
    EXPECT_EQ(NombreRelationsCoursRessource(), attendus.size());
    EXPECT_EQ(NombrePrecisions(), 0u);
    // Of the three family links made, the one between pere and fils remains.
    EXPECT_EQ(cadre::Nombre(TableRelationCours), 1u);
    ASSERT_TRUE(ChercherCoursDIdent(identPere));
    const uint32_t pereRelu = CoursCourant();
    for (const auto& [ident, a] : parIdent) {
        SCOPED_TRACE(ident);
        ASSERT_TRUE(ChercherCoursDIdent(ident));
        const uint32_t cours = CoursCourant();
        const TCours lu = Lu(cours);
        EXPECT_EQ(+lu.Parente, a.parente);
        // A course that is not a son holds its own number as CoursPere. For the son, the expected
        // value is the father's number after the load.
        EXPECT_EQ(uint32_t(lu.CoursPere), a.pere == 0 ? cours : pereRelu);
        EXPECT_EQ(uint32_t(lu.Place), a.place);
        const std::vector<uint32_t> relations = RelationsDuCours(cours);
        ASSERT_EQ(relations.size(), 1u);
        EXPECT_EQ(GenreRessourceDeRelation(relations[0]), G::Professeur);
    }
}

// A subject reaches the courses whose relations carry it; a course belongs to the establishments of
// its classes.
TEST_F(EtatsCoursDemarrageTest, ASubjectOfARelationAndTheEstablishmentsOfTheClasses)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t prof = Professeur("MARTIN"), sixA = Classe("6A");
    const uint32_t cours = Cours(S::Toutes()), autre = Cours(S::Toutes());
    // The subject is put on the relation, not on the course. The other course has the same teacher
    // without the subject, so it must not be visited.
    ASSERT_TRUE(ModifierMatiereRelation(Relation(cours, G::Professeur, prof), maths));
    Relation(autre, G::Professeur, prof);
    Relation(cours, G::Classe, sixA);
    std::vector<uint32_t> vus;
    // The walk makes each course current before the callback. The comma lets the lambda return 0,
    // as push_back returns nothing.
    ParcourirCoursDeMatiere(maths, [&] { return vus.push_back(CoursCourant()), 0; }, false, true);
    EXPECT_EQ(vus, std::vector<uint32_t>{cours});
    const uint32_t principal = EtablissementParDefaut();
    EXPECT_TRUE(Sur(cours, [&] { return CoursCourantDEtablissement(principal); }));
    // Without a class the course belongs to no establishment, not even the default one.
    EXPECT_FALSE(Sur(autre, [&] { return CoursCourantDEtablissement(principal); }));
}

// Courses hold weightings and modalities: such one is in use, and one deleted leaves its courses the
// default, which a new one in its record never takes back; the courses all load again.
TEST_F(EtatsCoursDemarrageTest, ADeletedWeightingOrModalityLeavesItsCoursesTheDefault)
{
    ASSERT_TRUE(CreerPonderation(2.5, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerModalite(0, "M1", "Modalité 1"));
    const uint32_t modalite = XiNumeroCourant(cadre::Handle(TableModalite));
    const uint32_t cours = Cours(S::Toutes()), autre = Cours(S::Toutes());
    ASSERT_TRUE(Sur(cours, [&] { return FixerPonderationCoursCourant(ponderation, S::Toutes()); }));
    ASSERT_TRUE(Sur(autre, [&] { return FixerModaliteCoursCourant(modalite); }));

    // The usage check and the deletion take no number: they apply to the weighting made current
    // here.
    ASSERT_TRUE(cadre::Chercher(TablePonderation, ponderation));
    EXPECT_EQ(UtilisationsPonderation(PonderationDansCours), PonderationDansCours);
    ASSERT_TRUE(SupprimerPonderation(true));
    EXPECT_EQ(+Lu(cours).Ponderation, PonderationParDefaut());
    // The new weighting may take the record just freed. A course that still held the old number
    // would then silently point to it, so the default must really be written in the course.
    ASSERT_TRUE(CreerPonderation(3, 1, false));
    EXPECT_EQ(+Lu(cours).Ponderation, PonderationParDefaut());

    ASSERT_TRUE(cadre::Chercher(TableModalite, modalite));
    EXPECT_EQ(UtilisationsModalite(0x02), 0x02);
    ASSERT_TRUE(SupprimerModalite(false));
    EXPECT_EQ(+Lu(autre).Modalite, ModaliteParDefaut());

    const uint32_t nombre = NombreCours();
    // This time the round trip goes through bytes in memory. The image has to be built before the
    // tables are recreated, and the load must accept courses whose weighting or modality was
    // replaced by the default.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreCours(), nombre);
}

} // namespace test_etats_cours_demarrage
