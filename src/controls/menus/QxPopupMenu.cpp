/*
 * Measures and paints menu items from the program's own settings, for pop-ups, drop-downs and the
 * menu bar. An item can carry the IDessinMenu that draws it, handed down to its sub-items; the
 * drawn menus ask it to paint and the shared style asks it for sizes, so both follow the same
 * settings. DessinerElementMenu holds the painting common to all, and its options say what differs
 * from one menu to another. A pop-up is filled by its callback first, then sized, placed and
 * masked as it shows, and reports its closing last.
 */
#include "controls/menus/QxPopupMenu.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ListeImages.h"
#include "controls/gfx/RegionArrondie.h"

#include <QtCore/QPointer>
#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>

namespace {

// A caption is drawn this far from its item's left edge (past the bar, which the menu bar has not).
constexpr int MargeElementBarre = 4;

// Item sizes come from the menu's own measure; the menus have no margin of the style around their items.
class StyleMenusDessines : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override
    {
        // With these margins at 0 the items reach the window's edges; otherwise strips that no
        // item paints would remain around them.
        if (qobject_cast<const TQxMenuDessine*>(widget) != nullptr
            && (m == PM_MenuPanelWidth || m == PM_MenuHMargin || m == PM_MenuVMargin || m == PM_MenuDesktopFrameWidth))
            return 0;
        // Means the menu bar: the pop-ups implement IDessinMenu as well and are excluded by the
        // QMenu test.
        if (dynamic_cast<const IDessinMenu*>(widget) != nullptr && qobject_cast<const QMenu*>(widget) == nullptr
            && (m == PM_MenuBarPanelWidth || m == PM_MenuBarItemSpacing || m == PM_MenuBarHMargin
                || m == PM_MenuBarVMargin))
            return 0;
        return QProxyStyle::pixelMetric(m, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                           const QWidget* widget) const override
    {
        // styleObject holds the action, put there by initStyleOption. An item without a drawer
        // falls through to the base style's size.
        if (type == CT_MenuItem && option != nullptr)
            if (auto* menu = qobject_cast<const TQxMenuDessine*>(widget))
                if (auto* element = qobject_cast<QAction*>(option->styleObject))
                    if (IDessinMenu* dessin = menu->DessinDe(element))
                        return dessin->MesurerElement(const_cast<TQxMenuDessine*>(menu), element);
        // A menu bar that draws its own items measures them too. The measure is the caption's width alone; the
        // bar adds the margins the drawing leaves on each side, else the caption's last letter is cut.
        if (type == CT_MenuBarItem && option != nullptr)
            if (auto* dessin = dynamic_cast<IDessinMenu*>(const_cast<QWidget*>(widget)))
                if (auto* element = qobject_cast<QAction*>(option->styleObject))
                    return dessin->MesurerElement(const_cast<QWidget*>(widget), element) +
                           QSize(2 * MargeElementBarre, 0);
        return QProxyStyle::sizeFromContents(type, option, taille, widget);
    }
};

// The relative luminance of a colour and the contrast of two, as the usual readability rule weighs them.
double Luminance(const QColor& c)
{
    // Undoes the screen's gamma curve for each channel before weighting. The three weights add up
    // to 1, so black gives 0 and white 1.
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double Contraste(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal luminances to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's colour, taken towards black or white just as far as needed to be read on every colour of its
// background (4.5 to 1 at least): a greyed item stays grey, but readable on a skin's tinted ground.
QColor CouleurLisible(const QColor& texte, std::initializer_list<QColor> fonds)
{
    constexpr double Minimum = 4.5;
    // The lowest contrast over all the grounds. The start value of 100 lies above the highest
    // possible contrast, 21, so the first ground replaces it.
    const auto pire = [&](const QColor& c) {
        double m = 100;
        for (const QColor& f : fonds)
            m = std::min(m, Contraste(c, f));
        return m;
    };
    if (pire(texte) >= Minimum)
        return texte;
    const QColor noir(Qt::black), blanc(Qt::white);
    // Goes towards whichever of the two reads better on its worst ground, black on a tie.
    const QColor& vers = pire(noir) >= pire(blanc) ? noir : blanc;
    // Steps of 5 percent, stopping at the first that is enough. Grey 0x808080 on white has a
    // contrast of about 3.95; the first step gives about 4.3 and the second about 4.7, which is
    // returned.
    for (int pas = 1; pas <= 20; ++pas) {
        const double t = pas / 20.0;
        const QColor c = QColor::fromRgbF(float(texte.redF() + (vers.redF() - texte.redF()) * t),
                                          float(texte.greenF() + (vers.greenF() - texte.greenF()) * t),
                                          float(texte.blueF() + (vers.blueF() - texte.blueF()) * t));
        if (pire(c) >= Minimum)
            return c;
    }
    // Reached when even pure black or white falls short, as on a gradient from very dark to very
    // light; it is then the better of the two.
    return vers;
}

} // namespace

QStyle* StyleMenus()
{
    // setStyle does not take ownership, so one style serves all the menus and belongs to the
    // application. The QPointer turns null when the application deletes it, and a later call makes
    // a new one.
    static QPointer<StyleMenusDessines> style;
    if (!style) {
        style = new StyleMenusDessines;
        style->setParent(qApp);
    }
    return style;
}

namespace {

QString TexteRaccourci(const QAction* element)
{
    return element->shortcut().toString(QKeySequence::NativeText);
}

// For titles, which are drawn without the mnemonic flag and would show the "&" as a character.
QString SansEsperluettes(QString texte)
{
    return texte.remove(u'&');
}

} // namespace

// ---- TQxMenuItem

TQxMenuItem::TQxMenuItem(const QString& caption, QObject* parent) : QAction(caption, parent)
{
    if (caption == QStringLiteral("-"))
        setSeparator(true);
    // OnClick is read at the moment of the click, so it can be set or replaced after construction.
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick)
            OnClick();
    });
}

