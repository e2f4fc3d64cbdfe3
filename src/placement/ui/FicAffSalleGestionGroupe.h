#pragma once

// The display of the rooms workgroup in which the user manages the room group selected in the room list:
// its rooms and their order (rooms free wherever the group's courses are, rooms partly occupied there,
// rooms that cannot join with their reasons), the teachers or classes that should keep the same room, and
// the command that distributes the group's courses over its rooms. Rooms move between the lists by the
// buttons, a double click or a drag; every change is written straight into the base.

#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class TInfosAffichageSalleGestionGroupe;
class TQxFlatBoutonImage;
class TQxSkinBoiteDeDialogueNCheckBox;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;

// Whether the unavailable rooms are shown; kept for the whole run, off at start.
extern bool AfficherSallesIndisponibles;

class TFicheAffSalleGestionGroupe : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffSalleGestionGroupe(QWidget* parent = nullptr);
    ~TFicheAffSalleGestionGroupe() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    // The width the display needs for a size kind 1 to 7.
    static int32_t TailleNecessaire(int32_t genre);

    // The model while a group is shown; null otherwise.
    TInfosAffichageSalleGestionGroupe* Infos() const { return FInfos.get(); }

    QLabel* LabelDoitSelectionnerGroupeSalle() const { return FLabelDoitSelectionner; }
    TQxSkinPanel* PanelFenetreSalleGestionGroupe() const { return FPanelFenetre; }
    TQxSkinPanelTitre* PanelNomGroupe() const { return FPanelNomGroupe; }
    TQxSkinPanelTitre* LabelSallesDuGroupe() const { return FLabelSallesDuGroupe; }
    TQxSkinListe* ListeSallesTotales() const { return FListeTotales; }
    TQxSkinListe* ListeSallesPartielles() const { return FListePartielles; }
    TQxSkinListe* ListeSallesIndisponibles() const { return FListeIndisponibles; }
    TQxSkinListe* ListeSallesDuGroupe() const { return FListeDuGroupe; }
    TQxSkinListe* ListePriorite() const { return FListePriorite; }
    TQxbsSkinButton* BtnGenerer() const { return FBtnGenerer; }
    TQxbsSkinButton* BtnAjouterSalleTotale() const { return FBtnAjouterTotale; }
    TQxbsSkinButton* BtnSupprimerSalleTotale() const { return FBtnSupprimer; }
    TQxbsSkinButton* BtnAjouterSallePartielle() const { return FBtnAjouterPartielle; }
    TQxFlatBoutonImage* BtnAffichageSalleIndispo() const { return FBtnIndispo; }
    TQxSkinCheckBox* CheckBoxCoursExtraits() const { return FCheckBoxCoursExtraits; }
    TQxSkinCheckBox* CheckBoxSallesExtraites() const { return FCheckBoxSallesExtraites; }
    TQxbsSkinComboBox* ComboBoxPriorite() const { return FComboBoxPriorite; }
    QWidget* PanelSallesIndispos() const { return FPanelIndispos; }
    TQxFlatBoutonImage* BtnMonterSalle() const { return FBtnMonterSalle; }
    TQxFlatBoutonImage* BtnDescendreSalle() const { return FBtnDescendreSalle; }
    TQxFlatBoutonImage* BtnMonterPriorite() const { return FBtnMonterPriorite; }
    TQxFlatBoutonImage* BtnDescendrePriorite() const { return FBtnDescendrePriorite; }
    // The reasons pop-up while it is open; null otherwise.
    QWidget* BoiteInfosSalle() const;
    QTimer& TimerInfosSallesIndispos() { return FTimerInfos; }
    // The text the drag ghost shows for the last selection.
    const QString& TexteFantome() const { return FTexteFantome; }
    // How many models the window built: a new one each time it reads the base again.
    int32_t Generation() const { return FGeneration; }
    // The state of the buttons, as shown (tests and screenshots).
    bool BoutonActif(const QWidget* bouton) const;

    // The handlers of the window.
    void BtnGenererClick();
    void BtnAjouterClick(bool salleTotale);
    void BtnSupprimerSalleTotaleClick();
    void BtnAffichageSalleIndispoClick();
    void CheckBoxSallesExtraitesClick();
    void CheckBoxCoursExtraitsClick();
    void ComboBoxPrioriteSelect(int32_t index);
    void AFaireSurSelection(TQxSkinListe* liste);
    void DeplacerSelectionSalles(int32_t mode, uint32_t ligne);
    void DeplacerSelectionPriorites(int32_t mode, uint32_t ligne);
    // A drag of the selected rows of `source`: the pointer over a screen point, then dropped there.
    void GlisserAu(TQxSkinListe* source, const QPoint& pointEcran);
    void DeposerAu(TQxSkinListe* source, const QPoint& pointEcran);
    // Whether the selection may move up (down) one place.
    bool PeutDeplacer(TQxSkinListe* liste, bool monter) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void RafraichirListes(uint32_t drapeaux);
    void MettreAJourBoutons();
    void TitreSallesDuGroupe();
    void MettreAJourBoutonIndispo(bool disposer);
    void AjouterSelection(TQxSkinListe* liste, uint32_t ligne);
    void RetirerSelection();
    void ApresChangementSalles(int32_t reconstruction, const std::vector<uint32_t>& salles);
    void Disposer();
    void DisposerScroll();
    void TimerInfosSallesIndisposTimer();
    void FermerInfosSalle();
    void DoubleClic(TQxSkinListe* liste);
    TQxSkinListe* ListeAuPoint(const QPoint& pointEcran) const;
    // The 1-based data row of the list under a screen point; 0 outside its rows.
    uint32_t LigneAuPoint(TQxSkinListe* liste, const QPoint& pointEcran) const;
    bool DeposerPermis(TQxSkinListe* source, TQxSkinListe* cible) const;
    int32_t TableDe(const TQxSkinListe* liste) const;
    std::vector<uint32_t> LignesSelectionnees(const TQxSkinListe* liste) const;
    std::vector<uint32_t> ElementsSelectionnes(const TQxSkinListe* liste) const;
    void Reselectionner(TQxSkinListe* liste, int32_t table, const std::vector<uint32_t>& elements);
    void DessinerSalle(TQxSkinListe* liste, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerMembre(int32_t ligne, QRect& rect);
    void DessinerPriorite(int32_t ligne, QRect& rect);
    TQxSkinListe* CreerListe(QWidget* parent);

    std::unique_ptr<TInfosAffichageSalleGestionGroupe> FInfos;
    QPointer<TQxSkinBoiteDeDialogueNCheckBox> FBoiteInfosSalle;
    uint32_t FLigneSalleIndispo = 0;
    QPoint FCelluleSouris{-1, -1}; // the cell of the unavailable list where the mouse was pressed
    QPoint FPointInfos;            // the screen point of that press
    QTimer FTimerInfos;
    bool FConsultation = false;
    bool FSelectionVide = true;
    QString FTexteFantome;
    // The drag under way: its source, and whether the pointer moved far enough to show the ghost.
    TQxSkinListe* FSourceGlisser = nullptr;
    QPoint FDepartGlisser;
    bool FGlisse = false;

    TQxSkinPanel* FPanel = nullptr;
    QLabel* FLabelDoitSelectionner = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanelTitre* FPanelNomGroupe = nullptr;
    TQxbsSkinButton* FBtnGenerer = nullptr;
    TQxSkinCheckBox* FCheckBoxCoursExtraits = nullptr;
    QScrollArea* FScrollBox = nullptr;
    QWidget* FContenu = nullptr;
    TQxSkinGroupBox* FGroupBoxChoix = nullptr;
    QWidget* FPanelTotales = nullptr;
    QLabel* FLabelTitreTotales = nullptr;
    TQxSkinListe* FListeTotales = nullptr;
    QWidget* FPanelDuGroupe = nullptr;
    TQxSkinPanelTitre* FLabelSallesDuGroupe = nullptr;
    TQxSkinListe* FListeDuGroupe = nullptr;
    TQxbsSkinButton* FBtnAjouterTotale = nullptr;
    TQxbsSkinButton* FBtnSupprimer = nullptr;
    TQxbsSkinButton* FBtnAjouterPartielle = nullptr;
    QWidget* FPanelPartielles = nullptr;
    QLabel* FLabelTitrePartielle = nullptr;
    TQxSkinListe* FListePartielles = nullptr;
    TQxSkinPanelTitre* FPanelDisponibles = nullptr;
    TQxFlatBoutonImage* FBtnIndispo = nullptr;
    TQxSkinCheckBox* FCheckBoxSallesExtraites = nullptr;
    QWidget* FPanelIndispos = nullptr;
    QLabel* FLabelTitreIndisponibles = nullptr;
    TQxSkinListe* FListeIndisponibles = nullptr;
    TQxSkinGroupBox* FGroupBoxResterMemeSalle = nullptr;
    TQxSkinListe* FListePriorite = nullptr;
    TQxbsSkinComboBox* FComboBoxPriorite = nullptr;
    TQxFlatBoutonImage* FBtnMonterSalle = nullptr;
    TQxFlatBoutonImage* FBtnDescendreSalle = nullptr;
    TQxFlatBoutonImage* FBtnMonterPriorite = nullptr;
    TQxFlatBoutonImage* FBtnDescendrePriorite = nullptr;
    int32_t FGenreAffichePriorite = -1;
    int32_t FGeneration = 0;
};

// The single window; null when none.
TFicheAffSalleGestionGroupe* FicheAffSalleGestionGroupe();
