#include "GrilleDeTest.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/base/GraphicPanel.h"
#include "controls/calendar/QxChoixPeriode.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "courses/SelectionCours.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "courses/ui/FicheCours.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/ui/FicMinOp.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "shell/ElementDeMenu.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "controls/menus/MenuContextuel.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "controls/lists/QxSkinListe.h"
#include "courses/ListeCours.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffSalle.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "settings/PreferencesUtilisateur.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vok::test {
namespace {

// The state the grid window keeps for the whole run, put back after each test.
struct EtatFenetreGrilleSauve {
    int32_t Indice = IndiceZoom;
    std::array<uint8_t, 4> Types = TypesGrillesZoom;
    std::array<uint32_t, 4> Ressources = RessourcesGrillesZoom;
    bool Parties = AfficherPartiesDansClasse, Classes = AfficherClasseDansPartie;
    TRessourceCourante Courante = RessourceCourante();
    ~EtatFenetreGrilleSauve()
    {
        IndiceZoom = Indice;
        TypesGrillesZoom = Types;
        RessourcesGrillesZoom = Ressources;
        AfficherPartiesDansClasse = Parties;
        AfficherClasseDansPartie = Classes;
        RessourceCourante() = Courante;
    }
};

// The placement school with hours, and the grid window as the main window's current display. The shell's
// display genre and current form, and the screen width, are the test's.
class FicheAffGrilleZoomTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        // Mornings are places 0 to 3 of a day, afternoons 4 to 7.
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 4;
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, true);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, true);
        }
        IndiceZoom = 0;
        TypesGrillesZoom = {};
        RessourcesGrillesZoom = {};
        // Every teacher, class and room extracted, as the lists of an opened base show them.
        ExtraireProfesseurs(0);
        ExtraireClasses(0);
        ExtraireSalles(0, false);
        groupesDeTravail.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupesDeTravail);
        panneau.resize(1000, 700);
        panneau.show();
        Afficher();
    }
    void TearDown() override
    {
        groupesDeTravail.ChangerAffichage(nullptr, &panneau);
        LibererDiffere();
        FixerGroupesDeTravailVOK(nullptr);
        ViderToutesLesSelections();
        LibererHoraires();
        EcolePlacement::TearDown();
    }
    // Enters the display, and the user clicks the resource's row in the display's list: the list hands its
    // selection to the shell and the grid follows.
    void Entrer(uint8_t genreRessource, uint32_t ressource)
    {
        if (genreAffichage == 7) {
            // The course display takes the resource of the course context, which these tests set as the
            // shell's current resource.
            AjouterDansListeTriee(ressource, InfosGenre(genreAffichage).Selection);
            RessourceCourante() = TRessourceCourante{ressource, genreRessource};
            Afficher();
            return;
        }
        Afficher();
        TQxSkinListe* liste = InfosGenre(genreAffichage).Affichage->Liste();
        ASSERT_NE(liste, nullptr);
        const uint32_t ligne =
            genreAffichage == 6   ? PositionDeSalle(ContenuListeSalles, ressource)
            : genreAffichage == 3 ? PositionElementClasses(ContenuListeClasses, CodeClasse(ressource, 0))
                                  : PositionDuProfesseur(ContenuListeProfesseurs, ressource);
        ASSERT_NE(ligne, 0u);
        liste->CliquerLigne(ligne);
        QCoreApplication::processEvents();
        ASSERT_EQ(RessourceCourante().Numero, ressource);
        ASSERT_EQ(RessourceCourante().Genre, genreRessource);
    }
    // The timetable display of the genre chosen in the main window's tree: the workgroups make a new
    // window, which enters. Its area is fixed for the layout tests.
    void Afficher()
    {
        TAffichageVOK* affichage = AffichageDuGenre(genreAffichage);
        ASSERT_NE(affichage, nullptr);
        groupesDeTravail.ChangerAffichage(affichage, &panneau);
        LibererDiffere();
        fiche = qobject_cast<TFicheAffGrilleZoom*>(groupesDeTravail.FicheAffichageCourante());
        ASSERT_NE(fiche, nullptr);
        QCoreApplication::processEvents();
        fiche->resize(1000, 700);
        fiche->PanelGrilleZoom()->setGeometry(0, 0, 1000, 700);
        QCoreApplication::processEvents();
    }
    // Another display of the tree (the teachers' list): the timetable window leaves, and is freed after the
    // current event.
    void Quitter()
    {
        TGroupeDeTravailVOK* vok = groupesDeTravail.GroupeVOK("VOK");
        TOnglet* onglet = vok != nullptr ? vok->Onglets()->OngletParNom("PROF") : nullptr;
        auto* liste = onglet != nullptr ? dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("LISTE"))
                                        : nullptr;
        ASSERT_NE(liste, nullptr);
        groupesDeTravail.ChangerAffichage(liste, &panneau);
    }
    TAffichageVOK* AffichageDuGenre(uint8_t genre)
    {
        TGroupeDeTravailVOK* vok = groupesDeTravail.GroupeVOK("VOK");
        TCollectionAffichage* onglets = vok != nullptr ? vok->SousObjets() : nullptr;
        for (int32_t o = 0; onglets != nullptr && o < onglets->Nombre(); ++o) {
            TCollectionAffichage* affichages = onglets->Element(o)->SousObjets();
            for (int32_t a = 0; affichages != nullptr && a < affichages->Nombre(); ++a)
                if (auto* d = dynamic_cast<TAffichageVOK*>(affichages->Element(a));
                    d != nullptr && d->ClasseFiche == "TFicheAffGrilleZoom" && d->Genre == genre)
                    return d;
        }
        return nullptr;
    }
    static void LibererDiffere() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void ChoisirVolets(int32_t nombre)
    {
        fiche->ChoixZoom()->setCurrentIndex(nombre - 1);
        fiche->ChoixZoomChange();
        QCoreApplication::processEvents();
    }
    TGrilleZoomAvecLabel& Volet(int32_t i) { return *fiche->Grille(i); }

    EtatFenetreGrilleSauve etat;
    // The genre of the display chosen in the main window's workgroups.
    uint8_t genreAffichage = 2;
    int32_t largeurEcran = 1280;
    TGroupesDeTravailVOK groupesDeTravail;
    // The main window's panel that hosts the current display.
    QWidget panneau;
    TFicheAffGrilleZoom* fiche = nullptr;
    CrochetsFenetreGrilleZoom& c = CrochetsDeFenetreGrilleZoom();
    // The screen width is injected for the narrow-screen refusal.
    TInstallationCrochet<decltype(c.LargeurEcran)> FEcran{c.LargeurEcran, [this] { return largeurEcran; }};
};

TEST_F(FicheAffGrilleZoomTest, TheWindowIsRegisteredByNameAndIsTheSingleInstance)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffGrilleZoom"));
    EXPECT_EQ(FicheAffGrilleZoom(), fiche);
    EXPECT_TRUE(GrilleZoomAffichee());
    EXPECT_TRUE(faits_fenetres::ZoomAffiche());
    // Left for another display and chosen again before the first is freed: the new window replaces it,
    // and the reference goes with the window.
    Quitter();
    EXPECT_FALSE(GrilleZoomAffichee());
    Afficher();
    EXPECT_EQ(FicheAffGrilleZoom(), fiche);
    EXPECT_TRUE(GrilleZoomAffichee());
    groupesDeTravail.ChangerAffichage(nullptr, &panneau);
    fiche = nullptr;
    EXPECT_EQ(FicheAffGrilleZoom(), nullptr);
}

TEST_F(FicheAffGrilleZoomTest, APaneWithoutKindIgnoresAResourceAndNoneEmptiesTheKind)
{
    TGrilleZoomAvecLabel volet(fiche, nullptr);
    volet.AfficherRessource(prof1);
    EXPECT_EQ(volet.Ressource(), 0u);
    EXPECT_EQ(volet.TypeGrille(), TypeGrille::Aucun);
    volet.FixerTypeGrille(TypeGrille::Professeur);
    volet.AfficherRessource(prof1);
    EXPECT_EQ(volet.Ressource(), prof1);
    volet.AfficherRessource(0);
    EXPECT_EQ(volet.TypeGrille(), TypeGrille::Aucun);
    EXPECT_EQ(volet.Ressource(), 0u);
}

TEST_F(FicheAffGrilleZoomTest, TheTitleNamesTheResource)
{
    TGrilleZoomAvecLabel volet(fiche, nullptr);
    struct Cas {
        const char* quoi;
        uint8_t type;
        uint32_t ressource;
        bool direct;
        std::string evenement, attendu;
    };
    for (const Cas& k : {Cas{"professeur", TypeGrille::Professeur, prof1, false, "", "MARTIN"},
                         Cas{"classe", TypeGrille::Classe, classe1, false, "", "6A"},
                         Cas{"salle", TypeGrille::Salle, salle2, false, "", "Gymnase"},
                         Cas{"texte de l'événement", TypeGrille::Classe, classe1, false, "Autre", "Autre"},
                         Cas{"texte direct", TypeGrille::Classe, classe1, true, "Tel quel", "Tel quel"}}) {
        SCOPED_TRACE(k.quoi);
        volet.SurAccederLabelCaption = [&](TGrilleZoomAvecLabel*, bool& direct, std::string& texte) {
            direct = k.direct;
            texte = k.evenement;
        };
        volet.FixerTypeGrille(k.type);
        volet.AfficherRessource(k.ressource);
        EXPECT_EQ(volet.Titre()->Caption().toStdString(), k.direct ? k.attendu : fiche->TitreAffichage(k.attendu, 1, {}));
    }
}

