#include "exchange/sts/LecteurSTS.h"

#include "datafile/Noyau.h"
#include "exchange/sts/ArticlesSTS.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "platform/Installation.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "exchange/sts/SchemaSTSDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeVariable;

namespace {


std::string ContenuSTS(const std::string& donnees, const std::string& racine = "STS_EDT")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine + ">\n<PARAMETRES><UAJ CODE=\"0750001A\"/></PARAMETRES>\n" +
           donnees + "\n</" + racine + ">\n";
}

struct LectureSTS {
    bool Erreur = false;
    int Statut = 0;
    std::string Message;
};

// A data folder of the test's own (the translations of the program, the trimmed schema unless told not to),
// a driver of the correspondences with its tables open and its report kept line by line.
class LecteurSTS : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path donnees = Dossier / "data";
        fs::create_directories(donnees);
        fs::create_directory_symlink(fs::absolute(DossierDonneesInstallation()) / "lang", donnees / "lang");
        Donnees = std::make_unique<GardeVariable>("VOK_DATA_DIR", donnees.string());
        Echange.Mode = 3;
        Echange.AvecRapport = true;
        Echange.Traceur->SurLigne = [this](TCustomTraceur&, const std::string& ligne) {
            Lignes.push_back(ligne.substr(0, ligne.find_last_not_of("\r\n") + 1));
        };
        Echange.OuvrirTables();
    }
    void EcrireSchema()
    {
        fs::create_directories(Dossier / "data" / "schema");
        EcrireFichier(Dossier / "data" / "schema" / "sts_edt.xsd", SchemaReduitSTSDeTest);
    }
    LectureSTS Lire(const std::string& contenu)
    {
        const fs::path fichier = Dossier / "sts.xml";
        EcrireFichier(fichier, contenu);
        TDestinationImportExport destination(Echange);
        TXMLReader lecteur(destination);
        std::unique_ptr<TErreurStatut> e(lecteur.Lire(fichier.string()));
        return e == nullptr ? LectureSTS{} : LectureSTS{true, e->Statut, e->Message};
    }
    bool ALigne(const std::string& ligne) const { return std::find(Lignes.begin(), Lignes.end(), ligne) != Lignes.end(); }
    bool ALigneCommencant(const std::string& debut) const
    {
        return std::any_of(Lignes.begin(), Lignes.end(), [&](const std::string& l) { return l.rfind(debut, 0) == 0; });
    }
    TArticleSTSWeb* Article(TGenreArticle genre, int32_t numero)
    {
        return dynamic_cast<TArticleSTSWeb*>(Echange.TableDuGenre(genre)->Article(numero));
    }
    int32_t Nombre(TGenreArticle genre) { return Echange.TableDuGenre(genre)->NombreArticles(); }

    DossierTemporaire Dossier{"lecteur-sts"};
    std::unique_ptr<GardeVariable> Donnees;
    TImportExport Echange;
    std::vector<std::string> Lignes;
};

