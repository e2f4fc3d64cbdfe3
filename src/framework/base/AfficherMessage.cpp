/*
 * Routes a message box request to the first available routine, installed or default, and computes
 * a fixed answer when there is none.
 */
#include "framework/base/AfficherMessage.h"

CrochetsMessage& CrochetsDuMessage()
{
    static CrochetsMessage crochets;
    return crochets;
}

int32_t AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                        uint8_t boutons, PanneauMessage panneau, int32_t reserve1, int32_t reserve2,
                        int32_t reserve3, bool afficherMaintenant)
{
    const CrochetsMessage& c = CrochetsDuMessage();
    const TCrochetAfficherMessage& crochet = c.AfficherMessage ? c.AfficherMessage : c.AfficherMessageParDefaut;
    if (crochet)
        return crochet(afficher, texte, titre, genre, boutons, panneau, reserve1, reserve2, reserve3,
                       afficherMaintenant);
    // Buttons 9 (Oui and OK) answer OK, 1; buttons 3 (Oui and Non) answer Oui, 6.
    if (!afficher)
        return (boutons & BoutonsMessage::OK) != 0 ? ResultatMessage::OK : ResultatMessage::Oui;
    return ResultatMessage::Aucun;
}

int32_t AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, bool immediat,
                        int32_t inutilise, int32_t boutons, int32_t genre)
{
    // Kind and buttons swap places between the two forms. The casts keep the low 8 bits, enough
    // for the highest button, 128.
    return AfficherMessage(afficher, texte, titre, static_cast<uint8_t>(genre), static_cast<uint8_t>(boutons),
                           nullptr, inutilise, 0, 0, immediat);
}
