/*
 * Exercises the selection window and what is built on it: the enumeration and handler variants,
 * the TSaisie helpers and the decorators that add a header. In the modal tests the first lambda
 * given to RepondreAuxModales opens the window and blocks, while the second receives the open
 * window, reads it, and clicks or types until it closes. What the second lambda sees is copied
 * into locals and mostly checked once the run has returned. A provider is asked for its rows
 * first, then told of the selection when the user validates; its answers decide whether the window
 * closes, fills again or gives up.
 */
#include "controls/lists/QxDecoSelec.h"
#include "controls/lists/QxSelec.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "support/ui/Fenetres.h"

#include "framework/time/OutilDuree.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <string>
#include <vector>

using vok::test::Capturer;
using vok::test::RepondreAuxModales;

namespace {

// The order matters: the sorted search relies on ascending texts, and the tests count on "Maths"
// being row 2 and "Musique" row 3.
const std::vector<std::string> MatieresSelec = {"Allemand", "Anglais", "Maths", "Musique"};

// The modal must be a TQxSelec: the cast gives null for another kind of widget, which the
// expectation reports before the reference is formed.
TQxSelec& FenetreSelec(QWidget& modale)
{
    auto* f = qobject_cast<TQxSelec*>(&modale);
    EXPECT_NE(f, nullptr);
    return *f;
}

// A mouse click (or double click) on a data row (0-based) of the window's list, in its last column.
void CliquerLigneSelec(TQxSelec& f, int32_t ligne, bool doubleClic = false)
{
    TVokStringList* l = f.ListeChoix->Liste();
    // The list counts its title rows too, so with one title row data row 2 is list row 3. The last
    // column is taken because the first one holds the checks when the window has them.
    const QPoint centre = l->RectangleCellule(l->ColCount() - 1, ligne + l->FixedRows()).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    if (doubleClic)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void CliquerBoutonSelec(TQxbsSkinButton* bouton)
{
    QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, bouton->rect().center());
}

// A provider that records what it is told; its rows, their states and its answers are set by the test.
class FournisseurSelec : public TCustomNotifiableSelecSansRefcount {
public:
    int32_t Lignes = 4;
    // One state for each row from row 0: 0 unchecked, 1 checked, 2 grey. It may be shorter than
    // the row count, and the rows beyond its end are then unchecked.
    std::vector<uint8_t> Etats;
    // Returned as it stands by Remplir, where true means give up: the run ends with
    // ResultatSelec::Abandon. It can be changed while the window is open, to let the first fill
    // pass and stop the next one.
    bool RemplirAbandonne = false;
    // The answer of Valider. With false the window does not close on the selection but calls
    // Remplir again.
    bool Accepte = true;
    std::vector<TSelectionSelec> Validees;
    int32_t Remplissages = 0;
    int32_t Initialisations = 0;

