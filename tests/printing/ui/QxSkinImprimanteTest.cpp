/*
 * Tests the print panel of the list forms with the report and the column list it feeds, first on
 * recording printers and then on the PDF destination. What the user sets in the panel (font,
 * margins, orientation, title) must reach the TQRVCLReport, and the width left by the margins must
 * reach the columns. Construire builds a panel in the order a form would: properties first, Loaded
 * last. Buttons are worked by calling their OnClick directly, and the last tests read the printed
 * PDF with command-line tools and check the font list by itself.
 */
#include "printing/ui/QxSkinImprimante.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"
#include "printing/ui/VclPrStp.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace qx_skin_imprimante_test {

using vok::test::SortieDeCommande;

// Gives the entries in the order shown, so a list can be compared as a whole.
std::vector<QString> Elements(const QComboBox& liste)
{
    std::vector<QString> elements;
    for (int i = 0; i < liste.count(); ++i)
        elements.push_back(liste.itemText(i));
    return elements;
}

// A list print form's panel on the recording printer: its top unprintable width 4.2 mm, its bottom 12 mm (76 and
// 260 pixels at 600 dots per inch).
class PanneauImpression : public ::testing::Test {
protected:
    // Declared first, so the recording printers are in place before the panel reads them and go
    // after it.
    vok::test::ImprimantesFactices factices;
    vok::test::MessagesEnregistres messages;
    TQRVCLReport rapport;
    TQxSkinListeParametrable colonnes;
    // Declared last, so it is destroyed first, while the report and the column list it points to
    // still exist.
    std::unique_ptr<TQxSkinImprimante> panneau;

    PanneauImpression()
    {
        // The printable area is 4800 by 6680 pixels on a sheet of 4960 by 7016, starting at 80 and
        // 76. The bottom strip is what remains: 7016 - 6680 - 76 = 260.
        factices.Pilote->Portrait = {600, 600, 4800, 6680, 4960, 7016, 80, 76};
        colonnes.show();
        colonnes.Loaded();
        Construire(5, 20);
    }

    // Replaces the panel by a new one on the same report and columns. The new one is complete up
    // to its constructor before the old one is destroyed.
    void Construire(int32_t minimum, int32_t maximum)
    {
        panneau = std::make_unique<TQxSkinImprimante>();
        panneau->SetEtat(&rapport);
        panneau->ListeParametrable = &colonnes;
        panneau->SetTailleFontMin(minimum);
        panneau->SetTailleFontMax(maximum);
        panneau->SetMargesAffichage(true);
        panneau->SetMiseEnPageAffichage(true);
        panneau->SetPoliceAffichage(true);
        panneau->SetRessourcesAffichage(true);
        // Last, once the report, the columns and the bounds are known: the tests read the chosen
        // size from the report right after it.
        panneau->Loaded();
    }
};

TEST_F(PanneauImpression, TheSizeListFollowsItsBounds)
{
    struct Cas {
        int32_t Min, Max;
        QString Premier, Dernier, Choisi;
    };
    // Size 8 is chosen when the bounds allow it, otherwise the minimum: 8 within 5 to 20, 10
    // within 10 to 20, and 8 again as the top of 1 to 8.
    for (const Cas& cas : {Cas{5, 20, "5", "20", "8"}, Cas{10, 20, "10", "20", "10"}, Cas{1, 8, "1", "8", "8"}}) {
        Construire(cas.Min, cas.Max);
        const std::vector<QString> tailles = Elements(*panneau->ListeTailles);
        ASSERT_FALSE(tailles.empty());
        EXPECT_EQ(tailles.front(), cas.Premier);
        EXPECT_EQ(tailles.back(), cas.Dernier);
        EXPECT_EQ(panneau->ListeTailles->currentText(), cas.Choisi);
        EXPECT_EQ(rapport.PoliceTaille, cas.Choisi.toInt()) << "la taille atteint le rapport";
    }
    // The printer's fonts, Arial chosen, reaching the report.
    EXPECT_EQ(Elements(*panneau->ListePolices), (std::vector<QString>{"Arial", "Courier New"}));
    panneau->ListePolices->setCurrentIndex(1);
    EXPECT_EQ(rapport.PoliceNom, "Courier New");
    panneau->ListeTailles->setCurrentIndex(2);
    // The last panel lists sizes from 1, so index 2 is size 3.
    EXPECT_EQ(rapport.PoliceTaille, 3);
    // Out of 1 .. 39, ignored; below the minimum, the minimum.
    panneau->SetTailleFontMin(5);
    panneau->SetTailleFontMax(40);
    panneau->SetTailleFontMax(0);
    // Still the 8 of the last case, as neither 40 nor 0 was taken.
    EXPECT_EQ(panneau->TailleFontMax(), 8);
    panneau->SetTailleFontMax(3);
    EXPECT_EQ(panneau->TailleFontMax(), 5);
}

