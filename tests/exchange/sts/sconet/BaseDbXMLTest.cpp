/*
 * Runs the XML import of TBaseDbXML on a small test database of students and options, from files
 * on disk to the transfer, and tests its conversions and parser separately. The reader maps
 * element names to articles, tables or groupings through DeclarerElements and tag names to field
 * numbers through DeclarerChamps, then passes each text to Convertir. Article and table hooks
 * append to a shared journal, so that the order of steps can be compared. TBaseXmlTest supplies
 * the files and records what the import asks; its Chemins must be filled before Importer is
 * called, since it declares one file for each path.
 */
#include "exchange/sts/sconet/BaseDbXML.h"

#include "datafile/Noyau.h"
#include "framework/base/AfficherMessage.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/InscriptionsDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeValeur;
using vok::test::LireFichier;
using vok::test::MessagesEnregistres;

namespace {

// What the test database's articles and tables did, in order.
std::vector<std::string>& Journal()
{
    // One vector serves the whole program and outlives each test, so it has to be emptied before a
    // test looks at it: SetUp does so, and some tests clear it again between imports.
    static std::vector<std::string> journal;
    return journal;
}

} // namespace

// A student: CODE (attribute), NOM, NAISSANCE, NOTE; its options are read by a child reader.
class TEleveXmlTest : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    // The index covers field 0, the same CODE that LireCle returns.
    static void DeclarerIndex(TTable& table) { table.CreerIndexDefinitions("ParCode", {{0, false, 0}}, ruiSansRegle); }

    // Defined further down, because it needs TOptionXmlTest, which is declared after this class.
    void DeclarerElements(TDbXMLReader& lecteur) override;
    void DeclarerChamps(TDbXMLReader& lecteur) override
    {
        // The count is that of the fields, 0 to 4, and not that of the tags.
        lecteur.FixerNombreChamps(5);
        lecteur.FixerNomChamp(0, "CODE");
        lecteur.FixerNomChamp(1, "NOM");
        lecteur.FixerNomChamp(2, "NAISSANCE");
        lecteur.FixerNomChamp(3, "NOTE");
        // Field 4 has no tag.
    }
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override
    {
        // Logged before the switch, so two elements of the same name leave two entries even though
        // the second value replaces the first.
        Journal().push_back("Convertir " + std::to_string(numero) + " " + texte);
        switch (numero) {
        case 0:
        case 1:
            SetString(numero, texte);
            return nullptr;
        case 2:
            SetTDateTime(2, TConversionBaseDbXML::ChaineEnDate(texte));
            return nullptr;
        case 3:
            SetDouble(3, TConversionBaseDbXML::ChaineEnReel(texte));
            return nullptr;
        // Reached for a number without a conversion, such as field 4, and answered with the status
        // of an unknown field.
        default:
            return ChampInconnu();
        }
    }
    std::string LireCle() override { return GetString(0); }
    void EcrireCle(const std::string& texte, int32_t& index) override
    {
        SetString(0, texte);
        index = 1;
    }
    // The CODE in the test data chooses the outcome: ERR gives a status of 68 that stops the
    // table, AVERT gives the inherited transfer warning, and other codes return null for success.
    // The journal is written first, so a refused student still shows as attempted.
    TErreurStatut* Transferer() override
    {
        const std::string code = GetString(0);
        Journal().push_back("Transferer eleve " + code);
        if (code == "ERR")
            return new TErreurStatut("refus de " + code, 68);
        if (code == "AVERT")
            return ErreurTransfert();
        return nullptr;
    }
};

// An option of a student (OPTION in OPTIONS, or the single OPTION_PRINCIPALE): CODE, and the number of
// its student taken from the enclosing article.
class TOptionXmlTest : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    // Only the element found inside a container is named here. OPTION_PRINCIPALE is declared by
    // the student, as container and article in one.
    void DeclarerElements(TDbXMLReader& lecteur) override { lecteur.AjouterAssociation("OPTION", neArticle); }
    void DeclarerChamps(TDbXMLReader& lecteur) override
    {
        lecteur.FixerNombreChamps(1);
        lecteur.FixerNomChamp(0, "CODE");
    }
    TErreurStatut* DebutArticle() override
    {
        // Set when the article opens, so the number is that of the student being read: with E1 as
        // record 1, its options get 1. Without an enclosing article the field is 0.
        SetCardinal(1, Parent != nullptr ? static_cast<uint32_t>(Parent->Numero()) : 0);
        return nullptr;
    }
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override
    {
        // CODE is the one tag of this class; field 1 is set by DebutArticle and is not converted
        // from text.
        if (numero != 0)
            return ChampInconnu();
        SetString(0, texte);
        return nullptr;
    }
    std::string LireCle() override { return GetString(0); }
    void EcrireCle(const std::string& texte, int32_t& index) override
    {
        SetString(0, texte);
        index = 0;
    }
    TErreurStatut* Transferer() override
    {
        Journal().push_back("Transferer option " + GetString(0));
        return nullptr;
    }
};

// A class the test database has no table of.
class TAbsentXmlTest : public TOptionXmlTest {
public:
    using AncetreArticle = TOptionXmlTest;
    using TOptionXmlTest::TOptionXmlTest;
};

