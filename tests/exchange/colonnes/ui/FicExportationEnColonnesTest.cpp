#include "exchange/colonnes/ui/FicExportationEnColonnes.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/waits/QxPatience.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "exchange/colonnes/ExportationEnColonnes.h"
#include "exchange/colonnes/ExportsRessources.h"
#include "exchange/colonnes/ExportsServices.h"
#include "framework/base/Serialisation.h"
#include "framework/files/Proprietes.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/WinMatiere.h"
#include "settings/PreferencesUtilisateur.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Streams.h"
#include "model/courses/ExtractionCours.h"
#include "support/BaseOuverte.h"
#include "support/CalendrierDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/TemporairesMorts.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fiche_export_colonnes_test {

using namespace vok::test;

std::string Contenu(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The OPTIONS set of a settings tree, none when absent.
const TProprietes* Options(const TProprietes& arbre)
{
    TypeValeurPropriete v;
    return arbre.Chercher("OPTIONS", v) && v.Genre == tvProprietes ? v.Proprietes : nullptr;
}

// A base with two subjects and a class, the main window's display given by the test (0: none), the
// remembered bases in a registry of the test's own.
class FicheExportColonnesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        ASSERT_TRUE(ExtraireMatiereCourante(true));
        ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
        ASSERT_TRUE(ExtraireMatiereCourante(true));
        Classe("6A");
        // What the main window shows: the test picks the display the window opens over.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        DerniereClasseExportChoisie().clear();
    }
    void TearDown() override
    {
        DerniereClasseExportChoisie().clear();
        FixtureOperationsCours::TearDown();
    }
    // The window over the tree, as showing it prepares it.
    std::unique_ptr<TFicheExportationEnColonnes> Ouvrir()
    {
        auto fiche = std::make_unique<TFicheExportationEnColonnes>();
        fiche->ChargerOptions(&arbre);
        fiche->Preparer();
        return fiche;
    }
    void OptionsSauvees(std::initializer_list<std::pair<const char*, std::string>> valeurs)
    {
        auto* o = new TProprietes();
        for (const auto& [nom, valeur] : valeurs)
            o->Ajouter(nom, ValeurChaine(valeur));
        arbre.Remplacer("OPTIONS", ValeurProprietes(o));
    }

    uint8_t genre = 0;
    TProprietes arbre;
    DossierTemporaire dossier{"vok-export-colonnes"};
    RegistreDeTest registre{dossier / "registre.ini"};
    MessagesEnregistres boites{ResultatMessage::Oui};
};

// The kind follows the display of the main window, then the last kind accepted, then subjects.
TEST_F(FicheExportColonnesTest, TheKindFollowsTheCurrentDisplayThenTheLastKindChosen)
{
    genre = 3;
    {
        auto fiche = Ouvrir();
        ASSERT_NE(fiche->Exportation(), nullptr);
        EXPECT_EQ(fiche->Exportation()->NomSection(), "EXP_CLAS");
        EXPECT_EQ(fiche->ChoixItems->currentText().toStdString(), TExportEnColonnesClasse::TitreDeClasse());
        // Students are not offered without their management.
        std::vector<std::string> sections;
        for (const TMembreFamilleExports* m : fiche->Exports())
            sections.emplace_back(m->NomSection);
        EXPECT_EQ(sections, (std::vector<std::string>{"EXP_MAT", "EXP_PROF", "EXP_GRP", "EXP_CLAS", "EXP_SAL",
                                                      "EXP_CRS", "EXP_S_E", "EXP_S_C"}));
        fiche->ChoixItems->setCurrentIndex(4);
        EXPECT_EQ(fiche->Exportation()->NomSection(), "EXP_SAL");
    }
    genre = 0;
    EXPECT_EQ(Ouvrir()->Exportation()->NomSection(), "EXP_SAL");
    DerniereClasseExportChoisie().clear();
    EXPECT_EQ(Ouvrir()->Exportation()->NomSection(), "EXP_MAT");
    // A display whose kind is not offered leaves no kind chosen, and nothing to run.
    genre = 4;
    auto fiche = Ouvrir();
    EXPECT_EQ(fiche->Exportation(), nullptr);
    EXPECT_EQ(fiche->ChoixItems->currentIndex(), -1);
    EXPECT_FALSE(fiche->GoExport->isEnabled());
}

