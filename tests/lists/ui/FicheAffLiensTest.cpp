/*
 * Checks the form that links the parts of a class with one another, on a class with two partitions
 * and one with a single part. A test selects codes in InfosGenre(3).Selection, refreshes the form,
 * then sends real mouse events to the link cell of a row and reads the link tables. Shading and
 * student counts are only drawn, so they are checked on pixels of captured images. The order of
 * the set-up matters, because creations work on the current record of each table.
 */
#include "lists/ui/FicheAffLiens.h"

#include "lists/LiensParties.h"
#include "lists/WinAffClasse.h"
#include "lists/ElevesEtLiens.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <string>

namespace fiche_aff_liens_test {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;

// Class 3A: partition "Groupes" (G1, G2) and partition "Langues" (H1, H2); class 3B of one part. G1 has a
// course placed at 10 for 2 places, H2 one at 11: they may not be linked.
class FicheAffLiensTest : public TablesDeTest {
protected:
    FicheAffLiensTest() : TablesDeTest(31, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Stands for the shell's main window: the class tab's display is the current one.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        a = Classe("3A");
        b = Classe("3B");
        // The order counts: an empty partition name puts the part in the partition created last,
        // so G2 follows G1 in "Groupes" and H2 follows H1 in "Langues".
        g1 = Partie(a, "Groupes", "G1");
        g2 = Partie(a, "", "G2");
        h1 = Partie(a, "Langues", "H1");
        h2 = Partie(a, "", "H2");
        b1 = Partie(b, "Demi", "B1");
        // The parts of two partitions come linked: the tests start without links.
        for (uint32_t g : {g1, g2})
            for (uint32_t h : {h1, h2})
                DelierPartiesDeClasse(g, h);
        // Each course lasts 2 places: the one of G1 covers 10 and 11, the one of H2 covers 11 and
        // 12. They meet at 11, which rules out a link between these two parts.
        Cours(10, {g1});
        Cours(11, {h2});
        fiche = std::make_unique<TFicheAffLiens>();
        fiche->resize(500, 360);
        fiche->show();
    }
    void TearDown() override
    {
        // The form goes first, while the selections and tables it reads still exist.
        fiche.reset();
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // Creates the partition when a name is given, then the part in the current partition, and
    // returns the part's number.
    static uint32_t Partie(uint32_t classe, const std::string& partition, const std::string& nom)
    {
        if (!partition.empty())
            EXPECT_TRUE(CreerPartition(partition, classe, 0));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // Creates a course and writes its place straight into the record. It returns nothing because
    // ASSERT_TRUE needs a void function; the helpers that return a number use EXPECT_TRUE.
    static void Cours(uint32_t place, std::initializer_list<uint32_t> parties)
    {
        TCours c{};
        InitialiserCours(c);
        ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        ASSERT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
        // The number is kept, as the resources are attached by course number further down.
        const uint32_t cours = CoursCourant();
        auto* h = cadre::Article<TCours>(TableCours);
        h->Etat = 3;
        h->Place = place;
        h->Duree = 2;
        // Both courses get the same full weekly domain, so only their places decide whether they
        // meet.
        h->DomaineCours = S::Toutes();
        ASSERT_TRUE(XiModifier(h));
        for (uint32_t partie : parties)
            ASSERT_TRUE(AjouterRessourceAuCours(cours, partie, 3, S::Toutes()));
    }
    static uint32_t Eleve(uint32_t classe, std::initializer_list<uint32_t> parties)
    {
        // Counts on through all calls, so each student gets a different name.
        static int numero = 0;
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "ELEVE" + std::to_string(++numero));
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, 2));
        for (uint32_t p : parties)
            EXPECT_TRUE(CreerRelationRessourceEleve(p, e, 3));
        return e;
    }
    // Replaces the selection of genre 3, the one the hook of SetUp gives as current, and refreshes
    // the form.
    void Selectionner(std::initializer_list<uint32_t> codes)
    {
        TListeCardinaux& selection = InfosGenre(3).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t code : codes)
            AjouterDansListeTrieeSansDoublon(code, selection);
        fiche->Actualiser(0);
    }
    // The data row showing the part, 0 when none.
    int32_t Ligne(uint32_t partie) const
    {
        // Index 0 of the list is data row 1, row 0 being the title, which leaves 0 free to mean
        // that the part is not listed.
        const auto& autres = fiche->AutresPartiesLiens();
        const auto it = std::find(autres.begin(), autres.end(), partie);
        return it == autres.end() ? 0 : int32_t(it - autres.begin()) + 1;
    }
    QRect CelluleLien(int32_t ligne) const
    {
        TVokStringList* l = fiche->ListeLiens()->Liste();
        // The link column is found by its name "2". The position returned counts from 1 and
        // RectangleZone from 0, hence the - 1.
        const int32_t colonne = fiche->ListeLiens()->PositionColonneNommee("2") - 1;
        return l->RectangleZone(colonne, ligne, colonne, ligne);
    }
    // Goes through the viewport, whose coordinates CelluleLien uses, so the form's whole mouse
    // handling is exercised.
    void Cliquer(int32_t ligne)
    {
        QTest::mouseClick(fiche->ListeLiens()->Liste()->viewport(), Qt::LeftButton, {}, CelluleLien(ligne).center());
    }
    QColor CouleurCellule(const QImage& image, int32_t ligne) const
    {
        // The capture is of the whole form, so the cell's corner is mapped to it. Two pixels in
        // from the corner, the colour read is the cell's background.
        const QPoint coin = fiche->ListeLiens()->Liste()->viewport()->mapTo(fiche.get(), CelluleLien(ligne).topLeft());
        return image.pixelColor(coin + QPoint(2, 2));
    }

    uint32_t a = 0, b = 0, g1 = 0, g2 = 0, h1 = 0, h2 = 0, b1 = 0;
    std::unique_ptr<TFicheAffLiens> fiche;
};

