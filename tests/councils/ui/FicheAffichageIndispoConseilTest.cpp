/*
 * Drives the grid on which the unavailable places of councils are shown and marked, from its empty
 * state to its painting, its hour titles and its behaviour in consultation. A test chooses a
 * session, fills the shared planning occupation with the selected councils, refreshes the display,
 * then acts on the grid and reads the stored result back. Columns are days and rows are the places
 * of a day; the flags of a place and the number of selected councils decide its colour. Session
 * and occupation are global, so TearDown resets them.
 */
#include "councils/EcoleConseils.h"
#include "councils/ui/SessionChoisie.h"

#include "controls/base/ImagesApplication.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/ui/FicheAffichageIndispoConseil.h"
#include "councils/ui/SaisieHoraireTitre.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cmath>
#include <string>
#include <vector>

namespace test_fiche_indispo_conseil {

using vok::test::AffichageDeTest;
namespace V = ValeurPlaceConseil;

// Places are numbered day after day: place = day x 4 + row, so day 2, row 3 is place 11, the last
// of the 12. With another session the factor is its own number of places a day.
class FicheIndispoConseilTest : public vok::test::EcoleConseils {
protected:
    FicheIndispoConseilTest() : EcoleConseils(27) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        // Three open days of four places, in sequences of 2.
        session = Session("S", Date(2024, 12, 2), Date(2024, 12, 4), 4);
        vok::test::ChoisirSessionConseil(session);
        c1 = Conseil(session, Classe("3A"));
        c2 = Conseil(session, Classe("3B"));
        ReinitialiserOccupation(OccupationPlanningConseils(), session);
    }
    void TearDown() override
    {
        vok::test::ChoisirSessionConseil(0);
        ReinitialiserPlanningConseils();
        EcoleConseils::TearDown();
    }
    static TFicheAffichageIndispoConseil* Fiche(const AffichageDeTest& a)
    {
        QApplication::processEvents();
        return dynamic_cast<TFicheAffichageIndispoConseil*>(a.Fiche());
    }
    // Replaces the selection rather than adding to it, since the occupation is emptied first. The
    // refresh comes last so that the display works from the new selection.
    void Selectionner(const std::vector<uint32_t>& conseils, TFicheAffichageIndispoConseil& f)
    {
        ReinitialiserOccupation(OccupationPlanningConseils(), session);
        for (const uint32_t c : conseils)
            AjouterConseilAOccupation(c, true, OccupationPlanningConseils());
        f.Actualiser(0);
    }
    // A press on a cell, the pointer moved to another, released there: the mouse on the grid's drawing zone.
    static void Glisser(TFicheAffichageIndispoConseil& f, QPoint de, QPoint a)
    {
        TQxCustomGrille& g = *f.GrilleIndispoConseil();
        QWidget* zone = g.ZoneDessin();
        const QPoint depart = g.RectangleCellule({de.x(), de.y()}).center();
        const QPoint arrivee = g.RectangleCellule({a.x(), a.y()}).center();
        QTest::mousePress(zone, Qt::LeftButton, {}, depart);
        // A move has no button of its own, hence NoButton, but it must report the left one as
        // still held, or it would look like a plain hover and not a drag. It is sent even when
        // both cells are the same, which is how a single cell is marked.
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(arrivee), zone->mapToGlobal(QPointF(arrivee)), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &mouvement);
        QTest::mouseRelease(zone, Qt::LeftButton, {}, arrivee);
    }
    static QImage Image(TQxCustomGrille& g)
    {
        QWidget* zone = g.ZoneDessin();
        QImage image(zone->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // DrawChildren is left out of the flags, so only the zone's own painting is captured.
        zone->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    // How many pixels of the cell (its edges left) have that colour.
    static int32_t PixelsDansCellule(const QImage& image, const TQxCustomGrille& g, int32_t colonne, int32_t ligne,
                                     QColor couleur)
    {
        // Two pixels are cut on each side to leave out the borders. The intersection keeps
        // pixelColor within the image; a cell wholly outside gives an empty rectangle and a count
        // of 0. Colours are compared exactly, so blended pixels do not count.
        const QRect r = g.RectangleCellule({colonne, ligne}).adjusted(2, 2, -2, -2).intersected(image.rect());
        int32_t n = 0;
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x, y) == couleur ? 1 : 0;
        return n;
    }
    // The places (of 12) at which the council is unavailable.
    static std::vector<uint32_t> Indisponible(uint32_t conseil)
    {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 12; ++p)
            if (ConseilIndisponibleA(conseil, p))
                places.push_back(p);
        return places;
    }

    uint32_t session = 0, c1 = 0, c2 = 0;
};

