/*
 * Drives the import wizard TFicheBasesGEP1 and the identity form TFicheSaisieEtablissement over
 * small DBF files written into a temporary folder for each test. Some tests build a form directly
 * and click its cells and buttons; others go through OuvrirImportGEP or OuvrirDeuxiemeBaseGEP,
 * where a callback installed by Repondre takes the place of the modal run and its return value
 * becomes the wizard's answer. The import mode, the names of the partner programs and that
 * callback are global state, so the fixture puts them back after each test. Files must be written
 * before ChoisirDossier is called, since that call examines the folder.
 */
#include "exchange/gep/import/ui/FicBaseGEP1.h"
#include "exchange/gep/import/ui/FicSaisieEtablissement.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtCore/QDir>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QLabel>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QTreeView>

#include <map>
#include <string>
#include <vector>

namespace test_fic_base_gep1 {

using namespace vok::test;
using Ligne = std::map<std::string, std::string>;

// Fixture shared by all the tests here. A test that goes through one of the two openers must call
// Repondre first, because the opener takes the wizard's answer from that callback.
class AssistantGEPTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    AssistantGEPTest() : TablesDeTest(Slot, {&TableEtablissement, &TableMatiereGEP}) {}
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the globals below are set and
        // reset while its tables are in place.
        TablesDeTest::SetUp();
        FixerLogicielsGestion("GEP", "GEP");
        OuvertParMenuGEP = true;
    }
    void TearDown() override
    {
        // The callbacks capture locals of the test body by reference, and those are gone by now. A
        // callback left installed would reach them from the next test that opens the wizard.
        ExecutionAssistantGEP() = nullptr;
        ModeImportGEP = 0;
        FixerLogicielsGestion("GEP", "GEP");
        TablesDeTest::TearDown();
    }
    // A DBF file of one text field written by the program's writer into the test's folder.
    void Ecrire(const std::string& nom, const std::string& champ = "CODE", const std::string& valeur = "A")
    {
        TFichierDBase f;
        DBaseNouveau(dossier.Fichier(nom), f);
        DBaseAjouterChamp(champ, tcdCaractere, 16, f);
        bool ecrit = false;
        // The row callback fills a record and returns false, and returns true when there is
        // nothing more to write. The flag makes the first call write `valeur` and the second one
        // stop, which gives a file of exactly one row.
        DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
            if (ecrit)
                return true;
            DBaseEcrireChaine(d, champ, valeur);
            ecrit = true;
            return false;
        }, nullptr);
    }
    // Finds the display row of an element, which is what CliquerCellule expects and is not the
    // same number as its index in Description().Elements. The walk ends at the first row for which
    // ElementDeLaLigne gives SIZE_MAX, and -1 then means that no row shows this name.
    static int32_t LigneDe(const TFicheBasesGEP1& fiche, const std::string& nom)
    {
        for (int32_t l = 0;; ++l) {
            const size_t e = fiche.ElementDeLaLigne(l);
            if (e == SIZE_MAX)
                return -1;
            if (fiche.Description().Elements[e].Nom == nom)
                return l;
        }
    }
    // Tells whether an element is switched on for the import, read from the description rather
    // than the display. An unknown name also gives false, so a test expecting false first makes
    // sure that the element exists.
    static bool Voulu(const TFicheBasesGEP1& fiche, const std::string& nom)
    {
        const int32_t i = fiche.Description().Trouver(nom);
        return i >= 0 && fiche.Description().Elements[size_t(i)].Present;
    }
    // The wizard answered by `repondre` in place of its modal run.
    void Repondre(std::function<int32_t(TFicheBasesGEP1&)> repondre) { ExecutionAssistantGEP() = std::move(repondre); }

    // GoogleTest builds a new fixture object for each test, so each test starts with its own
    // folder and sees no file left by another.
    DossierTemporaire dossier{"vok-assistant-gep"};
};

