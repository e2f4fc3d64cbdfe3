/*
 * Checks that meetings follow the courses, guardians and session times they depend on: generation
 * from a class's courses, guardians joined, replaced or repaired, and sessions moved or shortened.
 * Each test builds its data with the fixture's helpers, calls the operations under test and reads
 * the stored meetings back. Places are minutes of the day, so the session made in SetUp, 1020 for
 * 120 minutes, runs from 17:00 to 19:00. A meeting that loses its place gets 1440, one past the
 * day's last minute. Helpers that return a number read it from the current record, straight after
 * creating it.
 */
#include "meetings/GenerationRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Civilites.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "meetings/BaseRencontres.h"
#include "support/EcolePlacement.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace test_generation_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace GE = GenreElementRencontre;

// The meetings generated from the courses of the placement's small school (courses of its own), its first class
// split in two parts; the placings asked of the calculator are recorded (PlacementsEnregistres).
class GenerationRencontresTest : public vok::test::EcolePlacement {
protected:
    // The flag is set here because gtest calls SetUp after construction, so the base's SetUp runs
    // with it already false.
    GenerationRencontresTest() : EcolePlacement(30) { AvecCoursDeLEcole = false; }

    // The base comes first, since the session's date is taken from the year start in InfosBase().
    // A failed assertion leaves before the recorder exists, and gtest then skips the test's body.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerSessionRencontre("Réunion 6e", InfosBase().DateDebutAnnee + 60, 1020, 120, 10, 0));
        session = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
        calculateur.emplace();
    }
    void TearDown() override
    {
        // The recorder goes before the base is torn down, the reverse of SetUp. gtest calls
        // TearDown even when SetUp failed, and reset() on an empty optional does nothing.
        calculateur.reset();
        EcolePlacement::TearDown();
    }
    // Each entry starts with the meeting's number, the state and the place asked for, as in
    // {rencontre, NonPlacee, 1440, true}. It dereferences the optional, so it may be called only
    // between SetUp and TearDown.
    const std::vector<std::tuple<uint32_t, uint8_t, int32_t, bool>>& demandes() const { return calculateur->demandes; }

    static uint32_t Matiere(const std::string& code)
    {
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void; the other helpers that return a number do the same.
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Responsable(const std::string& nom, const std::string& prenoms = "")
    {
        EXPECT_TRUE(CreerResponsable(nom, prenoms, "", CiviliteSansLibelle()));
        return XiNumeroCourant(cadre::Handle(TableResponsable));
    }
    // A second guardian of 0 means the student has just one; separes asks for a meeting per
    // guardian instead of one with both.
    static void Gardiens(uint32_t eleve, uint32_t premier, uint32_t second, bool separes = false)
    {
        // Creating the student's record makes it the current one, which the three changes below
        // then act on. A failed ASSERT ends this helper alone, and the test goes on with the
        // failure recorded.
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(premier));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(second));
        ASSERT_TRUE(ModifierRencontresSepareesCourant(separes));
    }
    static void DonnerMatiere(uint32_t cours, uint32_t matiere)
    {
        TCours* c = TableCoursCourante();
        // The record is read whole before the write, so the course's other fields keep their
        // values.
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        ASSERT_TRUE(XiModifier(c));
    }
    // The student's meetings of the session: teacher, subject and guardians of each, in teacher order.
    std::vector<std::tuple<uint32_t, uint32_t, std::vector<uint32_t>>> Rencontres(uint32_t eleve) const
    {
        std::vector<std::tuple<uint32_t, uint32_t, std::vector<uint32_t>>> liste;
        for (uint32_t n : RencontresEleveDansSession(session, eleve)) {
            const TRencontre r = LireRencontre(n);
            liste.emplace_back(r.PointeurProfesseur, r.PointeurMatiere, ResponsablesDeRencontre(n));
        }
        // Tuples compare by teacher number, then subject, then guardian list, so the expected
        // lists must be written in that order, whatever order the meetings were created in.
        std::sort(liste.begin(), liste.end());
        return liste;
    }
    // Writes place, length and state straight into the record instead of asking for a placing, so
    // a test can set up overlaps and conflicts freely. The guardians are linked once the meeting
    // is already placed.
    static uint32_t Placee(uint32_t session, uint32_t eleve, uint32_t professeur, int32_t place, int32_t duree,
                           std::vector<uint32_t> gardiens = {})
    {
        EXPECT_TRUE(CreerRencontre(session, eleve, professeur));
        auto* r = AccesRencontre::Courant();
        // The number is taken while r is still the current meeting; the links below and the caller
        // refer to the meeting by it.
        const uint32_t n = XiNumeroCourant(r);
        r->Place = place;
        r->Duree = duree;
        r->Etat = ER::Placee;
        EXPECT_TRUE(XiModifier(r));
        for (uint32_t g : gardiens)
            EXPECT_TRUE(CreerLienResponsable(n, g));
        return n;
    }

    uint32_t session = 0;
    std::optional<vok::test::PlacementsEnregistres> calculateur;
};

