#pragma once

// What writes that died leave in a folder: each file's temporary file under the name of a process that ran and
// is gone, half written, beside a file of the user's own whose name looks like one.

#include <filesystem>
#include <string>
#include <vector>

namespace vok::test {

// The number of a process that ran and is gone.
int ProcessusTermine();

// The names of the folder's entries, in name order.
std::vector<std::string> NomsDuDossier(const std::filesystem::path& dossier);

// Beside each of these files of the folder, "<file>.tmp<process gone>" holding its first half; and the user's
// "notes.tmp1234".
void LaisserTemporairesMorts(const std::filesystem::path& dossier, const std::vector<std::string>& fichiers);

// The names in the folder that are not among `avant`, nor a backup (".BAK"), nor the user's file, which must
// hold what it held.
std::vector<std::string> RestesDesTemporairesMorts(const std::filesystem::path& dossier,
                                                   const std::vector<std::string>& avant);

} // namespace vok::test
