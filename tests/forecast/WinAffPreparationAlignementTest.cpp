/*
 * Tests the preparation of alignments: services of several classes are grouped so that they share
 * one forecast course, and real courses are then generated from the forecast. The fixture builds
 * four classes on two levels, and its helpers create services with their forecast courses, sons
 * and alignments. Much of the code under test works on a current record and on shared state such
 * as NiveauAlignement and the chosen classes, so the order of selection and call matters
 * throughout. Recorded messages stand in for the user's answers to confirmations.
 */
#include "forecast/preparation/WinAffPreparationAlignement.h"

#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/Partitions.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace test_alignements_preparation {

// Durations are fractions of a day, so one hour is 1/24.
constexpr double H = 1.0 / 24;

// classe1 and classe2 are on niveau3, classe3 and classe4 on niveau4. An operation limited to one
// level can thus be checked both for what it changes and for what it leaves alone.
class WinAffPreparationAlignementTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        // Two places make an hour, so a generated course of one hour has a length of 2.
        InfosBase().DureePlace = H / 2;
        // Subjects made so that their order differs from their creation order.
        maths = Matiere("MATHS");
        anglais = Matiere("ANGLAIS");
        // Created after the base's classes but named 5A and 5B, so they come first in the name
        // order of the grid's columns.
        classe3 = Classe("5A");
        classe4 = Classe("5B");
        niveau3 = NiveauDeRang(3);
        niveau4 = NiveauDeRang(4);
        ASSERT_NE(niveau3, 0u);
        ASSERT_NE(niveau4, 0u);
        Niveau(classe1, niveau3);
        Niveau(classe2, niveau3);
        Niveau(classe3, niveau4);
        Niveau(classe4, niveau4);
        // The chosen classes and the level are global; they are emptied here and again in TearDown
        // so that no test inherits a choice.
        LibererListeCardinaux(ClassesAlignement());
        NiveauAlignement = 0;
    }
    // Frees the grid rows, the teacher lists and the chosen classes before the base takes the
    // school down.
    void TearDown() override
    {
        LibererListeCardinaux(ClassesAlignement());
        NiveauAlignement = 0;
        FamilleTriAlignement = 0;
        LibererLignesMatieres();
        LibererProfesseursDesServices();
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        // CreerMatiere leaves the new subject current, so its number is read straight from the
        // table.
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static void Niveau(uint32_t classe, uint32_t niveau)
    {
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // Replaces the whole choice. Each class is made current first, because the call that adds to
    // the list takes the rank of the current class.
    static void Choisir(std::vector<uint32_t> classes)
    {
        LibererListeCardinaux(ClassesAlignement());
        for (uint32_t c : classes) {
            ASSERT_TRUE(cadre::Chercher(TableClasse, c));
            AjouterRangClasseCouranteALaListe(ClassesAlignement());
        }
    }
    // Creates a service with its hours given as hours and stored as fractions of a day. As long as
    // there are hours it also gets a forecast course of its own, filed under the pair service
    // number and alignment 0; a service of 0 hours gets none.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double classeH, double dedoubleeH = 0,
                            uint32_t professeur = 0)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->Professeur = professeur;
        s->DureeClasse = classeH * H;
        s->DureeDedoublee = dedoubleeH * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        // The number is read while the added service is still the current one, ahead of the course
        // creation.
        const uint32_t n = NumeroServicePrevisionnelCourant();
        if (classeH + dedoubleeH > 0)
            EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        return n;
    }
    // Makes a son holding part of the father's class hours. The father must be current for the
    // creation, and afterwards the son is, which is how its number is obtained. The one-argument
    // overload below lists sons instead.
    static uint32_t Fils(uint32_t pere, double heures)
    {
        EXPECT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
        EXPECT_TRUE(CreerServiceFilsClasse(heures * H));
        return NumeroServicePrevisionnelCourant();
    }
    // A service reaches its alignment in two steps, through its subject alignment. The answer is 0
    // when the service is in none.
    static uint32_t AlignementDe(uint32_t s)
    {
        const uint32_t am = LireServicePrevisionnel(s).AlignementMatierePrevisionnel;
        return am == 0 ? 0 : LireAlignementMatierePrevisionnel(am).AlignementPrevisionnel;
    }
    // The services must not be empty, since the alignment is read back from the first one. The
    // colour is fixed so that the grid test can look for it in the cells.
    static uint32_t Aligner(std::vector<uint32_t> services)
    {
        TListeCardinaux liste;
        for (uint32_t s : services)
            AjouterDansListeTriee(s, liste);
        EXPECT_TRUE(AlignerServices(liste, PaletteAlignements[3]));
        LibererListeCardinaux(liste);
        return AlignementDe(services.front());
    }
    // The teacher functions take and return positions in the teacher table, not record numbers;
    // this converts a number for comparison with them.
    static uint32_t Position(uint32_t professeur)
    {
        return XiPositionDeArticle(cadre::Handle(TableProfesseur), professeur, 3);
    }
    // Scans record numbers 1 to 200 and returns the sons in increasing number. A service beyond
    // 200 would be missed. The last condition keeps the father out of its own list.
    static std::vector<uint32_t> Fils(uint32_t pere)
    {
        std::vector<uint32_t> fils;
        for (uint32_t s = 1; s <= 200; ++s)
            if (ServicePrevisionnelExiste(s) && LireServicePrevisionnel(s).NumeroServicePere == pere && s != pere)
                fils.push_back(s);
        return fils;
    }

    uint32_t maths = 0, anglais = 0, classe3 = 0, classe4 = 0, niveau3 = 0, niveau4 = 0;
    // Confirmations are answered Oui unless a test queues other answers with Repondre.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

