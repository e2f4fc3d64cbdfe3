/*
 * Checks the unavailability records of councils and of session participants: ranges of places,
 * both ends included, counted from the first place of a session. The tests create, merge and cut
 * ranges, then follow them through session changes, table checks, deletions, the base file, older
 * streams, merges and version conversion. Much of the tested code acts on a current record or a
 * current base, so a read or a base guard has to come before such a call. Where councils and
 * participants share a rule, one table of cases runs over both through function objects.
 */
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"

#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/records/RessourcesAnciennes.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_indisponibilites_conseil {

namespace G = GenreParticipantConseil;
using Intervalles = std::vector<std::pair<uint32_t, uint32_t>>;

// Turns the ranges into plain pairs, which have an equality operator and which the test library
// can print on failure. The order is kept, so an expected list fixes the order of the records as
// well as their ends.
Intervalles Paires(const std::vector<TIntervallePlaces>& v)
{
    Intervalles p;
    for (const TIntervallePlaces& i : v)
        p.emplace_back(i.Debut, i.Fin);
    return p;
}

// Fixture on top of the shared council school, which supplies the helpers for sessions, classes,
// councils, teachers and dates; added here are a president and the two kinds of owner.
class IndisponibilitesConseilTest : public vok::test::EcoleConseils {
protected:
    IndisponibilitesConseilTest() : EcoleConseils(19) {}
    // Creation leaves the new president in the work record, so the number must be read from there
    // before another president is touched. An EXPECT is used since an ASSERT can't stand in a
    // function that returns a value.
    static uint32_t President(const std::string& nom)
    {
        EXPECT_TRUE(CreerPresidentConseil(nom)) << nom;
        return XiNumeroCourant(PresidentsConseil::Courant());
    }
    // The edits of one owner: a council, or a president in a session.
    struct Proprietaire {
        const char* nom;
        // `creer` stores the range as given, even when it overlaps another record of the owner,
        // while `ajouter` merges it with what it touches. Setups rely on the first, the tested
        // edits on the second.
        std::function<bool(uint32_t, uint32_t)> creer, ajouter;
        std::function<void(uint32_t, uint32_t)> retirer;
        // The number that follows the rectangle is the count of places in a day, needed to turn a
        // day and a place in that day into a place of the session.
        std::function<void(const TRectanglePlaces&, uint32_t)> rectangle;
        std::function<Intervalles()> intervalles;
    };
    // The number is captured by value: the returned functions are called after this method has
    // ended, when a reference to its parameter would dangle.
    static Proprietaire DuConseil(uint32_t k)
    {
        return {"conseil",
                [k](uint32_t d, uint32_t f) { return CreerIndisponibiliteConseil(k, d, f); },
                [k](uint32_t d, uint32_t f) { return RendreConseilIndisponible(k, d, f); },
                [k](uint32_t d, uint32_t f) { RendreConseilDisponible(k, d, f); },
                [k](const TRectanglePlaces& r, uint32_t n) { RendreConseilIndisponibleSurRectangle(k, r, n); },
                [k] { return Paires(IndisponibilitesDeConseil(k)); }};
    }
    // A participant is known by a genre and a number, and its unavailabilities belong to one
    // session, so the session is captured along with the president.
    static Proprietaire DuPresident(uint32_t s, uint32_t p)
    {
        return {"participant",
                [s, p](uint32_t d, uint32_t f) { return CreerIndisponibiliteParticipantConseil(s, G::President, p, d, f); },
                [s, p](uint32_t d, uint32_t f) { return RendreParticipantIndisponible(s, G::President, p, d, f); },
                [s, p](uint32_t d, uint32_t f) { RendreParticipantDisponible(s, G::President, p, d, f); },
                [s, p](const TRectanglePlaces& r, uint32_t n) {
                    RendreParticipantIndisponibleSurRectangle(s, G::President, p, r, n);
                },
                [s, p] { return Paires(IndisponibilitesDeParticipantDansSession(s, G::President, p)); }};
    }
};