    bool Valider(TQxSelec*, const TSelectionSelec& selection) override
    {
        Validees.push_back(selection);
        return Accepte;
    }
    bool Remplir(TQxSelec*, TSelectionSelec&, int32_t& nombreLignes, int32_t) override
    {
        ++Remplissages;
        nombreLignes = Lignes;
        return RemplirAbandonne;
    }
    void Initialiser(TQxSelec*) override { ++Initialisations; }
    uint8_t EtatLigne(TQxSelec*, int32_t ligne) override
    {
        return ligne < static_cast<int32_t>(Etats.size()) ? Etats[static_cast<size_t>(ligne)] : 0;
    }
};

TEST(Selec, ChoisirShowsAtLeastTwoRowsAndAtMostTheMaximum)
{
    struct Cas {
        int32_t lignes, max, montrees;
    };
    // The rows shown are the rows given, raised to 2 and cut at the maximum, where 0 means no
    // maximum: 0 rows give 2, 40 rows with a maximum of 25 give 25, and 30 rows with a maximum of
    // 0 give 30.
    for (const Cas c : {Cas{0, 25, 2}, Cas{1, 25, 2}, Cas{5, 25, 5}, Cas{40, 25, 25}, Cas{30, 0, 30}}) {
        TQxSelecEnum f(nullptr, {}, nullptr, {}, MatieresSelec);
        f.FixerMaxLignes(c.max);
        int32_t hauteurClient = 0, visibles = 0;
        bool defile = false;
        RepondreAuxModales([&] { f.Choisir(c.lignes, -1, 0, -1); }, [&](QWidget& m) {
            TQxSelec& s = FenetreSelec(m);
            hauteurClient = s.ClientHeight();
            visibles = s.ListeChoix->Liste()->VisibleRowCount();
            defile = s.ListeChoix->AscenseurV()->Barre()->isEnabled();
            CliquerBoutonSelec(s.BoutonFermer);
        });
        // Margins, rows of 18 and a grid line, the list's last line, the buttons and their margins.
        EXPECT_EQ(hauteurClient, 3 + 19 * c.montrees + 3 + 1 + 26 + 6) << c.lignes;
        // An empty list still counts one visible row: for 0 rows this is min(2, max(0, 1)) = 1.
        // For 40 rows cut at 25 it is min(25, 40) = 25, the one case where the scroll bar is
        // enabled.
        EXPECT_EQ(visibles, std::min(c.montrees, std::max(c.lignes, 1))) << c.lignes;
        EXPECT_EQ(defile, c.lignes > c.montrees) << c.lignes;
    }
}

TEST(Selec, ChoisirAnswers)
{
    struct Cas {
        const char* quoi;
        std::function<void(TQxSelec&)> repondre;
        int32_t attendu;
    };
    // The run starts on row 2 and its cancel value is -7, which is no row, so the three ways of
    // closing cannot be taken for a choice. Typing "mu" moves to "Musique", row 3, and Return
    // validates it.
    const Cas cas[] = {
        {"annuler", [](TQxSelec& s) { CliquerBoutonSelec(s.BoutonFermer); }, -7},
        {"échap", [](TQxSelec& s) { QTest::keyClick(&s, Qt::Key_Escape); }, -7},
        {"fermer", [](TQxSelec& s) { s.close(); }, -7},
        {"valider l'initiale", [](TQxSelec& s) { CliquerBoutonSelec(s.BoutonValider); }, 2},
        {"clic et valider", [](TQxSelec& s) { CliquerLigneSelec(s, 3); CliquerBoutonSelec(s.BoutonValider); }, 3},
        {"double clic", [](TQxSelec& s) { CliquerLigneSelec(s, 1, true); }, 1},
        {"frappe", [](TQxSelec& s) { QTest::keyClicks(&s, "mu"); QTest::keyClick(&s, Qt::Key_Return); }, 3},
    };
    for (const Cas& c : cas) {
        TQxSelecEnum f(nullptr, {}, nullptr, {}, MatieresSelec);
        int32_t resultat = 0;
        // RepondreAuxModales returns how many modal windows it answered; 1 shows that the window
        // opened once and was not reopened by the answer.
        EXPECT_EQ(RepondreAuxModales([&] { resultat = f.Choisir(4, 2, 0, -7); },
                                     [&](QWidget& m) { c.repondre(FenetreSelec(m)); }),
                  1);
        EXPECT_EQ(resultat, c.attendu) << c.quoi;
    }
}

TEST(Selec, ChoisirNombreWithAFixedFirstText)
{
    struct Cas {
        int32_t ligne; // -1: cancel
        int32_t attendu;
    };
    // "Aucun" takes row 0 and pushes the numbers down by one, so for a range starting at 1 row k
    // gives the number k: row 10 gives 10, row 0 gives 0. Cancelling gives 4, kept apart from the
    // initial 3 so that the two can be told from each other.
    for (const Cas c : {Cas{5, 5}, Cas{0, 0}, Cas{10, 10}, Cas{-1, 4}}) {
        std::vector<std::string> textes;
        int32_t resultat = 0;
        RepondreAuxModales(
            [&] { resultat = TSaisie().ChoisirNombre("Nombre", 1, 10, 3, 4, {}, "Aucun"); },
            [&](QWidget& m) {
                TQxSelec& s = FenetreSelec(m);
                EXPECT_EQ(s.Caption().toStdString(), "Nombre");
                for (int32_t r = 0; r < s.NombreLignes(); ++r) {
                    TCelluleSelec cellule;
                    s.TexteCellule(0, r, false, cellule);
                    textes.push_back(cellule.Texte);
                }
                // The initial value 3 is row 3, selected.
                EXPECT_EQ(s.Selection(), TSelectionSelec{3});
                if (c.ligne == 5)
                    Capturer(s, "selec-nombre");
                if (c.ligne < 0) {
                    CliquerBoutonSelec(s.BoutonFermer);
                    return;
                }
                CliquerLigneSelec(s, c.ligne);
                CliquerBoutonSelec(s.BoutonValider);
            });
        EXPECT_EQ(resultat, c.attendu) << c.ligne;
        EXPECT_EQ(textes, (std::vector<std::string>{"Aucun", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }
}

TEST(Selec, ChoisirDureeAndChoisirDansListe)
{
    for (const auto& [choix, attendu] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{-1, -1}}) {
        const int ligne = choix; // a structured binding is not captured by clang 14's lambdas
        std::string premier;
        int32_t resultat = 0;
        RepondreAuxModales([&] { resultat = TSaisie::ChoisirDuree("Durée", 1, false, nullptr, "Aucune", {}, -1, 3, 4); },
                           [&](QWidget& m) {
                               TQxSelec& s = FenetreSelec(m);
                               TCelluleSelec cellule;
                               s.TexteCellule(0, 0, false, cellule);
                               premier = cellule.Texte;
                               // "Aucune" in row 0 and four durations after it. As with the
                               // numbers, the result is the row: 2 for row 2, and -1 on Escape.
                               EXPECT_EQ(s.NombreLignes(), 5);
                               if (ligne < 0) {
                                   QTest::keyClick(&s, Qt::Key_Escape);
                                   return;
                               }
                               CliquerLigneSelec(s, ligne);
                               CliquerBoutonSelec(s.BoutonValider);
                           });
        EXPECT_EQ(resultat, attendu) << ligne;
        EXPECT_EQ(premier, "Aucune");
    }
    int32_t resultat = 0;
    RepondreAuxModales([&] { resultat = TSaisie().ChoisirDansListe("Matière", MatieresSelec, 0, -1, {}); },
                       [&](QWidget& m) {
                           TQxSelec& s = FenetreSelec(m);
                           CliquerLigneSelec(s, 1, true);
                       });
    EXPECT_EQ(resultat, 1);
}

// The alternation pop-up: the row of the week kind and flags comes first (validated as it opens here), a row
// chosen gives its kind and flags, a window closed without a choice leaves them.
TEST(Selec, ChoisirAlternanceStartsOnTheWeeksGivenAndGivesTheRowsKindAndFlags)
{
    struct Cas {
        const char* Quoi;
        uint8_t Genre, Drapeaux;
        int32_t Ligne; // -1: the row shown first; -2: Escape
        uint8_t GenreAttendu, DrapeauxAttendus;
    };
    // Kind 2 is the row H whatever the flags; kind 3 is Q with flags 3, Q1 with 1 and Q2 with 2.
    // So opening with kind 2 and flags 1 and validating at once gives 2 and 3: the flags come from
    // the row, not from what was passed in. Escape leaves 3 and 2 as they were.
    const Cas cas[] = {
        {"H", 2, 1, -1, 2, 3},          {"Q2 sans Q1", 3, 2, -1, 3, 2}, {"Q", 3, 3, -1, 3, 3},
        {"Q1", 3, 1, -1, 3, 1},         {"Q2 choisie", 2, 3, 3, 3, 2},  {"H choisie", 3, 1, 0, 2, 3},
        {"fermée", 3, 2, -2, 3, 2},
    };
    for (const Cas& c : cas) {
        uint8_t genre = c.Genre, drapeaux = c.Drapeaux;
        std::vector<std::string> textes;
        std::vector<bool> soulignes;
        RepondreAuxModales([&] { TSaisie::ChoisirAlternance("Alternance", {}, genre, drapeaux); }, [&](QWidget& m) {
            TQxSelec& s = FenetreSelec(m);
            for (int32_t l = 0; l < s.NombreLignes(); ++l) {
                TCelluleSelec cellule;
                s.TexteCellule(0, l, false, cellule);
                textes.push_back(cellule.Texte);
                soulignes.push_back(cellule.Police.underline());
            }
            if (c.Ligne == -2) {
                QTest::keyClick(&s, Qt::Key_Escape);
                return;
            }
            if (c.Ligne >= 0)
                CliquerLigneSelec(s, c.Ligne);
            CliquerBoutonSelec(s.BoutonValider);
        });
        EXPECT_EQ(textes, (std::vector<std::string>{"H", "Q", "Q1", "Q2"})) << c.Quoi;
        EXPECT_EQ(soulignes, (std::vector<bool>{false, false, true, true})) << c.Quoi;
        // The unary plus turns the uint8_t into an int, so that a failure prints a number and not
        // a character.
        EXPECT_EQ(+genre, +c.GenreAttendu) << c.Quoi;
        EXPECT_EQ(+drapeaux, +c.DrapeauxAttendus) << c.Quoi;
    }
}

// The durations from a base duration: row k reads k times it; closed, the cancel value.
TEST(Selec, ChoisirDureeDepuisCountsTimesTheBaseDuration)
{
    // Durations are built from fractions of a day: 1/96 of 24 hours is 15 minutes. Row 4 is then
    // 4/96 = 1/24, one hour, and row 2 is 2/96 = 1/48, half an hour.
    const TypeDuree quartDHeure = AffecterDuree(1.0 / 96);
    for (const int32_t ligne : {2, -1}) {
        std::vector<std::string> textes;
        int32_t resultat = 0;
        RepondreAuxModales([&] { resultat = TSaisie::ChoisirDureeDepuis("Durée", quartDHeure, 0, {}, -1, 0, 4); },
                           [&](QWidget& m) {
                               TQxSelec& s = FenetreSelec(m);
                               for (int32_t l = 0; l < s.NombreLignes(); ++l) {
                                   TCelluleSelec cellule;
                                   s.TexteCellule(0, l, false, cellule);
                                   textes.push_back(cellule.Texte);
                               }
                               if (ligne < 0) {
                                   QTest::keyClick(&s, Qt::Key_Escape);
                                   return;
                               }
                               CliquerLigneSelec(s, ligne);
                               CliquerBoutonSelec(s.BoutonValider);
                           });
        EXPECT_EQ(resultat, ligne < 0 ? -1 : ligne);
        ASSERT_EQ(textes.size(), 5u);
        // Four quarters of an hour read as one hour, two as one half.
        EXPECT_EQ(textes[4], TOutilDuree::NombreDePasDeEnChaine(AffecterDuree(1.0 / 24), 1));
        EXPECT_EQ(textes[2], TOutilDuree::NombreDePasDeEnChaine(AffecterDuree(1.0 / 48), 1));
    }
}

TEST(Selec, NouveauRefillsTheWindow)
{
    // Adds a row on request and notes the mode of each fill. Nouveau returns true to have the
    // window filled again: the first fill comes with mode 0, the one after the button with mode 1,
    // and the row count goes from 4 to 5.
    struct Nouveaux : FournisseurSelec {
        std::vector<int32_t> Modes;
        bool Nouveau(TQxSelec*) override
        {
            ++Lignes;
            return true;
        }
        bool Remplir(TQxSelec* s, TSelectionSelec& selection, int32_t& n, int32_t mode) override
        {
            Modes.push_back(mode);
            return FournisseurSelec::Remplir(s, selection, n, mode);
        }
    } fournisseur;
    TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, nullptr);
    int32_t lignes = 0;
    bool visible = false;
    RepondreAuxModales([&] { f.Executer(&fournisseur, osModale | osBoutonNouveau); }, [&](QWidget& m) {
        TQxSelec& s = FenetreSelec(m);
        visible = s.BoutonNouveau->isVisible();
        CliquerBoutonSelec(s.BoutonNouveau);
        // Read straight after the click: the new fill is done within the click, before the window
        // closes.
        lignes = s.ListeChoix->RowCount();
        CliquerBoutonSelec(s.BoutonFermer);
    });
    EXPECT_TRUE(visible);
    EXPECT_EQ(fournisseur.Modes, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(lignes, 5);
}

TEST(Selec, HintsOfTheCellsWhenAsked)
{
    std::vector<std::pair<int32_t, int32_t>> demandes;
    TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, nullptr, nullptr,
                           [&](TQxSelec*, int32_t colonne, int32_t ligne, std::string& texte) {
                               demandes.emplace_back(colonne, ligne);
                               texte = "conseil";
                           });
    // No window is run here: the handlers placed on the list at construction are called directly.
    TQxSkinListe* l = f.ListeChoix;
    TypeNomColonne nom;
    int32_t sup = 0;
    EXPECT_FALSE(l->SurAutoriserHint(l, 1, nom));
    // The list gives its column and data row from 1; the window's cells count from 0.
    EXPECT_EQ(l->SurAccederHint(l, 1, 3, nom, sup), "conseil");
    EXPECT_EQ(demandes, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
}

TEST(Selec, LosingTheFocusCancelsUnlessItStaysOpen)
{
    for (const TOptionsSelec options : {TOptionsSelec{osModale}, TOptionsSelec{osModale | osResterOuverte}}) {
        FournisseurSelec fournisseur;
        TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, nullptr);
        bool ouverte = false;
        int32_t resultat = 0;
        RepondreAuxModales([&] { resultat = f.Executer(&fournisseur, options); }, [&](QWidget& m) {
            // The event is sent by hand, so the test does not depend on another window really
            // taking the focus.
            QEvent desactivation(QEvent::WindowDeactivate);
            QApplication::sendEvent(&m, &desactivation);
            ouverte = m.isVisible();
            // With osResterOuverte the window is still there and must be closed, or the modal run
            // would not return. Without it the window has already closed itself. Both paths end in
            // Annule.
            if (ouverte)
                CliquerBoutonSelec(FenetreSelec(m).BoutonFermer);
        });
        EXPECT_EQ(ouverte, (options & osResterOuverte) != 0);
        EXPECT_EQ(resultat, ResultatSelec::Annule);
    }
}

TEST(Selec, UsersWidthIsSpreadOverTheColumns)
{
    TQxSelecEnum f(nullptr, {}, nullptr, {}, MatieresSelec);
    // A negative width is a fixed column, a positive one a share of what is left. The first column
    // therefore stays at -200 and the second takes the whole of the 120 pixels added below.
    f.FixerLargeursColonnes({-200, 100});
    int32_t avant = 0, apres = 0;
    std::vector<int32_t> largeurs;
    RepondreAuxModales([&] { f.Choisir(4, -1, osRedimensionnable, -1); }, [&](QWidget& m) {
        TQxSelec& s = FenetreSelec(m);
        avant = s.width();
        s.resize(avant + 120, s.height());
        apres = s.width();
        largeurs = s.LargeursColonnes();
        // Too narrow for the proportional column: refused, the window keeps its size.
        s.resize(60, s.height());
        EXPECT_EQ(s.width(), apres);
        CliquerBoutonSelec(s.BoutonFermer);
    });
    EXPECT_EQ(apres, avant + 120);
    ASSERT_EQ(largeurs.size(), 2u);
    EXPECT_EQ(largeurs[0], -200);
    // The list numbers its columns from 1, the vector from 0: list column 2 is largeurs[1].
    EXPECT_EQ(f.ListeChoix->LargeurColonne(2), largeurs[1]);
}

TEST(Selec, TypeAheadInSortedAndPrefixModes)
{
    TQxSelecEnum f(nullptr, {}, nullptr, {}, MatieresSelec);
    f.SetNombreLignes(4);
    // The enumeration searches by prefix; the list takes row + 1, -1 for nothing.
    EXPECT_EQ(f.LigneDuTexte("ma"), 3);
    EXPECT_EQ(f.LigneDuTexte("MU"), 4);
    EXPECT_EQ(f.LigneDuTexte("x"), -1);
    // In sorted mode a text need not be found: "x" comes after all the rows and gives the last
    // one, 4, where the prefix search gave -1. An empty text still gives -1.
    f.FixerRecherche(true, 0, 0);
    EXPECT_EQ(f.LigneDuTexte("ma"), 3);
    EXPECT_EQ(f.LigneDuTexte("an"), 2);
    EXPECT_EQ(f.LigneDuTexte("x"), 4);
    EXPECT_EQ(f.LigneDuTexte(""), -1);
    // From a first row on.
    f.FixerRecherche(true, 3, 0);
    EXPECT_EQ(f.LigneDuTexte("a"), 4);
}

TEST(Selec, ProportionalColumnsShareTheWidth)
{
    TQxSelecEnum f(nullptr, {}, nullptr, {}, MatieresSelec);
    // Weights under 10 are kept as 10, with their sign.
    f.FixerLargeursColonnes({1, -2, 0});
    // Zero counts as not positive: it becomes -10, a fixed column, and not a share of 10.
    EXPECT_EQ(f.LargeursColonnes(), (std::vector<int32_t>{10, -10, -10}));
    f.FixerLargeursColonnes({10, 20});
    ASSERT_TRUE(f.AjusterLargeurs(301, false));
    // Shares are rounded down and the last column takes the remainder, so the sum is exact: 301 *
    // 10 / 30 gives 100, and 301 - 100 leaves 201.
    EXPECT_EQ(f.LargeursColonnes(), (std::vector<int32_t>{100, 201}));
    // A fixed column keeps its width and the others share what is left.
    f.FixerLargeursColonnes({-40, 30, 30});
    ASSERT_TRUE(f.AjusterLargeurs(241, false));
    // 241 - 40 leaves 201 for two equal shares: 100 for the first, 101 for the last.
    EXPECT_EQ(f.LargeursColonnes(), (std::vector<int32_t>{-40, 100, 101}));
    // A column that would fall under 10 pixels refuses the change.
    f.FixerLargeursColonnes({10, 400});
    // 300 * 10 / 410 is about 7 pixels, under the minimum of 10. The refusal leaves the widths
    // untouched, not half changed.
    EXPECT_FALSE(f.AjusterLargeurs(300, false));
    EXPECT_EQ(f.LargeursColonnes(), (std::vector<int32_t>{10, 400}));
}

TEST(Selec, PlacedBesideTheControlOnItsMonitor)
{
    // The screen geometry is a static hook shared by all the windows; it is kept here and put back
    // at the end, so that later tests see the real screen again.
    const auto ecranAvant = TQxSelec::GeometrieEcran;
    TQxSelec::GeometrieEcran = [](QPoint) { return QRect(0, 0, 1024, 768); };
    struct Cas {
        QRect ancrage;
        int32_t largeurColonne;
        // Expected place from the window's size (w, h).
        std::function<QPoint(int32_t w, int32_t h)> attendu;
    };
    // The place tried first is 5 pixels right of and below the control: for a control at 100, 100
    // of 80 by 20, x is 100 + 80 + 5 = 185 and y is 100 + 20 + 5 = 125. In the second case x would
    // be 1025, already past the 1024 of the screen.
    const Cas cas[] = {
        // Room below and to the right.
        {QRect(100, 100, 80, 20), 150, [](int32_t, int32_t) { return QPoint(185, 125); }},
        // Past the right edge only: moved back.
        {QRect(1000, 100, 20, 20), 150, [](int32_t w, int32_t) { return QPoint(1024 - w, 125); }},
        // Past the bottom only: bottom-aligned.
        {QRect(100, 740, 80, 20), 150, [](int32_t, int32_t h) { return QPoint(185, 768 - h); }},
        // Both, wider than high: to the left of the control, bottom-aligned.
        {QRect(900, 740, 100, 20), 400, [](int32_t w, int32_t h) { return QPoint(900 - w - 5, 768 - h); }},
        // Both, higher than wide: above the control, moved back.
        {QRect(900, 740, 100, 20), 150, [](int32_t w, int32_t h) { return QPoint(1024 - w, 740 - h - 5); }},
    };
    for (const Cas& c : cas) {
        TQxSelecEnum f(nullptr, c.ancrage, nullptr, {}, MatieresSelec);
        f.FixerLargeursColonnes({-c.largeurColonne});
        QPoint place, attendu;
        // The row count sets the shape: 2 rows under a column of 400 make a window wider than
        // high, 12 rows under a column of 150 one higher than wide. The expected place is worked
        // out while the window is open, when its size is known.
        RepondreAuxModales([&] { f.Choisir(c.largeurColonne == 400 ? 2 : 12, -1, 0, -1); }, [&](QWidget& m) {
            place = m.pos();
            attendu = c.attendu(m.width(), m.height());
            CliquerBoutonSelec(FenetreSelec(m).BoutonFermer);
        });
        EXPECT_EQ(place, attendu) << c.ancrage.x() << "," << c.ancrage.y() << " " << c.largeurColonne;
    }
    TQxSelec::GeometrieEcran = ecranAvant;
}

TEST(Selec, ChecksCycleThroughTheUsersStates)
{
    FournisseurSelec fournisseur;
    // Row 0 starts checked, row 1 grey and the last two unchecked, so the clicks below go through
    // the cycles of two and of three states.
    fournisseur.Etats = {1, 2, 0, 0};
    TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, [](TQxSelec*, int32_t, int32_t r, bool, TCelluleSelec& c) {
        c.Texte = "Ligne " + std::to_string(r);
    });
    std::vector<TSelectionSelec> vues;
    std::vector<uint8_t> etats;
    int32_t resultat = 0;
    RepondreAuxModales([&] { resultat = f.Executer(&fournisseur, osModale | osCoches | osMultiSelection); },
                       [&](QWidget& m) {
                           TQxSelec& s = FenetreSelec(m);
                           // Checks replace the ordinary selection: osCoches sets osSansSelection
                           // and drops osMultiSelection even when the caller asks for it.
                           EXPECT_EQ(s.OptionsSelec() & (osSansSelection | osMultiSelection), osSansSelection);
                           EXPECT_TRUE(s.BoutonValider->isEnabled());
                           // A checked row: unchecked by the user, then back to its state.
                           for (int i = 0; i < 2; ++i) {
                               CliquerLigneSelec(s, 0);
                               vues.push_back(s.Selection());
                               etats.push_back(s.EtatCoche(0));
                           }
                           // A grey row: checked, unchecked, grey.
                           for (int i = 0; i < 3; ++i) {
                               CliquerLigneSelec(s, 1);
                               vues.push_back(s.Selection());
                               etats.push_back(s.EtatCoche(1));
                           }
                           CliquerLigneSelec(s, 3);
                           CliquerBoutonSelec(s.BoutonValider);
                       });
    EXPECT_EQ(resultat, ResultatSelec::Ok);
    // The selection holds only what differs from the provider's states: a row newly checked as its
    // number, a row newly unchecked as -(row + 1). Unchecking row 0 gives -1, and checking it
    // again leaves nothing; row 1 gives 1, then -2, then nothing once it is grey again.
    EXPECT_EQ(vues, (std::vector<TSelectionSelec>{{-1}, {}, {1}, {-2}, {}}));
    EXPECT_EQ(etats, (std::vector<uint8_t>{0, 1, 1, 0, 2}));
    ASSERT_EQ(fournisseur.Validees.size(), 1u);
    EXPECT_EQ(fournisseur.Validees[0], TSelectionSelec{3});
    EXPECT_EQ(fournisseur.Initialisations, 1);
    int32_t e = -2;
    // Reads an entry back: the result tells whether the row is checked, and the argument is
    // replaced by the row, here -2 by 1. The shift by one is what lets row 0 be written as
    // unchecked, since 0 has no negative.
    EXPECT_FALSE(TQxSelec::EntreeCochee(e));
    EXPECT_EQ(e, 1);
    EXPECT_EQ(TQxSelec::EntreeSelection(1, 4), 4);
    EXPECT_EQ(TQxSelec::EntreeSelection(0, 4), -5);
}

TEST(Selec, ProviderAbortsAtTheFirstFillOrAfterARefusal)
{
    FournisseurSelec abandon;
    abandon.RemplirAbandonne = true;
    TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, nullptr);
    int32_t resultat = 0;
    // No modal is answered, hence the 0: the fill comes before the window is shown. The second
    // lambda would only close a window that opened after all, so that the test could not hang.
    EXPECT_EQ(RepondreAuxModales([&] { resultat = f.Executer(&abandon, osModale); }, [](QWidget& m) { m.close(); }), 0);
    EXPECT_EQ(resultat, ResultatSelec::Abandon);
    EXPECT_FALSE(f.isVisible());

