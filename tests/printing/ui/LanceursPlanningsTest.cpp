/*
 * Drives the special planning print and the planning menu command through their real dialogs, with
 * a substitute engine that prints three pages and notes in Tours what it was asked to do. The
 * fixture keeps the global options and state, sets a week with five open days and enters the
 * engine. Lancer then runs the special procedure, clicks a button of its dialog and returns the
 * number of dialogs answered. The tests read the outcome from Tours, Copies, the recorded
 * messages, the option globals or the PDF written.
 */
#include "printing/ui/LanceursPlannings.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/ui/FicPlann.h"
#include "printing/ui/FicPrSpe.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"
#include "shell/CommandesEchanges.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <optional>

namespace lanceurs_plannings_test {

using P = ProcedurePlanning;

// The placement school (two classes, five open days), the planning options and state put back after each
// test, and an engine of three pages entered for the special planning and the plannings of resources.
class LanceursPlannings : public vok::test::EcolePlacement {
protected:
    // The guards are built with the fixture, before SetUp runs, so they hold the values from
    // before the resets made there.
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<TOptionsPlanningSpecial> speciales{OptionsPlanningSpecial()};
    vok::test::GardeValeur<uint8_t> genre{GenrePlanningSpecial()};
    vok::test::GardeValeur<uint8_t> portee{PorteeImpressionPlannings()};
    vok::test::GardeValeur<int32_t> copies{NombreCopiesPlannings()};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    QWidget grilleLibre;
    // A pointer apart from the widget: the hook below reads it at each call, so a test can set it
    // to null after the hook is installed and have the procedure find no grid.
    QWidget* Libre = &grilleLibre;
    TInstallationCrochet<std::function<QWidget*()>> libres{EtatLanceursPlannings().FicheClassesLibres,
                                                           [this] { return Libre; }};
    TInstallationCrochet<std::function<QWidget*()>> affichage{EtatLanceursPlannings().FicheAffichage,
                                                              [this] { return &grilleLibre; }};
    TInstallationCrochet<std::function<void(TContextePlanningImprime&)>> contexte{
        EtatLanceursPlannings().ContextePlanning, [](TContextePlanningImprime& c) { c.GenreAffichage = 3; }};
    // One entry per call of the engine, in call order. Nothing but the test itself empties it, so
    // a test that runs the procedure twice clears it in between.
    std::vector<std::string> Tours;
    // A print to the PDF destination writes into the test's folder, without asking where.
    vok::test::DossierTemporaire sorties{"vok-lanceurs"};
    // Declared after the folder it names, so it is taken out before the folder is destroyed.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichierPdf{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return sorties.Fichier("sortie.pdf"); }};
    // Stands for the preview window's start button (printing/ui/FicPrPre has its own tests).
    bool LancerDepuisApercu = false;

    // The base fixture goes first, then the week, then both sets of options. The engines come
    // last, once those found in place have been kept for TearDown.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // With this first day, index 0 is Monday and index 6 Sunday, so the two false entries on
        // the next line close Saturday and Sunday.
        InfosBase().PremierJour = 2;
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        ReinitialiserOptionsPlanningSpecial(false);
        ReinitialiserOptionsPlanning(false);
        // The start-up's engines are put back at the end; the departments' is taken out for the tests.
        for (P p : {P::ClassesSansCours, P::PlanningsRessources, P::PlanningPoles})
            FMoteursDemarrage.emplace_back(p, MoteurPlanningDe(p));
        // Taken out only after the loop above has kept it. The menu test counts on this planning
        // starting without an engine.
        RetirerMoteurPlanning(P::PlanningPoles);
        for (P p : {P::ClassesSansCours, P::PlanningsRessources})
            InscrireMoteurPlanning(p, Moteur());
    }
    // Puts the engines back before anything else goes, then frees the floating forms, and leaves
    // the base fixture's own TearDown for last, the reverse of SetUp.
    void TearDown() override
    {
        // The departments' engine is put back here too, over the one that the menu test enters in
        // its place.
        for (auto& [p, moteur] : FMoteursDemarrage)
            InscrireMoteurPlanning(p, std::move(moteur));
        LibererFichesFlottantes();
        EcolePlacement::TearDown();
    }

