// The values of a failure that the wizard lets the user change in place, over the placement school (a week of
// five days): what the combos offer, which resource each column writes, and the boxes the wizard places for
// the failure's kinds.

#include "coherence/AnalyseurCoherence.h"
#include "coherence/VerificationScriptee.h"
#include "coherence/ui/FicCoherenceBase.h"
#include "coherence/ui/FicCoherenceVariable.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/courses/FamilleCours.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "lists/ui/FicSelec.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>

#include <QtWidgets/QApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
    static TCours Lire(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        EXPECT_TRUE(XiLireArticle(c, cours));
        return *c;
    }
    template <class F>
    static void SurClasse(uint32_t classe, F modifier)
    {
        auto* c = cadre::Article<TClasse>(TableClasse);
        XiPositionGuard garde(c);
        ASSERT_TRUE(XiLireArticle(c, classe));
        modifier();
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
    variables->Preparer(0, GProf, S::Toutes(), {}, {}, 0, 0, GProf, prof1);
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
    variables->Preparer(0, GProf, S::Toutes(), {}, {}, 0, 0, GProf, prof1);
    EXPECT_EQ(variables->SkinComboBoxDJTs[0]->currentIndex(), 5);
    variables->SkinCheckBoxUneDJParJour[0]->SetChecked(true);
    EXPECT_EQ(uint32_t(Prof(prof1).TravailEnDemiJournee), 1u);
}

