// The course selection rebuilt after a command: the course list's order, the courses deleted meanwhile, the
// context rebuilt (a son whose father is restored adds nothing), the councils' displays; the courses taken
// out of a context by state; the one-line description of a course; an alternation inserted in order.

#include "FixtureCommandesCours.h"

#include "courses/SelectionCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/records/GenresRessources.h"

#include <gtest/gtest.h>

namespace test_selection_cours {

using namespace vok::test;

// Adds two helpers to the command fixture. The tests build courses with CoursDe, run a command,
// then compare the context and the (course, flag) pairs in selectionnes.
class SelectionCoursTest : public FixtureCommandesCours {
protected:
    // The course list's order: the second sort value first.
    static void Ordre(uint32_t cours, int32_t valeur)
    {
        Changer(cours, [&](TCours& c) { c.ValeurTri1 = valeur; });
    }
    // Copies the first Nombre entries of the context's array, so the result can be compared as a
    // whole and keeps its content when the context changes later.
    static std::vector<uint32_t> DuContexte(const ContexteCours& x)
    {
        return std::vector<uint32_t>(x.Cours.Elements, x.Cours.Elements + x.Cours.Nombre);
    }
};

TEST_F(SelectionCoursTest, RestoringFollowsTheListOrderAndLeavesDeletedCoursesOut)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    // Values 30, 10 and 20 give the list order b, c, a, which differs from the creation order, so
    // a result in creation order would fail.
    Ordre(a, 30);
    Ordre(b, 10);
    Ordre(c, 20);
    // c would stand between b and a in the list; it is deleted here but still named in the request
    // below.
    ASSERT_TRUE(SupprimerCours(c));
    ContexteCours& x = ContexteCoursCourant();
    // Makes a the current course before the call, so that CoursCourant can show it is still
    // current afterwards.
    ASSERT_TRUE(ChercherCours(a));
    // The request holds a twice and the deleted c: the list must get b then a by sort value, while
    // the context keeps the request's order, a then b, each once.
    RestaurerSelectionCours({a, c, b, a}, &x);
    EXPECT_EQ(selectionnes, (std::vector<std::pair<uint32_t, bool>>{{b, true}, {a, true}}));
    EXPECT_EQ(DuContexte(x), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(CoursCourant(), a);
    std::vector<uint32_t> sauvee;
    SauverSelectionCours(sauvee);
    EXPECT_EQ(sauvee, (std::vector<uint32_t>{a, b}));
}

TEST_F(SelectionCoursTest, ASonWhoseFatherIsRestoredAddsNothingOfItsOwn)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres), seul = CoursDe(trimestres);
    Famille(pere, fils);
    const uint32_t autreFils = CoursDe(trimestres), autrePere = CoursDe(trimestres);
    Famille(autrePere, autreFils);
    ContexteCours& x = ContexteCoursCourant();
    // The son comes before its father in the request and is still left out, so the whole request
    // counts, not just what precedes it. autreFils, whose father is not requested, stays but moves
    // behind seul.
    RestaurerSelectionCours({fils, pere, autreFils, seul}, &x);
    EXPECT_EQ(DuContexte(x), (std::vector<uint32_t>{pere, seul, autreFils}));
    // All four courses are still selected in the list; only the context drops the son.
    EXPECT_EQ(selectionnes.size(), 4u);
}

