/*
 * Exercises the window where replacement teachers receive their subjects and their priority slots
 * on a weekly grid. With two teachers selected the tests work on the subject panel, with one on
 * the grid, by simulated drags. Each drag goes through the window's mouse handlers, and the result
 * is read back from the stored availabilities rather than from the screen; the grid's drawing is
 * checked separately by looking for coloured pixels. Selection, current weeks and consultation
 * mode are program-wide, so they are set before the window opens or is refreshed and undone in
 * TearDown.
 */
#include "absences/ui/FicheRemplacement.h"

#include "absences/MatieresRemplacants.h"
#include "absences/WinRelationRemplacantMatiere.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/Couleurs.h"
#include "grid/Grille.h"
#include "grid/QxGrille.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace test_fiche_remplacement {

using S = TypeDomaineHebdomadaire;

// The placement school (8 places a day; the first teacher's course c1 on Monday at places 2 and 3, every week)
// with two subjects; the window shown over every week.
class FicheRemplacementTest : public vok::test::EcolePlacement {
protected:
    // The weeks are set to the whole year before any window exists. Each subject's number is read
    // right after its creation, while it is still the table's current record.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        semaines = std::make_unique<vok::test::GardeValeur<S>>(SemainesCourantes(), S::Toutes());
        ASSERT_TRUE(CreerMatiere("FRA", "Français"));
        francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("MAT", "Mathématiques"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The window is destroyed while the school and its weeks still exist. Consultation mode must
    // be left here, even after a failed assertion, or the tests that follow could not write
    // anything.
    void TearDown() override
    {
        fiche.reset();
        if (ModeConsultation())
            QuitterModeConsultation();
        ViderSelectionGenre(GenreAffichage::Professeurs);
        semaines.reset();
        EcolePlacement::TearDown();
    }
    static void Selectionner(std::initializer_list<uint32_t> professeurs)
    {
        ViderSelectionGenre(GenreAffichage::Professeurs);
        for (uint32_t p : professeurs)
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
    }
    // Sizes the hosted control by hand because no main window lays it out; the grid needs a real
    // size for its cells to have rectangles. The window is not shown: tests that click or grab
    // pixels call show() themselves.
    TFicheRemplacement& Ouvrir()
    {
        fiche.reset();
        fiche = std::make_unique<TFicheRemplacement>();
        fiche->resize(900, 600);
        fiche->ControleHeberge()->setGeometry(0, 0, 900, 600);
        fiche->Entrer();
        return *fiche;
    }
    // The teacher's slots of a kind: (first place, last place, weeks) as the replacement set reads its offers.
    static std::vector<std::pair<uint32_t, uint32_t>> Plages(uint32_t professeur, uint8_t genre,
                                                               const S& dans = S::Toutes())
    {
        // Places are numbered through the week, 8 to a day from Monday, and both ends are
        // included: Wednesday's fifth place is 2 x 8 + 4 = 20. The weeks only filter the slots and
        // are not part of the pair.
        std::vector<std::pair<uint32_t, uint32_t>> plages;
        // The callback is a plain function pointer, so the lambda can capture nothing and the
        // vector travels through the untyped argument. The slot itself is read from the current
        // record, valid only during the call. Returning 0 lets the walk go on to the next slot.
        ParcourirDisponibilitesArticle(GA_Professeur, professeur, genre, dans, false, &plages, [](void* d) -> int32_t {
            const TDisponibilite* disponibilite = DisponibiliteCourante();
            static_cast<std::vector<std::pair<uint32_t, uint32_t>>*>(d)->emplace_back(
                uint32_t(disponibilite->PlaceDebut), uint32_t(disponibilite->PlaceFin));
            return 0;
        });
        return plages;
    }
    // A drag from (day, place) to (day, place).
    void Glisser(int32_t c1, int32_t l1, int32_t c2, int32_t l2, Qt::MouseButton bouton = Qt::LeftButton,
                 Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        // Columns are days and rows are places, both from 0. The release carries no position, so
        // the last move decides where the drag ends; a one-cell drag still sends a move to its own
        // cell.
        fiche->SourisEnfoncee(bouton, touches, c1, l1);
        fiche->SourisDeplacee(c2, l2);
        fiche->SourisRelachee();
    }
    std::unique_ptr<vok::test::GardeValeur<S>> semaines;
    std::unique_ptr<TFicheRemplacement> fiche;
    uint32_t francais = 0, maths = 0;
};

TEST_F(FicheRemplacementTest, TwoTeachersShowTheirSubjectsAndTheMessageASubjectOfOneOnlyInGrey)
{
    ASSERT_TRUE(ModifierRemplacantPotentielProfesseur(prof1, true));
    ASSERT_TRUE(ModifierRemplacantPotentielProfesseur(prof2, true));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, francais));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, maths));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, maths));
    Selectionner({prof1, prof2});
    TFicheRemplacement& f = Ouvrir();
    EXPECT_FALSE(f.PanelMatieres()->isHidden());
    EXPECT_TRUE(f.PanelPlages()->isHidden());
    EXPECT_FALSE(f.Message()->isHidden());
    EXPECT_EQ(f.Message()->text().toStdString(), TraduireCle("FicAffRemplacementMessage1"));
    EXPECT_EQ(f.MatieresListees(), (std::vector<uint32_t>{francais, maths}));
    // Common means held by every selected teacher: French belongs to the first one only, maths to
    // both.
    EXPECT_FALSE(f.MatiereCommune(francais));
    EXPECT_TRUE(f.MatiereCommune(maths));

    // The choice offers what is not common; cancelled, nothing changes.
    std::vector<uint32_t> offerts;
    // The chooser is a replaceable function, which lets the test answer without a dialog.
    // Returning false stands for a cancel.
    f.ChoisirMatieres = [&](const std::vector<uint32_t>& candidats, std::vector<uint32_t>&) {
        offerts = candidats;
        return false;
    };
    f.BtnChoisirMatieresClick();
    EXPECT_EQ(offerts, (std::vector<uint32_t>{francais}));
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 3u);
    f.ChoisirMatieres = [&](const std::vector<uint32_t>&, std::vector<uint32_t>& choisies) {
        choisies = {francais};
        return true;
    };
    // Accepting French gives it to the second teacher, so the relations go from 3 to 4; deleting
    // maths then removes one from each teacher and leaves 2.
    f.BtnChoisirMatieresClick();
    EXPECT_TRUE(f.MatiereCommune(francais));
    // Deleting a row takes the subject from both.
    f.SupprimerMatieresSelectionnees({maths});
    EXPECT_EQ(f.MatieresListees(), (std::vector<uint32_t>{francais}));
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 2u);
}

