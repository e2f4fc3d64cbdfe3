/*
 * Plays a user on the page that edits the parameter lists, over a base holding its default
 * records, and checks what the page shows, asks, refuses and writes. Ouvrir brings the page up
 * inside the real window; the row helpers turn a record or label into a cell to click, and Taper,
 * started before the click, types into the entry that opens. Results are read from the tables, the
 * recorded messages and the base's modified flag. Many table functions work on a current record
 * left by the last search or creation, so the order of calls matters.
 */
#include "settings/ui/FicSaisieParametresEnListe.h"

#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/courses/LibellesCours.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/ui/FicSaisiePonderation.h"
#include "settings/ui/ServicesListesParametres.h"
#include "forecast/tables/WinPonderation.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinMatiere.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"
#include "settings/Trajets.h"
#include "settings/PreferencesUtilisateur.h"
#include "model/records/Familles.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "shell/workgroups/MenusFamilles.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace test_fic_saisie_parametres_en_liste {

using vok::test::MessagesEnregistres;
using vok::test::RepondreAuxModales;

// The main base with every table and its default records, the parameters window's groups as the program
// makes them; message boxes recorded and answered yes unless a test says otherwise.
class FicSaisieParametresEnListeTest : public vok::test::TablesDeTest {
protected:
    FicSaisieParametresEnListeTest() : TablesDeTest(0, {&TableMotifAbsence}) {}

    void SetUp() override
    {
        // The remembered default labels are the program's: each test's go with it.
        Installer(LibellesMotifsParDefaut(), LibellesMotifsParDefaut());
        // The school-life features are a setting of the application object, which a test does not run.
        Installer(CrochetsDApresChargement().ModeVieScolaire, [this] { return vieScolaire; });
        TablesDeTest::SetUp();
        groupes.Construire();
        // The window's code is handed the address of a member of this fixture. TearDown has to
        // withdraw it, or the pointer would outlive the groups it leads to.
        FixerGroupesParametres(&groupes);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the groups are withdrawn while the tables they
        // were built over are still there.
        FixerGroupesParametres(nullptr);
        TablesDeTest::TearDown();
    }

    // Opens the window on the tab through its entry point and runs `pendant` on the list page once it shows,
    // then closes the window as its button does.
    void Ouvrir(const std::string& groupe, const std::string& onglet,
                const std::function<void(TFicheSaisieParametresEnListe&)>& pendant)
    {
        // Counts the pages met. `pendant` runs for the first only, and the final check wants
        // exactly 1, so a window that never opened (0) fails as well as one met twice.
        int pages = 0;
        RepondreAuxModales([&] { OuvrirParametres(false, groupe, onglet); },
                           [&](QWidget& modale) {
                               auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(&modale);
                               // Another dialog can come up while the window is open, such as the
                               // weighting entry; it is left alone here and answered by the call
                               // that expects it.
                               if (fiche == nullptr)
                                   return;
                               auto* page = dynamic_cast<TFicheSaisieParametresEnListe*>(fiche->PageCourante);
                               // EXPECT and not ASSERT: an ASSERT would return from the handler
                               // before the window is closed, and OuvrirParametres would not come
                               // back. For the same reason a failed ASSERT inside `pendant` does
                               // no harm, since it only leaves that lambda and the close below
                               // still runs.
                               EXPECT_NE(page, nullptr) << onglet;
                               if (page != nullptr && pages++ == 0)
                                   pendant(*page);
                               fiche->BtnFermer->Cliquer();
                           });
        EXPECT_EQ(pages, 1) << onglet;
    }

    // The labels of the reasons in the rows' order.
    static std::vector<std::string> Libelles(const TFicheSaisieParametresEnListe& page)
    {
        // A page without a service gives an empty list. Rows are numbered from 1, as everywhere in
        // the service, so the loop ends on NombreLignes() included.
        std::vector<std::string> libelles;
        if (page.Service() == nullptr)
            return libelles;
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
            libelles.push_back(LibelleMotifAbsence(page.Service()->Enregistrement(uint32_t(l))));
        return libelles;
    }
    static uint32_t Ligne(const TFicheSaisieParametresEnListe& page, const std::string& libelle)
    {
        for (int32_t l = 1; page.Service() != nullptr && l <= page.Service()->NombreLignes(); ++l)
            if (LibelleMotifAbsence(page.Service()->Enregistrement(uint32_t(l))) == libelle)
                return uint32_t(l);
        // An ASSERT can only stand in a function returning void, so the failure is added by hand
        // and 0, which is no row, goes back to the caller. The test goes on after it.
        ADD_FAILURE() << "no row " << libelle;
        return 0;
    }
    // The centre of a column's cell on a grid row, in the list's viewport.
    static QPoint Centre(TQxSkinListe& liste, const std::string& colonne, int32_t ligneGrille)
    {
        // PositionVisible is brought down by one to give the column RectangleCellule takes. The
        // row is a grid row, fixed rows included, so a data row has to go through LigneGrille
        // first.
        const int32_t c = liste.Liste()->PositionVisible(liste.IndiceColonne(colonne)) - 1;
        return liste.RectangleCellule(c, ligneGrille).center();
    }
    // One click on the creation row's label cell, the list holding the keyboard as after the user's first click.
    static void CliquerCreation(TQxSkinListe& liste, const std::string& colonne = "2")
    {
        // Without the focus the first click would not be the one that opens the entry. The
        // creation row is the last of the fixed rows: with two of them it is grid row 1, under the
        // titles at row 0.
        liste.Liste()->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(liste.Liste()->viewport(), Qt::LeftButton, {}, Centre(liste, colonne, liste.Liste()->FixedRows() - 1));
    }
    static void DoubleCliquer(TQxSkinListe& liste, const std::string& colonne, uint32_t ligne)
    {
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {}, Centre(liste, colonne, LigneGrille(liste, ligne)));
    }
    // The data row (from 1) of a record; 0 when not listed.
    static uint32_t LigneDe(const TFicheSaisieParametresEnListe& page, uint32_t numero)
    {
        // Unlike Ligne, this reads the service without testing it, so a test checks that there is
        // one before calling. It also adds no failure for a record not found, which lets a test
        // compare the 0 itself.
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
            if (page.Service()->Enregistrement(uint32_t(l)) == numero)
                return uint32_t(l);
        return 0;
    }
    // The Delete key on a row, the messages it brought; the records of the rows listed afterwards.
    std::vector<std::string> Supprimer(TQxSkinListe& liste, uint32_t ligne)
    {
        // Emptied first so that what is returned comes from this one key press. Messages that an
        // earlier step left are lost here, so they have to be checked before the call.
        boite.Effacer();
        liste.CliquerLigne(ligne);
        // The key is sent to the inner list widget and acts on its selected rows, so the row is
        // clicked first and the focus given next.
        liste.Liste()->setFocus();
        QTest::keyClick(liste.Liste(), Qt::Key_Delete);
        return boite.Textes();
    }
    static bool Modifiee() { return EntreeFichierBase(0).Modifie(); }
    static void OublierModification()
    {
        // Both the base's own flag and the one for all the bases are lowered. Tests call this
        // after preparing their records; from then on Modifiee(), which reads the base's flag
        // only, tells about the page's work and not about the preparation.
        EntreeFichierBase(0).SetModifie(false);
        ToutesBasesModifiees = false;
    }
    static int32_t LigneGrille(TQxSkinListe& liste, uint32_t ligne)
    {
        // Data rows count from 1 and grid rows from 0. With two fixed rows, data row 1 is grid row
        // 1 + 2 - 1 = 2.
        return int32_t(ligne) + liste.Liste()->FixedRows() - 1;
    }
    // Each text typed in turn into the in-place entries that open, then Escape on the next one.
    static void Taper(QTimer& veille, std::vector<std::string>& textes)
    {
        // The entry opens and ends while the click that asked for it is still being handled, so
        // nothing after the click could type in it. The timer does it from inside, and therefore
        // has to be running before the click is sent.
        veille.setInterval(5);
        // `textes` is held by reference and used up as it is typed: it must live as long as the
        // timer runs, and what remains in it afterwards is what no entry took. The connection has
        // no receiver and ends with the timer.
        QObject::connect(&veille, &QTimer::timeout, [&veille, &textes] {
            QLineEdit* champ = ChampTexteOuvert();
            if (champ == nullptr)
                return;
            if (textes.empty()) {
                // Stopped before the key is sent, so that no further tick comes while Escape is
                // handled. The Escape itself is needed because a creation row opens a new entry
                // after each one validated, and the click would not return while one stays open.
                veille.stop();
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            // What the entry already shows is replaced and not added to. insert() goes through the
            // entry's validator, which setText() would pass over.
            champ->selectAll();
            champ->insert(QString::fromStdString(textes.front()));
            // Taken off before Return is sent: Return can open the next entry and let the timer
            // tick again while it is handled, and the same text would then be typed twice.
            textes.erase(textes.begin());
            QTest::keyClick(champ, Qt::Key_Return);
        });
        veille.start();
    }

    TGroupesParametres groupes;
    // Answers yes when nothing else is asked for, so a deletion that puts a question goes through.
    // A test that wants a refusal queues it with Repondre.
    MessagesEnregistres boite{ResultatMessage::Oui};
    // Read by the hook at each call and not copied in SetUp, so a test can still change it in its
    // first line, before the window opens.
    bool vieScolaire = true;
};

