/*
 * Checks the per-teacher lines built from a set of courses, and the precision records behind them
 * that say which teacher of a course has which group or room. A test creates records through the
 * fixture, builds the lines with Construire, selects one with Ligne, then reads its texts and
 * counts or applies a new choice to it. The line functions take no teacher argument: they act on
 * the line selected last, so selection comes before reading or applying. Applied choices are
 * checked in the lines of the teachers concerned and in the stored precisions. Two further tests
 * call the gathering of classes and parts, and the precisions of a course made from others,
 * without building lines.
 */
#include <gtest/gtest.h>

#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/PrecisionsProfesseurs.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace test_precisions_professeurs {

using namespace vok::test;
namespace G = GenreRessource;

class PrecisionsProfesseursTest : public FixtureOperationsCours {
protected:
    void TearDown() override
    {
        // The lines are released before the base fixture tears down, while the tables they were
        // built from are still there.
        LibererPrecisionsProfesseurs();
        FixtureOperationsCours::TearDown();
    }
    // The number is read from the table's current record, so nothing may move that table between
    // the creation and the read.
    static uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        return XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    }
    // The returned list belongs to the caller, who releases it with LibererListeCardinaux once it
    // has been used.
    static TListeCardinaux Liste(std::initializer_list<uint32_t> elements)
    {
        TListeCardinaux l{};
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, l);
        return l;
    }
    // The course list is released as soon as the lines are built; the tests go on using the lines,
    // which therefore cannot lean on it.
    void Construire(std::initializer_list<uint32_t> cours)
    {
        TListeCardinaux l = Liste(cours);
        ConstruirePrecisionsProfesseurs(l);
        LibererListeCardinaux(l);
    }
    // Turns the teacher's number into its position among the teachers, since lines are chosen by
    // position. Callers assert the result, because what follows reads or changes the selected
    // line.
    static bool Ligne(uint32_t professeur)
    {
        return ChoisirLignePrecisions(PositionDeRessource(G::Professeur, professeur), 1);
    }
    // Searches the selected line and gives nullptr when the resource is not in it. The tests
    // dereference the result directly, so they ask only for resources of a course of that line;
    // one the teacher does not have is still listed, with NbPris at 0.
    static const TRessourceLigne* RessourceLigne(uint8_t genre, uint32_t ressource)
    {
        for (const TRessourceLigne* rl : RessourcesLigne(genre))
            if (rl->Ressource == ressource)
                return rl;
        return nullptr;
    }
    // The precisions the course holds in the precision table, as (teacher, genre, resource, occurrences).
    static std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint32_t>> Tenues(uint32_t cours)
    {
        std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint32_t>> t;
        ParcourirPrecisionsDuCours(cours, [&] {
            const TPrecision* p = PrecisionCourante();
            t.emplace_back(p->Professeur, p->GenreRessource, p->Ressource, uint32_t(p->NbRessources));
            return false;
        });
        return t;
    }
};

// Shows how one text stands for the group names of several relations. Empty names are ignored, one
// shared name is shown as it is, and two different names give "XXX".
TEST_F(PrecisionsProfesseursTest, GroupNamesWeightingAndAlternationOfALine)
{
    const uint32_t prof = Professeur("Durand");
    struct Cas {
        const char* noms[3];
        const char* texte;
        bool differents;
    };
    // A, B and empty give "XXX" with the flag set; A, empty, A give "A" with it clear. A group
    // really named "XXX" gives the same text as a mixture, so NomsGroupeDifferents is what tells
    // the two apart.
    for (const Cas& c : {Cas{{"A", "B", ""}, "XXX", true}, Cas{{"A", "", "A"}, "A", false},
                         Cas{{"", "", "XXX"}, "XXX", false}, Cas{{"XXX", "", "XXX"}, "XXX", false},
                         Cas{{"", "", ""}, "", false}}) {
        std::vector<uint32_t> cours;
        for (const char* nom : c.noms) {
            cours.push_back(Cours(S::Toutes()));
            Relation(cours.back(), G::Professeur, prof);
            // The name goes to the current relation, the one just created, so this has to follow
            // its creation at once. An empty name leaves the relation as it was created.
            if (*nom != 0) {
                ASSERT_TRUE(ModifierNomGroupeRelationCourante(nom)) << nom;
            }
        }
        // All cases share one teacher, but each builds from its own three courses, so the names of
        // earlier cases stay out of the line.
        Construire({cours[0], cours[1], cours[2]});
        ASSERT_TRUE(Ligne(prof));
        EXPECT_EQ(TexteNomGroupeLigne(), c.texte) << c.noms[0] << "/" << c.noms[1] << "/" << c.noms[2];
        EXPECT_EQ(LignePrecisionsCourante()->NomsGroupeDifferents, c.differents);
        // No relation has a weighting or an alternation of its own.
        EXPECT_EQ(LignePrecisionsCourante()->Ponderation, -1);
        EXPECT_EQ(TextePonderationLigne(), "");
        EXPECT_EQ(LignePrecisionsCourante()->Alternance, -1);
        EXPECT_EQ(TexteAlternanceLigne(), "");
    }
}

