#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "exchange/sts/sconet/BaseDbXMLSconet.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QFileSystemModel;
class QListView;
class QMenu;
class QProgressBar;
class QTableWidget;
class TFichierXMLSconet;
class TQxSkinCheckBox;
class TQxbsSkinButton;

// The choice of the SCONET files of an import (mode 0) or an update (mode 1): the user browses folders,
// selects XML files or zip archives of one XML file, and each is probed and put in the row of its kind.
// The import can start only with a students file and files of one school and one export date. Unpacked
// copies go into fresh folders registered in `Temporaires`, which the caller keeps until the reading ends.
class TFicheImportSconet : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheImportSconet(std::vector<std::unique_ptr<TFichierXML>>& fichiers, uint8_t mode,
                       TRepertoiresTemporaires& temporaires, QWidget* owner = nullptr);

    // The folder the file view shows (and the folder chooser lists with its parents up to the root).
    void OuvrirDossier(const QString& dossier);
    QString DossierCourant() const;
    // The files selected in the view, full paths, in view order.
    QStringList FichiersSelectionnes() const;

    void BtnAssociationClick();
    void BtnReinitClick();
    void BtnPrecClick();
    void BtnParentClick();
    void BoutonChargerClick();
    // Clears one row (0 to 6) when its file is selected.
    void SupprimerLigne(int32_t ligne);
    void ChoisirStyle(int32_t style);
    // 1 the schools differ, 2 the export dates differ.
    uint8_t Incoherences() const { return FIncoherences; }
    // The descriptor of a row (0 students ... 6 geography).
    TFichierXMLSconet* Descripteur(int32_t ligne) const;

    QComboBox* ShellComboBox1 = nullptr;
    QListView* ShellListView1 = nullptr;
    QFileSystemModel* Modele = nullptr;
    TQxbsSkinButton* BtnParent = nullptr;
    TQxbsSkinButton* BtnPrec = nullptr;
    TQxbsSkinButton* BtnAffichage = nullptr;
    QMenu* PopupAffichage = nullptr;
    TQxbsSkinButton* BtnAssociation = nullptr;
    QTableWidget* ListFichiers = nullptr;
    TQxSkinCheckBox* CBAvecTraces = nullptr;
    TQxbsSkinButton* BtnReinit = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BoutonCharger = nullptr;
    QProgressBar* GaugeDecompression = nullptr;
    int32_t Style = 3;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void NoterDossier(const QString& dossier);
    void SelectionChange();
    QString Decompresser(const QString& archive);
    // Appends the incoherences' texts to `messages` when given; enables the buttons.
    void VerifierCoherence(std::string* messages = nullptr);
    void AjusterLignes();
    void Effacer(TFichierXMLSconet& fichier);

    std::vector<std::unique_ptr<TFichierXML>>& FFichiers;
    uint8_t FMode;
    TRepertoiresTemporaires& FTemporaires;
    std::vector<QString> FHistorique;
    bool FNavigation = false;
    uint8_t FIncoherences = 0;
};

// The seven descriptors of the SCONET file set, in its reading order.
std::vector<std::unique_ptr<TFichierXML>> DescripteursSconet();

// The window on the set's descriptors; true when the user confirmed. The folder is the one to open
// (the remembered one), and becomes the last one shown.
bool ChoisirFichiersSconet(std::vector<std::unique_ptr<TFichierXML>>& fichiers, uint8_t mode,
                           TRepertoiresTemporaires& temporaires, std::string& dossier);

// The File menu's SCONET import and update: the window, then the transfer of the confirmed files
// under a wait window.
void InscrireImportSconet(std::function<void(bool miseAJour)>& importer);
