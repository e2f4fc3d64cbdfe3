/*
 * Checks, on a small school database rebuilt for each test, how teacher-to-subject and
 * teacher-to-level relations are deduced from courses and imported services, and when two teachers
 * conflict over a class. Static helpers create the records, the deduction under test runs, and the
 * resulting relations are read back into maps and compared as a whole. Most helpers work on a
 * table's current record, so a number has to be saved before another call moves that position. The
 * class conflict test uses allocated services instead of courses and runs its cases in one loop.
 */
#include "repartition/DeductionRelationsProfesseurs.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test_deduction_relations_professeurs {

class DeductionRelationsProfesseursTest : public vok::test::EcolePlacement {
protected:
    // Set in the constructor because it runs before SetUp. The expected totals, such as 3 for
    // mathematics, are the sums of only those courses that the test itself creates.
    DeductionRelationsProfesseursTest() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        // GoogleTest calls only this override, so the base set-up has to be called by hand, and
        // first: the subjects are then added to the tables it prepares.
        EcolePlacement::SetUp();
        maths = Matiere("MATHS");
        physique = Matiere("PHYS");
        francais = Matiere("FRANC");
    }
    static uint32_t Matiere(const std::string& code)
    {
        // EXPECT and not ASSERT, here and in the other helpers that return a number: a fatal
        // assertion needs a function returning void. After a failure the helper still returns a
        // number, so later failures may only be consequences of this one.
        EXPECT_TRUE(CreerMatiere(code, code + " long"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t CoursDe(uint32_t matiere, uint32_t duree, std::initializer_list<RessourceCours> ressources)
    {
        // The course is created without its subject, then read back by number into the table's
        // record, given the subject and written again.
        const uint32_t cours = Cours(duree, ressources);
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, cours));
        t->Matiere = matiere;
        EXPECT_TRUE(XiModifier(t));
        return cours;
    }
    // A GEP teacher linked to the teacher, with one service per (subject, taught duration); each GEP subject
    // linked to its subject.
    static void ServicesGEP(uint32_t professeur, const std::string& numero,
                            std::initializer_list<std::pair<uint32_t, int32_t>> services)
    {
        // A failed ASSERT in this helper leaves the helper only and not the calling test, which
        // goes on with the services created so far.
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, "GEP" + numero, "Jean");
        ASSERT_TRUE(AjouterProfesseurGEPCourant());
        const uint32_t professeurGEP = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
        ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(professeur, professeurGEP, numero));
        for (auto [matiere, duree] : services) {
            // The teacher's number ends the code so that two teachers of one subject get distinct
            // GEP subjects: subject 7 gives "72" for teacher "2" and "73" for teacher "3". Both
            // are linked to the same subject 7.
            const std::string code = CodeMatiere(matiere) + numero;
            InitialiserMatiereGEP();
            FixerMatiereGEPCourante(code, code, "", "");
            ASSERT_TRUE(AjouterMatiereGEP());
            const uint32_t matiereGEP = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
            ASSERT_TRUE(CreerRelationMatiereMatiereGEP(matiere, matiereGEP, code, code));
            InitialiserServiceGEP();
            TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
            s.ProfesseurGEP = professeurGEP;
            s.MatiereGEP = matiereGEP;
            s.DureeEnseignee = duree;
            cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), 6, code);
            ASSERT_TRUE(AjouterServiceGEP());
        }
    }
    // Gives the subject's record number as text, not the code such as "MATHS" it was created with.
    static std::string CodeMatiere(uint32_t matiere)
    {
        return matiere == 0 ? "" : std::to_string(matiere);
    }
    // The teacher's subjects: total and main flag.
    static std::map<uint32_t, std::pair<int32_t, bool>> MatieresDe(uint32_t professeur)
    {
        std::map<uint32_t, std::pair<int32_t, bool>> vues;
        // Returning false lets the traversal go on to the next relation. The map sorts by subject
        // and would merge duplicates, so the tests check the order and the number of relations
        // separately.
        ParcourirMatieresDeProfesseur(professeur, [&] {
            const TRelationProfMatiere* r = RelationProfMatiereCourante();
            vues[r->Matiere] = {r->DureeTmp, r->MatierePrincipale != 0};
            return false;
        });
        return vues;
    }
    static std::map<uint32_t, uint32_t> NiveauxDe(uint32_t professeur)
    {
        std::map<uint32_t, uint32_t> vus;
        ParcourirNiveauxDeProfesseur(professeur, [&] {
            vus[RelationProfNiveauCourante()->Niveau] = RelationProfNiveauCourante()->Ordre;
            return false;
        });
        return vus;
    }
    static uint32_t Niveau(const std::string& libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle));
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    static void DonnerNiveau(uint32_t classe, uint32_t niveau)
    {
        // The search makes the class current, and the change of level applies to that current
        // class.
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // A stand-alone service, or a son of `pere`, of that subject and class, allocated to `professeur`; the
    // wished teacher is `souhaite`.
    static uint32_t Service(uint32_t matiere, uint32_t classe, uint32_t professeur, uint32_t souhaite = 0,
                            uint32_t pere = 0)
    {
        EXPECT_TRUE(CreerServiceRepartition(pere == 0, pere, matiere));
        // Saved at once because the head's update at the end loads another record into the same
        // buffer. The teacher changes below act on the current service, so they have to come
        // before that update.
        const uint32_t service = XiNumeroCourant(ServiceRepartitionCourant());
        if (professeur != 0)
            EXPECT_TRUE(ModifierProfesseurServiceRepartitionCourant(professeur));
        if (souhaite != 0)
            EXPECT_TRUE(ModifierProfInitialServiceRepartitionCourant(souhaite));
        if (classe != 0)
            EXPECT_TRUE(AjouterClasseAuServiceRepartition(service, classe));
        if (pere != 0) {
            // The head's son count is kept by the build of the services from the courses, not landed yet:
            // set here as it would.
            TServiceRepartition* s = ServiceRepartitionCourant();
            EXPECT_TRUE(XiLireArticle(s, pere));
            ++s->NombreDeFils;
            EXPECT_TRUE(XiModifier(s));
        }
        return service;
    }

    uint32_t maths = 0, physique = 0, francais = 0;
};

