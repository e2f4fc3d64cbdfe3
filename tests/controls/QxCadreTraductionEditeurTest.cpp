/*
 * Drives the help text editor, from its creation to the modal boxes that show a stored text. The
 * first three tests use a bare TQxTraductionEditeur: which kinds are allowed, which becomes
 * current and what survives a change of kind. The others run on a temporary data folder named by
 * VOK_DATA_DIR, where a key leads to an .aide file, then to a box of the described kind, and back
 * as a button's number or an error message. That variable and the dictionary are shared by the
 * whole process, so SetUp and TearDown change both, in the same order.
 */
#include "controls/dialogs/QxCadreTraductionEditeur.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/dialogs/QxMessages.h"
#include "controls/dialogs/QxMrFicheEditeur.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/TableTraductions.h"
#include "platform/Installation.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QTextBrowser>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using vok::test::RepondreAuxModales;

namespace {

// Sizes are in twips, 1440 to the inch: 5669 by 2835 is about 10 by 5 cm, or 378 by 189 pixels at
// 96 dpi. The rich text spans several lines between << and >>, while the other values fit on one
// line.
constexpr const char* DescriptionConfirmation = "# Une aide de confirmation\n"
                                    "Header.LargeurPage = 5669\n"
                                    "Header.HauteurPage = 2835\n"
                                    "Header.Unite = Centimetres\n"
                                    "TexteRiche = <<\n"
                                    "<p>Voulez-vous <b>vraiment</b> continuer ?</p>\n"
                                    "<p>Voir <a href=\"https://exemple.fr/aide\">l'aide en ligne</a>.</p>\n"
                                    ">>\n"
                                    "Titre = 'Une question'\n"
                                    "Confirmation.Possible = Vrai\n"
                                    "TypeCourant = QxConfirmation\n";

// A language module of the test's own: the shipped texts, and one stored help text under "AideTest".
class ModuleAides : public ::testing::Test {
protected:
    // Builds a data folder that looks like the installed one but has its own "lang" tree, so the
    // files a test writes there cannot land in the installation through a link.
    void SetUp() override
    {
        // The rest of the shipped data (pictures) stays the installation's.
        for (const auto& e : fs::directory_iterator(DossierDonneesInstallation()))
            if (e.path().filename() != "lang")
                fs::create_symlink(e.path(), dossier.Chemin() / e.path().filename());
        // The iteration below does not go into subfolders and takes .xml files only, so "aides"
        // starts with nothing but what the test writes.
        const fs::path livre = DossierDonneesInstallation() / "lang" / "fr";
        const fs::path module = dossier.Chemin() / "lang" / "fr";
        fs::create_directories(module / "aides");
        for (const auto& e : fs::directory_iterator(livre))
            if (e.path().extension() == ".xml")
                fs::copy_file(e.path(), module / e.path().filename());
        // Makes "fr" the default language, the folder filled above.
        vok::test::EcrireFichier(dossier.Chemin() / "lang" / "Config.lng", "Defaut=fr\r\n");
        vok::test::EcrireFichier(module / "aides" / "AideTest.aide", DescriptionConfirmation);
        if (const char* d = std::getenv("VOK_DATA_DIR"))
            FAncien = d;
        ::setenv("VOK_DATA_DIR", dossier.Chemin().c_str(), 1);
        // Must come after setenv: what the dictionary had loaded belongs to the previous folder,
        // and the next text requested has to come from the new one.
        ReinitialiserDictionnaire();
        // The dictionary loads the module at its first text.
        ASSERT_FALSE(TraduireCle("QxTraductionAideIntrouvable").empty());
    }

    // Runs before the fixture's members are destroyed, so the process stops pointing at the
    // temporary folder while that folder still exists.
    void TearDown() override
    {
        // An empty FAncien stands for a variable that was not set; one set to an empty string is
        // therefore unset here as well.
        if (FAncien.empty())
            ::unsetenv("VOK_DATA_DIR");
        else
            ::setenv("VOK_DATA_DIR", FAncien.c_str(), 1);
        // Drops the texts loaded from the temporary folder, so that the next test does not read
        // them.
        ReinitialiserDictionnaire();
    }

    // Stores a description under a key, which is the file name without ".aide". Tests call it
    // after SetUp has already made the dictionary load, so they also show that a help file added
    // later is found.
    void EcrireAide(const std::string& cle, const std::string& texte)
    {
        vok::test::EcrireFichier(dossier.Chemin() / "lang" / "fr" / "aides" / (cle + ".aide"), texte);
    }

