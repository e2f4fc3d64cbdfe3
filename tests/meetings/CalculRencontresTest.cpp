/*
 * Exercises the meeting calculator on a real set of tables: evaluating one meeting, placing it by
 * hand or automatically, and running a whole session. Most calls act on the current meeting
 * record, so the helpers select a meeting before calling and tests read results back from the
 * table. Listeners turn the calculator's notifications into one line of text, which lets a test
 * compare the exact order of events. The calculator is one shared object with its own settings and
 * queue, and the fixture recreates it before and after a test. Times are minutes of the day, 1020
 * being 17:00, and 1440 means no place.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/ApresChargement.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Traces.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "meetings/WinCalculRencontres.h"
#include "placement/model/Diagnostics.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_calcul_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace GE = GenreElementRencontre;

// What a run tells its listener, as one line: "E<event>" for Etape, "A" for ArretDemande, "P<name>" for
// RencontrePlacee, the meetings named by the test.
struct EcouteCalcul : IEcouteurCalculRencontres {
    std::map<uint32_t, std::string> noms;
    std::string journal;
    std::vector<std::pair<uint32_t, int32_t>> placees;
    // Left empty, the run is never asked to stop.
    std::function<bool()> arret;
    std::function<void(uint8_t)> surEtape;
    void Noter(const std::string& texte) { journal += (journal.empty() ? "" : " ") + texte; }
    void Etape(uint8_t evenement, TCalculateurRencontres&) override
    {
        // Noted before the test's own function is called, so an event whose function throws still
        // appears in the journal.
        Noter("E" + std::to_string(evenement));
        if (surEtape)
            surEtape(evenement);
    }
    bool ArretDemande() override
    {
        Noter("A");
        return arret && arret();
    }
    void RencontrePlacee(uint32_t rencontre, int32_t urgence) override
    {
        // A meeting the test has not named gets an empty name here, and shows as a bare "P".
        Noter("P" + noms[rencontre]);
        placees.emplace_back(rencontre, urgence);
    }
};

// Writes one entry before and one after a placement, with the meeting's name and the flags
// received. Comparing the whole line checks the nesting as well as the flags.
struct EcoutePlacement : IEcouteurPlacementRencontre {
    std::map<uint32_t, std::string> noms;
    std::string journal;
    void Noter(const std::string& texte) { journal += (journal.empty() ? "" : " ") + texte; }
    void AvantPlacement(TCalculateurRencontres&, uint32_t rencontre, uint32_t drapeaux) override
    {
        Noter("avant " + noms[rencontre] + " " + std::to_string(drapeaux));
    }
    void ApresPlacement(TCalculateurRencontres&, uint32_t rencontre, uint32_t drapeaux) override
    {
        Noter("apres " + noms[rencontre] + " " + std::to_string(drapeaux));
    }
};

// Joins n copies with single spaces and none at the ends: Fois("A E1", 2) gives "A E1 A E1". This
// matches the way the journals are built.
std::string Fois(const std::string& texte, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += (r.empty() ? "" : " ") + texte;
    return r;
}

// The session 17:00-19:00, MARTIN and BERNARD, DURAND's meeting M with MARTIN and another student's Q with
// MARTIN, a meeting of DURAND's guardian with BERNARD.
class CalculRencontresTest : public vok::test::BaseRencontres {
protected:
    CalculRencontresTest() : BaseRencontres(34) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // A new calculator brings back the default settings and an empty state; TearDown does it
        // again so that nothing a test changed reaches the next one.
        RecreerCalculateurRencontres();
        session = Session("Réunion", 1020, 120);
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        classe = Classe("3A");
        eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
        autre = AjouterEleveDeTest("PETIT", "Tom", classe);
        pere = Responsable("DURAND");
        // DURAND's child has one guardian and no second; the other student has no guardians
        // record.
        Gardiens(eleve, pere, 0);
    }
    void TearDown() override
    {
        RecreerCalculateurRencontres();
        BaseRencontres::TearDown();
    }

    // Changes the stored record directly, without the placement rules, so a test can set up states
    // that placing would refuse.
    static void Ecrire(uint32_t n, const std::function<void(TRencontre&)>& changer)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        changer(*AccesRencontre::Courant());
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    }
    // Placing works on the current record, so the meeting is selected first. The result tells
    // whether the placement was accepted.
    static bool Placer(uint32_t n, uint8_t etat, int32_t place, bool manuel, IEcouteurPlacementRencontre* e = nullptr)
    {
        EXPECT_TRUE(AccesRencontre::Chercher(n));
        return PlacerRencontreCourante(etat, place, manuel, e);
    }
    // True means a place better than the present one was found. The best place and the urgency are
    // written to the record, where tests read them with Lue.
    static bool Evaluer(uint32_t n)
    {
        EXPECT_TRUE(AccesRencontre::Chercher(n));
        return EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, {});
    }
    // The teacher unavailable in the session but [debut, fin).
    void SeulementDe(uint32_t professeur, int32_t debut, int32_t fin)
    {
        // The map holds unavailable minutes, so it starts with the whole session blocked and the
        // free range is then cleared. An empty range such as (0, 0) clears nothing and leaves the
        // teacher with no free minute.
        TCarteMinutes carte = Minutes(1020, 1140);
        for (int32_t m = debut; m < fin; ++m)
            FixerMinute(carte, m, false);
        ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, professeur, carte));
    }
    // State and place as one text, such as "3@1020" for a meeting placed at 17:00 or "4@1440" for
    // one waiting without a place.
    static std::string EtatPlace(uint32_t n)
    {
        const TRencontre r = LireRencontre(n);
        return std::to_string(r.Etat) + "@" + std::to_string(r.Place);
    }

    uint32_t session = 0, martin = 0, bernard = 0, classe = 0, eleve = 0, autre = 0, pere = 0;
};

TEST_F(CalculRencontresTest, TheBestStartIsTheEarliestOfTheBestValuesAndTheUrgencyFollowsTheChoice)
{
    const uint32_t m = Rencontre(session, eleve, martin, {pere});
    // 17:00 to 17:10, all of the same value.
    TCarteMinutes carte = Minutes(1040, 1140);
    // The session is blocked from 1040, which leaves 1020 to 1040. A 10-minute meeting can start
    // from 1020 to 1030, both included, hence the 11 places squared to 121 below.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Session, session, carte));
    EXPECT_TRUE(Evaluer(m));
    EXPECT_EQ(+Lue(m).MeilleurePlace, 1020);
    EXPECT_EQ(+Lue(m).NonUrgence, 10 * 0 + 11 * 11); // no gap between the two best, 11 places, class 5
    // Placed at its best: nothing better; locked: never.
    Ecrire(m, [](TRencontre& r) {
        r.Etat = ER::Placee;
        r.Place = 1020;
    });
    EXPECT_FALSE(Evaluer(m));
    // At 1030 the value is the same as at 1020, yet the evaluation reports something better,
    // because the earliest of equal starts wins. Locking the meeting at this same place then turns
    // the answer to false.
    Ecrire(m, [](TRencontre& r) { r.Place = 1030; });
    EXPECT_TRUE(Evaluer(m));
    Ecrire(m, [](TRencontre& r) { r.Etat = ER::Verrouillee; });
    EXPECT_FALSE(Evaluer(m));
    // The teacher unavailable all the session: no place; the urgency of the Part's example, a 5-minute meeting
    // with one guardian of class 0.
    SeulementDe(martin, 0, 0);
    Ecrire(m, [](TRencontre& r) {
        r.Etat = ER::NonPlacee;
        r.Place = PlaceRencontreAucune;
        r.Duree = 5;
    });
    ASSERT_TRUE(ModifierVoeuProfesseurN(m, VoeuRencontre::Indispensable));
    ASSERT_TRUE(ModifierVoeuEleveN(m, VoeuRencontre::Indispensable));
    EXPECT_FALSE(Evaluer(m));
    EXPECT_EQ(+Lue(m).MeilleurePlace, PlaceRencontreAucune);
    // Comes to -490 + 0 - 5000000 = -5000490. The lower the number, the sooner the meeting is
    // handled in a run.
    EXPECT_EQ(+Lue(m).NonUrgence, 10 * (1 - 50) + 0 * 0 - 5000000);
    // Saturating.
    vok::test::GardeValeur poids(CalculateurRencontres().PoidsDuree, std::numeric_limits<int32_t>::min());
    Evaluer(m);
    EXPECT_EQ(+Lue(m).NonUrgence, std::numeric_limits<int32_t>::min());
}

TEST_F(CalculRencontresTest, PlacingByHandClearsThePlaceUnderTheLockedMeetingsRules)
{
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    // The guard receives no new value: the loop writes the preference itself and the guard
    // restores it at the end.
    vok::test::GardeValeur protection(p.NePasDepositionnerRencontresVerrouillees);
    struct Cas {
        uint8_t etat; // M's, at 17:20
        uint8_t nouvelEtat;
        int32_t place;
        bool manuel, protege, accepte;
    };
    // The meetings last 5 minutes and the session ends at 1140. A start at 1136 would end at 1141,
    // one minute too late, and 1000 comes before the opening at 1020.
    const Cas cas[] = {
        // Unplacing a locked or fixed meeting: by hand without the protection only.
        {ER::Verrouillee, ER::NonPlacee, 1440, true, false, true},
        {ER::Verrouillee, ER::NonPlacee, 1440, true, true, false},
        {ER::Verrouillee, ER::NonPlacee, 1440, false, false, false},
        {ER::Figee, ER::Echec, 1440, true, false, true},
        {ER::Figee, ER::NonPlacee, 1440, false, false, false},
        // Moving: a locked one as unplacing; a fixed one moves.
        {ER::Verrouillee, ER::Verrouillee, 1060, true, false, true},
        {ER::Verrouillee, ER::Verrouillee, 1060, true, true, false},
        {ER::Verrouillee, ER::Placee, 1060, false, false, false},
        {ER::Figee, ER::Figee, 1060, false, true, true},
        // A state change at the same place, an unplaced state change.
        {ER::Verrouillee, ER::Placee, 1040, false, true, true},
        {ER::NonPlacee, ER::Echec, 1440, false, true, true},
        // Outside the session, across its end.
        {ER::Placee, ER::Placee, 1136, true, false, false},
        {ER::Placee, ER::Placee, 1000, true, false, false},
    };
    for (const Cas& c : cas) {
        // A new meeting for each case, deleted at the end of the turn, so that no earlier one
        // occupies the teacher or the guardian.
        const uint32_t m = Rencontre(session, eleve, martin, {pere}, c.etat == ER::NonPlacee ? 1440 : 1040, 5, c.etat);
        p.NePasDepositionnerRencontresVerrouillees = c.protege;
        const std::string avant = EtatPlace(m);
        const std::string texte = std::to_string(c.etat) + "->" + std::to_string(c.nouvelEtat) + "@" +
            std::to_string(c.place) + (c.manuel ? " manual" : " automatic") + (c.protege ? " protected" : "");
        EXPECT_EQ(Placer(m, c.nouvelEtat, c.place, c.manuel), c.accepte) << texte;
        // A refusal must leave the record exactly as it was, with neither the state nor the place
        // half changed.
        EXPECT_EQ(EtatPlace(m), c.accepte ? std::to_string(c.nouvelEtat) + "@" + std::to_string(c.place) : avant)
            << texte;
        ASSERT_TRUE(SupprimerRencontreN(m));
    }
}

TEST_F(CalculRencontresTest, TheMeetingsInTheWayLeaveUnlessLockedAndProtected)
{
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    vok::test::GardeValeur protection(p.NePasDepositionnerRencontresVerrouillees);
    const uint32_t m = Rencontre(session, eleve, martin, {pere});
    // Q holds the teacher from 1040 to 1050, and G holds the guardian from 1065 to 1075 with
    // another teacher. M can therefore be blocked through either of them, depending on where it is
    // put.
    const uint32_t q = Rencontre(session, autre, martin, {}, 1040, 10);
    const uint32_t g = Rencontre(session, eleve, bernard, {pere}, 1065, 10); // the guardian's
    // The flag is cleared first, so that finding it set or clear afterwards says what the
    // displacement did.
    ASSERT_TRUE(MarquerExtraiteN(q, false));
    // By hand over a placed meeting of the teacher: it leaves, not extracted again.
    EXPECT_TRUE(Placer(m, ER::Placee, 1045, true));
    EXPECT_EQ(EtatPlace(q), "4@1440");
    EXPECT_EQ(+Lue(q).Extraite, 0);
    // Automatically over the guardian's: it leaves, extracted to be placed again, on the chain of the meeting.
    ASSERT_TRUE(MarquerExtraiteN(g, false));
    // From 1060 to 1070 M overlaps G, which has another teacher but the same guardian.
    EXPECT_TRUE(Placer(m, ER::Placee, 1060, false));
    EXPECT_EQ(EtatPlace(g), "4@1440");
    EXPECT_EQ(+Lue(g).Extraite, 1);
    // The association keeps, for a displaced meeting, the number of the one that took its place.
    EXPECT_EQ(CalculateurRencontres().Jeu().Association().Valeur(g), m);
    // A locked meeting in the way: refused under the protection and always automatically, displaced by hand
    // without it.
    Ecrire(q, [](TRencontre& r) {
        r.Etat = ER::Verrouillee;
        r.Place = 1030;
    });
    p.NePasDepositionnerRencontresVerrouillees = true;
    // M from 1025 to 1035 meets Q, locked from 1030 to 1040. The two refusals must move neither
    // meeting, which the checks of both places confirm before the accepted attempt.
    EXPECT_FALSE(Placer(m, ER::Placee, 1025, true));
    p.NePasDepositionnerRencontresVerrouillees = false;
    EXPECT_FALSE(Placer(m, ER::Placee, 1025, false));
    EXPECT_EQ(EtatPlace(m), "3@1060");
    EXPECT_EQ(EtatPlace(q), "1@1030");
    EXPECT_TRUE(Placer(m, ER::Placee, 1025, true));
    EXPECT_EQ(EtatPlace(q), "4@1440");
}

TEST_F(CalculRencontresTest, AStoredLengthOrPlaceOutOfRangeIsRefused)
{
    const uint32_t m = Rencontre(session, eleve, martin, {pere}, 1040, 10);
    struct Cas {
        int32_t duree, place;
        uint8_t etat;
    };
    // Each case breaks one limit: 1040 + 500 = 1540 and 1435 + 10 = 1445 both pass the end of the
    // day at 1440, a length of 0 is no meeting, and 5000 and -3 are not minutes of a day.
    for (const Cas& c : {Cas{500, 1040, ER::Placee}, Cas{0, 1040, ER::Placee}, Cas{10, 5000, ER::Placee},
                         Cas{10, -3, ER::Placee}, Cas{10, 1435, ER::Placee}}) {
        Ecrire(m, [&](TRencontre& r) {
            r.Duree = c.duree;
            r.Place = c.place;
            r.Etat = c.etat;
        });
        // Even taking the meeting off its place is refused while the stored values are out of
        // range. The same refusal is expected through the hook used by the rest of the program,
        // and the stored place stays as it was.
        EXPECT_FALSE(Placer(m, ER::NonPlacee, PlaceRencontreAucune, true)) << c.duree << " " << c.place;
        EXPECT_FALSE(CrochetsDesRencontres().PlacerRencontre(m, ER::Placee, 1060, true)) << c.duree << " " << c.place;
        EXPECT_EQ(+Lue(m).Place, c.place);
    }
}

TEST_F(CalculRencontresTest, ThePlacementListenerIsToldBeforeAndAfterWithWhatChanges)
{
    const uint32_t m = Rencontre(session, eleve, martin, {pere});
    const uint32_t q = Rencontre(session, autre, martin, {}, 1060, 10);
    EcoutePlacement e;
    e.noms = {{m, "M"}, {q, "Q"}};
    // Empties the journal before placing, so the text returned covers this one call.
    auto journal = [&](uint8_t etat, int32_t place) {
        e.journal.clear();
        EXPECT_TRUE(Placer(m, etat, place, true, &e));
        return e.journal;
    };
    // In these cases the flags are 7 when a meeting goes between placed and unplaced, 6 when it
    // moves to another place, and 2 when its state alone changes.
    EXPECT_EQ(journal(ER::Placee, 1040), "avant M 7 apres M 7");
    EXPECT_EQ(journal(ER::Verrouillee, 1040), "avant M 2 apres M 2");
    // Q stands at 1060 and has to leave. Its two entries come before M's first one, so the
    // listener sees the way cleared before the move begins.
    EXPECT_EQ(journal(ER::Verrouillee, 1060), "avant Q 7 apres Q 7 avant M 6 apres M 6");
    EXPECT_EQ(journal(ER::NonPlacee, 1440), "avant M 7 apres M 7");
    EXPECT_EQ(journal(ER::Echec, 1440), "avant M 2 apres M 2");
    // Same state and same place: the call is accepted, but there is no change to tell.
    EXPECT_EQ(journal(ER::Echec, 1440), "");
}

// Five meetings of five teachers, the teacher of the k-th free 10 (5 - k) + 10 minutes from 17:00: the last one,
// with one place, first.
TEST_F(CalculRencontresTest, ARunPlacesTheMostUrgentFirstAndTellsItsListenerInOrder)
{
    EcouteCalcul e;
    std::vector<uint32_t> rencontres;
    for (int k = 0; k < 5; ++k) {
        const uint32_t professeur = Professeur("P" + std::to_string(k));
        rencontres.push_back(Rencontre(session, eleve, professeur));
        // Teacher 0 is free for 50 minutes, which gives a 10-minute meeting 41 starts; teacher 4
        // is free for 10 minutes, which gives just one.
        SeulementDe(professeur, 1020, 1020 + 10 * (5 - k));
        e.noms[rencontres.back()] = std::to_string(k);
    }
    CalculateurRencontres().CalculerRencontres(session, &e, true);
    // The meetings are evaluated one after another, then placed from the most urgent to the least,
    // with a last pass of five E2 before the end. The "A" entries show how often the run asks
    // whether to stop.
    EXPECT_EQ(e.journal,
              "E0 " + Fois("A E1", 5) + " A E0 P4 A E0 P3 A E0 P2 A E0 P1 A E0 P0 A " + Fois("A E2", 5) + " E0 E4");
    // The five meetings share a student and still all fit at 1020: no guardian is linked to them,
    // and the student alone does not block a place.
    for (uint32_t n : rencontres)
        EXPECT_EQ(EtatPlace(n), "3@1020") << e.noms[n];
    // Each with the urgency it had in the queue: one place, no guardian; then 11, 21, 31, 41 places.
    ASSERT_EQ(e.placees.size(), 5u);
    // The single-place meeting has -999, and those announced second and fifth have 121 and 1681,
    // so the lowest number goes first.
    EXPECT_EQ(e.placees[0].second, 10 * (0 - 100) + 1);
    EXPECT_EQ(e.placees[1].second, 11 * 11);
    EXPECT_EQ(e.placees[4].second, 41 * 41);
    EXPECT_EQ(CalculateurRencontres().PeriodeReevaluation(), 50);
    EXPECT_EQ(CalculateurRencontres().NombreReevaluationsEnAttente(), 0u);
    // Not told: no placed meeting announced.
    EcouteCalcul muet;
    // The meetings are taken off their places again, otherwise the second run would have nothing
    // to place.
    for (uint32_t n : rencontres)
        ASSERT_TRUE(Placer(n, ER::NonPlacee, PlaceRencontreAucune, true));
    CalculateurRencontres().CalculerRencontres(session, &muet, false);
    EXPECT_TRUE(muet.placees.empty());
    EXPECT_EQ(EtatPlace(rencontres[0]), "3@1020");
}

TEST_F(CalculRencontresTest, AFailureStopsTheRunWhenAskedAndAStopKeepsWhatIsPlaced)
{
    // With no free minute for its teacher this meeting cannot be placed, and having no place makes
    // it the most urgent, so it is tried before the possible one.
    const uint32_t impossible = Rencontre(session, eleve, martin, {pere});
    SeulementDe(martin, 0, 0);
    const uint32_t possible = Rencontre(session, eleve, bernard, {pere});
    const uint32_t verrouillee = Rencontre(session, autre, bernard, {}, 1080, 10, ER::Verrouillee);
    {
        // Limited to this block: the setting goes back at the closing brace, and the second run
        // below carries on after a failure.
        vok::test::GardeValeur arret(CalculateurRencontres().ArretPremierEchec, true);
        EcouteCalcul e;
        CalculateurRencontres().CalculerRencontres(session, &e, true);
        EXPECT_EQ(EtatPlace(impossible), "0@1440");
        EXPECT_EQ(+Lue(impossible).MeilleurePlace, PlaceRencontreAucune);
        // Still waiting: the run ended at the failure before reaching it. The journal nevertheless
        // closes with E4.
        EXPECT_EQ(EtatPlace(possible), "4@1440");
        EXPECT_EQ(e.journal.find("E2"), std::string::npos) << e.journal;
        EXPECT_EQ(e.journal.substr(e.journal.size() - 2), "E4");
    }
    // Not stopping: the failed meeting waits again, fails again, the other is placed; the locked one never moves.
    EcouteCalcul e;
    // The second run must take up the failed meeting again as well as the waiting one. The
    // possible meeting ends at 1080, exactly where the locked one begins, and touching meetings do
    // not collide.
    CalculateurRencontres().CalculerRencontres(session, &e, true);
    EXPECT_EQ(EtatPlace(impossible), "0@1440");
    EXPECT_EQ(EtatPlace(possible), "3@1070"); // next to the locked one of its teacher
    EXPECT_EQ(EtatPlace(verrouillee), "1@1080");
    EXPECT_NE(e.journal.find("E2"), std::string::npos);

    // Stopped after the first placed of three: it stays placed, the others wait.
    const uint32_t soiree = Session("Soirée", 1200, 60);
    std::vector<uint32_t> trois;
    for (const char* nom : {"ROUX", "PETIT", "LEROY"})
        trois.push_back(Rencontre(soiree, autre, Professeur(nom)));
    EcouteCalcul stoppe;
    // Answers yes as soon as one placement has been announced, so the run ends with a single
    // meeting placed.
    stoppe.arret = [&] { return !stoppe.placees.empty(); };
    CalculateurRencontres().CalculerRencontres(soiree, &stoppe, true);
    ASSERT_EQ(stoppe.placees.size(), 1u);
    EXPECT_EQ(NombreRencontresPlacees(soiree), 1u);
    // Which of the three goes first is not assumed: the listener's record says which one must be
    // placed.
    for (uint32_t n : trois)
        EXPECT_EQ(EtatPlace(n), n == stoppe.placees[0].first ? "3@1200" : "4@1440") << n;
}

TEST_F(CalculRencontresTest, TheWholeReevaluationPeriodIsAQuarterOfTheMeetingsToPlaceAtLeastFifty)
{
    std::vector<uint32_t> professeurs, eleves;
    for (int i = 0; i < 20; ++i) {
        professeurs.push_back(Professeur("P" + std::to_string(i)));
        eleves.push_back(AjouterEleveDeTest("E" + std::to_string(i), "X", classe));
    }
    auto periode = [&](size_t nombre) {
        // Starts from the meetings already there, so the second call adds to the first 8. Dividing
        // by 20 for the teacher and taking the remainder for the student gives 400 different
        // pairs.
        for (size_t i = NombreRencontresDeLaSession(session); i < nombre; ++i)
            Rencontre(session, eleves[i % 20], professeurs[i / 20]);
        EcouteCalcul e;
        // Stopping at the first question keeps the run short: the journal shows no evaluation at
        // all, yet the period has already been worked out.
        e.arret = [] { return true; };
        CalculateurRencontres().CalculerRencontres(session, &e, true);
        EXPECT_EQ(e.journal, "E0 A A E4");
        return CalculateurRencontres().PeriodeReevaluation();
    };
    // A quarter of 8 is 2, raised to the minimum of 50; a quarter of 400 is 100 and stands.
    EXPECT_EQ(periode(8), 50);
    EXPECT_EQ(periode(400), 100);
}

TEST_F(CalculRencontresTest, TheEndOfTheRunIsToldAfterAnExceptionToo)
{
    const uint32_t m = Rencontre(session, eleve, martin, {pere});
    const uint32_t g = Rencontre(session, eleve, bernard, {pere}, 1020, 10);
    // Both meetings need the same guardian at 1020, so the automatic placing displaces G and
    // leaves a link to M. The test needs that link in order to see it cleared afterwards.
    ASSERT_TRUE(Placer(m, ER::Placee, 1020, false)); // g displaced by m
    ASSERT_EQ(CalculateurRencontres().Jeu().Association().Valeur(g), m);
    EcouteCalcul e;
    e.surEtape = [](uint8_t evenement) {
        if (evenement == EvenementCalculRencontres::Reevaluation)
            throw std::runtime_error("engine");
    };
    // The exception reaches the caller, but the run still tells its end and empties both the queue
    // and the association. Without that, the next run would start from leftovers.
    EXPECT_THROW(CalculateurRencontres().CalculerRencontres(session, &e, true), std::runtime_error);
    EXPECT_EQ(e.journal, "E0 A E1 E4");
    EXPECT_EQ(CalculateurRencontres().NombreReevaluationsEnAttente(), 0u);
    EXPECT_EQ(CalculateurRencontres().Jeu().Association().Valeur(g), 0u);
    // Outside a run an evaluation asked only when waiting is made all the same.
    ASSERT_TRUE(AccesRencontre::Chercher(g));
    EXPECT_TRUE(EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, true, {}));
}

TEST_F(CalculRencontresTest, TheProgramsCalculatorGivesTheCurrentMeetingsDiagnostics)
{
    const uint32_t m = Rencontre(session, eleve, martin, {pere});
    // A single unavailable minute, 1100, which makes the limits of the diagnostics exact.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, martin, Minutes(1100, 1101)));
    // Changed so that finding it false again proves the calculator was replaced and not merely
    // kept.
    CalculateurRencontres().ArretPremierEchec = true;
    RecreerCalculateurRencontres();
    EXPECT_FALSE(CalculateurRencontres().ArretPremierEchec);
    ASSERT_TRUE(AccesRencontre::Chercher(m));
    CalculerDiagnosticsRencontre();
    TypeDomaineHebdomadaire semaine{};
    semaine.Inclure(1);
    const TDiagnostics& d = CalculateurRencontres().Diagnostics();
    // Ten minutes from 1095 cover 1100, so the unavailability is reported. From 1090 the last
    // minute used is 1099, and nothing is reported.
    EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(GenreContexteRencontre::Professeur, martin, semaine, 1095)
                    .Contient(DiagIndisponibiliteDureRessource));
    EXPECT_FALSE(d.DiagnosticsRessourceALaPlace(GenreContexteRencontre::Professeur, martin, semaine, 1090)
                     .Contient(DiagIndisponibiliteDureRessource));
}

// Before 12.0.8.2 the locked meetings may be moved when they may be unplaced.
TEST_F(CalculRencontresTest, OlderBasesLetUnprotectedLockedMeetingsMove)
{
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    vok::test::GardeValeur protection(p.NePasDepositionnerRencontresVerrouillees);
    vok::test::GardeValeur deplacer(p.DeplacerRencontresVerrouillees);
    ASSERT_TRUE(EtapeApresChargementInstallee(EtapeApresChargement::RencontresVerrouillees));
    const auto& etape = EtapesApresChargement()[size_t(EtapeApresChargement::RencontresVerrouillees)];
    for (bool protege : {false, true}) {
        p.NePasDepositionnerRencontresVerrouillees = protege;
        // Reset on each turn, so a true value can come from the step alone and not from the turn
        // before.
        p.DeplacerRencontresVerrouillees = false;
        etape();
        EXPECT_EQ(p.DeplacerRencontresVerrouillees, !protege) << protege;
    }
}

TEST(CalculRencontresDeathTest, TheCalculatorIsFreedWhenTheProgramEnds)
{
    // This style runs the test program afresh for the child process, so the child does not inherit
    // the state of threads already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first finalisation clears what already exists, then the calculator is created and the
    // second one must free it. The child exits with 0 if it is gone, and the expected line must
    // appear on the error output.
    EXPECT_EXIT(
        {
            FinaliserClasses();
            CalculateurRencontres();
            TTraceurParDefaut::Traceur().SurLigne = [](TCustomTraceur&, const std::string& ligne) {
                // Trace lines are sent to the error output because that is the stream the exit
                // check compares with its pattern.
                std::fputs(ligne.c_str(), stderr);
            };
            FinaliserClasses();
            std::exit(CalculateurRencontresExiste() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "Finalisation du module WinCalculRencontres\\.");
}

} // namespace test_calcul_rencontres
