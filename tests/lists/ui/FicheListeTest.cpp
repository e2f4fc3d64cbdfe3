/*
 * Tests what list windows share: the sharing of free width between columns, the defaults of
 * TCustomFicheListe, the process-wide table of column definitions, and the life of a window inside
 * the workgroups. FicheMinimale stands for a concrete list; it supplies a fixed selection and
 * records its refreshes instead of doing them. Widths go from the definitions to the list through
 * AppliquerTaillesColonnes, which also moves the right edge of the rectangle it is given. The
 * hosted tests register FicheMinimale under a class name, and the displays then create and release
 * it. The last test checks the genre and the panels of the resource lists.
 */
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/WinCustomFicheListe.h"
#include "lists/ui/WinElargissementColonne.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "lists/WinColon.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace fiche_liste_test {

// A list of named columns, each 40 pixels wide unless told.
std::unique_ptr<TQxSkinListe> ListeDeColonnes(const std::vector<std::string>& noms, int32_t largeur = 40)
{
    auto liste = std::make_unique<TQxSkinListe>();
    for (const auto& nom : noms)
        liste->AjouterColonne(nom, largeur, nullptr, nullptr, nullptr, nullptr, "");
    return liste;
}

// Reads the widths by name, so the comparison before and after does not depend on the order of the
// columns.
std::map<std::string, int32_t> Largeurs(const TQxSkinListe& liste, const std::vector<std::string>& noms)
{
    std::map<std::string, int32_t> l;
    for (const auto& nom : noms)
        l[nom] = liste.LargeurColonneNommee(nom);
    return l;
}

// One line of a widening table: the weight a column has in the sharing, and the most it may gain,
// where 0 sets no limit.
struct Colonne {
    std::string Nom;
    uint32_t Coefficient, Maximum;
};

// The widening as a table of cases: what each column gains and the total returned.
TEST(Elargissement, SharesTheFreeWidthByWeightWithinLimits)
{
    // Quoi only labels a failure. Gains may leave columns out, and an empty Gains marks the one
    // case whose result is checked by its sum instead of column by column.
    struct Cas {
        const char* Quoi;
        std::vector<Colonne> Colonnes;
        std::vector<std::string> Cachees;
        int32_t Disponible;
        std::map<std::string, int32_t> Gains;
        int32_t Total;
    };
    // In "exemple 91 + 10" the equal weights would give B about half of 101; its limit stops it at
    // 10 and A takes the other 91. An unknown or hidden column has no part in the sharing: with Z
    // absent, A gets 30 and not a sixth of it. With weights 2, 2 and 0 over 5 pixels, A and B get
    // 2 each and the pixel left goes to C. If each weight is 0, or the width is negative, nothing
    // is given out.
    const std::vector<Cas> cas = {
        {"rien de libre", {{"A", 2, 0}, {"B", 1, 0}}, {}, 0, {{"A", 0}, {"B", 0}}, 0},
        {"une colonne", {{"A", 2, 0}}, {}, 37, {{"A", 37}}, 37},
        {"un pixel de reste", {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}}, {}, 100, {}, 100},
        {"limite égale à la part", {{"A", 1, 50}, {"B", 1, 0}}, {}, 100, {{"A", 50}, {"B", 50}}, 100},
        {"colonne cachée", {{"A", 1, 0}, {"B", 1, 0}}, {"B"}, 60, {{"A", 60}, {"B", 0}}, 60},
        {"nom inconnu", {{"A", 1, 0}, {"Z", 5, 0}}, {}, 30, {{"A", 30}}, 30},
        {"toutes plafonnées", {{"A", 1, 5}, {"B", 1, 7}}, {}, 100, {{"A", 5}, {"B", 7}}, 12},
        {"exemple 91 + 10", {{"A", 2, 0}, {"B", 2, 10}}, {}, 101, {{"A", 91}, {"B", 10}}, 101},
        {"poids nul servi d'abord", {{"A", 2, 0}, {"B", 2, 0}, {"C", 0, 0}}, {}, 5, {{"A", 2}, {"B", 2}, {"C", 1}}, 5},
        {"tous les poids nuls", {{"A", 0, 0}, {"B", 0, 0}}, {}, 50, {{"A", 0}, {"B", 0}}, 0},
        {"largeur négative", {{"A", 2, 0}, {"B", 2, 0}}, {}, -30, {{"A", 0}, {"B", 0}}, 0},
    };
    for (const Cas& c : cas) {
        // A new list for each case, since the widening changes its widths. Columns are hidden
        // before the first measurement, so hiding one can't be taken for a change of width.
        auto liste = ListeDeColonnes({"A", "B", "C"});
        for (const auto& nom : c.Cachees)
            liste->AfficherColonne(nom, false);
        const auto avant = Largeurs(*liste, {"A", "B", "C"});
        TTableElargissementsColonnes table;
        for (const auto& col : c.Colonnes)
            table.AjouterColonne(col.Nom, col.Coefficient, col.Maximum);
        // The total returned is what was really given: with limits 5 and 7 it is 12 out of the 100
        // available, and the rest stays free.
        EXPECT_EQ(table.Elargir(*liste, c.Disponible), c.Total) << c.Quoi;
        const auto apres = Largeurs(*liste, {"A", "B", "C"});
        for (const auto& [nom, gain] : c.Gains)
            EXPECT_EQ(apres.at(nom) - avant.at(nom), gain) << c.Quoi << " " << nom;
        if (c.Gains.empty()) {
            // Three equal shares of 33, the one pixel left to one of them.
            int32_t somme = 0, trenteQuatre = 0;
            for (const char* nom : {"A", "B", "C"}) {
                const int32_t gain = apres.at(nom) - avant.at(nom);
                EXPECT_TRUE(gain == 33 || gain == 34) << c.Quoi << " " << nom;
                somme += gain;
                // The comparison adds 1 for a gain of 34 and 0 otherwise. Which column gets the
                // extra pixel is left open.
                trenteQuatre += gain == 34;
            }
            EXPECT_EQ(somme, 100);
            EXPECT_EQ(trenteQuatre, 1);
        }
    }
}

