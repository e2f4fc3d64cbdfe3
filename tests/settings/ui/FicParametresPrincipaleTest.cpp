#include "settings/ui/FicParametresPrincipale.h"

#include "controls/lists/QxControleCollectionAffichage.h"
#include "courses/ui/FicheCours.h"
#include "lists/ui/FicSelec.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "controls/edits/Saisies.h"
#include "framework/base/Crochets.h"
#include "framework/time/VCLTimer.h"
#include "model/calendar/AnneeScolaire.h"
#include "framework/base/DateUtils.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/GroupesParametres.h"
#include "support/BaseDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;
using vok::test::RepondreAuxModales;

// The in-place entry of a page: open while set (registered once for the program).
bool EntreeOuverte = false;

// A page whose class a test registers: it notes its life in the journal.
std::vector<std::string>* Journal = nullptr;
class PageDeTest : public QWidget {
public:
    PageDeTest(QWidget* proprietaire, std::string nom) : QWidget(proprietaire), FNom(std::move(nom))
    {
        const TFicheParametresPrincipale* fiche = FicheParametresPrincipale();
        const int32_t genre = fiche != nullptr && fiche->OngletCourant != nullptr ? fiche->OngletCourant->GenreListe : -9;
        Noter("créée " + FNom + " genre " + std::to_string(genre) + (HorairesPourImpression ? " impression" : ""));
    }
    ~PageDeTest() override
    {
        // The page that follows is already in its place.
        const TFicheParametresPrincipale* fiche = FicheParametresPrincipale();
        const bool suivante = fiche != nullptr && fiche->PageCourante != nullptr && fiche->PageCourante->isVisible();
        Noter("libérée " + FNom + (suivante ? " après la suivante" : ""));
    }

private:
    static void Noter(const std::string& texte)
    {
        if (Journal != nullptr)
            Journal->push_back(texte);
    }
    std::string FNom;
};

// Stands for the pages, which come with later work: each class given is registered for the test's time.
class ClassesDePages {
public:
    explicit ClassesDePages(std::vector<std::string> classes) : FClasses(std::move(classes))
    {
        for (const std::string& classe : FClasses) {
            FAnciennes.push_back(FabriquePageParametre(classe));
            InscrireClassePageParametre(classe, [classe](QWidget* p) { return new PageDeTest(p, classe); });
        }
    }
    // A page built since keeps its class: its factory comes back.
    ~ClassesDePages()
    {
        for (size_t i = 0; i < FClasses.size(); ++i)
            if (FAnciennes[i])
                InscrireClassePageParametre(FClasses[i], FAnciennes[i]);
            else
                DesinscrireClassePageParametre(FClasses[i]);
    }

private:
    std::vector<std::string> FClasses;
    std::vector<TFabriquePageParametre> FAnciennes;
};

class FicParametresPrincipaleTest : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    TGroupesParametres groupes;
    std::vector<std::string> journal;

    FicParametresPrincipaleTest()
    {
        static const bool inscrit = [] {
            InscrireTestEntreeEnCours([] { return EntreeOuverte; });
            return true;
        }();
        (void)inscrit;
        groupes.Construire();
        FixerGroupesParametres(&groupes);
        Journal = &journal;
    }
    ~FicParametresPrincipaleTest() override
    {
        Journal = nullptr;
        EntreeOuverte = false;
        FixerGroupesParametres(nullptr);
    }
    // Opens the window and runs `pendant` on it once it shows, then closes it as its button does.
    void Ouvrir(bool restreint, const std::string& groupe, const std::string& onglet,
                const std::function<void(TFicheParametresPrincipale&)>& pendant = {})
    {
        RepondreAuxModales([&] { OuvrirParametres(restreint, groupe, onglet); },
                           [&](QWidget& modale) {
                               auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(&modale);
                               ASSERT_NE(fiche, nullptr);
                               if (pendant)
                                   pendant(*fiche);
                               fiche->BtnFermer->Cliquer();
                           });
    }
};

// From a print window the hours page shows the printed hours, and the choice is put back afterwards.
TEST_F(FicParametresPrincipaleTest, TheHoursFromAPrintWindowAreThePrintedOnesUntilTheWindowCloses)
{
    ClassesDePages pages({"TFicheParametreEtablissementHoraires"});
    for (bool avant : {false, true}) {
        HorairesPourImpression = avant;
        journal.clear();
        RepondreAuxModales([] { OuvrirHorairesPourImpression(); },
                           [](QWidget& modale) { dynamic_cast<TFicheParametresPrincipale&>(modale).BtnFermer->Cliquer(); });
        EXPECT_EQ(journal.front(), "créée TFicheParametreEtablissementHoraires genre -1 impression");
        EXPECT_EQ(HorairesPourImpression, avant);
        EXPECT_EQ(FicheParametresPrincipale(), nullptr);
    }
    HorairesPourImpression = false;
}

