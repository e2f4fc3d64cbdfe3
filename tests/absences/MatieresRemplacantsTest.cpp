/*
 * Checks how subjects are given to and taken from substitute teachers, and when a teacher's
 * priority-one availability counts as complete. The fixture adds three subjects to the placement
 * school, gives two of its courses a subject and keeps a list of teachers for the bulk calls. A
 * test fills that list through Selection, runs an operation on it, then reads the relations back
 * teacher by teacher or counts them over the whole table. The flag answered by the affecting calls
 * follows the marking of teachers as possible substitutes, not the relations added.
 */
#include "absences/MatieresRemplacants.h"
#include "absences/WinRelationRemplacantMatiere.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace test_matieres_remplacants {

using S = TypeDomaineHebdomadaire;

// The placement school (two places an hour) with three subjects; the first teacher's course c1 in French,
// c2 in maths.
class MatieresRemplacantsTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // The school has to exist first: the subjects go into its tables, and the two courses
        // given a subject below are its own.
        EcolePlacement::SetUp();
        francais = Matiere("FRA", "Français");
        maths = Matiere("MAT", "Mathématiques");
        anglais = Matiere("ANG", "Anglais");
        DonnerMatiere(c1, francais);
        DonnerMatiere(c2, maths);
        InitialiserListeCardinaux(profs);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the list is released while the school still stands.
        LibererListeCardinaux(profs);
        EcolePlacement::TearDown();
    }
    // The number comes from the current record of the subject table, so it must be read straight
    // after the creation, before another call moves that table.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Reads the course into the shared record, changes two fields and writes the record back;
    // without the read, the other fields of whatever course was current would be written. A failed
    // ASSERT_TRUE leaves this helper only, and the calling test goes on.
    static void DonnerMatiere(uint32_t cours, uint32_t matiere, uint8_t statut = StatutCours::Enseignement)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        c->StatutCours = statut;
        ASSERT_TRUE(XiModifier(c));
    }
    static std::vector<uint32_t> MatieresDe(uint32_t professeur)
    {
        std::vector<uint32_t> m;
        ParcourirMatieresDuRemplacant(professeur, [&] {
            // Returning false lets the walk go on to the teacher's next relation. The vector keeps
            // the order of the walk, on which the tests comparing whole vectors depend.
            m.push_back(RelationRemplacantMatiereCourante()->NumeroMatiere);
            return false;
        });
        return m;
    }
    // Empties the list before filling it, so a test may call it again for other teachers.
    void Selection(std::initializer_list<uint32_t> professeurs)
    {
        ReinitialiserListeCardinaux(profs);
        for (uint32_t p : professeurs)
            AjouterEnFinDeListe(p, profs);
    }
    uint32_t francais = 0, maths = 0, anglais = 0;
    TListeCardinaux profs{};
};

TEST_F(MatieresRemplacantsTest, AllSubjectsTwiceLeaveOneRelationEachAndMarkTheTeacherOnce)
{
    Selection({prof1});
    bool change = false;
    EXPECT_TRUE(AffecterToutesLesMatieresAuxRemplacants(profs, change));
    EXPECT_TRUE(change);
    EXPECT_TRUE(RemplacantPotentielProfesseur(prof1));
    // The second run finds the relations in place and the teacher already marked: it still
    // succeeds, but the flag falls back to false and the count below stays at 3.
    EXPECT_TRUE(AffecterToutesLesMatieresAuxRemplacants(profs, change));
    EXPECT_FALSE(change);
    const std::vector<uint32_t> m = MatieresDe(prof1);
    // The placeholder subject is never given.
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(std::count(m.begin(), m.end(), MatiereSansNom()), 0);
    // Positions follow the name index: Anglais, Français, Mathématiques.
    TListeCardinaux positions{};
    InitialiserListeCardinaux(positions);
    PositionsMatieresDuRemplacant(prof1, positions);
    // Fatal, because the lines below index the list up to element 2.
    ASSERT_EQ(positions.Nombre, 3u);
    EXPECT_EQ(MatiereALaPosition(positions.Elements[0]), anglais);
    EXPECT_EQ(MatiereALaPosition(positions.Elements[2]), maths);
    LibererListeCardinaux(positions);
}

