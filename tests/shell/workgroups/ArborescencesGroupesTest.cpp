/*
 * Checks the tree of workgroups, tabs and displays that CreerGroupesDeTravail builds: its shape,
 * the rules that show or enable its nodes, and what activating a tab or a workgroup does. The
 * tests find nodes by dotted path, recompute the tree with MettreAJourArborescence from a context
 * filled by hand, then read the flags, titles and current display. Selection state lives in
 * globals such as NumeroGroupeDeTravailCourant and GenreOngletCourant, so each fixture sets the
 * ones it needs in SetUp. It also installs its own tree as the shared one and withdraws it in
 * TearDown.
 */
#include "shell/workgroups/ArborescencesGroupes.h"
#include "controls/lists/FormAffichageVOK.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "framework/base/Format.h"
#include "model/records/WinEtablissement.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Eleves.h"
#include "model/records/Responsables.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Stands for the display forms of the subsystems not built yet.
class TFicheDArbre : public TFormAffichageVOK {
public:
    // The child widget takes the form as its parent, so Qt destroys it with the form and no
    // pointer to it is kept.
    TFicheDArbre() { new QWidget(this); }
};

// Gives a factory to the classes that have none, and takes back only those when it ends.
class ClassesDeTest {
public:
    // A class that already has a factory is left alone and not recorded. The destructor therefore
    // withdraws only names added here, and a factory registered elsewhere stays in place for the
    // tests that follow.
    void Inscrire(const std::string& nom)
    {
        if (ClasseAffichageInscrite(nom))
            return;
        InscrireClasseAffichage(nom, [] { return std::make_unique<TFicheDArbre>(); });
        FAjoutees.push_back(nom);
    }
    void InscrireToutes()
    {
        for (const std::string& nom : ClassesDesArborescences())
            Inscrire(nom);
    }
    ~ClassesDeTest()
    {
        for (const std::string& nom : FAjoutees)
            RetirerClasseAffichage(nom);
    }

private:
    std::vector<std::string> FAjoutees;
};

// Walks down one level per name: VOK.PROF.LISTE gives the workgroup, then its tab, then its
// display, and VOK alone gives the workgroup. A name that is not found ends the walk with null. So
// does a path that goes on below an object without children, because collection is then null on
// the next turn.
TObjetAffichage* ObjetArbre(TGroupesDeTravailVOK& groupes, const std::string& chemin)
{
    TCollectionAffichage* collection = &groupes;
    TObjetAffichage* objet = nullptr;
    for (const std::string& nom : TCollectionAffichage::DecouperChemin(chemin)) {
        objet = collection != nullptr ? collection->ParNom(nom) : nullptr;
        if (objet == nullptr)
            return nullptr;
        collection = objet->SousObjets();
    }
    return objet;
}

// Gives null both for a missing path and for a path that stops at an object of another type, such
// as a tab. Tests that dereference the result at once depend on the path naming a display.
TAffichageVOK* AffichageArbre(TGroupesDeTravailVOK& groupes, const std::string& chemin)
{
    return dynamic_cast<TAffichageVOK*>(ObjetArbre(groupes, chemin));
}

class ArborescencesTest : public ::testing::Test {
protected:
    // The tree must exist before it is installed as the shared one. Genre 255 is the value carried
    // by a tab without genre, such as VOK.MAT, so a test starts as if no tab had chosen a genre.
    void SetUp() override
    {
        groupes.CreerGroupesDeTravail();
        FixerGroupesDeTravailVOK(&groupes);
        NumeroGroupeDeTravailCourant = 0;
        GenreOngletCourant = 255;
    }
    void TearDown() override
    {
        // The current display is left first, while the panel and the tree both still exist. The
        // deferred deletions are then sent by hand, since objects released with deleteLater
        // otherwise wait for an event loop, which these tests do not run.
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tree is a member of the fixture and dies after TearDown, so the shared pointer has
        // to be cleared here or it would point at a destroyed object.
        FixerGroupesDeTravailVOK(nullptr);
    }

    TGroupesDeTravailVOK groupes;
    QWidget panneau;
};

