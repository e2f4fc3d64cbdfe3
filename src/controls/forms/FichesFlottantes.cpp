#include "controls/forms/FichesFlottantes.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct RegistreFiches {
    // Guarded: a form its owner deletes while it waits is neither deleted again nor clears a variable that
    // may refer to another form by then.
    std::vector<QPointer<QWidget>> Fiches;
    std::vector<std::function<void()>> Variables;
};
std::unique_ptr<RegistreFiches> GRegistre;

} // namespace

bool EnregistrerFicheFlottante(QWidget* fiche, std::function<void()> effacerVariable)
{
    if (fiche == nullptr)
        return false;
    if (GRegistre && std::find(GRegistre->Fiches.begin(), GRegistre->Fiches.end(), fiche) != GRegistre->Fiches.end())
        return false;
    if (!GRegistre)
        GRegistre = std::make_unique<RegistreFiches>();
    GRegistre->Fiches.push_back(fiche);
    GRegistre->Variables.push_back(std::move(effacerVariable));
    return true;
}

bool RetirerFicheFlottante(QWidget* fiche)
{
    if (fiche == nullptr || !GRegistre)
        return false;
    const auto it = std::find(GRegistre->Fiches.begin(), GRegistre->Fiches.end(), fiche);
    if (it == GRegistre->Fiches.end())
        return false;
    const auto index = it - GRegistre->Fiches.begin();
    GRegistre->Fiches.erase(it);
    GRegistre->Variables.erase(GRegistre->Variables.begin() + index);
    if (GRegistre->Fiches.empty())
        GRegistre.reset();
    return true;
}

void LibererFichesFlottantes()
{
    // Taken first: a form's destructor may register or take out another one.
    std::unique_ptr<RegistreFiches> registre = std::move(GRegistre);
    if (!registre)
        return;
    for (size_t i = 0; i < registre->Fiches.size(); ++i) {
        QWidget* fiche = registre->Fiches[i];
        if (fiche == nullptr)
            continue;
        delete fiche;
        if (registre->Variables[i])
            registre->Variables[i]();
    }
}

bool RegistreFichesFlottantesExiste()
{
    return GRegistre != nullptr;
}