TEST_F(MatieresRemplacantsTest, TaughtSubjectsComeFromTeachingCoursesOnlyAndReplaceThePreviousOnes)
{
    // A substitute course, a cancelled one and a study hall of the teacher give nothing; a relation whose
    // weeks lie past week 52 counts.
    for (uint8_t statut : {StatutCours::Remplacement, StatutCours::Annule, StatutCours::Permanence}) {
        const uint32_t s = Cours(1, {{GProf, prof2}});
        DonnerMatiere(s, anglais, statut);
    }
    // Created without a teacher, so that the second teacher can be joined to it for week 54 alone.
    const uint32_t tard = Cours(1, {});
    DonnerMatiere(tard, maths);
    S fin;
    fin.Inclure(54);
    ASSERT_TRUE(AjouterRessourceAuCours(tard, prof2, GProf, fin));
    const uint32_t sansCours = Professeur("PETIT");
    // PETIT has no course, and the second teacher has English only in courses that are not
    // teaching ones. The run must therefore take English away from both.
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(sansCours, anglais));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, anglais));

    Selection({prof1, prof2, sansCours});
    bool change = false;
    EXPECT_TRUE(AffecterMatieresEnseigneesAuxRemplacants(profs, change));
    EXPECT_TRUE(change);
    EXPECT_EQ(MatieresDe(prof1), (std::vector<uint32_t>{francais, maths}));
    EXPECT_EQ(MatieresDe(prof2), (std::vector<uint32_t>{maths}));
    EXPECT_TRUE(MatieresDe(sansCours).empty());
    // A teacher left without a single subject is marked as a possible substitute all the same.
    EXPECT_TRUE(RemplacantPotentielProfesseur(sansCours));
}

TEST_F(MatieresRemplacantsTest, RemovingSubjectsTakesOnlyThoseTheTeacherHas)
{
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, francais));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, maths));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, maths));
    TListeCardinaux retirees{};
    InitialiserListeCardinaux(retirees);
    AjouterDansListeTrieeSansDoublon(anglais, retirees);
    // English is not among this teacher's subjects, so the three relations created above all
    // remain.
    RetirerMatieresDuRemplacant(prof1, retirees);
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 3u);
    AjouterDansListeTrieeSansDoublon(maths, retirees);
    Selection({prof1, prof2});
    // The list now holds English and maths: the first teacher keeps French, the second is left
    // with nothing.
    RetirerMatieresDesRemplacants(profs, retirees);
    EXPECT_EQ(MatieresDe(prof1), (std::vector<uint32_t>{francais}));
    EXPECT_TRUE(MatieresDe(prof2).empty());
    LibererListeCardinaux(retirees);
}

TEST_F(MatieresRemplacantsTest, ChosenSubjectsGoToEveryTeacherAndAnEmptyChoiceStillMarksThem)
{
    Selection({prof1, prof2});
    bool change = false;
    // With no subject chosen, the flag is raised by the marking of the two teachers alone.
    EXPECT_TRUE(AffecterMatieresAuxRemplacants(profs, {}, change));
    EXPECT_TRUE(change);
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 0u);
    EXPECT_TRUE(AffecterMatieresAuxRemplacants(profs, {anglais, maths}, change));
    // False although relations have just been added: both teachers were already marked by the call
    // with the empty choice.
    EXPECT_FALSE(change);
    const std::vector<uint32_t> m = MatieresDe(prof2);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(std::count(m.begin(), m.end(), anglais), 1);
    // Two teachers times two subjects.
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 4u);
}

TEST_F(MatieresRemplacantsTest, PriorityOneIsCompleteWhenEachWeekHoldsTheOwedHours)
{
    // Two hours owed, two places an hour: four places each week.
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof1));
    p->NombreHeuresP1 = 2;
    ASSERT_TRUE(XiModifier(p));
    // The bounds are both included: places 0, 1, 2 and 3 make exactly the four places owed.
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite1, S::Toutes(), 3, 0));
    EXPECT_TRUE(PrioriteUnComplete(prof1, S::Toutes()));
    // Week 7 loses a place: three there.
    S sept;
    sept.Inclure(7);
    ASSERT_TRUE(RetirerDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite1, sept, 3, 3));
    // One short week is enough to refuse the whole domain; weeks 1 to 6 alone still hold four
    // places each.
    EXPECT_FALSE(PrioriteUnComplete(prof1, S::Toutes()));
    EXPECT_TRUE(PrioriteUnComplete(prof1, S::DeA(1, 6)));
    // Weeks past 52 only: nothing to check.
    S tard;
    tard.Inclure(53);
    EXPECT_TRUE(PrioriteUnComplete(prof1, tard));
    // A priority-2 slot does not count.
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite2, S::DeA(1, 6), 8, 8));
    EXPECT_TRUE(PrioriteUnComplete(prof1, S::DeA(1, 6)));
}

} // namespace test_matieres_remplacants
