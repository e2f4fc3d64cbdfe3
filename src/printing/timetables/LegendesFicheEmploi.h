#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The captions of the timetable print window's controls: each is the text of a key, framed by a blank on
// each side for a group box, followed by " :" for a label, with its mark for an unavailability box.

struct TLegendeFiche {
    const char* Controle;
    const char* Cle;
};

// Every captioned control of the window outside the e-mail tab, with its key.
const std::vector<TLegendeFiche>& LegendesFicheEmploi();
// The caption of a control of the list, in HTML mode with the publishing keys; empty for another control.
std::string LegendeFicheEmploi(std::string_view controle, bool html);
// The footer label with the footer's maximum of lines.
std::string LegendePiedDePageEmploi(int32_t lignesMax);
// The limit of footnote lines under a grid for the grids a page.
std::string LegendeLignesSousGrille(int32_t grillesParPage);
