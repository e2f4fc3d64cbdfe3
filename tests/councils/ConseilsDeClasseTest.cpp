/*
 * Follows class council records through their life: creation with a course per class, deletion,
 * saving and loading, older streams, date changes, teacher conflicts, table checks, conversion and
 * merging. A council and its course are two linked records, and many tests check that one does not
 * outlive the other. Much of the code works on a current record: a read such as LireConseil or
 * LireSessionConseil must come first, then the functions on the current record act, and XiModifier
 * stores a direct change. Other parts of the program are reached through their hooks, called here
 * as those parts would call them.
 */
#include "councils/WinConseilDeClasse.h"

#include "councils/WinHoraireSession.h"
#include "councils/WinSessionConseil.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/OutilDuree.h"
#include "model/calendar/Fusion.h"
#include "model/courses/FusionCours.h"
#include "model/records/WinMultiBases.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/ConversionClasses.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "support/MessagesEnregistres.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace test_conseils_de_classe {

using S = TypeDomaineHebdomadaire;
constexpr uint8_t GProf = GenreRessource::Professeur, GClasse = GenreRessource::Classe, GSalle = GenreRessource::Salle;

class ConseilsDeClasseTest : public vok::test::EcoleConseils {
protected:
    ConseilsDeClasseTest() : EcoleConseils(15) {}
    // A reference to the current record, whose content changes with the next council read. Read
    // the wanted council just before using it.
    static TConseilDeClasse& Courant() { return *ConseilsDeClasse::Courant(); }
    // Sorted so that a comparison does not depend on the order of the relations. The expected
    // lists are written in order of creation and count on numbers that rise with it.
    static std::vector<uint32_t> Profs(uint32_t conseil)
    {
        std::vector<uint32_t> p = RessourcesDeGenreDuCours(CoursDeConseil(conseil), GProf, S::Toutes());
        std::sort(p.begin(), p.end());
        return p;
    }
};

// Composes councils for three classes from their teaching teams, then for one class from an
// earlier session. The classes are chosen to give a full team, a team of one and no team.
TEST_F(ConseilsDeClasseTest, TheCompositionMakesACouncilAndItsCourseForEachClass)
{
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND"), petit = Professeur("PETIT");
    // PETIT has no course with 3A: he enters its council as principal teacher. 3C gets no course
    // at all, so its council is created without a teacher.
    const uint32_t c3a = Classe("3A", petit), c3b = Classe("3B"), c3c = Classe("3C");
    Cours({{GProf, martin}, {GClasse, c3a}});
    // One course shared by two classes: DURAND must be found for 3A and for 3B.
    Cours({{GProf, durand}, {GClasse, c3a}, {GClasse, c3b}});
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8, 4);
    TParamCreationConseil p;
    p.EquipeComplete = true;
    p.Classes = {c3a, c3b, c3c};
    const uint32_t cours = NombreCours();
    ASSERT_TRUE(CreerConseilsDeClasses(s, p));
    // The councils come in the order of p.Classes, so index 0 is 3A, 1 is 3B and 2 is 3C.
    ASSERT_EQ(p.ConseilsCrees.size(), 3u);
    EXPECT_EQ(NombreCours(), cours + 3);
    EXPECT_EQ(NombreConseilsDeSession(s), 3u);
    const TCours c = CoursDe(p.ConseilsCrees[0]);
    EXPECT_EQ(+c.StatutCours, StatutCours::ConseilDeClasse);
    EXPECT_EQ(+c.Duree, 4u);
    // The plus turns the one-byte field into an int, so that a failed comparison prints a number
    // and not a character.
    EXPECT_EQ(+c.Etat, EtatCours::NonPlace);
    EXPECT_EQ(+c.Place, 0xFFFFu);
    // A council course is its own father, not a course without one.
    EXPECT_EQ(+c.CoursPere, CoursDeConseil(p.ConseilsCrees[0]));
    EXPECT_EQ(RessourcesDeGenreDuCours(CoursDeConseil(p.ConseilsCrees[0]), GClasse, S::Toutes()),
              std::vector<uint32_t>{c3a});
    EXPECT_EQ(Profs(p.ConseilsCrees[0]), (std::vector<uint32_t>{martin, durand, petit}));
    EXPECT_TRUE(Obligatoire(p.ConseilsCrees[0], martin));
    EXPECT_EQ(Profs(p.ConseilsCrees[1]), std::vector<uint32_t>{durand});
    EXPECT_TRUE(Profs(p.ConseilsCrees[2]).empty());
    for (uint32_t conseil : p.ConseilsCrees) {
        ASSERT_TRUE(LireConseil(conseil));
        EXPECT_TRUE(Courant().EstExtrait);
        EXPECT_EQ(+Courant().CouleurConseil, CouleurConseilParDefaut);
    }
    // A course has one council at most.
    ASSERT_TRUE(LireConseil(p.ConseilsCrees[0]));
    // The current record is reused as a new council for the same course. It must be refused,
    // because a course is looked up to find its one council.
    Courant().Session = s;
    EXPECT_FALSE(AjouterConseilCourant());
    EXPECT_FALSE(CreerConseil(s, CoursDeConseil(p.ConseilsCrees[1])));
    EXPECT_FALSE(CreerConseil(999, CoursDeConseil(p.ConseilsCrees[1])));
    ASSERT_TRUE(LireConseil(p.ConseilsCrees[1]));
    EXPECT_EQ(ClasseDuConseilCourant(), c3b);

    // From a source session, keeping the mandatory flags: a teacher who was not mandatory stays so, unless he is
    // one of the class's principal teachers.
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, martin, CoursDeConseil(p.ConseilsCrees[0])));
    ASSERT_TRUE(ModifierRessourceObligatoireRelationCourante(false));
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, petit, CoursDeConseil(p.ConseilsCrees[0])));
    ASSERT_TRUE(ModifierRessourceObligatoireRelationCourante(false));
    const uint32_t s2 = Session("Trimestre 2", Date(2025, 3, 10), Date(2025, 3, 14));
    TParamCreationConseil q;
    // The teachers now come from the council that the same class had in this session, not from the
    // timetable.
    q.SessionSource = s;
    q.GarderObligatoire = true;
    q.Classes = {c3a};
    ASSERT_TRUE(CreerConseilsDeClasses(s2, q));
    EXPECT_EQ(Profs(q.ConseilsCrees[0]), (std::vector<uint32_t>{martin, durand, petit}));
    EXPECT_FALSE(Obligatoire(q.ConseilsCrees[0], martin));
    EXPECT_TRUE(Obligatoire(q.ConseilsCrees[0], durand));
    EXPECT_TRUE(Obligatoire(q.ConseilsCrees[0], petit));
    EXPECT_EQ(SessionDeConseil(q.ConseilsCrees[0]), s2);
}

