#include "framework/base/Erreur.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"
#include "framework/base/Dictionnaire.h"

TErreur::TErreur(const std::string& message) : Message(message.empty() ? TraduireCle("ErreurGlobale") : message)
{
}

void TErreur::Ecrire(IFormatter& formatter, TClassRef format)
{
    formatter.EcrireChaine(Message);
    TArbreTemporaire::Ecrire(formatter, format);
}

void TErreur::Lire(IFormatter& formatter, TClassRef format)
{
    if (formatter.LireChaine(Message) < 0)
        throw EReadError(TexteErreurLectureFlux());
    TArbreTemporaire::Lire(formatter, format);
}

std::string TErreur::TracerProprietes(TCustomTraceur* traceur)
{
    std::string texte = TArbreTemporaire::TracerProprietes(traceur);
    return texte + TraceurOuDefaut(traceur).EcrireValeur("Message", Message);
}

void AjouterErreur(TErreur*& erreur, TErreur* fils, const std::string& operation)
{
    if (fils == nullptr)
        return;
    if (erreur == nullptr)
        erreur = new TErreur(operation);
    erreur->AjouterFils(fils);
}

void InscrireClassesErreur()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TErreur>();
}
