/*
 * Tests the two wait windows of printing: the progress window, with its text, gauge and stop
 * button, and the default wait that ExecuterSousPatienceImp shows around a piece of work. The
 * fixture keeps another window open, whose enabled state tells whether the wait holds the rest of
 * the program back. The same state is read again afterwards, also when the work throws or the
 * window is destroyed without being hidden.
 */
#include "printing/ui/FicheImpressionPatienter.h"
#include "printing/ui/PatieImp.h"

#include "controls/waits/VclJauge.h"
#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"
#include "support/MessagesEnregistres.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace patience_imp_test {

using vok::test::MessagesEnregistres;

// Another window of the program, which the wait windows disable while they show.
class AttenteImpression : public ::testing::Test {
protected:
    // Shown before a wait starts, since its enabled state is what the tests watch.
    AttenteImpression() { autre.show(); }
    QWidget autre;
};

TEST_F(AttenteImpression, StoppingAsksOnceAndOnlyYesStops)
{
    for (const int32_t reponse : {ResultatMessage::Oui, ResultatMessage::Non}) {
        SCOPED_TRACE(reponse);
        // The recorder answers each question with this value, so no message box waits for a user.
        MessagesEnregistres messages(reponse);
        TFicheImpressionPatienter fiche(true, "Impression en cours");
        fiche.Afficher();
        QTest::mouseClick(fiche.Interrompre, Qt::LeftButton);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicheImpressionPatienterVoulezVousInterrompre"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
        EXPECT_EQ(fiche.Interrompu(), reponse == ResultatMessage::Oui);
        QTest::mouseClick(fiche.Interrompre, Qt::LeftButton);
        // After a yes the stop is settled and a second click asks nothing more, so the count stays
        // at 1. After a no the question comes again and makes 2.
        EXPECT_EQ(messages.Nombre(), reponse == ResultatMessage::Oui ? 1u : 2u);
    }
}

TEST_F(AttenteImpression, ALongTextWidensTheProgressWindowAndAShortOneDoesNot)
{
    TFicheImpressionPatienter fiche(true, "Court");
    EXPECT_EQ(fiche.width(), 183);
    EXPECT_EQ(fiche.LabelGeneration->text(), QStringLiteral(" Court"));
    const std::string long_ = "Génération des pages de l'emploi du temps de tous les professeurs";
    fiche.TexteInfoProgression(long_);
    const int largeur =
        QFontMetrics(fiche.LabelGeneration->font()).horizontalAdvance(QStringLiteral("  ") + QString::fromStdString(long_));
    // The window is as wide as the text measured with two leading spaces, plus 12 pixels. The
    // short text at the start stays within the initial 183.
    EXPECT_EQ(fiche.width(), largeur + 12);
    fiche.TexteInfoProgression("Court");
    // The window grows but does not shrink back, so its width does not jump from one text to the
    // next.
    EXPECT_EQ(fiche.width(), largeur + 12);
    fiche.ValeurMax(20);
    fiche.Valeur(5);
    fiche.Avancer(3);
    // Valeur sets the position and Avancer adds to it: 5 + 3 = 8 out of 20.
    EXPECT_EQ(fiche.Jauge->Progress(), 8u);
    EXPECT_EQ(fiche.Jauge->Arrive(), 20u);
}

TEST_F(AttenteImpression, OtherWindowsAreDisabledWhileItShows)
{
    {
        TFicheImpressionPatienter fiche(false, "Patientez");
        fiche.Afficher();
        EXPECT_FALSE(autre.isEnabled());
        fiche.Masquer();
        EXPECT_TRUE(autre.isEnabled());
        // Shown again and left so: the end of the block destroys a visible window, and its
        // destructor alone has to enable the others.
        fiche.Afficher();
        EXPECT_FALSE(autre.isEnabled());
    }
    EXPECT_TRUE(autre.isEnabled()) << "la fenêtre détruite sans être cachée";
}

