#pragma once

// A progress window whose stop the user asked at once: it stands for the click on the interface's window
// (shown while the work runs, hidden after).

#include "framework/base/Patience.h"

namespace vok::test {

class PatienceArretee : public IPatience {
public:
    bool Interrompu() override { return true; }
    void FixerTexteInfoProgression(const std::string&) override {}
    void FixerValeur(uint32_t) override {}
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t) override {}
    void Avancer(uint32_t) override {}
    void Afficher() override { Visible = true; }
    void Masquer() override { Visible = false; }
    bool Visible = false;
};

} // namespace vok::test
