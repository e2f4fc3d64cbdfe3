#include "lists/ui/FicSelec.h"

#include "controls/base/Application.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "grid/FicheAffPlanning.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesPlanning.h"
#include "settings/TablesSites.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "shell/FicMenus.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

namespace fic_selec_test {

using vok::test::GardeValeur;

// While the window waits, `action` runs once it shows (the window's own loop keeps the timers going). A guard
// of the test's scope: its timers go with it, so that a window that never showed, or a test that ended early,
// leaves no action behind to run in a later test over variables gone. A newer guard takes over from an older one.
class PendantLAttente {
public:
    explicit PendantLAttente(std::function<void(TFicheSelection&)> action) : FAction(std::move(action))
    {
        Courante() = this;
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            if (Courante() != this) {
                FVeille.stop();
                return;
            }
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            FVeille.stop();
            FFaite = true;
            FAction(*f);
            FGarde.start();
        });
        // An answer that left the window open would hang the test.
        FGarde.setSingleShot(true);
        FGarde.setInterval(3000);
        QObject::connect(&FGarde, &QTimer::timeout, [this] {
            if (Courante() == this && FicheSelection()->isVisible()) {
                ADD_FAILURE() << "fenêtre de sélection restée ouverte";
                FicheSelection()->Annuler();
            }
        });
        FVeille.start();
    }
    ~PendantLAttente()
    {
        if (Courante() == this)
            Courante() = nullptr;
        EXPECT_TRUE(FFaite) << "la fenêtre de sélection ne s'est pas montrée (ou fermée avant l'action)";
    }
    PendantLAttente(const PendantLAttente&) = delete;
    PendantLAttente& operator=(const PendantLAttente&) = delete;

private:
    static PendantLAttente*& Courante()
    {
        static PendantLAttente* courante = nullptr;
        return courante;
    }
    std::function<void(TFicheSelection&)> FAction;
    QTimer FVeille, FGarde;
    bool FFaite = false;
};

void Cliquer(QWidget* bouton) { QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(10, 10)); }

// The kind, the placing flag and the screen are the program's: each test leaves them as they were.
class FicSelecTest : public ::testing::Test {
protected:
    GardeValeur<uint8_t> type{TypeSelection()};
    GardeValeur<bool> placer{PlacerAuProchainAffichage(), true};
    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 1280, 1024); }};

    TFicheSelection& F() { return *FicheSelection(); }
    // A kind-0 choice of three rows beside the rectangle, cancelled at once: where the window went.
    QPoint PlacerPour(const QRect& rectangle)
    {
        F().Preparer(0, 0, false, false, false);
        const PendantLAttente attente([](TFicheSelection& f) { f.Annuler(); });
        EXPECT_EQ(F().Executer(rectangle, 3), 2);
        return F().pos();
    }
};

TEST_F(FicSelecTest, PlacedBesideTheAskingControl)
{
    ASSERT_NE(FicheSelection(), nullptr) << "créée au démarrage";
    // Where the previous choice left it; the window sized for three rows.
    PlacerAuProchainAffichage() = true;
    PlacerPour(QRect(300, 212, 0, 0));
    const int32_t l = F().width(), h = F().height();
    struct Cas {
        const char* Quoi;
        QRect Rectangle;
        QPoint Place;
    };
    for (const Cas& c : std::vector<Cas>{
             {"gauche nulle : l'abscisse reste", QRect(0, 100, 40, 20), QPoint(300, 88)},
             {"à droite du contrôle", QRect(100, 100, 40, 20), QPoint(140, 88)},
             {"près du bord droit : à gauche", QRect(1200, 50, 60, 20), QPoint(1200 - l, 38)},
             {"ni l'un ni l'autre : centrée", QRect(100, 50, 1150, 20), QPoint((1280 - l) / 2, (1024 - h) / 2)},
             {"trop bas : centrée", QRect(0, 1000, 40, 20), QPoint((1280 - l) / 2, (1024 - h) / 2)},
         }) {
        PlacerAuProchainAffichage() = true;
        EXPECT_EQ(PlacerPour(c.Rectangle), c.Place) << c.Quoi;
        EXPECT_FALSE(PlacerAuProchainAffichage());
    }
    // Not asked again: the window stays where the previous choice left it.
    const QPoint avant = F().pos();
    EXPECT_EQ(PlacerPour(QRect(100, 100, 40, 20)), avant);
}

