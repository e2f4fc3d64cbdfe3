/*
 * Checks which classes and subject pairs the class constraint print form lists, how wide its
 * columns come out and when it agrees to print. The fixture fills the school's data, selects 6A in
 * the shared state of genre 3 and opens the constraint display. The static Classes and Blocs
 * receive no form, so what they return follows from that state and from the tables. Printing goes
 * through button 2 of the form, with a PDF driver and a file name hook installed for the length of
 * a test. The file is then looked for on disk, or read back with pdfinfo and pdftotext.
 */
#include "printing/lists/ui/FicImpRessourceClasseContraintes.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/ui/FicListeClasse.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicAffContrainteClasse.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "printing/lists/ui/PageDeFiche.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace impression_contraintes_classes_test {

using namespace vok::test;
namespace T = TypeContrainteMatiere;
using Choix = TFicheImpRessourceClasseContraintes::Choix;

// The placement school (classes 6A and 6B); in 6A the succession Mathématiques then Français forbidden and
// at most 4 steps a day of Mathématiques, 6B without any pair; the class constraint display shown on 6A.
class ImpressionContraintesClassesTest : public EcolePlacement {
protected:
    // The order matters: subjects exist before the pairs that name them, and the class list and
    // its selection are ready before the display is created and entered.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS", "Mathématiques");
        francais = Matiere("FRA", "Français");
        // Starts from an empty set, so the two pairs defined next are the only ones Blocs can
        // find.
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::SuccessionInterdite));
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, maths, false, true, 4, T::MaxHeuresJour));
        // InfosGenre(3) is shared beyond the fixture, so whatever is placed here has to be undone
        // in TearDown.
        InfosGenre(3).Affichage = std::make_shared<TFicheListeClasses>();
        LibererContenuListeClasses(ContenuListeClasses);
        RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom, OptionsListeClasses::Toutes);
        ViderSelectionGenre(3);
        // A sorted insertion into the list just emptied: 6A becomes the whole selection, which
        // Choix::Selection and the count beside its radio button rely on.
        AjouterDansListeTriee(CodeClasse(classe1, 0), InfosGenre(3).Selection);
        fiche = std::make_unique<TFicheAffContrainteClasse>();
        fiche->resize(700, 400);
        fiche->show();
        fiche->Entrer();
        // Lets the Qt events queued by show and resize run before the test body looks at anything.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The display goes first, while the selection and list contents it was opened on still
        // exist.
        fiche.reset();
        ViderSelectionGenre(3);
        // Puts the default display back, otherwise the class list made in SetUp would stay
        // registered for the next test.
        InfosGenre(3).Affichage = TAffichageListeParDefaut::Instance();
        LibererContenuListeClasses(ContenuListeClasses);
        EcolePlacement::TearDown();
    }
    // Creates a subject and returns its number, taken from the current record of the subject
    // table. It must therefore be read straight after the creation, before another call moves that
    // table to a different record.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }

    uint32_t maths = 0, francais = 0;
    std::unique_ptr<TFicheAffContrainteClasse> fiche;
};