// Runs the same cases over a council and over a president, since both kinds of record must follow
// the same rules when a range is added, removed or given as a rectangle.
TEST_F(IndisponibilitesConseilTest, AddingMergesAndRemovingCutsTheRecordsOfOneOwner)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    // The second council and, below, a teacher in the same session hold 10 to 14, a range that
    // several cases touch. An edit that filtered on the place but not on the owner would change
    // them and fail the last checks.
    const uint32_t k = Conseil(s, Classe("3A")), autre = Conseil(s, Classe("3B"));
    const uint32_t p = President("LEGRAND");
    ASSERT_TRUE(CreerIndisponibiliteConseil(autre, 10, 14));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur,
                                                       Professeur("MARTIN"), 10, 14));
    struct Cas {
        const char* nom;
        Intervalles avant;
        char operation; // + added, - removed, R rectangle added
        uint32_t debut, fin;
        // Read as first day, first place in the day, last day, last place in the day, counted from
        // 0. With 8 places a day, {2, 2, 3, 5} gives 2*8+2=18 to 2*8+5=21, then 26 to 29 on the
        // next day.
        TRectanglePlaces rectangle;
        Intervalles apres;
    };
    // Ends are included, so 5 to 9 and 10 to 12 touch and become one record, while 11 to 12 leaves
    // place 10 free and stays apart. Whole days 2 and 3 give 16 to 23 and 24 to 31, which touch
    // too, hence the single 16 to 31. A rectangle whose last day comes before its first adds
    // nothing.
    const Cas cas[] = {
        {"joins both neighbours", {{5, 9}, {15, 20}}, '+', 10, 14, {}, {{5, 20}}},
        {"inside a record", {{5, 9}}, '+', 6, 8, {}, {{5, 9}}},
        {"adjacent at the end", {{5, 9}}, '+', 10, 12, {}, {{5, 12}}},
        {"apart", {{5, 9}}, '+', 11, 12, {}, {{5, 9}, {11, 12}}},
        {"splits", {{5, 9}}, '-', 7, 8, {}, {{5, 6}, {9, 9}}},
        {"covers all", {{5, 9}, {20, 30}}, '-', 0, 100, {}, {}},
        {"the first place", {{5, 9}}, '-', 5, 5, {}, {{6, 9}}},
        {"whole days", {}, 'R', 0, 0, {2, 0, 3, 7}, {{16, 31}}},
        {"part of the days", {}, 'R', 0, 0, {2, 2, 3, 5}, {{18, 21}, {26, 29}}},
        {"reversed days", {}, 'R', 0, 0, {3, 0, 2, 7}, {}},
    };
    for (const Proprietaire& o : {DuConseil(k), DuPresident(s, p)})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(o.nom) + ": " + c.nom);
            // Clears what the previous case left to this owner. The bound lies far past the 40
            // places of the session, and removing where nothing is stored is allowed, as in the
            // first round.
            o.retirer(0, 1000);
            // The starting ranges are stored one by one without merging, so each case begins with
            // exactly the records it lists.
            for (const auto& [d, f] : c.avant)
                ASSERT_TRUE(o.creer(d, f));
            if (c.operation == '+')
                EXPECT_TRUE(o.ajouter(c.debut, c.fin));
            else if (c.operation == '-')
                o.retirer(c.debut, c.fin);
            else
                o.rectangle(c.rectangle, 8);
            EXPECT_EQ(o.intervalles(), c.apres);
        }
    // The other owners are left as they were.
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(autre)), (Intervalles{{10, 14}}));
    // The last case leaves the president without a record, so the one that remains in the table is
    // the teacher's.
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 1u);
    // An owner that doesn't exist is refused by the return value instead of getting a record that
    // names nothing.
    EXPECT_FALSE(RendreConseilIndisponible(999, 1, 2));
    EXPECT_FALSE(RendreParticipantIndisponible(s, G::President, 999, 1, 2));
}

