/*
 * Tests which weeks a course runs in, which alternation suits it and how far it can stretch over
 * free places, against tables filled by the tests. The fixture sets up a year of 52 weeks split
 * into odd and even ones, and its helper creates a course that stays the current record of its
 * table. Functions whose names end in CoursCourant read that record as it stands in memory, so
 * changing it is enough for them. Those given a course number look it up, so a test stores its
 * changes with XiModifier first.
 */
#include <gtest/gtest.h>

#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"
#include "framework/base/Crochets.h"

#include <algorithm>
#include <vector>

namespace test_semaines_cours {

using S = TypeDomaineHebdomadaire;

S Semaines(int32_t premiere, int32_t derniere) { return S::DeA(premiere, derniere); }

class SemainesCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    SemainesCoursTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.SemainesAnnee = S::Toutes();
        infos.SemainesQ1 = S::Vide();
        infos.SemainesQ2 = S::Vide();
        // Odd weeks go to Q1 and even ones to Q2, so the two sets share no week and together fill
        // 1 to 52. The expected weeks below rest on this split.
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        infos.SemainesFeriees = S::Vide();
    }

    // Creates a course of duration 2 and leaves it current, so a caller can go on changing it
    // through Courant. The checks are EXPECT ones because an ASSERT returns without a value, which
    // a function returning the course number cannot do.
    static uint32_t Cours(uint8_t periode, const S& potentiel, uint8_t parente = ParenteCours::Simple,
                          uint8_t statut = StatutCours::Enseignement)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = potentiel;
        t->Periode = periode;
        t->Parente = parente;
        t->Duree = 2;
        EXPECT_TRUE(XiModifier(t));
        return CoursCourant();
    }
    static TCours& Courant() { return *TableCoursCourante(); }
};

TEST_F(SemainesCoursTest, AFortnightlyCourseCountsHalfItsWorkingWeeksRoundedUp)
{
    // 40 weeks, 7 of them holidays: 33 working weeks.
    InfosBase().SemainesFeriees = Semaines(10, 16);
    Cours(PeriodeCours::SemaineQ, Semaines(1, 40));
    EXPECT_EQ(NombreSemainesCoursCourant(S::Toutes()), 17);
    // The hook takes the divisor itself: 1 counts the 33 weeks whole, 2 halves them to 16.5,
    // rounded up to 17.
    EXPECT_EQ(CrochetsDesCours().NombreSemainesCoursCourant(S::Toutes(), 1), 33);
    EXPECT_EQ(CrochetsDesCours().NombreSemainesCoursCourant(S::Toutes(), 2), 17);
    Courant().Periode = PeriodeCours::SemaineAB;
    EXPECT_EQ(NombreSemainesCoursCourant(S::Toutes()), 33);
    EXPECT_EQ(NombreSemainesCoursCourant(Semaines(1, 12)), 9);
    // Placed: its placed weeks, never halved.
    Courant().Periode = PeriodeCours::SemaineA;
    Courant().Etat = EtatCours::Pose;
    Courant().DomaineCours = Semaines(1, 5);
    EXPECT_EQ(NombreSemainesPlaceesCoursCourant(S::Toutes()), 5);
    Courant().Etat = EtatCours::NonPlace;
    // Unplaced again, the count ignores DomaineCours and goes back to the 33 working weeks of the
    // potential domain, halved to 17 for a course of week A.
    EXPECT_EQ(NombreSemainesPlaceesCoursCourant(S::Toutes()), 17);
}

