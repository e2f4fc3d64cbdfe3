/*
 * Opens the window that prints council plannings, either the general one or those of the
 * participants, and checks its layout, dates, scope, saved choices and printed PDF. SessionFictive
 * supplies the dates, hours, councils and participants; SetUp creates the council courses in the
 * school's timetable and installs the session as the current one. Ouvrir builds a window on that
 * session, so tests adjust the session before calling it. Printing goes to a PDF in a temporary
 * folder, read back as text, and messages are recorded for the tests to inspect.
 */
#include "printing/timetables/ui/FicImpressionEmploiConseils.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "datafile/CadreTables.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/WinImprimableConseils.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace fic_impression_conseils_test {

using S = TypeDomaineHebdomadaire;
using vok::test::SortieDeCommande;

// Stands for the council session of the councils subsystem, not built yet: its dates, hours, councils and
// participants are the test's.
class SessionFictive : public ISessionConseilImp {
public:
    // The same number as SessionDuParticipant gives, so each participant belongs to this session.
    uint32_t Numero() const override { return 1; }
    double DateDebut() const override { return Debut; }
    double DateFin() const override { return Fin; }
    uint32_t PlacesParJour() const override { return Heures; }
    std::string LibelleHoraire(int32_t genre, uint32_t place) const override
    {
        // Genre 0 gives the hour at which a place starts, another genre the hour at which it ends:
        // place 3 runs from "11h00" to "12h00". From Heures on the label is empty, so a session
        // with 0 hours has no label at all.
        return place < Heures ? std::to_string(8 + place + (genre == 0 ? 0 : 1)) + "h00" : "";
    }
    void ParcourirConseils(const TRoutineConseil& routine) override
    {
        // The routine returns true to stop the walk. Each council is passed with the full set of
        // weeks.
        for (uint32_t c : Conseils)
            if (routine(c, S::Toutes()))
                return;
    }
    // The participant is ignored: everyone sits on every council, so a participant's planning
    // shows the same classes as the general one.
    void ParcourirConseilsDuParticipant(uint32_t, const TRoutineConseil& routine) override { ParcourirConseils(routine); }
    TColor CouleurConseil(uint32_t) const override { return 0xCCEEFF; }
    double DateClotureNotation(uint32_t) const override { return Debut + 20; }
    bool President(uint32_t, std::string& civilite, std::string& nom) const override
    {
        civilite = "M.";
        nom = "LEROY";
        return true;
    }
    std::string Nom() const override { return "Premier trimestre"; }
    bool Participant(uint32_t, std::string& civilite, std::string& nom) const override
    {
        civilite = "Mme";
        nom = "DURAND";
        return true;
    }
    uint32_t SessionDuParticipant(uint32_t) const override { return 1; }
    std::vector<uint32_t> Participants(uint8_t portee) const override
    {
        // Any scope other than the selection gives the extraction.
        return portee == PorteeSelection ? Selection : Extraction;
    }

    double Debut = 0, Fin = 0;
    uint32_t Heures = 4;
    // The selection starts empty and the extraction with two participants, so a window opened
    // without further setup has to fall back on the extraction.
    std::vector<uint32_t> Conseils, Selection, Extraction{7, 8};
};

