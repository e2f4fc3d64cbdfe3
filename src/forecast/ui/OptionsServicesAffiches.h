#pragma once

// The options dialog of the service lists: the courses whose weighting is 0 and the extracted courses
// only, the two options of the service computations.

#include <cstdint>
#include <functional>

class TQxSkinBoiteDeDialogueNCheckBox;

namespace OptionsServices {
constexpr uint8_t PonderationNulle = 1; // the check box "Pond"
constexpr uint8_t CoursExtraits = 2;    // the check box "Extr"
} // namespace OptionsServices

// Shows the check boxes of `options`, checked as the options are; true when confirmed, the options then
// taken from the boxes; nothing changes otherwise.
bool ParametrerListeServices(uint8_t options);

// Tests answer the dialog in place of the user (true for the first button); empty: the dialog is shown.
std::function<bool(TQxSkinBoiteDeDialogueNCheckBox& boite)>& ReponseOptionsServices();

// The teacher information window's hooks: its zero-weighting option and its settings box (both options).
void InscrireOptionsServicesAffiches();