// Seven of the situations a service can be in are laid out over the four classes, then the cells
// are read back by subject row and class column. Cells hold service numbers, and the colours run
// parallel to them.
TEST_F(WinAffPreparationAlignementTest, GridShowsTheServicesOfEachChosenClassBySubject)
{
    const uint32_t pere = Service(classe1, maths, 4);
    // The sons of 3 and 1 hours share out the father's 4 hours.
    const uint32_t fils1 = Fils(pere, 3), fils2 = Fils(pere, 1);
    const uint32_t dedouble = Service(classe2, maths, 2, 1); // split hours: one cell
    const uint32_t ang1 = Service(classe1, anglais, 3), ang3 = Service(classe3, anglais, 3);
    const uint32_t sansHeures = Service(classe2, anglais, 0);
    const uint32_t eteint = Service(classe4, anglais, 2);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, eteint));
    // Acts on the current service, which the search just above has set.
    ASSERT_TRUE(ModifierDesactiveServicePrevisionnel(true));
    const uint32_t autre = Service(classe4, maths, 2);
    const uint32_t a = Aligner({ang1, ang3});
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, ang1));

    Choisir({classe1, classe2, classe3, classe4});
    // Columns in class name order: 5A, 5B, 6A, 6B.
    const size_t c1 = 2, c2 = 3, c3 = 0, c4 = 1;
    ConstruireGrilleAlignement();
    const auto& lignes = LignesMatieres();
    ASSERT_EQ(lignes.size(), 2u);
    // Subject order, no family: the same family rank everywhere.
    const bool anglaisDAbord = RangMatiere(anglais) < RangMatiere(maths);
    const TLigneMatiereAlignement& lAng = lignes[anglaisDAbord ? 0 : 1];
    const TLigneMatiereAlignement& lMaths = lignes[anglaisDAbord ? 1 : 0];
    for (const auto& l : lignes) {
        EXPECT_EQ(l.RangFamille, RangFamilleAucune);
        EXPECT_EQ(l.NombreClasses, 4u);
        ASSERT_EQ(l.Cellules.size(), 4u);
        ASSERT_EQ(l.Couleurs.size(), 4u);
    }
    EXPECT_LT(lignes[0].RangMatiere, lignes[1].RangMatiere);
    EXPECT_EQ(lMaths.Matiere, maths);
    // The father with sons is not a cell; its sons are.
    EXPECT_EQ(lMaths.Cellules[c1], (std::vector<uint32_t>{fils1, fils2}));
    EXPECT_EQ(lMaths.Cellules[c2], std::vector<uint32_t>{dedouble});
    EXPECT_TRUE(lMaths.Cellules[c3].empty());
    EXPECT_EQ(lMaths.Cellules[c4], std::vector<uint32_t>{autre});
    EXPECT_EQ(lMaths.Couleurs[c1], (std::vector<uint32_t>{CouleurAlignementAucune, CouleurAlignementAucune}));
    // Without hours or switched off: not shown.
    EXPECT_EQ(lAng.Cellules[c1], std::vector<uint32_t>{ang1});
    EXPECT_TRUE(lAng.Cellules[c2].empty()) << sansHeures;
    EXPECT_EQ(lAng.Cellules[c3], std::vector<uint32_t>{ang3});
    EXPECT_TRUE(lAng.Cellules[c4].empty());
    EXPECT_EQ(lAng.Couleurs[c1], std::vector<uint32_t>{PaletteAlignements[3]});
    EXPECT_EQ(lAng.Couleurs[c3], std::vector<uint32_t>{LireAlignementPrevisionnel(a).Couleur});
    EXPECT_FALSE(ServiceMontreDansAlignement(pere));
    // Six services are shown: the two sons, dedouble, ang1, ang3 and autre. The father, the
    // service without hours and the one switched off have no entry.
    EXPECT_EQ(ProfesseursDesServices().size(), 6u);
    EXPECT_EQ(ProfesseursDesServices().count(pere), 0u);

    // Only the chosen classes make columns.
    Choisir({classe3});
    ConstruireGrilleAlignement();
    // classe3 has no maths service, so the maths row disappears and does not stay as an empty
    // line.
    ASSERT_EQ(LignesMatieres().size(), 1u);
    EXPECT_EQ(LignesMatieres()[0].Cellules[0], std::vector<uint32_t>{ang3});
}

