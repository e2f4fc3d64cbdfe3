/*
 * Checks the rules that show or hide list columns by reading the stored column definitions back,
 * then the cell drawers and the grid pane that takes the selected student. The column tests share
 * one pattern: Fixer writes a known starting state, a preference, a right or the current genre is
 * changed, the update routine or the installed hook runs, and Visible reads the result.
 * Preferences and the current genre are global state, so guards put them back when a test ends.
 * The last two tests work on real widgets, one capturing drawn rows and the other moving a
 * simulated cursor.
 */
#include "lists/ui/RoutinesColonnes.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "controls/lists/WinAffichage.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "lists/WinColon.h"
#include "model/records/Eleves.h"
#include "model/records/Civilites.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>

#include <cstddef>
#include <string>
#include <vector>

namespace routines_colonnes_test {

using namespace vok::test;
namespace GL = GenreListeColonnes;

// The column table of the program's defaults, put back at the end.
class RoutinesColonnesTest : public TablesDeTest {
protected:
    RoutinesColonnesTest() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        CreerTableColonnes(true);
    }
    void TearDown() override
    {
        // The defaults are rebuilt while the test tables are still set up, so these two calls come
        // before the base class's TearDown.
        RestaurerTableColonnes(false);
        CreerTableColonnes(true);
        TablesDeTest::TearDown();
    }
    // The search makes the found definition the current record, which TableColonnes() then points
    // to. A failed search is reported but does not stop the test, and the bit read next would then
    // belong to whatever record was current.
    static bool Visible(uint8_t genre, uint8_t colonne)
    {
        EXPECT_TRUE(ChercherDefinitionColonne(3, genre, NomsColonnes(genre)[colonne]));
        return (TableColonnes()->Options & OptionsColonne::Affichee) != 0;
    }
    // Writes the visible bit straight into the stored definition, leaving the other option bits as
    // they are. The ASSERT macros leave this helper but not the calling test.
    static void Fixer(uint8_t genre, uint8_t colonne, bool visible)
    {
        ASSERT_TRUE(ChercherDefinitionColonne(3, genre, NomsColonnes(genre)[colonne]));
        TDefinitionColonne* d = TableColonnes();
        d->Options = visible ? uint8_t(d->Options | OptionsColonne::Affichee)
                             : uint8_t(d->Options & ~OptionsColonne::Affichee);
        ASSERT_TRUE(XiModifier(d));
    }
    // Returned by reference so that a test can both assign the preference and hand it to a guard.
    bool& Trous(uint8_t genre) { return PreferencesUtilisateur().ListesStatistiquesParGenre[genre]; }
};

TEST_F(RoutinesColonnesTest, TeacherViewsShowTheirSetsAndLeaveTheOthers)
{
    GardeValeur<bool> trous(Trous(0), true);
    GardeValeur<uint8_t> genre(EtatRoutinesColonnes().GenreListeCourante, 0);
    // Column 0 and a column of neither set (30) keep what they had, whatever the view.
    Fixer(GL::Professeurs, 0, true);
    Fixer(GL::Professeurs, 30, false);
    MettreAJourColonnesListes(false);
    struct Cas {
        uint8_t Colonne;
        bool DansTrous;
    };
    // Columns 8 and 14 belong to the set shown when the preference is true, the others to the set
    // shown when it is false. Each turn checks one column both ways, then sets the preference back
    // to true and updates again, because the next turn's first check relies on that state.
    for (const Cas& k : {Cas{8, true}, Cas{14, true}, Cas{5, false}, Cas{15, false}, Cas{20, false}, Cas{22, false},
                         Cas{29, false}, Cas{32, false}, Cas{33, false}, Cas{52, false}, Cas{54, false}}) {
        EXPECT_EQ(Visible(GL::Professeurs, k.Colonne), k.DansTrous) << int(k.Colonne);
        Trous(0) = false;
        MettreAJourColonnesListes(false);
        EXPECT_EQ(Visible(GL::Professeurs, k.Colonne), !k.DansTrous) << int(k.Colonne);
        Trous(0) = true;
        MettreAJourColonnesListes(false);
    }
    EXPECT_TRUE(Visible(GL::Professeurs, 0));
    EXPECT_FALSE(Visible(GL::Professeurs, 30));
    // Column 54 of the printed list is never in the standard set.
    Trous(0) = false;
    // Bit 0 of the genre selects the printed list. Its column 54 is hidden first, so the update
    // that shows column 54 of the screen list would reveal a wrong change here.
    Fixer(GL::Professeurs | 1, 54, false);
    MettreAJourColonnesListes(false);
    EXPECT_FALSE(Visible(GL::Professeurs | 1, 54));
    EXPECT_TRUE(Visible(GL::Professeurs, 54));
}

