// The display of the courses of the selected resources on the offscreen platform: its columns by tab and by
// periods, the message without selection, the level buttons, the selection into the course context (under
// the wait window when it differs much), deletion, the colours of each kind of row, clicks on totals and the
// consultation mode.

#include "courses/FixtureCommandesCours.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "courses/WinAffCoursDeRessource.h"
#include "courses/ui/FicAffCoursDeRessource.h"
#include "courses/ui/FicheCours.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <memory>

namespace test_fic_aff_cours_de_ressource {

using namespace vok::test;
using GL = TGenreLigneCoursDeRessource;

// Stands for the teacher, class and group list windows (not built yet): each selected element is the
// resource of that number, of the genre the test gives.
class ListeDeTest : public TAffichageListeParDefaut {
public:
    explicit ListeDeTest(uint8_t genre) : FGenre(genre) {}
    bool LocaliserElement(uint32_t element, uint32_t& r1, uint8_t& g1, uint32_t& r2, uint8_t& g2) override
    {
        // A class list element above 1000 is the part (element - 1000).
        const bool partie = FGenre == GenreRessource::Classe && element > 1000;
        // Both ends of the answer are the same resource: in a class list 1007 gives part 7 twice,
        // while 7 gives class 7 twice.
        r1 = r2 = partie ? element - 1000 : element;
        g1 = g2 = partie ? GenreRessource::Partie : FGenre;
        return true;
    }

private:
    uint8_t FGenre;
};

// Each test starts from four courses of one teacher: c1 with the class, c2 with a part of it, and
// a father shared with a second teacher and its son. Afficher selects elements and enters the
// window, Selectionner plays the user on the rows, and RangDe, Colonne and Couleur turn a kind of
// row or a column into a place in the grid. Ranks count the shown rows from 1, so they can go
// stale once a total is collapsed or the display is refreshed.
class FicAffCoursDeRessourceTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // The display itself writes these globals, through its toggle or on entry, so each test is
        // given known values.
        Installer(AfficherPartiesDesClasses, true);
        Installer(AfficherClassesDesParties, true);
        Installer(ListeCoursDeRessourceActive, false);
        // Both hooks read genreAffichage when they are called, not when they are installed, so
        // Afficher changes tab just by setting the field.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genreAffichage; });
        // Stands for the shell: the user is on the tab of the display's genre in the timetable workgroup.
        Installer(CrochetsDesCommandesCours().Situation, [this] {
            TSituationAffichagesCours s;
            s.NumeroGroupe = 3;
            s.Groupe = "VOK";
            s.Onglet = genreAffichage == 2 ? "PROF" : genreAffichage == 5 ? "GROUPE" : "CLA";
            s.Affichage = "COURS";
            s.GenreCourant = genreAffichage;
            s.CoursRessourceCourant = ListeCoursDeRessourceActive;
            return s;
        });
        InfosGenre(2).Affichage = std::make_shared<ListeDeTest>(GenreRessource::Professeur);
        InfosGenre(3).Affichage = std::make_shared<ListeDeTest>(GenreRessource::Classe);
        ASSERT_TRUE(CreerMatiere("MA", "Maths"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FR", "Français"));
        francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        p1 = Professeur("Durand");
        p2 = Professeur("Martin");
        classe = Classe("3A");
        a = Partie("A", classe);
        // In these pairs the first number is the kind of relation passed to Relation, not the
        // genre number used with InfosGenre: a teacher is 0 here and 2 there, a class 2 here and 3
        // there.
        c1 = Avec(CoursDe(0), maths, {{0, p1}, {2, classe}});
        c2 = Avec(CoursDe(0), francais, {{0, p1}, {3, a}});
        // The father carries both teachers and the son only the first, so for p2 the father is the
        // sole course, and it gives no row.
        pere = Avec(CoursDe(0), maths, {{0, p1}, {0, p2}});
        fils = Avec(CoursDe(0), maths, {{0, p1}, {3, a}});
        Famille(pere, fils);
        // The level button test changes these levels, which do not belong to the window, so they
        // are put at 3 both here and in TearDown.
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
    }
    void TearDown() override
    {
        // Leaving comes before destruction, while the window still exists to undo what Entrer set,
        // such as ListeCoursDeRessourceActive.
        if (fiche)
            fiche->Sortir();
        fiche.reset();
        CacherFicheCours();
        LibererTableCoursDeRessource();
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
        for (uint8_t g : {2, 3, 7})
            ViderSelectionGenre(g);
        // The shared table goes back to the default displays; otherwise it would keep this test's
        // ListeDeTest for the tests that follow.
        InfosGenre(2).Affichage = TAffichageListeParDefaut::Instance();
        InfosGenre(3).Affichage = TAffichageListeParDefaut::Instance();
        if (ModeConsultation())
            QuitterModeConsultation();
        FixtureCommandesCours::TearDown();
    }

    uint32_t Avec(uint32_t cours, uint32_t matiere, std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        Changer(cours, [&](TCours& c) {
            c.Matiere = matiere;
            c.Duree = 2;
        });
        for (const auto& [g, r] : ressources)
            Relation(cours, g, r);
        return cours;
    }
    // The display of the genre entered with those elements selected.
    void Afficher(uint8_t genre, std::initializer_list<uint32_t> elements)
    {
        // Set before Entrer, since the hooks answer from this field.
        genreAffichage = genre;
        ViderSelectionGenre(genre);
        for (uint32_t e : elements)
            AjouterDansListeTriee(e, InfosGenre(genre).Selection);
        // A second call in the same test reuses the window and enters it again without leaving it
        // first.
        if (!fiche) {
            fiche = std::make_unique<TFicheAffCoursRessource>();
            fiche->resize(1000, 500);
            fiche->show();
        }
        fiche->Entrer();
        // Lets queued events such as layout and painting run before the test reads sizes or grabs
        // the window.
        QCoreApplication::processEvents();
    }
    TQxSkinListe& Liste() const { return *fiche->ListeCoursRessource(); }
    bool Montree(TColonneCoursDeRessource c) const { return Liste().ColonneEstAffichee(NomColonneCoursDeRessource(c)); }
    int32_t Fixes() const { return Liste().Liste()->FixedRows(); }
    // The rank (from 1) of the first shown row of that kind, 0 when none.
    static uint32_t RangDe(GL genre, uint32_t cours = 0)
    {
        // A rank leads to a row of the table and then to its contents; with cours left at 0 the
        // first row of that kind is enough.
        for (uint32_t rang = 1; rang <= NombreLignesVisibles(); ++rang) {
            TLigneCoursDeRessource l{};
            if (LireLigneCoursDeRessource(LigneCoursDeRessourceAuRang(rang), l) && GenreLigne(l) == genre &&
                (cours == 0 || l.Cours == cours))
                return rang;
        }
        return 0;
    }
    int32_t Colonne(TColonneCoursDeRessource c) const
    {
        // The display position counts from 1 and the grid's columns from 0.
        return Liste().PositionAffichageColonne(Liste().IndiceColonne(NomColonneCoursDeRessource(c))) - 1;
    }
    void Selectionner(const std::vector<uint32_t>& rangs)
    {
        Liste().ViderSelection();
        for (uint32_t r : rangs)
            Liste().SelectionnerLigne(r);
        // Called by hand after all the rows are selected, so that the handler works on the whole
        // selection.
        fiche->ListeCoursRessourceSurSelection();
    }
    std::vector<uint32_t> SelectionListe() const
    {
        std::vector<uint32_t> rangs;
        for (int32_t i = 1; i <= Liste().NombreLignesSelectionnees(); ++i)
            rangs.push_back(Liste().LigneSelectionnee(i));
        return rangs;
    }
    // The colour inside a cell of the grabbed display.
    QColor Couleur(const QImage& image, TColonneCoursDeRessource c, uint32_t rang) const
    {
        // Rank 1 is the first row under the titles: with two title rows, rank 3 is grid row 4.
        const QRect cellule = Liste().Liste()->RectangleCellule(Colonne(c), Fixes() + int32_t(rang) - 1);
        // The cell is given in the viewport's coordinates, while the image shows the whole window.
        const QPoint coin = Liste().Liste()->viewport()->mapTo(fiche.get(), cellule.topLeft());
        return image.pixelColor(coin + QPoint(2, 2));
    }

    uint8_t genreAffichage = 2;
    uint32_t maths = 0, francais = 0, p1 = 0, p2 = 0, classe = 0, a = 0;
    uint32_t c1 = 0, c2 = 0, pere = 0, fils = 0;
    std::unique_ptr<TFicheAffCoursRessource> fiche;
};

TEST_F(FicAffCoursDeRessourceTest, TheDisplayClassIsEnteredAndItsStateAndCoursesReachTheShell)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffCoursRessource"));
    Afficher(2, {p1});
    EXPECT_TRUE(ListeCoursDeRessourceActive);
    EXPECT_EQ(FicheAffCoursRessource(), fiche.get());
    // TearDown leaves the window again, so Sortir has to bear a second call.
    fiche->Sortir();
    EXPECT_FALSE(ListeCoursDeRessourceActive);
    EXPECT_EQ(TableCoursDeRessource(), nullptr) << "the rows are freed on leaving";
}

