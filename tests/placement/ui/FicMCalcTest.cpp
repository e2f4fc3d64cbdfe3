#include "controls/buttons/QxSkinBouton.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/BaseCourante.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Octets.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/results/WinBoucl.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/FichierResultats.h"
#include "placement/results/WinResul.h"
#include "placement/results/MultiCalcul.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicResCa.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "support/DossierTemporaire.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <string>

namespace vok::test {
namespace {

namespace fs = std::filesystem;

// A 32-bit word of the result file, or all ones past its end.
uint32_t MotDuFichier(const std::string& s, size_t at)
{
    return s.size() < at + 4 ? 0xFFFFFFFF : octets::GetU32(reinterpret_cast<const uint8_t*>(s.data()) + at);
}

// The school open as the main base, saved, the criteria at their standard ranges, and the window opened
// by the main menu's command.
class FicMCalcTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        InitialiserMultiCalcul(ContextePlacement());
        ReglerCriteresStandard(ContextePlacement());
        Installer(ToutesBasesModifiees, false);
        TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
        repertoireAvant = entree.Repertoire();
        nomAvant = entree.NomFichier();
        entree.SetRepertoire(dossier.Chemin().string());
        entree.SetNomFichier("College.vok");
        entree.SetModifie(false);
    }
    void TearDown() override
    {
        if (TFicheMultiCalcul* f = FicheMultiCalcul()) {
            RetirerFicheFlottante(f);
            delete f;
        }
        TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
        entree.SetRepertoire(repertoireAvant);
        entree.SetNomFichier(nomAvant);
        InitialiserMultiCalcul(ContextePlacement());
        InitialiserFichierResultats(ContextePlacement());
        ContextePlacement().CritereCoursImpairManuel = false;
        EcoleCalcul::TearDown();
    }
    TFicheMultiCalcul& Ouvrir()
    {
        AfficherFicheMultiCalcul();
        QCoreApplication::processEvents();
        TFicheMultiCalcul* f = FicheMultiCalcul();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static void Plage(int32_t k, int32_t debut, int32_t fin, int32_t pas)
    {
        TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), k);
        c.Minimum = debut;
        c.Maximum = fin;
        c.Pas = pas;
    }
    static bool Rouge(QLabel* l) { return l->styleSheet().contains("FF0000"); }

    DossierTemporaire dossier{"vok-fmcalc"};
    MessagesEnregistres messages;
    std::string repertoireAvant, nomAvant;
};

TEST_F(FicMCalcTest, TheStandardRangesShowTheInformationAndSeventyTwoTimetables)
{
    const int32_t pause = ProfondeurPauseSauvegarde();
    TFicheMultiCalcul& f = Ouvrir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.VueCriteres());
    EXPECT_TRUE(f.PanelInfo()->isVisible());
    EXPECT_FALSE(f.GrilleCriteres()->isVisible());
    EXPECT_EQ(f.LabValTotal()->text(), "72");
    EXPECT_FALSE(Rouge(f.LabValTotal()));
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
    EXPECT_EQ(f.Jauge()->MaxValue(), 72);
    // The result file: the base's name and folder.
    EXPECT_EQ(f.GBFichierResultat()->text(), "College");
    EXPECT_EQ(f.FichierResultats(), dossier / "College.RES");
    EXPECT_EQ(f.CheminRepertoire()->text().toStdString(), dossier.Chemin().string() + "/");
    // The save timers wait while the window shows.
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause + 1);
    // The weights' options: weight 10 superposes, weight 4 leaves half-hour gaps.
    EXPECT_TRUE(f.BoutonSuperposition()->Checked());
    EXPECT_TRUE(f.LaisserDemiHeureStupide()->Checked());
    f.BoutonSuperposition()->SetChecked(false);
    f.LaisserDemiHeureStupide()->SetChecked(false);
    EXPECT_EQ(InfosBase().CriteresPlacement[10], 0);
    EXPECT_EQ(InfosBase().CriteresPlacement[4], 0);
    EXPECT_TRUE(CriteresMultiCalcul(ContextePlacement()).ParametresModifies);
    // Opened again, the window keeps those changes in the base before it counts its own.
    f.BoutonAnnulerClick();
    EXPECT_FALSE(f.isVisible());
    TFicheMultiCalcul& g = Ouvrir();
    EXPECT_TRUE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    EXPECT_FALSE(CriteresMultiCalcul(ContextePlacement()).ParametresModifies);
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);

    g.BtnDefaultClick();
    EXPECT_TRUE(g.VueCriteres());
    EXPECT_TRUE(g.GrilleCriteres()->isVisible());
    EXPECT_EQ(g.BtnDefault()->Caption(), QString::fromStdString(TraduireCle("FicMCalcValeursStandard")));
    // Rows: criteria 1, 2, 3, 5, 6, 7 and 9.
    EXPECT_EQ(g.TexteCellule("Nom", 1), TraduireCle("WinBouclFavoriserDemijourneeslibres"));
    EXPECT_EQ(g.TexteCellule("Debut", 1), "30");
    EXPECT_EQ(g.TexteCellule("Fin", 1), "300");
    EXPECT_EQ(g.TexteCellule("Total", 1), "6");
    EXPECT_EQ(g.TexteCellule("Total", 2), "12");
    EXPECT_EQ(g.TexteCellule("Debut", 7), "70");
    Capturer(g, "multi-calcul");
    g.RevenirautexteClick();
    EXPECT_FALSE(g.VueCriteres());
    // Closed: hidden, then freed at the next idle pass.
    g.BoutonAnnulerClick();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause);
    LibererFichesFlottantes();
    EXPECT_EQ(FicheMultiCalcul(), nullptr);
}

