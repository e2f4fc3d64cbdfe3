#include "exchange/colonnes/ui/FicImportationEnColonnes.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "exchange/ImportExport.h"
#include "exchange/colonnes/ImportationEnColonnes.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "exchange/colonnes/ui/FrameVisuImportationEnColonnes.h"
#include "exchange/colonnes/ui/FrameVisuImportationPlanning.h"
#include "exchange/colonnes/ImportsCours.h"
#include "framework/files/Proprietes.h"
#include "framework/files/SauvegardeurTLV.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "datafile/ApresChargement.h"
#include "exchange/colonnes/ImportsRessources.h"
#include "framework/codes/DataChange.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "model/records/Eleves.h"
#include "model/records/WinMatiere.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/RegistreDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include <string>
#include <vector>

namespace fiche_import_colonnes_test {

using namespace vok::test;

// The main window shows the subjects' list; the settings tree is the test's.
class FicheImportColonnesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
    }
    // The window over a text, as showing it prepares it.
    std::unique_ptr<TFicheImportationEnColonnes> Ouvrir(const std::string& texte)
    {
        auto fiche = std::make_unique<TFicheImportationEnColonnes>();
        fiche->ChargerOptions(&arbre);
        fiche->FixerTexte(std::make_unique<TMemoryStream>(std::vector<uint8_t>(texte.begin(), texte.end())),
                          "essai.txt");
        fiche->Preparer();
        return fiche;
    }
    void OptionsSauvees(std::initializer_list<std::pair<const char*, TypeValeurPropriete>> valeurs)
    {
        auto* o = new TProprietes();
        for (const auto& [nom, valeur] : valeurs)
            o->Ajouter(nom, valeur);
        arbre.Remplacer("OPTIONS", ValeurProprietes(o));
    }
    static TFrameVisuImportationEnColonnes& Visu(TFicheImportationEnColonnes& fiche)
    {
        auto* visu = dynamic_cast<TFrameVisuImportationEnColonnes*>(fiche.Visualisation());
        EXPECT_NE(visu, nullptr);
        return *visu;
    }
    static int Indice(const TFicheImportationEnColonnes& fiche, std::string_view classe)
    {
        for (size_t i = 0; i < fiche.Genres().size(); ++i)
            if (fiche.Genres()[i]->Classe == classe)
                return static_cast<int>(i);
        return -1;
    }
    static std::string ClasseChoisie(const TFicheImportationEnColonnes& fiche)
    {
        const int i = fiche.CBChoixDonnees->currentIndex();
        return i >= 0 ? fiche.Genres().at(static_cast<size_t>(i))->Classe : std::string();
    }
    static TChampImportExport* Champ(TFicheImportationEnColonnes& fiche, const char* nom)
    {
        return fiche.Import()->ChampParNom(nom);
    }
    static TChampImportExport* ChampDe(TFicheImportationEnColonnes& fiche, const char* colonne)
    {
        return fiche.CorrespondanceFichier() != nullptr ? fiche.CorrespondanceFichier()->ChampDeColonne(colonne)
                                                        : nullptr;
    }

    uint8_t genre = 1;
    TProprietes arbre;
    DossierTemporaire dossier{"vok-import-colonnes"};
    RegistreDeTest registre{dossier / "registre.ini"};
    MessagesEnregistres boites;
};

// Skipping more lines than the text has builds no columns; skipping fewer builds them.
TEST_F(FicheImportColonnesTest, LinesSkippedDecideWhetherThereAreColumns)
{
    OptionsSauvees({{"AVECENTETE", ValeurBooleen(true)}, {"LIGNESIGNOREES", ValeurEntier(3)}});
    auto fiche = Ouvrir("CODE\tLIBELLE\r\nMATH\tMathématiques");
    ASSERT_NE(fiche->Import(), nullptr);
    EXPECT_EQ(fiche->CBChoixDonnees->currentText().toStdString(), TraduireCle("FicImporMatieres"));
    EXPECT_EQ(fiche->CorrespondanceFichier(), nullptr);
    EXPECT_EQ(Visu(*fiche).AffListe->NombreColonnes(), 0);
    EXPECT_TRUE(fiche->ComboLignesIgnorees->isEnabled());
    fiche->ComboLignesIgnorees->setCurrentIndex(0);
    ASSERT_NE(fiche->CorrespondanceFichier(), nullptr);
    EXPECT_EQ(fiche->CorrespondanceFichier()->Nombre(), 2);
    EXPECT_EQ(Visu(*fiche).AffListe->NombreColonnes(), 2);
    ASSERT_NE(Visu(*fiche).Simulation(), nullptr);
    EXPECT_EQ(Visu(*fiche).Simulation()->NombreLignes(), 1);
    // Unticked, nothing is skipped: both lines are read.
    fiche->CBChampPremiereLigne->SetChecked(false);
    EXPECT_FALSE(fiche->ComboLignesIgnorees->isEnabled());
    EXPECT_EQ(Visu(*fiche).Simulation()->NombreLignes(), 2);
}

