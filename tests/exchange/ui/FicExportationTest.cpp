/*
 * Drives the export window and the automatic-export settings window through their widgets and
 * click handlers, then checks what they leave behind. Results are read from the export object
 * handed to the window, the establishment records, the session registry and the bytes of
 * InfosBase().ExportationAutoSolvane. The tests put records and settings in place before
 * constructing a window, because its initial state is checked right after construction. Functions
 * named for the current establishment act on the record last found, so a search precedes each such
 * change.
 */
#include "exchange/ui/FicExportation.h"
#include "exchange/ui/FicExportationAutoSolvane.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/produits/Exportation.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "support/CalendrierDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <cmath>
#include <filesystem>

namespace fic_exportation_test {

using namespace vok::test;

// The members are built in declaration order: registre takes its path from dossier, so dossier
// must stay declared first. Destruction runs the other way, and the registry goes before the
// folder that holds its file.
class FicExportationTest : public FixtureOperationsCours {
protected:
    DossierTemporaire dossier{"vok_fic_export"};
    RegistreDeTest registre{dossier / "registre.ini"};
    MessagesEnregistres messages;

    // The settings come after the base fixture's SetUp, so nothing done there can replace them.
    // DureePlace is a fraction of a day: 60.0 / 1440 is one hour.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        InfosBase().DureePlace = 60.0 / 1440;
        InfosBase().NombreHeuresParJour = 8;
        InfosBase().NombreJours = 5;
    }
    // Adds an establishment of rank 1 beside the default one and returns its number, read from the
    // current record that the creation leaves. A failed creation gives 0, which callers must rule
    // out before using the number.
    static uint32_t Secondaire()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0751234A");
        });
        return cree ? EtablissementCourant() : 0;
    }
    static std::string Dossier(uint32_t etablissement) { return CheminExportSolvaneEtablissement(etablissement); }
};

// The period chooser: line 0 keeps the export disabled, a period line sets the export's period and weeks.
TEST_F(FicExportationTest, ChoixDeLaPeriode)
{
    // Two periods that do not overlap, weeks 1 to 12 and 13 to 24, so the weeks found later can
    // come from one of them alone.
    const uint32_t trimestres = AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t t1 = AjouterPeriodeDeTest("Trimestre 1", Semaines(1, 12), trimestres);
    AjouterPeriodeDeTest("Trimestre 2", Semaines(13, 24), trimestres);
    TExportation e(GenreExportation::VS589);
    // Starting from all weeks makes the later check meaningful: weeks 1 to 12 can then only come
    // from the choice of the period.
    e.Semaines = S::Toutes();
    e.PlusieursPeriodes = true;
    TFicheExportation fiche(e);
    Capturer(fiche, "export-vs");
    EXPECT_TRUE(fiche.AvecChoixPeriode());
    EXPECT_FALSE(fiche.PanelTexte->isVisibleTo(&fiche));
    EXPECT_EQ(fiche.ComboBoxPeriode->currentIndex(), 0);
    EXPECT_FALSE(fiche.BtnExporter->isEnabled());
    // findText gives -1 for a missing text and 0 would be the line that chooses nothing, so the
    // index must be above 0 before it is selected.
    const int ligne = fiche.ComboBoxPeriode->findText(QStringLiteral("Trimestre 1"));
    ASSERT_GT(ligne, 0);
    fiche.ComboBoxPeriode->setCurrentIndex(ligne);
    EXPECT_TRUE(fiche.BtnExporter->isEnabled());
    // The window works on the caller's export, not on a copy: choosing the line has already
    // changed e, before any click on the export button.
    EXPECT_EQ(e.Periode, t1);
    EXPECT_EQ(e.Semaines, Semaines(1, 12));
    // The service-sheet export remembers no folder.
    fiche.BtnExporterClick();
    EXPECT_EQ(fiche.result(), 1);
    EXPECT_TRUE(LireValeurSession("Export Solvane").empty());
}

