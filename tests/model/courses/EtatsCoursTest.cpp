/*
 * Tests the routines that count, walk, judge and change courses: by status and state, by reference
 * to other tables, by co-teaching and export conditions, by period and calendar. One fixture
 * writes raw records straight into the course table, so a test can give a field whatever value it
 * needs; the other works on courses that also have relations, families and placements. Most
 * routines under test act on the table's current record, so a test first puts the cursor on a
 * course, asks its question, and often checks that the cursor has not moved. Results come back as
 * counts, bit masks or the list of courses visited, and are compared with values worked out by
 * hand or by brute force.
 */
#include <gtest/gtest.h>

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/AliasCours.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "framework/codes/WinTraitement.h"
#include "support/TablesDeTest.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Groupes.h"
#include "model/records/WinEtablissement.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <random>
#include <string>
#include <vector>

namespace test_etats_cours {

// Both bounds belong to the range: in the tests below, weeks 4 to 5 meet a course of weeks 1 to 4
// as well as one of weeks 5 to 8.
TypeDomaineHebdomadaire Semaines(int32_t premiere, int32_t derniere) { return TypeDomaineHebdomadaire::DeA(premiere, derniere); }
using vok::test::S;
namespace G = GenreRessource;

// A base with its tables; courses are written into the course table as they are given.
class EtatsCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    EtatsCoursTest() : TablesDeTest(Slot, {}) {}
    void SetUp() override
    {
        // The table pointer is taken after the base set-up has run. The assertion that follows is
        // fatal, so with a null pointer the test body does not run at all.
        TablesDeTest::SetUp();
        table = TableCoursCourante();
        ASSERT_NE(table, nullptr);
    }

    // A course of status 0, simple, every week, placed nowhere; `f` sets the rest. Answers its number.
    uint32_t Cours(const std::function<void(TCours&)>& f = {})
    {
        // The table pointer doubles as the buffer of the current record: fields are filled in
        // place and XiAjouter then writes what the buffer holds. Clearing it first keeps the
        // previous course's values out of the new one.
        TCours& c = *static_cast<TCours*>(table);
        c = TCours{};
        // The counter is not reset when the tables are emptied, so identifiers go on rising within
        // a test while the record numbers start again at 1.
        c.Ident = ++dernierIdent;
        c.Etat = EtatCours::NonPlace;
        c.Periode = PeriodeCours::SemaineAB;
        c.DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        // Runs after the defaults, so a caller may override them, the identifier included.
        if (f)
            f(c);
        EXPECT_TRUE(XiAjouter(table));
        const uint32_t n = XiNumeroCourant(table);
        // A course that is neither a son nor given a father becomes its own father. Its number is
        // known only once the record has been added, hence the second write: the first course of
        // an empty table gets number 1 and then CoursPere 1.
        if (c.Parente != ParenteCours::Fils && c.CoursPere == 0) {
            c.CoursPere = n;
            EXPECT_TRUE(XiModifier(table));
        }
        return n;
    }
    // The base's tables made again, the course table empty.
    void ViderCours()
    {
        // The pointer is fetched again once the tables have been made anew, since the old one need
        // not lead to the new course table.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        table = TableCoursCourante();
        ASSERT_EQ(XiNombreArticles(table), 0u);
    }
    bool RendreCourant(uint32_t n) { return XiLireArticle(table, n); }
    // A view of the shared buffer, not a copy: its contents change whenever the cursor moves or a
    // course is added. Copy the record to keep it.
    TCours& Courant() { return *static_cast<TCours*>(table); }

    // The courses a walk visits.
    template <class Parcours>
    std::vector<uint32_t> Visites(Parcours parcours)
    {
        // The callback answers 0 each time, which lets the walk go on to its end, so the list
        // holds the visited courses in the order of the walk. It reads the number from the cursor
        // and so relies on the walk making each course current before the call.
        std::vector<uint32_t> vus;
        parcours([&] {
            vus.push_back(XiNumeroCourant(table));
            return 0;
        });
        return vus;
    }

    void* table = nullptr;
    uint32_t dernierIdent = 0;
};

