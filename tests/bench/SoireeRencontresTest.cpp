#include "ecoles/SoireeRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "placement/model/LignesValeurs.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace test_soiree_rencontres {

using ecoles::TSoireeGeneree;

class SoireeRencontres : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    SoireeRencontres() : TablesDeTest(Slot, {}) { }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        Vider();
    }
    static void Vider()
    {
        InitialiserInfosBase(Slot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        RecreerCalculateurRencontres();
    }

    // What a placement of the evening breaks: a meeting outside the session, across an hour, on an unavailable
    // minute of the session or of a guardian, over another of its teacher or guardians, or nearer the teacher's
    // next one than the gap.
    static std::vector<std::string> Fautes(const TSoireeGeneree& s)
    {
        std::vector<std::string> fautes;
        std::map<uint32_t, std::vector<std::pair<int32_t, uint32_t>>> professeurs, responsables;
        const TCarteMinutes pause = CarteDe(s.Session, GenreElementRencontre::Session, s.Session);
        const int32_t ecart = DureeInterRencontresProfesseursSession(s.Session);
        for (const ecoles::TRencontreCachee& c : s.Rencontres) {
            const TRencontre r = LireRencontre(c.Rencontre);
            if (!EtatPlace(r.Etat))
                continue;
            const std::string n = std::to_string(c.Rencontre);
            if (r.Place < s.Debut || r.Place + r.Duree > s.Debut + s.Duree)
                fautes.push_back(n + " outside the session");
            if (r.Place / 60 != (r.Place + r.Duree - 1) / 60)
                fautes.push_back(n + " across an hour");
            for (int32_t m = r.Place; m < r.Place + r.Duree; ++m)
                if (MinuteIndisponible(pause, m))
                    fautes.push_back(n + " in the break");
            professeurs[r.PointeurProfesseur].emplace_back(r.Place, c.Rencontre);
            for (uint32_t g : ResponsablesLiesARencontre(c.Rencontre)) {
                const TCarteMinutes carte = CarteDe(s.Session, GenreElementRencontre::Responsable, g);
                for (int32_t m = r.Place; m < r.Place + r.Duree; ++m)
                    if (MinuteIndisponible(carte, m))
                        fautes.push_back(n + " on its guardian's unavailability");
                responsables[g].emplace_back(r.Place, c.Rencontre);
            }
        }
        auto suites = [&](auto& parRessource, int32_t g, const char* quoi) {
            for (auto& [ressource, rencontres] : parRessource) {
                std::sort(rencontres.begin(), rencontres.end());
                for (size_t i = 1; i < rencontres.size(); ++i)
                    if (rencontres[i].first < rencontres[i - 1].first + s.DureeRencontre + g)
                        fautes.push_back(std::to_string(rencontres[i].second) + " too near another of its " + quoi);
            }
        };
        suites(professeurs, ecart, "teacher");
        suites(responsables, 0, "guardians");
        return fautes;
    }
};

