// The zonal calculation: the kinds it prunes, how each course goes into the half-days of both weeks, the
// failures it keeps or withdraws after estimating the places still free.

#include <gtest/gtest.h>

#include "coherence/DomaineFrequence.h"
#include "coherence/PlacementZonal.h"
#include "coherence/Verificateur.h"
#include "coherence/Zones.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace test_placement_zonal {

constexpr int32_t Slot = 24;
constexpr uint32_t X = SansLimite;

// A frequency domain set by hand, so that each case holds exactly what it tests: its limits by
// family, its courses, how many times it counts and its occupancy rate.
struct Domaine final : IDomaineFrequence {
    std::array<TLimitesZone, 5> Limites{TLimitesZone{X, X, X}, TLimitesZone{X, X, X}, TLimitesZone{X, X, X},
                                        TLimitesZone{X, X, X}, TLimitesZone{X, X, X}};
    std::vector<TVCoursZonal> Cours;
    uint32_t Occurrences = 1;
    int32_t Taux = 50;

    uint8_t GenreRessource() const override { return GenreVerif::Professeur; }
    bool LireEcourtes(uint32_t& m, uint32_t& a) override
    {
        m = Limites[4][0] == X ? 0 : Limites[4][0];
        a = Limites[4][1] == X ? 0 : Limites[4][1];
        return m || a;
    }
    bool PlacePerdue(uint8_t, uint8_t, uint32_t) const override { return false; }
    void RemplirEchec(TVEchec&) override {}
    bool LireLimites(uint8_t famille, std::array<uint32_t, 3>& l) override
    {
        l = Limites[famille];
        return l[0] != X || l[1] != X || l[2] != X;
    }
    std::span<const TVCoursZonal> CoursZonaux(uint8_t) const override { return Cours; }
    uint32_t NombreOccurrences() const override { return Occurrences; }
    int32_t TauxOccupation() const override { return Taux; }

    void Ajouter(uint32_t duree, uint8_t frequence = ClasseFrequence::ToutesSemaines, uint32_t coefficient = 1)
    {
        Cours.push_back({duree, coefficient, frequence, uint32_t(Cours.size())});
    }
};

TypeDiagnostics K(std::initializer_list<int32_t> l)
{
    TypeDiagnostics t;
    for (int32_t k : l)
        t.Inclure(k);
    return t;
}

class PlacementZonalTest : public ::testing::Test {
protected:
    // p places a day, the break from place m to place a, over `jours` days.
    TVerificateur& Ecole(int32_t p, uint32_t m, uint32_t a, int32_t jours)
    {
        TypeInfosBase& r = InfosBase(Slot);
        r.NombrePlacesParJour = p;
        r.NombrePlacesParHeure = 1;
        r.NombreJours = jours;
        r.DernierJour = jours - 1;
        r.MiJournee.DebutMiJournee = m;
        r.MiJournee.DebutApresMidi = a;
        r.MiJournee.AvecDemiPension = false;
        r.MatinsFermes.fill(false);
        r.ApresMidisFermes.fill(false);
        r.JoursDemiPension.fill(false);
        r.JoursSansDemiJourneeLibre = 0;
        v = std::make_unique<TVerificateur>(Slot);
        return *v;
    }
    TVZones& Zones() { return v->ZonesCourantes(); }
    TVUniteDeCalculPlacementZonal& A() { return Zones().UniteA(); }
    TVUniteDeCalculPlacementZonal& B() { return *A().Partenaire; }
    TypeDiagnostics Initialiser(TypeDiagnostics types, bool attendu = false)
    {
        Zones().Preparer(d);
        TypeDiagnostics sortie;
        EXPECT_EQ(A().Initialiser(types, d, sortie), attendu);
        return sortie;
    }

    vok::test::GardeEmplacementBase garde{Slot};
    std::unique_ptr<TVerificateur> v;
    Domaine d;
};

