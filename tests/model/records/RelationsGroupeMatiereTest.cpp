#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/WinMatiere.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_relations_groupe_matiere {

uint32_t NumeroCourant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

class RelationsGroupeMatiereTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 32;
    RelationsGroupeMatiereTest()
        : TablesDeTest(Slot, {&TableRelationGroupeMatiere, &groupes::TableGroupe, &TableMatiere})
    {
    }
    static uint32_t Matiere(std::string_view code)
    {
        return CreerMatiere(code, code) ? NumeroCourant(TableMatiere) : 0;
    }
    static uint32_t Groupe(std::string_view nom)
    {
        return groupes::CreerGroupe(nom) ? NumeroCourant(groupes::TableGroupe) : 0;
    }
};

TEST_F(RelationsGroupeMatiereTest, OneSubjectPerGroupStoredAndMergedByTheGroup)
{
    const uint32_t latin = Groupe("Latin"), grec = Groupe("Grec");
    const uint32_t lca = Matiere("LCA"), hg = Matiere("HG");
    ASSERT_TRUE(CreerRelationGroupeMatiere(latin, lca));
    auto* r = cadre::Article<TRelationGroupeMatiere>(TableRelationGroupeMatiere);
    std::vector<uint8_t> attendu(12, 0);
    octets::PutU32(&attendu[0], r->Ident);
    octets::PutU32(&attendu[4], groupes::IdentGroupe(latin));
    octets::PutU32(&attendu[8], IdentMatiere(lca));
    std::vector<uint8_t> o(12, 0);
    cadre::EcrireArticle(TableRelationGroupeMatiere, *cadre::Etat(TableRelationGroupeMatiere), r, o.data());
    EXPECT_EQ(o, attendu);

    EXPECT_FALSE(CreerRelationGroupeMatiere(latin, hg));
    EXPECT_FALSE(CreerRelationGroupeMatiere(groupes::GroupeSansNom(), hg));
    EXPECT_FALSE(CreerRelationGroupeMatiere(grec, MatiereSansNom()));
    ASSERT_TRUE(CreerRelationGroupeMatiere(grec, lca));
    std::vector<uint32_t> vus;
    ParcourirGroupesDeMatiere(lca, [&] {
        vus.push_back(NumeroCourant(groupes::TableGroupe));
        return false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{latin, grec}));

    // A group or subject that goes takes its relations.
    ASSERT_TRUE(cadre::Supprimer(groupes::TableGroupe, grec, true));
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 1u);
    ASSERT_TRUE(cadre::Supprimer(TableMatiere, lca, true));
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 0u);
    EXPECT_TRUE(VerifierRelationsGroupeMatiere(false, false));
}

TEST_F(RelationsGroupeMatiereTest, AMergedGroupKeepsTheDestinationSubject)
{
    const uint32_t latin = Groupe("Latin");
    ASSERT_TRUE(CreerRelationGroupeMatiere(latin, Matiere("LCA")));
    const int32_t autre = Slot + 1;
    {
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Other record numbers than in the destination: the references are translated.
        const uint32_t grec = Groupe("Grec");
        const uint32_t hg = Matiere("HG"), lca = Matiere("LCA");
        ASSERT_TRUE(CreerRelationGroupeMatiere(Groupe("Latin"), hg));
        ASSERT_TRUE(CreerRelationGroupeMatiere(grec, lca));
    }
    DetruireTranslations();
    InitialiserTranslations();
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 2u);
    ASSERT_TRUE(ChercherMatiereParCode("LCA"));
    const uint32_t lca = NumeroCourant(TableMatiere);
    EXPECT_EQ(MatiereDuGroupe(latin), lca);
    ASSERT_TRUE(groupes::ChercherGroupeDeNom("Grec"));
    const uint32_t grec = NumeroCourant(groupes::TableGroupe);
    EXPECT_EQ(MatiereDuGroupe(grec), lca);
    EXPECT_TRUE(VerifierRelationsGroupeMatiere(false, false));
}

} // namespace test_relations_groupe_matiere
