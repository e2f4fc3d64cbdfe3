/*
 * Rules here turn a read-only context into the state of menu entries: the V and E flags, captions,
 * tags, shortcuts and an image. The TEtatsDesMenus object is both output and input: many rules
 * read back flags written a few lines earlier, so the order of statements inside a function
 * matters. ReglesVerrous is the gate for the lock rules: outside normal mode it switches a few
 * entries off and stops, otherwise it runs the course rules and then the meeting rules.
 * ReglesProprietesPlacement, ReglesRaccourcisVerrous and ReglesExtraction are separate entry
 * points that take the same two arguments.
 */
#include "shell/EtatMenus.h"

#include "framework/base/Dictionnaire.h"

#include <QtCore/QString>

#include <initializer_list>
#include <string>
#include <utility>

// The Locks menu (its placement properties, its lock shortcuts, its lock and meeting items) and the Extract menu.

namespace {

std::string TexteVerrou(const std::string& cle)
{
    return TraduireCle(cle);
}

// Ctrl (and Shift) plus the first character of the key's text; none when the text is empty.
std::string RaccourciDeCleVerrou(const char* cle, bool majuscule)
{
    // Going through QString makes left(1) take a character instead of a byte, so an accented first
    // letter encoded on two UTF-8 bytes is not cut in half. A text "verrou" gives "Ctrl+V", or
    // "Ctrl+Shift+V" when majuscule is true.
    const QString texte = QString::fromStdString(TraduireCle(cle));
    // Without this exit an empty text would give a bare "Ctrl+", which names no key.
    if (texte.isEmpty())
        return {};
    return (majuscule ? "Ctrl+Shift+" : "Ctrl+") + texte.left(1).toUpper().toStdString();
}

// The fold reads the V flags from left to right and stops at the first true one; with no name at
// all it yields false. It sees whatever the flags hold at that moment, so call it only after the
// named entries have been written in the current pass.
template <class... T>
bool UnVisibleDesVerrous(const TEtatsDesMenus& etats, T... noms)
{
    return (etats.V(noms) || ...);
}

// Same fold as above over the E flags, with the same need to run after the entries it names.
template <class... T>
bool UnActifDesVerrous(const TEtatsDesMenus& etats, T... noms)
{
    return (etats.E(noms) || ...);
}

// Plain linear search, meant for the short literal lists written at the call sites; an empty list
// gives false.
bool ParmiDesVerrous(int32_t valeur, std::initializer_list<int32_t> valeurs)
{
    for (const int32_t v : valeurs)
        if (v == valeur)
            return true;
    return false;
}

// The courses of the selected teachers, classes or groups by tab; the given key elsewhere.
const char* CleCoursParOnglet(const TContexteMiseAJourMenus& c, const char* autrement)
{
    if (c.EstOnglet("VOK", "PROF"))
        return "FicMenusCoursProfesseursSelec";
    if (c.EstOnglet("VOK", "CLA"))
        return "FicMenusCoursClassesSelec";
    if (c.EstOnglet("VOK", "GROUPE"))
        return "FicMenusCoursGroupesSelec";
    // The fallback comes back untouched and may be nullptr, which one caller passes to mean "no
    // caption for this tab". Such a caller has to test the result before a std::string is built
    // from it.
    return autrement;
}

// Sets the course and council part of the Locks menu. Flags come first, children before the
// parents that combine them; then the council overrides and tags; captions last, with an early
// return for councils and another for genre 7. A flag added after the captions would therefore be
// skipped in those two cases.
void ReglesVerrousCours(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    // Short names for the context values tested throughout. Here cours means that courses or
    // services are selected, whereas in ReglesExtraction a local of the same name means genre 7.
    const int32_t W = c.Groupe;
    const int32_t g = c.Genre;
    const bool R = c.GenreAvecEmploi;
    const bool E4 = c.GenreEleves;
    const bool conseils = W == GroupeTravail::CONS;
    const bool cours = c.CoursOuServicesSelectionnes;

    etats.V("Verrous", true);
    // The menu's V flag is set above whatever the display, and only E varies. For R and E4 the
    // genre is not enough: a zoom or the resource's courses must also be displayed. The meetings
    // tab counts unless its table is displayed.
    etats.E("Verrous", g == 7 || c.Planning || conseils || ((R || E4) && (c.Zoom || c.CoursRessource)) ||
                           c.GrilleRencontres || c.ListeRencontres || (c.OngletRencontres && !c.TableRencontres));

    // The children first, so that the items following them read this pass.
    etats.E("CmdDepositionnerExtraits", conseils ? c.SessionConseil : !c.PeriodeCloturee || c.SessionConseil);
    // Outside the councils workgroup this is always true; within it a council session is required.
    // The three entries of the following loop copy the result, so this line has to stay before
    // them.
    etats.E("CmdVerrouillerExtraits", !conseils || c.SessionConseil);
    for (const char* nom : {"CmdTjsPlaceExtraits", "CmdDeverrouillerExtraitsTjPlace", "CmdDeverrouillerExtraitsMemePlace"})
        etats.E(nom, etats.E("CmdVerrouillerExtraits"));
    // Removing a placement is stricter than locking: for courses, SelectionRetenueDansPeriode
    // blocks it but is not looked at for CmdVerrouillerSelection. With courses selected, no
    // SelectionCoursFils and a selection retained in the period, this entry gets false and the
    // lock entry below gets true. Councils depend on their own selection alone.
    etats.E("CmdDepositionnerSelection", (!conseils && cours && !c.SelectionCoursFils && !c.SelectionRetenueDansPeriode) ||
                                             (conseils && c.ConseilsSelectionnes));
    etats.E("CmdVerrouillerSelection", (!conseils && cours && !c.SelectionCoursFils) || (conseils && c.ConseilsSelectionnes));
    // These three take the selection lock's condition by reading its flag, so a change to that
    // condition reaches all four entries.
    for (const char* nom : {"CmdTjsPlaceSelection", "CmdDeverrouillerSelectionTjPlace", "CmdDeverrouillerSelectionMemePlace"})
        etats.E(nom, etats.E("CmdVerrouillerSelection"));

    etats.V("CmdDepositionner", (g == 7 && !c.Planning) || conseils || (R && c.CoursRessource));
    // The parent is active as soon as one of its two children is, which is why both were computed
    // above. Moved higher, this line would combine the flags of an earlier state.
    etats.E("CmdDepositionner", etats.E("CmdDepositionnerSelection") || etats.E("CmdDepositionnerExtraits"));
    // The conditional operator binds less tightly than ||, so this reads: zoom or planning for R
    // and E4, planning alone for the other genres. The V flag written here is then copied by the
    // MemePlaceSelection and TjPlaceSelection entries.
    etats.V("CmdDepositionnerResPlanning", (R || E4) ? c.Zoom || c.Planning : c.Planning);
    etats.E("CmdDepositionnerResPlanning",
            c.SelectionPlacee && cours && !c.SelectionCoursFils && !c.SelectionRetenueDansPeriode);
    for (const char* nom : {"CmdVerrouillerMemePlace", "CmdDeverrouillerMemePlace"}) {
        // E4 is accepted here, while CmdDepositionner above accepts R only for the resource's
        // courses.
        etats.V(nom, (g == 7 && !c.Planning) || conseils || ((R || E4) && c.CoursRessource));
        etats.E(nom, etats.V(nom));
    }
    for (const char* nom : {"CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection"}) {
        etats.V(nom, etats.V("CmdDepositionnerResPlanning"));
        // SelectionRetenueDansPeriode is left out on purpose of the condition: a retained
        // selection can still be locked or unlocked in place, though CmdDepositionnerResPlanning
        // refuses it.
        etats.E(nom, c.SelectionPlacee && cours && !c.SelectionCoursFils);
    }
    // The title follows its four entries, in V here and in E just below: one is enough to keep it.
    // Both loops above must have run first, and an entry added to this group has to be added to
    // both lists.
    etats.V("TitreVerrouillage", UnVisibleDesVerrous(etats, "CmdVerrouillerMemePlace", "CmdDeverrouillerMemePlace",
                                           "CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection"));
    etats.E("TitreVerrouillage", UnActifDesVerrous(etats, "CmdVerrouillerMemePlace", "CmdDeverrouillerMemePlace",
                                         "CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection"));
    for (const char* nom : {"CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace"}) {
        // Derived from the MemePlace entry, minus the councils, so the two kinds of lock appear
        // together on course displays.
        etats.V(nom, etats.V("CmdVerrouillerMemePlace") && !conseils);
        etats.E(nom, etats.V(nom));
    }
    for (const char* nom : {"CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"}) {
        etats.V(nom, etats.V("CmdDepositionnerResPlanning"));
        // Unlike the MemePlaceSelection entries, these reuse the whole condition of
        // CmdDepositionnerResPlanning, so a selection retained in the period turns them off.
        etats.E(nom, etats.E("CmdDepositionnerResPlanning"));
    }
    etats.V("TitreVerrouillageTjPlace", UnVisibleDesVerrous(etats, "CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace",
                                                  "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"));
    etats.E("TitreVerrouillageTjPlace", UnActifDesVerrous(etats, "CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace",
                                                "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"));
    // Manual placement belongs to the VOK workgroup and handles one course at a time: with zero or
    // two courses selected, the E flag below is false even though V stays true.
    etats.V("CmdPlacementManuel", W == GroupeTravail::VOK && (g == 7 || (R && c.CoursRessource)));
    etats.E("CmdPlacementManuel", etats.V("CmdPlacementManuel") && cours && c.NombreCoursSelectionnes == 1 &&
                                      !c.PeriodeCloturee && !c.SelectionRetenueDansPeriode);

    // The priority entries belong to the councils workgroup. The title is written first because
    // the separator and both commands copy its V flag.
    etats.V("TitreVerrousCours", conseils);
    for (const char* nom : {"TraitVerrousCours", "CmdRendreSelectionCoursPrioritaires", "CmdRendreSelectionCoursNonPrioritaires"})
        etats.V(nom, etats.V("TitreVerrousCours"));
    for (const char* nom : {"CmdRendreSelectionCoursPrioritaires", "CmdRendreSelectionCoursNonPrioritaires"})
        etats.E(nom, etats.V(nom));
    for (const char* nom : {"CmdLesCoursGenantsSelectionnesPrioritaires", "CmdLesCoursGenantsSelectionnesNonPrioritaires"})
        etats.E(nom, cours);
    for (const char* nom : {"CmdLesCoursGenantsSessionPrioritaires", "CmdLesCoursGenantsSessionNonPrioritaires"})
        etats.E(nom, c.SessionConseil);

    // In the councils workgroup the lock handler acts on councils, told by these tags; always-placed locks
    // are for courses only.
    if (conseils) {
        // The two commands already have V at false in this workgroup, but the title may not: with
        // a planning displayed, the TjPlaceSelection entries have V at true and the title picked
        // that up. Forcing it here, after the title was computed, is what removes it.
        for (const char* nom : {"CmdDeverrouillerTjPlace", "CmdVerrouillerTjPlace", "TitreVerrouillageTjPlace"})
            etats.V(nom, false);
        etats.Tag("CmdVerrouillerSelection", 4);
        etats.Tag("CmdVerrouillerExtraits", 5);
    } else {
        etats.Image("CmdDeverrouillerTjPlace", 6);
        // Each branch writes both tags, so a change of workgroup replaces the pair: 2 and 3 for
        // courses, 4 and 5 for councils.
        etats.Tag("CmdVerrouillerSelection", 2);
        etats.Tag("CmdVerrouillerExtraits", 3);
    }

    // Captions.
    const char* selections[] = {"CmdDepositionnerSelection", "CmdVerrouillerSelection", "CmdTjsPlaceSelection",
                                "CmdDeverrouillerSelectionTjPlace", "CmdDeverrouillerSelectionMemePlace"};
    for (const char* nom : selections)
        etats.Libelle(nom, TexteVerrou("FicMenusMenulaSelection"));
    // Councils replace the caption of all five extraction entries and stop there; the captions of
    // the four IC entries are left as they were.
    if (conseils) {
        for (const char* nom : {"CmdDepositionnerExtraits", "CmdVerrouillerExtraits", "CmdTjsPlaceExtraits",
                                "CmdDeverrouillerExtraitsTjPlace", "CmdDeverrouillerExtraitsMemePlace"})
            etats.Libelle(nom, TexteVerrou("FicMenusMenuConseilsExtraits"));
        return;
    }
    // Common to all course displays: this entry keeps the general wording even on a teacher, class
    // or group tab, where the lock entries below name the tab's courses.
    etats.Libelle("CmdDepositionnerExtraits", TexteVerrou("FicMenusMenulesCoursExtraits"));
    // Genre 7 uses the general wording throughout, so the tab is not consulted and the function
    // ends here.
    if (g == 7) {
        for (const char* nom : {"CmdVerrouillerExtraits", "CmdDeverrouillerExtraitsMemePlace", "CmdTjsPlaceExtraits",
                                "CmdDeverrouillerExtraitsTjPlace"})
            etats.Libelle(nom, TexteVerrou("FicMenusMenulesCoursExtraits"));
        etats.Libelle("CmdActiverICSelection", TexteVerrou("FicMenusActiverICSelection"));
        etats.Libelle("CmdDeactiverICSelection", TexteVerrou("FicMenusDeactiverICSelection"));
        etats.Libelle("CmdActiverICExtraits", TexteVerrou("FicMenusActiverICExtraits"));
        etats.Libelle("CmdDeactiverICExtraits", TexteVerrou("FicMenusDeactiverICExtraits"));
        return;
    }
    // Translated once for the four entries. On the CLA tab of VOK, for instance, the key is
    // "FicMenusCoursClassesSelec"; on a tab other than PROF, CLA or GROUPE the general key serves.
    const std::string extraits = TexteVerrou(CleCoursParOnglet(c, "FicMenusMenulesCoursExtraits"));
    for (const char* nom : {"CmdVerrouillerExtraits", "CmdDeverrouillerExtraitsMemePlace", "CmdTjsPlaceExtraits",
                            "CmdDeverrouillerExtraitsTjPlace"})
        etats.Libelle(nom, extraits);
    etats.Libelle("CmdActiverICSelection", TexteVerrou("FicMenusActiverICSelectionCours"));
    etats.Libelle("CmdDeactiverICSelection", TexteVerrou("FicMenusDeactiverICSelectionCours"));
    // The general keys stand unless the resource's courses are displayed on one of the three tabs.
    // The tab alone is not enough here, contrary to the captions above: on PROF without
    // CoursRessource, the lock entries name the teachers' courses while these two keep the general
    // extraction text.
    std::string activer = "FicMenusActiverICExtraits", desactiver = "FicMenusDeactiverICExtraits";
    if (R && c.CoursRessource) {
        if (c.EstOnglet("VOK", "PROF")) {
            activer = "FicMenusActiverICSelectionCoursProf";
            desactiver = "FicMenusDeactiverICSelectionCoursProf";
        } else if (c.EstOnglet("VOK", "CLA")) {
            activer = "FicMenusActiverICSelectionCoursClasse";
            desactiver = "FicMenusDeactiverICSelectionCoursClasse";
        } else if (c.EstOnglet("VOK", "GROUPE")) {
            activer = "FicMenusActiverICSelectionCoursGroupe";
            desactiver = "FicMenusDeactiverICSelectionCoursGroupe";
        }
    }
    etats.Libelle("CmdActiverICExtraits", TexteVerrou(activer));
    etats.Libelle("CmdDeactiverICExtraits", TexteVerrou(desactiver));
}

// Sets the meeting entries of the Locks menu. CmdVerrouillerRencontre and
// CmdDepositionnerRencontre are written first, and the LaSelection, RessourceSelec and extraction
// entries below take their V flag from them. CmdVerrouillerRencontreSelection plays the same part
// for the grid entries.
void ReglesVerrousRencontres(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool planning = c.EstAffichage("RENC", "RENC", "PLANNING");
    const bool selection = c.RencontresSelectionnees;
    for (const char* nom : {"CmdVerrouillerRencontre", "CmdDeverrouillerRencontre"}) {
        // The planning display excludes the meetings tab, but not a display where ListeRencontres
        // is true.
        etats.V(nom, c.ListeRencontres || (c.OngletRencontres && !planning));
        etats.E(nom, etats.V(nom));
    }
    etats.V("CmdDepositionnerRencontre", etats.V("CmdVerrouillerRencontre"));
    etats.E("CmdDepositionnerRencontre", etats.V("CmdDepositionnerRencontre"));

    // Counterpart for the grid: a meeting grid outside the meetings tab, or the planning display,
    // which the rule above refuses to the tab. These entries also need a selection to become
    // active.
    etats.V("CmdVerrouillerRencontreSelection", (c.GrilleRencontres && !c.OngletRencontres) || planning);
    etats.E("CmdVerrouillerRencontreSelection", etats.V("CmdVerrouillerRencontreSelection") && selection);
    etats.V("CmdDeverrouillerRencontreSelection", etats.V("CmdVerrouillerRencontreSelection"));
    etats.E("CmdDeverrouillerRencontreSelection", etats.E("CmdVerrouillerRencontreSelection"));
    etats.V("CmdDepositionnerRencontresSelectionnees", etats.V("CmdVerrouillerRencontreSelection"));
    etats.E("CmdDepositionnerRencontresSelectionnees", etats.V("CmdDepositionnerRencontresSelectionnees") && selection);

    etats.V("CmdVerrouillerRencontreLaSelection", etats.V("CmdVerrouillerRencontre"));
    // V says whether the display suits the entry, and E adds the need for selected meetings. The
    // unlock entry copies the lock's E flag, so the two change together.
    etats.E("CmdVerrouillerRencontreLaSelection", etats.V("CmdVerrouillerRencontreLaSelection") && selection);
    etats.V("CmdDeverrouillerRencontreLaSelection", etats.V("CmdVerrouillerRencontre"));
    etats.E("CmdDeverrouillerRencontreLaSelection", etats.E("CmdVerrouillerRencontreLaSelection"));
    etats.V("CmdDepositionnerRencontreLaSelection", etats.V("CmdDepositionnerRencontre"));
    etats.E("CmdDepositionnerRencontreLaSelection", etats.V("CmdDepositionnerRencontreLaSelection") && selection);

    // The RessourceSelec entries require being off the meetings tab, and the extraction entries
    // further down require being on it. When CmdVerrouillerRencontre has V at true, exactly one of
    // the two lock variants therefore has it too.
    etats.V("CmdVerrouillerRencontreRessourceSelec", etats.V("CmdVerrouillerRencontre") && !c.OngletRencontres);
    etats.E("CmdVerrouillerRencontreRessourceSelec", etats.V("CmdVerrouillerRencontreRessourceSelec") && selection);
    etats.V("CmdDeverrouillerRencontreRessourceSelec", etats.V("CmdVerrouillerRencontre") && !c.OngletRencontres);
    etats.E("CmdDeverrouillerRencontreRessourceSelec", etats.E("CmdVerrouillerRencontreRessourceSelec"));
    etats.V("CmdDepositionnerRencontreRessourceSelec", etats.V("CmdDepositionnerRencontre") && !c.OngletRencontres);
    // This one depends on GenreAvecSelection, while the two lock entries above depend on
    // RencontresSelectionnees. With a resource selected but no meeting, it is the only one of the
    // three that can be active.
    etats.E("CmdDepositionnerRencontreRessourceSelec",
            etats.V("CmdDepositionnerRencontreRessourceSelec") && c.GenreAvecSelection);

    etats.V("CmdVerouillerRencontreExtraction", etats.V("CmdVerrouillerRencontre") && c.OngletRencontres);
    // Locking the extraction needs no further condition, whereas unlocking it and removing its
    // placements also require listed meetings.
    etats.E("CmdVerouillerRencontreExtraction", etats.V("CmdVerouillerRencontreExtraction"));
    etats.V("CmdDeverouillerRencontreExtraction", etats.V("CmdVerouillerRencontreExtraction"));
    etats.E("CmdDeverouillerRencontreExtraction", etats.V("CmdDeverouillerRencontreExtraction") && c.RencontresListees);
    etats.V("CmdDepositionnerRencontreLExtraction", etats.V("CmdDepositionnerRencontre") && c.OngletRencontres);
    etats.E("CmdDepositionnerRencontreLExtraction",
            etats.V("CmdDepositionnerRencontreLExtraction") && c.RencontresListees);

    // The teachers' tab is tested first and wins if both flags are true. On other displays the
    // pointer stays null and the three captions are not touched.
    const char* ressources = c.OngletProfesseursRencontres ? "FicMenusRencontresProfsSelec"
                             : c.OngletParentsEleves       ? "FicMenusRencontresElevesSelec"
                                                           : nullptr;
    if (ressources != nullptr)
        for (const char* nom : {"CmdVerrouillerRencontreRessourceSelec", "CmdDeverrouillerRencontreRessourceSelec",
                                "CmdDepositionnerRencontreRessourceSelec"})
            etats.Libelle(nom, TexteVerrou(ressources));
}

// The Extract menu is disabled on the displays that have nothing to extract.
bool ExtractionPossible(const TContexteMiseAJourMenus& c)
{
    // A chain of refusals: the first test that matches ends the function, and a display matched by
    // none of them reaches the final true. A new display therefore allows extraction until it is
    // added to one of these tests.
    const int32_t W = c.Groupe;
    if (W == GroupeTravail::VOK && (c.EstAffichage("VOK", "PROF", "POLE") || c.EstOnglet("VOK", "REPAR")))
        return false;
    // These refusals do not depend on the workgroup tests around them: the tab and display checks
    // name their own workgroup in their first argument.
    if (c.Genre == 8 || c.EstOnglet("PREV", "CLASSEPREV") || c.PoidsMatieres ||
        c.EstAffichage("VOK", "PROF", "ETATDEBUTCOURS") || c.EstAffichage("ABS", "PROF", "DEBCOURS") ||
        W == GroupeTravail::GEP || c.PlanningCours)
        return false;
    // ABS works the other way round, with a list of what is allowed: a tab other than PROF or CLA
    // is refused, and CLA is refused as well on its planning. CLA on another display goes on to
    // the remaining tests.
    if (W == GroupeTravail::ABS &&
        ((c.IdOnglet != "PROF" && c.IdOnglet != "CLA") || c.EstAffichage("ABS", "CLA", "PLANNING")))
        return false;
    if (W == GroupeTravail::PREV &&
        (c.EstOnglet("PREV", "BPREV") || c.EstOnglet("PREV", "TRMD") || c.EstOnglet("PREV", "CLA")))
        return false;
    if (W == GroupeTravail::PREP && (c.AlignementClasse || c.PreparationService || c.EstAffichage("PREP", "SPC", "RECAP")))
        return false;
    if (c.EstAffichage("CONS", "PART", "LISTE") || c.EstAffichage("CONS", "PART", "INDISPO") ||
        c.EstAffichage("CONS", "CONS", "CNASS"))
        return false;
    if (c.OngletSessionsRencontres || c.TableRencontres || c.EstAffichage("RENC", "RENC", "PLANNING") ||
        c.EstAffichage("VOK", "ELEVE", "PERMANENCE") || c.EstGroupe("COUR") || c.EstOnglet("SERV", "BILANVOK"))
        return false;
    // Reached when no refusal applied, for example on the CONS tab of CONS with a display other
    // than CNASS, provided no general condition above matched.
    return true;
}

} // namespace

