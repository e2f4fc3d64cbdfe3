/*
 * Drives a manual block creation on a real grid with simulated mouse events and checks the path
 * from idle to armed to creating and back. The fixture's grid feeds presses, moves and releases to
 * a recording object, whose settable answers steer the drag and whose journal shows which
 * questions were asked, in what order and in which state. A few tests call the creation object
 * directly to control the cell passed in, to catch an exception or to work after the grid is gone.
 * The tests also cover the screen cursor, the delayed refusal hint and the cell count of a block.
 */
#include "grid/CreationBlocManuelle.h"
#include "grid/Grille.h"

#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"
#include "GrilleDeTest.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vok::test::DimensionnerGrille;
using vok::test::EnvoyerSouris;
using vok::test::TexteCellule;

namespace {

// A creation of the test's own over the grid's base, which leaves to its derived class what a block is: it
// answers as told and records what it is asked, with the state it is asked in (the course editors' creations,
// which decide for real, are tested with the course windows).
class CreationEnregistree : public TCreationBlocManuelle {
public:
    using TCreationBlocManuelle::TCreationBlocManuelle;
    // With these defaults a drag is accepted at each step, so a test changes only the answer it is
    // about.
    bool Peut = true;
    bool Debuter = true;
    bool Demarrage = true;
    bool Demarre = true;
    bool Echouer = false;
    QString Refus;
    // One line per hook call, in call order. Tests compare whole lines, so a change to the wording
    // here or in Texte breaks their expectations.
    std::vector<std::string> Journal;

    // Leaves no trace in the journal, so a test that sets Peut to false sees the refusal as an
    // empty journal.
    bool PeutCreer() override { return Peut; }
    bool AutoriserDebut(const TPositionCreation& p, QString& bulle) override
    {
        Journal.push_back("autoriser " + Texte(p));
        // Handed over even when the start is allowed; an empty Refus stands for a refusal without
        // a reason.
        bulle = Refus;
        return Debuter;
    }
    bool AutoriserDemarrage(const TPositionCreation& p) override
    {
        Journal.push_back("demarrage " + Texte(p));
        return Demarrage;
    }
    bool Demarrer(const TPositionCreation& p) override
    {
        // Written before the throw and the return, so a failed attempt is journalled too, with the
        // state that holds during the call.
        Journal.push_back("demarrer " + Texte(p) + " etat " + std::to_string(Etat()));
        if (Echouer)
            throw std::runtime_error("échec");
        return Demarre;
    }
    void Suivre(const TPositionCreation& p) override { Journal.push_back("suivre " + Texte(p)); }
    void Valider() override { Journal.push_back("valider etat " + std::to_string(Etat())); }
    void ApresCreation() override { Journal.push_back("apres etat " + std::to_string(Etat())); }

    static std::string Texte(const TPositionCreation& p)
    {
        // Pixel position, then column and row, then side and half, as in "10,18 0,0 cote 1 moitie
        // 1". std::to_string promotes the small integers, so they come out as digits, not
        // characters.
        return std::to_string(p.X) + "," + std::to_string(p.Y) + " " + TexteCellule({p.Colonne, p.Ligne}) + " cote " +
               std::to_string(p.Cote) + " moitie " + std::to_string(p.SecondeMoitie);
    }
};

// A hint that tells how wide it was allowed to be.
int32_t LargeurDemandee = 0;
// Overrides only the measuring step: it stores the width limit in LargeurDemandee and leaves the
// size to the base class, so the hint still lays itself out as usual.
class BulleTemoin : public THintWindow {
public:
    static const TClasseBulle& Classe()
    {
        static const TClasseBulle classe{"BulleTemoin", []() -> THintWindow* { return new BulleTemoin; }};
        return classe;
    }
    QRect CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee) override
    {
        LargeurDemandee = largeurMax;
        return THintWindow::CalcHintRect(largeurMax, texte, donnee);
    }
};