// The reasons tab shows the reasons in label order under the kind's title and help, without the weeks or
// the threshold.
TEST_F(FicSaisieParametresEnListeTest, TheReasonsTabListsTheReasonsInLabelOrderUnderItsTitle)
{
    Ouvrir("GEN", "MOTABS", [](TFicheSaisieParametresEnListe& page) {
        EXPECT_EQ(page.GenreListe, 5);
        EXPECT_FALSE(page.AvecStatutDEP);
        EXPECT_EQ(page.TitreListePreferences->Caption().toStdString(), "Motifs des absences");
        EXPECT_EQ(page.TitreListePreferences->IdentifiantAide(), "MFicheMotifDAbsence");
        EXPECT_TRUE(page.TitreListePreferences->BoutonAide());
        EXPECT_FALSE(page.EditNombreSemaine->isVisible());
        // The threshold goes with AvecStatutDEP, which is false here; the weeks belong to the
        // alternations, the second list to the families and the button to the disciplines.
        EXPECT_FALSE(page.PanelSaisieSeuilDEP->isVisible());
        EXPECT_FALSE(page.PanelListeComplementaire->isVisible());
        EXPECT_FALSE(page.BtnSupprimer->isVisible());
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_EQ(liste.NombreColonnes(), 3);
        EXPECT_EQ(liste.LargeurColonneNommee("1"), 34);
        EXPECT_EQ(liste.LargeurColonneNommee("2"), 250);
        EXPECT_EQ(liste.LargeurColonneNommee("3"), 170);
        EXPECT_EQ(liste.Liste()->FixedRows(), 2);
        // The two fixed rows are counted in RowCount: 2 + 10 default reasons = 12 rows.
        EXPECT_EQ(liste.RowCount(), 2 + 10);
        std::vector<std::string> attendus = Libelles(page);
        EXPECT_EQ(attendus.size(), 10u);
        // The comparison ignores case and is strict, as is_sorted needs. It goes through QString
        // because the labels are UTF-8 and a comparison of bytes would misplace accented letters.
        EXPECT_TRUE(std::is_sorted(attendus.begin(), attendus.end(), [](const std::string& a, const std::string& b) {
            return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
        }));
        // Typed text goes to the first reason at or after it.
        EXPECT_EQ(page.ListePreferencesSurParseur("r"), int32_t(Ligne(page, TraduireCle("WinEtatMotifsAbsence04"))));
        // No label comes at or after "zzz", so the search stays on the last row, 10, and does not
        // give 0.
        EXPECT_EQ(page.ListePreferencesSurParseur("zzz"), 10);
    });
}

// Without the school-life features the reasons' list has neither columns nor rows.
TEST_F(FicSaisieParametresEnListeTest, WithoutSchoolLifeTheReasonsListIsEmpty)
{
    vieScolaire = false;
    Ouvrir("GEN", "MOTABS", [](TFicheSaisieParametresEnListe& page) {
        // Ouvrir still finds its page: the page exists without a service, which is why the code
        // that reads rows has to allow for none. The 2 rows left are the fixed ones.
        EXPECT_EQ(page.Service(), nullptr);
        EXPECT_EQ(page.ListePreferences->NombreColonnes(), 0);
        EXPECT_EQ(page.ListePreferences->RowCount(), 2);
    });
}

