/*
 * Checks the rows and totals that ConstruireRepartitionDisciplines computes from teachers and
 * services, and the lists that ConstruireServicesProfesseur gives for one teacher. Each test first
 * writes its records through the fixture's static helpers, then builds a table and compares its
 * rows with hours worked out by hand. The helpers go through the current record of the base's
 * tables, so the order of creating, reading and modifying matters. Row order is part of what is
 * checked: the tests pick rows by their index.
 */
#include "repartition/TableRepartitionDisciplines.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "support/EcolePlacement.h"
#include "support/ServicesRepartitionDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_table_repartition_disciplines {

// Durations are fractions of a day, so 18 h is 18 * Heure = 0.75.
constexpr double Heure = 1.0 / 24;
namespace E = EtatServiceRepartition;

// Three disciplines and two subjects on top of the placement school; each test adds its own
// teachers and services.
class TableRepartitionDisciplinesTest : public vok::test::EcolePlacement {
protected:
    // Set in the constructor, because GoogleTest calls SetUp only once the fixture is built.
    TableRepartitionDisciplinesTest() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Discipline("MATHS");
        physique = Discipline("PHYS");
        lettres = Discipline("LETTRES");
        ASSERT_TRUE(CreerMatiere("ALG", "Algebre"));
        // The creation leaves the new record current. Its number has to be read before the next
        // creation moves the position.
        algebre = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("OPT", "Optique"));
        optique = XiNumeroCourant(cadre::Handle(TableMatiere));
    }

    static uint32_t Discipline(const std::string& nom)
    {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a number cannot do.
        EXPECT_TRUE(CreerDiscipline(nom));
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    // The teacher's discipline, service and AHE (hours).
    static void Enseignant(uint32_t professeur, uint32_t discipline, double service, double ahe)
    {
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(t, professeur));
        ASSERT_TRUE(ModifierDisciplineProfesseurCourant(discipline));
        // Read again after the change of discipline, so that the two fields below are set on the
        // record as stored and XiModifier does not write back an older content.
        ASSERT_TRUE(XiLireArticle(t, professeur));
        t->QuotiteService = service * Heure;
        t->AHE = ahe * Heure;
        ASSERT_TRUE(XiModifier(t));
    }
    // A service of the discipline and subject (hours) in its state, allocated to the teacher when given; a son
    // of `pere` when given.
    // A service of the discipline and subject (hours) in its state, to the teacher when given; a son of `pere`
    // when given, which its creation ties to it.
    static uint32_t Service(uint32_t discipline, uint32_t matiere, double heures, uint32_t professeur, uint8_t etat,
                            std::initializer_list<uint32_t> classes = {}, uint32_t pere = 0)
    {
        // The service is created first, as its number is needed to attach the classes. A
        // professeur of 0 means no teacher, a pere of 0 no father.
        const uint32_t n = vok::test::ServiceRepartitionDeTest(discipline, matiere, heures * Heure, professeur, etat, pere);
        for (uint32_t c : classes)
            EXPECT_TRUE(AjouterClasseAuServiceRepartition(n, c));
        if (pere != 0)
            EXPECT_EQ(PereDeServiceRepartition(n), pere);
        return n;
    }
    // Copies the rows of one discipline in table order, so index 0 is its total row when it has
    // any row.
    static std::vector<TLigneRepartitionDiscipline> LignesDe(const TTableRepartitionDisciplines& t, uint32_t d)
    {
        std::vector<TLigneRepartitionDiscipline> lignes;
        for (const TLigneRepartitionDiscipline& l : t.Lignes)
            if (l.Discipline == d)
                lignes.push_back(l);
        return lignes;
    }
    uint32_t maths = 0, physique = 0, lettres = 0, algebre = 0, optique = 0;
};