// Giving a teacher to a service that is in no alignment creates one around a new son. The test
// follows the forecast course from the service to the alignment, then takes the teacher away
// again.
TEST_F(WinAffPreparationAlignementTest, FirstTeacherAlignsTheServiceAloneAndRemovingThemKeepsIt)
{
    const uint32_t s = Service(classe1, maths, 3, 0, prof2);
    ASSERT_TRUE(ChercherCoursPrevisionnel(s, 0));
    // A copy is needed: the pointer gives the current record, which later searches and changes
    // replace.
    const TCoursPrevisionnel avant = *CoursPrevisionnelCourant();
    EXPECT_EQ(PositionsProfesseursDuService(s), std::vector<uint32_t>{Position(prof2)});
    TListeCardinaux voulus;
    AjouterDansListeTriee(Position(prof1), voulus);
    AffecterProfesseursAuService(s, voulus);
    // A top-level service gives a son its hours; the son is alone in an alignment of its subject.
    const std::vector<uint32_t> fils = Fils(s);
    ASSERT_EQ(fils.size(), 1u);
    const uint32_t son = fils[0];
    const uint32_t a = AlignementDe(son);
    ASSERT_NE(a, 0u);
    // The unary plus hands the assertion a promoted temporary instead of a reference to the
    // record's field.
    EXPECT_EQ(+LireAlignementPrevisionnel(a).Matiere, maths);
    EXPECT_EQ(+LireAlignementPrevisionnel(a).Couleur, CouleurAlignementAucune);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);
    EXPECT_NEAR(+LireServicePrevisionnel(son).DureeClasse, 3 * H, 1e-9);
    EXPECT_EQ(PositionsProfesseursDuService(son), std::vector<uint32_t>{Position(prof1)});
    // The service's own course became the alignment's.
    EXPECT_FALSE(ChercherCoursPrevisionnel(s, 0));
    ASSERT_TRUE(ChercherCoursPrevisionnel(0, a));
    EXPECT_EQ(+CoursPrevisionnelCourant()->TableNombreCours[0], +avant.TableNombreCours[0]);
    EXPECT_EQ(+CoursPrevisionnelCourant()->TableDureeCours[0], +avant.TableDureeCours[0]);
    // Still one course in all: it moved from the service to the alignment with its first entry
    // intact, and no second one was added.
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);

    // Removing every teacher keeps the service in its alignment.
    TListeCardinaux liste;
    // This list holds service numbers, whereas voulus holds teacher positions; the two functions
    // take the same list type for different contents.
    AjouterDansListeTriee(son, liste);
    EnleverProfesseursDesServices(liste);
    EXPECT_TRUE(PositionsProfesseursDuService(son).empty());
    EXPECT_EQ(AlignementDe(son), a);
    // The teachers' links to the subject alignment are gone while the alignment itself remains.
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 0u);
    // The same list again changes nothing.
    AffecterProfesseursAuService(son, TListeCardinaux{});
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);
    LibererListeCardinaux(voulus);
    LibererListeCardinaux(liste);
}

