/*
 * Checks the planning grid of councils: its layout for sessions of different lengths and steps,
 * its hour titles, its course filter and the planning that follows one participant. The layout is
 * first tested on bare grids, then through the window, which follows the current session and reads
 * changed hours again when the relayout flag is set. Session, occupation, filter and flag are
 * global, so a test can change them, call Actualiser and read the grid. They outlive a display,
 * which is why the fixture resets the filter and the flag.
 */
#include "councils/ui/SemaineDeSessionChoisie.h"

#include "councils/WinDupliquerSession.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinParticipantConseil.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/SaisieHoraireTitre.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Dictionnaire.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cmath>
#include <string>
#include <vector>

namespace test_fiche_planning_conseil {

using vok::test::AffichageDeTest;

class FichePlanningConseilTest : public vok::test::SemaineDeSessionChoisie {
protected:
    FichePlanningConseilTest() : SemaineDeSessionChoisie(25) {}

    void SetUp() override
    {
        SemaineDeSessionChoisie::SetUp();
        FiltreOccupationPlanningConseils() = 0;
    }
    // A test stopped by an ASSERT may leave the filter or the relayout flag set; TearDown still
    // runs then and keeps them from the next test.
    void TearDown() override
    {
        FiltreOccupationPlanningConseils() = 0;
        RemiseEnPagePlanningConseil() = false;
        SemaineDeSessionChoisie::TearDown();
    }
    static TFicheAffichagePlanningConseil* Fiche(const AffichageDeTest& a)
    {
        QApplication::processEvents();
        return dynamic_cast<TFicheAffichagePlanningConseil*>(a.Fiche());
    }
    static std::vector<std::string> TitresLignes(const TPlanningConseils& g)
    {
        std::vector<std::string> titres;
        for (const auto& t : g.TitreLignes())
            titres.push_back(t.Texte.toStdString());
        return titres;
    }
    // The text is on a label inside the panel. findChild gives null when there is none, so this
    // may be called only on a panel that has its label.
    static std::string Message(const TFicheAffichagePlanningConseil& f)
    {
        return f.PanelMessage()->findChild<QLabel*>()->text().toStdString();
    }
};

// The inputs come first, then what is expected of the grid. A negative visibles means that the
// visible count is not checked.
struct CasMiseEnPage {
    const char* nom;
    int32_t placesParSequence, dureeParJour;
    double fin;
    int32_t largeur;
    int32_t lignes, colonnes, visibles, cellules, hauteurMinimale;
};

TEST_F(FichePlanningConseilTest, TheGridIsLaidOutForTheSession)
{
    // From 2 to 17 December 2024 there are twelve working days: 5 + 5 + 2. On 400 pixels only ten
    // are asked to be visible. The least row height does not follow the number of rows: two cases
    // have 8 rows, with 10 for a step of 4 and 5 for a step of 2.
    const CasMiseEnPage cas[] = {
        {"pas de 4", 4, 8, Date(2024, 12, 6), 900, 8, 5, 5, 4, 10},
        {"pas de 6", 6, 12, Date(2024, 12, 6), 900, 12, 5, 5, 6, 8},
        {"12 jours ouvrés sur 400 pixels", 2, 8, Date(2024, 12, 17), 400, 8, 12, 10, 2, 5},
        // No row and no column: the grid keeps the visible count it had.
        {"aucune place par jour", 2, 0, Date(2024, 12, 6), 900, 0, 0, -1, 2, 5},
    };
    for (const CasMiseEnPage& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t s = Session(c.nom, Date(2024, 12, 2), c.fin, c.dureeParJour);
        // Reading makes the session the current record; its step is changed there and must be
        // stored before the grid is laid out.
        ASSERT_TRUE(LireSessionConseil(s));
        SessionsConseil::Courant()->PlacesParSequence = c.placesParSequence;
        ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
        TPlanningConseils g;
        g.resize(c.largeur, 600);
        g.FixerSession(s);
        MettreEnPagePlanningConseils(g, s, c.largeur);
        EXPECT_EQ(g.RowCount(), c.lignes);
        EXPECT_EQ(g.ColCount(), c.colonnes);
        if (c.visibles >= 0)
            EXPECT_EQ(g.VisibleColDemande(), c.visibles);
        EXPECT_EQ(g.CellulesParLigne(), c.cellules);
        EXPECT_EQ(g.MinRowHeight(), c.hauteurMinimale);
        // There is one title more than rows, for the end of the last one: 8 rows give 9, and 0
        // rows still give 1.
        EXPECT_EQ(g.TitreLignes().size(), size_t(c.lignes + 1));
    }
    TPlanningConseils sans;
    MettreEnPagePlanningConseils(sans, 0, 900);
    EXPECT_EQ(sans.RowCount(), 20);
    EXPECT_EQ(sans.ColCount(), 6);
    EXPECT_EQ(sans.CellulesParLigne(), 2);
}

TEST_F(FichePlanningConseilTest, TheCouncilsPlanningShowsTheCurrentSessionWithItsHours)
{
    const std::string huit = TexteHeureMinute(8.0 / 24), neuf = TexteHeureMinute(9.0 / 24),
                      dix = TexteHeureMinute(10.0 / 24), midi = TexteHeureMinute(12.0 / 24);
    ASSERT_TRUE(FixerHoraireSession(session, 0, PositionPlage::Debut, 8.0 / 24));
    // The second sequence has no start time: its middle row shows its own.
    ASSERT_TRUE(FixerHoraireSession(session, 3, PositionPlage::Debut, 9.0 / 24));
    // An end hour is shown below its place: the end of place 7 is read on title 8, the ninth and
    // last.
    ASSERT_TRUE(FixerHoraireSession(session, 7, PositionPlage::Fin, 12.0 / 24));
    AffichageDeTest affichage("CONS", "CONS", "PLANNING");
    TFicheAffichagePlanningConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr) << "l'affichage du planning des conseils est resté désactivé";
    TPlanningConseils* g = f->Grille();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(PlanningConseilEntre());
    EXPECT_EQ(g->Session(), session);
    EXPECT_FALSE(g->isHidden());
    EXPECT_TRUE(f->PanelMessage()->isHidden());
    EXPECT_EQ(g->ColCount(), 5);
    EXPECT_EQ(g->RowCount(), 8);
    // With a step of 2 the sequences begin at rows 0, 2, 4 and 6. Row 3 is thus the middle of the
    // second one, and shows 9h because row 2 has no start hour.
    EXPECT_EQ(TitresLignes(*g), (std::vector<std::string>{huit, "", "", neuf, "", "", "", "", midi}));
    const std::string titre = f->PanelTitre()->Caption().toStdString();
    EXPECT_NE(titre.find("T1"), std::string::npos) << titre;
    EXPECT_NE(titre.find(DateToStr(Date(2024, 12, 6))), std::string::npos) << titre;

