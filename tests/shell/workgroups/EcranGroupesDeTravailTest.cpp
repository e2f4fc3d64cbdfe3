#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/AffichagesApplication.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "controls/lists/FormAffichageVOK.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "datafile/OuvertureBase.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "framework/files/VclFichi.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtTest/QTest>

namespace {

// The display forms of the subjects and teachers lists are those of later subsystems.
class TFicheDEcran : public TFormAffichageVOK {
public:
    TFicheDEcran() { new QWidget(this); }
};

void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class EcranGroupesDeTravailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplicationVok().Demarrer();
        groupes = ApplicationVok().GroupesDeTravail();
        ASSERT_NE(groupes, nullptr);
        InscrireClasseAffichage("TFicheDEcran", [] { return std::make_unique<TFicheDEcran>(); });
        // The two lists of the real tree, shown by a stand-in form without their list windows.
        for (const char* o : {"MAT", "PROF"}) {
            auto* affichage = dynamic_cast<TAffichageVOK*>(
                groupes->GroupeVOK("VOK")->Onglets()->OngletParNom(o)->Affichages()->AffichageParNom("LISTE"));
            ASSERT_NE(affichage, nullptr);
            affichage->ClasseFiche = "TFicheDEcran";
            affichage->ClasseListe.clear();
        }
        // No base is loaded here: the data workgroup, enabled only with one, is left without its rule.
        groupes->GroupeVOK("VOK")->OnMiseAJour = nullptr;
        ecran = std::make_unique<TEcranPrincipal>();
        ecran->resize(1200, 800);
        ecran->show();
        Traiter();
    }
    void TearDown() override
    {
        groupes->ChangerAffichage(nullptr, nullptr);
        ecran.reset();
        Traiter();
        RetirerClasseAffichage("TFicheDEcran");
        ApplicationVok().Terminer();
    }

    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    TGroupesDeTravailVOK* groupes = nullptr;
    std::unique_ptr<TEcranPrincipal> ecran;
};

TEST_F(EcranGroupesDeTravailTest, WithoutABaseOnlyTheWorkgroupRowShows)
{
    EXPECT_EQ(ecran->QxControleGroupesDeTravail->Collection(), groupes);
    EXPECT_FALSE(ecran->QxControleGroupesDeTravail->isEnabled());
    EXPECT_EQ(ecran->QxControleGroupesDeTravail->ListeOnglets().size(), 9u);
    EXPECT_FALSE(ecran->QxControleOngletsEtAffichages->isVisible());
    EXPECT_EQ(ecran->PanelCommandeNavigation->height(), 25);
    EXPECT_EQ(ecran->QxControleGroupesDeTravail->geometry().right(), ecran->PanelCommandeNavigation->width() - 1);
    EXPECT_GE(ecran->QxControleGroupesDeTravail->x(), ecran->PanelCommandes->width());
    // The rounded panel inside the client zone, 8 pixels in from the sides and the bottom.
    const QRect zone = ecran->PanelZoneClient->rect();
    EXPECT_EQ(ecran->SkinPanelArrondi->geometry(), QRect(8, 0, zone.width() - 16, zone.height() - 8));
}

TEST_F(EcranGroupesDeTravailTest, ADisplayIsShownAfterTheClickAndFallsBackOnTheSubjectList)
{
    bool change = false;
    groupes->MettreAJourArborescence(change, true);
    ASSERT_TRUE(groupes->EstAffichageDisponible("VOK", "PROF", "LISTE"));
    TApplicationVok& application = ApplicationVok();
    EXPECT_TRUE(application.AfficherAffichage("VOK", "PROF", false, "LISTE"));
    EXPECT_EQ(groupes->AffichageCourant(), nullptr) << "le changement attend la fin du clic";
    Traiter();
    ASSERT_NE(groupes->AffichageCourant(), nullptr);
    EXPECT_EQ(application.CheminAffichageCourant(), "VOK.PROF.LISTE");
    TFormAffichageVOK* fiche = application.FicheAffichageCourante();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ControleHeberge()->parentWidget()->parentWidget(), ecran->SkinPanelArrondi);
    // The workgroup's colours: its darkest but one fills the client zone.
    const TJeuxCouleurs caramel = groupes->GroupeVOK("VOK")->JeuxCouleurs();
    EXPECT_EQ(ecran->PanelZoneClient->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
              QColor(caramel.Couleurs[5] & 0xFF, (caramel.Couleurs[5] >> 8) & 0xFF, (caramel.Couleurs[5] >> 16) & 0xFF).rgb() &
                  0xFFFFFF);

    // A display hidden by its rule: the subject list instead, and false.
    groupes->GroupeVOK("VOK")->Onglets()->OngletParNom("PROF")->Affichages()->AffichageParNom("LISTE")->OnMiseAJour =
        [](void*, TObjetAffichage* o, bool& c) {
            c = o->Visible;
            o->Visible = o->Actif = false;
        };
    groupes->MettreAJourArborescence(change, true);
    EXPECT_FALSE(application.AfficherAffichage("VOK", "PROF", false, "LISTE"));
    Traiter();
    EXPECT_EQ(application.CheminAffichageCourant(), "VOK.MAT.LISTE");

    // The subject list itself hidden: no display at all, and no loop.
    groupes->GroupeVOK("VOK")->Onglets()->OngletParNom("MAT")->Affichages()->AffichageParNom("LISTE")->OnMiseAJour =
        [](void*, TObjetAffichage* o, bool& c) {
            c = o->Visible;
            o->Visible = o->Actif = false;
        };
    groupes->MettreAJourArborescence(change, true);
    EXPECT_FALSE(application.AfficherAffichage("VOK", "MAT", true, "LISTE"));
    Traiter();
    EXPECT_EQ(groupes->AffichageCourant(), nullptr);
    EXPECT_EQ(CheminAffichageParDefaut(), "VOK.MAT.LISTE");
}

