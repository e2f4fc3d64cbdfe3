/*
 * Prints identity sheets for students, teachers and guardians, and service sheets that can also be
 * mailed to the teachers, then compares the output with the records. A test picks people through a
 * selection list or the form's printer panel, presses button 2 to print or 4 to mail, and reads
 * back a PDF or the mails a test SMTP server received. Rows rebuilt with the report's
 * LignesParPage predict the pages. Sorts, selections, student filters and list rows live outside
 * the forms, so the fixture resets them around each test; the mail fixture adds the server and the
 * address book.
 */
#include "printing/lists/ui/FicImpFicheIdentite.h"
#include "printing/lists/ui/FicImpInfosEleveIdent.h"
#include "printing/lists/ui/FicImpVSProfesseurFicheIdent.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/files/VclFichi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/ObjetMime.h"
#include "publication/ParametresSmtp.h"
#include "publication/gfx/EmailImpressionsDomaine.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "publication/ui/FrameImpEnTeteEmail.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/panels/QxbsSkinTabs.h"
#include <QtWidgets/QApplication>
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/Fenetres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include <string>
#include <vector>

namespace impressions_fiches_identite_test {

using namespace vok::test;

// EncodeDate gives a whole number of days, so the added 0.5 means noon. A fixed moment keeps a
// printed date from depending on the day of the run.
const double Maintenant = EncodeDate(2026, 12, 30) + 0.5;

// Teachers MARTIN, BERNARD and DURAND (extracted), class 6A, students DUPONT and MARTIN in 6A and PETIT
// without class; DUPONT's guardians are M. DUPONT and Mme LEROY.
class ImpressionsFichesIdentiteTest : public TablesDeTest {
protected:
    ImpressionsFichesIdentiteTest() : TablesDeTest(29, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Sorts and selections are held outside the tables, so they are reset here as well as in
        // TearDown, whatever ran before.
        ReinitialiserTris();
        LibererSelectionsParGenre();
        for (const char* nom : {"MARTIN", "BERNARD", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            // The record just created is the current one, so its number is read at once. profs
            // therefore keeps the order of creation: index 0 is MARTIN, 1 is BERNARD and 2 is
            // DURAND, which is not the order by name.
            profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        ASSERT_TRUE(CreerClasse("6A"));
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        dupont = AjouterEleveDeTest("DUPONT", "Paul", classe, EncodeDate(2013, 5, 6));
        martin = AjouterEleveDeTest("MARTIN", "Zoé", classe);
        // Class number 0 means no class.
        petit = AjouterEleveDeTest("PETIT", "Luc", 0);
        // The titles are created only in an empty table; the first one in index 0 then serves both
        // guardians.
        if (XiNombreArticles(cadre::Handle(TableCivilite)) == 0)
            CreerCivilitesParDefaut();
        const std::vector<uint32_t> civilites = cadre::NumerosDansIndex(cadre::Handle(TableCivilite), 0);
        ASSERT_FALSE(civilites.empty());
        civilite = civilites.front();
        ASSERT_TRUE(CreerResponsable("DUPONT", "Marc", "3 rue Haute", civilite));
        pere = XiNumeroCourant(cadre::Handle(TableResponsable));
        ASSERT_TRUE(CreerResponsable("LEROY", "Anne", "", civilite));
        mere = XiNumeroCourant(cadre::Handle(TableResponsable));
        ASSERT_TRUE(CreerResponsablesEleve(dupont));
        // The two changes below act on the current link record, so they have to follow its
        // creation with no other link read in between.
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(pere));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(mere));
        FixerGenreFiltreEleves(1);
        FixerRessourceFiltreEleves(0);
    }
    void TearDown() override
    {
        // The list rows, selections and filters are put back before the base class's own teardown,
        // in the reverse of SetUp.
        LibererContenuEleves();
        LibererSelectionsParGenre();
        FixerGenreFiltreEleves(0);
        FixerRessourceFiltreEleves(0);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Replaces the selection of one kind of person; these tests use 2 for teachers and 4 for
    // students. The list is emptied first, then filled in sorted order without duplicates, so the
    // order given by the caller is lost: {profs[2], profs[1]} is stored with the smaller number
    // first.
    static void Selectionner(uint8_t genre, const std::vector<uint32_t>& elements)
    {
        TListeCardinaux& s = InfosGenre(genre).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, s);
    }

    MessagesEnregistres messages;
    std::vector<uint32_t> profs;
    uint32_t classe = 0, dupont = 0, martin = 0, petit = 0, civilite = 0, pere = 0, mere = 0;
};

// A print to the PDF destination; its file name.
class SortiePdf {
public:
    // The hook captures this, so the object has to stay where it was built. It must exist before
    // the form's button is pressed and live until the pages are read, as the file lies in its
    // temporary directory.
    SortiePdf()
        : FPilotes{{std::make_shared<TDestinationPdf>()}},
          FFichier{CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return FDossier.Fichier("f.pdf"); }}
    {
    }
    std::string Chemin() const { return (FDossier / "f.pdf").string(); }
    // Returns -1 when pdfinfo reports no page count, which the tests use as the sign that nothing
    // was printed. The 6 skips "Pages:" itself and stoi the blanks after it.
    int32_t Pages() const
    {
        const std::string info = SortieDeCommande("pdfinfo '" + Chemin() + "'");
        const size_t p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }
    // Pages count from 1. The -layout option keeps the columns in place, so texts printed side by
    // side come out on the same line.
    std::string Page(int32_t n) const
    {
        return SortieDeCommande("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" +
                                Chemin() + "' -");
    }

private:
    DossierTemporaire FDossier{"vok-fiches-identite"};
    TInstallationPilotesImprimantes FPilotes;
    TInstallationCrochet<std::function<std::string(const std::string&)>> FFichier;
};

