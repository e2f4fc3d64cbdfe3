#pragma once

#include "controls/base/VclPanel.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QScrollArea>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// The grid under every timetable-like display: a drawing area of cells in a scrolling container, a band of
// column titles above it and a band of row titles on its left. The grid draws the cells' frame (lines whose
// style marks hours and half-hours, border, titles); its owner draws what a cell holds through OnDrawCell and
// walks its own data in step with the painting through the pointer events. Rectangles follow the program's
// convention: the right and bottom edges (x() + width(), y() + height()) lie outside.

class ICreationBlocManuelle;
class QPainter;
class QScrollBar;
class TCustomGrille;
class TCadreLibelles;
class TGrille;
class TShapeLibelles;

// A column and a row, both from 0.
struct TCoordonneeGrille {
    int32_t Colonne = 0;
    int32_t Ligne = 0;
    friend bool operator==(const TCoordonneeGrille&, const TCoordonneeGrille&) = default;
};
using TGrilleCoord = TCoordonneeGrille;

// Which title band: the columns' above the cells, the rows' on their left.
enum TCadreStyle : uint8_t { cs_Colonnes = 1, cs_Lignes = 2 };
// The direction of a line between cells.
enum TDirectionStyle : uint8_t { ds_Horizontale = 1, ds_Verticale = 2 };
enum class TCadreAdjust : uint8_t { caBarre, caLeft, caCenter, caRight };
enum class TPrioriteAffichage : uint8_t { paLignes, paColonnes };
enum class TSeparateurGrille : uint8_t { ssPlein, ssDemi, ssTiers };
enum class TGrilleOption : uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum class TScrollingOption : uint8_t { so_Continu, so_Increments };
enum class TEscapeOption : uint8_t { es_Clavier, es_ClickAilleurs };

// A set of TEscapeOption.
struct TEscapeOptions {
    uint8_t Bits = 0;
    TEscapeOptions() = default;
    TEscapeOptions(std::initializer_list<TEscapeOption> options)
    {
        for (TEscapeOption o : options)
            Bits |= Bit(o);
    }
    bool Contient(TEscapeOption o) const { return (Bits & Bit(o)) != 0; }
    friend bool operator==(const TEscapeOptions&, const TEscapeOptions&) = default;

private:
    static uint8_t Bit(TEscapeOption o) { return static_cast<uint8_t>(1u << static_cast<int>(o)); }
};

// The mouse buttons held and the keys down during a mouse event.
struct TShiftState {
    Qt::MouseButtons Boutons;
    Qt::KeyboardModifiers Touches;
    // The left button alone, without Shift, Ctrl or Alt.
    bool GaucheSeul() const
    {
        return Boutons == Qt::MouseButtons(Qt::LeftButton) &&
               (Touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    }
};

// A rectangle from its four edges, the right and bottom ones outside.
inline QRect RectangleBords(int32_t gauche, int32_t haut, int32_t droite, int32_t bas)
{
    return QRect(gauche, haut, droite - gauche, bas - haut);
}
// The smallest rectangle holding both; an empty one counts for nothing.
void UnionRectangles(const QRect& a, const QRect& b, QRect& c);
// The nearest parent (the control itself left out) of that class; none when there is none.
template <class T>
T* ParentDeClasse(const QObject* controle)
{
    for (QObject* p = controle != nullptr ? controle->parent() : nullptr; p != nullptr; p = p->parent())
        if (auto* trouve = dynamic_cast<T*>(p))
            return trouve;
    return nullptr;
}

using TGrillePeintureEvent = std::function<void(QObject* sender, QPainter& peintre)>;
using TDrawCellEvent =
    std::function<void(QObject* sender, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)>;
// The owner draws a title: it may change the rectangle and says whether it drew.
using TDrawLabelEvent = std::function<void(QObject* sender, QPainter& peintre, QRect& rect, int32_t indice,
                                           bool selectionne, bool& dessine)>;
using TTopLeftMovedEvent = std::function<void(QObject* sender, TGrilleCoord ancien, TGrilleCoord nouveau)>;
using TCelluleEvent = std::function<void(QObject* sender, TCoordonneeGrille cellule)>;
using TGrilleMouseEvent = std::function<void(QObject* sender, Qt::MouseButton bouton, TShiftState etat, int32_t x,
                                             int32_t y, TCoordonneeGrille cellule)>;
using TGrilleMouseMoveEvent =
    std::function<void(QObject* sender, TShiftState etat, int32_t x, int32_t y, TCoordonneeGrille cellule)>;
using TTitreMouseMoveEvent =
    std::function<void(QObject* sender, TShiftState etat, int32_t x, int32_t y, int32_t caseTitre)>;
using TRequeteSeparateurEvent =
    std::function<TSeparateurGrille(QObject* sender, TDirectionStyle direction, TCoordonneeGrille coordonnees)>;
using TEscapeEvent = std::function<void(QObject* sender, TEscapeOption action)>;

// ---- Title bands

class TCadreLibelles : public TVokCustomPanel {
    Q_OBJECT

public:
    // Where one drawn title was hit-tested: its rectangle in the title shape and its index (from 0). The
    // timetable grid stores its own kinds of it.
    class TInfosLibelle {
    public:
        virtual ~TInfosLibelle() = default;
        QRect Rect;
        int32_t Indice = 0;
    };
    struct TTitre {
        QString Texte;
        std::unique_ptr<TInfosLibelle> Infos;
    };
    using TTitres = std::vector<TTitre>;

