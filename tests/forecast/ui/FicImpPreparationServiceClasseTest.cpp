/*
 * Checks the printout of classes' forecast services, first as a pure layout, then through its
 * form, then as a PDF. The layout tests hand rows and a context to
 * ConstruireImpressionPreparationService and compare the page lines it returns, so they need no
 * data set. The form tests build a small school, open the display form with a selection of classes
 * and then create the print form, which takes its rows from that display or, for the extraction,
 * from the whole list of classes. The display's rows, the selection and the filter on inactive
 * services are shared state, which is why the fixture resets them after each test.
 */
#include "forecast/ui/FicImpPreparationServiceClasse.h"

#include "forecast/ui/FicAffPreparationService.h"

#include "forecast/preparation/WinAffPreparationServiceClasse.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include "forecast/ServicesPrevisionnelsDeTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_fic_imp_preparation_service_classe {

using namespace vok::test;
namespace G = GenreLignePreparationImp;
using L = TLigneImpressionPreparationService;

L Bande(const std::string& texte)
{
    L l{.Genre = G::Donnee};
    l.Bande = true;
    l.LibelleBande = texte;
    return l;
}

// The defaults give an active parent row without sub-services. A child row also gets Style 2
// instead of 0.
L Service(const std::string& matiere, bool pere = true, bool actif = true, bool avecFils = false)
{
    L l{.Genre = G::Donnee};
    l.Texte = matiere;
    l.EstPere = pere;
    l.Actif = actif;
    l.AvecSousServices = avecFils;
    l.Style = pere ? 0 : 2;
    return l;
}

// Three distinct colours let a test tell which one the layout picked. The page length N is the
// value most tests vary, since it decides where pages break.
TContexteImpPreparation Contexte(uint32_t N)
{
    TContexteImpPreparation c;
    c.LignesParPage = N;
    c.Couleur1 = 0x000011;
    c.Couleur2 = 0x000022;
    c.Couleur1Second = 0x000033;
    return c;
}

// Title, blank, titles, the band and two services fill a page of 6: the next service's page starts with the
// title block and the band marked " (Suite)"; a band at the top of a page is not repeated.
TEST(ImpressionPreparationService, APageRunOntoRestartsWithTheTitleAndTheBandContinued)
{
    TClasseImpPreparation classe{"Services de 6A", {Bande("MEF A"), Service("MATHS"), Service("ANGLAIS"),
                                                    Service("SVT"), Service("EPS"), Bande("MEF B"), Service("HG")}};
    // With 6 lines a page, the title, the blank and the column titles leave 3 rows: MEF A, MATHS
    // and ANGLAIS, then the repeated band with SVT and EPS. MEF B comes next, first on the third
    // page, so it stands there itself and MEF A is not continued.
    const std::vector<L> lignes = ConstruireImpressionPreparationService({classe}, Contexte(6));
    std::vector<std::string> textes;
    // Turns a line into its kind number and its text, so one comparison covers order, kind and
    // wording: 0 is the class title, 4 a blank, 2 the column titles, 3 a band or a service.
    for (const L& l : lignes)
        textes.push_back(std::to_string(l.Genre) + ":" + (l.Bande ? l.LibelleBande : l.Texte));
    const std::vector<std::string> attendu = {
        "0:Services de 6A",          "4:", "2:", "3:MEF A",         "3:MATHS", "3:ANGLAIS",
        "0:Services de 6A (Suite)", "4:", "2:", "3:MEF A (Suite)", "3:SVT",   "3:EPS",
        "0:Services de 6A (Suite)", "4:", "2:", "3:MEF B",         "3:HG"};
    EXPECT_EQ(textes, attendu);
    // HG, at index 16, ends the list and carries the mark; index 10 is SVT, in the middle of the
    // second page.
    EXPECT_TRUE(lignes.back().Derniere);
    EXPECT_FALSE(lignes[10].Derniere);
}