TEST_F(FicCoherenceVariableTest, AClassWithoutALimitOfItsOwnLeavesTheSingleColumnToTheTeacher)
{
    variables->Preparer(0, GClasse, S::Toutes(), {}, {}, GProf, prof1, GClasse, classe1);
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
    variables->Preparer(0, GClasse, S::Toutes(), {}, {}, GProf, prof1, GClasse, classe1);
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

TEST_F(FicCoherenceVariableTest, AFailureOverWeeksOffersTheResourcesUnavailableInThem)
{
    // The first teacher is unavailable at the first two places of Monday, every week.
    ASSERT_TRUE(CreerDisponibilite(0, prof1, 2, S::Toutes(), 1, 0));
    Script scripts[5];
    TFormCoherenceBase fiche(nullptr, Slot);
    fiche.Analyseur().Acces().Verificateur()->FixerFabriqueRessources(
        [&scripts](TVerificateur& v, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
            return new RessourceScriptee(v, genre, numero, scripts[genre]);
        });
    fiche.show();
    for (int32_t i : {0, 2, 3})
        fiche.SkinEtapes->CocherEtape(i, false);
    // Over weeks A the teacher is offered, his unavailability shown; a failure over no week leaves him out.
    Comportement c = Echoue(K({44, 47}));
    c.Semaines = SemainesA();
    scripts[GProf].Comportements[prof1] = c;
    fiche.SkinButtonSuiteClick();
    ASSERT_NE(fiche.Variables(), nullptr);
    TFormCoherenceVariable& v = *fiche.Variables();
    ASSERT_NE(v.Indisponibilites(), nullptr);
    EXPECT_FALSE(v.Indisponibilites()->RessourcesRetirees());
    EXPECT_FALSE(v.Indisponibilites()->Ensembles()[0].empty());
    EXPECT_TRUE(v.Indisponibilites()->SkinGroupBoxIndispos->isVisible());
    fiche.close();
}

TEST_F(FicCoherenceVariableTest, TheWeeksTotalFollowsTheMaximaTheClosedHalfDaysAndTheLunchServices)
{
    // Eight places a day over five days, the morning ending and the afternoon starting at place 4.
    TypeInfosBase& infos = InfosBase();
    infos.MiJournee.DebutMiJournee = 4;
    infos.MiJournee.DebutApresMidi = 4;
    infos.MatinsFermes.fill(false);
    infos.ApresMidisFermes.fill(false);
    struct Cas {
        const char* Quoi;
        uint32_t Jour, Matin, ApresMidi;
        uint32_t Total;
    };
    const std::vector<Cas> ouverts = {
        {"sans maximum : la journée moins une place", 0, 0, 0, 35},
        {"maximum par jour", 6, 0, 0, 30},
        {"les deux demi-journées", 0, 3, 2, 25},
        {"le matin et l'après-midi qui reste", 0, 3, 0, 35},
        {"le matin qui reste borné par la journée", 6, 3, 0, 30},
        {"l'après-midi et le matin qui reste", 0, 0, 2, 30},
    };
    for (const Cas& c : ouverts)
        EXPECT_EQ(TotalSemaineCoherence(c.Jour, c.Matin, c.ApresMidi), c.Total) << c.Quoi;
    // Wednesday afternoon closed: the morning alone that day; Friday closed altogether.
    infos.ApresMidisFermes[2] = true;
    EXPECT_EQ(TotalSemaineCoherence(0, 0, 0), 4 * 7 + 4);
    EXPECT_EQ(TotalSemaineCoherence(0, 3, 0), 4 * 7 + 3);
    infos.MatinsFermes[4] = infos.ApresMidisFermes[4] = true;
    EXPECT_EQ(TotalSemaineCoherence(0, 0, 0), 3 * 7 + 4);
    infos.MatinsFermes.fill(false);
    infos.ApresMidisFermes.fill(false);
    // With half-board the lunch service bounds the other half-day: served from 3 to 5, a morning before a
    // 2-place afternoon stops at 3, an afternoon after a 3-place morning starts at 5.
    const TypeMiJournee avant = infos.MiJournee;
    infos.MiJournee.AvecDemiPension = true;
    infos.MiJournee.ServicesDP[0].Actif = true;
    infos.MiJournee.ServicesDP[0].Debut = 3;
    infos.MiJournee.ServicesDP[0].Fin = 5;
    EXPECT_EQ(TotalSemaineCoherence(0, 0, 2), 5 * (2 + 3));
    EXPECT_EQ(TotalSemaineCoherence(0, 3, 0), 5 * (3 + 3));
    infos.MiJournee = avant;
}

TEST_F(FicCoherenceVariableTest, TheMaximaBoxWritesEachLimitAndItsTotalFollows)
{
    TypeInfosBase& infos = InfosBase();
    infos.MiJournee.DebutMiJournee = 4;
    infos.MiJournee.DebutApresMidi = 4;
    infos.MatinsFermes.fill(false);
    infos.ApresMidisFermes.fill(false);
    variables = std::make_unique<TFormCoherenceVariable>();
    variables->Preparer(0, GProf, S::Toutes(), {}, {}, 0, 0, GProf, prof1);
    TFormCoherenceVariable& v = *variables;
    const auto duree = [](uint32_t places) {
        return QString::fromStdString(TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(places)));
    };
    // "-" then one place to the day but one.
    EXPECT_EQ(v.SkinComboBoxMaxHj[0]->count(), 8);
    EXPECT_EQ(v.LabelTotalSemaine[0]->Caption(), duree(35));
    v.SkinComboBoxMaxHj[0]->setCurrentIndex(6);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxHeuresParJour), 6u);
    // The half-days offer up to the day's maximum.
    EXPECT_EQ(v.SkinComboBoxMaxHm[0]->count(), 7);
    EXPECT_EQ(v.LabelTotalSemaine[0]->Caption(), duree(30));
    v.SkinComboBoxMaxHm[0]->setCurrentIndex(3);
    v.SkinComboBoxMaxHs[0]->setCurrentIndex(2);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxHeuresMatin), 3u);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxHeuresApresMidi), 2u);
    EXPECT_EQ(v.LabelTotalSemaine[0]->Caption(), duree(25));
    EXPECT_FALSE(v.SkinComboBoxMaxHj[1]->isVisibleTo(v.SkinGroupBoxMaxHRess));

    // A class and a teacher: a column each, named; the second writes the teacher.
    variables->Preparer(0, GClasse, S::Toutes(), {}, {}, GProf, prof2, GClasse, classe1);
    EXPECT_TRUE(v.SkinComboBoxMaxHj[1]->isVisibleTo(v.SkinGroupBoxMaxHRess));
    EXPECT_FALSE(v.LabelNomMaxH[1]->Caption().isEmpty());
    v.SkinComboBoxMaxHj[0]->setCurrentIndex(5);
    v.SkinComboBoxMaxHj[1]->setCurrentIndex(4);
    EXPECT_EQ(uint32_t(Cla(classe1).MaxHeuresParJour), 5u);
    EXPECT_EQ(uint32_t(Prof(prof2).MaxHeuresParJour), 4u);
    EXPECT_EQ(uint32_t(Prof(prof1).MaxHeuresParJour), 6u);
    QWidget hote;
    hote.resize(600, 200);
    v.PlacerMaximaHoraires(&hote, nullptr);
    hote.show();
    vok::test::Capturer(hote, QStringLiteral("coherence-maxima"));
    // The box goes back before the host goes.
    v.ReprendreBoites();
}

