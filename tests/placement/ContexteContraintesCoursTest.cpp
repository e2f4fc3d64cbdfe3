#include <gtest/gtest.h>

#include "framework/containers/TableauDomaine.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "placement/model/ContexteContraintesCours.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "support/EcolePlacement.h"

#include <cstdint>
#include <memory>

namespace test_contexte_cours {

class ContexteCours : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        contexte = std::make_unique<TContexteContraintesCours>(dimensions);
    }
    void TearDown() override
    {
        contexte.reset();
        EcolePlacement::TearDown();
    }
    // The context evaluating a course of the father `pere` (weeks A and B), for the relation of a
    // resource of the course `surRelation`.
    void EvaluerFils(uint32_t fils, uint8_t genre, uint32_t ressource, uint32_t surRelation)
    {
        contexte->Cours = fils;
        contexte->ParenteEvaluee = ParenteCours::Pere;
        contexte->PeriodeCours = PeriodeCours::SemaineAB;
        contexte->PereCours = pere;
        ASSERT_TRUE(ChercherRelationCoursRessource(genre, ressource, surRelation));
    }
    S Entree(int32_t i) const { return contexte->DomaineCourant()->LireDomaine(i); }
    bool Vide() const
    {
        for (int32_t i = 0; i < 8; ++i)
            if (!Entree(i).EstVide())
                return false;
        return true;
    }

    std::unique_ptr<TContexteContraintesCours> contexte;
};

TEST_F(ContexteCours, FiltresDeRestriction)
{
    contexte->Place = 10;
    contexte->JourUnique = 1;
    for (uint32_t p : {0u, 10u, 39u}) {
        EXPECT_TRUE(contexte->PlaceAdmise(p));
        EXPECT_TRUE(contexte->PlaceDansJourAdmis(p));
        EXPECT_TRUE(contexte->JourAdmis(p % 5));
    }
    contexte->Options = OptionsContexte::PlaceUnique;
    EXPECT_TRUE(contexte->PlaceAdmise(10));
    EXPECT_FALSE(contexte->PlaceAdmise(11));
    EXPECT_TRUE(contexte->PlaceDansJourAdmis(15));
    EXPECT_FALSE(contexte->PlaceDansJourAdmis(3));
    EXPECT_FALSE(contexte->PlaceDansJourAdmis(16));
    EXPECT_TRUE(contexte->JourAdmis(1));
    EXPECT_FALSE(contexte->JourAdmis(2));
}

TEST_F(ContexteCours, UnPereAlterneNeMarquePasLaSemaineDeLAutreMoitie)
{
    contexte->CreerCache();
    // A son of weeks A: the week-B course leaves no mark, the week-A one and the weekly one do.
    EvaluerFils(fils1, GProf, prof2, coursB);
    EXPECT_TRUE(contexte->ConstruireDomaine(coursB, false));
    EXPECT_TRUE(Vide());
    EvaluerFils(fils1, GProf, prof2, coursA);
    EXPECT_TRUE(contexte->ConstruireDomaine(coursA, false));
    // Placed at 24 (the first place of its day) for 2 places, seen from a son of 2 places.
    EXPECT_EQ(Entree(0), SemainesA());
    EXPECT_EQ(Entree(1), SemainesA());
    EXPECT_TRUE(Entree(2).EstVide());
    EvaluerFils(fils1, GProf, prof1, c1);
    EXPECT_TRUE(contexte->ConstruireDomaine(c1, false));
    EXPECT_TRUE(Entree(0).EstVide());
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(Entree(i), S::Toutes()) << i;
    // The reverse: a son of weeks B.
    EvaluerFils(fils2, GProf, prof2, coursA);
    contexte->CreerCache();
    EXPECT_TRUE(contexte->ConstruireDomaine(coursA, false));
    EXPECT_TRUE(Vide());
    EvaluerFils(fils2, GProf, prof2, coursB);
    EXPECT_TRUE(contexte->ConstruireDomaine(coursB, false));
    // The son lies at offset 1 of its father: entries are counted from there.
    EXPECT_EQ(Entree(0), SemainesB());
    EXPECT_TRUE(Entree(1).EstVide());
    // The same key again is refused.
    EXPECT_FALSE(contexte->ConstruireDomaine(coursB, false));
    contexte->LibererCache();
    EXPECT_FALSE(contexte->CacheExiste());
}

TEST_F(ContexteCours, CacheDesDomainesRetrouveParRelation)
{
    contexte->CreerCache();
    contexte->Cours = c9;
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof1, c1));
    TCours* t = TableCoursCourante();
    const uint32_t relation = RelationCourante();
    EXPECT_TRUE(contexte->ConstruireDomaine(c1, false));
    // Both tables are back where they were.
    EXPECT_EQ(RelationCourante(), relation);

    ASSERT_TRUE(XiLireArticle(t, c1));
    EXPECT_TRUE(contexte->ChercherDomaine());
    // c1 (places 2 and 3) seen from a course of one place: starts 2 and 3.
    EXPECT_EQ(contexte->DomaineCourant()->LireDomaine(2), S::Toutes());
    EXPECT_EQ(contexte->DomaineCourant()->LireDomaine(3), S::Toutes());
    EXPECT_TRUE(contexte->DomaineCourant()->LireDomaine(1).EstVide());
    ASSERT_TRUE(XiLireArticle(t, c2));
    EXPECT_FALSE(contexte->ChercherDomaine());
    EXPECT_EQ(contexte->DomaineCourant(), nullptr);
    // A son is looked up under its father.
    ASSERT_TRUE(ChercherRelationCoursRessource(GClasse, classe1, pere));
    ASSERT_TRUE(XiLireArticle(t, pere));
    contexte->Cours = pere;
    EXPECT_TRUE(contexte->ConstruireDomaine(pere, false));
    ASSERT_TRUE(XiLireArticle(t, fils1));
    EXPECT_TRUE(contexte->ChercherDomaine());
    contexte->PereCours = pere;
    EXPECT_FALSE(contexte->ChercherDomaine());
    contexte->LibererCache();
}

