/*
 * Checks the table of displays kept per genre, the titles of a display form and the refresh that
 * goes out to lists and forms. Each genre has an entry holding a display, a selection and a
 * converter; these entries are global, so every test changes shared state and the fixture frees
 * the selections afterwards. The refresh test puts a recording list in one entry and opens a
 * recording form through the workgroups, then reads which of the two was called and with what.
 */
#include "controls/edits/Saisies.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "controls/lists/FormAffichageVOK.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <string>
#include <vector>

namespace {

// A list window of a later subsystem: what refreshes it asks.
class TListeActualisee : public TAffichageListeParDefaut {
public:
    std::vector<std::pair<bool, bool>> Appels;  // (argument, refresh mode)
    // The mode is a global read during the call, because ActualiserAffichages gives it back its
    // value before returning.
    void Actualiser(bool argument) override { Appels.emplace_back(argument, ModeActualisation); }
};

class TFicheActualisee : public TFormAffichageVOK {
public:
    // The child widget belongs to the form through Qt's parent link and is freed with it.
    TFicheActualisee() { new QWidget(this); }
    void Actualiser(int32_t argument) override { Arguments.push_back(argument); }
    // Static because the form is built by the maker registered under its class name and the test
    // holds no pointer to it. The vector outlives each form, so a test clears it first.
    static inline std::vector<int32_t> Arguments;
};

// The end-of-entry hook is registered for the whole process and can run after the test that
// installed it has returned, so it works on globals and captures nothing.
bool GEntreeOuverteAffichages = false;
int GFinsEntreeAffichages = 0;

class WinAffichageTest : public ::testing::Test {
protected:
    void TearDown() override { LibererSelectionsParGenre(); }
};

TEST_F(WinAffichageTest, TheStandingEntryAnswersNothing)
{
    for (uint8_t genre = 0; genre < NombreGenresAffichage; ++genre) {
        SCOPED_TRACE(genre);
        TypeInfosListe& infos = InfosGenre(genre);
        ASSERT_NE(infos.Affichage, nullptr);
        EXPECT_EQ(infos.Affichage, infos.SecondAffichage);
        EXPECT_EQ(infos.Affichage->Liste(), nullptr);
        // The outputs start at 9, and further down at 5, so that a call leaving them untouched
        // gives a sum of 27 or 20 and fails.
        int32_t t = 9, a = 9, s = 9;
        infos.Affichage->Compteurs(t, a, s);
        EXPECT_EQ(t + a + s, 0);
        std::vector<uint32_t> elements{1, 2};
        EXPECT_EQ(infos.Affichage->ElementsSelectionnes(elements), 0);
        EXPECT_TRUE(elements.empty());
        elements = {3};
        EXPECT_EQ(infos.Affichage->TousLesElements(elements), 0);
        EXPECT_TRUE(elements.empty());
        uint32_t r1 = 5, r2 = 5;
        uint8_t g1 = 5, g2 = 5;
        EXPECT_FALSE(infos.Affichage->LocaliserElement(7, r1, g1, r2, g2));
        EXPECT_EQ(r1 + r2 + g1 + g2, 0u);
        EXPECT_FALSE(infos.Affichage->ActualisationBloquee());
        EXPECT_FALSE(LocaliserPremierSelectionne(genre));
    }
    EXPECT_FALSE(ToutEstSelectionne());
    // An element is really selected here, so the refusal below comes from the display and not from
    // an empty selection.
    AjouterDansListeTrieeSansDoublon(4, InfosGenre(2).Selection);
    EXPECT_FALSE(LocaliserPremierSelectionne(2)) << "la liste d'attente ne trouve rien";
    ViderSelectionGenre(2);
    EXPECT_EQ(InfosGenre(2).Selection.Nombre, 0u);
}

TEST_F(WinAffichageTest, ConvertedSelection)
{
    // The class list's converter, which the start-up installs, gives way to the test's for its life.
    vok::test::GardeValeur<TConvertisseurElement> convertisseur(InfosGenre(3).ConvertisseurElement, nullptr);
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // The 9 placed in the output shows that the list is emptied even when the conversion cannot be
    // done.
    AjouterDansListeTrieeSansDoublon(9, liste);
    EXPECT_FALSE(ElementsSelectionnesConvertis(3, liste)) << "sans convertisseur";
    EXPECT_EQ(liste.Nombre, 0u);

    // This converter divides by ten and refuses 99, which gives the test both duplicates and a
    // failure to work with.
    InfosGenre(3).ConvertisseurElement = [](uint32_t e, uint32_t& c, uint32_t&, uint32_t&, uint32_t&) {
        c = e / 10;
        return e != 99;
    };
    EXPECT_TRUE(ElementsSelectionnesConvertis(3, liste)) << "sélection vide";
    EXPECT_EQ(liste.Nombre, 0u);
    // 31 and 35 both become 3 and 12 becomes 1, so three selected elements give the sorted list 1,
    // 3.
    for (uint32_t e : {31u, 12u, 35u})
        AjouterDansListeTrieeSansDoublon(e, InfosGenre(3).Selection);
    EXPECT_TRUE(ElementsSelectionnesConvertis(3, liste));
    ASSERT_EQ(liste.Nombre, 2u);
    EXPECT_EQ(liste.Elements[0], 1u);
    EXPECT_EQ(liste.Elements[1], 3u);
    // One refused element makes the whole answer false, but the elements already converted stay in
    // the list: still 1 and 3, without the 9 that 99 would have given.
    AjouterDansListeTrieeSansDoublon(99, InfosGenre(3).Selection);
    EXPECT_FALSE(ElementsSelectionnesConvertis(3, liste)) << "une conversion manquée";
    EXPECT_EQ(liste.Nombre, 2u);
    LibererListeCardinaux(liste);
}

TEST_F(WinAffichageTest, ResourceGenresToDisplayGenres)
{
    // The resource genres 2 and 3 share the display genre 3; 5 and 255, which have no display
    // genre of their own, give 0.
    const std::pair<uint8_t, uint8_t> cas[] = {{0, 2}, {1, 5}, {2, 3}, {3, 3}, {4, 6}, {5, 0}, {255, 0}};
    for (const auto& [ressource, affichage] : cas)
        EXPECT_EQ(GenreAffichageDeRessource(ressource), affichage) << int(ressource);
}

TEST_F(WinAffichageTest, TitlesOfADisplay)
{
    TGroupesDeTravailVOK groupes;
    groupes.CreerGroupesDeTravail(false);
    auto* a = new TAffichageVOK(new TOngletVOK(groupes.GroupeVOK("VOK"), "PROF"), "LISTE");
    a->Libelle = "Liste";
    TFormAffichageVOK fiche;
    EXPECT_EQ(fiche.TitreAffichage("Dupont", 1, "professeurs"), "Dupont - ") << "sans affichage, titre vide";
    fiche.Affichage = a;
    EXPECT_EQ(fiche.TitreAffichage("Dupont", 1, "professeurs"), "Dupont - Liste");
    EXPECT_EQ(fiche.TitreAffichage("", 1, "professeurs"), "Liste");
    // The prefix depends on the count: the name for one element, the count and the plural for
    // three, nothing for zero. An empty name also leaves the label alone.
    EXPECT_EQ(fiche.TitreAffichage("Dupont", 3, "professeurs"), "3 professeurs - Liste");
    EXPECT_EQ(fiche.TitreAffichage("Dupont", 0, "professeurs"), "Liste");

    // For the genre 5, parts and classes are added up as components: 1 part and 2 classes give 3
    // composantes. With Nombre at 4 the single group counted is passed over and the title says 4
    // groupes. The unknown resource 9 has an empty name, hence the two spaces after the 2.
    const struct {
        int32_t Genre;
        uint8_t Ressource;
        int32_t Groupes, Parties, Classes, Nombre;
        std::string Attendu;
    } cas[] = {
        {5, 1, 0, 0, 1, 1, "1 composante - Liste"},
        {5, 1, 2, 1, 2, 1, "2 groupes, 3 composantes - Liste"},
        {5, 1, 1, 0, 0, 4, "4 groupes - Liste"},
        {2, 2, 0, 1, 1, 1, "1 classe, 1 partie - Liste"},
        {2, 2, 0, 2, 3, 1, "3 classes, 2 parties - Liste"},
        {2, 0, 0, 0, 3, 3, "3 professeurs - Liste"},
        {2, 4, 0, 0, 0, 2, "2 salles - Liste"},
        {2, 9, 0, 0, 0, 2, "2  - Liste"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(fiche.TitreAvecDecompte(c.Genre, c.Ressource, c.Groupes, c.Parties, c.Classes, c.Nombre), c.Attendu)
            << c.Attendu;
}

TEST_F(WinAffichageTest, ReplacingAnInstanceFreesTheOldOneAtOnce)
{
    QPointer<TFormAffichageVOK> reference;
    auto* premiere = new TFormAffichageVOK;
    premiere->RemplacerInstance(reference);
    EXPECT_EQ(reference, premiere);
    QPointer<TFormAffichageVOK> suivie = premiere;
    // A deletion is already pending when the second form takes the place. The replacement must not
    // wait for it: the tracking pointer is null before any event is processed.
    premiere->deleteLater();
    auto* seconde = new TFormAffichageVOK;
    seconde->RemplacerInstance(reference);
    EXPECT_TRUE(suivie.isNull());
    EXPECT_EQ(reference, seconde);
    // Qt drops the events posted to an object when it is destroyed, so the earlier request finds
    // nothing left to delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A form that replaces itself must survive, otherwise the delete below would free it a second
    // time.
    seconde->RemplacerInstance(reference);
    EXPECT_EQ(reference, seconde);
    delete seconde;
}

TEST_F(WinAffichageTest, RefreshingTheDisplays)
{
    // A static initialised by a lambda runs once per process, so repeating the test does not
    // register the hook again and count each end of entry twice.
    static const bool inscrite = [] {
        InscrireFinEntreeEnCours([](bool) {
            ++GFinsEntreeAffichages;
            return std::exchange(GEntreeOuverteAffichages, false);
        });
        return true;
    }();
    (void)inscrite;
    InscrireClasseAffichage("TFicheActualisee", [] { return std::make_unique<TFicheActualisee>(); });
    TFicheActualisee::Arguments.clear();
    TGroupesDeTravailVOK groupes;
    groupes.CreerGroupesDeTravail(false);
    FixerGroupesDeTravailVOK(&groupes);
    auto* a = new TAffichageVOK(new TOngletVOK(groupes.GroupeVOK("VOK"), "PROF"), "LISTE");
    a->ClasseFiche = "TFicheActualisee";
    a->Genre = 2;
    QWidget panneau;
    groupes.ChangerAffichage(a, &panneau);
    auto liste = std::make_shared<TListeActualisee>();
    InfosGenre(2).Affichage = liste;

    // A secondary base current: nothing, not even the end of the entry.
    GFinsEntreeAffichages = 0;
    GEntreeOuverteAffichages = true;
    // The base number is changed for this one call and put back before the assertions, so a
    // failure cannot leave the secondary base current.
    NumeroBaseCourante = 1;
    ActualiserAffichages(true, false, true, 7);
    NumeroBaseCourante = 0;
    EXPECT_EQ(GFinsEntreeAffichages, 0);
    EXPECT_TRUE(GEntreeOuverteAffichages);
    EXPECT_TRUE(liste->Appels.empty());

    ActualiserAffichages(true, false, true, 7);
    EXPECT_FALSE(GEntreeOuverteAffichages) << "la saisie est terminée";
    ASSERT_EQ(liste->Appels.size(), 1u);
    // The pair holds the argument, then the mode seen during the call: false there, and true again
    // once the call has returned.
    EXPECT_EQ(liste->Appels[0], std::make_pair(true, false));
    EXPECT_TRUE(ModeActualisation) << "le mode revient";
    EXPECT_TRUE(TFicheActualisee::Arguments.empty());

    ActualiserAffichages(false, false, false, 7);
    // The last argument, 7, reaches the form unchanged, whereas the previous call refreshed the
    // list and left the form alone.
    EXPECT_EQ(TFicheActualisee::Arguments, std::vector<int32_t>{7});

    // The kernel's hook: bit 0 the list.
    cadre::CrochetsDuCadreTables().ActualiserAffichages(1);
    EXPECT_EQ(liste->Appels.size(), 2u);
    cadre::CrochetsDuCadreTables().ActualiserAffichages(0);
    EXPECT_EQ(TFicheActualisee::Arguments.size(), 2u);

    // The display is closed while its panel and the workgroups still exist; only then are the
    // global pointer and the registered class withdrawn.
    groupes.ChangerAffichage(nullptr, &panneau);
    FixerGroupesDeTravailVOK(nullptr);
    RetirerClasseAffichage("TFicheActualisee");
}

} // namespace
