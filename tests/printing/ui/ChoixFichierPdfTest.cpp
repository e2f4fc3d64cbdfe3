#include "printing/ui/ChoixFichierPdf.h"

#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"
#include "printing/ImpressionImprimable.h"
#include "printing/VCLPrint.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

namespace choix_fichier_pdf_test {

namespace fs = std::filesystem;

// Only the PDF destination, as on a machine without a printer, under a home folder of the test's own; the
// save dialogs are answered from `noms` in turn ("" cancels) and what each proposed is kept.
class ChoixFichierPdfTest : public ::testing::Test {
protected:
    vok::test::DossierTemporaire maison{"vok-choix-pdf"};
    std::string ancienneMaison = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    vok::test::MessagesEnregistres messages;
    std::deque<std::string> noms;
    std::vector<std::string> proposes;

    // Qt keeps its user settings path from its first use: pointed at the test's home and back, else the file
    // dialogs' state is written later into a home already removed, which that recreates.
    ChoixFichierPdfTest()
    {
        ::setenv("HOME", maison.Chemin().c_str(), 1);
        PointerReglagesVers(QString::fromStdString((maison / ".config").string()));
    }
    ~ChoixFichierPdfTest() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::setenv("HOME", ancienneMaison.c_str(), 1);
        PointerReglagesVers(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    static void PointerReglagesVers(const QString& dossier)
    {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dossier);
    }

    std::string Documents() const { return (maison / "Documents").string(); }

    // One page printed under the title; false when the print was given up.
    bool Imprimer(const std::string& titre)
    {
        bool imprime = false;
        vok::test::RepondreAuxModales(
            [&] {
                TVokPrinter& imprimante = VokPrinter();
                imprimante.Title = titre;
                try {
                    TGardeDocument document(imprimante);
                    imprimante.Canvas().TextOut(300, 300, QStringLiteral("Cours non assurés"));
                    document.Terminer();
                    imprime = true;
                } catch (const EExceptionImpressionInterruption&) {
                }
            },
            [&](QWidget& modale) {
                auto* dialogue = qobject_cast<QFileDialog*>(&modale);
                ASSERT_NE(dialogue, nullptr);
                auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(saisie, nullptr);
                proposes.push_back((fs::path(dialogue->directory().absolutePath().toStdString()) /
                                    saisie->text().toStdString())
                                       .string());
                const std::string nom = noms.empty() ? std::string() : noms.front();
                if (!noms.empty())
                    noms.pop_front();
                if (nom.empty()) {
                    dialogue->reject();
                    return;
                }
                // The dialog lists its folder first; a name typed before would be taken over.
                QTest::qWait(100);
                saisie->setText(QString::fromStdString(nom));
                QTest::keyClick(saisie, Qt::Key_Return);
            });
        return imprime;
    }
};

TEST_F(ChoixFichierPdfTest, ThePrintAsksWhereProposingTheTitleInTheDocumentsAndTellsWhereItWrote)
{
    const std::string propose = (fs::path(Documents()) / "Cours non assurés.pdf").string();
    noms = {propose};
    ASSERT_TRUE(Imprimer("Cours non assurés"));
    ASSERT_EQ(proposes.size(), 1u);
    EXPECT_EQ(proposes[0], propose);
    EXPECT_TRUE(fs::is_regular_file(propose));
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("ChoixFichierPdfEcrit_S", {propose}));

    // Another name typed without extension gets ".pdf"; cancelling gives the print up quietly.
    messages.Recus.clear();
    noms = {maison.Fichier("Ailleurs")};
    ASSERT_TRUE(Imprimer("Cours non assurés")) << ::testing::PrintToString(proposes) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(fs::is_regular_file(maison / "Ailleurs.pdf"));
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("ChoixFichierPdfEcrit_S", {maison.Fichier("Ailleurs.pdf")}));
    messages.Recus.clear();
    noms = {""};
    EXPECT_FALSE(Imprimer("Cours non assurés"));
    EXPECT_TRUE(messages.Recus.empty());
}

TEST_F(ChoixFichierPdfTest, ANameTakenIsReplacedOnlyWhenTheUserSaysSo)
{
    fs::create_directories(Documents());
    const std::string pris = (fs::path(Documents()) / "Emploi du temps.pdf").string();
    vok::test::EcrireFichier(pris, "ancien");
    // No: the dialog comes back, and is cancelled; the file stays.
    noms = {pris, ""};
    messages.Reponses = {ResultatMessage::Non};
    EXPECT_FALSE(Imprimer("Emploi du temps"));
    EXPECT_EQ(proposes.size(), 2u);
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinFichier/FichierExisteDeja", {"\n"}));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(vok::test::LireFichier(pris), "ancien");
    // Yes: replaced, and told.
    messages.Recus.clear();
    noms = {pris};
    messages.Reponses = {ResultatMessage::Oui};
    EXPECT_TRUE(Imprimer("Emploi du temps"));
    EXPECT_EQ(vok::test::LireFichier(pris).substr(0, 5), "%PDF-");
    ASSERT_EQ(messages.Recus.size(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCleFormat("ChoixFichierPdfEcrit_S", {pris}));
}

} // namespace choix_fichier_pdf_test
