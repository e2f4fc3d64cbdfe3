#pragma once

// A control made on its parent with its caption at its place, for the windows that lay theirs out by hand;
// the labels of texts and messages.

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

// A label of a message's lines: plain text in black Arial 9 (bold for a title), wrapped, from the top left.
inline QLabel* CreerLibelleMessage(QWidget* parent, bool gras)
{
    auto* libelle = new QLabel(parent);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    police.setBold(gras);
    libelle->setFont(police);
    QPalette palette = libelle->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    libelle->setPalette(palette);
    libelle->setWordWrap(true);
    libelle->setTextFormat(Qt::PlainText);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return libelle;
}