// Closed half days are given by weekday and in timetable places, while a council's records count
// from the start of its session. The expected ranges check that conversion at creation and again
// when asked for later.
TEST_F(IndisponibilitesConseilTest, ANewCouncilIsUnavailableInTheClosedHalfDays)
{
    TypeInfosBase& infos = InfosBase();
    // Both lists are emptied first, so that the closed half days are just the ones set here,
    // whatever the fixture has put in the base.
    infos.MatinsFermes.fill(false);
    infos.ApresMidisFermes.fill(false);
    infos.ApresMidisFermes[2] = true; // Wednesday afternoon
    // The midday break covers the timetable places 8 and 9: the morning ends before 8 and the
    // afternoon starts at 10. A closed half day includes the break, which is why the afternoon is
    // blocked from 8 on.
    infos.MiJournee.DebutMiJournee = 8;
    infos.MiJournee.DebutApresMidi = 10;
    // Tuesday to Thursday, from the timetable place 4 on, 12 places a day of one timetable place each.
    ASSERT_TRUE(CreerSessionConseil("Trimestre 1", 4, 2, Date(2024, 12, 3), Date(2024, 12, 5), 12, 3, 36));
    const uint32_t s = XiNumeroCourant(SessionsConseil::Courant());
    TParamCreationConseil p;
    p.Classes = {Classe("3A")};
    // The numbers of the new councils come back in the parameter itself, in `ConseilsCrees`; `at`
    // makes an empty list fail there with an exception.
    ASSERT_TRUE(CreerConseilsDeClasses(s, p));
    // From the end of the morning (place 8, 4 places into the day) to the end of the second day.
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(p.ConseilsCrees.at(0))), (Intervalles{{16, 23}}));
    // A closed morning too: that day blocked up to the afternoon as well, the midday break by both.
    infos.MatinsFermes[2] = true;
    // The call that follows takes no argument and works on the current council, so the council has
    // to be read first.
    ASSERT_TRUE(LireConseil(p.ConseilsCrees[0]));
    IndisponibilitesDesDemiJourneesFermees();
    // Wednesday is the second day of the session, places 12 to 23. The morning with the break runs
    // to timetable place 9, so 12 to 12+(10-4)-1=17; the afternoon with the break is 16 to 23.
    // They overlap on 16 and 17 and end up as one record.
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(p.ConseilsCrees[0])), (Intervalles{{12, 23}}));
}

// Each step starts from the ranges the previous one left, so the steps can't be reordered without
// working out the expected places again.
TEST_F(IndisponibilitesConseilTest, NewDatesAndANewDayGridReExpressTheUnavailabilities)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6)); // 5 days of 8 places
    const uint32_t k = Conseil(s, Classe("3A"));
    const uint32_t p = President("LEGRAND");
    // The first range crosses from day one into day two and the second ends on the last place of
    // the session, so the new dates must cut both instead of keeping or dropping them whole.
    for (const auto& [d, f] : Intervalles{{0, 9}, {30, 39}})
        ASSERT_TRUE(CreerIndisponibiliteConseil(k, d, f));
    for (const auto& [d, f] : Intervalles{{8, 15}, {32, 39}})
        ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, p, d, f));
    // Tuesday to Thursday: the first and last days go, the rest moves a day earlier.
    ASSERT_TRUE(LireSessionConseil(s));
    // The new dates apply to the current session, read just before; they leave 3 days of 8 places,
    // 24 in all.
    TListesDatesSession listes;
    listes.Premiere = Date(2024, 12, 3);
    listes.Derniere = Date(2024, 12, 5);
    AppliquerNouvellesDatesSession(listes, true);
    // The old places 8 to 31 survive and move down by 8. Of 0 to 9 only 8 and 9 remain, now 0 and
    // 1; of 30 to 39 only 30 and 31, now 22 and 23.
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(k)), (Intervalles{{0, 1}, {22, 23}}));
    // 8 to 15 was the whole second day and becomes the first, 0 to 7. 32 to 39 lay on the removed
    // last day and goes.
    EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(s, G::President, p)), (Intervalles{{0, 7}}));

    // Two places cut at the start of each day, 6 places a day.
    ASSERT_TRUE(LireConseilComplet(k));
    // 0 and 1 are the two places cut from the first day, so that record disappears. 22 and 23 are
    // places 6 and 7 of the third day; less 2 they are 4 and 5, and 2*6+4=16 gives 16 to 17.
    ReporterGrilleSurConseilCourant(2, 0, 6);
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(k)), (Intervalles{{16, 17}}));
    ASSERT_TRUE(LireSessionConseil(s));
    // Participants belong to the session and not to a council, so they need their own call with
    // the same grid. The day 0 to 7 loses its first two places and the six that remain become 0 to
    // 5.
    ReporterGrilleSurParticipants(2, 0, 6);
    EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(s, G::President, p)), (Intervalles{{0, 5}}));

    // A session cut to 12 places by a new school year keeps what lies before.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, p, 10, 15));
    ASSERT_TRUE(LireSessionConseil(s));
    // 12 is the first place that no longer exists. The council's 16 to 17 lies wholly after it and
    // is removed, the participant's 10 to 15 is cut to 10 to 11, and 0 to 5 is untouched.
    CrochetsDesSessionsConseil().RetirerConseilsApresFin(12, false);
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(k)), Intervalles{});
    EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(s, G::President, p)), (Intervalles{{0, 5}, {10, 11}}));
}

