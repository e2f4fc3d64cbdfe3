// The import choice frame of an STS-Web build and the construction report shown after it.

#include "exchange/sts/ui/FicRapportSTSWEB.h"
#include "exchange/sts/ui/FrameChoixImportSTSWEB.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/ImportExport.h"
#include "exchange/sts/TablesSTS.h"
#include "framework/base/Dictionnaire.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace choix_rapport_sts_test {

using namespace vok::test;

// The frame's boxes clicked as a user does: each click flips the box and runs its handler.
struct Frame {
    std::unique_ptr<TFrameChoixImportSTSWEB> F{TQxCustomFrame::Creer<TFrameChoixImportSTSWEB>(nullptr)};
    void Cliquer(TQxSkinCheckBox* c) { c->SetChecked(!c->Checked()); }
    void CliquerServices() { F->CheckServices->SetCBChecked(!F->CheckServices->CBChecked()); }
};

} // namespace choix_rapport_sts_test

using namespace choix_rapport_sts_test;

// At creation: MEF, teachers, classes and their groups, services ticked; the services' teachers not, but offered.
TEST(ChoixImportSTSWEB, EverythingButTheServicesTeachersStartsTicked)
{
    Frame f;
    EXPECT_EQ(f.F->ChoixDonnees(), 1 | 2 | 4 | 8 | 16);
    EXPECT_TRUE(f.F->CheckGroupes->isHidden());
    EXPECT_TRUE(f.F->CheckGroupes->isEnabled());
    EXPECT_TRUE(f.F->CheckAvecEnseignants->isEnabled());
    EXPECT_EQ(f.F->LabelExplication->text().toStdString(),
              "Cochez les données issues de STSWEB que vous souhaitez importer dans VOK.");
    f.Cliquer(f.F->CheckAvecEnseignants);
    EXPECT_EQ(f.F->ChoixDonnees(), 0x3F);
}

// The program's dialog, answered at once with « Importer »: the choice the frame starts with.
TEST(ChoixImportSTSWEB, ImportingAtOnceTakesTheStartingChoice)
{
    uint8_t choix = 0;
    bool confirme = false;
    TFrameChoixImportSTSWEB* cadre = nullptr;
    RepondreAuxModales([&] { confirme = ChoisirDonneesImportSTSWEB(choix); },
                       [&](QWidget& modale) {
                           auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
                           ASSERT_NE(boite, nullptr);
                           cadre = dynamic_cast<TFrameChoixImportSTSWEB*>(boite->Cadre());
                           ASSERT_NE(cadre, nullptr);
                           EXPECT_TRUE(cadre->CheckEnseignant->Checked());
                           EXPECT_TRUE(cadre->CheckAvecEnseignants->isEnabled());
                           QTest::mouseClick(boite->Bouton(QxBYes), Qt::LeftButton);
                       });
    ASSERT_TRUE(confirme);
    EXPECT_EQ(choix, 1 | 2 | 4 | 8 | 16);
}