void TEleveXmlTest::DeclarerElements(TDbXMLReader& lecteur)
{
    // ELEVE opens an article of the current table, OPTIONS opens the options' table and expects
    // OPTION elements in it, and OPTION_PRINCIPALE opens that table and one article of it with a
    // single element.
    lecteur.AjouterAssociation("ELEVE", neArticle);
    lecteur.AjouterAssociation("OPTIONS", neTable, ClassOf<TOptionXmlTest>());
    lecteur.AjouterAssociation("OPTION_PRINCIPALE", neTableArticle, ClassOf<TOptionXmlTest>());
    // Never used: the first declaration of a name holds.
    lecteur.AjouterAssociation("ELEVE", neGroupe);
}

namespace {

// Each line binds a property name to a field number and its typed accessors, and must agree with
// DeclarerChamps and Convertir: Naissance is field 2, read as a TDateTime. Libre is field 4, which
// has no tag and stays empty after a reading.
const TPublicationProprietes<TEleveXmlTest, TArticleDbXMLSconet> publicationEleve({
    ProprieteArticle<TArticle>("Code", "String", tkLString, 0, &TArticle::GetString, &TArticle::SetString),
    ProprieteArticle<TArticle>("Nom", "String", tkLString, 1, &TArticle::GetString, &TArticle::SetString),
    ProprieteArticle<TArticle>("Naissance", "TDateTime", tkFloat, 2, &TArticle::GetTDateTime, &TArticle::SetTDateTime),
    ProprieteArticle<TArticle>("Note", "Double", tkFloat, 3, &TArticle::GetDouble, &TArticle::SetDouble),
    ProprieteArticle<TArticle>("Libre", "String", tkLString, 4, &TArticle::GetString, &TArticle::SetString),
});
const TPublicationProprietes<TOptionXmlTest, TArticleDbXMLSconet> publicationOption({
    ProprieteArticle<TArticle>("Code", "String", tkLString, 0, &TArticle::GetString, &TArticle::SetString),
    ProprieteArticle<TArticle>("NumeroEleve", "CARDINAL", tkInteger, 1, &TArticle::GetCardinal, &TArticle::SetCardinal),
});
// These objects act through their construction at program start. They stand after the
// publications, and objects of one source file are initialised from top to bottom.
TInscriptionClasseArticle<TEleveXmlTest> inscriptionEleve;
TInscriptionClasseArticle<TOptionXmlTest> inscriptionOption;
TInscriptionClasseArticle<TAbsentXmlTest> inscriptionAbsent;

// The students' table says when its own end of transfer runs.
class TTableEleveXmlTest : public TTableDbXMLSconet {
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    // Returning null lets the transfer go on to the next table.
    TErreurStatut* FinTransfertTable(TBaseDbXML&) override
    {
        Journal().push_back("FinTransfertTable eleves");
        return nullptr;
    }
};

class TFichierXmlTest : public TFichierXML {
public:
    // The root must be the one that Document writes around a body.
    TFichierXmlTest() { Racine = "BEE_TEST"; }
    void DeclarerElements(TDbXMLReader& lecteur) override
    {
        // BEE_TEST and the groupings hold no article; names found directly under them are matched
        // against this list. ABSENTS points to a class that the test database gives no table,
        // which is how a test provokes the error of a table not open.
        lecteur.AjouterAssociation("BEE_TEST", neRacine);
        lecteur.AjouterAssociation("PARAMETRES", neGroupe);
        lecteur.AjouterAssociation("DONNEES", neGroupe);
        lecteur.AjouterAssociation("ELEVES", neTable, ClassOf<TEleveXmlTest>());
        lecteur.AjouterAssociation("ABSENTS", neTable, ClassOf<TAbsentXmlTest>());
    }
};

// Stands for the wait window, a window of the import that is not built yet: it records what it is asked.
class TPatienceEnregistree : public IPatienceDbXML {
public:
    void FixerTexte(const std::string& texte) override { Textes.push_back(texte); }
    void FixerPourcentage(int32_t p) override { Pourcentages.push_back(p); }
    void AjouterTrace(const std::string& texte) override { Trace += texte; }
    void Afficher() override { FVisible = true; }
    void Masquer() override { FVisible = false; }
    bool Visible() const override { return FVisible; }
    // Returns at once, so a test is not blocked. The added line and the counter show that the
    // import reached its end and waited for the user.
    void AttendreFermeture() override
    {
        Trace += "Fin de traitement\r\n";
        ++Attentes;
    }