TEST_F(FicAffCoursDeRessourceTest, WithoutSelectionTheGenresMessageShowsElseTheListUnderTheResourcesName)
{
    Afficher(2, {});
    EXPECT_FALSE(fiche->PanelMessageCoursRessource()->isHidden());
    EXPECT_TRUE(fiche->PanelFenetreCoursRessource()->isHidden());
    EXPECT_EQ(fiche->PanelMessageCoursRessource()->Caption().toStdString(),
              TraduireCle("FicAffCoursDeRessourceSelectionnezUnProf"));
    Afficher(3, {});
    EXPECT_EQ(fiche->PanelMessageCoursRessource()->Caption().toStdString(),
              TraduireCle("FicAffCoursDeRessourceSelectionnezUneClasse"));
    Afficher(2, {p1});
    EXPECT_TRUE(fiche->PanelMessageCoursRessource()->isHidden());
    EXPECT_FALSE(fiche->PanelFenetreCoursRessource()->isHidden());
    EXPECT_TRUE(fiche->TitreCoursRessource()->Caption().contains(QStringLiteral("DURAND"), Qt::CaseInsensitive));
    // Three courses of the teacher (the father adds no row), a subject total each (their other resources
    // differ), the teacher's total.
    EXPECT_EQ(Liste().RowCount() - Fixes(), int32_t(NombreLignesVisibles()));
    EXPECT_EQ(NombreLignesVisibles(), 3u + 3u + 1u);
    // The teacher list refreshes the display with 0 when its selection changes: the rows follow.
    ViderSelectionGenre(2);
    // The selection is changed directly, with no new Entrer, so it is up to Actualiser to bring
    // the new title and rows.
    AjouterDansListeTriee(p2, InfosGenre(2).Selection);
    fiche->Actualiser(0);
    EXPECT_TRUE(fiche->TitreCoursRessource()->Caption().contains(QStringLiteral("MARTIN"), Qt::CaseInsensitive));
    EXPECT_EQ(NombreLignesVisibles(), 0u) << "the second teacher has only the father course";
    EXPECT_EQ(Liste().RowCount(), Fixes());
}

