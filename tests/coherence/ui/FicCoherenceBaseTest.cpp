// The coherence wizard's window over the placement school, offscreen. Teachers, classes and rooms are
// mostly scripted resources (the round and the checks are tested in tests/coherence/): each step fails as
// told, so that the window's buttons, texts and colours can be followed through a run. One run goes through
// the real checks, changed in the values window as the user would.

#include "coherence/AnalyseurCoherence.h"
#include "coherence/VerificationScriptee.h"
#include "coherence/ui/FenetresCoherence.h"
#include "coherence/ui/FicCoherenceBase.h"
#include "controls/panels/QxHtmlLite.h"
#include "controls/base/QxLabel.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/panels/QxSkinEtapes.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/CadreTables.h"
#include "coherence/ui/FicCoherenceVariable.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "shell/TableDesCommandes.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <memory>

namespace test_fic_coherence_base {

using namespace test_verif_script;
using vok::test::EcolePlacement;

constexpr uint8_t SansCours = 1, SansCroisee = 4, SansMatieres = 8;

class FicCoherenceBaseTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TFormCoherenceBase::OublierMemoire();
        fiche = Ouvrir();
    }
    void TearDown() override
    {
        fiche.reset();
        TFormCoherenceBase::OublierMemoire();
        EcolePlacement::TearDown();
    }
    std::unique_ptr<TFormCoherenceBase> Ouvrir()
    {
        auto f = std::make_unique<TFormCoherenceBase>(nullptr, Slot);
        f->Analyseur().Acces().Verificateur()->FixerFabriqueRessources(
            [this](TVerificateur& v, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
                return new RessourceScriptee(v, genre, numero, scripts[genre]);
            });
        f->show();
        // The title band takes its height once shown.
        QApplication::processEvents();
        return f;
    }
    // Leaves only the occupation step checked, as the user would in the steps list.
    void OccupationSeule()
    {
        for (int32_t i : {0, 2, 3})
            fiche->SkinEtapes->CocherEtape(i, false);
    }
    QString Etape() const { return fiche->HtmlLiteEtape->toPlainText(); }
    QColor CouleurStatut() const { return fiche->LabelStatut->palette().color(QPalette::WindowText); }

    Script scripts[5];
    std::unique_ptr<TFormCoherenceBase> fiche;
};

TEST_F(FicCoherenceBaseTest, OpensOnTheStepsAloneAndUnfoldsInsideTheWorkAreaAtTheFirstClick)
{
    EXPECT_EQ(fiche->Caption(), QStringLiteral("Analyseur de contraintes"));
    EXPECT_TRUE(Etape().startsWith(QStringLiteral("Vérification de la cohérence de la base")));
    EXPECT_EQ(fiche->SkinButtonSuite->Caption(), QStringLiteral("Lancer la vérification"));
    EXPECT_EQ(fiche->SkinButtonFermer->Caption(), QStringLiteral("Quitter"));
    EXPECT_FALSE(fiche->PanelWizard->isVisible());
    EXPECT_FALSE(fiche->SkinGauge->isVisible());
    EXPECT_FALSE(fiche->SkinButtonExtraire->isVisible());
    const int32_t replie = fiche->height();

    // Placed partly off the screen, the first click brings it back whole into the work area.
    const QRect zone = fiche->screen()->availableGeometry();
    fiche->move(zone.right() - 100, zone.bottom() - 50);
    for (int32_t i = 0; i < 4; ++i)
        fiche->SkinEtapes->CocherEtape(i, false);
    fiche->SkinButtonSuiteClick();
    EXPECT_GT(fiche->height(), replie);
    EXPECT_EQ(fiche->minimumHeight(), fiche->height()) << "la hauteur complète";
    EXPECT_GT(fiche->width(), 700);
    EXPECT_TRUE(zone.contains(fiche->frameGeometry())) << "fenêtre hors de la zone de travail";
    // With every step unchecked the round ends at once.
    EXPECT_TRUE(Etape().contains(QStringLiteral("Parmi les vérifications cochées, aucune incohérence n'a été détectée.")));
    EXPECT_EQ(fiche->SkinButtonSuite->Caption(), QStringLiteral("Relancer la vérification"));

    // A size the user gives is kept for the next opening of the same run.
    fiche->resize(fiche->width() - 40, fiche->height() + 30);
    const QSize taille = fiche->size();
    fiche->close();
    EXPECT_EQ(QSize(TFormCoherenceBase::DerniereLargeur, TFormCoherenceBase::DerniereHauteur), taille);
    fiche = Ouvrir();
    fiche->SkinButtonSuiteClick();
    EXPECT_EQ(fiche->size(), taille);
    vok::test::Capturer(*fiche, QStringLiteral("coherence-fin"));
}

