/*
 * Checks how courses are recorded as hindering or not hindering a council session, and how those
 * records are read, walked, saved, repaired and merged. Each test builds a small school through
 * the fixture, calls the production functions, then compares the table or the places and courses
 * met by a walk with worked-out lists. Much of the state is shared through a current course,
 * session, record and base: a lookup sets it and the next call works on it, so the order of calls
 * matters. A pair of session and course without a record counts as hindering when the course can
 * hinder at all, which is why several tests count records as well as asking for the state.
 */
#include "absences/WinAbsence.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParticipantConseil.h"

#include "courses/CrochetsCommandesCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace test_cours_genants_session {

constexpr uint8_t GProf = GenreRessource::Professeur, GClasse = GenreRessource::Classe;
using Occurrences = std::vector<std::pair<int32_t, int32_t>>;

// The helpers go through the current course and session and leave them changed, so a test that
// needs a given current record must look it up again after calling one.
class CoursGenantsSessionTest : public vok::test::EcoleConseils {
protected:
    CoursGenantsSessionTest() : EcoleConseils(20) {}

    // Returns void because gtest's fatal assertions compile only in such a function. A failed
    // lookup leaves this helper before the recomputation, but the calling test goes on.
    static void Recalculer(uint32_t cours)
    {
        ASSERT_TRUE(ChercherCours(cours));
        RecalculerCoursGenantsCoursCourant();
    }
    static std::vector<std::pair<uint32_t, uint32_t>> Paires()
    {
        std::vector<std::pair<uint32_t, uint32_t>> p;
        // Returning false lets the walk continue to the last record. With 3 the pairs come out by
        // session and then by course, whatever the order in which they were created; the expected
        // lists rely on it.
        cadre::Parcourir(TableCoursGenantSession, 3, [&] {
            p.emplace_back(CoursGenantsSession::Courant()->SessionConseil, CoursGenantsSession::Courant()->Cours);
            return false;
        });
        return p;
    }
    // Gives the (place, length) pairs of a course, with places counted from the start of the
    // session. Both lookups must come first, since the walk takes no course or session of its own.
    // They use EXPECT because the function returns a value.
    static Occurrences DansSession(uint32_t cours, uint32_t session, bool sauter = true)
    {
        Occurrences o;
        EXPECT_TRUE(ChercherCours(cours));
        EXPECT_TRUE(LireSessionConseil(session));
        ParcourirOccurrencesCoursCourantDansSession(
            [&](int32_t place, int32_t longueur) {
                o.emplace_back(place, longueur);
                return 0;
            },
            sauter);
        return o;
    }
    // Takes the walk itself as a parameter, so that walks with different arguments can share one
    // collector. The visitor receives nothing and reads the current course, which the walk sets
    // before each call; its answer 0 asks for the next one.
    static std::vector<uint32_t> Rencontres(const std::function<int32_t(const std::function<int32_t()>&)>& parcours)
    {
        std::vector<uint32_t> cours;
        parcours([&] {
            cours.push_back(CoursCourant());
            return 0;
        });
        return cours;
    }
};

