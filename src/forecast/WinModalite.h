#pragma once

// Modalities: how a subject is taught, and the election modality that courses, relations and
// services carry.

#include <cstdint>
#include <string>

// Election modality: 0 none, 1 without code, 2 compulsory, 3 optional, 4 normal, 5 extra. The texts
// are not translated: dumps and exchanges use them.
std::string TexteModaliteDElection(uint8_t modalite);
// With `court` the letters S, O, F, N, X (empty for 0); "?" outside 0 to 5 in both forms.
std::string TexteModaliteDElectionCourt(uint8_t modalite, bool court);
