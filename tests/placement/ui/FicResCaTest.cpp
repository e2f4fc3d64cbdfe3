/*
 * Loads a generated result file of ten rows into the results window and checks listing, selection,
 * deletion, saving, printing and running a row again. The fixture names the open base
 * "College.vok" and writes the file's bytes itself, so a test can choose which base the results
 * claim to come from. Row values are derived from the row index, which lets a test recognise a row
 * by its failures or its first criterion. The loaded file, the sort keys and the run-again request
 * sit in the shared context, where the tests read the outcome.
 */
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/WinResul.h"
#include "placement/results/FichierResultats.h"
#include "placement/ui/FicResCa.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

namespace fs = std::filesystem;

// Reads four bytes, least significant first: 06 00 00 00 gives 6. A string too short for them
// gives 0xFFFFFFFF, which none of the expected values equals, so a truncated file fails a
// comparison instead of reading past the end.
uint32_t LireU32(const std::string& s, size_t at)
{
    if (s.size() < at + 4)
        return 0xFFFFFFFF;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(s[at + size_t(i)])) << (8 * i);
    return v;
}

// The placement school open as "College.vok", a result file of ten rows computed on a base of the name
// given, and the results window shown.
class FicResCaTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
        nomAvant = entree.NomFichier();
        // The window compares this name with the one stored in the result file. The stored
        // "/srv/bases/College.vok" still matches it, so the folder part does not count.
        entree.SetNomFichier("College.vok");
    }
    void TearDown() override
    {
        // The window is destroyed before the name and the result file it shows are reset. The file
        // and the request to run again are cleared because the context outlives the test.
        fiche.reset();
        EntreeFichierBase(NumeroBaseCourante).SetNomFichier(nomAvant);
        InitialiserFichierResultats(ContextePlacement());
        ContextePlacement().Fenetres.Resultats.Relancer = false;
        EcolePlacement::TearDown();
    }
    // Ten rows: failures 0 to 9, criteria 80, 110, 10, 200, 50, 15, 30, 20, 70 (criterion 1 plus the row).
    fs::path Fichier(const std::string& base)
    {
        std::string octets = OctetsEnteteResultats({}, 10, resultats::OrigineMultiCalcul, base, {});
        for (int32_t i = 0; i < 10; ++i) {
            TValeursResultat v{};
            v[0] = v[1] = i;
            // The stored value is twice what the window displays: row index 3 stores 6 and its
            // cell reads "3".
            v[7] = 2 * i;
            // Only the first criterion changes with the row, from 80 to 89, which makes it the
            // fingerprint the other tests look for.
            const int32_t criteres[9] = {80 + i, 110, 10, 200, 50, 15, 30, 20, 70};
            for (size_t k = 0; k < 9; ++k)
                v[IndexPremierCritere + k] = criteres[k];
            AjouterOctetsResultat(octets, v);
        }
        const fs::path f = dossier / "dix.RES";
        EcrireFichier(f, octets);
        return f;
    }
    // Shows the window first and loads afterwards, handling pending events after both steps so
    // that layout and enabled states are settled before a test reads them.
    void Ouvrir(const std::string& base = "/srv/bases/College.vok")
    {
        fiche = std::make_unique<TFicheResultatCalcul>();
        fiche->show();
        QCoreApplication::processEvents();
        fiche->ChargerFichier(Fichier(base));
        QCoreApplication::processEvents();
    }
    // Leaves the header out, which RowCount includes.
    int32_t Lignes() const { return fiche->GrilleResultats()->RowCount() - 1; }

    DossierTemporaire dossier{"vok-fres"};
    MessagesEnregistres messages;
    std::unique_ptr<TFicheResultatCalcul> fiche;
    std::string nomAvant;
};

