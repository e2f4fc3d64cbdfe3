/*
 * Checks a tree of workgroups, their tabs and their displays: how it is built, coloured,
 * activated, searched and pruned, and how its colours go to XML and back. The fixture makes a new
 * tree for each of its tests and publishes it through a global pointer, since activation and
 * settings also touch state outside the tree: the current group number, the current tab genre, the
 * grey flag and the register of form classes. That state outlives a test, so the fixture resets it
 * before or after each one. The closing test does without the fixture and follows the same
 * settings through the application's start, file reading, file writing and end.
 */
#include "controls/forms/QxSkinForm.h"
#include "controls/edits/Saisies.h"
#include "framework/base/ErreurStatut.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "controls/lists/FormAffichageVOK.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <bit>
#include <memory>
#include <string>

namespace {

// An in-place entry that a test opens; the real fields need a window and a loop of their own.
bool GEntreeDeTestOuverte = false;

// The static local makes the registration happen once per process, however many tests call this.
// The callback stays registered after the test, which does no harm while the flag is false, as it
// then reports that no entry was open.
void InscrireEntreeDeTest()
{
    static const bool inscrite = [] {
        // The exchange reads and clears the flag in one step, so one opened entry is reported
        // once: with the flag true, the first call returns true and the next one false. The
        // refused first click and the accepted second click both rest on this.
        InscrireFinEntreeEnCours([](bool) { return std::exchange(GEntreeDeTestOuverte, false); });
        return true;
    }();
    (void)inscrite;
}

// A display form stands for the forms of the subsystems not built yet.
class TFicheDeGroupes : public TFormAffichageVOK {
public:
    // The child widget has the form as its Qt parent and is deleted with it, so no pointer is
    // kept.
    TFicheDeGroupes() { new QWidget(this); }
};

// Holds the tree under test. GoogleTest builds a new fixture object for each test, so groups, tabs
// and colour sets start afresh, while the globals have to be put back by hand.
class GroupesDeTravailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        groupes.CreerGroupesDeTravail(false);
        // The global points at a member of this fixture, so it is valid only until the fixture
        // object goes; TearDown takes it back before that.
        FixerGroupesDeTravailVOK(&groupes);
        NumeroGroupeDeTravailCourant = 0;
        // 255 is also the genre a new tab starts with, so here it means that no tab has set a
        // genre yet.
        GenreOngletCourant = 255;
    }
    void TearDown() override
    {
        FixerGroupesDeTravailVOK(nullptr);
        // The register of form classes is shared by the whole process. A class left in it would
        // make displays available in the test that first expects them to be refused for want of a
        // form class. Tests that registered nothing come through here too.
        RetirerClasseAffichage("TFicheDeGroupes");
        // The grey flag is also read outside the tree, and reading a settings element can switch
        // it on. Without this reset the next test would see the grey set instead of the groups'
        // own sets.
        FixerAffichageEnGris(false);
    }

    // VOK gets a tab LISTE with displays A (nature 2) and B (nature 0); ABS a tab PROF with GRILLE (nature 2).
    void Arbre()
    {
        // The constructors enter each new object in its parent's collection, so the raw pointers
        // are not deleted here. This tab is MAT with genre 2, and the one under ABS is PROF with
        // genre 0; the genre tests look for these values.
        auto* onglet = new TOngletVOK(groupes.GroupeVOK("VOK"), "MAT");
        onglet->Genre = 2;
        for (const auto& [id, nature] : {std::pair{"A", 2}, std::pair{"B", 0}}) {
            auto* a = new TAffichageVOK(onglet, id);
            a->Nature = static_cast<uint8_t>(nature);
            // Both displays name a class that exists only once a test registers it, so a test
            // chooses by registering or not whether this tree offers anything.
            a->ClasseFiche = "TFicheDeGroupes";
        }
        auto* prof = new TOngletVOK(groupes.GroupeVOK("ABS"), "PROF");
        prof->Genre = 0;
        auto* grille = new TAffichageVOK(prof, "GRILLE");
        grille->Nature = 2;
        grille->ClasseFiche = "TFicheDeGroupes";
    }

    TGroupesDeTravailVOK groupes;
};

