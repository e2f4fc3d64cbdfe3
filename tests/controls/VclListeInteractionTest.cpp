#include "controls/base/VclFanto.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Curseurs.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The drag timer the last press started, null when none runs.
const TListTimer* MinuterieGlisser(const QWidget& liste)
{
    for (const TListTimer* t : liste.findChildren<TListTimer*>())
        if (t->isActive())
            return t;
    return nullptr;
}

// A loaded machine may run a drag timer late: wait for the ghost rather than for a fixed time.
bool GlisserDemarre(const TVokCustomList& liste)
{
    return QTest::qWaitFor([&] { return liste.FantomeAffiche(); }, 5000);
}

// Columns A (fixed, 40), B (50), C (60), D (70); one title row and ten data rows of 20, lines of 1:
// row r spans y 21r..21r+19, column B x 41..90, C 92..151, D 153..222.
struct Interaction : ::testing::Test {
    // Room enough on the desktop for the ghost to stand where the pointer is.
    GardeEcransFantome Ecrans{{[](const QPoint&) { return QRect(-5000, -5000, 20000, 20000); },
                               [] { return QRect(-5000, -5000, 20000, 20000); }}};
    std::unique_ptr<TVokStringList> L = std::make_unique<TVokStringList>();
    std::vector<std::string> Journal;
    int64_t Heure = 1000000;

    Interaction()
    {
        // A test that clicked through a widget rather than its window may leave the application believing a
        // button still held, which these tests read: released through a window of our own.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QWidget fenetre;
            fenetre.resize(10, 10);
            fenetre.show();
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (QGuiApplication::mouseButtons() & b)
                    QTest::mouseRelease(fenetre.windowHandle(), b, {}, QPoint(5, 5));
        }
        L->SetBorderStyle(TBorderStyle::bsNone);
        L->SetScrollBars(TScrollStyle::ssNone);
        L->SetDefaultRowHeight(20);
        for (int i = 0; i < 4; ++i)
            L->AjouterColonne(std::string(1, static_cast<char>('A' + i)), 40 + 10 * i, {}, {}, {}, {}, "");
        L->SetFixedCols(1);
        L->InitialiserLignes(10, 0, 0);
        L->resize(300, 240);
        L->Horloge = [this] { return Heure; };
        // The owner records what the list tells it.
        L->SurSelection = [this](TVokCustomList*) { Journal.push_back("selection " + Selection()); };
        L->SurSuppression = [this](TVokCustomList*) { Journal.push_back("suppression"); };
        L->SurDeplacement = [this](TVokCustomList*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
            Journal.push_back("deplacement");
        };
        L->show();
        L->activateWindow();
        QApplication::processEvents();
    }
    ~Interaction() override { LibererFantome(); }

    std::string Selection() const
    {
        std::string r;
        for (int32_t i = 1; i <= L->NombreLignesSelectionnees(); ++i)
            r += (i > 1 ? "," : "") + std::to_string(L->LigneSelectionnee(i));
        return r;
    }
    void Selectionner(std::initializer_list<uint32_t> lignes)
    {
        L->ViderSelection();
        for (uint32_t n : lignes)
            L->SelectionnerLigne(n);
    }
    static QPoint Centre(int32_t colonne, int32_t ligne)
    {
        static constexpr int x[] = {20, 66, 121, 188};
        return {x[colonne], 21 * ligne + 10};
    }
    // The mouse as the window system gives it, through the list's window: a press keeps its moves and its
    // release, and the application knows which buttons are held.
    void Souris(QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers m = {})
    {
        QWindow* fenetre = L->window()->windowHandle();
        const QPoint q = fenetre->mapFromGlobal(L->viewport()->mapToGlobal(p));
        if (type == QEvent::MouseButtonPress)
            QTest::mousePress(fenetre, bouton, m, q);
        else if (type == QEvent::MouseButtonRelease)
            QTest::mouseRelease(fenetre, bouton, m, q);
        else
            QTest::mouseMove(fenetre, q);
    }
    void Clic(int32_t ligne, Qt::KeyboardModifiers m = {}, int32_t colonne = 1)
    {
        Souris(QEvent::MouseButtonPress, Centre(colonne, ligne), Qt::LeftButton, m);
        Souris(QEvent::MouseButtonRelease, Centre(colonne, ligne), Qt::LeftButton, m);
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers m = {}) { QTest::keyClick(L.get(), touche, m); }
    // Typed characters, accented ones included.
    void Frapper(const QString& texte)
    {
        for (const QChar c : texte) {
            QKeyEvent e(QEvent::KeyPress, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_Minus),
                        Qt::NoModifier, QString(c));
            QApplication::sendEvent(L.get(), &e);
        }
    }
};

