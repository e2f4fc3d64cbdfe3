#pragma once

#include "framework/base/Crochets.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QAction;
class TQxMenuItem;
class TQxPopupMenu;

// The right-click menus of the grids and lists offer the main menu's commands rather than commands of their own:
// a shared table says, by context group, which commands appear, under which caption and in which order. Each
// time the pop-up opens it is rebuilt from the main menu's current state (visible, enabled, caption, sub-items),
// which the idle pass keeps, so both menus always agree.

// One entry: a command of the main menu form by name, or a window's own item.
struct TMenuContextuelItem {
    std::string Commande;             // the main menu item's name; empty for an own item
    QPointer<TQxMenuItem> ItemPropre; // the window's own item (AjouterItem)
    uint8_t Groupe = 0;
    std::string Libelle; // empty: the command's own caption
    int32_t Ordre = 0;
};

// The shared table, by group and order as entered (built on first use).
std::span<const TMenuContextuelItem> TableMenuContextuel();

class TMenuContextuel {
public:
    // Takes the pop-up menu, which it frees with itself, and fills it each time it is about to open.
    explicit TMenuContextuel(TQxPopupMenu* popup);
    ~TMenuContextuel();
    TMenuContextuel(const TMenuContextuel&) = delete;
    TMenuContextuel& operator=(const TMenuContextuel&) = delete;

    // Adds the shared table's entries of every group whose bit is set (groups 0 to 31).
    void AjouterGroupes(uint32_t groupes);
    // A window's own entry: a new item of the pop-up menu, whose caption and click the caller sets. Order 0
    // stands for the current number of entries.
    TQxMenuItem* AjouterItem(uint8_t groupe, int32_t ordre);

    // Called after sorting and before filling.
    std::function<void(TMenuContextuel&)> AvantRemplissage;

    // Rebuilds the pop-up's items from the entries and the main menu's state (done before each pop-up).
    void Preparer();

    TQxPopupMenu* Popup() const;
    const std::vector<TMenuContextuelItem>& Entrees() const { return FEntrees; }

private:
    QPointer<TQxPopupMenu> FPopup;
    std::vector<TMenuContextuelItem> FEntrees;
    // The copies made by the last fill, freed by the next one.
    std::vector<QPointer<QAction>> FCopies;
    bool FPrepare = false;
};

// What the right-click menus reach of the main menu form, built after them.
struct CrochetsMenuContextuel {
    // The main menu form's item of that name; null without the form or the item.
    std::function<TQxMenuItem*(const std::string& commande)> ElementMenuPrincipal;
    // Every item above the command in the main menu is visible and enabled.
    std::function<bool(const std::string& commande)> ParentsAccessibles;
};
VOK_CROCHETS(CrochetsMenuContextuel, ElementMenuPrincipal, ParentsAccessibles);
CrochetsMenuContextuel& CrochetsDuMenuContextuel();
