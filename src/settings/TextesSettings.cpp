/*
 * Looks a key up in the translation dictionary, or yields an empty string in builds without that
 * header.
 */
#include "settings/TextesSettings.h"

#if __has_include("framework/translation/Dictionnaire.h")
#include "framework/translation/Dictionnaire.h"
#define VOK_SETTINGS_DICTIONNAIRE 1
#endif

std::string TexteSettings(std::string_view cle)
{
#ifdef VOK_SETTINGS_DICTIONNAIRE
    return std::string(TraduireCle(cle));
#else
    (void)cle;
    return {};
#endif
}
