#pragma once

#include "controls/base/SurvolSouris.h"
#include "controls/base/DefilementMolette.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/Couleurs.h"
#include "framework/base/Exception.h"
#include "framework/time/ListeCardinaux.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The grid under every list window: fixed columns on the left and on the right, fixed rows on top, a
// width per column and a height per row, painted cell by cell by its owner, scrolled a whole row or
// column at a time (a single-column list scrolls by pixels). Coordinates are pixels of the viewport;
// cells are (column, row), 0-based, fixed ones included.

struct TListCoord {
    int32_t X = 0; // column
    int32_t Y = 0; // row
    friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

// Drawing and behaviour options, one bit each.
using TListOptions = uint16_t;
enum : TListOptions {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goRowSizing = 1 << 5,
    goColSizing = 1 << 6,
    goRowMoving = 1 << 7,
    goColMoving = 1 << 8,
    goEditing = 1 << 9,
    goTabs = 1 << 10,
    goThumbTracking = 1 << 11,
};
constexpr TListOptions OptionsListeParDefaut = 2079;

// What the owner lets the user do with the rows.
using TVokOptions = uint8_t;
enum : TVokOptions {
    AvecMultiSelec = 1,
    AvecCreation = 2,
    AvecSuppression = 4,
    AvecModification = 8,
    SansSelection = 16,
    AvecToggle = 32,
    AvecDeplacement = 64,
};

using TListVokDrawState = uint8_t;
enum : TListVokDrawState { gdSelected = 1, gdFixed = 2 };

enum class TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };
enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
// Codes of a scroll-bar request.
enum class TScrollCode : uint8_t { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom,
                                   scEndScroll };
// State of a gesture in progress (sizing and moving are the interaction's).
enum class TEtatGrille : uint8_t { gsNormal, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

// A column name: at most 30 characters (UTF-8 here).
using TypeNomColonne = std::string;
constexpr int LongueurNomColonne = 30;

// Raised by every bound check of the list.
class EInvalidListOperation : public Exception {
public:
    using Exception::Exception;
};

namespace TextesListe {
inline constexpr const char* IndiceHorsLimites = "Indice de grille hors limites";
inline constexpr const char* ColonnesFixes = "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
inline constexpr const char* LignesFixes = "Le nombre de lignes fixes doit être inférieur au nombre de lignes";
inline constexpr const char* IndexHorsLimites = "Index de grille hors limites";
inline constexpr const char* TropSupprimees = "Trop de lignes ou colonnes supprimées";
inline constexpr const char* GrilleTropGrande = "Grille trop grande pour l'opération";
} // namespace TextesListe

// Editing modes of a list, one at a time.
namespace ModeEditionListe {
constexpr int32_t Aucun = 0;
constexpr int32_t Creation = 2;
constexpr int32_t GlisserSuppression = 4;
constexpr int32_t Modification = 8;
constexpr int32_t GlisserDeplacement = 64;
} // namespace ModeEditionListe

// Timer of the drag start, keeping the screen point and the cell it started from.
class TListTimer : public QTimer {
public:
    using QTimer::QTimer;
    QPoint Point;
    TListCoord Cellule;
};

class TFantome;
class TVokCustomList;
struct TStylosCellulesListe;
using TSelectEvent = std::function<void(TVokCustomList* sender)>;
using TSizeEvent = std::function<void(TVokCustomList* sender, int32_t numero)>;
using TRequeteEvent = std::function<bool(TVokCustomList* sender, TListCoord cellule)>;
using TCreationEvent = std::function<bool(TVokCustomList* sender)>;
using TColEvent = TSelectEvent;
using TDeplacementEvent = std::function<void(TVokCustomList* sender, Qt::MouseButton bouton,
                                             Qt::KeyboardModifiers etat, int32_t x, int32_t y)>;
using TChaineEvent = std::function<std::string(TVokCustomList* sender, int32_t colonne, int32_t ligne)>;
using TColorEvent = std::function<void(TVokCustomList* sender, TColor& couleurFond, TColor& couleurForme)>;
using TParseurEvent = std::function<int32_t(TVokCustomList* sender, const std::string& chaine)>;
using TVokContinuerEditionProc = std::function<void(TVokCustomList* sender, TListCoord cellule,
                                                    TypeToucheDeValidation toucheFinale, TListCoord& offsetSuivant)>;
using TVokTerminerEditionProc = std::function<void(TVokCustomList* sender)>;
using TVokTerminerCreationProc = std::function<bool(TVokCustomList* sender)>;
using THintEvent = std::function<std::string(TVokCustomList* sender, int32_t colonne, int32_t ligne)>;
using TVokDrawCellEvent = std::function<void(TVokCustomList* sender, int32_t colonne, int32_t ligne, QRect& rect,
                                             TListVokDrawState etat)>;
using TSelectCellEvent = std::function<void(TVokCustomList* sender, int32_t colonne, int32_t ligne, bool& possible)>;
using TMovedEvent = std::function<void(TVokCustomList* sender, int32_t depuis, int32_t vers)>;
using TCountEvent = TSelectEvent;
using TTopLeftEvent = std::function<void(TVokCustomList* sender, const TListCoord& ancien, const TListCoord& nouveau)>;
using TOffsetEvent = std::function<void(TVokCustomList* sender, int32_t offset)>;

// One axis of the drawing information.
struct TInfosAxeListe {
    int32_t LargeurLigne = 0;    // line width used on this axis (0 without its line options)
    int32_t LimiteFixe = 0;      // end of the fixed columns (rows), lines included
    int32_t LimiteGrille = 0;    // end of the last scrolling column (row) drawn
    int32_t TailleClient = 0;
    int32_t DernierVisible = 0;  // last fully visible column (row)
    int32_t LimiteVisible = 0;   // its end
};

// Computed on demand for the present size, never kept.
struct TInfosDessinListe {
    TInfosAxeListe Horz;
    TInfosAxeListe Vert;
    int32_t LimiteFixeDroite = 0; // where the right-fixed columns begin
};

class TVokCustomList : public TSurvolSouris<QAbstractScrollArea> {
    Q_OBJECT

public:
    explicit TVokCustomList(QWidget* parent = nullptr);
    ~TVokCustomList() override;

