/*
 * Drives the windows that show meetings, namely the wishes list, the planning, its legend and the
 * table by room, by calling their handlers directly. The wishes, planning and table windows must
 * be entered and placed before their lists or grids are read, and are left at the end of the test.
 * A click is checked by reading the records back, and drawing is checked by the colour of chosen
 * pixels in a captured image. The windows share the current session, the display genre and the
 * legend settings, which the fixture prepares or resets.
 */
#include "meetings/BaseRencontres.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinLegendeGrilleRencontre.h"
#include "meetings/ui/FicheAffDesideratasRencontre.h"
#include "meetings/ui/FicheLegendeGrilleRencontre.h"
#include "meetings/ui/FichePlanningRencontre.h"
#include "meetings/ui/FicheTableRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_affichages_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace V = VoeuRencontre;
namespace GA = GenreAffichageRencontres;

// The session 17:00-18:30: MARTIN and BERNARD in room A01; DURAND (her father) meets MARTIN at 17:10, wished by
// both sides, and BERNARD at 17:40; PETIT (his mother) meets MARTIN, not placed.
class AffichagesRencontresTest : public vok::test::BaseRencontres {
protected:
    AffichagesRencontresTest() : BaseRencontres(39) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 90);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t a01 = Salle("A01");
        ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, a01));
        ASSERT_TRUE(AffecterSalleProfesseurSession(bernard, session, a01));
        const uint32_t classe = Classe("3A");
        durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        petit = AjouterEleveDeTest("PETIT", "Tom", classe);
        pere = Responsable("DURAND");
        mere = Responsable("PETIT");
        Gardiens(durand, pere, 0);
        Gardiens(petit, mere, 0);
        // The meeting a has a place and a wish on both sides, b has neither set, and c has a place
        // only. The tests rely on these differences.
        a = Rencontre(session, durand, martin, {pere}, 1030, 10);
        ASSERT_TRUE(ModifierVoeuProfesseurN(a, V::Souhaitee));
        ASSERT_TRUE(ModifierVoeuEleveN(a, V::Souhaitee));
        b = Rencontre(session, petit, martin, {mere});
        c = Rencontre(session, durand, bernard, {pere}, 1060, 10);
        SelectionRencontres().Vider(session);
        RecreerCalculateurRencontres();
        Installer(PreferencesUtilisateur().AfficherConfirmations, false);
        // The hook reads the member at each call and holds the fixture's address, so it may not be
        // used after the fixture is gone.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        AffichagesRencontres() = TEtatAffichagesRencontres{};
    }
    void TearDown() override
    {
        SelectionRencontres().Vider(0);
        ViderSelectionGenre(GA::Professeurs);
        ViderSelectionGenre(GA::Eleves);
        // The legend settings are shared by all tests, and two of them change them.
        InitialiserLegendeGrilleRencontre();
        BaseRencontres::TearDown();
    }

    // The grid column of a named column of a list, -1 when hidden.
    static int32_t ColonneGrille(const TQxSkinListe& liste, const std::string& nom)
    {
        // Grid columns count from 0 but the visible column names from 1, hence the + 1.
        for (int32_t g = 0; g < liste.Liste()->ColCount(); ++g)
            if (liste.NomColonneVisible(g + 1) == nom)
                return g;
        return -1;
    }
    // The list row of a meeting in the wishes list.
    static int32_t LigneGrille(const TQxSkinListe& liste, uint32_t rencontre)
    {
        // The list row counts from 1 and the grid row from 0, below the titles: with three title
        // rows, the first meeting is on grid row 3 + 1 - 1 = 3.
        return liste.Liste()->FixedRows() + int32_t(LigneDeRencontre(rencontre)) - 1;
    }

    uint8_t genre = GA::Professeurs;
    uint32_t session = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, mere = 0, a = 0, b = 0, c = 0;
};