// Shares that did not fit in 16 bits came out wrong; they are exact now, and the products do not overflow.
TEST(Elargissement, WidePanelsAndHeavyWeightsShareExactly)
{
    TTableElargissementsColonnes table;
    table.AjouterColonne("A", 3, 0);
    table.AjouterColonne("B", 1, 0);
    // Repartir shares without a list: the flags tell which columns take part, in the order they
    // were added, and each share is left in Valeur. With weights 3 and 1, 200000 splits into
    // 150000 and 50000.
    EXPECT_EQ(table.Repartir({true, true}, 200000), 200000);
    EXPECT_EQ(table.Colonnes()[0].Valeur, 150000u);
    EXPECT_EQ(table.Colonnes()[1].Valeur, 50000u);

    TTableElargissementsColonnes lourde;
    lourde.AjouterColonne("A", 4000000000u, 0);
    lourde.AjouterColonne("B", 4000000000u, 0);
    // The weights add up to 8000000000, more than 32 bits hold, and a weight times the width is 8
    // followed by 18 zeros, which still fits in 64 bits. Equal weights must give exactly half.
    EXPECT_EQ(lourde.Repartir({true, true}, 2000000000), 2000000000);
    EXPECT_EQ(lourde.Colonnes()[0].Valeur, 1000000000u);
}

// A minimal list window over a fixed content: what the base gives a concrete list.
class FicheMinimale : public TCustomFicheListe {
public:
    explicit FicheMinimale(std::vector<uint32_t> selection = {}) : FSelection(std::move(selection))
    {
        FTitre = "Titre";
        FTitreLong = "Titre long";
        // The list is a child of the window, and Qt deletes it with its parent, so the class has
        // no destructor of its own for it.
        FListe = new TQxSkinListe(this);
        for (const char* nom : {"ColProfNom", "ColProfPrenom", "ColProfAbreviation"})
            FListe->AjouterColonne(nom, 60, nullptr, nullptr, nullptr, nullptr, "");
    }
    TQxSkinListe* Liste() override { return FListe; }
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override
    {
        // The two name columns have the same weight and no limit. ColProfAbreviation is not in the
        // table, so it keeps the width of its definition.
        TTableElargissementsColonnes elargissement;
        elargissement.AjouterColonne("ColProfNom", 2, 0);
        elargissement.AjouterColonne("ColProfPrenom", 2, 0);
        AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Professeurs, rectangle, tailles, &elargissement);
        // Has to come after AppliquerTaillesColonnes, which may have moved the right edge of the
        // rectangle; placed earlier, the list would keep the edge it was offered.
        FListe->setGeometry(rectangle.Gauche, rectangle.Haut, rectangle.Droite - rectangle.Gauche,
                            rectangle.Bas - rectangle.Haut);
    }
    // Appends to the list received and never clears it, which is what lets the base add a
    // selection to elements already there.
    void LireSelection(TListeCardinaux& selection) override
    {
        for (uint32_t e : FSelection)
            AjouterEnFinDeListe(e, selection);
    }
    // Keeps the arguments in the order of the calls, so a test sees how many refreshes took place
    // and of which kind.
    void Actualiser(bool argument) override { Actualisations.push_back(argument); }
    std::vector<bool> Actualisations;

