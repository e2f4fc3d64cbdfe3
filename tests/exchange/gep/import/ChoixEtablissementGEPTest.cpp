#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/ChoixEtablissementGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/import/gepdedbf.h"
#include "model/records/WinEtablissement.h"
#include "support/DossierTemporaire.h"
#include "support/TablesDeTest.h"

#include <string>

namespace test_choix_etablissement_gep {

class ChoixEtablissementGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    ChoixEtablissementGEPTest() : TablesDeTest(Slot, {&TableEtablissement}) {}
    void TearDown() override
    {
        ModeImportGEP = 0;
        TablesDeTest::TearDown();
    }
    void EcrireUAA(const std::string& rne)
    {
        TFichierDBase f;
        DBaseNouveau(dossier.Fichier("F_UAA.DBF"), f);
        DBaseAjouterChamp("UAARNE", tcdCaractere, 8, f);
        bool ecrit = false;
        DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
            if (ecrit)
                return true;
            DBaseEcrireChaine(d, "UAARNE", rne);
            ecrit = true;
            return false;
        }, nullptr);
    }
    // The description of the run's mode over the test's folder.
    bool Choisir(uint8_t mode, uint32_t& choisi, uint32_t donne = 0)
    {
        ModeImportGEP = mode;
        TLectureGEP lecture;
        lecture.Mode = mode;
        description = {};
        ConstruireGrapheFichiersGEP(lecture, description, dossier.Chemin().string(), 1, true);
        return ChoisirEtablissementGEP(description, dossier.Chemin().string(), choisi, donne);
    }

    vok::test::DossierTemporaire dossier{"vok-choix-etablissement-gep"};
    TDescriptionGEP description;
};

TEST_F(ChoixEtablissementGEPTest, TheEstablishmentFileNamesTheEstablishmentOfTheRun)
{
    const uint32_t defaut = EtablissementParDefaut();
    uint32_t choisi = 0;
    // Without the file and with one establishment: the default one, and its software becomes GEP.
    ASSERT_TRUE(ModifierOrigineConstructionEtablissements(2));
    ASSERT_TRUE(Choisir(ModeGEP::Correspondances, choisi));
    EXPECT_EQ(choisi, defaut);
    EXPECT_EQ(OptionPremierEtablissement(), 1);

    // The file's number: the default establishment without one takes it.
    EcrireUAA("0691234A");
    ASSERT_TRUE(Choisir(ModeGEP::Enseignants, choisi));
    EXPECT_EQ(choisi, defaut);
    EXPECT_EQ(ChampTexteEtablissement(defaut), "0691234A");

    // A second base: the file's number makes a new establishment.
    EcrireUAA("0751234X");
    ASSERT_TRUE(Choisir(ModeGEP::SecondeBase, choisi));
    EXPECT_NE(choisi, defaut);
    EXPECT_EQ(ChampTexteEtablissement(choisi), "0751234X");
    EXPECT_EQ(NombreDEtablissements(), 2u);

    // With two establishments and no file wanted, the one of the menu command.
    std::filesystem::remove(dossier / "F_UAA.DBF");
    const uint32_t second = choisi;
    ASSERT_TRUE(Choisir(ModeGEP::Enseignants, choisi, second));
    EXPECT_EQ(choisi, second);
}

TEST_F(ChoixEtablissementGEPTest, ASecondBaseWithoutFileTakesTheIdentityTyped)
{
    int demandes = 0;
    bool valider = false;
    // Stands for the identity window, which this program does not link.
    Installer(CrochetsDuChoixEtablissementGEP().SaisirIdentiteEtablissement, [&](TIdentiteEtablissementGEP& identite) {
        ++demandes;
        identite = {"Lycée du Parc", "0751234X", 0};
        return valider;
    });
    uint32_t choisi = 0;
    EXPECT_FALSE(Choisir(ModeGEP::SecondeBase, choisi)) << "the identity window cancelled";
    EXPECT_EQ(NombreDEtablissements(), 1u);
    valider = true;
    ASSERT_TRUE(Choisir(ModeGEP::SecondeBase, choisi));
    EXPECT_EQ(demandes, 2);
    EXPECT_NE(choisi, EtablissementParDefaut());
    EXPECT_EQ(NomEtablissement(choisi), "Lycée du Parc");
    EXPECT_EQ(ChampTexteEtablissement(choisi), "0751234X");
}

} // namespace test_choix_etablissement_gep
