/*
 * Provides the fixture of the calendar tests. SetUp takes a slot, describes a year of 52 weeks in
 * it, puts recorders on two hooks and then builds the tables; TearDown releases the slots and
 * takes the recorders off. Tests create records through small helpers that answer record numbers,
 * and read what was recorded in coursRemplaces or through TraitementVu.
 */
#pragma once

// A base slot holding the calendar tables under the start-up's hooks, recording the treatments that
// mark the base modified and the alternations replaced in the courses.

#include "framework/base/Crochets.h"
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "datafile/CadreTables.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vok::test {

// One list for the whole program, which outlives each test; SetUp therefore empties it.
inline std::vector<std::string>& TraitementsVus()
{
    static std::vector<std::string> vus;
    return vus;
}

// Every change that marks the base modified: the treatments on the stack, outermost first.
inline void NoterTraitement()
{
    const TPileTraitements& pile = PileDesTraitements();
    std::string noms;
    // A change made by treatment B inside treatment A is noted as A/B.
    for (uint32_t i = 0; i < pile.Nombre(); ++i)
        noms += (i ? "/" : "") + std::string(pile.Nom(i));
    TraitementsVus().push_back(noms);
}

// Searches inside each noted path, so a treatment is found at any depth; a part of a name matches
// too.
inline bool TraitementVu(const std::string& nom)
{
    for (const std::string& vu : TraitementsVus())
        if (vu.find(nom) != std::string::npos)
            return true;
    return false;
}

class BaseCalendrier : public ::testing::Test {
protected:
    std::optional<TInstallationCrochet<std::function<void()>>> marquage;
    static constexpr int32_t Slot = 7;
    // Monday 2 September 2024.
    const double Lundi = EncodeDate(2024, 9, 2);

    MessagesEnregistres boite;
    std::vector<std::string> coursRemplaces;

    void SetUp() override
    {
        garde = std::make_unique<GardeEmplacementBase>(Slot);
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = Lundi;
        infos.DateFinAnnee = Lundi + 363;
        // Set before the tables are initialised, since the default numerators depend on it.
        infos.NombreSemaines = NombreSemaines();
        SemainesFeriees() = {};
        InitialiserTranslations();
        // Recorders in front of the real routines, which still run.
        CrochetsCoursCalendrier& cours = CrochetsDesCours();
        // The lambda copies the hook into reel before the recorder is installed, so reel is the
        // earlier routine and calling it does not come back here.
        coursInstalles.emplace(cours.RemplacerAlternanceDesCours,
                               [this, reel = cours.RemplacerAlternanceDesCours](uint32_t a, uint32_t r) {
                                   coursRemplaces.push_back(std::to_string(a) + "->" + std::to_string(r));
                                   if (reel)
                                       reel(a, r);
                               });
        marquage.emplace(CrochetsDesModifications().MarquerModifiee, [reel = CrochetsDesModifications().MarquerModifiee] {
            NoterTraitement();
            if (reel)
                reel();
        });
        TraitementsVus().clear();
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }

    void TearDown() override
    {
        garde.reset();
        LibererEmplacementBase(Slot + 1); // the second base of a merge
        marquage.reset();
        // This recorder keeps a pointer to the fixture, so it is removed while the fixture still
        // exists.
        coursInstalles.reset();
        DetruireTranslations();
    }

    // A derived fixture can give another count of working weeks, which SetUp reads before it
    // builds the tables.
    virtual int32_t NombreSemaines() const { return 36; }

    // A calendar of the base, ranked after those there are; answers its record number.
    uint32_t AjouterCalendrier(const std::string& libelle, int32_t modele)
    {
        EXPECT_TRUE(CreerCalendrier(libelle, uint8_t(modele), NombreCalendriers() + 1)) << libelle;
        // The creation leaves the new record current, and its number is read from there.
        return XiNumeroCourant(cadre::Handle(TableCalendrier));
    }

    uint32_t Periode(const std::string& libelle, int32_t premiere, int32_t derniere, uint32_t calendrier)
    {
        EXPECT_TRUE(CreerPeriode(libelle, TypeDomaineHebdomadaire::DeA(premiere, derniere), calendrier)) << libelle;
        return PeriodeCourante();
    }

    uint32_t Alternance(const std::string& code)
    {
        // The guard puts the table's position back on return, so a test that wants this
        // alternation as the current one must still read it with XiLireArticle. An unknown code
        // gives 0.
        XiPositionGuard g(HandleAlternances());
        return ChercherAlternanceDeCode(code) ? AlternanceCourante() : 0;
    }

private:
    std::optional<TInstallationCrochet<std::function<void(uint32_t, uint32_t)>>> coursInstalles;
    std::unique_ptr<GardeEmplacementBase> garde;
};

} // namespace vok::test