TEST_F(Interaction, ClicksSelectAloneExtendFromTheFirstAndToggle)
{
    struct Cas {
        TVokOptions options;
        std::initializer_list<uint32_t> avant;
        int32_t ligne;
        Qt::KeyboardModifiers touches;
        std::string apres;
    };
    const Cas cas[] = {
        {AvecMultiSelec, {2}, 5, {}, "5"},
        // Shift extends from the first selected row, dropping what lies outside.
        {AvecMultiSelec, {3, 5, 9}, 10, Qt::ShiftModifier, "3,4,5,6,7,8,9,10"},
        {AvecMultiSelec, {4, 6}, 2, Qt::ShiftModifier, "2,3,4,5,6"},
        {AvecMultiSelec, {4, 6}, 8, Qt::ShiftModifier, "4,5,6,7,8"},
        {AvecMultiSelec, {4, 6}, 6, Qt::ShiftModifier, "4,6"},
        {AvecMultiSelec, {}, 6, Qt::ShiftModifier, ""},
        {AvecMultiSelec, {4}, 6, Qt::ControlModifier, "4,6"},
        {AvecMultiSelec, {4, 6}, 6, Qt::ControlModifier, "4"},
        {AvecMultiSelec | AvecToggle, {4}, 7, {}, "4,7"},
        // Single selection: Ctrl selects alone, or empties on the selected row.
        {0, {4}, 6, Qt::ControlModifier, "6"},
        {0, {4}, 4, Qt::ControlModifier, ""},
        {0, {4}, 6, Qt::ShiftModifier, "6"},
        {SansSelection, {}, 6, {}, ""},
    };
    for (const Cas& c : cas) {
        L->SetVokOptions(c.options);
        Selectionner(c.avant);
        Journal.clear();
        Clic(c.ligne, c.touches);
        EXPECT_EQ(Selection(), c.apres) << "ligne " << c.ligne << " options " << int(c.options);
        EXPECT_EQ(EtatTouchesListe.Modificateurs, c.touches);
    }
}

TEST_F(Interaction, RequestsAskTheOwnerOnlyWithTheirOption)
{
    const TListCoord donnee{1, 3}, creation{1, 1}; // the creation row is the last fixed one
    L->SetVokOptions(0);
    EXPECT_FALSE(L->PeutSupprimer(donnee));
    EXPECT_FALSE(L->PeutDeplacer(donnee));
    EXPECT_FALSE(L->PeutModifier(donnee));
    EXPECT_TRUE(L->PeutSelectionner(donnee));
    // Unset requests answer yes.
    L->SetVokOptions(AvecSuppression | AvecDeplacement | AvecModification | AvecCreation);
    EXPECT_TRUE(L->PeutSupprimer(donnee));
    EXPECT_TRUE(L->PeutDeplacer(donnee));
    EXPECT_TRUE(L->PeutModifier(donnee));
    EXPECT_FALSE(L->PeutSupprimer({0, 3})); // a fixed column
    EXPECT_FALSE(L->PeutSelectionner({1, 0}));
    L->SetFixedRows(2);
    EXPECT_TRUE(L->PeutCreer(creation));
    EXPECT_FALSE(L->PeutCreer(donnee));
    std::vector<int32_t> demandes;
    L->SurRequeteSuppression = [&](TVokCustomList*, TListCoord c) {
        demandes.push_back(c.Y);
        return c.Y != 4;
    };
    EXPECT_TRUE(L->PeutSupprimer({1, 3}));
    EXPECT_FALSE(L->PeutSupprimer({1, 4}));
    EXPECT_EQ(demandes, (std::vector<int32_t>{3, 4}));
    L->SetVokOptions(SansSelection);
    EXPECT_FALSE(L->PeutSelectionner(donnee));
}

