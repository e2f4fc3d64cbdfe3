// The complex course editor on the offscreen platform: what its labels, grid and session list read for a
// father of three teachers and its sessions, and the lock of the sessions.

#include "courses/FixtureCommandesCours.h"

#include "controls/QxMultiListe.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinListe.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "courses/ui/FicCrsCo.h"
#include "grid/GrilleZoomComplexe.h"
#include "model/courses/TableCours.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace test_fic_crs_co {

using namespace vok::test;

TEST(FicCrsCoTextes, PureRules)
{
    EXPECT_STREQ(ImageVerrouillagePere(1), "VerrouRouge");
    EXPECT_STREQ(ImageVerrouillagePere(2), "VerrouVert");
    for (uint8_t e : {0, 3, 4})
        EXPECT_EQ(ImageVerrouillagePere(e), nullptr) << int(e);
    const char* modalites[] = {"", "(S)", "(O)", "(F)", "(N)", ""};
    for (uint32_t m = 0; m < 6; ++m)
        EXPECT_STREQ(TexteModaliteMatiere(m), modalites[m]);
    EXPECT_EQ(CouleurMarquePartie(0xFFFF80), 0xFF00FF);
    EXPECT_EQ(CouleurMarquePartie(0x123456), 0x00FF00);
    // Place 5 sorts before 12 once padded.
    EXPECT_LT(CleOrdreSeance("DUPONT", 5, "Q1"), CleOrdreSeance("DUPONT", 12, "Q1"));
    EXPECT_EQ(CleOrdreSeance("A", 5, "x"), "A_ 5x");
    // (W - 84 - n - 17) div (n - 2).
    EXPECT_EQ(LargeurColonneSeances(800, 9), (800 - 84 - 9 - 17) / 7);
    EXPECT_EQ(LargeurColonneSeances(800, 5), (800 - 84 - 5 - 17) / 3);
    EXPECT_EQ(DecalageTitresSemaines(130, 300, 3), 30);
}

class FicCrsCoTest : public FixtureCommandesCours {
protected:
    void TearDown() override
    {
        LibererFicheCoursComplexe();
        FixtureCommandesCours::TearDown();
    }
    // A father of three teachers with six sessions, two per teacher.
    void Construire()
    {
        pere = CoursDe(trimestres);
        Changer(pere, [](TCours& c) { c.Duree = 4; });
        for (const char* nom : {"MARTIN", "BERNARD", "DUBOIS"})
            profs.push_back(Professeur(nom));
        for (uint32_t p : profs)
            Relation(pere, 0, p);
        for (size_t i = 0; i < 6; ++i) {
            const uint32_t f = CoursDe(trimestres);
            Famille(pere, f);
            Changer(f, [i](TCours& c) {
                c.Duree = 2;
                c.Place = (i % 2) * 2;
            });
            Relation(f, 0, profs[i / 2]);
            fils.push_back(f);
        }
    }
    TFicheCoursComplexe& Ouvrir(uint32_t cours)
    {
        EXPECT_TRUE(ChercherCours(cours));
        return *CreerFicheCoursComplexe();
    }
    uint32_t pere = 0;
    std::vector<uint32_t> profs, fils;
};

TEST_F(FicCrsCoTest, OpenedOnASonEditsTheFatherAndSelectsTheSon)
{
    Construire();
    TFicheCoursComplexe& f = Ouvrir(fils[3]);
    EXPECT_TRUE(EditeurCoursComplexeActif());
    EXPECT_EQ(f.CoursPere, pere);
    EXPECT_EQ(f.SeanceInitiale, fils[3]);
    EXPECT_FALSE(f.BtnDupliquer->isEnabled() || f.BtnSupprimer->isEnabled() || f.BtnViderSeance->isEnabled());
    EXPECT_FALSE(f.PanelCoursSelectionne->isEnabled());
    f.show();
    ASSERT_NE(ContexteSeance(), nullptr);
    ASSERT_EQ(ContexteSeance()->Cours.Nombre, 1u);
    EXPECT_EQ(ContexteSeance()->Cours.Elements[0], fils[3]);
    EXPECT_TRUE(f.PanelCoursSelectionne->isEnabled());
    // Grid: one column per teacher, one row per step of the father; the not-placed father's label.
    EXPECT_EQ(f.Grille->ColCount(), 3);
    EXPECT_EQ(f.Grille->RowCount(), 4);
    EXPECT_EQ(f.NombreProfsVisibles->count(), 3);
    EXPECT_EQ(f.NombreProfsVisibles->currentIndex(), 2);
    EXPECT_TRUE(f.LabelCoursDuJour->text().startsWith(QString::fromStdString(TraduireCle("FicCrsCoCoursNonPlaceDe"))));
    // The session list: six rows, by teacher then place; its row is the selected session's.
    ASSERT_EQ(f.SeancesOrdonnees.size(), 6u);
    for (size_t i = 1; i < f.SeancesOrdonnees.size(); ++i)
        EXPECT_LE(f.SeancesOrdonnees[i - 1].Cle, f.SeancesOrdonnees[i].Cle);
    EXPECT_EQ(f.SeanceDeLigne(f.ListeSeances->LigneSelectionnee(1)), fils[3]);
    EXPECT_FALSE(f.ListeSeances->ColonneEstAffichee("SalleSeance"));
    EXPECT_TRUE(f.ListeSeances->ColonneEstAffichee("ProfSeance"));
    // Closing on a session leaves the course table on it.
    EXPECT_TRUE(f.FermerEditeur());
    EXPECT_EQ(CoursCourant(), fils[3]);
    EXPECT_FALSE(EditeurCoursComplexeActif());
}

