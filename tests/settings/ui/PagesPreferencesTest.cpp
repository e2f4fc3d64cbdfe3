/*
 * Drives the preference, backup, resource and placement pages by clicks, typed text or direct
 * handler calls, then reads the outcome in the user preferences, the base record and the base's
 * modified flag. The pages come from the parameters window's own factory, and the fixture gives
 * the preferences known starting values. OublierModification is called between steps so that the
 * next BaseModifiee speaks for the latest action. Consultation mode and replaced hooks exercise
 * the refusals. The path shortening rule is tested apart, without a page, and the last test opens
 * the real modal window on one tab after another.
 */
#include "settings/ui/PagesPreferences.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/time/VCLTimer.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParamPrefGenerales.h"
#include "settings/ui/FicParametrePreferencesPlacement.h"
#include "settings/ui/FicParametrePreferencesRessources.h"
#include "settings/ui/FicParametreRencontre.h"
#include "settings/ui/FicParametreSauvegarde.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FrameParametrePreferencesHTML.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/ui/GrilleDeJournee.h"
#include "support/DossierTemporaire.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>

namespace {

using namespace vok::test::journee;
using vok::test::GardeValeur;
using vok::test::RepondreAuxModales;

// An in-place entry open elsewhere, as the pages' tests see it (registered once for the program).
bool EntreeAilleursOuverte = false;
// Counts the entries closed through the registered callback; the fixture starts it at 0 for each
// test.
int EntreesTerminees = 0;

// The callbacks stay registered after a fixture is gone, so they use the two variables above and
// never a fixture member.
void InscrireEntreeAilleurs()
{
    // The static's initialiser runs on the first call only, so building a fixture per test does
    // not pile up callbacks.
    static const bool inscrit = [] {
        InscrireTestEntreeEnCours([] { return EntreeAilleursOuverte; });
        InscrireFinEntreeEnCours([](bool) {
            // With nothing open it reports false and leaves the count alone, so the count holds
            // real closings only.
            if (!EntreeAilleursOuverte)
                return false;
            EntreeAilleursOuverte = false;
            ++EntreesTerminees;
            return true;
        });
        return true;
    }();
    (void)inscrit;
}

// The second value given to a guard is the state the tests start from, and their expectations rely
// on it: a first click on a check that starts true must read false. The environment is declared
// first and so destroyed last, which clears the modified flag after the preferences are back.
class PagesPreferencesTest : public ::testing::Test {
protected:
    EnvironnementPage environnement;
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    GardeValeur<bool> confirmations{p.AfficherConfirmations, true};
    GardeValeur<bool> nomBase{p.ImprimerNomBase, false};
    GardeValeur<bool> repartition{p.AfficherOngletRepartition, false};
    GardeValeur<uint8_t> nomParties{p.AffichageNomParties, 1};
    GardeValeur<bool> groupesGEP{p.NommerGroupesCommeGEP, false};
    GardeValeur<bool> pasDeposer{p.NePasDepositionnerCoursVerrouilles, true};
    GardeValeur<bool> deplacer{p.DeplacerCoursVerrouilles, false};
    GardeValeur<uint8_t> etatPoses{p.EtatCoursPosesALaMain, 1};
    GardeValeur<bool> genants{p.NePasAnnulerCoursGenants, false};
    GardeValeur<bool> pasDeposerR{p.NePasDepositionnerRencontresVerrouillees, true};
    GardeValeur<bool> deplacerR{p.DeplacerRencontresVerrouillees, false};
    GardeValeur<uint8_t> etatR{p.EtatRencontresPoseesALaMain, 3};
    GardeValeur<int> terminees{EntreesTerminees, 0};
    // The duration unit is reached through functions, so no value guard can hold it: it is read
    // here and put back in the destructor.
    bool minutes = SaisieDureesEnMinutes();

    PagesPreferencesTest()
    {
        InscrireEntreeAilleurs();
        OublierModification();
    }
    ~PagesPreferencesTest() override
    {
        EntreeAilleursOuverte = false;
        ModifierSaisieDureesEnMinutes(minutes);
    }