// For a group, a precision with 0 occurrences is an exclusion: the teacher named in it does not
// take the group, and a teacher without one does. Giving the group to Durand therefore removes his
// record and creates one for Martin.
TEST_F(PrecisionsProfesseursTest, GivingAGroupInOneCourseWithdrawsItFromTheTeacherWhoHadIt)
{
    const uint32_t durand = Professeur("Durand");
    const uint32_t martin = Professeur("Martin");
    const uint32_t groupe = Groupe("G1");
    const uint32_t cours = Cours(S::Toutes());
    const uint32_t relationDurand = Relation(cours, G::Professeur, durand);
    Relation(cours, G::Professeur, martin);
    Relation(cours, G::Groupe, groupe);
    // Durand is excluded from the group: Martin takes it.
    ASSERT_TRUE(AjouterPrecision(relationDurand, cours, durand, G::Groupe, groupe));
    Construire({cours});
    ASSERT_TRUE(Ligne(durand));
    EXPECT_EQ(RessourceLigne(G::Groupe, groupe)->NbPris, 0);
    EXPECT_EQ(TexteGroupesLigne(), "");
    ASSERT_TRUE(Ligne(martin));
    EXPECT_EQ(TexteGroupesLigne(), "G1");

    // Martin's line was selected last, so Durand's is chosen again before the choice is applied to
    // it.
    ASSERT_TRUE(Ligne(durand));
    TListeCardinaux choix = Liste({groupe});
    AppliquerRessourcesLigne(G::Groupe, choix);
    LibererListeCardinaux(choix);
    EXPECT_EQ(RessourceLigne(G::Groupe, groupe)->NbPris, 1);
    EXPECT_EQ(TexteGroupesLigne(), "G1");
    ASSERT_TRUE(Ligne(martin));
    EXPECT_EQ(RessourceLigne(G::Groupe, groupe)->NbPris, 0);
    // One record is left: Durand's exclusion is gone and Martin has the new one, with 0
    // occurrences.
    EXPECT_EQ(Tenues(cours), (std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint32_t>>{
                                 {martin, G::Groupe, groupe, 0}}));
}

