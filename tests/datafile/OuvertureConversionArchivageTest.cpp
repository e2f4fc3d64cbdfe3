#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include "framework/base/DateUtils.h"
#include "framework/files/VclFichi.h"
#include "framework/time/VCLTimer.h"
#include "settings/InfosBase.h"
#include "framework/files/Registre.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The whole road of an opening: the kernel's opening loads the base, its after-load hook completes and
// converts it, and its opening controls run the steps after loading, among them the archive at opening
// and the arming of both timers.
class OuvertureConversionArchivage : public ::testing::Test {
protected:
    // The test's clock and conversion step; the start-up's come back when the test ends.
    std::optional<TInstallationCrochet<std::function<double()>>> horloge;
    std::optional<TInstallationCrochet<TEtapeConversion>> etape;
    vok::test::DossierTemporaire Racine{"vok-ouverture-archivage"};
    const fs::path DossierInitial = fs::current_path();
    vok::test::GardeEmplacementBase principale{0};
    vok::test::MessagesEnregistres boite;
    std::string AncienXdg;
    std::vector<int32_t> Conversions;

    void SetUp() override
    {
        if (const char* v = getenv("XDG_DATA_HOME"))
            AncienXdg = v;
        setenv("XDG_DATA_HOME", (Racine / "donnees").c_str(), 1);
        // Again now that the user's data folder is the test's: the archive folder's default comes from it.
        InitialiserInfosBase(0);
        ModeProgramme = ModesProgramme::Normal;
        horloge.emplace(CrochetsDArchivage().Horloge, [] { return EncodeDateTime(2026, 9, 5, 14, 0, 0, 0); });
        etape.emplace(EtapesDeConversion()[size_t(EtapeConversion::PrecisionsSalleGroupe)],
                      [this](const TContexteConversion& c) { Conversions.push_back(c.NumeroBase); });
    }
    void TearDown() override
    {
        {
            BaseCouranteGuard courante(0);
            ToutesBasesModifiees = false;
            EntreeFichierBase(0).SetModifie(false);
            FermerBase();
            LibererVerrou(NomBaseCourante());
        }
        etape.reset();
        horloge.reset();
        FinaliserArchivage();
        FixerNomBaseCourante("");
        fs::current_path(DossierInitial);
        if (AncienXdg.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", AncienXdg.c_str(), 1);
    }

    // A base file of the current format written from a spare slot.
    std::string CreerBase(const std::string& nom)
    {
        const std::string chemin = Racine.Fichier(nom);
        {
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserToutesLesTables(); // as a new base: opening it adds nothing
            FixerNomBaseCourante(chemin);
            EXPECT_TRUE(EnregistrerBaseCourante());
            DetruireToutesLesTables();
        }
        FixerNomBaseCourante("");
        return chemin;
    }
};

TEST_F(OuvertureConversionArchivage, OpeningTheMainBaseConvertsArchivesAndArmsTheTimers)
{
    const std::string chemin = CreerBase("College.vok");
    ASSERT_TRUE(fs::exists(chemin)) << chemin;
    Conversions.clear();
    ASSERT_TRUE(OuvrirBase(chemin, true)) << ::testing::PrintToString(boite.Textes());
    EXPECT_EQ(Conversions, (std::vector<int32_t>{0}));

    // Defaults: daily at 13:00; opened at 14:00 with no archive of today.
    const fs::path archives(DossierArchivesParDefaut());
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(archives))
        noms.insert(e.path().filename().string());
    EXPECT_EQ(noms, (std::set<std::string>{"College_05092026_14h00.arch"}));
    std::ifstream a(archives / "College_05092026_14h00.arch", std::ios::binary), b(chemin, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));

    EXPECT_TRUE(TimerArchivage().Enabled());
    EXPECT_EQ(TimerArchivage().Interval(), 23u * 3'600'000);
    EXPECT_TRUE(TimerSauvegarde().Enabled());
    EXPECT_EQ(TimerSauvegarde().Interval(), 1'800'000u);
    EXPECT_EQ(boite.Nombre(), 0u) << ::testing::PrintToString(boite.Textes());

    // The next day at 13:00 the timer saves the open base into a second archive, and its own file
    // name stays the base's.
    CrochetsDArchivage().Horloge = [] { return EncodeDateTime(2026, 9, 6, 13, 0, 0, 0); };
    TimerArchivage().Tick();
    ASSERT_TRUE(fs::exists(archives / "College_06092026_13h00.arch"));
    EXPECT_EQ(fs::file_size(archives / "College_06092026_13h00.arch"), fs::file_size(chemin));
    EXPECT_EQ(BaseCourante()->NomFichier, chemin);
    EXPECT_EQ(TimerArchivage().Interval(), 86'400'000u);
}

} // namespace
