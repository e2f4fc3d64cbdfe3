/*
 * Checks how the students selected in the meetings list decide which guardian the parents tab
 * shows, and how that tab arranges its pages for the choice. The fixture builds one session with
 * its students and guardians and answers the display hooks itself. A test writes a selection, runs
 * the list's handler or the tab's refresh, then reads AffichagesRencontres().Onglet, through which
 * the list and the tab share the choice. Selections, hooks and the current session are global, so
 * each test starts from what SetUp puts there.
 */
#include "meetings/BaseRencontres.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffEleve.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ui/FicheAffIndisponibiliteRencontre.h"
#include "meetings/ui/FicheAffichageOngletResponsable.h"
#include "meetings/ui/FicheEleveRencontre.h"
#include "support/EleveDeTest.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_responsables_rencontre {

namespace GA = GenreAffichageRencontres;
namespace OR = OngletResponsable;

// The session of 3A: DURAND (two guardians) and PETIT (none), and MARTIN who meets BERNARD of 4B.
class ResponsablesRencontreTest : public vok::test::BaseRencontres {
protected:
    ResponsablesRencontreTest() : BaseRencontres(38) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return GA::Eleves; });
        // The shell's current display of the parents tab.
        Installer(CrochetsDesAffichages().EstAffichageCourant,
                  [this](const std::string& g, const std::string& o, const std::string& a) {
                      // The member is read at each call, so a test changes the current display by
                      // assigning affichage, without installing the hook again.
                      return g == "RENC" && o == "PARELE" && a == affichage;
                  });
        Installer(AffichagesRencontres().Onglet, OR::Eleve);
        session = Session("Réunion");
        SessionRencontreCourante() = session;
        const uint32_t troisieme = Classe("3A");
        ASSERT_TRUE(CreerRelationClasseSession(troisieme, session));
        durand = vok::test::AjouterEleveDeTest("DURAND", "Léa", troisieme);
        petit = vok::test::AjouterEleveDeTest("PETIT", "Tom", troisieme);
        bernard = vok::test::AjouterEleveDeTest("BERNARD", "Luc", Classe("4B"));
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        // The order counts: pere is the first guardian and mere the second, and the tab's pages
        // follow it. PETIT is given none, which is what turns his row red.
        Gardiens(durand, pere, mere);
        Gardiens(bernard, Responsable("BERNARD"), 0);
        // 4B has no relation with the session, so this meeting is what brings BERNARD into the
        // list.
        Rencontre(session, bernard, Professeur("MARTIN"));
    }
    void TearDown() override
    {
        // The forms go before the base fixture closes what they read, and the list goes before the
        // widget it was integrated into: a Qt parent deletes its children, so the host has to
        // outlive the list.
        onglet.reset();
        liste.reset();
        hote.reset();
        ViderSelectionGenre(GA::Eleves);
        BaseRencontres::TearDown();
    }
    // Replaces the whole selection, in both lists of the genre. The insertion sorts and drops
    // duplicates, so the order of the argument does not matter, and an empty vector leaves nothing
    // selected.
    static void Selectionner(const std::vector<uint32_t>& eleves)
    {
        ViderSelectionGenre(GA::Eleves);
        for (uint32_t e : eleves) {
            AjouterDansListeTrieeSansDoublon(e, InfosGenre(GA::Eleves).Selection);
            AjouterDansListeTrieeSansDoublon(e, InfosGenre(GA::Eleves).ASelectionner);
        }
    }
    // Meant for one call per test: the host is replaced first, and a list from an earlier call
    // would still be attached to it.
    TFicheEleveRencontre& Liste()
    {
        hote = std::make_unique<QWidget>();
        hote->resize(300, 500);
        liste = std::make_unique<TFicheEleveRencontre>();
        liste->Integrer(hote.get(), 4);
        return *liste;
    }
    // Select the students before calling this: the tab returned has already been entered, and its
    // layout and message follow the selection found then.
    TFicheAffichageOngletResponsable& Onglet()
    {
        onglet.reset();
        // The class the parents tab's unavailabilities display makes.
        std::unique_ptr<QWidget> cree = CreerClasseAffichage("TFicheAffichageOngletDisponibiliteResponsable");
        auto* fiche = qobject_cast<TFicheAffichageOngletResponsable*>(cree.get());
        EXPECT_NE(fiche, nullptr);
        // Ownership moves from cree to onglet; without the release both pointers would delete the
        // same widget.
        cree.release();
        onglet.reset(fiche);
        TRectangleAffichage r;
        r.Droite = 600;
        r.Bas = 500;
        onglet->Placer(TypeTailleAffichage{}, r);
        onglet->Entrer();
        return *onglet;
    }

    std::string affichage = "INDISPO";
    uint32_t session = 0, durand = 0, petit = 0, bernard = 0, pere = 0, mere = 0;
    // Declared host first, since members are destroyed in reverse order, the same order as in
    // TearDown.
    std::unique_ptr<QWidget> hote;
    std::unique_ptr<TFicheEleveRencontre> liste;
    std::unique_ptr<TFicheAffichageOngletResponsable> onglet;
};

