// The free rooms of the room search: start places, occurrences, room groups, capacities, the halves of
// the fortnight and the course given.

#include "courses/SallesLibres.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_salles_libres {

using namespace vok::test;

class SallesLibres : public EcolePlacement {
protected:
    // A course of its own teacher holding the room at the place over the weeks.
    uint32_t Occuper(uint32_t salle, uint32_t place, uint32_t duree, const S& semaines,
                     uint8_t periode = PeriodeCours::SemaineAB)
    {
        const uint32_t cours = Cours(duree, {{GSalle, salle}}, periode);
        Placer(cours, place, semaines);
        return cours;
    }
    static size_t Fois(const std::vector<uint32_t>& liste, uint32_t salle)
    {
        return size_t(std::count(liste.begin(), liste.end(), salle));
    }
    TRechercheSalles recherche;
    TPlacesLibres libres;
};

TEST_F(SallesLibres, UnSpanQuiDepasseLaJourneeNEstJamaisListe)
{
    const uint32_t libre = Salle("Libre");
    recherche.Duree = 3;
    PlacesLibresSalle(libre, recherche, libres);
    ASSERT_EQ(libres.Demis[0].size(), 40u);
    for (uint32_t place = 0; place < 40; ++place)
        EXPECT_EQ(Fois(libres.Salles(1, place), libre), place % 8 <= 5 ? 1u : 0u) << place;
    // Weekly: half 2 is never filled.
    for (uint32_t place = 0; place < 40; ++place)
        EXPECT_TRUE(libres.Salles(2, place).empty());
}

TEST_F(SallesLibres, UneSalleDePlusieursOccurrencesEstListeeParOccurrenceLibre)
{
    const uint32_t amphi = Salle("Amphi", 3);
    Occuper(amphi, 0, 1, S::Toutes());
    PlacesLibresSalle(amphi, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), amphi), 2u);
    EXPECT_EQ(Fois(libres.Salles(1, 1), amphi), 3u);
    // Two places: the busy first one rules.
    recherche.Duree = 2;
    libres.Vider();
    PlacesLibresSalle(amphi, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), amphi), 2u);
}

TEST_F(SallesLibres, UneSalleDeGroupeSuitSonGroupe)
{
    // S101 is busy at 2-3 (c1), its group "Sciences" at 17-18 (c4).
    PlacesLibresSalle(salle1, recherche, libres);
    EXPECT_TRUE(libres.Salles(1, 2).empty());
    EXPECT_TRUE(libres.Salles(1, 17).empty());
    EXPECT_EQ(Fois(libres.Salles(1, 0), salle1), 1u);
    // The count drawn takes a listed room group once.
    EXPECT_EQ(NombreSallesAffichees({salleGroupe, salle1}), 1u);
    EXPECT_EQ(NombreSallesAffichees({salle1, salle2}), 2u);
    EXPECT_EQ(NombreSallesAffichees({salle2, salle2}), 2u);
}

TEST_F(SallesLibres, LesDemiesDeLaQuinzaine)
{
    const uint32_t labo = Salle("Labo");
    Occuper(labo, 0, 1, SemainesB(), PeriodeCours::SemaineB);
    recherche.Frequence = 0;
    PlacesLibresSalle(labo, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), labo), 1u);
    EXPECT_EQ(Fois(libres.Salles(2, 0), labo), 0u);
    EXPECT_EQ(Fois(libres.Salles(2, 1), labo), 1u);
    // Every week: a room busy in the weeks B does not take a weekly course.
    recherche.Frequence = 2;
    libres.Vider();
    PlacesLibresSalle(labo, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), labo), 0u);
    EXPECT_EQ(Fois(libres.Salles(1, 1), labo), 1u);
}

// A base without fortnights: its weeks belong to neither half and still count (every room was free).
TEST_F(SallesLibres, UneBaseSansQuinzainesCompteSesSemaines)
{
    const uint32_t labo = Salle("Labo");
    Occuper(labo, 0, 1, S::Toutes());
    InfosBase().SemainesQ1 = S::Vide();
    InfosBase().SemainesQ2 = S::Vide();
    PlacesLibresSalle(labo, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), labo), 0u);
    EXPECT_EQ(Fois(libres.Salles(1, 1), labo), 1u);
}

