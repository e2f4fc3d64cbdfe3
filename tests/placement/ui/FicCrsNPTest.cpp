#include "absences/WinAnnulationCours.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "lists/WinAffClasse.h"
#include "model/courses/WinRubri.h"
#include "placement/ui/FicCrsNP.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcoleCalcul.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <vector>

namespace vok::test {
namespace {

// The calculation school, every course taken out of the extraction as a user would leave it, and the
// timetable window ready to be the main window's current display. The display genre and the current
// display stand for the main window's workgroups, which this test program does not build; the cursor is
// injected.
class FicCrsNPTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            Modifier(cours, [](TCours& c) {
                c.EstExtrait = 0;
                c.ChoixSemaine = 3;
            });
        Installer(RessourceCourante(), TRessourceCourante{});
        ViderContexteCours(ContexteCoursCourant());
    }
    void TearDown() override
    {
        fiche.reset();
        DetacherCoursNonPlaces();
        grille.reset();
        ViderContexteCours(ContexteCoursCourant());
        ModeProgramme = ModesProgramme::Normal;
        EcoleCalcul::TearDown();
    }
    // A window shown without waiting, as the modal one is filled.
    TFicheCrsNonPlaces& Ouvrir(uint8_t genre, uint32_t ressource, bool modale = true)
    {
        fiche.reset();
        fiche = std::make_unique<TFicheCrsNonPlaces>();
        EXPECT_EQ(FicheCoursNonPlaces(), fiche.get());
        fiche->Modale = modale;
        fiche->DefinirRessource(genre, ressource);
        fiche->move(0, 0);
        fiche->show();
        QCoreApplication::processEvents();
        return *fiche;
    }
    // The timetable window as the current display, its first pane on a teacher, away from the list.
    void GrilleCourante(uint32_t prof)
    {
        IndiceZoom = 0;
        grille = std::make_unique<TFicheAffGrilleZoom>();
        grille->setGeometry(900, 0, 700, 500);
        grille->PanelGrilleZoom()->setGeometry(0, 0, 700, 500);
        RessourceCourante() = TRessourceCourante{prof, GProf};
        grille->Entrer();
        grille->show();
        QCoreApplication::processEvents();
    }
    QPoint CentreGrille() const
    {
        QWidget* g = grille->Grille(1)->Grille();
        return g->mapToGlobal(g->rect().center());
    }
    static std::vector<uint32_t> Contexte()
    {
        const TListeCardinaux& l = ContexteCoursCourant().Cours;
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    }
    static bool Extrait(uint32_t cours) { return Lire(cours).EstExtrait != 0; }
    static bool Place(uint32_t cours) { return CoursEstPlace(Lire(cours)); }
    void Selectionner(int32_t ligne)
    {
        fiche->ListeCrsNP()->SelectionnerLigne(uint32_t(ligne));
        fiche->ListeCrsNPSurSelection();
    }

