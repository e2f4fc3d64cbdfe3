#include "GrilleDeTest.h"
#include "shell/ApplicationVok.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vok::test {
namespace {

TColor Pixel(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::string Hex(TColor c)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%06X", c);
    return texte;
}

// Injects chosen cells into the grid's placement hooks: every combination of occupancy flags, diagnostic
// kinds and counters the drawing tells apart, which no school of the fixtures holds at once, and the count
// of occupancy reads. The real adapter over the placement and the course context is tested in
// AdaptateurPlacementGrilleTest; the recorded weeks stand for a reading not wired yet.
class FauxPlacement {
public:
    std::map<uint32_t, uint32_t> A, B;
    std::map<uint32_t, TypeDiagnostics> Diagnostics, Remplacement;
    std::map<uint32_t, TCompteursPlace> Compteurs;
    std::set<uint32_t> SansSemainesEnregistrees;
    int OccupationsLues = 0;

private:
    CrochetsPlacementGrille& c = CrochetsDePlacementGrille();
    TInstallationCrochet<decltype(c.OccupationAnnuelle)> FOccupation{
        c.OccupationAnnuelle, [this](uint8_t, uint32_t, const TypeDomaineHebdomadaire&, std::vector<uint32_t>& a,
                                     std::vector<uint32_t>& b) {
            ++OccupationsLues;
            const auto n = static_cast<size_t>(InfosBase().NombrePlacesParSemaine);
            a.assign(n, 0);
            b.assign(n, 0);
            for (auto [p, v] : A)
                a[p] = v;
            for (auto [p, v] : B)
                b[p] = v;
        }};
    TInstallationCrochet<decltype(c.DiagnosticsALaPlace)> FDiagnostics{
        c.DiagnosticsALaPlace, [this](uint32_t p, const TypeDomaineHebdomadaire&) { return Diagnostics[p]; }};
    TInstallationCrochet<decltype(c.DiagnosticsRemplacementALaPlace)> FRemplacement{
        c.DiagnosticsRemplacementALaPlace,
        [this](uint32_t p, const TypeDomaineHebdomadaire&) { return Remplacement[p]; }};
    TInstallationCrochet<decltype(c.SemainesEnregistrees)> FEnregistrees{
        c.SemainesEnregistrees,
        [this](const TypeDomaineHebdomadaire&, uint32_t p) { return SansSemainesEnregistrees.count(p) == 0; }};
    TInstallationCrochet<decltype(c.CompteursPlace)> FCompteurs{c.CompteursPlace,
                                                                [this](uint32_t p) { return Compteurs[p]; }};
};

// The placement school's grid of 5 days of 8 places (4 sequences of 2 steps), with hours, lunch from place
// 4 and the afternoon from place 5; each test makes its timetable grid of cells 60 × 20.
class GrilleZoomDessinTest : public EcolePlacement {
protected:
    static constexpr int32_t L = 60, H = 20;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 5;
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, true);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, true);
        }
    }
    void TearDown() override
    {
        grille.reset();
        LibererHoraires();
        EcolePlacement::TearDown();
    }
    void Creer(int32_t largeur = L, int32_t hauteur = H)
    {
        grille = std::make_unique<TGrilleZoom>();
        DimensionnerGrille(*grille, grille->ColCount(), grille->RowCount(), largeur, hauteur);
        grille->FixerTypeGrille(TypeGrille::Professeur);
        grille->FixerRessourceGrille(prof1);
    }
    // The cells, under the course blocks that stand over them (the selected course's block, whose showing
    // the cells follow, stays).
    QImage Image(const std::string& nom)
    {
        std::vector<TBlocShape*> montrees;
        for (TBlocShape* forme : grille->ZoneDessin()->findChildren<TBlocShape*>())
            if (forme->isVisible() && forme->Genre() != GenreBloc::Selection) {
                forme->hide();
                montrees.push_back(forme);
            }
        const QImage image = Capturer(*grille->ZoneDessin(), QString::fromStdString(nom));
        for (TBlocShape* forme : montrees)
            forme->show();
        return image;
    }
    // A cell in the drawing area.
    QRect Cellule(int32_t colonne, int32_t ligne) const
    {
        const int32_t l = grille->ColWidth(), h = grille->RowHeight();
        return QRect(1 + colonne * l, 1 + ligne * h, l, h);
    }
    // The middle of a cell's left (0), right (1) or whole (2) part.
    QPoint Milieu(int32_t colonne, int32_t ligne, int demi = 2) const
    {
        const QRect c = Cellule(colonne, ligne);
        const int dx = demi == 0 ? c.width() / 4 : demi == 1 ? 3 * c.width() / 4 : c.width() / 2;
        return {c.left() + dx, c.top() + c.height() / 2};
    }
    TColor Couleur(const QImage& image, QPoint p) { return Pixel(image, p.x(), p.y()); }

    std::unique_ptr<TGrilleZoom> grille;
};