// Sets the entries that make courses fixed or variable, then writes captions, including those of
// eight lock entries whose flags come from ReglesVerrousCours. That function does not write these
// captions, so the lock entries depend on this one for their text.
void ReglesProprietesPlacement(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t g = c.Genre;
    const bool RE = c.GenreAvecEmploi || c.GenreEleves;
    for (const char* nom : {"CmdRendreCoursFixes", "CmdRendreCoursVariables"}) {
        // This pair is for lists and refuses the planning; the next pair wants a zoom or a
        // planning. For genre 7 in normal mode with calendars, a displayed planning gives false
        // here and true there, so the commands change form instead of disappearing.
        etats.V(nom, N && (g == 7 || (RE && c.CoursRessource)) && !c.Planning && c.Calendriers);
        etats.E(nom, etats.V(nom));
    }
    for (const char* nom : {"CmdRendreFixesCoursSelectionnes", "CmdRendreVariablesCoursSelectionnes"}) {
        etats.V(nom, N && c.Calendriers && ((RE && c.Zoom) || c.Planning));
        // The direct commands act on the selection, so they need selected courses; the pair above
        // only needs the right display, since the selection is tested on its child entries.
        etats.E(nom, etats.V(nom) && c.CoursSelectionnes);
    }
    // The four child entries take V from their parent command, written by the first loop. The
    // Extraits entries are active whenever V is true, the Selection entries only with selected
    // courses.
    etats.V("CmdRendreFixeExtraits", etats.V("CmdRendreCoursFixes"));
    etats.E("CmdRendreFixeExtraits", etats.V("CmdRendreFixeExtraits"));
    etats.V("CmdRendreFixeSelection", etats.V("CmdRendreCoursFixes"));
    etats.E("CmdRendreFixeSelection", etats.V("CmdRendreFixeSelection") && c.CoursSelectionnes);
    etats.V("CmdRendreVariableExtraits", etats.V("CmdRendreCoursVariables"));
    etats.E("CmdRendreVariableExtraits", etats.E("CmdRendreFixeExtraits"));
    etats.V("CmdRendreVariableSelection", etats.V("CmdRendreCoursVariables"));
    etats.E("CmdRendreVariableSelection", etats.V("CmdRendreFixeSelection") && c.CoursSelectionnes);
    // The title is kept by one of the four commands, so both loops must come before it; the
    // separator then copies the title.
    etats.V("TitreProprietesPlacementCours",
            N && UnVisibleDesVerrous(etats, "CmdRendreCoursFixes", "CmdRendreCoursVariables", "CmdRendreFixesCoursSelectionnes",
                           "CmdRendreVariablesCoursSelectionnes"));
    etats.E("TitreProprietesPlacementCours",
            UnActifDesVerrous(etats, "CmdRendreCoursFixes", "CmdRendreCoursVariables", "CmdRendreFixesCoursSelectionnes",
                    "CmdRendreVariablesCoursSelectionnes"));
    etats.V("TraitProprietesPlacementCours", etats.V("TitreProprietesPlacementCours"));

    // Pairs an entry with its text key. Several entries share a key, such as the two Selection
    // entries, so changing that translation changes them together. The captions are written
    // whatever the mode or the flags.
    const std::pair<const char*, const char*> libelles[] = {
        {"CmdVerrouillerMemePlace", "FicMenusMenuVerrouiller"},
        {"CmdDeverrouillerMemePlace", "FicMenusMenuDeverrouiller"},
        {"CmdVerrouillerMemePlaceSelection", "FicMenusMenuVerrouillerCrsSelectionnes"},
        {"CmdDeverrouillerMemePlaceSelection", "FicMenusMenuDeverrouillerCrsSelectionnes"},
        {"CmdVerrouillerTjPlace", "FicMenusMenuVerrouillerTjPose"},
        {"CmdDeverrouillerTjPlace", "FicMenusMenuDeverrouiller"},
        {"CmdVerrouillerTjPlaceSelection", "FicMenusMenuTjsPoseCrsSelectionnes"},
        {"CmdDeverrouillerTjPlaceSelection", "FicMenusMenuDeverrouillerCrsSelectionnes"},
        {"TitreProprietesPlacementCours", "FicMenusMenuMenuProprietesPlacement"},
        {"CmdRendreCoursFixes", "FicMenusMenuRendreCoursFixes"},
        {"CmdRendreFixesCoursSelectionnes", "FicMenusMenuRendreFixesCoursSelectionnes"},
        {"CmdRendreCoursVariables", "FicMenusMenuRendreCoursVariables"},
        {"CmdRendreVariablesCoursSelectionnes", "FicMenusMenuRendreVariablesCoursSelectionnes"},
        {"CmdRendreFixeSelection", "FicMenusMenulaSelection"},
        {"CmdRendreVariableSelection", "FicMenusMenulaSelection"},
    };
    for (const auto& [nom, cle] : libelles)
        etats.Libelle(nom, TexteVerrou(cle));
    // The COURS tab is tested first because CleCoursParOnglet does not know it. On a tab known to
    // neither, the key is null and the captions stay as they are; the test is required, as
    // building a std::string from a null pointer is undefined.
    if (const char* cle = c.EstOnglet("VOK", "COURS") ? "FicMenusMenulesCoursExtraits" : CleCoursParOnglet(c, nullptr))
        for (const char* nom : {"CmdRendreFixeExtraits", "CmdRendreVariableExtraits"})
            etats.Libelle(nom, TexteVerrou(cle));
}