TEST_F(PlacementZonalTest, InitialisationPrunesTheKindsWithoutActiveLimits)
{
    struct Cas {
        std::string nom;
        TypeDiagnostics types;
        uint8_t famille;
        TLimitesZone limites;
        TypeDiagnostics attendus;
        bool rienATester;
        uint8_t indice;
    };
    const Cas cas[] = {
        {"13 ajoute 9 à 11, garde les matins limités", K({13, 44}), 2, {3, X, 0}, K({9, 13, 44}), false, IndiceIndispo::Ressource},
        {"une demi-journée par jour", K({13}), 2, {X, X, 1}, K({11, 13}), false, 0},
        {"13 sans limite : rien à tester", K({13, 42, 44}), 2, {X, X, 0}, K({42, 44}), true, 0},
        {"aucun matin ni après-midi travaillé : deux limites", K({13}), 2, {0, 0, 0}, K({9, 10, 13}), false, 0},
        {"12 ajoute 7 et 8", K({12, 42}), 3, {X, X, 1}, K({8, 12, 42}), false, IndiceIndispo::Cours},
        {"54 ajoute 26 et 27", K({54, 42, 44}), 4, {CoderEcourte(2, 3), X, X}, K({26, 42, 44, 54}), false,
         IndiceIndispo::LesDeux},
        {"poids sans limite : rien à tester", K({33, 34, 35, 36, 42}), 0, {X, X, X}, K({42}), true, 0},
        {"un poids du matin", K({33, 34, 35, 36}), 0, {X, 6, X}, K({35}), false, 0},
        {"maxima lus même sans 12 ni 13", K({4, 5, 6, 47}), 1, {3, X, X}, K({5, 47}), false, 0},
    };
    Ecole(8, 4, 4, 5);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d = Domaine{};
        d.Limites[c.famille] = c.limites;
        const TypeDiagnostics sortie = Initialiser(c.types, c.rienATester);
        EXPECT_EQ(sortie.Mot(), c.attendus.Mot());
        if (!c.rienATester) {
            EXPECT_EQ(A().IndiceIndisponibilite, c.indice);
        }
    }
    // The free-day state and the number of shortened days follow the limits read.
    d = Domaine{};
    d.Limites[3] = {X, X, 2};
    d.Limites[4] = {CoderEcourte(2, 3), X, X};
    Initialiser(K({12, 54}));
    EXPECT_EQ(A().EtatJoursLibres, 0);
    EXPECT_EQ(B().EtatJoursLibres, 0) << "the partner is prepared alike";
    EXPECT_EQ(A().JoursEcourtes, (std::array<uint32_t, 2>{2, 0}));
    // 10 worked half-days, 5 full days, 2 free days: 2 cost 4 half-days.
    EXPECT_EQ(A().DemiJourneesDisponibles, 6u);

    struct Cle {
        TypeDiagnostics types;
        uint8_t cle;
    };
    for (const Cle& c : {Cle{K({11}), 5}, Cle{K({4, 11, 8}), 4}, Cle{K({8}), 3}, Cle{K({6, 8}), 2}, Cle{K({5}), 1},
                         Cle{K({12, 13}), 0}})
        EXPECT_EQ(TVUniteDeCalculPlacementZonal::CleDeTri(c.types), c.cle) << c.types.Mot();
}

// A family's limits count only for the kinds asked: a harmless limit beside the one at fault must
// not be tested, nor named, in its place.
TEST_F(PlacementZonalTest, OnlyTheAskedKindsOfAFamilyKeepTheirLimits)
{
    struct Cas {
        std::string nom;
        TypeDiagnostics types;
        TLimitesZone poids, maxima; // morning, afternoon, day
        TypeDiagnostics attendus;
        TLimitesZone poidsGardes, maximaGardes;
    };
    const Cas cas[] = {
        {"maximum du jour seul", K({4}), {X, X, X}, {3, 4, 5}, K({4}), {X, X, X}, {X, X, 5}},
        {"maximum du matin seul", K({5}), {X, X, X}, {3, 4, 5}, K({5}), {X, X, X}, {3, X, X}},
        {"maximum de l'après-midi seul", K({6}), {X, X, X}, {3, 4, 5}, K({6}), {X, X, X}, {X, 4, X}},
        {"jour et matin", K({4, 5}), {X, X, X}, {3, 4, 5}, K({4, 5}), {X, X, X}, {3, X, 5}},
        {"les trois maxima", K({4, 5, 6}), {X, X, X}, {3, 4, 5}, K({4, 5, 6}), {X, X, X}, {3, 4, 5}},
        {"jour demandé, seul le matin limité", K({4}), {X, X, X}, {3, X, X}, K({}), {X, X, X}, {X, X, X}},
        {"poids du jour seul", K({33}), {6, 7, 9}, {X, X, X}, K({33}), {X, X, 9}, {X, X, X}},
        {"poids du matin seul", K({34}), {6, 7, 9}, {X, X, X}, K({34}), {6, X, X}, {X, X, X}},
        {"poids de l'après-midi seul", K({35}), {6, 7, 9}, {X, X, X}, K({35}), {X, 7, X}, {X, X, X}},
        {"poids du jour et de l'après-midi", K({33, 35}), {6, 7, 9}, {X, X, X}, K({33, 35}), {X, 7, 9}, {X, X, X}},
        {"poids et maxima du jour ensemble", K({4, 33}), {6, 7, 9}, {3, 4, 5}, K({4, 33}), {X, X, 9}, {X, X, 5}},
    };
    Ecole(8, 4, 4, 5);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d = Domaine{};
        d.Limites[0] = c.poids;
        d.Limites[1] = c.maxima;
        d.Ajouter(2);
        Zones().Preparer(d);
        TypeDiagnostics sortie;
        A().Initialiser(c.types, d, sortie);
        EXPECT_EQ(sortie.Mot(), c.attendus.Mot());
        if (!c.attendus.EstVide()) {
            EXPECT_EQ(A().LimitesPoids, c.poidsGardes);
            EXPECT_EQ(A().MaximaHoraires, c.maximaGardes);
        }
    }
}

