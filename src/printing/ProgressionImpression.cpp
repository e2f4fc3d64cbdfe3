#include "printing/ProgressionImpression.h"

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

CrochetsPatienceImp& CrochetsDePatienceImp()
{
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
    progression_impression::ProgressionMuette muette;
    procedure(muette);
}
