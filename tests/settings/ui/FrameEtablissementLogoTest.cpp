/*
 * Drives the school logo and heading page through its real controls and checks three things: what
 * the controls show, what the current settings hold, and which logo bytes are stored. Settings,
 * logo, consultation mode and the modified flag of base 22 live outside the page, so a test
 * prepares them before opening it and the fixture clears up afterwards. Pictures are built in
 * memory or written to a temporary folder. Messages are recorded and answered by a helper, while
 * modal windows are handled by callbacks that run as they open.
 */
#include "settings/ui/FrameEtablissementLogo.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "settings/ParametresLogo.h"
#include "settings/gfx/LogoEtablissement.h"
#include "settings/ui/FicParametreEtablissementIdentite.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::MessagesEnregistres;

// The check is EXPECT_TRUE because gtest's ASSERT macros need a function returning void. A failed
// save is therefore reported, and the function still returns whatever was written.
std::vector<uint8_t> BitmapDe(const QImage& image)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&tampon, "BMP"));
    // Character pointers cannot convert to uint8_t, so the braces select the iterator-range
    // constructor and copy the bytes.
    return {tampon.data().begin(), tampon.data().end()};
}

QImage Unie(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// Limits of both size bars in one value, so a single EXPECT_EQ compares all four. The order is
// width minimum, width maximum, height minimum, height maximum.
struct Bornes {
    int LargeurMin, LargeurMax, HauteurMin, HauteurMax;
    bool operator==(const Bornes&) const = default;
};

class EnteteTest : public vok::test::TablesDeTest {
protected:
    EnteteTest() : TablesDeTest(22, {}) {}
    void TearDown() override
    {
        // The page goes first, while the tables are still there. Left to the fixture's destructor,
        // it would outlive TablesDeTest::TearDown.
        Cadre.reset();
        ViderLogo();
        // Consultation mode is global to the program, so it is left here even when a test stopped
        // early, or the next test would open its page locked.
        QuitterModeConsultation();
        TablesDeTest::TearDown();
    }

    std::unique_ptr<TFrameEtablissementLogo> Cadre;
    // Calling this again builds the new page before destroying the old one. A reference obtained
    // from an earlier call dangles from then on, so tests use the newest one.
    TFrameEtablissementLogo& Ouvrir()
    {
        Cadre.reset(TQxCustomFrame::Creer<TFrameEtablissementLogo>(nullptr));
        return *Cadre;
    }
    Bornes Barres() const
    {
        return {Cadre->ScrollW->minimum(), Cadre->ScrollW->maximum(), Cadre->ScrollH->minimum(),
                Cadre->ScrollH->maximum()};
    }
    static bool Modifiee() { return EntreeFichierBase(22).Modifie(); }
};

TEST_F(EnteteTest, ThePageShowsTheSettingsAndStoresNothingWhileFilling)
{
    // Cleared before the page is built, so the check below catches a control handler that stores a
    // value while the page fills itself.
    EntreeFichierBase(22).SetModifie(false);
    TFrameEtablissementLogo& cadre = Ouvrir();
    EXPECT_TRUE(cadre.AffLogoType->Checked());
    EXPECT_TRUE(cadre.AffichageTexteDroite->Checked());
    EXPECT_FALSE(cadre.AffichageTexteDessous->Checked());
    EXPECT_EQ(cadre.Tailles[0]->currentText(), "9");
    EXPECT_EQ(cadre.Tailles[4]->currentText(), "8");
    EXPECT_EQ(cadre.Styles[3]->currentText(), QString::fromStdString(TraduireCle("FicParametreItalique")));
    EXPECT_EQ(cadre.Tailles[0]->count(), 9);
    // No font chosen yet: Arial for both.
    EXPECT_EQ(cadre.Police1->currentText(), "Arial");
    EXPECT_EQ(cadre.Police2->currentText(), "Arial");
    // No logo: the built-in one, proportions kept, the height at its maximum.
    EXPECT_EQ(cadre.Image1.size(), QSize(84, 84));
    EXPECT_TRUE(cadre.Proportion->Checked());
    EXPECT_EQ(Barres(), (Bornes{28, 84, 28, 84}));
    EXPECT_EQ(cadre.ScrollH->value(), 84);
    EXPECT_EQ(cadre.ScrollW->value(), 84);
    EXPECT_FALSE(Modifiee());
    // Filling the controls must not write back either: the settings still equal a
    // default-constructed value, although the page displays Arial and a size of 84.
    EXPECT_EQ(ParametresLogoCourants(), TParametresLogo{});

    // A font the system does not know shows no name.
    TParametresLogo p;
    p.Police1 = "Police inconnue";
    // Lower case on purpose: the name is matched without regard to case, and the list's own
    // spelling, "Arial", is what appears.
    p.Police2 = "arial";
    p.LignesTexte[2] = "Académie";
    FixerParametresLogoCourants(p);
    TFrameEtablissementLogo& autre = Ouvrir();
    EXPECT_EQ(autre.Police1->currentText(), "");
    EXPECT_EQ(autre.Police2->currentText(), "Arial");
    EXPECT_EQ(autre.Lignes[2]->text(), "Académie");
}

TEST_F(EnteteTest, EveryChangeIsStoredAtOnce)
{
    TFrameEtablissementLogo& cadre = Ouvrir();
    // Cleared after opening this time, so the flag read below can only come from the edits that
    // follow.
    EntreeFichierBase(22).SetModifie(false);
    cadre.Lignes[0]->setText(QString(60, QLatin1Char('x'))); // the field takes 50
    cadre.Styles[1]->setCurrentIndex(1);
    // Index 8 is the last of the nine sizes and is stored as the size itself, 14, not as the
    // index.
    cadre.Tailles[2]->setCurrentIndex(8);
    cadre.AffichageTexteDessous->SetChecked(true); // runs the shared handler
    TParametresLogo p = ParametresLogoCourants();
    EXPECT_EQ(p.LignesTexte[0], std::string(50, 'x'));
    EXPECT_EQ(p.StylesLignes[1], 1);
    EXPECT_EQ(p.TaillesLignes[2], 14);
    EXPECT_FALSE(p.TexteADroite);
    EXPECT_TRUE(Modifiee());

    cadre.Fer_Droit->Cliquer();
    // Read again from the settings, because p is a copy taken before this click.
    EXPECT_EQ(ParametresLogoCourants().AlignementTexte, 2);
    EXPECT_TRUE(cadre.Fer_Droit->Down());
    EXPECT_FALSE(cadre.Fer_Gauche->Down());
    // Proportions kept: the width bar moves the height.
    cadre.ScrollW->setValue(56);
    EXPECT_EQ(cadre.ScrollH->value(), 56);
    EXPECT_EQ(ParametresLogoCourants().LargeurLogo, 56);
    EXPECT_EQ(ParametresLogoCourants().HauteurLogo, 56);
}

// The size bounds follow the picture, and the height goes to its maximum when a picture is taken.
TEST_F(EnteteTest, APictureTakenSetsTheSizeBounds)
{
    MessagesEnregistres messages;
    TFrameEtablissementLogo& cadre = Ouvrir();
    ASSERT_TRUE(cadre.PrendreLogo(BitmapDe(Unie(400, 100)), Unie(400, 100)));
    EXPECT_EQ(messages.Nombre(), 0u);
    // With proportions kept at 4:1, the height minimum of 28 gives a width of 4 x 28 = 112. The
    // width limit of 252 gives a height of 252 / 4 = 63, which is reached before the height limit
    // of 84.
    EXPECT_EQ(Barres(), (Bornes{112, 252, 28, 63}));
    EXPECT_EQ(cadre.ScrollH->value(), 63);
    EXPECT_EQ(cadre.ScrollW->value(), 252);
    EXPECT_EQ(ParametresLogoCourants().LargeurLogo, 252);
    EXPECT_EQ(ParametresLogoCourants().HauteurLogo, 63);
    EXPECT_FALSE(LogoEtablissementVide());

    cadre.Proportion->SetChecked(false);
    // Freed from the ratio, each bar gets its own full range: 28 to 252 for the width, 28 to 84
    // for the height.
    EXPECT_EQ(Barres(), (Bornes{28, 252, 28, 84}));
    EXPECT_FALSE(ParametresLogoCourants().GarderProportions);
    cadre.ScrollW->setValue(100);
    EXPECT_EQ(cadre.ScrollH->value(), 63) << "the height does not follow";

    ASSERT_TRUE(cadre.PrendreLogo(BitmapDe(Unie(100, 100)), Unie(100, 100)));
    cadre.Proportion->SetChecked(true);
    // For a square picture the height limit is the tighter one, so the width stops at 84 instead
    // of 252.
    EXPECT_EQ(Barres(), (Bornes{28, 84, 28, 84}));

    // A page opened again takes the stored size.
    TFrameEtablissementLogo& autre = Ouvrir();
    EXPECT_EQ(autre.ScrollW->value(), ParametresLogoCourants().LargeurLogo);
    EXPECT_EQ(autre.ScrollH->value(), ParametresLogoCourants().HauteurLogo);
    // The picture belongs to the stored logo and not to the page, so the new page finds it again.
    EXPECT_EQ(autre.Image1.size(), QSize(100, 100));
}

TEST_F(EnteteTest, ALargePictureIsTakenOnlyWhenTheUserAgrees)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    TFrameEtablissementLogo& cadre = Ouvrir();
    // A bitmap stream padded to the size tested: its picture still reads.
    const auto flux = [](size_t taille) {
        std::vector<uint8_t> octets = BitmapDe(Unie(60, 30));
        octets.resize(taille, 0);
        return octets;
    };
    // The limit is inclusive: a stream of exactly this size is taken without a question, and one
    // byte more asks.
    ASSERT_TRUE(cadre.PrendreLogo(flux(TailleLogoSansQuestion), Unie(60, 30)));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(SauverLogo().size(), TailleLogoSansQuestion);

    // The picture passed here measures 80 x 10, unlike the 60 x 30 already shown, so the checks
    // below can tell whether the refusal left both the stored bytes and the display alone.
    EXPECT_FALSE(cadre.PrendreLogo(flux(TailleLogoSansQuestion + 1), Unie(80, 10)));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicParametreEtablissementConfirmationTailleLogo"));
    EXPECT_EQ(SauverLogo().size(), TailleLogoSansQuestion);
    EXPECT_EQ(cadre.Image1.size(), QSize(60, 30));

    messages.Repondre({ResultatMessage::Oui});
    EXPECT_TRUE(cadre.PrendreLogo(flux(TailleLogoSansQuestion + 1), Unie(80, 10)));
    EXPECT_EQ(SauverLogo().size(), TailleLogoSansQuestion + 1);

    // A picture without width or height is refused with a message, never divided by.
    EXPECT_FALSE(cadre.PrendreLogo({1, 2, 3}, QImage()));
    // Three messages in all: the question answered no, the question answered yes, and the refusal
    // of the empty picture. Its three bytes are far too few to raise the size question.
    EXPECT_EQ(messages.Nombre(), 3u);
    EXPECT_EQ(SauverLogo().size(), TailleLogoSansQuestion + 1);
}

