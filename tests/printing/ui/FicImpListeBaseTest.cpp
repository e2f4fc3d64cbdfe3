/*
 * Drives the base form for printing lists through two small derived forms, one that supplies rows
 * and one that switches between print modes. A preview or print click makes the base form ask for
 * the row count, move from row to row, draw through the column routines and release the rows at
 * the end. Hooks, fake printers and a PDF destination take the place of a real printer. Options
 * live in a property set that outlives the forms, so a second form can open on what the first one
 * wrote. The fixture rebuilds the shared column table and the sorts around the tests.
 */
#include "printing/ui/FicImpListeBase.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/time/ListeCardinaux.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fic_imp_liste_base_test {

// A teacher-like list of `Lignes` rows: every printed column writes its name and the row's number.
class FicheListeDeTest : public TFicheImpListe {
public:
    // FicheDeuxModes starts from these values too and then replaces the kind, the options flag and
    // the modes, so a change here reaches both sample forms.
    static TParametresFicheImpListe Parametres()
    {
        TParametresFicheImpListe p;
        p.GenreImpression = GenreImpressionColonnes::Professeurs;
        p.Paysage = true;
        p.CleTitreFenetre = "FicImpRessourceProfesseurListeListeTitreFenetre";
        p.CleTitrePage = "FicImpRessourceProfesseurListeListe";
        return p;
    }
    // The refusal goes into the inherited Texte during construction, because the opener looks at
    // it before there is any question of printing.
    explicit FicheListeDeTest(uint32_t lignes, std::string refus = {}) : TFicheImpListe(Parametres()), Lignes(lignes)
    {
        Texte = std::move(refus);
    }

    // Read again at each preparation, so a test can change it between two clicks on the same form,
    // for example to 0 to provoke a refusal.
    uint32_t Lignes;
    // The row last given to LireLigne. The column routines read it when a cell is drawn, not when
    // the routine is created.
    uint32_t Courante = 0;
    // Gets one title per call of PreparerLignes, so its size also tells how many times the rows
    // were prepared.
    std::vector<std::string> TitresPendantImpression;
    // Counts the releases, so that tests can check that prepared rows are given back once per
    // attempt, refused attempts included.
    int32_t Liberations = 0;
    // Columns without a routine of the form.
    std::vector<std::string> SansRoutine;

    using TFicheImpListe::DefinirColonnes;

protected:
    void CompterRessources(int32_t& s, int32_t& e, int32_t& t) override
    {
        s = 0;
        e = t = int32_t(Lignes);
    }
    uint32_t PreparerLignes() override
    {
        TitresPendantImpression.push_back(Imprimante()->A_TitrePage());
        return Lignes;
    }
    void LibererLignes() override { ++Liberations; }
    void LireLigne(uint32_t n) override { Courante = n; }
    TDessinColonne RoutineColonne(const std::string& nom) override
    {
        // A null routine keeps the column out of the band. Listing every printable column here
        // therefore produces the case where there is no column to print.
        if (std::find(SansRoutine.begin(), SansRoutine.end(), nom) != SansRoutine.end())
            return nullptr;
        // The name is captured by value because the lambda outlives this call, while the row
        // number is read through the form at drawing time: column "A" on row 7 writes "A-7".
        return ColonneTexte(nom, [this, nom] { return nom + "-" + std::to_string(Courante); }, FormatTexteBande::Gauche);
    }
};

