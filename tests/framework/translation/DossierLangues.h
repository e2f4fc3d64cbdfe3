#pragma once

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Crochets.h"
#include "framework/base/TableTraductions.h"
#include "support/DossierTemporaire.h"

// A data folder of the test's own, made the installation's for the time of a test, with the
// dictionary and the loaded language started over before and after; the loaders' reports are kept.
class DossierLangues : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(Racine / "lang");
        if (const char* d = std::getenv("VOK_DATA_DIR"))
            AncienDossier = d;
        ::setenv("VOK_DATA_DIR", Racine.c_str(), 1);
        JournalInstalle.emplace(CrochetsDeLaTraduction().Journal,
                                TJournal([this](const std::string& l) { Journal.push_back(l); }));
        // The user's locale is French whatever the machine says.
        AncienneLocale = icu::Locale::getDefault();
        UErrorCode err = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("fr_FR"), err);
        ReinitialiserDictionnaire();
    }

    void TearDown() override
    {
        ReinitialiserDictionnaire();
        UErrorCode err = U_ZERO_ERROR;
        icu::Locale::setDefault(AncienneLocale, err);
        JournalInstalle.reset();
        if (AncienDossier.empty())
            ::unsetenv("VOK_DATA_DIR");
        else
            ::setenv("VOK_DATA_DIR", AncienDossier.c_str(), 1);
    }

    // Writes a file under data/lang/.
    void Ecrire(const std::string& chemin, const std::string& contenu)
    {
        const auto p = Racine / "lang" / chemin;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << contenu;
    }

    vok::test::DossierTemporaire dossier{"vok-langues"};
    const std::filesystem::path& Racine = dossier.Chemin();
    std::string AncienDossier;
    std::optional<TInstallationCrochet<TJournal>> JournalInstalle;
    icu::Locale AncienneLocale;
    std::vector<std::string> Journal;

    // The reports of the loaders, without the lines that name the module loaded.
    std::vector<std::string> Rapports() const
    {
        std::vector<std::string> r;
        for (const std::string& l : Journal)
            if (l.rfind("Chargement de ", 0) != 0)
                r.push_back(l);
        return r;
    }
};

constexpr uint32_t LocaleFrFR = 0x040C;
constexpr uint32_t LocaleFrCA = 0x0C0C;
constexpr uint32_t LocaleEnUS = 0x0409;
constexpr uint32_t LocaleDeDE = 0x0407;
