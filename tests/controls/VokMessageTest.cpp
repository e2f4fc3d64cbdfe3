/*
 * Checks message boxes from the call to the answer: queueing, titles, colours, buttons, layout,
 * and what happens when windows vanish or an exception is thrown while a box is up. One shared
 * form owns the labels, pictures and buttons, and lends its panels to each box while it shows, so
 * several tests check that they come back. Most tests replace the modal loop by a function that
 * receives the box, reads it and returns an answer. The last two run real modal boxes and answer
 * them with keys and clicks. A call that is not to be shown at once joins a queue, which the next
 * immediate call empties first.
 */
#include "controls/dialogs/VokMessage.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vok::test::Capturer;
using vok::test::EtendueEncre;
using vok::test::RepondreAuxModales;

// Shortens the call to what the tests vary. With maintenant false the box is queued and the call
// answers at once; otherwise it returns the answer to the last box shown.
int32_t Montrer(const std::string& texte, uint8_t genre, uint8_t boutons, bool maintenant = true,
                QWidget* panneau = nullptr, const std::string& titre = "")
{
    return AfficherMessage(true, texte, titre, genre, boutons, panneau, 0, 0, 0, maintenant);
}

// What a box shows, read while it is up.
struct VueBoite {
    QString Titre;
    QString Texte;
    QString LibelleTitre;
    QSize Client;
    std::vector<QString> Boutons;  // visible, left to right
    // Captions of the buttons for Return and for Escape, empty when the row has none.
    QString Defaut, Echap;
    QColor Couleur;
    // Points to a label of the shared form, to be compared with that form's pictures. Null when
    // the box shows none.
    QLabel* Image = nullptr;
    bool Barre = false;
    int LargeurLabels = 0;
};

