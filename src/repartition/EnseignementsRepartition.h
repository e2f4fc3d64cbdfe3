#pragma once

// The naming of the partitions and class parts that a distribution makes for its teaching lines.

#include <cstdint>
#include <string>
#include <string_view>

// The first name no partition of the class has: the name itself (12 characters kept), else the name shortened
// to 10 characters followed by "_A" to "_Z", then "AA" to "ZZ". False, `resultat` empty, when all are taken.
bool NomPartitionUnique(uint32_t classe, std::string_view nom, std::string& resultat);
// The first name no part of the partition has: the name (14 characters kept) followed by 1, 2 ... (digits first)
// or the name itself first; the name is shortened as the number grows, parts keeping 16 characters. False,
// `resultat` empty, when no free name is found.
bool NomPartieUnique(uint32_t partition, bool chiffresDAbord, std::string_view nom, std::string& resultat);
// The base name of a part named after its class: the class's name on 12 characters followed by "P".
std::string NomPartieDeClasse(uint32_t classe);