private:
    TQxSkinListe* FListe;
    std::vector<uint32_t> FSelection;
};

TEST(FicheListe, DefaultsOfTheBase)
{
    FicheMinimale fiche({7, 9});
    // Only the bit of value 2 chooses the long title; 0x80 changes nothing, alone or with it, as
    // 0x82 shows.
    for (auto [drapeaux, titre] : std::vector<std::pair<uint16_t, std::string>>{
             {2, "Titre long"}, {0, "Titre"}, {0x80, "Titre"}, {0x82, "Titre long"}})
        EXPECT_EQ(fiche.Titre(drapeaux), titre) << drapeaux;

    // With a first argument of false the window is only marked for rebuilding. With true it is
    // refreshed at once, and the second argument is passed on to Actualiser.
    fiche.Invalider(false, true);
    EXPECT_TRUE(fiche.AReconstruire());
    EXPECT_TRUE(fiche.Actualisations.empty());
    fiche.Invalider(true, true);
    fiche.Invalider(true, false);
    EXPECT_EQ(fiche.Actualisations, (std::vector<bool>{true, false}));

    // The selection is added to what the array holds.
    std::vector<uint32_t> elements{1, 2, 3};
    // Returns the size of the whole array, 3 + 2 = 5, and not the number of elements added.
    EXPECT_EQ(fiche.ElementsSelectionnes(elements), 5);
    EXPECT_EQ(elements, (std::vector<uint32_t>{1, 2, 3, 7, 9}));
    FicheMinimale vide;
    std::vector<uint32_t> deux{4, 5};
    EXPECT_EQ(vide.ElementsSelectionnes(deux), 2);
    EXPECT_EQ(deux.size(), 2u);
    // Unlike the selection, the base's answer for all elements empties the array first.
    EXPECT_EQ(vide.TousLesElements(deux), 0);
    EXPECT_TRUE(deux.empty());

    // The values start at 1 so that the zeros found afterwards must have been written by the base.
    int32_t total = 1, affiches = 1, selectionnes = 1;
    vide.Compteurs(total, affiches, selectionnes);
    EXPECT_EQ(total + affiches + selectionnes, 0);
    uint32_t r1 = 1, r2 = 1;
    uint8_t g1 = 1, g2 = 1;
    // When the element is not located, the four outputs are set to 0 as well as false being
    // returned.
    EXPECT_FALSE(vide.LocaliserElement(3, r1, g1, r2, g2));
    EXPECT_EQ(r1 + r2 + g1 + g2, 0u);
    vide.BloquerActualisation(true);
    EXPECT_TRUE(vide.ActualisationBloquee());
}

// The column table is process-wide: each test starts from the defaults and leaves them.
class FicheListeColonnes : public ::testing::Test {
protected:
    void SetUp() override { CreerTableColonnes(true); }
    void TearDown() override { CreerTableColonnes(true); }

    // Collects the teachers' definitions of context 3 by column name. Each record is copied,
    // because going to the next one replaces what t shows, and the guard keeps the walk from
    // moving the table for the rest of the program.
    static std::map<std::string, TDefinitionColonne> DefinitionsProfesseurs()
    {
        std::map<std::string, TDefinitionColonne> d;
        TDefinitionColonne* t = TableColonnes();
        XiPositionGuard garde(t);
        for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
            if (t->Contexte == 3 && t->GenreListe == GenreListeColonnes::Professeurs)
                d[NomColonne(*t)] = *t;
        return d;
    }
};