TEST_F(Interaction, DownOnAnEmptySelectionSelectsTheCurrentRowThenMoves)
{
    L->SetVokOptions(AvecMultiSelec);
    L->resize(300, 120); // four data rows in view
    L->setFocus();
    EXPECT_EQ(L->Courant().Y, 1);
    Touche(Qt::Key_Down);
    EXPECT_EQ(Selection(), "1");
    EXPECT_EQ(L->Courant().Y, 1);
    Touche(Qt::Key_Down);
    EXPECT_EQ(Selection(), "2");
    EXPECT_EQ(L->Courant().Y, 2);
    // The keys act on the first selected row.
    Selectionner({5, 7});
    Touche(Qt::Key_Up);
    EXPECT_EQ(Selection(), "4");
    Touche(Qt::Key_End);
    EXPECT_EQ(Selection(), "10");
    EXPECT_EQ(L->Courant().Y, 10);
    EXPECT_GT(L->TopRow(), 1); // brought into view
    Touche(Qt::Key_Down);
    EXPECT_EQ(Selection(), "10");
    Touche(Qt::Key_Home);
    EXPECT_EQ(Selection(), "1");
    EXPECT_EQ(L->TopRow(), 1);
    Touche(Qt::Key_Up);
    EXPECT_EQ(Selection(), "1");
    Touche(Qt::Key_PageDown);
    const int32_t page = L->CalculerInfosDessin().Vert.DernierVisible - L->TopRow() + 1;
    EXPECT_EQ(Selection(), std::to_string(1 + page));
    // With Ctrl the keys only move the current cell.
    Touche(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Selection(), std::to_string(1 + page));
    EXPECT_EQ(L->Courant().Y, 1);
    EXPECT_EQ(L->Courant().X, 1);
}

TEST_F(Interaction, KeysDoNothingOnAListWithoutRows)
{
    L->InitialiserLignes(0, 0, 0);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Delete})
        Touche(k);
    EXPECT_EQ(Selection(), "");
    EXPECT_TRUE(Journal.empty());
}

TEST_F(Interaction, DeleteAsksThenDeletesTheSelection)
{
    std::vector<bool> actionPendant;
    L->SurSuppression = [&](TVokCustomList* l) {
        actionPendant.push_back(l->ActionEnCours());
        Journal.push_back("suppression");
    };
    L->SurRequeteSuppression = [&](TVokCustomList*, TListCoord c) {
        Journal.push_back("demande " + std::to_string(c.X) + "," + std::to_string(c.Y));
        return c.Y != 5;
    };
    L->SetVokOptions(AvecMultiSelec | AvecSuppression);
    Touche(Qt::Key_Delete); // nothing selected
    Selectionner({3, 8});
    Touche(Qt::Key_Delete);
    Selectionner({5});
    Touche(Qt::Key_Delete);
    EXPECT_EQ(Journal, (std::vector<std::string>{"demande 1,3", "suppression", "demande 1,5"}));
    EXPECT_EQ(actionPendant, std::vector<bool>{true});
    EXPECT_FALSE(L->ActionEnCours());
    EXPECT_EQ(Selection(), "5"); // the keys did not move
}

TEST_F(Interaction, TypeAheadRestartsAfterASecondAndStopsAtTwentyCharacters)
{
    std::vector<std::string> recherches;
    L->SurParseur = [&](TVokCustomList*, const std::string& tampon) {
        recherches.push_back(tampon);
        return static_cast<int32_t>(tampon.size());
    };
    Frapper(QStringLiteral("ab"));
    Heure += 1000;
    Frapper(QStringLiteral("c"));
    EXPECT_EQ(recherches, (std::vector<std::string>{"a", "ab", "abc"}));
    EXPECT_EQ(Selection(), "3");
    EXPECT_EQ(L->Courant().Y, 3);
    Heure += 1001;
    Frapper(QStringLiteral("d"));
    EXPECT_EQ(recherches.back(), "d");
    Touche(Qt::Key_Backspace);
    EXPECT_EQ(recherches.back(), "");
    Frapper(QStringLiteral("éèêë 56789012345678901"));
    EXPECT_EQ(QString::fromStdString(recherches.back()), QStringLiteral("éèêë 567890123456789"));
    Frapper(QStringLiteral("-")); // neither a letter nor a digit
    EXPECT_EQ(QString::fromStdString(L->TamponRecherche()), QStringLiteral("éèêë 567890123456789"));
    Clic(2);
    EXPECT_EQ(L->TamponRecherche(), "");
}

