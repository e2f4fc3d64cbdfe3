// The export status and print-mode settings of the courses: what their cells show, the status command with
// its chooser, questions and report, and the two print commands with the courses they keep, their choosers,
// their questions and the selection they leave.

#include "FixtureCommandesCours.h"

#include "courses/StatutsExportCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"

#include <gtest/gtest.h>

namespace test_statuts_export {

using namespace vok::test;

// Shortens the dictionary lookup. Expected texts go through the same keys as the commands, so the
// tests do not depend on the wording.
std::string T(std::string_view cle) { return TraduireCle(cle); }

TEST(CellulesStatutExport, PicturesFollowTheStatusAndTheBlockers)
{
    // One status with one mask of blockers, and the picture and two marks the cell must show for
    // them.
    struct Cas {
        uint8_t statut;
        uint16_t bloqueurs;
        const char* gauche;
        bool information, detail;
    };
    // The same bit can count for one status and not for another: 0x10 turns the picture red at
    // status 0 but changes nothing at status 1. Status 2 shows the cross whatever the mask, and
    // 0x4000 has no visible effect.
    const Cas cas[] = {
        {2, 0x16D, "CocheCroixRouge", false, false},
        {2, 0x2000, "CocheCroixRouge", false, false},
        {0, 0, "CoursExportSVCours&Service", false, false},
        {0, 0x10, "CoursExportSVCours&ServiceRouge", true, false},
        {0, 0x40, "CoursExportSVCours&ServiceRouge", true, false},
        {0, 0x200, "CoursExportSVCours&ServiceRouge", true, false},
        {1, 0x10, "CoursExportSVCours", false, false},
        {1, 0x282, "CoursExportSVCoursRouge", true, false},
        {1, 0x2000, "CoursExportSVCours", false, true},
        {0, 0x400, "CoursExportSVCours&Service", false, true},
        // A blocker hides the detail arrow.
        {0, 0x2010, "CoursExportSVCours&ServiceRouge", true, false},
        {1, 0x2001, "CoursExportSVCoursRouge", true, false},
        {0, 0x4000, "CoursExportSVCours&Service", false, false},
    };
    for (const Cas& c : cas) {
        // Names the failing case by its status and its mask in decimal, so 0x16D appears as 365.
        SCOPED_TRACE(std::to_string(c.statut) + " " + std::to_string(c.bloqueurs));
        const TImagesStatutExport i = ImagesStatutExportSolvane(c.statut, c.bloqueurs);
        // Gauche is a C string, so it is compared by content; comparing the pointers would prove
        // nothing about the text.
        EXPECT_STREQ(i.Gauche, c.gauche);
        EXPECT_EQ(i.Information, c.information);
        EXPECT_EQ(i.Detail, c.detail);
    }
    // The STS scale is not the Solvane one: here 0 and 1 share a picture, 2 has its own and the
    // red cross comes at 3, whereas Solvane shows it at 2.
    EXPECT_STREQ(ImagesStatutExportSTS(0, 0).Gauche, "CoursExportSTSExportable");
    EXPECT_STREQ(ImagesStatutExportSTS(1, 0).Gauche, "CoursExportSTSExportable");
    EXPECT_STREQ(ImagesStatutExportSTS(2, 0).Gauche, "CoursExportSTSNonExportable");
    EXPECT_STREQ(ImagesStatutExportSTS(3, 0).Gauche, "CocheCroixRouge");
    EXPECT_FALSE(ImagesStatutExportSTS(1, 0).Information);
    EXPECT_TRUE(ImagesStatutExportSTS(2, 0x20).Information);

    // The print value is a set of flags: 1 checks the box, 3 (1 + 2) adds the groups text and 5 (1
    // + 4) the parts text. With 1 alone the text is null, not empty.
    EXPECT_FALSE(ImpressionMonoBlocCellule(0).Coche);
    EXPECT_TRUE(ImpressionMonoBlocCellule(1).Coche);
    EXPECT_EQ(ImpressionMonoBlocCellule(1).Texte, nullptr);
    EXPECT_STREQ(ImpressionMonoBlocCellule(3).Texte, "WinConstGroupes");
    EXPECT_STREQ(ImpressionMonoBlocCellule(5).Texte, "WinConstParties");
    // The teachers' mode is a plain number, not flags: 0 gives no key at all, then 1, 2 and 3 give
    // classes, parts and groups.
    EXPECT_EQ(CleImpressionSeancesProfs(0), nullptr);
    EXPECT_STREQ(CleImpressionSeancesProfs(1), "WinCoursClasses");
    EXPECT_STREQ(CleImpressionSeancesProfs(2), "WinCoursParties");
    EXPECT_STREQ(CleImpressionSeancesProfs(3), "WinCoursGroupes");
}

// Replaces both choosers with scripted answers and prepares one father with two sons and one
// simple course. A test sets statutChoisi or ligneChoisie before calling a command, then reads the
// courses, the recorded choosers and the messages.
class StatutsExportCours : public FixtureCommandesCours {
protected:
    // The base fixture must be set up first, since the courses below are created in what it
    // prepares.
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // Stand for the choosers of the course list window (courses/ui, not started by the core's tests).
        Installer(CrochetsDesStatutsExportCours().ChoisirStatut, [this](uint8_t& statut) {
            // Counted before the answer is looked at, so a cancelled chooser counts as opened.
            ++choixStatut;
            // A negative choice plays a cancel: the hook returns false and leaves the status
            // untouched.
            if (statutChoisi < 0)
                return false;
            statut = uint8_t(statutChoisi);
            return true;
        });
        // Titles pile up over the calls while the offered lines are replaced, so a test reads
        // titresChoix.back() together with choixOfferts for the latest chooser. An empty
        // titresChoix proves that none was opened.
        Installer(CrochetsDesStatutsExportCours().ChoisirDansListe,
                  [this](const std::string& titre, const std::vector<std::string>& textes, const TRectangleCellule&) {
                      titresChoix.push_back(titre);
                      choixOfferts = textes;
                      return ligneChoisie;
                  });
        // Father and sons must exist before Famille can link them.
        pere = CoursDe(0);
        fils1 = CoursDe(0);
        fils2 = CoursDe(0);
        Famille(pere, fils1);
        Famille(pere, fils2);
        simple = CoursDe(0);
    }
    // Reads the course again at each call, so it shows the state after the command and not an
    // earlier copy.
    static uint8_t Statut(uint32_t c) { return Lu(c).StatutExportationSolvane; }