TEST_F(FicheRemplacementTest, PriorityOneOverPriorityTwoReplacesItMarksTheTeacherAndASecondDragErases)
{
    Selectionner({prof2});
    // He must not be marked yet, or the check after the first drag would prove nothing.
    ASSERT_FALSE(RemplacantPotentielProfesseur(prof2));
    TFicheRemplacement& f = Ouvrir();
    EXPECT_FALSE(f.PanelPlages()->isHidden());
    f.ChoisirPriorite(2);
    // Column 1, rows 0 to 3: 1 x 8 + 0 = 8 up to 1 x 8 + 3 = 11.
    Glisser(1, 0, 1, 3); // Tuesday, places 8 to 11
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite2), (std::vector<std::pair<uint32_t, uint32_t>>{{8, 11}}));
    EXPECT_TRUE(RemplacantPotentielProfesseur(prof2));
    f.ChoisirPriorite(1);
    // The start is below the end, so the handler has to put the two rows in order. A place holds
    // one priority at a time: 10 and 11 leave priority 2, whose slot shrinks to 8 and 9.
    Glisser(1, 3, 1, 2); // upwards: places 10 and 11
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite1), (std::vector<std::pair<uint32_t, uint32_t>>{{10, 11}}));
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite2), (std::vector<std::pair<uint32_t, uint32_t>>{{8, 9}}));
    // From a place holding priority 1 the drag erases.
    Glisser(1, 2, 1, 2);
    // Only place 10 was dragged over, so place 11 keeps its priority; erasing shortens the slot
    // instead of removing it whole.
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite1), (std::vector<std::pair<uint32_t, uint32_t>>{{11, 11}}));
    const QImage image = vok::test::Capturer(*f.ControleHeberge(), QStringLiteral("parametres-remplacement"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(FicheRemplacementTest, ThePriorityBrushesAndTheirLabelsChooseThePriorityOneAtATime)
{
    Selectionner({prof2});
    TFicheRemplacement& f = Ouvrir();
    // The clicks below go to real widgets, which must be shown to receive them as they would from
    // a user.
    f.show();
    TQxFlatBoutonImage* un = f.BoutonPriorite(1);
    TQxFlatBoutonImage* deux = f.BoutonPriorite(2);
    // The click at (8, 8) lands in the middle of a 17-pixel button.
    EXPECT_EQ(un->size(), QSize(17, 17));
    EXPECT_TRUE(un->EstEnfonce());
    EXPECT_FALSE(deux->EstEnfonce());
    QTest::mouseClick(deux, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(deux->EstEnfonce());
    EXPECT_FALSE(un->EstEnfonce());
    // A pressed look is not enough: the drag shows that the priority actually written follows the
    // button.
    Glisser(1, 0, 1, 0);
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite2), (std::vector<std::pair<uint32_t, uint32_t>>{{8, 8}}));
    // The label is found by its object name, so renaming it in the window breaks this lookup.
    auto* label = f.ControleHeberge()->findChild<QLabel*>(QStringLiteral("LabelPriorite1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), TraduireCle("FicAffRemplacementPriorite1"));
    // Clicking the text must act like clicking the brush beside it, releasing the other brush as
    // well.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(un->EstEnfonce());
    EXPECT_FALSE(deux->EstEnfonce());
    Glisser(1, 1, 1, 1);
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite1), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 9}}));
}