// Four columns of 50, six rows of 20, two cells per time line. Cell (0, 0) spans x 1..50 (middle 26) and
// y 1..22 in its rectangle (middle 12).
struct CreationBloc : ::testing::Test {
    TCustomGrille G;
    // Declared after G because it takes the grid's address. The fixture keeps its own shared
    // pointer so that tests can change the answers and read the journal while the grid uses the
    // same object.
    std::shared_ptr<CreationEnregistree> C = std::make_shared<CreationEnregistree>(&G);
    CreationBloc()
    {
        DimensionnerGrille(G, 4, 6, 50, 20);
        G.SetCreationBlocManuelle(C);
    }
    // The screen cursor outlives the fixture, so a test that stops early must not leave its cursor
    // to the next one.
    ~CreationBloc() override { FixerCurseurEcran(0); }
    QWidget* Zone() const { return G.ZoneDessin(); }
    void Presser(int x, int y, Qt::KeyboardModifiers touches = {})
    {
        EnvoyerSouris(Zone(), QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton, touches);
    }
    // As in Qt's own events, a move has no button that caused it, but the left one is reported as
    // held; a release names the left button and no longer counts it among those held.
    void Glisser(int x, int y) { EnvoyerSouris(Zone(), QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton); }
    void Relacher(int x, int y) { EnvoyerSouris(Zone(), QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, {}); }
};

} // namespace

TEST_F(CreationBloc, FromArmedToCreatedAndBack)
{
    // x 10 is left of the middle 26, hence side 1; y 2 is above the middle 12, hence half 0.
    Presser(10, 2);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    EXPECT_TRUE(C->EstActive());
    EXPECT_FALSE(C->EnCreation());
    EXPECT_EQ(CurseurEcran(), 26);
    // 15 pixels down, still in the first row: not yet 0.8 of a row.
    Glisser(10, 17);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    Glisser(10, 18);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceCreation);
    EXPECT_TRUE(C->EnCreation());
    Glisser(12, 30);
    Relacher(12, 30);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
    EXPECT_EQ(CurseurEcran(), 0);
    // The rights are asked again only once the threshold is reached: the move to y 17 leaves no
    // line. The move that starts the block goes to Demarrer and not also to Suivre, and the
    // release at 12,30 adds no second "suivre". Valider and ApresCreation both run before the
    // object returns to ceRepos.
    EXPECT_EQ(C->Journal, (std::vector<std::string>{
                              "autoriser 10,2 0,0 cote 1 moitie 0",
                              "demarrage 10,18 0,0 cote 1 moitie 1",
                              "demarrer 10,18 0,0 cote 1 moitie 1 etat 2",
                              "suivre 12,30 0,1 cote 1 moitie 0",
                              "valider etat 4",
                              "apres etat 4",
                          }));
}

TEST_F(CreationBloc, TheDragThresholdInsideTheStartCell)
{
    struct Cas {
        int32_t parLigne, debutY, y;
        bool demarre;
    };
    // The distance counts from the press, not from the cell's edge: from y 2, 17 is 15 pixels and
    // 18 is 16. With one cell per line the share drops to 0.6, so 13 (11 pixels) is too short and
    // 14 (12 pixels) starts. The threshold applies only inside the start cell; from 15 to 22 is
    // just 7 pixels, yet it starts.
    const Cas cas[] = {
        {2, 2, 17, false}, {2, 2, 18, true},  // 16 pixels = 0.8 × 20
        {1, 2, 13, false}, {1, 2, 14, true},  // 12 pixels = 0.6 × 20
        {2, 15, 22, true},                    // a lower cell: at once
        {1, 2, 3, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.parLigne) + " " + std::to_string(c.debutY) + " " + std::to_string(c.y));
        G.SetCellulesParLigne(c.parLigne);
        C->Journal.clear();
        Presser(10, c.debutY);
        Glisser(10, c.y);
        EXPECT_EQ(C->Etat() == TCreationBlocManuelle::ceCreation, c.demarre);
        // Ends the drag whether or not it started, so the next case begins from idle on the same
        // grid.
        Relacher(10, c.y);
    }
}

TEST_F(CreationBloc, NoStartWithShiftOrCtrlNorWithoutTheRightToCreate)
{
    for (Qt::KeyboardModifier touche : {Qt::ShiftModifier, Qt::ControlModifier}) {
        Presser(10, 5, touche);
        EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
        Relacher(10, 5);
    }
    C->Peut = false;
    Presser(10, 5);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
    Relacher(10, 5);
    // Covers the modifier keys and the missing right alike: in both, the press is dropped before
    // AutoriserDebut is asked.
    EXPECT_TRUE(C->Journal.empty());
    EXPECT_EQ(CurseurEcran(), 0);
}