// The two tables have separate checks with different messages but the same repairs, so one
// scenario is written once and run on both.
TEST_F(IndisponibilitesConseilTest, TheChecks)
{
    // These dates span eight calendar days of which six count, the weekend being left out. The
    // last valid place is 47, the value at which ranges are cut below.
    const uint32_t s = Session("Six jours", Date(2024, 12, 2), Date(2024, 12, 9)); // 48 places
    const uint32_t k1 = Conseil(s, Classe("3A")), k2 = Conseil(s, Classe("3B")), k3 = Conseil(s, Classe("3C"));
    const uint32_t p1 = President("LEGRAND"), p2 = President("PETIT"), p3 = President("DURAND");
    // The owner is passed as an index from 0 to 2, so that the scenario needn't know whether a
    // council or a president stands behind it.
    struct Table {
        std::function<bool(uint32_t, uint32_t, uint32_t)> creer;
        std::function<bool(bool, bool)> verifier;
        std::function<Intervalles(uint32_t)> intervalles;
        std::function<void(uint32_t)> perdre; // the record's council or session made unknown
        std::string nom, libelle, doublons, inconnu;
    };
    const Table tables[] = {
        {[&](uint32_t i, uint32_t d, uint32_t f) { return CreerIndisponibiliteConseil(std::vector{k1, k2, k3}[i], d, f); },
         VerifierTableIndisponibilitesConseil,
         [&](uint32_t i) { return Paires(IndisponibilitesDeConseil(std::vector{k1, k2, k3}[i])); },
         [](uint32_t n) {
             // The owner is overwritten in the work record and saved directly, since the creation
             // function would refuse an unknown one.
             ASSERT_TRUE(LireIndisponibiliteConseil(n));
             IndisponibilitesConseil::Courant()->ConseilDeClasse = 999;
             ASSERT_TRUE(XiModifier(IndisponibilitesConseil::Courant()));
         },
         "indisponibiliteConseil", "IndisponibiliteConseil", "Il existe des doublons pour la disponibilite de conseil : ",
         "NumeroConseil incorrect pour la indisponibiliteConseil "},
        {[&](uint32_t i, uint32_t d, uint32_t f) {
             return CreerIndisponibiliteParticipantConseil(s, G::President, std::vector{p1, p2, p3}[i], d, f);
         },
         VerifierTableIndisponibilitesParticipantConseil,
         [&](uint32_t i) {
             return Paires(IndisponibilitesDeParticipantDansSession(s, G::President, std::vector{p1, p2, p3}[i]));
         },
         [](uint32_t n) {
             ASSERT_TRUE(LireIndisponibiliteParticipantConseil(n));
             IndisponibilitesParticipantConseil::Courant()->SessionConseil = 999;
             ASSERT_TRUE(XiModifier(IndisponibilitesParticipantConseil::Courant()));
         },
         "indisponibiliteParticipantConseil", "IndisponibiliteParticipantConseil",
         "Il existe des doublons pour la disponibilite de participant de session conseil",
         "NumeroSession incorrect pour la indisponibiliteParticipantConseil "},
    };
    // Each table is empty when its turn comes, which is why the records are numbered from 1 in
    // both rounds and the traces can quote fixed numbers.
    for (const Table& t : tables) {
        SCOPED_TRACE(t.nom);
        // Records 1 to 5: past the end, wholly past the end, two overlapping, one whose owner is unknown.
        ASSERT_TRUE(t.creer(0, 40, 60));
        ASSERT_TRUE(t.creer(1, 50, 60));
        ASSERT_TRUE(t.creer(2, 5, 9));
        ASSERT_TRUE(t.creer(2, 8, 12));
        ASSERT_TRUE(t.creer(2, 30, 31));
        t.perdre(5);
        // The escapes are the UTF-8 bytes of the degree sign, written out so that the comparison
        // doesn't depend on the encoding of this source.
        const auto trace = [&](uint32_t n) { return t.libelle + " : N\xC2\xB0" + std::to_string(n) + ";"; };
        // The literal is split after the accented letter because a hexadecimal escape takes every
        // hex digit that follows; the "b" of the next word would otherwise be read as part of it.
        const std::string debordement = "D\xC3\xA9" "bordement de session dans " + t.nom + " ";
        const std::string impossible = "Correction impossible pour la " + t.nom + " ";
        vok::test::MessagesEnregistres boite;
        // The check answers false as soon as it has found something, even when it has repaired it.
        EXPECT_FALSE(t.verifier(true, true));
        // The order matters: places past the end first, then overlaps, then unknown owners. Record
        // 1 can be cut and gives one message; record 2 has nothing left inside the session and
        // gives a second one. The overlap is reported once, under record 3, though it concerns 3
        // and 4.
        EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                      debordement + trace(1),
                                      debordement + trace(2),
                                      impossible + trace(2),
                                      t.doublons + trace(3),
                                      t.inconnu + trace(5),
                                      impossible + trace(5),
                                  }));
        EXPECT_EQ(t.intervalles(0), (Intervalles{{40, 47}}));
        EXPECT_EQ(t.intervalles(1), Intervalles{});
        // 5 to 9 and 8 to 12 became one record. 30 to 31 is absent because its record no longer
        // names this owner.
        EXPECT_EQ(t.intervalles(2), (Intervalles{{5, 12}}));
        boite.Effacer();
        // A second pass finds nothing and says nothing, which shows that the repairs of the first
        // were saved and didn't create a new fault.
        EXPECT_TRUE(t.verifier(true, true));
        EXPECT_TRUE(boite.Textes().empty());
        // A record merged with one past the end is brought back into the session.
        ASSERT_TRUE(t.creer(1, 5, 9));
        ASSERT_TRUE(t.creer(1, 8, 60));
        EXPECT_FALSE(t.verifier(true, false));
        EXPECT_EQ(t.intervalles(1), (Intervalles{{5, 47}}));
    }
}

