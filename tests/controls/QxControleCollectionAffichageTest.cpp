/*
 * These tests drive two tab strips without a user: one shows the objects of a collection as
 * overlapping tabs, the other adds display buttons to the current tab. Each test builds a small
 * tree of workgroups, tabs and displays, hands it to a strip, then checks geometry, rendered
 * pixels or the current object of the tree. Width, hook and font settings go in before the
 * collection is assigned, because the tabs are made and laid out at that moment. The hover timer
 * and the button placement flag are shared by the whole process, so tests that touch them must
 * leave them at rest.
 */
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Seven distinct colours, light to dark, so that a pixel read from a capture identifies the index
// it was painted with. The drawing tests rely on index 3, (180, 120, 100), and index 0, (250, 240,
// 230), being different.
TJeuxCouleurs JeuEssai()
{
    TJeuxCouleurs jeu;
    jeu.Couleurs = {CouleurRGB(250, 240, 230), CouleurRGB(230, 210, 200), CouleurRGB(210, 180, 170),
                    CouleurRGB(180, 120, 100), CouleurRGB(150, 90, 70), CouleurRGB(120, 40, 20),
                    CouleurRGB(60, 20, 10)};
    return jeu;
}

// Workgroups A, B and C; A holds tabs P (displays X, Y, Z) and Q (display W), Q's display hidden in the
// drop-down tests as needed.
struct Espace {
    // Members are initialised in declaration order, and each level takes its parent from the one
    // above: the groups need this collection, the tabs need A, the displays need P or Q. Moving a
    // line above its parent would read an uninitialised pointer.
    TGroupesDeTravail Groupes;
    TGroupeDeTravail* A = new TGroupeDeTravail(&Groupes, "A");
    TGroupeDeTravail* B = new TGroupeDeTravail(&Groupes, "B");
    TGroupeDeTravail* C = new TGroupeDeTravail(&Groupes, "C");
    TOnglet* P = new TOnglet(A->Onglets(), "P");
    TOnglet* Q = new TOnglet(A->Onglets(), "Q");
    // R has no display at all, which gives the tests a tab without squares, buttons or sub-items.
    TOnglet* R = new TOnglet(A->Onglets(), "R");
    TAffichage* X = new TAffichage(P->Affichages(), "X");
    TAffichage* Y = new TAffichage(P->Affichages(), "Y");
    TAffichage* Z = new TAffichage(P->Affichages(), "Z");
    TAffichage* W = new TAffichage(Q->Affichages(), "W");
    // The displays are handed bare image pointers, so the images are held here for the life of the
    // fixture. Holding them through unique_ptr keeps their addresses fixed when the vector grows.
    std::vector<std::unique_ptr<QImage>> Images;

    Espace()
    {
        A->Libelle = "Absences";
        B->Libelle = "Bulletins";
        C->Libelle = "Conseils";
        P->Libelle = "Professeurs";
        Q->Libelle = "Classes";
        R->Libelle = "Salles";
        for (TGroupeDeTravail* g : {A, B, C})
            g->FixerJeuxCouleurs(JeuEssai());
        for (TAffichage* a : {X, Y, Z, W}) {
            // A strip of five 18 × 18 squares.
            auto image = std::make_unique<QImage>(90, 18, QImage::Format_RGB32);
            image->fill(QColor(20, 120, 20));
            a->AffecterImage(image.get());
            Images.push_back(std::move(image));
            a->Libelle = a->Identifiant();
        }
    }
};

// The hover timer is shared: each test puts its hooks back.
struct GardeMinuterie {
    // The initialisers below copy the hooks as they stand when the guard is built, so a test must
    // declare its guard before replacing any of them. The replacements capture locals of the test
    // by reference; one left in place would be called later with dead references. The closing time
    // and hover count are zeroed too, since a recent closing makes the next drop-down open early.
    TUTabTimer& M = TUTabTimer::Instance();
    decltype(M.Horloge) Horloge = M.Horloge;
    decltype(M.PositionCurseur) Position = M.PositionCurseur;
    decltype(M.OuvrirMenu) Ouvrir = M.OuvrirMenu;
    ~GardeMinuterie()
    {
        M.Arreter();
        M.Horloge = Horloge;
        M.PositionCurseur = Position;
        M.OuvrirMenu = Ouvrir;
        M.DerniereFermeture = 0;
        M.TempsSurvol = 0;
    }
};