TEST_F(ArborescencesTest, EachWorkgroupHasItsTabsAndDisplaysInTableOrder)
{
    // For each workgroup id, the number of tabs and then the number of displays over all its tabs:
    // ABS has 4 tabs holding 13 displays in total. Adding a tab or a display to a tree means
    // changing its pair here.
    const std::map<std::string, std::pair<int, int>> attendus = {
        {"VOK", {9, 56}}, {"ABS", {4, 13}}, {"CONS", {2, 7}}, {"PREV", {6, 9}}, {"PREP", {3, 5}},
        {"RENC", {4, 14}}, {"SERV", {4, 5}}, {"COUR", {3, 4}}, {"GEP", {5, 5}},
    };
    const std::vector<std::string> classes = ClassesDesArborescences();
    for (const auto& [id, nombres] : attendus) {
        SCOPED_TRACE(id);
        TGroupeDeTravailVOK* groupe = groupes.GroupeVOK(id);
        ASSERT_NE(groupe, nullptr);
        ASSERT_EQ(groupe->Onglets()->Nombre(), nombres.first);
        int affichages = 0;
        // Collects names such as PROF.LISTE in the order in which the tabs and their displays are
        // met, to be compared further down with the rows of the table.
        std::vector<std::string> ordre;
        for (int32_t o = 0; o < groupe->Onglets()->Nombre(); ++o) {
            TOnglet* onglet = groupe->Onglets()->Onglet(o);
            EXPECT_FALSE(onglet->Libelle.empty()) << onglet->Identifiant();
            EXPECT_TRUE(onglet->OnAvantActivation);
            for (int32_t a = 0; a < onglet->Affichages()->Nombre(); ++a) {
                auto* affichage = dynamic_cast<TAffichageVOK*>(onglet->Affichages()->Affichage(a));
                ASSERT_NE(affichage, nullptr);
                ordre.push_back(onglet->Identifiant() + "." + affichage->Identifiant());
                EXPECT_NE(affichage->Image(), nullptr);
                EXPECT_NE(affichage->Libelle, "") << ordre.back();
                // Every class the trees name is made by its unit, or declared as waiting for it.
                EXPECT_NE(std::find(classes.begin(), classes.end(), affichage->ClasseFiche), classes.end());
                // A display may do without a list class, so the empty name is accepted and only a
                // given name has to be among the known classes.
                if (!affichage->ClasseListe.empty()) {
                    EXPECT_NE(std::find(classes.begin(), classes.end(), affichage->ClasseListe), classes.end());
                }
                ++affichages;
            }
        }
        EXPECT_EQ(affichages, nombres.second);
        // Built in the table's order, every row's last column understood.
        const TTableGroupe* table = TableGroupe(id);
        if (table == nullptr)
            continue;
        // The sizes are compared first, so a missing or extra row stops the test with two numbers
        // before the names are compared.
        ASSERT_EQ(table->Affichages.size(), ordre.size());
        std::vector<std::string> ordreTable;
        for (const TLigneAffichage& ligne : table->Affichages) {
            TAutresAffichage autres;
            // Reading the last column reports failure through its result, so a misspelt entry in a
            // table shows up here with its text instead of passing as a row without options.
            EXPECT_TRUE(LireAutresAffichage(ligne.Autres, autres)) << ligne.Autres;
            ordreTable.push_back(std::string(ligne.Onglet) + "." + ligne.Affichage);
        }
        EXPECT_EQ(ordre, ordreTable);
        for (const TLigneOnglet& ligne : table->Onglets) {
            EXPECT_NE(RegleVisibilite(ligne.Visible), TRegleVisibilite::Inconnue) << ligne.Visible;
        }
    }
    EXPECT_EQ(groupes.GroupeVOK("VOK")->Libelle, TraduireCle("WinMenusDonnees"));
    // An unknown key comes back as the key itself, so getting a different text is the proof that
    // the translation exists.
    EXPECT_NE(TraduireCle("WinArborescenceListe"), "WinArborescenceListe") << "texte français manquant";
}

