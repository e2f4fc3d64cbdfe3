/*
 * Drives the list of courses that take place during the chosen council session, and the priority
 * each of them may have over the councils. The fixture creates a session and two councils sharing
 * one teacher; a test adds courses, then opens the display, which reads the chosen session.
 * Selections made in the list reach the shared course context, and priority changes are read back
 * from the stored data and not from the screen. The session choice, the selection and the context
 * outlive a display, so TearDown clears them before the base fixture goes.
 */
#include "councils/EcoleConseils.h"
#include "councils/ui/SessionChoisie.h"

#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/ui/FicChoixAffectationPrioriteCours.h"
#include "councils/ui/FicheAffichageCoursGenantSession.h"
#include "councils/ui/WinPlCns.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace test_cours_genants_fenetre {

using vok::test::AffichageDeTest;

class CoursGenantsFenetreTest : public vok::test::EcoleConseils {
protected:
    CoursGenantsFenetreTest() : EcoleConseils(26) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        // One week from Monday 2 December, the timetable places 4 to 11 of each day.
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        // The session is chosen globally and not passed to the display, so this has to happen
        // before a test opens one.
        vok::test::ChoisirSessionConseil(session);
        prof = Professeur("DUPONT");
        autre = Professeur("MARTIN");
        classeA = Classe("3A");
        classeB = Classe("3B");
        // The same teacher sits on both councils, so one course of his concerns both of them and
        // must still give a single row. The other teacher belongs to neither.
        conseilA = Conseil(session, classeA, {{prof, true}});
        conseilB = Conseil(session, classeB, {{prof, true}});
        // The replacement notes the message and runs the work at once. Without the call to
        // travail, whatever is wrapped in the wait window would never be done.
        Installer(CrochetsDeLaPatience().Executer, [this](const std::string& message, const std::function<void()>& travail) {
            attentes.push_back(message);
            travail();
        });
    }
    void TearDown() override
    {
        vok::test::ChoisirSessionConseil(0);
        // Genre 7 is the selection that the large selection test finds in step with the course
        // context, so both are emptied here.
        ViderSelectionGenre(7);
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
        EcoleConseils::TearDown();
    }
    static TFicheAffichageCoursGenantSession* Fiche(const AffichageDeTest& a)
    {
        // Pending events are handled first, so that work queued by the opening is done before the
        // sheet is read. The cast gives null when another sheet is shown, which the callers assert
        // against.
        QApplication::processEvents();
        return dynamic_cast<TFicheAffichageCoursGenantSession*>(a.Fiche());
    }
    // The rows (from 1) of these courses selected, as the user's clicks leave the list.
    static void Selectionner(TFicheAffichageCoursGenantSession& f, const std::vector<uint32_t>& cours)
    {
        TQxSkinListe& l = *f.ListeCoursSession();
        l.ViderSelection();
        for (const uint32_t k : cours) {
            const auto& lignes = f.Lignes();
            const auto i = std::find(lignes.begin(), lignes.end(), k);
            // A fatal assertion leaves this helper only, not the test that called it; the
            // selection handler is then not reached.
            ASSERT_NE(i, lignes.end()) << "cours " << k;
            l.SelectionnerLigne(uint32_t(i - lignes.begin() + 1));
        }
        // The handler is called once, after the last row is selected, so that 60 courses arrive as
        // one change and not as 60.
        f.ListeCoursSessionSurSelection();
    }
    // A press and a release on the priority cell of a data row (from 1), then what the release posts.
    static void CliquerCellulePriorite(TFicheAffichageCoursGenantSession& f, uint32_t ligne)
    {
        TVokStringList& l = *f.ListeCoursSession()->Liste();
        // Shown, as the user sees it: a hidden list takes no click.
        l.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(l.window()));
        // List columns count from 1 and grid columns from 0, hence the - 1. The row below also
        // skips the fixed rows: data row 1 is grid row 1 under one fixed row, and grid row 2 under
        // two.
        const int32_t colonne = f.ListeCoursSession()->PositionAffichageColonne(f.ListeCoursSession()->IndiceColonne("3")) - 1;
        const QPoint centre = l.RectangleCellule(colonne, int32_t(ligne) + l.FixedRows() - 1).center();
        // The click goes to the viewport, which receives the mouse in a Qt scrolling view and
        // whose coordinates the cell rectangle uses.
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
    }
    uint32_t Ligne(const TFicheAffichageCoursGenantSession& f, uint32_t cours) const
    {
        const auto& lignes = f.Lignes();
        // A course that is not in the list yields the number of rows plus one, a row that does not
        // exist, so callers pass only listed courses.
        return uint32_t(std::find(lignes.begin(), lignes.end(), cours) - lignes.begin() + 1);
    }
    bool Prioritaire(uint32_t cours) const { return CoursEstGenantPourSession(cours, session); }

    uint32_t session = 0, prof = 0, autre = 0, classeA = 0, classeB = 0, conseilA = 0, conseilB = 0;
    std::vector<std::string> attentes;
};

