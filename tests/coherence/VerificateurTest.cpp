// The verifier: the grid parameters it reads, its runs over the resources of a genre (failures, progress,
// stop), the cascades of kind sets, and the failures it files. Resources and the zonal check are scripted
// (VerificationScriptee.h) to inject each verdict and failure the runs must handle.

#include <gtest/gtest.h>

#include "coherence/Verificateur.h"
#include "coherence/Zones.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"
#include "VerificationScriptee.h"

#include <string>
#include <vector>

namespace test_verificateur {

using namespace test_verif_script;

// Each test sets up its records, script and settings first, then asks Verificateur() for a new
// checker wired to the script and to the two callbacks, whose effects are read back from
// progression and appelsArret.
class VerificateurTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 23;
    VerificateurTest() : TablesDeTest(Slot, {}) {}

    // Returns the record numbers in creation order, which is the order the runs visit them. EXPECT
    // is used because a fatal ASSERT cannot appear in a function that returns a value.
    std::vector<uint32_t> Salles(std::initializer_list<const char*> noms)
    {
        std::vector<uint32_t> n;
        for (const char* nom : noms) {
            EXPECT_TRUE(CreerSalle(nom));
            n.push_back(XiNumeroCourant(cadre::Handle(TableSalle)));
        }
        return n;
    }
    std::unique_ptr<TVerificateur> Verificateur()
    {
        auto v = std::make_unique<TVerificateur>(Slot);
        v->FixerFabriqueRessources(Fabrique(script));
        // The stop callback counts its calls and says yes once the count exceeds arretApres. With
        // arretApres at 1, the first call compares 1 > 1 and goes on, the second 2 > 1 and stops.
        // The default of 1000 is beyond what these short runs reach.
        v->FixerEvenements([this](int32_t p) { progression.push_back(p); }, [this] { return ++appelsArret > arretApres; });
        return v;
    }

    Script script;
    std::vector<int32_t> progression;
    int appelsArret = 0;
    int arretApres = 1000;
};

TEST_F(VerificateurTest, ParametersOfTheGrid)
{
    // The settings are filled before the checker is built, since its constructor already reads
    // them.
    TypeInfosBase& r = InfosBase(Slot);
    r.NombrePlacesParHeure = 1;
    r.NombreJours = 5;
    r.DernierJour = 4;
    r.PoidsPedagogiques = {30, 0, 2, 0}; // default half-day, morning, day, afternoon
    r.RecreationMatin = true;
    r.PlaceRecreationMatin = 3;
    r.RecreationApresMidi = false;
    r.PlaceRecreationApresMidi = 7;
    r.MatinsFermes.fill(false);
    r.ApresMidisFermes.fill(false);
    r.ApresMidisFermes[2] = true;
    r.MatinsFermes[4] = r.ApresMidisFermes[4] = true;
    r.MiJournee.DebutMiJournee = 8;
    r.MiJournee.DebutApresMidi = 9;
    r.MiJournee.AvecDemiPension = false;

    auto v = Verificateur();
    EXPECT_EQ(v->LimitePoidsMatin, 255u) << "no limit: 255 at one place per hour";
    EXPECT_EQ(v->LimitePoidsApresMidi, 255u);
    // Only the day has a weight above 0, so it alone sets a real limit: 2 points at 1 place per
    // hour.
    EXPECT_EQ(v->LimitePoidsJour, 2u);
    EXPECT_EQ(v->PlaceRecreation(0), 3u);
    EXPECT_EQ(v->PlaceRecreation(1), 0u) << "the afternoon break is off";
    // Of days 0 to 4, day 2 loses its afternoon and day 4 both halves. Days 0, 1 and 3 stay
    // complete, and the half-days are 2 + 2 + 1 + 2 + 0 = 7.
    EXPECT_EQ(v->JoursComplets, 3u);
    EXPECT_EQ(v->DemiJourneesTravaillees, 7u);
    // Without half-board the two bounds are the start of midday and the start of the afternoon,
    // taken as they are.
    EXPECT_EQ(v->PremiereBorneDP, 8u);
    EXPECT_EQ(v->SecondeBorneDP, 9u);
    uint32_t limite = 0;
    bool actif = false;
    EXPECT_TRUE(v->LireLimite(DiagPoidsPedagogiquesJournee, 0, limite, actif));
    EXPECT_TRUE(actif);
    EXPECT_EQ(limite, 2u);
    // An unlimited weight answers false and also overwrites both output arguments, which still
    // hold true and 2 from the call above.
    EXPECT_FALSE(v->LireLimite(DiagPoidsPedagogiquesMatinOuSoir, 0, limite, actif));
    EXPECT_FALSE(actif);
    EXPECT_EQ(limite, SansLimite);

    r.NombrePlacesParHeure = 2;
    r.MiJournee.AvecDemiPension = true;
    r.MiJournee.ServicesDP = {};
    auto service = [&](size_t i, uint32_t debut, uint32_t fin, bool actif) {
        r.MiJournee.ServicesDP[i].Debut = debut;
        r.MiJournee.ServicesDP[i].Fin = fin;
        r.MiJournee.ServicesDP[i].Actif = actif;
    };
    // The active services 10-12 and 11-13 give 11 as latest start and 12 as earliest end. The
    // inactive one is chosen to show if it were counted: it would move the bounds to 14 and 9.
    service(0, 10, 12, true);
    service(1, 11, 13, true);
    service(2, 14, 9, false);
    // An existing checker does not follow changes to the settings by itself; they must be read
    // again.
    v->LireParametres();
    EXPECT_EQ(v->LimitePoidsJour, 4u) << "2 points at 2 places per hour";
    // The value for "no limit" scales with the places per hour like a real limit: 255 x 2 = 510.
    EXPECT_EQ(v->LimitePoidsMatin, 510u);
    EXPECT_EQ(v->PremiereBorneDP, 11u) << "the latest start of the active services";
    EXPECT_EQ(v->SecondeBorneDP, 12u) << "the earliest end";
    EXPECT_EQ(v->DemiPension, 1);
}

