#include "settings/ui/FicParametreEtablissementSites.h"

#include "controls/lists/QxSelec.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"
#include "settings/Trajets.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FicSaisieParametresEnListe.h"
#include "settings/ui/GroupesParametres.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace test_fic_parametre_etablissement_sites {

using vok::test::MessagesEnregistres;
using vok::test::RepondreAuxModales;

// The main base with every table and its default site, a day of 8 places; the parameters window's groups as the
// program makes them; message boxes recorded.
class FicParametreEtablissementSitesTest : public vok::test::TablesDeTest {
protected:
    FicParametreEtablissementSitesTest() : TablesDeTest(0, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        groupes.Construire();
        FixerGroupesParametres(&groupes);
        InfosBase().NombrePlacesParJour = 8;
        InfosBase().ParametresSites = TypeParametresSites{};
        defaut = SiteParDefaut();
        ASSERT_NE(defaut, 0u);
    }
    void TearDown() override
    {
        FixerGroupesParametres(nullptr);
        TablesDeTest::TearDown();
    }

    // The ETAB/SITE tab opened through the window's entry point, `pendant` run on its page, the window closed.
    void Ouvrir(const std::function<void(TFicheParametreEtablissementSites&)>& pendant)
    {
        int pages = 0;
        RepondreAuxModales([&] { OuvrirParametres(false, "ETAB", "SITE"); },
                           [&](QWidget& modale) {
                               auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(&modale);
                               if (fiche == nullptr)
                                   return;
                               auto* page = dynamic_cast<TFicheParametreEtablissementSites*>(fiche->PageCourante);
                               EXPECT_NE(page, nullptr);
                               if (page != nullptr && pages++ == 0)
                                   pendant(*page);
                               fiche->BtnFermer->Cliquer();
                           });
        EXPECT_EQ(pages, 1);
    }
    static std::vector<std::string> Entrees(const TQxbsSkinComboBox& combo)
    {
        std::vector<std::string> entrees;
        for (int i = 0; i < combo.count(); ++i)
            entrees.push_back(combo.itemText(i).toStdString());
        return entrees;
    }
    static uint32_t Creer(const char* nom)
    {
        EXPECT_TRUE(CreerSite(nom));
        return XiNumeroCourant(HandleSites());
    }
    // The travel row (from 1) of a pair of site names.
    static uint32_t Ligne(const std::string& a, const std::string& b)
    {
        TLigneTrajet* h = HandleListeTrajets();
        uint32_t ligne = 1;
        for (bool encore = h != nullptr && XiPremier(h, IndexLigneTrajetNoms); encore;
             encore = XiSuivant(h, IndexLigneTrajetNoms), ++ligne)
            if (cadre::LireTexte(h, offsetof(TLigneTrajet, NomSiteA), LongueurNomSite + 1) == a &&
                cadre::LireTexte(h, offsetof(TLigneTrajet, NomSiteB), LongueurNomSite + 1) == b)
                return ligne;
        ADD_FAILURE() << a << " -> " << b;
        return 0;
    }
    static bool Modifiee() { return EntreeFichierBase(0).Modifie(); }
    static void OublierModification()
    {
        EntreeFichierBase(0).SetModifie(false);
        ToutesBasesModifiees = false;
    }

    TGroupesParametres groupes;
    MessagesEnregistres boite{ResultatMessage::Oui};
    uint32_t defaut = 0;
};

// The maxima offer 0 up to 3, and fewer than the places of a day.
TEST_F(FicParametreEtablissementSitesTest, TheMaximaStopBelowThePlacesOfADay)
{
    for (const auto& [places, entrees] : {std::pair{8, std::vector<std::string>{"0", "1", "2", "3"}},
                                          std::pair{3, std::vector<std::string>{"0", "1", "2"}}}) {
        InfosBase().NombrePlacesParJour = places;
        InfosBase().ParametresSites.MaxChangementsProfesseurs = 1;
        InfosBase().ParametresSites.MaxChangementsClasses = 2;
        const std::vector<std::string> attendues = entrees;
        Ouvrir([&](TFicheParametreEtablissementSites& page) {
            EXPECT_EQ(Entrees(*page.ComboMaxProfs), attendues);
            EXPECT_EQ(Entrees(*page.ComboMaxEleves), attendues);
            EXPECT_EQ(page.ComboMaxProfs->currentIndex(), 1);
            OublierModification();
            page.ComboMaxEleves->setCurrentIndex(0);
            EXPECT_EQ(InfosBase().ParametresSites.MaxChangementsClasses, 0);
            EXPECT_TRUE(Modifiee());
        });
    }
}

