#pragma once

// A mail as Python's own MIME reader finds it (tests/publication/lire-mime.py): "FROM", "SUBJECT" and one line
// a part, each split at its tabs.

#include "support/DossierTemporaire.h"

#include <string>
#include <vector>

namespace vok::test {

std::vector<std::vector<std::string>> LireMimeAvecPython(const DossierTemporaire& dossier, const std::string& message);

} // namespace vok::test
