/*
 * Drives the SMTP settings window, the mailing dialog and the wait-window runners through their
 * real widgets, and checks what a user would see and what gets stored. Message boxes are recorded
 * instead of being answered by hand, so a test clears the recorder, acts, then reads the count and
 * the text. Modal windows are handled by giving a helper both the call that opens them and a
 * callback that fills in and clicks. The runner tests look at the wait window from inside the work
 * they pass in, because it can no longer be reached once the runner has returned.
 */
#include "publication/ui/FicheDialoguePublipostage.h"
#include "publication/ui/FicheParametresSmtpSkinee.h"

#include "controls/waits/QxPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "publication/ClientSMS.h"
#include "publication/ParametresSmtp.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <stdexcept>
#include <string>
#include <vector>

namespace fenetres_publication_test {

// The result is UTF-8, so accented captions compare equal to the literals below and a failed
// expectation prints readable text.
std::string Texte(const QString& q) { return q.toStdString(); }

// Starts from the program's defaults and sets only the server and the sender. Authentication is
// left to the tests that need it, which add the account and password themselves.
TypeParametresSmtp Complets()
{
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomServeur = "smtp.exemple.fr";
    p.PortIpServeur = 587;
    p.NomExpediteur = "Collège";
    p.AdresseExpediteur = "college@exemple.fr";
    return p;
}

// The recorder is declared before the window, so it is in place while the window is built and is
// destroyed after it. Each test gets a fresh pair, hence fields and boxes in their opening state.
class FicheParametresSmtp : public ::testing::Test {
protected:
    vok::test::MessagesEnregistres messages;
    TFicheParametreInternet fiche;
    void SetUp() override
    {
        fiche.show();
        // Showing a window is asynchronous, so the test waits for it to be on screen. A fatal
        // failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    }
};

// The window's captions are the program's texts; each panel and every control in it follow their box.
TEST_F(FicheParametresSmtp, CaptionsAndPanelsFollowingTheirBoxes)
{
    // Each pair holds the text seen, then the text expected. The texts are read while the list is
    // built, before any box is touched.
    const std::vector<std::pair<std::string, std::string>> textes = {
        {Texte(fiche.Caption()), "Paramètres de connexion"},
        {Texte(fiche.GroupeExpediteur->Caption()), "Informations utilisateur"},
        {Texte(fiche.LabelName->text()), "Nom :"},
        {Texte(fiche.LabelEmail->text()), "Adresse de messagerie :"},
        {Texte(fiche.LabelReplyTo->text()), "Adresse de réponse :"},
        {Texte(fiche.GroupeServeur->Caption()), "Serveur de messagerie pour le courrier sortant"},
        {Texte(fiche.LabelSmtp->text()), "Courrier sortant (SMTP) :"},
        {Texte(fiche.LabelPortSmtp->text()), "Numéro de port du courrier sortant (SMTP) :"},
        {Texte(fiche.CheckBoxRequiertAuthentification->Caption()), "Mon serveur requiert une authentification"},
        {Texte(fiche.LabelNomCompteSMTP->text()), "Nom de compte :"},
        {Texte(fiche.LabelMotDePasseSMTP->text()), "Mot de passe :"},
        {Texte(fiche.GroupeProxy->Caption()), "Serveur proxy"},
        {Texte(fiche.CBProxy->Caption()), "Utiliser un serveur proxy pour accéder à Internet"},
        {Texte(fiche.LabelAdresseProxy->text()), "Adresse :"},
        {Texte(fiche.LabelPortProxy->text()), "Port :"},
        {Texte(fiche.BtnTester->Caption()), "Tester les paramètres"},
        {Texte(fiche.BtnValider->Caption()), "Valider"},
        {Texte(fiche.BtnAnnuler->Caption()), "Annuler"},
    };
    for (const auto& [vu, attendu] : textes)
        EXPECT_EQ(vu, attendu);
    // Nothing has been loaded into the window at this point, so these two ports are the ones it
    // opens with.
    EXPECT_EQ(Texte(fiche.EditPortSmtp->text()), "25");
    EXPECT_EQ(Texte(fiche.EditPortProxy->text()), "8080");

    // Each list starts with the panel itself. isEnabled() gives the effective state, so a control
    // also counts as disabled when its parent is.
    const std::vector<QWidget*> authentification = {fiche.PanelAuthentificationSMTP, fiche.EditNomCompteSMTP,
                                                    fiche.EditMotDePasseSMTP, fiche.LabelNomCompteSMTP};
    const std::vector<QWidget*> proxy = {fiche.PanelProxy, fiche.LabelAdresseProxy, fiche.EditAdresseProxy,
                                         fiche.LabelPortProxy, fiche.EditPortProxy};
    // Each box moves its own panel only.
    const std::pair<TQxSkinCheckBox*, const std::vector<QWidget*>*> boites[] = {
        {fiche.CheckBoxRequiertAuthentification, &authentification}, {fiche.CBProxy, &proxy}};
    // Each box is switched on, then off, so the second box is tried with the first one off again.
    // The first pass also relies on the proxy box being unchecked when the window opens.
    for (const auto& [boite, siens] : boites)
        for (bool coche : {true, false}) {
            boite->SetChecked(coche);
            for (const std::vector<QWidget*>* panneau : {&authentification, &proxy})
                for (QWidget* w : *panneau)
                    EXPECT_EQ(w->isEnabled(), coche && panneau == siens) << Texte(w->objectName());
        }
}

// The checks in their order, each with its message and the focus on its field; a port that is no number is a
// message too; empty ports become the defaults.
TEST_F(FicheParametresSmtp, ValidationInOrderWithTheFocusOnTheFieldAtFault)
{
    fiche.EditPortSmtp->clear();
    fiche.EditPortProxy->clear();
    // Both boxes are checked so that the proxy address and the account name are required too; the
    // last two rows of the table depend on it.
    fiche.CBProxy->SetChecked(true);
    fiche.CheckBoxRequiertAuthentification->SetChecked(true);
    struct Cas {
        TQxbsSkinEdit* Edit;
        const char* Cle; // the message while the field is empty
        const char* Valeur;
    };
    // The row order is the order of the checks. Row one is met with all five fields empty; its
    // server name is then filled in, so the next call must stop at the sender's name, and so on.
    // Swapping two rows would break the test.
    const Cas cas[] = {
        {fiche.EditSmtp, "ChainesFicheParametresSmtp_RS_ErreurNomServeurVide", "smtp.exemple.fr"},
        {fiche.EditName, "ChainesFicheParametresSmtp_RS_ErreurNomExpediteurVide", "Collège"},
        {fiche.EditEmail, "ChainesFicheParametresSmtp_RS_ErreurAdresseExpediteurVide", "college@exemple.fr"},
        {fiche.EditAdresseProxy, "ChainesFicheParametresSmtp_RS_ErreurNomProxyVide", "proxy.exemple.fr"},
        {fiche.EditNomCompteSMTP, "ChainesFicheParametresSmtp_RS_ErreurIdentifiantVide", "college"},
    };
    for (const Cas& c : cas) {
        // Cleared before each call, so the count of 1 belongs to that call alone and shows that
        // validation stops at the first fault.
        messages.Effacer();
        EXPECT_FALSE(fiche.ParametresValides()) << c.Cle;
        // Fatal on purpose, since the next lines index the first message.
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(c.Cle));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
        EXPECT_EQ(fiche.focusWidget(), c.Edit) << c.Cle;
        // Filling the field only after its message was checked lets the next pass reach the
        // following check.
        c.Edit->setText(QString::fromUtf8(c.Valeur));
    }
    // The ports were cleared at the start and no validation has succeeded yet, so a refused one
    // has already put the defaults back.
    EXPECT_EQ(Texte(fiche.EditPortSmtp->text()), "25");
    EXPECT_EQ(Texte(fiche.EditPortProxy->text()), "8080");
    // One text that is not a number, one number above the highest TCP port, 65535, and zero, which
    // is below the lowest usable one.
    for (const char* mauvais : {"abc", "70000", "0"}) {
        messages.Effacer();
        fiche.EditPortProxy->setText(QString::fromLatin1(mauvais));
        EXPECT_FALSE(fiche.ParametresValides()) << mauvais;
        ASSERT_EQ(messages.Nombre(), 1u);
        // The message must quote what was typed between guillemets with no-break spaces, as in «
        // 70000 ». Ordinary spaces would not match; the rest of the wording is left open.
        EXPECT_NE(messages.Recus[0].Texte.find(std::string("«\u00a0") + mauvais + "\u00a0»"), std::string::npos);
        EXPECT_EQ(fiche.focusWidget(), fiche.EditPortProxy);
    }
    fiche.EditPortProxy->setText(QStringLiteral("3128"));
    messages.Effacer();
    // Authentication without a password passes the window, but the settings stay incomplete: a sending asks again.
    ASSERT_TRUE(fiche.ParametresValides());
    EXPECT_EQ(messages.Nombre(), 0u);
    const TypeParametresSmtp p = fiche.LireParametres();
    // This port was never typed: it is the default filled in by validation, now read back as a
    // number.
    EXPECT_EQ(p.PortIpServeur, 25);
    EXPECT_EQ(p.PortIpProxy, 3128);
    EXPECT_EQ(p.Identifiant, "college");
    EXPECT_TRUE(ParametresSmtpIncomplets(p));
}

// The stored password is never in the field; it is kept unless the user types another.
TEST_F(FicheParametresSmtp, TheStoredPasswordIsNeverShown)
{
    TypeParametresSmtp p = Complets();
    p.AvecAuthentification = true;
    p.Identifiant = "college";
    p.MotDePasse = "secret";
    fiche.AfficherParametres(p);
    EXPECT_TRUE(fiche.EditMotDePasseSMTP->text().isEmpty());
    EXPECT_FALSE(fiche.EditMotDePasseSMTP->placeholderText().isEmpty());
    EXPECT_EQ(fiche.EditMotDePasseSMTP->echoMode(), QLineEdit::Password);
    // The field is empty, yet reading the window gives back the password that was loaded. Code
    // that reads the field directly would lose it.
    EXPECT_EQ(fiche.LireParametres().MotDePasse, "secret");
    fiche.EditMotDePasseSMTP->setFocus();
    // Simulated keystrokes go through the same path as a user's typing, including the textEdited
    // signal, which setText does not emit.
    QTest::keyClicks(fiche.EditMotDePasseSMTP, "nouveau");
    EXPECT_EQ(fiche.LireParametres().MotDePasse, "nouveau");
    // Loading settings without a password into the same window must also remove the hint left by
    // the previous load.
    p.MotDePasse.clear();
    fiche.AfficherParametres(p);
    EXPECT_TRUE(fiche.EditMotDePasseSMTP->placeholderText().isEmpty());
}

// The test button against the local server: its success, and a refused sender with the server's words.
TEST_F(FicheParametresSmtp, TheTestButtonReportsTheServersAnswer)
{
    // Both passes use the same window, with a new server each time, whose own settings are loaded
    // before the click.
    for (bool refuse : {false, true}) {
        vok::test::OptionsServeurSmtp options;
        if (refuse)
            options.Reponses = {{"MAIL FROM", "550 5.7.1 expediteur refuse"}};
        vok::test::ServeurSmtpDeTest serveur(options);
        fiche.AfficherParametres(serveur.Parametres());
        messages.Effacer();
        fiche.BtnTesterClick();
        // The message is expected as soon as the handler returns, so the exchange with the server
        // must finish inside the call.
        ASSERT_EQ(messages.Nombre(), 1u) << refuse;
        const std::string& texte = messages.Recus[0].Texte;
        if (refuse) {
            // The start and the end are fixed, and the server's reply must appear between the
            // parentheses. Checking the pieces leaves room for other details there.
            EXPECT_TRUE(texte.starts_with("La connexion avec le serveur SMTP a échoué (")) << texte;
            EXPECT_NE(texte.find("550 5.7.1 expediteur refuse"), std::string::npos) << texte;
            EXPECT_TRUE(texte.ends_with(").")) << texte;
        } else {
            EXPECT_EQ(texte, "La connexion avec le serveur SMTP a pu être établie correctement.");
            EXPECT_EQ(messages.Recus[0].Genre, 3);
        }
    }
}

// The menu's command: "Valider" writes the settings (read back whole, the password unsealed), "Annuler" leaves
// them as they were.
TEST(CommandeParametresConnexion, ValidateWritesAndCancelLeavesTheSettings)
{
    vok::test::DossierTemporaire dossier{"vok-parametres-connexion"};
    // The registry file lies in the temporary folder, so the folder is declared first and outlives
    // it.
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::MessagesEnregistres messages;
    TypeParametresSmtp avant = Complets();
    avant.AvecAuthentification = true;
    avant.Identifiant = "college";
    avant.MotDePasse = "secret";
    ASSERT_TRUE(EcrireParametresSmtp(avant));
    // Builds the callback that plays the user. The inner lambda copies the server name and the
    // choice, because the parameters of the outer one are gone when the modal window opens.
    const auto repondre = [](const char* serveur, bool valider) {
        return [=](QWidget& modale) {
            auto* f = qobject_cast<TFicheParametreInternet*>(&modale);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->EditMotDePasseSMTP->text().isEmpty());
            // Only the server is changed; the other values must come from the stored settings that
            // the command loaded.
            f->EditSmtp->setText(QString::fromLatin1(serveur));
            (valider ? f->BtnValider : f->BtnAnnuler)->Cliquer();
        };
    };
    EXPECT_EQ(vok::test::RepondreAuxModales(ModifierParametresConnexion, repondre("autre.exemple.fr", false)), 1);
    TypeParametresSmtp lu;
    LireParametresSmtp(lu);
    // "autre.exemple.fr" was typed before cancelling, so finding the first name again shows that
    // nothing was written.
    EXPECT_EQ(lu.NomServeur, "smtp.exemple.fr");
    EXPECT_EQ(vok::test::RepondreAuxModales(ModifierParametresConnexion, repondre("nouveau.exemple.fr", true)), 1);
    LireParametresSmtp(lu);
    EXPECT_EQ(lu.NomServeur, "nouveau.exemple.fr");
    // The password field was empty when "Valider" was clicked. The stored password must survive
    // that, not be overwritten with an empty one.
    EXPECT_EQ(lu.MotDePasse, "secret");
    EXPECT_EQ(lu.Identifiant, "college");
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The mailing dialog: the first item selected whatever was chosen before, the texts by kind of addressee.
TEST(DialoguePublipostage, PreparationSelectsTheFirstItemAndSetsTheTexts)
{
    TFicheDialoguePublipostage fiche;
    struct Cas {
        uint8_t genre;
        bool autres, melanges;
        const char* premier;
        const char* second;
    };
    // Mixed addressees take precedence over the kind: kinds 2 and 1 give the same first text in
    // the last two rows. When the others are not printed, the second text is the mail-only one,
    // whatever the kind.
    const Cas cas[] = {
        {0, true, false, "FicDialoguePublipostageImprimerMailDoubleProfesseurs", "FicDialoguePublipostageImprimerMailProfesseurs"},
        {1, true, false, "FicDialoguePublipostageImprimerMailDoubleResponsables", "FicDialoguePublipostageImprimerMailResponsables"},
        {2, false, false, "FicDialoguePublipostageImprimerMailDoubleEleves", "FicDialoguePublipostageMailOnly"},
        {2, true, true, "FicDialoguePublipostageImprimerMailDoubleDestinataires", "FicDialoguePublipostageImprimerMailDestinataires"},
        {1, false, true, "FicDialoguePublipostageImprimerMailDoubleDestinataires", "FicDialoguePublipostageMailOnly"},
    };
    for (const Cas& c : cas) {
        // The second item is chosen first, so that finding index 0 afterwards proves a reset and
        // not just the initial state.
        fiche.RadioGroupCourrier->SetItemIndex(1);
        ASSERT_TRUE(EnvoiParEmailSeulement(fiche));
        PreparerDialoguePublipostage(fiche, c.genre, c.autres, c.melanges);
        EXPECT_EQ(fiche.RadioGroupCourrier->ItemIndex(), 0);
        EXPECT_FALSE(EnvoiParEmailSeulement(fiche));
        ASSERT_EQ(fiche.RadioGroupCourrier->Items().size(), 2);
        EXPECT_EQ(Texte(fiche.RadioGroupCourrier->Items()[0]), TraduireCle(c.premier));
        EXPECT_EQ(Texte(fiche.RadioGroupCourrier->Items()[1]), TraduireCle(c.second));
        EXPECT_EQ(fiche.GenreDestinataires, c.genre);
        EXPECT_EQ(fiche.AvecImpressionDesAutres, c.autres);
    }
    // Another kind keeps the texts it had.
    const QStringList avant = fiche.RadioGroupCourrier->Items();
    // Kind 7 has no texts of its own, so those of the last row must still be there.
    PreparerDialoguePublipostage(fiche, 7, true, false);
    EXPECT_EQ(fiche.RadioGroupCourrier->Items(), avant);

    bool affiche = false, ferme = false;
    fiche.SurAffichage = [&] { affiche = true; };
    fiche.SurFermeture = [&] { ferme = true; };
    // exec() blocks until the dialog closes, so the click has to come from the callback, while the
    // modal loop runs. The two flags are read only after it returns.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { fiche.exec(); },
                                            [](QWidget& m) { qobject_cast<TFicheDialoguePublipostage*>(&m)->ButtonImprimer->Cliquer(); }),
              1);
    EXPECT_TRUE(affiche && ferme);
    EXPECT_EQ(Texte(fiche.Caption()), TraduireCle("FicDialoguePublipostageTitre"));
    EXPECT_EQ(Texte(fiche.ButtonRetour->Caption()), TraduireCle("FicDialoguePublipostageRetour"));
    EXPECT_EQ(fiche.result(), ResultatMessage::OK);
}