TEST_F(RoutinesColonnesTest, WithoutForceOnlyTheCurrentGenresFamilyChanges)
{
    GardeValeur<bool> trous(Trous(2), true);
    GardeValeur<uint8_t> genre(EtatRoutinesColonnes().GenreListeCourante, 0);
    // Hidden beforehand: with genre 0 current the update must leave it so, and with genre 2
    // current it must turn it on.
    Fixer(GL::Classes, 14, false);
    MettreAJourColonnesListes(false);
    EXPECT_FALSE(Visible(GL::Classes, 14));
    EtatRoutinesColonnes().GenreListeCourante = 2;
    MettreAJourColonnesListes(false);
    EXPECT_TRUE(Visible(GL::Classes, 14));
    EXPECT_FALSE(Visible(GL::Classes, 5));
    // The shell's hook applies both families.
    Trous(2) = false;
    EtatRoutinesColonnes().GenreListeCourante = 0;
    // Genre 0 is current again, yet the class columns must follow their preference: the hook does
    // not depend on the current genre.
    ASSERT_TRUE(CrochetsDesColonnes().AppliquerModesStatistiques);
    CrochetsDesColonnes().AppliquerModesStatistiques();
    EXPECT_FALSE(Visible(GL::Classes, 14));
    EXPECT_TRUE(Visible(GL::Classes, 5));
    EXPECT_TRUE(Visible(GL::Classes, 21));
    // The groups: typed and computed head counts shown, the plain one hidden.
    MettreAJourColonnesListeGroupes();
    EXPECT_TRUE(Visible(GL::Groupes, 3));
    EXPECT_TRUE(Visible(GL::Groupes, 4));
    EXPECT_FALSE(Visible(GL::Groupes, 2));
}

TEST_F(RoutinesColonnesTest, ConsultationHidesTheTeachersEmailWithoutTheRight)
{
    GardeValeur<bool> trous(Trous(0), false);
    MettreAJourColonnesListes(true);
    EXPECT_TRUE(Visible(GL::Professeurs, 33));
    EntrerModeConsultation();
    // Leaves consultation mode from a destructor, so the mode does not leak into other tests even
    // if something below ends this one early.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    // The rights of the shell, as the consultation's settings give them.
    bool droit = true;
    // The hook reads the local variable at each call, so changing droit is enough to grant or
    // withdraw the right.
    Installer(DroitDonneesPersonnellesProfesseurs(), [&] { return droit; });
    MettreAJourColonnesListes(true);
    EXPECT_TRUE(Visible(GL::Professeurs, 33));
    droit = false;
    MettreAJourColonnesListes(true);
    EXPECT_FALSE(Visible(GL::Professeurs, 33));
}

