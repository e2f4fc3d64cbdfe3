// The unavailability editor of the problem variables, over the placement school (days of 8 places, weeks A
// odd): whose unavailabilities the chooser offers, painting and erasing in the rows of the weeks chosen,
// the course's unavailabilities, and what the grid shows of a refused write.

#include "coherence/ui/FicCoherenceVariable.h"
#include "coherence/ui/FicIndisponibilites.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/panels/QxPuceTitre.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPuceTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "model/records/Domaines.h"
#include "placement/model/ReglesPinceaux.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace test_fic_indisponibilites {

using vok::test::EcolePlacement;
using vok::test::MessagesEnregistres;

constexpr uint32_t Dure = CaseAnnuelle::Genre2, Souple = CaseAnnuelle::Genre1, Plein = CaseAnnuelle::MemesSemaines;

// Besides the school's: the second class optionally unavailable at the first place of Wednesday, the
// gymnasium and the science rooms unavailable at the last place of Friday.
class FicIndisponibilitesTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        SemainesCourantes() = S::Toutes();
        ASSERT_TRUE(CreerDisponibilite(1, classe2, 1, S::Toutes(), 16, 16));
        ASSERT_TRUE(CreerDisponibilite(2, salle2, 2, S::Toutes(), 39, 39));
        ASSERT_TRUE(CreerDisponibilite(2, salleGroupe, 2, S::Toutes(), 39, 39));
    }
    void TearDown() override
    {
        editeur = nullptr;
        variables.reset();
        EcolePlacement::TearDown();
    }
    // The editor as the problem variables window makes it for a failure (of a teacher, genre 0, or a
    // course, 1) with one partner, or a list of them.
    void Creer(uint8_t genreEchec, uint32_t echec, uint8_t genrePartenaire, uint32_t partenaire)
    {
        variables->Preparer(genre, genreEchec, S::Toutes(), cours, {}, genrePartenaire, partenaire, genreEchec, echec);
        editeur = variables->Indisponibilites();
        ASSERT_NE(editeur, nullptr);
    }
    void CreerListe(uint8_t genreEchec, uint32_t echec, uint8_t genrePartenaire, const std::vector<uint32_t>& partenaires)
    {
        variables->Preparer(genre, genreEchec, S::Toutes(), cours, partenaires, genrePartenaire, 0, genreEchec, echec);
        editeur = variables->Indisponibilites();
        ASSERT_NE(editeur, nullptr);
    }
    void Peindre(int32_t j1, int32_t p1, int32_t j2, int32_t p2)
    {
        editeur->GrilleRessourceSurGrilleMouseDown(j1, p1);
        editeur->GrilleRessourceSurGrilleMouseMove(j2, p2);
        editeur->GrilleRessourceSurGrilleMouseUp();
    }
    // What the base holds, through a fresh reading.
    uint32_t Base(int32_t jour, int32_t place, int32_t moitie)
    {
        editeur->RecalculerGrille();
        return editeur->Drapeaux(uint32_t(jour * 8 + place), moitie);
    }
    static QString Cle(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

    // The unavailability genre asked (1 course, 2 resource, 3 both) and the failure's courses.
    uint8_t genre = 2;
    std::vector<uint32_t> cours;
    std::unique_ptr<TFormCoherenceVariable> variables = std::make_unique<TFormCoherenceVariable>();
    TFormIndisponibilites* editeur = nullptr;
};