TEST_F(FicAffCoursDeRessourceTest, WithASelectionTheRefreshBringsTheMenusAndWorkgroupsAlong)
{
    int rafraichissements = 0;
    Installer(CrochetsDesAffichages().RafraichirEtatGroupesDeTravail, [&] { ++rafraichissements; });
    Afficher(2, {});
    EXPECT_EQ(rafraichissements, 0) << "nothing shown, nothing to follow";
    Afficher(2, {p1});
    EXPECT_EQ(rafraichissements, 1);
    fiche->Actualiser(0);
    EXPECT_EQ(rafraichissements, 2) << "each refresh of a selection";
    ViderSelectionGenre(2);
    fiche->Actualiser(0);
    // With the selection empty again the count stays at 2: a refresh that shows only the message
    // does not notify.
    EXPECT_EQ(rafraichissements, 2);
}

TEST_F(FicAffCoursDeRessourceTest, ColumnsFollowTheTabAndThePeriods)
{
    // Several periods and the full year: the relation's periods, the cumulated columns, two title rows.
    Afficher(2, {p1});
    EXPECT_EQ(Liste().NombreColonnes(), int32_t(NombreColonnesCoursDeRessource));
    for (auto c : {TColonneCoursDeRessource::DomaineRelation, TColonneCoursDeRessource::CumulDomaineDureeAlternee,
                   TColonneCoursDeRessource::Ponderation, TColonneCoursDeRessource::DureePonderee,
                   TColonneCoursDeRessource::CumulDureePonderee})
        EXPECT_TRUE(Montree(c)) << NomColonneCoursDeRessource(c);
    EXPECT_EQ(Fixes(), 2);
    EXPECT_EQ(fiche->ConseilTitre(Colonne(TColonneCoursDeRessource::DureeAlternee), 0), "");
    // The hint joins two texts, the meaning of the figure and the period it covers. For the full
    // year the second is a fixed label; with T2 active, further down, it ends in the period's
    // name, (T2).
    EXPECT_EQ(fiche->ConseilTitre(Colonne(TColonneCoursDeRessource::CumulDomaineDureeAlternee), 1),
              TraduireCle("FicAffCoursDeRessourceHintOccCumulee") + " " + TraduireCle("FicAffCoursDeRessourceAnneeComplete"));
    // A shorter period: no relation's periods, already without a selection (the shell sizes the list beside
    // the display by the width it needs); the weighting only on the teacher tab.
    Activer(t2);
    Afficher(2, {});
    EXPECT_FALSE(Montree(TColonneCoursDeRessource::DomaineRelation));
    Afficher(3, {classe});
    EXPECT_FALSE(Montree(TColonneCoursDeRessource::DomaineRelation));
    EXPECT_TRUE(Montree(TColonneCoursDeRessource::CumulDomaineDureeAlternee));
    for (auto c : {TColonneCoursDeRessource::Ponderation, TColonneCoursDeRessource::DureePonderee,
                   TColonneCoursDeRessource::CumulDureePonderee})
        EXPECT_FALSE(Montree(c)) << NomColonneCoursDeRessource(c);
    EXPECT_EQ(fiche->ConseilTitre(Colonne(TColonneCoursDeRessource::DureeAlternee), 1),
              TraduireCle("FicAffCoursDeRessourceHintOccMoyenne") + " " +
                  TraduireCle("FicAffCoursDeRessourceLaPeriodeActive") + " (T2)");
}