// The first line of a page's text that holds anything, under the report's page number.
std::string PremiereLigne(const std::string& texte)
{
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t fin = texte.find('\n', debut);
        const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        // A line of blanks, tabs or form feeds counts as empty, and the line with the page number
        // is passed over too, as it would hide the sheet's title.
        if (ligne.find_first_not_of(" \f\t") != std::string::npos && ligne.find("Page :") == std::string::npos)
            return ligne;
        // The last line may have no line break. Going on would set debut to npos + 1, which is 0,
        // and the search would start again without end.
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return {};
}

TEST_F(ImpressionsFichesIdentiteTest, EachFormIsTheFactorysEntryForItsDefinition)
{
    // The factory is asked by a name given as text, so the compiler cannot notice a class whose
    // registration no longer matches; this check can.
    for (const char* classe : {"TFicheImpInfosEleveIdent", "TFicheImpProfesseurFicheIdent", "TFicheImpResponsableFicheIdent"})
        EXPECT_TRUE(FabriqueImpressionInscrite(classe)) << classe;
}

TEST_F(ImpressionsFichesIdentiteTest, StudentSheetsPrintedOnAsManyPagesAsTheBuilderLaysOut)
{
    Selectionner(4, {dupont, martin, petit});
    TFicheImpInfosEleveIdent f;
    f.Horloge = [] { return Maintenant; };
    f.show();
    // With students selected, the form opens on the selection without any choice being made in the
    // panel.
    ASSERT_TRUE(f.Imprimante()->RessourceSelection());
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    const uint32_t N = f.Rapport().LignesParPage;
    ASSERT_GT(N, 0u);
    // The builder returns a number of rows, and it must be a multiple of N: a remainder would mean
    // a last page not filled up, and the divisions by N below would miss it.
    const uint32_t lignes = f.ConstruireLignes(N);
    ASSERT_EQ(lignes % N, 0u);
    // Each sheet's title at the top of its first page.
    std::vector<std::string> titres;
    std::vector<int32_t> pagesDesTitres;
    for (uint32_t i = 0; i < lignes; ++i)
        if (f.Lignes()[i].Genre == GenreLigneFicheEleve::TitrePage) {
            titres.push_back(f.Lignes()[i].Titre);
            // Row i stands on page i / N + 1: with N = 60, rows 0 to 59 are page 1 and row 120
            // opens page 3.
            pagesDesTitres.push_back(int32_t(i / N) + 1);
        }
    // Titles and page numbers were copied out above, so the rows can be released before the PDF is
    // read.
    f.LibererLignes();
    ASSERT_EQ(titres.size(), 3u);
    EXPECT_EQ(pdf.Pages(), int32_t(lignes / N));
    for (size_t k = 0; k < titres.size(); ++k) {
        const std::string texte = pdf.Page(pagesDesTitres[k]);
        EXPECT_NE(PremiereLigne(texte).find(titres[k]), std::string::npos) << titres[k] << "\n" << texte;
    }
    // DUPONT's sheet: his class, both guardians side by side.
    const std::string texte = pdf.Page(pagesDesTitres[0]);
    for (const char* attendu : {"Paul DUPONT", "6A", "DUPONT Marc", "LEROY Anne", "3 rue Haute"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ImpressionsFichesIdentiteTest, TheStudentsDataReadForHisSheet)
{
    const TFicheEleveImprimee f = TFicheImpInfosEleveIdent::FicheEleve(dupont);
    EXPECT_EQ(f.Nom, "DUPONT");
    EXPECT_EQ(f.Prenom, "Paul");
    EXPECT_EQ(f.Classe, "6A");
    EXPECT_DOUBLE_EQ(f.Naissance, EncodeDate(2013, 5, 6));
    // The guardians are tested before they are read through the pointers below; ASSERT stops the
    // test if one is absent.
    ASSERT_TRUE(f.Responsables[0] && f.Responsables[1]);
    EXPECT_EQ(f.Responsables[0]->Nom, "DUPONT");
    EXPECT_EQ(f.Responsables[0]->Adresse[0], "3 rue Haute");
    EXPECT_EQ(f.Responsables[0]->Civilite, LibelleCivilite(civilite));
    EXPECT_EQ(f.Responsables[1]->Prenoms, "Anne");
    // PETIT has neither class nor guardians: his class is an empty text and both guardian places
    // are empty, with no error raised.
    const TFicheEleveImprimee sans = TFicheImpInfosEleveIdent::FicheEleve(petit);
    EXPECT_TRUE(sans.Classe.empty());
    EXPECT_FALSE(sans.Responsables[0] || sans.Responsables[1]);
}

TEST_F(ImpressionsFichesIdentiteTest, APageWithoutRoomIsRefusedBeforeAnyRow)
{
    Selectionner(4, {dupont});
    for (const bool eleve : {true, false}) {
        // Both forms give the same message, so the one recorded for the student form is cleared
        // first; otherwise it would satisfy the teacher form's check.
        messages.Effacer();
        std::unique_ptr<TFicheImpListe> f;
        if (eleve)
            f = std::make_unique<TFicheImpInfosEleveIdent>();
        else
            f = std::make_unique<TFicheImpProfesseurFicheIdent>();
        f->show();
        // The margins are enlarged until no row fits between them. The refusal must then show in
        // four places: the click returns false, the capacity is 0, the message is given and no PDF
        // exists.
        f->Rapport().MargeHaut = 150;
        f->Rapport().MargeBas = 150;
        SortiePdf pdf;
        EXPECT_FALSE(f->CliquerBouton(2));
        EXPECT_EQ(f->Rapport().LignesParPage, 0u);
        EXPECT_TRUE(messages.Contient(TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant")))
            << eleve;
        EXPECT_EQ(pdf.Pages(), -1);
    }
}

TEST_F(ImpressionsFichesIdentiteTest, FromTheStudentFileAClassFilterOfAllStudentsLeavesOnlyTheSelection)
{
    // The hook makes the forms believe they are opened from the student file, which decides the
    // choices they offer.
    Installer(CrochetsDesDefinitionsImpression().CheminAffichageCourant,
              std::function<std::string()>([] { return std::string("VOK.ELEVE.FICHE"); }));
    // The list holds two students while the selection holds one, so the "(1)" expected in the
    // caption can come only from the selection.
    RemplirContenuElevesDe({dupont, martin}, 1, 2);
    Selectionner(4, {dupont});
    struct Cas {
        int32_t item;
        bool extraction;
    };
    // Filter items 0, 1 and 2 leave the class choice closed; only item 3 opens it. The selection
    // stays available and chosen in the four cases.
    for (const Cas& c : {Cas{0, false}, Cas{1, false}, Cas{2, false}, Cas{3, true}}) {
        SCOPED_TRACE(c.item);
        FixerRessourceFiltreEleves(c.item);
        TFicheImpInfosEleveIdent f;
        f.show();
        const TQxSkinImprimante& p = *f.Imprimante();
        EXPECT_EQ(p.RadioExtraction->isEnabled(), c.extraction);
        EXPECT_TRUE(p.RadioSelection->isEnabled());
        EXPECT_TRUE(p.RessourceSelection());
        EXPECT_FALSE(p.RadioTout->isVisible());
        EXPECT_EQ(p.RadioSelection->Caption(), TexteTraduit("FicImpInfosEleveIdentEleveSelec") + " (1)");
        // Only the start of this caption is compared, as the text may go on after it.
        EXPECT_TRUE(p.RadioExtraction->Caption().startsWith(TexteTraduit("FicImpInfosEleveIdentClasseSelec")));
    }
}

TEST_F(ImpressionsFichesIdentiteTest, ThreeSelectedTeachersGiveThreePagesEachUnderItsTitle)
{
    // The selection is given as MARTIN, BERNARD, DURAND, while the pages are expected by name:
    // BERNARD on page 1, DURAND on 2, MARTIN on 3.
    Selectionner(2, {profs[0], profs[1], profs[2]});
    TFicheImpProfesseurFicheIdent f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    ASSERT_TRUE(f.Imprimante()->RessourceSelection());
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    ASSERT_EQ(pdf.Pages(), 3);
    std::vector<std::string> premieres;
    for (int32_t n = 1; n <= 3; ++n)
        premieres.push_back(PremiereLigne(pdf.Page(n)));
    // In the teachers' print sort, by name.
    const std::vector<std::string> noms = {"BERNARD", "DURAND", "MARTIN"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NE(premieres[k].find("Anne " + noms[k]), std::string::npos) << premieres[k];
        EXPECT_NE(pdf.Page(int32_t(k) + 1).find(TraduireCle("FicImpProfesseurFicheIdentCOORDPERSO")),
                  std::string::npos);
    }
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ImpressionsFichesIdentiteTest, AfterTheTeacherPrintTheFirstSelectedTeacherIsCurrent)
{
    Selectionner(2, {profs[2], profs[1]});
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    // The current teacher is first set to one outside the selection, so that the last check cannot
    // succeed just because the print left the record alone.
    ASSERT_TRUE(XiLireArticle(t, profs[0]));
    TFicheImpProfesseurFicheIdent f;
    f.show();
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    // The selection is kept sorted by number, so its first teacher is the smaller of the two
    // numbers and not profs[2], which was given first.
    EXPECT_EQ(XiNumeroCourant(t), std::min(profs[1], profs[2]));
}

// The "all" choice is kept off by the form; forced, it walks every student in the list's sort and leaves the
// list window with its own rows.
TEST_F(ImpressionsFichesIdentiteTest, AllStudentsInTheListSortThenTheListGetsItsRowsBack)
{
    TFicheImpInfosEleveIdent f;
    f.show();
    RemplirContenuElevesDe({petit}, EtatTriListes().TriEleves1, EtatTriListes().TriEleves2);
    RemplirContenuEleves(EtatTriListes().TriEleves1, EtatTriListes().TriEleves2);
    // The rows of the list window are noted before the walk; the same rows, in the same order,
    // must be there after it.
    const std::vector<uint32_t> avant = ElevesDesLignes();
    f.Imprimante()->SetRessourceSelection(false);
    f.Imprimante()->SetRessourceExtraction(false);
    f.Imprimante()->SetRessourceTout(true);
    EXPECT_EQ(f.ElevesAImprimer(), (std::vector<uint32_t>{dupont, martin, petit}));
    EXPECT_EQ(ElevesDesLignes(), avant);
    // Second pass with no list rows at all: the walk must give the same students and leave the
    // list pointer null, not a list of its own.
    LibererContenuEleves();
    EXPECT_EQ(f.ElevesAImprimer(), (std::vector<uint32_t>{dupont, martin, petit}));
    EXPECT_EQ(LignesEleves, nullptr);
}

TEST_F(ImpressionsFichesIdentiteTest, InConsultationModeATeacherPrintWritesNothing)
{
    Selectionner(2, {profs[0], profs[1]});
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    struct Cas {
        bool consultation;
        uint32_t crees;
    };
    // Consultation mode comes first on purpose. The normal case creates an information record for
    // each of the two selected teachers, and once they exist, seeing no new record in consultation
    // mode would prove nothing.
    for (const Cas& c : {Cas{true, 0}, Cas{false, 2}}) {
        SCOPED_TRACE(c.consultation);
        // The flag is cleared so that a later true value can come only from the form.
        fichier.SetModifie(false);
        const uint32_t avant = NombreDInfosProfesseur();
        const uint8_t mode = ModeProgramme;
        if (c.consultation)
            EntrerModeConsultation();
        // The persons are kept outside the block, so the checks run after the form itself has been
        // destroyed.
        std::vector<TPersonneFicheIdentite> personnes;
        {
            TFicheImpProfesseurFicheIdent f;
            f.show();
            personnes = f.Personnes();
        }
        if (c.consultation) {
            EXPECT_FALSE(fichier.Modifie());
            QuitterModeConsultation();
        }
        // The mode noted before the case is put back, so that the next case and the next test
        // start from the same one.
        ModeProgramme = mode;
        EXPECT_EQ(NombreDInfosProfesseur(), avant + c.crees);
        ASSERT_EQ(personnes.size(), 2u);
        // Without a record the fields are empty.
        for (const TPersonneFicheIdentite& p : personnes) {
            EXPECT_TRUE(p.NomJeuneFille.empty() && p.CodePostal.empty() && p.Telephone1.empty());
            // An empty address is a list of one empty line, not an empty list, so Adresse[0] can
            // be read even then.
            EXPECT_EQ(p.Adresse, std::vector<std::string>{std::string()});
        }
    }
}

TEST_F(ImpressionsFichesIdentiteTest, AnEmptyTeacherListRefusesTheTeacherSheets)
{
    // With no teacher extracted, the teacher list is empty. The form already carries its refusal
    // in Texte after construction, before any show().
    for (uint32_t p : profs) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
        ASSERT_TRUE(ExtraireProfesseurCourant(false));
    }
    EXPECT_EQ(TFicheImpProfesseurFicheIdent().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    // The guardian form never refuses.
    EXPECT_TRUE(TFicheImpResponsableFicheIdent().Texte.empty());
}

// ---- the service sheets ----

// The defaults follow the current teacher's records (the first selected), a stored value overriding them; no
// teacher, no default on.
TEST_F(ImpressionsFichesIdentiteTest, ServiceSheetDefaultsFollowTheCurrentTeacher)
{
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(t, profs[2]));
    ASSERT_TRUE(CreerInfosProfesseur(profs[2]));
    // The new information record is looked up before the change, as the telephone call names no
    // teacher and acts on the record found.
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(profs[2]));
    ASSERT_TRUE(ModifierNumeroTel1InfosProfesseur("0102030405"));
    ASSERT_TRUE(XiLireArticle(t, profs[2]));
    ASSERT_TRUE(ModifierNoteInspectionProfesseurCourant(0));
    Selectionner(2, {profs[2]});
    {
        TFicheImpVSProfesseurFicheIdent f;
        EXPECT_TRUE(f.Texte.empty());
        f.show();
        // Only the first telephone was filled in, so it alone of the two is on. A grade of 0
        // counts as absent, and the signature is on although no record asks for it.
        EXPECT_TRUE(f.Options().Telephone1);
        EXPECT_FALSE(f.Options().Telephone2);
        EXPECT_FALSE(f.Options().LieuNaissance);
        EXPECT_FALSE(f.Options().NoteInspection);
        EXPECT_TRUE(f.Options().SignatureChefEtb);
    }
    {
        TFicheImpVSProfesseurFicheIdent f;
        // Both stored values go against the records: the telephone exists but is switched off, the
        // birthplace is empty but switched on. They are added before show(), as the options are
        // checked right after it.
        f.ProprietesOptions().Ajouter("BTelephone1", ValeurBooleen(false));
        f.ProprietesOptions().Ajouter("BLieuNaissance", ValeurBooleen(true));
        f.show();
        EXPECT_FALSE(f.Options().Telephone1);
        EXPECT_TRUE(f.Options().LieuNaissance);
    }
    // Number 0 stands for no teacher; even the signature, on in the case above, is then off.
    const TOptionsFicheVS aucun = OptionsParDefautFicheVS(0);
    EXPECT_FALSE(aucun.Telephone1 || aucun.Email || aucun.ComplementService || aucun.SignatureChefEtb);
}

// The overtime status by its balance, one minute either side being the limit.
TEST(ImpressionFicheVS, OvertimeStatus)
{
    const std::string titre = TraduireCle("FicAffInfosProfesseurEnseignementTitreHSA");
    // Balances are in days: a minute is 1 / 1440 and a second 1 / 86400.
    const auto duree = [](double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); };
    const double minute = 1.0 / 1440;
    struct TCas {
        double Solde;
        std::string Attendu;
    };
    // The limit itself falls outside the complete state. A balance of one minute shows its
    // duration, 59 seconds on either side count as complete, and minus one minute is incomplete
    // with the duration in brackets.
    for (const TCas& c : {TCas{minute, titre + duree(minute)},
                          TCas{59.0 / 86400, titre + TraduireCle("FicAffInfosProfesseurEnseignementSComplet")},
                          TCas{-59.0 / 86400, titre + TraduireCle("FicAffInfosProfesseurEnseignementSComplet")},
                          TCas{-minute, titre + TraduireCle("FicAffInfosProfesseurEnseignementSIncomplet") + " (" +
                                            duree(-minute) + ")"}})
        EXPECT_EQ(TexteHSA(c.Solde), c.Attendu) << c.Solde;
}

// Each teacher's sheet from a new page, in the teacher list's order, for the panel's choice; the first selected
// teacher current again afterwards.
TEST_F(ImpressionsFichesIdentiteTest, ServiceSheetsEachFromANewPageInTheListsOrder)
{
    Selectionner(2, {profs[0]});
    TFicheImpVSProfesseurFicheIdent f;
    f.show();
    // Builds the rows for pages of N rows and returns the name on each title row, in order. It
    // also checks that titles fall on multiples of N: with N = 30, row 30 may open a sheet but row
    // 31 may not.
    const auto noms = [&](uint32_t N) {
        f.ConstruireLignes(N);
        std::vector<std::string> v;
        const std::vector<TLigneFicheVS>& l = f.Lignes();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Genre == GenreLigneFicheVS::Titre) {
                EXPECT_EQ(i % N, 0u) << i;
                // The name is what follows the last blank, so "Anne BERNARD" gives "BERNARD".
                // Without a blank, npos + 1 is 0 and the whole text is kept.
                v.push_back(l[i].Texte(1).substr(l[i].Texte(1).rfind(' ') + 1));
            }
        EXPECT_EQ(l.size() % N, 0u);
        // l refers to the form's own rows, so they are released only once the names have been
        // copied.
        f.LibererLignes();
        return v;
    };
    // BERNARD leaves the extraction, which makes the cases differ: "all" still gives three names,
    // the extraction two, and the selection only MARTIN.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[1]));
    ASSERT_TRUE(ExtraireProfesseurCourant(false));
    struct TCas {
        bool Tout, Extraction;
        std::vector<std::string> Noms;
    };
    for (const TCas& c : {TCas{true, false, {"BERNARD", "DURAND", "MARTIN"}}, TCas{false, true, {"DURAND", "MARTIN"}},
                          TCas{false, false, {"MARTIN"}}}) {
        f.Imprimante()->SetRessourceTout(c.Tout);
        f.Imprimante()->SetRessourceExtraction(c.Extraction);
        f.Imprimante()->SetRessourceSelection(!c.Tout && !c.Extraction);
        // Two page heights show that the names and their order do not depend on how many rows fit
        // on a page.
        for (uint32_t N : {30u, 80u})
            EXPECT_EQ(noms(N), c.Noms) << c.Tout << c.Extraction << " " << N;
        // The builder goes through other teachers, so the selected one has to be made current
        // again at the end.
        EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableProfesseur)), profs[0]);
    }
}

