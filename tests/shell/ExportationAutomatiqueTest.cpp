/*
 * Checks when the automatic export runs, for which establishments and into which folders, without
 * writing a real export. The fixture replaces the export hook with a recorder, so a test sets the
 * settings of base 0 and the marks held by the application, triggers the processing, and then
 * compares the recorded calls. An export needs a mark, a setting that accepts that mark, and the
 * right moment. Marks, settings and the entry of base 0 outlive a single case, which is why the
 * cases keep setting and clearing them.
 */
#include "shell/ExportationAutomatique.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "exchange/ui/FicExportationAutoSolvane.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The test notes what export is asked: which establishments, into which folders, at which moment.
class ExportationAutomatiqueTest : public vok::test::TablesDeTest {
protected:
    ExportationAutomatiqueTest() : TablesDeTest(0, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Each call is recorded in the order it arrives, so comparing the whole vector also checks
        // the order of the establishments.
        Installer(CrochetsDeLExportationAutomatique().ExporterVersSolvane,
                  [this](int32_t etablissement, const std::string& dossier) {
                      exports.emplace_back(etablissement, dossier);
                  });
        // Only "a" and "b" are created. A case that names any other folder, such as "absent",
        // therefore meets a path that does not exist.
        std::filesystem::create_directory(dossiers / "a");
        std::filesystem::create_directory(dossiers / "b");
        // The marks belong to the application object and not to the fixture, so they are cleared
        // both before and after each test.
        ApplicationVok().ViderMarquesExportation();
    }
    void TearDown() override
    {
        ApplicationVok().ViderMarquesExportation();
        TablesDeTest::TearDown();
        // The main base's slot goes back as the program finds it before a base is opened.
        vok::test::LibererEmplacementBase(0);
    }
    // The establishments of the given ranks with their folders, the first being the principal one.
    std::vector<uint32_t> Etablissements(const std::vector<std::string>& chemins)
    {
        std::vector<uint32_t> faits;
        // The index in the list is the rank, and the returned vector keeps it: element 1 is the
        // number of the establishment of rank 1. An establishment already present is reused and
        // only its folder changes, so a test can call this again for each of its cases.
        for (size_t rang = 0; rang < chemins.size(); ++rang) {
            // A second establishment needs a number of its own.
            if (!ChercherEtablissementDeRang(static_cast<int32_t>(rang))) {
                EXPECT_TRUE(cadre::Creer(TableEtablissement, [&](void* a) {
                    static_cast<TEtablissement*>(a)->RangEtablissement = static_cast<int32_t>(rang);
                    cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0751234A");
                }));
            }
            // The two calls that follow act on the current establishment, so this search comes
            // first, whether the establishment was just created or already there.
            EXPECT_TRUE(ChercherEtablissementDeRang(static_cast<int32_t>(rang)));
            ModifierCheminExportSolvaneEtablissementCourant(chemins[rang]);
            faits.push_back(EtablissementCourant());
        }
        return faits;
    }
    void Parametres(bool actif, uint8_t masque, uint8_t moment, bool unSeulDossier)
    {
        // The values are given by position: switch, mask of accepted marks, moment, single folder.
        InfosBase(0).ExportationAutoSolvane = {uint8_t(actif), masque, moment, uint8_t(unSeulDossier)};
    }
    std::string Dossier(const char* nom) { return (dossiers / nom).string(); }

    vok::test::DossierTemporaire dossiers;
    vok::test::MessagesEnregistres messages;
    std::vector<std::pair<int32_t, std::string>> exports;
};

