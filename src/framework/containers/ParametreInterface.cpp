/*
 * Stores, copies and traces a parameter that holds an interface reference. Writing and reading
 * both delegate to the base class, so the stored form has no trace of the reference and the two
 * stay in step.
 */
#include "framework/containers/ParametreInterface.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include "framework/base/NomsDeClasse.h"

namespace {
}

void TParametreInterface::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomParametre::Ecrire(formatter, format);
}

void TParametreInterface::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomParametre::Lire(formatter, format);
    // Drops any reference held before the read, so that the fields just read are not paired with
    // an old value.
    FValeur = nullptr;
}

void TParametreInterface::Assigner(const TCustomParametre& source)
{
    TCustomParametre::Assigner(source);
    // A source of another parameter type leaves the current reference as it was; one of this type
    // replaces it, even with an empty one.
    if (const auto* autre = dynamic_cast<const TParametreInterface*>(&source))
        FValeur = autre->FValeur;
}

std::string TParametreInterface::TracerProprietes(TCustomTraceur* traceur)
{
    std::string texte = TCustomParametre::TracerProprietes(traceur);
    // With tracing off, the base class's text is still returned, without the block.
    if (!TracageActif())
        return texte;
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    texte += t.OuvrirBloc("Parametre", "Interface");
    return texte + t.FermerBloc("Parametre");
}

void InscrireClassesParametreInterface()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TParametreInterface>();
}