// Under an empty home the folder tree still starts at the file system's root, opened down to the home folder.
TEST_F(AssistantGEPTest, TheFolderTreeShowsTheRootAndTheHomeFolderOfAnEmptyHome)
{
    DossierTemporaire maison{"vok-assistant-gep-maison"};
    // HOME must point at the empty folder before the form is built: the tree is already filled and
    // opened when the constructor returns.
    GardeVariable home("HOME", maison.Chemin().string());
    TFicheBasesGEP1 fiche;
    const QTreeView* arbre = fiche.ShellTreeView1;
    const QAbstractItemModel* modele = arbre->model();
    // An invalid root index makes a Qt view start at the top of its model, whose single row is
    // then the root of the file system.
    EXPECT_FALSE(arbre->rootIndex().isValid());
    ASSERT_EQ(modele->rowCount(QModelIndex()), 1);
    EXPECT_EQ(modele->data(modele->index(0, 0), QFileSystemModel::FilePathRole).toString(), QDir::rootPath());
    const auto* fichiers = static_cast<const QFileSystemModel*>(modele);
    const QModelIndex maisonIndex = fichiers->index(QString::fromStdString(maison.Chemin().string()));
    ASSERT_TRUE(maisonIndex.isValid());
    // The walk starts at the parent, so the home folder itself need not be expanded. For a home at
    // /tmp/x it checks /tmp, then /, and stops because the parent of / is invalid.
    for (QModelIndex i = maisonIndex.parent(); i.isValid(); i = i.parent())
        EXPECT_TRUE(arbre->isExpanded(i)) << fichiers->filePath(i).toStdString();
    // The home folder is the current row, not a choice: no folder is chosen before the user clicks one.
    EXPECT_EQ(arbre->currentIndex(), maisonIndex);
    EXPECT_FALSE(arbre->selectionModel()->hasSelection());
    EXPECT_TRUE(fiche.DossierChoisi().empty());
}

