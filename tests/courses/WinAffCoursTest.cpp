// The attribute commands over periods: the confirmation table, the courses dropped and explained, a course
// separated on the active period, a father's sons that follow or keep their own value, the report of the
// courses left unchanged, and a chosen value every course already has.

#include "FixtureCommandesCours.h"

#include "courses/FiltresCours.h"
#include "courses/WinAffCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/records/Disciplines.h"
#include "settings/Sites.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test_aff_cours {

using namespace vok::test;

// Expected texts are looked up by key rather than written out, so rewording a dictionary entry
// changes the expectation with it.
std::string T(std::string_view cle) { return TraduireCle(cle); }

TEST(ConfirmationCours, TheTableGivesTitleTextAndWhetherTheBoxIsForced)
{
    // One row is filled by position: the first seven fields describe the situation and the set of
    // texts to use, the last four the expected answer. A field inserted in the middle shifts the
    // values of the rows below.
    struct Cas {
        uint32_t nombre;
        bool anneeComplete, tousDedans, clotures;
        uint32_t fixes;
        bool libelle, enPlace;
        bool poser, forcee;
        std::string titre, texte;
    };
    // The pieces shared by the expected strings. T1 and T2 must stay the same labels as the ones
    // given to the situation in the loop, because the titles end with them.
    const std::string periode = T("WinAffCoursPeriodeActive") + " T2";
    const std::string cloture = T("WinAffCoursPeriodeCloturee") + " T1";
    const std::string confirmez = "\r\n" + T("WinAffCoursConfirmezModification");
    const std::string seul = T("WinAffCoursConfirmezModificationTouteLaSelection");
    // One course asks only when it sticks out of the active period or, over the whole year,
    // touches closed weeks. A fixed course adds a line to a title but does not open the box by
    // itself: the row with fixes = 1 and no closed weeks expects no question. Several courses get
    // at least the plain question about the selection, unless the label is edited in place.
    const Cas cas[] = {
        // One course.
        {1, false, true, false, 0, false, false, false, false, "", ""},
        {1, false, false, false, 0, false, false, true, true, periode,
         T("WinAffCoursLeCoursEstModifieSurPeriodeActive") + confirmez},
        {1, false, false, false, 0, true, false, true, false, periode,
         T("WinAffCoursLeCoursEstModifieSurPeriodeActive") + confirmez},
        {1, false, false, false, 0, true, true, true, true, periode,
         T("WinAffCoursLeCoursEstModifieSurPeriodeActive") + confirmez},
        {1, true, true, true, 1, false, false, true, true, cloture + "\r\n" + T("WinAffCoursAttentionCoursFixe"),
         T("WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees") + confirmez},
        {1, true, true, false, 1, false, false, false, false, "", ""},
        // Several courses.
        {3, false, true, false, 0, false, false, true, false, "", seul},
        {3, false, false, false, 2, false, false, true, true, periode + "\r\n" + T("WinAffCoursAttentionCoursFixes"),
         T("WinAffCoursLesCoursSontModifiésSurPeriodeActive") + confirmez},
        {3, true, true, true, 0, false, false, true, true, cloture,
         T("WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees") + confirmez},
        {3, true, true, true, 0, true, false, true, true, cloture,
         T("WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees") + confirmez},
        {3, true, true, false, 0, false, false, true, false, "", seul},
        // The in-place label edit: the one-course rows, forced.
        {3, true, true, true, 0, true, true, true, true, cloture,
         T("WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees") + confirmez},
        {3, true, true, false, 0, true, true, false, false, "", ""},
    };
    for (const Cas& c : cas) {
        TSituationConfirmationCours s;
        s.Nombre = c.nombre;
        s.AnneeComplete = c.anneeComplete;
        s.TousDansPeriode = c.tousDedans;
        s.SurSemainesCloturees = c.clotures;
        // The count is derived from the flag: true gives one closed period, false gives none. Both
        // labels are set in all rows, so a row expecting an empty title also proves that a label
        // is not shown without its cause.
        s.PeriodesCloturees = c.clotures ? 1 : 0;
        s.LibellesCloturees = "T1";
        s.LibellePeriodeActive = "T2";
        s.Fixes = c.fixes;
        s.EnPlace = c.enPlace;
        const TConfirmationCours q =
            ComposerConfirmationCours(s, c.libelle ? TextesLibelleCours() : TextesModificationCours());
        // The rows have no name, so the count, title and text tell which one failed.
        SCOPED_TRACE(std::to_string(c.nombre) + " " + c.titre + " / " + c.texte);
        EXPECT_EQ(q.Poser, c.poser);
        EXPECT_EQ(q.Forcee, c.forcee);
        EXPECT_EQ(q.Titre, c.titre);
        EXPECT_EQ(q.Texte, c.texte);
    }
    // Two closed periods are counted here, yet the expected text is the one of the active period:
    // with AnneeComplete false and a course sticking out, that sentence is the one chosen. It also
    // checks that the alternation texts bring their own wording.
    TSituationConfirmationCours deux;
    deux.Nombre = 2;
    deux.AnneeComplete = false;
    deux.TousDansPeriode = false;
    deux.PeriodesCloturees = 2;
    deux.LibellePeriodeActive = "T2";
    EXPECT_EQ(ComposerConfirmationCours(deux, TextesAlternanceCours()).Texte,
              T("WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive") + confirmez);
}

