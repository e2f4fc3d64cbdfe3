// The course creation and merge window: the marks of the grid (frequency, strokes, colours), the period
// clicks, the Create rule, the row texts, and the validation in creation and merge modes.

#include "courses/FixtureCommandesCours.h"

#include "controls/ImagesApplication.h"
#include "controls/WinAffichage.h"
#include "courses/WinEdite.h"
#include "courses/ui/FicCreat.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

namespace test_fic_creat {

using namespace vok::test;
namespace M = MarqueCreation;

class FicCreatTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        InitialiserContexteCours(ContexteCreation());
        Installer(EtatCreation(), TEtatCreation{});
        Installer(EtatEditionCours(), TEtatEditionCours{});
        EtatCreation().Valeurs[0].assign(size_t(InfosBase().NombrePlacesParSemaine), 0);
        EtatCreation().Valeurs[1].assign(size_t(InfosBase().NombrePlacesParSemaine), 0);
    }
    void TearDown() override
    {
        InitialiserContexteCours(ContexteCreation());
        FixtureCommandesCours::TearDown();
    }
    static uint32_t V(int s, size_t n) { return EtatCreation().Valeurs[s][n]; }
};

TEST_F(FicCreatTest, CreateNeedsExactlyOneSubjectAndAnotherResource)
{
    ContexteCours& c = ContexteCreation();
    EXPECT_FALSE(CreationPermise(c));
    AjouterNoeudContexte(Professeur("DUPONT"), 0, 1, c, GenreNoeud::Professeur);
    EXPECT_FALSE(CreationPermise(c)) << "no subject";
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    EXPECT_TRUE(CreationPermise(c));
    ContexteCours& seul = ContexteCreation();
    InitialiserContexteCours(seul);
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, seul, GenreNoeud::Matiere);
    EXPECT_FALSE(CreationPermise(seul)) << "a subject alone";
}

TEST_F(FicCreatTest, FrequencyMarksTheOtherWeekOfTheFortnight)
{
    AppliquerFrequenceCreation(0); // Q1
    EXPECT_EQ(EtatCreation().ChoixSemaine, 1);
    for (size_t n : {size_t(0), EtatCreation().Valeurs[0].size() - 1}) {
        EXPECT_EQ(V(1, n) & M::HorsQuinzaine, M::HorsQuinzaine);
        EXPECT_EQ(V(0, n) & M::HorsQuinzaine, 0u);
    }
    AppliquerFrequenceCreation(1); // Q2
    EXPECT_EQ(V(0, 3) & M::HorsQuinzaine, M::HorsQuinzaine);
    EXPECT_EQ(V(1, 3) & M::HorsQuinzaine, 0u);
    AppliquerFrequenceCreation(2); // H
    EXPECT_EQ(EtatCreation().ChoixSemaine, 3);
    EXPECT_EQ(V(0, 3) | V(1, 3), 0u);
}

TEST_F(FicCreatTest, AStrokeIsTheRectangleFromThePressedCellRecomputedFromThePress)
{
    const int32_t ppj = std::max(InfosBase().NombrePlacesParJour, 1);
    TTraitCreation trait;
    trait.Appuyer(0, 0, M::Indisponible, ppj);
    EXPECT_FALSE(trait.Efface());
    EXPECT_EQ(trait.Deplacer(0, 0), QRect(0, 0, 1, 1));
    EXPECT_TRUE(trait.Deplacer(0, 0).isNull()) << "a move inside the same cell does nothing";
    // Out to (2, 2), then back to (1, 0): only the rectangle to the current cell stays painted.
    EXPECT_EQ(trait.Deplacer(2, 2), QRect(QPoint(0, 0), QPoint(2, 2)));
    EXPECT_EQ(trait.Deplacer(1, 0), QRect(QPoint(0, 0), QPoint(2, 2))) << "the union of old and new";
    trait.Relacher();
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t p = 0; p < 3; ++p) {
            const size_t n = size_t(j * ppj + p);
            const bool dedans = j <= 1 && p == 0;
            EXPECT_EQ((V(0, n) & M::Indisponible) != 0, dedans) << j << "," << p;
            EXPECT_EQ((V(1, n) & M::Indisponible) != 0, dedans) << j << "," << p;
        }
    // A press on a cell holding the brush erases.
    trait.Appuyer(0, 0, M::Indisponible, ppj);
    EXPECT_TRUE(trait.Efface());
    trait.Deplacer(0, 0);
    trait.Relacher();
    EXPECT_EQ(V(0, 0) & M::Indisponible, 0u);
    EXPECT_NE(V(0, size_t(ppj)) & M::Indisponible, 0u) << "the rest of the first stroke stays";
}

