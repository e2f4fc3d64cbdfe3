/*
 * Checks the dialog that sets which services a list shows. Each test arms a scripted answer
 * through Repondre, then calls the code that opens the dialog. The answer runs in the dialog's
 * place, records the boxes offered, and returns OK or Cancel. The tests then compare that record
 * with the settings left behind.
 */
#include <gtest/gtest.h>

#include "forecast/services/WinServi.h"
#include "forecast/ui/OptionsServicesAffiches.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "support/GardeValeur.h"

#include <string>
#include <vector>

namespace test_options_services {

class OptionsServicesAffichees : public ::testing::Test {
protected:
    // The answer captures the fixture by pointer, so it must not outlive the test.
    void TearDown() override { ReponseOptionsServices() = nullptr; }

    // The dialog's run: the boxes it shows and their states, the named boxes clicked, then OK or Cancel.
    void Repondre(std::vector<std::string> clics, bool ok)
    {
        ReponseOptionsServices() = [this, clics, ok](TQxSkinBoiteDeDialogueNCheckBox& boite) {
            noms.clear();
            for (int32_t i = 1; i <= boite.NombreControles(); ++i)
                noms.push_back(boite.NomControle(i).toStdString());
            coches.clear();
            // Read before the clicks, so `coches` holds the states the dialog opened with.
            for (const std::string& n : noms)
                coches.push_back(boite.CaseCochee(QString::fromStdString(n)));
            // A click inverts the box, so naming one twice leaves it as it was.
            for (const std::string& n : clics)
                boite.SetCaseCochee(QString::fromStdString(n), !boite.CaseCochee(QString::fromStdString(n)));
            return ok;
        };
    }

    // Each test starts from default settings, whatever ran before.
    vok::test::GardeValeur<TReglagesServices> reglages{ReglagesServices(), TReglagesServices{}};
    std::vector<std::string> noms;
    std::vector<bool> coches;
};

// The teaching panel of the teacher sheet opens both options through its hook, the displays one each.
TEST_F(OptionsServicesAffichees, TheTeacherSheetAsksForBothOptionsAndConfirmingKeepsTheBoxes)
{
    const auto& regler = CrochetsDeLEnseignementProfesseur().ReglerListeServices;
    const auto& nulle = CrochetsDeLEnseignementProfesseur().AfficherPonderationNulle;
    ASSERT_TRUE(regler);
    ASSERT_TRUE(nulle);
    EXPECT_FALSE(nulle());
    Repondre({"Pond"}, true);
    EXPECT_TRUE(regler());
    EXPECT_EQ(noms, (std::vector<std::string>{"Pond", "Extr"}));
    EXPECT_EQ(coches, (std::vector<bool>{false, false}));
    EXPECT_TRUE(nulle());
    EXPECT_FALSE(ReglagesServices().SeulementCoursExtraits);
    // Cancelled: nothing changes, whatever was clicked.
    Repondre({"Pond", "Extr"}, false);
    // The boxes reopen on the confirmed state, Pond ticked; the clicks turn Pond off and Extr on,
    // which Cancel drops.
    EXPECT_FALSE(regler());
    EXPECT_EQ(coches, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ReglagesServices().AvecPonderationNulle);
    EXPECT_FALSE(ReglagesServices().SeulementCoursExtraits);
}

TEST_F(OptionsServicesAffichees, EachDisplayShowsItsOwnOption)
{
    struct Cas {
        uint8_t Options;
        std::vector<std::string> Noms;
    };
    for (const Cas& c : {Cas{OptionsServices::PonderationNulle, {"Pond"}}, Cas{OptionsServices::CoursExtraits, {"Extr"}}}) {
        Repondre(c.Noms, true);
        EXPECT_TRUE(ParametrerListeServices(c.Options));
        EXPECT_EQ(noms, c.Noms);
    }
    // Pond was not shown in the second pass, yet keeps the value confirmed in the first.
    EXPECT_TRUE(ReglagesServices().AvecPonderationNulle);
    EXPECT_TRUE(ReglagesServices().SeulementCoursExtraits);
}

} // namespace test_options_services
