/*
 * Builds the printer dialog in code and keeps it in step with the printer object it holds by
 * reference. Choosing or configuring a printer acts on that object at once, so closing the dialog
 * has nothing to save and nothing to undo. After each change the dialog is refilled from the
 * printer's own state, and one flag, reset at each showing, decides both the close button's
 * caption and the result code.
 */
#include "printing/ui/VclPrStp.h"

#include "framework/base/Dictionnaire.h"
#include "printing/VCLPrint.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace vcl_pr_stp {

QString Texte(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

} // namespace vcl_pr_stp

using vcl_pr_stp::Texte;

// The printer is held by reference, so an object passed in must outlive the dialog.
TFicheCnfImpression::TFicheCnfImpression(QWidget* owner, TVokPrinter* imprimante)
    : QDialog(owner), FImprimante(imprimante != nullptr ? *imprimante : VokPrinter())
{
    setObjectName(QStringLiteral("FicheCnfImpression"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(500, 316);
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(true);
    setFont(police);
    setWindowTitle(Texte("vclPrStpCaption"));

    GroupBox1 = new QGroupBox(Texte("vclPrStpImprimanteSelectionnee"), this);
    GroupBox1->setGeometry(8, 8, 484, 52);
    LabelImprimanteSelection = new QLabel(GroupBox1);
    LabelImprimanteSelection->setGeometry(12, 22, 460, 20);

    GroupBox2 = new QGroupBox(Texte("vclPrStpImprimantesInstallees"), this);
    GroupBox2->setGeometry(8, 66, 484, 200);
    ListeImprimantes = new QListWidget(GroupBox2);
    ListeImprimantes->setGeometry(12, 22, 460, 138);
    ListeImprimantes->setSelectionMode(QAbstractItemView::SingleSelection);
    BoutonDefaut = new QPushButton(Texte("vclPrStpSelectionnerLImprimante"), GroupBox2);
    BoutonDefaut->setGeometry(12, 166, 220, 26);

    BoutonConfigurer = new QPushButton(Texte("vclPrStpConfigurer"), this);
    BoutonConfigurer->setGeometry(8, 278, 140, 28);
    BoutonFermer = new QPushButton(Texte("vclPrStpFermer"), this);
    BoutonFermer->setGeometry(372, 278, 120, 28);

    connect(BoutonDefaut, &QPushButton::clicked, this, [this] { BoutonDefautClick(); });
    connect(ListeImprimantes, &QListWidget::itemDoubleClicked, this, [this] { BoutonDefautClick(); });
    connect(BoutonConfigurer, &QPushButton::clicked, this, [this] { BoutonConfigurerClick(); });
    // The flag is read at the click, not when the connection is made, so the answer reflects what
    // was done meanwhile.
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { done(Modifie ? 1 : 2); });

    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// The filling is done here because the flag must be cleared before Actualiser picks the button's
// caption.
void TFicheCnfImpression::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    Modifie = false;
    Actualiser();
}

// QDialog's own reject would end with 0; going through the button keeps the answers to 1 and 2.
void TFicheCnfImpression::reject()
{
    BoutonFermer->click();
}

void TFicheCnfImpression::Actualiser()
{
    TVokPrinter& imprimante = FImprimante;
    const int32_t index = imprimante.PrinterIndex();
    const std::vector<std::string>& lignes = imprimante.Printers();
    // A negative index means no printer is selected; any other must be below the number of
    // printers, as the access is unchecked. The same index then selects the row, and -1 leaves
    // none current.
    LabelImprimanteSelection->setText(index < 0 ? Texte("vclPrStpNonConnecte")
                                                : QString::fromStdString(lignes[static_cast<size_t>(index)]));
    ListeImprimantes->clear();
    for (const std::string& ligne : lignes)
        ListeImprimantes->addItem(QString::fromStdString(ligne));
    ListeImprimantes->setCurrentRow(index);
    BoutonFermer->setText(Texte(Modifie ? "vclPrStpFermer" : "vclPrStpAnnuler"));
}

void TFicheCnfImpression::BoutonDefautClick()
{
    const int ligne = ListeImprimantes->currentRow();
    // A list can keep a current row whose selection was removed, so both are tested.
    if (ligne < 0 || ListeImprimantes->selectedItems().isEmpty())
        return;
    TVokPrinter& imprimante = FImprimante;
    imprimante.SetPrinterIndex(ligne);
    // The defaults are loaded for the index read back from the printer, after the selection has
    // been made.
    imprimante.SelectPrinterDefaults(imprimante.PrinterIndex());
    Modifie = true;
    Actualiser();
}

void TFicheCnfImpression::BoutonConfigurerClick()
{
    FImprimante.EditPrinterSettings();
    Modifie = true;
    Actualiser();
}

void TVokPrinterSetup::Execute(TVokPrinter* imprimante)
{
    TFicheCnfImpression fiche(QApplication::activeWindow(), imprimante);
    Fiche = &fiche;
    // Clears the pointer on any way out, an exception included. Being declared after the dialog,
    // it is destroyed first, so Fiche does not point at a dialog already gone.
    struct Oubli {
        TVokPrinterSetup& Setup;
        ~Oubli() { Setup.Fiche = nullptr; }
    } oubli{*this};
    fiche.exec();
}
