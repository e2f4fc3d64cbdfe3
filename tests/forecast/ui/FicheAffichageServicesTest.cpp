#include "forecast/ui/FicheAffichageServiceClasse.h"
#include "forecast/ui/FicheAffichageServiceProfesseur.h"

#include "forecast/WinAffService.h"
#include "forecast/WinPonderation.h"
#include "forecast/WinServi.h"
#include "forecast/WinStructureClassePrev.h"

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinColon.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "shell/EtatMenus.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_fiche_affichage_services {

using AffService::GenreLigneService;
using vok::test::GardeValeur;

// The placement school without its courses, in the main slot: MARTIN (discipline MATHS) teaches MATH to 6A and
// 6B together (4 places) and to 6A alone (2 places); MARTIN and DURAND (no discipline) teach FRA to 6B together
// (2 places), weighted 1.5.
class FicheAffichageServicesTest : public vok::test::EcolePlacement {
protected:
    FicheAffichageServicesTest() : EcolePlacement(0) { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        reglages = ReglagesServices();
        reglagesAff = AffService::ReglagesAffService();
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        ASSERT_TRUE(ModifierDisciplineProfesseur(prof1, XiNumeroCourant(cadre::Handle(TableDiscipline))));
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FRA", "Français"));
        const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        if (!ChercherPonderationDeValeur(1.5, 1))
            ASSERT_TRUE(CreerPonderation(1.5, 1, false));
        ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
        commun = CoursDe(4, {{GProf, prof1}, {GClasse, classe1}, {GClasse, classe2}}, maths);
        seul = CoursDe(2, {{GProf, prof1}, {GClasse, classe1}}, maths);
        coEnseigne = CoursDe(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}}, francais, ponderation);
        ToutDansLaPeriode();
        chargee = std::make_unique<vok::test::BaseMarqueeChargee>(0);
        CreerDictionnairesServices();
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
    }
    void TearDown() override
    {
        affichage.reset();
        LibererFicheCours();
        ViderSelectionGenre(7);
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
        LibererTableServices();
        CreerDictionnairesServices();
        ReglagesServices() = reglages;
        AffService::ReglagesAffService() = reglagesAff;
        chargee.reset();
        EcolePlacement::TearDown();
    }

    static uint32_t CoursDe(uint32_t places, std::initializer_list<RessourceCours> ressources, uint32_t matiere,
                            uint32_t ponderation = 0)
    {
        const uint32_t cours = Cours(places, ressources);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        c->Ponderation = ponderation;
        EXPECT_TRUE(XiModifier(c));
        return cours;
    }

    template <class F>
    F* Ouvrir(const char* onglet)
    {
        affichage.reset();
        affichage = std::make_unique<vok::test::AffichageDeTest>("SERV", onglet, "LISTE");
        QApplication::processEvents();
        return dynamic_cast<F*>(affichage->Fiche());
    }
    TFicheAffichageServiceClasse* OuvrirClasses() { return Ouvrir<TFicheAffichageServiceClasse>("CLA"); }
    TFicheAffichageServiceProfesseur* OuvrirProfesseurs() { return Ouvrir<TFicheAffichageServiceProfesseur>("DISCIPLINE"); }

    // The kinds of the shown rows, in order.
    static std::vector<GenreLigneService> Genres(const TFicheAffichageServices& f)
    {
        std::vector<GenreLigneService> genres;
        for (int32_t r = 1; r <= f.ListeServices->RowCount() - f.ListeServices->Liste()->FixedRows(); ++r)
            genres.push_back(AffService::GenreDeLigne(*LigneService(TFicheAffichageServices::LigneDeRang(uint32_t(r)))));
        return genres;
    }
    // The data row of the first shown line of the course (on the resource of that rank when given).
    static uint32_t RangDuCours(uint32_t cours, size_t occurrence = 0)
    {
        for (uint32_t r = 1; r <= NombreLignesServicesVisibles(); ++r)
            if (LigneService(TFicheAffichageServices::LigneDeRang(r))->Cours == cours && occurrence-- == 0)
                return r;
        return 0;
    }
    static uint32_t RangDuGenre(GenreLigneService genre)
    {
        for (uint32_t r = 1; r <= NombreLignesServicesVisibles(); ++r)
            if (AffService::GenreDeLigne(*LigneService(TFicheAffichageServices::LigneDeRang(r))) == genre)
                return r;
        return 0;
    }
    static void Niveau(TFicheAffichageServices& f, int32_t niveau)
    {
        f.ListeServices->SetNiveauCourant(niveau);
        f.BoutonDeploiementClick();
    }
    static void Selectionner(TFicheAffichageServices& f, const std::vector<uint32_t>& rangs)
    {
        f.ListeServices->ViderSelection();
        for (uint32_t r : rangs)
            f.ListeServices->SelectionnerLigne(r);
        f.AppliquerSelectionServices();
    }
    static int32_t Selectionnees(const TFicheAffichageServices& f) { return f.ListeServices->NombreLignesSelectionnees(); }

    TReglagesServices reglages;
    AffService::TReglagesAffService reglagesAff;
    uint32_t commun = 0, seul = 0, coEnseigne = 0, ponderation = 0;
    std::unique_ptr<vok::test::BaseMarqueeChargee> chargee;
    std::unique_ptr<vok::test::AffichageDeTest> affichage;
};