// Compares each group with a table in display order. The numbers start at 1 and the positions at
// 0, so VOK is number 3 at position 2.
TEST_F(GroupesDeTravailTest, TheNineWorkgroupsInTheStripsOrder)
{
    const struct {
        const char* Id;
        int Numero;
        const char* Jeu;
        const char* Titre;
    } attendus[] = {
        {"PREV", 1, "Olive", "WinMenusStructureEtTRMD"}, {"PREP", 2, "Chocolat", "WinMenusPreparation"},
        {"VOK", 3, "Caramel", "WinMenusDonnees"},        {"SERV", 4, "Givré", "WinMenusServicesEtVS"},
        {"GEP", 5, "Tomette", nullptr},                  {"ABS", 6, "Violette", "WinMenusAbsences"},
        {"CONS", 7, "Menthe", "WinMenusConseils"},       {"RENC", 8, "Iris", "WinMenusRencontres"},
        {"COUR", 9, "Fraise", "WinGroupeDeTravailCourrierNom"},
    };
    // Stops the test here on a wrong count, because the loop below indexes nine elements.
    ASSERT_EQ(groupes.Nombre(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(attendus[i].Id);
        auto* g = dynamic_cast<TGroupeDeTravailVOK*>(groupes.Element(i));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Identifiant(), attendus[i].Id);
        EXPECT_EQ(g->Numero, attendus[i].Numero);
        EXPECT_EQ(g->JeuxCouleursParDefaut.Nom, attendus[i].Jeu);
        // With the grey display off, the set in force is the group's own, which at the start is
        // its default; hence the same name is expected from both.
        EXPECT_EQ(g->JeuxCouleurs().Nom, attendus[i].Jeu);
        // A null title leaves the labels of that row unchecked; its number, colours and activation
        // hook are still compared.
        if (attendus[i].Titre != nullptr) {
            EXPECT_EQ(g->Libelle, TraduireCle(attendus[i].Titre));
            // The short label has its own key, made by adding a suffix: WinMenusAbsences gives
            // WinMenusAbsencesCourt.
            EXPECT_EQ(g->LibelleCourt, TraduireCle(std::string(attendus[i].Titre) + "Court"));
            // A label equal to its own key would mean that the lookup found no text and handed the
            // key back.
            EXPECT_NE(g->Libelle, attendus[i].Titre) << "texte français manquant";
        }
        EXPECT_TRUE(g->OnAvantActivation);
        EXPECT_EQ(groupes.GroupeVOKParNumero(static_cast<uint8_t>(attendus[i].Numero)), g);
    }
    // Creating twice must be harmless: the second call finds the nine groups in place and the
    // count stays 9 instead of becoming 18.
    groupes.CreerGroupesDeTravail(false);
    EXPECT_EQ(groupes.Nombre(), 9) << "une seconde création n'ajoute rien";
    EXPECT_EQ(groupes.JeuxCouleursFenetre().Nom, "Souris");
    EXPECT_FALSE(groupes.AffichageEnGris);
}

TEST_F(GroupesDeTravailTest, RecordsStartValuesAndContextMenuSets)
{
    auto* onglet = new TOngletVOK(groupes.GroupeVOK("VOK"), "PROF");
    // 255 marks a tab without a genre. Activating the genre of such a tab leaves the global genre
    // as it was, so this start value must not become a real genre.
    EXPECT_EQ(onglet->Genre, 255);
    auto* a = new TAffichageVOK(onglet, "LISTE");
    EXPECT_EQ(a->ModePeriodes, 0);
    EXPECT_EQ(a->Nature, 0);
    EXPECT_EQ(a->Genre, 0);
    EXPECT_TRUE(a->ClasseFiche.empty());
    EXPECT_TRUE(a->ClasseListe.empty());
    EXPECT_FALSE(a->FicheALargeurNecessaire);
    EXPECT_EQ(a->OptionsIntegration, 0);
    EXPECT_EQ(a->GroupesMenuContextuel, 0u);
    EXPECT_EQ(a->ClasseInfosPublipostage, "TInfosPublipostageFromAffichageListe");
    EXPECT_TRUE(a->ClasseActionCourrier.empty());
    EXPECT_TRUE(a->ClasseActionSMS.empty());
    EXPECT_EQ(a->Image(), nullptr) << "une image ne vient que du cache des groupes";
    auto* tabs = new TAffichageVOKTabs(onglet, "FICHE");
    EXPECT_EQ(tabs->PageActive, 0);
    // The path joins the identifiers from the group down to the display with dots.
    EXPECT_EQ(tabs->Chemin(), "VOK.PROF.FICHE");

    // Turns a list of menu group numbers into a mask with one bit for each. For 1, 6, 8 and 18
    // this gives 2 + 64 + 256 + 262144 = 262466, or 0x40142. The numbers must stay below 32 to fit
    // the mask.
    const auto bits = [](std::initializer_list<int> groupesMenu) {
        uint32_t v = 0;
        for (int g : groupesMenu)
            v |= 1u << g;
        return v;
    };
    using namespace MenusContextuels;
    EXPECT_EQ(M1, bits({1, 6, 8, 18}));
    EXPECT_EQ(M2, bits({3, 8, 10, 12, 15, 22}));
    EXPECT_EQ(M3, bits({1, 6, 9, 19}));
    EXPECT_EQ(M4, bits({0, 1, 6, 21}));
    EXPECT_EQ(M5, bits({2, 8, 20}));
    EXPECT_EQ(M6, bits({5, 6, 11, 14}));
}