    // The hours changed without the six values: the titles stay until the relayout flag is set.
    ASSERT_TRUE(FixerHoraireSession(session, 4, PositionPlage::Debut, 10.0 / 24));
    f->Actualiser(0);
    // 10h is already stored for row 4, but a plain refresh does not read the hours again. Code
    // that changes them outside the window has to raise the flag.
    EXPECT_EQ(TitresLignes(*g)[4], "");
    RemiseEnPagePlanningConseil() = true;
    f->Actualiser(0);
    EXPECT_EQ(TitresLignes(*g)[4], dix);
    // The refresh that obeys the flag also lowers it, so later ones do not lay out again for
    // nothing.
    EXPECT_FALSE(RemiseEnPagePlanningConseil());

    // Without current session, the message in place of the grid.
    FixerSessionConseilCourante(0);
    f->Actualiser(0);
    EXPECT_TRUE(g->isHidden());
    EXPECT_FALSE(f->PanelMessage()->isHidden());
    EXPECT_EQ(Message(*f), TraduireCle("FicZmCnsMessage"));
}

// Another current session: its own days head the columns, though a council of the one left is still selected.
TEST_F(FichePlanningConseilTest, TheColumnsFollowTheCurrentSessionsDays)
{
    const uint32_t k = Conseil(session, Classe("3A"));
    Placer(k, 0);
    TypeOccupationConseils& o = OccupationPlanningConseils();
    ReinitialiserOccupation(o, session);
    AjouterConseilAOccupation(k, true, o);
    AffichageDeTest affichage("CONS", "CONS", "PLANNING");
    TFicheAffichagePlanningConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    // The titles are read again at each call, since a new layout replaces them. An empty list
    // gives an empty string, as front() on an empty container is undefined.
    const auto premiereColonne = [&] {
        const auto& titres = f->Grille()->TitreColonnes();
        return titres.empty() ? std::string() : titres.front().Texte.toStdString();
    };
    ASSERT_EQ(f->Grille()->Session(), session);
    const std::string avant = premiereColonne();
    // A session made as the duplication makes its copy, and one made anew.
    struct Cas {
        uint32_t Session;
        const char* Jour;
    };
    // Both sessions are made before the loop body first runs, so the second exists already while
    // the first is shown. 9 and 16 December 2024 are Mondays. The space before the number keeps "
    // 9" from being found inside 19 or 09.
    for (const Cas& c : {Cas{DupliquerSessionConseil(session, "T2", false, false, false, Date(2024, 12, 9)), " 9"},
                         Cas{Session("T3", Date(2024, 12, 16), Date(2024, 12, 20)), " 16"}}) {
        SCOPED_TRACE(c.Jour);
        vok::test::ChoisirSessionConseil(c.Session);
        f->Actualiser(0);
        EXPECT_EQ(f->Grille()->Session(), c.Session);
        EXPECT_NE(premiereColonne(), avant);
        EXPECT_NE(premiereColonne().find(c.Jour), std::string::npos) << premiereColonne();
    }
}

