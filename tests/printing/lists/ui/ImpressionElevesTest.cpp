/*
 * Builds two small classes on the course fixture, opens the student-list print form on them and
 * checks its rows, check boxes, stored options, column choices and printed text. A test reaches
 * the result in one of two ways: ConstruireLignes followed by Lignes for the rows in memory, or
 * the Pdf helper, which clicks button 2 and reads the file back as text. The class selection,
 * DeploiementClasses, the column table and the sorts are global state shared with the form, so
 * SetUp puts them in a known state and TearDown does so again. Choices are made through Choix and
 * Cocher before the rows are built.
 */
#include "printing/lists/ui/FicImpEleves.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinAffRessource.h"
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
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "controls/gfx/TexteTraduit.h"
#include "lists/ui/FicheAffEleves.h"

#include <QtGui/QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace impression_eleves_test {

using namespace vok::test;
namespace GE = GenreLigneEleves;

// Classes 4A (DUPONT Jean and MARTIN Léa, DUPONT in the part "Allemand" of the partition "PAllemand") and
// 4B (PETIT Paul); no current display: the classes print.
class ImpressionElevesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // The columns are made anew for each test because one test below changes the display flags
        // of ColEleveNom and ColEleveClasse.
        CreerTableColonnes(true);
        ConstruireTableColonnes();
        ReinitialiserTris();
        DeploiementClasses = false;
        a = Classe("4A");
        b = Classe("4B");
        // The part needs its class, so it comes after Classe("4A"); the relation further down
        // needs both the part and the student.
        allemand = Partie("Allemand", a);
        dupont = AjouterEleveDeTest("DUPONT", "Jean", a);
        martin = AjouterEleveDeTest("MARTIN", "Léa", a);
        petit = AjouterEleveDeTest("PETIT", "Paul", b);
        // DUPONT now belongs to the class and to the part, so he counts in both headings: 2 for 4A
        // and 1 for Allemand.
        ASSERT_TRUE(CreerRelationRessourceEleve(allemand, dupont, 3));
        Selectionner({});
    }
    // The globals are reset before the base fixture goes down. Without this, unfolded classes or a
    // hidden name column would carry over to the next test.
    void TearDown() override
    {
        Selectionner({});
        DeploiementClasses = false;
        CreerTableColonnes(true);
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    // Replaces the whole selection: the list is emptied, then each class goes in with part 0,
    // meaning the whole class. Insertion is sorted and without duplicates, so the order of the
    // argument does not matter. An empty vector leaves nothing selected.
    static void Selectionner(const std::vector<uint32_t>& classes)
    {
        TListeCardinaux& s = InfosGenre(GenreAffichage::Classes).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t c : classes)
            AjouterDansListeTrieeSansDoublon(CodeClasse(c, 0), s);
    }
    // Sets all three choices so that exactly one is on, whatever the form had at opening: the
    // selected classes or everything, with extraction off.
    static void Choix(TFicheImpListe& f, bool selection)
    {
        f.Imprimante()->SetRessourceTout(!selection);
        f.Imprimante()->SetRessourceExtraction(false);
        f.Imprimante()->SetRessourceSelection(selection);
    }
    // The box is set first so that the handler, called by hand, runs with the new state. The
    // caller must pass the handler of that same box.
    static void Cocher(TQxSkinCheckBox* c, bool coche, const std::function<void()>& clic)
    {
        c->SetChecked(coche);
        clic();
    }
    // Keeps the heading texts in row order and drops the other rows. The texts are compared
    // exactly, including the blank that ends the class and part headings.
    static std::vector<std::string> Entetes(const std::vector<TLigneEleves>& lignes)
    {
        std::vector<std::string> e;
        for (const TLigneEleves& l : lignes)
            if (l.Genre == GE::Entete)
                e.push_back(l.Textes.Nom);
        return e;
    }
    // Prints through button 2 and returns the text of the page. The folder is declared first
    // because the file hook refers to it, and locals are destroyed in reverse order. A refused
    // click is reported but does not stop the test, since the ASSERT macros cannot be used in a
    // function that returns a value.
    static std::string Pdf(TFicheImpListe& f)
    {
        DossierTemporaire dossier{"vok-eleves-par-classe"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        // The hook ignores the name it is offered and answers a fixed path, so the command below
        // knows which file to read.
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("eleves.pdf"); }};
        EXPECT_TRUE(f.CliquerBouton(2));
        // The final "-" sends the text to standard output and -layout keeps the columns side by
        // side. The quotes protect a path that contains blanks.
        return SortieDeCommande("pdftotext -layout '" + (dossier / "eleves.pdf").string() + "' -");
    }
    // The search makes the column the current record and the options are read from that record, so
    // the read must follow the search. The guard is there because the table's position is shared.
    static uint8_t Bits(const char* nom)
    {
        TDefinitionColonne* t = TableColonnes();
        XiPositionGuard garde(t);
        EXPECT_TRUE(ChercherDefinitionColonne(ContexteCourantColonnes(), GenreImpressionColonnes::Eleves, nom)) << nom;
        return t->Options;
    }

    MessagesEnregistres messages;
    uint32_t a = 0, b = 0, allemand = 0, dupont = 0, martin = 0, petit = 0;
};

