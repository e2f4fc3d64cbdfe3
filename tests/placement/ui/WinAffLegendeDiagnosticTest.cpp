/*
 * Tests the diagnostic legend at three levels: a single picture, the control that lines pictures
 * up, and the floating window that explains them. A picture turns its sets of forbidding and
 * relaxed kinds into an image name, a hint and possibly brackets. The control shares kinds and
 * their causes out among its groups, and sizes itself from the sections switched on. The window
 * serves one sheet at a time, through the ILegendeDiagnostic interface, and places itself beside
 * the cell clicked. Since that placement depends on the screen, the tests replace the function
 * that gives the monitor's rectangle.
 */
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/Dictionnaire.h"
#include "controls/base/ImagesApplication.h"
#include "model/calendar/Periodes.h"
#include "placement/ui/FicLegendeDiagnostic.h"
#include "placement/ui/WinAffLegendeDiagnostic.h"
#include "shell/ApplicationVok.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vok::test::legende_diagnostic {
namespace {

// Expected texts go through the same dictionary as the code tested, so the checks don't depend on
// the wording or the language.
std::string Tr(const char* cle) { return TraduireCle(cle); }

// Builds a set from kind numbers. The order of the arguments has no effect on the hints: the tests
// below count on an order set by the kinds, not by the caller.
TypeDiagnostics D(std::initializer_list<int32_t> types)
{
    TypeDiagnostics d;
    for (int32_t t : types)
        d.Inclure(t);
    return d;
}

TEST(LegendeDiagnostic, RelaxedKindsAloneShowTheirPictureBetweenBrackets)
{
    // No forbidding kind is given at first, which is the condition for brackets. The relaxed
    // kind's line then also ends with the relaxation suffix.
    TImageDiagnostic image(nullptr);
    image.FixerDiagnosticsAssouplis(D({DiagDemiJourneeTravaillee}));
    EXPECT_EQ(image.NomImage(), "DiagFicheCoursViolet");
    EXPECT_TRUE(image.AvecCrochets());
    EXPECT_EQ(image.Conseil(), Tr("FicLegendeDiagnosticDemiJourneeTravaillee") + Tr("FicLegendeDiagnosticAssouplissement"));
    const QImage& i = image.Image();
    // An ASSERT, because the pixel positions below are worked out from the size and would mean
    // nothing on an empty image.
    ASSERT_GE(i.width(), 8);
    // The corners and the middle of both sides are black; the middle of the edges is not.
    for (QPoint p : {QPoint(0, 0), QPoint(0, i.height() / 2), QPoint(i.width() - 1, i.height() - 1),
                     QPoint(i.width() - 1, i.height() / 2)})
        EXPECT_EQ(i.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    EXPECT_NE(i.pixelColor(i.width() / 2, 0), QColor(Qt::black));

    // A forbidding kind takes the brackets away; its picture wins and its line comes first.
    image.FixerDiagnostics(D({DiagRecreation}));
    // The relaxed kind is still set and keeps its suffix on the second line. The brackets qualify
    // the whole picture, so one forbidding kind is enough to remove them.
    EXPECT_FALSE(image.AvecCrochets());
    EXPECT_EQ(image.NomImage(), "DiagFicheCoursMarron");
    EXPECT_EQ(image.Conseil(), Tr("FicLegendeDiagnosticRecreation") + "\n" + Tr("FicLegendeDiagnosticDemiJourneeTravaillee") +
                                   Tr("FicLegendeDiagnosticAssouplissement"));
}

TEST(LegendeDiagnostic, HintLinesByKindAndGenre)
{
    // One row of the table: the kinds and the genre given, then the hint and the picture expected.
    // Empty strings mean that nothing is to be told or shown.
    struct Cas {
        TypeDiagnostics Types;
        uint8_t Genre;
        std::string Conseil;
        const char* Image;
    };
    // Suffix of a maximum counted over paired weeks. Kind 4 alone carries it; with kind 8 present
    // the plain line remains, once.
    const std::string ab = Tr("FicLegendeDiagnosticMaxHoraireAB");
    const Cas cas[] = {
        // The per-week maximum hides the paired-weeks one of the same span.
        {D({4, 8}), 1, Tr("FicLegendeDiagnosticMaxHoraireRessourceJournee"), "DiagFicheCoursJaune"},
        {D({4}), 1, Tr("FicLegendeDiagnosticMaxHoraireRessourceJournee") + ab, "DiagFicheCoursJaune"},
        // No service at all already tells the exceeded maxima.
        {D({40, 41}), 1, Tr("FicLegendeDiagnosticDemiPensionPasDeService"), "DiagFicheCoursMarronDemiPension"},
        {D({41}), 1, Tr("FicLegendeDiagnosticDemiPensionMaximaDepasses"), "DiagFicheCoursMarronDemiPension"},
        // The last kind described comes first; the picture is the last kind's.
        {D({12, 20, 55}), 1,
         Tr("FicLegendeDiagnosticAbsenceProfesseur") + "\n" + Tr("FicLegendeDiagnosticRecreation") + "\n" +
             Tr("FicLegendeDiagnosticPlageHoraireGarantie"),
         "DiagFicheCoursAbsence"},
        {D({44}), 1, Tr("FicLegendeDiagnosticIndispoProf"), "DiagFicheCoursDemiIndispo"},
        {D({44}), 4, Tr("FicLegendeDiagnosticIndispoClasse"), "DiagFicheCoursDemiIndispo"},
        {D({44}), 2, "", "DiagFicheCoursDemiIndispo"},
        {D({2}), 3, Tr("FicLegendeDiagnosticVoeuClasse"), "DiagFicheCoursDemiVoeu"},
        {D({49}), 5, Tr("FicRubriSalleOccupeCoursVerrouRouge"), "VerrouRougePetit"},
        {D({45, 47}), 1, "", ""},
    };
    for (const Cas& c : cas) {
        // A new picture for each row, so that no kind or genre is carried over from the row
        // before.
        TImageDiagnostic image(nullptr);
        image.GenreLegende = c.Genre;
        image.FixerDiagnostics(c.Types);
        EXPECT_EQ(image.Conseil(), c.Conseil) << c.Types.Mot();
        EXPECT_EQ(image.NomImage(), c.Image) << c.Types.Mot();
        EXPECT_FALSE(image.AvecCrochets());
    }
    // A resource's wish for a genre without a line switches the hint off.
    TImageDiagnostic image(nullptr);
    // Unlike the rows above, which compare the text, this checks the switch itself: a hint without
    // a line must not pop up as an empty box.
    image.GenreLegende = GenreLegendeDiagnostic::Groupe;
    image.FixerDiagnostics(D({2}));
    EXPECT_FALSE(image.ConseilActif());
}

// Gives the school's data to the tests that create subjects or periods. The others are plain tests
// and need no database of their own.
class LegendeDiagnosticBase : public EcolePlacement {};

TEST_F(LegendeDiagnosticBase, ASubjectConstraintNamesBothCausesOnTwoLines)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    // The number is read from the table's current record, so it must be taken right after the
    // creation: the next subject created becomes the current one.
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FRA", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("ALL", "Allemand"));
    const uint32_t allemand = XiNumeroCourant(cadre::Handle(TableMatiere));

    TAffichageDiagnostic legende;
    // The groups have to exist before Groupe(3) and Groupe(4) are asked for; 8 groups give the
    // indexes 0 to 7.
    legende.FixerNombreGroupes(8);
    TCausesPlace causes{};
    // A kind holds up to two causes, each a pair of subjects. Two different subjects are joined by
    // the translated "and", and a subject paired with itself is named once: the second pair reads
    // "Allemand" alone.
    causes[DiagMatieresIncompatiblesJournee] = {{maths, francais}, {allemand, allemand}};
    // An empty second pair adds no line, so the hint of group 4 is a single line.
    causes[DiagMaximumHoraireMatiereJourneeAB] = {{maths, maths}, {}};
    // The flag separates the causes of the relaxed kinds (true) from those of the forbidding ones
    // (false). Each call hands over the causes of one side.
    legende.FixerCauses(false, causes);
    TCausesPlace assouplies{};
    assouplies[DiagSuccessionMatiere] = {{francais, maths}, {}};
    legende.FixerCauses(true, assouplies);
    legende.FixerDiagnostics(D({DiagMatieresIncompatiblesJournee, DiagMaximumHoraireMatiereJourneeAB, 45}));
    legende.FixerDiagnosticsAssouplis(D({DiagSuccessionMatiere}));

    const std::string incompatibles = Tr("FicLegendeDiagnosticMatieresIncompatiblesJournee");
    // Group 3 (subjects) holds the succession (relaxed) and the incompatibility.
    EXPECT_EQ(legende.Groupe(3)->Conseil(), incompatibles + "Mathématiques" + Tr("FicLegendeDiagnosticEt") + "Français\n" +
                                                incompatibles + "Allemand\n" +
                                                Tr("FicLegendeDiagnosticSuccessionMatiere") + "Français" +
                                                Tr("FicLegendeDiagnosticEt") + "Mathématiques" +
                                                Tr("FicLegendeDiagnosticAssouplissement"));
    // The group holds a relaxed kind and a forbidding one, and the forbidding one removes the
    // brackets, as for a single picture.
    EXPECT_FALSE(legende.Groupe(3)->AvecCrochets());
    // Group 4 (subject maxima) tells the paired weeks.
    EXPECT_EQ(legende.Groupe(4)->Conseil(), Tr("FicLegendeDiagnosticMaxHoraireMatiereJournee") + "Mathématiques" +
                                                Tr("FicLegendeDiagnosticMaxHoraireAB"));
    // Each picture takes only its group's kinds; a locked place (45) is cut from the forbidding set.
    EXPECT_EQ(legende.Groupe(3)->Diagnostics(), D({DiagMatieresIncompatiblesJournee}));
    EXPECT_FALSE(legende.Diagnostics().Contient(45));
    // A group that receives no kind stays empty and names no picture.
    EXPECT_TRUE(legende.Groupe(0)->Diagnostics().EstVide());
    EXPECT_TRUE(legende.Groupe(0)->NomImage().empty());
}

TEST(LegendeDiagnostic, ColumnAndStripWidths)
{
    // The figures fit 5 pixels for each period besides the whole year, plus 1: 10 periods give 9 *
    // 5 + 1 = 46. Few periods are held at 31, as 2 and 3 show, and 100 periods stop at 261. With
    // the whole year alone the strip shrinks to 1.
    for (auto [periodes, largeur] : {std::pair{1, 1}, {2, 31}, {3, 31}, {7, 31}, {10, 46}, {100, 261}})
        EXPECT_EQ(TAffichageDiagnostic::LargeurCouleursPour(periodes), largeur) << periodes;
    // Genre 2 takes 10 pixels plus 8 per group: 3 groups give 10 + 24 = 34. A count of -1 gives
    // the width of 8 groups, 10 + 64 = 74. Genres 0 and 1 give 0 here, even when groups are asked
    // for.
    for (auto [genre, nombre, largeur] : {std::tuple{2, -1, 74}, {2, 0, 10}, {2, 3, 34}, {1, 3, 0}, {0, -1, 0}})
        EXPECT_EQ(TAffichageDiagnostic::LargeurLegende(genre, nombre), largeur) << genre << " " << nombre;
}

TEST(LegendeDiagnostic, TheControlTakesTheWidthOfItsSections)
{
    QWidget parent;
    parent.resize(400, 40);
    auto* legende = new TAffichageDiagnostic(&parent);
    // The width given is 0 because the control works out its own. The position and the height are
    // the caller's and must survive each step.
    legende->setGeometry(100, 5, 0, 20);
    legende->FixerGenre(GenreLegendeDiagnostic::Professeur);
    EXPECT_EQ(legende->ConseilBande(), Tr("FicLegendeDiagnosticPeriodeProf"));
    // A change made to the control and the total width expected after it, not the width of that
    // section alone.
    struct Etape {
        std::function<void()> Action;
        int32_t Largeur;
    };
    // The steps add up on one control, so their order matters. Three groups take 3 * 8 = 24, the
    // capacity 7, the missing session 15, then locks, unavailabilities and resource marks 10 each,
    // up to 76. The vague session shares the place of the missing one and adds nothing. Removing
    // the capacity gives 69, and five more groups give 69 + 40 = 109.
    const Etape etapes[] = {
        {[&] { legende->FixerNombreGroupes(3); }, 24},
        {[&] { legende->AfficherCapaciteSalle(true); }, 31},
        {[&] { legende->AfficherAucuneSeance(true); }, 46},
        {[&] { legende->AfficherSeanceMalPrecisee(true); }, 46},
        {[&] { legende->AfficherVerrous(true); }, 56},
        {[&] { legende->AfficherIndisponibilitesCours(true); }, 66},
        {[&] { legende->AfficherDiagnosticsRessource(true); }, 76},
        {[&] { legende->AfficherVerrous(true); }, 76}, // unchanged: nothing
        {[&] { legende->AfficherCapaciteSalle(false); }, 69},
        {[&] { legende->FixerNombreGroupes(8); }, 109},
    };
    for (const Etape& e : etapes) {
        e.Action();
        EXPECT_EQ(legende->width(), e.Largeur);
        EXPECT_EQ(legende->x(), 100);
        EXPECT_EQ(legende->height(), 20);
    }
    // The pictures stand left to right: sessions, locks, unavailabilities, resource marks, groups.
    EXPECT_EQ(legende->ImagesSeance().front()->geometry(), QRect(0, 2, 15, 15));
    EXPECT_EQ(legende->ImageVerrous()->geometry(), QRect(15, 5, 10, 10));
    EXPECT_EQ(legende->ImagesIndisponibilites()[0]->geometry(), QRect(25, 4, 5, 11));
    EXPECT_EQ(legende->ImagesIndisponibilites()[1]->geometry(), QRect(30, 4, 5, 11));
    EXPECT_EQ(legende->ImagesRessource()[0]->geometry(), QRect(35, 4, 5, 11));
    EXPECT_EQ(legende->ImagesRessource()[1]->geometry(), QRect(40, 4, 5, 11));
    EXPECT_EQ(legende->Groupe(0)->geometry(), QRect(45, 2, 9, 15));
    EXPECT_EQ(legende->Groupe(7)->x(), 45 + 7 * 8);
    // No mark covers another: the lock, the two unavailability and the two resource marks side by side.
    std::vector<QRect> marques{legende->ImageVerrous()->geometry()};
    for (const auto* liste : {&legende->ImagesIndisponibilites(), &legende->ImagesRessource()})
        for (const TImageDiagnostic* i : *liste)
            marques.push_back(i->geometry());
    // Starting b after a compares each pair once and keeps a mark from being compared with itself.
    for (size_t a = 0; a < marques.size(); ++a)
        for (size_t b = a + 1; b < marques.size(); ++b)
            EXPECT_FALSE(marques[a].intersects(marques[b])) << a << " " << b;
    // Ending at its right edge.
    legende->AligneADroite = true;
    // Six groups fewer take 48 pixels off, from 109 to 61. The right edge stays at 209, so the
    // control moves from 100 to 148.
    legende->FixerNombreGroupes(2);
    EXPECT_EQ(legende->x() + legende->width(), 100 + 109);
    EXPECT_EQ(legende->width(), 109 - 6 * 8);
    // A room's missing session shows with the room's hint.
    legende->FixerGenre(GenreLegendeDiagnostic::Salle);
    // The mark was already on from the steps above. It is switched off and on again after the
    // change of genre, so that the hint checked is one made for a room.
    legende->AfficherAucuneSeance(false);
    legende->AfficherAucuneSeance(true);
    EXPECT_EQ(legende->ImagesSeance().front()->Conseil(), Tr("FicLegendeDiagnosticAucuneSeanceAvecSalle"));
    EXPECT_EQ(legende->ImagesSeance().front()->NomImage(), "PointDExclamation");
}

// Records the presses that reach it.
class Parent : public QWidget {
public:
    std::vector<QPoint> Pressions;

protected:
    // Takes the point in this widget's own coordinates and doesn't call the base class, so the
    // press ends here.
    void mousePressEvent(QMouseEvent* e) override { Pressions.push_back(e->position().toPoint()); }
};

TEST(LegendeDiagnostic, ALeftPressReachesTheParentBelowTheControl)
{
    Parent parent;
    parent.resize(200, 60);
    auto* legende = new TAffichageDiagnostic(&parent);
    legende->setGeometry(10, 10, 0, 18);
    legende->FixerNombreGroupes(4);
    parent.show();
    // The right press comes first, while the list is still empty, so that a forwarded one could
    // not be mistaken for the left press.
    QTest::mouseClick(legende, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_TRUE(parent.Pressions.empty());
    QTest::mouseClick(legende, Qt::LeftButton, {}, QPoint(3, 4));
    ASSERT_EQ(parent.Pressions.size(), 1u);
    // The control's height, 18, is added to y, so 4 becomes 22, while x stays the 3 measured
    // inside the control.
    EXPECT_EQ(parent.Pressions[0], QPoint(3, 4 + 18));
}

TEST_F(LegendeDiagnosticBase, TheStripShowsEachColourInAnEqualSlot)
{
    QWidget parent;
    auto* legende = new TAffichageDiagnostic(&parent);
    legende->setGeometry(0, 0, 0, 20);
    legende->FixerCouleurs(0, {clRed}); // without the strip: nothing kept
    EXPECT_TRUE(legende->Couleurs().empty());
    // Two periods besides the whole year.
    ASSERT_TRUE(CreerPeriode("T1", TypeDomaineHebdomadaire::DeA(1, 20), 0));
    ASSERT_TRUE(CreerPeriode("T2", TypeDomaineHebdomadaire::DeA(21, 40), 0));
    ASSERT_EQ(NombrePeriodes(), 3);
    legende->AfficherCouleurs(true);
    const int32_t largeur = legende->LargeurCouleurs();
    EXPECT_EQ(largeur, 31);
    EXPECT_EQ(legende->width(), largeur);
    // The strip leaves 2 pixels above and below in the control's height: 20 - 4 = 16.
    EXPECT_EQ(legende->Bande()->geometry(), QRect(0, 2, largeur, 16));
    legende->FixerCouleurs(7, {clRed, TColor(0xFF0000)});
    const QImage image = Capturer(*legende->Bande(), QStringLiteral("legende-bande"));
    // Two colours over 31 pixels give slots of 15 by whole division. The probes at 1 and 16 stand
    // one pixel inside each slot, clear of its edge. A TColor keeps blue in its high byte, so
    // 0xFF0000 is blue.
    const int fente = largeur / 2;
    EXPECT_EQ(image.pixelColor(1, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(fente + 1, 5), QColor(Qt::blue));
}

// ---- The legend window

class Feuille : public ILegendeDiagnostic {
public:
    // Read by the window when it adjusts itself: true asks for the holiday row and the absence
    // comment.
    bool Actualisee = false;
    int Fermetures = 0;
    // Counts instead of setting a flag, so that a sheet told twice of one closing would be
    // noticed.
    void LegendeFermee() override { ++Fermetures; }
    bool AvecSemaineActualisee() const override { return Actualisee; }
};

// Puts a chosen screen in place of the real one for the life of the object. The previous function
// is saved before the body replaces it and put back on destruction, so an early exit from a test
// leaves nothing behind. Objects must end in the reverse order of their creation.
class Moniteur {
public:
    explicit Moniteur(QRect ecran) : FAncien(TFicheLegendeDiagnostic::MoniteurDe())
    {
        TFicheLegendeDiagnostic::MoniteurDe() = [ecran](const QPoint&) { return ecran; };
    }
    ~Moniteur() { TFicheLegendeDiagnostic::MoniteurDe() = FAncien; }

private:
    std::function<QRect(const QPoint&)> FAncien;
};

TEST(FicheLegendeDiagnostic, ShownOnTopWithoutTakingTheFocus)
{
    QWidget feuille;
    feuille.resize(300, 200);
    feuille.show();
    feuille.activateWindow();
    QApplication::setActiveWindow(&feuille);
    Feuille f;
    TFicheLegendeDiagnostic legende;
    // The sheet must outlive its link with the window, which keeps its address: f is declared
    // first and so is destroyed last.
    legende.FixerLegende(&f);
    legende.AjusterLegende();
    legende.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(legende.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(legende.testAttribute(Qt::WA_ShowWithoutActivating));
    // The offscreen platform activates every window it shows: that the sheet keeps the focus is seen on X11.
    EXPECT_TRUE(legende.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(legende.Caption().toStdString(), Tr("FicLegendeDiagnosticContraintesPrisesEnCompte"));
    Capturer(legende, QStringLiteral("legende-fenetre"));
    // Closing tells the sheet once and lets it go.
    legende.close();
    EXPECT_EQ(f.Fermetures, 1);
    EXPECT_EQ(legende.Legende(), nullptr);
}

TEST(FicheLegendeDiagnostic, TheProgramKeepsOneLegendBesideTheCellClicked)
{
    // A fixed screen makes the positions below the same on any machine.
    Moniteur moniteur(QRect(0, 0, 1280, 1024));
    // Holds only if the program's window was released by whoever used it before. This test does
    // the same at its end.
    EXPECT_EQ(FicheLegendeDiagnostic(), nullptr);
    Feuille f1, f2;
    AfficherLegendeDiagnostic(f1, QRect(600, 400, 50, 20));
    TFicheLegendeDiagnostic* fiche = FicheLegendeDiagnostic();
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_EQ(fiche->Legende(), &f1);
    // Made just now: to the left of the cell.
    EXPECT_EQ(fiche->pos(), QPoint(600 - fiche->width(), 400));
    const QPoint pos = fiche->pos();
    // Another sheet and a cell the window does not cover: the same window, where it was.
    f2.Actualisee = true;
    AfficherLegendeDiagnostic(f2, QRect(1100, 10, 20, 20));
    EXPECT_EQ(FicheLegendeDiagnostic(), fiche);
    EXPECT_EQ(fiche->Legende(), &f2);
    // The row count proves that the window was adjusted to the second sheet, whose week is
    // updated, and not merely linked to it.
    EXPECT_EQ(fiche->ListeLegendeMatiere()->RowCount(), 2);
    EXPECT_EQ(fiche->pos(), pos);
    // Hidden: the sheet is let go without being told it closed.
    CacherLegendeDiagnostic();
    // Hiding keeps the window for later use, and the address is still valid. After
    // LibererLegendeDiagnostic it no longer is, so only the accessor is asked.
    EXPECT_FALSE(fiche->isVisible());
    EXPECT_EQ(fiche->Legende(), nullptr);
    EXPECT_EQ(f2.Fermetures, 0);
    LibererLegendeDiagnostic();
    EXPECT_EQ(FicheLegendeDiagnostic(), nullptr);
}

// Every picture the legend names is one the program has: a file of data/images or a letter picture.
TEST(LegendeDiagnostic, EveryPictureItNamesExists)
{
    // Letter pictures are made by the program and not read from a file, so they must exist before
    // the names are looked up.
    ApplicationVok().Images().CreerImagesLettres();
    std::set<std::string> noms;
    // Tries each kind alone, for each genre, once as forbidding and once as relaxed, because the
    // picture may differ between the two sides.
    for (uint8_t genre = GenreLegendeDiagnostic::Aucun; genre <= GenreLegendeDiagnostic::Salle; ++genre)
        for (int32_t k = 0; k < NombreTypesDiagnostic; ++k)
            for (bool assouplis : {false, true}) {
                TImageDiagnostic image(nullptr);
                image.GenreLegende = genre;
                assouplis ? image.FixerDiagnosticsAssouplis(D({k})) : image.FixerDiagnostics(D({k}));
                noms.insert(image.NomImage());
            }
    // The three marks are set by switches and not by kinds, so the loops above can't reach their
    // pictures.
    for (void (TImageDiagnostic::*marque)(bool) :
         {&TImageDiagnostic::FixerCapaciteSalle, &TImageDiagnostic::FixerAucuneSeance, &TImageDiagnostic::FixerSeanceMalPrecisee}) {
        TImageDiagnostic image(nullptr);
        image.GenreLegende = GenreLegendeDiagnostic::Professeur;
        (image.*marque)(true);
        noms.insert(image.NomImage());
    }
    Feuille f;
    // Without an updated week the window would not list its holiday and absence pictures.
    f.Actualisee = true;
    TFicheLegendeDiagnostic legende;
    legende.FixerLegende(&f);
    for (int32_t liste : {0, 1})
        for (int32_t colonne : {0, 1})
            for (int32_t ligne = 0; ligne < 10; ++ligne)
                noms.insert(legende.ImageCellule(liste, colonne, ligne));
    // An empty name means no picture, as for a kind without one, and has no image to look up.
    noms.erase("");
    // Guards the loop below, which would pass on an empty set: these names must have been
    // collected.
    for (const char* attendu : {"ChevronRouge", "DiagFicheCoursIndispoEtatb", "DiagFicheCoursAbsence",
                                "DiagFicheCoursJourFerie", "PointDExclamation"})
        EXPECT_TRUE(noms.count(attendu)) << attendu;
    for (const std::string& nom : noms)
        EXPECT_GT(ImageRessource(nom).width(), 2) << nom; // a missing one reads as a 2 x 2 blank
}

TEST(FicheLegendeDiagnostic, TheUpdatedWeekAddsTheHolidayRowAndTheAbsenceComment)
{
    Feuille f;
    TFicheLegendeDiagnostic legende;
    legende.FixerLegende(&f);
    legende.AjusterLegende();
    EXPECT_EQ(legende.ListeLegendeMatiere()->RowCount(), 1);
    // The window is never shown in this test, so isVisible would be false in both states.
    // isVisibleTo tells whether the panel would appear with its window.
    EXPECT_FALSE(legende.PanelCommentaire3Ressource()->isVisibleTo(&legende));
    EXPECT_TRUE(legende.TexteCellule(1, 1, 7).isEmpty());
    // Taken before the week is updated, as the reference for the growth checked below.
    const int hauteur = legende.height();
    f.Actualisee = true;
    legende.AjusterLegende();
    EXPECT_EQ(legende.ListeLegendeMatiere()->RowCount(), 2);
    EXPECT_TRUE(legende.PanelCommentaire3Ressource()->isVisibleTo(&legende));
    EXPECT_EQ(legende.TexteCellule(0, 0, 1).toStdString(), Tr("FicLegendeDiagnosticJourFerie"));
    EXPECT_EQ(legende.TexteCellule(1, 1, 7).toStdString(), Tr("FicLegendeDiagnosticAbsenceRessource"));
    EXPECT_GT(legende.height(), hauteur);
    // Two rows of 17 pixels, each with its line, plus 2 pixels for the list itself.
    EXPECT_EQ(legende.ListeLegendeMatiere()->height(), 2 * (17 + legende.ListeLegendeMatiere()->ListLineWidth()) + 2);
    // The columns share the panel two fifths to three.
    const int w = legende.PanelLegendeDiagnostic()->width() / 5;
    EXPECT_EQ(legende.ListeLegendeRessource()->LargeurColonneNommee("1"), 2 * w + 5);
    EXPECT_EQ(legende.ListeLegendeRessource()->LargeurColonneNommee("2"), 3 * w - 5);
}

TEST(FicheLegendeDiagnostic, ItMovesAwayFromTheCellClickedOnlyWhenItCoversIt)
{
    TFicheLegendeDiagnostic legende;
    // The arrivals in the table are worked out from this size, 200 by 150, so changing it means
    // changing them too.
    legende.resize(200, 150);
    // The screen, the window's position beforehand, the cell clicked, whether to move even when
    // the cell is not covered, and the position expected.
    struct Cas {
        QRect Ecran;
        QPoint Depart;
        QRect Cellule;
        bool Forcer;
        QPoint Arrivee;
    };
    // Sides are tried in the order left, below, above, right. In the fourth row the left would
    // start at 10 - 200, off the screen, and below would end at 720 + 150 = 870, past 800, so the
    // window goes above at 700 - 150 = 550. In the last row the right side would end at 50 + 200 =
    // 250, past 220, and no side is left.
    const Cas cas[] = {
        // First showing: to the left, top aligned.
        {{0, 0, 1000, 800}, {0, 0}, {500, 300, 40, 20}, true, {300, 300}},
        // Not over the cell: it stays.
        {{0, 0, 1000, 800}, {300, 300}, {900, 700, 40, 20}, false, {300, 300}},
        // No room on the left: below, left aligned.
        {{0, 0, 1000, 800}, {0, 0}, {10, 100, 40, 20}, false, {10, 120}},
        // Nor below: above.
        {{0, 0, 1000, 800}, {0, 600}, {10, 700, 40, 20}, false, {10, 550}},
        // Nor above: to the right.
        {{0, 0, 1000, 160}, {0, 0}, {10, 20, 40, 20}, false, {50, 20}},
        // Nowhere: it stays.
        {{0, 0, 220, 160}, {0, 0}, {10, 20, 40, 20}, false, {0, 0}},
    };
    for (const Cas& c : cas) {
        // Made inside the loop, so each case gets its own screen and the previous function is back
        // before the next one.
        Moniteur moniteur(c.Ecran);
        legende.move(c.Depart);
        legende.PlacerACoteDe(c.Cellule, c.Forcer);
        EXPECT_EQ(legende.pos(), c.Arrivee) << c.Cellule.x() << "," << c.Cellule.y();
    }
}

} // namespace
} // namespace vok::test::legende_diagnostic
