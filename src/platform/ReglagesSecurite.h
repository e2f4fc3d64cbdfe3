#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The shipped settings of data/securite/ ("name = value" lines, "#" starting a comment), each overridden,
// name by name, by the file of the same name in the user's configuration folder. Read whole within a
// small bound; a damaged file (too large, no text) is left out whole and named to the caller.

// The values of the text: names and values without their surrounding blanks; the last line of a name wins.
std::map<std::string, std::string> ReglagesDuTexte(std::string_view texte);

// The values of the shipped file `nom`, then of the user's; `endommages` receives the files left out.
std::map<std::string, std::string> LireReglagesSecurite(std::string_view nom,
                                                        std::vector<std::filesystem::path>* endommages = nullptr);