// Fills the table with random courses, keeps a copy of each in memory, and compares each routine's
// answer with a plain count over the copies. The seeds are fixed, so a failure comes back on the
// next run and the trace names its seed.
TEST_F(EtatsCoursTest, CountsFromIndexPositionsEqualABruteForceCount)
{
    // The failure reason threshold is the placement's own, as the start-up installs it.
    ASSERT_TRUE(CrochetsDesEtatsCours().SeuilRaisonEchec);
    const uint8_t seuil = CrochetsDesEtatsCours().SeuilRaisonEchec();
    // On an empty table the counts are 0, and the question whether the courses are all extracted
    // answers true, as nothing contradicts it.
    EXPECT_EQ(NombreCoursDeStatut(0), 0u);
    EXPECT_EQ(ChercherPremierCoursFils(), 0u);
    EXPECT_TRUE(TousLesCoursExtraits());
    for (uint32_t graine : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(graine);
        ViderCours();
        std::mt19937 hasard(graine);
        auto tirer = [&](uint32_t n) { return uint8_t(hasard() % n); };
        // The last seed makes a single course, the smallest table that is not empty. A position is
        // then both the first and the last of its index.
        const uint32_t nombre = graine == 4 ? 1 : 300;
        std::vector<TCours> tous;
        for (uint32_t i = 0; i < nombre; ++i) {
            // Three of the eight equally likely entries are status 0, because most of the counts
            // below look at that status; about 112 of the 300 courses should have it.
            Cours([&](TCours& c) {
                // Status 3 is left out, so that a status no course has is counted too.
                c.StatutCours = uint8_t(std::vector<uint8_t>{0, 0, 0, 1, 2, 4, 5, 6}[tirer(8)]);
                c.Parente = tirer(3);
                // From 1 to 20, so not zero: the fixture therefore skips its second write and
                // leaves the drawn value alone. The fields are drawn independently, and the number
                // given need not be that of a father.
                c.CoursPere = 1 + tirer(20);
                c.DansDomaine = tirer(2);
                c.EstExtrait = tirer(2);
                c.Etat = tirer(6);
                c.RaisonEchec = tirer(11);
                c.ValeurTri1 = int32_t(hasard());
                c.ValeurTri2 = int32_t(hasard());
            });
            // Relies on the new course still being current after Cours returns. The copy is taken
            // after the write and holds what the table holds.
            tous.push_back(Courant());
        }
        auto compter = [&](auto predicat) { return uint32_t(std::count_if(tous.begin(), tous.end(), predicat)); };
        // What comes back here is a count, not a course number: the courses of status 0 whose
        // Parente is other than 2.
        EXPECT_EQ(ChercherPremierCoursFils(), compter([](const TCours& c) { return c.StatutCours == 0 && c.Parente != 2; }));
        // Statuses 0 to 3 are matched exactly, while 4 stands for 4 and above: courses drawn with
        // status 4, 5 or 6 all fall into that last count.
        for (uint8_t s = 0; s <= 4; ++s)
            EXPECT_EQ(NombreCoursDeStatut(s),
                      compter([s](const TCours& c) { return s == 4 ? c.StatutCours >= 4 : c.StatutCours == s; }))
                << int(s);
        EXPECT_EQ(NombreCoursDeStatut(3), 0u);
        // The argument decides whether courses of Parente 2 are counted: true takes them in, and
        // false, in the next check, leaves them out.
        EXPECT_EQ(ChercherPremierCoursSelonEtat(true),
                  compter([](const TCours& c) { return c.StatutCours == 0 && c.DansDomaine && c.EstExtrait; }));
        EXPECT_EQ(ChercherPremierCoursSelonEtat(false), compter([](const TCours& c) {
                      return c.StatutCours == 0 && c.Parente != 2 && c.DansDomaine && c.EstExtrait;
                  }));
        // Status 4 means exactly 4 here, without the 5 and 6 that NombreCoursDeStatut adds to it.
        // The state follows another rule: up to 3 it is matched exactly, above 3 it means that
        // state or a higher one. A course of state 5 is thus counted for e = 4 and again for e =
        // 5.
        for (uint8_t s : {0, 1, 4})
            for (uint8_t e = 0; e <= 5; ++e)
                for (bool dd : {false, true})
                    for (bool ee : {false, true})
                        EXPECT_EQ(NombreCoursSelonEtat(s, e, dd, ee), compter([=](const TCours& c) {
                                      return c.StatutCours == s && c.Parente != 2 && bool(c.DansDomaine) == dd &&
                                             bool(c.EstExtrait) == ee && (e > 3 ? c.Etat >= e : c.Etat == e);
                                  })) << int(s) << " " << int(e) << dd << ee;
        // A failure counts once its reason reaches the threshold, the threshold itself included,
        // and only for courses whose state is 0.
        for (bool dd : {false, true})
            for (bool ee : {false, true})
                EXPECT_EQ(NombreCoursEnEchecAnalyses(dd, ee), compter([=](const TCours& c) {
                              return c.StatutCours == 0 && c.Parente != 2 && bool(c.DansDomaine) == dd &&
                                     bool(c.EstExtrait) == ee && c.Etat == 0 && c.RaisonEchec >= seuil;
                          }));
        EXPECT_EQ(TousLesCoursExtraits(),
                  compter([](const TCours& c) { return c.StatutCours == 0 && c.DansDomaine && c.EstExtrait; }) ==
                      compter([](const TCours& c) { return c.StatutCours == 0 && c.Parente != 2; }));
        // The cursor is where it was.
        ASSERT_TRUE(RendreCourant(1));
        NombreCoursSelonEtat(0, 4, true, false);
        EXPECT_EQ(XiNumeroCourant(table), 1u);
        // The number alone would not show a cursor put back without its record being read again,
        // so the contents of the buffer are compared too.
        EXPECT_EQ(Courant().Ident, tous[0].Ident);
    }
}

// Several courses share the same reference values but differ in status or family tie, so each
// expected list shows both whom a walk visits and whom it leaves out.
TEST_F(EtatsCoursTest, WalksByReference)
{
    const uint32_t a = Cours([](TCours& c) {
        c.Discipline = 3;
        c.Site = 4;
        c.Ponderation = 5;
        c.Alternance = 6;
        c.Modalite = 7;
        c.Calendrier = 8;
        c.LibelleCours = 9;
    });
    // Holds the same references as the first course. The walks by label and by president visit it;
    // those by discipline, site, weighting, alternation, modality and calendar do not.
    const uint32_t conseil = Cours([](TCours& c) {
        c.StatutCours = StatutCours::ConseilDeClasse;
        c.Discipline = 3;
        c.Site = 4;
        c.Ponderation = 5;
        c.Alternance = 6;
        c.Modalite = 7;
        c.Calendrier = 8;
        c.PresidentConseil = 2;
        c.LibelleCours = 9;
    });
    const uint32_t remplacement = Cours([](TCours& c) {
        c.StatutCours = StatutCours::Remplacement;
        c.Ponderation = 5;
    });
    const uint32_t pere = Cours([](TCours& c) {
        c.Parente = ParenteCours::Pere;
        c.Calendrier = 8;
    });
    // Shares discipline 3 with the first course and calendar 8 with its father. The discipline
    // walk visits it, but the calendar walk stops at the first course and the father.
    const uint32_t fils = Cours([&](TCours& c) {
        c.Parente = ParenteCours::Fils;
        c.CoursPere = pere;
        c.Calendrier = 8;
        c.Discipline = 3;
    });
    struct Cas {
        const char* nom;
        int32_t (*parcours)(uint32_t, const TRoutineCours&);
        uint32_t valeur;
        std::vector<uint32_t> attendus;
    };
    const Cas cas[] = {
        {"libelle", ParcourirCoursDeLibelle, 9, {a, conseil}},
        {"discipline", ParcourirCoursDeDiscipline, 3, {a, fils}},
        {"site", ParcourirCoursDeSite, 4, {a}},
        {"ponderation", ParcourirCoursDePonderation, 5, {a, remplacement}},
        {"alternance", ParcourirCoursDAlternance, 6, {a}},
        {"modalite", ParcourirCoursDeModalite, 7, {a}},
        {"calendrier", ParcourirCoursDeCalendrier, 8, {a, pere}},
        {"president", ParcourirCoursDePresidentConseil, 2, {conseil}},
        {"aucun", ParcourirCoursDeSite, 99, {}},
    };
    // Among the walks below, only the one by weighting visits this course. In the other cases that
    // visit something, a cursor left on the last course visited would therefore be noticed.
    ASSERT_TRUE(RendreCourant(remplacement));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Visites([&](const TRoutineCours& r) { return c.parcours(c.valeur, r); }), c.attendus);
        EXPECT_EQ(XiNumeroCourant(table), remplacement);
        // A non-zero answer stops the walk and comes back.
        if (!c.attendus.empty()) {
            EXPECT_EQ(c.parcours(c.valeur, [] { return 7; }), 7);
        }
    }
    // Builds a record in memory without touching the table: the filters judge the course they are
    // given, not the current one.
    auto avec = [](const std::function<void(TCours&)>& f) {
        TCours c{};
        f(c);
        return c;
    };
    const TCours placeB = avec([](TCours& c) {
        c.Etat = EtatCours::Pose;
        c.Periode = 1;
    });
    EXPECT_TRUE(FiltreCoursPlacesDePeriode(placeB, 1));
    EXPECT_FALSE(FiltreCoursPlacesDePeriode(placeB, 0));
    // The period matches but the state is left at zero, so the course is refused: the filter wants
    // both.
    EXPECT_FALSE(FiltreCoursPlacesDePeriode(avec([](TCours& c) { c.Periode = 1; }), 1));
    EXPECT_TRUE(FiltreCoursDePere(avec([](TCours& c) { c.CoursPere = 4; }), 4));
    const TCours potentiel = avec([](TCours& c) {
        c.DomainePotentiel = Semaines(1, 10);
        c.Alternance = 2;
        c.Calendrier = 3;
    });
    EXPECT_TRUE(FiltreCoursDeCalendrierPotentielAlternance(potentiel, 3, Semaines(1, 10), 2));
    // Weeks 1 to 10 lie wholly within weeks 1 to 11, yet the course is refused: overlap or
    // inclusion is not enough for this filter.
    EXPECT_FALSE(FiltreCoursDeCalendrierPotentielAlternance(potentiel, 3, Semaines(1, 11), 2));
    // Walks of lists: from the last entry; an empty list answers true without a call.
    TListeCardinaux liste{};
    EXPECT_TRUE(ParcourirListeDeCours(liste, [] {
        ADD_FAILURE();
        return true;
    }));
    for (uint32_t n : {a, pere, fils})
        AjouterDansListeTrieeSansDoublon(n, liste);
    std::vector<uint32_t> vus;
    // The callback's answer has the opposite sense to that of the index walks: true goes on, false
    // stops. The son is visited first, then the father, whose false ends the walk before the first
    // course is reached. The walk itself still answers true.
    EXPECT_TRUE(ParcourirListeDeCours(liste, [&] {
        vus.push_back(XiNumeroCourant(table));
        return XiNumeroCourant(table) != pere;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{fils, pere}));
    // Takes out the courses for which the callback answers true, reading each one as the current
    // record. Father and son go, and the simple course remains.
    EXPECT_TRUE(RetirerCoursDeListe(liste, [&] { return Courant().Parente != ParenteCours::Simple; }));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], a);
    LibererListeCardinaux(liste);
}

