/*
 * Checks what one menu pass decides for the lock and extraction items, given a snapshot of the
 * display. Sur builds the snapshot from a display path and Calculer runs CalculerEtatMenus on it
 * without a window; the ReglesVerrous and ReglesExtraction tests then compare visibility,
 * enabling, captions, shortcuts and tags, mostly through rows handed to Verifier. The
 * EtatMenusVerrousTest fixture runs the same computation against a real menu form, writes the
 * result with AppliquerEtatsAuxMenus and presses keys to see which command answers. Its passes
 * build on each other, because every Appliquer reads the state the previous one left on the items.
 */
#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "platform/RegistryStore.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/EtatMenus.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QKeySequence>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace etat_verrous_test {

using Reglage = std::function<void(TContexteMiseAJourMenus&)>;

// A snapshot with a base open on a display given by its path, its workgroup and genre; items not set by the
// pass read as before it: visible and enabled.
TContexteMiseAJourMenus Sur(const std::string& chemin, int32_t groupe, uint8_t genre, const Reglage& aussi = {})
{
    // The flags below are the common ground of the tests: an open base that has courses and
    // calendars. A case that needs one of them off, such as the rows without calendars, turns it
    // off through the last argument.
    TContexteMiseAJourMenus c;
    c.BaseOuverte = true;
    c.ExisteCours = true;
    c.Calendriers = true;
    c.Groupe = groupe;
    c.Genre = genre;
    // The two genre flags are derived here so that a row only gives the number: 2, 3, 5 and 6 set
    // GenreAvecEmploi, 4 sets GenreEleves, and others such as 1, 7, 10 or 12 set neither. The
    // number is not checked against the path, so both have to be given consistently.
    c.GenreAvecEmploi = genre == 2 || genre == 3 || genre == 5 || genre == 6;
    c.GenreEleves = genre == 4;
    // The path is filled in level by level, so a shorter path leaves the deeper ids at their
    // defaults. "VOK.PROF.LISTE" gives IdGroupe "VOK", CheminOnglet "VOK.PROF", IdOnglet "PROF",
    // IdAffichage "LISTE" and the whole text as CheminAffichage.
    const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(chemin);
    if (!parties.empty())
        c.IdGroupe = parties[0];
    if (parties.size() >= 2) {
        c.CheminOnglet = parties[0] + "." + parties[1];
        c.IdOnglet = parties[1];
    }
    if (parties.size() >= 3) {
        c.CheminAffichage = chemin;
        c.IdAffichage = parties[2];
    }
    // EstOnglet is asked of the snapshot itself, so these four flags must come after the group and
    // tab ids are set. "RENC.PARELE.LISTE" is meant to raise OngletParentsEleves this way without
    // the test naming it.
    c.OngletRencontres = c.EstOnglet("RENC", "RENC");
    c.OngletProfesseursRencontres = c.EstOnglet("RENC", "PROF");
    c.OngletParentsEleves = c.EstOnglet("RENC", "PARELE");
    c.OngletSessionsRencontres = c.EstOnglet("RENC", "SESS");
    // The adjustment runs last so that it can override anything derived above. The test for an
    // empty function is needed because most rows pass none, and calling an empty std::function
    // throws std::bad_function_call.
    if (aussi)
        aussi(c);
    return c;
}

TEtatsDesMenus Calculer(const TContexteMiseAJourMenus& c)
{
    // Both callbacks answer true, which gives the pass a fixed starting point: a false read
    // afterwards comes from the rules and not from an earlier state. An item may therefore read
    // hidden and yet enabled, as CmdDepositionner does on the grid. The button states are computed
    // because the call requires them, then dropped.
    TEtatsDesMenus etats;
    etats.VisibleAvant = [](const std::string&) { return true; };
    etats.ActifAvant = [](const std::string&) { return true; };
    TEtatBoutons boutons;
    CalculerEtatMenus(c, etats, boutons);
    return etats;
}

std::string Libelle(const TEtatsDesMenus& etats, const char* nom)
{
    // The placeholder stands both for an item the pass did not touch and for one it touched
    // without giving a caption. It lets a test state that no caption was written, which an empty
    // string could not tell from a caption set to nothing.
    const TEtatElement* e = etats.Element(nom);
    return e != nullptr && e->Libelle ? *e->Libelle : std::string("<aucun>");
}

std::string Raccourci(const TEtatsDesMenus& etats, const char* nom)
{
    // The difference between "" and the placeholder matters to the shortcut tests: "" means the
    // pass removed the shortcut, the placeholder means it wrote none and the item keeps the one it
    // has.
    const TEtatElement* e = etats.Element(nom);
    return e != nullptr && e->Raccourci ? *e->Raccourci : std::string("<inchangé>");
}

int32_t Tag(const TEtatsDesMenus& etats, const char* nom)
{
    // -1 means that the pass wrote no tag; the tags expected in these tests are 2 to 5, so it
    // cannot be mistaken for one of them.
    const TEtatElement* e = etats.Element(nom);
    return e != nullptr && e->Tag ? *e->Tag : -1;
}

// One course selected and placed, on a display that reads where it stands.
void UnCoursPlace(TContexteMiseAJourMenus& c)
{
    // The flags and the count have to agree, since the rules tell one course from several.
    // GenreAvecSelection is left alone: a case that also needs a selection in the display's own
    // genre sets it itself, as the keyboard test does.
    c.CoursSelectionnes = c.CoursOuServicesSelectionnes = true;
    c.NombreCoursSelectionnes = 1;
    c.SelectionPlacee = true;
}

// One row of a table: a label for the failure message, the snapshot to compute from, the item
// looked at and the two answers expected. The row owns its snapshot, so rows cannot influence each
// other; the texts are plain pointers and are given as literals.
struct CasEtat {
    const char* Cas;
    TContexteMiseAJourMenus Contexte;
    const char* Element;
    bool Visible, Actif;
};

// The pass is computed afresh for each row, even when neighbouring rows share a display, so rows
// can be added, removed or moved freely. The checks are EXPECT and not ASSERT: one wrong row is
// reported with its label and item, and the rest still run.
void Verifier(const std::vector<CasEtat>& cas)
{
    for (const CasEtat& k : cas) {
        const TEtatsDesMenus etats = Calculer(k.Contexte);
        EXPECT_EQ(etats.V(k.Element), k.Visible) << k.Cas << " : " << k.Element << " visible";
        EXPECT_EQ(etats.E(k.Element), k.Actif) << k.Cas << " : " << k.Element << " actif";
    }
}

