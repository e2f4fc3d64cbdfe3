// The run of an STS-Web import through the driver, with its windows answered by the test.

#include "exchange/sts/ImportExport.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/sts/SchemaSTSDeTest.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/WinEtablissement.h"
#include "platform/Installation.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test_execution_sts {

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeVariable;

// The windows of the exchange answered as the test says, each call noted.
class TDialoguesDeTest : public IDialoguesEchangeSTS {
public:
    bool ChoisirFichier(const std::string&, std::string& fichier) override
    {
        Appels.push_back("fichier");
        fichier = Fichier;
        return !Fichier.empty();
    }
    bool SaisirIdentiteEtablissement(uint32_t) override
    {
        Appels.push_back("identite");
        return Identite;
    }
    bool ChoisirDonnees(uint8_t& choix) override
    {
        Appels.push_back("donnees");
        choix = Choix;
        return DonneesAcceptees;
    }
    bool FermerBase() override
    {
        Appels.push_back("fermer");
        return false;
    }
    bool ParametrerGrille() override
    {
        Appels.push_back("grille");
        return false;
    }
    std::shared_ptr<IPatience> CreerPatience(const std::string&, const std::string&) override { return nullptr; }
    void Message(const std::string& texte, const std::string&) override { Messages.push_back(texte); }
    void MontrerResume(const std::vector<std::string>& lignes) override { Resume = lignes; }
    void Actualiser() override { Appels.push_back("actualiser"); }

    std::string Fichier;
    bool Identite = false, DonneesAcceptees = true;
    uint8_t Choix = 0x3F;
    std::vector<std::string> Appels, Messages, Resume;
};

class ExecutionSTS : public vok::test::TablesDeTest {
protected:
    ExecutionSTS() : TablesDeTest(35, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        const fs::path donnees = Dossier / "data";
        fs::create_directories(donnees / "schema");
        fs::create_directory_symlink(fs::absolute(DossierDonneesInstallation()) / "lang", donnees / "lang");
        EcrireFichier(donnees / "schema" / "sts_edt.xsd", SchemaReduitSTSDeTest);
        Donnees = std::make_unique<GardeVariable>("VOK_DATA_DIR", donnees.string());
    }
    std::string Fichier(const std::string& contenu)
    {
        const fs::path fichier = Dossier / "STS_EDT.xml";
        EcrireFichier(fichier, contenu);
        return fichier.string();
    }

    DossierTemporaire Dossier{"execution-sts"};
    std::unique_ptr<GardeVariable> Donnees;
    TDialoguesDeTest Dialogues;
};

// A cancelled file dialog gives up: true, no message, no table left open, the establishment position kept.
TEST_F(ExecutionSTS, ACancelledFileDialogGivesUpAndChangesNothing)
{
    void* h = cadre::Handle(TableEtablissement);
    ASSERT_NE(h, nullptr);
    const uint32_t avant = XiNumeroCourant(h);
    for (uint8_t mode : {uint8_t(3), uint8_t(4)}) {
        SCOPED_TRACE(int(mode));
        TImportExport echange;
        Dialogues.Appels.clear();
        EXPECT_TRUE(echange.Executer(0, mode, Dialogues));
        EXPECT_EQ(Dialogues.Appels, std::vector<std::string>{"fichier"});
        EXPECT_TRUE(Dialogues.Messages.empty());
        EXPECT_TRUE(echange.Tables.empty());
        EXPECT_EQ(XiNumeroCourant(h), avant);
    }
}

// A second establishment without number asks its identity first; refused, nothing else is asked.
TEST_F(ExecutionSTS, ASecondEstablishmentWithoutNumberAsksItsIdentityFirst)
{
    TImportExport echange;
    EXPECT_TRUE(echange.Executer(0, 2, Dialogues));
    EXPECT_EQ(Dialogues.Appels, std::vector<std::string>{"identite"});
    // Confirmed, the data choice comes next; refused, the exchange gives up before the file.
    Dialogues.Appels.clear();
    Dialogues.Identite = true;
    Dialogues.DonneesAcceptees = false;
    TImportExport autre;
    EXPECT_TRUE(autre.Executer(0, 2, Dialogues));
    EXPECT_EQ(Dialogues.Appels, (std::vector<std::string>{"identite", "donnees"}));
}

