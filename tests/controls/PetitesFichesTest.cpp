/*
 * Covers three small pieces of the interface: the list of places, the HTML view and the print
 * form. The place tests work on real tables opened by the fixture, where a search moves the
 * table's current record, so the tests watch that record as well as the list. The HTML tests check
 * what the view takes from its parent and that it leaves alone the files its text names.
 */
#include "controls/edits/ListeLieux.h"
#include "controls/panels/QxHtmlLite.h"
#include "controls/forms/QxSkinFormImpression.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "support/DossierTemporaire.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace {

class ListeDesLieux : public vok::test::TablesDeTest {
protected:
    ListeDesLieux() : TablesDeTest(33, {&TablePays, &TableLieu}) {}
    // Returns the record number of the place with this label, or 0 if there is none. A successful
    // search also makes that place the current record of TableLieu.
    static uint32_t Lieu(std::string_view libelle)
    {
        return ChercherLieuParLibelle(libelle) ? XiNumeroCourant(cadre::Handle(TableLieu)) : 0;
    }
};

TEST_F(ListeDesLieux, PlacesComeByLabelAfterNoneAndTheCurrentPlaceStays)
{
    // Created out of alphabetical order, so that creation order cannot pass for label order.
    for (const char* nom : {"Nantes", "Amiens", "Lyon"})
        ASSERT_TRUE(CreerLieu(nom));
    // Makes a known record current before the list is filled, so that a fill which moved it and
    // did not come back would show below.
    ASSERT_TRUE(ChercherLieuParLibelle("Nantes"));
    const uint32_t courant = XiNumeroCourant(cadre::Handle(TableLieu));

    TQxbsSkinComboBox liste;
    // An item from before, which the fill must remove and not add to.
    liste.addItem(QStringLiteral("ancien"));
    RemplirListeLieux(&liste);
    QStringList items;
    for (int i = 0; i < liste.count(); ++i)
        items << liste.itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Aucun"), QStringLiteral("Amiens"), QStringLiteral("Lyon"),
                                  QStringLiteral("Nantes")}));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableLieu)), courant);

    SelectionnerLieu(Lieu("Lyon"), &liste);
    EXPECT_EQ(liste.currentText(), QStringLiteral("Lyon"));
    SelectionnerLieu(Lieu("Nantes"), &liste);
    // Index 3 because "Aucun" takes 0, then Amiens is 1 and Lyon 2.
    EXPECT_EQ(liste.currentIndex(), 3);
    // Record number 0 stands for no place and selects "Aucun".
    SelectionnerLieu(0, &liste);
    EXPECT_EQ(liste.currentIndex(), 0);
}

TEST(PetitesFiches, TheHtmlViewTakesItsParentsLookAndShowsNoScrollBars)
{
    QWidget parent;
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
    p.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    parent.setPalette(p);
    auto* vue = new TQxhtmlLite(&parent);
    vue->setGeometry(0, 0, 200, 60);
    // Asks for scroll bars on purpose: the policies checked below must stay off in spite of it.
    vue->SetScrollBars(Qt::ScrollBarAlwaysOn);
    // Forty paragraphs overflow a view 60 pixels high, so a vertical bar would be needed if bars
    // were allowed.
    QString long_;
    for (int i = 0; i < 40; ++i)
        long_ += QStringLiteral("<p>Ligne %1 d'explication assez longue pour déborder</p>").arg(i);
    vue->ChargerTexte(long_);
    parent.resize(200, 60);
    parent.show();
    EXPECT_EQ(vue->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(vue->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(vue->verticalScrollBar()->isVisible());
    // The parent's Window colour becomes the view's Base, the role a text view paints its
    // background with. In the same way WindowText becomes Text, as the last check shows.
    EXPECT_EQ(vue->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));

    // The parent's later changes follow; without ParentColor they do not.
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(17);
    parent.setFont(police);
    EXPECT_EQ(vue->document()->defaultFont().pixelSize(), 17);
    vue->SetParentColor(false);
    p.setColor(QPalette::Window, QColor(0x90, 0x90, 0x90));
    // The parent turns grey, but the view must keep the colours it took before the tie was cut.
    parent.setPalette(p);
    EXPECT_EQ(vue->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(vue->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
}

// The text carries names read from the base: a picture or a style sheet it names on the disk or elsewhere is
// never read, and a link is never followed.
TEST(PetitesFiches, TheHtmlViewLoadsNothingTheTextNames)
{
    vok::test::DossierTemporaire dossier;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString chemin = QString::fromStdString(dossier.Fichier("image.png"));
    // The picture must really exist and be readable; otherwise a failed load would look the same
    // as a refused one.
    ASSERT_TRUE(image.save(chemin));
    const QUrl url = QUrl::fromLocalFile(chemin);

    TQxhtmlLite vue;
    // arg() replaces each %1, so the style sheet, the picture and the link all get the same local
    // address.
    vue.ChargerTexte(QStringLiteral("<link rel=\"stylesheet\" href=\"%1.css\"><p><img src=\"%1\"> "
                                    "<a href=\"%1\">lien</a></p>")
                         .arg(url.toString()));
    vue.resize(200, 60);
    vue.show();
    // An invalid variant means that the document got no picture for this address, although the
    // file is there.
    EXPECT_FALSE(vue.document()->resource(QTextDocument::ImageResource, url).isValid());
    EXPECT_FALSE(vue.openLinks());
    EXPECT_FALSE(vue.openExternalLinks());
    EXPECT_TRUE(vue.source().isEmpty());
}

TEST(PetitesFiches, ThePrintFormStartsEmpty)
{
    TQxSkinFormImpression fiche;
    EXPECT_TRUE(fiche.Texte.empty());
    EXPECT_EQ(fiche.Objet, nullptr);
    EXPECT_EQ(fiche.Options().Nombre(), 0);
}

} // namespace
