/*
 * Tests of the marks shown for placement diagnostics and of the window that places a course by
 * moving others out of its way. The fixture builds the smallest such case: one course has a single
 * possible start, held by another course of the same class. A search or hand-made entries fill the
 * model, the model is started, and the window is opened on it. Choosing a cell and validating then
 * places one course per level, and going back undoes a level. Results are read from the model, the
 * stored courses, the captions and the painted pixels.
 */
#include "absences/WinAnnulationCours.h"
#include "controls/buttons/QxSkinBouton.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoom.h"
#include "model/courses/ExtractionCours.h"
#include "placement/model/Diagnostics.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicTrouv.h"
#include "model/courses/SemainesCours.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace test_fiche_trouver_solution {

// Both tables of the marks, kind by kind: the colour of a half's square and the pictures.
TEST(MarquesDiagnostics, SquaresAndPicturesFollowTheKindsOfEachList)
{
    // Matiere selects the subject's rules when true and a resource's when false. A null Image
    // means that no picture at all is expected.
    struct Cas {
        bool Matiere;
        TypeDiagnostic Type;
        TCouleurCarre Carre;
        const char* Image;
    };
    // The same kind can be marked differently in each list, so both sides are covered.
    // DiagIndisponibiliteCours gives a red square to a subject and nothing to a resource, while
    // DiagRecreation gives a picture to a subject only.
    const Cas cas[] = {
        {true, DiagIndisponibiliteCours, TCouleurCarre::Rouge, nullptr},
        {true, DiagChoixSemaineCours, TCouleurCarre::Rouge, nullptr},
        {true, DiagIndisponibiliteSoupleCours, TCouleurCarre::Orange, nullptr},
        {true, DiagVoeuCours, TCouleurCarre::Vert, nullptr},
        {true, DiagIndisponibiliteDureRessource, TCouleurCarre::Aucune, nullptr},
        {true, DiagRecreation, TCouleurCarre::Aucune, "DiagFicheCoursMarron"},
        {true, DiagRepartitionQuinzaine, TCouleurCarre::Aucune, "DiagFicheCoursRouge"},
        {true, DiagPlageHoraireGarantie, TCouleurCarre::Aucune, nullptr},
        {false, DiagIndisponibiliteDureRessource, TCouleurCarre::Rouge, nullptr},
        {false, DiagIndisponibiliteSoupleClasse, TCouleurCarre::Orange, nullptr},
        {false, DiagIndisponibiliteSoupleProf, TCouleurCarre::Orange, nullptr},
        {false, DiagIndisponibiliteSoupleSalle, TCouleurCarre::Orange, nullptr},
        {false, DiagVoeuRessource, TCouleurCarre::Vert, nullptr},
        {false, DiagIndisponibiliteCours, TCouleurCarre::Aucune, nullptr},
        {false, DiagVoeuCours, TCouleurCarre::Aucune, nullptr},
        {false, DiagPlageHoraireGarantie, TCouleurCarre::Aucune, "DiagFicheCoursOrangeGaranti"},
        {false, DiagDemiJourneeTravaillee, TCouleurCarre::Aucune, "DiagFicheCoursViolet"},
        {false, DiagMaximumHoraireRessourceJourneeAB, TCouleurCarre::Aucune, "DiagFicheCoursJaune"},
        {false, DiagMaximumHoraireRessourceMatinOuSoirQ, TCouleurCarre::Aucune, "DiagFicheCoursJaune"},
        {false, DiagJoursEcourtesGarantis, TCouleurCarre::Aucune, "DiagFicheCoursOrange"},
        {false, DiagSuccessionMatiere, TCouleurCarre::Aucune, "DiagFicheCoursBleuClairSucc"},
        {false, DiagDemiPensionPasDeService, TCouleurCarre::Aucune, "DiagFicheCoursMarronDemiPension"},
        {false, DiagDemiPensionMaximaDepasses, TCouleurCarre::Aucune, "DiagFicheCoursMarronDemiPension"},
        {false, DiagPoidsPedagogiquesJournee, TCouleurCarre::Aucune, "DiagFicheCoursVert"},
        {false, DiagPoidsPedagogiquesMatinOuSoir, TCouleurCarre::Aucune, "DiagFicheCoursVert"},
        {false, DiagSitesIncompatiblesHeureTransition, TCouleurCarre::Aucune, "DiagFicheCoursRose"},
        {false, DiagSitesIncompatiblesNbTransitions, TCouleurCarre::Aucune, "DiagFicheCoursRose"},
        {false, DiagRecreation, TCouleurCarre::Aucune, nullptr},
    };
    for (const Cas& c : cas) {
        const TypeDiagnostics d{c.Type};
        EXPECT_EQ(CouleurCarreDiagnostic(c.Matiere, d), c.Carre) << int(c.Type) << (c.Matiere ? " matière" : "");
        // The last two arguments say that the base uses half-board and sites. Both are on here, so
        // no picture in the table is held back by them.
        const std::vector<std::string> images = ImagesDiagnostic(c.Matiere, d, true, true);
        EXPECT_EQ(images, c.Image ? std::vector<std::string>{c.Image} : std::vector<std::string>{})
            << int(c.Type) << (c.Matiere ? " matière" : "");
    }
    // Red over orange over green; half-board and sites only when the base uses them.
    EXPECT_EQ(CouleurCarreDiagnostic(false, {DiagVoeuRessource, DiagIndisponibiliteSoupleProf,
                                             DiagIndisponibiliteDureRessource}),
              TCouleurCarre::Rouge);
    EXPECT_EQ(CouleurCarreDiagnostic(true, {DiagVoeuCours, DiagIndisponibiliteSoupleCours}), TCouleurCarre::Orange);
    // Each option is turned off alone, with a kind that depends on it, so the list must come back
    // empty.
    EXPECT_TRUE(ImagesDiagnostic(false, {DiagDemiPensionPasDeService}, false, true).empty());
    EXPECT_TRUE(ImagesDiagnostic(false, {DiagSitesIncompatiblesDureeTrajet}, true, false).empty());
    // The names: a subject red on its pair kinds, a resource on an occupied place, with its lock.
    EXPECT_TRUE(TexteRougeDiagnostic(true, {DiagMatieresIncompatiblesMatin}));
    EXPECT_TRUE(TexteRougeDiagnostic(true, {DiagMaximumHoraireMatiereSoirQ}));
    // Being occupied reddens the name of a resource but not that of a subject.
    EXPECT_FALSE(TexteRougeDiagnostic(true, {DiagOccupe}));
    EXPECT_TRUE(TexteRougeDiagnostic(false, {DiagOccupeVerrouilleSouple}));
    EXPECT_FALSE(TexteRougeDiagnostic(false, {DiagSuccessionMatiere}));
    // When a hard and a soft lock are both present, the hard one decides the picture; an occupied
    // place without a lock gives an empty name.
    EXPECT_EQ(VerrouDiagnostic({DiagOccupeVerrouilleDure, DiagOccupeVerrouilleSouple}), "VerrouRougePetit");
    EXPECT_EQ(VerrouDiagnostic({DiagOccupeVerrouilleSouple}), "VerrouVertPetit");
    EXPECT_EQ(VerrouDiagnostic({DiagOccupe}), "");
}

