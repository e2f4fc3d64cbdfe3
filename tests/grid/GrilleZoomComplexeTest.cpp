#include "GrilleDeTest.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/OuvertureBase.h"
#include "courses/ui/FicCrsCo.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoomComplexe.h"
#include "grid/JourneeRessource.h"
#include "placement/model/Diagnostics.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The complex course of the placement school (its father placed at 10) in the complex-course editor, the
// grid being the editor's own: one column per teacher of the father, one row per place of it.
class GrilleComplexe : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        Installer(ToutesBasesModifiees, false);
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        Placer(pere, 10, S::Toutes());
        auto& e = CrochetsDEditeurComplexe();
        // The option outlives the editor: it goes back to what it was after the test.
        reinitialiserAvant = e.ReInitialiser();
        // The editor's own recomputation, recorded on its way.
        Installer(e.FixerRecalculEditeurs, [this, reel = e.FixerRecalculEditeurs](bool v) {
            journal.push_back(v ? "recalcul" : "sans recalcul");
            reel(v);
        });
        // Stands for the repartition, not built yet.
        Installer(e.RecalculerRepartition, [this] { journal.push_back("répartition"); });
        // The user at the confirmation box with its check box.
        Installer(CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCase,
                  [this](const std::string&, const std::string& message, const std::string& libelle, bool& coche) {
                      questions.push_back(message + "|" + libelle + "|" + (coche ? "1" : "0"));
                      coche = !coche;
                      return reponse;
                  });
        ASSERT_TRUE(ChercherCours(pere));
        fiche = CreerFicheCoursComplexe();
        fiche->resize(1000, 700);
        fiche->show();
        QCoreApplication::processEvents();
        grille = fiche->Grille;
        ASSERT_NE(grille, nullptr);
    }
    void TearDown() override
    {
        LibererFicheCoursComplexe();
        CrochetsDEditeurComplexe().FixerReInitialiser(reinitialiserAvant);
        EcoleCalcul::TearDown();
    }
    void Cliquer(uint32_t cours, Qt::KeyboardModifiers etat = Qt::NoModifier)
    {
        grille->SelectionnerBloc(grille->BlocDuCours(cours), cours, etat);
    }
    static std::string Cliche()
    {
        std::string r;
        TCours* c = TableCoursCourante();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            EXPECT_TRUE(XiLireArticle(c, cours));
            r.append(reinterpret_cast<const char*>(c), sizeof(TCours));
        }
        return r;
    }

    bool BoutonsSeance() const
    {
        return fiche->BtnDupliquer->isEnabled() || fiche->BtnSupprimer->isEnabled() ||
               fiche->BtnViderSeance->isEnabled();
    }
    static std::vector<uint32_t> SeanceDuContexte()
    {
        const ContexteCours* x = ContexteSeance();
        return x != nullptr ? std::vector<uint32_t>(x->Cours.Elements, x->Cours.Elements + x->Cours.Nombre)
                            : std::vector<uint32_t>{};
    }

    std::unique_ptr<TDiagnostics> store;
    TFicheCoursComplexe* fiche = nullptr;
    TGrilleZoomComplexe* grille = nullptr;
    std::vector<std::string> journal, questions;
    bool reinitialiserAvant = false;
    bool reponse = true;
};

TEST_F(GrilleComplexe, AClickSelectsTheSessionAndCtrlOnItEmptiesTheSelection)
{
    EXPECT_TRUE(grille->EstGrilleComplexe());
    EXPECT_EQ(grille->CoursComplexeEdite(), pere);
    EXPECT_EQ(grille->PlaceReference(), 10u);
    ASSERT_NE(grille->BlocDuCours(fils1), nullptr);

    // The session itself, never its complex course: the editor shows it with its buttons.
    Cliquer(fils1);
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{fils1});
    EXPECT_EQ(SeanceDuContexte(), std::vector<uint32_t>{fils1});
    EXPECT_TRUE(BoutonsSeance());

    // Ctrl on the selected session: nothing selected, the session's buttons disabled.
    Cliquer(fils1, Qt::ControlModifier);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    EXPECT_TRUE(SeanceDuContexte().empty());
    EXPECT_FALSE(BoutonsSeance());

    // Ctrl on another session makes it the only one.
    Cliquer(fils1);
    Cliquer(fils2, Qt::ControlModifier);
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{fils2});
    EXPECT_EQ(SeanceDuContexte(), std::vector<uint32_t>{fils2});
    EXPECT_TRUE(BoutonsSeance());

    // Ctrl with Alt, or a busy grid: nothing.
    Cliquer(fils1, Qt::ControlModifier | Qt::AltModifier);
    ++grille->Occupe;
    Cliquer(fils1);
    --grille->Occupe;
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{fils2});
    EXPECT_EQ(SeanceDuContexte(), std::vector<uint32_t>{fils2});
}