TEST_F(PlacementZonalTest, FillingZonesAndDays)
{
    // Mornings and afternoons of 4 places, cut in the middle: both day tables hold every day.
    Ecole(8, 4, 4, 5);
    const TVCoursZonal quatre{4, 1, ClasseFrequence::SemaineA, 0}, un{1, 1, ClasseFrequence::SemaineA, 1};
    bool pleine = false;

    {
        SCOPED_TRACE("un cours plus long que toute demi-journée passe sur une journée entière");
        d = Domaine{};
        d.Ajouter(6, ClasseFrequence::SemaineA);
        Initialiser(K({47}));
        EXPECT_TRUE(A().EstLong(d.Cours[0]));
        EXPECT_FALSE(A().TienDansZone(0, K({47}), d.Cours[0]));
        EXPECT_EQ(A().Passe(K({47}), 0, {}, false), 1u);
        uint32_t jours = 0;
        for (uint32_t j = 0; j < 5; ++j)
            if (A().Durees[2 * j] + A().Durees[2 * j + 1] == 6) {
                ++jours;
                EXPECT_EQ(A().CapacitesJour[1][2 * j], 0u) << "the day is consumed";
            }
        EXPECT_EQ(jours, 1u);
        EXPECT_EQ(A().Nombres[NumeroZone::CompteurMatins], 1u);
        EXPECT_EQ(B().Durees, TTableZones{}) << "a week-A course stays out of week B";
    }
    {
        SCOPED_TRACE("3 places au plus le matin : un cours de 4 entre dans un matin vide, un second non");
        d = Domaine{};
        d.Limites[1] = {3, X, X};
        const TypeDiagnostics k = Initialiser(K({4, 5, 6}));
        ASSERT_TRUE(A().TienDansZone(0, k, quatre));
        A().PlacerDansZone(0, k, pleine, quatre);
        EXPECT_TRUE(pleine);
        A().Durees[0] = 2; // room left in the zone, the maximum alone refuses
        const TVCoursZonal deux{2, 1, ClasseFrequence::SemaineA, 1};
        EXPECT_FALSE(A().TienDansZone(0, k, deux));
        EXPECT_TRUE(A().TienDansZone(0, k, un)) << "up to the maximum";
        EXPECT_TRUE(A().TienDansZone(0, K({47}), deux)) << "without the maxima it fits";
    }
    {
        SCOPED_TRACE("une demi-journée par jour");
        d = Domaine{};
        d.Limites[2] = {X, X, 1};
        const TypeDiagnostics k = Initialiser(K({13}));
        A().PlacerDansZone(0, k, pleine, un);
        EXPECT_FALSE(A().TienDansZone(1, k, un)) << "the afternoon of a day whose morning works";
        EXPECT_TRUE(A().TienDansZone(0, k, un));
        TVZoneJournee j;
        j.Initialiser(Zones(), true, 0, 0, 0);
        EXPECT_FALSE(A().TienDansJournee(j, 0, un, k));
        EXPECT_TRUE(A().TienDansZone(3, k, un)) << "another day";
    }
    {
        SCOPED_TRACE("un cours raccourcissant le dernier jour épargnable est refusé");
        // 4 mornings of 5 start at place 3: one usable place; one day may be spared.
        d = Domaine{};
        d.Limites[4] = {CoderEcourte(4, 3), X, X};
        const TypeDiagnostics k = Initialiser(K({54}));
        const TVCoursZonal deux{2, 1, ClasseFrequence::SemaineA, 0};
        ASSERT_TRUE(A().TienDansZone(0, k, deux));
        A().PlacerDansZone(0, k, pleine, deux);
        EXPECT_EQ(A().EcourtesPerdus[0], 1u);
        EXPECT_FALSE(A().TienDansZone(2, k, deux));
        EXPECT_TRUE(A().TienDansZone(2, k, un)) << "one place keeps the morning short";
        EXPECT_TRUE(A().TienDansZone(2, K({47}), deux)) << "without kind 54";
    }
}

