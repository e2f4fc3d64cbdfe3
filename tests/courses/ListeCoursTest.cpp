// The rows of the course list read from the list index, the families completed in a selection, the selection
// tests on an empty selection and the filter of the courses to specify with its reports.

#include "FixtureCommandesCours.h"

#include "courses/ListeCours.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/ParcoursRessources.h"

#include <gtest/gtest.h>

#include <climits>

namespace test_liste_cours {

using namespace vok::test;

// Son courses are hidden at the start of each test. A test that needs them as rows switches them
// on itself with ChangerAffichageCoursFils(true).
class ListeCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        Installer(AffichageCoursFils(), false);
    }
    // Writes only the first sort value of the record. ValeurTri2 keeps whatever the new course was
    // given.
    static void Tri(uint32_t cours, int32_t valeur)
    {
        Changer(cours, [&](TCours& c) { c.ValeurTri1 = valeur; });
    }
    // Reads the list back row by row. Rows are numbered from 1 to NombreLignesCours() inclusive,
    // because 0 is the answer for "no row" or "no course". With no rows the loop does not run and
    // the vector stays empty.
    static std::vector<uint32_t> Lignes()
    {
        std::vector<uint32_t> lignes;
        for (uint32_t l = 1; l <= NombreLignesCours(); ++l)
            lignes.push_back(CoursDeLaLigne(l));
        return lignes;
    }
};

TEST_F(ListeCoursTest, RowsAreTheShownCoursesOfStatusZeroInSortOrder)
{
    EXPECT_EQ(NombreLignesCours(), 0u) << "an empty table";
    // The creation order a, b, c differs on purpose from the sort order. The values 30, 10 and 20
    // must give b, c, a, so a list that followed record order would fail here.
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    Tri(a, 30);
    Tri(b, 10);
    Tri(c, 20);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{b, c, a})) << "every course shown: as many rows as records";
    EXPECT_EQ(LigneDuCours(a), 3u);
    // One row past the end answers 0 instead of failing, and callers can test for that value.
    EXPECT_EQ(CoursDeLaLigne(4), 0u);

    // Council, substitution, cancelled and study hall courses are never rows, even extracted.
    for (uint8_t statut : {StatutCours::ConseilDeClasse, StatutCours::Remplacement, StatutCours::Annule,
                           StatutCours::Permanence}) {
        // A fresh course is made for each status, and all four stay in the table for the rest of
        // the test. The later row list and counters therefore also prove that they are left out.
        const uint32_t autre = CoursDe(trimestres);
        Changer(autre, [&](TCours& x) { x.StatutCours = statut; });
        EXPECT_EQ(LigneDuCours(autre), 0u) << int(statut);
    }
    // Not extracted, or outside the displayed weeks: no row.
    const uint32_t cache = CoursDe(trimestres);
    Changer(cache, [](TCours& x) { x.EstExtrait = 0; });
    const uint32_t horsDomaine = CoursDe(trimestres);
    Changer(horsDomaine, [](TCours& x) { x.DansDomaine = 0; });
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{b, c, a}));
    int32_t total = 0, affiches = 0;
    CompteursListeCours(total, affiches);
    // The total counts the courses of status zero, shown or not: a, b, c, the one not extracted
    // and the one outside the weeks make 5. The four courses of other statuses are in neither
    // number, and only a, b and c are displayed.
    EXPECT_EQ(total, 5);
    EXPECT_EQ(affiches, 3);
}

// The hidden course holds the smallest possible value in both sort fields and no father, so by its
// keys it comes before every shown course. Two records exist and one row is expected: being hidden
// must exclude a course whatever its sort values are.
TEST_F(ListeCoursTest, AHiddenCourseSortedAtTheLowestValueIsNoRow)
{
    const uint32_t a = CoursDe(trimestres);
    const uint32_t cache = CoursDe(trimestres);
    Changer(cache, [](TCours& x) {
        x.EstExtrait = 0;
        x.ValeurTri1 = INT_MIN;
        x.ValeurTri2 = INT_MIN;
        x.CoursPere = 0;
    });
    EXPECT_EQ(NombreLignesCours(), 1u);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a}));
}