TEST_F(EtatsCoursTest, SubjectsIdentifiersStatusesAndCollectors)
{
    // Makes the subject, then searches for it by its code so that it is the current record when
    // its number is read. Answers 0 when the search fails.
    auto nouvelle = [](const char* code) {
        EXPECT_TRUE(CreerMatiere(code, code));
        return ChercherMatiereParCode(code) ? XiNumeroCourant(cadre::Handle(TableMatiere)) : 0u;
    };
    const uint32_t m5 = nouvelle("M5"), m6 = nouvelle("M6");
    const uint32_t a = Cours([&](TCours& c) {
        c.Matiere = m5;
        c.IdentifiantCours = 1;
        c.DomaineCours = Semaines(1, 4);
    });
    // Shares subject and identifier with the first course but has another status, so the walk by
    // subject passes over it while the one by identifier does not.
    const uint32_t b = Cours([&](TCours& c) {
        c.Matiere = m5;
        c.IdentifiantCours = 1;
        c.StatutCours = StatutCours::Permanence;
        c.DomaineCours = Semaines(5, 8);
    });
    const uint32_t d = Cours([&](TCours& c) {
        c.Matiere = m6;
        c.IdentifiantCours = 1;
        c.DomaineCours = Semaines(10, 12);
    });
    // A room of d is taught as subject 5: d is a course of subject 5 by its relations.
    ASSERT_TRUE(CreerSalle("S1"));
    ASSERT_TRUE(AjouterRessourceAuCours(d, SalleDeNom("S1"), GenreRessource::Salle, Semaines(10, 12)));
    // Acts on the current relation, so it must come straight after the room has been added to the
    // course.
    ASSERT_TRUE(ModifierMatiereRelationCourante(m5));
    // The first flag looks at the subject of the course itself, the second at the subjects of its
    // relations. The third course has subject M6 of its own and is found through its room alone.
    auto matiere = [&](bool cours, bool rel) {
        return Visites([&](const TRoutineCours& r) { return ParcourirCoursDeMatiere(m5, r, cours, rel); });
    };
    EXPECT_EQ(matiere(true, false), std::vector<uint32_t>{a});
    EXPECT_EQ(matiere(false, true), std::vector<uint32_t>{d});
    EXPECT_EQ(matiere(true, true), (std::vector<uint32_t>{a, d}));

    ASSERT_TRUE(RendreCourant(a));
    // Three courses have identifier 1, but the answer is 2: the current course is not counted
    // among the others.
    EXPECT_EQ(NombreCoursDeMemeIdentifiant(), 2u);
    EXPECT_EQ(Visites([](const TRoutineCours& r) { return ParcourirCoursDeMemeIdentifiant(r, false); }),
              (std::vector<uint32_t>{b, d}));
    EXPECT_EQ(XiNumeroCourant(table), a);
    // The walk above, given false as its last argument, left the cursor on the first course. This
    // one, given true and stopped by the callback's 1, leaves it on the course that stopped it,
    // ready for the caller to use.
    EXPECT_EQ(ParcourirCoursDeMemeIdentifiant([&] { return XiNumeroCourant(table) == d ? 1 : 0; }, true), 1);
    EXPECT_EQ(XiNumeroCourant(table), d);

    auto statuts = [&](uint8_t s, const TypeDomaineHebdomadaire& w) {
        return Visites([&](const TRoutineCours& r) { return ParcourirCoursDeStatutsSurSemaines(r, s, w); });
    };
    // The first argument is a mask with a bit per status: bit 0 brings in the teaching course of
    // weeks 1 to 4, bit 4 the one of weeks 5 to 8. The third course, in weeks 10 to 12, shares no
    // week with 4 to 5 and is left out.
    EXPECT_EQ(statuts(0b10001, Semaines(4, 5)), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(statuts(0b00001, Semaines(4, 5)), (std::vector<uint32_t>{a}));
    EXPECT_EQ(statuts(0b00001, Semaines(20, 30)), (std::vector<uint32_t>{}));

    TListeCardinaux liste{};
    ParcourirCoursSelonIndex(0, [&] { return CollecterCoursAIdentifiantPartage(liste); });
    EXPECT_EQ(liste.Nombre, 2u); // a and d: b is not of status 0
    ReinitialiserListeCardinaux(liste);
    // The fixture made each of these courses its own father, so the two courses of status 0 bring
    // in two different numbers.
    ParcourirCoursSelonIndex(0, [&] { return AjouterCoursPereALaListe(liste); });
    EXPECT_EQ(liste.Nombre, 2u);
    LibererListeCardinaux(liste);
}

// Two brothers overlap when they share both a place in the timetable and a kind of week. Place and
// duration give a half-open range: place 0 with duration 2 covers places 0 and 1.
TEST_F(EtatsCoursTest, BrothersOverlapOnlyInCompatibleWeeks)
{
    const uint32_t pere = Cours([](TCours& c) { c.Parente = ParenteCours::Pere; });
    auto fils = [&](uint8_t periode, uint32_t place, uint32_t duree) {
        return Cours([&](TCours& c) {
            c.Parente = ParenteCours::Fils;
            c.CoursPere = pere;
            c.Periode = periode;
            c.Place = place;
            c.Duree = duree;
        });
    };
    // This course and the next cover the same places but in alternate weeks, so they do not
    // overlap. The third, at place 1 in both kinds of week, overlaps each of them. The last begins
    // at place 2, just where the first two end, and touches nobody.
    const uint32_t semaineA = fils(PeriodeCours::SemaineA, 0, 2);
    const uint32_t semaineB = fils(PeriodeCours::SemaineB, 0, 2);
    const uint32_t toutes = fils(PeriodeCours::SemaineAB, 1, 1);
    const uint32_t loin = fils(PeriodeCours::SemaineAB, 2, 3);
    auto freres = [&](uint32_t n) {
        EXPECT_TRUE(RendreCourant(n));
        auto vus = Visites([](const TRoutineCours& r) { return ParcourirCoursFreresChevauchants(r); });
        EXPECT_EQ(XiNumeroCourant(table), n);
        // Sorted so that the comparison does not depend on the order in which the walk visits the
        // brothers.
        std::sort(vus.begin(), vus.end());
        return vus;
    };
    EXPECT_EQ(freres(semaineA), std::vector<uint32_t>{toutes});
    EXPECT_EQ(freres(semaineB), std::vector<uint32_t>{toutes});
    EXPECT_EQ(freres(toutes), (std::vector<uint32_t>{semaineA, semaineB}));
    EXPECT_EQ(freres(loin), std::vector<uint32_t>{});
    EXPECT_EQ(freres(pere), std::vector<uint32_t>{});
    EXPECT_TRUE(EstCoursFils(semaineA));
    EXPECT_FALSE(EstCoursFils(pere));
    // There is no course of number 99: the answer is a plain false.
    EXPECT_FALSE(EstCoursFils(99));
}

// The same questions under the start-up's hooks, on real relations, courses and calendars.
class EtatsCoursReelsTest : public vok::test::FixtureOperationsCours {
protected:
    // A calendar of rank 1 cut at week 20.
    uint32_t CalendrierCoupe()
    {
        EXPECT_TRUE(CreerCalendrier("Semestres", 1, 1));
        // Creating a calendar leaves it current, so its number is read before anything else can
        // move that cursor.
        const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
        // The two periods cover weeks 1 to 52 without gap or overlap, which the export test relies
        // on: weeks 1 to 20 are a whole period, whereas weeks 5 to 20 cut the first one.
        EXPECT_TRUE(CreerPeriode("S1", Semaines(1, 20), calendrier));
        EXPECT_TRUE(CreerPeriode("S2", Semaines(21, 52), calendrier));
        return calendrier;
    }
    // Leaves the cursor on the changed course. A fatal assertion here ends the helper but not the
    // test that called it, and it requires the helper to return nothing.
    static void Modifier(uint32_t cours, const std::function<void(TCours&)>& changer)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        changer(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    static bool RendreCourant(uint32_t cours) { return XiLireArticle(TableCoursCourante(), cours); }
};

// The answer is a mask with a bit for each condition that stands against co-teaching. The table
// takes the conditions one at a time, then the family cases show how father and son combine them.
TEST_F(EtatsCoursReelsTest, CoTeachingReasons)
{
    std::vector<uint32_t> profs;
    // Twenty-six, because the upper limit lies between 25 and 26: a course of 25 teachers passes,
    // one more raises the same bit as a single teacher.
    for (int i = 0; i < 26; ++i)
        profs.push_back(Professeur("PROF" + std::to_string(i)));
    const uint32_t sixA = Classe("6A");
    // A course of `n` teachers over the year, the last one over weeks 1 to 20 when `partielle`.
    uint32_t premiereRelation = 0;
    // Overwrites premiereRelation on each call, so that variable belongs to the latest course
    // made. The precision added in the loop below depends on this.
    auto cours = [&](uint32_t n, bool partielle, uint8_t statut = StatutCours::Enseignement) {
        const uint32_t c = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, statut);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t r = Relation(c, G::Professeur, profs[i], partielle && i + 1 == n ? Semaines(1, 20) : S::Toutes());
            if (i == 0)
                premiereRelation = r;
        }
        return c;
    };
    struct Cas {
        const char* nom;
        uint32_t professeurs;
        bool partielle, precision;
        std::function<void(TCours&)> f;
        uint8_t statut, attendu;
    };
    // Bit 0x01 comes from 1 teacher or from 26, while 2 and 25 pass. A teacher present in weeks 1
    // to 20 of a full-year course raises 0x10, but not when the course's potential is weeks 1 to
    // 10: the teacher then covers all the weeks that matter.
    const Cas cas[] = {
        {"deux professeurs", 2, false, false, {}, StatutCours::Enseignement, 0},
        {"un professeur", 1, false, false, {}, StatutCours::Enseignement, 0x01},
        {"vingt-six", 26, false, false, {}, StatutCours::Enseignement, 0x01},
        {"vingt-cinq", 25, false, false, {}, StatutCours::Enseignement, 0},
        {"mode", 2, false, false, [](TCours& c) { c.ModeRepartition = 1; }, StatutCours::Enseignement, 0x08},
        {"partielle", 2, true, false, {}, StatutCours::Enseignement, 0x10},
        {"partielle hors potentiel", 2, true, false, [](TCours& c) { c.DomainePotentiel = Semaines(1, 10); },
         StatutCours::Enseignement, 0},
        {"précisions", 2, false, true, {}, StatutCours::Enseignement, 0x20},
        {"conseil", 2, false, false, {}, StatutCours::ConseilDeClasse, 0x40},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t n = cours(c.professeurs, c.partielle, c.statut);
        if (c.precision) {
            Relation(n, G::Classe, sixA);
            ASSERT_TRUE(AjouterPrecision(premiereRelation, n, profs[0], G::Classe, sixA));
        }
        if (c.f)
            Modifier(n, c.f);
        ASSERT_TRUE(RendreCourant(n));
        EXPECT_EQ(ConditionsCoEnseignement(Semaines(1, 52)), c.attendu);
        // No case expects 0xFF, so the comparison made after the preparation would fail if the
        // output were left unwritten.
        uint8_t raisons = 0xFF;
        // Mask 0x57 gathers 0x01, 0x02, 0x04, 0x10 and 0x40, the conditions that rule co-teaching
        // out. The other two, 0x08 and 0x20, can be cleared by the preparation. With a
        // distribution mode the conditions are 0x08: co-teaching is possible though not yet
        // respected, the reasons are 0, and the conditions read 0 afterwards.
        EXPECT_EQ(CoEnseignementPossible(Semaines(1, 52), raisons), (c.attendu & 0x57) == 0);
        EXPECT_EQ(RespecteCoEnseignement(Semaines(1, 52)), c.attendu == 0);
        EXPECT_EQ(PreparerCoEnseignement(Semaines(1, 52), raisons), (c.attendu & 0x57) == 0);
        EXPECT_EQ(raisons, c.attendu & 0x57);
        EXPECT_EQ(XiNumeroCourant(TableCoursCourante()), n);
        // The preparation clears the distribution mode and the precisions through the course's own setters.
        EXPECT_EQ(ConditionsCoEnseignement(Semaines(1, 52)), c.attendu & ~0x28);
        // The plus sign yields a plain value: EXPECT_EQ takes its arguments by reference, which a
        // packed field does not allow.
        EXPECT_EQ(+Lu(n).ModeRepartition, 0u);
    }
    // A father and a son: the son answers through its father for the family's partial resources.
    auto famille = [&](bool pereP, bool filsP) {
        const uint32_t pere = cours(2, pereP), fils = cours(2, filsP);
        Famille(pere, fils);
        return std::pair{pere, fils};
    };
    auto conditions = [](uint32_t n) {
        EXPECT_TRUE(RendreCourant(n));
        const uint8_t r = ConditionsCoEnseignement(Semaines(1, 52));
        EXPECT_EQ(XiNumeroCourant(TableCoursCourante()), n);
        return r;
    };
    // A father raises 0x02 and a son 0x04. A partial teacher on either side adds 0x10 to both
    // answers: with only the son partial the father gives 0x12 and the son 0x14, and the same
    // holds the other way round.
    const auto [pere, fils] = famille(false, false);
    EXPECT_EQ(conditions(pere), 0x02);
    EXPECT_EQ(conditions(fils), 0x04);
    const auto [pereFilsPartiel, filsPartiel] = famille(false, true);
    EXPECT_EQ(conditions(pereFilsPartiel), 0x12);
    EXPECT_EQ(conditions(filsPartiel), 0x14);
    const auto [perePartiel, filsDuPartiel] = famille(true, false);
    EXPECT_EQ(conditions(perePartiel), 0x12);
    EXPECT_EQ(conditions(filsDuPartiel), 0x14);

    const uint32_t coEnseigne = cours(2, false);
    Modifier(coEnseigne, [](TCours& c) { c.CoEnseignement = 1; });
    TListeCardinaux liste{};
    for (uint32_t n : {pere, fils, coEnseigne})
        AjouterDansListeTrieeSansDoublon(n, liste);
    // Father and son are in the list but do not have the co-teaching mark, so one course out of
    // three is counted.
    EXPECT_EQ(NombreCoursCoEnseignesDeListe(liste), 1u);
    EXPECT_TRUE(TestCoursSimple(coEnseigne));
    EXPECT_FALSE(TestCoursSimple(pere));
    LibererListeCardinaux(liste);
}