// The preview reads the first lines only, every line once "Tout visualiser" is ticked.
TEST_F(FicheImportColonnesTest, ThePreviewReadsEveryLineOnlyWhenAskedTo)
{
    std::string texte;
    for (int i = 1; i <= 15; ++i)
        texte += (i > 1 ? "\r\n" : "") + std::string("M") + std::to_string(i) + "\tMatière " + std::to_string(i);
    auto fiche = Ouvrir(texte);
    ASSERT_NE(Visu(*fiche).Simulation(), nullptr);
    // A limit of 10 reads 11 lines, as the text source counts them.
    EXPECT_EQ(Visu(*fiche).Simulation()->NombreLignes(), 11);
    fiche->CBToutVisualiser->SetChecked(true);
    EXPECT_EQ(Visu(*fiche).Simulation()->NombreLignes(), 15);
    EXPECT_EQ(Visu(*fiche).AffListe->RowCount(), 16);
}

// The menu of a column offers "not imported" then every field; a field chosen for a second column leaves the
// first, whose title then says it is ignored. Columns keep their fields by name across a separator change.
TEST_F(FicheImportColonnesTest, MappingAColumnAndChangingTheSeparator)
{
    auto fiche = Ouvrir("MATH;Maths\tx\r\nFRA;Français\ty");
    TFrameVisuImportationEnColonnes& visu = Visu(*fiche);
    ASSERT_EQ(fiche->CorrespondanceFichier()->Nombre(), 2);
    std::vector<std::string> items;
    for (QAction* a : visu.PopupChoixColonne->actions())
        items.push_back(a->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"  " + TraduireCle("FicImporChampNonImporte"), "-",
                                               "  " + TraduireCle("WinConstCodeC"),
                                               "  " + TraduireCle("WinConstLibelleC")}));
    // The mandatory label is missing: the message says so.
    EXPECT_FALSE(visu.LabelMessageErreur->text().isEmpty());
    EXPECT_EQ(visu.TitreColonne("1"), TraduireCle("WinImportExportChampIgnoreC"));

    visu.ChoisirChamp("1", Champ(*fiche, "LIBELLE"));
    EXPECT_EQ(visu.TitreColonne("1"), "* " + Champ(*fiche, "LIBELLE")->Titre);
    EXPECT_TRUE(visu.LabelMessageErreur->text().isEmpty());
    visu.ChoisirChamp("2", Champ(*fiche, "LIBELLE"));
    EXPECT_EQ(ChampDe(*fiche, "1"), nullptr);
    EXPECT_EQ(visu.TitreColonne("1"), TraduireCle("WinImportExportChampIgnoreC"));
    visu.ChoisirChamp("1", Champ(*fiche, "CODE"));

    fiche->SelPointVirgule->SetChecked(true);
    EXPECT_EQ(fiche->Separateur(), ';');
    ASSERT_EQ(fiche->CorrespondanceFichier()->Nombre(), 2);
    EXPECT_EQ(ChampDe(*fiche, "1"), Champ(*fiche, "CODE"));
    EXPECT_EQ(ChampDe(*fiche, "2"), Champ(*fiche, "LIBELLE"));
    const auto cellule = visu.Cellule("2", 1);
    EXPECT_EQ(cellule.Texte, "Maths\tx");
}

