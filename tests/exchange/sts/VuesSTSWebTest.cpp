/*
 * Checks how TVuesSTSWeb turns an import or export XML document into an HTML data page and a menu
 * page. The fixture writes one sample of each kind into a temporary folder, beside an empty folder
 * for the pages. The tests classify a path with EstFichierImport or produce pages with Ecrire,
 * then read the HTML back and search it for text. Ecrire reports success by a null error, so a
 * test stops there before it reads pages that may not exist. Other tests cover external entities,
 * refused documents and the folder the pages go to.
 */
#include "exchange/sts/VuesSTSWeb.h"

#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"

#include <gtest/gtest.h>

#include <libxml/HTMLparser.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeVariable;
using vok::test::LireFichier;

namespace vues_sts_test {

// MATIERE 030201 is also used by the export sample, so its LIBELLE_LONG can serve as a label
// there. STRUCTURE is the second element under DONNEES and DIVISIONS its first child, which fits
// the anchor DONNEES-2-1 the menu test expects; reordering these blocks can break that test.
constexpr const char* FichierImport = R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT>
  <PARAMETRES><UAJ>0750001A</UAJ><ANNEE_SCOLAIRE ANNEE="2026"/></PARAMETRES>
  <DONNEES>
    <NOMENCLATURES>
      <MATIERES>
        <MATIERE CODE="030201"><CODE_GESTION>ANG</CODE_GESTION><LIBELLE_COURT>ANGLAIS</LIBELLE_COURT><LIBELLE_LONG>ANGLAIS LV1</LIBELLE_LONG></MATIERE>
        <MATIERE CODE="061300"><CODE_GESTION>MATHS</CODE_GESTION><LIBELLE_COURT>MATHS</LIBELLE_COURT><LIBELLE_LONG>MATHÉMATIQUES</LIBELLE_LONG></MATIERE>
      </MATIERES>
    </NOMENCLATURES>
    <STRUCTURE><DIVISIONS><DIVISION CODE="6A"><LIBELLE_LONG>Sixième A</LIBELLE_LONG></DIVISION></DIVISIONS></STRUCTURE>
  </DONNEES>
</STS_EDT>
)";

// Code 030201 has a label in the import sample and 999999 has none, so one document covers both a
// found and a missing lookup.
constexpr const char* FichierExport = R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT_EXPORT>
  <PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES>
  <DONNEES>
    <SERVICES>
      <SERVICE CODE_MATIERE="030201"><NB_HEURES>3</NB_HEURES></SERVICE>
      <SERVICE CODE_MATIERE="999999"><NB_HEURES>1.5</NB_HEURES></SERVICE>
    </SERVICES>
  </DONNEES>
</STS_EDT_EXPORT>
)";

// The pages are HTML the browser reads without a fault.
int ErreursHTML(const std::string& page)
{
    // libxml2 takes a plain C function pointer, so the handler below captures nothing and reaches
    // this counter through the void pointer.
    struct Compte {
        int N = 0;
    } compte;
    htmlParserCtxtPtr contexte = htmlNewParserCtxt();
    xmlSetStructuredErrorFunc(&compte, [](void* c, xmlErrorPtr e) {
        // Warnings rank below XML_ERR_ERROR and are left out; errors and fatal errors count.
        if (e != nullptr && e->level >= XML_ERR_ERROR)
            ++static_cast<Compte*>(c)->N;
    });
    htmlDocPtr document = htmlCtxtReadMemory(contexte, page.data(), int(page.size()), "page.html", "UTF-8", 0);
    // The handler must go before compte leaves scope, otherwise a later libxml2 error would write
    // through a dangling pointer.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // No document at all counts as one fault, so an unparsable page cannot pass as 0.
    const int erreurs = document == nullptr ? 1 : compte.N;
    if (document != nullptr)
        xmlFreeDoc(document);
    htmlFreeParserCtxt(contexte);
    return erreurs;
}