// The family is one father with two sons, and the same selection vector is passed through both
// display modes. CompleterSelectionParFamilles edits the vector in place and returns whether it
// added anything.
TEST_F(ListeCoursTest, SonsAreRowsOnlyWhileTheyAreShown)
{
    const uint32_t pere = CoursDe(trimestres), f1 = CoursDe(trimestres), f2 = CoursDe(trimestres);
    Famille(pere, f1);
    Famille(pere, f2);
    ChangerAffichageCoursFils(false);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{pere}));
    std::vector<uint32_t> selection{pere};
    EXPECT_FALSE(CompleterSelectionParFamilles(selection)) << "sons hidden: nothing completed";
    EXPECT_EQ(selection, (std::vector<uint32_t>{pere}));

    ChangerAffichageCoursFils(true);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{pere, f1, f2})) << "the sons follow their father";
    // A father brings its sons; every son of a father brings the father.
    EXPECT_TRUE(CompleterSelectionParFamilles(selection));
    // The selection held only the father. Both sons were added after it, in the order of the rows.
    EXPECT_EQ(selection, (std::vector<uint32_t>{pere, f1, f2}));
    // The sons are given in reverse order to show that the completed selection is put in list
    // order, father first, and not merely extended at its end.
    selection = {f2, f1};
    EXPECT_TRUE(CompleterSelectionParFamilles(selection));
    EXPECT_EQ(selection, (std::vector<uint32_t>{pere, f1, f2}));
    // One son alone stays alone.
    selection = {f1};
    // The father has two sons and only f1 is selected, so the condition "every son" is not met.
    // The result is false and the vector is untouched.
    EXPECT_FALSE(CompleterSelectionParFamilles(selection));
    EXPECT_EQ(selection, (std::vector<uint32_t>{f1}));
    std::vector<uint32_t> vide;
    EXPECT_FALSE(CompleterSelectionParFamilles(vide));
}

// The three tests do not agree on an empty selection: blocked and not treatable answer true,
// closed answers false. Code that relies on one of them has to handle an empty selection with this
// difference in mind.
TEST_F(ListeCoursTest, EmptySelectionAnswers)
{
    EXPECT_TRUE(TousCoursSelectionnesBloques({}));
    EXPECT_TRUE(TousCoursSelectionnesNonTraitables({}));
    EXPECT_FALSE(TousCoursSelectionnesClotures({}));
}

TEST_F(ListeCoursTest, SelectionTestsFollowTheActiveAndClosedPeriods)
{
    // The first course has only weeks 1 to 12, which lie before the second term, while the second
    // course runs through all the terms. Activating t2 separates them.
    const uint32_t premier = CoursDe(trimestres, Semaines(1, 12));
    const uint32_t annuel = CoursDe(trimestres);
    Activer(t2);
    EXPECT_TRUE(TousCoursSelectionnesNonTraitables({premier})) << "no week in the active period";
    // A single course with a usable week in the active period is enough to make the answer false
    // for the whole selection.
    EXPECT_FALSE(TousCoursSelectionnesNonTraitables({premier, annuel}));
    Cloturer(t1);
    Cloturer(t2);
    Cloturer(t3);
    EXPECT_TRUE(TousCoursSelectionnesClotures({premier, annuel})) << "every week of the year closed";
    // The active period is still t2 and the course still has weeks in it. It becomes untreatable
    // because those weeks are now closed, not because they are missing.
    EXPECT_TRUE(TousCoursSelectionnesNonTraitables({annuel}));
}

TEST_F(ListeCoursTest, AMergeTakesOnlyCoursesWhoseWeeksMayAllChange)
{
    const uint32_t premier = CoursDe(trimestres, Semaines(1, 12));
    const uint32_t annuel = CoursDe(trimestres);
    // ChercherCours makes the course the current one, and the second function looks only at the
    // current course, so the lookup has to come first. A course that is not found gives false.
    const auto hors = [](uint32_t cours) { return ChercherCours(cours) && CoursCourantHorsSemainesModifiables(); };
    EXPECT_FALSE(hors(premier)) << "the whole year chosen: every week may change";
    EXPECT_FALSE(hors(annuel));
    Activer(t1);
    EXPECT_FALSE(hors(premier)) << "inside the first term";
    // With t1 active only its weeks may change. The course of weeks 1 to 12 fits entirely, while
    // the yearly course also has weeks after 12, and one week outside is enough to exclude it.
    EXPECT_TRUE(hors(annuel)) << "its other terms may not change";
}

