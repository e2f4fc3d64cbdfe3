#pragma once

#include "controls/base/VclPanel.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class TListeImages;

// Owner-drawn menus: a bar on the reading side, a horizontal gradient, title items, a flat window with rounded
// corners whose top-left one stays square, and an optional placement that keeps a drop-down on its monitor.

// Switches one of the application's own effects off for its lifetime when it was on, and back on at the end
// whatever happens; the desktop's settings are never touched.
class GardeEffetApplication {
public:
    explicit GardeEffetApplication(Qt::UIEffect effet) : FEffet(effet), FEtaitActif(QApplication::isEffectEnabled(effet))
    {
        if (FEtaitActif)
            QApplication::setEffectEnabled(FEffet, false);
    }
    ~GardeEffetApplication()
    {
        if (FEtaitActif)
            QApplication::setEffectEnabled(FEffet, true);
    }
    GardeEffetApplication(const GardeEffetApplication&) = delete;
    GardeEffetApplication& operator=(const GardeEffetApplication&) = delete;

private:
    Qt::UIEffect FEffet;
    bool FEtaitActif;
};

class IDessinMenu;

// An item of the owner-drawn menus. A caption "-" makes a separator.
class TQxMenuItem : public QAction {
    Q_OBJECT

public:
    explicit TQxMenuItem(const QString& caption, QObject* parent = nullptr);
    ~TQxMenuItem() override;

    // Run when the item is chosen; an item without one, without sub-items and not a separator is a title.
    std::function<void()> OnClick;
    // Index into the menu's images; −1 none.
    int32_t ImageIndex = -1;
    QImage Bitmap;
    int32_t Tag = 0;
    void* Donnee = nullptr;
    // The menu's default item: drawn bold.
    bool Default = false;
    // The drawing and measuring handlers; set by the menu the item joins.
    IDessinMenu* Dessin = nullptr;

    // The drop-down of the sub-items, created with the first.
    QMenu* SousMenu() const { return FSousMenu; }
    // The drop-down, made when there is none (for items filled at run time).
    QMenu* AssurerSousMenu();
    // Frees the drop-down (the caller frees the sub-items first): the item is a plain command again.
    void RetirerSousMenu();
    TQxMenuItem* Ajouter(const QString& caption, std::function<void()> clic = {});
    bool AvecSousElements() const;
    bool EstSeparateur() const;
    // Not a separator, no click handler, no sub-items.
    bool EstTitre() const;

private:
    QPointer<QMenu> FSousMenu;
};

// What a menu draws and measures its items with.
class IDessinMenu {
public:
    // `menu` is the drop-down or the menu bar holding the item.
    virtual QSize MesurerElement(QWidget* menu, QAction* element) = 0;
    virtual void DessinerElement(QWidget* menu, QPainter& peintre, QAction* element, const QRect& rect,
                                 bool selectionne) = 0;
    // Shapes a drop-down window of the menu (flat, rounded, placed) once it is laid out.
    virtual void AjusterFenetreMenu(QMenu* fenetre) = 0;

protected:
    ~IDessinMenu() = default;
};

// The settings shared by the popup menu and the main menu.
struct TReglagesMenu {
    int32_t MenuItemHeight = 21;
    int32_t SeparatorHeight = 21;
    int32_t BarWidth = 20;
    TColor BarColor = clBtnFace;
    TColor Color = clGreen;
    TColor EndGradientColor = 0;
    TColor SeparatorColor = CouleurHexa(0x0000FF);
    TColor CheckedColor = clBlack;
    TColor SelectedBorderColor = clFuchsia;
    TColor SelectedColor = clRed;
    TColor SelectedFontColor = clWhite;
    TColor FontColor = clBlack;
    TColor BorderColor = clYellow;
    bool FlatMenu = true;
    QString FontName = QStringLiteral("Arial");
    int32_t FontSize = 9;
    uint8_t FontCharset = 1;
    bool UseSystemFont = true;
    int32_t RayonCourbure = 8;
    bool Degrade = true;
    QFont FontMenuTitre;
    TListeImages* Images = nullptr;

    TReglagesMenu();
};

// The base of the menus drawn by a IDessinMenu: item sizes come through the menus' proxy style.
class TQxMenuDessine : public QMenu {
    Q_OBJECT

public:
    explicit TQxMenuDessine(QWidget* parent = nullptr);
    // The drawing of the items that have none of their own.
    IDessinMenu* DessinParDefaut = nullptr;
    IDessinMenu* DessinDe(QAction* element) const;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

enum TMenuAnimationElement : uint8_t { maLeftToRight = 1, maRightToLeft = 2, maTopToBottom = 4, maBottomToTop = 8, maNone = 16 };
enum class TPopupAlignment { paLeft, paRight };

class TQxPopupMenu : public TQxMenuDessine, public IDessinMenu {
    Q_OBJECT

public:
    explicit TQxPopupMenu(QWidget* parent = nullptr);
    ~TQxPopupMenu() override;

