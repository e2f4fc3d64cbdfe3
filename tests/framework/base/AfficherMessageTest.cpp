/*
 * Checks who answers a message: the installed hook, failing that the default one, and failing both
 * a reply worked out from the arguments. The hooks are global, so both tests begin by installing
 * an empty set, and the second then adds the default and the hook in turn.
 */
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

TEST(AfficherMessage, WithoutInterfaceAnswersForTheUser)
{
    TInstallationCrochet sansInterface(CrochetsDuMessage(), CrochetsMessage{});
    struct Cas {
        bool afficher;
        uint8_t boutons;
        int32_t attendu;
    };
    // With the first flag false the reply depends on the buttons: 8 gives 1, and so does 12, which
    // contains 8, while 3 and 0 give 6. With the flag true it is 0 whatever the buttons. They are
    // printed through int because a uint8_t would come out as a character.
    for (const Cas& c : {Cas{false, 8, 1}, Cas{false, 12, 1}, Cas{false, 3, 6}, Cas{false, 0, 6}, Cas{true, 8, 0},
                         Cas{true, 3, 0}})
        EXPECT_EQ(AfficherMessage(c.afficher, "t", "", 0, c.boutons, nullptr, 0, 0, 0, true), c.attendu)
            << c.afficher << int(c.boutons);
}

using Arguments = std::tuple<bool, std::string, std::string, uint8_t, uint8_t, PanneauMessage, int32_t, int32_t,
                             int32_t, bool>;

TEST(AfficherMessage, TheHookOrElseTheDefaultGetsEveryArgument)
{
    TInstallationCrochet sansInterface(CrochetsDuMessage(), CrochetsMessage{});
    // Declared before the hooks that write to it, so it outlives them.
    std::vector<std::pair<char, Arguments>> appels;
    auto enregistreur = [&](char qui, int32_t reponse) {
        // The letter and the reply are copied, since they are parameters gone once enregistreur
        // returns; only the list is held by reference.
        return [&appels, qui, reponse](bool a, const std::string& t, const std::string& ti, uint8_t g, uint8_t b,
                                       PanneauMessage p, int32_t r1, int32_t r2, int32_t r3, bool m) {
            appels.push_back({qui, Arguments{a, t, ti, g, b, p, r1, r2, r3, m}});
            return reponse;
        };
    };
    int panneau = 0;
    TInstallationCrochet parDefaut(CrochetsDuMessage().AfficherMessageParDefaut, TCrochetAfficherMessage(enregistreur('d', 7)));
    EXPECT_EQ(AfficherMessage(false, "texte", "titre", 4, 195, &panneau, 1, 2, 3, false), 7);
    TInstallationCrochet crochet(CrochetsDuMessage().AfficherMessage, TCrochetAfficherMessage(enregistreur('c', 10)));
    // The short form of the core: no panel, its unused value first among the reserved ones.
    EXPECT_EQ(AfficherMessage(true, "court", "", true, 5, BoutonsMessage::Oui | BoutonsMessage::Non, 1), 10);
    // One entry per message: the default was still installed for the second call, yet only the
    // hook received it.
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0], std::make_pair('d', Arguments{false, "texte", "titre", 4, 195, &panneau, 1, 2, 3, false}));
    EXPECT_EQ(appels[1], std::make_pair('c', Arguments{true, "court", "", 1, 3, nullptr, 5, 0, 0, true}));
}

} // namespace
