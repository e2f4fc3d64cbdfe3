#include "controls/buttons/QxSkinBouton.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/waits/VclGraph.h"
#include "datafile/Noyau.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/ParcoursRessources.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicMinOp.h"
#include "placement/ui/FicOptim.h"
#include "controls/forms/FichesFlottantes.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>

namespace vok::test {
namespace {

// A teacher of its own with two one-place courses in the Monday morning, at places 0 and 3 (a gap of two
// places, one hour); the school's other courses stay where they are, out of the calculation.
class FicOptimTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        TypeInfosBase& infos = InfosBase();
        Installer(infos.MiJournee.DebutMiJournee, 4);
        Installer(infos.MiJournee.DebutApresMidi, 4);
        Installer(infos.CompterTrousAutourDPProfesseurs, false);
        Installer(infos.CompterTrousAutourDPClasses, false);
        Installer(infos.EtalerCours, false);
        Installer(infos.OptionsSolveur, uint64_t{0});
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Optimisation, TEtatOptimisation{});
        Installer(ContextePlacement().Fenetres.Optimisation, TEtatFicheOptimisation{});
        Installer(ContextePlacement().Resolution.OptimiserProfesseurs, true);
        Installer(ContextePlacement().Resolution.OptimisationEnCours, false);
        Installer(ContextePlacement().Resolution.MesureOptimisation, false);
        Installer(ContextePlacement().Resolution.PerteQualiteToleree, 0);
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
        prof = Professeur("OPTIMISATION DES EMPLOIS DU TEMPS");
        a = Cours(1, {{GProf, prof}});
        b = Cours(1, {{GProf, prof}});
        for (uint32_t cours : {a, b})
            Modifier(cours, [](TCours& c) { c.DansDomaine = 1; });
        Modifier(a, [](TCours& c) { c.EstExtrait = 1; });
        Modifier(b, [](TCours& c) { c.EstExtrait = 1; });
        Placer(a, 0, S::Toutes());
        Placer(b, 3, S::Toutes());
        CreerTableStatistiques(ContextePlacement());
    }
    void TearDown() override
    {
        if (TFicheOptimisation* fiche = FicheOptimisation()) {
            RetirerFicheFlottante(fiche);
            delete fiche;
        }
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        LibererTableStatistiques(ContextePlacement());
        EcoleCalcul::TearDown();
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    uint32_t TrousDuProf() const
    {
        EXPECT_TRUE(CalculerStatistiquesRessource(ContextePlacement(), GenreRessource::Professeur, prof));
        const TStatistiquesRessource* f = StatistiquesDeRessource(ContextePlacement(), GenreRessource::Professeur, prof);
        return f ? f->DureeTrousHeures + f->DureeTrousReste : 99;
    }
    uint32_t prof = 0, a = 0, b = 0;
};

TEST_F(FicOptimTest, TheWindowShowsTheReferenceRunsToTheEndAndOffersToResume)
{
    AfficherFicheOptimisation();
    TFicheOptimisation* fiche = FicheOptimisation();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->windowModality(), Qt::ApplicationModal);
    // One point per chart, the teachers' figures: the gap of one hour.
    for (uint8_t k = 0; k < 3; ++k)
        EXPECT_EQ(fiche->Graphe(k)->ListeCoordonnee().size(), 1) << int(k);
    EXPECT_EQ(fiche->Graphe(CritereOptimisation::Trous)->ListeCoordonnee().front(), "1");
    EXPECT_EQ(fiche->LabelControle()->text().toStdString(), T("FicOptimPourLesClasses"));
    EXPECT_FALSE(fiche->BtnReprendre()->isEnabled());
    EXPECT_TRUE(fiche->RBtProf()->Checked());

    fiche->Lancer(false);
    EXPECT_EQ(TrousDuProf(), 0u);
    // The three charts stacked in priority order, from the top.
    const QImage image = Capturer(*fiche, QStringLiteral("FicOptim"));
    EXPECT_EQ(image.size(), fiche->size());
    EXPECT_LT(fiche->Graphe(0)->y(), fiche->Graphe(1)->y());
    EXPECT_LT(fiche->Graphe(1)->y(), fiche->Graphe(2)->y());
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_TRUE(fiche->BtnLancer()->isEnabled());
    EXPECT_TRUE(fiche->BtnFermer()->isEnabled());
    EXPECT_FALSE(fiche->BtnInterrompre()->isEnabled());
    EXPECT_FALSE(fiche->LabelPasse()->text().isEmpty());
    // Level 1 went deeper: the run can be resumed at its next pass.
    EXPECT_TRUE(fiche->BtnReprendre()->isEnabled());
    const uint32_t passes = ContextePlacement().Niveaux.get()->PassesFaites(1);
    EXPECT_EQ(fiche->BtnReprendre()->Caption().toStdString(),
              TraduireCleFormat("FicOptimReprendreOptimisation", {int(passes + 1)}));
    // The classes' genre gives the window back with the other controlled genre.
    fiche->RBtClasse()->Cliquer();
    EXPECT_FALSE(ContextePlacement().Resolution.OptimiserProfesseurs);
    EXPECT_EQ(fiche->LabelControle()->text().toStdString(), T("FicOptimPourLesProfesseurs"));
    fiche->hide();
    EXPECT_FALSE(ContextePlacement().Resolution.MesureOptimisation);
    // Hidden, it waits for its release; the command frees it before showing it again.
    LibererFicheOptimisation();
    EXPECT_EQ(FicheOptimisation(), nullptr);
}

