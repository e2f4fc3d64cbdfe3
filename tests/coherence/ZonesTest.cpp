// The half-days of the week as the checker builds them from the grid parameters: capacities, day tables,
// neighbours, shortened days, lost places, orders, and the whole-day zone.

#include <gtest/gtest.h>

#include "coherence/DomaineFrequence.h"
#include "coherence/Zones.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace test_zones_verif {

constexpr int32_t Slot = 21;

struct Grille {
    int32_t P = 16, M = 8, A = 9, Jours = 5;
    std::vector<int32_t> MatinsFermes, ApresMidisFermes, JoursDP;
    std::vector<ServiceDP> Services;
};

Grille G(int32_t p, int32_t m, int32_t a, int32_t jours, std::vector<int32_t> matinsFermes = {},
         std::vector<int32_t> apresMidisFermes = {}, std::vector<int32_t> joursDP = {}, std::vector<ServiceDP> services = {})
{
    Grille g;
    g.P = p;
    g.M = m;
    g.A = a;
    g.Jours = jours;
    g.MatinsFermes = std::move(matinsFermes);
    g.ApresMidisFermes = std::move(apresMidisFermes);
    g.JoursDP = std::move(joursDP);
    g.Services = std::move(services);
    return g;
}

void Appliquer(const Grille& g)
{
    TypeInfosBase& r = InfosBase(Slot);
    r.NombrePlacesParJour = g.P;
    r.NombreJours = g.Jours;
    r.DernierJour = g.Jours - 1;
    r.MiJournee.DebutMiJournee = uint32_t(g.M);
    r.MiJournee.DebutApresMidi = uint32_t(g.A);
    r.MatinsFermes.fill(false);
    r.ApresMidisFermes.fill(false);
    r.JoursDemiPension.fill(false);
    for (int32_t d : g.MatinsFermes)
        r.MatinsFermes[size_t(d)] = true;
    for (int32_t d : g.ApresMidisFermes)
        r.ApresMidisFermes[size_t(d)] = true;
    for (int32_t d : g.JoursDP)
        r.JoursDemiPension[size_t(d)] = true;
    r.MiJournee.AvecDemiPension = !g.Services.empty();
    r.MiJournee.ServicesDP = {};
    for (size_t i = 0; i < g.Services.size(); ++i)
        r.MiJournee.ServicesDP[i] = g.Services[i];
}

class ZonesTest : public ::testing::Test {
protected:
    std::unique_ptr<TVZones> Construire(const Grille& g)
    {
        Appliquer(g);
        auto z = std::make_unique<TVZones>(nullptr);
        z->Construire(Slot);
        return z;
    }
    vok::test::GardeEmplacementBase garde{Slot};
};

ServiceDP Service(uint32_t debut, uint32_t fin, bool actif = true)
{
    ServiceDP s;
    s.Debut = debut;
    s.Fin = fin;
    s.Actif = actif;
    return s;
}