// The school-life export: its three counts with their pictures, its date, its remembered folder.
TEST_F(FicExportationTest, ExplicationsDeSolvaneEtDossierRetenu)
{
    const uint32_t cours = Cours(S::Toutes());
    Placer(cours, 2, S::Toutes());
    TExportation e(GenreExportation::Solvane);
    e.DefinirEtablissement(int32_t(EtablissementParDefaut()));
    TFicheExportation fiche(e);
    Capturer(fiche, "export-solvane");
    EXPECT_FALSE(fiche.AvecChoixPeriode());
    EXPECT_TRUE(fiche.PanelTitre1->isVisibleTo(&fiche));
    // Empty parts are skipped, so blank lines between the explanations would not disturb the count
    // of three. The size is asserted because lignes[0] is read next.
    const QStringList lignes = fiche.LabelMessage->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("       ")));
    for (QLabel* image : fiche.Images)
        EXPECT_FALSE(image->pixmap().isNull());
    // Not restricted: the title does not start with the establishment.
    EXPECT_EQ(fiche.LabelTitre1->text().toStdString(), TraduireCle("FicExportationTextTitreSOLVANE"));
    EXPECT_EQ(fiche.Date(), e.DateExportation);
    // The folder typed here is what the click must store under "Export Solvane", unchanged. It
    // lies in the test's temporary folder.
    fiche.EditChemin->setText(QString::fromStdString(dossier.Chemin().string()));
    fiche.BtnExporterClick();
    EXPECT_EQ(LireValeurSession("Export Solvane"), dossier.Chemin().string());
}

// With a second establishment chosen, the export restricts itself to it and the window's title
// begins with that establishment's name.
TEST_F(FicExportationTest, SolvaneRestreintAUnEtablissement)
{
    const uint32_t second = Secondaire();
    ASSERT_NE(second, 0u);
    ASSERT_TRUE(ChercherEtablissement(second));
    // The rename applies to the current establishment, hence the search before it, and must come
    // before the window is built, since the title is checked without any further refresh.
    ASSERT_TRUE(ModifierNomEtablissementCourant("Annexe"));
    TExportation e(GenreExportation::Solvane);
    e.DefinirEtablissement(int32_t(second));
    // Nothing in the test sets this flag: DefinirEtablissement raises it for the second
    // establishment.
    ASSERT_TRUE(e.RestreindreAEtablissement);
    TFicheExportation fiche(e);
    EXPECT_TRUE(fiche.LabelTitre1->text().startsWith(
        QString::fromStdString(TraduireCleFormat("FicExportationTextTitreGEP", {"Annexe"}))));
}

// GEP: the data's date told unless it is today; Charlemagne: no explanation at all.
TEST_F(FicExportationTest, ExplicationsDeGEPEtDeCharlemagne)
{
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(47000));
    {
        // The inner block destroys this window before the stored date changes, so the next case
        // starts with a new one.
        TExportation e(GenreExportation::GEP);
        e.DefinirEtablissement(int32_t(EtablissementParDefaut()));
        TFicheExportation fiche(e);
        EXPECT_TRUE(fiche.LabelMessage->isVisibleTo(&fiche));
        EXPECT_FALSE(fiche.PanelTitre1->isVisibleTo(&fiche));
    }
    // The establishment is searched again because the window's work in between may have moved the
    // current record.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    // floor drops any time of day, leaving the whole day that counts as today for the window.
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(std::floor(DateExportationParDefaut())));
    {
        TExportation e(GenreExportation::GEP);
        e.DefinirEtablissement(int32_t(EtablissementParDefaut()));
        TFicheExportation fiche(e);
        EXPECT_FALSE(fiche.LabelMessage->isVisibleTo(&fiche));
    }
    TExportation e(GenreExportation::Charlemagne);
    TFicheExportation fiche(e);
    EXPECT_TRUE(fiche.AvecChoixPeriode());
    EXPECT_FALSE(fiche.PanelTexte->isVisibleTo(&fiche));
    // Here the remembered path is that of a file, not a folder, and it is kept under a key of its
    // own.
    fiche.EditChemin->setText(QString::fromStdString(dossier.Fichier("export.txt")));
    fiche.BtnExporterClick();
    EXPECT_EQ(LireValeurSession("Export Charlemagne"), dossier.Fichier("export.txt"));
}