// The tables built on the councils are not built yet: steps of this test stand in for them.
TEST_F(ConseilsDeClasseTest, DeletionsTakeTheCourseAndFollowTheSessionAndTheClass)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k1 = Conseil(s, c3a), k2 = Conseil(s, c3b);
    // Kept before the deletion, since the course can no longer be found through its council
    // afterwards.
    const uint32_t cours1 = CoursDeConseil(k1);
    std::vector<int32_t> etapes;
    // The steps are registered with Indisponibilites first, yet Convocations is expected to run
    // first: the rank decides, not the order of registration.
    for (int32_t rang : {RangSuppressionConseil::Indisponibilites, RangSuppressionConseil::Convocations})
        cadre::InscrireEtapeSuppression(TableConseilDeClasse, rang, [&etapes, rang](uint32_t) { etapes.push_back(rang); });
    ASSERT_TRUE(LireConseil(k1));
    ASSERT_TRUE(SupprimerConseilCourant(false));
    EXPECT_EQ(etapes, (std::vector<int32_t>{RangSuppressionConseil::Convocations, RangSuppressionConseil::Indisponibilites}));
    EXPECT_FALSE(cadre::Existe(TableCours, cours1));
    // A council course deleted by the course commands takes its council.
    const uint32_t cours2 = CoursDeConseil(k2);
    // The other way round: starting from the course number, both the course and its council must
    // go.
    CrochetsDesOperationsCours().SupprimerConseilDuCours(cours2);
    EXPECT_FALSE(ExisteConseil(k2));
    EXPECT_FALSE(cadre::Existe(TableCours, cours2));

    // A class takes its councils; a session its councils and hours.
    const uint32_t k3 = Conseil(s, c3a), k4 = Conseil(s, c3b);
    // Gives the session an hour record, so that the count of zero at the end proves that deleting
    // the session removed it.
    ASSERT_TRUE(FixerHoraireSession(s, 0, 0, 0.5));
    EXPECT_TRUE(CrochetsDeLaConversionClasses().ConseilsCrees(c3a));
    // The deletion goes through the table framework and names no council. The council of 3A must
    // follow its class while that of 3B stays.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, c3a, true));
    EXPECT_FALSE(ExisteConseil(k3));
    EXPECT_TRUE(ExisteConseil(k4));
    const uint32_t cours4 = CoursDeConseil(k4);
    ASSERT_TRUE(LireSessionConseil(s));
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_FALSE(ExisteConseil(k4));
    EXPECT_FALSE(cadre::Existe(TableCours, cours4));
    EXPECT_EQ(NombreHorairesSession(), 0u);
    EXPECT_EQ(NombreConseils(), 0u);
}