TEST_F(FicheRemplacementTest, TheMiddayBreakIsBoundedByTwoLinesThatFollowItsPlaces)
{
    Selectionner({prof2});
    TFicheRemplacement& f = Ouvrir();
    f.show();
    // The rows of the Monday column drawn in the midday colour.
    const auto lignes = [&](uint32_t debut, uint32_t apresMidi) {
        InfosBase().MiJournee.DebutMiJournee = debut;
        InfosBase().MiJournee.DebutApresMidi = apresMidi;
        f.Grille()->RafraichirGrille();
        const QImage image = f.Grille()->ZoneDessin()->grab().toImage();
        const QRgb midi = QCouleur(TColor(CouleurTraitMiJournee())).rgb();
        // One pixel column through the middle of Monday is enough, as the lines cross the cells. A
        // line gives one entry for each pixel of its thickness.
        const int32_t x = f.Grille()->RectangleCellule({0, 0}).center().x();
        std::vector<int32_t> ys;
        for (int32_t y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == midi)
                ys.push_back(y);
        return ys;
    };
    // Both breaks last two places, 4 to 6 and 2 to 4, so only their position may differ. Exactly
    // two heights are expected: one line at each bound, each one pixel thick.
    const std::vector<int32_t> tard = lignes(4, 6), tot = lignes(2, 4);
    ASSERT_EQ(tard.size(), 2u);
    ASSERT_EQ(tot.size(), 2u);
    // Two places later, both lines lower by the same height.
    EXPECT_GT(tard[0], tot[0]);
    EXPECT_EQ(tard[1] - tard[0], tot[1] - tot[0]);
    EXPECT_GT(tard[1] - tard[0], 0);
}

// The course sheet mark: once over a cell whose halves hold the same course, on each half otherwise.
TEST_F(FicheRemplacementTest, ACourseOfTheTeacherIsMarkedOnceOverTheCellOrOnEachHalf)
{
    Selectionner({prof2});
    TFicheRemplacement& f = Ouvrir();
    f.show();
    f.Grille()->RafraichirGrille();
    const QImage image = f.Grille()->ZoneDessin()->grab().toImage();
    // The black pixels inside a cell (its lines left out): their span, and whether each half has some.
    struct Marque {
        // These starting values mean that nothing was found: the first black pixel replaces both,
        // and a right edge still at -1 tells an empty cell.
        int32_t gauche = INT32_MAX, droite = -1;
        bool moitie[2] = {false, false};
    };
    const auto marque = [&](int32_t jour, int32_t place) {
        // Two pixels are taken off each side so that the grid lines are not mistaken for a mark.
        const QRect r = f.Grille()->RectangleCellule({jour, place}).adjusted(2, 2, -2, -2);
        Marque m;
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                    m.gauche = std::min(m.gauche, x);
                    m.droite = std::max(m.droite, x);
                    // The centre column counts as the right half.
                    m.moitie[x < r.center().x() ? 0 : 1] = true;
                }
        return std::pair{m, r};
    };
    // Monday's first place has no course of this teacher. It is the control case: were black found
    // here, the checks below would measure something other than the mark.
    const auto [libre, rLibre] = marque(0, 0);
    EXPECT_EQ(libre.droite, -1);
    // c11 on Friday 3 every week: one mark, centred on the cell.
    const auto [seul, rSeul] = marque(4, 3);
    ASSERT_GE(seul.droite, 0);
    // The middle of the mark may be 1.5 pixels off, which leaves room for the rounding of odd
    // widths.
    EXPECT_NEAR((seul.gauche + seul.droite) / 2.0, rSeul.center().x(), 1.5);
    // A span under half the cell rules out two marks, which could also be centred when taken
    // together; the Thursday cell is recognised by the opposite, a span over half the width.
    EXPECT_LT(seul.droite - seul.gauche, rSeul.width() / 2);
    // Thursday 0: weeks A and B hold two courses, one mark on each half.
    const auto [deux, rDeux] = marque(3, 0);
    EXPECT_TRUE(deux.moitie[0]);
    EXPECT_TRUE(deux.moitie[1]);
    EXPECT_GT(deux.droite - deux.gauche, rDeux.width() / 2);
}