// A tab whose widths are given.
class OngletMesure : public TGraphicTab {
public:
    OngletMesure(TQxControleCollectionAffichage* c, TObjetAffichage* o, int longue, int courte)
        : TGraphicTab(c, o), Longue(longue), Courte(courte)
    {
    }
    // Mode 0 asks for the long caption's width and any other mode for the short one's. Fixed
    // numbers make the switch point independent of the fonts installed on the machine.
    int32_t LargeurPour(int32_t mode) const override { return mode == 0 ? Longue : Courte; }
    int Longue, Courte;
};

// The strip compares the total long width with its own width and changes mode for all tabs at
// once. The total is a left margin of 8 plus the tab widths, less 5 for each overlap between
// neighbours. Here that is 420: it fits in 430 but not in 400. With short captions it becomes 8 +
// 180 − 10 = 178.
TEST(BandeOnglets, LongCaptionsThatDoNotFitSwitchToShortOnes)
{
    Espace e;
    e.A->LibelleCourt = "Abs";
    e.B->LibelleCourt = "";
    TQxControleCollectionAffichage bande;
    std::map<TObjetAffichage*, int> longues{{e.A, 140}, {e.B, 140}, {e.C, 142}};
    // The factory must be set before AffecterCollection, which creates the tabs through it. It
    // reads the widths by reference from the map above, so the map has to outlive every creation
    // of a tab.
    bande.ClasseOnglets = [&](TQxControleCollectionAffichage* c, TObjetAffichage* o) -> TGraphicTab* {
        return new OngletMesure(c, o, longues[o], 60);
    };
    bande.resize(430, 23);
    bande.AffecterCollection(&e.Groupes);
    // 8 + 422 − 2 × 5 = 420.
    EXPECT_EQ(bande.ModeLibelle(), 0);
    EXPECT_EQ(bande.OngletDe(e.A)->Caption(), QStringLiteral("Absences"));
    bande.resize(400, 23);
    bande.Disposer();
    EXPECT_EQ(bande.ModeLibelle(), 1);
    EXPECT_EQ(bande.OngletDe(e.A)->Caption(), QStringLiteral("Abs"));
    // No short caption: the long one stays.
    EXPECT_EQ(bande.OngletDe(e.B)->Caption(), QStringLiteral("Bulletins"));
    EXPECT_EQ(bande.OngletDe(e.A)->width(), 60);
}

// The caption "a" is narrower than the minimum, so its tab is brought up to 40. The tab list runs
// opposite to the screen: its front is C, the rightmost tab, while x positions follow the
// collection.
TEST(BandeOnglets, TabsAreAtLeast40WideAndReadInTheCollectionsOrder)
{
    Espace e;
    e.A->Libelle = "a";
    TQxControleCollectionAffichage bande;
    EXPECT_EQ(bande.height(), 23);
    bande.resize(600, 23);
    bande.AffecterCollection(&e.Groupes);
    ASSERT_EQ(bande.ListeOnglets().size(), 3u);
    EXPECT_EQ(bande.ListeOnglets().front()->Objet(), e.C);
    EXPECT_EQ(bande.OngletDe(e.A)->width(), 40);
    // The last visible object became current, without a choice of the caller.
    EXPECT_EQ(e.Groupes.Courant(), e.C);
    for (TAlignment alignement : {TAlignment::taLeftJustify, TAlignment::taRightJustify}) {
        bande.Alignement = alignement;
        bande.Disposer();
        TGraphicTab *a = bande.OngletDe(e.A), *b = bande.OngletDe(e.B), *c = bande.OngletDe(e.C);
        EXPECT_LT(a->x(), b->x());
        EXPECT_LT(b->x(), c->x());
        // Neighbours overlap by 5 pixels. Aligned left, A starts at 8 and is 40 wide, so B starts
        // at 8 + 40 − 5 = 43.
        EXPECT_EQ(b->x(), a->x() + a->width() - 5);
        if (alignement == TAlignment::taLeftJustify)
            EXPECT_EQ(a->x(), 8);
        else
            EXPECT_EQ(c->x() + c->width(), 600 - 8);
    }
}

