#include "repartition/EnseignementsRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace test_enseignements_repartition {

class NomsRepartitionTest : public vok::test::EcolePlacement {
protected:
    NomsRepartitionTest() { AvecCoursDeLEcole = false; }

    void Partition(const std::string& nom, uint32_t classe)
    {
        ASSERT_TRUE(CreerPartition(nom, classe, 1)) << nom;
    }
    uint32_t NouvellePartition(const std::string& nom, uint32_t classe)
    {
        EXPECT_TRUE(CreerPartition(nom, classe, 1)) << nom;
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    void Partie(const std::string& nom, uint32_t classe, uint32_t partition)
    {
        ASSERT_TRUE(CreerPartieDeClasse(nom, classe, partition, false)) << nom;
    }
    static std::string NomPartition(uint32_t classe, const std::string& nom)
    {
        std::string r;
        EXPECT_TRUE(NomPartitionUnique(classe, nom, r)) << nom;
        return r;
    }
    static std::string NomPartie(uint32_t partition, bool chiffres, const std::string& nom)
    {
        std::string r;
        EXPECT_TRUE(NomPartieUnique(partition, chiffres, nom, r)) << nom;
        return r;
    }
};

TEST_F(NomsRepartitionTest, UnNomDePartitionPrisRecoitUnSuffixe)
{
    EXPECT_EQ(NomPartition(classe1, "MATHS  "), "MATHS");
    Partition("MATHS", classe1);
    EXPECT_EQ(NomPartition(classe1, "MATHS"), "MATHS_A");
    // Another class's partitions do not count.
    EXPECT_EQ(NomPartition(classe2, "MATHS"), "MATHS");
    for (char c = 'A'; c <= 'Y'; ++c)
        Partition(std::string("MATHS_") + c, classe1);
    EXPECT_EQ(NomPartition(classe1, "MATHS"), "MATHS_Z");
    Partition("MATHS_Z", classe1);
    EXPECT_EQ(NomPartition(classe1, "MATHS"), "MATHSAA");
    Partition("MATHSAA", classe1);
    EXPECT_EQ(NomPartition(classe1, "MATHS"), "MATHSAB");
}

// A name of 11 or 12 characters kept its full length and lost its suffix to the record's cut: the search never
// ended. It is shortened so that the suffix stays.
TEST_F(NomsRepartitionTest, UnNomDePartitionLongGardeSonSuffixe)
{
    Partition("ABCDEFGHIJKL", classe1);
    EXPECT_EQ(NomPartition(classe1, "ABCDEFGHIJKLMNOP"), "ABCDEFGHIJ_A");
    Partition("ÉCONOMIEGÉNÉ", classe1);
    EXPECT_EQ(NomPartition(classe1, "ÉCONOMIEGÉNÉ"), "ÉCONOMIEGÉ_A");
}

// After "ZZ" every suffix is taken: the search ends with a refusal instead of running on.
TEST_F(NomsRepartitionTest, ToutesLesPartitionsPrisesFontUnRefus)
{
    Partition("P", classe1);
    for (char c = 'A'; c <= 'Z'; ++c)
        Partition(std::string("P_") + c, classe1);
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            Partition(std::string("P") + a + b, classe1);
    std::string r = "x";
    EXPECT_FALSE(NomPartitionUnique(classe1, "P", r));
    EXPECT_TRUE(r.empty());
}

TEST_F(NomsRepartitionTest, LesNomsDesParties)
{
    const uint32_t trois = Classe("3A");
    const uint32_t partition = NouvellePartition("PARTITION", trois);
    EXPECT_EQ(NomPartieDeClasse(trois), "3AP");
    EXPECT_EQ(NomPartie(partition, true, NomPartieDeClasse(trois)), "3AP1");
    Partie("3AP1", trois, partition);
    EXPECT_EQ(NomPartie(partition, true, "3AP"), "3AP2");
    EXPECT_EQ(NomPartie(partition, false, "MATHS"), "MATHS");
    Partie("MATHS", trois, partition);
    EXPECT_EQ(NomPartie(partition, false, "MATHS"), "MATHS1");
    // Parts of another partition do not count.
    const uint32_t autre = NouvellePartition("AUTRE", trois);
    EXPECT_EQ(NomPartie(autre, false, "MATHS"), "MATHS");
}

// A name of 14 characters with a number of three digits was cut back to the taken name: the search never
// ended. The name is shortened as the number grows.
TEST_F(NomsRepartitionTest, UnNomDePartieLongSeRaccourcitAvecLeNumero)
{
    const uint32_t partition = NouvellePartition("LONGUE", classe2);
    const std::string base = "ABCDEFGHIJKLMNOPQ";
    EXPECT_EQ(NomPartie(partition, true, base), "ABCDEFGHIJKLMN1");
    for (int n = 1; n <= 99; ++n)
        Partie("ABCDEFGHIJKLMN" + std::to_string(n), classe2, partition);
    EXPECT_EQ(NomPartie(partition, true, base), "ABCDEFGHIJKLM100");
}

} // namespace test_enseignements_repartition
