/*
 * Checks the replacement, addition and removal of a resource in a course over chosen weeks, and
 * how these changes reach sons, calendars and the courses of a deleted class or room. Tests build
 * courses and relations with the fixture, make a course current, run the operation and compare the
 * relations left, with their weeks where these matter. Weeks are worked out by whole periods, so
 * the two periods made in SetUp shape the expected results. The last test covers the choice of
 * places and of week A or B for a teacher, then its use when a teacher joins a placed father
 * course.
 */
#include <gtest/gtest.h>

#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Calendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/records/Disponibilites.h"

#include <memory>
#include <utility>
#include <vector>

namespace test_remplacement_ressource {

using namespace vok::test;
namespace G = GenreRessource;

class RemplacementRessourceTest : public FixtureOperationsCours {
protected:
    // Splits the year into weeks 1 to 26 and 27 to 52 for calendar 0. The expected widenings to 1
    // to 26 depend on these bounds.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ASSERT_TRUE(CreerPeriode("P1", Semaines(1, 26), 0));
        ASSERT_TRUE(CreerPeriode("P2", Semaines(27, 52), 0));
    }
    // Keeps the order in which RelationsDuCours gives the relations, which is not the order of
    // creation: a teacher created after a class or a room comes out before it. Expected lists must
    // follow that order.
    static std::vector<std::pair<uint8_t, uint32_t>> Ressources(uint32_t cours)
    {
        std::vector<std::pair<uint8_t, uint32_t>> r;
        for (uint32_t relation : RelationsDuCours(cours))
            r.emplace_back(GenreRessourceDeRelation(relation), RessourceDeRelation(relation));
        return r;
    }
    // Makes the course current first, because the replacement works on the current course. With
    // ancienne at 0 it is an addition, with nouvelle at 0 a removal, and the result tells whether
    // anything was done.
    static bool Remplacer(uint32_t cours, uint8_t genre, uint32_t ancienne, uint32_t nouvelle, const S& semaines)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        const bool fait = RemplacerRessourceDansCours(genre, ancienne, 1, true, semaines, NONPLACE(), nouvelle);
        EXPECT_EQ(CoursCourant(), cours); // the course stays current
        return fait;
    }
    // Sort values no key gives, so that the list's update of them shows.
    static constexpr int32_t CleMarquee = -7;
    // Returns nothing because ASSERT_TRUE leaves the function with a bare return, which a function
    // giving a value does not allow; the helpers that return a number use EXPECT_TRUE instead.
    static void MarquerClesDeTri(std::initializer_list<uint32_t> cours)
    {
        TCours* t = TableCoursCourante();
        for (uint32_t c : cours) {
            ASSERT_TRUE(XiLireArticle(t, c));
            t->ValeurTri1 = t->ValeurTri2 = CleMarquee;
            ASSERT_TRUE(XiModifier(t));
        }
    }
    // A course fails if either key still has the marker. This shows that the keys were written
    // again, not that they have a particular value.
    static bool ClesDeTriMisesAJour(std::initializer_list<uint32_t> cours)
    {
        for (uint32_t c : cours)
            if (Lu(c).ValeurTri1 == CleMarquee || Lu(c).ValeurTri2 == CleMarquee)
                return false;
        return true;
    }
    // A course that may be split over weeks: a change over some weeks stays over them.
    static uint32_t CoursFractionnable()
    {
        const uint32_t cours = Cours(S::Toutes());
        // The course just created is still current, so the flag is set on it without reading it
        // again.
        TCours* c = TableCoursCourante();
        c->Fractionnable = 1;
        EXPECT_TRUE(XiModifier(c));
        return cours;
    }
};

TEST_F(RemplacementRessourceTest, ARoomRemovedOverSomeWeeksKeepsTheRestOfTheYearAndOverAllItsWeeksGoes)
{
    const uint32_t salle = Salle("B12");
    struct Cas {
        S retirees;
        std::vector<S> restantes;
    };
    // What is left is counted within the school year, not from S::Toutes(): removing weeks 1 to 26
    // leaves the school year less those weeks. Removing all weeks leaves no relation at all,
    // rather than one with no weeks.
    const Cas cas[] = {
        {Semaines(1, 26), {SemainesAnneeScolaire() - Semaines(1, 26)}},
        {S::Toutes(), {}},
    };
    for (const Cas& c : cas) {
        const uint32_t cours = CoursFractionnable();
        Relation(cours, G::Salle, salle);
        EXPECT_TRUE(Remplacer(cours, G::Salle, salle, 0, c.retirees));
        std::vector<S> restantes;
        for (uint32_t relation : RelationsDuCours(cours))
            restantes.push_back(SemainesRelation(relation));
        EXPECT_EQ(restantes, c.restantes);
    }
}

