#include "controls/skin/QxSkinPanel.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "grid/QxGrille.h"
#include "model/courses/WinRubri.h"
#include "placement/model/ReglesPinceaux.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/ui/FicAffDonneeGrilleVok.h"
#include "placement/ui/PanelContraintesGrille.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vok::test {
namespace test_donnees_grille {

constexpr uint32_t Voeu = CaseAnnuelle::Genre0, Indispo = CaseAnnuelle::Genre2;

// Stands for the list windows, not built yet: element i of a selection is the i-th resource given.
class ListeDeTest : public TAffichageListeParDefaut {
public:
    std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    bool LocaliserElement(uint32_t element, uint32_t& r1, uint8_t& g1, uint32_t& r2, uint8_t& g2) override
    {
        if (element == 0 || element > Ressources.size())
            return false;
        g1 = g2 = Ressources[element - 1].first;
        r1 = r2 = Ressources[element - 1].second;
        return true;
    }
};

// The placement school (the first teacher unavailable at the first two places of Monday, the first class
// wishing the first two of Tuesday), weeks A odd; days of 8 places.
class FicAffDonneeGrilleVokTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ContextePlacement().PeriodeDisponibilites = 2;
        ContextePlacement().Pinceau.Etat = 2;
    }
    void TearDown() override
    {
        fiche.reset();
        ReinitialiserListeCardinaux(ContexteCoursCourant().Cours);
        for (uint8_t g : {uint8_t(2), uint8_t(3), uint8_t(5)}) {
            ViderSelectionGenre(g);
            InfosGenre(g).Affichage = TAffichageListeParDefaut::Instance();
        }
        ModeProgramme = ModesProgramme::Normal;
        ContextePlacement().PeriodeDisponibilites = 2;
        EcolePlacement::TearDown();
    }
    void Afficher(uint8_t genreAffichage, std::vector<std::pair<uint8_t, uint32_t>> ressources)
    {
        auto liste = std::make_shared<ListeDeTest>();
        liste->Ressources = std::move(ressources);
        ViderSelectionGenre(genreAffichage);
        for (uint32_t i = 1; i <= liste->Ressources.size(); ++i)
            AjouterDansListeTriee(i, InfosGenre(genreAffichage).Selection);
        InfosGenre(genreAffichage).Affichage = liste;
        if (fiche == nullptr) {
            fiche = std::make_unique<TFormAffGrilleVok>();
            fiche->resize(800, 600);
            fiche->show();
        }
        fiche->FixerGenreAffichage(genreAffichage);
        fiche->Entrer();
        QCoreApplication::processEvents();
    }
    // The course tab on the courses of the course window's selection.
    void AfficherCours(const std::vector<uint32_t>& cours)
    {
        ReinitialiserListeCardinaux(ContexteCoursCourant().Cours);
        for (uint32_t c : cours)
            AjouterDansListeTriee(c, ContexteCoursCourant().Cours);
        Afficher(7, {});
    }
    // The grid drawn, and the rectangle of a cell (day, place) in it.
    QImage Image(const QString& nom) { return Capturer(*fiche, nom); }
    QRect Case(int32_t jour, int32_t place) const
    {
        TQxCustomGrille& g = *fiche->GrilleVokRessource();
        const QRect r = g.RectangleCellule({jour, place});
        return QRect(g.ZoneDessin()->mapTo(fiche.get(), r.topLeft()), r.size());
    }
    static bool Encre(const QImage& image, const QRect& zone, const QColor& couleur)
    {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (couleur.rgb() & 0xFFFFFF))
                    return true;
        return false;
    }
    // A stroke from one cell (day, place) to another.
    void Peindre(int32_t j1, int32_t p1, int32_t j2, int32_t p2)
    {
        fiche->GrilleVokRessourceSurGrilleMouseDown(j1, p1);
        fiche->GrilleVokRessourceSurGrilleMouseMove(j2, p2);
        fiche->GrilleVokRessourceSurGrilleMouseUp();
    }
    uint32_t Etat(int32_t jour, int32_t place, int32_t moitie) const
    {
        return fiche->Cellule(uint32_t(jour * 8 + place), moitie) & CaseAnnuelle::Drapeaux;
    }

    std::unique_ptr<TFormAffGrilleVok> fiche;
    // Records the re-evaluations asked, then hands them to the real violation manager.
    std::vector<std::pair<uint8_t, std::vector<uint32_t>>> reevaluations;
    decltype(CrochetsPlacement::MajAssouplissementRessources) FMajReelle =
        CrochetsDuPlacement().MajAssouplissementRessources;
    // Records the wait windows asked, then shows them.
    std::vector<std::string> attentes;
    TCrochetPatience FPatienceReelle = CrochetsDeLaPatience().Executer;
    TInstallationCrochet<TCrochetPatience> FPatience{
        CrochetsDeLaPatience().Executer, [this](const std::string& message, const std::function<void()>& travail) {
            attentes.push_back(message);
            if (FPatienceReelle)
                FPatienceReelle(message, travail);
            else
                travail();
        }};
    TInstallationCrochet<decltype(CrochetsPlacement::MajAssouplissementRessources)> FMaj{
        CrochetsDuPlacement().MajAssouplissementRessources,
        [this](uint8_t genre, const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines) {
            reevaluations.emplace_back(genre, ressources);
            if (FMajReelle)
                FMajReelle(genre, ressources, semaines);
        }};
};

