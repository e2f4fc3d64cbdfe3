/*
 * Builds the replacement summary from a small placed timetable and checks its rows, durations,
 * visibility and subjects. The fixture creates one cancelled course and its substitute, then lists
 * the teachers to summarise. Each test may add courses, availabilities or subjects before it calls
 * ConstruireRecapitulatif, and then reads the result through the table's current record or as
 * copies from Lignes. Records are reached through shared current-record buffers, so a row or
 * course has to be read or positioned before its fields are used.
 */
#include "absences/WinAffRecapitulatifRemplacement.h"

#include "absences/WinAbsen.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/RessourcesParGenre.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace test_recapitulatif_remplacement {

using S = TypeDomaineHebdomadaire;

// The second teacher's course on Tuesday (8 places a day, from place 8, 6 places, every week), cancelled by
// his absence in weeks 3 and 4, where the third teacher stands in for its first three places.
class RecapitulatifRemplacementTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The summary period is set to the whole school year, so that weeks 3 and 4 are not cut
        // off by whatever bounds were there before.
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), InfosBase().DateDebutAnnee);
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), InfosBase().DateFinAnnee);
        prof3 = Professeur("BERNARD");
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}});
        Placer(cours, 8, S::Toutes());
        ASSERT_TRUE(AjouterAnnulation(cours, 1, S::DeA(3, 4)));
        substitut = Substitut(prof3, 8, S::DeA(3, 4));
        InitialiserListeCardinaux(profs);
        // The absent teacher, prof2, is left out of the list; prof1 is in it although he replaces
        // nobody here, which lets a test check that he gets no row.
        for (uint32_t p : {prof1, prof3})
            AjouterEnFinDeListe(p, profs);
    }
    void TearDown() override
    {
        LibererTableRecapitulatif();
        LibererListeCardinaux(profs);
        // Both guards refer to the period bounds, so they are released before the parent fixture
        // is torn down, in the reverse order of their creation.
        fin.reset();
        debut.reset();
        EcolePlacement::TearDown();
    }
    // Places a three-place course for the given teacher, marks it as a replacement and links it to
    // the member cours, which must therefore exist already. The checks are EXPECT because ASSERT
    // macros cannot be used in a function that returns a value.
    uint32_t Substitut(uint32_t professeur, uint32_t place, const S& semaines)
    {
        const uint32_t s = Cours(3, {{GProf, professeur}, {GClasse, classe1}});
        Placer(s, place, semaines);
        // This is the shared current course record: it is loaded with s, changed in place, and
        // stored only by XiModifier.
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = semaines;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(AjouterRelationCoursSubstitut(cours, s, semaines));
        return s;
    }
    // The rows in display order.
    static std::vector<TLigneRecapitulatif> Lignes()
    {
        std::vector<TLigneRecapitulatif> lignes;
        TLigneRecapitulatif* t = TableRecapitulatif();
        // Each step reloads the same record, so the row is copied before moving on.
        for (bool ok = XiPremier(t, IndexRecapitulatifAffiche); ok; ok = XiSuivant(t, IndexRecapitulatifAffiche))
            lignes.push_back(*t);
        return lignes;
    }
    static TypeDuree Pas(double n) { return TOutilDuree::DureeDeNombreDePas(n); }

    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
    uint32_t prof3 = 0, cours = 0, substitut = 0;
    // Value-initialised because GoogleTest still calls TearDown when an ASSERT stops SetUp before
    // InitialiserListeCardinaux.
    TListeCardinaux profs{};
};

TEST_F(RecapitulatifRemplacementTest, ATwoWeekSubstituteGivesTwoRowsUnderItsTeachersTotalAndNoneForTheOthers)
{
    ConstruireRecapitulatif(profs, 2, true);
    const std::vector<TLigneRecapitulatif> l = Lignes();
    // Fatal on purpose: the indexing below would run past the vector if rows were missing.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Total, 1);
    EXPECT_EQ(l[0].ProfesseurRemplacant, prof3);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(l[i].Total, 0);
        EXPECT_EQ(l[i].CoursSubstitut, substitut);
        EXPECT_EQ(l[i].CoursNormal, cours);
        // PlaceFin is inclusive: three places from 8 end at 10, a difference of 2.
        EXPECT_EQ(l[i].PlaceFin - l[i].PlaceDebut, 2u);
        // The replaced course's teacher is the absent one, not the substitute.
        ASSERT_NE(l[i].RessourcesCoursRemplace, nullptr);
        EXPECT_EQ(l[i].RessourcesCoursRemplace->Listes[GProf].Nombre, 1u);
        EXPECT_EQ(l[i].RessourcesCoursRemplace->Listes[GProf].Elements[0], prof2);
    }
    EXPECT_TRUE(l[1].Semaine.Contient(3));
    EXPECT_TRUE(l[2].Semaine.Contient(4));
    EXPECT_EQ(l[1].PlaceDebut, PlaceCalendaire(8, 3));
    // Three places in each of two weeks give 6 steps; the total row and the grand totals agree
    // because only one teacher has rows.
    EXPECT_NEAR(l[0].DureeTotale.Valeur, Pas(6).Valeur, 1e-9);
    EXPECT_NEAR(TotauxRecapitulatif().Totale.Valeur, Pas(6).Valeur, 1e-9);
    // No priority slot and no normal course of his that day (the substitute itself does not count).
    EXPECT_NEAR(l[0].DureeAutre.Valeur, Pas(6).Valeur, 1e-9);
    EXPECT_NEAR(l[0].DureeEtab.Valeur, 0.0, 1e-9);
}