// The families of a FAM tab, in name order, with the items of the family selected beside them: a new family of
// the tab's kind becomes the current workgroup's one for its genre and stays selected, a repeated name is
// refused; a family with items asks twice as much before it goes, and only the workgroups' slots that showed it
// change, to the first family of its kind left or to none.
TEST_F(FicSaisieParametresEnListeTest, FamiliesComeWithTheirItemsAndADeletedOneChangesOnlyTheSlotsThatShowedIt)
{
    ASSERT_TRUE(CreerFamille("Sections", GenreFamille::Classe));
    // A creation leaves the new family current, so its number is read at once, before the next
    // creation moves the current one.
    const uint32_t sections = FamilleCourante();
    ASSERT_TRUE(CreerSousFamille("Euro", sections));
    ASSERT_TRUE(CreerFamille("Langues", GenreFamille::Classe));
    const uint32_t langues = FamilleCourante();
    ASSERT_TRUE(CreerFamille("Matières", GenreFamille::Matiere));
    const uint32_t matieres = FamilleCourante();
    // Three different workgroups whichever is current: the remainder brings the numbers past the
    // last one back to 0. The current group is left without a choice so that the family created
    // later can be seen to fill it.
    const uint8_t courant = NumeroGroupeDeTravailCourant, autre = uint8_t((courant + 1) % NombreGroupesFamilles),
                  troisieme = uint8_t((courant + 2) % NombreGroupesFamilles);
    constexpr uint8_t GenreClasses = 3, GenreMatieres = 1;
    struct Slots {
        // The families chosen are the program's and outlast the test. They are cleared on entry
        // and, by the destructor, on the way out, even when an ASSERT returns early.
        Slots() { OublierFamillesChoisies(); }
        ~Slots() { OublierFamillesChoisies(); }
    } slots;
    ChoisirFamille(autre, GenreClasses, sections);
    ChoisirFamille(troisieme, GenreClasses, langues);
    ChoisirFamille(troisieme, GenreMatieres, matieres);
    // A family of classes is put on purpose in the slot for subjects: the deletion must replace it
    // wherever it is shown, going by the family and not by the slot's genre.
    ChoisirFamille(autre, GenreMatieres, sections);
    OublierModification();
    Ouvrir("FAM", "FAMCLASSE", [&](TFicheSaisieParametresEnListe& page) {
        EXPECT_EQ(page.GenreListe, 6);
        EXPECT_EQ(page.TitreListePreferences->Caption().toStdString(), "Familles de classes");
        EXPECT_TRUE(page.PanelListeComplementaire->isVisible());
        ASSERT_NE(page.Service(), nullptr);
        ASSERT_NE(page.ServiceComplementaire(), nullptr);
        TQxSkinListe& liste = *page.ListePreferences;
        TQxSkinListe& rubriques = *page.ListeComplementaire;
        EXPECT_EQ(liste.LargeurColonneNommee("1"), 200);
        EXPECT_EQ(rubriques.LargeurColonneNommee("1"), 200);
        // Three families exist but only two are of classes; Matières is of another kind and is not
        // listed. Langues comes before Sections although it was created after.
        ASSERT_EQ(page.Service()->NombreLignes(), 2);
        EXPECT_EQ(page.Service()->Enregistrement(1), langues);
        EXPECT_EQ(page.ListePreferencesSurParseur("s"), int32_t(LigneDe(page, sections)));
        // The items follow the family selected; none is made without one.
        liste.ViderSelection();
        // The page's reaction to a change of selection is called directly after the selection is
        // cleared. With no family selected the second list empties and loses its creation row, as
        // an item would have nowhere to go.
        page.GererSelectionParamGeneraux();
        EXPECT_EQ(page.ServiceComplementaire()->NombreLignes(), 0);
        EXPECT_FALSE(rubriques.Liste()->VokOptions() & AvecCreation);
        liste.CliquerLigne(LigneDe(page, sections));
        ASSERT_EQ(page.ServiceComplementaire()->NombreLignes(), 1);
        EXPECT_EQ(NomSousFamille(page.ServiceComplementaire()->Enregistrement(1)), "Euro");
        EXPECT_TRUE(rubriques.Liste()->VokOptions() & AvecCreation);

        QTimer veille;
        // One name is typed; the entry that opens after it gets the Escape from Taper.
        std::vector<std::string> textes = {"Options"};
        Taper(veille, textes);
        CliquerCreation(liste, "1");
        veille.stop();
        ASSERT_TRUE(ChercherFamilleDeNom(GenreFamille::Classe, "Options"));
        const uint32_t options = FamilleCourante();
        EXPECT_EQ(FamilleChoisie(courant, GenreClasses), options);
        EXPECT_EQ(page.Service()->EnregistrementsSelectionnes(), std::vector<uint32_t>{options});
        EXPECT_EQ(page.ServiceComplementaire()->NombreLignes(), 0);
        EXPECT_TRUE(Modifiee());
        EXPECT_TRUE(boite.Textes().empty());
        QTimer veille2;
        // The name of a family already listed, typed on the same row. The message is the only
        // result: the list keeps its 3 rows, Langues, Options and Sections.
        textes = {"Sections"};
        Taper(veille2, textes);
        CliquerCreation(liste, "1");
        veille2.stop();
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppNomDejaDansListe")});
        EXPECT_EQ(page.Service()->NombreLignes(), 3);

        OublierModification();
        EXPECT_EQ(Supprimer(liste, LigneDe(page, sections)),
                  std::vector<std::string>{TraduireCle("FicPrAppAttentionFamilleUtilisees") + "\\crlf\\" +
                                           TraduireCle("FicPrAppVoulezVousVraimentLaSupprimer")});
        EXPECT_FALSE(FamilleExiste(sections));
        EXPECT_TRUE(Modifiee());
        // Whatever the genre of the slot; the other slots keep their family.
        EXPECT_EQ(FamilleChoisie(autre, GenreClasses), langues);
        EXPECT_EQ(FamilleChoisie(autre, GenreMatieres), langues);
        EXPECT_EQ(FamilleChoisie(troisieme, GenreClasses), langues);
        EXPECT_EQ(FamilleChoisie(troisieme, GenreMatieres), matieres);
        EXPECT_EQ(FamilleChoisie(courant, GenreClasses), options);

        // The refusal is used by the next question only. Supprimer empties the recorded messages
        // first, but the queued answer survives that. The second deletion, with nothing queued, is
        // answered yes and goes through.
        boite.Repondre({ResultatMessage::Non});
        EXPECT_EQ(Supprimer(liste, LigneDe(page, options)),
                  std::vector<std::string>{TraduireCle("FicPrAppVoulezVousVraimentSupprimerCetteFamille")});
        EXPECT_TRUE(FamilleExiste(options));
        Supprimer(liste, LigneDe(page, options));
        EXPECT_FALSE(FamilleExiste(options));
        // The current group showed Options; with it gone Langues is the only family of classes
        // left and takes its place.
        EXPECT_EQ(FamilleChoisie(courant, GenreClasses), langues);
        EXPECT_EQ(page.Service()->NombreLignes(), 1);
    });
}

// An item is made in the family selected and goes on the question, which confirmations off leave unshown.
TEST_F(FicSaisieParametresEnListeTest, AnItemIsMadeInTheFamilySelectedAndGoesOnTheQuestion)
{
    ASSERT_TRUE(CreerFamille("Options", GenreFamille::Classe));
    const uint32_t options = FamilleCourante();
    // Turned off for this test only, through Installer. The question is still put and recorded,
    // but marked as not to be shown, and the deletion goes on as if answered yes.
    Installer(PreferencesUtilisateur().AfficherConfirmations, false);
    OublierModification();
    Ouvrir("FAM", "FAMCLASSE", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& rubriques = *page.ListeComplementaire;
        // The family selected on the left decides where the item goes, so it is selected before
        // the creation row on the right is used.
        page.ListePreferences->CliquerLigne(LigneDe(page, options));
        QTimer veille;
        std::vector<std::string> textes = {"Bilangue"};
        Taper(veille, textes);
        CliquerCreation(rubriques, "1");
        veille.stop();
        ASSERT_TRUE(ChercherSousFamilleDeNom(options, "Bilangue"));
        EXPECT_EQ(page.ServiceComplementaire()->NombreLignes(), 1);
        EXPECT_TRUE(Modifiee());
        // Lowered again between the creation and the deletion, so that each is seen to raise the
        // flag by itself.
        OublierModification();
        boite.Effacer();
        rubriques.CliquerLigne(1);
        rubriques.Liste()->setFocus();
        QTest::keyClick(rubriques.Liste(), Qt::Key_Delete);
        ASSERT_EQ(boite.Nombre(), 1u);
        EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicParametreGenerauxSuppressionSousFamille"));
        EXPECT_FALSE(boite.Recus[0].Afficher);
        EXPECT_EQ(NombreSousFamillesDeFamille(options), 0u);
        EXPECT_EQ(page.ServiceComplementaire()->NombreLignes(), 0);
        EXPECT_TRUE(Modifiee());
    });
}