// Copies the state out while the box is up, because the next box reuses the same labels and
// buttons. The texts are read from the shared form, but the buttons are looked for under the box,
// where their panel sits for the time being.
VueBoite Lire(TVokMessageForm& f)
{
    TVokMessageJPEG& p = FormeMessages();
    VueBoite v;
    v.Titre = f.windowTitle();
    v.Texte = p.LabelTexte->text();
    v.LibelleTitre = p.LabelTitre->text();
    v.Client = f.size();
    std::vector<TVokSpeedButton*> visibles;
    // isHidden is the right test here: the box itself is not shown when read this way, so
    // isVisible would be false for every button.
    for (TVokSpeedButton* b : f.findChildren<TVokSpeedButton*>())
        if (!b->isHidden())
            visibles.push_back(b);
    // findChildren follows the order of the children, not their place on screen.
    std::sort(visibles.begin(), visibles.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (TVokSpeedButton* b : visibles) {
        v.Boutons.push_back(b->Caption().trimmed());
        if (b->Default())
            v.Defaut = b->Caption().trimmed();
        if (b->Cancel())
            v.Echap = b->Caption().trimmed();
    }
    v.Couleur = f.palette().color(QPalette::Window);
    for (QLabel* l : {p.ImageInformationND, p.ImageConfirmationND, p.ImageAideND})
        if (!l->isHidden())
            v.Image = l;
    v.Barre = !p.ScrollBarTitreEtTexte->isHidden();
    v.LargeurLabels = p.LabelTexte->width();
    return v;
}

// Boxes are read and answered without their modal loop.
class BoiteMessage : public ::testing::Test {
protected:
    std::vector<VueBoite> vues;
    // Read each time a box comes up, so a test can change it between two calls.
    int32_t reponse = ResultatMessage::OK;
    // Stands in for the modal loop during the test. A test may set up another one for a while;
    // when that goes, this one serves again. It is declared last, so it goes before the members it
    // writes to.
    MontreurMessageTemporaire montreur{[this](TVokMessageForm& f) {
        vues.push_back(Lire(f));
        return reponse;
    }};

    // A box left in the queue would come up in a later test, so each test must end with none
    // waiting.
    void TearDown() override { EXPECT_EQ(NombreMessagesEnAttente(), 0u); }
};

TEST_F(BoiteMessage, NotShownAnswersAtOnce)
{
    struct Cas {
        uint8_t boutons;
        int32_t attendu;
    };
    // A box that is not shown answers as its default button would: 6 for a row with "Oui", 1 for
    // "Fermer" or "Valider".
    for (const Cas& c : {Cas{3, 6}, Cas{8, 1}, Cas{12, 1}, Cas{7, 6}})
        EXPECT_EQ(AfficherMessageParDefaut(false, "Rien", "", 0, c.boutons, nullptr, 0, 0, 0, true), c.attendu)
            << int(c.boutons);
    EXPECT_TRUE(vues.empty());
    EXPECT_EQ(NombreMessagesEnAttente(), 0u);
}

TEST_F(BoiteMessage, QueuedBoxesShowInCallOrderWithTheLastResult)
{
    // A queued call cannot wait for its answer and returns 2 straight away.
    EXPECT_EQ(Montrer("premier", 3, 8, false), 2);
    EXPECT_EQ(Montrer("deuxième", 3, 8, false), 2);
    EXPECT_TRUE(vues.empty());
    reponse = ResultatMessage::Non;
    // The immediate call first shows the two waiting boxes, then its own.
    EXPECT_EQ(Montrer("troisième", 1, 3), ResultatMessage::Non);
    ASSERT_EQ(vues.size(), 3u);
    EXPECT_EQ(vues[0].Texte, QStringLiteral("premier"));
    EXPECT_EQ(vues[1].Texte, QStringLiteral("deuxième"));
    EXPECT_EQ(vues[2].Texte, QStringLiteral("troisième"));
}

TEST_F(BoiteMessage, CaptionColourAndPictureByKind)
{
    TVokMessageJPEG& p = FormeMessages();
    const QString mot = MotTitreMessage();
    // Titles begin with the program's name, here that of the test executable.
    EXPECT_EQ(mot, QStringLiteral("test_controls"));
    struct Cas {
        uint8_t genre, boutons;
        const char* titre;
        TColor couleur;
        QLabel* image;
    };
    // For kind 0 the title depends on the buttons too: 8 gives "Information", while 3 and 12,
    // which offer a choice, give "Confirmation". The unknown kind 9 falls back to green, with no
    // title and no picture.
    for (const Cas& c : {Cas{0, 8, "Information", CouleurRGB(0x99, 0xCC, 0x99), p.ImageInformationND},
                         Cas{0, 3, "Confirmation", CouleurRGB(0x99, 0xCC, 0x99), p.ImageInformationND},
                         Cas{0, 12, "Confirmation", CouleurRGB(0x99, 0xCC, 0x99), p.ImageInformationND},
                         Cas{1, 3, "Confirmation", CouleurRGB(0xCC, 0x99, 0x99), p.ImageConfirmationND},
                         Cas{2, 8, "Conseil", CouleurRGB(0x99, 0xCC, 0x99), p.ImageInformationND},
                         Cas{3, 8, "Information", CouleurRGB(0x99, 0xCC, 0x99), p.ImageInformationND},
                         Cas{4, 8, "Aide", CouleurRGB(0x99, 0xCC, 0xCC), p.ImageAideND},
                         Cas{5, 8, "Alerte", CouleurRGB(0xFF, 0x00, 0x00), nullptr},
                         Cas{9, 8, nullptr, CouleurRGB(0x99, 0xCC, 0x99), nullptr}}) {
        // Drops the previous case, so that vues[0] is the box of this one.
        vues.clear();
        Montrer("Texte", c.genre, c.boutons);
        ASSERT_EQ(vues.size(), 1u);
        EXPECT_EQ(vues[0].Titre, c.titre ? mot + QStringLiteral(" - ") + QString::fromUtf8(c.titre) : QString())
            << int(c.genre);
        EXPECT_EQ(vues[0].Couleur, QCouleur(c.couleur)) << int(c.genre);
        EXPECT_EQ(vues[0].Image, c.image) << int(c.genre);
    }
}

TEST_F(BoiteMessage, ButtonRowsWithDefaultAndEscape)
{
    struct Cas {
        uint8_t boutons;
        std::vector<QString> rangee;
        QString defaut, echap;
    };
    const QString oui = QStringLiteral("&Oui"), non = QStringLiteral("&Non"), annuler = QStringLiteral("Annuler");
    // The values add up: 1 for "Oui", 2 for "Non", 4 for "Annuler", so 7 shows the three. 195 is 3
    // with 64 and 128, which bring the two "pour tous" buttons. 8 alone shows "Fermer", but 12
    // shows "Annuler" and "Valider". Combinations without a row of their own, such as 9, show no
    // button.
    for (const Cas& c : {Cas{7, {oui, non, annuler}, oui, annuler}, Cas{3, {oui, non}, oui, non},
                         Cas{12, {annuler, QStringLiteral("Valider")}, QStringLiteral("Valider"), annuler},
                         Cas{8, {QStringLiteral("Fermer")}, QStringLiteral("Fermer"), QStringLiteral("Fermer")},
                         Cas{5, {oui, annuler}, oui, annuler},
                         Cas{195, {oui, QStringLiteral("Oui pour tous"), non, QStringLiteral("Non pour tous")}, oui, non},
                         Cas{16, {}, {}, {}}, Cas{9, {}, {}, {}}, Cas{0, {}, {}, {}}}) {
        vues.clear();
        Montrer("Texte", 1, c.boutons);
        ASSERT_EQ(vues.size(), 1u);
        EXPECT_EQ(vues[0].Boutons, c.rangee) << int(c.boutons);
        EXPECT_EQ(vues[0].Defaut, c.defaut) << int(c.boutons);
        EXPECT_EQ(vues[0].Echap, c.echap) << int(c.boutons);
    }
    // The rightmost button ends 4 pixels before the edge; each next one 4 pixels left of the previous.
    TVokMessageJPEG& p = FormeMessages();
    // With buttons 97 and 75 wide in a box of 500, this gives 399 and 320. The positions are those
    // of the row for 195; the boxes without buttons that came after it did not move them.
    EXPECT_EQ(p.BoutonMDBNoToAll->x(), 500 - 97 - 4);
    EXPECT_EQ(p.BoutonMDBNo->x(), 500 - 97 - 4 - 75 - 4);
}

TEST_F(BoiteMessage, TextAndTitleLines)
{
    Montrer("Deux\\crlf\\mots", 3, 8, true, nullptr, std::string(300, 'T'));
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].Texte, QStringLiteral("Deux\nmots"));
    // A title of 300 characters is cut to 255.
    EXPECT_EQ(vues[0].LibelleTitre.size(), 255);
    const int ligne = QFontMetrics(FormeMessages().LabelTexte->font()).height();
    // The label must grow with the text, or the second line would be cut off.
    EXPECT_GE(FormeMessages().LabelTexte->height(), 2 * ligne);
}

