/*
 * Checks the sheet that shows a course with its substitutes: which courses open it, what it lists
 * and says, and when an empty sheet is made or refused. The fixture places one course on Friday;
 * tests create substitutes of it, or rewrite the fields of another course to reach the state they
 * need. Questions to the user go to a recorder with a preset answer, so a test can count them and
 * follow both Yes and No. An observer records placements and so shows which weeks an operation
 * touched.
 */
#include "absences/FicheActualisee.h"
#include "absences/PoseSubstituts.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_fiche_actualisee {

using vok::test::MessagesEnregistres;

class FicheActualiseeTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // Friday morning, 2 places from place 32, every week.
        cours = Cours(2, {{GProf, prof1}, {GClasse, classe2}, {GSalle, salle1}});
        Placer(cours, 32, S::Toutes());
    }
    static S Sem(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
    // Writes the fields straight into the record, without any placement step, so a test can reach
    // any mix of status and state. Leaving out parente sets it back to Simple. The assertions are
    // fatal to this helper only: the calling test goes on after a failure.
    static void Changer(uint32_t c, uint8_t statut, uint8_t etat, uint8_t parente = ParenteCours::Simple)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, c));
        t->StatutCours = statut;
        t->Etat = etat;
        t->Parente = parente;
        ASSERT_TRUE(XiModifier(t));
    }
    // Records the weeks of every course placed.
    struct Observateur : IObservateurEmploiDuTemps {
        // One entry is kept per placement, repeats included, so a week placed twice can be told
        // from a week placed once.
        std::vector<S> Poses;
        void CoursPose(uint32_t, const S& semaines) override { Poses.push_back(semaines); }
        void CoursModifie(uint32_t, const S&) override {}
        void CoursRemplace(uint32_t, uint32_t) override {}
        void ToutActualiser() override {}
    };
    // Bound when the fixture object is constructed, which is before SetUp runs.
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    uint32_t cours = 0;
};

TEST_F(FicheActualiseeTest, WhichCoursesOpenTheSheetAndWhichFramesHaveSomethingToShow)
{
    struct Cas {
        const char* nom;
        uint8_t statut, etat, parente;
        bool ouvre;
    };
    const uint32_t c = Cours(1, {{GProf, prof2}});
    for (const Cas& k : {Cas{"cours placé", StatutCours::Enseignement, EtatCours::Pose, ParenteCours::Simple, true},
                         Cas{"cours en échec", StatutCours::Enseignement, EtatCours::EnEchec, ParenteCours::Simple, false},
                         Cas{"cours non placé", StatutCours::Enseignement, EtatCours::NonPlace, ParenteCours::Simple, false},
                         Cas{"substitut non placé", StatutCours::Remplacement, EtatCours::NonPlace, ParenteCours::Simple, true},
                         Cas{"permanence", StatutCours::Permanence, EtatCours::Pose, ParenteCours::Simple, true},
                         Cas{"cours père", StatutCours::Enseignement, EtatCours::Pose, ParenteCours::Pere, false}}) {
        Changer(c, k.statut, k.etat, k.parente);
        EXPECT_EQ(CoursOuvreFicheActualisee(c), k.ouvre) << k.nom;
    }
    EXPECT_FALSE(CoursOuvreFicheActualisee(0));

    // c4 lies on Wednesday, a holiday in week 10.
    EXPECT_TRUE(ContenuVisibleFicheActualisee(c4, Sem({9}), Sem({9})));
    EXPECT_FALSE(ContenuVisibleFicheActualisee(c4, Sem({10}), Sem({10})));
    // The course is now placed in weeks 1 and 2 only, so asking for week 9 finds nothing to show
    // although that week is no holiday.
    Placer(c4, 17, Sem({1, 2}));
    EXPECT_FALSE(ContenuVisibleFicheActualisee(c4, Sem({9}), Sem({9})));
    // A substitute not placed shows, whatever its weeks.
    Changer(c, StatutCours::Remplacement, EtatCours::NonPlace);
    EXPECT_TRUE(ContenuVisibleFicheActualisee(c, Sem({9}), Sem({9})));
}

