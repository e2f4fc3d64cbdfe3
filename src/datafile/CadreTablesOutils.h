#pragma once

// What the table units repeat around the table frame (CadreTables.h): a flag's text in dumps, the 32-bit
// fields of a packed memory record, and the translation of a reference by a merge, through the translation of the table
// it names (by its name in the base file: "CLASSE").

#include "datafile/CadreTables.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace cadre {

// A flag in a dump: "Vrai" or "Faux" in the language in use.
std::string TexteVraiFaux(bool vrai);

// The source record number made the destination's; false when the merge brought no such record.
bool TraduireReference(uint32_t& numero, std::string_view table);
bool TraduireReference(uint32_t& numero, const Table& t);
// The same where 0 names nothing and stays 0.
bool TraduireOptionnelle(uint32_t& numero, std::string_view table);
// The 32-bit reference field of a packed record translated in place; 0 stays 0.
bool TraduireChamp(void* article, uint16_t membre, std::string_view table);
// The translated reference, or `defaut` for 0 and for a record the merge did not bring.
uint32_t ReferenceTraduite(uint32_t numero, std::string_view table, uint32_t defaut = 0);

} // namespace cadre
