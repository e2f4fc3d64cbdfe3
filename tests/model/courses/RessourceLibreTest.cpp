// The sessions of a complex course and the free resources: the first free run of places of a session,
// the alternation a son should have, whether a resource may join a course, the occurrences a father
// leaves to its sons, the marked cells, and the rows of a class's partitions.
#include "FixtureOperationsCours.h"

#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vok::test {
namespace {

namespace G = GenreRessource;

class RessourceLibre : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        InfosBase().NombrePlacesParSemaine = 50;
        prof = Professeur("A");
    }
    uint32_t Fils(uint32_t pere, uint32_t place, uint32_t duree, uint8_t periode)
    {
        const uint32_t f = Cours(S::Toutes(), periode);
        Famille(pere, f);
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, f));
        t->Place = place;
        t->Duree = duree;
        EXPECT_TRUE(XiModifier(t));
        return f;
    }
    static void Duree(uint32_t cours, uint32_t duree)
    {
        ASSERT_TRUE(ChercherCours(cours));
        ASSERT_TRUE(FixerDureeCoursCourant(duree));
    }
    uint32_t prof = 0;
};

TEST_F(RessourceLibre, TheFirstFreeRunOfASession)
{
    // A father whose only son holds its teacher everywhere: no free place.
    const uint32_t pere = Cours(S::Toutes());
    Relation(pere, G::Professeur, prof);
    Relation(Fils(pere, 0, 2, PeriodeCours::SemaineAB), G::Professeur, prof);
    ASSERT_TRUE(ChercherCours(pere));
    EvaluerSeanceCourante();
    EXPECT_EQ(EtatSeanceCourante().PremierePlaceLibre, 50u);
    EXPECT_EQ(EtatSeanceCourante().LongueurPlaceLibre, 0u);
    EXPECT_EQ(CoursCourant(), pere);

    // A father of three places whose session holds the teacher at the last one and a sister at the first
    // in week A: the run starts there on side B and ends at the session itself, which a copy must not
    // overlap.
    const uint32_t autre = Cours(S::Toutes());
    Duree(autre, 3);
    const uint32_t soeur = Fils(autre, 0, 1, PeriodeCours::SemaineA);
    const uint32_t seance = Fils(autre, 2, 1, PeriodeCours::SemaineAB);
    Relation(soeur, G::Professeur, prof);
    Relation(seance, G::Professeur, prof);
    ASSERT_TRUE(ChercherCours(seance));
    EvaluerSeanceCourante();
    const TEtatSeance& e = EtatSeanceCourante();
    EXPECT_EQ(e.PremierePlaceLibre, 0u);
    EXPECT_EQ(e.LongueurPlaceLibre, 2u);
    EXPECT_EQ(+e.CotePlaceLibre, 1);
    EXPECT_TRUE(e.ProfesseurDansPlusieursSeances);
    EXPECT_EQ(+e.EtatSeance, EtatCours::NonPlace);
    EXPECT_FALSE(e.SeanceAVider);
    // Another subject than the father's: the session has data of its own.
    ASSERT_TRUE(CreerMatiere("M", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(ChercherCours(seance));
    ASSERT_TRUE(FixerMatiereCoursCourant(maths));
    EvaluerSeanceCourante();
    EXPECT_TRUE(EtatSeanceCourante().SeanceAVider);
}

TEST_F(RessourceLibre, ASonTakesItsFathersAlternationOnTheSameWeeks)
{
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t f = Fils(pere, 0, 2, PeriodeCours::SemaineAB);
    ASSERT_TRUE(ChercherCours(pere));
    const uint32_t alternance = TableCoursCourante()->Alternance;
    ASSERT_TRUE(ChercherCours(f));
    EXPECT_EQ(AlternancePourSeance(), alternance);
    EXPECT_EQ(CoursCourant(), f);
}

TEST_F(RessourceLibre, AResourceJoinsAnUnplacedCourseUnlessItOrAnOverlappingSisterHasIt)
{
    const uint32_t salle = Salle("S1");
    const uint32_t pere = Cours(S::Toutes());
    Relation(pere, G::Salle, salle);
    const uint32_t seance = Fils(pere, 0, 1, PeriodeCours::SemaineAB);
    const uint32_t soeur = Fils(pere, 1, 1, PeriodeCours::SemaineAB);
    const uint32_t autreSoeur = Fils(pere, 0, 2, PeriodeCours::SemaineB);
    ASSERT_TRUE(ChercherCours(seance));
    EXPECT_TRUE(RessourceDisponiblePourCours(G::Salle, salle, S::Toutes(), false));
    // A sister at other places has it: still free.
    Relation(soeur, G::Salle, salle);
    ASSERT_TRUE(ChercherCours(seance));
    EXPECT_TRUE(RessourceDisponiblePourCours(G::Salle, salle, S::Toutes(), false));
    // One at the same place: taken.
    Relation(autreSoeur, G::Salle, salle);
    ASSERT_TRUE(ChercherCours(seance));
    EXPECT_FALSE(RessourceDisponiblePourCours(G::Salle, salle, S::Toutes(), false));
    EXPECT_EQ(CoursCourant(), seance);
    // The course itself has it.
    const uint32_t simple = Cours(S::Toutes());
    Relation(simple, G::Professeur, prof);
    ASSERT_TRUE(ChercherCours(simple));
    EXPECT_FALSE(RessourceDisponiblePourCours(G::Professeur, prof, S::Toutes(), false));
    EXPECT_TRUE(RessourceDisponiblePourCours(G::Professeur, Professeur("B"), S::Toutes(), false));
}

TEST_F(RessourceLibre, ASessionTakesARoomOfSeveralOccurrencesOnlyWhereItsFatherLeavesOneFree)
{
    const uint32_t salle = Salle("Labo", 2);
    const uint32_t pere = Cours(S::Toutes());
    Relation(pere, G::Salle, salle);
    Relation(pere, G::Salle, salle);
    const uint32_t a = Fils(pere, 0, 2, PeriodeCours::SemaineA), b = Fils(pere, 0, 1, PeriodeCours::SemaineAB);
    const uint32_t seance = Fils(pere, 0, 2, PeriodeCours::SemaineAB);
    const uint32_t quinzaine = Fils(pere, 0, 2, PeriodeCours::SemaineQ);
    Relation(a, G::Salle, salle);
    ASSERT_TRUE(ChercherCours(seance));
    // One of the two used at each place in week A.
    EXPECT_FALSE(OccurrencesEpuiseesDansPere(G::Salle, salle, S::Toutes()));
    // Both used at the first place in week A: a session of both weeks cannot take it, a fortnight
    // one still can in week B.
    Relation(b, G::Salle, salle);
    ASSERT_TRUE(ChercherCours(seance));
    EXPECT_TRUE(OccurrencesEpuiseesDansPere(G::Salle, salle, S::Toutes()));
    ASSERT_TRUE(ChercherCours(quinzaine));
    EXPECT_FALSE(OccurrencesEpuiseesDansPere(G::Salle, salle, S::Toutes()));
    // A room the father does not hold is used up; a course that is no son is never limited.
    ASSERT_TRUE(ChercherCours(seance));
    EXPECT_TRUE(OccurrencesEpuiseesDansPere(G::Salle, Salle("Autre", 2), S::Toutes()));
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_FALSE(OccurrencesEpuiseesDansPere(G::Salle, salle, S::Toutes()));
    EXPECT_EQ(CoursCourant(), pere);
}

TEST_F(RessourceLibre, AMarkedCellHoldingNoCourseIsFreeWhenMarkedCellsAreOff)
{
    const uint32_t salle = Salle("S1");
    const uint32_t cours = Cours(S::Toutes());
    Placer(cours, 10, S::Toutes());
    // The room is softly unavailable at the course's places: its cells are marked and hold no course.
    ASSERT_TRUE(CreerDisponibilite(GA_Salle, salle, GD_IndisponibiliteSouple, S::Toutes(), 11, 10));
    // The placement's own occupancy answers; injected failure: it throws once `lever` is set.
    bool lever = false;
    CrochetsRoutinesCours routines = CrochetsDesRoutinesCours();
    routines.CaseAnnuelleRessource = [&, reel = routines.CaseAnnuelleRessource](uint8_t genre, uint32_t ressource,
                                                                              uint32_t place, int32_t semaine,
                                                                              uint32_t ignore) {
        if (lever)
            throw std::runtime_error("occupation");
        return reel(genre, ressource, place, semaine, ignore);
    };
    Installer(CrochetsDesRoutinesCours(), routines);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(AvecCasesMarquees());
    EXPECT_FALSE(RessourceLibreSurPlaces(G::Salle, salle, PeriodeCours::SemaineAB, 10, 2, S::Toutes(), 0));
    EXPECT_TRUE(RessourceLibreSurPlaces(G::Salle, salle, PeriodeCours::SemaineAB, 12, 2, S::Toutes(), 0));
    EXPECT_TRUE(RessourceDisponiblePourCours(G::Salle, salle, S::Toutes(), false));
    EXPECT_TRUE(AvecCasesMarquees());
    lever = true;
    EXPECT_THROW(RessourceDisponiblePourCours(G::Salle, salle, S::Toutes(), false), std::runtime_error);
    EXPECT_TRUE(AvecCasesMarquees());
    // A cell holding the room's only occurrence is busy whatever the marks.
    lever = false;
    const uint32_t autre = Cours(S::Toutes());
    Relation(autre, G::Salle, salle);
    Placer(autre, 10, S::Toutes());
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_FALSE(RessourceDisponiblePourCours(G::Salle, salle, S::Toutes(), false));
    // Out of the grid, a resource of one occurrence is free.
    EXPECT_TRUE(RessourceLibreSurPlaces(G::Salle, salle, PeriodeCours::SemaineAB, 50, 2, S::Toutes(), 0));
}

TEST_F(RessourceLibre, TheRowsOfAClassesPartitions)
{
    const uint32_t classe = Classe("6A");
    ASSERT_TRUE(CreerPartition("Groupes", classe, 0));
    const uint32_t p1 = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, p1, false));
    const uint32_t g1 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(CreerPartieDeClasse("G2", classe, p1, false));
    const uint32_t g2 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(CreerPartition("Vide", classe, 0));
    const uint32_t p2 = XiNumeroCourant(cadre::Handle(TablePartition));
    PreparerPartitionsDeClasse(classe);
    const auto& lignes = PartitionsDeClasseLignes();
    ASSERT_EQ(NombreLignesPartitionsDeClasse(), 4u);
    struct Attendu {
        uint8_t partition, partie;
        uint32_t enregistrement;
    };
    const Attendu attendus[] = {{1, 0, p1}, {0, 1, g1}, {0, 1, g2}, {1, 0, p2}};
    for (size_t i = 0; i < 4; ++i) {
        const TLignePartitionsDeClasse& l = lignes[i];
        EXPECT_EQ(+l.Cle, 1);
        EXPECT_EQ(l.Zero1 | l.Zero2, 0);
        EXPECT_EQ(+l.LignePartition, +attendus[i].partition) << i;
        EXPECT_EQ(+l.LignePartition2, +attendus[i].partition) << i;
        EXPECT_EQ(+l.LignePartie, +attendus[i].partie) << i;
        EXPECT_EQ(l.Enregistrement, attendus[i].enregistrement) << i;
    }
    LibererPartitionsDeClasse();
    EXPECT_EQ(NombreLignesPartitionsDeClasse(), 0u);
}

} // namespace
} // namespace vok::test