// The sites: a second site made on the creation row gets its travels and switches the sites on; a third keeps
// the mode; the default site keeps its name and stays; after a deletion the sites stay on only while more than
// one is left.
TEST_F(FicSaisieParametresEnListeTest, ASecondSiteSwitchesTheSitesOnAndTheLastButOneSwitchesThemOff)
{
    // Starts with the sites off, the state in which a second site must turn them on.
    InfosBase().ParametresSites.ModeSites = 0;
    const uint32_t defaut = SiteParDefaut();
    ASSERT_NE(defaut, 0u);
    OublierModification();
    // The page is made directly for the list of kind 8, with no window around it and no parent,
    // and lives on the stack. It has to be shown by hand to receive clicks.
    TFicheSaisieParametresEnListe page(nullptr, 8);
    page.show();
    TQxSkinListe& liste = *page.ListePreferences;
    ASSERT_NE(page.Service(), nullptr);
    EXPECT_EQ(liste.LargeurColonneNommee("1"), 30);
    EXPECT_EQ(liste.LargeurColonneNommee("2"), 130);
    ASSERT_EQ(page.Service()->NombreLignes(), 1);
    // No timer is started because no entry should open; if one did, nothing would close it.
    DoubleCliquer(liste, "2", 1);
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
    const auto ligne = [&](const std::string& nom) {
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
            if (NomDuSite(page.Service()->Enregistrement(uint32_t(l))) == nom)
                return uint32_t(l);
        // 0u and not 0: the lambda's return type is deduced, and both returns have to give the
        // same unsigned type. 0 stands for a site not listed.
        return 0u;
    };
    // Each name typed on the creation row.
    const auto creer = [&](const char* nom) {
        QTimer veille;
        std::vector<std::string> textes = {nom};
        Taper(veille, textes);
        CliquerCreation(liste);
        veille.stop();
    };
    creer("Annexe");
    ASSERT_EQ(NombreDeSites(), 2);
    const uint32_t annexe = page.Service()->Enregistrement(ligne("Annexe"));
    ASSERT_NE(annexe, 0u);
    EXPECT_EQ(CouleurDuSite(annexe), CouleurSiteParDefaut);
    // A travel is kept for each direction, so a second site brings two records, there and back.
    EXPECT_TRUE(ChercherTrajet(annexe, defaut));
    EXPECT_TRUE(ChercherTrajet(defaut, annexe));
    EXPECT_EQ(InfosBase().ParametresSites.ModeSites, 1);
    EXPECT_TRUE(Modifiee());
    creer("Annexe");
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppNomDejaDansListe")});
    EXPECT_EQ(NombreDeSites(), 2);
    // A mode other than the 1 that a second site sets: had the third site set the mode again, the
    // 2 would be lost and the check below would see it.
    InfosBase().ParametresSites.ModeSites = 2;
    creer("Gymnase");
    ASSERT_EQ(NombreDeSites(), 3);
    EXPECT_EQ(InfosBase().ParametresSites.ModeSites, 2);

    EXPECT_EQ(Supprimer(liste, ligne(NomDuSite(defaut))), std::vector<std::string>{TraduireCle("FicPrAppSuppressionImpossible")});
    EXPECT_TRUE(SiteExiste(defaut));
    // Two sites remain, so the mode stays at 2. Deleting Annexe next leaves one, which puts the
    // mode back to 0 and takes the last travels with it.
    Supprimer(liste, ligne("Gymnase"));
    EXPECT_EQ(NombreDeSites(), 2);
    EXPECT_EQ(InfosBase().ParametresSites.ModeSites, 2);
    OublierModification();
    Supprimer(liste, ligne("Annexe"));
    EXPECT_EQ(NombreDeSites(), 1);
    EXPECT_EQ(InfosBase().ParametresSites.ModeSites, 0);
    EXPECT_EQ(NombreDeTrajets(), 0);
    EXPECT_TRUE(Modifiee());
}

// The editing state of the lists starts again each time the window shows.
TEST_F(FicSaisieParametresEnListeTest, ShowingTheWindowResetsTheListsEditingState)
{
    // Set before opening, so that the false read once the page shows can only come from the
    // opening.
    FixerEditionListesEnchainee(true);
    Ouvrir("GEN", "MOTABS", [](TFicheSaisieParametresEnListe&) { EXPECT_FALSE(EditionListesEnchainee()); });
}

// A reason typed on the creation row is made with the selected reason's colour and status, or light grey
// and administrative when none is selected; a label already there is refused.
TEST_F(FicSaisieParametresEnListeTest, TheCreationRowMakesReasonsAndRefusesALabelAlreadyThere)
{
    Ouvrir("GEN", "MOTABS", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        QTimer veille;
        // The first label is new and the second is that of a default reason. Both are typed from a
        // single click, because the creation row opens again after the first is accepted.
        std::vector<std::string> textes = {"Grève", TraduireCle("WinEtatMotifsAbsence01")};
        Taper(veille, textes);
        CliquerCreation(liste);
        EXPECT_TRUE(textes.empty());
        // The search also makes the reason current, and the colour and status below are read from
        // that current record. It has to come before them.
        ASSERT_TRUE(ChercherMotifAbsenceDeLibelle("Grève"));
        EXPECT_EQ(CouleurMotifAbsenceCourant(), 0xC0C0C0u);
        EXPECT_EQ(StatutMotifAbsence(XiNumeroCourant(cadre::Handle(TableMotifAbsence))), StatutMotifAdministratif);
        EXPECT_EQ(NombreMotifsAbsence(), 11u);
        EXPECT_EQ(liste.RowCount(), 2 + 11);
        // Only the repeated label brought a message. The count agrees: 10 default reasons and
        // Grève make 11, with no second Maladie.
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppNomDejaDansListe")});

        // With a personal reason selected the next one takes its colour and status.
        const std::string maladie = TraduireCle("WinEtatMotifsAbsence01");
        // The selection is the model for the next reason: its colour and status are copied, where
        // the first creation, with none selected, had the light grey and the administrative
        // status.
        liste.CliquerLigne(Ligne(page, maladie));
        veille.stop();
        std::vector<std::string> second = {"Décharge"};
        QTimer veille2;
        Taper(veille2, second);
        CliquerCreation(liste);
        ASSERT_TRUE(ChercherMotifAbsenceDeLibelle("Décharge"));
        EXPECT_EQ(CouleurMotifAbsenceCourant(), CouleurMotifAbsence(MotifAbsenceDIdent(1)));
        EXPECT_EQ(TexteStatutMotifCourant(), "Personnel");
    });
}

// A default reason keeps its label; another one is renamed in place.
TEST_F(FicSaisieParametresEnListeTest, ADefaultReasonKeepsItsLabelAndAnotherIsRenamed)
{
    ASSERT_TRUE(AjouterMotifAbsence(0x123456, StatutMotifPersonnel, "Stage"));
    Ouvrir("GEN", "MOTABS", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        const std::string maladie = TraduireCle("WinEtatMotifsAbsence01");
        // No entry is expected, hence no timer: the double click brings only the message, and the
        // label is not opened for typing.
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {},
                           Centre(liste, "2", LigneGrille(liste, Ligne(page, maladie))));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppModifLibelleAbsenceImpParDefaut")});
        EXPECT_EQ(ChampTexteOuvert(), nullptr);

        QTimer veille;
        std::vector<std::string> textes = {"Stage en entreprise"};
        Taper(veille, textes);
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {},
                           Centre(liste, "2", LigneGrille(liste, Ligne(page, "Stage"))));
        // The old label must be gone as well as the new one present, or a copy would pass for a
        // renaming. The colour given at creation shows that it is still the same record.
        EXPECT_FALSE(ChercherMotifAbsenceDeLibelle("Stage"));
        ASSERT_TRUE(ChercherMotifAbsenceDeLibelle("Stage en entreprise"));
        EXPECT_EQ(CouleurMotifAbsenceCourant(), 0x123456u);
        EXPECT_EQ(Ligne(page, "Stage en entreprise") > 0, true);
    });
}