// A half is listed only over weeks looked at: a span meeting none of the weeks shown lists nothing (it listed
// every room, free by default); weekly, the weeks of one half are enough.
TEST_F(SallesLibres, SansSemaineRegardeeRienNEstListe)
{
    const uint32_t libre = Salle("Libre");
    struct Cas {
        const char* nom;
        S semaines;
        uint8_t frequence;
        bool demi1, demi2;
    };
    const std::vector<Cas> cas = {
        {"aucune semaine, hebdomadaire", S::Vide(), 2, false, false},
        {"aucune semaine, quinzaine", S::Vide(), 0, false, false},
        {"semaines A, hebdomadaire", SemainesA(), 2, true, false},
        {"semaines A, quinzaine", SemainesA(), 0, true, false},
        {"semaines B, quinzaine", SemainesB(), 0, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        recherche.Semaines = c.semaines;
        recherche.Frequence = c.frequence;
        libres.Vider();
        EXPECT_EQ(ParcourirSallesRecherchees(SourceSalles::Selection, {libre}, 0, recherche, libres),
                  c.demi1 || c.demi2);
        for (uint32_t place = 0; place < 40; ++place) {
            EXPECT_EQ(Fois(libres.Salles(1, place), libre), c.demi1 ? 1u : 0u) << place;
            EXPECT_EQ(Fois(libres.Salles(2, place), libre), c.demi2 ? 1u : 0u) << place;
        }
    }
    // The same for a course given.
    const uint32_t cours = Cours(1, {{GProf, prof2}});
    recherche.Semaines = S::Vide();
    libres.Vider();
    EXPECT_FALSE(ParcourirSallesRecherchees(SourceSalles::Selection, {libre}, cours, recherche, libres));
}

TEST_F(SallesLibres, UneSalleSansCapaciteEstToujoursCherchee)
{
    const uint32_t sans = Salle("SansCapacite");
    const uint32_t petite = Salle("Petite");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), petite));
    ASSERT_TRUE(ModifierCapaciteSalleCourante(10));
    recherche.CapaciteMinimale = 20;
    EXPECT_TRUE(ParcourirSallesRecherchees(SourceSalles::Selection, {sans, petite}, 0, recherche, libres));
    EXPECT_EQ(Fois(libres.Salles(1, 0), sans), 1u);
    EXPECT_EQ(Fois(libres.Salles(1, 0), petite), 0u);
    // Every room of the base: the no-name room is never searched.
    libres.Vider();
    ParcourirSallesRecherchees(SourceSalles::Toutes, {}, 0, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), SalleSansNom()), 0u);
    EXPECT_EQ(Fois(libres.Salles(1, 0), sans), 1u);
}

TEST_F(SallesLibres, LeCoursDonneNeCherchePasSaPropreSalle)
{
    PlacesLibresSallePourCours(salle1, c1, recherche, libres);
    for (uint32_t place = 0; place < 40; ++place)
        EXPECT_TRUE(libres.Salles(1, place).empty()) << place;
    // Another room is searched for it.
    const uint32_t libre = Salle("Libre");
    PlacesLibresSallePourCours(libre, c1, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), libre), 1u);
}

// The course's first place must be allowed by the current place values in the week looked at; the later
// places of the span are not asked.
TEST_F(SallesLibres, LaPremierePlaceSuitLesValeursDesPlaces)
{
    struct Garde {
        ~Garde() { ContextePlacement().Valeurs.reset(); }
    } garde;
    ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
    for (int32_t semaine = 1; semaine <= 52; semaine += 2)
        ContextePlacement().Valeurs->Interdire(semaine, 4, {}, false, 0);
    const uint32_t libre = Salle("Libre");
    const uint32_t cours = Cours(2, {{GProf, prof2}});
    recherche.Duree = 2;
    recherche.Frequence = 0;
    PlacesLibresSallePourCours(libre, cours, recherche, libres);
    // Weeks A are forbidden at place 4: not in half 1, still in half 2.
    EXPECT_EQ(Fois(libres.Salles(1, 4), libre), 0u);
    EXPECT_EQ(Fois(libres.Salles(2, 4), libre), 1u);
    // Starting at 3, place 4 is the second of the span.
    EXPECT_EQ(Fois(libres.Salles(1, 3), libre), 1u);
    // Without a course the values are not asked.
    libres.Vider();
    PlacesLibresSalle(libre, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 4), libre), 1u);
}

// The course's own occurrence of a room of 3 occurrences is counted once, whether it is placed or not.
TEST_F(SallesLibres, LesOccurrencesDuCoursDonneNeComptentQuUneFois)
{
    const uint32_t amphi = Salle("Amphi", 3);
    const uint32_t cours = Cours(1, {{GProf, prof2}, {GSalle, amphi}});
    Occuper(amphi, 5, 1, S::Toutes());
    PlacesLibresSallePourCours(amphi, cours, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), amphi), 2u);
    EXPECT_EQ(Fois(libres.Salles(1, 5), amphi), 1u);
    // Placed at 0: the occupancy there holds it already, elsewhere it is taken from the count.
    Placer(cours, 0, S::Toutes());
    libres.Vider();
    PlacesLibresSallePourCours(amphi, cours, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), amphi), 2u);
    EXPECT_EQ(Fois(libres.Salles(1, 1), amphi), 2u);
    EXPECT_EQ(Fois(libres.Salles(1, 5), amphi), 1u);
}

// The course given is out of the occupancy while the search runs: at a span meeting its own places only
// its own occurrence is taken, once, and another course's occurrence next to it still counts.
TEST_F(SallesLibres, LeCoursDonneSortDeLOccupationPendantLaRecherche)
{
    const uint32_t amphi = Salle("Amphi", 2);
    const uint32_t cours = Cours(2, {{GProf, prof2}, {GSalle, amphi}});
    Placer(cours, 0, S::Toutes());
    Occuper(amphi, 2, 1, S::Toutes());
    recherche.Duree = 2;
    PlacesLibresSallePourCours(amphi, cours, recherche, libres);
    EXPECT_EQ(Fois(libres.Salles(1, 0), amphi), 1u);
    // 1-2: the course's own at 1, the other course's at 2: no occurrence left.
    EXPECT_EQ(Fois(libres.Salles(1, 1), amphi), 0u);
    EXPECT_EQ(Fois(libres.Salles(1, 3), amphi), 1u);
}

} // namespace test_salles_libres