TEST_F(EtatsCoursReelsTest, ExportStateOneCasePerBit)
{
    // Stand-in: the repartition, which answers for resources left unassigned, is not built yet.
    bool nonAttribuees = false;
    // The hook reads the flag by reference, so the cases below switch its answer by changing the
    // variable alone. The installation is declared after the flag and is therefore destroyed
    // before it.
    TInstallationCrochet repartition(CrochetsDesEtatsCours().RessourcesNonAttribuees, [&] { return nonAttribuees; });
    const uint32_t calendrier = CalendrierCoupe();
    const uint32_t prof = Professeur("MARTIN"), autre = Professeur("DURAND");
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B");

    const uint32_t conseil = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple,
                                   StatutCours::ConseilDeClasse);
    ASSERT_TRUE(RendreCourant(conseil));
    // This council course has neither teacher nor class and still answers 0, whereas a teaching
    // course would raise 0x100 or 0x40 for such a gap.
    EXPECT_EQ(EvaluerCoursCourant(), 0u);

    struct Lien {
        uint8_t genre;
        uint32_t ressource;
        S semaines = S::Toutes();
    };
    // A course placed over the year on the cut calendar with its relations; `f` sets the rest.
    auto evaluer = [&](std::initializer_list<Lien> liens, const std::function<void(TCours&)>& f = {}) {
        // The order matters: the relations come first, then the placement, then the changes of
        // `f`, which can thus undo the state that placing has set. The course is left current, so
        // a further question about it may follow the call directly.
        const uint32_t n = Cours(S::Toutes());
        for (const Lien& l : liens)
            Relation(n, l.genre, l.ressource, l.semaines);
        Placer(n, 3, S::Toutes());
        Modifier(n, [&](TCours& c) {
            c.Calendrier = calendrier;
            if (f)
                f(c);
        });
        EXPECT_TRUE(RendreCourant(n));
        return EvaluerCoursCourant();
    };
    // One teacher and one class over the whole year: the plain case, which raises no bit. Cases
    // that start from it change the record and show what that change adds.
    const std::initializer_list<Lien> un = {{G::Professeur, prof}, {G::Classe, sixA}};
    EXPECT_EQ(evaluer(un), 0u);
    EXPECT_EQ(evaluer(un, [](TCours& c) { c.Etat = EtatCours::NonPlace; }), 0x10u);
    EXPECT_EQ(evaluer(un, [](TCours& c) {
                  c.Etat = EtatCours::EnEchec;
                  c.StatutExportationSolvane = 1;
              }),
              0x20u);
    // Weeks within one period of the calendar, then weeks it would cut.
    EXPECT_EQ(evaluer(un, [](TCours& c) { c.DomainePotentiel = Semaines(1, 20); }), 0u);
    EXPECT_EQ(evaluer(un, [](TCours& c) { c.DomainePotentiel = Semaines(5, 20); }), 0x400u);
    EXPECT_EQ(evaluer({{G::Professeur, prof}}), 0x40u);
    // A relation over part of a course of the year also calls for a detail on the calendar (0x400):
    // without weeks of its own, the course is asked about no calendar, whose one period it cuts.
    EXPECT_EQ(evaluer({{G::Professeur, prof}, {G::Classe, sixA, Semaines(1, 20)}}), 0x480u);
    EXPECT_EQ(evaluer({{G::Classe, sixA}}), 0x100u);
    // Asks about the course the evaluation has just left current. The answer is 1 for state 0x100,
    // but 0 further down for 0x600 and 0xC00.
    EXPECT_EQ(CoursCourantNonExportableSolvane(), 1u);
    EXPECT_EQ(evaluer({{G::Professeur, prof, Semaines(1, 20)}, {G::Classe, sixA}}), 0x600u);
    EXPECT_EQ(CoursCourantNonExportableSolvane(), 0u);
    EXPECT_EQ(evaluer({{G::Professeur, prof}, {G::Professeur, autre}, {G::Classe, sixA}}), 0x01u);
    const std::initializer_list<Lien> unEtDemi = {
        {G::Professeur, prof}, {G::Professeur, autre, Semaines(1, 20)}, {G::Classe, sixA}};
    // The second teacher is present for part of the year: 0x02 replaces the 0x01 of two full-year
    // teachers, and the partial weeks add 0x400.
    EXPECT_EQ(evaluer(unEtDemi), 0x402u);
    EXPECT_EQ(evaluer(un, [](TCours& c) { c.ModeRepartition = 1; }), 0x1000u);
    EXPECT_EQ(evaluer(unEtDemi, [](TCours& c) { c.CoEnseignement = 1; }), 0x4400u); // co-taught: no 0x01 or 0x02
    nonAttribuees = true;
    EXPECT_EQ(evaluer(un), 0x08u);
    // With the same flag raised, a father answers 0x2000 and 0x04 and does not raise the 0x08 of a
    // simple course.
    EXPECT_EQ(evaluer(un, [](TCours& c) { c.Parente = ParenteCours::Pere; }), 0x2004u);
    // Lowered again, otherwise the hook would go on adding its bit to the cases below.
    nonAttribuees = false;
    // Two classes that no group of the course holds: teachers sharing weeks are counted, teachers of
    // disjoint weeks call for a detail.
    EXPECT_EQ(evaluer({{G::Professeur, prof}, {G::Professeur, autre}, {G::Classe, sixA}, {G::Classe, sixB}}), 0x01u);
    // Weeks 1 to 20 and 21 to 52 have no week in common, so 0x01 gives way to 0x800, and the
    // partial relations add 0x400 as before.
    EXPECT_EQ(evaluer({{G::Professeur, prof, Semaines(1, 20)},
                       {G::Professeur, autre, Semaines(21, 52)},
                       {G::Classe, sixA},
                       {G::Classe, sixB}}),
              0xC00u);
    EXPECT_EQ(CoursCourantNonExportableSolvane(), 0u);
}