TEST_F(GrilleComplexe, ALockedSessionIsTakenOnlyWhenLockedCoursesMayMove)
{
    Modifier(fils1, [](TCours& c) { c.Etat = EtatCours::Impose; });
    Cliquer(fils1);
    Cliquer(fils1);
    EXPECT_FALSE(grille->BlocSelection()->EstVisible());

    OptionsCommandesGrille().DeplacementCoursVerrouilles = true;
    Cliquer(fils1);
    EXPECT_TRUE(grille->BlocSelection()->EstVisible());
    EXPECT_EQ(grille->CoursCourantGrille(), fils1);
}

TEST_F(GrilleComplexe, AMoveWhereAnotherResourceIsBusyIsRefusedAndChangesNothing)
{
    MessagesEnregistres messages;
    Cliquer(fils1);
    Cliquer(fils1);
    ASSERT_TRUE(grille->BlocSelection()->EstVisible());
    // The evaluation of the session found the first teacher busy at 30 (c9).
    ASSERT_TRUE(store->DiagnosticsDesAutresRessourcesALaPlace(InfosBase().SemainesQ1, 30).Contient(DiagOccupe));
    grille->BlocSelection()->Place = 30;
    grille->BlocSelection()->Semaine = PeriodeCours::SemaineA;
    const std::string avant = Cliche();
    grille->PlacerCours();
    EXPECT_EQ(Cliche(), avant);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus.front().Texte,
              "Impossible de placer la séance à cet endroit.\r\nUne ressource de la séance est déjà occupée.");
    EXPECT_EQ(messages.Recus.front().Boutons, BoutonsMessage::OK);
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(ToutesBasesModifiees);

    // Past the end of the week: nothing at all.
    messages.Effacer();
    grille->BlocSelection()->Place = static_cast<uint32_t>(InfosBase().NombrePlacesParSemaine) - 1;
    grille->PlacerCours();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Cliche(), avant);
}

TEST_F(GrilleComplexe, TheConfirmationKeepsItsCheckBoxAndOnlyYesChangesTheSession)
{
    MessagesEnregistres messages;
    Cliquer(fils1);
    Cliquer(fils1);
    ASSERT_TRUE(grille->BlocSelection()->EstVisible());
    grille->BlocSelection()->Place = 11;
    grille->BlocSelection()->Semaine = PeriodeCours::SemaineA;

    // No: nothing changes, the selection hidden, the box's last state kept by the editors.
    reponse = false;
    const std::string avant = Cliche();
    grille->PlacerCours();
    EXPECT_EQ(Cliche(), avant);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front(), "Confirmez-vous le placement de la séance\u00a0?|Réinitialiser la répartition du "
                                 "cours complexe|0");
    EXPECT_TRUE(CrochetsDEditeurComplexe().ReInitialiser());
    EXPECT_FALSE(grille->BlocSelection()->EstVisible());
    EXPECT_FALSE(ToutesBasesModifiees);

    // Yes: the session is placed at the block's place and half (the father's second place), the base modified, the repartition redone.
    Cliquer(fils1);
    grille->BlocSelection()->Place = 11;
    grille->BlocSelection()->Semaine = PeriodeCours::SemaineA;
    reponse = true;
    journal.clear();
    grille->PlacerCours();
    EXPECT_NE(Cliche(), avant);
    EXPECT_EQ(Lire(fils1).Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(PlaceDeCoursDansSemaine(fils1).Place, 11u);
    EXPECT_TRUE(ToutesBasesModifiees);
    EXPECT_EQ(journal, (std::vector<std::string>{"répartition"}));
    EXPECT_EQ(messages.Nombre(), 0u);
    // The editor shows the session's alternation, the default one as the extra last item of its weeks, and
    // its block at the new place.
    ASSERT_GT(fiche->ComboAlternance->count(), 0);
    EXPECT_EQ(fiche->ComboAlternance->currentIndex(), fiche->ComboAlternance->count() - 1);
    ASSERT_NE(grille->BlocDuCours(fils1), nullptr);
    EXPECT_EQ(grille->BlocDuCours(fils1)->Place, 11u);

    // A length change asks its own question, the editors not recomputing meanwhile.
    Cliquer(fils1);
    grille->BlocSelection()->Duree = 1;
    journal.clear();
    questions.clear();
    grille->ChangerDuree();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().substr(0, questions.front().find('|')),
              "Confirmez-vous la nouvelle durée de la séance\u00a0?");
    EXPECT_EQ(Lire(fils1).Duree, 1u);
    EXPECT_EQ(journal.front(), "sans recalcul");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "recalcul"), journal.end());
    EXPECT_FALSE(grille->BlocSelection()->EstVisible());

    // A half change re-times the session over weeks B, where it stays in its complex course.
    Cliquer(fils1);
    grille->BlocSelection()->Semaine = PeriodeCours::SemaineB;
    questions.clear();
    grille->ChangerFrequence();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().substr(0, questions.front().find('|')),
              "Confirmez-vous la nouvelle fréquence de la séance\u00a0?");
    EXPECT_EQ(Lire(fils1).Periode, PeriodeCours::SemaineB);
    EXPECT_EQ(PlaceDeCoursDansSemaine(fils1).Place, 11u);
}