TEST_F(FicMCalcTest, TheOtherWindowsWaitWhileItShowsAndTheBaseClosingFreesIt)
{
    // Two other windows of the program, one of them already disabled by its own owner.
    QWidget autre, grise;
    autre.show();
    grise.show();
    grise.setEnabled(false);
    TFicheMultiCalcul& f = Ouvrir();
    EXPECT_FALSE(autre.isEnabled());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
    f.BoutonAnnulerClick();
    EXPECT_TRUE(autre.isEnabled());
    // A window disabled before stays so.
    EXPECT_FALSE(grise.isEnabled());

    // The main base closes while the window shows: the workgroups' close notice frees it and the other
    // windows take input again.
    Ouvrir();
    EXPECT_FALSE(autre.isEnabled());
    const auto& liberer = CrochetsDesGroupesDeTravail().LibererFicheMultiCalcul;
    ASSERT_TRUE(static_cast<bool>(liberer));
    liberer();
    EXPECT_EQ(FicheMultiCalcul(), nullptr);
    EXPECT_TRUE(autre.isEnabled());
    // Nothing is left for the idle pass to free twice.
    LibererFichesFlottantes();
    EXPECT_EQ(FicheMultiCalcul(), nullptr);
}

TEST_F(FicMCalcTest, EntriesPullTheOtherBoundAndTheTotalStopsAtFiveHundred)
{
    TFicheMultiCalcul& f = Ouvrir();
    f.BtnDefaultClick();
    // A start above the end pulls the end up; an end below the start pulls the start down.
    f.SaisirCellule(1, 0, "400");
    EXPECT_EQ(f.TexteCellule("Fin", 1), "400");
    f.SaisirCellule(1, 1, "20");
    EXPECT_EQ(f.TexteCellule("Debut", 1), "20");
    // A step of 0 is refused and the step stays.
    f.SaisirCellule(2, 2, "0");
    EXPECT_TRUE(messages.Contient(TraduireCle("FicmcalcPasStrictementPositif")));
    EXPECT_EQ(f.TexteCellule("Pas", 2), "50");
    // 100 x 5 = 500 is allowed; 167 x 3 = 501 is red and cannot run.
    f.SaisirCellule(1, 0, "0");
    f.SaisirCellule(1, 1, "99");
    f.SaisirCellule(1, 2, "1");
    f.SaisirCellule(2, 0, "1");
    f.SaisirCellule(2, 1, "5");
    f.SaisirCellule(2, 2, "1");
    EXPECT_EQ(f.LabValTotal()->text(), "500");
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
    f.SaisirCellule(1, 1, "166");
    f.SaisirCellule(2, 1, "3");
    EXPECT_EQ(f.LabValTotal()->text(), "501");
    EXPECT_TRUE(Rouge(f.LabValTotal()));
    EXPECT_FALSE(f.BoutonLancerCalcul()->isEnabled());
    EXPECT_EQ(f.Jauge()->MaxValue(), 500);
    // The standard values come back.
    f.BtnDefaultClick();
    EXPECT_EQ(f.LabValTotal()->text(), "72");
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
}