TEST_F(FicCrsCoTest, TheLockFollowsTheTooManyArrangementsState)
{
    Construire();
    MessagesEnregistres messages;
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.CBVerrouiller->SetChecked(false);
    f.SetTropDAgencements(true);
    EXPECT_TRUE(f.CBVerrouiller->Checked());
    // Unticking is refused while there are too many arrangements.
    f.CBVerrouiller->SetChecked(false);
    f.CBVerrouillerClick();
    EXPECT_TRUE(f.CBVerrouiller->Checked());
    ASSERT_FALSE(messages.Textes().empty());
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicCrsCoLeNombreDAgencements"));
    f.SetTropDAgencements(false);
    EXPECT_FALSE(f.CBVerrouiller->Checked());
    // Closing unticked with few arrangements makes the sessions volatile; ticked clears it.
    EXPECT_FALSE(f.FermerEditeur());
    EXPECT_TRUE(CoursFilsVolatilesCours(pere));
    LibererFicheCoursComplexe();
    TFicheCoursComplexe& g = Ouvrir(pere);
    EXPECT_FALSE(g.CBVerrouiller->Checked());
    g.CBVerrouiller->SetChecked(true);
    g.FermerEditeur();
    EXPECT_FALSE(CoursFilsVolatilesCours(pere));
    EXPECT_EQ(CoursCourant(), pere);
}

// Any pixel of the image that is red (the week titles of the week shown).
bool ContientRouge(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

TEST_F(FicCrsCoTest, TheWeekTitlesOfAWeekAFatherAreRedOverItsColumns)
{
    Construire();
    Changer(pere, [](TCours& c) { c.Periode = PeriodeCours::SemaineA; });
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.ModeSemainesGrille(), 0);
    // Odd labels shown, one per teacher column, as wide as a column and inside the visible columns.
    EXPECT_TRUE(f.TitresSemaines[0]->isVisible());
    EXPECT_FALSE(f.TitresSemaines[1]->isVisible());
    EXPECT_EQ(f.TitresSemaines[0]->width(), f.Grille->ColWidth());
    EXPECT_LE(f.PanelTitresExterne->width(), f.Grille->VisibleCol() * f.Grille->ColWidth());
    const QImage titres = Capturer(*f.PanelTitresExterne, "FicCrsCo-titres-semaines");
    EXPECT_TRUE(ContientRouge(titres));
    // The titles stand above the teachers' names, inside the grid's title band.
    const QRect bande = f.PanelTitresExterne->geometry();
    EXPECT_GE(bande.top(), 0);
    EXPECT_LE(bande.bottom() + 26, f.Grille->Conteneur()->viewport()->mapTo(f.Grille, QPoint(0, 0)).y());
}

TEST_F(FicCrsCoTest, TheSelectedSessionsListsDrawTheirResources)
{
    Construire();
    // Opened on the father, the session chosen in the grid afterwards.
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    f.Grille->FixerCoursSelectionnes({fils[0]});
    CrochetsDEditeurComplexe().ActualiserListeCoursSelectionne();
    CrochetsDEditeurComplexe().ActualiserBoutonViderSeance();
    QCoreApplication::processEvents();
    // The teachers' list of the session: its title row, then the session's teacher written in it.
    TQxSkinListe* profs = f.MultiListeCoursSelectionne->Liste(2);
    ASSERT_EQ(profs->RowCount(), 2);
    const QImage image = Capturer(*profs, "FicCrsCo-seance-professeurs");
    const int32_t haut = profs->Liste()->FixedRows() > 0 ? image.height() / 2 : 0;
    const QRect encre = EtendueEncre(image, image.pixelColor(image.width() / 2, image.height() - 2),
                                     QRect(6, haut + 2, 80, image.height() - haut - 4));
    EXPECT_FALSE(encre.isEmpty());
}

TEST_F(FicCrsCoTest, ClosingGivesOkWithASessionAndCancelOnTheFather)
{
    Construire();
    for (const bool seance : {true, false}) {
        TFicheCoursComplexe& f = Ouvrir(seance ? fils[1] : pere);
        f.show();
        QCoreApplication::processEvents();
        f.close();
        EXPECT_EQ(f.result(), seance ? QDialog::Accepted : QDialog::Rejected) << seance;
        EXPECT_EQ(CoursCourant(), seance ? fils[1] : pere);
        EXPECT_FALSE(EditeurCoursComplexeActif());
        LibererFicheCoursComplexe();
    }
}

} // namespace test_fic_crs_co