// Three requests are refused: any change to a class council, a resource replaced by itself, and
// nothing replaced by nothing. The relations and their weeks are then compared, so a refusal that
// had altered something would show.
TEST_F(RemplacementRessourceTest, NothingChangesForACouncilTheSameResourceOrNoResource)
{
    const uint32_t a = Salle("A1");
    const uint32_t b = Salle("B1");
    const uint32_t conseil = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple,
                                   StatutCours::ConseilDeClasse);
    Relation(conseil, G::Salle, a);
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, G::Salle, a);
    EXPECT_FALSE(Remplacer(conseil, G::Salle, a, b, S::Toutes()));
    EXPECT_FALSE(Remplacer(cours, G::Salle, a, a, S::Toutes()));
    EXPECT_FALSE(Remplacer(cours, G::Salle, 0, 0, S::Toutes()));
    const std::vector<std::pair<uint8_t, uint32_t>> seulA{{G::Salle, a}};
    EXPECT_EQ(Ressources(conseil), seulA);
    EXPECT_EQ(Ressources(cours), seulA);
    EXPECT_EQ(SemainesRelation(RelationsDuCours(cours).front()), S::Toutes());
}

// The replacement changes the teacher inside the existing relation. Its number, its identifier and
// its group name survive, which a removal followed by an addition would not ensure.
TEST_F(RemplacementRessourceTest, ATeacherReplacedByATeacherKeepsItsRelationRecord)
{
    const uint32_t durand = Professeur("Durand");
    const uint32_t martin = Professeur("Martin");
    const uint32_t cours = Cours(S::Toutes());
    const uint32_t relation = Relation(cours, G::Professeur, durand);
    ASSERT_TRUE(ModifierNomGroupeRelationCourante("Atelier"));
    const uint32_t ident = IdentRelationCoursRessource(relation);
    EXPECT_TRUE(Remplacer(cours, G::Professeur, durand, martin, S::Toutes()));
    ASSERT_EQ(RelationsDuCours(cours), std::vector<uint32_t>{relation});
    EXPECT_EQ(RessourceDeRelation(relation), martin);
    EXPECT_EQ(IdentRelationCoursRessource(relation), ident);
    std::string nom;
    NomGroupeRelation(relation, nom);
    EXPECT_EQ(nom, "Atelier");
}

TEST_F(RemplacementRessourceTest, AdditionsWidenTheRelationOfAOneOccurrenceResourceOrTakeAFreeOccurrence)
{
    const uint32_t classe = Classe("5A");
    // The room has two occurrences, unlike the class; this is what sends the two additions below
    // down different paths.
    const uint32_t salles = Salle("Labo", 2);
    const uint32_t cours = CoursFractionnable();
    Relation(cours, G::Classe, classe, Semaines(1, 10));
    Relation(cours, G::Salle, salles, Semaines(1, 10));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    // The class has a single occurrence, so its relation is widened instead of being doubled:
    // weeks 1 to 10 with 11 to 20 make 1 to 20, carried to the end of the period, 26.
    EXPECT_TRUE(AjouterRessourceAuCoursSurSemaines(Semaines(11, 20), G::Classe, classe));
    // The first room relation already meets weeks 5 to 12: a second occurrence is taken.
    EXPECT_TRUE(AjouterRessourceAuCoursSurSemaines(Semaines(5, 12), G::Salle, salles));
    std::vector<std::pair<uint32_t, S>> vu;
    for (uint32_t relation : RelationsDuCours(cours))
        vu.emplace_back(RessourceDeRelation(relation), SemainesRelation(relation));
    // The course's weeks go by whole periods (1 to 26 here).
    const std::vector<std::pair<uint32_t, S>> attendu{
        {classe, Semaines(1, 26)}, {salles, Semaines(1, 10)}, {salles, Semaines(1, 26)}};
    EXPECT_EQ(vu, attendu);

    // A course that cannot be split takes the resource over all its weeks.
    const uint32_t entier = Cours(S::Toutes());
    Relation(entier, G::Classe, classe, Semaines(1, 10));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), entier));
    EXPECT_TRUE(AjouterRessourceAuCoursSurSemaines(Semaines(11, 20), G::Classe, classe));
    EXPECT_EQ(SemainesRelation(RelationsDuCours(entier).front()), S::Toutes());
}