// What a runner's work saw of its window: the options, the bar's value and whether it was the current one.
struct Vu {
    TQxPatienceOptions Options = 0;
    // One value is added per step, so a counted run leaves the whole course of the bar. The
    // options and the current flag keep only what the last step saw.
    std::vector<uint32_t> Valeurs;
    bool Courante = false;
    int Appels = 0;
};

// Must be called from inside a runner's work, while the window exists. If there is none, the fatal
// check leaves this function before the call is counted, so the caller's count fails as well.
void Observer(Vu& vu)
{
    TQxSkinPatience* f = FenetrePatienceSkin();
    ASSERT_NE(f, nullptr);
    // A still clock: the window repaints on its own terms, never on the time the steps take.
    f->Horloge = [] { return int64_t(0); };
    EXPECT_TRUE(f->isVisible());
    vu.Options = f->Options();
    vu.Valeurs.push_back(f->Valeur());
    vu.Courante = PatienceSkinCourante() == f;
    ++vu.Appels;
}

// The seven runners with their options and the current window; the counted ones set the bar at every tenth.
TEST(ExecuterSousPatienceSkin, TheRunnersOptionsBarsAndCurrentWindow)
{
    // Only its address matters: the runners must hand the same pointer on to the work.
    int donnee = 0;
    struct Cas {
        const char* nom;
        std::function<void(Vu&)> lancer;
        TQxPatienceOptions options;
        bool courante;
        int appels;
    };
    // The first three rows call one runner with different flags. A true last flag turns 0x02 into
    // 0x03, and a true first flag drops 0x02, leaving 0x01. Only this runner and the AvecDonnee
    // one make their window the current one.
    const Cas cas[] = {
        {"Skin barre arret", [](Vu& v) { ExecuterSousPatienceSkin("m", [&] { Observer(v); }, true, true); }, 0x01, true, 1},
        {"Skin jauge", [](Vu& v) { ExecuterSousPatienceSkin("m", [&] { Observer(v); }, false, false); }, 0x02, true, 1},
        {"Skin jauge arret", [](Vu& v) { ExecuterSousPatienceSkin("m", [&] { Observer(v); }, false, true); }, 0x03, true, 1},
        {"Simple", [](Vu& v) { ExecuterSousPatienceSkinSimple("m", [&] { Observer(v); }); }, 0x02, false, 1},
        {"AvecDonnee",
         [&](Vu& v) { ExecuterSousPatienceSkinAvecDonnee("m", [&](void* d) { EXPECT_EQ(d, &donnee); Observer(v); }, &donnee); },
         0x02, true, 1},
        {"AvecArgument",
         [&](Vu& v) { ExecuterSousPatienceSkinAvecArgument("m", [&](void* d) { EXPECT_EQ(d, &donnee); Observer(v); }, &donnee); },
         0x02, false, 1},
        {"Methode",
         [&](Vu& v) { ExecuterMethodeSousPatienceSkin("m", &donnee, [&](void* d) { EXPECT_EQ(d, &donnee); Observer(v); }); },
         0x02, false, 1},
        {"Compteur", [](Vu& v) { ExecuterSousPatienceSkinCompteur("m", [&] { Observer(v); }, 25); }, 0x28, false, 25},
        {"CompteurAvecArgument",
         [&](Vu& v) { ExecuterSousPatienceSkinCompteurAvecArgument("m", 25, [&](void* d) { EXPECT_EQ(d, &donnee); Observer(v); }, &donnee); },
         0x28, false, 25},
    };
    for (const Cas& c : cas) {
        Vu vu;
        c.lancer(vu);
        EXPECT_EQ(vu.Options, c.options) << c.nom;
        EXPECT_EQ(vu.Courante, c.courante) << c.nom;
        EXPECT_EQ(vu.Appels, c.appels) << c.nom;
        // Both lookups must be empty once the runner has returned, or the next row would start
        // with a leftover window.
        EXPECT_EQ(FenetrePatienceSkin(), nullptr) << c.nom;
        EXPECT_EQ(PatienceSkinCourante(), nullptr) << c.nom;
        if (c.appels == 25) {
            // The bar counts down from 25, set to 20 and to 10 only.
            std::vector<uint32_t> attendu(5, 25);
            // The first five steps see 25, the next ten see 20 and the last ten see 10, which
            // makes the 25 steps. The constructor above needs parentheses: braces would give the
            // two elements 5 and 25.
            attendu.insert(attendu.end(), 10, 20);
            attendu.insert(attendu.end(), 10, 10);
            EXPECT_EQ(vu.Valeurs, attendu) << c.nom;
        }
    }
}