    // --- Geometry ------------------------------------------------------------------------------
    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t valeur);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t valeur);
    int32_t FixedCols() const { return FFixedCols; }
    void SetFixedCols(int32_t valeur);
    int32_t RightFixedCols() const { return FRightFixedCols; }
    void SetRightFixedCols(int32_t valeur);
    int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(int32_t valeur);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t valeur);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t valeur);
    int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
    void SetDefaultMinColWidth(int32_t valeur);
    int32_t ListLineWidth() const { return FListLineWidth; }
    void SetListLineWidth(int32_t valeur);
    int32_t VisibleColCount() const;
    int32_t VisibleRowCount() const;
    int32_t LeftCol() const { return FCoin.X; }
    int32_t TopRow() const { return FCoin.Y; }
    TListCoord Coin() const { return FCoin; }
    TListCoord Courant() const { return FCourant; }
    TListCoord Ancre() const { return FAncre; }
    int32_t DecalageColonne() const { return FDecalageColonne; }

    int32_t LargeurColonneGrille(int32_t index) const;
    int32_t HauteurLigneGrille(int32_t index) const;
    void AffecterLargeurColonneGrille(int32_t index, int32_t largeur);
    void AffecterHauteurLigne(int32_t index, int32_t hauteur);
    // Whether a widths (heights) block is held: without one every entry takes the default.
    bool AvecLargeurs() const { return FAvecLargeurs; }
    bool AvecHauteurs() const { return FAvecHauteurs; }

    // --- Look ----------------------------------------------------------------------------------
    TListOptions Options() const { return FOptions; }
    void SetOptions(TListOptions valeur);
    TVokOptions VokOptions() const { return FVokOptions; }
    void SetVokOptions(TVokOptions valeur);
    TColor Color() const { return FColor; }
    void SetColor(TColor valeur);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor valeur);
    TColor CreateColor() const { return FCreateColor; }
    void SetCreateColor(TColor valeur);
    TColor CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(TColor valeur);
    TCreateBitmap CreateBitmap() const { return FCreateBitmap; }
    void SetCreateBitmap(TCreateBitmap valeur);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle valeur);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle valeur);
    bool DefaulTVokDrawing() const { return FDefaultDrawing; }
    void SetDefaulTVokDrawing(bool valeur) { FDefaultDrawing = valeur; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool valeur);
    // The six colours a skinned wrapper gives; they count only once turned on.
    bool CouleursSkinnees() const { return FCouleursSkinnees; }
    void SetCouleursSkinnees(bool valeur);
    TColor CouleurSelection = clHighlight;
    TColor CouleurFondSkin = clWindow;
    TColor CouleurLignesSkin = CouleurRGB(0xC0, 0xC0, 0xC0);
    TColor CouleurLignesFixesSkin = clBlack;
    TColor CouleurTexteFixeSkin = clBlack;
    TColor CouleurTexteCreationSkin = clBlack;
    std::string LibelleCreationCourt;
    std::string LibelleCreationLong;
    // True while the deletion event runs for rows dragged out of the list (not from the keyboard).
    bool SuppressionGlissee() const { return FSuppressionGlissee; }
    // The custom marker of cbCustom; none draws no marker.
    QImage ImageCreationPerso;

    // --- Flags and owner data ------------------------------------------------------------------
    bool Editable = true;
    bool ShowVokHint = false;
    bool ShowVokLigne = false;
    bool TabStop = true;
    // The ordinary hints (tooltips) of the list; off while a ghost is shown.
    bool ShowHint = true;
    // The light look of the list's ghosts: pale, black text, a frame with a white top-left edge.
    bool FantomeClair = false;
    void* Donnee = nullptr;
    QWidget* Fiche() const { return FFiche; }
    int32_t ModeEdition() const { return FModeEdition; }
    TListCoord CelluleEditee() const { return FCelluleEditee; }
    TEtatGrille EtatGrille() const { return FEtatGrille; }
    bool RoutineSaisieEnCours() const { return FRoutineSaisieEnCours; }
    // Whether a cell is filled white before its edit routine runs.
    bool ViderAvantEdition() const { return FViderAvantEdition; }
    void SetViderAvantEdition(bool valeur) { FViderAvantEdition = valeur; }
    // The ghost that follows a drag of rows, and the hint bubble of a column title.
    bool FantomeAffiche() const { return FFantomeAffiche; }
    bool FantomeConseilAffiche() const { return FFantomeConseilAffiche; }
    // Colours of the drag ghost when the owner gives none: white text on the selection blue over the
    // list, red out of it for a delete, green for a move.
    void CouleursFantomeParDefaut(TColor& fond, TColor& forme) const;
    // Ordinary hints off while a ghost is up: the first call saves ShowHint, the matching one puts it back.
    void SuspendreConseils();
    void RestaurerConseils();

    // --- Drawing information, hit tests, rectangles --------------------------------------------
    TInfosDessinListe CalculerInfosDessin() const;
    TListCoord CelluleAuPointInfos(int32_t x, int32_t y, const TInfosDessinListe& infos) const;
    TListCoord CelluleAuPoint(int32_t x, int32_t y) const;
    void CelluleSouris(int32_t x, int32_t y, int32_t& colonne, int32_t& ligne) const;
    // The cells of the range, clipped to what is visible; the empty rectangle when nothing is.
    QRect RectangleZone(int32_t colonne1, int32_t ligne1, int32_t colonne2, int32_t ligne2,
                        bool avecLignes = false) const;
    QRect RectangleZoneInfos(int32_t colonne1, int32_t ligne1, int32_t colonne2, int32_t ligne2, bool avecLignes,
                             const TInfosDessinListe& infos) const;
    QRect RectangleCelluleInterne(int32_t colonne, int32_t ligne) const;
    QRect RectangleCellule(int32_t colonne, int32_t ligne) const;
    QRect RectangleCelluleEcran(int32_t colonne, int32_t ligne) const;

    // --- Current cell and top-left -------------------------------------------------------------
    void DeplacerCourant(int32_t colonne, int32_t ligne, bool deplacerAncre);
    void AllerA(int32_t colonne, int32_t ligne, bool deplacerAncre);
    // The range spanned by the current cell and the anchor, smaller coordinates first: left, top,
    // right, bottom.
    QRect ZoneSelection() const;
    void DeplacerCoin(int32_t colonne, int32_t ligne);
    void AffecterPremiereColonneVisible(int32_t colonne);
    void AffecterPremiereLigneVisible(int32_t ligne);
    // The largest top-left cell that still shows the last scrolling column and the last row.
    TListCoord CoinMaximum() const;
    void Initialiser();
    // Scroll-bar requests, as the bars send them.
    void DefilementHorizontal(TScrollCode code, int32_t position);
    void DefilementVertical(TScrollCode code, int32_t position);

    // --- Selection of data rows (data-row number = row - FixedRows + 1) -----------------------
    const TListeCardinaux& Selection() const { return FSelection; }
    uint32_t LigneSelectionnee(int32_t i) const;
    int32_t NombreLignesSelectionnees() const { return static_cast<int32_t>(FSelection.Nombre); }
    bool LigneEstSelectionnee(uint32_t numero) const;
    bool SelectionnerLigne(uint32_t numero);
    bool DeselectionnerLigne(uint32_t numero);
    void ViderSelection();
    // The creation row filled as a click on it does; nothing without the creation option or during an entry.
    void OuvrirLigneCreation();

    // --- Repainting ----------------------------------------------------------------------------
    // A full repaint: the owner refreshes its counters first.
    void Invalidate();
    void ToutRedessiner();
    void InvaliderCellule(int32_t colonne, int32_t ligne);
    void InvaliderLigne(int32_t ligne);
    void InvaliderColonne(int32_t colonne);
    void InvaliderZone(int32_t colonne1, int32_t ligne1, int32_t colonne2, int32_t ligne2);
    void InvaliderLignesSelection(const TListeCardinaux& lignes);
    // The painter of the cell being drawn; null outside painting.
    QPainter* Canvas() const { return FCanevas; }

    // Moves a grid column (row) and its width (height), as the mouse does: the current cell and the
    // anchor follow.
    void DeplacerColonneGrille(int32_t depuis, int32_t vers);
    void DeplacerLigneGrille(int32_t depuis, int32_t vers);

    // --- Requests (false without their option; an unset event means yes) ----------------------
    virtual bool PeutCreer(TListCoord cellule);
    virtual bool PeutModifier(TListCoord cellule);
    virtual bool PeutSupprimer(TListCoord cellule);
    virtual bool PeutDeplacer(TListCoord cellule);
    virtual bool PeutSelectionner(TListCoord cellule);

    // --- Selection gestures: they ask PeutSelectionner, repaint and notify -------------------
    void NotifierSelection();
    void SelectionnerLigneSeule(TListCoord cellule);
    void BasculerLigne(TListCoord cellule);
    void EtendreSelectionLignes(TListCoord cellule);
    void ViderSelectionEtRedessiner();
    // Set while a key runs an action on the rows (Delete).
    bool ActionEnCours() const { return FActionClavierEnCours; }
    const std::string& TamponRecherche() const { return FTamponRecherche; }
    // Milliseconds read by the type-ahead search; replaceable for a fixed clock.
    std::function<int64_t()> Horloge;

    // --- Events --------------------------------------------------------------------------------
    TSelectEvent OnColWidthsChanged;
    TSizeEvent SurTailleColonneChangee;
    TSelectEvent OnRowHeightsChanged;
    TSelectEvent SurAfficherInfos;
    TRequeteEvent SurRequeteCreation, SurRequeteModification, SurRequeteSuppression, SurRequeteDeplacement,
        SurRequeteSelection;
    TCreationEvent SurCreation;
    TColEvent SurModification;
    TSelectEvent SurSuppression;
    TDeplacementEvent SurDeplacement;
    TSelectEvent SurSauverPointeurs;
    TRequeteEvent SurAccederAuPremier;
    TRequeteEvent SurAvancer;
    TSelectEvent SurRestaurerPointeurs;
    TChaineEvent SurAccederInfoFantome;
    TColorEvent SurAccederCouleursFantome;
    TParseurEvent SurParseur;
    TVokContinuerEditionProc SurContinuerEdition;
    TVokTerminerEditionProc SurTerminerEdition;
    TVokTerminerCreationProc SurTerminerCreation;
    // A left click on a title cell: pressed and released on it, no column moved nor sized (viewport point).
    std::function<void(int32_t x, int32_t y)> SurClicTitre;
    THintEvent OnVokHint;
    TNotifyEventQt OnMouseEnter, OnMouseLeave;
    // Published by the draw list.
    TSelectEvent SurSelection;
    TNotifyEventQt OnClick, OnDblClick;
    TMovedEvent OnColumnMoved, OnRowMoved;
    TVokDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TNotifyEventQt OnTopLeftChanged;
    TCountEvent OnRowCountChanged;
    TTopLeftEvent OnPreTopLeftChanged;
    TOffsetEvent SurDecalageColonne;