TEST_F(FichePlanningConseilTest, TheParticipantPlanningWithoutParticipantAsksForOne)
{
    AffichageDeTest affichage("CONS", "PART", "PLANNING");
    TFicheAffichagePlanningConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr) << "l'affichage du planning du participant est resté désactivé";
    EXPECT_TRUE(f->Grille()->isHidden());
    EXPECT_TRUE(f->PanelTitre()->isHidden());
    EXPECT_FALSE(f->PanelMessage()->isHidden());
    EXPECT_EQ(Message(*f), TraduireCle("FicAffPlanningConseilSelParticipant"));
}

TEST_F(FichePlanningConseilTest, TheCourseFilterSurvivesLeavingTheDisplay)
{
    const uint32_t prof = Professeur("DUPONT");
    const uint32_t classe = Classe("3A");
    // A course of the teacher on Monday at the session's first places.
    Cours({{GenreRessource::Professeur, prof}}, 4);
    const uint32_t conseil = Conseil(session, classe, {{prof, true}});
    {
        // The inner block destroys the first display before the filter is checked, so the value
        // read afterwards has outlived its window.
        AffichageDeTest affichage("CONS", "CONS", "PLANNING");
        TFicheAffichagePlanningConseil* f = Fiche(affichage);
        ASSERT_NE(f, nullptr);
        f->FixerConseil(conseil);
        // Proves that the course is shown while the filter is 0; otherwise the zero counts at the
        // end would hold for a grid that never had a block.
        ASSERT_GT(f->Grille()->JourneeOccupation(0)->NombreBlocs(), 0) << "le cours du professeur n'est pas montré";
        f->Filtre()->setCurrentIndex(2);
        EXPECT_EQ(f->FiltreCours(), 2);
    }
    EXPECT_EQ(FiltreOccupationPlanningConseils(), 2);
    AffichageDeTest affichage("CONS", "CONS", "PLANNING");
    TFicheAffichagePlanningConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Filtre()->currentIndex(), 2);
    EXPECT_EQ(f->Filtre()->currentText().toStdString(), TraduireCle("FicZmCnsAucunCours"));
    f->FixerConseil(conseil);
    // The new window has to pass the filter on to its grid, not just show it in the box.
    EXPECT_EQ(f->Grille()->ModeOccupation(), 2);
    for (int32_t d = 0; d < f->Grille()->NombreJournees(); ++d)
        EXPECT_EQ(f->Grille()->JourneeOccupation(d)->NombreBlocs(), 0) << "jour " << d;
}