TEST_F(ArborescencesTest, SampleRowsCarryTheirColumns)
{
    TAffichageVOK* cours = AffichageArbre(groupes, "VOK.COURS.LISTE");
    ASSERT_NE(cours, nullptr);
    EXPECT_EQ(cours->GroupesMenuContextuel, MenusContextuels::M2);
    // 130 is 128 + 2: this list carries the 2 that other lists of the workgroup may have, plus
    // 128, which the loop below refuses for them.
    EXPECT_EQ(cours->OptionsIntegration, 130);
    EXPECT_EQ(cours->ClasseFiche, "TFicheAffichageEnListe");
    EXPECT_EQ(cours->ClasseListe, "TFicheListeCours");
    EXPECT_EQ(cours->Genre, 7);
    EXPECT_EQ(cours->Nature, 1);
    EXPECT_EQ(cours->ModePeriodes, 1);
    EXPECT_EQ(cours->ClasseActionCourrier, "");
    // The other lists of the data workgroup: menu M1, flags 2 or none.
    TOnglets* onglets = groupes.GroupeVOK("VOK")->Onglets();
    for (int32_t o = 0; o < onglets->Nombre(); ++o)
        for (int32_t a = 0; a < onglets->Onglet(o)->Affichages()->Nombre(); ++a) {
            auto* affichage = dynamic_cast<TAffichageVOK*>(onglets->Onglet(o)->Affichages()->Affichage(a));
            // Nature 1 picks out the lists. The course list is skipped by its address because the
            // values checked above are its own exceptions to the rule that follows.
            if (affichage == cours || affichage->Nature != 1)
                continue;
            SCOPED_TRACE(affichage->Chemin());
            EXPECT_EQ(affichage->GroupesMenuContextuel, MenusContextuels::M1);
            EXPECT_TRUE(affichage->OptionsIntegration == 2 || affichage->OptionsIntegration == 0);
        }
    // No display of the forecast and the preparation has periods.
    for (const char* id : {"PREV", "PREP"}) {
        TOnglets* o = groupes.GroupeVOK(id)->Onglets();
        for (int32_t i = 0; i < o->Nombre(); ++i)
            for (int32_t a = 0; a < o->Onglet(i)->Affichages()->Nombre(); ++a)
                EXPECT_EQ(dynamic_cast<TAffichageVOK*>(o->Onglet(i)->Affichages()->Affichage(a))->ModePeriodes, 0);
    }
    // The two alignments share their form and differ by id, picture and texts.
    TAffichageVOK* parService = AffichageArbre(groupes, "PREP.ALIGN.SERV");
    TAffichageVOK* parProfesseur = AffichageArbre(groupes, "PREP.ALIGN.PROF");
    ASSERT_NE(parService, nullptr);
    ASSERT_NE(parProfesseur, nullptr);
    EXPECT_EQ(parService->ClasseFiche, "TFicheAlignementClasse");
    EXPECT_EQ(parProfesseur->ClasseFiche, "TFicheAlignementClasse");
    EXPECT_NE(parService->Image(), parProfesseur->Image());
    EXPECT_NE(parService->Libelle, parProfesseur->Libelle);
    EXPECT_NE(parService->Description, parProfesseur->Description);
    // Letters and SMS with their argument, the pages of the identity sheets, the participants' source.
    TAffichageVOK* classes = AffichageArbre(groupes, "VOK.CLA.LISTE");
    EXPECT_EQ(classes->ClasseActionCourrier, "TQxActionPublipostageCourrier");
    EXPECT_EQ(classes->ArgumentActionCourrier, 1);
    EXPECT_EQ(classes->ClasseActionSMS, "TQxActionPublipostageSMS");
    EXPECT_EQ(classes->ArgumentActionSMS, 1);
    EXPECT_EQ(AffichageArbre(groupes, "VOK.PROF.LISTE")->ArgumentActionCourrier, 0);
    // Both sheets are displays, but only the student's is of the type with pages. The cast tells
    // them apart, and the null expected for the teacher's means another type, not a missing path.
    EXPECT_NE(dynamic_cast<TAffichageVOKTabs*>(AffichageArbre(groupes, "VOK.ELEVE.FICHE")), nullptr);
    EXPECT_EQ(dynamic_cast<TAffichageVOKTabs*>(AffichageArbre(groupes, "VOK.PROF.FICHE")), nullptr);
    EXPECT_EQ(AffichageArbre(groupes, "CONS.PART.INDISPO")->ClasseInfosPublipostage,
              "TInfosPublipostageFromAffichageListeParticipantSession");
    EXPECT_EQ(AffichageArbre(groupes, "CONS.PART.INDISPO")->ArgumentActionCourrier, 2);
    EXPECT_EQ(AffichageArbre(groupes, "CONS.CONS.LISTE")->ClasseInfosPublipostage, "TInfosPublipostageFromAffichageListe");
    EXPECT_TRUE(AffichageArbre(groupes, "VOK.PROF.INDISPO")->FicheALargeurNecessaire);
    EXPECT_EQ(AffichageArbre(groupes, "VOK.PROF.VOK")->OptionsIntegration, 264);
    EXPECT_EQ(dynamic_cast<TOngletVOK*>(ObjetArbre(groupes, "VOK.SALLE"))->Genre, 4);
    EXPECT_EQ(dynamic_cast<TOngletVOK*>(ObjetArbre(groupes, "VOK.MAT"))->Genre, 255);
    // Nothing of the letters workgroup has a list window.
    TOnglets* courrier = groupes.GroupeVOK("COUR")->Onglets();
    for (int32_t i = 0; i < courrier->Nombre(); ++i)
        for (int32_t a = 0; a < courrier->Onglet(i)->Affichages()->Nombre(); ++a)
            EXPECT_EQ(dynamic_cast<TAffichageVOK*>(courrier->Onglet(i)->Affichages()->Affichage(a))->ClasseListe, "");
}

TEST_F(ArborescencesTest, TheFirstTabAndDisplayAreThoseMarkedLast)
{
    // Nothing has been activated yet, so the current tab and displays read in this test are the
    // ones the building of the tree left selected.
    EXPECT_EQ(groupes.GroupeVOK("VOK")->Onglets()->OngletCourant()->Identifiant(), "MAT");
    EXPECT_EQ(groupes.GroupeVOK("RENC")->Onglets()->OngletCourant()->Identifiant(), "SESS");
    const std::pair<const char*, const char*> premiers[] = {
        {"VOK.RESP", "FICHE"}, {"VOK.PROF", "LISTE"}, {"VOK.REPAR", "PROF"}, {"ABS.PROF", "GRILLE"},
        {"CONS.PART", "LISTE"}, {"COUR.LETSMSTYPE", "LET"}, {"RENC.PARELE", "INDISPO"},
    };
    for (const auto& [onglet, affichage] : premiers) {
        auto* o = dynamic_cast<TOnglet*>(ObjetArbre(groupes, onglet));
        ASSERT_NE(o, nullptr) << onglet;
        ASSERT_NE(o->Affichages()->AffichageCourant(), nullptr) << onglet;
        EXPECT_EQ(o->Affichages()->AffichageCourant()->Identifiant(), affichage) << onglet;
    }
}

