#include <gtest/gtest.h>

#include "placement/model/Assouplissements.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/moves/CoursComplices.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinGestionViolation.h"
#include "support/EcolePlacement.h"

#include <memory>

namespace test_cours_complices {

class CoursComplices : public vok::test::EcolePlacement {
protected:
    static void NonUrgence(uint32_t cours, int32_t valeur)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->NonUrgence = valeur;
        ASSERT_TRUE(XiModifier(c));
    }
    std::vector<std::vector<uint32_t>> Combinaisons() const
    {
        std::vector<std::vector<uint32_t>> r;
        for (uint32_t i = 0; i < complices.NombreCombinaisons(); ++i)
            r.push_back(complices.Combinaison(i).Cours);
        return r;
    }
    TCoursComplices complices;
};

TEST_F(CoursComplices, JointAccomplicesBeyondTheBudgetAreLeftOut)
{
    EXPECT_EQ(complices.Combiner(3), 0u) << "no group";
    complices.AjouterGroupe({15, {c1, c2}, {c3, c4, c9}});
    EXPECT_EQ(complices.Combiner(2), 2u);
    EXPECT_EQ(Combinaisons(), (std::vector<std::vector<uint32_t>>{{c1}, {c2}}));
    EXPECT_EQ(complices.Combiner(3), 3u);
    EXPECT_EQ(complices.Combinaison(2).Cours, (std::vector<uint32_t>{c3, c4, c9}));

    // A group with neither way out fitting leaves no combination.
    complices.AjouterGroupe({4, {}, {c10, c11, pere}});
    EXPECT_EQ(complices.Combiner(3), 0u);

    // A full working set stops the walk at the next group, unless it already lifts it.
    complices.Vider();
    complices.AjouterGroupe({4, {c1}, {}});
    complices.AjouterGroupe({4, {c2}, {}});
    EXPECT_EQ(complices.Combiner(1), 0u);
    EXPECT_EQ(complices.Combiner(2), 1u);
    EXPECT_EQ(complices.Combinaison(0).Cours, (std::vector<uint32_t>{c1, c2}));
    complices.AjouterGroupe({5, {c3, c1}, {}});
    complices.AjouterGroupe({6, {}, {c2, c1}});
    EXPECT_EQ(complices.Combiner(2), 1u);
    EXPECT_EQ(complices.Combinaison(0).Cours, (std::vector<uint32_t>{c1, c2}));
}

TEST_F(CoursComplices, FewerAndLessUrgentCoursesComeFirst)
{
    NonUrgence(c1, 5);
    NonUrgence(c2, 9);
    NonUrgence(c3, 1);
    NonUrgence(c4, 20);
    complices.AjouterGroupe({4, {c1, c2}, {c3, c4}});
    ASSERT_EQ(complices.Combiner(2), 3u);
    EXPECT_EQ(Combinaisons(), (std::vector<std::vector<uint32_t>>{{c2}, {c1}, {c3, c4}}));
    EXPECT_EQ(complices.Combinaison(0).OpposeNonUrgenceMinimale, -9);
    EXPECT_EQ(complices.Combinaison(2).SommeNonUrgence, 21);
}

// The accomplices of a place, from the violations the relaxed values hold there: computed on a private
// manager, the base's violation tables untouched.
class ComplicesDUnePlace : public CoursComplices {
protected:
    void SetUp() override
    {
        CoursComplices::SetUp();
        ContextePlacement().Assouplissements = std::make_unique<TJeuDAssouplissements>();
        ContextePlacement().CreerGestionViolations();
        valeurs = std::make_unique<TValeursPlacesAssouplies>(dimensions, ContextePlacement().ReserveVI, ContextePlacement().ReserveVIAssouplies, ContextePlacement().Assouplissements.get());
        cours = Cours(1, {{GProf, prof1}});
    }
    void TearDown() override
    {
        valeurs.reset();
        ContextePlacement().LibererGestionViolations();
        ContextePlacement().Assouplissements.reset();
        CoursComplices::TearDown();
    }
    // A potential violation of the first teacher over a range of places, held at the place.
    void Violation(uint32_t place, uint8_t diagnostic, uint32_t premiere, uint32_t nombre)
    {
        TDescripteurViolation d{};
        d.Cle.Genre = GProf;
        d.Cle.Ressource = prof1;
        d.Cle.Diagnostic = diagnostic;
        d.Cle.JourDebut = uint8_t(premiere / 8);
        d.Cle.JourFin = uint8_t((premiere + nombre - 1) / 8);
        d.Cle.Plage = 4;
        d.Semaines = S::Toutes();
        d.Place = 40; // no half-board range
        d.PremierePlace = premiere;
        d.NombrePlaces = nombre;
        ASSERT_NE(valeurs->AjouterViolationPotentielle(~uint64_t{0}, place, CreerViolationPotentielle(d)), nullptr);
    }
    std::unique_ptr<TValeursPlacesAssouplies> valeurs;
    uint32_t cours = 0;
};