// Identifiers are compared without regard to case, both when an object is added and when it is
// looked up.
TEST_F(GroupesDeTravailTest, DuplicateIdsAreRefusedAndLookupsIgnoreCase)
{
    auto* onglet = new TOngletVOK(groupes.GroupeVOK("VOK"), "PROF");
    new TAffichageVOK(onglet, "LISTE");
    // "Liste" collides with "LISTE", so the parent does not take the object and its collection
    // stays null. It therefore belongs to the test, which is why a unique_ptr holds it, unlike the
    // accepted display above.
    auto doublon = std::make_unique<TAffichageVOK>(onglet, "Liste");
    EXPECT_EQ(doublon->Collection(), nullptr);
    EXPECT_EQ(onglet->Affichages()->Nombre(), 1);
    auto ongletDoublon = std::make_unique<TOngletVOK>(groupes.GroupeVOK("vok"), "prof");
    EXPECT_EQ(ongletDoublon->Collection(), nullptr);
    EXPECT_NE(onglet->Affichages()->AffichageParNom("liste"), nullptr);
    EXPECT_EQ(groupes.GroupeVOK("abs"), groupes.GroupeVOK("ABS"));
}

// Separates the set a group owns from the set it shows. Grey replaces only the shown one, and the
// own set comes back as soon as grey goes off.
TEST_F(GroupesDeTravailTest, GreyDisplayHoldsTheOwnSetsBack)
{
    TGroupeDeTravailVOK* g = groupes.GroupeVOK("VOK");
    // Entry 5 of the predefined sets is Iris and entry 6 is Menthe; neither is the Caramel that
    // VOK starts with, so any change shows in the name.
    const TJeuxCouleurs iris = JeuxCouleursPredefinis()[5];
    const TJeuxCouleurs menthe = JeuxCouleursPredefinis()[6];
    groupes.AffichageEnGris = true;
    EXPECT_EQ(g->JeuxCouleurs().Nom, "Souris");
    EXPECT_EQ(g->CouleurActive(), JeuCouleursParDefaut().Couleurs[5]);
    g->FixerJeuxCouleurs(iris);
    EXPECT_EQ(g->JeuxCouleursPropres().Nom, "Caramel") << "sans effet en gris";
    // The forcing call writes the own set even in grey, where the ordinary setter is ignored. The
    // shown set remains Souris until the flag is cleared.
    g->ForcerJeuxCouleurs(menthe);
    EXPECT_EQ(g->JeuxCouleursPropres().Nom, "Menthe");
    EXPECT_EQ(g->JeuxCouleurs().Nom, "Souris");
    groupes.AffichageEnGris = false;
    EXPECT_EQ(g->JeuxCouleurs().Nom, "Menthe");
    g->FixerJeuxCouleurs(iris);
    EXPECT_EQ(g->JeuxCouleurs().Nom, "Iris");
    EXPECT_EQ(g->CouleurActive(), iris.Couleurs[5]);
}

