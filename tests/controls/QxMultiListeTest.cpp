/*
 * Checks how a panel shares its height between several stacked lists and acts for all of them.
 * Lists and columns are numbered from 1, and a helper builds a one-column panel whose lists have
 * given row counts. The tests then read back heights, positions and selections, or put handlers on
 * the panel and trigger events from its lists. Others cover the panel's limits, its colours and
 * the ownership of the objects attached to a list.
 */
#include "controls/lists/QxMultiListe.h"
#include "controls/gfx/SkinData.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace {

// A panel of as many lists as counts (row counts, title row included), with one column, `hauteur` high.
std::unique_ptr<TQxMultiListes> PanneauMultiListes(const std::vector<int32_t>& lignes, int32_t hauteur)
{
    auto p = std::make_unique<TQxMultiListes>();
    // The number of lists has to be set before the row counts, because a list number above
    // ListCount is refused with an exception.
    p->SetColCount(1);
    p->SetListCount(static_cast<int32_t>(lignes.size()));
    p->resize(200, hauteur);
    for (size_t i = 0; i < lignes.size(); ++i)
        p->ChangerNombreLignes(static_cast<int32_t>(i + 1), lignes[i]);
    return p;
}

TEST(MultiListes, RowsAreDealtInProportion)
{
    // Each case gives the rows of the lists, the room in the panel and the rows expected to show.
    // A short list keeps all its rows and the long one takes the rest: with 3 and 20 rows and room
    // for 10, they show 3 and 7.
    struct Cas {
        std::vector<int32_t> lignes;
        int32_t place; // rows of 24 + 1 pixels the panel has room for
        std::vector<int32_t> affichees;
    };
    const Cas cas[] = {
        {{3, 3, 3, 3, 3, 3}, 12, {2, 2, 2, 2, 2, 2}},
        {{10, 2}, 8, {6, 2}},
        {{2, 10}, 8, {2, 6}},
        {{4, 4, 4}, 0, {0, 0, 0}},
        {{3, 20}, 10, {3, 7}},
    };
    for (const Cas& c : cas) {
        // Twelve places give 12 * 25 + 3 = 303 pixels. Six lists of two whole rows are 51 high
        // each and share five grid lines, 6 * 51 - 5 = 301, so they fit.
        auto p = PanneauMultiListes(c.lignes, c.place * 25 + 3);
        std::string ou = std::to_string(c.place);
        for (int32_t i = 1; i <= p->ListCount(); ++i) {
            TQxSkinListe* l = p->Liste(i);
            // The expected counts are indexed from 0 and the lists from 1, hence the i - 1.
            EXPECT_EQ(NombreLignesAfficheesListe(l), c.affichees[static_cast<size_t>(i - 1)]) << ou << " liste " << i;
            // A list showing all its rows is as high as it needs; a list short of rows shows whole rows.
            const int32_t attendue = c.affichees[static_cast<size_t>(i - 1)] >= l->RowCount()
                                         ? l->HauteurNecessaire()
                                         : c.affichees[static_cast<size_t>(i - 1)] * 25 + 1;
            // With 10 and 2 rows in 8 places, the first list shows 6 of its 10 rows and is 6 * 25
            // + 1 = 151 high, while the second shows both rows and takes its needed height.
            EXPECT_EQ(l->height(), attendue) << ou << " liste " << i;
            EXPECT_EQ(l->width(), 200);
            // Each list overlaps the one above it by one grid line.
            if (i > 1) {
                // After a list 151 high, the next one starts 150 pixels below its top, so the two
                // borders are drawn on one line.
                EXPECT_EQ(l->y(), p->Liste(i - 1)->y() + p->Liste(i - 1)->height() - 1);
            }
        }
    }
    // A panel too short for a row leaves every list one grid line high.
    auto p = PanneauMultiListes({4, 4, 4}, 10);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(p->Liste(i)->height(), 1);
}

TEST(MultiListes, LayoutOrderPutsTheLongestFirst)
{
    auto p = PanneauMultiListes({1, 3, 2}, 200);
    const std::vector<TQxSkinListe*> ordre = p->OrdreDisposition();
    EXPECT_EQ(ordre, (std::vector<TQxSkinListe*>{p->Liste(2), p->Liste(3), p->Liste(1)}));
    // Three stacked lists share two grid lines, which are taken off the sum of their heights.
    EXPECT_EQ(p->HauteurNecessaire(),
              p->Liste(1)->HauteurNecessaire() + p->Liste(2)->HauteurNecessaire() + p->Liste(3)->HauteurNecessaire() - 2);
}