    TCadreLibelles(TCustomGrille* grille, QWidget* parent, TCadreStyle direction);
    ~TCadreLibelles() override;

    TCustomGrille* Grille() const { return FGrille; }
    TVokPanel* PanneauDecoupe() const { return FDecoupe; }
    TShapeLibelles* Shape() const { return FShape; }
    TCadreStyle Direction() const { return FDirection; }
    TCadreAdjust Ajustement() const { return FAjustement; }
    void SetAjustement(TCadreAdjust a) { FAjustement = a; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool t) { FTransparent = t; }
    int32_t Orientation() const { return FOrientation; }
    void SetOrientation(int32_t degres) { FOrientation = degres; }

    const TTitres& Titres() const { return FTitres; }
    // The old label records are freed; the frame owns the new ones.
    void SetTitres(TTitres titres);
    void ViderLibelles();
    TInfosLibelle* InfosLibelle(int32_t indice) const;
    // Empty when the title has no record.
    QRect RectangleLibelle(int32_t indice) const;
    // Stores the hit rectangle, with a plain record when the title has none.
    void MemoriserRectangleLibelle(int32_t indice, const QRect& rect);
    // The first title whose hit rectangle holds the point, −1 when none.
    int32_t LibelleSousPoint(int32_t x, int32_t y) const;

    // Places the clip panel and the title shape against the drawing area, so that titles follow scrolling.
    void MettreEnPage();
    // How far the title shape starts before the drawing area (half a cell with caBarre).
    int32_t Decalage() const { return FDecalage; }
    // The band's height (columns) or width (rows), which the grid's layout gives it.
    int32_t Epaisseur() const { return FEpaisseur; }
    void SetEpaisseur(int32_t e) { FEpaisseur = e; }
    // How far the grid's layout lets the frame reach above its band (rows: into the corner of the column band),
    // room for the upper half of the first title drawn on the first line.
    void SetEtendueAvant(int32_t e) { FEtendueAvant = e; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TCustomGrille* FGrille;
    TVokPanel* FDecoupe;
    TShapeLibelles* FShape;
    TTitres FTitres;
    TCadreStyle FDirection;
    TCadreAdjust FAjustement = TCadreAdjust::caLeft;
    bool FTransparent = false;
    int32_t FOrientation = 0;
    int32_t FDecalage = 0;
    int32_t FEpaisseur = 30;
    int32_t FEtendueAvant = 0;
};

// Draws the titles of one band; as long as the whole drawing area, clipped by its frame's clip panel.
class TShapeLibelles : public TVokCustomPanel {
    Q_OBJECT

public:
    TShapeLibelles(TCadreLibelles* cadre, QWidget* parent);