TEST(DispositionMessage, HeightsScrollBarAndLabelWidth)
{
    struct Cas {
        // Text heights measured at the two possible widths: 408, and 408 - 15 = 393 once a scroll
        // bar takes its room.
        int hauteur408, hauteur393;
        int H, client, panneau;
        bool barre;
        int largeur;
    };
    // H is the text height plus 23. The panel keeps H between 118 and 418, and the client adds 37,
    // so it goes from 155 to 455. 395 gives 418, which still fits; 396 would give 419, so the bar
    // appears and the text is measured again at 393: 410 + 23 = 433.
    for (const Cas& c : {Cas{28, 28, 51, 155, 118, false, 408}, Cas{95, 95, 118, 155, 118, false, 408},
                         Cas{96, 96, 119, 156, 119, false, 408}, Cas{394, 394, 417, 454, 417, false, 408},
                         Cas{395, 420, 418, 455, 418, false, 408}, Cas{396, 410, 433, 455, 418, true, 393}}) {
        // The false height for any other width would upset the results, so the layout must measure
        // at 408 or 393. In the case of 395, the 420 given for 393 must not be used.
        const TDispositionMessage d = CalculerDispositionMessage(
            [&](int largeur) { return largeur == 408 ? c.hauteur408 : largeur == 393 ? c.hauteur393 : -1000; }, 15);
        EXPECT_EQ(d.H, c.H) << c.hauteur408;
        EXPECT_EQ(d.HauteurClient, c.client) << c.hauteur408;
        EXPECT_EQ(d.HauteurPanneau, c.panneau) << c.hauteur408;
        EXPECT_EQ(d.BarreDefilement, c.barre) << c.hauteur408;
        EXPECT_EQ(d.LargeurLabels, c.largeur) << c.hauteur408;
    }
}