TEST_F(ContexteCours, CopierLaisseLesComptesImposesDeLaCopie)
{
    contexte->Reserve = 7;
    contexte->ParenteEvaluee = 2;
    contexte->Cours = c3;
    contexte->ComptesImposes = std::make_unique<TAssociationCardinalCardinal>(0);
    contexte->ComptesImposes->Affecter(salle2, 1);
    contexte->InfosDemiJournee(2, 10).A = 4;
    contexte->InfosDemiJournee(2, 10).Decompositions.push_back({{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    contexte->Services(1, 3).Possibles = 0b1010;
    contexte->CreerCache();

    TContexteContraintesCours copie(dimensions);
    EXPECT_EQ(copie.Reserve, 0);
    copie.ComptesImposes = std::make_unique<TAssociationCardinalCardinal>(0);
    copie.ComptesImposes->Affecter(salle2, 2);
    TAssociationCardinalCardinal* siens = copie.ComptesImposes.get();
    copie.Copier(*contexte);
    EXPECT_EQ(copie.ComptesImposes.get(), siens);
    EXPECT_EQ(copie.ComptesImposes->Valeur(salle2), 2u);
    EXPECT_EQ(copie.Reserve, 7);
    EXPECT_EQ(copie.Cours, c3);
    EXPECT_EQ(copie.ParenteEvaluee, 2);
    EXPECT_EQ(copie.DomainesCours, contexte->DomainesCours);
    EXPECT_EQ(copie.InfosDemiJournee(2, 10).A, 4u);
    ASSERT_EQ(copie.InfosDemiJournee(2, 10).Decompositions.size(), 1u);
    EXPECT_EQ(copie.Services(1, 3).Possibles, 0b1010u);
    copie.DomainesCours = nullptr; // the cache is the source's

    TDecompositionPlage somme{{1, 1, 1, 1, 1, 1, 1, 1, 1}};
    TContexteContraintesCours::AjouterDecomposition(somme, copie.InfosDemiJournee(2, 10).Decompositions[0]);
    EXPECT_EQ(somme.Comptes[0], 2u);
    EXPECT_EQ(somme.Comptes[8], 10u);
    contexte->ViderInfosDemiJournee();
    contexte->ViderServices();
    EXPECT_EQ(contexte->InfosDemiJournee(2, 10).A, 0u);
    EXPECT_TRUE(contexte->InfosDemiJournee(2, 10).Decompositions.empty());
    EXPECT_EQ(contexte->Services(1, 3).Possibles, 0u);
    contexte->LibererCache();
}

TEST_F(ContexteCours, LectureDirecteDuPere)
{
    contexte->Cours = c1;
    EXPECT_TRUE(contexte->LectureDirecte(c1));
    EXPECT_FALSE(contexte->LectureParPlages());
    contexte->Cours = pere;
    // The distributor's test: the sons leave the father's class alone at its first place in week B
    // (the son of week B starts one place later), so the father is read place by place.
    EXPECT_EQ(AnalyserCoursComplexe(pere) & 1, 0);
    EXPECT_FALSE(contexte->LectureDirecte(pere));
    EXPECT_TRUE(contexte->LectureParPlages());

    // The diagnostics store reads the context while the course is evaluated.
    TDiagnostics diagnostics(39, S::Toutes());
    contexte->Duree = 3;
    EXPECT_TRUE(diagnostics.Reinitialiser(*contexte));
}

TEST_F(ContexteCours, PlaceEtSemainesDuCoursCourant)
{
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c4));
    EXPECT_EQ(contexte->PlaceCours(), 17u);
    EXPECT_EQ(contexte->SemainesCours(), S::Toutes());
    ASSERT_TRUE(XiLireArticle(t, fils2));
    contexte->FilsDePereNonPlace = true;
    EXPECT_EQ(contexte->PlaceCours(), 1u);
    EXPECT_EQ(contexte->SemainesCours(), SemainesB());
}

} // namespace test_contexte_cours

namespace test_contexte_cours {

TEST_F(ContexteCours, ContreUneSecondeRessourceSeulsSesCoursMarquent)
{
    contexte->CreerCache();
    contexte->Cours = c9;
    contexte->Options = OptionsContexte::RessourceSeule;
    contexte->Genre = GClasse;
    contexte->Ressource = classe1;
    // The second teacher's courses: c4 holds a part of the first class, c11 none of it.
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof2, c4));
    EXPECT_TRUE(contexte->ConstruireDomaine(c4, false));
    EXPECT_TRUE(Vide());
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof2, c4));
    contexte->CreerCache();
    // Through its part of a halving partition.
    EXPECT_TRUE(contexte->ConstruireDomaine(c4, true));
    EXPECT_EQ(Entree(1), S::Toutes()); // placed at 17, place 1 of its day
    EXPECT_EQ(Entree(2), S::Toutes());
    contexte->LibererCache();
}

} // namespace test_contexte_cours
