// The export of the whole base to the sibling product, on the example school as the program opens it: the base
// it leaves is the base it found, byte for byte once saved.

#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "exchange/produits/Exportation.h"
#include "framework/files/VclFichi.h"
#include "model/records/WinEtablissement.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace export_ecole_exemple_test {

namespace fs = std::filesystem;

std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using ExportEcoleExempleTest = vok::test::BaseOuverte;

// The courses of several classes go to VOK_COURS.DBF with the groups their classes make: the export finds or
// makes them on a copy of the tables, and the base saved after it is the base saved before it.
TEST_F(ExportEcoleExempleTest, TheBaseIsTheSameBeforeAndAfterTheExport)
{
    const fs::path copie = dossier / "College.vok";
    fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", copie);
    ASSERT_TRUE(OuvrirBase(copie.string(), false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(EnregistrerCopieSous((dossier / "avant.vok").string(), false));
    ASSERT_TRUE(EnregistrerCopieSous((dossier / "avant-bis.vok").string(), false));
    ASSERT_TRUE(Octets(dossier / "avant.vok") == Octets(dossier / "avant-bis.vok")) << "two saves of one base differ";
    fs::create_directory(dossier / "solvane");
    ExporterVersSolvaneSansDialogue(int32_t(EtablissementParDefaut()), (dossier / "solvane").string());
    ASSERT_TRUE(fs::exists(dossier / "solvane" / "VOK_COURS.DBF")) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(EnregistrerCopieSous((dossier / "apres.vok").string(), false));
    EXPECT_TRUE(Octets(dossier / "avant.vok") == Octets(dossier / "apres.vok"));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
}

} // namespace export_ecole_exemple_test