// The rules over a small context: each case changes the loaded base's context and names what it shows.
TEST_F(ArborescencesTest, VisibilityFollowsTheBaseTheStudentsThePreferenceAndTheRights)
{
    // A display whose form class has no factory is disabled whatever the rules say. Registering
    // them all leaves the context as the only reason for the Actif values expected below.
    ClassesDeTest classes;
    classes.InscrireToutes();
    TContexteMAJArborescence normal;
    normal.BaseChargee = true;
    normal.GestionEleves = true;
    normal.OngletRepartition = true;
    // Changer alters a copy of the normal context. Visibles and Actifs name only the paths worth
    // checking for that case, so an empty list checks nothing and does not mean that nothing is
    // shown.
    struct Cas {
        const char* Nom;
        std::function<void(TContexteMAJArborescence&)> Changer;
        std::vector<std::pair<const char*, bool>> Visibles;
        std::vector<std::pair<const char*, bool>> Actifs;
    };
    const Cas cas[] = {
        {"normal", [](auto&) {},
         {{"VOK.ELEVE", true}, {"VOK.RESP", true}, {"VOK.CLA.ELEVE", true}, {"VOK.REPAR", true}, {"PREV", true},
          {"VOK.PROF.FICHE", true}, {"ABS.PROF", true}, {"SERV.PROF", true}},
         {{"VOK", true}, {"ABS", true}, {"CONS", true}, {"VOK.PROF.FICHE", true}}},
        {"sans élèves", [](auto& c) { c.GestionEleves = false; },
         {{"VOK.ELEVE", false}, {"VOK.RESP", false}, {"VOK.CLA.ELEVE", false}, {"VOK.GROUPE.ELEVE", false},
          {"VOK.CLA.LISTE", true}, {"VOK.CLA.PARTIE", true}, {"VOK.GROUPE.PARTIE", true}, {"VOK.PROF", true}},
         {}},
        {"sans la préférence", [](auto& c) { c.OngletRepartition = false; }, {{"VOK.REPAR", false}}, {}},
        {"consultation sans droit", [](auto& c) { c.Consultation = true; },
         {{"VOK.REPAR", false}, {"VOK.PROF.FICHE", false}, {"VOK.ELEVE.FICHE", false}, {"PREV", false},
          {"PREP", true}, {"ABS", false}, {"CONS", false}, {"RENC", false}, {"SERV", false}, {"COUR", false},
          {"VOK", true}},
         {{"VOK.PROF.FICHE", false}, {"PREV", false}}},
        {"consultation, absences de la semaine seules",
         [](auto& c) {
             // One right is enough to bring the workgroup back, but not all of its tabs: ABS.CLA,
             // ABS.SERV and ABS.STAT show while ABS.PROF stays hidden.
             c.Consultation = true;
             c.AbsencesSemaine = true;
         },
         {{"ABS", true}, {"ABS.PROF", false}, {"ABS.CLA", true}, {"ABS.SERV", true}, {"ABS.STAT", true}}, {}},
        {"consultation avec les droits",
         [](auto& c) {
             // VOK.REPAR stays hidden even with these rights, although the preference for it is
             // still on in the copied context: consultation mode alone rules it out.
             c.Consultation = true;
             c.DonneesPersoProfesseurs = c.StructuresTRMD = c.VSProfesseurs = c.Services = true;
         },
         {{"VOK.PROF.FICHE", true}, {"PREV", true}, {"SERV.PROF", true}, {"VOK.REPAR", false}},
         {{"VOK.PROF.FICHE", true}}},
        {"sans base", [](auto& c) { c.BaseChargee = false; }, {{"ABS", true}, {"CONS", true}, {"VOK", true}},
         {{"ABS", false}, {"CONS", false}, {"VOK", false}, {"PREP", false}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Starting again from normal keeps the cases independent: the missing students of the
        // second case do not carry over to the third, although all of them recompute the same
        // tree.
        TContexteMAJArborescence contexte = normal;
        c.Changer(contexte);
        bool change = false;
        groupes.MettreAJourArborescence(change, contexte);
        for (const auto& [chemin, visible] : c.Visibles) {
            ASSERT_NE(ObjetArbre(groupes, chemin), nullptr) << chemin;
            // Visible and Actif are separate results. Without a base, VOK, ABS and CONS remain
            // visible and are only disabled, while a missing right in consultation hides PREV and
            // disables it too.
            EXPECT_EQ(ObjetArbre(groupes, chemin)->Visible, visible) << chemin;
        }
        for (const auto& [chemin, actif] : c.Actifs)
            EXPECT_EQ(ObjetArbre(groupes, chemin)->Actif, actif) << chemin;
    }
    // Back to the normal context: everything shows again, and that is a change.
    bool change = false;
    // The last case left the tree as it is without a base, with workgroups disabled, so returning
    // to the normal context has something to alter.
    groupes.MettreAJourArborescence(change, normal);
    EXPECT_TRUE(change);
    EXPECT_TRUE(ObjetArbre(groupes, "VOK.ELEVE")->Visible);
    // The flag goes in still true from the call before, so reading false shows that the method
    // writes its answer both ways and does not merely raise the flag.
    groupes.MettreAJourArborescence(change, normal);
    EXPECT_FALSE(change);
}

TEST_F(ArborescencesTest, ADisplayWithoutItsFormClassIsDisabled)
{
    ClassesDeTest classes;
    classes.InscrireToutes();
    TContexteMAJArborescence contexte;
    contexte.BaseChargee = true;
    contexte.GestionEleves = true;
    bool change = false;
    groupes.MettreAJourArborescence(change, contexte);
    // The first recomputation ran with the class present. Removing it and recomputing shows that
    // registration is looked up on each pass and not once when the tree is built.
    RetirerClasseAffichage("TFicheAffichageInfosResponsable");
    groupes.MettreAJourArborescence(change, contexte);
    EXPECT_FALSE(ObjetArbre(groupes, "VOK.RESP.FICHE")->Actif);
    // Losing one form disables its display only; the tab that holds it can still be entered.
    EXPECT_TRUE(ObjetArbre(groupes, "VOK.RESP")->Actif);
    classes.Inscrire("TFicheAffichageInfosResponsable");
}

// The forecast class services have their window: the display shows it.
TEST_F(ArborescencesTest, TheForecastClassServicesShowTheirOwnWindow)
{
    ClassesDeTest classes;
    classes.InscrireToutes();
    TContexteMAJArborescence contexte;
    contexte.BaseChargee = true;
    bool change = false;
    groupes.MettreAJourArborescence(change, contexte);
    auto* services = dynamic_cast<TAffichageVOK*>(ObjetArbre(groupes, "PREV.CLASSEPREV.SERV"));
    ASSERT_NE(services, nullptr);
    EXPECT_TRUE(services->Actif);
    EXPECT_EQ(services->ClasseFicheConstruite(), "TFicheAffServiceClassePrev");
}

TEST_F(ArborescencesTest, TheServicesWorkgroupHasNoTitleUntilTheFirstRecomputation)
{
    TGroupeDeTravailVOK* services = groupes.GroupeVOK("SERV");
    // Building the tree leaves both titles empty. They are filled by the recomputation, so code
    // that reads them earlier has to expect empty strings.
    EXPECT_EQ(services->Libelle, "");
    EXPECT_EQ(services->LibelleCourt, "");
    TContexteMAJArborescence contexte;
    contexte.BaseChargee = true;
    bool change = false;
    groupes.MettreAJourArborescence(change, contexte);
    EXPECT_TRUE(change);
    EXPECT_EQ(services->Libelle, TraduireCle("WinMenusServicesEtVS"));
    EXPECT_EQ(services->LibelleCourt, TraduireCle("WinMenusServicesEtVSCourt"));
    // Nothing changed since: no change told, though the rules enable what the missing classes disable.
    groupes.MettreAJourArborescence(change, contexte);
    EXPECT_FALSE(change);
}

// What a user's click on a tab does: the same kind of view, or the tab's last display.
TEST_F(ArborescencesTest, ATabClickKeepsTheKindOfView)
{
    ClassesDeTest classes;
    classes.InscrireToutes();
    // The timetable grids stand for themselves through a form of the test.
    for (const char* chemin : {"VOK.PROF.VOK", "VOK.CLA.VOK"})
        AffichageArbre(groupes, chemin)->FixerClasseFiche("TFicheDArbreGrille");
    // The new class name needs its factory before the recomputation below, which would otherwise
    // disable both grids. The guard of this test withdraws it at the end with the others.
    classes.Inscrire("TFicheDArbreGrille");
    TContexteMAJArborescence contexte;
    contexte.BaseChargee = true;
    bool change = false;
    groupes.MettreAJourArborescence(change, contexte);
    // Selects the display, then makes it the current one in the panel, as two separate steps. A
    // failed ASSERT leaves only this lambda, not the test, so the lines after the call still run.
    const auto montrer = [&](const char* g, const char* o, const char* a) {
        ASSERT_NE(groupes.SelectionnerAffichage(g, o, false, a), 0);
        groupes.ChangerAffichage(AffichageArbre(groupes, std::string(g) + "." + o + "." + a), &panneau);
        ASSERT_NE(groupes.AffichageCourant(), nullptr);
    };
    // The second argument of Activer marks a user's action. The lambda returns a value, which the
    // ASSERT macros do not allow, hence the EXPECT here. What it returns is the display the tab
    // has settled on after the click.
    const auto cliquer = [&](const char* chemin) {
        EXPECT_TRUE(ObjetArbre(groupes, chemin)->Activer(true, true));
        return dynamic_cast<TOnglet*>(ObjetArbre(groupes, chemin))->Affichages()->AffichageCourant()->Identifiant();
    };
    // From a teacher's grid, a click on the classes tab lands on the classes' grid, so the kind of
    // view wins over the display that the tab had selected before. The click also sets the genre
    // to 2.
    montrer("VOK", "PROF", "VOK");
    EXPECT_EQ(cliquer("VOK.CLA"), "VOK");
    EXPECT_EQ(GenreOngletCourant, 2);
    montrer("CONS", "CONS", "PLANNING");
    EXPECT_EQ(cliquer("CONS.PART"), "PLANNING");
    // INDISPO is shown first to become the last display used in CONS.PART, then the user moves to
    // the list of CONS.CONS. The click goes back to INDISPO although CONS.PART has a LISTE of its
    // own, so a display of nature 0 is not matched by name.
    montrer("CONS", "PART", "INDISPO");
    montrer("CONS", "CONS", "LISTE");
    EXPECT_EQ(cliquer("CONS.PART"), "INDISPO") << "nature 0 : le dernier affichage de l'onglet";
    EXPECT_EQ(GenreOngletCourant, 2) << "les onglets des conseils ne changent pas le genre";
    // A tab without genre leaves it.
    cliquer("VOK.MAT");
    EXPECT_EQ(GenreOngletCourant, 2);
}

// The letters' displays have genre 0 and no list: leaving one puts genre 0's standing entry back.
TEST_F(ArborescencesTest, LeavingALettersDisplayResetsTheEntryOfGenreZero)
{
    ClassesDeTest classes;
    classes.InscrireToutes();
    TContexteMAJArborescence contexte;
    contexte.BaseChargee = true;
    bool change = false;
    groupes.MettreAJourArborescence(change, contexte);
    TAffichageVOK* lettres = AffichageArbre(groupes, "COUR.LETSMSTYPE.LET");
    ASSERT_NE(groupes.SelectionnerAffichage("COUR", "LETSMSTYPE", false, "LET"), 0);
    groupes.ChangerAffichage(lettres, &panneau);
    ASSERT_EQ(groupes.AffichageCourant(), lettres);
    EXPECT_EQ(GenreCourant(), 0);
    // A fresh object replaces the standing entry, so its address differs from that of Instance().
    // The final comparison is one of pointers and can succeed only if leaving LET put the shared
    // object back.
    InfosGenre(0).Affichage = std::make_shared<TAffichageListeParDefaut>();
    ASSERT_NE(groupes.SelectionnerAffichage("COUR", "LETSMSTYPE", false, "SMS"), 0);
    groupes.ChangerAffichage(AffichageArbre(groupes, "COUR.LETSMSTYPE.SMS"), &panneau);
    EXPECT_EQ(InfosGenre(0).Affichage, TAffichageListeParDefaut::Instance());
}

TEST_F(ArborescencesTest, TheRepartitionTabRebuildsItsTablesOnEverySelection)
{
    // The hook holds a reference to this counter. Declared first, the counter outlives the
    // installation object, which is destroyed before it.
    int reconstructions = 0;
    TInstallationCrochet installation(CrochetsDesGroupesDeTravail().ReconstruireTablesRepartition,
                                      std::function<void()>([&] { ++reconstructions; }));
    ObjetArbre(groupes, "VOK.REPAR")->Activer(true, true);
    // The second activation repeats the tab already selected, with both arguments false, and still
    // counts: 1, then 2. Activating VOK.PROF afterwards must leave the count at 2.
    ObjetArbre(groupes, "VOK.REPAR")->Activer(false, false);
    EXPECT_EQ(reconstructions, 2);
    ObjetArbre(groupes, "VOK.PROF")->Activer(true, true);
    EXPECT_EQ(reconstructions, 2);
}

// The meetings need students, guardians and courses, asked in that order on a user's entry.
class RencontresTest : public vok::test::TablesDeTest {
protected:
    RencontresTest() : TablesDeTest(35, {}) {}
    void SetUp() override
    {
        // The tables come first and go last, so that the tree is built and withdrawn while they
        // exist.
        TablesDeTest::SetUp();
        groupes.CreerGroupesDeTravail();
        FixerGroupesDeTravailVOK(&groupes);
        // 3 is neither the 8 of the meetings nor the result of a refused entry, so a number that
        // is still 3 proves that the current workgroup has not moved.
        NumeroGroupeDeTravailCourant = 3;
    }
    void TearDown() override
    {
        FixerGroupesDeTravailVOK(nullptr);
        TablesDeTest::TearDown();
    }
    static void Creer(const cadre::Table& table)
    {
        // The callback that could fill the new record does nothing, since the entry checks need
        // only a record to exist. ASSERT needs a void function and leaves only this helper when it
        // fails.
        ASSERT_TRUE(cadre::Creer(table, [](void*) {}));
    }

    TGroupesDeTravailVOK groupes;
    vok::test::MessagesEnregistres messages;
};

TEST_F(RencontresTest, AUsersEntryChecksStudentsGuardiansAndCoursesInThatOrder)
{
    TGroupeDeTravailVOK* rencontres = groupes.GroupeVOK("RENC");
    // The steps add up, each keeping what the earlier ones created. Turning student management on
    // without a student gives the same message as leaving it off; one student moves the complaint
    // to guardians, and one guardian moves it to courses.
    const struct {
        std::function<void()> Ajouter;
        const char* Cle;
    } etapes[] = {
        {[] {}, "WinAffRencontreCreerElevesPourGerer"},
        {[] { InfosBase().GestionEleves = true; }, "WinAffRencontreCreerElevesPourGerer"},
        {[] { Creer(TableEleve); }, "WinAffRencontreCreerResponsablesPourGerer"},
        {[] { Creer(TableResponsable); }, "WinAffRencontreCreerCoursPourGerer"},
    };
    for (const auto& etape : etapes) {
        SCOPED_TRACE(etape.Cle);
        etape.Ajouter();
        // Emptied on each turn, so the single message expected below belongs to this entry and not
        // to the one before.
        messages.Recus.clear();
        EXPECT_FALSE(rencontres->Activer(false, true));
        EXPECT_EQ(NumeroGroupeDeTravailCourant, 3) << "le groupe courant ne change pas";
        ASSERT_EQ(messages.Recus.size(), 1u);
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinAffRencontreGestionImpossible"));
        // Only the beginning is compared, because the message may go on after the translated text.
        // The last one, about courses, is compared whole after the loop.
        EXPECT_EQ(messages.Recus[0].Texte.substr(0, TraduireCle(etape.Cle).size()), TraduireCle(etape.Cle));
    }
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffRencontreCreerCoursPourGerer"));
    // The program's own selection goes through without asking.
    messages.Recus.clear();
    // The call succeeds although there is still no course, but it does not move the current
    // workgroup number either: that stays 3 until the user's entry below makes it 8.
    EXPECT_TRUE(rencontres->Activer(false, false));
    EXPECT_TRUE(messages.Recus.empty());
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 3);

    Creer(TableCours);
    EXPECT_TRUE(rencontres->Activer(false, true));
    EXPECT_TRUE(messages.Recus.empty());
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 8);
}