    TCadreLibelles* Cadre() const { return FCadre; }
    // The label rectangle reduced to the text's height (the whole rectangle when the text is not lower).
    static QRect RectangleTexte(const QRect& rect, uint16_t format, int32_t hauteurTexte);

protected:
    void paintEvent(QPaintEvent* e) override;
    void Paint(QPainter& peintre) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void DessinerTitre(QPainter& peintre, int32_t indice, const QRect& rect);
    void TracerSeparateur(QPainter& peintre, const QRect& rect, int32_t indice);

    TCadreLibelles* FCadre;
    // The area being painted.
    QRect FZone;
    int32_t FAvantDernier = 0, FDernier = 0;
};

// ---- Drawing area

class TGrille : public QWidget {
    Q_OBJECT

public:
    explicit TGrille(TCustomGrille* grille);

    TCustomGrille* Grille() const { return FGrille; }
    // The drawing area lost the mouse while the left button was down: a creation under way stops.
    void PerteCapture();

protected:
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void DessinerGrille(QPainter& peintre, const QRegion& clip);
    void DessinerCellules(QPainter& peintre, const QRegion& clip);
    void DessinerLignes(QPainter& peintre, TDirectionStyle direction, const QRect& peinte);
    void DessinerBordure(QPainter& peintre);

    TCustomGrille* FGrille;
    // The buttons the last mouse event held.
    Qt::MouseButtons FBoutons;
    bool FClicEnCours = false;
};

// The plain scroll container; with so_Increments the thumb moves by whole cells.
class TGrilleScrollBox : public QScrollArea {
    Q_OBJECT

public:
    TGrilleScrollBox(TCustomGrille* grille, QWidget* parent);

private:
    void Action(QScrollBar* barre, int action);
    void Deplacee();

    TCustomGrille* FGrille;
    TGrilleCoord FCoinAvant;
    bool FActionEnCours = false;
};

// ---- The grid

class TCustomGrille : public TVokCustomPanel {
    Q_OBJECT

public:
    explicit TCustomGrille(QWidget* parent = nullptr);
    ~TCustomGrille() override;

    // Parts.
    TVokPanel* Panneau() const { return FPanneau; }
    TGrille* ZoneDessin() const { return FGrille; }
    TCadreLibelles* CadreColonnes() const { return FCadreColonnes; }
    TCadreLibelles* CadreLignes() const { return FCadreLignes; }
    // The container the grid creates and lays out.
    QWidget* ConteneurCree() const { return FConteneur; }