// One table: a single class under its own heading and count, two classes under the total.
TEST_F(ImpressionElevesTest, OneTableHeadedByItsClassOrByTheTotal)
{
    TFicheImpEleves f;
    f.show();
    Choix(f, true);
    // Selecting after Choix is enough: the selection counts when the rows are built.
    Selectionner({a});
    f.ConstruireLignes(40);
    EXPECT_EQ(Entetes(f.Lignes()), std::vector<std::string>{TraduireCle("FicAffPartiesElevesDeLaClasse") + " 4A (2) "});
    // 4A is still selected here, but the choice is now everything, so the total is 3 and not 2.
    Choix(f, false);
    // A second build replaces the rows of the first: one heading is expected, not two.
    f.ConstruireLignes(40);
    EXPECT_EQ(Entetes(f.Lignes()), std::vector<std::string>{TraduireCle("FicImpElevesNombreDEleves") + " : 3"});
    std::vector<std::string> noms;
    for (const TLigneEleves& l : f.Lignes())
        if (l.Genre == GE::Eleve)
            noms.push_back(l.Textes.Nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"DUPONT Jean", "MARTIN Léa", "PETIT Paul"}));
    // Rows built by a direct call are released by a direct call; the tests that print through
    // button 2 do not need this.
    f.LibererLignes();
}

// The partition's name goes before the part's only with one table per class, whose box enables the two
// others.
TEST_F(ImpressionElevesTest, ThePartitionOptionOnlyWithOneTablePerClass)
{
    // With the classes unfolded, the part gets its own heading between those of 4A and 4B once
    // there is one table per class.
    DeploiementClasses = true;
    TFicheImpEleves f;
    f.show();
    Choix(f, false);
    EXPECT_FALSE(f.CheckBoxAvecNomPartition()->isEnabled());
    EXPECT_FALSE(f.CheckBoxUnTableauParPage()->isEnabled());
    // The box is ticked while still disabled. The option is kept without effect, then shows in the
    // headings below without a second click.
    Cocher(f.CheckBoxAvecNomPartition(), true, [&] { f.CheckBoxAvecNomPartitionClick(); });
    f.ConstruireLignes(60);
    EXPECT_EQ(Entetes(f.Lignes()).size(), 1u);
    Cocher(f.CheckBoxUnTableauParClasse(), true, [&] { f.UnTableauParClasseClick(); });
    EXPECT_TRUE(f.CheckBoxAvecNomPartition()->isEnabled());
    EXPECT_TRUE(f.CheckBoxUnTableauParPage()->isEnabled());
    const std::string partie = TraduireCle("FicAffPartiesElevesDeLaPartie");
    f.ConstruireLignes(60);
    // The counts add up to 4 for three students: 4A has DUPONT and MARTIN, Allemand has DUPONT
    // again, 4B has PETIT.
    EXPECT_EQ(Entetes(f.Lignes()), (std::vector<std::string>{TraduireCle("FicAffPartiesElevesDeLaClasse") + " 4A (2) ",
                                                             partie + " <PAllemand> Allemand (1) ",
                                                             TraduireCle("FicAffPartiesElevesDeLaClasse") + " 4B (1) "}));
    Cocher(f.CheckBoxAvecNomPartition(), false, [&] { f.CheckBoxAvecNomPartitionClick(); });
    f.ConstruireLignes(60);
    // Index 1 is the part, between the two classes; "<PAllemand> " is gone and the rest is
    // unchanged.
    EXPECT_EQ(Entetes(f.Lignes())[1], partie + " Allemand (1) ");
    f.LibererLignes();
}