TEST_F(FicAffCoursDeRessourceTest, LevelButtonsAreOneToFourOnTheClassTabAndOneToThreeElsewhere)
{
    Afficher(3, {classe});
    EXPECT_EQ(Liste().NombreNiveaux(), 4);
    EXPECT_EQ(Liste().NiveauCourant(), 4) << "level 3 stored, button 4";
    // Buttons are indexed from 0 in the reverse order of their labels, so the label is the number
    // of buttons minus the index: 4 - 3 and 3 - 2 both give 1. The level behind label 1 differs by
    // tab: 0 for classes, whose labels are the level plus one, and 1 for teachers, whose labels
    // are the level itself.
    Liste().CliquerBoutonNiveau(3); // the button labelled 1
    EXPECT_EQ(NiveauCoursDeRessource(GenreRessource::Classe), 0);
    EXPECT_EQ(Liste().RowCount() - Fixes(), 1) << "level 0: the class total alone";
    EXPECT_NE(RangDe(GL::TotalClasse), 0u);
    Afficher(2, {p1});
    EXPECT_EQ(Liste().NombreNiveaux(), 3);
    Liste().CliquerBoutonNiveau(2); // the button labelled 1
    EXPECT_EQ(NiveauCoursDeRessource(GenreRessource::Professeur), 1);
    EXPECT_EQ(RangDe(GL::Cours), 0u);
    EXPECT_EQ(RangDe(GL::TotalMatiere), 0u);
    EXPECT_NE(RangDe(GL::TotalRessource), 0u);
}

