/*
 * Checks the day views of a council session and the operations that change its dates, hours, weeks
 * or course priorities, on a small school that the base fixture supplies. Tests create sessions,
 * councils and courses, place them by session place, then read back blocks, states or recorded
 * messages. Session places run on over the open days, eight to a day in the windows used, so place
 * 9 is the second place of the second day. A day object keeps what it read when initialised or
 * rebuilt, so later changes need another call. Tests that set the displayed weeks or the course
 * context reset them at the end, because both are shared.
 */
#include "councils/EcoleConseils.h"

#include "absences/WinAnnulationCours.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinParticipantConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "model/courses/WinRubri.h"
#include "model/records/Domaines.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace test_journees_session_conseil {

using vok::test::EcoleConseils;

class JourneesSessionConseilTest : public EcoleConseils {
protected:
    JourneesSessionConseilTest() : EcoleConseils(23) {}

    // A council of a new class placed at a session place over a length.
    uint32_t ConseilPlace(uint32_t session, uint32_t place, uint32_t duree, uint8_t etat = EtatCours::Pose)
    {
        // The counter gives each council made through this helper a class of its own, C1, C2 and
        // so on, so that councils may overlap in a test without sharing a class.
        const uint32_t k = Conseil(session, Classe("C" + std::to_string(++classes)));
        Placer(k, place, etat);
        // The search makes the course the current record, and the length below is written to that
        // record, so the order matters. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(ChercherCours(CoursDeConseil(k)));
        TableCoursCourante()->Duree = duree;
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        return CoursDeConseil(k);
    }
    // Every block of a day as (first place, length, width).
    static std::vector<std::tuple<uint32_t, uint32_t, int32_t>> Blocs(const TJourneeConseils& j)
    {
        std::vector<std::tuple<uint32_t, uint32_t, int32_t>> b;
        // Blocks are numbered from 1, as are the courses inside a block, hence the inclusive upper
        // bounds here and in CoursDuJour.
        for (int32_t i = 1; i <= j.NombreBlocs(); ++i)
            b.emplace_back(j.Bloc(i)->Place, j.Bloc(i)->Duree, j.Bloc(i)->NombreSousColonnes);
        // Sorted by first place, so that the comparisons do not depend on the order in which the
        // day stores its blocks.
        std::sort(b.begin(), b.end());
        return b;
    }
    static std::vector<uint32_t> CoursDuJour(const TJourneeConseils& j)
    {
        std::vector<uint32_t> c;
        for (int32_t i = 1; i <= j.NombreBlocs(); ++i)
            for (uint32_t n = 1; n <= j.Bloc(i)->NombreCours(); ++n)
                c.push_back(j.Bloc(i)->CoursNumero(n));
        // The result is in ascending course number, so an expected list must be written that way
        // too. The tests do so by naming the courses in the order they were created.
        std::sort(c.begin(), c.end());
        return c;
    }

    int classes = 0;
    // Messages are recorded instead of waiting for a user, and a test can queue the answers to the
    // questions with Repondre.
    vok::test::MessagesEnregistres messages;
};

