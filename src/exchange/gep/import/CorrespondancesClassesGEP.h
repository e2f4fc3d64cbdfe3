#pragma once

// The rows of the class correspondence window: one per whole GEP division that no class took, with the
// class the user matches it with, a class to create, or nothing. The rows live from the window's creation
// to its end; the validation applies them to the base.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ChoixCorrespondance {
constexpr uint8_t Classe = 1, Creer = 2, Ignorer = 3;
} // namespace ChoixCorrespondance

struct TCorrespondanceClasse {
    std::string NomGEP;
    uint32_t DivisionGEP = 0;
    uint32_t EffectifGEP = 0;
    uint32_t NiveauGEP = 0;
    std::string NomClasse;
    uint32_t Classe = 0;
    uint32_t EffectifClasse = 0;
    uint32_t NiveauClasse = 0;
    uint8_t Choix = ChoixCorrespondance::Ignorer;
    bool GarderNomClasse = true;
};

// The whole divisions neither parts nor processed, in name order (case ignored, then division record). A
// division whose trimmed name is a class's name is matched with it, keeping the class's name; a later one of
// the same trimmed name takes the class from it.
std::vector<TCorrespondanceClasse> PreparerCorrespondancesClasses();

// The row takes that class (its name kept or GEP's); any other row holding a class of that name falls back
// to ignore.
void ChoisirClasseCorrespondance(std::vector<TCorrespondanceClasse>& lignes, size_t ligne, uint32_t classe,
                                 bool garderNomClasse);

// Each row applied: a matched class takes the division (and GEP's name unless kept) with its head count
// cleared; a class to create is made with the division and its level, and extracted; a creation refused
// (the name is taken) leaves the row without effect. The number of rows applied.
size_t AppliquerCorrespondancesClasses(const std::vector<TCorrespondanceClasse>& lignes);

struct CrochetsCorrespondancesClassesGEP {
    // The window over the divisions left without a class (the student run opens it after the pass), modal;
    // its result.
    std::function<int32_t()> AfficherCorrespondanceClasses;
    VOK_PAR_INTERFACE(AfficherCorrespondanceClasses, "exchange/gep/import/ui/FicCorrespondanceClasse",
                      "la correspondance des classes GEP");
};
VOK_CROCHETS(CrochetsCorrespondancesClassesGEP, AfficherCorrespondanceClasses);
CrochetsCorrespondancesClassesGEP& CrochetsDesCorrespondancesClassesGEP();