    // A refused validation fills again: an abort then closes the window.
    FournisseurSelec refus;
    refus.Accepte = false;
    TQxSelecAvecHandlers g(nullptr, {}, nullptr, {}, nullptr);
    RepondreAuxModales([&] { resultat = g.Executer(&refus, osModale); }, [&](QWidget& m) {
        TQxSelec& s = FenetreSelec(m);
        CliquerLigneSelec(s, 2);
        // Set before the click, because the refusal and the new fill both happen within it. The
        // first fill has already passed, which makes two fills and one validation in all.
        refus.RemplirAbandonne = true;
        CliquerBoutonSelec(s.BoutonValider);
    });
    EXPECT_EQ(resultat, ResultatSelec::Abandon);
    EXPECT_EQ(refus.Remplissages, 2);
    EXPECT_EQ(refus.Validees, (std::vector<TSelectionSelec>{{2}}));
}

TEST(Selec, NonModalRunWaitsForItsResult)
{
    FournisseurSelec fournisseur;
    TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, nullptr);
    // Executer blocks although the window is not modal, so the answer has to be planned
    // beforehand: the timer fires in the event loop that runs while it waits.
    QTimer::singleShot(50, &f, [&] {
        CliquerLigneSelec(f, 1);
        CliquerBoutonSelec(f.BoutonValider);
    });
    EXPECT_EQ(f.Executer(&fournisseur, osResterOuverte), ResultatSelec::Ok);
    EXPECT_EQ(fournisseur.Validees, (std::vector<TSelectionSelec>{{1}}));
}