TEST_F(SemainesCoursTest, EffectiveWeeksByFlagAndStatus)
{
    ASSERT_TRUE(CreerPeriode("P1", Semaines(1, 9), 0));
    ASSERT_TRUE(CreerPeriode("P2", Semaines(10, 20), 0));
    ASSERT_TRUE(CreerPeriode("P3", Semaines(21, 52), 0));
    const uint32_t cours = Cours(PeriodeCours::SemaineAB, Semaines(12, 30));
    EXPECT_EQ(SemainesCoursCourant(), Semaines(12, 30));
    EXPECT_EQ(CrochetsDesCours().SemainesCoursCourant(), Semaines(12, 30));
    EXPECT_EQ(SemainesCours(cours), Semaines(12, 30));
    // An unknown course number gives the empty set, not an error.
    EXPECT_EQ(SemainesCours(9999), S::Vide());

    struct Cas {
        uint8_t statut;
        bool fractionnable;
        bool restreindre;
        S attendu;
    };
    // Normal courses take the whole periods they meet.
    const S demande = Semaines(25, 40);
    // The request 25 to 40 and the course's weeks 20 to 28 share 25 to 28, which lie in P3 alone,
    // hence 21 to 52 for a teaching course. When it cannot be split and the restriction is asked
    // for, its own weeks count instead: week 20 brings in P2 and the answer starts at 10. The
    // other statuses listed get the shared weeks without widening. The potential weeks would have
    // given 25 to 30, so DomaineCours is what is read.
    const Cas cas[] = {
        {StatutCours::Enseignement, false, false, Semaines(21, 52)},
        {StatutCours::Enseignement, false, true, Semaines(10, 52)}, // cannot be split: all its weeks
        {StatutCours::Enseignement, true, true, Semaines(21, 52)},
        {StatutCours::Remplacement, false, true, Semaines(25, 28)},
        {StatutCours::Annule, false, false, Semaines(25, 28)},
        {StatutCours::Permanence, false, false, Semaines(25, 28)},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(ChercherCours(cours));
        Courant().StatutCours = c.statut;
        Courant().Fractionnable = c.fractionnable;
        Courant().DomaineCours = Semaines(20, 28);
        // Stored because the call by number below finds the course in the table again.
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
        EXPECT_EQ(SemainesEffectivesCoursCourant(demande, c.restreindre, false), c.attendu)
            << int(c.statut) << c.fractionnable << c.restreindre;
        EXPECT_EQ(SemainesEffectivesCours(cours, demande, c.restreindre, false), c.attendu);
        // From the record as read, whatever the table's current record holds.
        const TCours lu = Courant();
        Courant().StatutCours = c.statut == StatutCours::Enseignement ? StatutCours::Annule : StatutCours::Enseignement;
        EXPECT_EQ(SemainesEffectivesDe(lu, demande, c.restreindre, false), c.attendu);
    }
    EXPECT_EQ(SemainesEffectivesCours(9999, demande, false, false), S::Vide());
}

