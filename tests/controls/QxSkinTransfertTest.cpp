/*
 * Drives the two-list transfer control through clicks, buttons and direct calls, then compares the
 * elements, the selected rows and the number of change notifications. The origin is a sorted set,
 * while the destination keeps insertion order and duplicates, so a move out appends and a move
 * back inserts. Data rows count from 1, under a title row 0. A move selects what arrived in the
 * target, and that selection carries into the next step, so the order of the calls within a test
 * matters.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinTransfert.h"
#include "support/ui/Fenetres.h"

#include "controls/lists/VokStringList.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <vector>

namespace {

// Copies Nombre values starting at Elements, so that a list compares with a literal; a Nombre of 0
// gives an empty vector.
std::vector<uint32_t> ElementsTransfert(const TListeCardinaux& liste)
{
    return {liste.Elements, liste.Elements + liste.Nombre};
}

// Selected entries are asked for from 1 up to the count inclusive, not from 0. The values returned
// are row numbers, not elements.
std::vector<uint32_t> LignesTransfert(const TQxSkinListe* liste)
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        lignes.push_back(liste->LigneSelectionnee(i));
    return lignes;
}

// A shown panel holding `origine` and `destination`, one column per list, and counting its list changes.
struct PanneauTransfert {
    std::unique_ptr<TQxSkinTransfert> t = std::make_unique<TQxSkinTransfert>();
    int changes = 0;

    PanneauTransfert(const std::vector<uint32_t>& origine, const std::vector<uint32_t>& destination)
    {
        for (TQxSkinListe* l : {t->ListeOrigine, t->ListeDestination})
            l->AjouterColonne("Element", 80, nullptr, nullptr, nullptr, nullptr, "");
        for (uint32_t e : origine)
            t->AjouterElement(e, false);
        for (uint32_t e : destination)
            t->AjouterElement(e, true);
        // Installed after the filling, so `changes` starts at 0 whatever was added above. The
        // callback holds `this`: build the fixture in place and do not move it, or the count would
        // go to the old object.
        t->OnListeChange = [this](QObject* sender) {
            EXPECT_EQ(sender, t.get());
            ++changes;
        };
        t->resize(314, 300);
        t->show();
    }
};

TEST(SkinTransfert, FillingKeepsTheOriginSortedWithoutDuplicates)
{
    PanneauTransfert p({9, 3, 5, 5, 7}, {5, 5});
    // The second 5 is dropped in the origin but kept in the destination. The row counts below are
    // one higher than the element counts because of the title row: 4 + 1 and 2 + 1.
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{3, 5, 7, 9}));
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{5, 5}));
    EXPECT_EQ(p.t->ListeOrigine->RowCount(), 5);
    EXPECT_EQ(p.t->ListeDestination->RowCount(), 3);
    // The first layout shares the width between the two lists.
    EXPECT_EQ(p.t->FenetreOrigineWidth(), (p.t->ZoneAlignement().width() - 60) / 2);
}

TEST(SkinTransfert, MovesAppendInOrderAndComeBackAtTheirPlaces)
{
    PanneauTransfert p({3, 5, 7, 9}, {20});
    std::vector<uint32_t> passes;
    p.t->SurPassageVersDestination = [&](QObject*, const TListeCardinaux& l) { passes = ElementsTransfert(l); };
    // Rows 4 and 1 hold 9 and 3. They are clicked in that order but leave in row order, so the
    // destination becomes 20, 3, 9.
    p.t->ListeOrigine->CliquerLignes({4, 1});
    EXPECT_TRUE(p.t->BtnAjouter->isEnabled());
    QTest::mouseClick(p.t->BtnAjouter, Qt::LeftButton);
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{20, 3, 9}));
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(passes, (std::vector<uint32_t>{3, 9}));
    // The arrivals are selected in the target: 20 keeps row 1, and 3 and 9 take rows 2 and 3.
    EXPECT_EQ(LignesTransfert(p.t->ListeDestination), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(LignesTransfert(p.t->ListeOrigine), std::vector<uint32_t>{});
    // The count goes up once for the whole move, not once for each element.
    EXPECT_EQ(p.changes, 1);

    // Back: 20 and 9 go to their ascending places and are selected there.
    p.t->ListeDestination->ViderSelection();
    p.t->ListeDestination->CliquerLignes({1, 3});
    EXPECT_TRUE(LignesTransfert(p.t->ListeOrigine).empty());
    p.t->PasserSelectionVersOrigine();
    // 20 and 9 join 5 and 7 in sorted order, which puts 9 in row 3 and 20 in row 4, the two rows
    // selected below.
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{5, 7, 9, 20}));
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{3}));
    EXPECT_EQ(LignesTransfert(p.t->ListeOrigine), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(p.changes, 2);

    // Everything: added to the target's selection; the origin keeps one copy of what comes back.
    p.t->AjouterElement(5, true);
    p.t->PasserToutVersOrigine();
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{3, 5, 7, 9, 20}));
    EXPECT_EQ(p.t->ElementsDestination.Nombre, 0u);
    // 9 and 20 were already selected in rows 3 and 4; the new 3 in row 1 pushes them to 4 and 5.
    // Row 2 is the 5 that met its copy, selected as well. Row 4 is therefore 9, and 7 in row 3
    // stays unselected.
    EXPECT_EQ(LignesTransfert(p.t->ListeOrigine), (std::vector<uint32_t>{1, 2, 4, 5}));
    p.t->PasserToutVersDestination();
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{3, 5, 7, 9, 20}));
    // Two more than before, one for each move of everything; the AjouterElement call between them
    // adds nothing to the count.
    EXPECT_EQ(p.changes, 4);
    // Nothing to move: nothing fires.
    p.t->PasserToutVersDestination();
    EXPECT_EQ(p.changes, 4);
}

TEST(SkinTransfert, RefusedMovesAndRefusedElements)
{
    // The whole move refused: no list changes, both selections stay, the change still fires.
    PanneauTransfert p({3, 5, 7}, {1, 2});
    std::vector<std::pair<uint32_t, uint32_t>> demandes;
    p.t->SurRequeteTransfert = [&](QObject*, uint32_t d, uint32_t a) {
        demandes.emplace_back(d, a);
        return false;
    };
    p.t->ListeOrigine->CliquerLignes({1, 3});
    // Selecting by program here leaves the origin's selection in place, so both lists have one
    // when the move is refused.
    p.t->ListeDestination->Liste()->SelectionnerLigne(2);
    p.t->PasserSelectionVersDestination();
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{3, 5, 7}));
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(LignesTransfert(p.t->ListeOrigine), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(LignesTransfert(p.t->ListeDestination), (std::vector<uint32_t>{2}));
    EXPECT_EQ(p.changes, 1);
    // A single entry, although two elements were to move: the request is put once for the whole
    // move, unlike SurRequetePassage below, which decides element by element.
    EXPECT_EQ(demandes, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 2}}));

    // Elements refused one by one stay, and are the only rows selected.
    PanneauTransfert q({3, 5, 7, 9}, {});
    q.t->SurRequetePassage = [](QObject*, uint32_t e) { return e != 7 && e != 9; };
    q.t->ListeOrigine->CliquerLignes({4});
    // Row 4 is 9, which is refused, so there is nothing to add. With rows 2 to 4 selected, 5 may
    // pass, and one such element is enough to enable the button.
    EXPECT_FALSE(q.t->BtnAjouter->isEnabled());
    q.t->ListeOrigine->ViderSelection();
    q.t->ListeOrigine->CliquerLignes({2, 3, 4});
    EXPECT_TRUE(q.t->BtnAjouter->isEnabled());
    q.t->PasserSelectionVersDestination();
    EXPECT_EQ(ElementsTransfert(q.t->ElementsOrigine), (std::vector<uint32_t>{3, 7, 9}));
    EXPECT_EQ(ElementsTransfert(q.t->ElementsDestination), (std::vector<uint32_t>{5}));
    // Once 5 has gone, 7 and 9 move up to rows 2 and 3. The 3 in row 1 was not part of the move
    // and stays unselected.
    EXPECT_EQ(LignesTransfert(q.t->ListeOrigine), (std::vector<uint32_t>{2, 3}));
    q.t->PasserToutVersDestination();
    EXPECT_EQ(ElementsTransfert(q.t->ElementsOrigine), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(LignesTransfert(q.t->ListeOrigine), (std::vector<uint32_t>{1, 2}));
    // 7 and 9 are all that is left and both are refused, so the button for moving everything is
    // disabled too.
    EXPECT_FALSE(q.t->BtnTous->isEnabled());
}

TEST(SkinTransfert, NothingComesBackWhenRemovalIsNotAllowed)
{
    PanneauTransfert p({3}, {1, 2});
    p.t->SetBtnEnleverAutorise(false);
    p.t->ListeDestination->CliquerLignes({1});
    EXPECT_FALSE(p.t->BtnEnlever->isEnabled());
    EXPECT_FALSE(p.t->BtnAucun->isEnabled());
    TVokStringList* l = p.t->ListeDestination->Liste();
    // Row 1 is the first data row, under the title, and holds element 1. RectangleCellule is used
    // in viewport coordinates, hence the viewport as target of the click.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->RectangleCellule(0, 1).center());
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{1, 2}));
    // The direct call must respect the setting as well, not just the buttons and the double click.
    p.t->PasserSelectionVersOrigine();
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{3}));

    // Allowed, a double click moves the row back.
    p.t->SetBtnEnleverAutorise(true);
    EXPECT_TRUE(p.t->BtnAucun->isEnabled());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->RectangleCellule(0, 1).center());
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{2}));
    EXPECT_EQ(ElementsTransfert(p.t->ElementsOrigine), (std::vector<uint32_t>{1, 3}));
}

TEST(SkinTransfert, ArrowsReorderTheDestination)
{
    PanneauTransfert p({}, {10, 20, 30});
    // The loop below dereferences this button, so a null pointer has to end the test here.
    ASSERT_NE(p.t->BoutonHaut(), nullptr);
    struct Cas {
        std::vector<uint32_t> lignes;
        bool haut, bas;
    };
    // Of three rows, the first can only go down, the last only up and the middle one both ways. No
    // row or two rows selected disables both arrows.
    for (const Cas& c : {Cas{{}, false, false}, Cas{{1}, false, true}, Cas{{2}, true, true}, Cas{{3}, true, false},
                         Cas{{1, 2}, false, false}}) {
        p.t->ListeDestination->ViderSelection();
        for (uint32_t l : c.lignes)
            p.t->ListeDestination->SelectionnerLigne(l);
        p.t->Actualiser();
        EXPECT_EQ(p.t->BoutonHaut()->isEnabled(), c.haut) << c.lignes.size();
        EXPECT_EQ(p.t->BoutonBas()->isEnabled(), c.bas) << c.lignes.size();
    }
    std::vector<uint32_t> echanges;
    // After the swap, 20 stands above 10, and the callback gets the one that went up first: 20,
    // 10.
    p.t->OnClicDown = [&](QObject*, uint32_t inf, uint32_t sup) { echanges = {inf, sup}; };
    p.t->ListeDestination->ViderSelection();
    p.t->ListeDestination->SelectionnerLigne(1);
    p.t->DescendreElement();
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{20, 10, 30}));
    EXPECT_EQ(LignesTransfert(p.t->ListeDestination), (std::vector<uint32_t>{2}));
    EXPECT_EQ(echanges, (std::vector<uint32_t>{20, 10}));
    // The selection followed 10 to row 2, so moving up undoes the swap without selecting again.
    p.t->MonterElement();
    EXPECT_EQ(ElementsTransfert(p.t->ElementsDestination), (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(p.changes, 2);
    // The owner has the last word.
    p.t->SurAutoriserBoutonHaut = [](QObject*) { return false; };
    p.t->ListeDestination->ViderSelection();
    // Row 2 of three enabled the up arrow in the cases above; here the owner's refusal alone turns
    // it off.
    p.t->ListeDestination->SelectionnerLigne(2);
    p.t->Actualiser();
    EXPECT_FALSE(p.t->BoutonHaut()->isEnabled());
    p.t->SetPanelUpDownVisible(false);
    EXPECT_EQ(p.t->BoutonHaut(), nullptr);
}

TEST(SkinTransfert, LayoutOfTheColumnsAndButtons)
{
    PanneauTransfert p({1}, {});
    const int32_t avant = p.t->FenetreOrigineWidth();
    // 239 plus the 60 pixels between the lists leaves at most 15 of 314 for the destination. The
    // request is ignored, not reduced to a limit.
    p.t->SetFenetreOrigineWidth(314 - 60 - 15);
    EXPECT_EQ(p.t->FenetreOrigineWidth(), avant);
    p.t->SetFenetreOrigineWidth(100);
    EXPECT_EQ(p.t->FenetreOrigineWidth(), 100);
    EXPECT_EQ(p.t->ListeOrigine->width(), 100);
    // Height taken by the surroundings of the aligned zone; adding it back makes the zone exactly
    // `hauteur` high.
    const int32_t cadre = p.t->height() - p.t->ZoneAlignement().height();
    // The last button starts 81 below the first and is 25 high, so the column takes 106. Centring
    // gives (107 - 106) / 2 = 0, (108 - 106) / 2 = 1 and (200 - 106) / 2 = 47.
    for (const auto& [hauteur, haut] : {std::pair{107, 0}, std::pair{108, 1}, std::pair{200, 47}}) {
        p.t->resize(314, hauteur + cadre);
        EXPECT_EQ(p.t->BtnAjouter->y(), haut) << hauteur;
        EXPECT_EQ(p.t->BtnAucun->y(), haut + 81) << hauteur;
        EXPECT_EQ(p.t->BtnAucun->geometry().size(), QSize(58, 25));
    }
    vok::test::Capturer(*p.t, "transfert");
}

// The owners' caption stands once across a list's columns: the first column's title routine gets the whole
// row, and no line nor edge parts the columns there, while the data rows keep theirs.
TEST(SkinTransfert, TheCaptionIsDrawnOnceAcrossTheColumns)
{
    TQxSkinTransfert t;
    std::vector<std::pair<int32_t, QRect>> titres;
    TVokStringList* l = t.ListeOrigine->Liste();
    for (const char* nom : {"1", "2"})
        t.ListeOrigine->AjouterColonne(nom, 60, [&titres](TVokStringList*, int32_t colonne, int32_t, QRect& rect,
                                                         TListVokDrawState) { titres.emplace_back(colonne, rect); },
                                       nullptr, nullptr, nullptr, "");
    t.AjouterElement(1, false);
    t.resize(400, 200);
    const QImage image = vok::test::Capturer(*t.ListeOrigine, "transfert-titre");
    // With no recorded title the loop below would check nothing and still pass.
    ASSERT_FALSE(titres.empty());
    const int32_t premiere = l->LargeurColonneGrille(0), seconde = l->LargeurColonneGrille(1);
    for (const auto& [colonne, rect] : titres) {
        EXPECT_EQ(colonne, 0);
        EXPECT_EQ(rect.left(), 0);
        // The 1 is the separator line between the two columns, which the title covers as well.
        EXPECT_EQ(rect.width(), premiere + 1 + seconde);
    }
    // Between the columns: the title row's colour in the title row, a line in the first data row.
    const QPoint origine = l->viewport()->mapTo(t.ListeOrigine, QPoint(premiere, 0));
    const int32_t hauteur = l->HauteurLigneGrille(0);
    const QColor fond = image.pixelColor(origine.x() - 3, origine.y() + hauteur / 2);
    // x is the separator's own pixel column. The first and last pixel rows of the title are left
    // out, so its horizontal edges do not count.
    for (int32_t y = 1; y < hauteur - 1; ++y)
        EXPECT_EQ(image.pixelColor(origine.x(), origine.y() + y), fond) << y;
    EXPECT_NE(image.pixelColor(origine.x(), origine.y() + hauteur + 1 + hauteur / 2),
              image.pixelColor(origine.x() - 3, origine.y() + hauteur + 1 + hauteur / 2));
}

} // namespace
