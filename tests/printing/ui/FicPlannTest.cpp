/*
 * Shows the planning print dialog on a small test school, clicks its controls and compares the
 * process-wide options with what the dialog displays. The fixture takes guards on those globals,
 * puts the options back to their defaults and answers for the screen the user is on through an
 * installed hook. A test usually writes options or `lieu` first, then calls `Ouvrir`, because the
 * dialog takes its initial state from them. Results are read in both directions: from the options
 * after a click, and from the widgets and the preview grid after an option was set.
 */
#include "printing/ui/FicPlann.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "framework/base/Crochets.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/VclPrStp.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>


#include <gtest/gtest.h>

#include <optional>

namespace fic_plann_test {

// The placement school (2 teachers, 2 classes, 3 rooms) open on a week of five days, the recording printer.
// The display the user stands on is the main window's, not opened here: the tests answer for it.
class DialoguePlannings : public vok::test::EcolePlacement {
protected:
    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<uint8_t> genre{GenrePlanning()};
    vok::test::GardeValeur<uint8_t> portee{PorteeImpressionPlannings()};
    vok::test::GardeValeur<int32_t> copies{NombreCopiesPlannings()};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<bool> offerte{UneGrilleOfferte()};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    TLieuPlanning lieu{"VOK", "PROF", "PLANNING", 2};
    // Optional so that the hook can be installed in SetUp, once the fixture exists, and removed at
    // a chosen moment in TearDown rather than at destruction.
    std::optional<TInstallationCrochet<std::function<TLieuPlanning()>>> lieuInstalle;
    std::unique_ptr<TFicheImprimerPlannings> fiche;

