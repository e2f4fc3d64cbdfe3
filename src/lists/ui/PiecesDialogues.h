#pragma once

// The frame the rounded dialogs of the lists are built in: their skin, their client area, and their
// widgets and buttons named and placed.

#include <cstdint>

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class TQxbsSkinButton;
class TQxbsSkinData;
class TQxCustomFormArrondie;

// The skin of the entry windows; null while the shell gives none.
TQxbsSkinData* SkinDesSaisies();
// The skin of the message boxes; null while the shell gives none.
TQxbsSkinData* SkinDesBoites();
// The dialog's client area, sized; the dialog named when a name is given.
QWidget* ZoneClientDimensionnee(TQxCustomFormArrondie& fiche, const char* nom, int32_t largeur, int32_t hauteur);
// A widget of a dialog, named and placed.
template <class T>
T* WidgetPlace(QWidget* parent, const char* nom, const QRect& place)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(place);
    return w;
}
// A button of a dialog showing its key's text, named and placed.
TQxbsSkinButton* BoutonPlace(QWidget* parent, const char* cle, const char* nom, const QRect& place);
