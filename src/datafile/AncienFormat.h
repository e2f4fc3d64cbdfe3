#pragma once

#include "datafile/ControlesLecture.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading of bases of the old format (first word 0xFFFF: one stream of a version, an old header and the
// records of each table in that version's layout; its reading checks are in ControlesLecture.h), and the
// temporary copy of a base.

constexpr size_t TailleEnregistrementEnteteAncien = 64;
constexpr uint16_t MajeureMaxAncienFormat = 13;

// Reads and checks the two leading words and the old header into EnteteBaseCourante (raises
// EReadVokError with the message of the refusal).
void LireEnteteAncienFormat(TFluxAncienFormat& flux);
// Opens and reads an old-format base into the current slot (the user's dialogue of any opening).
bool LireAncienneBase(const std::string& nomFichier);
// Only the header of an old-format file; false (after its message) when refused.
bool LireEnteteAncienneBase(const std::string& nomFichier);

// The temporary copy of the current base: beside it with ".Tmp", or in the program's folder when the
// base lies on a removable drive.
std::string CheminCopieTemporaire();
bool EnregistrerCopieTemporaire();
// Saves the temporary copy when the loaded base was modified since the last one; false only when that
// save failed (the base then stays marked modified).
bool SauvegardeTemporaire();

// Reads a nomenclature text file (Windows-1252): each line (at most 21 characters kept) that is not empty is
// handed to the unit of the nomenclatures, which adds it when it accepts it. A file too large or unreadable, a
// line holding a control character, or more lines than the bound are refused with a message naming the file
// (and the line), before anything is added.
using TAjoutNomenclature = std::function<bool(const std::string& ligne)>;
constexpr uintmax_t TailleMaxFichierNomenclatures = 1024 * 1024;
constexpr size_t NombreMaxLignesNomenclatures = 20000;
constexpr size_t LongueurMaxLigneNomenclature = 21;
bool LireNomenclatures(const std::string& nomFichier);
// The lines of a nomenclature file's bytes, checked as above; false (after the message) when refused.
bool LignesNomenclatures(std::string_view contenu, const std::string& nomFichier, std::vector<std::string>& lignes);

// What the old-format unit asks of later units: the nomenclatures' unit adds a line read; the conversion
// completes and converts the main base read (in the version read) and tells what became of its calendars.
struct CrochetsAncienFormat {
    TAjoutNomenclature AjoutNomenclature;
    std::function<void(const TypeVersion& version)> CompleterEtConvertir;
    std::function<void()> InformerConversionCalendriers;
};
VOK_CROCHETS(CrochetsAncienFormat, AjoutNomenclature, CompleterEtConvertir, InformerConversionCalendriers);
CrochetsAncienFormat& CrochetsDeLAncienFormat();

// Run at start: the opening reads old-format bases and headers through this unit.
void InscrireAncienFormat();