// Depth 1 shows the class totals only, 2 adds the subject totals, 3 every course row; the depth outlives the
// display.
TEST_F(FicheAffichageServicesTest, TheClassDepthShowsTotalsThenSubjectsThenCourses)
{
    ReglagesServices().NiveauDetailClasse = 1;
    TFicheAffichageServiceClasse* f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    using G = GenreLigneService;
    EXPECT_EQ(Genres(*f), (std::vector<G>{G::Ressource, G::Ressource}));
    Niveau(*f, 2);
    EXPECT_EQ(Genres(*f), (std::vector<G>{G::Ressource, G::Matiere, G::Ressource, G::Matiere, G::Matiere}));
    Niveau(*f, 3);
    // 6A: MATH with two courses; 6B: FRA with one, MATH with one.
    EXPECT_EQ(Genres(*f), (std::vector<G>{G::Ressource, G::Matiere, G::Detail, G::Detail, G::Ressource, G::Matiere,
                                          G::Detail, G::Matiere, G::Detail}));
    f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeServices->NiveauCourant(), 3);
    EXPECT_EQ(Genres(*f).size(), 9u);
    EXPECT_NE(f->PanelTitreService->Caption().toStdString().find("(tous les cours)"), std::string::npos);
}

// A course row selects every row of its course and shows the course sheet; a subject total among the selection
// hides it; the menu sees the selected services while the display is shown.
TEST_F(FicheAffichageServicesTest, AClassCourseRowSelectsItsCourseAndShowsTheSheet)
{
    ReglagesServices().NiveauDetailClasse = 3;
    TFicheAffichageServiceClasse* f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    const auto& partages = CrochetsDeLEtatDesMenus().ServicesPartagesSelectionnes;
    ASSERT_TRUE(partages);
    EXPECT_FALSE(partages());
    Selectionner(*f, {RangDuCours(commun)});
    EXPECT_EQ(Selectionnees(*f), 2) << "the course's rows of 6A and 6B";
    EXPECT_TRUE(f->ListeServices->Liste()->LigneEstSelectionnee(RangDuCours(commun, 1)));
    EXPECT_TRUE(FicheCoursVisible());
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], commun);
    EXPECT_TRUE(partages());

    Selectionner(*f, {RangDuCours(seul), RangDuGenre(GenreLigneService::Matiere)});
    EXPECT_FALSE(FicheCoursVisible());
    // The subject total of 6A's MATH stands for both its courses.
    const std::vector<uint32_t>& groupes = f->LignesDesGroupes();
    EXPECT_EQ(std::count_if(groupes.begin(), groupes.end(), [](uint32_t n) { return LigneService(n)->Cours != 0; }), 2);

    // A click on a subject total folds its courses and lets the selection go.
    const uint32_t matiere = RangDuGenre(GenreLigneService::Matiere);
    f->CliquerLigneService(int32_t(matiere) + f->ListeServices->Liste()->FixedRows() - 1);
    EXPECT_EQ(Genres(*f).size(), 7u);
    EXPECT_EQ(Selectionnees(*f), 0);
    affichage.reset();
    EXPECT_FALSE(partages());
}

// Without modalities in use the modality column and its title go, the titles still matching the columns; a
// column moved is where it was moved at the next visit.
TEST_F(FicheAffichageServicesTest, TheClassColumnsFollowTheModalitiesAndKeepTheirPlace)
{
    for (const bool modalites : {true, false}) {
        GardeValeur<bool> garde(GestionModalites(), modalites);
        TFicheAffichageServiceClasse* f = OuvrirClasses();
        ASSERT_NE(f, nullptr);
        TQxSkinListe& l = *f->ListeServices;
        EXPECT_EQ(l.IndiceColonne("ColServiceClasseMod") > 0, modalites);
        ASSERT_EQ(f->TitresColonnes().size(), size_t(l.NombreColonnes()));
        EXPECT_EQ(f->TitresColonnes()[size_t(l.IndiceColonne("ColServiceClasseAlt") - 1)], "Alt.");
    }
    TFicheAffichageServiceClasse* f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(TableColonnes(), nullptr);
    const int32_t avant = f->ListeServices->PositionColonneNommee("ColServiceClasseAlt");
    ASSERT_GT(avant, 1);
    const std::string premiere = f->ListeServices->NomColonneVisible(1);
    f->ListeServices->DeplacerColonne("ColServiceClasseAlt", 1);
    f->ListeServices->OnColumnMoved(f->ListeServices, avant, 1);
    f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeServices->NomColonneVisible(1), "ColServiceClasseAlt");
    // Put back for the other tests.
    f->ListeServices->DeplacerColonne("ColServiceClasseAlt", avant);
    f->ListeServices->OnColumnMoved(f->ListeServices, 1, avant);
    EXPECT_EQ(f->ListeServices->NomColonneVisible(1), premiere);
}

