// The session grid of the complex course view, offscreen: the complex course of the placement school (its
// father placed at 10, two teachers, a week-A and a week-B session), loaded from its precisions; the view is
// a recorder of what the grid tells it.

#include "grid/GrilleDeTest.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/gfx/Couleurs.h"
#include "courses/ui/WinGComp.h"
#include "datafile/OuvertureBase.h"
#include "grid/CommandesGrille.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/Fusion.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Professeurs.h"
#include "placement/model/Diagnostics.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

class VueEnregistreuse : public INotifiableCoursComplexe {
public:
    void NotifierModification(QObject*, bool reconstruire) override
    {
        journal.push_back(reconstruire ? "modification+" : "modification");
    }
    void NotifierSelectionSeance(QObject*, uint32_t seance) override
    {
        journal.push_back("séance " + std::to_string(seance));
    }
    void RafraichirListeSeance() override { journal.push_back("liste"); }
    std::vector<std::string> journal;
};

class GrilleCoursComplexe : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        Installer(PreferencesUtilisateur().AfficherConfirmations, true);
        Installer(ToutesBasesModifiees, false);
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        Placer(pere, 10, S::Toutes());
        // The main menu's switch, as the shell keeps it.
        Installer(CrochetsDeLaFusion().LireVerificateurActif, [this] { return verificateur; });
        Installer(CrochetsDeLaFusion().FixerVerificateurActif, [this](bool v) {
            verificateur = v;
            etatsVerificateur.push_back(v);
        });
        // The user at the confirmation box with its check box.
        Installer(CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCaseOuAnnuler,
                  [this](const std::string&, const std::string& message, const std::string& libelle, bool& coche) {
                      questions.push_back(message + "|" + libelle + "|" + (coche ? "1" : "0"));
                      if (reponse)
                          coche = !coche;
                      return reponse ? 6 : annulation ? 2 : 7;
                  });
        vue = std::make_unique<QWidget>();
        grille = new TGrilleCoursComplexe(vue.get(), vue.get());
        grille->FixerNotifiable(&enregistreuse);
        Charger(pere);
    }
    void TearDown() override
    {
        delete grille;
        vue.reset();
        precisions.reset();
        EcoleCalcul::TearDown();
    }
    void Charger(uint32_t cours)
    {
        precisions = std::make_unique<TPrecisionsCoursComplexe>(cours, nullptr, S::Toutes());
        grille->ChargerCoursComplexe(*precisions);
        DimensionnerGrille(*grille, grille->ColCount(), grille->RowCount(), 60, 20, grille->VisibleCol(),
                           grille->VisibleRow());
    }
    void Cliquer(uint32_t cours, Qt::KeyboardModifiers etat = Qt::NoModifier)
    {
        grille->SelectionnerSeance(grille->ChercherBlocCours(cours), cours, etat);
    }
    static std::string Cliche()
    {
        std::string r;
        TCours* c = TableCoursCourante();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            EXPECT_TRUE(XiLireArticle(c, cours));
            r.append(reinterpret_cast<const char*>(c), sizeof(TCours));
        }
        return r;
    }

    std::unique_ptr<TDiagnostics> store;
    std::unique_ptr<QWidget> vue;
    std::unique_ptr<TPrecisionsCoursComplexe> precisions;
    TGrilleCoursComplexe* grille = nullptr;
    VueEnregistreuse enregistreuse;
    std::vector<std::string> questions;
    std::vector<bool> etatsVerificateur;
    bool verificateur = true;
    bool reponse = true;
    bool annulation = false;
};

