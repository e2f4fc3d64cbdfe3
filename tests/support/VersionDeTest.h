#pragma once

// A version of the program as a base's header holds it, with the program's name.

#include "framework/base/Version.h"

#include <cstdint>

namespace vok::test {

inline TypeVersion VersionDeTest(uint32_t majeure, uint32_t mineure, uint32_t revision, uint32_t construction = 0)
{
    TypeVersion v{};
    InitialiserVersionDuProgramme(v);
    v.Majeure = majeure;
    v.Mineure = mineure;
    v.Revision = revision;
    v.Construction = construction;
    return v;
}

} // namespace vok::test