// The Locks menu follows the display: the course list and a resource's courses lock by list, the grids by
// their selection; the menu is enabled only where it has something to lock.
TEST(ReglesVerrous, TheLockItemsFollowTheDisplayAndTheSelection)
{
    // The default argument is an empty Reglage, which Sur skips, so liste() is the course list
    // with nothing selected.
    const auto liste = [](const Reglage& r = {}) { return Sur("VOK.COURS.LISTE", 3, 7, r); };
    // The grid needs Zoom in addition to whatever the case asks for, hence the wrapping lambda. It
    // raises Zoom first so that the case has the last word, and tests r because zoom() without
    // argument hands it an empty function.
    const auto zoom = [](const Reglage& r = {}) {
        return Sur("VOK.PROF.VOK", 3, 2, [r](TContexteMiseAJourMenus& c) {
            c.Zoom = true;
            if (r)
                r(c);
        });
    };
    // A selection of child courses: the expected rows turn off both the lock and the unplacing of
    // the selection, although a placed course is selected.
    const auto fils = [](TContexteMiseAJourMenus& c) {
        UnCoursPlace(c);
        c.SelectionCoursFils = true;
    };
    // A milder case than the child courses: the selection can still be locked, but neither
    // unplaced nor placed by hand.
    const auto retenue = [](TContexteMiseAJourMenus& c) {
        UnCoursPlace(c);
        c.SelectionRetenueDansPeriode = true;
    };
    // Manual placement takes exactly one course. The rows cover the three sides: disabled with
    // none, enabled with one, disabled with these two.
    const auto deux = [](TContexteMiseAJourMenus& c) {
        UnCoursPlace(c);
        c.NombreCoursSelectionnes = 2;
    };
    // The last two columns are independent. On the empty list CmdVerrouillerSelection is (true,
    // false), shown but greyed until a course is chosen, while CmdVerrouillerMemePlaceSelection is
    // (false, false) because it belongs to the grid; on the grid the two families swap. The lists
    // of teachers and subjects keep the Locks menu visible and disable it as a whole.
    Verifier({
        {"liste vide", liste(), "Verrous", true, true},
        {"liste vide", liste(), "CmdVerrouillerMemePlace", true, true},
        {"liste vide", liste(), "CmdVerrouillerTjPlace", true, true},
        {"liste vide", liste(), "CmdVerrouillerSelection", true, false},
        {"liste vide", liste(), "CmdDepositionnerSelection", true, false},
        {"liste vide", liste(), "CmdDepositionner", true, true}, // the extracted courses
        {"liste vide", liste(), "CmdVerrouillerMemePlaceSelection", false, false},
        {"liste vide", liste(), "CmdDepositionnerResPlanning", false, false},
        {"liste vide", liste(), "CmdPlacementManuel", true, false},
        {"liste, un cours", liste(UnCoursPlace), "CmdVerrouillerSelection", true, true},
        {"liste, un cours", liste(UnCoursPlace), "CmdTjsPlaceSelection", true, true},
        {"liste, un cours", liste(UnCoursPlace), "CmdPlacementManuel", true, true},
        {"liste, deux cours", liste(deux), "CmdPlacementManuel", true, false},
        {"liste, cours fils", liste(fils), "CmdVerrouillerSelection", true, false},
        {"liste, cours fils", liste(fils), "CmdDepositionnerSelection", true, false},
        {"liste, cours retenu", liste(retenue), "CmdVerrouillerSelection", true, true},
        {"liste, cours retenu", liste(retenue), "CmdDepositionnerSelection", true, false},
        {"liste, cours retenu", liste(retenue), "CmdPlacementManuel", true, false},
        {"période close", liste([](TContexteMiseAJourMenus& c) { c.PeriodeCloturee = true; }),
         "CmdDepositionnerExtraits", true, false},
        {"grille", zoom(), "Verrous", true, true},
        {"grille", zoom(), "CmdVerrouillerMemePlace", false, false},
        {"grille", zoom(), "CmdDepositionner", false, true},
        {"grille", zoom(), "CmdPlacementManuel", false, false},
        {"grille", zoom(), "CmdVerrouillerMemePlaceSelection", true, false},
        {"grille", zoom(), "TitreVerrouillage", true, false},
        {"grille, un cours", zoom(UnCoursPlace), "CmdVerrouillerMemePlaceSelection", true, true},
        {"grille, un cours", zoom(UnCoursPlace), "CmdDepositionnerResPlanning", true, true},
        {"grille, un cours", zoom(UnCoursPlace), "CmdVerrouillerTjPlaceSelection", true, true},
        {"grille, un cours", zoom(UnCoursPlace), "TitreVerrouillageTjPlace", true, true},
        {"grille, cours retenu", zoom(retenue), "CmdVerrouillerMemePlaceSelection", true, true},
        {"grille, cours retenu", zoom(retenue), "CmdDepositionnerResPlanning", true, false},
        {"liste des professeurs", Sur("VOK.PROF.LISTE", 3, 2), "Verrous", true, false},
        {"matières", Sur("VOK.MAT.LISTE", 3, 1), "Verrous", true, false},
        {"cours d'une ressource", Sur("VOK.PROF.COURS", 3, 2, [](TContexteMiseAJourMenus& c) { c.CoursRessource = true; }),
         "CmdPlacementManuel", true, false},
    });
}