TEST_F(FicCoherenceVariableTest, ASonShowsItsFathersDurationWhichOnlyTheCourseEditorsChange)
{
    InfosBase().RecreationMatin = true;
    variables = std::make_unique<TFormCoherenceVariable>();
    TFormCoherenceVariable& v = *variables;
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    const auto duree = [](uint32_t places) {
        return QString::fromStdString(TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(places)));
    };
    constexpr uint8_t GCours = 1;
    variables->Preparer(0, GCours, S::Toutes(), {}, {}, 0, 0, GCours, fils1);
    EXPECT_EQ(v.CoursModifie(), pere);
    EXPECT_EQ(v.LabelDureeCours->Caption(), QString::fromStdString(TraduireCle("FicCoherenceVariable_RS_DureePere")));
    EXPECT_EQ(v.LabelDureeCours->toolTip().toStdString(),
              "On ne peut pas diminuer la durée d'un cours père directement ici, il faut l'extraire.");
    // From the father's own duration (3) up: it cannot shrink here.
    EXPECT_EQ(v.SkinComboBoxDureeCours->itemText(0), duree(3));
    EXPECT_EQ(v.SkinComboBoxDureeCours->currentIndex(), 0);
    v.SkinComboBoxDureeCours->setCurrentIndex(1);
    // The course editors lengthen the father, and the box shows its new duration.
    EXPECT_EQ(Lire(pere).Duree, 4u);
    EXPECT_EQ(v.SkinComboBoxDureeCours->currentIndex(), 1);
    EXPECT_EQ(messages.Nombre(), 0u);
    QWidget hote;
    hote.resize(800, 200);
    EXPECT_EQ(v.PlacerCours(&hote, nullptr), v.SkinGroupBoxModifCours);
    hote.show();
    vok::test::Capturer(hote, QStringLiteral("coherence-cours"));
    v.ReprendreBoites();

    // A simple course: "Durée" from one place, and its breaks written straight into the course.
    variables->Preparer(0, GCours, S::Toutes(), {}, {}, 0, 0, GCours, c1);
    EXPECT_EQ(v.LabelDureeCours->Caption(), QString::fromStdString(TraduireCle("FicCoherenceVariable_RS_Duree")));
    EXPECT_TRUE(v.LabelDureeCours->toolTip().isEmpty());
    EXPECT_EQ(v.SkinComboBoxDureeCours->itemText(0), duree(1));
    EXPECT_EQ(v.SkinComboBoxDureeCours->currentIndex(), 1);
    EXPECT_TRUE(v.SkinCheckBoxRecreation->isVisibleTo(v.SkinGroupBoxModifCours));
    const bool avant = Lire(c1).AvecInterClasse != 0;
    v.SkinCheckBoxRecreation->SetChecked(!avant);
    EXPECT_EQ(Lire(c1).AvecInterClasse != 0, !avant);
    // A teacher's failure has no course box.
    variables->Preparer(0, GProf, S::Toutes(), {}, {}, 0, 0, GProf, prof1);
    EXPECT_EQ(v.PlacerCours(&hote, nullptr), nullptr);
}

