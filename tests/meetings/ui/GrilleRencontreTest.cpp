/*
 * Drives the meeting grid and its window with simulated mouse events and checks the stored
 * meetings, the selection, the blocks and the painted colours. The fixture builds one teacher's
 * evening, then a grid with one column per hour and one row per minute. Tests click the blocks of
 * that grid, move or resize the selection block, and read the meeting back through Lue. Stored
 * places count minutes from midnight while blocks count from the grid's first hour, so 17:30 is
 * 1050 in a meeting and 30 in a block. Data a test adds must exist before Grille() builds the
 * grid, and the calculator is rebuilt after constraints change.
 */
#include "meetings/BaseRencontres.h"

#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "controls/panels/QxSkinPanelTitre.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_grille_rencontre {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace GE = GenreElementRencontre;

// The session 17:00-19:00 of MARTIN, who meets DURAND (her father) at 17:30 and PETIT (his mother) at 18:10.
class GrilleRencontreTest : public vok::test::BaseRencontres {
protected:
    GrilleRencontreTest() : BaseRencontres(33) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The six identifiers share one type, so their order here must match the order
        // SoireeDeMartin returns them in: a swap would compile and mix up, say, a teacher and a
        // student.
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        // Places are minutes of the day: 1050 is 17 x 60 + 30, so this meeting runs from 17:30 to
        // 17:40, and the next, at 1090, from 18:10 to 18:20.
        a = Rencontre(session, durand, martin, {pere}, 1050, 10);
        b = Rencontre(session, petit, martin, {mere}, 1090, 10);
        SelectionRencontres().Vider(session);
        RecreerCalculateurRencontres();
        // Fixed here so that the outcome doesn't hang on default preferences; a test needing
        // another value installs it again before it builds its grid.
        Installer(PreferencesUtilisateur().AfficherConfirmations, false);
        Installer(PreferencesUtilisateur().NePasDepositionnerRencontresVerrouillees, false);
        Installer(PreferencesUtilisateur().DeplacerRencontresVerrouillees, true);
    }
    void TearDown() override
    {
        // The grid goes first, so that it no longer exists when the selection is emptied and the
        // base data are torn down.
        grille.reset();
        SelectionRencontres().Vider(0);
        // Selecting meetings selects their teachers and students in the main window's lists.
        ViderSelectionGenre(GenreAffichageRencontres::Professeurs);
        ViderSelectionGenre(GenreAffichageRencontres::Eleves);
        BaseRencontres::TearDown();
    }

    // The hour grid of MARTIN, shown and entered among the active grids.
    TGrilleRencontre& Grille()
    {
        // A second call replaces the grid, so references and block pointers taken from the former
        // one end there.
        grille = std::make_unique<TGrilleRencontre>(nullptr, TDispositionRencontres::Heures);
        // Two columns for this session: Journee(0) holds the hour from 17:00 and Journee(1) the
        // one from 18:00.
        grille->SetColCount(NombreHeuresSession(session));
        grille->resize(500, 900);
        grille->show();
        grille->ChangerGenreJournees(GE::Professeur);
        grille->AffecterRessource1Journees(martin);
        InscrireGrilleRencontreActive(grille.get());
        // Lets pending show and layout events run, so that blocks have their final geometry before
        // a test clicks on them.
        QCoreApplication::processEvents();
        return *grille;
    }
    // Looks through the columns in turn and gives null when none shows the meeting; the pointer
    // belongs to the grid.
    TBlocRencontre* BlocDe(uint32_t rencontre)
    {
        for (int32_t i = 0; i < grille->NombreJournees(); ++i)
            if (TBlocRencontre* bloc = grille->Journee(i)->BlocDe(rencontre))
                return bloc;
        return nullptr;
    }
    void Cliquer(uint32_t rencontre, Qt::KeyboardModifiers touches = {})
    {
        TBlocRencontre* bloc = BlocDe(rencontre);
        // A fatal assertion leaves only this helper: the calling test goes on, without the click.
        ASSERT_NE(bloc, nullptr) << rencontre;
        QTest::mouseClick(bloc->Forme(), Qt::LeftButton, touches, QPoint(5, 5));
    }
    // The colour painted at the middle of a cell of the drawing area.
    QColor CouleurCellule(int32_t colonne, int32_t ligne)
    {
        const QImage image = vok::test::Capturer(*grille->ZoneDessin(), QStringLiteral("grille-rencontre"));
        // The row is the minute within the hour, so {1, 45} is 18:45. The centre is sampled to
        // stay off the separators.
        return image.pixelColor(grille->RectangleCellule({colonne, ligne}).center());
    }

    std::unique_ptr<TGrilleRencontre> grille;
    // Identifiers, zero until SetUp fills them; a and b are the meetings at 17:30 and 18:10.
    uint32_t session = 0, martin = 0, durand = 0, petit = 0, pere = 0, mere = 0, a = 0, b = 0;
};

