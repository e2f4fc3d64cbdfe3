/*
 * Checks what is computed for a council that is being placed or moved: its participants by kind,
 * the obstacles on a place, the cap on simultaneous councils and the limits of its length. A test
 * first creates teachers, classes, councils and courses, and then calls Seul, which empties the
 * one shared occupation object and fills it with a single council. Session places count from 0 on
 * Monday, eight to a day, so Tuesday starts at 8. The last test does without the occupation and
 * works on the council record that was read last.
 */
#include "councils/EcoleConseils.h"

#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/WinRbCns.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test_occupation_conseils {

namespace GO = GenreOccupationConseil;

class OccupationConseilsTest : public vok::test::EcoleConseils {
protected:
    // The occupation object is created here, by its member initializer, before SetUp has opened
    // the session. It therefore says nothing about the session until Seul resets it.
    OccupationConseilsTest() : EcoleConseils(24) {}

    void SetUp() override
    {
        // The base fixture must be set up first, since Fenetre then writes the session into the
        // school it prepares.
        EcoleConseils::SetUp();
        // One week from Monday 2 December, the session day the timetable places 4 to 11.
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    }
    // This overload hides the Salle of the base class that creates a room, which is why the tests
    // write EcoleConseils::Salle("B12") for the creation and plain Salle for the attachment. A
    // failed assertion leaves only this helper, and the calling test goes on.
    static void Salle(uint32_t conseil, uint32_t salle)
    {
        ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(conseil), salle, GenreRessource::Salle,
                                            TypeDomaineHebdomadaire::Toutes()));
    }
    // The occupation of the council alone, recomputed.
    TypeOccupationConseils& Seul(uint32_t conseil)
    {
        // Without the reset, a second call in the same test would add its council to the previous
        // one. The returned reference is to the shared object, so a later call also changes what
        // an earlier caller holds.
        ReinitialiserOccupation(*occupation, session);
        AjouterConseilAOccupation(conseil, true, *occupation);
        return *occupation;
    }
    // Reduces the entries to kind and number, in their stored order, so that one comparison checks
    // both content and sorting. A number of 0 marks the heading of a kind.
    static std::vector<std::pair<uint8_t, uint32_t>> Entrees(const TypeOccupationConseils& o)
    {
        std::vector<std::pair<uint8_t, uint32_t>> e;
        for (const TypeParticipantOccupation& p : o.Participants)
            e.emplace_back(p.Genre, p.Participant);
        return e;
    }

    uint32_t session = 0;
    std::unique_ptr<TypeOccupationConseils> occupation = CreerOccupation();
};