// A father whose own teacher gave way to its sons' alignments keeps none: the teachers asked are its sons', the
// teacher left out is nobody's, and the father counts no hours twice.
TEST_F(WinAffPreparationAlignementTest, AFatherKeepsNoTeacherOnceItsSonsHoldTheTeachers)
{
    // The father starts with prof2. The first turn asks for both teachers, so prof2 moves to the
    // son; the second asks for prof1 alone, so prof2 ends with nobody.
    for (const std::vector<uint32_t>& professeurs : {std::vector<uint32_t>{prof1, prof2}, std::vector<uint32_t>{prof1}}) {
        SCOPED_TRACE(professeurs.size());
        const uint32_t s = Service(classe1, maths, 3, 0, prof2);
        TListeCardinaux voulus;
        std::vector<uint32_t> positions;
        for (uint32_t p : professeurs) {
            AjouterDansListeTriee(Position(p), voulus);
            positions.push_back(Position(p));
        }
        // The result is compared in increasing order of position, which need not be the order of
        // the numbers prof1 and prof2.
        std::sort(positions.begin(), positions.end());
        AffecterProfesseursAuService(s, voulus);
        // The service of the first turn still exists, but sons are selected by father, so the
        // count of 1 is not disturbed.
        const std::vector<uint32_t> fils = Fils(s);
        ASSERT_EQ(fils.size(), 1u);
        EXPECT_EQ(PositionsProfesseursDuService(fils[0]), positions);
        EXPECT_TRUE(PositionsProfesseursDuService(s).empty());
        LibererListeCardinaux(voulus);
    }
}

// Two class hours and one split hour cannot share an alignment: each kind goes to a son of its
// own, with its own alignment and forecast course, and the teacher is given to both.
TEST_F(WinAffPreparationAlignementTest, ServiceOfSeveralKindsOfHoursGetsOneAlignmentPerKind)
{
    const uint32_t s = Service(classe1, maths, 2, 1);
    TListeCardinaux voulus;
    AjouterDansListeTriee(Position(prof1), voulus);
    AffecterProfesseursAuService(s, voulus);
    const std::vector<uint32_t> fils = Fils(s);
    ASSERT_EQ(fils.size(), 2u);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 2u);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 2u);
    double dedoublee = 0, classe = 0;
    for (uint32_t f : fils) {
        const TServicePrevisionnel son = LireServicePrevisionnel(f);
        // Comparing the two conditions requires each son to hold exactly one kind of hours: class
        // hours are present precisely when split hours are 0.
        EXPECT_EQ(son.DureeClasse > 0, son.DureeDedoublee == 0);
        dedoublee += son.DureeDedoublee;
        classe += son.DureeClasse;
        EXPECT_EQ(+son.NombreDeGroupes, son.DureeDedoublee > 0 ? 1 : 0);
        EXPECT_EQ(PositionsProfesseursDuService(f), std::vector<uint32_t>{Position(prof1)});
        EXPECT_TRUE(ChercherCoursPrevisionnel(0, AlignementDe(f)));
    }
    // The sums over both sons return the father's 1 split hour and 2 class hours, so nothing is
    // lost or counted twice.
    EXPECT_NEAR(dedoublee, H, 1e-9);
    EXPECT_NEAR(classe, 2 * H, 1e-9);
    // The split son was made first.
    EXPECT_GT(+LireServicePrevisionnel(fils[0]).DureeDedoublee, 0);
    // A service that is not a father is not changed by detaching.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, fils[0]));
    DetacherDureeDuService(GenreDureePrevision::Dedoublee);
    EXPECT_EQ(NumeroServicePrevisionnelCourant(), fils[0]);
    EXPECT_EQ(Fils(s).size(), 2u);
    LibererListeCardinaux(voulus);
}