// The class's own courses give prof1 and prof2, and the son course gives prof3 to partie2 alone. A
// student of partie2 whose guardians are met separately thus has 3 teachers x 2 guardians = 6
// meetings, while one of partie1 with both guardians together has 2.
TEST_F(GenerationRencontresTest, AClassMeetsEachTeacherOfItsCoursesAndOfItsPartsOnce)
{
    const uint32_t maths = Matiere("MATHS"), anglais = Matiere("ANGLAIS"), latin = Matiere("LATIN"),
                   arts = Matiere("ARTS");
    const uint32_t prof3 = Professeur("PETIT"), prof4 = Professeur("ROUX");
    DonnerMatiere(Cours(2, {{GProf, prof1}, {GClasse, classe1}}), maths);
    // Two courses with the same teacher and subject must still give a single meeting for each
    // student, or for each guardian when they are met separately.
    DonnerMatiere(Cours(1, {{GProf, prof1}, {GClasse, classe1}}), maths); // the same teacher again
    // The precision gives the teacher another subject than the course's.
    const uint32_t coursAnglais = Cours(2, {{GProf, prof2}, {GClasse, classe1}});
    DonnerMatiere(coursAnglais, anglais);
    // The search makes the teacher's relation to this course current, and the change below writes
    // to that relation. The meetings then carry latin, although the course itself keeps anglais.
    ASSERT_TRUE(ChercherRelationRessourceDuCours(coursAnglais, GProf, prof2));
    ASSERT_TRUE(ModifierMatiereRelationCourante(latin));
    // A complex course: its father is no course of meetings, its son gives its teacher to its part.
    const uint32_t pereCours = Cours(2, {{GClasse, classe1}, {GProf, prof3}});
    const uint32_t filsCours = Cours(2, {{GProf, prof3}, {GPartie, partie2}});
    DonnerMatiere(filsCours, arts);
    // The link is what turns pereCours into a father. Without it, its own teacher and class would
    // count like those of a plain course, and prof3 would reach the whole class.
    Famille(pereCours, filsCours, 0);
    // Another class's teacher is none of these.
    Cours(2, {{GProf, prof4}, {GClasse, classe2}});

    const uint32_t apart = AjouterEleveDeTest("MARTIN", "Léa", classe1);
    ASSERT_TRUE(CreerRelationRessourceEleve(partie2, apart, GPartie));
    const uint32_t ensemble = AjouterEleveDeTest("BERNARD", "Tom", classe1);
    ASSERT_TRUE(CreerRelationRessourceEleve(partie1, ensemble, GPartie));
    // Gets no Gardiens call, so the generation must give this student no meeting at all.
    const uint32_t sansGardien = AjouterEleveDeTest("SEUL", "Max", classe1);
    const uint32_t a = Responsable("MARTIN", "Paul"), b = Responsable("LEROY", "Anne");
    const uint32_t c = Responsable("BERNARD", "Luc"), d = Responsable("BERNARD", "Eva");
    Gardiens(apart, a, b, true);
    Gardiens(ensemble, c, d);
    // The class has to be attached before the update: for a class that is not, the same call
    // removes its students' meetings.
    ASSERT_TRUE(CreerRelationClasseSession(classe1, session));

    MettreAJourRencontresClasse(classe1, session);
    using L = std::vector<std::tuple<uint32_t, uint32_t, std::vector<uint32_t>>>;
    const L attenduApart = {{prof1, maths, {a}}, {prof1, maths, {b}}, {prof2, latin, {a}},
                            {prof2, latin, {b}}, {prof3, arts, {a}},  {prof3, arts, {b}}};
    EXPECT_EQ(Rencontres(apart), attenduApart);
    EXPECT_EQ(Rencontres(ensemble), (L{{prof1, maths, {c, d}}, {prof2, latin, {c, d}}}));
    EXPECT_TRUE(Rencontres(sansGardien).empty());
    for (uint32_t n : RencontresDeLaSession(session))
        EXPECT_EQ(+LireRencontre(n).Duree, 10) << n; // the session's length of a meeting
    // Once more: nothing new.
    const uint32_t avant = NombreRencontresBase();
    MettreAJourRencontresClasse(classe1, session);
    EXPECT_EQ(NombreRencontresBase(), avant);

    // One student, the first guardian only.
    const uint32_t nouveau = AjouterEleveDeTest("NOUVEAU", "Jo", classe1);
    const uint32_t e = Responsable("NOUVEAU", "Ana"), f = Responsable("NOUVEAU", "Léo");
    Gardiens(nouveau, e, f);
    GenererRencontresEleve(nouveau, session, ResponsablesPris::Premier);
    EXPECT_EQ(Rencontres(nouveau), (L{{prof1, maths, {e}}, {prof2, latin, {e}}}));
    // Asking for the second guardian afterwards adds f to the two existing meetings, from {e} to
    // {e, f}, instead of creating two more.
    GenererRencontresEleve(nouveau, session, ResponsablesPris::Second);
    EXPECT_EQ(Rencontres(nouveau), (L{{prof1, maths, {e, f}}, {prof2, latin, {e, f}}}));
    // Generated meetings have not been placed yet, so creating them and joining guardians must ask
    // nothing of the calculator.
    EXPECT_TRUE(demandes().empty());
}

