#pragma once

// The base of the meetings' tests: the tables of one slot over the school year from 2 September 2024, with the
// resources a test adds by name and the sessions it makes; the cascades of the meetings' tables put back at the end.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinSessionRencontre.h"
#include "model/calendar/Periodes.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "support/CalendrierDeTest.h"
#include "support/EleveDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vok::test {

class BaseRencontres : public TablesDeTest {
protected:
    explicit BaseRencontres(int32_t slot)
        : TablesDeTest(
              slot,
              {&TableSessionRencontre, &TableProfesseur, &TableSalle, &TableClasse, &TableResponsable, &TableEleve})
    {
    }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        PreparerAnneeScolaire2024();
        SessionRencontreCourante() = 0;
    }
    void TearDown() override
    {
        SessionRencontreCourante() = 0;
        TablesDeTest::TearDown();
    }

    static uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "")) << nom;
        return Courant(TableProfesseur);
    }
    static uint32_t Salle(const std::string& nom)
    {
        EXPECT_TRUE(CreerSalle(nom)) << nom;
        return Courant(TableSalle);
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom)) << nom;
        return Courant(TableClasse);
    }
    static uint32_t Responsable(const std::string& nom)
    {
        EXPECT_TRUE(CreerResponsable(nom, "", "", CiviliteSansLibelle())) << nom;
        return Courant(TableResponsable);
    }
    // A session of the year (17:00, 120 minutes unless said) on a day of October 2024.
    static uint32_t Session(const std::string& nom, int32_t debut = 1020, int32_t duree = 120,
                            double jour = EncodeDate(2024, 10, 15))
    {
        EXPECT_TRUE(CreerSessionRencontre(nom, jour, debut, duree, 5, 0)) << nom;
        return Courant(TableSessionRencontre);
    }
    // The minutes [debut, fin) set in a map.
    static TCarteMinutes Minutes(int32_t debut, int32_t fin)
    {
        TCarteMinutes carte{};
        for (int32_t m = debut; m < fin; ++m)
            FixerMinute(carte, m, true);
        return carte;
    }
    // The minutes set in the map of the owner in the session, as [first, last] runs.
    static std::string Plages(uint32_t session, uint8_t genre, uint32_t element)
    {
        const TCarteMinutes carte = CarteDe(session, genre, element);
        std::string texte;
        for (int32_t m = 0; m < 1440; ++m) {
            if (!MinuteIndisponible(carte, m))
                continue;
            int32_t fin = m;
            while (fin + 1 < 1440 && MinuteIndisponible(carte, fin + 1))
                ++fin;
            texte += (texte.empty() ? "" : " ") + std::to_string(m) + "-" + std::to_string(fin);
            m = fin;
        }
        return texte;
    }
};

} // namespace vok::test