// In the working area the grid stands right of the list of its tab: asking all the width offered left the list
// none, and the list panel showed blank. A narrow area keeps what it offers.
TEST_F(FicAffDonneeGrilleVokTest, TheGridLeavesTheListItsShareOfTheWorkingArea)
{
    Afficher(2, {});
    const struct {
        int32_t Zone, Grille;
    } cas[] = {{300, 290}, {600, 465}, {960, 655}, {1270, 845}};
    for (const auto& c : cas) {
        const TypeTailleAffichage tailles = TailleAffichagePour(c.Zone, 700, true);
        int32_t largeur = c.Zone - 10, hauteur = 690;
        fiche->GetTailleNecessaire(tailles, largeur, hauteur);
        EXPECT_EQ(largeur, c.Grille) << c.Zone;
        EXPECT_EQ(hauteur, 690) << c.Zone;
        if (c.Zone >= 580)
            EXPECT_GE(c.Zone - largeur - 10 - 5, 100) << "list of an area of " << c.Zone;
    }
}

TEST_F(FicAffDonneeGrilleVokTest, PressingOnTheBrushStateClearsItOverTheRectangle)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFormAffGrilleVok"));
    Afficher(2, {{GProf, prof1}});
    ASSERT_TRUE(fiche->EditionPermise());
    EXPECT_NE(Etat(0, 0, 0) & Indispo, 0u);
    EXPECT_NE(Etat(0, 1, 1) & Indispo, 0u);
    Capturer(*fiche, QStringLiteral("donnees-grille-professeur"));
    // From the unavailable Monday over free places of Tuesday: everything cleared, nothing set.
    Peindre(0, 0, 1, 1);
    for (int32_t j : {0, 1})
        for (int32_t p : {0, 1})
            for (int32_t m : {0, 1})
                EXPECT_EQ(Etat(j, p, m) & Indispo, 0u) << j << p << m;
    ASSERT_EQ(reevaluations.size(), 1u);
    EXPECT_EQ(reevaluations[0], (std::pair<uint8_t, std::vector<uint32_t>>{GProf, {prof1}}));
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("FicgrvokTraitementEnCours")});
    // From a free cell the brush sets its state, solid over every week.
    Peindre(2, 2, 2, 3);
    EXPECT_EQ(Etat(2, 3, 0), Indispo | CaseAnnuelle::MemesSemaines);
}

TEST_F(FicAffDonneeGrilleVokTest, TheFortnightPaintsItsHalfOnly)
{
    const struct {
        uint8_t Periode;
        bool A, B;
    } cas[] = {{0, true, false}, {1, false, true}, {2, true, true}};
    ContextePlacement().Pinceau.Etat = 0;
    Afficher(2, {{GProf, prof2}});
    int32_t place = 0;
    for (const auto& c : cas) {
        fiche->ChoisirPeriode(c.Periode);
        Peindre(3, place, 3, place);
        EXPECT_EQ((Etat(3, place, 0) & Voeu) != 0, c.A) << int(c.Periode);
        EXPECT_EQ((Etat(3, place, 1) & Voeu) != 0, c.B) << int(c.Periode);
        ++place;
    }
}

