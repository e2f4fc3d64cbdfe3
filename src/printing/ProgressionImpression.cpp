/*
 * Lets the code that composes pages report progress without knowing whether a window exists.
 * ExecuterSousPatienceImp hands the work to the hook when one is installed, and otherwise runs it
 * directly with a silent progress. ProgressionDePatience forwards its calls to an IPatience, which
 * takes unsigned counts.
 */
#include "printing/ProgressionImpression.h"

#include "framework/base/Patience.h"

#include <algorithm>

namespace progression_impression {

class ProgressionMuette : public ProgressionImpression {
public:
    bool Interrompu() const override { return false; }
    void TexteInfoProgression(const std::string&) override {}
    void Valeur(int32_t) override {}
    void ValeurMin(int32_t) override {}
    void ValeurMax(int32_t) override {}
    void Avancer(int32_t) override {}
    void Afficher() override {}
    void Masquer() override {}
};

} // namespace progression_impression

bool ProgressionDePatience::Interrompu() const { return FPatience.Interrompu(); }
void ProgressionDePatience::TexteInfoProgression(const std::string& texte) { FPatience.FixerTexteInfoProgression(texte); }
// Negative values stop at 0 before the cast, which would turn -1 into 4294967295; the other counts
// below do the same.
void ProgressionDePatience::Valeur(int32_t n) { FPatience.FixerValeur(static_cast<uint32_t>(std::max(n, 0))); }
void ProgressionDePatience::ValeurMin(int32_t n) { FPatience.FixerValeurMin(static_cast<uint32_t>(std::max(n, 0))); }
void ProgressionDePatience::ValeurMax(int32_t n) { FPatience.FixerValeurMax(static_cast<uint32_t>(std::max(n, 0))); }
void ProgressionDePatience::Avancer(int32_t n) { FPatience.Avancer(static_cast<uint32_t>(std::max(n, 0))); }
void ProgressionDePatience::Afficher() { FPatience.Afficher(); }
void ProgressionDePatience::Masquer() { FPatience.Masquer(); }

CrochetsPatienceImp& CrochetsDePatienceImp()
{
    // Built at the first call, so a hook can be installed even from the initialiser of another
    // static object.
    static CrochetsPatienceImp crochets;
    return crochets;
}

void ExecuterSousPatienceImp(const std::string& texte, const TProcedureSousPatienceImp& procedure, bool jauge,
                             bool boutonInterrompre)
{
    if (CrochetsDePatienceImp().Executer) {
        CrochetsDePatienceImp().Executer(texte, procedure, jauge, boutonInterrompre);
        return;
    }
    // Lives only for this call, so the procedure must not keep a reference to it; its exceptions
    // reach the caller directly.
    progression_impression::ProgressionMuette muette;
    procedure(muette);
}
