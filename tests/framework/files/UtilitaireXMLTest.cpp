/*
 * Covers the XML helper from building and editing a document to saving, loading and validating it
 * against a schema. The helper's calls return null on success and otherwise an error object that
 * the tests take into a unique_ptr, with a French message for the user and a status. Technical
 * details go line by line to an optional journal. The fixture redirects the program's data folder,
 * through an environment variable, to a temporary copy holding a schema, because validation
 * accepts only schemas from that folder. Sample files are written beside it, in a folder named
 * dehors.
 */
#include "framework/files/UtilitaireXML.h"
#include "platform/Installation.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A classes root needs at least one classe, since minOccurs is 1 by default, and each classe needs
// an effectif that is an unsigned integer. The validation cases below break these rules one at a
// time.
const char* const Schema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="classes">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="classe" maxOccurs="unbounded">
          <xs:complexType>
            <xs:attribute name="effectif" type="xs:unsignedInt" use="required"/>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// A data folder of its own (the shipped one's texts linked in), holding a schema; files from outside
// in another folder.
class UtilitaireXMLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current folder must be read before the variable is changed, because TearDown puts
        // this value back.
        const char* ancien = std::getenv("VOK_DATA_DIR");
        AvaitVariable = ancien != nullptr;
        AncienDossierDonnees = DossierDonneesInstallation().string();
        fs::create_directories(Dossier / "data" / "schemas");
        fs::create_directories(Dossier / "dehors");
        // The target is made absolute because a relative link would be resolved from the folder
        // holding the link, not from the working directory.
        fs::create_directory_symlink(fs::absolute(AncienDossierDonnees) / "lang", Dossier / "data" / "lang");
        std::ofstream(Dossier / "data" / "schemas" / "classes.xsd") << Schema;
        // The same schema outside the data folder, so that only its location can explain a
        // refusal.
        std::ofstream(Dossier / "dehors" / "classes.xsd") << Schema;
        setenv("VOK_DATA_DIR", (Dossier / "data").c_str(), 1);
        SchemaDonnees = (Dossier / "data" / "schemas" / "classes.xsd").string();
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so later tests would inherit a deleted
        // folder. A variable that did not exist is removed rather than set.
        if (AvaitVariable)
            setenv("VOK_DATA_DIR", AncienDossierDonnees.c_str(), 1);
        else
            unsetenv("VOK_DATA_DIR");
    }
    // The stream is a temporary, closed at the end of its statement, so the file is complete when
    // its path is returned.
    std::string Ecrire(const std::string& nom, const std::string& texte)
    {
        fs::path p = Dossier / "dehors" / nom;
        std::ofstream(p) << texte;
        return p.string();
    }

    vok::test::DossierTemporaire dossier{"vok-xml"};
    // Needs the member above to be initialised first, so the two must keep this order.
    const fs::path& Dossier = dossier.Chemin();
    std::string AncienDossierDonnees, SchemaDonnees;
    bool AvaitVariable = false;
    std::vector<std::string> Journal;
    // Lines pile up in Journal until a test clears it, so a test that makes several journaled
    // calls empties it in between.
    TJournalXML Journaliser = [this](const std::string& l) { Journal.push_back(l); };
};

