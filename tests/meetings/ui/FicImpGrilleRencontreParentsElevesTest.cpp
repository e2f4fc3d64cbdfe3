/*
 * Drives the window that prints the parents' meeting plannings, as a list or as a grid, to PDF and
 * by mail. The base fixture builds one session with three students and three guardians; Ouvrir
 * then runs the print command, hands the modal window to a lambda and closes it if it is still
 * showing. Results are read from outside the window: the PDF text through pdftotext, the mails
 * caught by a test SMTP server and the recorded messages. The e-mail fixture adds that server, a
 * test registry and a known address book to the same data. Print options outlive a window, so
 * SetUp empties them before each test.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinRencontre.h"
#include "meetings/ui/FicImpGrilleRencontreParentsEleves.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/WinImpressionCommunVOK.h"
#include "publication/ObjetMime.h"
#include "publication/ParametresSmtp.h"
#include "publication/gfx/EmailImpressionsDomaine.h"
#include "publication/ui/FrameImpEnTeteEmail.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/panels/QxbsSkinTabs.h"
#include <QtWidgets/QApplication>
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>

namespace test_fic_imp_grille_rencontre_parents_eleves {

using vok::test::AjouterEleveDeTest;

// The session 17:00-19:00: PETIT (invited) has Tom and Zoé, met by MARTIN and BERNARD; DURAND's father is invited
// and the mother, who shares the same child, is not: she gets a copy.
class FicImpGrilleRencontreParentsElevesTest : public vok::test::BaseRencontres {
protected:
    FicImpGrilleRencontreParentsElevesTest() : BaseRencontres(34) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // Times are minutes since midnight and the last number is a length: 1020 is 17:00 and 120
        // is two hours. The meetings below at 1030, 1050 and 1100 therefore start at 17:10, 17:30
        // and 18:20, all inside the session.
        SessionRencontreCourante() = Session("Réunion", 1020, 120);
        const uint32_t session = SessionRencontreCourante();
        const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD");
        const uint32_t classe = Classe("3A");
        tom = AjouterEleveDeTest("PETIT", "Tom", classe);
        zoe = AjouterEleveDeTest("PETIT", "Zoé", classe);
        lea = AjouterEleveDeTest("DURAND", "Léa", classe);
        papa = Responsable("PETIT");
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        // Tom and Zoé share the same guardian record, which is why the mailing tests expect a
        // single planning for PETIT and not one per child. A 0 stands for no second guardian.
        Invite(tom, papa, 0);
        Invite(zoe, papa, 0);
        Invite(lea, pere, mere);
        Rencontre(session, tom, martin, {papa}, 1030);
        Rencontre(session, zoe, bernard, {papa}, 1050);
        Rencontre(session, lea, bernard, {pere, mere}, 1100);
        // The options belong to the shared print definitions, so a layout or an hour count saved
        // by an earlier window would otherwise show up as this test's default.
        if (TProprietes* options = DefinitionsImpression().OptionsDe("GrilleRencontreParentsEleves"))
            options->Vider();
    }

    static void Invite(uint32_t eleve, uint32_t premier, uint32_t second)
    {
        // The flag is written to the current link between student and guardians, so it has to
        // follow Gardiens directly. Only the first guardian is flagged, which leaves LEROY, the
        // second one of Léa, uninvited. A failed assertion here leaves this helper but not the
        // SetUp that called it.
        Gardiens(eleve, premier, second);
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
    }
    // The print of the families' grid display, handed to `action` while it shows.
    static int Ouvrir(const std::function<void(TFicheImpGrilleRencontreParentsEleves&)>& action)
    {
        // The first lambda opens the modal window and does not come back until it is closed; the
        // second receives that window meanwhile. Whatever a test needs after closing must be
        // copied out of `action`, because the reference it gets is valid for that time only.
        return vok::test::RepondreAuxModales(
            [] { EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("RENC", "PARELE", nullptr, "VOK")); },
            [&](QWidget& modale) {
                auto* f = dynamic_cast<TFicheImpGrilleRencontreParentsEleves*>(&modale);
                ASSERT_NE(f, nullptr);
                f->Imprimante()->SetRessourceExtraction(true);
                action(*f);
                // A run that succeeds may already have closed the window itself. One that was
                // refused, or that stays open by design, is closed here so that the modal call can
                // return.
                if (f->isVisible())
                    f->close();
            });
    }

    uint32_t tom = 0, zoe = 0, lea = 0, papa = 0, pere = 0, mere = 0;
};

TEST_F(FicImpGrilleRencontreParentsElevesTest, TheLayoutsKeepTheirOptionsAndTheWishesBelongToTheGrid)
{
    Ouvrir([](TFicheImpGrilleRencontreParentsEleves& f) {
        EXPECT_FALSE(f.EnGrille());
        EXPECT_TRUE(f.ChoixListe()->Checked());
        // isVisibleTo asks whether the box would show if the window did, so the answer follows the
        // chosen layout and not the state of the window on the screen.
        EXPECT_FALSE(f.CaseDesiderata()->isVisibleTo(&f));
        EXPECT_FALSE(f.OptionsImpression().Lignes.Desiderata);
        EXPECT_EQ(f.ComboHeures()->currentText(), QStringLiteral("5"));
        // No page header or footer is offered: the panel keeps its room for the options.
        EXPECT_FALSE(f.Imprimante()->GroupeEntetePied->isVisibleTo(&f));
        f.ChoixGrille()->Cliquer();
        EXPECT_TRUE(f.EnGrille());
        EXPECT_FALSE(f.Imprimante()->GroupeEntetePied->isVisibleTo(&f));
        EXPECT_TRUE(f.CaseDesiderata()->isVisibleTo(&f));
        EXPECT_TRUE(f.OptionsImpression().Lignes.Desiderata);
        // The entries count up from one hour: index 1 gives 2 here, and index 0 gives 1 in the
        // three-block test below.
        f.ComboHeures()->setCurrentIndex(1);
        EXPECT_EQ(f.OptionsImpression().Lignes.HeuresParPage, 2);
        // The envelope only in portrait.
        f.Imprimante()->SetSelectionPortrait(false);
        EXPECT_FALSE(f.CaseEnveloppe()->isEnabled());
        EXPECT_FALSE(f.OptionsImpression().Lignes.EnveloppeFenetre());
        f.Imprimante()->SetSelectionPortrait(true);
        EXPECT_TRUE(f.CaseEnveloppe()->isEnabled());
        EXPECT_TRUE(f.OptionsImpression().Lignes.EnveloppeFenetre());
        // The list again: its own set, the wishes off.
        f.ChoixListe()->Cliquer();
        // The 2 chosen for the grid must not leak into the list, whose own value is still the
        // initial 5.
        EXPECT_EQ(f.ComboHeures()->currentText(), QStringLiteral("5"));
        EXPECT_FALSE(f.OptionsImpression().Lignes.Desiderata);
    });
    // Saved under the root key and the layouts' own sets, read again at the next opening.
    const TProprietes* options = DefinitionsImpression().OptionsDe("GrilleRencontreParentsEleves");
    ASSERT_NE(options, nullptr);
    // Each fallback differs from the expected value (true against false, 0 against 2 and 5), so a
    // key that was not saved fails the check instead of passing by default.
    EXPECT_FALSE(options->LireBooleen("B_ImprimerEnGrille", true));
    EXPECT_EQ(options->LireEntier("ImpEnGrille.C_HeuresParPage", 0), 2);
    EXPECT_EQ(options->LireEntier("ImpEnListe.C_HeuresParPage", 0), 5);
    Ouvrir([](TFicheImpGrilleRencontreParentsEleves& f) {
        // The window comes back in the list, the layout it was closed in, and switching to the
        // grid brings back the 2 hours saved for it.
        EXPECT_FALSE(f.EnGrille());
        f.ChoixGrille()->Cliquer();
        EXPECT_EQ(f.ComboHeures()->currentText(), QStringLiteral("2"));
    });
}

// To PDF in both layouts: each guardian's name and each teacher's, the mother's copy included; the panel's black
// and white and the margins given back after the run.
TEST_F(FicImpGrilleRencontreParentsElevesTest, ThePlanningsPrintToPdfAndGiveThePanelBack)
{
    vok::test::DossierTemporaire dossier{"vok-plannings-parents"};
    // For the length of the test the PDF destination is the one printer driver installed, so no
    // real printer takes part.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    std::string fichier;
    // The hook captures `fichier` by reference: each turn of the loop sets a new name first, and
    // the next print is then written under it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> pdf{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(fichier); }};
    for (const bool grille : {false, true}) {
        SCOPED_TRACE(grille);
        fichier = grille ? "grille.pdf" : "liste.pdf";
        vok::test::MessagesEnregistres messages;
        bool imprimee = false;
        Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) {
            if (grille)
                f.ChoixGrille()->Cliquer();
            // Switched on beforehand, so that a run which changed the setting and did not put it
            // back would be noticed.
            f.Imprimante()->SetImprimerNoirEtBlanc(true);
            const TQRVCLReport& r = f.Rapport();
            // `r` refers to the window's live report while `marges` is a copy taken before the
            // run; comparing the two afterwards shows whether the margins were restored.
            const std::vector<double> marges{r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche};
            imprimee = f.CliquerBouton(2);
            EXPECT_TRUE(f.Imprimante()->ImprimerNoirEtBlanc());
            EXPECT_EQ((std::vector<double>{r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche}), marges);
        });
        ASSERT_TRUE(imprimee);
        EXPECT_EQ(messages.Nombre(), 0u);
        // The file is read back as text, with "-" sending it to standard output, so pdftotext must
        // be installed where the tests run. The text is also what a failing check prints.
        const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + dossier.Fichier(fichier) + "' -");
        for (const char* responsable : {"PETIT", "DURAND", "LEROY"})
            EXPECT_NE(texte.find(responsable), std::string::npos) << texte;
        for (const char* professeur : {"MARTIN", "BERNARD"})
            EXPECT_NE(texte.find(professeur), std::string::npos) << texte;
    }
}

// No invited guardian among the students: the message, nothing printed, the window open.
TEST_F(FicImpGrilleRencontreParentsElevesTest, WithoutInvitedGuardianNothingIsPrinted)
{
    for (const uint32_t e : {tom, zoe, lea}) {
        // The search makes the student's guardian link current, and the next call changes that
        // current link. Clearing the first guardian's flag is enough, since Invite sets no other.
        ASSERT_TRUE(ChercherResponsablesEleve(e));
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(false));
    }
    vok::test::MessagesEnregistres messages;
    Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) {
        // The panel's black and white and the margins come back after the refusal too.
        f.Imprimante()->SetImprimerNoirEtBlanc(true);
        const TQRVCLReport& r = f.Rapport();
        const std::vector<double> marges{r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche};
        // The refusal shows in three ways: a false result, a window still visible and, after the
        // closing, the recorded message.
        EXPECT_FALSE(f.CliquerBouton(1));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.Imprimante()->ImprimerNoirEtBlanc());
        EXPECT_EQ((std::vector<double>{r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche}), marges);
    });
    EXPECT_TRUE(messages.Contient(TraduireCle("FicImpDesiderataParentsElevesAucunResponsableConvoque")));
}

// ---- the e-mailing ----

std::set<int32_t> PagesDuCourrier(const std::string& message)
{
    // Page numbers are taken from the image names in the raw message: REPORT002.gif gives 2. A set
    // counts a name that occurs several times once and keeps the pages sorted, so its first
    // element is the lowest page.
    std::set<int32_t> pages;
    const std::regex nom("REPORT([0-9]{3})\\.gif");
    // A default-built iterator marks the end of the matches. Group 1 holds the three digits, which
    // std::stoi reads in base ten despite the leading zeros.
    for (auto it = std::sregex_iterator(message.begin(), message.end(), nom); it != std::sregex_iterator(); ++it)
        pages.insert(std::stoi((*it)[1].str()));
    return pages;
}

// Adds what a mailing needs to the plannings' data: a server that records mails, settings pointing
// to it, a single address book entry and an address for PETIT. DURAND and LEROY get none, so their
// plannings are the ones left for paper.
class EmailPlanningsParentsTest : public FicImpGrilleRencontreParentsElevesTest {
protected:
    void SetUp() override
    {
        FicImpGrilleRencontreParentsElevesTest::SetUp();
        // Members are built before SetUp runs, so the test registry and the server are already
        // there when the server's parameters are written.
        ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
        carnet.Vider();
        ASSERT_TRUE(carnet.Ajouter("Direction", "direction@college.fr"));
        // The address is written to the current guardian, so PETIT's record has to be read first.
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableResponsable), papa));
        ASSERT_TRUE(ModifierEMailResponsableCourant(" petit@famille.fr "));
    }
    void TearDown() override
    {
        // `carnet` is a reference to the shared options, so this assignment puts the original
        // address book back for the tests that follow.
        carnet = carnetAvant;
        FicImpGrilleRencontreParentsElevesTest::TearDown();
    }

    // Order matters here: the registry file lies in this folder, so the folder is built before the
    // registry and, as members are destroyed in reverse, removed after it.
    vok::test::DossierTemporaire dossier{"vok-plannings-parents-courriel"};
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::ServeurSmtpDeTest serveur;
    TTableEmailDestinataires& carnet = DefinitionsImpression().OptionsCommunes().Destinataires;
    // A copy and not a reference, made while the fixture is constructed and so before SetUp
    // empties the book. It must stay declared after `carnet`, from which it is initialised.
    const TTableEmailDestinataires carnetAvant = carnet;
    vok::test::MessagesEnregistres messages;
};

// PETIT, guardian of Tom and Zoé, has an address: one planning, to the typed addresses naming him first, then
// to himself, without address block; in mode 1 the DURAND plannings go on paper with theirs and the window
// closes, in mode 0 nothing goes on paper and it stays.
TEST_F(EmailPlanningsParentsTest, EachGuardianWithAnAddressGetsHisPlanningTheOthersGoOnPaper)
{
    namespace G = GenreDestinataireImp;
    // One case per mode, with the result CliquerBouton should give: true when the run closes the
    // window, false when it stays open.
    struct TCas {
        uint8_t Mode;
        bool Ferme;
    };
    for (const TCas& c : {TCas{1, true}, TCas{0, false}}) {
        SCOPED_TRACE(int(c.Mode));
        // The server keeps its mails from one case to the next, so each case counts from the
        // number already there.
        const size_t avant = serveur.Courriers().size();
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        // A file of its own for each mode; sharing one would let the paper of mode 1 be read again
        // in mode 0.
        const std::string pdf = (dossier / ("papier" + std::to_string(c.Mode) + ".pdf")).string();
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return pdf; }};
        Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) {
            TOptionsEmailRencontre& o = f.OptionsCourriel();
            // The kinds of recipient are bits, each one shifted by its number, so both can be
            // allowed or chosen at once.
            EXPECT_EQ(o.GenresAutorises, (1u << G::Responsable) | (1u << G::Autre));
            o.Mode = c.Mode;
            o.Destinataires = uint8_t(1u << G::Responsable | 1u << G::Autre);
            o.DefinirAdressesDestinataires(0, "direction@college.fr");
            EXPECT_EQ(f.CliquerBouton(4), c.Ferme);
            EXPECT_TRUE(f.Lignes().empty());
        });
        const auto courriers = serveur.Courriers();
        // Two mails for one planning: the typed address comes first, then the guardian himself.
        ASSERT_EQ(courriers.size(), avant + 2);
        EXPECT_EQ(courriers[avant].Pour, std::vector<std::string>{"<direction@college.fr>"});
        std::string sujet = TraduireCle("EmailRencontreParentsObjet") + " " + TraduireCle("WinConstDe") + " PETIT";
        // The leading line break ties the match to the start of a header line, and the subject is
        // encoded as the mail encodes it, since translated text may hold accents.
        EXPECT_NE(courriers[avant].Message.find("\r\n" + CoderEnteteMime("Subject: " + sujet)), std::string::npos)
            << courriers[avant].Message.substr(0, 800);
        EXPECT_EQ(courriers[avant + 1].Pour, std::vector<std::string>{"<petit@famille.fr>"});
        // Both recipients get the same pages, and numbering starts at 1.
        EXPECT_EQ(PagesDuCourrier(courriers[avant].Message), PagesDuCourrier(courriers[avant + 1].Message));
        EXPECT_EQ(*PagesDuCourrier(courriers[avant + 1].Message).begin(), 1);
        // In mode 0 no file is written: pdftotext fails, its error output is dropped and the text
        // is empty, which is what the last check expects.
        const std::string papier = vok::test::SortieDeCommande("pdftotext '" + pdf + "' - 2>/dev/null");
        if (c.Mode == 1) {
            EXPECT_NE(papier.find("DURAND"), std::string::npos) << papier;
            // PETIT's planning was mailed, so it must not be on paper as well.
            EXPECT_EQ(papier.find("PETIT"), std::string::npos) << papier;
        } else {
            EXPECT_EQ(papier, "");
        }
    }
}

// Nobody with an address: nothing composed, said, the window stays; a page no planning claimed goes nowhere.
TEST_F(EmailPlanningsParentsTest, NothingToMailIsSaidAndUnclaimedPagesGoNowhere)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableResponsable), papa));
    ASSERT_TRUE(ModifierEMailResponsableCourant(""));
    Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) { EXPECT_FALSE(f.CliquerBouton(4)); });
    EXPECT_TRUE(serveur.Courriers().empty());
    // Guards the next line, because back() on an empty list of texts is undefined.
    ASSERT_GE(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicImpressionEmploi_RS_AucunCourrierEnvoye"));

    // The guardian's record is not read again: the single mail expected below relies on PETIT
    // still being the current one after the window has run.
    ASSERT_TRUE(ModifierEMailResponsableCourant("petit@famille.fr"));
    TOptionsEmailRencontre o;
    TGestionnaireEmailRencontre g(o);
    // The manager is used without a window. Page 2 alone is tied to a guardian; pages 0, 1, 3 and
    // 99 are received as well but belong to nobody, so the mail must carry page 2 and nothing
    // else.
    g.AssocierPage(2, papa);
    for (int32_t page : {0, 1, 2, 3, 99})
        g.RecevoirPage(page, "GIF89a");
    g.ComposerCourriers();
    ASSERT_EQ(g.NombreComposes(), 1u);
    EXPECT_TRUE(g.EnvoyerTout());
    ASSERT_EQ(serveur.Courriers().size(), 1u);
    EXPECT_EQ(PagesDuCourrier(serveur.Courriers()[0].Message), (std::set<int32_t>{2}));
}

// An evening of three hours in hour blocks, in portrait: PETIT's grid takes two pages (two blocks on the first, the
// third on the next), mailed together as pages 1 and 2, his being the first planning of the run.
TEST_F(EmailPlanningsParentsTest, AThreeBlockPortraitPlanningIsOneMessageWithBothItsPages)
{
    namespace G = GenreDestinataireImp;
    // 1020 plus 180 minutes runs from 17:00 to 20:00. The meeting at 1030 (17:10) falls in the
    // first hour and the one at 1150 (19:10) in the third, so the planning has something to show
    // on both pages.
    const uint32_t soiree = Session("Soirée", 1020, 180);
    SessionRencontreCourante() = soiree;
    Rencontre(soiree, tom, Professeur("LEGRAND"), {papa}, 1030);
    Rencontre(soiree, zoe, Professeur("PETITJEAN"), {papa}, 1150);
    Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) {
        f.ChoixGrille()->Cliquer();
        f.ComboHeures()->setCurrentIndex(0);
        f.Imprimante()->SetSelectionPortrait(true);
        // Checked before the run, because the page count expected below holds only for blocks of
        // one hour.
        ASSERT_EQ(f.OptionsImpression().Lignes.HeuresParPage, 1);
        TOptionsEmailRencontre& o = f.OptionsCourriel();
        o.Mode = 0;
        o.Destinataires = uint8_t(1u << G::Responsable);
        EXPECT_FALSE(f.CliquerBouton(4));
        EXPECT_TRUE(f.Lignes().empty());
    });
    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 1u);
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<petit@famille.fr>"});
    EXPECT_EQ(PagesDuCourrier(courriers[0].Message), (std::set<int32_t>{1, 2}));
}

// A server refusing every recipient: the paper part is printed, the rows are freed, the failure is said, and the
// window's mail options are as they were, so that the next run against a good server mails the planning.
TEST_F(EmailPlanningsParentsTest, ARefusingServerLosesNeitherThePaperCopyNorTheOptions)
{
    namespace G = GenreDestinataireImp;
    // Stands for a successful sending. The test asks only that the last message differs from it,
    // so the wording of the failure is left free.
    const std::string succes = "Le courrier électronique a été envoyé avec succès.";
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    const std::string pdf = (dossier / "refus.pdf").string();
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return pdf; }};
    Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) {
        TOptionsEmailRencontre& o = f.OptionsCourriel();
        o.Mode = 1;
        o.Destinataires = uint8_t(1u << G::Responsable | 1u << G::Autre);
        o.DefinirAdressesDestinataires(0, "direction@college.fr");
        {
            // The refusing server lives for this block alone. The settings point to it during the
            // first run and must be changed again before the next one.
            vok::test::ServeurSmtpDeTest refus(true);
            ASSERT_TRUE(EcrireParametresSmtp(refus.Parametres()));
            f.CliquerBouton(4);
            EXPECT_TRUE(refus.Courriers().empty());
        }
        EXPECT_TRUE(f.Lignes().empty());
        ASSERT_GE(messages.Nombre(), 1u);
        EXPECT_NE(messages.Textes().back(), succes);
        // Read while the window is still open: the DURAND planning is already on paper although
        // the mail to PETIT was refused.
        const std::string papier = vok::test::SortieDeCommande("pdftotext '" + pdf + "' - 2>/dev/null");
        EXPECT_NE(papier.find("DURAND"), std::string::npos) << papier;
        // `o` refers to the window's own options, so these checks see any change the failed run
        // might have left in them.
        EXPECT_EQ(o.Mode, 1);
        EXPECT_EQ(o.Destinataires, uint8_t(1u << G::Responsable | 1u << G::Autre));

        ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
        // Mode 0 repeats the mailing without paper, and the window answers false because it stays
        // open.
        o.Mode = 0;
        EXPECT_FALSE(f.CliquerBouton(4));
        EXPECT_TRUE(f.Lignes().empty());
    });
    // Both mails come from the second run, one to the typed address and one to PETIT. That there
    // are two also proves the recipients survived the failure.
    EXPECT_EQ(serveur.Courriers().size(), 2u);
}

// The e-mail tab shows the subject and the body of the mail whole.
TEST_F(EmailPlanningsParentsTest, TheEmailTabShowsTheBodyOfTheMail)
{
    Ouvrir([&](TFicheImpGrilleRencontreParentsEleves& f) {
        f.Imprimante()->PageControl->setCurrentIndex(3);
        // Lets the layout of the newly shown tab be worked out before its height is measured.
        QApplication::processEvents();
        auto* cadre = dynamic_cast<TFrameImpEnTeteEmail*>(f.CadreEmail());
        ASSERT_NE(cadre, nullptr);
        EXPECT_TRUE(cadre->isVisible());
        EXPECT_GE(cadre->MemoEMailContenu->height(), 40) << cadre->height();
    });
}

} // namespace test_fic_imp_grille_rencontre_parents_eleves