TEST_F(ZonesTest, CapacitiesAndDayTablesFromTheGrid)
{
    struct Cas {
        std::string nom;
        Grille grille;
        uint32_t zone;
        std::array<uint32_t, 3> capacites;
        uint8_t travaillee, coupe;
        uint32_t jour0, jour1; // the zone's entry of the two day tables
    };
    const ServiceDP tot = Service(6, 7), tard = Service(9, 10), inactif = Service(12, 2, false);
    const Cas cas[] = {
        // mid = (8 + 9 + 1) / 2 = 9, afternoon 16 - 9 = 7.
        {"milieu arrondi, matin", {}, 0, {9, 8, 9}, 1, 1, 16, 16},
        {"milieu arrondi, après-midi", {}, 1, {7, 7, 8}, 1, 1, 16, 16},
        // mid 8; the services widen both halves of the half-board days (the inactive one counts for nothing).
        {"demi-pension, matin", G(16, 6, 10, 5, {}, {}, {0, 1}, {tot, tard, inactif}), 2, {9, 6, 10}, 1, 0, 0, 18},
        {"demi-pension, après-midi", G(16, 6, 10, 5, {}, {}, {0, 1}, {tot, tard, inactif}), 3, {9, 6, 10}, 1, 0, 0, 18},
        {"demi-pension, jour sans service", G(16, 6, 10, 5, {}, {}, {0, 1}, {tot, tard, inactif}), 4, {8, 6, 10}, 1, 1, 16, 16},
        // A closed afternoon: the morning keeps the whole break, is not cut and enters neither table.
        {"après-midi fermé, matin", G(16, 8, 10, 5, {}, {1}), 2, {10, 8, 10}, 1, 0, 0, 0},
        {"après-midi fermé", G(16, 8, 9, 5, {}, {1}), 3, {0, 0, 0}, 0, 0, 0, 0},
        {"matin fermé, après-midi", G(16, 8, 9, 5, {3}), 7, {8, 7, 8}, 1, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto zones = Construire(c.grille);
        const TVZone* z = zones->Zone(c.zone);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Capacites, c.capacites);
        EXPECT_EQ(z->Travaillee, c.travaillee);
        EXPECT_EQ(z->CoupeAuMilieu, c.coupe);
        EXPECT_EQ(zones->Capacite0[c.zone], c.capacites[0]);
        EXPECT_EQ(zones->CapacitesJour[0][c.zone], c.jour0);
        EXPECT_EQ(zones->CapacitesJour[1][c.zone], c.jour1);
    }
}

TEST_F(ZonesTest, CountersAndSmallestCapacity)
{
    auto zones = Construire(G(16, 8, 9, 5, {}, {1}));
    EXPECT_EQ(zones->CapacitesJour[0][NumeroZone::CompteurMatins], 4u);
    EXPECT_EQ(zones->CapacitesJour[0][NumeroZone::CompteurApresMidis], 4u);
    EXPECT_EQ(zones->PlusPetiteCapacite0, 7u);
    EXPECT_EQ(zones->DerniereZone, 9u);
    EXPECT_EQ(zones->Zones.Nombre(), 10);

    // No worked half-day: nothing is smallest, the day tables stay empty.
    auto fermee = Construire(G(16, 8, 9, 2, {0, 1}, {0, 1}));
    EXPECT_EQ(fermee->PlusPetiteCapacite0, SansLimite);
    EXPECT_EQ(fermee->CapacitesJour[1][NumeroZone::CompteurMatins], 0u);
}

TEST_F(ZonesTest, NeighboursOfTheWeek)
{
    auto six = Construire(G(16, 8, 9, 6));
    EXPECT_EQ(six->DerniereZone, 11u);
    EXPECT_EQ(six->ZoneJourSuivant(9), 11u);
    EXPECT_EQ(six->ZoneJourSuivant(11), NumeroZone::Aucune);
    EXPECT_EQ(six->ZoneJourPrecedent(0), NumeroZone::Aucune);
    EXPECT_EQ(six->ZoneJourPrecedent(3), 1u);

    auto sept = Construire(G(16, 8, 9, 7));
    EXPECT_EQ(sept->DerniereZone, 13u);
    EXPECT_EQ(sept->ZoneJourSuivant(13), 1u);
    EXPECT_EQ(sept->ZoneJourSuivant(12), 0u);
    EXPECT_EQ(sept->ZoneJourPrecedent(0), 12u);
    EXPECT_EQ(sept->ZoneJourPrecedent(1), 13u);
    EXPECT_EQ(sept->Zone(13)->ZoneSoeur(), sept->Zone(12));
}