// Adds two disciplines and two sites to the common fixture. Each number is read from the current
// record right after its creation, so a read must stay before the next creation in the same table.
class AffCours : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        ASSERT_TRUE(CreerDiscipline("MATH"));
        math = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(CreerDiscipline("LETT"));
        lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(CreerSite("Nord"));
        nord = XiNumeroCourant(HandleSites());
        ASSERT_TRUE(CreerSite("Sud"));
        sud = XiNumeroCourant(HandleSites());
    }
    uint32_t math = 0, lettres = 0, nord = 0, sud = 0;
};

TEST_F(AffCours, ATrimesterActiveChangesOnlyItsPartOfAYearLongCourse)
{
    const uint32_t cours = CoursDe(trimestres);
    // The course starts on LETT so that the two halves can be told apart afterwards: the changed
    // part must hold MATH, the rest must still hold LETT.
    Changer(cours, [&](TCours& c) { c.Discipline = lettres; });
    Activer(t2);
    Selectionner({cours});
    PreferencesUtilisateur().AfficherConfirmations = false;
    MessagesEnregistres messages(ResultatMessage::Oui);
    choix = {"MATH"};
    ModifierDisciplineCours();
    // The active-period box is forced: asked although confirmations are off.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursPeriodeActive") + " T2");
    EXPECT_TRUE(messages.Recus[0].Afficher);
    const std::vector<uint32_t> autres = Morceaux(cours);
    ASSERT_EQ(autres.size(), 1u);
    // The selected record keeps its number and shrinks to the weeks of T2, 13 to 30. The rest of
    // the year, weeks 1 to 12 and 31 to 52, goes to a single new course although the two ranges do
    // not touch.
    EXPECT_EQ(Lu(cours).DomainePotentiel, Semaines(13, 30));
    EXPECT_EQ(+Lu(cours).Discipline, math);
    EXPECT_EQ(Lu(autres[0]).DomainePotentiel, Semaines(1, 12) | Semaines(31, 52));
    EXPECT_EQ(+Lu(autres[0]).Discipline, lettres);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{cours});
}

TEST_F(AffCours, AValueEveryCourseAlreadyHasChangesNothingAndSaysNothing)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    Changer(a, [&](TCours& c) { c.Site = nord; });
    Changer(b, [&](TCours& c) { c.Site = nord; });
    // Copies taken before the command. Comparing whole records byte by byte also catches a change
    // in a field that the test does not name.
    const TCours avantA = Lu(a), avantB = Lu(b);
    Selectionner({a, b});
    MessagesEnregistres messages(ResultatMessage::Oui);
    choix = {"Nord"};
    ModifierSiteCours();
    EXPECT_EQ(messages.Nombre(), 0u);
    // The chooser did open once, so the command stops after the choice, when it finds that both
    // courses already have Nord.
    EXPECT_EQ(demandes.size(), 1u);
    EXPECT_EQ(std::memcmp(&Lu(a), &avantA, sizeof(TCours)), 0);
    EXPECT_EQ(std::memcmp(&Lu(b), &avantB, sizeof(TCours)), 0);
    // A cancelled chooser neither asks nor changes.
    choix.clear();
    ModifierSiteCours();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_FALSE(ChoixCoursValide());
}