// A file of another system, its lines ending in LF alone, shows and imports one row per line, as with CR LF.
TEST_F(FicheImportColonnesTest, AFileWithLinesEndingInLFAloneGivesOneRowALine)
{
    auto fiche = Ouvrir("Code\tLibellé\nMUS2\tMusique bis\n");
    fiche->CBChampPremiereLigne->SetChecked(false);
    TFrameVisuImportationEnColonnes& visu = Visu(*fiche);
    ASSERT_NE(visu.Simulation(), nullptr);
    EXPECT_EQ(visu.Simulation()->NombreLignes(), 2);
    EXPECT_EQ(visu.Cellule("2", 2).Texte, "Musique bis");
    fiche->CBChampPremiereLigne->SetChecked(true);
    visu.ChoisirChamp("1", Champ(*fiche, "CODE"));
    visu.ChoisirChamp("2", Champ(*fiche, "LIBELLE"));
    fiche->BtnImporterClick();
    ASSERT_TRUE(ChercherMatiereParCode("MUS2"));
    EXPECT_EQ(LibelleMatiereCourante(), "Musique bis");
}

// An empty cell the import refuses reads the empty-value text, in red; the hint names its status.
TEST_F(FicheImportColonnesTest, AnEmptyRejectedCellShowsTheEmptyValueTextInRed)
{
    auto fiche = Ouvrir("MATH\t\r\nFRA\tFrançais");
    TFrameVisuImportationEnColonnes& visu = Visu(*fiche);
    visu.ChoisirChamp("1", Champ(*fiche, "CODE"));
    visu.ChoisirChamp("2", Champ(*fiche, "LIBELLE"));
    const auto vide = visu.Cellule("2", 1);
    EXPECT_NE(vide.Statut, 0);
    EXPECT_TRUE(vide.Rouge);
    EXPECT_EQ(vide.Texte, TraduireCle("WinImportExportChampVide"));
    EXPECT_EQ(visu.ConseilCellule("2", 1).rfind(TraduireCle("WinImportErreurLigneIgnoree"), 0), 0u)
        << visu.ConseilCellule("2", 1);
    const auto bonne = visu.Cellule("2", 2);
    EXPECT_EQ(bonne.Statut, 0);
    EXPECT_FALSE(bonne.Rouge);

    fiche->resize(800, 560);
    fiche->show();
    QApplication::processEvents();
    TVokStringList* liste = visu.AffListe->Liste();
    const QImage image = Capturer(*liste, QStringLiteral("import-colonnes-vide"));
    // The cell of column "2" on the first data row (rows of 18 pixels under one title row).
    const int32_t x = visu.AffListe->LargeurColonneNommee("1");
    const QRect rect(x + 1, 19, visu.AffListe->LargeurColonneNommee("2") - 2, 16);
    int rouges = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            rouges += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(rouges, 5) << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

// Two imports in a row use one mapping; it is kept in the settings, and a window opened again over the tree
// read back from its file maps the columns the same way. "Par défaut" drops the current kind's mapping only.
TEST_F(FicheImportColonnesTest, TheMappingIsKeptPerKindAndComesBack)
{
    std::unique_ptr<TProprietes> salles = std::make_unique<TProprietes>();
    salles->Ajouter("1", ValeurChaine("NOM"));
    arbre.Remplacer("TImportEnColonnesSalle", ValeurProprietes(salles.release()));
    {
        auto fiche = Ouvrir("MATH\tMathématiques\r\nFRA\tFrançais");
        TFrameVisuImportationEnColonnes& visu = Visu(*fiche);
        visu.ChoisirChamp("1", Champ(*fiche, "CODE"));
        visu.ChoisirChamp("2", Champ(*fiche, "LIBELLE"));
        fiche->BtnImporterClick();
        EXPECT_TRUE(ChercherMatiereParLibelleEtCode("Mathématiques", "MATH"));
        EXPECT_TRUE(ChercherMatiereParLibelleEtCode("Français", "FRA"));
        EXPECT_EQ(ChampDe(*fiche, "1"), Champ(*fiche, "CODE"));
        boites.Effacer();
        fiche->BtnImporterClick();
        EXPECT_EQ(boites.Nombre(), 1u);
        EXPECT_TRUE(boites.Contient(TraduireCle("FicImportAucuneDonnee"))) << boites.Textes().at(0);
        EXPECT_EQ(ChampDe(*fiche, "2"), Champ(*fiche, "LIBELLE"));
        fiche->BtnFermerClick();
    }
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&arbre, flux);
    flux.SetPosition(0);
    arbre.Vider();
    ASSERT_EQ(TSauvegardeurTLV::LireTLV(arbre, flux), 0);
    auto fiche = Ouvrir("BIO\tBiologie");
    EXPECT_EQ(ChampDe(*fiche, "1"), Champ(*fiche, "CODE"));
    EXPECT_EQ(ChampDe(*fiche, "2"), Champ(*fiche, "LIBELLE"));

    fiche->BtnReInitialiserClick();
    TypeValeurPropriete v;
    EXPECT_FALSE(arbre.Chercher("TImportEnColonnesMatiere", v));
    EXPECT_TRUE(arbre.Chercher("TImportEnColonnesSalle", v));
    EXPECT_EQ(ChampDe(*fiche, "1"), nullptr);
}

