// The course extraction window, offscreen: the state boxes and the brushes that drive one another, the
// strokes on the place grid, the resource-count panel, the minimum edits, the sites, the three actions on
// the extraction, Cancel, and the selection and editing mode it keeps while it exists.

#include "courses/FixtureCommandesCours.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "courses/WinEdite.h"
#include "courses/ui/FicExtCours.h"
#include "grid/QxGrille.h"
#include "lists/ui/FicSelec.h"
#include "lists/WinExtra.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace test_fic_ext_cours {

using namespace vok::test;
namespace M = MarqueExtractionCours;

// Puts a real extraction window in front of three courses that start out extracted. SetUp replaces
// the global extraction and editing states, empties the creation context and creates the courses;
// Ouvrir builds the window only afterwards, so a test that needs sites or a selection prepares
// them before calling it. The tests then drive the window by mouse events or by calling its
// handlers, and read the outcome from its accessors, from the global states and from CoursExtrait.
class FicExtCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        Installer(EtatExtraction(), TEtatExtraction{});
        Installer(EtatEditionCours(), TEtatEditionCours{});
        Installer(EtatFicheExtractionCours(), TEtatFicheExtractionCours{});
        // The hook only counts its calls, so a test can tell that an extraction asked for the
        // course list to be refreshed.
        Installer(CrochetsDeLExtraction().ActualiserListeCours, [this] { ++actualisations; });
        // The creation context is global and the tests add nodes to it, so it is emptied here and
        // again in TearDown.
        InitialiserContexteCours(ContexteCreation());
        // Two of duration 2 and one of duration 3, all extracted.
        c1 = CoursDe(0);
        c2 = CoursDe(0);
        c3 = CoursDe(0);
        // Only c2 departs from duration 2: a criterion of 2 picks c1 and c3, a criterion of 3
        // picks c2 alone.
        Changer(c2, [](TCours& c) { c.Duree = 3; });
    }
    void TearDown() override
    {
        // The window goes first: its destruction writes the selection and the editing mode back,
        // which must happen while the fixture still stands.
        fiche.reset();
        // A window of OuvrirExtractionCours left waiting.
        LibererFichesFlottantes();
        InitialiserContexteCours(ContexteCreation());
        FixtureCommandesCours::TearDown();
    }
    // May be called again within a test. The new window is then fully built before the assignment
    // destroys the previous one, so the two exist together for a moment and the old destructor
    // runs last.
    TFicheExtractionCours& Ouvrir()
    {
        fiche = std::make_unique<TFicheExtractionCours>();
        fiche->show();
        // Lets the pending show and layout events through, because the clicks and cell rectangles
        // that follow depend on final sizes.
        QCoreApplication::processEvents();
        return *fiche;
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
    // The grid's drawing area, not the grid itself, receives the strokes, and the cell rectangles
    // are used in its coordinates.
    QWidget* Zone() const { return fiche->Grille()->ZoneDessin(); }
    QRect Cellule(int32_t jour, int32_t place) const { return fiche->Grille()->RectangleCellule({jour, place}); }
    // Drags from the centre of one cell to the centre of another, each given as day then place.
    // Equal cells make a stroke of one cell, as in Glisser(3, 0, 3, 0).
    void Glisser(int32_t c0, int32_t r0, int32_t c1x, int32_t r1)
    {
        QTest::mousePress(Zone(), Qt::LeftButton, {}, Cellule(c0, r0).center());
        const QPoint p = Cellule(c1x, r1).center();
        // A move has no button as its cause, hence NoButton, but it must carry the left button as
        // held: that is what tells a drag from a plain hover.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(Zone()->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        // Sent synchronously, so the move is handled before the release ends the stroke.
        QApplication::sendEvent(Zone(), &e);
        QTest::mouseRelease(Zone(), Qt::LeftButton, {}, p);
    }
    // Marks lie day after day in one flat array: with 10 places a day, day 2 and place 3 give
    // index 3 + 2 * 10 = 23. Index 0 of Marques is week one.
    uint32_t A(uint32_t jour, uint32_t place) const { return fiche->Marques(0)[place + jour * fiche->PlacesParJour()]; }
    // Same cell in week two; a stroke is expected to change both weeks alike.
    uint32_t B(uint32_t jour, uint32_t place) const { return fiche->Marques(1)[place + jour * fiche->PlacesParJour()]; }
    // The order is fixed and the expected vectors rely on it: Verrouillés, Placés, Non placés,
    // Échec. So {true, true, false, false} reads as locked and placed.
    std::vector<bool> Etats() const
    {
        return {fiche->CheckBoxVerrouilles()->Checked(), fiche->CheckBoxPlaces()->Checked(),
                fiche->CheckBoxNonPlaces()->Checked(), fiche->CheckBoxEchec()->Checked()};
    }
    // Same order as Etats, but tells whether each box can be used, whatever its tick.
    std::vector<bool> EtatsActifs() const
    {
        return {fiche->CheckBoxVerrouilles()->isEnabled(), fiche->CheckBoxPlaces()->isEnabled(),
                fiche->CheckBoxNonPlaces()->isEnabled(), fiche->CheckBoxEchec()->isEnabled()};
    }
    // Any non-zero mark counts, of either brush and in either week, so false means that both grids
    // are blank.
    bool MarqueQuelconque() const
    {
        for (int32_t s = 0; s < 2; ++s)
            for (uint32_t v : fiche->Marques(s))
                if (v != 0)
                    return true;
        return false;
    }

    // Null until Ouvrir is called. The helpers above dereference it without a check, so none of
    // them may be used before the window is open or after a reset.
    std::unique_ptr<TFicheExtractionCours> fiche;
    uint32_t c1 = 0, c2 = 0, c3 = 0;
    int actualisations = 0;
};

