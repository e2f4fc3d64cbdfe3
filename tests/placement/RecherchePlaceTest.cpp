/*
 * Checks the map of excluded starts, addressed by weeks, day and slot, first on maps made with
 * course 0, then on maps made for a real course. Without a course, exclusions come only from the
 * test's own calls, and a copy drops them. With one, construction already excludes starts from the
 * course's length and its teacher's unavailabilities, and a copy keeps them.
 */
#include <gtest/gtest.h>

#include "placement/model/ContextePlacementModele.h"
#include "placement/moves/RecherchePlace.h"
#include "support/EcolePlacement.h"

namespace test_recherche_place {

using S = TypeDomaineHebdomadaire;

// Packs slot numbers into 64-bit words: 200 sets bit 8 of word 3 (200 >> 6 = 3, 200 & 63 = 8). A
// repeated slot changes nothing, since bits are OR-ed in.
TCreneaux Creneaux(std::initializer_list<uint32_t> liste)
{
    TCreneaux c{};
    for (uint32_t s : liste)
        c[s >> 6] |= uint64_t{1} << (s & 63);
    return c;
}

// A map without a course reads nothing of the placement: a program that never started it makes one.
TEST(RecherchePlace, AMapWithoutACourseNeedsNoPlacementContext)
{
    // Reads the installed context before it is set to null and reinstalls it on scope exit, so
    // later tests find it again.
    struct TRemise {
        TContextePlacementModele& Installe = ContexteModeleInstalle();
        ~TRemise() { InstallerContexteModele(&Installe); }
    } remise;
    InstallerContexteModele(nullptr);
    TRecherchePlace carte(ContextePlacement(), 4, 0, S::DeA(1, 20), 5);
    carte.Exclure(S::DeA(5, 5), 2, true, 1);
    EXPECT_TRUE(carte.EstExclue(S::DeA(5, 5), 2, 1));
}

TEST(RecherchePlace, ExclusionsAndTheDaySummary)
{
    TRecherchePlace carte(ContextePlacement(), 4, 0, S::DeA(1, 20), 5);
    EXPECT_FALSE(carte.EstExclue(S::Vide(), 0, 0));
    const S s5 = S::DeA(5, 5);
    for (uint32_t creneau : {0u, 1u, 3u})
        carte.Exclure(s5, 2, true, creneau);
    EXPECT_FALSE(carte.JourComplet(5, 2));
    EXPECT_FALSE(carte.EstExclue(s5, 2, 2));
    carte.Exclure(s5, 2, true, 2);
    EXPECT_TRUE(carte.JourComplet(5, 2)) << "the day's last free slot";
    EXPECT_TRUE(carte.EstExclue(S::DeA(3, 6), 2, 2)) << "one week of those asked is enough";
    EXPECT_FALSE(carte.EstExclue(S::DeA(6, 52), 2, 2));
    EXPECT_FALSE(carte.EstExclue(s5, 1, 2));
    // Lifting one slot must reopen the day's summary while slot 2 stays excluded.
    carte.Exclure(s5, 2, false, 1);
    EXPECT_FALSE(carte.JourComplet(5, 2));
    EXPECT_FALSE(carte.EstExclue(s5, 2, 1));
    EXPECT_TRUE(carte.EstExclue(s5, 2, 2));

    // Weeks outside the map and slots beyond the day are left alone.
    carte.Exclure(S::DeA(30, 30), 0, true, 1);
    EXPECT_FALSE(carte.EstExclue(S::DeA(30, 30), 0, 1));
    carte.Exclure(s5, 0, true, 4);
    EXPECT_FALSE(carte.EstExclue(s5, 0, 4));
    // Slots 0 to 3 fill the four-slot day; 200 lies past its end and must be dropped.
    carte.ExclureCreneaux(S::DeA(7, 8), 3, Creneaux({0, 1, 2, 3, 200}));
    EXPECT_TRUE(carte.JourComplet(8, 3));
    EXPECT_FALSE(carte.EstExclue(S::DeA(7, 8), 3, 200));

    const TRecherchePlace copie(carte);
    EXPECT_FALSE(copie.EstExclue(s5, 2, 2)) << "a map without course copies nothing";
}

class RecherchePlaceCours : public vok::test::EcolePlacement {};

TEST_F(RecherchePlaceCours, StartsPastTheDayAndOverUnavailabilitiesAreExcludedFromCreation)
{
    const uint32_t cours = Cours(3, {{GProf, prof2}});
    const S semaines = S::DeA(1, 30);
    // With 10 slots a day, a course of 3 can start at 7 at the latest (7 + 3 = 10).
    TRecherchePlace carte(ContextePlacement(), 10, cours, semaines, 5);
    for (uint32_t jour = 0; jour < 5; ++jour) {
        EXPECT_TRUE(carte.EstExclue(S::DeA(1, 1), jour, 8)) << jour;
        EXPECT_TRUE(carte.EstExclue(S::DeA(30, 30), jour, 9)) << jour;
        EXPECT_FALSE(carte.EstExclue(semaines, jour, 7)) << jour;
    }

    // The first teacher is never there at the first two places of Monday: a course of 2 of his may not
    // start at either; the copy keeps it.
    const uint32_t sien = Cours(2, {{GProf, prof1}});
    TRecherchePlace lui(ContextePlacement(), uint32_t(InfosBase().NombrePlacesParJour), sien, S::Toutes(), 5);
    EXPECT_TRUE(lui.EstExclue(S::DeA(9, 9), 0, 0));
    EXPECT_TRUE(lui.EstExclue(S::DeA(9, 9), 0, 1));
    EXPECT_FALSE(lui.EstExclue(S::Toutes(), 0, 2));
    EXPECT_FALSE(lui.EstExclue(S::Toutes(), 1, 0));
    const TRecherchePlace copie(lui);
    EXPECT_TRUE(copie.EstExclue(S::DeA(9, 9), 0, 1));
    // The day's last slot is too late for a course of 2, on a day without the teacher's Monday
    // absence.
    EXPECT_TRUE(copie.EstExclue(S::DeA(9, 9), 1, uint32_t(InfosBase().NombrePlacesParJour) - 1));
}

} // namespace test_recherche_place