TEST_F(ZonesTest, ShortenedCapacities)
{
    // P 10, M 5, A 5: mornings and afternoons of 5.
    auto zones = Construire(G(10, 5, 5, 2));
    struct Cas {
        uint8_t genre;
        uint32_t coupe, zone, attendue, soeur;
    };
    const Cas cas[] = {
        {0, 3, 0, 3, SansLimite}, // 2 usable places
        {0, 5, 0, 1, SansLimite}, // none
        {0, 7, 0, 1, 4},          // the cut reaches into the afternoon: 10 - 7 + 1
        {1, 2, 1, 4, SansLimite},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.coupe);
        for (auto& g : zones->Ecourtes)
            for (auto& w : g)
                for (auto& i : w)
                    i.fill(SansLimite);
        zones->InitialiserEcourtes(c.genre, c.coupe);
        for (uint8_t w = 0; w < 2; ++w)
            for (uint8_t i = 0; i < 4; ++i) {
                EXPECT_EQ(zones->Ecourtes[c.genre][w][i][c.zone], c.attendue);
                EXPECT_EQ(zones->Ecourtes[c.genre][w][i][NumeroZone::Soeur(c.zone)], c.soeur);
                EXPECT_EQ(zones->Ecourtes[c.genre][w][i][c.zone + 2], c.attendue) << "every day";
            }
    }
    EXPECT_EQ(CoderEcourte(2, 3), 20003u);
    EXPECT_EQ(CoderEcourte(0, 3), 0u);
    uint32_t jours = 0, place = 0;
    EXPECT_TRUE(DecoderEcourte(20003, jours, place));
    EXPECT_EQ(jours, 2u);
    EXPECT_EQ(place, 3u);
    EXPECT_FALSE(DecoderEcourte(0, jours, place));
    EXPECT_FALSE(DecoderEcourte(20000, jours, place));
}

// A frequency domain set by hand: its shortened days and lost places.
struct DomaineScripte final : IDomaineFrequence {
    uint32_t Matins = 0, ApresMidis = 0;
    std::set<uint32_t> Perdues; // lost in both weeks, for index 1 only
    uint8_t GenreRessource() const override { return 0; }
    bool LireEcourtes(uint32_t& matins, uint32_t& apresMidis) override
    {
        matins = Matins;
        apresMidis = ApresMidis;
        return Matins || ApresMidis;
    }
    bool PlacePerdue(uint8_t, uint8_t indice, uint32_t place) const override { return indice == 1 && Perdues.count(place); }
    void RemplirEchec(TVEchec&) override {}
};

TEST_F(ZonesTest, LostPlacesLowerTheShortenedCapacities)
{
    // P 10, M 5, A 5; day 1's afternoon closed.
    auto zones = Construire(G(10, 5, 5, 2, {}, {1}));
    DomaineScripte d;
    d.Matins = CoderEcourte(2, 3); // mornings start at place 3: 2 usable places
    d.Perdues = {4, 6, 10 + 7};   // day 0: morning place 4, afternoon place 6; day 1: a place of the closed afternoon
    TVParamTri* cle0 = zones->ParametresTri(0, 0);
    TOrdreZones ordre{};
    cle0->ActualiserOrdre({}, 1, {SansLimite, SansLimite, SansLimite}, ordre);
    ASSERT_TRUE(cle0->Tries[1]);
    zones->ParametresTri(2, 1);
    zones->PreparerLimites(d);
    EXPECT_EQ(zones->ParametresTri(0, 0), cle0) << "started afresh in place";
    EXPECT_FALSE(cle0->Tries[1]);
    EXPECT_EQ(zones->ParamsTri.Nombre(), 2);
    for (uint8_t w = 0; w < 2; ++w) {
        EXPECT_EQ(zones->Ecourtes[0][w][1][0], 2u) << "a lost place inside the shortened morning";
        EXPECT_EQ(zones->Ecourtes[0][w][2][0], 3u) << "other indexes keep theirs";
        EXPECT_EQ(zones->Perdues[w][0][0], 1u);
        EXPECT_EQ(zones->Perdues[w][0][1], 1u);
        EXPECT_EQ(zones->Perdues[w][0][3], 0u) << "places of closed half-days are not lost";
        EXPECT_EQ(zones->Zone(0)->Perdues[w][0], 1u);
    }
    EXPECT_EQ(zones->Zone(0)->Capacite(0, 1, 0), 4u);
    EXPECT_EQ(zones->Zone(0)->Capacite(0, 0, 0), 5u);

    // Every usable place of the shortened morning lost: it stays at 1, never below.
    d.Perdues = {3, 4};
    zones->PreparerLimites(d);
    EXPECT_EQ(zones->Ecourtes[0][0][1][0], 1u);
    // Without shortened days nothing is shortened.
    d.Matins = 0;
    zones->PreparerLimites(d);
    EXPECT_EQ(zones->Ecourtes[0][0][1][0], SansLimite);
    EXPECT_EQ(zones->ParamsTri.Nombre(), 2) << "fresh key-0 parameters for weeks A and B";
}