TEST_F(FicIndisponibilitesTest, TheChooserTakesItsSixLayoutsAndLeavesOutResourcesWithoutUnavailability)
{
    enum Forme { Titre, Cases, Combo };
    const struct {
        const char* Nom;
        uint8_t Genre;
        std::vector<uint32_t> Cours;
        uint8_t GenreEchec;
        uint32_t Echec;
        uint8_t GenrePartenaire;
        std::vector<uint32_t> Partenaires;
        Forme Attendue;
        std::vector<QString> Textes;
        bool Visible;
    } cas[] = {
        // The second teacher has no unavailability: left out, and the one left is named by a title.
        {"un professeur", 2, {}, 0, prof1, 0, {prof2}, Titre, {QStringLiteral("MARTIN")}, true},
        {"rien de retiré", 2, {}, 0, prof1, 0, {}, Titre, {QStringLiteral("MARTIN")}, false},
        {"le cours seul", 3, {c3}, 1, c3, 0, {prof2}, Titre, {Cle("FicIndisponibilites_RS_Cours")}, true},
        {"le cours et un professeur", 3, {c9}, 1, c9, 0, {}, Cases, {Cle("FicIndisponibilites_RS_Cours"), QStringLiteral("MARTIN")}, false},
        {"deux ressources", 2, {}, 0, prof1, 2, {classe2}, Cases, {QStringLiteral("6B"), QStringLiteral("MARTIN")}, false},
        {"trois ressources", 2, {}, 0, prof1, 4, {salle2, salleGroupe}, Combo,
         {Cle("FicIndisponibilites_RS_IndisposCombinees"), QStringLiteral("MARTIN"), QStringLiteral("Gymnase"), QStringLiteral("Sciences")}, false},
        {"le cours et deux ressources", 3, {c3}, 0, prof1, 2, {classe2}, Combo,
         {Cle("FicIndisponibilites_RS_Cours"), QStringLiteral("6B"), QStringLiteral("MARTIN")}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        genre = c.Genre;
        cours = c.Cours;
        CreerListe(c.GenreEchec, c.Echec, c.GenrePartenaire, c.Partenaires);
        const TSelectionneur& s = editeur->Selectionneur();
        std::vector<QString> textes;
        switch (c.Attendue) {
        case Titre:
            ASSERT_NE(s.Titre(), nullptr);
            textes = {s.Titre()->Caption()};
            break;
        case Cases:
            ASSERT_NE(s.SecondeCase(), nullptr);
            textes = {s.PremiereCase()->Caption(), s.SecondeCase()->Caption()};
            // With the course the first is checked alone; two resources are both checked: combined.
            EXPECT_TRUE(s.PremiereCase()->Checked());
            EXPECT_EQ(s.SecondeCase()->Checked(), c.Cours.empty());
            break;
        case Combo:
            ASSERT_NE(s.Combo(), nullptr);
            for (int32_t i = 0; i < s.Combo()->count(); ++i)
                textes.push_back(s.Combo()->itemText(i));
            EXPECT_EQ(s.Combo()->currentIndex(), 0);
            break;
        }
        EXPECT_EQ(textes, c.Textes);
        if (c.Attendue == Titre) {
            EXPECT_EQ(!editeur->PanelRessources->isHidden(), c.Visible);
        }
    }
}

TEST_F(FicIndisponibilitesTest, PaintingAndErasingFollowTheWeeksAndTheStartCell)
{
    genre = 2;
    const struct {
        const char* Nom;
        uint8_t Frequence, Mode;
        int32_t J1, P1, J2, P2;
        int32_t Jour, Place;
        uint32_t A, B;
    } cas[] = {
        // One cell clicked, in weeks A only: the right half (weeks B) keeps nothing.
        {"un clic en semaines A", 0, 2, 2, 3, 2, 3, 2, 3, Dure | Plein, 0},
        {"toutes les semaines", 2, 1, 3, 5, 3, 5, 3, 5, Souple | Plein, Souple | Plein},
        // Starting on the teacher's unavailability of Monday erases it over the rectangle.
        {"effacement", 2, 2, 0, 0, 0, 2, 0, 1, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Creer(0, prof1, 0, 0);
        variables->FixerFrequenceEdition(c.Frequence);
        variables->FixerModeEdition(c.Mode);
        Peindre(c.J1, c.P1, c.J2, c.P2);
        EXPECT_EQ(Base(c.Jour, c.Place, 0), c.A);
        EXPECT_EQ(Base(c.Jour, c.Place, 1), c.B);
    }
}

TEST_F(FicIndisponibilitesTest, ADragBackToItsStartWritesNothingAndShrinkingRestoresTheCellsLeftOutside)
{
    genre = 2;
    Creer(0, prof1, 0, 0);
    editeur->GrilleRessourceSurGrilleMouseDown(4, 2);
    editeur->GrilleRessourceSurGrilleMouseMove(4, 6);
    EXPECT_EQ(editeur->Drapeaux(4 * 8 + 5, 0), Dure | Plein);
    editeur->GrilleRessourceSurGrilleMouseMove(4, 3);
    EXPECT_EQ(editeur->Drapeaux(4 * 8 + 5, 0), 0u);
    EXPECT_EQ(editeur->Drapeaux(4 * 8 + 3, 1), Dure | Plein);
    editeur->GrilleRessourceSurGrilleMouseMove(4, 2);
    editeur->GrilleRessourceSurGrilleMouseUp();
    EXPECT_EQ(Base(4, 2, 0), 0u);
    EXPECT_EQ(Base(4, 3, 0), 0u);
}

TEST_F(FicIndisponibilitesTest, TheCombinedChoiceShowsTheMergedUnavailabilitiesAndIsNeverPainted)
{
    genre = 2;
    ASSERT_TRUE(CreerDisponibilite(0, prof1, 2, S::Toutes(), 39, 39));
    CreerListe(0, prof1, 4, {salle2, salleGroupe});
    ASSERT_EQ(editeur->Selectionneur().ChoixCourant(), (std::pair<uint8_t, uint32_t>{1, 0}));
    EXPECT_FALSE(editeur->BtnIndisponibilites->isEnabled());
    // The three hold the last place of Friday: solid; only the teacher the first of Monday: hatched.
    EXPECT_EQ(editeur->Drapeaux(39, 0), Dure | Plein);
    EXPECT_EQ(editeur->Drapeaux(0, 0), Dure);
    Peindre(2, 2, 2, 2);
    EXPECT_EQ(editeur->Drapeaux(18, 0), 0u);
    // The teacher chosen: painted.
    editeur->Selectionneur().Combo()->setCurrentIndex(1);
    EXPECT_TRUE(editeur->BtnIndisponibilites->isEnabled());
    Peindre(2, 2, 2, 2);
    EXPECT_EQ(Base(2, 2, 0), Dure | Plein);
}

TEST_F(FicIndisponibilitesTest, TheCourseForcesEveryWeekAndPaintsTheFailuresCourses)
{
    genre = 1;
    variables->FixerFrequenceEdition(0);
    cours = {c3, c11};
    Creer(1, c3, 0, 0);
    EXPECT_EQ(variables->LireFrequenceEdition(), 2);
    EXPECT_FALSE(editeur->SkinRadioButtonQ1->isEnabled());
    EXPECT_FALSE(editeur->BtnOptionnelles->isEnabled());
    Peindre(1, 6, 1, 7);
    for (uint32_t cours : {c3, c11}) {
        cours = {cours};
        Creer(1, cours, 0, 0);
        EXPECT_EQ(editeur->Drapeaux(8 + 7, 0), CaseMasqueCours::Indisponible | CaseMasqueCours::Pleine) << cours;
        EXPECT_EQ(editeur->Drapeaux(8 + 7, 1), CaseMasqueCours::Indisponible | CaseMasqueCours::Pleine) << cours;
    }
}

TEST_F(FicIndisponibilitesTest, WeeksAOnlyHideTheWeeksAndAClosedHalfDayIsGreyWithBlackStripes)
{
    genre = 2;
    SemainesCourantes() = SemainesA();
    InfosBase().ApresMidisFermes[0] = true;
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 4;
    Creer(0, prof1, 0, 0);
    EXPECT_TRUE(editeur->SkinRadioButtonH->isHidden());
    EXPECT_TRUE(editeur->SkinRadioButtonQ2->isHidden());
    // Weeks A only: both halves show row A.
    EXPECT_EQ(editeur->Drapeaux(0, 1), Dure | Plein);
    editeur->resize(260, 320);
    editeur->show();
    QCoreApplication::processEvents();
    const QImage image = vok::test::Capturer(*editeur, QStringLiteral("indisponibilites-fermee"));
    TQxCustomGrille& g = *editeur->GrilleRessource;
    const auto zone = [&](int32_t jour, int32_t place) {
        const QRect r = g.RectangleCellule({jour, place});
        return QRect(g.ZoneDessin()->mapTo(editeur, r.topLeft()), r.size()).adjusted(2, 1, -2, -3);
    };
    const auto couleurs = [&](const QRect& r) {
        std::vector<QRgb> vues;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (std::find(vues.begin(), vues.end(), image.pixel(x, y) & 0xFFFFFF) == vues.end())
                    vues.push_back(image.pixel(x, y) & 0xFFFFFF);
        return vues;
    };
    const std::vector<QRgb> fermee = couleurs(zone(0, 5)), ouverte = couleurs(zone(1, 5));
    EXPECT_NE(std::find(fermee.begin(), fermee.end(), 0x000000u), fermee.end());
    EXPECT_NE(std::find(fermee.begin(), fermee.end(), 0x808080u), fermee.end());
    EXPECT_EQ(std::find(ouverte.begin(), ouverte.end(), 0x000000u), ouverte.end());
}

TEST_F(FicIndisponibilitesTest, ARefusedWriteIsToldAndTheGridShowsTheBaseAgain)
{
    genre = 2;
    Creer(0, prof1, 0, 0);
    // The teacher's record goes under the editor: the base refuses the paint.
    auto* h = cadre::Handle(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(h, prof1));
    ASSERT_TRUE(XiSupprimer(h));
    MessagesEnregistres messages;
    Peindre(3, 1, 3, 2);
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicIndisponibilitesEcritureRefusee")});
    EXPECT_EQ(editeur->Drapeaux(3 * 8 + 1, 0), 0u);
    EXPECT_EQ(editeur->Drapeaux(3 * 8 + 2, 1), 0u);
}

} // namespace test_fic_indisponibilites