TEST_F(GrilleRencontreTest, TheWindowsWidthAndTheLinesBetweenRowsComeFromTheirTables)
{
    struct Cas {
        uint8_t classe;
        int32_t heures, largeur;
    };
    for (const Cas& c : std::vector<Cas>{{1, 2, 735}, {1, 0, 1425}, {5, 5, 817}, {6, 5, 770}, {7, 1, 445}})
        EXPECT_EQ(LargeurNecessaireGrilleRencontre(c.classe, c.heures), c.largeur) << int(c.classe) << " " << c.heures;
    TGrilleRencontre& g = Grille();
    // Only the row varies: 15 falls on a quarter of an hour, 10 on a multiple of five alone, 11 on
    // neither, and each gets a different line.
    const auto separateur = [&](int32_t ligne) { return SeparateurGrilleRencontre(g, ds_Horizontale, {0, ligne}, 0); };
    EXPECT_EQ(separateur(15), TSeparateurGrille::ssPlein);
    EXPECT_EQ(separateur(10), TSeparateurGrille::ssDemi);
    EXPECT_EQ(separateur(11), TSeparateurGrille::ssTiers);
    // Row 11 again, which gave the lightest horizontal line: between columns the line is full all
    // the same.
    EXPECT_EQ(SeparateurGrilleRencontre(g, ds_Verticale, {0, 11}, 0), TSeparateurGrille::ssPlein);
}

