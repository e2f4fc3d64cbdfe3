#pragma once

#include "controls/skin/QxSkinPanel.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QResizeEvent;
class TQxSkinCheckBox;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokPrinterSetup;

// The printer panel of every print dialog: the printer and its paper, the number of copies and the printer
// setup. The planning dialogs' panel, on VokPrinter(), is one row of 575 by 32 pixels placed by the dialog,
// its copies (1 to 100) kept for the planning prints. The list prints' panel, on Printer(), has three rows
// with the black-and-white box; the settings panel holding it sizes it, fills its copies and gives them and
// the paper to its report.
class TPanneauImprimante : public TQxSkinPanel {
    Q_OBJECT

public:
    enum class TGenre : uint8_t { Plannings, Listes };
    explicit TPanneauImprimante(QWidget* parent, TGenre genre = TGenre::Plannings);
    ~TPanneauImprimante() override;

    TGenre Genre() const { return FGenre; }
    QLabel* LibelleImprimante;
    QLabel* LabelImprimante;
    QLabel* LibelleFormat;
    QLabel* LabelFormat;
    QLabel* LibelleCopies;
    TQxbsSkinComboBox* ComboBoxNumCopies;
    TQxbsSkinButton* BtnConfigurer;
    TQxSkinCheckBox* CaseNoirEtBlanc = nullptr; // the list prints' only

    // Shown again from the printer: its name, and for the planning prints its paper and the copies kept for
    // them, given to it.
    void Actualiser();
    // The printer setup, then the printer read back (for the planning prints, its copies kept), then the
    // dialog's own reading.
    void Configurer();
    std::function<void()> ApresConfiguration;
    // The list prints' captions from the dictionary.
    void Traduire();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TGenre FGenre;
    std::unique_ptr<TVokPrinterSetup> FReglage;
    void CreerPlannings();
    void CreerListes();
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