// Two alignments on two levels show the reach of SupprimerAlignements: first for the chosen
// classes of a level with a confirmation, then for all levels without one.
TEST_F(WinAffPreparationAlignementTest, DeletingAlignmentsOfTheChosenClassesOrOfEveryClass)
{
    const uint32_t m1 = Service(classe1, maths, 3), m2 = Service(classe2, maths, 3);
    const uint32_t n3 = Service(classe3, maths, 2), n4 = Service(classe4, maths, 2);
    const uint32_t a12 = Aligner({m1, m2});
    const uint32_t a34 = Aligner({n3, n4});
    ASSERT_EQ(NombreDAlignementsPrevisionnels(), 2u);
    // The level and the chosen classes are set together, as the deletion for one level reads this
    // shared state.
    NiveauAlignement = niveau3;
    Choisir({classe1, classe2});

    // Declined: nothing changes.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(SupprimerAlignements(false, true));
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 2u);
    ASSERT_EQ(messages.Nombre(), 1u);
    // Boutons is a set of flags, so the bit test shows that the question could be declined.
    EXPECT_NE(messages.Recus[0].Boutons & BoutonsMessage::Non, 0);

    // The level: its alignment goes, its services each with an own course again.
    EXPECT_TRUE(SupprimerAlignements(false, true));
    // The alignment of the other level survives because neither of its classes is chosen.
    EXPECT_FALSE(AlignementPrevisionnelExiste(a12));
    EXPECT_TRUE(AlignementPrevisionnelExiste(a34));
    EXPECT_EQ(AlignementDe(m1), 0u);
    EXPECT_EQ(AlignementDe(m2), 0u);
    EXPECT_FALSE(ChercherCoursPrevisionnel(0, a12));
    EXPECT_TRUE(ChercherCoursPrevisionnel(m1, 0));
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);

    // Every level, from a chosen level: every class's alignments, none asked.
    messages.Effacer();
    // The level is still niveau3 and classe1 and classe2 are still chosen, yet the alignment of
    // classe3 and classe4 goes too.
    EXPECT_TRUE(SupprimerAlignements(true, false));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 0u);
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 0u);
    // One course for each of the four services, since each got its own back when its alignment
    // went.
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 4u);
}

// Equal subjects give that subject, mixed ones the subject without name, and an empty list 0.
TEST_F(WinAffPreparationAlignementTest, CommonSubjectOfServices)
{
    const uint32_t m1 = Service(classe1, maths, 3), m2 = Service(classe2, maths, 3), a1 = Service(classe1, anglais, 3);
    EXPECT_EQ(MatiereCommuneDesServices({m1, m2}), maths);
    EXPECT_EQ(MatiereCommuneDesServices({m1, a1, m2}), MatiereSansNom());
    EXPECT_EQ(MatiereCommuneDesServices({}), 0u);
}

TEST_F(WinAffPreparationAlignementTest, CoursesOfOneLevelNeedALevel)
{
    // With classes chosen by hand the level filter would match nothing: refused before anything is asked.
    Service(classe1, maths, 3);
    Choisir({classe1, classe3});
    NiveauAlignement = NiveauAlignementChoixManuel;
    // The school already has courses, so the count is compared with its earlier value and not with
    // 0.
    const uint32_t cours = NombreCours();
    EXPECT_FALSE(CreerCoursDesAlignements(true));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(NombreCours(), cours);
}

// A forecast course is taken for a level when it carries that level or none. An alignment across
// two levels has level 0, so its course appears in the selection of both.
TEST_F(WinAffPreparationAlignementTest, ForecastCoursesTakenForALevel)
{
    const uint32_t seul3 = Service(classe1, maths, 3), seul4 = Service(classe3, maths, 3);
    const uint32_t m2 = Service(classe2, anglais, 2), m4 = Service(classe4, anglais, 2);
    const uint32_t a = Aligner({m2, m4}); // two levels: a course without level
    ASSERT_TRUE(ChercherCoursPrevisionnel(0, a));
    ASSERT_EQ(+CoursPrevisionnelCourant()->Niveau, 0u);
    const uint32_t coursA = NumeroCoursPrevisionnelCourant();
    ASSERT_TRUE(ChercherCoursPrevisionnel(seul3, 0));
    const uint32_t cours3 = NumeroCoursPrevisionnelCourant();
    ASSERT_TRUE(ChercherCoursPrevisionnel(seul4, 0));
    const uint32_t cours4 = NumeroCoursPrevisionnelCourant();

    NiveauAlignement = niveau3;
    EXPECT_EQ(CoursPrevisionnelsPourCreation(true), (std::vector<uint32_t>{cours3, coursA}));
    NiveauAlignement = niveau4;
    EXPECT_EQ(CoursPrevisionnelsPourCreation(true), (std::vector<uint32_t>{cours4, coursA}));
    std::vector<uint32_t> tous = CoursPrevisionnelsPourCreation(false);
    // The selection without a level is compared as a set, so both sides are sorted first; the two
    // selections by level above are compared in the order returned.
    std::sort(tous.begin(), tous.end());
    std::vector<uint32_t> attendus{cours3, cours4, coursA};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(tous, attendus);
}