// A room's precision reads the other way from a group's exclusion: its count is what the teacher
// holds. With a single occurrence, giving it to Martin has to bring Durand down to none.
TEST_F(PrecisionsProfesseursTest, GivingARoomOfOneOccurrenceToASecondTeacherTakesItFromTheFirst)
{
    const uint32_t durand = Professeur("Durand");
    const uint32_t martin = Professeur("Martin");
    const uint32_t salle = Salle("B12");
    const uint32_t cours = Cours(S::Toutes());
    const uint32_t relationDurand = Relation(cours, G::Professeur, durand);
    Relation(cours, G::Professeur, martin);
    Relation(cours, G::Salle, salle);
    // Durand holds the room's one occurrence, as the course editor gives it.
    ASSERT_TRUE(AjouterPrecision(relationDurand, cours, durand, G::Salle, salle));
    // Acts on the precision just added, which is still current; its number is not kept anywhere
    // else.
    FixerNombreRessourcesPrecision(NumeroPrecisionCourante(), 1);
    Construire({cours});
    ASSERT_TRUE(Ligne(durand));
    EXPECT_EQ(TexteSallesLigne(), "B12");
    ASSERT_TRUE(Ligne(martin));
    EXPECT_EQ(RessourceLigne(G::Salle, salle)->NbPris, 0);
    // Martin's line is still selected here, so the choice goes to him.
    TListeCardinaux choix = Liste({salle});
    AppliquerRessourcesLigne(G::Salle, choix);
    LibererListeCardinaux(choix);
    EXPECT_EQ(RessourceLigne(G::Salle, salle)->NbPris, 1);
    EXPECT_EQ(TexteSallesLigne(), "B12");
    ASSERT_TRUE(Ligne(durand));
    EXPECT_EQ(RessourceLigne(G::Salle, salle)->NbPris, 0);
    // The record changes hands instead of being doubled: one precision, now Martin's, with count
    // 1.
    EXPECT_EQ(Tenues(cours), (std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint32_t>>{
                                 {martin, G::Salle, salle, 1}}));

    // Withdrawn again: the last occurrence goes with its precision.
    ASSERT_TRUE(Ligne(martin));
    // The applied list is the whole choice for the genre, not an addition to it, so an empty list
    // withdraws the room. It has no elements and needs no release.
    TListeCardinaux aucune{};
    AppliquerRessourcesLigne(G::Salle, aucune);
    EXPECT_TRUE(Tenues(cours).empty());
}

// A name applied to the line is written to the teacher's relation in each of its courses, cut to
// 16 characters: the 24 of "Atelier du mercredi soir" become "Atelier du mercr".
TEST_F(PrecisionsProfesseursTest, SubjectsAndGroupNamesGoBackToEveryRelationOfTheLine)
{
    const uint32_t prof = Professeur("Durand");
    const uint32_t a = Cours(S::Toutes());
    const uint32_t relationA = Relation(a, G::Professeur, prof);
    const uint32_t b = Cours(S::Toutes());
    const uint32_t relationB = Relation(b, G::Professeur, prof);
    Construire({a, b});
    ASSERT_TRUE(Ligne(prof));
    AppliquerNomGroupeLigne("Atelier du mercredi soir");
    for (uint32_t relation : {relationA, relationB}) {
        std::string nom;
        NomGroupeRelation(relation, nom);
        EXPECT_EQ(nom, "Atelier du mercr");
    }
    // The line shows the name as stored, not as typed.
    EXPECT_EQ(TexteNomGroupeLigne(), "Atelier du mercr");
    EXPECT_EQ(TexteMatieresLigne(), "");
}

// A class absorbs its own part whichever of the two comes first, and two linked parts of one class
// are replaced by that class. Parts of different classes stay as parts.
TEST_F(PrecisionsProfesseursTest, ClassesAndPartsAreGatheredIntoClassesWhereTheyMeet)
{
    const uint32_t classe = Classe("6A");
    const uint32_t p1 = Partie("6A1", classe);
    const uint32_t p2 = Partie("6A2", classe);
    const uint32_t autre = Partie("5B1", Classe("5B"));
    // The two checks after this call settle the starting point, so that a failure further down
    // points to the gathering and not to the links.
    LierPartiesDeClasse(p1, p2, false);
    ASSERT_TRUE(PartiesDeClasseLiees(p1, p2));
    ASSERT_FALSE(PartiesDeClasseLiees(p1, autre));
    struct Cas {
        std::vector<std::pair<uint8_t, uint32_t>> entree;
        std::vector<uint32_t> classes, parties;
    };
    const Cas cas[] = {
        {{{G::Partie, p1}, {G::Classe, classe}}, {classe}, {}},
        {{{G::Classe, classe}, {G::Partie, p1}}, {classe}, {}},
        {{{G::Partie, p1}, {G::Partie, p2}}, {classe}, {}},
        {{{G::Partie, p1}, {G::Partie, autre}}, {}, {p1, autre}},
    };
    for (const Cas& c : cas) {
        // A new collection for each case, since the gathering adds to what is already there.
        RessourcesParGenreLocales recueil;
        for (const auto& [genre, ressource] : c.entree)
            RecueillirClasseOuPartie(ressource, genre, recueil.r);
        std::vector<uint32_t> classes(recueil.r.Listes[G::Classe].Elements,
                                      recueil.r.Listes[G::Classe].Elements + recueil.r.Listes[G::Classe].Nombre);
        std::vector<uint32_t> parties(recueil.r.Listes[G::Partie].Elements,
                                      recueil.r.Listes[G::Partie].Elements + recueil.r.Listes[G::Partie].Nombre);
        // Both sides are sorted, so the order in which parts are gathered is left open. Classes
        // need no sorting, as no case expects more than one.
        std::sort(parties.begin(), parties.end());
        std::vector<uint32_t> attendues = c.parties;
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(classes, c.classes);
        EXPECT_EQ(parties, attendues);
    }
}

} // namespace test_precisions_professeurs

