#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "grid/Blocs.h"
#include "grid/FicheAffPlanning.h"
#include "grid/FicheConfigurerPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "courses/CrochetsCommandesCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/SemainesCours.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <map>
#include <memory>

namespace vok::test {
namespace {

struct EtatPlanningSauve {
    int32_t P = PremierJourPlanning, D = DernierJourPlanning, N = NombreJoursVisibles, J = JourPlanning;
    uint8_t O = OptionsSallesPlanning;
    TRessourceCourante Courante = RessourceCourante();
    ~EtatPlanningSauve()
    {
        DetruireRessourcesPlanning();
        PremierJourPlanning = P, DernierJourPlanning = D, NombreJoursVisibles = N, JourPlanning = J;
        OptionsSallesPlanning = O;
        RessourceCourante() = Courante;
    }
};

// The placement school with five open days and the planning as the main window's current display, chosen
// in its workgroups, which open the display's real list window beside it.
class FicheAffPlanningTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.JoursOuvres = {};
        for (size_t j = 0; j < 5; ++j)
            infos.JoursOuvres[j] = true;
        InitialiserJoursPlanning();
        Extraire();
        groupesDeTravail.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupesDeTravail);
        panneau.resize(900, 600);
        panneau.show();
    }
    void TearDown() override
    {
        groupesDeTravail.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fiche = nullptr;
        FixerGroupesDeTravailVOK(nullptr);
        DetruireRessourcesPlanning();
        EcolePlacement::TearDown();
    }
    // The resources in their list windows, as the user's "extract all" leaves them.
    void Extraire()
    {
        for (uint8_t genre : {GProf, GClasse, GSalle})
            ASSERT_TRUE(ExtraireToutesLesRessources(genre, true));
        for (uint32_t partie : {partie1, partie2})
            ExtraireRessource(GPartie, partie, true);
    }
    // The planning display of the genre (subjects 1, teachers 2, classes 3, rooms 6, courses 7) chosen in
    // the main window's tree: a new window enters on a panel of that width.
    void Entrer(uint8_t genre, int32_t largeur = 900)
    {
        static const std::map<uint8_t, const char*> onglets = {{1, "MAT"}, {2, "PROF"}, {3, "CLA"}, {6, "SALLE"}, {7, "COURS"}};
        TOnglet* onglet = groupesDeTravail.GroupeVOK("VOK")->Onglets()->OngletParNom(onglets.at(genre));
        ASSERT_NE(onglet, nullptr);
        auto* affichage = dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("PLANNING"));
        ASSERT_NE(affichage, nullptr);
        groupesDeTravail.ChangerAffichage(affichage, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fiche = qobject_cast<TFicheAffPlanning*>(groupesDeTravail.FicheAffichageCourante());
        ASSERT_NE(fiche, nullptr);
        fiche->resize(largeur, 600);
        fiche->PanelPlanning->setGeometry(0, 0, largeur, 600);
        fiche->Actualiser(0);
        QCoreApplication::processEvents();
    }

    EtatPlanningSauve etat;
    TGroupesDeTravailVOK groupesDeTravail;
    // The main window's panel that hosts the current display.
    QWidget panneau;
    std::vector<std::string> attentes;
    TFicheAffPlanning* fiche = nullptr;
    CrochetsPlanning& p = CrochetsDuPlanning();
    // Records the wait windows of the batch-2 hooks.
    TInstallationCrochet<TCrochetPatience> FAttente{CrochetsDeLaPatience().Executer2,
                                                    [this](const std::string& m, const std::function<void()>& t) {
                                                        attentes.push_back(m);
                                                        t();
                                                    }};
};

TEST_F(FicheAffPlanningTest, TheDisplayIsRegisteredAndTheMenusSeeIt)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffPlanning"));
    EXPECT_FALSE(PlanningAffiche());
    Entrer(2);
    EXPECT_TRUE(PlanningAffiche());
    EXPECT_EQ(faits_fenetres::TypeRessourcePlanning(), GProf);
    fiche->Sortir();
    EXPECT_FALSE(PlanningAffiche());
}

