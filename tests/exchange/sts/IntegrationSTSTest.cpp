/*
 * Small hand-written STS_EDT documents are run through ImporterFichierSTS, and the tests check
 * what the base, the establishment and the year settings hold afterwards. The fixture prepares a
 * data folder; its Importer writes the document to disk, runs it through a new exchange and
 * returns the error text, empty on success. The exchange stays in Echange, so its correspondences
 * and warnings can be examined after the run. Most record checks read the current record of a
 * table, so a search has to come just before them.
 */
#include "exchange/sts/IntegrationSTS.h"

#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/LecteurSTS.h"
#include "exchange/sts/SchemaSTSDeTest.h"
#include "framework/base/DateUtils.h"
#include "framework/files/QxFile.h"
#include "model/records/Civilites.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "platform/Installation.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeVariable;
using vok::test::MessagesEnregistres;

namespace {

// Reads the table's current position, so the answer means something only right after the search
// that placed it.
uint32_t CourantSTSDeTest(const cadre::Table& t)
{
    return XiNumeroCourant(cadre::Handle(t));
}

// Both arguments are pasted in as raw markup, without escaping. The school year travels inside
// uaj, next to the establishment, since both belong under PARAMETRES.
std::string FichierIntegrationSTS(const std::string& uaj, const std::string& nomenclatures)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<STS_EDT>\n<PARAMETRES>" + uaj + "</PARAMETRES>\n<NOMENCLATURES>" +
           nomenclatures + "</NOMENCLATURES>\n</STS_EDT>\n";
}

// The postcode has six digits on purpose: 750010 must come out as 75001 in the establishment.
// Passing an empty noms leaves both name elements out of the document, rather than writing them
// empty.
std::string UAJDeTest(const std::string& code, const std::string& statut = "public",
                      const std::string& noms = "<DENOM_PRINC>COLLEGE</DENOM_PRINC><DENOM_COMPL>JEAN MOULIN</DENOM_COMPL>")
{
    return "<UAJ CODE=\"" + code + "\">" + noms +
           "<ADRESSE>1 RUE DE LA PAIX</ADRESSE><COMMUNE>PARIS</COMMUNE><CODE_POSTAL>750010</CODE_POSTAL>"
           "<TELEPHONE>0102030405</TELEPHONE><STATUT>" + statut + "</STATUT>"
           "<ACADEMIE><CODE>01</CODE><LIBELLE>PARIS</LIBELLE></ACADEMIE></UAJ>"
           "<ANNEE_SCOLAIRE ANNEE=\"2026\"><DATE_DEBUT>2026-09-01</DATE_DEBUT><DATE_FIN>2027-08-31</DATE_FIN></ANNEE_SCOLAIRE>";
}

// A base of the program's defaults, a data folder holding the trimmed schema, and a driver of the mode asked
// whose file is read and then integrated table by table.
class IntegrationSTS : public vok::test::TablesDeTest {
protected:
    IntegrationSTS() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        const fs::path donnees = Dossier / "data";
        fs::create_directories(donnees / "schema");
        // The link target must be absolute, because a relative one would be resolved from the
        // folder holding the link, not from the working directory.
        fs::create_directory_symlink(fs::absolute(DossierDonneesInstallation()) / "lang", donnees / "lang");
        EcrireFichier(donnees / "schema" / "sts_edt.xsd", SchemaReduitSTSDeTest);
        // Held in a member, so the guard outlives SetUp and is still there when the test body
        // imports.
        Donnees = std::make_unique<GardeVariable>("VOK_DATA_DIR", donnees.string());
    }
    // The import's road: read, then integrated table by table.
    std::string Importer(uint8_t mode, const std::string& contenu)
    {
        // Each call replaces the exchange, so warnings and correspondences of an earlier import
        // can't satisfy a later check. Anything kept by reference from the former exchange dangles
        // after this.
        Echange = std::make_unique<TImportExport>();
        Echange->Mode = mode;
        const fs::path fichier = Dossier / "STS_EDT.xml";
        EcrireFichier(fichier, contenu);
        // The returned error is owned here and null means success. Only its text goes back to the
        // caller, so a test that must tell a cancellation from a failure calls ImporterFichierSTS
        // itself.
        std::unique_ptr<TErreurStatut> e(ImporterFichierSTS(*Echange, fichier.string()));
        return e != nullptr ? e->Message : std::string();
    }
    // The number is the article's rank in its section of the file, counted from 1, not its CODE:
    // contract 7Y is number 2. A missing correspondence gives 0, which the tests use as "not
    // integrated".
    uint32_t Correspondance(TGenreArticle genre, int32_t numero)
    {
        uint32_t v = 0;
        return Echange->Correspondance(genre, numero, v) ? v : 0;
    }

    // Members are destroyed in reverse order, so the variable's guard goes before the folder it
    // points to.
    DossierTemporaire Dossier{"integration-sts"};
    std::unique_ptr<GardeVariable> Donnees;
    std::unique_ptr<TImportExport> Echange;
    MessagesEnregistres Messages;
};

