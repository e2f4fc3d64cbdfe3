// The course place check: which courses it takes, where a course alone finds a run of free places in one
// day (breaks, half-board window, fortnight rows), and the failures it leaves, the most specific last.

#include <gtest/gtest.h>

#include "coherence/CoursSession.h"
#include "coherence/Verificateur.h"
#include "coherence/VerificateurAcces.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_cours_session {

using S = TypeDomaineHebdomadaire;

// Builds the expected set of diagnostic codes from a list, so that a failure's Types can be
// compared with it by equality or masked with it.
TypeDiagnostics K(std::initializer_list<int32_t> l)
{
    TypeDiagnostics t;
    for (int32_t k : l)
        t.Inclure(k);
    return t;
}

// Each test works on a small grid where place p falls in day p / 4, so the places run from 0 to 19
// and day four is 12 to 15. CoursDe writes a course, Session prepares it on the verifier, and the
// tests then question the session directly or go through VerifierCours.
class CoursSessionTest : public vok::test::EcolePlacement {
protected:
    // Days of 4 places (2 hours of 2), five of them.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        // The grid is cut down and its dimensions recomputed before the verifier is built. The
        // assertion on PlacesParJour stops the test here if the verifier did not take the new
        // size, since every place number below relies on it.
        infos.NombreHeuresParJour = 2;
        CalculerDimensionsGrille(infos);
        v = std::make_unique<TVerificateur>(Slot);
        ASSERT_EQ(v->PlacesParJour, 4u);
        prof = Professeur("LEGRAND");
        classe = Classe("5A");
    }
    void TearDown() override
    {
        v.reset();
        EcolePlacement::TearDown();
    }

    // Creates the course, then reads it back into the current record to set the fields Cours()
    // takes no argument for, and writes it again. The defaults 2 and 0 give a course of every
    // week. The checks are EXPECT because a fatal ASSERT can't be used in a function that returns
    // a value.
    uint32_t CoursDe(uint32_t duree, std::initializer_list<RessourceCours> ressources, uint8_t periode = 2, uint8_t choix = 0)
    {
        const uint32_t c = Cours(duree, ressources);
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Periode = periode;
        t->ChoixSemaine = choix;
        t->DomainePotentiel = S::Toutes();
        t->AvecInterClasse = 1;
        EXPECT_TRUE(XiModifier(t));
        return c;
    }
    // The course made the session's.
    TVCoursDeSessionCours& Session(uint32_t cours)
    {
        if (!session)
            session = std::make_unique<TVCoursDeSessionCours>(v.get());
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        EXPECT_TRUE(session->PreparerCoursSession());
        return *session;
    }
    // The first group of the course, which TrouverPlace wants as an argument. Domaines counts from
    // 0, unlike ListeCours, which counts from 1.
    static const TVTypeDomaineCours& Groupe(TVCoursDeSessionCours& s)
    {
        return *static_cast<const TVTypeDomaineCours*>(s.Domaines.Element(0));
    }

    std::unique_ptr<TVerificateur> v;
    std::unique_ptr<TVCoursDeSessionCours> session;
    uint32_t prof = 0, classe = 0;
};

TEST_F(CoursSessionTest, CollectsTeachingCoursesThatAreNotFathersNorEmpty)
{
    const uint32_t annule = CoursDe(2, {{GProf, prof}});
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, annule));
    t->StatutCours = StatutCours::Annule;
    ASSERT_TRUE(XiModifier(t));
    const uint32_t vide = CoursDe(0, {{GProf, prof}});
    ASSERT_TRUE(v->PreparerCours(std::nullopt));
    std::vector<uint32_t> pris;
    for (int32_t i = 1; i <= v->ListeCours.NombreElements; ++i)
        pris.push_back(v->ListeCours.Element(i));
    // The list may hold other courses too, as only the presence of these is checked. The sons
    // fils1 and fils2 are taken while their father pere is not.
    for (uint32_t c : {c1, c2, c3, c4, quinzaine, coursA, coursB, c9, c10, c11, fils1, fils2})
        EXPECT_NE(std::find(pris.begin(), pris.end(), c), pris.end()) << c;
    for (uint32_t c : {pere, annule, vide})
        EXPECT_EQ(std::find(pris.begin(), pris.end(), c), pris.end()) << c;
    EXPECT_EQ(v->Mode, ModeVerification::Cours);
    EXPECT_EQ(v->NombreElements, int32_t(pris.size()));
}