TEST_F(TableRepartitionDisciplinesTest, TeacherRowsTheirDisciplineTotalsAndTheEstablishmentTotals)
{
    // MARTIN in maths: 15 h there and 5 h in physics against 19 - 1 = 18 h; DURAND in letters: 10 h of 15 - 0.
    Enseignant(prof1, maths, 19, 1);
    Enseignant(prof2, lettres, 15, 0);
    // The 5 h in physics count for MARTIN's own discipline, maths, as hours outside it: 15 + 5 =
    // 20 h against 18 gives 2 h of overtime.
    Service(maths, algebre, 15, prof1, E::Attribue);
    Service(physique, optique, 5, prof1, E::VerrouilleRepart);
    Service(lettres, 0, 10, prof2, E::Attribue);
    // Not allocated in maths: states 0 and 3 count, an allocated father of nobody's does not.
    Service(maths, algebre, 3, 0, E::NonAttribue);
    Service(maths, algebre, 1, 0, E::EnEchecRepart);
    Service(physique, optique, 4, 0, E::NonAttribue);
    const TTableRepartitionDisciplines t = ConstruireRepartitionDisciplines();

    struct Cas {
        const char* quoi;
        uint32_t discipline;
        // Position among the discipline's own rows, not in the whole table.
        size_t rang;
        uint32_t professeur;
        uint8_t nonAffecte;
        double disc, horsDisc, apport, sup, inutilise;
    };
    // The total's discipline hours stay at 15: the 4 h not allocated (3 + 1) have their own row
    // and are not added to them. Letters give 10 h of 15, hence 5 h unused and no overtime.
    const Cas cas[] = {
        {"maths, total", maths, 0, 0, 0, 15, 5 + 4, 18, 2, 0},
        {"maths, not allocated", maths, 1, 0, 1, 4, 0, 0, 0, 0},
        {"maths, 20 h against 18", maths, 2, prof1, 0, 15, 5, 18, 2, 0},
        {"letters, total", lettres, 0, 0, 0, 10, 0, 15, 0, 5},
        {"letters, 10 h against 15", lettres, 1, prof2, 0, 10, 0, 15, 0, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto lignes = LignesDe(t, c.discipline);
        // Guards the index below; a missing row ends the test instead of reading past the vector.
        ASSERT_LT(c.rang, lignes.size());
        const TLigneRepartitionDiscipline& l = lignes[c.rang];
        EXPECT_EQ(l.Professeur, c.professeur);
        EXPECT_EQ(l.NonAffecte, c.nonAffecte);
        // Only a teacher's row carries a rank; it is 0 on the total and on the not allocated row.
        EXPECT_EQ(l.RangProfesseur != 0, c.professeur != 0);
        // Hours are sums of fractions of a day, so they are compared within 1e-9 day, less than a
        // tenth of a millisecond.
        EXPECT_NEAR(l.HeuresDiscipline, c.disc * Heure, 1e-9);
        EXPECT_NEAR(l.HeuresHorsDiscipline, c.horsDisc * Heure, 1e-9);
        EXPECT_NEAR(l.Apport, c.apport * Heure, 1e-9);
        EXPECT_NEAR(l.HeuresSup, c.sup * Heure, 1e-9);
        EXPECT_NEAR(l.Inutilise, c.inutilise * Heure, 1e-9);
    }
    // Letters have no service left without teacher: their total and their teacher only.
    EXPECT_EQ(LignesDe(t, lettres).size(), 2u);
    // Physics has no teacher of its own: no row, though it has hours without teacher.
    EXPECT_TRUE(LignesDe(t, physique).empty());
    // The establishment's totals are the sums of the total rows.
    TTotauxRepartitionDisciplines somme;
    for (const TLigneRepartitionDiscipline& l : t.Lignes)
        if (l.EstTotal()) {
            somme.HeuresDiscipline += l.HeuresDiscipline;
            somme.HeuresHorsDiscipline += l.HeuresHorsDiscipline;
            somme.Apport += l.Apport;
            somme.HeuresSup += l.HeuresSup;
            somme.Inutilise += l.Inutilise;
        }
    // With these services the sums are 25 h in discipline, 9 h outside, 33 h brought, 2 h of
    // overtime and 5 h unused. Overtime in maths does not cancel unused hours in letters.
    EXPECT_NEAR(t.Totaux.HeuresDiscipline, somme.HeuresDiscipline, 1e-9);
    EXPECT_NEAR(t.Totaux.HeuresHorsDiscipline, somme.HeuresHorsDiscipline, 1e-9);
    EXPECT_NEAR(t.Totaux.Apport, somme.Apport, 1e-9);
    EXPECT_NEAR(t.Totaux.HeuresSup, somme.HeuresSup, 1e-9);
    EXPECT_NEAR(t.Totaux.Inutilise, somme.Inutilise, 1e-9);
    // 3 + 1 h of maths. The 4 h of physics are left out, as that discipline has no row; counting
    // both would give 8.
    EXPECT_NEAR(t.Totaux.NonAffecte, 4 * Heure, 1e-9);
    // Disciplines in name order: letters before maths.
    ASSERT_FALSE(t.Lignes.empty());
    // Maths was created first, so creation order would put it in front.
    EXPECT_EQ(t.Lignes.front().Discipline, lettres);
}

TEST_F(TableRepartitionDisciplinesTest, ADisciplineWhoseOnlyTeachersAreNamelessShowsNoRow)
{
    // The placeholders of the table (no name, not designated) in physics, a service without teacher there.
    Enseignant(ProfesseurSansNom(), physique, 18, 0);
    Enseignant(ProfesseurNonDesigne(), physique, 18, 0);
    Service(physique, optique, 4, 0, E::NonAttribue);
    Enseignant(prof1, maths, 18, 0);
    const TTableRepartitionDisciplines t = ConstruireRepartitionDisciplines();
    EXPECT_TRUE(LignesDe(t, physique).empty());
    ASSERT_EQ(LignesDe(t, maths).size(), 2u);
    // Only prof1's 18 h, none of them used. The two placeholders would bring it to 54 h if they
    // counted.
    EXPECT_NEAR(t.Totaux.Inutilise, 18 * Heure, 1e-9);
    // The 4 h without teacher in physics disappear together with the discipline's rows.
    EXPECT_NEAR(t.Totaux.NonAffecte, 0, 1e-9);
}

// The sign is put before the text of the absolute gap: 0 - 2 h reads as a minus and 2 h, 3 - 1 h
// as 2 h, and a zero gap has no sign.
TEST_F(TableRepartitionDisciplinesTest, TheGapReadsUnusedLessOvertime)
{
    const std::string deux = TOutilDuree::DureeEnChaine(TypeDuree{2 * Heure});
    EXPECT_EQ(TexteEcartRepartition(0, 2 * Heure), "- " + deux);
    EXPECT_EQ(TexteEcartRepartition(3 * Heure, 1 * Heure), deux);
    EXPECT_EQ(TexteEcartRepartition(0, 0), TOutilDuree::DureeEnChaine(TypeDuree{0}));
}

TEST_F(TableRepartitionDisciplinesTest, ATeachersServicesUnderTheirSubtotalsTheTotalFirst)
{
    Enseignant(prof1, maths, 18, 0);
    // A group of two sons in algebra, a lone father in algebra without classes, one in optics.
    const uint32_t groupe = Service(maths, algebre, 6, prof1, E::Attribue);
    const uint32_t fils1 = Service(maths, algebre, 2, prof1, E::Attribue, {classe1}, groupe);
    const uint32_t fils2 = Service(maths, algebre, 4, prof1, E::Attribue, {classe1, classe2}, groupe);
    const uint32_t seul = Service(maths, algebre, 3, prof1, E::Attribue);
    // Listed under PHYS, the service's discipline, although the teacher belongs to maths.
    const uint32_t optiqueSeul = Service(physique, optique, 1, prof1, E::Attribue, {classe2});
    // Another teacher's service stays out.
    Service(maths, algebre, 5, prof2, E::Attribue);

    const std::vector<TLigneServiceProfesseur> lignes = ConstruireServicesProfesseur(prof1);
    struct Cas {
        uint32_t service;
        bool sousTotal;
        double heures;
        const char* discipline;
        const char* classes;
    };
    // Kept in a variable because the table below holds a pointer into it through c_str().
    const std::string deuxClasses = NomClasse(classe1) + ", " + NomClasse(classe2);
    // The total of 10 h comes first, then each subtotal followed by its services from the longest
    // to the shortest: 9 h for 4, 3 and 2, then 1 h for the one in optics.
    const Cas cas[] = {
        {0, false, 10, "", ""},
        {0, true, 9, "MATHS", ""},
        {fils2, false, 4, "MATHS", deuxClasses.c_str()},
        {seul, false, 3, "MATHS", ""},
        {fils1, false, 2, "MATHS", "6A"},
        {0, true, 1, "PHYS", ""},
        {optiqueSeul, false, 1, "PHYS", "6B"},
    };
    // Both arrays are indexed together below, so their sizes must agree first.
    ASSERT_EQ(lignes.size(), std::size(cas));
    for (size_t i = 0; i < lignes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lignes[i].Service, cas[i].service);
        EXPECT_EQ(lignes[i].SousTotal, cas[i].sousTotal);
        EXPECT_NEAR(lignes[i].DureeService, cas[i].heures * Heure, 1e-9);
        EXPECT_EQ(lignes[i].NomDiscipline, cas[i].discipline);
        EXPECT_EQ(lignes[i].Classes, cas[i].classes);
    }
    EXPECT_EQ(lignes[1].LibelleMatiere, "Algebre");
    // No teacher gives an empty list, without even a total row.
    EXPECT_TRUE(ConstruireServicesProfesseur(0).empty());
}

TEST_F(TableRepartitionDisciplinesTest, TheClassesOfAServiceAreCutAtFortyCharacters)
{
    Enseignant(prof1, maths, 18, 0);
    std::vector<uint32_t> classes;
    // Eight names of 9 characters with their separators make 86 characters, well over the limit.
    for (int i = 0; i < 8; ++i)
        classes.push_back(Classe("Seconde " + std::to_string(i)));
    const uint32_t s = Service(maths, algebre, 2, prof1, E::Attribue);
    for (uint32_t c : classes)
        ASSERT_TRUE(AjouterClasseAuServiceRepartition(s, c));
    const auto lignes = ConstruireServicesProfesseur(prof1);
    // Total, subtotal, then the service, which is therefore at index 2.
    ASSERT_EQ(lignes.size(), 3u);
    // The cut is made at the character and adds no ellipsis: three names with separators take 33
    // characters, so the text ends on "Seconde" without its number.
    EXPECT_EQ(lignes[2].Classes, std::string("Seconde 0, Seconde 1, Seconde 2, Seconde 3, ").substr(0, 40));
}

} // namespace test_table_repartition_disciplines