TEST_F(CreationBloc, UpwardsOrIntoAnotherDayNeverMakesABlock)
{
    Presser(10, 45); // row 2
    Glisser(10, 30);
    Glisser(10, 10);
    Glisser(60, 100); // column 1, lower
    // Same row as the press but column 2: a change of day alone is refused as well.
    Glisser(110, 45);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    // The single line is the "autoriser" of the press; none of the moves got as far as
    // AutoriserDemarrage.
    EXPECT_EQ(C->Journal.size(), 1u);
    Relacher(60, 100);
    // Letting go while only armed validates nothing, so neither "valider" nor "apres" appears.
    EXPECT_EQ(C->Journal.size(), 1u);
}

TEST_F(CreationBloc, SideAgainstTheMiddleOfTheCellAcrossTheDays)
{
    // A start exactly on the middle is no valid position: nothing is asked.
    Presser(26, 5);
    EXPECT_TRUE(C->Journal.empty());
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
    Relacher(26, 5);

    struct Cas {
        int32_t debutX, x;
        uint8_t cote;
    };
    // Side 1 is left of the middle, 2 is right of it, and 0 means the drag covers both. From 10,
    // reaching 26 already gives 0, while 20 stays at 1; from 40, 30 stays at 2 and 26 gives 0.
    const Cas cas[] = {{10, 30, 0}, {10, 26, 0}, {10, 20, 1}, {40, 30, 2}, {40, 26, 0}, {40, 10, 0}};
    C->Debuter = false; // the start is recorded, the object stays idle
    for (const Cas& c : cas) {
        // Position measures against the start point, which Debut keeps even when the start is
        // refused.
        C->Debut(c.debutX, 5, 0, 0);
        TPositionCreation p;
        ASSERT_TRUE(C->Position(c.x, 8, 0, 0, p));
        EXPECT_EQ(p.Cote, c.cote) << c.debutX << " " << c.x;
        EXPECT_EQ(p.SecondeMoitie, 0);
        // The middle line y 12 itself already belongs to the second half.
        ASSERT_TRUE(C->Position(c.x, 12, 0, 0, p));
        EXPECT_EQ(p.SecondeMoitie, 1);
        // One pixel above the start at y 5 is no valid position, nor is a cell in another column.
        EXPECT_FALSE(C->Position(c.x, 4, 0, 0, p));
        EXPECT_FALSE(C->Position(c.x, 30, 1, 1, p));
    }
    C->ArreterBulle();
}

TEST_F(CreationBloc, TimeAcrossTheColumns)
{
    // One cell per line and two per column turn the time axis: the threshold and the half now
    // follow x, the side follows y.
    G.SetCellulesParLigne(1);
    G.SetCellulesParColonne(2);
    ASSERT_EQ(G.Orientation(), 1);
    Presser(5, 5);
    EXPECT_EQ(C->Journal.back(), "autoriser 5,5 0,0 cote 1 moitie 0");
    Glisser(44, 5); // 39 pixels: below 0.8 × 50
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    Glisser(44, 30); // another row
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    Glisser(45, 15);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceCreation);
    // 40 pixels from x 5 reach 0.8 × 50. y 15 is past the middle 12 while the press at 5 was
    // before it, so the side is 0; x 45 is past 26, so the half is 1.
    EXPECT_EQ(C->Journal.back(), "demarrer 45,15 0,0 cote 0 moitie 1 etat 2");
    Relacher(45, 15);
}

TEST_F(CreationBloc, AFailedOrRefusedStartStaysArmed)
{
    C->Demarre = false;
    Presser(10, 5);
    // 16 pixels meet the threshold, so Demarrer is called and answers no. The drag remains armed,
    // and the next move, one pixel on, tries again.
    Glisser(10, 21);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    C->Demarre = true;
    Glisser(10, 22);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceCreation);
    Relacher(10, 22);

    C->Demarrage = false;
    C->Journal.clear();
    Presser(10, 5);
    Glisser(10, 30);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    // The refusal comes before Demarrer, so "demarrage" stays the last line.
    EXPECT_EQ(C->Journal.back(), "demarrage 10,30 0,1 cote 1 moitie 0");
    Relacher(10, 30);

    // A start that throws leaves the object armed, not stuck starting.
    C->Demarrage = true;
    C->Echouer = true;
    // Called directly, since Qt does not support exceptions that pass through its event handling.
    C->Debut(10, 5, 0, 0);
    EXPECT_THROW(C->Deplacer(10, 40, 0, 1), std::runtime_error);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceArme);
    C->Annuler();
}