// With the main screen's fonts (plain, bold when hovered), a tab that is not current is wide enough for its
// bold caption before its rounded end: hovering it does not lay the strip out again.
TEST(BandeOnglets, AHoveredTabHoldsItsBoldCaption)
{
    GardeMinuterie garde;
    Espace e;
    e.A->Libelle = "Rencontres parents-professeurs";
    TQxControleCollectionAffichage bande;
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(12);
    bande.setFont(police);
    police.setBold(true);
    bande.FontOngletActif = police;
    bande.FontOngletMouseOn = police;
    bande.resize(900, 23);
    bande.AffecterCollection(&e.Groupes);
    // Only A and B are tried, because C is made current when the collection is assigned and the
    // rule concerns the other tabs.
    for (TObjetAffichage* objet : {static_cast<TObjetAffichage*>(e.A), static_cast<TObjetAffichage*>(e.B)}) {
        TGraphicTab* onglet = bande.OngletDe(objet);
        ASSERT_FALSE(onglet->EstCourant());
        const int largeur = onglet->width();
        onglet->Entrer();
        ASSERT_TRUE(onglet->EstSurvole());
        // PoliceCourante is read after Entrer, so the caption is measured in the hover font. The
        // end of the text is the margin plus that advance, and it must stop before the rounded end
        // begins.
        const int fin = static_cast<int>(bande.MargeTexte) +
                        QFontMetrics(onglet->PoliceCourante()).horizontalAdvance(onglet->Caption());
        EXPECT_LE(fin, largeur - static_cast<int>(bande.RayonCourbure)) << onglet->Caption().toStdString();
        EXPECT_EQ(onglet->width(), largeur);
        onglet->Quitter();
    }
}

TEST(BandeOnglets, DisablingClearsTheCurrentObjectAndGreysEveryTab)
{
    Espace e;
    TQxControleCollectionAffichage bande;
    bande.resize(600, 23);
    bande.AffecterCollection(&e.Groupes);
    // Disabling the strip itself changes the data as well as the look: the collection is left with
    // no current object.
    bande.setEnabled(false);
    EXPECT_EQ(e.Groupes.Courant(), nullptr);
    const QImage image = vok::test::Capturer(bande, QStringLiteral("bande-inactive"));
    for (TGraphicTab* onglet : bande.ListeOnglets()) {
        EXPECT_FALSE(onglet->isEnabled());
        EXPECT_EQ(image.pixelColor(onglet->pos() + QPoint(2, 2)), QColor(0xC0, 0xC0, 0xC0));
        // The search area stays inside the tab, away from its borders and rounded end, so that the
        // ink found belongs to the caption. An empty result would mean no text was drawn, and the
        // loop below would then prove nothing.
        const QRect encre = vok::test::EtendueEncre(image, QColor(0xC0, 0xC0, 0xC0),
                                                    QRect(onglet->x() + 5, onglet->y() + 2, 30, onglet->height() - 4));
        ASSERT_FALSE(encre.isEmpty());
        // Grey ink, never darker than the grey of disabled captions.
        int plusSombre = 255;
        for (int y = encre.top(); y <= encre.bottom(); ++y)
            for (int x = encre.left(); x <= encre.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                EXPECT_EQ(p.red(), p.blue());
                EXPECT_EQ(p.red(), p.green());
                plusSombre = std::min(plusSombre, p.red());
            }
        EXPECT_GE(plusSombre, 0x80);
        // The upper bound shows that the caption stands out from the 0xC0 background; the lower
        // one rules out black text.
        EXPECT_LT(plusSombre, 0xB0);
    }
}

