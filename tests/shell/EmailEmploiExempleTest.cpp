// The example school's courses placed by the calculation command, then a teacher's timetable printed with
// « Imprimer / envoyer » from the print command of her timetable display: the mail reaches a server of the
// test's own, and its picture is the grid the same window prints on paper.

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinAffProfesseur.h"
#include "model/records/Professeurs.h"
#include "placement/ui/FicCalcu.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/FichiersBase.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/ui/FrameImpEnTeteEmail.h"
#include "printing/VCLPrint.h"
#include "printing/timetables/ui/FicImpressionEmploi.h"
#include "publication/ParametresSmtp.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/ElementDeMenu.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MimeLu.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace email_emploi_exemple_test {

using EmailEmploiExemple = vok::test::EcoleExempleDemarree;

// Where the picture is filled with the grey of the courses, over a grid of 64 x 45 blocks: a block is a course's
// when most of its pixels are that grey. Two drawings of one page match there whatever their resolution, their
// lines and their font smoothing.
std::vector<bool> BlocsDeCours(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> blocs;
    for (int by = 0; by < 45; ++by)
        for (int bx = 0; bx < 64; ++bx) {
            const int x0 = bx * image.width() / 64, x1 = (bx + 1) * image.width() / 64;
            const int y0 = by * image.height() / 45, y1 = (by + 1) * image.height() / 45;
            int gris = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = image.pixel(x, y);
                    const int m = std::max({qRed(p), qGreen(p), qBlue(p)}), n = std::min({qRed(p), qGreen(p), qBlue(p)});
                    gris += m - n < 12 && qGray(p) >= 170 && qGray(p) <= 215;
                }
            blocs.push_back(2 * gris > (x1 - x0) * (y1 - y0));
        }
    return blocs;
}

TEST_F(EmailEmploiExemple, ATeachersTimetableMailedFromItsPrintIsTheGridItPrints)
{
    // Placement > « Lancer un calcul… »: every course placed.
    vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("Lanceruncalcul1"); },
                                  [&](QWidget&) {
                                      TFicheCalcul* fiche = FicheCalcul();
                                      ASSERT_NE(fiche, nullptr);
                                      if (fiche->Etat() == TFicheCalcul::Repos && fiche->BtnLancer()->isEnabled()) {
                                          QTest::mouseClick(fiche->BtnLancer(), Qt::LeftButton);
                                          QCoreApplication::processEvents();
                                      }
                                      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
                                  });

    uint32_t blanc = 0;
    ParcourirProfesseurs(0, [&] {
        if (NomProfesseurCourant() == "BLANC")
            blanc = ProfesseurCourant();
        return blanc != 0;
    });
    ASSERT_NE(blanc, 0u);
    ASSERT_TRUE(RendreProfesseurCourant(blanc));
    ASSERT_TRUE(ModifierEMailProfesseurCourant("sandrine.blanc@college.fr"));
    vok::test::ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    vok::test::DossierTemporaire dossier{"vok-courriel-emploi-exemple"};
    TInstallationPilotesImprimantes pdf({std::make_shared<TDestinationPdf>()});
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("emploi.pdf"); }};

    // Her timetable display, she alone selected; the print command opens the timetable print window.
    ASSERT_EQ(Afficher("VOK.PROF.VOK"), "VOK.PROF.VOK");
    TListeCardinaux& selection = InfosGenre(2).Selection;
    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(blanc, selection);
    ASSERT_TRUE(RendreProfesseurCourant(blanc));
    for (const bool mailer : {true, false}) {
        int emails = 0;
        const int fenetres = vok::test::RepondreAuxModales(
            [&] { EXPECT_TRUE(TableDesCommandes().Executer("CmdImprimer1", menus->Element("CmdImprimer1"))); },
            [&](QWidget& modale) {
                auto* f = dynamic_cast<TFicheImpressionEmploi*>(&modale);
                ASSERT_NE(f, nullptr);
                ASSERT_TRUE(f->ButtonMailer->isVisible());
                if (!mailer) {
                    f->ButtonImprimer->OnClick(f->ButtonImprimer);
                    return;
                }
                // The e-mail window opens over the print window: answered by a watch of its own, which lets the
                // wait window of the sending be.
                vok::test::RepondreAuxModales([&] { f->ButtonMailer->OnClick(f->ButtonMailer); },
                                              [&](QWidget& e) {
                                                  if (auto* fiche = dynamic_cast<TFicheEmailEmploi*>(&e)) {
                                                      ++emails;
                                                      fiche->ButtonOK->OnClick(fiche->ButtonOK);
                                                  }
                                              });
            });
        EXPECT_EQ(fenetres, 1);
        EXPECT_EQ(emails, mailer ? 1 : 0);
    }
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"Le courrier électronique a été envoyé avec succès."});

    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 1u);
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<sandrine.blanc@college.fr>"});
    std::string gif;
    for (const auto& l : vok::test::LireMimeAvecPython(dossier, courriers[0].Message))
        if (l.size() == 5 && l[0] == "PARTIE" && l[1] == "image/gif" && l[2] == "<BLANC_1.gif>")
            gif = vok::test::DecoderBase64(l[4]);
    QImage recue;
    ASSERT_TRUE(recue.loadFromData(reinterpret_cast<const uchar*>(gif.data()), int(gif.size()), "GIF"));

    // The paper copy of the same window, drawn by another renderer at another resolution.
    ASSERT_EQ(vok::test::SortieDeCommande("pdftoppm -r 48 -png -singlefile '" + dossier.Fichier("emploi.pdf") + "' '" +
                                          dossier.Fichier("papier") + "' && echo ok"),
              "ok\n");
    QImage papier;
    ASSERT_TRUE(papier.load(QString::fromStdString(dossier.Fichier("papier.png"))));
    EXPECT_NEAR(double(recue.width()) / recue.height(), double(papier.width()) / papier.height(), 0.02);
    const std::vector<bool> mail = BlocsDeCours(recue), imprime = BlocsDeCours(papier);
    size_t cours = 0, differents = 0;
    for (size_t i = 0; i < mail.size(); ++i) {
        cours += imprime[i];
        differents += mail[i] != imprime[i];
    }
    EXPECT_GT(cours, mail.size() / 10) << "her courses are drawn";
    // Only blocks across a cell's edge may differ (5 % of them here); another grid differs by whole courses.
    EXPECT_LT(differents, cours / 8) << "the mailed picture is the printed grid";
}