TEST_F(GrilleCoursComplexe, TheCourseGivesOneColumnPerTeacherAndOneRowPerStep)
{
    EXPECT_EQ(grille->ColCount(), 2);
    EXPECT_EQ(grille->RowCount(), 3);
    EXPECT_EQ(grille->CoursPere(), pere);
    // Columns in the teacher index's order (DURAND before MARTIN), starting at the father's place.
    EXPECT_EQ(grille->Journee(0)->Ressource(), prof2);
    EXPECT_EQ(grille->Journee(1)->Ressource(), prof1);
    EXPECT_EQ(grille->Journee(0)->PremierePlace(0), 10u);
    EXPECT_EQ(grille->TitreColonnes().size(), 2u);
    ASSERT_NE(grille->ChercherBlocCours(fils1), nullptr);
    ASSERT_NE(grille->ChercherBlocCours(fils2), nullptr);
    // Each session in its own teacher's column only, also after being taken out and put back.
    grille->PlacerSeancesDansJournees(false);
    grille->PlacerSeancesDansJournees(true);
    EXPECT_EQ(grille->ChercherBlocCours(fils1)->Journee(), static_cast<TObject*>(grille->Journee(1)));
    EXPECT_EQ(grille->ChercherBlocCours(fils2)->Journee(), static_cast<TObject*>(grille->Journee(0)));
    for (int32_t j = 0; j < 2; ++j)
        for (int32_t b = 1; b <= grille->Journee(j)->NombreBlocs(); ++b)
            EXPECT_LE(grille->Journee(j)->Bloc(b)->IndiceCours(j == 0 ? fils1 : fils2), 0) << j;
    // The row titles tell the hours from the father's own place in its day, the last one its end.
    ASSERT_EQ(grille->TitreLignes().size(), 4u);

    // Eight teachers and thirty steps: six columns and 24 rows at a time.
    const uint32_t grand = Cours(30, {{GProf, Professeur("P0")}});
    for (int i = 1; i < 8; ++i)
        ASSERT_TRUE(AjouterRessourceAuCours(grand, Professeur("P" + std::to_string(i)), GProf, S::Toutes()));
    Charger(grand);
    EXPECT_EQ(grille->ColCount(), 8);
    EXPECT_EQ(grille->VisibleCol(), 6);
    EXPECT_EQ(grille->RowCount(), 30);
    EXPECT_EQ(grille->VisibleRow(), 24);
    // Not placed: durations as row titles, columns from place 0, no cell drawn by this grid.
    EXPECT_EQ(grille->Journee(0)->PremierePlace(0), 0u);
    QImage image(60, 20, QImage::Format_RGB32), vide(60, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    vide.fill(Qt::magenta);
    {
        QPainter peintre(&image);
        grille->DessinerCelluleComplexe(peintre, 1, 5, QRect(0, 0, 60, 20));
    }
    EXPECT_EQ(image, vide);
}

TEST_F(GrilleCoursComplexe, ClicksSelectTheSessionAndTellTheView)
{
    Cliquer(fils1);
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{fils1});
    ASSERT_NE(grille->ContexteSeance(), nullptr);
    EXPECT_EQ(grille->ContexteSeance()->Cours.Nombre, 1u);
    // Ctrl on the selected session: none, and the view told of none.
    Cliquer(fils1, Qt::ControlModifier);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    // Ctrl on another: the only one.
    Cliquer(fils2, Qt::ControlModifier);
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{fils2});
    // Outside the blocks: nothing selected, the view not told.
    Cliquer(0);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    EXPECT_EQ(enregistreuse.journal, (std::vector<std::string>{"séance " + std::to_string(fils1), "séance 0",
                                                               "séance " + std::to_string(fils2)}));

    // A locked session shows no selection block on its second click unless locked courses may move; the
    // view is told either way.
    Modifier(fils1, [](TCours& c) { c.Etat = EtatCours::Impose; });
    enregistreuse.journal.clear();
    Cliquer(fils1);
    Cliquer(fils1);
    EXPECT_FALSE(grille->BlocSelection()->EstVisible());
    OptionsCommandesGrille().DeplacementCoursVerrouilles = true;
    Cliquer(fils1);
    EXPECT_TRUE(grille->BlocSelection()->EstVisible());
    EXPECT_EQ(enregistreuse.journal, std::vector<std::string>(3, "séance " + std::to_string(fils1)));
}