TEST_F(FicResCaTest, ALoadedFileIsListedAndTheSelectedRowShowsItsCriteria)
{
    Ouvrir();
    ASSERT_EQ(Lignes(), 10);
    // The three menus stand in the bar, none pushed into its overflow.
    auto* barre = fiche->findChild<QMenuBar*>();
    ASSERT_NE(barre, nullptr);
    for (const char* menu : {"Fichier", "Editer", "Imprimer"})
        EXPECT_TRUE(barre->rect().contains(barre->actionGeometry(fiche->Element(menu)))) << menu;
    EXPECT_EQ(fiche->EditNomFicRes()->text(), "dix.RES");
    EXPECT_TRUE(fiche->LabelNomFicBaseVok()->text().endsWith("/srv/bases/College.vok"));
    // TexteCellule counts data rows from 0, whereas CliquerLignes and NumerosSelectionnes count
    // from 1. Index 3 here and row 4 below are therefore the same result, with 3 failures and a
    // first criterion of 83.
    EXPECT_EQ(fiche->TexteCellule("IndiceEchecs", 3), "3");
    EXPECT_EQ(fiche->TexteCellule("IndiceDemiJournee", 3), "3"); // half the stored 6
    EXPECT_FALSE(fiche->LancerCalcul()->isEnabled());
    EXPECT_FALSE(fiche->Element("Sauvegarderlaselection1")->isEnabled());
    fiche->GrilleResultats()->CliquerLignes({4});
    EXPECT_EQ(fiche->NumerosSelectionnes(), std::vector<uint32_t>{4});
    EXPECT_EQ(fiche->LabelCritere(1)->text(), "83");
    // Label 8 shows the ninth stored criterion, 70, so a label's number is not its position in the
    // record.
    EXPECT_EQ(fiche->LabelCritere(8)->text(), "70");
    EXPECT_FALSE(fiche->LabelCritere(4)->isVisible());
    EXPECT_TRUE(fiche->LancerCalcul()->isEnabled());
    EXPECT_TRUE(fiche->Element("Sauvegarderlaselection1")->isEnabled());
    EXPECT_FALSE(fiche->LabelNomFicBaseVok()->styleSheet().contains("FF0000"));
    Capturer(*fiche, "resultats-calcul");
}

TEST_F(FicResCaTest, DeletingTheSelectionAnsweredNoStillMarksTheFileModified)
{
    Ouvrir();
    fiche->GrilleResultats()->CliquerLignes({1, 2});
    messages.Repondre({ResultatMessage::Non});
    fiche->SupprimerSelection();
    EXPECT_EQ(Lignes(), 10);
    // The flag is set even though the answer was no and the ten rows remain.
    EXPECT_TRUE(FichierResultatsCourant(ContextePlacement()).Modifie);
    EXPECT_EQ(fiche->NumerosSelectionnes(), (std::vector<uint32_t>{1, 2}));
    messages.Repondre({ResultatMessage::Oui});
    fiche->SupprimerSelection();
    EXPECT_EQ(Lignes(), 8);
    // Rows 1 and 2, with 0 and 1 failures, are gone, so the list now begins at 2.
    EXPECT_EQ(fiche->TexteCellule("IndiceEchecs", 0), "2");
    // Closing asks to save the changes.
    messages.Effacer();
    // The answer is queued before done, which asks its question during the call. Refusing to save
    // still lets the window close and unloads the file.
    messages.Repondre({ResultatMessage::Non});
    fiche->done(1);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicrescaFichierResModifVVEnregistrer")));
    EXPECT_FALSE(FichierResultatsCourant(ContextePlacement()).Charge);
}

TEST_F(FicResCaTest, SavingTwoRowsOfTenNamesTheNewFileAndKeepsTheTenRows)
{
    Ouvrir();
    fiche->GrilleResultats()->CliquerLignes({3, 7});
    messages.Repondre({ResultatMessage::Non}); // the rows not selected stay
    fiche->SauvegarderSelection(dossier / "deux.RES");
    EXPECT_EQ(fiche->EditNomFicRes()->text(), "deux.RES");
    EXPECT_EQ(FichierResultatsCourant(ContextePlacement()).Chemin, dossier / "deux.RES");
    EXPECT_EQ(Lignes(), 10);
    const std::string octets = LireFichier(dossier / "deux.RES");
    // The number of rows is stored at offset 16 of the header.
    EXPECT_EQ(LireU32(octets, 16), 2u);
    // A header of 432 bytes followed by 88 bytes per row: 432 + 2 * 88 = 608. This is an assertion
    // because the reads below rely on both records being there.
    ASSERT_EQ(octets.size(), 432u + 2 * 88);
    EXPECT_EQ(LireU32(octets, 432), 2u); // the third row: two failures
    // The second record starts at 520 and opens with the failures of row 7, which are 6.
    EXPECT_EQ(LireU32(octets, 432 + 88), 6u);
}

TEST_F(FicResCaTest, ResultsOfAnotherBaseTurnTheLabelsRedAndCannotRunAgain)
{
    Ouvrir("C:\\Bases\\Autre.vok");
    fiche->GrilleResultats()->CliquerLignes({1});
    EXPECT_TRUE(fiche->LabelNomFicBaseVok()->styleSheet().contains("FF0000"));
    EXPECT_TRUE(fiche->FichierEnCours()->styleSheet().contains("FF0000"));
    EXPECT_FALSE(fiche->LancerCalcul()->isEnabled());
}

