/*
 * Sends mouse and key events to a grid and checks which callbacks run, in which order and for
 * which cell. The fixture turns each callback into a line of text in one journal; tests clear it,
 * send events and compare the whole list, so an extra call fails as surely as a missing one. A
 * recording creation object writes into the same journal. Scrolling, title rectangles and focus
 * are read from the widgets instead. Positions are pixels of the widget that receives the event,
 * and cells are written column first.
 */
#include "grid/CreationBlocManuelle.h"
#include "grid/Grille.h"

#include "support/ui/Fenetres.h"
#include "GrilleDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <memory>
#include <string>
#include <vector>

using vok::test::DimensionnerGrille;
using vok::test::EnvoyerSouris;
using vok::test::TexteCellule;

namespace {

// A creation of the test's own: records what the grid's mouse hands it (the course editors' creations are
// tested with the course windows).
class CreationTemoin : public ICreationBlocManuelle {
public:
    // Not owned: it points at the fixture's vector, which must outlive any call on this object.
    std::vector<std::string>* Journal;
    bool Active = false;
    bool EnCours = false;
    explicit CreationTemoin(std::vector<std::string>* journal) : Journal(journal) {}
    void Debut(int32_t x, int32_t y, int32_t c, int32_t l) override { Note("debut", x, y, c, l); }
    void Deplacer(int32_t x, int32_t y, int32_t c, int32_t l) override { Note("deplacer", x, y, c, l); }
    void Terminer(int32_t x, int32_t y, int32_t c, int32_t l) override { Note("terminer", x, y, c, l); }
    // The permission methods all agree, so a call missing from the journal is not due to a refusal
    // here.
    bool PeutCreer() override { return true; }
    bool AutoriserDebut(const TPositionCreation&, QString&) override { return true; }
    bool AutoriserDemarrage(const TPositionCreation&) override { return true; }
    bool Demarrer(const TPositionCreation&) override { return true; }
    void Suivre(const TPositionCreation&) override {}
    void Valider() override {}
    void ApresCreation() override {}
    void Annuler() override { Journal->push_back("annuler"); }
    bool EnCreation() const override { return EnCours; }
    bool EstActive() const override { return Active; }
    void FixerClasseBulle(const TClasseBulle&) override {}

private:
    // Pixels first, then the cell: Deplacer(12, 30, 0, 1) gives "deplacer 12,30 0,1".
    void Note(const char* quoi, int32_t x, int32_t y, int32_t c, int32_t l)
    {
        Journal->push_back(std::string(quoi) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                           TexteCellule({c, l}));
    }
};

// Five columns of 40 and ten rows of 20, five rows shown.
struct SourisGrille : ::testing::Test {
    TCustomGrille G;
    std::vector<std::string> Journal;
    SourisGrille()
    {
        // Expected cells come from these sizes: x / 40 is the column and y / 20 the row, so (95,
        // 75) is cell 2,3.
        DimensionnerGrille(G, 5, 10, 40, 20, 5, 5);
        G.SurRowSelectionChange = [this](QObject*, TCoordonneeGrille c) { Note("ligne " + TexteCellule(c)); };
        G.SurColSelectionChange = [this](QObject*, TCoordonneeGrille c) { Note("colonne " + TexteCellule(c)); };
        // The returned handler keeps the pointer and not the text, which holds because the names
        // given are string literals.
        auto souris = [this](const char* quoi) {
            return [this, quoi](QObject* sender, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
                EXPECT_EQ(sender, G.ZoneDessin());
                // The parentheses build a std::string first; quoi + " " would add two pointers.
                Note(quoi + (" " + TexteCellule(c)));
            };
        };
        G.SurGrilleMouseDown = souris("down");
        G.SurGrilleMouseUp = souris("up");
        G.SurGrilleRightClick = souris("droit");
        G.SurEscape = [this](QObject*, TEscapeOption o) {
            Note(o == TEscapeOption::es_Clavier ? "echap clavier" : "echap clic");
        };
        // The click is reported at the release, before the mouse-up callback: after a press alone
        // the journal holds just "down".
        G.OnClick = [this](QObject*) { Note("clic"); };
    }
    void Note(const std::string& s) { Journal.push_back(s); }
    QWidget* Zone() const { return G.ZoneDessin(); }
};

} // namespace

