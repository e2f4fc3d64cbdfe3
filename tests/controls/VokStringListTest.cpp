/*
 * Checks a list whose columns have several numberings: a 1-based number given on adding, a place
 * in the arrangement that counts hidden columns, a 1-based position among the shown ones, and a
 * 0-based grid column. The tests fill a fresh list, change one order through the list or the grid,
 * then read the others back through Affichees and Arrangement. The drawing tests capture the list
 * as an image so that its routines run, then compare recorded calls, rectangles and pixels. The
 * numberings part as soon as a column is hidden or moved, so a call must be given the right kind.
 */
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtWidgets/QMessageBox>

#include <memory>
#include <string>
#include <vector>

namespace {

// A list of named columns A, B, C... of widths 40, 50, 60...
struct ListeNommee : ::testing::Test {
    std::unique_ptr<TVokStringList> L = std::make_unique<TVokStringList>();
    ListeNommee()
    {
        // No border and no scroll bars, so the positions expected below start from the bare grid;
        // PositionsOnScreen shows a single border moving them by 2.
        L->SetBorderStyle(TBorderStyle::bsNone);
        L->SetScrollBars(TScrollStyle::ssNone);
        L->resize(400, 200);
    }
    void Ajouter(int n)
    {
        // Names and widths carry on from NombreAjoutees: after Ajouter(3), Ajouter(1) adds D with
        // width 40 + 10 * 3 = 70.
        for (int i = 0; i < n; ++i)
            L->AjouterColonne(std::string(1, static_cast<char>('A' + NombreAjoutees + i)), 40 + 10 * (NombreAjoutees + i),
                              {}, {}, {}, {}, "");
        NombreAjoutees += n;
    }
    std::string Affichees() const
    {
        std::string r;
        // Shown positions start at 1 and the list answers -1 past the last one, which ends the
        // loop.
        for (int32_t p = 1; L->ColonneVisible(p) != -1; ++p)
            r += L->NomColonneVisible(p);
        return r;
    }
    std::string Arrangement() const
    {
        std::string r;
        // A place gives a column number, which NomColonne then needs; hidden columns are included,
        // so this string can be longer than Affichees.
        for (int32_t p = 1; L->ColonneArrangee(p) != -1; ++p)
            r += L->NomColonne(L->ColonneArrangee(p));
        return r;
    }
    int NombreAjoutees = 0;
};

} // namespace