// From a class's timetable to the teachers' tab with no teacher chosen: the pane shows nobody, and its title
// says so instead of naming the class.
TEST_F(FicheAffGrilleZoomTest, TheTitleFollowsTheTabAndFallsBackToTheDisplaysOwnTitle)
{
    genreAffichage = 3;
    Entrer(GClasse, classe1);
    EXPECT_EQ(Volet(1).Ressource(), classe1);
    EXPECT_NE(Volet(1).Titre()->Caption().toStdString().find("6A"), std::string::npos);
    genreAffichage = 2;
    Afficher();
    EXPECT_EQ(Volet(1).Ressource(), 0u);
    EXPECT_EQ(Volet(1).TypeGrille(), TypeGrille::Aucun);
    EXPECT_EQ(Volet(1).Titre()->Caption().toStdString(), fiche->TitreAffichage({}, 0, {}));
}

TEST_F(FicheAffGrilleZoomTest, TheCourseToggleShowsForClassesAndPartsAndFlipsEveryGrid)
{
    TGrilleZoomAvecLabel volet(fiche, nullptr);
    volet.FixerTypeGrille(TypeGrille::Classe);
    volet.AfficherRessource(classe1);
    EXPECT_TRUE(volet.Titre()->BasculeCours());
    EXPECT_FALSE(volet.Titre()->AfficherCoursSelection());
    int rafraichissements = 0;
    TInstallationCrochet actualiser(c.ActualiserAffichages, std::function<void()>([&] { ++rafraichissements; }));
    volet.BasculerCours();
    EXPECT_FALSE(AfficherPartiesDansClasse);
    EXPECT_TRUE(AfficherClasseDansPartie);
    EXPECT_EQ(rafraichissements, 1);
    volet.ActualiserBasculeCours();
    EXPECT_TRUE(volet.Titre()->AfficherCoursSelection());

    // The diagnostic mode hides the toggle and the configuration button.
    volet.FixerConfiguration([] {});
    volet.ActualiserTitre();
    EXPECT_TRUE(volet.Titre()->BoutonConfiguration());
    // The diagnostic shows the shell's current resource.
    RessourceCourante() = TRessourceCourante{classe1, GClasse};
    volet.Grille()->FixerModeDiagnostic(true);
    volet.ActualiserTitre();
    EXPECT_FALSE(volet.Titre()->BasculeCours());
    EXPECT_FALSE(volet.Titre()->BoutonConfiguration());

    // A teacher has no toggle; a student's does nothing.
    volet.Grille()->FixerModeDiagnostic(false);
    volet.FixerTypeGrille(TypeGrille::Professeur);
    volet.AfficherRessource(prof1);
    EXPECT_FALSE(volet.Titre()->BasculeCours());
    volet.FixerTypeGrille(TypeGrille::Eleve);
    volet.AfficherRessource(1);
    volet.BasculerCours();
    EXPECT_FALSE(AfficherPartiesDansClasse);
    EXPECT_EQ(rafraichissements, 1);
}

TEST_F(FicheAffGrilleZoomTest, TheRadioPairsSwitchTheDiagnosticAndOccupationModes)
{
    genreAffichage = 6;
    Entrer(GSalle, salle2);
    TGrilleZoomAvecLabel& v = Volet(1);
    fiche->FixerModeAffichageCoursEnEchec(true);
    EXPECT_TRUE(v.BoutonEmploiDuTemps()->isVisibleTo(&v));
    EXPECT_TRUE(v.BoutonDiagnostic()->isVisibleTo(&v));
    EXPECT_TRUE(v.BoutonEmploiDuTemps()->Checked());
    EXPECT_TRUE(v.Titre()->Caption().isEmpty());
    EXPECT_EQ(v.BoutonEmploiDuTemps()->Caption().toStdString(), "Gymnase - " + TraduireCle("WinGrLabEmploiDuTemps"));
    QTest::mouseClick(v.BoutonDiagnostic(), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_TRUE(fiche->ModeAffichageDiagnosticEchec());
    QTest::mouseClick(v.BoutonEmploiDuTemps(), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_FALSE(fiche->ModeAffichageDiagnosticEchec());
    fiche->FixerModeAffichageCoursEnEchec(false);
    EXPECT_FALSE(v.BoutonDiagnostic()->isVisibleTo(&v));

    fiche->FixerModeAffichageSalleVOKOrOccupation(true);
    EXPECT_TRUE(v.BoutonOccupation()->isVisibleTo(&v));
    QTest::mouseClick(v.BoutonOccupation(), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_TRUE(fiche->ModeAffichageOccupation());
    QTest::mouseClick(v.BoutonEmploiDuTempsSalle(), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_FALSE(fiche->ModeAffichageOccupation());
}

TEST_F(FicheAffGrilleZoomTest, InTheCoursesDisplayASingleFailingCourseShowsTheDiagnosticPair)
{
    genreAffichage = 7;
    Entrer(GClasse, classe1);
    // The course context stands as the first pane's selected courses: c3 is unplaced without a place.
    Volet(1).Grille()->FixerCoursSelectionnes({c3});
    fiche->Actualiser(0);
    EXPECT_TRUE(fiche->ModeAffichageCoursEnEchec());
    EXPECT_TRUE(Volet(1).BoutonDiagnostic()->isVisibleTo(&Volet(1)));
    Volet(1).Grille()->FixerCoursSelectionnes({c1});
    fiche->Actualiser(0);
    EXPECT_FALSE(fiche->ModeAffichageCoursEnEchec());
    EXPECT_FALSE(Volet(1).BoutonDiagnostic()->isVisibleTo(&Volet(1)));

    // The course context chooses the resource pane 1 shows (stands for the course lists, not built yet).
    int choix = 0;
    TInstallationCrochet choisir(c.ChoisirRessourceDuContexte, std::function<void()>([&] {
                                     ++choix;
                                     RessourceCourante() = TRessourceCourante{prof1, GProf};
                                 }));
    fiche->Actualiser(0);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(Volet(1).TypeGrille(), TypeGrille::Professeur);
    EXPECT_EQ(Volet(1).Ressource(), prof1);
}

TEST_F(FicheAffGrilleZoomTest, InTheRoomsDisplayARoomOfSeveralOccurrencesShowsTheOccupationPair)
{
    genreAffichage = 6;
    Entrer(GSalle, salle2);
    EXPECT_TRUE(fiche->ModeAffichageSalleVOKOrOccupation());
    EXPECT_TRUE(Volet(1).BoutonOccupation()->isVisibleTo(&Volet(1)));
    RessourceCourante() = TRessourceCourante{salle1, GSalle};
    fiche->Actualiser(0);
    EXPECT_FALSE(fiche->ModeAffichageSalleVOKOrOccupation());
    EXPECT_FALSE(Volet(1).BoutonOccupation()->isVisibleTo(&Volet(1)));
}

// After a click on a block: the main pane keeps the occupation pair of a room of several occurrences; a
// click in another pane takes the main pane out of the counts mode.
TEST_F(FicheAffGrilleZoomTest, AClickKeepsTheMainPanesModesInStep)
{
    genreAffichage = 6;
    Entrer(GSalle, salle2);
    Volet(1).AfficherBoutonsOccupation(false);
    Volet(1).Grille()->SuivreModesVoletPrincipal();
    EXPECT_TRUE(Volet(1).BoutonOccupation()->isVisibleTo(&Volet(1)));
    Volet(1).AfficherRessource(salle1);
    Volet(1).Grille()->SuivreModesVoletPrincipal();
    EXPECT_FALSE(Volet(1).BoutonOccupation()->isVisibleTo(&Volet(1)));

    genreAffichage = 2;
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    TGrilleZoom& g1 = *Volet(1).Grille();
    TGrilleZoom& g2 = *Volet(2).Grille();
    g1.FixerModeComptes(true);
    // In the main pane itself the mode stays.
    g1.SelectionnerBloc(g1.BlocDuCours(c1), c1, Qt::NoModifier);
    EXPECT_TRUE(g1.ModeComptes());
    ASSERT_NE(g2.BlocDuCours(c1), nullptr);
    g2.SelectionnerBloc(g2.BlocDuCours(c1), c1, Qt::NoModifier);
    EXPECT_FALSE(g1.ModeComptes());
}

// In the courses display a click in the main pane sets the counts mode only when the shared course context
// keeps counters: here for a course without a possible place.
TEST_F(FicheAffGrilleZoomTest, InTheCoursesDisplayTheMainPaneCountsWhenTheCourseContextDoes)
{
    struct Vidage {
        ~Vidage() { ViderContexteCours(ContexteCoursCourant()); }
    } vidage;
    genreAffichage = 7;
    Entrer(GClasse, classe1);
    TGrilleZoom& g1 = *Volet(1).Grille();
    ViderContexteCours(ContexteCoursCourant());
    g1.SuivreModesVoletPrincipal();
    EXPECT_FALSE(g1.ModeComptes());
    RemplirContexteRessourcesCours(c3, true, ContexteCoursCourant(), S::Toutes());
    g1.SuivreModesVoletPrincipal();
    EXPECT_TRUE(g1.ModeComptes());
}

// A course chosen from outside shows the timetable over its weeks: the courses outside them leave every
// grid, the columns take its weeks, and leaving the mode puts everything back.
TEST_F(FicheAffGrilleZoomTest, TheCourseWeeksModeShowsTheTimetableOverTheSelectedCoursesWeeks)
{
    // Two terms, and the second teacher's courses of each.
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerRelationsParDefautDuCalendrier(semestres);
    ASSERT_TRUE(CreerPeriode("Premier semestre", S::DeA(1, 20), semestres));
    ASSERT_TRUE(CreerPeriode("Second semestre", S::DeA(21, 52), semestres));
    const auto coursDe = [this](const S& semaines, uint32_t place) {
        const uint32_t cours = Cours(1, {});
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, cours));
        t->DomainePotentiel = semaines;
        EXPECT_TRUE(XiModifier(t));
        EXPECT_TRUE(AjouterRessourceAuCours(cours, prof2, GProf, semaines));
        EXPECT_TRUE(AjouterRessourceAuCours(cours, classe2, GClasse, semaines));
        Placer(cours, place, semaines);
        return cours;
    };
    const uint32_t automne = coursDe(S::DeA(1, 20), 36);
    const uint32_t printemps = coursDe(S::DeA(21, 52), 37);
    Entrer(GProf, prof2);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe2);
    TGrilleZoom& g1 = *Volet(1).Grille();
    TGrilleZoom& g2 = *Volet(2).Grille();
    ASSERT_EQ(g1.SemainesGrille(), S::Toutes());
    ASSERT_NE(g1.BlocDuCours(printemps), nullptr);
    ASSERT_NE(g2.BlocDuCours(printemps), nullptr);
    int32_t evenements = 0;
    g1.SurModeSemainesCoursChange = [&](QObject*) { ++evenements; };

    g1.SelectionnerCours(automne, S::Toutes());
    ASSERT_TRUE(g1.ModeSemainesCours());
    EXPECT_EQ(evenements, 1);
    EXPECT_EQ(g1.CoursModeSemaines(), automne);
    const S semaines = g1.SemainesModeCours();
    EXPECT_EQ(semaines, SemainesEffectivesCours(automne, S::Toutes(), false, false));
    EXPECT_TRUE((semaines & S::DeA(21, 52)).EstVide());
    // The second term's course leaves every grid; the every-week courses stay; the columns hold the term.
    EXPECT_EQ(g1.CoursRetiresModeSemaines(), std::vector<uint32_t>{printemps});
    EXPECT_TRUE(g1.CoursAjoutesModeSemaines().empty());
    EXPECT_EQ(g1.BlocDuCours(printemps), nullptr);
    EXPECT_EQ(g2.BlocDuCours(printemps), nullptr);
    EXPECT_NE(g1.BlocDuCours(c11), nullptr);
    EXPECT_NE(g1.BlocDuCours(automne), nullptr);
    EXPECT_EQ(g1.Journee(0)->Semaines(), semaines);
    EXPECT_EQ(g2.Journee(0)->Semaines(), S::Toutes());
    EXPECT_EQ(g1.SemainesGrille(), S::Toutes());

    // The swap mode leaves it: the course comes back, the columns take the domain again.
    g1.FixerModePermutation(true);
    EXPECT_FALSE(g1.ModeSemainesCours());
    EXPECT_EQ(evenements, 2);
    EXPECT_NE(g1.BlocDuCours(printemps), nullptr);
    EXPECT_NE(g2.BlocDuCours(printemps), nullptr);
    EXPECT_EQ(g1.Journee(0)->Semaines(), S::Toutes());
    EXPECT_TRUE(g1.CoursRetiresModeSemaines().empty());
    g1.FixerModePermutation(false);

    // A new domain leaves it too.
    g1.SelectionnerCours(automne, S::Toutes());
    ASSERT_TRUE(g1.ModeSemainesCours());
    ASSERT_EQ(g2.BlocDuCours(printemps), nullptr);
    g1.ChangerDomaine(S::DeA(1, 30));
    EXPECT_FALSE(g1.ModeSemainesCours());
    EXPECT_NE(g2.BlocDuCours(printemps), nullptr);
}

TEST_F(FicheAffGrilleZoomTest, TheFooterShowsForClassesAndPartsWhenAWeightMaximumIsSet)
{
    struct Cas {
        uint8_t type;
        uint32_t* ressource;
        int32_t matin;
        bool visible;
    };
    for (const Cas& k : {Cas{TypeGrille::Classe, &classe1, 5, true}, Cas{TypeGrille::Partie, &partie1, 5, true},
                         Cas{TypeGrille::Classe, &classe1, 0, false}, Cas{TypeGrille::Professeur, &prof1, 5, false},
                         Cas{TypeGrille::Salle, &salle1, 5, false}}) {
        SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.matin));
        InfosBase().PoidsPedagogiques = {0, k.matin, 0, 0};
        TGrilleZoomAvecLabel volet(fiche, nullptr);
        volet.resize(500, 300);
        volet.FixerTypeGrille(k.type);
        volet.AfficherRessource(*k.ressource);
        EXPECT_EQ(volet.Pied()->isVisibleTo(&volet), k.visible);
    }
}