TEST_F(FicAffCoursDeRessourceTest, SelectedRowsFillTheContextSonsGiveTheirFathersAndTotalsAreLetGo)
{
    Afficher(2, {p1});
    const uint32_t total = RangDe(GL::TotalRessource), rangFils = RangDe(GL::Cours, fils), rangC1 = RangDe(GL::Cours, c1);
    ASSERT_NE(rangFils, 0u);
    Selectionner({total, rangFils, rangC1});
    // The context keeps the son itself, while the course genre's selection just below holds its
    // father in its place; code that reads one for the other would act on a different course.
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{c1, fils}));
    const TListeCardinaux& cours = InfosGenre(7).Selection;
    EXPECT_EQ(std::vector<uint32_t>(cours.Elements, cours.Elements + cours.Nombre), (std::vector<uint32_t>{c1, pere}));
    const std::vector<uint32_t> rangs = SelectionListe();
    EXPECT_EQ(std::count(rangs.begin(), rangs.end(), total), 0) << "a total row is deselected";
    EXPECT_EQ(std::count(rangs.begin(), rangs.end(), rangC1), 1);
    EXPECT_EQ(std::count(rangs.begin(), rangs.end(), rangFils), 1) << "a son selected alone stays selected";
    EXPECT_TRUE(FicheCoursVisible()) << "the course sheet shows the selected courses";
}

TEST_F(FicAffCoursDeRessourceTest, ASelectionFarFromTheContextIsAppliedUnderTheWaitWindow)
{
    // Seventy courses on top of the fixture's, so that at least sixty course rows are shown.
    for (int i = 0; i < 70; ++i)
        Avec(CoursDe(0), francais, {{0, p1}});
    Afficher(2, {p1});
    std::vector<std::string> patiences;
    // The hook has to run travail itself: recording the message alone would leave the selection
    // unapplied.
    Installer(CrochetsDeLaPatience().Executer, [&](const std::string& message, const std::function<void()>& travail) {
        patiences.push_back(message);
        travail();
    });
    std::vector<uint32_t> rangsCours;
    for (uint32_t rang = 1; rang <= NombreLignesVisibles(); ++rang) {
        TLigneCoursDeRessource l{};
        // Rows without a course are left out: a total is deselected by the handler and would spoil
        // the counts below.
        if (LireLigneCoursDeRessource(LigneCoursDeRessourceAuRang(rang), l) && l.Cours != 0)
            rangsCours.push_back(rang);
    }
    ASSERT_GE(rangsCours.size(), 60u);
    for (const auto& [lignes, attente] : {std::pair{size_t(60), true}, std::pair{size_t(40), false}}) {
        // Each case starts from five selected courses, so 60 rows differ by 55 and get the wait
        // window, and 40 rows differ by 35 and do not. The test only places the limit between
        // those two.
        Selectionner({rangsCours.begin(), rangsCours.begin() + 5});
        ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 5u);
        // Going back from 60 rows to 5 is itself a change of 55, so its message must not count for
        // the second case.
        patiences.clear();
        Selectionner({rangsCours.begin(), rangsCours.begin() + std::ptrdiff_t(lignes)});
        EXPECT_EQ(!patiences.empty(), attente) << lignes << " rows";
        if (attente)
            EXPECT_EQ(patiences.front(), TraduireCle("FicAffCoursDeRessourceSelectionEnCours"));
        EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, lignes);
    }
}

TEST_F(FicAffCoursDeRessourceTest, ATotalRowIsNotDeletedACourseRowDeletesTheContextsCourses)
{
    Afficher(2, {p1});
    Liste().ViderSelection();
    // Selected without calling the handler, which would let go of the total row and leave nothing
    // to ask about.
    Liste().SelectionnerLigne(RangDe(GL::TotalMatiere));
    EXPECT_FALSE(fiche->ListeCoursRessourceSurRequeteSuppression());
    Selectionner({RangDe(GL::Cours, c2)});
    ASSERT_TRUE(fiche->ListeCoursRessourceSurRequeteSuppression());
    MessagesEnregistres messages(ResultatMessage::Oui);
    fiche->ListeCoursRessourceSurSuppression();
    EXPECT_FALSE(ChercherCours(c2));
    EXPECT_EQ(RangDe(GL::Cours, c2), 0u);
    EXPECT_NE(RangDe(GL::Cours, c1), 0u);
}