TEST_F(FicCoherenceVariableTest, TheCourseListSitsBesideTheBoxesOnlyWhenMoreThanFourHundredPixelsRemain)
{
    // The failure's courses: a son stands for its complex course, a course met twice shows once.
    variables->Preparer(0, GProf, S::Toutes(), {c1, fils1, c1, 999}, {}, 0, 0, GProf, prof1);
    TFormCoherenceVariable& v = *variables;
    ASSERT_EQ(v.NombreLignesListeCours(), 2);
    EXPECT_EQ(v.TexteListeCours(0, 3), "MARTIN");
    EXPECT_EQ(v.TexteListeCours(0, 4), "6A");
    EXPECT_EQ(v.TexteListeCours(0, 5), "S101");
    EXPECT_EQ(v.TexteListeCours(0, 2), TraduireCle("WinConstMatiereNonEncoreDesignee"));
    EXPECT_FALSE(v.TexteListeCours(1, 0).empty());
    EXPECT_FALSE(v.FrequenceFixeeListeCours(0));
    // A course of weeks A whose week choice fixes it: its frequency is underlined.
    {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        ASSERT_TRUE(XiLireArticle(c, coursA));
        c->ChoixSemaine = 1;
        ASSERT_TRUE(XiModifier(c));
    }
    variables->Preparer(0, GProf, S::Toutes(), {coursA, coursB}, {}, 0, 0, GProf, prof2);
    EXPECT_TRUE(v.FrequenceFixeeListeCours(0));
    EXPECT_FALSE(v.FrequenceFixeeListeCours(1));
    variables->Preparer(0, GProf, S::Toutes(), {c1, fils1}, {}, 0, 0, GProf, prof1);

    // Where the list would start: right of the worked half-days and free ranges boxes.
    int32_t x = 0;
    {
        QWidget hote;
        hote.resize(2000, 220);
        x = v.PlacerPlagesLibres(&hote, v.PlacerDemiJourneesTravaillees(&hote, nullptr))->geometry().right() + 1 + 4;
        v.ReprendreBoites();
    }
    for (const int32_t reste : {600, 401, 400, 100}) {
        SCOPED_TRACE(reste);
        const int32_t largeur = x + reste;
        QWidget hote;
        hote.resize(largeur, 220);
        hote.show();
        QWidget* premiere = v.PlacerDemiJourneesTravaillees(&hote, nullptr);
        QWidget* derniere = v.PlacerPlagesLibres(&hote, premiere);
        QWidget* place = v.PlacerListeCours(&hote, derniere, premiere);
        if (reste > 400) {
            EXPECT_EQ(place, v.SkinGroupBoxCours);
            EXPECT_EQ(v.SkinGroupBoxCours->geometry(), QRect(x, 0, reste, 220));
            EXPECT_FALSE(v.SkinButtonListeCours->isVisibleTo(&hote));
        } else {
            // Behind its button, at the bottom right of the first box; the other boxes make way for it.
            EXPECT_EQ(place, v.SkinButtonListeCours);
            EXPECT_EQ(v.SkinButtonListeCours->pos(),
                      QPoint(premiere->geometry().right() + 1 + 4, 220 - v.SkinButtonListeCours->height()));
            EXPECT_EQ(v.SkinGroupBoxCours->parentWidget(), &v);
            EXPECT_LE(derniere->geometry().bottom() + 1, 220 - v.SkinButtonListeCours->height() - 4);
            EXPECT_EQ(premiere->height(), 220);
        }
        v.ReprendreBoites();
    }
}