    // Declared in the fixture rather than in SetUp because the files must last for the whole test,
    // including the reads made while a box is open.
    vok::test::DossierTemporaire dossier{"vok-aides"};

private:
    // Previous value of VOK_DATA_DIR, kept as a copy because the pointer from getenv may no longer
    // hold after setenv.
    std::string FAncien;
};

using TexteAideStocke = ModuleAides;

// Sends a real left click near the top left corner of a button. The ASSERT leaves this helper
// only: with a null button the failure is recorded and the caller goes on.
void CliquerBoutonAide(QWidget* bouton)
{
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

TEST(TraductionEditeur, AtCreationOnlyTheAssistantBoxIsPossible)
{
    // Nothing is loaded or set on this editor, so every value checked below is a default.
    TQxTraductionEditeur editeur;
    // Possible and the buttons are independent: a kind that is not allowed yet still carries the
    // buttons its box would have, as QxConfirmation does with Cancel and OK.
    const struct {
        int32_t genre;
        bool possible;
        TQxBDBoutons boutons;
    } attendus[] = {
        {QxAucun, false, {}},
        {QxBoite, false, {QxBFermer}},
        {QxInformation, false, {QxBFermer}},
        {QxConfirmation, false, {QxBCancel, QxBOK}},
        {QxAide, true, {QxBFermer}},
    };
    for (const auto& a : attendus) {
        ASSERT_NE(editeur.GetByIndex(a.genre), nullptr);
        EXPECT_EQ(editeur.GetByIndex(a.genre)->Possible, a.possible) << a.genre;
        EXPECT_EQ(editeur.GetByIndex(a.genre)->Boutons, a.boutons) << a.genre;
    }
    // The kinds stop before 5, and an index outside the range gives null rather than a
    // neighbouring entry.
    EXPECT_EQ(editeur.GetByIndex(5), nullptr);
    EXPECT_EQ(editeur.GetByIndex(-1), nullptr);
    EXPECT_EQ(editeur.TypeCourant(), QxAide);
    // The cast succeeds only if the box has the class expected for the assistant kind, so this
    // checks the current kind and what was built for it together.
    auto* fiche = qobject_cast<TQxMrFicheEditeur*>(editeur.BoiteDialogue());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->objectName(), QStringLiteral("BoiteDialogue"));
    EXPECT_TRUE(fiche->SansEcriture());
    EXPECT_EQ(fiche->parentWidget(), &editeur);
    EXPECT_EQ(editeur.CadreEditeur(), fiche->CadreEditeur());
    // The editor takes the size of the box it shows.
    EXPECT_EQ(editeur.size(), fiche->size());
}

TEST(TraductionEditeur, ClearingTheCurrentKindMovesToTheFirstPossibleOneWithWhatItShows)
{
    // The first possible kind goes by the order of the kinds, not by the order in which they were
    // allowed: confirmation then information still gives QxInformation. With no kind left, the
    // editor falls back to QxAucun.
    const struct {
        std::vector<int32_t> possibles;
        TQxTypeEditeur attendu;
    } cas[] = {
        {{QxBoite}, QxBoite},
        {{QxConfirmation, QxInformation}, QxInformation},
        {{QxAucun, QxConfirmation}, QxAucun},
        {{}, QxAucun},
    };
    for (const auto& c : cas) {
        TQxTraductionEditeur editeur;
        // Reads the entry back to keep its buttons, because SetByIndex replaces both Possible and
        // Boutons.
        for (int32_t genre : c.possibles)
            editeur.SetByIndex(genre, {true, editeur.GetByIndex(genre)->Boutons});
        editeur.SetTitre(QStringLiteral("Le titre"));
        editeur.SetTexteRiche(QStringLiteral("<p>Le texte porté</p>"));
        // The same text set a second time must not be appended: the plain text compared below
        // holds it once.
        editeur.SetTexteRiche(QStringLiteral("<p>Le texte porté</p>"));
        TEnTeteTexte entete;
        entete.LargeurPage = 4500;
        entete.HauteurPage = 1500;
        editeur.SetHeader(entete);
        // Measured before the change of kind, since the frame is looked up again afterwards and
        // must come back with the size the header gave it.
        const int32_t largeur = editeur.LargeurEditeur();
        const int32_t hauteur = editeur.HauteurEditeur();

        // QxAide is the current kind at creation, so forbidding it is what forces the move to
        // another one.
        editeur.SetByIndex(QxAide, {false, {QxBFermer}});
        EXPECT_EQ(editeur.TypeCourant(), c.attendu);
        // TypeCourant is the kind asked for and TypeConstruit the one the widgets stand for; they
        // must agree as soon as SetByIndex returns.
        EXPECT_EQ(editeur.TypeConstruit(), c.attendu);
        ASSERT_NE(editeur.CadreEditeur(), nullptr);
        EXPECT_EQ(editeur.CadreEditeur()->Editeur()->toPlainText(), QStringLiteral("Le texte porté"));
        EXPECT_EQ(editeur.CadreEditeur()->TypeEditeur(), c.attendu);
        EXPECT_EQ(editeur.LargeurEditeur(), largeur);
        EXPECT_EQ(editeur.HauteurEditeur(), hauteur);
        EXPECT_EQ(editeur.Titre(), QStringLiteral("Le titre"));
        // QxAucun has no dialog box around it: the frame exists alone, still holding the text and
        // still read-only.
        if (c.attendu == QxAucun) {
            EXPECT_EQ(editeur.BoiteDialogue(), nullptr);
            EXPECT_TRUE(editeur.CadreEditeur()->SansEcriture());
        } else {
            ASSERT_NE(editeur.BoiteDialogue(), nullptr);
        }
        if (c.attendu == QxBoite) {
            auto* boite = qobject_cast<TQxSkinBoiteDeDialogue*>(editeur.BoiteDialogue());
            ASSERT_NE(boite, nullptr);
            EXPECT_EQ(boite->Caption(), QStringLiteral("Le titre"));
        }
    }
}

TEST(TraductionEditeur, TheConfirmationButtonsChangeAtOnceAndTheTitleFollowsTheKind)
{
    TQxTraductionEditeur editeur;
    // The kind is allowed before it is made current, the same order as for QxBoite further down.
    editeur.SetByIndex(QxConfirmation, {true, {QxBCancel, QxBOK}});
    editeur.SetTypeCourant(QxConfirmation);
    // Kept to compare addresses later: equality proves that the buttons were changed on the
    // existing box, not on a new one.
    TQxCustomBoiteDeDialogue* boite = editeur.BoiteDialogue();
    ASSERT_NE(qobject_cast<TQxConfirmation*>(boite), nullptr);
    EXPECT_NE(boite->Bouton(QxBOK), nullptr);
    editeur.SetByIndex(QxConfirmation, {true, {QxBYes, QxBNo}});
    EXPECT_EQ(editeur.BoiteDialogue(), boite); // the same box
    EXPECT_EQ(boite->Boutons(), (TQxBDBoutons{QxBYes, QxBNo}));
    // A button taken out of the set is no longer found, and Bouton answers null for it.
    EXPECT_EQ(boite->Bouton(QxBOK), nullptr);
    EXPECT_NE(boite->Bouton(QxBYes), nullptr);

    // A title set on a plain box shows there, and stays when the kind changes.
    editeur.SetByIndex(QxBoite, {true, {QxBFermer}});
    editeur.SetTypeCourant(QxBoite);
    editeur.SetTitre(QStringLiteral("Nouveau titre"));
    EXPECT_EQ(static_cast<TQxBoiteDeDialogueGenerale*>(editeur.BoiteDialogue())->Caption(),
              QStringLiteral("Nouveau titre"));
    // The assistant box is another class than the plain box, so its caption can only come from the
    // title held by the editor.
    editeur.SetTypeCourant(QxAide);
    auto* fiche = qobject_cast<TQxMrFicheEditeur*>(editeur.BoiteDialogue());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), QStringLiteral("Nouveau titre"));
}

