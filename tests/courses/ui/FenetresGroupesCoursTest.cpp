// The replacement confirmation (its question for groups and parts, the swap button, Yes and No) and the group
// name entry (its size, 16 characters, the text returned untrimmed, Escape and « Fermer »), offscreen.

#include "courses/FixtureCommandesCours.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "courses/GroupesDeCours.h"
#include "courses/ui/FicCnfrm.h"
#include "courses/ui/FicSsGrp.h"
#include "framework/base/AfficherMessage.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>

namespace test_fenetres_groupes_cours {

using namespace vok::test;

// Two groups, ALPHA and BETA, exist before each test, and Confirmer plays the user: it takes the
// place of the message box, works on the panel handed to that box and records each question it
// reads. Results come back three ways: the return value, the pair passed by reference, and titre
// with questions.
class ConfirmationRemplacement : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        ASSERT_TRUE(groupes::CreerGroupe("ALPHA"));
        // The number is taken from the group table's current record right after the creation,
        // before the second creation moves it.
        alpha = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        ASSERT_TRUE(groupes::CreerGroupe("BETA"));
        beta = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    }
    // The user at the box: clicks the swap button `inversions` times, reads the question each time, answers.
    bool Confirmer(uint8_t genre, uint32_t& a, uint32_t& b, int inversions, int32_t reponse)
    {
        questions.clear();
        // The replacement box has to be in place before ConfirmerRemplacementRessource runs below;
        // it captures inversions and reponse by reference, which works because both live until
        // that call returns.
        TInstallationCrochet<TCrochetAfficherMessage> boite(
            CrochetsDuMessage().AfficherMessage,
            [&](bool, const std::string&, const std::string& t, uint8_t g, uint8_t boutons, PanneauMessage panneau,
                int32_t, int32_t, int32_t, bool) {
                titre = t;
                EXPECT_EQ(g, 1);
                EXPECT_EQ(boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
                auto* p = static_cast<QWidget*>(panneau);
                auto* question = p->findChild<QLabel*>(QStringLiteral("LabelQuestion"));
                auto* bouton = p->findChild<TBoutonInverser*>(QStringLiteral("BoutonInverser"));
                // An ASSERT cannot be used in a function that returns a value, so a missing child
                // is reported here and the check below answers No instead of using a null pointer.
                EXPECT_TRUE(question && bouton);
                if (!question || !bouton)
                    return ResultatMessage::Non;
                // After n swaps questions holds n + 1 texts, the opening one first.
                questions.push_back(question->text());
                for (int n = 0; n < inversions; ++n) {
                    bouton->FaireSurClick();
                    questions.push_back(question->text());
                }
                return reponse;
            });
        return ConfirmerRemplacementRessource(genre, a, b);
    }
    static QString Question(const char* le, const char* a, const char* la, const char* b)
    {
        // The four arguments are replaced in one pass, so a name that held a mark such as %1 would
        // stay as it is.
        return QStringLiteral("\r\n\r\n%1 '%2' remplacera %3 '%4' ?").arg(le, a, la, b);
    }
    uint32_t alpha = 0, beta = 0;
    std::string titre;
    std::vector<QString> questions;
};

TEST_F(ConfirmationRemplacement, LaQuestionNommeLesDeuxRessourcesDeSonGenre)
{
    uint32_t a = alpha, b = beta;
    EXPECT_TRUE(Confirmer(GenreRessource::Groupe, a, b, 0, ResultatMessage::Oui));
    EXPECT_EQ(titre, "Confirmation du remplacement");
    EXPECT_EQ(questions, std::vector<QString>{Question("Le groupe", "ALPHA", "le groupe", "BETA")});
    const uint32_t classe = Classe("3A");
    uint32_t p1 = Partie("LV1", classe), p2 = Partie("LV2", classe);
    // Copied first, because the call receives p1 and p2 by reference; a Yes without a swap must
    // leave the pair in its order.
    const uint32_t q1 = p1, q2 = p2;
    EXPECT_TRUE(Confirmer(GenreRessource::Partie, p1, p2, 0, ResultatMessage::Oui));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("\r\n\r\nLa partie '"))) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains(QStringLiteral("' remplacera la partie '"))) << questions[0].toStdString();
    EXPECT_EQ(std::pair(p1, p2), std::pair(q1, q2));
    // Another genre takes no article.
    uint32_t c1 = classe, c2 = Classe("3B");
    Confirmer(GenreRessource::Classe, c1, c2, 0, ResultatMessage::Oui);
    // With both articles empty the blanks around them remain: one before '3A' and two before '3B'.
    EXPECT_EQ(questions, std::vector<QString>{QStringLiteral("\r\n\r\n '3A' remplacera  '3B' ?")});
}