// The drop-down goes with the item.
TQxMenuItem::~TQxMenuItem()
{
    // AssurerSousMenu makes the drop-down without a parent, so no parent would free it.
    delete FSousMenu.data();
}

QMenu* TQxMenuItem::AssurerSousMenu()
{
    if (FSousMenu == nullptr) {
        auto* sousMenu = new TQxMenuDessine;
        // Takes the drawer the item has now. If the item gets one later, InstallerDessin passes it
        // on to this menu.
        sousMenu->DessinParDefaut = Dessin;
        FSousMenu = sousMenu;
        setMenu(sousMenu);
    }
    return FSousMenu;
}

void TQxMenuItem::RetirerSousMenu()
{
    if (FSousMenu == nullptr)
        return;
    // Detached before it is deleted, so the action no longer refers to the menu.
    setMenu(static_cast<QMenu*>(nullptr));
    delete FSousMenu.data();
}

TQxMenuItem* TQxMenuItem::Ajouter(const QString& caption, std::function<void()> clic)
{
    AssurerSousMenu();
    auto* element = new TQxMenuItem(caption, this);
    element->OnClick = std::move(clic);
    // A drop-down does not install a drawer on the items it receives, unlike a pop-up or the bar,
    // so the parent's is copied here.
    element->Dessin = Dessin;
    FSousMenu->addAction(element);
    return element;
}

// A drop-down that exists but holds no item counts as none.
bool TQxMenuItem::AvecSousElements() const
{
    return FSousMenu != nullptr && !FSousMenu->actions().isEmpty();
}

bool TQxMenuItem::EstSeparateur() const
{
    return isSeparator() || text() == QStringLiteral("-");
}

// An item with no OnClick, no sub-item and no separator role is a title: drawn centred in the
// title font and not highlighted. A command must therefore have its OnClick; connecting to
// triggered alone leaves it looking like a title.
bool TQxMenuItem::EstTitre() const
{
    return !OnClick && !EstSeparateur() && !AvecSousElements();
}

// ---- TReglagesMenu

TReglagesMenu::TReglagesMenu() : FontMenuTitre(QStringLiteral("Arial"), 8)
{
    FontMenuTitre.setBold(true);
}

// ---- TQxMenuDessine

TQxMenuDessine::TQxMenuDessine(QWidget* parent) : QMenu(parent)
{
    setStyle(StyleMenus());
    // A separator first or two in a row keep their height, as drawn.
    setSeparatorsCollapsible(false);
}

// The item's own drawer wins. Plain QActions and items without one use the menu's, which may be
// null.
IDessinMenu* TQxMenuDessine::DessinDe(QAction* element) const
{
    if (auto* item = qobject_cast<TQxMenuItem*>(element); item != nullptr && item->Dessin != nullptr)
        return item->Dessin;
    return DessinParDefaut;
}