// The placement school with X free only at start 16, where Y sits, sharing a class with it; Y can go
// anywhere else.
class FicheTrouverSolution : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        // The search state and solver options belong to the global context, so each test starts
        // them from blank values. The last test but one relies on this when it reads a zero move
        // count.
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        // The context receives only a raw pointer. The fixture keeps ownership, and the store is
        // still alive while TearDown runs.
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        // The shared class is what makes the two courses exclude each other; their teachers are
        // different.
        const uint32_t k = Classe("K");
        x = CoursLibreA({16}, {k});
        y = CoursLibreA({}, {k});
        // Y takes the only start X can use. With X marked as failed, placing X requires moving Y,
        // which is the one-move chain the tests follow.
        Placer(y, 16, S::Toutes());
        Modifier(x, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    }
    void TearDown() override
    {
        // The window works on the model and the context's levels, so it is destroyed before the
        // levels are reset and ended, and before the base class takes down the school.
        fiche.reset();
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }
    uint32_t CoursLibreA(std::initializer_list<uint32_t> debuts, std::initializer_list<uint32_t> classes)
    {
        // Every course gets a teacher of its own, named from a counter, so limiting one course's
        // places never limits another's.
        const uint32_t prof = Professeur("P" + std::to_string(++FProfs));
        const uint32_t cours = Cours(2, {{GProf, prof}});
        for (uint32_t classe : classes)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        // Both flags are set so that the course counts as part of the domain and as extracted; one
        // test clears the second to see the window set it again.
        Modifier(cours, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
        // An empty list of starts means free everywhere, since the vector then begins as all true.
        std::vector<bool> libre(40, debuts.size() == 0);
        // The course is two places long, so each start frees two places. A start must not exceed
        // 38, or d + 1 would leave the vector.
        for (uint32_t d : debuts)
            libre[d] = libre[d + 1] = true;
        // One unavailability is created for each place left closed. For a start at 16, places 16
        // and 17 stay free and the other 38 are blocked.
        for (uint32_t p = 0; p < 40; ++p) {
            if (!libre[p]) {
                EXPECT_TRUE(CreerDisponibilite(0, prof, 2, S::Toutes(), p, p));
            }
        }
        return cours;
    }
    // The search must succeed before the model is started, and the model must be started before
    // the window is built on it. n is the number of moves allowed.
    void Ouvrir(uint32_t n)
    {
        ASSERT_TRUE(modele.LancerRechercheCours(x, n));
        modele.Commencer(n);
        fiche = std::make_unique<TFicheTrouverSolution>(modele);
        fiche->show();
    }
    // What the cell of a place shows at its left and right.
    std::pair<QColor, QColor> Cellule(uint32_t place) const
    {
        // Draws one cell off screen through the window's own paint routine, with no need for a
        // screen capture. The black fill gives known pixels wherever the routine paints nothing.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The inner scope ends the painter before the image is read.
            QPainter p(&image);
            // There are eight places a day, so place 16 is day 2, place 0, and place 24 is day 3,
            // place 0.
            fiche->GrilleSolutionDrawCell(p, int32_t(place / 8), int32_t(place % 8), QRect(0, 0, 40, 20));
        }
        // Samples at x = 5 and x = 35 of a 40-pixel cell fall well inside the left and right
        // halves, away from the middle and the edges.
        return {image.pixelColor(5, 10), image.pixelColor(35, 10)};
    }
    static QString T(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

    std::unique_ptr<TDiagnostics> store;
    // Declared before the window so that, on destruction, the window goes before the model it
    // uses.
    TRechercheEnNCoups modele{ContextePlacement()};
    std::unique_ptr<TFicheTrouverSolution> fiche;
    uint32_t x = 0, y = 0;

private:
    int FProfs = 0;
};