// The height: what the rows want, unless it runs off the screen past two thirds of it.
TEST(FicSelecHauteur, TwoThirdsThenTheRoomBelow)
{
    struct Cas {
        int32_t Voulue, Haut, Hauteur;
    };
    // A monitor of 1024: two thirds of 984 is 656.
    for (const Cas& c : std::vector<Cas>{{400, 100, 400},
                                         {700, 100, 700},
                                         {700, 300, 656},
                                         {900, 500, 474},
                                         {900, 823, 151},
                                         {900, 824, 90},
                                         {900, 850, 90}})
        EXPECT_EQ(HauteurClientSelection(c.Voulue, c.Haut, 1024), c.Hauteur) << c.Voulue << " " << c.Haut;
}

// Many rows asked from near the bottom: sized where the window stands (two thirds of the screen), then centred.
TEST_F(FicSelecTest, ManyRowsAskedNearTheBottomAreSizedThenCentred)
{
    PlacerAuProchainAffichage() = true;
    PlacerPour(QRect(0, 100, 40, 20));
    F().Preparer(0, 0, false, false, false);
    PlacerAuProchainAffichage() = true;
    const PendantLAttente attente([](TFicheSelection& f) { f.Annuler(); });
    EXPECT_EQ(F().Executer(QRect(100, 1000, 40, 20), 60), 2);
    EXPECT_EQ(F().ClientHeight(), 656);
    EXPECT_EQ(F().pos().y(), (1024 - F().height()) / 2);
}

// A validation routine that refuses keeps the choice open; the result comes only once it accepts.
TEST_F(FicSelecTest, RefusedValidationKeepsTheWindowOpen)
{
    F().Preparer(0, 0, false, false, false);
    F().ListeSelection->SelectionnerLigne(2);
    bool accepter = false;
    int32_t demandes = 0;
    bool ouverteApresRefus = false;
    const PendantLAttente attente([&](TFicheSelection& f) {
        Cliquer(f.BoutonValider);
        ouverteApresRefus = f.isVisible() && f.ResultatModal() == 0;
        accepter = true;
        Cliquer(f.BoutonValider);
    });
    const int32_t resultat = F().Executer(QRect(), 3, [&] {
        ++demandes;
        return accepter;
    });
    EXPECT_TRUE(ouverteApresRefus);
    EXPECT_EQ(demandes, 2) << "une demande par clic";
    EXPECT_EQ(resultat, 1);
    EXPECT_FALSE(F().isVisible());
}