// The four bytes read as follows in these cases: octets[0] is the on switch, octets[1] the
// triggers, octets[2] the moment, and octets[3] is 1 for one set and 0 for one set per
// establishment. The blocks share the records and run in order, each relying on folders left by
// the one before.
TEST_F(FicExportationTest, ReglagesDeLExportAutomatique)
{
    // The trailing slash is part of the text typed, and the record must give it back; the last
    // block types a folder without one and expects none.
    const std::string valide = dossier.Chemin().string() + "/";
    const uint32_t principal = EtablissementParDefaut();
    ASSERT_TRUE(ChercherEtablissement(principal));
    ASSERT_TRUE(ModifierCheminExportSolvaneEtablissementCourant("/ancien/"));
    // A reference, not a copy: the checks after a click read the bytes the window has just
    // written.
    auto& octets = InfosBase().ExportationAutoSolvane;
    {
        // Switched off with an invalid folder: closes, off, the folder as it was.
        octets = {1, 1, 1, 0};
        TFicheExportationAutoSolvane fiche;
        Capturer(fiche, "export-auto");
        fiche.CheckBoxActiver->SetChecked(false);
        fiche.EditChemin1Etab->setText(QStringLiteral("/nulle/part"));
        EXPECT_TRUE(fiche.BtnValiderClick());
        EXPECT_EQ(octets[0], 0);
        EXPECT_EQ(Dossier(principal), "/ancien/");
        EXPECT_EQ(messages.Nombre(), 0u);
    }
    {
        // On with no trigger: the button stays off.
        octets = {1, 0, 0, 0};
        // The window reads the bytes when built, so they are set first. With {1, 0, 0, 0} no
        // trigger is ticked and the button is disabled until CheckBoxVOK is ticked.
        TFicheExportationAutoSolvane fiche;
        EXPECT_FALSE(fiche.BtnValider->isEnabled());
        fiche.CheckBoxVOK->SetChecked(true);
        EXPECT_TRUE(fiche.BtnValider->isEnabled());
        // An invalid folder while on: told, the window stays, neither triggers nor moment stored.
        fiche.RadioSave->SetChecked(true);
        fiche.EditChemin1Etab->setText(QStringLiteral("/nulle/part"));
        EXPECT_FALSE(fiche.BtnValiderClick());
        // One message in all: the first block ended with none, since an invalid folder does not
        // matter when the export is off.
        EXPECT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(octets[1], 0);
        EXPECT_EQ(octets[2], 0);
        fiche.EditChemin1Etab->setText(QString::fromStdString(valide));
        EXPECT_TRUE(fiche.BtnValiderClick());
        // After the refused click the same window accepts a corrected folder and stores everything
        // at once: on, trigger 1, moment 1. The fourth byte is left out of the comparison.
        EXPECT_EQ((std::array<uint8_t, 3>{octets[0], octets[1], octets[2]}), (std::array<uint8_t, 3>{1, 1, 1}));
        EXPECT_EQ(Dossier(principal), valide);
    }
    // Created only now, so the blocks above ran with a single establishment and typed its folder
    // in EditChemin1Etab. From here the window has two to offer.
    const uint32_t second = Secondaire();
    ASSERT_TRUE(ChercherEtablissement(second));
    ASSERT_TRUE(ModifierCheminExportSolvaneEtablissementCourant("/second/"));
    {
        // One set per establishment, the secondary unticked: its folder cleared.
        octets = {1, 1, 1, 0};
        TFicheExportationAutoSolvane fiche;
        EXPECT_TRUE(fiche.Radio1JeuParEtab->Checked());
        EXPECT_TRUE(fiche.CheckBoxSecondaire->Checked());
        fiche.CheckBoxSecondaire->SetChecked(false);
        EXPECT_TRUE(fiche.BtnValiderClick());
        EXPECT_EQ(Dossier(second), "");
        EXPECT_EQ(Dossier(principal), valide);
    }
    // The previous block cleared this folder. It is filled again so that the next one can show it
    // left alone.
    ASSERT_TRUE(ChercherEtablissement(second));
    ASSERT_TRUE(ModifierCheminExportSolvaneEtablissementCourant("/second/"));
    {
        // One set: only the main folder changes.
        octets = {1, 1, 1, 1};
        TFicheExportationAutoSolvane fiche;
        const std::string autre = (dossier / "autre").string();
        // The folder must exist before the click, because the export is on and an invalid folder
        // would keep the window open.
        std::filesystem::create_directory(autre);
        fiche.Edit1SeulJeu->setText(QString::fromStdString(autre));
        EXPECT_TRUE(fiche.BtnValiderClick());
        EXPECT_EQ(Dossier(principal), autre);
        EXPECT_EQ(Dossier(second), "/second/");
    }
}

} // namespace fic_exportation_test
