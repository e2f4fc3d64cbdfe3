#pragma once

#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/ListeImages.h"

#include <QtWidgets/QMenuBar>

#include <functional>
#include <memory>
#include <optional>

// The program's menu bar: every item, of the bar and of its drop-downs, drawn by the menu itself in the style of
// the popup menus; a built-in list holds the check mark.
class TQxMainMenu : public QMenuBar, public IDessinMenu {
    Q_OBJECT

public:
    explicit TQxMainMenu(QWidget* parent = nullptr);
    ~TQxMainMenu() override;

    TReglagesMenu Reglages;
    // Always true; writing is ignored.
    bool OwnerDraw() const { return true; }
    void SetOwnerDraw(bool) {}
    // The owner's images; none while the built-in list serves, and setting none brings it back.
    TListeImages* Images() const { return Reglages.Images == FImagesInternes.get() ? nullptr : Reglages.Images; }
    void SetImages(TListeImages* images) { Reglages.Images = images != nullptr ? images : FImagesInternes.get(); }
    // Told when a menu loop of the owner starts (true) or ends (false).
    std::function<void(bool entree)> NotifyEnterLoop;

    TQxMenuItem* Ajouter(const QString& caption);
    // Switches the application's menu animation off for a loop when it was on, and back on after it.
    void BasculerAnimationMenus(bool entree);

    QSize MesurerElement(QWidget* menu, QAction* element) override;
    void DessinerElement(QWidget* menu, QPainter& peintre, QAction* element, const QRect& rect,
                         bool selectionne) override;
    void AjusterFenetreMenu(QMenu* fenetre) override;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void paintEvent(QPaintEvent* e) override;
    void actionEvent(QActionEvent* e) override;

private:
    std::unique_ptr<TListeImages> FImagesInternes;
    std::optional<GardeEffetApplication> FSansAnimation;
};
