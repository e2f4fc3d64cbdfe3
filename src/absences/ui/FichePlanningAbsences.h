#pragma once

// The planning of absences: for one day of the week chosen, one row per class (and per part of class when the
// class list shows the parts) with its head count, and the courses an absence cancels there over the places
// no substitute covers; a message in place of the grid on a holiday or a day without lost course.

#include "absences/PlanningAbsences.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/WinAffichage.h"
#include "framework/services/UtilitairesCouleur.h"

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPainter;
class QRect;
class TGrilleZoom;
class TObjetDomaine;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFichePlanningAbsences : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFichePlanningAbsences(QWidget* parent = nullptr);
    ~TFichePlanningAbsences() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    // The rows collected again for the day chosen and the grid made for them.
    void ConstruirePlanning();
    // The date of the day shown.
    double DateDuJour() const;

    // ---- Reached by the tests ----
    TGrilleZoom* Grille() const { return FGrille; }
    QComboBox* ListeJours() const { return FListeJours; }
    QLabel* LabelAucunEtFerie() const { return FLabelAucun; }
    TObjetDomaine* Selecteur() const { return FSelecteur; }
    const std::vector<TLignePlanning>& Lignes() const { return FLignes; }
    const std::vector<uint32_t>& Classes() const { return FClasses; }
    const std::vector<uint32_t>& Parties() const { return FParties; }

private:
    void Creer();
    void ActualiserSelecteur();
    void CreerGrille();
    // The panels laid out in the form's present size.
    void Disposer();
    int32_t LargeurTitresLignes() const;
    int32_t LargeurEffectif() const;
    TColor CouleurTitresLignes() const;
    void DessinerTitreLigne(QPainter& peintre, QRect& rect, int32_t indice, bool& dessine);
    void DessinerTitreColonne(QPainter& peintre, QRect& rect, int32_t indice, bool& dessine);

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TObjetDomaine* FSelecteur = nullptr;
    QLabel* FTitreClasses = nullptr;
    QLabel* FTitreGrille = nullptr;
    QComboBox* FListeJours = nullptr;
    QLabel* FLabelTitre = nullptr;
    TQxSkinPanel* FPanelGrille = nullptr;
    QLabel* FLabelAucun = nullptr;
    TGrilleZoom* FGrille = nullptr;
    std::vector<TLignePlanning> FLignes;
    std::vector<uint32_t> FClasses, FParties;
    // The grid's rows: class or part, in order.
    std::vector<std::pair<uint8_t, uint32_t>> FLignesGrille;
    TypeTailleAffichage FTailles;
    TColor FCouleurTitresLignes = clBlack;
};

// The display when made, null otherwise.
TFichePlanningAbsences* FichePlanningAbsences();
// The chosen day among the worked days (0 at start); the display between Entrer and Sortir.
int32_t& JourPlanning();
bool PlanningAbsencesActif();

// Enters the display class and fills the print's wait for it (called from InscrireInterfaceAbsences()).
void InscrireFichePlanningAbsences();
