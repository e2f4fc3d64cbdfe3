/*
 * Opens the service preparation form on one class and checks its rows, cells and buttons against
 * the stored services. SetUp gives the class a MEF and two services cut into courses; Ouvrir then
 * fills the shared class selection and enters the form, which shows the services of the classes
 * found there. Tests call the form's handlers directly and look rows up again by subject text,
 * since rows move when one is added or hidden. The selection and AfficherServicesInactifs outlive
 * the form, so they have to be put back after each test.
 */
#include "forecast/ui/FicAffPreparationService.h"

#include "forecast/preparation/WinAffPreparationServiceClasse.h"
#include "datafile/ModeProgramme.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "courses/CrochetsCommandesCours.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fic_aff_preparation_service_test {

// Durations are fractions of a day: an hour is 1/24, so the three hours of MATHS are 0.125.
constexpr double H = 1.0 / 24;
// A field of a packed record, copied: the checks take their values by reference.
template <class T>
T Valeur(T v)
{
    return v;
}

// The first class of the placement school follows one MEF and has two services; the display opened on it.
class FicAffPreparationServiceTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Both units are set before the services are made, because the services are cut into
        // courses straight away. A place is half an hour, so three hours make six places.
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        ASSERT_TRUE(CreerMatiere("MATHS", "MATHS"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("ANGLAIS", "ANGLAIS"));
        anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMEF("A1", "X", "", "MEF A", true));
        ASSERT_TRUE(AjouterRelationClasseMEF(classe1, MEFCourant()));
        sMaths = Service(maths, 3);
        sAnglais = Service(anglais, 2);
    }
    // The form is left before it is freed, and both come before the school it shows is taken down.
    // A test that never opened one has no form to leave.
    void TearDown() override
    {
        if (fiche)
            fiche->Sortir();
        fiche.reset();
        LibererSelectionsParGenre();
        AfficherServicesInactifs = true;
        EcolePlacement::TearDown();
    }
    // Fills the current record, adds it, then reads its number, which is known only once it has
    // been added. The hours are turned into days, and the courses are created at once so that the
    // display has some to count.
    uint32_t Service(uint32_t matiere, double heures)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe1;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = heures * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        const uint32_t n = NumeroServicePrevisionnelCourant();
        EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        return n;
    }
    // The selection is emptied, then filled, before Entrer, so the form opens on exactly these
    // classes; an empty list stands for no chosen class.
    void Ouvrir(std::vector<uint32_t> classes)
    {
        TListeCardinaux& selection = InfosGenre(3).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t c : classes)
            AjouterDansListeTriee(CodeClasse(c, 0), selection);
        // A new form frees the one it replaces.
        fiche.release();
        // Ownership was given up just above because the constructor frees the earlier form:
        // assigning over a pointer still held would delete it a second time.
        fiche = std::make_unique<TFichePreparationService>();
        fiche->resize(600, 500);
        fiche->Panneau()->setGeometry(0, 0, 600, 500);
        fiche->Entrer();
    }
    // The heading row is taken off, so data rows run from 1 to this number.
    int32_t Lignes() const { return fiche->ListeServicesPRV->RowCount() - 1; }
    // The data row (from 1) whose subject cell reads the text.
    int32_t LigneDe(const std::string& matiere) const
    {
        // The whole text is compared, so an indented sub-service "  MATHS" is not mistaken for
        // "MATHS". The first match wins, and 0 means that there is none.
        for (int32_t l = 1; l <= Lignes(); ++l)
            if (fiche->TexteCellule("ColMatiereService", l) == matiere)
                return l;
        return 0;
    }
    void Choisir(int32_t ligne)
    {
        fiche->ListeServicesPRV->ViderSelection();
        fiche->ListeServicesPRV->SelectionnerLigne(uint32_t(ligne));
        // Called explicitly so that the buttons follow the new selection before the test reads
        // them.
        fiche->ListeServicesPRVSurSelection();
    }

    uint32_t maths = 0, anglais = 0, sMaths = 0, sAnglais = 0;
    std::unique_ptr<TFichePreparationService> fiche;
    // Questions are answered with yes unless a test queues another answer.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(FicAffPreparationServiceTest, TheServicesOfTheChosenClassShowUnderItsMEFBandWithTheClassInTheTitle)
{
    Ouvrir({classe1});
    EXPECT_TRUE(AffichagePreparationServiceActif);
    EXPECT_TRUE(CrochetsDeLaListeClasses().PreparationServicesAffichee());
    EXPECT_FALSE(fiche->Panneau()->isHidden());
    // Services tied to no MEF come first, in the common group; the MEF's band follows.
    ASSERT_EQ(Lignes(), 3);
    EXPECT_EQ(LigneDe("ANGLAIS"), 1);
    EXPECT_EQ(LigneDe("MATHS"), 2);
    // The band is a row of its own with its label in the subject column, which is why two services
    // give three rows.
    EXPECT_EQ(fiche->TexteCellule("ColMatiereService", 3), "MEF A");
    EXPECT_EQ(fiche->TexteCellule("ColDureeClasseEntiere", 2), TexteDureePreparation(3 * H));
    EXPECT_EQ(fiche->TexteCellule("ColDureeReduite", 2), "") << "a duration of 0 is left blank";
    EXPECT_NE(fiche->TexteCellule("ColNombreCours", 2), "-") << "the service's hours are cut into courses";
    const std::string titre = fiche->Bandeau()->Caption().toStdString();
    // A search with rfind from position 0 can only match at the very start, so this checks that
    // the title begins with the spaces.
    EXPECT_EQ(titre.rfind("      ", 0), 0u) << titre;
    EXPECT_NE(titre.find(NomClasse(classe1) + " (A1/X)"), std::string::npos) << titre;
    fiche->Sortir();
    EXPECT_FALSE(AffichagePreparationServiceActif);
    EXPECT_TRUE(LignesPreparationService().empty());
}