// The window opens on the pair asked, else on the last page shown; a tab without its page shows none.
TEST_F(FicParametresPrincipaleTest, TheCurrentGroupAndTabSurviveBetweenOpeningsAndUnknownKeysKeepThem)
{
    ClassesDePages pages({"TFicheParametreEtablissementSites"});
    std::string vu;
    const auto noter = [&](TFicheParametresPrincipale& f) {
        vu = f.Groupes->GroupeCourant()->Identifiant() + "/" + f.OngletCourant->Identifiant() +
             (f.PageCourante != nullptr ? " page" : " sans page");
        EXPECT_TRUE(f.ControleCategoriePreference->isVisible());
        EXPECT_TRUE(f.ControleOnglets->isVisible());
        EXPECT_TRUE(f.BtnFermer->isVisible());
        EXPECT_EQ(f.ClientWidth(), 776);
        EXPECT_EQ(f.ClientHeight(), 566);
    };
    Ouvrir(false, "ETAB", "SITE", noter);
    EXPECT_EQ(vu, "ETAB/SITE page");
    Ouvrir(false, "INCONNU", "", noter);
    EXPECT_EQ(vu, "ETAB/SITE page");
    Ouvrir(false, "ETAB", "INCONNU", noter);
    EXPECT_EQ(vu, "ETAB/SITE page");
    // No page registered: the tab is current, no page shows.
    struct SansClasse {
        const TFabriquePageParametre fabrique = FabriquePageParametre("TFicheSaisieParametresEnListe");
        SansClasse() { DesinscrireClassePageParametre("TFicheSaisieParametresEnListe"); }
        ~SansClasse() { InscrireClassePageParametre("TFicheSaisieParametresEnListe", fabrique); }
    } sansListe;
    Ouvrir(false, "GEN", "DISC", noter);
    EXPECT_EQ(vu, "GEN/DISC sans page");
    Ouvrir(false, "", "", noter);
    EXPECT_EQ(vu, "GEN/DISC sans page");
}

TEST_F(FicParametresPrincipaleTest, RestrictedTheWindowHasNoCategoryStripIsShorterAndShowsTheEstablishmentTabs)
{
    groupes.Selectionner("PREF", "HTML");
    int32_t hauteurStrip = 0;
    Ouvrir(false, "PREF", "", [&](TFicheParametresPrincipale& f) {
        hauteurStrip = f.ControleCategoriePreference->height();
    });
    ASSERT_GT(hauteurStrip, 0);
    Ouvrir(true, "ETAB", "IDENT", [&](TFicheParametresPrincipale& f) {
        EXPECT_TRUE(f.SeulementEtablissement);
        EXPECT_FALSE(f.ControleCategoriePreference->isVisible());
        EXPECT_EQ(f.ClientHeight(), 566 - hauteurStrip);
        EXPECT_EQ(f.Groupes->GroupeCourant()->Identifiant(), "ETAB");
        EXPECT_EQ(f.ControleOnglets->Onglets(), f.Groupes->GroupeParNom("ETAB")->Onglets());
        EXPECT_EQ(f.OngletCourant->Identifiant(), "IDENT");
        EXPECT_EQ(f.ControleOnglets->ListeOnglets().size(), 9u);
    });
}

// The old page goes only once the new one shows; the list page reads its kind of list while it is made.
TEST_F(FicParametresPrincipaleTest, ANewPageShowsBeforeTheOldIsFreedAndSeesItsTabsListKind)
{
    ClassesDePages pages({"TFicheSaisieParametresEnListe", "TFrameParametrePreferencesHTML"});
    Ouvrir(false, "GEN", "POND", [&](TFicheParametresPrincipale& f) {
        ASSERT_NE(f.PageCourante, nullptr);
        EXPECT_EQ(f.PageCourante->parentWidget(), f.SkinPanelArrondi);
        EXPECT_EQ(f.PageCourante->geometry(),
                  QRect(8, 0, f.SkinPanelArrondi->width() - 16, f.SkinPanelArrondi->height() - 8));
        EXPECT_TRUE(f.Groupes->OngletParametre("GEN", "MODALITE")->Activer(true, true));
        f.ControleOngletsPageActivate(f.ControleOnglets, f.Groupes->OngletParametre("GEN", "MODALITE"));
        f.Groupes->OngletParametre("PREF", "HTML")->Activer(true, true);
        f.ControleCategoriePreference->AffecterCollection(f.Groupes);
    });
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "créée TFicheSaisieParametresEnListe genre 1",
                           "créée TFicheSaisieParametresEnListe genre 4",
                           "libérée TFicheSaisieParametresEnListe après la suivante",
                           "créée TFrameParametrePreferencesHTML genre -1",
                           "libérée TFicheSaisieParametresEnListe après la suivante",
                           "libérée TFrameParametrePreferencesHTML",
                       }));
}