// The use of a teacher is told by course status. A council course sets the bit of status 1 and
// leaves that of status 0 clear, so being in a council is not mistaken for having an ordinary
// course.
TEST_F(ConseilsDeClasseTest, ATeacherOfACouncilCourseIsInUse)
{
    const uint32_t martin = Professeur("MARTIN"), c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    EXPECT_FALSE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::CoursStatut1));
    Conseil(s, c3a, {{martin, true}});
    EXPECT_TRUE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::CoursStatut1));
    EXPECT_FALSE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::CoursStatut0));
}

TEST_F(ConseilsDeClasseTest, RecordsGoThroughTheBaseFileAndTheExtractionIsNotKept)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, c3a);
    ASSERT_TRUE(LireConseil(k));
    Courant().ClotureNotes = Date(2024, 11, 29);
    Courant().ValeurTri = 7;
    ASSERT_TRUE(XiModifier(&Courant()));
    ASSERT_TRUE(ChangerCouleurConseilCourant(0x00FF8000));
    // The record as the file must hold it, 40 bytes: its ident at 0, those of the session and the
    // course at 4 and 8, the closing date at 16, the colour at 24, the sort value at 28 and the
    // extraction at 32. The gaps are zero. Links are written as idents, not as the record numbers
    // used in memory.
    std::array<uint8_t, 40> attendu{};
    octets::PutU32(&attendu[0], 1);
    octets::PutU32(&attendu[4], IdentSessionConseil(s));
    octets::PutU32(&attendu[8], IdentCours(CoursDeConseil(k)));
    octets::PutDouble(&attendu[16], Date(2024, 11, 29));
    octets::PutU32(&attendu[24], 0x00FF8000);
    octets::PutU32(&attendu[28], 7);
    attendu[32] = 1;
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Besides checking the bytes, the search gives the record's position in the file, from which
    // single fields are overwritten below.
    const auto trouve = std::search(image.begin(), image.end(), attendu.begin(), attendu.end());
    ASSERT_NE(trouve, image.end());
    // Empties the tables, so that what is found after loading can only come from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherConseilDIdent(1));
    // The file does hold 1 at byte 32, as the search proved: it is the loading that resets the
    // extraction. The sort value next to it is kept.
    EXPECT_EQ(+Courant().EstExtrait, 0u);
    EXPECT_EQ(+Courant().ValeurTri, 7u);
    EXPECT_EQ(TexteClotureNotesConseilCourant(), DateToStr(Date(2024, 11, 29)));

    // A council whose course or session is unknown does not load; a closing date that is no date refuses it.
    for (size_t position : {size_t(4), size_t(8)}) {
        // A fresh copy per turn, so that one link is wrong at a time: byte 4 is the session, byte
        // 8 the course. The base still loads and just the council is dropped.
        std::vector<uint8_t> autre = image;
        octets::PutU32(&*(autre.begin() + (trouve - image.begin()) + long(position)), 999);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(autre));
        EXPECT_EQ(NombreConseils(), 0u) << position;
    }
    std::vector<uint8_t> abime = image;
    // A date that is not a number is treated more severely than an unknown link: the whole base is
    // refused, and the message names the field.
    octets::PutDouble(&*(abime.begin() + (trouve - image.begin()) + 16), std::nan(""));
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(abime));
    EXPECT_NE(TexteRefusBase(BaseCourante()->Refus, "b.vok").find("ClotureNotes"), std::string::npos);
}