    void SetUp() override
    {
        // The school comes first; the week set below then overrides whatever the base has put
        // there.
        EcolePlacement::SetUp();
        InfosBase().PremierJour = 2;
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // The lambda reads `lieu` at each call instead of copying it, so a test can assign another
        // place and open a second dialog without installing the hook again.
        lieuInstalle.emplace(CrochetsDesListesPlanning().LieuCourant, [this] { return lieu; });
        NombreCopiesPlannings() = 1;
        // One pass per planning kind, since the options are arrays indexed by kind and a test may
        // open a kind other than the teachers'.
        for (size_t k = 0; k < NombreGenresPlanning; ++k)
            DefautsOptionsPlanning(k);
    }
    void TearDown() override
    {
        // The dialog goes before the hook and the school it was opened on, the reverse of the
        // order in which they were set up.
        fiche.reset();
        lieuInstalle.reset();
        EcolePlacement::TearDown();
    }
    // Builds the dialog after the test has prepared its options, and shows it without entering a
    // modal loop, so the test keeps control. A second call constructs the new dialog before the
    // former one is destroyed; a reference returned earlier is dangling from then on.
    TFicheImprimerPlannings& Ouvrir(TContextePlanningImprime contexte = {})
    {
        fiche = std::make_unique<TFicheImprimerPlannings>(contexte);
        fiche->show();
        return *fiche;
    }
    TOptionsPlanning& O() { return OptionsPlanning(); }
    size_t K() const { return GenrePlanning(); }
    // Grids across first, then grids down, as the preview shows them. Needs an open dialog, since
    // `fiche` is dereferenced without a test.
    std::pair<int, int> Grilles() const { return {fiche->Visualisation1->NombreX(), fiche->Visualisation1->NombreY()}; }
    // Takes the index and not the text: in the number lists used here item 0 shows "1", so index 5
    // asks for 6.
    static void Choisir(QComboBox* liste, int index)
    {
        liste->setCurrentIndex(index);
    }
};

TEST_F(DialoguePlannings, PrintAndPreviewNeedSomethingToPrintAndADay)
{
    // Leaves the day of index 1 as the single one ticked, so that one click is enough to reach the
    // state with no day.
    for (size_t d = 0; d < 7; ++d)
        O().Jours[d][gplProfesseurs] = d == 1;
    auto& f = Ouvrir();
    vok::test::Capturer(f, "dialogue-plannings");
    f.PageControl->setCurrentIndex(1);
    vok::test::Capturer(f, "dialogue-plannings-mise-en-page");
    EXPECT_EQ(GenrePlanning(), gplProfesseurs);
    EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
    EXPECT_TRUE(f.BtnPrevoir->isEnabled());
    // This unticks the last day left: the option follows at once and both buttons are disabled.
    f.JoursPlanning[1]->Cliquer();
    EXPECT_FALSE(O().Jours[1][gplProfesseurs]);
    EXPECT_FALSE(f.BtnImprimerPlanning->isEnabled());
    EXPECT_FALSE(f.BtnPrevoir->isEnabled());
    // Any day will do to get the buttons back, not just the one that was removed.
    f.JoursPlanning[3]->Cliquer();
    EXPECT_TRUE(O().Jours[3][gplProfesseurs]);
    EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
    EXPECT_TRUE(f.BtnPrevoir->isEnabled());

    // The courses planning with no course: never, whatever the days.
    lieu = {"VOK", "COURS", "PLANNING", 7};
    TContextePlanningImprime cours;
    // The mode is set but `NombreCours` keeps its default, which gives the dialog nothing to
    // print.
    cours.ModeCours = true;
    auto& c = Ouvrir(cours);
    EXPECT_EQ(GenrePlanning(), gplCours);
    for (size_t d = 0; d < 5; ++d) {
        // A click toggles, so a day already ticked is left alone. The ticks add up from one turn
        // to the next, and by the last turn the five working days are all chosen with the buttons
        // still disabled.
        if (!c.JoursPlanning[d]->Checked())
            c.JoursPlanning[d]->Cliquer();
        EXPECT_FALSE(c.BtnImprimerPlanning->isEnabled());
        EXPECT_FALSE(c.BtnPrevoir->isEnabled());
    }
}

TEST_F(DialoguePlannings, TheSubjectPlanningHidesTheColoursAndTheScopes)
{
    lieu = {"VOK", "MAT", "PLANNING", 1};
    TContextePlanningImprime cours;
    // `ModeCours` is on and there are courses, yet the kind expected below is the subjects': the
    // mode alone doesn't make it a courses planning, the place counts too.
    cours.ModeCours = true;
    cours.NombreCours = 4;
    auto& f = Ouvrir(cours);
    EXPECT_EQ(GenrePlanning(), gplMatieres);
    // Hidden groups, whichever tab shows.
    EXPECT_TRUE(f.GroupBoxCouleur->isHidden());
    EXPECT_TRUE(f.GroupBoxChoix->isHidden());
    // `isHidden` reports the widget's own state. `isVisible` would also be false for a widget
    // whose parent page isn't showing, and would confuse the two cases.
    EXPECT_FALSE(f.ContenuGeneraux->isHidden());
    EXPECT_TRUE(f.ContenuCours->isHidden());

    // The teachers' planning shows both.
    lieu = {"VOK", "PROF", "PLANNING", 2};
    auto& p = Ouvrir();
    EXPECT_FALSE(p.GroupBoxCouleur->isHidden());
    EXPECT_FALSE(p.GroupBoxChoix->isHidden());
}

TEST_F(DialoguePlannings, TurningTheLandscapePageToPortraitTurnsItsMargins)
{
    const size_t k = gplProfesseurs;
    O().Portrait[k] = false;
    // Four different values, so that two margins exchanged by mistake can't pass unnoticed.
    O().MargeHaut[k] = 10;
    O().MargeBas[k] = 20;
    O().MargeGauche[k] = 5;
    O().MargeDroite[k] = 7;
    auto& f = Ouvrir();
    // Stops the test if the dialog didn't open in landscape, since the click below would then turn
    // nothing.
    ASSERT_TRUE(f.RadioButtonPaysage->Checked());
    f.RadioButtonPortrait->Cliquer();
    EXPECT_TRUE(O().Portrait[k]);
    EXPECT_EQ(f.Visualisation1->Format(), TFormat::Portrait);
    // The turn has to reach the printer as well as the option and the preview.
    EXPECT_EQ(VokPrinter().Orientation(), 0);
    // The fields show tenths: the old top margin, 10, is now the left one and reads "01,0".
    // Likewise bottom 20 goes to the right, left 5 to the top and right 7 to the bottom.
    EXPECT_EQ(f.MaskEditGauche->text(), "01,0");
    EXPECT_EQ(f.MaskEditDroite->text(), "02,0");
    EXPECT_EQ(f.MaskEditHaut->text(), "00,5");
    EXPECT_EQ(f.MaskEditBas->text(), "00,7");
    EXPECT_EQ((std::array{O().MargeHaut[k], O().MargeBas[k], O().MargeGauche[k], O().MargeDroite[k]}),
              (std::array{5, 7, 10, 20}));
}

// Three radios over two flags that exclude each other: the hours on the grid or in the courses, the year's
// courses alone or one grid per period; the third radio clears both.
TEST_F(DialoguePlannings, EachOfThreeRadiosSetsItsFlagAndClearsTheOther)
{
    const size_t k = gplProfesseurs;
    auto& f = Ouvrir();
    // `un` and `autre` point into the global options, not into the dialog, so they show what a
    // click has really stored.
    struct Cas {
        TQxSkinRadioButton* radio;
        bool* un;
        bool* autre;
        bool attenduUn, attenduAutre;
    };
    const Cas cas[] = {
        {f.HoraireDetaille1, &O().HorairesSurGrille[k], &O().HorairesDansCours[k], true, false},
        {f.HoraireDetaille2, &O().HorairesSurGrille[k], &O().HorairesDansCours[k], false, true},
        {f.HoraireDetaille3, &O().HorairesSurGrille[k], &O().HorairesDansCours[k], false, false},
        {f.BtnQueAnneeComplete, &O().CoursAnnuelsSeuls[k], &O().UneGrilleParPeriode[k], true, false},
        {f.BtnAnneeCompleteAvecSeparement, &O().CoursAnnuelsSeuls[k], &O().UneGrilleParPeriode[k], false, true},
        {f.BtnAnneeCompleteAvec, &O().CoursAnnuelsSeuls[k], &O().UneGrilleParPeriode[k], false, false},
    };
    for (const Cas& c : cas) {
        // The radio is unticked and both flags are set to the opposite of what is expected, so a
        // click that forgets one of them fails. For `HoraireDetaille3` both start true and both
        // must end false.
        c.radio->SetChecked(false);
        *c.un = !c.attenduUn;
        *c.autre = !c.attenduAutre;
        c.radio->Cliquer();
        EXPECT_EQ(*c.un, c.attenduUn) << c.radio->Caption().toStdString();
        EXPECT_EQ(*c.autre, c.attenduAutre) << c.radio->Caption().toStdString();
    }
}

TEST_F(DialoguePlannings, AllDaysOnOnePageLayTheGridsByFormat)
{
    const size_t k = gplProfesseurs;
    // Five days need a grid of six cells, 2 across by 3 down in portrait, and landscape exchanges
    // the two numbers. Three days fit in a single column, or in a single row in landscape.
    const struct {
        int Jours;
        bool Portrait;
        std::pair<int, int> Attendu;
    } cas[] = {{5, true, {2, 3}}, {5, false, {3, 2}}, {3, true, {1, 3}}, {3, false, {3, 1}}};
    for (const auto& c : cas) {
        for (size_t d = 0; d < 7; ++d)
            O().Jours[d][k] = int(d) < c.Jours;
        O().TousLesJoursSurUnePage[k] = true;
        O().UneSeuleGrille[k] = false;
        O().HeuresEnAbscisse[k] = false;
        O().Portrait[k] = c.Portrait;
        // A fresh dialog for each case, because the options were written behind the back of the
        // previous one.
        auto& f = Ouvrir();
        EXPECT_EQ(Grilles(), c.Attendu) << c.Jours << " " << c.Portrait;
        // The box reads the other way round: ticked means not a single grid.
        EXPECT_EQ(f.UnTableau->Checked(), !O().UneSeuleGrille[k]);
        // Offered with the resources across a portrait page.
        EXPECT_EQ(!f.UnTableau->isHidden(), c.Portrait);
    }
}

TEST_F(DialoguePlannings, BlocksPerPageAreLimitedByTheRowTitleWidth)
{
    const size_t k = gplProfesseurs;
    O().Portrait[k] = false;
    O().TousLesJoursSurUnePage[k] = false;
    O().HeuresEnAbscisse[k] = true;
    O().LargeurTitreLignes[k] = 20;
    auto& f = Ouvrir();
    // Index 5 asks for 6 blocks. With a title width of 20 the limit is 210 / 20 = 10, then 10 / 2
    // = 5, so the list falls back to "5" and the option stores 5.
    Choisir(f.NbBloc, 5);
    // 210 div 20 div 2.
    EXPECT_EQ(f.NbBloc->currentText(), "5");
    EXPECT_EQ(O().NombreDeBlocs[k], 5);
    // With the hours across, the blocks stand side by side: 5 across, 1 down.
    EXPECT_EQ(Grilles(), std::make_pair(5, 1));

    // No row title: no limit, and no division by zero.
    f.EditTailleNoms->setText("0,0");
    // The choice has to be made again, as the earlier limit had moved the list back to "5".
    Choisir(f.NbBloc, 5);
    EXPECT_EQ(f.NbBloc->currentText(), "6");
    EXPECT_EQ(O().NombreDeBlocs[k], 6);
}

TEST_F(DialoguePlannings, WantedSizeAndMinimumPullEachOther)
{
    const size_t k = gplProfesseurs;
    O().TailleStandard[k] = 8;
    O().TailleMinimale[k] = 6;
    auto& f = Ouvrir();
    // The rule kept is that the minimum never exceeds the wanted size. Index 3 asks for a size of
    // 4, below the minimum of 6, so the minimum comes down to 4.
    Choisir(f.TailleStandard, 3);
    EXPECT_EQ(f.TailleMinimale->currentText(), "4");
    EXPECT_EQ(O().TailleStandard[k], 4);
    EXPECT_EQ(O().TailleMinimale[k], 4);
    // The other direction: a minimum of 10 is above the wanted 4 and pulls it up to 10.
    Choisir(f.TailleMinimale, 9);
    EXPECT_EQ(f.TailleStandard->currentText(), "10");
    EXPECT_EQ(O().TailleStandard[k], 10);
    EXPECT_EQ(O().TailleMinimale[k], 10);
    // The two legend sizes are tied in the same way, independently of the pair above.
    Choisir(f.TailleMinimaleLegende, 15);
    EXPECT_EQ(f.TailleStandardLegende->currentText(), "16");
}

TEST_F(DialoguePlannings, ThePrinterPanelAndTheFonts)
{
    const size_t k = gplProfesseurs;
    const struct {
        // An empty name and a name the list doesn't hold both show Arial; a font in the list is
        // shown as it is.
        std::string Police, Montree;
    } cas[] = {{"", "Arial"}, {"Courier New", "Courier New"}, {"Inconnue", "Arial"}};
    for (const auto& c : cas) {
        O().NomPolice[k] = c.Police;
        auto& f = Ouvrir();
        EXPECT_EQ(f.PanelImprimante->LabelImprimante->text(), "Salle des professeurs");
        EXPECT_FALSE(f.PanelImprimante->LabelFormat->text().isEmpty());
        // The count stays at two for the unknown font as well: the name is not added to the list.
        EXPECT_EQ(f.NomDuFont->count(), 2);
        EXPECT_EQ(f.NomDuFont->currentText().toStdString(), c.Montree);
    }
}

TEST_F(DialoguePlannings, EachButtonAnswersAndKeepsTheLayout)
{
    const struct {
        // A pointer to member and not a button, because each turn opens another dialog and the
        // button must be taken from that one.
        TQxbsSkinButton* TFicheImprimerPlannings::*Bouton;
        int Resultat, Onglet;
    } cas[] = {{&TFicheImprimerPlannings::BtnImprimerPlanning, 1, 0},
               {&TFicheImprimerPlannings::BtnPrevoir, 6, 2},
               {&TFicheImprimerPlannings::CancelBtn, 2, 0}};
    for (const auto& c : cas) {
        // One page per day, 3 blocks and the hours not across: the blocks are stacked, hence the 1
        // by 3 expected below.
        O().TousLesJoursSurUnePage[gplProfesseurs] = false;
        O().NombreDeBlocs[gplProfesseurs] = 3;
        O().HeuresEnAbscisse[gplProfesseurs] = false;
        auto& f = Ouvrir();
        f.PageControl->setCurrentIndex(2);
        f.TitreDePage->setText("Emplois 2029");
        (f.*c.Bouton)->Cliquer();
        // The code returned tells the caller which button closed the dialog: 1 to print, 6 to
        // preview, 2 to cancel.
        EXPECT_EQ(f.result(), c.Resultat);
        EXPECT_FALSE(f.isVisible());
        // The dialog was on tab 2 in each case: the preview remembers it, while printing and
        // cancelling go back to 0.
        EXPECT_EQ(EtatPlanning().OngletDialogue, c.Onglet);
        // These hold for Cancel too: the layout and the title stay in the options whichever of the
        // three buttons is used.
        EXPECT_EQ(O().NombreX[gplProfesseurs], 1);
        EXPECT_EQ(O().NombreY[gplProfesseurs], 3);
        EXPECT_EQ(O().TitreDePage[gplProfesseurs], "Emplois 2029");
    }
    // The tab of the preview is the one the dialog reopens on.
    EtatPlanning().OngletDialogue = 2;
    EXPECT_EQ(Ouvrir().PageControl->currentIndex(), 2);
}

TEST_F(DialoguePlannings, TheRoomPlanningCountsEachKindOfRoomInItsScopes)
{
    lieu = {"VOK", "SALLE", "PLANNING", 6};
    TContextePlanningImprime salles;
    salles.GenreAffichage = 6;
    salles.FiltreSalles = 1 | 4;
    auto& f = Ouvrir(salles);
    EXPECT_EQ(GenrePlanning(), gplSalles);
    // Entry 2 belongs to the scope that takes everything. Its three counters are added up in the
    // caption of that scope's radio, and the third one counts the room groups.
    const auto& tout = f.ComptesSalles[2];
    EXPECT_EQ(f.RadioBtnTotalite->Caption(),
              QStringLiteral("%1 (%2)").arg(TexteTraduit("FicPlannTout")).arg(tout[0] + tout[1] + tout[2]));
    EXPECT_FALSE(f.PanelSalle->isHidden());
    // Sciences is a room group; Gymnase and S101 are rooms.
    EXPECT_EQ(tout[2], 1u);
    EXPECT_GE(tout[0] + tout[1], 1u);
    EXPECT_EQ(f.LabelGroupeDeSalle->text(), "1 groupe de salles imprimé");
    EXPECT_EQ(f.LabelGroupeDeSalle->y(), 0);
    if (tout[1] > 0)
        EXPECT_TRUE(f.LabelSalleDeGroupe->text().contains("non imprimée"));
    // Labels close up over an empty one.
    const QLabel* dernier = tout[1] > 0 ? f.LabelSalleDeGroupe : f.LabelGroupeDeSalle;
    // Labels are 14 pixels apart. If `tout[1]` is 0 the label for rooms of a group takes no place,
    // and the simple rooms come at 0 + 14 = 14, right under the group label.
    EXPECT_EQ(f.LabelSalleSimple->y(), dernier->y() + 14);
}

TEST_F(DialoguePlannings, ConfigureReadsThePrinterBack)
{
    auto& f = Ouvrir();
    // The setup dialog: the second printer chosen, landscape and 3 copies in its driver's settings.
    factices.Pilote->Editer = [](TReglagesImprimante& r) {
        r.Orientation = 2;
        r.Copies = 3;
    };
    // The first function opens the modal dialog and blocks; the second is called with that dialog
    // to answer it. The returned count proves that one dialog did appear, without which the checks
    // inside would never have run.
    const int repondues = vok::test::RepondreAuxModales([&] { f.PanelImprimante->Configurer(); }, [](QWidget& modale) {
        auto* cnf = qobject_cast<TFicheCnfImpression*>(&modale);
        // An ASSERT leaves the lambda only, not the test.
        ASSERT_NE(cnf, nullptr);
        // Row 1 is the second printer. It is selected before the two clicks, which act on the
        // selected row.
        cnf->ListeImprimantes->setCurrentRow(1);
        cnf->BoutonDefautClick();
        cnf->BoutonConfigurerClick();
        // Closing by `reject` doesn't undo the printer or its settings: the panel, the page format
        // and the number of copies are expected to follow.
        cnf->reject();
    });
    EXPECT_EQ(repondues, 1);
    EXPECT_EQ(f.PanelImprimante->LabelImprimante->text(), "Vie scolaire");
    EXPECT_TRUE(f.RadioButtonPaysage->Checked());
    EXPECT_EQ(f.Visualisation1->Format(), TFormat::Paysage);
    EXPECT_EQ(NombreCopiesPlannings(), 3);
    EXPECT_EQ(f.PanelImprimante->ComboBoxNumCopies->currentText(), "3");
}

} // namespace fic_plann_test