TEST_F(ExportationAutomatiqueTest, WhatIsExportedFollowsTheEstablishmentsAndTheirFolders)
{
    const struct {
        const char* Nom;
        std::vector<std::string> Dossiers; // by rank
        // When true, one export covers all the establishments and goes to the folder of the first:
        // {"a", "b"} gives the single call {-1, "a"}, and "b" is not used.
        bool UnSeulDossier;
        // The exports asked, by rank (-1 all), with the folder's name.
        std::vector<std::pair<int32_t, const char*>> Attendus;
        bool Message;
    } cas[] = {
        {"un établissement", {"a"}, false, {{0, "a"}}, false},
        {"un seul dossier", {"a", "b"}, true, {{-1, "a"}}, false},
        {"chacun dans son dossier", {"a", "b"}, false, {{0, "a"}, {1, "b"}}, false},
        {"seul le second a un dossier", {"", "b"}, false, {{1, "b"}}, false},
        {"dossier absent", {"absent"}, false, {}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::vector<std::string> chemins;
        // An empty name stays empty, meaning no folder. Passing it through Dossier would give the
        // temporary folder's own path instead.
        for (const std::string& d : c.Dossiers)
            chemins.push_back(d.empty() ? std::string() : Dossier(d.c_str()));
        const std::vector<uint32_t> etablissements = Etablissements(chemins);
        // This also proves that the second establishment of the previous case is gone; a leftover
        // one would add exports to a case meant for one establishment.
        ASSERT_EQ(NombreDEtablissements(), c.Dossiers.size());
        Parametres(true, 1, MomentExportationAuto::Fermeture, c.UnSeulDossier);
        exports.clear();
        messages.Recus.clear();
        ApplicationVok().MarquerExportation(0);
        TraitementExportationAutoSolvane();
        std::vector<std::pair<int32_t, std::string>> attendus;
        // The table speaks of ranks but the hook receives establishment numbers, so ranks are
        // translated here. The value -1 passes unchanged and is never used as an index.
        for (const auto& [rang, nom] : c.Attendus)
            attendus.emplace_back(rang < 0 ? -1 : static_cast<int32_t>(etablissements[size_t(rang)]), Dossier(nom));
        EXPECT_EQ(exports, attendus);
        EXPECT_EQ(messages.Recus.size(), c.Message ? 1u : 0u);
        if (c.Message) {
            EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("EcranPrincipalAutoSolvaneTitreRepInexistant"));
            EXPECT_NE(messages.Recus[0].Texte.find(Dossier("absent")), std::string::npos);
        }
        EXPECT_FALSE(ApplicationVok().ExportationMarquee(0)) << "les marques sont vidées dans tous les cas";
        // The second establishment goes before the next case.
        if (ChercherEtablissementDeRang(1))
            SupprimerEtablissementCourant(true);
    }
}

TEST_F(ExportationAutomatiqueTest, OnlyAMarkTheSettingsExportStartsIt)
{
    Etablissements({Dossier("a")});
    const struct {
        // Bit n of the mask accepts mark n. Mask 1 accepts mark 0 but not mark 1, mask 2 the
        // reverse, and mask 3 both. A mark of -1 means that none is set, which shows that the mask
        // alone starts nothing.
        uint8_t Masque;
        int32_t Marque;
        bool Exporte;
    } cas[] = {{1, 0, true}, {1, 1, false}, {2, 1, true}, {2, 0, false}, {3, 1, true}, {3, -1, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.Masque) + " / " + std::to_string(c.Marque));
        Parametres(true, c.Masque, MomentExportationAuto::Fermeture, false);
        exports.clear();
        if (c.Marque >= 0)
            ApplicationVok().MarquerExportation(c.Marque);
        TraitementExportationAutoSolvane();
        EXPECT_EQ(exports.size(), c.Exporte ? 1u : 0u);
        // The marks are gone even when the mask refused them, so a refused change does not wait
        // for a later export, and the next case starts with none.
        EXPECT_FALSE(ApplicationVok().ExportationMarquee(0));
        EXPECT_FALSE(ApplicationVok().ExportationMarquee(1));
    }
}

