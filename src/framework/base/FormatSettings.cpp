/*
 * Keeps one record, built at first use; restoring assigns over it, so references stay valid.
 */
#include "framework/base/FormatSettings.h"

namespace {
TFormatSettings& Instance()
{
    static TFormatSettings settings;
    return settings;
}
} // namespace

TFormatSettings& FormatSettings()
{
    return Instance();
}

void RestoreFrenchFormatSettings()
{
    Instance() = TFormatSettings();
}
