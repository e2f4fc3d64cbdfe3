#include "printing/timetables/ui/FicImpressionEmploiPermanence.h"

#include "controls/edits/QxMemo.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinAffRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/WinImprimablePermanence.h"
#include "printing/timetables/ui/FicheImpressionApercuLib.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/PatienceArretee.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fic_impression_permanence_test {

using S = TypeDomaineHebdomadaire;
using Lignes = TLignesContenuListeImp;
using Remplissage = CrochetsImpressionCommun::TRemplissage;
using vok::test::SortieDeCommande;

// Stands for the resource list windows, not built yet: the classes checked in the classes' list.
class SelectionClasses : public TSelectionRessources {
public:
    // Filled by the fixture's SetUp. Only classes are looked up here, so a resource of another
    // kind is reported as not checked.
    std::vector<uint32_t> Cochees;

    uint8_t GenreCourant() override { return 3; }
    // The overrides from here down to EstRessourceCochee answer with empty, false or zero, or do
    // nothing, so code that asks for a choice gets none at once instead of waiting for a user.
    std::vector<uint32_t> Selection(uint8_t) override { return {}; }
    bool LocaliserElement(uint8_t, uint32_t, int32_t&, uint8_t&, uint32_t&, uint8_t&) override { return false; }
    int32_t Choisir(const TDemandeSelection&) override { return 0; }
    bool SaisirEffectif(int32_t&) override { return false; }
    int32_t ConfirmerAvecCase(const std::string&, const std::string&, bool&) override { return 0; }
    void TrierSiColonneTriee(uint8_t, int32_t) override {}
    void Actualiser() override {}
    bool MontrerRessource(uint8_t, uint8_t, uint32_t, uint32_t&) override { return false; }
    void SelectionnerSeul(uint8_t, uint32_t) override {}
    void SelectionnerToutesLesLignes() override {}
    void AbandonnerSelectionsDesGrilles() override {}
    void AfficherMasqueCours() override {}
    void RestaurerSelectionCours() override {}
    bool EstRessourceCochee(uint8_t genre, uint32_t ressource) override
    {
        // The kind is compared first, so that a resource of another kind bearing the same number
        // as a class is not taken for it.
        return genre == GenreRessource::Classe && std::find(Cochees.begin(), Cochees.end(), ressource) != Cochees.end();
    }
};

// The placement school in which both classes wait on Monday at places 4 and 5 of week 11; the classes' list
// holds them in its extraction.
class FenetrePermanence : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the first course is placed.
        EcolePlacement::SetUp();
        // Neither class gets a course over places 4 and 5, which the printed block of two classes
        // further down relies on. Moving one of these three courses changes that block.
        Placer(Cours(1, {{GClasse, classe1}}), 6, S::Toutes());
        Placer(Cours(2, {{GClasse, classe2}}), 2, S::Toutes());
        Placer(Cours(1, {{GClasse, classe2}}), 6, S::Toutes());
        selection.Cochees = {classe1, classe2};
        // The hook holds the address of a member of this fixture, so the selection has to stay in
        // place for as long as the hook is installed.
        Installer(CrochetsDeAffRessource().Selection, &selection);
        Installer(ContextePlacement().Fenetres.AffClasseLibre, TReglagesAffClasseLibre{});
    }

    // Opens the window without a modal loop, on week 11, counting only places without courses and
    // excluding no place. The options tree is set before show(), because the window reads its
    // options when it is shown. The caller owns the window, and events are processed so that it is
    // fully shown before the first check.
    std::unique_ptr<TFicheImpressionEmploiPermanence> Ouvrir(TProprietes* options = nullptr)
    {
        TChoixPermanenceAffichage choix;
        choix.Semaine = 11;
        choix.CoursComptes = MotifPermanence::PlacesSansCours;
        choix.PlacesExclues = 0;
        auto f = std::make_unique<TFicheImpressionEmploiPermanence>(ImpEmploiClasses, choix);
        f->OptionsDefinition = options;
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Runs the handler at once, without a mouse event, so it takes effect whatever tab is in
    // front.
    static void Cliquer(TQxbsSkinButton* b) { b->OnClick(b); }
    static void Cliquer(TQxSkinRadioButton* b)
    {
        // Calling OnClick does not tick the button by itself, so it is checked first, as it would
        // be after a real click.
        b->SetChecked(true);
        b->OnClick(b);
    }
    // Gives a reference into the open window's report: it follows later clicks without being
    // fetched again, but must not be used once the window is destroyed.
    TRenduGrille& Grille(TFicheImpressionEmploi& f) { return f.Rapport().ImprimableEmploi().OptionsEmploi().RenduGrille; }
    // The option -layout keeps the text arranged as on the page, and the final "-" sends it to
    // standard output. The single quotes let the path hold spaces.
    std::string TextePdf() { return SortieDeCommande("pdftotext -layout '" + dossier.Fichier("permanences.pdf") + "' -"); }

    SelectionClasses selection;
    TProprietes arbre;
    vok::test::DossierTemporaire dossier{"vok-permanences"};
    vok::test::MessagesEnregistres messages;
    // The flags are ignored: whichever scope is asked for, the answer is the same two classes, so
    // the window has rows to work on.
    TInstallationCrochet<Remplissage> liste{CrochetsDeImpressionCommun().RemplirContenuListeClasses,
                                            [this](uint32_t, Lignes& lignes) {
                                                lignes = Lignes{{0, classe1, 0}, {0, classe2, 0}};
                                            }};
    // The PDF destination is the only driver installed, so a print ends in a file that the tests
    // can read back.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Answers with a path in the temporary folder whatever name is passed. It is declared after
    // the folder, so it is removed before the folder is destroyed.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("permanences.pdf"); }};
};