TEST_F(FicheListeColonnes, RedefiningKeepsShownColumnsAndDeletesTheOthers)
{
    FicheMinimale fiche;
    TQxSkinListe& liste = *fiche.Liste();
    // DefinitionsProfesseurs looks for context 3 literally; if the window used another one, the
    // checks below would read the wrong definitions.
    ASSERT_EQ(fiche.ContexteColonnes(), 3);
    // Shown: ColProfPrenom then ColProfNom, and a column no definition knows.
    liste.AfficherColonne("ColProfAbreviation", false);
    liste.DeplacerColonne("ColProfPrenom", 1);
    liste.AjouterColonne("ColInconnue", 30, nullptr, nullptr, nullptr, nullptr, "");
    // Hidden columns are not counted: three from the start plus one added, less the hidden one.
    ASSERT_EQ(liste.ColCount(), 3);
    // Visible columns are numbered from 1, whereas the rows of largeurs start at 0, so row i
    // belongs to visible column i + 1.
    const std::vector<std::string> montrees{liste.NomColonneVisible(1), liste.NomColonneVisible(2),
                                            liste.NomColonneVisible(3)};
    std::vector<std::array<uint32_t, 10>> largeurs(3);
    for (uint32_t i = 0; i < 3; ++i)
        largeurs[i].fill(100 + i);

    fiche.RedefinirTaillesColonnes(liste, GenreListeColonnes::Professeurs, largeurs);
    const auto d = DefinitionsProfesseurs();
    // ColProfPrenom, ColProfNom and ColInconnue remain; the definition of the hidden
    // ColProfAbreviation is gone from this context.
    ASSERT_EQ(d.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        const TDefinitionColonne& def = d.at(montrees[i]);
        EXPECT_EQ(def.Position, i + 1) << montrees[i];
        EXPECT_EQ(def.Largeurs[0], 100 + i);
        EXPECT_EQ(def.Largeurs[9], 100 + i);
    }
    // A column without a definition receives one with full options and ready-made titles. The long
    // one is cut to 40 characters, the three dots included.
    const TDefinitionColonne& nouvelle = d.at("ColInconnue");
    EXPECT_EQ(nouvelle.Options, OptionsColonne::Toutes);
    EXPECT_EQ(TitreCourtColonne(nouvelle), "Redéfini");
    EXPECT_EQ(TitreLongColonne(nouvelle), "TCustomFicheListe.RedefinirTaillesCol...");
    // Other contexts keep theirs.
    EXPECT_TRUE(ChercherDefinitionColonne(4, GenreListeColonnes::Professeurs, "ColProfAbreviation"));
}

// The longest day with an hour fits the course list's day-and-hour column at its default width, in every
// width class, with the cell's margins (the hour is otherwise written after the day and cut).
TEST_F(FicheListeColonnes, TheLongestDayAndHourFitTheCourseListsDefaultWidth)
{
    TQxSkinListe liste;
    // Measured with the font of the inner grid, which draws the cells, and not with that of the
    // widget around it.
    const QFontMetrics mesure(liste.Liste()->font());
    const int32_t texte = mesure.horizontalAdvance(QStringLiteral("Mercredi  10h00")) + 6;
    const auto largeurs = LargeursParDefautColonne(GenreListeColonnes::Cours, IndiceColonneCours("ColCoursJourHeure"));
    // Checks the first seven width classes; the message numbers them from 1.
    for (size_t classe = 0; classe < 7; ++classe)
        EXPECT_LE(texte, int32_t(largeurs[classe])) << "classe " << classe + 1;
}