void TQxMenuDessine::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    // The proxy style measures through the action.
    option->styleObject = const_cast<QAction*>(action);
}

void TQxMenuDessine::paintEvent(QPaintEvent* e)
{
    // Without a default drawer the whole menu is left to Qt's painting, even if some item has a
    // drawer of its own.
    if (DessinParDefaut == nullptr) {
        QMenu::paintEvent(e);
        return;
    }
    QPainter peintre(this);
    const QList<QAction*> elements = actions();
    for (QAction* element : elements) {
        const QRect r = actionGeometry(element);
        if (!element->isVisible() || r.isEmpty())
            continue;
        IDessinMenu* dessin = DessinDe(element);
        if (dessin == nullptr)
            continue;
        peintre.save();
        dessin->DessinerElement(this, peintre, element, r, element == activeAction());
        peintre.restore();
    }
}

void TQxMenuDessine::showEvent(QShowEvent* e)
{
    QMenu::showEvent(e);
    // Done after the base class, once the window has the size that the mask and the placement
    // depend on.
    if (DessinParDefaut != nullptr)
        DessinParDefaut->AjusterFenetreMenu(this);
}

void TQxMenuDessine::resizeEvent(QResizeEvent* e)
{
    QMenu::resizeEvent(e);
    // A hidden menu is skipped, as showEvent will adjust it with its final size.
    if (DessinParDefaut != nullptr && isVisible())
        DessinParDefaut->AjusterFenetreMenu(this);
}

// ---- TQxPopupMenu

TQxPopupMenu::TQxPopupMenu(QWidget* parent) : TQxMenuDessine(parent)
{
    DessinParDefaut = this;
}

TQxPopupMenu::~TQxPopupMenu() = default;

// Only maNone is accepted; any other value leaves the setting as it was.
void TQxPopupMenu::SetMenuAnimation(uint8_t animation)
{
    if (animation == maNone)
        FMenuAnimation = animation;
}

TQxMenuItem* TQxPopupMenu::Ajouter(const QString& caption, std::function<void()> clic)
{
    auto* element = new TQxMenuItem(caption, this);
    element->OnClick = std::move(clic);
    // The drawer is not set here: adding the action raises actionEvent, which installs it.
    addAction(element);
    return element;
}

void TQxPopupMenu::actionEvent(QActionEvent* e)
{
    QMenu::actionEvent(e);
    if (e->type() != QEvent::ActionAdded)
        return;
    // Runs for items added by any route, so a ready-made item with its sub-items gets its drawer
    // too. One that already has a drawer keeps it.
    if (auto* item = qobject_cast<TQxMenuItem*>(e->action()); item != nullptr && item->Dessin == nullptr)
        TMenuUtilitaires::InstallerDessin(item, this);
}

void TQxPopupMenu::Popup(int32_t x, int32_t y)
{
    // Comes before sizeHint() and exec(), so items added or renamed by the callback count in the
    // menu's size.
    if (OnInitBeforePopup)
        OnInitBeforePopup(this);
    // Asks AjusterFenetreMenu to place the window once, when it shows, from this point.
    FPlacementEnAttente = true;
    FPointPopup = QPoint(x, y);
    QPointer<TQxPopupMenu> garde(this);
    {
        // The block limits the guard to the menu's own loop, so the effect is restored before
        // MenuFerme runs.
        GardeEffetApplication sansAnimation(Qt::UI_AnimateMenu);
        QPoint point(x, y);
        // The point is then the menu's right edge: at x 500 a menu 180 wide opens at 320.
        if (Alignment == TPopupAlignment::paRight)
            point.rx() -= sizeHint().width();
        exec(point);
    }
    // A chosen item may have freed the menu's owner, and the menu with it.
    if (!garde)
        return;
    // Cleared here as well, because AjusterFenetreMenu leaves the flag set when the pop-up does
    // not use the bar-like placement.
    FPlacementEnAttente = false;
    MenuFerme();
}

void TQxPopupMenu::MenuFerme()
{
    if (OnPopupClosed)
        OnPopupClosed(this);
}