protected:
    virtual void DrawCell(int32_t colonne, int32_t ligne, QRect rect, TListVokDrawState etat) = 0;
    virtual bool SelectCell(int32_t colonne, int32_t ligne);

    virtual bool EditionPossible() const;
    virtual bool Creer();
    virtual void Modifier();
    virtual void Supprimer();
    virtual void Deplacer(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int32_t x, int32_t y);
    virtual bool AccepteTouche(int touche);
    virtual void NombreLignesChange() {}
    virtual void CoinVaChanger(const TListCoord& ancien, const TListCoord& nouveau);
    virtual void ColonneDeplacee(int32_t depuis, int32_t vers);
    virtual void LigneDeplacee(int32_t depuis, int32_t vers);
    virtual void TailleChangee(int32_t ancienNombreColonnes, int32_t ancienNombreLignes);
    virtual void CoinChange();
    virtual void LargeursColonnesChangees();
    virtual void HauteursLignesChangees();
    // Every invalidation of part of the list goes through here.
    virtual void InvaliderRectangle(const QRect& rect);

    void ChangerTaille(int32_t nombreColonnes, int32_t nombreLignes);
    // Right-fixed columns go without the setter's checks (a named column was added).
    void RemettreColonnesFixesDroite() { FRightFixedCols = 0; }
    void MettreAJourBarres();
    bool EstLigneCreation(int32_t ligne) const
    {
        return (FVokOptions & AvecCreation) != 0 && ligne == FFixedRows - 1;
    }
    // The creation-row markers (loaded on first need) and their width.
    const QImage& MarqueurGauche();
    const QImage& MarqueurDroit();

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void SurvolChange(bool dedans) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;

    int32_t FModeEdition = 0;
    TListCoord FCelluleEditee{-1, -1};
    TEtatGrille FEtatGrille = TEtatGrille::gsNormal;
    int32_t FIndexTaille = 0, FPositionTaille = 0, FDecalageTaille = 0, FIndexDeplacement = 0,
            FPositionDeplacement = 0;
    bool FSuppressionGlissee = false;
    bool FFantomeAffiche = false, FFantomeConseilAffiche = false, FRoutineSaisieEnCours = false,
         FEditionEnCours = false, FActionClavierEnCours = false, FViderAvantEdition = true,
         FConseilsSuspendus = false, FShowHintSauve = false;
    std::string FTamponRecherche;
    int64_t FHeureDerniereTouche = 0;
    TListTimer* FMinuterieGlisser = nullptr;
    // The rows being dragged: where the drag started (screen) and its cell.
    TListCoord FCelluleFantome{-1, -1};
    QPoint FPointFantome;
    // The last pointer position a mouse event gave (screen).
    QPoint FDernierPointEcran;
    // The cell shown blank while its edit routine runs.
    TListCoord FCelluleBlanche{-1, -1};
    // The title cell the left button was pressed on, until it is released.
    TListCoord FTitrePresse{-1, -1};
    bool FFantomeLigne = false;
    int32_t FCibleColonne = 0;

    // The drag of rows: it started, the pointer moved (screen), it ended; the ghost follows them.
    virtual void GlisserDebute();
    virtual void GlisserSuit(const QPoint& pointEcran);
    virtual void GlisserFini();

    // The editing loops: filling the creation row, changing the cells of a row, column after column
    // through the columns' edit routines. Without column definitions the owner does the rest.
    void EditerCreation(TListCoord cellule);
    void EditerModification(TListCoord cellule);
    // What the loops know of the columns (the string list answers).
    virtual int32_t NombreColonnesDefinies() const { return 0; }
    // The column number at an entry position (from 1), -1 beyond.
    virtual int32_t ColonneEnSaisie(int32_t position) const;
    // The grid column showing a column number, -1 when hidden.
    virtual int32_t ColonneGrilleDe(int32_t numero) const;
    // Whether the cell's column is shown, has an edit routine and may be changed.
    virtual bool CelluleEditable(int32_t colonneGrille) const;
    virtual void AppelerRoutineSaisie(int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                                      bool& continuer);
    // What the title hints need of the columns (the string list answers): whether the list has them, a
    // grid column's hint, the cursor over a title that has one.
    virtual bool AConseilsDeTitres() const { return false; }
    // Title cells merged into one heading (over several columns, or over every title row): the rectangle of the
    // heading a title cell belongs to, the cell itself when it is alone. The painting draws no line nor cell
    // edge inside a heading.
    virtual bool ATitresFusionnes() const { return false; }
    virtual QRect ZoneTitre(int32_t colonne, int32_t ligne, const QRect& cellule) const
    {
        (void)colonne;
        (void)ligne;
        return cellule;
    }
    virtual std::string ConseilColonneGrille(int32_t colonne) const;
    virtual int32_t CurseurConseil() const { return 0; }