TEST_F(GrilleRencontreTest, ClicksSelectAMeetingAndCtrlTogglesIt)
{
    Grille();
    // Ctrl with Alt is not taken as Ctrl alone, which would have added the meeting to the
    // selection.
    Cliquer(a, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(SelectionRencontres().Rencontres().empty());
    // A first click only selects; a second shows the selection block at the meeting's place.
    Cliquer(a);
    EXPECT_EQ(SelectionRencontres().Rencontres(), std::vector<uint32_t>{a});
    EXPECT_FALSE(grille->BlocSelection()->EstVisible());
    Cliquer(a);
    ASSERT_TRUE(grille->BlocSelection()->EstVisible());
    // 1050 less the grid's start at 1020 gives 30.
    EXPECT_EQ(grille->BlocSelection()->Debut, 30);
    EXPECT_EQ(grille->BlocSelection()->Hauteur, 10);
    Cliquer(b, Qt::ControlModifier);
    EXPECT_EQ(SelectionRencontres().Rencontres(), (std::vector<uint32_t>{a, b}));
    Cliquer(a, Qt::ControlModifier);
    EXPECT_EQ(SelectionRencontres().Rencontres(), std::vector<uint32_t>{b});
    // Escape forgets the selection.
    grille->AnnulerSelection();
    EXPECT_TRUE(SelectionRencontres().Rencontres().empty());
}

TEST_F(GrilleRencontreTest, ADoubleClickPlacesTheMeetingWhereItsSelectionBlockWasDragged)
{
    vok::test::MessagesEnregistres messages;
    Grille();
    Cliquer(a);
    Cliquer(a);
    TBlocRencontre* selection = grille->BlocSelection();
    ASSERT_TRUE(selection->EstVisible());
    // At its own place nothing is asked and nothing changes.
    QTest::mouseDClick(selection->Forme(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Lue(a).Place, 1050);
    // Dragged to 18:40 of the second column: with the confirmations off it is placed without a question, and its
    // block follows in the grid.
    QTest::mousePress(selection->Forme(), Qt::LeftButton, {}, QPoint(20, 20));
    // Column 1, row 40 is 18:40. The block was gripped 20 pixels below its top, so its start comes
    // out earlier than the pointer's minute.
    const QPoint cible = grille->RectangleCellule({1, 40}).topLeft() + QPoint(5, 2);
    // Built by hand so that the event reports the left button as held, which makes the move a
    // drag.
    QMouseEvent deplacement(QEvent::MouseMove, selection->Forme()->mapFromParent(cible),
                            grille->ZoneDessin()->mapToGlobal(cible), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(selection->Forme(), &deplacement);
    EXPECT_NE(selection->Forme()->Contour(), nullptr);
    QTest::mouseRelease(selection->Forme(), Qt::LeftButton, {}, selection->Forme()->mapFromParent(cible));
    EXPECT_EQ(selection->Journee(), grille->Journee(1));
    // Read from the block rather than computed, since the exact minute depends on pixel sizes;
    // only the column is certain, 60 being 18:00. Kept before the double click, as the later
    // checks compare with it.
    const int32_t debut = selection->Debut;
    EXPECT_GE(debut, 60);
    QTest::mouseDClick(selection->Forme(), Qt::LeftButton, {}, QPoint(5, 5));
    // The streamed text is evaluated only on failure, so front() is not called on an empty list
    // when the test passes.
    EXPECT_EQ(messages.Nombre(), 0u) << messages.Textes().front();
    EXPECT_EQ(Lue(a).Place, grille->MinuteAbsolue(debut));
    EXPECT_EQ(grille->Journee(0)->BlocDe(a), nullptr);
    ASSERT_NE(grille->Journee(1)->BlocDe(a), nullptr);
    EXPECT_EQ(grille->Journee(1)->BlocDe(a)->Debut, debut);
}

TEST_F(GrilleRencontreTest, APlacementOverALockedMeetingIsRefusedWhenLockedMeetingsAreKept)
{
    vok::test::MessagesEnregistres messages;
    Installer(PreferencesUtilisateur().NePasDepositionnerRencontresVerrouillees, true);
    // ModifierEtatRencontre takes no meeting: it acts on the one this search has made current.
    ASSERT_TRUE(AccesRencontre::Chercher(b));
    ASSERT_TRUE(ModifierEtatRencontre(ER::Verrouillee));
    Grille();
    Cliquer(a);
    Cliquer(a);
    // 1020 + 70 is 1090, exactly the place of the locked meeting.
    grille->BlocSelection()->AffecterDebut(70);
    grille->PlacerSelection();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus.front().Texte, TraduireCle("WinGrilleRencontreRencVerrou"));
    EXPECT_EQ(Lue(a).Place, 1050);
    EXPECT_EQ(Lue(b).Place, 1090);
}

TEST_F(GrilleRencontreTest, TheSelectionBlockMayStretchOnlyWhereTheMeetingCan)
{
    // Three minutes at 18:00: no shortening, and no growing upward across the full hour.
    const uint32_t c = Rencontre(session, durand, martin, {pere}, 1080, 3);
    Grille();
    Cliquer(c);
    Cliquer(c);
    const TBlocShapeRencontre* forme = grille->BlocSelection()->Forme();
    EXPECT_FALSE(forme->PeutRaccourcirHaut);
    EXPECT_FALSE(forme->PeutRaccourcirBas);
    EXPECT_FALSE(forme->PeutAllongerHaut);
    EXPECT_TRUE(forme->PeutAllongerBas);
}

TEST_F(GrilleRencontreTest, ARefusedLengthPutsTheMeetingBackAsItWas)
{
    vok::test::MessagesEnregistres messages;
    Grille();
    Cliquer(a);
    Cliquer(a);
    // Forty minutes is beyond any meeting's length: the meeting keeps its place, length and state.
    grille->BlocSelection()->Hauteur = 40;
    grille->ModifierDureeSelection();
    const TRencontre r = Lue(a);
    EXPECT_EQ(r.Place, 1050);
    EXPECT_EQ(r.Duree, 10);
    EXPECT_EQ(r.Etat, ER::Placee);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinGrilleRencontreDureeRefusee")));
    ASSERT_NE(grille->Journee(0)->BlocDe(a), nullptr);
    // A length the place allows is taken.
    messages.Effacer();
    // Start and height are both set again, so that this try doesn't depend on what the refusal
    // left in the block. It ends at 17:45, within the hour and clear of the next meeting.
    grille->BlocSelection()->Debut = 30;
    grille->BlocSelection()->Hauteur = 15;
    grille->ModifierDureeSelection();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Lue(a).Duree, 15);
    EXPECT_EQ(Lue(a).Place, 1050);
    EXPECT_EQ(grille->Journee(0)->BlocDe(a)->Hauteur, 15);
}

TEST_F(GrilleRencontreTest, WithTheSelectionShownTheCellsTellWhereTheMeetingMayStart)
{
    // MARTIN keeps five minutes between two meetings and is away from 18:40 to 18:50.
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 5));
    // 1120 to 1130 is 18:40 to 18:50. Both constraints come before the calculator is rebuilt,
    // which then takes them into account.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, martin, Minutes(1120, 1130)));
    RecreerCalculateurRencontres();
    TGrilleRencontre& g = Grille();
    g.PeindreMinutes = true;
    Cliquer(b);
    Cliquer(b);
    ASSERT_TRUE(g.BlocSelection()->EstVisible());
    // Hidden because it could cover one of the cells sampled below.
    g.BlocMeilleurePlace()->Montrer(false);
    // The first meeting ends at 17:40 and the five minutes' gap runs to 17:45, so 17:42 touches
    // the gap but no meeting.
    EXPECT_EQ(CouleurCellule(0, 42), QCouleur(CouleurRGB(128, 255, 255))); // 17:42: only the gap after a
    EXPECT_EQ(CouleurCellule(0, 5), QCouleur(CouleurRGB(255, 251, 240)));  // 17:05: free
    EXPECT_EQ(CouleurCellule(1, 45), QCouleur(CouleurRGB(167, 49, 46)));   // 18:45: MARTIN away
    // Without the selection the availabilities alone.
    g.CacherSelection();
    // The same cell as before, now grey: its former colour belonged to the selected meeting, not
    // to the teacher's hours.
    EXPECT_EQ(CouleurCellule(0, 5), QCouleur(CouleurRGB(128, 128, 128)));
}