TEST_F(FicheListeColonnes, ApplyingWidthsNeverWidensTheRectangle)
{
    FicheMinimale fiche;
    TQxSkinListe& liste = *fiche.Liste();
    // Within a width class the three columns are equally wide, 50 + 10 * k pixels, so index 2
    // gives 50 + 20 = 70.
    std::vector<std::array<uint32_t, 10>> largeurs(3);
    for (uint32_t i = 0; i < 3; ++i)
        for (uint32_t k = 0; k < 10; ++k)
            largeurs[i][k] = 50 + 10 * k;
    fiche.RedefinirTaillesColonnes(liste, GenreListeColonnes::Professeurs, largeurs);
    // Added after the definitions were written, so it has none and must keep its own 33 pixels.
    liste.AjouterColonne("ColSansDefinition", 33, nullptr, nullptr, nullptr, nullptr, "");

    TypeTailleAffichage tailles;
    tailles.IndiceLargeur = 2; // 70 pixels each
    // Only 95 pixels wide, while the columns alone need 3 * 70 + 33 = 243. They keep their widths
    // and the right edge stays at 100.
    TRectangleAffichage etroit{5, 5, 100, 200};
    fiche.AppliquerTaillesColonnes(liste, GenreListeColonnes::Professeurs, etroit, tailles, nullptr);
    EXPECT_EQ(liste.LargeurColonneNommee("ColProfNom"), 70);
    EXPECT_EQ(liste.LargeurColonneNommee("ColProfAbreviation"), 70);
    EXPECT_EQ(liste.LargeurColonneNommee("ColSansDefinition"), 33);
    EXPECT_EQ(etroit.Droite, 100);

    TRectangleAffichage large{5, 5, 2000, 200};
    fiche.AppliquerTaillesColonnes(liste, GenreListeColonnes::Professeurs, large, tailles, nullptr);
    // When there is room to spare and no widening table, the right edge is drawn back to what the
    // columns need, counted from the left edge at 5.
    EXPECT_EQ(large.Droite, 5 + liste.LargeurNecessaire());

    // With widening the list reaches the rectangle's right.
    TRectangleAffichage elargi{5, 5, 900, 200};
    // This call passes a widening table: the first name and name columns take up the free width,
    // and the abbreviation stays at 70.
    fiche.DimensionnerColonnes(tailles, elargi);
    EXPECT_EQ(elargi.Droite, 900);
    EXPECT_EQ(5 + liste.LargeurNecessaire(), 900);
    EXPECT_EQ(liste.LargeurColonneNommee("ColProfAbreviation"), 70);
}

// A list in a panel at two sizes: the widened columns fill it.
TEST_F(FicheListeColonnes, TheWidenedColumnsFillThePanel)
{
    for (auto [largeur, nom] : {std::pair{640, "liste-640"}, std::pair{1000, "liste-1000"}}) {
        QWidget panneau;
        panneau.resize(largeur, 300);
        FicheMinimale fiche;
        // The list changes parent and now belongs to the panel. The window is declared after the
        // panel and so destroyed before it, and the list then goes with the panel.
        fiche.Liste()->setParent(&panneau);
        fiche.Liste()->show();
        TypeTailleAffichage tailles;
        TRectangleAffichage rectangle{5, 5, largeur - 5, 295};
        fiche.DimensionnerColonnes(tailles, rectangle);
        panneau.show();
        const QImage image = vok::test::Capturer(panneau, QString::fromLatin1(nom));
        EXPECT_EQ(rectangle.Droite, largeur - 5);
        EXPECT_TRUE(fiche.Liste()->isVisible());
        // The list's frame is drawn near the panel's right edge.
        const QRect encre = vok::test::EtendueEncre(image, image.pixelColor(1, 1));
        EXPECT_GE(encre.right(), largeur - 8);
        // Qt's right() is the last pixel inside, one less than the edge: for a panel of 640 the
        // edge is 635 and the last pixel 634.
        EXPECT_EQ(fiche.Liste()->geometry().right(), largeur - 6);
        EXPECT_GT(fiche.Liste()->LargeurColonneNommee("ColProfNom"), 60);
        EXPECT_EQ(image.width(), largeur);
    }
}