TEST(ImpressionPreparationService, ExtractedClassesEachStartAPageAndAClassWithoutServiceSaysSo)
{
    TContexteImpPreparation c = Contexte(8);
    c.UneClasseParPage = true;
    const std::vector<L> lignes = ConstruireImpressionPreparationService(
        {{"6A", {Bande("MEF A"), Service("MATHS")}}, {"6B", {}}, {"6C", {Service("SVT")}}}, c);
    // 6A fills 5 lines and 3 blanks complete its page of 8; 6B fills 3 and gets 5 blanks; 6C adds
    // 4 and the last page is not completed: 8 + 8 + 4 = 20. The assertion stops the test before
    // the indexes below could run past the end.
    ASSERT_EQ(lignes.size(), 20u);
    EXPECT_EQ(lignes[0].Texte, "6A");
    for (size_t i = 5; i < 8; ++i)
        EXPECT_EQ(lignes[i].Genre, G::Blanche) << i;
    EXPECT_EQ(lignes[8].Texte, "6B");
    EXPECT_EQ(lignes[9].Genre, G::Blanche);
    // A class without service has no column titles: the line saying so takes their place, third
    // after the title and the blank.
    EXPECT_EQ(lignes[10].Genre, G::AucunService);
    EXPECT_EQ(lignes[16].Genre, G::Titre);
    EXPECT_EQ(lignes[16].Texte, "6C");
    EXPECT_EQ(lignes[18].Genre, G::Titres);
    EXPECT_EQ(lignes[19].Texte, "SVT");
}

// The backgrounds of each kind of row, in colour and in black and white.
TEST(ImpressionPreparationService, RowsAreColouredByTheirStateAndTheColumnsWidenInBlackAndWhite)
{
    struct Cas {
        L Ligne;
        bool NoirEtBlanc;
        std::array<TColor, 10> Attendu;
    };
    // a, i and n are Couleur2, Couleur1 and Couleur1Second of Contexte: the fill of an active
    // parent, of an inactive one, and of the same inactive row in black and white. In colour the
    // first column stays white; in black and white it is filled too. The last three columns of an
    // active parent are filled when it has sub-services.
    const TColor B = clWhite, a = 0x000022, i = 0x000011, n = 0x000033;
    const std::vector<Cas> cas = {
        {Service("ACTIF"), false, {B, a, a, a, a, a, a, B, B, B}},
        {Service("PERE", true, true, true), false, {B, a, a, a, a, a, a, a, a, a}},
        {Service("INACTIF", true, false), false, {B, i, i, i, i, i, i, i, i, i}},
        {Service("INACTIF", true, false), true, {n, n, n, n, n, n, n, n, n, n}},
        {Service("FILS", false, false), false, {B, B, B, B, B, B, B, B, B, B}},
    };
    for (const Cas& k : cas) {
        TContexteImpPreparation c = Contexte(20);
        c.NoirEtBlanc = k.NoirEtBlanc;
        const std::vector<L> lignes = ConstruireImpressionPreparationService({{"6A", {k.Ligne}}}, c);
        // Title, blank and column titles come first, so the row under test is at index 3.
        ASSERT_EQ(lignes.size(), 4u);
        EXPECT_EQ(lignes[3].Couleurs, k.Attendu) << k.Ligne.Texte << " " << k.NoirEtBlanc;
    }
    // The ten widths add up to the width asked for: 50 + 550 + 100 + 5 x 200 + 150 + 250 = 2100.
    EXPECT_EQ(LargeursColonnesPreparationService(2100, false),
              (std::vector<double>{50, 550, 100, 200, 200, 200, 200, 200, 150, 250}));
    // At twice the width the first two columns would be 100 and 1100 in the same proportions. In
    // black and white the first needs room for a word, so it gets 200 and the second gives up the
    // difference: both cases total 1200.
    const std::vector<double> nb = LargeursColonnesPreparationService(4200, true);
    EXPECT_EQ(nb[0], 200);
    EXPECT_EQ(nb[1], 1000);
}

