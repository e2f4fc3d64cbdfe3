#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

// The modal message box of the program. The core never draws it: the interface installs the routine
// that shows it, and tests install their own to record what was asked and answer for the user.

// Buttons (a bit set) and modal results.
namespace BoutonsMessage {
constexpr int32_t Oui = 1;
constexpr int32_t Non = 2;
constexpr int32_t Annuler = 4;
constexpr int32_t OK = 8;
constexpr int32_t OuiPourTous = 64;
constexpr int32_t NonPourTous = 128;
} // namespace BoutonsMessage
// The kind of box that tells a failure (red, "Alerte").
namespace GenreMessage {
constexpr int32_t Alerte = 5;
} // namespace GenreMessage
namespace ResultatMessage {
constexpr int32_t Aucun = 0;
constexpr int32_t OK = 1;
constexpr int32_t Annuler = 2;
constexpr int32_t Oui = 6;
constexpr int32_t Non = 7;
constexpr int32_t NonPourTous = 9;
constexpr int32_t OuiPourTous = 10;
} // namespace ResultatMessage

// A control of the interface shown in the box in place of title and text; only the interface reads it.
using PanneauMessage = void*;

// Every argument of the box, in the order of the entry: whether to show it, the text and the bold title
// ("\crlf\" breaks lines), the kind (0 to 5), the buttons, the panel, three reserved values, and whether
// to show the queue now (false only queues the box).
using TCrochetAfficherMessage =
    std::function<int32_t(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                          uint8_t boutons, PanneauMessage panneau, int32_t reserve1, int32_t reserve2,
                          int32_t reserve3, bool afficherMaintenant)>;

struct CrochetsMessage {
    // The routine that shows boxes (the shell's, a test's); when empty, the default.
    TCrochetAfficherMessage AfficherMessage;
    VOK_PAR_INTERFACE(AfficherMessage, "shell/BlocPrincipal", "la boîte de message du bloc principal");
    // The default box, set by the start-up of the interface.
    TCrochetAfficherMessage AfficherMessageParDefaut;
    VOK_PAR_INTERFACE(AfficherMessageParDefaut, "shell/BlocPrincipal", "le démarrage de l'interface (boîte de message par défaut)");
};
VOK_CROCHETS(CrochetsMessage, AfficherMessage, AfficherMessageParDefaut);
CrochetsMessage& CrochetsDuMessage();

// Hands every argument to the routine installed (or the default box). Without any interface: a box not to
// be shown answers OK when OK is among the buttons, else yes; a box to show answers Aucun.
int32_t AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                        uint8_t boutons, PanneauMessage panneau, int32_t reserve1, int32_t reserve2,
                        int32_t reserve3, bool afficherMaintenant);

// The short form of the core's callers: no panel, reserved values 0 but the one given.
int32_t AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, bool immediat,
                        int32_t inutilise, int32_t boutons, int32_t genre);