class FicImpListeBaseTest : public vok::test::TablesDeTest {
protected:
    FicImpListeBaseTest() : TablesDeTest(25, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        CreerTableColonnes(true);
        // The titles, as at a base's opening.
        ConstruireTableColonnes();
        ReinitialiserTris();
    }
    // The column table and the sorts are shared between tests, so they are rebuilt before the base
    // fixture takes its tables down; otherwise a column removed or resized by one test would reach
    // the next.
    void TearDown() override
    {
        CreerTableColonnes(true);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // A second period: the full year stays the current one.
    static void DeuxPeriodes()
    {
        // A calendar number of 0 means that none exists at that rank, and one is then obtained
        // before the period is created on it.
        uint32_t calendrier = CalendrierDuRang(1);
        if (calendrier == 0)
            calendrier = CalendrierSansLibelle();
        ASSERT_TRUE(CreerPeriode("Trimestre 1", TypeDomaineHebdomadaire::DeA(1, 12), calendrier));
        // Looked up after the creation so that the table stands on the full year again, whatever
        // the creation did to the current period. The last assertion confirms it.
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        ASSERT_GT(NombrePeriodes(), 1);
        ASSERT_TRUE(EstPeriodeCouranteAnneeComplete());
    }

    // Collects the messages raised during a test, so that their number, text and title can be
    // compared.
    vok::test::MessagesEnregistres messages;
};

TEST_F(FicImpListeBaseTest, FirstOpeningTakesTheListsDefaultsAndClosingWritesTheOptions)
{
    // Declared outside the block so that it outlives the first form; the second form opens on what
    // the first one wrote when it closed.
    TProprietes options;
    {
        FicheListeDeTest f(3);
        f.OptionsDefinition = &options;
        f.show();
        EXPECT_TRUE(f.Imprimante()->EnteteAffichage());
        EXPECT_EQ(f.Imprimante()->A_TitrePage(), TraduireCle("FicImpRessourceProfesseurListeListe"));
        EXPECT_FALSE(f.Imprimante()->PiedAffichage());
        EXPECT_TRUE(f.Imprimante()->A_PiedPage().empty());
        EXPECT_TRUE(f.PeriodeDansLeTitre());
        EXPECT_EQ(f.windowTitle().toStdString(), TraduireCle("FicImpRessourceProfesseurListeListeTitreFenetre"));
        ASSERT_NE(f.Gestionnaire(), nullptr);
        EXPECT_EQ(f.ListeParametrable()->GestionnaireColonnes, f.Gestionnaire());
        // The chooser's printed zone reads its caption and unit from the dictionary.
        const QString zone = f.ListeParametrable()->TexteZone();
        EXPECT_TRUE(zone.startsWith(QString::fromStdString(TraduireCle("VclQrListeParametrableZoneImprimee")))) << zone.toStdString();
        EXPECT_TRUE(zone.endsWith(QStringLiteral(" mm"))) << zone.toStdString();
        // Closing: the set emptied then written again.
        options.Ajouter("Ancienne", ValeurBooleen(true));
        f.Imprimante()->SetA_TitrePage("Mes professeurs");
        f.close();
    }
    EXPECT_FALSE(options.Existe("Ancienne"));
    EXPECT_TRUE(options.Existe("OptionsTQxSkinImprimante"));
    EXPECT_TRUE(options.LireBooleen("PeriodeDansLeTitre", false));

    // Opened again on the same set: the saved title, a saved flag off.
    options.Remplacer("PeriodeDansLeTitre", ValeurBooleen(false));
    FicheListeDeTest g(3);
    g.OptionsDefinition = &options;
    g.show();
    EXPECT_EQ(g.Imprimante()->A_TitrePage(), "Mes professeurs");
    EXPECT_FALSE(g.PeriodeDansLeTitre());
    EXPECT_FALSE(g.CheckBoxPeriodeDansLeTitre()->Checked());
}

TEST_F(FicImpListeBaseTest, PreviewKeepsTheFormPrintClosesItAndAPrintFromThePreviewClosesItLater)
{
    vok::test::ImprimantesFactices imprimantes;
    int32_t apercus = 0;
    bool imprimerDepuisApercu = false;
    // Takes the place of the preview: it counts the calls and, once the flag is set, prints from
    // inside the preview as a user could.
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu,
                                                                    [&](TQRVCLReport& r) {
                                                                        ++apercus;
                                                                        if (imprimerDepuisApercu)
                                                                            r.Imprimer();
                                                                    });
    FicheListeDeTest f(5);
    f.show();
    // The result says whether the form has finished: false after a preview (1), true after a
    // successful print (2) or the close button (3).
    EXPECT_FALSE(f.CliquerBouton(1));
    EXPECT_EQ(apercus, 1);
    EXPECT_EQ(f.Liberations, 1);
    EXPECT_TRUE(f.CliquerBouton(2));
    EXPECT_EQ(apercus, 1);
    EXPECT_GE(imprimantes.Pilote->Appels("Commencer"), 1u);
    EXPECT_TRUE(f.CliquerBouton(3));
    // One release for the preview and one for the print; the close button prepares no rows and so
    // adds none.
    EXPECT_EQ(f.Liberations, 2);
    EXPECT_EQ(messages.Nombre(), 0u);

    FicheListeDeTest g(5);
    g.show();
    imprimerDepuisApercu = true;
    EXPECT_FALSE(g.CliquerBouton(1));
    EXPECT_TRUE(g.isVisible());
    // A print made inside the preview does not close the form straight away. The form is still
    // visible after the click and closes at its next activation, which is triggered by hand here.
    g.FormActivate();
    EXPECT_FALSE(g.isVisible());
}