namespace test_precisions_professeurs {

// The sources say who taught what: Durand had 6A and Martin 6B. In the new course, which has both
// teachers and both classes, this must become Durand excluded from 6B and Martin from 6A.
TEST_F(PrecisionsProfesseursTest, ACourseMadeFromOthersGivesEachTeacherItsShares)
{
    const uint32_t durand = Professeur("Durand");
    const uint32_t martin = Professeur("Martin");
    const uint32_t a = Classe("6A");
    const uint32_t b = Classe("6B");
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    // Durand teaches 6A mathematics, Martin 6B.
    const uint32_t sourceDurand = Cours(S::Toutes());
    // The subject is set on the source relation alone; the relation of the new course has to
    // receive it from there.
    ASSERT_TRUE(ModifierMatiereRelation(Relation(sourceDurand, G::Professeur, durand), maths));
    Relation(sourceDurand, G::Classe, a);
    const uint32_t sourceMartin = Cours(S::Toutes());
    Relation(sourceMartin, G::Professeur, martin);
    Relation(sourceMartin, G::Classe, b);
    const uint32_t cree = Cours(S::Toutes());
    const uint32_t relationDurand = Relation(cree, G::Professeur, durand);
    const uint32_t relationMartin = Relation(cree, G::Professeur, martin);
    Relation(cree, G::Classe, a);
    Relation(cree, G::Classe, b);
    // PrecisionsDuCoursCree receives the sources but not the new course, which it takes from the
    // current record; hence this read just before.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cree));
    TListeCardinaux sources = Liste({sourceDurand, sourceMartin});
    PrecisionsDuCoursCree(sources);
    LibererListeCardinaux(sources);
    EXPECT_EQ(CoursCourant(), cree);
    // The call leaves no teacher lines built behind it, so the exclusions are read from the
    // precision table itself.
    EXPECT_FALSE(PrecisionsProfesseursConstruites());
    // Each teacher is excluded from the class it does not teach.
    std::vector<std::tuple<uint32_t, uint8_t, uint32_t>> exclusions;
    ParcourirPrecisionsDuCours(cree, [&] {
        const TPrecision* p = PrecisionCourante();
        exclusions.emplace_back(p->RelationCoursRessource, p->GenreRessource, p->Ressource);
        // Answering false lets the walk go on; two precisions have to be collected.
        return false;
    });
    std::sort(exclusions.begin(), exclusions.end());
    std::vector<std::tuple<uint32_t, uint8_t, uint32_t>> attendues{{relationDurand, G::Classe, b},
                                                                   {relationMartin, G::Classe, a}};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(exclusions, attendues);
    EXPECT_EQ(MatiereDeRelation(relationDurand), maths);
    // Martin's source relation was given no subject, so Durand's must not spread to him.
    EXPECT_NE(MatiereDeRelation(relationMartin), maths);
}

} // namespace test_precisions_professeurs
