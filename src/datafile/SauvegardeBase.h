#pragma once

#include "datafile/OuvertureBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Saving the current base: under its name, under a new name (and going on with it), as a copy while
// work goes on, and creating a new empty base. Nothing is saved in consultation mode. The hooks of the
// automatic backups, which the opening asks too, are in OuvertureBase.h.

bool EnregistrerBase(bool silencieux);
// The slot's base was never given a file of its own (a new base keeps no folder nor name until its first save).
bool BaseJamaisEnregistree(int32_t numeroBase);
bool EnregistrerBaseSous();
// The base stays under its own name whatever happens; an existing target is replaced only by a
// complete new file (its previous content kept as its backup).
bool EnregistrerCopieSous(const std::string& nomFichier, bool confirmer);
// How a new base is made. A conversion builds it in memory under a name that cannot be the converted
// base's (nor share its lock and settings), and writes it only once filled.
struct TDemandeNouvelleBase {
    bool Enregistrer = true;
    std::string NomExclu;
};
bool NouvelleBase(const std::function<void()>& routine, const TDemandeNouvelleBase& demande = {});

// Run at start: the opening gets the saves it asks for when a base is closed.
void InscrireSauvegardeBase();

// The target of a save under a new name, asked until one is accepted; none when cancelled.
std::optional<std::string> ChoisirCibleEnregistrementSous();

// The default extension of a base file.
extern const char* const ExtensionBaseParDefaut;
// The initial name of a new base.
extern const char* const NomNouvelleBase;
