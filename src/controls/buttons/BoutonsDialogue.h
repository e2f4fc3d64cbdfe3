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
    // Escape; its click handler decides whether the dialog closes and with what (an entry to end first, a
    // window whose cancel undoes its own changes)
    Abandonner,
    Seul, // Enter and Escape; closes the dialog cancelled (2): the one button of a window that only shows
};

// How wide the button is: the place's width, or the width the graphic charter gives its caption, its right
// edge kept at the place's.
enum class TLargeurBouton : uint8_t { Place, Charte };

// A button made by a window's own maker (its name, caption and place) given the role of that kind.
void DonnerRoleDialogue(TQxbsSkinButton& bouton, TBoutonDialogue genre);

// A dialog's button of that kind with its caption at its place.
TQxbsSkinButton* CreerBoutonDialogue(QWidget* parent, TBoutonDialogue genre, const QString& legende,
                                     const QRect& place, TLargeurBouton largeur = TLargeurBouton::Place);