TEST_F(FicheActualiseeTest, TheFirstSubstituteInViewFollowsTheShownCourse)
{
    struct Cas {
        int32_t substituts, premier;
        bool localiser;
        int32_t index, attendu;
    };
    // The expected values fit a view of three substitutes. With 5 of them the first in view is at
    // most 3 (3, 4, 5), so 9 is brought back to 3. Showing number 5 from 1 scrolls to 3, and
    // number 3 is already in view from 2. Index 0, the normal course, moves nothing.
    for (const Cas& k : {Cas{3, 2, true, 3, 1}, Cas{5, 1, true, 5, 3}, Cas{5, 1, false, 5, 1}, Cas{5, 2, true, 3, 2},
                         Cas{5, 3, true, 1, 1}, Cas{6, 4, true, 0, 4}, Cas{5, 9, false, 0, 3}})
        EXPECT_EQ(PremierSubstitutVisibleFiche(k.substituts, k.premier, k.localiser, k.index), k.attendu)
            << k.substituts << " " << k.premier << " " << k.index;
}

TEST_F(FicheActualiseeTest, TheFamilyListsTheNormalCourseFirstThenItsSubstitutesByPlace)
{
    // The later place is created first, so a list in order of creation would put tard before tot
    // and fail.
    const uint32_t tard = e.CreerSubstitut(cours, Sem({5}), false, false, false, 1, 33, Sem({5}));
    const uint32_t tot = e.CreerSubstitut(cours, Sem({5}), false, false, false, 1, 32, Sem({5}));
    ASSERT_NE(tard, 0u);
    ASSERT_NE(tot, 0u);
    // The family is asked for through a substitute, not the normal course: either has to lead to
    // the same list.
    const auto liste = CoursDeFicheActualisee(tard, Sem({5}));
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].Cours, cours);
    EXPECT_EQ(liste[1].Cours, tot);
    EXPECT_EQ(liste[2].Cours, tard);
    EXPECT_EQ(liste[1].Semaines, Sem({5}));
    EXPECT_EQ(TexteEtatSubstitution(cours, Sem({5})), "Annulé");
    EXPECT_EQ(TexteEtatSubstitution(cours, Sem({6})), "");
    EXPECT_FALSE(TexteEtatSubstitution(tot, Sem({5})).empty());
}

// A replacement names, when asked, the teachers of the normal course it replaces (not the substitute).
TEST_F(FicheActualiseeTest, AReplacementNamesTheTeachersItReplacesOnlyWhenAsked)
{
    struct Cas {
        const char* nom;
        uint8_t genre;
        uint32_t remplacant, remplace;
        const char *sansNoms, *avecNoms;
    };
    // Each case takes its own week, 5 then 6, so the second substitute does not meet the one
    // already put on the same course.
    int32_t semaine = 5;
    for (const Cas& k : {Cas{"professeur remplacé", GProf, prof2, prof1, "Remplacement", "Remplacement de MARTIN"},
                         Cas{"salle changée", GSalle, salle2, salle1, "Remplacement", "Remplacement"}}) {
        const uint32_t substitut = e.PoserSubstitutAvecRemplacant(cours, k.genre, false, 2, 32, Sem({semaine}),
                                                                   Sem({semaine}), 0, k.remplacant, k.remplace);
        ASSERT_NE(substitut, 0u) << k.nom;
        EXPECT_EQ(TexteEtatSubstitution(substitut, Sem({semaine})), k.sansNoms) << k.nom;
        EXPECT_EQ(TexteEtatSubstitution(substitut, Sem({semaine}), true), k.avecNoms) << k.nom;
        ++semaine;
    }
    // The normal course is told the same either way.
    EXPECT_EQ(TexteEtatSubstitution(cours, Sem({5}), true), "Annulé");
}

