/*
 * Copies courses onto chosen weeks and checks what the new record takes from its source, what
 * comes along with it (relations, precision entries, sons) and what stays untouched when the copy
 * is refused. The copy works on the current course of the table, so each test first makes the
 * source current, directly or through the Copier helper, and then finds the new course as the
 * current one. Counts, identifiers and record bytes taken beforehand serve as the reference
 * afterwards. Fixed positions are passed through globals set before the call. The last test covers
 * two questions about weeks instead: placed over them, or able to meet them.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinSaisiePrecision.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace test_copies_cours {

using namespace vok::test;
namespace G = GenreRessource;

class CopiesCoursTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // A normal course runs in whole periods: weeks 1 to 10 are one.
        ASSERT_TRUE(CreerPeriode("P1", Semaines(1, 10), 0));
        // Sources on weeks 1 to 20 straddle both periods, while a copy on weeks 1 to 10 fills the
        // first one exactly.
        ASSERT_TRUE(CreerPeriode("P2", Semaines(11, 52), 0));
    }
    // Resources of a course, genre and record number, in relation order.
    static std::vector<std::pair<uint8_t, uint32_t>> Ressources(uint32_t cours)
    {
        std::vector<std::pair<uint8_t, uint32_t>> r;
        for (uint32_t relation : RelationsDuCours(cours))
            r.emplace_back(GenreRessourceDeRelation(relation), RessourceDeRelation(relation));
        return r;
    }
    // Answers the course left current after the copy, which is the new one only if the copy was
    // made. The checks here do not stop the test, so a caller that needs a new record compares the
    // answer with the source.
    static uint32_t Copier(uint32_t cours, const S& semaines, bool sansSalles = false)
    {
        // The copy takes no source argument: it works from the current course, so the source has
        // to be read first.
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        bool fait = false;
        CopierCoursSurSemaines(std::nullopt, semaines, sansSalles, fait, true);
        EXPECT_TRUE(fait);
        return CoursCourant();
    }
};

TEST_F(CopiesCoursTest, ACopyOverAllOrSomeWeeksTakesTheirPotentialWeeksRelationsAndAlternation)
{
    const uint32_t prof = Professeur("Durand");
    const uint32_t salle = Salle("B12");
    const uint32_t source = Cours(Semaines(1, 20));
    Placer(source, 3, Semaines(1, 20));
    // The source follows an alternation of every week, which its first ten weeks alone do not.
    ASSERT_TRUE(CreerAlternance("Z8", 1, 0, S::Toutes()));
    // Read at once, while the alternation just created is still the current one.
    const uint32_t alternance = AlternanceCourante();
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), source));
    ASSERT_TRUE(FixerAlternanceCoursCourant(alternance));
    const uint32_t relProf = Relation(source, G::Professeur, prof, Semaines(1, 20));
    // The name goes to the current relation, the teacher's just created. It has to be set before
    // the room's relation is added, which becomes current in its turn.
    ASSERT_TRUE(ModifierNomGroupeRelationCourante("Atelier"));
    // The room serves weeks 15 to 20 only. A copy on weeks 1 to 10 shares none of them, so the
    // second case expects no room relation at all.
    Relation(source, G::Salle, salle, Semaines(15, 20));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), source));
    // Taken by value: the pointer leads to the shared current record, which later reads overwrite.
    const TCours avant = *TableCoursCourante();
    const uint32_t identifiants = DernierIdentifiantCours();

    struct Cas {
        S semaines;
        S potentiel;
        std::vector<std::pair<uint8_t, uint32_t>> ressources;
        bool partiel;
    };
    // The potential weeks expected are those asked for that the source also has: all weeks give 1
    // to 20, weeks 1 to 10 give 1 to 10.
    const Cas cas[] = {
        {S::Toutes(), Semaines(1, 20), {{G::Professeur, prof}, {G::Salle, salle}}, false},
        {Semaines(1, 10), Semaines(1, 10), {{G::Professeur, prof}}, true},
    };
    uint32_t rang = 0;
    for (const Cas& c : cas) {
        const uint32_t copie = Copier(source, c.semaines);
        ASSERT_NE(copie, source);
        const TCours& lu = Lu(copie);
        EXPECT_EQ(lu.DomainePotentiel, c.potentiel);
        EXPECT_TRUE(lu.DomaineCours.EstVide());
        // The unary + makes a plain promoted value of the field: EXPECT_EQ binds its arguments by
        // reference and would print a byte as a character.
        EXPECT_EQ(+lu.Etat, EtatCours::NonPlace);
        EXPECT_EQ(+lu.Place, NONPLACE());
        EXPECT_EQ(+lu.EstExtrait, 1);
        EXPECT_EQ(+lu.NonUrgence, 2147483647);
        EXPECT_EQ(+lu.Periode, PeriodeCours::SemaineAB);
        EXPECT_EQ(+lu.CoursPere, copie);
        // Each copy uses up exactly one identifier, so the first case expects the last one plus 1
        // and the second case plus 2.
        EXPECT_EQ(+lu.IdentifiantCours, identifiants + ++rang);
        // A partial copy gets the alternation that describes its weeks, a whole one keeps the source's.
        if (c.partiel) {
            // Taken out before the call below, so that the comparison does not depend on what that
            // call leaves in the current record.
            const uint32_t prise = lu.Alternance;
            EXPECT_EQ(prise, AlternanceEffectiveCours(copie));
            EXPECT_NE(prise, alternance);
        } else {
            EXPECT_EQ(+lu.Alternance, alternance);
        }
        EXPECT_EQ(Ressources(copie), c.ressources);
        // The teacher's relation comes first in both cases, so this is the one that must carry the
        // group name and the reduced weeks.
        const uint32_t nouvelle = RelationsDuCours(copie).front();
        EXPECT_EQ(SemainesRelation(nouvelle), c.potentiel);
        std::string nom;
        NomGroupeRelation(nouvelle, nom);
        EXPECT_EQ(nom, "Atelier");
    }
    // The source record is left as it was.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), source));
    // Comparing the whole record byte by byte also catches a change in a field that no check above
    // names.
    EXPECT_EQ(std::memcmp(TableCoursCourante(), &avant, sizeof(TCours)), 0);
    EXPECT_EQ(SemainesRelation(relProf), Semaines(1, 20));
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

// What was entered for the precision groups of a relation goes with the relation into the copy.
TEST_F(CopiesCoursTest, ACopyKeepsWhatWasEnteredForThePrecisionGroupsOfItsRelations)
{
    const uint32_t source = Cours(Semaines(1, 20));
    const uint32_t relation = Relation(source, G::Professeur, Professeur("Durand"), Semaines(1, 20));
    for (int32_t groupe : {0, 1}) {
        ASSERT_TRUE(CreerSaisiePrecision(relation, groupe));
        // Group 0 gets weeks 1 to 5 and group 1 weeks 1 to 6, so entries swapped between groups
        // would show.
        ASSERT_TRUE(ModifierDomainePrecise(Semaines(1, 5 + groupe)));
    }
    const uint32_t nouvelle = RelationsDuCours(Copier(source, S::Toutes())).front();
    ASSERT_NE(nouvelle, relation);
    for (int32_t groupe : {0, 1}) {
        ASSERT_TRUE(ChercherSaisiePrecision(nouvelle, groupe)) << groupe;
        // Checked before the source's entry is sought, because that search makes another entry the
        // current one.
        EXPECT_EQ(SaisiePrecisionCourante()->DomainePrecise, Semaines(1, 5 + groupe));
        EXPECT_TRUE(ChercherSaisiePrecision(relation, groupe)) << "the source keeps its own";
    }
    EXPECT_EQ(NumerosGroupesDeRelation(nouvelle), (std::vector<int32_t>{0, 1}));
}

TEST_F(CopiesCoursTest, AFatherIsCopiedWithItsSonsUnderTheNewFatherAndWithoutRoomsWhenAsked)
{
    const uint32_t salle = Salle("B12");
    const uint32_t prof = Professeur("Durand");
    const uint32_t pere = Cours(Semaines(1, 20));
    const uint32_t filsA = Cours(Semaines(1, 20), PeriodeCours::SemaineA);
    const uint32_t filsB = Cours(Semaines(1, 20), PeriodeCours::SemaineB);
    Famille(pere, filsA);
    Famille(pere, filsB);
    for (uint32_t c : {pere, filsA, filsB}) {
        Relation(c, G::Salle, salle);
        Relation(c, G::Professeur, prof);
    }
    // Asks for the copy without rooms: each member has a room and a teacher, and only the teacher
    // may remain in the new family.
    const uint32_t copie = Copier(pere, Semaines(1, 10), true);
    EXPECT_EQ(+Lu(copie).Parente, ParenteCours::Pere);
    EXPECT_EQ(Ressources(copie), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Professeur, prof}}));
    const std::vector<uint32_t> fils = ListerCoursFils(copie);
    ASSERT_EQ(fils.size(), 2u);
    // The kinds are collected and sorted because the order in which the sons are copied is not
    // part of what is checked.
    std::vector<uint8_t> periodes;
    for (uint32_t f : fils) {
        EXPECT_EQ(+Lu(f).Parente, ParenteCours::Fils);
        EXPECT_EQ(+Lu(f).CoursPere, copie);
        // The family is held twice, by the father number in the son's record and by a relation
        // between the two courses; both must exist.
        EXPECT_TRUE(ExisteRelationCours(copie, f));
        EXPECT_EQ(Lu(f).DomainePotentiel, Semaines(1, 10));
        EXPECT_EQ(Ressources(f), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Professeur, prof}}));
        periodes.push_back(Lu(f).Periode);
    }
    std::sort(periodes.begin(), periodes.end());
    EXPECT_EQ(periodes, (std::vector<uint8_t>{PeriodeCours::SemaineA, PeriodeCours::SemaineB}));
    // The source family is unchanged.
    EXPECT_EQ(ListerCoursFils(pere), (std::vector<uint32_t>{filsA, filsB}));
    EXPECT_EQ(Ressources(filsA).size(), 2u);
}

TEST_F(CopiesCoursTest, ASonCopyKeepsItsWeekKindAndNeverGrows)
{
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t fils = Cours(S::Toutes(), PeriodeCours::SemaineA);
    Famille(pere, fils);
    // The copy is expected to take the place and the state given here, but not the week kind AB
    // nor the 5: it keeps week A and a duration of 2.
    PositionCopie() = TPositionCopie{EtatCours::Pose, 1, 5, PeriodeCours::SemaineAB, false};
    PositionCopieFixee() = true;
    const uint32_t copie = Copier(fils, S::Toutes());
    ASSERT_NE(copie, fils);
    EXPECT_EQ(+Lu(copie).Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+Lu(copie).Duree, 2u);
    EXPECT_EQ(+Lu(copie).Parente, ParenteCours::Fils);
    EXPECT_EQ(+Lu(copie).CoursPere, pere);
    EXPECT_EQ(+Lu(copie).Place, 1u);
    EXPECT_EQ(+Lu(copie).Etat, EtatCours::Pose);
    EXPECT_TRUE(ExisteRelationCours(pere, copie));

    // Without a fixed position the copy goes to the father's first free run; a week-A son whose teacher
    // fills its week-A father's places leaves none (the son itself counts), and nothing is copied.
    PositionCopieFixee() = false;
    Relation(fils, G::Professeur, Professeur("Durand"));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    TableCoursCourante()->Periode = PeriodeCours::SemaineA;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // Read while the father is still the current record, since the next read replaces it.
    const uint32_t dureePere = TableCoursCourante()->Duree;
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), fils));
    TableCoursCourante()->Place = 0;
    // The son now starts at place 0 and lasts as long as its father, which leaves no free run for
    // a second son with the same teacher.
    TableCoursCourante()->Duree = dureePere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // Makes the modified son the current course again, as the copy starts from it.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), fils));
    bool fait = false;
    const uint32_t avant = NombreCours();
    // Called directly because the Copier helper expects every copy to succeed.
    CopierCoursSurSemaines(std::nullopt, S::Toutes(), false, fait, true);
    EXPECT_FALSE(fait);
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(CopiesCoursTest, ARefusedInsertionChangesNothing)
{
    const uint32_t prof = Professeur("Durand");
    const uint32_t source = Cours(Semaines(1, 20));
    Relation(source, G::Professeur, prof);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), source));
    const TCours avant = *TableCoursCourante();
    const uint32_t relations = NombreRelationsCoursRessource();
    const uint32_t cours = NombreCours();
    const uint32_t identifiants = DernierIdentifiantCours();
    // With the last record number at its maximum the table has none left to give, so inserting the
    // new course must fail.
    cadre::Etat(TableCours)->dernierIdent = std::numeric_limits<uint32_t>::max();
    bool fait = false;
    CopierCoursSurSemaines(7u, Semaines(1, 10), false, fait, true);
    EXPECT_FALSE(fait);
    // A refused copy has to put the source back as the current course, not merely leave the tables
    // unchanged.
    EXPECT_EQ(CoursCourant(), source);
    EXPECT_EQ(NombreCours(), cours);
    EXPECT_EQ(NombreRelationsCoursRessource(), relations);
    EXPECT_EQ(DernierIdentifiantCours(), identifiants);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), source));
    EXPECT_EQ(std::memcmp(TableCoursCourante(), &avant, sizeof(TCours)), 0);
}

TEST_F(CopiesCoursTest, PlacedOverWeeksAndPotentialWeeksMeetingThem)
{
    const uint32_t place = Cours(Semaines(1, 20));
    Placer(place, 2, Semaines(1, 20));
    const uint32_t pere = Cours(Semaines(1, 20));
    Placer(pere, 2, Semaines(1, 20));
    // Works on the father without reading it again, since placing it left it current.
    TableCoursCourante()->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    const uint32_t nonPlace = Cours(Semaines(1, 20));
    struct Cas {
        uint32_t cours;
        S semaines;
        bool attendu;
    };
    // Weeks 5 and 6 lie within the placed weeks 1 to 20; weeks 20 and 21 do not, as 21 is missing,
    // so every week asked for must be covered. Empty weeks only ask whether the course is placed.
    // A father answers false even when placed, and so does an unknown number.
    for (const Cas& c : {Cas{place, S::Vide(), true}, Cas{place, Semaines(5, 6), true},
                         Cas{place, Semaines(20, 21), false}, Cas{pere, S::Vide(), false},
                         Cas{nonPlace, S::Vide(), false}, Cas{9999, S::Vide(), false}})
        EXPECT_EQ(CoursPlaceSurSemaines(c.cours, c.semaines), c.attendu) << c.cours;
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), nonPlace));
    // One common week is enough here: 20 to 30 meets the potential weeks 1 to 20 at week 20, while
    // 21 to 30 misses them.
    EXPECT_TRUE(DomainePotentielRencontreSemaines(Semaines(20, 30)));
    EXPECT_FALSE(DomainePotentielRencontreSemaines(Semaines(21, 30)));
}

} // namespace test_copies_cours