TEST_F(FicAffCoursDeRessourceTest, AClickOnATotalExpandsOrCollapsesAndClearsTheSelection)
{
    Afficher(2, {p1});
    const uint32_t avant = NombreLignesVisibles();
    // Without a selection beforehand, the later check that no row is selected would prove nothing.
    Selectionner({RangDe(GL::Cours, c1)});
    // Used for all three clicks below, so the total must keep its row once its courses are hidden.
    const int32_t ligne = Fixes() + int32_t(RangDe(GL::TotalMatiere)) - 1;
    ASSERT_TRUE(fiche->CliquerCellule(Colonne(TColonneCoursDeRessource::Matiere), ligne));
    EXPECT_LT(NombreLignesVisibles(), avant);
    EXPECT_EQ(Liste().RowCount() - Fixes(), int32_t(NombreLignesVisibles()));
    EXPECT_EQ(Liste().NombreLignesSelectionnees(), 0);
    // The cumulated columns run nothing.
    EXPECT_FALSE(fiche->CliquerCellule(Colonne(TColonneCoursDeRessource::CumulDomaineDureeAlternee), ligne));
    // The same total expands from another column than the one that collapsed it, back to the first
    // number of rows.
    ASSERT_TRUE(fiche->CliquerCellule(Colonne(TColonneCoursDeRessource::DureeAlternee), ligne));
    EXPECT_EQ(NombreLignesVisibles(), avant);
}

TEST_F(FicAffCoursDeRessourceTest, ACourseRowsCellsOpenTheCourseEditorsOnThatCourse)
{
    Afficher(2, {p1});
    const int32_t ligne = Fixes() + int32_t(RangDe(GL::Cours, c2)) - 1;
    // Each editor asks its chooser (cancelled here) about the clicked course, which the context now holds; the
    // alternation's is the settings windows' one, in the shared selection window.
    vok::test::ReponsesSelection utilisateur;
    for (auto c : {TColonneCoursDeRessource::Modalite, TColonneCoursDeRessource::Frequence,
                   TColonneCoursDeRessource::DureeNette, TColonneCoursDeRessource::Alternance}) {
        // demandes starts empty for each editor while utilisateur.Places keeps growing, hence the
        // count taken before the click; the sum says that one chooser opened, whichever of the two
        // kinds it is.
        demandes.clear();
        const size_t vues = utilisateur.Places.size();
        EXPECT_TRUE(fiche->CliquerCellule(Colonne(c), ligne)) << NomColonneCoursDeRessource(c);
        EXPECT_EQ(demandes.size() + utilisateur.Places.size() - vues, 1u) << NomColonneCoursDeRessource(c);
        EXPECT_EQ(Selection(), (std::vector<uint32_t>{c2}));
    }
    EXPECT_EQ(utilisateur.Places.size(), 1u);
    EXPECT_TRUE(demandes.front().Lignes.size() > 0);
    // The subject and the other resources open nothing on a course row.
    demandes.clear();
    EXPECT_FALSE(fiche->CliquerCellule(Colonne(TColonneCoursDeRessource::Matiere), ligne));
    EXPECT_TRUE(demandes.empty());
}