TEST_F(ResponsablesRencontreTest, TheListHoldsTheSessionsStudentsAndNamesInRedThoseWithoutGuardian)
{
    TFicheEleveRencontre& l = Liste();
    EXPECT_TRUE(EleveRencontreIntegree());
    const std::vector<uint32_t> eleves = ElevesDesLignes();
    // BERNARD was created last and comes first: the rows follow the names, not the record numbers.
    EXPECT_EQ(std::vector<uint32_t>(eleves.begin(), eleves.end()), (std::vector<uint32_t>{bernard, durand, petit}));
    // The rows' red flags: PETIT alone.
    for (uint32_t position = 1; position <= NombreLignesEleves(); ++position) {
        // Positions start at 1, and the access makes LignesEleves point to the row that the next
        // check reads.
        ASSERT_TRUE(AccederLigneEleve(position));
        EXPECT_EQ(LignesEleves->Rouge != 0, LignesEleves->Eleve == petit) << position;
    }
    EXPECT_TRUE(ElevesSansResponsableDansListe());
    EXPECT_EQ(l.Liste()->NombreColonnes(), 3);
    l.Vider();
    EXPECT_FALSE(EleveRencontreIntegree());
    EXPECT_FALSE(ElevesSansResponsableDansListe());
}

TEST_F(ResponsablesRencontreTest, TheSelectionDecidesWhichGuardianTheDisplaysShow)
{
    // separes and marque2 are written on DURAND's record before the selection is made; choix is
    // the tab expected afterwards.
    struct Cas {
        const char* affichage;
        std::vector<uint32_t> eleves;
        bool separes, marque2;
        uint8_t choix;
    };
    const std::vector<Cas> cas{
        // Two students: the students as a whole.
        {"INDISPO", {durand, petit}, true, false, OR::Eleve},
        // Met apart: the first guardian, the second when only his mark is set.
        {"DESI", {durand}, true, false, OR::Premier},
        {"DESI", {durand}, true, true, OR::Second},
        // Met together: one in the wishes, the first in the unavailabilities unless they have the same children.
        {"DESI", {durand}, false, false, OR::Eleve},
        {"INDISPO", {durand}, false, false, OR::Eleve},
        {"VOK", {bernard}, false, false, OR::Eleve},
    };
    TFicheEleveRencontre& l = Liste();
    for (const Cas& c : cas) {
        affichage = c.affichage;
        // The search makes DURAND's record current, and the two changes below write to the current
        // record, so it has to come first. BERNARD's own record is left as SetUp made it.
        ASSERT_TRUE(ChercherResponsablesEleve(durand));
        ASSERT_TRUE(ModifierRencontresSepareesCourant(c.separes));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(c.marque2));
        // Cleared so that the choice left by the previous case cannot pass for this one's.
        AffichagesRencontres().Onglet = 0;
        Selectionner(c.eleves);
        l.EcrireSelection(InfosGenre(GA::Eleves).Selection);
        // The handler is run by hand once the rows are selected. With DURAND alone in DESI, met
        // apart and the second mark set, it leaves OR::Second.
        l.ListeElevesSurSelection();
        EXPECT_EQ(AffichagesRencontres().Onglet, c.choix) << c.affichage << " " << c.eleves.size() << " " << c.separes;
    }
    // Nothing selected: the students as a whole.
    AffichagesRencontres().Onglet = 0;
    Selectionner({});
    l.EcrireSelection(InfosGenre(GA::Eleves).Selection);
    l.ListeElevesSurSelection();
    EXPECT_EQ(AffichagesRencontres().Onglet, OR::Eleve);
}

