/*
 * Keeps one process-wide hook that runs a routine behind a message, and runs the routine directly
 * while no hook is set.
 */
#include "datafile/Patience.h"

#include <utility>

namespace {
TCrochetPatience& Crochet()
{
    static TCrochetPatience crochet;
    return crochet;
}
} // namespace

void FixerCrochetPatience(TCrochetPatience crochet)
{
    Crochet() = std::move(crochet);
}

void ExecuterSousPatience(const std::string& message, const std::function<void()>& routine)
{
    if (!routine)
        return;
    if (Crochet())
        Crochet()(message, routine);
    else
        routine();
}
