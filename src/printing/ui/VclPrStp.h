#pragma once

#include <QtWidgets/QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The printer choice of the planning print dialogs, on VokPrinter(): the printers listed, one selected with its
// driver's settings, the driver's settings dialog. Closed untouched it answers 2 (cancel) under "Annuler";
// once a printer was selected or configured, 1 (OK) under "Fermer".
class TFicheCnfImpression : public QDialog {
    Q_OBJECT

public:
    explicit TFicheCnfImpression(QWidget* owner = nullptr);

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
};

// Shows the printer choice modally; callers read VokPrinter() afterwards.
class TVokPrinterSetup {
public:
    void Execute();
    // The dialog while it shows.
    TFicheCnfImpression* Fiche = nullptr;
};
