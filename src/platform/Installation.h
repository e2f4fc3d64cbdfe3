#pragma once

#include <filesystem>

// The folder of the shipped data (texts, schemas, pictures): $VOK_DATA_DIR when set, else the data folder
// of the source tree the program was built from.
std::filesystem::path DossierDonneesInstallation();