TEST_F(PanneauImpression, MarginsAreHeldAboveThePrintersMinimums)
{
    const std::array<double, 4> portrait = TQxSkinImprimante::MargesMinimales(true);
    // Index 0 is the top and 1 the bottom. At 600 dots per inch 76 pixels make 3.2 mm and 260 make
    // 11.0 mm; each minimum is 1 mm more.
    EXPECT_DOUBLE_EQ(portrait[0], 4.2);
    EXPECT_DOUBLE_EQ(portrait[1], 12.0);
    EXPECT_EQ(panneau->EditMarges[0]->text(), QStringLiteral("1,00"));
    EXPECT_EQ(panneau->EditMarges[1]->text(), QStringLiteral("2,00"));

    struct Cas {
        QString Tape;
        QString Montre;
        double Millimetres;
    };
    // The field is typed in centimetres and the report keeps millimetres. "0,05" is 0.5 mm, under
    // the minimum of 4.2, so the field is rewritten as "0,42"; "1,50" is kept as 15 mm; an empty
    // field is treated like one that is too small.
    for (const Cas& cas : {Cas{"0,05", "0,42", 4.2}, Cas{"1,50", "1,50", 15}, Cas{"", "0,42", 4.2}}) {
        panneau->EditMarges[0]->setText(cas.Tape);
        // The minimum is applied when the field is left, which this call stands for.
        panneau->QuitterMarge(0);
        EXPECT_EQ(panneau->EditMarges[0]->text(), cas.Montre) << cas.Tape.toStdString();
        EXPECT_DOUBLE_EQ(rapport.MargeHaut, cas.Millimetres) << cas.Tape.toStdString();
    }
    // The stored form has no comma: hundredths of a centimetre, so "0,42" becomes "42".
    EXPECT_EQ(panneau->TexteMargeStocke(0, true), "42");

    // Landscape: its own texts, the top held above the printer's bottom unprintable width.
    panneau->SetSelectionPortrait(false);
    EXPECT_TRUE(rapport.Paysage());
    EXPECT_EQ(panneau->EditMarges[0]->text(), QStringLiteral("1,20"));
    EXPECT_EQ(panneau->EditMarges[1]->text(), QStringLiteral("1,00"));
    EXPECT_EQ(panneau->EditMarges[2]->text(), QStringLiteral("1,00"));
    EXPECT_EQ(panneau->EditMarges[3]->text(), QStringLiteral("2,00"));
    EXPECT_DOUBLE_EQ(rapport.MargeHaut, 12);
    EXPECT_DOUBLE_EQ(rapport.MargeDroite, 20);
    // The sheet's width less the left and right margins: 267 mm here, 190 back in portrait with 10
    // on each side, and 170 once the left one is raised to 30.
    EXPECT_EQ(colonnes.LargeurImprimable(), 297 - 10 - 20) << "le panneau des colonnes suit";
    // Each orientation keeps its own margins, so the portrait ones come back unchanged.
    panneau->SetSelectionPortrait(true);
    EXPECT_EQ(colonnes.LargeurImprimable(), 190);
    panneau->EditMarges[2]->setText(QStringLiteral("3,00"));
    panneau->QuitterMarge(2);
    EXPECT_EQ(colonnes.LargeurImprimable(), 210 - 30 - 10);
}

TEST_F(PanneauImpression, TheRowsToPrintAndTheirCounts)
{
    panneau->CocherSelection(true);
    panneau->RadioExtraction->hide();
    // No selected row means nothing to print under that choice: its button is disabled and, with
    // the extraction hidden as well, the tick moves to "Tout".
    panneau->NombreRessourcesSelection(0, false);
    EXPECT_TRUE(panneau->ToutCoche());
    EXPECT_FALSE(panneau->RadioSelection->isEnabled());
    panneau->NombreRessourcesTout(12, true);
    // This time the count is shown in the caption, in brackets after the translated text.
    EXPECT_EQ(panneau->RadioTout->Caption(), QString::fromStdString(TraduireCle("VclQrImprimanteTout")) + " (12)");
    EXPECT_TRUE(panneau->RessourceTout());
}