TEST_F(FicheAffLiensTest, WithoutOnePartOfAClassOfSeveralPartsTheMessageShows)
{
    fiche->Entrer();
    EXPECT_TRUE(FicheAffLiensActive());
    EXPECT_TRUE(DeploiementClasses) << "entering shows the parts in the class lists";
    EXPECT_TRUE(fiche->PanelTitreLiens()->Caption().endsWith(QString::fromStdString(TraduireCle("FicAffLiensPanelTitreLiens"))));
    // Four selections that don't fit: nothing, a whole class, the only part of 3B, which has no
    // other to link with, and two parts at once.
    for (auto codes : {std::initializer_list<uint32_t>{}, {CodeClasse(a, 0)}, {CodeClasse(b, b1)},
                       {CodeClasse(a, g1), CodeClasse(a, g2)}}) {
        Selectionner(codes);
        EXPECT_FALSE(fiche->PanelMessageLiens()->isHidden());
        EXPECT_TRUE(fiche->PanelFenetreLiens()->isHidden());
        EXPECT_EQ(fiche->PartieLiens(), 0u);
    }
    EXPECT_EQ(fiche->TexteMessage()->text().toStdString(), TraduireCle("FicAffLiensSelectionnezUnePartie"));
    fiche->Sortir();
    EXPECT_FALSE(FicheAffLiensActive());
}

// With no class list shown, a class code names its class and part itself; without its list another genre's
// code locates nothing.
TEST_F(FicheAffLiensTest, WithoutAListAClassCodeLocatesItsClassAndPart)
{
    struct Cas {
        uint8_t Genre;
        uint32_t Code;
        bool Localise;
        TElementLocalise Attendu;
    };
    // A whole class is its own element, of genre 2; with a part, the element is the part, of genre
    // 3, and the resource stays the class.
    for (const Cas& c : {Cas{3, CodeClasse(a, 0), true, {a, 2, a, 2}}, Cas{3, CodeClasse(a, h1), true, {a, 2, h1, 3}},
                         Cas{5, CodeClasse(a, h1), false, {}}}) {
        // Filled with 9 beforehand, so the genre 5 case also shows that a failure resets the four
        // fields to 0.
        TElementLocalise e{9, 9, 9, 9};
        EXPECT_EQ(LocaliserElementAffiche(c.Genre, c.Code, e), c.Localise) << c.Code;
        EXPECT_EQ(e.Ressource, c.Attendu.Ressource);
        EXPECT_EQ(e.GenreRessource, c.Attendu.GenreRessource);
        EXPECT_EQ(e.Element, c.Attendu.Element);
        EXPECT_EQ(e.GenreElement, c.Attendu.GenreElement);
    }
}

