/*
 * Tests of the window that paints a standard week of availabilities, driven mostly by calling its
 * grid handlers and buttons directly. A stroke goes from the chosen brush through mouse down, move
 * and up to stored availability records, which the tests read back beside the cell masks the
 * window reports. The stored records belong to one unnamed teacher, except in the test of the
 * classes grid, which checks only what is displayed. The brush lives in the global placement
 * context, so it outlasts a window and is reset after each fixture test. A test must open the
 * window before its first stroke.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinBouton.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "controls/gfx/DessinCellule.h"
#include "grid/QxGrille.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Professeurs.h"
#include "placement/ui/FicStand.h"
#include "shell/ApplicationVok.h"
#include "controls/base/ImagesApplication.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <tuple>
#include <vector>

namespace vok::test {
namespace {

using namespace standard;

// One availability record: kind, first place, last place, weeks.
using LigneDispo = std::tuple<int, uint32_t, uint32_t, TypeDomaineHebdomadaire>;

// The window is not opened during set-up, because some tests must store records first and see how
// the window loads, shows or restores them.
class FicStandTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        sansNom = ProfesseurSansNom();
        ASSERT_NE(sansNom, 0u);
        // Clears the modified flag left by building the school, so that a later check of it
        // reflects what the test itself did.
        EntreeFichierBase(Slot).SetModifie(false);
    }
    void TearDown() override
    {
        // The window goes first, while the base and the brush it works on still exist. The brush
        // is then reset because it is global and would otherwise carry over into the next test.
        fiche.reset();
        ContextePlacement().Pinceau = TPinceauDisponibilites{};
        EcolePlacement::TearDown();
    }
    void Ouvrir(bool classes = false)
    {
        // On a second call the new window is fully built before the assignment destroys the
        // previous one, so both exist for a moment.
        fiche = std::make_unique<TFicheStandard>(classes);
        fiche->show();
        // Lets the events queued by show() run, so that the grid is laid out before a test uses
        // its cells.
        QCoreApplication::processEvents();
    }
    // Reads the base rather than the window, so a stroke counts only once it is stored. Kinds come
    // back as numbers: 0 for a wish, 1 for optional, 2 for unavailable.
    std::vector<LigneDispo> Enregistrements() const
    {
        std::vector<LigneDispo> lignes;
        ParcourirToutesDisponibilitesArticleObjet(GA_Professeur, sansNom, {}, true, nullptr, [&](void*) {
            const TDisponibilite* d = DisponibiliteCourante();
            // emplace_back takes its arguments by reference, which cannot bind to a packed field,
            // hence the local copies.
            const uint32_t debut = d->PlaceDebut, fin = d->PlaceFin; // packed fields, copied
            const TypeDomaineHebdomadaire semaines = d->DomaineDisponibilite;
            lignes.emplace_back(int(d->GenreDisponibilite), debut, fin, semaines);
            return 0;
        });
        // The order is kind, first place, last place, so expected lists must be written that way.
        // Weeks are not compared: two records that differ only in weeks would come out in no fixed
        // order.
        std::sort(lignes.begin(), lignes.end(), [](const LigneDispo& a, const LigneDispo& b) {
            return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
                   std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
        });
        return lignes;
    }
    // A stroke from (day, place) to (day, place) with a brush.
    void Trait(uint32_t pinceau, int32_t j0, int32_t p0, int32_t j1, int32_t p1)
    {
        (pinceau == Voeu ? fiche->BtnVoeux() : pinceau == Optionnelle ? fiche->BtnOptionnelles()
                                                                      : fiche->BtnIndisponibilites())
            ->OnClick(nullptr);
        // Same order as a real drag. The brush button is clicked before every stroke, and any
        // value other than Voeu or Optionnelle picks the unavailability one. A one-cell stroke
        // passes the same cell to both down and move.
        fiche->GrilleStandardSurGrilleMouseDown(j0, p0);
        fiche->GrilleStandardSurGrilleMouseMove(j1, p1);
        fiche->GrilleStandardSurGrilleMouseUp();
    }
    uint32_t sansNom = 0;
    // Null until Ouvrir; the fixture owns the window, so it stays readable after a button has
    // closed it.
    std::unique_ptr<TFicheStandard> fiche;
};

TEST(PinceauStandard, StrongerKindsStandAndTheSameBrushErases)
{
    struct Cas {
        uint32_t cellule, pinceau;
        bool effacer;
        uint32_t resultat;
    };
    // When painting, unavailability beats optional and optional beats wish, whichever came first:
    // a wish over Optionnelle changes nothing, while Indisponible over Voeu | Optionnelle leaves
    // Indisponible alone. When erasing, only the brush's own bit goes, so Indisponible | Voeu
    // becomes Voeu and the ToutesSemaines bit survives.
    const Cas cas[] = {
        {Indisponible, Voeu, false, Indisponible},
        {Optionnelle, Voeu, false, Optionnelle},
        {Indisponible, Optionnelle, false, Indisponible},
        {Voeu, Optionnelle, false, Optionnelle},
        {Voeu | Optionnelle, Indisponible, false, Indisponible},
        {0, Voeu, false, Voeu},
        {Voeu | ToutesSemaines, Voeu, true, ToutesSemaines},
        {Indisponible | Voeu, Indisponible, true, Voeu},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AppliquerPinceau(c.cellule, c.pinceau, c.effacer), c.resultat)
            << std::hex << c.cellule << " " << c.pinceau << " " << c.effacer;
}

TEST_F(FicStandTest, StrokesWriteNormalFormRecordsOfTheWindowWeeks)
{
    Ouvrir();
    const TypeDomaineHebdomadaire w = fiche->SemainesStandard();
    // The teacher starts with no record, so the exact lists below contain nothing but the strokes.
    ASSERT_TRUE(Enregistrements().empty());
    EXPECT_EQ(ContextePlacement().Pinceau.Drapeaux[0], Indisponible); // the window starts with the unavailability brush

    // A wish over an unavailability leaves the cell unavailable only.
    Trait(Indisponible, 0, 0, 0, 1);
    Trait(Voeu, 0, 1, 0, 1);
    EXPECT_EQ(fiche->Cellule(0, 1), Indisponible | ToutesSemaines);
    EXPECT_EQ(Enregistrements(), (std::vector<LigneDispo>{{2, 0, 1, w}}));

    // The same brush over a cell holding exactly that reason erases it.
    Trait(Indisponible, 0, 1, 0, 1);
    EXPECT_EQ(fiche->Cellule(0, 1), 0u);
    // Erasing place 1 shortens the stored record from places 0-1 to 0-0 instead of removing it.
    EXPECT_EQ(Enregistrements(), (std::vector<LigneDispo>{{2, 0, 0, w}}));

    // Two adjacent strokes of one brush and weeks make one record; over two days, one record a day.
    Trait(Voeu, 1, 2, 1, 3);
    Trait(Voeu, 1, 4, 1, 5);
    Trait(Optionnelle, 3, 0, 4, 1);
    // Records number places through the whole week, as day * n + place. Places 2 to 5 of day 1
    // become n + 2 to n + 5, and the two strokes there merge. The optional stroke covers places 0
    // and 1 of days 3 and 4, giving 3n to 3n + 1 and 4n to 4n + 1.
    const uint32_t n = uint32_t(InfosBase().NombrePlacesParJour);
    EXPECT_EQ(Enregistrements(),
              (std::vector<LigneDispo>{{0, n + 2, n + 5, w}, {1, 3 * n, 3 * n + 1, w}, {1, 4 * n, 4 * n + 1, w}, {2, 0, 0, w}}));
    EXPECT_EQ(fiche->Cellule(1, 4), Voeu | ToutesSemaines);
}

TEST_F(FicStandTest, ARecordOfSomeWeeksIsHatched)
{
    // Stored for weeks A only, so the cell carries its kind without the ToutesSemaines bit.
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, sansNom, GD_IndisponibiliteSouple, SemainesA(), 3, 2));
    Ouvrir();
    EXPECT_EQ(fiche->Cellule(0, 2), Optionnelle);
    const TFicheStandard::TCouleursCellule c = TFicheStandard::CouleursCellule(fiche->Cellule(0, 2));
    // Without that bit the cell has no single background: each reason gets its own colour, and a
    // reason the cell does not hold gets the grid's grey.
    EXPECT_FALSE(c.Plein);
    EXPECT_EQ(c.Optionnelle, uint32_t(CouleurJaune()));
    EXPECT_EQ(c.Indisponible, CouleurGrilleGrise);
    // Painting it over the window's weeks makes it whole.
    Trait(Optionnelle, 0, 2, 0, 2);
    EXPECT_EQ(fiche->Cellule(0, 2), 0u); // the same reason: erased over the window's weeks
    Trait(Optionnelle, 0, 2, 0, 3);
    EXPECT_TRUE(TFicheStandard::CouleursCellule(fiche->Cellule(0, 2)).Plein);
    fiche->GrilleStandard()->RafraichirGrille();
    Capturer(*fiche, QStringLiteral("grille-standard"));
}

TEST_F(FicStandTest, CancelUndoesEveryStrokeAndValidateKeepsThem)
{
    // A record that exists before opening makes cancelling restore real content, not just empty
    // the list.
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, sansNom, GD_Voeu, SemainesA(), 6, 4));
    const std::vector<LigneDispo> avant = Enregistrements();
    Ouvrir();
    Trait(Indisponible, 0, 0, 2, 7);
    Trait(Voeu, 3, 0, 3, 3);
    Trait(Optionnelle, 0, 5, 0, 5);
    // Guards the comparison after closing, which would pass trivially if the strokes had changed
    // nothing.
    ASSERT_NE(Enregistrements(), avant);
    QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
    EXPECT_EQ(fiche->result(), QDialog::Rejected);
    EXPECT_EQ(Enregistrements(), avant);
    EXPECT_EQ(ContextePlacement().Pinceau.Drapeaux[0], Indisponible);

    // A brush other than the unavailability one the window starts with, so that finding it again
    // at the end shows it was put back.
    ContextePlacement().Pinceau.Drapeaux[0] = Voeu;
    Ouvrir();
    Trait(Indisponible, 4, 0, 4, 1);
    // Read before the click: strokes are stored as they are made, and validating has only to leave
    // them there.
    const std::vector<LigneDispo> apres = Enregistrements();
    QTest::mouseClick(fiche->BtnValider(), Qt::LeftButton);
    EXPECT_EQ(fiche->result(), QDialog::Accepted);
    fiche.reset();
    EXPECT_EQ(Enregistrements(), apres);
    EXPECT_TRUE(EntreeFichierBase(Slot).Modifie());
    EXPECT_EQ(ContextePlacement().Pinceau.Drapeaux[0], Voeu); // the brush of the other grids comes back
}

// Sends real mouse events to the drawing area, so the conversion from pixels to cells is covered
// too. No brush is clicked; the starting one, unavailability, paints.
TEST_F(FicStandTest, AMouseDragPaintsTheRectangle)
{
    Ouvrir();
    fiche->resize(fiche->size());
    QWidget* zone = fiche->GrilleStandard()->ZoneDessin();
    const QRect a = fiche->GrilleStandard()->RectangleCellule({1, 0});
    const QRect b = fiche->GrilleStandard()->RectangleCellule({2, 1});
    QTest::mousePress(zone, Qt::LeftButton, {}, a.center());
    // Built by hand to state that the left button is held during the move, with no button changing
    // state.
    QMouseEvent deplacement(QEvent::MouseMove, b.center(), zone->mapToGlobal(b.center()), Qt::NoButton,
                            Qt::LeftButton, {});
    QCoreApplication::sendEvent(zone, &deplacement);
    QTest::mouseRelease(zone, Qt::LeftButton, {}, b.center());
    // Two opposite corners give four cells, days 1 and 2 by places 0 and 1; day 3 lies outside the
    // drag and stays empty.
    for (int32_t j : {1, 2})
        for (int32_t p : {0, 1})
            EXPECT_EQ(fiche->Cellule(j, p), Indisponible | ToutesSemaines) << j << p;
    EXPECT_EQ(fiche->Cellule(3, 0), 0u);
}

TEST_F(FicStandTest, TheClassesGridAndTheLook)
{
    Ouvrir(true);
    EXPECT_EQ(fiche->Caption(), QStringLiteral("Grille standard des classes"));
    EXPECT_EQ(fiche->LabelCommentaire()->text().toStdString(), TraduireCle("FicStandGrilleAppliqueeDefaut"));
    EXPECT_EQ(fiche->GenreArticle(), GA_Classe);
    EXPECT_EQ(fiche->Ressource(), ClasseSansNom());
    EXPECT_EQ(fiche->GrilleStandard()->MinRowHeight(), 11); // 2 places an hour

    // Rows get lower as an hour is cut into more places: 22 for one, 11 for two, 6 for four, and
    // still 5 for six.
    const int32_t hauteurs[][2] = {{1, 22}, {2, 11}, {4, 6}, {6, 5}};
    for (const auto& h : hauteurs)
        EXPECT_EQ(TFicheStandard::HauteurMinimaleLigne(h[0]), h[1]) << h[0];

    struct Cas {
        bool accessible;
        uint32_t cellule;
        uint32_t plein, indisponible, optionnelle, voeu;
    };
    // With ToutesSemaines one background fills the cell, and a wish then shows over an optional
    // reason. Without it, three separate colours are expected, grey for a missing reason. A zero
    // in the plein column means the cell is not whole.
    const Cas cas[] = {
        {false, Indisponible | ToutesSemaines, 0x0000FF, 0, 0, 0},
        {true, Indisponible | ToutesSemaines, 0x000099, 0, 0, 0},
        {false, Voeu | Optionnelle | ToutesSemaines, 0x00FF00, 0, 0, 0},
        {true, Optionnelle | ToutesSemaines, 0x00CCFF, 0, 0, 0},
        {false, Indisponible | Voeu, 0, 0x0000FF, CouleurGrilleGrise, 0x00FF00},
        {true, Optionnelle | Voeu, 0, CouleurGrilleGrise, 0x00CCFF, 0x00CC00},
    };
    for (const Cas& c : cas) {
        // This switch is application-wide, so it is turned off again after the loop for the tests
        // that follow.
        ApplicationVok().AccessibiliteCouleur = c.accessible;
        const TFicheStandard::TCouleursCellule k = TFicheStandard::CouleursCellule(c.cellule);
        EXPECT_EQ(k.Plein, c.plein != 0) << std::hex << c.cellule;
        if (k.Plein) {
            EXPECT_EQ(k.Fond, c.plein) << std::hex << c.cellule;
        } else {
            EXPECT_EQ(k.Indisponible, c.indisponible);
            EXPECT_EQ(k.Optionnelle, c.optionnelle);
            EXPECT_EQ(k.Voeu, c.voeu);
        }
    }
    ApplicationVok().AccessibiliteCouleur = false;
}

} // namespace
} // namespace vok::test