// Covers the choice of source for each teacher: his courses if he has some, otherwise his GEP
// services, never a mix of both.
TEST_F(DeductionRelationsProfesseursTest, SubjectsComeFromTheCoursesElseFromTheGEPServicesWithTheLargestTotalsMain)
{
    // prof1: mathematics and physics tied at 3, French 1 (through a part of class).
    CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    // Adds to the course above: 2 + 1 = 3 for mathematics, which ties with the single physics
    // course of 3, so both are expected to be main.
    CoursDe(maths, 1, {{GProf, prof1}, {GClasse, classe2}});
    CoursDe(physique, 3, {{GProf, prof1}, {GClasse, classe2}});
    CoursDe(francais, 1, {{GProf, prof1}, {GPartie, partie1}});
    // prof2 has no course: his GEP services give physics as his main subject.
    ServicesGEP(prof2, "2", {{maths, 3}, {physique, 5}});
    // A third one with both keeps to his courses.
    const uint32_t prof3 = Professeur("PETIT");
    CoursDe(francais, 2, {{GProf, prof3}, {GClasse, classe1}});
    // The 10 of physics would outweigh the 2 of French if the services were read, so a physics
    // relation here would reveal it.
    ServicesGEP(prof3, "3", {{physique, 10}});
    // Neither the nameless teacher nor "non désigné" gets a subject.
    CreerProfesseurNonDesigne();
    ASSERT_NE(ProfesseurNonDesigne(), 0u);
    CoursDe(maths, 2, {{GProf, ProfesseurNonDesigne()}, {GClasse, classe1}});

    DeduireRelationsProfMatiere();

    using M = std::map<uint32_t, std::pair<int32_t, bool>>;
    EXPECT_EQ(MatieresDe(prof1), (M{{maths, {3, true}}, {physique, {3, true}}, {francais, {1, false}}}));
    EXPECT_EQ(MatieresDe(prof2), (M{{maths, {3, false}}, {physique, {5, true}}}));
    EXPECT_EQ(MatieresDe(prof3), (M{{francais, {2, true}}}));
    EXPECT_TRUE(MatieresDe(ProfesseurNonDesigne()).empty());
    EXPECT_TRUE(MatieresDe(ProfesseurSansNom()).empty());
    // 3 relations for prof1, 2 for prof2 and 1 for prof3. The total also catches duplicates that
    // the maps hide.
    EXPECT_EQ(NombreRelationsProfMatiere(), 6u);
}

TEST_F(DeductionRelationsProfesseursTest, EveryTiedSubjectIsMainAndARunAgainOnlyAddsToTheTotals)
{
    CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    CoursDe(physique, 2, {{GProf, prof1}, {GClasse, classe1}});
    CoursDe(francais, 1, {{GProf, prof1}, {GClasse, classe2}});
    // A course of the nameless subject is left out.
    CoursDe(MatiereSansNom(), 5, {{GProf, prof1}, {GClasse, classe2}});
    // A relation there before is kept; with courses of his own, his GEP services are not read.
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, francais));
    // Had these services been added, mathematics would total 52 and no longer tie with physics.
    ServicesGEP(prof1, "1", {{maths, 50}});

    DeduireRelationsProfMatiere();
    using M = std::map<uint32_t, std::pair<int32_t, bool>>;
    // The French relation created beforehand receives its total of 1 but is not made main, as 1 is
    // below the largest total of 2.
    EXPECT_EQ(MatieresDe(prof1), (M{{maths, {2, true}}, {physique, {2, true}}, {francais, {1, false}}}));
    // Main subjects first.
    std::vector<uint32_t> ordre;
    // The comma operator drops the void result of push_back and returns false, which keeps the
    // traversal going.
    ParcourirMatieresDeProfesseur(prof1, [&] { return ordre.push_back(RelationProfMatiereCourante()->Matiere), false; });
    EXPECT_EQ(ordre, (std::vector<uint32_t>{maths, physique, francais}));

    // Totals are not reset between runs: 2 becomes 4 and 1 becomes 2. The proportions stay the
    // same, hence the main flags too, and no relation is added.
    DeduireRelationsProfMatiere();
    EXPECT_EQ(MatieresDe(prof1), (M{{maths, {4, true}}, {physique, {4, true}}, {francais, {2, false}}}));
    EXPECT_EQ(NombreRelationsProfMatiere(), 3u);
}