TEST_F(ExportationAutomatiqueTest, TheMomentAndTheSwitchDecideAndAModifiedBaseIsNotExportedAtClosing)
{
    Etablissements({Dossier("a")});
    TFichier& entree = EntreeFichierBase(0);
    entree.SetCharge(true);
    const struct {
        bool Actif;
        uint8_t Moment;
        // With the moment set to closing, the first two rows differ only by this flag: unmodified
        // gives one export, modified gives none.
        bool Modifiee;
        bool AEnregistrement;
        bool AFermeture;
    } cas[] = {
        {true, MomentExportationAuto::Fermeture, false, false, true},
        {true, MomentExportationAuto::Fermeture, true, false, false},
        {true, MomentExportationAuto::Enregistrement, false, true, false},
        {false, MomentExportationAuto::Fermeture, false, false, false},
    };
    for (const auto& c : cas) {
        Parametres(c.Actif, 1, c.Moment, false);
        entree.SetModifie(c.Modifiee);
        ApplicationVok().MarquerExportation(0);
        exports.clear();
        CrochetsOuverture().ExporterApresEnregistrement();
        EXPECT_EQ(exports.size(), c.AEnregistrement ? 1u : 0u);
        // The mark is set again because the hook called before may have used it up; each of the
        // two moments is thus tested from the same state.
        ApplicationVok().MarquerExportation(0);
        exports.clear();
        CrochetsOuverture().ExporterALaFermeture();
        EXPECT_EQ(exports.size(), c.AFermeture ? 1u : 0u);
        ApplicationVok().ViderMarquesExportation();
    }
    // The entry of base 0 is put back to unmodified and unloaded, as it is reached through a
    // shared accessor and not owned by the test.
    entree.SetModifie(false);
    entree.SetCharge(false);
}

// The moment chosen in the settings window is the one the export runs at: « à chaque enregistrement » after the
// base is saved, not at its closing; « à chaque fermeture » the other way round.
TEST_F(ExportationAutomatiqueTest, TheMomentChosenInTheWindowIsTheOneTheExportRunsAt)
{
    Etablissements({Dossier("a")});
    TFichier& entree = EntreeFichierBase(0);
    // Saving needs a file name, and this one keeps the saved base inside the temporary folder.
    FixerNomBaseCourante(Dossier("ecole.vok"));
    entree.SetCharge(true);
    for (const bool aChaqueEnregistrement : {true, false}) {
        SCOPED_TRACE(aChaqueEnregistrement);
        // Starting from a switch that is off and an empty mask means that an export seen later can
        // only come from what the window stored.
        Parametres(false, 0, MomentExportationAuto::Fermeture, false);
        {
            TFicheExportationAutoSolvane fiche;
            fiche.CheckBoxActiver->SetChecked(true);
            fiche.CheckBoxVOK->SetChecked(true);
            (aChaqueEnregistrement ? fiche.RadioSave : fiche.RadioFermeture)->SetChecked(true);
            fiche.EditChemin1Etab->setText(QString::fromStdString(Dossier("a")));
            // Validation must succeed for the rest to mean anything, so a failure stops the test
            // here.
            ASSERT_TRUE(fiche.BtnValiderClick());
        }
        ApplicationVok().MarquerExportation(0);
        exports.clear();
        // The save itself must trigger the export: the hook for that moment is not called directly
        // here, unlike the one for closing below.
        ASSERT_TRUE(EnregistrerBase(true));
        EXPECT_EQ(exports.size(), aChaqueEnregistrement ? 1u : 0u);
        ApplicationVok().MarquerExportation(0);
        exports.clear();
        // The base closed without unsaved changes.
        CrochetsOuverture().ExporterALaFermeture();
        EXPECT_EQ(exports.size(), aChaqueEnregistrement ? 0u : 1u);
        ApplicationVok().ViderMarquesExportation();
    }
    entree.SetCharge(false);
    FixerNomBaseCourante("");
}

TEST_F(ExportationAutomatiqueTest, AChangeOfTheTimetableSetsTheMarkOfTheTimetable)
{
    // The hook is checked before it is called, and the test stops if nothing is installed.
    ASSERT_TRUE(CrochetsDuPlacement().MarquerExportationAutomatique);
    CrochetsDuPlacement().MarquerExportationAutomatique(0);
    EXPECT_TRUE(ApplicationVok().ExportationMarquee(0));
    // Only mark 0 may be set; setting mark 1 as well would start exports for a mask of 2, which
    // does not accept mark 0.
    EXPECT_FALSE(ApplicationVok().ExportationMarquee(1));
}

} // namespace