QSize TQxPopupMenu::MesurerElement(QWidget* menu, QAction* element)
{
    const bool separateur = element->isSeparator() || element->text() == QStringLiteral("-");
    int hauteur = separateur ? Reglages.SeparatorHeight : Reglages.MenuItemHeight;
    // The first item, separator or not, gets the 4 pixels that the painting leaves free above its
    // content: 22 becomes 26.
    if (menu->actions().indexOf(element) == 0)
        hauteur += 4;
    const QFontMetrics fm(PoliceElementsMenu(Reglages));
    // A caption of 90, a shortcut of 45 and a bar of 24 give 90 + 45 + 24 + 20 = 179.
    const int largeur = fm.horizontalAdvance(element->text()) + fm.horizontalAdvance(TexteRaccourci(element))
                        + Reglages.BarWidth + 20;
    return {largeur, hauteur};
}

void TQxPopupMenu::AjusterFenetreMenu(QMenu* fenetre)
{
    // With neither option the window keeps the place and shape Qt gave it.
    if (!Reglages.FlatMenu && !PositionnementLikeBarMenu)
        return;
    // Only the pop-up itself is placed, not its drop-downs, which also come through here. Clearing
    // the flag keeps a later resize from moving it again.
    if (FPlacementEnAttente && PositionnementLikeBarMenu && fenetre == this) {
        FPlacementEnAttente = false;
        QRect moniteur;
        // The owner's answer comes first, then the screen under the point, then the primary screen
        // for a point outside them all.
        if (GeometrieMoniteur)
            moniteur = GeometrieMoniteur(FPointPopup);
        else if (QScreen* ecran = QGuiApplication::screenAt(FPointPopup))
            moniteur = ecran->geometry();
        else if (QScreen* principal = QGuiApplication::primaryScreen())
            moniteur = principal->geometry();
        // Starts from the point given to Popup, not from where Qt put the window. No value means
        // that place is kept.
        if (const auto place = PlacementSurMoniteur(FPointPopup, fenetre->size(), moniteur, Alignment))
            fenetre->move(*place);
    }
    if (Reglages.FlatMenu && Reglages.RayonCourbure > 0)
        fenetre->setMask(RegionMenuPlate(fenetre->size(), Reglages.RayonCourbure));
    else
        fenetre->clearMask();
}

void TQxPopupMenu::DessinerElement(QWidget* menu, QPainter& peintre, QAction* element, const QRect& rect,
                                   bool selectionne)
{
    TOptionsDessinMenu options;
    options.Coche = &ImageCoche(true);
    options.CocheInactive = &ImageCoche(false);
    // The pointer is set only for a callback that exists, since the painting tests the pointer and
    // then calls it. It refers to this menu's member and is used only during the call below.
    if (OnCustomText)
        options.TexteSpecifique = &OnCustomText;
    if (OnCustomFontColorNonSelected)
        options.CouleurSpecifique = &OnCustomFontColorNonSelected;
    if (OnCustomStyleColorNonSelected)
        options.StyleSpecifique = &OnCustomStyleColorNonSelected;
    DessinerElementMenu(Reglages, options, menu, peintre, element, rect, selectionne);
}

// Both the measuring and the painting take their font here, so captions are drawn in the font that
// sized them.
QFont PoliceElementsMenu(const TReglagesMenu& r)
{
    QFont police;
    QColor couleur;
    if (r.UseSystemFont)
        TMenuUtilitaires::PoliceMenuSysteme(police, couleur);
    else
        police = QFont(r.FontName, r.FontSize);
    return police;
}