// A choice among texts: the typed text finds its row, Escape cancels, the button validates the row.
TEST_F(FicSelecTest, ChoiceAmongTexts)
{
    const auto& choisir = CrochetsDesFenetresParametres().ChoisirDansLaSelection;
    ASSERT_TRUE(choisir);
    const std::vector<std::string> lignes{"Alpha", "Bravo", "Charlie"};
    int32_t choisie = 7;
    int32_t trouvee = 0;
    bool visible = false;
    const PendantLAttente echap([&](TFicheSelection& f) {
        visible = CrochetsDeLaFicheMenus().SelectionVisible();
        trouvee = f.ListeSelection->SurParseur(f.ListeSelection, "ch");
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(choisir("Type d'établissement", "Fermer", lignes, choisie), 2);
    EXPECT_TRUE(visible);
    EXPECT_EQ(trouvee, 3);
    EXPECT_EQ(choisie, -1);
    EXPECT_EQ(F().Caption(), QStringLiteral("Type d'établissement"));
    EXPECT_EQ(F().BoutonAnnuler->Caption(), QStringLiteral("Fermer"));
    EXPECT_FALSE(CrochetsDeLaFicheMenus().SelectionVisible());

    const PendantLAttente validation([&](TFicheSelection& f) {
        f.ListeSelection->CliquerLigne(2);
        Cliquer(f.BoutonValider);
    });
    EXPECT_EQ(choisir("Type d'établissement", "", lignes, choisie), 1);
    EXPECT_EQ(choisie, 1);

    // The menus' hiding cancels a pending choice.
    const PendantLAttente menus([](TFicheSelection&) { CrochetsDeLaFicheMenus().CacherSelection(); });
    EXPECT_EQ(choisir("Type d'établissement", "", lignes, choisie), 2);
}

// Typed text finds its row and Enter takes it; the application ending while the window waits cancels the choice.
TEST_F(FicSelecTest, TypedTextThenEnterAndTheApplicationEnding)
{
    const std::vector<std::string> lignes{"Alpha", "Bravo", "Charlie"};
    int32_t choisie = -1;
    const PendantLAttente entree([](TFicheSelection& f) {
        f.ListeSelection->Liste()->setFocus();
        QTest::keyClicks(f.ListeSelection->Liste(), "br");
        QTest::keyClick(f.ListeSelection->Liste(), Qt::Key_Return);
    });
    EXPECT_EQ(ChoisirTexteDansLaSelection("Alternance", "", lignes, choisie), 1);
    EXPECT_EQ(choisie, 1);

    // The main form closed: the program's loop is asked to end, and so is the choice's.
    QWidget principale;
    principale.show();
    // The window settled first: its activation coming late would cancel the choice.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    QTest::qWait(20);
    TApplication* application = Application();
    ASSERT_NE(application, nullptr);
    QPointer<QWidget> ancienne = application->MainForm();
    application->SetMainForm(&principale);
    const PendantLAttente fin([&](TFicheSelection&) { principale.close(); });
    EXPECT_EQ(ChoisirTexteDansLaSelection("Alternance", "", lignes, choisie), 2);
    EXPECT_TRUE(application->Terminated());
    application->SetMainForm(ancienne);
    application->Reprendre();
    EXPECT_FALSE(F().isVisible());
    EXPECT_EQ(choisie, -1);
}

// Read-only: one row, nothing changed in place, unless the planning asks and its caller allows it.
TEST_F(FicSelecTest, ConsultationAllowsNeitherMultipleChoiceNorEditing)
{
    TInstallationCrochet mode(ModeProgramme, ModesProgramme::Consultation);
    struct Cas {
        bool Planning, Permis;
        TVokOptions Options;
    };
    const TVokOptions toutes = AvecModification | AvecMultiSelec;
    for (const Cas& c : {Cas{false, false, 0}, Cas{false, true, 0}, Cas{true, false, 0}, Cas{true, true, toutes}}) {
        F().Preparer(0, 0, false, false, false);
        F().Contexte.PlanningCourant = c.Planning;
        F().ListeSelection->Liste()->SetVokOptions(toutes);
        const PendantLAttente attente([](TFicheSelection& f) { f.Annuler(); });
        F().Executer(QRect(), 2, {}, {}, false, c.Permis);
        EXPECT_EQ(F().ListeSelection->Liste()->VokOptions(), c.Options) << c.Planning << c.Permis;
    }
    F().Contexte = {};
}

// The planning's buttons: teachers of the base chosen beside the button, several at once.
class FicSelecPlanningTest : public vok::test::FixtureOperationsCours {
protected:
    GardeValeur<bool> placer{PlacerAuProchainAffichage(), true};
    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 1280, 1024); }};

    TFicheSelection& F() { return *FicheSelection(); }
};

TEST_F(FicSelecPlanningTest, TeachersChosenForThePlanning)
{
    const uint32_t dupont = Professeur("DUPONT");
    const uint32_t adam = Professeur("ADAM");
    QWidget bouton;
    bouton.setGeometry(200, 150, 80, 22);
    bouton.show();
    // The button's window settled first: its activation coming late would cancel the choice.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bouton));
    QTest::qWait(20);
    std::vector<uint32_t> choisis;
    QPoint place;
    int32_t lignes = 0;
    TableOptionsSelection()[2].UniquementExtraits = 0;
    const PendantLAttente attente([&](TFicheSelection& f) {
        place = f.pos();
        lignes = f.ListeSelection->RowCount();
        // ADAM and DUPONT; the "non désigné" teacher, of many occurrences, cannot serve in the planning.
        f.ListeSelection->CliquerLignes({1, 2});
        Cliquer(f.BoutonValider);
    });
    EXPECT_TRUE(CrochetsDuPlanning().PreparerSelection(0, choisis, &bouton));
    InitialiserOptionsSelection();
    EXPECT_EQ(choisis, (std::vector<uint32_t>{adam, dupont}));
    EXPECT_EQ(lignes, 2);
    EXPECT_EQ(place, QPoint(bouton.mapToGlobal(QPoint(80, 0)).x(), bouton.mapToGlobal(QPoint(0, 0)).y() - 12));
}

