// The distribution of a complex course: the refusals, the halving rules, the parts offered to each
// teacher from what the teacher sees elsewhere, the choice among partitions, a distribution started
// over, the homogeneity of a father and its sons, the distribution from the stored mode and the group
// of a son.
#include "FixtureOperationsCours.h"

#include "datafile/ApresChargement.h"
#include "datafile/Conversion.h"
#include "datafile/TableauIndices.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vok::test {
namespace {

namespace G = GenreRessource;

class RepartitionCoursComplexe : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        EXPECT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere("PHYS", "Physique"));
        phys = XiNumeroCourant(cadre::Handle(TableMatiere));
        sixA = Classe("6A");
        a = Professeur("A");
        b = Professeur("B");
    }
    static uint32_t Partition(const std::string& nom, uint32_t classe)
    {
        EXPECT_TRUE(CreerPartition(nom, classe, 0));
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    static uint32_t PartieDe(const std::string& nom, uint32_t classe, uint32_t partition)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // A placed course elsewhere: the teacher with the part under the subject.
    void Ailleurs(uint32_t prof, uint32_t partie, uint32_t matiere)
    {
        const uint32_t c = Cours(S::Toutes());
        ASSERT_TRUE(ModifierMatiereRelation(Relation(c, G::Professeur, prof), matiere));
        Relation(c, G::Partie, partie);
    }
    // The complex course: A teaching maths and B physics, sharing 6A.
    std::unique_ptr<TPrecisionsCoursComplexe> Complexe()
    {
        cours = Cours(S::Toutes());
        la = Relation(cours, G::Professeur, a);
        lb = Relation(cours, G::Professeur, b);
        EXPECT_TRUE(ModifierMatiereRelation(la, maths));
        EXPECT_TRUE(ModifierMatiereRelation(lb, phys));
        classe = Relation(cours, G::Classe, sixA);
        auto p = std::make_unique<TPrecisionsCoursComplexe>(cours, nullptr, S::Toutes());
        p->RepartitionParDefaut();
        p->AffecterClassePartagee(classe, 0, true);
        p->AffecterClassePartagee(classe, 1, true);
        return p;
    }
    static uint32_t Choisie(TPrecisionsCoursComplexe& p, int32_t g, uint32_t classe)
    {
        const auto& c = p.GroupeIndice(g).PartiesPartagees;
        return c.count(classe) ? c.at(classe) : 0;
    }
    uint32_t maths = 0, phys = 0, sixA = 0, a = 0, b = 0, cours = 0, la = 0, lb = 0, classe = 0;
};

TEST_F(RepartitionCoursComplexe, InconsistentPrecisionsAndModesNotAllowedChangeNothing)
{
    auto p = Complexe();
    // A class whole in both groups: inconsistent.
    p->AffecterMembre(classe, 0, 1);
    p->AffecterMembre(classe, 1, 2);
    TRepartiteurCoursComplexe r;
    EXPECT_EQ(r.Repartir(*p, ModeGeneration::Simple, 0), 2);
    EXPECT_EQ(p->GroupeIndice(0).Membres->NombreElements, 1);
    EXPECT_EQ(r.Precisions, nullptr);
    auto q = Complexe();
    // Not every week: no fortnight mode.
    ASSERT_TRUE(ChercherCours(cours));
    ASSERT_TRUE(FixerPeriodeCoursCourant(PeriodeCours::SemaineA));
    EXPECT_EQ(r.Repartir(*q, ModeGeneration::SimpleQ, 0), 4);
    EXPECT_EQ(r.Repartir(*q, ModeGeneration::AlterneQ, 0), 4);
    EXPECT_TRUE(q->GroupeIndice(0).PartiesPartagees.empty());
}

