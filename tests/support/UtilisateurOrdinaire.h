#pragma once

#include <functional>

namespace vok::test {

// The action run in a child process as the ordinary user "nobody", where root would pass every
// permission: its answer is the child's exit code (0 when it holds), or -1 when the child could not
// become that user or did not end normally.
int CommeUtilisateurOrdinaire(const std::function<int()>& action);

} // namespace vok::test