TEST(MultiListes, OneSelectionForThePanel)
{
    auto p = PanneauMultiListes({4, 4, 4}, 400);
    p->show();
    // These selections are made before the handler is set, so they leave nothing in the recorded
    // values.
    p->Liste(1)->SelectionnerLigne(1);
    p->Liste(3)->SelectionnerLigne(2);
    std::vector<int32_t> vues;
    QObject* emetteur = nullptr;
    p->SurSelection = [&](QObject* sender) {
        emetteur = sender;
        // The counts are read inside the handler, so they show that the other lists were already
        // emptied when the event arrived. A second call would add three more values and fail the
        // comparison.
        for (int32_t i = 1; i <= 3; ++i)
            vues.push_back(p->Liste(i)->NombreLignesSelectionnees());
    };
    p->Liste(2)->CliquerLigne(2);
    EXPECT_EQ(emetteur, p->Liste(2));
    EXPECT_EQ(vues, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(p->NumeroListe(p->Liste(2)), 2);
    // The inner control of a list is recognised as well as the list itself; an object that is
    // neither gives 0.
    EXPECT_EQ(p->NumeroListe(p->Liste(2)->Liste()), 2);
    EXPECT_EQ(p->NumeroListe(p.get()), 0);
}

TEST(MultiListes, RelayedEventsKeepTheirNumbering)
{
    // Thirty-three rows do not fit in 200 pixels, so the first list is short of room and can
    // scroll to row 5.
    auto p = PanneauMultiListes({30, 3}, 200);
    p->show();
    // Both start at -1 because 0 is a real answer here: the hint event counts lists from 0,
    // whereas the scroll event gives 1 for the same list.
    int32_t noHint = -1, noHaut = -1;
    std::vector<int32_t> retailles;
    QObject* emetteurHint = nullptr;
    p->SurListeAccederHint = [&](QObject* sender, int32_t no, uint32_t, uint32_t, TypeNomColonne&, int32_t&) {
        emetteurHint = sender;
        noHint = no;
        return std::string("conseil");
    };
    p->SurTopLeftChange = [&](QObject*, int32_t no) { noHaut = no; };
    p->SurRetaillerColonne = [&](QObject* sender, int32_t no, int32_t colonne) {
        EXPECT_EQ(sender, p.get());
        EXPECT_EQ(colonne, 1);
        retailles.push_back(no);
    };
    TypeNomColonne nom = "1";
    int32_t sup = 0;
    TQxSkinListe* premiere = p->Liste(1);
    // The list's own event is called directly, which goes through the relay that the panel placed
    // on it and on to the panel's handler.
    EXPECT_EQ(premiere->SurAccederHint(premiere, 1, 2, nom, sup), "conseil");
    EXPECT_EQ(noHint, 0);
    EXPECT_EQ(emetteurHint, premiere);
    premiere->AffecterPremiereLigneVisible(5);
    EXPECT_EQ(noHaut, 1);
    p->RetaillerColonne(1, 90);
    // One resize on the panel reaches both lists and is told once for each, with the panel as
    // sender.
    EXPECT_EQ(retailles, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p->LargeurColonne(1), 90);
    // Unassigned relays answer what the lists expect.
    EXPECT_EQ(premiere->SurAccederInfoFantome(premiere, 0, 1), "Sélection");
    EXPECT_TRUE(premiere->SurRequeteSuppression(premiere, TListCoord{0, 1}));
}

TEST(MultiListes, RowCountsAndScrollBars)
{
    auto p = PanneauMultiListes({2, 2}, 200);
    std::vector<std::pair<int32_t, int32_t>> changes;
    // The handler is set once the panel is built, so the row counts given by the helper are not
    // recorded.
    p->SurNombreLignesChange = [&](QObject*, int32_t n, int32_t v) { changes.emplace_back(n, v); };
    p->ChangerNombreLignes(2, 3);
    // The bar comes with the third row although the five rows, 125 pixels, would fit in 200. Going
    // back to two rows, title included, removes it.
    EXPECT_EQ(p->Liste(2)->ScrollBars(), TScrollStyle::ssVertical);
    EXPECT_EQ(p->NombreLignes(2), 3);
    p->ChangerNombreLignes(2, 2);
    EXPECT_EQ(p->Liste(2)->ScrollBars(), TScrollStyle::ssNone);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {2, 2}}));
}