    // Properties.
    int32_t CellulesParLigne() const { return FCellulesParLigne; }
    void SetCellulesParLigne(int32_t n);
    int32_t CellulesParColonne() const { return FCellulesParColonne; }
    void SetCellulesParColonne(int32_t n);
    bool CellulesAvantLignes() const { return FCellulesAvantLignes; }
    void SetCellulesAvantLignes(bool v);
    bool Cell3D() const { return FCell3D; }
    void SetCell3D(bool v);
    bool UneSeuleInfo() const { return FUneSeuleInfo; }
    void SetUneSeuleInfo(bool v) { FUneSeuleInfo = v; }
    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t n);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t n);
    int32_t ColWidth() const { return FColWidth; }
    void SetColWidth(int32_t w);
    int32_t RowHeight() const { return FRowHeight; }
    void SetRowHeight(int32_t h);
    int32_t MinColWidth() const { return FMinColWidth; }
    void SetMinColWidth(int32_t w);
    int32_t MinRowHeight() const { return FMinRowHeight; }
    void SetMinRowHeight(int32_t h);
    // Reading gives the effective count, which the layout may lower.
    int32_t VisibleCol() const { return FVisibleCol; }
    void SetVisibleCol(int32_t n);
    int32_t VisibleRow() const { return FVisibleRow; }
    // The counts asked, before the page layout fits them to the size.
    int32_t VisibleColDemande() const { return FVisibleColDemande; }
    int32_t VisibleRowDemande() const { return FVisibleRowDemande; }
    void SetVisibleRow(int32_t n);
    int32_t MargeDroite() const { return FMargeDroite; }
    void SetMargeDroite(int32_t m);
    int32_t MargeBasse() const { return FMargeBasse; }
    void SetMargeBasse(int32_t m);
    int32_t GrilleBevelWidth() const { return FGrilleBevelWidth; }
    void SetGrilleBevelWidth(int32_t w);
    TColor GrilleColor() const { return FGrilleColor; }
    void SetGrilleColor(TColor c);
    TColor LinesColor() const { return FLinesColor; }
    void SetLinesColor(TColor c);
    // A program cursor number (0: the default arrow).
    int32_t GrilleCursor() const { return FGrilleCursor; }
    void SetGrilleCursor(int32_t numero);
    TGrilleOption GrilleOption() const { return FGrilleOption; }
    void SetGrilleOption(TGrilleOption o);
    TEscapeOptions EscapeOptions() const { return FEscapeOptions; }
    void SetEscapeOptions(TEscapeOptions o) { FEscapeOptions = o; }
    TScrollingOption ScrollingOption() const { return FScrollingOption; }
    void SetScrollingOption(TScrollingOption o) { FScrollingOption = o; }
    TCadreStyle CadrePrioritaire() const { return FCadrePrioritaire; }
    void SetCadrePrioritaire(TCadreStyle c);
    TPrioriteAffichage PrioriteAffichage() const { return FPrioriteAffichage; }
    void SetPrioriteAffichage(TPrioriteAffichage p);
    TCadreAdjust HorzCadreAdjust() const;
    void SetHorzCadreAdjust(TCadreAdjust a);
    TCadreAdjust VertCadreAdjust() const;
    void SetVertCadreAdjust(TCadreAdjust a);
    int32_t VertCadreOrientation() const;
    void SetVertCadreOrientation(int32_t degres);
    const TCadreLibelles::TTitres& TitreColonnes() const;
    void SetTitreColonnes(TCadreLibelles::TTitres titres);
    void SetTitreColonnes(const QStringList& textes);
    const TCadreLibelles::TTitres& TitreLignes() const;
    void SetTitreLignes(TCadreLibelles::TTitres titres);
    void SetTitreLignes(const QStringList& textes);
    int32_t EpaisseurTitreColonnes() const;
    void SetEpaisseurTitreColonnes(int32_t e);
    int32_t EpaisseurTitreLignes() const;
    void SetEpaisseurTitreLignes(int32_t e);
    bool TitreColonnesTransparent() const;
    void SetTitreColonnesTransparent(bool t);
    bool TitreLignesTransparent() const;
    void SetTitreLignesTransparent(bool t);
    bool SeparateurTitreColonne() const { return FSeparateurTitreColonne; }
    void SetSeparateurTitreColonne(bool s);
    bool SeparateurTitreLigne() const { return FSeparateurTitreLigne; }
    void SetSeparateurTitreLigne(bool s);
    const std::shared_ptr<ICreationBlocManuelle>& CreationBlocManuelle() const { return FCreationBlocManuelle; }
    void SetCreationBlocManuelle(std::shared_ptr<ICreationBlocManuelle> creation);
    // The panel's colour; the inner panel and the title bands take it too.
    void SetColor(TColor c);
    // The colour of the titles' text.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor c);

    // 2 when time runs down the rows, 1 across the columns.
    uint8_t Orientation() const { return FOrientation; }
    void CalculerOrientation();
    // Only when CellulesParLigne and CellulesParColonne are equal.
    void ChangerOrientation(uint8_t orientation);
    // The selected row and column, from 1 (0: none).
    int32_t LigneSelectionnee() const { return FLigneSelectionnee; }
    int32_t ColonneSelectionnee() const { return FColonneSelectionnee; }
    void SelectionnerLigne(int32_t n);
    void SelectionnerColonne(int32_t n);
    bool SourisEnfoncee() const { return FSourisEnfoncee != 0; }

