#pragma once

// The unavailabilities of the resources or courses of a coherence failure, on a small weekly grid of the
// problem variables: the user chooses whose unavailabilities to see (a class, a teacher, a room, the
// course, or all the resources together), a brush (hard or optional unavailability) and the weeks (all,
// weeks A or weeks B), and paints or erases rectangles of places straight into the base. The window is
// never shown: its host moves the group box into its own panel.

#include "placement/model/OccupationAnnuelle.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class TQxbsSkinComboBox;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxSkinPuceTitre;
class TQxSkinRadioButton;

// What the editor reads and writes of its host, which keeps the brush and the weeks across failures.
class IOptionsEditionIndisponibilites {
public:
    virtual ~IOptionsEditionIndisponibilites() = default;
    // The brush: 2 hard unavailability, 1 optional unavailability.
    virtual uint8_t LireModeEdition() = 0;
    virtual void FixerModeEdition(uint8_t mode) = 0;
    // The weeks painted: 0 weeks A, 1 weeks B, 2 every week.
    virtual uint8_t LireFrequenceEdition() = 0;
    virtual void FixerFrequenceEdition(uint8_t frequence) = 0;
    // The unavailabilities of the failure: 0 none, 1 its courses', 2 its resources', 3 both.
    virtual uint8_t LireGenreIndisponibilite() = 0;
    // The next course of the failure after the cursor (-1 to start), the cursor advanced; false at the end.
    virtual bool CoursDuProblemeSuivant(int32_t& curseur, uint32_t& cours) = 0;
    virtual int32_t NombreCoursDuProbleme() = 0;
};

// Genres of this editor: 0 teacher, 1 the course, 2 class, 4 room.
namespace GenreIndispo {
constexpr uint8_t Professeur = 0, Cours = 1, Classe = 2, Salle = 4;
} // namespace GenreIndispo

using TEnsemblesIndisponibilites = std::array<std::vector<uint32_t>, 5>;

// The chooser of what the grid shows, built in the host panel after the course and the resources left.
class TSelectionneur {
public:
    TSelectionneur(QWidget* panneau, bool ressourcesRetirees, const TEnsemblesIndisponibilites& ensembles,
                   std::function<void()> choixModifie);
    ~TSelectionneur();
    TSelectionneur(const TSelectionneur&) = delete;
    TSelectionneur& operator=(const TSelectionneur&) = delete;

    // (genre, record): (1, course) for the course, (1, 0) for the combined unavailabilities.
    std::pair<uint8_t, uint32_t> ChoixCourant() const;

    // Each absent (null) where the layout has none.
    TQxSkinCheckBox* PremiereCase() const;
    TQxSkinCheckBox* SecondeCase() const;
    TQxbsSkinComboBox* Combo() const;
    TQxSkinPuceTitre* Titre() const;

private:
    void ChoixModifie(TQxSkinCheckBox* source);

    uint32_t FCours = 0;
    std::vector<std::pair<uint8_t, uint32_t>> FChoix;
    // Guarded: the host may free its panel first.
    QPointer<TQxSkinCheckBox> FCase1;
    QPointer<TQxSkinCheckBox> FCase2;
    QPointer<TQxbsSkinComboBox> FCombo;
    QPointer<TQxSkinPuceTitre> FTitre;
    std::function<void()> FChoixModifie;
};

class TFormIndisponibilites : public TFormAffichageVOK {
    Q_OBJECT

public:
    // With one partner (record 0: none), or with a list of partners.
    TFormIndisponibilites(uint8_t genreEchec, IOptionsEditionIndisponibilites& options,
                          const TypeDomaineHebdomadaire& semaines, uint32_t partenaire, uint8_t genrePartenaire,
                          uint32_t ressourceEchec);
    TFormIndisponibilites(uint8_t genreEchec, IOptionsEditionIndisponibilites& options,
                          const TypeDomaineHebdomadaire& semaines, const std::vector<uint32_t>& partenaires,
                          uint8_t genrePartenaire, uint32_t ressourceEchec);
    ~TFormIndisponibilites() override;

    // The shown cells again from the choice and the base, and the grid redrawn.
    void RecalculerGrille();

    void BtnIndisponibilitesClick();
    void BtnOptionnellesClick();
    // Press, move and release on a cell (day, place), as the grid gives them with the left button.
    void GrilleRessourceSurGrilleMouseDown(int32_t jour, int32_t place);
    void GrilleRessourceSurGrilleMouseMove(int32_t jour, int32_t place);
    void GrilleRessourceSurGrilleMouseUp();

    // The flags a half (0 left, 1 right) of a place shows, as it is drawn.
    uint32_t Drapeaux(uint32_t place, int32_t moitie) const;
    const TEnsemblesIndisponibilites& Ensembles() const { return FEnsembles; }
    bool RessourcesRetirees() const { return FRetirees; }
    const TSelectionneur& Selectionneur() const { return *FSelectionneur; }

    TQxSkinGroupBox* SkinGroupBoxIndispos = nullptr;
    TQxSkinPanel* PanelRessources = nullptr;
    TQxFlatBoutonImage* BtnIndisponibilites = nullptr;
    TQxFlatBoutonImage* BtnOptionnelles = nullptr;
    TQxSkinRadioButton* SkinRadioButtonH = nullptr;
    TQxSkinRadioButton* SkinRadioButtonQ1 = nullptr;
    TQxSkinRadioButton* SkinRadioButtonQ2 = nullptr;
    TQxCustomGrille* GrilleRessource = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    TFormIndisponibilites(IOptionsEditionIndisponibilites& options, const TypeDomaineHebdomadaire& semaines);
    void Creer();
    void DisposerGrille();
    void RetirerRessourcesSansIndisponibilite();
    void ActiverOptions(bool actives);
    void FusionnerEnsemble(const std::vector<uint32_t>& ressources, uint8_t genre, TOccupationAB& cible) const;
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    void AppliquerZone();
    bool AppliquerPeinture();
    uint32_t DrapeauPinceau() const;
    TOccupationAB& PaireDuChoix();
    int32_t PlacesParJour() const;
    TypeDomaineHebdomadaire SemainesAffichees() const;

    IOptionsEditionIndisponibilites& FOptions;
    TypeDomaineHebdomadaire FSemaines;
    TEnsemblesIndisponibilites FEnsembles;
    bool FRetirees = false;
    uint8_t FGenreIndisponibilite = 0;
    std::unique_ptr<TSelectionneur> FSelectionneur;
    std::pair<uint8_t, uint32_t> FChoix{GenreIndispo::Cours, 0};
    TOccupationAB FPaireRessource, FSauvegardeRessource, FPaireCours, FSauvegardeCours;
    // The stroke: start and current cells, start and last indexes.
    int32_t FJourDebut = 0, FPlaceDebut = 0, FJourCourant = 0, FPlaceCourante = 0;
    int32_t FIndiceDebut = 0, FIndiceDernier = 0;
    bool FDeplace = false, FPremierMouvement = false, FPeinture = false, FAjout = true;
};