// A list window hosted by the composition of the workgroups, as the program shows it.
class FicheListeHebergee : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Displays name their list by a string, so the class must be registered before one of them
        // is shown. The function builds a new window at each call.
        InscrireClasseAffichage("TFicheMinimale", [] {
            auto fiche = std::make_unique<FicheMinimale>();
            // A list that creates and edits its rows in place, under two fixed rows.
            TVokStringList* grille = fiche->Liste()->Liste();
            grille->SetFixedRows(2);
            grille->SetVokOptions(AvecCreation | AvecModification | AvecSuppression | AvecMultiSelec);
            return fiche;
        });
        groupes.CreerGroupesDeTravail(false);
        FixerGroupesDeTravailVOK(&groupes);
        auto* onglet = new TOngletVOK(groupes.GroupeVOK("VOK"), "PROF");
        for (const char* id : {"LISTE", "AUTRE", "VIDE"}) {
            auto* a = new TAffichageVOK(onglet, id);
            // The genre decides which slot of InfosGenre receives the window; Montrer reads the
            // same one.
            a->Genre = 2;
            a->ClasseListe = std::string(id) != "VIDE" ? "TFicheMinimale" : "";
        }
        panneau.resize(800, 500);
    }
    void TearDown() override
    {
        // The current display is left first, while the panel, the groups and the class are still
        // there. The global pointer is then cleared, because groupes is a member that disappears
        // with the fixture.
        groupes.ChangerAffichage(nullptr, &panneau);
        FixerGroupesDeTravailVOK(nullptr);
        RetirerClasseAffichage("TFicheMinimale");
    }
    TAffichageVOK* A(const char* id)
    {
        TOnglet* onglet = groupes.GroupeVOK("VOK")->Onglets()->OngletParNom("PROF");
        return dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom(id));
    }
    // The window now in the teachers' slot, null for the do-nothing display.
    FicheMinimale* Montrer(const char* id)
    {
        // The display is changed only when the selection reports something to do; showing the one
        // already in place keeps its window.
        if (groupes.SelectionnerAffichage("VOK", "PROF", false, id) != 0)
            groupes.ChangerAffichage(A(id), &panneau);
        return dynamic_cast<FicheMinimale*>(InfosGenre(2).Affichage.get());
    }

    // Declared before groupes and therefore destroyed after it, so the panel outlives the groups
    // that show windows in it.
    QWidget panneau;
    TGroupesDeTravailVOK groupes;
};

TEST_F(FicheListeHebergee, TheDisplayOwnsItsWindowAndLeavingItFreesIt)
{
    // Set before the display is shown, since the menu is built along with the window.
    A("LISTE")->GroupesMenuContextuel = MenusContextuels::M2;
    // A QPointer turns null when its window is destroyed, which is how the test sees the release
    // without touching freed memory.
    QPointer<FicheMinimale> premiere = Montrer("LISTE");
    ASSERT_FALSE(premiere.isNull());
    EXPECT_EQ(premiere->Composition(), groupes.Composition());
    ASSERT_NE(premiere->MenuContextuel(), nullptr);
    EXPECT_EQ(premiere->Liste()->PopupMenu, premiere->MenuContextuel()->Popup());
    // Showing the window refreshes it exactly once, with false.
    EXPECT_EQ(premiere->Actualisations, std::vector<bool>{false});

    // Another display of the same class: a window of its own, the first one gone with its display.
    QPointer<FicheMinimale> seconde = Montrer("AUTRE");
    EXPECT_TRUE(premiere.isNull());
    ASSERT_FALSE(seconde.isNull());
    EXPECT_EQ(seconde->Actualisations, std::vector<bool>{false});
    EXPECT_FALSE(seconde->AReconstruire());

    // A display without a list: the do-nothing display comes back in the genre's slot.
    EXPECT_EQ(Montrer("VIDE"), nullptr);
    EXPECT_TRUE(seconde.isNull());
    // The slot is never left null: the shared default display takes the place of the window.
    EXPECT_EQ(InfosGenre(2).Affichage, TAffichageListeParDefaut::Instance());
}

TEST(FicheListe, TwoWindowsOfOneClassKeepTheirOwnState)
{
    FicheMinimale une, autre;
    // Built again for a new display: the old pop-up goes with the old menu, once.
    une.CreerMenuContextuel(MenusContextuels::M2);
    // The second call must leave the list pointing at the pop-up of the new menu; keeping the old
    // pointer would leave it on a deleted one.
    une.CreerMenuContextuel(MenusContextuels::M2);
    ASSERT_NE(une.MenuContextuel(), nullptr);
    EXPECT_EQ(une.Liste()->PopupMenu, une.MenuContextuel()->Popup());
    une.Invalider(true, true);
    une.BloquerActualisation(true);
    EXPECT_FALSE(autre.AReconstruire());
    EXPECT_FALSE(autre.ActualisationBloquee());
    EXPECT_TRUE(autre.Actualisations.empty());
    EXPECT_EQ(autre.MenuContextuel(), nullptr);
    EXPECT_NE(une.Liste(), autre.Liste());
}