// A resource separator beginning with a reserved character is refused and the previous one comes back.
TEST_F(FicheImportColonnesTest, AReservedResourceSeparatorIsRefused)
{
    auto fiche = Ouvrir("6A\r\n");
    ASSERT_EQ(fiche->SeparateurRessource(), "+");
    fiche->EditSepRessource->selectAll();
    QTest::keyClicks(fiche->EditSepRessource, QStringLiteral("{"));
    ASSERT_EQ(boites.Nombre(), 1u);
    EXPECT_TRUE(boites.Contient("<, >, {, }, /"));
    EXPECT_EQ(fiche->EditSepRessource->text().toStdString(), "+");
    EXPECT_EQ(fiche->SeparateurRessource(), "+");
    fiche->EditSepRessource->selectAll();
    QTest::keyClicks(fiche->EditSepRessource, QStringLiteral("-"));
    EXPECT_EQ(fiche->SeparateurRessource(), "-");
    EXPECT_EQ(boites.Nombre(), 1u);
    // The kind whose cells hold several resources takes it.
    genre = 3;
    fiche->CBChoixDonnees->setCurrentIndex(Indice(*fiche, "TImportEnColonnesClasse"));
    fiche->EditSepRessource->selectAll();
    QTest::keyClicks(fiche->EditSepRessource, QStringLiteral("/"));
    EXPECT_EQ(fiche->SeparateurRessource(), "-");
    fiche->BtnFermerClick();
    const TProprietes* o = nullptr;
    TypeValeurPropriete v;
    if (arbre.Chercher("OPTIONS", v))
        o = v.Proprietes;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->LireChaine("SEPARATEURRESSOURCE", ""), "-");
}

// An empty clipboard or a cancelled file dialog opens no window.
TEST_F(FicheImportColonnesTest, NothingOpensWithoutText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("  \r\n "));
    int modales = RepondreAuxModales([this] { ImporterEnColonnes(&arbre, true); },
                                     [](QWidget& m) { if (auto* d = qobject_cast<QDialog*>(&m)) d->reject(); });
    EXPECT_EQ(modales, 0);
    modales = RepondreAuxModales([this] { ImporterEnColonnes(&arbre, false); },
                                 [](QWidget& m) { if (auto* d = qobject_cast<QDialog*>(&m)) d->reject(); });
    EXPECT_EQ(modales, 1);
    // With text on the clipboard, the window itself opens.
    QGuiApplication::clipboard()->setText(QStringLiteral("MATH\tMathématiques"));
    bool fenetre = false;
    modales = RepondreAuxModales([this] { ImporterEnColonnes(&arbre, true); },
                                 [&](QWidget& m) {
                                     fenetre = dynamic_cast<TFicheImportationEnColonnes*>(&m) != nullptr;
                                     if (auto* d = qobject_cast<QDialog*>(&m))
                                         d->reject();
                                 });
    EXPECT_EQ(modales, 1);
    EXPECT_TRUE(fenetre);
    QGuiApplication::clipboard()->clear();
}