TEST_F(AssistantGEPTest, TheStudentElementsSwitchTogetherAndGuardiansNeedTheStudents)
{
    for (const char* f : {"F_ELE.DBF", "F_ERE.DBF", "F_EAG.DBF"})
        Ecrire(f);
    MessagesEnregistres messages;
    ModeImportGEP = ModeGEP::NouveauxEleves;
    TFicheBasesGEP1 fiche;
    // Set before ChoisirDossier so that the folder is examined with this choice.
    fiche.PrefixeFichiersPrincipaux = 0;
    fiche.ChoisirDossier(dossier.Chemin().string());
    const std::vector<std::string> lies{"Elèves", "Responsables", "Liens Groupes/Elève"};
    for (const std::string& nom : lies)
        ASSERT_TRUE(Voulu(fiche, nom)) << nom;

    // Column 1 switches an element on or off. Switching the students off takes the two linked
    // elements with it and asks nothing, hence the message count of 0.
    fiche.CliquerCellule(LigneDe(fiche, "Elèves"), 1);
    for (const std::string& nom : lies)
        EXPECT_FALSE(Voulu(fiche, nom)) << nom;
    EXPECT_EQ(messages.Nombre(), 0u);

    // With the students off, this click is refused: the element stays off and the count goes from
    // 0 to 1.
    fiche.CliquerCellule(LigneDe(fiche, "Responsables"), 1);
    EXPECT_FALSE(Voulu(fiche, "Responsables"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables")));

    // Switching the students on asks first; any answer but yes changes nothing.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    // The first click uses up the Non and leaves everything off. The second uses up the Oui and
    // brings back all three elements, including the guardians that could not be switched on by
    // themselves.
    fiche.CliquerCellule(LigneDe(fiche, "Elèves"), 1);
    EXPECT_FALSE(Voulu(fiche, "Elèves"));
    fiche.CliquerCellule(LigneDe(fiche, "Elèves"), 1);
    for (const std::string& nom : lies)
        EXPECT_TRUE(Voulu(fiche, nom)) << nom;
    EXPECT_TRUE(messages.Contient(TraduireCle("FicBaseGep1AssurezVousDImporterLesBonsEleves")));
}

TEST_F(AssistantGEPTest, TheStateOfTheFolderFollowsItsFilesAndTheMode)
{
    ModeImportGEP = ModeGEP::Previsionnel;
    {
        // This form lives in its own block, so it is destroyed before the folder receives its
        // first file and the next form starts afresh.
        TFicheBasesGEP1 fiche;
        fiche.ChoisirDossier(dossier.Chemin().string());
        EXPECT_EQ(fiche.LabelBasePartielle->text().toStdString(), TraduireCle("FicBaseGEP1AucunFichierTrouve"));
        EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
    }
    // Only the complementary copy of the subjects: every element that needs a main file is incomplete, and in
    // mode 4 that counts as missing; the button stays enabled.
    Ecrire("F_TMT.DBF");
    TFicheBasesGEP1 fiche;
    fiche.ChoisirDossier(dossier.Chemin().string());
    ASSERT_GE(LigneDe(fiche, "Matières"), 0);
    // The form is never shown, so isVisible would be false for both labels whatever their state.
    // isHidden tells which one was hidden explicitly.
    EXPECT_FALSE(fiche.LabelBasePartielle->isHidden());
    EXPECT_TRUE(fiche.LabelBaseTrouvee->isHidden());
    EXPECT_EQ(fiche.LabelBasePartielle->text().toStdString(), TraduireCle("FicBaseGEP1CertainsFichiersManquants"));
    EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
    // Nothing wanted: the button goes off.
    for (int32_t l = 0; fiche.ElementDeLaLigne(l) != SIZE_MAX; ++l)
        if (fiche.Description().Elements[fiche.ElementDeLaLigne(l)].Present)
            fiche.CliquerCellule(l, 1);
    EXPECT_EQ(fiche.LabelBasePartielle->text().toStdString(), TraduireCle("FicBaseGEP1AucuneDonneeSelectionnee"));
    EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
    // A folder unfolded or folded again by a click on its files.
    const int32_t ligne = LigneDe(fiche, "Matières");
    // The index is taken before the click and points into Description().Elements, so it still
    // designates the subjects if unfolding changes the rows displayed.
    const size_t e = fiche.ElementDeLaLigne(ligne);
    // Column 3 unfolds the element, where column 1 would have switched it.
    fiche.CliquerCellule(ligne, 3);
    EXPECT_TRUE(fiche.Description().Elements[e].Deplie);
}

TEST_F(AssistantGEPTest, TheTeachersUpdateShowsGEPAndGivesThePartnersBack)
{
    FixerLogicielsGestion("STS", "SCONET");
    std::vector<std::string> pendant;
    QString titre;
    Repondre([&](TFicheBasesGEP1& fiche) {
        // The names are read inside the callback because they differ only while the wizard runs:
        // STS and SCONET both read GEP here and are back once OuvrirImportGEP returns.
        pendant = {NomLogicielGestion(0), NomLogicielGestion(1)};
        titre = fiche.Caption();
        return int32_t(ResultatMessage::Annuler);
    });
    OuvrirImportGEP(3, FichiersDeGEP, -1);
    EXPECT_EQ(pendant, (std::vector<std::string>{"GEP", "GEP"}));
    EXPECT_TRUE(titre.endsWith(QStringLiteral(" GEP"))) << titre.toStdString();
    EXPECT_EQ(NomLogicielGestion(0), "STS");
    EXPECT_EQ(NomLogicielGestion(1), "SCONET");
    // The opener itself has put the mode back to 0, since TearDown has not run yet.
    EXPECT_EQ(ModeImportGEP, 0);
}

TEST_F(AssistantGEPTest, AFailedEstablishmentChoiceKeepsTheWizardOpen)
{
    // Without a number, OuvrirDeuxiemeBaseGEP would ask for the identity of this establishment
    // before opening the wizard, and that window would have nobody to answer it:
    // RepondreAuxModales covers only the click on the button.
    ASSERT_TRUE(ModifierNumeroRNEEtablissement(EtablissementParDefaut(), "0123456A"));
    Ecrire("X_TMT.DBF", "MATIMN", "MATHS");
    bool resteOuvert = false;
    int identites = 0;
    Repondre([&](TFicheBasesGEP1& fiche) {
        // The callback replaces the modal run that would have shown the form, and the visibility
        // check further down needs it shown.
        fiche.show();
        fiche.ChoisirDossier(dossier.Chemin().string());
        EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
        // No establishment file and one establishment: the identity of the second one is asked, and cancelled.
        identites = RepondreAuxModales([&] { fiche.BoutonCharger->Cliquer(); },
                                       [](QWidget& modale) {
                                           auto* saisie = qobject_cast<TFicheSaisieEtablissement*>(&modale);
                                           // ASSERT_NE returns from the enclosing function without
                                           // a value, so it fits this void lambda but not the
                                           // outer one, which returns the wizard's result. A
                                           // failure leaves only this lambda.
                                           ASSERT_NE(saisie, nullptr);
                                           saisie->BtnAnnuler->Cliquer();
                                       });
        // Either way of ending a QDialog hides it. Still visible with a result of 0, the wizard
        // was not ended by the cancelled identity form.
        resteOuvert = fiche.isVisible() && fiche.result() == 0;
        fiche.BtnAnnuler->Cliquer();
        return fiche.result();
    });
    EXPECT_EQ(OuvrirDeuxiemeBaseGEP(), ResultatMessage::Annuler);
    EXPECT_EQ(identites, 1);
    EXPECT_TRUE(resteOuvert);
    EXPECT_TRUE(AnnulationGEP);
    // Cancelling the identity created no second establishment.
    EXPECT_EQ(NombreDEtablissements(), 1u);
}

TEST_F(AssistantGEPTest, TheMatchingReadsTheFolderAndSaysWhenNoMEFWasRead)
{
    Ecrire("X_TMT.DBF", "MATIMN", "MATHS");
    MessagesEnregistres messages;
    bool fermee = false;
    Repondre([&](TFicheBasesGEP1& fiche) {
        fiche.show();
        fiche.ChoisirDossier(dossier.Chemin().string());
        // The MEF switched off: the reading takes none.
        fiche.CliquerCellule(LigneDe(fiche, "MEF"), 1);
        fiche.BoutonCharger->Cliquer();
        // Read before the callback returns, to show that the button itself closed the form.
        fermee = !fiche.isVisible();
        return fiche.result();
    });
    // Reading no MEF is reported by a message but does not make the import fail: the result is OK
    // and the subject MATHS is still stored.
    EXPECT_EQ(OuvrirImportGEP(2, FichiersDeGEP, -1), ResultatMessage::OK);
    EXPECT_TRUE(fermee);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicBaseGep1AttentionMEFNonLusOuNonTrouves"))) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(ChercherMatiereGEPParCode(EtablissementParDefaut(), "MATHS"));
}

// ---- The identity of the establishment.

TEST_F(AssistantGEPTest, TheIdentityNeedsANameAndANumberOfEightCharacters)
{
    TFicheSaisieEtablissement fiche;
    fiche.show();
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
    // Ten digits are typed and the field keeps the first eight, 01234567. The number is then
    // complete, so only the empty name still holds the button back.
    QTest::keyClicks(fiche.EditNumero, QStringLiteral("0123456789"));
    EXPECT_EQ(fiche.NumeroEtablissement, "01234567");
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
    QTest::keyClicks(fiche.EditNomEtab, QStringLiteral("College Jean Moulin"));
    EXPECT_TRUE(fiche.BtnValider->isEnabled());
    fiche.EditNumero->clear();
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
}

TEST_F(AssistantGEPTest, TheIdentityOfTheBaseEstablishmentIsWrittenOnlyWhenValidated)
{
    const uint32_t e = EtablissementParDefaut();
    {
        // ModifierNomEtablissementCourant takes no establishment, so the record must be made
        // current first.
        ASSERT_TRUE(ChercherEtablissement(e));
        ASSERT_TRUE(ModifierNomEtablissementCourant("Collège du Parc"));
    }
    // Cancelled: nothing written, and the second base is not imported.
    bool assistant = false;
    Repondre([&](TFicheBasesGEP1&) {
        assistant = true;
        return int32_t(ResultatMessage::Annuler);
    });
    QString nomMontre;
    RepondreAuxModales([&] { EXPECT_EQ(OuvrirDeuxiemeBaseGEP(), ResultatMessage::Annuler); },
                       [&](QWidget& modale) {
                           auto* saisie = qobject_cast<TFicheSaisieEtablissement*>(&modale);
                           ASSERT_NE(saisie, nullptr);
                           nomMontre = saisie->EditNomEtab->text();
                           EXPECT_TRUE(saisie->EditNumero->text().isEmpty()) << "the number is asked again";
                           // The name is already filled in from the record, so the missing number
                           // alone keeps the button off.
                           EXPECT_FALSE(saisie->BtnValider->isEnabled());
                           QTest::keyClicks(saisie->EditNumero, QStringLiteral("0751234X"));
                           saisie->BtnAnnuler->Cliquer();
                       });
    EXPECT_EQ(nomMontre, QStringLiteral("Collège du Parc"));
    // Checked before the second run, which uses the same flag to show that the wizard did open.
    EXPECT_FALSE(assistant);
    EXPECT_TRUE(ChampTexteEtablissement(e).empty());

    // Validated: the number and the name go into the record, then the wizard opens.
    RepondreAuxModales([&] { OuvrirDeuxiemeBaseGEP(); },
                       [&](QWidget& modale) {
                           auto* saisie = qobject_cast<TFicheSaisieEtablissement*>(&modale);
                           ASSERT_NE(saisie, nullptr);
                           QTest::keyClicks(saisie->EditNumero, QStringLiteral("0751234X"));
                           saisie->BtnValider->Cliquer();
                       });
    EXPECT_TRUE(assistant);
    // The wizard was answered with Annuler, yet the number stays: the identity is written before
    // the wizard opens and is not undone by cancelling it.
    EXPECT_EQ(ChampTexteEtablissement(e), "0751234X");
    EXPECT_EQ(NomEtablissement(e), "Collège du Parc");
}

TEST_F(AssistantGEPTest, ANumberOfAnotherEstablishmentIsRefusedAndTheWindowStaysOpen)
{
    uint32_t autre = 0;
    // Gives the number to another establishment first, so that typing it below collides.
    ASSERT_TRUE(ControlerEtablissement("0751234X", 2, autre, nullptr, 0));
    const uint32_t e = EtablissementParDefaut();
    MessagesEnregistres messages;
    TFicheSaisieEtablissement fiche;
    fiche.EtablissementAModifier = e;
    fiche.show();
    const std::string nom = NomEtablissement(e);
    fiche.EditNomEtab->clear();
    QTest::keyClicks(fiche.EditNomEtab, QStringLiteral("Autre nom"));
    QTest::keyClicks(fiche.EditNumero, QStringLiteral("0751234X"));
    // Eight characters and a name are enough to enable the button. The collision is found only on
    // validation.
    ASSERT_TRUE(fiche.BtnValider->isEnabled());
    fiche.BtnValider->Cliquer();
    // The new name was acceptable by itself, but the refused number keeps it from being written
    // too.
    EXPECT_EQ(NomEtablissement(e), nom) << "nothing half-written";
    EXPECT_TRUE(messages.Contient(TraduireCle("FicSaisieEtablissementNumeroRefuse")));
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_TRUE(ChampTexteEtablissement(e).empty());
}

} // namespace test_fic_base_gep1

namespace test_fic_base_gep1 {

// The menu's student import: the folder's students read, then put into the base, which manages them.
TEST_F(AssistantGEPTest, TheStudentImportPutsTheFoldersStudentsIntoTheBase)
{
    // Written by hand because Ecrire makes a file with a single text field, while a student needs
    // several fields, one of them a date.
    TFichierDBase f;
    DBaseNouveau(dossier.Fichier("F_ELE.DBF"), f);
    for (const char* champ : {"ELENOET", "ELENOM", "ELEPRE", "ELESEXE"})
        DBaseAjouterChamp(champ, tcdCaractere, 20, f);
    DBaseAjouterChamp("ELEDATNAIS", tcdDate, 8, f);
    bool ecrit = false;
    DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
        if (ecrit)
            return true;
        DBaseEcrireChaine(d, "ELENOET", "123");
        DBaseEcrireChaine(d, "ELENOM", "DUPONT");
        DBaseEcrireChaine(d, "ELEPRE", "Léa");
        DBaseEcrireChaine(d, "ELESEXE", "F");
        DBaseEcrireDate(d, "ELEDATNAIS", 34000);
        ecrit = true;
        return false;
    }, nullptr);
    // Starts at false so that the true expected at the end can only come from the import.
    InfosBase().GestionEleves = false;
    MessagesEnregistres messages(ResultatMessage::Non);
    Repondre([&](TFicheBasesGEP1& fiche) {
        fiche.show();
        fiche.ChoisirDossier(dossier.Chemin().string());
        fiche.BoutonCharger->Cliquer();
        return fiche.result();
    });
    OuvrirImportGEP(4, FichiersDeGEP, -1);
    // The search uses the same name, first name and day number 34000 as the row written above, so
    // it succeeds only if all three came through the import unchanged, accent included.
    EXPECT_TRUE(ChercherEleveParNomPrenomDate("DUPONT", "Léa", 34000)) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(InfosBase().GestionEleves);
    EXPECT_FALSE(messages.Contient(TraduireCle("FicBaseGep1ImportElevesIndisponible")));
}

} // namespace test_fic_base_gep1