TEST(BandeOnglets, HiddenObjectLosesItsTabAndGetsOneBackInPlace)
{
    Espace e;
    TQxControleCollectionAffichage bande;
    bande.resize(600, 23);
    bande.AffecterCollection(&e.Groupes);
    TGraphicTab* ongletA = bande.OngletDe(e.A);
    TGraphicTab* ongletC = bande.OngletDe(e.C);
    // Changing Visible alone is not relied on to update the strip; Actualiser brings the tabs in
    // line with the objects. The tabs of A and C must remain the same objects, so pointers to them
    // stay usable across a refresh.
    e.B->Visible = false;
    bande.Actualiser(false);
    EXPECT_EQ(bande.OngletDe(e.B), nullptr);
    EXPECT_EQ(bande.ListeOnglets().size(), 2u);
    EXPECT_EQ(bande.OngletDe(e.A), ongletA);
    EXPECT_EQ(bande.OngletDe(e.C), ongletC);
    e.B->Visible = true;
    bande.Actualiser(false);
    ASSERT_NE(bande.OngletDe(e.B), nullptr);
    // B returns to the middle index rather than to an end of the list. Index 1 of three is the
    // same in either direction, so the x positions are compared as well.
    EXPECT_EQ(bande.ListeOnglets()[1], bande.OngletDe(e.B));
    EXPECT_LT(bande.OngletDe(e.A)->x(), bande.OngletDe(e.B)->x());
    EXPECT_LT(bande.OngletDe(e.B)->x(), bande.OngletDe(e.C)->x());
}

TEST(BandeOnglets, HoverOpensTheDropDownAfterOneAndAHalfSecondsOrAtOnceAfterARecentClose)
{
    GardeMinuterie garde;
    Espace e;
    TQxControleCollectionAffichage bande;
    bande.resize(600, 23);
    bande.AffecterCollection(&e.Groupes);
    TGraphicTab* onglet = bande.OngletDe(e.A);
    int64_t maintenant = 10000;
    std::vector<TGraphicTab*> ouverts;
    garde.M.Horloge = [&] { return maintenant; };
    // The hook captures the variable and not the tab it points to, so it follows when onglet is
    // later set to B's tab. Without that, the second half would report the pointer over A.
    garde.M.PositionCurseur = [&] { return onglet->mapToGlobal(QPoint(5, 5)); };
    garde.M.OuvrirMenu = [&](TGraphicTab* o) { ouverts.push_back(o); };

    onglet->Entrer();
    EXPECT_TRUE(onglet->EstSurvole());
    // Each tick counts for 100 ms. Fifteen ticks bring the count to exactly 1500, which is not
    // enough yet; the sixteenth passes the limit and opens the menu.
    for (int i = 0; i < 15; ++i)
        garde.M.Tic();
    EXPECT_TRUE(ouverts.empty());
    EXPECT_EQ(garde.M.TempsSurvol, 1500);
    garde.M.Tic();
    EXPECT_EQ(ouverts, std::vector<TGraphicTab*>{onglet});

    // A drop-down closed 500 ms ago: the next tab's opens at the next tick.
    garde.M.MenuFerme();
    ouverts.clear();
    maintenant += 500;
    onglet = bande.OngletDe(e.B);
    onglet->Entrer();
    garde.M.Tic();
    EXPECT_EQ(ouverts, std::vector<TGraphicTab*>{onglet});

    // The pointer gone: the tab is left.
    garde.M.PositionCurseur = [&] { return onglet->mapToGlobal(QPoint(-50, 5)); };
    garde.M.Tic();
    EXPECT_FALSE(onglet->EstSurvole());
}

// The menu is built without being shown, so its items can be examined without a blocking loop. An
// item with visible children opens a submenu and has no click handler; one without visible
// children gets the handler instead. The caller owns the menu that CreerMenu returns.
TEST(BandeOnglets, DropDownListsTheDescendantsWithTheirColours)
{
    Espace e;
    // An empty caption is replaced by the identifier followed by a reminder text, so the entry can
    // still be recognised and clicked.
    e.Q->Libelle = "";
    e.W->Visible = false;
    TQxControleCollectionAffichage bande;
    bande.resize(600, 23);
    bande.AffecterCollection(&e.Groupes);
    std::unique_ptr<TQxPopupMenu> menu(bande.OngletDe(e.A)->CreerMenu());
    const QList<QAction*> elements = menu->actions();
    ASSERT_EQ(elements.size(), 3);
    auto* p = static_cast<TQxMenuItem*>(elements[0]);
    auto* q = static_cast<TQxMenuItem*>(elements[1]);
    auto* r = static_cast<TQxMenuItem*>(elements[2]);
    EXPECT_EQ(p->text(), QStringLiteral("Professeurs"));
    EXPECT_EQ(q->text(), QStringLiteral("Q Oubli de la description !"));
    // P's displays are its sub-items; Q has only hidden children: clickable.
    EXPECT_FALSE(p->OnClick);
    ASSERT_NE(p->SousMenu(), nullptr);
    EXPECT_EQ(p->SousMenu()->actions().size(), 3);
    EXPECT_TRUE(q->OnClick);
    EXPECT_FALSE(q->EstTitre());
    EXPECT_TRUE(r->OnClick);
    EXPECT_EQ(q->Donnee, e.Q);
    // Colours from the workgroup's.
    EXPECT_EQ(menu->Reglages.SelectedColor, e.A->CouleurSelection());
    EXPECT_EQ(menu->Reglages.CheckedColor, e.A->CouleurBordure());
    EXPECT_EQ(menu->Reglages.BarColor, menu->Reglages.Color);
    EXPECT_TRUE(menu->PositionnementLikeBarMenu);
    EXPECT_EQ(menu->Reglages.MenuItemHeight, 20);
    EXPECT_EQ(menu->Reglages.BarWidth, 26);

    // Choosing Q activates it with its workgroup.
    q->OnClick();
    EXPECT_EQ(e.Groupes.Courant(), e.A);
    EXPECT_EQ(e.A->Onglets()->Courant(), e.Q);
}