TEST_F(FicAffCoursDeRessourceTest, EachKindOfRowTakesItsSkinColours)
{
    Activer(t2);
    Afficher(3, {classe});
    // No row may be selected in the capture, since the colours checked are those of unselected
    // rows.
    Liste().ViderSelection();
    const QImage image = Capturer(*fiche, QStringLiteral("cours-de-ressource"));
    const TJeuxCouleurs& jeu = Liste().JeuCouleurs();
    const auto entree = [&](size_t i) { return QCouleur(jeu.Couleurs[i]); };
    using C = TColonneCoursDeRessource;
    // The skin's entry goes with the kind of row: 5 for the class total, 4 for a resource total, 2
    // for a subject total. The last one has it in its subject column but takes entry 1 in its main
    // resource column, the entry a course row has under its subject; a course's duration is on
    // white.
    EXPECT_EQ(Couleur(image, C::Matiere, RangDe(GL::TotalClasse)), entree(5));
    EXPECT_EQ(Couleur(image, C::Matiere, RangDe(GL::TotalRessource)), entree(4));
    EXPECT_EQ(Couleur(image, C::RessourcePrincipale, RangDe(GL::TotalRessource)), entree(4));
    EXPECT_EQ(Couleur(image, C::Matiere, RangDe(GL::TotalMatiere)), entree(2));
    EXPECT_EQ(Couleur(image, C::RessourcePrincipale, RangDe(GL::TotalMatiere)), entree(1));
    EXPECT_EQ(Couleur(image, C::Matiere, RangDe(GL::Cours, c1)), entree(1));
    EXPECT_EQ(Couleur(image, C::DureeAlternee, RangDe(GL::Cours, c1)), QColor(Qt::white));
    // The class total's text is white and runs from the first column into the next ones.
    const QRect cellule = Liste().Liste()->RectangleCellule(Colonne(C::RessourcePrincipale), Fixes() + int32_t(RangDe(GL::TotalClasse)) - 1);
    // The whole cell in the coordinates of the grabbed window; the text must leave ink on the
    // row's own colour, entry 5.
    const QRect zone(Liste().Liste()->viewport()->mapTo(fiche.get(), cellule.topLeft()), cellule.size());
    EXPECT_FALSE(EtendueEncre(image, entree(5), zone).isEmpty());
}

TEST_F(FicAffCoursDeRessourceTest, TheBannersToggleShowsOrHidesThePartsOfTheSelectedClass)
{
    Installer(EtatAffRessource().ClassesAvecParties, true);
    Afficher(3, {classe});
    ASSERT_TRUE(fiche->TitreCoursRessource()->BasculeCours());
    EXPECT_FALSE(fiche->TitreCoursRessource()->AfficherCoursSelection());
    // c2 is tied to the class only through part a, and c1 to the class itself, so each shows
    // whether one side of the relationship is displayed.
    ASSERT_NE(RangDe(GL::Cours, c2), 0u) << "the part's course comes with its class";
    fiche->AfficherParenteOnClick();
    EXPECT_FALSE(AfficherPartiesDesClasses);
    // The banner's state is the reverse of the flag: false while the parts are shown, true once
    // they are hidden.
    EXPECT_TRUE(fiche->TitreCoursRessource()->AfficherCoursSelection());
    EXPECT_EQ(RangDe(GL::Cours, c2), 0u);
    EXPECT_NE(RangDe(GL::Cours, c1), 0u);
    // A part selected alone: the toggle hides its class.
    Afficher(3, {1000 + a});
    EXPECT_NE(RangDe(GL::Cours, c1), 0u);
    fiche->AfficherParenteOnClick();
    // The selected element decides which flag the toggle turns: the parts' for a class, the
    // classes' for a part. AfficherPartiesDesClasses is still false from the first half.
    EXPECT_FALSE(AfficherClassesDesParties);
    EXPECT_EQ(RangDe(GL::Cours, c1), 0u);
    EXPECT_NE(RangDe(GL::Cours, c2), 0u);
}

TEST_F(FicAffCoursDeRessourceTest, InConsultationNothingIsEditedNorDeleted)
{
    // The mode is entered before the display; TearDown leaves it, even if an assertion stops the
    // test.
    EntrerModeConsultation();
    Afficher(2, {p1});
    Selectionner({RangDe(GL::Cours, c1)});
    EXPECT_FALSE(fiche->ListeCoursRessourceSurRequeteSuppression());
    EXPECT_EQ(Liste().Liste()->VokOptions() & AvecModification, 0);
    const int32_t ligne = Fixes() + int32_t(RangDe(GL::Cours, c1)) - 1;
    EXPECT_FALSE(fiche->CliquerCellule(Colonne(TColonneCoursDeRessource::Ponderation), ligne));
    // Outside consultation this cell opens an editor on a course row, as the test of the course
    // editors shows.
    EXPECT_FALSE(fiche->CliquerCellule(Colonne(TColonneCoursDeRessource::Modalite), ligne));
}

} // namespace test_fic_aff_cours_de_ressource
