/*
 * Tests the test helpers themselves: each case lets a helper die in an inner scope, then checks
 * from outside that the message box, the disk or the base slot was put back.
 */
#include "datafile/BaseCourante.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace vok::test;

TEST(OutilsDeTest, NestedRecordersAnswerInTurnAndPutTheOuterOneBack)
{
    MessagesEnregistres dehors;
    {
        MessagesEnregistres dedans(ResultatMessage::Non);
        // Queued answers go first, then the constructor's: "un" takes Oui, "deux" falls back to
        // Non although its box has only OK.
        dedans.Repondre({ResultatMessage::Oui});
        EXPECT_EQ(AfficherMessage(true, "un", "titre", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3),
                  ResultatMessage::Oui);
        EXPECT_EQ(AfficherMessage(true, "deux", "", true, 0, BoutonsMessage::OK, 0), ResultatMessage::Non);
        ASSERT_EQ(dedans.Nombre(), 2u);
        EXPECT_EQ(dedans.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
        EXPECT_EQ(dedans.Recus[0].Genre, 3);
        // The title is joined by "|" only when there is one.
        EXPECT_EQ(dedans.Textes(), (std::vector<std::string>{"titre|un", "deux"}));
    }
    EXPECT_EQ(AfficherMessage(true, "trois", "", true, 0, BoutonsMessage::OK, 0), ResultatMessage::OK);
    EXPECT_EQ(dehors.Textes(), std::vector<std::string>{"trois"});
}

TEST(OutilsDeTest, TemporaryFolderGoesEvenWhenLockedAgainstWriting)
{
    fs::path chemin;
    {
        DossierTemporaire d("vok-outils");
        chemin = d.Chemin();
        fs::create_directories(d / "sous");
        EcrireFichier(d / "sous" / "f", "abc");
        EXPECT_EQ(LireFichier(d / "sous" / "f"), "abc");
        // Without write permission on "sous", an ordinary user cannot unlink "f", so a plain
        // recursive removal would fail.
        fs::permissions(d / "sous", fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_FALSE(fs::exists(chemin));
}

TEST(OutilsDeTest, BaseFromDescriptionIsFreedWithItsSlotAndTheCurrentNumberKept)
{
    GardeEmplacementBase courante(2);
    {
        // Slot 5 is filled while 2 stays current; Idents given as 3, 1 come back ascending, and
        // the empty PROFESSEUR still counts as a table.
        BaseDeTest base(5, {{"ELEVE", {3, 1}}, {"PROFESSEUR", {}}});
        EXPECT_EQ(NumeroBaseCourante, 2);
        EXPECT_EQ(BasesOuvertes()[5].get(), &base.Base());
        EXPECT_EQ(base.Idents("ELEVE"), (std::vector<uint32_t>{1, 3}));
        EXPECT_TRUE(base.Idents("PROFESSEUR").empty());
        EXPECT_EQ(base.Base().NombreTables(), 2);
    }
    EXPECT_EQ(BasesOuvertes()[5], nullptr);
}