TEST_F(RepartitionCoursComplexe, TheHalvingRules)
{
    struct Cas {
        TComptesMoitie h1, h2;
        bool echange;
    };
    // t1, t2, s1, s2 of each half.
    const Cas cas[] = {
        {{0, 0, 3, 1}, {0, 0, 2, 1}, true},  // 1: the first subject sees H1 more
        {{0, 0, 2, 1}, {0, 0, 2, 3}, false}, // 2: the second subject sees H2 more
        {{0, 2, 0, 0}, {0, 0, 0, 0}, true},  // 3: H1 seen by the second teacher only
        {{0, 0, 0, 0}, {2, 0, 0, 0}, true},  // 4: H2 seen by the first teacher only
        {{2, 0, 0, 0}, {0, 0, 0, 0}, false}, // 5: H1 seen by the first teacher only
        {{0, 0, 0, 0}, {0, 2, 0, 0}, false}, // 6: H2 seen by the second teacher only
        {{3, 1, 0, 0}, {1, 1, 0, 0}, true},  // 7: the first teacher sees H1 more
        {{1, 1, 0, 0}, {3, 1, 0, 0}, false}, // 8: otherwise kept
    };
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(EchangerMoities(cas[i].h1, cas[i].h2), cas[i].echange) << "règle " << i + 1;
}

TEST_F(RepartitionCoursComplexe, ATeacherIsOfferedThePartsItSeesUnderItsSubjectAndTheBestPartitionWins)
{
    const uint32_t p1 = Partition("Groupes", sixA), p2 = Partition("Langues", sixA);
    const uint32_t q1 = PartieDe("G1", sixA, p1), q2 = PartieDe("G2", sixA, p1);
    const uint32_t r1 = PartieDe("L1", sixA, p2);
    PartieDe("L2", sixA, p2);
    const uint32_t autre = PartieDe("G3", sixA, p1);
    Ailleurs(a, q1, maths);
    Ailleurs(b, q2, phys);
    Ailleurs(a, r1, maths);
    // G3 is seen by A only under physics.
    Ailleurs(a, autre, phys);
    auto p = Complexe();
    TRepartiteurCoursComplexe r;
    r.Precisions = p.get();
    r.Mode = ModeGeneration::Simple;
    r.DiagnostiquerParties();
    auto a_ = [&](uint8_t cat, uint32_t prof, uint32_t partie) {
        const auto& v = r.Compatibilites[cat];
        return std::find(v.begin(), v.end(), std::make_pair(prof, partie)) != v.end();
    };
    EXPECT_TRUE(a_(CompatibilitePartieProf::MatiereExclusiveVoyantProf, a, q1));
    EXPECT_TRUE(a_(CompatibilitePartieProf::MatiereExclusiveVoyantProf, b, q2));
    EXPECT_TRUE(a_(CompatibilitePartieProf::IncompatibleVoyantAutreMatiere, a, autre));
    EXPECT_TRUE(a_(CompatibilitePartieProf::MatiereExclusive, b, autre));
    TSolutionPartitionPartage s;
    ASSERT_TRUE(r.ChercherPartage(p1, {a, b}, {}, s));
    EXPECT_EQ(s.Parties, (std::vector<uint32_t>{q1, q2}));
    EXPECT_EQ(s.Score(2), 2000);
    // In the other partition only A finds a part: one group without, all exclusive.
    ASSERT_TRUE(r.ChercherPartage(p2, {a, b}, {}, s));
    EXPECT_EQ(s.Parties, (std::vector<uint32_t>{r1, 0}));
    EXPECT_EQ(s.Score(2), 1000);
    s.Compatibilites[0] = CompatibilitePartieProf::MatiereExclusive;
    EXPECT_EQ(s.Score(2), -1);
    // A is never given G3, even alone.
    ASSERT_TRUE(r.ChercherPartage(p1, {a, 0}, {q1}, s));
    EXPECT_NE(s.Parties[0], autre);
    EXPECT_EQ(s.Parties[1], 0xFFFFFFFFu);
    r.Precisions = nullptr;
    EXPECT_EQ(r.Repartir(*p, ModeGeneration::Simple, 0), 0);
    EXPECT_EQ(Choisie(*p, 0, classe), q1);
    EXPECT_EQ(Choisie(*p, 1, classe), q2);
}

