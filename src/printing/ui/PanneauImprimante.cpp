/*
 * Shows the chosen printer in a panel laid out in one of two ways, and fills font lists for the
 * print dialogs. Configurer opens the setup, Actualiser then reads the printer back into the
 * labels, and ApresConfiguration lets the owner follow. For plannings the copy count lives in
 * three places, the list, NombreCopiesPlannings() and VokPrinter(), which Copies, Actualiser and
 * Configurer keep in step. The font functions share no state with the panel.
 */
#include "printing/ui/PanneauImprimante.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/ui/ControlesDialoguesPlannings.h"
#include "printing/ui/VclPrStp.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QFont>
#include <QtGui/QFontInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>

TPanneauImprimante::TPanneauImprimante(QWidget* parent, TGenre genre)
    : TQxSkinPanel(parent), FGenre(genre), FReglage(std::make_unique<TVokPrinterSetup>())
{
    if (genre == TGenre::Plannings)
        CreerPlannings();
    else
        CreerListes();
    BtnConfigurer->OnClick = [this](QObject*) { Configurer(); };
}

// Defined here because the header only declares TVokPrinterSetup, and the unique_ptr needs the
// full type to delete it.
TPanneauImprimante::~TPanneauImprimante() = default;

void TPanneauImprimante::CreerPlannings()
{
    setGeometry(5, 5, 575, 32);
    LibelleImprimante = EtiquetteDialogue(this, "FicPlannImprimante", 6, 8, 70);
    LabelImprimante = EtiquetteDialogue(this, nullptr, 76, 8, 135);
    LibelleFormat = EtiquetteDialogue(this, "FicPlannFormat", 213, 8, 50);
    LabelFormat = EtiquetteDialogue(this, nullptr, 262, 8, 115);
    LibelleCopies = EtiquetteDialogue(this, "FicPlannNbCopies", 380, 8, 50);
    ComboBoxNumCopies = ListeDialogue(this, 432, 5, 55, 1, 100);
    BtnConfigurer = new TQxbsSkinButton(this);
    BtnConfigurer->SetCaption(TexteTraduit("FicPlannBtnConfigurer"));
    BtnConfigurer->setGeometry(492, 4, 78, 24);
    // Connected after the list is made, so filling it does not overwrite the kept count.
    connect(ComboBoxNumCopies, &QComboBox::currentIndexChanged, this, [this] { Copies(); });
}

void TPanneauImprimante::CreerListes()
{
    SetBevelOuter(TBevelCut::bvNone);
    LibelleImprimante = LibelleAjuste(this, QStringLiteral("Imprimante : "), 10, 5);
    LabelImprimante = LibelleAjuste(this, QString(), 80, 5, 300);
    QFont gras = font();
    gras.setBold(true);
    LabelImprimante->setFont(gras);
    LibelleFormat = LibelleAjuste(this, QStringLiteral("Format :"), 10, 25);
    LabelFormat = LibelleAjuste(this, QString(), 60, 25, 180);
    LabelFormat->setFont(gras);
    LibelleCopies = LibelleAjuste(this, QStringLiteral("Nombre de copies :"), 10, 47);
    ComboBoxNumCopies = new TQxbsSkinComboBox(this);
    ComboBoxNumCopies->setGeometry(120, 45, 50, 21);
    CaseNoirEtBlanc = new TQxSkinCheckBox(this);
    CaseNoirEtBlanc->SetCaption(QStringLiteral("Impression en noir et blanc"));
    CaseNoirEtBlanc->setGeometry(250, 25, 200, 17);
    BtnConfigurer = new TQxbsSkinButton(this);
    BtnConfigurer->SetCaption(QStringLiteral("Configuration"));
    // Only sized: resizeEvent holds it 5 pixels from the right edge, at x 295 in a panel 400 wide.
    BtnConfigurer->resize(100, 25);
}

void TPanneauImprimante::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    if (FGenre == TGenre::Listes)
        BtnConfigurer->move(width() - BtnConfigurer->width() - 5, 5);
}