// The meeting fills minutes 1040 to 1049 and guardian d is unavailable at 1045, inside it. Linking
// d therefore costs the meeting its place: one demand for NonPlacee at 1440, and the stored state
// follows.
TEST_F(GenerationRencontresTest, AGuardianNewlyLinkedAndInConflictUnplacesTheMeeting)
{
    Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t eleve = AjouterEleveDeTest("BERNARD", "Tom", classe1);
    const uint32_t c = Responsable("BERNARD", "Luc"), d = Responsable("BERNARD", "Eva");
    Gardiens(eleve, c, d);
    const uint32_t rencontre = Placee(session, eleve, prof1, 1040, 10, {c});
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, d, vok::test::CarteDesMinutes(1045, 1046)));
    // Linked by the completion itself (the class's generation joins the guardians first, through their own
    // link's rules).
    CompleterRencontres(session, eleve, prof1, MatiereSansNom(), ResponsablesPris::Tous);
    EXPECT_EQ(ResponsablesDeRencontre(rencontre), (std::vector<uint32_t>{c, d}));
    EXPECT_EQ(demandes(),
              (std::vector<std::tuple<uint32_t, uint8_t, int32_t, bool>>{{rencontre, ER::NonPlacee, 1440, true}}));
    EXPECT_EQ(+LireRencontre(rencontre).Etat, ER::NonPlacee);
}

// One guardian has children in both classes, the other in classe1 only. When the meetings of
// classe1 go, a guardian's availability goes too unless he still has a meeting in the session.
TEST_F(GenerationRencontresTest, DetachingAClassTakesItsStudentsMeetingsAndTheirGuardiansAvailabilities)
{
    const uint32_t eleve = AjouterEleveDeTest("MARTIN", "Léa", classe1);
    const uint32_t frere = AjouterEleveDeTest("MARTIN", "Jules", classe2);
    const uint32_t a = Responsable("MARTIN", "Paul"), b = Responsable("LEROY", "Anne");
    Gardiens(eleve, a, b);
    Gardiens(frere, a, 0);
    Placee(session, eleve, prof1, 1040, 10, {a, b});
    const uint32_t sienne = Placee(session, frere, prof2, 1060, 10, {a});
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, a, vok::test::CarteDesMinutes(1100, 1110)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, b, vok::test::CarteDesMinutes(1100, 1110)));
    // The class is not attached to the session.
    MettreAJourRencontresClasse(classe1, session);
    EXPECT_EQ(NombreRencontresEleveDansSession(session, eleve), 0u);
    EXPECT_TRUE(ExisteRencontre(sienne));
    EXPECT_TRUE(ChercherDisponibilite(session, GE::Responsable, a)); // his other child still meets there
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Responsable, b));
}

