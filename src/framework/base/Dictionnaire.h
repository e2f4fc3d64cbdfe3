#pragma once

// Texts of the program: every message, caption and label is a key looked up here. A missing key
// gives the empty text; nothing is raised for it.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Format.h"

// The text of the key in UTF-8.
std::string TraduireCle(std::string_view cle);

// The text of the key with the arguments written into its directives ("%s", "%d", "%0:s" ...). A text
// whose directives do not fit the arguments does not fail: it comes unformatted, followed by the
// arguments between brackets.
std::string TraduireCleFormat(std::string_view cle, std::initializer_list<FormatArg> arguments);

// The text of the key as an 8-bit string in a code page (0 the system's page, UTF-8 here; 1252
// Windows-1252; 20127 US-ASCII best fit; 65001 UTF-8; any other Windows page).
std::string TraduireCleDansPageDeCode(std::string_view cle, int32_t pageDeCode);

// The text of the key as HTML in a code page: every character the page lacks written as an entity.
std::string TraduireCleEnHtml(std::string_view cle, int32_t pageDeCode);

// The text of a resource string, by its number and the module that owns it.
std::string TraduireIdRessourceDansPageDeCode(int32_t idRessource, uint32_t module, int32_t pageDeCode);
std::string TraduireIdRessourceEnUTF8(int32_t idRessource, uint32_t module);

// True when the language module was found and gave texts; the shell refuses to run without it
// (exit code CodeSortieModuleDeRessourcesAbsent).
bool ModuleDeRessourcesCharge();
constexpr int CodeSortieModuleDeRessourcesAbsent = 5040;