void TPanneauImprimante::Actualiser()
{
    if (FGenre == TGenre::Listes) {
        TVokPrinter& imprimante = Printer();
        // With no printer the index is not asked for; -1 leads to the dictionary's word for none,
        // or to "Aucune" when the dictionary has nothing.
        const int32_t index = imprimante.Printers().empty() ? -1 : imprimante.PrinterIndex();
        const QString aucune = TexteTraduit("VclQrImprimanteAucune");
        LabelImprimante->setText(index >= 0 ? QString::fromStdString(imprimante.Entree(index).Device)
                                 : aucune.isEmpty() ? QStringLiteral("Aucune")
                                                    : aucune);
        return;
    }
    TVokPrinter& p = VokPrinter();
    const auto& noms = p.Printers();
    const int32_t i = p.PrinterIndex();
    LabelImprimante->setText(i >= 0 && size_t(i) < noms.size() ? QString::fromStdString(noms[size_t(i)]) : QString());
    int32_t largeur = 0, longueur = 0;
    std::string papier;
    p.GetPaperInfo(largeur, longueur, papier);
    LabelFormat->setText(QString::fromStdString(papier));
    // The list starts at 1, so 3 copies is index 2. No event runs, hence the call of Copies below
    // that gives the count to the printer.
    SelectionnerSansEvenement(ComboBoxNumCopies, NombreCopiesPlannings() - 1);
    Copies();
}

void TPanneauImprimante::Configurer()
{
    if (FGenre == TGenre::Listes) {
        // The printer choice and its driver's settings: with the PDF destination alone, or a file that has no
        // settings, the driver's own dialog would show nothing.
        FReglage->Execute(&Printer());
    } else {
        FReglage->Execute();
        // Must come before Actualiser, which shows the kept count and gives it to the printer:
        // with 1 kept and 4 chosen in the setup, the printer would go back to 1.
        NombreCopiesPlannings() = VokPrinter().Copies();
    }
    Actualiser();
    if (ApresConfiguration)
        ApresConfiguration();
}

// For the list panel only, as CaseNoirEtBlanc is null in the other. Actualiser is called so that
// the word for no printer changes language too.
void TPanneauImprimante::Traduire()
{
    LibelleImprimante->setText(TexteTraduit("VclQrImprimanteImprimante") + QStringLiteral(" "));
    LibelleImprimante->adjustSize();
    Actualiser();
    LibelleFormat->setText(TexteTraduit("VclQrImprimanteFormat") + QStringLiteral(" :"));
    LibelleCopies->setText(TexteTraduit("VclQrImprimanteNombreDeCopies"));
    CaseNoirEtBlanc->SetCaption(TexteTraduit("VclQrImprimanteImpressionNoirEtBlanc"));
    BtnConfigurer->SetCaption(TexteTraduit("VclQrImprimanteConfiguration"));
    for (QLabel* l : {LibelleFormat, LibelleCopies})
        l->adjustSize();
}

void TPanneauImprimante::Copies()
{
    const int32_t n = NombreChoisi(ComboBoxNumCopies);
    // No usable choice in the list: the kept count and the printer's stay as they are.
    if (n <= 0)
        return;
    NombreCopiesPlannings() = n;
    VokPrinter().SetCopies(n);
}

QString PoliceDeRemplacement(const QString& nom)
{
    // Qt resolves a missing family through fontconfig's substitutions (the metric aliases among them).
    return QFontInfo(QFont(nom)).family();
}

void RemplirPolices(QComboBox* liste, std::vector<std::string> polices, const QString& voulue)
{
    std::sort(polices.begin(), polices.end(), [](const std::string& a, const std::string& b) {
        const int c = QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
        // Names equal but for case are ordered by their bytes, so exact duplicates end up
        // adjacent, as std::unique needs: Arial, arial, Arial becomes Arial, Arial, arial, then
        // two lines.
        return c != 0 ? c < 0 : a < b;
    });
    polices.erase(std::unique(polices.begin(), polices.end()), polices.end());
    // Clearing and adding would otherwise signal changes of selection to the dialog.
    const QSignalBlocker garde(liste);
    liste->clear();
    for (const std::string& p : polices)
        liste->addItem(QString::fromStdString(p));
    ChoisirPolice(liste, voulue);
}

namespace {

// The line of a family: its name, or its name followed by its foundry in brackets (as the toolkit lists a
// family several foundries give).
int LigneFamille(const QComboBox* liste, const QString& famille)
{
    const int i = liste->findText(famille);
    // An empty name stops here. Below, the space and bracket matter: "Arial" finds "Arial [x]" but
    // not "Arial Black".
    if (i >= 0 || famille.isEmpty())
        return i;
    for (int n = 0; n < liste->count(); ++n)
        if (liste->itemText(n).startsWith(famille + QStringLiteral(" [")))
            return n;
    return -1;
}

} // namespace

void ChoisirPolice(QComboBox* liste, const QString& voulue)
{
    const QSignalBlocker garde(liste);
    int i = LigneFamille(liste, voulue);
    // An empty name is not resolved, as Qt would answer with a default family nobody asked for;
    // the first line is taken instead.
    if (i < 0 && !voulue.isEmpty())
        i = LigneFamille(liste, PoliceDeRemplacement(voulue));
    liste->setCurrentIndex(i >= 0 ? i : liste->count() > 0 ? 0 : -1);
}