TEST_F(DeductionRelationsProfesseursTest, LevelsTaughtComeFirstAndEveryOtherLevelSecond)
{
    const uint32_t sixieme = Niveau("SIXIEME"), cinquieme = Niveau("CINQUIEME"), quatrieme = Niveau("QUATRIEME");
    DonnerNiveau(classe1, sixieme);
    DonnerNiveau(classe2, cinquieme);
    // prof1 reaches the first class through one of its parts only; prof2 teaches the second class and a
    // group; a third teacher teaches nothing.
    CoursDe(maths, 2, {{GProf, prof1}, {GPartie, partie1}, {GSalle, salle1}});
    CoursDe(maths, 2, {{GProf, prof2}, {GClasse, classe2}, {GGroupe, groupe}});
    const uint32_t prof3 = Professeur("PETIT");
    // A relation there before keeps its priority.
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, quatrieme, 5));

    DeduireRelationsProfNiveau();

    // The default levels of the base are there too.
    const std::vector<uint32_t> tous = cadre::NumerosDansIndex(TableNiveau, 0);
    // More than the three levels created above, so the default ones are really covered by the
    // comparison.
    ASSERT_GT(tous.size(), 3u);
    // The map is taken by value and emplace leaves existing keys alone, so the priorities given by
    // the caller win and the remaining levels get 2.
    auto attendu = [&](std::map<uint32_t, uint32_t> autres) {
        for (uint32_t niveau : tous)
            autres.emplace(niveau, 2);
        return autres;
    };
    EXPECT_EQ(NiveauxDe(prof1), attendu({{sixieme, 1}}));
    EXPECT_EQ(NiveauxDe(prof2), attendu({{cinquieme, 1}, {quatrieme, 5}}));
    EXPECT_EQ(NiveauxDe(prof3), attendu({}));
    EXPECT_TRUE(NiveauxDe(ProfesseurSansNom()).empty());
    // Three teachers with one relation per level each; the nameless teacher adds none.
    EXPECT_EQ(NombreRelationsProfNiveau(), 3 * tous.size());
    ASSERT_TRUE(ChercherRelationProfNiveau(prof1, sixieme));
    EXPECT_EQ(RelationProfNiveauCourante()->NombreMaxClasses, 0u);
}

TEST_F(DeductionRelationsProfesseursTest, ClassConflictsReadTheAllocatedServicesOnly)
{
    // The services are held as functions so that each case creates its own only after those of the
    // previous case are deleted.
    struct Cas {
        const char* nom;
        std::function<void()> services;
        bool memeProf, attendu;
    };
    const std::vector<Cas> cas = {
        {"mathematics and physics in one class", [this] {
             Service(maths, classe1, prof1);
             Service(physique, classe1, prof1);
         }, true, true},
        {"one subject twice in one class", [this] {
             Service(maths, classe1, prof1);
             Service(maths, classe1, prof1);
             Service(physique, classe2, prof1);
         }, true, false},
        {"only the wished teacher of the second service", [this] {
             Service(maths, classe1, prof1);
             // Allocated to prof2 with prof1 merely wished: the wish must not count, so prof1 has
             // only mathematics in the class.
             Service(physique, classe1, prof2, prof1);
         }, true, false},
        {"the second subject in a son of a group", [this] {
             Service(maths, classe1, prof1);
             const uint32_t tete = Service(0, 0, prof1);
             // The son has no teacher of its own; the conflict is found only if the teacher of its
             // head, prof1, is taken for it.
             Service(physique, classe1, 0, 0, tete);
         }, true, true},
        {"two teachers sharing a class", [this] {
             Service(maths, classe2, prof1);
             Service(maths, classe1, prof1);
             Service(physique, classe1, prof2);
         }, false, true},
        {"two teachers in different classes", [this] {
             Service(maths, classe1, prof1);
             Service(physique, classe2, prof2);
             // Would put prof2 in the first class beside prof1 if a wished teacher counted as an
             // allocated one.
             Service(physique, classe1, 0, prof2);
         }, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The database lives for the whole test, so earlier services would distort the next case.
        // The index is read again on each pass because a deletion changes it.
        while (NombreDeServicesRepartition() != 0) {
            ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, cadre::NumerosDansIndex(TableServiceRepartition, 0)[0]));
            ASSERT_TRUE(SupprimerServiceRepartitionCourant());
        }
        c.services();
        const uint32_t autre = c.memeProf ? prof1 : prof2;
        EXPECT_EQ(ConflitDeClassesEntreProfesseurs(prof1, autre), c.attendu);
        // The answer must not depend on the order of the two teachers. When both are prof1, this
        // simply repeats the call above.
        EXPECT_EQ(ConflitDeClassesEntreProfesseurs(autre, prof1), c.attendu);
    }
}

} // namespace test_deduction_relations_professeurs
