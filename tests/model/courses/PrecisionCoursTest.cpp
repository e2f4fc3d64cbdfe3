#include "model/courses/PrecisionCours.h"

#include "model/calendar/Alternances.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"

#include <vector>

namespace vok::test {
namespace {

namespace G = GenreRessource;

class PrecisionCoursTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        cours = Cours(S::Toutes());
        prof = Professeur("DUPONT");
        autre = Professeur("MARTIN");
        s1 = Salle("S1");
        s2 = Salle("S2");
        classe = Classe("6A");
        relationProf = Relation(cours, G::Professeur, prof);
        Relation(cours, G::Salle, s1);
        Relation(cours, G::Salle, s2);
        Relation(cours, G::Classe, classe);
    }
    // The resources of one genre of the share seen from (genre, resource).
    static std::vector<uint32_t> Part(uint8_t part, uint32_t c, uint8_t genre, uint32_t ressource, uint8_t vu,
                                      std::string* nomGroupe = nullptr)
    {
        PrecisionCoursLocale l;
        ListerRessourcesPrecisionCours(part, c, ressource, true, l.p, S::Toutes(), genre);
        if (nomGroupe)
            *nomGroupe = l.p.NomGroupe;
        const TListeCardinaux& liste = l.p.Ressources.Listes[vu];
        return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
    }
    using V = std::vector<uint32_t>;

    uint32_t cours = 0, prof = 0, autre = 0, s1 = 0, s2 = 0, classe = 0, relationProf = 0;
};

TEST_F(PrecisionCoursTest, WhatATeacherAndAClassSeeOfACourse)
{
    // One teacher sees every room, whatever its precisions.
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, G::Salle, s1));
    EXPECT_EQ(Part(PartCours::Salles, cours, G::Professeur, prof, G::Salle), (V{s1, s2}));
    // A teacher's share names no teacher; a class of a course without precisions sees every teacher.
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Professeur, prof, G::Professeur), V{});
    const uint32_t relationAutre = Relation(cours, G::Professeur, autre);
    ASSERT_TRUE(SupprimerPrecision(NumeroPrecisionCourante()) || NombrePrecisions() == 0);
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Classe, classe, G::Professeur), (V{prof, autre}));

    // Two teachers, only the other holds room precisions: no room for this one, the other its own.
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, G::Salle, s2));
    EXPECT_EQ(Part(PartCours::Salles, cours, G::Professeur, prof, G::Salle), V{});
    EXPECT_EQ(Part(PartCours::Salles, cours, G::Professeur, autre, G::Salle), V{s2});
    // The room given by a precision sees its teacher only.
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Salle, s2, G::Professeur), V{autre});

    // A class withdrawn from one teacher is seen by the other only.
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, G::Classe, classe));
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, autre, G::Classe), V{});
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, prof, G::Classe), V{classe});
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Classe, classe, G::Professeur), V{prof});
}

TEST_F(PrecisionCoursTest, AClassInAGroupOfTheCourseShowsTheGroupAndASonsShareHasNoGroupName)
{
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, G::Classe));
    Relation(cours, G::Groupe, groupe);
    ASSERT_TRUE(ModifierNomGroupeRelation(relationProf, "GR"));
    std::string nom;
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, prof, G::Groupe, &nom), V{groupe});
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, prof, G::Classe), V{});
    EXPECT_EQ(nom, "GR");

    const uint32_t pere = Cours(S::Toutes());
    const uint32_t fils = Cours(S::Toutes());
    Famille(pere, fils);
    const uint32_t relationFils = Relation(fils, G::Professeur, prof);
    Relation(fils, G::Classe, classe);
    ASSERT_TRUE(ModifierNomGroupeRelation(relationFils, "GR"));
    Part(PartCours::Eleves, fils, G::Professeur, prof, G::Classe, &nom);
    EXPECT_EQ(nom, "");
}

TEST_F(PrecisionCoursTest, TheAutomaticAlternationIsLeftOutUnlessTheCourseRunsAllYear)
{
    TAlternance* a = HandleAlternances();
    ASSERT_TRUE(a && ChercherAlternanceDeCode(CodeAlternanceH()));
    const uint32_t h = XiNumeroCourant(a);
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, cours));
    c->Alternance = h;
    c->Periode = PeriodeCours::SemaineAB;
    ASSERT_TRUE(XiModifier(c));
    auto alternances = [&] {
        PrecisionCoursLocale l;
        ListerRessourcesPrecisionCours(PartCours::Alternances, cours, prof, true, l.p, S::Toutes(), G::Professeur);
        return std::vector<uint32_t>(l.p.Alternances.Elements, l.p.Alternances.Elements + l.p.Alternances.Nombre);
    };
    EXPECT_EQ(alternances(), V{h});
    ASSERT_TRUE(XiLireArticle(c, cours));
    c->DomainePotentiel = Semaines(1, 20);
    ASSERT_TRUE(XiModifier(c));
    EXPECT_EQ(AlternanceAutomatiqueDuCours(cours), h);
    EXPECT_EQ(alternances(), V{});
}

TEST_F(PrecisionCoursTest, ResettingACourseDeletesItsPrecisionsAndTheTeachersOwnData)
{
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, G::Salle, s1));
    ASSERT_TRUE(ModifierNomGroupeRelation(relationProf, "GR"));
    EXPECT_EQ(EtatPrecisionsDuCours(cours), 3u);
    ReinitialiserPrecisionsDuCours(cours, false);
    EXPECT_EQ(NombrePrecisions(), 0u);
    EXPECT_EQ(EtatPrecisionsDuCours(cours), 0u);

    // Precisions moved from one relation to another follow its teacher.
    const uint32_t relationAutre = Relation(cours, G::Professeur, autre);
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, G::Classe, classe));
    ReporterPrecisionsDeRelation(relationProf, relationAutre, true);
    ASSERT_TRUE(ChercherPrecision(relationAutre, G::Classe, classe));
    EXPECT_EQ(PrecisionCourante()->Professeur, autre);
    EXPECT_EQ(NombrePrecisions(), 1u);
}

} // namespace
} // namespace vok::test
