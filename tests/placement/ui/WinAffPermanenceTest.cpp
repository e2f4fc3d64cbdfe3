/*
 * Checks lists of check boxes built from school regimes and exit regimes, on a panel and in a
 * selection pop-up. The fixture first reduces the regimes to a known set of six and gives them
 * fifteen students, because the number of students decides which boxes get a place on the panel. A
 * test then fills a list with one of the CreerCheckBox functions, lays it out or ticks boxes, and
 * reads the ticks back as record numbers. The pop-up is modal, so its clicks are made by a
 * callback that runs while ChoisirArticles is still waiting.
 */
#include "controls/lists/QxSelec.h"
#include "controls/buttons/QxSkinBouton.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/TablesReference.h"
#include "placement/ui/WinAffPermanence.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// Six regimes: the placeholder and five whose students number 5, 4, 3, 2 and 1, labels of mixed case and
// accents (their label order is not their creation order).
class CasesArticlesTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        const std::pair<const char*, int> regimes[] = {{"Interne", 5}, {"Zèbre", 4}, {"Éleveur", 3},
                                                       {"apprenti", 2}, {"Bénévole", 1}};
        for (const auto& [libelle, eleves] : regimes) {
            const uint32_t r = Regime(libelle);
            // 0 stands for failure in Regime; a fatal failure in SetUp also keeps the test body
            // from running.
            ASSERT_NE(r, 0u) << libelle;
            numeros[libelle] = r;
            for (int i = 0; i < eleves; ++i)
                Eleve(r);
        }
        // The placeholder goes into the map too, otherwise the cleanup below would delete it with
        // the regimes that are not ours.
        numeros[""] = RegimeSansLibelle();
        // Only the placeholder and ours.
        for (uint32_t n : cadre::NumerosDansIndex(TableRegime, 0)) {
            bool notre = false;
            for (const auto& [l, r] : numeros)
                notre = notre || r == n;
            if (!notre) {
                // The deletion acts on the current record, so the record has to be read first.
                ASSERT_TRUE(XiLireArticle(cadre::Handle(TableRegime), n));
                ASSERT_TRUE(SupprimerRegimeCourant(true));
            }
        }
        ASSERT_EQ(NombreRegimes(), 6u);
        panneau.resize(300, 200);
    }
    static uint32_t Regime(const std::string& libelle)
    {
        // Found or created, the regime is the current record afterwards, and the last line reads
        // its number from there. A label used twice therefore gives the same number.
        if (!ChercherRegimeParLibelle(libelle) && !CreerRegime(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableRegime));
    }
    static void Eleve(uint32_t regime)
    {
        // The counter outlives a single test, so names do not repeat within a run: the first SetUp
        // uses ELEVE1 to ELEVE15, the next starts at ELEVE16.
        static int numero = 0;
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "ELEVE" + std::to_string(++numero));
        cadre::Article<TEleve>(TableEleve)->Regime = regime;
        // Every student gets the exit regime without a code; ExitRegimesWeighTheirStudents counts
        // on it.
        cadre::Article<TEleve>(TableEleve)->RegimeSortie = RegimeSortieSansCode();
        EXPECT_TRUE(AjouterEleveCourant());
    }
    static std::vector<std::string> Libelles(const std::vector<TCheckBoxArticle*>& boites)
    {
        std::vector<std::string> l;
        for (const TCheckBoxArticle* b : boites)
            l.push_back(b->LibelleArticle());
        return l;
    }
    // Record number by label, with the placeholder under the empty label.
    std::map<std::string, uint32_t> numeros;
    QWidget panneau;
    // Declared after the panel, so destroyed before it. APanelGoneBeforeItsListTakesItsBoxes
    // covers the opposite order.
    TListeCheckBoxArticles liste;
};