    // Filled by SetUp and moved out by TearDown, so its entries are of no use after that.
    std::vector<std::pair<P, TMoteurPlanning>> FMoteursDemarrage;

    // Three pages through the planning output, on the destination the dialog chose.
    TMoteurPlanning Moteur()
    {
        // Both functions capture the fixture, so an engine made here must not stay entered once
        // the test is over; TearDown replaces it.
        TMoteurPlanning m;
        m.Apercu = [this](QWidget* fiche) {
            Tours.push_back(fiche == &grilleLibre ? "aperçu" : "aperçu sans grille");
            // Plays the part of the start button: the procedure looks at this flag after the
            // preview, to print if it is set and to show the dialog again if not.
            EtatPlanning().ApercuImprimer = LancerDepuisApercu;
        };
        m.Imprimer = [this](QWidget*) {
            // Noted before the document is opened, so the entry tells which destination the
            // procedure had chosen by the time it called the engine.
            Tours.push_back(VokCanvasDestination().SurImprimante() ? "imprimante" : "écran");
            OuvrirDocumentPlanning();
            for (int page = 1; page <= 3; ++page) {
                DefinirHauteurPolice(80);
                EcrireTexte(0, 0, QStringLiteral("Page %1").arg(page));
                // The argument is false, false, then true on the last page. The PDF test finds
                // exactly three pages, so the last call must not begin a fourth.
                NouvellePagePlanning(page == 3);
            }
            FermerDocumentPlanning(true, true);
        };
        return m;
    }

    // Runs the special procedure, answering its dialog with `bouton` (by the dialog's member), then each
    // following one with close.
    int Lancer(TQxbsSkinButton* TFicheImprimerSpeciaux::*bouton, int32_t nombreCopiesAvant = 7)
    {
        // A value other than 1 is put in first (7 unless the caller says otherwise), so that a 1
        // seen in the dialog can only come from the procedure.
        NombreCopiesPlannings() = nombreCopiesAvant;
        bool premier = true;
        return vok::test::RepondreAuxModales([] { ImprimerPlanningClassesSansCours(1); },
                                             [&](QWidget& modale) {
                                                 auto* f = qobject_cast<TFicheImprimerSpeciaux*>(&modale);
                                                 // A failed assertion leaves this handler only, not
                                                 // Lancer, and the click below is then not made.
                                                 ASSERT_NE(f, nullptr);
                                                 // Read while the dialog is open and before the
                                                 // click, so it is the count the user would see.
                                                 Copies.push_back(NombreCopiesPlannings());
                                                 // The first dialog gets the button under test and
                                                 // the following ones get close; otherwise a preview
                                                 // that comes back to the dialog would go round for
                                                 // ever. With BtnPrevoir and no print from the
                                                 // preview, the answers are preview then close, and
                                                 // Lancer returns 2.
                                                 QTest::mouseClick(premier ? f->*bouton : f->BtnAnnuler,
                                                                   Qt::LeftButton);
                                                 premier = false;
                                             });
    }
    // One entry per dialog shown, added up over the calls of Lancer.
    std::vector<int32_t> Copies;
};

