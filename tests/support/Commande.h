#pragma once

#include <string>

namespace vok::test {

// What a shell command prints on its standard output (empty when it cannot be started).
std::string SortieDeCommande(const std::string& commande);

} // namespace vok::test