TEST_F(FicCoherenceVariableTest, TheListsWindowShowsTheCoursesAndItsButtonDeletesTheSelectedOnes)
{
    variables->Preparer(0, GProf, S::Toutes(), {c1, c2}, {}, 0, 0, GProf, prof1);
    TFormCoherenceVariable& v = *variables;
    QWidget hote;
    hote.resize(500, 220);
    hote.show();
    ASSERT_EQ(v.PlacerListeCours(&hote, v.PlacerDemiJourneesTravaillees(&hote, nullptr), nullptr),
              v.SkinButtonListeCours);
    v.SkinButtonListeCoursClick();
    QWidget* fenetre = v.FenetreListeCours();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_FALSE(v.SkinButtonListeCours->isEnabled());
    EXPECT_EQ(v.SkinListeCours->window(), fenetre);
    EXPECT_EQ(v.SkinListeCours->width(), 400);
    EXPECT_FALSE(v.SkinButtonSupprimerCours->isEnabled());
    vok::test::Capturer(*fenetre, QStringLiteral("coherence-liste-cours"));

    // A recorder in front of the course editors' deletion, which still runs; the user says yes to its
    // question.
    std::vector<uint32_t> supprimes;
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    TInstallationCrochet<std::function<void(const std::vector<uint32_t>&)>> editeurs(
        CrochetsDesVariablesCoherence().SupprimerCours,
        [&supprimes, supprimer = CrochetsDesVariablesCoherence().SupprimerCours](const std::vector<uint32_t>& cours) {
            supprimes = cours;
            supprimer(cours);
        });
    ASSERT_TRUE(v.SkinListeCours->SelectionnerLigne(2));
    QCoreApplication::processEvents();
    v.SkinListeCours->SurSelection(v.SkinListeCours);
    EXPECT_TRUE(v.SkinButtonSupprimerCours->isEnabled());
    v.SkinButtonSupprimerCoursClick();
    EXPECT_EQ(supprimes, std::vector<uint32_t>{c2});
    EXPECT_FALSE(ChercherCours(c2));
    // The deleted course's row goes.
    ASSERT_EQ(v.NombreLignesListeCours(), 1);
    EXPECT_FALSE(v.SkinButtonSupprimerCours->isEnabled());

    // A frequency cell asks the course editors: their chooser shows the frequencies of a placed course, and
    // the user takes the fortnight of weeks Q1.
    int32_t lignes = 0;
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFicheSelection* choix = FicheSelection();
        if (choix == nullptr || !choix->isVisible())
            return;
        veille.stop();
        lignes = choix->ListeSelection->RowCount();
        choix->ListeSelection->SelectionnerLigne(2);
        choix->Valider();
    });
    veille.start();
    v.EditerCelluleCours(0, 1);
    veille.stop();
    EXPECT_EQ(lignes, 5);
    EXPECT_EQ(Lire(c1).Periode, PeriodeCours::SemaineA);

    // Closed, the list goes back into its box and the button takes clicks again.
    fenetre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v.FenetreListeCours(), nullptr);
    EXPECT_EQ(v.SkinListeCours->parentWidget(), v.SkinGroupBoxCours);
    EXPECT_TRUE(v.SkinButtonListeCours->isEnabled());
    v.ReprendreBoites();
}