TEST_F(FicOptimTest, AStopAsksFirstRefusesToCloseWhileRunningAndAddsAPoint)
{
    // The main window shown: a run lets the interface process its events.
    Installer(CrochetsDeLaPompeMessages().Pompe, [] { QCoreApplication::processEvents(); });
    MessagesEnregistres messages(ResultatMessage::Oui);
    AfficherFicheOptimisation();
    TFicheOptimisation* fiche = FicheOptimisation();
    ASSERT_NE(fiche, nullptr);
    bool fermee = true, interrompreActif = false;
    QTimer::singleShot(0, fiche, [&] {
        interrompreActif = fiche->BtnInterrompre()->isEnabled();
        fiche->close();
        fermee = !fiche->isVisible();
        fiche->Interrompre();
    });
    fiche->Lancer(false);
    EXPECT_TRUE(interrompreActif);
    EXPECT_FALSE(fermee);
    EXPECT_TRUE(messages.Contient(T("FicOptimVVInterrompreRecherche")));
    EXPECT_TRUE(ContextePlacement().Calcul.CalculInterrompu);
    EXPECT_FALSE(fiche->EnCours());
    for (uint8_t k = 0; k < 3; ++k)
        EXPECT_EQ(fiche->Graphe(k)->ListeCoordonnee().size(), 2) << int(k);
    // The course being tried when the stop came is back: both stay placed.
    EXPECT_TRUE(CoursEstPlace(Lire(a)));
    EXPECT_TRUE(CoursEstPlace(Lire(b)));
}

TEST_F(FicOptimTest, TheTimerShowsTheTimeEachMinuteAndAsksASaveEachHalfHour)
{
    AfficherFicheOptimisation();
    TFicheOptimisation* fiche = FicheOptimisation();
    ASSERT_NE(fiche, nullptr);
    for (int i = 0; i < 30 * 12; ++i)
        fiche->ActualiserSurTimer();
    EXPECT_EQ(fiche->LabelTemps()->text().toStdString(), "12" + T("FicOptimMinuteMin"));
    // Not running: no save is asked.
    for (int i = 0; i < 30 * 53; ++i)
        fiche->ActualiserSurTimer();
    EXPECT_EQ(fiche->LabelTemps()->text().toStdString(), "1" + T("FicoptimHeureMin") + "05" + T("FicOptimMinuteMin"));
    EXPECT_FALSE(ContextePlacement().Recherche.SauvegardeDue);
    // A point every five minutes: 65 minutes, 13 points after the reference.
    EXPECT_EQ(fiche->Graphe(0)->ListeCoordonnee().size(), 14);
}