TEST_F(GrilleZoomDessinTest, EachHalfTakesTheColourOfItsFlags)
{
    FauxPlacement placement;
    // Monday's place 1: flag 30 in week A, flag 28 in week B; place 2: flag 29 in both.
    placement.A = {{1, Flag30 | 7}, {2, Flag29 | 1}};
    placement.B = {{1, Flag28 | 3}, {2, Flag29 | 1}};
    struct Cas {
        const char* quoi;
        uint8_t demi;
        bool accessibilite;
        TColor gauche, droite, ambre;
    };
    for (const Cas& c : {Cas{"deux moitiés", 2, false, 0x2E31A7, 0x305A2E, 0x00A6DD},
                         Cas{"première moitié seule", 0, false, 0x2E31A7, 0x2E31A7, 0x00A6DD},
                         Cas{"seconde moitié seule", 1, false, 0x305A2E, 0x305A2E, 0x00A6DD},
                         Cas{"accessibilité", 2, true, 0x000099, 0x00CC00, 0x00CCFF}}) {
        SCOPED_TRACE(c.quoi);
        // The application's own option, read through the start-up's wiring.
        TInstallationCrochet accessibilite(ApplicationVok().AccessibiliteCouleur, c.accessibilite);
        Creer();
        grille->FixerAlternanceGrille(c.demi);
        const QImage image = Image(std::string("grille-zoom-moities-") + std::to_string(c.demi));
        EXPECT_EQ(Hex(Couleur(image, Milieu(0, 1, 0))), Hex(c.gauche));
        EXPECT_EQ(Hex(Couleur(image, Milieu(0, 1, 1))), Hex(c.droite));
        EXPECT_EQ(Hex(Couleur(image, Milieu(0, 2))), Hex(c.ambre));
        // A free place keeps the grid's grey.
        EXPECT_EQ(Hex(Couleur(image, Milieu(0, 3))), Hex(grille->GrilleColor()));
    }
}

TEST_F(GrilleZoomDessinTest, WithoutThePlacementTheCellsStayGrey)
{
    Creer();
    const QImage image = Image("grille-zoom-sans-placement");
    for (int32_t ligne : {0, 1, 5})
        EXPECT_EQ(Hex(Couleur(image, Milieu(1, ligne))), Hex(grille->GrilleColor()));
}

TEST_F(GrilleZoomDessinTest, OrientationOneSplitsTheCellTopAndBottom)
{
    FauxPlacement placement;
    placement.A = {{1, Flag30 | 1}};
    placement.B = {{1, Flag28 | 1}};
    Creer();
    // Days as rows, places as columns.
    grille->SetCellulesParLigne(grille->CellulesParColonne());
    grille->ChangerOrientation(1);
    ASSERT_EQ(grille->Orientation(), 1);
    DimensionnerGrille(*grille, 8, 5, L, H);
    ASSERT_EQ(grille->NombreJournees(), 5);
    grille->FixerTypeGrille(TypeGrille::Professeur);
    grille->FixerRessourceGrille(prof1);
    const QImage image = Image("grille-zoom-orientation-1");
    // Monday is the first row, its place 1 the second column.
    const QRect c = Cellule(1, 0);
    EXPECT_EQ(Hex(Pixel(image, c.center().x(), c.top() + c.height() / 4)), Hex(0x2E31A7));
    EXPECT_EQ(Hex(Pixel(image, c.center().x(), c.top() + 3 * c.height() / 4)), Hex(0x305A2E));
}