// Takes the decision from its last step back to its first, then asks it of a whole family. A true
// answer means that the course lies outside the period.
TEST_F(EtatsCoursTest, OutsideAPeriodStepByStep)
{
    TypeInfosBase& infos = InfosBase();
    infos.SemainesAnnee = Semaines(1, 52);
    infos.SemainesQ1 = Semaines(1, 26);
    infos.SemainesQ2 = Semaines(27, 52);
    // The same two weeks as the period "Vacances" below, which therefore consists of nothing but
    // holidays.
    infos.SemainesFeriees = Semaines(12, 13);
    ASSERT_TRUE(CreerPeriode("T1", Semaines(1, 11), 0));
    // Reads the number of the period just created, so it has to come before the next creation.
    const uint32_t t1 = PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("Vacances", Semaines(12, 13), 0));
    const uint32_t vacances = PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("T2", Semaines(14, 26), 0));
    const uint32_t t2 = PeriodeCourante();
    ASSERT_NE(t1, 0u);

    // Adds a new course at each call and makes it current before asking, so one case leaves no
    // trace on the course of the next.
    auto hors = [&](uint32_t periode, const std::function<void(TCours&)>& f) {
        EXPECT_TRUE(RendreCourant(Cours(f)));
        return CoursCourantHorsPeriode(periode);
    };
    auto place = [](TCours& c) {
        c.Etat = EtatCours::Pose;
        c.DomaineCours = Semaines(1, 11);
    };
    // 5: placed in the period's weeks, or not.
    EXPECT_FALSE(hors(t1, place));
    // Weeks 1 to 11 share nothing with weeks 14 to 26.
    EXPECT_TRUE(hors(t2, place));
    // 4: not placed.
    EXPECT_FALSE(hors(t2, {}));
    // 3: holidays only.
    EXPECT_TRUE(hors(vacances, {}));
    // 2: a distribution mode that does not admit the weeks; an unknown period; a closed one.
    // A course without calendar runs in every period its weeks meet, so in weeks A and B: mode 3 admits it.
    EXPECT_FALSE(hors(t1, [](TCours& c) { c.ModeRepartition = 3; }));
    // Modes 3 and 7 both have bits 0 and 1 set and are admitted; mode 5 lacks bit 1 and is
    // refused.
    EXPECT_TRUE(hors(t1, [](TCours& c) { c.ModeRepartition = 5; }));
    EXPECT_FALSE(hors(t1, [](TCours& c) { c.ModeRepartition = 7; }));
    // Number 0 designates no period, and the course counts as outside it.
    EXPECT_TRUE(hors(0, {}));
    TListeCardinaux closes{};
    // Closing comes before placement: the same kind of course, placed in weeks 1 to 11, was inside
    // this period at the start and is outside it once the period is closed.
    AjouterDansListeTrieeSansDoublon(t1, closes);
    ASSERT_TRUE(ModifierEstClotureePeriodes(closes, true));
    LibererListeCardinaux(closes);
    EXPECT_TRUE(hors(t1, place));

    // The family: a father answers for itself and its sons.
    const uint32_t pere = Cours([](TCours& c) { c.Parente = ParenteCours::Pere; });
    // The son is placed in weeks 14 to 20, inside T2, so the family is not outside that period.
    // Neither these weeks nor the unplaced father bring the family into the holiday period.
    const uint32_t fils = Cours([&](TCours& c) {
        c.Parente = ParenteCours::Fils;
        c.CoursPere = pere;
        c.Etat = EtatCours::Pose;
        c.DomaineCours = Semaines(14, 20);
    });
    ASSERT_TRUE(RendreCourant(fils));
    EXPECT_FALSE(FamilleHorsPeriode(t2));
    EXPECT_TRUE(FamilleHorsPeriode(vacances));
    EXPECT_EQ(XiNumeroCourant(table), fils);
}