TEST_F(ComplicesDUnePlace, SingleAndJointAccomplicesOfEachViolation)
{
    // At place 12 (Tuesday): the week's maximum, which c1, c2 and c9 share with the course (each one
    // leaving still leaves it broken: they go together), and Tuesday's, which only c2 shares (it alone).
    Violation(12, 4, 0, 40);
    Violation(12, 5, 8, 8);
    Violation(30, 6, 24, 8); // another place's
    const uint64_t filtre = uint64_t{1} << 4 | uint64_t{1} << 5 | uint64_t{1} << 6;
    // Read by its number, the caller's record put back.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c1));
    ASSERT_TRUE(complices.Calculer(ContextePlacement(), cours, S::Toutes(),
                                   filtre, true, PeriodeCours::SemaineAB, 12, *valeurs));
    EXPECT_EQ(CoursCourant(), c1);
    ASSERT_EQ(complices.Groupes().size(), 2u);
    const TGroupeComplices& semaine = complices.Groupes()[0];
    EXPECT_EQ(+semaine.Diagnostic, 4);
    EXPECT_TRUE(semaine.Seuls.empty());
    EXPECT_EQ(semaine.Ensemble, (std::vector<uint32_t>{c1, c2, c9}));
    const TGroupeComplices& mardi = complices.Groupes()[1];
    EXPECT_EQ(+mardi.Diagnostic, 5);
    EXPECT_EQ(mardi.Seuls, (std::vector<uint32_t>{c2}));
    EXPECT_TRUE(mardi.Ensemble.empty());
    // Both lifted by the three together, also when the set is full before Tuesday's group: c2 is in it.
    for (uint32_t budget : {4u, 3u}) {
        ASSERT_EQ(complices.Combiner(budget), 1u) << budget;
        EXPECT_EQ(Combinaisons(), (std::vector<std::vector<uint32_t>>{{c1, c2, c9}}));
    }
    EXPECT_EQ(complices.Combiner(2), 0u);
    EXPECT_EQ(NombreRelationsViolationCours(), 0u);

    // The filter keeps its kinds only; a place without violations gives none.
    ASSERT_TRUE(complices.Calculer(ContextePlacement(), cours, S::Toutes(),
                                   uint64_t{1} << 5, false, PeriodeCours::SemaineAB, 12, *valeurs));
    ASSERT_EQ(complices.Groupes().size(), 1u);
    EXPECT_EQ(complices.Combiner(1), 1u);
    EXPECT_FALSE(complices.Calculer(ContextePlacement(), cours, S::Toutes(),
                                    filtre, false, PeriodeCours::SemaineAB, 20, *valeurs));
    EXPECT_TRUE(complices.Groupes().empty());
}

// With the relaxation set on, a violation its relaxation admits needs no accomplice.
TEST_F(ComplicesDUnePlace, AnAdmittedViolationIsLeftOut)
{
    struct TToutAdmis : TAssouplissement {
        using TAssouplissement::TAssouplissement;
        void EvaluerQuantiteLue(const CleViolation&, const QuantiteViolation&, TLecturesAssouplissement&,
                                EvaluationAssouplissement& e) const override
        {
            e.Admis = true;
        }
    };
    auto a = std::make_unique<TToutAdmis>(5, S::Toutes(), 0b1);
    a->FixerNombre(1);
    a->FixerActif(true);
    ContextePlacement().Assouplissements->Ajouter(std::move(a));
    ContextePlacement().Assouplissements->MaxContraintes = 0;
    Violation(12, 4, 0, 40);
    Violation(12, 5, 8, 8);
    const uint64_t filtre = uint64_t{1} << 4 | uint64_t{1} << 5;
    for (bool actif : {false, true}) {
        SCOPED_TRACE(actif);
        ContextePlacement().Assouplissements->Actif = actif;
        ASSERT_TRUE(complices.Calculer(ContextePlacement(), cours, S::Toutes(),
                                       filtre, true, PeriodeCours::SemaineAB, 12, *valeurs));
        ASSERT_EQ(complices.Groupes().size(), actif ? 1u : 2u);
        EXPECT_EQ(+complices.Groupes()[0].Diagnostic, 4);
    }
}

} // namespace test_cours_complices