// Printed to PDF: a sheet per teacher with his name and the school year, as many pages as the rows say; the
// teachers without information record get none, the base is left unchanged.
TEST_F(ImpressionsFichesIdentiteTest, ServiceSheetsPrintToPdf)
{
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    fichier.SetModifie(false);
    // The number of information records and the cleared flag are noted before the print: several
    // teachers have no such record, and printing them must not create one.
    const uint32_t infos = NombreDInfosProfesseur();
    TFicheImpVSProfesseurFicheIdent f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    const uint32_t capacite = f.Rapport().LignesParPage;
    ASSERT_GT(capacite, 0u);
    // The same capacity as the print's is used, so the number of rows divided by it must be the
    // number of pages in the PDF.
    const uint32_t lignes = f.ConstruireLignes(capacite);
    f.LibererLignes();
    ASSERT_EQ(pdf.Pages(), int32_t(lignes / capacite));
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(InfosBase().DateDebutAnnee, annee, mois, jour);
    // The school year is named by its first year and the next: a start in September 2026 gives
    // "2026/2027".
    const std::string scolaire = std::to_string(annee) + "/" + std::to_string(annee + 1);
    std::string tout;
    for (int32_t n = 1; n <= pdf.Pages(); ++n)
        tout += pdf.Page(n);
    for (const char* nom : {"BERNARD", "DURAND", "MARTIN"})
        EXPECT_NE(tout.find(std::string("Anne ") + nom), std::string::npos) << nom;
    EXPECT_NE(tout.find(scolaire), std::string::npos) << tout;
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(NombreDInfosProfesseur(), infos);
    EXPECT_FALSE(fichier.Modifie());
    // The extraction is emptied last, after the print has been checked, because from then on a new
    // form refuses for lack of data.
    for (uint32_t p : profs) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
        ASSERT_TRUE(ExtraireProfesseurCourant(false));
    }
    EXPECT_EQ(TFicheImpVSProfesseurFicheIdent().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(ImpressionsFichesIdentiteTest, GuardianSheetsOnePerPage)
{
    TFicheImpResponsableFicheIdent f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    // SetUp created two guardians, which gives two pages. The street is looked for on page 1
    // alone, as LEROY was created without an address.
    ASSERT_EQ(pdf.Pages(), 2);
    EXPECT_NE(PremiereLigne(pdf.Page(1)).find("Marc DUPONT"), std::string::npos) << pdf.Page(1);
    EXPECT_NE(pdf.Page(1).find("3 rue Haute"), std::string::npos);
    EXPECT_NE(PremiereLigne(pdf.Page(2)).find("Anne LEROY"), std::string::npos) << pdf.Page(2);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// ---- the e-mailing of the service sheets ----

// The pages a mail carries, by their picture names.
std::set<int32_t> PagesDuCourrier(const std::string& message)
{
    std::set<int32_t> pages;
    const std::regex nom("REPORT([0-9]{3})\\.gif");
    for (auto it = std::sregex_iterator(message.begin(), message.end(), nom); it != std::sregex_iterator(); ++it)
        pages.insert(std::stoi((*it)[1].str()));
    return pages;
}

bool Sujet(const vok::test::ServeurSmtpDeTest::Courrier& c, const std::string& sujet)
{
    // The subject goes through the MIME header encoding, since an accented text is not found in
    // the message as typed. The line breaks on both sides make the whole header line match, so a
    // subject that merely begins the same way is refused.
    return c.Message.find("\r\n" + CoderEnteteMime("Subject: " + sujet) + "\r\n") != std::string::npos;
}

class EmailFichesVSTest : public ImpressionsFichesIdentiteTest {
protected:
    void SetUp() override
    {
        ImpressionsFichesIdentiteTest::SetUp();
        // The sending settings are pointed at the test server, so that a mail sent by a form ends
        // up in its list.
        ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
        carnet.Vider();
        ASSERT_TRUE(carnet.Ajouter("Direction", "direction@college.fr"));
    }
    void TearDown() override
    {
        // The address book belongs to the common print options and outlives the test, so the copy
        // is put back before the tables go.
        carnet = carnetAvant;
        ImpressionsFichesIdentiteTest::TearDown();
    }
    // Reads the teacher before changing his address, as the change acts on the current record; he
    // is still the current one afterwards.
    static void Adresse(uint32_t prof, const std::string& adresse)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
        ASSERT_TRUE(ModifierEMailProfesseurCourant(adresse));
    }

    DossierTemporaire dossier{"vok-fiches-vs-courriel"};
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::ServeurSmtpDeTest serveur;
    TTableEmailDestinataires& carnet = DefinitionsImpression().OptionsCommunes().Destinataires;
    // carnet is a reference to the shared book, while this is a copy. Members are initialised in
    // order of declaration, so the copy is taken after the reference is bound and before SetUp
    // empties the book.
    const TTableEmailDestinataires carnetAvant = carnet;
};

// Each teacher with an address gets his own sheet's pages, numbered over the whole mailing; the typed addresses
// a copy per teacher first, his name in its texts; the teachers without address (or all) go on paper first.
TEST_F(EmailFichesVSTest, EachTeacherGetsHisOwnPagesAndTheOthersGoOnPaper)
{
    namespace G = GenreDestinataireImp;
    // MARTIN, BERNARD, DURAND: BERNARD has no address.
    Adresse(profs[0], "anne.martin@college.fr");
    // An address made only of blanks counts as no address, which sends BERNARD's sheet to paper.
    Adresse(profs[1], "  ");
    Adresse(profs[2], "anne.durand@college.fr");
    TFicheImpVSProfesseurFicheIdent f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    TOptionsEmailVS& o = f.OptionsEmailVS();
    EXPECT_EQ(o.TextesMail(G::Professeur).Objet, "Vos états de services");
    EXPECT_EQ(o.TextesMail(G::Professeur).Contenu, "Veuillez trouver vos états de services");
    o.DefinirAdressesDestinataires(0, "direction@college.fr");
    struct TCas {
        // Mode decides the paper copy: 0 prints none, 1 prints the teachers without an address and
        // 2 prints the three teachers. Genres holds one bit for each kind of recipient.
        uint8_t Mode;
        uint8_t Genres;
        // The sheets printed on paper, in the list's order; the mails' recipients.
        std::vector<std::string> Papier;
        std::vector<std::string> Pour;
    };
    const uint8_t prof = uint8_t(1u << G::Professeur), autre = uint8_t(1u << G::Autre);
    // The second case shows the order of sending: for each teacher with an address, the copy to
    // the typed address goes first, then his own mail. In the last case only copies are wanted, so
    // the same address receives two mails, one for each of these teachers.
    for (const TCas& c : {TCas{1, prof, {"BERNARD"}, {"<anne.durand@college.fr>", "<anne.martin@college.fr>"}},
                          TCas{2, prof | autre, {"BERNARD", "DURAND", "MARTIN"},
                               {"<direction@college.fr>", "<anne.durand@college.fr>", "<direction@college.fr>",
                                "<anne.martin@college.fr>"}},
                          TCas{0, autre, {}, {"<direction@college.fr>", "<direction@college.fr>"}}}) {
        SCOPED_TRACE(int(c.Mode));
        o.Mode = c.Mode;
        o.Destinataires = c.Genres;
        // The server keeps the mails of the former cases, so each case reads from this index on.
        const size_t avant = serveur.Courriers().size();
        // A new output, with its own directory, for each case: a page count of -1 then means that
        // this case printed nothing.
        SortiePdf pdf;
        ASSERT_TRUE(f.CliquerBouton(4));
        // The page number must be switched on again after the mailing and the rows released,
        // leaving the report ready for an ordinary print.
        EXPECT_TRUE(f.Rapport().ImprimeNumeroPage);
        EXPECT_TRUE(f.Lignes().empty());
        // The paper copy, a sheet (with its page number) per teacher.
        std::vector<std::string> papier;
        for (int32_t n = 1; !c.Papier.empty() && n <= pdf.Pages(); ++n)
            for (const char* nom : {"BERNARD", "DURAND", "MARTIN"})
                if (PremiereLigne(pdf.Page(n)).find(std::string("Anne ") + nom) != std::string::npos)
                    papier.push_back(nom);
        EXPECT_EQ(papier, c.Papier);
        if (c.Papier.empty())
            EXPECT_EQ(pdf.Pages(), -1);
        const auto courriers = serveur.Courriers();
        ASSERT_EQ(courriers.size(), avant + c.Pour.size());
        std::set<int32_t> vues;
        std::map<std::string, std::set<int32_t>> parProfesseur;
        for (size_t i = 0; i < c.Pour.size(); ++i) {
            const auto& m = courriers[avant + i];
            EXPECT_EQ(m.Pour, std::vector<std::string>{c.Pour[i]}) << i;
            const std::set<int32_t> pages = PagesDuCourrier(m.Message);
            // Checked before the first and last pages are read from the set, which cannot be done
            // on an empty one.
            ASSERT_FALSE(pages.empty()) << i;
            // Each sheet's pages follow one another.
            EXPECT_EQ(*pages.rbegin() - *pages.begin() + 1, int32_t(pages.size())) << i;
            // Both copies go to the same address, so the teacher of a copy is told by its subject;
            // for the other mails the recipient's address is enough.
            const bool copie = c.Pour[i] == "<direction@college.fr>";
            std::string nom = c.Pour[i].find("durand") != std::string::npos ? "DURAND" : "MARTIN";
            if (copie) {
                nom = Sujet(m, "Etats de services de " + NomCompletProfesseur(profs[2], 2)) ? "DURAND" : "MARTIN";
                EXPECT_TRUE(Sujet(m, "Etats de services de " +
                                         NomCompletProfesseur(nom == "DURAND" ? profs[2] : profs[0], 2)))
                    << i;
            } else {
                EXPECT_TRUE(Sujet(m, "Vos états de services")) << i;
            }
            // When a teacher appears both in a copy and in his own mail, the two must carry the
            // same pages.
            if (parProfesseur.count(nom))
                EXPECT_EQ(parProfesseur[nom], pages) << i;
            parProfesseur[nom] = pages;
            vues.insert(pages.begin(), pages.end());
        }
        // DURAND's sheet first, MARTIN's right after: the mailing's pages from 1, none to BERNARD.
        ASSERT_EQ(parProfesseur.size(), 2u);
        EXPECT_EQ(*parProfesseur["DURAND"].begin(), 1);
        EXPECT_EQ(*parProfesseur["MARTIN"].begin(), *parProfesseur["DURAND"].rbegin() + 1);
        EXPECT_EQ(*vues.begin(), 1);
        // Starting at 1 with a largest number equal to the count leaves no hole: {1, 2, 3} passes,
        // {1, 3} does not.
        EXPECT_EQ(*vues.rbegin(), int32_t(vues.size()));
    }
}

// A sheet of two pages: its teacher's mail holds pages n and n + 1, the next teacher's starts at n + 2; a page
// nobody's sheet holds goes nowhere; a teacher enters once.
TEST_F(EmailFichesVSTest, TheManagerFilesEachPageUnderItsTeacher)
{
    TOptionsEmailVS o;
    TGestionnaireEmailVS g(o);
    EXPECT_TRUE(g.EntrerPages({profs[0], "MARTIN", "Anne", "anne.martin@college.fr"}, 3, 4));
    // The refused second entry must not extend the first: page 7 stays without a teacher.
    // BERNARD's range below runs from 6 to 5, so it is empty, and with no address he is refused
    // too.
    EXPECT_FALSE(g.EntrerPages({profs[0], "MARTIN", "Anne", "anne.martin@college.fr"}, 7, 7));
    EXPECT_TRUE(g.EntrerPages({profs[2], "DURAND", "Anne", "anne.durand@college.fr"}, 5, 5));
    EXPECT_FALSE(g.EntrerPages({profs[1], "BERNARD", "Anne", ""}, 6, 5));
    // Seven pages arrive but only 3, 4 and 5 belong to someone, so pages 1, 2, 6 and 7 must be
    // dropped. The content is just the signature a GIF file begins with; it is the page numbers
    // that are followed here.
    for (int32_t page = 1; page <= 7; ++page)
        g.RecevoirPage(page, "GIF89a");
    // The mails are composed once the pages have been received, then sent in the order the
    // teachers were entered: MARTIN before DURAND.
    g.ComposerCourriers();
    EXPECT_EQ(g.NombreComposes(), 2u);
    EXPECT_TRUE(g.EnvoyerTout());
    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 2u);
    EXPECT_EQ(PagesDuCourrier(courriers[0].Message), (std::set<int32_t>{3, 4}));
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<anne.martin@college.fr>"});
    EXPECT_EQ(PagesDuCourrier(courriers[1].Message), (std::set<int32_t>{5}));
}