TEST_F(FicResCaTest, WithOnePlacePerHourStepTheHalfHourGapsCannotBeShownNorSorted)
{
    // Place count and sort keys are set before opening, because loading is when keys on a hidden
    // column get replaced: the first by failures, the second by another gap column.
    InfosBase().NombrePlacesParHeure = 1;
    TableResultats(ContextePlacement()).Etat.PremiereCle = CritereResultat::TrousDemih;
    TableResultats(ContextePlacement()).Etat.SecondeCle = CritereResultat::TrousDemih;
    Ouvrir();
    EXPECT_FALSE(fiche->GrilleResultats()->ColonneEstAffichee("IndiceTrousDemih"));
    EXPECT_TRUE(fiche->GrilleResultats()->ColonneEstAffichee("IndiceTrousP"));
    EXPECT_EQ(TableResultats(ContextePlacement()).Etat.PremiereCle, CritereResultat::Echecs);
    EXPECT_EQ(TableResultats(ContextePlacement()).Etat.SecondeCle, CritereResultat::TrousP);
    EXPECT_EQ(fiche->GrilleResultats()->ColonneDeTri(1), "IndiceEchecs");
}

TEST_F(FicResCaTest, SavingOrPrintingNoSelectionIsRefused)
{
    Ouvrir();
    // OnClick calls the action directly, so the handler's own refusal is exercised even while the
    // menu entry is disabled.
    fiche->Element("Sauvegarderlaselection1")->OnClick();
    EXPECT_TRUE(messages.Contient(TraduireCle("FicrescaPasDeSelection")));
    fiche->Element("Imprimerlaselection1")->OnClick();
    EXPECT_TRUE(messages.Contient(TraduireCle("WinPrLstAucuneDonnee")));
    // No printer installed: the rows go to the PDF destination, in their order on screen, the criteria and
    // the legend above them.
    TInstallationPilotesImprimantes sansImprimante({std::make_shared<TDestinationPdf>()});
    DossierTemporaire sortie{"vok-resultats-pdf"};
    // Redirects the print to a known path, without asking for a file name.
    TInstallationCrochet<std::function<std::string(const std::string&)>> pdf{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return sortie.Fichier("resultats.pdf"); }};
    // Converts the file again on each call, since the second print writes to the same path.
    const auto texte = [&] { return SortieDeCommande("pdftotext -layout '" + sortie.Fichier("resultats.pdf") + "' -"); };
    fiche->GrilleResultats()->CliquerLignes({7, 2});
    fiche->Element("Imprimerlaselection1")->OnClick();
    std::string imprime = texte();
    EXPECT_NE(imprime.find(TraduireCle("WinPrlstLeFichierResultat") + " (/srv/bases/College.vok)"), std::string::npos);
    // The legend's line of column I, after its letter.
    EXPECT_NE(imprime.find("nombre de demi-journées libres des professeurs"), std::string::npos) << imprime;
    // Rows 2 and 7 (criterion 1 at 81 and 86), not the others.
    const size_t deux = imprime.find(" 81 "), sept = imprime.find(" 86 ");
    ASSERT_NE(deux, std::string::npos) << imprime;
    ASSERT_NE(sept, std::string::npos) << imprime;
    EXPECT_LT(deux, sept);
    // The spaces around the number keep it from matching inside a longer one. Row 4 has 83 and was
    // not selected.
    EXPECT_EQ(imprime.find(" 83 "), std::string::npos);
    fiche->Element("Imprimerlefichier1")->OnClick();
    imprime = texte();
    for (const char* critere : {" 80 ", " 83 ", " 89 "})
        EXPECT_NE(imprime.find(critere), std::string::npos) << critere;
    // The count is still that of the two refusals, so neither print raised a message.
    EXPECT_EQ(messages.Nombre(), 2u) << "rien d'autre que les deux refus";
}

TEST_F(FicResCaTest, RunningARowAgainSetsTheBaseWeightsAndAsksForTheCalculation)
{
    // Distinct starting weights make it visible which entries the run replaces. The last, -30, has
    // no counterpart in the result row and must survive.
    InfosBase().CriteresPlacement = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -30};
    Ouvrir();
    fiche->GrilleResultats()->CliquerLignes({1});
    fiche->LancerCalculClick();
    // Entry 0 returns to its default, entries 1 to 9 take the criteria of row 1, and entry 10 is
    // kept. Some criteria are stored as positive numbers but used as negative weights, so 110
    // becomes -110 while 50 stays 50.
    EXPECT_EQ(InfosBase().CriteresPlacement,
              (std::array<int32_t, 11>{PoidsCriteresParDefaut[0], 80, -110, -10, -200, 50, 15, 30, -20, -70, -30}));
    // The window does not calculate by itself: it leaves this request in the context and closes.
    EXPECT_TRUE(ContextePlacement().Fenetres.Resultats.Relancer);
    EXPECT_FALSE(fiche->isVisible());
}

} // namespace
} // namespace vok::test