// A class replaced in the father is replaced in the son as well, and the son stays tied. Removing
// the teacher from the father deletes the son, which held that teacher: it is no longer found at
// all.
TEST_F(RemplacementRessourceTest, AFathersSonsFollowAReplacedClassAndATeacherRemovedTakesItsSonAway)
{
    const uint32_t a = Classe("5A");
    const uint32_t b = Classe("5B");
    const uint32_t prof = Professeur("Durand");
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t fils = Cours(S::Toutes());
    Famille(pere, fils);
    Relation(pere, G::Classe, a);
    Relation(fils, G::Classe, a);
    Relation(pere, G::Professeur, prof);
    Relation(fils, G::Professeur, prof);
    EXPECT_TRUE(Remplacer(pere, G::Classe, a, b, S::Toutes()));
    EXPECT_EQ(Ressources(fils), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Professeur, prof}, {G::Classe, b}}));
    EXPECT_EQ(ListerCoursFils(pere), std::vector<uint32_t>{fils});
    EXPECT_TRUE(Remplacer(pere, G::Professeur, prof, 0, S::Toutes()));
    EXPECT_TRUE(ListerCoursFils(pere).empty());
    EXPECT_FALSE(ChercherCours(fils));
}

// The course takes the calendar of the class that joins it, and the periods of that calendar, 1 to
// 13 and 14 to 26, limit it to weeks 1 to 26.
TEST_F(RemplacementRessourceTest, AClassOfAnotherCalendarGivesTheCourseItsCalendarAndNarrowsEveryRelation)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("S1", Semaines(1, 13), calendrier));
    ASSERT_TRUE(CreerPeriode("S2", Semaines(14, 26), calendrier));
    const uint32_t classe = Classe("5A");
    // Classe leaves the new class current, so its calendar is set directly in the current record.
    // This must come before the class is added to the course.
    auto* c = cadre::Article<TClasse>(TableClasse);
    c->Calendrier = calendrier;
    ASSERT_TRUE(XiModifier(c));
    const uint32_t salle = Salle("B12");
    const uint32_t prof = Professeur("Durand");
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, G::Salle, salle);
    Relation(cours, G::Professeur, prof, Semaines(20, 40));

    // No old resource is named, so this adds the class.
    EXPECT_TRUE(Remplacer(cours, G::Classe, 0, classe, S::Toutes()));
    // The unary plus gives the macro a plain value rather than a reference to the field of the
    // record.
    EXPECT_EQ(+Lu(cours).Calendrier, calendrier);
    EXPECT_EQ(Lu(cours).DomainePotentiel, Semaines(1, 26));
    std::vector<std::pair<uint8_t, S>> vu;
    for (uint32_t relation : RelationsDuCours(cours))
        vu.emplace_back(GenreRessourceDeRelation(relation), SemainesRelation(relation));
    // Each relation keeps the weeks it shares with 1 to 26. The teacher goes from 20 to 40 down to
    // 20 to 26; the room, which had the whole year, goes down to 1 to 26.
    const std::vector<std::pair<uint8_t, S>> attendu{
        {G::Professeur, Semaines(20, 26)}, {G::Classe, Semaines(1, 26)}, {G::Salle, Semaines(1, 26)}};
    EXPECT_EQ(vu, attendu);
}

TEST_F(RemplacementRessourceTest, ANewClassTakesThePlaceholdersAvailabilitiesAndItsCalendarReachesItsCourses)
{
    // Given to the placeholder class before the new class exists, since the new class receives its
    // availabilities when it is created.
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, ClasseSansNom(), GD_IndisponibiliteDure, S::Toutes(), 3, 2));
    const uint32_t classe = Classe("5A");
    uint32_t vues = 0;
    ParcourirToutesDisponibilitesArticleObjet(GA_Classe, classe, S::Toutes(), true, nullptr, [&](void*) {
        ++vues;
        return 0;
    });
    EXPECT_EQ(vues, 1u);

    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    const uint32_t partie = Partie("G1", classe);
    const uint32_t duPartie = Cours(S::Toutes());
    // The course is tied to the class only through its part, and the new calendar must still reach
    // it. The other course has no link with the class and keeps calendar 0.
    Relation(duPartie, G::Partie, partie);
    const uint32_t autre = Cours(S::Toutes());
    // The calendar change applies to the current class, so the class is read again after the other
    // records have been created.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    EXPECT_EQ(+Lu(duPartie).Calendrier, calendrier);
    EXPECT_EQ(+Lu(autre).Calendrier, 0u);
}