// The three options are written at closing and read at the next opening.
TEST_F(ImpressionElevesTest, TheOptionsComeBackAtTheNextOpening)
{
    // Declared outside the block because both forms point to it and it must outlive the first one.
    TProprietes options;
    {
        TFicheImpEleves f;
        f.OptionsDefinition = &options;
        f.show();
        Cocher(f.CheckBoxUnTableauParClasse(), true, [&] { f.UnTableauParClasseClick(); });
        Cocher(f.CheckBoxUnTableauParPage(), true, [&] { f.UnTableauParPageClick(); });
        Cocher(f.CheckBoxAvecNomPartition(), true, [&] { f.CheckBoxAvecNomPartitionClick(); });
        f.close();
    }
    TFicheImpEleves g;
    // Must be set before show, which is when the options are read.
    g.OptionsDefinition = &options;
    g.show();
    EXPECT_TRUE(g.OptionsEleves().UnTableauParClasse);
    EXPECT_TRUE(g.OptionsEleves().UnTableauParPage);
    EXPECT_TRUE(g.OptionsEleves().AvecPartition);
    EXPECT_TRUE(g.CheckBoxAvecNomPartition()->Checked());
    // No box was clicked on this form: the enabled state follows from the restored
    // one-table-per-class option.
    EXPECT_TRUE(g.CheckBoxAvecNomPartition()->isEnabled());
}

