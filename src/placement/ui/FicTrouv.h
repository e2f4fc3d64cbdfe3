#pragma once

// The search of a place in N moves, with its window: the places the course can reach by moving at most N
// courses, shown on a week grid (whole cells or halves, weeks A left and B right); the user picks one,
// sees the courses it moves and the timetable of a resource of the course with the course's block there,
// places the course, then each course it moved in turn, with a step back at every stage.

#include "controls/forms/QxFormArrondie.h"
#include "placement/solver/RechercheEnNCoups.h"
#include "placement/model/TypesDiagnostics.h"

#include <QtCore/QPoint>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TGrilleZoom;
class TQxCustomGrille;
class TQxMultiListes;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxbsSkinButton;

// The marks of a row of the resource lists: the colour of a half's square and the pictures, from the
// diagnostics of the row's resource (or of the course, for its subject) at the block's place.
enum class TCouleurCarre : uint8_t { Aucune, Rouge, Orange, Vert };
TCouleurCarre CouleurCarreDiagnostic(bool matiere, TypeDiagnostics d);
// The pictures in their order; half-board and sites count only when the base uses them.
std::vector<std::string> ImagesDiagnostic(bool matiere, TypeDiagnostics d, bool demiPension, bool sites);
// The row's name drawn red; a resource's lock picture (empty when none).
bool TexteRougeDiagnostic(bool matiere, TypeDiagnostics d);
std::string VerrouDiagnostic(TypeDiagnostics d);

class TFicheTrouverSolution : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheTrouverSolution(TRechercheEnNCoups& modele, QWidget* owner = nullptr);
    ~TFicheTrouverSolution() override;

    TQxSkinPanel* PanelGauche = nullptr;
    TQxSkinGroupBox* GroupBoxCours = nullptr;
    TQxMultiListes* MultiListesSolution = nullptr;
    TQxSkinGroupBox* GroupBoxPlaces = nullptr;
    TQxCustomGrille* GrilleSolution = nullptr;
    TQxSkinGroupBox* GroupBoxEmploiDuTemps = nullptr;
    TQxSkinPanel* PanelGrilleZoom = nullptr;
    TGrilleZoom* GrilleZoom = nullptr;
    QLabel* InfoLigne1 = nullptr;
    QLabel* InfoLigne2 = nullptr;
    QLabel* InfoLigne3 = nullptr;
    TQxSkinCheckBox* CheckInit = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    void FormShow();
    void FormHide();
    void FormResize();
    void GrilleSolutionDrawCell(QPainter& peintre, int32_t jour, int32_t creneau, const QRect& rect);
    // A press on a cell, at its left (0) or right (1) half; the move while the button is held.
    void GrilleSolutionSurGrilleMouseDown(int32_t jour, int32_t creneau, int32_t cote);
    void GrilleSolutionSurGrilleMouseMove(int32_t jour, int32_t creneau, int32_t cote);
    void GrilleSolutionSurGrilleMouseUp();
    void BtnValiderClick();
    void BtnAnnulerClick();
    // A click on a resource row of lists 2 to 6: its timetable shown, the block kept.
    void MontrerRessource(int32_t liste, int32_t ligne);

    QLabel* InfoLigne(int32_t n) const;
    const TRechercheEnNCoups& Modele() const { return FModele; }
    // The resource whose timetable is shown.
    uint8_t GenreAffiche() const { return FGenreAffiche; }
    uint32_t RessourceAffichee() const { return FRessourceAffichee; }

    // One row of the resource lists.
    struct TLigne {
        std::string Texte;
        uint8_t Genre = 0; // the subject row: 0 with Matiere set
        uint32_t Ressource = 0;
        bool Matiere = false;
        uint32_t NombreSalles = 0; // a room group's rooms held by the course
    };
    const std::vector<TLigne>& Lignes(int32_t liste) const { return FLignes[size_t(liste - 1)]; }
    // The diagnostics of a row at the block's place for the weeks of a half (2: the block's own weeks).
    TypeDiagnostics DiagnosticsLigne(const TLigne& l, int32_t demi) const;
    // The text of a course on an information line, before it is shortened.
    std::string TexteCours(uint32_t cours) const;

    // A resource row dragged from a list: its name follows the cursor, green over the timetable and red
    // elsewhere; dropped on the timetable, the resource's timetable shows.
    QLabel* EtiquetteGlisse() const { return FEtiquetteGlisse; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void MontrerNiveau(bool depuisPlacement);
    void RemplirLignes();
    void ActualiserListes();
    void ActualiserBoutons();
    void ActualiserTitres();
    void MontrerBloc();
    void AfficherRessource(uint8_t genre, uint32_t ressource);
    void MontrerCoursADeplacer();
    void EcrireLigne(int32_t n, const std::string& texte, const QColor& encre, const QColor& fond);
    bool Choisir(int32_t jour, int32_t creneau, int32_t cote);

    TRechercheEnNCoups& FModele;
    std::array<std::vector<TLigne>, 6> FLignes;
    uint8_t FGenreAffiche = 0;
    uint32_t FRessourceAffichee = 0;
    bool FSourisEnfoncee = false;
    QLabel* FEtiquetteGlisse = nullptr;
    int32_t FListeGlissee = 0, FLigneGlissee = -1;
    QPoint FDepartGlisse;
    bool FOuverte = false;
    std::unique_ptr<class SauvegardeAutoSuspendue> FPauseSauvegardes;
};

// The entry: confirms the removal of the course's arrangements, searches, shows the window when some place
// was found. True when a solution was shown or the user declined the removal.
bool ChercherSolutionEnNCoups(int32_t n);
