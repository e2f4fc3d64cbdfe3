/*
 * Keeps one routine in a function-local static, built at first use, and passes message requests to
 * it; the two unnamed arguments are dropped, so four values reach the routine.
 */
#include "datafile/AfficherMessage.h"

#include <utility>

namespace {
TCrochetAfficherMessage& Crochet()
{
    static TCrochetAfficherMessage crochet;
    return crochet;
}
} // namespace

TCrochetAfficherMessage FixerCrochetAfficherMessage(TCrochetAfficherMessage crochet)
{
    return std::exchange(Crochet(), std::move(crochet));
}

int32_t AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, bool /*immediat*/,
                        int32_t /*inutilise*/, int32_t boutons, int32_t genre)
{
    if (!afficher || !Crochet())
        return ResultatMessage::Aucun;
    return Crochet()(texte, titre, boutons, genre);
}