// Nobody with an address: nothing composed, the box said, the window stays; the paper part printed all the
// same. A server refusing every recipient: the run ends, the report as it was.
TEST_F(EmailFichesVSTest, NothingToMailSaysSoAndARefusingServerLeavesTheFormAsItWas)
{
    TFicheImpVSProfesseurFicheIdent f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    // No teacher has an address at this point, so in mode 1 the paper part covers them all while
    // there is nothing to mail.
    f.OptionsEmailVS().Mode = 1;
    {
        SortiePdf pdf;
        // The click returns false although pages were printed: the result speaks of the mailing,
        // and false keeps the window open.
        EXPECT_FALSE(f.CliquerBouton(4));
        EXPECT_EQ(pdf.Pages() > 0, true);
    }
    EXPECT_TRUE(serveur.Courriers().empty());
    ASSERT_GE(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicImpressionEmploi_RS_AucunCourrierEnvoye"));
    EXPECT_TRUE(f.Rapport().ImprimeNumeroPage);

    vok::test::ServeurSmtpDeTest refus(true);
    // The settings now name the refusing server, and one teacher receives an address so that a
    // mail is composed and its recipient refused.
    ASSERT_TRUE(EcrireParametresSmtp(refus.Parametres()));
    Adresse(profs[0], "anne.martin@college.fr");
    f.OptionsEmailVS().Mode = 0;
    // Unlike the case with nothing to mail, the click returns true here: the run went to its end,
    // even though the server kept no mail.
    EXPECT_TRUE(f.CliquerBouton(4));
    EXPECT_TRUE(refus.Courriers().empty());
    EXPECT_TRUE(f.Rapport().ImprimeNumeroPage);
    EXPECT_TRUE(f.Lignes().empty());
}

// The mail button opens the e-mail dialog on the sheets' options (teachers and others); confirmed, the sheets
// are mailed and the window closes; the e-mail options and the frame's tab come back at the next opening.
TEST_F(EmailFichesVSTest, TheMailButtonMailsThenClosesAndTheOptionsAreKept)
{
    Adresse(profs[2], "anne.durand@college.fr");
    // The options are stored here, outside both forms, so that the second form can read what the
    // first one saved.
    TProprietes proprietes;
    {
        TFicheImpVSProfesseurFicheIdent f;
        // Set before show(), so that the form has its stored options when it opens.
        f.OptionsDefinition = &proprietes;
        f.show();
        f.Imprimante()->SetRessourceTout(true);
        ASSERT_TRUE(f.Imprimante()->BoutonMailAffichage());
        auto* cadre = dynamic_cast<TFrameImpEnTeteEmail*>(f.CadreEmail());
        ASSERT_NE(cadre, nullptr);
        // The e-mail tab shows the body of the mail whole.
        f.Imprimante()->PageControl->setCurrentIndex(2);
        // Pending events are handled first, so that the layout of the newly shown tab is done
        // before the height of the memo is measured.
        QApplication::processEvents();
        EXPECT_TRUE(cadre->isVisible());
        EXPECT_GE(cadre->MemoEMailContenu->height(), 40) << cadre->height();
        EXPECT_EQ(f.Imprimante()->PageControl->tabText(2).toStdString(), "E-mail");
        int fenetres = 0;
        // The click does not return while the dialog is open, so the answer is given by the second
        // function, which receives each modal window. Windows of another type are left alone and
        // not counted.
        vok::test::RepondreAuxModales([&] { f.Imprimante()->BoutonMail->OnClick(f.Imprimante()->BoutonMail); },
                                      [&](QWidget& modale) {
                                          auto* e = dynamic_cast<TFicheEmailEmploi*>(&modale);
                                          if (e == nullptr)
                                              return;
                                          ++fenetres;
                                          EXPECT_FALSE(e->PanelDestProfesseur->isHidden());
                                          EXPECT_FALSE(e->PanelDestAutres->isHidden());
                                          EXPECT_TRUE(e->PanelDestEleve->isHidden());
                                          e->ButtonOK->OnClick(e->ButtonOK);
                                      });
        EXPECT_EQ(fenetres, 1);
        ASSERT_EQ(serveur.Courriers().size(), 1u);
        EXPECT_EQ(serveur.Courriers()[0].Pour, std::vector<std::string>{"<anne.durand@college.fr>"});
        // Only a mailing that succeeds closes the window; the form object still exists, so its
        // options can be changed and saved below.
        EXPECT_FALSE(f.isVisible());
        f.OptionsEmailVS().DefinirTextesMail(GenreDestinataireImp::Professeur, "Objet gardé", "Titre", "Corps gardé");
        f.OptionsEmailVS().Mode = 2;
        dynamic_cast<TFrameImpEnTeteEmail&>(*f.CadreEmail()).OngletCourant = 1;
        // Nothing is written to proprietes by the three changes above alone; this call saves them,
        // and the form is destroyed right after.
        f.EnregistrerOptions();
    }
    TFicheImpVSProfesseurFicheIdent f;
    f.OptionsDefinition = &proprietes;
    f.show();
    EXPECT_EQ(f.OptionsEmailVS().TextesMail(GenreDestinataireImp::Professeur).Objet, "Objet gardé");
    EXPECT_EQ(f.OptionsEmailVS().Mode, 2);
    EXPECT_EQ(dynamic_cast<TFrameImpEnTeteEmail&>(*f.CadreEmail()).OngletCourant, 1);
    // The sheet's own options are saved beside them.
    EXPECT_TRUE(proprietes.Existe("BSignatureChefEtb"));
}

} // namespace impressions_fiches_identite_test