// The enabling rules, click after click, with the choice each leaves.
TEST(ChoixImportSTSWEB, ClassesCarryGroupsAndServicesAndTheServicesTeachersNeedTeachers)
{
    Frame f;
    f.Cliquer(f.F->CheckAvecEnseignants);
    // No classes: groups unticked and disabled, services disabled, neither bit 3 nor 4 (nor 5).
    f.Cliquer(f.F->CheckClasse);
    EXPECT_FALSE(f.F->CheckGroupes->Checked());
    EXPECT_FALSE(f.F->CheckGroupes->isEnabled());
    EXPECT_FALSE(f.F->CheckServices->isEnabled());
    EXPECT_EQ(f.F->ChoixDonnees(), 1 | 2);
    // Classes again: groups and services come back.
    f.Cliquer(f.F->CheckClasse);
    EXPECT_TRUE(f.F->CheckGroupes->Checked());
    EXPECT_TRUE(f.F->CheckServices->isEnabled());
    EXPECT_EQ(f.F->ChoixDonnees() & (8 | 16), 8 | 16);
    // Unticking the teachers unticks and disables the services' teachers.
    ASSERT_TRUE(f.F->CheckAvecEnseignants->Checked());
    f.Cliquer(f.F->CheckEnseignant);
    EXPECT_FALSE(f.F->CheckAvecEnseignants->Checked());
    EXPECT_FALSE(f.F->CheckAvecEnseignants->isEnabled());
    EXPECT_EQ(f.F->ChoixDonnees(), 1 | 4 | 8 | 16);
    f.Cliquer(f.F->CheckEnseignant);
    EXPECT_TRUE(f.F->CheckAvecEnseignants->isEnabled());
    // Without the services' own box, their teachers cannot be kept.
    f.CliquerServices();
    EXPECT_FALSE(f.F->CheckAvecEnseignants->isEnabled());
    f.Cliquer(f.F->CheckAvecEnseignants);
    EXPECT_EQ(f.F->ChoixDonnees() & (16 | 32), 0);
    f.CliquerServices();
    EXPECT_TRUE(f.F->CheckAvecEnseignants->isEnabled());
}

// The bits left clear become the table classes the driver does not read.
TEST(ChoixImportSTSWEB, TheChoiceExcludesTheTablesOfTheDataLeftOut)
{
    Frame f;
    f.Cliquer(f.F->CheckClasse);
    f.Cliquer(f.F->CheckMEF);
    TImportExport echange;
    echange.ExclureDonneesNonChoisies(f.F->ChoixDonnees());
    for (const char* exclue : {"TTableImportExportMEF", "TTableImportExportProgramme", "TTableImportExportMEFAppartenance",
                               "TTableImportExportDivision", "TTableImportExportGroupe", "TTableImportExportService",
                               "TTableImportExportEnseignant"})
        EXPECT_TRUE(echange.TableExclue(exclue)) << exclue;
    EXPECT_FALSE(echange.TableExclue("TTableImportExportIndividu"));
    EXPECT_FALSE(echange.TableExclue("TTableImportExportProfesseurPrincipal"));
}

namespace choix_rapport_sts_test {

// The tables of an import open, articles added by the test, the counts of created records set as the end of
// the import leaves them.
class RapportSTSWEB : public TablesDeTest {
protected:
    RapportSTSWEB() : TablesDeTest(35, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        Echange.Mode = 1;
        Echange.OuvrirTables();
    }
    void TearDown() override
    {
        Echange.LibererTables();
        TablesDeTest::TearDown();
    }
    int32_t Ajouter(TGenreArticle genre, const std::vector<std::pair<int32_t, uint32_t>>& champs = {},
                    bool groupe = false)
    {
        TTableImportExport& table = *Echange.TableDuGenre(genre);
        auto* a = dynamic_cast<TArticleSTSWeb*>(TArticle::ObtenirArticle(table.ClasseArticle(), nullptr, PositionAucune));
        for (const auto& [champ, valeur] : champs)
            a->SetCardinal(champ, valeur);
        if (genre == AR_SERVICE)
            a->SetBooleen(3, groupe);
        TErreurStatut* erreur = nullptr;
        const int32_t numero = AjouterArticleSTS(table, *a, erreur);
        EXPECT_EQ(erreur, nullptr);
        delete erreur;
        return numero;
    }
    void Crees(TGenreArticle genre, int32_t n) { Echange.TableDuGenre(genre)->NombreCrees = n; }
    std::vector<std::string> Lignes()
    {
        Fiche = std::make_unique<TFicheRapportSTSWEB>();
        Fiche->Echange = &Echange;
        Fiche->Preparer();
        std::vector<std::string> lignes;
        for (const QLabel* l : Fiche->Lignes)
            lignes.push_back(l->text().toStdString());
        return lignes;
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }

    TImportExport Echange;
    std::unique_ptr<TFicheRapportSTSWEB> Fiche;
};

} // namespace choix_rapport_sts_test