TEST_F(JourneesSessionConseilTest, DaysOfASessionAndTheBlocksOfTheirCouncils)
{
    // Friday 6 to Tuesday 10 December: three open days over a weekend.
    const uint32_t s = Fenetre("T1", Date(2024, 12, 6), Date(2024, 12, 10));
    std::vector<double> dates;
    ASSERT_EQ(JoursOuvresDeSession(s, dates), 3);
    EXPECT_EQ(dates, (std::vector{Date(2024, 12, 6), Date(2024, 12, 9), Date(2024, 12, 10)}));
    TVokJourneeSession troisieme, samedi;
    // The weekend takes no session places: Friday has 0 to 7, Monday 8 to 15 and Tuesday starts at
    // 16. Saturday 14 is no open day and also lies after the end of the session, so it has no
    // places at all.
    troisieme.Initialiser(s, dates[2]);
    samedi.Initialiser(s, Date(2024, 12, 14));
    EXPECT_EQ(troisieme.PremierePlace(), 16u);
    EXPECT_EQ(troisieme.NombrePlaces(), 8u);
    EXPECT_EQ(samedi.NombrePlaces(), 0u);

    // Council a covers places 2 and 3, b covers 3 to 5. They share place 3, so they form one block
    // from 2 to 5, of length 4 and two columns wide, while the council at place 7 stands alone.
    const uint32_t a = ConseilPlace(s, 2, 2), b = ConseilPlace(s, 3, 3), seul = ConseilPlace(s, 7, 1);
    ConseilPlace(s, 9, 2);                          // the next day
    // Its places 4 and 5 fall inside the first block, so the list of councils of the day is what
    // shows that it was left out.
    ConseilPlace(s, 4, 2, EtatCours::NonPlace);     // not placed
    TVokJourneeSession jour;
    jour.Initialiser(s, dates[0]);
    using B = std::tuple<uint32_t, uint32_t, int32_t>;
    EXPECT_EQ(Blocs(jour), (std::vector<B>{{2, 4, 2}, {7, 1, 1}}));
    EXPECT_EQ(CoursDuJour(jour), (std::vector{a, b, seul}));
    EXPECT_TRUE(jour.RetirerConseil(b));
    // A second removal finds nothing to take out and says so by returning false. Without b the
    // first block shrinks to a alone: place 2, length 2, one column.
    EXPECT_FALSE(jour.RetirerConseil(b));
    EXPECT_EQ(Blocs(jour), (std::vector<B>{{2, 2, 1}, {7, 1, 1}}));
    jour.AjouterConseil(b);
    EXPECT_EQ(Blocs(jour), (std::vector<B>{{2, 4, 2}, {7, 1, 1}}));

    // Of two councils beginning together, the longer takes the lower column everywhere.
    const uint32_t court = ConseilPlace(s, 16, 1), long_ = ConseilPlace(s, 16, 3);
    // The third day was initialised before these two councils existed, so it has to be read again
    // before its columns are ordered. Columns count from 1, and 0 answers for a council that is
    // not on that day.
    troisieme.Reconstruire();
    troisieme.OrdonnerColonnes();
    EXPECT_EQ(troisieme.ColonneConseil(long_), 1u);
    EXPECT_EQ(troisieme.ColonneConseil(court), 2u);
    EXPECT_EQ(troisieme.ColonneConseil(a), 0u);
}

TEST_F(JourneesSessionConseilTest, ADayFilteredOnAParticipantShowsHisCouncilsOnly)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t avec = Conseil(s, Classe("3A"), {{martin, true}}), sans = Conseil(s, Classe("3B"));
    Placer(avec, 0);
    Placer(sans, 4);
    TVokJourneeSession jour;
    jour.Initialiser(s, GenreParticipantConseil::Professeur, martin, Date(2024, 12, 2));
    EXPECT_TRUE(jour.AvecFiltre());
    EXPECT_EQ(CoursDuJour(jour), (std::vector{CoursDeConseil(avec)}));
    // A participant number of 0 lifts the filter although a genre is still given, so both Monday
    // councils come back.
    jour.Initialiser(s, GenreParticipantConseil::Professeur, 0, Date(2024, 12, 2));
    EXPECT_EQ(CoursDuJour(jour), (std::vector{CoursDeConseil(avec), CoursDeConseil(sans)}));
}

