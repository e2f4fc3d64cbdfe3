#pragma once

// Small window routines several windows share: the next control of a tab order, windows kept above the others,
// the split of a text at its last delimiter, a text drawn in a list cell and a multi-list panel's screen rectangle.

#include <cstdint>
#include <string>
#include <string_view>

class QRect;
class QString;
class QWidget;
class TQxMultiListes;
class TVokStringList;

// The control after `courant` in the container's tab order (before it when not `avant`), wrapping round, that can
// take the focus, stops the Tab key when `arretTab` asks it and has the container as parent when `memeParent` asks
// it; null when none does. A control outside the order starts the search from the last one (the first going back).
QWidget* ControleSuivant(QWidget* conteneur, QWidget* courant, bool avant, bool memeParent, bool arretTab);

// The window stays above the others.
bool EstAuPremierPlan(const QWidget* fenetre);
// True without a window or for one already above the others; otherwise it is put there, neither activated, moved
// nor sized, and the answer is false.
bool MettreAuPremierPlan(QWidget* fenetre);

// With one of the delimiters in the text, the tail becomes what follows the last one and the text what precedes
// it; otherwise the tail is empty and the text unchanged.
void SeparerAuDernierDelimiteur(std::string& texte, std::string_view delimiteurs, std::string& queue);

// The text drawn in the list's cell in Arial bold or not (7 points, 8 with the larger list fonts), grey when asked,
// 3 pixels in, on one line centred vertically, with the alignment given (Qt::Alignment bits); with `avancer` the
// rectangle's left edge then moves past the text and 2 pixels more, for the next text of the cell.
void DessinerTexteCelluleListe(TVokStringList* liste, QRect& rectangle, const QString& texte, bool avancer, bool gris,
                               int32_t alignement, bool gras, bool policeAgrandie);

// The panel's bounds on the screen (its own client bounds when it has no parent).
QRect RectangleEcranMultiListes(const TQxMultiListes* panneau);