    std::vector<std::string> Textes;
    // Each value is kept, repeats included; a test that compares the sequence merges equal
    // neighbours itself.
    std::vector<int32_t> Pourcentages;
    std::string Trace;
    int32_t Attentes = 0;

private:
    bool FVisible = false;
};

// The test database: files given by the test, the students' and options' tables.
class TBaseXmlTest : public TBaseDbXML {
public:
    // One class is declared for each path, so there are as many files as entries in Chemins.
    // PreparerFichiers relies on this when it indexes both lists with i.
    void DeclarerFichiers(std::vector<TClasseFichierXML>& classes) override
    {
        for (size_t i = 0; i < Chemins.size(); ++i)
            AjouterClasse<TFichierXmlTest>(classes);
    }
    void DeclarerTables(std::vector<TDefinitionTable>& definitions) override
    {
        // Tables are transferred in the order declared here, students before options.
        // TAbsentXmlTest is left out, so TableDe has no table to give for it.
        AjouterDefinition<TTableEleveXmlTest>(definitions, "TTableEleveXmlTest", ClassOf<TEleveXmlTest>());
        AjouterDefinition<TTableDbXMLSconet>(definitions, "TTableOptionXmlTest", ClassOf<TOptionXmlTest>());
    }
    std::string LireDossier() override { return "dossier-initial"; }
    // Records the folder instead of storing it. The initial "(rien)" tells a folder that was never
    // written from an empty one.
    void EcrireDossier(const std::string& dossier) override { DossierEcrit = dossier; }
    void FinLecture() override { ++FinsLecture; }
    bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override
    {
        // Gives file i the path i and marks it for reading, with no question to the user.
        for (size_t i = 0; i < fichiers.size(); ++i) {
            fichiers[i]->NomFichier = Chemins[i];
            fichiers[i]->ATraiter = true;
        }
        return Preparer;
    }
    // Agrees each time and counts, so a count of 0 shows that the import ended before it asked to
    // transfer.
    bool ConfirmerTransfert() override
    {
        ++Confirmations;
        return true;
    }
    bool PeutImporter() override { return true; }
    TErreurStatut* ApresTransfert() override
    {
        Journal().push_back("ApresTransfert");
        return nullptr;
    }
    void AdapterDefinition(TDefinitionTable&) override {}
    TErreurStatut* FinTransfert() override
    {
        Journal().push_back("FinTransfert");
        return nullptr;
    }
    IPatienceDbXML& Patience() override { return FenetreAttente; }

    // After a reading: the count of a table's articles, and one article's field.
    int32_t Nombre(TClassRef classe) { return TableDe(classe) != nullptr ? TableDe(classe)->NombreArticles() : -1; }
    // The class must have a table, since the result of TableDe is used directly; Nombre gives -1
    // for a class without one.
    TArticle* Article(TClassRef classe, int32_t numero) { return TableDe(classe)->Article(numero); }
    // Genre 1 selects the warnings and 2 the errors. Order and duplicates are kept, so a test can
    // compare whole lists.
    std::vector<std::string> Lignes(uint8_t genre) const
    {
        std::vector<std::string> lignes;
        for (const TLigneBilan& l : LignesBilan())
            if (l.Genre == genre)
                lignes.push_back(l.Texte);
        return lignes;
    }

    std::vector<std::string> Chemins;
    bool Preparer = true;
    std::string DossierEcrit = "(rien)";
    int32_t FinsLecture = 0;
    int32_t Confirmations = 0;
    TPatienceEnregistree FenetreAttente;
};

// The content of a file: the root around a body.
std::string Document(const std::string& corps)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BEE_TEST>\n" + corps + "\n</BEE_TEST>\n";
}

class BaseDbXMLTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    // Reads the bodies, one file each, through the whole import.
    void Importer(const std::vector<std::string>& corps)
    {
        // Files are named f0.xml, f1.xml and so on, and their paths are added to those already in
        // Chemins. The list stays filled, so another base can read the same files afterwards.
        for (size_t i = 0; i < corps.size(); ++i) {
            const std::string chemin = Dossier.Fichier("f" + std::to_string(i) + ".xml");
            EcrireFichier(chemin, Document(corps[i]));
            Base.Chemins.push_back(chemin);
        }
        Base.Importer(Abandon);
    }

    // Members are built in this order and destroyed in reverse, so the folder and the message
    // recorder exist before Base and outlast it.
    DossierTemporaire Dossier{"dbxml"};
    MessagesEnregistres Messages;
    TBaseXmlTest Base;
    bool Abandon = false;
};

// Matches a whole line, not a part of one.
bool Contient(const std::vector<std::string>& lignes, const std::string& texte)
{
    return std::find(lignes.begin(), lignes.end(), texte) != lignes.end();
}

} // namespace