// On the pauses, a pause pushes the ones after it and no further; off, the mode is 0 and the pauses and maxima
// stay; at any time, the pause combo boxes are hidden and their panels grey.
TEST_F(FicParametreEtablissementSitesTest, APausePushesTheNextOnesAndTheSwitchKeepsThemWhenOff)
{
    ASSERT_NE(Creer("Annexe"), 0u);
    TypeParametresSites& p = InfosBase().ParametresSites;
    p = {2, true, 2, true, 4, true, 5, 0, 2, 1};
    Ouvrir([&](TFicheParametreEtablissementSites& page) {
        EXPECT_TRUE(page.ActiveSite->Checked());
        EXPECT_TRUE(page.RBSurPauses->Checked());
        EXPECT_TRUE(page.PanelOptionsGen->isEnabled());
        for (auto* combo : page.ComboBoxPause)
            EXPECT_TRUE(combo->isVisible());
        EXPECT_EQ(page.ComboBoxPause[0]->count(), 3);
        OublierModification();
        page.ComboBoxPauseChange(0, 3);
        EXPECT_EQ((std::vector<int32_t>{p.PlacePause1, p.PlacePause2, p.PlacePause3}), (std::vector<int32_t>{4, 5, 6}));
        EXPECT_TRUE(Modifiee());
        // Pause 2 moved before pause 3, through its combo box.
        page.ComboBoxPauseChange(0, 0);
        page.ComboBoxPause[1]->setCurrentIndex(0);
        EXPECT_EQ((std::vector<int32_t>{p.PlacePause1, p.PlacePause2, p.PlacePause3}), (std::vector<int32_t>{1, 2, 6}));

        page.RBToutMoment->SetChecked(true);
        EXPECT_EQ(p.ModeSites, 1);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(page.ComboBoxPause[i]->isVisible()) << i;
            EXPECT_EQ(page.PanelPause[i]->Color(), TColor(0xC0C0C0)) << i;
        }
        const TypeParametresSites avant = p;
        OublierModification();
        page.ActiveSite->SetChecked(false);
        EXPECT_EQ(p.ModeSites, 0);
        TypeParametresSites attendu = avant;
        attendu.ModeSites = 0;
        EXPECT_EQ(p, attendu);
        EXPECT_TRUE(Modifiee());
        EXPECT_FALSE(page.PanelOptionsGen->isEnabled());
        EXPECT_FALSE(page.RBToutMoment->Checked());
        // On again with two sites: at any time.
        page.ActiveSite->SetChecked(true);
        EXPECT_EQ(p.ModeSites, 1);
    });
}

// Switched on with a single site, the sites list asks a second one on its creation row: none typed, it stays
// off; one typed, it is on.
TEST_F(FicParametreEtablissementSitesTest, OnWithOneSiteAsksASecondOne)
{
    for (const std::string nom : {"", "Annexe"}) {
        InfosBase().ParametresSites.ModeSites = 0;
        OublierModification();
        Ouvrir([&](TFicheParametreEtablissementSites& page) {
            bool ouverte = false;
            QTimer veille;
            veille.setInterval(5);
            QObject::connect(&veille, &QTimer::timeout, [&] {
                QLineEdit* champ = ChampTexteOuvert();
                if (champ == nullptr)
                    return;
                if (!ouverte && !nom.empty()) {
                    champ->insert(QString::fromStdString(nom));
                    ouverte = true;
                    QTest::keyClick(champ, Qt::Key_Return);
                    return;
                }
                ouverte = true;
                QTest::keyClick(champ, Qt::Key_Escape);
            });
            veille.start();
            page.ActiveSite->SetChecked(true);
            veille.stop();
            EXPECT_TRUE(ouverte) << nom;
            EXPECT_EQ(NombreDeSites(), nom.empty() ? 1 : 2);
            EXPECT_EQ(InfosBase().ParametresSites.ModeSites, nom.empty() ? 0 : 1) << nom;
            EXPECT_EQ(page.ActiveSite->Checked(), !nom.empty()) << nom;
            EXPECT_EQ(Modifiee(), !nom.empty()) << nom;
            EXPECT_EQ(page.ListeTrajetSite->RowCount() - 1, nom.empty() ? 0 : 2) << nom;
        });
    }
}