TEST_F(FicheAffGrilleZoomTest, FooterCellsStandUnderTheDayColumns)
{
    InfosBase().PoidsPedagogiques = {0, 0, 10, 0};
    genreAffichage = 3;
    Entrer(GClasse, classe1);
    TGrilleZoomAvecLabel& v = Volet(1);
    ASSERT_TRUE(v.Pied()->isVisible());
    TGrilleZoom& g = *v.Grille();
    for (int32_t jour = 0; jour < 7; ++jour) {
        SCOPED_TRACE(jour);
        TGraphicPanel* cellule = v.CellulePied(jour);
        // Five open days: the sixth and seventh cells hide.
        EXPECT_EQ(cellule->isVisibleTo(&v), jour < 5);
        if (jour >= 5)
            continue;
        const QPoint colonne = g.ZoneDessin()->mapTo(&v, g.RectangleCellule({jour, 0}).topLeft());
        EXPECT_EQ(cellule->mapTo(&v, QPoint(0, 0)).x(), colonne.x());
        EXPECT_EQ(cellule->width(), g.ColWidth());
        EXPECT_EQ(cellule->mapTo(&v, QPoint(0, 0)).y(), g.geometry().bottom() + 1);
    }
}

TEST_F(FicheAffGrilleZoomTest, AClassFooterShowsTheDaysWeightsRedOnlyOverANonZeroMaximum)
{
    // Two courses of the first class in a subject of weight 3: two places on Monday morning, one on Thursday
    // afternoon (two places an hour: 3 weighted hours in the morning, 2 in the afternoon).
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationClasseMatiere(classe1, maths, 3));
    for (uint32_t cours : {c1, c9}) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = maths;
        ASSERT_TRUE(XiModifier(t));
    }
    const std::vector<uint32_t> aucun;
    for (auto [jour, m, a, j] : {std::tuple{0, 3u, 0u, 3u}, std::tuple{3, 0u, 2u, 2u}, std::tuple{1, 0u, 0u, 0u}}) {
        const TPoidsJournee p = PoidsPedagogiquesJournee(GClasse, classe1, jour, S::Toutes(), 0, aucun);
        EXPECT_EQ(p.Matin, m) << jour;
        EXPECT_EQ(p.ApresMidi, a) << jour;
        EXPECT_EQ(p.Journee, j) << jour;
    }
    // The selected course counts at its block's place: c9 moved to Monday morning.
    EXPECT_EQ(PoidsPedagogiquesJournee(GPartie, partie1, 0, S::Toutes(), 0, {c9}).Journee, 5u);
    EXPECT_EQ(PoidsPedagogiquesJournee(GProf, prof1, 0, S::Toutes(), 0, aucun).Journee, 0u);

    // Morning maximum 2 (exceeded: red), day maximum 0 (never red), afternoon maximum 5.
    InfosBase().PoidsPedagogiques = {0, 2, 0, 5};
    genreAffichage = 3;
    Entrer(GClasse, classe1);
    TGrilleZoomAvecLabel& v = Volet(1);
    ASSERT_TRUE(v.Pied()->isVisible());
    const QImage image = Capturer(*v.CellulePied(0), "pied-lundi");
    const int32_t tiers = image.width() / 3;
    // Red ink: strong red, little green and blue (the text is smoothed).
    auto rouge = [&](int32_t gauche) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = gauche; x < gauche + tiers; ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() > 180 && p.green() < 90 && p.blue() < 90)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(rouge(0));
    EXPECT_FALSE(rouge(tiers));
    EXPECT_FALSE(rouge(2 * tiers));
    // Each sum has ink in its third: right-aligned, centred, left-aligned.
    const QColor fond = image.pixelColor(0, 0);
    const QRect matin = EtendueEncre(image, fond, QRect(0, 0, tiers, image.height()));
    const QRect jour = EtendueEncre(image, fond, QRect(tiers + 3, 0, tiers - 6, image.height()));
    const QRect apresMidi = EtendueEncre(image, fond, QRect(2 * tiers, 0, tiers, image.height()));
    ASSERT_FALSE(matin.isEmpty());
    ASSERT_FALSE(jour.isEmpty());
    ASSERT_FALSE(apresMidi.isEmpty());
    EXPECT_GT(matin.left(), tiers / 2);
    EXPECT_LT(std::abs(jour.center().x() - (tiers + tiers / 2)), 4);
    EXPECT_LT(apresMidi.right(), 2 * tiers + tiers / 2);
}