// AfficherMenu does not return while the menu is open, so the checks made during that time run
// from timers started beforehand. Both flags start false: if the first callback never ran, the
// test would fail rather than pass unnoticed.
TEST(BandeOnglets, PointerElsewhereClosesTheOpenDropDownItself)
{
    GardeMinuterie garde;
    Espace e;
    TQxControleCollectionAffichage bande;
    bande.resize(600, 23);
    bande.show();
    bande.AffecterCollection(&e.Groupes);
    TGraphicTab* onglet = bande.OngletDe(e.A);
    onglet->Entrer();
    bool survolPendant = false, ouvertPendant = false;
    QTimer::singleShot(0, &bande, [&] {
        ouvertPendant = onglet->MenuOuvert() != nullptr && onglet->MenuOuvert()->isVisible();
        // Leaving the tab while its menu is open keeps it highlighted.
        onglet->Quitter();
        survolPendant = onglet->EstSurvole();
        // The timer is told directly which tab to watch, and a pointer far outside any tab or menu
        // makes this single tick close the menu.
        garde.M.Onglet = onglet;
        garde.M.PositionCurseur = [] { return QPoint(-5000, -5000); };
        garde.M.Tic();
    });
    // Should the tick not close it, the test ends all the same.
    QTimer::singleShot(3000, &bande, [&] {
        if (onglet->MenuOuvert() != nullptr)
            onglet->MenuOuvert()->close();
    });
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_TRUE(onglet->AfficherMenu(QPoint(5, 5)));
    // The limit lies below the 3000 ms of the fallback timer, so a menu closed only by the
    // fallback fails here.
    EXPECT_LT(chrono.elapsed(), 2500);
    EXPECT_TRUE(ouvertPendant);
    EXPECT_TRUE(survolPendant);
    EXPECT_EQ(onglet->MenuOuvert(), nullptr);
    // The closing was recorded: the pointer away, the tab was left.
    EXPECT_NE(garde.M.DerniereFermeture, 0);
    EXPECT_FALSE(onglet->EstSurvole());
}

// The point two pixels from the right edge and one from the top is within the widget's rectangle
// but outside its drawn shape. AfficherMenu tests the shape first and returns false at once, so
// this call does not block as it does for an opened menu.
TEST(BandeOnglets, RightClickOutsideTheRoundedCornerOpensNothing)
{
    Espace e;
    TQxControleCollectionAffichage bande;
    bande.resize(600, 23);
    bande.AffecterCollection(&e.Groupes);
    TGraphicTab* onglet = bande.OngletDe(e.A);
    const QPoint coin(onglet->width() - 2, 1);
    EXPECT_FALSE(onglet->Contient(coin, true));
    EXPECT_FALSE(onglet->AfficherMenu(coin));
    EXPECT_EQ(onglet->MenuOuvert(), nullptr);
    EXPECT_TRUE(onglet->Contient(QPoint(5, 5), true));
}

// ---- The tab and display strip