TEST_F(RencontresTest, TheMeetingFormIsMadeOnceOnTheFirstEntry)
{
    InfosBase().GestionEleves = true;
    // With one record in each table the user's entry is accepted; a refused entry would give the
    // test no form to look at.
    for (const cadre::Table* table : {&TableEleve, &TableResponsable, &TableCours})
        Creer(*table);
    int faites = 0;
    // If a factory is already registered, it is used and left in place, and the number of forms
    // made cannot be counted. Only the factory added here is withdrawn, which must happen before
    // the end of the test because it refers to the local counter.
    const bool inscrite = ClasseAffichageInscrite("TFicheRencontre");
    if (!inscrite)
        InscrireClasseAffichage("TFicheRencontre", [&] {
            ++faites;
            return std::make_unique<QWidget>();
        });
    auto* rencontres = dynamic_cast<TGroupeDeTravailRencontre*>(groupes.GroupeVOK("RENC"));
    ASSERT_NE(rencontres, nullptr);
    EXPECT_EQ(rencontres->FicheRencontre(), nullptr);
    rencontres->Activer(false, false);
    EXPECT_EQ(rencontres->FicheRencontre(), nullptr) << "pas sur une sélection du programme";
    rencontres->Activer(false, true);
    QWidget* fiche = rencontres->FicheRencontre();
    EXPECT_NE(fiche, nullptr);
    // Going to another workgroup and back is the case that could make a second form; the same
    // address and a count of 1 show that the first is kept.
    groupes.GroupeVOK("VOK")->Activer(false, true);
    rencontres->Activer(false, true);
    EXPECT_EQ(rencontres->FicheRencontre(), fiche);
    if (!inscrite) {
        EXPECT_EQ(faites, 1);
        RetirerClasseAffichage("TFicheRencontre");
    }
}

} // namespace

