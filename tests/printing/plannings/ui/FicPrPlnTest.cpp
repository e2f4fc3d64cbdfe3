/*
 * Drives the absence-planning print dialog through its own controls and checks what each action
 * leaves in the shared option record, the planning state and the canvas destination. The fixture
 * holds a guard on those three globals, resets the options before a test, and opens the dialog
 * when the test asks for it. A test then types, clicks or selects, and reads the record back at
 * once, because the controls write to it without a validation step. Values the test puts in the
 * record itself go in before the dialog opens. The last tests leave the option record aside:
 * procedure registration, the modal parameters window, and the guard that disables the other
 * windows during a print.
 */
#include "printing/plannings/ui/FicPrPln.h"
#include "printing/plannings/ui/MoteursPlannings.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/ui/ControlesDialoguesPlannings.h"
#include "printing/ui/LanceursPlannings.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtWidgets/QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <stdexcept>

namespace fic_pr_pln_test {

using namespace planning_absences;

// The guards are built with the fixture, so they take hold of the globals before SetUp resets the
// options. The dialog edits those same globals, not a copy held by the test.
class DialoguePlanningAbsences : public vok::test::EcolePlacement {
protected:
    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TOptionsPlanningAbsences> options{OptionsPlanningAbsences()};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    std::unique_ptr<TFicheImprimerPlAbs> fiche;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        InitialiserOptionsPlanningAbsences(false);
    }
    void TearDown() override
    {
        // Without this reset the dialog would live until the fixture's destructor, which runs
        // after the school has been torn down.
        fiche.reset();
        EcolePlacement::TearDown();
    }
    TFicheImprimerPlAbs& Ouvrir(bool sites = false)
    {
        // A second call builds the new dialog before the assignment destroys the old one, so two
        // exist for a moment. A reference returned by an earlier call dangles afterwards.
        fiche = std::make_unique<TFicheImprimerPlAbs>(sites);
        fiche->show();
        return *fiche;
    }
    TOptionsPlanningAbsences& O() { return OptionsPlanningAbsences(); }
    static void Taper(TQxbsSkinEdit* e, const QString& texte)
    {
        // In Qt setText does not emit textEdited, which is kept for the user's typing, so the
        // signal is sent by hand.
        e->setText(texte);
        emit e->textEdited(texte);
    }
};

TEST_F(DialoguePlanningAbsences, MarginsAndRowTitlesAreBoundedByThePage)
{
    // Two opposite margins take at most two thirds of the page: 100 and 100 tenths on 297 mm.
    EXPECT_EQ(MargeBornee(100, 100, 297), 98);
    // Two thirds of 297 is 198, so 100 on the opposite side leaves 98 in the case above. Here 30
    // and 20 stay under 198 and the margin passes unchanged.
    EXPECT_EQ(MargeBornee(30, 20, 297), 30);
    EXPECT_EQ(LargeurTitresMaximale(210, 1), 21);

    auto& f = Ouvrir();
    vok::test::Capturer(f, "planning-absences");
    // In landscape the page is 210 mm high: top and bottom take at most 140 tenths.
    // The edits read back the record's margins as they show them.
    for (auto [edit, champ] : {std::pair{f.EditHaut, MargeHaut}, std::pair{f.EditGauche, MargeGauche}})
        EXPECT_EQ(DixiemesSaisis(edit), O().Entier(champ)) << edit->text().toStdString();
    // On A4 portrait, 10 cm typed top and bottom: the bottom is brought back to 9,8.
    f.BtnPortraitPlanning->Cliquer();
    // The edit typed last gives way: the top keeps its 100 and the bottom gets 198 - 100 = 98.
    Taper(f.EditHaut, QStringLiteral("10,0"));
    Taper(f.EditBas, QStringLiteral("10,0"));
    EXPECT_EQ(O().Entier(MargeHaut), 100);
    EXPECT_EQ(O().Entier(MargeBas), 98);
    EXPECT_EQ(DixiemesSaisis(f.EditBas), 98);
    EXPECT_EQ(f.EditBas->text(), QStringLiteral("09,8")) << "relue telle qu'affichée";
    f.BtnPaysagePlanning->Cliquer();
    // The page is now 210 high and the two margins share 140. With 90 on top, the 125 typed below
    // is cut to 50.
    Taper(f.EditHaut, QStringLiteral("09,0"));
    Taper(f.EditBas, QStringLiteral("12,5"));
    EXPECT_EQ(O().Entier(MargeHaut), 90);
    EXPECT_EQ(O().Entier(MargeBas), 140 - 90);
    EXPECT_EQ(DixiemesSaisis(f.EditBas), 50);
    f.BtnPortraitPlanning->Cliquer();
    f.BtnEnLignePlanning->Cliquer();
    f.EditTailleNoms->setText(QStringLiteral("3,5"));
    // The handler is called directly since setText alone does not announce an edit. The 35 tenths
    // typed are cut to 21, a tenth of the 210 mm portrait width, and the edit shows the cut value.
    f.EditTailleNoms1Change();
    EXPECT_EQ(O().Entier(LargeurTitreLignes), 21);
    EXPECT_EQ(f.EditTailleNoms->text(), QStringLiteral("2,1"));
    // An edit without digits counts 0.
    Taper(f.EditGauche, QStringLiteral(" , "));
    EXPECT_EQ(O().Entier(MargeGauche), 0);
}

