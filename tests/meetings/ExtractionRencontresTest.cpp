/*
 * Runs the meeting extraction, which sets or clears the Extraite mark on the meetings of one
 * session according to chosen resources, states and places. Executer builds the extraction over
 * the fixture's session, lets the test adjust it, runs it and returns the meetings that carry the
 * mark. The marks stay in the base between runs, so each run starts from what the previous one
 * left unless Marquer resets them. The last two tests work on the list of choices alone, without
 * running an extraction.
 */
#include "meetings/BaseRencontres.h"

#include "lists/ExtractionCriteres.h"
#include "meetings/ExtractionRencontres.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace test_extraction_rencontres {

namespace G = GenreChoixRencontre;
namespace ER = EtatRencontre;

// The meeting extraction over the base: two sessions, the second's meetings never touched.
class ExtractionRencontresTest : public vok::test::BaseRencontres {
protected:
    ExtractionRencontresTest() : BaseRencontres(28) { }
    void SetUp() override
    {
        BaseRencontres::SetUp();
        std::tie(session, martin, durand, petit, pere, std::ignore) = SoireeDeMartin();
        autre = Session("Autre");
        bernard = Professeur("BERNARD");
        Gardiens(durand, pere, 0);
        // Only this meeting is given guardians and a start minute, so it alone can answer the
        // criteria on guardian, state and place.
        a = Rencontre(session, durand, martin, {pere}, 1020);
        b = Rencontre(session, petit, bernard);
        c = Rencontre(session, petit, martin);
        // It is already marked when the tests start and lies outside the session extracted, so it
        // should turn up in every result. Its absence would mean that a run had touched the other
        // session.
        ailleurs = Rencontre(autre, petit, martin);
        // This meeting has MARTIN as teacher like the first, so choosing him shows that the wish
        // not to meet outweighs a matching resource.
        EXPECT_TRUE(ModifierVoeuEleveN(c, VoeuRencontre::PasDeRencontre));
    }
    // Runs the extraction in the mode; the extracted meetings of both sessions.
    std::vector<uint32_t> Executer(uint8_t mode, const std::function<void(TExtractionRencontre&)>& regler = {})
    {
        TSourceRencontresSession source(session);
        TExtractionRencontre e(source, session);
        e.SetMode(mode);
        // An empty std::function throws when called, hence the test before the call.
        if (regler)
            regler(e);
        e.Executer();
        std::vector<uint32_t> extraites;
        // The order is fixed here, and the expected lists have to follow it.
        for (uint32_t n : {a, b, c, ailleurs})
            if (Lue(n).Extraite != 0)
                extraites.push_back(n);
        return extraites;
    }
    static void Marquer(std::initializer_list<uint32_t> rencontres, bool extraite)
    {
        for (uint32_t n : rencontres)
            MarquerExtraiteN(n, extraite);
    }

    uint32_t session = 0, autre = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0;
    uint32_t a = 0, b = 0, c = 0, ailleurs = 0;
};

TEST_F(ExtractionRencontresTest, WithoutCriterionExtractMarksEveryWantedMeetingAndRemoveUnmarksThem)
{
    Marquer({a, b, c}, false);
    EXPECT_EQ(Executer(0), (std::vector<uint32_t>{a, b, ailleurs})) << "a meeting not to be held is never extracted";
    // Mode 2 takes away the marks that the run just before had set.
    EXPECT_EQ(Executer(2), std::vector<uint32_t>{ailleurs});
    // Limited to the extracted ones, "Extraire" only narrows.
    Marquer({a}, true);
    // The previous run left b unmarked, so it stays out although no criterion excludes it.
    EXPECT_EQ(Executer(0, [](TExtractionRencontre& e) { e.SetLimiterAuxExtraits(true); }), (std::vector<uint32_t>{a, ailleurs}));
}

