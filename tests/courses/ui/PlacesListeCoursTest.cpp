// The « Places » cell of the course list over the placement school, whose courses the real evaluation counts:
// a course put on the re-evaluation list after its cell was drawn shows its new count at the next paint.

#include "controls/lists/QxSkinListe.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/CellulesCours.h"
#include "courses/ListeCours.h"
#include "courses/ui/FicheListeCours.h"
#include "support/EcoleCalcul.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <memory>

namespace test_places_liste_cours {

using namespace vok::test;

class PlacesListeCoursTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        fiche = std::make_unique<TFicheListeCours>();
        Installer(InfosGenre(7).Affichage, std::shared_ptr<IAffichageListe>(fiche.get(), [](IAffichageListe*) {}));
        fiche->Remplir();
        TRectangleAffichage rectangle{0, 0, 900, 500};
        fiche->DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
        fiche->Actualiser(false);
        fiche->resize(900, 500);
        fiche->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        InitialiserListeCardinaux(InfosGenre(7).Selection);
        fiche.reset();
        EcoleCalcul::TearDown();
    }
    // The course's cell of a catalogue column, in the list's viewport; null when not shown.
    QRect Cellule(uint32_t cours, int32_t numero)
    {
        TQxSkinListe& liste = *fiche->Liste();
        int32_t colonne = -1;
        for (int32_t i = 0; i < liste.ColCount(); ++i)
            if (NumeroColonneCours(liste.NomColonneVisible(i + 1)) == numero)
                colonne = i;
        for (uint32_t ligne = 1; colonne >= 0 && ligne <= NombreLignesCours(); ++ligne)
            if (CoursDeLaLigne(ligne) == cours)
                return liste.Liste()->RectangleCellule(colonne, liste.Liste()->FixedRows() + int32_t(ligne) - 1);
        return {};
    }
    QImage Encre(const QRect& cellule)
    {
        QWidget* vue = fiche->Liste()->Liste()->viewport();
        QImage image(vue->size(), QImage::Format_RGB32);
        vue->render(&image);
        return image.copy(cellule);
    }
    static void MarquerAReevaluer(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        AjouterCoursAReevaluer(ContextePlacement().Reevaluation);
        ASSERT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(cours));
    }
    std::unique_ptr<TFicheListeCours> fiche;
};

TEST_F(PlacesListeCoursTest, ACourseWaitingForItsEvaluationShowsItsNewCount)
{
    // An unplaced course: its count evaluated by the paint, drawn and kept with its row.
    MarquerAReevaluer(c3);
    const QRect cellule = Cellule(c3, ColonneCours::NbPlacesPossibles);
    ASSERT_FALSE(cellule.isNull());
    const QImage avant = Encre(cellule);
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(c3)) << "the paint evaluated it";
    const uint32_t placesAvant = Lire(c3).NbPlacesPossibles;
    ASSERT_GT(placesAvant, 0u);
    EXPECT_EQ(Encre(cellule), avant) << "a warm paint draws the same";

    // Its teacher made unavailable on Monday: the course's own record is not touched, only marked.
    ASSERT_TRUE(CreerDisponibilite(0, prof2, 2, S::Toutes(), 7, 0));
    MarquerAReevaluer(c3);
    const QImage apres = Encre(cellule);
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(c3));
    const uint32_t placesApres = Lire(c3).NbPlacesPossibles;
    EXPECT_LT(placesApres, placesAvant);
    EXPECT_NE(apres, avant) << "the cell shows the new count, not the one kept";
}

} // namespace test_places_liste_cours
