#pragma once

// The standard grid: the wishes, unavailabilities and optional unavailabilities that every new teacher (or,
// from the classes tab, every new class) receives, held as the availabilities of the genre's record without
// a name. The user paints rectangles with one of three brushes; each stroke is written at once through the
// availabilities' painting in normal form, inside a batch that "Valider" keeps and "Annuler" undoes.

#include "controls/forms/QxFormArrondie.h"
#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class TLotDisponibilites;
class TCustomGrille;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxbsSkinButton;

// Cell flags: the kinds present on the place, and whether a kind covers every week of the window.
namespace standard {
constexpr uint32_t Voeu = 0x10000000;
constexpr uint32_t Optionnelle = 0x20000000;
constexpr uint32_t Indisponible = 0x40000000;
constexpr uint32_t ToutesSemaines = 0x08000000;
constexpr uint32_t Drapeaux = 0x7F000000;
// A stroke of the brush over a cell's flags: painting lets the stronger kinds stand (an unavailability
// replaces everything, an optional one all but an unavailability, a wish goes only on a free cell); erasing
// takes the brush's flag away.
uint32_t AppliquerPinceau(uint32_t cellule, uint32_t pinceau, bool effacer);
} // namespace standard

class TFicheStandard : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // `classes`: the standard grid of the classes, else of the teachers.
    explicit TFicheStandard(bool classes, QWidget* owner = nullptr);
    ~TFicheStandard() override;

    // Handlers.
    void BtnVoeuxClick();
    void BtnIndispoClick();
    void BtnOptionnellesClick();
    void BtnValiderClick();
    void BtnAnnulerClick();
    void GrilleStandardSurGrilleMouseDown(int32_t jour, int32_t place);
    void GrilleStandardSurGrilleMouseMove(int32_t jour, int32_t place);
    void GrilleStandardSurGrilleMouseUp();

    // The cells from the availabilities of the record without a name.
    void Recharger();
    uint32_t Cellule(int32_t jour, int32_t place) const;
    const TypeDomaineHebdomadaire& SemainesStandard() const { return FSemaines; }
    uint8_t GenreArticle() const { return FGenreArticle; }
    uint32_t Ressource() const { return FRessource; }
    // The colours of a cell, as drawn: filled, or hatched with one colour per kind (grey: none).
    struct TCouleursCellule {
        bool Plein = false;
        uint32_t Fond = 0;
        uint32_t Indisponible = 0, Voeu = 0, Optionnelle = 0;
    };
    static TCouleursCellule CouleursCellule(uint32_t cellule);
    // The smallest row height for the number of places per counting unit.
    static int32_t HauteurMinimaleLigne(int32_t placesParHeure);
    // The brush, shared with the other availability grids (the context's Pinceau.Drapeaux[0]): one of the
    // three flags.
    uint32_t Pinceau() const;

    TQxCustomGrille* GrilleStandard() const { return FGrille; }
    TQxFlatBoutonImage* BtnVoeux() const { return FBtnVoeux; }
    TQxFlatBoutonImage* BtnIndisponibilites() const { return FBtnIndispo; }
    TQxFlatBoutonImage* BtnOptionnelles() const { return FBtnOptionnelles; }
    TQxbsSkinButton* BtnValider() const { return FBtnValider; }
    TQxbsSkinButton* BtnFermer() const { return FBtnFermer; }
    QLabel* LabelCommentaire() const { return FLabelCommentaire; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ChoisirPinceau(uint32_t pinceau);
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    int32_t PlacesParJour() const;

    TQxCustomGrille* FGrille = nullptr;
    TQxFlatBoutonImage *FBtnVoeux = nullptr, *FBtnIndispo = nullptr, *FBtnOptionnelles = nullptr;
    TQxbsSkinButton *FBtnFermer = nullptr, *FBtnValider = nullptr;
    QLabel* FLabelCommentaire = nullptr;
    std::unique_ptr<TLotDisponibilites> FLot;
    std::vector<uint32_t> FCellules, FCellulesSauvees;
    TypeDomaineHebdomadaire FSemaines{};
    uint8_t FGenreArticle = 0;
    uint32_t FRessource = 0;
    TPinceauDisponibilites FPinceauSauve;
    bool FGlisse = false, FEfface = false;
    int32_t FJourDebut = 0, FPlaceDebut = 0, FJourCourant = -1, FPlaceCourante = -1;
};

// A timetable grid of the days and places of the week, titled by the base's hours when it has them.
void ConfigurerGrilleSemaine(TCustomGrille& grille);

// The menu's command: the window over the standard grid of the classes (the current tab is theirs) or of the
// teachers, shown modally.
void AfficherGrilleStandard(bool classes);
