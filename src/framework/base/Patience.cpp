#include "framework/base/Patience.h"

CrochetsPatience& CrochetsDeLaPatience()
{
    static CrochetsPatience crochets;
    return crochets;
}

namespace {

void Executer(const TCrochetPatience& crochet, const std::string& message, const std::function<void()>& routine)
{
    if (!routine)
        return;
    if (crochet)
        crochet(message, routine);
    else
        routine();
}

void ExecuterAvecDonnee(const TCrochetPatienceAvecDonnee& crochet, const std::string& message,
                        const TProcedureAvecDonnee& routine, void* donnee)
{
    if (!routine)
        return;
    if (crochet)
        crochet(message, routine, donnee);
    else
        routine(donnee);
}

// Without a window: nothing shows, nothing interrupts.
class TPatienceMuette final : public IPatience {
public:
    bool Interrompu() override { return false; }
    void FixerTexteInfoProgression(const std::string&) override {}
    void FixerValeur(uint32_t) override {}
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t) override {}
    void Avancer(uint32_t) override {}
    void Afficher() override {}
    void Masquer() override {}
};

} // namespace

void ExecuterSousPatience(const std::string& message, const std::function<void()>& routine)
{
    Executer(CrochetsDeLaPatience().Executer, message, routine);
}

void ExecuterSousPatienceAvecDonnee(const std::string& message, const std::function<void()>& methode)
{
    Executer(CrochetsDeLaPatience().ExecuterAvecDonnee, message, methode);
}

void ExecuterSousPatience2(const std::string& message, const std::function<void()>& routine)
{
    Executer(CrochetsDeLaPatience().Executer2, message, routine);
}

void ExecuterSousPatience2AvecDonnee(const std::string& message, const TProcedureAvecDonnee& routine, void* donnee)
{
    ExecuterAvecDonnee(CrochetsDeLaPatience().Executer2AvecDonnee, message, routine, donnee);
}

void ExecuterSousPatience2Methode(const std::string& message, const std::function<void()>& methode)
{
    Executer(CrochetsDeLaPatience().Executer2Methode, message, methode);
}

void ExecuterSousPatience2MethodeAvecDonnee(const std::string& message, void* argument,
                                            const TProcedureAvecDonnee& methode)
{
    ExecuterAvecDonnee(CrochetsDeLaPatience().Executer2MethodeAvecDonnee, message, methode, argument);
}

void AttendreAvecCompteur(const std::string& texte, const std::function<void()>& procedure, uint32_t nombre)
{
    if (!procedure)
        return;
    if (const TCrochetAttenteCompteur& crochet = CrochetsDeLaPatience().AttendreAvecCompteur) {
        crochet(texte, procedure, nombre);
        return;
    }
    for (uint32_t n = nombre; n >= 1; --n)
        procedure();
}

std::shared_ptr<IPatience> CreerPatience(const std::string& message, TQxPatienceOptions options)
{
    if (const TCreationPatience& creer = CrochetsDeLaPatience().CreerPatience) {
        if (std::shared_ptr<IPatience> patience = creer(message, options))
            return patience;
    }
    return std::make_shared<TPatienceMuette>();
}