TEST_F(FicAffDonneeGrilleVokTest, ADragBackToItsStartWritesNothingAndThePreviewRepaintsTheUnion)
{
    Afficher(2, {{GProf, prof2}});
    fiche->GrilleVokRessourceSurGrilleMouseDown(4, 2);
    fiche->GrilleVokRessourceSurGrilleMouseMove(4, 5);
    // The preview is in memory only, and the repainted cells are those of the rectangle.
    EXPECT_NE(Etat(4, 4, 0) & Indispo, 0u);
    EXPECT_EQ(fiche->DerniereZoneRepeinte(), QRect(QPoint(4, 2), QPoint(4, 5)));
    fiche->GrilleVokRessourceSurGrilleMouseMove(3, 2);
    EXPECT_EQ(fiche->DerniereZoneRepeinte(), QRect(QPoint(3, 2), QPoint(4, 5)));
    EXPECT_EQ(Etat(4, 4, 0) & Indispo, 0u);
    fiche->GrilleVokRessourceSurGrilleMouseMove(4, 2);
    fiche->GrilleVokRessourceSurGrilleMouseUp();
    EXPECT_TRUE(reevaluations.empty());
    EXPECT_EQ(Etat(4, 2, 0) & Indispo, 0u);
}

TEST_F(FicAffDonneeGrilleVokTest, AClassBesideAGroupIsPaintedAloneAndTheGroupTabHidesTheBrushes)
{
    Afficher(3, {{GClasse, classe1}, {GGroupe, groupe}});
    ASSERT_TRUE(fiche->EditionPermise());
    EXPECT_FALSE(fiche->PanelDisposEtPeriode()->isHidden());
    Peindre(4, 6, 4, 7);
    ASSERT_EQ(reevaluations.size(), 1u);
    EXPECT_EQ(reevaluations[0], (std::pair<uint8_t, std::vector<uint32_t>>{GClasse, {classe1}}));
    Afficher(3, {{GClasse, classe1}});
    EXPECT_NE(Etat(4, 7, 0) & Indispo, 0u);
    Afficher(5, {{GGroupe, groupe}});
    EXPECT_FALSE(fiche->EditionPermise());
    EXPECT_TRUE(fiche->PanelDisposEtPeriode()->isHidden());
    EXPECT_EQ(Etat(4, 7, 0) & Indispo, 0u);
    EXPECT_TRUE(fiche->PanelContraintes()->isHidden());
}

TEST_F(FicAffDonneeGrilleVokTest, WithoutAlternationThereIsNoPeriodAndBothHalvesArePainted)
{
    InfosBase().SemainesQ1 = TypeDomaineHebdomadaire::Toutes();
    InfosBase().SemainesQ2 = TypeDomaineHebdomadaire::Vide();
    ContextePlacement().PeriodeDisponibilites = 1;
    Afficher(2, {{GProf, prof2}});
    EXPECT_TRUE(fiche->PanelPeriode()->isHidden());
    EXPECT_EQ(ContextePlacement().PeriodeDisponibilites, 2);
    Peindre(1, 5, 1, 5);
    EXPECT_NE(Etat(1, 5, 0) & Indispo, 0u);
    EXPECT_NE(Etat(1, 5, 1) & Indispo, 0u);
}

TEST_F(FicAffDonneeGrilleVokTest, TheLimitsShowOnTheTeacherAndClassTabsAndConsultationPaintsNothing)
{
    Afficher(2, {{GProf, prof1}});
    EXPECT_FALSE(fiche->PanelContraintes()->isHidden());
    EXPECT_FALSE(fiche->PanelContraintes()->PanelPlagesLibresGaranties->isHidden());
    Afficher(3, {{GClasse, classe1}});
    EXPECT_TRUE(fiche->PanelContraintes()->PanelPlagesLibresGaranties->isHidden());
    Afficher(2, {});
    EXPECT_FALSE(fiche->PanelMessageGrilleVok()->isHidden());
    fiche.reset();
    ModeProgramme = ModesProgramme::Consultation;
    Afficher(2, {{GProf, prof2}});
    EXPECT_FALSE(fiche->EditionPermise());
    EXPECT_FALSE(fiche->PanelContraintes()->isEnabled());
    Peindre(0, 0, 0, 0);
    EXPECT_EQ(Etat(0, 0, 0), 0u);
    EXPECT_TRUE(reevaluations.empty());
}