TEST(Selec, CheckColumnTitleShowsTheGreenCheckUnlessDrawn)
{
    for (bool dessine : {false, true}) {
        FournisseurSelec fournisseur;
        TQxSelecAvecHandlers f(
            nullptr, {}, nullptr, {}, nullptr,
            [dessine](TQxSelec*, int32_t colonne, int32_t ligne, bool, QPainter& p, const QRect& rect) {
                // Column -1 is the check column and a negative row a title. Returning false leaves
                // the cell to the window's own drawing; true means it is done, and the green check
                // is then not drawn over the red.
                if (!dessine || colonne != -1 || ligne >= 0)
                    return false;
                p.fillRect(rect, Qt::red);
                return true;
            });
        // Gives the list a title row; cell 0, 0 read below is then the title of the check column
        // and not the check of a data row.
        f.FixerHauteursTitres({1.0});
        QColor centre;
        RepondreAuxModales([&] { f.Executer(&fournisseur, osModale | osCoches); }, [&](QWidget& m) {
            TQxSelec& s = FenetreSelec(m);
            const QImage image = Capturer(s, dessine ? "selec-coche-dessinee" : "selec-coche");
            TVokStringList* l = s.ListeChoix->Liste();
            const QRect cellule = l->RectangleCellule(0, 0);
            // A point of the check's stroke, the picture being centred in the cell.
            const QPoint trait = cellule.topLeft() + QPoint((cellule.width() - 13) / 2 + 5, (cellule.height() - 13) / 2 + 9);
            // The cell is in viewport coordinates and the picture covers the whole window, so the
            // point is converted before its pixel is read.
            const QPoint point = l->viewport()->mapTo(&s, trait);
            centre = image.pixelColor(point);
            CliquerBoutonSelec(s.BoutonFermer);
        });
        if (dessine)
            EXPECT_EQ(centre, QColor(Qt::red));
        else
            EXPECT_GT(centre.green(), centre.red() + 60) << centre.name().toStdString();
    }
}