TEST_F(PanneauImpression, ButtonsActOnceAndCloseEndsThem)
{
    std::vector<uint32_t> clics;
    // The numbers handed over are 1 for preview, 2 for print and 3 for close.
    panneau->OnClickButton = [&](QObject*, uint32_t numero) {
        clics.push_back(numero);
        // A second click while the event runs is ignored.
        panneau->BoutonImprimer->OnClick(panneau->BoutonImprimer);
    };
    panneau->BoutonApercu->OnClick(panneau->BoutonApercu);
    panneau->BoutonFermer->OnClick(panneau->BoutonFermer);
    panneau->BoutonImprimer->OnClick(panneau->BoutonImprimer);
    // The preview gives 1 and close gives 3. The print clicks made from inside the handler are
    // dropped, and so is the one made after closing, hence no 2.
    EXPECT_EQ(clics, (std::vector<uint32_t>{1, 3}));
    EXPECT_FALSE(panneau->Disponible());

    // The e-mail button: shown when asked, and in consultation only with the right to mail.
    Construire(5, 20);
    // Counted on the panel just built, because the closed one no longer answers its buttons.
    int32_t mails = 0;
    panneau->MailOnClickButton = [&](QObject*) { ++mails; };
    EXPECT_TRUE(panneau->BoutonMail->isHidden());
    panneau->SetBoutonMailAffichage(true);
    EXPECT_FALSE(panneau->BoutonMail->isHidden());
    panneau->BoutonMail->OnClick(panneau->BoutonMail);
    EXPECT_EQ(mails, 1);
    vok::test::GardeValeur<uint8_t> consultation(ModeProgramme, ModesProgramme::Consultation);
    // The same request as before, made again under the new mode: the button now stays hidden.
    panneau->SetBoutonMailAffichage(true);
    EXPECT_TRUE(panneau->BoutonMail->isHidden());
    // Calling the handler goes round the hidden button, so the handler itself has to refuse.
    panneau->BoutonMail->OnClick(panneau->BoutonMail);
    EXPECT_EQ(mails, 1) << "refusé sans le droit au courrier";
}

TEST_F(PanneauImpression, ThePrinterItsPaperAndNoPrinterAtAll)
{
    EXPECT_EQ(panneau->NomImprimante->text(), QStringLiteral("Salle des professeurs"));
    EXPECT_EQ(panneau->NomFormat->text(), QStringLiteral("A4 210 × 297 mm"));
    // A copy of the settings: the change counts only once FixerReglages has given it back to the
    // printer.
    TReglagesImprimante reglages = *Printer().Reglages();
    reglages.CodePapier = 100;
    Printer().FixerReglages(reglages);
    // Reads the printer again. The panel has no name for this paper code, so it shows the unknown
    // format and gives the report 0.
    panneau->LireParametresImprimante(false);
    EXPECT_EQ(panneau->NomFormat->text(), QString::fromStdString(TraduireCle("VclQrImprimanteFormatInconnu")));
    EXPECT_EQ(rapport.CodePapier, 0);

    TInstallationPilotesImprimantes aucune({});
    // Built with neither a printer nor a report, which Loaded has to bear: the label says there is
    // no printer and the font list stays empty.
    TQxSkinImprimante sans;
    sans.Loaded();
    EXPECT_EQ(sans.NomImprimante->text(), QString::fromStdString(TraduireCle("VclQrImprimanteAucune")));
    EXPECT_EQ(sans.ListePolices->count(), 0);
}