TEST_F(FicheAffPlanningTest, ChosenResourcesModeShowsOneRowPerResourceOverTheDayRange)
{
    Entrer(1);
    EXPECT_TRUE(fiche->ModeChoisi());
    EXPECT_TRUE(PlanningModeChoisi());
    // Nothing chosen: no grid; the buttons show, the day list does not.
    EXPECT_FALSE(fiche->Grille()->isVisibleTo(fiche));
    EXPECT_TRUE(fiche->PanelBoutons->isVisibleTo(fiche));
    EXPECT_FALSE(fiche->ListeJoursPlanning->isVisibleTo(fiche));
    // Resized while hidden, the display lays its buttons out as it shows again (its resize comes first): the add
    // buttons along the bottom, within the panel.
    panneau.hide();
    fiche->PanelPlanning->resize(fiche->PanelPlanning->width() + 37, fiche->PanelPlanning->height() + 23);
    panneau.show();
    EXPECT_EQ(fiche->PanelBoutons->geometry().bottom(), fiche->PanelPlanning->height() - 1);
    for (const QWidget* b : {static_cast<QWidget*>(fiche->BtnProfs), static_cast<QWidget*>(fiche->BtnClasses),
                             static_cast<QWidget*>(fiche->BtnSalles)})
        EXPECT_GE(b->x(), 0);
    EXPECT_FALSE(attentes.empty());
    EXPECT_EQ(attentes.front(), "Préparation du planning en cours…");

    ASSERT_TRUE(AjouterRessourcePlanning(GClasse, classe1));
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof2));
    ASSERT_TRUE(AjouterRessourcePlanning(GPartie, partie1));
    fiche->ConstruireModeChoisi(true);
    TGrilleZoom& g = *fiche->Grille();
    EXPECT_TRUE(g.isVisibleTo(fiche));
    // Days 1 to 5 of 8 places, five at a time.
    EXPECT_EQ(g.ColCount(), 40);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Orientation(), 1);
    ASSERT_EQ(g.NombreJournees(), 3);
    EXPECT_EQ(g.TypeJournee(0), TypeGrille::Professeur);
    EXPECT_EQ(g.RessourceJournee(0), prof2);
    EXPECT_EQ(g.TypeJournee(2), TypeGrille::Partie);
    EXPECT_EQ(g.PremierePlaceJournee(2), 0u);
    EXPECT_EQ(g.CadreColonnes()->Titres()[4].Texte, "Lundi");
    EXPECT_EQ(g.CadreColonnes()->Titres()[12].Texte, "Mardi");
    EXPECT_TRUE(g.CadreColonnes()->Titres()[5].Texte.isEmpty());

    // A row selected: the removal and the unplaced-courses button follow it.
    g.SelectionnerLigne(1);
    fiche->PlanningRowSelectionChange();
    EXPECT_TRUE(fiche->BtnEnleverSelection->isEnabled());
    EXPECT_TRUE(fiche->BtnCoursNonPlaces->isEnabled());
    fiche->BtnEnleverSelectionClick();
    EXPECT_EQ(NombreRessourcesPlanning(), 2u);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_FALSE(fiche->BtnCoursNonPlaces->isEnabled());
    fiche->BtnViderClick();
    EXPECT_FALSE(g.isVisibleTo(fiche));

    // A later range: columns of Tuesday to Thursday, two at a time; the first place is Tuesday's.
    PremierJourPlanning = 1, DernierJourPlanning = 3, NombreJoursVisibles = 2;
    ASSERT_TRUE(AjouterRessourcePlanning(GSalle, salle1));
    fiche->ConstruireModeChoisi(true);
    EXPECT_EQ(g.ColCount(), 24);
    EXPECT_EQ(g.PremierePlaceJournee(0), 8u);
    EXPECT_EQ(g.CadreColonnes()->Titres()[4].Texte, "Mardi");
}

