/*
 * Gives the STSWEB exchanges their dialogs, messages and wait window, and starts the exchanges
 * themselves. InscrireEchangesSTS fills the caller's slot with a function that makes a dialogue
 * object for each operation and hands it to ExecuterOperationSTSWeb, which passes it on to a new
 * TImportExport as an import or an export. The export wizard is reached through a shared slot that
 * FixerAssistantExportSTS must fill first.
 */
#include "exchange/sts/ui/EchangesSTS.h"

#include "controls/dialogs/VclDlgs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "exchange/gep/import/ui/FicSaisieEtablissement.h"
#include "exchange/sts/ui/FicRapportSTSWEB.h"
#include "exchange/sts/ui/FrameChoixImportSTSWEB.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/records/WinEtablissement.h"
#include "settings/CrochetsParametres.h"

namespace echanges_sts {

// Lines of the summary shown at most; the others are counted.
constexpr size_t LignesResumeMontrees = 40;

// The export wizard, given by its unit at start-up.
std::function<void(TImportExport&)>& AssistantExportSTS()
{
    // Built on first use, so a unit can register its wizard at start-up whatever the order in
    // which units are initialised.
    static std::function<void(TImportExport&)> assistant;
    return assistant;
}

// An XML file asked for by `dialogue` (to read or to write) from the path proposed; false when none was chosen.
bool CheminXMLChoisi(bool (*dialogue)(QWidget*, const QString&, const QString&, QString&), const QString& titre,
                     const std::string& propose, std::string& fichier)
{
    // Serves both ways: it proposes a path to the dialog and receives the one chosen. When the
    // dialog is cancelled, the caller's text is not touched.
    QString chemin = QString::fromStdString(propose);
    if (!dialogue(nullptr, titre, TexteTraduit("ImportExportMasqueFichierXML"), chemin))
        return false;
    fichier = chemin.toStdString();
    // A dialog accepted with an empty path counts as no choice.
    return !fichier.empty();
}

} // namespace echanges_sts

bool TDialoguesEchangeSTS::ChoisirFichier(const std::string& propose, std::string& fichier)
{
    return echanges_sts::CheminXMLChoisi(OuvrirFichier, TexteTraduit("ImportExportTitreChoixFichier"), propose, fichier);
}

bool TDialoguesEchangeSTS::SaisirIdentiteEtablissement(uint32_t etablissement)
{
    return SaisirEtablissementAModifier(etablissement);
}

bool TDialoguesEchangeSTS::ChoisirDonnees(uint8_t& choix) { return ChoisirDonneesImportSTSWEB(choix); }

bool TDialoguesEchangeSTS::FermerBase() { return FermerBaseApresEnregistrement(); }

bool TDialoguesEchangeSTS::ParametrerGrille()
{
    const auto& parametrer = CrochetsDesParametres().ParametrerGrille;
    // Without a registered hook the answer is false, as when the hook itself says no.
    return parametrer && parametrer(false, nullptr);
}

std::shared_ptr<IPatience> TDialoguesEchangeSTS::CreerPatience(const std::string& titre, const std::string& message)
{
    // The leading colons are needed: without them the name would mean this method, which hides the
    // free function.
    std::shared_ptr<IPatience> patience = ::CreerPatience(titre + " - " + message, QxPOPourcentageProgression);
    if (patience)
        patience->Afficher();
    return patience;
}

void TDialoguesEchangeSTS::Message(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

void TDialoguesEchangeSTS::Erreur(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

void TDialoguesEchangeSTS::MontrerResume(const std::vector<std::string>& lignes)
{
    using namespace echanges_sts;
    // The heading gives the count of all the lines, including those cut below.
    std::string texte = TraduireCleFormat("ImportExportResumeAvertissements", {int32_t(lignes.size())});
    for (size_t i = 0; i < lignes.size() && i < LignesResumeMontrees; ++i)
        texte += "\r\n" + lignes[i];
    // With 45 lines, 40 are shown and this adds that 5 more remain; with exactly 40 nothing is
    // added.
    if (lignes.size() > LignesResumeMontrees)
        texte += "\r\n" + TraduireCleFormat("ImportExportResumeAutres", {int32_t(lignes.size() - LignesResumeMontrees)});
    AfficherMessage(true, texte, TraduireCle("ImportExportTitreResume"), true, 0, BoutonsMessage::OK, 0);
}

void TDialoguesEchangeSTS::MontrerRapportConstruction(TImportExport& echange)
{
    AfficherRapportConstructionSTS(echange);
}

void TDialoguesEchangeSTS::Actualiser()
{
    if (const auto& actualiser = CrochetsDuTriListes().ActualiserAffichages)
        actualiser();
}

void TDialoguesEchangeSTS::MontrerAssistantExport(TImportExport& echange)
{
    const auto& assistant = echanges_sts::AssistantExportSTS();
    // Calling an empty std::function would throw, so the user is told that the export is not
    // available.
    if (!assistant) {
        Message(TraduireCle("ImportExportExportIndisponible"), TraduireCle("ImportExportTraitementEnEchec"));
        return;
    }
    assistant(echange);
}

bool TDialoguesEchangeSTS::ChoisirFichierExport(const std::string& propose, std::string& fichier)
{
    return echanges_sts::CheminXMLChoisi(EnregistrerFichier, QStringLiteral("Exportation STSWEB"), propose, fichier);
}

void FixerAssistantExportSTS(std::function<void(TImportExport& echange)> assistant)
{
    // Replaces the wizard set before; an empty function makes the export unavailable again.
    echanges_sts::AssistantExportSTS() = std::move(assistant);
}

void ExecuterOperationSTSWeb(int32_t operation, int32_t etablissement, IDialoguesEchangeSTS& dialogues)
{
    if (operation == 8 || operation == 9) {
        TImportExport echange;
        // A zero or negative establishment is passed as 0, so -1 does not turn into a huge
        // unsigned number.
        echange.ExecuterExport(0, uint8_t(operation), etablissement > 0 ? uint32_t(etablissement) : 0, dialogues);
        return;
    }
    // Codes outside 1 to 4 that are not exports, such as 0 or 5, do nothing and show no message.
    // This also keeps the narrowing to eight bits below exact.
    if (operation < 1 || operation > 4)
        return;
    TImportExport echange;
    // The establishment is used for operation 3 alone; 1, 2 and 4 run without it even when one is
    // given.
    if (operation == 3 && etablissement > 0)
        echange.Etablissement = uint32_t(etablissement);
    echange.Executer(0, uint8_t(operation), dialogues);
}

void InscrireEchangesSTS(std::function<void(int32_t operation, int32_t etablissement)>& operation)
{
    VOK_UNITE_INSCRITE();
    operation = [](int32_t code, int32_t etablissement) {
        // The dialogue object lives for one operation, so no state passes from one to the next.
        TDialoguesEchangeSTS dialogues;
        ExecuterOperationSTSWeb(code, etablissement, dialogues);
    };
}