TEST_F(FicMCalcTest, ASeriesRunsFromTheWindowAndAStopKeepsTheFinishedRuns)
{
    Modifier(c1, [](TCours& c) {
        c.Etat = EtatCours::NonPlace;
        c.Place = NONPLACE();
    });
    Plage(1, 30, 130, 50);
    Plage(2, 10, 10, 50);
    TFicheMultiCalcul& f = Ouvrir();
    EXPECT_EQ(f.LabValTotal()->text(), "3");
    // While the series runs the window cannot change its criteria nor close, and its button stops.
    bool vuEnCours = false;
    Installer(CrochetsDeLaPompeMessages().Pompe, [&f, &vuEnCours] {
        if (EtatMultiCalcul(ContextePlacement()).Compteur == 3 && !ContextePlacement().Calcul.DemandeArretCalcul) {
            vuEnCours = f.EnCours() && !f.GrilleCriteres()->isEnabled() && !f.BoutonLancerCalcul()->isEnabled() &&
                        f.BoutonAnnuler()->Caption() == QString::fromStdString(TraduireCle("FicmcalcArreterCalcul")) &&
                        f.Jauge()->Value() == 3;
            f.AfficherTempsRestant("20mn");
            f.reject();
            f.BoutonAnnulerClick();
        }
    });
    messages.ReponseParDefaut = ResultatMessage::Oui;
    f.GBFichierResultat()->setText("serie");
    f.BoutonLancerCalculClick();
    EXPECT_TRUE(vuEnCours);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.EnCours());
    // The stop confirmed emptied the remaining time; the window is back to idle.
    EXPECT_TRUE(f.TempsEstime()->text().isEmpty());
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
    EXPECT_TRUE(f.GrilleCriteres()->isEnabled());
    EXPECT_EQ(f.BoutonAnnuler()->Caption(), QString::fromStdString(TraduireCle("FicmcalcFermer")));
    // The two finished runs stay on the gauge; a stopped series is not told as ended.
    EXPECT_EQ(f.Jauge()->Value(), 2);
    EXPECT_FALSE(messages.Contient(TraduireCle("WinBouclCalcultermine")));
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 1).Valeur, 0);
    const std::string octets = LireFichier(dossier / "serie.RES");
    EXPECT_EQ(MotDuFichier(octets, 16), 2u);
    EXPECT_EQ(octets.size(), 432u + 2 * 88);
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
}