TEST_F(CasesArticlesTest, ThePanelShowsTheMostPopulatedInLabelOrderAndThePopupEveryOne)
{
    CreerCheckBoxRegimes(liste);
    ASSERT_EQ(liste.Nombre(), 6u);
    std::vector<TCheckBoxArticle*> places(4, nullptr);
    liste.Disposer(&panneau, 4, [&](TCheckBoxArticle* b, int32_t position) {
        // The cast turns a negative position into a huge one, so this single check guards the
        // index on both sides.
        ASSERT_LT(size_t(position), places.size());
        places[size_t(position)] = b;
    });
    // Counts 5, 4, 3 and 2 win the four places; Bénévole (1) and the placeholder (0) stay out. A
    // plain byte order would give Interne, Zèbre, apprenti, Éleveur.
    EXPECT_EQ(Libelles(places), (std::vector<std::string>{"apprenti", "Éleveur", "Interne", "Zèbre"}));
    // The test never shows the panel, so isVisible would be false for every box; isVisibleTo tells
    // what would appear if the panel were shown.
    for (TCheckBoxArticle* b : liste.Boites())
        EXPECT_EQ(b->isVisibleTo(&panneau), std::find(places.begin(), places.end(), b) != places.end())
            << b->LibelleArticle();
    EXPECT_EQ(places[0]->Caption().toStdString(), "apprenti");

    // The pop-up: every regime in label order, the placeholder first; cancelled after clicks.
    std::vector<std::string> lignes;
    const int ouvertes = RepondreAuxModales(
        [&] { EXPECT_FALSE(liste.ChoisirArticles(QRect(10, 10, 20, 20), QStringLiteral("Régimes"), 100)); },
        [&](QWidget& modale) {
            auto* selec = qobject_cast<TQxSelec*>(&modale);
            ASSERT_NE(selec, nullptr);
            for (int32_t r = 0; r < selec->NombreLignes(); ++r) {
                TCelluleSelec cellule;
                selec->TexteCellule(0, r, false, cellule);
                lignes.push_back(cellule.Texte);
            }
            // Row 2 is toggled twice and ends as it began; rows 0 and 3 are left ticked, so the
            // cancel has something to discard.
            selec->BasculerCoche(0);
            selec->BasculerCoche(2);
            selec->BasculerCoche(2);
            selec->BasculerCoche(3);
            QTest::mouseClick(selec->BoutonFermer, Qt::LeftButton);
        });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(lignes, (std::vector<std::string>{TraduireCle("FicAffPermanenceEleveAucunRegime"), "apprenti",
                                                 "Bénévole", "Éleveur", "Interne", "Zèbre"}));
    EXPECT_EQ(liste.NombreCoches(), 0);

    // Validated: the toggled rows are checked.
    RepondreAuxModales([&] { EXPECT_TRUE(liste.ChoisirArticles(QRect(10, 10, 20, 20), QStringLiteral("Régimes"), 100)); },
                       [&](QWidget& modale) {
                           auto* selec = qobject_cast<TQxSelec*>(&modale);
                           selec->BasculerCoche(0);
                           selec->BasculerCoche(3);
                           QTest::mouseClick(selec->BoutonValider, Qt::LeftButton);
                       });
    // Row 0 is the placeholder and row 3 is Éleveur, as in the lines listed above.
    EXPECT_EQ(liste.ArticlesCoches(), (std::vector<uint32_t>{numeros[""], numeros["Éleveur"]}));
    EXPECT_EQ(liste.NombreCoches(), 2);
}

TEST_F(CasesArticlesTest, CheckingAnEmptyArrayUnchecksEveryBox)
{
    CreerCheckBoxRegimes(liste);
    liste.CocherArticles({numeros["Interne"], numeros["Zèbre"]});
    EXPECT_EQ(liste.NombreCoches(), 2);
    liste.CocherArticles({});
    EXPECT_EQ(liste.NombreCoches(), 0);
    EXPECT_TRUE(liste.ArticlesCoches().empty());
}

// The boxes belong to the panel they are shown on as well: whichever goes first, each is freed once.
TEST_F(CasesArticlesTest, APanelGoneBeforeItsListTakesItsBoxes)
{
    auto autre = std::make_unique<QWidget>();
    TListeCheckBoxArticles boites;
    CreerCheckBoxRegimes(boites);
    // The empty callback shows that a caller may lay out the boxes without asking for their
    // positions.
    boites.Disposer(autre.get(), 4, {});
    // The panel dies here and the list at the end of the scope. There is nothing to assert: a box
    // freed twice would show as a crash or a memory checker report.
    autre.reset();
}

TEST_F(CasesArticlesTest, ExitRegimesWeighTheirStudents)
{
    ASSERT_TRUE(CreerRegimeSortie("LIB", "Sortie libre"));
    CreerCheckBoxRegimesSortie(liste);
    for (TCheckBoxArticle* b : liste.Boites()) {
        if (CodeRegimeSortie(b->Article()).empty()) {
            EXPECT_EQ(b->LibelleArticle(), TraduireCle("FicAffPermanenceEleveAucunRegimeSortie"));
            // 5 + 4 + 3 + 2 + 1 = 15.
            EXPECT_EQ(b->Poids(), 15u); // every student of the fixture holds the placeholder
            EXPECT_EQ(b->CleTri(), "");
        } else if (CodeRegimeSortie(b->Article()) == "LIB") {
            EXPECT_EQ(b->LibelleArticle(), "LIB - Sortie libre");
            EXPECT_EQ(b->Poids(), 0u);
        }
    }
}

} // namespace
} // namespace vok::test