// Every import is offered, in the window's order and under its French caption; students only while the
// application shows their data. The current display picks the kind; teachers after subjects keep the preview.
TEST_F(FicheImportColonnesTest, EveryImportIsOfferedAndTheDisplayPicksIt)
{
    const std::vector<std::string> cles{"FicImporMatieres", "FicImporEnseignants", "FicImporClasses",
                                        "FicImporSalles",   "FicImporCours",       "FicImportMefs",
                                        "FicImporEleves",   "WinImportationEnColonnesPlanning"};
    Installer(CrochetsDApresChargement().ModeVieScolaire, [] { return true; });
    auto fiche = Ouvrir("A\tB");
    ASSERT_EQ(fiche->CBChoixDonnees->count(), static_cast<int>(cles.size()));
    for (size_t i = 0; i < cles.size(); ++i) {
        const std::string texte = fiche->CBChoixDonnees->itemText(static_cast<int>(i)).toStdString();
        EXPECT_EQ(texte, TraduireCle(cles[i]));
        EXPECT_NE(texte, cles[i]) << "no French text";
    }
    // Each kind makes its own import, whose fields the default mapping over the file names.
    IVisualisationImport* visu = fiche->Visualisation();
    for (const char* classe : {"TImportEnColonnesProfesseur", "TImportEnColonnesCours", "TImportEnColonnesMEF",
                               "TImportEnColonnesEleve", "TImportEnColonnesPlanning"}) {
        fiche->CBChoixDonnees->setCurrentIndex(Indice(*fiche, classe));
        ASSERT_NE(fiche->Import(), nullptr) << classe;
        EXPECT_GT(fiche->Import()->NombreChamps(), 0) << classe;
        EXPECT_NE(fiche->CorrespondanceFichier(), nullptr) << classe;
    }
    fiche->CBChoixDonnees->setCurrentIndex(Indice(*fiche, "TImportEnColonnesMatiere"));
    visu = fiche->Visualisation();
    fiche->CBChoixDonnees->setCurrentIndex(Indice(*fiche, "TImportEnColonnesProfesseur"));
    EXPECT_NE(dynamic_cast<TImportEnColonnesProfesseur*>(fiche->Import()), nullptr);
    EXPECT_EQ(fiche->Visualisation(), visu);

    const std::vector<std::pair<uint8_t, const char*>> parAffichage{
        {2, "TImportEnColonnesProfesseur"}, {3, "TImportEnColonnesClasse"}, {4, "TImportEnColonnesEleve"},
        {6, "TImportEnColonnesSalle"},      {7, "TImportEnColonnesCours"},  {8, "TImportEnColonnesMEF"},
        {5, "TImportEnColonnesMatiere"},    {0, "TImportEnColonnesMatiere"}};
    for (const auto& [g, classe] : parAffichage) {
        genre = g;
        EXPECT_EQ(ClasseChoisie(*Ouvrir("A")), classe) << int(g);
    }
    // Without the students' data their import is not offered, and their display selects nothing.
    Installer(CrochetsDApresChargement().ModeVieScolaire, [] { return false; });
    genre = 4;
    auto sans = Ouvrir("A");
    EXPECT_EQ(sans->CBChoixDonnees->count(), static_cast<int>(cles.size()) - 1);
    EXPECT_EQ(Indice(*sans, "TImportEnColonnesEleve"), -1);
    EXPECT_EQ(sans->CBChoixDonnees->currentIndex(), -1);
    EXPECT_EQ(sans->Import(), nullptr);
}

// Refusing the passage to student management ends the import without a word: the question was the only box,
// nothing changed in the base, and the mapping of the run is kept all the same.
TEST_F(FicheImportColonnesTest, RefusingStudentManagementEndsTheImportSilently)
{
    // Stands for the class councils, not built: delegates exist, and the user refuses their removal.
    Installer(CrochetsDeLaGestionEleves().ExistentDelegues, [] { return true; });
    Installer(CrochetsDApresChargement().ModeVieScolaire, [] { return true; });
    ASSERT_FALSE(GestionElevesActive());
    genre = 4;
    auto fiche = Ouvrir("DUPONT\tJean\r\nMARTIN\tLéa");
    ASSERT_NE(dynamic_cast<TImportEnColonnesEleve*>(fiche->Import()), nullptr);
    Visu(*fiche).ChoisirChamp("1", Champ(*fiche, "NOM"));
    Visu(*fiche).ChoisirChamp("2", Champ(*fiche, "PRENOM"));
    const uint32_t eleves = NombreEleves();
    const uint64_t generation = GenerationDesModifications();
    boites.Effacer();
    boites.Repondre({ResultatMessage::Non});
    fiche->BtnImporterClick();
    ASSERT_EQ(boites.Nombre(), 1u) << (boites.Nombre() > 0 ? boites.Textes().back() : std::string());
    EXPECT_TRUE(boites.Contient(TraduireCle("WinConseilSupprimerDelegues")));
    EXPECT_FALSE(GestionElevesActive());
    EXPECT_EQ(NombreEleves(), eleves);
    EXPECT_EQ(GenerationDesModifications(), generation);
    TypeValeurPropriete v;
    ASSERT_TRUE(arbre.Chercher("TImportEnColonnesEleve", v));
    EXPECT_EQ(v.Proprietes->LireChaine("1", ""), "NOM");
    // The window goes on: the preview still shows both lines.
    ASSERT_NE(Visu(*fiche).Simulation(), nullptr);
    EXPECT_EQ(Visu(*fiche).Simulation()->NombreLignes(), 2);
}

} // namespace fiche_import_colonnes_test