// A planning cell carries one flag when some council is unavailable there and a second one when
// this holds for every council shown; the cells are built council by council.
TEST_F(IndisponibilitesConseilTest, ThePlanningCellsSayWhereSomeAndWhereAllCouncilsAreUnavailable)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k1 = Conseil(s, Classe("3A")), k2 = Conseil(s, Classe("3B")), k3 = Conseil(s, Classe("3C"));
    ASSERT_TRUE(RendreConseilIndisponible(k1, 1, 2));
    ASSERT_TRUE(RendreConseilIndisponible(k2, 2, 3));
    ASSERT_TRUE(RendreConseilIndisponible(k3, 2, 2));
    std::vector<uint32_t> cellules(6, 0);
    // The flag true goes with the first council of the series and false with the ones after it.
    // Passing true again later would start the "every council" answer afresh in the middle of the
    // series.
    MarquerIndisponibilitesConseil(k1, true, cellules);
    MarquerIndisponibilitesConseil(k2, false, cellules);
    MarquerIndisponibilitesConseil(k3, false, cellules);
    const uint32_t u = CelluleConseilIndisponible, tous = CelluleTousConseilsIndisponibles;
    // Place 1 belongs to the first council alone and place 3 to the second alone, so they get the
    // first flag. Place 2 is in all three ranges and gets both.
    EXPECT_EQ(cellules, (std::vector<uint32_t>{0, u, u | tous, u, 0, 0}));
}