// Activation first asks the registered callback whether it has just ended an entry. If so, it
// gives up and the current group stays; the same click repeated then goes through.
TEST_F(GroupesDeTravailTest, AnOpenEntryOnlyEndsOnTheFirstClick)
{
    InscrireEntreeDeTest();
    InscrireClasseAffichage("TFicheDeGroupes", [] { return std::make_unique<TFicheDeGroupes>(); });
    Arbre();
    TGroupeDeTravailVOK* vok = groupes.GroupeVOK("VOK");
    TGroupeDeTravailVOK* abs = groupes.GroupeVOK("ABS");
    // No entry is open yet, so this activation succeeds and makes VOK, number 3, the group that
    // the refused click must leave in place.
    ASSERT_TRUE(vok->Activer(false, true));
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 3);

    GEntreeDeTestOuverte = true;
    EXPECT_FALSE(abs->Activer(false, true)) << "le premier clic ne fait que terminer la saisie";
    EXPECT_FALSE(GEntreeDeTestOuverte);
    EXPECT_EQ(groupes.GroupeCourant(), vok);
    EXPECT_TRUE(abs->Activer(false, true));
    EXPECT_EQ(groupes.GroupeCourant(), abs);
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 6);

    // Selections of the program (not the user's) leave the number alone.
    EXPECT_TRUE(vok->Activer(false, false));
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 6);
}

// Selecting by nature follows the display currently shown: a tab picks its own display with the
// same nature. Genre is a separate value, held by tabs.
TEST_F(GroupesDeTravailTest, SameNatureAndTabGenre)
{
    InscrireClasseAffichage("TFicheDeGroupes", [] { return std::make_unique<TFicheDeGroupes>(); });
    Arbre();
    QWidget panneau;
    auto* mat = dynamic_cast<TOngletVOK*>(groupes.GroupeVOK("VOK")->Onglets()->OngletParNom("MAT"));
    auto* prof = dynamic_cast<TOngletVOK*>(groupes.GroupeVOK("ABS")->Onglets()->OngletParNom("PROF"));
    prof->SelectionnerMemeNature();
    // Nothing is shown yet, so there is no nature to match and the tab keeps no current display.
    EXPECT_EQ(prof->Affichages()->Courant(), nullptr) << "sans affichage courant, rien";

    groupes.ChangerAffichage(dynamic_cast<TAffichageVOK*>(mat->Affichages()->AffichageParNom("A")), &panneau);
    ASSERT_NE(groupes.AffichageCourant(), nullptr);
    prof->SelectionnerMemeNature();
    // A is shown and has nature 2, so PROF picks GRILLE, its display with nature 2, although the
    // two are in different groups.
    EXPECT_EQ(prof->Affichages()->Courant(), prof->Affichages()->AffichageParNom("GRILLE"));

    groupes.ChangerAffichage(dynamic_cast<TAffichageVOK*>(mat->Affichages()->AffichageParNom("B")), &panneau);
    // Clears the tab's selection first, so that the null expected below proves that the call chose
    // nothing. B is shown and is itself in this tab with nature 0, yet nature 0 never counts as a
    // match.
    mat->Affichages()->FixerCourant(nullptr);
    mat->SelectionnerMemeNature();
    EXPECT_EQ(mat->Affichages()->Courant(), nullptr) << "nature 0 : rien";

    // Only the call with true writes the global genre: it stays 255 here and becomes 2 after the
    // next call.
    mat->ActiverGenre(false);
    EXPECT_EQ(GenreOngletCourant, 255);
    mat->ActiverGenre(true);
    EXPECT_EQ(GenreOngletCourant, 2);
    // This tab keeps the start genre 255, so activating it must leave the 2 set by MAT.
    auto* sansGenre = new TOngletVOK(groupes.GroupeVOK("VOK"), "COURS");
    sansGenre->ActiverGenre(true);
    EXPECT_EQ(GenreOngletCourant, 2);
    EXPECT_EQ(groupes.OngletDeGenre("VOK", 2), "MAT");
    // ABS has only a tab of genre 0, so asking for 2 gives an empty identifier, the same answer as
    // for an unknown group.
    EXPECT_EQ(groupes.OngletDeGenre("ABS", 2), "");
    EXPECT_EQ(groupes.OngletDeGenre("XYZ", 0), "");
    // Takes the shown display off the panel while the panel still exists; the panel is a local and
    // goes before the fixture's tree.
    groupes.ChangerAffichage(nullptr, &panneau);
}