// The GEP workgroup over a base of tables: its tree, titles, entry and current establishment.
class GroupeGEPTest : public vok::test::TablesDeTest {
protected:
    GroupeGEPTest() : TablesDeTest(35, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        groupes.CreerGroupesDeTravail();
        FixerGroupesDeTravailVOK(&groupes);
        NumeroGroupeDeTravailCourant = 3;
        GenreOngletCourant = 255;
        // Fetched after the tree is built, since the workgroup does not exist before. The test
        // only borrows the pointer and does not delete it.
        gep = groupes.GroupeVOK("GEP");
    }
    void TearDown() override
    {
        FixerGroupesDeTravailVOK(nullptr);
        TablesDeTest::TearDown();
    }
    // Recomputes the tree with or without a base and returns the workgroup's title with that of
    // its teacher list. Both are set by the recomputation, so a change of option is visible only
    // after calling this again.
    std::pair<std::string, std::string> Titres(bool base)
    {
        TContexteMAJArborescence contexte;
        contexte.BaseChargee = base;
        bool change = false;
        groupes.MettreAJourArborescence(change, contexte);
        return {gep->Libelle, ObjetArbre(groupes, "GEP.PROF.LISTE")->Libelle};
    }

    TGroupesDeTravailVOK groupes;
    TGroupeDeTravailVOK* gep = nullptr;
    vok::test::MessagesEnregistres messages;
};