TEST_F(GrilleRencontreTest, TheWindowShowsTheSituationOrTheFirstTeachersHours)
{
    uint8_t genre = GenreAffichageRencontres::Professeurs;
    // The hook reads the local variable by reference, so it must not be called once this test's
    // body has ended.
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [&genre] { return genre; });
    TFicheGrilleRencontre fiche;
    fiche.resize(700, 900);
    // The window is taken through its states in order: no session, a session without a selected
    // teacher, then a teacher. The first two give a message, and the grid appears only with the
    // third.
    SessionRencontreCourante() = 0;
    fiche.Entrer();
    EXPECT_EQ(fiche.Grille(), nullptr);
    EXPECT_EQ(fiche.LabelMessage()->text().toStdString(), TexteAucuneSessionRencontre());
    SessionRencontreCourante() = session;
    fiche.Actualiser(0);
    EXPECT_EQ(fiche.LabelMessage()->text().toStdString(), TraduireCle("FicAffRencontreProfesseurSansSelecPlann"));
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({martin});
    fiche.Actualiser(0);
    ASSERT_NE(fiche.Grille(), nullptr);
    EXPECT_TRUE(GrilleRencontresActive());
    EXPECT_EQ(fiche.Grille()->NombreJournees(), 2);
    // The second column is titled by its starting hour, 1080 being 18:00.
    EXPECT_EQ(fiche.Grille()->TitreColonnes().at(1).Texte.toStdString(), TOutilDuree::MinutesEnHeuresEtMinutes(1080));
    EXPECT_NE(fiche.Grille()->Journee(0)->BlocDe(a), nullptr);
    EXPECT_NE(fiche.TitreRessource().find("MARTIN"), std::string::npos);
    EXPECT_EQ(RessourcesGrilleRencontres().Professeur, martin);
    fiche.Placer({}, {0, 0, 700, 900});
    fiche.show();
    vok::test::Capturer(fiche, QStringLiteral("fiche-grille-rencontre"));
    // The banner names the teacher above the grid.
    EXPECT_TRUE(fiche.PanelTitre()->isVisibleTo(&fiche));
    EXPECT_TRUE(fiche.PanelTitre()->Caption().contains(QStringLiteral("MARTIN")));
    // Leaving must take the grid off the active list while the window itself still exists.
    fiche.Sortir();
    EXPECT_FALSE(GrilleRencontresActive());
    EXPECT_TRUE(GrillesRencontresActives().empty());
}

} // namespace test_grille_rencontre