TEST_F(FenetrePermanence, FirstOpeningShowsThePlainBackgroundAndOnlyWhatOneGridNeeds)
{
    // The tree is still empty, so this opening shows the window's first-use state. The second
    // opening below is given the same tree.
    auto f = Ouvrir(&arbre);
    EXPECT_TRUE(f->Texte.empty());
    EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("FicImpressionEmploiPermanenceTitreFenetreClasse"));
    // A reference and not a copy: the checks made after the clicks below read the options as they
    // are by then.
    const TOptionsImprimableEmploi& e = f->Rapport().ImprimableEmploi().OptionsEmploi();
    EXPECT_EQ(e.CouleurCours, impCouleurFondUni) << "la couleur par matière devient le fond uni";
    EXPECT_TRUE(f->RadioButtonFondCouleur->Checked());
    EXPECT_TRUE(f->PanelCouleurFondUni->isEnabled());
    EXPECT_EQ(e.NombreGrilleX * e.NombreGrilleY, 1);
    EXPECT_EQ(f->CheckBoxPlagesUtiles->Caption().toStdString(), TraduireCle("FicImpressionEmploiPlagesSansPermanence"));
    // isHidden tells that the control itself was hidden. isVisible would also be false for a
    // control that merely sits on a tab not in front.
    for (QWidget* w : std::initializer_list<QWidget*>{f->GroupBoxChoixDonnees, f->GroupBoxDispoBlocs,
                                                      f->GroupBoxRenvois, f->GroupBoxInfosCours,
                                                      f->GroupBoxInfosComplementaires, f->CheckBoxTitreCivilite,
                                                      f->RadioButtonTexteCouleur, f->RadioButtonFondCouleurMatiere,
                                                      f->ButtonMailer})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f->MemoCommentaireAccoleAuTitre->isHidden());
    // "Aucune" and back: the plain colour only.
    Cliquer(f->RadioButtonCouleurAucune);
    EXPECT_EQ(e.CouleurCours, impCouleurSans);
    EXPECT_FALSE(f->PanelCouleurFondUni->isEnabled());
    Cliquer(f->RadioButtonFondCouleur);
    EXPECT_EQ(e.CouleurCours, impCouleurFondUni);
    // Saved and read again: the colouring chosen stays.
    Cliquer(f->RadioButtonCouleurAucune);
    // Closing by the button saves the options into the tree. The first window still exists when
    // the second opens, but the colouring is expected to come through that shared tree.
    f->ButtonFermer->OnClick(f->ButtonFermer);
    auto g = Ouvrir(&arbre);
    EXPECT_EQ(g->Rapport().ImprimableEmploi().OptionsEmploi().CouleurCours, impCouleurSans);
    EXPECT_TRUE(g->RadioButtonCouleurAucune->Checked());
}

