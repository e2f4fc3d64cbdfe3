#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/ChoixMEFGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "lists/ChoixRessourcesCours.h"
#include "lists/LignesSelection.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace test_choix_mef_gep {

uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Two GEP divisions, "3A" of a MEF whose programme holds the GEP subject "MAT" (modality 2) and "3B" of a MEF
// without it; the class 3A on the first, 3B on the second, 3C on none. The base's subject Maths is tied to "MAT".
class ChoixMEFGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 35;
    ChoixMEFGEPTest() : TablesDeTest(Slot, {&TableClasse, &TableMatiere, &TableCours}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        InfosBase().ConformiteMEF = true;
        ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
        maths = Numero(TableMatiere);
        ASSERT_TRUE(CreerMatiere("FRA", "Français"));
        francais = Numero(TableMatiere);
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante("MAT", "MAT", "", "");
        ASSERT_TRUE(AjouterMatiereGEP());
        matiereGEP = Numero(TableMatiereGEP);
        ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, matiereGEP, "MAT", "MAT"));
        divisionA = Division("3A");
        divisionB = Division("3B");
        classeA = Classe("3A", divisionA);
        classeB = Classe("3B", divisionB);
        classeC = Classe("3C", 0);
    }
    static uint32_t Division(std::string_view nom)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        EXPECT_TRUE(AjouterDivisionGEPCourante()) << nom;
        return Numero(TableDivisionGEP);
    }
    static uint32_t Classe(const char* nom, uint32_t division)
    {
        EXPECT_TRUE(CreerClasse(nom)) << nom;
        if (division != 0)
            EXPECT_TRUE(ModifierDivisionGEPClasseCourante(division)) << nom;
        return Numero(TableClasse);
    }
    static uint32_t MEFGEP(std::string_view code)
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "");
        EXPECT_TRUE(AjouterMEFGEP()) << code;
        return Numero(TableMEFGEP);
    }
    // The GEP mirror's MEF: "3A" carries the GEP subject, "3B" another one only.
    void ProgrammesGEP()
    {
        const uint32_t mefA = MEFGEP("10010"), mefB = MEFGEP("10020");
        ASSERT_TRUE(AjouterRelationDivisionMEFGEP(divisionA, mefA));
        ASSERT_TRUE(AjouterRelationDivisionMEFGEP(divisionB, mefB));
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(matiereGEP, mefA, 2));
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante("ANG", "ANG", "", "");
        ASSERT_TRUE(AjouterMatiereGEP());
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(Numero(TableMatiereGEP), mefB, 1));
    }
    // The choice's MEF options for a course of the subject being created with the class.
    static std::pair<uint8_t, uint8_t> Options(uint32_t matiere, uint32_t classe)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, matiere, c.Ponderation));
        ContexteSelection contexte;
        contexte.Type = 4;
        contexte.PourCours = true;
        contexte.ContexteCours = 1;
        contexte.CoursContexte = {CoursCourant()};
        contexte.RessourcesContexte = {{GenreRessource::Classe, classe}};
        CalculerOptionsMEF(contexte);
        const auto& options = TableOptionsSelection();
        return {options[4].ControleMEF, options[1].ControleMEFActif};
    }

    uint32_t maths = 0, francais = 0, matiereGEP = 0, divisionA = 0, divisionB = 0;
    uint32_t classeA = 0, classeB = 0, classeC = 0;
};

// A base built from GEP: the classes' divisions and the GEP subjects answer, whatever the base's own MEF say.
TEST_F(ChoixMEFGEPTest, ABaseBuiltFromGEPChecksTheDivisionsMEF)
{
    ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), 1));
    const CrochetsChoixRessourcesCours& choix = CrochetsDuChoixRessourcesCours();
    // No GEP MEF yet: nothing to check, even with pairs of the base's own.
    ASSERT_TRUE(CreerMEF("M1", "1", "", "MEF 1", true));
    ASSERT_TRUE(AjouterRelationClasseMEF(classeC, MEFCourant()));
    EXPECT_FALSE(choix.MEFDisponibles());
    EXPECT_EQ(Options(maths, classeA), (std::pair<uint8_t, uint8_t>{0, 0}));
    EXPECT_FALSE(choix.ClasseAvecMEF(classeC));

    ProgrammesGEP();
    EXPECT_TRUE(choix.MEFDisponibles());
    EXPECT_TRUE(choix.ClasseAvecMEF(classeA));
    EXPECT_TRUE(choix.ClasseAvecMEF(classeB));
    EXPECT_FALSE(choix.ClasseAvecMEF(classeC));
    std::vector<uint32_t> matieres;
    choix.MatieresMEF(maths, matieres);
    choix.MatieresMEF(maths, matieres);
    EXPECT_EQ(matieres, std::vector<uint32_t>{matiereGEP});
    // Any modality of the programme conforms; a class without division is not checked.
    EXPECT_EQ(choix.ConformiteMEF(classeA, matieres), 1);
    EXPECT_EQ(choix.ConformiteMEF(classeB, matieres), 2);
    EXPECT_EQ(choix.ConformiteMEF(classeC, matieres), 0);
    std::vector<uint32_t> aucune;
    choix.MatieresMEF(francais, aucune);
    EXPECT_TRUE(aucune.empty());

    // Through the choice: a subject to check; the class's division has a MEF, a class without division has none.
    EXPECT_EQ(Options(maths, classeA), (std::pair<uint8_t, uint8_t>{1, 1}));
    EXPECT_EQ(Options(maths, classeC), (std::pair<uint8_t, uint8_t>{1, 0}));

    // The base's setting that MEF come from the base itself turns the GEP MEF off.
    InfosBase().ConformiteMEF = false;
    EXPECT_FALSE(choix.MEFDisponibles());
}

// Any other base keeps its own MEF: the class-MEF pairs and the subject-MEF relations, the GEP mirror ignored.
TEST_F(ChoixMEFGEPTest, AnotherBaseKeepsItsOwnMEF)
{
    ProgrammesGEP();
    const CrochetsChoixRessourcesCours& choix = CrochetsDuChoixRessourcesCours();
    EXPECT_FALSE(choix.MEFDisponibles());
    EXPECT_FALSE(choix.ClasseAvecMEF(classeA));
    ASSERT_TRUE(CreerMEF("M1", "1", "", "MEF 1", true));
    const uint32_t mef = MEFCourant();
    ASSERT_TRUE(AjouterRelationClasseMEF(classeC, mef));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, maths, mef));
    EXPECT_TRUE(choix.MEFDisponibles());
    EXPECT_TRUE(choix.ClasseAvecMEF(classeC));
    EXPECT_FALSE(choix.ClasseAvecMEF(classeA));
    std::vector<uint32_t> relations;
    choix.MatieresMEF(maths, relations);
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(choix.ConformiteMEF(classeC, relations), 1);
    EXPECT_EQ(choix.ConformiteMEF(classeA, relations), 2);
}

} // namespace test_choix_mef_gep