// Older streams name sessions and courses by rank, so translations must be set up before reading.
// Unlike the base file, this path keeps the extraction flag.
TEST_F(ConseilsDeClasseTest, OldStreamsKeepTheExtractionAndTranslateTheirRanks)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    uint32_t cours1 = 0, cours2 = 0;
    ASSERT_TRUE(LireSessionConseil(s));
    ASSERT_TRUE(CreerCoursConseil(cours1));
    ASSERT_TRUE(CreerCoursConseil(cours2));
    EnteteBaseCourante() = TypeVersion{};
    // The major version in the current base's header decides the record size: 32 bytes from 8 on,
    // 28 before.
    EnteteBaseCourante().Majeure = 8;
    DetruireTranslations();
    InitialiserTranslations();
    // Rank 4 of the stream stands for session s. Rank 5 gets no translation, so a record that
    // names it cannot be attached.
    AjouterTranslation(ContexteTable("SESSIONCONSEIL"), 4, s);
    AjouterTranslation(ContexteTable("COURS"), 10, cours1);
    AjouterTranslation(ContexteTable("COURS"), 11, cours2);
    // Builds one old record: session rank at 0, course rank at 4, colour at 16, extraction at 24,
    // the rest zero.
    auto ancien = [](uint32_t session, uint32_t cours, uint8_t extrait) {
        std::vector<uint8_t> r(32, 0);
        octets::PutU32(&r[0], session);
        octets::PutU32(&r[4], cours);
        octets::PutU32(&r[16], 0x123456);
        r[24] = extrait;
        return r;
    };
    std::vector<uint8_t> flux;
    for (const auto& r : {ancien(4, 10, 0), ancien(4, 11, 1), ancien(5, 10, 1)})
        flux.insert(flux.end(), r.begin(), r.end());
    TFluxAncienFormat lecture(flux);
    LireConseilsDeFlux(lecture, 3, true);
    // The record that was passed over must still be read through to its end. Otherwise the ones
    // after it would be read from the wrong byte.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreConseils(), 2u); // the one of session rank 5 is passed over
    ASSERT_TRUE(ChercherConseilDeCours(cours1));
    EXPECT_EQ(+Courant().EstExtrait, 0u);
    EXPECT_EQ(+Courant().CouleurConseil, 0x123456u);
    ASSERT_TRUE(ChercherConseilDeCours(cours2));
    EXPECT_EQ(+Courant().EstExtrait, 1u);
    EXPECT_EQ(+Courant().Session, s);
    // Before major 8: 28 bytes.
    EnteteBaseCourante().Majeure = 7;
    std::vector<uint8_t> court = ancien(4, 10, 1);
    // The extraction at byte 24 is still within the 28 bytes, so just the last four go.
    court.resize(28);
    TFluxAncienFormat lecture28(court);
    EXPECT_THROW(LireConseilsDeFlux(lecture28, 1, true), EReadVokError); // its course has a council already
    ErreurChargement() = false;
    // The refusal comes after the whole record was read, so nothing left over shows that 28 bytes
    // was the size used.
    EXPECT_EQ(lecture28.Reste(), 0u);
    DetruireTranslations();
}

// A range of timetable places is first cut to the session day, then scaled from one number of
// places per sequence to the other. A range that falls outside gives false.
TEST_F(ConseilsDeClasseTest, TimetablePlacesComeIntoTheSessionDay)
{
    // Places per sequence 2 in the timetable, 4 in the session; the session day begins at place 3.
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8);
    ASSERT_TRUE(LireSessionConseil(s));
    SessionsConseil::Courant()->PlaceRelativeAVok = 3;
    SessionsConseil::Courant()->PlacesParSequence = 4;
    ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
    struct Cas {
        int32_t premiere, longueur;
        bool dedans;
        int32_t premiereSession, longueurSession;
    };
    const Cas cas[] = {
        {2, 4, true, 0, 6},  // places 3 to 5 of the timetable day: 3 x 4 / 2
        {2, 10, true, 0, 8}, // cut to the session day
        {0, 3, false, 0, 0}, // wholly before the session day
        {7, 2, false, 0, 0}, // past the session day's end
        {3, 1, true, 0, 2},  // half a sequence rounded up
    };
    for (const Cas& c : cas) {
        // Both are changed in place by the call, so the constant case is copied. They are compared
        // only when the call says the range is inside the day.
        int32_t f = c.premiere, l = c.longueur;
        // The range {2, 10} covers timetable places 2 to 11, cut to 3 to 11: nine places, hence 18
        // in the session, cut again to the 8 of its day. For {7, 2} the start becomes (7 - 3) x 2
        // = 8, just past the last place, 7.
        EXPECT_EQ(RamenerDansJourSession(f, l), c.dedans) << c.premiere << "," << c.longueur;
        if (c.dedans) {
            EXPECT_EQ(f, c.premiereSession) << c.premiere;
            EXPECT_EQ(l, c.longueurSession) << c.premiere;
        }
    }

    // An ordinary course on Tuesday at place 4 of the timetable day (places 16 a day): it takes place on Tuesday
    // 3 December, at the places of the session's second day.
    const uint32_t prof = Professeur("MARTIN");
    const uint32_t cours = Cours({{GProf, prof}}, 16 + 4, 2);
    ASSERT_TRUE(ChercherCours(cours));
    // The questions below concern the current course and the current session, so both are read
    // first.
    ASSERT_TRUE(LireSessionConseil(s));
    EXPECT_TRUE(CoursCourantALieuLe(Date(2024, 12, 3)));
    EXPECT_FALSE(CoursCourantALieuLe(Date(2024, 12, 4)));
    EXPECT_FALSE(CoursCourantALieuLe(Date(2024, 12, 10))); // after the session
    int32_t f = 0, l = 0;
    ASSERT_TRUE(OccupationCoursCourantDansSession(s, f, l, Date(2024, 12, 3)));
    // Place 4 is one after the start of the session day: (4 - 3) x 2 = 2, plus 8 for the session's
    // second day. The two timetable places become four.
    EXPECT_EQ(f, 8 + 2);
    EXPECT_EQ(l, 4);
}

