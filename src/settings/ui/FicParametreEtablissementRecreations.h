#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class TBarreGlissante;
class TFantomeBarre;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxbsSkinComboBox;
class TVokPanel;

// The "Interclasses" page of the establishment parameters: the morning and the afternoon breaks, each
// switched on or off and placed at the start of a place of the day, as a yellow bar dragged over a grid of
// the week (the mid-day break marked at both ends) and as a combo box of the place times. A break at place
// P lies between places P - 1 and P; the morning one always comes first.

// The default places of the breaks, [1] the morning's and [2] the afternoon's, from the last mid-day
// placement the page saw ([0] unused).
extern std::array<int32_t, 3> PlaceDefautRecreation;

// The course lists offer their break column exactly while a break is on.
void AppliquerColonneRecreations();

class TFicheParametreEtablissementRecreations : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreEtablissementRecreations(QWidget* owner = nullptr);
    ~TFicheParametreEtablissementRecreations() override;

    std::vector<QLabel*> LibellesHeures;
    bool EnDeplacement = false;
    int32_t PlaceDepart = 0;
    int32_t PlaceCible = 0;
    std::unique_ptr<TFantomeBarre> Fantome;

    TVokPanel* VokPanel4 = nullptr;
    TBarreGlissante* BarreICMatin = nullptr;
    TBarreGlissante* BarreICApresMidi = nullptr;
    TVokPanel* PanelActiverMatin = nullptr;
    TQxSkinCheckBox* BtnInterclasseMatin = nullptr;
    TQxbsSkinComboBox* ComboBoxInterclasseMatin = nullptr;
    TVokPanel* PanelActiverApresMidi = nullptr;
    TQxSkinCheckBox* BtnInterclasseApresMidi = nullptr;
    TQxbsSkinComboBox* ComboBoxInterclasseApresMidi = nullptr;
    TVokPanel* PanelICDP1 = nullptr;
    TVokPanel* PanelICDP11 = nullptr;
    TVokPanel* PanelICDP2 = nullptr;
    TVokPanel* PanelICDP22 = nullptr;
    TQxCustomGrille* GrilleInterclasse = nullptr;
    QLabel* VokPanel5 = nullptr;

    void ConstruireGrille();
    void LibererLibellesHeures();
    // Break 1 (morning) or 2 (afternoon).
    void NormaliserRecreation(int32_t t);
    void AfficherRecreation(int32_t t);
    void AfficherRecreations();
    void PlacerMiJournee();
    void RemplirCombosRecreations();
    static int32_t IndiceDansCombo(const TQxbsSkinComboBox& combo, const QString& texte);

    void BtnInterclasseClick(int32_t t);
    void ComboBoxInterClasseChange(int32_t t);
    // Dragging a bar; the row is the grid's row under the pointer (clamped to the grid).
    void PanelBarreInterClasseMouseDown(int32_t t, Qt::MouseButton bouton, int32_t ligne);
    void PanelBarreInterClasseMouseMove(int32_t t, int32_t ligne);
    void PanelBarreInterClasseMouseUp(int32_t t);

    // The top of a place's row in the grid's drawing area (the place after the last row included).
    int32_t HautLigne(int32_t place) const;
    int32_t LigneAuPoint(int32_t y) const;
    TBarreGlissante* Barre(int32_t t) const { return t == 1 ? BarreICMatin : BarreICApresMidi; }

private:
    void DessinerFantome(int32_t place);
    bool FRemplissage = false;
    int32_t FTiree = 0;
};

// The three pages entered in the parameters window's factory, and the course lists' break column among the
// steps that follow the loading of a base.
void InscrirePagesDemiPensionEtPauses();
