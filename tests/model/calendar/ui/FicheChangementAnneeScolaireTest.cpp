/*
 * Drives the school-year change form through its widgets and checks the answer it builds up in
 * Changement(). The fixture writes a 52-week year into the shared InfosBase(), rebuilds the tables
 * and records the message boxes; Ouvrir() then builds the form from what the base holds at that
 * moment. A test that adds records must therefore do so before opening the form, or open it again.
 */
#include "model/calendar/ui/FicheChangementAnneeScolaire.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/NetBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>

namespace test_fiche_changement_annee {

using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;
using S = TypeDomaineHebdomadaire;

// A year from Monday 1 September 2008 to Sunday 30 August 2009, weeks from Monday.
class FicheChangementAnneeTest : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    MessagesEnregistres boite{ResultatMessage::OK};
    // Declared last, so it is destroyed before the message recorder and the base slot above it.
    std::unique_ptr<TFicheChangementAnneeScolaire> fiche;

    FicheChangementAnneeTest()
    {
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.DateDebutAnnee = EncodeDate(2008, 9, 1);
        infos.DateFinAnnee = EncodeDate(2009, 8, 30);
        // Must agree with both dates: 1 September 2008 plus 52 * 7 - 1 = 363 days is 30 August
        // 2009.
        infos.NombreSemaines = 52;
        SemainesFeriees() = {};
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InitialiserDomaines();
    }

    void Ouvrir()
    {
        TypeChangementAnnee c;
        InitialiserChangementAnnee(c);
        fiche = std::make_unique<TFicheChangementAnneeScolaire>();
        fiche->MontrerChangement(c);
        fiche->show();
    }
};

TEST_F(FicheChangementAnneeTest, ProposesTheYearAndMovesTheOtherDateWithTheChosenOne)
{
    Ouvrir();
    EXPECT_EQ(fiche->DateDebutPicker->Date(), EncodeDate(2008, 9, 1));
    EXPECT_EQ(fiche->DateFinPicker->Date(), EncodeDate(2009, 8, 30));

    // 3 September 2009 is a Thursday, so the start falls back to Monday 31 August; 363 days later
    // is Sunday 29 August 2010, which keeps the 52 weeks.
    fiche->DateDebutPicker->SetDate(EncodeDate(2009, 9, 3));
    EXPECT_EQ(fiche->Changement().DateDebut, EncodeDate(2009, 8, 31));
    EXPECT_EQ(fiche->Changement().DateFin, EncodeDate(2010, 8, 29));
    EXPECT_EQ(fiche->DateDebutPicker->Date(), EncodeDate(2009, 8, 31));
    EXPECT_EQ(fiche->DateFinPicker->Date(), EncodeDate(2010, 8, 29));

    // 10 September 2009, a Thursday too, goes forward to Sunday the 13th. The start moves from 31
    // to 24 August, leaving 21 days: the 52 weeks are not carried over as they are when the start
    // is chosen.
    fiche->DateFinPicker->SetDate(EncodeDate(2009, 9, 10));
    EXPECT_EQ(fiche->Changement().DateFin, EncodeDate(2009, 9, 13));
    EXPECT_EQ(fiche->Changement().DateDebut, EncodeDate(2009, 8, 24));

    // No date: the previous one comes back with the message.
    fiche->DateFinPicker->SetDate(0);
    EXPECT_EQ(fiche->DateFinPicker->Date(), EncodeDate(2009, 9, 13));
    // A count of exactly one also shows that the two valid changes above raised no message.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], TraduireCle("FicChangementAnneeScolaireDateInvalide"));
}

TEST_F(FicheChangementAnneeTest, RadioTwinsAndWhatTheBaseHoldsDecideTheChoicesShown)
{
    Ouvrir();
    // An empty base: no course, no calendar, no resource to choose for.
    EXPECT_FALSE(fiche->RBConserverCours->isEnabled());
    // isHidden() reads the widget's own state, so the check does not depend on a parent being on
    // screen.
    EXPECT_TRUE(fiche->PanelPeriodes->isHidden());
    EXPECT_TRUE(fiche->LabelIndisponibilitesRessources->isHidden());
    EXPECT_TRUE(fiche->LabelContraintesMatieres->isHidden());

    for (const char* nom : {"DUPONT", "MARTIN", "DURAND"})
        ASSERT_TRUE(CreerProfesseur(nom, "A"));
    // Opened again so that the form sees the new teachers. No room was created, so the choice for
    // rooms stays hidden.
    Ouvrir();
    EXPECT_FALSE(fiche->LabelIndisponibilitesRessources->isHidden());
    EXPECT_FALSE(fiche->RBSupprimerIndisposProfs->isHidden());
    EXPECT_TRUE(fiche->RBSupprimerIndisposSalles->isHidden());
    fiche->RBSupprimerIndisposProfs->SetChecked(true);
    EXPECT_FALSE(fiche->RBConserverIndisposProfs->Checked());
    EXPECT_EQ(fiche->Changement().IndisposProfs, ChoixIndispos::Supprimer);

    fiche->RBSupprimerCours->SetChecked(true);
    EXPECT_FALSE(fiche->RBConserverCours->Checked());
    EXPECT_FALSE(fiche->Changement().ConserverCours);
    fiche->CBDepositionnerCours->SetChecked(true);
    EXPECT_FALSE(fiche->Changement().DepositionnerCours); // only with the courses kept
}

TEST_F(FicheChangementAnneeTest, PeriodsDroppedKeepTheWeeksOfTheTrimesterChosen)
{
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    ASSERT_TRUE(CreerTrimestresParDefaut(CalendrierDuRang(1)));
    Ouvrir();
    EXPECT_FALSE(fiche->PanelPeriodes->isHidden());
    EXPECT_FALSE(fiche->ComboPeriodeCalendrier1->isEnabled());
    ASSERT_EQ(fiche->ComboPeriodeCalendrier1->count(), 3);
    fiche->RBSupprimerPeriodes->SetChecked(true);
    EXPECT_TRUE(fiche->ComboPeriodeCalendrier1->isEnabled());
    fiche->ComboPeriodeCalendrier1->setCurrentIndex(1);
    // Index 1 of the combo box must mean element 1 of this list, so both have to keep the same
    // order.
    const std::vector<uint32_t> periodes = PeriodesProposees(CalendrierDuRang(1));
    ASSERT_EQ(periodes.size(), 3u);
    const S deuxieme = DomaineSemainesPeriode(periodes[1]);
    // Without this check, an empty period would let the next comparison pass even if the choice
    // had no effect.
    EXPECT_FALSE(deuxieme.EstVide());
    EXPECT_EQ(fiche->Changement().SemainesPeriode1, deuxieme);
    EXPECT_EQ(fiche->Changement().SemainesPeriode2, S{});
    // Keeping the periods again must also drop the weeks chosen before, not just disable the combo
    // box.
    fiche->RBConserverPeriodes->SetChecked(true);
    EXPECT_EQ(fiche->Changement().SemainesPeriode1, S{});
}

} // namespace test_fiche_changement_annee