TEST_F(GrilleCoursComplexe, AMoveOverABusyResourceIsRefusedAndAConfirmedOneIsTold)
{
    MessagesEnregistres messages;
    Cliquer(fils1);
    Cliquer(fils1);
    ASSERT_TRUE(grille->BlocSelection()->EstVisible());
    // The evaluation found the first teacher busy at 30 (c9).
    ASSERT_TRUE(store->DiagnosticsDesRessourcesALaPlace(InfosBase().SemainesQ1, 30).Contient(DiagOccupe));
    grille->BlocSelection()->Place = 30;
    grille->BlocSelection()->Semaine = PeriodeCours::SemaineA;
    const std::string avant = Cliche();
    enregistreuse.journal.clear();
    grille->DeplacerBloc();
    EXPECT_EQ(Cliche(), avant);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("WinGCompImpossiblePlacerCrs") + "\r\n" + TraduireCle("WinGCompUneRessourceOccupee"));
    EXPECT_TRUE(questions.empty());
    // Past the week's end: ignored.
    grille->BlocSelection()->Place = uint32_t(InfosBase().NombrePlacesParSemaine) - 1;
    grille->DeplacerBloc();
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(Cliche(), avant);
    EXPECT_TRUE(enregistreuse.journal.empty());

    // Yes: moved at the block's place (kept from the father's); the box shows the family-reset option, its
    // state goes to the option and the placement that follows uses it up.
    Installer(ContextePlacement().Placement.ReinitialiserFamilleDeplaces, false);
    grille->BlocSelection()->Place = 11;
    grille->DeplacerBloc();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              TraduireCle("WinGCompCVDeplacementCours") + "|" + TraduireCle("WinGCompReInitialiser") + "|0");
    EXPECT_FALSE(ContextePlacement().Placement.ReinitialiserFamilleDeplaces);
    EXPECT_EQ(Lire(fils1).Place, 1u);
    EXPECT_EQ(enregistreuse.journal, std::vector<std::string>{"modification+"});
    EXPECT_TRUE(ToutesBasesModifiees);
    EXPECT_FALSE(grille->BlocSelection()->EstVisible());

    // A length change, confirmations off: no question; the verifier off meanwhile and back after.
    PreferencesUtilisateur().AfficherConfirmations = false;
    questions.clear();
    Cliquer(fils1);
    Cliquer(fils1);
    ASSERT_TRUE(grille->BlocSelection()->EstVisible());
    grille->BlocSelection()->Duree = 1;
    grille->ChangerDureeBloc();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(Lire(fils1).Duree, 1u);
    EXPECT_EQ(etatsVerificateur, (std::vector<bool>{false, true}));
    EXPECT_TRUE(verificateur);
}

TEST_F(GrilleCoursComplexe, TheMiddayMarkerFollowsTheFathersPlaceInItsDay)
{
    // The father starts inside its day (place 12); row r stands for the day's place (12 + r), not r.
    Placer(pere, 12, S::Toutes());
    Charger(pere);
    const int32_t parJour = std::max(InfosBase().NombrePlacesParJour, 1);
    const int32_t debut = 12 % parJour;
    ASSERT_NE(debut, 0);
    Installer(InfosBase().MiJournee.DebutMiJournee, uint32_t((debut + 1) % parJour));
    Installer(InfosBase().MiJournee.DebutApresMidi, uint32_t((debut + 1) % parJour));
    auto lime = [&](int32_t ligne) {
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter peintre(&image);
            grille->DessinerCelluleComplexe(peintre, 0, ligne, QRect(0, 0, 60, 20));
        }
        return (image.pixel(30, 1) & 0xFFFFFF) == (QCouleur(clLime).rgb() & 0xFFFFFF);
    };
    EXPECT_FALSE(lime(0));
    EXPECT_TRUE(lime(1));
    EXPECT_FALSE(lime(2));
    // The cells take the column's occupancy colour, not the test's background.
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter peintre(&image);
        grille->DessinerCelluleComplexe(peintre, 0, 2, QRect(0, 0, 60, 20));
    }
    EXPECT_NE(image.pixel(30, 10) & 0xFFFFFF, QColor(Qt::magenta).rgb() & 0xFFFFFF);
}

