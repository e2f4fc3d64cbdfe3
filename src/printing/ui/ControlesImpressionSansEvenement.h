#pragma once

#include <string>
#include <vector>

class TQxSkinCheckBox;
class TQxSkinRadioButton;
class TQxMemo;

// The print forms set their controls from stored options without running the handlers that would write the
// options back: each routine puts back exactly the handler it found.

void CocherRadioSansEvenement(TQxSkinRadioButton& bouton, bool coche);
void CocherSansEvenement(TQxSkinCheckBox& boite, bool coche);
// Grayed counts as not checked.
bool EstCoche(const TQxSkinCheckBox& boite);
// The memo's lines replaced; its change signal is back also when an exception passes.
void RemplirMemoSansEvenement(TQxMemo& memo, const std::vector<std::string>& lignes);