TEST_F(RepartitionCoursComplexe, ChosenPartsThatCannotGoTogetherStartTheDistributionOver)
{
    const uint32_t p1 = Partition("Groupes", sixA), p2 = Partition("Langues", sixA);
    const uint32_t q1 = PartieDe("G1", sixA, p1), q2 = PartieDe("G2", sixA, p1), r1 = PartieDe("L1", sixA, p2);
    ASSERT_TRUE(CreerRelationPartiesDeClasse(q1, q2, false));
    struct Cas {
        const char* nom;
        uint32_t premiere, seconde;
    };
    const Cas cas[] = {{"liées", q1, q2}, {"deux partitions", q1, r1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Groups named after records holding those parts.
        const std::string n1 = std::string("X") + c.nom, n2 = std::string("Y") + c.nom;
        for (const auto& [nom, partie] : {std::make_pair(n1, c.premiere), std::make_pair(n2, c.seconde)}) {
            ASSERT_TRUE(groupes::CreerGroupe(nom.substr(0, 16)));
            ASSERT_TRUE(CreerRelationGroupeComposante(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)), partie,
                                                      G::Partie));
        }
        auto p = Complexe();
        // A third teacher sharing the class leaves it partly chosen.
        const uint32_t lc = Relation(cours, G::Professeur, Professeur(std::string("C") + c.nom));
        p = std::make_unique<TPrecisionsCoursComplexe>(cours, nullptr, S::Toutes());
        p->RepartitionParDefaut();
        for (int32_t g = 0; g < 3; ++g)
            p->AffecterClassePartagee(classe, g, true);
        p->NommerGroupe(0, n1.substr(0, 16));
        p->NommerGroupe(1, n2.substr(0, 16));
        (void)lc;
        TRepartiteurCoursComplexe r;
        r.Repartir(*p, ModeGeneration::Simple, 0);
        EXPECT_EQ(p->GroupeIndice(0).GroupeTrouve, 0u);
        EXPECT_EQ(p->GroupeIndice(1).GroupeTrouve, 0u);
    }
}

TEST_F(RepartitionCoursComplexe, AFatherIsHomogeneousWhenItsSonsTakeAllItsResourcesAtEachPlace)
{
    const uint32_t pere = Cours(S::Toutes());
    Relation(pere, G::Professeur, a);
    Relation(pere, G::Professeur, b);
    Relation(pere, G::Classe, sixA);
    const uint32_t f1 = Cours(S::Toutes()), f2 = Cours(S::Toutes());
    Famille(pere, f1);
    Famille(pere, f2);
    Relation(f1, G::Professeur, a);
    Relation(f1, G::Classe, sixA);
    Relation(f2, G::Professeur, b);
    for (uint32_t f : {f1, f2})
        Placer(f, 0, S::Vide(), EtatCours::NonPlace);
    // 6A through both halves of one partition in the second son.
    const uint32_t partition = Partition("Moitiés", sixA);
    Relation(f2, G::Partie, PartieDe("M1", sixA, partition));
    Relation(f2, G::Partie, PartieDe("M2", sixA, partition));
    EXPECT_EQ(AnalyserCoursComplexe(pere), 1 | 4);
    for (uint32_t c : {pere, f1, f2}) {
        ASSERT_TRUE(ChercherCours(c));
        ASSERT_TRUE(FixerMatiereCoursCourant(maths));
    }
    EXPECT_EQ(AnalyserCoursComplexe(pere), 1 | 2 | 4);
    // The second son leaves the father's second place without B.
    ASSERT_TRUE(ChercherCours(f2));
    ASSERT_TRUE(FixerDureeCoursCourant(1));
    EXPECT_EQ(AnalyserCoursComplexe(pere), 0);
    EXPECT_EQ(AnalyserCoursComplexe(f1), 0);
}