// Shortens a session by its first day, then cuts the start of its day, and follows the councils'
// places through both. One that still fits moves with its day; one that no longer fits loses its
// place.
TEST_F(ConseilsDeClasseTest, NewDatesAndANewDayGridMoveTheCouncils)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B"), c3c = Classe("3C");
    // Monday 2 to Friday 6 December, 8 places a day.
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8);
    // Named after where they are placed: mardi at 10 is Tuesday, lundi at 1 and impose at 3 are
    // Monday, the day about to go.
    const uint32_t mardi = Conseil(s, c3a), lundi = Conseil(s, c3b), impose = Conseil(s, c3c);
    Placer(mardi, 8 + 2);
    Placer(lundi, 1);
    Placer(impose, 3, EtatCours::Impose);
    // A school year that starts on Tuesday 3 December leaves out the councils of Monday 2.
    // Starting on Monday itself leaves out none.
    EXPECT_TRUE(CrochetsDeLAnneeScolaire().ConseilsHorsDates(Date(2024, 12, 3), Date(2025, 6, 30)));
    EXPECT_FALSE(CrochetsDeLAnneeScolaire().ConseilsHorsDates(Date(2024, 12, 2), Date(2025, 6, 30)));
    ASSERT_TRUE(LireSessionConseil(s));
    TListesDatesSession listes;
    listes.Premiere = Date(2024, 12, 3);
    listes.Derniere = Date(2024, 12, 6);
    AppliquerNouvellesDatesSession(listes, false);
    EXPECT_EQ(listes.DecalageDebut, 1);
    EXPECT_EQ(listes.HorsDates, std::vector<uint32_t>{lundi});
    // A locked council is listed apart from the ordinary ones, so that a caller can tell the two
    // kinds from each other.
    EXPECT_EQ(listes.VerrouillesHorsDates, std::vector<uint32_t>{impose});
    // It was at 10 and one day of 8 places went from the front: 10 - 8 = 2, still Tuesday at the
    // same hour.
    EXPECT_EQ(+CoursDe(mardi).Place, 2u); // the first day now
    EXPECT_EQ(+CoursDe(lundi).Etat, EtatCours::NonPlace);
    EXPECT_EQ(+CoursDe(lundi).Place, AucunePlaceConseil);
    ASSERT_TRUE(LireSessionConseil(s));
    EXPECT_EQ(+SessionsConseil::Courant()->JoursDansSession, 4);
    // Four days of 8 places. The totals follow from the new dates and are stored with the session.
    EXPECT_EQ(+SessionsConseil::Courant()->PlacesDansSession, 32);

    // A day of 8 places made one of 6, the first two cut: a council at offset 2 moves to 0; one at 1 is unplaced.
    Placer(lundi, 8 + 1);
    ASSERT_TRUE(LireConseilComplet(mardi));
    // With the first two places of the day cut, offset 2 becomes 0. The lundi council sits at
    // offset 1, inside the cut part, and has nowhere to go.
    ReporterGrilleSurConseilCourant(2, 0, 6);
    EXPECT_EQ(+CoursDe(mardi).Place, 0u);
    ASSERT_TRUE(LireConseilComplet(lundi));
    ReporterGrilleSurConseilCourant(2, 0, 6);
    EXPECT_EQ(+CoursDe(lundi).Etat, EtatCours::NonPlace);
}

