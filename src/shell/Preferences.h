#pragma once

// The base's preferences file ("<base>.CFG"): the user preferences, the extraction marks of the record
// tables and the blocks of the other units, in their fixed order (settings/PreferencesUtilisateur).
// Every item is a sized block; the first one that cannot be read gives it and every later item its
// default.

class TStream;

// Reads the file from a stream at its start; without a stream, or a stream that does not open on the
// file's magic, every preference takes its default. False for a damaged file: not opening on the magic,
// or an item failing before the end (an older file's missing last items are no damage).
bool LirePreferences(TStream* flux);
// Writes the whole file; true when every item was written (a failed item stops the writing).
bool EcrirePreferences(TStream* flux);
void InitialiserPreferences(TStream* flux);

// The kernel's routines of the preferences file and the hooks that read the preferences.
void InscrirePreferences();