// Only the seven student columns can be chosen while the form lives; the column table keeps every other
// column's bits as they were, during and after.
TEST_F(ImpressionElevesTest, OnlySevenColumnsAreOfferedAndNoDefinitionChanges)
{
    const char* autres[] = {"ColElevePrenom", "ColEleveSexe", "ColEleveGroupes", "ColEleveRegime"};
    std::vector<uint8_t> avant;
    // The bits are taken before the form exists, to be compared while it is open and again once it
    // is destroyed.
    for (const char* nom : autres)
        avant.push_back(Bits(nom));
    {
        TFicheImpEleves f;
        f.show();
        TQxSkinListeParametrable* choix = f.ListeParametrable();
        ASSERT_NE(choix, nullptr);
        // Without this check, a chooser with no column would pass the loop below unnoticed.
        ASSERT_GT(choix->NombreColonnesImprimables(), 0);
        // Columns are numbered from 1, so the count itself is included.
        for (int32_t i = 1; i <= choix->NombreColonnesImprimables(); ++i)
            EXPECT_TRUE(TFicheImpEleves::ColonneEleveProposee(choix->TitreColonne(i))) << choix->TitreColonne(i);
        // Clicked before the comparison so that a change of bits made by this handler would show
        // too.
        Cocher(f.CheckBoxUnTableauParClasse(), true, [&] { f.UnTableauParClasseClick(); });
        for (size_t i = 0; i < avant.size(); ++i)
            EXPECT_EQ(Bits(autres[i]), avant[i]) << autres[i];
    }
    for (size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(Bits(autres[i]), avant[i]) << autres[i];
}

// Printed one table per class: both headings and every student's name.
TEST_F(ImpressionElevesTest, TwoClassesPrintedToPdf)
{
    TFicheImpEleves f;
    f.show();
    Choix(f, false);
    Cocher(f.CheckBoxUnTableauParClasse(), true, [&] { f.UnTableauParClasseClick(); });
    const std::string texte = Pdf(f);
    // The headings are searched without their final blank, which text taken from a PDF need not
    // keep.
    for (const std::string& attendu :
         {TraduireCle("FicAffPartiesElevesDeLaClasse") + " 4A (2)", TraduireCle("FicAffPartiesElevesDeLaClasse") + " 4B (1)",
          std::string("DUPONT Jean"), std::string("MARTIN Léa"), std::string("PETIT Paul")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// Without the name column the heading rows print nothing, the students' other columns still do.
TEST_F(ImpressionElevesTest, WithoutTheNameColumnTheHeadingsPrintNothing)
{
    ASSERT_TRUE(ModifierDrapeauColonne(GenreImpressionColonnes::Eleves, "ColEleveNom", false, OptionsColonne::Affichee));
    // The class column is shown so that something remains to be printed once the name column is
    // hidden.
    ASSERT_TRUE(ModifierDrapeauColonne(GenreImpressionColonnes::Eleves, "ColEleveClasse", true, OptionsColonne::Affichee));
    TFicheImpEleves f;
    f.show();
    Choix(f, false);
    Cocher(f.CheckBoxUnTableauParClasse(), true, [&] { f.UnTableauParClasseClick(); });
    const std::string texte = Pdf(f);
    EXPECT_EQ(texte.find(TraduireCle("FicAffPartiesElevesDeLaClasse")), std::string::npos) << texte;
    EXPECT_EQ(texte.find("DUPONT"), std::string::npos) << texte;
    // With the headings absent, "4B" comes from the class column of PETIT's row.
    EXPECT_NE(texte.find("4B"), std::string::npos) << texte;
}

// The kind comes from the definition that opens the form (or, made by itself, from the current display);
// building the rows refreshes the current display.
TEST_F(ImpressionElevesTest, TheKindFollowsTheDefinitionAndThePrintRefreshesTheDisplay)
{
    const TDefFormImpression* groupes = DefinitionsImpression().Definition("VOK.GROUPE.ELEVE");
    const TDefFormImpression* classes = DefinitionsImpression().Definition("VOK.CLA.ELEVE");
    ASSERT_NE(groupes, nullptr);
    ASSERT_NE(classes, nullptr);
    EXPECT_TRUE(TFicheImpEleves::DefinitionParGroupe(groupes->Cle));
    EXPECT_FALSE(TFicheImpEleves::DefinitionParGroupe(classes->Cle));
    {
        TFicheImpEleves f(true);
        f.show();
        EXPECT_TRUE(f.ParGroupe());
        EXPECT_EQ(f.CheckBoxUnTableauParClasse()->Caption(), TexteTraduit("FicImpElevesUnTableauParGroupe"));
    }
    // Made by itself over the groups tab's student display, whatever tab last gave its genre.
    Installer(CrochetsDesDefinitionsImpression().CheminAffichageCourant, [] { return std::string("VOK.GROUPE.ELEVE"); });
    // The kind is known from construction: this temporary form is never shown.
    EXPECT_TRUE(TFicheImpEleves().ParGroupe());
    Installer(CrochetsDesDefinitionsImpression().CheminAffichageCourant, [] { return std::string("VOK.CLA.ELEVE"); });
    TFicheImpEleves f;
    EXPECT_FALSE(f.ParGroupe());
    f.show();
    EXPECT_EQ(f.CheckBoxUnTableauParClasse()->Caption(), TexteTraduit("FicImpElevesUnTableauParClasse"));

    int actualisations = 0;
    // Installed after show, so that the count covers the build and not the opening.
    Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [&](int32_t) { ++actualisations; });
    Choix(f, false);
    f.ConstruireLignes(40);
    EXPECT_EQ(actualisations, 1);
    f.LibererLignes();
}

// The chooser titles a column with its long title when it fits the cell less 8 pixels, else its short one;
// the option columns by the number the student display gives them.
TEST_F(ImpressionElevesTest, TheChooserTitlesLongWhenTheyFitElseShort)
{
    QFont police;
    police.setBold(true);
    const QFontMetrics m(police);
    std::string court, long_;
    {
        TDefinitionColonne* t = TableColonnes();
        XiPositionGuard garde(t);
        ASSERT_TRUE(ChercherDefinitionColonne(ContexteCourantColonnes(), GenreImpressionColonnes::Eleves, "ColEleveNaissance"));
        court = TitreCourtColonne(*t);
        long_ = TitreLongColonne(*t);
    }
    // With equal titles, the checks below could not tell which one was chosen.
    ASSERT_NE(court, long_);
    // The smallest width that takes the long title. If it measures 100 pixels, a cell of 108
    // leaves exactly 100 and it fits; 107 leaves 99 and the short title is used.
    const int32_t juste = m.horizontalAdvance(QString::fromStdString(long_)) + 8;
    const uint8_t groupe = ContexteCourantColonnes();
    EXPECT_EQ(TFicheImpEleves::TitreChoix(groupe, "ColEleveNaissance", juste, m).toStdString(), long_);
    EXPECT_EQ(TFicheImpEleves::TitreChoix(groupe, "ColEleveNaissance", juste - 1, m).toStdString(), court);
    // Index 1, counted from 0, goes with ColEleveOption2; the title shows the number found there,
    // not necessarily 2.
    const int64_t rang = TFicheAffEleves::RangsOptions()[1];
    EXPECT_EQ(TFicheImpEleves::TitreChoix(groupe, "ColEleveOption2", 1000, m).toStdString(),
              TraduireCleFormat("FicLstSelectionOption_I", {rang}));
    // A cell of 10 leaves 2 pixels, too few for the long title.
    EXPECT_EQ(TFicheImpEleves::TitreChoix(groupe, "ColEleveOption2", 10, m).toStdString(),
              TraduireCleFormat("FicAffElevesCourtOption_I", {rang}));
}

// The form and both print commands are registered, yet a page too short for the list makes the
// click return false with a single message.
TEST_F(ImpressionElevesTest, APageWithoutRoomIsRefused)
{
    EXPECT_TRUE(FabriqueImpressionInscrite("TFicheImpEleves"));
    // The print command of both student displays.
    EXPECT_TRUE(DefinitionsImpression().Imprimable("VOK.CLA.ELEVE"));
    EXPECT_TRUE(DefinitionsImpression().Imprimable("VOK.GROUPE.ELEVE"));
    TFicheImpEleves f;
    f.show();
    Choix(f, false);
    // Shortened after the form is shown and before the click, so that the printing itself meets
    // the short page.
    f.Rapport().PageLongueur = 35;
    EXPECT_FALSE(f.CliquerBouton(2));
    // Stops the test here if there is no message, before the first one is read.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
}

} // namespace impression_eleves_test