// Over a services display, its export; a service export chosen over another display is refused with its
// reason and the kind chosen before comes back, or none.
TEST_F(FicheExportColonnesTest, AServiceExportOnlyOverItsDisplay)
{
    std::string courant = "SERV/CLA/LISTE";
    // Stands for the workgroups' current display: the shell is not linked into this program.
    Installer(CrochetsDesExportsServices().EstAffichageCourant,
              [&](const std::string& g, const std::string& o, const std::string& a) { return courant == g + "/" + o + "/" + a; });
    genre = 9;
    EXPECT_EQ(Ouvrir()->Exportation()->NomSection(), "EXP_S_C");
    courant = "SERV/DISCIPLINE/LISTE";
    EXPECT_EQ(Ouvrir()->Exportation()->NomSection(), "EXP_S_E");

    courant = "VOK/COURS/LISTE";
    const auto index = [](const TFicheExportationEnColonnes& f, const char* section) {
        for (size_t i = 0; i < f.Exports().size(); ++i)
            if (std::string_view(f.Exports()[i]->NomSection) == section)
                return static_cast<int>(i);
        return -1;
    };
    for (const uint8_t g : {uint8_t(7), uint8_t(4)}) {
        SCOPED_TRACE(int(g));
        genre = g;
        DerniereClasseExportChoisie().clear();
        auto fiche = Ouvrir();
        boites.Effacer();
        fiche->ChoixItems->setCurrentIndex(index(*fiche, "EXP_S_E"));
        ASSERT_EQ(boites.Nombre(), 1u);
        EXPECT_TRUE(boites.Contient(TraduireCle("FicExporImpossibleExporterSevicesProfesseurs")));
        // Over the courses, the course export comes back; over students (not offered), no kind.
        EXPECT_EQ(fiche->ChoixItems->currentIndex(), g == 7 ? index(*fiche, "EXP_CRS") : -1);
        EXPECT_EQ(fiche->Exportation() == nullptr, g != 7);
        if (g == 7)
            EXPECT_EQ(fiche->Exportation()->NomSection(), "EXP_CRS");
    }
}

// Saved options come back into the controls: the DBase target, a separator of its own, the resource separator.
TEST_F(FicheExportColonnesTest, SavedOptionsComeBackIntoTheControls)
{
    genre = 1;
    OptionsSauvees({{"CLASSSOURCEEXPORT", "tsourceexportdbaseconfigurationexterne"},
                    {"SEPARATEUR", "|"},
                    {"SEPARATEURRESSOURCE", "/"},
                    {"CHEMINPARDEFAUT", dossier.Chemin().string()}});
    auto fiche = Ouvrir();
    EXPECT_TRUE(fiche->RadioExpDbase->Checked());
    EXPECT_FALSE(fiche->RadioExpTXT->Checked());
    EXPECT_FALSE(fiche->ChampsPremiereLigne->isEnabled());
    EXPECT_EQ(fiche->ClasseCible(), TFicheExportationEnColonnes::TClasseCible::DBase);
    EXPECT_EQ(fiche->EditNomFichier->text().toStdString(), dossier.Fichier("EXP_MAT.DBF"));
    EXPECT_TRUE(fiche->SelAutre->Checked());
    EXPECT_EQ(fiche->EditAutre->text().toStdString(), "|");
    EXPECT_EQ(fiche->Separateur(), '|');
    EXPECT_EQ(fiche->EditSepRessource->text().toStdString(), "/");
    Capturer(*fiche, QStringLiteral("export-colonnes-dbase"));

    // Choosing a separator goes back to the text format; three characters give a resource separator of two.
    fiche->SelPointVirgule->SetChecked(true);
    EXPECT_TRUE(fiche->RadioExpTXT->Checked());
    EXPECT_EQ(fiche->Separateur(), ';');
    EXPECT_TRUE(fiche->ChampsPremiereLigne->isEnabled());
    fiche->EditNomFichier->clear();
    fiche->ProposerNomFichier();
    EXPECT_EQ(fiche->EditNomFichier->text().toStdString(), dossier.Fichier("EXP_MAT.TXT"));
    fiche->EditSepRessource->setText(QStringLiteral("+-+"));
    EXPECT_EQ(fiche->SeparateurRessource(), "+-");
    fiche->EditAutre->setText(QString());
    fiche->SelAutre->SetChecked(true);
    EXPECT_EQ(fiche->EditAutre->text().toStdString(), "?");
    EXPECT_EQ(fiche->Separateur(), '?');

    // Closing writes every option back.
    fiche->BtnFermerClick();
    const TProprietes* o = Options(arbre);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->LireChaine("SEPARATEUR", ""), "?");
    EXPECT_EQ(o->LireChaine("SEPARATEURRESSOURCE", ""), "+-");
    EXPECT_EQ(o->LireChaine("CLASSSOURCEEXPORT", ""), "TSourceExportTxtConfigurationExterne");
    EXPECT_EQ(o->LireChaine("CHEMINPARDEFAUT", ""), dossier.Chemin().string());
    EXPECT_FALSE(o->LireBooleen("AVECENTETE", true));
}