TEST_F(Interaction, TitleEdgesSizeColumnsWithinTheirGrabBand)
{
    // B's right edge (its line) is at x 91; the band is 7 pixels from 88 with a 1-pixel line.
    struct Cas {
        int32_t epaisseur;
        int32_t x;
        int32_t largeurB;
    };
    L->SetOptions(static_cast<TListOptions>(L->Options() | goColSizing));
    const Cas cas[] = {{1, 87, 50}, {1, 88, 60}, {1, 94, 60}, {1, 95, 50}, {9, 90, 50}, {9, 91, 60}, {9, 99, 60},
                       {9, 100, 50}};
    for (const Cas& c : cas) {
        L->SetListLineWidth(c.epaisseur);
        L->AffecterLargeurColonneGrille(1, 50);
        const int32_t bord = 41 + (c.epaisseur - 1) + 50; // A and its line, then B
        const int32_t x = c.x + (bord - 91);
        Souris(QEvent::MouseButtonPress, {x, 5}, Qt::LeftButton);
        Souris(QEvent::MouseMove, {x + 10, 5}, Qt::NoButton);
        Souris(QEvent::MouseButtonRelease, {x + 10, 5}, Qt::LeftButton);
        EXPECT_EQ(L->LargeurColonneGrille(1), c.largeurB) << c.epaisseur << " " << c.x;
        EXPECT_EQ(L->EtatGrille(), TEtatGrille::gsNormal);
    }
    // Dragged far left, the width stops at the minimum.
    L->SetListLineWidth(1);
    L->AffecterLargeurColonneGrille(1, 50);
    L->SetDefaultMinColWidth(12);
    Souris(QEvent::MouseButtonPress, {91, 5}, Qt::LeftButton);
    Souris(QEvent::MouseMove, {45, 5}, Qt::NoButton);
    Souris(QEvent::MouseButtonRelease, {45, 5}, Qt::LeftButton);
    EXPECT_EQ(L->LargeurColonneGrille(1), 12);
}

TEST_F(Interaction, MovedColumnsCarryWidthCurrentCellAndAnchor)
{
    L->SetOptions(static_cast<TListOptions>(L->Options() | goColMoving));
    L->AllerA(3, 4, true);
    // Title of B dragged onto D.
    Souris(QEvent::MouseButtonPress, {66, 5}, Qt::LeftButton);
    EXPECT_EQ(L->EtatGrille(), TEtatGrille::gsColMoving);
    Souris(QEvent::MouseMove, {188, 5}, Qt::NoButton);
    Souris(QEvent::MouseButtonRelease, {188, 5}, Qt::LeftButton);
    EXPECT_EQ(L->NomColonneVisible(2), "C");
    EXPECT_EQ(L->NomColonneVisible(4), "B");
    EXPECT_EQ(L->LargeurColonneGrille(3), 50);
    EXPECT_EQ(L->LargeurColonneGrille(1), 60);
    EXPECT_EQ(L->Courant(), (TListCoord{2, 4}));
    EXPECT_EQ(L->Ancre(), (TListCoord{2, 4}));
    // The moved column itself takes its new place.
    L->DeplacerColonneGrille(2, 1);
    EXPECT_EQ(L->Courant(), (TListCoord{1, 4}));
}

