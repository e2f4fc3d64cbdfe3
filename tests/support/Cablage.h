#pragma once

// The wiring check of the hook structs (framework/base/Crochets.h), shared by the core's wiring test and
// the interface's: it walks every member of every registered struct as the start-up left it.

#include "framework/base/Crochets.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vok::test {

struct BilanCablage {
    std::vector<std::string> Fautes; // one sentence per fault
};

// The places inside an existing folder of src/ where units are still to come, each with the issue that builds
// it (tests/startup/unites-a-venir.txt).
struct UniteAVenir {
    std::string Lieu;
    std::string Issue;
};
std::vector<UniteAVenir> UnitesAVenir();
// The file they are read from.
std::filesystem::path FichierUnitesAVenir();

// Judges members as a start-up left them, with the unit that filled each; `existe` says whether a folder
// ("absences/") or a unit ("placement/WinCalcu") of src/ exists. `interface`: the interface's start-up ran
// after the core's; without it, the members the interface fills (VOK_PAR_INTERFACE) must still be empty.
// A wait for a unit that does not exist, inside a folder that does, must be one of `aVenir`; with `complet` (the
// members of every struct are there) a place of `aVenir` that no wait names is a fault too.
void JugerMembres(const std::vector<MembreCrochet>& membres, bool interface,
                  const std::function<bool(const std::string& unite)>& existe, BilanCablage& bilan,
                  const std::vector<UniteAVenir>& aVenir = {}, bool complet = false);

// Whether a unit may ever stand where a wait names it: a folder of the architecture, and no ui/ folder
// inside a folder that draws ("grid/ui/" never comes).
bool UnitePossible(const std::string& unite);

// Whether a folder ("absences/") or a unit ("placement/WinCalcu") of src/ exists.
bool UniteExiste(const std::string& unite);

// `interface`: the interface's start-up ran too, not only the core's. Reads the source tree beside the
// data folder.
BilanCablage VerifierCablage(bool interface);

} // namespace vok::test
