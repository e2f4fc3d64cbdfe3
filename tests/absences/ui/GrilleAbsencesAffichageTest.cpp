#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheCoursActualisee.h"
#include "absences/ui/FicheListeAbsenceProfesseurs.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "courses/ui/FicheCours.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "grid/Blocs.h"
#include "grid/Grille.h"
#include "grid/GrilleZoom.h"
#include "lists/WinAffProfesseur.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QTest>

#include <tuple>
#include <vector>

// The absences grid as the main window shows it: the workgroups' tree chooses the display "GRILLE" of the tab
// "PROF" of "ABS", the shell makes the window of the class the interface's start-up entered, with the teacher
// list of the workgroup beside it, and the user works with the mouse.

namespace test_grille_absences_affichage {

class GrilleAbsencesAffichageTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        anciennes = SemainesGrilleAbsences();
        ancienMotif = MotifCourant();
        maladie = MotifAbsenceDIdent(1);
        MotifCourant() = maladie;
        SemainesGrilleAbsences() = S::DeA(3, 3);
        // Every teacher extracted, as the list of an opened base shows them.
        ExtraireProfesseurs(0);
        groupes.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupes);
        panneau.resize(1100, 800);
        panneau.show();
    }
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        ViderToutesLesSelections();
        SemainesGrilleAbsences() = anciennes;
        MotifCourant() = ancienMotif;
        EcolePlacement::TearDown();
    }
    TFicheGrilleAbsences* Afficher()
    {
        TGroupeDeTravailVOK* abs = groupes.GroupeVOK("ABS");
        TOnglet* onglet = abs != nullptr ? abs->Onglets()->OngletParNom("PROF") : nullptr;
        auto* affichage =
            onglet != nullptr ? dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("GRILLE")) : nullptr;
        if (affichage == nullptr)
            return nullptr;
        groupes.ChangerAffichage(affichage, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return qobject_cast<TFicheGrilleAbsences*>(groupes.FicheAffichageCourante());
    }
    // The user clicks the teacher's row in the list beside the grid.
    void CliquerProfesseur(uint32_t professeur)
    {
        TQxSkinListe* liste = InfosGenre(GenreAffichage::Professeurs).Affichage->Liste();
        ASSERT_NE(liste, nullptr);
        const uint32_t ligne = PositionDuProfesseur(ContenuListeProfesseurs, professeur);
        ASSERT_NE(ligne, 0u);
        liste->CliquerLigne(ligne);
        QCoreApplication::processEvents();
    }
    // A press on one cell of the grid (day column, place row), moves over the cells to another, a release.
    static void Glisser(TGrilleZoom& grille, std::pair<int32_t, int32_t> de, std::pair<int32_t, int32_t> a)
    {
        QWidget* zone = grille.ZoneDessin();
        const auto point = [&](std::pair<int32_t, int32_t> c) {
            return grille.RectangleCellule({c.first, c.second}).center();
        };
        QTest::mousePress(zone, Qt::LeftButton, {}, point(de));
        for (int32_t r = de.second; r != a.second; r += a.second > de.second ? 1 : -1)
            QTest::mouseMove(zone, point({de.first, r}));
        QTest::mouseMove(zone, point(a));
        QTest::mouseRelease(zone, Qt::LeftButton, {}, point(a));
        QCoreApplication::processEvents();
    }
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        return uint32_t(semaine - 1) * W + jour * J + creneau;
    }
    static std::vector<std::tuple<uint32_t, uint32_t>> Absences(uint32_t professeur)
    {
        std::vector<std::tuple<uint32_t, uint32_t>> liste;
        ParcourirAbsencesDeRessource(
            0, professeur,
            [&] {
                liste.emplace_back(AbsenceCourante()->PlaceDebut, AbsenceCourante()->PlaceFin);
                return uint8_t(0);
            },
            true);
        return liste;
    }

    TGroupesDeTravailVOK groupes;
    QWidget panneau;
    S anciennes;
    uint32_t ancienMotif = 0, maladie = 0;
};

using T = std::tuple<uint32_t, uint32_t>;