TEST_F(FicMCalcTest, ASeriesShowsTheTimeLeftAfterEachRun)
{
    Modifier(c1, [](TCours& c) {
        c.Etat = EtatCours::NonPlace;
        c.Place = NONPLACE();
    });
    Plage(1, 30, 130, 50);
    Plage(2, 10, 10, 50);
    TFicheMultiCalcul& f = Ouvrir();
    // Each run takes twenty minutes of the clock: 40 then 20 minutes left, nothing after the last. Seen,
    // with the gauge, as each run starts.
    uint64_t horloge = 1000;
    Installer(CompteurTicks(), std::function<uint64_t()>([&horloge] { return horloge; }));
    std::vector<std::string> vus;
    Installer(CrochetsDeLaPompeMessages().Pompe, [&] {
        const uint64_t fin = 1000 + uint64_t(EtatMultiCalcul(ContextePlacement()).Compteur) * 20 * 60000;
        if (horloge != fin) {
            vus.push_back(f.TempsEstime()->text().toStdString() + "|" + std::to_string(f.Jauge()->Value()));
            horloge = fin;
        }
    });
    messages.ReponseParDefaut = ResultatMessage::Oui;
    f.GBFichierResultat()->setText("temps");
    f.BoutonLancerCalculClick();
    const std::string libelle = "  " + TraduireCle("FicmcalcTempsRestant") + " ";
    EXPECT_EQ(vus, (std::vector<std::string>{"|1", libelle + "40mn|2", libelle + "20mn|3"}));
    // Emptied once the series is over.
    EXPECT_TRUE(f.TempsEstime()->text().isEmpty());
    EXPECT_EQ(MotDuFichier(LireFichier(dossier / "temps.RES"), 16), 3u);
    // The end is told as an information, and the gauge keeps the three runs.
    ASSERT_FALSE(messages.Recus.empty());
    EXPECT_EQ(messages.Recus.back().Texte, TraduireCle("WinBouclCalcultermine"));
    EXPECT_EQ(messages.Recus.back().Genre, 3);
    EXPECT_EQ(messages.Recus.back().Boutons, BoutonsMessage::OK);
    EXPECT_EQ(f.Jauge()->Value(), 3);
    // The results window shows the three runs, their base and their file.
    f.BoutonAnnulerClick();
    TFicheResultatCalcul resultats;
    resultats.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(resultats.GrilleResultats()->RowCount() - 1, 3);
    EXPECT_EQ(resultats.EditNomFicRes()->text(), "temps.RES");
    EXPECT_TRUE(resultats.LabelNomFicBaseVok()->text().endsWith(
        QString::fromStdString((dossier / "College.vok").string())));
    resultats.hide();
}

TEST_F(FicMCalcTest, WithoutAnExtractedCourseToPlaceNoSeriesStarts)
{
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
        Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
    Plage(1, 30, 30, 50);
    Plage(2, 10, 10, 50);
    TFicheMultiCalcul& f = Ouvrir();
    f.GBFichierResultat()->setText("rien");
    f.BoutonLancerCalculClick();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinCalcuAucunCoursAPlacer"));
    EXPECT_EQ(messages.Recus[0].Genre, 3);
    EXPECT_FALSE(fs::exists(dossier / "rien.RES"));
    EXPECT_FALSE(f.EnCours());
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
    EXPECT_EQ(f.Jauge()->Value(), 0);
}

TEST_F(FicMCalcTest, ClosingTheWindowLeavesTheWorkgroupsTabStripAsItWas)
{
    FenetreBandeOnglets fenetre;
    const auto avant = fenetre.Relever();
    ASSERT_NE(avant.Courant, nullptr);
    TFicheMultiCalcul& f = Ouvrir();
    EXPECT_FALSE(fenetre.Fenetre().isEnabled());
    EXPECT_EQ(fenetre.Relever().Courant, avant.Courant);
    f.BoutonAnnulerClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetre.Fenetre().isEnabled());
    EXPECT_EQ(fenetre.Relever(), avant);
    // Freed as the idle pass does, before the window that was active when it opened, its owner.
    LibererFichesFlottantes();
    EXPECT_EQ(FicheMultiCalcul(), nullptr);
}

TEST_F(FicMCalcTest, AForbiddenNameRunsNothingAndTheWindowStaysIdle)
{
    Plage(1, 30, 30, 50);
    Plage(2, 10, 10, 50);
    TFicheMultiCalcul& f = Ouvrir();
    f.GBFichierResultat()->setText("../x");
    f.BoutonLancerCalculClick();
    EXPECT_TRUE(messages.Contient(TraduireCle("FicMCalcPasCeCaractere")));
    EXPECT_FALSE(f.EnCours());
    EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
    EXPECT_FALSE(fs::exists(dossier / "x.RES"));
    // A file chosen in the dialog gives its folder and name.
    fs::create_directories(dossier / "res");
    f.ChoisirFichier(dossier / "res" / "essai.RES");
    EXPECT_EQ(f.GBFichierResultat()->text(), "essai");
    EXPECT_EQ(f.CheminRepertoire()->text().toStdString(), (dossier / "res").string() + "/");
    EXPECT_EQ(f.FichierResultats(), dossier / "res" / "essai.RES");
}

} // namespace
} // namespace vok::test