private:
    void Peindre(QPainter& peintre, const QRect& clip);
    void PeindreLignes(QPainter& peintre, const TInfosDessinListe& infos, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, int32_t colonne, int32_t ligne, int32_t derniereColonne, bool fixe,
                       const QRect& clip);
    void PeindreCellules(QPainter& peintre, const TInfosDessinListe& infos, int32_t colonne, int32_t ligne,
                         int32_t derniereColonne, int32_t x0, int32_t y0, int32_t x1, int32_t y1, TColor couleur,
                         TListVokDrawState etatZone, const QRect& clip);
    void PeindreLibelleCreation(QPainter& peintre, const TInfosDessinListe& infos);
    void ChargerMarqueurs();
    int32_t PositionAxe(bool horz, int32_t index, const TInfosDessinListe& infos) const;
    bool IntervalleAxe(bool horz, int32_t& debut, int32_t& fin, const TInfosDessinListe& infos) const;
    void AppliquerCoin(const TListCoord& ancien);
    void MettreAJourPositions();
    void Defiler(bool horz, TScrollCode code, int32_t position);
    void DefilerPixels(TScrollCode code, int32_t position);
    void AffecterDecalageColonne(int32_t decalage);
    void RelierBarre(QScrollBar* barre, bool horz);
    void RemplacerSelection(const TListeCardinaux& nouvelle);
    bool EtatDimensionnement(int32_t x, int32_t y, int32_t& index, int32_t& position, int32_t& decalage) const;
    void TerminerDeplacementLigneOuColonne(bool colonne);
    void AllerALigneClavier(int32_t ligne, bool shift, bool selectionner);
    bool RechercherFrappe(QKeyEvent* e);
    void ClicDonnee(QMouseEvent* e, TListCoord cellule);
    void DebuterGlisser();
    // A drag of rows whose button is no longer held (its release went to another window, or the user typed)
    // ends without doing anything: its ghost does not stay over the list.
    void AbandonnerGlisser();
    void ColorerFantome();
    // The hint of a title cell, empty when it has none; whether the cell may show one.
    bool CelluleAConseil(TListCoord cellule) const;
    std::string TexteConseil(TListCoord cellule);
    void PlacerFantomeConseil(TListCoord cellule);
    void LibererFantomeConseil();
    void SuivreConseil(int32_t x, int32_t y);
    void BlanchirCellule(TListCoord cellule);
    void DessinerTraitGeste(QPainter& peintre, const TInfosDessinListe& infos);
    int64_t Maintenant() const;

    int32_t FColCount = 5, FRowCount = 5;
    int32_t FFixedCols = 1, FRightFixedCols = 0, FFixedRows = 1;
    int32_t FDefaultColWidth = 64, FDefaultRowHeight = 24, FDefaultMinColWidth = 5;
    std::vector<int32_t> FLargeurs, FTabulations, FHauteurs;
    bool FAvecLargeurs = false, FAvecTabulations = false, FAvecHauteurs = false;
    int32_t FListLineWidth = 1;
    TAccumulateurMolette FMolette;
    TListCoord FCourant, FAncre, FCoin;
    int32_t FDecalageColonne = 0;
    TListOptions FOptions = OptionsListeParDefaut;
    TVokOptions FVokOptions = AvecMultiSelec;
    TColor FColor = clWindow, FFixedColor = clBtnFace, FCreateColor = 0xFFFF80, FCouleurPolice = clWindowText;
    TCreateBitmap FCreateBitmap = TCreateBitmap::cbIndicators;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TScrollStyle FScrollBars = TScrollStyle::ssBoth;
    bool FDefaultDrawing = true;
    bool FCtl3D = true;
    bool FCouleursSkinnees = false;
    bool FMarqueursCharges = false;
    QImage FMarqueurGauche, FMarqueurDroit, FMarqueurPlus;
    TListeCardinaux FSelection;
    QWidget* FFiche = nullptr;
    QPainter* FCanevas = nullptr;
    std::shared_ptr<TStylosCellulesListe> FStylosCellules;
    int FBarresPresentes = 0; // 1 horizontal, 2 vertical
    bool FDansBarres = false;
    bool FCurseurConseil = false;
    QCursor FCurseurSauve;
};