// One course is refused for each of two reasons: no teacher, and co-teaching. The third has a
// teacher and no co-teaching, so it must pass.
TEST_F(ListeCoursTest, CoursesThatCannotBeSpecifiedLeaveWithTheirReport)
{
    const uint32_t sansProf = CoursDe(trimestres);
    const uint32_t coEnseigne = CoursDe(trimestres);
    Relation(coEnseigne, GenreRessource::Professeur, Professeur("Durand"));
    Changer(coEnseigne, [](TCours& c) { c.CoEnseignement = 1; });
    const uint32_t bon = CoursDe(trimestres);
    Relation(bon, GenreRessource::Professeur, Professeur("Martin"));
    // The recorder has to exist before the filter runs, since the filter shows its message during
    // the call.
    MessagesEnregistres messages;
    std::vector<uint32_t> cours{sansProf, coEnseigne, bon};
    // The vector is reduced in place to the courses that may be specified. The refused ones come
    // back in the result, grouped by reason.
    const TFiltrePrecision g = FiltrerCoursAPreciser(cours);
    EXPECT_EQ(cours, (std::vector<uint32_t>{bon}));
    EXPECT_EQ(g.A, (std::vector<uint32_t>{sansProf}));
    EXPECT_EQ(g.C, (std::vector<uint32_t>{coEnseigne}));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicPreciPrecisionImpossible"));
    // Two refusals with different reasons still give a single message. "(2/3)" is the number of
    // refused courses over the number submitted: sansProf and coEnseigne out of three.
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicPreciDesCoursPasPrisEnCompte") + " (2/3)\r\n" +
                                           TraduireCle("FicPreciPrecisionRessourcesEtDomaineVide"));

    // Every course in co-teaching: the message says so alone; nothing left.
    messages.Effacer();
    cours = {coEnseigne};
    FiltrerCoursAPreciser(cours);
    EXPECT_TRUE(cours.empty());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicPreciLesCoursdeCoEnseignement"));

    // Courses that can all be specified: no message.
    messages.Effacer();
    cours = {bon};
    FiltrerCoursAPreciser(cours);
    EXPECT_EQ(cours, (std::vector<uint32_t>{bon}));
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ListeCoursTest, ComplexCoursesWithoutPrecisionsLeaveTheExtractionForAPlacementAndComeBack)
{
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand"), petit = Professeur("Petit");
    const uint32_t seul = CoursDe(trimestres);
    Relation(seul, GenreRessource::Professeur, martin);
    const uint32_t precise = CoursDe(trimestres);
    // The identifier of the first teacher's relation is kept because the precision is entered on a
    // relation, not on the course.
    const uint32_t tete = Relation(precise, GenreRessource::Professeur, durand);
    Relation(precise, GenreRessource::Professeur, petit);
    ASSERT_TRUE(CreerSaisiePrecision(tete, 0));
    // Two courses are extracted at this point. The first has one teacher, so there is nothing to
    // specify, and the second has two teachers but already has a precision.
    EXPECT_FALSE(ExisteCoursComplexesNonPrecises()) << "one teacher, or precisions entered";
    EXPECT_TRUE(RetirerNonPrecisesDeLExtraction().empty());

    const uint32_t complexe = CoursDe(trimestres);
    Relation(complexe, GenreRessource::Professeur, durand);
    Relation(complexe, GenreRessource::Professeur, martin);
    // This course has the same two teachers as the complex one and differs only in being out of
    // the extraction. It checks that the removal reports just the courses it took out itself.
    const uint32_t cache = CoursDe(trimestres);
    Relation(cache, GenreRessource::Professeur, durand);
    Relation(cache, GenreRessource::Professeur, martin);
    Changer(cache, [](TCours& c) { c.EstExtrait = 0; });
    EXPECT_TRUE(ExisteCoursComplexesNonPrecises());
    const std::vector<uint32_t> retires = RetirerNonPrecisesDeLExtraction();
    EXPECT_EQ(retires, std::vector<uint32_t>{complexe}) << "a course already out of the extraction is not taken";
    // Four courses exist: one was hidden by the test and one has just been removed, which leaves
    // seul and precise as rows.
    EXPECT_EQ(Lignes().size(), 2u);
    EXPECT_FALSE(ExisteCoursComplexesNonPrecises());
    // Only the identifiers returned by the removal are put back, so the rows go from 2 to 3.
    // Restoring every hidden course instead would also bring back the one hidden beforehand.
    RemettreDansLExtraction(retires);
    EXPECT_EQ(Lignes().size(), 3u);
    EXPECT_EQ(LigneDuCours(cache), 0u) << "left as it was";
}