TEST_F(CreationBloc, ARefusedStartShowsTheNoEntryCursorThenTheHint)
{
    C->Debuter = false;
    C->Refus = QStringLiteral("Aucun cours ne peut commencer à cet endroit : la ressource est indisponible.");
    C->FixerClasseBulle(BulleTemoin::Classe());
    Presser(30, 40);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
    EXPECT_EQ(CurseurEcran(), 15);
    ASSERT_TRUE(C->MinuterieBulle().isActive());
    EXPECT_EQ(C->MinuterieBulle().interval(), 300);
    EXPECT_EQ(C->Bulle(), nullptr);
    // The timer's time has come.
    C->AfficherBulle();
    ASSERT_NE(C->Bulle(), nullptr);
    EXPECT_FALSE(C->MinuterieBulle().isActive());
    EXPECT_TRUE(C->Bulle()->isVisible());
    EXPECT_EQ(C->Bulle()->Caption(), C->Refus);
    // The hint sits 16 pixels right of and below the press: 30 + 16 and 40 + 16.
    EXPECT_EQ(C->Bulle()->geometry().topLeft(), Zone()->mapToGlobal(QPoint(46, 56)));
    EXPECT_EQ(LargeurDemandee, 250);
    EXPECT_EQ(C->Bulle()->Color(), CouleurHexa(0xFFFFE1));
    // The release takes the hint and the cursor away.
    Relacher(30, 40);
    EXPECT_EQ(C->Bulle(), nullptr);
    EXPECT_EQ(CurseurEcran(), 0);

    // Without a reason, no hint.
    C->Refus.clear();
    Presser(30, 40);
    EXPECT_EQ(CurseurEcran(), 15);
    EXPECT_FALSE(C->MinuterieBulle().isActive());
    Relacher(30, 40);
}

TEST_F(CreationBloc, TheHintComesAfterItsTime)
{
    C->Debuter = false;
    C->Refus = QStringLiteral("Refusé.");
    Presser(30, 40);
    // Here the real timer has to fire. The wait ends as soon as the hint exists; 5000 ms is only
    // the upper limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return C->Bulle() != nullptr; }, 5000));
    Relacher(30, 40);
}

TEST_F(CreationBloc, CancellingPutsTheCursorBack)
{
    Presser(10, 5);
    Glisser(10, 30);
    ASSERT_EQ(C->Etat(), TCreationBlocManuelle::ceCreation);
    C->Annuler();
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
    EXPECT_EQ(CurseurEcran(), 0);
    // The mouse taken away from the drawing area cancels too.
    Presser(10, 5);
    Glisser(10, 30);
    QEvent perte(QEvent::UngrabMouse);
    QApplication::sendEvent(Zone(), &perte);
    EXPECT_EQ(C->Etat(), TCreationBlocManuelle::ceRepos);
    EXPECT_EQ(CurseurEcran(), 0);
    // A cancelled creation leaves the start as its last line: neither Valider nor ApresCreation is
    // called.
    EXPECT_EQ(C->Journal.back(), "demarrer 10,30 0,1 cote 1 moitie 0 etat 2");
}

TEST(CreationBlocs, NumberOfCells)
{
    struct Cas {
        uint8_t moitie;
        int32_t de, a, attendu;
    };
    // The count is a - de, plus one when the end lies in the second half: 2 to 5 gives 3 or 4. A
    // block within one cell counts 1 for either half. An end before the start is not clamped: 2 -
    // 5 + 1 = -2.
    const Cas cas[] = {{0, 2, 5, 3}, {1, 2, 5, 4}, {0, 3, 3, 1}, {1, 3, 3, 1}, {0, 5, 2, -2}};
    for (const Cas& c : cas) {
        TPositionCreation p;
        p.SecondeMoitie = c.moitie;
        EXPECT_EQ(TCreationBlocManuelle::NombreCellules(p, c.de, c.a), c.attendu) << c.de << " " << c.a;
    }
}

TEST(CreationBlocs, AGridGoneBeforeItsCreationObject)
{
    auto grille = std::make_unique<TCustomGrille>();
    auto creation = std::make_shared<CreationEnregistree>(grille.get());
    // The creation object outlives its grid and must notice that it is gone. Peut and Debuter are
    // still true, so the empty journal comes from the missing grid and not from a refusal.
    grille.reset();
    creation->Debut(10, 10, 0, 0);
    creation->Deplacer(10, 40, 0, 1);
    creation->Terminer(10, 40, 0, 1);
    EXPECT_TRUE(creation->Journal.empty());
    EXPECT_EQ(creation->Grille(), nullptr);
}
