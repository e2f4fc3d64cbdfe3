/*
 * Checks what a course weighs for a class, how long that answer is kept, and the weekly loads,
 * capacities and relation updates built on it. The first fixture makes two subjects, two classes
 * and a teacher, and puts a counter in front of the hook that reads the class-subject weights. A
 * count still at 0 after a question thus proves that the cache answered. The second fixture leaves
 * the hooks alone and looks at teachers' shares and unavailability. Many calls act on the current
 * record of a table, so the order of searches, creations and changes matters throughout.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/Salles.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test_info_poids {

using S = TypeDomaineHebdomadaire;

class InfoPoidsTest : public vok::test::TablesDeTest {
protected:
    InfoPoidsTest() : TablesDeTest(23, {&TableCours, &TableRelationCoursRessource}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        for (const char* code : {"MATHS", "PHYS"}) {
            ASSERT_TRUE(CreerMatiere(code, code));
            // The record just created is the current one of its table; its number has to be taken
            // before the next creation moves that position.
            matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        }
        for (const char* nom : {"3A", "3B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        }
        ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
        professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        // A weight cached by an earlier test must not answer for the records of this one.
        ReinitialiserCachePoids();
    }
    // A course of the subject with the classes, every week, unplaced.
    uint32_t Cours(uint32_t matiere, std::vector<uint32_t> avec, uint8_t periode = PeriodeCours::SemaineAB)
    {
        // Filled with the defaults for the sake of its weighting alone; the stored record is
        // another one, reached below through the table.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, matiere, c.Ponderation));
        const uint32_t n = CoursCourant();
        for (uint32_t classe : avec)
            EXPECT_TRUE(AjouterRessourceAuCours(n, classe, GenreRessource::Classe, S::Toutes()));
        auto* h = cadre::Article<TCours>(TableCours);
        // The fields that CreerCours takes no argument for are set on the table's record: read by
        // its number, altered, then written back by XiModifier, without which the changes would
        // stay in memory.
        EXPECT_TRUE(XiLireArticle(h, n));
        h->CoursPere = n;
        h->Duree = 3;
        h->Etat = EtatCours::NonPlace;
        h->Periode = periode;
        h->DomainePotentiel = S::Toutes();
        EXPECT_TRUE(XiModifier(h));
        return n;
    }

    std::vector<uint32_t> matieres, classes;
    uint32_t professeur = 0;
    // Times the weight of a class-subject relation was asked for since the last reset to 0.
    int demandes = 0;
    // A recorder in front of the class-subject relations' own weight, which still answers.
    TInstallationCrochet<std::function<bool(uint32_t, uint32_t, uint32_t&)>> crochets{
        CrochetsDesPoids().PoidsRelationClasseMatiere,
        [this, reel = CrochetsDesPoids().PoidsRelationClasseMatiere](uint32_t classe, uint32_t matiere, uint32_t& p) {
            ++demandes;
            // The capture copied the hook while it still held the former routine, so this call
            // reaches that routine and not the recorder itself.
            return reel(classe, matiere, p);
        }};
    // The class-subject relation of the base given the weight, made when there is none.
    static void Poids(uint32_t classe, uint32_t matiere, uint32_t poids)
    {
        // A successful search leaves the relation found as the current one, which is the one the
        // next call modifies.
        if (ChercherRelationClasseMatiere(classe, matiere))
            ASSERT_TRUE(ModifierPoidsRelationClasseMatiereCourante(poids));
        else
            ASSERT_TRUE(CreerRelationClasseMatiere(classe, matiere, poids));
    }
};

// The last argument decides for a class without a relation: 1 when false, 0 when true. Once a
// relation exists, its weight answers, here 5.
TEST_F(InfoPoidsTest, AClassWithoutRelationToTheSubjectsWeighsOneUnstoredOrNothingStored)
{
    const uint32_t cours = Cours(matieres[0], {classes[0]});
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, false), 1u);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 0u);
    Poids(classes[0], matieres[0], 5);
    // Nothing was stored: the relation now counts.
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 5u);
    // A number that is no course weighs 0, and so does a resource of another kind, even under the
    // number of a class that the course has.
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours + 50, true), 0u);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Salle, classes[0], cours, true), 0u);
}

TEST_F(InfoPoidsTest, EachClassKeepsItsCachedValueUntilTheRecordsChange)
{
    const uint32_t cours = Cours(matieres[0], {classes[0], classes[1]});
    Poids(classes[0], matieres[0], 4);
    Poids(classes[1], matieres[0], 6);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 4u);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[1], cours, true), 6u);
    // Asked again, the cache answers; a change of the relation's weight marks the base changed.
    demandes = 0;
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 4u);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[1], cours, true), 6u);
    // Both classes of the same course were asked in turn without a new demand: the cache tells
    // them apart, the 6 of the second not replacing the 4 of the first.
    EXPECT_EQ(demandes, 0);
    Poids(classes[0], matieres[0], 9);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 9u);
    EXPECT_GT(demandes, 0);
    demandes = 0;
    MarkCurrentBaseModified();
    // The mark changed no record, so the weight is still 6; the count alone shows that it was
    // worked out again.
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[1], cours, true), 6u);
    EXPECT_GT(demandes, 0);
    Poids(classes[0], matieres[0], 2);
    ModifierPoidsClassesMatieres(2, {classes[0]}, {matieres[0]});
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 2u);
}

TEST_F(InfoPoidsTest, ATeachersOwnSubjectWinsInItsShare)
{
    const uint32_t cours = Cours(matieres[0], {classes[0]});
    ASSERT_TRUE(AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, S::Toutes()));
    // The relation just added is the current one: the teacher gets the second subject while the
    // course keeps the first.
    ASSERT_TRUE(ModifierMatiereRelationCourante(matieres[1]));
    // Unequal weights tell which subject counted: 9 for the course's, 2 for the teacher's.
    Poids(classes[0], matieres[0], 9);
    Poids(classes[0], matieres[1], 2);
    std::vector<uint32_t> suivies;
    MatieresDeRessourceDansCours(cours, GenreRessource::Classe, classes[0], false, suivies);
    EXPECT_EQ(suivies, std::vector<uint32_t>{matieres[1]});
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 2u);
    // Without the relation's own subject, the course's.
    ASSERT_TRUE(ModifierMatiereRelationCourante(MatiereSansNom()));
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, classes[0], cours, true), 9u);
}

// Under the start-up's hooks: a teacher's share of a course, as its precisions make it.
class PartDuProfesseurTest : public vok::test::TablesDeTest {
protected:
    PartDuProfesseurTest() : TablesDeTest(23, {&TableCours, &TableRelationCoursRessource}) {}
};

TEST_F(PartDuProfesseurTest, APrecisionWithdrawsAClassFromATeachersShareAndGivesItARoom)
{
    std::vector<uint32_t> matieres;
    for (const char* code : {"MATHS", "PHYS"}) {
        ASSERT_TRUE(CreerMatiere(code, code));
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
    }
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerSalle("B12"));
    const uint32_t salle = XiNumeroCourant(cadre::Handle(TableSalle));
    TCours c{};
    InitialiserCours(c);
    // The course has no subject of its own, so a real subject found below can come from a
    // teacher's relation alone.
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
    const uint32_t cours = CoursCourant();
    ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, GenreRessource::Salle, S::Toutes()));
    // Two teachers, each with a subject of their own.
    std::vector<std::pair<uint32_t, uint32_t>> professeurs; // teacher, relation
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(CreerProfesseur(i == 0 ? "MARTIN" : "DURAND", ""));
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        ASSERT_TRUE(AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, S::Toutes()));
        ASSERT_TRUE(ModifierMatiereRelationCourante(matieres[i]));
        // The relation's number is kept now, while it is current: a precision is later attached to
        // each teacher by both numbers.
        professeurs.emplace_back(professeur, RelationCourante());
    }
    const auto suivies = [&](uint8_t genre, uint32_t ressource) {
        std::vector<uint32_t> m;
        MatieresDeRessourceDansCours(cours, genre, ressource, false, m);
        return m;
    };
    EXPECT_EQ(suivies(GenreRessource::Classe, classe), matieres);
    // Without a precision a room is in no teacher's share: it follows the course's own subject.
    EXPECT_EQ(suivies(GenreRessource::Salle, salle), std::vector<uint32_t>{MatiereSansNom()});

    const auto& [martin, relationMartin] = professeurs[0];
    const auto& [durand, relationDurand] = professeurs[1];
    ASSERT_TRUE(AjouterPrecision(relationMartin, cours, martin, GenreRessource::Classe, classe));
    // The class followed MATHS and PHYS; the precision on Martin's relation takes it out of his
    // share, which leaves Durand's PHYS.
    EXPECT_EQ(suivies(GenreRessource::Classe, classe), std::vector<uint32_t>{matieres[1]});
    ASSERT_TRUE(AjouterPrecision(relationDurand, cours, durand, GenreRessource::Salle, salle));
    // For a room a precision works the other way: it brings the room into Durand's share, and PHYS
    // takes the place of the course's placeholder.
    EXPECT_EQ(suivies(GenreRessource::Salle, salle), std::vector<uint32_t>{matieres[1]});
}

// A day where the class is unavailable everywhere gives the week capacity of a class none of its half-days.
TEST_F(PartDuProfesseurTest, ADayOfHardUnavailabilityLowersTheWeekCapacityOfAClass)
{
    TypeInfosBase& infos = InfosBase();
    InitialiserLimitesPoids(10, infos.PoidsPedagogiques);
    infos.NombrePlacesParHeure = 2;
    infos.NombrePlacesParJour = 16;
    // Days count from 0, so a last day of 4 gives five working days.
    infos.DernierJour = 4;
    infos.JoursOuvres.fill(true);
    infos.MiJournee.AvecDemiPension = false;
    infos.MiJournee.DebutMiJournee = 7;
    infos.MiJournee.DebutApresMidi = 9;
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    const uint32_t libre = CapacitePoidsClasse(classe, 0).Capacite;
    ASSERT_EQ(libre, 2000u);
    // The first working day of the grid, every week: soft unavailability leaves it open, hard closes it.
    const uint32_t jour = 0;
    // The last place comes before the first in the arguments: with 16 places a day, day 0 runs
    // from 0 to 15.
    ASSERT_TRUE(AffecterDisponibilite(GA_Classe, classe, GD_IndisponibiliteSouple, S::Toutes(), jour * 16 + 15, jour * 16));
    EXPECT_EQ(CapacitePoidsClasse(classe, 0).Capacite, libre);
    ASSERT_TRUE(AffecterDisponibilite(GA_Classe, classe, GD_IndisponibiliteDure, S::Toutes(), jour * 16 + 15, jour * 16));
    // One working day of the five is lost: 2000 * 4 / 5 = 1600.
    EXPECT_EQ(CapacitePoidsClasse(classe, 0).Capacite, libre * 4 / 5);
}

TEST_F(InfoPoidsTest, AFortnightlyUnplacedCourseLoadsItsHalvesInWeeksAAndB)
{
    TypeInfosBase& infos = InfosBase();
    infos.SemainesQ1 = S();
    infos.SemainesQ2 = S();
    // Odd weeks go to Q1, even ones to Q2. The loads are indexed from 0, so charges[50] is week
    // 51, an odd one like week 1.
    for (int32_t s = 1; s <= 52; ++s)
        (s % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(s);
    Cours(matieres[0], {classes[0]}, PeriodeCours::SemaineQ);
    Poids(classes[0], matieres[0], 4);
    TChargesHebdomadaires charges{};
    ChargesHebdomadairesClasse(classes[0], charges);
    // The 3 places of the course do not halve evenly: 1 place at weight 4 makes 4 in week A, 2
    // places make 8 in week B.
    EXPECT_EQ(charges[0], 4u);  // week 1: A
    EXPECT_EQ(charges[1], 8u);  // week 2: B
    EXPECT_EQ(charges[50], 4u);
    EXPECT_EQ(MaxPoidsSurSemaines(charges, S::Toutes()), 8u);
    // The loads are already computed, so this value counts in the conversion alone: the greatest
    // load, 8, over 3 places an hour is 2.67 and comes out as 3.
    infos.NombrePlacesParHeure = 3;
    EXPECT_EQ(PoidsArrondi(charges, S::Toutes()), 3u);
}

TEST_F(InfoPoidsTest, TheWeekCapacityOfAClass)
{
    TypeInfosBase& infos = InfosBase();
    InitialiserLimitesPoids(10, infos.PoidsPedagogiques);
    EXPECT_EQ(LimitesPoids().DemiJourneeParDefaut, 100);
    infos.NombrePlacesParHeure = 2;
    infos.NombrePlacesParJour = 16;
    infos.DernierJour = 4;
    infos.JoursOuvres.fill(true);
    infos.MiJournee.AvecDemiPension = false;
    infos.MiJournee.DebutMiJournee = 7;
    infos.MiJournee.DebutApresMidi = 9;
    const TCapacitePoids c = CapacitePoidsClasse(classes[0], 0);
    // Equals five days of two half-days at 100 each, times 2 places an hour. The class has no
    // course, hence a demand of 0.
    EXPECT_EQ(c.Capacite, 2000u);
    EXPECT_EQ(c.Demande, 0u);
    EXPECT_FALSE(c.Depassement);
    // Modes 1 and 4 stop at once without the weights window's demand.
    EXPECT_EQ(CapacitePoidsClasse(classes[0], 1).Capacite, 0u);
}

TEST_F(InfoPoidsTest, TheBaseWideRelationUpdateShowsTheWaitWindowAboveSevenHundredCourses)
{
    // Stand-in: the wait window of the interface is not built in the core's tests.
    std::vector<std::string> attentes;
    TInstallationCrochet patience(CrochetsDeLaPatience().Executer,
                                  TCrochetPatience([&](const std::string& m, const std::function<void()>& travail) {
                                      attentes.push_back(m);
                                      // The hook receives the work as well as the message; if it
                                      // did not run it, the update would be skipped.
                                      travail();
                                  }));
    // A recorder in front of the class-subject relations' own routine, which still runs.
    int suppressions = 0;
    TInstallationCrochet inutilisees(CrochetsDesPoids().SupprimerRelationsClasseMatiereInutilisees,
                                     [&, reel = CrochetsDesPoids().SupprimerRelationsClasseMatiereInutilisees](
                                         const std::vector<uint32_t>* classes) {
                                         ++suppressions;
                                         return reel(classes);
                                     });
    // 700 is the last count without a window; the course added after the first update passes the
    // limit.
    for (int i = 0; i < 700; ++i)
        Cours(matieres[0], {});
    MettreAJourRelationsClasseMatiereDeLaBase(true);
    EXPECT_TRUE(attentes.empty());
    Cours(matieres[0], {});
    MettreAJourRelationsClasseMatiereDeLaBase(true);
    MettreAJourRelationsClasseMatiereDeLaBase(false);
    // Three updates, one window: none at 700 courses, one at 701 with true, none at 701 with
    // false. The unused relations are dealt with once in each of the three, window or not.
    ASSERT_EQ(attentes.size(), 1u);
    EXPECT_EQ(attentes[0], "Mise à jour des relations entre classes et matières…");
    EXPECT_EQ(suppressions, 3);
}

} // namespace test_info_poids