// Week 4 has no resource left: the user is asked once, and on Yes only week 4 is tried again with room made
// (the substitutes of weeks 3 and 5 stay as they are). A substitute never keeps no resource, even with room
// made, so that try is refused.
TEST_F(FicheActualiseeTest, ANewEmptySheetAsksOnceAndTriesAgainOnlyTheWeeksWithoutResource)
{
    // Takes the teacher, the class and the room of cours at the same two places, so in week 4 none
    // of its resources is left.
    const uint32_t occupant = Cours(2, {{GProf, prof1}, {GClasse, classe2}, {GSalle, salle1}});
    Placer(occupant, 32, Sem({4}));
    Observateur observateur;
    ASSERT_TRUE(e.AjouterObservateur(&observateur));
    MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_TRUE(CreerFicheVide(cours, Sem({3, 4, 5})));
    // The observer is a local object and is removed before the first fatal assertion, which could
    // leave the test while the timetable still held its address.
    e.RetirerObservateur(&observateur);
    ASSERT_EQ(messages.Nombre(), 2u) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(messages.Recus[0].Genre, 1);
    EXPECT_EQ(messages.Textes()[0], "Aucune ressource disponible|Aucune ressource du cours n’est disponible dans "
                                    "certaines semaines. Voulez-vous y créer une fiche vide\u00a0?");
    EXPECT_EQ(messages.Textes()[1], "Création de la fiche impossible|");
    EXPECT_EQ(DomaineDesSubstitutsDuCours(cours), Sem({3, 5}));
    for (int32_t w : {3, 5}) {
        int32_t poses = 0;
        for (const S& s : observateur.Poses)
            poses += s.Contient(w) ? 1 : 0;
        // Weeks 3 and 5 are placed once each. If Yes started the whole request again, they would
        // be counted twice.
        EXPECT_EQ(poses, 1) << w;
        const auto substituts = ListeSubstitutsDuCours(cours, Sem({w}));
        ASSERT_EQ(substituts.size(), 1u) << w;
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, substituts[0]));
        EXPECT_EQ(NombreRessourcesDuCoursCourant(false, Sem({w})), 3u) << w;
    }

    // Answered No: nothing more is tried.
    messages.Effacer();
    messages.ReponseParDefaut = ResultatMessage::Non;
    const uint32_t nombre = NombreCours();
    EXPECT_FALSE(CreerFicheVide(cours, Sem({4})));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(NombreCours(), nombre);
}

TEST_F(FicheActualiseeTest, ANewEmptySheetNeedingRoomIsRefusedEvenWhenOtherWeeksLackResources)
{
    // c4 on Wednesday: week 9 without resource, week 10 a holiday.
    const uint32_t occupant = Cours(2, {{GProf, prof2}, {GPartie, partie1}, {GSalle, salleGroupe}});
    // Week 9 alone would lead to the question about missing resources. Adding week 10, a holiday,
    // must give the refusal instead, with no question before it.
    Placer(occupant, 17, Sem({9}));
    MessagesEnregistres messages(ResultatMessage::Oui);
    CreerFicheVide(c4, Sem({9, 10}));
    ASSERT_EQ(messages.Nombre(), 1u) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_EQ(messages.Recus[0].Genre, 3);
    EXPECT_EQ(messages.Textes()[0],
              "Création de la fiche impossible|Le cours se superpose à d’autres cours dans certaines semaines.");
    // The refusal covers the whole request: no substitute is left in either week.
    EXPECT_TRUE(DomaineDesSubstitutsDuCours(c4).EstVide());
}

TEST_F(FicheActualiseeTest, TheLastResourcesOfAnEmptySheetStay)
{
    const uint32_t vide = Cours(1, {{GProf, prof2}});
    Changer(vide, StatutCours::Remplacement, EtatCours::Pose);
    // prof2 is the only resource of this sheet, so taking him out would leave it with none. With
    // two teachers, as in deux, the same removal is allowed.
    EXPECT_TRUE(RetraitRessourceFicheVideRefuse(vide, GProf, prof2, S::Toutes()));
    const uint32_t deux = Cours(1, {{GProf, prof1}, {GProf, prof2}});
    Changer(deux, StatutCours::Remplacement, EtatCours::Pose);
    EXPECT_FALSE(RetraitRessourceFicheVideRefuse(deux, GProf, prof2, S::Toutes()));
    // A normal course is never refused here.
    EXPECT_FALSE(RetraitRessourceFicheVideRefuse(c11, GProf, prof2, S::Toutes()));
}

} // namespace test_fiche_actualisee
