/*
 * Checks the help text frame and the assistant box that holds one. The frame wraps a QTextBrowser
 * whose own scroll bars stay off and drives two skinned bars in their place, so several tests
 * compare the two sides after a change of text, value or size. Links and help file names pass
 * through filters that are tested as functions first and then through the frame. The box tests
 * follow sizes and titles between the box, its frame and its banner.
 */
#include "controls/dialogs/QxMrFicheEditeur.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/skin/QxSkinControles.h"
#include "framework/base/Crochets.h"

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextBrowser>

#include <memory>

namespace {

// Sixty paragraphs, far more than the 288 pixels of the frame that shows them.
QString TexteAideLong()
{
    QString html;
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p>Paragraphe %1 d'un texte d'aide bien plus haut que son cadre.</p>").arg(i);
    return html;
}

// Creates a frame without parent and gives its ownership to the caller, who must keep the pointer
// for as long as the editor inside is used.
std::unique_ptr<TQxSkinCadreEditeur> CadreDeTaille(int largeur, int hauteur)
{
    std::unique_ptr<TQxSkinCadreEditeur> cadre(TQxCustomFrame::Creer<TQxSkinCadreEditeur>(nullptr));
    cadre->resize(largeur, hauteur);
    return cadre;
}

} // namespace

TEST(CadreEditeur, BarsShowOnlyForATextTallerThanTheFrame)
{
    auto cadre = CadreDeTaille(422, 288);
    cadre->show();
    QTextBrowser* editeur = cadre->Editeur();
    // The browser's bars are off for good; whether the text scrolls is shown by the frame's bars
    // alone.
    EXPECT_EQ(editeur->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editeur->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editeur->document()->documentMargin(), 0);

    cadre->SetContenuRTF(QStringLiteral("<p>Un texte court.</p>"));
    // isHidden() looks at the bar's own state, so it does not depend on the window being on
    // screen.
    EXPECT_TRUE(cadre->ScrollBarVert()->isHidden());
    EXPECT_TRUE(cadre->ScrollBarHor()->isHidden());
    EXPECT_EQ(editeur->size(), QSize(422, 288));

    cadre->SetContenuRTF(TexteAideLong());
    EXPECT_FALSE(cadre->ScrollBarVert()->isHidden());
    EXPECT_FALSE(cadre->ScrollBarHor()->isHidden());
    // Both bars come together, each 18 pixels thick, and leave the editor 404 by 270. The vertical
    // one stops at 270 too, which keeps the corner free.
    EXPECT_EQ(editeur->size(), QSize(422 - 18, 288 - 18));
    EXPECT_EQ(cadre->ScrollBarVert()->geometry(), QRect(422 - 18, 0, 18, 288 - 18));
    EXPECT_EQ(cadre->ScrollBarVert()->NomElement(), "vscrollbar");
    EXPECT_EQ(cadre->ScrollBarHor()->NomElement(), "hscrollbar");

    // The skinned bar moves the text, and the text moving by itself moves the bar.
    ASSERT_GT(cadre->ScrollBarVert()->maximum(), 0);
    cadre->ScrollBarVert()->setValue(40);
    EXPECT_EQ(editeur->verticalScrollBar()->value(), 40);
    editeur->verticalScrollBar()->setValue(cadre->ScrollBarVert()->maximum());
    EXPECT_EQ(cadre->ScrollBarVert()->value(), cadre->ScrollBarVert()->maximum());

    // A taller frame that holds it all hides them again and gives the editor its whole size.
    cadre->resize(422, 4000);
    EXPECT_TRUE(cadre->ScrollBarVert()->isHidden());
    EXPECT_EQ(editeur->size(), QSize(422, 4000));
}