// A default folder that was deleted gives way to the folder of the last base opened.
TEST_F(FicheExportColonnesTest, ADeletedDefaultFolderFallsBackToTheLastBase)
{
    genre = 1;
    std::filesystem::create_directories(dossier / "bases");
    const std::string base = (dossier / "bases" / "College.vok").string();
    std::ofstream(base) << "x";
    MemoriserBase(base);
    OptionsSauvees({{"CHEMINPARDEFAUT", (dossier / "disparu").string()}});
    auto fiche = Ouvrir();
    EXPECT_EQ(fiche->CheminParDefaut(), "");
    EXPECT_EQ(fiche->EditNomFichier->text().toStdString(), (dossier / "bases" / "EXP_MAT.TXT").string());
}

// "Tous >" starts again from every column in declaration order; then "< Aucun": nothing to run.
TEST_F(FicheExportColonnesTest, WithoutColumnsNothingCanRun)
{
    genre = 1;
    auto fiche = Ouvrir();
    EXPECT_TRUE(fiche->GoExport->isEnabled());
    fiche->Champs->BtnAucun->OnClick(fiche->Champs->BtnAucun);
    fiche->Champs->AjouterElement(3, true);
    fiche->Champs->AjouterElement(1, true);
    ASSERT_EQ(fiche->NomsChoisis(), (std::vector<std::string>{"LIBELLE", "NUMERO"}));
    EXPECT_TRUE(fiche->Champs->BtnTous->isEnabled());
    fiche->Champs->BtnTous->OnClick(fiche->Champs->BtnTous);
    EXPECT_EQ(fiche->NomsChoisis(), (std::vector<std::string>{"NUMERO", "CODE", "LIBELLE"}));
    EXPECT_EQ(fiche->Champs->ElementsOrigine.Nombre, 0u);
    EXPECT_FALSE(fiche->Champs->BtnTous->isEnabled());
    EXPECT_TRUE(fiche->BoutonVoir->isEnabled());
    fiche->Champs->BtnAucun->OnClick(fiche->Champs->BtnAucun);
    EXPECT_TRUE(fiche->NomsChoisis().empty());
    EXPECT_FALSE(fiche->GoExport->isEnabled());
    EXPECT_FALSE(fiche->BoutonVoir->isEnabled());
}