// Every other row draws the cells that cannot be edited in the list's alternate colour (a selected row
// keeps the selection's), and a cell's hint gives its whole text.
TEST_F(FicCoherenceVariableTest, TheCourseListColoursWhatCannotBeEditedOnEveryOtherRowAndHintsItsCutTexts)
{
    // A cancelled course keeps its frequency.
    {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        ASSERT_TRUE(XiLireArticle(c, c3));
        c->StatutCours = StatutCours::Annule;
        ASSERT_TRUE(XiModifier(c));
    }
    variables->Preparer(0, GProf, S::Toutes(), {c1, c3, c2, c9}, {}, 0, 0, GProf, prof1);
    TFormCoherenceVariable& v = *variables;
    ASSERT_EQ(v.NombreLignesListeCours(), 4);
    const struct {
        int32_t ligne, colonne;
        bool alternee;
    } cas[] = {{0, 2, false}, {2, 5, false}, {1, 0, false}, {1, 1, true}, {1, 2, true},
               {3, 0, false}, {3, 1, false}, {3, 5, true}};
    for (const auto& c : cas)
        EXPECT_EQ(v.CelluleAlterneeListeCours(c.ligne, c.colonne), c.alternee) << c.ligne << " " << c.colonne;
    // A cut text shows whole in its hint.
    TypeNomColonne nom;
    int32_t largeur = 0;
    EXPECT_EQ(v.SkinListeCours->SurAccederHint(nullptr, 3, 2, nom, largeur), "Matière non encore désignée");
    EXPECT_EQ(nom, "ColMatiereCours");
    EXPECT_EQ(v.SkinListeCours->SurAccederHint(nullptr, 5, 1, nom, largeur), v.TexteListeCours(0, 4));

    QWidget hote;
    hote.resize(700, 220);
    hote.show();
    ASSERT_EQ(v.PlacerListeCours(&hote, nullptr, nullptr), v.SkinGroupBoxCours);
    QCoreApplication::processEvents();
    TVokStringList* liste = v.SkinListeCours->Liste();
    const auto fond = [liste](int32_t colonne, int32_t ligne) {
        const QRect r = liste->RectangleCellule(colonne, ligne + liste->FixedRows());
        return liste->viewport()->grab().toImage().pixelColor(r.right() - 2, r.bottom() - 1);
    };
    const QColor alternee = liste->palette().color(QPalette::AlternateBase);
    vok::test::Capturer(*v.SkinGroupBoxCours, QStringLiteral("coherence-liste-alternee"));
    ASSERT_NE(alternee, liste->palette().color(QPalette::Base));
    EXPECT_EQ(fond(3, 1), alternee);
    EXPECT_NE(fond(0, 1), alternee);
    EXPECT_NE(fond(3, 0), alternee);
    ASSERT_TRUE(v.SkinListeCours->SelectionnerLigne(2));
    EXPECT_NE(fond(3, 1), alternee);
    v.ReprendreBoites();
}

TEST_F(FicCoherenceVariableTest, ShortenedDaysGoToTheTeacherUnlessTheClassHasSomeOfItsOwn)
{
    TFormCoherenceVariable& v = *variables;
    // Days "-" then 1 to the last day; cuts of 0 to the day's last place.
    EXPECT_EQ(v.SkinComboBoxJoursEcourtesGarantisMatin[0]->count(), 1 + 4);
    EXPECT_EQ(v.SkinComboBoxHeuresEcourteesMatin[0]->count(), InfosBase().DernierePlaceJour + 1);
    // A class without shortened days beside a teacher: the single column writes the teacher.
    variables->Preparer(0, GClasse, S::Toutes(), {}, {}, GProf, prof1, GClasse, classe1);
    EXPECT_EQ(v.RessourceDeColonneJEG(1), (std::pair<uint8_t, uint32_t>{GProf, prof1}));
    EXPECT_FALSE(v.SkinComboBoxJoursEcourtesGarantisMatin[1]->isVisibleTo(v.SkinGroupBoxJEG));
    v.SkinComboBoxJoursEcourtesGarantisMatin[0]->setCurrentIndex(2);
    v.SkinComboBoxHeuresEcourteesMatin[0]->setCurrentIndex(1);
    v.SkinComboBoxJoursEcourtesGarantisApresMidi[0]->setCurrentIndex(3);
    v.SkinComboBoxHeuresEcourteesApresMidi[0]->setCurrentIndex(2);
    EXPECT_EQ(uint32_t(Prof(prof1).NombreMatinsEcourtes), 2u);
    EXPECT_EQ(uint32_t(Prof(prof1).HeureMatinsEcourtes), 1u);
    EXPECT_EQ(uint32_t(Prof(prof1).NombreApresMidisEcourtes), 3u);
    EXPECT_EQ(uint32_t(Prof(prof1).HeureApresMidisEcourtes), 2u);
    EXPECT_EQ(uint32_t(Cla(classe1).NombreJoursEcourtesMatin), 0u);

    // Once the class has some (days and cut), both columns: the class first.
    SurClasse(classe1, [] {
        ModifierNombreJoursEcourtesMatinClasseCourante(1);
        ModifierPasJoursEcourtesMatinClasseCourante(2);
    });
    variables->Preparer(0, GClasse, S::Toutes(), {}, {}, GProf, prof1, GClasse, classe1);
    EXPECT_EQ(v.RessourceDeColonneJEG(1), (std::pair<uint8_t, uint32_t>{GClasse, classe1}));
    EXPECT_TRUE(v.SkinComboBoxJoursEcourtesGarantisMatin[1]->isVisibleTo(v.SkinGroupBoxJEG));
    EXPECT_EQ(v.SkinComboBoxJoursEcourtesGarantisMatin[0]->currentIndex(), 1);
    EXPECT_EQ(v.SkinComboBoxJoursEcourtesGarantisMatin[1]->currentIndex(), 2);
    v.SkinComboBoxJoursEcourtesGarantisApresMidi[0]->setCurrentIndex(4);
    EXPECT_EQ(uint32_t(Cla(classe1).NombreJoursEcourtesApresMidi), 4u);
}

