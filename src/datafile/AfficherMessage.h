#pragma once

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
} // namespace BoutonsMessage
namespace ResultatMessage {
constexpr int32_t Aucun = 0;
constexpr int32_t OK = 1;
constexpr int32_t Annuler = 2;
constexpr int32_t Oui = 6;
constexpr int32_t Non = 7;
} // namespace ResultatMessage

using TCrochetAfficherMessage =
    std::function<int32_t(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre)>;
// Answers the routine it replaces, so that a scoped installer can put it back.
TCrochetAfficherMessage FixerCrochetAfficherMessage(TCrochetAfficherMessage crochet);

// Shows the box when asked and a routine is installed; answers its modal result (Aucun otherwise).
// The panel and the unused argument of the system are not carried.
int32_t AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, bool immediat,
                        int32_t inutilise, int32_t boutons, int32_t genre);
