#include "publication/ui/FicHTML.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "publication/PagesNavigationHTML.h"
#include "publication/SauvegardeurXML.h"
#include "publication/WinPublication.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "support/GardeValeur.h"
#include "support/SiteDeTest.h"
#include "support/SiteWeb.h"

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fic_html_test {

namespace fs = std::filesystem;
using namespace vok::test;

// A progress window whose stop the user asks once the first step is done.
class PatienceArreteeApresUn : public IPatience {
public:
    bool Interrompu() override { return Pas >= 1; }
    void FixerTexteInfoProgression(const std::string&) override {}
    void FixerValeur(uint32_t) override {}
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t) override {}
    void Avancer(uint32_t pas) override { Pas += pas; }
    void Afficher() override {}
    void Masquer() override {}
    uint32_t Pas = 0;
};

// A progress window that counts its steps and is never stopped.
class PatienceComptee : public PatienceArreteeApresUn {
public:
    bool Interrompu() override { return false; }
};

// The fixture's site (three teacher timetables, a class's, a council session's) with its navigation pages.
class FicHTMLTest : public SiteDeTest {
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        EcrireFichiersPublies();
        // Companions as the publication writes them, each naming its own picture.
        TProprietes options;
        options.Ajouter("Orientation", ValeurEntier(1));
        for (uint8_t c : {CategoriePublication::Professeurs, CategoriePublication::Classes, CategoriePublication::SessionsConseil})
            for (const std::string& nom : Fichiers(Dossier(c)))
                if (nom.ends_with(".xml"))
                    EcrireFichier(Dossier(c) / nom, EcrireDocumentGrille(options, options, options, options, nom.substr(0, nom.size() - 4), ""));
        for (uint8_t c : {CategoriePublication::Professeurs, CategoriePublication::Classes, CategoriePublication::SessionsConseil}) {
            ASSERT_TRUE(PublierCategorie(c));
            ASSERT_TRUE(EcrirePagesRessources(c));
        }
        // The pictures the pages show, which the publication writes beside them.
        const std::string image = " : img absent ";
        for (const std::string& faute : FautesDuSite(Racine()))
            if (const size_t p = faute.find(image); p != std::string::npos)
                EcrireFichier(((Racine() / faute.substr(0, p)).parent_path() / faute.substr(p + image.size())).lexically_normal(),
                              "GIF89a");
        ASSERT_EQ(Fautes(), std::vector<std::string>{});
    }

    std::unique_ptr<TFicheHTML> Ouvrir(uint8_t categorie)
    {
        auto f = std::make_unique<TFicheHTML>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->ChoisirCategorie(categorie);
        return f;
    }

    static void ToutSelectionner(TFicheHTML& f)
    {
        for (uint32_t i = 1; i <= f.Lignes().size(); ++i)
            f.ListeEmplois->SelectionnerLigne(i);
        f.ListeSurSelection();
    }

    std::vector<std::string> Fautes() const { return FautesDuSite(Racine()); }
};

// The filter: unchecking the last box checked checks the other; each box shows its count.
TEST_F(FicHTMLTest, TheLastFilterBoxStaysChecked)
{
    auto f = Ouvrir(CategoriePublication::Professeurs);
    EXPECT_EQ(f->Lignes().size(), 3u);
    EXPECT_EQ(f->NombreTotal(CategoriePublication::Professeurs), 3u);
    f->CheckBoxQueModifies->SetChecked(false);
    f->CheckBoxClick(f->CheckBoxQueModifies);
    EXPECT_EQ(f->Filtre(), FiltreSupervisionHTML::AJour);
    f->CheckBoxQueAJour->SetChecked(false);
    f->CheckBoxClick(f->CheckBoxQueAJour);
    EXPECT_TRUE(f->CheckBoxQueModifies->Checked());
    EXPECT_EQ(f->Filtre(), FiltreSupervisionHTML::Modifies);
    EXPECT_EQ(f->Lignes().size(), f->NombreModifies(CategoriePublication::Professeurs));
}

// The council tab has no period column, and its update wants exactly one row.
TEST_F(FicHTMLTest, TheCouncilTab)
{
    auto f = Ouvrir(CategoriePublication::SessionsConseil);
    ASSERT_EQ(f->Lignes().size(), 1u);
    bool periode = false;
    for (int32_t i = 0; i < f->ListeEmplois->Liste()->ColCount(); ++i)
        periode |= f->ListeEmplois->NomColonneVisible(i) == "Periode";
    EXPECT_FALSE(periode);
    EXPECT_FALSE(f->BtnGenererSelection->isEnabled());
    ToutSelectionner(*f);
    EXPECT_TRUE(f->BtnGenererSelection->isEnabled());
    f->ChoisirCategorie(CategoriePublication::Classes);
    EXPECT_EQ(f->Categorie(), CategoriePublication::Classes);
}