TEST_F(FicImpListeBaseTest, NothingToPrintLeavesTheReportsMessageAndTheFormOpen)
{
    vok::test::ImprimantesFactices imprimantes;
    struct Cas {
        const char* Nom;
        uint32_t Lignes;
        bool SansColonne;
        double PageLongueur;
        const char* Cle;
    };
    // Three different obstacles: no rows, no column with a routine, and a PageLongueur of 35 in
    // place of 210, which leaves the columns no room. All three share the message title and differ
    // in the text.
    for (const Cas& c : {Cas{"aucune ligne", 0, false, 210, "VclQrReportAucuneDonneeAImprimer"},
                         Cas{"aucune colonne", 4, true, 210, "VclQrReportAucuneColonnesSelectionnee"},
                         Cas{"aucune place", 4, false, 35, "VclQrReportEspaceImpressionInsuffisant"}}) {
        SCOPED_TRACE(c.Nom);
        messages.Effacer();
        FicheListeDeTest f(c.Lignes);
        f.show();
        // The titles are collected after show(), once the list of columns is filled. Column
        // numbers start at 1, hence the inclusive upper bound.
        if (c.SansColonne)
            for (int32_t i = 1; i <= f.ListeParametrable()->NombreColonnesImprimables(); ++i)
                f.SansRoutine.push_back(f.ListeParametrable()->TitreColonne(i));
        f.Imprimante()->SetA_TitrePage("Titre");
        f.Rapport().PageLongueur = c.PageLongueur;
        EXPECT_FALSE(f.CliquerBouton(2));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(c.Cle));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("VclQrReportImpressionImpossible"));
        // A refused print has the same duties as a successful one: the panel's title is unchanged
        // and the rows are released once.
        EXPECT_EQ(f.Imprimante()->A_TitrePage(), "Titre");
        EXPECT_EQ(f.Liberations, 1);
    }
}

TEST_F(FicImpListeBaseTest, TheRefusalSetAtCreationIsShownByTheOpener)
{
    const std::string classe = "TFicheListeDeTestRefusee";
    InscrireFabriqueImpression(classe, [](const TDefFormImpression&) {
        return std::make_unique<FicheListeDeTest>(0, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    });
    // The factory register is global, so the destructor removes the entry even when an ASSERT
    // leaves the test early; without it, later tests would find this class still registered.
    struct Retrait {
        std::string c;
        ~Retrait() { RetirerFabriqueImpression(c); }
    } retrait{classe};
    TDefFormImpression definition;
    definition.ClasseFiche = classe;
    TProprietes options;
    // Checked first because the next line calls through this hook.
    ASSERT_TRUE(CrochetsDesDefinitionsImpression().OuvrirFiche);
    CrochetsDesDefinitionsImpression().OuvrirFiche(definition, &options, nullptr);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
}

TEST_F(FicImpListeBaseTest, ThePeriodGoesIntoThePageTitleOnlyWithPeriodsAndComesOffAfterEveryPrint)
{
    vok::test::ImprimantesFactices imprimantes;
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu,
                                                                    [](TQRVCLReport&) {});
    {
        FicheListeDeTest une(2);
        une.show();
        EXPECT_TRUE(une.GroupBoxOptions()->isHidden());
        EXPECT_EQ(une.height(), 609);
        EXPECT_EQ(une.width(), 585);
        // The flag is on and the title still comes out bare: the period is added when the flag is
        // set and there is more than one period to tell apart.
        EXPECT_TRUE(une.PeriodeDansLeTitre());
        EXPECT_EQ(une.TitrePageAvecPeriode("Liste"), "Liste");
    }
    DeuxPeriodes();
    FicheListeDeTest f(2);
    f.show();
    EXPECT_FALSE(f.GroupBoxOptions()->isHidden());
    EXPECT_EQ(f.height(), 614);
    f.Imprimante()->SetA_TitrePage("Liste");
    const std::string attendu = "Liste (" + TraduireCle("WinPeriodeAnneeComplete") + ")";
    EXPECT_FALSE(f.CliquerBouton(1));
    ASSERT_EQ(f.TitresPendantImpression.size(), 1u);
    // Once the click has returned, neither the report nor the panel keeps the period. If it stayed
    // in the panel's title, the next print would add it a second time.
    EXPECT_EQ(f.Rapport().TitrePage, "Liste");
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), "Liste");
    EXPECT_EQ(f.TitrePageAvecPeriode("Liste"), attendu);
    // Refused for lack of rows: the title comes back too.
    f.Lignes = 0;
    EXPECT_FALSE(f.CliquerBouton(1));
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), "Liste");
    // The box off: no period.
    f.CheckBoxPeriodeDansLeTitre()->SetChecked(true);
    // The handler is called directly, so the form takes the new state of the box whether or not
    // SetChecked fires it.
    f.CheckBoxPeriodeDansLeTitre()->OnClick(f.CheckBoxPeriodeDansLeTitre());
    EXPECT_TRUE(f.PeriodeDansLeTitre());
    f.CheckBoxPeriodeDansLeTitre()->SetChecked(false);
    f.CheckBoxPeriodeDansLeTitre()->OnClick(f.CheckBoxPeriodeDansLeTitre());
    EXPECT_EQ(f.TitrePageAvecPeriode("Liste"), "Liste");
}