TEST_F(UtilitaireXMLTest, BuildEditAndReadBack)
{
    std::unique_ptr<TDocumentXML> doc;
    ASSERT_EQ(TUtilitaireXML::CreerDocument(doc), nullptr);
    TNoeudXML racine = TUtilitaireXML::InitialiserDocument(*doc, "classes", "ISO-8859-1", "1.0");
    TNoeudXML classe;
    ASSERT_EQ(TUtilitaireXML::AjouterNoeud(racine, "classe", classe), nullptr);
    // Markup characters are given raw and escaped by the library on writing, which is why the same
    // text is expected after reading back.
    EXPECT_EQ(TUtilitaireXML::AjouterAttribut(classe, "nom", "6e A & \"B\" <é>"), nullptr);
    // The entity is plain text here, not something to decode: its five characters must come back
    // unchanged.
    EXPECT_EQ(TUtilitaireXML::AjouterElement(classe, "commentaire", "&amp; reste tel quel"), nullptr);
    // Starts as a valid node so that the check after the loop can see the failed addition empty
    // it.
    TNoeudXML autre = racine;

    // The faulty calls run while this table is being initialised, so their errors are all
    // collected before the loop looks at them.
    struct Cas {
        std::unique_ptr<TErreurStatut> erreur;
        const char* message;
    } cas[] = {
        {std::unique_ptr<TErreurStatut>(TUtilitaireXML::AjouterNoeud(racine, "1x", autre)),
         "L'ajout du noeud 1x à échoué"},
        {std::unique_ptr<TErreurStatut>(TUtilitaireXML::AjouterAttribut(classe, "a b", "v")),
         "L'ajout de l'attribut a b à échoué"},
        {std::unique_ptr<TErreurStatut>(TUtilitaireXML::AjouterElement(racine, "<x>", "t")),
         "L'ajout de l'element <x> à échoué"},
        {std::unique_ptr<TErreurStatut>(TUtilitaireXML::SupprimerElement(TNoeudXML())),
         "La suppression de l'element  à échoué"},
    };
    for (const Cas& c : cas) {
        ASSERT_NE(c.erreur, nullptr) << c.message;
        EXPECT_EQ(c.erreur->Message, c.message);
        EXPECT_EQ(c.erreur->Statut, 68);
        EXPECT_TRUE(c.erreur->EstAJournaliser());
    }
    EXPECT_FALSE(autre); // a failed addition hands back no node
    // Added and removed again before saving, so that the file read back must not contain it.
    ASSERT_EQ(TUtilitaireXML::AjouterNoeud(racine, "autre", autre), nullptr);
    EXPECT_EQ(TUtilitaireXML::SupprimerElement(autre), nullptr);

    std::string fichier = (Dossier / "dehors" / "sortie.xml").string();
    doc->EnregistrerFichier(fichier);
    TDocumentXML relu;
    ASSERT_EQ(TUtilitaireXML::ChargerDocument(fichier, relu), nullptr);
    // The encoding chosen at creation is declared in the file, and the accented attribute below
    // has to survive the conversion.
    EXPECT_EQ(relu.Encodage(), "ISO-8859-1");
    TNoeudXML c = relu.DocumentElement().Fils("classe");
    EXPECT_EQ(TUtilitaireXML::LireAttribut(c, "nom"), "6e A & \"B\" <é>");
    EXPECT_EQ(TUtilitaireXML::LireAttribut(c, "absent"), "");
    EXPECT_EQ(c.Fils("commentaire").Texte(), "&amp; reste tel quel");
    EXPECT_FALSE(relu.DocumentElement().Fils("autre"));
    // classe, its attribute, commentaire (whose only child is a text).
    int32_t compteur = 0;
    EXPECT_EQ(TUtilitaireXML::CompterNoeuds(relu.DocumentElement(), compteur), 0);
    EXPECT_EQ(compteur, 3);
}

TEST_F(UtilitaireXMLTest, LoadingFailuresAreShownWithTheirLine)
{
    TDocumentXML doc;
    // Gives the document a content of its own, so that a failed load replacing or emptying it
    // would be noticed.
    TUtilitaireXML::InitialiserDocument(doc, "garde");
    std::string absent = (Dossier / "dehors" / "absent.xml").string();
    std::unique_ptr<TErreurStatut> e(TUtilitaireXML::ChargerDocument(absent, doc, Journaliser));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Statut, 132);
    EXPECT_EQ(e->Message, "Le fichier «\u00a0" + absent + "\u00a0» est introuvable.");
    EXPECT_EQ(Journal, std::vector<std::string>{e->Message});
    EXPECT_EQ(doc.DocumentElement().Nom(), "garde"); // untouched

    Journal.clear();
    std::string casse = Ecrire("casse.xml", "<a>\n<b>\n</a>\n");
    e.reset(TUtilitaireXML::ChargerDocument(casse, doc, Journaliser));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Statut, 132);
    // One line each for the position, the library's reason and its code. Only the start of the
    // last two is compared, while the user's message is checked in full.
    ASSERT_EQ(Journal.size(), 3u);
    EXPECT_EQ(Journal[0], "ErreurStatut ligne 3");
    EXPECT_EQ(Journal[1].rfind("Raison ", 0), 0u);
    EXPECT_EQ(Journal[2].rfind("Code ", 0), 0u);
    EXPECT_EQ(e->Message, "Erreur de lecture du fichier XML\u00a0: une balise n'est pas refermée comme elle a été "
                          "ouverte, ou du texte suit la fin du document (ligne 3).");
    EXPECT_EQ(doc.DocumentElement().Nom(), "garde");

    // The journal is left out here, as it may be. An empty file has its own reason instead of a
    // general syntax error.
    e.reset(TUtilitaireXML::ChargerDocument(Ecrire("vide.xml", ""), doc));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Message.rfind("Erreur de lecture du fichier XML\u00a0: le fichier est vide", 0), 0u) << e->Message;
}