TEST_F(CoursSessionTest, ARunOfFreePlacesWithinOneDay)
{
    struct Cas {
        uint32_t duree;
        std::vector<uint32_t> bloquees;
        bool recreations, demiPension;
        bool trouve;
        const char* quoi;
    };
    // Blocked places are numbered across the week. With 1, 5, 9, 13 and 17 blocked, the runs of
    // three such as 2, 3, 4 straddle two days and are refused; blocking 12 instead of 13 frees 13,
    // 14, 15 inside day four. In the half-board row that fails, the runs left in day one are 1-2
    // and 2-3, and both contain place 2.
    const Cas cas[] = {
        {3, {1, 5, 9, 13, 17}, false, false, false, "three free places only across two days"},
        {3, {1, 5, 9, 12, 17}, false, false, true, "three free places in the fourth day"},
        {2, {0, 3, 4, 7, 8, 11, 12, 15, 16, 19}, false, false, true, "the middle of the day, breaks ignored"},
        {2, {0, 3, 4, 7, 8, 11, 12, 15, 16, 19}, true, false, false, "the morning break at place 2 cuts it"},
        {2, {3, 7, 11, 15, 19}, true, false, true, "starting at 0 the break is at the end"},
        {2, {1, 5, 9, 13, 17}, true, false, true, "starting at 2 the break is at the start"},
        {2, {0, 4, 8, 12, 16}, false, true, false, "the half-board window refuses 1 and 2"},
        {2, {3, 7, 11, 15, 19}, false, true, true, "0 and 1 end before the window"},
    };
    TypeInfosBase& infos = InfosBase();
    infos.JoursDemiPension.fill(true);
    // A break at 2 lies between places 1 and 2: it cuts a run that covers both, but not one that
    // ends at 1 or starts at 2.
    v->RecreationMatin = 2;
    v->PremiereBorneDP = 2;
    v->SecondeBorneDP = 3;
    for (const Cas& k : cas) {
        // A new professor for each row keeps the places blocked by earlier rows out of this one.
        // The name comes from the row's index, which needs k to be a reference into cas.
        const uint32_t p = Professeur("P" + std::to_string(&k - cas));
        for (uint32_t b : k.bloquees)
            ASSERT_TRUE(CreerDisponibilite(GA_Professeur, p, GD_IndisponibiliteDure, S::Toutes(), b, b));
        TVCoursDeSessionCours& s = Session(CoursDe(k.duree, {{GProf, p}, {GClasse, classe}}));
        EXPECT_EQ(s.TrouverPlace(Groupe(s), 0, k.demiPension, PorteeIndispo::Toutes, k.recreations), k.trouve) << k.quoi;
        // The same course finds a place in every row once the professor's blocked places are left
        // out, which shows that the refusals above don't come from the course itself.
        EXPECT_TRUE(s.TrouverPlace(Groupe(s), 0, false, PorteeIndispo::Cours, false)) << k.quoi << ": the resources' unavailabilities are scope 1";
    }
}

TEST_F(CoursSessionTest, TheHalfBoardWindowIsForCoursesWithOtherResourcesThanRooms)
{
    InfosBase().JoursDemiPension.fill(true);
    v->DemiPension = 1;
    v->PremiereBorneDP = 0;
    // The bound 4 is one past the last place of a day, so a course of two places can't avoid the
    // window wherever it starts.
    v->SecondeBorneDP = 4; // the whole day
    TVCoursDeSessionCours& avecProf = Session(CoursDe(2, {{GProf, prof}}));
    EXPECT_FALSE(avecProf.TesterCoursSession(true, false));
    EXPECT_TRUE(avecProf.TesterCoursSession(false, false));
    // This prepares the same session object again, so the checks through avecProf have to come
    // before it.
    TVCoursDeSessionCours& salle = Session(CoursDe(2, {{GSalle, salle1}}));
    EXPECT_TRUE(salle.TesterCoursSession(true, false));
}

TEST_F(CoursSessionTest, FortnightRows)
{
    // The course itself is never free in the weeks A.
    struct Cas {
        uint8_t periode, choix;
        bool passe;
    };
    // With the weeks A closed, a course of every week (2/0) fails because it needs both weeks, and
    // 3/1 fails too. 3/2 passes, and so does 3/3, for which one free week is enough.
    for (const Cas& k : {Cas{2, 0, false}, Cas{3, 1, false}, Cas{3, 2, true}, Cas{3, 3, true}}) {
        const uint32_t c = CoursDe(2, {{GProf, prof}}, k.periode, k.choix);
        // The bounds are given last place first: 19, 0 covers the whole week of five days.
        ASSERT_TRUE(CreerDisponibilite(GA_Cours, c, GD_IndisponibiliteDure, SemainesA(), 19, 0));
        // The verifier is shared by the rows, so failures of the refused ones must be cleared
        // before DernierEchec() can be expected to be null.
        v->ViderEchecs();
        TVCoursDeSessionCours& s = Session(c);
        EXPECT_EQ(s.TesterCoursSession(false, false), k.passe) << int(k.periode) << "/" << int(k.choix);
        if (k.passe) {
            EXPECT_EQ(v->DernierEchec(), nullptr) << "the free week passed on row 1: nothing left";
        }
    }
}

