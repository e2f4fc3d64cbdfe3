#pragma once

// The windows through which an STS-Web exchange of the File menu asks the user: the STS_EDT file, the identity of
// a second establishment, the data to import, the progress, the messages and the end summary.

#include "exchange/sts/ImportExport.h"

#include <functional>

class TDialoguesEchangeSTS : public IDialoguesEchangeSTS {
public:
    bool ChoisirFichier(const std::string& propose, std::string& fichier) override;
    bool SaisirIdentiteEtablissement(uint32_t etablissement) override;
    bool ChoisirDonnees(uint8_t& choix) override;
    bool FermerBase() override;
    bool ParametrerGrille() override;
    std::shared_ptr<IPatience> CreerPatience(const std::string& titre, const std::string& message) override;
    void Message(const std::string& texte, const std::string& titre) override;
    void Erreur(const std::string& texte, const std::string& titre) override;
    void MontrerResume(const std::vector<std::string>& lignes) override;
    void MontrerRapportConstruction(TImportExport& echange) override;
    void Actualiser() override;
    // The wizard given by FixerAssistantExportSTS; until then, the message that the export is not available.
    void MontrerAssistantExport(TImportExport& echange) override;
    // The save dialog on the proposed file.
    bool ChoisirFichierExport(const std::string& propose, std::string& fichier) override;
};

// The export wizard (mode 8): given by the wizard's unit at start-up; it shows the wizard modally on the driver
// (whose Etablissement is the establishment exported) and frees it.
void FixerAssistantExportSTS(std::function<void(TImportExport& echange)> assistant);

// One STS-Web operation of the menu: 1 build, 2 second establishment, 3 correspondences, 4 teachers' data (the
// imports), 8 and 9 the exports; the establishment of the menu item, -1 for none.
void ExecuterOperationSTSWeb(int32_t operation, int32_t etablissement, IDialoguesEchangeSTS& dialogues);

// Fills the menu's STS-Web operation.
void InscrireEchangesSTS(std::function<void(int32_t operation, int32_t etablissement)>& operation);