// An open in-place entry holds the page and the window; the selection dialog holds the page.
TEST_F(FicParametresPrincipaleTest, AnOpenEntryRefusesAChangeOfPageAndTheCloseUntilItEnds)
{
    // The resident selection window, shown beside the parameters for a while.
    CreerFicheSelection();
    TFicheSelection* selection = FicheSelection();
    ASSERT_NE(selection, nullptr);
    int tours = 0;
    RepondreAuxModales([] { OuvrirParametres(false, "ETAB", "IDENT"); }, [&](QWidget& modale) {
        auto& f = dynamic_cast<TFicheParametresPrincipale&>(modale);
        ++tours;
        if (tours == 1) {
            EXPECT_EQ(EtatsSaisieEnPlace, 0);
            bool activer = true;
            EntreeOuverte = true;
            f.ControleCategoriePreferenceQueryPageActivate(f.ControleOnglets, nullptr, activer);
            EXPECT_FALSE(activer);
            EXPECT_EQ(EtatsSaisieEnPlace & EtatSaisie::ValideeDehors, EtatSaisie::ValideeDehors);
            // The close is refused: the window stays.
            f.BtnFermer->Cliquer();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(FicheParametresPrincipale(), &f);
            EntreeOuverte = false;
            selection->show();
            activer = true;
            f.ControleCategoriePreferenceQueryPageActivate(f.ControleOnglets, nullptr, activer);
            EXPECT_FALSE(activer);
            selection->hide();
            activer = false;
            f.ControleCategoriePreferenceQueryPageActivate(f.ControleOnglets, nullptr, activer);
            EXPECT_TRUE(activer);
        }
        f.BtnFermer->Cliquer();
    });
    EXPECT_EQ(tours, 1);
    EXPECT_EQ(FicheParametresPrincipale(), nullptr);
}

// Escape is the Close button: the window ends with the cancel result, as its button does.
TEST_F(FicParametresPrincipaleTest, EscapeClosesTheWindowAsItsButtonDoes)
{
    for (bool parLeBouton : {false, true}) {
        int resultat = -1;
        RepondreAuxModales([] { OuvrirParametres(false, "ETAB", "IDENT"); }, [&](QWidget& modale) {
            auto& f = dynamic_cast<TFicheParametresPrincipale&>(modale);
            QObject::connect(&f, &QDialog::finished, [&resultat](int r) { resultat = r; });
            if (parLeBouton)
                f.BtnFermer->Cliquer();
            else
                QTest::keyClick(&f, Qt::Key_Escape);
        });
        EXPECT_EQ(resultat, 2) << parLeBouton;
        EXPECT_EQ(FicheParametresPrincipale(), nullptr);
    }
}

TEST_F(FicParametresPrincipaleTest, TheTimerHidesTheCourseSheetWhileTheWindowLives)
{
    // The course sheet, shown and hidden for real; its hiding counted on the way.
    int cachee = 0;
    auto& c = CrochetsDesFenetresParametres();
    TInstallationCrochet cacher(c.CacherFicheCours, [&, reelle = c.CacherFicheCours] {
        ++cachee;
        reelle();
    });
    struct FicheLiberee {
        ~FicheLiberee() { LibererFicheCours(); }
    } fin;
    Ouvrir(false, "ETAB", "IDENT", [&](TFicheParametresPrincipale& f) {
        ASSERT_NE(f.TimerNotification, nullptr);
        EXPECT_EQ(f.TimerNotification->Interval(), 300u);
        EXPECT_TRUE(f.TimerNotification->Armed());
        const int auShow = cachee;
        f.TimerNotification->Tick();
        EXPECT_EQ(cachee, auShow);
        CreerFicheCours();
        FicheCours()->show();
        ASSERT_TRUE(FicheCoursVisible());
        f.TimerNotification->Tick();
        EXPECT_EQ(cachee, auShow + 1);
        EXPECT_FALSE(FicheCoursVisible());
    });
}

