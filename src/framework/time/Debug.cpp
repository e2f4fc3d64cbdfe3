/*
 * Keeps one set of debug tables and one optional object in a function-local static, created on
 * first use and reached by the free functions below. When owned, the object is deleted on
 * replacement, in FinaliserDebug or by the static's destructor.
 */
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

EtatDebug& EtatDuDebug()
{
    static EtatDebug etat;
    return etat;
}

} // namespace

std::vector<std::unique_ptr<TInfosDebugRoutine>>& TableRoutinesDebug() { return EtatDuDebug().Routines; }
std::vector<std::unique_ptr<TInfosDebugUnite>>& TableUnitesDebug() { return EtatDuDebug().Unites; }

void FixerObjetDebug(TObject* objet, bool possede)
{
    EtatDebug& e = EtatDuDebug();
    // Setting the same object again must not delete it; its ownership flag alone may change.
    if (e.Possede && e.Objet != objet)
        delete e.Objet;
    e.Objet = objet;
    e.Possede = possede;
}

TObject* ObjetDebug() { return EtatDuDebug().Objet; }

void FinaliserDebug()
{
    EtatDebug& e = EtatDuDebug();
    if (e.Possede)
        delete e.Objet;
    e.Objet = nullptr;
    e.Possede = false;
    e.Routines.clear();
    e.Unites.clear();
}
