#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/Version.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Reading of bases of the old format (first word 0xFFFF: one stream of a version, an old header and the
// records of each table in that version's layout), the reading checks every table unit uses, and the
// temporary copy of a base.

// A base cannot be read; its message, when it has one, is shown to the user.
class EReadVokError : public Exception {
public:
    using Exception::Exception;
};

// Set by a failed check; every later check of the same reading fails too.
extern bool ErreurChargement;
// Forced reading (Shift held while an old base opens): the checks below never fail. The bounds of
// what a reader takes from a file are checked all the same (TFluxAncienFormat).
extern bool ControlesSuspendus;

// After each record or block a table unit reads: raises EReadVokError ("WinFichiChargementImpossible")
// when a check failed before or XiResultat is negative (a unit that cannot read a record sets it to -2).
void ControlerChargement();

// The current base was written by a version earlier than the program's (four numbers).
bool BaseAnterieureAuProgramme();

// The bytes of an old-format file. Every read is checked against what remains and raises
// EReadVokError past the end, so that no crafted length or count reads or reserves beyond the file.
class TFluxAncienFormat {
public:
    explicit TFluxAncienFormat(std::span<const uint8_t> octets) : FOctets(octets) {}

    uint8_t Lire8();
    uint16_t Lire16();
    uint32_t Lire32();
    void LireOctets(void* destination, size_t taille);
    void Sauter(size_t taille);
    size_t Position() const { return FPosition; }
    size_t Reste() const { return FOctets.size() - FPosition; }
    // Raises unless `nombre` records of `taille` bytes remain: a reader checks a count before it
    // reserves anything for it.
    void ExigerReste(uint64_t nombre, uint64_t taille) const;

private:
    std::span<const uint8_t> FOctets;
    size_t FPosition = 0;
};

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

// Reads a nomenclature text file: each line (at most 21 characters kept) that is not empty is handed
// to the unit of the nomenclatures, which adds it when it accepts it.
using TAjoutNomenclature = std::function<bool(const std::string& ligne)>;
bool LireNomenclatures(const std::string& nomFichier);

// What the old-format unit asks of later units: the nomenclatures' unit adds a line read.
struct CrochetsAncienFormat {
    TAjoutNomenclature AjoutNomenclature;
    VOK_A_CABLER(AjoutNomenclature, "les tables des données (ressources, matières, élèves, établissement)");
};
VOK_CROCHETS(CrochetsAncienFormat, AjoutNomenclature);
CrochetsAncienFormat& CrochetsDeLAncienFormat();