// The meeting locks: the list and the meetings tab lock by list, the planning and the grids by selection; the
// extraction's items need listed meetings.
TEST(ReglesVerrous, TheMeetingLocksFollowTheMeetingDisplays)
{
    // Both flags are raised together: the first says the display is a list of meetings, the second
    // that the list has something in it. The plain "liste" rows raise neither, and there the
    // extraction's items stay visible but disabled.
    const auto listees = [](TContexteMiseAJourMenus& c) {
        c.ListeRencontres = true;
        c.RencontresListees = true;
    };
    // Only the selection is raised here, so the same helper serves the list and the planning,
    // which answer with different commands.
    const auto choisies = [](TContexteMiseAJourMenus& c) { c.RencontresSelectionnees = true; };
    // A teacher's meeting grid sits on the PROF tab, so the selection has to be stated twice:
    // selected meetings, and a selection in the display's genre.
    const auto grilleProfs = [](TContexteMiseAJourMenus& c) {
        c.GrilleRencontres = true;
        c.RencontresSelectionnees = true;
        c.GenreAvecSelection = true;
    };
    // Three pairs of commands are told apart by display. On the list CmdVerrouillerRencontre is
    // usable and CmdVerrouillerRencontreLaSelection waits for a selection; on the planning the
    // first is hidden and CmdVerrouillerRencontreSelection takes over. The table of meetings has
    // nothing to lock, so there the whole menu is disabled.
    Verifier({
        {"liste", Sur("RENC.RENC.LISTE", 8, 12), "Verrous", true, true},
        {"liste", Sur("RENC.RENC.LISTE", 8, 12), "CmdVerrouillerRencontre", true, true},
        {"liste", Sur("RENC.RENC.LISTE", 8, 12), "CmdVerrouillerRencontreLaSelection", true, false},
        {"liste", Sur("RENC.RENC.LISTE", 8, 12), "CmdDeverouillerRencontreExtraction", true, false},
        {"liste", Sur("RENC.RENC.LISTE", 8, 12), "CmdVerrouillerRencontreRessourceSelec", false, false},
        {"liste remplie", Sur("RENC.RENC.LISTE", 8, 12, listees), "CmdDeverouillerRencontreExtraction", true, true},
        {"liste remplie", Sur("RENC.RENC.LISTE", 8, 12, listees), "CmdDepositionnerRencontreLExtraction", true, true},
        {"liste choisie", Sur("RENC.RENC.LISTE", 8, 12, choisies), "CmdDeverrouillerRencontreLaSelection", true, true},
        {"planning", Sur("RENC.RENC.PLANNING", 8, 12), "CmdVerrouillerRencontre", false, false},
        {"planning", Sur("RENC.RENC.PLANNING", 8, 12), "CmdVerrouillerRencontreSelection", true, false},
        {"planning choisi", Sur("RENC.RENC.PLANNING", 8, 12, choisies), "CmdDepositionnerRencontresSelectionnees",
         true, true},
        {"table", Sur("RENC.RENC.TABLE", 8, 12, [](TContexteMiseAJourMenus& c) { c.TableRencontres = true; }),
         "Verrous", true, false},
        {"grille des professeurs", Sur("RENC.PROF.VOK", 8, 2, grilleProfs), "CmdVerrouillerRencontreSelection", true,
         true},
        {"grille des professeurs", Sur("RENC.PROF.VOK", 8, 2, grilleProfs), "CmdVerrouillerRencontre", false, false},
    });
    // On a resource tab the lock commands address the meetings of the selected resources, so the
    // caption has to name the right kind: one key for the PROF tab, another for PARELE. Comparing
    // with TraduireCle keeps the check independent of the language in use.
    TContexteMiseAJourMenus profs = Sur("RENC.PROF.LISTE", 8, 2, [](TContexteMiseAJourMenus& c) { c.ListeRencontres = true; });
    TEtatsDesMenus etats = Calculer(profs);
    EXPECT_TRUE(etats.V("CmdVerrouillerRencontreRessourceSelec"));
    for (const char* nom : {"CmdVerrouillerRencontreRessourceSelec", "CmdDeverrouillerRencontreRessourceSelec",
                            "CmdDepositionnerRencontreRessourceSelec"})
        EXPECT_EQ(Libelle(etats, nom), TraduireCle("FicMenusRencontresProfsSelec")) << nom;
    profs = Sur("RENC.PARELE.LISTE", 8, 4, [](TContexteMiseAJourMenus& c) { c.ListeRencontres = true; });
    EXPECT_EQ(Libelle(Calculer(profs), "CmdDepositionnerRencontreRessourceSelec"),
              TraduireCle("FicMenusRencontresElevesSelec"));
}

// In the councils workgroup the lock commands address councils (tags 4 and 5), the always-placed locks go and
// the extraction items name councils; elsewhere the course tags and captions are back.
TEST(ReglesVerrous, InTheCouncilsWorkgroupTheLocksAddressCouncils)
{
    const auto session = [](TContexteMiseAJourMenus& c) { c.SessionConseil = true; };
    // The snapshot is kept in a variable because the steps below change it one field at a time. A
    // computed result does not follow such a change, which is why Calculer is called again after
    // each one.
    TContexteMiseAJourMenus conseils = Sur("CONS.CONS.PLANNING", 7, 10, session);
    TEtatsDesMenus etats = Calculer(conseils);
    // The tag is how one command serves two kinds of objects: the selection lock carries 2 for
    // courses and 4 for councils, the extraction lock 3 and 5.
    EXPECT_EQ(Tag(etats, "CmdVerrouillerSelection"), 4);
    EXPECT_EQ(Tag(etats, "CmdVerrouillerExtraits"), 5);
    for (const char* nom : {"CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace", "TitreVerrouillageTjPlace"})
        EXPECT_FALSE(etats.V(nom)) << nom;
    for (const char* nom : {"CmdDepositionnerExtraits", "CmdVerrouillerExtraits", "CmdTjsPlaceExtraits",
                            "CmdDeverrouillerExtraitsTjPlace", "CmdDeverrouillerExtraitsMemePlace"})
        EXPECT_EQ(Libelle(etats, nom), TraduireCle("FicMenusMenuConseilsExtraits")) << nom;
    // With a session but no selected council, the menu and the lock of the extracted councils are
    // usable while the lock of the selection is greyed. That shows the two are decided separately.
    EXPECT_TRUE(etats.E("Verrous"));
    EXPECT_TRUE(etats.V("CmdVerrouillerMemePlace"));
    EXPECT_TRUE(etats.E("CmdVerrouillerExtraits"));
    EXPECT_FALSE(etats.E("CmdVerrouillerSelection")) << "aucun conseil choisi";
    EXPECT_TRUE(etats.V("TitreVerrousCours"));
    EXPECT_TRUE(etats.E("CmdRendreSelectionCoursPrioritaires"));
    EXPECT_EQ(Libelle(etats, "CmdExtraireSelection"), TraduireCle("FicMenusMenuExtraireConseilSelectionne"));
    // A course selection means nothing here; selected councils do.
    UnCoursPlace(conseils);
    // A selected course must not enable this command here: with tag 4 it would address councils,
    // and none is selected yet.
    EXPECT_FALSE(Calculer(conseils).E("CmdVerrouillerSelection"));
    conseils.ConseilsSelectionnes = true;
    EXPECT_TRUE(Calculer(conseils).E("CmdVerrouillerSelection"));
    EXPECT_TRUE(Calculer(conseils).E("CmdDepositionnerSelection"));
    // Without a session the extracted councils cannot be locked.
    conseils.SessionConseil = false;
    // The councils are still selected at this point, so the only thing that turns the extraction
    // lock off is the missing session.
    EXPECT_FALSE(Calculer(conseils).E("CmdVerrouillerExtraits"));

    // The three rows must deduce the same tuple type to form one list, so the genre is written as
    // an int and narrowed at the call. The third column is the caption expected on the locks of
    // the extracted courses.
    for (const auto& [chemin, genre, extraits] :
         {std::tuple{"VOK.COURS.LISTE", 7, "FicMenusMenulesCoursExtraits"},
          std::tuple{"VOK.PROF.COURS", 2, "FicMenusCoursProfesseursSelec"},
          std::tuple{"VOK.CLA.COURS", 3, "FicMenusCoursClassesSelec"}}) {
        // CoursRessource is raised for the course list as well, where the expected caption stays
        // the general one: the tab decides the wording, not this flag alone.
        etats = Calculer(Sur(chemin, 3, static_cast<uint8_t>(genre), [](TContexteMiseAJourMenus& c) { c.CoursRessource = true; }));
        EXPECT_EQ(Tag(etats, "CmdVerrouillerSelection"), 2) << chemin;
        EXPECT_EQ(Tag(etats, "CmdVerrouillerExtraits"), 3) << chemin;
        EXPECT_TRUE(etats.V("CmdVerrouillerTjPlace")) << chemin;
        EXPECT_FALSE(etats.V("TitreVerrousCours")) << chemin;
        EXPECT_EQ(Libelle(etats, "CmdVerrouillerExtraits"), TraduireCle(extraits)) << chemin;
        EXPECT_EQ(Libelle(etats, "CmdDeverrouillerExtraitsTjPlace"), TraduireCle(extraits)) << chemin;
        // Unlike the locks checked above, these two captions do not vary with the tab. On
        // VOK.PROF.COURS the extraction lock names the teachers' courses while the unplacing item
        // keeps the general wording.
        EXPECT_EQ(Libelle(etats, "CmdDepositionnerExtraits"), TraduireCle("FicMenusMenulesCoursExtraits")) << chemin;
        EXPECT_EQ(Libelle(etats, "CmdVerrouillerSelection"), TraduireCle("FicMenusMenulaSelection")) << chemin;
    }
}