TEST_F(FicAffDonneeGrilleVokTest, TheCourseTabPaintsTheCourseWindowsCoursesOnBothHalves)
{
    using namespace CaseMasqueCours;
    ContextePlacement().PeriodeDisponibilites = 0;
    AfficherCours({c1, c3});
    ASSERT_TRUE(fiche->EditionPermise());
    EXPECT_EQ(fiche->Cours(), (std::vector<uint32_t>{c1, c3}));
    EXPECT_TRUE(fiche->PanelPeriode()->isHidden());
    EXPECT_TRUE(fiche->PanelContraintes()->isHidden());
    EXPECT_TRUE(fiche->TitreGrilleVok()->Caption().startsWith(QStringLiteral(" 2 cours - ")));
    // Fortnight 1 chosen for the resources: a course is painted over every week all the same.
    Peindre(1, 2, 2, 3);
    EXPECT_TRUE(attentes.empty());
    EXPECT_TRUE(reevaluations.empty());
    for (uint32_t c : {c1, c3}) {
        AfficherCours({c});
        for (int32_t m : {0, 1})
            EXPECT_EQ(Etat(2, 3, m), Indisponible | Pleine) << c << m;
        EXPECT_EQ(Etat(0, 3, 0), Pleine);
    }
    // Pressing on the state clears it; three courses are written under the wait window.
    AfficherCours({c1, c2, c3});
    Peindre(1, 2, 1, 2);
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("FicAffDonneeGrilleVOKTraitementEnCours")});
    EXPECT_EQ(Etat(1, 2, 0), Pleine);
    // Where the three differ the cell is hatched.
    EXPECT_EQ(Etat(2, 2, 1), Indisponible);
}

TEST_F(FicAffDonneeGrilleVokTest, SonCoursesAloneArePaintedNeverAndASonIsLeftBesideItsFather)
{
    using namespace CaseMasqueCours;
    AfficherCours({fils1});
    EXPECT_FALSE(fiche->EditionPermise());
    ContextePlacement().Pinceau.Etat = 0;
    AfficherCours({fils2, c11});
    ASSERT_TRUE(fiche->EditionPermise());
    Peindre(3, 6, 3, 7);
    AfficherCours({c11});
    EXPECT_EQ(Etat(3, 7, 0), CaseMasqueCours::Voeu | Pleine);
    AfficherCours({fils2});
    EXPECT_EQ(Etat(3, 7, 0) & CaseMasqueCours::Voeu, 0u);
    fiche.reset();
    ModeProgramme = ModesProgramme::Consultation;
    AfficherCours({c11});
    EXPECT_FALSE(fiche->EditionPermise());
}

// Ink at chosen points: the course's places framed, the mid-day line, the black lines of a closed half-day.
TEST_F(FicAffDonneeGrilleVokTest, TheGridMarksTheCourseTheMidDayAndTheClosedHalfDays)
{
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 5;
    InfosBase().MatinsFermes[4] = true;
    const QColor noir(Qt::black), miJournee = QCouleur(TColor(CouleurTraitMiJournee()));
    // The mid-day line under the top of the break's place and over its bottom, not in the place before.
    const auto miJourneeTracee = [&](const QImage& vue) {
        const QRect pause = Case(1, 4), avant = Case(1, 3);
        const int32_t milieu = pause.top() + pause.height() / 2;
        EXPECT_TRUE(Encre(vue, QRect(pause.left() + 3, pause.top(), pause.width() - 6, 3), miJournee));
        EXPECT_TRUE(Encre(vue, QRect(pause.left() + 3, milieu, pause.width() - 6, pause.bottom() - milieu), miJournee));
        EXPECT_FALSE(Encre(vue, QRect(avant.left() + 3, avant.top() + 4, avant.width() - 6, avant.height() / 2), miJournee));
    };
    AfficherCours({c1});
    const QImage cours = Image(QStringLiteral("donnees-grille-cours"));
    // c1 runs every week at places 2 and 3 of Monday.
    EXPECT_TRUE(Encre(cours, Case(0, 2).adjusted(2, 2, -2, -2), noir));
    EXPECT_FALSE(Encre(cours, Case(0, 5).adjusted(2, 2, -2, -2), noir));
    EXPECT_TRUE(Encre(cours, Case(4, 1).adjusted(2, 2, -2, -2), noir));
    miJourneeTracee(cours);
    Afficher(2, {{GProf, prof2}});
    const QImage ressource = Image(QStringLiteral("donnees-grille-fermee"));
    miJourneeTracee(ressource);
    // A free place of a resource: blank, but crossed in black in the closed morning of Friday.
    EXPECT_TRUE(Encre(ressource, Case(4, 1).adjusted(2, 2, -2, -2), noir));
    EXPECT_FALSE(Encre(ressource, Case(3, 5).adjusted(2, 2, -2, -2), noir));
}

} // namespace test_donnees_grille
} // namespace vok::test