TEST_F(GrilleCoursComplexe, TheWeekLabelsFollowTheGridsWeekMode)
{
    struct Cas {
        uint8_t mode;
        std::vector<std::pair<int, int>> visibles; // position, week
        bool gras;
    };
    const Cas cas[] = {
        {0, {{1, 0}, {2, 0}}, true},
        {2, {{1, 0}, {1, 1}, {2, 0}, {2, 1}}, false},
    };
    for (const Cas& c : cas) {
        grille->FixerAlternanceGrille(c.mode);
        grille->PlacerLibellesSemaines();
        std::vector<std::pair<int, int>> visibles;
        for (int p = 1; p <= 6; ++p)
            for (int s = 0; s <= 1; ++s)
                if (grille->LibelleSemaine(p, s)->isVisibleTo(grille))
                    visibles.emplace_back(p, s);
        EXPECT_EQ(visibles, c.visibles) << int(c.mode);
        QLabel* l = grille->LibelleSemaine(1, 0);
        EXPECT_EQ(l->font().bold(), c.gras);
        EXPECT_EQ(l->width(), c.mode == 2 ? grille->ColWidth() / 2 : grille->ColWidth());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.gras ? QColor(Qt::red) : QColor(Qt::black));
    }
}

} // namespace
} // namespace vok::test

namespace vok::test {
namespace {

// A move answered No leaves the block where it was dropped, Cancel hides it; neither changes the session.
TEST_F(GrilleCoursComplexe, NoAndCancelOnAMoveAreToldApart)
{
    struct Cas {
        bool annuler;
        bool blocVisible;
    };
    for (const Cas& c : {Cas{false, true}, Cas{true, false}}) {
        Cliquer(fils1);
        Cliquer(fils1);
        ASSERT_TRUE(grille->BlocSelection()->EstVisible());
        grille->BlocSelection()->Place = 11;
        const std::string avant = Cliche();
        reponse = false;
        annulation = c.annuler;
        enregistreuse.journal.clear();
        grille->DeplacerBloc();
        EXPECT_EQ(Cliche(), avant) << c.annuler;
        EXPECT_EQ(grille->BlocSelection()->EstVisible(), c.blocVisible) << c.annuler;
        EXPECT_TRUE(enregistreuse.journal.empty()) << c.annuler;
        // The length change hides the block on either answer.
        Cliquer(0);
        Cliquer(fils1);
        Cliquer(fils1);
        grille->BlocSelection()->Duree = 1;
        grille->ChangerDureeBloc();
        EXPECT_FALSE(grille->BlocSelection()->EstVisible()) << c.annuler;
        EXPECT_EQ(Lire(fils1).Duree, 2u);
        Cliquer(0);
    }
}

// The selection block's week sides: a week-A session may become every week only while its teacher is free
// there.
TEST_F(GrilleCoursComplexe, TheSelectionBlocksWeekSidesFollowWhatTheSessionMayBecome)
{
    Cliquer(fils1);
    Cliquer(fils1);
    ASSERT_TRUE(grille->BlocSelection()->EstVisible());
    EXPECT_TRUE(grille->PermissionBasculeDemi(true));
    EXPECT_FALSE(grille->PermissionBasculeDemi(false));
    // The week-B session may become every week from its week-A side only.
    Cliquer(0);
    Cliquer(fils2);
    Cliquer(fils2);
    EXPECT_TRUE(grille->PermissionBasculeDemi(false));
    EXPECT_FALSE(grille->PermissionBasculeDemi(true));
    // The first teacher busy at 11: the week-A session there may no longer become every week.
    const uint32_t occupe = Cours(1, {{GProf, prof1}});
    Placer(occupe, 11, S::Toutes());
    ToutDansLaPeriode();
    Cliquer(0);
    Cliquer(fils1);
    Cliquer(fils1);
    EXPECT_FALSE(grille->PermissionBasculeDemi(true));
}

// A press in a cell no block covers selects no session, as a click outside the blocks does.
TEST_F(GrilleCoursComplexe, APressInAnEmptyCellSelectsNoSession)
{
    Cliquer(fils1);
    ASSERT_EQ(grille->ContexteSeance()->Cours.Nombre, 1u);
    enregistreuse.journal.clear();
    // The last row holds no session (both last two steps).
    const TCoordonneeGrille cellule{0, grille->RowCount() - 1};
    const QPoint p = grille->RectangleCellule(cellule).center();
    QWidget* zone = grille->ZoneDessin();
    ASSERT_EQ(zone->childAt(p), nullptr);
    EnvoyerSouris(zone, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    EnvoyerSouris(zone, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grille->ContexteSeance()->Cours.Nombre, 0u);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    EXPECT_TRUE(enregistreuse.journal.empty());
}

} // namespace
} // namespace vok::test
