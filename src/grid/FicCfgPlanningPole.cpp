/*
 * Builds a small settings window with three lists filled from the base's open days: first day,
 * last day and number of days. The two day lists share the same order, and each one's change
 * handler pushes the other so that the first day never comes after the last. The choices stay in
 * the combo boxes, which are public members.
 */
#include "grid/FicCfgPlanningPole.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

TFicheConfigPlanningPole::TFicheConfigPlanningPole(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetClientWidth(245);
    SetClientHeight(170);
    QWidget* zone = ZoneClient();
    JourAAfficher = new QGroupBox(zone);
    Label22 = new QLabel(JourAAfficher);
    PremierJour = new TQxbsSkinComboBox(JourAAfficher);
    Label21 = new QLabel(JourAAfficher);
    DernierJour = new TQxbsSkinComboBox(JourAAfficher);
    GroupBox1 = new QGroupBox(zone);
    NombreJours = new TQxbsSkinComboBox(GroupBox1);
    BoutonFermer = new TQxbsSkinButton(zone);

    // The open days in the week's order; the count goes up to their number.
    const TypeInfosBase& infos = InfosBase();
    // An index in the day lists is a rank among open days, not in the week: with the third day
    // closed, index 2 is the fourth day. Six open days give counts 1 to 6 and a last index of 5.
    int32_t ouverts = 0;
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[static_cast<size_t>(j)]) {
            const QString nom = QString::fromStdString(NomJourDeRang(j, true));
            PremierJour->addItem(nom);
            DernierJour->addItem(nom);
            NombreJours->addItem(QString::number(++ouverts));
        }
    // With no open day the lists are empty and the three indexes are -1.
    PremierJour->setCurrentIndex(ouverts > 0 ? 0 : -1);
    DernierJour->setCurrentIndex(ouverts - 1);
    NombreJours->setCurrentIndex(ouverts - 1);
    // Connected after the lists are filled, so that the initial indexes do not run the handlers.
    connect(PremierJour, &QComboBox::currentIndexChanged, this, [this](int) { PremierJourChange(); });
    connect(DernierJour, &QComboBox::currentIndexChanged, this, [this](int) { DernierJourChange(); });

    SetCaption(TexteTraduit("FicCfGplTitreFiche"));
    JourAAfficher->setTitle(TexteTraduit("FicCfGplJourAAFFicher"));
    Label21->setText(TexteTraduit("FicCfGplLabel21"));
    Label22->setText(TexteTraduit("FicCfGplLabel22"));
    GroupBox1->setTitle(TexteTraduit("FicCfGplNbreJours"));
    BoutonFermer->SetCaption(TexteTraduit("FicCfgPlanningPoleFermer"));
    BoutonFermer->OnClick = [this](QObject*) { done(1); };

    const int32_t l = ClientWidth();
    JourAAfficher->setGeometry(4, 2, l - 8, 70);
    Label22->setGeometry(8, 22, 30, 17);
    PremierJour->setGeometry(40, 22, l - 56, 17);
    Label21->setGeometry(8, 46, 30, 17);
    DernierJour->setGeometry(40, 46, l - 56, 17);
    GroupBox1->setGeometry(4, 76, l - 8, 50);
    NombreJours->setGeometry(10, 24, 60, 17);
    BoutonFermer->setGeometry((l - 100) / 2, 136, 100, 22);
}

void TFicheConfigPlanningPole::PremierJourChange()
{
    // Moving the other list runs its handler in turn, which finds equal indexes and stops there.
    if (DernierJour->currentIndex() < PremierJour->currentIndex())
        DernierJour->setCurrentIndex(PremierJour->currentIndex());
}

void TFicheConfigPlanningPole::DernierJourChange()
{
    if (DernierJour->currentIndex() < PremierJour->currentIndex())
        PremierJour->setCurrentIndex(DernierJour->currentIndex());
}
