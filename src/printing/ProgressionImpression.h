#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

// The progress of a print as its window shows it: the code that composes the pages moves the gauge, changes the
// text and polls whether the user asked to stop (a click only asks; the print stops where it polls).
class ProgressionImpression {
public:
    virtual ~ProgressionImpression() = default;
    virtual bool Interrompu() const = 0;
    virtual void TexteInfoProgression(const std::string& texte) = 0;
    virtual void Valeur(int32_t n) = 0;
    virtual void ValeurMin(int32_t n) = 0;
    virtual void ValeurMax(int32_t n) = 0;
    virtual void Avancer(int32_t n) = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
};

class IPatience;

// A progress window of long work (framework/base/Patience.h) as a print drives it; not owned.
class ProgressionDePatience : public ProgressionImpression {
public:
    explicit ProgressionDePatience(IPatience& patience) : FPatience(patience) {}
    bool Interrompu() const override;
    void TexteInfoProgression(const std::string& texte) override;
    void Valeur(int32_t n) override;
    void ValeurMin(int32_t n) override;
    void ValeurMax(int32_t n) override;
    void Avancer(int32_t n) override;
    void Afficher() override;
    void Masquer() override;

private:
    IPatience& FPatience;
};

// Work run under a wait window, which it may move and poll.
using TProcedureSousPatienceImp = std::function<void(ProgressionImpression& progression)>;

struct CrochetsPatienceImp {
    // Runs the procedure while a wait window shows the text, a gauge when asked, and the stop button only when
    // the procedure polls it; the window goes whatever the procedure does, its exception going on.
    std::function<void(const std::string& texte, const TProcedureSousPatienceImp& procedure, bool jauge,
                       bool boutonInterrompre)>
        Executer;
};
VOK_CROCHETS(CrochetsPatienceImp, Executer);
CrochetsPatienceImp& CrochetsDePatienceImp();

// Through the hook; without a window (no interface) the procedure runs with a progress that shows nothing and is
// never stopped.
void ExecuterSousPatienceImp(const std::string& texte, const TProcedureSousPatienceImp& procedure, bool jauge,
                             bool boutonInterrompre);