TEST_F(FicheAffGrilleZoomTest, LeavingAndComingBackKeepsThePanesWithPerPanePeriodsOff)
{
    Entrer(GProf, prof1);
    ChoisirVolets(3);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    Volet(3).FixerTypeGrille(TypeGrille::Salle);
    Volet(3).AfficherRessource(salle1);
    fiche->SetChoixDomaineDansGrille(true);
    EXPECT_FALSE(fiche->AccepteChoixPeriodes());
    // Another display of the tree is chosen: the window leaves before it is freed.
    Quitter();
    EXPECT_EQ(fiche->Grille(1), nullptr);
    EXPECT_FALSE(fiche->ChoixDomaineDansGrille());
    EXPECT_FALSE(GrilleZoomAffichee());

    // Back to the teachers' timetable: a new window, whose list still selects the teacher.
    Afficher();
    EXPECT_EQ(fiche->ChoixZoom()->currentIndex(), 2);
    EXPECT_FALSE(fiche->ChoixDomaineDansGrille());
    EXPECT_EQ(Volet(1).TypeGrille(), TypeGrille::Professeur);
    EXPECT_EQ(Volet(1).Ressource(), prof1);
    EXPECT_EQ(Volet(2).TypeGrille(), TypeGrille::Classe);
    EXPECT_EQ(Volet(2).Ressource(), classe1);
    EXPECT_EQ(Volet(3).TypeGrille(), TypeGrille::Salle);
    EXPECT_EQ(Volet(3).Ressource(), salle1);
    EXPECT_TRUE(Volet(3).isVisible());
    EXPECT_FALSE(Volet(4).isVisible());
    // The panes' grids are open grids while the display is entered.
    EXPECT_TRUE(GrilleOuverteDeGenre(GrilleOuverte::Volet));
    Quitter();
    EXPECT_FALSE(GrilleOuverteDeGenre(GrilleOuverte::Volet));
}

TEST_F(FicheAffGrilleZoomTest, PanesAreLaidOutFromPaneOne)
{
    Entrer(GProf, prof1);
    const int32_t hB = fiche->BtnCoursNonPlaces()->height();
    for (int32_t volets = 1; volets <= 4; ++volets) {
        SCOPED_TRACE(volets);
        ChoisirVolets(volets);
        // The main window gives the window the width it needs for that many panes.
        const int32_t w = fiche->PanelGrilleZoom()->width(), h = fiche->PanelGrilleZoom()->height();
        const int32_t h1 = h - hB - 5, w1 = w / 2 - 3;
        const std::array<std::array<QRect, 4>, 4> attendus{
            {{QRect(0, 0, w - 3, h1), {}, {}, {}},
             {QRect(0, 0, w1, h1), QRect(w1 + 2, 0, w1, h1), {}, {}},
             {QRect(0, 0, w1, h1), QRect(w1 + 2, 0, w1, h1 / 2), QRect(w1 + 2, h1 / 2 + 2, w1, h1 / 2), {}},
             {QRect(0, 0, w1, h1 / 2), QRect(w1 + 2, 0, w1, h1 / 2), QRect(0, h1 / 2 + 2, w1, h1 / 2),
              QRect(w1 + 2, h1 / 2 + 2, w1, h1 / 2)}}};
        for (int32_t i = 1; i <= 4; ++i) {
            EXPECT_EQ(Volet(i).isVisible(), i <= volets) << i;
            if (i <= volets) {
                EXPECT_EQ(Volet(i).geometry(), attendus[size_t(volets - 1)][size_t(i - 1)]) << i;
            }
        }
    }
}

TEST_F(FicheAffGrilleZoomTest, TheCurrentPaneIsKeptWithThreeOrFourPanesAndResetWithOneOrTwo)
{
    Entrer(GProf, prof1);
    ChoisirVolets(4);
    QTest::mouseClick(&Volet(3), Qt::LeftButton, {}, QPoint(Volet(3).width() - 2, Volet(3).height() - 2));
    EXPECT_EQ(fiche->GrilleCourante(), 3);
    EXPECT_TRUE(Volet(3).Active());
    EXPECT_FALSE(Volet(1).Active());
    fiche->PanelGrilleZoomPreResize();
    EXPECT_EQ(fiche->GrilleCourante(), 3);
    EXPECT_TRUE(Volet(3).Active());
    // The active title is white, the others the shadow colour.
    EXPECT_EQ(Volet(3).Titre()->Color(), clWhite);
    EXPECT_EQ(Volet(2).Titre()->Color(), clBtnShadow);
    ChoisirVolets(3);
    EXPECT_EQ(fiche->GrilleCourante(), 3);
    ChoisirVolets(2);
    EXPECT_EQ(fiche->GrilleCourante(), 1);
    EXPECT_TRUE(Volet(1).Active());
}

TEST_F(FicheAffGrilleZoomTest, RowHeightsFollowThePlacesPerHourAndTheMainWindowHeight)
{
    Entrer(GProf, prof1);
    // Two places an hour in the placement school.
    struct Cas {
        int32_t volets, hauteurFenetre;
        std::array<int32_t, 4> hauteurs;
    };
    for (const Cas& k : {Cas{1, 700, {19, -1, -1, -1}}, Cas{1, 500, {12, -1, -1, -1}}, Cas{2, 700, {19, 19, -1, -1}},
                         Cas{3, 700, {19, 11, 11, -1}}, Cas{3, 500, {12, 10, 10, -1}}, Cas{4, 700, {11, 11, 11, 11}},
                         Cas{4, 500, {10, 10, 10, 10}}}) {
        SCOPED_TRACE(std::to_string(k.volets) + " volets, " + std::to_string(k.hauteurFenetre));
        fiche->resize(1000, k.hauteurFenetre);
        ChoisirVolets(k.volets);
        fiche->AjusterHauteursLignes();
        for (size_t i = 0; i < 4; ++i)
            if (k.hauteurs[i] >= 0) {
                EXPECT_EQ(Volet(int32_t(i + 1)).Grille()->MinRowHeight(), k.hauteurs[i]) << i + 1;
            }
    }
}

TEST_F(FicheAffGrilleZoomTest, ThreeOrFourPanesAreRefusedOnAnEightHundredPixelScreen)
{
    largeurEcran = 800;
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    MessagesEnregistres messages;
    ChoisirVolets(4);
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Textes()[0],
              TraduireCle("FicGZoomAffichageNEstAccessibleQuen") + " " + TraduireCle("FicGZoomEcran1024768"));
    EXPECT_EQ(IndiceZoom, 1);
    EXPECT_EQ(fiche->ChoixZoom()->currentIndex(), 1);
    EXPECT_FALSE(Volet(3).isVisible());
}

TEST_F(FicheAffGrilleZoomTest, ButtonsFollowTheNumberOfPanes)
{
    genreAffichage = 7;
    // The course display lists the courses of the period; the course selection holds one of the first
    // teacher's, who is the current resource.
    struct Vidage {
        ~Vidage() { ViderContexteCours(ContexteCoursCourant()); }
    } vidage;
    ToutDansLaPeriode();
    RestaurerSelectionCours({c1}, &ContexteCoursCourant());
    RessourceCourante() = TRessourceCourante{prof1, GProf};
    Afficher();
    // One pane: no per-pane periods whatever the calendars; unplaced courses and optimisation may show.
    EXPECT_FALSE(fiche->BtnChoisirDomaineDansVOK()->isVisibleTo(fiche->PanelGrilleZoom()));
    EXPECT_TRUE(fiche->BtnCoursNonPlaces()->isVisibleTo(fiche->PanelGrilleZoom()));
    EXPECT_TRUE(fiche->BtnOptimiser()->isVisibleTo(fiche->PanelGrilleZoom()));
    // The first teacher has three placed courses.
    EXPECT_TRUE(fiche->BtnOptimiser()->isEnabled());
    EXPECT_TRUE(fiche->BtnCoursGenants()->isVisibleTo(fiche->PanelGrilleZoom()));
    ChoisirVolets(2);
    EXPECT_FALSE(fiche->BtnCoursNonPlaces()->isVisibleTo(fiche->PanelGrilleZoom()));
    EXPECT_FALSE(fiche->BtnOptimiser()->isVisibleTo(fiche->PanelGrilleZoom()));
    // A teacher without placed courses cannot be optimised.
    ChoisirVolets(1);
    RessourceCourante() = TRessourceCourante{Professeur("NOUVEAU"), GProf};
    fiche->Actualiser(0);
    EXPECT_TRUE(fiche->BtnOptimiser()->isVisibleTo(fiche->PanelGrilleZoom()));
    EXPECT_EQ(fiche->BtnOptimiser()->isEnabled(), false);
}