// Deleting: a default reason and a reason in use are kept with their messages, another goes on yes.
TEST_F(FicSaisieParametresEnListeTest, DeletingKeepsDefaultAndUsedReasonsAndAsksForAnother)
{
    ASSERT_TRUE(AjouterMotifAbsence(0, StatutMotifPersonnel, "Stage"));
    ASSERT_TRUE(AjouterMotifAbsence(0, StatutMotifPersonnel, "Grève"));
    // The number is taken while Grève is the current reason, then given to the absence, which is
    // what makes the reason a used one.
    const uint32_t greve = XiNumeroCourant(cadre::Handle(TableMotifAbsence));
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    ASSERT_TRUE(AjouterAbsence(0, 3, greve, XiNumeroCourant(cadre::Handle(TableProfesseur)), 0));
    struct Cas {
        std::string Libelle;
        std::string Message;
        bool Supprime;
    };
    // One case for each way out: a default reason and a used one are kept with a plain message,
    // and the third, neither default nor used, goes after a question answered yes.
    const std::vector<Cas> cas = {{TraduireCle("WinEtatMotifsAbsence01"), "WinAbsenceSuppressionImpossibleParDefaut", false},
                                  {"Grève", "WinAbsenceSuppressionImpossible", false},
                                  {"Stage", "WinAbsenceConfirmerSuppression", true}};
    Ouvrir("GEN", "MOTABS", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        for (const Cas& c : cas) {
            boite.Effacer();
            liste.CliquerLigne(Ligne(page, c.Libelle));
            liste.Liste()->setFocus();
            QTest::keyClick(liste.Liste(), Qt::Key_Delete);
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle(c.Message.c_str())}) << c.Libelle;
            // The search returns whether the reason is still there, so it must be the opposite of
            // Supprime.
            EXPECT_EQ(ChercherMotifAbsenceDeLibelle(c.Libelle), !c.Supprime) << c.Libelle;
        }
        // 10 default reasons, plus Stage and Grève, less Stage: 11, under the two fixed rows.
        EXPECT_EQ(liste.RowCount(), 2 + 11);
    });
}

// The weeks of the year: 0 is refused, 53 and more give 52, and a change brings the alternations'
// numerators to the new year.
TEST_F(FicSaisieParametresEnListeTest, TheWeeksRefuseZeroCapAt52AndRecomputeTheNumerators)
{
    InfosBase().NombreSemaines = 36;
    Ouvrir("GEN", "ALT", [&](TFicheSaisieParametresEnListe& page) {
        QLineEdit* edit = page.EditNombreSemaine;
        // Refused as a whole: the record keeps 36 and the edit is put back to 36, so the two never
        // disagree after a Return.
        edit->setText(QStringLiteral("0"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(InfosBase().NombreSemaines, 36);
        EXPECT_EQ(edit->text(), QStringLiteral("36"));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicParamGenerauxLeNombreSemainesSup0")});
        boite.Effacer();
        // The spaces around the number are accepted. 60 is cut to 52 without a refusal, and the
        // edit shows the value kept; the one message is about the numerators brought up to date.
        edit->setText(QStringLiteral(" 60 "));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(InfosBase().NombreSemaines, 52);
        EXPECT_EQ(edit->text(), QStringLiteral("52"));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicParamGenerauxActualisationDesNumerateurs")});
        // The alternation of every week follows the year entirely: its numerator goes to 52 with
        // it.
        ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceH()));
        EXPECT_EQ(NumerateurAlternance(AlternanceCourante()), 52u);
    });
}

// « Nombre de semaines dans l'année : » is read whole, left of its edit, however little room the list's columns
// leave.
TEST_F(FicSaisieParametresEnListeTest, TheWeeksLabelIsWholeLeftOfItsEdit)
{
    Ouvrir("GEN", "ALT", [&](TFicheSaisieParametresEnListe& page) {
        const QLabel* label = page.LabelNbSemaines;
        // The width is measured from the text with the label's font and not taken from the label,
        // which could be narrower than its text and cut it.
        const QRect texte(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        EXPECT_GE(texte.left(), 0);
        // QRect::right() is the last pixel inside the rectangle, left + width - 1, so it has to be
        // strictly below the edit's x for the two not to touch.
        EXPECT_LT(texte.right(), page.EditNombreSemaine->x());
    });
}

// With 33 weeks each code takes its share; another code keeps its count unless it is above the year.
TEST_F(FicSaisieParametresEnListeTest, TheNumeratorsFollowTheCodes)
{
    // The two outside cases: 40 is above the 33 weeks and comes down to 33, 20 fits and is left as
    // it is.
    ASSERT_TRUE(CreerAlternance("AUT", 40, 0, {}));
    ASSERT_TRUE(CreerAlternance("PEU", 20, 0, {}));
    RecalculerNumerateursAlternances(33);
    // The two fortnight codes both take half of 33 rounded up, 17 each, so together they exceed
    // the year by one.
    const std::vector<std::pair<std::string, uint32_t>> attendus = {
        {CodeAlternanceH(), 33}, {CodeAlternanceQ1(), 17}, {CodeAlternanceQ2(), 17}, {"AUT", 33}, {"PEU", 20}};
    for (const auto& [code, numerateur] : attendus) {
        ASSERT_TRUE(ChercherAlternanceDeCode(code)) << code;
        EXPECT_EQ(NumerateurAlternance(AlternanceCourante()), numerateur) << code;
    }
    // Thirds give 11 and two thirds 22. The halves of the year are 17 and 16 here, which add up to
    // 33, unlike the fortnights. A code that the base does not have is passed over.
    for (const auto& [cle, numerateur] : std::vector<std::pair<const char*, uint32_t>>{
             {"FicParamGenerauxT1", 11}, {"FicParamGenerauxT2", 11}, {"FicParamGenerauxT3", 11},
             {"FicParamGenerauxT12", 22}, {"FicParamGenerauxS1", 17}, {"FicParamGenerauxS2", 16}})
        if (ChercherAlternanceDeCode(TraduireCle(cle)))
            EXPECT_EQ(NumerateurAlternance(AlternanceCourante()), numerateur) << cle;
}

// The weightings, in coefficient order, are typed in the weighting entry; a pair already there is refused,
// the default weighting is neither changed nor deleted and one a course uses is kept.
TEST_F(FicSaisieParametresEnListeTest, WeightingsAreTypedInTheirEntryAndTheDefaultAndUsedOnesStay)
{
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    // The weighting just made is the current one, so its number is read before the course is
    // created with it. That course is what makes 5/4 a used weighting.
    ASSERT_TRUE(CreerPonderation(5, 4, false));
    const uint32_t utilisee = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), utilisee));
    const uint32_t defaut = PonderationParDefaut();
    OublierModification();
    // The fraction typed in the entry, then validated.
    const auto fraction = [](const char* numerateur, const char* denominateur) {
        // Gives back a handler and does nothing at once: the fields are filled later, when the
        // entry has opened. The texts are captured by copy of their pointers, which is enough for
        // string literals.
        return [=](QWidget& modale) {
            auto* f = dynamic_cast<TFichePonderation*>(&modale);
            ASSERT_NE(f, nullptr);
            f->PanelNumerateurSaisi->setText(QString::fromLatin1(numerateur));
            f->PanelDenominateurSaisi->setText(QString::fromLatin1(denominateur));
            f->BtnValider->Cliquer();
        };
    };
    Ouvrir("GEN", "POND", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_NE(page.Service(), nullptr);
        ASSERT_EQ(liste.NombreColonnes(), 1);
        EXPECT_EQ(liste.LargeurColonneNommee("1"), 164);
        // The list has no search by typed text, so the handler is left empty here, unlike the
        // lists of labels and codes.
        EXPECT_FALSE(bool(liste.SurParseur));
        const int32_t lignes = liste.RowCount();
        EXPECT_EQ(lignes, 2 + int32_t(NombreDePonderations()));
        std::vector<double> coefficients;
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
            coefficients.push_back(CoefficientPonderation(page.Service()->Enregistrement(uint32_t(l))));
        EXPECT_TRUE(std::is_sorted(coefficients.begin(), coefficients.end()));

        // The click does not return until the entry is closed, so the answer is handed over
        // beforehand. 3/2 was created at the top of the test and is refused: same number of rows,
        // and a base not marked as modified.
        RepondreAuxModales([&] { CliquerCreation(liste, "1"); }, fraction("3", "2"));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppValeurDejaDansListe")});
        EXPECT_EQ(liste.RowCount(), lignes);
        EXPECT_FALSE(Modifiee());

        boite.Effacer();
        RepondreAuxModales([&] { CliquerCreation(liste, "1"); }, fraction("7", "4"));
        ASSERT_TRUE(ChercherPonderationDeValeur(7, 4));
        const uint32_t sept = XiNumeroCourant(cadre::Handle(TablePonderation));
        EXPECT_EQ(liste.RowCount(), lignes + 1);
        EXPECT_TRUE(Modifiee());
        OublierModification();
        // The same record is changed: its number `sept` still finds it, now with 9/4. The row is
        // looked up again because the new coefficient, 2.25 in place of 1.75, can move it.
        RepondreAuxModales([&] { DoubleCliquer(liste, "1", LigneDe(page, sept)); }, fraction("9", "4"));
        EXPECT_EQ(LibellePonderation(sept), "9/4");
        EXPECT_TRUE(Modifiee());
        EXPECT_TRUE(boite.Textes().empty());

        // The value returned is the number of dialogs answered. 0 shows that the entry did not
        // open at all for the default weighting, so the fraction 2/1 was never typed.
        EXPECT_EQ(RepondreAuxModales([&] { DoubleCliquer(liste, "1", LigneDe(page, defaut)); }, fraction("2", "1")), 0);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppModifImpossiblePondDefaut")});

        // The refusals come first and the accepted deletion last. The list ends with as many rows
        // as it had at the start, as the weighting added in the test is the one that goes.
        for (const auto& [ponderation, message, reste] :
             {std::tuple{defaut, TraduireCle("FicPrAppSuppressionImpPondDefaut"), true},
              std::tuple{utilisee, TraduireCle("FicPrAppSuppressionImpPondUtilisee"), true},
              std::tuple{sept, TraduireCle("FicPrAppConfirmerSuppression") + " " +
                                   TraduireCle("FicPrAppConfirmerSuppressionPonderation"),
                         false}}) {
            EXPECT_EQ(Supprimer(liste, LigneDe(page, ponderation)), std::vector<std::string>{message}) << message;
            EXPECT_EQ(PonderationExiste(ponderation), reste) << message;
        }
        EXPECT_EQ(liste.RowCount(), lignes);
    });
}