TEST_F(FicheAffPlanningTest, ListModeShowsOneColumnPerListRowOnTheChosenDay)
{
    RessourceCourante() = TRessourceCourante{prof2, GProf};
    Entrer(2);
    TGrilleZoom& g = *fiche->Grille();
    EXPECT_FALSE(fiche->ModeChoisi());
    // One column per row of the teachers' list window, in its order; the current teacher's selected.
    const std::vector<TLigneListePlanning> lignes = fiche->ContenuListe();
    const auto colonneDe = [&lignes](uint32_t prof) {
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Genre == GProf && lignes[i].Ressource == prof)
                return int32_t(i + 1);
        return 0;
    };
    const int32_t colonneProf1 = colonneDe(prof1), colonneProf2 = colonneDe(prof2);
    ASSERT_NE(colonneProf1, 0);
    ASSERT_NE(colonneProf2, 0);
    EXPECT_EQ(g.ColCount(), int32_t(lignes.size()));
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(g.Orientation(), 2);
    EXPECT_EQ(g.VisibleCol(), 6);
    EXPECT_EQ(g.ColonneSelectionnee(), colonneProf2);
    EXPECT_TRUE(fiche->BtnCoursNonPlaces->isEnabled());
    EXPECT_EQ(fiche->TitrePlanning->Caption().toStdString(), " Planning d'occupation des professeurs");
    EXPECT_TRUE(fiche->ListeJoursPlanning->isVisibleTo(fiche));
    EXPECT_FALSE(fiche->PanelBoutons->isVisibleTo(fiche));

    // A column click makes its resource the current one, selected in its list (the main window's refresh
    // that follows leaves this test's base, which is not the main one, alone).
    g.SelectionnerColonne(colonneProf1);
    fiche->PlanningColSelectionChange();
    EXPECT_EQ(RessourceCourante().Numero, prof1);
    const TListeCardinaux& selection = InfosGenre(2).Selection;
    ASSERT_EQ(selection.Nombre, 1u);
    EXPECT_EQ(selection.Elements[0], prof1);

    // Another day: every column starts on it.
    fiche->ListeJoursPlanning->setCurrentIndex(3);
    fiche->ListeJoursPlanningChange();
    EXPECT_EQ(JourPlanning, 3);
    EXPECT_EQ(g.PremierePlaceJournee(0), 24u);
    EXPECT_EQ(g.PremierePlaceJournee(1), 24u);

    // Twenty more rooms on a 600-pixel panel: nine columns in view.
    for (int i = 0; i < 20; ++i)
        Salle("R" + std::to_string(100 + i));
    Extraire();
    Entrer(6, 600);
    TGrilleZoom& s = *fiche->Grille();
    EXPECT_GE(fiche->ContenuListe().size(), 20u);
    EXPECT_EQ(s.ColCount(), int32_t(fiche->ContenuListe().size()));
    EXPECT_EQ(s.VisibleCol(), 9);
    EXPECT_EQ(fiche->GenreListe(), GSalle);

    // A column chosen beyond the view is scrolled into it, and back.
    s.SelectionnerColonne(18);
    fiche->PlanningColSelectionChange();
    EXPECT_LE(s.PremiereColonneVisible(), 17);
    EXPECT_GE(s.PremiereColonneVisible() + s.VisibleCol() - 1, 17);
    s.SelectionnerColonne(1);
    fiche->PlanningColSelectionChange();
    EXPECT_EQ(s.PremiereColonneVisible(), 0);
}