// The planning's classes: a class the planning already shows is listed for its parts only, and unfolds its partitions.
TEST_F(FicSelecPlanningTest, ClassesAlreadyInThePlanningStayOut)
{
    const uint32_t a = Classe("6A");
    Partie("G1", a);
    const uint32_t b = Classe("6B");
    Classe("6C");
    ASSERT_TRUE(AjouterRessourcePlanning(2, a));
    TableOptionsSelection()[4].UniquementExtraits = 0;
    std::vector<uint32_t> choisis;
    int32_t lignes = 0, deplie = 0;
    bool classePrise = true;
    const PendantLAttente attente([&](TFicheSelection& f) {
        lignes = f.ListeSelection->RowCount();
        f.ListeSelection->CliquerLigne(1);
        classePrise = f.BoutonValider->isEnabled();
        deplie = f.ListeSelection->RowCount();
        f.ListeSelection->CliquerLigne(3);
        Cliquer(f.BoutonValider);
    });
    EXPECT_TRUE(CrochetsDuPlanning().PreparerSelection(2, choisis, nullptr));
    InitialiserOptionsSelection();
    ViderRessourcesPlanning();
    EXPECT_EQ(lignes, 3);
    EXPECT_FALSE(classePrise);
    EXPECT_EQ(deplie, 4) << "6A, sa partition (ses parties repliées), 6B, 6C";
    EXPECT_EQ(choisis, (std::vector<uint32_t>{b}));
}

// Two rows chosen together, one of which cannot be taken: only the first stays, and it cannot be validated.
TEST_F(FicSelecPlanningTest, OfTwoRowsOneRefusedOnlyTheFirstStays)
{
    // 6A, already shown, lists for its part only: its own row cannot be taken.
    const uint32_t a = Classe("6A");
    Partie("G1", a);
    Classe("6B");
    ASSERT_TRUE(AjouterRessourcePlanning(2, a));
    TableOptionsSelection()[4].UniquementExtraits = 0;
    std::vector<uint32_t> choisis, restees;
    bool validable = true;
    {
        const PendantLAttente attente([&](TFicheSelection& f) {
            f.ListeSelection->CliquerLignes({1, 2});
            for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
                restees.push_back(f.ListeSelection->LigneSelectionnee(i));
            validable = f.BoutonValider->isEnabled();
            f.Annuler();
        });
        EXPECT_FALSE(CrochetsDuPlanning().PreparerSelection(2, choisis, nullptr));
    }
    InitialiserOptionsSelection();
    ViderRessourcesPlanning();
    EXPECT_EQ(restees, (std::vector<uint32_t>{1}));
    EXPECT_FALSE(validable);
}

// The New button of a kind-0 list of sites: the settings open on the sites' page (the window out of their way),
// nothing more is created under them, and the list comes back with the sites' rows.
TEST_F(FicSelecPlanningTest, NewSiteThroughTheSettingsPage)
{
    TGroupesParametres groupes;
    groupes.Construire();
    FixerGroupesParametres(&groupes);
    std::string onglet;
    int32_t fenetres = 0;
    int32_t lignes = -1;
    bool visibleApres = false, cacheePendant = false;
    F().Preparer(0, 3, false, false, true);
    EXPECT_TRUE(F().AvecNouveau());
    const PendantLAttente attente([&](TFicheSelection& f) {
        fenetres = vok::test::RepondreAuxModales([&] { Cliquer(f.BoutonNouveau); }, [&](QWidget& modale) {
            auto& fiche = dynamic_cast<TFicheParametresPrincipale&>(modale);
            cacheePendant = !f.isVisible();
            if (fiche.OngletCourant != nullptr)
                onglet = fiche.OngletCourant->Identifiant();
            // Under the settings window the button creates nothing.
            f.BoutonNouveauClick();
            fiche.BtnFermer->Cliquer();
        });
        visibleApres = f.isVisible();
        lignes = f.ListeSelection->RowCount();
        f.Annuler();
    });
    EXPECT_EQ(F().Executer(QRect(), 2), 2);
    FixerGroupesParametres(nullptr);
    EXPECT_EQ(fenetres, 1);
    EXPECT_TRUE(cacheePendant);
    EXPECT_EQ(onglet, "SITE");
    EXPECT_TRUE(visibleApres);
    void* sites = cadre::Handle(TableSite);
    ASSERT_NE(sites, nullptr);
    EXPECT_EQ(lignes, static_cast<int32_t>(XiNombreArticles(sites)) + 1);
}