// With a base loaded and every class of the trees made (by stand-ins), the data workgroup shows its tabs
// as the base allows them: no students managed, no repartition preference.
TEST_F(EcranGroupesDeTravailTest, TheDataWorkgroupsTabsShowUnderALoadedBase)
{
    std::vector<std::string> ajoutees;
    for (const std::string& nom : ClassesDesArborescences())
        if (!ClasseAffichageInscrite(nom)) {
            InscrireClasseAffichage(nom, [] { return std::make_unique<TFicheDEcran>(); });
            ajoutees.push_back(nom);
        }
    vok::test::GardeEmplacementBase base(0);
    // A recorder for the department planning, not built yet; the grid display's panes are the real ones.
    std::vector<std::string> oublis;
    auto& k = CrochetsDesGroupesDeTravail();
    TInstallationCrochet departement(k.OublierDepartementPlanning, [&] { oublis.push_back("département"); });
    vok::test::GardeValeur indice(IndiceZoom, 2);
    vok::test::GardeValeur types(TypesGrillesZoom, {TypeGrille::Professeur, TypeGrille::Classe, 0, 0});
    vok::test::GardeValeur ressources(RessourcesGrillesZoom, {1, 2, 0, 0});
    EntreeFichierBase(0).SetCharge(true);
    Traiter();
    EXPECT_EQ(oublis, std::vector<std::string>{"département"});
    EXPECT_EQ(IndiceZoom, 0);
    EXPECT_EQ(TypesGrillesZoom, (std::array<uint8_t, 4>{}));
    EXPECT_EQ(RessourcesGrillesZoom, (std::array<uint32_t, 4>{}));
    EXPECT_TRUE(ecran->QxControleGroupesDeTravail->isEnabled());
    EXPECT_TRUE(ecran->QxControleOngletsEtAffichages->isVisible());
    EXPECT_EQ(groupes->GroupeCourant(), groupes->GroupeVOK("VOK"));
    // MAT, PROF, CLA, GROUPE, SALLE and COURS; the students, guardians and repartition tabs are hidden.
    EXPECT_EQ(groupes->GroupeVOK("VOK")->Onglets()->NombreVisibles(), 6);
    // Enabled with a base: its entry, not its row, is refused without GEP data.
    EXPECT_TRUE(groupes->GroupeVOK("GEP")->Actif);
    EXPECT_TRUE(groupes->GroupeVOK("ABS")->Actif);
    const QImage image = vok::test::Capturer(*ecran, "onglets-donnees");
    EXPECT_EQ(image.width(), ecran->width());

    // Closing the base hides the course and council sheets, frees the course-resources context and resets the
    // councils planning (recorders for the course and council units, not built yet).
    std::vector<std::string> fermeture;
    oublis.clear();
    TInstallationCrochet cours(k.CacherFicheCours, [&] { fermeture.push_back("fiche cours"); });
    TInstallationCrochet conseils(k.CacherFicheConseils, [&] { fermeture.push_back("fiche conseils"); });
    TInstallationCrochet contexte(k.LibererContexteRessourcesCours, [&] { fermeture.push_back("contexte"); });
    TInstallationCrochet planning(k.ReinitialiserPlanningConseils, [&] { fermeture.push_back("planning"); });
    // The file list tells the main window of the closing.
    EntreeFichierBase(0).SetCharge(false);
    Traiter();
    EXPECT_EQ(fermeture, (std::vector<std::string>{"fiche cours", "fiche conseils", "contexte", "planning"}));
    EXPECT_EQ(oublis, std::vector<std::string>{"département"});
    EXPECT_EQ(groupes->AffichageCourant(), nullptr);
    EXPECT_FALSE(ecran->QxControleGroupesDeTravail->isEnabled());
    for (const std::string& nom : ajoutees)
        RetirerClasseAffichage(nom);
}

