#pragma once

// The base of the meetings' tests: the tables of one slot over the school year from 2 September 2024, with the
// resources a test adds by name and the sessions it makes; the cascades of the meetings' tables put back at the end.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/calendar/Periodes.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "support/CalendrierDeTest.h"
#include "support/EleveDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <functional>
#include <tuple>
#include <vector>

namespace vok::test {

// The minutes [debut, fin) set in a map.
inline TCarteMinutes CarteDesMinutes(int32_t debut, int32_t fin)
{
    TCarteMinutes carte{};
    for (int32_t m = debut; m < fin; ++m)
        FixerMinute(carte, m, true);
    return carte;
}

// Records each placing asked of the meeting calculator, then lets the calculator do it.
struct PlacementsEnregistres {
    std::vector<std::tuple<uint32_t, uint8_t, int32_t, bool>> demandes;
    std::function<bool(uint32_t, uint8_t, int32_t, bool)> calculateur = CrochetsDesRencontres().PlacerRencontre;
    TInstallationCrochet<std::function<bool(uint32_t, uint8_t, int32_t, bool)>> installation{
        CrochetsDesRencontres().PlacerRencontre, [this](uint32_t n, uint8_t etat, int32_t place, bool manuel) {
            demandes.emplace_back(n, etat, place, manuel);
            return calculateur(n, etat, place, manuel);
        }};
};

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
    // The student's guardians record, met apart or not; the second guardian may be none.
    static void Gardiens(uint32_t eleve, uint32_t premier, uint32_t second, bool separes = false)
    {
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(premier));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(second));
        ASSERT_TRUE(ModifierRencontresSepareesCourant(separes));
    }
    // A meeting linked to the guardians given, placed at `place` in state 3 unless 1440.
    static uint32_t Rencontre(uint32_t session, uint32_t eleve, uint32_t professeur,
                              std::vector<uint32_t> gardiens = {}, int32_t place = PlaceRencontreAucune,
                              int32_t duree = 10, uint8_t etat = EtatRencontre::Placee)
    {
        EXPECT_TRUE(CreerRencontre(session, eleve, professeur));
        const uint32_t rencontre = Courant(TableRencontre);
        auto* r = AccesRencontre::Courant();
        r->Duree = duree;
        if (place != PlaceRencontreAucune) {
            r->Place = place;
            r->Etat = etat;
        }
        EXPECT_TRUE(XiModifier(r));
        for (uint32_t g : gardiens)
            EXPECT_TRUE(CreerLienResponsable(rencontre, g));
        EXPECT_TRUE(AccesRencontre::Chercher(rencontre));
        return rencontre;
    }
    static TRencontre Lue(uint32_t rencontre) { return LireRencontre(rencontre); }
    // The session 17:00-19:00 made current, of MARTIN and of two students of 3A: DURAND (her father) and PETIT
    // (his mother), as session, teacher, students and guardians.
    static std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t> SoireeDeMartin()
    {
        const uint32_t session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        const uint32_t martin = Professeur("MARTIN");
        const uint32_t classe = Classe("3A");
        const uint32_t durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        const uint32_t petit = AjouterEleveDeTest("PETIT", "Tom", classe);
        return {session, martin, durand, petit, Responsable("DURAND"), Responsable("PETIT")};
    }

    static TCarteMinutes Minutes(int32_t debut, int32_t fin) { return CarteDesMinutes(debut, fin); }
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