// The preview shows a tab as ">", the file has the tab; an existing file is replaced only once confirmed, and
// the choice of columns is kept in the tree by the file export only.
TEST_F(FicheExportColonnesTest, PreviewAndFileAndTheConfirmationBeforeReplacing)
{
    genre = 1;
    OptionsSauvees({{"CHEMINPARDEFAUT", dossier.Chemin().string()}});
    auto fiche = Ouvrir();
    fiche->Champs->BtnAucun->OnClick(fiche->Champs->BtnAucun);
    fiche->Champs->AjouterElement(2, true);
    fiche->Champs->AjouterElement(3, true);
    ASSERT_EQ(fiche->NomsChoisis(), (std::vector<std::string>{"CODE", "LIBELLE"}));
    const int32_t largeurInitiale = fiche->AffListe->LargeurColonneNommee("1");
    fiche->BoutonVoirClick();
    EXPECT_EQ(fiche->LignesVisualisation(), (std::vector<std::string>{"MATHS>Mathématiques", "FRANC>Français"}));
    // One row per line; the column keeps its width while the lines fit, widens to the longest one else.
    EXPECT_EQ(fiche->AffListe->RowCount(), 2);
    EXPECT_EQ(fiche->AffListe->LargeurColonneNommee("1"), largeurInitiale);
    TypeValeurPropriete v;
    EXPECT_FALSE(arbre.Chercher("TExportEnColonnesMatiere", v));

    const std::filesystem::path fichier = dossier / "EXP_MAT.TXT";
    ASSERT_EQ(fiche->EditNomFichier->text().toStdString(), fichier.string());
    boites.Effacer();
    fiche->GoExportClick();
    EXPECT_EQ(Contenu(fichier), "MATHS\tMathématiques\r\nFRANC\tFrançais");
    EXPECT_TRUE(boites.Contient(TraduireCle("FicExporExportTermine")));
    EXPECT_TRUE(arbre.Chercher("TExportEnColonnesMatiere", v));
    EXPECT_EQ(fiche->CheminParDefaut(), dossier.Chemin().string());

    // Answered No: the file stays as it was.
    std::ofstream(fichier, std::ios::binary) << "ancien";
    boites.Effacer();
    boites.Repondre({ResultatMessage::Non});
    fiche->GoExportClick();
    ASSERT_EQ(boites.Nombre(), 1u);
    EXPECT_EQ(boites.Recus[0].Texte, TraduireCleFormat("FicExporUnFichierExisteDeja", {"\r\n"}));
    EXPECT_EQ(boites.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(Contenu(fichier), "ancien");
    // What an export that died left beside the file goes with the next one.
    const std::vector<std::string> avant = NomsDuDossier(dossier.Chemin());
    LaisserTemporairesMorts(dossier.Chemin(), {"EXP_MAT.TXT"});
    boites.Repondre({ResultatMessage::Oui});
    fiche->GoExportClick();
    EXPECT_EQ(Contenu(fichier), "MATHS\tMathématiques\r\nFRANC\tFrançais");
    EXPECT_EQ(RestesDesTemporairesMorts(dossier.Chemin(), avant), std::vector<std::string>{});

    // The DBase preview shows fixed widths with the titles, whatever the header box says.
    fiche->RadioExpDbase->SetChecked(true);
    fiche->BoutonVoirClick();
    ASSERT_EQ(fiche->LignesVisualisation().size(), 3u);
    EXPECT_EQ(fiche->LignesVisualisation()[0].substr(0, 4), "CODE");
}

// A real progress window that remembers being shown.
class PatienceObservee : public TQxSkinPatience {
public:
    using TQxSkinPatience::TQxSkinPatience;
    void Afficher() override
    {
        ++Affichages;
        TQxSkinPatience::Afficher();
    }
    int32_t Affichages = 0;
};

// A preview and an export run under the progress window, which counts the records and is hidden once done;
// the preview's column widens to its longest line and never narrows.
TEST_F(FicheExportColonnesTest, RunsShowTheProgressAndThePreviewWidensToItsLongestLine)
{
    ASSERT_TRUE(CreerMatiere("LONG", std::string(200, 'x')));
    ASSERT_TRUE(ExtraireMatiereCourante(true));
    std::vector<std::shared_ptr<PatienceObservee>> fenetres;
    std::vector<TQxPatienceOptions> options;
    Installer(CrochetsDeLaPatience().CreerPatience, [&](const std::string& message, TQxPatienceOptions o) {
        fenetres.push_back(std::make_shared<PatienceObservee>(message, o));
        options.push_back(o);
        return std::shared_ptr<IPatience>(fenetres.back());
    });
    genre = 1;
    OptionsSauvees({{"CHEMINPARDEFAUT", dossier.Chemin().string()}});
    auto fiche = Ouvrir();
    EXPECT_GT(fiche->AffListe->LargeurColonneNommee("1"), 0);
    // Narrower than the lines to come, so that the preview has to widen it.
    const int32_t largeurInitiale = 40;
    fiche->AffListe->AffecterLargeurColonneNommee("1", largeurInitiale);
    fiche->BoutonVoirClick();
    ASSERT_EQ(fenetres.size(), 1u);
    EXPECT_EQ(options[0], QxPOPourcentageProgression);
    EXPECT_EQ(fenetres[0]->Affichages, 1);
    EXPECT_TRUE(fenetres[0]->isHidden());
    EXPECT_GE(fenetres[0]->ValeurMax(), 3u);
    EXPECT_EQ(fenetres[0]->Valeur(), fenetres[0]->ValeurMax());

    const std::vector<std::string>& lignes = fiche->LignesVisualisation();
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(fiche->AffListe->RowCount(), 3);
    int32_t longueur = 0;
    for (const std::string& l : lignes)
        longueur = std::max<int32_t>(longueur, static_cast<int32_t>(QString::fromStdString(l).size()));
    const int32_t largeur = longueur * QFontMetrics(fiche->AffListe->Liste()->font()).horizontalAdvance(QLatin1Char('W'));
    ASSERT_GT(largeur, largeurInitiale);
    EXPECT_EQ(fiche->AffListe->LargeurColonneNommee("1"), largeur);
    Capturer(*fiche, QStringLiteral("export-colonnes-visualisation"));
    // Changing an option clears the preview and keeps the width; shorter lines do not narrow it.
    fiche->SelVirgule->SetChecked(true);
    EXPECT_EQ(fiche->AffListe->RowCount(), 1); // a grid keeps one row, drawn empty
    EXPECT_TRUE(fiche->LignesVisualisation().empty());
    EXPECT_EQ(fiche->AffListe->LargeurColonneNommee("1"), largeur);
    fiche->Champs->BtnAucun->OnClick(fiche->Champs->BtnAucun);
    fiche->Champs->AjouterElement(1, true);
    fiche->BoutonVoirClick();
    EXPECT_EQ(fiche->AffListe->RowCount(), 3);
    EXPECT_EQ(fiche->AffListe->LargeurColonneNommee("1"), largeur);

    fiche->GoExportClick();
    ASSERT_EQ(fenetres.size(), 3u);
    EXPECT_EQ(fenetres[2]->Affichages, 1);
    EXPECT_TRUE(fenetres[2]->isHidden());
    EXPECT_EQ(fenetres[2]->Valeur(), fenetres[2]->ValeurMax());
    EXPECT_TRUE(boites.Contient(TraduireCle("FicExporExportTermine")));
}

// Without calendars the period group is hidden and the course export runs over the current period.
TEST_F(FicheExportColonnesTest, WithoutCalendarsTheCourseExportAsksNoPeriod)
{
    genre = 7;
    OptionsSauvees({{"CHEMINPARDEFAUT", dossier.Chemin().string()}});
    auto fiche = Ouvrir();
    EXPECT_TRUE(fiche->GroupBoxChoixPeriode->isHidden());
    ASSERT_EQ(fiche->Exportation()->NomSection(), "EXP_CRS");
    boites.Effacer();
    fiche->GoExportClick();
    EXPECT_FALSE(boites.Contient(TraduireCle("FicExportChoisirPeriode")));
    EXPECT_TRUE(std::filesystem::exists(dossier / "EXP_CRS.TXT"));
}

// With calendars, the course export lists the periods of the first calendar then of the second and needs one
// chosen before any file is touched; the chosen period reaches the export as its ident.
TEST_F(FicheExportColonnesTest, TheCourseExportNeedsAPeriodChosenWhenTheBaseHasCalendars)
{
    const uint32_t c1 = AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t c2 = AjouterCalendrierDeRang("Semestres", 2);
    const uint32_t t2 = AjouterPeriodeDeTest("T2", Semaines(13, 24), c1);
    const uint32_t t1 = AjouterPeriodeDeTest("T1", Semaines(1, 12), c1);
    const uint32_t s1 = AjouterPeriodeDeTest("S1", Semaines(1, 26), c2);
    ASSERT_TRUE(ChercherPeriodeAnneeComplete());
    genre = 7;
    OptionsSauvees({{"CHEMINPARDEFAUT", dossier.Chemin().string()}});
    auto fiche = Ouvrir();
    EXPECT_FALSE(fiche->GroupBoxChoixPeriode->isHidden());
    EXPECT_TRUE(fiche->ComboChoixPeriode->isEnabled());
    std::vector<std::string> items;
    for (int i = 0; i < fiche->ComboChoixPeriode->count(); ++i)
        items.push_back(fiche->ComboChoixPeriode->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"T1", "T2", "S1"}));
    EXPECT_EQ(fiche->ComboChoixPeriode->currentIndex(), -1);

    boites.Effacer();
    fiche->GoExportClick();
    ASSERT_EQ(boites.Nombre(), 1u);
    EXPECT_EQ(boites.Recus[0].Texte, TraduireCle("FicExportChoisirPeriode"));
    fiche->BoutonVoirClick();
    EXPECT_EQ(boites.Nombre(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dossier / "EXP_CRS.TXT"));

    fiche->ComboChoixPeriode->setCurrentIndex(2);
    EXPECT_EQ(fiche->PeriodeChoisie(), s1);
    fiche->ComboChoixPeriode->setCurrentIndex(1);
    EXPECT_EQ(fiche->PeriodeChoisie(), t2);
    fiche->GoExportClick();
    EXPECT_TRUE(std::filesystem::exists(dossier / "EXP_CRS.TXT"));
    EXPECT_EQ(fiche->Exportation()->Options.LireCardinal("NUMEROPERIODE", 0), IdentDePeriode(t2));

    // An export without period offers the full year only, chosen, the combo disabled.
    fiche->ChoixItems->setCurrentIndex(0);
    EXPECT_FALSE(fiche->ComboChoixPeriode->isEnabled());
    EXPECT_EQ(fiche->ComboChoixPeriode->count(), 4);
    EXPECT_EQ(fiche->ComboChoixPeriode->currentText().toStdString(), TraduireCle("FicExportAnneeComplete"));

    // The main window's current period is preselected.
    ASSERT_TRUE(ChercherPeriodeDIdent(IdentDePeriode(t1)));
    auto autre = Ouvrir();
    EXPECT_EQ(autre->ComboChoixPeriode->currentText().toStdString(), "T1");
}

} // namespace fiche_export_colonnes_test

