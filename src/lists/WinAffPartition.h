#pragma once

// The deletion of a partition from the parts window: refused while one of its parts is used (by a course,
// a course precision, or as the placeholder part), else asked and done with its parts.

#include <cstdint>
#include <string>

// The refusal for the uses `bits` (UtilisationPartition bits) of the partition named `nom`; empty when none.
std::string TexteRefusSuppressionPartition(uint8_t bits, const std::string& nom);
// The current partition deleted after its checks and the question; true when deleted.
bool SupprimerPartitionAvecConfirmation();