TEST_F(OccupationConseilsTest, TheParticipantsOfACouncilByKind)
{
    const uint32_t martin = Professeur("MARTIN"), dupont = Professeur("DUPONT"), bernard = Professeur("BERNARD");
    // Martin is the head teacher of 3A, so he is expected under ProfPrincipal and not a second
    // time under Professeur.
    const uint32_t c3a = Classe("3A", martin);
    // The boolean beside a teacher says whether his presence is mandatory; it is read back below
    // as NombreObligatoire, 1 for Dupont and 0 for Bernard.
    const uint32_t k = Conseil(session, c3a, {{martin, true}, {dupont, true}, {bernard, false}});
    ASSERT_TRUE(CreerPresidentConseil("LEGRAND"));
    // The number is read from the current record, so this must directly follow the creation,
    // before another president becomes current.
    const uint32_t legrand = XiNumeroCourant(PresidentsConseil::Courant());
    President(k, legrand);
    const uint32_t b12 = EcoleConseils::Salle("B12");
    Salle(k, b12);
    ASSERT_TRUE(CreerAutreParticipantConseil("INFIRMIERE"));
    const uint32_t autre = XiNumeroCourant(AutresParticipantsConseil::Courant());
    ASSERT_TRUE(CreerConvocationConseil(k, GenreParticipantConseil::Autre, autre));

    TypeOccupationConseils& o = Seul(k);
    // A heading a kind, teachers by name, the class and the room.
    EXPECT_EQ(Entrees(o), (std::vector<std::pair<uint8_t, uint32_t>>{{GO::President, 0},
                                                                      {GO::President, legrand},
                                                                      {GO::ProfPrincipal, 0},
                                                                      {GO::ProfPrincipal, martin},
                                                                      {GO::Professeur, 0},
                                                                      {GO::Professeur, bernard},
                                                                      {GO::Professeur, dupont},
                                                                      {GO::Classe, 0},
                                                                      {GO::Classe, c3a},
                                                                      {GO::Eleve, 0},
                                                                      {GO::Parent, 0},
                                                                      {GO::Autre, 0},
                                                                      {GO::Autre, autre},
                                                                      {GO::Ressource, 0},
                                                                      {GO::Ressource, b12}}));
    // Counting from 0, the two president entries and the two head teacher entries fill 0 to 3, so
    // the teachers' heading is at 4. The count of 3 takes in that heading with Bernard and Dupont.
    EXPECT_EQ(o.DebutGenre[GO::Professeur], 4u);
    EXPECT_EQ(o.NombreGenre[GO::Professeur], 3u);
    EXPECT_EQ(o.Classe, c3a);
    EXPECT_EQ(ParticipantDeOccupation(GenreRessource::Professeur, dupont, o)->NombreObligatoire, 1u);
    EXPECT_EQ(ParticipantDeOccupation(GenreRessource::Professeur, bernard, o)->NombreObligatoire, 0u);
    // The rows of the council sheet.
    const TypeParticipantOccupation& deDupont = *ParticipantDeOccupation(GenreRessource::Professeur, dupont, o);
    // Rows of the sheet are the indexes of the entries: Dupont is at 6, two after his heading at
    // 4. The heading itself has a row and a kind but no participant, hence the null pointer for
    // row 4.
    EXPECT_EQ(LigneDeParticipant(deDupont, o), 6);
    EXPECT_EQ(RangDansGenre(deDupont, o), 2u);
    EXPECT_EQ(ParticipantDeLigne(6, o), &deDupont);
    EXPECT_EQ(ParticipantDeLigne(4, o), nullptr);
    uint8_t genre = 0;
    bool entete = false;
    ASSERT_TRUE(GenreDeLigne(4, o, genre, entete));
    EXPECT_EQ(genre, GO::Professeur);
    EXPECT_TRUE(entete);
    // There are fifteen entries, rows 0 to 14, so 15 is the first row out of range.
    EXPECT_FALSE(GenreDeLigne(15, o, genre, entete));
    // Taken out again, the entries go with their council.
    RetirerConseilDeOccupation(k, true, o);
    // Seven of the fifteen entries were participants; the eight headings stay even with nothing
    // under them. The reference to Dupont's entry must not be used after this removal.
    EXPECT_EQ(o.Participants.size(), 8u);
    EXPECT_EQ(o.DureeTotale, 0u);
}

TEST_F(OccupationConseilsTest, PlaceFlagsAndTheCountsOfTeachers)
{
    const uint32_t martin = Professeur("MARTIN"), dupont = Professeur("DUPONT");
    const uint32_t k = Conseil(session, Classe("3A"), {{martin, true}, {dupont, false}});
    ASSERT_TRUE(CreerPresidentConseil("LEGRAND"));
    const uint32_t legrand = XiNumeroCourant(PresidentsConseil::Courant());
    President(k, legrand);
    // Place 1: the president in another council. Place 2: the mandatory teacher held by a priority course.
    // Place 3: the other teacher in another council. Place 5: the mandatory teacher unavailable.
    const uint32_t autreDuPresident = Conseil(session, Classe("3B"));
    President(autreDuPresident, legrand);
    Placer(autreDuPresident, 1);
    // Makes the council's course the current record, so that the duration set next goes to that
    // course. One place long, it touches place 1 and leaves place 2 to the priority course.
    ChercherCours(CoursDeConseil(autreDuPresident));
    TableCoursCourante()->Duree = 1;
    XiModifier(TableCoursCourante());
    // Courses are numbered in timetable places, where this Monday starts at 4: timetable place 6
    // is session place 2.
    Cours({{GenreRessource::Professeur, martin}}, 6, 1);
    const uint32_t deDupont = Conseil(session, Classe("3C"), {{dupont, true}});
    Placer(deDupont, 3);
    ChercherCours(CoursDeConseil(deDupont));
    TableCoursCourante()->Duree = 1;
    XiModifier(TableCoursCourante());
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GenreParticipantConseil::Professeur, martin, 5, 5));

    const TypeOccupationConseils& o = Seul(k);
    struct Cas {
        uint32_t place;
        uint8_t genes;
        uint32_t conflits, avertissements;
    };
    // Place 0 is the free case. A mandatory teacher who is held gives a conflict (places 2 and 5),
    // an optional one only a warning (place 3), and the president's other council raises a flag
    // without counting as either (place 1).
    const Cas cas[] = {
        {0, 0, 0, 0},
        {1, GeneConseil::AutreConseil, 0, 0},
        {2, GeneConseil::CoursGenant, 1, 0},
        {3, GeneConseil::Professeur, 0, 1},
        {5, GeneConseil::Indisponible | GeneConseil::Professeur, 1, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(o.Genes[c.place], c.genes) << c.place;
        EXPECT_EQ(o.Conflits[c.place], c.conflits) << c.place;
        EXPECT_EQ(o.Avertissements[c.place], c.avertissements) << c.place;
    }
    EXPECT_EQ(o.ValeursPlaces[1] & ValeurPlaceConseil::Compte, 1u);
    EXPECT_NE(o.ValeursPlaces[5] & ValeurPlaceConseil::ParticipantIndisponible, 0u);
    // A move onto the priority course is refused; the teacher busy elsewhere is told.
    TypeOccupationConseils& m = *occupation;
    // The second argument is a number of places, not an end: (2, 2) covers 2 and 3 and so meets
    // the course at 2, while (3, 1) covers 3 alone.
    CalculerPlacesDuConseilSurIntervalle(2, 2, m);
    EXPECT_TRUE(PresenceCoursGenants(2, 2, m));
    EXPECT_FALSE(PresenceCoursGenants(3, 1, m));
    CalculerPlacesDuConseilSurIntervalle(3, 1, m);
    EXPECT_FALSE(ProfesseursOccupesAilleurs(3, 1, m)); // dupont is not mandatory here
}