class FenetreConseils : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        session.Debut = InfosBase().DateDebutAnnee;
        // Both ends count, so the session covers 14 days.
        session.Fin = session.Debut + 13;
        // The function returns the address of the fixture's own session, so changes that a test
        // makes to it later are seen through the hook as well.
        Installer(CrochetsDesConseilsImp().SessionCourante, [this] { return &session; });
        // A council of each class: Tuesday first place, Thursday second place.
        for (const auto& [classe, place] : {std::pair{classe1, 4u}, std::pair{classe2, 3u * 4u + 1u}}) {
            const uint32_t c = Cours(1, {{GClasse, classe}});
            Placer(c, place, S::Toutes());
            TCours* t = TableCoursCourante();
            // The table works on one current record, so the course is read into it before its
            // status is changed and written back. Without that status it would be an ordinary
            // course of the class.
            ASSERT_TRUE(XiLireArticle(t, c));
            t->StatutCours = StatutCours::ConseilDeClasse;
            ASSERT_TRUE(XiModifier(t));
            session.Conseils.push_back(c);
        }
    }

    // Opens without blocking, with show, so the test goes on while the window is up. The options
    // tree is attached between construction and show, so the constructor cannot rely on it. A null
    // tree leaves the window with nothing to restore; two windows given the same tree share their
    // saved choices.
    std::unique_ptr<TFicheImpressionEmploiConseils> Ouvrir(bool general, TProprietes* options = nullptr)
    {
        auto f = std::make_unique<TFicheImpressionEmploiConseils>(
            false, general, TMethodesDomaine::DomaineEntreDeuxDates(session.Debut, session.Fin, InfosBase().DateDebutAnnee), session);
        f->OptionsDefinition = options;
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Calls the handler directly rather than sending a mouse event, so the button need not be on
    // the visible tab.
    static void Cliquer(TQxbsSkinButton* b) { b->OnClick(b); }
    static void Cocher(TQxSkinCheckBox* b, bool coche)
    {
        // The state is set before the handler is called, so that the handler finds the new one.
        b->SetChecked(coche);
        b->OnClick(b);
    }
    // Needs the pdftotext command on the machine. The final dash sends the text to standard
    // output, from which it is captured.
    std::string TextePdf() { return SortieDeCommande("pdftotext -layout '" + dossier.Fichier("conseils.pdf") + "' -"); }
    // The first date from the session's first day on that falls on the calendar day (1 Sunday .. 7 Saturday).
    double Prochain(int32_t jourCalendrier) const
    {
        // Dropping the time of day leaves whole numbers, so the dates can be compared exactly. The
        // loop adds at most six days.
        double d = std::floor(session.Debut);
        while (DayOfWeek(d) != jourCalendrier)
            d += 1;
        return d;
    }

    SessionFictive session;
    TProprietes arbre;
    vok::test::DossierTemporaire dossier{"vok-conseils"};
    vok::test::MessagesEnregistres messages;
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The function reads dossier, so this member is declared after it and is destroyed before it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("conseils.pdf"); }};
};

TEST_F(FenetreConseils, TheGeneralPlanningHasNoScopeNorMailAndIsShorter)
{
    auto participants = Ouvrir(false);
    auto general = Ouvrir(true);
    EXPECT_TRUE(general->Texte.empty());
    EXPECT_EQ(general->windowTitle().toStdString(), TraduireCle("FicImpressionEmploiConseilsTitreFenetreVok"));
    EXPECT_EQ(participants->windowTitle().toStdString(), TraduireCle("FicImpressionEmploiConseilsTitreFenetreVok") +
                                                             " " + TraduireCle("FicImpressionEmploiConseilsDesParticipants"));
    EXPECT_TRUE(general->GroupBoxChoixDonnees->isHidden());
    EXPECT_FALSE(participants->GroupBoxChoixDonnees->isHidden());
    EXPECT_TRUE(participants->RadioButtonTout->isHidden()) << "pas de troisième portée";
    EXPECT_TRUE(general->ButtonMailer->isHidden());
    EXPECT_TRUE(general->CheckBoxTitreCivilite->isHidden());
    EXPECT_EQ(general->CheckBoxTitreDate->x(), participants->CheckBoxTitreCivilite->x());
    // Taken from the participants' window, where the scope group is shown. The general window is
    // shorter by this much, and its tabs and button panel stand higher by the same amount.
    const int d = participants->GroupBoxChoixDonnees->height() - 10;
    EXPECT_EQ(participants->size(), QSize(767, 478));
    EXPECT_EQ(general->size(), QSize(767, 478 - d));
    for (const auto* f : {participants.get(), general.get()}) {
        EXPECT_LE(f->PanelBoutonLancementImpression->geometry().bottom(), f->ClientHeight());
        EXPECT_LE(f->PageControl->geometry().bottom(), f->PanelBoutonLancementImpression->y());
        EXPECT_LE(f->PanelBoutonLancementImpression->geometry().right(), f->ClientWidth());
    }
    // What each tab shows fits in the shorter window.
    for (int onglet = 0; onglet < participants->PageControl->count(); ++onglet) {
        participants->PageControl->setCurrentIndex(onglet);
        QWidget* page = participants->PageControl->widget(onglet);
        // Only direct children are measured, as their geometry is relative to the page. isHidden
        // tells whether a control was itself hidden, whatever the state of its parents, so
        // controls left out on purpose are skipped.
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                EXPECT_LE(w->geometry().bottom(), page->height()) << w->objectName().toStdString();
        vok::test::Capturer(*participants, QStringLiteral("conseils-participants-%1").arg(onglet));
    }
    vok::test::Capturer(*general, QStringLiteral("conseils-general"));
    EXPECT_EQ(participants->ClientHeight() - general->ClientHeight(), d);
    EXPECT_EQ(participants->PageControl->y() - general->PageControl->y(), d);
    EXPECT_EQ(participants->PanelBoutonLancementImpression->y() - general->PanelBoutonLancementImpression->y(), d);
    // The dates are date edits limited to the session.
    EXPECT_EQ(general->EditDateDebut->Date(), session.Debut);
    EXPECT_EQ(general->EditDateFin->Date(), session.Fin);
    EXPECT_EQ(general->EditDateFin->MaxDate(), session.Fin);
    EXPECT_TRUE(general->ComboBoxJourDebut->isHidden());
    // Row n stands for n + 1 days per grid, from 1 to 31; the other tests choose row 4 for 5 days.
    EXPECT_EQ(general->ComboBoxNombreJousrParGrille->count(), 31);
    EXPECT_EQ(general->ComboBoxHeureDebut->count(), 4);
    EXPECT_EQ(general->ComboBoxHeureFin->itemText(3).toStdString(), "12h00");
    EXPECT_EQ(general->ComboBoxHeureFin->currentIndex(), 3) << "la dernière heure de la session";
}