// Takes away one after the other the things an unavailability refers to, and counts the records
// left after the main steps, so that a cascade that takes too much or too little shows.
TEST_F(IndisponibilitesConseilTest, WhatTheUnavailabilitiesNameTakesThemAlong)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, Classe("3A"));
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t p = President("LEGRAND");
    ASSERT_TRUE(CreerIndisponibiliteConseil(k, 0, 3));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur, martin, 0, 3));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur, durand, 0, 3));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, p, 4, 5));
    // What the councils ask: a participant unavailable at a place.
    const auto& indisponible = CrochetsDesConseilsDeClasse().ParticipantIndisponible;
    // The range is 0 to 3 with its end included, so 3 is the last unavailable place and 4 the
    // first free one.
    EXPECT_TRUE(indisponible(s, G::Professeur, martin, 3));
    EXPECT_FALSE(indisponible(s, G::Professeur, martin, 4));
    EXPECT_TRUE(ConseilIndisponibleA(k, 0));
    std::vector<uint32_t> places;
    // The number of places is returned and the places themselves are written to the vector passed
    // by pointer; 0 to 3 counts four.
    EXPECT_EQ(CompterPlacesIndisponiblesDeParticipant(s, G::Professeur, martin, &places), 4u);
    EXPECT_EQ(places, (std::vector<uint32_t>{0, 1, 2, 3}));
    // Uses, then deletions: the teacher's own, a teacher taken off the councils, the president, the council, the
    // session.
    EXPECT_TRUE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::IndisponibilitesConseil));
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, martin, true));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, durand));
    // Works on the current teacher, hence the search before it. The teacher stays in the base and
    // loses the unavailabilities; the same number is used again further down.
    RetirerProfesseurCourantDesConseils();
    ASSERT_TRUE(LirePresidentConseil(p));
    EXPECT_EQ(TesterSuppressionPresidentConseilCourant(UtilisationPresident::Indisponibilites),
              UtilisationPresident::Indisponibilites);
    // What remains is the president's record; those of both teachers are gone, one by deletion and
    // one by withdrawal from the councils.
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 1u);
    // A second record for the same president, so that the deletion has to remove several and not
    // just the first it finds.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, p, 6, 7));
    ASSERT_TRUE(SupprimerPresidentConseilCourant());
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 0u);
    // Gives the session a participant record again; without it the last count would be zero before
    // the session was deleted.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur, durand, 0, 3));
    ASSERT_TRUE(LireConseil(k));
    ASSERT_TRUE(SupprimerConseilCourant(true));
    EXPECT_EQ(NombreIndisponibilitesConseil(), 0u);
    ASSERT_TRUE(LireSessionConseil(s));
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 0u);
}

