#pragma once

#include "framework/base/InterfacePtr.h"

#include <cstdint>
#include <string>

class TObject;
class TCustomTraceur;

// Per-type functions of the arrays of counted interface references.
struct TMethodesIInterface {
    static void Copier(const InterfacePtr<>& source, InterfacePtr<>& destination, TObject* contexte);
    // By identity: the same reference compares equal, others in address order, so searching,
    // removing and refusing duplicates concern the very reference asked.
    static int32_t Comparer(const InterfacePtr<>& a, const InterfacePtr<>& b, int32_t critere, TObject* contexte);
    static std::string Tracer(const InterfacePtr<>& element, uint8_t detail, TCustomTraceur* traceur);
};
