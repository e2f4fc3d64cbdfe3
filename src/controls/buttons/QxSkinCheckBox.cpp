#include "controls/buttons/QxSkinCheckBox.h"

TQxSkinCheckBox::TQxSkinCheckBox(QWidget* parent) : TCaseSkinnee(parent, TGenreSkin::CaseACocher) {}

TQxSkinRadioButton::TQxSkinRadioButton(QWidget* parent) : TCaseSkinnee(parent, TGenreSkin::BoutonRadio) {}

TQxSkinCheckBoxTitre::TQxSkinCheckBoxTitre(QWidget* parent) : TCaseSkinnee(parent, TGenreSkin::CaseTitre) {}