TEST_F(GroupesDeTravailTest, CurrentDisplayQueries)
{
    InscrireClasseAffichage("TFicheDeGroupes", [] { return std::make_unique<TFicheDeGroupes>(); });
    Arbre();
    QWidget panneau;
    EXPECT_FALSE(groupes.EstGroupeCourant("VOK"));
    groupes.ChangerAffichage(
        dynamic_cast<TAffichageVOK*>(groupes.GroupeVOK("VOK")->Onglets()->OngletParNom("MAT")->Affichages()->AffichageParNom("A")),
        &panneau);
    EXPECT_TRUE(groupes.EstGroupeCourant("VOK"));
    EXPECT_FALSE(groupes.EstGroupeCourant("ABS"));
    EXPECT_TRUE(groupes.EstOngletCourant("VOK", "MAT"));
    // The group is compared as well as the tab: MAT is the current tab, but not under ABS.
    EXPECT_FALSE(groupes.EstOngletCourant("ABS", "MAT"));
    EXPECT_TRUE(groupes.EstAffichageCourant("VOK", "MAT", "A"));
    EXPECT_FALSE(groupes.EstAffichageCourant("VOK", "MAT", "B"));
    groupes.ChangerAffichage(nullptr, &panneau);
    EXPECT_FALSE(groupes.EstAffichageCourant("VOK", "MAT", "A"));
}

TEST_F(GroupesDeTravailTest, PicturesAreCachedByName)
{
    QImage* image = groupes.ImageAffichage("AffichageListe");
    ASSERT_NE(image, nullptr);
    // The same name must give the same pointer, so a picture is built once and then shared.
    // Callers get a pointer into the cache and must not delete it.
    EXPECT_EQ(groupes.ImageAffichage("AffichageListe"), image);
    EXPECT_NE(groupes.ImageAffichage("AffichageGrille"), image);
    // Three requests have been made so far but with two names, hence two entries.
    EXPECT_EQ(groupes.NombreImages(), 2u);
    EXPECT_NE(groupes.ImageAffichage("PasUneImage"), nullptr) << "une image absente reste vide";
}

// Availability climbs the tree: a display needs a registered form class, a tab needs an available
// display, and a group needs an available tab. The flag passed in reports whether the pass changed
// anything.
TEST_F(GroupesDeTravailTest, DisplaysWithoutFormClassAreNotOffered)
{
    Arbre();
    auto* vide = new TOngletVOK(groupes.GroupeVOK("PREV"), "VIDE");
    (void)vide;
    bool change = false;
    // The form class is not registered at this point, so A and B lose Actif, then MAT, then VOK.
    // Visible is left true: a group that offers nothing is disabled, not hidden.
    groupes.MettreAJourArborescence(change);
    EXPECT_TRUE(change);
    TOnglet* mat = groupes.GroupeVOK("VOK")->Onglets()->OngletParNom("MAT");
    EXPECT_FALSE(mat->Affichages()->AffichageParNom("A")->Actif);
    EXPECT_FALSE(mat->Actif);
    EXPECT_FALSE(groupes.GroupeVOK("VOK")->Actif);
    EXPECT_FALSE(groupes.GroupeVOK("PREV")->Actif) << "un onglet sans affichage";
    EXPECT_FALSE(groupes.GroupeVOK("COUR")->Actif) << "un groupe sans onglet";
    EXPECT_TRUE(groupes.GroupeVOK("VOK")->Visible);
    EXPECT_FALSE(groupes.EstAffichageDisponible("VOK", "MAT", "A"));
    groupes.MettreAJourArborescence(change);
    // A second pass over the same state finds nothing to alter and must write false over the true
    // left by the first.
    EXPECT_FALSE(change);

    InscrireClasseAffichage("TFicheDeGroupes", [] { return std::make_unique<TFicheDeGroupes>(); });
    groupes.MettreAJourArborescence(change);
    EXPECT_TRUE(change);
    EXPECT_TRUE(mat->Affichages()->AffichageParNom("A")->Actif);
    EXPECT_TRUE(groupes.GroupeVOK("VOK")->Actif);
    EXPECT_TRUE(groupes.EstAffichageDisponible("VOK", "MAT", "A"));
    // Empty tab and display identifiers widen the question to the whole group; PREV still fails
    // it, as its one tab has no display.
    EXPECT_TRUE(groupes.EstAffichageDisponible("VOK", "", ""));
    EXPECT_FALSE(groupes.EstAffichageDisponible("VOK", "MAT", "Z"));
    EXPECT_FALSE(groupes.EstAffichageDisponible("PREV", "", ""));

    // A rule still decides for a display that can be built.
    mat->Affichages()->AffichageParNom("B")->OnMiseAJour = [](void* contexte, TObjetAffichage* o, bool& c) {
        const bool visible = static_cast<TContexteMAJArborescence*>(contexte)->BaseChargee;
        // The comparison has to come before the assignment, or the change would never be reported.
        // On the pass with false, B goes from visible to hidden, so c becomes true.
        c = o->Visible != visible;
        o->Visible = o->Actif = visible;
    };
    // The second argument reaches the rule as BaseChargee, so false hides B even though its form
    // class is registered.
    groupes.MettreAJourArborescence(change, false);
    EXPECT_TRUE(change);
    EXPECT_FALSE(mat->Affichages()->AffichageParNom("B")->Visible);
    groupes.MettreAJourArborescence(change, true);
    EXPECT_TRUE(mat->Affichages()->AffichageParNom("B")->Visible);
}