TEST_F(BoiteMessage, OneLineAndLongTextLayouts)
{
    Montrer("Une ligne", 3, 8);
    std::string long_;
    // Sixty lines are far more than the tallest box can hold, whatever the font.
    for (int i = 0; i < 60; ++i)
        long_ += "Ligne " + std::to_string(i) + "\\crlf\\";
    Montrer(long_, 3, 8);
    ASSERT_EQ(vues.size(), 2u);
    EXPECT_EQ(vues[0].Client, QSize(500, 155));
    EXPECT_FALSE(vues[0].Barre);
    EXPECT_EQ(vues[0].LargeurLabels, 408);
    // The height stops at its limit of 455, and the labels give 15 pixels to the scroll bar.
    EXPECT_EQ(vues[1].Client, QSize(500, 455));
    EXPECT_TRUE(vues[1].Barre);
    EXPECT_EQ(vues[1].LargeurLabels, 393);
}

TEST_F(BoiteMessage, GrabOfAOneLineBox)
{
    QImage image;
    // Takes the place of the fixture's reader until the end of the test. The box is shown here
    // because its pixels are wanted.
    MontreurMessageTemporaire capture([&](TVokMessageForm& f) {
        f.show();
        image = Capturer(f, QStringLiteral("boite-une-ligne"));
        return 1;
    });
    Montrer("Le fichier est enregistré.", 3, 8);
    ASSERT_EQ(image.size(), QSize(500, 155));
    const QColor vert(0x99, 0xCC, 0x99);
    EXPECT_EQ(image.pixelColor(2, 2), vert);      // pictures panel
    EXPECT_EQ(image.pixelColor(2, 150), vert);    // buttons panel
    EXPECT_EQ(image.pixelColor(490, 10), Qt::white);
    // The text starts 15 pixels into the white panel at 58, on its first lines.
    const QRect encre = EtendueEncre(image, Qt::white, QRect(58, 4, 438, 118));
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.left(), 58 + 15);
    EXPECT_LT(encre.right(), 58 + 15 + 408);
    EXPECT_LT(encre.bottom(), 4 + 60);
    // The picture is drawn inside its panel, the button inside the bottom row.
    EXPECT_FALSE(EtendueEncre(image, vert, QRect(0, 0, 58, 122)).isEmpty());
    // The row under the white panel, from 4 + 118 = 122 down to 155.
    const QRect bouton = EtendueEncre(image, vert, QRect(0, 122, 500, 33));
    // QRect::right is the last pixel inside, hence the extra 1.
    EXPECT_EQ(bouton.right(), 500 - 4 - 1);
    EXPECT_EQ(bouton.top(), 122 + 4);
}