// The displays of a tab whose form is not built yet (here the course list and the free-room search) are greyed
// on the strip and take no click; the tab, whose first display is one of them, opens on the first it offers.
// Once the form is entered, the display is offered again.
TEST_F(EcranGroupesDeTravailTest, ADisplayWithoutItsFormIsGreyedUntilTheFormIsEntered)
{
    TOnglet* cours = groupes->GroupeVOK("VOK")->Onglets()->OngletParNom("COURS");
    ASSERT_NE(cours, nullptr);
    TAffichages* affichages = cours->Affichages();
    ASSERT_EQ(affichages->Nombre(), 5);
    // Stand-ins for the others, and a class no unit enters for the list and the search; put back at the end.
    struct Classes {
        TAffichageVOK* Affichage;
        std::string Fiche, Liste;
    };
    struct Remise {
        std::vector<Classes> Avant;
        ~Remise()
        {
            for (const Classes& c : Avant) {
                c.Affichage->ClasseFiche = c.Fiche;
                c.Affichage->ClasseListe = c.Liste;
            }
            RetirerClasseAffichage("TFicheAbsenteDEcran");
        }
    } remise;
    for (int32_t i = 0; i < affichages->Nombre(); ++i) {
        auto* a = dynamic_cast<TAffichageVOK*>(affichages->Affichage(i));
        ASSERT_NE(a, nullptr);
        remise.Avant.push_back({a, a->ClasseFiche, a->ClasseListe});
        a->ClasseFiche = a->Identifiant() == "LISTE" || a->Identifiant() == "LIBRE" ? "TFicheAbsenteDEcran" : "TFicheDEcran";
        a->ClasseListe.clear();
    }
    ASSERT_EQ(affichages->Affichage(0)->Identifiant(), "LISTE");
    ASSERT_EQ(affichages->Affichage(4)->Identifiant(), "LIBRE");
    affichages->FixerCourant(affichages->Affichage(0));
    TApplicationVok& application = ApplicationVok();
    TQxControleOngletsEtAffichages& bande = *ecran->QxControleOngletsEtAffichages;
    const auto boutonsPlaces = [] {
        QElapsedTimer chrono;
        chrono.start();
        while (PlacementBoutonsEnCours && chrono.elapsed() < 5000)
            QTest::qWait(5);
        Traiter();
    };
    const auto actifs = [&] {
        std::vector<bool> etats;
        for (const TQxFlatBoutonImage* b : bande.BoutonsAffichage())
            etats.push_back(b->isEnabled());
        return etats;
    };

    bool change = false;
    groupes->MettreAJourArborescence(change, true);
    EXPECT_FALSE(groupes->EstAffichageDisponible("VOK", "COURS", "LISTE"));
    EXPECT_FALSE(groupes->EstAffichageDisponible("VOK", "COURS", "LIBRE"));
    EXPECT_TRUE(groupes->EstAffichageDisponible("VOK", "COURS", "VOK"));
    EXPECT_EQ(affichages->Courant(), affichages->Affichage(1)) << "l'onglet s'ouvre sur le premier affichage offert";
    ASSERT_TRUE(application.AfficherAffichage("VOK", "COURS", false, ""));
    boutonsPlaces();
    EXPECT_EQ(application.CheminAffichageCourant(), "VOK.COURS.INDISPO");
    EXPECT_EQ(actifs(), (std::vector<bool>{false, true, true, true, false}));
    ASSERT_EQ(bande.BoutonsAffichage().size(), 5u);
    for (size_t i : {size_t{0}, size_t{4}}) {
        QTest::mouseClick(bande.BoutonsAffichage()[i], Qt::LeftButton);
        Traiter();
        EXPECT_EQ(application.CheminAffichageCourant(), "VOK.COURS.INDISPO") << i;
        ASSERT_NE(application.FicheAffichageCourante(), nullptr);
    }
    QTest::mouseClick(bande.BoutonsAffichage()[2], Qt::LeftButton);
    boutonsPlaces();
    EXPECT_EQ(application.CheminAffichageCourant(), "VOK.COURS.VOK");

    InscrireClasseAffichage("TFicheAbsenteDEcran", [] { return std::make_unique<TFicheDEcran>(); });
    groupes->MettreAJourArborescence(change, true);
    EXPECT_TRUE(change);
    bande.Actualiser(false);
    boutonsPlaces();
    EXPECT_EQ(actifs(), (std::vector<bool>(5, true)));
    QTest::mouseClick(bande.BoutonsAffichage()[0], Qt::LeftButton);
    boutonsPlaces();
    EXPECT_EQ(application.CheminAffichageCourant(), "VOK.COURS.LISTE");
    EXPECT_NE(application.FicheAffichageCourante(), nullptr);
}

} // namespace