TEST_F(PlacementZonalTest, WeeksOfTheCourses)
{
    Ecole(8, 4, 4, 1);
    bool pleine = false;
    d = Domaine{};
    d.Ajouter(3, ClasseFrequence::SemaineB);
    d.Ajouter(3);
    Initialiser(K({47}));
    const TVCoursZonal& hebdo = d.Cours[1];

    // A weekly course goes into both weeks or neither.
    B().Durees[0] = 2;
    EXPECT_FALSE(A().EssayerZone(0, K({47}), pleine, hebdo));
    EXPECT_EQ(A().Durees[0], 0u);
    EXPECT_EQ(B().Durees[0], 2u);
    B().Durees[0] = 0;
    EXPECT_TRUE(A().EssayerZone(0, K({47}), pleine, hebdo));
    EXPECT_EQ(A().Durees[0], 3u);
    EXPECT_EQ(B().Durees[0], 3u);

    // Over a whole day too; both weeks spread it alike.
    Initialiser(K({47}));
    const TVCoursZonal six{6, 1, ClasseFrequence::ToutesSemaines, 1};
    TVZoneJournee j;
    j.Initialiser(Zones(), true, 0, 0, 0);
    ASSERT_TRUE(A().EssayerJournee(j, 0, pleine, six, K({47})));
    EXPECT_EQ(A().Durees, B().Durees);
    EXPECT_EQ(A().Durees[0] + A().Durees[1], 6u);
    // Both weeks fit the course but would spread it differently: neither records it.
    Initialiser(K({47}));
    A().Durees[0] = 1; // week A: 3 + 4 left
    B().Durees[1] = 2; // week B: 4 + 2 left
    const TTableZones avantA = A().Durees, avantB = B().Durees;
    j.Initialiser(Zones(), true, 0, 0, 0);
    EXPECT_FALSE(A().EssayerJournee(j, 1, pleine, six, K({47})));
    EXPECT_EQ(A().Durees, avantA);
    EXPECT_EQ(B().Durees, avantB);
    EXPECT_EQ(A().Nombres, TTableZones{});

    // A pass: the week-B course is left by week A and placed by week B.
    Initialiser(K({47}));
    EXPECT_EQ(A().Passe(K({47}), 0, {}, false), 2u);
    EXPECT_TRUE(A().TousPlaces());
    EXPECT_EQ(A().Durees[0] + A().Durees[1], 3u);
    EXPECT_EQ(B().Durees[0] + B().Durees[1], 6u);
}

TEST_F(PlacementZonalTest, GuaranteedFreeDaysSwitchTheOrder)
{
    // 5 days, 4 of them free: once one day is in use the zones go by the order without free days.
    Ecole(8, 4, 4, 5);
    d = Domaine{};
    d.Limites[3] = {X, X, 4};
    d.Ajouter(2, ClasseFrequence::SemaineA);
    d.Ajouter(2, ClasseFrequence::SemaineA);
    const TypeDiagnostics k = Initialiser(K({12}));
    ASSERT_TRUE(k.Contient(SousType::JoursLibres));
    EXPECT_EQ(A().EtatJoursLibres, 0);
    EXPECT_EQ(A().Passe(k, 0, {}, false), 2u);
    EXPECT_EQ(A().EtatJoursLibres, -1);
    TypeDiagnostics sans = k;
    sans.Exclure(SousType::JoursLibres);
    EXPECT_EQ(A().OrdreZones, Zones().ParametresTri(TVUniteDeCalculPlacementZonal::CleDeTri(sans), 0)->Ordres[0]);
    EXPECT_EQ(A().JoursOuverts, 1u) << "the second course stays in the day in use";
}