TEST_F(FicCoherenceBaseTest, UncheckedStepsComeBackAtTheNextOpeningOfTheSameRunOnly)
{
    fiche->SkinEtapes->CocherEtape(1, false);
    fiche->SkinEtapes->CocherEtape(3, false);
    fiche->close();
    fiche = Ouvrir();
    EXPECT_TRUE(fiche->SkinEtapes->EtapeCochee(0));
    EXPECT_FALSE(fiche->SkinEtapes->EtapeCochee(1));
    EXPECT_TRUE(fiche->SkinEtapes->EtapeCochee(2));
    EXPECT_FALSE(fiche->SkinEtapes->EtapeCochee(3));
    fiche->close();

    // The interface's start-up (a new run of the program) forgets them; the shell's start-up entered the menu
    // command.
    InscrireFenetresCoherence();
    fiche = Ouvrir();
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_TRUE(fiche->SkinEtapes->EtapeCochee(i)) << i;
    EXPECT_TRUE(TableDesCommandes().Disponible("CmdNouveauDiagnosticBase"));
}

TEST_F(FicCoherenceBaseTest, AFailureIsShownThenReCheckedAfterEachChange)
{
    OccupationSeule();
    scripts[GProf].Comportements[prof1] = Echoue(K({44, 47}));
    fiche->SkinButtonSuiteClick();
    ASSERT_NE(fiche->Analyseur().EchecCourant(), nullptr);
    EXPECT_TRUE(fiche->PanelWizard->isVisible());
    EXPECT_TRUE(Etape().contains(QStringLiteral("des professeurs")));
    EXPECT_EQ(fiche->SkinButtonSuite->Caption(), QStringLiteral("Ignorer et continuer la vérification"));
    EXPECT_TRUE(fiche->SkinButtonExtraire->isVisible());
    EXPECT_TRUE(fiche->SkinButtonExtraire->isEnabled());
    EXPECT_EQ(fiche->SkinButtonExtraire->Caption(), QStringLiteral("Extraire le professeur et les cours"));
    EXPECT_TRUE(fiche->SkinButtonReverifier->isEnabled());
    EXPECT_FALSE(fiche->LabelProbleme->Caption().isEmpty());
    EXPECT_TRUE(fiche->HtmlLiteDetail->toPlainText().contains(QStringLiteral("MARTIN")));
    EXPECT_FALSE(fiche->SkinMemoSuggestion->toPlainText().isEmpty());
    vok::test::Capturer(*fiche, QStringLiteral("coherence-echec"));

    struct Cas {
        TypeDiagnostics types;
        bool echoue;
        const char* statut;
        QColor couleur;
    };
    const Cas cas[] = {
        {K({44, 47}), true, "  Le problème subsiste.", Qt::black},
        // Occupation alone: a narrower problem that remains.
        {K({47}), true, "  Le problème a été aggravé.", Qt::red},
        {{}, false, "  Le problème a été résolu", QColor(0, 0x80, 0)},
    };
    for (const Cas& c : cas) {
        scripts[GProf].Comportements.clear();
        if (c.echoue)
            scripts[GProf].Comportements[prof1] = Echoue(c.types);
        fiche->SkinButtonReverifierClick();
        EXPECT_EQ(fiche->LabelStatut->Caption(), QString::fromUtf8(c.statut));
        EXPECT_EQ(CouleurStatut(), c.couleur) << c.statut;
        EXPECT_TRUE(fiche->PanelWizard->isEnabled());
        EXPECT_TRUE(fiche->PanelBottomBoutons->isEnabled());
    }
    EXPECT_EQ(fiche->LabelProbleme->Caption(), QStringLiteral("Le problème a été résolu"));
    EXPECT_EQ(fiche->SkinButtonSuite->Caption(), QStringLiteral("Poursuivre la vérification"));

    fiche->SkinButtonSuiteClick();
    EXPECT_EQ(fiche->Analyseur().Etape(), EtapeCoherence::Fin);
    EXPECT_FALSE(fiche->PanelWizard->isVisible());
    EXPECT_TRUE(Etape().contains(QStringLiteral("toutes les incohérences détectées ont été corrigées")));
}

TEST_F(FicCoherenceBaseTest, TheRealCheckSeesEachChangeOfTheValuesWindow)
{
    // Mornings and afternoons of 4 places. MARTIN may work one morning and two afternoons, one place a day
    // at most: the occupation of the teachers fails.
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 4;
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof1, 1));
    ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseur(prof1, 1));
    ASSERT_TRUE(ModifierMaxApresMidisTravaillesProfesseur(prof1, 2));
    fiche = std::make_unique<TFormCoherenceBase>(nullptr, Slot);
    fiche->show();
    QApplication::processEvents();
    OccupationSeule();
    fiche->SkinButtonSuiteClick();
    ASSERT_NE(fiche->Analyseur().EchecCourant(), nullptr);
    EXPECT_TRUE(fiche->HtmlLiteDetail->toPlainText().contains(QStringLiteral("MARTIN")));
    ASSERT_NE(fiche->Variables(), nullptr);
    TFormCoherenceVariable& v = *fiche->Variables();
    ASSERT_TRUE(v.SkinGroupBoxDJT->isVisible());

    // The worked half-days combos: item 0 no limit, item i the value i - 1.
    struct Cas {
        const char* quoi;
        TQxbsSkinComboBox* combo;
        int32_t element;
        const char* statut;
        QColor couleur;
    };
    const Cas cas[] = {
        {"un après-midi", v.SkinComboBoxDJTs[0], 2, "  Le problème subsiste.", Qt::black},
        // The day maximum no longer needed for the failure: a worse problem.
        {"aucun après-midi", v.SkinComboBoxDJTs[0], 1, "  Le problème a été aggravé.", Qt::red},
        {"aucun matin non plus", v.SkinComboBoxDJTm[0], 1, "  Le problème subsiste.", Qt::black},
        // Only the mornings are still limited.
        {"les après-midi sans limite", v.SkinComboBoxDJTs[0], 0, "  Le problème a été résolu", QColor(0, 0x80, 0)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.combo->setCurrentIndex(c.element);
        fiche->SkinButtonReverifierClick();
        EXPECT_EQ(fiche->LabelStatut->Caption(), QString::fromUtf8(c.statut));
        EXPECT_EQ(CouleurStatut(), c.couleur);
        if (c.couleur == QColor(Qt::red))
            vok::test::Capturer(*fiche, QStringLiteral("coherence-aggrave"));
    }
    EXPECT_EQ(fiche->SkinButtonSuite->Caption(), QStringLiteral("Poursuivre la vérification"));
}