TEST_F(FicheRemplacementTest, NoPriorityStaysOverTheTeachersOwnCoursesAndOtherButtonsOrKeysDoNothing)
{
    Selectionner({prof1});
    Ouvrir();
    // The whole drag lies on the course, so nothing is stored and the teacher is not marked as a
    // possible substitute either.
    Glisser(0, 2, 0, 3); // Monday 2 and 3: his course c1
    EXPECT_TRUE(Plages(prof1, GD_RemplacementPriorite1).empty());
    EXPECT_FALSE(RemplacantPotentielProfesseur(prof1));
    // This cell is free, so it is the button or the key that stops each of these three drags, not
    // a course.
    Glisser(0, 0, 0, 0, Qt::RightButton);
    Glisser(0, 0, 0, 0, Qt::LeftButton, Qt::ShiftModifier);
    Glisser(0, 0, 0, 0, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(Plages(prof1, GD_RemplacementPriorite1).empty());
    // A drag that runs partly over the course keeps what is free: of places 1 to 3, only 1
    // remains. Storing that one place is what marks the teacher.
    Glisser(0, 1, 0, 3);
    EXPECT_EQ(Plages(prof1, GD_RemplacementPriorite1), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 1}}));
    EXPECT_TRUE(RemplacantPotentielProfesseur(prof1));
    // A closed Wednesday morning keeps none either (the afternoon open).
    InfosBase().MatinsFermes[2] = true;
    InfosBase().ApresMidisFermes[2] = false;
    // With both bounds at 4 the break has no length: the morning is places 0 to 3 and the
    // afternoon starts at 4.
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 4;
    // Rows 2 to 5 of Wednesday are places 18 to 21. The closed morning drops 18 and 19, which
    // leaves 20 and 21.
    Glisser(2, 2, 2, 5);
    std::vector<std::pair<uint32_t, uint32_t>> plages = Plages(prof1, GD_RemplacementPriorite1);
    // Sorted so that the comparison does not depend on the order in which the slots are walked.
    std::sort(plages.begin(), plages.end());
    EXPECT_EQ(plages, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 1}, {20, 21}}));
}

TEST_F(FicheRemplacementTest, WeeksOfOneFortnightHideTheFrequencyAndTheEntryIsWeekly)
{
    Selectionner({prof2});
    SemainesCourantes() = S::DeA(3, 3); // odd: the first fortnight only
    TFicheRemplacement& f = Ouvrir();
    EXPECT_TRUE(f.PanelChoixQuinzaine()->isHidden());
    // This 3 means every week, whereas the 3 given to ChoisirFrequence below picks the second
    // fortnight: the two numbers are not on the same scale.
    EXPECT_EQ(f.Frequence(), 3);
    SemainesCourantes() = S::Toutes();
    // The weeks were changed behind the window's back, so it must be refreshed before it shows the
    // frequency again.
    f.Actualiser(0);
    EXPECT_FALSE(f.PanelChoixQuinzaine()->isHidden());
    f.ChoisirFrequence(3); // the second fortnight
    Glisser(0, 6, 0, 6); // Monday, free for him
    std::vector<std::pair<uint32_t, uint32_t>> attendu{{6, 6}};
    // The same slot is looked for in each fortnight: present in the second and absent from the
    // first, it was not stored as weekly.
    EXPECT_EQ(Plages(prof2, GD_RemplacementPriorite1, InfosBase().SemainesQ2), attendu);
    EXPECT_TRUE(Plages(prof2, GD_RemplacementPriorite1, InfosBase().SemainesQ1).empty());
}

TEST_F(FicheRemplacementTest, InConsultationNoHandlerWritesAnything)
{
    // The teacher and his subject are written before consultation starts, since writing is refused
    // afterwards.
    ASSERT_TRUE(ModifierRemplacantPotentielProfesseur(prof2, true));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, maths));
    Selectionner({prof2});
    EntrerModeConsultation();
    TFicheRemplacement& f = Ouvrir();
    // The chooser accepts a new subject, so only the mode can explain that nothing is added.
    f.ChoisirMatieres = [&](const std::vector<uint32_t>&, std::vector<uint32_t>& choisies) {
        choisies = {francais};
        return true;
    };
    f.BtnToutesLesMatieresClick();
    f.BtnMatieresEnseigneesClick();
    f.BtnChoisirMatieresClick();
    f.SupprimerMatieresSelectionnees({maths});
    Glisser(1, 0, 1, 3);
    // One relation, the one made above: neither the three buttons added any nor did the deletion
    // remove it.
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 1u);
    EXPECT_TRUE(Plages(prof2, GD_RemplacementPriorite1).empty());
    // The list asks this before it deletes a row itself; the answer must be no, so that the row
    // stays in view like its record.
    EXPECT_FALSE(f.ListeMatieres()->SurRequeteSuppression(nullptr, TListCoord{1, 1}));
}

} // namespace test_fiche_remplacement
