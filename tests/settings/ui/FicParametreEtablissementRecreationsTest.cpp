#include "settings/ui/FicParametreEtablissementRecreations.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/ApresChargement.h"
#include "framework/base/Crochets.h"
#include "grid/QxGrille.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/FicParametreEtablissementDemiPension.h"
#include "settings/ui/FicParametreEtablissementMiJournee.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GrilleDeJournee.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace vok::test::journee;
using vok::test::GardeValeur;

QString DebutRecre(int32_t place)
{
    return QString::fromStdString(TexteHoraire(GenreHoraireDebut, place));
}

class RecreationsPageTest : public ::testing::Test {
protected:
    EnvironnementPage environnement;
    GardeValeur<bool> calendrier{CalendrierModifie, false};
    GardeValeur<bool> affichee{PageDPAffichee, false};
    GardeValeur<std::array<int32_t, 3>> defauts{PlaceDefautRecreation, {}};
    std::unique_ptr<TFicheParametreEtablissementRecreations> page;

    // Ten hours of two places (N = 20), the break from 12:00 to 13:00 (M = 8, A = 10); no break yet.
    RecreationsPageTest()
    {
        FixerGrille(10, 2);
        FixerMiJournee(8, 10);
        ReinitialiserRecreations();
    }
    ~RecreationsPageTest() override { page.reset(); }

    TFicheParametreEtablissementRecreations& Ouvrir()
    {
        page = std::make_unique<TFicheParametreEtablissementRecreations>();
        page->Initialiser();
        page->show();
        OublierModification();
        return *page;
    }
    void Glisser(TBarreGlissante* barre, int32_t ligne)
    {
        const QPoint prise(20, 2);
        QTest::mousePress(barre, Qt::LeftButton, {}, prise);
        const int32_t y = page->GrilleInterclasse->RectangleCellule({0, ligne}).center().y() - barre->y();
        QMouseEvent deplacement(QEvent::MouseMove, QPointF(20, y), QPointF(barre->mapToGlobal(QPoint(20, y))),
                                Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barre, &deplacement);
        QTest::mouseRelease(barre, Qt::LeftButton, {}, QPoint(20, y));
    }
};

// Switched on for the first time (place 255), each break goes to the middle of its half of the day; with both
// on, the afternoon's list starts after the morning break.
TEST_F(RecreationsPageTest, FirstSwitchOnPutsEachBreakInTheMiddleOfItsHalfDay)
{
    Ouvrir();
    EXPECT_TRUE(page->BarreICMatin->isHidden());
    page->BtnInterclasseMatin->Cliquer();
    EXPECT_TRUE(InfosBase().RecreationMatin);
    EXPECT_EQ(InfosBase().PlaceRecreationMatin, 4);
    EXPECT_FALSE(page->BarreICMatin->isHidden());
    EXPECT_EQ(page->BarreICMatin->y(), page->HautLigne(4) - 2);
    EXPECT_EQ(page->ComboBoxInterclasseMatin->currentText(), DebutRecre(4));
    EXPECT_TRUE(BaseModifiee());

    page->BtnInterclasseApresMidi->Cliquer();
    EXPECT_EQ(InfosBase().PlaceRecreationApresMidi, 10 + (20 - 10) / 2);
    EXPECT_EQ(page->ComboBoxInterclasseApresMidi->itemText(0), DebutRecre(5));
    EXPECT_EQ(page->ComboBoxInterclasseMatin->itemText(page->ComboBoxInterclasseMatin->count() - 1), DebutRecre(14));
    page->ComboBoxInterclasseApresMidi->setCurrentIndex(0);
    EXPECT_EQ(InfosBase().PlaceRecreationApresMidi, 5);
    EXPECT_EQ(page->BarreICApresMidi->y(), page->HautLigne(5) - 2);
}

