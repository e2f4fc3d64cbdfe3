#include <gtest/gtest.h>

#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "placement/model/Contraintes.h"
#include "placement/model/EvaluationRessource.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"

namespace test_evaluation_ressource {

using namespace vok::test;

// A day of the given places taken.
TPlacesJour Places(std::initializer_list<uint32_t> places)
{
    TPlacesJour r;
    for (uint32_t p : places)
        r.Inclure(p);
    return r;
}

class EvaluationRessource : public EcolePlacement {
protected:
    // An evaluation without a resource, on a day of the given length and places per hour.
    static TEvaluationRessource Evaluation(uint8_t genre, uint32_t placesParJour, uint32_t placesParHeure)
    {
        TEvaluationRessource e(0, 0, genre, S::Toutes());
        e.Genre = genre;
        e.Parametres.PlacesParJour = placesParJour;
        e.Parametres.PlacesParHeure = placesParHeure;
        e.Parametres.FinMatin = e.Parametres.DebutApresMidi = placesParJour / 2;
        e.Parametres.FinPlage = placesParJour;
        return e;
    }
};

TEST_F(EvaluationRessource, LesCompteursDUneJournee)
{
    struct Cas {
        const char* Quoi;
        uint32_t PlacesParHeure;
        TPlacesJour O;
        int32_t C1, C2, C5, C9;
    };
    const Cas cas[] = {
        {"journée libre", 2, {}, 100, 0, 5, 0},
        // Courses at both edges: a gap of 3 places is 3 half-hours, odd.
        {"trou de 3 places", 2, Places({0, 1, 5, 6, 7}), 0, 3, 0, 1},
        {"trou d'une place au quart d'heure", 4, Places({0, 1, 3, 4, 5, 6, 7}), 0, 1, 0, 1},
        // Free edges: 2 places at the start (2 half-hours, 4) and 2 at the end (4).
        {"bords libres", 2, Places({2, 3, 4, 5}), 8, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const TEvaluationRessource e = Evaluation(GenreRessource::Professeur, 8, c.PlacesParHeure);
        const TCompteursJour k = e.StatistiquesJour(0, c.O, {}, {}, {});
        EXPECT_EQ(k[1], c.C1);
        EXPECT_EQ(k[2], c.C2);
        EXPECT_EQ(k[3], c.C2);
        EXPECT_EQ(k[5], c.C5);
        EXPECT_EQ(k[9], c.C9);
        EXPECT_EQ(k[0] + k[7] + k[8], 0);
    }
    // Wished places taken, and the twin week's places free here.
    const TEvaluationRessource e = Evaluation(GenreRessource::Classe, 8, 2);
    const TCompteursJour k = e.StatistiquesJour(0, Places({2, 3}), Places({4, 5, 6}), Places({6}), Places({3, 4}));
    EXPECT_EQ(k[6], 1);
    EXPECT_EQ(k[10], 2) << "places 4 and 5: the unavailable place 6 does not count";
}

TEST_F(EvaluationRessource, LePoidsDUnePlaceSelonLeGenre)
{
    // A free day lost costs the free-day weight; a room never pays it, nor the wish weight.
    struct Cas {
        uint8_t Genre;
    };
    const std::array<int32_t, 11> criteres{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
    for (const Cas& c : {Cas{GenreRessource::Classe}, Cas{GenreRessource::Salle}}) {
        TEvaluationRessource e = Evaluation(c.Genre, 8, 2);
        e.Parametres.Criteres = criteres;
        e.Duree = 2;
        e.NoterVoeux(0, 1, S::Toutes());
        // Course at places 0-1 of Monday: c1 100 -> 36 (6 places free at the end, 6 half-hours), c5 5 -> 0,
        // c6 0 -> 2.
        const int32_t attendu = 30 * (36 - 100) / 100 + (c.Genre == GenreRessource::Salle ? 0 : 3 * -5 + 2 * 15);
        EXPECT_EQ(e.EvaluerPlace(1, 1, nullptr, 0), attendu) << int(c.Genre);
    }
    // A teacher's free-day weight grows with the days its service leaves free.
    TEvaluationRessource e = Evaluation(GenreRessource::Professeur, 8, 2);
    e.Parametres.Criteres = criteres;
    e.Parametres.NombreJours = 5;
    e.Parametres.HeuresParJour = 4;
    e.Parametres.MinutesHeure = 60;
    e.MinutesCoursProfesseur = 240; // one day's worth: H = 120, v = 5 - 2 = 3
    e.Duree = 2;
    EXPECT_EQ(e.EvaluerPlace(1, 1, nullptr, 0), 30 * (36 - 100) / 100 + 50 * 3 * -5);
    e.MinutesCoursProfesseur = 1200; // v <= 0: the free day is worth nothing
    EXPECT_EQ(e.EvaluerPlace(1, 1, nullptr, 0), 30 * (36 - 100) / 100);
}

TEST_F(EvaluationRessource, UnBoutImpairEtLesBornes)
{
    TEvaluationRessource e = Evaluation(GenreRessource::Salle, 8, 2);
    e.Parametres.Criteres[4] = -200;
    e.Duree = 2;
    e.NoterOccupation(0, 1, S::Toutes());
    e.NoterOccupation(6, 7, S::Toutes());
    // An even course at an odd place leaves half-hour stubs; at an even place it does not.
    const int32_t pair = e.EvaluerPlace(1, 1, nullptr, 2);
    const int32_t impair = e.EvaluerPlace(1, 1, nullptr, 3);
    EXPECT_EQ(impair - pair, -200 + 0) << "c1 and the gaps do not weigh for a room";
    e.Parametres.BorneInferieure = -50;
    EXPECT_EQ(e.EvaluerPlace(1, 1, nullptr, 3), -50);
}

TEST_F(EvaluationRessource, LesSemainesHorsDomaineNeSontJamaisPenaliseesEtLAvantEstGarde)
{
    TEvaluationRessource e(0, 0, GenreRessource::Classe, SemainesA());
    e.Parametres.Criteres = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
    TValeursPlaces valeurs(dimensions, ContextePlacement().ReserveVI);
    TContexteContraintes contexte(dimensions);
    contexte.Cours = c3;
    contexte.Duree = 2;
    valeurs.Initialiser(&contexte, nullptr, false, S::Toutes());
    e.EvaluerRessource(valeurs, contexte, S::Toutes(), nullptr);
    // The last place of a day is out of the grid for a course of 2 places.
    for (uint32_t p = 0; p < valeurs.NombrePlaces(); ++p)
        if (p % 8 < 7) {
            EXPECT_EQ(valeurs.Valeur(2, p), 0) << p;
            EXPECT_NE(valeurs.Valeur(1, p), 0) << p;
        }
    EXPECT_EQ(e.CalculsAvant(), 26u * 5) << "one day's before counters for all its start places";

    // One place only.
    TValeursPlaces une(dimensions, ContextePlacement().ReserveVI);
    contexte.Options = OptionsContexte::PlaceUnique;
    contexte.Place = 10;
    une.Initialiser(&contexte, nullptr, false, S::Toutes());
    e.EvaluerRessource(une, contexte, S::Toutes(), nullptr);
    EXPECT_NE(une.Valeur(1, 10), 0);
    EXPECT_EQ(une.Valeur(1, 11), 0);
}

TEST_F(EvaluationRessource, UneRessourceDonneeLitSesDisponibilitesEtSesCours)
{
    // The first teacher: unavailable at places 0-1 of Monday, courses c1 (2-3),
    // c2 (9) and c9 (30) over the year.
    TEvaluationRessource e(0, prof1, GenreRessource::Professeur, S::Toutes());
    EXPECT_EQ(e.Ressource, prof1);
    EXPECT_TRUE(e.Jour(5, 0).Indisponibles.Contient(0));
    EXPECT_TRUE(e.Jour(5, 0).Indisponibles.Contient(1));
    EXPECT_EQ(e.Jour(5, 0).Occupees, Places({2, 3}));
    EXPECT_EQ(e.Jour(5, 1).Occupees, Places({1}));
    EXPECT_EQ(e.Jour(5, 3).Occupees, Places({6}));
    EXPECT_TRUE(e.Jour(5, 0).Matin);
    EXPECT_FALSE(e.Jour(5, 0).ApresMidi);
    TEvaluationRessource::TJoursTravailles jours{};
    e.JoursTravaillesDuDomaine(jours);
    EXPECT_EQ(jours[4][0], 0b0011) << "mornings of Monday and Tuesday";
    EXPECT_EQ(jours[4][2], 0b1000) << "the afternoon of Thursday";

    // A part of class is evaluated as its class, with its wishes.
    TEvaluationRessource p(0, partie1, GenreRessource::Partie, S::Toutes());
    EXPECT_EQ(p.Genre, GenreRessource::Classe);
    EXPECT_EQ(p.Ressource, classe1);
    EXPECT_TRUE(p.Jour(1, 1).Voeux.Contient(0));
    EXPECT_TRUE(p.Jour(1, 1).Voeux.Contient(1));
}

// A week of a class without a paired week takes the first week of the other half that the weeks and
// the displayed period hold, and only when the class's calendar holds the week.
TEST_F(EvaluationRessource, LaSemaineJumelleDUneClasseSuitSonCalendrierEtLaPeriode)
{
    S impaires, paires;
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 ? impaires : paires) = (w % 2 ? impaires : paires) | S::DeA(w, w);
    Installer(InfosBase().SemainesQ1, impaires);
    Installer(InfosBase().SemainesQ2, paires);
    Installer(CorrespondanceSemaines(), std::array<uint32_t, 52>{});
    Installer(SemainesCourantes(), S::Vide());
    TEvaluationRessource e(0, classe1, GClasse, S::Toutes());
    e.Ressource = classe1;
    EXPECT_EQ(e.SemaineJumelle(3, S::Toutes(), GClasse), 2);
    EXPECT_EQ(e.SemaineJumelle(3, S::Toutes(), GProf), 3);
    SemainesCourantes() = S::DeA(4, 52);
    EXPECT_EQ(e.SemaineJumelle(3, S::Toutes(), GClasse), 4);
    SemainesCourantes() = S::Vide();

    // A calendar of the second half-year only: week 3 is not the class's.
    ASSERT_TRUE(CreerCalendrier("Second semestre", 0, 1));
    const uint32_t calendrier = CalendrierDuRang(1);
    ASSERT_NE(calendrier, 0u);
    ASSERT_TRUE(CreerPeriode("S2", S::DeA(27, 52), calendrier));
    auto* classes = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(classes, classe1));
    classes->Calendrier = calendrier;
    ASSERT_TRUE(XiModifier(classes));
    EXPECT_EQ(e.SemaineJumelle(3, S::Toutes(), GClasse), 3);
    EXPECT_EQ(e.SemaineJumelle(29, S::Toutes(), GClasse), 2);
}

} // namespace test_evaluation_ressource