// The first class of the placement school follows MEF A and has MATHS and ANGLAIS deactivated; 6B has SVT.
class FicImpPreparationServiceClasseTest : public EcolePlacement {
protected:
    // Durations are fractions of a day, so this is one hour.
    static constexpr double H = 1.0 / 24;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = MatiereDeTest("MATHS");
        anglais = MatiereDeTest("ANGLAIS");
        svt = MatiereDeTest("SVT");
        // The MEF just created becomes the current one, and the next line links the class to it
        // through MEFCourant(). Another creation between the two would link the wrong MEF.
        ASSERT_TRUE(CreerMEF("A1", "X", "", "MEF A", true));
        ASSERT_TRUE(AjouterRelationClasseMEF(classe1, MEFCourant()));
        ServicePrevisionnelDeTest(classe1, maths, 3);
        const uint32_t a = ServicePrevisionnelDeTest(classe1, anglais, 2);
        // The deactivated service is what separates the two scopes: the display can hide it, while
        // the extraction still prints it.
        ASSERT_TRUE(BasculerActivationService(a, false));
        ServicePrevisionnelDeTest(classe2, svt, 1);
    }
    // Leaves and destroys the form before the rows and the school's tables go. The test on the
    // pointer covers a set-up that failed before Ouvrir. The filter is a global that one test
    // turns off, so it goes back to true for the next.
    void TearDown() override
    {
        if (fiche)
            fiche->Sortir();
        fiche.reset();
        LibererSelectionsParGenre();
        AfficherServicesInactifs = true;
        LibererLignesPreparationService();
        EcolePlacement::TearDown();
    }
    // Fills the selection of kind 3 with the classes before the form is entered, so that the form
    // lists their services on entry. The list is emptied first, otherwise classes left by an
    // earlier opening would be added to. The form is sized but not shown.
    void Ouvrir(std::vector<uint32_t> classes)
    {
        TListeCardinaux& selection = InfosGenre(3).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t c : classes)
            AjouterDansListeTriee(CodeClasse(c, 0), selection);
        fiche = std::make_unique<TFichePreparationService>();
        fiche->resize(600, 500);
        fiche->Panneau()->setGeometry(0, 0, 600, 500);
        fiche->Entrer();
    }
    // Keeps the service rows and drops titles, blanks and bands, so that expectations don't depend
    // on the page layout.
    static std::vector<std::string> Textes(const std::vector<L>& lignes)
    {
        std::vector<std::string> t;
        for (const L& l : lignes)
            if (l.Genre == G::Donnee && !l.Bande)
                t.push_back(l.Texte);
        return t;
    }

    uint32_t maths = 0, anglais = 0, svt = 0;
    std::unique_ptr<TFichePreparationService> fiche;
    MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(FicImpPreparationServiceClasseTest, TheSelectionPrintsTheListedRowsTheExtractionEveryServiceOfEveryClass)
{
    // Set before Ouvrir, so the display lists its rows without ANGLAIS and the selection prints
    // MATHS alone.
    AfficherServicesInactifs = false;
    Ouvrir({classe1});
    TFicheImpPreparationServiceClasse f;
    f.show();
    f.Imprimante()->SetRessourceSelection(true);
    f.ConstruireLignes(60);
    EXPECT_EQ(Textes(f.Lignes()), std::vector<std::string>{"MATHS"});
    EXPECT_EQ(f.Lignes()[0].Texte, TraduireCle("FicImpPreparationServiceClasseServiceDeLaClasse") + " " +
                                       NomClasse(classe1) + " : " + TexteMEFsClasse(classe1));

    // Changing the scope does not replace the lines already read above; ConstruireLignes is called
    // again to build them for the extraction.
    f.Imprimante()->SetRessourceExtraction(true);
    f.ConstruireLignes(60);
    // Every class of the list by name, each from a new page, deactivated services included.
    const std::vector<L>& extraites = f.Lignes();
    std::vector<std::string> titres;
    for (size_t i = 0; i < extraites.size(); ++i)
        if (extraites[i].Genre == G::Titre) {
            // As each class begins a page, a title can stand only at a multiple of the 60 lines
            // per page, whether it opens a class or continues one.
            EXPECT_EQ(i % 60, 0u) << i;
            titres.push_back(extraites[i].Texte);
        }
    ASSERT_GE(titres.size(), 2u);
    EXPECT_NE(titres[0].find(NomClasse(classe1)), std::string::npos);
    EXPECT_NE(titres[1].find(NomClasse(classe2)), std::string::npos);
    // The services come class by class: ANGLAIS and MATHS of the first class, in name order
    // although MATHS was created first, then SVT of the second.
    const std::vector<std::string> services = Textes(extraites);
    EXPECT_EQ(std::vector<std::string>(services.begin(), services.begin() + 3),
              (std::vector<std::string>{"ANGLAIS", "MATHS", "SVT"}));
    // The display lists its own rows again, the deactivated one still hidden.
    EXPECT_EQ(NombreLignesPreparationAffichees(), 2u);
}