TEST_F(FicCreatTest, CellColoursFollowTheMarksDarkRedFirstAndHatchingInCreationAndMerge)
{
    const struct {
        uint32_t valeur;
        QColor couleur;
    } cas[] = {
        {M::Indisponible, QCouleur(CouleurRouge())},
        {M::Optionnelle, QCouleur(CouleurOrange())},
        {M::Voeu, QCouleur(CouleurVerte())},
        {M::Indisponible | M::HorsQuinzaine, QCouleur(CouleurRougeFoncee())},
        {0x00000005, QColor()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouleursCelluleCreation(c.valeur, 0, 1).Gauche, c.couleur) << std::hex << c.valeur;
    EXPECT_TRUE(CouleursCelluleCreation(0, M::Hachuree, 4).HachureDroite);
    EXPECT_FALSE(CouleursCelluleCreation(0, M::Hachuree, 3).HachureDroite);
}

TEST_F(FicCreatTest, PeriodClicks)
{
    const std::vector<TPeriodeCreation> periodes = {{t1, false}, {t2, false}, {t3, true}};
    const uint32_t annee = 99;
    std::vector<uint32_t> choisies;
    CliquerPeriodeCreation(periodes, 2, annee, choisies);
    EXPECT_TRUE(choisies.empty()) << "a closed period ignores clicks";
    CliquerPeriodeCreation(periodes, 0, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t1}));
    const std::vector<TPeriodeCreation> deux = {{t1, false}, {t2, false}};
    CliquerPeriodeCreation(deux, 1, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t1, t2, annee})) << "the last unchosen one adds the full year";
    CliquerPeriodeCreation(deux, 0, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t2})) << "full year chosen: it and the clicked one go";
    CliquerPeriodeCreation(periodes, -1, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t1, t2})) << "the title chooses every open period";
    choisies.push_back(annee);
    CliquerPeriodeCreation(periodes, -1, annee, choisies);
    EXPECT_TRUE(choisies.empty());
}

TEST_F(FicCreatTest, RowTexts)
{
    EXPECT_EQ(TexteMatiereCreation("MATHS", "Mathématiques"), "MATHS - Mathématiques");
    EXPECT_EQ(TexteMatiereCreation("PHYSIQUE", "X"), "PHYSIQUE X");
    EXPECT_EQ(TexteMatiereCreation("A", std::string(50, 'b')).size(), 39u);
    const auto largeur = [](const std::string& t) { return int32_t(t.size()); };
    EXPECT_EQ(TexteAvecSuffixeCreation("DUPONT", 0, 10, largeur), "DUPONT");
    EXPECT_EQ(TexteAvecSuffixeCreation("DUPONT", 1, 40, largeur), "DUPONT (S) ");
    EXPECT_EQ(TexteAvecSuffixeCreation("DUPONTEL", 4, 13, largeur), "DUPON (N) ");
}

TEST_F(FicCreatTest, OneTeacherSelectedGivesHisSubject)
{
    const uint32_t prof = Professeur("MARTIN");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    TProfesseur* h = static_cast<TProfesseur*>(cadre::Handle(TableProfesseur));
    h->Matiere = MatiereSansNom() + 0;
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(2); });
    TListeCardinaux& selection = InfosGenre(2).Selection;
    ViderSelectionGenre(2);
    AjouterDansListeTrieeSansDoublon(prof, selection);
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    EXPECT_TRUE(PreremplirCreation());
    ViderSelectionGenre(2);
    const ContexteCours& c = ContexteCreation();
    EXPECT_EQ(c.NombreGenre[GenreNoeud::Professeur], 2u);
    EXPECT_NE(ChercherNoeudDeRessource(GenreRessource::Professeur, prof, c.Noeuds), nullptr);
}

TEST_F(FicCreatTest, ThreeCopiesGiveThreeSelectedCourses)
{
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    AjouterNoeudContexte(Professeur("DURAND"), 0, 1, c, GenreNoeud::Professeur);
    c.Duree = 2;
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    EXPECT_EQ(ValiderCreation(S{}, 3, 0), 3);
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant + 3);
    EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, 3u);
    EXPECT_EQ(Lu(ContexteCoursCourant().Cours.Elements[0]).Duree, 2u);
}

TEST_F(FicCreatTest, ARefusedMergeKeepsTheMergedCoursesAndTheSelection)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    Selectionner({a, b});
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    // Classes of two calendars: the course model refuses the new course.
    const uint32_t c1 = Classe("6A"), c2 = Classe("6B");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c1));
    static_cast<TClasse*>(cadre::Handle(TableClasse))->Calendrier = trimestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c2));
    static_cast<TClasse*>(cadre::Handle(TableClasse))->Calendrier = semestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    AjouterNoeudContexte(c1, 0, 1, c, GenreNoeud::Classe);
    AjouterNoeudContexte(c2, 0, 1, c, GenreNoeud::Classe);
    EtatEditionCours().ModeEditionCours = ModeEdition::Fusion;
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    MessagesEnregistres messages;
    EXPECT_EQ(ValiderCreation(S{}, 1, 0), 0);
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant);
    EXPECT_TRUE(ChercherCours(a));
    EXPECT_TRUE(ChercherCours(b));
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    EXPECT_EQ(std::vector<uint32_t>(selection.Elements, selection.Elements + selection.Nombre),
              std::vector<uint32_t>({std::min(a, b), std::max(a, b)}));
}

} // namespace test_fic_creat
