/*
 * Checks the subject constraint print form: the pairs each choice lists, the class lines, the
 * column widths, the kept options and the printed PDF. The fixture links subjects through the real
 * constraint display and leaves it open, because the static Blocs takes its current subject,
 * selected pair and class sort from that display and not from an argument. Extraction flags on
 * subjects feed the widest choice and are cleared after each test. Printing tests install a PDF
 * driver and a file name hook, press button 2, then examine the file or its text.
 */
#include "printing/lists/ui/FicImpRessourceMatiereContraintes.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeMatieres.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicCntMa.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "framework/base/Patience.h"
#include "printing/lists/ui/PageDeFiche.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace impression_contraintes_matieres_test {

using namespace vok::test;
namespace T = TypeContrainteMatiere;
using Choix = TFicheImpRessourceMatiereContraintes::Choix;

// The placement school (classes 6A and 6B) with Mathématiques linked to Allemand and Français (the last
// selected in the constraint display), shown with Mathématiques selected in the subject list. In 6A the
// successions both ways and at most 4 steps a day for Mathématiques / Français; in 6B at most 2 steps a
// half-day (both replace the not-on-the-same-day rule the link made).
class ImpressionContraintesMatieresTest : public EcolePlacement {
protected:
    // The links are made before the constraints, since linking writes a default rule that the
    // definitions then replace. The subject must be selected before the display is entered, as
    // that is the subject the links are added to.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS", "Mathématiques");
        francais = Matiere("FRA", "Français");
        allemand = Matiere("ALL", "Allemand");
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        InfosGenre(1).Affichage = std::make_shared<TFicheListeMatieres>();
        ViderSelectionGenre(1);
        AjouterDansListeTriee(maths, InfosGenre(1).Selection);
        fiche = std::make_unique<TFicheContraintesMatiere>();
        fiche->resize(900, 400);
        fiche->show();
        fiche->Entrer();
        // Français comes last and so ends up as the selected pair, the one Choix::Couple prints.
        fiche->AjouterMatieresLiees({allemand, francais});
        // The two successions are separate definitions with the subjects swapped; they become the
        // flags at index 3 and 4 of 6A's line.
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::SuccessionInterdite));
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, francais, maths, false, true, 0, T::SuccessionInterdite));
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 4, T::MaxHeuresJour));
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, maths, francais, false, true, 2, T::MaxHeuresDemiJour));
        // The constraints were written directly to the data, past the open display, which has to
        // reload to show them.
        fiche->Actualiser(0);
        QCoreApplication::processEvents();
    }
    // Undoes the shared state of genre 1 once the display that uses it is gone.
    void TearDown() override
    {
        fiche.reset();
        // Some tests mark subjects as extracted; the flags are cleared for all subjects so that
        // none carries over.
        FixerExtractionToutesMatieres(false);
        ViderSelectionGenre(1);
        InfosGenre(1).Affichage = TAffichageListeParDefaut::Instance();
        EcolePlacement::TearDown();
    }
    // The new number is read from the table's current record, so nothing may move that table
    // between the creation and the read.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Reduces blocks to their titles, so that a test can compare which pairs were listed, and in
    // what order, in one expectation.
    static std::vector<std::string> Titres(const std::vector<TBlocContraintes>& blocs)
    {
        std::vector<std::string> titres;
        for (const TBlocContraintes& b : blocs)
            titres.push_back(b.Titre);
        return titres;
    }
    // Builds the expected title in the order given: Titre(a, b) and Titre(b, a) are different
    // blocks.
    static std::string Titre(const std::string& a, const std::string& b)
    {
        return TraduireCle("FicImpRessourceMatiereContraintesContraintes") + " " + a + " / " + b;
    }
    // Maps the form's choices to the three generic radio buttons: the selection button stands for
    // the selected pair, the extraction button for the current subject and the "all" button for
    // the extracted subjects. All three are set on each call, so exactly one is on whatever the
    // form opened with.
    static void Choisir(TFicheImpRessourceMatiereContraintes& f, Choix choix)
    {
        f.Imprimante()->SetRessourceSelection(choix == Choix::Couple);
        f.Imprimante()->SetRessourceExtraction(choix == Choix::MatiereCourante);
        f.Imprimante()->SetRessourceTout(choix == Choix::Extraction);
    }

    uint32_t maths = 0, francais = 0, allemand = 0;
    std::unique_ptr<TFicheContraintesMatiere> fiche;
};

TEST_F(ImpressionContraintesMatieresTest, ThePrintCommandRefusesWithoutASelectedSubject)
{
    EXPECT_TRUE(TFicheImpRessourceMatiereContraintes().Texte.empty());
    // The display is still open here; emptying the selection alone is enough for the command to
    // refuse.
    ViderSelectionGenre(1);
    MessagesEnregistres messages;
    // The command returns true even though it refuses, so the result does not tell whether
    // anything was printed; the recorded message does.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("VOK", "MAT", nullptr, "CONT"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionPourImprimerContraintesMatieres"));
}