    // Geometry, in pixels of the drawing area.
    QRect RectangleCellule(TCoordonneeGrille cellule) const;
    TCoordonneeGrille CelluleDuPoint(int32_t x, int32_t y) const;
    TCoordonneeGrille CelluleDePixel(QPoint p) const { return CelluleDuPoint(p.x(), p.y()); }
    bool CelluleSousPointEcran(QPoint ecran, TCoordonneeGrille& cellule, double& fractionLargeur,
                               double& fractionHauteur) const;
    // A rectangle of cells: left and top are the first column and row, right and bottom the last ones.
    QRect RectangleZone(const QRect& cellules) const;
    QRect ZoneDeRectangle(const QRect& pixels) const;
    void InvaliderCellules(const QRect& cellules);
    void RafraichirGrille();
    void InvaliderTitres();
    void RendreCelluleVisible(TCoordonneeGrille cellule);
    void RendreZoneVisible(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
    int32_t PremiereColonneVisible() const { return CoinHautGauche().Colonne; }
    int32_t PremiereLigneVisible() const { return CoinHautGauche().Ligne; }
    void AllerAColonne(int32_t colonne);

    // A click on a part of the grid (blocks laid on the drawing area route theirs here too).
    void ClicGrille(QObject* sender);
    void MettreEnPage();
    // The width of the outer and inner bevels.
    int32_t Biseaux() const;

    // Slots of the container (direction 1 horizontal, 0 vertical).
    virtual QWidget* CreerConteneur();
    virtual QScrollArea* Conteneur() const;
    virtual void InitialiserConteneur();
    virtual void ApresMiseEnPage() {}
    virtual int32_t PositionDefilement(int32_t direction) const;
    virtual TGrilleCoord CoinHautGauche() const;
    virtual bool BarreVisible(int32_t direction) const;
    virtual void FixerBarreVisible(int32_t direction, bool visible);
    virtual int32_t IncrementDefilement(int32_t direction) const;
    virtual void FixerIncrementDefilement(int32_t direction, int32_t valeur);
    virtual int32_t LargeurBarreVerticale(int32_t direction) const;
    virtual int32_t HauteurBarreHorizontale(int32_t direction) const;
    virtual void FixerPositionDefilement(int32_t direction, int32_t pixels);
    virtual void AllerA(int32_t colonne, int32_t ligne);

    // Notifications, each firing its event in the base.
    virtual void DoPrePaint(QPainter& peintre);
    virtual void DoPostPaint(QPainter& peintre);
    virtual void DoPreResize();
    virtual void DoPostResize();
    virtual void ColCountChanged() {}
    virtual void RowCountChanged() {}
    virtual void TopLeftChanged();
    virtual void TopLeftMoved(TGrilleCoord ancien);
    virtual void DoDrawCell(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    virtual void DoSauverPointeursLigne();
    virtual void DoSauverPointeursColonne();
    virtual void DoAccederAuPremierLigne(TCoordonneeGrille cellule);
    virtual void DoAccederAuPremierColonne(TCoordonneeGrille cellule);
    virtual void DoAvancerLigne(TCoordonneeGrille cellule);
    virtual void DoAvancerColonne(TCoordonneeGrille cellule);
    virtual void DoRestaurerPointeursLigne();
    virtual void DoRestaurerPointeursColonne();

    // The style of the line before row (horizontal) or column (vertical) `indice`.
    TSeparateurGrille Separateur(TDirectionStyle direction, int32_t indice);

    // Mouse on the drawing area, in its pixels.
    void GrilleMouseDown(Qt::MouseButton bouton, TShiftState etat, int32_t x, int32_t y);
    void GrilleMouseMove(TShiftState etat, int32_t x, int32_t y);
    void GrilleMouseUp(Qt::MouseButton bouton, TShiftState etat, int32_t x, int32_t y);
    // The drawing area lost the mouse while the left button was down: a creation under way is cancelled.
    void GrilleMouseCaptureLost();

    TDrawCellEvent OnDrawCell;
    TDrawLabelEvent OnDrawLabelTitreLigne;
    TDrawLabelEvent OnDrawLabelTitreColonne;
    TGrillePeintureEvent OnPrePaint;
    TGrillePeintureEvent OnPostPaint;
    TNotifyEventQt OnTopLeftChanged;
    TTopLeftMovedEvent OnTopLeftMoved;
    TNotifyEventQt SurSauverPointeursLigne, SurSauverPointeursColonne;
    TNotifyEventQt SurRestaurerPointeursLigne, SurRestaurerPointeursColonne;
    TCelluleEvent SurAccederAuPremierLigne, SurAccederAuPremierColonne;
    TCelluleEvent SurAvancerLigne, SurAvancerColonne;
    TGrilleMouseEvent SurGrilleRightClick, SurGrilleMouseDown, SurGrilleMouseUp;
    TGrilleMouseMoveEvent SurGrilleMouseMove;
    TNotifyEventQt SurGrilleEnter, SurGrilleLeave;
    TCelluleEvent SurRowSelectionChange, SurColSelectionChange;
    TTitreMouseMoveEvent SurTitreColonneMouseMove, SurTitreLigneMouseMove;
    std::function<void(QObject* sender, const QRect& rect, TCadreLibelles::TInfosLibelle* infos, bool& invalider)>
        SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;
    TRequeteSeparateurEvent SurRequeteSeparateurGrille;
    // A separator is left out of a cell that a block spanning both sides covers: the line before row
    // (horizontal) or column (vertical) `indice`, in the cell of the other axis.
    std::function<bool(TDirectionStyle direction, int32_t indice, int32_t cellule)> SurSeparateurCouvert;
    TEscapeEvent SurEscape;
    TNotifyEventQt OnClick;

protected:
    // For a grid whose container slots differ: the parts that depend on them wait for Construire, which the
    // derived class runs at the end of its constructor.
    struct TConstructionDifferee {};
    TCustomGrille(QWidget* parent, TConstructionDifferee);
    void Construire();
    // A click on the part, pressed and released over it, goes to ClicGrille.
    void RelayerClics(QWidget* partie);

    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Initialiser();
    // Negative values and the current one change nothing.
    bool ChangerNombre(int32_t& nombre, int32_t n);
    void PlacerConteneur(int32_t b, int32_t& w, int32_t& h);
    void AfficherBarres();

    TVokPanel* FPanneau = nullptr;
    TCadreLibelles* FCadreColonnes = nullptr;
    TCadreLibelles* FCadreLignes = nullptr;
    uint8_t FSourisEnfoncee = 0;
    TGrilleOption FGrilleOption = TGrilleOption::go_NoSelection;
    TEscapeOptions FEscapeOptions;
    TScrollingOption FScrollingOption = TScrollingOption::so_Continu;
    int32_t FLigneSelectionnee = 0;
    int32_t FColonneSelectionnee = 0;
    bool FCell3D = true;
    bool FUneSeuleInfo = false;
    bool FCellulesAvantLignes = true;
    bool FSeparateurTitreColonne = false;
    bool FSeparateurTitreLigne = false;
    int32_t FCellulesParLigne = 2;
    int32_t FCellulesParColonne = 1;
    int32_t FMargeDroite = 0;
    int32_t FMargeBasse = 0;
    int32_t FMinColWidth = 0;
    int32_t FMinRowHeight = 0;
    int32_t FColWidth = 50;
    int32_t FRowHeight = 10;
    int32_t FVisibleColDemande = 6;
    int32_t FVisibleRowDemande = 6;
    int32_t FVisibleCol = 6;
    int32_t FVisibleRow = 6;
    int32_t FColCount = 6;
    int32_t FRowCount = 20;
    int32_t FGrilleBevelWidth = 1;
    TColor FGrilleColor = clBtnFace;
    uint8_t FOrientation = 2;
    TCadreStyle FCadrePrioritaire = cs_Colonnes;
    TPrioriteAffichage FPrioriteAffichage = TPrioriteAffichage::paLignes;
    std::shared_ptr<ICreationBlocManuelle> FCreationBlocManuelle;
    TColor FLinesColor = clWhite;
    TColor FFontColor = clWindowText;
    int32_t FGrilleCursor = 0;
    TGrille* FGrille = nullptr;
    QWidget* FConteneur = nullptr;
    std::unique_ptr<QObject> FRelaisClic;
    bool FMiseEnPage = false;
};