// The texts are built from the council as last loaded, so LireConseilComplet is called again after
// each change of place or hour.
TEST_F(ConseilsDeClasseTest, TextsOfACouncil)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t salle1 = Salle("S101"), salle2 = Salle("Gym");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8, 3);
    const uint32_t k = Conseil(s, c3a);
    ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(k), salle1, GSalle, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(k), salle2, GSalle, S::Toutes()));
    ASSERT_TRUE(LireConseilComplet(k));
    EXPECT_EQ(TexteDateConseilCourant("dd/mm/yyyy"), ""); // not placed
    // The rooms come in the order they were added; alphabetical order would put Gym first.
    EXPECT_EQ(TexteSallesConseilCourant(), "S101, Gym");
    // Three places of half an hour: 3 of the 48 half hours of a day, or an hour and a half.
    EXPECT_EQ(TexteDureeConseilCourant(), TOutilDuree::DureeEnChaine(AffecterDuree(3 / 48.0))); // three half hours
    EXPECT_EQ(TexteClotureNotesConseilCourant(), "");
    Placer(k, 8 + 5); // Tuesday, places 5 to 7
    ASSERT_TRUE(LireConseilComplet(k));
    EXPECT_EQ(TexteDateConseilCourant("dd/mm/yyyy"), "03/12/2024");
    EXPECT_EQ(TexteHeureDebutConseilCourant(), ""); // no time for its first place
    // An hour belongs to a place of the day and to its start or its end, not to a date. The one
    // given to place 5 therefore serves on Tuesday.
    ASSERT_TRUE(FixerHoraireSession(s, 5, PositionPlage::Debut, ValeurHeureMinute("17:00")));
    ASSERT_TRUE(FixerHoraireSession(s, 7, PositionPlage::Fin, ValeurHeureMinute("18:30")));
    ASSERT_TRUE(LireConseilComplet(k));
    EXPECT_EQ(TexteHeureDebutConseilCourant(), "17:00");
    EXPECT_EQ(TexteHeureFinConseilCourant(), "18:30");
    // Without the end of its last place, the start of the next one.
    ASSERT_TRUE(FixerHoraireSession(s, 7, PositionPlage::Debut, ValeurHeureMinute("18:05")));
    // The council now covers places 4 to 6. Place 6 has no end hour, so the start of place 7 is
    // used, 18:05.
    Placer(k, 8 + 4);
    ASSERT_TRUE(LireConseilComplet(k));
    EXPECT_EQ(TexteHeureFinConseilCourant(), "18:05");
    // One bit of the mask for each part of the trace: three are set and three parts appear.
    EXPECT_EQ(TracerConseil(k, 0b1100000001),
              "ConseilDeClasse : N°" + std::to_string(k) + "; ValeurTri = 0 EstExtrait = Vrai;");
}

// Looks at what stands against making a teacher mandatory in a council, and at what happens to the
// council then. A mask picks the kinds of occupation that count; a test run tells the conflict
// without changing anything.
TEST_F(ConseilsDeClasseTest, AMandatoryTeacherUnplacesTheCouncilsWhereHeIsBusyElsewhere)
{
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B"), c3c = Classe("3C");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8);
    // MARTIN is mandatory in the council of 3B, held at the places where those of 3A and 3C are.
    const uint32_t k3a = Conseil(s, c3a), k3b = Conseil(s, c3b, {{martin, true}}), k3c = Conseil(s, c3c, {{durand, false}});
    Placer(k3a, 2);
    Placer(k3b, 3);
    Placer(k3c, 2);
    ASSERT_TRUE(LireConseil(k3a));
    // The occupation is a set of bits: MARTIN is in another council at that time, and he is
    // mandatory there. Both are told, since the caller may care about just one.
    EXPECT_EQ(OccupationProfesseurAuConseilCourant(martin),
              OccupationConseil::AutreConseil | OccupationConseil::ObligatoireAilleurs);
    // A test: the kinds are told, nothing changes.
    uint32_t nombre = 0;
    uint8_t genres = 0;
    RendreProfesseurObligatoireAuConseilCourant(martin, true, true, nombre, genres, 0x24);
    EXPECT_EQ(nombre, 1u);
    // The mask 0x24 keeps ObligatoireAilleurs and drops AutreConseil, which the occupation above
    // also held.
    EXPECT_EQ(genres, OccupationConseil::ObligatoireAilleurs);
    EXPECT_TRUE(Profs(k3a).empty());
    EXPECT_EQ(+CoursDe(k3a).Etat, EtatCours::Pose);
    // A mask the occupation does not meet leaves the council placed, the teacher added and mandatory.
    ASSERT_TRUE(LireConseil(k3a));
    nombre = 0;
    genres = 0;
    // No longer a test, but with a mask that MARTIN's occupation does not meet. He is added and
    // made mandatory although he is busy, and the council keeps its place.
    RendreProfesseurObligatoireAuConseilCourant(martin, true, false, nombre, genres, OccupationConseil::Indisponible);
    EXPECT_EQ(nombre, 0u);
    EXPECT_TRUE(Obligatoire(k3a, martin));
    EXPECT_EQ(+CoursDe(k3a).Etat, EtatCours::Pose);

    // The nomination of a principal teacher of 3C, through the class list: DURAND is not mandatory there yet.
    EXPECT_EQ(CrochetsDeLaListeClasses().VerifierNominationProfPrincipal(durand, c3c, 0x24), 0);
    EXPECT_EQ(CrochetsDeLaListeClasses().VerifierNominationProfPrincipal(martin, c3c, 0x24),
              OccupationConseil::ObligatoireAilleurs);
    EXPECT_TRUE(Profs(k3c) == std::vector<uint32_t>{durand}); // the test left MARTIN out
    uint8_t conflits = 0;
    EXPECT_FALSE(ProfesseurEnConflitDansConseilsDeClasse(martin, c3c, true, conflits, 0x24));
    // The same conflict as in the test above, acted on: the council loses its place and MARTIN
    // joins it as mandatory.
    EXPECT_EQ(CrochetsDeLaListeClasses().DepositionnerConseils(martin, c3c, 0x24), 1u);
    EXPECT_EQ(+CoursDe(k3c).Etat, EtatCours::NonPlace);
    EXPECT_TRUE(Obligatoire(k3c, martin));
    std::vector<uint32_t> liste = {k3a, k3c};
    // The list is filtered in place. DURAND is in conflict in neither council, so both are taken
    // out.
    FiltrerConseilsEnConflit(durand, true, 0x24, liste);
    EXPECT_TRUE(liste.empty());

    // A council of a day past is left alone: on 5 December its council of 2 December is passed over.
    Placer(k3c, 2);
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, martin, CoursDeConseil(k3c)));
    // Made optional again, so that the call below would have something to do if the council were
    // not past.
    ASSERT_TRUE(ModifierRessourceObligatoireRelationCourante(false));
    // Replaces the clock used by the session code. What is past then depends on the test and not
    // on the day it is run.
    Installer(CrochetsDesSessionsConseil().Maintenant, [] { return EncodeDate(2024, 12, 5); });
    EXPECT_EQ(CrochetsDeLaListeClasses().DepositionnerConseils(martin, c3c, 0x24), 0u);
    EXPECT_TRUE(CrochetsDeLaListeClasses().ParticipationsConseilsAVenir(martin, c3c).empty());
    Placer(k3c, 8 * 4 + 2); // Friday 6 December
    EXPECT_EQ(CrochetsDeLaListeClasses().ParticipationsConseilsAVenir(martin, c3c).size(), 1u);
}