TEST_F(GrilleComplexe, CellsAreColouredOnlyWhileTheEditedSessionHasAPlace)
{
    const QRect cellule(0, 0, 60, 20);
    auto peindre = [&](int32_t ligne) {
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter peintre(&image);
        grille->DessinerCelluleComplexe(peintre, 1, ligne, cellule);
        return image;
    };
    // Unplaced: the grid shows lines and blocks only.
    grille->FixerPlaceReference(static_cast<uint32_t>(InfosBase().NombrePlacesParSemaine));
    QImage vide(60, 20, QImage::Format_RGB32);
    vide.fill(Qt::magenta);
    EXPECT_EQ(peindre(1), vide);

    // Placed: the cell takes the grid's colour.
    grille->FixerPlaceReference(10);
    const QImage image = peindre(1);
    EXPECT_NE(image, vide);
    EXPECT_EQ(image.pixel(30, 10) & 0xFFFFFF, QCouleur(grille->GrilleColor()).rgb() & 0xFFFFFF);
}

TEST_F(GrilleComplexe, WhereTheSelectedSessionMayGoTheCellTakesCreamOrTheHinderingYellow)
{
    // The selected session's block shows in the second teacher's column, at the father's second place. The
    // kinds are injected through the grid's placement hook, as the drawing tests do: the store holds such
    // combinations only in the middle of an evaluation.
    grille->FixerAlternanceGrille(2);
    Cliquer(fils1);
    ASSERT_NE(grille->BlocSelection(), nullptr);
    grille->BlocSelection()->Montrer(true);
    const uint32_t place = grille->Journee(1)->PremierePlace(0) + 1;
    const QRect cellule(0, 0, 60, 20);
    const QRgb neutre = QCouleur(grille->GrilleColor()).rgb() & 0xFFFFFF, creme = QCouleur(0xF0FBFF).rgb() & 0xFFFFFF,
               jaune = QCouleur(CouleurPlaceGenante).rgb() & 0xFFFFFF;
    struct Cas {
        const char* Quoi;
        std::vector<std::pair<TypeDiagnostic, S>> Diagnostics;
        bool Remplacement; // the absences' replacement set adds a hindering kind
        QRgb A, B;         // the halves' colour at their centre
        QRgb BordA;        // week A's half just inside the 5-pixel margin, outside a cream square
    };
    const std::vector<Cas> cas = {
        {"rien n'empêche", {}, false, creme, creme, creme},
        {"une succession gêne", {{DiagSuccessionMatiere, S::Toutes()}}, false, jaune, jaune, jaune},
        {"un site bloque", {{TypeDiagnostic(38), S::Toutes()}}, false, neutre, neutre, neutre},
        {"gêne en semaines B seulement", {{DiagSuccessionMatiere, SemainesB()}}, false, creme, jaune, creme},
        // The hindering kinds the replacement set adds: the yellow place marked by a cream square.
        {"gêne des remplacements", {}, true, creme, creme, jaune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        TInstallationCrochet<decltype(CrochetsDePlacementGrille().DiagnosticsALaPlace)> diagnostics(
            CrochetsDePlacementGrille().DiagnosticsALaPlace,
            [&c, place](uint32_t p, const TypeDomaineHebdomadaire& semaines) {
                TypeDiagnostics d;
                for (const auto& [genre, ou] : c.Diagnostics)
                    if (p == place && !(ou & semaines).EstVide())
                        d = d | TypeDiagnostics{genre};
                return d;
            });
        // The replacement set's kinds are injected through the grid's hook likewise: the absences' hook reads
        // them from that set's store, which holds them only in the middle of an evaluation.
        TInstallationCrochet<decltype(CrochetsDePlacementGrille().DiagnosticsRemplacementALaPlace)> remplacement(
            CrochetsDePlacementGrille().DiagnosticsRemplacementALaPlace,
            [&c](uint32_t, const TypeDomaineHebdomadaire&) {
                return c.Remplacement ? TypeDiagnostics{DiagSuccessionMatiere} : TypeDiagnostics{};
            });
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter peintre(&image);
        grille->DessinerCelluleComplexe(peintre, 1, 1, cellule);
        peintre.end();
        // Weeks A on the left half, weeks B on the right.
        EXPECT_EQ(image.pixel(15, 10) & 0xFFFFFF, c.A);
        EXPECT_EQ(image.pixel(45, 10) & 0xFFFFFF, c.B);
        EXPECT_EQ(image.pixel(6, 6) & 0xFFFFFF, c.BordA);
        EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, neutre);
    }
}

} // namespace
} // namespace vok::test