// The names give the hour before the move: r1740 starts at 1060, which is 17 x 60 + 40. They are
// kept after the meetings have moved or lost their place.
TEST_F(GenerationRencontresTest, MovingTheSessionMovesItsMeetingsOrUnplacesThem)
{
    const uint32_t e1 = AjouterEleveDeTest("UN", "A", classe1), e2 = AjouterEleveDeTest("DEUX", "B", classe1);
    const uint32_t r1740 = Placee(session, e1, prof1, 1060, 10);
    const uint32_t r1750 = Placee(session, e2, prof1, 1070, 10);
    const uint32_t r1800 = Placee(session, e1, prof2, 1080, 10);
    const uint32_t r1720 = Placee(session, e2, prof2, 1040, 5);
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof2, vok::test::CarteDesMinutes(1089, 1090)));
    // The argument is the new start, so meetings shift by 1025 - 1020 = 5 minutes. r1750 would
    // then fill 1075 to 1084, across 1080, and r1800 would fill 1085 to 1094, over the unavailable
    // 1089.
    DecalerRencontresSession(session, 1025);
    EXPECT_EQ(PlaceRencontre(r1740), 1065);
    EXPECT_EQ(EtatDeRencontre(r1740), ER::Placee);
    EXPECT_EQ(PlaceRencontre(r1720), 1045);
    for (uint32_t n : {r1750, r1800}) { // across 18:00, and over the unavailable 18:09
        EXPECT_EQ(EtatDeRencontre(n), ER::NonPlacee) << n;
        EXPECT_EQ(PlaceRencontre(n), 1440) << n;
    }
    // As many demands as meetings unplaced; the two that merely shifted are not counted here.
    EXPECT_EQ(demandes().size(), 2u);
    // Shortened to 17:25-17:55: the meetings ending after its end leave, one ending exactly there stays.
    const uint32_t r1748 = Placee(session, e2, prof1, 1068, 10);
    ASSERT_TRUE(ModifierDebutSessionN(session, 1025));
    ASSERT_TRUE(ModifierDureeSessionN(session, 50));
    DeplacerRencontresHorsSession(session);
    EXPECT_EQ(EtatDeRencontre(r1748), ER::NonPlacee);
    EXPECT_EQ(EtatDeRencontre(r1740), ER::Placee); // 17:45-17:54
    EXPECT_EQ(EtatDeRencontre(r1720), ER::Placee);
    // Unlike the call above, this one unplaces the session's meetings even when they fit its
    // hours.
    DeplacerRencontresSession(session);
    EXPECT_EQ(NombreRencontresPlacees(session), 0u);
}