TEST_F(IntegrationSTS, NomenclaturesAreAddedOrFound)
{
    // These two records exist before the import, so the file's entries must find them instead of
    // adding their own.
    ASSERT_TRUE(CreerMEFStat4GEP("2111"));
    ASSERT_TRUE(CreerCivilite("Madam"));
    // The sections refer to each other by code: the programme names MEF 10010012110 and subject
    // 030201, and that MEF names MEFSTAT4 2111. Changing a code in one place breaks the ties
    // checked below.
    const std::string e = Importer(3, FichierIntegrationSTS(UAJDeTest("0750001A"), R"(
<CIVILITES><CIVILITE CODE="1"><LIBELLE_COURT>Mlle</LIBELLE_COURT></CIVILITE>
  <CIVILITE CODE="2"><LIBELLE_COURT>Madame</LIBELLE_COURT></CIVILITE>
  <CIVILITE CODE="3"><LIBELLE_COURT>Docteur</LIBELLE_COURT></CIVILITE></CIVILITES>
<MEFSTATS4><MEFSTAT4 CODE="2111"><INDEMNITE_PP_AUTORISEE>false</INDEMNITE_PP_AUTORISEE></MEFSTAT4></MEFSTATS4>
<CONTRATS><CONTRAT CODE="7X"><LIBELLE_COURT>SOUS CONTRAT</LIBELLE_COURT></CONTRAT><CONTRAT CODE="7Y"/></CONTRATS>
<MATIERES><MATIERE CODE="030201"><CODE_GESTION> ANG </CODE_GESTION><LIBELLE_COURT>ANGLAIS LV1 ET SES TRES LONGS INTITULES</LIBELLE_COURT></MATIERE></MATIERES>
<MEFS><MEF CODE="10010012110"><FORMATION>3EME</FORMATION><SPECIALITE>X</SPECIALITE><MEFSTAT4>2111</MEFSTAT4></MEF></MEFS>
<PROGRAMMES><PROGRAMME CODE_MEF="10010012110" CODE_MATIERE="030201" HORAIRE="3.5"/></PROGRAMMES>)"));
    // The civility that matches nothing doesn't fail the import: the error stays empty and the
    // trouble shows up only as a warning.
    ASSERT_EQ(e, "");
    // Mlle matches Mlle; Madame, cut to five letters, matches only "Madam"; Docteur matches nothing.
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mlle"));
    EXPECT_EQ(Correspondance(AR_CIVILITE, 1), CourantSTSDeTest(TableCivilite));
    ASSERT_TRUE(ChercherCiviliteParLibelle("Madam"));
    EXPECT_EQ(Correspondance(AR_CIVILITE, 2), CourantSTSDeTest(TableCivilite));
    EXPECT_EQ(Correspondance(AR_CIVILITE, 3), 0u);
    ASSERT_EQ(Echange->Avertissements.size(), 1u);
    EXPECT_NE(Echange->Avertissements[0].find("TArticleCivilite - Erreur lors du transfert vers VOK"), std::string::npos);
    // The MEFSTAT4 already there takes the file's allowance flag.
    ASSERT_TRUE(ChercherMEFStat4GEPParCode("2111"));
    EXPECT_EQ(Article<TMEFStat4GEP>(TableMEFStat4GEP)->IndemnitePP, 0);
    // Two contract codes cut to one character share one record.
    EXPECT_NE(Correspondance(AR_CONTRAT, 1), 0u);
    EXPECT_EQ(Correspondance(AR_CONTRAT, 1), Correspondance(AR_CONTRAT, 2));
    ASSERT_TRUE(ChercherContratDeCode("7"));
    // The second contract has no label, yet the shared record still holds the first one's, cut to
    // ten characters.
    EXPECT_EQ(LabelCourtContratCourant(), "SOUS CONTR");
    // The subject: its management code trimmed, its label cut to its width, in the exchange's establishment.
    ASSERT_TRUE(Chercher(TableMatiereGEP, Correspondance(AR_MATIERE, 1)));
    EXPECT_EQ(TexteCourant(TableMatiereGEP, offsetof(TMatiereGEP, Code), sizeof(TMatiereGEP::Code)), "ANG");
    EXPECT_EQ(TexteCourant(TableMatiereGEP, offsetof(TMatiereGEP, Libelle), sizeof(TMatiereGEP::Libelle)),
              "ANGLAIS LV1 ET SES TRES L");
    // The programme ties the subject and the MEF with 3.5 hours as GEP half-hours.
    ASSERT_TRUE(ChercherRelationMatiereMEFGEP(Correspondance(AR_MATIERE, 1), Correspondance(AR_MEF, 1), 0));
    // 3.5 hours times two gives 7.
    EXPECT_EQ(Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP)->DureeService, 7u);
    ASSERT_TRUE(Chercher(TableMEFGEP, Correspondance(AR_MEF, 1)));
    EXPECT_EQ(TexteCourant(TableMEFGEP, offsetof(TMEFGEP, CodeMEFStat4), sizeof(TMEFGEP::CodeMEFStat4)), "2111");
}