TEST_F(VerificateurTest, OnlyTheNotDesignatedTeacherBuildsNothing)
{
    ASSERT_EQ(cadre::Nombre(TableProfesseur), 2u) << "the unnamed teacher and the not-designated one";
    auto v = Verificateur();
    EXPECT_EQ(v->VerifierRessources(GenreVerif::Professeur, ModeVerification::Ressources, nullptr, std::nullopt), 1);
    // With nothing to check the run succeeds and reports 100 directly, without the 0 that opens a
    // run over resources.
    EXPECT_EQ(progression, (std::vector<int32_t>{100}));
    EXPECT_TRUE(script.Journal.empty());

    // One named teacher is taken, the two others are not.
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    v->VerifierRessources(GenreVerif::Professeur, ModeVerification::Ressources, nullptr, std::nullopt);
    EXPECT_EQ(script.Journal.size(), 3u) << "prepared, tested, released once";
    // A genre without pool: nothing.
    EXPECT_FALSE(v->PreparerRessources(ModeVerification::Ressources, GenreVerif::PartieDeClasse, std::nullopt));
}

TEST_F(VerificateurTest, WithoutCollectorTheRunStopsOnItsFirstFailure)
{
    const auto n = Salles({"A1", "B2", "C3"});
    // The second room fails its test; the third has nothing to test, which matters only once a run
    // gets that far.
    script.Comportements[n[1]].Reussir = false;
    script.Comportements[n[2]].Preparer = false;
    auto v = Verificateur();
    EXPECT_EQ(v->VerifierRessources(GenreVerif::Salle, ModeVerification::Ressources, nullptr, std::nullopt), 0);
    const std::string a = std::to_string(n[0]), b = std::to_string(n[1]);
    // P, T and L stand for prepared, tested and released. The failing room has no L because it is
    // kept with its failure, and the third room is never prepared.
    EXPECT_EQ(script.Journal, (std::vector<std::string>{"P" + a, "T" + a, "L" + a, "P" + b, "T" + b}));
    // The run stays where it failed, with its failure.
    EXPECT_EQ(v->Mode, ModeVerification::Ressources);
    EXPECT_EQ(v->Position, 1);
    ASSERT_NE(v->DernierEchec(), nullptr);
    EXPECT_EQ(v->DernierEchec()->Numero, n[1]);
    EXPECT_EQ(v->DernierEchec()->GenreEchec, GenreVerif::Salle);
    EXPECT_EQ(v->DernierEchec()->ModeVerification, ModeVerification::Ressources);
    EXPECT_EQ(v->DernierEchec()->Position, 1);

    // A second run starts again from the first resource; one with nothing to test is not tested.
    script.Journal.clear();
    script.Comportements[n[1]].Reussir = true;
    // The result is 1 although the third room was not tested: a resource whose preparation answers
    // false counts as no failure. Its P is therefore the last entry, with no T or L after it.
    EXPECT_EQ(v->VerifierRessources(GenreVerif::Salle, ModeVerification::Ressources, nullptr, std::nullopt), 1);
    EXPECT_EQ(script.Journal.front(), "P" + a);
    EXPECT_EQ(script.Journal.back(), "P" + std::to_string(n[2]));
    EXPECT_EQ(v->Mode, ModeVerification::Aucun);
    EXPECT_EQ(v->Salles.Nombre(), 0) << "the resources of the run are freed at its end";
}

