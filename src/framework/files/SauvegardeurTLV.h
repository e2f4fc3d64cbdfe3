#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/files/Proprietes.h"

class TStream;

// The failure of a malformed tag-length-value block.
class EExceptionSauvegardeurTLV : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};

// A property tree as a tag-length-value block: "TLVtlv", the count of entries, then each entry (name length,
// name in Windows-1252, type byte, payload size unless it is a nested set, payload). Used for the user's
// preferences and inside the print definitions' stream.
class TSauvegardeurTLV {
public:
    TSauvegardeurTLV() = delete;

    // Writes the block at the stream's position; nothing at all without settings.
    static void EcrireTLV(const TProprietes* proprietes, TStream& flux);
    // Reads one block from the stream's position into the settings, and answers how many entries of an
    // unknown type it skipped (0 is a complete load). The block is checked against the bytes the stream really
    // holds before anything is kept: a refused one leaves the settings and the position as they were, and the
    // message names `origine` (the file, when given) and the entry at fault.
    static int32_t LireTLV(TProprietes& proprietes, TStream& flux, std::string_view origine = {});
};
