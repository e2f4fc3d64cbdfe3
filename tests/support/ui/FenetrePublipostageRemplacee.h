#pragma once

#include "publication/WinActionPublipostage.h"
#include "publication/ui/ActionsPublipostage.h"

#include <cstdint>
#include <utility>

namespace vok::test {

// Answers in place of the mail merge's window of a medium (0 letters, 1 SMS) for its scope, so that a test runs the
// program's actions up to the window; the window's own tests run it.
class FenetrePublipostageRemplacee {
public:
    FenetrePublipostageRemplacee(uint8_t support, TFenetrePublipostage fenetre)
        : FSupport(support), FAncienne(InscrireFenetrePublipostage(support, std::move(fenetre)))
    {
    }
    ~FenetrePublipostageRemplacee() { InscrireFenetrePublipostage(FSupport, std::move(FAncienne)); }
    FenetrePublipostageRemplacee(const FenetrePublipostageRemplacee&) = delete;
    FenetrePublipostageRemplacee& operator=(const FenetrePublipostageRemplacee&) = delete;

private:
    uint8_t FSupport;
    TFenetrePublipostage FAncienne;
};

} // namespace vok::test