TEST_F(FicImpPreparationServiceClasseTest, SeveralClassesPrintUnderTheirLevel)
{
    Ouvrir({classe1, classe2});
    // With several classes selected, the title names a level instead of a class. The expected text
    // follows the first class's level, with a separate wording when it has none.
    const TClasseImpPreparation s = TFicheImpPreparationServiceClasse::Selection();
    EXPECT_EQ(s.Titre, NiveauClasse(classe1) != 0
                           ? TraduireCle("FicImpPreparationServiceClasseServiceDuNiveau") + " " +
                                 LibelleNiveauClasse(classe1)
                           : TraduireCle("FicImpPreparationServiceClasseServicePourLesClassesSansNiveau"));
    // Texte holds the reason for refusing to print; empty means that the form has something to
    // print.
    EXPECT_TRUE(TFicheImpPreparationServiceClasse().Texte.empty());
}

// Printed to PDF from the display: the class, its MEF and its services; in black and white the activation
// column writes its state in place of the pictures.
TEST_F(FicImpPreparationServiceClasseTest, PrintedToPdfFromTheDisplay)
{
    Ouvrir({classe1});
    DossierTemporaire dossier{"vok-impression-preparation"};
    // The PDF destination stands in as the printer and the hook answers with a path in the
    // temporary folder. Both are declared outside the loop because the two passes print through
    // them, the second to the same file name as the first.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("preparation.pdf"); }};
    const std::string actif = TraduireCle("FicImpPreparationServiceClasseActif");
    const std::string inactif = TraduireCle("FicImpPreparationServiceClasseInactif");
    for (bool noirEtBlanc : {false, true}) {
        TFicheImpPreparationServiceClasse f;
        f.show();
        f.Imprimante()->SetRessourceSelection(true);
        f.Imprimante()->SetImprimerNoirEtBlanc(noirEtBlanc);
        // Landscape: the activation column, a twentieth of the width, holds "Inactif".
        f.Imprimante()->SetSelectionPortrait(false);
        ASSERT_TRUE(f.CliquerBouton(2));
        const std::string texte = SortieDeCommande("pdftotext '" + (dossier / "preparation.pdf").string() + "' -");
        for (const std::string& attendu :
             {NomClasse(classe1), std::string("MEF A"), std::string("MATHS"), std::string("ANGLAIS"),
              TraduireCle("FicImpPreparationServiceClasseListeServices")})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        // The comparison with noirEtBlanc checks both directions: the word must be there in black
        // and white and must be absent in colour.
        EXPECT_EQ(texte.find(inactif) != std::string::npos, noirEtBlanc) << texte;
        // The line break after the word asks for it at the end of a text line, so a longer text
        // that merely begins with it does not count.
        EXPECT_EQ(texte.find(actif + "\n") != std::string::npos, noirEtBlanc) << texte;
    }
}

} // namespace test_fic_imp_preparation_service_classe