// The subject typed in a teacher timetable print's « E-mail » tab and the black and white of the teacher list print
// are kept in the base's preferences file when it is written, and are the forms' again after a new start reads it.
TEST_F(EmailEmploiExemple, ThePrintFormsOptionsComeBackFromThePreferencesFileAfterARestart)
{
    vok::test::ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    TInstallationPilotesImprimantes pdf({std::make_shared<TDestinationPdf>()});
    const QString sujet = QString::fromUtf8("Votre emploi du temps de la rentrée");
    const auto emploi = [&](const std::function<void(TFicheImpressionEmploi&)>& action) {
        ASSERT_EQ(Afficher("VOK.PROF.VOK"), "VOK.PROF.VOK");
        const int n = vok::test::RepondreAuxModales(
            [&] { EXPECT_TRUE(TableDesCommandes().Executer("CmdImprimer1", menus->Element("CmdImprimer1"))); },
            [&](QWidget& modale) {
                auto* f = dynamic_cast<TFicheImpressionEmploi*>(&modale);
                ASSERT_NE(f, nullptr);
                ASSERT_NE(f->CadreEmail, nullptr);
                action(*f);
                f->close();
            });
        EXPECT_EQ(n, 1);
    };
    // The teacher list print, through its print-settings panel.
    const auto liste = [&](const std::function<void(TQxSkinImprimante&)>& action) {
        ASSERT_EQ(Afficher("VOK.PROF.LISTE"), "VOK.PROF.LISTE");
        const int n = vok::test::RepondreAuxModales(
            [&] { EXPECT_TRUE(TableDesCommandes().Executer("CmdImprimer1", menus->Element("CmdImprimer1"))); },
            [&](QWidget& modale) {
                auto* imprimante = modale.findChild<TQxSkinImprimante*>();
                ASSERT_NE(imprimante, nullptr);
                action(*imprimante);
                modale.close();
            });
        EXPECT_EQ(n, 1);
    };
    bool noirEtBlanc = false;
    emploi([&](TFicheImpressionEmploi& f) {
        EXPECT_NE(f.CadreEmail->MemoEMailObjet->text(), sujet);
        f.CadreEmail->MemoEMailObjet->setText(sujet);
    });
    liste([&](TQxSkinImprimante& imprimante) {
        noirEtBlanc = !imprimante.ImprimerNoirEtBlanc();
        imprimante.SetImprimerNoirEtBlanc(noirEtBlanc);
    });

    // The preferences file as the saving of the base writes it; a new start holds no option set until it reads it.
    const std::string fichier = NomConfigurationBase();
    std::filesystem::remove(fichier);
    EcrireConfigurationBase();
    ASSERT_TRUE(std::filesystem::exists(fichier));
    DefinitionsImpression().LibererOptions();
    emploi([&](TFicheImpressionEmploi& f) { EXPECT_NE(f.CadreEmail->MemoEMailObjet->text(), sujet); });
    DefinitionsImpression().LibererOptions();
    EXPECT_TRUE(LireConfigurationBase(false));
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());

    emploi([&](TFicheImpressionEmploi& f) { EXPECT_EQ(f.CadreEmail->MemoEMailObjet->text(), sujet); });
    liste([&](TQxSkinImprimante& imprimante) { EXPECT_EQ(imprimante.ImprimerNoirEtBlanc(), noirEtBlanc); });
}

} // namespace email_emploi_exemple_test
