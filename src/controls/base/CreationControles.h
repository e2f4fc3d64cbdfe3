#pragma once

// A control made on its parent with its caption at its place, for the windows that lay theirs out by hand.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cstdint>

template <class Controle>
Controle* CreerControleLegende(QWidget* parent, const QString& legende, int32_t x, int32_t y, int32_t largeur,
                               int32_t hauteur)
{
    auto* controle = new Controle(parent);
    controle->SetCaption(legende);
    controle->setGeometry(x, y, largeur, hauteur);
    return controle;
}

// A label with its text at its place.
inline QLabel* CreerLibelle(QWidget* parent, const QString& texte, const QRect& place)
{
    auto* libelle = new QLabel(texte, parent);
    libelle->setGeometry(place);
    return libelle;
}