TEST_F(AffichagesRencontresTest, TheWishesOfATeachersMeetingsAreSetByTheirLevelColumns)
{
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({martin});
    TFicheAffDesideratasRencontre fiche;
    fiche.resize(900, 500);
    fiche.Entrer();
    fiche.Placer({}, {0, 0, 900, 500});
    fiche.show();
    TQxSkinListe& liste = *fiche.ListeDesiderata;
    // The meetings a and b are MARTIN's; c belongs to BERNARD, who is not selected.
    ASSERT_EQ(NombreLignesRencontres(), 2u);
    EXPECT_EQ(liste.Liste()->FixedRows(), 3);
    // One teacher: the teacher's column hidden, the level names in full, the pencil of the quick entry.
    EXPECT_EQ(ColonneGrille(liste, "ColNomProfesseur"), -1);
    EXPECT_EQ(fiche.TitresColonne("ColVoeuSouhaite"),
              (std::vector<std::string>{TraduireCle("FicAffDesideratasRencontreRencontre"),
                                        TraduireCle("FicAffDesideratasRencontreSouhaitee"), "crayon"}));
    vok::test::Capturer(fiche, QStringLiteral("desideratas-rencontre"));

    // No meeting: the placed meeting leaves its place.
    ASSERT_EQ(+LireRencontre(a).Etat, ER::Placee);
    fiche.ListeDesiderataMouseDown(ColonneGrille(liste, "ColVoeuPasRencontre"), LigneGrille(liste, a));
    EXPECT_EQ(+VoeuProfesseurRencontre(a), V::PasDeRencontre);
    EXPECT_EQ(+LireRencontre(a).Etat, ER::NonPlacee);
    EXPECT_EQ(+VoeuEleveRencontre(a), V::Souhaitee);
    // The quick entry without selected rows gives every row the level.
    fiche.ListeDesiderata->ViderSelection();
    // Row 2 is the third title row, the one with the pencil. The meeting b was never clicked, so
    // its change proves that the level went to all rows.
    fiche.ListeDesiderataMouseDown(ColonneGrille(liste, "ColVoeuIndispensable"), 2);
    EXPECT_EQ(+VoeuProfesseurRencontre(a), V::Indispensable);
    EXPECT_EQ(+VoeuProfesseurRencontre(b), V::Indispensable);

    // Two teachers: their column and the short titles.
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({martin, bernard});
    // The list was filled for MARTIN alone and has to be refreshed for the new selection before
    // its rows are counted.
    fiche.Actualiser(0);
    EXPECT_EQ(NombreLignesRencontres(), 3u);
    EXPECT_NE(ColonneGrille(liste, "ColNomProfesseur"), -1);
    EXPECT_EQ(fiche.TitresColonne("ColVoeuSouhaite")[1], TraduireCle("FicAffDesideratasRencontreSou"));
    EXPECT_EQ(fiche.TitresColonne("ColVoeuPasRencontre")[0],
              TraduireCle("FicAffDesideratasRencontrePas") + "\n" + TraduireCle("FicAffDesideratasRencontreRenc"));
    fiche.Sortir();
}

TEST_F(AffichagesRencontresTest, InConsultationTheWishesTakeNoClickAndHaveNoQuickEntry)
{
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({martin});
    TFicheAffDesideratasRencontre fiche;
    fiche.resize(900, 500);
    // The mode is entered before the window is, so the titles are built without the pencil row.
    EntrerModeConsultation();
    // Declared after the window, so the mode is left before the window is destroyed, also when an
    // assertion ends the test early.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    fiche.Entrer();
    fiche.Placer({}, {0, 0, 900, 500});
    TQxSkinListe& liste = *fiche.ListeDesiderata;
    const uint8_t avant = VoeuProfesseurRencontre(b);
    EXPECT_EQ(liste.Liste()->FixedRows(), 2);
    EXPECT_EQ(fiche.TitresColonne("ColVoeuFacultatif").size(), 2u);
    const int32_t colonne = ColonneGrille(liste, "ColVoeuFacultatif");
    fiche.ListeDesiderataMouseDown(colonne, LigneGrille(liste, b));
    // Row 1 is now the last title row. The quick entry is then called directly, to show that the
    // handler refuses by itself and not just for want of a row to click.
    fiche.ListeDesiderataMouseDown(colonne, 1);
    fiche.BtnSaisieRapide(V::Facultative);
    EXPECT_EQ(+VoeuProfesseurRencontre(a), V::Souhaitee);
    EXPECT_EQ(VoeuProfesseurRencontre(b), avant);
    // If b already had this level, a click that went through would change nothing and the checks
    // above would prove nothing.
    ASSERT_NE(avant, V::Facultative);
    fiche.Sortir();
}

TEST_F(AffichagesRencontresTest, ThePlanningShowsAnHourOfMinutesAColumnATeacherAndTheHourLine)
{
    TFichePlanningRencontre fiche;
    fiche.resize(800, 900);
    fiche.Entrer();
    fiche.Placer({}, {0, 0, 800, 900});
    fiche.show();
    // Lets the pending layout and paint events run before the grid is measured and captured.
    QCoreApplication::processEvents();
    TGrilleRencontre* g = fiche.Grille();
    ASSERT_NE(g, nullptr);
    // One row per minute of the 90, with 60 of them in view. Two teachers still ask for the
    // minimum of 6 columns.
    EXPECT_EQ(g->RowCount(), 90);
    EXPECT_EQ(g->VisibleRowDemande(), 60);
    EXPECT_EQ(g->VisibleColDemande(), 6);
    // Both teachers in room A01: one room over the two columns, BERNARD first.
    ASSERT_EQ(fiche.Colonnes().size(), 2u);
    EXPECT_EQ(fiche.Colonnes()[0].Professeur, bernard);
    EXPECT_EQ(GroupesSallesRencontres(fiche.Colonnes()).size(), 1u);
    // Column 0 is BERNARD's, so MARTIN's meeting is looked for in column 1.
    EXPECT_NE(g->Journee(1)->BlocDe(a), nullptr);
    const QImage image = vok::test::Capturer(*g->ZoneDessin(), QStringLiteral("planning-rencontre"));
    // A few pixels above the next row: the lower edge of the row's own cell.
    const auto bas = [&](int32_t ligne) {
        const QRect r = g->RectangleCellule({0, ligne + 1});
        return image.pixelColor(r.center().x(), r.top() - 4);
    };
    // The row of minute 59 ends at 18:00, with half an hour of session still to come, so it has
    // the red line and the row before it does not.
    EXPECT_EQ(bas(59), QColor(255, 0, 0));
    EXPECT_NE(bas(58), QColor(255, 0, 0));
    vok::test::Capturer(fiche, QStringLiteral("fiche-planning-rencontre"));

    // The wishes drawn or not, at the blocks' next paint.
    TBlocRencontre* bloc = g->Journee(1)->BlocDe(a);
    ASSERT_NE(bloc, nullptr);
    // Captures the block again at each call, so the second reading shows it as painted after the
    // legend changed.
    const auto couleur = [&] {
        const QImage i = vok::test::Capturer(*bloc->Forme(), QStringLiteral("bloc-planning-rencontre"));
        return i.pixelColor(3, i.height() - 3);
    };
    // The colour of a block whose wishes are drawn; SetUp gave this meeting the same level on both
    // sides. Once the wishes are off it turns grey.
    EXPECT_EQ(couleur(), QColor(247, 185, 93));
    TFicheLegendeGrilleRencontre legende;
    legende.CheckBoxDesiderataMouseUp();
    EXPECT_EQ(+LegendeGrilleRencontre().AfficherVoeux, 0);
    EXPECT_EQ(couleur(), QColor(192, 192, 192));
    fiche.Sortir();
    // Leaving the window takes its grid off the list of active ones.
    EXPECT_TRUE(GrillesRencontresActives().empty());
}