TEST_F(FicCoherenceVariableTest, TheClassesWeightsAndTheEstablishmentsLimitsAreWrittenInPlace)
{
    auto& limites = InfosBase().PoidsPedagogiques;
    const auto avant = limites;
    limites = {4, 0, 0, 0};
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationClasseMatiere(classe1, maths, 3));
    FixerMatiereEtModaliteCours(c1, maths, 0);
    // A co-taught course of mathematics whose teacher gives the class history: it counts for history.
    ASSERT_TRUE(CreerMatiere("HG", "Histoire"));
    const uint32_t hg = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationClasseMatiere(classe1, hg, 1));
    FixerMatiereEtModaliteCours(c3, maths, 0);
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof2, c3));
    ASSERT_TRUE(ModifierMatiereRelationCourante(hg));
    variables = std::make_unique<TFormCoherenceVariable>();
    TFormCoherenceVariable& v = *variables;
    // "-" then 1 to the largest half-day weight, twice that for the day.
    EXPECT_EQ(v.SkinComboBoxPPmatin->count(), 5);
    EXPECT_EQ(v.SkinComboBoxPPjour->count(), 9);
    // The teacher's failure beside the class: the weights are the class's.
    variables->Preparer(0, GProf, S::Toutes(), {}, {}, GClasse, classe1, GProf, prof1);
    ASSERT_EQ(v.NombreLignesListePoids(), 2);
    EXPECT_EQ(v.TexteListePoids(0, 0), "Mathématiques");
    EXPECT_EQ(v.TexteListePoids(0, 1), "3");
    EXPECT_EQ(v.TexteListePoids(0, 2), "1");
    EXPECT_EQ(v.TexteListePoids(1, 0), "Histoire");
    EXPECT_EQ(v.TexteListePoids(1, 2), "1");
    TypeNomColonne nom;
    int32_t largeur = 0;
    EXPECT_EQ(v.SkinListePoids->SurAccederHint(nullptr, 1, 1, nom, largeur), "MATH - Mathématiques");
    // The pairs awaiting treatment go with a weight written, and stay when nothing was.
    const auto enAttente = [classe = classe1, maths] {
        TTraitementClasseMatiere* t = TableTraitementClasseMatiere();
        *t = {classe, maths};
        EXPECT_TRUE(XiAjouter(t));
    };
    enAttente();
    EXPECT_TRUE(v.ModifierPoidsMatiere(0, 5));
    EXPECT_EQ(XiNombreArticles(TableTraitementClasseMatiere()), 0u);
    uint32_t poids = 0;
    ASSERT_TRUE(PoidsRelationClasseMatiere(classe1, maths, poids));
    EXPECT_EQ(poids, 5u);
    EXPECT_EQ(v.TexteListePoids(0, 1), "5");
    enAttente();
    EXPECT_FALSE(v.ModifierPoidsMatiere(0, 11));
    EXPECT_FALSE(v.ModifierPoidsMatiere(2, 2));
    EXPECT_EQ(XiNombreArticles(TableTraitementClasseMatiere()), 1u);
    // The limits go straight into the base's settings: morning 1, afternoon 3, day 2.
    v.SkinComboBoxPPsoir->setCurrentIndex(2);
    v.SkinComboBoxPPjour->setCurrentIndex(7);
    EXPECT_EQ(limites[3], 2);
    EXPECT_EQ(limites[2], 7);
    EXPECT_EQ(limites[1], 0);
    limites = avant;
}