// Consultation: no creation row (one fixed row less), no editing in place; deletion only where the display
// keeps it (integration option 256).
TEST_F(FicheListeHebergee, ConsultationTakesAwayCreationAndEditing)
{
    // One combination of program mode and integration option, with the fixed rows and the grid
    // options expected from it.
    struct Cas {
        uint8_t Mode;
        uint16_t Integration;
        int32_t Fixes;
        TVokOptions Options;
    };
    const TVokOptions toutes = AvecCreation | AvecModification | AvecSuppression | AvecMultiSelec;
    for (const Cas& c : {Cas{ModesProgramme::Normal, 0, 2, toutes},
                         Cas{ModesProgramme::Consultation, 0, 1, AvecMultiSelec},
                         Cas{ModesProgramme::Consultation, 256, 1, TVokOptions(AvecMultiSelec | AvecSuppression)}}) {
        // Lasts for one turn of the loop and then puts the former mode back, so the cases don't
        // affect one another.
        TInstallationCrochet mode(ModeProgramme, c.Mode);
        A("LISTE")->OptionsIntegration = c.Integration;
        // Leaves LISTE first: mode and option are applied to a newly created window, and asking
        // for the display already shown would give back the old one.
        Montrer("VIDE");
        FicheMinimale* fiche = Montrer("LISTE");
        ASSERT_NE(fiche, nullptr);
        EXPECT_EQ(fiche->Liste()->Liste()->FixedRows(), c.Fixes) << int(c.Mode) << " " << c.Integration;
        // Multiple selection remains in each case. In consultation, creation and modification go,
        // and suppression stays only with option 256.
        EXPECT_EQ(fiche->Liste()->Liste()->VokOptions(), c.Options) << int(c.Mode) << " " << c.Integration;
    }
}

// The resource and course lists the displays name are the one list window over their kind: the kind's genre,
// and the window panel holding the title and the list's panel, the list inside it, hidden until a display shows
// it.
TEST(FicheListe, TheResourceListsAreTheListWindowOfTheirKind)
{
    struct Cas {
        const char* Classe;
        uint8_t Genre;
    };
    // Several class names lead to one genre, as the three teacher lists do with 2, so a name
    // chooses a variant and not a new kind of resource.
    for (const Cas& c : {Cas{"TFicheListeProfesseurs", 2}, Cas{"TFicheListeVSProfesseurs", 2},
                         Cas{"TFicheListeAbsenceProfesseurs", 2}, Cas{"TFicheListeMatieres", 1},
                         Cas{"TFicheListeClasses", 3}, Cas{"TFicheListeRepartitionClasses", 3},
                         Cas{"TFicheListeGroupes", 5}, Cas{"TFicheListeSalles", 6}, Cas{"TFicheListeResponsables", 17},
                         Cas{"TFicheListePoleDisciplinaire", 14}, Cas{"TFicheListeEleves", 4},
                         Cas{"TFicheListeCours", 7}}) {
        // Created by name as a display would do it, but without a host. The pointer returned owns
        // the window, and the panels below it go with it at the end of each turn.
        const std::unique_ptr<QWidget> fenetre = CreerClasseAffichage(c.Classe);
        auto* fiche = dynamic_cast<TFicheListeGenre*>(fenetre.get());
        ASSERT_NE(fiche, nullptr) << c.Classe;
        EXPECT_EQ(fiche->GenreRessource(), c.Genre) << c.Classe;
        ASSERT_NE(fiche->PanelFenetre(), nullptr) << c.Classe;
        EXPECT_EQ(fiche->PanelFenetre()->parentWidget(), fiche) << c.Classe;
        EXPECT_EQ(fiche->PanelTitre()->parentWidget(), fiche->PanelFenetre()) << c.Classe;
        EXPECT_EQ(fiche->PanelListe()->parentWidget(), fiche->PanelFenetre()) << c.Classe;
        EXPECT_EQ(fiche->Liste()->parentWidget(), fiche->PanelListe()) << c.Classe;
        // The course list goes into its display itself, its window panel with it.
        if (c.Genre != 7)
            EXPECT_TRUE(fiche->PanelFenetre()->isHidden()) << c.Classe;
    }
}

} // namespace fiche_liste_test
