// The values of a failure that the wizard lets the user change in place, over the placement school (a week of
// five days): what the combos offer, which resource each column writes, and the boxes the wizard places for
// the failure's kinds.

#include "coherence/AnalyseurCoherence.h"
#include "coherence/VerificationScriptee.h"
#include "coherence/ui/FicCoherenceBase.h"
#include "coherence/ui/FicCoherenceVariable.h"
#include "controls/QxFlatBoutonImage.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinGroupBox.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>

namespace test_fic_coherence_variable {

using namespace test_verif_script;
using vok::test::EcolePlacement;

class FicCoherenceVariableTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        variables = std::make_unique<TFormCoherenceVariable>();
    }
    void TearDown() override
    {
        variables.reset();
        EcolePlacement::TearDown();
    }
    static TProfesseur Prof(uint32_t numero)
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        XiPositionGuard garde(p);
        EXPECT_TRUE(XiLireArticle(p, numero));
        return *p;
    }
    static TClasse Cla(uint32_t numero)
    {
        auto* c = cadre::Article<TClasse>(TableClasse);
        XiPositionGuard garde(c);
        EXPECT_TRUE(XiLireArticle(c, numero));
        return *c;
    }
    static QString Dernier(const QComboBox* combo) { return combo->itemText(combo->count() - 1); }

    std::unique_ptr<TFormCoherenceVariable> variables;
};

TEST_F(FicCoherenceVariableTest, AWeekOfFiveDaysOffersItsFreeDaysAndHalfDays)
{
    ASSERT_EQ(InfosBase().DernierJour, 4);
    const struct {
        const QComboBox* combo;
        int32_t elements;
        const char* dernier;
    } cas[] = {
        {variables->SkinComboBoxPLGj, 5, "4"},
        {variables->SkinComboBoxPLGdj, 10, "9"},
        {variables->SkinComboBoxDJTm[0], 6, "4"},
        {variables->SkinComboBoxDJTs[1], 6, "4"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.combo->count(), c.elements);
        EXPECT_EQ(c.combo->itemText(0), QStringLiteral("-"));
        EXPECT_EQ(Dernier(c.combo), QString::fromLatin1(c.dernier));
    }
    EXPECT_EQ(variables->SkinComboBoxPLGj->itemText(1), QStringLiteral("1"));
    EXPECT_EQ(variables->SkinComboBoxDJTm[0]->itemText(1), QStringLiteral("0"));
}

TEST_F(FicCoherenceVariableTest, WorkedHalfDaysItemsStoreNoLimitForTheFirstAndTheirNumberLessOneAfter)
{
    variables->Preparer(GProf, prof1, 0, 0);
    const struct {
        int32_t element;
        uint32_t stocke;
    } cas[] = {{3, 2}, {0, 8}, {1, 0}, {5, 4}};
    for (const auto& c : cas) {
        variables->SkinComboBoxDJTm[0]->setCurrentIndex(c.element);
        EXPECT_EQ(uint32_t(Prof(prof1).MaxMatinsTravailles), c.stocke) << c.element;
        variables->SkinComboBoxDJTs[0]->setCurrentIndex(c.element);
        EXPECT_EQ(uint32_t(Prof(prof1).MaxApresMidisTravailles), c.stocke) << c.element;
    }
    // A stored value shows again on its item.
    variables->Preparer(GProf, prof1, 0, 0);
    EXPECT_EQ(variables->SkinComboBoxDJTs[0]->currentIndex(), 5);
    variables->SkinCheckBoxUneDJParJour[0]->SetChecked(true);
    EXPECT_EQ(uint32_t(Prof(prof1).TravailEnDemiJournee), 1u);
}

TEST_F(FicCoherenceVariableTest, AClassWithoutALimitOfItsOwnLeavesTheSingleColumnToTheTeacher)
{
    variables->Preparer(GClasse, classe1, GProf, prof1);
    EXPECT_EQ(variables->RessourceDeColonne(1), std::make_pair(GProf, prof1));
    EXPECT_FALSE(variables->SkinComboBoxDJTm[1]->isVisibleTo(variables->SkinGroupBoxDJT));
    variables->SkinComboBoxDJTm[0]->setCurrentIndex(3);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxMatinsTravailles), 2u);
    EXPECT_EQ(uint32_t(Cla(classe1).MaxMatinsTravailles), 8u);
    // The free ranges are the teacher's whatever the order.
    variables->SkinComboBoxPLGj->setCurrentIndex(2);
    variables->SkinComboBoxPLGdj->setCurrentIndex(9);
    EXPECT_EQ(uint32_t(Prof(prof1).JoursLibresGarantis), 2u);
    EXPECT_EQ(uint32_t(Prof(prof1).DemiJoursLibresGarantis), 9u);

    // With a limit of its own the class keeps its column, and the teacher has the second.
    auto* c = cadre::Article<TClasse>(TableClasse);
    {
        XiPositionGuard garde(c);
        ASSERT_TRUE(XiLireArticle(c, classe1));
        ASSERT_TRUE(ModifierMaxApresMidisTravaillesClasseCourante(3));
    }
    variables->Preparer(GClasse, classe1, GProf, prof1);
    EXPECT_EQ(variables->RessourceDeColonne(1), std::make_pair(GClasse, classe1));
    EXPECT_EQ(variables->RessourceDeColonne(2), std::make_pair(GProf, prof1));
    EXPECT_TRUE(variables->SkinComboBoxDJTm[1]->isVisibleTo(variables->SkinGroupBoxDJT));
    EXPECT_EQ(variables->SkinComboBoxDJTs[0]->currentIndex(), 4);
    variables->SkinComboBoxDJTm[0]->setCurrentIndex(2);
    EXPECT_EQ(uint32_t(Cla(classe1).MaxMatinsTravailles), 1u);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxMatinsTravailles), 2u);
}