// Without a printer: 25 rows to the PDF destination, as many pages as the capacity says, each with the title and
// its period and the titles of the printed columns only.
TEST_F(FicImpListeBaseTest, PrintedToThePdfDestinationWithThePeriodAndTheChosenColumns)
{
    DeuxPeriodes();
    vok::test::DossierTemporaire dossier{"vok-liste-base"};
    // The PDF destination is the one driver installed here, so the print button must go through
    // it.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Supplies the output path, so the file lands in the temporary folder and the checks below
    // know where to read it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("liste.pdf"); }};
    FicheListeDeTest f(25);
    // A fixed clock keeps whatever the report prints from the date the same on every run.
    f.Rapport().Horloge = [] { return EncodeDateTime(2026, 12, 18, 9, 5, 0, 0); };
    f.show();
    f.Imprimante()->SetA_TitrePage("Professeurs du collège");
    f.Imprimante()->ListeTailles->setCurrentIndex(f.Imprimante()->ListeTailles->findText("14"));
    // One printed column taken out through the manager, as the transfer does.
    TGestionnaireColonnes& g = *f.Gestionnaire();
    TTransfertColonnesQx transfert(*f.Imprimante()->VokSelection);
    std::vector<uint32_t> imprimees = transfert.Imprimees();
    ASSERT_GE(imprimees.size(), 2u);
    uint32_t retiree = 0;
    std::string titreRetire;
    for (uint32_t e : imprimees) {
        // XiRevenir moves the shared column table to entry e. The guard puts the position back at
        // the end of each turn, which is why the title is copied into a string before leaving the
        // loop.
        XiPositionGuard garde(TableColonnes());
        ASSERT_TRUE(XiRevenir(TableColonnes(), e));
        // A mandatory column cannot be taken out, so the search goes on to the first optional one.
        // If there is none, retiree stays 0 and the assertion after the loop stops the test.
        if (!ColonneImpressionObligatoire(NomColonne(*TableColonnes()))) {
            retiree = e;
            titreRetire = TitreLongColonne(*TableColonnes());
            break;
        }
    }
    ASSERT_NE(retiree, 0u);
    ASSERT_FALSE(titreRetire.empty());
    // The destination list is emptied and refilled in the same order, with the flag false for the
    // removed column alone. Nothing reaches the form until AppliquerTransfert.
    ReinitialiserListeCardinaux(f.Imprimante()->VokSelection->ElementsDestination);
    for (uint32_t e : imprimees)
        transfert.Ajouter(e, e != retiree);
    g.AppliquerTransfert();
    EXPECT_TRUE(f.CliquerBouton(2));
    EXPECT_EQ(messages.Nombre(), 0u) << messages.Textes().front();
    const uint32_t capacite = f.Rapport().LignesParPage;
    ASSERT_GT(capacite, 0u);
    // Division rounded up, so a partly filled last page counts: with 10 rows per page, (25 + 9) /
    // 10 gives 3. The capacity is read after the print, and the assertion above it rules out a
    // division by zero.
    const uint32_t pages = (25 + capacite - 1) / capacite;
    const std::string pdf = (dossier / "liste.pdf").string();
    const std::string info = vok::test::SortieDeCommande("pdfinfo '" + pdf + "'");
    // Matches pdfinfo's own column spacing. The newline closes the number, so an expected 3 is not
    // found in 30.
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    const std::string titre = "Professeurs du collège (" + TraduireCle("WinPeriodeAnneeComplete") + ")";
    const std::string premier = f.ListeParametrable()->TitreColonne(1);
    std::string titrePremier, courtPremier;
    {
        XiPositionGuard garde(TableColonnes());
        // The search moves the shared table to the definition of the first printed column, whose
        // two titles are read next. The guard above restores the position when the block ends.
        ASSERT_TRUE(ChercherDefinitionColonne(3, GenreImpressionColonnes::Professeurs, premier));
        titrePremier = TitreLongColonne(*TableColonnes());
        courtPremier = TitreCourtColonne(*TableColonnes());
    }
    for (uint32_t n = 1; n <= pages; ++n) {
        // -f and -l with the same number extract a single page, so a heading missing from page 2
        // is not hidden by the one on page 1.
        const std::string texte = vok::test::SortieDeCommande("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                                   " '" + pdf + "' -");
        EXPECT_NE(texte.find(titre), std::string::npos) << n << texte;
        // Its long title, or its short one when the long one does not fit.
        EXPECT_TRUE(texte.find(titrePremier) != std::string::npos || texte.find(courtPremier) != std::string::npos)
            << n << " " << titrePremier << "\n" << texte;
        EXPECT_EQ(texte.find(titreRetire), std::string::npos) << n;
    }
}

TEST_F(FicImpListeBaseTest, AnArrangementWiderThanThePrintedZonePrintsOnlyTheColumnsThatFit)
{
    FicheListeDeTest f(3);
    f.show();
    TQxSkinListeParametrable& choix = *f.ListeParametrable();
    choix.FixerLargeurImprimable(270);
    const int32_t affichees = choix.NombreColonnesAffichees();
    ASSERT_GE(affichees, 3);
    // Each displayed column gets half of the zone, so about two of them fill it. With at least
    // three displayed, as asserted above, some column has to stay out.
    for (int32_t i = 1; i <= affichees; ++i)
        choix.Liste->AffecterLargeurColonne(choix.Liste->ColonneVisible(i), choix.LargeurZone() / 2);
    const int32_t imprimables = choix.NombreColonnesImprimables();
    ASSERT_LT(imprimables, affichees);
    TQRVCLBande bande(f.Rapport());
    f.DefinirColonnes(bande);
    ASSERT_EQ(bande.RecupereNombreColonnes(), imprimables);
    double total = 0;
    // The band numbers its columns from 0, whereas the list numbers them from 1.
    for (int32_t i = 0; i < imprimables; ++i)
        total += bande.Colonne(i).Largeur;
    // Tenths of a millimetre, the zone's whole width.
    EXPECT_NEAR(total, choix.LargeurZone() * choix.Echelle(), 0.01);
    // A column the form has no routine for prints nothing.
    f.SansRoutine.push_back(choix.TitreColonne(1));
    // Called on the same band again: the columns are replaced, not appended, so the count is one
    // less than before instead of nearly double.
    f.DefinirColonnes(bande);
    EXPECT_EQ(bande.RecupereNombreColonnes(), imprimables - 1);
}

// The cells of the list prints, in colour and in black and white.
TEST_F(FicImpListeBaseTest, TitleAndDataCellsInColourAndInBlackAndWhite)
{
    FicheListeDeTest f(1);
    f.show();
    struct Cas {
        const char* Nom;
        bool Couleur;
        bool Titre;
        TColor Texte;
        QRgb Fond, Encre;
    };
    // The grey title background is expected in both modes. What changes is the data text: red
    // stays red in colour and becomes black in black and white.
    const std::vector<Cas> cas = {
        {"titre en couleur", true, true, clBlack, qRgb(0xC0, 0xC0, 0xC0), qRgb(0, 0, 0)},
        {"titre en noir et blanc", false, true, clBlack, qRgb(0xC0, 0xC0, 0xC0), qRgb(0, 0, 0)},
        {"donnée rouge en couleur", true, false, clRed, qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0, 0)},
        {"donnée rouge en noir et blanc", false, false, clRed, qRgb(0xFF, 0xFF, 0xFF), qRgb(0, 0, 0)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        f.Rapport().Couleur = c.Couleur;
        QImage image(200, 40, QImage::Format_RGB32);
        // Green is not among the expected colours, so any pixel the drawing leaves alone can be
        // recognised.
        image.fill(Qt::green);
        QPainter p(&image);
        QFont police("Arial");
        // A size in pixels keeps the text at the same scale whatever the resolution of the image.
        police.setPixelSize(20);
        p.setFont(police);
        TQRVCLBande bande(f.Rapport());
        // Covers x from 10 to 189 and y from 5 to 34. The right border is therefore looked for at
        // x = 190 (10 + 180) and the bottom one at y = 35 (5 + 30).
        const QRect rect(10, 5, 180, 30);
        if (c.Titre)
            f.DessinerTitre(bande, p, rect, "ColProfNom");
        else
            TFicheImpListe::DessinerDonnee(bande, p, rect, "WWWWWWWWWWWWWWWWWWWW", FormatTexteBande::Gauche, c.Texte);
        // The painter must finish before the pixels are read, so that the whole drawing is in the
        // image.
        p.end();
        // Borders all round, in black; the background inside; the text's ink.
        // The printer's rectangle: right and bottom one past the cell.
        for (QPoint bord : {QPoint(100, 5), QPoint(190, 20), QPoint(100, 35), QPoint(10, 20)})
            EXPECT_EQ(image.pixel(bord), qRgb(0, 0, 0)) << bord.x() << "," << bord.y();
        EXPECT_EQ(image.pixel(12, 7), c.Fond);
        bool encre = false;
        // The scan keeps strictly inside the borders, which are black; otherwise a border pixel
        // would pass for black ink. It stops at the first pixel of the exact ink colour.
        for (int x = 11; x < 189 && !encre; ++x)
            for (int y = 6; y < 34 && !encre; ++y)
                encre = image.pixel(x, y) == c.Encre && c.Encre != c.Fond;
        EXPECT_TRUE(encre);
        EXPECT_EQ(image.pixel(5, 20), qRgb(0, 0xFF, 0)); // nothing outside the cell
    }
    // A data text too long for its cell is cut with ".".
    QImage image(60, 20, QImage::Format_RGB32);
    QPainter p(&image);
    QString texte = QStringLiteral("Dupont-Durand de la Tour");
    // The text is shortened in place, and the result tells that a cut was needed.
    EXPECT_TRUE(TQRVCLBande::TronquerTexte(texte, p, QRect(0, 0, 60, 20), QStringLiteral(".")));
    EXPECT_TRUE(texte.endsWith('.'));
}


// ---- two print modes in one window ----

// The options of the two-mode sample, kept from one opening to the next as a form's options are.
struct OptionsDeuxModes {
    bool Detail = true;
    int32_t Niveau = 2;
};
// Global, so the values outlast any one form. That also lets them leak from one test to the next,
// which is why the fixture and some loops set them again.
OptionsDeuxModes EtatDeuxModes;

// A list (mode 1) and a grid (mode 0) of a boolean root key, or three modes of an integer one ("IChoix", the
// third without a set); own keys "BDetail" and "INiveau"; as many selected resources as the mode's number.
class FicheDeuxModes : public TFicheImpListe {
public:
    static TParametresFicheImpListe Parametres(bool entier)
    {
        TParametresFicheImpListe p = FicheListeDeTest::Parametres();
        p.GenreImpression = 0;
        p.AvecOptions = false;
        // The fields are the root key, whether it is an integer, the default mode, and the set
        // names indexed by mode number. With the boolean key, false is mode 0 ("Grille") and true
        // is mode 1 ("Liste").
        p.Modes = entier ? TModesFicheImpListe{"IChoix", true, 0, {"Liste", "Attestation", ""}}
                         : TModesFicheImpListe{"BImprimerListe", false, 1, {"Grille", "Liste"}};
        return p;
    }
    explicit FicheDeuxModes(TProprietes& options, bool entier = false) : TFicheImpListe(Parametres(entier))
    {
        OptionsDefinition = &options;
        // The handler already installed is kept and called from the new one, because it puts in
        // the form's header. The wrapper just adds a count of how often the defaults were applied.
        auto defaut = Imprimante()->OnInitialiserLesParametres;
        Imprimante()->OnInitialiserLesParametres = [this, defaut](QObject* o) {
            ++Initialisations;
            defaut(o);
        };
    }
    int32_t Initialisations = 0;
    int32_t Comptages = 0;

protected:
    void CompterRessources(int32_t& s, int32_t& e, int32_t& t) override
    {
        // The total shows that the counts are asked for again after a switch. Using the mode
        // number as the selection gives the grid none, which disables the panel's selection
        // choice.
        ++Comptages;
        s = Mode();
        e = t = 3;
    }
    void ChargerOptionsFiche(TProprietes& p) override
    {
        // A missing key falls back to true and 2, the same values as the struct's own defaults.
        EtatDeuxModes.Detail = p.LireBooleen("BDetail", true);
        EtatDeuxModes.Niveau = p.LireEntier("INiveau", 2);
    }
    void EnregistrerOptionsFiche(TProprietes& p) override
    {
        // Written into a set that has just been emptied, so no earlier value of these keys is in
        // the way.
        p.Ajouter("BDetail", ValeurBooleen(EtatDeuxModes.Detail));
        p.Ajouter("INiveau", ValeurEntier(EtatDeuxModes.Niveau));
    }
    uint32_t PreparerLignes() override { return 0; }
    void LireLigne(uint32_t) override {}
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
};

// Returns the nested set itself, still held by racine, so changes made through the pointer are
// seen by the next form. Null when the key is missing or holds another kind of value; callers that
// dereference at once need the set to exist.
TProprietes* Ensemble(TProprietes& racine, const std::string& nom)
{
    TypeValeurPropriete v;
    return racine.Chercher(nom, v) && v.Genre == tvProprietes ? v.Proprietes : nullptr;
}

// The sets as the program writes them: the list with black and white, a title and its own keys; the grid with
// another title; the list current.
void EcrireDeuxModes(TProprietes& options)
{
    FicheDeuxModes f(options);
    f.show();
    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    f.Imprimante()->SetA_TitrePage("Titre liste");
    // Order matters: the values are assigned while the mode is current, and the switch that
    // follows saves them. So {false, 5} goes to "Liste" and {true, 7} to "Grille". The last switch
    // loads the list again before the form closes.
    EtatDeuxModes = {false, 5};
    f.ChangerMode(0);
    f.Imprimante()->SetA_TitrePage("Titre grille");
    EtatDeuxModes = {true, 7};
    f.ChangerMode(1);
    f.close();
}

class FicImpDeuxModesTest : public FicImpListeBaseTest {
protected:
    void SetUp() override
    {
        FicImpListeBaseTest::SetUp();
        // Neither the defaults {true, 2} nor the saved {false, 5} and {true, 7}: a 9 left after an
        // opening would show that nothing was loaded.
        EtatDeuxModes = {false, 9};
    }
};

// First opening of either key: the root key written at once with its default, the default mode's set created,
// the panel's defaults with the form's header, every own option at its default; the other mode untouched.
TEST_F(FicImpDeuxModesTest, AFirstOpeningTakesEveryDefaultAndWritesTheModeAtOnce)
{
    for (bool entier : {false, true}) {
        SCOPED_TRACE(entier);
        TProprietes options;
        FicheDeuxModes f(options, entier);
        f.show();
        EXPECT_EQ(f.Mode(), entier ? 0 : 1);
        TypeValeurPropriete cle;
        ASSERT_TRUE(options.Chercher(entier ? "IChoix" : "BImprimerListe", cle));
        EXPECT_EQ(cle.Genre, entier ? tvInteger : tvBoolean);
        // The boolean key is compared as a number, true giving 1, so one line covers both kinds of
        // key.
        EXPECT_EQ(entier ? cle.Entier : int32_t(cle.Booleen), f.Mode());
        EXPECT_NE(Ensemble(options, "Liste"), nullptr);
        EXPECT_EQ(Ensemble(options, entier ? "Attestation" : "Grille"), nullptr);
        EXPECT_EQ(f.Initialisations, 1);
        EXPECT_TRUE(f.Imprimante()->EnteteAffichage());
        EXPECT_EQ(f.Imprimante()->A_TitrePage(), TraduireCle("FicImpRessourceProfesseurListeListe"));
        EXPECT_FALSE(f.Imprimante()->ImprimerNoirEtBlanc());
        EXPECT_TRUE(EtatDeuxModes.Detail);
        EXPECT_EQ(EtatDeuxModes.Niveau, 2);
        // The second pass would otherwise start from the defaults this one loaded and could not
        // show that it loads them itself.
        EtatDeuxModes = {false, 9};
    }
}

// A switch: the set left emptied and written with the current values, the other's options loaded, the counts
// given again for the new mode; the panel's key missing from a set brings its defaults and the form's header,
// the form's own keys still read.
TEST_F(FicImpDeuxModesTest, ASwitchSavesTheModeLeftAndLoadsTheOther)
{
    TProprietes options;
    EcrireDeuxModes(options);
    ASSERT_TRUE(options.LireBooleen("BImprimerListe", false));
    // A stray key that only the emptying of the set can remove; it is looked for after the switch.
    Ensemble(options, "Liste")->Ajouter("Ancienne", ValeurBooleen(true));

    FicheDeuxModes f(options);
    f.show();
    // The panel's options are present in the saved set, so its defaults are not applied.
    EXPECT_EQ(f.Initialisations, 0);
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), "Titre liste");
    EXPECT_TRUE(f.Imprimante()->ImprimerNoirEtBlanc());
    EXPECT_FALSE(EtatDeuxModes.Detail);
    EXPECT_EQ(EtatDeuxModes.Niveau, 5);
    EXPECT_TRUE(f.Imprimante()->RadioSelection->isEnabled());
    // Changed while the list is current, so the switch must save 6 in "Liste" in place of the 5
    // just loaded.
    EtatDeuxModes.Niveau = 6;

    f.ChangerMode(0);
    // Once at the opening and once for the switch.
    EXPECT_EQ(f.Comptages, 2);
    EXPECT_FALSE(f.Imprimante()->RadioSelection->isEnabled()) << "aucune sélection dans la grille";
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), "Titre grille");
    EXPECT_FALSE(f.Imprimante()->ImprimerNoirEtBlanc());
    EXPECT_TRUE(EtatDeuxModes.Detail);
    EXPECT_EQ(EtatDeuxModes.Niveau, 7);
    TProprietes& liste = *Ensemble(options, "Liste");
    EXPECT_FALSE(liste.Existe("Ancienne"));
    EXPECT_EQ(liste.LireEntier("INiveau", 0), 6);
    EXPECT_FALSE(liste.LireBooleen("BDetail", true));
    EXPECT_TRUE(liste.LireBooleen("OptionsTQxSkinImprimante.NoirEtBlanc", false));
    EXPECT_TRUE(options.LireBooleen("BImprimerListe", false)) << "la clé racine change à la fermeture";

    // The grid's set without the panel's key.
    f.close();
    // Done after close(), since closing writes the panel's options back into the grid's set.
    Ensemble(options, "Grille")->Extraire("OptionsTQxSkinImprimante");
    EtatDeuxModes = {false, 9};
    FicheDeuxModes g(options);
    g.show();
    EXPECT_EQ(g.Mode(), 0);
    EXPECT_EQ(g.Initialisations, 1);
    EXPECT_EQ(g.Imprimante()->A_TitrePage(), TraduireCle("FicImpRessourceProfesseurListeListe"));
    EXPECT_TRUE(EtatDeuxModes.Detail);
    // 7 comes from the form's own key, still in the set, although the panel fell back to its
    // defaults: the two are read independently.
    EXPECT_EQ(EtatDeuxModes.Niveau, 7);
}

