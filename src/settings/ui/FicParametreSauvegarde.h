#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtCore/QString>

class QFontMetrics;
class QLabel;
class TQxSkinCheckBox;
class TQxSkinCheckBoxGroupBox;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokPanel;

// A path shortened to fit `largeur` pixels in the font: the standard minimiser ("/" stands for the drive's
// root, its folders give way to "..." from the root down); when that loses the root, the root is kept in
// front ("/" or "/.../") and the middle of the minimised text gives way to "..." instead, widening by two
// characters at a time from four.
QString MinimiserChemin(const QString& chemin, const QFontMetrics& metriques, int32_t largeur);
QString RaccourcirChemin(const QString& chemin, const QFontMetrics& metriques, int32_t largeur);

// The backup and archiving page: the automatic save and its interval, the automatic archives (when, at
// what hour, where and how many).
class TFicheParametreSauvegarde : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreSauvegarde(QWidget* owner = nullptr);

    QLabel* LabelTitre = nullptr;
    TQxSkinCheckBoxGroupBox* GroupBoxSauvegardeAuto = nullptr;
    QLabel* LabelDestinationSauvegarde = nullptr;
    QLabel* LabelEnregistrement = nullptr;
    TVokPanel* PanelSauveAuto = nullptr;
    QLabel* LabelFrequenceSauvegarde = nullptr;
    TQxbsSkinComboBox* ComboDelaiSauvegarde = nullptr;
    TQxSkinCheckBoxGroupBox* GroupBoxArchivageAuto = nullptr;
    TQxSkinCheckBox* CBArchivageALOuverture = nullptr;
    TQxSkinCheckBox* CBArchivageQuotidien = nullptr;
    TQxSkinCheckBox* CBArchivageUneFoisALOuverture = nullptr;
    TVokPanel* PanelSaisieArchivageHeure = nullptr;
    QLabel* LabelSuiteCBArchivage = nullptr;
    QLabel* LabelArchivageRepertoire = nullptr;
    QLabel* LabelRepertoireArchivage = nullptr;
    TQxbsSkinButton* BtnParcourir = nullptr;
    QLabel* LabelNombreArchive = nullptr;
    TVokPanel* PanelSaisieNbreArchive = nullptr;

    void CheckSauvegardeAutoClick();
    void ComboDelaiSauvegardeChange();
    void CheckArchivageAutoClick();
    // Bit of MomentsArchivage (1, 2 or 4).
    void CBArchivageClick(uint8_t bit);
    void PanelSaisieArchivageHeureDblClick();
    void PanelSaisieNbreArchiveDblClick();
    void BtnParcourirClick();
    // The setters behind the entries: each refuses in consultation mode; the hour is 0 to 1439 minutes,
    // the count 1 to 30 (anything else ignored), the folder 255 characters at most.
    void FixerHeureArchivage(int32_t minutes);
    void FixerNombreArchives(int32_t nombre);
    void FixerDossierArchives(const QString& dossier);

    void ActualiserPanelArchivage();

private:
    void ActualiserSauvegarde();
    void ArchivageModifie();
    bool FMiseEnPlace = false;
};
