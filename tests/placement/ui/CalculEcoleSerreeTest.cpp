// The tight collège of the benches (every class taught at every place of its week) placed through the
// calculation dialog's own start, the integrated solving ticked: the program's calculation is the one the bench
// times, and it completes the school within the rules. Minutes under the checked build: it runs when asked
// (VOK_RESULTATS_TOUTES_ECOLES=1, as the recorded results of the generated schools).

#include "ecoles/EcolesGenerees.h"

#include "controls/buttons/QxSkinBouton.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "model/records/Domaines.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicCalcu.h"
#include "settings/InfosBase.h"
#include "datafile/CadreTables.h"
#include "support/ControleEmploiDuTemps.h"
#include "support/MessagesEnregistres.h"
#include "support/PlacementEcoleGeneree.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <cstdlib>
#include <memory>

namespace vok::test {
namespace {

class CalculEcoleSerree : public PlacementEcoleGeneree {
protected:
    void TearDown() override
    {
        if (TFicheCalcul* f = FicheCalcul()) {
            f->FixerEtat(TFicheCalcul::Repos);
            delete f;
        }
        // The school's tables emptied for the next test of the slot.
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        InitialiserInfosBase(Slot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        PlacementEcoleGeneree::TearDown();
    }

    MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(CalculEcoleSerree, TheDialogsCalculationWithIntegratedSolvingCompletesTheTightCollege)
{
    if (!std::getenv("VOK_RESULTATS_TOUTES_ECOLES"))
        GTEST_SKIP() << "VOK_RESULTATS_TOUTES_ECOLES=1 le place";
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::CollegeSerre(), 2026);
    ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, ecole.Dimensions, false, ContextePlacement());
    ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(ecole.Dimensions, ContextePlacement().ReserveVI);
    ecoles::RetirerTousLesCours(ecole);

    LancerFicheCalcul(false);
    QCoreApplication::processEvents();
    TFicheCalcul* f = FicheCalcul();
    ASSERT_NE(f, nullptr);
    if (!f->CheckResoudreEchec()->Checked())
        QTest::mouseClick(f->CheckResoudreEchec(), Qt::LeftButton, {},
                          QPoint(6, f->CheckResoudreEchec()->height() / 2));
    ASSERT_EQ(ContextePlacement().Calcul.NiveauResolutionIntegree, 2);
    QTest::mouseClick(f->BtnLancer(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(f->Etat(), TFicheCalcul::Repos);
    const TCompteursCalcul& n = ContextePlacement().Compteurs;
    EXPECT_EQ(n.TotalExtraits, 600u);
    EXPECT_EQ(n.ResteExtraits, 0u);
    uint32_t nonPlaces = 0;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        nonPlaces += !k.Fils && XiLireArticle(c, k.Cours) && !CoursEstPlace(*c);
    EXPECT_EQ(nonPlaces, 0u);
    const TInfractionsEmploiDuTemps infractions = ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_EQ(infractions.Total(), 0u) << infractions.Details;
}

} // namespace
} // namespace vok::test