TEST_F(DialoguePlanningAbsences, TurningThePageSwapsTheMargins)
{
    // The four margins differ, so a wrong pairing would show. Left and top exchange 10 and 20,
    // right and bottom exchange 15 and 25.
    O().FixerDrapeau(Portrait, true);
    O().FixerEntier(MargeGauche, 10);
    O().FixerEntier(MargeHaut, 20);
    O().FixerEntier(MargeDroite, 15);
    O().FixerEntier(MargeBas, 25);
    auto& f = Ouvrir();
    f.BtnPaysagePlanning->Cliquer();
    EXPECT_FALSE(O().Drapeau(Portrait));
    EXPECT_EQ(O().Entier(MargeGauche), 20);
    EXPECT_EQ(O().Entier(MargeHaut), 10);
    EXPECT_EQ(O().Entier(MargeDroite), 25);
    EXPECT_EQ(O().Entier(MargeBas), 15);
}

TEST_F(DialoguePlanningAbsences, SizesHourRangeAndCountsWriteTheRecordAtOnce)
{
    O().FixerEntier(TailleMinimale, 6);
    O().FixerEntier(TailleStandard, 8);
    auto& f = Ouvrir();
    // The lists hold sizes from 1, so index 3 means size 4. The minimum of 6 would then exceed the
    // wanted size and is pulled down to 4.
    f.TailleStandard1->setCurrentIndex(3);
    EXPECT_EQ(O().Entier(TailleStandard), 4);
    EXPECT_EQ(O().Entier(TailleMinimale), 4) << "le minimum suit la taille voulue";
    // This control writes the legend's minimum, not TailleMinimale: index 9 gives 10, and the
    // legend's wanted size is raised to match.
    f.TailleMinimale->setCurrentIndex(9);
    EXPECT_EQ(O().Entier(TailleMinimaleLegende), 10);
    EXPECT_EQ(O().Entier(TailleStandardLegende), 10) << "la taille voulue suit le minimum";

    // The end is set first, to 2, so that the start chosen next, 5, passes it and has to push it
    // up to 5.
    f.FinHeure->setCurrentIndex(2);
    f.DebutHeure->setCurrentIndex(5);
    EXPECT_EQ(O().Entier(PremiereHeure), 5);
    EXPECT_EQ(O().Entier(DerniereHeure), 5);
    // findText looks the entry up by its text, so the test does not depend on where 25 stands in
    // the list.
    f.BoxNbRessource->setCurrentIndex(f.BoxNbRessource->findText(QStringLiteral("25")));
    EXPECT_EQ(O().Entier(RessourcesParGrille), 25);
    f.Couleurs[2]->Cliquer();
    EXPECT_TRUE(O().Drapeau(TexteCouleur));
    EXPECT_FALSE(O().Drapeau(FondCouleur));
}

TEST_F(DialoguePlanningAbsences, AnEndHourThatSelectsNothingTakesTheLastPlace)
{
    // 40 is meant to lie past the end of the list, which has one entry per place of the day. It is
    // stored before opening because the dialog picks its selection from the record.
    O().FixerEntier(DerniereHeure, 40);
    auto& f = Ouvrir();
    EXPECT_EQ(f.FinHeure->currentIndex(), InfosBase().NombrePlacesParJour - 1);
}

TEST_F(DialoguePlanningAbsences, TheContentTreeHasTwelveItemsOrThirteenWithSites)
{
    for (bool sites : {false, true}) {
        auto& f = Ouvrir(sites);
        int n = 0;
        // The iterator visits child items as well as top-level ones, so the count covers the whole
        // tree.
        for (QTreeWidgetItemIterator it(f.VCLTreeControlCours->TreeControlFixe()); *it; ++it)
            ++n;
        EXPECT_EQ(n, sites ? 13 : 12);
    }
    // Unchecked subjects are stored as hidden.
    auto& f = Ouvrir();
    // Ticking from code is followed by an explicit LireContenuCours, which copies the tree to the
    // record. The flag is the inverse of the tick: unticked gives SansMatieres true.
    f.VCLTreeControlCours->Cocher(0, false);
    f.LireContenuCours();
    EXPECT_TRUE(O().Drapeau(SansMatieres));
}