// The alternations in code order, without the one of the empty code: in a year of 36 weeks 40 weeks are refused
// with the two lines and 12 taken; a new one is asked its weeks, then its code; a default one keeps its code and
// stays, one a course follows stays, another goes on yes.
TEST_F(FicSaisieParametresEnListeTest, AlternationsTakeWeeksWithinTheYearAndTheDefaultAndUsedOnesStay)
{
    InfosBase().NombreSemaines = 36;
    // AB is the one the test changes; CD is the one a course follows.
    ASSERT_TRUE(CreerAlternance("AB", 10, FrequenceHebdomadaire, {}));
    const uint32_t ab = AlternanceCourante();
    ASSERT_TRUE(CreerAlternance("CD", 5, FrequenceHebdomadaire, {}));
    const uint32_t cd = AlternanceCourante();
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), PonderationParDefaut()));
    TCours* cours = TableCoursCourante();
    // The field is changed in the record in memory; XiModifier is what writes it to the table.
    // Without that call CD would not count as used.
    cours->Alternance = cd;
    ASSERT_TRUE(XiModifier(cours));
    ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceH()));
    const uint32_t h = AlternanceCourante();
    OublierModification();
    Ouvrir("GEN", "ALT", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_NE(page.Service(), nullptr);
        ASSERT_EQ(liste.NombreColonnes(), 3);
        EXPECT_EQ(liste.LargeurColonneNommee("1"), 54);
        EXPECT_EQ(liste.LargeurColonneNommee("2"), 110);
        EXPECT_EQ(liste.LargeurColonneNommee("3"), 260);
        std::vector<std::string> codes;
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
            codes.push_back(CodeAlternance(page.Service()->Enregistrement(uint32_t(l))));
        EXPECT_EQ(std::count(codes.begin(), codes.end(), std::string()), 0);
        // Every alternation but the one with the empty code, plus the two fixed rows.
        EXPECT_EQ(liste.RowCount(), 2 + NombreAlternances() - 1);
        EXPECT_EQ(page.ListePreferencesSurParseur("c"), int32_t(LigneDe(page, cd)));

        QTimer veille;
        // 40 is above the year's 36 weeks. The numerator stays at 10 and the base is not marked,
        // which shows that the check comes before any writing.
        std::vector<std::string> textes = {"40"};
        Taper(veille, textes);
        DoubleCliquer(liste, "2", LigneDe(page, ab));
        // Stopped by hand, since a renaming or a change of number may open no further entry, and
        // Taper stops its timer only on finding one with nothing left to type.
        veille.stop();
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppNumNePeutEtreSupe") + "\\crlf\\" +
                                                           TraduireCle("FicPrAppAuNombreSemainesAnnee")});
        EXPECT_EQ(NumerateurAlternance(ab), 10u);
        EXPECT_FALSE(Modifiee());
        boite.Effacer();
        QTimer veille2;
        // Within the 36 weeks: written, flagged, and with no message.
        textes = {"12"};
        Taper(veille2, textes);
        DoubleCliquer(liste, "2", LigneDe(page, ab));
        veille2.stop();
        EXPECT_EQ(NumerateurAlternance(ab), 12u);
        EXPECT_TRUE(Modifiee());
        EXPECT_TRUE(boite.Textes().empty());

        // The weeks first, then the code.
        QTimer veille3;
        // One click opens two entries in a row; the order of the texts is the order of the
        // questions. Reversed, "EF" would be typed where a number of weeks is expected.
        textes = {"8", "EF"};
        Taper(veille3, textes);
        CliquerCreation(liste);
        veille3.stop();
        ASSERT_TRUE(ChercherAlternanceDeCode("EF"));
        const uint32_t ef = AlternanceCourante();
        EXPECT_EQ(NumerateurAlternance(ef), 8u);
        EXPECT_NE(LigneDe(page, ef), 0u);

        // Only the code of a default alternation is held, and the message says so in two parts
        // separated by a bar. No entry opens, so no timer is needed.
        DoubleCliquer(liste, "1", LigneDe(page, h));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppModifImpos") + "|" +
                                                           TraduireCle("FicPrAppAlternanceParDefaut")});
        EXPECT_EQ(ChampTexteOuvert(), nullptr);

        const std::string refus = TraduireCle("FicPrAppSuppressionImpossible") + "|";
        // The three cases share the helper, and the first two differ only in the reason given
        // after the bar: default, or used by a course. EF, created above and used by nothing, goes
        // after its question.
        for (const auto& [alternance, message, reste] :
             {std::tuple{h, refus + TraduireCle("FicPrAppAlternanceParDefaut"), true},
              std::tuple{cd, refus + TraduireCle("FicPrAppAlternanceUtilisee"), true},
              std::tuple{ef, TraduireCle("FicPrAppConfirmerSuppressionAlternance"), false}}) {
            EXPECT_EQ(Supprimer(liste, LigneDe(page, alternance)), std::vector<std::string>{message}) << message;
            EXPECT_EQ(AlternanceExiste(alternance), reste) << message;
        }
    });
}

