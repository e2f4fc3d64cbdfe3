#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"

#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Professeurs.h"
#include "lists/WinAffClasse.h"
#include "model/records/WinMatiere.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "support/EcolePlacement.h"
#include "support/ServicesRepartitionDeTest.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <string>
#include <vector>

namespace test_fic_aff_repartition_equipe {

constexpr double Heure = 1.0 / 24;

// 6A's team: English by three services (MARTIN 1 h, DURAND 2 h, MARTIN 0.5 h), biology by DURAND (3 h) and
// chemistry by MARTIN (1 h); 6B has a service of its own.
class EquipePedagogiqueTest : public vok::test::EcolePlacement {
protected:
    EquipePedagogiqueTest() : EcolePlacement(0) { AvecCoursDeLEcole = false; }
    void SetUp() override
    {
        EcolePlacement::SetUp();
        colonne = ColonneTriEquipePedagogique();
        anglais = vok::test::MatiereDeTest("ANG", "Anglais");
        const uint32_t biologie = vok::test::MatiereDeTest("BIO", "Biologie"), chimie = vok::test::MatiereDeTest("CHI", "Chimie");
        Service(anglais, prof1, 1, classe1);
        Service(anglais, prof2, 2, classe1);
        Service(anglais, prof1, 0.5, classe1);
        Service(biologie, prof2, 3, classe1);
        Service(chimie, prof1, 1, classe1);
        Service(chimie, prof2, 4, classe2);
    }
    void TearDown() override
    {
        affichage.reset();
        ColonneTriEquipePedagogique() = colonne;
        ViderSelectionGenre(3);
        EcolePlacement::TearDown();
    }
    static void Service(uint32_t matiere, uint32_t professeur, double heures, uint32_t classe)
    {
        ASSERT_TRUE(CreerServiceRepartition(true, 0, matiere));
        const uint32_t s = XiNumeroCourant(ServiceRepartitionCourant());
        ASSERT_TRUE(ModifierProfesseurServiceRepartitionCourant(professeur));
        ASSERT_TRUE(ModifierDureeServiceRepartitionCourant(heures * Heure));
        ASSERT_TRUE(AjouterClasseAuServiceRepartition(s, classe));
    }
    // Each row as subject label, teacher ("" on a subtotal) and whether it belongs to a group.
    static std::vector<std::string> Rangees()
    {
        std::vector<std::string> r;
        for (const TLigneEquipePedagogique& l : LignesEquipePedagogique())
            r.push_back(TexteMatiereEquipe(l) + "/" + TexteEnseignantEquipe(l) + (l.Groupe ? "+" : ""));
        return r;
    }
    uint8_t colonne = 1;
    uint32_t anglais = 0;
    std::unique_ptr<vok::test::AffichageDeTest> affichage;
};

// A subject with three services: its subtotal (no teacher, the sum, not a group row so painted like a single
// service) and its three services right after it, whatever the sort column; by teacher or by hours the group,
// keyed by its subtotal, comes where its key puts it (after the single services by teacher).
TEST_F(EquipePedagogiqueTest, AMultiServiceSubjectKeepsItsGroupUnderEverySort)
{
    ConstruireEquipePedagogique(classe1);
    EXPECT_EQ(TexteTotalEquipe(), TOutilDuree::DureeEnChaine(TypeDuree{7.5 * Heure}));
    const std::string martin = NomCompletProfesseur(prof1, 2), durand = NomCompletProfesseur(prof2, 2);
    const std::vector<std::string> groupe = {"Anglais/", "Anglais/" + martin + "+", "Anglais/" + durand + "+",
                                             "Anglais/" + martin + "+"};
    const auto avec = [&](std::vector<std::string> avant, std::vector<std::string> apres) {
        avant.insert(avant.end(), groupe.begin(), groupe.end());
        avant.insert(avant.end(), apres.begin(), apres.end());
        return avant;
    };
    struct Cas {
        uint8_t Colonne;
        std::vector<std::string> Attendu;
    };
    const std::vector<Cas> cas = {
        {1, avec({}, {"Biologie/" + durand, "Chimie/" + martin})},
        {5, avec({"Chimie/" + martin, "Biologie/" + durand}, {})},
        {3, avec(NomCompletProfesseur(prof2, 2) < martin ? std::vector<std::string>{"Biologie/" + durand, "Chimie/" + martin}
                                                          : std::vector<std::string>{"Chimie/" + martin, "Biologie/" + durand},
                 {})},
        {4, avec({"Biologie/" + durand, "Chimie/" + martin}, {})},
    };
    for (const Cas& c : cas) {
        ColonneTriEquipePedagogique() = c.Colonne;
        CalculerClesEquipePedagogique();
        EXPECT_EQ(Rangees(), c.Attendu) << "colonne " << int(c.Colonne);
    }
    const TLigneEquipePedagogique& sousTotal = LignesEquipePedagogique()[2];
    EXPECT_EQ(sousTotal.Service, 0u);
    EXPECT_EQ(TexteHeuresEquipe(sousTotal), TOutilDuree::DureeEnChaine(TypeDuree{3.5 * Heure}));
    EXPECT_EQ(TexteDisciplineEquipe(sousTotal, true), "");
}

// The display shows the team of the one class selected in the class list, and nothing for none or two; the menu
// sees it between entering and leaving.
TEST_F(EquipePedagogiqueTest, TheDisplayShowsTheTeamOfTheOneSelectedClass)
{
    const auto affichee = faits_fenetres::RepartitionEquipeAffichee;
    EXPECT_FALSE(affichee());
    affichage = std::make_unique<vok::test::AffichageDeTest>("VOK", "REPAR", "LIBRE");
    auto* f = dynamic_cast<TFicheRepartitionEquipePedagogique*>(affichage->Fiche());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(affichee());
    // The class list's codes of its classes.
    ViderSelectionGenre(3);
    AjouterDansListeTrieeSansDoublon(CodeClasse(classe1, 0), InfosGenre(3).Selection);
    f->Actualiser(0);
    EXPECT_FALSE(f->PanelListeInfosClasse->isHidden());
    EXPECT_EQ(f->ListeInfosClasse->RowCount(), 1 + 6);
    EXPECT_NE(f->PanelTotal->text().toStdString().find(TexteTotalEquipe()), std::string::npos);
    AjouterDansListeTrieeSansDoublon(CodeClasse(classe2, 0), InfosGenre(3).Selection);
    f->Actualiser(0);
    EXPECT_TRUE(f->PanelListeInfosClasse->isHidden());
    // A click in the class list beside it brings the display to that class.
    TQxSkinListe* liste = InfosGenre(3).Affichage->Liste();
    ASSERT_NE(liste, nullptr);
    liste->CliquerLigne(1);
    QApplication::processEvents();
    EXPECT_FALSE(f->PanelListeInfosClasse->isHidden());
    EXPECT_NE(f->Bandeau()->Caption().toStdString().find("6A"), std::string::npos)
        << f->Bandeau()->Caption().toStdString();
    affichage.reset();
    EXPECT_FALSE(affichee());
}

} // namespace test_fic_aff_repartition_equipe
