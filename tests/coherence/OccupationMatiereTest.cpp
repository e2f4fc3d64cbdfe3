// What one subject holds while the subject check fills a class's half-days (closed half-days, maxima), and
// the combinations of days without two consecutive ones.

#include <gtest/gtest.h>

#include "coherence/OccupationMatiere.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <memory>
#include <set>
#include <vector>

namespace test_occupation_matiere {

constexpr int32_t Slot = 23;
constexpr uint32_t A = 11, B = 12;

class OccupationMatiereTest : public ::testing::Test {
protected:
    // Days of 16 places: a morning of 8, an afternoon of 8.
    std::unique_ptr<TVZones> Zones(int32_t jours)
    {
        TypeInfosBase& r = InfosBase(Slot);
        r.NombrePlacesParJour = 16;
        r.NombreJours = jours;
        r.DernierJour = jours - 1;
        r.MiJournee.DebutMiJournee = 8;
        r.MiJournee.DebutApresMidi = 8;
        r.MiJournee.AvecDemiPension = false;
        r.MatinsFermes.fill(false);
        r.ApresMidisFermes.fill(false);
        r.JoursDemiPension.fill(false);
        auto z = std::make_unique<TVZones>(nullptr);
        z->Construire(Slot);
        return z;
    }
    TVContrainteMatiere C(uint32_t m1, uint32_t m2, uint8_t genre, int32_t valeur = -1)
    {
        return TVContrainteMatiere(nullptr, 1, m1, m2, genre, valeur);
    }
    static std::set<uint32_t> Fermees(const TVOccupationMatiere& o)
    {
        std::set<uint32_t> r;
        for (uint32_t z = 0; z < NumeroZone::NombreMax; ++z)
            if (o.Fermee(z))
                r.insert(z);
        return r;
    }
    vok::test::GardeEmplacementBase garde{Slot};
};

TEST_F(OccupationMatiereTest, ConstraintsCloseHalfDaysOrSetMaxima)
{
    auto zones = Zones(5);
    const uint32_t mardiMatin = NumeroZone::Matin(1), deux = 2;

    // Kind 0 on one subject: after its first course in a half-day, that half-day is closed to it...
    const TVContrainteMatiere seule = C(A, A, GenreContrainteMatiere::MemeDemiJournee);
    TVOccupationMatiere a(*zones, nullptr, &deux, &seule, mardiMatin, A);
    EXPECT_EQ(Fermees(a), (std::set<uint32_t>{mardiMatin}));
    EXPECT_FALSE(a.OccupationPermet(mardiMatin, 1));
    EXPECT_TRUE(a.OccupationPermet(NumeroZone::ApresMidi(1), 1));
    // ...and both half-days for a course spread over the day.
    TVZoneJournee journee;
    journee.Initialiser(*zones, true, 0, 0, 1);
    TVOccupationMatiere etale(*zones, &journee, &deux, &seule, mardiMatin, A);
    EXPECT_EQ(Fermees(etale), (std::set<uint32_t>{mardiMatin, NumeroZone::ApresMidi(1)}));

    // Kind 2 between A and B: a course of A on Tuesday morning closes Monday, Tuesday and Wednesday to B,
    // not to A.
    const TVContrainteMatiere deuxJours = C(A, B, GenreContrainteMatiere::DeuxJours);
    TVOccupationMatiere b(*zones, nullptr, nullptr, &deuxJours, mardiMatin, B);
    EXPECT_EQ(Fermees(b), (std::set<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(b.OccupationPermet(NumeroZone::Matin(3), 1));
    TVOccupationMatiere pasA(*zones, nullptr, nullptr, &deuxJours, mardiMatin, A);
    EXPECT_TRUE(Fermees(pasA).empty());
    // On a seven-day week the first day closes the last one too.
    auto semaine = Zones(7);
    TVOccupationMatiere lundi(*semaine, nullptr, nullptr, &deuxJours, NumeroZone::Matin(0), B);
    EXPECT_EQ(Fermees(lundi), (std::set<uint32_t>{0, 1, 2, 3, 12, 13}));

    // Kind 1 closes the day.
    const TVContrainteMatiere jour = C(A, B, GenreContrainteMatiere::MemeJour);
    TVOccupationMatiere j(*zones, nullptr, nullptr, &jour, mardiMatin, B);
    EXPECT_EQ(Fermees(j), (std::set<uint32_t>{2, 3}));

    // Kind 4, 3 places per half-day between A and B: B's occupation counts A's 2 places of that morning, so
    // a course of 2 places of B is refused there and one of 1 place passes.
    const TVContrainteMatiere cumul = C(A, B, GenreContrainteMatiere::MaxDemiJournee, 3);
    TVOccupationMatiere parB(*zones, nullptr, nullptr, &cumul, mardiMatin, B);
    parB.EnregistrerMatiere(mardiMatin, 2, nullptr);
    EXPECT_EQ(parB.Limites[0], 3u);
    EXPECT_EQ(parB.Limites[1], SansLimite);
    EXPECT_FALSE(parB.OccupationPermet(mardiMatin, 2));
    EXPECT_TRUE(parB.OccupationPermet(mardiMatin, 1));
    EXPECT_TRUE(parB.OccupationPermet(NumeroZone::Matin(2), 2)) << "another morning holds nothing of B";
    // A limit never stops the first course of an empty half-day.
    TVOccupationMatiere vide(*zones, nullptr, nullptr, &cumul, mardiMatin, B);
    EXPECT_TRUE(vide.OccupationPermet(mardiMatin, 5));

    // Kind 5: the day's two halves count together; the smaller limit stays.
    const TVContrainteMatiere parJour = C(A, B, GenreContrainteMatiere::MaxJour, 4), plusLarge = C(A, B, 5, 9);
    TVOccupationMatiere d(*zones, nullptr, nullptr, &parJour, mardiMatin, B);
    d.AppliquerContrainteMatiere(mardiMatin, plusLarge, nullptr);
    d.EnregistrerMatiere(NumeroZone::ApresMidi(1), 3, nullptr);
    EXPECT_EQ(d.Limites[2], 4u);
    EXPECT_FALSE(d.OccupationPermet(mardiMatin, 2));
    EXPECT_TRUE(d.OccupationPermet(mardiMatin, 1));
    // Succession and "none" change nothing.
    for (uint8_t g : {GenreContrainteMatiere::Succession, GenreContrainteMatiere::Aucune}) {
        const TVContrainteMatiere rien = C(A, B, g, 1);
        TVOccupationMatiere o(*zones, nullptr, nullptr, &rien, mardiMatin, B);
        EXPECT_TRUE(Fermees(o).empty());
        EXPECT_EQ(o.Limites, (TLimitesZone{SansLimite, SansLimite, SansLimite}));
    }
}

TEST_F(OccupationMatiereTest, ACourseOverTheDayIsCutToWhatTheMaximaLeave)
{
    auto zones = Zones(5);
    const TVContrainteMatiere cumul = C(A, B, GenreContrainteMatiere::MaxDemiJournee, 3);
    TVOccupationMatiere o(*zones, nullptr, nullptr, &cumul, 2, B);
    o.AppliquerContrainteMatiere(3, cumul, nullptr); // the same limit in the afternoons
    o.EnregistrerMatiere(2, 1, nullptr);

    TVZoneJournee j;
    j.Initialiser(*zones, true, 0, 0, 1);
    std::array<uint32_t, NumeroZone::Taille> placees{};
    ASSERT_TRUE(j.Initialiser(placees));
    // The morning holds 1 of 3: 2 places left there, the afternoon is empty: 8.
    EXPECT_TRUE(o.OccupationPermetJournee(2, 10, &j));
    EXPECT_EQ(j.Reste(0), 2u);
    EXPECT_EQ(j.Reste(2), 10u);
    EXPECT_FALSE(o.OccupationPermetJournee(2, 11, &j));

    // Recording over the day counts a course in both halves, with their parts.
    j.Repartir(2, 10, nullptr);
    o.EnregistrerMatiere(2, 10, &j);
    EXPECT_EQ(o.Nombres[2], 2u);
    EXPECT_EQ(o.Nombres[3], 1u);
    EXPECT_EQ(o.Durees[2] + o.Durees[3], 11u);
}

TEST(Combi2Jours, MaximalSetsWithoutConsecutiveDays)
{
    const TCombi2Jours cinq(0x1F);
    ASSERT_EQ(cinq.Nombre(), 4);
    EXPECT_EQ(cinq.Masque(0), 0b10101); // Monday, Wednesday, Friday
    EXPECT_EQ(cinq.Masque(1), 0b01001); // Monday, Thursday
    EXPECT_EQ(cinq.Masque(2), 0b01010); // Tuesday, Thursday
    EXPECT_EQ(cinq.Masque(3), 0b10010); // Tuesday, Friday
    EXPECT_EQ(cinq.Masque(4), 0);
    EXPECT_EQ(cinq.Masque(-1), 0);

    // Seven days wrap: no set holds both Sunday and Monday; the seven sets of three days.
    const TCombi2Jours sept(0x7F);
    ASSERT_EQ(sept.Nombre(), 7);
    std::set<int> vus;
    for (int32_t i = 0; i < sept.Nombre(); ++i) {
        const uint8_t m = sept.Masque(i);
        EXPECT_EQ(std::popcount(unsigned(m)), 3);
        EXPECT_FALSE((m & 1) && (m & 0x40)) << int(m);
        EXPECT_EQ(m & (m >> 1), 0) << int(m);
        vus.insert(m);
    }
    EXPECT_EQ(vus.size(), 7u);

    // Bit k is the k-th day of the grid: without Wednesday, Tuesday and Thursday are not neighbours.
    const TCombi2Jours sansMercredi(0b11011);
    EXPECT_EQ(sansMercredi.Masque(0), 0b0101); // Monday and Thursday as the 1st and 3rd grid days

    int32_t curseur = -1;
    int32_t n = 0;
    while (cinq.Suivant(curseur))
        ++n;
    EXPECT_EQ(n, 4);
    EXPECT_EQ(curseur, -1);
}

} // namespace test_occupation_matiere
