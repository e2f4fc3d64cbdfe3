/*
 * Finds a class from its name through a table built on first need. Classes entered at start-up
 * also go into a list that outlives the table, so a table deleted by Finaliser is rebuilt from it
 * at the next use. Those entered only through Enregistrer are not in that list and must be entered
 * again.
 */
#include "framework/base/NomsDeClasse.h"

#include <algorithm>
#include <vector>

#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Association.h"

namespace {

// One class per name, names compared byte by byte, classes not owned.
using TAssociationNoms = TAssociationStringClass<TClassRef>;
TAssociationNoms* Association = nullptr;

std::vector<TClassRef>& InscriptionsDesUnites()
{
    // Allocated on first call and not destroyed, so it can be used during static initialisation
    // and at exit.
    static std::vector<TClassRef>* inscriptions = new std::vector<TClassRef>();
    return *inscriptions;
}

TAssociationNoms& AssociationCreee()
{
    if (Association == nullptr) {
        Association = new TAssociationNoms(false, false);
        InscrireClasseFinalisable(&TGestionnaireNomsDeClasse::Finaliser);
        for (TClassRef classe : InscriptionsDesUnites())
            Association->Affecter(classe->ClassName(), classe);
    }
    return *Association;
}

} // namespace

void TGestionnaireNomsDeClasse::Enregistrer(TClassRef classe)
{
    if (classe != nullptr)
        AssociationCreee().Affecter(classe->ClassName(), classe);
}

TClassRef TGestionnaireNomsDeClasse::Classe(const std::string& nom)
{
    // Avoids creating a table just to find nothing in it.
    if (Association == nullptr && InscriptionsDesUnites().empty())
        return nullptr;
    return AssociationCreee().Valeur(nom);
}

void TGestionnaireNomsDeClasse::Finaliser()
{
    delete Association;
    Association = nullptr;
}

void InscrireClasseAuDemarrage(TClassRef classe)
{
    std::vector<TClassRef>& inscriptions = InscriptionsDesUnites();
    // Makes a repeated registration harmless.
    if (std::find(inscriptions.begin(), inscriptions.end(), classe) == inscriptions.end())
        inscriptions.push_back(classe);
    // An existing table has already read the list, so the class is entered directly.
    if (Association != nullptr)
        Association->Affecter(classe->ClassName(), classe);
}
