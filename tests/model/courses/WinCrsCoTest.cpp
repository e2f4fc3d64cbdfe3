// Separating a course on some of its weeks: what is left unchanged, the source and the copy of a placed
// course, a family separated as a whole, links that no longer meet the course, the weekly timetable's hold
// released once on every path; and the scaled alternation.
#include "FixtureOperationsCours.h"

#include "framework/base/Crochets.h"
#include "model/calendar/Alternances.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/records/GenresRessources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vok::test {
namespace {

class SeparationCours : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        InfosBase().NombrePlacesParSemaine = 50;
        CrochetsEmploiDuTempsParSemaine edt = CrochetsDeLEmploiDuTempsParSemaine();
        edt.Recalculer = [this] { ++recalculs; };
        emploiDuTemps = std::make_unique<TInstallationCrochet<CrochetsEmploiDuTempsParSemaine>>(
            CrochetsDeLEmploiDuTempsParSemaine(), edt);
    }
    void TearDown() override
    {
        emploiDuTemps.reset();
        FixtureOperationsCours::TearDown();
    }
    void Isoler(uint32_t cours, const S& w)
    {
        ASSERT_TRUE(ChercherCours(cours));
        recalculs = 0;
        IsolerCoursSurSemaines(w);
        EXPECT_EQ(CoursCourant(), cours);
        EXPECT_EQ(recalculs, 1);
        EXPECT_FALSE(SeparationEnCours());
    }
    int32_t recalculs = 0;
    std::unique_ptr<TInstallationCrochet<CrochetsEmploiDuTempsParSemaine>> emploiDuTemps;
};

TEST_F(SeparationCours, ACourseThatCannotBeSeparatedIsLeftAsItWas)
{
    InfosBase().SemainesFeriees = Semaines(21, 22);
    const uint32_t cours = Cours(Semaines(1, 22));
    Relation(cours, GenreRessource::Professeur, Professeur("Martin"));
    const S cas[] = {Semaines(30, 40), Semaines(1, 22), Semaines(1, 20)};
    for (const S& w : cas) {
        const uint32_t avant = NombreCours();
        const TCours lu = Lu(cours);
        Isoler(cours, w);
        EXPECT_EQ(NombreCours(), avant);
        EXPECT_EQ(Lu(cours).DomainePotentiel, lu.DomainePotentiel);
    }
}

TEST_F(SeparationCours, APlacedCourseSeparatedOnWeeksItIsNotPlacedInLosesItsPlaceAndTheCopyKeepsIt)
{
    const uint32_t cours = Cours(S::Toutes(), PeriodeCours::SemaineA);
    Relation(cours, GenreRessource::Classe, Classe("6A"));
    const uint32_t prof = Professeur("Martin");
    Relation(cours, GenreRessource::Professeur, prof, Semaines(30, 52));
    Placer(cours, 10, Semaines(21, 52));
    const uint32_t avant = NombreCours();
    Isoler(cours, Semaines(1, 20));
    ASSERT_EQ(NombreCours(), avant + 1);
    const TCours source = Lu(cours);
    EXPECT_EQ(source.DomainePotentiel, Semaines(1, 20));
    EXPECT_EQ(+source.Etat, EtatCours::NonPlace);
    EXPECT_EQ(+source.Place, NONPLACE());
    EXPECT_EQ(+source.Periode, PeriodeCours::SemaineQ);
    // The teacher's weeks no longer meet the source: its link went.
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes()), 0u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, S::Toutes()), 1u);
    uint32_t copie = 0;
    for (uint32_t k = 1; k <= NombreCours() + 1; ++k)
        if (k != cours && ChercherCours(k) && +Lu(k).IdentifiantCours == +source.IdentifiantCours)
            copie = k;
    ASSERT_NE(copie, 0u);
    const TCours c = Lu(copie);
    EXPECT_EQ(c.DomainePotentiel, Semaines(21, 52));
    EXPECT_EQ(c.DomaineCours, Semaines(21, 52));
    EXPECT_EQ(+c.Etat, EtatCours::Pose);
    EXPECT_EQ(+c.Place, 10u);
    EXPECT_EQ(+c.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+c.CoursPere, copie);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(copie, GenreRessource::Professeur, Semaines(30, 52)), 1u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(copie, GenreRessource::Classe, Semaines(21, 52)), 1u);
}