TEST_F(FenetreConseils, FirstUseTicksTheClosingDateAndTheChoicesAreSaved)
{
    // The tree is still empty here, which is what makes this a first use.
    auto f = Ouvrir(true, &arbre);
    EXPECT_TRUE(f->CBDateCloture->Checked());
    EXPECT_EQ(f->Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().DateClotureNotation.Actif, 1);
    Cocher(f->CBDateCloture, false);
    EXPECT_EQ(f->Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().DateClotureNotation.Actif, 0)
        << "à l'instant";
    // Setting the index alone does not emit activated, so the signal is sent by hand to make the
    // window take the choice.
    f->ComboBoxNombreJousrParGrille->setCurrentIndex(4);
    emit f->ComboBoxNombreJousrParGrille->activated(4);
    EXPECT_EQ(f->Rapport().ImprimableEmploi().OptionsEmploi().NombreJoursParGrille, 5);
    // Closing with the button is what puts the choices into the tree; the second window, built on
    // the same tree, must then start from them and no longer from the first-use tick.
    Cliquer(f->ButtonFermer);
    auto g = Ouvrir(true, &arbre);
    EXPECT_FALSE(g->CBDateCloture->Checked());
    EXPECT_EQ(g->ComboBoxNombreJousrParGrille->currentIndex(), 4);
}

TEST_F(FenetreConseils, AFirstDateAfterTheLastMovesTheLastToIt)
{
    auto f = Ouvrir(true);
    // The last date is first brought down to day 2, so that a first date of day 9 lies past it and
    // has to push it.
    f->EditDateFin->SetDate(session.Debut + 2);
    EXPECT_EQ(f->DateFin(), session.Debut + 2);
    f->EditDateDebut->SetDate(session.Debut + 9);
    EXPECT_EQ(f->DateDebut(), session.Debut + 9);
    EXPECT_EQ(f->DateFin(), session.Debut + 9);
    EXPECT_EQ(f->EditDateFin->Date(), session.Debut + 9);
    S semaines;
    // The report must follow the dates as well: once both ends are the same day, its first and
    // last week are one.
    f->Rapport().LireSemaines(semaines);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(semaines), TMethodesDomaine::DerniereSemaine(semaines))
        << "une seule semaine imprimée";
    // And the reverse: a last date before the first moves the first.
    f->EditDateFin->SetDate(session.Debut + 1);
    EXPECT_EQ(f->DateDebut(), session.Debut + 1);
}