TEST_F(GrilleAbsencesAffichageTest, TheDisplayShowsTheSelectedTeachersGridAndADragFromItsReasonErases)
{
    TFicheGrilleAbsences* fiche = Afficher();
    ASSERT_NE(fiche, nullptr) << "la classe de l'affichage est celle qu'entre le démarrage de l'interface";
    EXPECT_TRUE(FicheGrilleAbsencesActive());
    auto* liste = dynamic_cast<TFicheListeAbsenceProfesseurs*>(InfosGenre(GenreAffichage::Professeurs).Affichage.get());
    ASSERT_NE(liste, nullptr) << "la liste des professeurs du groupe des absences est à côté";
    CliquerProfesseur(prof2);
    ASSERT_EQ(fiche->Professeurs(), std::vector<uint32_t>{prof2});
    TGrilleZoom& grille = *fiche->Grille();
    EXPECT_TRUE(grille.isEnabled());
    EXPECT_TRUE(grille.isVisibleTo(&panneau));
    EXPECT_EQ(grille.PremiereRessource(), prof2);
    // Tuesday from its last place up to its first: an absence over the whole day.
    Glisser(grille, {1, 7}, {1, 0});
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 7)}}));
    EXPECT_EQ(fiche->LignesVisibles().size(), 1u);
    // From a cell that shows the current reason: the range is erased.
    Glisser(grille, {1, 2}, {1, 5});
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 1)}, T{P(3, 1, 6), P(3, 1, 7)}}));
    EXPECT_EQ(fiche->LignesVisibles().size(), 2u);
}

TEST_F(GrilleAbsencesAffichageTest, ADragFromACourseDrawsTheAbsenceAndShowsNoCourseSheet)
{
    CreerFicheCours();
    CreerFicheCoursActualisee();
    TFicheGrilleAbsences* fiche = Afficher();
    ASSERT_NE(fiche, nullptr);
    CliquerProfesseur(prof2);
    TGrilleZoom& grille = *fiche->Grille();
    QWidget* zone = grille.ZoneDessin();
    // Wednesday's second place holds a course of the teacher: the press lands on its block.
    const auto point = [&](int32_t ligne) { return grille.RectangleCellule({2, ligne}).center(); };
    auto* bloc = qobject_cast<TBlocShape*>(zone->childAt(point(1)));
    ASSERT_NE(bloc, nullptr) << "un cours du professeur occupe la case";
    // The window system sends the moves and the release of that press to the block too.
    QTest::mousePress(bloc, Qt::LeftButton, {}, bloc->mapFrom(zone, point(1)));
    for (int32_t r = 2; r <= 4; ++r)
        QTest::mouseMove(bloc, bloc->mapFrom(zone, point(r)));
    QTest::mouseRelease(bloc, Qt::LeftButton, {}, bloc->mapFrom(zone, point(4)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 2, 1), P(3, 2, 4)}}));
    EXPECT_FALSE(FicheCours()->isVisible());
    EXPECT_FALSE(FicheCoursActualisee()->isVisible());
    LibererFicheCoursActualisee();
    LibererFicheCours();
}

// A teacher's course shows its subject's code on the subject's colour; in an absence its slots take the
// reason's colour instead.
TEST_F(GrilleAbsencesAffichageTest, ACourseShowsItsSubjectOnItsColourAndInAnAbsenceTheReasonsColour)
{
    ASSERT_TRUE(CreerMatiere("ALL", "Allemand"));
    ASSERT_TRUE(ModifierCouleurMatiereCourante(0x00FF00)); // green, as 0x00BBGGRR
    const uint32_t allemand = XiNumeroCourant(cadre::Handle(TableMatiere));
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c4)); // the second teacher's, Wednesday's second place
    t->Matiere = allemand;
    ASSERT_TRUE(XiModifier(t));
    TFicheGrilleAbsences* fiche = Afficher();
    ASSERT_NE(fiche, nullptr);
    CliquerProfesseur(prof2);
    TGrilleZoom& grille = *fiche->Grille();
    QWidget* zone = grille.ZoneDessin();
    const QPoint centre = grille.RectangleCellule({2, 1}).center();
    auto* bloc = qobject_cast<TBlocShape*>(zone->childAt(centre));
    ASSERT_NE(bloc, nullptr) << "un cours du professeur occupe la case";
    const auto couleurs = [&] {
        const QImage image = bloc->grab().toImage();
        int vert = 0, motif = 0;
        const QColor raison = QCouleur(TColor(CouleurMotifAbsence(maladie)));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                vert += c == QColor(0, 255, 0);
                motif += c == raison;
            }
        return std::tuple(vert, motif, image.width() * image.height());
    };
    auto [vert, motif, aire] = couleurs();
    EXPECT_GT(vert, 20) << "la matière sur sa couleur";
    EXPECT_EQ(motif, 0);
    // Wednesday absent all day: the course's slots in the reason's colour.
    Glisser(grille, {2, 0}, {2, 7});
    bloc = qobject_cast<TBlocShape*>(zone->childAt(centre));
    ASSERT_NE(bloc, nullptr);
    std::tie(vert, motif, aire) = couleurs();
    EXPECT_EQ(vert, 0);
    EXPECT_GT(motif, aire / 2) << "toute la case, pas un liseré";
}

} // namespace test_grille_absences_affichage