// Closing refreshes in order, each through its owner; an owner absent is skipped; colours on destroy.
TEST_F(FicParametresPrincipaleTest, ClosingRefreshesInOrderAndTheColourChangesApplyOnDestroy)
{
    auto& c = CrochetsDesFenetresParametres();
    std::vector<std::string> appels;
    // Each refresh is recorded on its way to the unit that owns it. The study halls and the subject weights
    // are the placement windows' own, none of them shown here.
    const auto noter = [&appels](const std::function<void()>& reel, const char* nom) {
        return [&appels, nom, reel] {
            appels.push_back(nom);
            if (reel)
                reel();
        };
    };
    TInstallationCrochet a(c.RafraichirAffichagesALaFermeture, noter(c.RafraichirAffichagesALaFermeture, "colonnes"));
    TInstallationCrochet d(c.RafraichirCoursEtGrilles, noter(c.RafraichirCoursEtGrilles, "cours"));
    TInstallationCrochet f(c.RafraichirTousAffichages, noter(c.RafraichirTousAffichages, "affichages"));
    TInstallationCrochet g(c.RecalculerCalendrierAbsences, noter(c.RecalculerCalendrierAbsences, "calendrier"));
    TInstallationCrochet h(c.TrierListeCourante, noter(c.TrierListeCourante, "tri"));
    TInstallationCrochet i(c.RafraichirFicheCours, noter(c.RafraichirFicheCours, "fiche"));
    std::vector<TJeuxCouleurs> jeux;
    TInstallationCrochet k(c.AppliquerJeuCouleursGroupes,
                           [&jeux, &appels, reel = c.AppliquerJeuCouleursGroupes](const TJeuxCouleurs& jeu) {
                               appels.push_back("jeu");
                               jeux.push_back(jeu);
                               if (reel)
                                   reel(jeu);
                           });
    TInstallationCrochet l(c.ReconstruireBandeauGroupes, noter(c.ReconstruireBandeauGroupes, "bandeau"));
    const struct {
        uint32_t Modifications;
        bool Calendrier;
        std::vector<std::string> Attendu;
    } cas[] = {
        {0, false, {"colonnes", "cours", "affichages", "tri", "fiche"}},
        {2, true, {"colonnes", "cours", "affichages", "calendrier", "tri", "fiche", "jeu"}},
        {1, false, {"colonnes", "cours", "affichages", "tri", "fiche", "bandeau"}},
        {6, false, {"colonnes", "cours", "affichages", "tri", "fiche", "jeu", "bandeau"}},
    };
    const TJeuxCouleurs attente = JeuxCouleursPredefinis()[3];
    for (const auto& cas1 : cas) {
        appels.clear();
        CalendrierModifie = cas1.Calendrier;
        Ouvrir(false, "ETAB", "IDENT", [&](TFicheParametresPrincipale& fiche) {
            appels.clear();
            fiche.Modifications = cas1.Modifications;
            fiche.JeuCouleursEnAttente = attente;
        });
        EXPECT_EQ(appels, cas1.Attendu) << cas1.Modifications;
        for (const TJeuxCouleurs& jeu : jeux)
            EXPECT_EQ(jeu, attente);
        // The flag is the pages' to clear.
        EXPECT_EQ(CalendrierModifie, cas1.Calendrier);
    }
    CalendrierModifie = false;
}

// An error while the window opens reaches the caller, and the window is freed all the same.
TEST_F(FicParametresPrincipaleTest, AnErrorWhileOpeningReachesTheCallerAndTheWindowIsFreed)
{
    InscrireClassePageParametre("TFicheParametreEtablissementMiJournee",
                                [](QWidget*) -> QWidget* { throw std::runtime_error("page en échec"); });
    EXPECT_THROW(OuvrirParametres(false, "ETAB", "MIJOURNEE"), std::runtime_error);
    DesinscrireClassePageParametre("TFicheParametreEtablissementMiJournee");
    EXPECT_EQ(FicheParametresPrincipale(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TFicheParametresPrincipale*>(w), nullptr);
    EXPECT_EQ(ListeComplementaireParametres(), nullptr);
}

// At start: the half-days closed by default, a school year from the week's first day, no week counted.
TEST_F(FicParametresPrincipaleTest, TheModulesStartValues)
{
    for (int i = 0; i < NombreInfosBases; ++i)
        InfosBase(i).NombreSemaines = 12;
    TypeInfosBase& infos = InfosBase();
    infos.ApresMidisFermes.fill(false);
    infos.MatinsFermes.fill(true);
    InitialiserModuleParametre();
    for (int i = 0; i < NombreInfosBases; ++i)
        EXPECT_EQ(InfosBase(i).NombreSemaines, 0) << i;
    EXPECT_EQ(infos.ApresMidisFermes, (std::array<bool, 8>{false, false, true, false, false, true, false, false}));
    EXPECT_EQ(infos.MatinsFermes, (std::array<bool, 8>{}));
    // The week of the 1 September of the school year in progress.
    const double rentree = RentreeDeLAnneeScolaire(Today());
    EXPECT_LE(infos.DateDebutAnnee, rentree);
    EXPECT_GT(infos.DateDebutAnnee, rentree - 7);
    // Day 0 of the date system (30 December 1899) is a Saturday: calendar day 7.
    EXPECT_EQ((static_cast<int64_t>(infos.DateDebutAnnee) + 6) % 7 + 1, infos.PremierJour);
    EXPECT_EQ(infos.DateFinAnnee - infos.DateDebutAnnee, 363);
}

} // namespace