TEST_F(FenetrePermanence, SequencesWidenTheRangeAndTheGridGivesTheExactOneBack)
{
    auto f = Ouvrir();
    TRenduGrille& r = Grille(*f);
    // The grid parameters give the slots per sequence, not the grid's copy made when the window opened.
    InfosBase().NombrePlacesParHeure = 2;
    // This 3 must not be used. With two places per sequence and both ends included, the range 1 to
    // 2 touches the sequences 0-1 and 2-3, hence 0 to 3. With three places it would fall within
    // 0-2 and give 0 to 2.
    r.PlacesParSequence = 3;
    r.HeureDebut = 1;
    r.HeureFin = 2;
    Cliquer(f->RadioButtonHorairesSequence);
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(0u, 3u)) << "des séquences entières";
    // The exact range must be held apart from the widened one, or coming back would leave 0 to 3.
    Cliquer(f->RadioButtonHorairesGrille);
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(1u, 2u)) << "la plage choisie avant";
    // A range chosen in place mode is kept when the hours move into the courses.
    f->ComboBoxHeureFin->setCurrentIndex(5);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit f->ComboBoxHeureFin->activated(5);
    EXPECT_EQ(r.HeureFin, 5u);
    Cliquer(f->RadioButtonHorairesCours);
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(1u, 5u));
}

TEST_F(FenetrePermanence, IgnoringEmptyRangesSetsBothFlagsForThePrintOnly)
{
    auto f = Ouvrir();
    f->CheckBoxPlagesUtiles->SetChecked(true);
    // One tick drives two flags of the grid. AppliquerOptions prepares them for the print, and
    // after MemoriserOptions the hours flag is checked again as the user's own choice.
    f->CheckBoxPlagesUtiles->OnClick(f->CheckBoxPlagesUtiles);
    TRenduGrille& r = Grille(*f);
    f->AppliquerOptions();
    EXPECT_TRUE(r.SeulementHorairesUtiles);
    EXPECT_TRUE(r.SeulementTranchesUtiles);
    f->MemoriserOptions();
    EXPECT_TRUE(r.SeulementHorairesUtiles) << "le choix gardé";
}

TEST_F(FenetrePermanence, AnInterruptedPrintKeepsTheHoursAndTheWindow)
{
    auto f = Ouvrir();
    TRenduGrille& r = Grille(*f);
    r.HeureDebut = 1;
    r.HeureFin = 6;
    // Declared before the hook whose function fills it by reference. Sharing the object lets the
    // test see that the print did ask for a progress window.
    std::shared_ptr<vok::test::PatienceArretee> patience;
    TInstallationCrochet<TCreationPatience> attente{CrochetsDeLaPatience().CreerPatience,
                                                    [&](const std::string&, TQxPatienceOptions) {
                                                        patience = std::make_shared<vok::test::PatienceArretee>();
                                                        return patience;
                                                    }};
    Cliquer(f->ButtonImprimer);
    // Without this check the ones below would also pass for a print that had not started: window
    // open, hours unchanged, no message, no file.
    ASSERT_NE(patience, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(1u, 6u));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dossier.Fichier("permanences.pdf")));
}