TEST_F(ZonesTest, OrdersOfZones)
{
    // All half-days of 8: the morning first, even days first, then the smaller day.
    auto zones = Construire(G(16, 8, 8, 5));
    const TOrdreZones attendu = {0, 4, 8, 2, 6, 1, 5, 9, 3, 7, 16, 16, 16, 16, 16, 16};
    EXPECT_EQ(zones->OrdreBase, attendu);

    // The same zone twice and empty entries: both kept, the empty ones last.
    TVListeZones liste;
    liste.Elements = {zones->Zone(3), nullptr, zones->Zone(0), zones->Zone(3), nullptr};
    liste.Trier(1, nullptr);
    EXPECT_EQ(liste.Elements,
              (std::vector<TVElementDe*>{zones->Zone(0), zones->Zone(3), zones->Zone(3), nullptr, nullptr}));
    TOrdreZones ordre{};
    liste.ExtraireOrdre(ordre);
    EXPECT_EQ(ordre, (TOrdreZones{0, 3, 3, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}));
}

TEST_F(ZonesTest, SortParametersResortOnlyWhenTheMaximaChange)
{
    auto zones = Construire({}); // mornings 9, afternoons 7
    TVParamTri* p = zones->ParametresTri(1, 0);
    EXPECT_EQ(p->Options, 5);
    EXPECT_EQ(zones->ParametresTri(1, 0), p) << "filed on first use";
    TOrdreZones ordre{};
    const TypeDiagnostics maxMatin{DiagMaximumHoraireRessourceMatinAB};
    p->ActualiserOrdre(maxMatin, 0, {3, SansLimite, SansLimite}, ordre);
    EXPECT_EQ(ordre[0] & 1, 1u) << "mornings held to 3 places come after the afternoons";
    EXPECT_EQ(ordre[5] & 1, 0u);

    // Same maxima: the cached order, whatever the unit's limits now.
    const TOrdreZones avant = ordre;
    p->ActualiserOrdre(maxMatin, 0, {SansLimite, SansLimite, SansLimite}, ordre);
    EXPECT_EQ(ordre, avant);
    // Other maxima: sorted again with the new limits.
    p->ActualiserOrdre(TypeDiagnostics{DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB}, 0,
                       {SansLimite, 2, SansLimite}, ordre);
    EXPECT_EQ(ordre[0] & 1, 0u);
}

TEST_F(ZonesTest, SharesOfADayUnderItsLimit)
{
    auto zones = Construire({}); // mornings 9, afternoons 7
    TVParamTri* p = zones->ParametresTri(1, 0);
    const TVZone& matin = *zones->Zone(2);
    const TVZone& apresMidi = *zones->Zone(3);
    // No limit: each half keeps its capacity; the larger half dominates.
    EXPECT_EQ(matin.Part(0, p), 9u);
    EXPECT_EQ(apresMidi.Part(0, p), 7u);
    EXPECT_EQ(matin.EcartPart(0, p), 2);
    EXPECT_EQ(matin.Dominance(0, p), -1);
    EXPECT_EQ(apresMidi.Dominance(0, p), 1);
    // A day limit of 12: the dominant morning keeps 9, the afternoon has the 3 left, so that the two
    // shares never pass the day's limit.
    p->Limites[0][2] = 12;
    EXPECT_EQ(matin.CapaciteUtileJour(0, p, nullptr), 12u);
    EXPECT_EQ(matin.Part(0, p), 9u);
    EXPECT_EQ(apresMidi.Part(0, p), 3u);
    EXPECT_EQ(apresMidi.EcartPart(0, p), -6);
    // Without parameters the share is the capacity.
    EXPECT_EQ(apresMidi.Part(0, nullptr), 7u);
    // A worked half dominates an unworked one whatever their capacities.
    auto fermee = Construire(G(16, 8, 9, 5, {1}));
    EXPECT_EQ(fermee->Zone(3)->Dominance(0, nullptr), -1);
    EXPECT_EQ(fermee->Zone(2)->Dominance(0, nullptr), 1);
}