    std::unique_ptr<TFicheCrsNonPlaces> fiche;
    std::unique_ptr<TFicheAffGrilleZoom> grille;
    uint8_t genreAffichage = 2;
    CrochetsFenetreGrilleZoom& c = CrochetsDeFenetreGrilleZoom();
    TInstallationCrochet<decltype(c.GenreAffichage)> FGenre{c.GenreAffichage, [this] { return genreAffichage; }};
    TInstallationCrochet<decltype(c.FicheAffichageCourante)> FFiche{
        c.FicheAffichageCourante, [this]() -> TFormAffichageVOK* { return grille.get(); }};
    MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(FicCrsNPTest, TheListHoldsTheUnplacedCoursesOfTheResourceButNoSon)
{
    // The second teacher: the course of a group and the father of the complex course; not its son.
    Ouvrir(GProf, prof2);
    EXPECT_EQ(fiche->CoursListes, (std::vector<uint32_t>{c3, pere}));
    EXPECT_EQ(fiche->ListeCrsNP()->RowCount(), 3);
    EXPECT_TRUE(fiche->Caption().startsWith(QString::fromStdString(TraduireCle("FicCrsNPCoursNonPlaces")) + " "));
    EXPECT_TRUE(fiche->Caption().contains("DURAND")) << fiche->Caption().toStdString();
    EXPECT_TRUE(fiche->BtnCalculer()->isEnabled());
    EXPECT_TRUE(fiche->BtnFermer()->isEnabled());
    EXPECT_FALSE(fiche->BtnArreter()->isEnabled());
    EXPECT_FALSE(fiche->BtnManuel()->isEnabled());
    Selectionner(1);
    EXPECT_TRUE(fiche->BtnManuel()->isEnabled());
    Capturer(*fiche, QStringLiteral("cours-non-places"));
    EXPECT_NE(fiche->TexteFantome(1).find(" -- DURAND -- "), std::string::npos) << fiche->TexteFantome(1);

    // Every course of the room is placed; no resource at all.
    Ouvrir(GSalle, salle1);
    EXPECT_TRUE(fiche->CoursListes.empty());
    EXPECT_FALSE(fiche->BtnCalculer()->isEnabled());
    Ouvrir(GProf, 0);
    EXPECT_TRUE(fiche->Caption().endsWith(" ??"));
    EXPECT_EQ(fiche->ListeCrsNP()->RowCount(), 1);
    EXPECT_FALSE(fiche->BtnCalculer()->isEnabled());
}

TEST_F(FicCrsNPTest, TheCoursesOfAClassPartsComeWithItUnlessTheClassListShowsThePartsAsRows)
{
    const uint32_t dePartie = Cours(2, {{GProf, prof1}, {GPartie, partie2}});
    Ouvrir(GClasse, classe1);
    EXPECT_EQ(fiche->CoursListes, (std::vector<uint32_t>{c3, pere, dePartie}));
    // The class list shows the parts as rows.
    GardeValeur<bool> deploiement(DeploiementClasses, true);
    fiche->RemplirListe();
    EXPECT_EQ(fiche->CoursListes, (std::vector<uint32_t>{c3, pere}));
    // A part's own list holds its course.
    fiche->DefinirRessource(GPartie, partie2);
    EXPECT_EQ(fiche->CoursListes, (std::vector<uint32_t>{dePartie}));
}

TEST_F(FicCrsNPTest, WithoutCalendarsThePeriodsColumnIsLeftOutAndTheHeaderKeysShift)
{
    Ouvrir(GProf, prof2);
    EXPECT_FALSE(fiche->ListeCrsNP()->ColonneEstAffichee("2"));
    EXPECT_EQ(fiche->ListeCrsNP()->NomColonneVisible(2), "3");
    struct Cas {
        int32_t Position;
        bool Calendriers;
        const char* Cle;
    };
    for (const Cas& cas : {Cas{0, false, "FicCrsNPDuree"}, Cas{1, false, "FicCrsNPF"}, Cas{2, false, "FicCrsNPPL"},
                           Cas{0, true, "FicCrsNPDuree"}, Cas{1, true, "FicCrsNPP"}, Cas{2, true, "FicCrsNPF"},
                           Cas{3, true, "FicCrsNPPL"}})
        EXPECT_STREQ(TFicheCrsNonPlaces::CleTitreColonne(cas.Position, cas.Calendriers), cas.Cle)
            << cas.Position << " " << cas.Calendriers;
    // Every key of the window has its French text.
    for (const char* cle : {"FicCrsNPDuree", "FicCrsNPP", "FicCrsNPF", "FicCrsNPPL", "FicCrsNPBtnFermer",
                            "FicCrsNPBtnArreter", "FicCrsNPBtnCalculer", "FicCrsNPBtnManuel", "FicCrsNPProfesseurs",
                            "FicCrsNPMatiere", "FicCrsNPRessources", "FicCrsNPSalles", "FicCrsNPCoursNonPlaces",
                            "FicCrsNPConfirmSuppressionAmenagements", "WinConstSuppressionAmenagements",
                            "FicListeCoursHintDuree", "FicListeCoursHintPeriodes", "FicListeCoursHintFrequence",
                            "FicListeCoursHintNbPlacesPossibles"})
        EXPECT_FALSE(TraduireCle(cle).empty()) << cle;
}

TEST_F(FicCrsNPTest, ARunPlacesOnlyTheListedCoursesAndPutsTheExtractionBack)
{
    // Extracted before and not listed: out of the run, extracted again after it. Listed and not extracted:
    // placed, and extracted afterwards.
    Modifier(quinzaine, [](TCours& c) { c.EstExtrait = 1; });
    Ouvrir(GProf, prof2);
    // What the window's gauge shows at each progress of the run.
    std::vector<int32_t> jauge;
    Installer(CrochetsDuCalcul().JaugeCoursNonPlaces,
              [this, &jauge, reel = CrochetsDuCalcul().JaugeCoursNonPlaces](int32_t p) {
                  reel(p);
                  jauge.push_back(fiche->JaugeCalcul()->Value());
              });
    fiche->BtnCalculerClick();
    EXPECT_TRUE(Place(c3));
    EXPECT_TRUE(Place(pere));
    EXPECT_FALSE(Place(quinzaine));
    EXPECT_FALSE(Place(c10));
    EXPECT_TRUE(Extrait(quinzaine));
    EXPECT_TRUE(Extrait(c3));
    EXPECT_TRUE(Extrait(pere));
    EXPECT_FALSE(Extrait(c10));
    EXPECT_EQ(fiche->ExtraitsAvant, (std::vector<uint32_t>{quinzaine}));
    ASSERT_FALSE(jauge.empty());
    EXPECT_EQ(jauge.back(), 100);
    // The run leaves the window idle; nothing is left to place.
    EXPECT_TRUE(fiche->BtnFermer()->isEnabled());
    EXPECT_FALSE(fiche->BtnArreter()->isEnabled());
    EXPECT_FALSE(fiche->BtnCalculer()->isEnabled());
    EXPECT_TRUE(ContextePlacement().Calcul.PasseFinaleAussiLesPlaces);
}

TEST_F(FicCrsNPTest, AStoppedRunStillPutsTheExtractionAndTheFinalPassBack)
{
    Modifier(quinzaine, [](TCours& c) { c.EstExtrait = 1; });
    Ouvrir(GProf, prof2);
    // The stop is pressed at the run's first progress, and confirmed.
    bool arretActif = false;
    Installer(CrochetsDuCalcul().JaugeCoursNonPlaces,
              [this, &arretActif, reel = CrochetsDuCalcul().JaugeCoursNonPlaces](int32_t p) {
        reel(p);
        if (!arretActif) {
            arretActif = fiche->BtnArreter()->isEnabled() && !fiche->BtnFermer()->isEnabled() &&
                         !fiche->BtnCalculer()->isEnabled();
            fiche->BtnArreterClick();
            EXPECT_FALSE(fiche->BtnArreter()->isEnabled());
            EXPECT_FALSE(ContextePlacement().Calcul.PasseFinaleAussiLesPlaces);
        }
    });
    fiche->BtnCalculerClick();
    EXPECT_TRUE(arretActif);
    EXPECT_TRUE(ContextePlacement().Calcul.CalculInterrompu);
    EXPECT_FALSE(Place(c3));
    EXPECT_FALSE(Place(pere));
    EXPECT_TRUE(Extrait(quinzaine));
    EXPECT_TRUE(Extrait(c3));
    EXPECT_TRUE(ContextePlacement().Calcul.PasseFinaleAussiLesPlaces);
    EXPECT_TRUE(fiche->BtnCalculer()->isEnabled());
    EXPECT_TRUE(fiche->BtnFermer()->isEnabled());
    EXPECT_FALSE(fiche->BtnArreter()->isEnabled());
}

TEST_F(FicCrsNPTest, ACourseTakenOutOfTheExtractionBetweenTwoRunsStaysOut)
{
    Modifier(quinzaine, [](TCours& c) { c.EstExtrait = 1; });
    Ouvrir(GProf, prof2);
    fiche->BtnCalculerClick();
    ASSERT_TRUE(Extrait(quinzaine));
    // The user takes it out, and the second teacher's course is unplaced again.
    Modifier(quinzaine, [](TCours& c) { c.EstExtrait = 0; });
    Modifier(c3, [](TCours& c) {
        c.Etat = EtatCours::NonPlace;
        c.Place = NONPLACE();
    });
    fiche->RemplirListe();
    fiche->BtnCalculerClick();
    EXPECT_TRUE(fiche->ExtraitsAvant.size() == 2u);
    EXPECT_FALSE(Extrait(quinzaine));
    EXPECT_FALSE(Place(quinzaine));
}

TEST_F(FicCrsNPTest, ARefusedRemovalOfArrangementsRunsNothing)
{
    // An arrangement in the active period: a course cancelled by hand in week 3.
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Manuelle, TypeDomaineHebdomadaire::DeA(3, 3)));
    Ouvrir(GProf, prof2);
    messages.Repondre({ResultatMessage::Non});
    fiche->BtnCalculerClick();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicCrsNPConfirmSuppressionAmenagements"));
    // The whole year is active: the title takes no period.
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCleFormat("WinConstSuppressionAmenagements", {std::string()}));
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::Manuelle), TypeDomaineHebdomadaire::DeA(3, 3));
    EXPECT_FALSE(Place(c3));
    EXPECT_FALSE(Extrait(c3));
    fiche->BtnCalculerClick();
    EXPECT_TRUE(DomaineAnnulationCours(c1).EstVide());
    EXPECT_TRUE(Place(c3));
}