// Follows one chain twice: choose, place and step back, then choose again and finish, checking
// both the window and the stored courses at each stage.
TEST_F(FicheTrouverSolution, TheChainIsPlacedLevelByLevelWithAStepBack)
{
    Ouvrir(1);
    EXPECT_EQ(fiche->Caption(), T("FicTrouvTrouverSolutionEn") + " 1 " + T("FicTrouvcoup"));
    EXPECT_EQ(fiche->BtnAnnuler->Caption(), T("FicTrouvBoutonAnnuler"));
    EXPECT_EQ(fiche->BtnValider->Caption(), T("FicTrouvBoutonPlacer"));
    EXPECT_FALSE(fiche->BtnValider->isEnabled());
    EXPECT_EQ(fiche->Lignes(1).size(), 1u) << "the subject";
    EXPECT_EQ(fiche->Lignes(2).size(), 1u) << "the teacher";
    EXPECT_EQ(fiche->Lignes(4).size(), 1u) << "the class";
    EXPECT_EQ(fiche->GenreAffiche(), 0) << "the first resource's timetable";

    // A weekly course: the whole cell where both halves have courses to move, nothing elsewhere.
    const auto [g16, d16] = Cellule(16);
    // Both samples have the same colour because a weekly course is not split into halves. Place 24
    // lacks it, since the teacher of X is unavailable there.
    EXPECT_EQ(g16, QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(d16, QColor(0xFF, 0xFF, 0x80));
    const auto [g24, d24] = Cellule(24);
    EXPECT_NE(g24, QColor(0xFF, 0xFF, 0x80));
    fiche->GrilleSolutionSurGrilleMouseDown(3, 0, 0);
    fiche->GrilleSolutionSurGrilleMouseUp();
    // -1 means that no place is chosen, which also keeps the button disabled.
    EXPECT_EQ(modele.PlaceChoisie(), -1) << "an empty cell does nothing";
    EXPECT_FALSE(fiche->BtnValider->isEnabled());

    // Day 2, place 0 is 2 * 8 + 0 = 16. The click is on the right half, yet the choice is 2, both
    // halves, because the course is weekly.
    fiche->GrilleSolutionSurGrilleMouseDown(2, 0, 1);
    fiche->GrilleSolutionSurGrilleMouseUp();
    EXPECT_EQ(modele.PlaceChoisie(), 16);
    EXPECT_EQ(modele.DemiChoisi(), 2);
    EXPECT_TRUE(fiche->BtnValider->isEnabled());
    EXPECT_EQ(Cellule(16).first, QColor(0xE0, 0x20, 0x20)) << "the chosen cell is red";
    EXPECT_EQ(fiche->InfoLigne1->text().toStdString(), fiche->TexteCours(y)) << "the course to move";
    EXPECT_TRUE(fiche->InfoLigne2->text().isEmpty());

    // Validating level 0 puts X at 16 and takes Y off; level 1 is then about finding a new place
    // for Y.
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    ASSERT_EQ(modele.NiveauCourant(), 1);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_FALSE(CoursEstPlace(Lire(y)));
    EXPECT_EQ(fiche->BtnAnnuler->Caption(), T("FicTrouvBoutonRetour"));
    EXPECT_EQ(fiche->BtnValider->Caption(), T("FicTrouvValider")) << "a free-place level with nothing after it";
    EXPECT_TRUE(fiche->InfoLigne1->text().isEmpty()) << "the line of the level shown is emptied";
    EXPECT_EQ(Cellule(0).first, QColor(Qt::white)) << "free places are white";

    // Back: Y where it was, X off again.
    QTest::mouseClick(fiche->BtnAnnuler, Qt::LeftButton);
    EXPECT_EQ(modele.NiveauCourant(), 0);
    EXPECT_EQ(Lire(y).Place, 16u);
    EXPECT_FALSE(CoursEstPlace(Lire(x)));
    EXPECT_TRUE(fiche->isVisible()) << "Retour does not close";

    // Mouse down alone is enough to choose a cell, so no release is sent here.
    fiche->GrilleSolutionSurGrilleMouseDown(2, 0, 0);
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    fiche->GrilleSolutionSurGrilleMouseDown(0, 0, 0);
    // Y is taken out of the extraction on purpose; otherwise finding it extracted after closing
    // would prove nothing.
    Modifier(y, [](TCours& c) { c.EstExtrait = 0; });
    // The course lists' selection, recorded on the way.
    std::vector<uint32_t> selection;
    // The recorder keeps the list and passes it on to the real hook, so the window behaves as
    // usual. The real hook is copied into the lambda before Installer replaces it.
    Installer(CrochetsDesCommandesGrille().SelectionListeCours,
              [&selection, reelle = CrochetsDesCommandesGrille().SelectionListeCours](const std::vector<uint32_t>& cours) {
                  selection = cours;
                  reelle(cours);
              });
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    EXPECT_FALSE(fiche->isVisible()) << "Valider at the chain's end closes";
    // Y ends at place 0, the cell chosen at level 1, while X keeps the place it got at level 0.
    EXPECT_EQ(Lire(y).Place, 0u);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_TRUE(CoursExtrait(y)) << "closing extracts the courses of the chain";
    EXPECT_EQ(selection, std::vector<uint32_t>{x}) << "the course list selects the course to place";
}

// Two moves: the courses to move on lines 1 and 2; once the first is placed its line turns white on blue
// and the next one is emptied.
TEST_F(FicheTrouverSolution, APlacedLevelTurnsItsLineWhiteOnBlue)
{
    // X joins a second class whose course also sits at 16. Y and b can share that start, having no
    // class or teacher in common, but X collides with both, so two moves are needed.
    const uint32_t k2 = Classe("K2");
    const uint32_t b = CoursLibreA({}, {k2});
    Placer(b, 16, S::Toutes());
    EXPECT_TRUE(AjouterRessourceAuCours(x, k2, GClasse, S::Toutes()));
    Ouvrir(2);
    EXPECT_EQ(fiche->Caption(), T("FicTrouvTrouverSolutionEn") + " 2 " + T("FicTrouvcoups"));
    fiche->GrilleSolutionSurGrilleMouseDown(2, 0, 0);
    // The lines list the courses by increasing number, hence min and max rather than the order of
    // creation.
    EXPECT_EQ(fiche->InfoLigne1->text().toStdString(), fiche->TexteCours(std::min(y, b)));
    EXPECT_EQ(fiche->InfoLigne2->text().toStdString(), fiche->TexteCours(std::max(y, b)));
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    ASSERT_EQ(modele.NiveauCourant(), 1);
    // One displaced course is still waiting after this level, so the button offers to place and
    // not yet to finish.
    EXPECT_EQ(fiche->BtnValider->Caption(), T("FicTrouvBoutonPlacer")) << "level 2 waits";
    fiche->GrilleSolutionSurGrilleMouseDown(0, 0, 0);
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    ASSERT_EQ(modele.NiveauCourant(), 2);
    // Which of the two courses is moved first is the model's decision, so the test asks the model
    // instead of assuming it.
    EXPECT_EQ(fiche->InfoLigne1->text().toStdString(), fiche->TexteCours(modele.Niveau(1).CoursDuNiveau));
    EXPECT_EQ(fiche->InfoLigne1->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(fiche->InfoLigne1->palette().color(QPalette::Window), QColor(0x00, 0x00, 0xA0));
    EXPECT_TRUE(fiche->InfoLigne2->text().isEmpty());
    EXPECT_EQ(fiche->BtnValider->Caption(), T("FicTrouvValider"));
}

// The courses to move: red when imposed or always placed, "==> 1" for the solver's marks.
TEST_F(FicheTrouverSolution, TheCoursesToMoveAreShownOnTheInformationLines)
{
    // This course has no class and every place is open to it; only its always-placed state
    // matters, for the colour of its line.
    const uint32_t z = CoursLibreA({}, {});
    Placer(z, 30, S::Toutes());
    Modifier(z, [](TCours& c) { c.Etat = EtatCours::ToujoursPose; });
    // One list per half of the cell, each with an entry for every one of the 40 places.
    std::array<TListesPlaces, 2> entrees;
    for (TListesPlaces& l : entrees)
        l.assign(40, {});
    entrees[0][16] = entrees[1][16] = {y, z, 0xFFFFFFFEu};
    // Entries set by hand replace the search, so the window can be shown a mix that this small
    // school would not produce by itself.
    modele.FixerEntrees(x, entrees);
    modele.Commencer(3);
    fiche = std::make_unique<TFicheTrouverSolution>(modele);
    fiche->show();
    fiche->GrilleSolutionSurGrilleMouseDown(2, 0, 0);
    const QString premiere = fiche->InfoLigne1->text(), seconde = fiche->InfoLigne2->text();
    EXPECT_FALSE(premiere.isEmpty());
    // The ordinary course stays black, which shows that the red of the next line comes from the
    // course's state and not from the line.
    EXPECT_EQ(fiche->InfoLigne1->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(seconde.isEmpty());
    EXPECT_EQ(fiche->InfoLigne2->palette().color(QPalette::WindowText), QColor(0xE0, 0x20, 0x20));
    EXPECT_EQ(fiche->InfoLigne3->text(), "==> 1");
    EXPECT_TRUE(seconde.contains('/')) << seconde.toStdString();
    const QImage image = Capturer(*fiche, "trouver-solution");
    EXPECT_FALSE(image.isNull());
}

// A fortnight course: halves drawn apart, an empty half refused, the right half gives week B; a click on a
// resource shows its timetable.
TEST_F(FicheTrouverSolution, AFortnightCourseChoosesAHalf)
{
    // A course held every other week is what makes the two halves of a cell separate choices.
    Modifier(x, [](TCours& c) { c.Periode = PeriodeCours::SemaineQ; });
    std::array<TListesPlaces, 2> entrees;
    for (TListesPlaces& l : entrees)
        l.assign(40, {});
    // Only index 1, the right half, has a course to move; the left half stays empty and must be
    // refused.
    entrees[1][16] = {y};
    modele.FixerEntrees(x, entrees);
    modele.Commencer(1);
    fiche = std::make_unique<TFicheTrouverSolution>(modele);
    fiche->show();
    const auto [gauche, droite] = Cellule(16);
    EXPECT_NE(gauche, QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(droite, QColor(0xFF, 0xFF, 0x80));
    fiche->GrilleSolutionSurGrilleMouseDown(2, 0, 0);
    EXPECT_EQ(modele.PlaceChoisie(), -1) << "the left half has nothing";
    fiche->GrilleSolutionSurGrilleMouseMove(2, 0, 1);
    EXPECT_EQ(modele.PlaceChoisie(), 16) << "moving with the button held chooses";
    // The choice is now 1, the right half alone, where the weekly course above gave 2.
    EXPECT_EQ(modele.DemiChoisi(), 1);
    fiche->GrilleSolutionSurGrilleMouseUp();
    EXPECT_EQ(Cellule(16).second, QColor(0xE0, 0x20, 0x20));
    EXPECT_NE(Cellule(16).first, QColor(0xE0, 0x20, 0x20));
    // The class dragged from its list: red on the way, green over the timetable, shown once dropped there.
    QWidget* vue = fiche->MultiListesSolution->Liste(4)->Liste()->viewport();
    TVokStringList* classes = fiche->MultiListesSolution->Liste(4)->Liste();
    // Scans down the list one pixel at a time for the first row after the fixed ones. This avoids
    // relying on a header height, and -1 means that no such row was found.
    int32_t y0 = -1;
    for (int32_t y = 0; y < vue->height() && y0 < 0; ++y)
        if (classes->CelluleAuPoint(10, y).Y == classes->FixedRows())
            y0 = y;
    ASSERT_GE(y0, 0);
    // Two pixels below the top of the row, so the press does not land on its border.
    const QPoint depart(10, y0 + 2);
    // All events go to the list, even once the pointer is over the timetable, because Qt keeps
    // sending moves to the widget that was pressed until the button is released. The local
    // position is computed from the screen position and may lie outside the list.
    const auto envoyer = [vue](QEvent::Type type, QPoint ecran, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
        QMouseEvent e(type, QPointF(vue->mapFromGlobal(ecran)), QPointF(ecran), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(vue, &e);
    };
    envoyer(QEvent::MouseButtonPress, vue->mapToGlobal(depart), Qt::LeftButton, Qt::LeftButton);
    // Still over the list's side of the window, so the label is red: dropping here would not
    // count.
    envoyer(QEvent::MouseMove, vue->mapToGlobal(depart + QPoint(40, 0)), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(fiche->EtiquetteGlisse()->isVisible());
    EXPECT_EQ(fiche->EtiquetteGlisse()->palette().color(QPalette::Window), QColor(0xE0, 0x20, 0x20));
    const QPoint grille = fiche->GrilleZoom->mapToGlobal(fiche->GrilleZoom->rect().center());
    envoyer(QEvent::MouseMove, grille, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(fiche->EtiquetteGlisse()->palette().color(QPalette::Window), QColor(0x20, 0xA0, 0x20));
    // On release the left button is the one that changed, and none remains held.
    envoyer(QEvent::MouseButtonRelease, grille, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(fiche->EtiquetteGlisse()->isVisible());
    EXPECT_EQ(fiche->GenreAffiche(), GClasse);
    // The drag changed only the timetable shown. Place 16 and the right half are still chosen, so
    // X goes there in week B.
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(x).Periode, PeriodeCours::SemaineB);
}

// The menu's routine: the search, then the window, modal; Annuler at level 0 closes it and changes nothing.
TEST_F(FicheTrouverSolution, TheSearchShowsTheWindow)
{
    // The command below receives only a number of moves, so the course must be made the current
    // one first.
    ASSERT_TRUE(ChercherCours(x));
    QString titre;
    // The window is modal and blocks the command, so it has to be answered from a callback while
    // it is open. The returned count shows that exactly one window appeared.
    const int n = RepondreAuxModales([&] { EXPECT_TRUE(ChercherSolutionEnNCoups(1)); },
                                     [&](QWidget& modale) {
                                         auto* f = dynamic_cast<TFicheTrouverSolution*>(&modale);
                                         ASSERT_NE(f, nullptr);
                                         // The title is copied out because the window belongs to
                                         // the command and is not available after it returns.
                                         titre = f->Caption();
                                         QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
                                     });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(titre, T("FicTrouvTrouverSolutionEn") + " 1 " + T("FicTrouvcoup"));
    EXPECT_EQ(Lire(y).Place, 16u);
    EXPECT_FALSE(CoursEstPlace(Lire(x)));
}

// Arrangements in the course's weeks: declining their removal ends the command, true, with no search.
TEST_F(FicheTrouverSolution, DecliningTheRemovalOfArrangementsEndsWithoutSearch)
{
    // Answers no to the question, and must exist before the command runs.
    MessagesEnregistres messages(ResultatMessage::Non);
    // The course is cancelled in week 3; the removal of its arrangements, recorded on the way.
    TypeDomaineHebdomadaire annulees;
    // Cancelling the course in one week gives it an arrangement, without which the command would
    // have nothing to ask about.
    ASSERT_TRUE(AnnulerCoursDansSemaines(x, CauseAnnulation::Manuelle, S::DeA(3, 3), annulees));
    bool supprime = false;
    // Records the call and then forwards it, so a removal would be both noticed and really done.
    Installer(CrochetsDesSemainesCours().SupprimerAmenagementsCours,
              [&supprime, reelle = CrochetsDesSemainesCours().SupprimerAmenagementsCours](
                  uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
                  supprime = true;
                  reelle(cours, semaines);
              });
    ASSERT_TRUE(ChercherCours(x));
    // True here means the command was handled, not that a solution was found.
    EXPECT_TRUE(ChercherSolutionEnNCoups(1));
    // The recorder joins title and question with a bar, so this compares both, and also that only
    // one message was shown.
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCleFormat("WinConstSuppressionAmenagements",
                                                                            {std::string()}) +
                                                          "|" + TraduireCle("FicTrouvConfirmSuppressionAmenagements")});
    EXPECT_FALSE(supprime);
    // Still the zero installed by the set-up; a search for one move would have left its limit
    // here.
    EXPECT_EQ(ContextePlacement().Recherche.NombreDeplacementsMax, 0u) << "no search ran";
}

// No solution: no window, false.
TEST_F(FicheTrouverSolution, NoSolutionShowsNoWindow)
{
    // W's only place is free: no place needs a move.
    const uint32_t w = CoursLibreA({24}, {});
    Modifier(w, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    ASSERT_TRUE(ChercherCours(w));
    // No answer to a modal window is prepared, so if one opened the call would wait instead of
    // returning false.
    EXPECT_FALSE(ChercherSolutionEnNCoups(1));
}

} // namespace test_fiche_trouver_solution
} // namespace vok::test
