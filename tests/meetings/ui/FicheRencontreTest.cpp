/*
 * Checks the floating sheet that lists the subjects, teachers, students and guardians of the
 * meetings held in the shared selection. Selectionner fills that selection, raises the redraw flag
 * and calls the refresh hook, after which tests read the sheet's labels, lists and position. Where
 * the grid takes part, Grille() builds MARTIN's window, used for placing the sheet beside a
 * meeting, dropping rows and colouring them by diagnostics. The selection, the flag and the
 * display choices are global, so TearDown resets them once the sheet and the grid are gone.
 */
#include "meetings/BaseRencontres.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/FicheRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_fiche_rencontre {

using vok::test::AjouterEleveDeTest;
namespace S = SectionRencontre;

// The session 17:00-19:00 of MARTIN, in history: DURAND (3A, her father) at 17:00 for 45 minutes, PETIT (3A, his
// mother) at 18:00 and DURAND again at 18:30 for 30 minutes, and SANS, of no class, not placed.
class FicheRencontreTest : public vok::test::BaseRencontres {
protected:
    FicheRencontreTest() : BaseRencontres(39) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The values are unpacked by position, so this order must match that of the tuple
        // SoireeDeMartin returns.
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        sans = AjouterEleveDeTest("SANS", "Zoé", 0);
        EXPECT_TRUE(CreerMatiere("HG", "Histoire"));
        // Creating a subject makes it the current record, so its number has to be read before the
        // next one is created.
        histoire = Courant(TableMatiere);
        EXPECT_TRUE(CreerMatiere("MA", "Mathématiques"));
        maths = Courant(TableMatiere);
        a = Rencontre(session, durand, martin, {pere}, 1020, 45);
        b = Rencontre(session, petit, martin, {mere}, 1080, 30);
        c = Rencontre(session, durand, martin, {pere}, 1110, 30);
        // PlaceRencontreAucune takes the place of a start minute: the meeting exists and lasts 10
        // minutes but has neither day nor hour.
        d = Rencontre(session, sans, martin, {}, PlaceRencontreAucune, 10);
        for (uint32_t m : {a, b, c, d})
            EXPECT_TRUE(ModifierMatiereRencontreN(m, histoire));
        SelectionRencontres().Vider(session);
        // Rebuilt once the meetings are written, so that the diagnostics work on this test's data.
        RecreerCalculateurRencontres();
        // With confirmations off, no question can stop a test while it waits for an answer.
        Installer(PreferencesUtilisateur().AfficherConfirmations, false);
        Installer(PreferencesUtilisateur().DeplacerRencontresVerrouillees, true);
        fiche = CreerClasseAffichage("TFicheRencontre");
        ASSERT_NE(fiche, nullptr);
        // The sheet built from its class name must also be the one the global accessor returns,
        // since the refresh hook receives no window.
        ASSERT_EQ(FicheRencontre(), fiche.get());
    }
    void TearDown() override
    {
        // The sheet goes first because it may still be tied to a block of the grid. The grid
        // exists only in the tests that called Grille(), hence the check; Sortir answers the
        // Entrer made there.
        fiche.reset();
        if (grille != nullptr)
            grille->Sortir();
        grille.reset();
        SelectionRencontres().Vider(0);
        AffichagesRencontres().Redessiner = false;
        ViderSelectionGenre(GenreAffichageRencontres::Professeurs);
        ViderSelectionGenre(GenreAffichageRencontres::Eleves);
        BaseRencontres::TearDown();
    }

    // The cast is unchecked and relies on the class name given to CreerClasseAffichage in SetUp.
    TFicheRencontre& Fiche() { return *static_cast<TFicheRencontre*>(fiche.get()); }
    // The context holds these meetings; the sheet refreshed as a display does it.
    void Selectionner(const std::vector<uint32_t>& rencontres)
    {
        SelectionRencontres().Vider(session);
        for (uint32_t m : rencontres)
            SelectionRencontres().AjouterRencontre(m);
        // Without this flag the refresh leaves the sheet as it is, hidden or not.
        AffichagesRencontres().Redessiner = true;
        CrochetsDeLaGrilleRencontre().RafraichirFicheRencontre();
    }
    // The grid window of MARTIN, shown and entered.
    TGrilleRencontre& Grille()
    {
        // Installed before the window is built, so that the grid finds the teachers as the current
        // display when it is created and entered.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return GenreAffichageRencontres::Professeurs; });
        grille = std::make_unique<TFicheGrilleRencontre>();
        grille->setGeometry(0, 0, 700, 900);
        grille->Entrer();
        CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({martin});
        grille->Actualiser(0);
        EXPECT_NE(grille->Grille(), nullptr);
        grille->Placer({}, {0, 0, 700, 900});
        grille->show();
        // Lets the window be shown and laid out, because tests then turn its positions into screen
        // coordinates and click in it.
        QCoreApplication::processEvents();
        return *grille->Grille();
    }

    std::unique_ptr<QWidget> fiche;
    std::unique_ptr<TFicheGrilleRencontre> grille;
    uint32_t session = 0, martin = 0, durand = 0, petit = 0, sans = 0, pere = 0, mere = 0, histoire = 0, maths = 0;
    uint32_t a = 0, b = 0, c = 0, d = 0;
};