TEST_F(ResponsablesRencontreTest, TheGuardianTabsHostTheDisplayInOnePagePerGuardianMetApart)
{
    // Two students: no pages, the hosted form fills the main panel.
    Selectionner({durand, petit});
    TFicheAffichageOngletResponsable& o = Onglet();
    ASSERT_NE(o.FicheHebergee(), nullptr);
    // The tab is never shown here, so isVisible would be false for every child; isHidden tells
    // what was hidden on purpose.
    EXPECT_TRUE(o.PageControl->isHidden());
    EXPECT_EQ(o.Place(), o.PanelAffichage);
    EXPECT_EQ(o.FicheHebergee()->ControleHeberge()->parentWidget(), o.PanelAffichage);
    EXPECT_EQ(o.FicheHebergee()->ControleHeberge()->size(), o.PanelAffichage->size());
    // DURAND's guardians met apart, the first shown: two pages named after them.
    ASSERT_TRUE(ChercherResponsablesEleve(durand));
    ASSERT_TRUE(ModifierRencontresSepareesCourant(true));
    Selectionner({durand});
    AffichagesRencontres().Onglet = OR::Premier;
    // The refresh rereads the selection and the tab choice, both changed since the tab was
    // entered.
    o.Actualiser(0);
    ASSERT_FALSE(o.PageControl->isHidden());
    EXPECT_EQ(o.PageControl->tabText(0).toStdString(), NomCompletResponsable(pere));
    EXPECT_EQ(o.PageControl->tabText(1).toStdString(), NomCompletResponsable(mere));
    EXPECT_EQ(o.FicheHebergee()->ControleHeberge()->parentWidget(), o.PanelResponsable1);
    auto* grille = qobject_cast<TFicheAffIndisponibiliteRencontre*>(o.FicheHebergee());
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->Elements(), std::vector<uint32_t>{pere});
    // The second page: the second guardian, the form moved there.
    o.PageControl->setCurrentIndex(1);
    EXPECT_EQ(AffichagesRencontres().Onglet, OR::Second);
    EXPECT_EQ(o.FicheHebergee()->ControleHeberge()->parentWidget(), o.PanelResponsable2);
    // The form was moved and not made again, so grille still points to it and now holds the second
    // guardian.
    EXPECT_EQ(grille->Elements(), std::vector<uint32_t>{mere});
    o.Sortir();
    EXPECT_EQ(o.FicheHebergee(), nullptr);
}

TEST_F(ResponsablesRencontreTest, AStudentOfTheListWithoutGuardianGivesTheTabsTheTwoLineMessage)
{
    // The list has to be integrated, with PETIT in it, for the tab to know of a student without
    // guardian; with no list that flag is false.
    Liste();
    Selectionner({});
    TFicheAffichageOngletResponsable& o = Onglet();
    EXPECT_EQ(o.LabelSansSelection->text().toStdString(),
              TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\r\n" +
                  TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec2"));
}

} // namespace test_responsables_rencontre
