#include "framework/base/ErreurStatut.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Dictionnaire.h"

TErreurStatut* TErreurStatut::DepuisErreurBaseDeDonnees(TErreur* erreur, TypeStatutErreur statut)
{
    if (erreur == nullptr)
        return nullptr;
    delete erreur;
    return new TErreurStatut(TraduireCle("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), statut);
}

void InscrireClassesErreurStatut()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TErreurStatut>();
}