// The course display as the program shows it, the main base open: the narrow list beside the grid writes its
// counters in its strip, the selected courses and the shown ones over all of them.
TEST_F(FicheAffGrilleZoomTest, TheCourseListBesideTheGridShowsItsCounters)
{
    genreAffichage = 7;
    BaseMarqueeChargee chargee(0);
    struct Vidage {
        ~Vidage() { ViderContexteCours(ContexteCoursCourant()); }
    } vidage;
    ToutDansLaPeriode();
    RestaurerSelectionCours({c1}, &ContexteCoursCourant());
    Afficher();
    TQxSkinListe* liste = InfosGenre(7).Affichage->Liste();
    ASSERT_NE(liste, nullptr);
    InfosGenre(7).Affichage->Actualiser(false);
    QCoreApplication::processEvents();
    const std::string selection = liste->LibelleSelection().Caption().toStdString();
    const std::string extraction = liste->LibelleExtraction().Caption().toStdString();
    EXPECT_TRUE(selection == "1" || selection.rfind("1 / ", 0) == 0) << selection;
    int32_t total = 0, affiches = 0;
    CompteursListeCours(total, affiches);
    ASSERT_GT(affiches, 0);
    EXPECT_EQ(extraction.rfind(std::to_string(affiches) + " / " + std::to_string(total), 0), 0u) << extraction;
    QLabel* libelle = liste->LibelleExtraction().Label();
    ASSERT_NE(libelle, nullptr);
    ASSERT_TRUE(libelle->isVisibleTo(liste));
    const QImage image = Capturer(*libelle, QStringLiteral("ListeCoursCompteurs")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QRect encre = EtendueEncre(image, image.pixelColor(0, 0));
    EXPECT_GT(encre.width(), 20) << "the counters are written";
    EXPECT_LE(encre.right(), image.width() - 1) << "and not cut";
}

TEST_F(FicheAffGrilleZoomTest, ChoosingOnePaneSwitchesPerPanePeriodsOffAndGivesEveryPaneTheActiveWeeks)
{
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    fiche->SetChoixDomaineDansGrille(true);
    EXPECT_TRUE(Volet(1).PiloteLaPeriodeActive());
    EXPECT_FALSE(Volet(2).PiloteLaPeriodeActive());
    Volet(2).Grille()->ChangerDomaine(SemainesA());
    fiche->AppliquerDomaines();
    TypeDomaineHebdomadaire domaine;
    Volet(2).Grille()->Domaine(domaine);
    EXPECT_EQ(domaine, SemainesA());
    EXPECT_EQ(Volet(2).Grille()->AlternanceGrille(), 0);
    ChoisirVolets(1);
    EXPECT_FALSE(fiche->ChoixDomaineDansGrille());
    EXPECT_TRUE(fiche->AccepteChoixPeriodes());
    for (int32_t i = 1; i <= 4; ++i) {
        Volet(i).Grille()->Domaine(domaine);
        EXPECT_EQ(domaine, SemainesCourantes()) << i;
    }
}

TEST_F(FicheAffGrilleZoomTest, ATimeLabelOfOnePaneShowsInTheOtherPanesAtTheSameRow)
{
    Entrer(GProf, prof1);
    ChoisirVolets(4);
    FixerValeurHoraire(GenreHoraireDebut, 2, -1, 9.25 / 24);
    fiche->LibelleHoraireModifie(&Volet(1), 2);
    const std::string attendu = TexteHoraire(GenreHoraireDebut, 2);
    for (int32_t i = 2; i <= 4; ++i)
        EXPECT_EQ(Volet(i).Grille()->TitreLignes()[2].Texte.toStdString(), attendu) << i;
    EXPECT_NE(Volet(2).Grille()->TitreLignes()[3].Texte.toStdString(), attendu);
}

TEST_F(FicheAffGrilleZoomTest, TheNeededWidthFollowsTheSizeClassAndTheNumberOfPanes)
{
    TypeTailleAffichage tailles;
    for (auto [indice, classe, attendu] : {std::tuple{0, 1, 345}, std::tuple{0, 4, 655}, std::tuple{0, 7, 940},
                                           std::tuple{1, 4, 835}, std::tuple{3, 6, 1100}, std::tuple{2, 7, 1250}}) {
        IndiceZoom = indice;
        tailles.EtapeLargeur = uint8_t(classe);
        int32_t largeur = 0, hauteur = 0;
        fiche->GetTailleNecessaire(tailles, largeur, hauteur);
        EXPECT_EQ(largeur, attendu) << indice << " " << classe;
    }
}

TEST_F(FicheAffGrilleZoomTest, PickingTheWholeYearInATeacherPaneGoesBackToTheDefaultCalendar)
{
    TInstallationCrochet<S> semaines{SemainesCourantes(), S::Toutes()};
    TInstallationCrochet<uint32_t> periode{PeriodeChoisie(), PeriodeChoisie()};
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    // With the whole-year period alone, picking only refreshes the pane.
    Volet(2).Grille()->ChangerDomaine(S::DeA(1, 20));
    S choix = S::Vide();
    Volet(2).SelectionPeriode(1, choix);
    S domaine;
    Volet(2).Grille()->Domaine(domaine);
    EXPECT_EQ(domaine, S::DeA(1, 20));

    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerRelationsParDefautDuCalendrier(semestres);
    ASSERT_TRUE(CreerPeriode("Premier semestre", S::DeA(1, 20), semestres));
    const uint32_t s1 = PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("Second semestre", S::DeA(21, 52), semestres));
    fiche->SetChoixDomaineDansGrille(true);
    EXPECT_TRUE(Volet(1).ChoixPeriodes()->isVisibleTo(&Volet(1)));
    EXPECT_TRUE(Volet(2).ChoixPeriodes()->isVisibleTo(&Volet(2)));
    EXPECT_EQ(Volet(2).ChoixPeriodes()->NombreCalendrier(), 1u);

    // A period picked in the class pane gives it the period's weeks, without touching the active period.
    choix = S::DeA(1, 20);
    Volet(2).SelectionPeriode(1, choix);
    Volet(2).Grille()->Domaine(domaine);
    EXPECT_EQ(domaine, S::DeA(1, 20));
    EXPECT_EQ(Volet(2).Grille()->Calendrier(), semestres);
    EXPECT_NE(PeriodeChoisie(), s1);
    // The whole year: the class keeps its calendar, the teacher goes back to the default one.
    for (int32_t i : {1, 2}) {
        Volet(i).Grille()->FixerCalendrier(semestres);
        Volet(i).Grille()->ChangerDomaine(S::DeA(1, 20));
        choix = S::Vide();
        Volet(i).SelectionPeriode(1, choix);
        Volet(i).Grille()->Domaine(domaine);
        EXPECT_EQ(domaine, S::Toutes()) << i;
    }
    EXPECT_EQ(Volet(1).Grille()->Calendrier(), CalendrierSansLibelle());
    EXPECT_EQ(Volet(2).Grille()->Calendrier(), semestres);
}

TEST_F(FicheAffGrilleZoomTest, ACourseSelectedInOnePaneShowsInThePanesWhoseResourceTakesPart)
{
    Entrer(GProf, prof1);
    ChoisirVolets(3);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    Volet(3).FixerTypeGrille(TypeGrille::Classe);
    Volet(3).AfficherRessource(classe2);
    // The first course (the first teacher, the first class) on Monday from place 2.
    TGrilleZoom& g1 = *Volet(1).Grille();
    g1.SelectionnerCours(c1, S::Toutes());
    ASSERT_TRUE(g1.BlocSelection()->EstVisible());
    for (int32_t i : {2, 3}) {
        SCOPED_TRACE(i);
        TGrilleZoom& g = *Volet(i).Grille();
        ASSERT_NE(g.BlocSelection()->Journee(), nullptr);
        EXPECT_EQ(g.IndiceJournee(g.BlocSelection()->Journee()), g1.IndiceJournee(g1.BlocSelection()->Journee()));
        EXPECT_EQ(g.BlocSelection()->CoursNumero(1), c1);
        EXPECT_EQ(g.BlocSelection()->Place, g1.BlocSelection()->Place);
        EXPECT_EQ(g.BlocSelection()->Duree, 2u);
        EXPECT_EQ(g.CoursCourantGrille(), c1);
        // Shown where the pane's class takes part in the course; the best place likewise.
        EXPECT_EQ(g.BlocSelection()->EstVisible(), i == 2);
        if (i == 3) {
            EXPECT_FALSE(g.BlocMeilleurePlace()->EstVisible());
        } else {
            EXPECT_EQ(g.BlocMeilleurePlace()->EstVisible(), g1.BlocMeilleurePlace()->EstVisible());
        }
    }

    // The block moved in the first pane: the others follow, each keeping its visibility.
    g1.BlocSelection()->FixerPlace(4);
    g1.SynchroniserPanneaux();
    for (int32_t i : {2, 3}) {
        EXPECT_EQ(Volet(i).Grille()->BlocSelection()->Place, 4u) << i;
        EXPECT_EQ(Volet(i).Grille()->BlocSelection()->EstVisible(), i == 2) << i;
    }
    // A grid outside the window copies nothing.
    TGrilleZoomAvecLabel seul(fiche, nullptr);
    seul.FixerTypeGrille(TypeGrille::Professeur);
    seul.AfficherRessource(prof1);
    seul.Grille()->SelectionnerCours(c1, S::Toutes());
    seul.Grille()->BlocSelection()->FixerPlace(5);
    seul.Grille()->SynchroniserPanneaux();
    EXPECT_EQ(Volet(2).Grille()->BlocSelection()->Place, 4u);
}