TEST_F(FicCoherenceVariableTest, TheSubjectConstraintsOfTheFailuresPairsAreSetAndRemovedInPlace)
{
    std::vector<uint32_t> matieres;
    for (const char* code : {"FR", "MATH", "HG"}) {
        ASSERT_TRUE(CreerMatiere(code, code));
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
    }
    const uint32_t fr = matieres[0], math = matieres[1], hg = matieres[2];
    std::vector<uint32_t> contraintes;
    const auto definir = [&](uint32_t a, uint32_t b, uint8_t type, uint32_t max) {
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, true, false, max, type));
        ASSERT_TRUE(ChercherContrainteMatiere(classe1, a, b, type));
        contraintes.push_back(XiNumeroCourant(HandleContraintesMatieres()));
    };
    definir(fr, math, TypeContrainteMatiere::MemeJournee, 0);
    // A forbidden succession and a pair met the other way round name no row of their own.
    definir(fr, hg, TypeContrainteMatiere::SuccessionInterdite, 0);
    definir(math, fr, TypeContrainteMatiere::MaxHeuresJour, 4);
    contraintes.push_back(999);
    variables->Preparer(0, GClasse, S::Toutes(), {}, {}, 0, 0, GClasse, classe1);
    TFormCoherenceVariable& v = *variables;
    QWidget hote;
    hote.resize(900, 220);
    ASSERT_EQ(v.PlacerContraintesMatieres(&hote, nullptr, contraintes), v.SkinGroupBoxContraintesMat);
    ASSERT_EQ(v.NombrePairesMatieres(), 1);
    EXPECT_EQ(v.TexteContrainte(0, "1"), "FR");
    EXPECT_EQ(v.TexteContrainte(0, "2"), "MATH");
    EXPECT_EQ(v.TexteContrainte(0, "4"), "X");
    EXPECT_EQ(v.TexteContrainte(0, "3"), "");
    // A subject's cell tells its code and label.
    TypeNomColonne nom;
    int32_t largeur = 0;
    EXPECT_EQ(v.SkinListeContraintesMat->SurAccederHint(nullptr, 2, 1, nom, largeur), "MATH - MATH");
    EXPECT_EQ(nom, "2");
    EXPECT_EQ(v.SkinListeContraintesMat->SurAccederHint(nullptr, 3, 1, nom, largeur), "");
    // A click adds the incompatibility by two days, a second one removes it.
    v.CliquerContrainte(0, "5");
    EXPECT_EQ(v.TexteContrainte(0, "5"), "X");
    EXPECT_TRUE(ChercherContrainteMatiere(classe1, fr, math, TypeContrainteMatiere::DeuxJours));
    v.CliquerContrainte(0, "5");
    EXPECT_EQ(v.TexteContrainte(0, "5"), "");
    EXPECT_FALSE(ChercherContrainteMatiere(classe1, fr, math, TypeContrainteMatiere::DeuxJours));
    // A maximum by half-day: created, changed, removed by "-".
    const auto duree = [](uint32_t places) {
        return TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(places));
    };
    EXPECT_TRUE(v.FixerMaxHoraire(0, TypeContrainteMatiere::MaxHeuresDemiJour, 3));
    EXPECT_EQ(v.TexteContrainte(0, "7"), duree(3));
    EXPECT_TRUE(v.FixerMaxHoraire(0, TypeContrainteMatiere::MaxHeuresDemiJour, 2));
    EXPECT_EQ(v.TexteContrainte(0, "7"), duree(2));
    EXPECT_TRUE(v.FixerMaxHoraire(0, TypeContrainteMatiere::MaxHeuresDemiJour, 0));
    EXPECT_EQ(v.TexteContrainte(0, "7"), "");
    EXPECT_FALSE(ChercherContrainteMatiere(classe1, fr, math, TypeContrainteMatiere::MaxHeuresDemiJour));
    hote.show();
    vok::test::Capturer(hote, QStringLiteral("coherence-contraintes-matieres"));
    v.ReprendreBoites();
}

} // namespace test_fic_coherence_variable