// Column 2 makes or removes a travel; column 4 asks its duration, then the next travel's that lasts nothing,
// over rows without a travel; a row naming a site gone stands for the default site.
TEST_F(FicParametreEtablissementSitesTest, TheTravelsAreMadeRemovedAndTimedRowAfterRow)
{
    const uint32_t a = Creer("A"), b = Creer("B");
    const std::string d = NomDuSite(defaut);
    Ouvrir([&](TFicheParametreEtablissementSites& page) {
        ASSERT_EQ(page.ListeTrajetSite->RowCount() - 1, 6);
        OublierModification();
        // A click on the arrow, then a double click that acts once.
        TVokStringList* l = page.ListeTrajetSite->Liste();
        const auto fleche = [&](uint32_t ligne) { return l->RectangleCellule(1, int32_t(ligne) + l->FixedRows() - 1).center(); };
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, fleche(Ligne("A", "B")));
        ASSERT_TRUE(ChercherTrajet(a, b));
        EXPECT_TRUE(Modifiee());
        // As a double click comes: a click, then the second press as a double click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, fleche(Ligne("B", d)));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, fleche(Ligne("B", d)));
        ASSERT_TRUE(ChercherTrajet(b, defaut));
        // Two taken by the duration pop-ups (the travel after A -> B lasts nothing), the next one cancelled.
        std::vector<int32_t> choix = {2, 3};
        int32_t popups = 0;
        RepondreAuxModales([&] { page.ClicTrajet(4, Ligne("A", "B")); }, [&](QWidget& m) {
            auto* s = qobject_cast<TQxSelec*>(&m);
            ASSERT_NE(s, nullptr);
            ++popups;
            EXPECT_EQ(s->NombreLignes(), 9);
            if (choix.empty()) {
                s->close();
                return;
            }
            TVokStringList* l = s->ListeChoix->Liste();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, choix.front() + l->FixedRows()).center());
            choix.erase(choix.begin());
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
        });
        EXPECT_EQ(popups, 2);
        ASSERT_TRUE(ChercherTrajet(a, b));
        EXPECT_DOUBLE_EQ(HandleTrajetsSites()->DureeTrajet, DureeEnReel(TOutilDuree::DureeDeNombreDePas(2)));
        ASSERT_TRUE(ChercherTrajet(b, defaut));
        EXPECT_DOUBLE_EQ(HandleTrajetsSites()->DureeTrajet, DureeEnReel(TOutilDuree::DureeDeNombreDePas(3)));
        page.ClicTrajet(2, Ligne("A", "B"));
        EXPECT_FALSE(ChercherTrajet(a, b));
        // A gone behind the page's back: its rows stand for the default site.
        const uint32_t rangee = Ligne("A", "B");
        ASSERT_TRUE(cadre::Chercher(TableSite, a));
        ASSERT_TRUE(SupprimerSite(false));
        page.ClicTrajet(2, rangee);
        EXPECT_TRUE(ChercherTrajet(defaut, b));
    });
}

// In consultation mode the switch, the radio buttons and the combo boxes are shut and nothing is written.
TEST_F(FicParametreEtablissementSitesTest, InConsultationNothingChanges)
{
    const uint32_t a = Creer("A");
    InfosBase().ParametresSites.ModeSites = 1;
    struct Consultation {
        Consultation() { EntrerModeConsultation(); }
        ~Consultation() { QuitterModeConsultation(); }
    } consultation;
    OublierModification();
    Ouvrir([&](TFicheParametreEtablissementSites& page) {
        for (QWidget* w : std::initializer_list<QWidget*>{page.ActiveSite, page.RBToutMoment, page.RBSurPauses,
                                                          page.ComboMaxProfs, page.ComboMaxEleves, page.ComboBoxPause[0]})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        page.ActiveSite->SetChecked(false);
        page.ComboBoxPauseChange(0, 2);
        page.ComboMaxProfsChange(1);
        page.ClicTrajet(2, 1);
        EXPECT_EQ(InfosBase().ParametresSites.ModeSites, 1);
        EXPECT_EQ(InfosBase().ParametresSites.PlacePause1, 1);
        EXPECT_FALSE(ChercherTrajet(a, defaut) || ChercherTrajet(defaut, a));
        EXPECT_EQ(page.ListeTrajetSite->Liste()->VokOptions(), TVokOptions{});
    });
    EXPECT_FALSE(Modifiee());
}

} // namespace test_fic_parametre_etablissement_sites