// Loads the same records from two sources: the current base file, where they name their owners by
// Ident, and the older stream, where owners are ranks that translations turn into numbers.
TEST_F(IndisponibilitesConseilTest, RecordsOfTheBaseFileAndOfOlderStreams)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, Classe("3A"));
    const uint32_t p = President("LEGRAND"), martin = Professeur("MARTIN");
    ASSERT_TRUE(CreerIndisponibiliteConseil(k, 8, 15));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, p, 4, 5));
    // Four 32-bit words as the file holds them: the Ident of the record, the Ident of the council,
    // first place, last place.
    std::array<uint8_t, 16> conseil{};
    octets::PutU32(&conseil[0], 1);
    octets::PutU32(&conseil[4], IdentConseil(k));
    octets::PutU32(&conseil[8], 8);
    octets::PutU32(&conseil[12], 15);
    // The genre takes one byte at 16 and the participant's Ident starts at 20. The three bytes
    // between stay zero and must be zero in the file as well, since the search compares all 24.
    std::array<uint8_t, 24> participant{};
    octets::PutU32(&participant[0], 1);
    octets::PutU32(&participant[4], IdentSessionConseil(s));
    octets::PutU32(&participant[8], 4);
    octets::PutU32(&participant[12], 5);
    participant[16] = G::President;
    octets::PutU32(&participant[20], IdentPresidentConseil(p));
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    const auto trouveConseil = std::search(image.begin(), image.end(), conseil.begin(), conseil.end());
    const auto trouve = std::search(image.begin(), image.end(), participant.begin(), participant.end());
    ASSERT_NE(trouveConseil, image.end());
    ASSERT_NE(trouve, image.end());
    // The tables are emptied before loading, so the records counted next come from the image and
    // not from the creations above.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreIndisponibilitesConseil() + NombreIndisponibilitesParticipantConseil(), 2u);
    // Building the image again from what was loaded and finding the same bytes shows that neither
    // reading nor writing alters a record.
    const std::vector<uint8_t> relue = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(relue.begin(), relue.end(), conseil.begin(), conseil.end()), relue.end());
    EXPECT_NE(std::search(relue.begin(), relue.end(), participant.begin(), participant.end()), relue.end());
    // A place no session can hold refuses the base, naming the file, the table and the field.
    std::vector<uint8_t> abime = image;
    // The position is worked out as a distance because `trouve` points into `image` and not into
    // the copy. 12 bytes into the record is the last place.
    octets::PutU32(&*(abime.begin() + (trouve - image.begin()) + 12), 0xFFFFFFF0u);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(abime));
    const std::string texte = TexteRefusBase(BaseCourante()->Refus, "Conseils.vok");
    for (const std::string& attendu :
         {std::string("Conseils.vok"), std::string("INDISPONIBILITEPARTICIPANTCONSEIL"), std::string("PlaceFin")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << texte;

    // The single stream of older bases: councils, sessions and participants by their ranks in it, teachers by
    // their old resource ranks.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    const uint32_t s2 = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k2 = Conseil(s2, Classe("3A"));
    const uint32_t p2 = President("LEGRAND"), martin2 = Professeur("MARTIN");
    (void)martin;
    // Translations are shared state; starting from none means that a rank not added below is truly
    // unknown to the readers.
    DetruireTranslations();
    InitialiserTranslations();
    // Arguments are the table, the old rank and the present number. The streams below use ranks 3,
    // 2 and 5 for the council, the session and the president.
    AjouterTranslation(ContexteTable("CONSEILDECLASSE"), 3, k2);
    AjouterTranslation(ContexteTable("SESSIONCONSEIL"), 2, s2);
    AjouterTranslation(ContexteTable("PRESIDENTCONSEIL"), 5, p2);
    std::array<uint8_t, TailleRessourceAncienne> ressource{};
    ressource[RessourceAncienne::Genre] = GenreRessource::Professeur;
    ASSERT_TRUE(AjouterRessourceAncienne(ressource));
    AjouterTranslation(ContexteRessourcesAnciennes, 1, martin2);
    // Lays the values end to end as 32-bit words, the form in which the older stream holds these
    // records.
    const auto mots = [](std::initializer_list<uint32_t> valeurs) {
        std::vector<uint8_t> v;
        for (uint32_t x : valeurs) {
            v.resize(v.size() + 4);
            octets::PutU32(&v[v.size() - 4], x);
        }
        return v;
    };
    // The readers choose the record layout by the version in the header of the current base. It is
    // reset first, so that no minor number remains and 9 means 9.0.
    EnteteBaseCourante() = TypeVersion{};
    EnteteBaseCourante().Majeure = 9;
    {
        // Council 3 at 8-9, an unknown council passed over.
        const std::vector<uint8_t> flux = mots({3, 8, 9, 7, 1, 2});
        TFluxAncienFormat lecture(flux);
        LireIndisponibilitesConseilDeFlux(lecture, 2, true);
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(Paires(IndisponibilitesDeConseil(k2)), (Intervalles{{8, 9}}));
        EXPECT_EQ(NombreIndisponibilitesConseil(), 1u);
    }
    {
        // 8.5 to 10: session, genre, participant, places; a participant of an unknown rank passed over.
        std::vector<uint8_t> flux = mots({2, G::President, 5, 4, 6, 2, G::President, 9, 1, 1});
        TFluxAncienFormat lecture(flux);
        LireIndisponibilitesParticipantConseilDeFlux(lecture, 2, true);
        EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(s2, G::President, p2)), (Intervalles{{4, 6}}));
        EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 1u);
    }
    {
        // Before 8.5: the teachers by their old resource ranks.
        EnteteBaseCourante().Majeure = 8;
        // Four words and no genre: session rank 2, resource rank 1, places 0 to 3. Rank 1 leads to
        // the teacher through the resource translation added above.
        const std::vector<uint8_t> flux = mots({2, 1, 0, 3});
        TFluxAncienFormat lecture(flux);
        LireIndisponibilitesParticipantConseilDeFlux(lecture, 1, true);
        EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(s2, G::Professeur, martin2)), (Intervalles{{0, 3}}));
    }
    DetruireTranslations();
}