TEST_F(CoursGenantsFenetreTest, WithoutSessionOnlyTheMessageShows)
{
    // Replaces the choice made by SetUp; 0 stands for no session. It must precede the display.
    vok::test::ChoisirSessionConseil(0);
    AffichageDeTest affichage("CONS", "CONS", "LISTE");
    TFicheAffichageCoursGenantSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr) << "l'affichage des cours gênants est resté désactivé";
    EXPECT_TRUE(CoursGenantSessionAffiche());
    EXPECT_TRUE(faits_fenetres::CoursGenantSessionAffiche());
    EXPECT_FALSE(f->PanelMessageCoursSession()->isHidden());
    EXPECT_EQ(f->PanelMessageCoursSession()->Caption().toStdString(), TraduireCle("FicAffCoursGenantSessionMessage"));
    EXPECT_TRUE(f->ListeCoursSession()->isHidden());
    EXPECT_TRUE(f->Lignes().empty());
}

TEST_F(CoursGenantsFenetreTest, EachCourseTakingPlaceInTheSessionIsOneRowAndReadingWritesNothing)
{
    // Monday's first session places; the teacher sits on both councils.
    const uint32_t partage = Cours({{GenreRessource::Professeur, prof}}, 4);
    // The timetable counts 16 places a day, so 16 + 6 is place 6 of Tuesday, inside the daily
    // window of 4 to 11.
    const uint32_t classe = Cours({{GenreRessource::Classe, classeB}}, 16 + 6);
    // Before the session's day window, of a teacher of no council, not placed.
    const uint32_t avant = Cours({{GenreRessource::Professeur, prof}}, 0);
    Cours({{GenreRessource::Professeur, autre}}, 4);
    Cours({{GenreRessource::Professeur, prof}});
    ASSERT_TRUE(ChangerEstGenant(session, classe, false));
    // Counted after the change above, so that its own record is already included in the starting
    // number.
    const uint32_t enregistrements = NombreCoursGenantsSession();
    AffichageDeTest affichage("CONS", "CONS", "LISTE");
    TFicheAffichageCoursGenantSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->PanelMessageCoursSession()->isHidden());
    EXPECT_FALSE(f->ListeCoursSession()->isHidden());
    EXPECT_EQ(f->Session(), session);
    // Sorted on a copy because the display order is not the point yet. Course numbers grow with
    // creation, which puts partage before classe.
    std::vector<uint32_t> lignes = f->Lignes();
    std::sort(lignes.begin(), lignes.end());
    EXPECT_EQ(lignes, (std::vector<uint32_t>{partage, classe}));
    EXPECT_EQ(std::count(f->Lignes().begin(), f->Lignes().end(), avant), 0);
    // Two fixed rows plus one row for each of the two courses.
    EXPECT_EQ(f->ListeCoursSession()->Liste()->RowCount(), 2 + 2);
    const std::string titre = f->TitreCoursSession()->Caption().toStdString();
    EXPECT_EQ(titre, "T1 - " + TraduireCle("FicAffCoursGenantSessionCoursDansSession"));

    // Sorting on the priority column puts the priority course first; neither the sort nor the paint writes.
    f->ListeCoursSession()->AffecterColonneDeTri(1, "3");
    // Setting the sort column does not reorder the rows by itself here; the handler is called as
    // after a click on the header. At this point partage has priority and classe does not.
    f->ListeCoursSessionSurTrierColonnes();
    EXPECT_EQ(f->CodeTri(), CodeTriPriorite);
    EXPECT_EQ(f->Lignes(), (std::vector<uint32_t>{partage, classe}));
    // The priorities are exchanged, and the rows follow at the next sort. These two changes
    // account for the single extra record expected at the end, so sorting and painting must add
    // none.
    ASSERT_TRUE(ChangerEstGenant(session, classe, true));
    ASSERT_TRUE(ChangerEstGenant(session, partage, false));
    f->ListeCoursSessionSurTrierColonnes();
    EXPECT_EQ(f->Lignes(), (std::vector<uint32_t>{classe, partage}));
    vok::test::Capturer(*f->ListeCoursSession(), QStringLiteral("cours-genants"));
    EXPECT_EQ(NombreCoursGenantsSession(), enregistrements + 1);
}