// Paints in layers: the ground or the highlight, then the caption and shortcut, then the image
// column. A separator stops after its ground and line. QRect::right() is the last pixel inside,
// hence the + 1 wherever a distance from the right edge is computed.
void DessinerElementMenu(const TReglagesMenu& r, const TOptionsDessinMenu& options, QWidget* menu,
                         QPainter& peintre, QAction* element, const QRect& rect, bool selectionne)
{
    auto* item = qobject_cast<TQxMenuItem*>(element);
    const bool gaucheADroite = menu->layoutDirection() != Qt::RightToLeft;
    const int indice = menu->actions().indexOf(element);
    const bool dernier = !options.HautNiveau && indice == TMenuUtilitaires::DernierVisible(menu);
    const bool titre = !options.HautNiveau && item != nullptr && item->EstTitre();
    const int largeurBarre = options.HautNiveau ? 0 : r.BarWidth;
    const bool degrade = r.Degrade && !options.HautNiveau;
    // Without the option the offset goes to index 0, whether that item is visible or not.
    const int premier = options.DecalagePremierVisible ? TMenuUtilitaires::PremierVisible(menu) : 0;
    const bool separateur = element->isSeparator() || element->text() == QStringLiteral("-");
    const bool actif = element->isEnabled();

    // The last item's painting reaches 7 pixels lower, to the bottom of the window.
    const QRect zone = dernier && !selectionne ? rect.adjusted(0, 0, 0, 7) : rect;
    QRect contenu = rect;
    // The gradient is laid first because a highlight covers only contenu, which would leave the 4
    // pixels above it bare.
    if (indice == premier && !options.HautNiveau) {
        if (degrade)
            TMenuUtilitaires::RemplirDegrade(peintre, zone, {r.Color, r.EndGradientColor}, true);
        contenu.setTop(contenu.top() + 4);
    }
    // The image column, on the right in a right-to-left menu: in a zone from 0 to 199, a bar of 24
    // starts at 199 + 1 - 24 = 176.
    const QRect barre = gaucheADroite ? QRect(zone.left(), zone.top(), largeurBarre, zone.height())
                                      : QRect(zone.right() + 1 - largeurBarre, zone.top(), largeurBarre, zone.height());
    const auto fond = [&] {
        if (degrade) {
            TMenuUtilitaires::RemplirDegrade(peintre, zone, {r.Color, r.EndGradientColor}, true);
        } else {
            TMenuUtilitaires::RemplirRectangle(peintre, zone, r.Color);
            TMenuUtilitaires::RemplirRectangle(peintre, barre, r.BarColor);
        }
    };

    if (separateur) {
        fond();
        TMenuUtilitaires::LigneSeparation(peintre, contenu, gaucheADroite, largeurBarre, r.SeparatorColor);
        return;
    }

    // Disabled items and titles keep the normal ground under the pointer.
    if (selectionne && actif && !titre) {
        TMenuUtilitaires::RemplirRectangle(peintre, contenu, r.SelectedColor);
        TMenuUtilitaires::EncadrerRectangle(peintre, contenu, r.SelectedBorderColor);
    } else {
        fond();
    }

    const QString texte = options.TexteSpecifique != nullptr ? (*options.TexteSpecifique)(element) : element->text();
    QFont police = titre ? r.FontMenuTitre : PoliceElementsMenu(r);
    const int format = Qt::AlignVCenter | Qt::TextSingleLine;
    // The colours the caption lies on: the item's gradient, its flat ground, or the selection.
    const bool surSelection = selectionne && actif && !titre;
    // Both ends of the gradient go to CouleurLisible, which keeps the caption readable at either
    // one. On a highlight or a flat ground the two are the same colour.
    const QColor fondDebut = QCouleur(surSelection ? r.SelectedColor : r.Color);
    const QColor fondFin = surSelection || !degrade ? fondDebut : QCouleur(r.EndGradientColor);
    if (titre) {
        peintre.setFont(police);
        peintre.setPen(CouleurLisible(QCouleur(r.FontColor), {fondDebut, fondFin}));
        peintre.drawText(contenu, format | Qt::AlignHCenter, SansEsperluettes(texte));
    } else {
        // The first case that applies decides: disabled, selected, the owner's callback, then the
        // general colour. Whatever is chosen may still be darkened or lightened for contrast
        // below.
        TColor couleur = r.FontColor;
        if (!actif)
            couleur = CouleurHexa(0x808080);
        else if (selectionne)
            couleur = r.SelectedFontColor;
        else if (options.CouleurSpecifique != nullptr)
            couleur = (*options.CouleurSpecifique)(element);
        if (actif && !selectionne && options.StyleSpecifique != nullptr) {
            // Bits 1, 2, 4 and 8 mean bold, italic, underlined and struck out, so 5 is bold and
            // underlined. They add to the font's own style and take nothing away. When the
            // callback is asked, Default is not looked at.
            const uint8_t styles = (*options.StyleSpecifique)(element);
            police.setBold(police.bold() || (styles & 1) != 0);
            police.setItalic(police.italic() || (styles & 2) != 0);
            police.setUnderline(police.underline() || (styles & 4) != 0);
            police.setStrikeOut(police.strikeOut() || (styles & 8) != 0);
        } else if (item != nullptr && item->Default) {
            police.setBold(true);
        }
        peintre.setFont(police);
        peintre.setPen(CouleurLisible(QCouleur(couleur), {fondDebut, fondFin}));
        QRect zoneTexte = contenu;
        if (gaucheADroite) {
            // In the menu bar largeurBarre is 0, so the caption starts 4 pixels in, within the
            // margin the style added.
            zoneTexte.setLeft(contenu.left() + largeurBarre + MargeElementBarre);
            peintre.drawText(zoneTexte, format | Qt::AlignLeft | Qt::TextShowMnemonic, texte);
        } else {
            zoneTexte.setRight(contenu.right() + 1 - largeurBarre);
            zoneTexte.setTop(zoneTexte.top() + 4);
            peintre.drawText(zoneTexte, format | Qt::AlignRight | Qt::TextShowMnemonic, texte);
        }
        const QString raccourci = TexteRaccourci(element);
        if (!raccourci.isEmpty()) {
            // Measured with the final font, bold included. In a content that ends at 199, a
            // shortcut 40 wide starts at 200 - 40 - 16 = 144 and ends 16 pixels before the edge.
            const int largeur = QFontMetrics(police).horizontalAdvance(raccourci);
            const QRect zoneRaccourci = gaucheADroite
                                            ? QRect(contenu.right() + 1 - largeur - 16, contenu.top(), largeur, contenu.height())
                                            : QRect(contenu.left() + 16, contenu.top(), largeur, contenu.height());
            peintre.drawText(zoneRaccourci, format, raccourci);
        }
    }

    // The image column.
    const int colonne = gaucheADroite ? contenu.left() + 4 : contenu.right() + 1 - 20;
    const int haut = contenu.top();
    const int indiceImage = item != nullptr ? item->ImageIndex : -1;
    // An index of -1 or past the end of the list counts as no image, and the item's Bitmap is used
    // instead.
    const bool imageIndexee = r.Images != nullptr && indiceImage >= 0 && indiceImage < r.Images->Count();
    const QImage bitmap = item != nullptr ? item->Bitmap : QImage();
    // A checked item with an image shows a coloured box behind it; the check mark is drawn only
    // when there is neither list image nor bitmap. This comes before the image, which would
    // otherwise be covered.
    if (element->isChecked()) {
        if (imageIndexee) {
            const QRect boite(colonne - 2, haut + 1, 19, 19);
            TMenuUtilitaires::RemplirRectangle(peintre, boite, r.CheckedColor);
            TMenuUtilitaires::EncadrerRectangle(peintre, boite, clBlack);
        } else if (!bitmap.isNull()) {
            TMenuUtilitaires::RemplirRectangle(
                peintre, QRect(QPoint(colonne - 2, haut + 1), QPoint(colonne + bitmap.width() + 1, contenu.bottom() - 1)),
                r.CheckedColor);
        } else if (const QImage* coche = actif ? options.Coche : options.CocheInactive) {
            peintre.drawImage(colonne, haut + 3, *coche);
        }
    }
    // Centred, an image 16 high in a content of 22 is placed 3 pixels down, in one of 26, 5
    // pixels.
    if (imageIndexee)
        r.Images->Dessiner(peintre, colonne,
                           options.ImageCentree ? contenu.top() + (contenu.height() - r.Images->Height()) / 2 : haut + 3,
                           indiceImage, actif);
    else if (!bitmap.isNull())
        peintre.drawImage(colonne, haut + (contenu.height() - bitmap.height()) / 2, bitmap);
}