TEST_F(JourneesSessionConseilTest, TheOccupationsOfADayByModeWeekAndParticipant)
{
    // Two weeks from Monday 2 December; a Tuesday course at session places 2 and 3 of the day.
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 13));
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t conseil = Conseil(s, Classe("3A"), {{martin, true}});
    // The timetable has 16 places a day and the session day begins at the fourth, so 16 + 6 is
    // Tuesday, place 2 of the session day, and 16 + 9 is place 5.
    const uint32_t prioritaire = Cours({{GenreRessource::Professeur, martin}}, 16 + 6, 2);
    const uint32_t secondaire = Cours({{GenreRessource::Professeur, martin}}, 16 + 9, 1);
    ASSERT_TRUE(ChangerEstGenant(s, secondaire, false));
    const double mardi1 = Date(2024, 12, 3), mardi2 = Date(2024, 12, 10);
    TVokJourneeOccGenante jour;
    jour.InitialiserPourConseil(conseil, 0, mardi1);
    EXPECT_EQ(jour.PremierePlace(), 8u);
    EXPECT_EQ(CoursDuJour(jour), (std::vector{prioritaire, secondaire}));
    // Mode 0 gave both courses, mode 1 keeps the one that still counts as hindering, and mode 2
    // finds neither at this point. Changing the mode is enough to refill the day.
    jour.FixerMode(1);
    EXPECT_EQ(CoursDuJour(jour), (std::vector{prioritaire}));
    jour.FixerMode(2);
    EXPECT_EQ(jour.NombreBlocs(), 0);

    // Cancelled in the first week only.
    TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Vide(), ajoutees;
    semaine.Inclure(TMethodesCalendrier::NumeroDeSemaine(false, mardi1, InfosBase().DateDebutAnnee));
    ASSERT_TRUE(AnnulerCoursDansSemaines(prioritaire, CauseAnnulation::Manuelle, semaine, ajoutees));
    // The mode is set again to make the day read the cancellation. The following week still shows
    // the course, since only the week of the first Tuesday was put in the domain.
    jour.FixerMode(1);
    EXPECT_EQ(jour.NombreBlocs(), 0);
    TVokJourneeOccGenante suivant;
    suivant.InitialiserPourConseil(conseil, 1, mardi2);
    EXPECT_EQ(CoursDuJour(suivant), (std::vector{prioritaire}));

    // A teacher has his occupations; a parent delegate none.
    suivant.InitialiserPourParticipant(s, GenreParticipantConseil::Professeur, martin, 0, mardi2);
    EXPECT_EQ(CoursDuJour(suivant), (std::vector{prioritaire, secondaire}));
    // The number passed is still the teacher's. The genre alone makes the difference, so a number
    // must always be read together with its genre.
    suivant.InitialiserPourParticipant(s, GenreParticipantConseil::ParentDEleve, martin, 0, mardi2);
    EXPECT_EQ(suivant.NombreBlocs(), 0);
    // A course added afterwards shows once it qualifies.
    const uint32_t nouveau = Cours({{GenreRessource::Professeur, martin}}, 16 + 4, 1);
    // The new course already exists at this call, so the day contains it from the start. It is
    // therefore removed first, which makes the later addition visible.
    suivant.InitialiserPourParticipant(s, GenreParticipantConseil::Professeur, martin, 0, mardi2);
    EXPECT_TRUE(suivant.RetirerOccupation(nouveau));
    EXPECT_EQ(CoursDuJour(suivant), (std::vector{prioritaire, secondaire}));
    suivant.AjouterOccupation(nouveau);
    EXPECT_EQ(CoursDuJour(suivant), (std::vector{prioritaire, secondaire, nouveau}));
}

TEST_F(JourneesSessionConseilTest, ChangesOfTheDatesOfASessionWithItsCouncils)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t verrouille = Conseil(s, Classe("3A"));
    // Four days of eight places come before Friday, so place 32 is its first. Ending the session
    // on Thursday would drop the day under a locked council, so the whole change is refused and
    // the dates stay as they were.
    Placer(verrouille, 32, EtatCours::Impose); // Friday
    EXPECT_FALSE(ChangerDatesSessionAvecConseils(s, false, true, Date(2024, 12, 2), Date(2024, 12, 5)));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffSessionConseilConseilsVerouillesJoursSupp")));
    EXPECT_EQ(ValeursSessionConseil(s).DateFin, Date(2024, 12, 6));

    // Unlocked and without the question: unplaced silently.
    Placer(verrouille, 32, EtatCours::Pose);
    EXPECT_TRUE(ChangerDatesSessionAvecConseils(s, false, false, Date(2024, 12, 2), Date(2024, 12, 5)));
    // The count is still the one message of the refused attempt, which proves that nothing was
    // said this time.
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(ValeursSessionConseil(s).DateFin, Date(2024, 12, 5));
    EXPECT_EQ(CoursDe(verrouille).Etat, EtatCours::NonPlace);
}