// Compares three alternations: one whose course has a calendar, one whose course has none, and one
// without a course. Closing the period changes the answer for the first alone.
TEST_F(EtatsCoursTest, AnAlternationIsOnAClosedCalendarThroughItsCourses)
{
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t calendrier = CalendrierDuRang(1);
    ASSERT_NE(calendrier, 0u);
    std::vector<uint32_t> alternances;
    // Looks for three existing alternations among numbers 1 to 99 instead of assuming which
    // numbers are in use. The search ends at the third.
    for (uint32_t n = 1; n < 100 && alternances.size() < 3; ++n)
        if (AlternanceExiste(n))
            alternances.push_back(n);
    ASSERT_EQ(alternances.size(), 3u);
    const uint32_t surCalendrier = alternances[0], sansCalendrier = alternances[1], aucunCours = alternances[2];
    Cours([&](TCours& c) {
        c.Alternance = surCalendrier;
        c.Calendrier = calendrier;
    });
    Cours([&](TCours& c) { c.Alternance = sansCalendrier; });
    ASSERT_TRUE(CreerPeriode("T1", Semaines(1, 11), 0));
    const uint32_t t1 = PeriodeCourante();
    // Ties the first alternation to T1 on this calendar; T1 is the period closed further down.
    ASSERT_TRUE(CreerRelation(surCalendrier, t1, calendrier));
    auto cas = [&] {
        // Computed again before each set of answers, so that the second set takes the closed
        // period into account.
        CalculerSemainesDesCalendriersCourants();
        return std::array{AlternanceSurCalendrierCloture(surCalendrier),
                          AlternanceSurCalendrierCloture(sansCalendrier),
                          AlternanceSurCalendrierCloture(aucunCours)};
    };
    EXPECT_EQ(cas(), (std::array{false, false, false}));
    TListeCardinaux closes{};
    AjouterDansListeTrieeSansDoublon(t1, closes);
    ASSERT_TRUE(ModifierEstClotureePeriodes(closes, true));
    LibererListeCardinaux(closes);
    EXPECT_EQ(cas(), (std::array{true, false, false}));
}