TEST_F(BaseDbXMLTest, ReadsArticlesFieldsAndChildTablesAndTransfersThem)
{
    // The empty comments split the name of E1 into three chunks: a, two blanks and b. E2 has two
    // NOM elements. OPTIONS gives ANG and ESP, records 1 and 2, and OPTION_PRINCIPALE gives LAT,
    // record 3 of the same table.
    Importer({"<PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES><DONNEES><ELEVES>"
              "<ELEVE CODE=\"E1\"><NOM>a<!---->  <!---->b</NOM><NAISSANCE>01/09/2008</NAISSANCE><NOTE>12.5</NOTE>"
              "<OPTIONS><OPTION CODE=\"ANG\"/><OPTION CODE=\"ESP\"/></OPTIONS>"
              "<OPTION_PRINCIPALE CODE=\"LAT\"/></ELEVE>"
              "<ELEVE CODE=\"E2\"><NOM>Martin</NOM><NOM>Durand</NOM></ELEVE>"
              "</ELEVES></DONNEES>"});
    EXPECT_FALSE(Abandon);
    ASSERT_EQ(Base.Nombre(ClassOf<TEleveXmlTest>()), 2);
    ASSERT_EQ(Base.Nombre(ClassOf<TOptionXmlTest>()), 3);
    TArticle* e1 = Base.Article(ClassOf<TEleveXmlTest>(), 1);
    // A blank chunk inside a field's text is dropped, the others joined.
    EXPECT_EQ(e1->GetString(1), "ab");
    // 39692 is the number of days from 30/12/1899 to 01/09/2008.
    EXPECT_DOUBLE_EQ(e1->GetTDateTime(2), 39692.0);
    EXPECT_DOUBLE_EQ(e1->GetDouble(3), 12.5);
    // The later of two elements wins, each one converted and written.
    EXPECT_EQ(Base.Article(ClassOf<TEleveXmlTest>(), 2)->GetString(1), "Durand");
    // Both conversions must be in the journal, 1 + 1 = 2; the stored value alone could not show
    // that Martin was ever converted.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Convertir 1 Martin") +
                  std::count(Journal().begin(), Journal().end(), "Convertir 1 Durand"),
              2);
    // Options know their student, in the child table and as a single article.
    for (int32_t n = 1; n <= 3; ++n)
        EXPECT_EQ(Base.Article(ClassOf<TOptionXmlTest>(), n)->GetCardinal(1), 1u);
    EXPECT_EQ(Base.Article(ClassOf<TOptionXmlTest>(), 3)->GetString(0), "LAT");
    // Root, groupings and the UAJ of PARAMETRES: only UAJ is unknown.
    EXPECT_EQ(Base.Lignes(1), std::vector<std::string>{"Noeud UAJ non connu"});

    // Tables in declaration order, each one's articles in record order, then the last steps.
    const std::vector<std::string> transfert(std::find(Journal().begin(), Journal().end(), "Transferer eleve E1"),
                                             Journal().end());
    // The journal also holds the conversions of the reading, so the comparison starts at the first
    // transfer. If that entry were absent, the list would be empty and the comparison would fail.
    // The options' table leaves no end entry because it uses the plain TTableDbXMLSconet.
    EXPECT_EQ(transfert, (std::vector<std::string>{"Transferer eleve E1", "Transferer eleve E2",
                                                   "FinTransfertTable eleves", "Transferer option ANG",
                                                   "Transferer option ESP", "Transferer option LAT", "FinTransfert",
                                                   "ApresTransfert"}));
    // The folder written is the one that holds the files, not the "dossier-initial" that
    // LireDossier returned.
    EXPECT_EQ(Base.DossierEcrit, Dossier.Chemin().string());
    EXPECT_EQ(Messages.Nombre(), 0u);
    // The summary ends every import that was not abandoned.
    EXPECT_EQ(Base.FenetreAttente.Attentes, 1);
    EXPECT_NE(Base.FenetreAttente.Trace.find("Bilan de l'import\xc2\xa0: 1 avertissement(s), 0 erreur(s)."),
              std::string::npos);
    EXPECT_NE(Base.FenetreAttente.Trace.find("WARNING : Noeud UAJ non connu"), std::string::npos);
    EXPECT_EQ(Base.FenetreAttente.Pourcentages.back(), 100);
}