TEST_F(ListeNommee, NamesAreCutWarnedAndAddedAllTheSame)
{
    std::vector<QString> textes;
    const int boites = vok::test::RepondreAuxModales(
        [&] {
            Ajouter(1);
            EXPECT_EQ(L->AjouterColonne("A", 10, {}, {}, {}, {}, ""), 2);
            EXPECT_EQ(L->AjouterColonne("", 10, {}, {}, {}, {}, ""), 3);
            // Cut to 30 characters, 28 x plus é and è, with no warning for the lost z. Characters
            // are counted, not bytes: in UTF-8 the kept name takes 32 bytes.
            EXPECT_EQ(L->AjouterColonne(std::string(28, 'x') + "éèz", 10, {}, {}, {}, {}, ""), 4);
        },
        [&](QWidget& modale) {
            auto* boite = qobject_cast<QMessageBox*>(&modale);
            // ASSERT_NE leaves this lambda only, which compiles because the lambda returns void.
            ASSERT_NE(boite, nullptr);
            textes.push_back(boite->text());
            boite->accept();
        });
    EXPECT_EQ(boites, 2);
    EXPECT_EQ(textes, (std::vector<QString>{QStringLiteral("ATTENTION : la colonne nommée 'A' existe déjà "),
                                             QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' ")}));
    EXPECT_EQ(L->NombreColonnes(), 4);
    EXPECT_EQ(L->ColCount(), 4);
    // Two columns are named A: the search by name gives the first.
    EXPECT_EQ(L->IndiceColonne("A"), 1);
    EXPECT_EQ(L->NomColonne(4), std::string(28, 'x') + "éè");
    EXPECT_EQ(L->IndiceColonne("Z"), -1);
    EXPECT_EQ(L->NomColonne(9), "");
}

TEST_F(ListeNommee, ThreeOrdersKeptApart)
{
    L->SetRightFixedCols(2);
    Ajouter(4); // A B C D
    // The 2 set before there were columns no longer holds once they are added.
    EXPECT_EQ(L->RightFixedCols(), 0);
    EXPECT_EQ(L->LargeurColonneGrille(2), 60);
    L->AfficherColonne(2, false);
    EXPECT_EQ(Affichees(), "ACD");
    // A hidden column answers 0, which is free because shown positions start at 1.
    EXPECT_EQ(L->PositionVisible(2), 0);
    L->DeplacerColonne(4, 1); // D first in the arrangement, and on screen
    EXPECT_EQ(Arrangement(), "DABC");
    EXPECT_EQ(Affichees(), "DAC");
    // Place 3 counts hidden B: taking D out of DABC leaves ABC, and putting it third gives ABDC.
    L->DeplacerColonne(4, 3); // past A and hidden B: after A
    EXPECT_EQ(Arrangement(), "ABDC");
    EXPECT_EQ(Affichees(), "ADC");
    // Places start at 1, so 0 is ignored without an exception.
    L->DeplacerColonne(4, 0);
    EXPECT_EQ(Arrangement(), "ABDC");
    // Shown again after the nearest shown column before it.
    L->AfficherColonne(2, true);
    EXPECT_EQ(Affichees(), "ABDC");
    L->AfficherColonne(1, false);
    L->AfficherColonne(2, false);
    L->AfficherColonne(2, true); // A is hidden: first
    EXPECT_EQ(Affichees(), "BDC");
    EXPECT_EQ(L->ColCount(), 3);
    EXPECT_EQ(L->LargeurColonneGrille(0), 50);
    // OrdreSaisie lists column numbers by entry place. Column 1 written at place 4 gives 1 2 3 1;
    // then column 3, its place 9 lowered to 4, overwrites it and gives 1 2 3 3. Nothing is
    // swapped, so a number can appear twice or be absent.
    L->AffecterOrdreSaisie(1, 4);
    L->AffecterOrdreSaisie(3, 9); // beyond: the last place
    EXPECT_EQ(L->OrdreSaisie(), (std::vector<int32_t>{1, 2, 3, 3}));
    EXPECT_THROW(L->AffecterOrdreSaisie(2, 0), EInvalidListOperation);

    // A column not allowed is hidden and stays hidden.
    L->AutoriserColonne(4, false);
    L->AfficherColonne(4, true);
    EXPECT_EQ(Affichees(), "BC");
    // Hiding a column that is already hidden changes nothing. With no column shown, the fixed
    // counts must be 0 as well.
    for (int32_t n : {1, 2, 3, 4})
        L->AfficherColonne(n, false);
    EXPECT_EQ(L->ColCount(), 0);
    EXPECT_EQ(L->FixedCols(), 0);
    EXPECT_EQ(L->RightFixedCols(), 0);
}

TEST_F(ListeNommee, MouseMovesReachTheArrangement)
{
    Ajouter(3);
    std::vector<std::pair<int32_t, int32_t>> deplacements;
    L->OnColumnMoved = [&](TVokCustomList*, int32_t de, int32_t a) { deplacements.emplace_back(de, a); };
    // This call takes 0-based grid columns, as a mouse drag does, and the move must be carried
    // into the arrangement.
    L->DeplacerColonneGrille(2, 0);
    EXPECT_EQ(Affichees(), "CAB");
    EXPECT_EQ(Arrangement(), "CAB");
    EXPECT_EQ(L->LargeurColonneGrille(0), 60); // the width went with it
    L->DeplacerColonneGrille(0, 1);
    EXPECT_EQ(Affichees(), "ACB");
    EXPECT_EQ(Arrangement(), "ACB");
    // The event reports grid columns, not column numbers: C is number 3 but appears as 2, then as
    // 0.
    EXPECT_EQ(deplacements, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {0, 1}}));
}

TEST_F(ListeNommee, RemovingRenumbersTheLaterColumns)
{
    Ajouter(3);
    // Column 3 goes to entry place 1 and column 1 to place 3, so the entry order is 3 2 1 before
    // the removal.
    L->AffecterOrdreSaisie(3, 1);
    L->AffecterOrdreSaisie(1, 3);
    EXPECT_TRUE(L->SupprimerColonne(2));
    EXPECT_FALSE(L->SupprimerColonne(0));
    // Two columns are left, so 3 is now past the end.
    EXPECT_FALSE(L->SupprimerColonne(3));
    EXPECT_EQ(L->NomColonne(2), "C");
    EXPECT_EQ(L->IndiceColonne("C"), 2);
    EXPECT_EQ(Affichees(), "AC");
    // 3 2 1 loses column 2, then number 3 becomes 2. A 3 left here would point past the last
    // column.
    EXPECT_EQ(L->OrdreSaisie(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(L->ColCount(), 2);
    L->SupprimerColonnes();
    EXPECT_EQ(L->NombreColonnes(), 0);
    EXPECT_EQ(L->ColCount(), 0);
}

TEST_F(ListeNommee, WidthsFlowBackExceptDuringARebuild)
{
    Ajouter(3);
    std::vector<int32_t> changees;
    // Set before the column is hidden, so a notification sent during the rebuild would show up in
    // changees.
    L->SurTailleColonneChangee = [&](TVokCustomList*, int32_t numero) { changees.push_back(numero); };
    L->AfficherColonne(1, false);
    L->AffecterLargeurColonneGrille(1, 75); // grid column 1 shows C
    // The grid width is stored under the column's number: grid column 1 is position 2, which is
    // number 3 while A is hidden.
    EXPECT_EQ(L->LargeurColonne(3), 75);
    EXPECT_EQ(changees, (std::vector<int32_t>{3}));
    // Widths set by number or by name send no notification. B is shown, so the grid follows;
    // hidden A still keeps its 44.
    L->AffecterLargeurColonne(2, 33);
    L->AffecterLargeurColonneNommee("A", 44);
    EXPECT_EQ(L->LargeurColonneGrille(0), 33);
    EXPECT_EQ(L->LargeurColonneNommee("A"), 44);
    EXPECT_EQ(changees, (std::vector<int32_t>{3}));
    EXPECT_EQ(L->LargeurColonneNommee("?"), 33);
}

TEST_F(ListeNommee, NumbersBeyondTheDefinitionsReachTheGrid)
{
    EXPECT_EQ(L->ColCount(), 5); // no column yet: the grid as created
    // With no definition, number 3 reaches grid column 2, one less because the grid counts from 0.
    L->AffecterLargeurColonne(3, 77);
    EXPECT_EQ(L->LargeurColonneGrille(2), 77);
    EXPECT_EQ(L->LargeurColonne(3), 77);
    EXPECT_EQ(L->LargeurColonne(1), 64);
    L->AffecterLargeurColonne(9, 10); // beyond the grid too: nothing
    EXPECT_EQ(L->LargeurColonne(0), 0);
}

TEST_F(ListeNommee, PositionsOnScreen)
{
    Ajouter(3); // 40, 50, 60 with lines of 1
    EXPECT_EQ(L->NomColonneAuPoint(-1), "");
    // A runs from 1 to 41, its 40 pixels and its line, so B starts at 42. Point 0 still counts as
    // A, and 399 as C, although C's width ends near 153.
    EXPECT_EQ(L->NomColonneAuPoint(0), "A");
    EXPECT_EQ(L->NomColonneAuPoint(41), "A");
    EXPECT_EQ(L->NomColonneAuPoint(42), "B");
    EXPECT_EQ(L->NomColonneAuPoint(399), "C");
    EXPECT_EQ(L->PositionXColonne("C"), 1 + 41 + 51);
    EXPECT_EQ(L->PositionXColonne("?"), -1);
    L->SetBorderStyle(TBorderStyle::bsSingle);
    // The border adds 2: A now runs from 3 to 43 and B starts at 44.
    EXPECT_EQ(L->NomColonneAuPoint(1), "A");
    EXPECT_EQ(L->NomColonneAuPoint(43), "A");
    EXPECT_EQ(L->NomColonneAuPoint(44), "B");
    EXPECT_EQ(L->PositionXColonne("B"), 3 + 41);

    EXPECT_FALSE(EstCelluleEditee(L.get(), 0, 1));
    // A null list answers false even for the pair that means no cell.
    EXPECT_FALSE(EstCelluleEditee(nullptr, -1, -1));
    EXPECT_TRUE(EstCelluleEditee(L.get(), -1, -1)); // none being edited
}

TEST_F(ListeNommee, RoutinesDrawTheirRows)
{
    std::vector<std::string> appels;
    // A recorded text is the routine's letter, the grid column, then the row: d12 is column 1, row
    // 2. quoi is copied because the inner function outlives the call to routine.
    auto routine = [&](const char* quoi) {
        return [&appels, quoi](TVokStringList*, int32_t c, int32_t r, QRect&, TListVokDrawState) {
            appels.push_back(std::string(quoi) + std::to_string(c) + std::to_string(r));
        };
    };
    L->AjouterColonne("A", 40, routine("t"), routine("c"), routine("d"), {}, "  conseil ");
    L->AjouterColonne("B", 40, routine("t"), {}, routine("d"), {}, "   ");
    L->SetFixedCols(0);
    L->SetRowCount(3);
    // With AvecCreation the last fixed row is the creation row: row 0 is the title, row 1 the
    // creation, row 2 data.
    L->SetFixedRows(2);
    L->SetVokOptions(AvecCreation);
    L->SetCreateBitmap(TCreateBitmap::cbNone);
    vok::test::Capturer(*L, QStringLiteral("liste-nommee"));
    // There is no c11, because B was given no creation routine.
    EXPECT_EQ(appels, (std::vector<std::string>{"t00", "t10", "c01", "d02", "d12"}));
    EXPECT_TRUE(L->ColonneAConseil(1));
    // A hint made of blanks counts as none, since blanks are trimmed from both ends.
    EXPECT_FALSE(L->ColonneAConseil(2));
    L->AffecterConseilColonne(2, "  aide  ");
    EXPECT_EQ(L->ConseilColonne(2), "aide");
    L->AutoriserModificationColonne(1, true);
    EXPECT_FALSE(L->ColonneModifiable(1)); // no edit routine
}

TEST_F(ListeNommee, MergedTitles)
{
    Ajouter(4); // A 40, B 50, C 60, D 70; lines of 1
    L->SetRowCount(5);
    L->SetFixedRows(3); // title rows 0 and 1, creation row 2
    L->SetVokOptions(AvecCreation);
    for (const char* nom : {"A", "B", "C"})
        L->AffecterFusion(nom, 0, 7);
    // Whichever of the three is drawn, the rectangle covers them all.
    for (int32_t position : {1, 2, 3}) {
        // RectangleCellule takes the 0-based column, RectangleFusionne the 1-based position. r
        // goes in as the cell's own rectangle and comes out enlarged, so it is set afresh for each
        // position.
        QRect r = L->RectangleCellule(position - 1, 0);
        EXPECT_EQ(L->RectangleFusionne(L->NomColonneVisible(position), position, 0, r), 7u);
        EXPECT_EQ(r, QRect(0, 0, 40 + 1 + 50 + 1 + 60, 24)) << position;
    }
    // D is merged nowhere: its title spans every title row, from either row.
    for (int32_t ligne : {0, 1}) {
        QRect d = L->RectangleCellule(3, ligne);
        EXPECT_EQ(L->RectangleFusionne("D", 4, ligne, d), 0u);
        // x is 40 + 1 + 50 + 1 + 60 + 1 = 153 and the height 24 + 1 + 24 = 49; creation row 2
        // stays out.
        EXPECT_EQ(d, QRect(153, 0, 70, 49)) << ligne;
    }
    // B is merged on row 0: its row 1 keeps its own rectangle.
    QRect b = L->RectangleCellule(1, 1);
    EXPECT_EQ(L->RectangleFusionne("B", 2, 1, b), 0u);
    EXPECT_EQ(b, L->RectangleCellule(1, 1));
    // Without B's value, A is merged with nothing.
    L->AffecterFusion("B", 0, 0);
    QRect a = L->RectangleCellule(0, 0);
    // A and C both still hold 7 but B now separates them, so the shared value alone does not join
    // them.
    EXPECT_EQ(L->RectangleFusionne("A", 1, 0, a), 7u);
    EXPECT_EQ(a, L->RectangleCellule(0, 0));
}

// A merged title is one cell on screen: no grid line nor cell edge runs through it, across its columns or, for
// a title over both title rows, between the rows.
TEST_F(ListeNommee, NoLineCrossesAMergedTitle)
{
    // Fills the whole merged area from whichever of its cells is being drawn. zone is a copy
    // because RectangleFusionne changes its argument, and save and restore keep the clip from
    // outlasting this title.
    const TRoutineDessinColonne titre = [](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect,
                                           TListVokDrawState) {
        QRect zone = rect;
        const std::string nom = l->NomColonneVisible(colonne + 1);
        l->RectangleFusionne(nom, colonne + 1, ligne, zone);
        l->Canvas()->save();
        l->Canvas()->setClipRect(zone);
        l->Canvas()->fillRect(zone, l->Canvas()->brush());
        l->Canvas()->restore();
    };
    for (const char* nom : {"A", "B", "C", "D"})
        L->AjouterColonne(nom, 60, titre, {}, {}, {}, "");
    L->SetFixedCols(0);
    L->SetRowCount(4);
    L->SetFixedRows(2); // two title rows, no creation row
    for (const char* nom : {"A", "B"})
        L->AffecterFusion(nom, 0, 1);
    L->show();
    const QImage image = vok::test::Capturer(*L, QStringLiteral("titres-fusionnes"));
    const QRect a = L->RectangleCellule(0, 0), b = L->RectangleCellule(1, 0), c0 = L->RectangleCellule(2, 0),
                c1 = L->RectangleCellule(2, 1), d = L->RectangleCellule(3, 1);
    const QRgb fond = image.pixel(a.center());
    struct Cas {
        const char* Quoi;
        QPoint Point;
        bool Ligne;
    };
    // Columns are 60 wide, so the line between A and B would be at x = 60 and B starts at 61. The
    // two true cases prove that lines are drawn at all.
    for (const Cas& cas : {Cas{"between A and B on the merged row", QPoint(b.left() - 1, a.center().y()), false},
                           Cas{"at B's left edge", QPoint(b.left(), a.center().y()), false},
                           Cas{"between C's two title rows", QPoint(c0.center().x(), c1.top() - 1), false},
                           Cas{"at C's lower row top edge", QPoint(c0.center().x(), c1.top()), false},
                           Cas{"between B's own rows (merged above only)", QPoint(b.center().x(), b.bottom() + 1), true},
                           Cas{"between C and D", QPoint(d.left() - 1, d.center().y()), true}}) {
        SCOPED_TRACE(cas.Quoi);
        EXPECT_EQ(image.pixel(cas.Point) != fond, cas.Ligne);
    }
}

TEST_F(ListeNommee, CreationRowMarkers)
{
    Ajouter(3);
    L->SetFixedCols(0);
    L->SetRowCount(3);
    // With a single fixed row, row 0 is the creation row and there is no title row.
    L->SetFixedRows(1);
    L->SetVokOptions(AvecCreation);
    const QImage gauche = ChargerImageRessource(TClasseGraphique::Bitmap, "CREATIONGAUCHE");
    const QImage droite = ChargerImageRessource(TClasseGraphique::Bitmap, "CREATIONDROITE");
    // An image that did not load has width 0 and would leave no pixel to compare.
    ASSERT_GT(gauche.width(), 2);
    std::vector<QRect> zones;
    L->AjouterColonne("E", 60, {}, [&](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) {
        zones.push_back(r);
    }, {}, {}, "");
    L->AfficherColonne(4, false);
    L->AfficherColonne(4, true);
    // Drops rectangles recorded before the capture, so that the count of 1 below concerns the
    // capture.
    zones.clear();
    const QImage image = vok::test::Capturer(*L, QStringLiteral("liste-marqueurs"));
    // The marker's own pixels, silver being transparent, at left + 1 and right - width - 1.
    auto verifier = [&](const QImage& marqueur, int x0, int y0) {
        int opaques = 0;
        for (int y = 0; y < marqueur.height(); ++y)
            for (int x = 0; x < marqueur.width(); ++x) {
                // The mask removes the alpha byte, so only the colours are compared.
                const QRgb p = marqueur.pixel(x, y) & 0xFFFFFF;
                if (p == 0xC0C0C0)
                    continue;
                ++opaques;
                EXPECT_EQ(image.pixel(x0 + x, y0 + y) & 0xFFFFFF, p) << x << "," << y;
            }
        // Without this check, an all-silver marker would pass with nothing compared.
        EXPECT_GT(opaques, 0);
    };
    const int haut = (24 - gauche.height()) / 2;
    verifier(gauche, 1, haut);
    const QRect derniere = L->RectangleCellule(3, 0);
    verifier(droite, derniere.left() + derniere.width() - droite.width() - 1, (24 - droite.height()) / 2);
    // The creation routine of the last column draws beside the right marker.
    ASSERT_EQ(zones.size(), 1u);
    // QRect's right() is left + width - 1, so the marker starts at right() minus its width. The
    // routine's rectangle ends 2 before that, which leaves one free pixel between them.
    EXPECT_EQ(zones[0].right(), derniere.right() - droite.width() - 2);
}
