#pragma once

// The establishment that a GEP run concerns, chosen before its files are read: the one of the folder's
// establishment file when that file is wanted, else, in a base of one establishment, the default one (or,
// for a second GEP base, the one whose identity the user types), else the one the menu command gave.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

struct TDescriptionGEP;

// What the user typed in the identity window of a second establishment.
struct TIdentiteEtablissementGEP {
    std::string Nom;
    std::string Numero; // at most 8 characters
    uint32_t Genre = 0; // GENREETABLISSEMENT record, 0 none
};

struct CrochetsChoixEtablissementGEP {
    // The identity window of a new establishment, modal: true when it was validated.
    std::function<bool(TIdentiteEtablissementGEP& identite)> SaisirIdentiteEtablissement;
    VOK_PAR_INTERFACE(SaisirIdentiteEtablissement, "exchange/gep/import/ui/FicSaisieEtablissement",
                      "la saisie de l'identité d'un établissement");
};
VOK_CROCHETS(CrochetsChoixEtablissementGEP, SaisirIdentiteEtablissement);
CrochetsChoixEtablissementGEP& CrochetsDuChoixEtablissementGEP();

// For ModeImportGEP; `donne` is the establishment of the menu command (0: the default one). The
// Etablissement table's position is kept. On success the base's establishments take GEP as their
// management software in the contexts 1 to 3 (modes 4, 64 and 2). False when none could be chosen.
bool ChoisirEtablissementGEP(const TDescriptionGEP& description, const std::string& dossier, uint32_t& choisi,
                             uint32_t donne);