// The three choices: the selected pair, every pair of the display's subject, every pair of every extracted
// subject, with their counts beside them.
TEST_F(ImpressionContraintesMatieresTest, PairsOfEachChoiceWithTheirCounts)
{
    // Flagged before the form is created, so that its third count sees both subjects.
    // Mathématiques brings two pairs and Français one, hence 3; Allemand is not extracted and
    // brings none of its own.
    ASSERT_TRUE(FixerExtractionMatiere(maths, true));
    ASSERT_TRUE(FixerExtractionMatiere(francais, true));
    TFicheImpRessourceMatiereContraintes f;
    f.show();
    const TQxSkinImprimante& p = *f.Imprimante();
    EXPECT_EQ(p.RadioSelection->Caption().toStdString(),
              TraduireCle("FicImpRessourceMatiereContraintesUniqCoupleSelect") + " (1)");
    EXPECT_EQ(p.RadioExtraction->Caption().toStdString(),
              TraduireCle("FicImpRessourceMatiereContraintesLesCouplesMatSelect") + " (2)");
    // Français is linked back to Mathématiques.
    EXPECT_EQ(p.RadioTout->Caption().toStdString(), TraduireCle("FicImpRessourceMatiereContraintesToutesLesMat") + " (3)");

    size_t longueur = 0;
    EXPECT_EQ(Titres(TFicheImpRessourceMatiereContraintes::Blocs(Choix::Couple, longueur)),
              (std::vector<std::string>{Titre("Mathématiques", "Français")}));
    // Not simply the longest class name, since "6A" and "6B" have two characters. The width cases
    // below start from this same 7.
    EXPECT_EQ(longueur, 7u);
    // Both pairs of Mathématiques, in name order of the linked subject, although Français is the
    // selected one.
    EXPECT_EQ(Titres(TFicheImpRessourceMatiereContraintes::Blocs(Choix::MatiereCourante, longueur)),
              (std::vector<std::string>{Titre("Mathématiques", "Allemand"), Titre("Mathématiques", "Français")}));
    // Sorted by first subject, then by second. Mathématiques / Français appears in both directions
    // because both subjects are extracted.
    EXPECT_EQ(Titres(TFicheImpRessourceMatiereContraintes::Blocs(Choix::Extraction, longueur)),
              (std::vector<std::string>{Titre("Français", "Mathématiques"), Titre("Mathématiques", "Allemand"),
                                        Titre("Mathématiques", "Français")}));
}

// One line per class in the class panel's sort: the five flags and the two maxima, "-" without one.
TEST_F(ImpressionContraintesMatieresTest, ClassLinesFollowThePanelsSort)
{
    size_t longueur = 0;
    std::vector<TBlocContraintes> blocs = TFicheImpRessourceMatiereContraintes::Blocs(Choix::Couple, longueur);
    ASSERT_EQ(blocs.size(), 1u);
    ASSERT_EQ(blocs[0].Lignes.size(), 2u);
    const TLigneContrainte& a = blocs[0].Lignes[0];
    EXPECT_EQ(a.Nom, "6A");
    // Index 3 and 4 are the two directions of the succession, both forbidden in 6A.
    EXPECT_EQ(a.Regles, (std::array<bool, 5>{false, false, false, true, true}));
    // The limit of 4 steps was set for the day only, so the half-day column stays without a value.
    EXPECT_EQ(a.MaxDemiJournee, "-");
    EXPECT_EQ(a.MaxJournee, TOutilDuree::NombreDePasEnChaine(4));
    const TLigneContrainte& b = blocs[0].Lignes[1];
    EXPECT_EQ(b.Nom, "6B");
    // No flag is left in 6B: its half-day maximum took the place of the rule made by the link.
    EXPECT_EQ(b.Regles, (std::array<bool, 5>{}));
    EXPECT_EQ(b.MaxDemiJournee, TOutilDuree::NombreDePasEnChaine(2));
    EXPECT_EQ(b.MaxJournee, "-");

    // Sorted on the half-day maximum: 6B, which has one, first.
    TFicheContrainteMatiereClasse* panneau = fiche->PanelClasses();
    ASSERT_NE(panneau, nullptr);
    // Sorts through the panel's own list, as a user would; the print form is given nothing, and
    // picks the sort up from the panel.
    panneau->Liste()->AffecterColonneDeTri(1, "ColCntMaxHDemiJournee");
    EXPECT_EQ(panneau->ColonneTri(), 6);
    // Built again because the earlier blocks are a copy made under the previous sort.
    blocs = TFicheImpRessourceMatiereContraintes::Blocs(Choix::Couple, longueur);
    ASSERT_EQ(blocs[0].Lignes.size(), 2u);
    EXPECT_EQ(blocs[0].Lignes[0].Nom, "6B");
    EXPECT_EQ(blocs[0].Lignes[1].Nom, "6A");
}