TEST_F(AffichagesRencontresTest, TheLegendWindowListsTheOfferedLinesOfThePlanningItEdits)
{
    TFicheLegendeGrilleRencontre legende;
    legende.AffecterPlanning(2);
    EXPECT_EQ(legende.ListeGenre->Liste()->RowCount(), 5);
    EXPECT_TRUE(legende.LabelAsterixEleve->isHidden());
    // The box counts from 0 while the plannings shown here are numbered from 2, so index 1 is
    // planning 3.
    legende.ComboBoxGenreChange(1);
    EXPECT_EQ(legende.Planning(), 3);
    EXPECT_FALSE(legende.LabelAsterixEleve->isHidden());
    // A click on the tick column of the first row hides the teacher line of the guardians' planning.
    legende.ListeGenreClic(0, 1);
    EXPECT_EQ(+LegendeGrilleRencontre().Plannings[PlanningLegendeRencontre::Responsables][LigneLegendeRencontre::Professeur].Affiche, 0);
    legende.ListeGenre->SelectionnerLigne(1);
    // Moves the selected teacher line down one place, which brings the student line to the front.
    // Being hidden does not stop a line from being moved.
    legende.BtnDownClick();
    EXPECT_EQ(LignesOffertesLegende(PlanningLegendeRencontre::Responsables).front(), LigneLegendeRencontre::Eleve);
    legende.show();
    vok::test::Capturer(legende, QStringLiteral("legende-grille-rencontre"));
}

TEST_F(AffichagesRencontresTest, TheTableByRoomPaintsEachMeetingInBothWishColours)
{
    // The two sides get different levels so that the halves of the cell can be told apart by
    // colour.
    ASSERT_TRUE(ModifierVoeuProfesseurN(c, V::Indispensable));
    ASSERT_TRUE(ModifierVoeuEleveN(c, V::Facultative));
    TFicheTableRencontre fiche;
    fiche.resize(800, 600);
    fiche.Entrer();
    fiche.Placer({}, {0, 0, 800, 600});
    fiche.show();
    QCoreApplication::processEvents();
    // One title row for the rooms and one for the teachers.
    EXPECT_EQ(fiche.LignesTitre(), 2);
    ASSERT_EQ(fiche.Table().Lignes.size(), 2u);
    ASSERT_EQ(fiche.Table().Colonnes.size(), 2u);
    EXPECT_EQ(fiche.Table().Colonnes[0].Professeur, bernard);
    TVokStringList* l = fiche.TableRencontre->Liste();
    const QImage image = vok::test::Capturer(*l->viewport(), QStringLiteral("table-rencontre"));
    // DURAND's cell of BERNARD: the teacher's green above the diagonal, the families' white below.
    const QRect r = l->RectangleCellule(1, l->FixedRows());
    // Both points lie 4 pixels inside opposite corners, clear of the borders and of the diagonal
    // between the halves.
    EXPECT_EQ(image.pixelColor(r.right() - 4, r.top() + 4), QColor(126, 236, 170));
    EXPECT_EQ(image.pixelColor(r.left() + 4, r.bottom() - 4), QColor(255, 255, 255));
    vok::test::Capturer(fiche, QStringLiteral("fiche-table-rencontre"));
    // Unticked: one title row.
    fiche.CheckBoxRegroupementMouseUp();
    EXPECT_EQ(fiche.LignesTitre(), 1);
    EXPECT_EQ(l->FixedRows(), 1);
    // Ticks the box again, so the grouping is left as it was found.
    fiche.CheckBoxRegroupementMouseUp();
    fiche.Sortir();
}

} // namespace test_affichages_rencontres