TEST_F(CoursSessionTest, TheLastFailureNamesTheMostSpecificCause)
{
    struct Cas {
        bool parLeCours, parLaRessource, recreation;
        TypeDiagnostics derniers;
        const char* quoi;
    };
    // Each row sets one cause only, so the last failure can be put down to it. The first two close
    // the whole week, for the course or for its professor.
    const Cas cas[] = {
        {true, false, false, K({47, 32, 42}), "the course alone: scope 2"},
        {false, true, false, K({47, 29, 30, 31, 44}), "its resources alone: scope 1"},
        {false, false, true, K({20}), "a whole day always holds the break"},
    };
    InfosBase().RecreationMatin = true;
    InfosBase().PlaceRecreationMatin = 2;
    for (const Cas& k : cas) {
        const uint32_t p = Professeur(std::string("Q") + k.quoi);
        // Four places fill a day, so the course can only start at its first place and the break at
        // 2 always falls inside it.
        const uint32_t duree = k.recreation ? 4 : 2;
        const uint32_t c = CoursDe(duree, {{GProf, p}, {GClasse, classe}});
        if (k.parLeCours) {
            ASSERT_TRUE(CreerDisponibilite(GA_Cours, c, GD_IndisponibiliteDure, S::Toutes(), 19, 0));
        }
        if (k.parLaRessource) {
            ASSERT_TRUE(CreerDisponibilite(GA_Professeur, p, GD_IndisponibiliteDure, S::Toutes(), 19, 0));
        }
        EXPECT_EQ(v->VerifierCours(c, nullptr), 0) << k.quoi;
        const TVEchec* e = v->DernierEchec();
        ASSERT_NE(e, nullptr) << k.quoi;
        EXPECT_EQ(e->Types, k.derniers) << k.quoi;
        EXPECT_EQ(e->GenreEchec, GenreVerif::Cours);
        EXPECT_EQ(e->Numero, c);
        // For example 4 for a course of two places and 8 for one of four.
        EXPECT_EQ(e->Totaux[0], int32_t(2 * duree)) << "a course of every week counts twice";
        EXPECT_EQ(e->Listes[0].Element(1), c);
        EXPECT_EQ(e->IndiceDomaine, -1);
        // The first failure is broad: it carries the codes of both scopes and the break whatever
        // the row's real cause. The mask checks that these codes are present and lets others
        // through.
        const TVEchec* premier = static_cast<const TVEchec*>(v->Echecs.Element(0));
        EXPECT_TRUE(premier->Types.Contient(DiagRecreation)) << k.quoi << ": the course has a class and keeps the breaks";
        EXPECT_TRUE((premier->Types & K({29, 30, 31, 32, 42, 44})) == K({29, 30, 31, 32, 42, 44})) << k.quoi;
    }
}

TEST_F(CoursSessionTest, ThePlacementSchoolHasAPlaceForEveryCourse)
{
    std::vector<int32_t> vus;
    v->FixerEvenements([&](int32_t p) { vus.push_back(p); }, {});
    // With no course number the check runs over the whole list, and 1 means that no course failed,
    // against 0 in the test above. The progress callback must end on 100.
    EXPECT_EQ(v->VerifierCours(std::nullopt, nullptr), 1);
    EXPECT_EQ(vus.back(), 100);
    EXPECT_EQ(v->Mode, ModeVerification::Aucun);
    EXPECT_EQ(v->Session, nullptr) << "freed with the run";
}

} // namespace test_cours_session

namespace test_cours_session {

TEST_F(CoursSessionTest, TheAccessObjectRunsThePlaceCheck)
{
    // The only course without a place, as the school's own courses all have one. Any failure
    // collected must therefore carry its number.
    const uint32_t c = CoursDe(2, {{GProf, prof}});
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c, GD_IndisponibiliteDure, S::Toutes(), 19, 0));
    TVerificateurAcces acces(Slot);
    TCollectionEchecs resultat;
    EXPECT_TRUE(acces.CollecterCours(resultat) == TResultatVerification::Echecs);
    size_t n = 0;
    for (const auto& [nature, echecs] : resultat)
        for (const auto& e : echecs) {
            EXPECT_EQ(e->Numero, c);
            EXPECT_EQ(e->GenreEchec, GenreVerif::Cours);
            ++n;
        }
    EXPECT_EQ(n, 1u) << "one copy per course: the last failure";
    EXPECT_TRUE(acces.VerifierCours(c) == TResultatVerification::Echecs);
    ASSERT_NE(acces.Echec(), nullptr);
    EXPECT_EQ(acces.Echec()->Types, K({47, 32, 42}));
    // Checked after a failing course on the same object, so the earlier failure must not weigh on
    // this result.
    EXPECT_TRUE(acces.VerifierCours(c1) == TResultatVerification::SansEchec);
}

} // namespace test_cours_session