TEST_F(SemainesCoursTest, AWeeklyFatherGivesTheOtherKindsWeeksOfItsAlternatingSons)
{
    const uint32_t pere = Cours(PeriodeCours::SemaineAB, Semaines(1, 20), ParenteCours::Pere);
    const uint32_t filsA = Cours(PeriodeCours::SemaineA, Semaines(1, 20), ParenteCours::Fils);
    ASSERT_TRUE(AjouterRelationCours(pere, filsA));
    SemainesCourantes() = S::Toutes();
    const S b = Semaines(1, 20) & InfosBase().SemainesQ2;
    // The son runs in week A, so the father is left with the even weeks 2 to 20.
    EXPECT_EQ(SemainesAlterneesDesFils(pere, S::Toutes()), b);
    EXPECT_EQ(SemainesAlterneesDesFils(filsA, S::Toutes()), b); // a son answers for its father
    EXPECT_EQ(SemainesAlterneesDesFils(pere, Semaines(1, 4)), Semaines(1, 4) & InfosBase().SemainesQ2);

    const uint32_t filsB = Cours(PeriodeCours::SemaineB, Semaines(1, 20), ParenteCours::Fils);
    ASSERT_TRUE(AjouterRelationCours(pere, filsB));
    // With one son of each kind, the two answers add up: odd weeks through the B son, even ones
    // through the A son.
    EXPECT_EQ(SemainesAlterneesDesFils(pere, S::Toutes()), Semaines(1, 20));

    ASSERT_TRUE(ChercherCours(pere));
    Courant().Periode = PeriodeCours::SemaineA;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    EXPECT_EQ(SemainesAlterneesDesFils(pere, S::Toutes()), S::Vide());
    const uint32_t simple = Cours(PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(SemainesAlterneesDesFils(simple, S::Toutes()), S::Vide());
}

TEST_F(SemainesCoursTest, ASonLeavesItsFatherOnceShifted)
{
    const uint32_t pere = Cours(PeriodeCours::SemaineAB, S::Toutes(), ParenteCours::Pere);
    const uint32_t fils = Cours(PeriodeCours::SemaineAB, S::Toutes(), ParenteCours::Fils);
    Courant().Place = 1; // duration 2: positions 1 and 2 of 4
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    ASSERT_TRUE(AjouterRelationCours(pere, fils));
    // The four positions are 0 to 3. Shifted by 1 the son holds 2 and 3, by 2 it would need 4; by
    // -1 it holds 0 and 1, by -2 it would need -1. The length 4 comes from the argument, the
    // father's own Duree being 2.
    EXPECT_FALSE(FilsHorsDuPereApresDecalage(pere, 4, 1));
    EXPECT_TRUE(FilsHorsDuPereApresDecalage(pere, 4, 2));
    EXPECT_FALSE(FilsHorsDuPereApresDecalage(pere, 4, -1));
    EXPECT_TRUE(FilsHorsDuPereApresDecalage(pere, 4, -2));
    EXPECT_FALSE(FilsHorsDuPereApresDecalage(fils, 4, 9)); // not a father
}

TEST_F(SemainesCoursTest, TheCoursesOfAResourceAtAPlaceByWeekKind)
{
    ASSERT_TRUE(CreerProfesseur("A", ""));
    const uint32_t prof = XiNumeroCourant(cadre::Handle(TableProfesseur));
    struct Donnee {
        uint8_t periode;
        uint32_t place;
        uint32_t cours = 0;
    };
    Donnee cours[] = {{PeriodeCours::SemaineQ, 11}, {PeriodeCours::SemaineA, 11}, {PeriodeCours::SemaineB, 11},
                      {PeriodeCours::SemaineAB, 12}};
    for (Donnee& d : cours) {
        d.cours = Cours(d.periode, S::Toutes());
        Courant().Place = d.place;
        Courant().Duree = 1;
        Courant().DomaineCours = Semaines(1, 30);
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
        ASSERT_TRUE(AjouterRessourceAuCours(d.cours, prof, GenreRessource::Professeur, S::Toutes()));
    }
    // Lists the courses and returns their numbers sorted, so that the checks do not depend on the
    // order they are found in. The call names the resource by genre only: the teacher meant is the
    // current record of its table, hence the read first.
    auto lister = [&](uint32_t place, uint8_t periode, const S& semaines) {
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
        TListeCardinaux liste{};
        InitialiserListeCardinaux(liste);
        ListerCoursDeRessourceALaPlace(GenreRessource::Professeur, place, periode, false, liste, semaines);
        std::vector<uint32_t> v(liste.Elements, liste.Elements + liste.Nombre);
        LibererListeCardinaux(liste);
        std::sort(v.begin(), v.end());
        return v;
    };
    const uint32_t q = cours[0].cours, a = cours[1].cours, b = cours[2].cours, ab = cours[3].cours;
    // A fortnightly course counts in both kinds of week, whereas those of week A and week B count
    // in their own only.
    EXPECT_EQ(lister(11, PeriodeCours::SemaineA, S::Toutes()), (std::vector<uint32_t>{q, a}));
    EXPECT_EQ(lister(11, PeriodeCours::SemaineB, S::Toutes()), (std::vector<uint32_t>{q, b}));
    EXPECT_EQ(lister(12, PeriodeCours::SemaineB, S::Toutes()), (std::vector<uint32_t>{ab}));
    EXPECT_TRUE(lister(11, PeriodeCours::SemaineA, Semaines(40, 52)).empty()); // placed in other weeks
    EXPECT_TRUE(lister(13, PeriodeCours::SemaineA, S::Toutes()).empty());

    // A new course becomes current, which makes it visible below that a hit moves the current
    // course to the one found and a miss leaves it alone.
    const uint32_t autre = Cours(PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    EXPECT_TRUE(CoursDeRessourceALaPlace(GenreRessource::Professeur, 12, PeriodeCours::SemaineA, S::Toutes()));
    EXPECT_EQ(CoursCourant(), ab);
    ASSERT_TRUE(ChercherCours(autre));
    EXPECT_FALSE(CoursDeRessourceALaPlace(GenreRessource::Professeur, 30, PeriodeCours::SemaineA, S::Toutes()));
    EXPECT_EQ(CoursCourant(), autre);
    // A course the absences cancel or replace in the weeks is left out when asked: q cancelled in week 5.
    S annulees;
    ASSERT_TRUE(AnnulerCoursDansSemaines(q, CauseAnnulation::Manuelle, Semaines(5, 5), annulees));
    ASSERT_EQ(annulees, Semaines(5, 5));
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    EXPECT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    // The added last argument asks for cancelled courses to be left out: q goes although only week
    // 5 of its 30 is cancelled. The same call without it, below, still lists q.
    ListerCoursDeRessourceALaPlace(GenreRessource::Professeur, 11, PeriodeCours::SemaineA, false, liste, S::Toutes(), 8);
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre), std::vector<uint32_t>{a});
    LibererListeCardinaux(liste);
    EXPECT_EQ(lister(11, PeriodeCours::SemaineA, S::Toutes()), (std::vector<uint32_t>{q, a}));
}