// Each file is read into the test database alone; the outcome is the warnings and errors kept.
TEST_F(BaseDbXMLTest, UnknownNamesAndMissingTablesAreReportedAndTheReadingGoesOn)
{
    struct Cas {
        const char* Nom;
        std::string Corps;
        int32_t Eleves;
        std::vector<std::string> Avertissements;
        std::vector<std::string> Erreurs;
    };
    // An unknown element is reported with its table when it lies inside one, and by its name alone
    // at the root. It does not cost the article: E1 is stored in both cases that have it. ABSENTS
    // leaves two entries, the error of the table not open and a warning for OPTION, as no table is
    // there to recognise it.
    const std::vector<Cas> cas = {
        {"only root and groupings", "<PARAMETRES/><DONNEES></DONNEES>", 0, {}, {}},
        {"unknown element at the root and in a table",
         "<INCONNU/><ELEVES><ELEVE CODE=\"E1\"><PRENOM>Jean</PRENOM></ELEVE></ELEVES>",
         1,
         {"Noeud INCONNU non connu", "Table TEleveXmlTest = Noeud PRENOM non connu"},
         {}},
        {"unknown attribute", "<ELEVES><ELEVE CODE=\"E1\" SEXE=\"1\"/></ELEVES>", 1, {"Attribut non géré SEXE"}, {}},
        {"container of a table the base lacks",
         "<ABSENTS><OPTION CODE=\"X\"/></ABSENTS>",
         0,
         {"Noeud OPTION non connu"},
         {"La Table ABSENTS n'est pas ouverte"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // SetUp ran once for the whole test, so the journal has to be cleared for each case;
        // folder and base are new as well.
        Journal().clear();
        DossierTemporaire dossier("dbxml");
        TBaseXmlTest base;
        base.Chemins.push_back(dossier.Fichier("f.xml"));
        EcrireFichier(base.Chemins[0], Document(c.Corps));
        bool abandon = false;
        base.Importer(abandon);
        EXPECT_EQ(base.Nombre(ClassOf<TEleveXmlTest>()), c.Eleves);
        EXPECT_EQ(base.Lignes(1), c.Avertissements);
        EXPECT_EQ(base.Lignes(2), c.Erreurs);
        // The reading went on to the transfer.
        EXPECT_TRUE(Contient(Journal(), "ApresTransfert"));
    }
}

TEST_F(BaseDbXMLTest, MissingFileStopsTheReadingAndIsNotRemembered)
{
    Base.Chemins = {Dossier.Fichier("absent.xml")};
    Base.Importer(Abandon);
    // Ends the test if no message came, as the next check reads the first one.
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Texte, "Le fichier " + Dossier.Fichier("absent.xml") + " n'existe pas !");
    // The missing file is found before any reading, so no folder is stored, FinLecture is not
    // called and no transfer is asked for.
    EXPECT_EQ(Base.DossierEcrit, "(rien)");
    EXPECT_EQ(Base.FinsLecture, 0);
    EXPECT_EQ(Base.Confirmations, 0);
    EXPECT_FALSE(Contient(Journal(), "FinTransfert"));
    // The failure is in the summary too, which the user still sees.
    EXPECT_TRUE(Contient(Base.Lignes(2), "Le fichier " + Dossier.Fichier("absent.xml") + " n'existe pas !"));
    EXPECT_EQ(Base.FenetreAttente.Attentes, 1);
}

TEST_F(BaseDbXMLTest, MalformedSecondFileSkipsTheThirdAndTheTransfer)
{
    const std::string bon = "<ELEVES><ELEVE CODE=\"E1\"/></ELEVES>";
    Base.Chemins = {Dossier.Fichier("a.xml"), Dossier.Fichier("b.xml"), Dossier.Fichier("c.xml")};
    // The first and third files are correct, so the students stored show which files were read.
    // The second closes ELEVES while ELEVE is still open, which makes it malformed.
    EcrireFichier(Base.Chemins[0], Document(bon));
    EcrireFichier(Base.Chemins[1], "<BEE_TEST><ELEVES><ELEVE CODE=\"E2\"></ELEVES>");
    EcrireFichier(Base.Chemins[2], Document("<ELEVES><ELEVE CODE=\"E3\"/></ELEVES>"));
    Base.Importer(Abandon);
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Texte, "b.xml est corrompu.");
    // The counting pass found the fault before any article of it was made; the third file is never read.
    EXPECT_EQ(Base.Nombre(ClassOf<TEleveXmlTest>()), 1);
    EXPECT_EQ(Base.Confirmations, 0);
    EXPECT_FALSE(Contient(Journal(), "Transferer eleve E1"));
    // The folder is remembered although the import failed, unlike that of a file which does not
    // exist.
    EXPECT_EQ(Base.DossierEcrit, Dossier.Chemin().string());
}

TEST_F(BaseDbXMLTest, TransferStopsAtATableErrorAndWarningsAreCounted)
{
    // Students are transferred in record order until ERR, so neither E3 nor E4 is tried. AVERT
    // carries nothing but its CODE; the warning expected below therefore lists its name as empty,
    // its date of 0 as 30/12/1899, its note as 0 and its last field as empty.
    Importer({"<ELEVES><ELEVE CODE=\"AVERT\"/><ELEVE CODE=\"ERR\"/><ELEVE CODE=\"E3\"/></ELEVES>"
              "<ELEVES><ELEVE CODE=\"E4\"><OPTIONS><OPTION CODE=\"ANG\"/></OPTIONS></ELEVE></ELEVES>"});
    // The table's walk stops at the error; its own end still runs, then nothing else.
    const std::vector<std::string> transfert(std::find(Journal().begin(), Journal().end(), "Transferer eleve AVERT"),
                                             Journal().end());
    EXPECT_EQ(transfert, (std::vector<std::string>{"Transferer eleve AVERT", "Transferer eleve ERR",
                                                   "FinTransfertTable eleves"}));
    // An error ends the whole transfer and not just that of its table: the options come later in
    // the order and are not reached.
    EXPECT_FALSE(Contient(Journal(), "Transferer option ANG"));
    EXPECT_FALSE(Contient(Journal(), "FinTransfert"));
    EXPECT_FALSE(Contient(Journal(), "ApresTransfert"));
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Texte, "refus de ERR");
    // The warning of the first student is kept (status 72: traced, not shown), with the error.
    EXPECT_TRUE(Contient(Base.Lignes(1), "TEleveXmlTest - Erreur lors du transfert vers VOK - AVERT |  | 30/12/1899 | 0 | "));
    EXPECT_TRUE(Contient(Base.Lignes(2), "refus de ERR"));
}

