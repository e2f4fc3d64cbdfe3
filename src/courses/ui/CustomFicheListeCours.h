#pragma once

#include "courses/CellulesCours.h"
#include "framework/base/Crochets.h"
#include "lists/ui/FicheListeGenre.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TQxSkinListe;

// The course kind of the list window: display genre 7, the course column definitions, the rows of the list
// index (the sort cursors are the window's own).
const TGenreFicheListe& GenreFicheCours();

// The base of the course list windows. Its rows are the records of the course table read through the list
// index (courses/ListeCours); it keeps no course of its own. It declares the course columns on a list,
// paints their cells from the current course of the table, turns a click into the cell's command, and keeps
// the list's selected rows and the course selection in agreement.
class TCustomFicheListeCours : public TFicheListeGenre {
public:
    explicit TCustomFicheListeCours(QWidget* parent = nullptr) : TFicheListeGenre(GenreFicheCours(), parent) {}

    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;

    // The list's columns replaced by the course columns, and its rows counted again.
    void DeclarerColonnesCours(TQxSkinListe& liste);
    void CompterLignes(TQxSkinListe& liste);
    // The data row (from 1) of a row of the control; 0 for a fixed row.
    static uint32_t LigneDeDonnees(const TQxSkinListe& liste, int32_t ligneControle);

    // One cell of a course column (numbered as the catalogue), on the list's canvas.
    void DessinerCellule(QPainter& peintre, int32_t colonne, uint32_t ligneDonnees, const QRect& rect, bool selectionnee);
    void DessinerTitre(QPainter& peintre, int32_t colonne, const QRect& rect);
    // A click in a data cell (its rectangle for the choosers placed over it): the command started; Aucune
    // leaves the click to the list.
    TActionClicCours Cliquer(int32_t colonne, uint32_t ligneDonnees, const QRect& cellule = QRect());
    // The duration of the current course picked under its cell (the cell's rectangle on the screen), then
    // the change of the selected courses; nothing in a read-only list or on a course blocked on the period.
    void SaisirDureeCours(const QRect& celluleEcran);
    // A click the list has taken (pressed and released on one data cell): the cell's command, but for the
    // resource columns, whose command waits for a double click. The list's own edit of a cell in the double
    // click that follows does not start it again.
    void CliquerCellule(TQxSkinListe& liste, int32_t colonneGrille, int32_t ligneGrille);
    // The list is read-only (consultation) or in an in-place edit of its own.
    bool LectureSeule = false;
    bool EditionEnCours = false;
    // The list belongs to the unplaced-courses window.
    bool FenetreNonPlaces = false;
    // What the paints kept of the courses forgotten: the list is filled or refreshed again.
    void OublierCellules();

    struct TCacheCellules;

private:
    TCacheCellules& Cache();
    // A cell's rectangle in the list's viewport, on the screen.
    QRect CelluleAEcran(const QRect& cellule);
    // A command of a cell runs (its chooser open): no other starts.
    bool FClicEnCours = false;
    // When the last click's command ended, in milliseconds of the steady clock.
    int64_t FFinDernierClic = 0;
    // The texts, period bars, fonts, pens and brushes a warm paint reads; a course's row is computed again
    // when its record changed or the list was refreshed.
    std::shared_ptr<TCacheCellules> FCache;
};

// What a cell click reaches of the windows built after the list base.
struct CrochetsListeCours {
    // The resource columns: whether the main menu may specify the complex courses, and its command run once
    // the click is over.
    std::function<bool()> PreciserPermis;
    std::function<void()> Preciser;
};
VOK_CROCHETS(CrochetsListeCours, PreciserPermis, Preciser);
CrochetsListeCours& CrochetsDeLaListeCours();

// The period bars of a course in the rectangle: with the active period's frames and the closed periods'
// hatching (the course list), or plain bars.
void PeindrePeriodesCours(uint32_t cours, QPainter& peintre, const QRect& rect, bool cadresActifs, bool hachures);
void PeindrePeriodesCoursSimple(uint32_t cours, QPainter& peintre, const QRect& rect);
// The current course's frequency written centred on one line in the rectangle, underlined when its week
// choice fixes it (the painter's font keeps the underline).
void EcrireFrequenceCoursCourant(QPainter& peintre, const QRect& rect);

// ---- The course selection and the list display of courses (display genre 7) ----
// The rows of the listed courses that are shown selected in the course list, its other rows not.
void SelectionnerCoursDansListe(const std::vector<uint32_t>& cours);
// After the user changed the rows selected in the course list; with 51 rows or more under a wait window.
void AppliquerChangementSelectionCours();
void SurChangementSelectionCours();
// Complex-course families completed, the selection restored into the context and its flags computed;
// whether the families changed it.
bool ReprendreSelectionCours(std::vector<uint32_t>& cours);
// The selection of the displays saved and restored around a change of display.
void SauverSelectionAffichageCours();
void RestaurerSelectionAffichageCours();
// The course selection made in a grid (true) or in the lists.
bool& SelectionDepuisGrilleCours();
// Every course of the list selected (the main menu's select-all on the course list).
void SelectionnerTousLesCoursDeLaListe();
// The selection emptied: a resource of the context becomes the grids' current resource, the grid window for
// the selection refreshed.
void ViderSelectionCoursListe();
// The texts of the periods of the current course, as the periods cell would name them.
std::string TextePeriodesCoursCourant();
