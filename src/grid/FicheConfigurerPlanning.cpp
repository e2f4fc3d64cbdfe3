/*
 * Offers the open weekdays as a range and a day count, and hosts a display-choice panel lent
 * through two optional hooks. The constructor fills the pickers and lays the window out with no
 * lent panel; the first show borrows it and lays out again with its height. Closing gives the
 * panel back, marks the base as modified and reports acceptance whatever the route. FEmprunte
 * records that the panel is on loan, so that closing and destruction do not both return it.
 */
#include "grid/FicheConfigurerPlanning.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

CrochetsConfigurerPlanning& CrochetsDeConfigurerPlanning()
{
    static CrochetsConfigurerPlanning c;
    return c;
}

namespace {
} // namespace

TFicheConfigurerPlanning::TFicheConfigurerPlanning(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetClientWidth(280);
    SetClientHeight(800);
    QWidget* zone = ZoneClient();

    PanelJoursAAfficher = new TQxSkinPanel(zone);
    JourAAfficher = new QLabel(PanelJoursAAfficher);
    Label22 = new QLabel(PanelJoursAAfficher);
    PremierJour = new TQxbsSkinComboBox(PanelJoursAAfficher);
    Label21 = new QLabel(PanelJoursAAfficher);
    DernierJour = new TQxbsSkinComboBox(PanelJoursAAfficher);
    PanelNombreJours = new TQxSkinPanel(zone);
    GroupBox1 = new QGroupBox(PanelNombreJours);
    NombreJours = new TQxbsSkinComboBox(GroupBox1);
    PanelGenrePriorite = new TQxSkinPanel(zone);
    BoutonFermer = new TQxbsSkinButton(zone);

    // The open days in the base's week order, their count beside them.
    const TypeInfosBase& infos = InfosBase();
    int32_t ouverts = 0;
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[static_cast<size_t>(j)]) {
            const QString nom = QString::fromStdString(NomJourDeRang(j, true));
            PremierJour->addItem(nom);
            DernierJour->addItem(nom);
            NombreJours->addItem(QString::number(++ouverts));
        }
    // After the loop ouverts equals the number of items: five open days select index 0, index 4
    // and the count "5". With no open day the three pickers get -1, no selection.
    PremierJour->setCurrentIndex(ouverts > 0 ? 0 : -1);
    DernierJour->setCurrentIndex(ouverts - 1);
    NombreJours->setCurrentIndex(ouverts - 1);
    // QComboBox::activated fires on a user's choice and not on setCurrentIndex, so a handler that
    // corrects the other picker does not set off that picker's handler.
    connect(PremierJour, &QComboBox::activated, this, [this](int) { PremierJourChange(); });
    connect(DernierJour, &QComboBox::activated, this, [this](int) { DernierJourChange(); });
    connect(NombreJours, &QComboBox::activated, this, [this](int) { NombreJoursChange(); });

    SetCaption(TexteTraduit("FicCfGplTitreFiche"));
    JourAAfficher->setText(TexteTraduit("FicCfGplJourAAFFicher"));
    Label21->setText(TexteTraduit("FicCfGplLabel21"));
    Label22->setText(TexteTraduit("FicCfGplLabel22"));
    BoutonFermer->SetCaption(TexteTraduit("FicCfGplBtnAppliquer"));
    GroupBox1->setTitle(TexteTraduit("FicCfGplNbreJours"));
    BoutonFermer->OnClick = [this](QObject*) { done(QDialog::Accepted); };
    // Disposer takes its widths from ClientWidth, so the window is resized first.
    resize(245, height());
    Disposer(0);
}

TFicheConfigurerPlanning::~TFicheConfigurerPlanning()
{
    // Covers a window destroyed without passing through done. This body runs before Qt deletes the
    // child widgets, so the lent panel can leave its host first.
    if (FEmprunte && CrochetsDeConfigurerPlanning().RendreChoixAffichage)
        CrochetsDeConfigurerPlanning().RendreChoixAffichage();
}

// With hauteurChoix 200 the button sits at 324 and the client height becomes 70 + 50 + 200 + 30 =
// 350.
void TFicheConfigurerPlanning::Disposer(int32_t hauteurChoix)
{
    const int32_t l = ClientWidth();
    PanelJoursAAfficher->setGeometry(0, 0, l, 70);
    JourAAfficher->setGeometry(8, 4, l - 16, 17);
    Label22->setGeometry(8, 24, 30, 17);
    PremierJour->setGeometry(40, 24, l - 50, 17);
    Label21->setGeometry(8, 46, 30, 17);
    DernierJour->setGeometry(40, 46, l - 50, 17);
    PanelNombreJours->setGeometry(0, 70, l, 50);
    GroupBox1->setGeometry(4, 2, l - 8, 46);
    NombreJours->setGeometry(10, 22, 60, 17);
    PanelGenrePriorite->setGeometry(0, 120, l, hauteurChoix);
    BoutonFermer->setGeometry((l - 100) / 2, 124 + hauteurChoix, 100, 22);
    // The window follows the borrowed panel's height.
    SetClientHeight(PanelJoursAAfficher->y() + PanelJoursAAfficher->height() + 50 + hauteurChoix + 30);
}

void TFicheConfigurerPlanning::PremierJourChange()
{
    // Both pickers were filled by the same loop, so equal indexes mean the same day. Choosing
    // index 3 while the last day is at 1 moves the last day to 3.
    if (PremierJour->currentIndex() > DernierJour->currentIndex())
        DernierJour->setCurrentIndex(PremierJour->currentIndex());
}

void TFicheConfigurerPlanning::DernierJourChange()
{
    if (DernierJour->currentIndex() < PremierJour->currentIndex())
        PremierJour->setCurrentIndex(DernierJour->currentIndex());
}

void TFicheConfigurerPlanning::showEvent(QShowEvent* e)
{
    // A show event comes back after each hide, hence the test: the panel is not borrowed again
    // while on loan.
    if (!FEmprunte && CrochetsDeConfigurerPlanning().EmprunterChoixAffichage) {
        FEmprunte = true;
        Disposer(CrochetsDeConfigurerPlanning().EmprunterChoixAffichage(PanelGenrePriorite));
    }
    TQxSkinFormArrondie::showEvent(e);
}

void TFicheConfigurerPlanning::reject() { done(QDialog::Accepted); }

void TFicheConfigurerPlanning::done(int)
{
    // A second call to done skips the return and the marking but still reaches the base class.
    if (!FFerme) {
        FFerme = true;
        if (FEmprunte && CrochetsDeConfigurerPlanning().RendreChoixAffichage)
            CrochetsDeConfigurerPlanning().RendreChoixAffichage();
        FEmprunte = false;
        // The rubric choices of the borrowed panel were applied at once: the base holds them now.
        MarquerBaseModifiee();
    }
    TQxSkinFormArrondie::done(QDialog::Accepted);
}

void InscrireFicheConfigurerPlanning() { VOK_INSCRIRE_CROCHETS(CrochetsDeConfigurerPlanning); }