TEST_F(FicCoherenceBaseTest, InterruptingEndsIncompleteAndTheWindowStaysOpenWhileAStepRuns)
{
    OccupationSeule();
    bool fermee = true;
    QString bouton;
    // While the first step runs the window pumps its messages: the user tries to close it, then interrupts.
    QTimer::singleShot(0, fiche.get(), [&] {
        bouton = fiche->SkinButtonSuite->Caption();
        fermee = fiche->close();
        EXPECT_FALSE(fiche->SkinButtonFermer->isEnabled());
        fiche->SkinButtonSuiteClick();
        EXPECT_FALSE(fiche->SkinButtonSuite->isEnabled());
    });
    fiche->SkinButtonSuiteClick();
    EXPECT_EQ(bouton, QStringLiteral("Interrompre"));
    EXPECT_FALSE(fermee);
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_EQ(fiche->Analyseur().Etape(), EtapeCoherence::Fin);
    EXPECT_TRUE(Etape().startsWith(QStringLiteral("Vérification incomplète")));
    EXPECT_TRUE(Etape().contains(QStringLiteral("Interruption par l'utilisateur.")));
    EXPECT_TRUE(fiche->SkinButtonSuite->isEnabled());
    EXPECT_TRUE(fiche->SkinButtonFermer->isEnabled());
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_TRUE(fiche->close());
}

TEST_F(FicCoherenceBaseTest, ACheckThatBreaksDownIsNeverShownAsFindingNothing)
{
    OccupationSeule();
    scripts[GClasse].Comportements[classe1].Leve = Comportement::Exception;
    fiche->SkinButtonSuiteClick();
    EXPECT_TRUE(Etape().startsWith(QStringLiteral("Vérification incomplète")));
    EXPECT_TRUE(Etape().contains(QStringLiteral("Panne simulée")));
    EXPECT_FALSE(Etape().contains(QStringLiteral("Aucune incohérence")));

    // The same breakdown during a re-check is said in the status, in red.
    scripts[GClasse].Comportements.clear();
    scripts[GProf].Comportements[prof1] = Echoue(K({47}));
    fiche->SkinButtonSuiteClick();
    ASSERT_NE(fiche->Analyseur().EchecCourant(), nullptr);
    scripts[GProf].Comportements[prof1].Leve = Comportement::Exception;
    fiche->SkinButtonReverifierClick();
    EXPECT_TRUE(fiche->LabelStatut->Caption().contains(QStringLiteral("Vérification incomplète : Panne simulée")));
    EXPECT_EQ(CouleurStatut(), QColor(Qt::red));
    EXPECT_NE(fiche->LabelProbleme->Caption(), QStringLiteral("Le problème a été résolu"));
}

TEST_F(FicCoherenceBaseTest, ExtractMarksWhatTheFailureConcernsTellsTheListsAndCloses)
{
    OccupationSeule();
    scripts[GProf].Comportements[prof1] = Echoue(K({47}));
    fiche->SkinButtonSuiteClick();
    ASSERT_NE(fiche->Analyseur().EchecCourant(), nullptr);
    uint32_t actualisations = 0;
    {
        // Counts the refreshes and still runs the real one.
        auto reelle = cadre::CrochetsDuCadreTables().ActualiserAffichages;
        TInstallationCrochet compter(cadre::CrochetsDuCadreTables().ActualiserAffichages, [&](uint32_t quoi) {
            ++actualisations;
            if (reelle)
                reelle(quoi);
        });
        fiche->SkinButtonExtraireClick();
    }
    EXPECT_FALSE(fiche->isVisible());
    EXPECT_TRUE(RessourceExtraite(GProf, prof1));
    EXPECT_FALSE(RessourceExtraite(GProf, prof2));
    EXPECT_EQ(actualisations, 1u);
}

} // namespace test_fic_coherence_base
