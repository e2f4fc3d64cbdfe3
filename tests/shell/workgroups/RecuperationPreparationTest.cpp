/*
 * Builds a base with the class 6B and the forecast class 6A, opens the service display, presses
 * the recovery button of the class list and checks that both displays have let go of the class.
 * The records are created before the display that shows them. The test then works through two
 * borrowed pointers: the list registered for the display genre 3 and the current form of the
 * workgroups. Selecting a row in the list is what gives the service form its title and its band,
 * so the effect is read there. The teardown goes the other way, displays first and tables last.
 */
#include "forecast/tables/WinClassePrev.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/FicPreparationListeClasse.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <string>

namespace recuperation_preparation_test {

// The main base (the displays refresh only for it) with the class 6B and the forecast class 6A, shown in the
// preparation's services by class as the workgroups of the program show it.
class RecuperationPreparationTest : public vok::test::TablesDeTest {
protected:
    RecuperationPreparationTest() : TablesDeTest(0, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        const uint32_t niveau = NiveauDeRang(6);
        ASSERT_TRUE(CreerClasse("6B"));
        // Read right after the creation, while 6B is still the current record of its table; the
        // level set below also goes to that current record.
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
        ASSERT_TRUE(FixerClasseExtraite(classe, true));
        ASSERT_TRUE(CreerClassePrev("6A"));
        ASSERT_TRUE(ModifierNiveauClassePrevCourante(niveau));
        groupes.CreerGroupesDeTravail();
        // The global holds the address of a member of the fixture, so TearDown sets it back to
        // null before the fixture is destroyed.
        FixerGroupesDeTravailVOK(&groupes);
        panneau.resize(1000, 700);
        groupes.SelectionnerAffichage("PREP", "SPC", true, "SERV");
        auto* onglet = groupes.GroupeVOK("PREP")->Onglets()->OngletParNom("SPC");
        ASSERT_NE(onglet, nullptr);
        groupes.ChangerAffichage(dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("SERV")), &panneau);
        // Both casts give null if another class of display was opened; the two assertions then
        // stop the test before its body uses the pointers.
        liste = dynamic_cast<TFichePreparationListeClasse*>(InfosGenre(3).Affichage.get());
        services = dynamic_cast<TFichePreparationService*>(groupes.FicheAffichageCourante());
        ASSERT_NE(liste, nullptr);
        ASSERT_NE(services, nullptr);
    }
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        // No event loop runs here, so deferred deletions are carried out by hand, before the list
        // content, the selections and the tables are freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        LibererContenuListeClasses(ContenuListeClasses);
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    std::string Titre() const { return services->Bandeau()->Caption().toStdString(); }

    uint32_t classe = 0;
    // Declared before the workgroups and so destroyed after them, since members are destroyed in
    // reverse order.
    QWidget panneau;
    TGroupesDeTravailVOK groupes;
    TFichePreparationListeClasse* liste = nullptr;
    TFichePreparationService* services = nullptr;
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
};

// The recovery replaces every class: the service display drops the class it showed, its title and its band.
TEST_F(RecuperationPreparationTest, TheRecoveryDropsTheShownClassFromTheServiceDisplay)
{
    // The list is addressed by row: the class number becomes a code, then a position in the shared
    // content. The selection handler is then called directly.
    liste->Liste()->SelectionnerLigne(static_cast<uint32_t>(PositionElementClasses(ContenuListeClasses, CodeClasse(classe, 0))));
    liste->ListePreparationClassesSurSelection();
    // Without these two checks, the expectations after the recovery would also hold for a display
    // that had never shown 6B.
    ASSERT_NE(Titre().find("6B"), std::string::npos) << Titre();
    ASSERT_FALSE(services->Panneau()->isHidden());

    liste->BtnRecupereClassesPrevClick();
    // Replaced means that the number finds no record, or finds one with another name; the && keeps
    // NomClasse from being asked about a number that is gone.
    ASSERT_FALSE(cadre::Chercher(TableClasse, classe) && NomClasse(classe) == "6B") << "6B was replaced";
    EXPECT_EQ(Titre().find("6B"), std::string::npos) << Titre();
    EXPECT_TRUE(services->Panneau()->isHidden());
    EXPECT_EQ(InfosGenre(3).Selection.Nombre, 0u);
    EXPECT_EQ(liste->Liste()->NombreLignesSelectionnees(), 0);
}

} // namespace recuperation_preparation_test