TEST_F(LecteurSTS, RefusedFilesSayWhyAndReadNothing)
{
    // Without the schema: refused, the second line naming the missing schema.
    LectureSTS sansSchema = Lire(ContenuSTS("<CONTRATS><CONTRAT CODE=\"1\"/></CONTRATS>"));
    ASSERT_TRUE(sansSchema.Erreur);
    EXPECT_EQ(sansSchema.Message.substr(0, sansSchema.Message.find('\n')), "Les données ne sont pas valides.");
    EXPECT_NE(sansSchema.Message.find("schema/sts_edt.xsd"), std::string::npos) << sansSchema.Message;
    EXPECT_EQ(Nombre(AR_CONTRAT), 0);

    EcrireSchema();
    struct Cas {
        const char* Nom;
        std::string Contenu;
        std::vector<std::string> Textes;
    };
    const std::vector<Cas> cas = {
        // The export file chosen for an import: the driver's own message, before any validation.
        {"export file", ContenuSTS("", "EDT_STS"), {"Les données ne sont pas valides.", "EDT_STS", "sts.xml"}},
        {"invalid against the schema", "<?xml version=\"1.0\"?>\n<STS_EDT>\n<NOMENCLATURES/>\n</STS_EDT>\n",
         {"Les données ne sont pas valides.", "NOMENCLATURES", "ligne 3", "sts.xml"}},
        {"not well formed", "<?xml version=\"1.0\"?>\n<STS_EDT>\n<PARAMETRES>\n</STS_EDT>\n", {"ligne", "sts.xml"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Lignes.clear();
        LectureSTS r = Lire(c.Contenu);
        ASSERT_TRUE(r.Erreur);
        EXPECT_EQ(r.Statut, StatutSTS::ErreurAffichee);
        for (const std::string& t : c.Textes)
            EXPECT_NE(r.Message.find(t), std::string::npos) << t << " in " << r.Message;
        EXPECT_FALSE(ALigne("Les données sont valides."));
        EXPECT_EQ(Nombre(AR_UAJ), 0);
    }
    std::string message;
    Echange.MessageMauvaisFichier("EDT_STS", message);
    EXPECT_NE(Lire(ContenuSTS("", "EDT_STS")).Message.find(message), std::string::npos);
}

TEST_F(LecteurSTS, FilesAboveTheLimitAreRefusedBeforeLoading)
{
    EcrireSchema();
    const fs::path fichier = Dossier / "gros.xml";
    EcrireFichier(fichier, ContenuSTS(""));
    fs::resize_file(fichier, TXMLReader::TailleMaximale + 1);
    TDestinationImportExport destination(Echange);
    TXMLReader lecteur(destination);
    std::unique_ptr<TErreurStatut> e(lecteur.Lire(fichier.string()));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Message, "Le fichier " + fichier.string() + " dépasse la taille admise pour un fichier STS-Web (64 Mo).");
}

TEST_F(LecteurSTS, RecordsFieldsAndNestedListsGoWhereTheirEnclosingRecordSays)
{
    EcrireSchema();
    const LectureSTS r = Lire(ContenuSTS(R"(
<NOMENCLATURES>
  <CONTRATS><CONTRAT CODE="1"><CODE>2</CODE><LIBELLE_COURT>PUBLIC</LIBELLE_COURT></CONTRAT></CONTRATS>
  <MATIERES><MATIERE CODE="030201"><CODE_GESTION>ANG</CODE_GESTION></MATIERE></MATIERES>
  <MODS_COURS><MOD_COURS CODE="CG"/></MODS_COURS>
</NOMENCLATURES>
<DONNEES><STRUCTURE>
  <DIVISIONS><DIVISION CODE="3A"><SERVICES><SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG"/></SERVICES></DIVISION></DIVISIONS>
  <GROUPES><GROUPE CODE="G1">
    <DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE><CODE>3A</CODE></DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE>
    <SERVICES><SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG"/></SERVICES>
  </GROUPE></GROUPES>
</STRUCTURE></DONNEES>)"));
    ASSERT_FALSE(r.Erreur) << r.Message;
    EXPECT_TRUE(ALigne("Les données sont valides."));
    // The child element, read after the attributes, wins.
    ASSERT_EQ(Nombre(AR_CONTRAT), 1);
    EXPECT_EQ(Article(AR_CONTRAT, 1)->GetString(0), "2");
    EXPECT_EQ(Article(AR_CONTRAT, 1)->GetString(2), "PUBLIC");
    ASSERT_EQ(Nombre(AR_UAJ), 1);
    EXPECT_EQ(Article(AR_UAJ, 1)->GetString(0), "0750001A");
    // "CODE" in a group's membership names the division, and the group keeps its own code.
    ASSERT_EQ(Nombre(AR_DIVISION_APPARTENANCE), 1);
    EXPECT_EQ(Article(AR_DIVISION_APPARTENANCE, 1)->GetCardinal(0), 1u);
    EXPECT_EQ(Article(AR_DIVISION_APPARTENANCE, 1)->GetCardinal(1), 1u);
    EXPECT_EQ(Article(AR_GROUPE, 1)->GetString(0), "G1");
    // The same subject and mode under a division and under a group: two services, each with its parent.
    ASSERT_EQ(Nombre(AR_SERVICE), 2);
    EXPECT_FALSE(Article(AR_SERVICE, 1)->GetBooleen(3));
    EXPECT_TRUE(Article(AR_SERVICE, 2)->GetBooleen(3));
    EXPECT_TRUE(ALigne("-> 1 informations de type DIVISIONS lues."));
    EXPECT_TRUE(Echange.Avertissements.empty());
}

// Lists without records, written empty or open and closed, at the top and nested in a record: no record of their
// kind, no warning, and the record holding the nested list is read as any other.
TEST_F(LecteurSTS, AnEmptyListYieldsNoRecord)
{
    EcrireSchema();
    const LectureSTS r = Lire(ContenuSTS(R"(
<NOMENCLATURES>
  <CONTRATS/>
  <MATIERES></MATIERES>
  <MODS_COURS><MOD_COURS CODE="CG"/></MODS_COURS>
</NOMENCLATURES>
<DONNEES><INDIVIDUS/><STRUCTURE>
  <DIVISIONS><DIVISION CODE="3A"><MEFS_APPARTENANCE/><SERVICES></SERVICES></DIVISION></DIVISIONS>
  <GROUPES/>
</STRUCTURE></DONNEES>)"));
    ASSERT_FALSE(r.Erreur) << r.Message;
    for (const TGenreArticle genre : {AR_CONTRAT, AR_MATIERE, AR_INDIVIDU, AR_MEF_APPARTENANCE, AR_SERVICE, AR_GROUPE,
                                      AR_DIVISION_APPARTENANCE})
        EXPECT_EQ(Nombre(genre), 0) << int(genre);
    EXPECT_EQ(Nombre(AR_MOD_COURS), 1);
    ASSERT_EQ(Nombre(AR_DIVISION), 1);
    EXPECT_EQ(Article(AR_DIVISION, 1)->GetString(0), "3A");
    EXPECT_TRUE(Echange.Avertissements.empty());
}

TEST_F(LecteurSTS, AFailedRecordIsLeftOutAndTheListGoesOn)
{
    EcrireSchema();
    const LectureSTS r = Lire(ContenuSTS(R"(
<MATIERES><MATIERE CODE="030201"/></MATIERES>
<MEFS><MEF CODE="10010012110"/></MEFS>
<PROGRAMMES>
  <PROGRAMME CODE_MEF="10010012110" CODE_MATIERE="030201" HORAIRE="3"/>
  <PROGRAMME CODE_MEF="99999999999" CODE_MATIERE="030201" HORAIRE="2"/>
  <PROGRAMME CODE_MEF="10010012110" CODE_MATIERE="030201" HORAIRE="1"/>
</PROGRAMMES>)"));
    // The unknown MEF refuses the second record; the third is refused by the table (same subject and MEF).
    ASSERT_TRUE(r.Erreur);
    EXPECT_EQ(Nombre(AR_PROGRAMME), 1);
    EXPECT_TRUE(ALigne("-> 1 informations de type PROGRAMMES lues."));
    EXPECT_TRUE(ALigneCommencant("ERREUR : Erreur lors la lecture de l'article <PROGRAMME CODE_MEF=\"99999999999\""));
    ASSERT_EQ(Echange.Avertissements.size(), 2u);
    EXPECT_NE(Echange.Avertissements[0].find("99999999999"), std::string::npos) << Echange.Avertissements[0];
    EXPECT_NE(Echange.Avertissements[1].find("PROGRAMME"), std::string::npos) << Echange.Avertissements[1];
    EXPECT_NE(r.Message.find("1 enregistrement"), std::string::npos) << r.Message;
}

TEST_F(LecteurSTS, ExcludedTablesAreSkippedWithTheirNestedLists)
{
    EcrireSchema();
    Echange.ExclureDonneesNonChoisies(0x3F & ~0x04);
    const LectureSTS r = Lire(ContenuSTS(R"(
<MATIERES><MATIERE CODE="030201"/></MATIERES><MODS_COURS><MOD_COURS CODE="CG"/></MODS_COURS>
<DIVISIONS><DIVISION CODE="3A"><SERVICES><SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG"/></SERVICES></DIVISION></DIVISIONS>)"));
    ASSERT_FALSE(r.Erreur) << r.Message;
    EXPECT_EQ(Nombre(AR_DIVISION), 0);
    EXPECT_EQ(Nombre(AR_SERVICE), 0);
    EXPECT_EQ(Nombre(AR_MATIERE), 1);
    EXPECT_FALSE(ALigneCommencant("WARNING"));
    EXPECT_TRUE(Echange.Avertissements.empty());
}

TEST_F(LecteurSTS, AWalkStoppedByAnExceptionFailsTheReading)
{
    EcrireSchema();
    // A field directly in a list has no record to go to.
    const LectureSTS r = Lire(ContenuSTS("<CONTRATS><CODE>1</CODE><CONTRAT CODE=\"2\"/></CONTRATS>"));
    ASSERT_TRUE(r.Erreur);
    EXPECT_NE(r.Message.find("CODE"), std::string::npos) << r.Message;
    EXPECT_TRUE(ALigneCommencant("ERREUR : La lecture de l'élément CONTRATS s'est arrêtée"));
    EXPECT_FALSE(ALigne("Les données sont valides.") && ALigne("-> 1 informations de type CONTRATS lues."));
}

// Stand-in for the interface's progress window (not built in the core's tests).
class PatienceLecteurSTS : public IPatience {
public:
    bool Interrompu() override { return false; }
    void FixerTexteInfoProgression(const std::string& texte) override { Textes.push_back(texte); }
    void FixerValeur(uint32_t valeur) override { Valeur = valeur; }
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t valeur) override { Maximum = valeur; }
    void Avancer(uint32_t) override {}
    void Afficher() override {}
    void Masquer() override {}
    uint32_t Valeur = 0;
    uint32_t Maximum = 0;
    std::vector<std::string> Textes;
};

TEST_F(LecteurSTS, ProgressMovesPerNodeAndEventsAreProcessedEvery100ms)
{
    EcrireSchema();
    int pompes = 0;
    // Stand-in: the interface's message pump is not built in the core's tests.
    TInstallationCrochet pompe(CrochetsDeLaPompeMessages().Pompe, std::function<void()>([&] { ++pompes; }));
    std::string contrats;
    for (int i = 0; i < 50; ++i)
        contrats += "<CONTRAT CODE=\"" + std::to_string(i) + "\"/>";
    EcrireFichier(Dossier / "sts.xml", ContenuSTS("<CONTRATS>" + contrats + "</CONTRATS>"));
    auto patience = std::make_shared<PatienceLecteurSTS>();
    int64_t maintenant = 0;
    // Each reading of the clock moves it by 10 ms.
    TDestinationImportExport destination(Echange, patience, [&] { return maintenant += 10; });
    TXMLReader lecteur(destination);
    std::unique_ptr<TErreurStatut> e(lecteur.Lire((Dossier / "sts.xml").string()));
    ASSERT_EQ(e, nullptr) << e->Message;
    // PARAMETRES, UAJ and its attribute, CONTRATS, then each record and its attribute (and the line breaks).
    EXPECT_GE(patience->Maximum, 104u);
    EXPECT_EQ(patience->Valeur, patience->Maximum);
    EXPECT_EQ(Nombre(AR_CONTRAT), 50);
    // About one in ten of the 104 steps and the lines shown, and once at the end.
    EXPECT_GE(pompes, 10);
    EXPECT_LE(pompes, 14);
    EXPECT_NE(std::find(patience->Textes.begin(), patience->Textes.end(), "-> 50 informations de type CONTRATS lues."),
              patience->Textes.end());
}

} // namespace