TEST_F(CoursGenantsSessionTest, EachSessionHasARecordOfEachCourseThatMayHinderIt)
{
    const uint32_t s1 = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t s2 = Fenetre("T2", Date(2025, 3, 3), Date(2025, 3, 7));
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t simple = Cours({{GProf, martin}}), pere = Cours({}), fils = Cours({{GProf, martin}});
    ASSERT_TRUE(AjouterRelationCours(pere, fils));
    // The relation alone is not all the test sets up: the role of father or son is also written
    // into each course row, before any recomputation reads it.
    for (const auto& [cours, parente] : {std::pair{pere, ParenteCours::Pere}, std::pair{fils, ParenteCours::Fils}}) {
        ASSERT_TRUE(ChercherCours(cours));
        TableCoursCourante()->Parente = parente;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    const uint32_t conseil = Conseil(s1, Classe("3A"), {{martin, false}});
    // The course list's recomputation: a father through its son, a council's course never.
    for (uint32_t c : {simple, pere, CoursDeConseil(conseil)})
        Recalculer(c);
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    // The son was never passed to Recalculer; its two records come from recomputing the father,
    // which gets none itself. The council's course adds none either.
    EXPECT_EQ(Paires(), (P{{s1, simple}, {s1, fils}, {s2, simple}, {s2, fils}}));
    EXPECT_FALSE(CoursPeutGenerSessions(pere));
    EXPECT_FALSE(CoursPeutGenerSessions(CoursDeConseil(conseil)));
    // A new session gets one of each course; what exists is left.
    const uint32_t s3 = Fenetre("T3", Date(2025, 5, 5), Date(2025, 5, 9));
    // The creation below works on the current session, so s3 has to be read first.
    ASSERT_TRUE(LireSessionConseil(s3));
    CreerCoursGenantsSessionCourante();
    CreerTousLesCoursGenants();
    // Two courses, simple and fils, times three sessions make six. Four records existed already,
    // and the general creation that follows duplicates none of them.
    EXPECT_EQ(NombreCoursGenantsSession(), 6u);
    // A course that becomes a study hall keeps them; one made a council's loses them.
    ASSERT_TRUE(ChercherCours(simple));
    TableCoursCourante()->StatutCours = StatutCours::ConseilDeClasse;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // Changing the status does not by itself tell the test anything about the records; the
    // recomputation is run on the still current course, and its three records, one per session,
    // are gone afterwards.
    RecalculerCoursGenantsCoursCourant();
    EXPECT_EQ(Paires(), (P{{s1, fils}, {s2, fils}, {s3, fils}}));
    // The records go with their session and with their course, those of the others stay.
    const uint32_t autre = Cours({{GProf, martin}});
    Recalculer(autre);
    ASSERT_TRUE(LireSessionConseil(s2));
    // Takes away the pairs (s2, fils) and (s2, autre), leaving four of the six. Deleting fils then
    // removes one pair from each of the two remaining sessions.
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_EQ(Paires(), (P{{s1, fils}, {s1, autre}, {s3, fils}, {s3, autre}}));
    ASSERT_TRUE(SupprimerCours(fils));
    EXPECT_EQ(Paires(), (P{{s1, autre}, {s3, autre}}));
}

TEST_F(CoursGenantsSessionTest, ReadingChangesNothingAndAPairWithoutRecordHinders)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t cours = Cours({{GProf, Professeur("MARTIN")}});
    const uint32_t conseil = Conseil(s, Classe("3A"));
    struct Cas {
        uint32_t session, cours;
        bool genant;
    };
    // No record exists for these three pairs. The ordinary course hinders by default, while a
    // council's course and an unknown session number give false.
    for (const Cas& c : {Cas{s, cours, true}, Cas{s, CoursDeConseil(conseil), false}, Cas{999, cours, false}}) {
        EXPECT_EQ(CoursEstGenantPourSession(c.cours, c.session), c.genant) << c.cours;
        // The missing record answers as if it held the state true: it is found when true is asked
        // for and never when false is asked for.
        EXPECT_EQ(CoursGenantSessionAEtat(c.session, true, c.cours), c.genant ? 1 : 0);
        EXPECT_EQ(CoursGenantSessionAEtat(c.session, false, c.cours), 0);
    }
    EXPECT_EQ(NombreCoursGenantsSession(), 0u);
    // Consultation refuses every writer.
    EntrerModeConsultation();
    EXPECT_FALSE(ChangerEstGenant(s, cours, false));
    EXPECT_FALSE(CreerCoursGenantSession(s, cours, true));
    // Returns nothing to test, so the refusal shows only in the count, which must still be zero
    // after consultation mode is left.
    CreerTousLesCoursGenants();
    QuitterModeConsultation();
    EXPECT_EQ(NombreCoursGenantsSession(), 0u);
    // The priority change makes the record.
    ASSERT_TRUE(ChangerEstGenant(s, cours, false));
    EXPECT_FALSE(CoursEstGenantPourSession(cours, s));
    EXPECT_EQ(CoursGenantSessionAEtat(s, false, cours), 1);
    EXPECT_TRUE(ChercherCoursGenantSessionAvecEtat(s, false, cours));
    EXPECT_FALSE(CreerCoursGenantSession(s, cours, true)); // one record per pair
    // The second change updates the existing record instead of adding one, hence the count of 1
    // below.
    ASSERT_TRUE(ChangerEstGenant(s, cours, true));
    EXPECT_EQ(NombreCoursGenantsSession(), 1u);
    EXPECT_TRUE(CoursEstGenantPourSession(cours, s));
}