TEST_F(AffCours, AFathersNewSiteReachesOnlyTheSonsThatHeldItsOldOne)
{
    // The three courses cover the cases of the rule: the father, a son with the father's site
    // Nord, and a son with its own site Sud. Only the father is selected, so a change in a son can
    // come only through the family.
    const uint32_t pere = CoursDe(trimestres), suit = CoursDe(trimestres), garde = CoursDe(trimestres);
    Famille(pere, suit);
    Famille(pere, garde);
    Changer(pere, [&](TCours& c) { c.Site = nord; });
    Changer(suit, [&](TCours& c) { c.Site = nord; });
    Changer(garde, [&](TCours& c) { c.Site = sud; });
    Selectionner({pere});
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Choosing the "none" entry is a real choice: it stores site 0, and ChoixCoursValide answers
    // true at the end, unlike after a cancelled chooser.
    choix = {T("WinCoursAucun")};
    ModifierSiteCours();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(+Lu(pere).Site, 0u);
    EXPECT_EQ(+Lu(suit).Site, 0u);
    EXPECT_EQ(+Lu(garde).Site, sud);
    EXPECT_TRUE(ChoixCoursValide());
}

TEST_F(AffCours, CoursesThatAlreadyHadTheAlternationAreReportedUnchanged)
{
    ASSERT_TRUE(CreerAlternance("A1", 1, 1, S::Toutes()));
    ASSERT_TRUE(CreerAlternance("A2", 2, 1, S::Toutes()));
    // Creating A2 last makes it the current alternation, so this read must come before another one
    // is created.
    const uint32_t a2 = AlternanceCourante();
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    Changer(c, [&](TCours& x) { x.Alternance = a2; });
    Selectionner({a, b, c});
    MessagesEnregistres messages(ResultatMessage::Oui);
    choix = {"A2"};
    ModifierAlternanceCours();
    EXPECT_EQ(+Lu(a).Alternance, a2);
    EXPECT_EQ(+Lu(b).Alternance, a2);
    // After the command the selection holds just the courses that changed; c, which already had
    // A2, is dropped from it.
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{a, b}));
    // The first message is the question, the second the report. "(1/3)" reads as one course left
    // unchanged out of the three selected.
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursConfirmezModificationTouteLaSelection"));
    EXPECT_EQ(messages.Recus[1].Texte, T("WinAffCoursDesCoursPasModifies") + " (1/3)");
}