TEST_F(CoursGenantsFenetreTest, ALargeSelectionChangeRunsUnderTheWaitWindow)
{
    std::vector<uint32_t> cours;
    // The places run through 4, 6, 8 and 10, all on Monday and inside the window: i = 5 gives 4 +
    // 2 * 1 = 6. Many courses share a place, and each still has its own row.
    for (int32_t i = 0; i < 60; ++i)
        cours.push_back(Cours({{GenreRessource::Professeur, prof}}, 4 + 2 * uint32_t(i % 4)));
    AffichageDeTest affichage("CONS", "CONS", "LISTE");
    TFicheAffichageCoursGenantSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Lignes().size(), 60u);
    // Drops anything the opening may have announced, so that only the selection changes are
    // counted.
    attentes.clear();
    // Ten courses pass without the wait window and sixty bring it up, so the limit lies somewhere
    // between the two.
    Selectionner(*f, std::vector<uint32_t>(cours.begin(), cours.begin() + 10));
    EXPECT_TRUE(attentes.empty());
    EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, 10u);
    // Emptied first, so that the next change goes from no course to all sixty.
    Selectionner(*f, {});
    Selectionner(*f, cours);
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("FicAffCoursGenantSessionSelectionEnCours")});
    EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, 60u);
    EXPECT_EQ(InfosGenre(7).Selection.Nombre, 60u);
}

TEST_F(CoursGenantsFenetreTest, TheDialogOptionsOfTheSelectionFollowTheSelectedCount)
{
    struct Cas {
        int32_t selectionnes;
        bool actives;
        const char* affecter;
        const char* enlever;
    };
    // Zero, one and several each have their own wording, and only zero disables the two options.
    const Cas cas[] = {
        {0, false, "FicChoixAffectationPrioriteCoursAffecter0Selection", "FicChoixAffectationPrioriteCoursEnlever0Selection"},
        {1, true, "FicChoixAffectationPrioriteCoursAffecter1Selection", "FicChoixAffectationPrioriteCoursEnlever1Selection"},
        {3, true, "FicChoixAffectationPrioriteCoursAffecterSelection", "FicChoixAffectationPrioriteCoursEnleverSelection"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.selectionnes);
        // A new dialog for each row, so that no state is carried over from the previous count.
        TFicheChoixAffectationPrioriteCours fiche;
        fiche.SetSelection(c.selectionnes);
        EXPECT_EQ(fiche.BtnAffecterAuxCoursSelectionnes->isEnabled(), c.actives);
        EXPECT_EQ(fiche.BtnEnleverAuxCoursSelectionnes->isEnabled(), c.actives);
        EXPECT_EQ(fiche.BtnAffecterAuxCoursSelectionnes->Caption(), TexteTraduit(c.affecter));
        EXPECT_EQ(fiche.BtnEnleverAuxCoursSelectionnes->Caption(), TexteTraduit(c.enlever));
    }
}