TEST_F(CoursGenantsSessionTest, TheOccurrencesOfACourseInASession)
{
    // Two weeks from Monday 2 December; 16 timetable places a day, the session day their places 4 to 11.
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 13));
    const uint32_t martin = Professeur("MARTIN");
    // Monday takes the timetable places 0 to 15, so Tuesday starts at 16.
    constexpr uint32_t mardi = 16;
    struct Cas {
        const char* nom;
        uint32_t place, duree;
        Occurrences attendu;
    };
    // A session day has 8 places and starts at timetable place 4, so Tuesday's place 6 becomes 8 +
    // (6 - 4) = 10. The second Tuesday is the seventh day counted, as weekends take no places: 6 *
    // 8 + 2 = 50. In the second case the course holds places 2, 3 and 4 of the day; only 4 lies
    // inside, so one place remains, at 8.
    const Cas cas[] = {
        {"weekly, found in both weeks", mardi + 6, 2, {{8 + 2, 2}, {48 + 2, 2}}},
        {"started before the session day", mardi + 2, 3, {{8, 1}, {48, 1}}},
        {"ending before the session day", mardi + 2, 2, {}},
        {"starting after it", mardi + 12, 2, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DansSession(Cours({{GProf, martin}}, c.place, c.duree), s), c.attendu) << c.nom;
    const uint32_t cours = Cours({{GProf, martin}}, mardi + 6, 2);
    // The course list asks of the current session.
    FixerSessionConseilCourante(s);
    EXPECT_TRUE(CrochetsDesCommandesCours().CoursConcerneSessionConseil(cours));
    EXPECT_FALSE(CrochetsDesCommandesCours().CoursConcerneSessionConseil(Cours({{GProf, martin}}, mardi + 12, 2)));
    // Cancelled in the first week: passed over with the flag only.
    const int32_t premiere = TMethodesCalendrier::NumeroDeSemaine(false, Date(2024, 12, 3), InfosBase().DateDebutAnnee);
    // The teacher is absent on that Tuesday for the course's two places.
    const uint32_t debut = uint32_t(((premiere - 1) * 7 + 1) * 16 + 6);
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(debut, debut + 1, 1, martin, 0));
    EXPECT_EQ(DansSession(cours, s, true), (Occurrences{{50, 2}}));
    EXPECT_EQ(DansSession(cours, s, false), (Occurrences{{10, 2}, {50, 2}}));
    // A public holiday has none.
    ASSERT_TRUE(CreerJourFerie(Date(2024, 12, 10), Date(2024, 12, 10)));
    EXPECT_EQ(DansSession(cours, s, false), (Occurrences{{10, 2}}));
    // An unplaced course has none; a council's course is found at its place in its own session only.
    EXPECT_EQ(DansSession(Cours({{GProf, martin}}), s), Occurrences{});
    const uint32_t conseil = Conseil(s, Classe("3A"));
    // Place 20 is 2 * 8 + 4, on the session's third day, a Wednesday.
    Placer(conseil, 20);
    EXPECT_EQ(DansSession(CoursDeConseil(conseil), s), (Occurrences{{20, 2}}));
    const uint32_t autre = Fenetre("T2", Date(2025, 3, 3), Date(2025, 3, 7));
    EXPECT_EQ(DansSession(CoursDeConseil(conseil), autre), Occurrences{});
}