// Generates the real courses of one level from the forecast and checks four things: declining
// changes nothing, the old courses of the level's classes are replaced, the other level keeps its
// own, and the forecast itself survives.
TEST_F(WinAffPreparationAlignementTest, CoursesOfALevelReplaceTheNormalCoursesOfItsClasses)
{
    const uint32_t maths1 = Service(classe1, maths, 3, 0, prof1);
    const uint32_t ang1 = Service(classe1, anglais, 1), ang2 = Service(classe2, anglais, 1);
    const uint32_t a = Aligner({ang1, ang2});
    // The alignment's course: one split entry of one hour.
    ASSERT_TRUE(ChercherCoursPrevisionnel(0, a));
    // The entries are cleared and rewritten on the current forecast course, so no other search may
    // come between selecting the alignment's course and the four modifications.
    ViderLignesCoursPrevisionnelCourant();
    // The braces set every entry to 0, so the entries after the first stay empty.
    std::array<double, NombreLignesCoursPrevisionnel> durees{};
    std::array<uint32_t, NombreLignesCoursPrevisionnel> nombres{};
    std::array<int32_t, NombreLignesCoursPrevisionnel> periodes{}, genres{};
    // Entry 0 asks for one course of one hour each week, with kind 1 marking it as split.
    durees[0] = H, nombres[0] = 1, periodes[0] = PeriodeCoursPrevisionnel::ChaqueSemaine, genres[0] = 1;
    ASSERT_TRUE(ModifierTableDureeCours(durees) && ModifierTableNombreCours(nombres) &&
                ModifierTablePeriodeCours(periodes) && ModifierTableGenreDureeCours(genres));
    ASSERT_TRUE(ChercherCoursPrevisionnel(maths1, 0));
    uint32_t coursMaths = 0;
    // Adds the number of courses over all entries; the service's 3 hours may be divided among
    // several courses, so the expected count is not written as a constant.
    for (int32_t i = 0; i < NombreLignesCoursPrevisionnel; ++i)
        coursMaths += CoursPrevisionnelCourant()->TableNombreCours[i];
    ASSERT_GT(coursMaths, 0u);
    const uint32_t autreNiveau = Cours(2, {{GClasse, classe3}});
    // Collects the courses of a class together with those of its parts, which is needed here
    // because split courses hang on the halves. The numbers are copied into the vector before the
    // list's storage is freed.
    const auto coursDe = [](uint32_t classe) {
        TListeCardinaux liste;
        CoursDeClasseEtParties(classe, liste);
        std::vector<uint32_t> v(liste.Elements, liste.Elements + liste.Nombre);
        LibererListeCardinaux(liste);
        return v;
    };
    const std::vector<uint32_t> avant1 = coursDe(classe1);
    // Without earlier courses for the class, the replacement would have nothing to remove and the
    // test would show little.
    ASSERT_FALSE(avant1.empty());

    NiveauAlignement = niveau3;
    Choisir({classe1, classe2});
    // Declined: nothing goes.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(CreerCoursDesAlignements(true));
    EXPECT_EQ(coursDe(classe1), avant1);

    messages.Effacer();
    // Two questions come up: the confirmation is accepted, the second one declined.
    messages.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
    // The result is false although the courses have been made, so it does not tell whether the
    // schedule changed.
    EXPECT_FALSE(CreerCoursDesAlignements(true));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("Confirmez-vous"));
    const std::vector<uint32_t> apres1 = coursDe(classe1), apres2 = coursDe(classe2);
    // Record numbers are reused: the old courses are told gone by their subject (the fixture's have none).
    for (uint32_t c : apres1) {
        ASSERT_TRUE(ChercherCours(c));
        EXPECT_TRUE(TableCoursCourante()->Matiere == maths || TableCoursCourante()->Matiere == anglais) << c;
    }
    // The maths courses and the two halves of the split English course for the first class; the halves only
    // for the second, whose half-group partition was made.
    EXPECT_EQ(apres1.size(), coursMaths + 2);
    // The aligned English entry gives the second class its two halves, and no maths since that
    // service belongs to the first class.
    EXPECT_EQ(apres2.size(), 2u);
    EXPECT_TRUE(ChercherPartitionDeGeneration(classe2, GenreGeneration::PourDedoublement));
    for (uint32_t c : apres2) {
        ASSERT_TRUE(ChercherCours(c));
        EXPECT_EQ(+TableCoursCourante()->Matiere, anglais);
    }
    // The other level's courses stay.
    EXPECT_EQ(coursDe(classe3), std::vector<uint32_t>{autreNiveau});
    // The forecast is unchanged.
    EXPECT_TRUE(ChercherCoursPrevisionnel(0, a));
    EXPECT_TRUE(ChercherCoursPrevisionnel(maths1, 0));
}

