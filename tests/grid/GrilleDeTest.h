#pragma once

#include "grid/Grille.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <string>

namespace vok::test {

// What the layout takes around the cells of a grid in its default frame: the two 30-pixel title bands,
// the 1-pixel bevel on each side and 4 pixels.
constexpr int32_t MargeGrille = 36;

// Sizes the grid so that `colonnes` × `lignes` cells of `largeur` × `hauteur` show without scroll bars, or
// `visiblesC` × `visiblesL` of them with the bars the counts call for, and shows it.
inline void DimensionnerGrille(TCustomGrille& g, int32_t colonnes, int32_t lignes, int32_t largeur, int32_t hauteur,
                               int32_t visiblesC = 0, int32_t visiblesL = 0)
{
    visiblesC = visiblesC > 0 ? visiblesC : colonnes;
    visiblesL = visiblesL > 0 ? visiblesL : lignes;
    g.SetColCount(colonnes);
    g.SetRowCount(lignes);
    g.SetVisibleCol(visiblesC);
    g.SetVisibleRow(visiblesL);
    const int32_t barreV = visiblesL < lignes ? g.LargeurBarreVerticale(0) : 0;
    const int32_t barreH = visiblesC < colonnes ? g.HauteurBarreHorizontale(1) : 0;
    const int32_t b = g.Biseaux();
    g.resize(largeur * visiblesC + barreV + MargeGrille - 2 + 2 * b,
             hauteur * visiblesL + barreH + MargeGrille - 2 + 2 * b);
    g.show();
    QCoreApplication::processEvents();
}

// A mouse event sent to the widget as the window system would, with the buttons held after it.
inline void EnvoyerSouris(QWidget* cible, QEvent::Type type, QPoint p, Qt::MouseButton bouton,
                          Qt::MouseButtons tenus, Qt::KeyboardModifiers touches = {})
{
    QMouseEvent e(type, p, cible->mapToGlobal(p), bouton, tenus, touches);
    QApplication::sendEvent(cible, &e);
}

inline std::string TexteCellule(TCoordonneeGrille c)
{
    return std::to_string(c.Colonne) + "," + std::to_string(c.Ligne);
}

} // namespace vok::test
