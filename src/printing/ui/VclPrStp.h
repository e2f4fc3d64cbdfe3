#pragma once

#include <QtWidgets/QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TVokPrinter;

// The printer choice of the print dialogs, on VokPrinter() for the plannings or on the printer object given
// (Printer() for the list prints): the printers listed, one selected with its driver's settings, the driver's
// settings dialog. Closed untouched it answers 2 (cancel) under "Annuler"; once a printer was selected or
// configured, 1 (OK) under "Fermer".
class TFicheCnfImpression : public QDialog {
    Q_OBJECT

public:
    explicit TFicheCnfImpression(QWidget* owner = nullptr, TVokPrinter* imprimante = nullptr);

    QPushButton* BoutonFermer;
    QPushButton* BoutonConfigurer;
    QGroupBox* GroupBox1;
    QLabel* LabelImprimanteSelection;
    QGroupBox* GroupBox2;
    QListWidget* ListeImprimantes;
    QPushButton* BoutonDefaut;
    bool Modifie = false;

    void Actualiser();
    void BoutonDefautClick();
    void BoutonConfigurerClick();

    // The close button's answer (escape too).
    void reject() override;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    TVokPrinter& FImprimante;
};

// Shows the printer choice modally; callers read the printer object afterwards (VokPrinter() unless another
// is given).
class TVokPrinterSetup {
public:
    void Execute(TVokPrinter* imprimante = nullptr);
    // The dialog while it shows.
    TFicheCnfImpression* Fiche = nullptr;
};