// Aligning maths for one class with English for another gives an alignment without a subject of
// its own. The subject is therefore carried by each teacher's relation, and the generated course
// is cut into sons pairing each teacher with the right class.
TEST_F(WinAffPreparationAlignementTest, AlignmentOfTwoSubjectsMakesOneSessionPerTeacherAndClass)
{
    const uint32_t m1 = Service(classe1, maths, 1, 0, prof1), a2 = Service(classe2, anglais, 1, 0, prof2);
    const uint32_t a = Aligner({m1, a2});
    ASSERT_EQ(+LireAlignementPrevisionnel(a).Matiere, MatiereSansNom());
    NiveauAlignement = niveau3;
    Choisir({classe1, classe2});
    messages.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
    // The second answer is Non, so the result is left unread and the generated courses are
    // examined instead.
    CreerCoursDesAlignements(true);
    TListeCardinaux liste;
    CoursDeClasseEtParties(classe1, liste);
    ASSERT_GE(liste.Nombre, 1u);
    // The number is taken out before the list is freed on the next line.
    const uint32_t cours = liste.Elements[0];
    LibererListeCardinaux(liste);
    // Each teacher's relation takes the subject of the teacher's own service.
    ASSERT_TRUE(ChercherRelationRessourceDuCours(cours, 0, prof1));
    // A successful search leaves its relation current, so the number is stored before the next
    // search replaces it.
    const uint32_t r1 = RelationCourante();
    ASSERT_TRUE(ChercherRelationRessourceDuCours(cours, 0, prof2));
    const uint32_t r2 = RelationCourante();
    EXPECT_EQ(MatiereDeRelation(r1), maths);
    EXPECT_EQ(MatiereDeRelation(r2), anglais);
    // Which class each teaches, said by precisions, cut the complex course into one session per teacher.
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Pere);
    const std::vector<uint32_t> fils = ListerCoursFils(cours);
    ASSERT_EQ(fils.size(), 2u);
    for (uint32_t f : fils) {
        // Kind 0 searches for a teacher and kind 2 for a class. The unequal results below require
        // exactly one of the two teachers in each son, which then decides the class expected:
        // prof1 with classe1, prof2 with classe2.
        const bool avecProf1 = ChercherRelationRessourceDuCours(f, 0, prof1);
        EXPECT_NE(avecProf1, ChercherRelationRessourceDuCours(f, 0, prof2)) << f;
        EXPECT_TRUE(ChercherRelationRessourceDuCours(f, 2, avecProf1 ? classe1 : classe2)) << f;
        EXPECT_FALSE(ChercherRelationRessourceDuCours(f, 2, avecProf1 ? classe2 : classe1)) << f;
    }
}