TEST_F(FicheAffPlanningTest, RowTitlesOfChosenResourcesAreDrawnByThePlanning)
{
    Entrer(1);
    ASSERT_TRUE(AjouterRessourcePlanning(GClasse, classe1));
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof2));
    fiche->ConstruireModeChoisi(true);
    TGrilleZoom& g = *fiche->Grille();
    ASSERT_TRUE(g.OnDrawLabelTitreLigne);
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    const struct {
        int32_t Indice;
        bool Selectionne;
        bool Dessine;
    } cas[] = {{1, true, true}, {2, false, true}, {3, false, false}, {0, false, false}};
    for (const auto& k : cas) {
        QRect r(0, 0, 100, 25);
        bool dessine = !k.Dessine;
        peintre.setFont(g.font());
        g.OnDrawLabelTitreLigne(nullptr, peintre, r, k.Indice, k.Selectionne, dessine);
        EXPECT_EQ(dessine, k.Dessine) << k.Indice;
        if (k.Dessine) {
            EXPECT_EQ(peintre.font().underline(), k.Selectionne) << k.Indice;
        }
    }
    peintre.end();
    // The text was written in the band, not left blank.
    bool encre = false;
    for (int x = 0; x < 100 && !encre; ++x)
        for (int y = 0; y < 25 && !encre; ++y)
            encre = image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(encre);
    EXPECT_FALSE(Capturer(*fiche, "planning-ressources-choisies").isNull());

    // With many rows, a selected row out of view is scrolled into it.
    for (uint32_t r : {prof1, classe2, salle1, salle2, salleGroupe, partie1})
        AjouterRessourcePlanning(r == salle1 || r == salle2 || r == salleGroupe ? GSalle
                                 : r == partie1                                 ? GPartie
                                 : r == classe2                                 ? GClasse
                                                                                : GProf,
                                 r);
    fiche->ConstruireModeChoisi(true);
    g.SetVisibleRow(3);
    const int32_t n = g.RowCount();
    ASSERT_GT(n, 3);
    g.SelectionnerLigne(n);
    fiche->PlanningRowSelectionChange();
    EXPECT_GE(g.PremiereLigneVisible() + g.VisibleRow() - 1, n - 1);

    // List mode leaves the hour titles to the grid.
    Entrer(2);
    EXPECT_FALSE(fiche->Grille()->OnDrawLabelTitreLigne);
}

TEST_F(FicheAffPlanningTest, TheBaseDefaultsPutTheDayRangeBack)
{
    PremierJourPlanning = 2, DernierJourPlanning = 3, NombreJoursVisibles = 1, JourPlanning = 4;
    OptionsSallesPlanning = 1;
    // The step of the base's defaults that the planning registered at start.
    for (const auto& routine : RoutinesDefautsParametres(EtapeDefautsParametres::ConversionsEtAffichages))
        routine();
    EXPECT_EQ(PremierJourPlanning, 0);
    EXPECT_EQ(DernierJourPlanning, 4);
    EXPECT_EQ(NombreJoursVisibles, 5);
    EXPECT_EQ(JourPlanning, 0);
    EXPECT_EQ(OptionsSallesPlanning, 7);
}

TEST_F(FicheAffPlanningTest, SizesFollowTheTables)
{
    struct Cas {
        bool Choisi;
        int32_t Classe, P, L, H;
    };
    const Cas cas[] = {{false, 1, 1, 38, 10}, {false, 1, 2, 19, 5}, {false, 1, 4, 5, 10}, {false, 1, 6, 5, 8},
                       {false, 3, 1, 10, 30}, {false, 3, 2, 5, 15}, {false, 3, 4, 5, 8},  {false, 3, 6, 5, 5},
                       {true, 1, 1, 10, 38},  {true, 1, 2, 5, 19},  {true, 1, 4, 2, 5},   {true, 1, 6, 2, 5},
                       {true, 5, 1, 30, 10},  {true, 5, 2, 5, 5},   {true, 5, 4, 8, 5},   {true, 5, 6, 5, 5}};
    for (const Cas& k : cas)
        EXPECT_EQ(TailleMinimaleCellulePlanning(k.Choisi, k.Classe, k.P), QSize(k.L, k.H)) << k.Choisi << k.Classe << k.P;

    TypeTailleAffichage tailles;
    const std::tuple<uint8_t, uint8_t, int32_t> largeurs[] = {{1, 1, 280}, {1, 7, 1220}, {6, 3, 570},
                                                              {2, 4, 850}, {3, 7, 1320}, {7, 2, 999}};
    for (auto [genre, etape, attendu] : largeurs) {
        Entrer(genre);
        tailles.EtapeLargeur = etape;
        int32_t l = 999, h = 0;
        fiche->GetTailleNecessaire(tailles, l, h);
        EXPECT_EQ(l, attendu) << int(genre) << " " << int(etape);
    }
}

