// The example school as the program writes it carries the codes of the ministry's management software: under the
// started program its File > GEP export is offered and writes its files, and once the base follows STS-Web (as
// establishing the STS-Web correspondences makes it) its STS-Web export is offered and writes its file, each run
// from its menu item with its windows answered as a user would.

#include "shell/EcoleExempleOuverte.h"
#include "shell/ElementDeMenu.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/ui/FicExportation.h"
#include "forecast/tables/WinMEF.h"
#include "framework/base/AfficherMessage.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"

#include <gtest/gtest.h>

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ExportsMinisterielsExemple : public vok::test::EcoleExempleDemarree {
protected:
    bool Offert(const char* nom)
    {
        menus->PasseInactivite();
        const TQxMenuItem* element = menus->Element(nom);
        return element != nullptr && element->isVisible() && element->isEnabled();
    }
};

TEST_F(ExportsMinisterielsExemple, ItsGEPAndSTSWebExportsAreOfferedAndWriteTheirFiles)
{
    // What the generator gave it, as the GEP import would have.
    EXPECT_EQ(OptionPremierEtablissement(), 1);
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 18u);
    EXPECT_GT(cadre::Nombre(TableProfesseurGEP), 20u);
    EXPECT_GT(NombreDeDivisionsGEP(), 10u);
    EXPECT_EQ(NombreMEFGEP(), 4u);
    EXPECT_EQ(NombreDeMEF(), 4u);
    EXPECT_GT(NombreDeServicesPrevisionnels(), 100u);

    // File > GEP > « Exporter sans l'assistant »: the folder given in its window.
    ASSERT_TRUE(Offert("CmdExporterSansAssistant"));
    const fs::path gep = dossiers.Dossier / "gep";
    fs::create_directories(gep);
    int fenetres = vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("CmdExporterSansAssistant"); },
                                                 [&](QWidget& modale) {
                                                     auto* fiche = qobject_cast<TFicheExportation*>(&modale);
                                                     ASSERT_NE(fiche, nullptr) << modale.metaObject()->className();
                                                     fiche->EditChemin->setText(QString::fromStdString(gep.string()));
                                                     fiche->BtnExporterClick();
                                                 });
    EXPECT_EQ(fenetres, 1);
    // Only GEP's own limits are told (room codes of five characters, no room groups), then the success.
    ASSERT_FALSE(messages.Recus.empty());
    for (const vok::test::MessageRecu& m : messages.Recus)
        EXPECT_NE(m.Genre, GenreMessage::Alerte) << m.Texte;
    EXPECT_TRUE(messages.Recus.back().Texte.starts_with("Vous pouvez procéder à la récupération dans GEP."))
        << messages.Recus.back().Texte;
    size_t fichiers = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(gep))
        fichiers += f.path().extension() == ".DBF" && fs::file_size(f.path()) > 0;
    EXPECT_GE(fichiers, 8u);

    // The base now follows STS-Web: File > SCONET / STS > « Exporter sans l'assistant », the file named in the
    // save dialog.
    ASSERT_TRUE(ModifierOrigineConstructionEtablissements(2));
    EXPECT_FALSE(Offert("CmdExporterSansAssistant"));
    ASSERT_TRUE(Offert("ExportersanslassistantSTSWEB"));
    messages.Effacer();
    const fs::path sts = dossiers.Dossier / "sts" / "VOK_vers_STS.xml";
    fs::create_directories(sts.parent_path());
    fenetres = vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("ExportersanslassistantSTSWEB"); },
                                             [&](QWidget& modale) {
                                                 auto* dialogue = qobject_cast<QFileDialog*>(&modale);
                                                 if (dialogue == nullptr) {
                                                     // A message box: its text is kept by the messages.
                                                     modale.close();
                                                     return;
                                                 }
                                                 dialogue->selectFile(QString::fromStdString(sts.string()));
                                                 QMetaObject::invokeMethod(dialogue, "accept", Qt::DirectConnection);
                                             });
    EXPECT_GE(fenetres, 1);
    EXPECT_TRUE(messages.Recus.empty()) << ::testing::PrintToString(messages.Textes());
    const std::string xml = Octets(sts);
    ASSERT_FALSE(xml.empty());
    EXPECT_NE(xml.find("<UAJ>0759999L</UAJ>"), std::string::npos) << xml.substr(0, 400);
    EXPECT_NE(xml.find("<DIVISION CODE=\"6A\">"), std::string::npos);
}

} // namespace
