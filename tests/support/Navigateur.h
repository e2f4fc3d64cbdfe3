#pragma once

// A real browser for the pages of the published site: Chromium's headless shell (Debian package
// chromium-headless-shell), when the machine has it. It runs without its sandbox (the tests may run as root),
// without network, and is stopped after a minute.

#include <filesystem>
#include <string>

namespace vok::test {

// The browser's program, empty when it is not installed.
std::string NavigateurSansTete();
// The document of the page once loaded and its scripts run, as the browser serialises it.
std::string DocumentCharge(const std::filesystem::path& page);
// A capture of the page in a window of that size, as a PNG file; false when none was made.
bool CaptureDePage(const std::filesystem::path& page, const std::filesystem::path& png, int largeur, int hauteur);

} // namespace vok::test