TEST(ImpressionContraintesMatieres, ColumnWidths)
{
    struct Cas {
        double W, w9, wW;
        size_t Longueur;
        double Classe, Regle;
    };
    // One class column and seven rule columns. A rule takes 6 x w9, at most W / 8, and the class
    // column Longueur x wW x 0.58, at most what the rules leave. In the first case that is 101.5
    // cut to 101; in the second 1900 - 7 x 90 = 1270. In the third 600 / 8 = 75 is below 90, and
    // 600 - 7 x 75 leaves 75 for the class. In the last, both widths count as 1: 7 x 0.58 = 4.06
    // gives 4, and a rule gets 6.
    const Cas cas[] = {
        {1900, 15, 25, 7, 101, 90},   // 7 x 25 x 0.58 = 101.5
        {1900, 15, 25, 100, 1270, 90}, // a long name takes what the rules leave
        {600, 15, 25, 7, 75, 75},     // too narrow: the rules shrink to an eighth
        {1900, 0.5, 0.2, 7, 4, 6},    // widths below 1 taken as 1
    };
    for (const Cas& k : cas) {
        const std::vector<double> l =
            TFicheImpRessourceMatiereContraintes::LargeursColonnes(k.W, k.w9, k.wW, k.Longueur);
        ASSERT_EQ(l.size(), 8u);
        EXPECT_DOUBLE_EQ(l[0], k.Classe) << k.W << " " << k.Longueur;
        for (size_t i = 1; i < 8; ++i)
            EXPECT_DOUBLE_EQ(l[i], k.Regle) << k.W << " " << i;
    }
}

// The saved one-pair-per-page option read when shown and written back on close.
TEST_F(ImpressionContraintesMatieresTest, OnePairPerPageIsKept)
{
    TFicheImpRessourceMatiereContraintes f;
    // Has to be in place before show, which is when the form reads its options into the check box.
    f.Options().Ajouter("UnCoupleParPage", ValeurBooleen(true));
    f.show();
    EXPECT_TRUE(f.UnBlocParPage());
    EXPECT_EQ(f.CheckBoxUnBlocParPage()->Caption().toStdString(),
              TraduireCle("FicImpRessourceMatiereContraintesUnCoupleParPage"));
    f.close();
    // The default passed is false, so an option missing after the close would fail here too.
    EXPECT_TRUE(f.Options().LireBooleen("UnCoupleParPage", false));
}