TEST_F(JourneesSessionConseilTest, ChangesOfTheDailyWindowOfASessionWithItsCouncils)
{
    // The day from timetable place 4 to 12; the new one from 6: two places cut at the start of each day.
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t debut = Conseil(s, Classe("3A")), apres = Conseil(s, Classe("3B"));
    Placer(debut, 0, EtatCours::Impose);
    Placer(apres, 3);
    EXPECT_FALSE(ChangerHorairesSessionAvecConseils(s, 6, 12, 2));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffSessionConseilHeuresSupp")));
    EXPECT_EQ(CoursDe(debut).Place, 0u);
    Placer(debut, 0);
    messages.Effacer();
    // Each attempt asks one question and takes one answer from the queue. The first is refused and
    // must leave the council where it was, the second goes through.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    EXPECT_FALSE(ChangerHorairesSessionAvecConseils(s, 6, 12, 2));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffSessionConseilLesConseilsPlacesEnDehors")));
    EXPECT_EQ(CoursDe(debut).Place, 0u);
    EXPECT_TRUE(ChangerHorairesSessionAvecConseils(s, 6, 12, 2));
    EXPECT_EQ(CoursDe(debut).Etat, EtatCours::NonPlace);
    // Place 3 was timetable place 7. With the day now starting at 6 the same hour is place 1, so
    // the council keeps its time although its number changes.
    EXPECT_EQ(CoursDe(apres).Place, 1u);
}

TEST_F(JourneesSessionConseilTest, APriorityIsRefusedUnderAPlacedCouncilAndAlwaysTakenBack)
{
    const uint32_t s = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t martin = Professeur("MARTIN");
    // Monday timetable places 6 and 7: session places 2 and 3.
    const uint32_t cours = Cours({{GenreRessource::Professeur, martin}}, 6, 2);
    ASSERT_TRUE(ChangerEstGenant(s, cours, false));
    const uint32_t conseil = Conseil(s, Classe("3A"));
    // The priority change works on the courses listed in the shared context, not on an argument.
    // The council starts at place 3, the second place of the course, and that overlap is enough
    // for a refusal. At place 12, on Tuesday, nothing overlaps and the priority is given.
    Placer(conseil, 3);
    ContexteCours& contexte = ContexteCoursCourant();
    ReinitialiserListeCardinaux(contexte.Cours);
    AjouterDansListeTrieeSansDoublon(cours, contexte.Cours);
    ChangerPrioriteCours(s, true, true);
    EXPECT_FALSE(CoursEstGenantPourSession(cours, s));
    Placer(conseil, 12); // Tuesday
    ChangerPrioriteCours(s, true, true);
    EXPECT_TRUE(CoursEstGenantPourSession(cours, s));
    // The council is put back over the course to show that an overlap does not prevent taking a
    // priority away.
    Placer(conseil, 2);
    ChangerPrioriteCours(s, false, false);
    EXPECT_FALSE(CoursEstGenantPourSession(cours, s));
    ReinitialiserListeCardinaux(contexte.Cours);
}

TEST_F(JourneesSessionConseilTest, TheSessionWeeksBecomeTheDisplayedWeeks)
{
    // Friday and the following Tuesday lie in two different weeks, so the domain runs from the
    // first week to the one after it, though the session has only three open days.
    DefinirSemainesSession(Date(2024, 12, 6), Date(2024, 12, 10));
    const double annee = InfosBase().DateDebutAnnee;
    const int32_t premiere = TMethodesCalendrier::NumeroDeSemaine(false, Date(2024, 12, 6), annee);
    EXPECT_EQ(SemainesSession(), TypeDomaineHebdomadaire::DeA(premiere, premiere + 1));
    EXPECT_EQ(SemainesCourantes(), SemainesSession());
    ViderSemainesSession();
    EXPECT_TRUE(SemainesSession().EstVide());
    EXPECT_TRUE(SemainesCourantes().EstVide());
    // The displayed weeks are shared by the whole program, so they are widened again rather than
    // left empty for the next test.
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
}