// A decorator that gives only its rows and its validation.
class DecoSelecSimple : public TQxDecoSelec {
public:
    std::vector<TSelectionSelec> Validees;
    bool Valider(TQxSelec*, const TSelectionSelec& selection) override
    {
        Validees.push_back(selection);
        return true;
    }
    bool Remplir(TQxSelec*, TSelectionSelec&, int32_t& nombreLignes, int32_t) override
    {
        nombreLignes = 3;
        return false;
    }
};

TEST(DecoSelec, HeaderAndProviderForOneRunThenFree)
{
    DecoSelecSimple deco;
    deco.resize(180, 30);
    // The same decorator serves two windows in turn, which works only if the first run leaves it
    // fully detached.
    for (int run = 0; run < 2; ++run) {
        TQxSelecAvecHandlers f(nullptr, {}, nullptr, {}, [](TQxSelec*, int32_t, int32_t r, bool, TCelluleSelec& c) {
            c.Texte = MatieresSelec[static_cast<size_t>(r)];
        });
        int32_t resultat = 0;
        QWidget* parentPendant = nullptr;
        int32_t hautListe = 0;
        RepondreAuxModales([&] { resultat = deco.ExecuterDans(&f, osModale, false); }, [&](QWidget& m) {
            TQxSelec& s = FenetreSelec(m);
            EXPECT_EQ(deco.Fenetre, &s);
            parentPendant = deco.parentWidget();
            hautListe = s.ListeChoix->y();
            EXPECT_EQ(deco.y(), 0);
            Capturer(s, "selec-decoree");
            // The window's own type-ahead search.
            QTest::keyClicks(&s, "ma");
            // "ma" has moved the selection to "Maths", so the validation passes row 2 to the
            // decorator's Valider.
            CliquerBoutonSelec(s.BoutonValider);
        });
        EXPECT_EQ(resultat, ResultatSelec::Ok);
        EXPECT_NE(parentPendant, nullptr);
        EXPECT_EQ(parentPendant->window(), &f);
        EXPECT_EQ(hautListe, deco.height() + 3);
        // The decorator must have no parent left here: the window is destroyed at the end of this
        // turn and Qt deletes the children of a widget, whereas deco lives on the stack and serves
        // again.
        EXPECT_EQ(deco.parentWidget(), nullptr);
        EXPECT_EQ(deco.Fenetre, nullptr);
    }
    EXPECT_EQ(deco.Validees, (std::vector<TSelectionSelec>{{2}, {2}}));
}

TEST(DecoSelec, AWindowFreedOnClosingTakesTheFrame)
{
    // Both objects are on the heap, since closing deletes them; the QPointers turn null when that
    // happens, which is how the test sees it.
    QPointer<DecoSelecSimple> deco = new DecoSelecSimple;
    QPointer<TQxSelecAvecHandlers> fenetre = new TQxSelecAvecHandlers(nullptr, {}, nullptr, {}, nullptr);
    // With osLibererALaFermeture the call returns at once with Aucun, unlike the earlier non-modal
    // run that waits for its result. The last argument, true here and false in the test above,
    // hands the decorator over to be freed with the window.
    EXPECT_EQ(deco->ExecuterDans(fenetre, osLibererALaFermeture | osResterOuverte, true), ResultatSelec::Aucun);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(deco->Fenetre, fenetre.data());
    CliquerBoutonSelec(fenetre->BoutonFermer);
    // The deletion is only posted by the close; no event loop runs here, so the deferred deletes
    // are carried out by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_TRUE(deco.isNull());
}

} // namespace