TEST_F(FicExtCoursTest, AFortnightTicksLockedAndPlacedAndFreezesTheStates)
{
    Ouvrir();
    EXPECT_EQ(EtatEditionCours().ModeEditionCours, ModeEdition::Extraction);
    // Items 1 and 2 are the two fortnights and must behave alike; item 0, used at the end, lifts
    // the restriction.
    for (int item : {1, 2}) {
        fiche->ComboBoxPeriode()->setCurrentIndex(item);
        // The handler is called explicitly, so the checks below hold whether or not changing the
        // index has already run it.
        fiche->ComboBoxPeriodeChange(item);
        EXPECT_EQ(Etats(), (std::vector<bool>{true, true, false, false})) << item;
        EXPECT_EQ(EtatsActifs(), std::vector<bool>(4, false)) << item;
        EXPECT_FALSE(fiche->BtnPlaces()->EstEnfonce());
    }
    // The brushes do not change frozen boxes.
    fiche->BtnIndisponibles()->AffecterEnfonce(true);
    // The handler acts on the button's current state, so the button is put down before the call.
    fiche->BtnIndisponiblesClick();
    EXPECT_EQ(Etats(), (std::vector<bool>{true, true, false, false}));
    // Leaving the fortnight unfreezes the boxes but also clears them: the two ticks it had forced
    // do not stay behind.
    fiche->ComboBoxPeriode()->setCurrentIndex(0);
    fiche->ComboBoxPeriodeChange(0);
    EXPECT_EQ(Etats(), std::vector<bool>(4, false));
    EXPECT_EQ(EtatsActifs(), std::vector<bool>(4, true));
    EXPECT_FALSE(fiche->BtnIndisponibles()->EstEnfonce()) << "both brushes raised";
}