TEST_F(BaseDbXMLTest, ExcludedAndRetainedTablesAreNotTransferred)
{
    // One student that gives a warning and one option, so each filter shows its effect on both
    // tables.
    const std::string corps = "<ELEVES><ELEVE CODE=\"AVERT\"><OPTIONS><OPTION CODE=\"ANG\"/></OPTIONS></ELEVE></ELEVES>";
    // The name given is that of the table class. Excluding the students does not exclude the
    // options read inside them.
    Base.ClassesExclues = {"TTableEleveXmlTest"};
    Importer({corps});
    EXPECT_FALSE(Contient(Journal(), "Transferer eleve AVERT"));
    EXPECT_TRUE(Contient(Journal(), "Transferer option ANG"));

    Journal().clear();
    TBaseXmlTest retenue;
    // A second base reads the same file with the opposite kind of filter: the students alone are
    // retained, so the options drop out.
    retenue.ClassesRetenues = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"TTableEleveXmlTest"});
    retenue.Chemins = Base.Chemins;
    bool abandon = false;
    retenue.Importer(abandon);
    EXPECT_TRUE(Contient(Journal(), "Transferer eleve AVERT"));
    EXPECT_FALSE(Contient(Journal(), "Transferer option ANG"));
    // A warning kept from the user makes the table's own warning, which is shown.
    EXPECT_TRUE(Contient(retenue.Lignes(1), "Des avertissements ont été émis lors du transfert de la table "
                                            "TTableEleveXmlTest vers VOK."));
    EXPECT_NE(retenue.FenetreAttente.Trace.find("WARNING : Des avertissements"), std::string::npos);
}

TEST_F(BaseDbXMLTest, NumeroArticleFindsAKeyOrSaysItIsMissing)
{
    // E1 becomes record 1 and E2 record 2, the numbers expected from the lookups.
    Importer({"<ELEVES><ELEVE CODE=\"E1\"/><ELEVE CODE=\"E2\"/></ELEVES>"});
    struct Cas {
        std::string Cle;
        bool Bloquant;
        uint32_t Numero;
        int32_t Statut; // -1: no error
    };
    // An empty key means no link, so it gives 0 and no error even when the lookup is blocking. An
    // unknown key gives 0 and the same message in both modes; Bloquant changes the status, 136
    // without it and 132 with it.
    const std::vector<Cas> cas = {{"", true, 0, -1}, {"E2", false, 2, -1}, {"E1", true, 1, -1},
                                  {"E9", false, 0, 136}, {"E9", true, 0, 132}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cle);
        TErreurStatut* erreur = nullptr;
        EXPECT_EQ(TConversionBaseDbXML::NumeroArticle(c.Cle, ClassOf<TEleveXmlTest>(), erreur, Base, c.Bloquant),
                  c.Numero);
        // NumeroArticle hands over a raw pointer, and the owner declared here frees it at the end
        // of the iteration. erreur stays usable until then.
        std::unique_ptr<TErreurStatut> garde(erreur);
        if (c.Statut < 0) {
            EXPECT_EQ(erreur, nullptr);
        } else {
            ASSERT_NE(erreur, nullptr);
            EXPECT_EQ(erreur->Statut, c.Statut);
            EXPECT_EQ(erreur->Message, "L'article de type TEleveXmlTest et de clé primaire E9 n'existe pas !");
        }
    }
    // A class without a table: 0 and no error.
    TErreurStatut* erreur = nullptr;
    // Asking for a blocking lookup makes no difference when the class has no table.
    EXPECT_EQ(TConversionBaseDbXML::NumeroArticle("X", ClassOf<TAbsentXmlTest>(), erreur, Base, true), 0u);
    EXPECT_EQ(erreur, nullptr);
}

TEST(ConversionBaseDbXML, DatesAndDecimals)
{
    // Dates are days from 30/12/1899, the day that gives 0. 29/02/2008 is accepted because 2008 is
    // a leap year.
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnDate("01/09/2008"), 39692.0);
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnDate("30/12/1899"), 0.0);
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnDate("29/02/2008"), 39507.0);
    // A time of day may follow the date (the export stamps).
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnDate("13/06/2008 10:30:00"), 39612.4375);
    // Two blanks may separate date and time, and the seconds may be left out. 10:30 is 630 of the
    // 1440 minutes of a day, or 0.4375.
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnDate("13/06/2008  10:30"), 39612.4375);
    // An unreadable text gives 0.0, which is also the value of 30/12/1899. The whole text must
    // fit: a trailing x or colon spoils an otherwise correct date, an hour needs its minutes, and
    // 31/02/2008 is refused as a day that does not exist.
    for (const char* illisible : {"", "2008-06-13", "31/02/2008", "1/9", "01/09/2008x", "aa/bb/cccc",
                                  "13/06/2008 25:00", "13/06/2008 10", "13/06/2008 10:30:", "13/06/2008T10:30"})
        EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnDate(illisible), 0.0) << illisible;
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnReel("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnReel(" -3 "), -3.0);
    // The decimal sign is the point, so 1,5 is refused and not cut to 1. 1e400 is too large for a
    // double and gives 0.0 instead of infinity.
    for (const char* illisible : {"", "1,5", "abc", "1.2.3", "1e400", "."})
        EXPECT_DOUBLE_EQ(TConversionBaseDbXML::ChaineEnReel(illisible), 0.0) << illisible;
}

