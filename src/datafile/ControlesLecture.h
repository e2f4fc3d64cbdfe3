#pragma once

#include "framework/base/Exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The reading checks every table unit uses while a base is read, and the bounded stream of an
// old-format file. They sit under the table frame and the opening, which both check a reading.

// A base cannot be read; its message, when it has one, is shown to the user.
class EReadVokError : public Exception {
public:
    using Exception::Exception;
};

// Set by a failed check; every later check of the same reading fails too. Kept per slot (EtatBase),
// for the current one.
bool& ErreurChargement();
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

// Marks the reading failed and raises its error with that message.
[[noreturn]] void RefuserLecture(const std::string& texte);
