#include "settings/ui/FicParametreEtablissementDemiPension.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/base/VclPanel.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/Curseur.h"
#include "settings/ui/Peigne.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GrilleDeJournee.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vok::test::journee;
using vok::test::GardeValeur;

// The pointer pressed on a control, moved by `dx` pixels, released: as the user drags.
void GlisserDP(QWidget* controle, QPoint depart, int dx)
{
    QTest::mousePress(controle, Qt::LeftButton, {}, depart);
    const QPoint arrivee = depart + QPoint(dx, 0);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(arrivee), QPointF(controle->mapToGlobal(arrivee)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(controle, &deplacement);
    QTest::mouseRelease(controle, Qt::LeftButton, {}, arrivee);
}

class DemiPensionPageTest : public ::testing::Test {
protected:
    EnvironnementPage environnement;
    GardeValeur<bool> enAttente{RafraichissementDPEnAttente, false};
    GardeValeur<bool> affichee{PageDPAffichee, false};
    std::unique_ptr<TFicheParametreEtablissementDemiPension> page;

    // Ten hours of two places from 8:00: the strip starts at 10:00 (place 4) and shows twelve places.
    DemiPensionPageTest()
    {
        FixerGrille(10, 2);
        FixerMiJournee(8, 10);
        for (ServiceDP& s : InfosBase().MiJournee.ServicesDP) {
            s.Debut = 8;
            s.Fin = 9;
        }
    }
    ~DemiPensionPageTest() override { page.reset(); }

    TFicheParametreEtablissementDemiPension& Ouvrir()
    {
        page = std::make_unique<TFicheParametreEtablissementDemiPension>();
        page->Initialiser();
        page->show();
        OublierModification();
        return *page;
    }
    static TypeMiJournee& Bloc() { return InfosBase().MiJournee; }
    static std::vector<bool> Actifs()
    {
        std::vector<bool> a;
        for (const ServiceDP& s : Bloc().ServicesDP)
            a.push_back(s.Actif);
        return a;
    }
    static void Activer(std::vector<bool> actifs)
    {
        Bloc().AvecDemiPension = true;
        for (size_t k = 0; k < 4; ++k)
            Bloc().ServicesDP[k].Actif = actifs[k];
    }
};

// The discs and the half-board box keep the services in order, and the flags survive switching it off.
TEST_F(DemiPensionPageTest, TheServicesStayInOrder)
{
    struct Cas {
        const char* Action;
        bool AvecDP;
        std::vector<bool> Avant;
        std::vector<int> Disques; // -1: the half-board box
        std::vector<bool> Apres;
        bool AvecDPApres;
    };
    const std::vector<Cas> cas = {
        {"cocher la demi-pension", false, {false, false, false, false}, {-1}, {true, false, false, false}, true},
        {"disque 3, le 2 inactif", true, {true, false, false, false}, {2}, {true, false, false, false}, true},
        {"couper 2 puis le remettre", true, {true, true, true, true}, {1, 1}, {true, true, false, false}, true},
        {"décocher puis recocher", true, {true, true, false, false}, {-1, -1}, {true, true, false, false}, true},
        {"couper le service 1", true, {true, true, true, false}, {0}, {false, false, false, false}, false},
        {"disque 1, tout inactif", false, {false, false, false, false}, {0}, {true, false, false, false}, true},
    };
    for (const Cas& c : cas) {
        Activer(c.Avant);
        Bloc().AvecDemiPension = c.AvecDP;
        RafraichissementDPEnAttente = false;
        Ouvrir();
        for (int d : c.Disques) {
            if (d < 0)
                page->DemiPension->Cliquer();
            else
                QTest::mouseClick(page->BoutonCDemip[size_t(d)], Qt::LeftButton);
        }
        EXPECT_EQ(Actifs(), c.Apres) << c.Action;
        EXPECT_EQ(Bloc().AvecDemiPension, c.AvecDPApres) << c.Action;
        EXPECT_TRUE(RafraichissementDPEnAttente) << c.Action;
        EXPECT_TRUE(BaseModifiee()) << c.Action;
        // What the page shows follows the flags: green disc, lowered button.
        for (size_t k = 0; k < 4; ++k) {
            const bool montre = c.Apres[k] && c.AvecDPApres;
            EXPECT_EQ(page->BoutonCDemip[k]->Vert(), montre) << c.Action << " service " << k + 1;
            EXPECT_EQ(page->BoutonDemip[k]->BevelOuter(), montre ? TBevelCut::bvLowered : TBevelCut::bvRaised)
                << c.Action << " service " << k + 1;
        }
        page.reset();
    }
}

TEST_F(DemiPensionPageTest, TheSummaryCountsTheActiveServices)
{
    Activer({true, true, true, false});
    Ouvrir();
    EXPECT_EQ(page->VokPanel7->text(), QStringLiteral("3 services de demi-pension actifs"));
    QTest::mouseClick(page->BoutonCDemip[1], Qt::LeftButton);
    EXPECT_EQ(page->VokPanel7->text(), QStringLiteral("1 service de demi-pension actif"));
    page->DemiPension->Cliquer();
    EXPECT_EQ(page->VokPanel7->text(), QStringLiteral("Demi-pension non activée"));
    // The title works as the box.
    QTest::mouseClick(page->LabelDemiPension, Qt::LeftButton);
    EXPECT_TRUE(page->DemiPension->Checked());
    EXPECT_EQ(page->VokPanel7->text(), QStringLiteral("1 service de demi-pension actif"));
}

// The strip: six hours from 10:00 on a ten-hour day; the whole day, five long teeth, on a five-hour day.
TEST_F(DemiPensionPageTest, TheStripShowsSixHoursOrTheWholeShorterDay)
{
    struct Cas {
        int32_t Heures, Debut, Fin, Premiere, NbHeures, Places;
    };
    for (const Cas& c : {Cas{10, 8, 10, 4, 6, 12}, Cas{5, 6, 7, 0, 5, 10}}) {
        FixerGrille(c.Heures, 2);
        FixerMiJournee(uint32_t(c.Debut), uint32_t(c.Fin));
        for (ServiceDP& s : Bloc().ServicesDP) {
            s.Debut = uint32_t(c.Debut);
            s.Fin = uint32_t(c.Debut + 1);
        }
        Ouvrir();
        EXPECT_EQ(PremierePlaceFinMatin, c.Premiere) << c.Heures;
        for (TPeigne* peigne : page->PeignesServices) {
            EXPECT_EQ(peigne->NbHeures(), c.NbHeures) << c.Heures;
            EXPECT_EQ(peigne->width(), page->LargeurPlace() * c.Places) << c.Heures;
        }
        // The cursors stand on the ends of the range.
        EXPECT_EQ(page->CurseurDP1->x() + page->CurseurDP1->width() - 3, page->XPlace(c.Debut));
        EXPECT_EQ(page->CurseurDP2->x(), page->XPlace(c.Fin));
        page.reset();
    }
}

// Cursor 1 dragged past cursor 2 stops one place before it; a bar in the way is pushed; everything ends on
// place boundaries. Cursor 2 released between two boundaries goes to the nearest.
TEST_F(DemiPensionPageTest, DraggedCursorsStopAPlaceApartAndSnapToPlaces)
{
    Activer({true, false, false, false});
    Ouvrir();
    const int32_t w = page->LargeurPlace();
    ASSERT_EQ(w, 40);
    GlisserDP(page->CurseurDP1, {10, 20}, 10 * w);
    EXPECT_EQ(Bloc().DebutMiJournee, 9u);
    EXPECT_EQ(page->CurseurDP1->x() + page->CurseurDP1->width() - 3, page->XPlace(9));
    const ServiceDP& s = Bloc().ServicesDP[0];
    EXPECT_EQ(s.Debut, 9u);
    EXPECT_EQ(s.Fin, 10u);
    EXPECT_EQ(page->Service[0]->x(), page->XPlace(9) + 1);
    EXPECT_EQ(page->Service[0]->width(), w - 1);
    for (TVokPanel* marque : page->CurseurGauche)
        EXPECT_EQ(marque->x(), page->CurseurDP1->x() + page->CurseurDP1->width() - 4);
    EXPECT_TRUE(BaseModifiee());
    EXPECT_TRUE(page->Modifiee);

    // Seven tenths of a place to the right: the next boundary.
    GlisserDP(page->CurseurDP2, {2, 20}, w * 7 / 10);
    EXPECT_EQ(Bloc().DebutApresMidi, 11u);
    EXPECT_EQ(page->CurseurDP2->x(), page->XPlace(11));
    for (TVokPanel* marque : page->CurseurDroit)
        EXPECT_EQ(marque->x(), page->CurseurDP2->x());

    // The service's end dragged to the range's end; a press inside the bar takes nothing.
    TBarreGlissante* barre = page->Service[0];
    EXPECT_FALSE(page->ServiceMouseDown(0, barre->width() / 2));
    GlisserDP(barre, {barre->width() - 2, 5}, w + 15);
    EXPECT_EQ(s.Debut, 9u);
    EXPECT_EQ(s.Fin, 11u);
    EXPECT_EQ(barre->width(), 2 * w - 1);
}

// In consultation nothing can be changed and no drag starts.
TEST_F(DemiPensionPageTest, ConsultationChangesNothing)
{
    Activer({true, false, false, false});
    ModeProgramme = ModesProgramme::Consultation;
    const TypeMiJournee avant = Bloc();
    Ouvrir();
    EXPECT_FALSE(page->CurseurDP1->isEnabled());
    EXPECT_FALSE(page->DemiPension->isEnabled());
    EXPECT_FALSE(page->PanelDemiPension->isEnabled());
    const QPoint c1 = page->CurseurDP1->pos();
    GlisserDP(page->CurseurDP1, {10, 20}, 120);
    QTest::mouseClick(page->BoutonCDemip[1], Qt::LeftButton);
    page->BoutonCDemipMouseDown(1);
    EXPECT_EQ(page->CurseurDP1->pos(), c1);
    EXPECT_TRUE(Bloc() == avant);
    EXPECT_FALSE(BaseModifiee());
}

// Every option the page stores marks the base modified, so that closing the base asks to save it.
TEST_F(DemiPensionPageTest, EveryStoredOptionMarksTheBaseModified)
{
    Activer({true, true, false, false});
    Ouvrir();
    page->Repartition->Cliquer();
    EXPECT_TRUE(Bloc().AvecMaximaDP);
    EXPECT_TRUE(BaseModifiee());
    EXPECT_TRUE(page->Effectif[1]->isEnabled());
    EXPECT_FALSE(page->Effectif[2]->isEnabled());
    EXPECT_TRUE(page->CBEquilibrerServices->isHidden());

    OublierModification();
    page->Repartition->Cliquer();
    page->CBEquilibrerServices->Cliquer();
    EXPECT_TRUE(InfosBase().EquilibrerServicesDP);
    EXPECT_TRUE(BaseModifiee());

    OublierModification();
    page->CasesJours[2]->Cliquer();
    EXPECT_FALSE(InfosBase().JoursDemiPension[2]);
    EXPECT_TRUE(BaseModifiee());
}

// A maximum takes one to three digits; anything else leaves it and shows it again.
TEST_F(DemiPensionPageTest, AMaximumIsParsedNeverTrusted)
{
    Activer({true, false, false, false});
    Bloc().AvecMaximaDP = true;
    Bloc().ServicesDP[0].MaximumClasses = 12;
    Ouvrir();
    struct Cas {
        const char* Saisie;
        uint32_t Maximum;
        bool Modifiee;
    };
    for (const Cas& c : {Cas{"12", 12, false}, Cas{"7", 7, true}, Cas{" 25", 25, true}, Cas{"", 25, false},
                         Cas{"ab", 25, false}, Cas{"-3", 25, false}, Cas{"4x", 25, false}, Cas{"1234", 123, true}}) {
        OublierModification();
        page->Effectif[0]->setText(QString::fromUtf8(c.Saisie));
        page->SaisieEffectifExit(0);
        EXPECT_EQ(Bloc().ServicesDP[0].MaximumClasses, c.Maximum) << c.Saisie;
        EXPECT_EQ(page->Effectif[0]->text(), QString::number(c.Maximum)) << c.Saisie;
        EXPECT_EQ(BaseModifiee(), c.Modifiee) << c.Saisie;
    }
}

} // namespace
