// Looking changes nothing: every display of every workgroup shown in turn on the example school, each page of
// its page controls looked at, a teacher without information chosen in the lists; the base is not marked
// modified by any of them, nor does any table gain or lose a record.

#include "controls/lists/WinAffichage.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/files/VclFichi.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinAffProfesseur.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/FicTestsAffichage.h"

#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace affichages_sans_modification {

using namespace vok::test;

class AffichagesSansModification : public EcoleExempleDemarree {
protected:
    // The first teacher without information, alone selected and current, as after a click on his row.
    static void ChoisirProfesseurSansFiche()
    {
        uint32_t choisi = 0;
        ParcourirProfesseurs(0, [&] {
            if (!NomProfesseurCourant().empty() && !ChercherInfosProfesseurDeProfesseur(ProfesseurCourant()))
                choisi = ProfesseurCourant();
            return choisi != 0;
        });
        ASSERT_NE(choisi, 0u) << "l'exemple a un professeur sans fiche";
        TListeCardinaux& s = InfosGenre(2).Selection;
        ReinitialiserListeCardinaux(s);
        AjouterDansListeTrieeSansDoublon(choisi, s);
        ASSERT_TRUE(RendreProfesseurCourant(choisi));
    }
    // Whether showing the base marked it modified; the mark cleared for the next look.
    static bool MarqueeModifiee()
    {
        const bool modifiee = EntreeFichierBase(0).Modifie() || ToutesBasesModifiees;
        EntreeFichierBase(0).SetModifie(false);
        ToutesBasesModifiees = false;
        return modifiee;
    }
    // The records of each table of the base, by its name: a placeholder record made by looking shows here even
    // when nothing marked the base.
    static std::map<std::string, uint32_t> Comptes()
    {
        std::map<std::string, uint32_t> comptes;
        const TNetBase* base = BaseCourante();
        for (int32_t i = 1; base != nullptr && i <= base->NombreTables(); ++i)
            if (const TNetXi* table = base->Table(i); table != nullptr && table->LireHandle)
                if (void* handle = table->LireHandle())
                    comptes[table->Nom] = XiNombreArticles(handle);
        return comptes;
    }
};

TEST_F(AffichagesSansModification, ShowingEveryDisplayAndItsPagesLeavesTheBaseUnmodified)
{
    ASSERT_FALSE(EntreeFichierBase(0).Modifie());
    const std::vector<std::string> chemins = TestsAffichage::AffichagesActifs();
    ASSERT_GT(chemins.size(), 30u);
    std::vector<std::string> modifiants;
    const std::map<std::string, uint32_t> comptes = Comptes();
    ASSERT_FALSE(comptes.empty());
    for (const std::string& chemin : chemins) {
        ChoisirProfesseurSansFiche();
        Afficher(chemin);
        if (MarqueeModifiee() || Comptes() != comptes)
            modifiants.push_back(chemin);
        for (QTabWidget* onglets : ecran->findChildren<QTabWidget*>()) {
            if (!onglets->isVisible())
                continue;
            for (int32_t i = 0; i < onglets->count(); ++i) {
                onglets->setCurrentIndex(i);
                TraiterEvenementsAffichages();
                if (MarqueeModifiee() || Comptes() != comptes)
                    modifiants.push_back(chemin + " page " + std::to_string(i));
            }
        }
    }
    EXPECT_TRUE(modifiants.empty()) << ::testing::PrintToString(modifiants);
    EXPECT_FALSE(ecran->windowTitle().contains(QStringLiteral("modifiée")));
}

} // namespace affichages_sans_modification