TEST_F(FicheAffPlanningTest, TheConfigurationWindowKeepsTheRangeOrderedAndClosesWithOk)
{
    TFicheConfigurerPlanning f;
    ASSERT_EQ(f.PremierJour->count(), 5);
    EXPECT_EQ(f.DernierJour->count(), 5);
    ASSERT_EQ(f.NombreJours->count(), 5);
    EXPECT_EQ(f.NombreJours->itemText(0), "1");
    EXPECT_EQ(f.NombreJours->itemText(4), "5");
    EXPECT_EQ(f.PremierJour->currentIndex(), 0);
    EXPECT_EQ(f.DernierJour->currentIndex(), 4);
    EXPECT_EQ(f.NombreJours->currentIndex(), 4);
    EXPECT_EQ(f.PremierJour->itemText(3), "Jeudi");

    // Thursday first while Tuesday is last: the last moves to Thursday; and the reverse.
    f.DernierJour->setCurrentIndex(1);
    f.PremierJour->setCurrentIndex(3);
    f.PremierJourChange();
    EXPECT_EQ(f.DernierJour->currentIndex(), 3);
    f.DernierJour->setCurrentIndex(0);
    f.DernierJourChange();
    EXPECT_EQ(f.PremierJour->currentIndex(), 0);

    // Escape closes with OK and marks the base modified (the planning repaints its blocks once it returns).
    ToutesBasesModifiees = false;
    QTimer::singleShot(0, [&] { f.reject(); });
    EXPECT_EQ(f.AfficherModal(), QDialog::Accepted);
    EXPECT_TRUE(ToutesBasesModifiees);
}

TEST_F(FicheAffPlanningTest, ThePlanningReadsTheRangeBackAndRebuildsOnlyOnChange)
{
    Entrer(1);
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof1));
    fiche->ConstruireModeChoisi(true);
    attentes.clear();
    // Unchanged: no rebuild.
    QTimer::singleShot(0, [] {
        if (auto* f = qobject_cast<TFicheConfigurerPlanning*>(QApplication::activeModalWidget()))
            f->BoutonFermer->OnClick(f->BoutonFermer);
    });
    fiche->BtnConfigurerClick();
    EXPECT_TRUE(attentes.empty());
    // Tuesday to Wednesday, one at a time.
    QTimer::singleShot(0, [] {
        if (auto* f = qobject_cast<TFicheConfigurerPlanning*>(QApplication::activeModalWidget())) {
            f->DernierJour->setCurrentIndex(2);
            f->PremierJour->setCurrentIndex(1);
            f->NombreJours->setCurrentIndex(0);
            f->reject();
        }
    });
    fiche->BtnConfigurerClick();
    EXPECT_EQ(std::tuple(PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles), std::tuple(1, 2, 1));
    EXPECT_FALSE(attentes.empty());
    EXPECT_EQ(fiche->Grille()->ColCount(), 16);
}

} // namespace
} // namespace vok::test

