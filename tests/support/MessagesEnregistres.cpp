/*
 * Answers every message box asked while the object lives, from a queue and then from a default,
 * and keeps what was asked for later searches.
 */
#include "support/MessagesEnregistres.h"

namespace vok::test {

// FInstallation is declared last, so the hook goes in once the lists exist and comes out before
// they are destroyed.
MessagesEnregistres::MessagesEnregistres(int32_t reponseParDefaut)
    : ReponseParDefaut(reponseParDefaut),
      FInstallation(CrochetsDuMessage().AfficherMessage,
                    [this](bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                           uint8_t boutons, PanneauMessage panneau, int32_t r1, int32_t r2, int32_t r3,
                           bool maintenant) {
                        Recus.push_back({texte, titre, boutons, genre, afficher, panneau, {r1, r2, r3}, maintenant});
                        // The default is read at each call: with 6 and 7 queued and a default of
                        // 1, three boxes return 6, 7, 1.
                        if (Reponses.empty())
                            return ReponseParDefaut;
                        const int32_t r = Reponses.front();
                        Reponses.pop_front();
                        return r;
                    })
{
}

std::vector<std::string> MessagesEnregistres::Textes() const
{
    std::vector<std::string> r;
    r.reserve(Recus.size());
    for (const MessageRecu& m : Recus)
        r.push_back(m.Titre.empty() ? m.Texte : m.Titre + "|" + m.Texte);
    return r;
}

bool MessagesEnregistres::Contient(std::string_view fragment) const
{
    // Title and text are searched separately, so a fragment spanning both is not found.
    for (const MessageRecu& m : Recus)
        if (m.Texte.find(fragment) != std::string::npos || m.Titre.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace vok::test