TEST_F(SelectionCoursTest, InTheCouncilsOnlyTheCouncilDisplaysTakeTheCourses)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    struct Cas {
        std::string affichage;
        bool unSession;
        std::vector<uint32_t> attendus;
    };
    // PLANNING stands twice: it takes both courses or only b, depending on the one-session flag.
    // An unknown display leaves the context empty.
    const Cas cas[] = {
        {"LISTE", false, {a, b}}, {"CNASS", false, {a, b}},   {"PLANNING", false, {a, b}},
        {"PLANNING", true, {b}},  {"PART", true, {b}},        {"AUTRE", false, {}},
    };
    for (const Cas& c : cas) {
        Installer(CrochetsDesCommandesCours().Situation, [&] {
            TSituationAffichagesCours s;
            s.NumeroGroupe = 7;
            s.Groupe = s.Onglet = "CONS";
            s.Affichage = c.affichage;
            s.PlanningConseilUneSession = c.unSession;
            return s;
        });
        // Stands for the councils (not built yet): the session concerns course b only.
        Installer(CrochetsDesCommandesCours().CoursConcerneSessionConseil, [&](uint32_t cours) { return cours == b; });
        selectionnes.clear();
        ContexteCours& x = ContexteCoursCourant();
        RestaurerSelectionCours({a, b}, &x);
        // In the councils the context is filled without selecting anything in the course list.
        EXPECT_TRUE(selectionnes.empty()) << c.affichage;
        EXPECT_EQ(DuContexte(x), c.attendus) << c.affichage;
    }
}

TEST_F(SelectionCoursTest, UnplacedAndPlacedCoursesTakenOutOfAContext)
{
    // Four states: placed, failed, left as CoursDe makes it, and no longer extracted.
    const uint32_t pose = CoursDe(trimestres), echec = CoursDe(trimestres), extrait = CoursDe(trimestres),
                   libre = CoursDe(trimestres);
    Placer(pose, 3, S::Toutes());
    Changer(echec, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    Changer(libre, [](TCours& c) { c.EstExtrait = 0; });
    ContexteCours& x = ContexteCoursCourant();
    Selectionner({pose, echec, extrait, libre});
    // With true only libre leaves; with false, further down, echec and extrait leave too and just
    // the placed course remains.
    RetirerCoursNonPlacesDuContexte(true, x);
    EXPECT_EQ(DuContexte(x), (std::vector<uint32_t>{pose, echec, extrait}));
    RetirerCoursNonPlacesDuContexte(false, x);
    EXPECT_EQ(DuContexte(x), (std::vector<uint32_t>{pose}));
    // Selectionner refills the same context that x refers to, so x needs no new lookup.
    Selectionner({pose, libre});
    EXPECT_EQ(RetirerCoursPlacesDuContexte(x, false), 1u);
    EXPECT_EQ(DuContexte(x), (std::vector<uint32_t>{libre}));
    Selectionner({});
    EXPECT_EQ(RetirerCoursPlacesDuContexte(x, true), 0u);
}

TEST_F(SelectionCoursTest, TheDescriptionNamesSubjectTeachersAndOtherResources)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, Professeur("Martin"));
    Relation(cours, GenreRessource::Classe, Classe("6A"));
    const std::string texte = TexteCours(cours);
    // A search from the end limited to position 0 tests that the text starts with this prefix: a
    // course without a subject shows the undesignated label first.
    EXPECT_EQ(texte.rfind(TraduireCle("WinConstMatiereNonEncoreDesignee") + " -- ", 0), 0u) << texte;
    EXPECT_NE(texte.find(" -- Martin -- 6A"), std::string::npos) << texte;
    // A course number beyond the table gives an empty text.
    EXPECT_EQ(TexteCours(NombreCours() + 50), "");
}

TEST_F(SelectionCoursTest, AnAlternationIsInsertedInTheAlternationsOrder)
{
    uint32_t a[4] = {};
    const char* codes[4] = {"B1", "D1", "A1", "C1"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(CreerAlternance(codes[i], uint32_t(i + 1), 1, S::Toutes()));
        // Creating an alternation leaves it current, so its number must be read before the next
        // creation.
        a[i] = AlternanceCourante();
    }
    std::vector<uint32_t> liste;
    for (uint32_t x : a)
        InsererAlternanceTriee(x, liste);
    // Sorted by code, A1, B1, C1, D1 are a[2], a[0], a[3], a[1]. The second creation argument
    // rises from 1 to 4 in creation order, so it does not decide the order.
    EXPECT_EQ(liste, (std::vector<uint32_t>{a[2], a[0], a[3], a[1]}));
}

} // namespace test_selection_cours
