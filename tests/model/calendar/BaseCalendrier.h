#pragma once

// A base slot holding the calendar tables, with a small calendar table and course side of the
// test's own behind the hooks, recording what the calendar units ask of them.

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

struct CalendrierDeTest {
    uint32_t Ident;
    std::string Libelle;
    int32_t Modele;
    int32_t Rang;
};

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
    for (uint32_t i = 0; i < pile.Nombre(); ++i)
        noms += (i ? "/" : "") + std::string(pile.Nom(i));
    TraitementsVus().push_back(noms);
}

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

    std::vector<CalendrierDeTest> calendriers;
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
        infos.NombreSemaines = NombreSemaines();
        SemainesFeriees() = {};
        InitialiserTranslations();
        // The calendar table and course side of the test's own, put back when the test ends.
        CrochetsCalendriers c = CrochetsDesCalendriers();
        c.CalendrierExiste = [this](uint32_t n) { return n >= 1 && n <= calendriers.size(); };
        c.IdentDeCalendrier = [this](uint32_t n) { return n >= 1 && n <= calendriers.size() ? calendriers[n - 1].Ident : 0; };
        c.CalendrierDIdent = [this](uint32_t ident) {
            for (size_t i = 0; i < calendriers.size(); ++i)
                if (calendriers[i].Ident == ident)
                    return uint32_t(i + 1);
            return uint32_t(0);
        };
        c.LibelleCalendrier = [this](uint32_t n) { return calendriers.at(n - 1).Libelle; };
        c.ModeleCalendrier = [this](uint32_t n) { return n <= calendriers.size() ? calendriers[n - 1].Modele : -1; };
        c.NombreDeCalendriers = [this] { return int32_t(calendriers.size()); };
        c.CalendrierDeRang = [this](int32_t rang) {
            for (size_t i = 0; i < calendriers.size(); ++i)
                if (calendriers[i].Rang == rang)
                    return uint32_t(i + 1);
            return uint32_t(0);
        };
        c.RangCalendrier = [this](uint32_t n) { return n >= 1 && n <= calendriers.size() ? calendriers[n - 1].Rang : 0; };
        c.ExisteCalendrierTrimestriel = [this] {
            for (const auto& cal : calendriers)
                if (cal.Modele == 0)
                    return true;
            return false;
        };
        calendriersInstalles.emplace(CrochetsDesCalendriers(), std::move(c));
        CrochetsCoursCalendrier cours = CrochetsDesCours();
        cours.RemplacerAlternanceDesCours = [this](uint32_t a, uint32_t r) {
            coursRemplaces.push_back(std::to_string(a) + "->" + std::to_string(r));
        };
        coursInstalles.emplace(CrochetsDesCours(), std::move(cours));
        marquage.emplace(CrochetsDesModifications().MarquerModifiee, NoterTraitement);
        TraitementsVus().clear();
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }

    void TearDown() override
    {
        garde.reset();
        LibererEmplacementBase(Slot + 1); // the second base of a merge
        marquage.reset();
        coursInstalles.reset();
        calendriersInstalles.reset();
        DetruireTranslations();
    }

    virtual int32_t NombreSemaines() const { return 36; }

    uint32_t AjouterCalendrier(const std::string& libelle, int32_t modele)
    {
        calendriers.push_back({uint32_t(100 + calendriers.size()), libelle, modele, int32_t(calendriers.size() + 1)});
        return uint32_t(calendriers.size());
    }

    uint32_t Periode(const std::string& libelle, int32_t premiere, int32_t derniere, uint32_t calendrier)
    {
        EXPECT_TRUE(CreerPeriode(libelle, TypeDomaineHebdomadaire::DeA(premiere, derniere), calendrier)) << libelle;
        return PeriodeCourante();
    }

    uint32_t Alternance(const std::string& code)
    {
        XiPositionGuard g(HandleAlternances());
        return ChercherAlternanceDeCode(code) ? AlternanceCourante() : 0;
    }

private:
    std::optional<TInstallationCrochet<CrochetsCalendriers>> calendriersInstalles;
    std::optional<TInstallationCrochet<CrochetsCoursCalendrier>> coursInstalles;
    std::unique_ptr<GardeEmplacementBase> garde;
};

} // namespace vok::test