TEST(MultiListes, ColumnsAndEmptyPanel)
{
    TQxMultiListes p;
    EXPECT_EQ(p.ListCount(), 1);
    EXPECT_EQ(p.ColCount(), 2);
    // A new panel announces two columns while its list has none; they appear in the list when
    // SetColCount is called.
    EXPECT_EQ(p.Liste(1)->NombreColonnes(), 0);
    p.SetColCount(3);
    ASSERT_EQ(p.Liste(1)->NombreColonnes(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.Liste(1)->NomColonne(i), std::to_string(i));
        EXPECT_EQ(p.Liste(1)->LargeurColonne(i), 64);
    }
    EXPECT_EQ(p.LargeurAscenseur(), 17);
    // Names are cut to 30 characters, and the counter counts the added columns.
    p.AjouterColonne(std::string(40, 'x'), 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(p.ColCount(), 4);
    EXPECT_EQ(p.Liste(1)->NomColonne(4), std::string(30, 'x'));

    p.SetListCount(0);
    // With no list left to ask, these getters answer 0 instead of throwing as Liste does for a bad
    // number.
    EXPECT_EQ(p.LargeurColonne(1), 0);
    EXPECT_EQ(p.LargeurAscenseur(), 0);
    EXPECT_EQ(p.Options(), 0);
    EXPECT_EQ(p.VokOptions(), 0);
    EXPECT_EQ(p.HauteurNecessaire(), 0);
}

TEST(MultiListes, ListNumbersOutOfRangeAreRefused)
{
    auto p = PanneauMultiListes({3, 3}, 100);
    // Two lists make 1 and 2 the valid numbers, so both sides of the range are tried, for reading
    // and for changing.
    EXPECT_THROW(p->Liste(0), EInvalidListOperation);
    EXPECT_THROW(p->Liste(3), EInvalidListOperation);
    EXPECT_THROW(p->NombreLignes(3), EInvalidListOperation);
    EXPECT_THROW(p->ChangerNombreLignes(-1, 4), EInvalidListOperation);
    // A height for no rows is still 2 pixels. Two rows of 24 give 51, the same as the 2 * 25 + 1
    // of two whole rows above.
    EXPECT_EQ(HauteurListePourLignes(p->Liste(1), 0), 2);
    EXPECT_EQ(HauteurListePourLignes(p->Liste(1), 2), 1 + 48 + 2);
}

TEST(MultiListes, SkinColours)
{
    TJeuxCouleurs jeu;
    // The seven colours all differ, so taking the wrong index of the set cannot pass unnoticed.
    jeu.Couleurs = {CouleurRGB(0xF0, 0xE0, 0xD0), CouleurRGB(0xE0, 0xD0, 0xC0), CouleurRGB(0xD0, 0xC0, 0xB0),
                    CouleurRGB(0xC0, 0xB0, 0xA0), CouleurRGB(0xB0, 0xA0, 0x90), CouleurRGB(0xA0, 0x90, 0x80),
                    CouleurRGB(0x90, 0x80, 0x70)};
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(jeu);
    TQxMultiListes p;
    // The cast is not checked at run time; it holds as long as the panel builds its lists as
    // TQxMListe.
    auto* l = static_cast<TQxMListe*>(p.Liste(1));
    EXPECT_EQ(l->CouleurFond(), clWhite);
    p.SetQxSkinData(&skin);
    EXPECT_EQ(p.Color(), jeu.Couleurs[0]);
    // The flag moves the panel's background from colour 0 of the set to colour 1, without the skin
    // being given again.
    p.SetPourFicheT(true);
    EXPECT_EQ(p.Color(), jeu.Couleurs[1]);
    l->SetQxSkinData(&skin);
    EXPECT_EQ(l->CouleurFond(), jeu.Couleurs[1]);
    EXPECT_EQ(l->CouleurTexte(), jeu.Couleurs[5]);
    // The list hands its background and text colours on to its inner control.
    EXPECT_EQ(l->Liste()->Color(), jeu.Couleurs[1]);
    EXPECT_EQ(l->Liste()->CouleurPolice(), jeu.Couleurs[5]);
}

TEST(MultiListes, DeleteKeyEmptiesTheListSelectionAndObjectsGoWithTheList)
{
    auto p = PanneauMultiListes({4, 4}, 300);
    p->show();
    TQxSkinListe* l = p->Liste(1);
    p->SurRequeteSuppression = [](QObject*, TListCoord) { return false; };
    l->SelectionnerLigne(2);
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The key is sent to the inner control, and sendEvent returns after it is handled, so the
    // event can live on the stack. The handler refuses the deletion, yet the selection is emptied.
    QApplication::sendEvent(l->Liste(), &touche);
    EXPECT_EQ(l->NombreLignesSelectionnees(), 0);

    // Counts destructions through a pointer, so the test can tell when a list lets go of an object
    // it owns.
    struct Objet : TObject {
        int* detruits;
        explicit Objet(int* d) : detruits(d) {}
        ~Objet() override { ++*detruits; }
    };
    int detruits = 0;
    // The unique_ptr hands the object over to the list; nothing in the test deletes it.
    AjouterObjetALaListe(l, std::make_unique<Objet>(&detruits));
    AjouterObjetALaListe(p->Liste(2), std::make_unique<Objet>(&detruits));
    ViderObjetsDeLaListe(l);
    EXPECT_EQ(detruits, 1);
    // Going from two lists to three still destroys the object held by the second. Objects must
    // therefore be attached after the number of lists is set.
    p->SetListCount(3);
    EXPECT_EQ(detruits, 2);
}

} // namespace
