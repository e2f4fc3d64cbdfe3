#pragma once

#include <string>

// Folder of the program file, ending with the separator; computed once.
std::string DossierProgramme();
// Default folder of the archives: "ARCHIVES" under the user's data folder.
std::string DossierArchivesParDefaut();
