#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "controls/calendar/QxbsSkinDateEdit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TExportation;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinDateEdit;
class TQxbsSkinEdit;
class TQxSkinCheckBox;

// The confirmation of an export to another product: where it goes, the period it covers, the reference date
// of the school-life export and what will be exported.
class TFicheExportation : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // The export confirmed; the window changes its period, weeks and date (not owned).
    explicit TFicheExportation(TExportation& exportation, QWidget* owner = nullptr);

    QWidget* PanelPeriode = nullptr;
    TQxbsSkinComboBox* ComboBoxPeriode = nullptr;
    QWidget* PanelTitre1 = nullptr;
    QLabel* LabelTitre1 = nullptr;
    QWidget* PanelTitre2 = nullptr;
    QLabel* LabelTitre2 = nullptr;
    QLabel* LabelMessage1 = nullptr;
    TQxbsSkinDateEdit* EditDate = nullptr;
    QWidget* PanelTexte = nullptr;
    QLabel* LabelTitre = nullptr;
    QLabel* LabelMessage = nullptr;
    QLabel* Images[3] = {nullptr, nullptr, nullptr};
    QWidget* PanelCommun = nullptr;
    TQxbsSkinEdit* EditChemin = nullptr;
    TQxbsSkinButton* BtnParcourir = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnExporter = nullptr;

    std::string CheminChoisi() const;
    double Date() const;
    bool AvecChoixPeriode() const { return FAvecPeriode; }
    bool AvecExplications() const { return FAvecExplications; }

    void ComboBoxPeriodeChange();
    void BtnParcourirClick();
    void BtnExporterClick();

private:
    void RemplirPeriodes();
    void PreparerExplications();
    void Disposer();

    TExportation& FExportation;
    std::vector<uint32_t> FPeriodes;
    bool FAvecPeriode = false;
    bool FAvecExplications = false;
};

// The folder or file of the export, asked as the kind asks it; false when the user cancelled.
bool ChoisirDestinationExportation(TExportation& exportation);

// Fills the shell's export command and automatic export (given here, as the shell sits above), and the
// export's window hook.
void InscrireFenetresExportation(std::function<void(int32_t, int32_t, int32_t)>& exporter,
                                 std::function<void(int32_t, const std::string&)>& exporterVersSolvane);