// « Configuration » chooses the list prints' printer and its settings; the plannings' printer stays as it was.
TEST_F(PanneauImpression, ConfigurationChoosesThePrinterAndItsSettings)
{
    // Kept to show at the end that VokPrinter, used by the plannings, did not follow the change
    // made to Printer.
    const int32_t planning = VokPrinter().PrinterIndex();
    // Stands for the driver's settings dialog: the user picks paper 11, which the panel names as
    // A5 further down.
    factices.Pilote->Editer = [](TReglagesImprimante& r) { r.CodePapier = 11; };
    int32_t apres = 0;
    panneau->ConfigurationOnClickButton = [&](QObject* bouton) {
        EXPECT_EQ(bouton, panneau->BoutonConfiguration);
        ++apres;
    };
    // The click does not return until the printer dialog is closed, so the handler for it runs
    // inside the call.
    const int repondues = vok::test::RepondreAuxModales(
        [&] { panneau->BoutonConfiguration->OnClick(panneau->BoutonConfiguration); },
        [&](QWidget& modale) {
            auto& choix = dynamic_cast<TFicheCnfImpression&>(modale);
            EXPECT_EQ(choix.LabelImprimanteSelection->text(), QStringLiteral("Salle des professeurs"));
            // Row 2 is "Direction". It is made the default and then configured, so the settings
            // edited are those of the new printer and not of the one the dialog opened on.
            choix.ListeImprimantes->setCurrentRow(2);
            choix.BoutonDefaut->click();
            choix.BoutonConfigurer->click();
            choix.BoutonFermer->click();
        });
    EXPECT_EQ(repondues, 1);
    // The form is told once, although the printer and its settings both changed.
    EXPECT_EQ(apres, 1);
    EXPECT_EQ(factices.Pilote->Appels("EditerReglages Direction"), 1u);
    EXPECT_EQ(Printer().PrinterIndex(), 2);
    EXPECT_EQ(VokPrinter().PrinterIndex(), planning);
    EXPECT_EQ(panneau->NomImprimante->text(), QStringLiteral("Direction"));
    EXPECT_EQ(panneau->NomFormat->text(), QStringLiteral("A5 148 × 210 mm"));
    EXPECT_EQ(rapport.CodePapier, 11);
}

TEST_F(PanneauImpression, OptionsAreStoredInTheFormsPropertySet)
{
    panneau->SetSelectionPortrait(false);
    panneau->SetA_TitrePage("Liste des classes");
    panneau->SetEnteteAffichage(true);
    // The list starts at 5 here, so index 5 is size 10. The index is what gets stored, as the
    // check on "Police.Taille" shows.
    panneau->ListeTailles->setCurrentIndex(5);
    TProprietes proprietes;
    panneau->EnregistrerOptions(&proprietes);
    // Saved twice on purpose: the second must replace the first, so the form's set still holds one
    // entry.
    panneau->EnregistrerOptions(&proprietes);
    ASSERT_EQ(proprietes.Nombre(), 1);
    TypeValeurPropriete valeur;
    proprietes.Lire("OptionsTQxSkinImprimante", valeur);
    const TProprietes& o = *ProprietesDeValeur(valeur);
    std::vector<std::string> cles;
    for (int32_t i = 0; i < o.Nombre(); ++i)
        cles.push_back(o.Element(i).first);
    // The set keeps its names in order.
    EXPECT_EQ(cles, (std::vector<std::string>{"AffichageDate", "AffichageEtablissement", "AffichageNumeroPage",
                                              "EnTete", "Marge", "NoirEtBlanc", "Pied", "Police", "Portrait",
                                              "Ressource"}));
    // Margins are stored as hundredths of a centimetre: "200" is the landscape right margin of
    // 2,00 cm.
    EXPECT_EQ(o.LireChaine("Marge.DroitePaysage", ""), "200");
    EXPECT_EQ(o.LireEntier("Police.Taille", -1), 5);

    // Read back on a fresh panel: the report follows.
    TQRVCLReport autre;
    // Its bounds are left as they are by default, so the stored index is counted from this panel's
    // own minimum.
    TQxSkinImprimante relu;
    relu.SetEtat(&autre);
    relu.Loaded();
    relu.ChargerOptions(&proprietes, false);
    EXPECT_TRUE(autre.Paysage());
    EXPECT_EQ(autre.TitrePage, "Liste des classes");
    EXPECT_TRUE(autre.ImprimeEnteteDePage);
    EXPECT_EQ(autre.PoliceTaille, relu.TailleFontMin() + 5);

    // A font the printer lacks: the first; no resource chosen: "Tout".
    TProprietes* ensemble = ProprietesDeValeur(valeur);
    // Changed in place: the pointer leads to the set held in proprietes, so the next load reads
    // these values.
    ensemble->Remplacer("Police.Name", ValeurChaine("Garamond"));
    for (const char* cle : {"Ressource.Selection", "Ressource.Extraction", "Ressource.Tout"})
        ensemble->Remplacer(cle, ValeurBooleen(false));
    int32_t enregistrements = 0;
    relu.OnChkToutClick = [&](QObject*) {
        // Saving while loading writes nothing.
        TProprietes vide;
        relu.EnregistrerOptions(&vide);
        enregistrements += vide.Nombre();
    };
    relu.ChargerOptions(&proprietes, false);
    EXPECT_EQ(relu.ListePolices->currentText(), QStringLiteral("Arial"));
    // None of the three choices was true in the set, and the panel must not be left without one.
    EXPECT_TRUE(relu.ToutCoche());
    EXPECT_EQ(enregistrements, 0);

    // A set without its last key: the values before it stay, the defaults run, the error only when asked.
    auto* partiel = new TProprietes;
    // Builds the incomplete set by copying every entry but one. The key left out is the last one
    // the panel reads, not the last in name order.
    for (int32_t i = 0; i < ensemble->Nombre(); ++i) {
        const auto [nom, v] = ensemble->Element(i);
        if (nom == "AffichageEtablissement")
            continue;
        // A nested set is copied and its ownership handed over, so that the two sets do not share
        // the same sub-set.
        partiel->Ajouter(nom, v.Genre == tvProprietes ? ValeurProprietes(v.Proprietes->Copier().release()) : v);
    }
    // The incomplete set takes the place of the one ensemble points to; that pointer is not used
    // after this.
    proprietes.Remplacer("OptionsTQxSkinImprimante", ValeurProprietes(partiel));
    int32_t initialisations = 0;
    relu.OnInitialiserLesParametres = [&](QObject*) { ++initialisations; };
    EXPECT_NO_THROW(relu.ChargerOptions(&proprietes, false));
    // The defaults run once for each failed load, whether the error is kept quiet, as here, or
    // passed on, as in the next load, which makes 2.
    EXPECT_EQ(initialisations, 1);
    EXPECT_EQ(autre.TitrePage, "Liste des classes");
    EXPECT_THROW(relu.ChargerOptions(&proprietes, true), EExceptionProprieteInexistante);
    EXPECT_EQ(initialisations, 2);
}