TEST_F(CoursGenantsFenetreTest, ThePencilTakesEveryCourseOffPriority)
{
    const uint32_t c1 = Cours({{GenreRessource::Professeur, prof}}, 4);
    const uint32_t c2 = Cours({{GenreRessource::Classe, classeA}}, 20);
    AffichageDeTest affichage("CONS", "CONS", "LISTE");
    TFicheAffichageCoursGenantSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    // Nothing has set these priorities: a course that takes place in the session has priority
    // until it is taken away.
    ASSERT_TRUE(Prioritaire(c1) && Prioritaire(c2));
    // Starts at true so that the later check for false also proves that the dialog was reached.
    bool optionsActives = true;
    const int n = vok::test::RepondreAuxModales([&] { f->BoutonModifierPrioritesClick(); }, [&](QWidget& modale) {
        // A cast to a reference throws on any other dialog, where a pointer would give null.
        auto& d = dynamic_cast<TFicheChoixAffectationPrioriteCours&>(modale);
        // No row selected; the dialog opens on "every course made priority".
        optionsActives = d.BtnAffecterAuxCoursSelectionnes->isEnabled();
        EXPECT_TRUE(d.BtnAffecterATousLesCours->Checked());
        d.BtnEnleverATousLesCours->SetChecked(true);
        d.BtnValider->Cliquer();
    });
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(optionsActives);
    EXPECT_FALSE(Prioritaire(c1));
    EXPECT_FALSE(Prioritaire(c2));
    // And back through the routine of the Placement menu's command for the whole session.
    ChangerPrioriteCoursGenantsSessionCourante(true, true);
    EXPECT_TRUE(Prioritaire(c1));
    EXPECT_TRUE(Prioritaire(c2));
}

TEST_F(CoursGenantsFenetreTest, AClickOnAPriorityCellTurnsTheSelectedCoursesOverButNeverUnderAPlacedCouncil)
{
    const uint32_t c1 = Cours({{GenreRessource::Professeur, prof}}, 4);
    const uint32_t c2 = Cours({{GenreRessource::Professeur, prof}}, 8);
    const uint32_t c3 = Cours({{GenreRessource::Classe, classeB}}, 16 + 6);
    // Makes the selection mixed, c1 and c3 with priority and c2 without, to tell a common new
    // state from a change course by course.
    ASSERT_TRUE(ChangerEstGenant(session, c2, false));
    AffichageDeTest affichage("CONS", "CONS", "LISTE");
    TFicheAffichageCoursGenantSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    Selectionner(*f, {c1, c2, c3});
    // The clicked course decides for the whole selection: c1 has priority, so all three lose it,
    // and c2, which had none, is not turned back on.
    f->CliquerPriorite(Ligne(*f, c1));
    EXPECT_FALSE(Prioritaire(c1));
    EXPECT_FALSE(Prioritaire(c2));
    EXPECT_FALSE(Prioritaire(c3));
    // The mouse on the cell of c3: its row alone selected, and its priority back.
    CliquerCellulePriorite(*f, Ligne(*f, c3));
    // A real click replaces the selection of three by the clicked row, which is why c2 keeps its
    // state below.
    EXPECT_EQ(f->ListeCoursSession()->NombreLignesSelectionnees(), 1);
    EXPECT_TRUE(Prioritaire(c3));
    EXPECT_FALSE(Prioritaire(c2));

    // The council of 3A placed on Monday's first places: c1 stays off priority, the others take it.
    Placer(conseilA, 0);
    Selectionner(*f, {c1, c2, c3});
    // Now c2 has no priority, so the click gives it to the selection. Session place 0 is timetable
    // place 4, where c1 lies, so c1 is refused; c2 at place 8 and c3 on Tuesday are clear of the
    // council.
    f->CliquerPriorite(Ligne(*f, c2));
    EXPECT_FALSE(Prioritaire(c1));
    EXPECT_TRUE(Prioritaire(c2));
    EXPECT_TRUE(Prioritaire(c3));
}

TEST_F(CoursGenantsFenetreTest, InConsultationThePriorityColumnHasNoPencilAndTakesNoClick)
{
    const uint32_t c1 = Cours({{GenreRessource::Professeur, prof}}, 4);
    DroitsConsultation droits{};
    // All rights start as false. This one is granted so that the councils display can be opened in
    // consultation.
    droits.AccesConseils = true;
    vok::test::ConsultationDeTest consultation(droits);
    ASSERT_TRUE(consultation.Accepte());
    AffichageDeTest affichage("CONS", "CONS", "LISTE");
    TFicheAffichageCoursGenantSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    TQxSkinListe& l = *f->ListeCoursSession();
    // One fixed row instead of the two found outside consultation, which also shifts the cell that
    // the click helper aims at.
    EXPECT_EQ(l.Liste()->FixedRows(), 1);
    Selectionner(*f, {c1});
    CliquerCellulePriorite(*f, 1);
    // The course had priority by default, so a click that was taken would have removed it.
    EXPECT_TRUE(Prioritaire(c1));
}

} // namespace test_cours_genants_fenetre