// With a single class left the procedure must stop at a message: no dialog is answered and the
// engine is not called.
TEST_F(LanceursPlannings, ABaseOfOneClassGetsOnlyTheRefusal)
{
    void* h = cadre::Handle(TableClasse);
    // The count is looked at before each deletion so that one class stays. From two classes,
    // classe2 goes, the count is 1 and the turn for classe1 does nothing. XiSupprimer acts on the
    // record that XiLireArticle has just read.
    for (uint32_t c : {classe2, classe1})
        if (XiNombreArticles(h) > 1 && XiLireArticle(h, c))
            XiSupprimer(h);
    ASSERT_EQ(XiNombreArticles(cadre::Handle(TableClasse)), 1u);
    vok::test::MessagesEnregistres messages;
    EXPECT_EQ(Lancer(&TFicheImprimerSpeciaux::BtnImprimer), 0);
    ASSERT_EQ(messages.Nombre(), 1u);
    // A recorded text is the message's two parts joined by a bar.
    EXPECT_EQ(messages.Textes()[0], TraduireCle("WinImpressionImpressionImpossible") + "|" +
                                        TraduireCle("FicAffClasseLibreSelectionnezUnePeriode"));
    EXPECT_TRUE(Tours.empty());
}

TEST_F(LanceursPlannings, DaysEnableTheButtonsAndLayTheGridsOut)
{
    // Sunday is opened as well, so that the seventh box can be clicked.
    InfosBase().JoursOuvres = {true, true, true, true, true, false, true};
    OptionsPlanningSpecial().Portrait[1] = false;
    // The argument says whether an engine is there; the second dialog at the end of the test
    // passes false.
    TFicheImprimerSpeciaux fiche(true);
    fiche.show();
    EXPECT_TRUE(fiche.BtnImprimer->isEnabled());
    EXPECT_EQ(fiche.JoursPlanning[0]->Caption().toStdString(), TraduireCle("FicplannLundi"));
    EXPECT_EQ(fiche.JoursPlanning[6]->Caption().toStdString(), TraduireCle("FicPlannDimanche"));
    // Monday is the only day ticked when the dialog opens, so this click leaves none and both
    // buttons go off.
    fiche.JoursPlanning[0]->Cliquer();
    EXPECT_FALSE(fiche.BtnImprimer->isEnabled());
    EXPECT_FALSE(fiche.BtnPrevoir->isEnabled());
    // Sunday, the last box of a week from Monday, lays the grids out like the others.
    fiche.JoursPlanning[6]->Cliquer();
    fiche.JoursPlanning[2]->Cliquer();
    EXPECT_TRUE(fiche.BtnPrevoir->isEnabled());
    // Sunday and Wednesday are ticked. In landscape the two grids stand side by side, 2 across and
    // 1 down; portrait, chosen below, stacks the same two, 1 across and 2 down.
    EXPECT_EQ(fiche.Visualisation1->NombreX(), 2);
    EXPECT_EQ(fiche.Visualisation1->NombreY(), 1);
    // The day is the first index of this table; the second is the same 1 as in the other options.
    EXPECT_TRUE(OptionsPlanningSpecial().Jours[6][1]);
    fiche.RadioButtonPortrait->Cliquer();
    EXPECT_EQ(fiche.Visualisation1->NombreX(), 1);
    EXPECT_EQ(fiche.Visualisation1->NombreY(), 2);

    // Without an engine the dialog opens with print and preview off.
    TFicheImprimerSpeciaux sansMoteur(false);
    sansMoteur.show();
    EXPECT_FALSE(sansMoteur.BtnImprimer->isEnabled());
    EXPECT_FALSE(sansMoteur.BtnPrevoir->isEnabled());
}