TEST_F(OccupationConseilsTest, TheCapOnCouncilsAndTheCouncilsAMoveUnplaces)
{
    ASSERT_TRUE(LireSessionConseil(session));
    SessionsConseil::Courant()->NbMaxConseils = 2;
    ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
    const uint32_t b12 = EcoleConseils::Salle("B12");
    const uint32_t deplace = Conseil(session, Classe("3A")), memeSalle = Conseil(session, Classe("3B")),
                   ailleurs = Conseil(session, Classe("3C"));
    Salle(deplace, b12);
    Salle(memeSalle, b12);
    Placer(deplace, 10);
    Placer(memeSalle, 2);
    Placer(ailleurs, 3);
    TypeOccupationConseils& o = Seul(deplace);
    // Places 2 and 3 already hold the two other councils, which makes the maximum of 2. The
    // council being moved sits at 10 and is not part of that count.
    CalculerPlacesDuConseilSurIntervalle(2, 2, o);
    EXPECT_TRUE(o.MaximumAtteint);
    CalculerPlacesDuConseilSurIntervalle(4, 2, o);
    EXPECT_FALSE(o.MaximumAtteint);
    // Only the council that shares room B12 loses its place. The one without a common resource
    // stays placed, and the moved council keeps place 10, because this call clears the way without
    // moving it.
    DeposerConseilsEnConflit(2, 2, o);
    EXPECT_EQ(CoursDe(memeSalle).Etat, EtatCours::NonPlace);
    EXPECT_EQ(CoursDe(memeSalle).Place, AucunePlaceConseil);
    EXPECT_EQ(CoursDe(ailleurs).Etat, EtatCours::Pose);
    EXPECT_EQ(CoursDe(deplace).Place, 10u);
}

TEST_F(OccupationConseilsTest, TheStretchLimitOfTheCurrentCouncil)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t k = Conseil(session, Classe("3A"), {{martin, true}});
    const uint32_t autre = Conseil(session, Classe("3B"), {{martin, true}});
    Placer(k, 8); // Tuesday's first place
    Placer(autre, 12);
    // LimiteDureeConseil receives no council number, so the council has to be made current first.
    ASSERT_TRUE(LireConseil(k));
    // The council starts on the day's first place, so nothing can be gained before it and the
    // limit is its present two places.
    EXPECT_EQ(LimiteDureeConseil(0, true, false), 2u);
    // Down to the teacher's other council: places 10 and 11 are free.
    EXPECT_EQ(LimiteDureeConseil(1, true, false), 4u);
    // With the second argument false the limit lies below the present length: the council can go
    // down to one place.
    EXPECT_EQ(LimiteDureeConseil(1, false, false), 1u);
}

} // namespace test_occupation_conseils