// The lists ask about the current session. Without one, the teacher list gets no answer and the
// selection is told to offer all the classes, so the same questions are put before and after it is
// set.
TEST_F(ConseilsDeClasseTest, TheListsAskTheCouncilsOfTheCurrentSession)
{
    const uint32_t martin = Professeur("MARTIN"), c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    Conseil(s, c3a, {{martin, true}});
    Conseil(s, c3b, {{martin, false}});
    uint32_t total = 0, marques = 0;
    EXPECT_FALSE(CrochetsDeLaListeProfesseurs().Conseils(martin, total, marques)); // no current session
    EXPECT_TRUE(CrochetsDesLignesSelection().SessionConseilToutesClasses());
    FixerSessionConseilCourante(s);
    ASSERT_TRUE(CrochetsDeLaListeProfesseurs().Conseils(martin, total, marques));
    EXPECT_EQ(total, 2u);
    // Both councils count in the total; the second number takes in just the one where MARTIN is
    // mandatory.
    EXPECT_EQ(marques, 1u);
    std::vector<uint32_t> classes;
    CrochetsDesLignesSelection().ClassesSessionConseil(classes);
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<uint32_t>{c3a, c3b}));
    EXPECT_FALSE(CrochetsDesLignesSelection().SessionConseilToutesClasses());
}