TEST_F(LanceursPlannings, MarginsAreComparedInMillimetresAndARowTitleAbove5cmBecomes5cm)
{
    TFicheImprimerSpeciaux fiche(true);
    fiche.show();
    fiche.RadioButtonPortrait->Cliquer();
    vok::test::MessagesEnregistres messages;
    // 70 + 60 mm on an A4 page: kept, whatever the printer's resolution.
    fiche.MaskEditHaut->setText(QStringLiteral("7,0"));
    // Marge takes the number of the edited field: 0 top, 1 bottom, 2 left, 3 right. The fields are
    // in centimetres with a decimal comma and the options in whole millimetres, so "7,0" is kept
    // as 70.
    fiche.Marge(0);
    fiche.MaskEditBas->setText(QStringLiteral("6,0"));
    fiche.Marge(1);
    EXPECT_EQ(OptionsPlanningSpecial().MargeHaut[1], 70);
    EXPECT_EQ(OptionsPlanningSpecial().MargeBas[1], 60);
    // The two take 130 mm of the 297 mm height and leave 167, so no message is due.
    EXPECT_EQ(messages.Nombre(), 0u);
    // Left and right together across the whole width: the edited one goes to 0, and the user is told.
    fiche.MaskEditGauche->setText(QStringLiteral("9,9"));
    fiche.Marge(2);
    fiche.MaskEditDroite->setText(QStringLiteral("9,9"));
    fiche.Marge(3);
    EXPECT_EQ(OptionsPlanningSpecial().MargeGauche[1], 99);
    EXPECT_EQ(OptionsPlanningSpecial().MargeDroite[1], 99);
    int32_t largeur = 0, longueur = 0;
    std::string papier;
    VokPrinter().GetPaperInfo(largeur, longueur, papier);
    // The two margins add up to 99 + 99 = 198 mm, so they cover the page only if the paper is no
    // wider than that. On A4, 210 mm wide, they fit and this block is skipped, as it is when the
    // printer gives no width.
    if (largeur > 0 && largeur <= 198) {
        EXPECT_EQ(fiche.MaskEditDroite->text(), QStringLiteral("0,0"));
        EXPECT_EQ(messages.Nombre(), 1u);
    }

    fiche.EditTailleNoms->setText(QStringLiteral("6,0"));
    // The field is read in centimetres, held at 50 mm and written back: "6,0" would be 60 mm, so
    // the text becomes "5,0" and the option 50.
    fiche.EditTailleNoms1Change();
    EXPECT_EQ(fiche.EditTailleNoms->text(), QStringLiteral("5,0"));
    EXPECT_EQ(OptionsPlanningSpecial().LargeurTitreLignes[1], 50);
}

TEST_F(LanceursPlannings, TheSpecialProcedureRunsOnlyOnTheFreeClassesGridWithItsNames)
{
    // The hook now answers null, so the procedure ends before its dialog: 0 dialogs answered.
    Libre = nullptr;
    EXPECT_EQ(Lancer(&TFicheImprimerSpeciaux::BtnImprimer), 0);
    EXPECT_TRUE(Tours.empty());
}

TEST_F(LanceursPlannings, OptionsOutOfTheBaseAreResetAndCopiesStartAtOne)
{
    // Day 6 lies beyond the five open days. The title is a marker: it is valid in itself, so
    // finding it empty afterwards shows that the whole set was reset and not just the day.
    OptionsPlanningSpecial().DernierJour[1] = 6;
    OptionsPlanningSpecial().TitreDePage[1] = "ancien";
    EXPECT_EQ(Lancer(&TFicheImprimerSpeciaux::BtnAnnuler), 1);
    // Lancer had put 7 in, so the 1 seen by the dialog was set by the procedure.
    EXPECT_EQ(Copies, std::vector<int32_t>{1});
    EXPECT_EQ(OptionsPlanningSpecial().DernierJour[1], 5);
    EXPECT_EQ(OptionsPlanningSpecial().TitreDePage[1], "");
    EXPECT_TRUE(Tours.empty());
}