// ---- TMenuUtilitaires

void TMenuUtilitaires::InstallerDessin(QAction* element, IDessinMenu* dessin)
{
    // Plain QActions cannot hold a drawer and are passed over. For the others the drawer replaces
    // any earlier one, down through all the sub-items, and becomes the default of each drawn
    // drop-down.
    auto* item = qobject_cast<TQxMenuItem*>(element);
    if (item == nullptr)
        return;
    item->Dessin = dessin;
    if (auto* sousMenu = qobject_cast<TQxMenuDessine*>(item->SousMenu())) {
        sousMenu->DessinParDefaut = dessin;
        for (QAction* sousElement : sousMenu->actions())
            InstallerDessin(sousElement, dessin);
    }
}

void TMenuUtilitaires::RemplirRectangle(QPainter& peintre, const QRect& rect, TColor couleur)
{
    peintre.fillRect(rect, QCouleur(couleur));
}

void TMenuUtilitaires::EncadrerRectangle(QPainter& peintre, const QRect& rect, TColor couleur)
{
    peintre.save();
    peintre.setPen(QCouleur(couleur));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(rect.adjusted(0, 0, -1, -1));
    peintre.restore();
}

void TMenuUtilitaires::LigneSeparation(QPainter& peintre, const QRect& rect, bool gaucheADroite,
                                       int32_t largeurBarre, TColor couleur)
{
    // The line stays clear of the image column. From 0 to 199 with a bar of 24 it runs from 28 to
    // 197, and right to left from 2 to 171.
    const int y = rect.top() + rect.height() / 2;
    const int debut = gaucheADroite ? rect.left() + largeurBarre + 4 : rect.left() + 2;
    const int fin = gaucheADroite ? rect.right() + 1 - 2 : rect.right() + 1 - largeurBarre - 4;
    peintre.save();
    peintre.setPen(QCouleur(couleur));
    peintre.drawLine(debut, y, fin - 1, y);
    peintre.restore();
}