namespace vok::test {
namespace {

TEST_F(FicheAffPlanningTest, ThePlacedCoursesOfEachRowShowAsBlocks)
{
    Entrer(1);
    for (auto [g, r] : {std::pair{GProf, prof1}, {GClasse, classe1}, {GSalle, salle1}, {GProf, prof2}})
        ASSERT_TRUE(AjouterRessourcePlanning(g, r));
    fiche->Actualiser(0);
    QCoreApplication::processEvents();
    const QImage image = Capturer(*fiche, "planning-choisi");
    ASSERT_FALSE(image.isNull());
    // The first teacher's course of Monday's third place is a block in its row, its first free place none.
    TGrilleZoom& g = *fiche->Grille();
    ASSERT_EQ(g.NombreJournees(), 4);
    EXPECT_NE(g.BlocDuCours(c1), nullptr);
    EXPECT_NE(g.BlocDuCours(c11), nullptr);
}

} // namespace
} // namespace vok::test

namespace vok::test {
namespace {

TEST_F(FicheAffPlanningTest, ADayChangeKeepsTheSelectedBlockOnItsSlot)
{
    Entrer(2);
    TGrilleZoom& g = *fiche->Grille();
    // c1 is selected at Monday's third place of the first teacher's column.
    TBloc* bloc = g.BlocSelection();
    bloc->FixerJournee(g.Journee(0));
    bloc->AjouterCours(c1);
    bloc->FixerPlace(2);
    bloc->Montrer(true);
    ASSERT_TRUE(bloc->EstVisible());
    ASSERT_NE(bloc->Forme(), nullptr);
    bloc->Forme()->PlaceDepart = bloc->Place;
    bloc->Forme()->SemaineDepart = bloc->Semaine;
    EXPECT_FALSE(faits_fenetres::BlocPlanningDeplace());
    fiche->ListeJoursPlanning->setCurrentIndex(2);
    fiche->ListeJoursPlanningChange();
    EXPECT_EQ(bloc->Place, 18u); // Wednesday, third place
    EXPECT_TRUE(bloc->EstVisible());
    // Carried to another day, the block stands away from its drawing: "place and arrange" may take it there.
    EXPECT_TRUE(faits_fenetres::BlocPlanningDeplace());
    bloc->Montrer(false);
    EXPECT_FALSE(faits_fenetres::BlocPlanningDeplace());
}

// After a change of the displayed period the planning of chosen resources refreshes once more; the list
// mode is left to the displays' own refresh.
TEST_F(FicheAffPlanningTest, APeriodChangeRefreshesThePlanningOfChosenResourcesOnceMore)
{
    const auto& apres = CrochetsDuDomaineAffichage().RafraichirAffichagesEnAttente;
    ASSERT_TRUE(apres);
    // The chosen-resources layout is built again, under its wait window.
    Entrer(1);
    attentes.clear();
    apres();
    EXPECT_EQ(attentes, std::vector<std::string>{"Préparation du planning en cours…"});
    Entrer(2);
    const int32_t colonnes = fiche->Grille()->ColCount();
    attentes.clear();
    apres();
    EXPECT_TRUE(attentes.empty());
    EXPECT_EQ(fiche->Grille()->ColCount(), colonnes);
}

TEST_F(FicheAffPlanningTest, TheMenusAndTheGridsReachThePlanning)
{
    Entrer(7);
    EXPECT_TRUE(faits_fenetres::PlanningCoursVide());
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof2));
    EXPECT_FALSE(faits_fenetres::PlanningCoursVide());
    fiche->ConstruireModeChoisi(true);
    fiche->Grille()->SelectionnerLigne(1);
    fiche->BtnCoursNonPlaces->setEnabled(false);
    // A course changed in the planning's grid: the unplaced-courses button is asked again.
    CrochetsDeGrilleZoom().ApresMiseAJourPlanning();
    EXPECT_TRUE(fiche->BtnCoursNonPlaces->isEnabled());
}

