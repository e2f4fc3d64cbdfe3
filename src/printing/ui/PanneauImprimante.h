#pragma once

#include "controls/skin/QxSkinPanel.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokPrinterSetup;

// The printer panel of the planning print dialogs, on VokPrinter(): the printer and its paper, the copies of
// the planning prints (1 to 100) and the printer setup; 575 by 32 pixels, placed by the dialog.
class TPanneauImprimante : public TQxSkinPanel {
    Q_OBJECT

public:
    explicit TPanneauImprimante(QWidget* parent);
    ~TPanneauImprimante() override;

    QLabel* LabelImprimante;
    QLabel* LabelFormat;
    TQxbsSkinComboBox* ComboBoxNumCopies;
    TQxbsSkinButton* BtnConfigurer;

    // Shown again from the printer: its name, its paper, and the copies kept for the planning prints given
    // to it.
    void Actualiser();
    // The printer setup, then the printer read back (its copies kept), then the dialog's own reading.
    void Configurer();
    std::function<void()> ApresConfiguration;

private:
    std::unique_ptr<TVokPrinterSetup> FReglage;
    void Copies();
};

// The font list of a print dialog: the printer's families, sorted, each once; the wanted face selected, else
// the face the system draws in its place (a metric-compatible one for a missing face, as the timetable prints
// get), else the first. Its handlers do not run.
void RemplirPolices(QComboBox* liste, std::vector<std::string> polices, const QString& voulue);
// The same choice in a filled list.
void ChoisirPolice(QComboBox* liste, const QString& voulue);
// The family the system draws for a face name: itself when installed, else fontconfig's match.
QString PoliceDeRemplacement(const QString& nom);
