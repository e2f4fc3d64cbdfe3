/*
 * Converts between a live widget and the placement record that the registry functions store and
 * check. The right and bottom edges are exclusive in both directions, so a size is a plain
 * difference.
 */
#include "controls/forms/PlacementFenetres.h"

#include "framework/files/Registre.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

void EnregistrerPlacementFenetre(const QWidget& fenetre, std::string_view nomClasse,
                                 const std::vector<std::string>& parties, std::string_view suffixe)
{
    const QRect r = fenetre.normalGeometry().isValid() ? fenetre.normalGeometry() : fenetre.geometry();
    PlacementFenetre placement;
    placement.Maximisee = fenetre.isMaximized();
    placement.Gauche = r.left();
    placement.Haut = r.top();
    // Computed from the width because QRect::right() is one less: left 100 and width 400 give 500,
    // and restoring takes 500 - 100 = 400.
    placement.Droite = r.left() + r.width();
    placement.Bas = r.top() + r.height();
    SauverPlacementFenetre(nomClasse, parties, suffixe, placement);
}

bool RestaurerPlacementFenetre(QWidget& fenetre, std::string_view nomClasse, const std::vector<std::string>& parties,
                               std::string_view suffixe)
{
    const QScreen* ecran = fenetre.screen() != nullptr ? fenetre.screen() : QGuiApplication::primaryScreen();
    const QRect bureau = ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto placement = RestaurerPlacementFenetre(
        nomClasse, parties, suffixe, RectangleEcran{bureau.left(), bureau.top(), bureau.width(), bureau.height()});
    if (!placement)
        return false;
    fenetre.setGeometry(placement->Gauche, placement->Haut, placement->Droite - placement->Gauche,
                        placement->Bas - placement->Haut);
    // The normal rectangle is already set, so the window has it to return to when it leaves the
    // maximised state.
    if (placement->Maximisee)
        fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
    return true;
}