// Enter takes the choice only on a row that may be chosen: a class the planning already shows stays, the next
// one is taken.
TEST_F(FicSelecPlanningTest, EnterOnlyOnARowThatMayBeChosen)
{
    const uint32_t a = Classe("6A");
    Partie("G1", a);
    const uint32_t b = Classe("6B");
    ASSERT_TRUE(AjouterRessourcePlanning(2, a));
    TableOptionsSelection()[4].UniquementExtraits = 0;
    std::vector<uint32_t> choisis;
    bool ouverteApresEntree = false;
    const PendantLAttente attente([&](TFicheSelection& f) {
        TVokStringList* liste = f.ListeSelection->Liste();
        liste->setFocus();
        f.ListeSelection->SelectionnerLigne(1);
        QTest::keyClick(liste, Qt::Key_Return);
        ouverteApresEntree = f.isVisible() && f.ResultatModal() == 0;
        f.ListeSelection->ViderSelection();
        f.ListeSelection->SelectionnerLigne(2);
        f.BoutonValider->setEnabled(true);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Return);
    });
    EXPECT_TRUE(CrochetsDuPlanning().PreparerSelection(2, choisis, nullptr));
    InitialiserOptionsSelection();
    ViderRessourcesPlanning();
    EXPECT_TRUE(ouverteApresEntree);
    EXPECT_EQ(choisis, (std::vector<uint32_t>{b}));
}

// The extracted ones only, then every teacher once the box is unticked: the rows are built again in the open window.
TEST_F(FicSelecPlanningTest, UntickingExtractedOnlyListsEveryTeacher)
{
    const uint32_t adam = Professeur("ADAM");
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    p->EstExtrait = 1;
    ASSERT_TRUE(XiModifier(p));
    const uint32_t dupont = Professeur("DUPONT");
    p->EstExtrait = 0;
    ASSERT_TRUE(XiModifier(p));
    TableOptionsSelection()[2].UniquementExtraits = 1;
    int32_t avant = 0, apres = 0;
    bool coche = false;
    std::vector<uint32_t> choisis;
    const PendantLAttente attente([&](TFicheSelection& f) {
        avant = f.ListeSelection->RowCount();
        coche = f.CheckBoxExtrait->Checked();
        Cliquer(f.CheckBoxExtrait);
        apres = f.ListeSelection->RowCount();
        f.ListeSelection->CliquerLignes({1, 2});
        Cliquer(f.BoutonValider);
    });
    EXPECT_TRUE(CrochetsDuPlanning().PreparerSelection(0, choisis, nullptr));
    const uint8_t extraits = TableOptionsSelection()[2].UniquementExtraits;
    InitialiserOptionsSelection();
    EXPECT_TRUE(coche);
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(apres, 2);
    EXPECT_EQ(extraits, 0);
    EXPECT_EQ(choisis, (std::vector<uint32_t>{adam, dupont}));
}

