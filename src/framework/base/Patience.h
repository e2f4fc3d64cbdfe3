#pragma once

#include <functional>
#include <string>

// The wait window of long work, reached from every layer. The core never draws it: the interface installs the routine that
// shows the message while the work runs (and hides the window afterwards, even when the work throws);
// without it the work simply runs.
using TCrochetPatience = std::function<void(const std::string& message, const std::function<void()>& travail)>;
struct CrochetsPatience {
    TCrochetPatience Executer;
};
CrochetsPatience& CrochetsDeLaPatience();

// Runs the routine while the wait window shows the message.
void ExecuterSousPatience(const std::string& message, const std::function<void()>& routine);
