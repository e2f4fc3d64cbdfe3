/*
 * Checks the menu command table, the main menu form built from it, and the registry of floating
 * forms that wait to be freed. The table tests read the static definitions alone. The fixture's
 * tests point the user registry at a temporary folder, prepare whatever the start-up reads, then
 * call Creer, which builds the window first and the menus on it. From there they drive the form
 * through PasseInactivite, item clicks and replaceable hooks, where small lambdas stand in for
 * other windows. The registry of floating forms, the registry file and the number of remembered
 * bases are shared by the whole process, so the tests put them back or empty them.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/dialogs/QxReouvertureBases.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/Saisies.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "platform/RegistryStore.h"
#include "framework/time/Semaines.h"
#include "shell/ArbreMenus.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "exchange/gep/import/GEPStruc.h"
#include "shell/FicMenus.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using vok::test::DossiersUtilisateurDeTest;

// Walks the whole table and keeps its order, so the result can be compared with the designed menu
// item by item. A separator without a name comes out as "-"; an empty parent gives the top-level
// menus.
std::vector<std::string> EnfantsDe(const char* parent)
{
    std::vector<std::string> noms;
    for (const TDefinitionElementMenu& d : ArbreDesMenus())
        if (std::strcmp(d.Parent, parent) == 0)
            noms.emplace_back(d.Nom[0] == '\0' ? "-" : d.Nom);
    return noms;
}

TEST(ArbreMenus, TheTableReadsBackAsDesigned)
{
    // The order counts as much as the names: two items swapped in the table fail here.
    // "Trait1Fichier" is a separator that has a name, so it is not listed as "-".
    EXPECT_EQ(EnfantsDe("FileMenu"),
              (std::vector<std::string>{"CmdChargerBase", "RouvrirUneBase", "LireuneArchive1", "CmdNouvelleBase",
                                        "Trait1Fichier", "CmdEnregistrer", "CmdEnregistrerSous", "Enregistrerunearchive1",
                                        "Trait2Fichier", "GEP", "STSWEBTitre", "Utilitaires1", "ImportExport1", "-",
                                        "CmdImprimer1", "CmdImprimerCommandeSMS", "Imprimerleformatspcial1",
                                        "CmdPublicationHTML1", "Trait4Fichier", "CmdQuitter", "-",
                                        "CmdChargerNomenclature"}));
    EXPECT_EQ(EnfantsDe(""), (std::vector<std::string>{"FileMenu", "Editer1", "Extraire1", "Verrous", "Placement",
                                                       "Resoluteur", "Optimiser", "Options1", "Assistance2", "Aide1",
                                                       "PopUpDebug", "PopUpTestEvaluation", "PopupDebugCalcul",
                                                       "cmdTestsAutomatiquesCh", "Fichier1", "Assistance1", "Aide2",
                                                       "cmdTestsAutomatiques"}));
    // A null Raccourci or Cle means that the item has none. Drapeaux is compared as a whole, so an
    // extra flag on an item fails as well as a missing one.
    struct Cas {
        const char* Nom;
        const char* Raccourci;
        int32_t Tag;
        uint8_t Drapeaux;
        const char* Cle;
    };
    // Ctrl+U stands on two items on purpose: the shortcut goes to whichever is enabled. The three
    // selection items carry the tags 1, 2 and 3, by which a handler they share can tell them
    // apart.
    const Cas cas[] = {
        {"CmdEnregistrer", "Ctrl+E", 0, 0, "FicMenusMenuEnregistrer"},
        {"CmdQuitter", "Ctrl+Q", 0, 0, "FicMenusMenuQuitter"},
        {"Imprimerleformatspcial1", nullptr, 999, deCache, "FicMenusImprimerleformatspcial1"},
        {"CmdToutExtraire", "Ctrl+T", 0, 0, "FicMenusMenuToutExtraire"},
        {"CmdExtraireSelection", "Ctrl+X", 1, 0, "FicMenusMenuExtraireSelection"},
        {"CmdEnleverSelection", nullptr, 2, 0, "FicMenusMenuEnleverSelection"},
        {"CmdAjouterSelection", nullptr, 3, 0, "FicMenusMenuAjouterSelection"},
        {"CmdExtraireCoursDeSelection", "Ctrl+U", 0, 0, "FicMenusMenuExtraireCoursSelection"},
        {"CmdExtraireRessourcesDeSelection", "Ctrl+U", 0, 0, "FicMenusMenuExtraireRessourcesSelection"},
        {"CmdRessourcesConvoquees", "Ctrl+F1", 0, deCache, "FicMenusRessourcesConvoquees"},
        {"CmdSauvegardeEtArchivage", nullptr, 22, deRetrait, "FicMenusCmdSauvegardeEtArchivage"},
        {"cmdTestAffichageStopperCh", "Ctrl+Alt+Z", 0, 0, nullptr},
        {"CmdLangueArabeMaroc", nullptr, 6145, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TDefinitionElementMenu* d = DefinitionElementMenu(c.Nom);
        ASSERT_NE(d, nullptr);
        // EXPECT_STREQ holds a null pointer and "" to be different, so both sides are brought to
        // "" first. An item may then leave its shortcut out either way.
        EXPECT_STREQ(d->Raccourci != nullptr ? d->Raccourci : "", c.Raccourci != nullptr ? c.Raccourci : "");
        EXPECT_EQ(d->Tag, c.Tag);
        EXPECT_EQ(d->Drapeaux, c.Drapeaux);
        EXPECT_STREQ(d->Cle != nullptr ? d->Cle : "", c.Cle != nullptr ? c.Cle : "");
    }
    // The four leading spaces belong to the caption and survive into the created item, as the
    // caption of CmdSauvegardeEtArchivage shows in the creation test.
    EXPECT_STREQ(DefinitionElementMenu("CmdCalendrier")->Texte, "    Calendrier, périodes et fériés");
    // ucAucune marks the entries that run nothing. The idle pass leaves such titles and menus
    // enabled although no command is entered for them.
    EXPECT_EQ(DefinitionElementMenu("TitreCoursEditer")->Unite, ucAucune) << "un titre n'a pas de commande";
    EXPECT_EQ(DefinitionElementMenu("CmdDepositionner")->Unite, ucAucune) << "un sous-menu n'a pas de commande";
    EXPECT_EQ(DefinitionElementMenu("CmdChargerBase")->Unite, ucFichier);
    EXPECT_EQ(DefinitionElementMenu("CmdChercherDepositionner2")->Unite, ucPlacement);
    // Every parent comes before its items, in the same menu.
    for (size_t i = 0; i < ArbreDesMenus().size(); ++i) {
        const TDefinitionElementMenu& d = ArbreDesMenus()[i];
        if (d.Parent[0] == '\0')
            continue;
        // The parent is found by name, and the assertion stops the test before a null result would
        // be used in the two checks below.
        const TDefinitionElementMenu* parent = DefinitionElementMenu(d.Parent);
        ASSERT_NE(parent, nullptr) << d.Nom;
        // The subtraction turns the parent's address into its index, which works because the
        // definition returned lies in the table itself. For an item at index 5 the parent must be
        // at 0 to 4, so one pass from the start can build the menus.
        EXPECT_LT(parent - ArbreDesMenus().data(), static_cast<std::ptrdiff_t>(i)) << d.Nom;
        EXPECT_STREQ(parent->Menu, d.Menu) << d.Nom;
    }
}

// The main window and the main menu form as the start-up makes them, in folders of the test's own.
class FicheMenusTest : public ::testing::Test {
protected:
    // Declared first, so the folder exists when the constructor's body names a file in it, and it
    // is removed last, after both forms.
    DossiersUtilisateurDeTest dossiers;
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    FicheMenusTest()
    {
        // The file is chosen before InitialiserRegistre, so that what the registry reads and
        // writes from then on is the test's own file and not the user's.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    // Kept out of the constructor so that a test can first set hooks, session values or partner
    // names: captions, visibility and the recent bases are settled during this call. E may be used
    // only after it, since it goes through menus.
    void Creer()
    {
        // The window comes first because the menu form is given its pointer.
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
    }
    ~FicheMenusTest() override
    {
        // The forms are reset by hand because the members would otherwise be destroyed only after
        // this body, when the registry is already released. The menus go before the window they
        // were built on. The 5 undoes what the recent-bases test writes into a global.
        menus.reset();
        ecran.reset();
        LibererFichesFlottantes();
        LibererRegistre();
        RegistryStore::SetUserFile({});
        NombreBasesMemorisees = 5;
    }
    // The name is added to the failure because a test looks up many items and a bare null would
    // not tell which one is absent from the form.
    TQxMenuItem* E(const char* nom) const
    {
        TQxMenuItem* element = menus->Element(nom);
        EXPECT_NE(element, nullptr) << nom;
        return element;
    }
};

TEST_F(FicheMenusTest, CreationGivesTheStartMenuShortcutsCaptionsAndAdjustments)
{
    // The GEP menu is named after the partner of the timetables.
    struct RemettrePartenaires {
        // The names are read when the object is made, so it must stand before
        // FixerLogicielsGestion. The destructor gives them back even when an assertion leaves the
        // test early; otherwise later tests would see "GEP" for both partners.
        std::string Nom0 = NomLogicielGestion(0), Nom1 = NomLogicielGestion(1);
        ~RemettrePartenaires() { FixerLogicielsGestion(Nom0, Nom1); }
    } remettre;
    // Set before Creer because the captions take the name in at creation, also in the middle of a
    // sentence, as in "Construire une base depuis GEP ...".
    FixerLogicielsGestion("GEP", "GEP");
    Creer();
    EXPECT_EQ(ecran->Menu(), menus->MenuDebut);
    EXPECT_EQ(ecran->layout()->menuBar(), menus->MenuDebut);
    EXPECT_EQ(FicheMenus(), menus.get());
    // Language shortcuts: Ctrl with the first character of the key's text.
    EXPECT_EQ(E("CmdEnregistrer")->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(E("CmdQuitter")->shortcut(), QKeySequence("Ctrl+Q"));
    // Quitter1 and CmdQuitter are separate items with the same shortcut.
    EXPECT_EQ(E("Quitter1")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(E("CmdDefinirExtraction")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(E("CmdChercherDepositionner1")->shortcut(), QKeySequence("Ctrl+Shift+1"));
    EXPECT_EQ(E("CmdChercherDepositionner3")->shortcut(), QKeySequence("Ctrl+Shift+3"));
    EXPECT_EQ(E("CmdExtraireRessourcesDeSelection")->shortcut(), QKeySequence("Ctrl+U"));
    // Captions.
    EXPECT_EQ(E("CmdEnregistrer")->text(), QStringLiteral("&Enregistrer"));
    EXPECT_EQ(E("STSWEBTitre")->text(), QStringLiteral("SCONET / STS"));
    EXPECT_EQ(E("GEP3")->text(), QStringLiteral("GEP"));
    EXPECT_EQ(E("STSWEB")->text(), QStringLiteral("STS"));
    EXPECT_EQ(E("GEP")->text(), QStringLiteral("GEP"));
    EXPECT_EQ(E("ConstruireUneBaseDepuisPROSEC1")->text(), QStringLiteral("Construire une base depuis GEP ..."));
    EXPECT_EQ(E("CmdSauvegardeEtArchivage")->text(), QStringLiteral("    Sauvegarde et archivage"));
    EXPECT_EQ(E("CmdToutVerifier")->text(), QStringLiteral("Tout vérifier"));
    // No weeks are filtered here, so the caption stays bare. With weeks 1 to 10 displayed the same
    // item gets " (sur l'année complète)" at its end.
    EXPECT_EQ(E("CmdExtraireCoursNonPlacables")->text(), QStringLiteral("Extraire les cours non plaçables"));
    // Fixed adjustments.
    EXPECT_TRUE(E("CmdAffecterPPClasses")->isEnabled());
    // For a menu item isVisible reads the action's own flag, so it means something even though the
    // window is never shown in this test.
    EXPECT_TRUE(E("CmdImprimerCommandeSMS")->isVisible());
    EXPECT_EQ(E("cmdEnleverLesProfsDesCours")->Tag, 0);
    EXPECT_EQ(E("cmdEnleverLesClassesDesCours")->Tag, 2);
    EXPECT_EQ(E("cmdEnleverLesPartiesDesCours")->Tag, 3);
    EXPECT_EQ(E("cmdEnleverlesSallesDesCours")->Tag, 4);
    EXPECT_EQ(E("Imprimerleformatspcial1")->Tag, 999);
    EXPECT_FALSE(E("Imprimerleformatspcial1")->isVisible());
    EXPECT_FALSE(E("PopupDebugCalcul")->isVisible());
    EXPECT_FALSE(E("CmdLangue")->isVisible()) << "le module ne propose pas de changer de langue";
    EXPECT_EQ(LangueDuModule(), 1036);
    // Exactly the item of the module's language is checked; none when the module gives no number.
    for (const int32_t langue : {2060, 1036, 0}) {
        // The passes follow one another on the same menu, so a single check after 1036 also proves
        // that 2060 was unchecked. The last pass, with 0, must clear the check and set none.
        menus->CocherLangue(langue);
        int32_t cochees = 0;
        for (QAction* element : E("CmdLangue")->SousMenu()->actions())
            if (element->isChecked()) {
                ++cochees;
                // The actions of the submenu come back as plain QAction, so the cast is needed to
                // reach Tag. It is done only on a checked one, which must be a menu item of the
                // table's kind.
                EXPECT_EQ(static_cast<TQxMenuItem*>(element)->Tag, langue);
            }
        EXPECT_EQ(cochees, langue == 0 ? 0 : 1) << langue;
    }
    EXPECT_FALSE(E("cmdTestsAutomatiques")->isVisible());
    EXPECT_FALSE(E("cmdTestsAutomatiquesCh")->isVisible());
    // The images of the lock items.
    EXPECT_EQ(E("CmdVerrouillerTjPlace")->ImageIndex, 1);
    EXPECT_EQ(E("CmdRendreCoursVariables")->ImageIndex, 9);
    // Each menu has an image list of its own, with ten images in one and a single one in the
    // other, so an ImageIndex has meaning only within its own menu.
    EXPECT_EQ(menus->MenuCharge->Images()->Count(), 10);
    EXPECT_EQ(menus->MenuDebut->Images()->Count(), 1);
    // The period strip sits in the main window, hidden until a period chooser shows it.
    EXPECT_EQ(menus->PanelChoixPeriodes->parentWidget(), ecran.get());
    // isVisibleTo asks whether the strip would appear if the window were shown. isVisible would be
    // false for any child of this unshown window and would prove nothing.
    EXPECT_FALSE(menus->PanelChoixPeriodes->isVisibleTo(ecran.get()));
}

TEST_F(FicheMenusTest, CaptionsAndStatesFollowTheWeekFilterTheConsultationAndTheMakersValue)
{
    // A fake for the main window's displayed weeks, not built yet.
    TInstallationCrochet semaines(cadre::CrochetsDuCadreTables().SemainesSelectionnees,
                                  [] { return TypeDomaineHebdomadaire::DeA(1, 10); });
    // The mode must be set before Creer. In consultation the SMS print item is hidden, while the
    // creation test finds it visible.
    TInstallationCrochet consultation(ModeProgramme, ModesProgramme::Consultation);
    EcrireValeurSession("TestsAutomatiques", "1");
    Creer();
    // Only the items that search the whole year whatever weeks are displayed get the suffix; the
    // complex-course item below shows that the filter does not touch the others.
    for (const char* nom : {"CmdExtraireCoursNonPlacables", "CmdExtraireCoursNonExportables",
                            "CmdExtraireCoursMalImprimables"})
        EXPECT_TRUE(E(nom)->text().endsWith(QStringLiteral(" (sur l'année complète)"))) << nom;
    EXPECT_FALSE(E("CmdExtraireCoursComplexes")->text().contains(QStringLiteral("année")));
    EXPECT_FALSE(E("CmdImprimerCommandeSMS")->isVisible());
    EXPECT_TRUE(E("cmdTestsAutomatiques")->isVisible());
    EXPECT_TRUE(E("cmdTestsAutomatiquesCh")->isVisible());
}

TEST_F(FicheMenusTest, TheRecentBasesMenusAreBuiltAndRebuiltThroughTheirHooks)
{
    // The file must really exist for its item to be shown. The inner block closes the stream, so
    // the file is on disk before the menus look for it.
    const auto base = dossiers.Dossier / "College.vok";
    { std::ofstream(base) << "x"; }
    // Three places are asked for but only "Base 1" is filled: all three items are created, the
    // first is visible with tag 1, and the second stays hidden.
    NombreBasesMemorisees = 3;
    EcrireValeurSession("Base 1", base.string());
    Creer();
    for (const auto& elements : menus->ElementsBasesRecentes) {
        // An assertion rather than an expectation, since the lines below index up to 4. The count
        // is 3 bases + 1 separator + 1 settings item = 5.
        ASSERT_EQ(elements.size(), 5u) << "trois bases, un séparateur, le paramétrage";
        EXPECT_TRUE(elements[0]->isVisible());
        EXPECT_EQ(elements[0]->Tag, 1);
        EXPECT_FALSE(elements[1]->isVisible());
        EXPECT_TRUE(elements[4]->text().endsWith(QStringLiteral("...")));
    }
    EXPECT_EQ(menus->ElementsBasesRecentes[2][0]->parent(), menus->PopupReouvrir);
    NombreBasesMemorisees = 1;
    // The hook rebuilds the lists from the new number: 1 base + separator + settings = 3 items.
    // The lists are read again from the form after the call, not through element pointers taken
    // earlier.
    CrochetsDesBasesRecentes().SurNombreBasesChange();
    EXPECT_EQ(menus->ElementsBasesRecentes[0].size(), 3u);
    NombreBasesMemorisees = 0;
    CrochetsDesBasesRecentes().SurNombreBasesChange();
    // A base whose file is gone is told and nothing opens.
    std::filesystem::remove(base);
    vok::test::MessagesEnregistres messages;
    // An item outside any menu, with nothing but a tag, is enough: the handler finds the base by
    // the tag 1, which leads to "Base 1", and not by the item's place.
    TQxMenuItem element(QStringLiteral("x"));
    element.Tag = 1;
    CrochetsDesBasesRecentes().SurBaseRecenteClick(&element);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("plus accessible"));
}

TEST_F(FicheMenusTest, TheIdlePassGreysCommandsWithoutEntryAndRunsTheOnesEntered)
{
    Creer();
    std::vector<int32_t> tags;
    // An empty availability, as here, means always available. Each handler notes the tag of the
    // item that ran it, so the vector records both which items ran and in what order.
    TInstallationCommande extraire("CmdToutExtraire", {[&](TQxMenuItem* e) { tags.push_back(e->Tag); }, {}});
    TInstallationCommande selection("CmdExtraireSelection", {[&](TQxMenuItem* e) { tags.push_back(e->Tag); }, {}});
    // DisponibleSi follows this variable instead of copying its value: the command is unavailable
    // while the function is empty and becomes available when it is filled further down.
    std::function<void()> membre;
    TInstallationCommande attente("CmdEnleverSelection",
                                  {[&](TQxMenuItem* e) { tags.push_back(e->Tag); }, DisponibleSi(membre)});
    // The open and save commands exist: entered here without what they need, so that their buttons grey.
    std::function<void()> absent;
    TInstallationCommande sansOuvrir("CmdChargerBase", {[](TQxMenuItem*) {}, DisponibleSi(absent)});
    TInstallationCommande sansEnregistrer("CmdEnregistrer", {[](TQxMenuItem*) {}, DisponibleSi(absent)});
    QWidget bouton;
    TableDesCommandes().LierControle(&bouton, "CmdEnleverSelection");
    int32_t etatMenus = 0;
    // A fake for the menu-state unit not built yet: it enables everything, as its rules may.
    TInstallationCrochet etat(CrochetsDeLaFicheMenus().AppliquerEtatMenus, [&](bool) {
        ++etatMenus;
        for (const TDefinitionElementMenu& d : ArbreDesMenus())
            if (d.Nom[0] != '\0')
                menus->Element(d.Nom)->setEnabled(true);
    });
    // The pass must apply the menu states first and grey the commands afterwards. In the other
    // order the fake, which enables everything, would undo the greying checked below.
    menus->PasseInactivite();
    EXPECT_EQ(etatMenus, 1);
    EXPECT_TRUE(E("CmdToutExtraire")->isEnabled());
    EXPECT_TRUE(E("CmdExtraireSelection")->isEnabled());
    EXPECT_FALSE(E("CmdEnleverSelection")->isEnabled()) << "son crochet manque";
    EXPECT_FALSE(bouton.isEnabled()) << "a control follows its command";
    // No entry is installed for this command in the test, so it is enabled thanks to an entry
    // already in the command table.
    EXPECT_TRUE(E("CmdMajSMS")->isEnabled()) << "the SMS update, its windows and the sent-SMS list there";
    EXPECT_TRUE(E("CmdGererPagesHTML")->isEnabled());
    EXPECT_FALSE(ecran->OpenBtn->isEnabled()) << "le bouton d'ouverture est la commande d'ouverture";
    EXPECT_FALSE(ecran->SaveBtn->isEnabled());
    EXPECT_TRUE(E("Extraire1")->isEnabled()) << "un menu n'est pas une commande";
    EXPECT_TRUE(E("TitreCoursEditer")->isEnabled()) << "un titre n'est pas une commande";
    // Items sharing the code tell themselves apart by tag; an item not available does nothing.
    E("CmdToutExtraire")->trigger();
    E("CmdExtraireSelection")->trigger();
    // OnClick is called in place of trigger() so that the command's own availability check does
    // the refusing, whether or not Qt holds back a disabled action. Tag 2 must therefore be
    // missing from the vector.
    E("CmdEnleverSelection")->OnClick();
    EXPECT_EQ(tags, (std::vector<int32_t>{0, 1}));
    // Filling the function changes nothing on screen by itself; the next idle pass turns the item
    // on.
    membre = [] {};
    menus->PasseInactivite();
    EXPECT_TRUE(E("CmdEnleverSelection")->isEnabled());
    E("CmdEnleverSelection")->trigger();
    EXPECT_EQ(tags, (std::vector<int32_t>{0, 1, 2}));
    // A button runs its command, given no item.
    bool ouverte = false;
    // This entry takes the place of the unavailable one above. No idle pass has run since, so the
    // button still looks grey and its OnClick is called directly. A null item tells the handler
    // that a button started it.
    TInstallationCommande ouvrir("CmdChargerBase", {[&](TQxMenuItem* e) { ouverte = e == nullptr; }, {}});
    ecran->OpenBtn->OnClick(ecran->OpenBtn);
    EXPECT_TRUE(ouverte);
    // The print button runs the print command, itself greyed meanwhile.
    bool griseEnImprimant = false;
    // The button's state is read inside the handler, the only moment when it should be grey. The
    // checks after the call show that it was grey then and is enabled again afterwards.
    TInstallationCommande imprimer("CmdImprimer1",
                                   {[&](TQxMenuItem* e) { griseEnImprimant = e == nullptr && !ecran->PrintBtn->isEnabled(); }, {}});
    ecran->PrintBtn->OnClick(ecran->PrintBtn);
    EXPECT_TRUE(griseEnImprimant);
    EXPECT_TRUE(ecran->PrintBtn->isEnabled());
}

// A fake in-place entry, through the replaceable test of open entries.
bool GEntreeFactice = false;
// The test function is entered once for the whole process, by the initialisation of a static, and
// stays there after the test. It therefore reads a global flag and captures nothing local. A test
// that sets the flag must put it back to false, or later tests would find an entry open.
void InscrireEntreeFacticeMenus()
{
    static const bool inscrite = [] {
        InscrireTestEntreeEnCours([] { return GEntreeFactice; });
        return true;
    }();
    (void)inscrite;
}

TEST_F(FicheMenusTest, ADeferredCommandRunsOnceAtTheNextIdlePassWithNoEntryOpen)
{
    InscrireEntreeFacticeMenus();
    Creer();
    int32_t executions = 0;
    // Only the address of this variable counts: it identifies the command, so that a second
    // request replaces or joins the first and EffacerCommandeEnAttente can find it.
    static const int code = 0;
    // Declared before it is assigned because the lambda hands itself over to be run again later.
    // When the waiting copy runs, it goes through DebutCommandeDifferee a second time, which then
    // answers true and lets the body go on.
    std::function<void()> commande;
    commande = [&] {
        if (menus->DebutCommandeDifferee(&code, commande))
            ++executions;
    };
    commande();
    EXPECT_EQ(executions, 1) << "sans saisie ouverte, la commande part aussitôt";
    GEntreeFactice = true;
    // Two requests while the entry is open leave a single one waiting: the count goes from 1 to 2
    // at the pass that follows the closing, not to 3.
    commande();
    commande();
    EXPECT_EQ(executions, 1);
    EXPECT_TRUE(menus->CommandeEnAttente());
    menus->PasseInactivite();
    EXPECT_EQ(executions, 1) << "jamais tant qu'une saisie reste ouverte";
    GEntreeFactice = false;
    menus->PasseInactivite();
    EXPECT_EQ(executions, 2);
    menus->PasseInactivite();
    EXPECT_EQ(executions, 2) << "une seule fois";
    // A handler that only clears its pending copy drops it.
    GEntreeFactice = true;
    commande();
    // Dropped by its key while the entry is still open, so the pass after the closing has nothing
    // to run and the count stays at 2.
    menus->EffacerCommandeEnAttente(&code);
    GEntreeFactice = false;
    EXPECT_FALSE(menus->CommandeEnAttente());
    menus->PasseInactivite();
    EXPECT_EQ(executions, 2);
}

TEST_F(FicheMenusTest, TheSelectionWindowDefersACommandAndClosesBeforeAMenuOpens)
{
    Creer();
    bool visible = true;
    int32_t cachee = 0;
    // A fake for the resource selection window, not built yet.
    TInstallationCrochet vue(CrochetsDeLaFicheMenus().SelectionVisible, [&] { return visible; });
    // The fake also clears visible, as hiding a real window would. The test therefore sets it to
    // true again before each new step.
    TInstallationCrochet cacher(CrochetsDeLaFicheMenus().CacherSelection, [&] {
        ++cachee;
        visible = false;
    });
    static const int code = 0;
    // A visible selection window holds the command back just as an open entry does, and the same
    // call already hides the window.
    EXPECT_FALSE(menus->DebutCommandeDifferee(&code, [] {}));
    EXPECT_EQ(cachee, 1);
    visible = true;
    // The signal is emitted by hand, which runs the form's reaction without opening a menu on the
    // screen.
    emit E("Editer1")->SousMenu()->aboutToShow();
    EXPECT_EQ(cachee, 2);
    visible = true;
    emit E("Optimiser")->SousMenu()->aboutToShow();
    EXPECT_EQ(cachee, 2) << "le menu Optimiser ne ferme pas la saisie";
    // The command refused above is still waiting and is dropped before the test ends.
    menus->EffacerCommandeEnAttente(&code);
}

// A form that counts its releases.
struct FicheComptee : QWidget {
    explicit FicheComptee(int32_t& liberations) : Liberations(liberations) {}
    ~FicheComptee() override { ++Liberations; }
    int32_t& Liberations;
};

TEST(FichesFlottantes, RegisteredFormsAreFreedOnceAndTheirVariablesCleared)
{
    int32_t liberations = 0;
    FicheComptee* variable = new FicheComptee(liberations);
    // The second argument is the address of the owner's pointer, which the release sets to null.
    // It may itself be null when nobody keeps a pointer to the form.
    EXPECT_TRUE(EnregistrerFicheFlottante(variable, &variable));
    EXPECT_FALSE(EnregistrerFicheFlottante(variable, &variable)) << "déjà enregistrée";
    EXPECT_FALSE(EnregistrerFicheFlottante<FicheComptee>(nullptr, nullptr));
    auto* sansVariable = new FicheComptee(liberations);
    EXPECT_TRUE(EnregistrerFicheFlottante<FicheComptee>(sansVariable, nullptr));
    LibererFichesFlottantes();
    // Two forms, two releases: the form offered twice was taken once. A second call, with the
    // registry already gone, does nothing.
    EXPECT_EQ(liberations, 2);
    EXPECT_EQ(variable, nullptr);
    EXPECT_FALSE(RegistreFichesFlottantesExiste());
    LibererFichesFlottantes();
    EXPECT_EQ(liberations, 2);
}

TEST(FichesFlottantes, TakingOutTheLastFormFreesTheListsAndALaterRegistrationMakesThemAgain)
{
    int32_t liberations = 0;
    // This form lives on the stack, so it must be taken out before LibererFichesFlottantes runs,
    // which deletes what is still registered.
    FicheComptee fiche(liberations);
    EXPECT_FALSE(RetirerFicheFlottante(&fiche)) << "pas de registre";
    ASSERT_TRUE(EnregistrerFicheFlottante<FicheComptee>(&fiche, nullptr));
    EXPECT_TRUE(RegistreFichesFlottantesExiste());
    // Taking out hands the form back without deleting it. As it was the only one, the registry
    // goes with it, and the next attempt finds nothing and answers false.
    EXPECT_TRUE(RetirerFicheFlottante(&fiche));
    EXPECT_FALSE(RegistreFichesFlottantesExiste());
    EXPECT_FALSE(RetirerFicheFlottante(&fiche));
    EXPECT_FALSE(RetirerFicheFlottante(nullptr));
    int32_t autres = 0;
    auto* autre = new FicheComptee(autres);
    EXPECT_TRUE(EnregistrerFicheFlottante<FicheComptee>(autre, nullptr));
    EXPECT_TRUE(RegistreFichesFlottantesExiste());
    LibererFichesFlottantes();
    EXPECT_EQ(autres, 1);
    EXPECT_EQ(liberations, 0) << "retirée, elle reste à son propriétaire";
}

// A form its owner deleted while it waited: the idle pass neither deletes it again nor clears the variable,
// which by then refers to the form made in its place.
TEST(FichesFlottantes, AFormDeletedWhileWaitingIsPassedOver)
{
    int32_t liberations = 0;
    FicheComptee* variable = new FicheComptee(liberations);
    ASSERT_TRUE(EnregistrerFicheFlottante(variable, &variable));
    delete variable;
    // The new form may even get the address of the deleted one, so comparing addresses could not
    // tell them apart. The count of 1 comes from the delete above, and the release must add
    // nothing to it.
    variable = new FicheComptee(liberations);
    FicheComptee* remplacante = variable;
    LibererFichesFlottantes();
    EXPECT_EQ(liberations, 1);
    EXPECT_EQ(variable, remplacante);
    EXPECT_FALSE(RegistreFichesFlottantesExiste());
    // The registry never held this second form, so the test frees it.
    delete variable;
}

TEST_F(FicheMenusTest, WithoutBaseTheWelcomeScreenIsMadeOnceAndTakenBackFromTheRegistry)
{
    Creer();
    int32_t creations = 0;
    // A fake for the welcome screen, not built yet.
    TInstallationCrochet logo(CrochetsDeLaFicheMenus().CreerFicheLogo, [&]() -> QWidget* {
        ++creations;
        return new QWidget;
    });
    menus->PasseInactivite();
    menus->PasseInactivite();
    EXPECT_EQ(creations, 1);
    ASSERT_NE(menus->FicheLogo, nullptr);
    // Waiting for release, it is taken back, freed and made again.
    EnregistrerFicheFlottante(menus->FicheLogo, &menus->FicheLogo);
    menus->PasseInactivite();
    EXPECT_EQ(creations, 2);
    EXPECT_NE(menus->FicheLogo, nullptr);
    EXPECT_FALSE(RegistreFichesFlottantesExiste());
}

} // namespace

namespace {

// The menus write dark on a light ground: the bar's captions and the drop-down's items can be read.
TEST_F(FicheMenusTest, TheMenuBarAndItsDropDownsAreWrittenDarkOnLight)
{
    Creer();
    // The form starts with MenuDebut in the window, so the full menu has to be put in before the
    // capture.
    ecran->SetMenu(menus->MenuCharge);
    ecran->resize(1000, 400);
    ecran->show();
    const QImage fenetre = vok::test::Capturer(*ecran, QStringLiteral("menu-charge"));
    const QRect barre = menus->MenuCharge->geometry();
    EXPECT_EQ(barre.top(), 0);
    const QRect encre = vok::test::EtendueEncre(fenetre, Qt::white, barre);
    EXPECT_FALSE(encre.isEmpty()) << "les titres de la barre s'écrivent";
    EXPECT_GT(encre.width(), 400) << "dix menus du Fichier à l'aide";
    QMenu* fichier = E("FileMenu")->SousMenu();
    fichier->popup(QPoint(0, 30));
    const QImage deroulant = vok::test::Capturer(*fichier, QStringLiteral("menu-fichier"));
    fichier->hide();
    // The ground at the left of the first item is light, its caption dark.
    EXPECT_GT(QColor(deroulant.pixel(2, 12)).lightness(), 200);
    // The ground colour is taken at height 3, just above the searched strip, which starts at 4.
    // The caption is thus compared with the real ground of the menu and not with an assumed white.
    const QRect texte = vok::test::EtendueEncre(deroulant, QColor(deroulant.pixel(30, 3)), QRect(28, 4, 80, 16));
    EXPECT_FALSE(texte.isEmpty());
}

} // namespace

namespace {

// The course selection kept across workgroups: copied from the timetable workgroup, rebuilt elsewhere from the
// courses still in the table, in the order of the course table's sort index.
TEST_F(FicheMenusTest, TheRememberedCourseSelectionKeepsTheCoursesStillThereInTheSortIndexOrder)
{
    // The base's place and its empty tables must be ready before any course is created, and the
    // courses before the menu form.
    vok::test::GardeEmplacementBase base(5);
    RecreerToutesLesTables();
    InitialiserInfosBase(5);
    InitialiserToutesLesTables();
    std::vector<uint32_t> idents;
    for (int i = 0; i < 3; ++i) {
        TCours c{};
        InitialiserCours(c);
        ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        // Kept as identifiers, not record numbers: the selection hook gives identifiers, while the
        // rebuilt list holds record numbers, which is why the last comparison goes back through
        // IdentCours.
        idents.push_back(IdentCours(CoursCourant()));
    }
    Creer();
    std::vector<uint32_t> refaite;
    // Fakes for the course lists, not built yet.
    TInstallationCrochet selection(CrochetsDeLaFicheMenus().SelectionCours, [&] {
        // Given out of creation order and with an identifier that no course has, so both the
        // dropping and the sorting have something to do.
        return std::vector<uint32_t>{idents[2], 999999, idents[0]};
    });
    TInstallationCrochet contexte(CrochetsDeLaFicheMenus().RemplirContexteCours,
                                  [&](const std::vector<uint32_t>& cours) { refaite = cours; });
    // With true the selection is copied as it is, so the unknown identifier is still counted: 3.
    // Only the rebuilding with false looks in the table and leaves 2.
    menus->MemoriserSelectionCours(true);
    EXPECT_EQ(menus->SelectionCoursMemorisee().size(), 3u);
    menus->MemoriserSelectionCours(false);
    ASSERT_EQ(refaite.size(), 2u) << "le cours absent de la table est laissé";
    TCours* table = TableCoursCourante();
    // The order is checked by the positions in the sort index, without assuming which course comes
    // first there; the sets below then check which courses they are.
    EXPECT_LT(XiPositionDeArticle(table, refaite[0], IndexCours::Tri), XiPositionDeArticle(table, refaite[1], IndexCours::Tri));
    EXPECT_EQ(std::set<uint32_t>({IdentCours(refaite[0]), IdentCours(refaite[1])}), std::set<uint32_t>({idents[0], idents[2]}));
    menus->ViderSelectionCoursMemorisee();
    EXPECT_TRUE(menus->SelectionCoursMemorisee().empty());
}

} // namespace

namespace {

// Two items share Ctrl+U; the one the state leaves enabled answers.
TEST_F(FicheMenusTest, OfTwoItemsSharingAShortcutTheEnabledOneAnswers)
{
    Creer();
    ecran->SetMenu(menus->MenuCharge);
    ecran->show();
    ecran->activateWindow();
    // Qt gives shortcuts to the active window only, so the key must not be sent before the window
    // has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ecran.get()));
    std::vector<std::string> executees;
    TInstallationCommande cours("CmdExtraireCoursDeSelection", {[&](TQxMenuItem*) { executees.push_back("cours"); }, {}});
    TInstallationCommande ressources("CmdExtraireRessourcesDeSelection",
                                     {[&](TQxMenuItem*) { executees.push_back("ressources"); }, {}});
    for (const char* actif : {"CmdExtraireCoursDeSelection", "CmdExtraireRessourcesDeSelection"}) {
        // Exactly one of the two is enabled in each round. With both enabled Qt would find the
        // shortcut ambiguous and trigger neither.
        E("CmdExtraireCoursDeSelection")->setEnabled(std::strcmp(actif, "CmdExtraireCoursDeSelection") == 0);
        E("CmdExtraireRessourcesDeSelection")->setEnabled(std::strcmp(actif, "CmdExtraireRessourcesDeSelection") == 0);
        QTest::keyClick(ecran.get(), Qt::Key_U, Qt::ControlModifier);
    }
    // The order follows the loop: the first Ctrl+U reaches the courses item, the second the
    // resources item, and neither press runs both.
    EXPECT_EQ(executees, (std::vector<std::string>{"cours", "ressources"}));
}

} // namespace