TEST_F(GrilleZoomDessinTest, ClosedHalfDaysShowStripesContinuingAcrossCells)
{
    // Monday and Tuesday mornings are closed (places 0 to 3 of the day).
    InfosBase().MatinsFermes[0] = true;
    InfosBase().MatinsFermes[1] = true;
    for (auto [largeur, hauteur] : {std::pair{60, 20}, std::pair{13, 12}, std::pair{25, 30}, std::pair{10, 10},
                                    std::pair{14, 9}}) {
        Creer(largeur, hauteur);
        SCOPED_TRACE(std::to_string(grille->ColWidth()) + " x " + std::to_string(grille->RowHeight()));
        const QImage image = Image("grille-zoom-hachures-" + std::to_string(grille->ColWidth()) + "x" +
                                   std::to_string(grille->RowHeight()));
        // The stripes' phases (x + y modulo 12) inside a cell, its lines left out.
        auto phases = [&](int32_t colonne, int32_t ligne) {
            std::set<int> noires;
            const QRect c = Cellule(colonne, ligne);
            for (int y = c.top() + 1; y < c.top() + c.height() - 1; ++y)
                for (int x = c.left() + 1; x < c.left() + c.width() - 1; ++x)
                    if (Pixel(image, x, y) == clBlack)
                        noires.insert((x + y) % 12);
            return noires;
        };
        // Two pixels thick, every 12 pixels, in the same phase over the closed cells of both days.
        std::set<int> toutes;
        for (int32_t jour : {0, 1})
            for (int32_t place = 0; place < 4; ++place) {
                const std::set<int> p = phases(jour, place);
                toutes.insert(p.begin(), p.end());
            }
        EXPECT_FALSE(toutes.empty());
        EXPECT_LE(toutes.size(), 2u);
        // Neither Wednesday morning nor Tuesday afternoon is striped.
        EXPECT_TRUE(phases(2, 1).empty());
        EXPECT_TRUE(phases(1, 6).empty());
    }
}

TEST_F(GrilleZoomDessinTest, StripeOffsetsNeverDivideByZero)
{
    for (auto [taille, attendu] : {std::pair{0, 0}, std::pair{-3, 0}, std::pair{5, 7}, std::pair{6, 6},
                                   std::pair{12, 0}, std::pair{13, 11}, std::pair{60, 0}, std::pair{20, 4}})
        EXPECT_EQ(DecalageHachures(12, taille), attendu) << taille;
    EXPECT_EQ(DecalageHachures(0, 5), 0);
}

// A selected course (c3: the second teacher, the first class and the group, not placed) shown by the
// selection block in the timetable window, over the second teacher's columns.
class CoursSelectionneTest : public GrilleZoomDessinTest {
protected:
    void Selectionner(uint32_t cours)
    {
        TBloc* bloc = grille->BlocSelection();
        bloc->FixerJournee(grille->Journee(4));
        bloc->AjouterCours(cours);
        bloc->Montrer(true);
        ASSERT_TRUE(bloc->EstVisible());
        grille->FixerCoursSelectionnes({cours});
    }
    // The teachers' timetable is the current display.
    vok::test::AffichageDeTest affichage{"VOK", "PROF", "VOK"};
};

TEST_F(CoursSelectionneTest, PlacesShowWhereTheCourseMayGo)
{
    FauxPlacement placement;
    const uint32_t mardi = 8;
    const TypeDiagnostics genant{TypeDiagnostic(5)}, bloquant{TypeDiagnostic(37)};
    placement.Diagnostics = {{mardi + 1, genant}, {mardi + 2, bloquant | genant}};
    placement.Remplacement = {{mardi + 5, genant}};
    placement.A = {{mardi + 6, Flag30 | 1}};
    placement.SansSemainesEnregistrees = {mardi + 7};
    Creer();
    grille->FixerRessourceGrille(prof2);
    grille->FixerRessourceJournee(3, prof1);
    Selectionner(c3);
    const QImage image = Image("grille-zoom-cours-selectionne");
    const TColor gris = grille->GrilleColor();
    auto bord = [&](int32_t ligne) { const QRect c = Cellule(1, ligne); return Couleur(image, c.topLeft() + QPoint(1, 2)); };
    struct Cas {
        const char* quoi;
        int32_t ligne;
        TColor gauche, droite;
    };
    for (const Cas& c : {Cas{"seulement gênante", 1, CouleurPlaceGenante, CouleurPlaceGenante},
                         Cas{"bloquante", 2, gris, gris}, Cas{"libre", 3, clWhite, clWhite},
                         Cas{"occupée en semaine A", 6, 0x2E31A7, clWhite}}) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(Hex(Couleur(image, Milieu(1, c.ligne, 0))), Hex(c.gauche));
        EXPECT_EQ(Hex(Couleur(image, Milieu(1, c.ligne, 1))), Hex(c.droite));
    }
    // The border keeps the place's own colour.
    EXPECT_EQ(Hex(bord(1)), Hex(gris));
    EXPECT_EQ(Hex(bord(6)), Hex(0x2E31A7));
    // A hindrance of the replacements: light, with a white square in the middle.
    const QRect c5 = Cellule(1, 5);
    EXPECT_EQ(Hex(Couleur(image, c5.center())), Hex(clWhite));
    EXPECT_EQ(Hex(Couleur(image, QPoint(c5.center().x(), c5.top() + 4))), Hex(CouleurPlaceGenante));
    // A place the evaluation did not reach shows a smaller mark.
    const QRect c7 = Cellule(1, 7);
    EXPECT_EQ(Hex(Couleur(image, QPoint(c7.left() + 5, c7.center().y()))), Hex(gris));
    EXPECT_EQ(Hex(Couleur(image, Milieu(1, 7, 0))), Hex(clWhite));
    // Thursday shows the first teacher, who has no part in the course.
    EXPECT_EQ(Hex(Couleur(image, Milieu(3, 3, 0))), Hex(gris));
}