// What the page finds stored: a break without room is switched off, a place beyond the day takes the default.
TEST_F(RecreationsPageTest, StoredBreaksAreNormalisedWhenShown)
{
    struct Cas {
        const char* Nom;
        uint32_t Debut, Fin;
        uint8_t Matin, ApresMidi;
        bool MatinApres, ApresMidiApres;
        uint8_t MatinAttendu, ApresMidiAttendu;
    };
    for (const Cas& c : {Cas{"matin de deux places", 2, 10, 1, 15, false, true, 1, 15},
                         Cas{"après-midi de deux places", 8, 18, 3, 19, true, false, 3, 19},
                         Cas{"places au-delà de la journée", 8, 10, 40, 255, true, true, 4, 15},
                         Cas{"matin après l'après-midi", 8, 10, 16, 12, true, true, 11, 12}}) {
        FixerMiJournee(c.Debut, c.Fin);
        InfosBase().RecreationMatin = InfosBase().RecreationApresMidi = true;
        InfosBase().PlaceRecreationMatin = c.Matin;
        InfosBase().PlaceRecreationApresMidi = c.ApresMidi;
        Ouvrir();
        EXPECT_EQ(InfosBase().RecreationMatin, c.MatinApres) << c.Nom;
        EXPECT_EQ(InfosBase().RecreationApresMidi, c.ApresMidiApres) << c.Nom;
        EXPECT_EQ(InfosBase().PlaceRecreationMatin, c.MatinAttendu) << c.Nom;
        EXPECT_EQ(InfosBase().PlaceRecreationApresMidi, c.ApresMidiAttendu) << c.Nom;
        EXPECT_EQ(page->BtnInterclasseMatin->Checked(), c.MatinApres) << c.Nom;
        EXPECT_EQ(page->BarreICApresMidi->isHidden(), !c.ApresMidiApres) << c.Nom;
        page.reset();
    }
}

// A dragged bar is held on its side of the other break; the place is stored on release.
TEST_F(RecreationsPageTest, DraggedBarsStayOnTheirSideOfTheOtherBreak)
{
    InfosBase().RecreationMatin = InfosBase().RecreationApresMidi = true;
    InfosBase().PlaceRecreationMatin = 4;
    InfosBase().PlaceRecreationApresMidi = 15;
    Ouvrir();
    Glisser(page->BarreICMatin, 18);
    EXPECT_EQ(InfosBase().PlaceRecreationMatin, 14);
    EXPECT_EQ(page->BarreICMatin->y(), page->HautLigne(14) - 2);
    EXPECT_EQ(page->ComboBoxInterclasseMatin->currentText(), DebutRecre(14));
    EXPECT_TRUE(BaseModifiee());
    Glisser(page->BarreICApresMidi, 3);
    EXPECT_EQ(InfosBase().PlaceRecreationApresMidi, 15);
    EXPECT_EQ(page->Fantome, nullptr);
}

// The course lists offer their break column exactly while a break is on. The list windows come later: a table
// of two definitions stands for their column store.
TEST_F(RecreationsPageTest, TheCourseListBreakColumnIsOfferedWhileABreakIsOn)
{
    std::map<int32_t, TDefinitionColonneCours> definitions{{0, {3, 2}}, {1, {5, 3}}};
    AccesColonnesCours acces;
    acces.Chercher = [&](int32_t genre, std::string_view nom) -> TDefinitionColonneCours* {
        return nom == "ColCoursInterclasse" && definitions.count(genre) ? &definitions[genre] : nullptr;
    };
    acces.Ecrire = [&](int32_t genre, std::string_view, const TDefinitionColonneCours& d) { definitions[genre] = d; };
    TInstallationCrochet colonnes(CrochetsDApresChargement().Colonnes, acces);

    Ouvrir();
    EXPECT_EQ(definitions[0].Drapeau, 2);
    EXPECT_EQ(definitions[1].Drapeau, 2);
    page->BtnInterclasseApresMidi->Cliquer();
    EXPECT_EQ(definitions[0].Drapeau, 3);
    EXPECT_EQ(definitions[1].Drapeau, 3);
    EXPECT_EQ(definitions[1].Position, 5);
    page->BtnInterclasseApresMidi->Cliquer();
    EXPECT_EQ(definitions[0].Drapeau, 2);
    page.reset();

    // The same rule after a base is loaded, through the step the pages register at start.
    InfosBase().RecreationMatin = true;
    ASSERT_TRUE(EtapeApresChargementInstallee(EtapeApresChargement::ColonneInterclasse));
    EtapesApresChargement()[size_t(EtapeApresChargement::ColonneInterclasse)]();
    EXPECT_EQ(definitions[0].Drapeau, 3);
}

} // namespace