// Notes the room of each failure at the moment the run reports it. The failure has to be read
// inside the callback, since the run drops it afterwards, and v must be set before the run starts.
struct Collecteur : ICollecteurEchecs {
    TVerificateur* v = nullptr;
    std::vector<uint32_t> numeros;
    void ClasserDernierEchec() override { numeros.push_back(v->DernierEchec()->Numero); }
};

TEST_F(VerificateurTest, WithCollectorTheRunFilesEachFailureAndGoesOn)
{
    const auto n = Salles({"A1", "B2", "C3", "D4"});
    script.Comportements[n[0]].Reussir = false;
    script.Comportements[n[2]].Reussir = false;
    auto v = Verificateur();
    Collecteur c;
    c.v = v.get();
    EXPECT_EQ(v->VerifierRessources(GenreVerif::Salle, ModeVerification::Ressources, &c, std::nullopt), 0);
    // The failures arrive in run order, one call for each failing room.
    EXPECT_EQ(c.numeros, (std::vector<uint32_t>{n[0], n[2]}));
    EXPECT_EQ(script.Journal.size(), 12u) << "every resource prepared, tested and released";
    EXPECT_EQ(v->Echecs.Nombre(), 0);
    // 0 at the start, then after each of the 4 resources; on a failure the position's value again.
    EXPECT_EQ(progression, (std::vector<int32_t>{0, 25, 25, 50, 75, 75, 100}));
}

TEST_F(VerificateurTest, TheStopCallbackEndsTheRunAsItStands)
{
    const auto n = Salles({"A1", "B2", "C3", "D4"});
    arretApres = 1; // yes on the second call
    auto v = Verificateur();
    // A stop is not a failure, so the answer is still 1 although two rooms were never checked.
    EXPECT_EQ(v->VerifierRessources(GenreVerif::Salle, ModeVerification::Ressources, nullptr, std::nullopt), 1);
    // Two rooms went through all three steps before the second question stopped the run.
    EXPECT_EQ(script.Journal.size(), 6u);
    EXPECT_EQ(v->Position, 1);
    // Progress counts the rooms done: (1 + 1) x 100 / 4 = 50.
    EXPECT_EQ(progression.back(), 50) << "position 1 of 4";
    EXPECT_EQ(v->Salles.Nombre(), 4) << "left as it stands";

    // Pushes the counter far below arretApres, so the callback answers no for the whole second
    // run.
    appelsArret = -1000;
    script.Journal.clear();
    v->VerifierRessources(GenreVerif::Salle, ModeVerification::Ressources, nullptr, std::nullopt);
    EXPECT_EQ(script.Journal.front(), "P" + std::to_string(n[0])) << "never resumed";
    EXPECT_EQ(script.Journal.size(), 12u);
}

