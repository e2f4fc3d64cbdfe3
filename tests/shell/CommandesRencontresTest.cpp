/*
 * Runs the meeting menu commands by name over a fixed selection and checks the stored meetings and
 * the messages shown. The fixture fills the base, then the shared session and selection, and opens
 * the list display last. The single test is one chain: each command starts from the state the
 * previous one left, so its steps cannot be reordered freely.
 */
#include "meetings/BaseRencontres.h"

#include "controls/gfx/ObjetsAffichage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/ElementDeMenu.h"
#include "shell/EtatMenus.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_commandes_rencontres {

namespace ER = EtatRencontre;
using vok::test::MessagesEnregistres;

// The meetings workgroup's meetings list current, over a session of three meetings of DURAND; the menu items run
// through the program's own commands.
class CommandesRencontresTest : public vok::test::BaseRencontres {
protected:
    CommandesRencontresTest() : BaseRencontres(20) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion");
        SessionRencontreCourante() = session;
        const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
        const uint32_t pere = Responsable("DURAND");
        Gardiens(eleve, pere, 0);
        // The states are mixed on purpose: locking the selection changes a alone, while unlocking
        // it later brings both a and b to Placee. c is never selected and serves as the control.
        a = Rencontre(session, eleve, Professeur("MARTIN"), {pere}, 1020, 10, ER::Placee);
        b = Rencontre(session, eleve, Professeur("BERNARD"), {pere}, 1040, 10, ER::Verrouillee);
        c = Rencontre(session, eleve, Professeur("PETIT"), {pere}, 1060, 10, ER::Placee);
        SelectionRencontres().Vider(session);
        SelectionRencontres().AjouterRencontre(a);
        SelectionRencontres().AjouterRencontre(b);
        affichage.emplace("RENC.RENC.LISTE", GenreAffichageRencontres::Rencontres);
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_NE(affichage->Fiche(), nullptr);
    }
    void TearDown() override
    {
        // Reverse of SetUp: the display goes while the selection and the base it was opened over
        // still exist.
        affichage.reset();
        // The selection outlives the fixture, so a fresh one keeps these meeting numbers from
        // reaching the next test.
        SelectionRencontres() = TSelectionRencontres{};
        BaseRencontres::TearDown();
    }

    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};

    // The meetings list the current display of the program's workgroups.
    std::optional<vok::test::LieuDeTest> affichage;
    uint32_t session = 0, a = 0, b = 0, c = 0;
};

TEST_F(CommandesRencontresTest, TheLocksEditAndExtractItemsActOnTheSelectedMeetings)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    vok::test::LancerElementDeMenu("CmdVerrouillerRencontreSelection");
    EXPECT_EQ(EtatDeRencontre(a), ER::Verrouillee);
    // Comparing the whole vector also proves that exactly one message was shown.
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinAffRencontreConfimerVerrouillage") + " " +
                                                          TraduireCle("WinAffRencontreDesRencontresSelectionnees")});
    messages.Effacer();
    // Both selected meetings are locked by now, so the command answers with the refusal alone.
    vok::test::LancerElementDeMenu("CmdDepositionnerRencontresSelectionnees");
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{
                                     TraduireCle("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes") +
                                     "."});
    vok::test::LancerElementDeMenu("CmdDeverrouillerRencontreSelection");
    EXPECT_EQ(EtatDeRencontre(a), ER::Placee);
    EXPECT_EQ(EtatDeRencontre(b), ER::Placee);

    // Out of the extraction: the selected ones leave it, the other stays.
    vok::test::LancerElementDeMenu("CmdEnleverSelection");
    EXPECT_EQ(Lue(a).Extraite, 0);
    EXPECT_EQ(Lue(b).Extraite, 0);
    EXPECT_EQ(Lue(c).Extraite, 1);
    vok::test::LancerElementDeMenu("CmdToutExtraire");
    EXPECT_EQ(Lue(a).Extraite, 1);

    // Drops whatever the unlock and extraction commands recorded, so that only the deletion's
    // question is compared.
    messages.Effacer();
    vok::test::LancerElementDeMenu("CmdSupprimerSelectionPourRencontre");
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinAffRencontreConfirmerSuppressionLesRencontres")});
    // Nothing reselects a and b after SetUp: the selection has survived their leaving the
    // extraction.
    EXPECT_FALSE(AccesRencontre::Chercher(a));
    EXPECT_FALSE(AccesRencontre::Chercher(b));
    EXPECT_TRUE(AccesRencontre::Chercher(c));
    // Deletion must also empty the selection, or it would keep numbers of meetings that no longer
    // exist.
    EXPECT_TRUE(SelectionRencontres().Rencontres().empty());
}

} // namespace test_commandes_rencontres
