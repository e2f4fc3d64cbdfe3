#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Quinzaines.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using vok::test::DossierTemporaire;
using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;

// A base created or opened as the program does it, with nothing installed but the answers of the user.
class DemarrageTest : public ::testing::Test {
protected:
    DossierTemporaire dossier{"vok_demarrage"};
    MessagesEnregistres messages;
    std::vector<std::string> fichiersChoisis;

    TInstallationCrochet<std::function<std::optional<std::string>(const TDemandeFichier&)>> choix{
        CrochetsOuverture().ChoisirFichierEnregistrement, [this](const TDemandeFichier&) -> std::optional<std::string> {
            if (fichiersChoisis.empty())
                return std::nullopt;
            std::string r = fichiersChoisis.front();
            fichiersChoisis.erase(fichiersChoisis.begin());
            return r;
        }};
    TInstallationCrochet<std::function<bool(const std::string&)>> amovible{CrochetsOuverture().LecteurAmovible,
                                                                           [](const std::string&) { return false; }};
    GardeEmplacementBase principale{0};

    void TearDown() override
    {
        FermerBase();
        LibererVerrou(NomBaseCourante());
        FixerNomBaseCourante("");
    }

    std::string Chemin(const std::string& nom) const { return dossier.Fichier(nom); }
};

// Days since 1899-12-30, a Saturday: the remainder by 7 gives Monday as 2, Wednesday as 4.
int JourDeSemaine(double date)
{
    return int(std::fmod(date, 7.0));
}

TEST_F(DemarrageTest, NewBaseHasItsYearFortnightsAndHalfBoardValues)
{
    fichiersChoisis = {Chemin("neuve")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    const TypeInfosBase& r = InfosBase();
    EXPECT_NE(r.DateDebutAnnee, 0);
    EXPECT_EQ(JourDeSemaine(r.DateDebutAnnee), 2) << "l'année commence un lundi";
    EXPECT_EQ(r.DateFinAnnee - r.DateDebutAnnee, 363);
    EXPECT_EQ(r.OptionAnnee, 1);
    EXPECT_EQ(r.CouleursQuinzaines[0], CouleurQ1ParDefaut);
    EXPECT_EQ(r.CouleursQuinzaines[1], CouleurQ2ParDefaut);
    EXPECT_FALSE(r.SemainesQ1.EstVide());
    EXPECT_FALSE(r.SemainesQ2.EstVide());
    EXPECT_TRUE((r.SemainesQ1 & r.SemainesQ2).EstVide());
    for (int jour = 1; jour <= 7; ++jour)
        EXPECT_EQ(r.JoursDemiPension[size_t(jour - 1)], jour <= r.NombreJours) << jour;
    EXPECT_FALSE(r.RecreationMatin);
    EXPECT_EQ(r.PlaceRecreationMatin, 255);
}

TEST_F(DemarrageTest, OpeningAlignsTheYearOnItsFirstDayAndCapsItsLength)
{
    const std::string chemin = Chemin("decalee.vok");
    {
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        InfosBase().DateDebutAnnee = 45000; // a Wednesday
        InfosBase().DateFinAnnee = 45400;
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(InfosBase().DateDebutAnnee, 44998); // the Monday before
    EXPECT_EQ(InfosBase().DateFinAnnee - InfosBase().DateDebutAnnee, 363);
}

} // namespace
