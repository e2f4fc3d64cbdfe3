#include "framework/base/NomsDeClasse.h"

#include <map>
#include <vector>

#include "framework/base/ObjetInterfacable.h"

namespace {

std::map<std::string, TClassRef>* Association = nullptr;

std::vector<TClassRef>& InscriptionsDesUnites()
{
    static std::vector<TClassRef>* inscriptions = new std::vector<TClassRef>();
    return *inscriptions;
}

std::map<std::string, TClassRef>& AssocationCreee()
{
    if (Association == nullptr) {
        Association = new std::map<std::string, TClassRef>();
        InscrireClasseFinalisable(&TGestionnaireNomsDeClasse::Finaliser);
        for (TClassRef classe : InscriptionsDesUnites())
            (*Association)[classe->ClassName()] = classe;
    }
    return *Association;
}

} // namespace

void TGestionnaireNomsDeClasse::Enregistrer(TClassRef classe)
{
    if (classe != nullptr)
        AssocationCreee()[classe->ClassName()] = classe;
}

TClassRef TGestionnaireNomsDeClasse::Classe(const std::string& nom)
{
    if (Association == nullptr && InscriptionsDesUnites().empty())
        return nullptr;
    auto& association = AssocationCreee();
    auto it = association.find(nom);
    return it == association.end() ? nullptr : it->second;
}

void TGestionnaireNomsDeClasse::Finaliser()
{
    delete Association;
    Association = nullptr;
}

void InscrireClasseAuDemarrage(TClassRef classe)
{
    InscriptionsDesUnites().push_back(classe);
    if (Association != nullptr)
        (*Association)[classe->ClassName()] = classe;
}
