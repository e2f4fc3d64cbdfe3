#pragma once

// The column chooser every resource list opens from its key button: the offered columns of the list's kind
// in the current context, split into shown and available, in position order. Each change is written into
// the column table and applied to the calling list at once; "Annuler" puts the whole table back as it was
// at opening and has the caller apply its columns again.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanelTitre;
class TQxSkinTransfert;
class TQxbsSkinButton;

class TFicheEditionDesListes : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheEditionDesListes(TQxSkinListe* liste, uint8_t genreListe, std::function<void()> appliquer);
    ~TFicheEditionDesListes() override;

    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* LargeursParDefaut = nullptr;
    TQxSkinTransfert* VokSelectionColonnes = nullptr;
    TQxSkinPanelTitre* PanelTitreListe = nullptr;

    // The names of the columns never hidden in the current context.
    const std::vector<std::string>& ColonnesVerrouillees() const { return FColonnesVerrouillees; }
    // The offered columns counted by the last fill.
    int32_t NombreColonnesProposees() const { return FNombreProposees; }

    void RemplirChoixColonnes();
    bool VokSelectionColonnesSurRequetePassage(uint32_t element);
    void VokSelectionColonnesListeChange();
    // Up: the lower element's column takes the upper one's place; down: the reverse.
    void VokSelectionColonnesClicUp(uint32_t inferieur, uint32_t superieur);
    void VokSelectionColonnesClicDown(uint32_t inferieur, uint32_t superieur);
    void LargeursParDefautClick();
    void BtnAnnulerClick();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void Deplacer(uint32_t source, uint32_t cible);
    // The transfer panel at that height, the buttons under it, the window fitted to them.
    void Disposer(int32_t hauteurPanneau);
    void EcrirePositions();

    TQxSkinListe* FListe;
    uint8_t FGenreListe;
    std::function<void()> FAppliquer;
    bool FAnnule = false;
    bool FMontree = false;
    int32_t FNombreProposees = 0;
    std::vector<std::string> FColonnesVerrouillees;
    uint32_t FSauveOrigine = 0, FSauveDestination = 0;
};

// The chooser, modal, on a list of that screen kind; `appliquer` gives the caller's columns again after a
// cancel.
void PersonnaliserColonnesListe(TQxSkinListe& liste, uint8_t genreListe, const std::function<void()>& appliquer);

// The two lists of the parts-of-classes window fitted to the display size classes; nothing while that
// window does not exist (null).
void AppliquerTailleListePartitions(TQxSkinListe* liste, uint8_t classeLargeur, uint8_t classeHauteur,
                                    bool grandesPolices);
void AppliquerTailleListePartiesDivision(TQxSkinListe* liste, uint8_t classeLargeur, uint8_t classeHauteur,
                                         bool grandesPolices);

// Fills the shell's and the course list's column customisation members.
void InscrireFicheEditionDesListes(
    std::function<void(TQxSkinListe* liste, int32_t genreListe, std::function<void()> appliquer)>& personnaliser,
    std::function<void(TQxSkinListe& liste, const std::function<void()>& appliquer)>& personnaliserCours);