// A workgroup whose current tab offers nothing opens on the first tab that does (the services workgroup's first
// tab has no display built yet), not on a blank page.
TEST_F(GroupesDeTravailTest, AWorkgroupOpensOnItsFirstTabThatOffersADisplay)
{
    InscrireClasseAffichage("TFicheDeGroupes", [] { return std::make_unique<TFicheDeGroupes>(); });
    TGroupeDeTravailVOK* serv = groupes.GroupeVOK("SERV");
    TOngletVOK* onglets[3] = {};
    int32_t i = 0;
    for (const char* nom : {"BILAN", "DISC", "PROF"}) {
        auto* onglet = new TOngletVOK(serv, nom);
        onglet->Genre = 2;
        auto* a = new TAffichageVOK(onglet, "LISTE");
        // Only the third tab names a registered class. Two unavailable tabs come before it, so
        // moving just one step on from the current tab would not be enough.
        a->ClasseFiche = std::string(nom) == "PROF" ? "TFicheDeGroupes" : "TFicheAPasConstruite";
        onglets[i++] = onglet;
    }
    // Makes BILAN current before the pass, so that the pass itself has to move the selection to
    // PROF.
    serv->SousObjets()->FixerCourant(onglets[0]);
    bool change = false;
    groupes.MettreAJourArborescence(change);
    EXPECT_FALSE(onglets[0]->Actif);
    EXPECT_FALSE(onglets[1]->Actif);
    EXPECT_EQ(serv->SousObjets()->Courant(), onglets[2]);
    // A current tab that offers a display stays.
    groupes.MettreAJourArborescence(change);
    EXPECT_EQ(serv->SousObjets()->Courant(), onglets[2]);
}

// ---- the settings element ----

