/*
 * Tests the helpers around lists, windows and dialogs: fitting column widths, splitting text,
 * drawing cell text, finding the next control, raising a window, and the file and check box
 * dialogs. Most need only a widget built on the spot and a comparison of geometry or return
 * values. The dialogs block, so they go through RepondreAuxModales, which takes the call that
 * opens the dialog and a second function that answers it while it is open. That second function
 * must close the dialog, by rejecting it or clicking a button, for the first to return.
 */
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/RetaillageColonnes.h"
#include "controls/lists/UtilitairesFenetres.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/AfficherMessage.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_utilitaires_fenetres {

// A list of three columns "A", "B", "C" without fixed column.
std::unique_ptr<TQxSkinListe> ListeABC()
{
    auto liste = std::make_unique<TQxSkinListe>();
    liste->Liste()->SetFixedCols(0);
    for (const char* nom : {"A", "B", "C"})
        liste->AjouterColonne(nom, 50, nullptr, nullptr, nullptr, nullptr, "");
    liste->resize(400, 150);
    return liste;
}

// Fills every slot of the width table with one value, so the result of a fit does not depend on
// which slot is used.
TLargeursRetaillage Partout(int32_t largeur)
{
    TLargeursRetaillage l{};
    l.fill(largeur);
    return l;
}

TEST(RetaillageColonnes, TheWidthTableTakesItsValuesFromTheTenthDown)
{
    // Zeros passed in the middle come out at the end: 130, 160 and 180 keep their places, the four
    // 205 follow directly, and the last three slots hold 0.
    EXPECT_EQ(RemplirLargeursColonne(130, 160, 180, 0, 0, 0, 205, 205, 205, 205),
              (TLargeursRetaillage{130, 160, 180, 205, 205, 205, 205, 0, 0, 0}));
}