// The course labels: one column of labels; a typed label is added, a default one keeps its name and stays,
// another goes on yes.
TEST_F(FicSaisieParametresEnListeTest, TheCourseLabelsAreAddedRenamedAndDeletedButTheDefaultOnesStay)
{
    const std::string general = TraduireCle("WinLibelleCoursGeneral");
    // Counted before the page opens: the label added and then deleted must bring the list back to
    // this number.
    const uint32_t avant = NombreLibellesCours();
    Ouvrir("GEN", "LIBCOURS", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_NE(page.Service(), nullptr);
        EXPECT_EQ(page.TitreListePreferences->Caption().toStdString(), "Libellés des cours");
        EXPECT_FALSE(page.TitreListePreferences->BoutonAide());
        ASSERT_EQ(liste.NombreColonnes(), 1);
        EXPECT_EQ(liste.LargeurColonneNommee("1"), 280);
        EXPECT_EQ(liste.RowCount(), 2 + int32_t(avant));
        const auto ligne = [&](const std::string& texte) {
            for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
                if (TexteLibelleCours(page.Service()->Enregistrement(uint32_t(l))) == texte)
                    return uint32_t(l);
            return 0u;
        };

        QTimer veille;
        // The second text is a label the base already has, so one of the two creations is refused
        // and the count goes up by one only.
        std::vector<std::string> textes = {"Soutien", general};
        Taper(veille, textes);
        CliquerCreation(liste);
        veille.stop();
        EXPECT_TRUE(ChercherLibelleCoursDeTexte("Soutien"));
        EXPECT_EQ(NombreLibellesCours(), avant + 1);
        ASSERT_NE(ligne("Soutien"), 0u);
        // The search takes the beginning of a label and gives the data row, the same number that
        // the service uses.
        EXPECT_EQ(page.ListePreferencesSurParseur("Sou"), int32_t(ligne("Soutien")));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppNomDejaDansListe")});

        boite.Effacer();
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {},
                           Centre(liste, "1", LigneGrille(liste, ligne(general))));
        EXPECT_EQ(boite.Textes(),
                  std::vector<std::string>{TraduireCle("WinLibelleCoursModificationImpossibleParDefaut")});

        // The elements of a braced list in a range-for must all have one type. "Soutien" is made a
        // std::string to match `general`; otherwise the two tuples would differ and the loop would
        // not compile.
        for (const auto& [texte, message, reste] :
             {std::tuple{general, "WinLibelleCoursSuppressionImpossibleParDefaut", true},
              std::tuple{std::string("Soutien"), "WinLibelleCoursConfirmerSuppression", false}}) {
            boite.Effacer();
            liste.CliquerLigne(ligne(texte));
            liste.Liste()->setFocus();
            QTest::keyClick(liste.Liste(), Qt::Key_Delete);
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle(message)}) << texte;
            EXPECT_EQ(ChercherLibelleCoursDeTexte(texte), reste) << texte;
        }
        EXPECT_EQ(liste.RowCount(), 2 + int32_t(avant));
    });
}

// The teaching modalities: a new one is asked its code only, its label typed afterwards; the default one
// keeps its code and stays.
TEST_F(FicSaisieParametresEnListeTest, AModalityIsCreatedByItsCodeAndTheDefaultOneStays)
{
    const std::string defaut = TraduireCle("WinCoursModaliteCG");
    Ouvrir("GEN", "MODALITE", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_NE(page.Service(), nullptr);
        ASSERT_EQ(liste.NombreColonnes(), 2);
        EXPECT_EQ(liste.LargeurColonneNommee("1"), 70);
        EXPECT_EQ(liste.LargeurColonneNommee("2"), 110);
        const uint32_t avant = NombreDeModalites();
        // The record that stands for no modality is not listed.
        const uint32_t aucune = cadre::SansLibelle(TableModalite);
        EXPECT_EQ(liste.RowCount(), 2 + int32_t(avant) - (aucune != 0 ? 1 : 0));
        for (int32_t l = 1; aucune != 0 && l <= page.Service()->NombreLignes(); ++l)
            EXPECT_NE(page.Service()->Enregistrement(uint32_t(l)), aucune);
        const auto ligne = [&](const std::string& code) {
            for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
                if (CodeModalite(page.Service()->Enregistrement(uint32_t(l))) == code)
                    return uint32_t(l);
            return 0u;
        };

        QTimer veille;
        std::vector<std::string> textes = {"TP"};
        Taper(veille, textes);
        CliquerCreation(liste);
        veille.stop();
        ASSERT_TRUE(ChercherModaliteDeCode("TP"));
        // The creation asked for the code alone, so the label is still empty; it is typed
        // afterwards in its own column, with a second timer.
        EXPECT_EQ(LibelleModaliteCourante(), "");
        EXPECT_EQ(NombreDeModalites(), avant + 1);

        QTimer veille2;
        std::vector<std::string> libelle = {"Travaux"};
        Taper(veille2, libelle);
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {}, Centre(liste, "2", LigneGrille(liste, ligne("TP"))));
        veille2.stop();
        // Searched again by code before the label is read, because the label comes from the
        // current modality and the entry may have moved it.
        ASSERT_TRUE(ChercherModaliteDeCode("TP"));
        EXPECT_EQ(LibelleModaliteCourante(), "Travaux");
        EXPECT_TRUE(boite.Textes().empty());

        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {}, Centre(liste, "1", LigneGrille(liste, ligne(defaut))));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppImpossibleModifModalite")});

        // The refusal joins a title and a reason with a bar; the question joins its two parts with
        // a space. Each expected text is built in the same way from its keys.
        for (const auto& [code, message, reste] :
             {std::tuple{defaut, TraduireCle("FicPrAppSuppressionImpossible") + "|" + TraduireCle("FicPrAppSupprImpModDefaut"), true},
              std::tuple{std::string("TP"),
                         TraduireCle("FicPrAppConfirmerSuppression") + " " + TraduireCle("FicPrAppConfirmerSuppressionModalite"),
                         false}}) {
            boite.Effacer();
            liste.CliquerLigne(ligne(code));
            liste.Liste()->setFocus();
            QTest::keyClick(liste.Liste(), Qt::Key_Delete);
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{message}) << code;
            EXPECT_EQ(ChercherModaliteDeCode(code), reste) << code;
        }
        EXPECT_EQ(NombreDeModalites(), avant);
    });
}

// In consultation the lists allow nothing and the weeks are not typed.
TEST_F(FicSaisieParametresEnListeTest, InConsultationNothingIsCreatedChangedOrDeleted)
{
    struct Consultation {
        // The mode belongs to the program, so the destructor leaves it even when an ASSERT ends
        // the test early; the tests that follow would otherwise find their lists locked. It is
        // entered before the window opens, as the page's permissions are checked as soon as it
        // shows.
        Consultation() { EntrerModeConsultation(); }
        ~Consultation() { QuitterModeConsultation(); }
    } consultation;
    OublierModification();
    const uint32_t avant = NombreLibellesCours();
    Ouvrir("GEN", "LIBCOURS", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        // An empty set of options means no creation, change or deletion. The deletion handler is
        // not set either, so the Delete key below finds nothing to call and brings no question.
        EXPECT_EQ(liste.Liste()->VokOptions(), TVokOptions{});
        EXPECT_FALSE(bool(liste.SurSuppression));
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {}, Centre(liste, "1", LigneGrille(liste, 1)));
        liste.CliquerLigne(1);
        QTest::keyClick(liste.Liste(), Qt::Key_Delete);
        EXPECT_EQ(ChampTexteOuvert(), nullptr);
        EXPECT_TRUE(boite.Textes().empty());
    });
    EXPECT_EQ(NombreLibellesCours(), avant);
    Ouvrir("GEN", "ALT", [](TFicheSaisieParametresEnListe& page) {
        EXPECT_TRUE(page.EditNombreSemaine->isReadOnly());
        EXPECT_FALSE(page.EditNombreSemaine->isEnabled());
        EXPECT_EQ(page.ListePreferences->Liste()->VokOptions(), TVokOptions{});
        // Column 2 holds the weeks, which can be typed for an alternation outside consultation;
        // here the double click opens nothing.
        QTest::mouseDClick(page.ListePreferences->Liste()->viewport(), Qt::LeftButton, {},
                           Centre(*page.ListePreferences, "2", LigneGrille(*page.ListePreferences, 1)));
        EXPECT_EQ(ChampTexteOuvert(), nullptr);
    });
    // No weighting entry opens.
    int entrees = 0;
    // Two handlers are nested: the inner one, in Ouvrir, works the window, and this one watches
    // for the weighting entry. Should the entry open, it is counted and closed, so that the test
    // fails on the count and does not hang.
    RepondreAuxModales(
        [&] {
            Ouvrir("GEN", "POND", [](TFicheSaisieParametresEnListe& page) {
                EXPECT_EQ(page.ListePreferences->Liste()->VokOptions(), TVokOptions{});
                QTest::mouseDClick(page.ListePreferences->Liste()->viewport(), Qt::LeftButton, {},
                                   Centre(*page.ListePreferences, "1", LigneGrille(*page.ListePreferences, 1)));
            });
        },
        [&entrees](QWidget& modale) {
            if (dynamic_cast<TFichePonderation*>(&modale) != nullptr) {
                ++entrees;
                modale.close();
            }
        });
    EXPECT_EQ(entrees, 0);
    EXPECT_FALSE(Modifiee());
}

