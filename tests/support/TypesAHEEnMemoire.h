#pragma once

#include "lists/NomenclaturesEditables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vok::test {

// The AHE types and the teachers' hours on them belong to the forecast's tables, not built yet: while it
// lives, a table in memory stands for them behind every member of CrochetsTypesAHE (put back at the end).
// The filter of the hours editor is off again at the end.
class TypesAHEEnMemoire {
public:
    TypesAHEEnMemoire();
    ~TypesAHEEnMemoire();
    TypesAHEEnMemoire(const TypesAHEEnMemoire&) = delete;
    TypesAHEEnMemoire& operator=(const TypesAHEEnMemoire&) = delete;

    // Articles are numbered from 1 in the order of creation; a deleted type keeps its slot, emptied.
    std::vector<TypeAHE> Types;
    // (teacher, type) → hours in days.
    std::map<std::pair<uint32_t, uint32_t>, double> Durees;
    uint32_t Courant = 0;

private:
    std::vector<std::shared_ptr<void>> FInstallations;
};

} // namespace vok::test
