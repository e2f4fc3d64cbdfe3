/*
 * GoogleTest cases that drive a teachers' planning print window over a small database and judge it
 * by what comes out: the text, page count and pixels of a PDF, or the mails received by a test
 * SMTP server. The first fixture stores a session, its meetings and a selection of teachers. Fiche
 * then opens the window on an option set and CliquerBouton starts an output. The second fixture
 * adds the server, an address book and the teachers' addresses. The current session, the selection
 * and the address book are shared beyond a single test, so the fixtures set them up and clear or
 * restore what would leak into the next one.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "meetings/ui/FicImpGrilleRencontreProfesseur.h"
#include "model/records/Professeurs.h"
#include "printing/DefinitionsImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "publication/ObjetMime.h"
#include "publication/ParametresSmtp.h"
#include "publication/gfx/EmailImpressionsDomaine.h"
#include "publication/ui/FrameImpEnTeteEmail.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "model/records/WinAffRessource.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace test_impression_grille_rencontre_professeur {

using vok::test::AjouterEleveDeTest;

// The session from 17:10 for 2 h 30: MARTIN meets DURAND at 17:50 for 20 minutes and PETIT at 17:10, BERNARD meets
// ZOE at 18:50 for 20 minutes (over 19:00), DUPONT has no placed meeting. All three selected.
class ImpressionGrilleRencontreProfesseurTest : public vok::test::BaseRencontres {
protected:
    ImpressionGrilleRencontreProfesseurTest() : BaseRencontres(37) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // Times are minutes since midnight: 1030 is 17:10, and 150 minutes later the session ends
        // at 1180, or 19:40.
        const uint32_t session = Session("Réunion", 1030, 150);
        // The window is built without arguments, so the session has to be made current before a
        // test opens it.
        SessionRencontreCourante() = session;
        const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD"), dupont = Professeur("DUPONT");
        const uint32_t classe = Classe("3A");
        const uint32_t durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        const uint32_t petit = AjouterEleveDeTest("PETIT", "Tom", classe);
        const uint32_t zoe = AjouterEleveDeTest("ZOE", "Ana", classe);
        // 1070 is 17:50. This number is the only one kept, because a later test changes the
        // parents' wish on this meeting.
        durandMartin = Rencontre(session, durand, martin, {}, 1070, 20);
        // 1030 is 17:10: stored after DURAND's meeting but earlier in time, so a list in order of
        // creation would fail the order check.
        Rencontre(session, petit, martin, {}, 1030, 10);
        // 1130 to 1150 is 18:50 to 19:10, which straddles the page boundary at 19:00 when a page
        // holds two hours.
        Rencontre(session, zoe, bernard, {}, 1130, 20);
        // No time or duration is given, so DUPONT has a meeting but an empty planning.
        Rencontre(session, petit, dupont);
        // The selection is reached through a global accessor, so it is emptied first: a teacher
        // left in it would change the page counts.
        ViderSelectionGenre(GenreAffichage::Professeurs);
        for (uint32_t p : {martin, bernard, dupont})
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
    }
    void TearDown() override
    {
        ViderSelectionGenre(GenreAffichage::Professeurs);
        BaseRencontres::TearDown();
    }

    uint32_t durandMartin = 0;

    // The form shown on the options set, the selection chosen.
    static std::unique_ptr<TFicheImpGrilleRencontreProfesseur> Fiche(TProprietes& options)
    {
        auto f = std::make_unique<TFicheImpGrilleRencontreProfesseur>();
        // The window keeps a pointer to the caller's set, so the set must outlive it. It is given
        // before show, since the tests expect the stored choices to be in effect once the window
        // is shown.
        f->OptionsDefinition = &options;
        f->show();
        QApplication::processEvents();
        f->Imprimante()->SetRessourceSelection(true);
        return f;
    }
    // The print of the form to a PDF file of the folder: its text and its page count.
    static std::pair<std::string, int> ImprimerPdf(TFicheImpGrilleRencontreProfesseur& f,
                                                   vok::test::DossierTemporaire& dossier, const std::string& nom)
    {
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(nom); }};
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(f.CliquerBouton(2));
        const std::string chemin = (dossier / nom).string();
        const std::string infos = vok::test::SortieDeCommande("pdfinfo '" + chemin + "'");
        const size_t p = infos.find("Pages:");
        // "Pages:" has six characters, and stoi skips the blanks that follow: "Pages:   6" gives
        // 6. Without the label the count is 0, so the caller's comparison fails instead of stoi
        // throwing.
        return {vok::test::SortieDeCommande("pdftotext -layout '" + chemin + "' -"),
                p == std::string::npos ? 0 : std::stoi(infos.substr(p + 6))};
    }
};

// The pixels of each colour on the first page of a PDF, drawn at 40 dots per inch.
static int Pixels(const std::string& pdf, QRgb couleur)
{
    // With -singlefile, pdftoppm adds only ".png" to this prefix: gris.pdf gives
    // gris.pdf-page.png.
    const std::string png = pdf + "-page";
    vok::test::SortieDeCommande("pdftoppm -r 40 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + png + "'");
    // A picture that cannot be loaded is 0 by 0 and counts 0 pixels. A check for an absent colour
    // therefore needs a check for a present one on the same page, as the tests below have.
    const QImage image(QString::fromStdString(png + ".png"));
    int n = 0;
    // The mask drops the alpha byte, and the match is exact: blended pixels on the edge of a shape
    // are not counted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF) ? 1 : 0;
    return n;
}

// Two windows are opened in turn on one option set. The first changes the grid's hours and closes
// on the list; the second must find both the layout and the hours again.
TEST_F(ImpressionGrilleRencontreProfesseurTest, ChaqueDispositionGardeSesOptions)
{
    TProprietes options;
    {
        auto f = Fiche(options);
        // The default passed to the read is the opposite of the value expected, here and below, so
        // the check passes only if the window really wrote the key.
        EXPECT_FALSE(options.LireBooleen("B_ImprimerEnGrille", true)) << "la liste d'abord";
        EXPECT_FALSE(f->OptionsFiche().Desiderata) << "jamais de désidératas en liste";
        EXPECT_TRUE(f->CheckBoxDesiderata()->isHidden());
        ASSERT_EQ(f->BoxNombreHeuresParPage()->count(), 24);
        EXPECT_EQ(f->BoxNombreHeuresParPage()->itemText(0).toStdString(), "1");
        f->RadioGrille()->SetChecked(true);
        EXPECT_TRUE(f->OptionsFiche().EnGrille);
        EXPECT_TRUE(f->OptionsFiche().Desiderata);
        EXPECT_FALSE(f->CheckBoxDesiderata()->isHidden());
        // The index is the number of hours less one: index 4 stands for 5 hours, and index 1,
        // chosen next, for 2.
        EXPECT_EQ(f->BoxNombreHeuresParPage()->currentIndex(), 4);
        f->BoxNombreHeuresParPage()->setCurrentIndex(1);
        EXPECT_EQ(f->OptionsFiche().HeuresParPage, 2);
        f->RadioListe()->SetChecked(true);
        // Read while the window is still open: the grid's hours are stored without waiting for it
        // to close.
        EXPECT_EQ(options.LireEntier("ImpEnGrille.C_HeuresParPage", 0), 2) << "enregistrée au changement";
        // The list stores its own false, although the wishes were on in the grid a moment before.
        EXPECT_FALSE(options.LireBooleen("ImpEnListe.B_Desiderata", true));
        f->close();
    }
    EXPECT_FALSE(options.LireBooleen("B_ImprimerEnGrille", true));
    auto f = Fiche(options);
    EXPECT_FALSE(f->OptionsFiche().EnGrille) << "la disposition relue";
    f->RadioGrille()->SetChecked(true);
    EXPECT_EQ(f->OptionsFiche().HeuresParPage, 2);
    f->close();
    // The same key was false after the first window, so the second one, closed on the grid, has
    // replaced it.
    EXPECT_TRUE(options.LireBooleen("B_ImprimerEnGrille", false));
}

TEST_F(ImpressionGrilleRencontreProfesseurTest, GrilleEtListeEnPdfAvecChaqueProfesseurEtSesEleves)
{
    TProprietes options;
    options.Remplacer("B_ImprimerEnGrille", ValeurBooleen(true));
    // The nested set is put in place before the dotted key that addresses a value inside it.
    options.Remplacer("ImpEnGrille", ValeurProprietes(new TProprietes()));
    options.Remplacer("ImpEnGrille.C_HeuresParPage", ValeurEntier(2));
    vok::test::DossierTemporaire dossier{"vok-impression-planning-professeurs"};
    {
        // Two pages a teacher (17:00-19:00, 19:00-20:00), DUPONT's empty planning too.
        auto f = Fiche(options);
        const auto [texte, pages] = ImprimerPdf(*f, dossier, "grille.pdf");
        for (const char* attendu : {"MARTIN", "BERNARD", "DUPONT", "DURAND Léa", "PETIT Tom", "ZOE Ana", "17h00",
                                    "19h00", "MARTIN - 2/2"})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        // The grid runs over whole hours: 17:10 to 19:40 becomes 17:00 to 20:00, three hours, so
        // two pages at two hours each. Three teachers make 6, and MARTIN gets his second page
        // although his last meeting ends at 18:10.
        EXPECT_EQ(pages, 6);
    }
    {
        // Without the empty plannings.
        options.Remplacer("ImpEnGrille.B_AvecPlanningsVides", ValeurBooleen(false));
        auto f = Fiche(options);
        const auto [texte, pages] = ImprimerPdf(*f, dossier, "grille-sans-vides.pdf");
        EXPECT_EQ(texte.find("DUPONT"), std::string::npos) << texte;
        // MARTIN and BERNARD at two pages each.
        EXPECT_EQ(pages, 4);
    }
    // The list: one page each, the meetings in time order.
    options.Remplacer("B_ImprimerEnGrille", ValeurBooleen(false));
    auto f = Fiche(options);
    const auto [texte, pages] = ImprimerPdf(*f, dossier, "liste.pdf");
    // DUPONT is back: the choice to leave out empty plannings was stored under the grid and does
    // not touch the list.
    EXPECT_EQ(pages, 3);
    const size_t petit = texte.find("PETIT Tom"), durand = texte.find("DURAND Léa");
    // Both names must be found before their positions are compared: npos is the largest value, so
    // a missing DURAND would pass the order check.
    ASSERT_NE(petit, std::string::npos) << texte;
    ASSERT_NE(durand, std::string::npos) << texte;
    EXPECT_LT(petit, durand) << "17h10 avant 17h50";
    // 1070 plus 20 minutes is 1090, or 18:10.
    EXPECT_NE(texte.find("17h50 - 18h10"), std::string::npos) << texte;
}

TEST_F(ImpressionGrilleRencontreProfesseurTest, NoirEtBlancRenduAuPanneauApresLImpressionEtApresUnRefus)
{
    TProprietes options;
    options.Remplacer("B_ImprimerEnGrille", ValeurBooleen(true));
    vok::test::DossierTemporaire dossier{"vok-impression-planning-professeurs-gris"};
    auto f = Fiche(options);
    f->Imprimante()->SetImprimerNoirEtBlanc(true);
    ImprimerPdf(*f, dossier, "gris.pdf");
    EXPECT_TRUE(f->Gris());
    // The print switches the panel's option off while it runs, so this checks that it was put
    // back.
    EXPECT_TRUE(f->Imprimante()->ImprimerNoirEtBlanc());
    // The blocks in button face: none of the wish colours, the panel's option off while printing.
    const std::string gris = (dossier / "gris.pdf").string();
    // The wishes are on by default in the grid, so this colour would appear if the print had
    // stayed in colour.
    EXPECT_EQ(Pixels(gris, qRgb(247, 185, 93)), 0);
    EXPECT_GT(Pixels(gris, QCouleur(clBtnFace).rgb()), 0);
    // Margins eating the page: refused, the option back on all the same.
    auto g = Fiche(options);
    g->Imprimante()->SetImprimerNoirEtBlanc(true);
    // The margins are changed on the report after the window is shown, and the refusal comes at
    // the click.
    g->Rapport().MargeHaut = 95;
    g->Rapport().MargeBas = 95;
    // Created after the first print, so the single message counted below can only come from the
    // refused one.
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(g->CliquerBouton(1));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(g->Imprimante()->ImprimerNoirEtBlanc());
}

TEST_F(ImpressionGrilleRencontreProfesseurTest, BlocsColoresParLeVoeuDuProfesseurAvecLeCoinDuVoeuDesParents)
{
    vok::test::DossierTemporaire dossier{"vok-impression-planning-professeurs-blocs"};
    const QRgb S = qRgb(247, 185, 93), P = qRgb(126, 236, 170), sansVoeu = qRgb(255, 255, 175);
    // Each call starts from a fresh option set, so nothing chosen for one print reaches the next.
    // The set is declared before the window and therefore destroyed after it.
    const auto imprimer = [&](const std::string& nom, bool desiderata) {
        TProprietes options;
        options.Remplacer("B_ImprimerEnGrille", ValeurBooleen(true));
        options.Remplacer("ImpEnGrille", ValeurProprietes(new TProprietes()));
        options.Remplacer("ImpEnGrille.B_Desiderata", ValeurBooleen(desiderata));
        auto f = Fiche(options);
        ImprimerPdf(*f, dossier, nom);
        return (dossier / nom).string();
    };
    // Both wishes S: S blocks, the P colour only in the legend.
    const std::string egaux = imprimer("egaux.pdf", true);
    EXPECT_GT(Pixels(egaux, S), 0);
    EXPECT_EQ(Pixels(egaux, sansVoeu), 0);
    // The parents' P on DURAND's meeting: a P corner more.
    ASSERT_TRUE(ModifierVoeuEleveN(durandMartin, VoeuRencontre::Indispensable));
    const std::string coin = imprimer("coin.pdf", true);
    // The legend already holds some P pixels, so only a higher count than in the first print
    // proves the corner.
    EXPECT_GT(Pixels(coin, P), Pixels(egaux, P));
    // Without the wishes: the plain block colour, no legend.
    const std::string sans = imprimer("sans.pdf", false);
    // This positive count also shows that the page was drawn, which gives the two zero counts
    // below their meaning.
    EXPECT_GT(Pixels(sans, sansVoeu), 0);
    EXPECT_EQ(Pixels(sans, S), 0);
    EXPECT_EQ(Pixels(sans, P), 0);
}

// ---- the e-mailing ----

namespace impression_grille_rencontre_professeur_email {

// Collects the page numbers from the picture names in a raw mail: REPORT002.gif gives 2. The set
// keeps a page once, however often the mail names it.
std::set<int32_t> PagesDuCourrier(const std::string& message)
{
    std::set<int32_t> pages;
    const std::regex nom("REPORT([0-9]{3})\\.gif");
    for (auto it = std::sregex_iterator(message.begin(), message.end(), nom); it != std::sregex_iterator(); ++it)
        pages.insert(std::stoi((*it)[1].str()));
    return pages;
}

// The encoded subject must fill the whole header between two line ends, so a subject that only
// starts with the same words does not match.
bool Sujet(const std::string& message, const std::string& sujet)
{
    return message.find("\r\n" + CoderEnteteMime("Subject: " + sujet) + "\r\n") != std::string::npos;
}

} // namespace impression_grille_rencontre_professeur_email

class EmailGrilleRencontreProfesseurTest : public ImpressionGrilleRencontreProfesseurTest {
protected:
    void SetUp() override
    {
        ImpressionGrilleRencontreProfesseurTest::SetUp();
        // The mailing gets no server from the tests directly: it goes by these stored parameters,
        // which a test may overwrite to change server.
        ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
        carnet.Vider();
        ASSERT_TRUE(carnet.Ajouter("Direction", "direction@college.fr"));
        const TListeCardinaux& s = InfosGenre(GenreAffichage::Professeurs).Selection;
        for (uint32_t i = 0; i < s.Nombre; ++i)
            profs[NomProfesseur(s.Elements[i])] = s.Elements[i];
        // The map is keyed by name, so two teachers with one name would collapse into a single
        // entry and fail here.
        ASSERT_EQ(profs.size(), 3u);
    }
    void TearDown() override
    {
        // The address book belongs to the common print options, so the copy taken at construction
        // is put back for the tests that follow.
        carnet = carnetAvant;
        ImpressionGrilleRencontreProfesseurTest::TearDown();
    }
    // The record is read first because the change applies to the current one. A failed ASSERT
    // leaves only this helper, and the test goes on.
    void Adresse(const std::string& nom, const std::string& adresse)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs.at(nom)));
        ASSERT_TRUE(ModifierEMailProfesseurCourant(adresse));
    }

    vok::test::DossierTemporaire dossier{"vok-grille-rencontre-courriel"};
    // Its path lies in the folder above, so the folder must be declared first; it is then also
    // destroyed last.
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::ServeurSmtpDeTest serveur;
    TTableEmailDestinataires& carnet = DefinitionsImpression().OptionsCommunes().Destinataires;
    // A copy, not a reference. It must stay below carnet, which it reads, and it is made before
    // SetUp empties the book.
    const TTableEmailDestinataires carnetAvant = carnet;
    std::map<std::string, uint32_t> profs;
    vok::test::MessagesEnregistres messages;
};

// Mode 1 with both kinds: BERNARD, without address, on paper; every teacher's page to the typed addresses, his
// name in the subject, and in a mail of its own to each teacher with an address.
TEST_F(EmailGrilleRencontreProfesseurTest, TeachersWithoutAddressOnPaperTheOthersMailedAndTheTypedAddressesGetAll)
{
    namespace E = impression_grille_rencontre_professeur_email;
    namespace G = GenreDestinataireImp;
    Adresse("MARTIN", "martin@college.fr");
    Adresse("DUPONT", "dupont@college.fr");
    TProprietes options;
    auto f = Fiche(options);
    // A reference into the window, so the changes below take effect without reopening it.
    TOptionsEmailRencontreProfesseur& o = f->OptionsCourriel();
    EXPECT_EQ(o.Destinataires, 1u << G::Professeur);
    o.Mode = 1;
    // One bit per kind of recipient, combined: the teachers themselves and the typed addresses.
    o.Destinataires = uint8_t(1u << G::Professeur | 1u << G::Autre);
    o.DefinirAdressesDestinataires(0, "direction@college.fr");
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("papier.pdf"); }};
    ASSERT_TRUE(f->CliquerBouton(4));
    const std::string papier = vok::test::SortieDeCommande("pdftotext '" + (dossier / "papier.pdf").string() + "' -");
    EXPECT_NE(papier.find("BERNARD"), std::string::npos) << papier;
    EXPECT_EQ(papier.find("MARTIN"), std::string::npos) << papier;
    const auto courriers = serveur.Courriers();
    // Three copies to the typed address, one per teacher, plus the own mails of MARTIN and DUPONT.
    // BERNARD has no address, so he gets none.
    ASSERT_EQ(courriers.size(), 5u);
    std::map<std::string, std::set<int32_t>> copies, propres;
    for (const auto& c : courriers) {
        ASSERT_EQ(c.Pour.size(), 1u);
        const std::set<int32_t> pages = E::PagesDuCourrier(c.Message);
        // With fresh options the layout is the list, where each of these teachers fits on one
        // page.
        EXPECT_EQ(pages.size(), 1u);
        if (c.Pour[0] == "<direction@college.fr>") {
            // Mails to the typed address differ by subject only, so the teacher is found by trying
            // each full name. If no subject matches, the entry is missing and the count of copies
            // below fails.
            for (const auto& [nom, p] : profs)
                if (E::Sujet(c.Message, TraduireCle("FicImpGrilleRencontreProfesseurObjetEmailAutres") + " " +
                                            NomCompletProfesseur(p, 2)))
                    copies[nom] = pages;
        } else {
            EXPECT_TRUE(E::Sujet(c.Message, TraduireCle("FicImpGrilleRencontreProfesseurObjetEmail"))) << c.Message;
            propres[c.Pour[0] == "<martin@college.fr>" ? "MARTIN" : "DUPONT"] = pages;
        }
    }
    // The typed addresses' mail of a teacher comes right before his own.
    for (size_t i = 0; i < courriers.size(); ++i)
        if (courriers[i].Pour[0] != "<direction@college.fr>") {
            // Stops before i - 1 wraps around on an unsigned index.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(courriers[i - 1].Pour[0], "<direction@college.fr>");
            EXPECT_EQ(E::PagesDuCourrier(courriers[i - 1].Message), E::PagesDuCourrier(courriers[i].Message));
        }
    ASSERT_EQ(copies.size(), 3u);
    ASSERT_EQ(propres.size(), 2u);
    EXPECT_EQ(propres["MARTIN"], copies["MARTIN"]);
    EXPECT_EQ(propres["DUPONT"], copies["DUPONT"]);
    std::set<int32_t> toutes;
    for (const auto& [nom, pages] : copies)
        toutes.insert(pages.begin(), pages.end());
    // The pages run from 1, and together the copies cover the whole print, BERNARD's page
    // included.
    EXPECT_EQ(toutes, (std::set<int32_t>{1, 2, 3}));
}

// Nobody with an address: with the paper copy, the window closes on "no mail sent"; with neither, it stays on
// "nothing printed nor mailed".
TEST_F(EmailGrilleRencontreProfesseurTest, NothingMailedIsNeverSilent)
{
    TProprietes options;
    auto f = Fiche(options);
    TOptionsEmailRencontreProfesseur& o = f->OptionsCourriel();
    struct TCas {
        uint8_t Mode;
        bool Ferme;
        const char* Cle;
    };
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("papier.pdf"); }};
    // Both cases use the same window and nobody has an address. Mode 1 still prints on paper, so
    // the click succeeds; mode 0 has no paper copy to fall back on, so the click returns false.
    for (const TCas& c : {TCas{1, true, "FicImpressionEmploi_RS_AucunCourrierEnvoye"},
                          TCas{0, false, "WinImpressionHTMLAucuneImpressionEtEmail"}}) {
        o.Mode = c.Mode;
        EXPECT_EQ(f->CliquerBouton(4), c.Ferme) << int(c.Mode);
        // The messages pile up over the two cases, so the last one is read; the list must not be
        // empty before back is called.
        ASSERT_GE(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Textes().back(), TraduireCle(c.Cle));
    }
    EXPECT_TRUE(serveur.Courriers().empty());
    EXPECT_TRUE(f->Lignes().empty());
}

// A page that no teacher claimed, or past the pages known, goes to nobody (it once went to teacher 0, or read
// past the array).
TEST_F(EmailGrilleRencontreProfesseurTest, UnclaimedPagesGoNowhere)
{
    namespace E = impression_grille_rencontre_professeur_email;
    Adresse("MARTIN", "martin@college.fr");
    TOptionsEmailRencontreProfesseur o;
    // The manager is driven without a window: pages are tied to teachers, then received, then
    // composed into mails, then sent.
    TGestionnaireEmailProfesseur g(o);
    g.AssocierPage(2, profs.at("MARTIN"));
    // Page 0 is tied to a teacher on purpose, and must still not be mailed.
    g.AssocierPage(0, profs.at("MARTIN"));
    // Below the range, tied but not a page, known but unclaimed, the one valid page, just past the
    // end, and far past it.
    for (int32_t page : {-1, 0, 1, 2, 3, 40})
        g.RecevoirPage(page, "GIF89a");
    g.ComposerCourriers();
    ASSERT_EQ(g.NombreComposes(), 1u);
    EXPECT_TRUE(g.EnvoyerTout());
    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 1u);
    EXPECT_EQ(E::PagesDuCourrier(courriers[0].Message), (std::set<int32_t>{2}));
}

// A server refusing every recipient: BERNARD's paper copy is printed, the rows are freed, the failure is said, and
// the options are as they were: the next run against a good server mails MARTIN's timetable.
TEST_F(EmailGrilleRencontreProfesseurTest, ARefusingServerLosesNeitherThePaperCopyNorTheOptions)
{
    namespace G = GenreDestinataireImp;
    const std::string succes = "Le courrier électronique a été envoyé avec succès.";
    Adresse("MARTIN", "martin@college.fr");
    TProprietes options;
    auto f = Fiche(options);
    TOptionsEmailRencontreProfesseur& o = f->OptionsCourriel();
    o.Mode = 1;
    o.Destinataires = uint8_t(1u << G::Professeur);
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("refus.pdf"); }};
    {
        // Lives only in this block; its parameters replace those written by SetUp until they are
        // written again below.
        vok::test::ServeurSmtpDeTest refus(true);
        ASSERT_TRUE(EcrireParametresSmtp(refus.Parametres()));
        // The result is not checked here: the test judges the failed run by the message, the paper
        // and the options left behind.
        f->CliquerBouton(4);
        EXPECT_TRUE(refus.Courriers().empty());
    }
    // The rows must be gone even after a failure, or they would still be there when the same
    // window runs again.
    EXPECT_TRUE(f->Lignes().empty());
    ASSERT_GE(messages.Nombre(), 1u);
    EXPECT_NE(messages.Textes().back(), succes);
    const std::string papier = vok::test::SortieDeCommande("pdftotext '" + dossier.Fichier("refus.pdf") + "' -");
    EXPECT_NE(papier.find("BERNARD"), std::string::npos) << papier;
    EXPECT_EQ(o.Mode, 1);
    EXPECT_EQ(o.Destinataires, uint8_t(1u << G::Professeur));

    // The good server has to be stored again, since the stored parameters still name the refusing
    // one.
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    // Mode 0 makes no paper copy. The recipients are deliberately not set again, so this run
    // depends on the choice having survived the failure.
    o.Mode = 0;
    f->CliquerBouton(4);
    EXPECT_TRUE(f->Lignes().empty());
    const auto courriers = serveur.Courriers();
    // MARTIN alone has an address, and nothing of the refused run is sent along with his mail.
    ASSERT_EQ(courriers.size(), 1u);
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<martin@college.fr>"});
}

// The e-mail tab shows the subject and the body of the mail whole.
TEST_F(EmailGrilleRencontreProfesseurTest, TheEmailTabShowsTheBodyOfTheMail)
{
    TProprietes options;
    auto f = Fiche(options);
    f->Imprimante()->PageControl->setCurrentIndex(3);
    // Lets Qt handle the pending layout and show events, so that the visibility and height read
    // below are those of the displayed tab.
    QApplication::processEvents();
    auto* cadre = dynamic_cast<TFrameImpEnTeteEmail*>(f->CadreEmail());
    ASSERT_NE(cadre, nullptr);
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_GE(cadre->MemoEMailContenu->height(), 40) << cadre->height();
    EXPECT_EQ(f->Imprimante()->PageControl->tabText(3).toStdString(), TraduireCle("FicImpressionEmploi_RS_OngletEMail"));
}

} // namespace test_impression_grille_rencontre_professeur