// The list with its drawing and selecting events.
class TVokDrawList : public TVokCustomList {
    Q_OBJECT

public:
    using TVokCustomList::TVokCustomList;

    // Resizes to n data rows; a non-zero row makes row + FixedRows - 1 the first shown; mode 2 brings
    // the selection into view.
    void InitialiserLignes(int32_t n, int32_t mode, int32_t ligne);
    void MontrerSelection();

protected:
    void DrawCell(int32_t colonne, int32_t ligne, QRect rect, TListVokDrawState etat) override;
    bool SelectCell(int32_t colonne, int32_t ligne) override;
    void CoinVaChanger(const TListCoord& ancien, const TListCoord& nouveau) override;
    void CoinChange() override;
    void NombreLignesChange() override;
    void ColonneDeplacee(int32_t depuis, int32_t vers) override;
    void LigneDeplacee(int32_t depuis, int32_t vers) override;
};

// Offsets after an edited cell when the owner gives none: the creation loop moves along the entry
// order, the modification loop over the shown columns and the rows.
TListCoord DecalageParDefaut(TypeToucheDeValidation touche, bool creation);

// The in-place entry of a text in a cell of the list (Saisies.h).
bool SaisirTexteDansListe(TVokCustomList* liste, TypeDonnee type, int32_t colonne, int32_t ligne,
                          int32_t longueurMax, bool selectionAuto, bool obligatoire, TFonctionTouche fonctionTouche,
                          TypeToucheDeValidation& toucheFinale, std::string& texte);

// A drag of the list's rows: "Sélection", red to delete, green to move, pale yellow in the light look.
TFantome* CreerFantomeSelection(TVokCustomList* liste);
// The hint bubble of a column title.
TFantome* CreerFantomeBulle(TVokCustomList* liste);

// Set while an in-place command of any list runs.
bool RoutineSaisieDeListeEnCours();
// Sets that flag while it lives, then puts back the value it found.
class TRoutineDeListeGardee {
public:
    TRoutineDeListeGardee();
    ~TRoutineDeListeGardee();
    TRoutineDeListeGardee(const TRoutineDeListeGardee&) = delete;
    TRoutineDeListeGardee& operator=(const TRoutineDeListeGardee&) = delete;

private:
    bool FAncien;
};

// The shift state (Shift, Alt, Ctrl, buttons, double click) of the last key-down or mouse event any
// list received; windows read it after a selection change.
struct TEtatTouches {
    Qt::KeyboardModifiers Modificateurs;
    Qt::MouseButtons Boutons;
    bool DoubleClic = false;
};
extern TEtatTouches EtatTouchesListe;

// The list of a control, or null for any other control.
QWidget* FicheDeListe(const QWidget* controle);
