/*
 * Fills a base with one discipline seen from three sides, a class's service, a teacher and a
 * global allocation, then opens the TRMD display by its path and compares the formatted hours. The
 * service and the teacher share one discipline number, which is why the table is expected to hold
 * a single line. The three durations set in Remplir, 4, 18 and 20 hours, account for all the
 * figures checked.
 */
#include "ProgrammeSurBase.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/FicAffPrevisionTRMD.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "model/records/WinMatiere.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <memory>
#include <string>

namespace trmd_affichage_test {

// The program as it starts, over a saved base computed from its forecast classes: MATHS has a class of
// 4 hours and a definitive teacher of 18 hours, and an allocation of 20 hours.
class TRMDAffichageTest : public vok::test::ProgrammeSurBase {
protected:
    void Remplir() override
    {
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        // Kept in a variable because it is used twice, for the service and later for the teacher,
        // after other records have been created.
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(CreerMatiere("M1", "Mathematiques"));
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerClassePrev("6A"));
        // The service is added to the class just created, and the two calls after it change that
        // service, so nothing may come between them.
        ASSERT_TRUE(AjouterServiceClassePrev(0, ClassePrevCourante(), matiere, 0));
        ASSERT_TRUE(ModifierDisciplineServiceClassePrev(maths));
        ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(4.0 / 24));
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        ASSERT_TRUE(ModifierDisciplineProfesseurCourant(maths));
        ASSERT_TRUE(ModifierStatutProfesseurCourant(StatutDefinitifParDefaut()));
        ASSERT_TRUE(ModifierQuotiteProfesseurCourant(18.0 / 24));
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
        // A plain field of the base's settings, also in days: 20.0 / 24 is 20 hours.
        InfosBase().TotalDGH = 20.0 / 24;
    }
};

TEST_F(TRMDAffichageTest, TheForecastWorkgroupShowsTheTRMDOfTheSavedBase)
{
    ApplicationVok().AfficherAffichageParChemin("PREV.TRMD.TRMD", true);
    TraiterEvenements();
    ASSERT_EQ(ApplicationVok().CheminAffichageCourant(), "PREV.TRMD.TRMD");
    auto* fiche =
        dynamic_cast<TFicheAffichagePrevisionTRMD*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Mode(), ModeCalculStructurePrev::ClassesPrev);
    ASSERT_EQ(fiche->Table().Lignes.size(), 1u);
    EXPECT_EQ(fiche->TexteCellule("2", 0), "4h00");
    EXPECT_EQ(fiche->TexteCellule("6", 0), "18h00");
    // The difference between the two cells above: 18 hours of teacher less 4 hours of need leaves
    // 14.
    EXPECT_EQ(fiche->TexteCellule("12", 0), "14h00");
    EXPECT_EQ(fiche->PanelTotalDGH->Caption().trimmed().toStdString(), "20h00");
    // The allocation less the need: 20 hours less 4 leaves 16. The teacher's 18 hours do not enter
    // into it.
    EXPECT_EQ(fiche->PanelEcartTotal->Caption().trimmed().toStdString(), "16h00");
    vok::test::Capturer(*ecran, "trmd-dans-le-programme");
}

} // namespace trmd_affichage_test
