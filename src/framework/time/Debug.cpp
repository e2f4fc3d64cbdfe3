#include "framework/time/Debug.h"

namespace {

struct EtatDebug {
    std::vector<std::unique_ptr<TInfosDebugRoutine>> Routines;
    std::vector<std::unique_ptr<TInfosDebugUnite>> Unites;
    TObject* Objet = nullptr;
    bool Possede = false;
    ~EtatDebug()
    {
        if (Possede)
            delete Objet;
    }
};

EtatDebug& Etat()
{
    static EtatDebug etat;
    return etat;
}

} // namespace

std::vector<std::unique_ptr<TInfosDebugRoutine>>& TableRoutinesDebug() { return Etat().Routines; }
std::vector<std::unique_ptr<TInfosDebugUnite>>& TableUnitesDebug() { return Etat().Unites; }

void FixerObjetDebug(TObject* objet, bool possede)
{
    EtatDebug& e = Etat();
    if (e.Possede && e.Objet != objet)
        delete e.Objet;
    e.Objet = objet;
    e.Possede = possede;
}

TObject* ObjetDebug() { return Etat().Objet; }

void FinaliserDebug()
{
    EtatDebug& e = Etat();
    if (e.Possede)
        delete e.Objet;
    e.Objet = nullptr;
    e.Possede = false;
    e.Routines.clear();
    e.Unites.clear();
}