TEST_F(GroupesDeTravailTest, SettingsElementIsWrittenAsTheFileHoldsIt)
{
    groupes.GroupeVOK("VOK")->FixerJeuxCouleurs(JeuxCouleursPredefinis()[5]);
    TDocumentXML document;
    TNoeudXML racine = document.CreerDocumentElement("GROUPESDETRAVAIL");
    // A null return means success; otherwise the call returns an error object, as reading does.
    ASSERT_EQ(groupes.EcrireXML(racine), nullptr);
    EXPECT_EQ(racine.Attribut("AFFICHAGEENGRIS").value_or(""), "false");
    const std::vector<TNoeudXML> fils = racine.Fils();
    // One element for the window's colours and nine for the groups. The window comes first, so a
    // group's number is also its position here: VOK, number 3, is fils[3].
    ASSERT_EQ(fils.size(), 10u);
    EXPECT_EQ(fils[0].Nom(), "JEUCOULEURSFENETRE");
    EXPECT_EQ(fils[3].Nom(), "GROUPEDETRAVAIL");
    EXPECT_EQ(fils[3].Attribut("ID").value_or(""), "VOK");
    TNoeudXML jeu = fils[3].Fils("JEUCOULEURS");
    ASSERT_TRUE(jeu);
    const std::vector<TNoeudXML> couleurs = jeu.Fils();
    ASSERT_EQ(couleurs.size(), 7u);
    const char* noms[] = {"SOMBRE", "FONCEE", "MOYEN2", "MOYEN1", "CLAIRE", "LEGERE", "LIGHT"};
    const TJeuxCouleurs& iris = JeuxCouleursPredefinis()[5];
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(couleurs[i].Nom(), "COULEUR");
        EXPECT_EQ(couleurs[i].Attribut("NOM").value_or(""), noms[i]);
        char attendu[16];
        // The file lists the colours from darkest to lightest, the array from lightest to darkest,
        // hence 6 - i: SOMBRE at position 0 is entry 6 and LIGHT at position 6 is entry 0.
        std::snprintf(attendu, sizeof attendu, "%x", static_cast<unsigned>(iris.Couleurs[6 - i]));
        EXPECT_EQ(couleurs[i].Attribut("TCOLOR").value_or(""), attendu);
    }
    // Iris' darkest colour, 2A368C in red-green-blue, is stored blue-green-red without padding.
    EXPECT_EQ(couleurs[0].Attribut("TCOLOR").value_or(""), "8c362a");

    // Written and read back: the same colours.
    TGroupesDeTravailVOK relus;
    // The second tree starts with the default sets, VOK with Caramel, so finding Iris there proves
    // that it was read from the element.
    relus.CreerGroupesDeTravail(false);
    ASSERT_EQ(relus.LireXML(racine), nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dynamic_cast<TGroupeDeTravailVOK*>(relus.Element(i))->JeuxCouleursPropres(),
                  dynamic_cast<TGroupeDeTravailVOK*>(groupes.Element(i))->JeuxCouleursPropres());
}

TEST_F(GroupesDeTravailTest, SettingsElementReading)
{
    const TJeuxCouleurs& iris = JeuxCouleursPredefinis()[5];
    // Builds a colour set as text, in array order from light to dark, the reverse of the order in
    // which it is written. Its children are named C, not COULEUR, so reading must go by the NOM
    // attribute.
    const auto jeu = [&](const TJeuxCouleurs& j, bool majuscules, std::string nom = "JEUCOULEURS") {
        std::string texte = "<" + nom + ">";
        const char* noms[] = {"LIGHT", "LEGERE", "CLAIRE", "MOYEN1", "MOYEN2", "FONCEE", "SOMBRE"};
        for (int i = 0; i < 7; ++i) {
            char valeur[16];
            std::snprintf(valeur, sizeof valeur, majuscules ? "%X" : "%x", static_cast<unsigned>(j.Couleurs[static_cast<size_t>(i)]));
            texte += std::string("<C NOM=\"") + noms[i] + "\" TCOLOR=\"" + valeur + "\"/>";
        }
        return texte + "</" + nom + ">";
    };
    TJeuxCouleurs inconnu = iris;
    // One altered colour is enough for the set to match no predefined one. Reading then ignores it
    // without an error, and PREV keeps Olive.
    inconnu.Couleurs[0] = 0x123456;
    // The order of the elements matters. The unknown element and the unknown group XYZ are passed
    // over, and VOK and the window are read. ABS, which has no colour set, then raises the error,
    // so the set given for CONS is never reached.
    const std::string texte = "<GROUPESDETRAVAIL AFFICHAGEENGRIS=\"true\">"
                              "<AUTRE/>"
                              "<GROUPEDETRAVAIL ID=\"PREV\">" + jeu(inconnu, false) + "</GROUPEDETRAVAIL>"
                              "<GROUPEDETRAVAIL ID=\"XYZ\"/>"
                              "<GROUPEDETRAVAIL ID=\"VOK\">" + jeu(iris, true) + "</GROUPEDETRAVAIL>" +
                              jeu(JeuxCouleursPredefinis()[6], false, "JEUCOULEURSFENETRE") +
                              "<GROUPEDETRAVAIL ID=\"ABS\"/>"
                              "<GROUPEDETRAVAIL ID=\"CONS\">" + jeu(iris, false) + "</GROUPEDETRAVAIL>"
                              "</GROUPESDETRAVAIL>";
    TDocumentXML document;
    document.ChargerTexte(texte);
    // The returned error belongs to the caller, so the unique_ptr frees it.
    std::unique_ptr<TErreurStatut> erreur(groupes.LireXML(document.DocumentElement()));
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Message, "XML PARAM Noeud Jeux de couleur de Groupe de travail introuvable");
    EXPECT_EQ(erreur->Statut, 8);
    EXPECT_TRUE(groupes.AffichageEnGris);
    EXPECT_TRUE(AffichageEnGris()) << "les fiches habillées lisent le même drapeau";
    EXPECT_EQ(groupes.GroupeVOK("PREV")->JeuxCouleursPropres().Nom, "Olive") << "jeu inconnu ignoré";
    // Read while the grey display is on: the own set written is read back (it was lost at each restart in grey).
    EXPECT_EQ(groupes.GroupeVOK("VOK")->JeuxCouleursPropres().Nom, "Iris");
    EXPECT_EQ(groupes.GroupeVOK("VOK")->JeuxCouleurs().Nom, "Souris");
    EXPECT_EQ(groupes.JeuxCouleursFenetre().Nom, "Menthe");
    EXPECT_EQ(groupes.GroupeVOK("CONS")->JeuxCouleursPropres().Nom, "Menthe") << "la lecture s'est arrêtée avant";

    // Switched off first, so that the check after reading shows that a value other than "true",
    // here "oui", does not turn grey on.
    groupes.AffichageEnGris = false;
    TDocumentXML sansGris;
    sansGris.ChargerTexte("<GROUPESDETRAVAIL AFFICHAGEENGRIS=\"oui\"><GROUPEDETRAVAIL ID=\"VOK\">" + jeu(iris, true) +
                          "</GROUPEDETRAVAIL></GROUPESDETRAVAIL>");
    EXPECT_EQ(groupes.LireXML(sansGris.DocumentElement()), nullptr);
    EXPECT_FALSE(groupes.AffichageEnGris);
    EXPECT_EQ(groupes.GroupeVOK("VOK")->JeuxCouleursPropres().Nom, "Iris") << "TCOLOR lu quelle que soit la casse";
}