    uint32_t pere = 0, fils1 = 0, fils2 = 0, simple = 0;
    // These are signed and wider than the status itself, so that -1 can mean a cancel; both
    // choosers cancel unless a test says otherwise.
    int32_t statutChoisi = -1, choixStatut = 0, ligneChoisie = -1;
    std::vector<std::string> titresChoix, choixOfferts;
};

TEST_F(StatutsExportCours, TheStatusReachesTheSonsAndSonsLeaveTheSelection)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // fils2 is not selected, so its change below can only come through its father; fils1 is
    // selected and must drop out of the selection.
    Selectionner({pere, fils1, simple});
    statutChoisi = 2;
    // The argument is false for the menu and true for the cell. The one-block print command takes
    // its first argument the other way round, true for the menu.
    ModifierStatutExportSolvane(false);
    EXPECT_EQ(Statut(pere), 2);
    EXPECT_EQ(Statut(fils1), 2);
    EXPECT_EQ(Statut(fils2), 2);
    EXPECT_EQ(Statut(simple), 2);
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{pere, simple}));
    // From the menu over the whole year, the one question without title.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursConfirmationModicationStatutExportationSolvane"));
    EXPECT_EQ(messages.Recus[0].Titre, "");
}

TEST_F(StatutsExportCours, CancelledAlreadyAtTheStatusOrAnsweredNoChangesNothing)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    Selectionner({simple});
    // statutChoisi is still -1 here: the chooser opens once, is cancelled, and no question
    // follows.
    ModifierStatutExportSolvane(false);
    EXPECT_EQ(choixStatut, 1);
    // Choosing the status the course already has ends the command before any question.
    statutChoisi = Statut(simple);
    ModifierStatutExportSolvane(false);
    EXPECT_EQ(messages.Nombre(), 0u);
    const uint8_t avant = Statut(simple);
    // Picks a status that differs from the present one, for instance 1 when it is 0, or 2 when it
    // is 1. Otherwise the command would stop before the question that has to be answered no.
    statutChoisi = avant == 1 ? 2 : 1;
    ModifierStatutExportSolvane(false);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(Statut(simple), avant);
}

TEST_F(StatutsExportCours, SonsOnlyOpenTheChooserAndReportNothingChanged)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    Selectionner({fils1, fils2});
    statutChoisi = 1;
    // Nothing selected can take the status by itself, yet the chooser opens first; the report
    // comes afterwards.
    ModifierStatutExportSolvane(true);
    EXPECT_EQ(choixStatut, 1);
    EXPECT_TRUE(messages.Contient(T("WinAffCoursAucunCoursModifie")));
    EXPECT_NE(Statut(fils1), 1);
}