// In consultation the Locks menu is gone and the course-problem extractions are hidden; the other extractions
// stay.
TEST(ReglesVerrous, ConsultationHidesTheLocksAndTheProblemExtractions)
{
    TContexteMiseAJourMenus c = Sur("VOK.COURS.LISTE", 3, 7, UnCoursPlace);
    // Set before the first pass so that both results share it. The STS extraction is expected
    // visible in normal mode below, whereas the extraction table finds it hidden on this display
    // without this setting; if it were hidden here too, its absence in consultation would prove
    // nothing.
    c.GestionLogiciel = 2;
    const TEtatsDesMenus normal = Calculer(c);
    // The snapshot is otherwise untouched between the two passes, so any difference between normal
    // and consultation is due to this flag.
    c.ModeNormal = false;
    const TEtatsDesMenus consultation = Calculer(c);
    EXPECT_TRUE(normal.V("Verrous") && normal.E("Verrous"));
    EXPECT_FALSE(consultation.V("Verrous"));
    EXPECT_FALSE(consultation.E("Verrous"));
    for (const char* nom : {"TitreVerrousCours", "TraitVerrousCours", "CmdRendreSelectionCoursPrioritaires",
                            "CmdRendreSelectionCoursNonPrioritaires"})
        EXPECT_FALSE(consultation.V(nom)) << nom;
    for (const char* nom : {"CmdChoisirCrsDepositionner", "CmdExtraireCoursNonPlacables", "CmdExtraireCoursMalImprimables",
                            "CmdExtraireCoursNonExportables", "CmdExtraireCoursMEFsNonConformes",
                            "CmdExtraireCoursNonExportablesVersSTS"}) {
        // The check in normal mode is the control: it proves that the item belongs to this display
        // and that consultation is what hides it.
        EXPECT_TRUE(normal.V(nom)) << nom;
        EXPECT_FALSE(consultation.V(nom)) << nom;
    }
    for (const char* nom : {"CmdToutExtraire", "CmdExtraireSelection", "CmdExtraireCoursComplexes",
                            "CmdExtraireCoursMauvaisePlace", "CmdExtraireRessourcesDeSelection", "Choisirlextraction1"})
        EXPECT_TRUE(consultation.V(nom)) << nom;
    // These stay usable because the snapshot has a selected course; extracting changes what is
    // displayed and not the courses, so consultation allows it.
    EXPECT_TRUE(consultation.E("CmdExtraireSelection"));
    EXPECT_TRUE(consultation.E("Extraire1"));
    // The placement properties change courses: gone too.
    EXPECT_TRUE(normal.V("CmdRendreCoursFixes"));
    EXPECT_FALSE(consultation.V("CmdRendreCoursFixes"));
    EXPECT_FALSE(consultation.V("TitreProprietesPlacementCours"));
}

// The placement properties: the list's by list, the grid's and the planning's by selection, both only with
// calendars; the extracted courses named by tab.
TEST(ReglesVerrous, PlacementPropertiesNeedCalendarsAndFollowTheDisplay)
{
    const auto planning = [](TContexteMiseAJourMenus& c) { c.Planning = true; };
    const auto sansCalendrier = [](TContexteMiseAJourMenus& c) { c.Calendriers = false; };
    // Two families of commands share these properties: CmdRendreCoursFixes and its neighbours for
    // the list, CmdRendreFixesCoursSelectionnes and its neighbours for the planning. Whichever
    // family does not fit is hidden and disabled. The title follows the same conditions on the
    // list, so it disappears without calendars and on the list of rooms.
    Verifier({
        {"liste", Sur("VOK.COURS.LISTE", 3, 7), "CmdRendreCoursFixes", true, true},
        {"liste", Sur("VOK.COURS.LISTE", 3, 7), "CmdRendreFixeSelection", true, false},
        {"liste", Sur("VOK.COURS.LISTE", 3, 7), "CmdRendreVariableExtraits", true, true},
        {"liste", Sur("VOK.COURS.LISTE", 3, 7), "CmdRendreFixesCoursSelectionnes", false, false},
        {"liste", Sur("VOK.COURS.LISTE", 3, 7), "TitreProprietesPlacementCours", true, true},
        {"liste, un cours", Sur("VOK.COURS.LISTE", 3, 7, UnCoursPlace), "CmdRendreVariableSelection", true, true},
        {"sans calendrier", Sur("VOK.COURS.LISTE", 3, 7, sansCalendrier), "CmdRendreCoursFixes", false, false},
        {"sans calendrier", Sur("VOK.COURS.LISTE", 3, 7, sansCalendrier), "TitreProprietesPlacementCours", false,
         false},
        {"planning", Sur("VOK.PROF.PLANNING", 3, 7, planning), "CmdRendreCoursFixes", false, false},
        {"planning", Sur("VOK.PROF.PLANNING", 3, 7, planning), "CmdRendreFixesCoursSelectionnes", true, false},
        {"planning, un cours", Sur("VOK.PROF.PLANNING", 3, 7, [](TContexteMiseAJourMenus& c) {
             c.Planning = true;
             UnCoursPlace(c);
         }),
         "CmdRendreVariablesCoursSelectionnes", true, true},
        {"liste des salles", Sur("VOK.SALLE.LISTE", 3, 6), "TitreProprietesPlacementCours", false, false},
    });
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.COURS.LISTE", 3, 7)), "CmdRendreFixeExtraits"),
              TraduireCle("FicMenusMenulesCoursExtraits"));
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.GROUPE.COURS", 3, 5)), "CmdRendreVariableExtraits"),
              TraduireCle("FicMenusCoursGroupesSelec"));
    // On the list of subjects the pass writes no caption at all, so the item would keep whatever
    // text it already has.
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.MAT.LISTE", 3, 1)), "CmdRendreFixeExtraits"), "<aucun>");
}