TEST_F(CoursGenantsSessionTest, TheCoursesThatMeetACouncilOrAParticipant)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t martin = Professeur("MARTIN"), petit = Professeur("PETIT");
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t conseil = Conseil(s, c3a, {{martin, false}});
    // Through the teacher, through the class, through both (once), and one that meets neither.
    const uint32_t deMartin = Cours({{GProf, martin}, {GClasse, c3b}}, 16 + 6);
    const uint32_t de3A = Cours({{GProf, petit}, {GClasse, c3a}}, 32 + 6);
    const uint32_t desDeux = Cours({{GProf, martin}, {GClasse, c3a}}, 6);
    Cours({{GProf, petit}, {GClasse, c3b}}, 6);
    const auto conseilAvec = [&](bool genants, double date) {
        return Rencontres([&](const auto& r) { return ParcourirCoursGenantsDuConseil(conseil, genants, r, date); });
    };
    EXPECT_EQ(conseilAvec(true, 0), (std::vector{deMartin, de3A, desDeux}));
    ASSERT_TRUE(ChangerEstGenant(s, de3A, false));
    EXPECT_EQ(conseilAvec(true, 0), (std::vector{deMartin, desDeux}));
    // With the flag false, the walk also meets the course just marked as not hindering; with true
    // it leaves it out.
    EXPECT_EQ(conseilAvec(false, 0), (std::vector{deMartin, de3A, desDeux}));
    EXPECT_EQ(conseilAvec(false, Date(2024, 12, 4)), (std::vector{de3A})); // Wednesday
    // The first non-zero answer stops the walk.
    int32_t appels = 0;
    // The visitor answers 7 on its second call. The walk returns that value and does not visit the
    // third course.
    EXPECT_EQ(ParcourirCoursGenantsDuConseil(conseil, false, [&] { return ++appels == 2 ? 7 : 0; }), 7);
    EXPECT_EQ(appels, 2);

    namespace G = GenreParticipantConseil;
    const auto du = [&](uint8_t genre, uint32_t participant) {
        return Rencontres([&](const auto& r) { return ParcourirCoursGenantsDeParticipant(s, genre, participant, r); });
    };
    ASSERT_TRUE(CreerEleveConseil("DUPONT", c3a));
    const uint32_t delegue = XiNumeroCourant(ElevesConseil::Courant());
    EXPECT_EQ(du(G::Professeur, martin), (std::vector{deMartin, desDeux}));
    // Of the two courses of 3A, de3A was marked as not hindering above, so only desDeux is left.
    EXPECT_EQ(du(G::Eleve, delegue), (std::vector{desDeux})); // the hindering courses of his class
    EXPECT_EQ(du(G::ParentDEleve, 1), std::vector<uint32_t>{});
    // MARTIN is held on Tuesday at the session places 10 and 11 (timetable places 6 and 7 of the day).
    EXPECT_TRUE(CoursGenantParticipantA(s, G::Professeur, martin, 10));
    EXPECT_FALSE(CoursGenantParticipantA(s, G::Professeur, martin, 12));
    // PETIT does teach de3A at session place 18, which is Wednesday's 2 * 8 + 2, but the record's
    // state false keeps it from counting.
    EXPECT_FALSE(CoursGenantParticipantA(s, G::Professeur, petit, 10 + 8)); // not hindering on Wednesday
}