struct BandeAffichages {
    // Declared before the strip so that it is destroyed after it: the strip refers to these
    // objects while it lives.
    Espace E;
    TQxControleOngletsEtAffichages Bande;
    std::vector<TObjetAffichage*> Annonces;
    BandeAffichages()
    {
        Bande.resize(700, 39);
        // X is made current first, so the strip finds P and X already chosen when it receives the
        // tabs. The callback is also set before that, otherwise the first announcement would be
        // missed.
        E.X->Activer(true, true);
        Bande.OnAffichageActivate = [this](QObject*, TObjetAffichage* o) { Annonces.push_back(o); };
        Bande.AffecterOnglets(E.A->Onglets());
    }
    // The cast holds because this strip creates its tabs as TGraphicOnglet; it must not be used
    // with the plain strip. The argument has to be a visible tab of A.
    TGraphicOnglet* Onglet(TOnglet* o) { return static_cast<TGraphicOnglet*>(Bande.OngletDe(o)); }
};

TEST(BandeAffichages, CurrentTabWidensForItsDisplayButtons)
{
    BandeAffichages b;
    EXPECT_EQ(b.Bande.height(), 39);
    // The strip's height follows the tab height with 18 pixels added: 22 gives 40.
    b.Bande.SetHauteurOnglet(22);
    EXPECT_EQ(b.Bande.height(), 40);
    TGraphicOnglet* p = b.Onglet(b.E.P);
    ASSERT_TRUE(p->EstCourant());
    EXPECT_EQ(p->NombreAffichages(), 3);
    // Three buttons of 18 with a gap of 12 before, between and after them: 3 × 18 + 4 × 12 = 102.
    // Measured from the end of the caption, they start at 12, 42 and 72.
    EXPECT_EQ(p->LargeurPour(0), p->LargeurLibelle(0) + 102);
    EXPECT_EQ(b.Bande.GroupeDeTravail(), b.E.A);
    // The strip told the current display, and shows one button per visible display after the caption.
    EXPECT_EQ(b.Annonces, std::vector<TObjetAffichage*>{b.E.X});
    ASSERT_EQ(b.Bande.BoutonsAffichage().size(), 3u);
    EXPECT_FALSE(PlacementBoutonsEnCours);
    const auto& boutons = b.Bande.BoutonsAffichage();
    EXPECT_EQ(boutons[0]->x(), p->x() + p->LargeurLibelle(0) + 12);
    EXPECT_EQ(boutons[1]->x(), boutons[0]->x() + 18 + 12);
    EXPECT_TRUE(boutons[0]->EstEnfonce());
    EXPECT_FALSE(b.Bande.IndicateurCache());
    // Another tab: the larger of its caption and its squares.
    TGraphicOnglet* q = b.Onglet(b.E.Q);
    // For one display the squares need 5 + 12 + 9 − 3 = 23 pixels, so the caption decides the
    // width as soon as it is wider than that.
    EXPECT_EQ(q->LargeurPour(0), std::max(q->LargeurLibelle(0), 5 + 12 + 9 - 3));
}

// Squares are sampled two pixels inside their edge and repeat every 9 pixels, so x = 10 falls in
// the first and x = 19 where a second would be. The separator is looked for at the tab's left
// edge, in columns 0 and 1.
TEST(BandeAffichages, SquaresAndSeparators)
{
    BandeAffichages b;
    const QImage image = vok::test::Capturer(b.Bande, QStringLiteral("bande-affichages"));
    const QColor c3 = QCouleur(JeuEssai().Couleurs[3]);
    TGraphicOnglet* q = b.Onglet(b.E.Q);
    TGraphicOnglet* r = b.Onglet(b.E.R);
    // Q, right after the current tab: one square, no line; R: no square, a line.
    EXPECT_EQ(image.pixelColor(q->pos() + QPoint(6 + 2 + 2, q->height() - 6)), c3);
    EXPECT_NE(image.pixelColor(q->pos() + QPoint(6 + 2 + 9 + 2, q->height() - 6)), c3);
    EXPECT_NE(image.pixelColor(q->pos() + QPoint(0, 10)), c3);
    EXPECT_EQ(image.pixelColor(r->pos() + QPoint(0, 10)), c3);
    EXPECT_EQ(image.pixelColor(r->pos() + QPoint(1, 10)), c3);
    EXPECT_NE(image.pixelColor(r->pos() + QPoint(6 + 2 + 2, r->height() - 6)), c3);
    // The band in colour 3 over colour 0.
    EXPECT_EQ(image.pixelColor(300, b.Bande.height() - 13), c3);
    EXPECT_EQ(image.pixelColor(300, b.Bande.height() - 3), QCouleur(JeuEssai().Couleurs[0]));
}