TEST_F(FicheAffPlanningTest, TheSubjectsDisplayFiltersTheCoursesBySelectedSubjects)
{
    ViderSelectionGenre(1);
    AjouterDansListeTriee(7, InfosGenre(1).Selection);
    Entrer(1);
    TFiltrageCours* filtre = fiche->FiltreCours();
    ASSERT_NE(filtre, nullptr);
    EXPECT_TRUE(filtre->EstFiltre(3));
    EXPECT_FALSE(filtre->EstFiltre(7));
    ViderSelectionGenre(1);
    AjouterDansListeTriee(3, InfosGenre(1).Selection);
    fiche->Actualiser(0);
    EXPECT_EQ(fiche->FiltreCours(), filtre);
    EXPECT_FALSE(filtre->EstFiltre(3));
    EXPECT_TRUE(filtre->EstFiltre(7));
    ViderSelectionGenre(1);
}

TEST_F(FicheAffPlanningTest, ColumnTitlesTakeTheStyleOfTheirRoom)
{
    const std::tuple<uint8_t, uint32_t, int32_t> cas[] = {
        {GSalle, salle1, 1},      // inside a room group: italic
        {GSalle, salleGroupe, 2}, // a room group: bold
        {GSalle, salle2, 2},      // two occurrences, no group: bold
        {GProf, prof1, 2},        {GPartie, partie1, 2}};
    for (auto [genre, ressource, style] : cas)
        EXPECT_EQ(StyleTitreColonnePlanning(genre, ressource), style) << int(genre) << " " << ressource;
    const uint32_t simple = Salle("Labo");
    EXPECT_EQ(StyleTitreColonnePlanning(GSalle, simple), 0);
    // A class's column takes its name from the classes list window.
    Entrer(3);
    const std::vector<TLigneListePlanning> lignes = fiche->ContenuListe();
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0].Ressource, classe1);
    EXPECT_EQ(fiche->Grille()->CadreColonnes()->Titres()[0].Texte, "6A");
    // A part's title stands between "<" and ">". The classes list window hands the planning no part rows
    // (its rows give classes only), so the part row is given here.
    TInstallationCrochet<decltype(p.ContenuListe)> partie{
        p.ContenuListe, [this](uint8_t, uint32_t, std::vector<TLigneListePlanning>& l) {
            l = {{partie1, GPartie}, {classe1, GClasse}};
        }};
    Entrer(3);
    EXPECT_EQ(fiche->Grille()->CadreColonnes()->Titres()[0].Texte, "<6A1>");
    EXPECT_EQ(fiche->Grille()->CadreColonnes()->Titres()[1].Texte, "6A");
    EXPECT_FALSE(Capturer(*fiche, "planning-liste-classes").isNull());
}

} // namespace
} // namespace vok::test