TEST_F(RecapitulatifRemplacementTest, PlacesAreCountedByKindPriorityFirstThenADayWithANormalCourse)
{
    // The range covers places 8 and 9, so of the substitute's places 8 to 10 only the last has no
    // priority.
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, prof3, GD_RemplacementPriorite1, S::Toutes(), 9, 8));
    ConstruireRecapitulatif(profs, 2, true);
    std::vector<TLigneRecapitulatif> l = Lignes();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(l[1].DureeP1.Valeur, Pas(2).Valeur, 1e-9);
    EXPECT_NEAR(l[1].DureeAutre.Valeur, Pas(1).Valeur, 1e-9);
    EXPECT_NEAR(l[1].DureeEtab.Valeur, 0.0, 1e-9);

    // A normal course of his on Tuesday afternoon in week 4 only: that week's last place is of the school.
    const uint32_t mardi = Cours(1, {{GProf, prof3}, {GClasse, classe2}});
    // With 8 places a day from place 8, Tuesday runs from 8 to 15; place 14 is on that day without
    // overlapping the substitute.
    Placer(mardi, 14, S::DeA(4, 4));
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, prof3, GD_RemplacementPriorite2, S::Toutes(), 9, 9));
    ConstruireRecapitulatif(profs, 2, true);
    l = Lignes();
    ASSERT_EQ(l.size(), 3u);
    // Priority 2 painted over the second place took it from priority 1.
    EXPECT_NEAR(l[1].DureeP1.Valeur, Pas(1).Valeur, 1e-9);
    EXPECT_NEAR(l[1].DureeP2.Valeur, Pas(1).Valeur, 1e-9);
    EXPECT_NEAR(l[1].DureeAutre.Valeur, Pas(1).Valeur, 1e-9);
    // Place 10 moves from Autre to Etab in week 4 only, as the kinds are exclusive.
    EXPECT_NEAR(l[2].DureeEtab.Valeur, Pas(1).Valeur, 1e-9);
    EXPECT_NEAR(l[2].DureeAutre.Valeur, 0.0, 1e-9);
    // Over both weeks: 2 steps of priority 1, 2 of priority 2, 1 of Etab and 1 of Autre, which add
    // up to the 6 replaced.
    EXPECT_NEAR(l[0].DureeP1.Valeur, Pas(2).Valeur, 1e-9);
    EXPECT_NEAR(l[0].DureeP2.Valeur, Pas(2).Valeur, 1e-9);
    EXPECT_NEAR(TotauxRecapitulatif().Etab.Valeur, Pas(1).Valeur, 1e-9);
    EXPECT_NEAR(TotauxRecapitulatif().Autre.Valeur, Pas(1).Valeur, 1e-9);
}

TEST_F(RecapitulatifRemplacementTest, CollapsedOnlyTheTotalRowsShowAndTheTotalsStayWhole)
{
    // The first teacher stands in for the course's last three places in week 3.
    Substitut(prof1, 11, S::DeA(3, 3));
    ConstruireRecapitulatif(profs, 1, true);
    EXPECT_EQ(NombreLignesVisiblesRecapitulatif(), 2u);
    ASSERT_TRUE(AllerALigneRecapitulatif(1));
    EXPECT_EQ(TableRecapitulatif()->Total, 1);
    EXPECT_EQ(EstDeploye(), 0);
    // 6 steps for prof3 plus 3 for prof1: hidden detail rows still count.
    EXPECT_NEAR(TotauxRecapitulatif().Totale.Valeur, Pas(9).Valeur, 1e-9);

    // One teacher expanded; the row stays current.
    const uint32_t premier = TableRecapitulatif()->ProfesseurRemplacant;
    DefinirDeploiement(premier, true);
    ASSERT_TRUE(AllerALigneRecapitulatif(1));
    EXPECT_EQ(EstDeploye(), 1);
    // Two total rows plus the expanded teacher's details: two weeks for prof3, one for prof1. The
    // test accepts either teacher as the current one.
    EXPECT_EQ(NombreLignesVisiblesRecapitulatif(), premier == prof3 ? 4u : 3u);
    int32_t details = 0;
    // prof3's two detail rows are visited even if prof1 is the one expanded.
    ParcourirLignesDuProfesseur(prof3, false, [&] {
        ++details;
        return 0;
    });
    EXPECT_EQ(details, 2);
    AppliquerNiveau(profs, 2);
    // Two totals and three details, now that level 2 expands both teachers.
    EXPECT_EQ(NombreLignesVisiblesRecapitulatif(), 5u);
}

TEST_F(RecapitulatifRemplacementTest, TheReplacedCourseShowsTheSubjectItsReplacedTeacherTeachesInIt)
{
    ASSERT_TRUE(CreerMatiere("MA", "Mathématiques"));
    // The number is taken at once, since creating the next subject changes the current record.
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("HG", "Histoire-géographie"));
    const uint32_t hg = XiNumeroCourant(cadre::Handle(TableMatiere));
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, cours));
    c->Matiere = maths;
    ASSERT_TRUE(XiModifier(c));
    // Without a subject of his own in the course, the course's.
    ConstruireRecapitulatif(profs, 2, true);
    std::vector<TLigneRecapitulatif> l = Lignes();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].MatiereCoursRemplace, maths);

    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    // Only the teacher's relation gets the other subject; the course keeps maths, so the rows can
    // show hg only if the relation takes precedence.
    for (uint32_t n : RelationsDuCours(cours)) {
        ASSERT_TRUE(XiLireArticle(r, n));
        if (r->GenreRessource == GProf) {
            r->Matiere = hg;
            ASSERT_TRUE(XiModifier(r));
        }
    }
    ConstruireRecapitulatif(profs, 2, true);
    l = Lignes();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].MatiereCoursRemplace, hg);
    EXPECT_EQ(l[2].MatiereCoursRemplace, hg);
}

} // namespace test_recapitulatif_remplacement