TEST_F(StatutsExportCours, QuestionsFollowThePeriodAndWhereTheCommandRuns)
{
    statutChoisi = 1;
    {
        // The whole year from the menu, the confirmations off: no question at all.
        Installer(PreferencesUtilisateur().AfficherConfirmations, false);
        // The recorder would answer no, so the status can only change if no question was asked.
        MessagesEnregistres messages(ResultatMessage::Non);
        Selectionner({simple});
        ModifierStatutExportSolvane(false);
        EXPECT_EQ(Statut(simple), 1);
        EXPECT_EQ(messages.Nombre(), 0u);
    }
    {
        // From the cell over the whole year: nothing asked.
        MessagesEnregistres messages(ResultatMessage::Non);
        // The previous block left the course at 1; a new value is needed for the command to have
        // something to do.
        statutChoisi = 2;
        Selectionner({simple});
        ModifierStatutExportSolvane(true);
        EXPECT_EQ(Statut(simple), 2);
        // Only the absence of the confirmation is checked, so another message would not fail this
        // case.
        EXPECT_FALSE(messages.Contient(T("WinAffCoursConfirmationModicationStatutExportationSolvane")));
    }
    {
        // A partial active period: the forced box, worded by the number of courses.
        Installer(PreferencesUtilisateur().AfficherConfirmations, false);
        // The second trimester is only part of the year, while the status holds for the whole
        // course, so the user must confirm even with the preference off.
        Activer(t2);
        MessagesEnregistres messages(ResultatMessage::Non);
        // simple is at 2 by now, so 0 is a real change and the question is reached.
        statutChoisi = 0;
        // Two courses give the plural wording, DesCours; the single course further down gives
        // DuCours.
        Selectionner({simple, pere});
        ModifierStatutExportSolvane(true);
        // Stops the test before Recus[0] is read when no message was recorded.
        ASSERT_GE(messages.Nombre(), 1u);
        // The box is marked as forced, which is why the switched-off confirmations do not hide it.
        EXPECT_TRUE(messages.Recus[0].Afficher);
        EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursPeriodeActive") + " T2");
        EXPECT_EQ(messages.Recus[0].Texte,
                  T("WinAffCoursLeStatutExportationSolvaneNePeutEtre") + "\r\n" +
                      T("WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours"));
        // Answered no, the status stays at the 2 set in the previous block.
        EXPECT_EQ(Statut(simple), 2);
        // Clears the earlier box, so that Recus[0] is the one for the single course.
        messages.Effacer();
        Selectionner({simple});
        ModifierStatutExportSolvane(false);
        ASSERT_GE(messages.Nombre(), 1u);
        EXPECT_NE(messages.Recus[0].Texte.find(T("WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours")),
                  std::string::npos);
    }
}

TEST_F(StatutsExportCours, OneBlockOnlyForFathersWhoseSonsMatchTheirLength)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Sons and simple courses only: explained from the menu, the selection kept as it was.
    Selectionner({fils1, simple});
    // The first argument is true for the menu; the last is the print value to set, 5 here, while
    // -1 leaves the choice to the cell's chooser.
    ModifierImpressionMonoBloc(true, {}, 5);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursModificationImpossible"));
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursImpressionMonoBlocUniquementPossible"));
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{fils1, simple}));
    messages.Effacer();
    // From the cell the same says nothing.
    ModifierImpressionMonoBloc(false, {}, -1);
    // From the cell, a selection without a father ends before the chooser and without a message.
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_TRUE(titresChoix.empty());

    // N < N0: the question says how many of them can.
    Selectionner({pere, simple});
    // One father out of two courses: the question gives 1 of 2, the father takes the value 3, and
    // the report counts the simple course as the one not modified, 1/2.
    ModifierImpressionMonoBloc(true, {}, 3);
    EXPECT_EQ(Lu(pere).Impression, 3);
    EXPECT_EQ(Lu(simple).Impression, 0);
    EXPECT_TRUE(messages.Contient(TraduireCleFormat("WinAffCoursSeulsLesCoursAvecUnModeDeRepartitionStandart", {1, 2})));
    EXPECT_TRUE(messages.Contient(T("WinAffCoursConfirmationModicationImpressionMonoBlocUniquementPossible")));
    EXPECT_TRUE(messages.Contient(T("WinAffCoursDesCoursPasModifies") + " (1/2)"));

    // Every course already at the value.
    messages.Effacer();
    Selectionner({pere});
    ModifierImpressionMonoBloc(true, {}, 3);
    // With the father already at 3 there is a single message, the one saying so, and no question.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursImpressionMonoBlocTousLesCoursDejaBons"));
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursImpressionTitreTousLesCoursDejaBons"));
    Selectionner({simple});
    // The simple course already holds 0, but the answer is that the change is impossible: whether
    // a course can be printed as one block is tested before its present value.
    ModifierImpressionMonoBloc(true, {}, 0);
    EXPECT_TRUE(messages.Contient(T("WinAffCoursModificationImpossible")));

    // A son of another length: the father can no longer be printed as one block.
    Changer(fils2, [](TCours& c) { c.Duree = 3; });
    messages.Effacer();
    Selectionner({pere});
    ModifierImpressionMonoBloc(true, {}, 1);
    // The refused command leaves the value 3 set earlier in this test.
    EXPECT_EQ(Lu(pere).Impression, 3);
    EXPECT_TRUE(messages.Contient(T("WinAffCoursImpressionMonoBlocUniquementPossible")));
}

