#include "courses/GroupesDeCours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsGroupeMatiere.h"

#include "FixtureCommandesCours.h"

namespace vok::test {
namespace {

class GroupesDeCoursTest : public FixtureCommandesCours {
protected:
    static uint32_t Matiere(const std::string& code, const std::string& libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
};

TEST_F(GroupesDeCoursTest, NomsLibresNumerotesDeUnAQuatreVingtDixNeuf)
{
    struct Cas {
        std::vector<std::string> pris;
        std::string initiale, code, nom, attendu;
    };
    const std::vector<Cas> cas = {
        {{}, "T", "PHYS", "", "TPHYSG1"},
        {{"TPHYSG1"}, "T", "PHYS", "", "TPHYSG2"},
        {{"TPHYSG1", "TPHYSG2", "TPHYSG3", "TPHYSG4", "TPHYSG5", "TPHYSG6", "TPHYSG7", "TPHYSG8", "TPHYSG9"},
         "T", "PHYS", "", "TPHYS10"},
        {{}, "", "", "x", "X"},
        {{"X"}, "", "", "x", "X01"},
        {{"ABCDEFGHIJKLMNOP"}, "", "", "abcdefghijklmnop", "ABCDEFGHIJKLMN01"},
    };
    for (const Cas& c : cas) {
        for (const std::string& n : c.pris)
            groupes::CreerGroupe(n);
        EXPECT_EQ(NomDeGroupeLibre(c.initiale, c.code, c.nom), c.attendu) << c.attendu;
    }
}

TEST_F(GroupesDeCoursTest, PasseQuatreVingtDixNeufLeNommageEchoueSansRepeter)
{
    ASSERT_TRUE(groupes::CreerGroupe("X"));
    for (int n = 1; n <= 99; ++n) {
        char s[4];
        std::snprintf(s, sizeof s, "%.2d", n);
        ASSERT_TRUE(groupes::CreerGroupe(std::string("X") + s));
    }
    EXPECT_THROW(NomDeGroupeLibre("", "", "x"), ENommageRessource);
}

TEST_F(GroupesDeCoursTest, GroupeDuCoursNommeDeLaPremiereClasseEtDuCodeLieALaMatiere)
{
    const uint32_t physique = Matiere("PHYS", "Physique");
    const uint32_t ts1 = Classe("TS1"), ts2 = Classe("TS2");
    const uint32_t cours = CoursDe(trimestres);
    ASSERT_TRUE(FixerMatiereCours(cours, physique));
    Relation(cours, GenreRessource::Classe, ts1);
    Relation(cours, GenreRessource::Classe, ts2);
    const uint32_t g = CreerGroupeDuCours(cours, "");
    ASSERT_NE(g, 0u);
    EXPECT_EQ(groupes::NomGroupe(g), "TPHYSG1");
    EXPECT_EQ(MatiereDuGroupe(g), physique);
    EXPECT_TRUE(EstComposanteDuGroupe(g, GenreRessource::Classe, ts1));
    EXPECT_TRUE(EstComposanteDuGroupe(g, GenreRessource::Classe, ts2));
    EXPECT_EQ(groupes::NomGroupe(CreerGroupeDuCours(cours, "")), "TPHYSG2");
}

TEST_F(GroupesDeCoursTest, CoursFusionneRecoitLeGroupeDeSesClasses)
{
    const uint32_t a = Classe("A1"), b = Classe("B1");
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Classe, a);
    Relation(cours, GenreRessource::Classe, b);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(IdentifierGroupeDuCoursCourant(nullptr), 0u);
    ASSERT_TRUE(groupes::CreerGroupe("AB"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, a, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, b, GenreRessource::Classe));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(IdentifierGroupeDuCoursCourant(nullptr), g);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(CoursDejaGroupe(S::Toutes()));
}

} // namespace
} // namespace vok::test
