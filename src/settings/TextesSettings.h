#pragma once

#include <string>
#include <string_view>

// The French text of a translation key used by the settings (empty when the key is missing).
std::string TexteSettings(std::string_view cle);
