#pragma once

#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vok::test {

struct MessageRecu {
    std::string Texte;
    std::string Titre;
    int32_t Boutons = 0;
    int32_t Genre = 0;
    bool Afficher = true;
    PanneauMessage Panneau = nullptr;
    int32_t Reserves[3] = {0, 0, 0};
    bool AfficherMaintenant = true;
};

// Stands in for the user at the message box while it lives: every box asked is recorded with all its
// arguments and answered from the scripted answers, in order, then with the default answer. The routine
// installed before is put back at the end.
class MessagesEnregistres {
public:
    explicit MessagesEnregistres(int32_t reponseParDefaut = ResultatMessage::OK);
    MessagesEnregistres(const MessagesEnregistres&) = delete;
    MessagesEnregistres& operator=(const MessagesEnregistres&) = delete;

    std::vector<MessageRecu> Recus;
    std::deque<int32_t> Reponses;
    int32_t ReponseParDefaut;

    void Repondre(std::initializer_list<int32_t> reponses) { Reponses.insert(Reponses.end(), reponses); }
    size_t Nombre() const { return Recus.size(); }
    // The texts, "title|text" when a title was given.
    std::vector<std::string> Textes() const;
    // Whether a text or title holds this fragment.
    bool Contient(std::string_view fragment) const;
    void Effacer() { Recus.clear(); }

private:
    TInstallationCrochet<TCrochetAfficherMessage> FInstallation;
};

} // namespace vok::test