TEST_F(FicheRencontreTest, TheHeaderCountsTheMeetingsTheirLengthAndTheDayAndStartOfASinglePlacedOne)
{
    // The part of the title that a single placed meeting adds: its day between dashes, with the
    // start time after it.
    const std::string jour = " - " + TexteJourSession(session, "dddd dd mmmm") + " - ";
    // One selection with the texts it should give. An empty `image` means that the state picture
    // is hidden.
    struct Cas {
        const char* quoi;
        std::vector<uint32_t> rencontres;
        std::string titre, duree, image;
    };
    const std::vector<Cas> cas = {
        {"none", {}, "", "avant", ""},
        {"one of 45 minutes", {a}, "1 rencontre" + jour + TCustomTime::MinutesEnChaine(1020), "45 mn", "EtatPlace"},
        {"two of 30 minutes", {b, c}, "2 rencontres",
         TraduireCle("FicRubriDureeCumulee") + " " + TOutilDuree::MinutesEnHeuresEtMinutes(60), ""},
        {"one not placed", {d}, "1 rencontre", "10 mn", "EtatNonPlace"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        // A marker text. Without meetings the length label is not touched, so "avant" is still
        // there; in the other cases it must have been replaced.
        Fiche().LabelDuree->setText(QStringLiteral("avant"));
        SelectionRencontres().Vider(session);
        for (uint32_t m : k.rencontres)
            SelectionRencontres().AjouterRencontre(m);
        // Called directly, without the hook, so neither the redraw flag nor the sheet being
        // visible plays a part.
        Fiche().Afficher(SelectionRencontres());
        EXPECT_EQ(Fiche().LabelTitre->text().toStdString(), k.titre);
        EXPECT_EQ(Fiche().LabelDuree->text().toStdString(), k.duree);
        EXPECT_EQ(Fiche().ImageEtatRencontre->isVisibleTo(&Fiche()), !k.image.empty());
        // The state picture, its fuchsia shown as transparent.
        if (!k.image.empty()) {
            // Images of different formats do not compare equal, so both are brought to ARGB32
            // first; that format also carries the alpha read below.
            const QImage montree = Fiche().ImageEtatRencontre->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(montree, ImageSansFuchsia(ImageRessource(k.image)).convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(qAlpha(montree.pixel(0, 0)), 0);
        }
        // Emptied to their titles without meetings.
        for (int32_t n = 1; n <= S::Nombre; ++n)
            EXPECT_EQ(Fiche().MultiListes->NombreLignes(n),
                      int32_t(std::max<uint32_t>(SelectionRencontres().NombreNoeudsSection(uint8_t(n - 1)), 1)))
                << n;
    }
}

TEST_F(FicheRencontreTest, TheSectionsListTheResourcesOfTheMeetingsAStudentOfNoClassWithoutParentheses)
{
    // The three meetings are those of PETIT, DURAND and SANS, all with MARTIN and in history.
    Selectionner({b, c, d});
    ASSERT_TRUE(Fiche().isVisible());
    EXPECT_EQ(Fiche().LabelTitre->text().toStdString(), "3 rencontres");
    // Each list: its title, then its items.
    const std::vector<int32_t> lignes = {2, 2, 4, 3, 1};
    // Lists are numbered from 1 and sections from 0. The counts include the title: one subject
    // gives 2 rows, one teacher 2, three students 4, two guardians 3, and the last list has its
    // title alone.
    for (int32_t n = 1; n <= S::Nombre; ++n)
        EXPECT_EQ(Fiche().MultiListes->NombreLignes(n), lignes[size_t(n - 1)]) << n;
    EXPECT_EQ(Fiche().ObjetDeLigne(1, 1), histoire);
    EXPECT_EQ(Fiche().ObjetDeLigne(2, 1), martin);
    // Row 0 is the title and stands for no object.
    EXPECT_EQ(Fiche().ObjetDeLigne(2, 0), 0u);
    // MARTIN fills one row however many meetings he has; the node counts them, here 3.
    EXPECT_EQ(SelectionRencontres().ChercherNoeud(martin, S::Professeur)->Nombre, 3u);
    EXPECT_EQ(TexteElementFicheRencontre(S::Eleve, petit), "PETIT Tom (3A)");
    EXPECT_EQ(TexteElementFicheRencontre(S::Eleve, sans), "SANS Zoé");
    // The hint puts the first name first, the opposite of the row's text.
    EXPECT_EQ(ConseilElementFicheRencontre(S::Eleve, sans), "Zoé SANS");
    EXPECT_EQ(TexteElementFicheRencontre(S::Matiere, histoire), "Histoire");
    // A selected teacher stays selected while a current meeting has him.
    Fiche().SelectionnerLigne(2, 1);
    Fiche().MettreAJourEntete(SelectionRencontres());
    EXPECT_EQ(Fiche().ObjetSelectionne(), martin);
    Fiche().SelectionnerLigne(3, 1);
    Fiche().MettreAJourEntete(SelectionRencontres());
    // Unlike the teacher above, the selected student is dropped by the update, although the
    // meetings have not changed.
    EXPECT_EQ(Fiche().ObjetSelectionne(), 0u);
}

TEST_F(FicheRencontreTest, EscapeAndTheCloseButtonOnlyHideItAndTheNextRefreshShowsItAgain)
{
    // Masked, because the window may carry other flags than the three checked.
    EXPECT_EQ(Fiche().windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Showing the sheet must not take the keyboard focus away from the window in use.
    EXPECT_TRUE(Fiche().testAttribute(Qt::WA_ShowWithoutActivating));
    Selectionner({a});
    ASSERT_TRUE(Fiche().isVisible());
    // The refresh consumes the flag, which is why the plain refresh further down shows nothing.
    EXPECT_FALSE(AffichagesRencontres().Redessiner);
    QTest::keyClick(&Fiche(), Qt::Key_Escape);
    EXPECT_FALSE(Fiche().isVisible());
    // Hiding the sheet does not empty the selection it displays.
    EXPECT_EQ(SelectionRencontres().Rencontres(), std::vector<uint32_t>{a});
    // A refresh without a redraw asked leaves it hidden.
    CrochetsDeLaGrilleRencontre().RafraichirFicheRencontre();
    EXPECT_FALSE(Fiche().isVisible());
    Selectionner({a});
    EXPECT_TRUE(Fiche().isVisible());
    QTest::mouseClick(Fiche().BoutonFermer, Qt::LeftButton, {}, Fiche().BoutonFermer->rect().center());
    EXPECT_FALSE(Fiche().isVisible());
    Selectionner({a});
    EXPECT_TRUE(Fiche().isVisible());
    // An empty selection keeps it hidden.
    Selectionner({});
    EXPECT_FALSE(Fiche().isVisible());
}

TEST_F(FicheRencontreTest, TheBottomAndTopEdgesResizeItAndItsShapeIsRounded)
{
    Selectionner({a, b});
    TFicheRencontre& f = Fiche();
    EXPECT_EQ(f.width(), f.LargeurCalculee());
    EXPECT_GE(f.height(), f.HauteurMinimale());
    const int32_t milieu = f.width() / 2;
    // The lower band is 7 pixels high: in a sheet of 200, rows 193 to 199 resize it and row 192
    // does not. The upper band is narrower, rows 0 to 2.
    EXPECT_EQ(f.BordRedimensionnement({milieu, f.height() - 7}), Qt::BottomEdge);
    EXPECT_EQ(f.BordRedimensionnement({milieu, f.height() - 8}), Qt::Edges());
    // The picture counts as the bottom edge over its own area too, not just within the band.
    EXPECT_EQ(f.BordRedimensionnement(f.Poignee().center()), Qt::BottomEdge);
    EXPECT_EQ(f.BordRedimensionnement({milieu, 2}), Qt::TopEdge);
    EXPECT_EQ(f.BordRedimensionnement({milieu, 3}), Qt::Edges());
    // The enlarge picture sits centred at the bottom, 2 pixels above the edge.
    EXPECT_EQ(f.Poignee().bottom(), f.height() - 3);
    // Centring in whole pixels can be off by one when the widths differ in parity.
    EXPECT_LE(std::abs(f.Poignee().center().x() - milieu), 1);
    // The window's region rounds its bottom corners.
    EXPECT_FALSE(f.Region().contains(QPoint(f.width() - 1, f.height() - 1)));
    EXPECT_TRUE(f.Region().contains(QPoint(milieu, f.height() / 2)));
    // Smaller than its minimum it may not be.
    EXPECT_EQ(f.minimumHeight(), f.HauteurMinimale());
}

TEST_F(FicheRencontreTest, ASubjectChosenFromTheSheetGoesToTheCurrentMeetingsOfThatSubject)
{
    // The guards put the global values back at the end of the test. The fixed screen below makes
    // the selection window's placing independent of the machine.
    vok::test::GardeValeur<bool> placer{PlacerAuProchainAffichage(), true};
    vok::test::GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran,
                                                         [] { return QRect(0, 0, 1280, 1024); }};
    // One of the three meetings already has mathematics, so the sheet first lists two subjects and
    // row 1 stands for history alone.
    ASSERT_TRUE(ModifierMatiereRencontreN(c, maths));
    int32_t actualisations = 0;
    // Counts the refreshes asked of the displays, to show that one change asks for one, however
    // many meetings it touches.
    Installer(cadre::CrochetsDuCadreTables().ActualiserAffichages, [&](uint8_t) { ++actualisations; });
    Selectionner({a, b, c});
    QString titre;
    // Mathematics chosen, then the window cancelled.
    vok::test::ReponsesSelection reponses({"Mathématiques", ""}, [&] { titre = FicheSelection()->Caption(); });
    ASSERT_EQ(Fiche().ObjetDeLigne(1, 1), histoire);
    Fiche().ChangerMatiere(1);
    EXPECT_EQ(titre, TexteTraduit("FicRubriqueRencontreSelecMatiere"));
    // The unary plus makes a plain value of the field, which EXPECT_EQ can then take by reference.
    EXPECT_EQ(+Lue(a).PointeurMatiere, maths);
    EXPECT_EQ(+Lue(b).PointeurMatiere, maths);
    // This meeting has history too but is not in the selection, so it keeps it.
    EXPECT_EQ(+Lue(d).PointeurMatiere, histoire);
    EXPECT_EQ(actualisations, 1);
    // The context follows: one subject row, counting the three meetings.
    EXPECT_EQ(SelectionRencontres().NombreNoeudsSection(S::Matiere), 2u);
    EXPECT_EQ(SelectionRencontres().ChercherNoeud(maths, S::Matiere)->Nombre, 3u);
    EXPECT_EQ(SelectionRencontres().Rencontres(), (std::vector<uint32_t>{a, b, c}));
    // Cancelled, or with editing off, nothing changes.
    Fiche().ChangerMatiere(1);
    // Both prepared answers are used by now, and with editing off the last call must change
    // nothing and ask for no refresh.
    Fiche().AutoriserEdition(false);
    Fiche().ChangerMatiere(1);
    EXPECT_EQ(+Lue(a).PointeurMatiere, maths);
    EXPECT_EQ(actualisations, 1);
}

TEST_F(FicheRencontreTest, BesideTheGridItLeavesTheSelectedMeetingsCellUncovered)
{
    TGrilleRencontre& g = Grille();
    Selectionner({b});
    ASSERT_TRUE(Fiche().isVisible());
    // The cell is named by the hour and the minute within it, both counted from the start of the
    // grid and not from midnight, hence the quotient and the remainder by 60.
    const QRect r = g.RectangleCellule({g.MinuteRelative(1080) / 60, g.MinuteRelative(1080) % 60});
    // The rectangle is relative to the drawing area while the sheet is placed on the screen, so
    // the corner is converted before the two are compared.
    const QRect cellule(g.ZoneDessin()->mapToGlobal(r.topLeft()), r.size());
    // Puts the sheet over the cell on purpose, so that Placer has a reason to move it.
    Fiche().move(cellule.topLeft() - QPoint(10, 10));
    Fiche().Placer();
    EXPECT_FALSE(Fiche().frameGeometry().intersects(cellule));
    EXPECT_GE(Fiche().frameGeometry().left(), 10);
    // Left where it covers nothing.
    const QPoint ailleurs = Fiche().pos();
    Fiche().Placer();
    EXPECT_EQ(Fiche().pos(), ailleurs);
}

TEST_F(FicheRencontreTest, ARowDroppedOnTheGridShowsItsResourceThere)
{
    // Drops change the kind of columns, a global value, which the guard restores.
    vok::test::GardeValeur<uint8_t> colonnes{GenreColonnesRencontre()};
    // The drop of the mother below looks for her children, so she must first be PETIT's guardian.
    Gardiens(petit, mere, 0);
    TGrilleRencontre& g = Grille();
    std::vector<std::string> onglets;
    // Records each tab asked for, in order, in place of switching to it.
    Installer(CrochetsDeLaGrilleRencontre().AfficherGrilleDeLOnglet,
              [&](const std::string& onglet) { onglets.push_back(onglet); });
    Selectionner({b, c});
    ASSERT_TRUE(Fiche().isVisible());
    const QPoint dessus = g.mapToGlobal(g.rect().center());
    // Refused because the point lies outside the grid. The next drop is over the grid but refused
    // for its kind: a subject has no columns there. Neither hides the sheet.
    EXPECT_FALSE(DeposerSurGrilleRencontre(S::Eleve, petit, g.mapToGlobal(QPoint(-20, -20))));
    EXPECT_FALSE(DeposerSurGrilleRencontre(S::Matiere, histoire, dessus));
    EXPECT_TRUE(Fiche().isVisible());
    // PETIT's mother: the guardians of PETIT, in the parents' tab.
    EXPECT_TRUE(DeposerSurGrilleRencontre(S::Responsable, mere, dessus));
    EXPECT_FALSE(Fiche().isVisible());
    EXPECT_EQ(GenreColonnesRencontre(), GenreElementRencontre::Responsable);
    // The parents' display is chosen through students, so dropping the mother selects her child
    // and not herself.
    EXPECT_EQ(SelectionsAffichage().Eleves, std::vector<uint32_t>{petit});
    EXPECT_EQ(onglets, std::vector<std::string>{"PARELE"});
    // Back to the teacher's columns.
    EXPECT_TRUE(DeposerSurGrilleRencontre(S::Professeur, martin, dessus));
    EXPECT_EQ(GenreColonnesRencontre(), GenreElementRencontre::Professeur);
    EXPECT_EQ(SelectionsAffichage().Professeurs, std::vector<uint32_t>{martin});
    EXPECT_EQ(onglets, (std::vector<std::string>{"PARELE", "PROF"}));
}

TEST_F(FicheRencontreTest, FromAGridBlockItsRowsTakeTheColoursOfTheDiagnosticsAtTheBlocksPlace)
{
    TGrilleRencontre& g = Grille();
    SelectionRencontres().Vider(session);
    // The selection block of PETIT's meeting over DURAND's, where MARTIN is taken.
    TBlocRencontre* bloc = g.Journee(1)->BlocDe(b);
    ASSERT_NE(bloc, nullptr);
    // Two separate clicks on the same spot; the selection block is required to be there after the
    // second.
    QTest::mouseClick(bloc->Forme(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(bloc->Forme(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(g.BlocSelection()->EstVisible());
    ASSERT_EQ(Fiche().Bloc(), g.BlocSelection());
    EXPECT_EQ(Fiche().PlaceDuBloc(), 1080);
    // At 18:00 the block lies on PETIT's own meeting, which does not count as a clash for MARTIN.
    EXPECT_FALSE(MarquesElementFicheRencontre(S::Professeur, martin, 1080).Orange);
    // The block is moved by its start alone, counted from the grid's origin. PlaceDuBloc reads it
    // at once; at 17:00 DURAND's 45 minutes keep MARTIN busy, so he is marked.
    g.BlocSelection()->Debut = g.MinuteRelative(1020);
    EXPECT_EQ(Fiche().PlaceDuBloc(), 1020);
    EXPECT_TRUE(MarquesElementFicheRencontre(S::Professeur, martin, 1020).Orange);
    // The same number asked for as a room gets no mark: the section decides what is examined.
    EXPECT_FALSE(MarquesElementFicheRencontre(S::Salle, martin, 1020).Orange);
    AffichagesRencontres().Redessiner = true;
    CrochetsDeLaGrilleRencontre().RafraichirFicheRencontre();
    ASSERT_TRUE(Fiche().isVisible());
    // The teacher's row is written in orange, the student's in black.
    const auto couleurs = [&](int32_t n) {
        TQxSkinListe* l = Fiche().MultiListes->Liste(n);
        // The colours are read from a picture of the list. A row takes its height plus one pixel,
        // so with rows of 16 the scan covers y from 17 to 33: the title is skipped and the first
        // item alone is examined. An exact match with one pixel is enough.
        const QImage image = vok::test::Capturer(*l, QStringLiteral("fiche-rencontre-liste"));
        bool orange = false, noir = false;
        const int32_t haut = l->Liste()->DefaultRowHeight() + 1;
        for (int32_t y = haut; y < std::min(image.height(), 2 * haut); ++y)
            for (int32_t x = 0; x < Fiche().MultiListes->LargeurColonne(1); ++x) {
                orange |= image.pixelColor(x, y) == QCouleur(CouleurOrange());
                noir |= image.pixelColor(x, y) == QColor(Qt::black);
            }
        return std::pair{orange, noir};
    };
    EXPECT_EQ(couleurs(2), std::pair(true, false));
    EXPECT_EQ(couleurs(3), std::pair(false, true));
    // Without the block the teacher is black again.
    CrochetsDeLaGrilleRencontre().BlocDeLaFiche(nullptr);
    // Without a block there is no place to examine, which -1 stands for, so the rows lose their
    // diagnostic colours.
    EXPECT_EQ(Fiche().PlaceDuBloc(), -1);
    EXPECT_EQ(couleurs(2), std::pair(false, true));
}

} // namespace test_fiche_rencontre