TEST_F(PanneauImpression, TheCaptureShowsTheFourTabsAndTheButtonStrip)
{
    panneau->SetContenu_Affichage(true);
    panneau->SetOptions_Affichage(true);
    panneau->SetOptions2_Affichage(true);
    panneau->show();
    // Lets the pending layout and show events run, since positions and sizes are read below.
    QCoreApplication::processEvents();
    const QImage image = vok::test::Capturer(*panneau, QStringLiteral("panneau-impression"));
    EXPECT_EQ(image.size(), panneau->size());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(panneau->PageControl->isTabVisible(i)) << i;
    EXPECT_EQ(panneau->PageControl->tabText(0), QString::fromStdString(TraduireCle("VclQrImprimanteMiseenpage")));
    // From the right: print, preview, close.
    EXPECT_LT(panneau->BoutonFermer->x(), panneau->BoutonApercu->x());
    EXPECT_LT(panneau->BoutonApercu->x(), panneau->BoutonImprimer->x());
    // The print button touches the right edge of the strip.
    EXPECT_EQ(panneau->BoutonImprimer->x() + panneau->BoutonImprimer->width(), panneau->BandeBoutons->width());
    EXPECT_GT(panneau->PageControl->height(), 100);
}

// The column manager of the form, recording what the column chooser tells it.
class GestionnaireDeTest : public IGestionnaireColonnes {
public:
    std::vector<std::string> Appels;
    // The answer given to the next request to move an element; a test may change it.
    bool Passage = false;
    void ActualiserPointeurInfosColonne() override { Appels.push_back("Actualiser"); }
    void ColonneDeplacee() override { Appels.push_back("Deplacee"); }
    void TrierColonnes(TypeTrisChanges) override { Appels.push_back("Trier"); }
    void ClickBoutonBas(uint32_t inf, uint32_t sup) override
    {
        // The two numbers follow each other without a separator: 1 and 2 give "Bas12".
        Appels.push_back("Bas" + std::to_string(inf) + std::to_string(sup));
    }
    void ClickBoutonHaut(uint32_t inf, uint32_t sup) override
    {
        Appels.push_back("Haut" + std::to_string(inf) + std::to_string(sup));
    }
    void ListeChange() override { Appels.push_back("ListeChange"); }
    bool SurRequetePassage(uint32_t element) override
    {
        Appels.push_back("Passage" + std::to_string(element));
        return Passage;
    }
};

