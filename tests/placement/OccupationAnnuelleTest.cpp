#include <gtest/gtest.h>

#include "model/courses/CrochetsOperationsCours.h"
#include "placement/solver/ContextePlacement.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/records/ConversionClasses.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Salles.h"
#include "placement/model/OccupationAnnuelle.h"
#include "support/EcolePlacement.h"

#include <cstdint>
#include <vector>

namespace test_occupation_annuelle {

using namespace vok::test;

class OccupationAnnuelle : public EcolePlacement {};

TEST_F(OccupationAnnuelle, CoursDansDeuxRelationsDUneRessourceEtLigneResume)
{
    // The first teacher holds the first course twice: its cells show "several courses".
    ASSERT_TRUE(AjouterRessourceAuCours(c1, prof1, GProf, S::Toutes()));
    TVokAnnuelRessource annuel;
    annuel.RemplirCours(GProf, prof1, false, 0, S::Toutes(), false);
    EXPECT_EQ(annuel.ValeurCase(5, 2), CaseAnnuelle::Plusieurs);
    EXPECT_EQ(annuel.ValeurCase(5, 3), CaseAnnuelle::Plusieurs);
    EXPECT_EQ(annuel.ValeurCase(5, 9), c2);
    EXPECT_EQ(annuel.ValeurCase(5, 4), 0u);
    EXPECT_EQ(annuel.ValeurCase(0, 9), c2);

    // Weeks A and weeks B hold two courses at one place: each week its own, row 0 the larger.
    TVokAnnuelRessource second;
    second.RemplirCours(GProf, prof2, false, 0, S::Toutes(), false);
    EXPECT_EQ(second.ValeurCase(1, 24), coursA);
    EXPECT_EQ(second.ValeurCase(2, 24), coursB);
    EXPECT_EQ(second.ValeurCase(0, 24), std::max(coursA, coursB));

    // The excluded course leaves no trace; out of range reads 0.
    TVokAnnuelRessource sans;
    sans.RemplirCours(GProf, prof1, false, c2, S::Toutes(), false);
    EXPECT_EQ(sans.ValeurCase(5, 9), 0u);
    EXPECT_EQ(sans.Case(53, 2), 0u);
    EXPECT_EQ(sans.Case(5, sans.NombreCases()), 0u);
}

TEST_F(OccupationAnnuelle, PaireSepareLesSemainesAEtB)
{
    TVokAnnuelRessource annuel;
    annuel.RemplirCours(GProf, prof2, false, 0, S::Toutes(), false);
    TOccupationAB paire;
    annuel.ExtrairePaire(paire, S::Toutes());
    EXPECT_EQ(paire[0][24] & CaseAnnuelle::Valeur, coursA);
    EXPECT_EQ(paire[1][24] & CaseAnnuelle::Valeur, coursB);
    EXPECT_EQ(paire[0][17] & CaseAnnuelle::Valeur, c4);
    EXPECT_EQ(paire[1][17] & CaseAnnuelle::Valeur, c4);

    // The model's hook counts the courses of a resource with its linked ones.
    std::vector<uint32_t> a, b;
    ASSERT_TRUE(CrochetsDuMasqueCours().OccupationABRessource(GProf, prof2, S::Toutes(), a, b));
    EXPECT_EQ(a[24] & CaseAnnuelle::Valeur, 1u);
    EXPECT_EQ(b[24] & CaseAnnuelle::Valeur, 1u);
    EXPECT_EQ(a[0] & CaseAnnuelle::Valeur, 0u);
}

TEST_F(OccupationAnnuelle, SalleDePlusieursOccurrencesCompteLesCours)
{
    Placer(quinzaine, 5, S::Toutes());
    Placer(c10, 5, S::Toutes());
    TVokAnnuelRessource annuel;
    annuel.RemplirCours(GSalle, salle2, false, 0, S::Toutes(), false);
    EXPECT_TRUE(annuel.Compter());
    EXPECT_EQ(annuel.ValeurCase(7, 5), 2u);
    EXPECT_EQ(annuel.ValeurCase(7, 6), 2u);
    EXPECT_EQ(annuel.ValeurCase(7, 7), 0u);
    annuel.Vider(-1);
    EXPECT_FALSE(annuel.Compter());
    EXPECT_EQ(annuel.NombreRemplissages(), 0u);
    EXPECT_EQ(annuel.ValeurCase(7, 5), 0u);
}

TEST_F(OccupationAnnuelle, MarqueDesSemainesSemblablesTantQueToutesLesSemainesAConcordent)
{
    // The first teacher is never there at places 0 and 1 (kind 2) in every week.
    TVokAnnuelRessource annuel;
    annuel.RemplirDisponibilites(GProf, prof1, S::Toutes());
    EXPECT_EQ(annuel.DrapeauxCase(4, 0), CaseAnnuelle::Genre2);
    EXPECT_EQ(annuel.DrapeauxCase(0, 1), CaseAnnuelle::Genre2);
    TOccupationAB paire;
    annuel.ExtrairePaire(paire, S::Toutes());
    EXPECT_EQ(paire[0][0], CaseAnnuelle::Genre2 | CaseAnnuelle::MemesSemaines);
    EXPECT_EQ(paire[1][1], CaseAnnuelle::Genre2 | CaseAnnuelle::MemesSemaines);
    EXPECT_EQ(paire[0][2], 0u);

    // A week A with a further kind at place 0: the mark leaves the A half only.
    S semaine3 = S::Vide();
    semaine3.Inclure(3);
    ASSERT_TRUE(CreerDisponibilite(0, prof1, 0, semaine3, 0, 0));
    TVokAnnuelRessource autre;
    autre.RemplirDisponibilites(GProf, prof1, S::Toutes());
    autre.ExtrairePaire(paire, S::Toutes());
    EXPECT_EQ(paire[0][0], CaseAnnuelle::Genre2 | CaseAnnuelle::Genre0);
    EXPECT_EQ(paire[0][1], CaseAnnuelle::Genre2 | CaseAnnuelle::MemesSemaines);
    EXPECT_EQ(paire[1][0], CaseAnnuelle::Genre2 | CaseAnnuelle::MemesSemaines);
}

TEST_F(OccupationAnnuelle, UneSemaineQuiRevientApresUneAutreEstRepliee)
{
    // Weeks A 1 and 5 hold one course at place 38, week A 3 another: two courses in the A half.
    S unEtCinq = S::Vide(), trois = S::Vide();
    unEtCinq.Inclure(1);
    unEtCinq.Inclure(5);
    trois.Inclure(3);
    const uint32_t x = Cours(1, {{GProf, prof2}}), y = Cours(1, {{GProf, prof2}});
    Placer(x, 38, unEtCinq);
    Placer(y, 38, trois);
    TVokAnnuelRessource annuel;
    annuel.RemplirCours(GProf, prof2, false, 0, S::Toutes(), false);
    TOccupationAB paire;
    annuel.ExtrairePaire(paire, S::Toutes());
    EXPECT_EQ(paire[0][38] & CaseAnnuelle::Valeur, CaseAnnuelle::Plusieurs);
    EXPECT_EQ(paire[1][38] & CaseAnnuelle::Valeur, 0u);
    annuel.ExtrairePaire(paire, unEtCinq);
    EXPECT_EQ(paire[0][38] & CaseAnnuelle::Valeur, x);
}

TEST(OccupationAnnuellePaires, CompatibiliteEtAjout)
{
    TOccupationAB p, q;
    AllouerOccupationAB(p, 4);
    AllouerOccupationAB(q, 4);
    p[0][1] = 7;
    q[0][1] = 7;
    q[1][2] = 9 | CaseAnnuelle::Genre1;
    EXPECT_TRUE(OccupationsABCompatibles(p, q));
    q[0][1] = 8;
    EXPECT_FALSE(OccupationsABCompatibles(p, q));

    TOccupationAB cible = p;
    AjouterOccupationAB(false, q, cible);
    EXPECT_EQ(cible[0][1], CaseAnnuelle::Plusieurs);
    EXPECT_EQ(cible[1][2], 9 | CaseAnnuelle::Genre1);
    cible = p;
    AjouterOccupationAB(true, q, cible);
    EXPECT_EQ(cible[0][1], 15u);
}

TEST(OccupationAnnuellePaires, DefautsDesPinceaux)
{
    const TPinceauDisponibilites& p = ContextePlacement().Pinceau;
    EXPECT_EQ(p.Etat, 2);
    EXPECT_EQ(p.Drapeaux[0], 0x40000000u);
    EXPECT_EQ(p.Drapeaux[1], 0x40000000u);
    EXPECT_EQ(p.CouleurFond, 16512u);
}

TEST_F(OccupationAnnuelle, LesCrochetsDuModeleLisentLOccupationEnComptant)
{
    // The gym of two occurrences holds the fortnight course and the group's course at place 12.
    Placer(quinzaine, 12, S::Toutes());
    Placer(c10, 12, S::Toutes());
    ASSERT_TRUE(CreerDisponibilite(GenreArticleDeGenreRessource(GSalle), salle2, 2, S::Toutes(), 13, 13));
    TOccupationSalle occupation;
    CrochetsDesSalles().RemplirOccupation(salle2, S::Toutes(), occupation);
    EXPECT_EQ(occupation.CaseSemaine(3, 12) & MasqueCompteOccupation, 2u);
    EXPECT_EQ(occupation.CaseResume(12) & MasqueCompteOccupation, 2u);
    EXPECT_NE(occupation.CaseSemaine(3, 13) & IndisponibiliteStricte, 0u);
    EXPECT_EQ(NombreMaxOccupationSalle(salle2, S::Toutes()), 2u);

    // A teacher holding two of its courses at one place.
    Placer(c3, 2, S::Toutes());
    EXPECT_EQ(CrochetsDesDonneesRessources().OccupationMaxProfesseur(prof2, S::Toutes()), 1u);
    Placer(c4, 2, S::Toutes());
    EXPECT_EQ(CrochetsDesDonneesRessources().OccupationMaxProfesseur(prof2, S::Toutes()), 2u);

    // One cell of a resource, a course left out; the first teacher's unavailability is flagged.
    const auto& caseAnnuelle = CrochetsDesRoutinesCours().CaseAnnuelleRessource;
    struct Cas {
        uint32_t Place, Ignore, Nombre;
        bool Indisponible;
    };
    for (const Cas& c : {Cas{2, 0, 1, false}, Cas{2, c1, 0, false}, Cas{0, 0, 0, true}, Cas{9, 0, 1, false}}) {
        const auto [nombre, drapeaux] = caseAnnuelle(GProf, prof1, c.Place, 7, c.Ignore);
        EXPECT_EQ(nombre, c.Nombre) << c.Place << " " << c.Ignore;
        EXPECT_EQ((drapeaux & CaseAnnuelle::Genre2) != 0, c.Indisponible) << c.Place;
    }
}

// The second class made a part of the first class's partition: its course must not meet a course of
// the first class, while the parts of that partition may share its places.
TEST_F(OccupationAnnuelle, UneClasseDevientPartieSiSesCoursNeRencontrentPasLaClasseReceptrice)
{
    const auto& compatibles = CrochetsDeLaConversionClasses().OccupationsCompatibles;
    ASSERT_TRUE(compatibles);
    struct Cas {
        const char* Quoi;
        uint32_t Place;
        bool AutrePartition;
        bool Compatible;
    };
    for (const Cas& cas : {Cas{"place libre", 9, false, true}, Cas{"sur un cours de la classe", 30, false, false},
                           Cas{"sur une partie de la partition", 17, false, true},
                           Cas{"sur une partie d'une autre partition", 17, true, false}}) {
        SCOPED_TRACE(cas.Quoi);
        Placer(c2, cas.Place, S::Toutes());
        EXPECT_EQ(compatibles(classe2, classe1, cas.AutrePartition ? partition + 1 : partition), cas.Compatible);
    }
}

// The course context's occupancies: made with the context, each resource's pair from its courses and
// availabilities, the unavailable places marked for the set, the counts when the course has no place.
TEST_F(OccupationAnnuelle, LeContexteDeCoursMarqueLesIndisponibilitesDeSesRessources)
{
    ContexteCours* x = CreerContexteCours();
    InitialiserContexteCours(*x);
    ASSERT_NE(x->OccupationPlaces, nullptr);
    ASSERT_NE(x->OccupationCours, nullptr);
    ASSERT_NE(x->OccupationContexte, nullptr);
    // The first course: the first teacher (never at the first two places of Monday), the first class,
    // a room; placed at places 2 and 3.
    RemplirContexteRessourcesCours(c1, true, *x, S::Toutes());
    const auto& places = *static_cast<const TOccupationAB*>(x->OccupationPlaces);
    ASSERT_EQ(places[0].size(), 40u);
    for (size_t moitie = 0; moitie < 2; ++moitie) {
        SCOPED_TRACE(moitie);
        EXPECT_EQ(places[moitie][0] & 0x10000000u, 0x10000000u) << "a resource unavailable";
        EXPECT_EQ(places[moitie][1] & 0x10000000u, 0x10000000u);
        EXPECT_EQ(places[moitie][2] & 0x60000000u, 0x60000000u) << "the course's own places";
        EXPECT_EQ(places[moitie][4], 0u);
    }
    const TNoeudContexte* prof = ChercherNoeudDeRessource(GProf, prof1, x->Noeuds);
    ASSERT_NE(prof, nullptr);
    ASSERT_NE(prof->Occupation, nullptr);
    const auto& paire = *static_cast<const TOccupationAB*>(prof->Occupation);
    EXPECT_EQ(paire[0][0] & CaseAnnuelle::Genre2, CaseAnnuelle::Genre2);
    EXPECT_EQ(paire[0][9] & CaseAnnuelle::Valeur, 1u) << "the second course of the teacher";
    EXPECT_FALSE(x->UnSeulGroupe);

    // A course without a place: the unavailable places count the resources, an occupied place of a
    // resource of one occurrence overflows.
    RetirerCoursDuContexte(c1, false, *x, S::Toutes());
    RemplirContexteRessourcesCours(c9, false, *x, S::Toutes());
    x->SansPlace = 1;
    PreparerContexteCoursCourant(*x);
    const auto& comptes = *static_cast<const TOccupationAB*>(x->OccupationContexte);
    EXPECT_EQ(comptes[0][0], 1u) << "the first teacher";
    EXPECT_EQ(comptes[0][4], 0u);
    EXPECT_EQ(places[0][9] & CaseAnnuelle::Valeur, 1u) << "the teacher's other course";
    EXPECT_EQ(places[0][4] & CaseAnnuelle::Valeur, 0u);
    LibererContexteCours(x);
}

// One group whose classes are the set's classes: the context says so; a class outside it breaks it.
TEST_F(OccupationAnnuelle, LeContexteNAQuUnGroupeQuandSesClassesSontCellesDuGroupe)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe1, GClasse));
    ContexteCours* x = CreerContexteCours();
    InitialiserContexteCours(*x);
    // The third course: the second teacher, the first class and the group.
    RemplirContexteRessourcesCours(c3, true, *x, S::Toutes());
    EXPECT_TRUE(x->UnSeulGroupe);
    ASSERT_TRUE(AjouterRessourceAuCours(c3, classe2, GClasse, S::Toutes()));
    RetirerCoursDuContexte(c3, false, *x, S::Toutes());
    RemplirContexteRessourcesCours(c3, true, *x, S::Toutes());
    EXPECT_FALSE(x->UnSeulGroupe);
    LibererContexteCours(x);
}

} // namespace test_occupation_annuelle
