#pragma once

#include <functional>
#include <string>

namespace vok::test {

// Runs the routine in a child process as the ordinary user `nobody` (the tests run as root, whom file
// permissions do not bind) and answers what it returned. The child ends without running the program's
// exit: nothing of it reaches the parent but this text. Empty when the child could not become that user.
std::string CommeUtilisateurOrdinaire(const std::function<std::string()>& routine);

} // namespace vok::test