// Covers a full merge between two bases with the same day grid, where places stay as they are,
// then the preparation of one record for a session with another grid.
TEST_F(IndisponibilitesConseilTest, AMergeConvertsThePlacesToTheDestinationSession)
{
    const int32_t autre = 20;
    const auto preparer = [&] {
        // The second base gets the same general settings as the first, so that the same session
        // dates give the same places in both.
        CopierInfosBase(InfosBase(), InfosBase(autre));
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    };
    preparer();
    uint32_t legrand = 0;
    {
        // The guard makes the second base current for this block; once it ends, the calls act on
        // the first base again.
        BaseCouranteGuard g(autre);
        const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
        legrand = President("LEGRAND");
        ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, legrand, 8, 15));
    }
    // The hooks around the merge phases are replaced by empty ones, so the merge runs without what
    // they would add.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // Both values start as numbers of the source base, and the translation rewrites them in place
    // with the numbers the merge gave them.
    uint32_t session = 1, president = legrand;
    ASSERT_TRUE(AppliquerTranslation(session, ContexteTable("SESSIONCONSEIL")));
    ASSERT_TRUE(AppliquerTranslation(president, ContexteTable("PRESIDENTCONSEIL")));
    EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(session, G::President, president)),
              (Intervalles{{8, 15}}));

    // Into a session of 4 places a day, one a sequence: the second day's places are that day's there.
    uint32_t destination = 0;
    {
        // The direction is now reversed: the session to convert to is made in the second base, and
        // the record merged into the first becomes the source.
        BaseCouranteGuard g(autre);
        ASSERT_TRUE(CreerSessionConseil("Trimestre 2", 16, 1, Date(2024, 12, 2), Date(2024, 12, 6), 4, 5, 20));
        destination = XiNumeroCourant(SessionsConseil::Courant());
    }
    void* h = cadre::Handle(TableIndisponibiliteParticipantConseil);
    // Read by position in the first index, since the number the merged record received isn't known
    // here.
    ASSERT_TRUE(XiLireArticle(h, cadre::NumerosDansIndex(TableIndisponibiliteParticipantConseil, 0).at(0)));
    // The source record current, as the merge walks it, and its copy with the destination's session.
    TIndisponibiliteParticipantConseil copie = *static_cast<TIndisponibiliteParticipantConseil*>(h);
    copie.SessionConseil = destination;
    {
        const vok::test::TransfertDeTest fusion(NumeroBaseCourante, autre);
        ASSERT_TRUE(TableIndisponibiliteParticipantConseil.preparerFusion(&copie, fusion.transfert));
    }
    // In the source, 8 to 15 is the second day of 8 places. With 4 places a day the second day is
    // 4 to 7. The unary plus passes a plain value instead of the field itself.
    EXPECT_EQ(+copie.PlaceDebut, 4u);
    EXPECT_EQ(+copie.PlaceFin, 7u);
    DetruireTranslations();
    // Gives back the slot of the second base, which would otherwise stay occupied for the tests
    // that run after this one.
    vok::test::LibererEmplacementBase(autre);
}

// The limit is 12.8.2: a base of that version is left alone, one of 12.8.1 has its overlapping
// records merged. The untouched version must be tried first, as there is nothing left to merge
// after the other.
TEST_F(IndisponibilitesConseilTest, TheConversionOfBasesBefore12082MergesOverlappingUnavailabilities)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, Classe("3A"));
    const uint32_t p = President("LEGRAND");
    for (const auto& [d, f] : Intervalles{{5, 9}, {8, 12}}) {
        // Stored without merging, which gives two overlapping records for each owner and four in
        // all, the state an older base can hold.
        ASSERT_TRUE(CreerIndisponibiliteConseil(k, d, f));
        ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, p, d, f));
    }
    TypeVersion v;
    v.Majeure = 12;
    v.Revision = 8;
    v.Construction = 2;
    ConvertirBaseVersion(v);
    EXPECT_EQ(NombreIndisponibilitesConseil() + NombreIndisponibilitesParticipantConseil(), 4u);
    v.Construction = 1;
    ConvertirBaseVersion(v);
    EXPECT_EQ(Paires(IndisponibilitesDeConseil(k)), (Intervalles{{5, 12}}));
    EXPECT_EQ(Paires(IndisponibilitesDeParticipantDansSession(s, G::President, p)), (Intervalles{{5, 12}}));
}

} // namespace test_indisponibilites_conseil