TEST_F(RepartitionCoursComplexe, DistributingFromTheStoredModeRemovesTheStoredPrecisions)
{
    const uint32_t c = Cours(S::Toutes());
    const uint32_t l1 = Relation(c, G::Professeur, a), l2 = Relation(c, G::Professeur, b);
    const uint32_t sixB = Classe("6B");
    Relation(c, G::Classe, sixA);
    Relation(c, G::Classe, sixB);
    ASSERT_TRUE(AjouterPrecision(l1, c, a, G::Classe, sixA));
    ASSERT_TRUE(AjouterPrecision(l2, c, b, G::Classe, sixB));
    ASSERT_TRUE(ChercherCours(c));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(1));
    // Each class with one teacher: given whole, nothing to share.
    const auto p = PrecisionsDuCours(c);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GroupeIndice(0).Membres->NombreElements, 1);
    EXPECT_EQ(RepartirCoursComplexe(c), 0);
    EXPECT_EQ(+Lu(c).Parente, ParenteCours::Pere);
    EXPECT_EQ(ListerCoursFils(c).size(), 2u);
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_EQ(NombrePrecisionsDuCoursCourant(), 0u);
    // A course left simple: its mode goes back to none.
    const uint32_t simple = Cours(S::Toutes());
    const uint32_t l3 = Relation(simple, G::Professeur, a);
    Relation(simple, G::Professeur, b);
    Relation(simple, G::Classe, sixA);
    ASSERT_TRUE(AjouterPrecision(l3, simple, a, G::Classe, sixA));
    ASSERT_TRUE(ChercherCours(simple));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(5));
    EXPECT_EQ(RepartirCoursComplexe(simple), 0);
    EXPECT_EQ(+Lu(simple).Parente, ParenteCours::Simple);
    EXPECT_EQ(+Lu(simple).ModeRepartition, 0);
    ASSERT_TRUE(ChercherCours(simple));
    EXPECT_EQ(NombrePrecisionsDuCoursCourant(), 0u);
}

TEST_F(RepartitionCoursComplexe, TheGroupOfASonIsNamedAfterItsTeachersLinkInTheFather)
{
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t la_ = Relation(pere, G::Professeur, a), lb_ = Relation(pere, G::Professeur, b);
    ASSERT_TRUE(ModifierNomGroupeRelation(la_, "LAT"));
    ASSERT_TRUE(ModifierNomGroupeRelation(lb_, "GREC"));
    const uint32_t f = Cours(S::Toutes()), g = Cours(S::Toutes());
    Famille(pere, f);
    Famille(pere, g);
    Relation(f, G::Professeur, b);
    Relation(f, G::Classe, sixA);
    Relation(f, G::Classe, Classe("6B"));
    EXPECT_FALSE(CoursAvecGroupeNecessaire(pere, S::Toutes()));
    EXPECT_TRUE(CoursAvecGroupeNecessaire(f, S::Toutes()));
    const uint32_t groupe = GroupeDuCours(f, S::Toutes());
    ASSERT_NE(groupe, 0u);
    EXPECT_EQ(groupes::NomGroupe(groupe), "GREC");
    EXPECT_EQ(GroupeDuCours(g, S::Toutes()), 0u);
}

TEST_F(RepartitionCoursComplexe, TheStepsOfLoadingAndConvertingABaseRunThroughTheStartUp)
{
    // A father left without sons is simple again after the conversion's overlap step.
    const uint32_t seul = Cours(S::Toutes());
    ASSERT_TRUE(ChercherCours(seul));
    TableCoursCourante()->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    const uint32_t place = Cours(S::Toutes());
    Relation(place, G::Professeur, a);
    Placer(place, 10, Semaines(1, 3));
    const auto& conversion = EtapesDeConversion()[size_t(EtapeConversion::SuperpositionCours)];
    ASSERT_TRUE(conversion);
    TypeVersion version{};
    conversion(TContexteConversion{version, 0, false});
    EXPECT_EQ(+Lu(seul).Parente, ParenteCours::Simple);
    EXPECT_EQ(+Lu(place).Etat, EtatCours::Pose);
    // A simple course with precisions is made into sessions after a load.
    const uint32_t c = Cours(S::Toutes());
    const uint32_t l1 = Relation(c, G::Professeur, a), l2 = Relation(c, G::Professeur, b);
    const uint32_t sixB = Classe("6B");
    Relation(c, G::Classe, sixA);
    Relation(c, G::Classe, sixB);
    ASSERT_TRUE(AjouterPrecision(l1, c, a, G::Classe, sixA));
    ASSERT_TRUE(AjouterPrecision(l2, c, b, G::Classe, sixB));
    const auto& apres = EtapesApresChargement()[size_t(EtapeApresChargement::CoursComplexes)];
    ASSERT_TRUE(apres);
    apres();
    EXPECT_EQ(ListerCoursFils(c).size(), 2u);
}

} // namespace
} // namespace vok::test