TEST_F(BaseDbXMLTest, ProgressCountsElementsAndAttributesAndBreathesEvery100ms)
{
    int32_t pompes = 0;
    // The message pump is replaced by a counter, so pompes is the number of times the import let
    // the interface breathe.
    GardeValeur<std::function<void()>> pompe(CrochetsDeLaPompeMessages().Pompe, [&] { ++pompes; });
    int64_t maintenant = 0;
    // The clock stands still: only the forced breath at the end of the file passes, and the first one.
    Base.Horloge = [&] { return maintenant; };
    Importer({"<ELEVES><ELEVE CODE=\"E1\"/><ELEVE CODE=\"E2\"/></ELEVES>"});
    const int32_t immobile = pompes;
    // An upper bound is tested rather than an exact count, and the run with the moving clock is
    // measured against it.
    EXPECT_LE(immobile, 4);

    // 1 root + 1 container + 2 articles + 2 attributes = 6 steps: percentages of sixths, then 100.
    std::vector<int32_t> attendus = {0, 16, 33, 50, 66, 83, 100};
    std::vector<int32_t> vus = Base.FenetreAttente.Pourcentages;
    // Percentages are whole numbers cut downwards: 2 of 6 steps is 33 and 4 of 6 is 66. Equal
    // neighbours are merged before the comparison, since one value may be reported several times
    // in a row.
    vus.erase(std::unique(vus.begin(), vus.end()), vus.end());
    EXPECT_EQ(vus, attendus);

    // A clock moving 150 ms a call breathes at every step.
    TBaseXmlTest avancee;
    // 150 ms is longer than the 100 ms interval, so each look at the clock finds it elapsed.
    avancee.Horloge = [&] { return maintenant += 150; };
    avancee.Chemins = Base.Chemins;
    // Reset so that the two runs are counted apart; immobile keeps the result of the first.
    pompes = 0;
    bool abandon = false;
    avancee.Importer(abandon);
    EXPECT_GT(pompes, immobile + 4);
}

TEST_F(BaseDbXMLTest, ForcedMissingParserSaysSoThroughTheFailureBox)
{
    // An empty factory means that no parser can be built.
    GardeValeur<TFabriqueLecteurSAX> fabrique(FabriqueLecteurSAX(), TFabriqueLecteurSAX());
    // The file exists and is well formed, so the parser is the sole cause of the failure.
    Importer({"<ELEVES/>"});
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Recus[0].Texte, "libxml2 n'est pas installé");
    EXPECT_EQ(Messages.Recus[0].Titre, "Le traitement a échoué.");
    EXPECT_EQ(Base.Confirmations, 0);
}

// Outside bytes: size, field length, nesting and entities.
TEST_F(BaseDbXMLTest, OutsideBytesAreBounded)
{
    // A file past 256 MB is refused before it is parsed (a sparse file: no disk is used).
    {
        // A recorder and a base for this block alone, so that the counts start from 0.
        MessagesEnregistres messages;
        TBaseXmlTest base;
        base.Chemins = {Dossier.Fichier("enorme.xml")};
        EcrireFichier(base.Chemins[0], Document(""));
        // One byte past the limit is enough to be refused.
        fs::resize_file(base.Chemins[0], LimitesDbXML::TailleFichier + 1);
        bool abandon = false;
        base.Importer(abandon);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte,
                  "Le fichier enorme.xml dépasse la taille admise pour un fichier SCONET (256 Mo).");
        // No percentage was set, so the work on the content had not begun.
        EXPECT_EQ(base.FenetreAttente.Pourcentages.size(), 0u);
    }
    // A field past 64 KB is refused with its element and line; the rest of the article is read.
    {
        TBaseXmlTest base;
        base.Chemins = {Dossier.Fichier("long.xml")};
        EcrireFichier(base.Chemins[0], Document("<ELEVES>\n<ELEVE CODE=\"E1\">\n<NOM>" +
                                                std::string(LimitesDbXML::TailleChamp + 1, 'x') +
                                                "</NOM><NOTE>3</NOTE></ELEVE></ELEVES>"));
        bool abandon = false;
        base.Importer(abandon);
        ASSERT_EQ(base.Nombre(ClassOf<TEleveXmlTest>()), 1);
        // The field is left empty, not cut to the permitted length.
        EXPECT_EQ(base.Article(ClassOf<TEleveXmlTest>(), 1)->GetString(1), "");
        EXPECT_DOUBLE_EQ(base.Article(ClassOf<TEleveXmlTest>(), 1)->GetDouble(3), 3.0);
        EXPECT_EQ(base.Lignes(2), std::vector<std::string>{"Le champ NOM de la ligne 5 est trop long."});
    }
    // Nesting past libxml2's depth limit is a corrupt file, not a crash; an entity is never expanded.
    {
        MessagesEnregistres messages;
        TBaseXmlTest base;
        std::string profond;
        for (int i = 0; i < 5000; ++i)
            profond += "<OPTIONS>";
        base.Chemins = {Dossier.Fichier("profond.xml"), Dossier.Fichier("entite.xml")};
        EcrireFichier(base.Chemins[0], Document("<ELEVES><ELEVE CODE=\"E1\">" + profond));
        bool abandon = false;
        base.Importer(abandon);
        // entite.xml is listed but not written at this point. A single message shows that the
        // import stopped at the first file, before it could report that the second does not exist.
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, "profond.xml est corrompu.");
    }
    // A well-formed file nested past the bound (the push parser takes any depth) is corrupt too.
    {
        MessagesEnregistres messages;
        TBaseXmlTest base;
        std::string ouvert;
        std::string ferme;
        // Opening and closing tags match in number, so the file is well formed and depth is its
        // sole fault.
        for (int i = 0; i < 300; ++i) {
            ouvert += "<OPTIONS>";
            ferme += "</OPTIONS>";
        }
        base.Chemins = {Dossier.Fichier("profond-ferme.xml")};
        EcrireFichier(base.Chemins[0], Document("<ELEVES><ELEVE CODE=\"E1\">" + ouvert + ferme + "</ELEVE></ELEVES>"));
        bool abandon = false;
        base.Importer(abandon);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, "profond-ferme.xml est corrompu.");
        // E1 opens before the deep part, yet no student is stored: the file is refused before its
        // articles are made.
        EXPECT_EQ(base.Nombre(ClassOf<TEleveXmlTest>()), 0);
    }
    {
        TBaseXmlTest base;
        const std::string secret = Dossier.Fichier("secret.txt");
        EcrireFichier(secret, "MOTDEPASSE");
        base.Chemins = {Dossier.Fichier("entite.xml")};
        // The entity refers to a file whose content is known, so an expansion would put MOTDEPASSE
        // into NOM.
        EcrireFichier(base.Chemins[0], "<?xml version=\"1.0\"?>\n<!DOCTYPE BEE_TEST [<!ENTITY e SYSTEM \"file://" +
                                           secret + "\">]>\n<BEE_TEST><ELEVES><ELEVE CODE=\"E1\"><NOM>&e;</NOM>"
                                                    "</ELEVE></ELEVES></BEE_TEST>");
        bool abandon = false;
        base.Importer(abandon);
        // The import may store the student or refuse the file. When the student exists, its name
        // must not contain the text of the other file.
        if (base.Nombre(ClassOf<TEleveXmlTest>()) == 1)
            EXPECT_EQ(base.Article(ClassOf<TEleveXmlTest>(), 1)->GetString(1).find("MOTDEPASSE"), std::string::npos);
    }
}