TEST_F(EtatsCoursTest, ClassesAndCoursesOfEveryStatusLoseTheirCalendar)
{
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t calendrier = CalendrierDuRang(1);
    ASSERT_NE(calendrier, 0u);
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    // Writes the calendar straight into the record rather than through the course's setter, so
    // that the council course too can start with one.
    auto avec = [calendrier](TCours& c) { c.Calendrier = calendrier; };
    const uint32_t simple = Cours(avec);
    const uint32_t pere = Cours([&](TCours& c) {
        avec(c);
        c.Parente = ParenteCours::Pere;
    });
    const uint32_t fils = Cours([&](TCours& c) {
        avec(c);
        c.Parente = ParenteCours::Fils;
        c.CoursPere = pere;
    });
    const uint32_t conseil = Cours([&](TCours& c) {
        avec(c);
        c.StatutCours = StatutCours::ConseilDeClasse;
    });
    const uint32_t permanence = Cours([&](TCours& c) {
        avec(c);
        c.StatutCours = StatutCours::Permanence;
    });
    // The user may not give a calendar to a council course: its removal is not the user's.
    ASSERT_TRUE(RendreCourant(conseil));
    EXPECT_FALSE(FixerCalendrierCoursCourant(0));
    DonnerCalendrierSansLibelle();
    // The class is looked up again before its record is read, as nothing here ensures that it is
    // still the current one.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    EXPECT_EQ(+cadre::Article<TClasse>(TableClasse)->Calendrier, 0u);
    // No course is left pointing at a calendar that goes, whatever its status.
    for (uint32_t n : {simple, pere, fils, conseil, permanence}) {
        ASSERT_TRUE(RendreCourant(n));
        EXPECT_EQ(+Courant().Calendrier, 0u) << n;
    }
}

TEST_F(EtatsCoursTest, ReferencesReplacedInTheCourses)
{
    ASSERT_TRUE(CreerDiscipline("EPS"));
    ASSERT_TRUE(CreerMatiere("EPS", "Sport"));
    const uint32_t eps = DisciplineDIdent(2), sport = MatiereDIdent(2);
    // Alternations are replaced through the course's setter, which wants existing ones.
    std::vector<uint32_t> alternances;
    for (uint32_t n = 1; n < 100 && alternances.size() < 3; ++n)
        if (AlternanceExiste(n))
            alternances.push_back(n);
    ASSERT_EQ(alternances.size(), 3u);
    const uint32_t alt4 = alternances[0], alt6 = alternances[1], alt1 = alternances[2];
    const uint32_t a = Cours([&](TCours& c) {
        c.Site = 3;
        c.Alternance = alt4;
        c.Calendrier = 5;
        c.DomainePotentiel = Semaines(1, 20);
        c.Matiere = sport;
        c.Discipline = eps;
    });
    // Matches the first course in site, alternation, calendar and subject but is a council, so
    // that each replacement can be checked for what it leaves alone.
    const uint32_t b = Cours([&](TCours& c) {
        c.Site = 3;
        c.Alternance = alt4;
        c.Calendrier = 5;
        c.StatutCours = StatutCours::ConseilDeClasse;
        c.Matiere = sport;
    });
    // The depth is compared again at the end: replacements and deletions have to leave the stack
    // of treatments as high as they found it.
    const uint32_t pile = PileDesTraitements().Nombre();
    // Packed fields are read by value.
    auto champ = [&](uint32_t n, uint32_t (*lire)(const TCours&)) {
        EXPECT_TRUE(RendreCourant(n));
        return lire(Courant());
    };
    auto site = [](const TCours& c) { return uint32_t(c.Site); };
    auto alternance = [](const TCours& c) { return uint32_t(c.Alternance); };
    auto matiere = [](const TCours& c) { return uint32_t(c.Matiere); };
    auto discipline = [](const TCours& c) { return uint32_t(c.Discipline); };
    ASSERT_TRUE(CrochetsDesSites().RetirerSiteDesCours);
    CrochetsDesSites().RetirerSiteDesCours(3);
    EXPECT_EQ(champ(a, site), 0u);
    EXPECT_EQ(champ(b, site), 3u); // a council keeps it, as the walks by site

    // The course's potential is weeks 1 to 20. Weeks 1 to 21 contain it without being equal to it,
    // so nothing is replaced; the second call, with the exact weeks, takes effect.
    CrochetsDesCours().RemplacerAlternanceCoursDuCalendrier(5, Semaines(1, 21), alt4, alt6);
    EXPECT_EQ(champ(a, alternance), alt4);
    CrochetsDesCours().RemplacerAlternanceCoursDuCalendrier(5, Semaines(1, 20), alt4, alt6);
    EXPECT_EQ(champ(a, alternance), alt6);
    // The relations and precisions are told too: a recorder in front of the real routine, which still runs.
    std::vector<std::pair<uint32_t, uint32_t>> autres;
    // The previous routine is copied into the lambda before the recorder takes its place. If it
    // were read from the hook at call time, the recorder would find itself there and call itself
    // without end.
    TInstallationCrochet horsCours(CrochetsDesEtatsCours().RemplacerAlternanceHorsCours,
                                   [&, reel = CrochetsDesEtatsCours().RemplacerAlternanceHorsCours](uint32_t x, uint32_t y) {
                                       autres.emplace_back(x, y);
                                       reel(x, y);
                                   });
    CrochetsDesCours().RemplacerAlternanceDesCours(alt6, alt1);
    EXPECT_EQ(champ(a, alternance), alt1);
    EXPECT_EQ(autres, (std::vector<std::pair<uint32_t, uint32_t>>{{alt6, alt1}}));

    // Deleting the subject and the discipline: the course takes the placeholders; the council course
    // is not a teaching course and keeps its subject.
    ASSERT_TRUE(ChercherMatiereParCode("EPS"));
    // Asked about the course bit alone, the answer is that same bit, as a course still names the
    // subject.
    EXPECT_EQ(MatiereCouranteUtilisee(1u << BitUtilisationMatiere::Cours), 1u << BitUtilisationMatiere::Cours);
    ASSERT_TRUE(SupprimerMatiereCourante(false));
    EXPECT_EQ(champ(a, matiere), MatiereSansNom());
    EXPECT_EQ(champ(b, matiere), sport);
    ASSERT_TRUE(ChercherDisciplineParNom("EPS"));
    // The reasons read on the next line are those of this check, so the two calls go together. The
    // verdict does not block the deletion below, which succeeds and gives the course the
    // placeholder.
    EXPECT_TRUE(DisciplineNonSupprimable());
    EXPECT_EQ(DernieresRaisonsDiscipline(), UtilisationDiscipline::Cours);
    ASSERT_TRUE(SupprimerDiscipline(false));
    EXPECT_EQ(champ(a, discipline), DisciplineSansNom());
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
}