// Deleting a class must leave no relation to it, even in a council, which the ordinary replacement
// refuses to change.
TEST_F(RemplacementRessourceTest, ADeletedClassLeavesItsCoursesThroughTheirEditAndItsCouncilsAllTheSame)
{
    const uint32_t classe = Classe("5A");
    const uint32_t salle = Salle("B12");
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, G::Classe, classe);
    Relation(cours, G::Salle, salle);
    const uint32_t conseil = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple,
                                   StatutCours::ConseilDeClasse);
    Relation(conseil, G::Classe, classe);
    // Marked after the relations are in place, so that adding them cannot have replaced the
    // marker.
    MarquerClesDeTri({cours, conseil});
    // The deletion takes no number: it removes the class that this search makes current.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    ASSERT_TRUE(SupprimerClasseCourante(false, false));
    EXPECT_EQ(Ressources(cours), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Salle, salle}}));
    // The council is no lesson: the edit leaves it, the relation goes all the same.
    EXPECT_TRUE(Ressources(conseil).empty());
    EXPECT_TRUE(RelationsDeRessource(G::Classe, classe).empty());
    // Each course the class left had its list keys brought up to date by the edit.
    EXPECT_TRUE(ClesDeTriMisesAJour({cours, conseil}));
}

// The room is used over the whole year in one course and over weeks 1 to 20 in the other. Both
// relations must go, while the class and the other room stay.
TEST_F(RemplacementRessourceTest, ADeletedRoomLeavesItsCoursesThroughTheirEdit)
{
    const uint32_t classe = Classe("5B");
    const uint32_t salle = Salle("LABO"), autre = Salle("C3");
    const uint32_t cours = Cours(S::Toutes()), partiel = Cours(S::Toutes());
    Relation(cours, G::Classe, classe);
    Relation(cours, G::Salle, salle);
    Relation(partiel, G::Salle, salle, Semaines(1, 20));
    Relation(partiel, G::Salle, autre);
    MarquerClesDeTri({cours, partiel});
    ASSERT_TRUE(cadre::Chercher(TableSalle, salle));
    ASSERT_TRUE(SupprimerSalleCourante(false));
    EXPECT_EQ(Ressources(cours), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Classe, classe}}));
    EXPECT_EQ(Ressources(partiel), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Salle, autre}}));
    EXPECT_TRUE(RelationsDeRessource(G::Salle, salle).empty());
    EXPECT_TRUE(ClesDeTriMisesAJour({cours, partiel}));
}