TEST_F(ExtractionRencontresTest, TheResourcesStatesAndPlacesOfTheMeetingDecide)
{
    const uint32_t salle = Salle("B12");
    // The room is given to the teacher for the session, not to the meeting: b is found by the room
    // through BERNARD.
    ASSERT_TRUE(AffecterSalleProfesseurSession(bernard, session, salle));
    struct Cas {
        std::string Nom;
        std::function<void(TExtractionRencontre&)> Regler;
        std::vector<uint32_t> Attendues;
    };
    // The first meeting starts at 1020. Minute 1025 lies inside it and 1030 is already past its
    // end, so the last case finds nothing in the session.
    const std::vector<Cas> cas = {
        {"guardian", [&](TExtractionRencontre& e) { AjouterChoixRencontre(e.Choix(), G::Responsable, pere); }, {a}},
        {"teacher's room", [&](TExtractionRencontre& e) { AjouterChoixRencontre(e.Choix(), G::Salle, salle); }, {b}},
        {"one of two teachers",
         [&](TExtractionRencontre& e) {
             AjouterChoixRencontre(e.Choix(), G::Professeur, martin);
             AjouterChoixRencontre(e.Choix(), G::Professeur, bernard);
             // A single match is now enough. With every resource required, no meeting here could
             // qualify, as each has one teacher.
             e.SetToutesLesRessources(false);
         },
         {a, b}},
        {"placed states",
         [&](TExtractionRencontre& e) {
             e.SetAvecCritereEtats(true);
             e.SetEtats(0x0E);
         },
         {a}},
        {"a chosen minute inside the meeting",
         [&](TExtractionRencontre& e) { e.Grille()[1025] |= PlaceRencontreChoisie; },
         {a}},
        {"a chosen minute after it", [&](TExtractionRencontre& e) { e.Grille()[1030] |= PlaceRencontreChoisie; }, {}},
    };
    for (const Cas& k : cas) {
        // Clears the marks of the previous case, so that a result shows this case's matches and
        // nothing older.
        Marquer({a, b}, false);
        std::vector<uint32_t> attendues = k.Attendues;
        attendues.push_back(ailleurs);
        EXPECT_EQ(Executer(0, k.Regler), attendues) << k.Nom;
    }
    EXPECT_EQ(+Lue(a).Etat, ER::Placee);
}

TEST_F(ExtractionRencontresTest, ARecordIsListedOnceAndOneRemovalTakesIt)
{
    std::vector<TChoixRencontre> choix;
    // The result tells whether the list changed: false for a duplicate here, and for the number 0
    // further down.
    EXPECT_TRUE(AjouterChoixRencontre(choix, G::Professeur, martin));
    EXPECT_FALSE(AjouterChoixRencontre(choix, G::Professeur, martin));
    EXPECT_TRUE(AjouterChoixRencontre(choix, G::Eleve, martin)) << "another kind is another entry";
    EXPECT_FALSE(AjouterChoixRencontre(choix, G::Salle, 0));
    EXPECT_EQ(NombreChoixRencontre(choix, G::Professeur), 1u);
    // An entry is identified by kind and number together, so the student entry with the same
    // number is not the one removed.
    EXPECT_TRUE(RetirerChoixRencontre(choix, G::Professeur, martin));
    EXPECT_EQ(NombreChoixRencontre(choix, G::Professeur), 0u);
    EXPECT_FALSE(RetirerChoixRencontre(choix, G::Professeur, martin));
}

TEST_F(ExtractionRencontresTest, EveryResourceMayBeRequiredOnlyOfOneTeacherStudentAndRoomAndTwoGuardians)
{
    struct Cas {
        std::vector<TChoixRencontre> Choix;
        bool Possible, Offert;
    };
    // Possible fails as soon as one kind has more entries than a meeting can hold, whatever else
    // is chosen: two rooms fail even beside a subject. Offert also needs a real choice between all
    // and any: one teacher alone gives none, nor do two subjects, while a teacher and a student
    // do, as do two guardians.
    const std::vector<Cas> cas = {
        {{}, true, false},
        {{{G::Matiere, 1}, {G::Matiere, 2}}, true, false},
        {{{G::Professeur, 1}}, true, false},
        {{{G::Professeur, 1}, {G::Eleve, 2}}, true, true},
        {{{G::Responsable, 1}, {G::Responsable, 2}}, true, true},
        {{{G::Responsable, 1}, {G::Responsable, 2}, {G::Responsable, 3}}, false, false},
        {{{G::Professeur, 1}, {G::Professeur, 2}}, false, false},
        {{{G::Salle, 1}, {G::Salle, 2}, {G::Matiere, 3}}, false, false},
    };
    for (size_t i = 0; i < cas.size(); ++i) {
        const TChoixToutesRessources r = ChoixToutesRessources(cas[i].Choix);
        EXPECT_EQ(r.Possible, cas[i].Possible) << i;
        EXPECT_EQ(r.Offert, cas[i].Offert) << i;
    }
}

} // namespace test_extraction_rencontres