TEST_F(FicCrsNPTest, AModalRunThatPlacesEveryCourseKeepsItsRowsMakesThemTheContextAndEndsIdle)
{
    GrilleCourante(prof2);
    std::vector<uint32_t> contexte;
    bool fermer = false, arreter = true, calculer = true;
    int32_t lignes = 0;
    const int reponses = RepondreAuxModales([this] { AfficherCoursNonPlaces(GProf, prof2); },
                                            [&](QWidget& modale) {
                                                auto* f = qobject_cast<TFicheCrsNonPlaces*>(&modale);
                                                ASSERT_NE(f, nullptr);
                                                EXPECT_EQ(FicheCoursNonPlaces(), f);
                                                f->BtnCalculerClick();
                                                lignes = f->ListeCrsNP()->RowCount();
                                                fermer = f->BtnFermer()->isEnabled();
                                                arreter = f->BtnArreter()->isEnabled();
                                                calculer = f->BtnCalculer()->isEnabled();
                                                contexte = Contexte();
                                                f->BtnFermerClick();
                                            });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(lignes, 3);
    EXPECT_TRUE(fermer);
    EXPECT_FALSE(arreter);
    EXPECT_FALSE(calculer);
    EXPECT_EQ(contexte, (std::vector<uint32_t>{c3, pere}));
    EXPECT_EQ(FicheCoursNonPlaces(), nullptr);
}