// "Fermer" and the close box write the same: the root key replaced, the current mode's set saved.
TEST_F(FicImpDeuxModesTest, ClosingByEitherWayWritesTheCurrentModeTheSameWay)
{
    for (bool fermer : {true, false}) {
        SCOPED_TRACE(fermer);
        TProprietes options;
        EcrireDeuxModes(options);
        FicheDeuxModes f(options);
        f.show();
        f.ChangerMode(0);
        // Set after the switch, so these values belong to the grid; the list's set must still hold
        // the 5 saved when it was left.
        EtatDeuxModes = {false, 3};
        f.Imprimante()->SetA_TitrePage("Grille fermée");
        if (fermer)
            f.Imprimante()->OnClickButton(nullptr, 3);
        else
            f.close();
        EXPECT_FALSE(f.isVisible());
        TypeValeurPropriete cle;
        ASSERT_TRUE(options.Chercher("BImprimerListe", cle));
        EXPECT_EQ(cle.Genre, tvBoolean);
        EXPECT_FALSE(cle.Booleen);
        TProprietes& grille = *Ensemble(options, "Grille");
        EXPECT_EQ(grille.LireChaine("OptionsTQxSkinImprimante.EnTete.Titre", ""), "Grille fermée");
        EXPECT_EQ(grille.LireEntier("INiveau", 0), 3);
        EXPECT_FALSE(grille.LireBooleen("BDetail", true));
        EXPECT_EQ(Ensemble(options, "Liste")->LireEntier("INiveau", 0), 5);
    }
}