TEST(RetaillageColonnes, ColumnsGrowOrShrinkByTheirStepAndTheFillerTakesTheLastPixels)
{
    struct Cas {
        const char* quoi;
        int32_t cible;
        int32_t minimum;
        bool remplissage;
        // The needed width after fitting: exactly the target, or where the minimums stop it.
        bool exacte;
    };
    // Columns move by steps of 7, which need not land on the target; the filler B absorbs the
    // rest, so 400 and 100 are met exactly. Without a filler the total may only pass 403. With
    // minimums of 40 the three columns need at least 120, so a target of 20 cannot be reached.
    const std::vector<Cas> cas = {
        {"wider, with a filler", 400, 10, true, true},
        {"narrower, with a filler", 100, 10, true, true},
        {"narrower than the minimums allow", 20, 40, true, false},
        {"wider, without a filler", 403, 10, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::unique_ptr<TQxSkinListe> liste = ListeABC();
        TRetaillageAutoColonnesListe r(liste.get());
        for (const char* nom : {"A", "B", "C"})
            r.AjouterColonne(nom, Partout(60), 7, c.remplissage && std::string(nom) == "B", Partout(c.minimum));
        EXPECT_TRUE(r.Ajuster(c.cible));
        // Measured after the fit. Of the two inexact cases, only the target of 20 is below 100 and
        // takes the branch that checks the minimums; 403 goes to the last one.
        const int32_t besoin = liste->LargeurNecessaire();
        if (c.exacte)
            EXPECT_EQ(besoin, c.cible);
        else if (c.cible < 100) {
            // At their minimums and still too wide: nothing went under them.
            for (const char* nom : {"A", "B", "C"})
                EXPECT_EQ(liste->LargeurColonneNommee(nom), c.minimum) << nom;
        } else
            EXPECT_GE(besoin, c.cible);
    }
}

TEST(UtilitairesFenetres, TheTextIsSplitAtItsLastDelimiter)
{
    // Each character of the second string is a delimiter by itself, and the one split at belongs
    // to neither part. Without a delimiter the text is unchanged and the tail is empty, the same
    // tail as for a text ending in one.
    const std::vector<std::vector<std::string>> cas = {
        // text, delimiters, text after, tail
        {"a.b.c", ".", "a.b", "c"},
        {"abc", ".", "abc", ""},
        {"dossier/fichier.txt", "/\\", "dossier", "fichier.txt"},
        {"fin.", ".", "fin", ""},
    };
    for (const auto& c : cas) {
        // The tail starts as "x" so that an empty result proves it was written.
        std::string texte = c[0], queue = "x";
        SeparerAuDernierDelimiteur(texte, c[1], queue);
        EXPECT_EQ(texte, c[2]) << c[0];
        EXPECT_EQ(queue, c[3]) << c[0];
    }
}

TEST(UtilitairesFenetres, ACellTextIsDrawnGreyWhenAskedAndMovesTheLeftEdgePastItself)
{
    auto liste = std::make_unique<TQxSkinListe>();
    liste->Liste()->SetFixedCols(0);
    liste->Liste()->SetFixedRows(0);
    std::vector<int32_t> gauches;
    liste->AjouterColonne(
        "A", 300, nullptr, nullptr,
        [&](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            // Works on a copy, because drawing moves the left edge of the rectangle it is given
            // and the caller's cell must not shift.
            QRect cellule = r;
            gauches.push_back(cellule.left());
            DessinerTexteCelluleListe(l, cellule, QStringLiteral("MMMM"), true, true, Qt::AlignLeft, true, false);
            gauches.push_back(cellule.left());
            DessinerTexteCelluleListe(l, cellule, QStringLiteral("MMMM"), false, false, Qt::AlignLeft, true, false);
            gauches.push_back(cellule.left());
        },
        nullptr, "");
    liste->SetRowCount(1);
    liste->resize(320, 60);
    // The capture makes the list paint, which is when the drawing function runs and fills the
    // positions. It may paint more than once, so at least three positions are required and the
    // first three are used.
    const QImage image = vok::test::Capturer(*liste, QStringLiteral("texte-cellule-liste"));
    ASSERT_GE(gauches.size(), 3u);
    // Must match the font the cell text is drawn with, bold included, or the expected width would
    // be wrong.
    QFont police(QStringLiteral("Arial"), 7);
    police.setBold(true);
    EXPECT_EQ(gauches[1] - gauches[0], QFontMetrics(police).horizontalAdvance(QStringLiteral("MMMM")) + 2);
    // Without `avancer` the edge stays; the grey of the first text does not reach the second.
    EXPECT_EQ(gauches[2], gauches[1]);
    bool gris = false, noir = false;
    for (int32_t x = 0; x < image.width(); ++x)
        for (int32_t y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            gris |= c == QColor(0x80, 0x80, 0x80);
            // Black counts only to the right of the first text, so it can come only from beyond
            // the grey one and shows that the second text was drawn in its own colour.
            noir |= c == QColor(Qt::black) && x > gauches[1];
        }
    EXPECT_TRUE(gris);
    EXPECT_TRUE(noir);
}

TEST(UtilitairesFenetres, AMultiListPanelsScreenRectangleFollowsItsParent)
{
    TQxMultiListes seul;
    seul.setGeometry(30, 40, 120, 90);
    // Without a parent the panel's own position is ignored: the rectangle starts at 0, 0 and only
    // the size is kept. With a parent, the position is converted to screen coordinates.
    EXPECT_EQ(RectangleEcranMultiListes(&seul), QRect(0, 0, 120, 90));
    QWidget fenetre;
    fenetre.setGeometry(100, 100, 400, 300);
    auto* panneau = new TQxMultiListes(&fenetre);
    panneau->setGeometry(30, 40, 120, 90);
    EXPECT_EQ(RectangleEcranMultiListes(panneau), QRect(fenetre.mapToGlobal(QPoint(30, 40)), QSize(120, 90)));
}

TEST(UtilitairesFenetres, TheNextControlWrapsRoundAndSkipsThoseThatCannotTakeTheFocus)
{
    QWidget conteneur;
    auto* seul = new QLineEdit(&conteneur);
    auto* inactif = new QPushButton(&conteneur);
    inactif->setEnabled(false);
    // The only candidate is its own successor in both directions, since the disabled button is
    // skipped. None of these widgets has been shown, so being off screen does not rule a control
    // out.
    EXPECT_EQ(ControleSuivant(&conteneur, seul, true, true, true), seul);
    EXPECT_EQ(ControleSuivant(&conteneur, seul, false, true, true), seul);

    // Qt's default focus order follows creation, so creating these in another order would change
    // the answers expected below.
    auto* second = new QLineEdit(&conteneur);
    auto* cadre = new QWidget(&conteneur);
    auto* enfant = new QLineEdit(cadre);
    EXPECT_EQ(ControleSuivant(&conteneur, seul, true, true, true), second);
    // Forward past the last one comes back to the first; the child of a frame counts unless the parent must be
    // the container.
    EXPECT_EQ(ControleSuivant(&conteneur, second, true, true, true), seul);
    EXPECT_EQ(ControleSuivant(&conteneur, second, true, false, true), enfant);
    // Backwards from the first control wraps to the last one directly in the container; the child
    // of the frame is passed over because the parent must be the container.
    EXPECT_EQ(ControleSuivant(&conteneur, seul, false, true, true), second);
    // A control outside the order starts from the last one going forward.
    QLineEdit dehors;
    EXPECT_EQ(ControleSuivant(&conteneur, &dehors, true, true, true), seul);
    QWidget vide;
    // With nothing to choose from the answer is null, so callers have to test it before giving it
    // the focus.
    EXPECT_EQ(ControleSuivant(&vide, nullptr, true, true, true), nullptr);
}

TEST(UtilitairesFenetres, AWindowPutAboveTheOthersKeepsItsPlace)
{
    // The answer tells whether there was nothing to do: true for no window or one already above
    // the others, false for the call that actually raises it.
    EXPECT_TRUE(MettreAuPremierPlan(nullptr));
    QWidget fenetre;
    fenetre.setGeometry(40, 50, 200, 100);
    EXPECT_FALSE(EstAuPremierPlan(&fenetre));
    EXPECT_FALSE(MettreAuPremierPlan(&fenetre));
    EXPECT_TRUE(EstAuPremierPlan(&fenetre));
    EXPECT_EQ(fenetre.geometry(), QRect(40, 50, 200, 100));
    // The window is brought up without taking the activation, so raising it does not steal the
    // keyboard from the one in use.
    EXPECT_TRUE(fenetre.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(MettreAuPremierPlan(&fenetre));
}

TEST(UtilitairesFenetres, TheFileDialogsAreTheProgramsOwnWithTheValidationCaptionGiven)
{
    for (const bool ouvrir : {true, false}) {
        QString libelle;
        bool propre = false;
        QString fichier;
        // Runs the dialog and counts the answers given; exactly one is expected, so a second
        // dialog or none at all would show.
        const int reponses = vok::test::RepondreAuxModales(
            [&] {
                EXPECT_FALSE(ouvrir ? OuvrirFichier(nullptr, QStringLiteral("Importer"), QString(), fichier,
                                                    QStringLiteral("Importer"))
                                    : EnregistrerFichier(nullptr, QStringLiteral("Exporter"), QString(), fichier,
                                                         QStringLiteral("Exporter")));
            },
            [&](QWidget& modale) {
                auto* dialogue = qobject_cast<QFileDialog*>(&modale);
                ASSERT_NE(dialogue, nullptr);
                // Caption and option are copied out while the dialog is open, as it cannot be
                // relied on after the call returns.
                libelle = dialogue->labelText(QFileDialog::Accept);
                propre = dialogue->testOption(QFileDialog::DontUseNativeDialog);
                // Rejecting it is what makes both file functions answer false.
                dialogue->reject();
            });
        EXPECT_EQ(reponses, 1);
        EXPECT_TRUE(propre);
        EXPECT_EQ(libelle, ouvrir ? QStringLiteral("Importer") : QStringLiteral("Exporter"));
    }
}

TEST(MessageCases, NotShownItAnswersAtOnceShownItGivesTheTicksBackAfterYes)
{
    TDescriptionMessageCases d;
    d.Genre = 1;
    d.Boutons = BoutonsMessage::Oui | BoutonsMessage::Non;
    // With showing turned off no dialog opens and the answer is a default one: 6, the value of
    // Yes, for Genre 1, and 1 for Genre 3.
    d.Afficher = false;
    d.Cases = {{QStringLiteral("Les cours"), {}, false}, {QStringLiteral("Les salles"), {}, true}};
    EXPECT_EQ(AfficherMessageCases(QStringLiteral("Copier"), QStringLiteral("Quoi ?"), d), 6);
    d.Genre = 3;
    EXPECT_EQ(AfficherMessageCases(QStringLiteral("Copier"), QStringLiteral("Quoi ?"), d), 1);

    d.Genre = 1;
    d.Afficher = true;
    // No must come before Yes. It leaves the description untouched, so the second round opens with
    // the same ticks, first box off and second on, that the answering function checks. After Yes
    // they would be swapped.
    for (const TQxBDBouton bouton : {QxBNo, QxBYes}) {
        QString ligne;
        const int reponses = vok::test::RepondreAuxModales(
            [&] { EXPECT_EQ(AfficherMessageCases(QStringLiteral("Copier"), QStringLiteral("Quoi ?"), d),
                            bouton == QxBYes ? 6 : 7); },
            [&](QWidget& modale) {
                // The check boxes are reached through an interface that QWidget does not know,
                // hence the dynamic cast; a null result means that another dialog has opened.
                auto* cases = dynamic_cast<IMessagesNCheckBox*>(&modale);
                ASSERT_NE(cases, nullptr);
                ligne = cases->Message();
                // Boxes are named by their position counted from 1, so "1" is Cases[0] and "2" is
                // Cases[1].
                EXPECT_FALSE(cases->CaseCochee(QStringLiteral("1")));
                EXPECT_TRUE(cases->CaseCochee(QStringLiteral("2")));
                cases->SetCaseCochee(QStringLiteral("1"), true);
                cases->SetCaseCochee(QStringLiteral("2"), false);
                auto& boite = static_cast<TQxCustomBoiteDeDialogue&>(modale);
                QTest::mouseClick(boite.Bouton(bouton), Qt::LeftButton, {}, QPoint(10, 10));
            });
        EXPECT_EQ(reponses, 1);
        EXPECT_EQ(ligne, QStringLiteral("Copier"));
        // No leaves the description as it was; Yes reads the ticks back.
        EXPECT_EQ(d.Cases[0].Cochee, bouton == QxBYes);
        EXPECT_EQ(d.Cases[1].Cochee, bouton != QxBYes);
    }
}

TEST(MessageCases, OKStaysGreyedUntilABoxIsTicked)
{
    TDescriptionMessageCases d;
    d.Boutons = BoutonsMessage::OK | BoutonsMessage::Annuler;
    // Ties the OK button to the boxes: it is enabled only while at least one is ticked.
    d.CaseRequise = true;
    d.Cases = {{QStringLiteral("Le père"), {}, false}, {QStringLiteral("La mère"), {}, false}};
    std::vector<bool> actifs;
    const int reponses = vok::test::RepondreAuxModales(
        [&] { EXPECT_EQ(AfficherMessageCases(QStringLiteral("Qui ?"), QString(), d), ResultatModal(QxBOK)); },
        [&](QWidget& modale) {
            auto* cases = dynamic_cast<IMessagesNCheckBox*>(&modale);
            ASSERT_NE(cases, nullptr);
            TQxbsSkinButton* ok = static_cast<TQxCustomBoiteDeDialogue&>(modale).Bouton(QxBOK);
            ASSERT_NE(ok, nullptr);
            // Read before anything is ticked, then after each change: off, on with box 2, off once
            // it is cleared, on with box 1. The third reading shows that the button follows the
            // boxes both ways.
            actifs.push_back(ok->isEnabled());
            cases->SetCaseCochee(QStringLiteral("2"), true);
            actifs.push_back(ok->isEnabled());
            cases->SetCaseCochee(QStringLiteral("2"), false);
            actifs.push_back(ok->isEnabled());
            cases->SetCaseCochee(QStringLiteral("1"), true);
            actifs.push_back(ok->isEnabled());
            // A disabled button ignores clicks, so the dialog can be closed this way only because
            // box 1 has just been ticked. That box is also the one that comes back ticked in the
            // description.
            QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(10, 10));
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(actifs, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(d.Cases[0].Cochee);
    EXPECT_FALSE(d.Cases[1].Cochee);
}

} // namespace test_utilitaires_fenetres