TEST_F(StatutsExportCours, TheCellChooserGivesTheFlagsAndCancelChangesNothing)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    struct Cas {
        int32_t ligne;
        uint8_t drapeaux;
    };
    // Rows 0 to 3 map to 5, 3, 1 and 0, so a row is not its value. Each value differs from the one
    // before, so every pass is a real change.
    for (const Cas& c : {Cas{0, 5}, Cas{1, 3}, Cas{2, 1}, Cas{3, 0}}) {
        Selectionner({pere});
        ligneChoisie = c.ligne;
        // The rectangle stands for the clicked cell, and -1 asks for the chooser, which answers
        // with the row set just above.
        ModifierImpressionMonoBloc(false, {10, 10, 35, 16}, -1);
        EXPECT_EQ(Lu(pere).Impression, c.drapeaux);
    }
    EXPECT_EQ(titresChoix.back(), T("WinaffcoursImprimerDansLesSeancesClasses"));
    ASSERT_EQ(choixOfferts.size(), 4u);
    EXPECT_EQ(choixOfferts[0], T("WinAffCoursRegrouperSeancesParties"));
    // From the cell over the whole year nothing is asked.
    for (const MessageRecu& m : messages.Recus)
        EXPECT_EQ(m.Texte.find(T("WinAffCoursConfirmationModicationImpressionMonoBloc")), std::string::npos);
    // A cancel must leave the 0 written by the last pass of the loop.
    ligneChoisie = -1;
    Selectionner({pere});
    ModifierImpressionMonoBloc(false, {10, 10, 35, 16}, -1);
    EXPECT_EQ(Lu(pere).Impression, 0);
}

TEST_F(StatutsExportCours, TeachersModeOnFathersOnly)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    struct Cas {
        int32_t ligne;
        uint8_t mode;
    };
    // The rows run against the modes: row 0 (groups) gives 3, row 1 (parts) 2 and row 2 (classes)
    // 1.
    for (const Cas& c : {Cas{0, 3}, Cas{1, 2}, Cas{2, 1}}) {
        // The simple course is selected beside the father to show that it is skipped, its mode
        // staying 0, and that this does not stop the father from changing.
        Selectionner({pere, simple});
        ligneChoisie = c.ligne;
        ModifierImpressionSeancesProfs(true, {});
        EXPECT_EQ(Lu(pere).TypeImpressionSeances, c.mode);
        EXPECT_EQ(Lu(simple).TypeImpressionSeances, 0);
    }
    EXPECT_EQ(titresChoix.back(), T("WinaffcoursImprimerDansLesSeancesprofesseurs"));
    EXPECT_EQ(choixOfferts, (std::vector<std::string>{T("WinAffCoursGroupes"), T("WinAffCoursParties"),
                                                      T("WinAffCoursClasses")}));
    EXPECT_TRUE(messages.Contient(TraduireCleFormat("WinAffCoursSeulsLesCoursAvecUnModeDeRepartition", {1, 2})));
    // Already at the mode: silent.
    messages.Effacer();
    Selectionner({pere});
    // ligneChoisie is still 2 from the loop, so the chooser gives mode 1, which the father already
    // has.
    ModifierImpressionSeancesProfs(true, {});
    EXPECT_EQ(messages.Nombre(), 0u);
    // Simple courses only.
    Selectionner({simple});
    ModifierImpressionSeancesProfs(true, {});
    EXPECT_TRUE(messages.Contient(T("WinAffCoursImpressionSeancesprofsUniquementPossible")));
    // The refused command leaves the selection as it was.
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{simple}));
}

TEST_F(StatutsExportCours, APartialPeriodForcesThePrintQuestion)
{
    Installer(PreferencesUtilisateur().AfficherConfirmations, false);
    Activer(t1);
    MessagesEnregistres messages(ResultatMessage::Non);
    Selectionner({pere});
    // From the menu with the value given, no chooser opens; the forced question is the only box,
    // and its no keeps the father at 0.
    ModifierImpressionMonoBloc(true, {}, 5);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Recus[0].Afficher);
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursPeriodeActive") + " T1");
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursLImpressionMonoBlocNePeutEtre") + "\r\n" +
                                           T("WinAffCoursConfirmezCetteImpressionMonoBlocSurToutesLesPeriodesDuCours"));
    EXPECT_EQ(Lu(pere).Impression, 0);
}

} // namespace test_statuts_export