TEST_F(SourisGrille, AClickOnACellSelectsPerOption)
{
    struct Cas {
        TGrilleOption option;
        int32_t ligne, colonne;
        std::vector<std::string> journal;
    };
    // Selected numbers count from 1, with 0 for none, so row 3 is expected as 4. In the journal -1
    // stands for an axis without selection. With go_Selection the row is announced first, while
    // the column is still -1, then the column with the full cell.
    const Cas cas[] = {
        {TGrilleOption::go_NoSelection, 0, 0, {"down 2,3", "clic", "up 2,3"}},
        {TGrilleOption::go_RowSelection, 4, 0, {"ligne -1,3", "down 2,3", "clic", "up 2,3"}},
        {TGrilleOption::go_ColSelection, 0, 3, {"colonne 2,-1", "down 2,3", "clic", "up 2,3"}},
        {TGrilleOption::go_Selection, 4, 3, {"ligne -1,3", "colonne 2,3", "down 2,3", "clic", "up 2,3"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.option));
        // Clears what the previous case selected. Otherwise column 3 could still be selected when
        // go_Selection starts, and its "colonne" line would be missing.
        G.SetGrilleOption(TGrilleOption::go_NoSelection);
        G.SetGrilleOption(c.option);
        Journal.clear();
        QTest::mouseClick(Zone(), Qt::LeftButton, {}, QPoint(95, 75));
        EXPECT_EQ(G.LigneSelectionnee(), c.ligne);
        EXPECT_EQ(G.ColonneSelectionnee(), c.colonne);
        EXPECT_EQ(Journal, c.journal);
        // The same cell again changes nothing.
        Journal.clear();
        // Another pixel of the same cell (90 / 40 = 2, 70 / 20 = 3), pressed without release so
        // that the journal is read before "clic" and "up" arrive.
        QTest::mousePress(Zone(), Qt::LeftButton, {}, QPoint(90, 70));
        EXPECT_EQ(Journal, std::vector<std::string>{"down 2,3"});
        QTest::mouseRelease(Zone(), Qt::LeftButton, {}, QPoint(90, 70));
    }
    // A mode without rows drops the selected row, and keeps the column.
    G.SetGrilleOption(TGrilleOption::go_ColSelection);
    EXPECT_EQ(G.LigneSelectionnee(), 0);
    EXPECT_EQ(G.ColonneSelectionnee(), 3);
    G.SetGrilleOption(TGrilleOption::go_NoSelection);
    EXPECT_EQ(G.ColonneSelectionnee(), 0);
}

TEST_F(SourisGrille, AClickOnATitleSelectsItsColumnOrRowWhenTheOptionAllows)
{
    QWidget* colonnes = G.CadreColonnes()->Shape();
    QWidget* lignes = G.CadreLignes()->Shape();
    G.SetGrilleOption(TGrilleOption::go_RowSelection);
    QTest::mouseClick(colonnes, Qt::LeftButton, {}, QPoint(90, 15));
    EXPECT_EQ(G.ColonneSelectionnee(), 0);
    EXPECT_EQ(G.LigneSelectionnee(), 0);
    // The down, up and click handlers are still set, so this also shows that a title click calls
    // none of them.
    EXPECT_TRUE(Journal.empty());
    QTest::mouseClick(lignes, Qt::LeftButton, {}, QPoint(10, 65));
    EXPECT_EQ(G.LigneSelectionnee(), 4);
    EXPECT_EQ(Journal, std::vector<std::string>{"ligne -1,3"});

    G.SetGrilleOption(TGrilleOption::go_Selection);
    Journal.clear();
    // Shift held: no selection.
    QTest::mouseClick(colonnes, Qt::LeftButton, Qt::ShiftModifier, QPoint(90, 15));
    EXPECT_EQ(G.ColonneSelectionnee(), 0);
    QTest::mouseClick(colonnes, Qt::LeftButton, {}, QPoint(90, 15));
    EXPECT_EQ(G.ColonneSelectionnee(), 3);
    // Row 3 in this line was selected by the title click above and has survived the change of
    // option.
    EXPECT_EQ(Journal, std::vector<std::string>{"colonne 2,3"});
}