TEST_F(UtilitaireXMLTest, ExternalEntitiesAndDtdsAreNeverFetched)
{
    std::string secret = Ecrire("secret.txt", "MOT-DE-PASSE");
    std::string dtd = Ecrire("externe.dtd", "<!ENTITY e2 \"DTD-EXTERNE\">");
    // Three ways to bring in outside content: an entity naming a local file, one naming a network
    // address, and one defined in an external DTD.
    std::string fichier = Ecrire("entites.xml", "<?xml version=\"1.0\"?>\n"
                                                "<!DOCTYPE a SYSTEM \"" + dtd + "\" [\n"
                                                "  <!ENTITY e SYSTEM \"file://" + secret + "\">\n"
                                                "  <!ENTITY n SYSTEM \"http://127.0.0.1:9/x\">\n"
                                                "]>\n<a><b>&e;</b><c>&n;</c><d>&e2;</d></a>\n");
    TDocumentXML doc;
    std::unique_ptr<TErreurStatut> e(TUtilitaireXML::ChargerDocument(fichier, doc));
    // Refusing the file or loading it are both acceptable. What matters is that, once loaded,
    // neither the serialised document nor its text holds the content of the two other files.
    if (e == nullptr) {
        std::string texte = doc.EnregistrerTexte() + doc.DocumentElement().Texte();
        EXPECT_EQ(texte.find("MOT-DE-PASSE"), std::string::npos) << texte;
        EXPECT_EQ(texte.find("DTD-EXTERNE"), std::string::npos) << texte;
    }

    // Nested internal entities that would swell to gigabytes are refused or left unexpanded.
    std::string rires = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n<!ENTITY l0 \"hahahahahahahahahaha\">\n";
    // Each level refers ten times to the one before, so a single l9 stands for a thousand million
    // copies of l0, although the file itself stays small.
    for (int i = 1; i <= 9; ++i)
        rires += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
            std::string s;
            for (int j = 0; j < 10; ++j)
                s += "&l" + std::to_string(i - 1) + ";";
            return s;
        }() + "\">\n";
    rires += "]>\n<a>&l9;</a>\n";
    auto debut = std::chrono::steady_clock::now();
    e.reset(TUtilitaireXML::ChargerDocument(Ecrire("rires.xml", rires), doc));
    if (e == nullptr) {
        // If the document is accepted, the references must not have been expanded in it.
        EXPECT_LT(doc.EnregistrerTexte().size(), 100000u);
    }
    // The time limit catches a parser that refuses in the end but only after expanding most of the
    // text.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
}