TEST_F(FicExtCoursTest, TheStateBoxesDriveEachOtherAndThePlacesBrush)
{
    Ouvrir();
    // Non placés brings Échec with it, whereas Échec clicked alone further down ticks nothing
    // else.
    Cliquer(fiche->CheckBoxNonPlaces());
    EXPECT_EQ(Etats(), (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(fiche->BtnPlaces()->EstEnfonce());
    Cliquer(fiche->CheckBoxPlaces());
    EXPECT_EQ(Etats(), (std::vector<bool>{true, true, false, false})) << "Placés ticks Verrouillés";
    EXPECT_TRUE(fiche->BtnPlaces()->EstEnfonce()) << "and puts the places brush down";
    EXPECT_EQ(fiche->Pinceau(), M::Place);
    // Starts from locked and placed ticked: choosing Échec clears both, and without Placés the
    // places brush cannot stay down.
    Cliquer(fiche->CheckBoxEchec());
    EXPECT_EQ(Etats(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(fiche->BtnPlaces()->EstEnfonce()) << "the places brush raised";
    // The places brush ticks Verrouillés and Placés; the unavailable one clears and disables all four.
    Cliquer(fiche->BtnPlaces());
    EXPECT_EQ(Etats(), (std::vector<bool>{true, true, false, false}));
    // The label stands in for its button: a click on it toggles the brush, and the second click
    // below raises it again.
    Cliquer(fiche->LabelIndisponibles());
    EXPECT_TRUE(fiche->BtnIndisponibles()->EstEnfonce());
    EXPECT_FALSE(fiche->BtnPlaces()->EstEnfonce());
    EXPECT_EQ(Etats(), std::vector<bool>(4, false));
    EXPECT_EQ(EtatsActifs(), std::vector<bool>(4, false));
    Cliquer(fiche->LabelIndisponibles());
    EXPECT_EQ(EtatsActifs(), std::vector<bool>(4, true));
}

TEST_F(FicExtCoursTest, StrokesPaintBothWeeksEraseOnAMarkedCellAndBrushesClearEverything)
{
    Ouvrir();
    // No brush: nothing is painted.
    Glisser(0, 0, 1, 1);
    EXPECT_FALSE(MarqueQuelconque());
    Cliquer(fiche->BtnIndisponibles());
    // Putting the red brush down is not enough: the range radios wait for a red mark to exist.
    EXPECT_FALSE(fiche->RBDansPlage()->isEnabled());
    // Covers days 0 and 1 and places 0 to 2, that is 6 cells in each week.
    Glisser(0, 0, 1, 2);
    for (uint32_t j = 0; j < 2; ++j)
        for (uint32_t p = 0; p < 3; ++p) {
            EXPECT_EQ(A(j, p), M::Indisponible);
            EXPECT_EQ(B(j, p), M::Indisponible);
        }
    EXPECT_EQ(A(2, 0), 0u);
    EXPECT_TRUE(fiche->RBDansPlage()->isEnabled()) << "a red stroke enables the range radios";
    EXPECT_TRUE(fiche->RBChevauchantPlage()->isEnabled());
    // Starting on a cell marked in both weeks erases the whole rectangle.
    Glisser(1, 2, 2, 3);
    // The stroke runs from day 1, place 2 to day 2, place 3. Its first cell was marked, so it
    // erases; had it painted, the blank cell at day 2, place 3 would now hold a mark. Day 0, place
    // 0 lies outside the rectangle and keeps its own.
    EXPECT_EQ(A(1, 2), 0u);
    EXPECT_EQ(B(1, 2), 0u);
    EXPECT_EQ(A(2, 3), 0u);
    EXPECT_EQ(A(0, 0), M::Indisponible);
    // Switching to the places brush clears every mark and disables the radios.
    Cliquer(fiche->BtnPlaces());
    EXPECT_FALSE(MarqueQuelconque());
    EXPECT_FALSE(fiche->RBDansPlage()->isEnabled());
    Glisser(3, 0, 3, 0);
    EXPECT_EQ(A(3, 0), M::Place);
    EXPECT_FALSE(fiche->RBDansPlage()->isEnabled()) << "blue marks leave the radios off";
    // The clearing works in this direction too: the blue mark just painted goes when the red brush
    // is taken.
    Cliquer(fiche->BtnIndisponibles());
    EXPECT_FALSE(MarqueQuelconque());
}

TEST_F(FicExtCoursTest, APaintedCellShowsWeekOneLeftAndWeekTwoRight)
{
    Ouvrir();
    Cliquer(fiche->BtnPlaces());
    Glisser(1, 1, 1, 1);
    fiche->Grille()->RafraichirGrille();
    const QRect r = Cellule(1, 1);
    const QImage image = Capturer(*Zone(), QStringLiteral("extraction-cours-place"));
    // One sample per half, a quarter of the width in from each side, which keeps clear of the
    // middle where the weeks meet. A cell 40 wide from x = 100 is read at 110 and 129.
    EXPECT_EQ(QColor(image.pixel(r.left() + r.width() / 4, r.center().y())), TFicheExtractionCours::CouleurMarque(M::Place));
    EXPECT_EQ(QColor(image.pixel(r.right() - r.width() / 4, r.center().y())), TFicheExtractionCours::CouleurMarque(M::Place));
    const QRect vide = Cellule(2, 1);
    EXPECT_EQ(QColor(image.pixel(vide.center())), TFicheExtractionCours::CouleurMarque(0));
    // If both colours were equal, the comparisons above would pass on a cell that was never
    // painted.
    EXPECT_NE(TFicheExtractionCours::CouleurMarque(M::Place), TFicheExtractionCours::CouleurMarque(0));
}

TEST_F(FicExtCoursTest, TheResourceCountPanelNeedsTwoResources)
{
    Ouvrir();
    EXPECT_FALSE(fiche->PanelNbRessources()->isEnabled());
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(Professeur("DUPONT"), 0, 1, c, GenreNoeud::Professeur);
    // The nodes are added straight to the context, so the window has to be told to read it again
    // before its lists and panel can follow.
    fiche->MettreAJourListesExtraction();
    EXPECT_FALSE(fiche->PanelNbRessources()->isEnabled()) << "one resource";
    EXPECT_FALSE(fiche->BtnRadioAuMoinsUneRessource()->isEnabled());
    AjouterNoeudContexte(Salle("S1"), 0, 1, c, GenreNoeud::Salle);
    fiche->MettreAJourListesExtraction();
    EXPECT_TRUE(fiche->PanelNbRessources()->isEnabled()) << "two resources";
    EXPECT_TRUE(fiche->BtnRadioToutesLesRessources()->Checked());
    // Two rows for one resource: row 0 is the creation row. List 2 holds the teachers and list 6
    // the rooms.
    EXPECT_EQ(fiche->MultiListes()->NombreLignes(2), 2);
    EXPECT_EQ(fiche->MultiListes()->NombreLignes(6), 2);
    // A subject does not count as a resource.
    InitialiserContexteCours(c);
    // The context again holds two nodes, but only the teacher counts, so the panel goes back to
    // disabled.
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    AjouterNoeudContexte(Professeur("DURAND"), 0, 1, c, GenreNoeud::Professeur);
    fiche->MettreAJourListesExtraction();
    EXPECT_FALSE(fiche->PanelNbRessources()->isEnabled());
}

TEST_F(FicExtCoursTest, MinimumEditsTakeTheirTruncatedValueAndEnterGoesToExtraire)
{
    Ouvrir();
    // Edits 0, 1 and 2 are the minimums of teachers, classes and rooms, in that order.
    TQxbsSkinNumericEdit* profs = fiche->EditAuMoins(0);
    EXPECT_EQ(profs->text(), QStringLiteral("0"));
    profs->setText(QStringLiteral("2"));
    EXPECT_EQ(EtatFicheExtractionCours().MinimumProfesseurs, 2u);
    // Truncated, not rounded: 3,7 gives 3 where rounding would give 4. The decimal sign is a
    // comma.
    fiche->EditAuMoins(2)->setText(QStringLiteral("3,7"));
    EXPECT_EQ(EtatFicheExtractionCours().MinimumSalles, 3u);
    // The minimum is unsigned, so a negative entry has to be brought to 0 before it is stored;
    // converted as it is, it would wrap to a huge number.
    fiche->EditAuMoins(1)->setText(QStringLiteral("-4"));
    EXPECT_EQ(EtatFicheExtractionCours().MinimumClasses, 0u);
    // QApplication::focusWidget answers only for the active window, so the window is activated
    // before the focus is checked.
    fiche->activateWindow();
    profs->setFocus();
    QTest::keyClick(profs, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), fiche->Bouton(0));
    // An empty edit is ignored by Enter.
    fiche->EditAuMoins(1)->setText(QString());
    fiche->EditAuMoins(1)->setFocus();
    QTest::keyClick(fiche->EditAuMoins(1), Qt::Key_Return);
    EXPECT_EQ(EtatFicheExtractionCours().MinimumClasses, 0u);
}

TEST_F(FicExtCoursTest, PlacementBoxesExcludeEachOther)
{
    Ouvrir();
    EXPECT_TRUE(fiche->PanelProprietesPlacement()->isVisibleTo(fiche.get())) << "the base has more than two periods";
    Cliquer(fiche->CbCoursFixes());
    Cliquer(fiche->CbCoursVariables());
    EXPECT_FALSE(fiche->CbCoursFixes()->Checked());
    EXPECT_TRUE(fiche->CbCoursVariables()->Checked());
    // Unlike radio buttons, a ticked box can be unticked by its own click.
    Cliquer(fiche->CbCoursVariables());
    EXPECT_FALSE(fiche->CbCoursVariables()->Checked()) << "both may be clear";
}

TEST_F(FicExtCoursTest, SitesAreToggledByClicks)
{
    ASSERT_TRUE(CreerSite("Nord"));
    ASSERT_TRUE(CreerSite("Sud"));
    // Set before the window is opened, with the two sites already created, so that the sites panel
    // is shown and filled.
    Installer(InfosBase().ParametresSites.ModeSites, uint8_t(1));
    Ouvrir();
    ASSERT_TRUE(fiche->PanelSites()->isVisibleTo(fiche.get()));
    const int32_t lignes = fiche->ListeParametres()->Liste()->RowCount();
    ASSERT_GE(lignes, 2);
    fiche->SiteClick(0);
    fiche->SiteClick(1);
    EXPECT_EQ(EtatExtraction().Sites.size(), 2u);
    // The criterion follows the set of sites: on while at least one is chosen, off again once the
    // last is taken out.
    EXPECT_TRUE(EtatExtraction().CritereSites);
    fiche->SiteClick(0);
    fiche->SiteClick(1);
    EXPECT_TRUE(EtatExtraction().Sites.empty());
    EXPECT_FALSE(EtatExtraction().CritereSites);
    // A chosen site shows the tick picture at the row's left.
    fiche->SiteClick(0);
    TVokStringList* l = fiche->ListeParametres()->Liste();
    const QImage image = Capturer(*l->viewport(), QStringLiteral("extraction-cours-site"));
    const QRect r = l->RectangleCellule(0, 0);
    bool autreQueBlanc = false;
    // Looks at a strip 16 pixels wide near the row's left edge, without its top and bottom lines;
    // a single pixel that is not white is enough to prove the picture.
    for (int32_t x = r.left() + 4; x < r.left() + 20; ++x)
        for (int32_t y = r.top() + 1; y < r.bottom(); ++y)
            autreQueBlanc |= QColor(image.pixel(x, y)) != QColor(Qt::white);
    EXPECT_TRUE(autreQueBlanc);
}

TEST_F(FicExtCoursTest, ExtractAddAndRemoveFollowTheirRule)
{
    // Extraire on duration 2: c1 and c3.
    Ouvrir();
    // The index in this box equals the duration it stands for, so 2 selects the courses of
    // duration 2. Buttons 0, 1 and 2 are Extraire, Ajouter and Enlever, and 3 is Annuler.
    fiche->ComboBoxDuree()->setCurrentIndex(2);
    Cliquer(fiche->Bouton(0));
    EXPECT_EQ(EtatExtraction().Mode, ModeExtraction::Extraire);
    EXPECT_TRUE(EtatFicheExtractionCours().CritereDuree);
    EXPECT_TRUE(CoursExtrait(c1));
    EXPECT_FALSE(CoursExtrait(c2));
    EXPECT_TRUE(CoursExtrait(c3));
    EXPECT_FALSE(fiche->Bouton(0)->isEnabled()) << "pressed once, it acts once";
    EXPECT_GE(actualisations, 1);
    // Ajouter on duration 3 adds c2 and removes nothing.
    Ouvrir();
    // The previous step left c1 and c3 extracted and c2 out, so only c2 can come in, and a wrongly
    // replaced list would lose the other two.
    fiche->ComboBoxDuree()->setCurrentIndex(3);
    Cliquer(fiche->Bouton(1));
    EXPECT_EQ(EtatExtraction().Mode, ModeExtraction::Ajouter);
    for (uint32_t c : {c1, c2, c3})
        EXPECT_TRUE(CoursExtrait(c)) << c;
    // Enlever on duration 2 takes c1 and c3 out and adds nothing.
    ASSERT_TRUE(ExtraireCours(c2, false));
    Ouvrir();
    // With c2 taken out by hand beforehand, all three must end up out; c2 coming back would mean
    // that Enlever adds courses.
    fiche->ComboBoxDuree()->setCurrentIndex(2);
    Cliquer(fiche->Bouton(2));
    EXPECT_EQ(EtatExtraction().Mode, ModeExtraction::Enlever);
    for (uint32_t c : {c1, c2, c3})
        EXPECT_FALSE(CoursExtrait(c)) << c;
}

TEST_F(FicExtCoursTest, LimitedExtractionKeepsOnlyCoursesAlreadyExtracted)
{
    // Gives one course of each kind: c1 matches and is extracted, c2 is extracted but lasts 3, c3
    // matches but is out. Only c1 meets both conditions.
    ASSERT_TRUE(ExtraireCours(c3, false));
    Ouvrir();
    Cliquer(fiche->CheckBoxDepuisListeCours());
    EXPECT_TRUE(EtatExtraction().LimiterAuxExtraits);
    fiche->ComboBoxDuree()->setCurrentIndex(2);
    Cliquer(fiche->Bouton(0));
    EXPECT_TRUE(CoursExtrait(c1));
    EXPECT_FALSE(CoursExtrait(c2));
    EXPECT_FALSE(CoursExtrait(c3)) << "matching, but not extracted before";
}

TEST_F(FicExtCoursTest, CancelChangesNoCourseAndTheSelectionComesBack)
{
    Selectionner({c2});
    Ouvrir();
    // The criterion would drop c2 if it were applied, so c2 staying extracted shows that Annuler
    // ignores it.
    fiche->ComboBoxDuree()->setCurrentIndex(2);
    Cliquer(fiche->Bouton(3));
    for (uint32_t c : {c1, c2, c3})
        EXPECT_TRUE(CoursExtrait(c)) << c;
    EXPECT_EQ(EtatEditionCours().ModeEditionCours, ModeEdition::Extraction) << "while the window exists";
    // An extraction that drops the selected course still gives the selection back when the window goes.
    Selectionner({c2});
    Ouvrir();
    // Emptying the selection by hand stands for an extraction that drops c2; the window still
    // holds the selection it found on opening.
    Selectionner({});
    fiche.reset();
    EXPECT_EQ(Selection(), std::vector<uint32_t>{c2});
    EXPECT_EQ(EtatEditionCours().ModeEditionCours, ModeEdition::Cours);
}

TEST_F(FicExtCoursTest, ResourcesOfTheContextRestrictTheCourses)
{
    const uint32_t prof = Professeur("MARTIN");
    // Only c1 is linked to the teacher. No duration is chosen later, so the teacher alone decides
    // which courses remain.
    Relation(c1, 0, prof);
    Ouvrir();
    AjouterNoeudContexte(prof, 0, 1, ContexteCreation(), GenreNoeud::Professeur);
    fiche->MettreAJourListesExtraction();
    Cliquer(fiche->Bouton(0));
    EXPECT_TRUE(CoursExtrait(c1));
    EXPECT_FALSE(CoursExtrait(c2));
    EXPECT_FALSE(CoursExtrait(c3));
}

TEST_F(FicExtCoursTest, AClosedWindowWaitsAmongTheFreeStandingFormsUntilTheNextOpening)
{
    Selectionner({c2});
    // Annuler, then the close box: each hides the window, which stays until the next opening frees it.
    const auto ouvrir = [](const std::function<void(TFicheExtractionCours&)>& fermer) {
        // Opening is modal, so the window has to be answered from inside the call. Any other modal
        // is simply closed, which lets the call return.
        return RepondreAuxModales(OuvrirExtractionCours, [&fermer](QWidget& modale) {
            if (auto* f = dynamic_cast<TFicheExtractionCours*>(&modale))
                fermer(*f);
            else
                modale.close();
        });
    };
    EXPECT_EQ(ouvrir([](TFicheExtractionCours& f) { Cliquer(f.Bouton(3)); }), 1);
    // A QPointer turns null when its object is destroyed, so the test can watch the window being
    // freed without reading a dangling pointer.
    QPointer<TFicheExtractionCours> premiere = FicheExtractionCours();
    ASSERT_FALSE(premiere.isNull());
    EXPECT_FALSE(premiere->isVisible());
    EXPECT_TRUE(RegistreFichesFlottantesExiste());
    EXPECT_EQ(EtatEditionCours().ModeEditionCours, ModeEdition::Extraction) << "while it waits";
    // Emptied while the first window waits, so that c2 can come back only through that window's
    // destruction at the next opening.
    Selectionner({});
    EXPECT_EQ(ouvrir([](TFicheExtractionCours& f) { f.close(); }), 1);
    EXPECT_TRUE(premiere.isNull()) << "freed by the next opening";
    EXPECT_EQ(Selection(), std::vector<uint32_t>{c2}) << "its going gave the selection back";
    QPointer<TFicheExtractionCours> seconde = FicheExtractionCours();
    ASSERT_FALSE(seconde.isNull());
    EXPECT_FALSE(seconde->isVisible());
    // The idle pass frees it and forgets it.
    LibererFichesFlottantes();
    EXPECT_TRUE(seconde.isNull());
    EXPECT_EQ(FicheExtractionCours(), nullptr);
    EXPECT_FALSE(RegistreFichesFlottantesExiste());
    EXPECT_EQ(EtatEditionCours().ModeEditionCours, ModeEdition::Cours);
}

TEST_F(FicExtCoursTest, AnExtractionLeavesTheWindowWaitingToo)
{
    // Same modal path, ended by Extraire instead of Annuler: with duration 3 only c2 remains, and
    // the window must still be kept afterwards.
    RepondreAuxModales(OuvrirExtractionCours, [](QWidget& modale) {
        if (auto* f = dynamic_cast<TFicheExtractionCours*>(&modale)) {
            f->ComboBoxDuree()->setCurrentIndex(3);
            Cliquer(f->Bouton(0));
        } else {
            modale.close();
        }
    });
    EXPECT_TRUE(CoursExtrait(c2));
    EXPECT_FALSE(CoursExtrait(c1));
    ASSERT_NE(FicheExtractionCours(), nullptr);
    EXPECT_TRUE(RegistreFichesFlottantesExiste());
}

TEST_F(FicExtCoursTest, SelectingARowPlacesTheChooserAndKeepsTheEntry)
{
    const uint32_t prof = Professeur("MARTIN");
    Ouvrir();
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(prof, 0, 1, c, GenreNoeud::Professeur);
    fiche->MettreAJourListesExtraction();
    // Calling an empty std::function throws, so the test stops here if the window has not set its
    // handler.
    ASSERT_TRUE(fiche->MultiListes()->SurSelection);
    Installer(PlacerAuProchainAffichage(), false);
    TQxSkinListe* profs = fiche->MultiListes()->Liste(2);
    // Row 0 is the creation row, so the teacher stands on row 1.
    profs->SelectionnerLigne(1);
    fiche->MultiListes()->SurSelection(profs);
    EXPECT_TRUE(PlacerAuProchainAffichage());
    EXPECT_EQ(fiche->RessourceSelectionnee(), prof);
    // The expected position is worked out from the context tree itself. It must be above 0, since
    // 0 is the value for no entry.
    EXPECT_EQ(fiche->PositionSelectionnee(),
              PositionNoeud(c.Noeuds, ChercherNoeudDeRessource(GenreRessource::Professeur, prof, c.Noeuds)));
    EXPECT_GT(fiche->PositionSelectionnee(), 0u);
    // The creation row holds no entry; the subjects' list keeps none either but still places the chooser.
    profs->ViderSelection();
    profs->SelectionnerLigne(0);
    fiche->MultiListes()->SurSelection(profs);
    EXPECT_EQ(fiche->RessourceSelectionnee(), 0u);
    EXPECT_EQ(fiche->PositionSelectionnee(), 0u);
    // Lowered again first, so that only the call for the subjects' list can raise it.
    PlacerAuProchainAffichage() = false;
    fiche->MultiListes()->SurSelection(fiche->MultiListes()->Liste(1));
    EXPECT_TRUE(PlacerAuProchainAffichage());
}

TEST_F(FicExtCoursTest, WithSitesOnTheRoomsTabNamesTellTheirCount)
{
    const uint32_t salle = Salle("S1"), prof = Professeur("MARTIN");
    uint8_t onglet = GenreRessource::Salle;
    // The hook captures the tab by reference, so the loop below switches tabs just by assigning
    // the variable.
    Installer(CrochetsDesAffichages().GenreOngletCourant, [&onglet] { return onglet; });
    Ouvrir();
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(salle, 0, 2, c, GenreNoeud::Salle);
    AjouterNoeudContexte(prof, 0, 1, c, GenreNoeud::Professeur);
    fiche->MettreAJourListesExtraction();
    struct Cas {
        uint8_t ModeSites, Onglet;
        const char *Salle, *Professeur;
    };
    // The count appears only when both conditions hold, a non-zero sites mode and the rooms tab.
    // Mode 1 on rooms gives "S1 2", from the 2 passed when the node was added; the same mode on
    // the teachers tab gives plain "S1".
    for (const Cas& k : {Cas{0, GenreRessource::Salle, "S1", "MARTIN"}, Cas{1, GenreRessource::Salle, "S1 2", "MARTIN 1"},
                         Cas{2, GenreRessource::Salle, "S1 2", "MARTIN 1"}, Cas{1, GenreRessource::Professeur, "S1", "MARTIN"}}) {
        Installer(InfosBase().ParametresSites.ModeSites, k.ModeSites);
        onglet = k.Onglet;
        // No list is refreshed between cases: the text has to be worked out from the current mode
        // and tab at each call.
        EXPECT_EQ(fiche->TexteLigne(6, 1), k.Salle) << int(k.ModeSites) << " " << int(k.Onglet);
        EXPECT_EQ(fiche->TexteLigne(2, 1), k.Professeur) << int(k.ModeSites) << " " << int(k.Onglet);
    }
    EXPECT_EQ(fiche->TexteLigne(6, 0), "") << "the creation row";
}

} // namespace test_fic_ext_cours