TEST_F(RoutinesColonnesTest, CellDrawersAndSessionText)
{
    ASSERT_TRUE(CreerCivilite("Madame"));
    TQxSkinListe liste;
    liste.resize(200, 140);
    liste.Liste()->SetFixedRows(0);
    std::vector<std::string> ecrits;
    struct Cas {
        const char* Nom;
        std::function<void(TVokStringList*, int32_t, QRect&)> Dessin;
        int32_t Ligne;
    };
    liste.SupprimerColonnes();
    int32_t ligneDessinee = -1;
    std::function<void(TVokStringList*, int32_t, QRect&)> dessin;
    liste.AjouterColonne(
        "1", 150, nullptr, nullptr,
        [&](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            // Draws in the row under test and nowhere else, so ink found in the capture can come
            // from that drawer alone. The second condition covers paints made before a drawer is
            // chosen, when calling the empty function would throw.
            if (ligne == ligneDessinee && dessin)
                dessin(l, ligne, rect);
        },
        nullptr, "");
    liste.InitialiserLignes(4, 0, 0);
    for (const Cas& k : {Cas{"durée", DessinerDureeDeLigne, 3}, Cas{"civilité aucune", DessinerCiviliteDeLigne, 0},
                         Cas{"civilité", DessinerCiviliteDeLigne, 1}}) {
        ligneDessinee = k.Ligne;
        dessin = k.Dessin;
        const QImage image = Capturer(liste, QString::fromUtf8(k.Nom));
        // The background colour is sampled inside the tested row, near the right end of the
        // 150-pixel column: row 3 gives y = 2 + 18 * 3 = 56. Anything of another colour counts as
        // ink.
        EXPECT_FALSE(EtendueEncre(image, image.pixelColor(140, 2 + 18 * k.Ligne)).isEmpty()) << k.Nom;
    }
    EXPECT_EQ(TexteSessionConseilChoisie(), TraduireCle("FicRessoTous"));
}

// The pane under the cursor takes the first selected student of the students' display; nothing without
// the grid window as the current display, nor with the cursor over no pane.
TEST_F(RoutinesColonnesTest, ThePaneUnderTheCursorShowsTheSelectedStudent)
{
    InitialiserArticleEleve();
    auto* e = cadre::Article<TEleve>(TableEleve);
    cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "DURAND");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    // The selection is filled for genre 4, the same number the display hook returns below; the two
    // must agree for the student to be found.
    TListeCardinaux& s = InfosGenre(4).Selection;
    ReinitialiserListeCardinaux(s);
    AjouterDansListeTrieeSansDoublon(eleve, s);
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(4); });
    QPoint curseur;
    Installer(PositionCurseurZoom(), [&] { return curseur; });
    EXPECT_FALSE(AfficherRessourceSousCurseurDansZoom()) << "pas de fenêtre grille";
    GardeValeur<int32_t> panneaux(IndiceZoom, 0);
    TFicheAffGrilleZoom grille;
    grille.setGeometry(0, 0, 700, 500);
    grille.show();
    Installer(CrochetsDeFenetreGrilleZoom().FicheAffichageCourante, [&]() -> TFormAffichageVOK* { return &grille; });
    grille.Entrer();
    // Declared after the window, so it is destroyed first and Sortir runs while the window still
    // exists.
    struct Sortie {
        TFicheAffGrilleZoom& G;
        ~Sortie() { G.Sortir(); }
    } sortie{grille};
    TGrilleZoomAvecLabel* volet = grille.Grille(1);
    ASSERT_NE(volet, nullptr);
    // Shifted 2050 pixels up and left of the pane's corner, well clear of the 700 by 500 window.
    curseur = volet->mapToGlobal(QPoint(-50, -50)) - QPoint(2000, 2000);
    EXPECT_FALSE(AfficherRessourceSousCurseurDansZoom()) << "curseur hors des volets";
    curseur = volet->mapToGlobal(QPoint(5, 5));
    EXPECT_TRUE(AfficherRessourceSousCurseurDansZoom());
    // The mask drops the high bit of the type, so the comparison holds whether or not that bit is
    // set.
    EXPECT_EQ(volet->TypeGrille() & 0x7F, 6);
    EXPECT_EQ(volet->Ressource(), eleve);
    LibererSelectionsParGenre();
}

} // namespace routines_colonnes_test