    // The page the parameters window's factory makes for the class.
    template <typename T> std::unique_ptr<T> Page(const char* classe)
    {
        // Made without a parent, so the returned pointer is the page's sole owner.
        QWidget* page = CreerPageParametre(classe, nullptr);
        auto* typee = dynamic_cast<T*>(page);
        EXPECT_NE(typee, nullptr) << classe;
        // EXPECT does not leave the function: a page of another class is freed here and the caller
        // gets a null pointer.
        if (typee == nullptr)
            delete page;
        return std::unique_ptr<T>(typee);
    }
    // Writes the mode directly; the guard in EnvironnementPage puts it back after the test.
    static void Consultation() { ModeProgramme = ModesProgramme::Consultation; }
};

// ---- general page

TEST_F(PagesPreferencesTest, GeneralConfirmationsDurationsAndPrintedBaseName)
{
    auto page = Page<TFicheParamPrefGenerales>("TFicheParamPrefGenerales");
    page->CheckOptionConfirmer->Cliquer();
    EXPECT_FALSE(p.AfficherConfirmations);
    page->CheckOptionConfirmer->Cliquer();
    EXPECT_TRUE(p.AfficherConfirmations);

    ModifierSaisieDureesEnMinutes(true);
    page->RadioButtonCentiemes->Cliquer();
    EXPECT_FALSE(SaisieDureesEnMinutes());
    // Durations are fractions of a day: 0.5 / 24 is half an hour, written "0,50" in hundredths and
    // "0h30" in minutes.
    EXPECT_EQ(TOutilDuree::DureeEnChaine(AffecterDuree(0.5 / 24)), "0,50");
    page->RadioButtonMinutes->Cliquer();
    EXPECT_TRUE(SaisieDureesEnMinutes());
    EXPECT_EQ(TOutilDuree::DureeEnChaine(AffecterDuree(0.5 / 24)), "0h30");

    // A preference: written with the next save, the base not marked for it.
    EXPECT_FALSE(BaseModifiee());
    page->CheckImprimerNomBase->Cliquer();
    EXPECT_TRUE(p.ImprimerNomBase);
    EXPECT_FALSE(BaseModifiee());

    // Also a user preference, yet changing it marks the base, unlike the printed base name just
    // above.
    page->CheckBoxAfficherRepartition->Cliquer();
    EXPECT_TRUE(p.AfficherOngletRepartition);
    EXPECT_TRUE(BaseModifiee());
}

TEST_F(PagesPreferencesTest, GeneralWeekNamesKeepTenCharactersAndCloseAnEntryOpenElsewhere)
{
    InfosBase().NomSemaineQ1 = "A";
    InfosBase().NomSemaineQ2 = "B";
    auto page = Page<TFicheParamPrefGenerales>("TFicheParamPrefGenerales");
    EXPECT_EQ(page->EditSemaineA->text(), "A");
    page->EditSemaineB->clear();
    // Eleven characters typed one by one: the eleventh, "2", must be dropped, leaving
    // "Quinzaine1".
    QTest::keyClicks(page->EditSemaineB, QStringLiteral("Quinzaine12"));
    EXPECT_EQ(InfosBase().NomSemaineQ2, "Quinzaine1");
    EXPECT_EQ(InfosBase().NomSemaineQ1, "A");
    EXPECT_TRUE(BaseModifiee());

    OublierModification();
    page->EditSemaineA->clear();
    // Raised only after the field is cleared, so that the clearing itself cannot use up the open
    // entry. The single keystroke must then close it once and still write the name.
    EntreeAilleursOuverte = true;
    QTest::keyClicks(page->EditSemaineA, QStringLiteral("S"));
    EXPECT_EQ(EntreesTerminees, 1);
    EXPECT_FALSE(EntreeAilleursOuverte);
    EXPECT_EQ(InfosBase().NomSemaineQ1, "S");
    EXPECT_TRUE(BaseModifiee());
    // Accented names are cut by characters, not bytes.
    page->EditSemaineA->setText(QStringLiteral("ééééééééééé"));
    // Calls the handler directly for week A, which writes NomSemaineQ1. Each "é" takes two bytes
    // in UTF-8, so a cut at ten bytes would keep five letters where ten are expected.
    page->SemaineChange(0);
    EXPECT_EQ(InfosBase().NomSemaineQ1, "éééééééééé");
}

TEST_F(PagesPreferencesTest, GeneralStudentManagementRefusedComesBack)
{
    InfosBase().GestionEleves = true;
    int abandons = 0;
    // Stands for the student management switch (lists/ui/), not built yet: the user refuses the abandon.
    TInstallationCrochet desactiver(CrochetsDesFenetresParametres().DesactiverGestionEleves, [&] {
        // Counting the calls shows that the page asked exactly once; the false returned below is
        // the refusal, after which the check must tick itself again and the record stay unmarked.
        ++abandons;
        return false;
    });
    auto page = Page<TFicheParamPrefGenerales>("TFicheParamPrefGenerales");
    page->CheckBoxGererEleve->Cliquer();
    EXPECT_EQ(abandons, 1);
    EXPECT_TRUE(page->CheckBoxGererEleve->Checked());
    EXPECT_TRUE(InfosBase().GestionEleves);
    EXPECT_FALSE(BaseModifiee());

    // The hook holds this variable by reference, so its answer can change later without installing
    // the hook again.
    bool accepte = true;
    TInstallationCrochet activer(CrochetsDesFenetresParametres().ActiverGestionEleves, [&] { return accepte; });
    // Installed over the refusing hook, which is still in scope. Locals are destroyed in reverse
    // order, so this one is removed first.
    TInstallationCrochet desactiverOui(CrochetsDesFenetresParametres().DesactiverGestionEleves, [] { return true; });
    page->CheckBoxGererEleve->Cliquer();
    EXPECT_FALSE(InfosBase().GestionEleves);
    EXPECT_TRUE(BaseModifiee());
    OublierModification();
    accepte = false;
    // The refusal in the other direction: activation is declined, so the check must come back
    // unticked and the base stay unmarked.
    page->CheckBoxGererEleve->Cliquer();
    EXPECT_FALSE(page->CheckBoxGererEleve->Checked());
    EXPECT_FALSE(InfosBase().GestionEleves);
    EXPECT_FALSE(BaseModifiee());
}

TEST_F(PagesPreferencesTest, GeneralMefSourceFollowsTheCheckedRadio)
{
    // One flag stands behind the two radios: true ticks RBGEP, false ticks RBVok.
    InfosBase().ConformiteMEF = true;
    auto page = Page<TFicheParamPrefGenerales>("TFicheParamPrefGenerales");
    EXPECT_TRUE(page->RBGEP->Checked());
    page->RBVok->Cliquer();
    EXPECT_FALSE(InfosBase().ConformiteMEF);
    EXPECT_TRUE(BaseModifiee());
    page->RBGEP->Cliquer();
    EXPECT_TRUE(InfosBase().ConformiteMEF);
    EXPECT_EQ(TFicheParamPrefGenerales::NomSourceMEF(1), "GEP");
    EXPECT_EQ(TFicheParamPrefGenerales::NomSourceMEF(2), "STS");
    EXPECT_EQ(TFicheParamPrefGenerales::NomSourceMEF(0), "GEP / STS");
}

// In consultation every control that changes data is shut, the MEF source and the base name too, and the
// handlers refuse a write whatever the widget shows.
TEST_F(PagesPreferencesTest, ConsultationShutsTheControlsAndRefusesWrites)
{
    InfosBase().ConformiteMEF = true;
    InfosBase().OptionsRencontres = 0;
    // Set before the pages are made, since they are expected to open with their controls already
    // shut.
    Consultation();
    auto generale = Page<TFicheParamPrefGenerales>("TFicheParamPrefGenerales");
    for (QWidget* c : {static_cast<QWidget*>(generale->CheckOptionConfirmer), static_cast<QWidget*>(generale->EditSemaineA),
                       static_cast<QWidget*>(generale->CheckBoxGererEleve), static_cast<QWidget*>(generale->RBGEP),
                       static_cast<QWidget*>(generale->RBVok), static_cast<QWidget*>(generale->CheckImprimerNomBase)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Changes the look without running the handler, then calls the handler by hand. A disabled
    // widget would swallow a click, so this is how the handler's own refusal gets tested.
    generale->RBVok->CocherSansNotification(true);
    generale->RBMEFMouseUp(1);
    EXPECT_TRUE(InfosBase().ConformiteMEF);
    generale->EditSemaineA->setText(QStringLiteral("X"));
    generale->SemaineChange(0);
    EXPECT_NE(InfosBase().NomSemaineQ1, "X");

    auto sauvegarde = Page<TFicheParametreSauvegarde>("TFicheParametreSauvegarde");
    EXPECT_FALSE(sauvegarde->GroupBoxSauvegardeAuto->isEnabled());
    EXPECT_FALSE(sauvegarde->GroupBoxArchivageAuto->isEnabled());
    const int32_t nombre = InfosBase().NombreArchives;
    // Picks a count inside the accepted range and different from the current one, so an unchanged
    // record can only come from the refusal.
    sauvegarde->FixerNombreArchives(nombre == 5 ? 6 : 5);
    EXPECT_EQ(InfosBase().NombreArchives, nombre);

    auto ressources = Page<TFicheParametrePreferencesRessources>("TFicheParametrePreferencesRessources");
    // This box is hidden and not just disabled. isHidden is used because the page is never shown,
    // which would make isVisible false in any case.
    EXPECT_TRUE(ressources->GroupBox5->isHidden());
    const double quotite = InfosBase().QuotiteParDefaut;
    ressources->FixerQuotite(quotite + 1);
    EXPECT_EQ(InfosBase().QuotiteParDefaut, quotite);

    auto rencontres = Page<TFicheParametreRencontre>("TFicheParametreRencontre");
    EXPECT_FALSE(rencontres->GroupBoxCompacter->isEnabled());
    rencontres->CheckBoxCompacterPourProfs->CocherSansNotification(true);
    rencontres->CheckBoxCompacterClick(0);
    EXPECT_EQ(InfosBase().OptionsRencontres, 0);
    // One check for all four pages: none of the refused writes above may have marked the base.
    EXPECT_FALSE(BaseModifiee());
}

// ---- backup page

TEST_F(PagesPreferencesTest, BackupSwitchDrivesTheIntervalComboAndTheTimerAndMarksTheBase)
{
    InfosBase().SauvegardeAutomatique = false;
    InfosBase().FrequenceSauvegarde = 1;
    // The backup timer belongs to the whole program. The destructor puts its state back even when
    // a failed ASSERT leaves the test early.
    struct GardeTimer {
        bool actif = TimerSauvegarde().Enabled();
        uint32_t intervalle = TimerSauvegarde().Interval();
        ~GardeTimer()
        {
            TimerSauvegarde().SetEnabled(actif);
            TimerSauvegarde().SetInterval(intervalle);
        }
    } timer;
    auto page = Page<TFicheParametreSauvegarde>("TFicheParametreSauvegarde");
    EXPECT_FALSE(page->ComboDelaiSauvegarde->isEnabled());
    // The text colour is checked along with the enabled state because the page sets both: gray
    // when shut, black when open.
    EXPECT_EQ(page->ComboDelaiSauvegarde->palette().color(QPalette::Text), QColor(Qt::gray));
    EXPECT_EQ(page->ComboDelaiSauvegarde->currentIndex(), 1);

    page->GroupBoxSauvegardeAuto->SetCBChecked(true);
    EXPECT_TRUE(InfosBase().SauvegardeAutomatique);
    EXPECT_TRUE(TimerSauvegarde().Enabled());
    EXPECT_TRUE(page->ComboDelaiSauvegarde->isEnabled());
    EXPECT_EQ(page->ComboDelaiSauvegarde->palette().color(QPalette::Text), QColor(Qt::black));
    // Kept in the base's record: closing must offer to save it.
    EXPECT_TRUE(BaseModifiee());

    OublierModification();
    // The combo's index is stored as it is, and IntervalleSauvegarde turns it into the interval
    // the running timer must take at once.
    page->ComboDelaiSauvegarde->setCurrentIndex(3);
    EXPECT_EQ(InfosBase().FrequenceSauvegarde, 3);
    EXPECT_EQ(TimerSauvegarde().Interval(), IntervalleSauvegarde(3));
    EXPECT_TRUE(BaseModifiee());

    page->GroupBoxSauvegardeAuto->SetCBChecked(false);
    EXPECT_FALSE(TimerSauvegarde().Enabled());
    EXPECT_FALSE(page->PanelSauveAuto->isEnabled());
}

TEST_F(PagesPreferencesTest, BackupArchiveCountHourAndMoments)
{
    TypeInfosBase& r = InfosBase();
    r.ArchivageAutomatique = true;
    // With this moment alone the hour has no use, so its panel starts shut while the archive count
    // is open.
    r.MomentsArchivage = MomentArchivage::AChaqueOuverture;
    r.NombreArchives = 10;
    r.HeureArchivage = 600;
    auto page = Page<TFicheParametreSauvegarde>("TFicheParametreSauvegarde");
    EXPECT_FALSE(page->PanelSaisieArchivageHeure->isEnabled());
    EXPECT_TRUE(page->PanelSaisieNbreArchive->isEnabled());

    struct Cas {
        int32_t nombre;
        int32_t garde;
    };
    // The accepted range is 1 to 30. The three refused values come first, while the count is still
    // 10; 30 and 1 then prove that both bounds are accepted.
    for (const Cas& c : {Cas{31, 10}, Cas{0, 10}, Cas{-1, 10}, Cas{30, 30}, Cas{1, 1}}) {
        OublierModification();
        page->FixerNombreArchives(c.nombre);
        EXPECT_EQ(r.NombreArchives, c.garde) << c.nombre;
        // A case is an accepted one when nombre equals garde, so this also checks that a refused
        // count leaves the base unmarked.
        EXPECT_EQ(BaseModifiee(), c.nombre == c.garde) << c.nombre;
    }
    EXPECT_EQ(page->PanelSaisieNbreArchive->Caption(), "1");

    // The moments are flags that add up: ticking the daily one keeps the one for each opening, and
    // it is what opens the hour panel.
    page->CBArchivageQuotidien->Cliquer();
    EXPECT_EQ(r.MomentsArchivage, MomentArchivage::AChaqueOuverture | MomentArchivage::ChaqueJour);
    EXPECT_TRUE(page->PanelSaisieArchivageHeure->isEnabled());
    // The hour is held in minutes from midnight: 600 is 10h00, 1439 is 23h59 and the last one
    // accepted, 1440 is already the next day and refused.
    page->FixerHeureArchivage(1440);
    EXPECT_EQ(r.HeureArchivage, 600);
    page->FixerHeureArchivage(1439);
    EXPECT_EQ(r.HeureArchivage, 1439);
    EXPECT_EQ(page->PanelSaisieArchivageHeure->Caption(), "23h59");

    // The daily moment is still ticked here, so the main switch must shut the hour panel whatever
    // the moments say.
    page->GroupBoxArchivageAuto->SetCBChecked(false);
    EXPECT_FALSE(r.ArchivageAutomatique);
    EXPECT_FALSE(page->PanelSaisieArchivageHeure->isEnabled());
    EXPECT_FALSE(page->BtnParcourir->isEnabled());
}

TEST_F(PagesPreferencesTest, BackupFolderLosesItsTrailingSeparatorAndKeepsAtMost255Bytes)
{
    InfosBase().ArchivageAutomatique = true;
    InfosBase().DossierArchives = "/archives";
    auto page = Page<TFicheParametreSauvegarde>("TFicheParametreSauvegarde");
    // A folder chosen exists: the label shows it (a folder this machine lacks would show where the archives
    // go instead, the user's own).
    const vok::test::DossierTemporaire racine;
    const std::string dossier = (racine / "école" / "archives").string();
    std::filesystem::create_directories(dossier);
    // Given with a final "/", which must appear neither in the record nor in the label.
    page->FixerDossierArchives(QString::fromStdString(dossier + "/"));
    EXPECT_EQ(InfosBase().DossierArchives, dossier);
    EXPECT_EQ(page->LabelRepertoireArchivage->text().toStdString(), dossier);
    // The slash and 255 letters make 256 bytes, one too many. The path is refused whole and not
    // cut, so the previous folder stays.
    page->FixerDossierArchives(QLatin1Char('/') + QString(255, QLatin1Char('d')));
    EXPECT_EQ(InfosBase().DossierArchives, dossier);
}

// The path rule, in the label's own font.
TEST(RaccourcirCheminTest, FitsKeepsTheRootOrCutsTheMiddle)
{
    // Widths are measured with the same metrics that the function receives, so the test does not
    // depend on fixed pixel values or on which font really answers to the name.
    const QFontMetrics fm(QFont(QStringLiteral("Arial"), 8));
    const auto l = [&](const QString& t) { return int32_t(fm.horizontalAdvance(t)); };
    const QString chemin = QStringLiteral("/home/prof/bases/college.vok");
    // A width exactly equal to the path's still counts as fitting.
    EXPECT_EQ(RaccourcirChemin(chemin, fm, l(chemin)), chemin);
    // The root kept by the minimiser: its folders give way from the root down.
    EXPECT_EQ(RaccourcirChemin(chemin, fm, l(QStringLiteral("/.../bases/college.vok"))),
              QStringLiteral("/.../bases/college.vok"));
    EXPECT_EQ(RaccourcirChemin(chemin, fm, l(QStringLiteral("/.../college.vok"))), QStringLiteral("/.../college.vok"));

    // Lost root: "abcdefghMMMMMijkl.vok" (21 characters, middle 10) loses its middle, 4 then 6... characters.
    const QString nom = QStringLiteral("abcdefghMMMMMijkl.vok");
    // The names come from one pattern: c4 keeps 8 characters in front of the dots and 10 behind,
    // c6 keeps 7 and 9, and dernier is down to 2 and 4, "ab" and ".vok".
    const QString c4 = QStringLiteral("abcdefgh...MMijkl.vok");
    const QString c6 = QStringLiteral("abcdefg...Mijkl.vok");
    const QString dernier = QStringLiteral("ab....vok");
    const QString dansDossier = QStringLiteral("/dossier/") + nom;
    // Checks the font before the rule: the cut name must be narrower than the whole one, and c6
    // narrower than c4. Otherwise the widths used below would not single out the candidate they
    // are meant for.
    ASSERT_LT(l(QStringLiteral("/.../") + c4) + 1, l(QStringLiteral(".../") + nom));
    ASSERT_LT(l(QStringLiteral("/.../") + c6), l(QStringLiteral("/.../") + c4));
    EXPECT_EQ(RaccourcirChemin(dansDossier, fm, l(QStringLiteral("/.../") + c4) + 1), QStringLiteral("/.../") + c4);
    EXPECT_EQ(RaccourcirChemin(dansDossier, fm, l(QStringLiteral("/.../") + c6) + 1), QStringLiteral("/.../") + c6);
    // Narrower than any candidate: the last one built; a file at the root keeps "/" alone.
    EXPECT_EQ(RaccourcirChemin(dansDossier, fm, 1), QStringLiteral("/.../") + dernier);
    EXPECT_EQ(RaccourcirChemin(QLatin1Char('/') + nom, fm, 1), QStringLiteral("/") + dernier);
    // A short name still gets its one candidate, and never a negative cut.
    EXPECT_EQ(RaccourcirChemin(QStringLiteral("/d/ab"), fm, 1), QStringLiteral("/.../..."));
}

// ---- resources page

TEST_F(PagesPreferencesTest, ResourcesSuffixPartNamesAndDiscipline)
{
    // The record writes the number's place as "#", while the combo shows it as "x": "P#" reads
    // "Px", and picking "_x" must store "_#".
    InfosBase().NommageParties[0] = "P#";
    InfosBase().AfficherDiscipline = false;
    auto page = Page<TFicheParametrePreferencesRessources>("TFicheParametrePreferencesRessources");
    EXPECT_EQ(page->ComboNomPartieSuffixe->currentText(), "Px");
    page->ComboNomPartieSuffixe->setCurrentIndex(2);
    EXPECT_EQ(page->ComboNomPartieSuffixe->currentText(), "_x");
    EXPECT_EQ(InfosBase().NommageParties[0], "_#");
    EXPECT_TRUE(BaseModifiee());

    OublierModification();
    // Two checks share one value. It starts at 1; ticking the partial one gives 2 and unticks the
    // other, and clicking it again leaves neither, which is 0.
    page->CheckBoxNomPartiesPartiel->Cliquer();
    EXPECT_EQ(p.AffichageNomParties, 2);
    EXPECT_FALSE(page->CheckBoxNomParties->Checked());
    EXPECT_TRUE(BaseModifiee());
    page->CheckBoxNomPartiesPartiel->Cliquer();
    EXPECT_EQ(p.AffichageNomParties, 0);

    OublierModification();
    page->CheckBoxDiscipline->Cliquer();
    EXPECT_TRUE(InfosBase().AfficherDiscipline);
    // Kept in the base's record: closing must offer to save it.
    EXPECT_TRUE(BaseModifiee());
}

TEST_F(PagesPreferencesTest, ResourcesQuotaTypedInHundredths)
{
    ModifierSaisieDureesEnMinutes(false);
    // Kept as a fraction of a day, so 18 hours is 18.0 / 24, shown as "18,00" because hundredths
    // were chosen just above.
    InfosBase().QuotiteParDefaut = 18.0 / 24;
    auto page = Page<TFicheParametrePreferencesRessources>("TFicheParametrePreferencesRessources");
    page->show();
    EXPECT_EQ(page->PanelSaisieQuotite->Caption(), "18,00");
    // Queued before the double click, because that call returns only when the entry is over. The
    // timer fires in the event loop running inside it, finds the open field, types the value and
    // confirms with Return.
    QTimer::singleShot(0, [] {
        TChampsSaisieDuree* champ = ChampDureeOuvert();
        ASSERT_NE(champ, nullptr);
        QTest::keyClicks(champ, QStringLiteral("1,50"));
        QTest::keyClick(champ, Qt::Key_Return);
    });
    page->PanelSaisieQuotiteDblClick();
    // 1,50 in hundredths is one hour and a half, so 1.5 / 24 of a day or 90 minutes. The tolerance
    // absorbs the rounding of that division.
    EXPECT_NEAR(InfosBase().QuotiteParDefaut * 24 * 60, 90, 1e-6);
    EXPECT_EQ(page->PanelSaisieQuotite->Caption(), "1,50");
    EXPECT_TRUE(BaseModifiee());
}

// ---- placement pages

TEST_F(PagesPreferencesTest, ManualPlacementLockedCoursesAndHandPlacedStates)
{
    auto page = Page<TFicheParametrePreferencesPlacement>("TFicheParametrePreferencesPlacement");
    // Made by the factory outside the window, the class must come up in its manual form; the
    // checks below read the manual placement's preferences.
    ASSERT_FALSE(page->Automatique);
    EXPECT_TRUE(page->CheckDeplacement->isEnabled());
    // Two linked preferences: turning off NePasDepositionnerCoursVerrouilles forces
    // DeplacerCoursVerrouilles on, and the second check is ticked and shut so that the user cannot
    // contradict the first.
    page->CheckVerrouillage->Cliquer();
    EXPECT_FALSE(p.NePasDepositionnerCoursVerrouilles);
    EXPECT_TRUE(p.DeplacerCoursVerrouilles);
    EXPECT_TRUE(page->CheckDeplacement->Checked());
    EXPECT_FALSE(page->CheckDeplacement->isEnabled());

    ASSERT_TRUE(page->CheckEtatPositionImpose->Checked());
    // The checks exclude each other over one value: 1 for CheckEtatPositionImpose, 2 for
    // CheckEtatPositionTjsPose, 3 when neither is ticked. The clicks go from 1 to 2, then 3, then
    // 1 again.
    page->CheckEtatPositionTjsPose->Cliquer();
    EXPECT_FALSE(page->CheckEtatPositionImpose->Checked());
    EXPECT_EQ(p.EtatCoursPosesALaMain, 2);
    page->CheckEtatPositionTjsPose->Cliquer();
    EXPECT_EQ(p.EtatCoursPosesALaMain, 3);
    page->CheckEtatPositionImpose->Cliquer();
    EXPECT_EQ(p.EtatCoursPosesALaMain, 1);
    page->CheckNePasAnnulerCoursGenant->Cliquer();
    EXPECT_TRUE(p.NePasAnnulerCoursGenants);
    // All of these are user preferences, so none of the clicks may mark the base.
    EXPECT_FALSE(BaseModifiee());
}

TEST_F(PagesPreferencesTest, MeetingPlacementLocksAndCompaction)
{
    InfosBase().OptionsRencontres = 0;
    auto page = Page<TFicheParametreRencontre>("TFicheParametreRencontre");
    page->CheckVerrouillage->Cliquer();
    EXPECT_TRUE(p.DeplacerRencontresVerrouillees);
    EXPECT_FALSE(page->CheckDeplacement->isEnabled());
    // Follows the same values as the courses' page, but starts at 3, with neither check ticked:
    // one click gives 1, the next goes back to 3.
    page->CheckEtatPositionImpose->Cliquer();
    EXPECT_EQ(p.EtatRencontresPoseesALaMain, 1);
    page->CheckEtatPositionImpose->Cliquer();
    EXPECT_EQ(p.EtatRencontresPoseesALaMain, 3);
    EXPECT_FALSE(BaseModifiee());

    // The options are bits of one number, 1 for the teachers and 2 for the parents. The three
    // clicks give 1, then 3, then 2, so unticking one must not disturb the other. Unlike the
    // checks above, they live in the base record and mark it.
    page->CheckBoxCompacterPourProfs->Cliquer();
    EXPECT_EQ(InfosBase().OptionsRencontres, 1);
    EXPECT_TRUE(BaseModifiee());
    page->CheckBoxCompacterPourParents->Cliquer();
    page->CheckBoxCompacterPourProfs->Cliquer();
    EXPECT_EQ(InfosBase().OptionsRencontres, 2);
}

// The window opens each Options item's page under its group's strip; the placement class serves both of
// its tabs by the group's current tab, the automatic one around the solver's preferences form.
TEST_F(PagesPreferencesTest, TheParametersWindowShowsEachPageOfItsTab)
{
    TGroupesParametres groupes;
    groupes.Construire();
    // The window reaches the groups through this shared pointer. They are a local of the test, so
    // the pointer is cleared at the end, before they go.
    FixerGroupesParametres(&groupes);
    struct Cas {
        const char* groupe;
        const char* onglet;
        const char* classe;
    };
    for (const Cas& c : {Cas{"PREF", "PAGEGEN", "TFicheParamPrefGenerales"},
                         Cas{"PREF", "SAUVARCH", "TFicheParametreSauvegarde"},
                         Cas{"PREF", "HTML", "TFrameParametrePreferencesHTML"},
                         Cas{"PREF", "PAGERESS", "TFicheParametrePreferencesRessources"},
                         Cas{"PLAC", "PLACCOURSMAN", "TFicheParametrePreferencesPlacement"},
                         Cas{"PLAC", "PLACCOURSAUTO", "TFicheParametrePreferencesPlacement"},
                         Cas{"PLAC", "PLACRENC", "TFicheParametreRencontre"}}) {
        // The first lambda opens the window and blocks; the second receives it while it is shown.
        RepondreAuxModales([&] { OuvrirParametres(false, c.groupe, c.onglet); }, [&](QWidget& modale) {
            auto& fiche = dynamic_cast<TFicheParametresPrincipale&>(modale);
            ASSERT_NE(fiche.PageCourante, nullptr) << c.onglet;
            EXPECT_STREQ(fiche.PageCourante->metaObject()->className(), c.classe);
            EXPECT_TRUE(fiche.PageCourante->isVisible()) << c.onglet;
            // The class name cannot tell the two placement tabs apart, so the Automatique flag has
            // to.
            if (auto* placement = dynamic_cast<TFicheParametrePreferencesPlacement*>(fiche.PageCourante)) {
                const bool automatique = std::string(c.onglet) == "PLACCOURSAUTO";
                EXPECT_EQ(placement->Automatique, automatique);
                if (automatique) {
                    ASSERT_NE(placement->PanelPreferences, nullptr);
                    // The solver's form must sit inside the group box, and the box must grow with
                    // it: the form's own height plus 25 pixels.
                    EXPECT_EQ(placement->PanelPreferences->parentWidget(), placement->GroupBoxChoixMeilleurePlace);
                    EXPECT_EQ(placement->GroupBoxChoixMeilleurePlace->height(),
                              placement->PanelPreferences->height() + 25);
                    EXPECT_EQ(placement->PanelPreferences->font().pointSize(), 9);
                }
            }
            // Closing the window is what lets OuvrirParametres return and the loop go on to the
            // next tab.
            fiche.BtnFermer->Cliquer();
        });
    }
    FixerGroupesParametres(nullptr);
}

} // namespace
