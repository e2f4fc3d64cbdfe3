#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQxSkinFormImpression;
struct TDefFormImpression;

// The print forms and timetable print windows by class name: each later subsystem enters its own at start-up;
// a definition whose class is not entered cannot print.
using TFabriqueImpression = std::function<std::unique_ptr<TQxSkinFormImpression>(const TDefFormImpression&)>;
// The entry it replaces is given back (empty when none), for a test that puts it back.
TFabriqueImpression InscrireFabriqueImpression(const std::string& classe, TFabriqueImpression fabrique);
// Takes an entry out (a test's form); true when there was one.
bool RetirerFabriqueImpression(const std::string& classe);
bool FabriqueImpressionInscrite(const std::string& classe);

// The shell's hooks that the print commands fill.
struct TCommandesImpressionShell {
    std::function<void(bool html)>& FixerDrapeauHTML;
    std::function<void()>& ImprimerAffichageCourant;
    std::function<void()>& PublierPagesHTML;
    std::function<void(const std::string& groupe, const std::string& onglet, const std::string& affichage)>&
        ImprimerDefinition;
    std::function<bool(int32_t contexte)>& ImpressionPossible;
    std::function<bool()>& ImpressionSpecialePossible;
    // The study-hall display's student list, and the school calendar's print.
    std::function<void(const std::string& groupe, const std::string& onglet, const std::string& affichage)>&
        ImprimerListePermanence;
    std::function<bool()>& ListePermanenceImprimable;
    std::function<void()>& ImprimerCalendrier;
    std::function<bool()>& CalendrierImprimable;
};
// Fills the windows' side of the print definitions and the shell's print commands.
void InscrireCommandesImpression(const TCommandesImpressionShell& shell);