// Gives the lock shortcuts to one set of four commands and clears them on the other. Both arrays
// follow the same order: lock in place, unlock in place, always-placed lock, always-placed unlock.
// The fixed indexes below rely on it.
void ReglesRaccourcisVerrous(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    // One shortcut reaches the lock command that fits the display: the list's or the grid's.
    const char* liste[] = {"CmdVerrouillerSelection", "CmdDeverrouillerSelectionMemePlace", "CmdTjsPlaceSelection",
                           "CmdDeverrouillerSelectionTjPlace"};
    const char* grille[] = {"CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection",
                            "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"};
    // Tested first, so a GenreAvecEmploi display showing the resource's courses goes to the list
    // commands; the same genre without them falls to the grid branch. If neither branch applies,
    // all eight shortcuts keep their previous value.
    if (c.Genre == 7 || c.Groupe == GroupeTravail::CONS || (c.GenreAvecEmploi && c.CoursRessource)) {
        // Locks take Ctrl and unlocks Ctrl+Shift, so a lock and its unlock may start with the same
        // letter without clashing. The letter comes from the translated text: a changed
        // translation moves the shortcut.
        etats.Raccourci(liste[0], RaccourciDeCleVerrou("WinMenusSCCmdVerrouillerSelection", false));
        etats.Raccourci(liste[1], RaccourciDeCleVerrou("WinMenusSCCmdDeverrouillerSelectionMemePlace", true));
        etats.Raccourci(liste[2], RaccourciDeCleVerrou("WinMenusSCCmdTjPlaceSelection", false));
        etats.Raccourci(liste[3], RaccourciDeCleVerrou("WinMenusSCCmdDeverrouillerSelectionTjPlace", true));
        // Clearing the other set keeps a key combination from being held by a list command and a
        // grid command at once, which would make it ambiguous.
        for (const char* nom : grille)
            etats.Raccourci(nom, {});
    } else if (c.GenreAvecEmploi || c.PlanningCoursMatieres) {
        etats.Raccourci(grille[0], RaccourciDeCleVerrou("WinMenusCmdVerrouillerMemePlaceSelection", false));
        etats.Raccourci(grille[1], RaccourciDeCleVerrou("WinMenusSCCmdDeverrouillerMemePlaceSelection", true));
        etats.Raccourci(grille[2], RaccourciDeCleVerrou("WinMenusCmdVerrouillerTjPlaceSelection", false));
        etats.Raccourci(grille[3], RaccourciDeCleVerrou("WinMenusSCCmdDeverrouillerTjPlaceSelection", true));
        for (const char* nom : liste)
            etats.Raccourci(nom, {});
    }
}