TEST_F(FichePlanningConseilTest, AnHourIsTypedOnItsRowTitleOutsideConsultation)
{
    ASSERT_TRUE(FixerHoraireSession(session, 0, PositionPlage::Debut, 8.0 / 24));
    AffichageDeTest affichage("CONS", "CONS", "PLANNING");
    TFicheAffichagePlanningConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    TPlanningConseils& g = *f->Grille();
    ASSERT_TRUE(g.SurTitreLigneDblClickOnLibelle);
    ASSERT_NE(g.TitreLignes()[0].Infos, nullptr) << "l'heure ne porte pas sa saisie";
    // The menus of the blocks are the window's.
    ASSERT_NE(g.MenuBlocs(), nullptr);
    ASSERT_NE(g.MenuBlocsCours(), nullptr);
    EXPECT_EQ(g.MenuBlocs()->Popup()->objectName().toStdString(), "PopupMenuPourLesBlocs");
    EXPECT_EQ(g.MenuBlocsCours()->Popup()->objectName().toStdString(), "PopupMenuPourLesBlocsCours");

    EXPECT_TRUE(vok::test::TaperHoraireSurTitre(g, QRect(0, 30, 40, 12), g.TitreLignes()[0].Infos.get(), "7h45"));
    ASSERT_TRUE(ChercherHoraireSession(session, 0, PositionPlage::Debut));
    // 7h45 is 7 x 60 + 45 = 465 minutes, compared after rounding because the hour is stored as a
    // fraction of a day.
    EXPECT_EQ(std::lround(HorairesSession::Courant()->Horaire * 1440), 7 * 60 + 45);
    // The title is read anew from the grid, which shows that typing the hour also updated the
    // display.
    EXPECT_EQ(TitresLignes(g)[0], TexteHeureMinute((7 * 60 + 45) / 1440.0));
    g.window()->hide();
}

TEST_F(FichePlanningConseilTest, TheParticipantPlanningKeepsOnlyTheParticipantsCouncilsSelected)
{
    const uint32_t prof = Professeur("DUPONT"), autre = Professeur("DURAND");
    const uint32_t sien = Conseil(session, Classe("3A"), {{prof, true}});
    const uint32_t pasLeSien = Conseil(session, Classe("3B"), {{autre, true}});
    Placer(sien, 0);
    Placer(pasLeSien, 2);
    AffichageDeTest affichage("CONS", "PART", "PLANNING");
    TFicheAffichagePlanningConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    // This is a reference to the shared occupation, not a copy: the window works on the same
    // object, so what it removes is seen in the last checks.
    TypeOccupationConseils& occupation = OccupationPlanningConseils();
    ReinitialiserOccupation(occupation, session);
    AjouterConseilAOccupation(sien, false, occupation);
    AjouterConseilAOccupation(pasLeSien, true, occupation);
    // Choosing DUPONT and refreshing must drop the council of DURAND from the selection, although
    // both councils were added by hand just before.
    f->FixerParticipant(GenreParticipantConseil::Professeur, prof);
    f->Actualiser(0);
    EXPECT_EQ(occupation.ConseilsSelectionnes, std::vector<uint32_t>{sien});
    EXPECT_FALSE(f->Grille()->isHidden());
}

} // namespace test_fiche_planning_conseil