TEST_F(EnteteTest, ThePictureComesFromAFileAndRemovingItLeavesTheBuiltInOne)
{
    MessagesEnregistres messages;
    vok::test::DossierTemporaire dossier;
    const QString chemin = QString::fromStdString(dossier.Fichier("logo.bmp"));
    ASSERT_TRUE(Unie(200, 100).save(chemin, "BMP"));
    const QString faux = QString::fromStdString(dossier.Fichier("faux.bmp"));
    // Starts with the two letters of a bitmap signature but holds no picture, so the content has
    // to be decoded to be refused.
    vok::test::EcrireFichier(faux.toStdString(), "BM rien");

    TFrameEtablissementLogo& cadre = Ouvrir();
    // Clicks the modify button and answers the file dialog it opens. The result is the number of
    // modal windows met: 1 means the dialog alone, since the refusal message goes to the recorder.
    const auto choisir = [&cadre](const QString& fichier) {
        return vok::test::RepondreAuxModales([&cadre] { cadre.ButtonModifierClick(); },
                                             [&fichier](QWidget& modale) {
                                                 auto* dialogue = qobject_cast<QFileDialog*>(&modale);
                                                 ASSERT_NE(dialogue, nullptr);
                                                 dialogue->selectFile(fichier);
                                                 // Invoked by name because QFileDialog::accept is
                                                 // protected.
                                                 QMetaObject::invokeMethod(dialogue, "accept");
                                             });
    };
    EXPECT_EQ(choisir(faux), 1);
    EXPECT_EQ(messages.Nombre(), 1u) << "a file that is no picture is refused";
    EXPECT_TRUE(LogoEtablissementVide());
    EXPECT_EQ(choisir(chemin), 1);
    EXPECT_FALSE(LogoEtablissementVide());
    EXPECT_EQ(ImageLogoEtablissement().size(), QSize(200, 100));
    EXPECT_EQ(cadre.Image1.size(), QSize(200, 100));

    // Cleared so that the flag checked at the end proves the removal itself marks the base as
    // modified, not the earlier choice of a picture.
    EntreeFichierBase(22).SetModifie(false);
    cadre.ButtonSupprimerClick();
    EXPECT_TRUE(LogoEtablissementVide());
    EXPECT_TRUE(SauverLogo().empty());
    EXPECT_EQ(cadre.Image1.size(), QSize(84, 84));
    EXPECT_TRUE(Modifiee());
}