TEST_F(FicAffPreparationServiceTest, ASubjectTaughtAsETPInGEPIsMarked)
{
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("061300", "MATHS", "Maths", "Mathematiques");
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t gep = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, gep, "MATHS", "061300"));
    Ouvrir({classe1});
    EXPECT_EQ(fiche->TexteCellule("ColMatiereService", LigneDe("MATHS")), "MATHS") << "not ETP";
    // The setter changes the current record, so the subject is looked up again first: opening the
    // form may have moved to another one.
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, gep));
    ASSERT_TRUE(ModifierETPMatiereGEP(true));
    fiche->Actualiser(1);
    // The mark is now part of the cell's text, so the plain name no longer matches. The row itself
    // is still the second.
    EXPECT_EQ(LigneDe("MATHS"), 0);
    EXPECT_EQ(fiche->TexteCellule("ColMatiereService", 2), "MATHS " + TraduireCle("FicServiceClassePRVetp"));
}

TEST_F(FicAffPreparationServiceTest, NoChosenClassLeavesThePanelHidden)
{
    Ouvrir({});
    EXPECT_TRUE(fiche->Panneau()->isHidden());
    EXPECT_EQ(NombreLignesPreparationAffichees(), 0u);
}

TEST_F(FicAffPreparationServiceTest, ASubServiceIsMadeFromTheSelectedTopRowAndDeletedFromItsOwnRow)
{
    Ouvrir({classe1});
    Choisir(LigneDe("MATHS"));
    EXPECT_TRUE(fiche->BtnCreer->isEnabled());
    EXPECT_FALSE(fiche->BtnSupprimer->isEnabled());
    fiche->BtnCreerClick();
    // The three rows of the opening plus the new sub-service.
    ASSERT_EQ(Lignes(), 4);
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sMaths).NombreDeFils), 1);
    const int32_t sous = LigneDe("  MATHS");
    ASSERT_EQ(sous, LigneDe("MATHS") + 1) << "the sub-service right under its top row";
    EXPECT_EQ(fiche->TexteCellule("ColDureeEleve", sous), "");
    Choisir(sous);
    // A sub-service cannot have one of its own, so creation is offered on a top row and deletion
    // on a sub-row.
    EXPECT_FALSE(fiche->BtnCreer->isEnabled());
    ASSERT_TRUE(fiche->BtnSupprimer->isEnabled());
    // This no serves for the first question only; the second deletion falls back on the default
    // yes.
    messages.Repondre({ResultatMessage::Non});
    fiche->BtnSupprimerClick();
    EXPECT_EQ(Lignes(), 4) << "answered no";
    Choisir(sous);
    fiche->BtnSupprimerClick();
    EXPECT_EQ(Lignes(), 3);
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sMaths).NombreDeFils), 0);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffPreparationServiceConfirmSuppressionSousService")));
}