TEST_F(FenetrePermanence, PrintingFromThePreviewClosesTheWindowAndClosingThePreviewKeepsIt)
{
    for (const bool imprimer : {false, true}) {
        auto f = Ouvrir();
        int apercus = 0;
        // The preview is modal, so the click does not return until it is answered. The second
        // function gives that answer while the first is still running.
        vok::test::RepondreAuxModales([&] { Cliquer(f->ButtonApercu); },
                                      [&](QWidget& modale) {
                                          if (auto* a = dynamic_cast<TFicheApercuImpression*>(&modale)) {
                                              // Counted so that a run in which the preview did not
                                              // appear fails, rather than passing without an
                                              // answer being given.
                                              ++apercus;
                                              if (imprimer)
                                                  a->BoutonImprimer->click();
                                              else
                                                  a->reject();
                                          }
                                      });
        EXPECT_EQ(apercus, 1);
        EXPECT_EQ(f->isVisible(), !imprimer) << imprimer;
        // Either way the preview's pages are gone from the report afterwards.
        EXPECT_EQ(f->Rapport().NombrePages(), 0);
    }
}

TEST_F(FenetrePermanence, ThePrintedPdfHoldsTheTitleAndTheBlocks)
{
    auto f = Ouvrir();
    f->MemoCommentaireAccoleAuTitre->setPlainText(QStringLiteral("Semaine 11"));
    Cliquer(f->ButtonImprimer);
    EXPECT_FALSE(f->isVisible());
    const std::string texte = TextePdf();
    // The title and the memo's text must come out on the same line, joined by a single space.
    EXPECT_NE(texte.find(TraduireCle("WinImpressionRessourceGrilleTitrePermanence") + " Semaine 11"), std::string::npos)
        << texte;
    // Both classes wait at places 4 and 5 of Monday: one block of two classes.
    EXPECT_NE(texte.find("2 ("), std::string::npos) << texte;
    const std::string info = SortieDeCommande("pdfinfo '" + dossier.Fichier("permanences.pdf") + "'");
    const size_t i = info.find("Pages:");
    // Stops here if the label is missing, since adding 6 to npos would wrap round to a wrong
    // position.
    ASSERT_NE(i, std::string::npos);
    // The label "Pages:" is 6 characters long, and stoi skips the blanks between it and the
    // number.
    EXPECT_EQ(std::stoi(info.substr(i + 6)), 1) << "une seule grille";
}

TEST_F(FenetrePermanence, TheDefinitionOpensTheWindowOnlyOverItsDisplay)
{
    const std::string cle = "VOK.CLA.CLASSESANSCOURS.SANSNOM";
    ASSERT_NE(DefinitionsImpression().Definition(cle), nullptr);
    // No display of classes without courses is open yet, so the definition answers with a message
    // and opens no print window.
    DefinitionsImpression().Executer(cle, nullptr);
    ASSERT_EQ(messages.Nombre(), 1u) << "sans l'affichage des classes sans cours";
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));

    // The display has to exist and stand on week 11 before the definition runs again, as the print
    // takes its week, reasons and ranges from it.
    auto affichage = std::make_unique<TFicheAffClasseLibre>();
    affichage->resize(900, 600);
    affichage->Entrer();
    affichage->FixerSemaine(11);
    bool vue = false;
    // Queued before the call because Executer blocks while the window is modal: the timer fires
    // inside that loop. If no such window is active then, vue stays false and the test fails
    // below.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFicheImpressionEmploiPermanence*>(QApplication::activeModalWidget());
        if (f == nullptr)
            return;
        vue = true;
        EXPECT_EQ(f->OptionsDefinition, DefinitionsImpression().OptionsDe("VOKPermanenceClasse"));
        S semaines;
        f->Rapport().LireSemaines(semaines);
        EXPECT_EQ(semaines, S::DeA(11, 11)) << "la semaine de l'affichage";
        TPermanence* p = f->Rapport().ImprimableEmploi().OptionsEmploi().Permanence();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Semaine(), 11);
        EXPECT_EQ(p->Motifs(), affichage->MotifsCoches());
        EXPECT_EQ(p->OptionsPlages(), affichage->PlagesCochees());
        // Closing the window ends the modal loop and lets Executer return.
        f->ButtonFermer->OnClick(f->ButtonFermer);
    });
    DefinitionsImpression().Executer(cle, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(vue);
    // Still the refusal counted earlier: the second run added no message.
    EXPECT_EQ(messages.Nombre(), 1u);
}

} // namespace fic_impression_permanence_test