TEST_F(FicCrsNPTest, ARowDroppedOverAZoomGridTakesTheCourseAndInsideTheWindowNothing)
{
    GrilleCourante(prof2);
    Ouvrir(GProf, prof2);
    Selectionner(2);
    // The cursor is shared by the whole program: an earlier test may have left it over a grid.
    QCursor::setPos(fiche->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(fiche->CouleurFantome(), 0x800000u);
    fiche->ListeCrsNPSurSuppression();
    EXPECT_TRUE(Contexte().empty());
    EXPECT_TRUE(fiche->isVisible());
    // Nowhere near a grid either.
    QCursor::setPos(QPoint(5000, 5000));
    fiche->ListeCrsNPSurSuppression();
    EXPECT_TRUE(Contexte().empty());
    QCursor::setPos(CentreGrille());
    EXPECT_EQ(fiche->CouleurFantome(), 0x008000u);
    fiche->ListeCrsNPSurSuppression();
    EXPECT_EQ(Contexte(), (std::vector<uint32_t>{pere}));
    // The modal window closes on the course taken.
    EXPECT_FALSE(fiche->isVisible());
    // Another display than the timetable window: no grid under the cursor.
    grille.reset();
    EXPECT_FALSE(fiche->CurseurSurGrille());
}

TEST_F(FicCrsNPTest, TheEmbeddedPanelFollowsTheCurrentResourceAndTakesTheSelectedCourse)
{
    QTabWidget pages;
    auto* onglet = new QWidget;
    pages.addTab(onglet, QStringLiteral("Cours non placés"));
    pages.resize(700, 300);
    pages.show();
    int remplissages = 0;
    AttacherCoursNonPlaces(onglet);
    TFicheCrsNonPlaces* f = FicheCoursNonPlaces();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(CoursNonPlacesAttache());
    f->ApresRemplissage = [&remplissages](TFicheCrsNonPlaces&) { ++remplissages; };
    EXPECT_EQ(f->PanelPere()->parentWidget(), onglet);
    EXPECT_TRUE(f->PanelPere()->isVisible());
    EXPECT_FALSE(f->BtnFermer()->isVisible());
    EXPECT_FALSE(f->BtnManuel()->isVisible());
    EXPECT_TRUE(f->BtnCalculer()->isVisible());
    EXPECT_EQ(f->PanelPere()->size(), onglet->size());

    // The timetable displays refresh: the panel takes the current resource.
    RessourceCourante() = TRessourceCourante{prof2, GProf};
    CrochetsDePlacementGrille().ActualiserFenetreCoursNonPlaces();
    EXPECT_EQ(f->CoursListes, (std::vector<uint32_t>{c3, pere}));
    EXPECT_EQ(remplissages, 1);
    Capturer(pages, QStringLiteral("cours-non-places-onglet"));
    // A selected row is taken at once.
    f->ListeCrsNP()->SelectionnerLigne(1);
    f->ListeCrsNPSurSelection();
    EXPECT_EQ(Contexte(), (std::vector<uint32_t>{c3}));
    // The next refill selects the context's course again.
    f->RemplirListe();
    EXPECT_EQ(f->ListeCrsNP()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(f->ListeCrsNP()->LigneSelectionnee(1), 1u);
    // The run's progress goes to the gauge.
    CrochetsDuCalcul().JaugeCoursNonPlaces(40);
    EXPECT_EQ(f->JaugeCalcul()->Value(), 40);

    // A second hosting sheet takes the panel away from the first.
    auto* autre = new QWidget;
    pages.addTab(autre, QStringLiteral("Autre"));
    AttacherCoursNonPlaces(autre);
    EXPECT_TRUE(onglet->findChildren<QWidget*>().isEmpty());
    ASSERT_NE(FicheCoursNonPlaces(), nullptr);
    EXPECT_EQ(FicheCoursNonPlaces()->PanelPere()->parentWidget(), autre);
    // The modal window replaces the embedded one.
    RepondreAuxModales([this] { AfficherCoursNonPlaces(GProf, prof2); },
                       [](QWidget& modale) { static_cast<TFicheCrsNonPlaces&>(modale).BtnFermerClick(); });
    EXPECT_TRUE(autre->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(CoursNonPlacesAttache());
    AttacherCoursNonPlaces(onglet);

    DetacherCoursNonPlaces();
    EXPECT_EQ(FicheCoursNonPlaces(), nullptr);
    EXPECT_FALSE(CoursNonPlacesAttache());
    EXPECT_TRUE(onglet->findChildren<QWidget*>().isEmpty());
    // Without a window, refreshing does nothing.
    CrochetsDePlacementGrille().ActualiserFenetreCoursNonPlaces();
    CrochetsDuCalcul().JaugeCoursNonPlaces(50);
}

TEST_F(FicCrsNPTest, ConsultationModeLeavesTheCalculationAndTheManualPlacementDisabled)
{
    ModeProgramme = ModesProgramme::Consultation;
    Ouvrir(GProf, prof2);
    EXPECT_EQ(fiche->CoursListes.size(), 2u);
    EXPECT_FALSE(fiche->BtnCalculer()->isEnabled());
    Selectionner(1);
    EXPECT_FALSE(fiche->BtnManuel()->isEnabled());
    fiche->BtnCalculerClick();
    EXPECT_FALSE(Place(c3));
}

} // namespace
} // namespace vok::test