TEST_F(CoursGenantsSessionTest, RecordsOfTheBaseFileOfOlderStreamsAndTheCheck)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t cours = Cours({{GProf, Professeur("MARTIN")}});
    ASSERT_TRUE(ChangerEstGenant(s, cours, false));
    // The expected bytes of one record in the base file. The last four stay zero, matching the
    // state false set above.
    std::array<uint8_t, 16> fichier{};
    octets::PutU32(&fichier[0], 1);
    octets::PutU32(&fichier[4], IdentSessionConseil(s));
    octets::PutU32(&fichier[8], IdentCours(cours));
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    ASSERT_NE(std::search(image.begin(), image.end(), fichier.begin(), fichier.end()), image.end());
    // Emptying the tables first makes sure that the record found afterwards comes from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreCoursGenantsSession(), 1u);
    // The course is found again through its identifier, so the check does not depend on the number
    // it had before loading.
    EXPECT_FALSE(CoursEstGenantPourSession(CoursDIdent(IdentCours(cours)), s));
    const std::vector<uint8_t> relue = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(relue.begin(), relue.end(), fichier.begin(), fichier.end()), relue.end());

    // The stream before version 10: session and course by their ranks; one of an unknown rank passed over.
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable(TableSessionConseil.nom), 2, s);
    AjouterTranslation(ContexteTable(TableCours.nom), 5, cours);
    const uint32_t deux = Cours({});
    AjouterTranslation(ContexteTable(TableCours.nom), 6, deux);
    // Two records of 12 bytes: session rank, course rank, then the state at byte 8. The first
    // reads as (s, deux, true); the second names session 3 and is dropped.
    std::vector<uint8_t> flux(24, 0);
    octets::PutU32(&flux[0], 2);
    octets::PutU32(&flux[4], 6);
    flux[8] = 1;
    octets::PutU32(&flux[12], 3);
    octets::PutU32(&flux[16], 5);
    EnteteBaseCourante() = TypeVersion{};
    // The major version in the current base's header must be below 10 before the read, since it
    // selects the old layout.
    EnteteBaseCourante().Majeure = 9;
    TFluxAncienFormat lecture(flux);
    LireCoursGenantsSessionDeFlux(lecture, 2, true);
    // The dropped record must still be consumed in full, or whatever follows it in a stream would
    // be read from the wrong position.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(NombreCoursGenantsSession(), 2u);
    EXPECT_TRUE(ChercherCoursGenantSessionAvecEtat(s, true, deux));
    DetruireTranslations();

    // A record whose session is gone: reported, then deleted with repair.
    ASSERT_TRUE(ChercherCoursGenantSession(s, deux));
    // The number is kept now because the expected messages quote it and the record will be
    // deleted.
    const uint32_t perdu = XiNumeroCourant(CoursGenantsSession::Courant());
    CoursGenantsSession::Courant()->SessionConseil = 999;
    ASSERT_TRUE(XiModifier(CoursGenantsSession::Courant()));
    const std::string trace = "CoursGenantSession : N\xC2\xB0" + std::to_string(perdu) + ";";
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableCoursGenantsSession(false, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroSession incorrect pour le coursGenantSession " + trace}));
    boite.Effacer();
    // The repairing pass still returns false, since it met an error, and reports it twice before
    // deleting the record. Only the next pass, on the cleaned table, returns true.
    EXPECT_FALSE(VerifierTableCoursGenantsSession(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroSession incorrect pour le coursGenantSession " + trace,
                                                        "Correction impossible pour le coursGenantSession " + trace}));
    EXPECT_EQ(NombreCoursGenantsSession(), 1u);
    EXPECT_TRUE(VerifierTableCoursGenantsSession(true, true));
    ASSERT_TRUE(ChercherCoursGenantSession(s, cours));
    EXPECT_EQ(TracerCoursGenantSessionCourant(0x70),
              "CoursGenantSession : SessionConseil = " + std::to_string(s) + "; Cours = " + std::to_string(cours) +
                  "; EstGenant = " + BooleenEnTexte(false) + ";");
}

TEST_F(CoursGenantsSessionTest, AMergeKeepsTheStatesAndGivesTheOtherPairsTheirRecords)
{
    const int32_t autre = 21;
    CopierInfosBase(InfosBase(), InfosBase(autre));
    {
        // Makes the second base current for this block only; after it, the first base is current
        // again and receives the merge.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        const uint32_t martin = Professeur("MARTIN");
        ASSERT_TRUE(ChangerEstGenant(s, Cours({{GProf, martin}}), false));
        // This second course gets no record in the source base, which leaves the merge's last step
        // something to add.
        Cours({{GProf, martin}});
    }
    // The phase hooks are set empty before the merge, so it runs without calling anything at the
    // start or end of a phase.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    ASSERT_EQ(NombreCoursGenantsSession(), 1u);
    // The merge's last step gives the pairs without record theirs.
    CrochetsDeLaFusion().RecalculerCoursGenantConseils();
    ASSERT_EQ(NombreCoursGenantsSession(), 2u);
    std::vector<bool> etats;
    cadre::Parcourir(TableCoursGenantSession, 4, [&] {
        etats.push_back(CoursGenantsSession::Courant()->EstGenant != 0);
        return false;
    });
    // The merged record keeps its state false, and the one added for the second course starts as
    // true.
    EXPECT_EQ(etats, (std::vector<bool>{false, true}));
    DetruireTranslations();
    vok::test::LibererEmplacementBase(autre);
}

} // namespace test_cours_genants_session