// The error of the element reaches the settings file's message, under the program's start-up.
TEST(GroupesDeTravailDansLApplication, TheReadingErrorIsToldByTheSettingsFile)
{
    // Declared before the application, so the test folders and the message recorder are in place
    // when it starts and outlast it.
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    TApplicationVok application;
    application.Demarrer();
    ASSERT_NE(application.GroupesDeTravail(), nullptr);
    EXPECT_EQ(GroupesDeTravailVOK(), application.GroupesDeTravail());
    // Drops whatever was recorded during the start, so the single message counted below comes from
    // reading the file.
    messages.Effacer();
    std::filesystem::create_directories(dossiers.Config());
    // The VOK group has no colour set, which is the case the reader reports as an error; the
    // message expected below carries the same text.
    vok::test::EcrireFichier(dossiers.Config() / "VOK2007.xcfg",
                             R"(<VOK VERSION="13.0.5.7"><GROUPESDETRAVAIL><GROUPEDETRAVAIL ID="VOK"/></GROUPESDETRAVAIL></VOK>)");
    application.LireParametres();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0],
              "Lecture des paramètres de VOK|XML PARAM Noeud Jeux de couleur de Groupe de travail introuvable");

    // Written by the program, then read again: the colours come back.
    application.GroupesDeTravail()->GroupeVOK("ABS")->FixerJeuxCouleurs(JeuxCouleursPredefinis()[17]);
    ASSERT_TRUE(application.EcrireParametres());
    // Puts a different set over the one just saved, so that Fraise, entry 17, can only come back
    // from the file.
    application.GroupesDeTravail()->GroupeVOK("ABS")->FixerJeuxCouleurs(JeuxCouleursPredefinis()[0]);
    messages.Effacer();
    application.LireParametres();
    // The program's own writing has replaced the file that lacked a colour set, so the same
    // reading now raises no message.
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(application.GroupesDeTravail()->GroupeVOK("ABS")->JeuxCouleursPropres().Nom, "Fraise");
    application.Terminer();
    // Ending the application must also withdraw the global pointer, or it would go on pointing at
    // a tree that is no longer in use.
    EXPECT_EQ(GroupesDeTravailVOK(), nullptr);
}

} // namespace
