#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

// A fuzz target of fuzz/ as the test build links it: its entry and, when it has one, its start-up.
struct TCibleFuzz {
    const char* Nom;
    int (*Executer)(const uint8_t* octets, size_t taille);
    int (*Initialiser)(int* argc, char*** argv);
};

// A target is named by its name in the tests' reports.
inline void PrintTo(const TCibleFuzz& cible, std::ostream* flux) { *flux << cible.Nom; }

// Every target of fuzz/, by name (the list is written when the build is configured).
const std::vector<TCibleFuzz>& CiblesFuzz();
