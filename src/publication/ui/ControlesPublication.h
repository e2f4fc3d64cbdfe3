#pragma once

// How the publication's windows place the controls they build in code: each named (tests and the help find it
// by name) and at its place in its parent; and the skin they take from the application.

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/skin/QxSkinPanel.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>

class QPainter;
class TQxSkinListe;

template <class T>
T* PlacerControle(QWidget* parent, const char* nom, const QRect& place)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(place);
    return c;
}

// A panel that only groups its controls: no border of its own.
inline TQxSkinPanel* PanneauDeControles(QWidget* parent, const char* nom, const QRect& place)
{
    auto* p = PlacerControle<TQxSkinPanel>(parent, nom, place);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// Skin 1 of the application; none before the interface started.
inline TQxbsSkinData* SkinDeLApplication()
{
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    return skin ? skin() : nullptr;
}

// A list of rows with a tick column: its options (those of the list), its fixed rows, rows of 18 pixels, no
// column yet.
void PreparerListeACoches(TQxSkinListe& liste, uint8_t options, int32_t lignesFixes);
// The green tick of a ticked row, centred in its cell.
void DessinerCocheVerte(QPainter& peintre, const QRect& cellule);