// A gap is counted from the end of one meeting to the start of the next. For prof1 it is 1033 -
// 1030 = 3 minutes, and for guardian a it is 1031 - 1030 = 1 minute.
TEST_F(GenerationRencontresTest, TheGapsBetweenMeetings)
{
    const uint32_t e1 = AjouterEleveDeTest("UN", "A", classe1), e2 = AjouterEleveDeTest("DEUX", "B", classe1);
    const uint32_t a = Responsable("UN", "Pa"), b = Responsable("DEUX", "Pb");
    Placee(session, e1, prof1, 1020, 10, {a});                          // 17:00-17:09
    const uint32_t suivante = Placee(session, e2, prof1, 1033, 5, {b}); // from 17:13
    Placee(session, e2, prof2, 1031, 5, {a});                           // the guardian from 17:11
    struct Cas {
        bool professeurs;
        int32_t ecart;
        bool attendu;
    };
    // A gap equal to the one asked for is enough: 3 passes and 4 fails for the teachers, 1 passes
    // and 2 fails for the guardians. Asking for 0 finds nothing wrong here.
    const Cas cas[] = {{true, 3, false}, {true, 4, true}, {false, 1, false}, {false, 2, true}, {true, 0, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(InterRencontresNonRespectees(session, c.professeurs, c.ecart), c.attendu)
            << c.professeurs << " " << c.ecart;
    // The later meeting of the close pair is the one that leaves. No teacher has two placed
    // meetings after that, so even a gap of 10 is respected.
    DeplacerRencontresInterRencontres(session, true, 4);
    EXPECT_EQ(EtatDeRencontre(suivante), ER::NonPlacee);
    EXPECT_FALSE(InterRencontresNonRespectees(session, true, 10));
}

// The replacement covers sessions from today on, so the same guardian is linked in a session three
// days old and in the fixture's, which has to count as current or future.
TEST_F(GenerationRencontresTest, ReplacingAGuardianFromTodayOn)
{
    const uint32_t eleve = AjouterEleveDeTest("MARTIN", "Léa", classe1);
    const uint32_t a = Responsable("MARTIN", "Paul"), b = Responsable("LEROY", "Anne"), c = Responsable("NOUVEAU");
    Gardiens(eleve, a, b);
    ASSERT_TRUE(CreerSessionRencontre("Passée", std::floor(Today()) - 3, 1020, 120, 10, 0));
    const uint32_t passee = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    const uint32_t ancienne = Placee(passee, eleve, prof1, 1040, 10, {a});
    const uint32_t commune = Placee(session, eleve, prof1, 1040, 10, {a, b});
    const uint32_t seule = Placee(session, eleve, prof2, 1060, 10, {a});
    // Minute 1065 lies within seule, 1060 to 1069, and outside commune, 1040 to 1049, so taking c
    // in unplaces the first and leaves the second where it is.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, c, vok::test::CarteDesMinutes(1065, 1066)));
    RemplacerResponsable(a, c, eleve);
    EXPECT_EQ(ResponsablesDeRencontre(ancienne), std::vector<uint32_t>{a}); // a past session is left
    EXPECT_EQ(ResponsablesDeRencontre(commune), (std::vector<uint32_t>{b, c}));
    EXPECT_EQ(ResponsablesDeRencontre(seule), std::vector<uint32_t>{c});
    EXPECT_EQ(EtatDeRencontre(seule), ER::NonPlacee); // c is unavailable there
    EXPECT_EQ(EtatDeRencontre(commune), ER::Placee);
    // None: the guardian leaves; a meeting he was alone at goes.
    RemplacerResponsable(c, 0, eleve);
    EXPECT_EQ(ResponsablesDeRencontre(commune), std::vector<uint32_t>{b});
    EXPECT_FALSE(ExisteRencontre(seule));
}

// The guardians of a student's meetings against his own, by names (family name and first names).
TEST_F(GenerationRencontresTest, TheCheckOfTheGuardiansOfAStudentsMeetings)
{
    struct Cas {
        const char* nom;
        bool second;                         // the student has a second guardian
        std::vector<int> trouves;            // guardians linked: 0 the first, 1 the second, 2 another
        const char* message;                 // null: nothing wrong
        std::vector<std::vector<int>> apres; // the guardians of his meetings after the repair
    };
    // A single wrong guardian is replaced by the first one, and the second is not added: {2}
    // becomes {0} even though the student has two. With two linked, only the wrong one changes.
    const Cas cas[] = {
        {"un de trop", false, {0, 2}, "Les rencontres de l'élève ont un responsable de trop dans la session", {{0}}},
        {"mauvais", true, {2}, "Les rencontres de l'élève ont un mauvais responsable dans la session", {{0}}},
        {"mauvais 1ier",
         true,
         {2, 1},
         "Les rencontres de l'élève ont un mauvais 1ier responsable dans la session",
         {{0, 1}}},
        {"mauvais 2ieme",
         true,
         {0, 2},
         "Les rencontres de l'élève ont un mauvais 2ieme responsable dans la session",
         {{0, 1}}},
        {"justes", true, {0, 1}, nullptr, {{0, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t eleve = AjouterEleveDeTest(c.nom, "X", classe1);
        const uint32_t g[3] = {Responsable(std::string(c.nom) + "-P", "Un"),
                               Responsable(std::string(c.nom) + "-M", "Deux"),
                               Responsable(std::string(c.nom) + "-A", "Trois")};
        Gardiens(eleve, g[0], c.second ? g[1] : 0);
        std::vector<uint32_t> lies;
        for (int i : c.trouves)
            lies.push_back(g[i]);
        const uint32_t rencontre = Placee(session, eleve, prof1, 1040, 10, lies);
        // A new recorder for each case, so the count starts at zero and the single message
        // expected belongs to this case.
        vok::test::MessagesEnregistres boite;
        // Returns true when nothing was wrong. Otherwise it shows one message and repairs the
        // links in the same call, as the comparison further down checks.
        EXPECT_EQ(VerifierResponsablesRencontresEleves(true), c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_EQ(boite.Nombre(), 0u);
        } else {
            ASSERT_EQ(boite.Nombre(), 1u);
            EXPECT_EQ(boite.Textes()[0],
                      std::string(c.message) + " " + cadre::Tracer(TableEleve, eleve, 1) + ", " +
                          TracerSessionRencontreN(session, 1));
        }
        std::vector<uint32_t> attendus;
        for (int i : c.apres[0])
            attendus.push_back(g[i]);
        // The numbers are put in ascending order to match the list read from the meeting, whatever
        // order the guardians were linked in.
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(ResponsablesDeRencontre(rencontre), attendus);
        // A second run must find nothing left to correct, which shows that the repair was stored.
        EXPECT_TRUE(VerifierResponsablesRencontresEleves(false));
        // Each case places its meeting with prof1 at 1040 in the same session, so it is removed
        // before the next one starts.
        SupprimerRencontreN(rencontre);
    }
    // Without a guardian the student's meetings go.
    const uint32_t seul = AjouterEleveDeTest("SEUL", "X", classe1);
    ASSERT_TRUE(CreerRelationClasseSession(classe1, session));
    const uint32_t sienne = Placee(session, seul, prof1, 1040, 10);
    // Passing false does not hold back the repair: the meeting is deleted here as well.
    VerifierResponsablesRencontresEleves(false);
    EXPECT_FALSE(ExisteRencontre(sienne));
}

} // namespace test_generation_rencontres