TEST_F(ZonesTest, WholeDayZone)
{
    auto zones = Construire({}); // morning 9, afternoon 7
    TVZoneJournee j;
    j.Initialiser(*zones, true, 0, 0, 1);
    EXPECT_EQ(j.NumeroMatin, 2u);
    EXPECT_EQ(j.NumeroApresMidi, 3u);
    EXPECT_EQ(j.Capacites, (std::array<uint32_t, 3>{9, 7, 16}));

    std::array<uint32_t, NumeroZone::Taille> placees{};
    placees[2] = 4;
    EXPECT_TRUE(j.Initialiser(placees));
    EXPECT_EQ(j.Restes, (std::array<uint32_t, 3>{5, 7, 12}));
    placees[3] = 7;
    EXPECT_FALSE(j.Initialiser(placees)) << "the afternoon is full";
    EXPECT_EQ(j.Restes, (std::array<uint32_t, 3>{5, 0, 5}));
    EXPECT_EQ(j.Somme(2, placees), 11u);
    EXPECT_EQ(j.Reste(7), 5u);
    j.FixerReste(5, 1);
    EXPECT_EQ(j.Reste(2), 5u) << "ignored above 2";

    // A course of 12 from the morning: 9 there, 3 after noon.
    j.Initialiser(*zones, true, 0, 0, 1);
    j.Repartir(2, 12, nullptr);
    EXPECT_EQ(j.Restes, (std::array<uint32_t, 3>{9, 3, 12}));
    // A course of 5 from the afternoon fits wholly there (as it would in the morning): it stays there. The
    // other week's object copies this one's spread.
    TVZoneJournee k;
    k.Initialiser(*zones, true, 0, 1, 1);
    k.Repartir(3, 5, nullptr);
    EXPECT_EQ(k.Restes, (std::array<uint32_t, 3>{0, 5, 5}));
    k.Repartir(3, 5, &j);
    EXPECT_EQ(k.Restes, j.Restes);

    struct Cas {
        uint32_t r, rp, o, op, duree;
        bool compatible;
    };
    const Cas cas[] = {
        {5, 3, 5, 4, 8, true},  // the other week has at least as much on both sides
        {3, 9, 2, 9, 5, false}, // starts short: the other's start is shorter still
        {3, 9, 3, 2, 5, true},  //   ... else it needs the rest after noon
        {3, 9, 3, 1, 5, false},
        {6, 5, 2, 9, 5, false}, // starts long enough: spreading needs the other half shorter than the course
        {6, 2, 3, 1, 5, false},
        {6, 2, 3, 2, 5, true},
        {6, 2, 2, 2, 5, false},
    };
    for (const Cas& c : cas) {
        TVZoneJournee a, b;
        a.Restes = {c.r, c.rp, c.r + c.rp};
        b.Restes = {c.o, c.op, c.o + c.op};
        EXPECT_EQ(a.Compatible(0, c.duree, b), c.compatible) << c.r << " " << c.rp << " " << c.o << " " << c.op;
        // From the afternoon the roles of the halves swap.
        TVZoneJournee a2, b2;
        a2.Restes = {c.rp, c.r, c.r + c.rp};
        b2.Restes = {c.op, c.o, c.o + c.op};
        EXPECT_EQ(a2.Compatible(1, c.duree, b2), c.compatible);
    }
}

} // namespace test_zones_verif