TEST_F(FicheAffGrilleZoomTest, ADragInOnePaneShowsItsOutlineInTheOtherPanesAtTheSameRelativePlace)
{
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    TGrilleZoom& g1 = *Volet(1).Grille();
    TGrilleZoom& g2 = *Volet(2).Grille();
    g1.SelectionnerCours(c1, S::Toutes());
    TBlocShape* forme = g1.BlocSelection()->Forme();
    TBlocShape* autre = g2.BlocSelection()->Forme();
    ASSERT_TRUE(g1.BlocSelection()->EstVisible());
    ASSERT_TRUE(g2.BlocSelection()->EstVisible());

    // Dragged to Wednesday, row 5: the other pane's outline stands on the same cell, at the same share
    // of its own cell's size, with the same target.
    QTest::mousePress(forme, Qt::LeftButton, {}, forme->rect().center());
    EXPECT_TRUE(autre->EnDeplacement);
    const QPoint cible = forme->mapFrom(g1.ZoneDessin(), g1.RectangleCellule({2, 5}).center());
    EnvoyerSouris(forme, QEvent::MouseMove, cible, Qt::NoButton, Qt::LeftButton);
    ASSERT_NE(forme->Contour(), nullptr);
    ASSERT_NE(autre->Contour(), nullptr);
    EXPECT_TRUE(autre->Contour()->isVisible());
    EXPECT_EQ(autre->PlaceCible, forme->PlaceCible);
    EXPECT_EQ(autre->DureeCible, forme->DureeCible);
    EXPECT_EQ(autre->SemaineCible, forme->SemaineCible);
    const QRect c1r = g1.RectangleCellule(forme->CelluleCourante), c2r = g2.RectangleCellule(forme->CelluleCourante);
    const QRect r1 = forme->Contour()->geometry(), r2 = autre->Contour()->geometry();
    auto part = [](int32_t v, int32_t taille) { return static_cast<double>(v) / taille; };
    EXPECT_NEAR(part(r2.left() - c2r.left(), c2r.width()), part(r1.left() - c1r.left(), c1r.width()), 0.05);
    EXPECT_NEAR(part(r2.top() - c2r.top(), c2r.height()), part(r1.top() - c1r.top(), c1r.height()), 0.1);
    EXPECT_NEAR(part(r2.width(), c2r.width()), part(r1.width(), c1r.width()), 0.05);
    EXPECT_NEAR(part(r2.height(), c2r.height()), part(r1.height(), c1r.height()), 0.1);

    // Released, the move refused: the other pane's outline goes with the drag, its block where it was.
    const uint32_t place = g2.BlocSelection()->Place;
    MessagesEnregistres messages(ResultatMessage::Non);
    QTest::mouseRelease(forme, Qt::LeftButton, {}, cible);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(autre->Contour(), nullptr);
    EXPECT_FALSE(autre->EnDeplacement);
    EXPECT_EQ(g2.BlocSelection()->Place, place);
}

TEST_F(FicheAffGrilleZoomTest, TheHinderingCoursesButtonMarksTheCoursesTheSolverFindsInEveryPane)
{
    // The first teacher works 2 places a day at most (a strict maximum); the constraint set, the standard
    // relaxations and the violation manager as a base's opening makes them.
    InfosBase().OptionsQuinzaine = 4 | 8;
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof1));
    p->MaxHeuresParJour = 2;
    ASSERT_TRUE(XiModifier(p));
    ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
    CreerAssouplissementsStandard(ContextePlacement(), dimensions);
    ContextePlacement().CreerGestionViolations();
    struct Liberer {
        ~Liberer()
        {
            ContextePlacement().LibererGestionViolations();
            LibererAssouplissementsStandard(ContextePlacement());
            ContextePlacement().JeuNormal.reset();
        }
    } liberer;

    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    // Nothing selected: the button is off.
    EXPECT_FALSE(fiche->BtnCoursGenants()->isEnabled());
    TGrilleZoom& g1 = *Volet(1).Grille();
    TGrilleZoom& g2 = *Volet(2).Grille();
    g1.SelectionnerCours(c9, S::Toutes());
    ASSERT_TRUE(fiche->BtnCoursGenants()->isEnabled());
    // c9's block on Monday afternoon, where the teacher already has c1's two places: c1 must leave, for
    // the teacher's day maximum.
    g1.BlocSelection()->FixerPlace(4);

    fiche->BtnCoursGenantsClick();
    EXPECT_EQ(g1.Complices(),
              (std::vector<std::pair<uint32_t, uint64_t>>{{c1, uint64_t{1} << DiagMaximumHoraireRessourceJourneeAB}}));
    EXPECT_TRUE(g1.BlocDuCours(c1)->Forme()->Marque);
    EXPECT_TRUE(g2.BlocDuCours(c1)->Forme()->Marque);
    EXPECT_EQ(fiche->BtnCoursGenants()->Caption().toStdString(), TraduireCle("FicGZoomDesactiverCoursGenants"));
    // The search left c9 where it was, and the current course too.
    ASSERT_TRUE(ChercherCours(c9));
    EXPECT_EQ(TableCoursCourante()->Place, 30u);

    // Clicked again: cleared everywhere, the selected course keeps its mark.
    fiche->BtnCoursGenantsClick();
    EXPECT_FALSE(g1.AccompliceDisponible());
    EXPECT_FALSE(g1.BlocDuCours(c1)->Forme()->Marque);
    EXPECT_FALSE(g2.BlocDuCours(c1)->Forme()->Marque);
    EXPECT_TRUE(g1.BlocDuCours(c9)->Forme()->Marque);
    EXPECT_EQ(fiche->BtnCoursGenants()->Caption().toStdString(), TraduireCle("FicGZoomBtnCoursgenants"));

    // Hiding the selection clears them too.
    fiche->BtnCoursGenantsClick();
    ASSERT_TRUE(g1.AccompliceDisponible());
    g1.MasquerSelection();
    EXPECT_FALSE(g1.AccompliceDisponible());
    EXPECT_FALSE(g2.BlocDuCours(c1)->Forme()->Marque);
    EXPECT_EQ(fiche->BtnCoursGenants()->Caption().toStdString(), TraduireCle("FicGZoomBtnCoursgenants"));

    // A place the teacher's day leaves open finds nobody.
    g1.SelectionnerCours(c9, S::Toutes());
    g1.BlocSelection()->FixerPlace(26);
    fiche->BtnCoursGenantsClick();
    EXPECT_TRUE(g1.Complices().empty());
}

// What the menus and the placement reach of the window: the moved block, the manual placement, the open
// grids' update, the panes forgotten for a new base and the optimisation dialog of the shown resource.
TEST_F(FicheAffGrilleZoomTest, TheMenusAndThePlacementReachTheWindowThroughTheStartUp)
{
    Entrer(GProf, prof1);
    TGrilleZoom& g1 = *Volet(1).Grille();
    const auto deplace = faits_fenetres::BlocZoomDeplace;
    EXPECT_FALSE(deplace());
    // Manual placement of the current course c1 (places 2-3, selected in the course list): its block of
    // Monday's column is taken as by a click, which shows the selection block on it.
    g1.FixerCoursSelectionnes({c1});
    ASSERT_TRUE(ChercherCours(c1));
    PlacementManuelBloc(2);
    ASSERT_TRUE(g1.BlocSelection()->EstVisible());
    EXPECT_EQ(g1.BlocSelection()->Place, 2u);
    EXPECT_FALSE(deplace());
    // Moved off the course's place: the place-and-arrange command may run.
    g1.BlocSelection()->FixerPlace(4);
    EXPECT_TRUE(deplace());
    // On a pane whose calendar is not the course's the command refuses before its window opens.
    g1.FixerCalendrier(CalendrierSansLibelle() + 1000);
    {
        MessagesEnregistres messages(ResultatMessage::Oui);
        const int modales = RepondreAuxModales([] { vok::test::LancerElementDeMenu("CmdPlacerAmenager"); },
                                               [](QWidget& modale) { QTest::keyClick(&modale, Qt::Key_Escape); });
        EXPECT_EQ(modales, 0);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Textes().front().rfind(TraduireCle("WinGrillModificationImpossible"), 0), 0u);
    }
    g1.FixerCalendrier(CalendrierSansLibelle());
    g1.MasquerSelection();
    EXPECT_FALSE(deplace());

    // The placement takes a course off: its block leaves the pane first.
    ASSERT_NE(g1.BlocDuCours(c9), nullptr);
    ASSERT_TRUE(CrochetsDuPlacement().MettreAJourCoursDansLesGrilles);
    CrochetsDuPlacement().MettreAJourCoursDansLesGrilles(c9);
    EXPECT_EQ(g1.BlocDuCours(c9), nullptr);

    // The optimisation dialog of the pane's teacher.
    QString pour;
    RepondreAuxModales([&] { fiche->BtnOptimiserClick(); },
                       [&](QWidget& modale) {
                           if (auto* f = qobject_cast<TFicheMinOptimisation*>(&modale))
                               pour = f->LabelPourRessource()->text();
                           QTest::keyClick(&modale, Qt::Key_Escape);
                       });
    EXPECT_EQ(pour.toStdString(), TraduireCle("FicMinOpClasses"));

    // A new main base forgets the panes kept for the run.
    IndiceZoom = 2;
    TypesGrillesZoom = {TypeGrille::Professeur, TypeGrille::Classe, TypeGrille::Salle, 0};
    RessourcesGrillesZoom = {prof1, classe1, salle1, 0};
    OublierVoletsGrilleZoom();
    EXPECT_EQ(IndiceZoom, 0);
    EXPECT_EQ(TypesGrillesZoom, (std::array<uint8_t, 4>{}));
    EXPECT_EQ(RessourcesGrillesZoom, (std::array<uint32_t, 4>{}));
}

// A second window (the display test harness makes one) replaces the first, which the main window's
// current display held: the main window forgets it instead of keeping a freed form.
TEST_F(FicheAffGrilleZoomTest, ASecondWindowReplacesTheFirstAndTheMainWindowForgetsIt)
{
    Entrer(GProf, prof1);
    QPointer<TFicheAffGrilleZoom> premiere = fiche;
    auto seconde = std::make_unique<TFicheAffGrilleZoom>();
    EXPECT_TRUE(premiere.isNull());
    EXPECT_EQ(FicheAffGrilleZoom(), seconde.get());
    EXPECT_EQ(groupesDeTravail.FicheAffichageCourante(), nullptr);
    EXPECT_FALSE(GrilleZoomAffichee());
    // Laid out, refreshed, then left for another display: nothing reaches the freed form.
    panneau.resize(900, 650);
    QCoreApplication::processEvents();
    ActualiserAffichages(true, true, true, 0);
    Quitter();
    LibererDiffere();
    seconde.reset();
    EXPECT_EQ(FicheAffGrilleZoom(), nullptr);
    // The timetable comes back as a new window.
    Afficher();
    EXPECT_EQ(FicheAffGrilleZoom(), fiche);
}