TEST_F(TexteAideStocke, LoadingTheKindAlreadyCurrentRebuildsNothing)
{
    EcrireAide("AideAssistant", "TexteRiche = '<p>Un conseil.</p>'\nTitre = 'Conseil'\nTypeCourant = QxAide\n");
    TQxTraductionEditeur editeur;
    // The editor starts on QxAide and the stored text is also QxAide, so the box must remain this
    // very object while its text and caption change.
    TQxCustomBoiteDeDialogue* avant = editeur.BoiteDialogue();
    editeur.ChargerCle("AideAssistant");
    EXPECT_EQ(editeur.BoiteDialogue(), avant);
    EXPECT_EQ(editeur.CadreEditeur()->Editeur()->toPlainText(), QStringLiteral("Un conseil."));
    EXPECT_EQ(static_cast<TQxMrFicheEditeur*>(avant)->Caption(), QStringLiteral("Conseil"));

    // A description naming a kind it does not allow keeps the box of a kind it allows.
    EcrireAide("AideIncoherente", "Confirmation.Possible = Faux\nTypeCourant = QxConfirmation\n");
    // The file forbids QxConfirmation and names it as current all the same. The contradiction is
    // settled in favour of QxAide, already current and allowed, so the box is not rebuilt.
    editeur.ChargerCle("AideIncoherente");
    EXPECT_EQ(editeur.BoiteDialogue(), avant);
    EXPECT_EQ(editeur.TypeCourant(), QxAide);
}