TEST_F(Interaction, ADeleteDragDroppedInsideDeletesNothingAndOutsideOnce)
{
    L->SetVokOptions(AvecMultiSelec | AvecSuppression);
    // Inside: 5 pixels are not enough to start, 6 are.
    Souris(QEvent::MouseButtonPress, Centre(1, 3), Qt::LeftButton);
    Souris(QEvent::MouseMove, Centre(1, 3) + QPoint(5, 5), Qt::NoButton);
    Souris(QEvent::MouseMove, Centre(1, 3) + QPoint(6, 0), Qt::NoButton);
    Souris(QEvent::MouseButtonRelease, Centre(1, 3) + QPoint(6, 0), Qt::LeftButton);
    EXPECT_EQ(Journal, std::vector<std::string>{"selection 3"});
    // Outside, after the 400 ms.
    Journal.clear();
    Souris(QEvent::MouseButtonPress, Centre(2, 4), Qt::LeftButton);
    ASSERT_NE(MinuterieGlisser(*L), nullptr);
    EXPECT_EQ(MinuterieGlisser(*L)->interval(), 400);
    ASSERT_TRUE(GlisserDemarre(*L));
    // The red ghost says "Sélection" in blanks without an owner's text, blue over the list, red out of it.
    ASSERT_NE(Fantome(), nullptr);
    EXPECT_TRUE(Fantome()->isVisible());
    EXPECT_EQ(Fantome()->Texte(), QString(12, u' '));
    EXPECT_EQ(Fantome()->Couleur(), TColor(0x800000));
    EXPECT_EQ(Fantome()->CouleurTexte(), clWhite);
    EXPECT_FALSE(L->ShowHint);
    Souris(QEvent::MouseMove, {-30, 50}, Qt::NoButton);
    EXPECT_EQ(Fantome()->Couleur(), TColor(0x0000FF));
    EXPECT_EQ(Fantome()->pos(), L->viewport()->mapToGlobal(QPoint(-30, 50)) + QPoint(3, 3));
    Souris(QEvent::MouseButtonRelease, {-30, 50}, Qt::LeftButton);
    EXPECT_EQ(Journal, (std::vector<std::string>{"selection 4", "suppression"}));
    EXPECT_EQ(Fantome(), nullptr);
    EXPECT_FALSE(L->FantomeAffiche());
    EXPECT_TRUE(L->ShowHint);
    // Refused by the owner: no drag.
    Journal.clear();
    L->SurRequeteSuppression = [](TVokCustomList*, TListCoord) { return false; };
    Souris(QEvent::MouseButtonPress, Centre(2, 5), Qt::LeftButton);
    Souris(QEvent::MouseMove, {-30, 50}, Qt::NoButton);
    Souris(QEvent::MouseButtonRelease, {-30, 50}, Qt::LeftButton);
    EXPECT_EQ(Journal, std::vector<std::string>{"selection 5"});
}

// A click whose release goes to another window (a wait window shown by the press) is no drag: no ghost of the
// row comes after the delay; a ghost whose button went up elsewhere goes when the pointer moves over the list or
// leaves it, and typing ends a drag.
TEST_F(Interaction, ADeleteGhostNeverOutlivesItsButton)
{
    L->SetVokOptions(AvecMultiSelec | AvecSuppression);
    L->SurAccederInfoFantome = [](TVokCustomList*, int32_t, int32_t r) { return "ligne " + std::to_string(r); };
    QWidget autre;
    autre.resize(50, 50);
    autre.show();
    QApplication::processEvents();
    const auto relacherAilleurs = [&] { QTest::mouseRelease(autre.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5)); };

    Souris(QEvent::MouseButtonPress, Centre(1, 3), Qt::LeftButton);
    relacherAilleurs();
    QTest::qWait(600);
    EXPECT_FALSE(L->FantomeAffiche());
    EXPECT_EQ(Fantome(), nullptr);

    for (const char* fin : {"mouvement", "sortie", "frappe"}) {
        SCOPED_TRACE(fin);
        Souris(QEvent::MouseButtonPress, Centre(1, 4), Qt::LeftButton);
        ASSERT_TRUE(GlisserDemarre(*L));
        ASSERT_NE(Fantome(), nullptr);
        Journal.clear();
        if (std::string(fin) == "frappe") {
            Touche(Qt::Key_A);
            Souris(QEvent::MouseButtonRelease, Centre(1, 4), Qt::LeftButton);
        } else {
            relacherAilleurs();
            if (std::string(fin) == "mouvement")
                Souris(QEvent::MouseMove, Centre(2, 5), Qt::NoButton);
            else {
                QEvent sortie(QEvent::Leave);
                QApplication::sendEvent(L.get(), &sortie);
            }
        }
        EXPECT_FALSE(L->FantomeAffiche());
        EXPECT_EQ(Fantome(), nullptr);
        EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "suppression"), 0);
    }
}