TEST_F(FicAffPreparationServiceTest, TheActivationCellSwitchesTheServiceAndTheButtonHidesTheDeactivatedOnes)
{
    Ouvrir({classe1});
    fiche->BasculerActivationLigne(LigneDe("ANGLAIS"));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sAnglais).Desactive), 1);
    EXPECT_EQ(Lignes(), 3) << "deactivated services listed at first";
    // A deactivated row cannot be selected.
    Choisir(LigneDe("ANGLAIS"));
    EXPECT_EQ(fiche->ListeServicesPRV->NombreLignesSelectionnees(), 0);
    fiche->BtnMasquerClick();
    EXPECT_FALSE(AfficherServicesInactifs);
    EXPECT_EQ(Lignes(), 2);
    EXPECT_EQ(LigneDe("ANGLAIS"), 0);
    EXPECT_EQ(fiche->BtnMasquer->toolTip().toStdString(), TraduireCle("FicServiceClassePRVBtnMasquerHint2"));
    // The flag lives on through closing and reopening.
    fiche->Sortir();
    Ouvrir({classe1});
    EXPECT_EQ(Lignes(), 2);
    // The hidden service has to be listed again before it can be switched back on: while it is
    // hidden, LigneDe finds no row and gives 0.
    fiche->BtnMasquerClick();
    fiche->BasculerActivationLigne(LigneDe("ANGLAIS"));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sAnglais).Desactive), 0);
}

TEST_F(FicAffPreparationServiceTest, TheWeightingCellGivesTheChosenWeightingAndNothingWhenTheChooserIsClosed)
{
    ASSERT_TRUE(CreerPonderation(7, 5, false));
    const uint32_t p = XiNumeroCourant(cadre::Handle(TablePonderation));
    Ouvrir({classe1});
    // Kept for comparison, because a new service may already carry a weighting.
    const uint32_t avant = LireServicePrevisionnel(sMaths).Ponderation;
    // The user closes the weighting chooser first, then picks 7/5.
    vok::test::ReponsesSelection utilisateur({"", LibellePonderation(p)});
    fiche->ChoisirPonderationLigne(LigneDe("MATHS"));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sMaths).Ponderation), avant);
    fiche->ChoisirPonderationLigne(LigneDe("MATHS"));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sMaths).Ponderation), p);
    EXPECT_EQ(fiche->TexteCellule("ColPonderation", LigneDe("MATHS")), LibellePonderation(p));
}

TEST_F(FicAffPreparationServiceTest, InConsultationNothingChanges)
{
    Installer(ModeProgramme, ModesProgramme::Consultation);
    Ouvrir({classe1});
    fiche->BasculerActivationLigne(LigneDe("ANGLAIS"));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sAnglais).Desactive), 0);
    Choisir(LigneDe("MATHS"));
    EXPECT_FALSE(fiche->BtnCreer->isEnabled());
    // Called although the button is disabled: the handler itself must refuse, as the activation
    // cell did above.
    fiche->BtnCreerClick();
    EXPECT_EQ(Valeur(LireServicePrevisionnel(sMaths).NombreDeFils), 0);
}

} // namespace fic_aff_preparation_service_test