TEST_F(CoursSelectionneTest, WithoutRoomForABorderTheLinesTurnBlackAfterThePaint)
{
    FauxPlacement placement;
    // Halves of 30 x 20 keep a border of 4: the lines stay.
    Creer();
    grille->FixerRessourceGrille(prof2);
    Selectionner(c3);
    const TColor lignes = grille->LinesColor();
    ASSERT_NE(lignes, clBlack);
    Image("grille-zoom-avec-bord");
    QCoreApplication::processEvents();
    EXPECT_EQ(grille->LinesColor(), lignes);
    // Rows of 12 pixels leave a border of 2, too thin: none, and black lines once the paint is over.
    grille.reset();
    Creer(L, 12);
    grille->FixerRessourceGrille(prof2);
    Selectionner(c3);
    Image("grille-zoom-sans-bord");
    EXPECT_EQ(grille->LinesColor(), lignes);
    QCoreApplication::processEvents();
    EXPECT_EQ(grille->LinesColor(), clBlack);
}

TEST_F(CoursSelectionneTest, NothingIsOverlaidWithoutASingleCourseShown)
{
    FauxPlacement placement;
    Creer();
    grille->FixerRessourceGrille(prof2);
    Selectionner(c3);
    grille->FixerCoursSelectionnes({c3, c4});
    EXPECT_EQ(Hex(Couleur(Image("grille-zoom-deux-cours"), Milieu(1, 3, 0))), Hex(grille->GrilleColor()));
    grille->FixerCoursSelectionnes({c3});
    grille->BlocSelection()->Montrer(false);
    EXPECT_EQ(Hex(Couleur(Image("grille-zoom-bloc-cache"), Milieu(1, 3, 0))), Hex(grille->GrilleColor()));
}

TEST_F(GrilleZoomDessinTest, CountsModeBoxes)
{
    FauxPlacement placement;
    placement.Compteurs = {{1, {1, 2, 0, 0, false}}, {2, {1, 2, 0, 0, true}}, {3, {3, 3, 0, 0, false}},
                           {5, {0, 0, 2, 0, false}}};
    Creer();
    grille->FixerModeDiagnostic(true);
    grille->FixerModeComptes(true);
    grille->FixerCoursSelectionnes({c3});
    const QImage image = Image("grille-zoom-comptes");
    // Away from the numbers, written on the left of each half.
    auto fond = [&](int32_t ligne, int demi) {
        const QRect c = Cellule(0, ligne);
        return Hex(Couleur(image, QPoint(c.left() + demi * c.width() / 2 + c.width() / 2 - 4, c.top() + 3)));
    };
    EXPECT_EQ(fond(1, 0), Hex(0x6666CC));
    EXPECT_EQ(fond(1, 1), Hex(0x2E31A7));
    // Merged halves: only the first box, the greater count, over the whole cell.
    EXPECT_EQ(fond(2, 0), Hex(0x2E31A7));
    EXPECT_EQ(fond(2, 1), Hex(0x2E31A7));
    EXPECT_EQ(fond(3, 0), Hex(0x000066));
    EXPECT_EQ(fond(3, 1), Hex(0x000066));
    EXPECT_EQ(fond(4, 0), Hex(grille->GrilleColor()));
    // Failing courses: the sheets' picture at the right end of the first half.
    const QRect c = Cellule(0, 5);
    EXPECT_FALSE(EtendueEncre(image, QColor(0x80, 0x80, 0x80),
                              QRect(c.left() + c.width() / 2 - 20, c.top() + 1, 16, c.height() - 2))
                     .isEmpty());
    // Without the diagnostic mode nothing is counted.
    grille->FixerModeComptes(false);
    EXPECT_EQ(Hex(Couleur(Image("grille-zoom-sans-comptes"), Milieu(0, 3))), Hex(grille->GrilleColor()));
}

