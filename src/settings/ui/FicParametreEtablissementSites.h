#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtGui/QImage>

#include <array>
#include <cstdint>

class QLabel;
class TFicheSaisieParametresEnListe;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinRadioButton;
class TQxbsSkinComboBox;
class TVokPanel;

// The "Sites" page of the establishment parameters: site management switched on or off, the sites (the
// list of the parameters in lists), when a course may change site (at any time, or at up to three pauses of
// the day), the most changes a day for teachers and for classes, and the travel between each ordered pair of
// sites, allowed or not and how long. Nothing changes in consultation mode.
class TFicheParametreEtablissementSites : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreEtablissementSites(QWidget* owner = nullptr);
    ~TFicheParametreEtablissementSites() override;

    QWidget* PanelSites = nullptr;
    QLabel* LabelTitreSite = nullptr;
    TQxSkinCheckBox* ActiveSite = nullptr;
    QLabel* PanelGestionSite = nullptr;
    QLabel* PanelTexteCreation = nullptr;
    QLabel* PanelTrajet = nullptr;
    TQxSkinListe* ListeTrajetSite = nullptr;
    TFicheSaisieParametresEnListe* ListeSites = nullptr;
    QWidget* PanelOptionsGen = nullptr;
    QLabel* LabelNombre = nullptr;
    QLabel* LabelProfesseur = nullptr;
    QLabel* LabelClasse = nullptr;
    TQxbsSkinComboBox* ComboMaxProfs = nullptr;
    TQxbsSkinComboBox* ComboMaxEleves = nullptr;
    QWidget* PanelOptions = nullptr;
    QLabel* PanelTitreOptions = nullptr;
    QLabel* LabelPermettreOptions = nullptr;
    TQxSkinRadioButton* RBToutMoment = nullptr;
    TQxSkinRadioButton* RBSurPauses = nullptr;
    // Pauses 1 to 3 at [0] to [2].
    std::array<TVokPanel*, 3> PanelPause{};
    std::array<TQxbsSkinComboBox*, 3> ComboBoxPause{};

    // The switch as the user left it: off sets mode 0 (pauses and maxima kept); on with one site asks a
    // second one on the sites list's creation row, and stays off when none is made.
    void ActiveSiteClick();
    // Mode 1 or 2 from the radio button checked.
    void RBToutMomentMouseUp();
    // Pause 2 or 3 (`pause`) switched.
    void PanelPauseClick(int32_t pause);
    // The pause (0 to 2) placed at the combo box's entry.
    void ComboBoxPauseChange(int32_t pause, int32_t entree);
    // The maximum of changes for teachers (1) or classes (2).
    void ComboMaxProfsChange(int32_t genre);
    // A click on a travel row (from 1): column 2 creates or deletes the travel, column 4 asks its duration.
    // With `enchainer` the duration is asked again on the next row whose travel lasts nothing.
    void ClicTrajet(int32_t colonne, uint32_t ligne, bool enchainer = true);
    // The switch, the mode, the pauses, the maxima and the travels shown again from the base.
    void Actualiser();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void AfficherEtat();
    void AfficherPauses();
    void RemplirTrajets();
    void Modifie();
    bool FRemplissage = false;
    bool FSecondClic = false;
    QImage FImageAutorise, FImageInterdit;
};

// The page entered in the parameters window's factory.
void InscrireFicheParametreEtablissementSites();