TEST_F(FicheAffLiensTest, OneRowPerOtherPartAndAClickLinksOrUnlinks)
{
    fiche->Entrer();
    Selectionner({CodeClasse(a, h1)});
    ASSERT_FALSE(fiche->PanelFenetreLiens()->isHidden());
    EXPECT_TRUE(fiche->PanelMessageLiens()->isHidden());
    EXPECT_EQ(fiche->PartieLiens(), h1);
    // The rows are G1, G2 and H2: the parts of both partitions, without H1 itself.
    EXPECT_EQ(fiche->ListeLiens()->RowCount(), 4) << "the title and three rows";
    ASSERT_NE(Ligne(g1), 0);
    ASSERT_NE(Ligne(h2), 0);
    EXPECT_EQ(Ligne(h1), 0);

    Cliquer(Ligne(g1));
    // A link is recorded in both directions, so each one is looked up. The search also makes the
    // relation current, and the record is read from there.
    for (auto [p, q] : {std::pair{h1, g1}, std::pair{g1, h1}}) {
        ASSERT_TRUE(ChercherRelationPartiesDeClasse(p, q));
        const auto* l = cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse);
        EXPECT_EQ(l->Obligatoire, 0);
        EXPECT_EQ(l->CreationManuelle, 1);
    }
    // A second click on the same cell undoes the link, again in both directions.
    Cliquer(Ligne(g1));
    EXPECT_FALSE(PartiesDeClasseLiees(h1, g1));
    EXPECT_FALSE(PartiesDeClasseLiees(g1, h1));

    // A double click is one click, not two that would undo each other: the window system sends a press, a
    // release, the double click in place of the second press, and a release.
    QWidget* vue = fiche->ListeLiens()->Liste()->viewport();
    const QPoint centre = CelluleLien(Ligne(g2)).center();
    QTest::mouseClick(vue, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(vue, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(PartiesDeClasseLiees(h1, g2));
    // The double click left H1 and G2 linked, so this single click must unlink them; were it
    // ignored too, the link would remain.
    Cliquer(Ligne(g2));
    EXPECT_FALSE(PartiesDeClasseLiees(h1, g2)) << "the next click counts again";
}

TEST_F(FicheAffLiensTest, ACellThatAClickCannotChangeIsShadedAndDoesNothing)
{
    vok::test::MessagesEnregistres messages;
    // Made before entering, so the first drawing already shows the compulsory link.
    ASSERT_TRUE(LierPartiesObligatoirement(g1, h1));
    fiche->Entrer();
    Selectionner({CodeClasse(a, g1)});
    const QImage avant = Capturer(*fiche, "liens-ombrees");
    // G2 has neither a compulsory link nor a course in the way: its cell gives the unshaded colour
    // the others are compared with.
    const QColor libre = CouleurCellule(avant, Ligne(g2));
    EXPECT_NE(CouleurCellule(avant, Ligne(h1)), libre) << "a compulsory link";
    EXPECT_NE(CouleurCellule(avant, Ligne(h2)), libre) << "a course of G1 at the time of one of H2";

    Cliquer(Ligne(h1));
    EXPECT_TRUE(PartiesDeClasseLiees(g1, h1));
    // A compulsory link is left alone without a word, whereas the clash of courses below explains
    // itself in one message.
    EXPECT_TRUE(messages.Recus.empty());
    Cliquer(Ligne(h2));
    EXPECT_FALSE(PartiesDeClasseLiees(g1, h2));
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffLiensLienImpossible") + "\n" + TraduireCle("FicAffLiensCommun"));

    EntrerModeConsultation();
    // Leaves consultation mode at the end of the test even if a check fails, as the mode would
    // otherwise last into the following tests.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    // This cell was the free one above, so the mode alone stops the click.
    Cliquer(Ligne(g2));
    EXPECT_FALSE(PartiesDeClasseLiees(g1, g2)) << "consultation";
}

TEST_F(FicheAffLiensTest, WithStudentManagementTheCellCountsTheCommonStudents)
{
    // The guard puts the original value back at the end of the test, even though the flag is
    // changed again by hand below.
    GardeValeur gestion(InfosBase().GestionEleves, true);
    // H1 shares 9 students with G1 and 10 with G2, the two sides of the step from one digit to
    // two.
    for (int i = 0; i < 9; ++i)
        Eleve(a, {g1, h1});
    for (int i = 0; i < 10; ++i)
        Eleve(a, {g2, h1});
    // H1 is linked to G1 and G2 but not to H2, which serves as the row without a count.
    ASSERT_TRUE(LierPartiesObligatoirement(g1, h1));
    ASSERT_TRUE(LierPartiesObligatoirement(g2, h1));
    fiche->Entrer();
    Selectionner({CodeClasse(a, h1)});
    const QImage avec = Capturer(*fiche, "liens-eleves-communs");
    InfosBase().GestionEleves = false;
    // Changing the flag redraws nothing by itself, so the list is asked to repaint before the
    // second capture.
    fiche->ListeLiens()->Liste()->update();
    const QImage sans = Capturer(*fiche, "liens-sans-gestion");
    // The count is what differs between the two: its width within the cell.
    const auto largeurCompte = [&](uint32_t partie) {
        QRect cellule = CelluleLien(Ligne(partie));
        // Moved into the form's coordinates, which are those of both images.
        cellule.moveTopLeft(fiche->ListeLiens()->Liste()->viewport()->mapTo(fiche.get(), cellule.topLeft()));
        // The bounds start crossed, so a cell without any difference gives 0. For x from 100 to
        // 119 they start at 119 and 99, and 99 - 119 + 1 = -19 is raised to 0; differences from
        // 105 to 111 give 7.
        int32_t gauche = cellule.right(), droite = cellule.left() - 1;
        for (int32_t y = cellule.top(); y <= cellule.bottom(); ++y)
            for (int32_t x = cellule.left(); x <= cellule.right(); ++x)
                if (avec.pixel(x, y) != sans.pixel(x, y)) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        return std::max(0, droite - gauche + 1);
    };
    const int32_t neuf = largeurCompte(g1), dix = largeurCompte(g2);
    EXPECT_GT(neuf, 0);
    EXPECT_LE(neuf, 10) << "one digit in a 10-pixel box";
    EXPECT_GT(dix, neuf);
    EXPECT_LE(dix, 20) << "two digits in a 20-pixel box";
    EXPECT_EQ(largeurCompte(h2), 0) << "no link, no count";
}

} // namespace fiche_aff_liens_test