void TMenuUtilitaires::PoliceMenuSysteme(QFont& police, QColor& couleur)
{
    police = QApplication::font("QMenu");
    couleur = QApplication::palette("QMenu").color(QPalette::Text);
}

void TMenuUtilitaires::RemplirDegrade(QPainter& peintre, const QRect& rect, const std::vector<TColor>& couleurs,
                                      bool horizontal)
{
    // These two early returns also ensure at least two colours below, where the positions are
    // divided by their number less one.
    if (couleurs.empty() || rect.isEmpty())
        return;
    if (couleurs.size() == 1) {
        RemplirRectangle(peintre, rect, couleurs.front());
        return;
    }
    QLinearGradient degrade(rect.topLeft(), horizontal ? QPointF(rect.right() + 1, rect.top())
                                                       : QPointF(rect.left(), rect.bottom() + 1));
    const double n = static_cast<double>(couleurs.size() - 1);
    // Spreads the colours evenly: three of them stand at 0, 0.5 and 1.
    for (size_t i = 0; i < couleurs.size(); ++i)
        degrade.setColorAt(static_cast<double>(i) / n, QCouleur(couleurs[i]));
    peintre.fillRect(rect, degrade);
}

// Also returns 0 for a null menu or one with nothing visible, so 0 alone does not prove that the
// first item is shown.
int32_t TMenuUtilitaires::DernierVisible(const QWidget* menu)
{
    if (menu == nullptr)
        return 0;
    const QList<QAction*> elements = menu->actions();
    for (qsizetype i = elements.size() - 1; i >= 0; --i)
        if (elements[i]->isVisible())
            return static_cast<int32_t>(i);
    return 0;
}

int32_t TMenuUtilitaires::PremierVisible(const QWidget* menu)
{
    if (menu == nullptr)
        return 0;
    const QList<QAction*> elements = menu->actions();
    for (qsizetype i = 0; i < elements.size(); ++i)
        if (elements[i]->isVisible())
            return static_cast<int32_t>(i);
    return 0;
}

// ---- Shapes

QRegion RegionMenuPlate(const QSize& taille, int32_t rayon)
{
    return CreerRegion(QRect(QPoint(0, 0), taille), rayon, CoinsArrondisParDefaut);
}

// Checks only the edge the menu opens towards and leaves the height alone. On a monitor from 0 to
// 1920, a left-aligned menu 300 wide at 1700 would end at 2000 and moves to 1620; a right-aligned
// one at 200 would start at -100 and moves to 0.
std::optional<QPoint> PlacementSurMoniteur(const QPoint& point, const QSize& fenetre, const QRect& moniteur,
                                           TPopupAlignment alignement)
{
    const int droite = moniteur.x() + moniteur.width();
    if (alignement == TPopupAlignment::paLeft) {
        if (point.x() + fenetre.width() > droite)
            return QPoint(droite - fenetre.width(), point.y());
    } else if (point.x() - fenetre.width() < moniteur.x()) {
        return QPoint(moniteur.x(), point.y());
    }
    return std::nullopt;
}

const QImage& ImageCoche(bool actif)
{
    static const auto dessiner = [](QColor couleur) {
        QImage image(13, 13, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setPen(QPen(couleur, 2));
        const QPoint trait[] = {{2, 6}, {5, 9}, {10, 3}};
        peintre.drawPolyline(trait, 3);
        return image;
    };
    // Drawn once, at the first call, and kept until the program ends, so the addresses
    // DessinerElement puts in its options stay valid.
    static const QImage active = dessiner(Qt::black);
    static const QImage inactive = dessiner(QColor(0x80, 0x80, 0x80));
    return actif ? active : inactive;
}