    TReglagesMenu Reglages;
    bool PositionnementLikeBarMenu = false;
    uint8_t MenuAnimation() const { return FMenuAnimation; }
    // Only maNone is taken.
    void SetMenuAnimation(uint8_t animation);
    // Always true; writing is ignored.
    bool OwnerDraw() const { return true; }
    void SetOwnerDraw(bool) {}
    TPopupAlignment Alignment = TPopupAlignment::paLeft;

    TNotifyEventQt OnPopupClosed;
    TNotifyEventQt OnInitBeforePopup;
    std::function<QString(QAction* element)> OnCustomText;
    std::function<TColor(QAction* element)> OnCustomFontColorNonSelected;
    std::function<uint8_t(QAction* element)> OnCustomStyleColorNonSelected;
    // The monitor holding a point, for the placement; the screen's geometry when unset.
    std::function<QRect(const QPoint& point)> GeometrieMoniteur;

    TQxMenuItem* Ajouter(const QString& caption, std::function<void()> clic = {});
    // Opens the menu at a screen point and returns once it is closed.
    void Popup(int32_t x, int32_t y);

    QSize MesurerElement(QWidget* menu, QAction* element) override;
    void DessinerElement(QWidget* menu, QPainter& peintre, QAction* element, const QRect& rect,
                         bool selectionne) override;
    void AjusterFenetreMenu(QMenu* fenetre) override;

protected:
    // Told once the menu closed: fires OnPopupClosed.
    virtual void MenuFerme();
    void actionEvent(QActionEvent* e) override;

private:
    uint8_t FMenuAnimation = maNone;
    bool FPlacementEnAttente = false;
    QPoint FPointPopup;
};

// What differs between the items of the popup menu and those of the main menu.
struct TOptionsDessinMenu {
    // A menu-bar item: no bar, a plain background, never a title.
    bool HautNiveau = false;
    // The first visible item takes the gradient and the 4-pixel offset, rather than the item of index 0.
    bool DecalagePremierVisible = false;
    // The check mark of checked items without image.
    const QImage* Coche = nullptr;
    const QImage* CocheInactive = nullptr;
    // Indexed images centred vertically rather than 3 below the top.
    bool ImageCentree = false;
    const std::function<QString(QAction*)>* TexteSpecifique = nullptr;
    const std::function<TColor(QAction*)>* CouleurSpecifique = nullptr;
    const std::function<uint8_t(QAction*)>* StyleSpecifique = nullptr;
};
void DessinerElementMenu(const TReglagesMenu& r, const TOptionsDessinMenu& options, QWidget* menu,
                         QPainter& peintre, QAction* element, const QRect& rect, bool selectionne);
// The font of the items.
QFont PoliceElementsMenu(const TReglagesMenu& r);

// Helpers of the owner-drawn menus.
class TMenuUtilitaires {
public:
    TMenuUtilitaires() = delete;
    // The item and all its sub-items get the handlers.
    static void InstallerDessin(QAction* element, IDessinMenu* dessin);
    static void RemplirRectangle(QPainter& peintre, const QRect& rect, TColor couleur);
    static void EncadrerRectangle(QPainter& peintre, const QRect& rect, TColor couleur);
    static void LigneSeparation(QPainter& peintre, const QRect& rect, bool gaucheADroite, int32_t largeurBarre,
                                TColor couleur);
    // The system's menu font, in the menu text colour.
    static void PoliceMenuSysteme(QFont& police, QColor& couleur);
    // Through the colours at equal distances, left to right when horizontal, else top to bottom.
    static void RemplirDegrade(QPainter& peintre, const QRect& rect, const std::vector<TColor>& couleurs,
                               bool horizontal);
    // Menu index of the last (first) visible item; 0 when none.
    static int32_t DernierVisible(const QWidget* menu);
    static int32_t PremierVisible(const QWidget* menu);
};

// The style of the owner-drawn menus and menu bars: item sizes come from their measure.
QStyle* StyleMenus();

// The shape of a flat menu window of w × h: rounded corners, the top-left one square.
QRegion RegionMenuPlate(const QSize& taille, int32_t rayon);
// Where a drop-down goes to stay on its monitor: a left-aligned one passing the right edge when started at the
// point ends flush with that edge; a right-aligned one passing the left edge starts flush with it; none when it
// fits.
std::optional<QPoint> PlacementSurMoniteur(const QPoint& point, const QSize& fenetre, const QRect& moniteur,
                                           TPopupAlignment alignement);
// The 13 × 13 check mark of checked items without image.
const QImage& ImageCoche(bool actif);