TEST_F(GrilleZoomDessinTest, OccupationNumbersAndTheirFont)
{
    FauxPlacement placement;
    std::map<int32_t, int> hauteurs;
    for (int32_t pas : {2, 4, 6}) {
        SCOPED_TRACE(std::to_string(pas) + " pas");
        TypeInfosBase& infos = InfosBase();
        infos.NombrePlacesParHeure = pas;
        CalculerDimensionsGrille(infos);
        infos.MiJournee.DebutMiJournee = infos.MiJournee.DebutApresMidi = static_cast<uint32_t>(infos.NombrePlacesParJour);
        LibererHoraires();
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p)
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.25) / 24);
        placement.A = {{1, 8}};
        placement.B = {{1, 8}};
        grille.reset();
        grille = std::make_unique<TGrilleZoom>();
        DimensionnerGrille(*grille, grille->ColCount(), grille->RowCount(), 60, 24);
        grille->FixerTypeGrille(TypeGrille::Professeur);
        grille->FixerRessourceGrille(prof1);
        // The shell's current resource, as the teachers' list makes it: the occupation mode reads it.
        TInstallationCrochet ressource(RessourceCourante(), TRessourceCourante{prof1, GProf});
        grille->FixerModeOccupation(true);
        placement.OccupationsLues = 0;
        const QImage image = Image("grille-zoom-occupation-" + std::to_string(pas));
        // The annual occupancy is read once a column for the whole paint.
        EXPECT_EQ(placement.OccupationsLues, 5);
        const QRect c = Cellule(0, 1);
        const QRect encre = EtendueEncre(image, QColor(0x80, 0x80, 0x80), c.adjusted(2, 2, -2, -2));
        ASSERT_FALSE(encre.isEmpty());
        hauteurs[pas] = encre.height();
        // Free places show no number.
        EXPECT_TRUE(EtendueEncre(image, QColor(0x80, 0x80, 0x80), Cellule(0, 2).adjusted(2, 2, -2, -2)).isEmpty());
    }
    // Arial 6 with six steps a sequence, 8 with four, the grid's own font of 8 otherwise.
    EXPECT_LT(hauteurs[6], hauteurs[4]);
    EXPECT_EQ(hauteurs[4], hauteurs[2]);
}

TEST_F(GrilleZoomDessinTest, BreaksDaySeparatorsAndMidDayLines)
{
    TypeInfosBase& infos = InfosBase();
    infos.RecreationMatin = true;
    infos.PlaceRecreationMatin = 2;
    Creer();
    QImage image = Image("grille-zoom-traits");
    const int x = Milieu(0, 0).x();
    // The break: yellow below place 1 and above place 2.
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 2).top() + 1)), Hex(clYellow));
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 2).top() - 2)), Hex(clYellow));
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 3).top() + 1)), Hex(grille->GrilleColor()));
    // Lunch from place 4, the afternoon from place 5.
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 4).top() + 2)), Hex(CouleurTraitMiJournee()));
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 5).top() - 2)), Hex(CouleurTraitMiJournee()));
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 6).top() + 2)), Hex(grille->GrilleColor()));

    // Columns of two days: a separator above the second day's first place.
    DimensionnerGrille(*grille, grille->ColCount(), 16, L, 12);
    grille->FixerTypeGrille(TypeGrille::Professeur);
    image = Image("grille-zoom-separateur-jours");
    EXPECT_EQ(Hex(Pixel(image, x, Cellule(0, 8).top() - 4)), Hex(clAqua));
    EXPECT_NE(Hex(Pixel(image, x, Cellule(0, 7).top() - 4)), Hex(clAqua));
}

