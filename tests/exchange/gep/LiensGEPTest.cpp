/*
 * Checks how timetable records (courses, classes, class parts, groups, subjects, teachers) are
 * matched to their GEP counterparts, and how undoing or moving a match spreads to related records.
 * A first fixture builds a small processed GEP base; a second one derives from it and adds helpers
 * for GEP groups spanning several divisions. The tables work with a current record: a creator
 * leaves its new record current, its number is read at once, and the functions without a record
 * argument then act on it. The tests therefore depend on call order, and they reload a record
 * before using such a function. Results are read back from the tables, and the dialogs shown to
 * the user are captured by a message recorder.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "model/records/Cours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include "framework/base/Dictionnaire.h"

#include <string>
#include <utility>
#include <vector>

using namespace groupes;

namespace test_liens_gep {

using S = TypeDomaineHebdomadaire;

// Gives the number of the table's current record, so it has to be called right after the creation
// or search that made that record current, before another call on the same table moves it.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Rebuilds the same starting point before each test: one GEP subject, one modality, one division,
// one GEP group and two services, one on the division and one on the group. The tests hold these
// records by number, because the current record of each table changes as they go.
class LiensGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    LiensGEPTest() : TablesDeTest(Slot, {&TableServiceGEP, &TableCours}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The same weeks, 1 to 52, are given to the resources in Relation, so a resource attached
        // there covers the whole year of the base.
        InfosBase().SemainesAnnee = S::DeA(1, 52);
        // GEP subject 1, modality 1, whole division 1 "3A" and GEP group 1 "G1", all processed.
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante("MAT", "MAT", "", "");
        ASSERT_TRUE(AjouterMatiereGEP());
        matiereGEP = Numero(TableMatiereGEP);
        ASSERT_TRUE(CreerModaliteGEP("S"));
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("3A");
        ASSERT_TRUE(AjouterDivisionGEPCourante());
        division = Numero(TableDivisionGEP);
        // The processed flags are raised by hand so that a test finding one lowered later knows
        // that the code under test did it. The flag goes to the division just added, which is
        // still current.
        ASSERT_TRUE(ModifierTraiteDivisionGEPCourante(true));
        ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G1"));
        groupeGEP = Numero(TableGroupeGEP);
        ASSERT_TRUE(ModifierTraiteGroupeGEP(groupeGEP, true));
        serviceDivision = Service("S1", 0);
        serviceGroupe = Service("S2", 1);
    }
    // Adds a GEP service already marked processed and returns its number, or 0 when it can't be
    // added. The type says what GroupeOuDivision = 1 points to: type 0 gives division 1, type 1
    // gives GEP group 1. The literal ones are the numbers of the records SetUp has just created,
    // so the services have to come after them.
    static uint32_t Service(std::string_view matricule, uint8_t typeGroupe)
    {
        InitialiserServiceGEP();
        TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
        s.TypeGroupe = typeGroupe;
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), 6, matricule);
        s.ModaliteGEP = 1;
        s.MatiereGEP = 1;
        s.GroupeOuDivision = 1;
        s.Traite = 1;
        return AjouterServiceGEP() ? XiNumeroCourant(&s) : 0;
    }
    // Reads the flag from the stored record by number, whichever service is current. The third
    // argument of SurArticle is the answer used when the record can't be reached.
    static bool Traite(uint32_t service)
    {
        return cadre::SurArticle(TableServiceGEP, service, false,
                                 [](void* h) { return static_cast<const TServiceGEP*>(h)->Traite != 0; });
    }
    // Creates a course and returns its number, leaving it current. The scratch record is there
    // only to supply the default weighting that CreerCours asks for. Helpers that return a value
    // use EXPECT, since the ASSERT macros of gtest need a function returning void.
    static uint32_t Cours(uint32_t matiere, uint8_t statut = StatutCours::Enseignement)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, matiere, c.Ponderation));
        return CoursCourant();
    }
    // Attaches a resource to a course for the whole year. The new relation stays current, which
    // lets a test change it straight afterwards, as the first test does with the group name.
    static uint32_t Relation(uint32_t cours, uint8_t genre, uint32_t ressource)
    {
        EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, S::DeA(1, 52)));
        return RelationCourante();
    }
    static std::string NomGroupe(uint32_t relation)
    {
        std::string nom;
        NomGroupeRelation(relation, nom);
        return nom;
    }
    // Loads the course into the current course buffer. The realignment and programme functions
    // take no course number and work on that buffer, so this call comes just before them.
    static void Courant(uint32_t cours) { ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours)); }
    // Returns 0 for a class without division, the same value that the tests expect once a
    // correspondence has been removed.
    static uint32_t DivisionDeClasse(uint32_t classe)
    {
        return cadre::SurArticle(TableClasse, classe, 0u, [](void* h) { return uint32_t(static_cast<TClasse*>(h)->DivisionGEP); });
    }
    static uint32_t DivisionDePartie(uint32_t partie)
    {
        return cadre::SurArticle(TablePartieDeClasse, partie, 0u,
                                 [](void* h) { return uint32_t(static_cast<TPartieDeClasse*>(h)->DivisionGEP); });
    }
    static bool DivisionTraitee(uint32_t d)
    {
        return cadre::SurArticle(TableDivisionGEP, d, false, [](void* h) { return static_cast<TDivisionGEP*>(h)->Traite != 0; });
    }

    uint32_t matiereGEP = 0, division = 0, groupeGEP = 0, serviceDivision = 0, serviceGroupe = 0;
};

// Two courses share the same two services, one a teaching course and the other a permanence.
// Realigning the permanence changes nothing. Realigning the teaching course removes its links,
// lowers the flag of both services even though the permanence is still linked to them, and empties
// the GEP group name kept on its teacher relation.
TEST_F(LiensGEPTest, ACourseIsRealignedOnlyWhenItIsATeachingCourse)
{
    const uint32_t professeur = CreerProfesseur("DURAND", "") ? Numero(TableProfesseur) : 0;
    const uint32_t normal = Cours(MatiereSansNom()), etude = Cours(MatiereSansNom(), StatutCours::Permanence);
    const uint32_t relation = Relation(normal, GenreRessource::Professeur, professeur);
    // Acts on the relation created on the line before, so no other relation may be added in
    // between.
    ASSERT_TRUE(ModifierNomGroupeRelationCourante("G1"));
    for (uint32_t c : {normal, etude}) {
        ASSERT_TRUE(CreerRelationCoursServiceGEP(c, serviceDivision));
        ASSERT_TRUE(CreerRelationCoursServiceGEP(c, serviceGroupe));
    }
    Courant(etude);
    CrochetsDesLiensGEP().RecalerCorrespondancesGEPDuCours();
    EXPECT_EQ(RelationsCoursServiceGEPDuCours(etude).size(), 2u);
    EXPECT_TRUE(Traite(serviceDivision));

    Courant(normal);
    RecalerCorrespondancesGEPDuCours();
    EXPECT_TRUE(RelationsCoursServiceGEPDuCours(normal).empty());
    EXPECT_FALSE(Traite(serviceDivision));
    EXPECT_FALSE(Traite(serviceGroupe));
    EXPECT_EQ(NomGroupe(relation), "");
    // The realignment deletes links and updates services, yet the course it started from must
    // still be current afterwards, since code that follows would otherwise act on another course.
    EXPECT_EQ(CoursCourant(), normal);
}

// Sets up one class with a part and two groups, plus one course on the group and one on the class,
// then removes the correspondences one by one. Having separate courses shows that removing the
// group's match strips the links of the group's course and leaves those of the class's course.
TEST_F(LiensGEPTest, GroupsClassesAndPartsLoseTheirCorrespondenceAndTheirCoursesTheirLinks)
{
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Numero(TableClasse);
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("All", classe, Numero(TablePartition), false));
    const uint32_t partie = Numero(TablePartieDeClasse);
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(division));
    ASSERT_TRUE(CreerGroupe("Latin"));
    const uint32_t latin = Numero(TableGroupe);
    ASSERT_TRUE(ModifierGroupeGEPGroupeCourant(groupeGEP));
    // This second group has no GEP group. It is there to hold the class outside Latin: when Latin
    // is the excluded group, Chorale still contains the class, and that is why the division is
    // kept in the first of the two class removals.
    ASSERT_TRUE(CreerGroupe("Chorale"));
    const uint32_t chorale = Numero(TableGroupe);
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, classe, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(chorale, classe, GenreRessource::Classe));
    const uint32_t coursGroupe = Cours(MatiereSansNom()), coursClasse = Cours(MatiereSansNom());
    Relation(coursGroupe, GenreRessource::Groupe, latin);
    Relation(coursClasse, GenreRessource::Classe, classe);
    ASSERT_TRUE(CreerRelationCoursServiceGEP(coursGroupe, serviceGroupe));
    ASSERT_TRUE(CreerRelationCoursServiceGEP(coursClasse, serviceDivision));

    // The group: its GEP group no longer processed, its courses without links; the class stays.
    CrochetsDesLiensGEP().SupprimerCorrespondanceRessource(GenreRessource::Groupe, latin, 0);
    EXPECT_EQ(GroupeGEPDuGroupe(latin), 0u);
    // The group record carries both the number and the name of its GEP group. The name is read
    // from the current group, so the group is fetched again before checking that the name went
    // with the number.
    ASSERT_TRUE(cadre::Chercher(TableGroupe, latin));
    EXPECT_EQ(NomGroupeGEPGroupeCourant(), "");
    // The fallback is true here, so a GEP group that could not be read would fail the test and not
    // pass for one whose flag was lowered.
    EXPECT_FALSE(cadre::SurArticle(TableGroupeGEP, groupeGEP, true,
                                   [](void* h) { return static_cast<TGroupeGEP*>(h)->Traite != 0; }));
    EXPECT_TRUE(RelationsCoursServiceGEPDuCours(coursGroupe).empty());
    EXPECT_EQ(RelationsCoursServiceGEPDuCours(coursClasse).size(), 1u);

    // A class in a group other than the excluded one keeps its division; excluded or not, it goes.
    SupprimerCorrespondanceRessource(GenreRessource::Classe, classe, latin);
    EXPECT_EQ(DivisionDeClasse(classe), division);
    SupprimerCorrespondanceRessource(GenreRessource::Classe, classe, 0);
    EXPECT_EQ(DivisionDeClasse(classe), 0u);
    EXPECT_FALSE(DivisionTraitee(division));
    EXPECT_TRUE(RelationsCoursServiceGEPDuCours(coursClasse).empty());

    // The removal for a part takes no argument and works on the current part, so the part has to
    // be searched first.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, partie));
    SupprimerCorrespondancePartieEnParcours();
    EXPECT_EQ(DivisionDePartie(partie), 0u);
}

// Follows one course through both sources of programme. On the GEP side the path runs from the
// class to its division, to the division's MEF, then to the GEP subject tied to the course's
// subject; on the base's side it runs from the class to its own MEF and the subject relation. In
// both cases the modality of election has to agree as well.
TEST_F(LiensGEPTest, ACourseIsOutOfTheProgrammeWhenNoClassHasItsSubject)
{
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    const uint32_t maths = Numero(TableMatiere);
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Numero(TableClasse);
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    const uint32_t etablissement = static_cast<TClasse*>(cadre::Handle(TableClasse))->Etablissement;
    // The correspondence of a subject is looked up for an establishment, so the GEP subject is
    // placed in the establishment of the class before the two subjects are tied.
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, matiereGEP));
    ASSERT_TRUE(ModifierEtablissementDeMatiereGEP(etablissement));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, matiereGEP, "MAT", "MAT"));
    InitialiserMEFGEP();
    FixerCodesMEFGEP("10010", "");
    ASSERT_TRUE(AjouterMEFGEP());
    const uint32_t mef = Numero(TableMEFGEP);
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(division, mef));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(matiereGEP, mef, 2));

    // The argument selects the programme to check against, 1 for the GEP one and 0, further down,
    // for the base's own. It is passed by address, hence the named constants.
    const uint8_t gep = 1;
    const uint32_t sansClasse = Cours(maths);
    Courant(sansClasse);
    // With no class attached there is no programme to contradict, so the course is not reported as
    // out.
    EXPECT_FALSE(CoursHorsProgrammeMEF(&gep));
    const uint32_t cours = Cours(maths);
    Relation(cours, GenreRessource::Classe, classe);
    struct Cas {
        uint8_t modalite;
        bool hors;
    };
    // The GEP programme holds the subject under modality 2. A course with modality 2 is therefore
    // within it, and the same course with modality 3 is out although the subject itself is
    // present.
    for (const Cas& k : {Cas{2, false}, Cas{3, true}}) {
        SCOPED_TRACE(int(k.modalite));
        ASSERT_TRUE(FixerModaliteDElectionCours(cours, k.modalite));
        Courant(cours);
        EXPECT_EQ(CrochetsDesLiensGEP().CoursHorsProgrammeMEF(&gep), k.hors);
    }
    // A father course answers for its sons: the son out of the programme makes it out.
    const uint32_t pere = Cours(maths);
    ASSERT_TRUE(AjouterRelationCours(pere, cours));
    // Both courses go through this one buffer, so the father has to be read, changed and written
    // back before the son is read over it. The two records must agree: the father is marked as
    // such, and the son carries its own mark and the father's number.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, pere));
    t->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, cours));
    t->Parente = ParenteCours::Fils;
    t->CoursPere = pere;
    ASSERT_TRUE(XiModifier(t));
    Courant(pere);
    // The father has no class of its own, so this answer can only come from the son, whose
    // modality is still 3 after the loop. Putting the son back to 2 turns the father's answer
    // round.
    EXPECT_TRUE(CoursHorsProgrammeMEF(&gep));
    ASSERT_TRUE(FixerModaliteDElectionCours(cours, 2));
    Courant(pere);
    EXPECT_FALSE(CoursHorsProgrammeMEF(&gep));
    // Returns the son to modality 3, the value that the checks on the base's own programme compare
    // with.
    ASSERT_TRUE(FixerModaliteDElectionCours(cours, 3));

    // The base's own programme: the MEF the class follows holds the subject under one modality of election.
    ASSERT_TRUE(CreerMEF("M1", "1", "", "M1", true));
    const uint32_t mefPropre = MEFCourant();
    ASSERT_TRUE(AjouterRelationClasseMEF(classe, mefPropre));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, maths, mefPropre));
    const uint8_t base = 0;
    // The course keeps modality 3 while the relation changes: 2 in the relation puts the course
    // out, 3 brings it back in. Each pass modifies the subject relation created just above, which
    // has to remain the current one.
    for (const auto& [modalite, hors] : {std::pair<uint8_t, bool>{2, true}, {3, false}}) {
        SCOPED_TRACE(int(modalite));
        ASSERT_TRUE(ModifierModaliteDElectionRelationCourante(modalite));
        Courant(cours);
        EXPECT_EQ(CoursHorsProgrammeMEF(&base), hors);
    }
    // A course of another status is never out.
    ASSERT_TRUE(FixerStatutCours(cours, StatutCours::Permanence));
    Courant(cours);
    // The modality is still 3 against 2 in the GEP programme, which made this course out while it
    // was a teaching course, so the status alone accounts for the new answer.
    EXPECT_FALSE(CoursHorsProgrammeMEF(&gep));
}

// Matches one subject to a first GEP subject, then to a second, then to none, and follows three
// effects: the relation, the processed flag of each GEP subject, and the modality of election of
// the subject's course. A second subject shares a GEP subject for a while to show when the flag
// may fall.
TEST_F(LiensGEPTest, ASubjectChangesItsGEPSubjectAndItsCoursesTheirModality)
{
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, matiereGEP));
    // Both GEP subjects are put in the establishment later passed to the matching calls, the one
    // under which their correspondence is looked up.
    ASSERT_TRUE(ModifierEtablissementDeMatiereGEP(EtablissementCourant()));
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("LAT", "LAT", "", "");
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t latinGEP = Numero(TableMatiereGEP);
    ASSERT_TRUE(ModifierEtablissementDeMatiereGEP(EtablissementCourant()));
    const auto traitee = [](uint32_t m) {
        return cadre::SurArticle(TableMatiereGEP, m, false, [](void* h) { return static_cast<TMatiereGEP*>(h)->Traite != 0; });
    };
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    const uint32_t maths = Numero(TableMatiere);
    ASSERT_TRUE(CreerMatiere("LAT", "Latin"));
    const uint32_t latin = Numero(TableMatiere);
    // The class's division follows a MEF whose programme holds the Latin GEP subject under modality 2.
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Numero(TableClasse);
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    InitialiserMEFGEP();
    FixerCodesMEFGEP("10010", "");
    ASSERT_TRUE(AjouterMEFGEP());
    const uint32_t mef = Numero(TableMEFGEP);
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(division, mef));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(latinGEP, mef, 2));
    const uint32_t cours = Cours(maths);
    Relation(cours, GenreRessource::Classe, classe);
    // Reads the stored course each time it is called, so each check sees what the preceding match
    // wrote.
    const auto modalite = [&] {
        return cadre::SurArticle(TableCours, cours, 0, [](void* h) { return int(static_cast<TCours*>(h)->ModaliteDElection); });
    };

    const uint32_t e = EtablissementCourant();
    MettreEnCorrespondanceMatiere(e, maths, matiereGEP);
    EXPECT_EQ(MatiereGEPAssociee(maths, e), matiereGEP);
    EXPECT_TRUE(traitee(matiereGEP));
    EXPECT_EQ(modalite(), 0) << "the programme does not hold that GEP subject";
    // The new match replaces the old relation. The modality becomes 2 by way of the course's class
    // 3A, its division, the MEF 10010 and that MEF's relation with the Latin GEP subject.
    MettreEnCorrespondanceMatiere(e, maths, latinGEP);
    EXPECT_EQ(MatiereGEPAssociee(maths, e), latinGEP);
    EXPECT_FALSE(ChercherRelationMatiereMatiereGEP(maths, matiereGEP));
    EXPECT_TRUE(traitee(matiereGEP)) << "the previous GEP subject keeps its flag";
    EXPECT_TRUE(traitee(latinGEP));
    EXPECT_EQ(modalite(), 2);

    // Unmatching clears the flag only when no other subject holds the GEP subject.
    MettreEnCorrespondanceMatiere(e, latin, latinGEP);
    // A GEP subject number of 0 asks for the match to be removed. Latin still holds the GEP
    // subject, so its flag stays up, while the course of Maths falls back to modality 0.
    MettreEnCorrespondanceMatiere(e, maths, 0);
    EXPECT_EQ(MatiereGEPAssociee(maths, e), 0u);
    EXPECT_TRUE(traitee(latinGEP));
    EXPECT_EQ(modalite(), 0);
    SupprimerCorrespondanceMatiere(e, latin);
    EXPECT_FALSE(traitee(latinGEP));
}

// A GEP teacher belongs to one teacher at a time, and a teacher has one GEP teacher per
// establishment. Taking one that is already held therefore undoes two earlier matches, the other
// teacher's and the taker's own.
TEST_F(LiensGEPTest, ATeacherTakesAGEPTeacherFromAnother)
{
    const auto professeurGEP = [](const char* numero) {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, numero, "");
        // Set on the record before it is added, so that it is stored with it; the matches below
        // are made for this same establishment.
        cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = EtablissementCourant();
        EXPECT_TRUE(AjouterProfesseurGEPCourant());
        return Numero(TableProfesseurGEP);
    };
    const uint32_t p = professeurGEP("100"), p1 = professeurGEP("101");
    ASSERT_TRUE(CreerProfesseur("DURAND", "ANNE"));
    const uint32_t t = Numero(TableProfesseur);
    ASSERT_TRUE(CreerProfesseur("MARTIN", "PAUL"));
    const uint32_t t2 = Numero(TableProfesseur);
    const uint32_t e = EtablissementCourant();
    MettreEnCorrespondanceProfesseur(e, t2, p);
    MettreEnCorrespondanceProfesseur(e, t, p1);
    // Before this call there are two relations, t2 with p and t with p1. Both go and t with p is
    // created, which leaves the single relation counted below.
    MettreEnCorrespondanceProfesseur(e, t, p);
    EXPECT_EQ(ProfesseurGEPDuProfesseur(t, e), p);
    EXPECT_EQ(ProfesseurGEPDuProfesseur(t2, e), 0u) << "the other teacher lost it";
    EXPECT_FALSE(ChercherRelationProfesseurProfesseurGEP(t, p1));
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 1u);
    const auto traite = [](uint32_t n) {
        return cadre::SurArticle(TableProfesseurGEP, n, false, [](void* h) { return static_cast<TProfesseurGEP*>(h)->Traite != 0; });
    };
    EXPECT_TRUE(traite(p));
    SupprimerCorrespondanceProfesseur(e, t);
    EXPECT_EQ(ProfesseurGEPDuProfesseur(t, e), 0u);
    EXPECT_FALSE(traite(p));

}

// The division can be held by one class, so giving it to a new class strips the former holder. The
// loss spreads from that class to its part, to the group containing the part, and to the service
// links of the courses of both the group and the class.
TEST_F(LiensGEPTest, AClassTakingADivisionStripsTheClassThatHeldIt)
{
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = Numero(TableClasse);
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    ASSERT_TRUE(CreerPartition("Langues", autre, 0));
    ASSERT_TRUE(CreerPartieDeClasse("All", autre, Numero(TablePartition), false));
    const uint32_t partie = Numero(TablePartieDeClasse);
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(division));
    ASSERT_TRUE(CreerGroupe("Latin"));
    const uint32_t latin = Numero(TableGroupe);
    ASSERT_TRUE(ModifierGroupeGEPGroupeCourant(groupeGEP));
    // The group contains the part and not the class itself, so its GEP group can be lost only if
    // the stripping goes down through the parts of the class.
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, partie, GenreRessource::Partie));
    const uint32_t coursGroupe = Cours(MatiereSansNom()), coursClasse = Cours(MatiereSansNom());
    Relation(coursGroupe, GenreRessource::Groupe, latin);
    Relation(coursClasse, GenreRessource::Classe, autre);
    ASSERT_TRUE(CreerRelationCoursServiceGEP(coursGroupe, serviceGroupe));
    ASSERT_TRUE(CreerRelationCoursServiceGEP(coursClasse, serviceDivision));
    ASSERT_TRUE(CreerClasse("3A bis"));
    const uint32_t classe = Numero(TableClasse);
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, division));
    // The fixture left the division processed. Lowering the flag first means that finding it
    // raised afterwards proves the match did it.
    ASSERT_TRUE(ModifierTraiteDivisionGEPCourante(false));

    MettreEnCorrespondanceClasse(classe, division);
    EXPECT_EQ(DivisionDeClasse(classe), division);
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    // The class is called 3A bis, so the name 3A can only have been copied from the division.
    EXPECT_EQ(NomDivisionGEPClasseCourante(), "3A");
    EXPECT_TRUE(DivisionTraitee(division));
    EXPECT_EQ(DivisionDeClasse(autre), 0u);
    EXPECT_EQ(DivisionDePartie(partie), 0u);
    EXPECT_EQ(GroupeGEPDuGroupe(latin), 0u);
    EXPECT_TRUE(RelationsCoursServiceGEPDuCours(coursGroupe).empty());
    EXPECT_TRUE(RelationsCoursServiceGEPDuCours(coursClasse).empty());
}

// Whole divisions 3A (the fixture's), 3B and 3C; a GEP group over some of them.
class GroupesGEPTest : public LiensGEPTest {
protected:
    uint32_t Division(const char* nom)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        EXPECT_TRUE(AjouterDivisionGEPCourante());
        return Numero(TableDivisionGEP);
    }
    uint32_t GroupeGEP(const char* nom, std::initializer_list<uint32_t> divisions)
    {
        EXPECT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), nom));
        const uint32_t g = Numero(TableGroupeGEP);
        for (uint32_t d : divisions)
            EXPECT_TRUE(CreerRelationGroupeDivisionGEP(true, g, d));
        return g;
    }
    // Creates a class, with a division unless d is 0. The division is given to the current class,
    // so it has to be set before another class is created.
    uint32_t Classe(const char* nom, uint32_t d)
    {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = Numero(TableClasse);
        if (d != 0)
            EXPECT_TRUE(ModifierDivisionGEPClasseCourante(d));
        return c;
    }
    // Adds a part to the class, reusing the last partition when it belongs to that class. Parts
    // All and Ita of one class thus share a partition, and a part of another class opens a new
    // one. Only the last partition is remembered, so coming back to an earlier class would open a
    // second one for it.
    uint32_t Partie(uint32_t classe, const char* nom)
    {
        // The order matters: the partition is read for its class only once it is known to be set
        // and to exist.
        if (partition == 0 || !cadre::Existe(TablePartition, partition) ||
            cadre::SurArticle(TablePartition, partition, 0u, [](void* h) { return static_cast<TPartition*>(h)->Classe; }) != classe) {
            EXPECT_TRUE(CreerPartition("Langues", classe, 0));
            partition = Numero(TablePartition);
        }
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return Numero(TablePartieDeClasse);
    }
    // Creates a group and attaches its components, each given as a kind and a number. Classes and
    // parts written inside the list are created before this body runs, so they don't disturb the
    // group made current here.
    static uint32_t Groupe(const char* nom, std::initializer_list<std::pair<uint8_t, uint32_t>> composantes)
    {
        EXPECT_TRUE(CreerGroupe(nom));
        const uint32_t g = Numero(TableGroupe);
        for (auto [genre, c] : composantes)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, c, genre));
        return g;
    }
    // The options are shared by the whole program and outlive the test, so they return to their
    // defaults here. Without this, a test that turns on renaming or turns off automatic assignment
    // would change the behaviour of those run after it.
    void TearDown() override
    {
        OptionsDesGroupesGEP() = {};
        LiensGEPTest::TearDown();
    }
    // Zero until the first part is created. gtest builds a new fixture object for each test, so a
    // number is never carried over from one test to the next.
    uint32_t partition = 0;
};

// The GEP group covers 3A, 3B and 3C while the group's classes account for 3A and 3B alone. The
// leftover 3C is enough to refuse the match: the user is told, nothing is written, and the plain
// compatibility test gives the same answer.
TEST_F(GroupesGEPTest, AGroupOfTwoClassesCannotTakeAGEPGroupOfThree)
{
    const uint32_t d3b = Division("3B"), d3c = Division("3C");
    const uint32_t g = GroupeGEP("LV2", {division, d3b, d3c});
    const uint32_t groupe = Groupe("Latin", {{GenreRessource::Classe, Classe("3A", division)},
                                              {GenreRessource::Classe, Classe("3B", d3b)}});
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(CorrespondanceGroupeAvecGroupeGEP(groupe, g));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinGEPAffectationImpossible")));
    EXPECT_EQ(GroupeGEPDuGroupe(groupe), 0u);
    EXPECT_FALSE(GroupeCompatibleAvecGroupeGEP(groupe, g));
}

// A part without its own division can borrow that of its class, provided it is the only part of
// that class in the group. The compatibility test merely proposes the pair of part and division;
// the real match is what stores it.
TEST_F(GroupesGEPTest, APartPassesThroughItsClassOnlyWhenItIsItsClassOnePartInTheGroup)
{
    const uint32_t g = GroupeGEP("LV2", {division});
    const uint32_t classe = Classe("3A", division);
    const uint32_t seule = Partie(classe, "Esp");
    const uint32_t groupe = Groupe("Espagnol", {{GenreRessource::Partie, seule}});
    DivisionsProposeesGEP proposees;
    EXPECT_TRUE(GroupeCompatibleAvecGroupeGEP(groupe, g, &proposees));
    EXPECT_EQ(proposees, (DivisionsProposeesGEP{{seule, division}}));
    EXPECT_EQ(DivisionDePartie(seule), 0u) << "the test writes nothing";
    // This function takes the GEP group first and the group second, the reverse of the other calls
    // here. Both are plain numbers, so the compiler would not notice a swap.
    EXPECT_TRUE(GroupePeutCorrespondreAGroupeGEP(g, groupe));
    EXPECT_EQ(DivisionDePartie(seule), 0u);

    // Whatever question the match asks during the life of this recorder is answered yes.
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_TRUE(CorrespondanceGroupeAvecGroupeGEP(groupe, g));
    EXPECT_EQ(GroupeGEPDuGroupe(groupe), g);
    EXPECT_EQ(DivisionDePartie(seule), division) << "the match writes it";
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, seule));
    EXPECT_EQ(cadre::LireTexte(cadre::Handle(TablePartieDeClasse), offsetof(TPartieDeClasse, NomDivisionGEP),
                               sizeof(TPartieDeClasse::NomDivisionGEP)),
              "3A");

    // Two parts of one class are ambiguous: compatible, but neither receives the division.
    const uint32_t autre = Partie(classe, "All");
    const uint32_t deux = Groupe("Langues", {{GenreRessource::Partie, autre}, {GenreRessource::Partie, Partie(classe, "Ita")}});
    const uint32_t g2 = GroupeGEP("LV3", {division});
    // The list still holds the pair from the earlier call, so finding it empty shows that the
    // function clears it before filling it.
    EXPECT_TRUE(GroupeCompatibleAvecGroupeGEP(deux, g2, &proposees));
    EXPECT_TRUE(proposees.empty());
    // A class without division matches no GEP group.
    const uint32_t sansDivision = Groupe("Chorale", {{GenreRessource::Classe, Classe("4A", 0)}});
    EXPECT_FALSE(GroupeCompatibleAvecGroupeGEP(sansDivision, g2));
}

// When the GEP name is taken, underscores are put in front until a free name is found, and a
// numbered suffix is the last resort. The user is told only when the final name differs from the
// GEP one.
TEST_F(GroupesGEPTest, AGroupRenamedAfterItsGEPGroupTakesTheFirstFreeName)
{
    OptionsDesGroupesGEP().RenommerGroupesCommeGEP = true;
    const uint32_t classe = Classe("3A", division);
    struct Cas {
        std::string NomGEP;
        std::vector<std::string> Pris;
        std::string Attendu;
    };
    // Takes up each name the underscore search could try, from LV4 and _LV4 up to sixteen
    // underscores. Names are cut at 16 characters: 13 underscores still leave room for LV4, 14
    // leave LV, 15 leave L and 16 leave nothing. The 17 names are all different, so each group can
    // be created, and the search has to end on LV4_1.
    std::vector<std::string> tous;
    for (size_t k = 0; k <= 16; ++k)
        tous.push_back((std::string(k, '_') + "LV4").substr(0, 16));
    const std::vector<Cas> cas = {{"LV2", {"LV2", "_LV2"}, "__LV2"}, {"LV4", tous, "LV4_1"}, {"LV5", {}, "LV5"}};
    for (const Cas& c : cas) {
        for (const std::string& nom : c.Pris)
            ASSERT_TRUE(CreerGroupe(nom)) << nom;
        const uint32_t g = GroupeGEP(c.NomGEP.c_str(), {division});
        const uint32_t groupe = Groupe(("Latin " + c.NomGEP).c_str(), {{GenreRessource::Classe, classe}});
        vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
        MettreEnCorrespondanceGroupe(groupe, g);
        // The namespace has to be written out, because the fixture's own NomGroupe, which reads
        // the name on a course relation, would hide this function.
        EXPECT_EQ(groupes::NomGroupe(groupe), c.Attendu) << c.NomGEP;
        EXPECT_EQ(GroupeGEPDuGroupe(groupe), g) << c.NomGEP;
        EXPECT_EQ(messages.Contient(TraduireCle("WinGEPSAppelleraDesormais")), !c.Pris.empty()) << c.NomGEP;
    }
}

// Groups are paired with the GEP group of the same name. LV2 is matched, and LV3 finds its
// namesake but fails because its class 4A has no division. Chorale has no namesake and so is not a
// failure, which is why the message speaks of 1 group and not 2.
TEST_F(GroupesGEPTest, AutomaticMatchingCountsTheGroupsWhoseComponentsDoNotMatch)
{
    const uint32_t d3b = Division("3B");
    GroupeGEP("LV2", {division});
    GroupeGEP("LV3", {d3b});
    const uint32_t lv2 = Groupe("LV2", {{GenreRessource::Classe, Classe("3A", division)}});
    const uint32_t lv3 = Groupe("LV3", {{GenreRessource::Classe, Classe("4A", 0)}});
    const uint32_t autre = Groupe("Chorale", {});
    vok::test::MessagesEnregistres messages;
    EXPECT_EQ(CorrespondancesAutomatiquesGroupes(EtablissementParDefaut()), std::vector<uint32_t>{lv2});
    EXPECT_NE(GroupeGEPDuGroupe(lv2), 0u);
    EXPECT_EQ(GroupeGEPDuGroupe(lv3), 0u);
    EXPECT_EQ(GroupeGEPDuGroupe(autre), 0u);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find("1 groupe"), std::string::npos) << messages.Recus[0].Texte;
}

// Covers three outcomes of placing students: a group with two parts of one class, where the right
// part can't be told; a group whose single part already has the student; and a group where the
// placing succeeds. Each produces its own set of messages.
TEST_F(GroupesGEPTest, AmbiguousPartsGetNoStudentsAndTheirGroupsAreOfferedForExtraction)
{
    const uint32_t d3b = Division("3B");
    const uint32_t lv3 = GroupeGEP("LV3", {division}), lv2 = GroupeGEP("LV2", {d3b});
    const uint32_t a = Classe("3A", division), b = Classe("3B", d3b);
    const uint32_t p1 = Partie(a, "All"), p2 = Partie(a, "Ita");
    const uint32_t esp = Partie(b, "Esp");
    const uint32_t langues = Groupe("Langues", {{GenreRessource::Partie, p1}, {GenreRessource::Partie, p2}});
    const uint32_t espagnol = Groupe("Espagnol", {{GenreRessource::Partie, esp}});
    // One GEP student in each GEP group, each the GEP twin of a base student of the class.
    const auto eleve = [](const char* nom, uint32_t classe, uint32_t groupeGEP) {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant(nom, "A", 40000);
        EXPECT_TRUE(AjouterEleveGEPCourant());
        const uint32_t gep = Numero(TableEleveGEP);
        EXPECT_TRUE(CreerRelationGroupeEleveGEP(gep, groupeGEP));
        const uint32_t e = vok::test::AjouterEleveDeTest(nom, "A", classe);
        // The link to the GEP twin is a field of the base student, written into the current
        // record. The student has to be found first and the record saved afterwards for the
        // placing to see the link.
        EXPECT_TRUE(cadre::Chercher(TableEleve, e));
        cadre::Article<TEleve>(TableEleve)->EleveGEP = gep;
        EXPECT_TRUE(XiModifier(cadre::Handle(TableEleve)));
        return e;
    };
    const uint32_t martin = eleve("MARTIN", a, lv3), durand = eleve("DURAND", b, lv2);
    // Already in the Spanish part: the part cannot take him again, which counts as a failure.
    ASSERT_TRUE(AffecterEleveARessource(esp, durand, GenreRessource::Partie, false));
    // Switched off before the two matches, so that the placing tested here is the one requested
    // explicitly. The recorder is also created after the matches, which keeps their own messages
    // out of the count.
    OptionsDesGroupesGEP().AffectationAutomatiqueActive = false;
    MettreEnCorrespondanceGroupe(langues, lv3);
    MettreEnCorrespondanceGroupe(espagnol, lv2);

    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    AffecterElevesAuxGroupes({langues, espagnol});
    EXPECT_FALSE(EleveDansGroupe(martin, langues));
    EXPECT_EQ(NombreDePartiesDeEleve(martin), 0u) << "ambiguous parts take nobody";
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("ConfirmationPbGepAffectationEleveGroupe")));
    const auto extrait = [](uint32_t g) {
        return cadre::SurArticle(TableGroupe, g, 0, [](void* h) { return int(static_cast<TGroupe*>(h)->EstExtrait); });
    };
    // The yes given to the question marks the ambiguous group for extraction. The other group had
    // a failure too, but its part was not ambiguous, so it is not marked.
    EXPECT_EQ(extrait(langues), 1);
    EXPECT_EQ(extrait(espagnol), 0);

    // Without ambiguous parts, the failure is only told.
    messages.Effacer();
    AffecterElevesAuxGroupes({espagnol});
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinGepMessageAffectationEleve")));

    // A class's only part in its group takes the GEP group's students of that class, silently.
    const uint32_t d3c = Division("3C");
    const uint32_t lv4 = GroupeGEP("LV4", {d3c});
    const uint32_t c = Classe("3C", d3c);
    const uint32_t lat = Partie(c, "Lat");
    const uint32_t latin = Groupe("Latin", {{GenreRessource::Partie, lat}});
    const uint32_t dupont = eleve("DUPONT", c, lv4);
    MettreEnCorrespondanceGroupe(latin, lv4);
    // This match took place while the recorder was running, so what it may have shown is dropped
    // before counting the messages of the placing alone.
    messages.Effacer();
    AffecterElevesAuxGroupes({latin});
    EXPECT_TRUE(ChercherRelationRessourceEleve(GenreRessource::Partie, lat, dupont));
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The GEP group starts with the first group. The user is asked whether to merge the two groups
// and, on a no, whether to match all the same; it changes hands only if that second answer is yes,
// and the first group then loses it.
TEST_F(GroupesGEPTest, AGEPGroupHeldByAnotherGroupIsTakenOnlyAfterTheQuestions)
{
    const uint32_t g = GroupeGEP("LV2", {division});
    const uint32_t classe = Classe("3A", division);
    const uint32_t premier = Groupe("Espagnol", {{GenreRessource::Classe, classe}});
    const uint32_t second = Groupe("Esp2", {{GenreRessource::Classe, classe}});
    MettreEnCorrespondanceGroupe(premier, g);
    struct Cas {
        const char* Nom;
        std::initializer_list<int32_t> Reponses;
        bool Pris;
    };
    // The cases share the same records, so their order counts. The two refusals leave the GEP
    // group with the first group, which the next case needs; the case that moves it has to come
    // last.
    for (const Cas& c : {Cas{"cancel", {ResultatMessage::Annuler}, false}, Cas{"no, then no", {ResultatMessage::Non, ResultatMessage::Non}, false},
                         Cas{"no merge, but match", {ResultatMessage::Non, ResultatMessage::Oui}, true}}) {
        vok::test::MessagesEnregistres messages;
        // The answers are used in the order of the questions, so the first one goes to the merge
        // and the second to the match.
        messages.Repondre(c.Reponses);
        EXPECT_EQ(CorrespondanceGroupeAvecGroupeGEP(second, g), c.Pris) << c.Nom;
        EXPECT_EQ(GroupeGEPDuGroupe(second), c.Pris ? g : 0u) << c.Nom;
        EXPECT_EQ(GroupeGEPDuGroupe(premier), c.Pris ? 0u : g) << c.Nom;
        EXPECT_TRUE(messages.Contient(TraduireCle("WinGepVoulezVousFusionner"))) << c.Nom;
    }
}

} // namespace test_liens_gep