TEST_F(FicheIndispoConseilTest, WithoutSessionOnlyTheMessageShowsAndWithOneTheDaysAndPlaces)
{
    vok::test::ChoisirSessionConseil(0);
    AffichageDeTest affichage("CONS", "CONS", "INDISPO");
    TFicheAffichageIndispoConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr) << "la grille des indisponibilités des conseils est restée désactivée";
    EXPECT_TRUE(faits_fenetres::IndispoConseilAffiche());
    EXPECT_FALSE(f->PanelMessageAffichageIndispoConseil()->isHidden());
    EXPECT_EQ(f->PanelMessageAffichageIndispoConseil()->Caption().toStdString(), TraduireCle("FicGrCnsMessage"));
    EXPECT_TRUE(f->GrilleIndispoConseil()->isHidden());
    EXPECT_EQ(f->GrilleIndispoConseil()->RowCount(), 20);

    vok::test::ChoisirSessionConseil(session);
    f->Actualiser(0);
    TQxCustomGrille& g = *f->GrilleIndispoConseil();
    EXPECT_FALSE(g.isHidden());
    EXPECT_TRUE(f->PanelMessageAffichageIndispoConseil()->isHidden());
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.VisibleColDemande(), 6);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.CellulesParLigne(), 2);
    ASSERT_EQ(g.TitreColonnes().size(), 3u);
    // 2 December 2024 is a Monday (lundi) and the 4th a Wednesday (mercredi), hence L and M.
    EXPECT_EQ(g.TitreColonnes()[0].Texte.toStdString(), "L 02");
    EXPECT_EQ(g.TitreColonnes()[2].Texte.toStdString(), "M 04");
}