// One shortcut of each pair reaches the lock that fits the display; elsewhere they are left as they are.
TEST(ReglesVerrous, TheLockShortcutsGoToTheListOrToTheGridCommands)
{
    // One row gives a snapshot and the shortcut expected on four items: for the "same place" pair,
    // the list's command and the grid's, then the list's always-placed lock and the grid's
    // always-placed unlock. Expected values use the placeholder of Raccourci, so "" demands that
    // the shortcut be removed.
    const struct {
        const char* Cas;
        TContexteMiseAJourMenus Contexte;
        const char* Liste;  // CmdVerrouillerSelection
        const char* Grille; // CmdVerrouillerMemePlaceSelection
        const char* TjListe;
        const char* TjGrilleDeverrouiller;
    } cas[] = {
        {"liste des cours", Sur("VOK.COURS.LISTE", 3, 7), "Ctrl+M", "", "Ctrl+J", ""},
        {"conseils", Sur("CONS.CONS.LISTE", 7, 10), "Ctrl+M", "", "Ctrl+J", ""},
        {"cours d'une ressource", Sur("VOK.PROF.COURS", 3, 2, [](TContexteMiseAJourMenus& c) { c.CoursRessource = true; }),
         "Ctrl+M", "", "Ctrl+J", ""},
        {"grille", Sur("VOK.PROF.VOK", 3, 2, [](TContexteMiseAJourMenus& c) { c.Zoom = true; }), "", "Ctrl+M", "",
         "Ctrl+Shift+J"},
        {"planning des matières", Sur("VOK.MAT.PLANNING", 3, 1, [](TContexteMiseAJourMenus& c) {
             c.Planning = true;
             c.PlanningCoursMatieres = true;
         }),
         "", "Ctrl+M", "", "Ctrl+Shift+J"},
        {"élèves", Sur("VOK.ELEVE.LISTE", 3, 4), "<inchangé>", "<inchangé>", "<inchangé>", "<inchangé>"},
    };
    // Removing the shortcut from the command that does not fit matters as much as giving it to the
    // other. Qt does not trigger an action when two active ones claim the same key sequence, so
    // Ctrl+M left on both sides could run neither.
    for (const auto& k : cas) {
        const TEtatsDesMenus etats = Calculer(k.Contexte);
        EXPECT_EQ(Raccourci(etats, "CmdVerrouillerSelection"), k.Liste) << k.Cas;
        EXPECT_EQ(Raccourci(etats, "CmdVerrouillerMemePlaceSelection"), k.Grille) << k.Cas;
        EXPECT_EQ(Raccourci(etats, "CmdTjsPlaceSelection"), k.TjListe) << k.Cas;
        EXPECT_EQ(Raccourci(etats, "CmdDeverrouillerTjPlaceSelection"), k.TjGrilleDeverrouiller) << k.Cas;
    }
    // This relies on the course list being the first row; a row inserted above it would change the
    // display checked here.
    EXPECT_EQ(Raccourci(Calculer(cas[0].Contexte), "CmdDeverrouillerSelectionMemePlace"), "Ctrl+Shift+M");
}

// The Extract menu as a whole: disabled on the displays that have nothing to extract.
TEST(ReglesExtraction, TheExtractMenuIsDisabledWhereNothingCanBeExtracted)
{
    // The genre alone does not decide. With genre 2, VOK.PROF.LISTE and ABS.PROF.LISTE can
    // extract, while GEP.PROF.LISTE and VOK.PROF.POLE cannot, so a new display needs its own row.
    // The paths all have three parts and differ from one another, which lets CheminAffichage serve
    // as the label of a failure.
    const struct {
        TContexteMiseAJourMenus Contexte;
        bool Actif;
    } cas[] = {
        {Sur("VOK.PROF.LISTE", 3, 2), true},
        {Sur("VOK.COURS.LISTE", 3, 7), true},
        {Sur("VOK.PROF.POLE", 3, 2), false},
        {Sur("VOK.REPAR.LISTE", 3, 2), false},
        {Sur("PREV.MEF.LISTE", 1, 8), false},
        {Sur("VOK.MAT.POIDS", 3, 1, [](TContexteMiseAJourMenus& c) { c.PoidsMatieres = true; }), false},
        {Sur("GEP.PROF.LISTE", 5, 2), false},
        {Sur("VOK.COURS.PLANNING", 3, 7, [](TContexteMiseAJourMenus& c) { c.PlanningCours = c.Planning = true; }), false},
        {Sur("ABS.PROF.LISTE", 6, 2), true},
        {Sur("ABS.CLA.PLANNING", 6, 3), false},
        {Sur("ABS.REMP.LISTE", 6, 2), false},
        {Sur("PREV.TRMD.LISTE", 1, 3), false},
        {Sur("PREP.SPC.RECAP", 2, 3), false},
        {Sur("PREP.SPC.LISTE", 2, 3, [](TContexteMiseAJourMenus& c) { c.PreparationService = true; }), false},
        {Sur("CONS.CONS.CNASS", 7, 10), false},
        {Sur("CONS.CONS.LISTE", 7, 10), true},
        {Sur("RENC.SESS.LISTE", 8, 11), false},
        {Sur("RENC.RENC.PLANNING", 8, 12), false},
        {Sur("RENC.RENC.LISTE", 8, 12), true},
        {Sur("COUR.MOD.LISTE", 9, 0), false},
        {Sur("SERV.BILANVOK.LISTE", 4, 2), false},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Calculer(k.Contexte).E("Extraire1"), k.Actif) << k.Contexte.CheminAffichage;
}