// Unticking every data choice leaves the nomenclatures only; a new base reads the file before closing the open one.
TEST_F(ExecutionSTS, UntickedDataLeaveTheNomenclaturesAndTheOpenBaseStaysUntilTheFileIsRead)
{
    TImportExport echange;
    Dialogues.Choix = 0;
    Dialogues.Fichier = (Dossier / "absent.xml").string();
    EXPECT_FALSE(echange.Executer(0, 1, Dialogues));
    for (const char* exclue : {"TTableImportExportMEF", "TTableImportExportProgramme", "TTableImportExportMEFAppartenance",
                               "TTableImportExportIndividu", "TTableImportExportProfesseurPrincipal",
                               "TTableImportExportDivision", "TTableImportExportGroupe", "TTableImportExportService",
                               "TTableImportExportEnseignant"})
        EXPECT_TRUE(echange.TableExclue(exclue)) << exclue;
    for (uint8_t genre : {AR_UAJ, AR_ACADEMIE, AR_ANNEE_SCOLAIRE, AR_CIVILITE, AR_TYPE_AHE, AR_MATIERE, AR_MEFSTAT4,
                          AR_TAUX_POND, AR_MOD_COURS, AR_CONTRAT})
        EXPECT_FALSE(echange.TableExclue(NomClasseTableDuGenre(genre))) << int(genre);
    // The file could not be read: the base was never closed, the failure was told.
    EXPECT_EQ(std::count(Dialogues.Appels.begin(), Dialogues.Appels.end(), "fermer"), 0);
    EXPECT_EQ(Dialogues.Messages.size(), 1u);
}

// An export file chosen for an import is refused with its message.
TEST_F(ExecutionSTS, AnExportFileIsRefusedWithItsMessage)
{
    TImportExport echange;
    Dialogues.Fichier = Fichier("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EDT_STS><PARAMETRES/></EDT_STS>\n");
    EXPECT_FALSE(echange.Executer(0, 3, Dialogues));
    ASSERT_EQ(Dialogues.Messages.size(), 1u);
    EXPECT_NE(Dialogues.Messages[0].find(TraduireCle("ImportExportErreurChoixFichierExportation")), std::string::npos);
    EXPECT_TRUE(echange.Tables.empty());
}

// The teachers' data update reads individuals, disciplines and civilities only, imports nothing through the tables
// and tells how many teachers changed.
TEST_F(ExecutionSTS, TheTeachersUpdateTellsHowManyChanged)
{
    TImportExport echange;
    Dialogues.Fichier = Fichier("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<STS_EDT><PARAMETRES/><NOMENCLATURES>"
                                "<CIVILITES><CIVILITE CODE=\"9\"><LIBELLE_COURT>Zorg</LIBELLE_COURT></CIVILITE></CIVILITES>"
                                "</NOMENCLATURES></STS_EDT>\n");
    EXPECT_TRUE(echange.Executer(0, 4, Dialogues));
    ASSERT_NE(echange.TablesRetenues, nullptr);
    EXPECT_TRUE(echange.TableExclue("TTableImportExportUAJ"));
    EXPECT_FALSE(echange.TableExclue("TTableImportExportCivilite"));
    // The civility was read but not integrated (no Importer in mode 4).
    EXPECT_FALSE(ChercherCiviliteParLibelle("Zorg"));
    ASSERT_EQ(Dialogues.Messages.size(), 1u);
    EXPECT_EQ(Dialogues.Messages[0], TraduireCle("ImportExportAucunProfesseurModifie"));
}

} // namespace test_execution_sts