// A complex course whose sessions each hold one of its teachers says who teaches what: the calculation's
// question and the list it takes out of the run agree on it.
TEST_F(ListeCoursTest, AComplexCourseIsPrecisedByTheTeachersOfItsSessions)
{
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand"), petit = Professeur("Petit");
    const uint32_t pere = CoursDe(trimestres);
    Relation(pere, GenreRessource::Professeur, martin);
    Relation(pere, GenreRessource::Professeur, durand);
    // Each teacher of the father gets one session of his own. The link is written on both sides:
    // the relation between the courses, then the kinship and the father's number on the son.
    for (uint32_t professeur : {martin, durand}) {
        const uint32_t fils = CoursDe(trimestres);
        Relation(fils, GenreRessource::Professeur, professeur);
        ASSERT_TRUE(AjouterRelationCours(pere, fils));
        Changer(fils, [&](TCours& c) {
            c.Parente = ParenteCours::Fils;
            c.CoursPere = pere;
        });
    }
    Changer(pere, [](TCours& c) { c.Parente = ParenteCours::Pere; });
    EXPECT_FALSE(ExisteCoursComplexesNonPrecises());
    EXPECT_TRUE(ListeCoursExtraitsNonPrecises().empty());

    // A teacher of the course in none of its sessions.
    Relation(pere, GenreRessource::Professeur, petit);
    // The sessions cover Martin and Durand but not Petit. One uncovered teacher is enough for the
    // father to count as not specified again, and the question and the list must both say so.
    EXPECT_TRUE(ExisteCoursComplexesNonPrecises());
    EXPECT_EQ(ListeCoursExtraitsNonPrecises(), std::vector<uint32_t>{pere});
}

TEST_F(ListeCoursTest, AResourceHasUnplacedCoursesOfStatusZeroInTheActivePeriod)
{
    const uint32_t martin = Professeur("Martin");
    const uint32_t place = CoursDe(trimestres);
    Relation(place, GenreRessource::Professeur, martin);
    // Place 0 is a real position here: with the state Pose, the course counts as placed and must
    // not be reported.
    Changer(place, [](TCours& c) {
        c.Etat = EtatCours::Pose;
        c.Place = 0;
    });
    EXPECT_FALSE(RessourceAvecCoursNonPlaces(GenreRessource::Professeur, martin));
    const uint32_t remplacement = CoursDe(trimestres);
    Relation(remplacement, GenreRessource::Professeur, martin);
    Changer(remplacement, [](TCours& c) { c.StatutCours = 1; });
    EXPECT_FALSE(RessourceAvecCoursNonPlaces(GenreRessource::Professeur, martin)) << "a course of another status";
    const uint32_t nonPlace = CoursDe(trimestres);
    Relation(nonPlace, GenreRessource::Professeur, martin);
    EXPECT_TRUE(RessourceAvecCoursNonPlaces(GenreRessource::Professeur, martin));
    EXPECT_FALSE(RessourceAvecCoursNonPlaces(GenreRessource::Professeur, Professeur("Durand")));
    // Resource number 0 designates no record and simply answers false.
    EXPECT_FALSE(RessourceAvecCoursNonPlaces(GenreRessource::Professeur, 0));
}

// The decisive case is a son selected alone. It may go only if its teacher also appears in another
// session of the same family.
TEST_F(ListeCoursTest, OnlyASonsFatherMayForbidDeletingOrDuplicatingTheSelection)
{
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
    const uint32_t simple = CoursDe(trimestres);
    Relation(simple, GenreRessource::Professeur, martin);
    const uint32_t pere = CoursDe(trimestres), f1 = CoursDe(trimestres), f2 = CoursDe(trimestres);
    Famille(pere, f1);
    Famille(pere, f2);
    Relation(f1, GenreRessource::Professeur, martin);
    Relation(f2, GenreRessource::Professeur, durand);

    struct Cas {
        std::vector<uint32_t> selection;
        bool evaluation;
        const char* quoi;
    };
    // In the third case Martin teaches f1 and the simple course, while f2 has Durand. The simple
    // course is outside the family, so it does not count as another session and the answer is
    // false.
    for (const Cas& cas : {Cas{{simple}, true, "a simple course, sessions or not"},
                           Cas{{pere}, true, "a father"},
                           Cas{{f1}, false, "a son whose teacher runs only this session"},
                           Cas{{f1, simple}, true, "a son beside a simple course"}}) {
        // The states are computed into a shared result that EtatsSelectionCours() then reads, so
        // the computation must be repeated for each selection.
        CalculerEtatsSelectionCours(cas.selection);
        EXPECT_EQ(EtatsSelectionCours().Evaluation, cas.evaluation) << cas.quoi;
        if (cas.evaluation)
            EXPECT_TRUE(EtatsSelectionCours().Place) << cas.quoi;
    }
    // The son's teacher in two sessions: the son may go.
    Relation(f2, GenreRessource::Professeur, martin);
    // The relation added to f2 does not refresh the stored states by itself in this test; they are
    // computed again before being read. Martin is now in f1 and f2.
    CalculerEtatsSelectionCours({f1});
    EXPECT_TRUE(EtatsSelectionCours().Evaluation);
}

} // namespace test_liste_cours