// The extraction items by display, with the selection each needs.
TEST(ReglesExtraction, TheExtractItemsFollowTheDisplayAndTheSelection)
{
    // Builds an adjustment for a given genre: a count of 2 in that genre's slot and the general
    // selection flag, which have to agree. The genre is captured by value because the returned
    // lambda runs inside Sur, after the parameter of this outer lambda is gone.
    const auto selection = [](uint8_t genre) {
        return [genre](TContexteMiseAJourMenus& c) {
            c.Selections[genre] = 2;
            c.GenreAvecSelection = true;
        };
    };
    // Taking everything back makes sense only once the list has been reduced, so this flag is what
    // turns CmdToutExtraire from greyed to usable.
    const auto extraite = [](TContexteMiseAJourMenus& c) { c.ListeExtraite = true; };
    const auto site = [](TContexteMiseAJourMenus& c) { c.RessourceSite = true; };
    // Rows often come in pairs that differ by one condition, so that a failure points at that
    // condition: CmdExtraireSelection is greyed on the teachers' list and enabled once teachers
    // are selected, and CmdCrsProblemeSite is hidden until sites exist. Courses, subjects and
    // councils have selection flags of their own and do not go through the selection helper.
    Verifier({
        {"professeurs", Sur("VOK.PROF.LISTE", 3, 2), "CmdDefinirExtraction", true, true},
        {"professeurs", Sur("VOK.PROF.LISTE", 3, 2), "CmdToutExtraire", true, false},
        {"professeurs extraits", Sur("VOK.PROF.LISTE", 3, 2, extraite), "CmdToutExtraire", true, true},
        {"professeurs", Sur("VOK.PROF.LISTE", 3, 2), "CmdExtraireSelection", true, false},
        {"professeurs choisis", Sur("VOK.PROF.LISTE", 3, 2, selection(2)), "CmdExtraireSelection", true, true},
        {"professeurs choisis", Sur("VOK.PROF.LISTE", 3, 2, selection(2)), "CmdEnleverSelection", true, true},
        {"professeurs choisis", Sur("VOK.PROF.LISTE", 3, 2, selection(2)), "CmdExtraireCoursDeSelection", true, true},
        {"professeurs choisis", Sur("VOK.PROF.LISTE", 3, 2, selection(2)), "CmdAjouterCoursDeSelection", true, true},
        {"professeurs", Sur("VOK.PROF.LISTE", 3, 2), "CmdExtraireProfsPrincipaux", true, true},
        {"professeurs", Sur("VOK.PROF.LISTE", 3, 2), "CmdExtraireCoursComplexes", false, false},
        {"professeurs", Sur("VOK.PROF.LISTE", 3, 2), "CmdAjouterSelection", false, false},
        {"classes choisies", Sur("VOK.CLA.LISTE", 3, 3, selection(3)), "CmdExtraireEquipePedagogiqueSelection", true, true},
        {"classes", Sur("VOK.CLA.LISTE", 3, 3), "CmdExtraireGroupesDeSelection", true, false},
        {"matières", Sur("VOK.MAT.LISTE", 3, 1), "CmdDefinirExtraction", false, false},
        {"matières", Sur("VOK.MAT.LISTE", 3, 1), "CmdToutExtraire", true, false},
        {"matières choisies", Sur("VOK.MAT.LISTE", 3, 1, [](TContexteMiseAJourMenus& c) { c.MatieresSelectionnees = true; }),
         "CmdExtraireCoursDeSelection", true, true},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdExtraireCoursDeSelection", false, false},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdExtraireRessourcesDeSelection", true, false},
        {"cours choisis", Sur("VOK.COURS.LISTE", 3, 7, UnCoursPlace), "CmdExtraireRessourcesDeSelection", true, true},
        {"cours choisis", Sur("VOK.COURS.LISTE", 3, 7, UnCoursPlace), "CmdExtraireSelection", true, true},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdAjouterSelection", true, false},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdCrsProblemeSite", false, false},
        {"cours, sites", Sur("VOK.COURS.LISTE", 3, 7, site), "CmdCrsProblemeSite", true, true},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "ExtraireLesCoursSoumisAUneRecreation1", true, false},
        {"cours, récréations", Sur("VOK.COURS.LISTE", 3, 7, [](TContexteMiseAJourMenus& c) { c.Interclasses = true; }),
         "ExtraireLesCoursSoumisAUneRecreation1", true, true},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdExtraireCoursMEFsNonConformes", true, false},
        {"cours, MEF", Sur("VOK.COURS.LISTE", 3, 7, [](TContexteMiseAJourMenus& c) { c.ExisteMEF = true; }),
         "CmdExtraireCoursMEFsNonConformes", true, true},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdExtraireCoursNonExportablesProeco", false, false},
        {"cours", Sur("VOK.COURS.LISTE", 3, 7), "CmdExtraireCoursNonExportablesVersSTS", false, true},
        {"grille, cours choisis dans la grille", Sur("VOK.COURS.VOK", 3, 7, [](TContexteMiseAJourMenus& c) {
             // Adding to the extraction needs courses picked in the grid. On the plain list the
             // same item is visible but greyed, so the grid flag is raised here together with Zoom
             // and the selection.
             UnCoursPlace(c);
             c.Zoom = c.SelectionDepuisGrille = true;
         }),
         "CmdAjouterSelection", true, true},
        {"élèves", Sur("VOK.ELEVE.LISTE", 3, 4), "CmdToutExtraire", true, false},
        {"parents", Sur("RENC.PARELE.LISTE", 8, 4), "CmdToutExtraire", false, false},
        {"parents", Sur("RENC.PARELE.LISTE", 8, 4, selection(4)), "CmdExtraireRencontresDeSelection", true, true},
        {"parents", Sur("RENC.PARELE.LISTE", 8, 4, selection(4)), "CmdEnleverRencontresDeSelection", true, true},
        {"conseils", Sur("CONS.CONS.LISTE", 7, 10), "CmdExtraireSelection", true, false},
        {"conseils choisis", Sur("CONS.CONS.LISTE", 7, 10, [](TContexteMiseAJourMenus& c) { c.ConseilsSelectionnes = true; }),
         "CmdExtraireSelection", true, true},
        {"conseils, session", Sur("CONS.CONS.LISTE", 7, 10, [](TContexteMiseAJourMenus& c) { c.SessionConseil = true; }),
         "ExtraireTousLesConseils", true, false},
        {"conseils, session", Sur("CONS.CONS.LISTE", 7, 10, [](TContexteMiseAJourMenus& c) { c.SessionConseil = true; }),
         "ExtraireLesConseilsDuProfesseur", true, true},
        {"rencontres d'une session", Sur("RENC.RENC.LISTE", 8, 12, [](TContexteMiseAJourMenus& c) { c.SessionRencontre = true; }),
         "CmdDefinirExtraction", true, true},
        {"services", Sur("SERV.CLA.LISTE", 4, 3, UnCoursPlace), "CmdEnleverCoursDeSelection", true, true},
        {"services", Sur("SERV.CLA.LISTE", 4, 3), "CmdExtraireCoursDesServices", true, false},
        {"absences des classes", Sur("ABS.CLA.LISTE", 6, 3, selection(3)), "CmdExtraireSelection", true, true},
    });
}