// The caption of a button must stand out from the box's colour: white on the alert's red, dark on the others.
TEST_F(BoiteMessage, ButtonCaptionsCanBeReadOnEveryKindOfBox)
{
    // Counts the pixels of a zone that meet a condition, edges included, since bottom and right
    // are the last row and column inside.
    const auto compter = [](const QImage& image, const QRect& zone, auto&& garder) {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                n += garder(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // Asks for 200 in each channel, so neither the red ground (255, 0, 0) nor the green one (153,
    // 204, 153) counts as light, and neither counts as dark.
    const auto clair = [](const QColor& c) { return c.red() >= 200 && c.green() >= 200 && c.blue() >= 200; };
    const auto sombre = [](const QColor& c) { return c.red() <= 60 && c.green() <= 60 && c.blue() <= 60; };
    // The alert comes both before and after another kind. The button is shared between boxes, so
    // its caption colour must change in both directions.
    for (const uint8_t genre : {uint8_t(5), uint8_t(3), uint8_t(5)}) {
        QImage image;
        QRect bouton;
        MontreurMessageTemporaire capture([&](TVokMessageForm& f) {
            f.show();
            image = Capturer(f, QStringLiteral("boite-bouton-%1").arg(genre));
            TVokSpeedButton* fermer = FormeMessages().BoutonMDBOk;
            // Given in the box's coordinates, as the image is, and drawn in by 2 pixels to leave
            // out the button's edge.
            bouton = QRect(fermer->mapTo(&f, QPoint(0, 0)), fermer->size()).adjusted(2, 2, -2, -2);
            return 1;
        });
        Montrer("Le fichier n'a pas pu être lu.", genre, 8);
        ASSERT_FALSE(bouton.isEmpty());
        if (genre == 5) {
            EXPECT_GT(compter(image, bouton, clair), 15) << "« Fermer » illisible sur le rouge";
        } else {
            EXPECT_GT(compter(image, bouton, sombre), 15) << int(genre);
            EXPECT_EQ(compter(image, bouton, clair), 0) << int(genre);
        }
    }
}

TEST_F(BoiteMessage, PanelIsLentAndGivenBack)
{
    QWidget parent;
    auto* panneau = new QWidget(&parent);
    panneau->setGeometry(5, 6, 300, 200);
    QPointer<QWidget> suivi(panneau);
    MontreurMessageTemporaire capture([&](TVokMessageForm& f) {
        // Checked for the first box only, because the second call in this test lends another
        // panel.
        if (vues.empty()) {
            EXPECT_EQ(panneau->parentWidget(), &f);
            EXPECT_EQ(panneau->pos(), QPoint(58, 4));
        }
        vues.push_back(Lire(f));
        return 1;
    });
    Montrer("", 3, 8, true, panneau);
    ASSERT_EQ(vues.size(), 1u);
    // The box is sized around the panel: 58 + 300 + 4 = 362 wide, and 200 + 37 = 237 high.
    EXPECT_EQ(vues[0].Client, QSize(362, 237));
    ASSERT_TRUE(suivi);
    EXPECT_EQ(panneau->parentWidget(), &parent);
    // The place and size from before the call come back too, not just the parent.
    EXPECT_EQ(panneau->geometry(), QRect(5, 6, 300, 200));
    EXPECT_EQ(FormeMessages().PanelPourLesImages->parentWidget(), &FormeMessages());

    // Without parent it goes back to none, alive.
    auto seul = std::make_unique<QWidget>();
    seul->resize(100, 50);
    Montrer("", 3, 8, true, seul.get());
    // Read through the caller's pointer: the panel must have been taken out of the box before the
    // box could delete it.
    EXPECT_EQ(seul->parentWidget(), nullptr);
}

TEST_F(BoiteMessage, CallerDestroyedUnderTheModalLoop)
{
    // The panel's parent goes while the box is up: the panel goes too, after the box, without a crash.
    auto parent = std::make_unique<QWidget>();
    auto* panneau = new QWidget(parent.get());
    QPointer<QWidget> suivi(panneau);
    MontreurMessageTemporaire parentDetruit([&](TVokMessageForm&) {
        // At this moment the panel is a child of the box, so it does not go with its former
        // parent. It has no parent to return to and must be deleted afterwards.
        parent.reset();
        return 1;
    });
    EXPECT_EQ(Montrer("", 3, 8, true, panneau), 1);
    // That deletion is posted for later. No event loop runs here, so the deferred deletes are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(suivi);

    // The panel itself goes.
    auto* autre = new QWidget;
    MontreurMessageTemporaire panneauDetruit([&](TVokMessageForm&) {
        // When the box closes it must notice that its lent panel is gone, and not touch the old
        // pointer.
        delete autre;
        return 1;
    });
    EXPECT_EQ(Montrer("", 3, 8, true, autre), 1);
    EXPECT_EQ(FormeMessages().PanelPourLesImages->parentWidget(), &FormeMessages());
}

TEST_F(BoiteMessage, TheBoxBelongsToTheWindowInFrontAndSurvivesItsGoing)
{
    auto fiche = std::make_unique<QWidget>();
    fiche->resize(400, 300);
    fiche->show();
    fiche->activateWindow();
    // The box takes the active window as its parent, so the test waits until this one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fiche.get()));
    QWidget* parent = nullptr;
    {
        MontreurMessageTemporaire lire([&](TVokMessageForm& f) {
            parent = f.parentWidget();
            return 1;
        });
        EXPECT_EQ(Montrer("premier", 3, 8), 1);
    }
    EXPECT_EQ(parent, fiche.get());
    // The window goes while its box is up: the box goes with it, closed without an answer, and the panels
    // lent to it (the caller's too) come back.
    auto* panneau = new QWidget;
    panneau->resize(100, 50);
    QPointer<QWidget> suivi(panneau);
    MontreurMessageTemporaire fermer([&](TVokMessageForm&) {
        // The box is a child of this window and is deleted with it, while its answer is still
        // being worked out.
        fiche.reset();
        return 1;
    });
    // The 1 returned by the function above is not used: a box that was destroyed answers
    // "Annuler".
    EXPECT_EQ(Montrer("", 3, 8, true, panneau), ResultatMessage::Annuler);
    ASSERT_TRUE(suivi);
    EXPECT_EQ(panneau->parentWidget(), nullptr);
    EXPECT_EQ(FormeMessages().PanelPourLesImages->parentWidget(), &FormeMessages());
    EXPECT_EQ(FormeMessages().PanelPourLesBoutons->parentWidget(), &FormeMessages());
    // The panel came back without a parent, so it is the test's to delete.
    delete panneau;
}

TEST_F(BoiteMessage, AnExceptionDropsTheBoxAndKeepsTheQueueUsable)
{
    Montrer("premier", 3, 8, false);
    Montrer("deuxième", 3, 8, false);
    {
        // The return type is written out because a body that only throws would be taken as
        // returning void.
        MontreurMessageTemporaire echec([](TVokMessageForm&) -> int { throw std::runtime_error("échec"); });
        EXPECT_THROW(Montrer("troisième", 3, 8), std::runtime_error);
    }
    // "premier" was shown first and dropped by the exception. "deuxième" and the new "troisième"
    // still wait.
    EXPECT_EQ(NombreMessagesEnAttente(), 2u);
    EXPECT_EQ(FormeMessages().PanelPourLesImages->parentWidget(), &FormeMessages());
    // Not answered 2 unseen: the boxes left are shown.
    reponse = ResultatMessage::Oui;
    // The call shows the two boxes left and then its own, three in all, with the fixture's reader
    // active again.
    EXPECT_EQ(Montrer("quatrième", 1, 3), ResultatMessage::Oui);
    ASSERT_EQ(vues.size(), 3u);
    EXPECT_EQ(vues[0].Texte, QStringLiteral("deuxième"));
    EXPECT_EQ(vues[2].Texte, QStringLiteral("quatrième"));
}

// Real modal boxes, answered by keys and clicks posted to the active modal window.
TEST(BoiteMessageModale, KeysAndButtonsAnswer)
{
    struct Cas {
        uint8_t boutons;
        const char* action;  // key name or button caption
        int32_t attendu;
    };
    // Escape answers as the row's escape button: 2 for "Annuler", 7 for "Non", 1 for "Fermer". A
    // box closed by its title bar answers 2, which is why 16 with Escape, and 8 with the letter n,
    // end that way.
    for (const Cas& c : {Cas{12, "Escape", 2}, Cas{12, "Return", 1}, Cas{8, "Escape", 1}, Cas{3, "Escape", 7},
                         Cas{7, "Annuler", 2}, Cas{195, "&Oui", 6}, Cas{195, "&Non", 7}, Cas{195, "Oui pour tous", 10},
                         Cas{195, "Non pour tous", 9}, Cas{7, "o", 6}, Cas{8, "n", 2}, Cas{16, "Escape", 2}}) {
        // Starts at a value that none of the cases expects, so a call that never returned an
        // answer is seen.
        int32_t resultat = -1;
        // The first function opens the box and blocks in its modal loop. The second is called with
        // the active modal window and must make it close, or the first would not return.
        const int repondues = RepondreAuxModales([&] { resultat = Montrer("Question", 1, c.boutons); },
                                                 [&](QWidget& modale) {
                                                     const std::string a = c.action;
                                                     if (a == "Escape" || a == "Return") {
                                                         QTest::keyClick(&modale, a == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
                                                         // With no button Escape closes nothing: the title bar does.
                                                         if (c.boutons == 16 && modale.isVisible())
                                                             modale.close();
                                                         return;
                                                     }
                                                     if (a == "o" || a == "n") {
                                                         QTest::keyClick(&modale, a == "o" ? Qt::Key_O : Qt::Key_N);
                                                         // The hidden "Non" of a box with "Fermer" only does not answer.
                                                         if (modale.isVisible())
                                                             modale.close();
                                                         return;
                                                     }
                                                     // Looks for the button by its caption among those on
                                                     // show, as hidden buttons of other rows are children
                                                     // of the box too.
                                                     for (auto* b : modale.findChildren<TVokSpeedButton*>())
                                                         if (!b->isHidden() && b->Caption().trimmed() == QString::fromUtf8(c.action))
                                                             QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
                                                 });
        EXPECT_EQ(repondues, 1) << int(c.boutons) << c.action;
        EXPECT_EQ(resultat, c.attendu) << int(c.boutons) << c.action;
    }
}

TEST(BoiteMessageModale, ACallWhileABoxShowsIsQueuedAndAnswers2)
{
    std::vector<QString> vus;
    // Set from inside the outer box, to catch what the nested call returns.
    int32_t imbrique = -1;
    int32_t resultat = -1;
    RepondreAuxModales([&] { resultat = Montrer("extérieure", 3, 8); },
                       [&](QWidget& modale) {
                           vus.push_back(FormeMessages().LabelTexte->text());
                           // The nested call is made for the first box alone. It returns without
                           // opening a second loop; its box comes up once the outer one is
                           // answered.
                           if (vus.size() == 1)
                               imbrique = Montrer("intérieure", 1, 3);
                           // Return presses "Fermer" in the outer box, and Escape answers "Non" in
                           // the queued one.
                           QTest::keyClick(&modale, vus.size() == 1 ? Qt::Key_Return : Qt::Key_Escape);
                       });
    EXPECT_EQ(imbrique, 2);
    EXPECT_EQ(vus, (std::vector<QString>{QStringLiteral("extérieure"), QStringLiteral("intérieure")}));
    // The outer call returns the answer of the last box shown, not the 1 given to its own.
    EXPECT_EQ(resultat, ResultatMessage::Non);
    EXPECT_EQ(NombreMessagesEnAttente(), 0u);
}

} // namespace