TEST_F(SemainesCoursTest, TheEffectiveAlternationIsTheExactKindsElseTheMostWantedThenFewest)
{
    ASSERT_TRUE(CreerPeriode("P", S::Toutes(), 0));
    const uint32_t periode = PeriodeCourante();
    const S semaines = Semaines(1, 30);
    auto alternance = [&](const char* code, uint8_t choix, bool liee) {
        EXPECT_TRUE(CreerAlternance(code, 1, choix, semaines));
        const uint32_t a = AlternanceCourante();
        if (liee) {
            EXPECT_TRUE(CreerRelation(a, periode, 0));
        }
        return a;
    };
    const uint32_t defaut = AlternanceDIdent(IdentAlternanceParDefaut());
    alternance("Z7", FrequenceHebdomadaire | FrequenceQ, true);
    const uint32_t z3 = alternance("Z3", FrequenceHebdomadaire | FrequenceQ1, true);
    alternance("Z2", FrequenceQ1, true);
    alternance("ZX", FrequenceHebdomadaire, false); // not of the course's calendar
    const uint32_t hebdomadaire = Cours(PeriodeCours::SemaineAB, semaines);
    // Z7 and Z3 both admit a weekly course, Z2 does not, and ZX fits exactly but has no relation
    // with the period. No exact match is left, so the one offering the fewest kinds wins, Z3.
    EXPECT_EQ(AlternanceEffectiveCoursCourant(), z3);
    const uint32_t automatique = Cours(PeriodeCours::SemaineAB, semaines);
    Courant().AlternanceAutomatique = 1;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // Weekly only and linked, Z1 is the exact match that was lacking, and it takes over from Z3
    // for a course that already exists.
    const uint32_t z1 = alternance("Z1", FrequenceHebdomadaire, true);
    EXPECT_EQ(AlternanceEffectiveCours(hebdomadaire), z1);
    // Weeks 1 to 20 in week A: the default one.
    Cours(PeriodeCours::SemaineA, Semaines(1, 20));
    EXPECT_EQ(AlternanceEffectiveCoursCourant(), defaut);
    EXPECT_EQ(AlternanceEffectiveCours(99999), defaut);

    // With true as last argument only courses marked AlternanceAutomatique are written; with false
    // the others are too, provided their weeks meet the ones given. AlternanceCours reads the
    // stored choice, which the calls above that compute one leave as it was.
    AppliquerAlternancesEffectives(Semaines(1, 2), 0, true);
    EXPECT_EQ(AlternanceCours(automatique), z1);
    EXPECT_NE(AlternanceCours(hebdomadaire), z1);
    AppliquerAlternancesEffectives(Semaines(40, 52), 0, false);
    EXPECT_NE(AlternanceCours(hebdomadaire), z1) << "weeks not met";
    AppliquerAlternancesEffectives(Semaines(1, 2), 0, false);
    EXPECT_EQ(AlternanceCours(hebdomadaire), z1);
}

// Gives the courses one teacher and a day of nine places, so that two courses get in each other's
// way through that teacher. Places are numbered across days: 9 to 17 make up day 1.
class DureeExtensibleTest : public SemainesCoursTest {
protected:
    void SetUp() override
    {
        SemainesCoursTest::SetUp();
        InfosBase().NombrePlacesParJour = 9;
        ASSERT_TRUE(CreerProfesseur("A", ""));
        prof = XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    // Despite its name it creates a course: one placed at the given place over all weeks and
    // taught by the shared teacher, whose other courses then find those places busy.
    uint32_t Place(uint32_t place, uint32_t duree, uint8_t parente = ParenteCours::Simple)
    {
        const uint32_t c = Cours(PeriodeCours::SemaineAB, S::Toutes(), parente);
        Courant().Place = place;
        Courant().Duree = duree;
        Courant().Etat = EtatCours::Pose;
        Courant().DomaineCours = S::Toutes();
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        EXPECT_TRUE(AjouterRessourceAuCours(c, prof, GenreRessource::Professeur, S::Toutes()));
        return c;
    }
    // Fetches the course, then measures from it: direction 1 goes towards later places, -1 towards
    // earlier ones, and 0 gives the present duration. The last two flags are in the other order
    // than in the function called, and its fourth argument stays false.
    static uint32_t Duree(uint32_t cours, int32_t direction, bool etendre = true, bool remplacant = false,
                          bool disponibilite = false)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        return DureeExtensibleCoursCourant(direction, etendre, disponibilite, false, remplacant);
    }
    uint32_t prof = 0;
};