TEST_F(TexteAideStocke, AKeyWithoutReadableTextFailsNamingIt)
{
    // The first line is valid and the unknown property stands on the second, which is why the
    // expected message says "ligne 2".
    EcrireAide("AideAbimee", "Titre = 'a'\nCouleur = 3\n");
    const struct {
        const char* cle;
        const char* message;
    } cas[] = {
        {"AideAbsente", "Aucun texte d'aide n'est enregistré sous la clé «\u00a0AideAbsente\u00a0»."},
        {"../AideTest", "Aucun texte d'aide n'est enregistré sous la clé «\u00a0../AideTest\u00a0»."},
        {"AideAbimee", "Le texte d'aide «\u00a0AideAbimee\u00a0» ne peut pas être lu\u00a0: ligne 2 : propriété « Couleur » "
                       "inconnue."},
    };
    for (const auto& c : cas) {
        // Counted before the call and compared after the exception, to catch an editor or box left
        // behind on the error path.
        const size_t fenetres = QApplication::topLevelWidgets().size();
        try {
            ExecuterEditeurTraduction(c.cle, nullptr);
            // Reached only when no exception was thrown; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.cle;
        } catch (const ETexteAideIntrouvable& e) {
            EXPECT_EQ(e.Message, c.message);
        }
        EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);
        // The help buttons' routine says it in a message instead.
        vok::test::MessagesEnregistres messages;
        // Same key and same message, but shown to the user instead of thrown, and the result is 0.
        // The recorder must exist before this call to catch the message.
        EXPECT_EQ(AfficherTexteAide(c.cle, nullptr), 0);
        EXPECT_EQ(messages.Textes(), std::vector<std::string>{c.message});
    }
    // An empty key means no help text at all: it gives 0 without an exception, unlike a key that
    // is not found.
    EXPECT_EQ(ExecuterEditeurTraduction("", nullptr), 0);
}

TEST_F(TexteAideStocke, TheHelpButtonShowsTheStoredTextAndAnswersItsButton)
{
    // The banner's help button goes through the routine the start-up installed.
    TQxPanelTitre bandeau;
    // The key and the button are set before the click; the button's control is fetched inside the
    // first lambda, when the click is made.
    bandeau.resize(300, 24);
    bandeau.SetBoutonAide(true);
    bandeau.SetIdentifiantAide("AideTest");
    bandeau.show();
    TQxCustomBoiteDeDialogue* vue = nullptr;
    QString texte;
    // The first lambda opens the modal box and blocks until it closes; the second runs on the open
    // box and must close it. The number returned, 1 here, counts the boxes answered.
    const int n = RepondreAuxModales([&] { CliquerBoutonAide(bandeau.BoutonAideControle()); }, [&](QWidget& modale) {
        vue = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
        ASSERT_NE(vue, nullptr);
        ASSERT_NE(qobject_cast<TQxConfirmation*>(vue), nullptr);
        const auto* cadre = qobject_cast<TQxSkinCadreEditeur*>(vue->Cadre());
        ASSERT_NE(cadre, nullptr);
        // Copied out because the box and its frame may be gone once the modal loop has ended.
        texte = cadre->Editeur()->toPlainText();
        EXPECT_EQ(cadre->Mode(), QxMVisualisation);
        // Twips become pixels at 1440 to the inch, so at 96 dpi the 5669 of the description gives
        // 377.9. The margin of one pixel absorbs the rounding, and the vertical resolution serves
        // for both directions.
        EXPECT_NEAR(vue->ClientWidth(), 5669.0 * cadre->logicalDpiY() / 1440, 1.0);
        EXPECT_NEAR(vue->ClientHeight(), 2835.0 * cadre->logicalDpiY() / 1440, 1.0);
        EXPECT_EQ(vue->Boutons(), (TQxBDBoutons{QxBCancel, QxBOK}));
        vok::test::Capturer(*vue, QStringLiteral("aide-confirmation"));
        // On a real display, the box once painted on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(vue));
        // Lets the pending paint events run before the screen is captured.
        QApplication::processEvents();
        vok::test::CapturerEcran(QStringLiteral("aide-confirmation-ecran"));
        CliquerBoutonAide(vue->Bouton(QxBCancel));
    });
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Voulez-vous vraiment continuer ?"))) << texte.toStdString();

    // Run directly, the modal result of the button that closed it comes back; the box goes with the editor.
    const size_t fenetres = QApplication::topLevelWidgets().size();
    // Starts at -1, a value that differs both from the 0 of a failure and from the 1 expected for
    // OK.
    int32_t resultat = -1;
    RepondreAuxModales([&] { resultat = CrochetsDeFicheArrondie().EditerTraduction("AideTest"); },
                       [&](QWidget& modale) {
                           CliquerBoutonAide(static_cast<TQxCustomBoiteDeDialogue&>(modale).Bouton(QxBOK));
                       });
    EXPECT_EQ(resultat, 1);
    // Objects given to deleteLater wait for the event loop, which is not running here. Delivering
    // those events by hand lets the count below see the windows really gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);
}