// The disciplines: the default one is not listed; a used one is kept, an unused one (in red) goes on
// yes, by the list's deletion or by the button that counts them.
TEST_F(FicSaisieParametresEnListeTest, TheDisciplinesListLeavesTheDefaultOutAndDeletesOnlyUnusedOnes)
{
    for (const char* code : {"MATH", "HIST", "ARTS"})
        ASSERT_TRUE(CreerDiscipline(code));
    // Makes MATH the current discipline again, as ARTS was the last one created, so that the
    // number read on the next line is the right one.
    ASSERT_TRUE(ChercherDisciplineParNom("MATH"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    // Acts on the current teacher, the one created just above. This is what makes MATH used, while
    // HIST and ARTS are used by nobody.
    ASSERT_TRUE(ModifierDisciplineProfesseurCourant(maths));
    Ouvrir("GEN", "DISC", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_NE(page.Service(), nullptr);
        EXPECT_TRUE(page.BtnSupprimer->isVisible());
        EXPECT_EQ(liste.RowCount(), 2 + int32_t(NombreDeDisciplines()) - 1);
        const auto ligne = [&](const std::string& code) {
            for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
                if (NomDeDiscipline(page.Service()->Enregistrement(uint32_t(l))) == code)
                    return uint32_t(l);
            return 0u;
        };
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l)
            EXPECT_NE(page.Service()->Enregistrement(uint32_t(l)), DisciplineSansNom());
        const QString bouton = page.BtnSupprimer->Caption();
        // The caption carries the number of unused disciplines, HIST and ARTS. The spaces around
        // the 2 keep a number such as 12 from passing.
        EXPECT_TRUE(bouton.contains(QStringLiteral(" 2 "))) << bouton.toStdString();
        EXPECT_TRUE(page.BtnSupprimer->isEnabled());

        // MATH is kept because a teacher has it. HIST goes, leaving ARTS as the only unused one
        // for the button.
        for (const auto& [code, message, reste] :
             {std::tuple{std::string("MATH"), TraduireCle("FicPrAppSupprImpDisUtilisee"), true},
              std::tuple{std::string("HIST"),
                         TraduireCle("FicPrAppConfirmerSuppression") + " " + TraduireCle("FicPrAppConfirmerSuppressionDiscipline"),
                         false}}) {
            boite.Effacer();
            liste.CliquerLigne(ligne(code));
            liste.Liste()->setFocus();
            QTest::keyClick(liste.Liste(), Qt::Key_Delete);
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{message}) << code;
            EXPECT_EQ(ChercherDisciplineParNom(code), reste) << code;
        }
        // The button deletes the selected ones that nothing uses.
        boite.Effacer();
        // A used and an unused discipline are selected together. One question covers the
        // selection, and only ARTS is deleted. Nothing unused remains after it, so the button is
        // disabled.
        liste.CliquerLignes({ligne("MATH"), ligne("ARTS")});
        page.BtnSupprimer->Cliquer();
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicParamGenerauxSupprimerDisciplines")});
        EXPECT_TRUE(ChercherDisciplineParNom("MATH"));
        EXPECT_FALSE(ChercherDisciplineParNom("ARTS"));
        EXPECT_FALSE(page.BtnSupprimer->isEnabled());
    });
}

// The levels come in rank order, the standard ones first; a standard level stays, another goes on yes, and
// with more levels than the standard ones a level is renamed.
TEST_F(FicSaisieParametresEnListeTest, TheLevelsComeInRankOrderAndTheStandardOnesStay)
{
    // Created in the order B, A but expected as A, B at the end of the list, so the rows do not
    // follow the order of creation.
    ASSERT_TRUE(CreerNiveau("B"));
    ASSERT_TRUE(CreerNiveau("A"));
    Ouvrir("GEN", "NIV", [&](TFicheSaisieParametresEnListe& page) {
        TQxSkinListe& liste = *page.ListePreferences;
        ASSERT_NE(page.Service(), nullptr);
        std::vector<uint32_t> rangs;
        std::vector<std::string> libelles;
        for (int32_t l = 1; l <= page.Service()->NombreLignes(); ++l) {
            rangs.push_back(RangDuNiveau(page.Service()->Enregistrement(uint32_t(l))));
            libelles.push_back(LibelleNiveau(page.Service()->Enregistrement(uint32_t(l))));
        }
        EXPECT_TRUE(std::is_sorted(rangs.begin(), rangs.end()));
        // The next lines read the last two labels; with fewer than two, size() - 2 would wrap
        // round to a huge index.
        ASSERT_GE(libelles.size(), 2u);
        EXPECT_EQ(libelles[libelles.size() - 2], "A");
        EXPECT_EQ(libelles.back(), "B");
        const auto ligne = [&](const std::string& texte) {
            // Searches the labels copied above and not the live rows, so it is right only until a
            // level is renamed or deleted. A label not found gives one row past the end.
            return uint32_t(std::find(libelles.begin(), libelles.end(), texte) - libelles.begin()) + 1;
        };

        QTimer veille;
        std::vector<std::string> textes = {"C"};
        Taper(veille, textes);
        QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {}, Centre(liste, "1", LigneGrille(liste, ligne("B"))));
        veille.stop();
        EXPECT_TRUE(ChercherNiveauParLibelle("C"));
        EXPECT_FALSE(ChercherNiveauParLibelle("B"));

        // Row 1 is a standard level, as these come first. It is refused and must still be found by
        // its label.
        const std::string standard = libelles.front();
        boite.Effacer();
        liste.CliquerLigne(1);
        liste.Liste()->setFocus();
        QTest::keyClick(liste.Liste(), Qt::Key_Delete);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppSuppressionNiveauImpossible")});
        EXPECT_TRUE(ChercherNiveauParLibelle(standard));

        boite.Effacer();
        // The last row but one: B has become C, which still comes after A, so A has kept its
        // place. The label is checked before the key is sent, so that another level cannot be
        // deleted in its stead.
        liste.CliquerLigne(uint32_t(page.Service()->NombreLignes() - 1));
        ASSERT_EQ(LibelleNiveau(page.Service()->Enregistrement(uint32_t(page.Service()->NombreLignes() - 1))), "A");
        QTest::keyClick(liste.Liste(), Qt::Key_Delete);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicPrAppConfirmerSuppression") + " " +
                                                           TraduireCle("FicPrAppConfirmerSuppressionNiveau")});
        EXPECT_FALSE(ChercherNiveauParLibelle("A"));
    });
}

} // namespace test_fic_saisie_parametres_en_liste