// Deleting every timetable of a category takes its list, frameset and list without frames, and the index and
// banners no longer name it.
TEST_F(FicHTMLTest, DeletingACategoryWhole)
{
    const std::string classes = CategorieSite(CategoriePublication::Classes).Dossier;
    ASSERT_TRUE(fs::exists(Racine() / (classes + ".html")));
    auto f = Ouvrir(CategoriePublication::Classes);
    ToutSelectionner(*f);
    f->BtnSupprimerSelectionClick();
    EXPECT_TRUE(messages.Contient(TraduireCle("FicWebSupprimerFichier")));
    EXPECT_TRUE(f->Lignes().empty());
    EXPECT_FALSE(fs::exists(Racine() / (classes + ".html")));
    EXPECT_FALSE(fs::exists(Dossier(1) / ("_" + classes + ".html")));
    EXPECT_FALSE(fs::exists(SansCadres(1) / ("_" + classes + ".html")));
    for (const char* page : {"index.html", "_bandeau.html"})
        EXPECT_EQ(LireFichier(Racine() / page).find(classes + ".html"), std::string::npos) << page;
    EXPECT_EQ(Fautes(), std::vector<std::string>{});
}

// A deletion stopped after the first of three timetables: the navigation pages name only the files left.
TEST_F(FicHTMLTest, AStoppedDeletionLeavesNoDeadLink)
{
    auto f = Ouvrir(CategoriePublication::Professeurs);
    ToutSelectionner(*f);
    PatienceArreteeApresUn patience;
    TInstallationCrochet<TCreationPatience> garde(CrochetsDeLaPatience().CreerPatience,
                                                  [&](const std::string&, TQxPatienceOptions) {
                                                      return std::shared_ptr<IPatience>(&patience, [](IPatience*) {});
                                                  });
    f->BtnSupprimerSelectionClick();
    EXPECT_EQ(patience.Pas, 1u);
    EXPECT_EQ(f->Lignes().size(), 2u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicHtmlInterruption")));
    EXPECT_EQ(Fautes(), std::vector<std::string>{});
}

// "Visualiser" opens the category's frameset in the system's browser.
TEST_F(FicHTMLTest, ViewingOpensTheCategoryPage)
{
    std::vector<QUrl> ouvertes;
    TInstallationCrochet<std::function<bool(const QUrl&)>> garde(CrochetsDuCadreEditeur().OuvrirUrl, [&](const QUrl& u) {
        ouvertes.push_back(u);
        return true;
    });
    auto f = Ouvrir(CategoriePublication::Professeurs);
    ASSERT_TRUE(f->BtnVisualiser->isEnabled());
    f->BtnVisualiserClick();
    const fs::path page = Racine() / (CategorieSite(0).Dossier + ".html");
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(ouvertes[0], QUrl::fromLocalFile(QString::fromStdString(page.string())));
    EXPECT_TRUE(fs::exists(page));
}

// The students' tab and count show where the base manages students; the rooms' count takes their place else.
TEST_F(FicHTMLTest, TheStudentsTabFollowsTheStudentsManagement)
{
    // The program's school-life mode, on as it starts.
    struct ApplicationLiberee {
        ~ApplicationLiberee() { TInstanceApplicationTarvesk::Finaliser(); }
    } liberee;
    ASSERT_TRUE(ApplicationVok().ModeVieScolaire);
    for (const bool gestion : {false, true}) {
        GardeValeur<bool> eleves(InfosBase().GestionEleves, gestion);
        auto f = Ouvrir(CategoriePublication::Eleves);
        EXPECT_EQ(f->PageControl->isTabVisible(2), gestion);
        EXPECT_EQ(f->LabelsCategorie[CategoriePublication::Eleves]->isVisibleTo(f.get()), gestion);
        EXPECT_EQ(f->Categorie(), gestion ? CategoriePublication::Eleves : CategoriePublication::Professeurs);
        const QLabel* salles = f->LabelsCategorie[CategoriePublication::Salles];
        const QLabel* eleve = f->LabelsCategorie[CategoriePublication::Eleves];
        EXPECT_EQ(salles->pos() == eleve->pos(), !gestion) << gestion;
    }
}

// Updating the selection republishes its modified timetables only.
TEST_F(FicHTMLTest, UpdatingTheSelectionLeavesTheUpToDateTimetables)
{
    // DURAND's week published after every change.
    ASSERT_TRUE(DaterPublication(0, prof2, uint8_t(1u << GenrePublication::ActualiseHTML), Now() + 1, Semaines({5}), 0));
    auto f = Ouvrir(CategoriePublication::Professeurs);
    const uint32_t modifies = f->NombreModifies(CategoriePublication::Professeurs);
    ASSERT_GT(modifies, 0u);
    ASSERT_LT(modifies, f->Lignes().size()) << "the fixture holds an up-to-date timetable";
    ToutSelectionner(*f);
    PatienceComptee patience;
    TInstallationCrochet<TCreationPatience> garde(CrochetsDeLaPatience().CreerPatience,
                                                  [&](const std::string&, TQxPatienceOptions) {
                                                      return std::shared_ptr<IPatience>(&patience, [](IPatience*) {});
                                                  });
    f->BtnGenererSelectionClick();
    EXPECT_EQ(patience.Pas, modifies);
}

} // namespace fic_html_test