TEST_F(SourisGrille, ButtonsMixedUpAndReleasesWithoutPress)
{
    // A release that no press on the grid preceded.
    QTest::mouseRelease(Zone(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(Journal.empty());

    QTest::mouseClick(Zone(), Qt::RightButton, {}, QPoint(50, 30));
    EXPECT_EQ(Journal, std::vector<std::string>{"droit 1,1"});

    // The right button while the left one is held is ignored, and so is its release.
    Journal.clear();
    // The last two arguments are the button that changed and the buttons held after the event, so
    // a release leaves its own button out.
    EnvoyerSouris(Zone(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(Zone(), QEvent::MouseButtonPress, QPoint(50, 30), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EnvoyerSouris(Zone(), QEvent::MouseButtonRelease, QPoint(50, 30), Qt::RightButton, Qt::LeftButton);
    EnvoyerSouris(Zone(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Journal, (std::vector<std::string>{"down 0,0", "clic", "up 0,0"}));
}

TEST_F(SourisGrille, TheCreationObjectFollowsTheLeftButtonAlone)
{
    // The test keeps its own shared pointer to change Active after the grid has received the
    // object.
    auto creation = std::make_shared<CreationTemoin>(&Journal);
    G.SetCreationBlocManuelle(creation);
    // Silences the grid's callbacks, which share the journal, so the lists below hold calls to the
    // creation object alone.
    G.SurGrilleMouseDown = {};
    G.SurGrilleMouseUp = {};
    G.OnClick = {};
    EnvoyerSouris(Zone(), QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(Zone(), QEvent::MouseMove, QPoint(12, 30), Qt::NoButton, Qt::LeftButton);
    EnvoyerSouris(Zone(), QEvent::MouseButtonRelease, QPoint(12, 30), Qt::LeftButton, Qt::NoButton);
    // Moves without a button go to nobody.
    EnvoyerSouris(Zone(), QEvent::MouseMove, QPoint(12, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Journal, (std::vector<std::string>{"debut 10,5 0,0", "deplacer 12,30 0,1", "terminer 12,30 0,1"}));

    // Shift or Ctrl held starts nothing; the release still ends whatever runs.
    for (Qt::KeyboardModifier touche : {Qt::ShiftModifier, Qt::ControlModifier}) {
        Journal.clear();
        EnvoyerSouris(Zone(), QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton, touche);
        EnvoyerSouris(Zone(), QEvent::MouseButtonRelease, QPoint(10, 5), Qt::LeftButton, Qt::NoButton, touche);
        // Terminer comes without a Debut before it, so a creation must accept an end that has no
        // beginning.
        EXPECT_EQ(Journal, std::vector<std::string>{"terminer 10,5 0,0"});
    }

    // The mouse taken away while the left button is down cancels an active creation, and ends the drag.
    Journal.clear();
    creation->Active = true;
    EnvoyerSouris(Zone(), QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton);
    QEvent perte(QEvent::UngrabMouse);
    QApplication::sendEvent(Zone(), &perte);
    EnvoyerSouris(Zone(), QEvent::MouseMove, QPoint(12, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Journal, (std::vector<std::string>{"debut 10,5 0,0", "annuler"}));
    // Without the button down, losing the mouse cancels nothing.
    Journal.clear();
    // Active is still true, so it is the missing button that keeps the journal empty.
    QApplication::sendEvent(Zone(), &perte);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(SourisGrille, DraggingScrollsToKeepTheCellInView)
{
    QScrollBar* barre = G.Conteneur()->verticalScrollBar();
    EnvoyerSouris(Zone(), QEvent::MouseMove, QPoint(10, 150), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(barre->value(), 0);
    EnvoyerSouris(Zone(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // Row 7 is below the five rows shown: the grid scrolls so that it is the last one.
    EnvoyerSouris(Zone(), QEvent::MouseMove, QPoint(10, 150), Qt::NoButton, Qt::LeftButton);
    // Row 150 / 20 = 7 becomes the last of five, so row 3 comes first: 3 × 20 = 60.
    EXPECT_EQ(barre->value(), 60);
    // Far beyond the grid: the last row.
    EnvoyerSouris(Zone(), QEvent::MouseMove, QPoint(10, 5000), Qt::NoButton, Qt::LeftButton);
    // Brought back to row 9, which puts row 5 first: 5 × 20 = 100.
    EXPECT_EQ(barre->value(), 100);
    EnvoyerSouris(Zone(), QEvent::MouseButtonRelease, QPoint(10, 5000), Qt::LeftButton, Qt::NoButton);
}

TEST_F(SourisGrille, DoubleClickOnAStoredTitleRectangle)
{
    TShapeLibelles* shape = G.CadreColonnes()->Shape();
    G.SetTitreColonnes(QStringList{"Lundi", "Mardi"});
    std::vector<int32_t> cases;
    G.SurTitreColonneMouseMove = [&](QObject* sender, TShiftState, int32_t, int32_t, int32_t caseTitre) {
        EXPECT_EQ(sender, shape);
        cases.push_back(caseTitre);
    };
    QRect recu;
    TCadreLibelles::TInfosLibelle* infosRecues = nullptr;
    // Counts calls of the double-click handler, not paintings.
    int repeints = 0;
    G.SurTitreColonneDblClickOnLibelle = [&](QObject* sender, const QRect& rect, TCadreLibelles::TInfosLibelle* infos, bool& inval) {
        EXPECT_EQ(sender, &G);
        recu = rect;
        infosRecues = infos;
        inval = true;
        ++repeints;
    };
    // Painting stores the label rectangles, so grab() must come before RectangleLibelle is read.
    shape->grab();
    const QRect libelle = G.CadreColonnes()->RectangleLibelle(1);
    ASSERT_FALSE(libelle.isEmpty());

    // Over a stored label the shape shows the double-click cursor.
    EnvoyerSouris(shape, QEvent::MouseMove, libelle.center(), Qt::NoButton, Qt::NoButton);
    // Qt sets this attribute while a widget has a cursor of its own and clears it on
    // unsetCursor().
    EXPECT_TRUE(shape->testAttribute(Qt::WA_SetCursor));
    // Same column, but at y 28 outside the label: the cursor goes while the move callback still
    // reports title 1.
    EnvoyerSouris(shape, QEvent::MouseMove, QPoint(libelle.center().x(), 28), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(shape->testAttribute(Qt::WA_SetCursor));
    ASSERT_FALSE(cases.empty());
    EXPECT_EQ(cases.back(), 1);

    // QTest leaves the button held after a double click: each is released.
    QTest::mouseDClick(shape, Qt::LeftButton, {}, libelle.center());
    QTest::mouseRelease(shape, Qt::LeftButton, {}, libelle.center());
    EXPECT_EQ(repeints, 1);
    // The handler gets the rectangle in the grid's coordinates, not in those of the shape.
    EXPECT_EQ(recu, QRect(shape->mapTo(&G, libelle.topLeft()), libelle.size()));
    ASSERT_NE(infosRecues, nullptr);
    EXPECT_EQ(infosRecues, G.CadreColonnes()->InfosLibelle(1));
    // Outside every label: nothing.
    QTest::mouseDClick(shape, Qt::LeftButton, {}, QPoint(libelle.center().x(), 28));
    QTest::mouseRelease(shape, Qt::LeftButton, {}, QPoint(libelle.center().x(), 28));
    EXPECT_EQ(repeints, 1);
}

TEST_F(SourisGrille, EscapeFromTheKeyboardAndFromClicksElsewhere)
{
    QTest::keyClick(&G, Qt::Key_Escape);
    EXPECT_TRUE(Journal.empty());
    G.SetEscapeOptions({TEscapeOption::es_Clavier});
    QTest::keyClick(&G, Qt::Key_Escape);
    EXPECT_EQ(Journal, std::vector<std::string>{"echap clavier"});

    // A click on the grid outside the drawing area, with the option.
    QWidget* panneau = G.Panneau();
    const QPoint libre(panneau->width() - 2, panneau->height() - 2);
    Journal.clear();
    QTest::mouseClick(panneau, Qt::LeftButton, {}, libre);
    EXPECT_EQ(Journal, std::vector<std::string>{"clic"});
    G.SetEscapeOptions({TEscapeOption::es_ClickAilleurs});
    Journal.clear();
    QTest::mouseClick(panneau, Qt::LeftButton, {}, libre);
    QTest::mouseClick(G.CadreLignes(), Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_EQ(Journal, (std::vector<std::string>{"echap clic", "clic", "echap clic", "clic"}));
    // focusWidget() needs no active window, unlike hasFocus().
    EXPECT_EQ(G.focusWidget(), &G);

    // On the drawing area, or on what lies on it, a click is no escape.
    Journal.clear();
    G.SurGrilleMouseDown = {};
    G.SurGrilleMouseUp = {};
    QTest::mouseClick(Zone(), Qt::LeftButton, {}, QPoint(30, 30));
    // Owned by the drawing area as its Qt parent; ClicGrille is called with it directly, as for a
    // click on a block lying there.
    auto* bloc = new QWidget(Zone());
    G.ClicGrille(bloc);
    EXPECT_EQ(Journal, (std::vector<std::string>{"clic", "clic"}));

    // Nor while a block is being drawn.
    Journal.clear();
    auto creation = std::make_shared<CreationTemoin>(&Journal);
    // The same spot gave an escape above; EnCreation() alone now holds it back, since Active stays
    // false.
    creation->EnCours = true;
    G.SetCreationBlocManuelle(creation);
    QTest::mouseClick(panneau, Qt::LeftButton, {}, libre);
    EXPECT_EQ(Journal, std::vector<std::string>{"clic"});
}

namespace {

// A dialog that records the keys that reach it.
class DialogueTemoin : public QDialog {
public:
    // Qt hands a key that a child ignores to its parent, so a key listed here is one the grid did
    // not accept.
    std::vector<int> Touches;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        Touches.push_back(e->key());
        // Keeps the normal reaction, in which Escape closes the dialog; the visibility check
        // depends on it.
        QDialog::keyPressEvent(e);
    }
};

} // namespace

TEST_F(SourisGrille, InsideADialogTheGridKeepsEscapeTabAndArrows)
{
    DialogueTemoin dialogue;
    auto* grille = new TCustomGrille(&dialogue);
    // Gives Tab somewhere else to go; with the grid alone, keeping the focus would prove nothing.
    auto* bouton = new QPushButton(QStringLiteral("OK"), &dialogue);
    grille->setGeometry(0, 0, 300, 200);
    bouton->setGeometry(0, 210, 80, 24);
    bool echap = false;
    grille->SetEscapeOptions({TEscapeOption::es_Clavier});
    grille->SurEscape = [&](QObject*, TEscapeOption) { echap = true; };
    dialogue.show();
    dialogue.activateWindow();
    grille->setFocus();
    QTest::keyClick(grille, Qt::Key_Escape);
    EXPECT_TRUE(echap);
    EXPECT_TRUE(dialogue.isVisible());
    // QDialog::Rejected is 0 too, so this excludes an accept; a reject is excluded by the
    // visibility check.
    EXPECT_EQ(dialogue.result(), 0);
    for (Qt::Key touche : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(grille, touche);
    EXPECT_TRUE(dialogue.Touches.empty());
    // hasFocus() is true only in the active window, which some platforms never grant to a test, so
    // the focus check is made when activation succeeds.
    if (QTest::qWaitForWindowActive(&dialogue)) {
        grille->setFocus();
        QTest::keyClick(grille, Qt::Key_Tab);
        EXPECT_TRUE(grille->hasFocus());
    }
}