TEST_F(BaseDbXMLTest, SummaryIsSavedAsText)
{
    // INCONNU gives one warning and ABSENTS one error, the two counts of the first line.
    Importer({"<INCONNU/><ABSENTS/>"});
    const fs::path fichier = Dossier / "bilan.txt";
    ASSERT_TRUE(Base.EnregistrerBilan(fichier));
    // The saved text is the count line followed by the lines of the summary, each ended by CR LF.
    // The bytes before the colon are a no-break space in UTF-8.
    EXPECT_EQ(LireFichier(fichier), "Bilan de l'import\xc2\xa0: 1 avertissement(s), 1 erreur(s).\r\n"
                                    "WARNING : Noeud INCONNU non connu\r\n"
                                    "ERREUR : La Table ABSENTS n'est pas ouverte\r\n");
}

// The probe of a file reads its first elements only: a handler stops the parse, without error.
TEST(TraitementSax, AHandlerStopsTheParse)
{
    DossierTemporaire dossier("sax");
    EcrireFichier(dossier / "f.xml", "<A x=\"1\"><B/><C/><D/></A>");
    std::string erreur;
    std::unique_ptr<ILecteurSAX> lecteur = TUtilitairesSAX::LecteurXML("MSXML", erreur);
    ASSERT_NE(lecteur, nullptr);
    // Lecteur is a plain pointer back to the reader that runs the parse; the probe does not own
    // it.
    struct TSonde : TTraitementSax {
        ILecteurSAX* Lecteur = nullptr;
        std::vector<std::string> Vus;
        void DebutElement(const std::string& nom, const std::vector<TAttributSax>& attributs) override
        {
            // Records the name and the first attribute, if there is one; the test for an empty
            // list keeps attributs[0] from being read when it does not exist.
            Vus.push_back(nom + (attributs.empty() ? "" : " " + attributs[0].first + "=" + attributs[0].second));
            if (nom == "B")
                Lecteur->Arreter();
        }
    } sonde;
    // Must be set before Analyser, as DebutElement uses the pointer when it meets B.
    sonde.Lecteur = lecteur.get();
    lecteur->FixerGestionnaireContenu(&sonde);
    // A stop asked for by the handler is a normal end of the call, not an exception to catch.
    EXPECT_NO_THROW(lecteur->Analyser(dossier.Fichier("f.xml")));
    // C and D come after the stop and are not delivered.
    EXPECT_EQ(sonde.Vus, (std::vector<std::string>{"A x=1", "B"}));
    // The same reader parses again from the start.
    TCompteurNoeuds compteur;
    // Replaces the probe, which would otherwise stop this second parse at B too.
    lecteur->FixerGestionnaireContenu(&compteur);
    lecteur->Analyser(dossier.Fichier("f.xml"));
    // Four elements and one attribute: A, x, B, C and D. The depth is back to 0 because each
    // element opened was closed.
    EXPECT_EQ(compteur.Total, 5u);
    EXPECT_EQ(compteur.Profondeur, 0);
}