// The headings in order with their counts: created records for the main kinds, articles for the others; a count of
// 0 hides its line (no course modality, no contract, no class); the UAJ line has no count; the plain title of the
// further data always shows.
TEST_F(RapportSTSWEB, EachKindBroughtHasItsLineWithItsCount)
{
    Crees(AR_UAJ, 1);
    Crees(AR_MEF, 3);
    Crees(AR_MATIERE, 12);
    Crees(AR_INDIVIDU, 20);
    // Articles read but nothing created: no classes line.
    Ajouter(AR_DIVISION);
    for (TGenreArticle g : {AR_TYPE_AHE, AR_CIVILITE, AR_MEFSTAT4, AR_TAUX_POND})
        Ajouter(g);
    const std::vector<std::string> attendues = {
        T("FicRapportSTSWEBUAJ"),
        "3 " + T("FicRapportSTSWEBMEF"),
        "12 " + T("FicRapportSTSWEBMatiere"),
        "20 " + T("FicRapportSTSWEBProfesseur"),
        T("FicRapportSTSWEBDonneesComplementaire"),
        "  - " + T("FicRapportSTSWEBAHE"),
        "  - " + T("FicRapportSTSWEBCivilite"),
        "  - " + T("FicRapportSTSWEBIndemnite"),
        "  - " + T("FicRapportSTSWEBTauxPonderation"),
    };
    EXPECT_EQ(Lignes(), attendues);
    EXPECT_EQ(Fiche->Caption().toStdString(), "Rapport de construction");
    EXPECT_TRUE(Fiche->Lignes[0]->font().bold());
    EXPECT_FALSE(Fiche->Lignes[5]->font().bold());
    // The UAJ heading only when the import created the establishment.
    Crees(AR_UAJ, 0);
    EXPECT_EQ(Lignes().front(), "3 " + T("FicRapportSTSWEBMEF"));
}

// A base built with services of divisions: the classes line then the services text; services of groups only, or
// a service whose key is all zero, do not count.
TEST_F(RapportSTSWEB, TheClassesLineTellsTheServicesOfDivisions)
{
    Crees(AR_DIVISION, 4);
    const std::string classes = "4 " + T("FicRapportSTSWEBClasse");
    auto ligneClasses = [this] {
        for (const std::string& l : Lignes())
            if (l.find(T("FicRapportSTSWEBClasse")) != std::string::npos)
                return l;
        return std::string();
    };
    EXPECT_EQ(ligneClasses(), classes);
    Ajouter(AR_SERVICE, {{0, 1}, {1, 1}, {2, 1}}, true);
    EXPECT_EQ(ligneClasses(), classes);
    EXPECT_FALSE(ServiceDeDivisionSTS(Echange));
    Ajouter(AR_SERVICE, {{0, 2}, {1, 1}, {2, 3}}, false);
    EXPECT_TRUE(ServiceDeDivisionSTS(Echange));
    EXPECT_EQ(ligneClasses(), classes + " " + T("FicRapportSTSWEBServices"));
}

// The text saved on demand: the title and the lines shown, one a line.
TEST_F(RapportSTSWEB, TheReportTextHoldsTheTitleAndTheLinesShown)
{
    Crees(AR_MATIERE, 2);
    Lignes();
    EXPECT_EQ(Fiche->TexteRapport(), T("FicRapportSTSWEBLibelleTitre") + "\n2 " + T("FicRapportSTSWEBMatiere") + "\n" +
                                         T("FicRapportSTSWEBDonneesComplementaire") + "\n");
}

// Laid out when it first shows: its lines show with it.
TEST_F(RapportSTSWEB, TheLinesShowWithTheReport)
{
    Crees(AR_MATIERE, 2);
    TFicheRapportSTSWEB fiche;
    fiche.Echange = &Echange;
    fiche.show();
    ASSERT_EQ(fiche.Lignes.size(), 2u);
    for (const QLabel* l : fiche.Lignes)
        EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
    EXPECT_GT(fiche.BtnFermer->y(), fiche.Lignes.back()->y());
    fiche.hide();
}
