/*
 * Builds a base with one level, one MEF and one subject, opens the forecast structure display by
 * its path in the running application, and reads the result from the form's own controls. Remplir
 * works through current records: a creation makes the record that the following Modifier calls
 * change, so its statements depend on their order. The test then checks the path, the form's type
 * and the row count before it reads a row.
 */
#include "ProgrammeSurBase.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/FicStructurePRV.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "model/records/Niveaux.h"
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
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <memory>
#include <string>

namespace structure_previsionnelle_affichage_test {

// The program as it starts, over a base whose level "6EME" has a MEF of 31 pupils with two hours of French.
class StructurePrevisionnelleAffichageTest : public vok::test::ProgrammeSurBase {
protected:
    // This value lives outside the fixture, so its guard is a member and lasts as long as the
    // fixture does.
    vok::test::GardeValeur<uint32_t> niveauCourant{NiveauCourantStructure, 1u};

    void Remplir() override
    {
        ASSERT_TRUE(CreerNiveau("6EME"));
        // Read straight after the creation, while the new level is still the table's current
        // record; the MEF is attached to it by this number below.
        const uint32_t niveau = XiNumeroCourant(cadre::Handle(TableNiveau));
        ASSERT_TRUE(CreerMEF("6GEN", "1", "", "Sixième générale", true));
        ASSERT_TRUE(ModifierNiveauMEFCourant(niveau));
        ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(30));
        const uint32_t mef = MEFCourant();
        ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
        ASSERT_TRUE(CreerRelationMatiereMEF(0, XiNumeroCourant(cadre::Handle(TableMatiere)), mef));
        // 31 differs on purpose from the 30 pupils per class set on the MEF, so the row's
        // headcount shows which of the two was used.
        ASSERT_TRUE(ModifierEffectifRelationCourante(31));
        // Durations are fractions of a day: 2.0 / 24 is two hours.
        ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(2.0 / 24));
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    }
};

TEST_F(StructurePrevisionnelleAffichageTest, TheForecastWorkgroupShowsTheStructureOfTheLevel)
{
    ApplicationVok().AfficherAffichageParChemin("PREV.BPREV.PREV", true);
    TraiterEvenements();
    ASSERT_EQ(ApplicationVok().CheminAffichageCourant(), "PREV.BPREV.PREV");
    // The cast gives null for a form of another type as well as for no form, so the next check
    // covers both.
    auto* fiche = dynamic_cast<TFicheStructurePRV*>(ApplicationVok().GroupesDeTravail()->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ComboNiveau->currentText().toStdString(), " 6EME");
    ASSERT_EQ(fiche->ListeEffectif->RowCount(), 3) << "the two title rows and French";
    // Rows count from 0: the titles take 0 and 1, and French is row 2.
    const TLigneStructurePrev* l = fiche->LigneDeGrille(2);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Effectif, 31);
    EXPECT_EQ(l->Libelle, "6GEN");
    EXPECT_TRUE(fiche->isVisible() || fiche->ControleHeberge()->isVisible());
    vok::test::Capturer(*ecran, "structure-dans-le-programme");
    EXPECT_FALSE(messages.Contient("Aucun niveau")) << ::testing::PrintToString(messages.Textes());
}

} // namespace structure_previsionnelle_affichage_test
