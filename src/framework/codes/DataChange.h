#pragma once

#include "framework/base/Crochets.h"
#include "framework/codes/WinTraitement.h"

#include <functional>
#include <type_traits>
#include <utility>

// What the data file kernel does around every change of records, installed at start; a hook left
// empty is simply not called.
struct CrochetsModifications {
    std::function<void(bool, bool)> DebutSectionReseau;
    std::function<void(bool)> FinSectionReseau;
    // Marks the current base as modified.
    std::function<void()> MarquerModifiee;
};
VOK_CROCHETS(CrochetsModifications, DebutSectionReseau, FinSectionReseau, MarquerModifiee);
CrochetsModifications& CrochetsDesModifications();

// Opens the kernel's section on construction and closes it on leaving, even by an exception.
class NetworkSectionScope {
public:
    NetworkSectionScope();
    ~NetworkSectionScope();
    NetworkSectionScope(const NetworkSectionScope&) = delete;
    NetworkSectionScope& operator=(const NetworkSectionScope&) = delete;
};

void MarkCurrentBaseModified();
// Grows at each change marked: what is computed from the records holds while it stays the same.
uint64_t GenerationDesModifications();

// Runs one data-changing command: pushes its treatment, opens the section, runs the change, marks
// the base modified when the change succeeded (returned normally, and true when it returns a
// bool), closes the section and pops the treatment. An exception from the change leaves the base
// unmarked and the stack and section as they were, then goes on to the caller.
template <class Change>
auto RunDataChange(CodeTraitement code, Change&& change) -> std::invoke_result_t<Change&&>
{
    using Resultat = std::invoke_result_t<Change&&>;
    static_assert(std::is_void_v<Resultat> || std::is_same_v<Resultat, bool>,
                  "a change returns nothing or whether it succeeded");
    TreatmentScope traitement(code);
    NetworkSectionScope section;
    if constexpr (std::is_void_v<Resultat>) {
        std::forward<Change>(change)();
        MarkCurrentBaseModified();
    } else {
        const bool reussi = std::forward<Change>(change)();
        if (reussi)
            MarkCurrentBaseModified();
        return reussi;
    }
}