TEST_F(PanneauImpression, TheColumnChooserTellsTheColumnManagerWhenTheFormDoesNot)
{
    TQxSkinTransfert* choix = panneau->VokSelection;
    // Neither handler nor manager: an element may move.
    EXPECT_TRUE(choix->SurRequetePassage(choix, 4));
    GestionnaireDeTest gestionnaire;
    // The panel is not told of the manager directly; it finds it through the column list given as
    // ListeParametrable.
    colonnes.GestionnaireColonnes = &gestionnaire;
    choix->OnListeChange(choix);
    // The panel answered true by itself a moment ago, so this false can only be the manager's.
    EXPECT_FALSE(choix->SurRequetePassage(choix, 4));
    choix->OnClicDown(choix, 1, 2);
    choix->OnClicUp(choix, 3, 4);
    EXPECT_EQ(gestionnaire.Appels, (std::vector<std::string>{"ListeChange", "Passage4", "Bas12", "Haut34"}));
    // The form's own handlers come first.
    gestionnaire.Appels.clear();
    int32_t changements = 0;
    panneau->OnVokSelectionListeChange = [&](QObject*) { ++changements; };
    panneau->OnVokSelectionSurRequetePassage = [](QObject*, uint32_t) { return true; };
    choix->OnListeChange(choix);
    // The manager would still say false: the true comes from the form's handler, and the manager
    // is not even asked.
    EXPECT_TRUE(choix->SurRequetePassage(choix, 4));
    EXPECT_EQ(changements, 1);
    EXPECT_TRUE(gestionnaire.Appels.empty());
    // The manager is a local of this test while the column list belongs to the fixture and lives
    // longer, so the pointer is cleared before it dangles.
    colonnes.GestionnaireColonnes = nullptr;
}