TEST_F(IntegrationSTS, TheEstablishmentTakesTheFilesIdentity)
{
    // Nom labels the case in the trace, while Nom_ is the name expected after the import. Noms
    // comes last with a default, so a case lists it only when its file carries other names.
    struct Cas {
        const char* Nom;
        uint8_t Mode;
        std::string NumeroSTSAvant;
        std::string Code;
        std::string Statut;
        std::string Nom_;
        uint8_t StatutAttendu;
        std::string Noms = "<DENOM_PRINC>COLLEGE</DENOM_PRINC><DENOM_COMPL>JEAN MOULIN</DENOM_COMPL>";
    };
    const std::vector<Cas> cas = {
        {"same number", 3, "0750001A", "0750001A", "prive", "COLLEGE JEAN MOULIN", 1},
        // A file without names leaves the establishment's own; one name alone is taken without a blank.
        {"no names", 3, "0750001A", "0750001A", "prive", "Mon collège", 1, ""},
        {"only the second name", 3, "0750001A", "0750001A", "prive", "JEAN MOULIN", 1,
         "<DENOM_COMPL>JEAN MOULIN</DENOM_COMPL>"},
        {"status in capitals is public", 3, "0750001A", "0750001A", "PRIVE", "COLLEGE JEAN MOULIN", 0},
        {"no STS number yet", 3, "", "0750001A", "public", "COLLEGE JEAN MOULIN", 0},
        {"another number keeps the identity", 3, "0750009Z", "0750001A", "prive", "Mon collège", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t etablissement = EtablissementParDefaut();
        ASSERT_TRUE(ChercherEtablissement(etablissement));
        // All cases run on the same base, so the identity left by the previous one is reset first.
        // The name chosen differs from the file's, which makes an overwritten name visible.
        ASSERT_TRUE(ModifierNomEtablissementCourant("Mon collège"));
        ASSERT_TRUE(ModifierStatutEtablissementCourant(0));
        ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant(""));
        ASSERT_TRUE(ModifierNumeroRNESTSEtablissementCourant(c.NumeroSTSAvant));
        Messages.Effacer();
        ASSERT_EQ(Importer(c.Mode, FichierIntegrationSTS(UAJDeTest(c.Code, c.Statut, c.Noms), "")), "");
        ASSERT_TRUE(ChercherEtablissement(etablissement));
        EXPECT_EQ(NomEtablissementCourant(), c.Nom_);
        // The STS number is taken from the file in every case, even where the rest of the identity
        // is kept.
        EXPECT_EQ(NumeroRNESTSEtablissementCourant(), c.Code);
        EXPECT_EQ(StatutEtablissementPrincipal(), c.StatutAttendu);
        EXPECT_EQ(TexteAnneeScolaireSTSEtablissementCourant().find("2026") != std::string::npos, true);
        // Postcode, academy and file date are checked only where the file's identity is adopted,
        // which leaves out the case of the differing number.
        if (c.NumeroSTSAvant != "0750009Z") {
            EXPECT_EQ(CPEtablissementCourant(), "75001");
            EXPECT_EQ(AcademieEtablissementCourant(), "PARIS");
            // Importer wrote the document under this path, and it's still on disk, so its
            // modification time can be compared with the date stored in the record.
            EXPECT_DOUBLE_EQ(Article<TEtablissement>(TableEtablissement)->DateFichiersGEP,
                             TFile::DateModification((Dossier / "STS_EDT.xml").string()));
            EXPECT_EQ(OptionEtablissement(etablissement), 2);
        }
    }
}