// Entry point of the Locks menu flags. The course and meeting rules read none of each other's
// entries, so their relative order is free, unlike the order inside each of them.
void ReglesVerrous(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    // Outside normal mode only the menu itself and the council priority entries are written; the
    // return leaves the other entries with the flags they had.
    if (!c.ModeNormal) {
        etats.V("Verrous", false);
        etats.E("Verrous", false);
        for (const char* nom : {"TitreVerrousCours", "TraitVerrousCours", "CmdRendreSelectionCoursPrioritaires",
                                "CmdRendreSelectionCoursNonPrioritaires"})
            etats.V(nom, false);
        for (const char* nom : {"CmdRendreSelectionCoursPrioritaires", "CmdRendreSelectionCoursNonPrioritaires"})
            etats.E(nom, false);
        return;
    }
    ReglesVerrousCours(c, etats);
    ReglesVerrousRencontres(c, etats);
}

// Sets the Extract menu. The first rules build on one another: CmdDefinirExtraction feeds
// CmdToutExtraire, which feeds CmdExtraireSelection, which feeds the remove and add entries. The
// later ones are mostly independent and depend on the workgroup, the tab or genre 7.
void ReglesExtraction(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t W = c.Groupe;
    const int32_t g = c.Genre;
    const bool R = c.GenreAvecEmploi;
    // Ties E to V, so an entry set through it is never active with V at false. Passing true as the
    // condition means active wherever the display suits. Entries written by separate V and E calls
    // follow their own rule instead.
    const auto regle = [&etats](const char* nom, bool visible, bool condition) {
        etats.V(nom, visible);
        etats.E(nom, visible && condition);
    };

    // Shortcuts: Ctrl+U on the one extraction of courses or resources that fits; Ctrl+X left to an open entry.
    const bool coursDesRessources = R || g == 1;
    // Exactly one of the two entries holds Ctrl+U, since both lines test the same value with
    // opposite results: courses for genre 1 or a genre with timetable, resources otherwise.
    etats.Raccourci("CmdExtraireCoursDeSelection", coursDesRessources ? "Ctrl+U" : "");
    etats.Raccourci("CmdExtraireRessourcesDeSelection", coursDesRessources ? "" : "Ctrl+U");
    etats.Raccourci("CmdExtraireSelection", c.SaisieEnCours ? "" : "Ctrl+X");

    etats.Libelle("CmdEnleverCoursDeSelection", TexteVerrou(W == GroupeTravail::SERV ? "FicMenusMenuEnleverCoursCorrespondants"
                                                                           : "FicMenusMenuEnleverCoursSelection"));
    const bool conseils = W == GroupeTravail::CONS;
    etats.Libelle("CmdExtraireSelection",
                  TexteVerrou(conseils ? "FicMenusMenuExtraireConseilSelectionne" : "FicMenusMenuExtraireSelection"));
    etats.Libelle("CmdEnleverSelection",
                  TexteVerrou(conseils ? "FicMenusMenuEnleverConseilSelectionne" : "FicMenusMenuEnleverSelection"));

    // Only the menu's own E flag is decided by ExtractionPossible; the entries below are computed
    // in any case.
    etats.E("Extraire1", ExtractionPossible(c));

    const bool sans1417 = !ParmiDesVerrous(g, {1, 4, 17});
    // SERV is in the refused list, so the first half is false for it, and the second half lets it
    // back in for genre 2 only, with or without a planning.
    bool definir = (!ParmiDesVerrous(W, {GroupeTravail::SERV, GroupeTravail::GEP, GroupeTravail::CONS, GroupeTravail::RENC}) &&
                    !c.Planning) ||
                   (W == GroupeTravail::SERV && g == 2);
    // Genres 1, 4 and 17 are refused in every workgroup; ABS adds its own limit to the PROF and
    // CLA tabs, without the class planning. Genre 4 in VOK, for example, passes the first test and
    // is dropped here.
    if (W != GroupeTravail::ABS)
        definir = definir && sans1417;
    else
        definir = definir && (c.IdOnglet == "PROF" || c.IdOnglet == "CLA") && !c.EstAffichage("ABS", "CLA", "PLANNING") &&
                  sans1417;
    // The meeting case is added after the filters because the RENC workgroup is among those
    // refused above.
    regle("CmdDefinirExtraction", definir || (g == 12 && c.SessionRencontre), true);

    // Wider than CmdDefinirExtraction: genres 1 and 17, refused there, come back here, as does a
    // planning other than PlanningCoursMatieres. Genre 4 comes back just below, except on the
    // parents and pupils tab.
    bool tout = etats.V("CmdDefinirExtraction") || g == 1 || g == 17 || (c.Planning && !c.PlanningCoursMatieres);
    if (!tout)
        tout = !c.OngletParentsEleves && g == 4;
    etats.V("CmdToutExtraire", tout);
    etats.E("CmdToutExtraire", c.ListeExtraite);

    const bool rencontresDeLOnglet = c.OngletRencontres && (c.Sel(12) > 0 || c.RencontresContexte);
    etats.V("CmdExtraireSelection", etats.V("CmdToutExtraire") || conseils);
    bool extraire = false;
    // These per-genre conditions count only where the entry has V at true. The councils, the
    // meetings of the tab and genre 17 are added afterwards without that test.
    if (etats.V("CmdExtraireSelection"))
        extraire = (g == 7 && c.CoursOuServicesSelectionnes) || ((R || W == GroupeTravail::ABS) && c.GenreAvecSelection) ||
                   (g == 4 && c.GenreAvecSelection) || (W == GroupeTravail::GEP && g == 9 && c.Sel(9) > 0) ||
                   (g == 1 && !c.PoidsMatieres && c.Sel(1) > 0);
    extraire = extraire || (g == 10 && c.ConseilsSelectionnes) || rencontresDeLOnglet || (g == 17 && c.Sel(17) > 0);
    etats.E("CmdExtraireSelection", extraire);
    etats.V("CmdEnleverSelection", etats.V("CmdExtraireSelection"));
    etats.E("CmdEnleverSelection", etats.E("CmdExtraireSelection"));
    etats.V("CmdAjouterSelection", etats.V("CmdExtraireSelection") && (rencontresDeLOnglet || g == 7));
    const bool grilleRencontres = c.GrilleRencontres && rencontresDeLOnglet;
    // The && is evaluated before the conditional operator, and || belongs to its second branch. A
    // grid with meetings is thus enough in both cases, while selected courses or services count
    // only when they were picked from a zoomed grid.
    etats.E("CmdAjouterSelection", c.Zoom && c.SelectionDepuisGrille ? c.CoursOuServicesSelectionnes || grilleRencontres
                                                                     : grilleRencontres);

    const bool ongletConseils = c.EstOnglet("CONS", "CONS");
    // Extracting all the councils needs distinct councils in the session in addition to the
    // session itself, which is all the next entry asks for.
    regle("ExtraireTousLesConseils", ongletConseils, c.SessionConseil && c.ConseilsDeSessionDistincts);
    regle("ExtraireLesConseilsDuProfesseur", ongletConseils, c.SessionConseil);
    etats.V("N2", !ParmiDesVerrous(W, {GroupeTravail::SERV, GroupeTravail::ABS, GroupeTravail::CONS}) && !c.Planning);
    regle("CmdExtraireProfsPrincipaux", c.EstOnglet("VOK", "PROF"), true);
    for (const char* nom : {"CmdExtraireProfsPrincipauxSelection", "CmdExtraireEquipePedagogiqueSelection",
                            "CmdExtraireGroupesDeSelection"})
        regle(nom, c.EstOnglet("VOK", "CLA"), c.GenreAvecSelection);
    // Genre 1 has a second way to become active, through MatieresSelectionnees. The add entry
    // copies both flags, and the remove entry starts from them.
    regle("CmdExtraireCoursDeSelection", !c.GrilleAbsenceClasse && W == GroupeTravail::VOK && (R || g == 1 || g == 4),
          c.GenreAvecSelection || (g == 1 && c.MatieresSelectionnees));
    etats.V("CmdAjouterCoursDeSelection", etats.V("CmdExtraireCoursDeSelection"));
    etats.E("CmdAjouterCoursDeSelection", etats.E("CmdExtraireCoursDeSelection"));
    const bool services = W == GroupeTravail::SERV;
    // Removal reaches further than extraction: in SERV it is also offered on the DISCIPLINE and
    // CLA tabs, where the extraction entry has V at false because it requires VOK.
    etats.V("CmdEnleverCoursDeSelection", etats.V("CmdExtraireCoursDeSelection") ||
                                              (services && (c.IdOnglet == "DISCIPLINE" || c.IdOnglet == "CLA")));
    etats.E("CmdEnleverCoursDeSelection",
            etats.E("CmdExtraireCoursDeSelection") || (services && c.CoursOuServicesSelectionnes));
    etats.V("CmdExtraireRessourcesDeSelection", g == 7);
    etats.E("CmdExtraireRessourcesDeSelection", (g == 7 || services) && c.CoursOuServicesSelectionnes);

    const bool cours = g == 7;
    for (const char* nom : {"Nommerlextraction1", "Choisirlextraction1", "Ajouterlextraction1", "Enleverlextraction1"})
        etats.V(nom, cours);
    for (const char* nom : {"CmdExtraireCoursAsynchrones", "CmdExtraireCoursComplexes", "CmdExtraireCoursCoEnseignement",
                            "CmdExtraireCoursMauvaisePlace", "CmdExtraireCoursAvecProblemeSalle"})
        regle(nom, cours, true);
    regle("CmdCrsProblemeSite", cours && c.RessourceSite, true);
    regle("CmdExtraireCoursNonConstantsSurAnnee", cours && c.Calendriers, true);
    etats.V("CmdExtraireCoursDesServices", services && g != 2);
    etats.E("CmdExtraireCoursDesServices", services && c.CoursOuServicesSelectionnes);
    regle("ExtraireLesCoursSoumisAUneRecreation1", cours, c.Interclasses);
    // The problem courses: not in consultation.
    etats.V("CmdChoisirCrsDepositionner", N && cours);
    for (const char* nom : {"CmdExtraireCoursNonPlacables", "CmdExtraireCoursMalImprimables", "CmdExtraireCoursNonExportables"})
        regle(nom, N && cours, true);
    regle("CmdExtraireCoursMEFsNonConformes", N && cours, c.ExisteMEF);
    // With MEFGestion the text receives the name of the management software as its argument;
    // otherwise a fixed text is used.
    etats.Libelle("CmdExtraireCoursMEFsNonConformes",
                  c.MEFGestion ? TraduireCleFormat("FicMenusExtraireCoursMEFsNonConformesGEP", {c.NomLogicielGestion})
                               : TexteVerrou("FicMenusExtraireCoursMEFsNonConformesVok"));
    // V and E are false on every display, though the entry still receives its caption from the
    // table further down.
    regle("CmdExtraireCoursNonExportablesProeco", false, true);
    etats.V("CmdExtraireCoursNonExportablesVersSTS", N && cours && c.GestionLogiciel == 2);
    regle("CmdExtraireRencontresDeSelection", c.OngletProfesseursRencontres || c.OngletParentsEleves,
          c.GenreAvecSelection);
    for (const char* nom : {"CmdAjouterRencontresDeSelection", "CmdEnleverRencontresDeSelection"}) {
        etats.V(nom, etats.V("CmdExtraireRencontresDeSelection"));
        etats.E(nom, etats.E("CmdExtraireRencontresDeSelection"));
    }

    // The families, named by the base.
    if (cours)
        for (size_t i = 0; i < c.NomsFamilles.size(); ++i) {
            // Entries and keys are numbered from 1 while the vector starts at 0: index 0 fills
            // "CmdNommerFamille1" and its three companions.
            const std::string numero = std::to_string(i + 1);
            // The first four families and the following ones use different key prefixes and
            // separators. Index 3 reads "FicMenusMenuFamille4" and joins the name with " : ",
            // index 4 reads "FicMenusFamille5" and joins it with a space.
            const std::string libelle = i < 4 ? TexteVerrou("FicMenusMenuFamille" + numero) + " : " + c.NomsFamilles[i]
                                              : TexteVerrou("FicMenusFamille" + numero) + " " + c.NomsFamilles[i];
            for (const char* racine : {"CmdNommerFamille", "CmdChoisirFamille", "CmdAjouterFamille", "CmdEnleverFamille"})
                etats.Libelle(racine + numero, libelle);
        }

    // These extractions always work on the whole year, which their caption says when a period is displayed.
    const std::string annee = c.SemainesAnnee ? std::string() : " " + TexteVerrou("FicMenusMenuAnneeComplete");
    const std::pair<const char*, const char*> problemes[] = {
        {"CmdExtraireCoursNonPlacables", "FicMenusMenuExtraireCoursNonPlacables"},
        {"CmdExtraireCoursNonExportables", "FicMenusMenuExtraireCoursNonExportables"},
        {"CmdExtraireCoursNonExportablesProeco", "FicMenusMenuExtraireCoursNonExportablesProeco"},
        {"CmdExtraireCoursMalImprimables", "FicMenusMenuExtraireCoursMalImprimables"},
    };
    for (const auto& [nom, cle] : problemes)
        etats.Libelle(nom, TexteVerrou(cle) + annee);
    // Kept out of the table because this caption does not take the whole-year suffix.
    etats.Libelle("CmdExtraireCoursNonExportablesVersSTS", TexteVerrou("FicMenusMenuExtraireCoursNonExportablesVersSTS"));
}