namespace vok::test {
namespace {

TEST_F(FicheAffPlanningTest, ResourcesComeFromTheSelectionDialogAndTheSelectedCourse)
{
    Entrer(1);
    // Answers for the user in place of the selection dialog (its own test drives it): confirmed with both
    // teachers, then cancelled; the dialog is asked beside the button.
    bool confirme = true;
    std::vector<uint8_t> genres;
    std::vector<const QWidget*> boutons;
    TInstallationCrochet<decltype(p.PreparerSelection)> dialogue{
        p.PreparerSelection, [&](uint8_t genre, std::vector<uint32_t>& choisis, const QWidget* bouton) {
            boutons.push_back(bouton);
            genres.push_back(genre);
            choisis = {prof1, prof2};
            return confirme;
        }};
    fiche->BtnProfs->OnClick(fiche->BtnProfs);
    EXPECT_EQ(NombreRessourcesPlanning(), 2u);
    EXPECT_EQ(fiche->Grille()->RowCount(), 2);
    // Nothing added the second time: no rebuild under the wait window.
    attentes.clear();
    fiche->BtnProfs->OnClick(fiche->BtnProfs);
    EXPECT_TRUE(attentes.empty());
    confirme = false;
    fiche->BtnSalles->OnClick(fiche->BtnSalles);
    EXPECT_EQ(genres, (std::vector<uint8_t>{GProf, GProf, GSalle}));
    EXPECT_EQ(boutons, (std::vector<const QWidget*>{fiche->BtnProfs, fiche->BtnProfs, fiche->BtnSalles}));
    EXPECT_EQ(NombreRessourcesPlanning(), 2u);

    // "Fiche cours": the resources of the selected course (c4: the second teacher, a part and the room group).
    fiche->Grille()->FixerCoursSelectionnes({c4});
    fiche->BtnCours->OnClick(fiche->BtnCours);
    EXPECT_EQ(NombreRessourcesPlanning(), 4u);
    EXPECT_EQ(fiche->Grille()->RowCount(), 4);
}

TEST_F(FicheAffPlanningTest, TheCourseSheetReopensOnlyWhenThePlanningShowsTheContext)
{
    // Not shown: always compatible.
    EXPECT_TRUE(PlanningCompatibleAvecMasque());
    Entrer(2);
    TGrilleZoom& g = *fiche->Grille();
    // c2 (the first teacher, Tuesday's second place) on Monday: not on the day shown.
    g.FixerCoursSelectionnes({c2});
    EXPECT_TRUE(PlanningMontreContexte());
    EXPECT_FALSE(PlanningCompatibleAvecMasque());
    fiche->ListeJoursPlanning->setCurrentIndex(1);
    fiche->ListeJoursPlanningChange();
    EXPECT_TRUE(PlanningCompatibleAvecMasque());
    // c10 (a group and a room, no teacher): none of its resources has a column.
    g.FixerCoursSelectionnes({c10});
    EXPECT_FALSE(PlanningMontreContexte());
    EXPECT_FALSE(PlanningCompatibleAvecMasque());
    // c9 lies on Thursday while Tuesday is shown; the fortnight course of the first teacher is not placed.
    g.FixerCoursSelectionnes({c9});
    EXPECT_FALSE(PlanningCompatibleAvecMasque());
    g.FixerCoursSelectionnes({quinzaine});
    EXPECT_TRUE(PlanningCompatibleAvecMasque());
    // The chosen-resources mode is always compatible.
    Entrer(1);
    EXPECT_TRUE(PlanningCompatibleAvecMasque());
}

} // namespace
// A course shown in the planning: over its weeks and on the day of the place only when asked; an unknown
// course changes nothing; the commands reach the open planning through their hook.
TEST_F(FicheAffPlanningTest, ACourseIsShownOverItsWeeksOnTheDayOfItsPlace)
{
    Entrer(2);
    TGrilleZoom& g = *fiche->Grille();
    ASSERT_TRUE(ChercherCours(c2));
    const S semainesCours = SemainesCoursCourant();
    const S autres = S::DeA(30, 31);
    ASSERT_NE(semainesCours, autres);
    g.ChangerDomaine(autres);
    const uint32_t d = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    ASSERT_GT(d, 0u);
    const auto domaine = [&g] {
        S s;
        g.Domaine(s);
        return s;
    };
    fiche->MontrerCours(c2, false, true, 3 * d + 1);
    EXPECT_EQ(fiche->ListeJoursPlanning->currentIndex(), 3);
    EXPECT_EQ(JourPlanning, 3);
    EXPECT_EQ(domaine(), autres) << "the weeks not asked";
    fiche->MontrerCours(c2, true, false, 0);
    EXPECT_EQ(JourPlanning, 3) << "the day not asked";
    EXPECT_EQ(domaine(), semainesCours);
    g.ChangerDomaine(autres);
    fiche->MontrerCours(999999, true, true, d);
    EXPECT_EQ(JourPlanning, 3);
    EXPECT_EQ(domaine(), autres);
    ASSERT_TRUE(CrochetsDesCommandesCours().MontrerCoursDansPlanning);
    CrochetsDesCommandesCours().MontrerCoursDansPlanning(c2, true, true, d);
    ASSERT_TRUE(PlanningAffiche());
    EXPECT_EQ(JourPlanning, 1);
    EXPECT_EQ(domaine(), semainesCours);
}

} // namespace vok::test