TEST_F(GroupeGEPTest, FiveListTabsTitledAfterTheFirstEstablishmentsSoftware)
{
    ClassesDeTest classes;
    classes.InscrireToutes();
    ASSERT_NE(dynamic_cast<TGroupeDeTravailGEP*>(gep), nullptr);
    EXPECT_EQ(gep->Numero, 5);
    EXPECT_EQ(gep->JeuxCouleursParDefaut.Nom, "Tomette");
    const std::vector<std::string> onglets = {"MAT", "PROF", "CLA", "GROUPE", "SERV"};
    ASSERT_EQ(gep->SousObjets()->Nombre(), 5);
    for (int i = 0; i < 5; ++i) {
        TObjetAffichage* onglet = gep->SousObjets()->Element(i);
        EXPECT_EQ(onglet->Identifiant(), onglets[size_t(i)]);
        ASSERT_EQ(onglet->SousObjets()->Nombre(), 1);
        EXPECT_EQ(onglet->SousObjets()->Courant()->Identifiant(), "LISTE");
    }
    EXPECT_EQ(gep->SousObjets()->Courant()->Identifiant(), "MAT");
    EXPECT_EQ(AffichageArbre(groupes, "GEP.SERV.LISTE")->ClasseFiche, "TFicheAffListeServiceGep");
    // Before the first recomputation the list still has the general title of lists; the software's
    // name enters it only through Titres below.
    EXPECT_EQ(AffichageArbre(groupes, "GEP.SERV.LISTE")->Libelle, TraduireCle("WinArborescenceListe"));

    // Without a base there is no establishment to ask, so both names appear and the workgroup is
    // disabled.
    EXPECT_EQ(Titres(false), std::make_pair(std::string("GEP / STS"), std::string("Liste GEP / STS")));
    EXPECT_FALSE(gep->Actif);
    // The option gives the name shown: 0 keeps both, 1 gives GEP and 2 gives STS. The list's title
    // is the translated text with that same name put in.
    const std::pair<uint8_t, const char*> cas[] = {{0, "GEP / STS"}, {1, "GEP"}, {2, "STS"}};
    for (const auto& [option, nom] : cas) {
        SCOPED_TRACE(nom);
        ASSERT_TRUE(ModifierOrigineConstructionEtablissements(option));
        const auto [groupe, affichage] = Titres(true);
        EXPECT_EQ(groupe, nom);
        EXPECT_EQ(affichage, Format(TraduireCle("WinArborescenceListeGEPSCONET"), {nom}));
        EXPECT_TRUE(gep->Actif);
    }
}

