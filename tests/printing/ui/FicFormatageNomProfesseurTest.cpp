/*
 * Opens the form that edits a name format held in one byte, clicks its tree and buttons as a user
 * would, and compares the byte with the marks. The byte goes in before the form is shown, becomes
 * check marks in the tree, and is recomputed from those marks after a click. The last test goes
 * through the modal function, where validating and closing give different results for the caller's
 * variable.
 */
#include "printing/ui/FicFormatageNomProfesseur.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "framework/base/AfficherMessage.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace fic_formatage_nom_professeur_test {

using F = TFicheFormatageNomProfesseur;

// Searches the whole tree, children included, for the exact label and returns the first match, or
// null when there is none.
QTreeWidgetItem* Noeud(F& fiche, const QString& libelle)
{
    QTreeWidget* t = fiche.TreeControl->TreeControlFixe();
    const auto trouves = t->findItems(libelle, Qt::MatchExactly | Qt::MatchRecursive);
    return trouves.isEmpty() ? nullptr : trouves.front();
}

// The click is sent to the viewport because visualItemRect gives viewport coordinates; the form
// must already be shown so that the item has a place. A failed assertion here leaves this helper,
// not the test that called it.
void Cliquer(F& fiche, const QString& libelle)
{
    QTreeWidget* t = fiche.TreeControl->TreeControlFixe();
    QTreeWidgetItem* n = Noeud(fiche, libelle);
    ASSERT_NE(n, nullptr) << libelle.toStdString();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(n).center());
}

TEST(FicFormatageNomProfesseur, OpensOnTheFormatAndTheTreeMarks)
{
    struct Cas {
        uint8_t Format;
        bool Abreviation, Nom, Civilite, Prenom, Initiale;
    };
    // Bit 2 marks the title, 4 the name, and 8 with 16 the first name and its initial. So 6 = 2 |
    // 4 marks title and name. Bit 1 marks the abbreviation when it stands alone, but 1 | 4 marks
    // just the name.
    for (const Cas& c : std::vector<Cas>{{6, false, true, true, false, false},
                                          {1 | 4, false, true, false, false, false},
                                          {1, true, false, false, false, false},
                                          {4 | 8 | 16, false, true, false, true, true}}) {
        F fiche;
        fiche.FormatNomProf = c.Format;
        fiche.show();
        ASSERT_EQ(fiche.Entrees.size(), 5);
        const TQxSkinTreeControl& t = *fiche.TreeControl;
        EXPECT_EQ(t.EstCoche(F::EntreeAbreviation), c.Abreviation) << int(c.Format);
        EXPECT_EQ(t.EstCoche(F::EntreeNom), c.Nom) << int(c.Format);
        EXPECT_EQ(t.EstCoche(F::EntreeCivilite), c.Civilite) << int(c.Format);
        EXPECT_EQ(t.EstCoche(F::EntreePrenom), c.Prenom) << int(c.Format);
        EXPECT_EQ(t.EstCoche(F::EntreeInitiale), c.Initiale) << int(c.Format);
        EXPECT_EQ(fiche.TreeControl->TreeControlFixe()->currentItem(), Noeud(fiche, QStringLiteral("Nom")));
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Formatage du nom des professeurs"));
        EXPECT_EQ(fiche.BtnValider->Caption(), QStringLiteral("Valider"));
        EXPECT_EQ(fiche.BtnFermer->Caption(), QStringLiteral("Fermer"));
        const QImage image = vok::test::Capturer(fiche, QStringLiteral("formatage-nom-%1").arg(c.Format));
        EXPECT_EQ(image.size(), fiche.size());
    }
}

TEST(FicFormatageNomProfesseur, AbbreviationClearsTheNameBitsAtTheNextMouseUp)
{
    F fiche;
    fiche.FormatNomProf = 2 | 4 | 8 | 16;
    fiche.show();
    Cliquer(fiche, QStringLiteral("Abréviation"));
    // The byte was 30 (2 + 4 + 8 + 16); the abbreviation replaces all of it with 1.
    EXPECT_EQ(fiche.FormatNomProf, 1);
    // The marks stay in the tree while disabled: back in the byte once "Nom" is chosen again.
    Cliquer(fiche, QStringLiteral("Nom"));
    EXPECT_EQ(fiche.FormatNomProf, 2 | 4 | 8 | 16);
    // Without the first name, its initial is disabled, so cleared.
    Cliquer(fiche, QStringLiteral("Prénom"));
    EXPECT_EQ(fiche.FormatNomProf, 2 | 4);
}

TEST(FicFormatageNomProfesseur, ValidateKeepsTheFormatAndCloseChangesNothing)
{
    uint8_t format = 6;
    // The first callback opens the modal form, the second answers it from inside; the returned
    // count of 1 shows that one form was answered.
    int repondues = vok::test::RepondreAuxModales([&] { EXPECT_TRUE(ChoisirFormatNomProfesseur(format)); },
                                                  [](QWidget& modale) {
                                                      auto* f = qobject_cast<F*>(&modale);
                                                      ASSERT_NE(f, nullptr);
                                                      QTest::mouseClick(f->BtnValider, Qt::LeftButton);
                                                  });
    EXPECT_EQ(repondues, 1);
    EXPECT_EQ(format, 6);

    repondues = vok::test::RepondreAuxModales([&] { EXPECT_FALSE(ChoisirFormatNomProfesseur(format)); },
                                              [](QWidget& modale) {
                                                  auto* f = qobject_cast<F*>(&modale);
                                                  ASSERT_NE(f, nullptr);
                                                  // This click would turn the format into 1, so
                                                  // finding 6 afterwards shows that closing drops an
                                                  // edit already made in the form.
                                                  Cliquer(*f, QStringLiteral("Abréviation"));
                                                  QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
                                              });
    EXPECT_EQ(repondues, 1);
    EXPECT_EQ(format, 6);
}

} // namespace fic_formatage_nom_professeur_test