// The wizard shows the boxes the failure's kinds depend on, and each change is in the base at the re-check.
TEST_F(FicCoherenceVariableTest, TheWizardPlacesTheBoxesOfTheFailuresKinds)
{
    Script scripts[5];
    TFormCoherenceBase fiche(nullptr, Slot);
    fiche.Analyseur().Acces().Verificateur()->FixerFabriqueRessources(
        [&scripts](TVerificateur& v, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
            return new RessourceScriptee(v, genre, numero, scripts[genre]);
        });
    fiche.show();
    for (int32_t i : {0, 2, 3})
        fiche.SkinEtapes->CocherEtape(i, false);
    scripts[GProf].Comportements[prof1] = Echoue(K({13, 47}));
    fiche.SkinButtonSuiteClick();
    ASSERT_NE(fiche.Variables(), nullptr);
    TFormCoherenceVariable& v = *fiche.Variables();
    EXPECT_TRUE(v.SkinGroupBoxDJT->isVisible());
    EXPECT_FALSE(v.SkinGroupBoxPLG->isVisible());
    v.SkinComboBoxDJTs[0]->setCurrentIndex(2);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxApresMidisTravailles), 1u);

    // Passed over, it fails on another set: shown in its turn, with its boxes side by side.
    scripts[GProf].Comportements[prof1] = Echoue(K({12, 13, 47}));
    fiche.SkinButtonSuiteClick();
    ASSERT_NE(fiche.Analyseur().EchecCourant(), nullptr);
    EXPECT_TRUE(v.SkinGroupBoxDJT->isVisible());
    EXPECT_TRUE(v.SkinGroupBoxPLG->isVisible());
    EXPECT_EQ(v.SkinGroupBoxPLG->x(), v.SkinGroupBoxDJT->geometry().right() + 1 + 4);
    vok::test::Capturer(fiche, QStringLiteral("coherence-variables"));
    fiche.close();
}

TEST_F(FicCoherenceVariableTest, AResourceUnavailabilityFailureShowsTheEditorFirstWithTheBrushKeptAcrossFailures)
{
    Script scripts[5];
    TFormCoherenceBase fiche(nullptr, Slot);
    fiche.Analyseur().Acces().Verificateur()->FixerFabriqueRessources(
        [&scripts](TVerificateur& v, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
            return new RessourceScriptee(v, genre, numero, scripts[genre]);
        });
    fiche.show();
    for (int32_t i : {0, 2, 3})
        fiche.SkinEtapes->CocherEtape(i, false);
    // The first teacher is unavailable at the first two places of Monday.
    scripts[GProf].Comportements[prof1] = Echoue(K({13, 44, 47}));
    fiche.SkinButtonSuiteClick();
    ASSERT_NE(fiche.Variables(), nullptr);
    TFormCoherenceVariable& v = *fiche.Variables();
    ASSERT_NE(v.Indisponibilites(), nullptr);
    EXPECT_EQ(v.LireGenreIndisponibilite(), 2);
    QWidget* boite = v.Indisponibilites()->SkinGroupBoxIndispos;
    EXPECT_TRUE(boite->isVisible());
    EXPECT_EQ(boite->x(), 0);
    EXPECT_EQ(v.SkinGroupBoxDJT->x(), boite->geometry().right() + 1 + 4);
    // The scripted failure names no week: the teacher's unavailability lies outside them, so he is left out.
    EXPECT_TRUE(v.Indisponibilites()->RessourcesRetirees());
    EXPECT_TRUE(v.Indisponibilites()->Ensembles()[0].empty());
    v.Indisponibilites()->BtnOptionnellesClick();
    vok::test::Capturer(fiche, QStringLiteral("coherence-indisponibilites"));

    // The next failure gets an editor of its own, with the brush chosen before; none without unavailability.
    scripts[GProf].Comportements[prof1] = Echoue(K({12, 44, 47}));
    fiche.SkinButtonSuiteClick();
    ASSERT_NE(v.Indisponibilites(), nullptr);
    EXPECT_EQ(v.LireModeEdition(), 1);
    EXPECT_TRUE(v.Indisponibilites()->BtnOptionnelles->EstEnfonce());
    scripts[GProf].Comportements[prof1] = Echoue(K({12, 47}));
    fiche.SkinButtonSuiteClick();
    EXPECT_EQ(v.Indisponibilites(), nullptr);
    fiche.close();
}

} // namespace test_fic_coherence_variable
