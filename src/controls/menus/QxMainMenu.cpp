/*
 * Draws the menu bar and its drop-downs through the painting shared with the pop-up menus.
 * actionEvent makes the bar the drawer of the items added to it, so the drop-downs come back here
 * to be measured and painted, while paintEvent draws the bar's own items directly. Both ways use
 * Reglages, and comparing the menu with this tells a bar item from a drop-down item.
 */
#include "controls/menus/QxMainMenu.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionMenuItem>

namespace {

// The built-in 16 × 16 check mark.
QImage CocheMenuPrincipal(bool actif)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setPen(QPen(actif ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80), 2));
    const QPoint trait[] = {{3, 8}, {6, 11}, {12, 4}};
    peintre.drawPolyline(trait, 3);
    return image;
}

// Looks at the caption too, so an item renamed to "-" after its creation counts as a separator.
bool EstSeparateurMenu(const QAction* element)
{
    return element->isSeparator() || element->text() == QStringLiteral("-");
}

} // namespace

TQxMainMenu::TQxMainMenu(QWidget* parent) : QMenuBar(parent), FImagesInternes(std::make_unique<TListeImages>(16, 16))
{
    FImagesInternes->Ajouter(CocheMenuPrincipal(true));
    Reglages.Images = FImagesInternes.get();
    Reglages.SeparatorHeight = 10;
    Reglages.BarWidth = 26;
    Reglages.Color = clWhite;
    Reglages.SeparatorColor = CouleurHexa(0x808080);
    Reglages.SelectedBorderColor = clHighlight;
    Reglages.SelectedColor = clHighlight;
    Reglages.FontColor = clWhite;
    Reglages.BorderColor = 0;
    Reglages.CheckedColor = 0;
    Reglages.FlatMenu = false;
    // This style asks the bar for the size of its items and drops the bar's usual margins.
    setStyle(StyleMenus());
    // The bar is the program's own, never the platform's.
    setNativeMenuBar(false);
}

TQxMainMenu::~TQxMainMenu() = default;

TQxMenuItem* TQxMainMenu::Ajouter(const QString& caption)
{
    auto* element = new TQxMenuItem(caption, this);
    addAction(element);
    return element;
}

void TQxMainMenu::actionEvent(QActionEvent* e)
{
    // An item that already has a drawer keeps it; otherwise the bar is installed on the item and
    // on the sub-items it already holds.
    QMenuBar::actionEvent(e);
    if (e->type() == QEvent::ActionAdded)
        if (auto* item = qobject_cast<TQxMenuItem*>(e->action()); item != nullptr && item->Dessin == nullptr)
            TMenuUtilitaires::InstallerDessin(item, this);
}

void TQxMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // The style finds the action to measure through this field.
    option->styleObject = const_cast<QAction*>(action);
}

void TQxMainMenu::BasculerAnimationMenus(bool entree)
{
    // The guard lives in the optional between the two calls; reset() destroys it and so ends its
    // effect.
    if (entree)
        FSansAnimation.emplace(Qt::UI_AnimateMenu);
    else
        FSansAnimation.reset();
}

QSize TQxMainMenu::MesurerElement(QWidget* menu, QAction* element)
{
    const QFontMetrics fm(PoliceElementsMenu(Reglages));
    const bool hautNiveau = menu == this;
    const bool separateur = EstSeparateurMenu(element);
    int hauteur = Reglages.MenuItemHeight;
    if (separateur)
        hauteur = Reglages.SeparatorHeight;
    else if (menu->actions().indexOf(element) == 0)
        hauteur += 4;
    // The caption's width alone, as the style adds the bar's side margins.
    if (hautNiveau)
        return {fm.horizontalAdvance(element->text()), hauteur};
    const QString raccourci = element->shortcut().toString(QKeySequence::NativeText);
    // A caption of 80, a shortcut of 40 and a bar of 26 give 80 + 40 + 26 + 40 = 186.
    return {fm.horizontalAdvance(element->text()) + fm.horizontalAdvance(raccourci) + Reglages.BarWidth + 40, hauteur};
}

void TQxMainMenu::DessinerElement(QWidget* menu, QPainter& peintre, QAction* element, const QRect& rect,
                                  bool selectionne)
{
    static const QImage coche = CocheMenuPrincipal(true);
    static const QImage cocheInactive = CocheMenuPrincipal(false);
    TOptionsDessinMenu options;
    options.HautNiveau = menu == this;
    options.DecalagePremierVisible = true;
    options.Coche = &coche;
    options.CocheInactive = &cocheInactive;
    options.ImageCentree = true;
    // The built-in list only draws the check mark.
    TReglagesMenu reglages = Reglages;
    if (reglages.Images == FImagesInternes.get())
        reglages.Images = nullptr;
    DessinerElementMenu(reglages, options, menu, peintre, element, rect, selectionne);
}

void TQxMainMenu::AjusterFenetreMenu(QMenu* fenetre)
{
    // The other branch removes a mask left by an earlier display with other settings.
    if (Reglages.FlatMenu && Reglages.RayonCourbure > 0)
        fenetre->setMask(RegionMenuPlate(fenetre->size(), Reglages.RayonCourbure));
    else
        fenetre->clearMask();
}

void TQxMainMenu::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(Reglages.Color));
    for (QAction* element : actions()) {
        const QRect r = actionGeometry(element);
        if (!element->isVisible() || r.isEmpty())
            continue;
        // Keeps the pen, font and other state set for one item from reaching the next.
        peintre.save();
        DessinerElement(this, peintre, element, r, element == activeAction());
        peintre.restore();
    }
}