class VuesSTSWebTest : public ::testing::Test {
protected:
    VuesSTSWebTest()
    {
        EcrireFichier(Dossier / "import.xml", FichierImport);
        EcrireFichier(Dossier / "export.xml", FichierExport);
        // PagesVides needs this folder to exist, since fs::is_empty throws on a missing path.
        fs::create_directories(Pages);
    }
    std::string Chemin(const char* nom) const { return (Dossier / nom).string(); }
    bool PagesVides() const { return fs::is_empty(Pages); }

    // Declared before Pages, whose initialiser reads it; both are ready when the constructor body
    // writes the samples.
    DossierTemporaire Dossier{"vok-vues-sts"};
    fs::path Pages = Dossier / "pages";
};

} // namespace vues_sts_test

using namespace vues_sts_test;

TEST_F(VuesSTSWebTest, OnlyAReadableFileWhoseRootIsSTSEDTIsAnImportFile)
{
    // Well formed but with a lower-case root: XML names are case-sensitive, so this is no import
    // file, and no error either.
    EcrireFichier(Dossier / "casse.xml", "<?xml version=\"1.0\"?>\n<sts_edt/>\n");
    // The closing STS_EDT on the fourth line meets the still open A, hence "(ligne 4)" in the
    // expected message.
    EcrireFichier(Dossier / "mal.xml", "<?xml version=\"1.0\"?>\n<STS_EDT>\n<A>\n</STS_EDT>\n");
    {
        std::ofstream grand(Dossier / "grand.xml");
    }
    // One byte over the limit is the smallest size to refuse. The block above creates and closes
    // the file first, as resize_file throws on a missing one.
    fs::resize_file(Dossier / "grand.xml", TailleMaxDocumentSTSWeb + 1);
    struct Cas {
        std::string Chemin;
        bool Import;
        const char* Erreur; // part of the error's text, none when no error
    };
    const Cas cas[] = {
        {"", false, nullptr},
        {Chemin("import.xml"), true, nullptr},
        {Chemin("export.xml"), false, nullptr},
        {Chemin("casse.xml"), false, nullptr},
        {Chemin("mal.xml"), false, "(ligne 4)"},
        {Chemin("absent.xml"), false, "Erreur lors chargement du document"},
        {Chemin("grand.xml"), false, "dépasse 64 Mo"},
    };
    for (const Cas& c : cas) {
        std::unique_ptr<TErreurStatut> erreur;
        EXPECT_EQ(TVuesSTSWeb::EstFichierImport(c.Chemin, &erreur), c.Import) << c.Chemin;
        EXPECT_EQ(erreur != nullptr, c.Erreur != nullptr) << c.Chemin;
        if (erreur && c.Erreur) {
            EXPECT_NE(erreur->Message.find(c.Erreur), std::string::npos) << erreur->Message;
            EXPECT_EQ(erreur->Statut, TVuesSTSWeb::StatutAffichage);
        }
    }
}

TEST_F(VuesSTSWebTest, AnImportFileGivesADataPageAndAMenuLinkingIntoIt)
{
    fs::path menu;
    ASSERT_EQ(TVuesSTSWeb::Ecrire(Chemin("import.xml"), true, "", Pages, menu), nullptr);
    EXPECT_EQ(menu, Pages / "menu.html");
    const std::string donnees = LireFichier(Pages / "donnees.html");
    const std::string texteMenu = LireFichier(menu);
    EXPECT_EQ(ErreursHTML(donnees), 0);
    EXPECT_EQ(ErreursHTML(texteMenu), 0);
    EXPECT_NE(texteMenu.find("donnees.html#DONNEES-2-1"), std::string::npos) << texteMenu;
    EXPECT_NE(donnees.find("id=\"DONNEES-2-1\""), std::string::npos);
    EXPECT_NE(donnees.find("MATHÉMATIQUES"), std::string::npos);
    EXPECT_EQ(donnees.substr(donnees.size() - 2), "\r\n");
}