// Qt reports a child as disabled when its parent is, although nobody disabled the child itself.
// The strip has to tell the two cases apart: clearing the current object for a disabled window
// would lose the user's place after each dialog.
TEST(BandeAffichages, ADisabledWindowKeepsTheCurrentTabAndItsButtonsWhereTheyWere)
{
    // A dialog disables the window that holds the strip, then gives it back.
    vok::test::FenetreBandeOnglets fenetre;
    const auto avant = fenetre.Relever();
    ASSERT_NE(avant.Courant, nullptr);
    ASSERT_EQ(avant.Boutons.size(), 3u);
    fenetre.Fenetre().setEnabled(false);
    EXPECT_FALSE(fenetre.Bande().isEnabled());
    EXPECT_EQ(fenetre.Relever().Courant, avant.Courant);
    fenetre.Fenetre().setEnabled(true);
    EXPECT_EQ(fenetre.Relever(), avant);
    // The strip's own state still clears the current object.
    fenetre.Bande().setEnabled(false);
    EXPECT_EQ(fenetre.Relever().Courant, nullptr);
}

// A click only asks for a display; the button goes down once the change is accepted. The buttons
// follow the order X, Y, Z, so the second one is the display that refuses.
TEST(BandeAffichages, VetoedDisplayClickLeavesThePreviousButtonDown)
{
    BandeAffichages b;
    b.Bande.show();
    b.E.Y->OnAvantActivation = [](TObjetAffichage*, bool, bool& accepte) { accepte = false; };
    const auto& boutons = b.Bande.BoutonsAffichage();
    QTest::mouseClick(boutons[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boutons[0]->EstEnfonce());
    EXPECT_FALSE(boutons[1]->EstEnfonce());
    EXPECT_EQ(b.E.P->Affichages()->Courant(), b.E.X);
    // Forgets what was announced up to here, X included, so that the comparison below concerns the
    // accepted click alone.
    b.Annonces.clear();
    QTest::mouseClick(boutons[2], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boutons[2]->EstEnfonce());
    EXPECT_FALSE(boutons[0]->EstEnfonce());
    EXPECT_EQ(b.Annonces, std::vector<TObjetAffichage*>{b.E.Z});
}

// The buttons of a newly chosen tab appear one by one from timers, and a tab click during that
// time is dropped, not queued: P must be clicked again after the wait.
TEST(BandeAffichages, ClicksWaitUntilTheLastButtonIsPlaced)
{
    BandeAffichages b;
    b.Bande.show();
    // A click on Q: its one button is placed after 25 ms.
    b.Onglet(b.E.Q)->Cliquer();
    EXPECT_EQ(b.E.A->Onglets()->Courant(), b.E.Q);
    EXPECT_TRUE(PlacementBoutonsEnCours);
    EXPECT_TRUE(b.Bande.IndicateurCache());
    b.Onglet(b.E.P)->Cliquer();
    EXPECT_EQ(b.E.A->Onglets()->Courant(), b.E.Q);
    // Processes events until the flag falls, for at most two seconds. Without an event loop the
    // placement timers would never fire.
    EXPECT_TRUE(QTest::qWaitFor([] { return !PlacementBoutonsEnCours; }, 2000));
    EXPECT_TRUE(b.Bande.BoutonsAffichage()[0]->isVisible());
    b.Onglet(b.E.P)->Cliquer();
    EXPECT_EQ(b.E.A->Onglets()->Courant(), b.E.P);
    // Three buttons, one at a time.
    EXPECT_FALSE(b.Bande.BoutonsAffichage()[2]->isVisible());
    // Besides allowing the visibility checks, this wait lowers the shared flag before the strip is
    // destroyed, so the next test does not start with its clicks ignored.
    EXPECT_TRUE(QTest::qWaitFor([] { return !PlacementBoutonsEnCours; }, 2000));
    for (TQxFlatBoutonImage* bouton : b.Bande.BoutonsAffichage())
        EXPECT_TRUE(bouton->isVisible());
}

} // namespace