TEST_F(JourneesSessionConseilTest, TheSessionListSelectionMakesTheCurrentSession)
{
    const uint32_t t1 = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    // The name begins with A so that the session created second comes first in the list, which
    // separates the order of names from the order of creation.
    const uint32_t t2 = Fenetre("A T2", Date(2025, 3, 3), Date(2025, 3, 14));
    // The window of the sessions list builds the panels of the base.
    struct Fiche : TCustomFicheListeSessionsConseils {
        Fiche() { ConstruirePanneaux({"FicheSessionsDeTest", "FenetreSessionsDeTest", "PanelSessionsDeTest",
                                "ListeSessionsDeTest", "TitreSessionsDeTest"}); }
    } fiche;
    fiche.Remplir();
    // The rows in the order of the names.
    EXPECT_EQ(GenreFicheSessionsConseil().ElementDeLigne(1), t2);
    TListeCardinauxTemporaire selection, lue;
    AjouterEnFinDeListe(t1, selection.L);
    fiche.EcrireSelection(selection.L);
    EXPECT_EQ(SessionConseilCourante(), t1);
    EXPECT_EQ(fiche.SessionCourante().DateFin, Date(2024, 12, 6));
    const int32_t semaine = TMethodesCalendrier::NumeroDeSemaine(false, Date(2024, 12, 2), InfosBase().DateDebutAnnee);
    EXPECT_EQ(SemainesCourantes(), TypeDomaineHebdomadaire::DeA(semaine, semaine));
    fiche.LireSelection(lue.L);
    ASSERT_EQ(lue.L.Nombre, 1u);
    EXPECT_EQ(lue.L.Elements[0], t1);
    int32_t total = 0, affiches = 0, selectionnes = 0;
    fiche.Compteurs(total, affiches, selectionnes);
    EXPECT_EQ(std::vector({total, affiches, selectionnes}), std::vector({2, 2, 1}));

    // An empty selection is written like any other: it leaves no current session, shown as 0, and
    // no displayed weeks.
    ReinitialiserListeCardinaux(selection.L);
    fiche.EcrireSelection(selection.L);
    EXPECT_EQ(SessionConseilCourante(), 0u);
    EXPECT_TRUE(SemainesCourantes().EstVide());
    fiche.LireSelection(lue.L);
    EXPECT_EQ(lue.L.Nombre, 0u);
    // The values 9 cannot be mistaken for an untouched result, since the call must replace them
    // with the session found.
    uint32_t premiere = 9, derniere = 9;
    uint8_t g1 = 9, g2 = 9;
    EXPECT_TRUE(fiche.LocaliserElement(t2, premiere, g1, derniere, g2));
    EXPECT_EQ(std::vector({premiere, derniere}), std::vector({t2, t2}));
    EXPECT_FALSE(fiche.LocaliserElement(t2 + 10, premiere, g1, derniere, g2));
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
}

// The genre of the sessions in the shell's table: two sessions match when they are the same one, and a session is
// its own row data.
TEST_F(JourneesSessionConseilTest, TheSessionGenreMatchesAndLocatesASessionAsItself)
{
    const TypeInfosListe& infos = InfosGenre(10);
    ASSERT_TRUE(infos.CorrespondanceElement);
    struct Cas {
        uint32_t element, autre, resultat;
        bool correspond;
    };
    for (const Cas& c : {Cas{7, 7, 7, true}, Cas{7, 8, 0, false}, Cas{8, 7, 0, false}}) {
        // Starting from 99 shows that a mismatch writes 0 into the result instead of leaving it
        // alone.
        uint32_t resultat = 99;
        EXPECT_EQ(infos.CorrespondanceElement(c.element, c.autre, resultat), c.correspond) << c.element << " " << c.autre;
        EXPECT_EQ(resultat, c.resultat) << c.element << " " << c.autre;
    }
    ASSERT_TRUE(infos.ConvertisseurElement);
    // The two middle values start at 9 and must be cleared, while the first and last start at 0
    // and must receive the session.
    uint32_t converti = 0, a = 9, b = 9, d = 0;
    EXPECT_TRUE(infos.ConvertisseurElement(7, converti, a, b, d));
    EXPECT_EQ(std::vector({converti, a, b, d}), std::vector<uint32_t>({7, 0, 0, 7}));
}

} // namespace test_journees_session_conseil