TEST_F(PlacementZonalTest, ChecksFailuresAndEstimate)
{
    Ecole(8, 4, 4, 1); // one day: 4 places each side
    std::vector<const TVCoursZonal*> restreinte;
    TypeDiagnostics sortie;
    auto verifier = [&] { return VerifierPlacementZonal(Zones(), A(), K({47}), d, sortie, v.get(), restreinte); };

    {
        SCOPED_TRACE("une salle comptée deux fois");
        d = Domaine{};
        for (int i = 0; i < 4; ++i)
            d.Ajouter(4);
        EXPECT_FALSE(verifier());
        ASSERT_EQ(v->Echecs.Nombre(), 1);
        v->ViderEchecs();
        d.Occurrences = 2;
        EXPECT_TRUE(verifier()) << "the courses left out go into emptied zones";
        EXPECT_EQ(v->Echecs.Nombre(), 0);
    }
    {
        SCOPED_TRACE("le contenu de l'échec");
        d = Domaine{};
        d.Ajouter(4);
        d.Ajouter(4);
        d.Ajouter(2, ClasseFrequence::ToutesSemaines, 2);
        d.Ajouter(3, ClasseFrequence::SemaineA);
        d.Taux = 100;
        EXPECT_FALSE(verifier());
        TVEchec* e = v->DernierEchec();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Types.Mot(), K({47}).Mot());
        EXPECT_EQ(e->Demandes[0], (std::array<int32_t, 4>{3, 0, 2, 0}));
        EXPECT_EQ(e->Demandes[1], (std::array<int32_t, 4>{3, 0, 4, 0}));
        EXPECT_EQ(e->Totaux[0], 7) << "the weekly course counts in both weeks";
        EXPECT_EQ(e->Totaux[1], 11);
        EXPECT_EQ(e->SommePlacable, 0) << "nothing left free";
        v->ViderEchecs();
        EXPECT_FALSE(verifier()) << "a second run finds the same";
        EXPECT_EQ(v->Echecs.Nombre(), 1);
        v->ViderEchecs();
    }
}

TEST_F(PlacementZonalTest, EstimateAndWithdrawal)
{
    // Break from place 3 to 5: a morning of 4 (5 with the whole break), an afternoon of 4.
    Ecole(8, 3, 5, 1);
    d = Domaine{};
    d.Limites[2] = {X, X, 1};
    d.Ajouter(4);
    d.Ajouter(1);
    std::vector<const TVCoursZonal*> restreinte;
    TypeDiagnostics sortie;
    // The second course finds its morning full and its afternoon forbidden, yet the morning may still take
    // one place of the break: the estimate covers it and the failure is withdrawn.
    EXPECT_TRUE(VerifierPlacementZonal(Zones(), A(), K({13}), d, sortie, v.get(), restreinte));
    EXPECT_EQ(v->Echecs.Nombre(), 0);
    std::array<int64_t, 2> libres{};
    EXPECT_EQ(A().EstimerPlacesLibres(sortie, libres), 2);
    EXPECT_EQ(libres, (std::array<int64_t, 2>{1, 1})) << "week A's places first, week B's second";

    // Occupied past 100 percent, the failure stays with its estimate.
    d.Taux = 101;
    EXPECT_FALSE(VerifierPlacementZonal(Zones(), A(), K({13}), d, sortie, v.get(), restreinte));
    ASSERT_EQ(v->Echecs.Nombre(), 1);
    EXPECT_EQ(v->DernierEchec()->SommePlacable, 2);

    // Without kind 13 nothing forbids the afternoon: the course goes there.
    v->ViderEchecs();
    EXPECT_TRUE(VerifierPlacementZonal(Zones(), A(), K({47}), d, sortie, v.get(), restreinte));

    // A day already past what it holds adds nothing.
    Zones().Preparer(d);
    A().Initialiser(K({47}), d, sortie);
    A().Durees[0] = 5;
    A().Durees[1] = 4;
    A().Nombres[0] = A().Nombres[1] = 1;
    libres = {};
    EXPECT_EQ(A().EstimerPlacesLibres(sortie, libres), 8);
    EXPECT_EQ(libres, (std::array<int64_t, 2>{0, 8}));

    // The coverage rule.
    struct Cas {
        std::array<int32_t, 4> u;
        int64_t a, b;
        bool couvert;
    };
    for (const Cas& c : {Cas{{1, 0, 0, 0}, 1, 0, true}, Cas{{0, 1, 0, 0}, 1, 0, false}, Cas{{0, 0, 2, 0}, 2, 1, false},
                         Cas{{0, 0, 1, 0}, 2, 1, true}, Cas{{0, 0, 0, 3}, 2, 1, true}, Cas{{0, 0, 1, 2}, 2, 1, false}})
        EXPECT_EQ(MargesSuffisantes(c.u, c.a, c.b), c.couvert) << c.u[0] << c.u[1] << c.u[2] << c.u[3];
}

} // namespace test_placement_zonal
