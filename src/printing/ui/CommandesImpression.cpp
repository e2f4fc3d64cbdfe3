/*
 * Keeps the print form factories by class name and connects the print definitions and the shell to
 * them. The class named by a definition selects a factory, the factory builds the form, and
 * OuvrirFiche shows either the form or its refusal. The shell's hooks receive small lambdas that
 * fetch the print definition object at each call, so they hold no reference to it between calls.
 */
#include "printing/ui/CommandesImpression.h"

#include "controls/forms/QxSkinFormImpression.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"

#include <map>
#include <utility>

namespace {

// The map is built on the first call, so entries made by other static initialisers find it ready
// whatever their order.
std::map<std::string, TFabriqueImpression>& Fabriques()
{
    static std::map<std::string, TFabriqueImpression> fabriques;
    return fabriques;
}

// Shows the form's refusal in place of the form, else the form modally; frees it in every case.
void OuvrirFiche(const TDefFormImpression& definition, TProprietes* options, TObject* infoPermanence)
{
    const auto it = Fabriques().find(definition.ClasseFiche);
    // An entry can hold an empty function, since InscrireFabriqueImpression stores what it is
    // given; calling it would throw, hence the second test.
    if (it == Fabriques().end() || !it->second)
        return;
    std::unique_ptr<TQxSkinFormImpression> fiche = it->second(definition);
    if (!fiche)
        return;
    fiche->Objet = infoPermanence;
    // Set before the form is shown, because a form such as TFicheImpListe reads its options while
    // showing and falls back to its own when this pointer is null.
    fiche->OptionsDefinition = options;
    if (!fiche->Texte.empty())
        AfficherMessage(true, fiche->Texte, TraduireCle("WinImpressionImpressionImpossible"), true, 0,
                        BoutonsMessage::OK, 0);
    else
        fiche->AfficherModal();
}

} // namespace

TFabriqueImpression InscrireFabriqueImpression(const std::string& classe, TFabriqueImpression fabrique)
{
    // A new name first gets an empty entry, so an empty function comes back. Storing that empty
    // function again leaves the name in the map, but FabriqueImpressionInscrite answers false for
    // it.
    return std::exchange(Fabriques()[classe], std::move(fabrique));
}

bool RetirerFabriqueImpression(const std::string& classe) { return Fabriques().erase(classe) > 0; }

bool FabriqueImpressionInscrite(const std::string& classe)
{
    const auto it = Fabriques().find(classe);
    return it != Fabriques().end() && it->second;
}

void InscrireCommandesImpression(const TCommandesImpressionShell& shell)
{
    VOK_UNITE_INSCRITE();
    CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    k.FabriqueEnregistree = FabriqueImpressionInscrite;
    k.OuvrirFiche = OuvrirFiche;

    // The shell is const, yet its members are references, so these assignments reach the hooks
    // themselves. The hooks must outlive the call; the struct need not.
    shell.FixerDrapeauHTML = [](bool html) { DefinitionsImpression().DrapeauHTML = html; };
    shell.ImprimerAffichageCourant = [] { DefinitionsImpression().ImprimerAffichageCourant(false); };
    shell.PublierPagesHTML = [] { DefinitionsImpression().PublierAffichageCourant(); };
    shell.ImprimerDefinition = [](const std::string& groupe, const std::string& onglet, const std::string& affichage) {
        DefinitionsImpression().ImprimerAffichage(groupe, onglet, nullptr, affichage);
    };
    // The context number is ignored. The same routine serves the print command with false and this
    // question with true.
    shell.ImpressionPossible = [](int32_t) { return DefinitionsImpression().ImprimerAffichageCourant(true); };
    shell.ImpressionSpecialePossible = [] {
        TDefinitionImpression& d = DefinitionsImpression();
        return d.ImpressionAutorisee() && d.Imprimable("IMPSP.PROF.ETATDEBUTCOURS");
    };
    shell.ImprimerListePermanence = [](const std::string& groupe, const std::string& onglet,
                                       const std::string& affichage) {
        DefinitionsImpression().ImprimerAffichage(groupe, onglet, nullptr, affichage);
    };
    shell.ListePermanenceImprimable = [] {
        TDefinitionImpression& d = DefinitionsImpression();
        return d.ImpressionAutorisee() && d.Imprimable("IMPSP.ELEVE.PERMANENCE");
    };
    shell.ImprimerCalendrier = [] { DefinitionsImpression().ImprimerAffichage("IMPSP", "MENU", nullptr, "CALENDRIER"); };
    shell.CalendrierImprimable = [] {
        TDefinitionImpression& d = DefinitionsImpression();
        return d.ImpressionAutorisee() && d.Imprimable("IMPSP.MENU.CALENDRIER");
    };
}
