/*
 * Checks the printed list of MEFs: the refusal when there is nothing to print, and a print whose
 * sort order differs from that of the list on screen. Tests create MEFs in temporary tables, fill
 * the shared list contents with CreerContenuListeMEF and RemplirContenuListeMEF in that order, and
 * then open the form, which prepares lines of its own. The PDF is read back as text to check the
 * order on paper.
 */
#include "forecast/ui/FicImpStructureMEFListe.h"

#include "forecast/displays/WinAffMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_fic_imp_structure_mef_liste {

using namespace vok::test;

// The MEF list's rows as the list shows them, sorted by name.
class FicImpStructureMEFListeTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    // The two sort modes are globals, one for the list and one for its print. The guards put them
    // back after each test, and the list starts sorted by name.
    GardeValeur<uint8_t> gardeTri{ModeTriListeMEF(), ModeTriMEF::Libelle};
    GardeValeur<uint8_t> gardeTriImpression{EtatTriListes().TriMEFImpression};
    FicImpStructureMEFListeTest()
        : TablesDeTest(Slot, {&TableMEF, &TableNiveau, &TableClasse, &TableRelationClasseMEF, &TableMatiere})
    {
    }
    // The forecast workgroup current, whose column definitions the prints read.
    GardeValeur<uint8_t> groupe{NumeroGroupeDeTravailCourant, 1};
    // The list contents are released before the base class takes down the tables they were filled
    // from.
    void TearDown() override
    {
        LibererContenuListeMEF();
        TablesDeTest::TearDown();
    }
    // Creating a MEF makes it the current one, and both changes that follow apply to it. The head
    // count and the pupils per class are separate values, and the latter may be 0.
    static uint32_t Mef(const char* code, const char* nom, uint32_t effectif, uint32_t parClasse)
    {
        EXPECT_TRUE(CreerMEF(code, "", "", nom, true)) << code;
        EXPECT_TRUE(ModifierEffectifMEF(MEFCourant(), effectif));
        EXPECT_TRUE(ModifierEffectifParClasseMEFCourant(parClasse));
        return MEFCourant();
    }
    static std::vector<std::string> Codes(const std::vector<TLigneContenuMEF>& lignes)
    {
        std::vector<std::string> codes;
        for (const TLigneContenuMEF& l : lignes)
            codes.push_back(l.Code);
        return codes;
    }
    MessagesEnregistres boite;
};

TEST_F(FicImpStructureMEFListeTest, RefusedWithoutAMef)
{
    CreerContenuListeMEF();
    RemplirContenuListeMEF();
    // The command returns true although nothing is printed: the refusal shows only in the single
    // recorded message.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREV", "MEF", nullptr, "LISTE"));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// Printed by head count while the list shows them by name: the print's order, the list's afterwards; "0"
// for a MEF without pupils per class, which the list shows "-".
TEST_F(FicImpStructureMEFListeTest, ThePrintsOwnSortAndTheListKeepsItsOrder)
{
    Mef("M1", "BETA", 20, 25);
    Mef("M2", "ALPHA", 40, 0);
    Mef("M3", "GAMMA", 10, 30);
    CreerContenuListeMEF();
    RemplirContenuListeMEF();
    // By name: ALPHA, BETA, GAMMA.
    ASSERT_EQ(Codes(ContenuListeMEF()), (std::vector<std::string>{"M2", "M1", "M3"}));
    // Changed after the list was filled and before the form is created, so the list keeps its
    // order while the form sorts by head count, ascending: 10, 20, 40 gives M3, M1, M2.
    EtatTriListes().TriMEFImpression = ModeTriMEF::Effectif;

    TFicheImpStructureMEFListe f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    DossierTemporaire dossier{"vok-impression-mef"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("mef.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    EXPECT_EQ(Codes(f.Lignes()), (std::vector<std::string>{"M3", "M1", "M2"}));
    EXPECT_EQ(Codes(ContenuListeMEF()), (std::vector<std::string>{"M2", "M1", "M3"}));
    // Index 2 is M2, the MEF created with 0 pupils per class. The same line gives "0" through the
    // print's text and "-" through the list's column.
    EXPECT_EQ(TFicheImpStructureMEFListe::TexteColonne(f.Lignes()[2], "ColEffectifMEFParClasse"), "0");
    EXPECT_EQ(ColonnesMEF()[ModeTriMEF::EffectifParClasse].Texte(f.Lignes()[2]), "-");

    const std::string texte = SortieDeCommande("pdftotext -layout '" + (dossier / "mef.pdf").string() + "' -");
    const size_t gamma = texte.find("GAMMA"), beta = texte.find("BETA"), alpha = texte.find("ALPHA");
    // Checking ALPHA alone is enough: npos is the largest value, so if either of the other names
    // were missing, one of the two comparisons below would fail.
    ASSERT_NE(alpha, std::string::npos) << texte;
    EXPECT_LT(gamma, beta);
    EXPECT_LT(beta, alpha);
    EXPECT_NE(texte.find(TraduireCle("FicImpStructureMEFListeListe")), std::string::npos) << texte;
}

} // namespace test_fic_imp_structure_mef_liste