// A class without pairs prints nothing; a subject with itself is one line, two subjects two lines, the
// second with only the succession in its own direction.
TEST_F(ImpressionContraintesClassesTest, PairLinesOfEachClass)
{
    EXPECT_TRUE(TFicheImpRessourceClasseContraintes().Texte.empty());
    // 6B is among the classes of Tout although it has no pair; it is Blocs that leaves it out,
    // further down.
    EXPECT_EQ(TFicheImpRessourceClasseContraintes::Classes(Choix::Tout), (std::vector<uint32_t>{classe1, classe2}));
    EXPECT_EQ(TFicheImpRessourceClasseContraintes::Classes(Choix::Selection), (std::vector<uint32_t>{classe1}));
    EXPECT_TRUE(TFicheImpRessourceClasseContraintes::Classes(Choix::Extraction).empty());

    // Receives the length of the longest name, which LargeursColonnes takes to size the subject
    // columns.
    size_t longueur = 0;
    const std::vector<TBlocContraintes> blocs = TFicheImpRessourceClasseContraintes::Blocs(Choix::Tout, longueur);
    ASSERT_EQ(blocs.size(), 1u);
    EXPECT_EQ(blocs[0].Titre, TraduireCle("FicImpRessourceClasseContraintesTitreListe") + " 6A");
    // size() counts UTF-8 bytes: "Mathématiques" takes 14 because "é" needs two, so the expected
    // length is 13 characters.
    EXPECT_EQ(longueur, std::string("Mathématiques").size() - 1); // one character for "é"
    const std::vector<TLigneContrainte>& l = blocs[0].Lignes;
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(std::make_pair(l[0].Nom, l[0].Nom2), std::make_pair(std::string("Français"), std::string("Mathématiques")));
    // Couple tells the lines of a pair apart: 1 and 2 for the first and second line of two
    // different subjects, 0 for a subject with itself.
    EXPECT_EQ(l[0].Couple, 1);
    // The succession was defined from Mathématiques to Français, so the line read the other way
    // carries no rule.
    EXPECT_EQ(l[0].Regles, (std::array<bool, 5>{}));
    EXPECT_EQ(l[0].MaxJournee, "-");
    EXPECT_EQ(std::make_pair(l[1].Nom, l[1].Nom2), std::make_pair(std::string("Mathématiques"), std::string("Français")));
    EXPECT_EQ(l[1].Couple, 2);
    // Index 3 is the forbidden succession in the line's own direction.
    EXPECT_EQ(l[1].Regles, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(std::make_pair(l[2].Nom, l[2].Nom2),
              std::make_pair(std::string("Mathématiques"), std::string("Mathématiques")));
    EXPECT_EQ(l[2].Couple, 0);
    // The 4 given in SetUp, formatted as a duration in the way the form writes it.
    EXPECT_EQ(l[2].MaxJournee, TOutilDuree::NombreDePasEnChaine(4));
}

// Needs no fixture: the widths depend on the four arguments alone.
TEST(ImpressionContraintesClasses, ColumnWidths)
{
    struct Cas {
        double W, w9, wW;
        size_t Longueur;
        double Matiere, Regle;
    };
    // The eight columns are two for subjects and six for rules. A rule takes 6 x w9, here 6 x 15 =
    // 90, but no more than W / 8. In the last case 600 / 8 = 75 replaces 90, and the subjects
    // share 600 - 7 x 75 = 75, so 37.5 each, cut to 37.
    const Cas cas[] = {
        {1900, 15, 25, 10, 145, 90},   // 10 x 25 x 0.58
        {1900, 15, 25, 100, 635, 90},  // (1900 - 7 x 90) / 2
        {600, 15, 25, 10, 37, 75},     // the rules shrink to an eighth
    };
    for (const Cas& k : cas) {
        const std::vector<double> l = TFicheImpRessourceClasseContraintes::LargeursColonnes(k.W, k.w9, k.wW, k.Longueur);
        ASSERT_EQ(l.size(), 8u);
        EXPECT_DOUBLE_EQ(l[0], k.Matiere) << k.W;
        EXPECT_DOUBLE_EQ(l[1], k.Matiere) << k.W;
        for (size_t i = 2; i < 8; ++i)
            EXPECT_DOUBLE_EQ(l[i], k.Regle) << k.W << " " << i;
    }
}

// Printed to a PDF file: the class's block only, on one page.
TEST_F(ImpressionContraintesClassesTest, PrintedToPdf)
{
    TFicheImpRessourceClasseContraintes f;
    f.show();
    // Tout covers both classes, so the absence of 6B from the PDF comes from its lack of pairs and
    // not from the choice.
    f.Imprimante()->SetRessourceSelection(false);
    f.Imprimante()->SetRessourceExtraction(false);
    f.Imprimante()->SetRessourceTout(true);
    EXPECT_EQ(f.CheckBoxUnBlocParPage()->Caption().toStdString(),
              TraduireCle("FicImpRessourceClasseContraintesUneClasseParPage"));
    DossierTemporaire dossier{"vok-contraintes-classes"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Supplies the output path when the driver asks for one. The lambda holds dossier by
    // reference, so the folder is declared before the hook and outlives it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("classes.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    ASSERT_GE(f.Rapport().LignesParPage, LignesMinimumContraintesClasses);

    const std::string pdf = (dossier / "classes.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    // The newline after the 1 is part of the search, so 10 or more pages would not match; the
    // spaces are pdfinfo's own padding.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    const std::string titre = TraduireCle("FicImpRessourceClasseContraintesTitreListe");
    for (const std::string& attendu : {titre + " 6A", TraduireCle("FicAffContrainteClasseMatiere1"),
                                       std::string("Mathématiques"), std::string("Français")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(texte.find(titre + " 6B"), std::string::npos);
}

// At its own size, with the class list display's counts beside the choices (6B alone extracted), and the
// page title of the subject form.
TEST_F(ImpressionContraintesClassesTest, OpensAtItsSizeWithTheClassListsCounts)
{
    // t points to the class table's record buffer: the flag has to be set between the read, which
    // fills the buffer, and XiModifier, which writes it back.
    auto* t = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(t, classe2));
    t->EstExtraite = 1;
    ASSERT_TRUE(XiModifier(t));
    // Built after the extraction is saved, so that its counts include 6B.
    TFicheImpRessourceClasseContraintes f;
    f.show();
    EXPECT_EQ(f.width(), 553);
    EXPECT_EQ(f.height(), 442);
    const TQxSkinImprimante& p = *f.Imprimante();
    EXPECT_TRUE(p.RadioSelection->Caption().endsWith(QStringLiteral(" (1)"))) << p.RadioSelection->Caption().toStdString();
    EXPECT_TRUE(p.RadioExtraction->Caption().endsWith(QStringLiteral(" (1)"))) << p.RadioExtraction->Caption().toStdString();
    EXPECT_TRUE(p.RadioTout->Caption().endsWith(QStringLiteral(" (2)"))) << p.RadioTout->Caption().toStdString();
    EXPECT_EQ(TFicheImpRessourceClasseContraintes::Classes(Choix::Extraction), (std::vector<uint32_t>{classe2}));
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), TraduireCle("FicImpRessourceMatiereContraintesListeContraintes"));
}

// A page of six lines is refused from the print button; seven print.
TEST_F(ImpressionContraintesClassesTest, APageOfFewerThanSevenLinesIsRefused)
{
    TFicheImpRessourceClasseContraintes f;
    f.show();
    TQRVCLReport& r = f.Rapport();
    // Copied before a page length is set, so that the page made for a number of lines and the
    // form's settings agree on the height of a line.
    r.CoeffHauteurLigne = f.Parametres().CoeffHauteurLigne;
    DossierTemporaire dossier{"vok-contraintes-classes-page"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("court.pdf"); }};
    MessagesEnregistres messages;

    LongueurPagePourLignes(r, LignesMinimumContraintesClasses - 1);
    EXPECT_FALSE(f.CliquerBouton(2));
    // The count is filled in even on refusal, which shows that the page really held six lines and
    // was turned down for that reason.
    EXPECT_EQ(r.LignesParPage, LignesMinimumContraintesClasses - 1);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "court.pdf"));

    // Same form and same report: a refusal leaves both usable once the page is long enough.
    LongueurPagePourLignes(r, LignesMinimumContraintesClasses);
    EXPECT_TRUE(f.CliquerBouton(2));
    // The recorder keeps the message of the refusal, so a count still at 1 means the second
    // attempt raised none.
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dossier / "court.pdf"));
}

} // namespace impression_contraintes_classes_test
