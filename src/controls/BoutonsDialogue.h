#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

#include <cstdint>

class QWidget;
class TQxbsSkinButton;

// What a dialog's button does besides its click handler.
enum class TBoutonDialogue : uint8_t {
    OK,      // Enter; closes the dialog validated (1)
    Valider, // Enter; its click handler decides whether the dialog closes
    Annuler, // Escape; closes the dialog cancelled (2)
    Fermer,  // the same as Annuler, for a dialog that has nothing to cancel
};

// A dialog's button of that kind with its caption at its place. The place is set first, so that a button
// under the graphic charter takes the width its caption asks.
TQxbsSkinButton* CreerBoutonDialogue(QWidget* parent, TBoutonDialogue genre, const QString& legende,
                                     const QRect& place);