// Only the PDF destination, as on a machine without a printer.
TEST(PanneauImpressionPdf, PrintedInLandscapeThroughThePanel)
{
    vok::test::DossierTemporaire dossier{"vok-panneau"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("liste.pdf"); }};
    vok::test::MessagesEnregistres messages;
    TQRVCLReport rapport;
    // A fixed clock, so the report does not depend on the time of the run.
    rapport.Horloge = [] { return EncodeDateTime(2026, 12, 18, 9, 5, 0, 0); };
    rapport.OnLire = [](TQRVCLBande&, uint32_t) { return true; };
    rapport.OnDefinirColonne = [](TQRVCLReport&, TQRVCLBande& bande) {
        // The fixed line gets the heading and the others a known word, which is searched for in
        // the PDF to measure its height.
        bande.AjouterColonne(0, 255, 600, [](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& c, QRect& r) {
            b.DessinerCellule(c, r, etat.LigneFixe ? QStringLiteral("Nom") : QStringLiteral("Dupont"), 0, 15, clWhite,
                              false, false, clBlack, true);
        });
    };
    TQxSkinImprimante panneau;
    panneau.SetEtat(&rapport);
    panneau.Loaded();
    panneau.SetEnteteAffichage(true);
    panneau.SetA_TitrePage("Liste des salles");
    panneau.SetSelectionPortrait(false);
    // Chosen by its text, because the index depends on the panel's minimum size. Loaded must have
    // filled the list before this.
    panneau.ListeTailles->setCurrentIndex(panneau.ListeTailles->findText("12"));
    int32_t pages = 0;
    panneau.OnClickButton = [&](QObject*, uint32_t numero) {
        // Only the print button, number 2, starts the job, and only if the pages could be
        // prepared.
        if (numero == 2 && rapport.PreparerPages(100, true)) {
            // Kept aside before LibererPages, for comparison with the PDF.
            pages = rapport.NombrePages;
            rapport.Lancer(false);
            rapport.LibererPages();
        }
    };
    panneau.BoutonImprimer->OnClick(panneau.BoutonImprimer);
    // More than one page is needed to see that the title is repeated on each.
    ASSERT_GT(pages, 1);
    EXPECT_EQ(messages.Nombre(), 0u);
    const std::string pdf = (dossier / "liste.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    // A4 on its side in points: 297 mm is 842 and 210 mm is 595.
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    for (int n = 1; n <= pages; ++n) {
        // Each page is extracted alone, so a title on one page cannot stand for another's.
        const std::string texte = SortieDeCommande("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                                 " '" + pdf + "' -");
        EXPECT_NE(texte.find("Liste des salles"), std::string::npos) << n;
    }
    // The size chosen shows in the height of a cell's word (12 points, about 12 pt high).
    const std::string boites = SortieDeCommande("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    const size_t mot = boites.find(">Dupont<");
    ASSERT_NE(mot, std::string::npos) << boites.substr(0, 2000);
    // Goes back from the word to the start of its own tag, so that yMin and yMax are read from
    // this word and not from an earlier one.
    const size_t debut = boites.rfind("<word", mot);
    double yMin = 0, yMax = 0;
    ASSERT_EQ(std::sscanf(boites.c_str() + boites.find("yMin=\"", debut), "yMin=\"%lf\"", &yMin), 1);
    ASSERT_EQ(std::sscanf(boites.c_str() + boites.find("yMax=\"", debut), "yMax=\"%lf\"", &yMax), 1);
    // A line is taken as 1.15 times the size: 13.8 points for 12, give or take 3. Size 8 would
    // give about 9.2 and fail.
    EXPECT_NEAR(yMax - yMin, 12 * 1.15, 3) << boites.substr(debut, 200);
    // Without Arial installed the list takes the face the system puts in its place (Liberation Sans on a
    // Debian machine), not the first family in alphabetical order; the PDF embeds that face.
    const QString remplacante = PoliceDeRemplacement(QStringLiteral("Arial"));
    // The list may add a bracketed part to the family name to tell namesakes apart, so the name
    // followed by " [" is accepted too.
    EXPECT_TRUE(panneau.ListePolices->currentText() == remplacante ||
                panneau.ListePolices->currentText().startsWith(remplacante + " ["))
        << panneau.ListePolices->currentText().toStdString();
    // The system's own answer, asked for independently of the program.
    const std::string attendue = SortieDeCommande("fc-match -f '%{family[0]}' Arial");
    EXPECT_EQ(remplacante.toStdString(), attendue);
    std::string postscript = attendue;
    // Font names inside a PDF have no spaces: "Liberation Sans" appears as "LiberationSans".
    postscript.erase(std::remove(postscript.begin(), postscript.end(), ' '), postscript.end());
    const std::string polices = SortieDeCommande("pdffonts '" + pdf + "'");
    EXPECT_NE(polices.find(postscript), std::string::npos) << polices;
}

// The font list of the panel and of the planning dialogs: the wanted face, else the one the system draws
// in its place, else the first; each family once.
TEST(ListePolices, TheWantedFaceElseItsReplacementElseTheFirst)
{
    const std::string remplacante = PoliceDeRemplacement(QStringLiteral("Arial")).toStdString();
    // If the wanted face and its replacement were the same, the cases that tell them apart would
    // prove nothing.
    ASSERT_NE(remplacante, "Arial") << "this machine has Arial: the replacement is not seen";
    // Each case gives the printer's families, the face wanted, the text shown and the number of
    // entries left. In the second, C059 comes twice and counts once: 4 names, 3 entries. In the
    // third the replacement is found under its name with a bracketed suffix. In the fourth neither
    // face is there, and the first in alphabetical order is shown, C059, although it was given
    // second.
    const struct {
        std::vector<std::string> Polices;
        QString Voulue, Montree;
        int Nombre;
    } cas[] = {
        {{"Zapf", "Arial", "Courier New"}, "Arial", "Arial", 3},
        {{"C059", remplacante, "DejaVu Serif", "C059"}, "Arial", QString::fromStdString(remplacante), 3},
        {{"C059 [UKWN]", remplacante + " [1ASC]"}, "Arial", QString::fromStdString(remplacante + " [1ASC]"), 2},
        {{"DejaVu Serif", "C059"}, "Arial", "C059", 2},
        {{"Courier New", "Zapf"}, "", "Courier New", 2},
        {{}, "Arial", "", 0},
    };
    for (const auto& c : cas) {
        QComboBox liste;
        int signaux = 0;
        // Connected before the list is filled: filling must not emit a change of index, which a
        // panel would take for a choice by the user.
        QObject::connect(&liste, &QComboBox::currentIndexChanged, [&] { ++signaux; });
        RemplirPolices(&liste, c.Polices, c.Voulue);
        EXPECT_EQ(liste.currentText(), c.Montree) << c.Voulue.toStdString();
        EXPECT_EQ(liste.count(), c.Nombre);
        EXPECT_EQ(signaux, 0);
    }
}

} // namespace qx_skin_imprimante_test