TEST_F(VuesSTSWebTest, TheAssociatedImportFileGivesTheLabelsOfTheCodes)
{
    fs::path menu;
    ASSERT_EQ(TVuesSTSWeb::Ecrire(Chemin("export.xml"), false, "", Pages, menu), nullptr);
    // Without an associated file the code stays bare, so the label found further down can only
    // come from the association.
    EXPECT_EQ(LireFichier(Pages / "donnees.html").find("ANGLAIS LV1"), std::string::npos);
    // A path with a blank and an accent reaches the stylesheet whole.
    fs::create_directories(Dossier / "année scolaire");
    fs::copy_file(Dossier / "import.xml", Dossier / "année scolaire" / "import 2026.xml");
    const std::string associe = (Dossier / "année scolaire" / "import 2026.xml").string();
    ASSERT_EQ(TVuesSTSWeb::Ecrire(Chemin("export.xml"), false, associe, Pages, menu), nullptr);
    const std::string donnees = LireFichier(Pages / "donnees.html");
    EXPECT_NE(donnees.find("030201<span class=\"libelle\"> (ANGLAIS LV1)</span>"), std::string::npos) << donnees;
    // 999999 has no label in the import file, so the cell closes right after the code.
    EXPECT_NE(donnees.find("999999</td>"), std::string::npos);
    EXPECT_NE(LireFichier(menu).find("import 2026.xml"), std::string::npos);
    EXPECT_EQ(ErreursHTML(donnees), 0);
}

// Neither the document nor the file the stylesheet opens may pull another file in.
TEST_F(VuesSTSWebTest, AnExternalEntityIsNeverExpanded)
{
    EcrireFichier(Dossier / "secret.txt", "MOT-DE-PASSE-SECRET");
    const std::string entite = "<!DOCTYPE X [<!ENTITY e SYSTEM \"file://" + Chemin("secret.txt") + "\">]>\n";
    EcrireFichier(Dossier / "piege-export.xml",
                  "<?xml version=\"1.0\"?>\n" + entite + "<EXPORT><DONNEES><A CODE_MATIERE=\"030201\">&e;</A></DONNEES></EXPORT>\n");
    // The entity sits in the label of 030201, a code export.xml refers to, so looking that label
    // up reads the element that holds it.
    EcrireFichier(Dossier / "piege-import.xml",
                  "<?xml version=\"1.0\"?>\n" + entite +
                      "<STS_EDT><DONNEES><MATIERE CODE=\"030201\"><LIBELLE_LONG>&e;</LIBELLE_LONG></MATIERE></DONNEES></STS_EDT>\n");
    fs::path menu;
    // The entity is met in turn in an export document, in the associated file and in an import
    // document. std::string() is spelled out because a braced list needs all its pairs to be of
    // one type.
    for (const auto& [document, associe] : {std::pair{Chemin("piege-export.xml"), std::string()},
                                            std::pair{Chemin("export.xml"), Chemin("piege-import.xml")},
                                            std::pair{Chemin("piege-import.xml"), std::string()}}) {
        const bool import = TVuesSTSWeb::EstFichierImport(document);
        ASSERT_EQ(TVuesSTSWeb::Ecrire(document, import, associe, Pages, menu), nullptr) << document;
        EXPECT_EQ(LireFichier(Pages / "donnees.html").find("MOT-DE-PASSE"), std::string::npos) << document;
    }
}

TEST_F(VuesSTSWebTest, ARefusedDocumentWritesNothing)
{
    EcrireFichier(Dossier / "mal.xml", "<STS_EDT><A></STS_EDT>");
    fs::path menu;
    for (const std::string& document : {Chemin("mal.xml"), Chemin("absent.xml")}) {
        const std::unique_ptr<TErreurStatut> erreur = TVuesSTSWeb::Ecrire(document, false, "", Pages, menu);
        ASSERT_NE(erreur, nullptr);
        EXPECT_NE(erreur->Message.find(document), std::string::npos) << erreur->Message;
        EXPECT_TRUE(PagesVides());
    }
}

TEST_F(VuesSTSWebTest, ThePagesGoToTheUsersOwnFolder)
{
    GardeVariable donnees("XDG_DATA_HOME", (Dossier / "donnees").string());
    const fs::path dossier = TVuesSTSWeb::DossierPages();
    EXPECT_EQ(dossier, Dossier / "donnees" / "vok" / "visionneur-stsweb");
    // The folder must also exist by now: for a missing path fs::status gives perms::unknown, whose
    // bits would fail this mask.
    EXPECT_EQ(fs::status(dossier).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}