// A count of 0 shows and hides the window and runs nothing; work that throws hides it, clears the current one and
// reaches the caller.
TEST(ExecuterSousPatienceSkin, NoStepAndAThrowingWork)
{
    int etapes = 0;
    ExecuterSousPatienceSkinCompteur("m", [&] { ++etapes; }, 0);
    EXPECT_EQ(etapes, 0);
    TQxSkinPatience* fenetre = nullptr;
    EXPECT_THROW(ExecuterSousPatienceSkin(
                     "m",
                     [&] {
                         // The pointer is kept for the checks after the throw, when the lookup
                         // returns null. It also proves that the work was really entered.
                         fenetre = FenetrePatienceSkin();
                         ASSERT_NE(PatienceSkinCourante(), nullptr);
                         throw std::runtime_error("travail");
                     },
                     false, true),
                 std::runtime_error);
    EXPECT_NE(fenetre, nullptr);
    EXPECT_EQ(PatienceSkinCourante(), nullptr);
    EXPECT_EQ(FenetrePatienceSkin(), nullptr);
    // The window may already have been deleted, so the pointer is first only searched for among
    // the top-level widgets. It is dereferenced only if found there; swapping the two conditions
    // could read freed memory.
    EXPECT_TRUE(QApplication::topLevelWidgets().indexOf(fenetre) < 0 || !fenetre->isVisible());
}

// The SMS gateway's waits pump the interface and stop on the button of the current wait window.
TEST(ExecuterSousPatienceSkin, TheGatewaysPumpStopsOnTheCurrentWindowsButton)
{
    const auto& pomper = CrochetsDuClientSMS().Pomper;
    // Checked before any call, since an unset hook cannot be called.
    ASSERT_TRUE(pomper);
    // With no wait window open there is nothing to interrupt, so the pump must answer false,
    // meaning carry on.
    EXPECT_FALSE(pomper());
    // This runner is used because it makes its window the current one, which the pump looks at;
    // the Simple variant does not.
    ExecuterSousPatienceSkin(
        "m",
        [&] {
            EXPECT_FALSE(pomper());
            // The same pump is called before and after the click within one piece of work, so the
            // change from false to true can only come from the button.
            FenetrePatienceSkin()->BoutonInterrompre->Cliquer();
            EXPECT_TRUE(pomper());
        },
        false, true);
}

} // namespace fenetres_publication_test
