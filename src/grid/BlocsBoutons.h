#pragma once

// The strip of numbered buttons of a block of several courses: which courses the block shows and selects,
// the strip's fit and scrolling, its drawing on the block and the clicks on it.

#include <QtCore/QRect>
#include <QtCore/Qt>

#include <cstdint>
#include <vector>

class QPainter;
class TBlocShape;

// Black under a diagonal hatch of the button face: what shows where no course is drawn.
void HachurerFondBloc(QPainter& peintre, const QRect& rect);

class TBlocBoutons {
public:
    explicit TBlocBoutons(TBlocShape* forme) : FForme(forme) {}

    // Point size of the digits, set by the block's paint.
    int32_t TaillePolice = 0;
    int32_t NombreVisibles() const { return FVisibles; }
    int32_t NombreCours() const { return FNombreCours; }
    const QRect& Rectangle() const { return FRectangle; }
    // Positions from 1, sorted.
    std::vector<uint32_t> Selectionnes, Affiches;
    // The first course button in view (scrolling), from 1.
    int32_t Premier = 1;
    bool AvecFleches() const { return FFleches; }

    void FixerNombreCours(int32_t n);
    // The course position of the i-th shown entry (from 1), 0 outside.
    uint32_t CoursAffiche(uint32_t i) const { return i >= 1 && i <= Affiches.size() ? Affiches[i - 1] : 0; }
    uint32_t NombreAffiches() const { return static_cast<uint32_t>(Affiches.size()); }
    void FixerRectangle(const QRect& rect);
    // Draws the strip along the block and answers the block's rectangle less the strip.
    QRect Dessiner(QPainter& peintre, const QRect& bloc);
    // A mouse press on the strip at a point of the shape.
    void Cliquer(Qt::MouseButton bouton, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, QPoint point);
    // True unless two selected courses differ once sons are taken for their fathers.
    bool MemeCours() const;
    // The selected buttons become those of the block's courses (or of their sons) that the grid selected;
    // the shown ones the selected ones, or course 1 when none is selected unless exactly one is shown.
    // Redraws when either changed.
    void ActualiserSelection();
    // Shows that course of the block alone.
    void AfficherCours(uint32_t cours);
    // Selects and shows the buttons of the listed courses, a father standing for its sons in the block;
    // course 1 shown when none is listed. Redraws.
    void SelectionnerCours(const std::vector<uint32_t>& cours);

    // The square of the i-th visible button (from 1).
    QRect CarreBouton(int32_t i) const;

private:
    void Ajuster();
    bool JoursEnColonnes() const;

    TBlocShape* FForme;
    int32_t FVisibles = 0;
    int32_t FNombreCours = 0;
    QRect FRectangle;
    bool FFleches = false;
};