TEST_F(LanceursPlannings, APreviewComesBackToTheDialogUntilTheUserPrintsFromIt)
{
    // The preview without its start button shows the dialog again, freed at the next turn.
    EXPECT_EQ(Lancer(&TFicheImprimerSpeciaux::BtnPrevoir), 2);
    // A single entry: the dialog that came back was closed, and closing prints nothing.
    EXPECT_EQ(Tours, std::vector<std::string>{"aperçu"});
    Tours.clear();
    LancerDepuisApercu = true;
    // Only one dialog this time, as printing from the preview ends the procedure without showing
    // it again.
    EXPECT_EQ(Lancer(&TFicheImprimerSpeciaux::BtnPrevoir), 1);
    EXPECT_EQ(Tours, (std::vector<std::string>{"aperçu", "imprimante"}));
    // The request is taken back once served, so it cannot make a later preview print by itself.
    EXPECT_FALSE(EtatPlanning().ApercuImprimer);
    EXPECT_TRUE(EtatPlanning().ApercuPageParPage);
}

// Without a printer: the PDF destination, written where its hook says.
TEST_F(LanceursPlannings, PrintingFromTheDialogOrFromThePreviewWritesThePdfOfTheEngine)
{
    vok::test::DossierTemporaire dossier{"vok-lanceurs-pdf"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Takes the place of the fixture's own hook for the length of this test, so the PDF goes to
    // this folder.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("planning.pdf"); }};
    VokPrinter().Canvas().Font = QFont(QStringLiteral("Arial"));
    const std::string pdf = (dossier / "planning.pdf").string();
    for (bool depuisApercu : {false, true}) {
        // Without this, the second turn could pass on the PDF left by the first. On the first turn
        // there is nothing to remove, which is not an error.
        std::filesystem::remove(pdf);
        LancerDepuisApercu = depuisApercu;
        Tours.clear();
        Lancer(depuisApercu ? &TFicheImprimerSpeciaux::BtnPrevoir : &TFicheImprimerSpeciaux::BtnImprimer);
        // The PDF destination counts as a printer, hence this entry and not the screen's.
        EXPECT_EQ(Tours.back(), "imprimante");
        const std::string info = vok::test::SortieDeCommande("pdfinfo '" + pdf + "'");
        // The run of spaces is pdfinfo's own column padding, and the line end keeps 3 from
        // matching 30 or more.
        EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << depuisApercu << info;
    }
}

TEST_F(LanceursPlannings, TheMenusPlanningCommandPrintsAfterTheDialogsAnswer)
{
    // Planning1Click: the planning dialog with the item's tag, then the engine's print on OK.
    TInstallationCrochet<std::function<TLieuPlanning()>> lieu{CrochetsDesListesPlanning().LieuCourant, [] {
        return TLieuPlanning{"VOK", "CLA", "PLANNING", 3};
    }};
    std::vector<int> etiquettes;
    vok::test::RepondreAuxModales([] { Planning1Click(13); }, [&](QWidget& modale) {
        auto* f = qobject_cast<TFicheImprimerPlannings*>(&modale);
        ASSERT_NE(f, nullptr);
        // Read while the dialog is open, since it may not outlive its answer. The tag must be the
        // number given to Planning1Click.
        etiquettes.push_back(f->property("tag").toInt());
        QTest::mouseClick(f->BtnImprimerPlanning, Qt::LeftButton);
    });
    EXPECT_EQ(etiquettes, std::vector<int>{13});
    EXPECT_EQ(Tours, std::vector<std::string>{"imprimante"});

    // The print definitions reach the procedures; the departments' one waits for its dialog.
    const CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    EXPECT_TRUE(k.PlanningDisponible(P::PlanningsRessources));
    EXPECT_TRUE(k.PlanningDisponible(P::ClassesSansCours));
    // SetUp took this engine out.
    EXPECT_FALSE(k.PlanningDisponible(P::PlanningPoles));
    TMoteurPlanning poles;
    // A dialog factory alone makes this planning available, with neither preview nor print set. It
    // may return null because the question is answered without calling it.
    poles.Dialogue = [](int32_t) { return std::unique_ptr<TQxSkinFormImpression>(); };
    InscrireMoteurPlanning(P::PlanningPoles, poles);
    EXPECT_TRUE(k.PlanningDisponible(P::PlanningPoles));
}

} // namespace lanceurs_plannings_test