TEST_F(DialoguePlanningAbsences, PreviewAndPrintSetTheDestination)
{
    auto& f = Ouvrir();
    f.PageControl->setCurrentIndex(2);
    f.BtnPrevoir->Cliquer();
    EXPECT_FALSE(VokCanvasDestination().SurImprimante());
    EXPECT_EQ(EtatPlanning().OngletDialogue, 2);
    EXPECT_EQ(f.BtnPrevoir->ModalResult(), 6);
    // The same dialog goes from preview to print, so the destination must be set on each click and
    // not only once. The cancel button's result is read without clicking it.
    f.BtnImprimerPlanning->Cliquer();
    EXPECT_TRUE(VokCanvasDestination().SurImprimante());
    EXPECT_EQ(f.BtnImprimerPlanning->ModalResult(), 1);
    EXPECT_EQ(f.CancelBtn->ModalResult(), 2);
}

TEST_F(DialoguePlanningAbsences, TheStartUpEntersTheProcedure)
{
    EXPECT_TRUE(MoteurPlanningInscrit(ProcedurePlanning::CoursAnnules));
    EXPECT_TRUE(ProcedurePlanningDisponible(ProcedurePlanning::CoursAnnules));
    EXPECT_TRUE(MoteurPlanningInscrit(ProcedurePlanning::ClassesSansCours));
}

TEST_F(DialoguePlanningAbsences, ChangeHoursOpensTheSchoolParametersAtThePrintedHours)
{
    // The parameter groups the main window builds at start.
    TGroupesParametres groupes;
    groupes.Construire();
    // Declared after groupes, so it is destroyed first and the global pointer is cleared while the
    // groups still exist, even when the ASSERT below leaves the test early.
    struct Groupes {
        explicit Groupes(TGroupesParametres* g) { FixerGroupesParametres(g); }
        ~Groupes() { FixerGroupesParametres(nullptr); }
    } installes(&groupes);
    auto& f = Ouvrir();
    ASSERT_TRUE(f.BtnModifierHoraire->isEnabled());
    bool imprimees = false;
    // The click does not return until the parameters window closes, so the window is answered from
    // the second callback. HorairesPourImpression is copied there because it is back to false once
    // the click returns.
    const int fenetres = vok::test::RepondreAuxModales([&] { f.BtnModifierHoraire->Cliquer(); },
                                                       [&](QWidget& modale) {
                                                           imprimees = HorairesPourImpression;
                                                           auto& p = dynamic_cast<TFicheParametresPrincipale&>(modale);
                                                           p.BtnFermer->Cliquer();
                                                       });
    EXPECT_EQ(fenetres, 1);
    EXPECT_TRUE(imprimees) << "ouverte sur les horaires imprimés";
    EXPECT_FALSE(HorairesPourImpression) << "rendu après la fermeture";
    EXPECT_EQ(f.FinHeure->count(), std::max(InfosBase().NombrePlacesParJour, 1));
}

TEST_F(DialoguePlanningAbsences, TheOtherWindowsComeBackOnEveryWayOutOfAPrint)
{
    QWidget principale, fermee;
    for (QWidget* w : {&principale, &fermee})
        w->show();
    fermee.setEnabled(false);
    auto* detruite = new QWidget;
    detruite->show();
    // The guard's scope is the body of this lambda, so the windows come back both on a normal
    // return and while the exception unwinds.
    const auto imprimer = [&](bool echec) {
        TFenetresDesactivees garde;
        EXPECT_FALSE(principale.isEnabled());
        EXPECT_FALSE(detruite->isEnabled());
        if (echec)
            throw std::runtime_error("échec");
    };
    imprimer(false);
    EXPECT_TRUE(principale.isEnabled());
    EXPECT_FALSE(fermee.isEnabled()) << "une fenêtre déjà grisée le reste";
    EXPECT_THROW(imprimer(true), std::runtime_error);
    EXPECT_TRUE(principale.isEnabled()) << "rendue après une exception";
    {
        // A window closed during the print is not touched again.
        TFenetresDesactivees garde;
        delete detruite;
        detruite = nullptr;
    }
    EXPECT_TRUE(principale.isEnabled());
}

} // namespace fic_pr_pln_test