TEST_F(FicheAffGrilleZoomTest, ARightClickOnAPaneOffersTheCourseCommandsAndTheHinderingCoursesItem)
{
    Entrer(GProf, prof1);
    TMenuContextuel* menu = fiche->MenuBlocs();
    ASSERT_NE(menu, nullptr);
    TQxMenuItem* item = fiche->ItemCoursGenants();
    ASSERT_NE(item, nullptr);
    // The item copies the button: off without a selection, on with a selected course shown; the pop-up
    // shows a copy of it.
    auto copie = [&]() -> QAction* {
        for (QAction* a : menu->Popup()->actions())
            if (a->text() == fiche->BtnCoursGenants()->Caption())
                return a;
        return nullptr;
    };
    menu->Preparer();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->text(), fiche->BtnCoursGenants()->Caption());
    ASSERT_NE(copie(), nullptr);
    EXPECT_FALSE(copie()->isEnabled());
    Volet(1).Grille()->SelectionnerCours(c1, S::Toutes());
    menu->Preparer();
    EXPECT_TRUE(item->isEnabled());
    ASSERT_NE(copie(), nullptr);
    EXPECT_TRUE(copie()->isEnabled());
    // The shared course commands come first.
    EXPECT_GT(menu->Entrees().size(), 1u);

    // A right click on a block of the pane opens the menu.
    QWidget* ouvert = nullptr;
    QTimer::singleShot(0, [&] {
        ouvert = QApplication::activePopupWidget();
        if (ouvert != nullptr)
            ouvert->close();
    });
    TBlocShape* bloc = Volet(1).Grille()->BlocDuCours(c9)->Forme();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, bloc->rect().center(), bloc->mapToGlobal(bloc->rect().center()));
    QApplication::sendEvent(bloc, &clic);
    EXPECT_EQ(ouvert, menu->Popup());
}

TEST_F(FicheAffGrilleZoomTest, ATimeTypedInPlaceOnAPaneRowTitleIsStoredAndShownInTheOtherPanes)
{
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    TGrilleZoom& g = *Volet(1).Grille();
    ASSERT_TRUE(g.SurTitreLigneDblClickOnLibelle);
    auto* infos = dynamic_cast<TInfosLibelleHoraire*>(g.TitreLignes()[2].Infos.get());
    ASSERT_NE(infos, nullptr);
    panneau.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panneau));
    QTimer::singleShot(0, [&] {
        ASSERT_NE(ChampDureeOuvert(), nullptr) << "le champ s'ouvre";
        for (const char* t : {"9", "h", "1", "5"}) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar::fromLatin1(*t)));
            QCoreApplication::sendEvent(ChampDureeOuvert(), &k);
        }
        QTest::keyClick(ChampDureeOuvert(), Qt::Key_Return);
    });
    bool invalider = false;
    g.SurTitreLigneDblClickOnLibelle(&g, QRect(0, 100, 40, 12), infos, invalider);
    EXPECT_TRUE(invalider);
    EXPECT_EQ(std::lround(ValeurHoraire(GenreHoraireDebut, 2) * 1440), 9 * 60 + 15);
    const std::string attendu = TexteHoraire(GenreHoraireDebut, 2);
    EXPECT_EQ(g.TitreLignes()[2].Texte.toStdString(), attendu);
    EXPECT_EQ(Volet(2).Grille()->TitreLignes()[2].Texte.toStdString(), attendu);

    // Cancelled: nothing changes.
    QTimer::singleShot(0, [&] { QTest::keyClick(ChampDureeOuvert(), Qt::Key_Escape); });
    invalider = false;
    g.SurTitreLigneDblClickOnLibelle(&g, QRect(0, 100, 40, 12), g.TitreLignes()[2].Infos.get(), invalider);
    EXPECT_FALSE(invalider);
    EXPECT_EQ(std::lround(ValeurHoraire(GenreHoraireDebut, 2) * 1440), 9 * 60 + 15);
}

TEST_F(FicheAffGrilleZoomTest, ADropKeepsTheSelectedAndBestPlaceBlocksOfTheSelectedCourse)
{
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Classe);
    Volet(2).AfficherRessource(classe1);
    Volet(1).Grille()->SelectionnerCours(c1, S::Toutes());
    TGrilleZoom& g = *Volet(2).Grille();
    // The pane's blocks as the user left them: the selection on weeks B, the best place on Tuesday A.
    TBloc& selection = *g.BlocSelection();
    ASSERT_TRUE(selection.EstVisible());
    selection.Semaine = PeriodeCours::SemaineB;
    TBloc& meilleure = *g.BlocMeilleurePlace();
    meilleure.Vider();
    meilleure.FixerJournee(g.Journee(1));
    meilleure.AjouterCours(c1);
    meilleure.Place = 12;
    meilleure.Duree = 2;
    meilleure.Semaine = PeriodeCours::SemaineA;
    meilleure.Positionner();
    meilleure.Montrer(true);

    const QPoint milieu = Volet(2).mapToGlobal(Volet(2).rect().center());
    ASSERT_TRUE(fiche->DeposerRessourceSousCurseur(milieu, 3, GClasse, classe2));
    EXPECT_EQ(Volet(2).Ressource(), classe2);
    EXPECT_EQ(g.IndiceJournee(selection.Journee()), 0);
    EXPECT_EQ(selection.Place, 2u);
    EXPECT_EQ(selection.Semaine, PeriodeCours::SemaineB);
    EXPECT_TRUE(selection.EstVisible());
    EXPECT_EQ(g.IndiceJournee(meilleure.Journee()), 1);
    EXPECT_EQ(meilleure.Place, 12u);
    EXPECT_EQ(meilleure.Semaine, PeriodeCours::SemaineA);
    EXPECT_TRUE(meilleure.EstVisible());
}

TEST_F(FicheAffGrilleZoomTest, AResourceDroppedOnAPaneShowsThere)
{
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Professeur);
    Volet(2).AfficherRessource(prof2);
    auto milieu = [&](int32_t i) { return Volet(i).mapToGlobal(Volet(i).rect().center()); };
    // The subjects' list and a point outside every pane change nothing.
    EXPECT_FALSE(fiche->DeposerRessourceSousCurseur(milieu(2), 1, GClasse, classe1));
    EXPECT_FALSE(fiche->DeposerRessourceSousCurseur(Volet(2).mapToGlobal(QPoint(Volet(2).width() + 50, 5)), 2,
                                                    GClasse, classe1));
    EXPECT_EQ(Volet(2).Ressource(), prof2);
    EXPECT_EQ(fiche->GrilleCourante(), 1);

    // On pane 2: it becomes current and shows the class; pane 1 keeps its teacher.
    EXPECT_TRUE(fiche->DeposerRessourceSousCurseur(milieu(2), 3, GClasse, classe1));
    EXPECT_EQ(fiche->GrilleCourante(), 2);
    EXPECT_TRUE(Volet(2).Active());
    EXPECT_EQ(Volet(2).TypeGrille(), TypeGrille::Classe);
    EXPECT_EQ(Volet(2).Ressource(), classe1);
    EXPECT_EQ(Volet(1).Ressource(), prof1);
    // A part dropped on the pane that shows it gives its class.
    EXPECT_TRUE(fiche->DeposerRessourceSousCurseur(milieu(2), 3, GPartie, partie1));
    EXPECT_EQ(Volet(2).Ressource(), partie1);
    EXPECT_TRUE(fiche->DeposerRessourceSousCurseur(milieu(2), 3, GPartie, partie1));
    EXPECT_EQ(Volet(2).TypeGrille(), TypeGrille::Classe);
    EXPECT_EQ(Volet(2).Ressource(), classe1);

    // On pane 1: the resource is selected alone in the display's list and becomes the shell's current
    // resource; pane 2 keeps its class.
    EXPECT_TRUE(fiche->DeposerRessourceSousCurseur(milieu(1), 2, GProf, prof2));
    EXPECT_EQ(fiche->GrilleCourante(), 1);
    TQxSkinListe* liste = InfosGenre(genreAffichage).Affichage->Liste();
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(liste->LigneSelectionnee(1), PositionDuProfesseur(ContenuListeProfesseurs, prof2));
    EXPECT_EQ(RessourceCourante().Numero, prof2);
    EXPECT_EQ(Volet(1).Ressource(), prof2);
    EXPECT_EQ(Volet(2).Ressource(), classe1);
}

// A press on a course's block selects it and shows it in the course sheet, driven by that block until the
// display is left.
TEST_F(FicheAffGrilleZoomTest, APressOnACourseShowsItInTheCourseSheetUntilTheDisplayIsLeft)
{
    Entrer(GProf, prof1);
    TGrilleZoom& g = *Volet(1).Grille();
    ASSERT_NE(g.BlocDuCours(c1), nullptr);
    TBlocShape* forme = g.BlocDuCours(c1)->Forme();
    ASSERT_NE(forme, nullptr);
    QTest::mouseClick(forme, Qt::LeftButton, {}, forme->rect().center());
    // Blocks redrawn after the click are rebuilt later: the sheet stays driven.
    QCoreApplication::processEvents();
    LibererDiffere();
    TFicheCours* sheet = FicheCours();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->AvecSource());
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], c1);
    EXPECT_EQ(sheet->LabelTitre->text(), "1 cours");
    Quitter();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(sheet->AvecSource());
    LibererFicheCours();
}