TEST_F(Interaction, CtrlAltStartsAMoveDragAfterTenMilliseconds)
{
    L->SetVokOptions(AvecMultiSelec | AvecDeplacement);
    Selectionner({2});
    Souris(QEvent::MouseButtonPress, Centre(1, 2), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_NE(MinuterieGlisser(*L), nullptr);
    EXPECT_EQ(MinuterieGlisser(*L)->interval(), 10);
    ASSERT_TRUE(GlisserDemarre(*L));
    // Out of the list the move ghost is green.
    Souris(QEvent::MouseMove, {-30, 50}, Qt::NoButton);
    EXPECT_EQ(Fantome()->Couleur(), TColor(0x008000));
    Souris(QEvent::MouseButtonRelease, Centre(1, 6), Qt::LeftButton);
    EXPECT_EQ(Journal, std::vector<std::string>{"deplacement"});
    EXPECT_EQ(Selection(), "2");
    EXPECT_EQ(Fantome(), nullptr);
    // Without the option Ctrl+Alt does nothing.
    Journal.clear();
    L->SetVokOptions(AvecMultiSelec);
    Souris(QEvent::MouseButtonPress, Centre(1, 4), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(MinuterieGlisser(*L), nullptr);
    Souris(QEvent::MouseButtonRelease, Centre(1, 6), Qt::LeftButton);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(Interaction, TheDragGhostTakesTheOwnersTextAndColoursOrFollowsTheRowsInLineMode)
{
    L->SetVokOptions(AvecMultiSelec | AvecDeplacement);
    L->SurAccederInfoFantome = [](TVokCustomList*, int32_t c, int32_t r) {
        return r == 2 ? std::string() : "ligne " + std::to_string(r) + " colonne " + std::to_string(c);
    };
    L->SurAccederCouleursFantome = [](TVokCustomList*, TColor& fond, TColor& forme) {
        EXPECT_EQ(fond, clGreen); // the ghost's own colours come in
        fond = clYellow;
        forme = clBlack;
    };
    Souris(QEvent::MouseButtonPress, Centre(1, 3), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(GlisserDemarre(*L));
    EXPECT_EQ(Fantome()->Texte(), QStringLiteral("ligne 3 colonne 1"));
    EXPECT_EQ(Fantome()->Couleur(), clYellow);
    EXPECT_EQ(Fantome()->CouleurTexte(), clBlack);
    Souris(QEvent::MouseButtonRelease, Centre(1, 3), Qt::LeftButton);
    // Line mode: the text follows the row under the pointer (blanks when it has none), colours untouched.
    L->ShowVokLigne = true;
    Souris(QEvent::MouseButtonPress, Centre(1, 3), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(GlisserDemarre(*L));
    EXPECT_EQ(Fantome()->Couleur(), clGreen);
    Souris(QEvent::MouseMove, Centre(2, 5), Qt::NoButton);
    EXPECT_EQ(Fantome()->Texte(), QStringLiteral("ligne 5 colonne 2"));
    Souris(QEvent::MouseMove, Centre(2, 2), Qt::NoButton);
    EXPECT_EQ(Fantome()->Texte(), QString(12, u' '));
    EXPECT_EQ(Fantome()->Couleur(), clGreen);
    EXPECT_EQ(Fantome()->pos(), L->viewport()->mapToGlobal(Centre(2, 2)) + QPoint(3, 3));
    Souris(QEvent::MouseButtonRelease, Centre(2, 2), Qt::LeftButton);
    EXPECT_EQ(Fantome(), nullptr);
}

TEST_F(Interaction, ARightClickOnATitleWithAHintShowsTheHintGhost)
{
    L->ShowVokHint = true;
    L->AffecterConseilColonne(2, "Nom de l'élève");
    // No hint on a data row or on a title without one.
    Souris(QEvent::MouseButtonPress, Centre(1, 3), Qt::RightButton);
    Souris(QEvent::MouseButtonRelease, Centre(1, 3), Qt::RightButton);
    Souris(QEvent::MouseButtonPress, Centre(2, 0), Qt::RightButton);
    EXPECT_EQ(Fantome(), nullptr);
    Souris(QEvent::MouseButtonRelease, Centre(2, 0), Qt::RightButton);
    // On B's title: at the top-left corner of the cell below.
    Souris(QEvent::MouseButtonPress, Centre(1, 0), Qt::RightButton);
    ASSERT_NE(Fantome(), nullptr);
    EXPECT_TRUE(L->FantomeConseilAffiche());
    EXPECT_TRUE(Fantome()->isVisible());
    EXPECT_TRUE(Fantome()->AvecPointe);
    EXPECT_EQ(Fantome()->Texte(), QStringLiteral("Nom de l'élève"));
    EXPECT_EQ(Fantome()->pos(), L->RectangleCelluleEcran(1, 1).topLeft());
    EXPECT_FALSE(L->ShowHint);
    // Off the titles it says nothing, back on B it shows again.
    Souris(QEvent::MouseMove, Centre(2, 0), Qt::NoButton);
    EXPECT_TRUE(Fantome()->Texte().isEmpty());
    EXPECT_FALSE(Fantome()->isVisible());
    Souris(QEvent::MouseMove, Centre(1, 0), Qt::NoButton);
    EXPECT_EQ(Fantome()->Texte(), QStringLiteral("Nom de l'élève"));
    EXPECT_TRUE(Fantome()->isVisible());
    Souris(QEvent::MouseButtonRelease, Centre(1, 0), Qt::RightButton);
    EXPECT_EQ(Fantome(), nullptr);
    EXPECT_FALSE(L->FantomeConseilAffiche());
    EXPECT_TRUE(L->ShowHint);
    // Skinned, the bubble stands centred above the title; leaving the list frees it.
    L->SetCouleursSkinnees(true);
    Souris(QEvent::MouseButtonPress, Centre(1, 0), Qt::RightButton);
    ASSERT_NE(Fantome(), nullptr);
    EXPECT_TRUE(Fantome()->Bulle);
    const QRect titre = L->RectangleCelluleEcran(1, 0);
    EXPECT_EQ(Fantome()->y() + Fantome()->height(), titre.top());
    EXPECT_EQ(Fantome()->x(), titre.left() + (titre.width() - Fantome()->width()) / 2);
    Souris(QEvent::MouseMove, {400, 400}, Qt::NoButton);
    EXPECT_EQ(Fantome(), nullptr);
    EXPECT_TRUE(L->ShowHint);
    // The owner's hint comes first; an empty one shows nothing and gives the hints back.
    L->OnVokHint = [](TVokCustomList*, int32_t, int32_t) { return std::string(); };
    Souris(QEvent::MouseButtonPress, Centre(2, 0), Qt::RightButton);
    EXPECT_EQ(Fantome(), nullptr);
    EXPECT_FALSE(L->FantomeConseilAffiche());
    EXPECT_TRUE(L->ShowHint);
    Souris(QEvent::MouseButtonRelease, Centre(2, 0), Qt::RightButton);
}

TEST_F(Interaction, TheHintCursorShowsOverATitleWithAHint)
{
    L->ShowVokHint = true;
    L->AffecterConseilColonne(2, "Nom");
    const QCursor* curseur = CurseurProgramme(L->HintCursor);
    ASSERT_NE(curseur, nullptr);
    L->viewport()->setCursor(Qt::IBeamCursor);
    Souris(QEvent::MouseMove, Centre(1, 0), Qt::NoButton);
    EXPECT_EQ(L->viewport()->cursor().shape(), curseur->shape());
    Souris(QEvent::MouseMove, Centre(1, 4), Qt::NoButton);
    EXPECT_EQ(L->viewport()->cursor().shape(), Qt::IBeamCursor);
    // Without ShowVokHint nothing changes.
    L->ShowVokHint = false;
    Souris(QEvent::MouseMove, Centre(1, 0), Qt::NoButton);
    EXPECT_EQ(L->viewport()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(Interaction, SizingAndMovingDrawADottedInvertedLine)
{
    // Pixels of the viewport's column x that differ from the picture without the line.
    auto changes = [&](const QImage& avant, int x) {
        const QImage apres = L->viewport()->grab().toImage();
        int n = 0;
        for (int y = 0; y < 200; ++y)
            n += apres.pixel(x, y) != avant.pixel(x, y);
        return n;
    };
    L->SetOptions(static_cast<TListOptions>(L->Options() | goColSizing | goColMoving));
    const QImage sans = L->viewport()->grab().toImage();
    Souris(QEvent::MouseButtonPress, {91, 5}, Qt::LeftButton);
    Souris(QEvent::MouseMove, {120, 5}, Qt::NoButton);
    const int trait = changes(sans, 120);
    EXPECT_GT(trait, 40);
    EXPECT_LT(trait, 160); // dotted, not solid
    EXPECT_EQ(changes(sans, 130), 0);
    Souris(QEvent::MouseButtonRelease, {120, 5}, Qt::LeftButton);
    L->AffecterLargeurColonneGrille(1, 50);
    // B's title taken to D: the line stands on D's right edge (x 223), 5 pixels wide.
    const QImage avant = L->viewport()->grab().toImage();
    Souris(QEvent::MouseButtonPress, {66, 5}, Qt::LeftButton);
    Souris(QEvent::MouseMove, {188, 5}, Qt::NoButton);
    EXPECT_GT(changes(avant, 223), 40);
    EXPECT_GT(changes(avant, 221), 40);
    EXPECT_EQ(changes(avant, 200), 0);
    Souris(QEvent::MouseButtonRelease, {66, 5}, Qt::LeftButton);
}

} // namespace