TEST_F(EtatsCoursReelsTest, ResourcesWeeksOfItsPeriodAndExportCounts)
{
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B");
    const uint32_t principal = EtablissementParDefaut();
    // Export counts: status 0, not sons, by export status, then by the establishment of the classes.
    std::vector<uint32_t> exportes;
    // One course of export status 0, two of status 1 and one of status 2, which gives the counts
    // 1, 2, 1 checked below.
    for (uint8_t statut : {0, 1, 1, 2}) {
        const uint32_t n = Cours(S::Toutes());
        Modifier(n, [&](TCours& c) { c.StatutExportationSolvane = statut; });
        exportes.push_back(n);
    }
    Relation(exportes[0], G::Classe, sixA);
    Relation(exportes[2], G::Classe, sixB);
    Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, StatutCours::Remplacement);
    // The first course becomes a father. Its son and the replacement course above are not among
    // those counted, so the total stays at 4.
    Famille(exportes[0], Cours(S::Toutes()));
    ComptesExportSolvane comptes;
    // A value that is plainly wrong, to show that the routine starts again from zero. The same
    // structure then serves two more calls and relies on this too.
    comptes.total = 99;
    CompterCoursExportablesSolvane(comptes);
    EXPECT_EQ(comptes.total, 4u);
    EXPECT_EQ(std::vector<uint32_t>(std::begin(comptes.parStatut), std::end(comptes.parStatut)),
              (std::vector<uint32_t>{1, 2, 1}));
    // Now only courses with a class of this establishment count: the first, of export status 0,
    // and the third, of status 1. The two courses without a class drop out, leaving 1, 1, 0.
    comptes.parEtablissement = true;
    comptes.etablissement = principal;
    CompterCoursExportablesSolvane(comptes);
    EXPECT_EQ(comptes.total, 2u); // the courses of 6A and 6B
    EXPECT_EQ(std::vector<uint32_t>(std::begin(comptes.parStatut), std::end(comptes.parStatut)),
              (std::vector<uint32_t>{1, 1, 0}));
    comptes.etablissement = principal + 1;
    CompterCoursExportablesSolvane(comptes);
    EXPECT_EQ(comptes.total, 0u);

    // The other names are the routines themselves.
    EXPECT_EQ(&NombreCoursDeNature, &NombreCoursDeStatut);
    EXPECT_EQ(&ChercherCoursDesGenres, &ParcourirCoursDeStatutsSurSemaines);
    // Unlike the export counts, this one takes in the son: four exported courses and one son,
    // without the replacement course.
    EXPECT_EQ(NombreCoursDeNature(0), 4u + 1u);

    // Resources by genre (teachers, groups, classes, parts, rooms).
    const std::array<std::vector<uint32_t>, 5> ressources = {
        std::vector<uint32_t>{Professeur("UN"), Professeur("DEUX")},
        {[] {
             // The lambda runs on the spot: the new group is current just after its creation, and
             // its number is read before the next group is made.
             EXPECT_TRUE(groupes::CreerGroupe("GA"));
             return XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
         }(),
         [] {
             EXPECT_TRUE(groupes::CreerGroupe("GB"));
             return XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
         }()},
        {sixA, sixB},
        {Partie("G1", sixA), Partie("G2", sixA)},
        {Salle("S1"), Salle("S2"), Salle("S3"), Salle("S4"), Salle("S5")},
    };
    // Must keep the order of the resource lists above and of the counts in each case, as one index
    // serves all three.
    const uint8_t genres[] = {G::Professeur, G::Groupe, G::Classe, G::Partie, G::Salle};
    struct Cas {
        std::array<uint32_t, 5> parGenre;
        bool coEnseigne;
        bool plusieurs, multiClasses;
    };
    // Each row gives the number of teachers, groups, classes, parts and rooms. Five rooms do not
    // make several resources; two teachers do, unless the course is co-taught. Two classes count
    // as several resources without being multi-class, two groups are the reverse, and two parts
    // are both. One class with one part is multi-class, one part alone is neither.
    const Cas cas[] = {
        {{1, 0, 1, 0, 5}, false, false, false}, {{2, 0, 0, 0, 0}, false, true, false},
        {{2, 0, 0, 0, 0}, true, false, false},  {{1, 2, 0, 0, 0}, false, false, true},
        {{1, 0, 2, 0, 0}, false, true, false},  {{1, 0, 0, 2, 0}, false, true, true},
        {{1, 0, 1, 1, 0}, false, false, true},  {{1, 0, 0, 1, 0}, false, false, false},
    };
    for (const Cas& c : cas) {
        const uint32_t n = Cours(S::Toutes());
        for (size_t g = 0; g < 5; ++g)
            for (uint32_t i = 0; i < c.parGenre[g]; ++i)
                Relation(n, genres[g], ressources[g][i]);
        Modifier(n, [&](TCours& k) { k.CoEnseignement = c.coEnseigne; });
        ASSERT_TRUE(RendreCourant(n));
        EXPECT_EQ(CoursCourantAPlusieursRessources(Semaines(1, 52)), c.plusieurs) << n;
        EXPECT_EQ(CoursCourantMultiClasses(), c.multiClasses) << n;
    }

    TypeInfosBase& infos = InfosBase();
    infos.SemainesAnnee = Semaines(1, 52);
    infos.SemainesQ1 = Semaines(1, 26);
    infos.SemainesQ2 = Semaines(27, 52);
    // A course of week B is held to the weeks of the second half, 27 to 52. Its potential, 20 to
    // 30, meets them in weeks 27 to 30, so without further weeks the answer is true.
    const uint32_t semaineB = Cours(Semaines(20, 30), PeriodeCours::SemaineB);
    ASSERT_TRUE(RendreCourant(semaineB));
    EXPECT_TRUE(PotentielCoursCourantDansSaPeriode(nullptr));
    const TypeDomaineHebdomadaire avant = Semaines(1, 26), apres = Semaines(30, 40);
    // The weeks given narrow the potential first: 1 to 26 leave weeks 20 to 26, none of them in
    // the second half, while 30 to 40 leave week 30, which is.
    EXPECT_FALSE(PotentielCoursCourantDansSaPeriode(&avant));
    EXPECT_TRUE(PotentielCoursCourantDansSaPeriode(&apres));
    // Here the period is given rather than read from the course: weeks 20 to 26 of the potential
    // lie in the first half, so week A is met although the course is of week B.
    EXPECT_TRUE(PotentielCoursCourantDansPeriode(PeriodeCours::SemaineA));
    // The potential ends at week 30, one week before this range begins.
    EXPECT_FALSE(PotentielCoursCourantDansSemaines(Semaines(31, 40)));
}

} // namespace test_etats_cours