// The teacher's occupation of places 10 to 13 in weeks A and B, as the placement fills it: a course (a
// count), or an availability of one of the two kinds that mark a cell.
TEST_F(RemplacementRessourceTest, TheWeekOfATeacherJoiningAFatherGoesThroughTheThreeMarkLevels)
{
    // Un stands for a course in a place, M1 and M2 for the marks left by the two kinds of
    // availability. The search first wants places with nothing in them, then accepts M1, then M2
    // as well; a course blocks at all three levels.
    constexpr uint32_t Un = 1, M1 = 0x20000000, M2 = 0x40000000;
    using Ligne = std::vector<uint32_t>;
    // Ten zeros come first so that the index in the line is the place number: ligne({0, 0, Un})
    // occupies place 12.
    auto ligne = [](std::initializer_list<uint32_t> de10) {
        Ligne l(10, 0);
        l.insert(l.end(), de10);
        return l;
    };
    struct Cas {
        const char* nom;
        Ligne a, b;
        uint8_t periode;
        TChoixSemaineAB attendu;
    };
    const uint32_t aucune = NONPLACE();
    // The cases search places 10 to 13, so the value for "no place" must lie beyond them or it
    // could pass for a result.
    ASSERT_GT(aucune, 14u);
    // The period asked for is 0 for week A, 1 for week B and 2 for either, and the answer uses the
    // same values. With 10 and 11 taken in both weeks, four places from 10 give place 12, length
    // 2, period 2. With M2, M2, M1, M2 in week A, nothing is free at first; accepting M1 frees
    // place 12 alone, hence {12, 1, 0}. With M1 at 10 in week A, week B is wholly free at the
    // first level, so the later levels are not needed.
    const Cas cas[] = {
        {"tout libre", {}, {}, 2, {10, 4, 2}},
        {"A occupée : semaine B", ligne({Un}), {}, 2, {10, 4, 1}},
        {"B occupée : semaine A", {}, ligne({Un}), 2, {10, 4, 0}},
        {"deux places prises", ligne({Un, Un}), ligne({Un, Un}), 2, {12, 2, 2}},
        {"semaine B jusqu'à une place prise", {}, ligne({0, 0, Un}), 1, {10, 2, 1}},
        {"marque 0x20000000 : deuxième niveau", ligne({M1, M1, M1, M1}), {}, 0, {10, 4, 0}},
        {"marque 0x20000000 libre au deuxième niveau", ligne({M2, M2, M1, M2}), {}, 0, {12, 1, 0}},
        {"marque 0x40000000 : troisième niveau", ligne({M2, M2, M2, M2}), {}, 0, {10, 4, 0}},
        {"marque au premier niveau seulement", ligne({M1}), {}, 2, {10, 4, 1}},
        {"rien de libre", ligne({Un, Un, Un, Un}), {}, 0, {aucune, 0, 0}},
    };
    const S semainesA = InfosBase().SemainesQ1, semainesB = InfosBase().SemainesQ2;
    int numero = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A teacher of its own for each case: a course of one place for a count, an availability for a mark.
        const uint32_t prof = Professeur("Prof" + std::to_string(++numero));
        for (const bool moitieA : {true, false}) {
            const Ligne& l = moitieA ? c.a : c.b;
            const S& semaines = moitieA ? semainesA : semainesB;
            // An empty line in the table means a half with nothing in it, and the loop then
            // creates nothing.
            for (uint32_t q = 0; q < l.size(); ++q) {
                if (l[q] == Un) {
                    const uint32_t cours = Cours(S::Toutes(), moitieA ? PeriodeCours::SemaineA : PeriodeCours::SemaineB);
                    TCours* t = TableCoursCourante();
                    // Cut to one place before being placed, so that the course occupies place q
                    // and not the ones after it.
                    t->Duree = 1;
                    ASSERT_TRUE(XiModifier(t));
                    Relation(cours, G::Professeur, prof);
                    Placer(cours, q, semaines);
                } else if (l[q]) {
                    // M1 comes from the soft unavailability and M2 from the hard one, each over
                    // the single place q.
                    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof,
                                                   l[q] == M1 ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure,
                                                   semaines, q, q));
                }
            }
        }
        const TChoixSemaineAB choix = ChoisirSemaineABProfesseur(prof, 10, 4, c.periode, Semaines(1, 26));
        EXPECT_EQ(choix.Place, c.attendu.Place);
        EXPECT_EQ(choix.Nombre, c.attendu.Nombre);
        EXPECT_EQ(+choix.Periode, +c.attendu.Periode);
    }
    // A search starting from "no place" has nowhere to look and gives "no place" back.
    EXPECT_EQ(ChoisirSemaineABProfesseur(1, aucune, 4, 2, S::Toutes()).Place, aucune);

    // A teacher added to a placed father takes the share found, relative to the father's place.
    const uint32_t prof = Professeur("Durand");
    // The teacher already teaches at the father's first places in weeks A.
    const uint32_t occupe = Cours(S::Toutes(), PeriodeCours::SemaineA);
    Relation(occupe, G::Professeur, prof);
    Placer(occupe, 10, InfosBase().SemainesQ1);
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t fils = Cours(S::Toutes());
    Famille(pere, fils);
    Placer(pere, 10, S::Toutes());
    // The addition below works on the current course, so the father is read back after the
    // placing. Its length is set here to 4, places 10 to 13.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    TCours* p = TableCoursCourante();
    p->Duree = 4;
    ASSERT_TRUE(XiModifier(p));
    // The distribution adds the teacher's own lesson to the father: its week B share of the whole length.
    EXPECT_TRUE(AjouterRessourceAuCoursSurSemaines(S::Toutes(), G::Professeur, prof));
    // The father has one relation with the teacher, and the lesson itself is a second son beside
    // the one already there.
    ASSERT_EQ(RelationsDuCours(pere).size(), 1u);
    const std::vector<uint32_t> seances = ListerCoursFils(pere);
    ASSERT_EQ(seances.size(), 2u);
    // The order of the sons is not assumed: the new lesson is the one that is not fils.
    const uint32_t nouvelle = seances[0] == fils ? seances[1] : seances[0];
    TCours* s = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(s, nouvelle));
    // The place is counted from the start of the father, so 0 means place 10. The teacher is busy
    // there in week A, while week B is free for all four places, hence length 4 and week B.
    EXPECT_EQ(+s->Place, 0u);
    EXPECT_EQ(+s->Duree, 4u);
    EXPECT_EQ(+s->Periode, PeriodeCours::SemaineB);
    ASSERT_EQ(RelationsDuCours(nouvelle).size(), 1u);
    EXPECT_EQ(RessourceDeRelation(RelationsDuCours(nouvelle).front()), prof);
}

} // namespace test_remplacement_ressource