// The arrow keys: the validate button follows the row the arrow leads to (a class the planning already shows
// cannot be taken, and is not unfolded by the arrow); Return then takes the row reached.
TEST_F(FicSelecPlanningTest, ArrowsEnableTheButtonByTheRowReached)
{
    const uint32_t a = Classe("6A");
    Partie("G1", a);
    const uint32_t b = Classe("6B");
    Classe("6C");
    ASSERT_TRUE(AjouterRessourcePlanning(2, a));
    TableOptionsSelection()[4].UniquementExtraits = 0;
    std::vector<uint32_t> choisis;
    std::vector<bool> boutons;
    std::vector<uint32_t> lignes;
    std::vector<int32_t> rangees;
    const PendantLAttente attente([&](TFicheSelection& f) {
        TVokStringList* liste = f.ListeSelection->Liste();
        f.ListeSelection->CliquerLigne(3);
        liste->setFocus();
        for (Qt::Key touche : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(liste, touche);
            boutons.push_back(f.BoutonValider->isEnabled());
            lignes.push_back(f.ListeSelection->LigneSelectionnee(1));
            rangees.push_back(f.ListeSelection->RowCount());
        }
        QTest::keyClick(liste, Qt::Key_Return);
    });
    EXPECT_TRUE(CrochetsDuPlanning().PreparerSelection(2, choisis, nullptr));
    InitialiserOptionsSelection();
    ViderRessourcesPlanning();
    // 6C, 6B, 6A (refused), 6A again at the top, back to 6B.
    EXPECT_EQ(lignes, (std::vector<uint32_t>{2, 1, 1, 2}));
    EXPECT_EQ(boutons, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(rangees, (std::vector<int32_t>{3, 3, 3, 3})) << "la flèche ne déplie pas la classe";
    EXPECT_EQ(choisis, (std::vector<uint32_t>{b}));
}

// A choice among texts (kind 0): an arrow enables the button and tells the caller of the move, whatever the row.
TEST_F(FicSelecTest, ArrowInAChoiceAmongTextsTellsTheCaller)
{
    F().Preparer(0, 0, false, false, false);
    int32_t appels = 0;
    F().SurChangementSelection = [&](TFicheSelection&) { ++appels; };
    bool active = false;
    int32_t avant = 0;
    const PendantLAttente attente([&](TFicheSelection& f) {
        f.ListeSelection->CliquerLigne(1);
        f.BoutonValider->setEnabled(false);
        avant = appels;
        f.ListeSelection->Liste()->setFocus();
        QTest::keyClick(f.ListeSelection->Liste(), Qt::Key_Down);
        active = f.BoutonValider->isEnabled();
        f.Valider();
    });
    EXPECT_EQ(F().Executer(QRect(), 3), 1);
    EXPECT_TRUE(active);
    EXPECT_EQ(appels - avant, 2) << "la touche, puis la sélection déplacée";
    EXPECT_EQ(F().ListeSelection->LigneSelectionnee(1), 2u);
}

// A double click on a row that may be chosen validates it; on one that may not, the window stays open.
TEST_F(FicSelecPlanningTest, DoubleClickValidatesOnlyARowThatMayBeChosen)
{
    const uint32_t a = Classe("6A");
    Partie("G1", a);
    const uint32_t b = Classe("6B");
    ASSERT_TRUE(AjouterRessourcePlanning(2, a));
    TableOptionsSelection()[4].UniquementExtraits = 0;
    std::vector<uint32_t> choisis;
    bool ouverte = false;
    const PendantLAttente attente([&](TFicheSelection& f) {
        TVokStringList* liste = f.ListeSelection->Liste();
        auto doubleClic = [&](int32_t ligne) {
            const QPoint centre = liste->RectangleCellule(0, ligne + liste->FixedRows() - 1).center();
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
        };
        doubleClic(1);
        ouverte = f.isVisible() && f.ResultatModal() == 0;
        // 6B is the last row, whether the clicks left 6A unfolded or not.
        doubleClic(f.ListeSelection->RowCount());
    });
    EXPECT_TRUE(CrochetsDuPlanning().PreparerSelection(2, choisis, nullptr));
    InitialiserOptionsSelection();
    ViderRessourcesPlanning();
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(choisis, (std::vector<uint32_t>{b}));
}

// The course list's period choice: a click on a period row hands it to the course list's routine, leaves no row
// chosen, and the button follows what the routine answers.
TEST_F(FicSelecTest, PeriodRowClickedTogglesItsWeeks)
{
    F().Preparer(0, 0, false, false, false);
    std::vector<int32_t> basculees;
    F().SurBasculerPeriode = [&](int32_t ligne) {
        basculees.push_back(ligne);
        return ligne == 1;
    };
    std::vector<bool> boutons;
    std::vector<int32_t> choisies;
    const PendantLAttente attente([&](TFicheSelection& f) {
        for (uint32_t ligne : {2u, 1u}) {
            f.ListeSelection->CliquerLigne(ligne);
            boutons.push_back(f.BoutonValider->isEnabled());
            choisies.push_back(f.ListeSelection->NombreLignesSelectionnees());
        }
        f.Annuler();
    });
    EXPECT_EQ(F().Executer(QRect(), 3), 2);
    // -1: the opening asks whether the weeks as they stand may be validated.
    EXPECT_EQ(basculees, (std::vector<int32_t>{-1, 1, 0}));
    EXPECT_EQ(boutons, (std::vector<bool>{true, false}));
    EXPECT_EQ(choisies, (std::vector<int32_t>{0, 0}));
}

} // namespace fic_selec_test