TEST_F(DureeExtensibleTest, ACourseStretchesUpToTheFirstBusyPlaceOfItsDay)
{
    const uint32_t cours = Place(12, 2); // day 1, places 12 and 13
    Place(16, 1);
    EXPECT_EQ(Duree(cours, 0), 2u);
    EXPECT_EQ(Duree(cours, 1), 4u);  // 14 and 15
    EXPECT_EQ(Duree(cours, -1), 5u); // 9 to 11
    EXPECT_EQ(Duree(cours, 1, false), 1u) << "only a father shrinks";
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    EXPECT_EQ(DureeExtensibleCoursCourant(1, true, false, true, false), 1u);
    const uint32_t libre = Cours(PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(Duree(libre, 1), 9u);

    // An absent teacher stops a substitute's stretch: absent at place 14 of week 1.
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    ASSERT_TRUE(AjouterAbsence(14, 14, MotifAbsenceDIdent(1), prof, GenreRessource::Professeur));
    EXPECT_EQ(Duree(cours, 1), 4u);
    EXPECT_EQ(Duree(cours, 1, true, true), 2u);
}

TEST_F(DureeExtensibleTest, FathersShrinkToTheirSonsAndSonsStretchInsideTheirFather)
{
    const uint32_t pere = Cours(PeriodeCours::SemaineAB, S::Toutes(), ParenteCours::Pere);
    Courant().Duree = 5;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    auto fils = [&](uint32_t place) {
        const uint32_t f = Cours(PeriodeCours::SemaineAB, S::Toutes(), ParenteCours::Fils);
        Courant().Place = place;
        Courant().Duree = 1;
        Courant().CoursPere = pere;
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        EXPECT_TRUE(AjouterRelationCours(pere, f));
        EXPECT_TRUE(AjouterRessourceAuCours(f, prof, GenreRessource::Professeur, S::Toutes()));
        return f;
    };
    const uint32_t f1 = fils(1);
    fils(3);
    // The sons hold positions 1 and 3 of 0 to 4. Shrinking at the end drops position 4, shrinking
    // at the start drops position 0, so 4 remain either way.
    EXPECT_EQ(Duree(pere, -1, false), 4u); // the empty last position goes
    EXPECT_EQ(Duree(pere, 1, false), 4u);  // the empty first one
    EXPECT_EQ(Duree(pere, 1), 9u);         // unplaced, it may take a day
    // The unplaced father's places its teacher leaves free around the son.
    EXPECT_EQ(Duree(f1, 1), 2u);
    EXPECT_EQ(Duree(f1, -1), 2u);

    // Printed in one block only when every son is as long as the father, in its week kind.
    const auto monoBloc = ImpressionMonoBlocPossibleCoursCourant;
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    EXPECT_FALSE(monoBloc());
    for (uint32_t f : ListerCoursFils(pere)) {
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), f));
        Courant().Duree = 5;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    EXPECT_TRUE(monoBloc());
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), f1));
    EXPECT_FALSE(monoBloc());
}

TEST_F(DureeExtensibleTest, ASonOfAPlacedFatherStaysInsideItAndAnUnavailablePlaceStopsIt)
{
    const uint32_t pere = Place(10, 5, ParenteCours::Pere); // places 10 to 14
    const uint32_t fils = Place(1, 1, ParenteCours::Fils);  // place 11
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), fils));
    Courant().CoursPere = pere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    ASSERT_TRUE(AjouterRelationCours(pere, fils));
    // The father holds these places with the same teacher, yet it does not block its own son: from
    // 11 the son reaches 14, the father's last place, and backwards 10, its first.
    EXPECT_EQ(Duree(fils, 1), 4u);
    EXPECT_EQ(Duree(fils, -1), 2u);
    Place(13, 1);
    // The course now at 13 leaves only 12 to gain.
    EXPECT_EQ(Duree(fils, 1), 2u);
    ASSERT_TRUE(CreerDisponibilite(GenreArticleDeGenreRessource(GenreRessource::Professeur), prof,
                                   GD_IndisponibiliteDure, S::Toutes(), 10, 10));
    // Place 10 is unavailable to the teacher, which counts only when the availability flag is set:
    // 2 without it, 1 with it.
    EXPECT_EQ(Duree(fils, -1), 2u);
    EXPECT_EQ(Duree(fils, -1, true, false, true), 1u);
}

} // namespace test_semaines_cours