namespace impressions_fiches_identite_test {

// The sheet print offers the sizes 6 to 10 where the list forms offer 5 to 20: a size chosen shows again, and is
// the one printed, when its options are read at the next opening (it showed one size less).
TEST_F(EmailFichesVSTest, TheFontSizeChosenShowsAgainAtTheNextOpening)
{
    TProprietes proprietes;
    {
        TFicheImpVSProfesseurFicheIdent f;
        f.OptionsDefinition = &proprietes;
        f.show();
        // Sizes 6 to 10 make five entries, and a form without a stored size shows 8.
        EXPECT_EQ(f.Imprimante()->ListeTailles->count(), 5);
        EXPECT_EQ(f.Imprimante()->ListeTailles->currentText(), QStringLiteral("8"));
        // The size is looked up by its text because an index differs from one list to the other:
        // 10 is index 4 among the sizes 6 to 10 and index 5 among the sizes 5 to 20.
        f.Imprimante()->ListeTailles->setCurrentIndex(f.Imprimante()->ListeTailles->findText(QStringLiteral("10")));
        f.EnregistrerOptions();
    }
    TFicheImpVSProfesseurFicheIdent f;
    f.OptionsDefinition = &proprietes;
    f.show();
    EXPECT_EQ(f.Imprimante()->ListeTailles->count(), 5);
    EXPECT_EQ(f.Imprimante()->ListeTailles->currentText(), QStringLiteral("10"));
    // The size shown and the size used for printing are checked separately, as one could be right
    // without the other.
    EXPECT_EQ(f.Imprimante()->TailleFont(), 10);
}

} // namespace impressions_fiches_identite_test