TEST_F(AffCours, ALoneCourseOfACalendarWithoutTheActivePeriodGetsTheReportAlone)
{
    // T2 is a period of the trimesters, so a course of the semester calendar has no part in it and
    // is filtered out.
    const uint32_t cours = CoursDe(semestres);
    Activer(t2);
    Selectionner({cours});
    const TCours avant = Lu(cours);
    MessagesEnregistres messages(ResultatMessage::Oui);
    choix = {"MATH"};
    ModifierDisciplineCours();
    // The filter runs before the chooser: once the list is empty no value is asked for, and the
    // report is the only message, with just an OK button.
    EXPECT_TRUE(demandes.empty());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "\r\n\r\n" + T("WinAffCoursCoursNonTraites") + "\r\n ( 1 " +
                                            T("WinAffCoursCoursDuCalendrier") + "Semestres )");
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_EQ(std::memcmp(&Lu(cours), &avant, sizeof(TCours)), 0);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(AffCours, AClosedPeriodIsNamedInAForcedBoxAndItsWeeksKeepTheirValue)
{
    // Two courses receive the Yes, the third is kept for the No at the end.
    const uint32_t cours = CoursDe(trimestres), autre = CoursDe(trimestres), refuse = CoursDe(trimestres);
    Cloturer(t1);
    Selectionner({cours, autre});
    // With confirmations switched off, a box that is still displayed shows that it was forced.
    PreferencesUtilisateur().AfficherConfirmations = false;
    MessagesEnregistres messages(ResultatMessage::Oui);
    choix = {"MATH"};
    ModifierDisciplineCours();
    // Only the first message matters here, so later ones are allowed.
    ASSERT_GE(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursPeriodeCloturee") + " T1");
    EXPECT_TRUE(messages.Recus[0].Afficher);
    for (uint32_t c : {cours, autre}) {
        // Closing T1 splits each course: the selected record keeps the open weeks 13 to 52 and
        // takes MATH, while one new course receives weeks 1 to 12 with the former discipline.
        EXPECT_EQ(Lu(c).DomainePotentiel, Semaines(13, 52));
        EXPECT_EQ(+Lu(c).Discipline, math);
        const std::vector<uint32_t> fermes = Morceaux(c);
        ASSERT_EQ(fermes.size(), 1u);
        EXPECT_EQ(Lu(fermes[0]).DomainePotentiel, Semaines(1, 12));
        EXPECT_NE(+Lu(fermes[0]).Discipline, math);
    }
    // A No keeps everything.
    const uint32_t avant = NombreCours();
    // The number of courses is compared as well as the record, because a split made before the
    // answer would add a course.
    const TCours lu = Lu(refuse);
    Selectionner({refuse});
    messages.Repondre({ResultatMessage::Non});
    choix = {"LETT"};
    ModifierDisciplineCours();
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(std::memcmp(&Lu(refuse), &lu, sizeof(TCours)), 0);
}

TEST_F(AffCours, TheFilterCountsTheCoursesOfOtherCalendarsAndOfClosedPeriods)
{
    const uint32_t ouvert = CoursDe(trimestres), autre = CoursDe(semestres);
    // These two lie entirely inside T1, whereas ouvert runs over the whole year.
    const uint32_t ferme1 = CoursDe(trimestres, Semaines(1, 12)), ferme2 = CoursDe(trimestres, Semaines(1, 12));
    Cloturer(t1);
    Activer(t1);
    std::vector<uint32_t> liste{ouvert, autre, ferme1, ferme2};
    std::string texte;
    // With T1 both closed and active, ouvert has no open week in the active period either. It
    // joins ferme1 and ferme2 in the second count: 1 course of another calendar plus 3 closed ones
    // gives 4.
    EXPECT_EQ(FiltrerCoursNonTraitables(liste, texte), 4u);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(texte, "\r\n\r\n" + T("WinAffCoursCoursNonTraites") + "\r\n ( 1 " + T("WinAffCoursCoursDuCalendrier") +
                         "Semestres )\r\n ( 3 " + T("WinAffCoursCoursOntSeancesPeriodesCloturees") + " )");
    Activer(t2);
    liste = {ouvert, ferme1};
    texte.clear();
    // With T2 active, ouvert has open weeks again and stays in the list, in place of being
    // counted. Only ferme1 is removed, and a count of 1 uses a different key from the count of 3
    // above.
    EXPECT_EQ(FiltrerCoursNonTraitables(liste, texte), 1u);
    EXPECT_EQ(liste, std::vector<uint32_t>{ouvert});
    EXPECT_EQ(texte, "\r\n\r\n" + T("WinAffCoursCoursNonTraites") + "\r\n ( 1 " +
                         T("WinAffCoursCoursSeancesPeriodesCloturees") + " )");
}

TEST_F(AffCours, AnInterClassChangeOnTheExtractedCoursesLeavesTheSonsAlone)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres), simple = CoursDe(trimestres);
    Famille(pere, fils);
    // The son is put in the extraction on purpose: its value staying at 0 then comes from its
    // being a son, not from its being left out.
    Changer(fils, [](TCours& c) { c.EstExtrait = 1; });
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Nothing is selected in this test. With false as second argument the command works on the
    // extracted courses, as the confirmation text shows.
    ModifierInterClasseCours(true, false);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursConfirmezModificationCoursExtraits"));
    EXPECT_EQ(+Lu(pere).AvecInterClasse, 1);
    EXPECT_EQ(+Lu(simple).AvecInterClasse, 1);
    EXPECT_EQ(+Lu(fils).AvecInterClasse, 0);
}

} // namespace test_aff_cours