namespace fiche_import_colonnes_test {

// The planning preview over a file of eight columns: subject, teacher and six hours.
class FramePlanningTest : public FicheImportColonnesTest {
protected:
    void SetUp() override
    {
        FicheImportColonnesTest::SetUp();
        fiche = Ouvrir("MATH\tDUPONT\t6A\t\t\t\t\t6B\r\nFRA\tMARTIN\t\t5A\t\t\t\t");
        fiche->CBChoixDonnees->setCurrentIndex(Indice(*fiche, "TImportEnColonnesPlanning"));
        visu = dynamic_cast<TFrameVisuImportationPlanning*>(fiche->Visualisation());
        planning = dynamic_cast<TImportEnColonnesPlanning*>(fiche->Import());
        ASSERT_NE(visu, nullptr);
        ASSERT_NE(planning, nullptr);
        planning->BornesJour(*planning->ChampGrille(0), lundi, finLundi);
        ASSERT_GE(finLundi - lundi + 1, 7) << "a day of at least seven hours";
    }
    // The hours mapped, each as the file column (1 to 8) that holds it; 0 when unmapped.
    std::vector<int> Colonnes(int32_t premier, int32_t dernier) const
    {
        std::vector<int> v;
        for (int32_t i = premier; i <= dernier; ++i) {
            const std::string c = fiche->CorrespondanceFichier()->ColonneDuChamp(planning->ChampGrille(i));
            v.push_back(c.empty() ? 0 : std::stoi(c));
        }
        return v;
    }
    std::vector<std::string> NomsListe() const
    {
        std::vector<std::string> v;
        for (int32_t i = 0; i < visu->NombreColonnesListe(); ++i)
            v.push_back(visu->NomColonneFichier(i));
        return v;
    }
    int32_t Grille() const { return planning->NombreChampsGrille(); }

    std::unique_ptr<TFicheImportationEnColonnes> fiche;
    TFrameVisuImportationPlanning* visu = nullptr;
    TImportEnColonnesPlanning* planning = nullptr;
    int32_t lundi = 0, finLundi = 0;
};

// The list shows subject and teacher, every hour of the week, then the file's columns no hour takes; each
// hour column shows the file column mapped to it. The menu offers the subject and the teacher only.
TEST_F(FramePlanningTest, ColumnsFollowTheHoursMapped)
{
    EXPECT_EQ(fiche->Import()->ClasseVisualisation(), TClasseVisualisationImport::Planning);
    ASSERT_EQ(visu->NombreColonnesListe(), 2 + Grille());
    EXPECT_EQ(visu->NomColonneFichier(0), "1");
    EXPECT_EQ(visu->NomColonneFichier(1), "2");
    int mappees = 0;
    for (int32_t i = 0; i < Grille(); ++i)
        if (const std::string c = visu->NomColonneFichier(2 + i); !c.empty()) {
            EXPECT_EQ(ChampDe(*fiche, c.c_str()), planning->ChampGrille(i)) << c;
            ++mappees;
        }
    EXPECT_EQ(mappees, 6);
    std::vector<std::string> items;
    for (QAction* a : visu->PopupChoixColonne->actions())
        items.push_back(a->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"  " + TraduireCle("FicImporChampNonImporte"), "-",
                                               "  " + Champ(*fiche, "MAT")->Libelle,
                                               "  " + Champ(*fiche, "PROF")->Libelle}));
    // The cells of an hour column are the file column's cells.
    const int32_t colonne6B = [&] {
        for (int32_t i = 0; i < visu->NombreColonnesListe(); ++i)
            if (visu->NomColonneFichier(i) == "8")
                return i;
        return -1;
    }();
    ASSERT_GE(colonne6B, 2);
    EXPECT_EQ(visu->Cellule(visu->NomColonneFichier(colonne6B), 1).Texte, "6B");
}

