#include "exchange/gep/import/ui/FicCorrespondanceClasse.h"

#include "../../MiroirGEPFixture.h"

#include "controls/buttons/QxSkinBouton.h"
#include "datafile/CadreTables.h"
#include "exchange/gep/import/CorrespondancesClassesGEP.h"
#include "framework/base/AfficherMessage.h"
#include "model/records/Classes.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QTableWidget>

#include <vector>

namespace test_fic_correspondance_classe {

using namespace vok::test::gep;

class FicheCorrespondanceClasseTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    FicheCorrespondanceClasseTest() : TablesDeTest(Slot, {&TableClasse, &TableDivisionGEP}) {}
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return NumeroCourant(TableClasse);
    }
    static uint32_t DivisionDe(uint32_t classe)
    {
        return cadre::SurArticle(TableClasse, classe, 0u,
                                 [](void* h) { return uint32_t{static_cast<TClasse*>(h)->DivisionGEP}; });
    }
    static int32_t LigneDe(const TFicheCorrespondanceClasse& f, uint32_t division)
    {
        for (size_t i = 0; i < f.Lignes().size(); ++i)
            if (f.Lignes()[i].DivisionGEP == division)
                return int32_t(i);
        return -1;
    }
    // Stands for the user's answer in the shared selection window.
    static void Repondre(TFicheCorrespondanceClasse& f, TFicheCorrespondanceClasse::TChoix reponse)
    {
        f.ChoisirClasse = [reponse](const std::vector<uint32_t>&, TFicheCorrespondanceClasse::TChoix& choix) {
            choix = reponse;
            return true;
        };
    }
};

TEST_F(FicheCorrespondanceClasseTest, TheFirstSelectedClassIsTakenAndCancelAppliesNothing)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t d = Division("TROISIEME");
    {
        TFicheCorrespondanceClasse fiche;
        const int32_t ligne = LigneDe(fiche, d);
        ASSERT_GE(ligne, 0);
        Repondre(fiche, {ChoixCorrespondance::Classe, {c3b, c3a}, true});
        fiche.EditerCellule(ligne, 3);
        EXPECT_EQ(fiche.Lignes()[size_t(ligne)].Classe, c3b);
        EXPECT_EQ(fiche.ListeClasses->item(ligne, 3)->text(), QStringLiteral("3B"));
        EXPECT_EQ(fiche.ListeClasses->item(ligne, 6)->text(), QStringLiteral("3B"));
        // The kept name toggled by its cell.
        fiche.EditerCellule(ligne, 6);
        EXPECT_FALSE(fiche.Lignes()[size_t(ligne)].GarderNomClasse);
        EXPECT_EQ(fiche.ListeClasses->item(ligne, 6)->text(), QStringLiteral("TROISIEME"));
        fiche.show();
        fiche.Annuler->Cliquer();
        EXPECT_EQ(fiche.result(), ResultatMessage::Annuler);
    }
    EXPECT_EQ(DivisionDe(c3b), 0u) << "cancel discards the choices";

    TFicheCorrespondanceClasse fiche;
    const int32_t ligne = LigneDe(fiche, d);
    Repondre(fiche, {ChoixCorrespondance::Classe, {c3b}, false});
    fiche.EditerCellule(ligne, 3);
    fiche.show();
    fiche.BoutonValider->Cliquer();
    EXPECT_EQ(fiche.result(), ResultatMessage::OK);
    EXPECT_EQ(DivisionDe(c3b), d);
    EXPECT_EQ(NomClasse(c3b), "TROISIEME");
}

} // namespace test_fic_correspondance_classe