TEST_F(FenetreConseils, ThePreviewShowsTheOpenDaysOfTheRangeWeekByWeek)
{
    const double jeudi = Prochain(5), mardi = jeudi + 5;
    // Set before opening because the date edits are limited to the session, whose end must not
    // come before the Tuesday asked for below.
    session.Fin = mardi + 1;
    auto f = Ouvrir(true);
    f->EditDateDebut->SetDate(jeudi);
    f->EditDateFin->SetDate(mardi);
    QStringList attendus;
    // The expected names are worked out from the school's own open days. Thursday to Tuesday is
    // six dates, five without the Sunday; the count is asserted first because a wrong calendar
    // would shorten both lists alike and the comparison would still hold.
    for (double d = jeudi; d <= mardi; d += 1)
        if (ValeurJourDeDate(JoursOuvresDeBase(-1), d) != 0)
            attendus << QString::fromStdString(NomJourDeRang(JourSemaineDeDate(d), false));
    ASSERT_EQ(attendus.size(), 5) << "jeudi, vendredi, samedi, lundi, mardi (le dimanche fermé)";
    EXPECT_EQ(attendus.front().toStdString(), NomJourDeRang(JourSemaineDeDate(jeudi), false));
    EXPECT_EQ(attendus.back().toStdString(), NomJourDeRang(JourSemaineDeDate(mardi), false));
    EXPECT_EQ(f->Visualisation1->Items1(), attendus);
    EXPECT_EQ(JoursApercuConseils(jeudi, jeudi), QStringList{attendus.front()});
}

