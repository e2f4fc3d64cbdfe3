/*
 * Installs the two printer hooks that surround a PDF print: one asks for the destination before
 * printing, the other announces the file once it is written. They share one remembered path, so a
 * file that did not come from the question is not announced. An empty path returned by the first
 * hook stands for a cancelled choice.
 */
#include "printing/ui/ChoixFichierPdf.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <filesystem>
#include <optional>
#include <string>

namespace choix_fichier_pdf {

// The file the user chose last, until its print is written: only that one is told.
std::string FichierChoisi;

std::optional<std::string> DemanderFichierPdf(const std::string& propose)
{
    QFileDialog dialogue(QApplication::activeWindow(), TexteTraduit("ChoixFichierPdfTitre"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    // The replacement is asked by our own French question.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(TexteTraduit("ChoixFichierPdfFiltre") + QStringLiteral(" (*.[Pp][Dd][Ff])"));
    dialogue.setDefaultSuffix(QStringLiteral("pdf"));
    dialogue.selectFile(QString::fromStdString(propose));
    // An accept that leaves no file selected is treated like a cancel, which keeps constFirst
    // below off an empty list.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogue.selectedFiles().constFirst().toStdString();
}

} // namespace choix_fichier_pdf

void InscrireChoixFichierPdf()
{
    VOK_UNITE_INSCRITE();
    CrochetsImprimante& crochets = CrochetsDeLImprimante();
    // The capture is evaluated before the assignment, so `propose` wraps the handler the hook held
    // until now and supplies the first proposal; without one the proposal is empty.
    crochets.FichierPdf = [propose = crochets::Envelopper(crochets.FichierPdf)](const std::string& titre) {
        std::string fichier = propose ? propose(titre) : std::string();
        // A refused replacement asks again with the path just chosen as the proposal, so the user
        // can alter it.
        for (;;) {
            const std::optional<std::string> choix = choix_fichier_pdf::DemanderFichierPdf(fichier);
            if (!choix)
                return std::string();
            fichier = *choix;
            std::error_code erreur;
            // With the error_code overload a failed test gives false instead of throwing, and the
            // path is then accepted without a question.
            if (!std::filesystem::exists(fichier, erreur) ||
                AfficherMessage(true, TraduireCleFormat("WinFichier/FichierExisteDeja", {"\n"}), fichier, true, 0,
                                BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui)
                break;
        }
        choix_fichier_pdf::FichierChoisi = fichier;
        return fichier;
    };
    crochets.PdfEcrit = [](const std::string& fichier) {
        if (fichier != choix_fichier_pdf::FichierChoisi)
            return;
        // Forgotten before the message opens, so a second notice for the same file stays silent.
        choix_fichier_pdf::FichierChoisi.clear();
        AfficherMessage(true, TraduireCleFormat("ChoixFichierPdfEcrit_S", {fichier}), "", true, 0, BoutonsMessage::OK,
                        0);
    };
}