TEST_F(VerificateurTest, WithoutScriptTheRunBuildsTheBasesResources)
{
    Salles({"A1", "A2"});
    TVerificateur v(Slot);
    std::vector<int32_t> vues;
    // An empty stop function is accepted, and the run goes to its end.
    v.FixerEvenements([&](int32_t p) { vues.push_back(p); }, {});
    EXPECT_EQ(v.VerifierRessources(GenreVerif::Salle, ModeVerification::Ressources, nullptr, std::nullopt), 1);
    EXPECT_EQ(vues.back(), 100);
    EXPECT_EQ(v.Salles.Nombre(), 0) << "the run ends reinitialised";
}

TEST_F(VerificateurTest, Cascades)
{
    // One scenario: echouent lists the sets the scripted zonal check refuses, demandes the sets
    // the cascade must ask for, in order. The last entry of echouent must be the most specific, as
    // it is the one expected in the filed failure.
    struct Cas {
        std::string nom;
        uint8_t genre, mode;
        std::vector<TypeDiagnostics> echouent;
        bool resultat;
        std::vector<TypeDiagnostics> demandes;
    };
    const TypeDiagnostics prof = K({4, 5, 6, 12, 13, 42, 44, 47, 54});
    const TypeDiagnostics classe = K({4, 5, 6, 13, 33, 34, 35, 42, 44, 47, 54});
    const TypeDiagnostics classeSansPoids = K({4, 5, 6, 13, 42, 44, 47, 54});
    // The sets tried first once a full set has failed: 47 alone, then with 44, then with 42. The
    // cascade stops at the first family that fails, so a later family is reached only when these
    // three pass.
    const std::vector<TypeDiagnostics> occupation = {K({47}), K({44, 47}), K({42, 47})};
    auto suite = [](std::initializer_list<std::vector<TypeDiagnostics>> parties) {
        std::vector<TypeDiagnostics> v;
        for (const auto& p : parties)
            v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    const std::vector<TypeDiagnostics> maxima = {K({4, 5, 6}), K({4, 5, 6, 44}), K({4, 5, 6, 42}), K({4, 5, 6, 42, 44})};
    // The teacher row shows the descent. The full set fails, the three occupation sets pass, three
    // maxima sets pass and the fourth, {4, 5, 6, 42, 44}, fails. The cascade then looks for the
    // single maximum responsible and ends on {5, 42, 44}, after 1 + 3 + 4 + 1 = 9 tests. A class
    // is asked twice, with and without the weights 33 to 35, but the second question comes only if
    // the first passes.
    const Cas cas[] = {
        {"salle qui passe", 4, 1, {}, true, {K({42, 44, 47})}},
        {"salle: l'occupation seule échoue", 4, 1, {K({42, 44, 47}), K({47})}, false, {K({42, 44, 47}), K({47})}},
        {"salle: seuls les trois ensemble", 4, 1, {K({42, 44, 47})}, false, suite({{K({42, 44, 47})}, occupation})},
        {"professeur: les maxima avec les indisponibilités",
         0, 1, {prof, K({4, 5, 6, 42, 44}), K({5, 42, 44})}, false,
         suite({{prof}, occupation, maxima, {K({5, 42, 44})}})},
        {"classe qui passe sans poids appliqués", 2, 1, {}, true, {classe, classeSansPoids}},
        {"classe par matière: les plages garanties en plus", 2, 5, {}, true, {classe | K({12}), classeSansPoids | K({12})}},
        {"classe qui échoue sur les poids", 2, 1, {classe, K({33, 34, 35, 44}), K({35, 44})}, false,
         suite({{classe}, occupation, {K({33, 34, 35}), K({33, 34, 35, 44}), K({34, 44}), K({35, 44})}})},
        {"classe qui passe avec les poids, échoue sans, puis sur les demi-journées",
         2, 1, {classeSansPoids, K({13})}, false,
         suite({{classe, classeSansPoids},
                occupation,
                maxima,
                {K({54}), K({44, 54}), K({42, 44, 54}), K({42, 44, 54})},
                {K({4, 5, 6, 54}), K({4, 5, 6, 44, 54}), K({4, 5, 6, 42, 54}), K({4, 5, 6, 42, 44, 54})},
                {K({13})}})},
        {"partie de classe: sans test", 3, 1, {}, true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new checker for each scenario, so that no failure of the previous row can be mistaken
        // for this one's.
        auto v = Verificateur();
        CalculZonalScripte calcul;
        for (TypeDiagnostics t : c.echouent)
            calcul.Echouent.insert(t.Mot());
        calcul.Installer(*v);
        // The cascade is called outside a run, so the mode is set by hand. It changes the sets
        // asked for: mode 5 adds 12 to both sets of a class.
        v->Mode = c.mode;
        DomaineDeGenre domaine(c.genre);
        EXPECT_EQ(v->VerifierCascade(domaine), c.resultat);
        // A different number of tests ends the whole test here, before the loop below could index
        // past the shorter list.
        ASSERT_EQ(calcul.Demandes.size(), c.demandes.size());
        for (size_t i = 0; i < c.demandes.size(); ++i)
            EXPECT_EQ(calcul.Demandes[i].Mot(), c.demandes[i].Mot()) << "test " << i;
        if (!c.resultat) {
            ASSERT_NE(v->DernierEchec(), nullptr);
            EXPECT_EQ(v->DernierEchec()->Types.Mot(), c.echouent.back().Mot()) << "the most specific failing test";
        }
    }
}

TEST_F(VerificateurTest, CascadeOfTheGuaranteedRangesAndWorkedHalfDays)
{
    // A teacher failing only the guaranteed free ranges with the worked half-days: every family is tried.
    auto v = Verificateur();
    CalculZonalScripte calcul;
    const TypeDiagnostics prof = K({4, 5, 6, 12, 13, 42, 44, 47, 54});
    // Only the full set and {12, 13} are refused, so the other sets in between pass and the
    // cascade has to go on to its last family.
    calcul.Echouent = {prof.Mot(), K({12, 13}).Mot()};
    calcul.Installer(*v);
    DomaineDeGenre domaine(GenreVerif::Professeur);
    EXPECT_FALSE(v->VerifierCascade(domaine));
    const auto& d = calcul.Demandes;
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d.back().Mot(), K({12, 13}).Mot());
    // Counting back from {12, 13} at the end, {12} sits four places earlier, with three more sets
    // between them.
    EXPECT_EQ(d[d.size() - 5].Mot(), K({12}).Mot()) << "the ranges alone and with the unavailabilities first";
    EXPECT_EQ(v->DernierEchec()->Types.Mot(), K({12, 13}).Mot());
    // A refused set files its own failure without replacing the earlier one: the full set first,
    // then {12, 13}, which DernierEchec returns.
    EXPECT_EQ(v->Echecs.Nombre(), 2);
}

TEST_F(VerificateurTest, Failures)
{
    auto v = Verificateur();
    struct Cas {
        TypeDiagnostics types;
        uint32_t nature;
    };
    // The nature is a sum of bits. In {36, 44, 5}, 36 gives 4, 44 gives 2 and 5 gives 0x10. The
    // sets here without the 4 bit carry 1 instead, as {13} does with 0x21.
    const Cas cas[] = {
        {K({47}), 1},
        {K({42, 47}), 3},
        {K({31}), 3},
        {K({52}), 3},
        {K({33}), 4},
        {K({36, 44, 5}), 4 | 2 | 0x10},
        {K({13}), 0x21},
        {K({12}), 0x41},
        {K({54}), 0x81},
        {K({41}), 0x101},
        {K({20}), 0x201},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TVEchec::NatureDe(c.types), c.nature) << c.types.Mot();

    auto* e = new TVEchec(v.get(), K({7, 8, 12, 26, 54, 11}));
    EXPECT_EQ(v->DernierEchec(), e);
    // 7, 8, 11 and 26 are dropped as variants, while Types keeps what the constructor was given.
    EXPECT_EQ(e->TypesSansVariantes.Mot(), K({12, 54}).Mot());
    EXPECT_EQ(e->GenreAssocie, 1);
    EXPECT_EQ(e->Occurrences, 1u);
    EXPECT_EQ(e->IndiceDomaine, -1);

    // A leftover entry, to show that NoterCours replaces the lists instead of adding to them: 3
    // entries follow, not 4, and the first is 10.
    e->Listes[0].Ajouter(99);
    const TVCoursNote cours[] = {{10, 0}, {11, 5}, {12, 6}};
    e->NoterCours(cours);
    EXPECT_EQ(e->Listes[0].NombreElements, 3);
    EXPECT_EQ(e->Listes[0].Element(1), 10u);
    // The first course has 0 as its second value and is left out of the second list. The two lists
    // therefore do not line up: entry 2 here belongs to the third course.
    EXPECT_EQ(e->Listes[1].NombreElements, 2);
    EXPECT_EQ(e->Listes[1].Element(2), 6u);

    // Coverage: week A's and week B's free places against the unplaced durations by frequency class.
    for (int c = 0; c < 4; ++c)
        e->FixerDemande(0, uint8_t(c), std::array{1, 1, 2, 1}[size_t(c)]);
    // The largest pair below sums to 12, so if these 50 were counted no pair could suffice.
    e->FixerDemande(1, 0, 50); // weighted: not part of the rule
    struct Marge {
        int64_t a, b;
        bool suffisante;
    };
    // The pairs probe the sum and each week apart. 3 + 3 falls short while 4 + 3 is enough. 9 + 2
    // fails in spite of its larger sum because week B is too low, and 0 + 9 fails the same way for
    // week A.
    for (const Marge& m : {Marge{3, 3, false}, Marge{4, 3, true}, Marge{0, 9, false}, Marge{9, 2, false}, Marge{9, 3, true}}) {
        EXPECT_EQ(e->MargesSuffisantes(m.a, m.b), m.suffisante) << m.a << " " << m.b;
        // The free function, given only the unweighted demands, must agree with the method.
        EXPECT_EQ(MargesSuffisantes(e->Demandes[0], m.a, m.b), m.suffisante);
    }

    // Taking failures out.
    auto* f = new TVEchec(v.get(), K({47}));
    // Extracting hands the failure back alive, so it can be filed again below.
    EXPECT_EQ(v->ExtraireDernierEchec(), f);
    EXPECT_EQ(v->DernierEchec(), e);
    v->AjouterEchec(f);
    EXPECT_EQ(v->DernierEchec(), f);
    // Unlike the extraction, this returns nothing to the caller, and f is not used again.
    v->RetirerDernierEchec();
    EXPECT_EQ(v->DernierEchec(), e);
    v->ViderEchecs();
    EXPECT_EQ(v->DernierEchec(), nullptr);
}

TEST_F(VerificateurTest, ZoneSetsOfTheChecker)
{
    auto v = Verificateur();
    ASSERT_EQ(v->ZonesPool.Nombre(), 2);
    // The order in the pool is fixed: general zones at 0, subject zones at 1. The casts give null
    // on another type, hence the assertions before any use.
    auto* zones = dynamic_cast<TVZones*>(v->ZonesPool.Element(0));
    auto* matiere = dynamic_cast<TVZonesMatiere*>(v->ZonesPool.Element(1));
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(matiere, nullptr);
    EXPECT_EQ(&v->ZonesCourantes(), zones);
    v->Mode = ModeVerification::ClassesParMatiere;
    EXPECT_EQ(&v->ZonesCourantes(), matiere);
    // Back to no mode, so that the cascade at the end works on the general zones.
    v->Mode = ModeVerification::Aucun;
    // The subject zones are a copy of the checker's.
    EXPECT_EQ(matiere->OrdreBase, zones->OrdreBase);
    EXPECT_EQ(matiere->CapacitesJour, zones->CapacitesJour);
    ASSERT_EQ(matiere->Zones.Nombre(), zones->Zones.Nombre());
    // Equal contents in distinct objects: changing a zone of one set leaves the other alone.
    EXPECT_NE(matiere->Zone(0), zones->Zone(0));
    EXPECT_EQ(matiere->Zone(0)->Capacites, zones->Zone(0)->Capacites);
    // A copied zone must refer to the set that now holds it; keeping the source's reference would
    // lead back to the general zones.
    EXPECT_EQ(&matiere->Zone(1)->Zones(), matiere);

    // Without a scripted verdict the zonal calculation answers: a domain without courses passes.
    DomaineDeGenre domaine(GenreVerif::Salle);
    EXPECT_TRUE(v->VerifierCascade(domaine));
    EXPECT_EQ(v->Echecs.Nombre(), 0);
}

} // namespace test_verificateur