// Ctrl+U goes to the one extraction of courses or resources that fits; Ctrl+X is left to an open entry. The
// captions follow the workgroup and the displayed weeks.
TEST(ReglesExtraction, ShortcutsAndCaptionsOfTheExtractMenu)
{
    // Ctrl+U moves between two commands. On teachers and subjects it extracts the courses of the
    // selection; on the course list it extracts the resources, and the courses command is expected
    // to have its shortcut emptied.
    EXPECT_EQ(Raccourci(Calculer(Sur("VOK.PROF.LISTE", 3, 2)), "CmdExtraireCoursDeSelection"), "Ctrl+U");
    EXPECT_EQ(Raccourci(Calculer(Sur("VOK.PROF.LISTE", 3, 2)), "CmdExtraireRessourcesDeSelection"), "");
    EXPECT_EQ(Raccourci(Calculer(Sur("VOK.MAT.LISTE", 3, 1)), "CmdExtraireCoursDeSelection"), "Ctrl+U");
    EXPECT_EQ(Raccourci(Calculer(Sur("VOK.COURS.LISTE", 3, 7)), "CmdExtraireCoursDeSelection"), "");
    EXPECT_EQ(Raccourci(Calculer(Sur("VOK.COURS.LISTE", 3, 7)), "CmdExtraireRessourcesDeSelection"), "Ctrl+U");
    TContexteMiseAJourMenus cours = Sur("VOK.COURS.LISTE", 3, 7);
    EXPECT_EQ(Raccourci(Calculer(cours), "CmdExtraireSelection"), "Ctrl+X");
    // The shortcut is emptied and not merely ignored: while it stays on a menu item, the key press
    // would go to the menu before the open entry could use it to cut text.
    cours.SaisieEnCours = true;
    EXPECT_EQ(Raccourci(Calculer(cours), "CmdExtraireSelection"), "");

    EXPECT_EQ(Libelle(Calculer(Sur("SERV.CLA.LISTE", 4, 3)), "CmdEnleverCoursDeSelection"),
              TraduireCle("FicMenusMenuEnleverCoursCorrespondants"));
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.PROF.LISTE", 3, 2)), "CmdEnleverCoursDeSelection"),
              TraduireCle("FicMenusMenuEnleverCoursSelection"));
    EXPECT_EQ(Libelle(Calculer(Sur("CONS.CONS.LISTE", 7, 10)), "CmdEnleverSelection"),
              TraduireCle("FicMenusMenuEnleverConseilSelectionne"));

    // A period smaller than the year: the problem extractions say they cover the whole year.
    const std::string annee = " " + TraduireCle("FicMenusMenuAnneeComplete");
    // Taken before the period is narrowed, this is the reference without the suffix.
    EXPECT_EQ(Libelle(Calculer(cours), "CmdExtraireCoursNonPlacables"), TraduireCle("FicMenusMenuExtraireCoursNonPlacables"));
    // A shorter period is described by three fields that must agree: the weeks no longer cover the
    // year, the year is no longer complete, and the period has a name of its own.
    cours.SemainesAnnee = false;
    cours.AnneeComplete = false;
    cours.LibellePeriode = "Trimestre 1";
    const TEtatsDesMenus trimestre = Calculer(cours);
    EXPECT_EQ(Libelle(trimestre, "CmdExtraireCoursNonPlacables"), TraduireCle("FicMenusMenuExtraireCoursNonPlacables") + annee);
    EXPECT_EQ(Libelle(trimestre, "CmdExtraireCoursMalImprimables"),
              TraduireCle("FicMenusMenuExtraireCoursMalImprimables") + annee);
    // The STS extraction keeps its ordinary caption in the same pass, so the suffix is not added
    // to every extraction item.
    EXPECT_EQ(Libelle(trimestre, "CmdExtraireCoursNonExportablesVersSTS"),
              TraduireCle("FicMenusMenuExtraireCoursNonExportablesVersSTS"));

    // The families carry the base's names; the four sub-menus agree.
    cours.NomsFamilles[0] = "Langues";
    cours.NomsFamilles[6] = "Sport";
    const TEtatsDesMenus familles = Calculer(cours);
    // The separator depends on the sub-menu: naming and removing put " : " before the name,
    // whereas choosing puts a single space, as in the line for "Sport".
    EXPECT_EQ(Libelle(familles, "CmdNommerFamille1"), TraduireCle("FicMenusMenuFamille1") + " : Langues");
    EXPECT_EQ(Libelle(familles, "CmdEnleverFamille1"), TraduireCle("FicMenusMenuFamille1") + " : Langues");
    EXPECT_EQ(Libelle(familles, "CmdChoisirFamille7"), TraduireCle("FicMenusFamille7") + " Sport");
    // Away from the course list the pass writes no family captions, even for the first family.
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.PROF.LISTE", 3, 2)), "CmdNommerFamille1"), "<aucun>");

    // The MEF check names the management software when the MEF come from it.
    cours.MEFGestion = true;
    cours.NomLogicielGestion = "SCONET";
    EXPECT_EQ(Libelle(Calculer(cours), "CmdExtraireCoursMEFsNonConformes"),
              TraduireCleFormat("FicMenusExtraireCoursMEFsNonConformesGEP", {std::string("SCONET")}));
}

// ---- on the main menu form

class EtatMenusVerrousTest : public ::testing::Test {
protected:
    // Declared first, so the test folders exist before the window is built and are removed after
    // it is gone, members being destroyed in reverse order. The menus follow the window for the
    // same reason: they are built on it and must go before it.
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    EtatMenusVerrousTest()
    {
        // The order matters. The registry file is redirected into the test folder before
        // InitialiserRegistre runs, so that the user's own settings are not involved; the version
        // is filled in before the registry receives it; and the window exists before the menus
        // that take it as their argument.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
    }
    // Closing is done in the destructor so that it also happens when an ASSERT leaves a test
    // early. It runs before the members are destroyed, while the window, its menus and the test
    // folders are still there.
    ~EtatMenusVerrousTest() override { vok::test::FermerFenetrePrincipale(menus, ecran); }
    // A fatal gtest assertion cannot be used in a function that returns a value, so an unknown
    // name is recorded as a failure with its text and the null pointer is handed back to the
    // caller.
    TQxMenuItem* E(const char* nom) const
    {
        TQxMenuItem* element = menus->Element(nom);
        EXPECT_NE(element, nullptr) << nom;
        return element;
    }
    // One pass from a snapshot onto the menus, as the idle pass writes it.
    void Appliquer(const TContexteMiseAJourMenus& c)
    {
        TEtatsDesMenus etats;
        // In contrast to Calculer, the previous state is read from the real items. What a pass
        // does not set is thus taken as it stands on the form, and the effects of successive
        // passes add up. An unknown name reads as hidden and disabled.
        etats.VisibleAvant = [this](const std::string& nom) {
            const TQxMenuItem* e = menus->Element(nom);
            return e != nullptr && e->isVisible();
        };
        etats.ActifAvant = [this](const std::string& nom) {
            const TQxMenuItem* e = menus->Element(nom);
            return e != nullptr && e->isEnabled();
        };
        TEtatBoutons boutons;
        CalculerEtatMenus(c, etats, boutons);
        // The items are written only after the whole computation, so the callbacks above see the
        // state before the pass throughout. The button states are not applied to anything.
        AppliquerEtatsAuxMenus(*menus, etats);
    }
};