// A teacher row of the course sheet dragged onto a pane shows that teacher there; the course keeps both
// teachers, and nothing is asked.
TEST_F(FicheAffGrilleZoomTest, ATeacherDraggedFromTheCourseSheetShowsInThePaneAndStaysInTheCourse)
{
    Entrer(GProf, prof1);
    const uint32_t cours = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    MontrerFicheCours({cours});
    TFicheCours* sheet = FicheCours();
    ASSERT_NE(sheet, nullptr);
    // Both teachers under the heading.
    ASSERT_EQ(sheet->MultiListes->NombreLignes(2), 3);
    const int32_t durand = TexteLigneFicheCours(ContexteCoursCourant(), 2, 1) == "DURAND" ? 1 : 2;
    ASSERT_EQ(TexteLigneFicheCours(ContexteCoursCourant(), 2, durand), "DURAND");
    MessagesEnregistres messages(ResultatMessage::Oui);
    sheet->SupprimerLigne(2, durand, true, Volet(1).mapToGlobal(Volet(1).rect().center()));
    EXPECT_EQ(Volet(1).Ressource(), prof2);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes()), 2u);
    EXPECT_EQ(messages.Nombre(), 0u);
    // Dropped outside the window and every pane, the row is removed, once confirmed.
    sheet->SupprimerLigne(2, 1, true, sheet->frameGeometry().topLeft() - QPoint(400, 400));
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes()), 1u);
    LibererFicheCours();
}

// A resource of another genre dropped on pane 1 takes the main window to that genre's timetable (after the
// drop's event, which the old window still serves); the panes come back with what they showed, the
// dropped resource in pane 1. A part, without its genre's option, has the course selection saved and
// restored around it; a class, made visible in its list on the way, lets the other panes keep theirs.
TEST_F(FicheAffGrilleZoomTest, AResourceOfAnotherGenreDroppedOnTheFirstPaneShowsItsTimetable)
{
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Professeur);
    Volet(2).AfficherRessource(prof2);
    // The course list's own save and restore, each call noted on its way.
    std::vector<std::string> selection;
    const std::function<void()> sauverReel = c.SauverSelectionCours, restaurerReel = c.RestaurerSelectionCours;
    ASSERT_TRUE(sauverReel && restaurerReel);
    TInstallationCrochet sauver(c.SauverSelectionCours, std::function<void()>([&] {
                                    selection.push_back("sauver");
                                    sauverReel();
                                }));
    TInstallationCrochet restaurer(c.RestaurerSelectionCours, std::function<void()>([&] {
                                       selection.push_back("restaurer");
                                       restaurerReel();
                                   }));
    // The application object, which shows a display by its path, is not made by this test program: the path
    // goes to the workgroups as it would.
    std::vector<std::string> chemins;
    TInstallationCrochet afficher(c.AfficherAffichage, std::function<void(const std::string&)>([&](const std::string& chemin) {
                                      chemins.push_back(chemin);
                                      TOnglet* onglet = groupesDeTravail.GroupeVOK("VOK")->Onglets()->OngletParNom("CLA");
                                      groupesDeTravail.ChangerAffichage(
                                          dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("VOK")), &panneau);
                                  }));
    QPointer<TFicheAffGrilleZoom> ancienne = fiche;
    ASSERT_TRUE(fiche->DeposerRessourceSousCurseur(Volet(1).mapToGlobal(Volet(1).rect().center()), 3, GPartie, partie1));
    // Nothing changes while the drop's event runs.
    EXPECT_EQ(FicheAffGrilleZoom(), ancienne.data());
    EXPECT_EQ(selection, std::vector<std::string>{"sauver"});
    QCoreApplication::processEvents();
    LibererDiffere();
    EXPECT_TRUE(ancienne.isNull());
    EXPECT_EQ(chemins, std::vector<std::string>{"VOK.CLA.VOK"});
    fiche = qobject_cast<TFicheAffGrilleZoom*>(groupesDeTravail.FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(GenreCourant(), 3);
    EXPECT_EQ(selection, (std::vector<std::string>{"sauver", "restaurer"}));
    EXPECT_EQ(Volet(1).TypeGrille(), TypeGrille::Partie);
    EXPECT_EQ(Volet(1).Ressource(), partie1);
    EXPECT_EQ(Volet(2).TypeGrille(), TypeGrille::Professeur);
    EXPECT_EQ(Volet(2).Ressource(), prof2);

    // A class left out of the extraction, from the teachers' timetable again: extracted for its list, the
    // course selection stays.
    ASSERT_TRUE(FixerClasseExtraite(classe2, false));
    genreAffichage = 2;
    Afficher();
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Professeur);
    Volet(2).AfficherRessource(prof2);
    selection.clear();
    chemins.clear();
    ASSERT_TRUE(fiche->DeposerRessourceSousCurseur(Volet(1).mapToGlobal(Volet(1).rect().center()), 3, GClasse, classe2));
    QCoreApplication::processEvents();
    LibererDiffere();
    EXPECT_TRUE(RessourceExtraite(GClasse, classe2));
    EXPECT_EQ(chemins, std::vector<std::string>{"VOK.CLA.VOK"});
    EXPECT_TRUE(selection.empty());
    fiche = qobject_cast<TFicheAffGrilleZoom*>(groupesDeTravail.FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(Volet(1).TypeGrille(), TypeGrille::Classe);
    EXPECT_EQ(Volet(1).Ressource(), classe2);
    EXPECT_EQ(Volet(2).Ressource(), prof2);
}

// The grid window over a base that evaluates, as an open main base does (the normal constraint set, the
// current per-place values, every course extracted and in the period).
class PlacementDansFenetreGrille : public FicheAffGrilleZoomTest {
protected:
    void SetUp() override
    {
        FicheAffGrilleZoomTest::SetUp();
        InfosBase().CriteresPlacement = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
        Installer(SemainesCourantes(), S::Toutes());
        Installer(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, false);
        Installer(ContextePlacement().Placement, TEtatPlacementCours{});
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        Installer(ToutesBasesModifiees, false);
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
        ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        ToutDansLaPeriode();
    }
    void TearDown() override
    {
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        FicheAffGrilleZoomTest::TearDown();
    }
    std::unique_ptr<TDiagnostics> store;
};

TEST_F(PlacementDansFenetreGrille, PlacingWorksOutThePanesAgainAndKeepsTheSelectionAndBestPlace)
{
    // A course of the first teacher, not placed yet, chosen in the first pane; the second pane shows the
    // same teacher.
    const uint32_t libre = Cours(1, {{GProf, prof1}});
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, libre));
    c->DansDomaine = 1;
    c->EstExtrait = 1;
    ASSERT_TRUE(XiModifier(c));
    Entrer(GProf, prof1);
    ChoisirVolets(2);
    Volet(2).FixerTypeGrille(TypeGrille::Professeur);
    Volet(2).AfficherRessource(prof1);
    TGrilleZoom& g1 = *Volet(1).Grille();
    g1.SelectionnerCours(libre, S::Toutes());
    ASSERT_TRUE(g1.BlocSelection()->EstVisible());
    // Wednesday, fifth place, away from its best place.
    g1.BlocSelection()->FixerPlace(20);
    g1.BlocSelection()->Semaine = PeriodeCours::SemaineAB;
    const int32_t jour = 20 / InfosBase().NombrePlacesParJour;

    MessagesEnregistres messages(ResultatMessage::Oui);
    g1.PlacerCours();
    ASSERT_TRUE(XiLireArticle(c, libre));
    ASSERT_EQ(+c->Place, 20u);
    for (int32_t i : {1, 2}) {
        SCOPED_TRACE(i);
        TGrilleZoom& g = *Volet(i).Grille();
        // The teacher's occupancy the cells are painted from holds the course at its new place.
        auto* colonne = dynamic_cast<TVokJourneeRessource*>(g.JourneeDIndice(jour));
        ASSERT_NE(colonne, nullptr);
        const uint32_t ligne = 20 - colonne->PremierePlace(colonne->Disposition());
        EXPECT_NE(colonne->OccupationA(ligne) & CaseAnnuelle::Valeur, 0u);
        ASSERT_NE(g.BlocDuCours(libre), nullptr);
    }
    // In the pane it was chosen in, the course's new block is still marked as selected, and nothing covers
    // the selection block.
    EXPECT_TRUE(g1.BlocDuCours(libre)->Forme()->Marque);
    TBloc& selection = *g1.BlocSelection();
    ASSERT_TRUE(selection.EstVisible());
    EXPECT_EQ(selection.Place, 20u);
    QWidget* forme = selection.Forme();
    QWidget* dessus = forme->parentWidget()->childAt(forme->geometry().center());
    EXPECT_TRUE(dessus == forme || forme->isAncestorOf(dessus));
    TBloc& meilleure = *g1.BlocMeilleurePlace();
    ASSERT_TRUE(meilleure.EstVisible());
    EXPECT_NE(meilleure.Place, 20u);
    // Working the panes out again leaves the selection and best-place blocks as they are.
    const std::tuple avant{selection.EstVisible(), selection.Place, meilleure.EstVisible(), meilleure.Place};
    RecalculerGrillesZoom();
    EXPECT_EQ(std::tuple(selection.EstVisible(), selection.Place, meilleure.EstVisible(), meilleure.Place), avant);
    EXPECT_TRUE(g1.BlocDuCours(libre)->Forme()->Marque);
}

} // namespace
} // namespace vok::test