TEST_F(SeparationCours, AFamilyIsSeparatedWholeAndASonKeepsItsPlace)
{
    const uint32_t pere = Cours(S::Toutes()), f1 = Cours(S::Toutes()), f2 = Cours(S::Toutes());
    Famille(pere, f1);
    Famille(pere, f2);
    Placer(pere, 10, Semaines(21, 52));
    Placer(f1, 0, Semaines(21, 52));
    Placer(f2, 2, Semaines(21, 52));
    const uint32_t avant = NombreCours();
    // From a son: the father goes first.
    Isoler(f2, Semaines(1, 20));
    ASSERT_EQ(NombreCours(), avant + 3);
    EXPECT_EQ(ListerCoursFils(pere), (std::vector<uint32_t>{f1, f2}));
    EXPECT_EQ(+Lu(f2).Etat, EtatCours::NonPlace);
    EXPECT_EQ(+Lu(f2).Place, 2u);
    EXPECT_EQ(+Lu(pere).Place, NONPLACE());
    uint32_t nouveauPere = 0;
    for (uint32_t k = 1; k <= NombreCours() + 3; ++k)
        if (k != pere && ChercherCours(k) && +Lu(k).Parente == ParenteCours::Pere)
            nouveauPere = k;
    ASSERT_NE(nouveauPere, 0u);
    const std::vector<uint32_t> fils = ListerCoursFils(nouveauPere);
    ASSERT_EQ(fils.size(), 2u);
    for (uint32_t f : fils) {
        EXPECT_EQ(+Lu(f).CoursPere, nouveauPere);
        EXPECT_EQ(Lu(f).DomainePotentiel, Semaines(21, 52));
        EXPECT_EQ(+Lu(f).Etat, EtatCours::Pose);
    }
    EXPECT_EQ(+Lu(nouveauPere).Place, 10u);
}

TEST_F(SeparationCours, TheHoldIsReleasedOnceAndTheCourseComesBackWhenAStepFails)
{
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, GenreRessource::Classe, Classe("6A"));
    // Injects a failure in place of the weekly timetable of the absences.
    TInstallationCrochet<CrochetsRoutinesCours> echec(CrochetsDesRoutinesCours(), [] {
        CrochetsRoutinesCours c = CrochetsDesRoutinesCours();
        c.TransfererSemainesCours = [](uint32_t, uint32_t, const S&) { throw std::runtime_error("échec"); };
        return c;
    }());
    ASSERT_TRUE(ChercherCours(cours));
    recalculs = 0;
    EXPECT_THROW(IsolerCoursSurSemaines(Semaines(1, 20)), std::runtime_error);
    EXPECT_EQ(recalculs, 1);
    EXPECT_EQ(CoursCourant(), cours);
    EXPECT_FALSE(SeparationEnCours());
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(SeparationCours, AScaledAlternationIsFoundOrCreatedAndNeverDividesByZero)
{
    // 18 over 36 counted weeks cut to 18: 9, created when no alternation has that value.
    const uint32_t a = AlternanceProportionnelle(18, Semaines(1, 36), Semaines(1, 18), 0);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(NumerateurAlternance(a), 9u);
    EXPECT_EQ(AlternanceProportionnelle(27, Semaines(1, 36), Semaines(1, 12), 0), a);
    // Halves go away from zero: 5 x 3 / 2 = 7.5 finds the alternation of 8.
    ASSERT_TRUE(CreerAlternance("H8", 8, FrequenceHebdomadaire, {}));
    EXPECT_EQ(NumerateurAlternance(AlternanceProportionnelle(5, Semaines(1, 2), Semaines(1, 3), 0)), 8u);
    // Old weeks without a counted week: the value is kept.
    InfosBase().SemainesFeriees = Semaines(40, 41);
    EXPECT_EQ(NumerateurAlternance(AlternanceProportionnelle(9, Semaines(40, 41), Semaines(1, 10), 0)), 9u);
}

} // namespace
} // namespace vok::test