TEST_F(SoireeRencontres, TheEveningsAreDrawnAroundAPlacementThatHoldsEveryMeeting)
{
    // The teachers' capacity, of the 45 places outside the break (every other one with the gap), the gap, the
    // families that got every teacher they asked for, the guardians unavailable one hour.
    struct Cas {
        uint32_t capacite;
        int32_t ecart;
        uint32_t completes, indisponiblesMin, indisponiblesMax;
    };
    const Cas cas[] = {{45 * 85 / 100, 0, 400, 190, 290},
                       {45 * 95 / 100, 0, 450, 190, 290},
                       {23 * 85 / 100, 5, 180, 190, 290},
                       {45 * 98 / 100, 0, 450, 1200, 1200}};
    for (int64_t rang = 0; rang < 4; ++rang) {
        Vider();
        const TSoireeGeneree s = ecoles::GenererSoiree(ecoles::SoireeDeRang(rang), 2026);
        SCOPED_TRACE(ecoles::SoireeDeRang(rang).Nom);
        EXPECT_EQ(s.Eleves.size(), 600u);
        EXPECT_EQ(s.Responsables.size(), 1200u);
        EXPECT_EQ(s.Capacite, cas[rang].capacite);
        EXPECT_EQ(s.ChargeMaximale, s.Capacite);
        EXPECT_EQ(DureeInterRencontresProfesseursSession(s.Session), cas[rang].ecart);
        EXPECT_GT(s.FamillesSeparees, 35u);
        EXPECT_LT(s.FamillesSeparees, 85u);
        EXPECT_GE(s.ResponsablesIndisponibles, cas[rang].indisponiblesMin);
        EXPECT_LE(s.ResponsablesIndisponibles, cas[rang].indisponiblesMax);
        EXPECT_GT(s.FamillesCompletes, cas[rang].completes);
        EXPECT_EQ(s.Rencontres.size(), size_t(s.Capacite) * 60); // every teacher full
        EXPECT_EQ(uint32_t(s.Rencontres.size()), NombreRencontresDeLaSession(s.Session));
        // Each family sees a teacher once (or once a guardian, met apart), 6 at most.
        std::map<uint32_t, std::set<uint32_t>> parEleve;
        for (const ecoles::TRencontreCachee& c : s.Rencontres) {
            const TRencontre r = LireRencontre(c.Rencontre);
            parEleve[r.PointeurEleve].insert(r.PointeurProfesseur);
            EXPECT_EQ(+r.Extraite, 1);
            EXPECT_EQ(+r.Etat, EtatRencontre::NonPlacee);
        }
        for (const auto& [eleve, professeurs] : parEleve)
            EXPECT_LE(professeurs.size(), 6u);

        ecoles::PoserPlacementCacheSoiree(s);
        EXPECT_EQ(Fautes(s), std::vector<std::string>{});
        // Every meeting's hidden place is one the constraints allow.
        uint32_t interdites = 0;
        for (const ecoles::TRencontreCachee& c : s.Rencontres) {
            ASSERT_TRUE(AccesRencontre::Chercher(c.Rencontre));
            EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, {});
            interdites += CalculateurRencontres().Valeurs().Valeur(1, uint32_t(c.Place)) == Interdit ? 1 : 0;
        }
        EXPECT_EQ(interdites, 0u);
    }
    // The same seed, the same evening.
    Vider();
    const TSoireeGeneree a = ecoles::GenererSoiree(ecoles::Soiree(), 2026);
    Vider();
    const TSoireeGeneree b = ecoles::GenererSoiree(ecoles::Soiree(), 2026);
    ASSERT_EQ(a.Rencontres.size(), b.Rencontres.size());
    for (size_t i = 0; i < a.Rencontres.size(); ++i)
        EXPECT_EQ(a.Rencontres[i].Place, b.Rencontres[i].Place) << i;
}

// A small evening placed by the calculator breaks nothing and leaves no meeting failed.
TEST_F(SoireeRencontres, TheCalculatorPlacesASmallEveningWithinItsRules)
{
    for (int32_t ecart : {0, 5}) {
        Vider();
        ecoles::TParametresSoiree p = ecoles::Soiree();
        p.Familles = 60;
        p.Professeurs = 7;
        p.InterProfesseurs = ecart;
        const TSoireeGeneree s = ecoles::GenererSoiree(p, 7);
        CalculateurRencontres().CalculerRencontres(s.Session, nullptr, false);
        EXPECT_EQ(Fautes(s), std::vector<std::string>{}) << ecart;
        EXPECT_EQ(NombreRencontresPlacees(s.Session), s.Rencontres.size()) << ecart;
    }
}

// A full evening of the bench's tight kind (every guardian away one hour, teachers at 44 of their 45 places), as
// the run window places it: the calculator's run leaves meetings failed, the solver places them; every meeting
// placed, within the rules.
TEST_F(SoireeRencontres, ATightEveningPlacedThenRepairedKeepsEveryRule)
{
    struct Observateur : IObservateurResolution {
        uint32_t resolues = 0, passes = 0;
        void Commencer(uint32_t, uint32_t) override { }
        void Notifier(uint8_t r) override { resolues += r == ResultatResolution::Resolu ? 1 : 0; }
        void PasseSuivante() override { ++passes; }
        bool Interrompu() override { return passes >= 8; }
    };
    ecoles::TParametresSoiree p = ecoles::SoireeSerree();
    p.Familles = 200;
    p.Professeurs = 20;
    const TSoireeGeneree s = ecoles::GenererSoiree(p, 1);
    SessionRencontreCourante() = s.Session;
    CalculateurRencontres().CalculerRencontres(s.Session, nullptr, false);
    const uint32_t echecs = uint32_t(s.Rencontres.size()) - NombreRencontresPlacees(s.Session);
    EXPECT_GT(echecs, 0u);
    TResoluteurRencontres resoluteur;
    Observateur o;
    resoluteur.Resoudre(3, o);
    EXPECT_EQ(o.resolues, echecs);
    EXPECT_EQ(Fautes(s), std::vector<std::string>{});
    EXPECT_EQ(NombreRencontresPlacees(s.Session), s.Rencontres.size());
    SessionRencontreCourante() = 0;
}

} // namespace test_soiree_rencontres