TEST_F(UtilitaireXMLTest, ValidationAgainstASchemaOfTheDataFolder)
{
    std::string valide = Ecrire("valide.xml", "<classes><classe effectif=\"28\"/></classes>\n");
    std::string invalide = Ecrire("invalide.xml", "<classes>\n  <classe effectif=\"28\"/>\n\n"
                                                  "  <classe effectif=\"vingt\"/>\n</classes>\n");
    TDocumentXML doc;
    ASSERT_EQ(TUtilitaireXML::ChargerDocument(valide, doc), nullptr);
    EXPECT_EQ(TUtilitaireXML::ValiderDocument(doc, SchemaDonnees, Journaliser), nullptr);
    // Success is journaled too, in a single line naming the schema.
    EXPECT_EQ(Journal, std::vector<std::string>{"Validé par le schéma : " + SchemaDonnees});

    Journal.clear();
    ASSERT_EQ(TUtilitaireXML::ChargerDocument(invalide, doc), nullptr);
    std::unique_ptr<TErreurStatut> e(TUtilitaireXML::ValiderDocument(doc, SchemaDonnees, Journaliser));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Statut, 132);
    ASSERT_EQ(Journal.size(), 3u);
    EXPECT_EQ(Journal[0], "Erreur ligne 4"); // the file's own line
    EXPECT_NE(Journal[1].find("effectif"), std::string::npos) << Journal[1];
    // The library's English reason stays in the trace; the user reads a French sentence of ours.
    EXPECT_NE(Journal[1].find("is not a valid value"), std::string::npos) << Journal[1];
    EXPECT_EQ(e->Message, "Le fichier XML ne respecte pas son schéma\u00a0: l'attribut «\u00a0effectif\u00a0» de "
                          "l'élément «\u00a0classe\u00a0» a une valeur non admise («\u00a0vingt\u00a0») (ligne 4).");
    // Each entry breaks one rule: a required attribute left out, an unexpected element, a missing
    // child, an attribute the schema does not list, and an unknown root.
    const struct {
        const char* Texte;
        const char* Raison;
    } fautes[] = {
        {"<classes>\n<classe/>\n</classes>\n",
         "l'attribut obligatoire «\u00a0effectif\u00a0» manque à l'élément «\u00a0classe\u00a0» (ligne 2)."},
        {"<classes>\n<intrus/>\n</classes>\n", "l'élément «\u00a0intrus\u00a0» n'est pas attendu à cette place (ligne 2)."},
        {"<classes/>\n", "il manque un élément dans l'élément «\u00a0classes\u00a0» (ligne 1)."},
        {"<classes>\n<classe effectif=\"2\" taille=\"3\"/>\n</classes>\n",
         "l'attribut «\u00a0taille\u00a0» de l'élément «\u00a0classe\u00a0» n'est pas prévu par le schéma (ligne 2)."},
        {"<eleves/>\n", "l'élément «\u00a0eleves\u00a0» n'est pas prévu par le schéma (ligne 1)."},
    };
    for (const auto& f : fautes) {
        // Loading must succeed for these texts, so the error checked next can come only from the
        // schema.
        ASSERT_EQ(TUtilitaireXML::ChargerDocument(Ecrire("faute.xml", f.Texte), doc), nullptr) << f.Texte;
        e.reset(TUtilitaireXML::ValiderDocument(doc, SchemaDonnees));
        ASSERT_NE(e, nullptr) << f.Texte;
        EXPECT_EQ(e->Message, std::string("Le fichier XML ne respecte pas son schéma\u00a0: ") + f.Raison) << f.Texte;
    }

    // A document built in memory is written out and read back to be validated.
    TDocumentXML construit;
    // No file lies behind this document, and validation must work all the same.
    TNoeudXML racine = TUtilitaireXML::InitialiserDocument(construit, "classes");
    TNoeudXML classe;
    TUtilitaireXML::AjouterNoeud(racine, "classe", classe);
    TUtilitaireXML::AjouterAttribut(classe, "effectif", "30");
    EXPECT_EQ(TUtilitaireXML::ValiderDocument(construit, SchemaDonnees), nullptr);
    // The variable is reused for the new node; the valid classe stays in the tree, so intrus alone
    // makes the document fail.
    TUtilitaireXML::AjouterNoeud(racine, "intrus", classe);
    e.reset(TUtilitaireXML::ValiderDocument(construit, SchemaDonnees));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Statut, 132);

    // A schema from outside the program's data is not read.
    Journal.clear();
    e.reset(TUtilitaireXML::ValiderDocument(doc, (Dossier / "dehors" / "classes.xsd").string(), Journaliser));
    ASSERT_NE(e, nullptr);
    // The document still holds the eleves root of the last case, which this schema would reject
    // with status 132. Getting 68 shows that the refusal came from the schema's location, before
    // any validation.
    EXPECT_EQ(e->Statut, 68);
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_NE(Journal[0].find("n'appartient pas aux données du logiciel"), std::string::npos) << Journal[0];
}

TEST_F(UtilitaireXMLTest, SchemaLocationIsSetOnceAndReplacedWhenItDiffers)
{
    TDocumentXML doc;
    TUtilitaireXML::InitialiserDocument(doc, "classes");
    // The first call adds both the namespace declaration and the attribute that names the schema.
    ASSERT_EQ(TUtilitaireXML::AjouterSchema(doc, "a.xsd"), nullptr);
    std::string premier = doc.EnregistrerTexte();
    EXPECT_NE(premier.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
    EXPECT_NE(premier.find("xsi:noNamespaceSchemaLocation=\"a.xsd\""), std::string::npos) << premier;
    ASSERT_EQ(TUtilitaireXML::AjouterSchema(doc, "a.xsd"), nullptr);
    // Setting the same schema again must leave the text identical, with no second declaration or
    // attribute.
    EXPECT_EQ(doc.EnregistrerTexte(), premier);
    ASSERT_EQ(TUtilitaireXML::AjouterSchema(doc, "b.xsd"), nullptr);
    EXPECT_EQ(doc.SchemaReference(), "b.xsd");
    // The new name takes the place of the old one, and the attribute is read by its prefixed name.
    EXPECT_EQ(TUtilitaireXML::LireAttribut(doc.DocumentElement(), "xsi:noNamespaceSchemaLocation"), "b.xsd");
}

} // namespace
