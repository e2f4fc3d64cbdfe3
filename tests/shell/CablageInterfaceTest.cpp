#include "framework/base/Crochets.h"
#include "shell/ArbreMenus.h"
#include "shell/TableDesCommandes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/Cablage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// After the core's start-up and the interface's, as the program runs them: every member of every hook
// struct, the interface's and the core's, is filled or waits for a unit not built yet; a member the core
// leaves to the interface is filled by the window unit it names, and no unit replaces another's member
// unless it says it wraps it.
TEST(CablageInterface, EveryHookMemberIsInstalledAtStartOrWaitsForAUnitNotBuilt)
{
    const vok::test::BilanCablage bilan = vok::test::VerifierCablage(true);
    for (const std::string& faute : bilan.Fautes)
        ADD_FAILURE() << faute;
    // The interface's own structs are there beside the core's.
    const std::vector<MembreCrochet> membres = MembresDesCrochetsInscrits();
    EXPECT_TRUE(std::any_of(membres.begin(), membres.end(),
                            [](const MembreCrochet& m) { return m.Nom.starts_with("CrochetsDeFicheArrondie()."); }));
}

// Every command of the main menus has its entry in the command table once the unit that enters it exists;
// until then it is listed here with that unit, as the hooks still waiting are. An entry whose hooks are
// not all set yet is listed too (its hooks say who fills them).
TEST(CablageInterface, EveryMenuCommandHasItsEntryOrWaitsForTheUnitThatEntersIt)
{
    std::map<std::string, std::vector<std::string>> enAttente, sousCondition;
    const std::vector<MembreCrochet> membres = MembresDesCrochetsInscrits();
    size_t commandes = 0;
    for (const TDefinitionElementMenu& d : ArbreDesMenus()) {
        if (d.Unite == ucAucune)
            continue;
        ++commandes;
        const TUniteDesCommandes unite = UniteDesCommandes(d.Unite);
        ASSERT_NE(unite.Unite, nullptr) << d.Nom;
        const std::string qui = std::string(unite.Unite) + ", " + unite.Qui;
        if (TableDesCommandes().Commande(d.Nom) == nullptr) {
            if (!vok::test::UnitePossible(unite.Unite))
                ADD_FAILURE() << d.Nom << " attend src/" << unite.Unite << ", où aucune unité ne viendra";
            else if (vok::test::UniteExiste(unite.Unite))
                ADD_FAILURE() << d.Nom << " n'a pas d'entrée dans la table des commandes alors que " << unite.Unite
                              << " existe : l'inscrire au démarrage";
            else
                enAttente[qui].push_back(d.Nom);
        } else if (!TableDesCommandes().Disponible(d.Nom)) {
            // Listed under the units its entry names, then under those its hooks wait for; a command greyed by
            // design under its condition; anything else is greyed for no known reason.
            std::vector<const AttenteCrochet*> attentes = TableDesCommandes().Attentes(d.Nom);
            const TDisponibiliteCommande& disponible = TableDesCommandes().Commande(d.Nom)->Disponible;
            for (const void* adresse : disponible.Crochets) {
                const auto membre = std::find_if(membres.begin(), membres.end(),
                                                 [adresse](const MembreCrochet& m) { return m.Adresse == adresse; });
                if (membre == membres.end())
                    ADD_FAILURE() << d.Nom << " lit un crochet qu'aucune structure inscrite ne contient";
                else if (!membre->Rempli && membre->Attente != nullptr)
                    attentes.push_back(membre->Attente);
            }
            for (const AttenteCrochet* attente : attentes) {
                std::vector<std::string>& noms =
                    enAttente[std::string(attente->Unite != nullptr ? attente->Unite : "") + ", " +
                              attente->Qui + " (crochets)"];
                if (noms.empty() || noms.back() != d.Nom)
                    noms.push_back(d.Nom);
            }
            if (attentes.empty() && disponible.Condition != nullptr)
                sousCondition[disponible.Condition].push_back(d.Nom);
            else if (attentes.empty())
                ADD_FAILURE() << d.Nom << " est grisée sans attendre d'unité ni dire sa condition";
        }
    }
    EXPECT_GT(commandes, 400u);
    for (const auto& [qui, noms] : enAttente) {
        std::cout << "commandes indisponibles (" << noms.size() << ") en attente de " << qui << " :";
        for (const std::string& nom : noms)
            std::cout << " " << nom;
        std::cout << "\n";
    }
    for (const auto& [condition, noms] : sousCondition) {
        std::cout << "commandes grisées par leur condition (" << condition << ") :";
        for (const std::string& nom : noms)
            std::cout << " " << nom;
        std::cout << "\n";
    }
}

// The display classes that the workgroups' trees name: each has its factory once its unit exists; until
// then it is listed with that unit, and its display stays disabled.
TEST(CablageInterface, EveryDisplayClassHasItsFactoryOrWaitsForItsUnit)
{
    for (const TClasseAffichageAttendue& c : ClassesAffichageEnAttente()) {
        if (!vok::test::UnitePossible(c.Unite))
            ADD_FAILURE() << c.Nom << " attend src/" << c.Unite << ", où aucune unité ne viendra";
        else if (vok::test::UniteExiste(c.Unite))
            ADD_FAILURE() << c.Nom << " n'a pas de fabrique alors que " << c.Unite
                          << " existe : l'inscrire avec InscrireClasseAffichage au démarrage";
        else
            std::cout << "classe d'affichage " << c.Nom << " en attente de " << c.Unite << ", " << c.Qui << "\n";
    }
    // What the listing relies on: a declared class leaves the list once its factory is entered.
    DeclarerClasseAffichageAttendue("TFicheDeCablage", "lists/ui/", "les listes");
    ASSERT_FALSE(ClassesAffichageEnAttente().empty());
    EXPECT_EQ(ClassesAffichageEnAttente().back().Nom, "TFicheDeCablage");
    InscrireClasseAffichage("TFicheDeCablage", [] { return std::unique_ptr<QWidget>(); });
    for (const TClasseAffichageAttendue& c : ClassesAffichageEnAttente())
        EXPECT_NE(c.Nom, "TFicheDeCablage");
    RetirerClasseAffichage("TFicheDeCablage");
    OublierClasseAffichageAttendue("TFicheDeCablage");
}

} // namespace
