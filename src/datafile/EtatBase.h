#pragma once

#include "datafile/BaseCourante.h"
#include "framework/base/Version.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The old header of a base of the older format, after its two leading words (0xFFFF and the major
// version): a 64-byte record of 16-bit values (minor version, release, build, then the base's timetable
// settings), followed by a block of 32-bit record counts, one per table, whose size depends on the
// version. Both are kept per base.
constexpr size_t TailleEnteteAncien = 64;
struct TypeEnteteAncien {
    std::array<uint16_t, 32> Valeurs{};
    uint16_t Mineure() const { return Valeurs[0]; }
    uint16_t Revision() const { return Valeurs[1]; }
    uint16_t Construction() const { return Valeurs[2]; }
};
constexpr size_t NombreComptesAncienFormat = 81; // 324 bytes, the layout from 9.0 on
using TypeComptesAncienFormat = std::array<uint32_t, NombreComptesAncienFormat>;

// One state for each base slot (NombreBasesOuvertes, which NetBase.cpp checks against it).
constexpr int32_t NombreEtatsBase = 40;

// What the kernel keeps for the base of one slot, apart from its base object and tables: one state per
// slot, reached through the current slot, so that switching bases never hands one base's values to
// another, and started over when the slot's base is released.
struct EtatBase {
    EtatBase() { InitialiserVersionDuProgramme(Entete); }

    // The version record of the base read last into the slot (EnteteBaseCourante): the program's until
    // one is read, as for a new base.
    TypeVersion Entete;
    // The version of the base as it was loaded (kept when it was converted); Majeure 0 for a slot no
    // conversion ran for.
    TypeVersion Version;
    // The old header and record counts of an old-format base read into the slot.
    TypeEnteteAncien EnteteAncien;
    TypeComptesAncienFormat ComptesAncienFormat{};
    // The same counts by table name, for the table units (cadre::CompteAncienFormat).
    std::map<std::string, uint32_t, std::less<>> ComptesParTable;
    // The base is to be read at the next connection.
    bool ALire = true;
    // Set for an opening when Shift is held, and by the reading of a base older than the program.
    bool ModeConversion = false;
    // The kind of the failure of the last opening (ErreursOuverture), and the message of the reading
    // failure of the last connection, shown once by the opening.
    int32_t ErreurOuverture = 0;
    std::string MessageEchecLecture;
    // A check of the reading in progress failed (ErreurChargement): every later check fails too.
    bool ErreurChargement = false;
    // The settings file that could not be read at the opening: left as it is for the session, never
    // written over with the defaults.
    std::string ConfigurationLaissee;

    // Kept when the base is released: its full file name (NomBaseCourante), which names it until another
    // is given, and the lock the slot holds until it lets it go (descriptor, file name).
    std::string Nom;
    int Verrou = -1;
    std::string NomVerrou;
};

// The state of a slot (slot 0 for a number out of range), and that of the current slot.
EtatBase& EtatDeLaBase(int32_t numeroBase);
EtatBase& EtatBaseCourante();
// The slot's base is released: what the slot kept of it starts over, but its name and a lock still held.
void LibererEtatBase(int32_t numeroBase);