TEST_F(IntegrationSTS, AnEstablishmentNumberOutsideTheRuleStopsTheReading)
{
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    ASSERT_TRUE(ModifierNomEtablissementCourant("Mon collège"));
    // Against the accepted 0750001A, these lack the final letter, have it in lower case, run one
    // character too long, or put a hyphen among the digits.
    for (const std::string numero : {"0750001", "0750001a", "0750001A9", "07500-1A"}) {
        SCOPED_TRACE(numero);
        const std::string e = Importer(3, FichierIntegrationSTS(UAJDeTest(numero), ""));
        // The message quotes the number between guillemets with no-break spaces; ordinary spaces
        // would not match.
        EXPECT_NE(e.find("«\u00A0" + numero + "\u00A0»"), std::string::npos) << e;
        EXPECT_NE(e.find("TArticleUAJ"), std::string::npos) << e;
        // The reading stops before the article is kept, so there is nothing to integrate.
        EXPECT_EQ(Echange->TableDuGenre(AR_UAJ)->NombreArticles(), 0);
        // Nothing of the file reached the base.
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        EXPECT_EQ(NomEtablissementCourant(), "Mon collège");
        EXPECT_EQ(NumeroRNESTSEtablissementCourant(), "");
    }
}

TEST_F(IntegrationSTS, ANewBaseTakesTheFilesYearOnlyWhileItsOwnIsTheDefault)
{
    TypeInfosBase& infos = InfosBase();
    // The default year starts on the week's first day at or before today, so the test derives it
    // the same way. With weeks starting on Monday, 1 September 2026, a Tuesday, gives 31 August.
    const double semaine = DebutSemaineAuPlusTard(Today(), infos.PremierJour);
    const double attendu = DebutSemaineAuPlusTard(EncodeDate(2026, 9, 1), infos.PremierJour);
    EXPECT_EQ(DayOfWeek(attendu), infos.PremierJour);
    EXPECT_LE(EncodeDate(2026, 9, 1) - attendu, 6);
    infos.DateDebutAnnee = semaine;
    // 363 days after the first day is the last day of the 52nd week, as 52 × 7 = 364 days counted
    // inclusively.
    infos.DateFinAnnee = semaine + 363;
    ASSERT_EQ(Importer(1, FichierIntegrationSTS(UAJDeTest("0750001A"), "")), "");
    EXPECT_EQ(infos.DateDebutAnnee, attendu);
    EXPECT_EQ(infos.DateFinAnnee, attendu + 363);
    // A year the user set stays.
    infos.DateDebutAnnee = semaine - 7;
    infos.DateFinAnnee = semaine + 356;
    ASSERT_EQ(Importer(1, FichierIntegrationSTS(UAJDeTest("0750001A"), "")), "");
    EXPECT_EQ(infos.DateDebutAnnee, semaine - 7);
    // Keeping the user's year doesn't hold back the rest: the establishment still receives the
    // file's number.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    EXPECT_EQ(ChampTexteEtablissement(EtablissementParDefaut()), "0750001A");
}

} // namespace

namespace {

// The question is put during the import, before the new number is stored, so a refusal must leave
// the old number in place.
TEST_F(IntegrationSTS, AnotherNumberIsConfirmedByTheUserAndARefusalCancels)
{
    const uint32_t etablissement = EtablissementParDefaut();
    ASSERT_TRUE(ChercherEtablissement(etablissement));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0750009Z"));
    ASSERT_TRUE(ModifierNumeroRNESTSEtablissementCourant("0750009Z"));
    Messages.Repondre({ResultatMessage::Annuler});
    Echange = std::make_unique<TImportExport>();
    Echange->Mode = 3;
    EcrireFichier(Dossier / "STS_EDT.xml", FichierIntegrationSTS(UAJDeTest("0750001A"), ""));
    std::unique_ptr<TErreurStatut> e(ImporterFichierSTS(*Echange, (Dossier / "STS_EDT.xml").string()));
    ASSERT_NE(e, nullptr);
    // A refusal comes back as a non-null error marked as an abandonment, so a caller has to ask
    // EstAbandon to tell it from a real failure.
    EXPECT_TRUE(e->EstAbandon());
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_NE(Messages.Recus[0].Texte.find("0750001A"), std::string::npos) << Messages.Recus[0].Texte;
    ASSERT_TRUE(ChercherEtablissement(etablissement));
    EXPECT_EQ(NumeroRNESTSEtablissementCourant(), "0750009Z");

    // Confirmed: the STS number changes, the identity of the other establishment stays.
    Messages.Effacer();
    ASSERT_EQ(Importer(3, FichierIntegrationSTS(UAJDeTest("0750001A"), "")), "");
    EXPECT_EQ(Messages.Nombre(), 1u);
    ASSERT_TRUE(ChercherEtablissement(etablissement));
    EXPECT_EQ(NumeroRNESTSEtablissementCourant(), "0750001A");
    EXPECT_NE(NomEtablissementCourant(), "COLLEGE JEAN MOULIN");
}

} // namespace