// The tags written on the items tell the lock handler councils from courses, and come back at the next pass
// in another workgroup; the always-placed unlock shows its picture again.
TEST_F(EtatMenusVerrousTest, TheCouncilTagsComeAndGoWithTheWorkgroup)
{
    // The councils come first and the courses second because the test is about the way back: tags
    // 4 and 5 must be overwritten with 2 and 3, the hidden lock shown again and the caption
    // restored. A pass that only wrote values on entering the councils workgroup would fail in the
    // second half.
    Appliquer(Sur("CONS.CONS.PLANNING", 7, 10, [](TContexteMiseAJourMenus& c) { c.SessionConseil = true; }));
    EXPECT_EQ(E("CmdVerrouillerSelection")->Tag, 4);
    EXPECT_EQ(E("CmdVerrouillerExtraits")->Tag, 5);
    EXPECT_FALSE(E("CmdVerrouillerTjPlace")->isVisible());
    EXPECT_EQ(E("CmdVerrouillerExtraits")->text().toStdString(), TraduireCle("FicMenusMenuConseilsExtraits"));
    Appliquer(Sur("VOK.COURS.LISTE", 3, 7));
    EXPECT_EQ(E("CmdVerrouillerSelection")->Tag, 2);
    EXPECT_EQ(E("CmdVerrouillerExtraits")->Tag, 3);
    EXPECT_TRUE(E("CmdVerrouillerTjPlace")->isVisible());
    EXPECT_EQ(E("CmdDeverrouillerTjPlace")->ImageIndex, 6);
    EXPECT_EQ(E("CmdVerrouillerExtraits")->text().toStdString(), TraduireCle("FicMenusMenulesCoursExtraits"));
}

// Ctrl+M and Ctrl+U reach, of each pair sharing them, the command the pass left enabled with the shortcut.
// The lock and extraction handlers are faked here: they are built by the placement commands' unit.
TEST_F(EtatMenusVerrousTest, OnlyTheFittingCommandOfEachPairAnswersItsShortcut)
{
    // The menu is attached to the window before it is shown, because the key presses are sent to
    // the window and have to reach the shortcuts of the menu's items.
    ecran->SetMenu(menus->MenuCharge);
    ecran->show();
    ecran->activateWindow();
    // Qt delivers these shortcuts only when their window is active, so the test waits for it.
    // ASSERT stops here if activation fails; the key checks would otherwise fail for a reason
    // unrelated to the menus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ecran.get()));
    // Declared before the installed commands because their handlers write to it by reference: the
    // commands are destroyed first, so no handler can outlive the list.
    std::vector<std::string> executees;
    // The installations are held here for the whole test; the owning pointers release them when it
    // ends.
    std::vector<std::unique_ptr<TInstallationCommande>> commandes;
    for (const char* nom : {"CmdVerrouillerSelection", "CmdVerrouillerMemePlaceSelection", "CmdExtraireCoursDeSelection",
                            "CmdExtraireRessourcesDeSelection", "CmdExtraireSelection"})
        commandes.push_back(std::make_unique<TInstallationCommande>(
            nom, TCommande{[&executees, nom](TQxMenuItem* e) {
                               // The entry joins the command's name and the tag of the item
                               // received, for instance "CmdVerrouillerSelection/4", so one
                               // comparison checks both which command ran and whom it addresses. A
                               // handler called without an item would record -1. The name is
                               // captured by value; it points to a literal, which lives as long as
                               // the program.
                               executees.push_back(std::string(nom) + "/" + std::to_string(e != nullptr ? e->Tag : -1));
                           },
                           {}}));
    // The list is emptied before the key press and returned as a copy, so a result contains just
    // what this key set off. Two commands answering the same key would show up as two entries.
    const auto touche = [&](Qt::Key cle) {
        executees.clear();
        QTest::keyClick(ecran.get(), cle, Qt::ControlModifier);
        return executees;
    };
    using L = std::vector<std::string>;
    // UnCoursPlace does not raise the selection flag of the display's genre. It is added here so
    // that the same adjustment also stands for selected teachers on the grid below.
    const auto unCours = [](TContexteMiseAJourMenus& c) {
        UnCoursPlace(c);
        c.GenreAvecSelection = true;
    };

    // The course list: its lock of the selection (tag 2), its extraction of the resources.
    Appliquer(Sur("VOK.COURS.LISTE", 3, 7, unCours));
    // The tag 2 in the expected text is the one written by the pass just applied; the handler
    // finds it on the item it is given.
    EXPECT_EQ(touche(Qt::Key_M), L{"CmdVerrouillerSelection/2"});
    EXPECT_EQ(touche(Qt::Key_U), L{"CmdExtraireRessourcesDeSelection/0"});
    EXPECT_EQ(touche(Qt::Key_X), L{"CmdExtraireSelection/1"});
    // With an entry open, Ctrl+X is the entry's.
    Appliquer(Sur("VOK.COURS.LISTE", 3, 7, [&](TContexteMiseAJourMenus& c) {
        unCours(c);
        c.SaisieEnCours = true;
    }));
    // An empty list means that no installed command ran: the pass has taken the shortcut off the
    // extraction.
    EXPECT_EQ(touche(Qt::Key_X), L{});
    // A teacher's grid: the grid's lock, the courses of the selected teachers.
    Appliquer(Sur("VOK.PROF.VOK", 3, 2, [&](TContexteMiseAJourMenus& c) {
        unCours(c);
        c.Zoom = true;
    }));
    // Same key, same selected course, but Zoom has moved Ctrl+M to the grid's command. This also
    // shows that the shortcut given to the list's command by the earlier passes has been
    // withdrawn.
    EXPECT_EQ(touche(Qt::Key_M), L{"CmdVerrouillerMemePlaceSelection/2"});
    EXPECT_EQ(touche(Qt::Key_U), L{"CmdExtraireCoursDeSelection/0"});
    // In the councils workgroup the list's lock acts on councils.
    Appliquer(Sur("CONS.CONS.PLANNING", 7, 10, [](TContexteMiseAJourMenus& c) { c.ConseilsSelectionnes = true; }));
    // The command is the one that answered on the course list, yet the recorded tag is now 4
    // instead of 2, which is how its handler can tell councils from courses. The shortcut has also
    // come back from the grid's command.
    EXPECT_EQ(touche(Qt::Key_M), L{"CmdVerrouillerSelection/4"});
}

} // namespace etat_verrous_test