TEST_F(FicOptimTest, ChartsFollowThePrioritiesTheSpreadOptionAndTheLossTyped)
{
    MessagesEnregistres messages;
    AfficherFicheOptimisation();
    TFicheOptimisation* fiche = FicheOptimisation();
    ASSERT_NE(fiche, nullptr);
    // Isolated courses dropped on free half-days: they swap, the isolated courses' chart goes on top.
    fiche->EchangerCriteres(CritereOptimisation::CoursIsoles, CritereOptimisation::DemiJourneesLibres);
    EXPECT_EQ(ContextePlacement().Fenetres.Optimisation.OrdrePriorites, (std::array<uint8_t, 3>{2, 1, 0}));
    EXPECT_LT(fiche->Graphe(2)->y(), fiche->Graphe(1)->y());
    EXPECT_LT(fiche->Graphe(1)->y(), fiche->Graphe(0)->y());
    // Spreading the courses hides the free half-days' chart; the run then puts that criterion first.
    fiche->CheckBoxEtalerCours()->Cliquer();
    EXPECT_TRUE(InfosBase().EtalerCours);
    EXPECT_FALSE(fiche->Graphe(0)->isVisible());
    EXPECT_TRUE(fiche->Graphe(1)->isVisible());
    fiche->Lancer(false);
    EXPECT_EQ(ContextePlacement().Fenetres.Optimisation.OrdrePriorites, (std::array<uint8_t, 3>{0, 2, 1}));
    // The tolerated loss: a negative value is 0, text is refused with a message.
    fiche->EditQualite()->setText(QStringLiteral("-5"));
    fiche->EditQualiteChange();
    EXPECT_EQ(ContextePlacement().Resolution.PerteQualiteToleree, 0);
    fiche->EditQualite()->setText(QStringLiteral("12"));
    fiche->EditQualiteChange();
    EXPECT_EQ(ContextePlacement().Resolution.PerteQualiteToleree, 12);
    fiche->EditQualite()->setText(QStringLiteral("douze"));
    fiche->EditQualiteChange();
    EXPECT_TRUE(messages.Contient(T("FicOptimErreurSaisieNumerique")));
    EXPECT_EQ(ContextePlacement().Resolution.PerteQualiteToleree, 12);
}

TEST_F(FicOptimTest, TheCriteriaWindowOptimisesTheShownResourceAloneAndKeepsTheExtraction)
{
    Modifier(c1, [](TCours& c) { c.EstExtrait = 1; });
    Modifier(b, [](TCours& c) { c.EstExtrait = 0; });
    EXPECT_EQ(NomCourtRessource("OPTIMISATION DES EMPLOIS DU TEMPS"), "OPTIMISATION DES EMPLOI…");
    EXPECT_EQ(NomCourtRessource("DURAND"), "DURAND");
    TFicheMinOptimisation fiche(GenreRessource::Professeur, prof);
    fiche.show();
    EXPECT_EQ(FicheMinOptimisation(), &fiche);
    EXPECT_EQ(fiche.PanelTitre2()->text().toStdString(), "OPTIMISATION DES EMPLOI…");
    EXPECT_EQ(fiche.LabelPourRessource()->text().toStdString(), T("FicMinOpClasses"));
    // The resource's courses enter the extraction when the window shows.
    EXPECT_EQ(Lire(b).EstExtrait, 1);
    // Choosing gaps first swaps them with the free half-days: the three stay a permutation.
    fiche.ComboPriorite(0)->setCurrentIndex(CritereOptimisation::Trous);
    fiche.ComboPrioriteChange(0);
    EXPECT_EQ(ContextePlacement().Fenetres.Optimisation.OrdrePriorites, (std::array<uint8_t, 3>{1, 0, 2}));
    EXPECT_EQ(fiche.ComboPriorite(1)->currentIndex(), CritereOptimisation::DemiJourneesLibres);
    fiche.Optimiser();
    EXPECT_EQ(TrousDuProf(), 0u);
    EXPECT_EQ(Capturer(fiche, QStringLiteral("FicMinOp")).size(), fiche.size());
    // A criteria-window run: level 4, which is never resumed.
    EXPECT_GT(ContextePlacement().Niveaux.get()->PassesFaites(4), 0u);
    EXPECT_FALSE(ContextePlacement().Niveaux.get()->Reprenable(4));
    EXPECT_EQ(ContextePlacement().Niveaux.get()->PassesFaites(1), 0u);
    // The other extracted course is extracted again, the school's course c1 was not moved.
    EXPECT_EQ(Lire(c1).EstExtrait, 1);
    EXPECT_EQ(Lire(c1).Place, 2u);
    EXPECT_FALSE(fiche.BtnOptimiser()->isEnabled());
    fiche.Fermer();
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_EQ(FicheMinOptimisation(), nullptr);
}

} // namespace
} // namespace vok::test