TEST_F(FenetreConseils, RepeatingTheSameGridPrintsItFourTimesWithoutBreakOrMaximising)
{
    auto f = Ouvrir(false);
    f->ImagesGrilles[5]->OnClick(f->ImagesGrilles[5]); // 2 × 2
    Cocher(f->CheckBoxMaximiserGrille, true);
    Cocher(f->CheckBoxSautPageChaqueRessource, true);
    // Greys the maximise box without unchecking it, so the choice made above is still there to be
    // saved later.
    Cocher(f->CheckBoxRepeterMemeGrille, true);
    EXPECT_FALSE(f->CheckBoxMaximiserGrille->isEnabled());
    // References to the live options, so the checks below see first what AppliquerOptions writes
    // and then what MemoriserOptions writes.
    const TOptionsImprimableEmploi& e = f->Rapport().ImprimableEmploi().OptionsEmploi();
    const TOptionsImprimable& i = f->Rapport().ImprimableEmploi().Options();
    f->AppliquerOptions();
    // The 2 × 2 layout becomes four repetitions of a page limited to one grid, instead of four
    // different grids on a page.
    EXPECT_EQ(f->Rapport().Options().NbRepetitionsPourMassicotage, 4);
    EXPECT_EQ(e.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(e.AutoriserRepetitionGrilles);
    EXPECT_FALSE(e.AutoriserSautPageAnticipe);
    EXPECT_FALSE(e.OptimiserNbGrillesParPage);
    EXPECT_EQ(e.GrilleAImprimer, impUneGrilleParJourDisseque);
    EXPECT_EQ(i.GestionRenvois, impRenvoisAucun);
    // AppliquerOptions had put print values over the user's choices in the same options. This call
    // writes the choices back from the controls: four grids per page, with page break and
    // maximising on.
    f->MemoriserOptions();
    EXPECT_TRUE(e.AutoriserSautPageAnticipe) << "le choix de l'utilisateur gardé";
    EXPECT_TRUE(e.OptimiserNbGrillesParPage);
    EXPECT_EQ(e.NbGrillesMaxParPage, 4);
}

TEST_F(FenetreConseils, TheScopeFallsToTheExtractionAndAnEmptyExtractionRefuses)
{
    // Nothing saved: the scope is the selection.
    auto f = Ouvrir(false, &arbre);
    EXPECT_TRUE(f->Texte.empty());
    EXPECT_TRUE(f->RadioButtonExtraction->Checked()) << "la sélection est vide";
    EXPECT_FALSE(f->RadioButtonSelection->isEnabled());
    EXPECT_EQ(f->LabelNbExtractions->text().toStdString(), "(2)");
    session.Selection = {7};
    auto g = Ouvrir(false);
    EXPECT_TRUE(g->RadioButtonSelection->Checked());
    session.Extraction.clear();
    // Built without being shown: the refusal is already in Texte after construction, and an empty
    // Texte means there is something to print. The selection still holds participant 7, so it is
    // the empty extraction alone that refuses.
    TFicheImpressionEmploiConseils h(false, false, S::Toutes(), session);
    EXPECT_EQ(h.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    TFicheImpressionEmploiConseils general(false, true, S::Toutes(), session);
    EXPECT_TRUE(general.Texte.empty()) << "le planning général ne compte pas les participants";
}

TEST_F(FenetreConseils, ASessionWithoutHoursHasEmptyListsAndRefusesToPrint)
{
    // Set before opening, as the hour lists are filled from the session's labels. The window still
    // opens; the refusal comes only on printing, with one message, the window left open and no
    // file written.
    session.Heures = 0;
    auto f = Ouvrir(true);
    EXPECT_EQ(f->ComboBoxHeureDebut->count(), 0);
    EXPECT_EQ(f->ComboBoxHeureFin->count(), 0);
    Cliquer(f->ButtonImprimer);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(std::filesystem::exists(dossier.Fichier("conseils.pdf")));
}

TEST_F(FenetreConseils, ThePrintedGeneralPlanningNamesTheCouncilsClasses)
{
    auto f = Ouvrir(true);
    f->ComboBoxNombreJousrParGrille->setCurrentIndex(4);
    emit f->ComboBoxNombreJousrParGrille->activated(4);
    Cliquer(f->ButtonImprimer);
    EXPECT_FALSE(f->isVisible()) << "fermée une fois imprimé";
    // Read once the window has closed after printing. The two class names come from the councils
    // made in SetUp and the session's name from SessionFictive. No options tree was given, so the
    // closing date is ticked as on a first use and its note is printed.
    const std::string texte = TextePdf();
    EXPECT_NE(texte.find("6A"), std::string::npos) << texte;
    EXPECT_NE(texte.find("6B"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Premier trimestre"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Les dates indiquées"), std::string::npos) << "la date de clôture cochée à la première utilisation";
}

TEST_F(FenetreConseils, TheParticipantsPlanningsPrintTheChosenScopesParticipants)
{
    session.Selection = {7};
    auto f = Ouvrir(false);
    ASSERT_TRUE(f->RadioButtonSelection->Checked());
    TTableRessourcesImp ressources;
    // The resources are checked directly because SessionFictive gives DURAND for any participant:
    // the printed text alone could not tell whose planning it is.
    f->RemplirRessources(ressources);
    ASSERT_EQ(ressources.Nombre(), 1u);
    EXPECT_EQ(ressources.Ressource(0), 7u);
    // The handler is called after the button is set, so that ChoixDonnees and the printing below
    // take the new scope.
    f->RadioButtonExtraction->SetChecked(true);
    f->RadioButtonExtraction->OnClick(f->RadioButtonExtraction);
    EXPECT_EQ(f->ChoixDonnees(), PorteeExtraction);
    Cliquer(f->ButtonImprimer);
    const std::string texte = TextePdf();
    EXPECT_NE(texte.find("DURAND"), std::string::npos) << texte;
    EXPECT_NE(texte.find("6A"), std::string::npos) << texte;
}

TEST_F(FenetreConseils, TheDefinitionOpensTheWindowOnTheCurrentSession)
{
    Installer(CrochetsDesDefinitionsImpression().SessionConseilSelectionnee, [] { return true; });
    bool vue = false;
    // Executer blocks while its modal window is open, so the checks are queued beforehand and run
    // in that window's event loop. The last of them closes the window; without it Executer would
    // not return.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFicheImpressionEmploiConseils*>(QApplication::activeModalWidget());
        if (f == nullptr)
            return;
        vue = true;
        EXPECT_TRUE(f->PlanningGeneral());
        EXPECT_EQ(f->DateDebut(), session.Debut);
        // Compares addresses: the window must work on the definition's own stored options, not on
        // a copy, for its choices to be kept there.
        EXPECT_EQ(f->OptionsDefinition, DefinitionsImpression().OptionsDe("ConseilsPlanningGeneral"));
        f->ButtonFermer->OnClick(f->ButtonFermer);
    });
    DefinitionsImpression().Executer("CONS.CONS.PLANNING", nullptr);
    // If no window opened, the queued function is still pending. It is run here, while vue, which
    // it holds by reference, still exists; it then finds no window and vue stays false.
    QApplication::processEvents();
    EXPECT_TRUE(vue);
    EXPECT_EQ(messages.Nombre(), 0u);
}

} // namespace fic_impression_conseils_test