// The striped fills on a white image: which colour lies on which anti-diagonal x + y.
class HachuresTest : public ::testing::Test {
protected:
    static constexpr TColor Rouge = 0x0000FF, Bleu = 0xFF0000, Vert = 0x00FF00, Noir = 0x000000;
    QImage Image(const std::function<void(QPainter&, const QRect&)>& dessin, int taille = 30)
    {
        QImage image(taille, taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        dessin(peintre, QRect(0, 0, taille, taille));
        return image;
    }
    // The colour of each anti-diagonal along the left edge and the top edge.
    static std::map<int, TColor> Diagonales(const QImage& image)
    {
        std::map<int, TColor> r;
        for (int d = 0; d < image.height(); ++d)
            r[d] = Pixel(image, 0, d);
        return r;
    }
};

TEST_F(HachuresTest, ThreeColoursSkipGreyAndFoldTheirStarts)
{
    struct Cas {
        const char* quoi;
        int32_t ox, colonne, base;
        std::map<int, TColor> attendu;
    };
    const Cas cas[] = {
        // The last colour given is drawn first, from 3; the second (grey) is skipped; the first from 11.
        {"sans décalage", 0, 0, 0, {{2, clWhite}, {3, Bleu}, {4, Bleu}, {5, clWhite}, {11, Rouge}, {12, Rouge},
                                    {15, Bleu}, {16, Bleu}, {23, Rouge}}},
        // Column 1 with an offset of 10: starts at (10 + 3) mod 12 = 1 and (10 + 11) mod 12 = 9.
        {"décalage de colonne", 10, 1, 0, {{0, clWhite}, {1, Bleu}, {2, Bleu}, {9, Rouge}, {10, Rouge}, {13, Bleu}}},
        // A base of 2: the first colour's start 13 folds back to 1.
        {"base repliée", 0, 0, 2, {{1, Rouge}, {2, Rouge}, {5, Bleu}, {6, Bleu}, {13, Rouge}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QImage image = Image([&](QPainter& p, const QRect& r) {
            HachurerRectangle3Couleurs(p, r, 12, 0, c.ox, c.base, 0, c.colonne, Rouge, CouleurGrilleGrise, Bleu);
        });
        const auto d = Diagonales(image);
        for (auto [diagonale, couleur] : c.attendu)
            EXPECT_EQ(Hex(d.at(diagonale)), Hex(couleur)) << "diagonale " << diagonale;
        // Grey is never drawn; every pixel of a diagonal has its colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_NE(Pixel(image, x, y), CouleurGrilleGrise);
                if (x + y < image.height()) {
                    ASSERT_EQ(Pixel(image, x, y), d.at(x + y)) << x << "," << y;
                }
            }
    }
}

TEST_F(HachuresTest, FourAndFiveColoursInterleaveEvenly)
{
    QImage image = Image([](QPainter& p, const QRect& r) {
        HachurerRectangle4Couleurs(p, r, 16, 0, 0, 0, 0, 0, Noir, Vert, Bleu, Rouge);
    }, 40);
    auto d = Diagonales(image);
    for (auto [diagonale, couleur] : std::map<int, TColor>{{3, Rouge}, {4, Rouge}, {7, Bleu}, {11, Vert}, {15, Noir},
                                                           {16, Noir}, {17, clWhite}, {19, Rouge}})
        EXPECT_EQ(Hex(d.at(diagonale)), Hex(couleur)) << "diagonale " << diagonale;

    image = Image([](QPainter& p, const QRect& r) {
        HachurerRectangle5Couleurs(p, r, 20, 0, 0, 0, 0, 0, Noir, CouleurGrilleGrise, Vert, Bleu, Rouge);
    }, 40);
    d = Diagonales(image);
    for (auto [diagonale, couleur] : std::map<int, TColor>{{3, Rouge}, {7, Bleu}, {11, Vert}, {15, clWhite},
                                                           {19, Noir}, {20, Noir}, {23, Rouge}})
        EXPECT_EQ(Hex(d.at(diagonale)), Hex(couleur)) << "diagonale " << diagonale;
    // A period too short or an empty rectangle draws nothing.
    image = Image([](QPainter& p, const QRect& r) {
        HachurerRectangle3Couleurs(p, r, 0, 0, 0, 0, 0, 0, Noir, Noir, Noir);
        HachurerRectangle3Couleurs(p, QRect(5, 5, 0, 0), 12, 0, 0, 0, 0, 0, Noir, Noir, Noir);
    });
    EXPECT_TRUE(EtendueEncre(image, Qt::white).isEmpty());
}

} // namespace
} // namespace vok::test