// Level 2 shows the disciplines and teachers only, and is kept; the TRMD column is absent without a forecast
// structure discipline, in the table and its totals.
TEST_F(FicheAffichageServicesTest, TheTeacherLevelIsKeptAndTheTrmdColumnNeedsAStructureDiscipline)
{
    ReglagesServices().NiveauDetailProfesseur = 4;
    TFicheAffichageServiceProfesseur* f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    Niveau(*f, 2);
    using G = GenreLigneService;
    const std::vector<G> genres = Genres(*f);
    ASSERT_FALSE(genres.empty());
    for (G g : genres)
        EXPECT_TRUE(g == G::Discipline || g == G::Ressource);
    EXPECT_EQ(std::count(genres.begin(), genres.end(), G::Ressource), 2) << "MARTIN and DURAND";
    f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeServices->NiveauCourant(), 2);
    EXPECT_EQ(Genres(*f), genres);

    EXPECT_FALSE(AvecBesoinsTRMD());
    EXPECT_LT(f->ListeServices->IndiceColonne("17"), 1);
    EXPECT_LT(f->ListeTotaux->IndiceColonne("17"), 1);
    EXPECT_GT(f->ListeServices->IndiceColonne("16"), 0);
    EXPECT_EQ(f->TitresColonnes().size(), size_t(f->ListeServices->NombreColonnes()));
}

// Course rows alone show their courses and select the other rows of those courses (the other teacher's); a
// discipline row among them hides the course window. The weighting choice switches column "10" and is kept.
TEST_F(FicheAffichageServicesTest, TeacherCourseRowsShowTheirCoursesAndTheWeightingChoiceSwitchesItsColumn)
{
    ReglagesServices().NiveauDetailProfesseur = 4;
    AffService::ReglagesAffService().ChoixAffichagePonderation = 0;
    TFicheAffichageServiceProfesseur* f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    // The choice lies over the title of column "10".
    EXPECT_FALSE(f->ComboPonderation->isHidden());
    EXPECT_GT(f->ComboPonderation->width(), 0);
    Selectionner(*f, {RangDuCours(coEnseigne)});
    EXPECT_EQ(Selectionnees(*f), 2) << "MARTIN's and DURAND's rows of the co-taught course";
    EXPECT_TRUE(FicheCoursVisible());
    EXPECT_EQ(f->CoursSelectionnes(), std::vector<uint32_t>{coEnseigne});
    Selectionner(*f, {RangDuCours(coEnseigne), RangDuGenre(GenreLigneService::Discipline)});
    EXPECT_FALSE(FicheCoursVisible());

    NumeroLigneServiceCourante() = TFicheAffichageServices::LigneDeRang(RangDuCours(coEnseigne));
    const std::string ecart = AffService::TexteColonneService("FicAffServiceProfesseurAfficheChoixPonderation");
    EXPECT_FALSE(ecart.empty()) << "a weighting of 1.5 gives a gap";
    f->ComboPonderation->setCurrentIndex(1);
    f->ComboPonderationChange(1);
    NumeroLigneServiceCourante() = TFicheAffichageServices::LigneDeRang(RangDuCours(coEnseigne));
    EXPECT_EQ(AffService::TexteColonneService("FicAffServiceProfesseurAfficheChoixPonderation"),
              LibellePonderation(ponderation));
    f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ComboPonderation->currentIndex(), 1);
}

// The banner tells whether only the extracted courses are counted.
TEST_F(FicheAffichageServicesTest, TheBannerTellsTheExtractedCoursesOption)
{
    for (const bool extraits : {false, true}) {
        ReglagesServices().SeulementCoursExtraits = extraits;
        TFicheAffichageServiceProfesseur* f = OuvrirProfesseurs();
        ASSERT_NE(f, nullptr);
        const std::string titre = f->PanelTitreService->Caption().toStdString();
        EXPECT_NE(titre.find(extraits ? "(cours extraits)" : "(tous les cours)"), std::string::npos) << titre;
    }
}

} // namespace test_fiche_affichage_services