// Both aligned services belong to the same class, so a split hour has to occupy its two halves at
// once: one half in maths while the other is in English.
TEST_F(WinAffPreparationAlignementTest, SplitEntryOfTwoServicesOfOneClassTakesBothHalves)
{
    const uint32_t m1 = Service(classe1, maths, 1), a1 = Service(classe1, anglais, 1);
    const uint32_t a = Aligner({m1, a1});
    ASSERT_TRUE(ChercherCoursPrevisionnel(0, a));
    ViderLignesCoursPrevisionnelCourant();
    std::array<double, NombreLignesCoursPrevisionnel> durees{};
    std::array<uint32_t, NombreLignesCoursPrevisionnel> nombres{};
    std::array<int32_t, NombreLignesCoursPrevisionnel> periodes{}, genres{};
    // Kind 1 makes the entry split, and a single split entry of one hour is expected to yield two
    // courses.
    durees[0] = H, nombres[0] = 1, periodes[0] = PeriodeCoursPrevisionnel::ChaqueSemaine, genres[0] = 1;
    ASSERT_TRUE(ModifierTableDureeCours(durees) && ModifierTableNombreCours(nombres) &&
                ModifierTablePeriodeCours(periodes) && ModifierTableGenreDureeCours(genres));
    NiveauAlignement = niveau3;
    Choisir({classe1});
    messages.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
    CreerCoursDesAlignements(true);
    TListeCardinaux liste;
    CoursDeClasseEtParties(classe1, liste);
    std::vector<uint32_t> cours(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    // Two passes, each with part 1 for the first service and part 2 for the second (the other part once the
    // first is taken).
    ASSERT_EQ(cours.size(), 2u);
    for (uint32_t c : cours) {
        // Kind 3 searches for a part of a class. Both halves are present and the whole class is
        // not, otherwise the pupils would be counted in the course twice.
        EXPECT_TRUE(ChercherRelationRessourceDuCours(c, 3, partie1)) << c;
        EXPECT_TRUE(ChercherRelationRessourceDuCours(c, 3, partie2)) << c;
        EXPECT_FALSE(ChercherRelationRessourceDuCours(c, 2, classe1)) << c;
        EXPECT_EQ(DureeCours(c), 2u); // one hour of two places
    }
}

// Generation for all levels removes normal courses from every class, whatever classes and level
// are chosen, and leaves class council courses in place.
TEST_F(WinAffPreparationAlignementTest, CoursesOfAllLevelsReplaceTheNormalCoursesOfEveryClass)
{
    Service(classe3, maths, 1);
    const uint32_t autre = Cours(2, {{GClasse, classe4}});
    ASSERT_NE(autre, 0u);
    const uint32_t conseil = Cours(2, {{GClasse, classe4}});
    ASSERT_TRUE(ChercherCours(conseil));
    // The status is written straight into the current record, so XiModifier is needed to store it
    // before the generation runs.
    TableCoursCourante()->StatutCours = StatutCours::ConseilDeClasse;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // Taken after both courses are added, so it includes the normal course and the council of
    // classe4.
    const uint32_t total = NombreCours();
    Choisir({classe1}); // not the classes whose courses go
    // The only service belongs to classe3 on niveau4, so a generation that still obeyed this level
    // would make no course for it.
    NiveauAlignement = niveau3;
    messages.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
    CreerCoursDesAlignements(false);
    EXPECT_TRUE(messages.Contient("toutes les classes"));
    const auto coursDe = [](uint32_t classe) {
        TListeCardinaux liste;
        CoursDeClasseEtParties(classe, liste);
        std::vector<uint32_t> v(liste.Elements, liste.Elements + liste.Nombre);
        LibererListeCardinaux(liste);
        return v;
    };
    // The council course of this class still exists, as checked below, so the list of a class's
    // courses does not include it.
    EXPECT_TRUE(coursDe(classe4).empty());
    // Its earlier courses are removed and it has no service to make new ones from.
    EXPECT_TRUE(coursDe(classe1).empty());
    EXPECT_EQ(coursDe(classe3).size(), 1u); // the maths course made
    // A class council course stays.
    EXPECT_TRUE(ChercherCours(conseil));
    // Record numbers are reused, so finding the number is not enough; the status shows that it is
    // still the same council course.
    EXPECT_EQ(+TableCoursCourante()->StatutCours, StatutCours::ConseilDeClasse);
    // One course is made, while the normal courses of the school and the one of classe4 go, so the
    // total falls.
    EXPECT_LT(NombreCours(), total);
}

} // namespace test_alignements_preparation