namespace fiche_export_colonnes_test {

// The example school opened as the program opens it, every course extracted.
class FicheExportColonnesExempleTest : public BaseOuverte {
protected:
    void SetUp() override
    {
        const std::string chemin = dossier.Fichier("College.vok");
        std::filesystem::copy_file(std::filesystem::path(std::getenv("VOK_DATA_DIR")) / "exemples" / "College.vok",
                                   chemin);
        ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
        FixerExtractionTousCours(true);
        // Opened over the course list, as from the Cours tab.
        genre.emplace(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(7); });
        DerniereClasseExportChoisie().clear();
    }
    void TearDown() override
    {
        DerniereClasseExportChoisie().clear();
        BaseOuverte::TearDown();
    }
    std::optional<TInstallationCrochet<std::function<uint8_t()>>> genre;
};

// The course file the window writes is the one the export writes by itself over the same extraction.
TEST_F(FicheExportColonnesExempleTest, TheWindowsCourseFileIsTheHeadlessExport)
{
    TProprietes arbre;
    TFicheExportationEnColonnes fiche;
    fiche.ChargerOptions(&arbre);
    fiche.Preparer();
    ASSERT_EQ(fiche.Exportation()->NomSection(), "EXP_CRS");
    const std::filesystem::path fichier = dossier / "EXP_CRS.TXT";
    fiche.EditNomFichier->setText(QString::fromStdString(fichier.string()));
    fiche.GoExportClick();
    ASSERT_TRUE(messages.Contient(TraduireCle("FicExporExportTermine"))) << ::testing::PrintToString(messages.Textes());

    auto seule = CreerAvecProprietes<TExportEnColonnesCours>(nullptr);
    TMemoryStream flux;
    TSourceExportTxtConfigurationExterne cible(flux, '\t');
    EXPECT_GT(seule->Exporter(cible, nullptr, nullptr), 400);
    const std::string attendu(flux.Octets().begin(), flux.Octets().end());
    EXPECT_EQ(Contenu(fichier), attendu);
}

} // namespace fiche_export_colonnes_test