// Damages two councils in different ways, then runs the table check first without correction and
// then with it.
TEST_F(ConseilsDeClasseTest, TheCheckTestsTheSessionFirstAndTheCourseOnlyWhenTheSessionPassed)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k1 = Conseil(s, c3a), k2 = Conseil(s, c3b);
    ASSERT_TRUE(LireConseil(k1));
    Courant().Session = 999;
    // A second wrong link, which must not give a second message: one error is enough to condemn
    // the record.
    Courant().Cours = 9999; // not checked once the session failed
    ASSERT_TRUE(XiModifier(&Courant()));
    const uint32_t cours2 = CoursDeConseil(k2);
    {
        // Deleting a course normally takes its council along. With the cascades of that table
        // removed for this scope, the council stays behind with a link to nothing.
        cadre::TCascadesRetirees sansCascades(TableCours);
        ASSERT_TRUE(cadre::Supprimer(TableCours, cours2, true));
    }
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableConseils(false, true));
    const auto trace = [](uint32_t k) { return "ConseilDeClasse : N°" + std::to_string(k) + ";"; };
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroSession incorrect pour le conseilDeClasse " + trace(k1),
                                                        "NumeroCours incorrect pour le conseilDeClasse " + trace(k2)}));
    boite.Effacer();
    EXPECT_FALSE(VerifierTableConseils(true, true));
    // Two messages for each of the two councils: the error, then the statement that it cannot be
    // corrected. The council is then deleted.
    EXPECT_EQ(boite.Textes().size(), 4u);
    EXPECT_EQ(boite.Textes()[1], "Correction impossible pour le conseilDeClasse " + trace(k1));
    EXPECT_EQ(NombreConseils(), 0u);
    // With the damaged councils gone there is nothing left to report, so the check passes.
    EXPECT_TRUE(VerifierTableConseils(true, true));
    // The course check: a council course without its council.
    uint32_t orphelin = 0;
    ASSERT_TRUE(LireSessionConseil(s));
    // The course is created for the current session, which is why the session is read just before.
    // No council is made for it.
    ASSERT_TRUE(CreerCoursConseil(orphelin));
    EXPECT_FALSE(CrochetsDeLaVerificationCours().ConseilDuCoursCourantExiste());
}

// Checks the version limit from both sides: construction 2 leaves the damaged councils alone,
// construction 1 removes them. The reverse damage, a course without a council, has a step of its
// own.
TEST_F(ConseilsDeClasseTest, TheConversionOfBasesBefore10042RepairsTheCouncils)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    // Councils whose course is gone, as a base of those releases could hold.
    const uint32_t k1 = Conseil(s, c3a), k2 = Conseil(s, c3a);
    {
        cadre::TCascadesRetirees sansCascades(TableCours);
        for (uint32_t k : {k1, k2})
            ASSERT_TRUE(cadre::Supprimer(TableCours, CoursDeConseil(k), true));
    }
    TypeVersion v;
    v.Majeure = 10;
    v.Revision = 4;
    v.Construction = 2;
    // At the limit itself nothing is repaired: the conversion is for versions strictly below it.
    ConvertirBaseVersion(v);
    EXPECT_TRUE(ExisteConseil(k1) && ExisteConseil(k2));
    v.Construction = 1;
    ConvertirBaseVersion(v);
    EXPECT_FALSE(ExisteConseil(k1) || ExisteConseil(k2));
    // The main base's own step: the council courses left without their council go.
    uint32_t orphelin = 0;
    ASSERT_TRUE(LireSessionConseil(s));
    ASSERT_TRUE(CreerCoursConseil(orphelin));
    // A council in good order beside the orphan, to show that the removal tells them apart.
    const uint32_t k3 = Conseil(s, c3a);
    SupprimerCoursConseilsOrphelins();
    EXPECT_FALSE(cadre::Existe(TableCours, orphelin));
    EXPECT_TRUE(cadre::Existe(TableCours, CoursDeConseil(k3)));
}

// Converts a council's place into the matching session of another base. The translation from one
// session number to the other must exist; without it there is no place to give.
TEST_F(ConseilsDeClasseTest, AMergeCarriesTheCouncilsOfTheChosenSessionsWithTheirPlaces)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, c3a);
    Placer(k, 8 + 3);
    EXPECT_EQ(CrochetsDeLaFusionCours().SessionDuConseil(CoursDeConseil(k)), s);
    // Into a base holding the session of the same days: the place keeps its day and its place in the day.
    const int32_t autre = 16;
    {
        // Makes the second base current until the end of the block, so the session is created
        // there. After it, k and s are again looked up in the first base.
        BaseCouranteGuard g(autre);
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        InfosBase().DateDebutAnnee = Date(2024, 9, 2);
        InfosBase().DateFinAnnee = Date(2025, 8, 31);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8);
    }
    const vok::test::TransfertDeTest fusion(NumeroBaseCourante, autre);
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("SESSIONCONSEIL"), s, 1);
    // Place 11 is day 1, offset 3. Both sessions start on the same Monday with 8 places a day, so
    // the result is 11 again.
    EXPECT_EQ(CrochetsDeLaFusionCours().ConvertirPlaceConseil(fusion.transfert, CoursDeConseil(k), 8 + 3), 8u + 3);
    DetruireTranslations();
    InitialiserTranslations();
    // The translations were emptied just before: the council's session is not among those merged,
    // so its place cannot be carried over.
    EXPECT_EQ(CrochetsDeLaFusionCours().ConvertirPlaceConseil(fusion.transfert, CoursDeConseil(k), 8 + 3),
              AucunePlaceSession);
    DetruireTranslations();
}

} // namespace test_conseils_de_classe
