#pragma once

#include <QtCore/QString>

#include <cstdint>

class QLabel;
class QWidget;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxSkinGroupBox;

// The controls the planning print dialogs lay out by hand, at their places in pixels, with their captions
// from the dictionary; and the reading of their centimetre edits and number lists.

// The caption of a group box: one space before and after the text.
QString TexteEncadre(const char* cle);
QLabel* EtiquetteDialogue(QWidget* parent, const char* cle, int x, int y, int largeur = 120);
TQxSkinGroupBox* GroupeDialogue(QWidget* parent, const char* cle, int x, int y, int largeur, int hauteur);
// A list of the numbers from `premier` to `dernier` (none when `dernier` is below `premier`).
TQxbsSkinComboBox* ListeDialogue(QWidget* parent, int x, int y, int largeur, int premier = 0, int dernier = -1);
// One digit (or `entiers` digits), a comma, one digit: centimetres, the blanks read as 0.
TQxbsSkinEdit* EditCentimetres(QWidget* parent, int x, int y, int entiers = 1);
// Tenths of a centimetre typed; an edit without digits counts 0.
int32_t DixiemesSaisis(const TQxbsSkinEdit* edit);
// Tenths of a centimetre as the edit shows them (kept within what it can show).
QString TexteDixiemes(int32_t dixiemes, int entiers = 1);
// The number the list shows, 0 without a selection.
int32_t NombreChoisi(const TQxbsSkinComboBox* liste);
// Selected without running the list's handlers (kept within the list, -1 for none).
void SelectionnerSansEvenement(TQxbsSkinComboBox* liste, int index);