TEST_F(ConfirmationRemplacement, InverserEchangeLaPaireOuiLaRendNonRefuse)
{
    struct Cas {
        int inversions;
        int32_t reponse;
        bool attendu, echangee;
    };
    // Two swaps cancel out, one exchanges the pair, and a No keeps the exchange: after one swap
    // and a No the function returns false, yet a and b hold beta and alpha. A caller must
    // therefore test the result before using the pair.
    for (const Cas& c : {Cas{2, ResultatMessage::Oui, true, false}, Cas{1, ResultatMessage::Oui, true, true},
                         Cas{1, ResultatMessage::Non, false, true}, Cas{0, ResultatMessage::Non, false, false}}) {
        uint32_t a = alpha, b = beta;
        EXPECT_EQ(Confirmer(GenreRessource::Groupe, a, b, c.inversions, c.reponse), c.attendu) << c.inversions;
        EXPECT_EQ(std::pair(a, b), c.echangee ? std::pair(beta, alpha) : std::pair(alpha, beta)) << c.inversions;
        const QString droite = Question("Le groupe", "ALPHA", "le groupe", "BETA");
        const QString envers = Question("Le groupe", "BETA", "le groupe", "ALPHA");
        std::vector<QString> attendues = {droite};
        // Odd counts read reversed: for two swaps the list is droite, envers, droite.
        for (int n = 1; n <= c.inversions; ++n)
            attendues.push_back(n % 2 ? envers : droite);
        EXPECT_EQ(questions, attendues) << c.inversions;
    }
}

TEST_F(ConfirmationRemplacement, LaSaisieDuNomGardeSeizeCaracteresTelsQuels)
{
    auto fiche = CreerFicheHabillee<TFicheSaisieGroupe>();
    EXPECT_EQ(fiche->ClientWidth(), 207);
    EXPECT_EQ(fiche->ClientHeight(), 65);
    EXPECT_EQ(fiche->SaisieNomGroupe->maxLength(), 16);
    Capturer(*fiche, QStringLiteral("saisie-nom-groupe"));
    fiche.reset();
    ASSERT_TRUE(CrochetsDesGroupesCours().SaisirNomGroupe);

    struct Cas {
        const char* nom;
        std::function<void(QWidget&)> utilisateur;
        std::string defaut, attendu;
    };
    auto taper = [](const char* texte, bool valider) {
        // The pointer is kept by copy and read later, when the modal is up; the literals passed
        // below live that long.
        return [texte, valider](QWidget& modale) {
            auto* saisie = modale.findChild<TQxbsSkinEdit*>(QStringLiteral("SaisieNomGroupe"));
            ASSERT_NE(saisie, nullptr);
            // The field may open with the offered name, so it is emptied before typing.
            saisie->clear();
            QTest::keyClicks(saisie, QString::fromUtf8(texte));
            if (valider)
                QTest::mouseClick(modale.findChild<TQxbsSkinButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
            else
                QTest::keyClick(saisie, Qt::Key_Escape);
        };
    };
    // Of the eighteen letters typed, A to R, sixteen are kept, up to P. Escape and CancelBtn give
    // an empty string even when ANCIEN was offered: a cancelled entry does not fall back on the
    // offered name.
    const Cas cas[] = {
        {"blank kept", taper("x ", true), "", "x "},
        {"cut at 16", taper("ABCDEFGHIJKLMNOPQR", true), "", "ABCDEFGHIJKLMNOP"},
        {"Escape", taper("NOUVEAU", false), "ANCIEN", ""},
        {"Fermer", [](QWidget& m) { QTest::mouseClick(m.findChild<TQxbsSkinButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton); }, "ANCIEN",
         ""},
        {"offered name validated", [](QWidget& m) { QTest::mouseClick(m.findChild<TQxbsSkinButton*>(QStringLiteral("OKBtn")), Qt::LeftButton); },
         "ANCIEN", "ANCIEN"},
    };
    for (const Cas& c : cas) {
        // A value no case expects, so that a hook that never ran fails even where the empty string
        // is expected.
        std::string resultat = "?";
        const int n = RepondreAuxModales([&] { resultat = CrochetsDesGroupesCours().SaisirNomGroupe(c.defaut); },
                                         c.utilisateur);
        EXPECT_EQ(n, 1) << c.nom;
        EXPECT_EQ(resultat, c.attendu) << c.nom;
    }
}

} // namespace test_fenetres_groupes_cours