// Toggling hours and days keeps the mapped hours together in the file's order.
TEST_F(FramePlanningTest, TogglingHoursAndDaysKeepsTheMappedHoursTogether)
{
    // Start from Monday's first six hours on columns 3 to 8, the rest unmapped.
    visu->BasculerJour(lundi);
    ASSERT_EQ(Colonnes(0, Grille() - 1), std::vector<int>(static_cast<size_t>(Grille()), 0));
    EXPECT_EQ(visu->NombreColonnesListe(), 2 + Grille() + 6);
    EXPECT_EQ(NomsListe().back(), "8");
    // Every hour of the day from the first free column; the file has no column for the last ones.
    visu->BasculerJour(lundi);
    std::vector<int> attendu{3, 4, 5, 6, 7, 8};
    attendu.resize(static_cast<size_t>(finLundi - lundi + 1), 0);
    EXPECT_EQ(Colonnes(lundi, finLundi), attendu);
    EXPECT_EQ(visu->NombreColonnesListe(), 2 + Grille());

    // Unmapping the first of the block moves the others one column to the left.
    visu->BasculerHeure(lundi);
    EXPECT_EQ(Colonnes(lundi, lundi + 5), (std::vector<int>{0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ChampDe(*fiche, "8"), nullptr);
    EXPECT_EQ(NomsListe().back(), "8");
    // Mapping it again takes the column of the next mapped hour and pushes the block to the right.
    visu->BasculerHeure(lundi);
    EXPECT_EQ(Colonnes(lundi, lundi + 5), (std::vector<int>{3, 4, 5, 6, 7, 8}));

    // A day with one mapped hour: its header unmaps it; again, maps every hour from the next free column.
    visu->BasculerHeure(lundi + 3);
    visu->BasculerHeure(lundi + 4);
    visu->BasculerHeure(lundi + 5);
    const int32_t mardi = finLundi + 1;
    visu->BasculerHeure(mardi + 1);
    EXPECT_EQ(Colonnes(mardi, mardi + 2), (std::vector<int>{0, 6, 0}));
    visu->BasculerJour(mardi + 2);
    EXPECT_EQ(Colonnes(mardi, mardi + 2), (std::vector<int>{0, 0, 0}));
    visu->BasculerJour(mardi);
    EXPECT_EQ(Colonnes(mardi, mardi + 3), (std::vector<int>{6, 7, 8, 0}));
    EXPECT_EQ(Colonnes(lundi, lundi + 3), (std::vector<int>{3, 4, 5, 0}));
    // The subject and teacher columns are never taken by an hour.
    EXPECT_EQ(ChampDe(*fiche, "1"), nullptr);
    EXPECT_EQ(ChampDe(*fiche, "2"), nullptr);
}

// In the running window: a double click on a day's header unmaps the day, a click on the subject column's
// title opens its menu; the day header of a narrow day reads the short name.
TEST_F(FramePlanningTest, TheMouseTogglesADayAndOpensTheSubjectMenu)
{
    fiche->resize(800, 560);
    fiche->show();
    QApplication::processEvents();
    TVokStringList* liste = visu->AffListe->Liste();
    const QRect jour = liste->RectangleCellule(visu->AffListe->PositionColonneNommee(std::to_string(2 + lundi)) - 1, 0);
    ASSERT_FALSE(jour.isEmpty());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, jour.center());
    QApplication::processEvents();
    EXPECT_EQ(Colonnes(lundi, finLundi), std::vector<int>(static_cast<size_t>(finLundi - lundi + 1), 0));

    const QRect matiere = liste->RectangleCellule(visu->AffListe->PositionColonneNommee("0") - 1, 1);
    // The menu runs its own loop: it is looked at, then closed, from within.
    QWidget* ouvert = nullptr;
    QTimer::singleShot(50, [&] {
        ouvert = QApplication::activePopupWidget();
        if (ouvert != nullptr)
            ouvert->close();
    });
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, matiere.center());
    QApplication::processEvents();
    EXPECT_EQ(ouvert, visu->PopupChoixColonne);
    EXPECT_EQ(visu->ColonneDuMenu(), "1");

    const TChampGrilleVOK& champ = *planning->ChampGrille(lundi);
    EXPECT_EQ(visu->TexteJour(champ, 2 * 30), champ.NomCourtJour());
    EXPECT_EQ(visu->TexteJour(champ, 8 * 30), champ.NomLongJour());
    EXPECT_NE(champ.NomCourtJour(), champ.NomLongJour());
}

} // namespace fiche_import_colonnes_test
