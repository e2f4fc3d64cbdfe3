/*
 * Tests the store that notes why a course cannot, or should not, go at a place: kinds of reason by
 * week and place, with up to two causes for each kind. A TDiagnostic is one scope; a TDiagnostics
 * holds a table of them, where entry 0 gathers the reasons recorded by week, entry 1 the ranges,
 * entry 2 the reasons tied to no resource, and later entries take one resource each. A recording
 * reads the current resource and mode from the context given to Reinitialiser, so a test sets the
 * context first, then records, then asks. Most results are read back as short texts, which makes a
 * difference easy to see.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "placement/model/Diagnostics.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_diagnostics {

// Genre numbers in the order of the letters in "PGCpS", which NomEntree uses as an index; the two
// must stay in step.
constexpr uint8_t Prof = 0, Groupe = 1, Classe = 2, Partie = 3, Salle = 4;

TypeDomaineHebdomadaire Semaines(std::initializer_list<int32_t> semaines)
{
    TypeDomaineHebdomadaire d{};
    for (int32_t s : semaines)
        d.Inclure(s);
    return d;
}
const TypeDomaineHebdomadaire Toutes = TypeDomaineHebdomadaire::Toutes();

// Stands for the constraint context of the placement, which is not built yet: a grid of 5 days of 10
// places, a course of one place, no resource.
struct ContexteDeTest final : IContexteDiagnostics {
    // The fields can be changed after Reinitialiser, and the store sees it, because it keeps a
    // pointer to the context. The context must therefore stay alive while the store records.
    uint32_t Jours = 5, ParJour = 10, Duree = 1;
    // When true, the store records at LaPlace and drops the other places.
    bool PlaceUniqueSeule = false;
    uint32_t LaPlace = 0;
    uint8_t Genre = 0;
    // 0 means no resource.
    uint32_t Ressource = 0;
    bool ParPlages = false;

    uint32_t NombreDeJours() const override { return Jours; }
    uint32_t PlacesParJour() const override { return ParJour; }
    uint32_t DureeCours() const override { return Duree; }
    bool ModePlaceUnique() const override { return PlaceUniqueSeule; }
    uint32_t PlaceUnique() const override { return LaPlace; }
    uint8_t GenreCourant() const override { return Genre; }
    uint32_t RessourceCourante() const override { return Ressource; }
    bool LectureParPlages() const override { return ParPlages; }
};

// Lists the kinds in rising order, separated by commas. Kinds 20 and 47 give "20,47" whatever the
// order they were recorded in, and an empty set gives "".
std::string Types(TypeDiagnostics d)
{
    std::string t;
    for (int k = 0; k < 64; ++k)
        if (d.Contient(k))
            t += (t.empty() ? "" : ",") + std::to_string(k);
    return t;
}

// Names an entry for Photo: the first three by index, the others by genre letter and resource
// number. A genre past the known ones is cut to 5 and shows as "?" instead of reading beyond the
// string.
std::string NomEntree(const TDiagnostics& d, uint32_t i)
{
    if (i < 3)
        return std::to_string(i);
    return std::string(1, "PGCpS?"[std::min<uint8_t>(d.Entree(i).Genre, 5)]) + std::to_string(d.Entree(i).Ressource);
}

// Every place of every entry that holds something over weeks 1 to 52: "entry@place:kinds", entries in
// table order ("0", "1", "2", then "P7" for teacher 7, "C4" for class 4, "p9" for part 9, "S2" for room 2).
std::vector<std::string> Photo(const TDiagnostics& d, const TypeDomaineHebdomadaire& semaines = Toutes)
{
    std::vector<std::string> photo;
    // The fixed entries are visited even though their resource is 0. After them, the first entry
    // with resource 0 ends the walk, which works because resource entries are filled in order
    // without gaps.
    for (uint32_t i = 0; i < d.NombreEntrees() && (i < 3 || d.Entree(i).Ressource != 0); ++i)
        for (uint32_t p = 0; p < d.NbPlaces(); ++p)
            if (const TypeDiagnostics t = d.Entree(i).Diagnostic->DiagnosticsALaPlace(semaines, p); !t.EstVide())
                photo.push_back(NomEntree(d, i) + "@" + std::to_string(p) + ":" + Types(t));
    return photo;
}
using Photos = std::vector<std::string>;

// Returns the causes of every kind at the place, whatever the week, since causes are not kept by
// week.
TCausesPlace Causes(const TDiagnostic& d, uint32_t place)
{
    TCausesPlace c;
    d.LireCauses(place, c);
    return c;
}

// ---- One scope ---------------------------------------------------------------------------------------

TEST(DiagnosticTest, KindZeroAndWeeksOutsideChangeNothing)
{
    // This scope covers weeks 1 to 10 and the test uses places 0 to 19. None of the four
    // recordings that follow may leave a trace: no kind, weeks outside the scope, no week at all,
    // and a cause without a kind.
    TDiagnostic d(20, TypeDomaineHebdomadaire::DeA(1, 10));
    d.Ajouter(Toutes, 3, DiagAucun, 5, 6);
    d.Ajouter(Semaines({11, 40}), 3, DiagOccupe, 5, 6);
    d.Ajouter(Semaines({}), 3, DiagOccupe, 5, 6);
    d.AjouterCause(DiagAucun, 3, 5, 6);
    for (uint32_t p = 0; p < 20; ++p)
        EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, p).EstVide());
    EXPECT_EQ(Causes(d, 3), TCausesPlace{});

    // Recorded weeks are cut to the scope's, and so are the weeks asked.
    d.Ajouter(Semaines({4, 11}), 3, DiagOccupe, 0, 0);
    // Weeks {4, 11} were recorded, but the scope ends at 10, so 4 alone remains. Asking for {2, 4,
    // 30} finds it, as one common week is enough.
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Semaines({4}), 3)), "47");
    EXPECT_TRUE(d.DiagnosticsALaPlace(Semaines({11}), 3).EstVide());
    EXPECT_TRUE(d.DiagnosticsALaPlace(Semaines({5, 12}), 3).EstVide());
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Semaines({2, 4, 30}), 3)), "47");
}

TEST(DiagnosticTest, OnlyTheFirstTwoDistinctCausesStay)
{
    using C = TCauseDiagnostic;
    struct Cas {
        const char* nom;
        std::vector<C> enregistrees;
        TCausesDiagnostic attendu;
    };
    // Two causes are the same only when both objects match, so {5, 6} and {5, 7} are both kept. A
    // null first object makes a cause void and takes no slot; a null second object is accepted, as
    // {7, 0} shows.
    const Cas cas[] = {
        {"une seule", {{5, 6}}, {{5, 6}, {}}},
        {"la même deux fois", {{5, 6}, {5, 6}}, {{5, 6}, {}}},
        {"deux distinctes", {{5, 6}, {5, 7}}, {{5, 6}, {5, 7}}},
        {"une troisième perdue", {{5, 6}, {8, 9}, {1, 2}}, {{5, 6}, {8, 9}}},
        {"la seconde répétée", {{5, 6}, {8, 9}, {8, 9}, {5, 6}}, {{5, 6}, {8, 9}}},
        {"Objet1 nul ignoré", {{0, 9}, {5, 6}, {0, 3}, {7, 0}}, {{5, 6}, {7, 0}}},
    };
    for (const Cas& c : cas) {
        TDiagnostic d(4, Toutes);
        for (const C& cause : c.enregistrees)
            d.Ajouter(Semaines({3}), 2, DiagSuccessionMatiere, cause.Objet1, cause.Objet2);
        const TCausesPlace causes = Causes(d, 2);
        EXPECT_EQ(causes[DiagSuccessionMatiere], c.attendu) << c.nom;
        // Emptying the slot of the recorded kind must leave nothing, which proves that the causes
        // did not spill into another kind.
        TCausesPlace autres = causes;
        autres[DiagSuccessionMatiere] = {};
        EXPECT_EQ(autres, TCausesPlace{}) << c.nom;
    }

    // A cause alone keeps the same rule and records no week.
    TDiagnostic d(4, Toutes);
    d.AjouterCause(DiagRecreation, 1, 3, 4);
    d.AjouterCause(DiagRecreation, 1, 3, 4);
    d.AjouterCause(DiagRecreation, 1, 3, 5);
    EXPECT_EQ(Causes(d, 1)[DiagRecreation], (TCausesDiagnostic{{3, 4}, {3, 5}}));
    // The causes are there, yet the place still answers empty: a cause without a week does not
    // make a reason.
    EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, 1).EstVide());
}

TEST(DiagnosticTest, ReplacingClearsTheWholePlaceThenRecordsWithoutCause)
{
    // Place 4 gets one kind in week 2 and another in week 3; place 5 is the neighbour that must
    // not be touched.
    TDiagnostic d(10, TypeDomaineHebdomadaire::DeA(1, 20));
    d.Ajouter(Semaines({2}), 4, DiagOccupe, 7, 8);
    d.Ajouter(Semaines({3}), 4, DiagRecreation, 9, 9);
    d.Ajouter(Semaines({3}), 5, DiagRecreation, 9, 9);

    // Weeks outside the scope's: nothing happens.
    d.Remplacer(Semaines({30}), 4, {DiagJourFerie});
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Toutes, 4)), "20,47");

    // Week 30 is cut off, leaving 5 and 6. DiagAucun in the set is skipped, so two kinds are
    // written.
    d.Remplacer(Semaines({5, 6, 30}), 4, {DiagAucun, DiagVoeuCours, DiagJourFerie});
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Toutes, 4)), "1,61");
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Semaines({6}), 4)), "1,61");
    // Weeks 2 and 3 were not among the weeks given, but their old reasons are gone: a replacement
    // wipes the place for all weeks before it writes.
    EXPECT_TRUE(d.DiagnosticsALaPlace(Semaines({2, 3, 7}), 4).EstVide());
    EXPECT_EQ(Causes(d, 4), TCausesPlace{});
    // The next place keeps what it had.
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Toutes, 5)), "20");
    EXPECT_EQ(Causes(d, 5)[DiagRecreation].Premiere, (TCauseDiagnostic{9, 9}));

    // An empty set clears the place.
    d.Remplacer(Toutes, 4, {});
    EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, 4).EstVide());

    // Emptying forgets every place, also those written again after a replacement.
    d.Ajouter(Semaines({1}), 4, DiagOccupe, 1, 1);
    // Place 4 has been through a replacement, a clearing and a new recording by now, so emptying
    // is tested on a place with a past.
    d.Vider();
    for (uint32_t p = 0; p < 10; ++p) {
        EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, p).EstVide()) << p;
        EXPECT_EQ(Causes(d, p), TCausesPlace{}) << p;
    }
    // ...and the scope records as new afterwards.
    d.Ajouter(Semaines({2}), 9, DiagOccupeFixe, 4, 5);
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Toutes, 9)), "45");
    EXPECT_EQ(Causes(d, 9)[DiagOccupeFixe].Premiere, (TCauseDiagnostic{4, 5}));
}

// ---- Recording in the store ------------------------------------------------------------------------------

struct CasEnregistrement {
    const char* nom;
    bool placeUnique;
    // Genre and resource describe the context's current resource; parRessource decides whether the
    // recording uses it.
    uint8_t genre;
    uint32_t ressource;
    int32_t semaine;
    uint32_t place;
    bool parRessource;
    // Expected picture over weeks 1 to 52; empty when the recording must be dropped.
    Photos attendu;
};

TEST(DiagnosticsTest, RecordingAWeek)
{
    // A recording goes to entry 0 and to one more: the resource's own entry when asked by
    // resource, entry 2 otherwise. Weeks the store does not cover, even negative ones, are dropped
    // without an error.
    const CasEnregistrement cas[] = {
        {"sans ressource", false, Prof, 7, 3, 12, false, {"0@12:30", "2@12:30"}},
        {"semaine 56", false, Prof, 7, 56, 12, false, {}},
        {"semaine hors du magasin", false, Prof, 7, 53, 12, false, {}},
        {"semaine négative", false, Prof, 7, -1, 12, false, {}},
        {"par ressource", false, Prof, 7, 3, 12, true, {"0@12:30", "P7@12:30"}},
        {"par ressource, une salle", false, Salle, 2, 3, 12, true, {"0@12:30", "S2@12:30"}},
        // A scope for no resource would be lost with the entry that holds it.
        {"par ressource, aucune ressource", false, Prof, 0, 3, 12, true, {"0@12:30"}},
        {"place unique, une autre place", true, Prof, 7, 3, 13, false, {}},
        {"place unique, la sienne", true, Prof, 7, 3, 12, true, {"0@12:30", "P7@12:30"}},
    };
    for (const CasEnregistrement& c : cas) {
        TDiagnostics d(49, Toutes);
        ContexteDeTest contexte;
        contexte.PlaceUniqueSeule = c.placeUnique;
        contexte.LaPlace = 12;
        contexte.Genre = c.genre;
        contexte.Ressource = c.ressource;
        d.Reinitialiser(contexte);
        d.AjouterSemaine(c.semaine, c.place, DiagIndisponibiliteSoupleProf, c.parRessource, 4, 5);
        EXPECT_EQ(Photo(d), c.attendu) << c.nom;
        // The cases that record use week 3, so week 4 must stay empty: a single week does not leak
        // into the next.
        EXPECT_TRUE(d.DiagnosticsALaPlace(Semaines({4}), 12, DiagnosticsTous).EstVide()) << c.nom;
    }
}

TEST(DiagnosticsTest, RecordingWeekSetsAndRangesFollowTheContext)
{
    ContexteDeTest contexte;
    contexte.Genre = Salle;
    contexte.Ressource = 3;
    // The store covers weeks 1 to 10, fewer than the calendar, so that the cutting of week sets
    // can be seen.
    TDiagnostics d(49, TypeDomaineHebdomadaire::DeA(1, 10));
    d.Reinitialiser(contexte);

    d.AjouterSemaines(Semaines({11, 12}), 5, DiagOccupe, true, 1, 1); // misses the store's weeks
    d.AjouterSemaines(Semaines({9, 10, 11}), 6, DiagOccupe, true, 1, 1);
    d.AjouterSemaines(Semaines({2}), 6, DiagAucun, false, 1, 1);
    // Of the three calls the second alone leaves something, in weeks 9 and 10; the others miss the
    // weeks or have no kind.
    EXPECT_EQ(Photo(d), (Photos{"0@6:47", "S3@6:47"}));
    EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(Salle, 3, Semaines({11}), 6).EstVide());
    EXPECT_EQ(Types(d.DiagnosticsRessourceALaPlace(Salle, 3, Semaines({10}), 6)), "47");

    // Ranges go to entry 1 only, places first to last included, without cause.
    d.AjouterPlages(Semaines({2}), 20, 22, DiagPlageHoraireGarantie);
    // A first place after the last is an empty range, not an error.
    d.AjouterPlages(Semaines({2}), 30, 29, DiagPlageHoraireGarantie);
    d.AjouterPlages(Semaines({20}), 30, 31, DiagPlageHoraireGarantie);
    d.AjouterPlages(Semaines({2}), 40, 40, DiagAucun);
    EXPECT_EQ(Photo(d), (Photos{"0@6:47", "1@20:12", "1@21:12", "1@22:12", "S3@6:47"}));
    EXPECT_EQ(Causes(*d.Entree(DiagnosticsPlages).Diagnostic, 21), TCausesPlace{});

    // In single-place mode no range is recorded, and a week set only at the context's place.
    contexte.PlaceUniqueSeule = true;
    contexte.LaPlace = 44;
    d.Reinitialiser(contexte);
    // The range 40 to 45 contains the context's place 44 and is still not recorded: single-place
    // mode drops ranges whole instead of cutting them to that place.
    d.AjouterPlages(Semaines({2}), 40, 45, DiagPlageHoraireGarantie);
    d.AjouterSemaines(Semaines({2}), 43, DiagRecreation, false, 0, 0);
    d.AjouterSemaines(Semaines({2}), 44, DiagRecreation, false, 0, 0);
    EXPECT_EQ(Photo(d), (Photos{"0@44:20", "2@44:20"}));
}

// A part's reasons also go to its class, which the class-part table gives.
class DiagnosticsPartieTest : public vok::test::TablesDeTest {
protected:
    DiagnosticsPartieTest() : TablesDeTest(31, {}) {}
};

TEST_F(DiagnosticsPartieTest, APartsReasonGoesToItsClassToo)
{
    ASSERT_TRUE(CreerClasse("6A"));
    // The record just created is the last one, so the table's count is its number. The order
    // matters: the partition needs the class, and the part needs both.
    const uint32_t classe = cadre::Nombre(TableClasse);
    ASSERT_TRUE(CreerPartition("Groupes", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, cadre::Nombre(TablePartition), false));
    const uint32_t partie = cadre::Nombre(TablePartieDeClasse);
    ASSERT_EQ(ClasseDePartie(partie), classe);

    TDiagnostics d(49, Toutes);
    ContexteDeTest contexte;
    contexte.Genre = Partie;
    contexte.Ressource = partie;
    d.Reinitialiser(contexte);
    // One recording by week and one by week set, since both ways in must pass the reason on to the
    // class.
    d.AjouterSemaine(5, 17, DiagMatieresIncompatiblesJournee, true, 11, 12);
    d.AjouterSemaines(Semaines({6}), 18, DiagOccupe, true, 0, 0);
    const std::string p = "p" + std::to_string(partie), c = "C" + std::to_string(classe);
    // The part's entry comes before the class's because it is taken first. Entry 2 stays empty, as
    // both recordings were made by resource.
    EXPECT_EQ(Photo(d), (Photos{"0@17:15", "0@18:47", p + "@17:15", p + "@18:47", c + "@17:15", c + "@18:47"}));
    TCausesPlace causes{};
    // The class can be asked about directly, and it received the cause along with the reason.
    EXPECT_EQ(Types(d.DiagnosticsEtCausesRessourceALaPlace(Classe, classe, Semaines({5}), 17, causes)), "15");
    EXPECT_EQ(causes[DiagMatieresIncompatiblesJournee].Premiere, (TCauseDiagnostic{11, 12}));

    // A part the table does not know has no class to record in.
    contexte.Ressource = partie + 50;
    // The number is beyond the table's end. The reason is still kept for the part itself, and no
    // class entry is made.
    d.Reinitialiser(contexte);
    d.AjouterSemaine(5, 17, DiagOccupe, true, 0, 0);
    EXPECT_EQ(Photo(d), (Photos{"0@17:47", "p" + std::to_string(partie + 50) + "@17:47"}));
}

// ---- Reinitialiser ---------------------------------------------------------------------------------

TEST(DiagnosticsTest, ReinitialiserEmptiesTheStoreAndShrinksItsTable)
{
    TDiagnostics d(49, Toutes);
    EXPECT_EQ(d.NbPlaces(), 50u);
    // Three fixed entries and eight free ones.
    EXPECT_EQ(d.NombreEntrees(), 11u);
    EXPECT_EQ(d.NbPages(), 1u);
    ContexteDeTest contexte;
    d.Reinitialiser(contexte);
    contexte.Genre = Salle;
    // Nine resources: the eight free entries are taken, the ninth grows the table by a page.
    for (uint32_t r = 1; r <= 9; ++r) {
        // Changing the context is enough to switch resource; the store needs no reset between
        // recordings.
        contexte.Ressource = r;
        d.AjouterSemaine(3, r, DiagOccupe, true, r, 0);
    }
    d.AjouterPlages(Toutes, 0, 49, DiagRecreation);
    d.AjouterSemaine(3, 30, DiagOccupe, false, 0, 0);
    // The ninth resource found no free entry, so ten more were added: 11 + 10 = 21. It sits at
    // index 11, the first of the new page, and index 12 is free.
    EXPECT_EQ(d.NombreEntrees(), 21u);
    EXPECT_EQ(d.NbPages(), 2u);
    EXPECT_EQ(d.Entree(11).Ressource, 9u);
    EXPECT_EQ(d.Entree(12).Ressource, 0u);

    contexte.ParPlages = true;
    // The result tells whether the store is now read by ranges, as the context asks; the second
    // reset below, with the flag off, returns false.
    EXPECT_TRUE(d.Reinitialiser(contexte));
    EXPECT_TRUE(d.ParPlages());
    EXPECT_EQ(d.Contexte(), &contexte);
    EXPECT_EQ(d.NombreEntrees(), 11u);
    EXPECT_EQ(d.NbPages(), 1u);
    EXPECT_EQ(Photo(d), Photos{});
    // Each room had a reason at the place of its own number, so these are the places where a
    // leftover would show.
    for (uint32_t r = 1; r <= 9; ++r)
        EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(Salle, r, Toutes, r).EstVide());
    TCausesPlace causes{};
    // The last argument allows the scope to be created. Room 1 had a cause at place 1 before the
    // reset, so that is the place to look at.
    d.DiagnosticRessource(Salle, 1, true)->LireCauses(1, causes);
    EXPECT_EQ(causes, TCausesPlace{}); // a scope taken back from the reserve comes empty

    contexte.ParPlages = false;
    EXPECT_FALSE(d.Reinitialiser(contexte));
    EXPECT_FALSE(d.ParPlages());
}

TEST(DiagnosticsTest, ReinitialiserMarksThePlacesPastTheEndOfTheDay)
{
    struct Cas {
        uint32_t duree;
        // A course of D places cannot start at the last D - 1 places of a day. With ten places a
        // day and D = 3, these are 8 and 9, then 18 and 19, and so on. Durations 0 and 1 mark
        // nothing.
        std::vector<uint32_t> places; // in entries 0 and 2
    };
    const Cas cas[] = {
        {0, {}},
        {1, {}},
        {3, {8, 9, 18, 19, 28, 29, 38, 39, 48, 49}},
        {2, {9, 19, 29, 39, 49}},
        // Longer than the day: every place, and none of the day before.
        {12, {}},
    };
    for (const Cas& c : cas) {
        // The store goes up to week 54 so that the marks can be seen to stop at week 52.
        TDiagnostics d(49, TypeDomaineHebdomadaire::DeA(1, 54));
        ContexteDeTest contexte;
        contexte.Duree = c.duree;
        d.Reinitialiser(contexte);
        Photos attendu;
        std::vector<uint32_t> places = c.places;
        // A course of 12 fits in no day of 10, so all 50 places are expected; they are filled in
        // here to keep the table short.
        if (c.duree == 12)
            for (uint32_t p = 0; p < 50; ++p)
                places.push_back(p);
        // Entry outside, place inside: the order in which Photo lists them, as the comparison is
        // sensitive to order.
        for (const char* entree : {"0", "2"})
            for (uint32_t p : places)
                attendu.push_back(std::string(entree) + "@" + std::to_string(p) + ":53");
        EXPECT_EQ(Photo(d, TypeDomaineHebdomadaire::DeA(1, 54)), attendu) << c.duree;
        if (!places.empty()) {
            // Weeks 1 to 52 only, without cause.
            EXPECT_TRUE(d.DiagnosticsALaPlace(Semaines({53, 54}), places[0], DiagnosticsTous).EstVide());
            EXPECT_EQ(Causes(*d.Entree(DiagnosticsTous).Diagnostic, places[0]), TCausesPlace{});
        }
    }
}

// ---- Questions ----------------------------------------------------------------------------------------

class DiagnosticsRempli : public ::testing::Test {
protected:
    TDiagnostics d{49, Toutes};
    ContexteDeTest contexte;

    // Records by resource, so each call writes to entry 0 and to the resource's entry, which is
    // taken on first use. It leaves the context on that resource.
    void Enregistrer(uint8_t genre, uint32_t ressource, int32_t semaine, uint32_t place, TypeDiagnostic type,
                     uint32_t objet1 = 0, uint32_t objet2 = 0)
    {
        contexte.Genre = genre;
        contexte.Ressource = ressource;
        d.AjouterSemaine(semaine, place, type, true, objet1, objet2);
    }
    void SetUp() override
    {
        // Must come before the recordings, which read the context through the store.
        d.Reinitialiser(contexte);
        // The order of these calls fixes the table: teacher 1 in entry 3, rooms 2 and 3 in 4 and
        // 5, class 4 in 6, group 2 in 7. Entry 8 is the first free one, and the tests below count
        // on it.
        Enregistrer(Prof, 1, 3, 5, DiagIndisponibiliteSoupleProf, 21, 22);
        Enregistrer(Salle, 2, 3, 5, DiagIndisponibiliteSoupleSalle);
        Enregistrer(Salle, 3, 4, 5, DiagIndisponibiliteDureRessource);
        Enregistrer(Classe, 4, 3, 5, DiagIndisponibiliteSoupleClasse);
        Enregistrer(Groupe, 2, 3, 6, DiagOccupe); // the same number as a room, another genre
        // Not by resource, so this one goes to entries 0 and 2 although the context still names
        // group 2.
        d.AjouterSemaine(3, 5, DiagRecreation, false, 0, 0);
    }
};

TEST_F(DiagnosticsRempli, ResourceQuestionsNeverCreateAScope)
{
    const uint32_t entrees = d.NombreEntrees();
    // Eight is three fixed entries plus the five resources of SetUp. If a question created a
    // scope, it would be here.
    const TEntreeDiagnostics premiereLibre = d.Entree(8);
    ASSERT_EQ(premiereLibre.Ressource, 0u);
    TCausesPlace causes{};
    // A mark in a kind that is never recorded, to tell a buffer left alone from one that was
    // cleared.
    causes[3].Premiere = {77, 78};
    const TCausesPlace avant = causes;
    EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(Prof, 9, Toutes, 5).EstVide());
    EXPECT_TRUE(d.DiagnosticsEtCausesRessourceALaPlace(Prof, 9, Toutes, 5, causes).EstVide());
    EXPECT_EQ(causes, avant); // no scope: the caller's buffer as it was
    EXPECT_EQ(d.DiagnosticRessource(Prof, 9, false), nullptr);
    // Genre and number are matched together: teacher 1 exists, room 1 does not.
    EXPECT_EQ(d.DiagnosticRessource(Salle, 1, false), nullptr); // a teacher's number, another genre
    EXPECT_EQ(d.NombreEntrees(), entrees);
    EXPECT_EQ(d.Entree(8).Ressource, 0u);
    EXPECT_EQ(d.Entree(8).Diagnostic, nullptr);

    // With a scope, the set and the place's causes, even for weeks that find nothing.
    EXPECT_EQ(Types(d.DiagnosticsEtCausesRessourceALaPlace(Prof, 1, Toutes, 5, causes)), "30");
    EXPECT_EQ(causes[DiagIndisponibiliteSoupleProf].Premiere, (TCauseDiagnostic{21, 22}));
    causes = avant;
    // Causes are not filtered by week: week 9 has no reason here, yet the teacher's cause from
    // week 3 is returned.
    EXPECT_TRUE(d.DiagnosticsEtCausesRessourceALaPlace(Prof, 1, Semaines({9}), 5, causes).EstVide());
    EXPECT_EQ(causes[DiagIndisponibiliteSoupleProf].Premiere, (TCauseDiagnostic{21, 22}));
    // Once a scope exists the whole buffer is overwritten, so the caller's earlier mark is gone.
    EXPECT_EQ(causes[3], TCausesDiagnostic{});
}

TEST_F(DiagnosticsRempli, UnionsOverResourcesRoomsAndOtherGenres)
{
    // Kind 20 is absent: it was recorded without a resource, and this question joins the resource
    // entries alone. Kind 44 comes from room 3 in week 4, the rest from week 3.
    EXPECT_EQ(Types(d.DiagnosticsDesRessourcesALaPlace(Toutes, 5)), "29,30,31,44");
    EXPECT_EQ(Types(d.DiagnosticsDesSallesALaPlace(Toutes, 5)), "31,44");
    EXPECT_EQ(Types(d.DiagnosticsDesAutresRessourcesALaPlace(Toutes, 5)), "29,30");
    EXPECT_EQ(Types(d.DiagnosticsDesSallesALaPlace(Semaines({4}), 5)), "44");
    // Group 2 shares its number with a room but counts among the other genres, so the room
    // question at this place finds nothing.
    EXPECT_EQ(Types(d.DiagnosticsDesAutresRessourcesALaPlace(Toutes, 6)), "47");
    EXPECT_TRUE(d.DiagnosticsDesSallesALaPlace(Toutes, 6).EstVide());
    // The same check through member pointers: week 53 is outside the store, and all three
    // questions must answer empty.
    for (auto question : {&TDiagnostics::DiagnosticsDesRessourcesALaPlace, &TDiagnostics::DiagnosticsDesSallesALaPlace,
                          &TDiagnostics::DiagnosticsDesAutresRessourcesALaPlace})
        EXPECT_TRUE((d.*question)(Semaines({53}), 5).EstVide());
    // The fixed entries hold the rest.
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Toutes, 5, DiagnosticsTous)), "20,29,30,31,44");
    EXPECT_EQ(Types(d.DiagnosticsALaPlace(Toutes, 5, DiagnosticsSansRessource)), "20");
    EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, 5, DiagnosticsPlages).EstVide());
}

TEST_F(DiagnosticsRempli, WalkVisitsEntryTwoThenTheResourcesAndStopsAtTheFirstAnswer)
{
    std::vector<std::string> vus;
    // Builds a visitor that notes each entry and answers `reponse` at the entry named `a`, 0
    // elsewhere. The inner lambda takes both by copy because it is returned and outlives these
    // parameters.
    auto visiter = [&](uint8_t reponse, const std::string& a) {
        return [&, reponse, a](const TEntreeDiagnostics& e) -> uint8_t {
            // Entry 2 has no resource, so resource 0 is enough to recognise it; entries 0 and 1
            // are not visited.
            const std::string nom = e.Ressource == 0 ? "2" : std::string(1, "PGCpS"[e.Genre]) + std::to_string(e.Ressource);
            vus.push_back(nom);
            return nom == a ? reponse : 0;
        };
    };
    EXPECT_EQ(d.ParcourirDiagnostics(visiter(0, "")), 0);
    EXPECT_EQ(vus, (std::vector<std::string>{"2", "P1", "S2", "S3", "C4", "G2"}));
    vus.clear();
    // The first answer other than 0 ends the walk and becomes its result: C4 and G2 come after S3
    // and are not seen.
    EXPECT_EQ(d.ParcourirDiagnostics(visiter(7, "S3")), 7);
    EXPECT_EQ(vus, (std::vector<std::string>{"2", "P1", "S2", "S3"}));
    vus.clear();
    EXPECT_EQ(d.ParcourirDiagnostics(visiter(1, "2")), 1);
    EXPECT_EQ(vus, (std::vector<std::string>{"2"}));

    // The entry given is the scope itself.
    d.ParcourirDiagnostics([&](const TEntreeDiagnostics& e) -> uint8_t {
        if (e.Ressource == 3) {
            EXPECT_EQ(Types(e.Diagnostic->DiagnosticsALaPlace(Toutes, 5)), "44");
        }
        return 0;
    });
}

TEST_F(DiagnosticsRempli, CopyingAPlaceTakesEveryEntryButRangesAndCauses)
{
    TDiagnostics cible(49, Toutes);
    ContexteDeTest autre;
    // The target keeps a pointer to its context, so the changes of resource made afterwards take
    // effect without another reset.
    cible.Reinitialiser(autre);
    autre.Genre = Prof;
    autre.Ressource = 1;
    cible.AjouterSemaine(9, 5, DiagVoeuRessource, true, 0, 0); // replaced by the source's
    autre.Genre = Salle;
    autre.Ressource = 8;
    cible.AjouterSemaine(9, 5, DiagVoeuRessource, true, 0, 0); // the source has no room 8: cleared
    cible.AjouterSemaine(9, 6, DiagVoeuRessource, true, 0, 0); // another place: kept
    cible.AjouterPlages(Toutes, 5, 5, DiagPlageHoraireGarantie);

    cible.RecopierPlace(d, Semaines({53}), 5); // weeks outside: nothing
    // The picture before the copy: week 53 is not covered, so not even the clearing of the place
    // took place.
    EXPECT_EQ(Photo(cible), (Photos{"0@5:2", "0@6:2", "1@5:12", "P1@5:2", "S8@5:2", "S8@6:2"}));

    cible.RecopierPlace(d, Semaines({3, 10}), 5);
    // The source's sets at the place, written over the weeks given; rooms 2 and 3 of the source are not
    // entries of the target and stay out.
    EXPECT_EQ(Photo(cible), (Photos{"0@5:20,29,30,31", "0@6:2", "1@5:12", "2@5:20", "P1@5:30", "S8@6:2"}));
    // The source holds nothing in week 10. Its reasons are read over {3, 10} together and the
    // union is written to both weeks. Kind 44 was in week 4, outside the weeks asked, so it was
    // not copied.
    EXPECT_EQ(Types(cible.DiagnosticsALaPlace(Semaines({10}), 5, DiagnosticsTous)), "20,29,30,31");
    TCausesPlace causes{};
    EXPECT_EQ(Types(cible.DiagnosticsEtCausesRessourceALaPlace(Prof, 1, Toutes, 5, causes)), "30");
    // The source had a cause {21, 22} for this teacher; the reason came over without it.
    EXPECT_EQ(causes, TCausesPlace{});
}

TEST_F(DiagnosticsRempli, ASnapshotAnswersOnlyAnExactGenreAndResource)
{
    TDiagnosticsUnePlace une;
    // Takes the reasons of every entry at place 5, over all the weeks at once.
    une.Remplir(d, Toutes, 5);
    // The three fixed entries, then the five resources recorded in SetUp.
    EXPECT_EQ(une.Nombre(), 3u + 5u);
    EXPECT_EQ(Types(une.DiagnosticsFixes(DiagnosticsTous)), "20,29,30,31,44");
    EXPECT_TRUE(une.DiagnosticsFixes(DiagnosticsPlages).EstVide());
    EXPECT_EQ(Types(une.DiagnosticsFixes(DiagnosticsSansRessource)), "20");
    EXPECT_EQ(Types(une.DiagnosticsRessource(Salle, 2)), "31");
    EXPECT_EQ(Types(une.LireDiagnosticsRessource(Salle, 3)), "44");
    EXPECT_TRUE(une.DiagnosticsRessource(Salle, 4).EstVide()); // rooms 2 and 3 are there, not 4
    EXPECT_TRUE(une.DiagnosticsRessource(Groupe, 2).EstVide()); // group 2 is there, empty at place 5
    EXPECT_TRUE(une.DiagnosticsRessource(Classe, 1).EstVide());
    // The snapshot keeps the order of the store's table: index 6 is the fourth resource entry,
    // class 4.
    EXPECT_EQ(une.Elements()[6].Genre, Classe);
    EXPECT_EQ(une.Elements()[6].Ressource, 4u);

    // It stays as taken when the store moves on.
    d.Reinitialiser(contexte);
    EXPECT_EQ(Types(une.DiagnosticsRessource(Prof, 1)), "30");
    // Filling again replaces the former content. The store has just been emptied, so the three
    // fixed entries are all that is left.
    une.Remplir(d, Toutes, 5);
    EXPECT_EQ(une.Nombre(), 3u);
    EXPECT_TRUE(une.DiagnosticsRessource(Prof, 1).EstVide());
}

// ---- The covering summary of a place ----------------------------------------------------------------

TEST(DiagnosticsTest, CoveringSummaryOfAPlace)
{
    // One reason to record, in week 7, for the case's resource-less context.
    struct Enregistrement {
        uint32_t place;
        TypeDiagnostic type;
    };
    // The summary asks whether every start from which a course of `duree` places would cover
    // `place` is held. For duration 3 and place 12 the starts are 10, 11 and 12, and one free
    // start is enough for an empty answer.
    struct Cas {
        const char* nom;
        uint32_t duree;
        std::vector<Enregistrement> enregistrements;
        uint32_t place;
        std::string attendu;
    };
    // The summary has its own two kinds, whatever was recorded: 47 when all the starts are held by
    // hard reasons, 42 when they are all soft. Both appear when each start has both.
    const TypeDiagnostic dur = DiagIndisponibiliteDureRessource, souple = DiagIndisponibiliteSoupleProf;
    const Cas cas[] = {
        {"rien", 1, {}, 4, ""},
        {"un dur", 1, {{4, dur}}, 4, "47"},
        {"un souple", 1, {{4, souple}}, 4, "42"},
        {"les deux", 1, {{4, dur}, {4, souple}}, 4, "42,47"},
        {"ni dur ni souple", 1, {{4, DiagRecreation}}, 4, ""},
        // Place 11 is covered from 10 and 11 only: 9 is the day before.
        {"un autre jour ne compte pas", 3, {{10, dur}, {11, dur}}, 11, "47"},
        {"la première place du jour", 3, {{10, souple}}, 10, "42"},
        {"trois débuts bloqués", 3, {{10, dur}, {11, dur}, {12, dur}}, 12, "47"},
        {"un début libre", 3, {{10, dur}, {12, dur}}, 12, ""},
        {"un début libre au-delà de la durée", 3, {{11, dur}, {12, dur}, {13, dur}}, 13, "47"},
        // The last places of the day cannot be starts: past the end of the day counts as held, not as soft.
        {"hors grille et un dur", 3, {{7, dur}}, 9, "47"},
        {"hors grille seul", 3, {}, 9, ""},
        {"hors grille et souples", 3, {{7, souple}, {8, souple}, {9, souple}}, 9, "42"},
        {"hors grille sans souple", 3, {{7, souple}, {9, souple}}, 9, ""},
    };
    // For duration 3 and place 9 the starts are 7, 8 and 9. The reset has already marked 8 and 9
    // as past the day's end, so a hard reason at 7 completes the set; a soft answer needs soft
    // reasons at all three.
    for (const Cas& c : cas) {
        TDiagnostics d(49, Toutes);
        ContexteDeTest contexte;
        contexte.Duree = c.duree;
        d.Reinitialiser(contexte);
        for (const Enregistrement& e : c.enregistrements)
            d.AjouterSemaine(7, e.place, e.type, true, 0, 0);
        EXPECT_EQ(Types(d.DiagnosticsCouvrantLaPlace(Toutes, c.place)), c.attendu) << c.nom;
        EXPECT_TRUE(d.DiagnosticsCouvrantLaPlace(Semaines({8}), c.place).EstVide()) << c.nom;
    }

    // Read by ranges, the summary is entry 1.
    TDiagnostics d(49, Toutes);
    ContexteDeTest contexte;
    contexte.ParPlages = true;
    d.Reinitialiser(contexte);
    d.AjouterSemaine(7, 4, DiagIndisponibiliteDureRessource, false, 0, 0);
    d.AjouterPlages(Semaines({7}), 3, 5, DiagPlageHoraireGarantie);
    // The hard reason at place 4 is ignored and the range's kind is returned as recorded, without
    // being turned into 42 or 47.
    EXPECT_EQ(Types(d.DiagnosticsCouvrantLaPlace(Toutes, 4)), "12");
    EXPECT_TRUE(d.DiagnosticsCouvrantLaPlace(Toutes, 6).EstVide());
}

// ---- Out of range ---------------------------------------------------------------------------------------

// A bad place, kind or index stops the checked build; elsewhere it records nothing and answers empty.
TEST(DiagnosticsTest, PlacesKindsAndIndexesOutOfRange)
{
    TDiagnostics d(49, Toutes);
    ContexteDeTest contexte;
    d.Reinitialiser(contexte);
    TCausesPlace causes{};
    TDiagnosticsUnePlace une;
    une.Remplir(d, Toutes, 0);
    TDiagnostic& tous = *d.Entree(DiagnosticsTous).Diagnostic;
    // Fits in a set of 64 kinds but is not a known kind, so it must be refused by the check, not
    // by the set's size.
    const TypeDiagnostic inconnu = TypeDiagnostic(62);
    // In a debug build the statement runs in a child process that must stop with this message; in
    // a release build it runs here as an ordinary call. Place 50 is the first one beyond the grid,
    // whose last is 49.
    EXPECT_DEBUG_DEATH(d.AjouterSemaine(3, 50, DiagOccupe, false, 0, 0), "hors de la grille");
    EXPECT_DEBUG_DEATH(d.AjouterSemaine(3, 5, inconnu, false, 0, 0), "type de diagnostic");
    EXPECT_DEBUG_DEATH(d.AjouterSemaines(Toutes, 50, DiagOccupe, true, 0, 0), "hors de la grille");
    EXPECT_DEBUG_DEATH(d.AjouterPlages(Toutes, 40, 50, DiagOccupe), "hors de la grille");
    EXPECT_DEBUG_DEATH(d.AjouterPlages(Toutes, 40, 45, inconnu), "type de diagnostic");
    EXPECT_DEBUG_DEATH(tous.Ajouter(Toutes, 50, DiagOccupe, 0, 0), "hors de la grille");
    EXPECT_DEBUG_DEATH(tous.AjouterCause(inconnu, 5, 1, 1), "type de diagnostic");
    EXPECT_DEBUG_DEATH(tous.Remplacer(Toutes, 50, {DiagOccupe}), "hors de la grille");
    // Genres go from 0 to 4, so 5 is the first unknown one.
    EXPECT_DEBUG_DEATH(d.DiagnosticRessource(5, 1, true), "genre de ressource");
    // Holds in both builds: the debug calls changed a child process alone, and the release calls
    // must have recorded nothing and taken no entry.
    EXPECT_EQ(Photo(d), Photos{});
    EXPECT_EQ(d.Entree(3).Ressource, 0u);

    // The inner check matters in a release build, where the question returns normally and has to
    // answer empty.
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, 50, DiagnosticsTous).EstVide()), "hors de la grille");
    // Fixed entries are 0, 1 and 2; a resource entry cannot be read through this index.
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsALaPlace(Toutes, 5, 3).EstVide()), "index");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(Prof, 1, Toutes, 50).EstVide()), "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsEtCausesRessourceALaPlace(Prof, 1, Toutes, 50, causes).EstVide()),
                       "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsDesRessourcesALaPlace(Toutes, 50).EstVide()), "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsDesSallesALaPlace(Toutes, 50).EstVide()), "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsDesAutresRessourcesALaPlace(Toutes, 50).EstVide()),
                       "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(d.DiagnosticsCouvrantLaPlace(Toutes, 50).EstVide()), "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(tous.DiagnosticsALaPlace(Toutes, 50).EstVide()), "hors de la grille");
    EXPECT_DEBUG_DEATH(tous.LireCauses(50, causes), "hors de la grille");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(une.DiagnosticsFixes(-1).EstVide()), "index");
    // Places 0 to 9. Place 20 exists in one of the two stores, and the copy must refuse it in both
    // directions.
    TDiagnostics petit(9, Toutes);
    EXPECT_DEBUG_DEATH(petit.RecopierPlace(d, Toutes, 20), "hors de la grille");
    EXPECT_DEBUG_DEATH(d.RecopierPlace(petit, Toutes, 20), "hors de la grille");
    // A context whose grid is larger than the store's.
    ContexteDeTest grand;
    grand.Jours = 6;
    // With duration 2 the reset marks the last place of each day; on the sixth day that is 59,
    // past the store's 49. Duration 1 would mark nothing.
    grand.Duree = 2;
    EXPECT_DEBUG_DEATH(d.Reinitialiser(grand), "hors de la grille");
}

// ---- The process-wide stores -----------------------------------------------------------------------------

TEST(DiagnosticsTest, AGuardPutsTheStoreBackOnEveryExit)
{
    // None before a base is open.
    EXPECT_EQ(ContextePlacement().Diagnostics, nullptr);
    EXPECT_EQ(ContextePlacement().DiagnosticsAssouplissements, nullptr);

    // Declared before the guards, so the stores are destroyed after the pointers to them have been
    // put back.
    TDiagnostics principal(49, Toutes), assoupli(49, Toutes), temporaire(49, TypeDomaineHebdomadaire::DeA(3, 4));
    // These outer guards give both pointers a known value other than null, so that a wrong restore
    // below can be noticed.
    TSubstitutionDiagnostics base1(ContextePlacement().Diagnostics, &principal);
    TSubstitutionDiagnostics base2(ContextePlacement().DiagnosticsAssouplissements, &assoupli);
    {
        TSubstitutionDiagnostics garde(ContextePlacement().Diagnostics, &temporaire);
        EXPECT_EQ(ContextePlacement().Diagnostics, &temporaire);
        // A guard changes the pointer it was given and leaves the other one alone.
        EXPECT_EQ(ContextePlacement().DiagnosticsAssouplissements, &assoupli);
    }
    EXPECT_EQ(ContextePlacement().Diagnostics, &principal);
    try {
        TSubstitutionDiagnostics garde(ContextePlacement().DiagnosticsAssouplissements, &temporaire);
        // A null store can be installed too, and the guard must still bring back the former one.
        TSubstitutionDiagnostics imbriquee(ContextePlacement().Diagnostics, nullptr);
        // Leaving the block by exception destroys both guards, last made first, before the handler
        // runs.
        throw std::runtime_error("interrompu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ContextePlacement().Diagnostics, &principal);
    EXPECT_EQ(ContextePlacement().DiagnosticsAssouplissements, &assoupli);
}

} // namespace test_diagnostics