TEST(CadreEditeur, ViewingModeCannotBeSelectedEditedOrFocused)
{
    auto cadre = CadreDeTaille(300, 100);
    cadre->SetContenuRTF(QStringLiteral("<p>abc</p>"));
    cadre->show();
    QTextBrowser* editeur = cadre->Editeur();
    ASSERT_EQ(cadre->Mode(), QxMVisualisation);
    EXPECT_EQ(cadre->OptionsSupplementaires(), OptionsSupplementairesVisualisation);
    EXPECT_EQ(cadre->OptionsEdition(), OptionsEditionInitiales);
    EXPECT_EQ(editeur->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(editeur->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(editeur->textInteractionFlags() & Qt::TextEditable);
    // The document has no margin, so (5, 5) falls on the word, which a double click would select
    // if selection were possible.
    QTest::mouseDClick(editeur->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The keys are sent straight to the editor although it refuses the focus, so it is the
    // read-only state that is tested here.
    QTest::keyClicks(editeur, QStringLiteral("xyz"));
    EXPECT_FALSE(editeur->textCursor().hasSelection());
    EXPECT_EQ(editeur->toPlainText(), QStringLiteral("abc"));

    cadre->SetMode(QxMConception);
    EXPECT_EQ(cadre->OptionsSupplementaires(), 0u);
    EXPECT_EQ(editeur->focusPolicy(), Qt::StrongFocus);
    QTest::mouseDClick(editeur->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(editeur->textCursor().hasSelection());
    // Moving to the end drops the selection made by the double click; otherwise the "d" would
    // replace the word and not follow it.
    editeur->moveCursor(QTextCursor::End);
    QTest::keyClicks(editeur, QStringLiteral("d"));
    EXPECT_EQ(editeur->toPlainText(), QStringLiteral("abcd"));
}

TEST(CadreEditeur, OnlyWholeWebAddressesOpen)
{
    // Only http and https pass, in either case, with a host after them and from the very first
    // character. The refused lines hold "http:" further on, lack the host or begin with a space.
    const struct {
        const char* lien;
        bool ouvert;
    } cas[] = {
        {"http://exemple.fr/aide", true},
        {"https://exemple.fr", true},
        {"HTTP://EXEMPLE.FR/", true},
        {"ftp://exemple.fr", false},
        {"file:///tmp/http://exemple.fr", false},
        {"javascript:alert('http://x')", false},
        {"aide.html#http:", false},
        {"http:", false},
        {"http://", false},
        {" http://exemple.fr", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LienWebOuvrable(QString::fromLatin1(c.lien)), c.ouvert) << c.lien;

    // A click on a link of the text goes through the opener, the web one only.
    std::vector<QString> ouverts;
    // Takes the place of the real opener and records the addresses, so no browser starts. The list
    // it writes to is declared before it and lives longer.
    TInstallationCrochet ouvreur(CrochetsDuCadreEditeur().OuvrirUrl, [&](const QUrl& url) {
        ouverts.push_back(url.toString());
        return true;
    });
    auto cadre = CadreDeTaille(400, 100);
    cadre->SetContenuRTF(QStringLiteral("<p><a href=\"http://exemple.fr/a\">web</a></p>"
                                        "<p><a href=\"file:///etc/http:\">fichier</a></p>"));
    cadre->show();
    QTextBrowser* editeur = cadre->Editeur();
    // "web" takes positions 0 to 2 and the paragraph end position 3, so "fichier" begins at 4:
    // positions 1 and 5 each lie inside one link.
    for (int position : {1, 5}) {
        QTextCursor curseur(editeur->document());
        curseur.setPosition(position);
        // cursorRect() gives viewport coordinates, which is why the click goes to the viewport and
        // not to the editor.
        const QPoint point = editeur->cursorRect(curseur).center();
        QTest::mouseClick(editeur->viewport(), Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(ouverts, (std::vector<QString>{QStringLiteral("http://exemple.fr/a")}));
}

// A name may go down into subfolders but not climb out. An absolute name needs its own case, as
// joining one to a std::filesystem path drops the folder in front.
TEST(CadreEditeur, HelpFileNamesStayInTheHelpFolder)
{
    const std::filesystem::path dossier = "/aides";
    const struct {
        const char* nom;
        const char* chemin; // empty: refused
    } cas[] = {
        {"texte.html", "/aides/texte.html"},
        {"sous/texte.html", "/aides/sous/texte.html"},
        {"", ""},
        {"../texte.html", ""},
        {"sous/../../texte.html", ""},
        {"/etc/passwd", ""},
    };
    for (const auto& c : cas) {
        const auto chemin = FichierDansDossier(dossier, c.nom);
        // A refusal is an empty optional, turned into an empty string here to compare with the
        // table.
        EXPECT_EQ(chemin ? chemin->string() : std::string(), c.chemin) << c.nom;
    }
}

TEST(CadreEditeur, AMissingFileLeavesTheNameEmptyAndTheTextAsItWas)
{
    auto cadre = CadreDeTaille(300, 100);
    cadre->SetContenuRTF(QStringLiteral("<p>avant</p>"));
    // One name is simply not there, the other climbs out of the folder; both end alike, with no
    // name kept and the earlier text still shown.
    for (const char* nom : {"FichierQuiNExistePas", "../../../../etc/passwd"}) {
        cadre->SetFichierRTF(QString::fromLatin1(nom));
        EXPECT_TRUE(cadre->FichierRTF().isEmpty()) << nom;
        EXPECT_EQ(cadre->Editeur()->toPlainText(), QStringLiteral("avant"));
    }
}

TEST(CadreEditeur, AHeaderSizesTheAssistantBoxClient)
{
    TQxMrFicheEditeur boite(nullptr, QString(), nullptr, QxMVisualisation);
    TQxSkinCadreEditeur* cadre = boite.CadreEditeur();
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->TypeEditeur(), QxAide);
    EXPECT_EQ(boite.Boutons(), (TQxBDBoutons{QxBFermer}));
    EXPECT_FALSE(boite.Bandeau()->BoutonFermer());
    const int dpi = cadre->logicalDpiY();
    TEnTeteTexte entete;
    // Page sizes are in 1440ths of an inch: at 96 dots per inch 5669 * 96 / 1440 is about 378
    // pixels and 2835 gives 189.
    entete.LargeurPage = 5669; // 10 cm
    entete.HauteurPage = 2835; // 5 cm
    entete.Unite = TUniteEnTete::Centimetres;
    cadre->SetEnTeteEditeur(entete);
    EXPECT_NEAR(boite.ClientWidth(), 5669.0 * dpi / 1440, 1.0);
    EXPECT_NEAR(boite.ClientHeight(), 2835.0 * dpi / 1440, 1.0);
    if (dpi == 96) {
        EXPECT_NEAR(boite.ClientWidth(), 378, 1);
        EXPECT_NEAR(boite.ClientHeight(), 189, 1);
    }
    // The frame fills that client, and its page follows its size.
    EXPECT_EQ(cadre->size(), QSize(boite.ClientWidth(), boite.ClientHeight()));
    // The page is read back from whole pixels, so it may differ by one pixel's worth, 1440 / dpi,
    // which is 15 at 96.
    EXPECT_NEAR(cadre->EnTeteEditeur().LargeurPage, 5669, 1440.0 / dpi);
}

TEST(CadreEditeur, TheAssistantBoxTitleIsEditedInPlaceInDesignMode)
{
    TQxMrFicheEditeur vue(nullptr, QString(), nullptr, QxMVisualisation);
    // Outside design mode there is no title editor at all, and the caption goes to the banner
    // only.
    EXPECT_EQ(vue.EditTitre(), nullptr);
    vue.SetCaption(QStringLiteral("Aide"));
    EXPECT_EQ(vue.Bandeau()->Caption(), QStringLiteral("Aide"));

    TQxMrFicheEditeur boite(nullptr, QString(), nullptr, QxMConception);
    EXPECT_EQ(boite.ModeCourant(), QxMConception);
    QLineEdit* edit = boite.EditTitre();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), boite.Bandeau());
    boite.SetCaption(QStringLiteral("Titre"));
    EXPECT_EQ(edit->text(), QStringLiteral("Titre"));
    EXPECT_EQ(boite.Bandeau()->Caption(), QStringLiteral("Titre"));
    // The editor's position is read once the box is shown.
    boite.show();
    EXPECT_EQ(edit->x(), 24);
    // 24 pixels on the left and 8 on the right make the 32 taken off the banner's width.
    EXPECT_EQ(edit->width(), boite.Bandeau()->width() - 32);
    edit->setText(QStringLiteral("Titre revu"));
    EXPECT_EQ(boite.Caption(), QStringLiteral("Titre revu"));
    // Leaving design mode keeps what was typed as the banner's title.
    boite.FixerMode(QxMVisualisation);
    // The editor no longer exists for the box, so the edit pointer must not be used past this
    // point.
    EXPECT_EQ(boite.EditTitre(), nullptr);
    EXPECT_EQ(boite.Bandeau()->Caption(), QStringLiteral("Titre revu"));
}