// Printed to a PDF file, one pair a page: every pair's title and classes, the column titles, on the pages
// the headless layout gives.
TEST_F(ImpressionContraintesMatieresTest, PrintedToPdfAsTheLayoutGives)
{
    ASSERT_TRUE(FixerExtractionMatiere(maths, true));
    ASSERT_TRUE(FixerExtractionMatiere(francais, true));
    TFicheImpRessourceMatiereContraintes f;
    f.Options().Ajouter("UnCoupleParPage", ValeurBooleen(true));
    f.show();
    // Done after show, so that the opening of the form cannot set the choice again.
    Choisir(f, Choix::Extraction);
    DossierTemporaire dossier{"vok-contraintes-matieres"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("contraintes.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    // The page capacity comes from the report once it has printed, so the layout below is built
    // for the very page that was used.
    const uint32_t N = f.Rapport().LignesParPage;
    ASSERT_GE(N, LignesMinimumContraintesCouples);

    // Builds the same lines without printing. Each block is filled up to a whole page, so with 40
    // lines a page, for example, the three pairs would give 120.
    const uint32_t lignes = f.ConstruireLignes(N);
    ASSERT_EQ(lignes, 3 * N); // three blocks, one a page
    // Releases the lines that ConstruireLignes left in the form.
    f.LibererLignes();

    const std::string pdf = (dossier / "contraintes.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    for (const std::string& attendu :
         {Titre("Mathématiques", "Allemand"), Titre("Mathématiques", "Français"), Titre("Français", "Mathématiques"),
          std::string("6A"), std::string("6B"), TraduireCle("FicContrainteMatiereClasseClasse"),
          TraduireCle("FicContrainteMatiereClasseIncompatibilite"),
          TraduireCle("FicImpRessourceMatiereContraintesListeContraintes")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// In black and white a rule is marked with "X" in place of the red cross: 6A's two successions of the
// selected pair, and none in colour.
TEST_F(ImpressionContraintesMatieresTest, BlackAndWhiteMarksTheRulesWithAnX)
{
    DossierTemporaire dossier{"vok-contraintes-matieres-nb"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The hook reads this variable each time it is called, so changing it before each print sends
    // the two passes to separate files.
    std::string nom;
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(nom); }};
    for (const bool noirEtBlanc : {true, false}) {
        SCOPED_TRACE(noirEtBlanc);
        nom = noirEtBlanc ? "nb.pdf" : "couleur.pdf";
        TFicheImpRessourceMatiereContraintes f;
        f.show();
        Choisir(f, Choix::Couple);
        f.Imprimante()->SetImprimerNoirEtBlanc(noirEtBlanc);
        ASSERT_TRUE(f.CliquerBouton(2));
        // With -layout the cells of a row stay on one line of text, which the search from "6A" to
        // the end of its line depends on.
        const std::string texte = SortieDeCommande("pdftotext -layout '" + (dossier / nom).string() + "' -");
        size_t marques = 0;
        // Counts each capital X in the whole text, so the count holds only while no title or name
        // on the page contains one.
        for (size_t i = texte.find('X'); i != std::string::npos; i = texte.find('X', i + 1))
            ++marques;
        // Two marks for the two successions of 6A; 6B has only a maximum, which is printed as a
        // duration. In colour the cross is drawn and leaves no letter in the text.
        EXPECT_EQ(marques, noirEtBlanc ? 2u : 0u) << texte;
        const size_t ligne6A = texte.find("6A");
        ASSERT_NE(ligne6A, std::string::npos) << texte;
        // The first X after "6A" must come before the line break, so the marks are in that class's
        // own row.
        if (noirEtBlanc)
            EXPECT_LT(texte.find('X', ligne6A), texte.find('\n', ligne6A)) << texte;
    }
}

// The window at its own size; at every opening the page title is the form's, whatever was saved.
TEST_F(ImpressionContraintesMatieresTest, OpensAtItsSizeWithItsPageTitle)
{
    // Declared outside the inner block because both forms point to it: what the first saves on
    // closing is what the second finds on opening.
    TProprietes options;
    {
        TFicheImpRessourceMatiereContraintes premiere;
        premiere.OptionsDefinition = &options;
        premiere.show();
        // A title typed by hand, which the next opening must not bring back.
        premiere.Imprimante()->SetA_TitrePage("Titre tapé");
        premiere.close();
    }
    TFicheImpRessourceMatiereContraintes f;
    f.OptionsDefinition = &options;
    f.show();
    EXPECT_EQ(f.width(), 553);
    EXPECT_EQ(f.height(), 485);
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), TraduireCle("FicImpRessourceMatiereContraintesListeContraintes"));
}

// A page of four lines is refused from the print button before any line; five lines print, the lines
// built under the wait window.
TEST_F(ImpressionContraintesMatieresTest, APageOfFewerThanFiveLinesIsRefused)
{
    TFicheImpRessourceMatiereContraintes f;
    f.show();
    Choisir(f, Choix::Couple);
    TQRVCLReport& r = f.Rapport();
    // The report needs the form's line height factor before a page length is worked out for a
    // given number of lines.
    r.CoeffHauteurLigne = f.Parametres().CoeffHauteurLigne;
    DossierTemporaire dossier{"vok-contraintes-matieres-page"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("court.pdf"); }};
    // A spy in front of the program's wait window, which still runs.
    std::vector<std::string> attentes;
    // The current function is copied into reel while the new hook is still being built, so the spy
    // calls the program's own wait window and not itself. The call must be passed on, since the
    // work of building the lines is in travail.
    TInstallationCrochet patience(CrochetsDeLaPatience().Executer,
                                  TCrochetPatience([&, reel = CrochetsDeLaPatience().Executer](
                                                       const std::string& m, const std::function<void()>& travail) {
                                      attentes.push_back(m);
                                      reel(m, travail);
                                  }));
    MessagesEnregistres messages;

    // One line short of the minimum. The report still gives its line count afterwards, which
    // confirms that the page had the intended size.
    LongueurPagePourLignes(r, LignesMinimumContraintesCouples - 1);
    EXPECT_FALSE(f.CliquerBouton(2));
    EXPECT_EQ(r.LignesParPage, LignesMinimumContraintesCouples - 1);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    // No wait was opened, so the refusal came before the lines were built.
    EXPECT_TRUE(attentes.empty());
    EXPECT_FALSE(std::filesystem::exists(dossier / "court.pdf"));

    LongueurPagePourLignes(r, LignesMinimumContraintesCouples);
    EXPECT_TRUE(f.CliquerBouton(2));
    EXPECT_EQ(messages.Nombre(), 1u) << messages.Recus.back().Texte;
    // A single wait for the whole print, recorded by the second attempt alone.
    EXPECT_EQ(attentes, (std::vector<std::string>{TraduireCle("FicEtatTraitementEnCours")}));
    EXPECT_TRUE(std::filesystem::exists(dossier / "court.pdf"));
}

} // namespace impression_contraintes_matieres_test