TEST_F(AttenteImpression, TheDefaultWaitRunsTheWorkAndGoesWhateverHappens)
{
    // The starting values are the opposite of what the first run expects, so work that was never
    // run would fail the checks.
    struct Vu {
        bool Visible = false, AutreActif = true, Bouton = false, Jauge = false;
    };
    const auto executer = [&](bool jauge, bool bouton, bool panne) {
        Vu vu;
        try {
            ExecuterSousPatienceImp(
                "Préparation des pages",
                [&](ProgressionImpression& progression) {
                    // The work only receives the progress interface. The cast reaches the window
                    // behind it, and throws if another kind of window was used.
                    auto& fenetre = dynamic_cast<TPatienterImp&>(progression);
                    // Copied while the work runs, because the window is gone when
                    // ExecuterSousPatienceImp returns.
                    vu = {fenetre.isVisible(), autre.isEnabled(), fenetre.Interrompre->isVisibleTo(&fenetre),
                          fenetre.PanelJauge->isVisibleTo(&fenetre)};
                    progression.Avancer(1);
                    if (panne)
                        throw Exception("panne");
                },
                jauge, bouton);
            // Reached only if nothing was thrown; the handler below expects the contrary, so an
            // exception lost or made up on the way fails either way.
            EXPECT_FALSE(panne);
        } catch (const Exception& e) {
            EXPECT_TRUE(panne);
            EXPECT_EQ(e.Message, "panne");
        }
        EXPECT_TRUE(autre.isEnabled());
        // Hiding would not be enough: a window kept alive would still be among the top-level
        // widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_EQ(dynamic_cast<TPatienterImp*>(w), nullptr) << "la fenêtre est libérée";
        return vu;
    };
    Vu vu = executer(true, true, false);
    EXPECT_TRUE(vu.Visible);
    EXPECT_FALSE(vu.AutreActif);
    EXPECT_TRUE(vu.Bouton);
    EXPECT_TRUE(vu.Jauge);
    // The second run asks for neither gauge nor button and fails in its work, so the clean-up is
    // also checked with an exception passing through.
    vu = executer(false, false, true);
    EXPECT_FALSE(vu.Bouton) << "personne ne lit l'arrêt demandé";
    EXPECT_FALSE(vu.Jauge);
}

TEST_F(AttenteImpression, AnInstalledWaitTakesThePlaceOfTheDefault)
{
    std::vector<std::string> textes;
    {
        // The replacement is handed the work but does not call it, so lancee stays false. The end
        // of the block takes the hook out, and the next call runs the default wait again.
        TInstallationCrochet remplacement(CrochetsDePatienceImp().Executer,
                                          [&](const std::string& texte, const TProcedureSousPatienceImp&, bool, bool) {
                                              textes.push_back(texte);
                                          });
        bool lancee = false;
        ExecuterSousPatienceImp("Publication", [&](ProgressionImpression&) { lancee = true; }, false, false);
        EXPECT_FALSE(lancee);
    }
    EXPECT_EQ(textes, std::vector<std::string>{"Publication"});
    bool lancee = false;
    ExecuterSousPatienceImp("Impression", [&](ProgressionImpression&) { lancee = true; }, false, false);
    EXPECT_TRUE(lancee);
}

TEST_F(AttenteImpression, TheWaitWindowWidensForALongText)
{
    TPatienterImp courte("Patientez");
    EXPECT_EQ(courte.width(), 172);
    const std::string long_ = "Préparation des courriers électroniques de tous les responsables";
    TPatienterImp longue(long_);
    // The measure must use the same font as the window's label, or the widths below would not
    // match.
    QFont police(QStringLiteral("Arial"), 10);
    police.setBold(true);
    const int w = QFontMetrics(police).horizontalAdvance(QString::fromStdString(long_));
    // A text measured at 400 pixels gives a window of 416 and a label of 404.
    EXPECT_EQ(longue.width(), w + 16);
    EXPECT_EQ(longue.Texte->width(), w + 4);
    EXPECT_EQ(longue.Interrompre->text(), QStringLiteral("  ") + QString::fromStdString(TraduireCle("PatieImpInterrompre")));
}

} // namespace patience_imp_test
