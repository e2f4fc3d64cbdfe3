#pragma once

// The replacement confirmation: before a group (or a part of class) takes the place of another in the
// courses, the user confirms which replaces which, and may swap the two.

#include "controls/buttons/QxSkinBouton.h"

#include <cstdint>

// The skinned button that swaps the two resources of the confirmation shown.
class TBoutonInverser : public TQxbsSkinButton {
    Q_OBJECT

public:
    explicit TBoutonInverser(QWidget* parent = nullptr);
    void FaireSurClick();
};

// Genre 1 group, 3 part of class; true on Yes, with the pair as the user left it.
bool ConfirmerRemplacementRessource(uint8_t genre, uint32_t& premiere, uint32_t& seconde);
// The question's text for the pair (first replaces second).
QString TexteConfirmationRemplacement(uint8_t genre, uint32_t premiere, uint32_t seconde);

void InscrireFicCnfrm();