TEST_F(FicheIndispoConseilTest, ADraggedRectangleAddsOrRemovesForEverySelectedCouncil)
{
    AffichageDeTest affichage("CONS", "CONS", "INDISPO");
    TFicheAffichageIndispoConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    // No council selected: a press does nothing.
    f->AppuiCellule(Qt::LeftButton, 0, 0);
    EXPECT_FALSE(f->GlisserEnCours());
    f->RelachementCellule();
    EXPECT_TRUE(Indisponible(c1).empty());

    // Place 5 is day 1, row 1.
    Selectionner({c1}, *f);
    Glisser(*f, {1, 1}, {1, 1});
    EXPECT_EQ(Indisponible(c1), (std::vector<uint32_t>{5}));

    // Both selected, a press where c1 is free adds for both over days 0-1, rows 0-1.
    Selectionner({c1, c2}, *f);
    Glisser(*f, {0, 0}, {1, 1});
    // Place 5 was already marked for c1 and stays marked: the press settles add or remove once for
    // the whole rectangle, and cells are not toggled one by one. Days 0 and 1 with rows 0 and 1
    // give 0, 1, 4 and 5.
    EXPECT_EQ(Indisponible(c1), (std::vector<uint32_t>{0, 1, 4, 5}));
    EXPECT_EQ(Indisponible(c2), (std::vector<uint32_t>{0, 1, 4, 5}));
    EXPECT_EQ(f->Drapeaux(5) & (V::ConseilIndisponible | V::TousIndisponibles),
              V::ConseilIndisponible | V::TousIndisponibles);

    // A press on an unavailable place removes, over the rectangle dragged to day 2, row 1.
    Glisser(*f, {1, 0}, {2, 1});
    // The press falls on day 1, row 0, which is place 4 and is marked, so the drag removes. Its
    // rectangle covers places 4, 5, 8 and 9; 8 and 9 were free already and stay free, which leaves
    // 0 and 1.
    EXPECT_EQ(Indisponible(c1), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(Indisponible(c2), (std::vector<uint32_t>{0, 1}));
    // Places 0 and 1 follow each other and must be held as one record, with nothing left of the
    // part removed at 4 and 5.
    EXPECT_TRUE(IndisponibilitesDeConseil(c1).size() == 1);
}

TEST_F(FicheIndispoConseilTest, CellsArePaintedFromThePlanningFlags)
{
    const TColor grille = 0x123456;
    struct Cas {
        const char* nom;
        uint32_t drapeaux;
        size_t conseils;
        TPeintureCelluleIndispo attendu;
    };
    // With one council, bit 29 gives way to ConseilIndisponible: both together paint red. With
    // two, it fills the cell green only together with TousIndisponibles and gives lime lines when
    // alone.
    const uint32_t b29 = 1u << 29;
    // The number of councils changes the reading of a flag: ConseilIndisponible fills the cell red
    // for one council, but gives two councils mere red lines until TousIndisponibles is set as
    // well. With no council selected the flag is ignored.
    const Cas cas[] = {
        {"aucun conseil", V::ConseilIndisponible, 0, {grille, 0, 0, 0}},
        {"un conseil indisponible", V::ConseilIndisponible | b29, 1, {CouleurRouge(), 0, 0, 0}},
        {"un conseil, bit 29", b29, 1, {CouleurVerte(), 0, 0, 0}},
        {"un conseil, participant indisponible", V::ParticipantIndisponible, 1, {grille, 10, clWhite, clWhite}},
        {"deux, tous indisponibles", V::ConseilIndisponible | V::TousIndisponibles, 2, {CouleurRouge(), 0, 0, 0}},
        {"deux, l'un indisponible", V::ConseilIndisponible, 2, {grille, 10, clRed, clRed}},
        {"deux, bits 29 et 26", b29 | V::TousIndisponibles, 2, {CouleurVerte(), 0, 0, 0}},
        {"deux, bit 29", b29, 2, {grille, 10, clLime, clLime}},
        {"deux, bit 26", V::TousIndisponibles, 2, {grille, 7, clLime, clRed}},
        {"deux, libres", 0, 2, {grille, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PeintureCelluleIndispoConseil(c.drapeaux, c.conseils, grille), c.attendu);
    }

    // On the grid: c1 unavailable at place 0, both at place 1.
    ASSERT_TRUE(RendreConseilIndisponible(c1, 0, 1));
    // The two numbers are the first and the last place, both included. c1 thus has places 0 and 1,
    // and c2 only place 1.
    ASSERT_TRUE(RendreConseilIndisponible(c2, 1, 1));
    AffichageDeTest affichage("CONS", "CONS", "INDISPO");
    TFicheAffichageIndispoConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    Selectionner({c1, c2}, *f);
    EXPECT_EQ(f->Drapeaux(0) & (V::ConseilIndisponible | V::TousIndisponibles), V::ConseilIndisponible);
    EXPECT_EQ(f->Drapeaux(1) & (V::ConseilIndisponible | V::TousIndisponibles),
              V::ConseilIndisponible | V::TousIndisponibles);
    TQxCustomGrille& g = *f->GrilleIndispoConseil();
    const QImage image = Image(g);
    const QRect interieur = g.RectangleCellule({0, 1}).adjusted(2, 2, -2, -2);
    const int32_t aire = interieur.width() * interieur.height();
    ASSERT_GT(aire, 0);
    // Filled red where both are unavailable, red lines on the grid colour where one is, the grid colour elsewhere.
    // (The separators of the half sequences cross the cells.)
    EXPECT_GT(PixelsDansCellule(image, g, 0, 1, QCouleur(CouleurRouge())), aire * 9 / 10);
    // Lines are drawn in clRed, while a full cell takes CouleurRouge(). Some red, but on less than
    // half the area, tells lines from a fill.
    const int32_t rouges = PixelsDansCellule(image, g, 0, 0, QCouleur(clRed));
    EXPECT_GT(rouges, 0);
    EXPECT_LT(rouges, aire / 2);
    EXPECT_EQ(PixelsDansCellule(image, g, 0, 2, QCouleur(clRed)), 0);
}

TEST_F(FicheIndispoConseilTest, HourTitlesShowTheHalfSequenceAndAreTypedInPlace)
{
    // A step of 4: the first sequence has no start time, its middle row has one.
    const uint32_t s = Session("Q", Date(2024, 12, 2), Date(2024, 12, 4), 8);
    ASSERT_TRUE(LireSessionConseil(s));
    SessionsConseil::Courant()->PlacesParSequence = 4;
    ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
    // Hours are fractions of a day, 9h being 9/24 = 0.375. With a step of 4 the sequences begin at
    // rows 0 and 4, so row 2 is the middle of the first.
    ASSERT_TRUE(FixerHoraireSession(s, 2, PositionPlage::Debut, 9.0 / 24));
    ASSERT_TRUE(FixerHoraireSession(s, 4, PositionPlage::Debut, 10.0 / 24));
    vok::test::ChoisirSessionConseil(s);
    AffichageDeTest affichage("CONS", "CONS", "INDISPO");
    TFicheAffichageIndispoConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    TQxCustomGrille& g = *f->GrilleIndispoConseil();
    ASSERT_EQ(g.TitreLignes().size(), 9u);
    EXPECT_EQ(g.TitreLignes()[0].Texte.toStdString(), "");
    EXPECT_EQ(g.TitreLignes()[2].Texte.toStdString(), TexteHeureMinute(9.0 / 24));
    EXPECT_EQ(g.TitreLignes()[4].Texte.toStdString(), TexteHeureMinute(10.0 / 24));
    EXPECT_EQ(g.TitreLignes()[6].Texte.toStdString(), "");

    // 10h typed 10h30 on its title.
    ASSERT_TRUE(g.SurTitreLigneDblClickOnLibelle);
    EXPECT_TRUE(vok::test::TaperHoraireSurTitre(g, QRect(0, 60, 40, 12), g.TitreLignes()[4].Infos.get(), "10h30"));
    ASSERT_TRUE(ChercherHoraireSession(s, 4, PositionPlage::Debut));
    // 10h30 is stored as 0.4375 of a day; times 1440 minutes it gives 630, and the rounding
    // absorbs any floating-point error.
    EXPECT_EQ(std::lround(HorairesSession::Courant()->Horaire * 1440), 10 * 60 + 30);
    EXPECT_EQ(g.TitreLignes()[4].Texte.toStdString(), TexteHeureMinute((10 * 60 + 30) / 1440.0));
}

TEST_F(FicheIndispoConseilTest, InConsultationNothingIsMarkedNorTyped)
{
    ASSERT_TRUE(FixerHoraireSession(session, 0, PositionPlage::Debut, 8.0 / 24));
    DroitsConsultation droits{};
    droits.AccesConseils = true;
    vok::test::ConsultationDeTest consultation(droits);
    ASSERT_TRUE(consultation.Accepte());
    AffichageDeTest affichage("CONS", "CONS", "INDISPO");
    TFicheAffichageIndispoConseil* f = Fiche(affichage);
    ASSERT_NE(f, nullptr);
    Selectionner({c1}, *f);
    // Outside consultation the same drag marks places 0, 1, 4 and 5.
    Glisser(*f, {0, 0}, {1, 1});
    EXPECT_TRUE(Indisponible(c1).empty());
    TQxCustomGrille& g = *f->GrilleIndispoConseil();
    bool invalider = false;
    // The double-click handler is called directly, title by title, skipping those that carry no
    // Infos to type into. invalider must stay false and no input field may be open afterwards.
    for (const auto& titre : g.TitreLignes())
        if (titre.Infos)
            g.SurTitreLigneDblClickOnLibelle(&g, QRect(0, 0, 40, 12), titre.Infos.get(), invalider);
    EXPECT_FALSE(invalider);
    EXPECT_EQ(ChampDureeOuvert(), nullptr);
}

} // namespace test_fiche_indispo_conseil