// An integer key: a mode without a set reads nothing (every default) and writes nothing; a number out of the
// modes, or a key of another kind, takes the default mode.
TEST_F(FicImpDeuxModesTest, AnIntegerModeWithoutASetNeitherReadsNorWrites)
{
    struct Cas {
        TypeValeurPropriete Cle;
        int32_t Mode;
    };
    // 2 is a real mode whose set name is empty, 9 lies beyond the three modes, and the string is
    // of the wrong kind. The last two fall back to mode 0.
    for (const Cas& c : {Cas{ValeurEntier(2), 2}, Cas{ValeurEntier(9), 0}, Cas{ValeurChaine("x"), 0}}) {
        SCOPED_TRACE(c.Mode);
        TProprietes options;
        options.Ajouter("IChoix", c.Cle);
        options.Ajouter("Liste", ValeurProprietes(new TProprietes));
        Ensemble(options, "Liste")->Ajouter("INiveau", ValeurEntier(4));
        EtatDeuxModes = {false, 9};
        FicheDeuxModes f(options, true);
        f.show();
        EXPECT_EQ(f.Mode(), c.Mode);
        // One initialisation in all three cases, for two reasons: mode 2 has no set to read, and
        // the "Liste" set prepared above has no panel options.
        EXPECT_EQ(f.Initialisations, 1);
        // Mode 2 takes the default 2 and leaves the 4 in "Liste" unread; mode 0 loads that 4.
        EXPECT_EQ(EtatDeuxModes.Niveau, c.Mode == 2 ? 2 : 4);
        f.close();
        // Closing writes the mode really used, so 2 stays 2 while 9 and "x" are replaced by 0.
        EXPECT_EQ(options.LireEntier("IChoix", -1), c.Mode);
        EXPECT_EQ(options.Nombre(), 2) << "ni « Attestation » ni un ensemble du troisième mode";
        // The panel's options appear in "Liste" when mode 0 was current; after mode 2 that set has
        // not been written to.
        EXPECT_EQ(Ensemble(options, "Liste")->Existe("OptionsTQxSkinImprimante"), c.Mode != 2);
    }
}

} // namespace fic_imp_liste_base_test