TEST_F(GroupeGEPTest, AUsersEntryIsRefusedWithoutGEPDataThenEntersOnTheSubjects)
{
    EXPECT_FALSE(gep->Activer(false, true));
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 3);
    ASSERT_EQ(messages.Recus.size(), 1u);
    const std::string& texte = messages.Recus[0].Texte;
    const size_t commande = texte.find(TraduireCle("FicMenusEtablirCorrespondancesGEP"));
    const size_t sts = texte.find(Format(TraduireCle("FicMenusPourCelaCorrespondancesSCONET"), {"STS"}));
    EXPECT_EQ(texte.find(TraduireCle("FicMenusPasDeDonnees") + " GEP / STS."), 0u);
    // Both positions are checked before they are compared: npos is the largest value, so a missing
    // STS text would otherwise satisfy the order test.
    EXPECT_NE(commande, std::string::npos);
    EXPECT_NE(sts, std::string::npos);
    EXPECT_LT(commande, sts);
    EXPECT_NE(texte.find("'Fichier > GEP > "), std::string::npos) << texte;

    messages.Recus.clear();
    // The date of the files is the only thing that changes between the refusal and the accepted
    // entry, so it is what tells the workgroup that there is data.
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissement(EtablissementParDefaut(), 46000.5));
    EXPECT_TRUE(gep->Activer(false, true));
    EXPECT_TRUE(messages.Recus.empty());
    EXPECT_EQ(NumeroGroupeDeTravailCourant, 5);
    EXPECT_FALSE(ListeGroupesGEPAffichee());
    // GROUPE has to stay last: the check after the loop reads the state it leaves, the group list
    // being displayed.
    const std::pair<const char*, uint8_t> onglets[] = {{"MAT", 255}, {"PROF", 0}, {"SERV", 0}, {"CLA", 2},
                                                       {"GROUPE", 1}};
    for (const auto& [onglet, genre] : onglets) {
        SCOPED_TRACE(onglet);
        EXPECT_TRUE(ObjetArbre(groupes, std::string("GEP.") + onglet)->Activer(false, true));
        EXPECT_EQ(GenreOngletCourant, genre);
    }
    EXPECT_TRUE(ListeGroupesGEPAffichee());
    EXPECT_TRUE(groupes.GroupeVOK("VOK")->Activer(false, true));
    EXPECT_FALSE(ListeGroupesGEPAffichee()) << "le groupe de travail GEP quitté";
}

TEST_F(GroupeGEPTest, TheCurrentEstablishmentItsListAndItsExportedDataLine)
{
    const uint32_t principal = EtablissementParDefaut();
    EXPECT_EQ(EtablissementGEPCourant(), 1u);
    FixerEtablissementGEPCourant(999);
    // Starts at -1 so that the 0 expected below must have been written by the call. The current
    // establishment 999 matches no row, and the first is chosen instead of leaving no selection.
    int32_t index = -1;
    const std::vector<std::string> lignes = ListerEtablissements(index);
    ASSERT_EQ(lignes.size(), NombreDEtablissements());
    EXPECT_EQ(lignes[0], LibelleEtablissement(principal) + " - " + ChampTexteEtablissement(principal));
    EXPECT_EQ(index, 0) << "un établissement courant inconnu choisit la première ligne";
    // The unknown number is replaced by a real one before the file date is set and the exported
    // data line is read for that establishment.
    FixerEtablissementGEPCourant(principal);
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissement(principal, 46000.5));
    const std::string date = TexteDateFichiersGEPEtablissement(principal, "dd mmmm yyyy");
    EXPECT_FALSE(date.empty());
    ASSERT_TRUE(ModifierOrigineConstructionEtablissements(1));
    // Code 5 reads 9.02 and 7 reads 13.01, while 6 has no version text and shows three quoted
    // question marks. They are escaped because two of them before an apostrophe form a trigraph in
    // C++ before C++17.
    const std::pair<uint8_t, const char*> versions[] = {{5, "9.02"}, {6, "'\?\?\?'"}, {7, "13.01"}};
    for (const auto& [code, texte] : versions) {
        SCOPED_TRACE(texte);
        InfosBase().VersionGEP = code;
        const std::string ligne = TexteDonneesGEPExportees();
        EXPECT_NE(ligne.find(date), std::string::npos) << ligne;
        EXPECT_NE(ligne.find(Format(TraduireCle("FicOngletGEPDonneesexporteesVersion"), {texte})), std::string::npos)
            << ligne;
    }
    // With option 2 the line is compared whole: it holds the software's name and the date, with no
    // version, although VersionGEP still has the last code of the loop.
    ASSERT_TRUE(ModifierOrigineConstructionEtablissements(2));
    EXPECT_EQ(TexteDonneesGEPExportees(),
              Format(TraduireCle("FicOngletGEPDonneesExportees"), {NomLogicielGestion(0), date}));
    // InfosBase outlives the locals of this test, so the code is set back to 0 for whoever reads
    // it next.
    InfosBase().VersionGEP = 0;
}

TEST(GroupeGEPSansGroupes, TheDefaultEstablishmentBeforeTheWorkgroupsExist)
{
    // A plain TEST without a fixture, so no tree is installed here. It relies on the fixtures
    // above clearing the shared pointer in their TearDown, and the default establishment is then
    // the answer.
    EXPECT_EQ(EtablissementGEPCourant(), EtablissementParDefaut());
}