TEST_F(EnteteTest, ConsultationChangesNothing)
{
    // Must come before the page is opened, since the controls are expected to be disabled as soon
    // as it exists.
    EntrerModeConsultation();
    TFrameEtablissementLogo& cadre = Ouvrir();
    EXPECT_FALSE(cadre.Lignes[0]->isEnabled());
    EXPECT_FALSE(cadre.ScrollW->isEnabled());
    EXPECT_FALSE(cadre.ButtonModifier->isEnabled());
    // Called directly, without the disabled button: the method itself has to refuse in
    // consultation mode, and so does the alignment click below.
    EXPECT_FALSE(cadre.PrendreLogo(BitmapDe(Unie(40, 40)), Unie(40, 40)));
    cadre.Fer_Centrer->Cliquer();
    EXPECT_EQ(ParametresLogoCourants(), TParametresLogo{});
    EXPECT_TRUE(LogoEtablissementVide());
}

// The Options items open the parameters window on these two pages.
TEST_F(EnteteTest, TheParametersWindowOpensOnTheIdentityAndHeadingPages)
{
    TGroupesParametres groupes;
    groupes.Construire();
    // Only the address of a local object is registered, so it has to be withdrawn before the test
    // returns.
    FixerGroupesParametres(&groupes);
    std::vector<std::string> vus;
    for (const char* onglet : {"IDENT", "ENTETE"})
        vok::test::RepondreAuxModales([onglet] { OuvrirParametres(false, "ETAB", onglet); },
                                      [&vus](QWidget& modale) {
                                          auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(&modale);
                                          ASSERT_NE(fiche, nullptr);
                                          if (auto* identite = dynamic_cast<TFrameParametreContainerEtablissementIdentite*>(
                                                  fiche->PageCourante))
                                              vus.push_back("identité " + std::to_string(identite->Pages.size()));
                                          if (dynamic_cast<TFrameEtablissementLogo*>(fiche->PageCourante) != nullptr)
                                              vus.push_back("en-tête");
                                          // Closing the window ends its modal loop, which lets
                                          // OuvrirParametres return and the next tab be tried.
                                          fiche->BtnFermer->Cliquer();
                                      });
    // Reached even if the ASSERT in the callback fails, because that leaves the lambda and not the
    // test.
    FixerGroupesParametres(nullptr);
    // Checks the order as well as the content: one entry per tab, with the identity container
    // holding a single page.
    EXPECT_EQ(vus, (std::vector<std::string>{"identité 1", "en-tête"}));
}

} // namespace
