/*
 * Turns the menu snapshot into the states of the Edit menu: which items show, which are enabled,
 * and their captions and shortcuts. ReglesEdition runs five groups of rules one after the other,
 * and ReglesMenuEdition then settles the menu itself with the captions that depend on the tab.
 * They share one TEtatsDesMenus, which is also their working memory: a rule often reads back the
 * flag that an earlier rule wrote. A flag read before it is written answers as the previous pass
 * left it, so moving a rule can change its result without any error.
 */
#include "shell/EtatMenus.h"

#include "framework/base/Dictionnaire.h"

#include <initializer_list>
#include <string>
#include <utility>

// The Edit menu: its items of meetings, sessions, councils and resources, and the menu as a whole.

namespace {

// Tests a workgroup or genre number against a short list written at the call. The genre is a byte
// in the snapshot and is widened to int32_t by the callers, so both kinds of number go through the
// same test; an empty list answers false.
bool Parmi(int32_t valeur, std::initializer_list<int32_t> valeurs)
{
    for (int32_t v : valeurs)
        if (v == valeur)
            return true;
    return false;
}

// The first character of a text (one UTF-8 sequence).
std::string PremierCaractere(const std::string& texte)
{
    if (texte.empty())
        return {};
    // The byte is taken as unsigned because char may be signed: 0xC3 would then be negative, pass
    // the test below 0x80 and cut an accented letter in half.
    const auto octet = static_cast<unsigned char>(texte[0]);
    // The lead byte gives the length of the sequence, tested from the longest down. "É" starts
    // with 0xC3, which is below 0xE0, so 2 bytes are kept; a lead byte of 0xE2 keeps 3; a plain
    // "T" keeps 1. The substr below stops at the end of a text that is too short.
    const size_t longueur = octet < 0x80 ? 1 : octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : 2;
    return texte.substr(0, longueur);
}

// States of the meeting, session and council items. The usual pattern is to write the visibility,
// then read it back as the first term of the enabled flag, so that a hidden item is not left
// enabled. Parents of sub-menus get their enabled flag after their children, from the children's
// flags.
void ReglesRencontresEtConseils(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t W = c.Groupe;
    // Sessions are counted under a different genre in each workgroup, 10 for councils and 11 for
    // meetings. The workgroup is tested with the count: in RENC with Sel(10) = 2 and Sel(11) = 0
    // the answer is false, and in the other workgroups it is false whatever the counts.
    const bool sessions = (W == GroupeTravail::CONS && c.Sel(10) > 0) || (W == GroupeTravail::RENC && c.Sel(11) > 0);

    etats.V("CmdModifierSalleProfRencontre", c.OngletProfesseursRencontres);
    etats.E("CmdModifierSalleProfRencontre", etats.V("CmdModifierSalleProfRencontre") && c.Sel(2) > 0);
    etats.V("TitreRencontreEditer", c.OngletProfesseursRencontres || c.OngletParentsEleves);
    etats.E("TitreRencontreEditer", etats.V("TitreRencontreEditer"));
    etats.V("CmdMAJRencontreSession", W == GroupeTravail::RENC);
    etats.E("CmdMAJRencontreSession", etats.V("CmdMAJRencontreSession") && sessions);
    etats.V("CmdAjoutClasseRencontre", c.OngletSessionsRencontres);
    etats.E("CmdAjoutClasseRencontre", etats.V("CmdAjoutClasseRencontre") && sessions);
    etats.V("CmdCreerNouvelleRencontre", (c.OngletProfesseursRencontres || c.OngletParentsEleves) &&
                                             (c.IdAffichage == "DESI" || c.IdAffichage == "COURS" ||
                                              c.IdAffichage == "VOK"));
    etats.E("CmdCreerNouvelleRencontre", etats.V("CmdCreerNouvelleRencontre") && c.GenreAvecSelection);

    // Built from two flags written just above, so those two items must be decided first; otherwise
    // the previous pass's tab would still weigh here.
    const bool supprimerVisible =
        etats.V("CmdAjoutClasseRencontre") || etats.V("CmdCreerNouvelleRencontre") || c.OngletRencontres;
    etats.V("CmdSupprimerSelectionPourRencontre", supprimerVisible);
    // This term can only be true while the command shows, since CmdAjoutClasseRencontre is visible
    // on that same tab. The else branch below therefore writes false; it still has to write,
    // because an enabled flag left out would keep its old value and CmdModifierRencontre reads it
    // further down.
    const bool sessionsDeRencontres = c.OngletSessionsRencontres && sessions;
    // While the command shows, one source of selection is enough. On the meetings tab the count
    // Sel(12) is not trusted in the "PLANNING" display: with Sel(12) = 3 there, the command still
    // needs RencontresContexte or a selected row in one of the two lists.
    if (supprimerVisible)
        etats.E("CmdSupprimerSelectionPourRencontre",
                c.LigneDesideratasRencontres || c.LigneListeRencontres || (c.GrilleRencontres && c.RencontresContexte) ||
                    (c.OngletRencontres &&
                     (c.RencontresContexte || (c.IdAffichage != "PLANNING" && c.Sel(12) > 0))) ||
                    sessionsDeRencontres);
    else
        etats.E("CmdSupprimerSelectionPourRencontre", sessionsDeRencontres);

    etats.V("CmdSelectionnerRencontres", etats.V("CmdCreerNouvelleRencontre") || c.OngletRencontres);
    etats.E("CmdSelectionnerRencontres", etats.V("CmdSelectionnerRencontres"));
    // Modifying needs the same selection as deleting, so its enabled flag reuses that of
    // CmdSupprimerSelectionPourRencontre instead of repeating the conditions. A change to the
    // deletion rule changes this command too, with the subject, duration and priority commands
    // that copy it.
    etats.V("CmdModifierRencontre", etats.V("CmdSelectionnerRencontres") && !c.OngletParentsEleves);
    etats.E("CmdModifierRencontre",
            etats.V("CmdModifierRencontre") && etats.E("CmdSupprimerSelectionPourRencontre"));
    for (const char* nom : {"CmdModifierMatiereRencontre", "CmdModifierDureeRencontre"}) {
        etats.V(nom, etats.V("CmdModifierRencontre"));
        etats.E(nom, etats.E("CmdModifierRencontre"));
    }
    etats.V("CmdModifierPrioriteRencontre", etats.V("CmdModifierRencontre") && c.OngletRencontres);
    etats.E("CmdModifierPrioriteRencontre", etats.E("CmdModifierRencontre"));

    etats.V("TitreSessionEditer", W == GroupeTravail::CONS);
    etats.V("TitreConseilEditer", c.EstOnglet("CONS", "CONS") &&
                                      (c.IdAffichage == "LISTE" || c.IdAffichage == "INDISPO" ||
                                       c.IdAffichage == "PLANNING"));
    etats.V("TitreParticipantEditer", W == GroupeTravail::CONS && c.AutresParticipants);
    etats.V("CmdSupprimerLesParticipants", N && W == GroupeTravail::CONS && c.AutresParticipants && c.Liste16);
    etats.E("CmdSupprimerLesParticipants", etats.V("CmdSupprimerLesParticipants") && c.SelectionListe16);
    // Only the enabled flag is decided here; the visibility of this item is not touched and keeps
    // what it has.
    etats.E("CmdRessourcesConvoquees", N && W == GroupeTravail::CONS);

    etats.V("CmdModifierConseilsSelectionnes",
            N && W == GroupeTravail::CONS && (c.CoursGenantSession || c.IndispoConseil || c.PlanningConseil));
    // The three children take their visibility from the parent, which is why it is written first.
    // The parent's own enabled flag waits until after the loop.
    for (const char* nom : {"CmdModifierDuree2", "CmdModifierDateCloture", "CmdModifierCouleur"}) {
        etats.V(nom, etats.V("CmdModifierConseilsSelectionnes"));
        etats.E(nom, etats.V(nom) && c.ConseilsSelectionnes);
    }
    // The parent is enabled as soon as one child is. In the council planning with no council
    // selected, the parent and its children show but are disabled.
    etats.E("CmdModifierConseilsSelectionnes",
            etats.E("CmdModifierDuree2") || etats.E("CmdModifierDateCloture") || etats.E("CmdModifierCouleur"));

    etats.V("CmdModifierSessionSelectionnee",
            N && ((W == GroupeTravail::CONS &&
                   (c.CoursGenantSession || c.IndispoConseil || c.IndispoProf || c.PlanningConseil)) ||
                  c.OngletSessionsRencontres));
    // The children are visible in normal mode whatever the workgroup, since the parent's
    // visibility decides whether they can be reached. What varies for them is the enabled flag,
    // which needs a selected session.
    for (const char* nom : {"CmdModifierDebutSession", "CmdModifierDureeSession"}) {
        etats.V(nom, N);
        etats.E(nom, etats.V(nom) && sessions);
    }
    etats.Libelle("CmdModifierDureeSession",
                  TraduireCle(W == GroupeTravail::CONS ? "FicMenusMenuModifierDuree" : "FicMenusMenuModifierDureeSession"));
    etats.V("CmdModifierDureeRencontres", N && c.OngletSessionsRencontres);
    etats.E("CmdModifierDureeRencontres", etats.V("CmdModifierDureeRencontres"));
    etats.V("CmdModifierPeriodeSession", N);
    // On the meeting sessions tab a base with 0 or 1 period leaves nothing to choose, so the
    // command is disabled there. For councils the number of periods is not looked at.
    etats.E("CmdModifierPeriodeSession", etats.V("CmdModifierPeriodeSession") && sessions &&
                                             !(c.OngletSessionsRencontres && c.NombrePeriodes <= 1));
    etats.V("CmdModifierNbMaxConseils", N && !c.OngletSessionsRencontres);
    etats.E("CmdModifierNbMaxConseils", etats.V("CmdModifierNbMaxConseils") && sessions);
    etats.E("CmdModifierSessionSelectionnee",
            etats.E("CmdModifierDebutSession") || etats.E("CmdModifierDureeSession") ||
                etats.E("CmdModifierPeriodeSession") || etats.E("CmdModifierNbMaxConseils"));

    // The "CNASS" display is the one exception on this tab. Duplicating a session copies both
    // flags below, so it follows any change made to this rule.
    etats.V("CmdAjouterConseil", N && c.EstOnglet("CONS", "CONS") && c.IdAffichage != "CNASS");
    etats.E("CmdAjouterConseil", etats.V("CmdAjouterConseil") && sessions);
    etats.V("CmdDupliquerSession", etats.V("CmdAjouterConseil"));
    etats.E("CmdDupliquerSession", etats.E("CmdAjouterConseil"));
}

// R: the genre has a timetable of its own (teachers, classes, groups, rooms).
bool R(const TContexteMiseAJourMenus& c)
{
    return c.GenreAvecEmploi;
}

// The children of "Modifier les ressources sélectionnées", and the item itself.
void ReglesModificationRessources(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t W = c.Groupe;
    const int32_t g = c.Genre;
    const bool selection = c.GenreAvecSelection;
    // Exactly one element of the current genre is selected. Genre 0 is refused even if the count
    // at index 0 happens to be 1, and Sel answers 0 for a genre past the end of the counts.
    const bool unSeul = g != 0 && c.Sel(static_cast<uint8_t>(g)) == 1;
    // In this display the genre stays 1 while the list to select from holds classes, so rules
    // meant for subjects exclude it by hand.
    const bool poids = c.EstAffichage("VOK", "MAT", "POIDS");
    const bool classesPrev = c.EstOnglet("PREV", "CLASSEPREV");
    const bool donnees = W == GroupeTravail::VOK;
    // V, then E as own-V and the condition.
    const auto regle = [&etats](const char* nom, bool visible, bool condition) {
        // This helper adds the visibility to the condition, so the conditions below need not
        // repeat it. The helpers of the same name in ReglesCours and ReglesRessourcesDesCours do
        // not: a call moved from one function to another must be adapted.
        etats.V(nom, visible);
        etats.E(nom, visible && condition);
    };

    const bool salles = N && R(c) && c.EstOnglet("VOK", "SALLE");
    regle("CmdModifierNombreSalle", salles, c.SalleValeur);
    regle("CmdModifierCapaciteSalle", salles, c.Sel(6) > 0);
    regle("CmdModifierSiteSalle", N && R(c) && g == 6 && c.RessourceSite, c.Sel(6) > 0);
    regle("CmdAffecterRenseignement", N && donnees && Parmi(g, {2, 3, 6}), selection);
    // Genre 17 passes by itself, without a tab or workgroup. Teachers need one of the three
    // teacher tabs and are refused in ABS.
    regle("CmdAffecterCivilite",
          N && ((R(c) && (c.EstOnglet("VOK", "PROF") || c.EstOnglet("PREV", "PROF") || c.EstOnglet("SERV", "PROF")) &&
                 W != GroupeTravail::ABS) ||
                g == 17),
          selection);
    regle("CmdAffecterFamille",
          N && Parmi(g, {1, 2, 4}) && !poids && W != GroupeTravail::SERV && W != GroupeTravail::ABS, selection);
    regle("CmdAffecterAbreviation", N && g == 2 && (W == GroupeTravail::PREV || donnees), unSeul);
    const bool prevPrepVok = Parmi(W, {GroupeTravail::PREV, GroupeTravail::PREP, GroupeTravail::VOK});
    // The forecast class tab is outside the test of normal mode, so the command also shows there
    // in consultation. For classes and groups a selection is not enough: genre 3 needs
    // ClasseGenre2 and genre 5 needs GroupeGenre1, that is at least one selected element of the
    // right kind.
    regle("CmdAffecterNiveau", (N && Parmi(g, {3, 5, 8}) && prevPrepVok) || classesPrev,
          c.MEFSelectionnes || (g == 3 && c.ClasseGenre2) || (g == 5 && c.GroupeGenre1) ||
              (classesPrev && c.ClassesPrevSelectionnees));
    // Close to the rule of the level but not the same: here the forecast class tab needs normal
    // mode, the tab "CLA" of PREV is excluded, and with genre 3 any selected class will do,
    // whatever its kind.
    regle("CmdAffecterEffectif",
          N && (Parmi(g, {3, 5, 8}) || classesPrev) && prevPrepVok && !c.EstOnglet("PREV", "CLA"),
          c.MEFSelectionnes || (g == 3 && selection) || (g == 5 && c.GroupeGenre1) ||
              (classesPrev && c.ClassesPrevSelectionnees));
    regle("CmdModifierEffectifParClasseMEF", N && g == 8 && W == GroupeTravail::PREV, c.MEFSelectionnes);
    regle("CmdModifierStatutRemplacant", N && W == GroupeTravail::ABS && g == 2, selection);
    regle("CmdSupprimerAbsenceProfesseur", N && W == GroupeTravail::ABS && g == 2 && c.GrilleAbsences, selection);
    for (const char* nom : {"CmdModifierStatut", "CmdAffecterApportSelection", "CmdAffecterAHE", "CmdAffecterHD"})
        regle(nom, N && Parmi(W, {GroupeTravail::PREV, GroupeTravail::VOK, GroupeTravail::SERV}) && g == 2, selection);
    for (const char* nom : {"CmdModifierCodeGrade", "CmdModifierDateGrade", "CmdModifierEchelonGrade",
                            "CmdModifierModaliteAffectation", "CmdModifierDateAffectation", "CmdModifierModaliteService",
                            "CmdModifierDateInspection", "CmdModifierFonction", "CmdModifierNatureSupport",
                            "CmdModifierSupport"})
        regle(nom, N && W == GroupeTravail::SERV && g == 2, selection);
    // The date follows the grade step in both flags, so these two lines must stay after the loop
    // that sets CmdModifierEchelonGrade.
    etats.V("CmdModifierDateEchelon", etats.V("CmdModifierEchelonGrade"));
    etats.E("CmdModifierDateEchelon", etats.E("CmdModifierEchelonGrade"));
    regle("CmdAffecterProfPrincipal", N && donnees && g == 3, unSeul && c.ClasseGenre2);
    regle("CmdAffecterUneDiscipline", N && ((g == 1 && W == GroupeTravail::PREV) || (g == 2 && W != GroupeTravail::ABS)),
          selection);
    regle("CmdAffecterPoidsPedagogique", N && g == 1 && c.PoidsMatieres, c.MatieresSelectionnees);
    regle("CmdAffecterHSMax", N && donnees && g == 2 && c.AfficherOngletRepartition, selection);
    // Teachers need only a selection, while classes need one of kind ClasseGenre2 among those
    // selected. With g = 3 and nothing but other kinds selected, both commands show but are
    // disabled.
    for (const char* nom : {"CmdAffecterMaxHeures", "CmdAffecterJoursEcourtesGarantis"})
        regle(nom, N && donnees && (g == 2 || g == 3), selection && (g == 2 || c.ClasseGenre2));
    regle("CmdAffecterEtablissement", N && donnees && g == 3 && c.Etablissements2(), selection && c.ClasseGenre2);
    for (const char* nom : {"CmdGarantirJoursLibres", "CmdMaximumDemiJTravail", "CmdDemiJournee"})
        regle(nom, N && donnees && g == 2, selection);
    regle("CmdAffecterPPClasses", N && donnees && g == 2, selection && unSeul);
    etats.V("CmdAffecterMEF", N && prevPrepVok && (g == 3 || classesPrev));
    // Written without the helper because there are two ways in: classes of the current genre,
    // which need the item visible and a selection of the right kind, or selected forecast classes,
    // which have their own selection flag.
    etats.E("CmdAffecterMEF", (etats.V("CmdAffecterMEF") && selection && c.ClasseGenre2) ||
                                  (classesPrev && c.ClassesPrevSelectionnees));
    for (const char* nom : {"CmdModifierClasse", "CmdModifierRegime", "CmdModifierRegimeSortie"})
        regle(nom, N && g == 4, selection);
    regle("CmdModifierMatierePref", N && (W == GroupeTravail::PREV || donnees) && g == 2, selection);
    // The split of the classes' calendars.
    regle("CmdModifiercalendrierClasses",
          N && (W == GroupeTravail::PREP || donnees) && g == 3 && c.PlusieursCalendriers,
          c.ClasseGenre2 && c.SemainesCalendrierRang0);

    // The item is enabled with any of its children; the colour and the students by subject group are read
    // before this pass sets them, as they stood.
    bool unEnfant = false;
    // Only the names in this list can enable the parent. A command added to the rules above shows
    // its own state, but has no effect on CmdModifierRessourcesSelectionnees until its name is put
    // here.
    for (const char* nom :
         {"CmdAffecterCouleur", "CmdAffecterMEF", "CmdModifierNombreSalle", "CmdModifierCapaciteSalle",
          "CmdModifierSiteSalle", "CmdAffecterRenseignement", "CmdAffecterCivilite", "CmdAffecterFamille",
          "CmdAffecterNiveau", "CmdAffecterEffectif", "CmdModifierStatutRemplacant", "CmdAffecterApportSelection",
          "CmdAffecterUneDiscipline", "CmdAffecterHSMax", "CmdAffecterMaxHeures", "CmdAffecterJoursEcourtesGarantis",
          "CmdGarantirJoursLibres", "CmdAffecterAbreviation", "CmdMaximumDemiJTravail", "CmdModifierClasse",
          "CmdModifierRegime", "CmdModifierRegimeSortie", "CmdModifiercalendrierClasses",
          "CmdModifierElevesParGroupeMatiere", "CmdModifierEffectifParClasseMEF", "CmdModifierMatierePref"})
        unEnfant = unEnfant || etats.E(nom);
    etats.V("CmdAffecterCouleur", N && ((g == 1 && !poids) || W == GroupeTravail::CONS));
    // In the councils workgroup the selected councils decide, even if the genre is 1; the subjects
    // count only in the other workgroups. The two halves are exclusive, so a leftover subject
    // selection cannot enable the colour for councils.
    etats.E("CmdAffecterCouleur", N && ((g == 1 && c.MatieresSelectionnees && W != GroupeTravail::CONS) ||
                                        (W == GroupeTravail::CONS && c.ConseilsSelectionnes)));
    regle("CmdModifierElevesParGroupeMatiere", N && g == 1 && W == GroupeTravail::PREV, c.MatieresSelectionnees);

    // Visibility of the parent, worked out apart from its children: the genre must have a caption
    // below or the forecast class tab must show, and several displays that have their own commands
    // rule it out.
    const bool modifier = N && (Parmi(g, {1, 2, 3, 4, 5, 6, 8, 17}) || classesPrev) && !c.Assure &&
                          !c.RepartitionProfesseurs && !(W == GroupeTravail::ABS && g == 3) &&
                          W != GroupeTravail::RENC && !c.AlignementClasse;
    etats.V("CmdModifierRessourcesSelectionnees", modifier);
    etats.E("CmdModifierRessourcesSelectionnees", unEnfant);
    // A null key means that the genre has no caption of its own. Genre 7, for example, ends in the
    // default case, and the test after the switch then leaves the caption as it was.
    const char* cle = nullptr;
    if (g == 8)
        cle = "WinMenusModifierRessourceMEF";
    else if (classesPrev)
        cle = "WinMenusModifierRessourceClassePrev";
    else
        switch (g) {
        case 1:
            cle = "WinMenusModifierRessourceMatieres";
            break;
        case 2:
            cle = "WinMenusModifierRessourceProfesseurs";
            break;
        case 3:
            cle = "WinMenusModifierRessourceClasses";
            break;
        case 4:
            cle = "WinMenusModifierRessourceEleves";
            break;
        case 5:
            cle = "WinMenusModifierRessourceGroupes";
            break;
        case 6:
            cle = "WinMenusModifierRessourceSalles";
            break;
        case 17:
            cle = "WinMenusModifierRessourcesResponsables";
            break;
        default:
            break;
        }
    if (cle != nullptr)
        etats.Libelle("CmdModifierRessourcesSelectionnees", TraduireCle(cle));
}

// States of the items acting on the resources listed: headings, deleting, selecting all,
// customising columns, the repartition's doubles, links of parts and groups. It ends with the
// sub-menu that modifies the selected resources, kept in a function of its own for its length.
void ReglesRessources(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t W = c.Groupe;
    const int32_t g = c.Genre;
    const bool poids = c.EstAffichage("VOK", "MAT", "POIDS");
    const bool classesPrev = c.EstOnglet("PREV", "CLASSEPREV");

    const bool titre = N && (R(c) || g == 1 || g == 4 || c.RepartitionProfesseurs || g == 8 || classesPrev) &&
                       W != GroupeTravail::CONS && !c.AlignementClasse;
    etats.V("TitreRessourcesEditer", titre);
    if (titre) {
        // The tests go from the particular to the general. Genres 1, 8 and 4, the teachers of
        // meetings and the forecast classes are settled by the genre or the tab; what remains
        // relies on the resource type of the planning.
        const char* cle = nullptr;
        if (g == 1)
            cle = poids ? "WinMenusTitreClassesEditer" : "WinMenusTitreMatieresEditer";
        else if (g == 8)
            cle = "WinMenusTitreMEFEditer";
        else if (g == 2 && c.OngletProfesseursRencontres)
            cle = "WinMenusTitreProfesseursEditer";
        else if (g == 4)
            cle = c.OngletParentsEleves ? "WinMenusTitreParentsElevesEditer" : "WinMenusTitreElevesEditer";
        else if (classesPrev)
            cle = "WinMenusTitreClassesPrevEditer";
        else
            switch (c.TypeRessourcePlanning) {
            // These are resource types, numbered differently from genres: teachers are type 0 but
            // genre 2, groups type 1 but genre 5, classes type 2 but genre 3, rooms type 4 but
            // genre 6. A type outside these four keeps the caption already there.
            case 0:
                cle = "WinMenusTitreProfesseursEditer";
                break;
            case 1:
                cle = "WinMenusTitreGroupesEditer";
                break;
            case 2:
                cle = "WinMenusTitreClassesEditer";
                break;
            case 4:
                cle = "WinMenusTitreSallesEditer";
                break;
            default:
                break;
            }
        if (cle != nullptr)
            etats.Libelle("TitreRessourcesEditer", TraduireCle(cle));
    }
    // The subject weights display has two headings: the first then reads as classes and this
    // second one as subjects. Elsewhere the second is hidden, though its caption is still written.
    etats.V("TitreRessourcesEditer2", poids);
    etats.Libelle("TitreRessourcesEditer2", TraduireCle("WinMenusTitreMatieresEditer"));
    etats.V("CmdReinitialiserContraintesMatieres", c.EstAffichage("VOK", "MAT", "CONT"));
    etats.V("CmdGrilleStandard", N && (c.EstOnglet("VOK", "CLA") ||
                                       (c.EstOnglet("VOK", "PROF") && !c.EstAffichage("VOK", "PROF", "POLE") &&
                                        !c.EstAffichage("VOK", "PROF", "ETATDEBUTCOURS"))));

    // Deleting the selection.
    bool supprimer = N && !c.EstOnglet("VOK", "REPAR") && W != GroupeTravail::ABS && W != GroupeTravail::RENC &&
                     !c.AlignementClasse;
    // Second step: the command is withdrawn when the context has nothing it can delete. Genre 7
    // without a timetable genre, outside councils and the forecast class tab, hides it; genre 1
    // keeps it except in the subject weights display.
    if (!R(c) && (g != 1 || poids) && g != 4 && g != 17 && g != 8 && W != GroupeTravail::CONS && !classesPrev)
        supprimer = false;
    etats.V("CmdSupprimerSelection", supprimer);
    // The enabled flag is worked out from the selections alone and does not read the visibility
    // set above. Each term pairs a context with its own selection flag, and forecast classes again
    // stand outside the test of normal mode.
    etats.E("CmdSupprimerSelection",
            (N && ((g == 7 && c.CoursSelectionnes) ||
                   ((R(c) || g == 4 || g == 17) && c.GenreAvecSelection) || (g == 1 && c.MatieresSelectionnees) ||
                   (W == GroupeTravail::CONS && c.SessionConseil) || (c.Planning && c.SelectionPlacee) ||
                   (g == 8 && c.MEFSelectionnes))) ||
                (classesPrev && c.ClassesPrevSelectionnees));

    // Selecting every row of the list.
    const bool toutVisible = N && (W != GroupeTravail::ABS || R(c) || c.RepartitionProfesseurs) && !c.PlanningCours &&
                             g != 7 && !((W == GroupeTravail::PREV || W == GroupeTravail::PREP) && g == 3) &&
                             !c.BilanSession && !c.IndispoProf && !c.OngletSessionsRencontres &&
                             !c.OngletRencontres && !c.AlignementClasse;
    etats.V("CmdToutSelectionner", toutVisible);
    // When the command is hidden its enabled flag is not written at all, so it keeps the value of
    // an earlier pass.
    if (toutVisible) {
        bool tout = false;
        // One of the subjects counted is left out of the comparison. With NombreMatieres = 10,
        // selecting 8 gives 9 < 10 and the command is offered; selecting 9 gives 10 < 10, which is
        // false, and the terms of the else branch decide.
        if (g == 1 && !poids && uint32_t(c.Sel(1)) + 1 < c.NombreMatieres) {
            tout = true;
        } else {
            const bool absencesRessource =
                W == GroupeTravail::ABS && (c.IdOnglet == "PROF" || c.IdOnglet == "CLA");
            // Number of resources not counted as selectable in the absence displays: 2 for type 0,
            // 1 for the others. With 12 resources of type 0, the absence term below is false once
            // 10 are selected.
            const uint32_t retires = c.TypeRessourcePlanning == 0 ? 2 : 1;
            const bool conseils = W == GroupeTravail::CONS &&
                                  (c.IdAffichage == "LISTE" || c.IdAffichage == "INDISPO" || c.IdAffichage == "PLANNING") &&
                                  c.Liste13;
            // Each term asks whether something is left to select in one kind of list. The counts
            // are compared as int64_t because an unsigned 1 - 2 would wrap to a huge number
            // instead of giving -1. Genre 8 and the forecast classes are enabled without checking
            // what is left.
            tout = (poids && g == 1 && c.NonSelectionnesPoidsMatieres) ||
                   ((R(c) || g == 4 || g == 17) && !c.ToutEstSelectionne) ||
                   (absencesRessource &&
                    int64_t(c.Sel(static_cast<uint8_t>(g))) != int64_t(c.NombreRessourcesPlanning) - retires) ||
                   (c.RepartitionProfesseurs && c.NonSelectionnesRepartition) ||
                   (c.RepartitionEquipe && c.NonSelectionnesListeGenre) || (conseils && c.NonSelectionnesListe13) ||
                   (c.EstAffichage("CONS", "PART", "LISTE") && c.Liste16 && c.NonSelectionnesListe16) || g == 8 ||
                   classesPrev;
        }
        etats.E("CmdToutSelectionner", tout);
    }

    // Customising the list's columns.
    const bool personnaliser = (R(c) || (g == 1 && !poids) || g == 4 || g == 7 || g == 8) &&
                               W != GroupeTravail::ABS && W != GroupeTravail::CONS && W != GroupeTravail::RENC &&
                               !c.EstOnglet("VOK", "REPAR") &&
                               !(g == 3 && (W == GroupeTravail::PREV || W == GroupeTravail::PREP)) && !c.PlanningCours &&
                               !c.AlignementClasse;
    etats.V("CmdPersonnalisationDesListes", personnaliser);
    if (personnaliser) {
        // The course caption is the starting value and stays for genre 7, which no test below
        // matches unless the genre has a timetable. It also stays for a resource type outside the
        // four cases, so the caption is written whenever the item shows.
        const char* cle = "WinMenusPersonnaliserListeCours";
        if (g == 1)
            cle = "WinMenusPersonnaliserListeMatieres";
        else if (g == 8)
            cle = "WinMenusPersonnaliserListeMEF";
        else if (g == 4)
            cle = "WinMenusPersonnaliserListeEleve";
        else if (R(c))
            switch (c.TypeRessourcePlanning) {
            case 0:
                cle = "WinMenusPersonnaliserListeProfesseurs";
                break;
            case 1:
                cle = "WinMenusPersonnaliserListeGroupes";
                break;
            case 2:
                cle = "WinMenusPersonnaliserListeClasses";
                break;
            case 4:
                cle = "WinMenusPersonnaliserListeSalles";
                break;
            default:
                break;
            }
        etats.Libelle("CmdPersonnalisationDesListes", TraduireCle(cle));
    }

    // Both flags are written as false rather than left out: an item absent from the states would
    // keep whatever it had before.
    etats.V("CmdModifierStatutRemplacant2", false);
    etats.E("CmdModifierStatutRemplacant2", false);
    for (const char* nom : {"CmdAffecterUneDiscipline2", "CmdAffecterHSMax2"}) {
        etats.V(nom, N && c.RepartitionProfesseurs);
        etats.E(nom, etats.V(nom) && c.SelectionRepartitionProfesseurs);
    }

    // The links of the parts of classes, the filling of groups.
    etats.V("CmdRetablirLiensParDefaut", N && W == GroupeTravail::VOK && g == 3);
    etats.E("CmdRetablirLiensParDefaut", etats.V("CmdRetablirLiensParDefaut") && c.ClasseAvecParties);
    // One command with two meanings, told apart by its caption: with optional links in the base it
    // offers to remove them, without them it offers to restore the default ones. The item and its
    // conditions do not change.
    etats.Libelle("CmdRetablirLiensParDefaut", TraduireCle(c.LiensFacultatifs ? "WinMenusSupprimerLiensFacultatifs"
                                                                              : "WinMenusRetablirLiensParDefaut"));
    etats.V("CmdSupprimerElevesDesParties", N && W == GroupeTravail::VOK && g == 3 && c.LiensFacultatifs);
    etats.E("CmdSupprimerElevesDesParties", c.ClasseAvecParties);
    etats.Libelle("CmdSupprimerElevesDesParties", TraduireCle("WinMenusSupprimerElevesDesParties"));
    etats.V("CmdRemplirGroupes", N && W == GroupeTravail::VOK && g == 5 && c.LiensFacultatifs);
    etats.E("CmdRemplirGroupes", etats.V("CmdRemplirGroupes") && c.GroupeGenre1);

    ReglesModificationRessources(c, etats);
}

// The teaching assignments of the repartition by teacher.
void ReglesEnseignements(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool RP = c.ModeNormal && c.RepartitionProfesseurs;
    // A button missing from the map counts as disabled. The snapshot is const, so the lookup uses
    // find and not the index operator, which would have to insert an entry.
    const auto bouton = [&c](const char* nom) {
        const auto trouve = c.BoutonsRepartition.find(nom);
        return trouve != c.BoutonsRepartition.end() && trouve->second;
    };
    etats.V("CmdModifierProfesseurSouhaite", RP);
    etats.E("CmdModifierProfesseurSouhaite", RP && c.SelectionRegroupement);
    // These three need the same selected grouping as the wished teacher, so they copy its enabled
    // flag and must come after it.
    for (const char* nom : {"CmdModifierProfesseurPropose", "CmdVerouillerProfs", "CmdAffecterDisciplineRepart"}) {
        etats.V(nom, RP);
        etats.E(nom, etats.E("CmdModifierProfesseurSouhaite"));
    }
    for (const char* nom : {"CmdMettreLesProfesseursDesCoursDansSouhaites", "CmdEnleverLesProfesseursSouhaites"}) {
        etats.V(nom, RP);
        etats.E(nom, RP);
    }
    // Each menu command is paired with the button of the repartition form that does the same work.
    // The enabled flag comes from the button's recorded state, so the conditions are kept in one
    // place and the menu agrees with the form.
    const std::pair<const char*, const char*> boutons[] = {
        {"CmdRegrouperPourUnProf", "BtnRegrouperPour1Prof"},
        {"CmdRepartirSurPlusieursProfs", "BtnRepartirSurPlusieursProfs"},
        {"CmdEnleverDuRegroupement", "BtnEnleverduregroupement"},
        {"CmdLancerSimulationRepartition", "BtnLancerAffectation"},
        {"CmdAffecterProfsProposesAuxCours", "BtnValiderAffectation"}};
    for (const auto& [nom, nomBouton] : boutons) {
        etats.V(nom, RP);
        etats.E(nom, bouton(nomBouton));
    }
    etats.V("TitreEditerEnseignements", RP);
}

// The caption of a course command with the chosen period; the last of its two forms has no final blank.
std::string AvecPeriode(const TContexteMiseAJourMenus& c, const char* cle, bool blancFinal = true)
{
    std::string texte = TraduireCle(cle);
    // With the whole year chosen the text is returned unchanged. Otherwise "Dupliquer" with the
    // period "Trimestre 1" becomes "Dupliquer ( Trimestre 1 ) ", with a last blank unless
    // blancFinal is false.
    if (!c.AnneeComplete)
        texte += " ( " + c.LibellePeriode + (blancFinal ? " ) " : " )");
    return texte;
}

// The course items, the course modification sub-menu and their captions.
void ReglesCours(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t W = c.Groupe;
    const int32_t g = c.Genre;
    const bool r = R(c);
    const bool Z = c.Zoom, P = c.Planning, CR = c.CoursRessource;
    // True when the selection is held for the chosen period; most of the changes below are then
    // refused, through this flag or through modifiable.
    const bool figes = c.SelectionRetenueDansPeriode;
    // Two notions of a usable course selection. In the courses of a resource (r and CR), selCours
    // accepts courses that are not placed, while selCoursListe just below still wants genre 7 or a
    // placed selection. With one unplaced course selected there, the duration can be enabled but
    // the label cannot.
    const bool selCours = c.CoursSelectionnes && (g == 7 || c.SelectionPlacee || (r && CR));
    const bool selCoursListe = c.CoursSelectionnes && (g == 7 || c.SelectionPlacee);
    const auto regle = [&etats](const char* nom, bool visible, bool actif) {
        // The two flags are written as given, with no link between them. A caller that wants a
        // hidden item disabled must put the visibility in its own condition.
        etats.V(nom, visible);
        etats.E(nom, actif);
    };

    etats.V("TitreCoursEditer", N && W == GroupeTravail::VOK && g != 4 && g != 17 && !c.RepartitionProfesseurs &&
                                    !c.GrilleAbsenceClasse);
    const bool nouveau = etats.V("TitreCoursEditer");
    // Incompatible resources matter only when several classes or groups are selected together:
    // with g = 3 and one class selected the flag is ignored, with two it disables the command.
    regle("CmdNouveauCours", nouveau,
          nouveau && !((g == 3 || g == 5) && c.Sel(static_cast<uint8_t>(g)) > 1 && c.RessourcesIncompatibles));
    // This visibility is read again by CmdPermuterGroupes in ReglesRessourcesDesCours, which shows
    // exactly when this command does.
    regle("CmdDupliquerCours", N && (g == 7 || (r && (CR || Z)) || P),
          N && c.DuplicationPermise && c.CoursSelectionnes && !figes && (g == 7 || c.SelectionPlacee || (r && CR)));
    regle("CmdTransformerCours", N && ((g == 7 && !P) || (r && CR)), N && c.Transformable);
    // Two separate ways to be enabled. Courses need SuppressionPermise, then either a selection
    // within reach in the lists or a fully placed one in the planning. In CONS the selected
    // councils suffice, without that permission.
    regle("CmdSuprimerCours",
          N && ((r && (Z || CR)) || g == 7 || P || c.CoursGenantSession || c.IndispoConseil || c.PlanningConseil),
          N && ((c.SuppressionPermise && (((Z || CR || g == 7) && c.CoursSelectionnes && !c.CoursHorsPortee) ||
                                          (P && c.SelectionPlacee))) ||
                (W == GroupeTravail::CONS && c.ConseilsSelectionnes)));
    // Merging is allowed for the whole year only; with a shorter period chosen the command shows
    // but stays disabled.
    regle("CmdFusionnerSelection", N && (g == 7 || (r && (CR || Z || P))), N && c.Fusionnable && c.AnneeComplete);
    const bool liste = !P && W != GroupeTravail::CONS && g == 7;
    regle("cmdToutslectionnerlistecours", liste, liste && c.ListeCours && c.NonSelectionnesListeCours);
    // Selecting all the courses of a resource makes sense for one resource at a time, hence the
    // limit of fewer than two selected. Genre 7 needs the zoom form and an existing course list as
    // well. In any other context the item is hidden and disabled.
    bool toutCours = false;
    if (r)
        toutCours = (Z || CR) && c.Sel(static_cast<uint8_t>(g)) < 2;
    else if (g == 7)
        toutCours = Z && c.ListeCours && c.Sel(7) < 2;
    regle("cmdToutSelectionnerCours", toutCours, toutCours);
    if (Z)
        etats.Libelle("cmdToutSelectionnerCours", TraduireCle("WinMenusMenuToutSelectionnerBisRess"));
    else if (CR)
        etats.Libelle("cmdToutSelectionnerCours", TraduireCle("WinMenusMenuToutSelectionnerBisCours"));

    // The course modification sub-menu.
    const bool modifiable = !figes && N;
    regle("CmdModifierAlternance", N && (g == 7 || (r && (Z || CR)) || P), modifiable && selCours);
    const bool ponderation = N && (g == 7 || P || (r && (Z || (CR && g == 2))));
    regle("CmdModifierPonderation", ponderation, modifiable && selCours);
    // Shares the visibility of the weighting but tests N and not modifiable, so courses held for
    // the period do not block it.
    regle("CmdModifierStatusExportationSolvane", ponderation, N && selCours);
    regle("CmdModifierModalite", N && (g == 7 || P || (r && CR)) && !(r && P),
          modifiable && c.CoursSelectionnes && (g == 7 || c.SelectionPlacee || (r && CR)));
    // In councils the selected councils stand in for the courses. A closed period refuses the
    // change in both cases, as does a held selection.
    regle("CmdModifierDuree", N && (g == 7 || (r && (CR || Z)) || P || W == GroupeTravail::CONS),
          modifiable && !c.PeriodeCloturee && (selCours || (W == GroupeTravail::CONS && c.ConseilsSelectionnes)));
    const bool periode = N && (g == 7 || (r && Z) || P);
    regle("CmdModifierPeriodeSiPossible", periode, modifiable && selCours && !c.PeriodeCloturee);
    // Shown only if there are at least two periods. It does not look at held courses or at a
    // closed period; it asks instead for at least one selected course that is not a son, and for
    // weeks still available.
    regle("CmdModifierDomainesSiPossible", periode && c.NombrePeriodes > 1,
          N && !c.SelectionSansSemaineDisponible && c.NonFils && selCours);
    regle("CmdModifierDiscipline", N && c.AfficherOngletRepartition && (g == 7 || P) && !(r && P),
          modifiable && selCoursListe);
    regle("CmdModifierSite", N && (g == 7 || (r && (CR || Z)) || P) && c.RessourceSite && !CR,
          modifiable && selCoursListe);
    regle("CmdModifierLibelleCours", N && (g == 7 || P || (r && Z)), modifiable && selCoursListe);
    const bool icSelection = N && W != GroupeTravail::CONS && c.Interclasses;
    const bool icExtraits = N && !(r && Z) && !P && c.Interclasses;
    // Switching on and switching off share this condition, so both are enabled together. The
    // commands on the extracted courses ignore the selection and ask whether some course is marked
    // for the breaks.
    const bool icSelectionActif = icSelection && c.CoursSelectionnes && !c.SelectionCoursFils && !figes;
    regle("CmdActiverICSelection", icSelection, icSelectionActif);
    regle("CmdDeactiverICSelection", icSelection, icSelectionActif);
    regle("CmdActiverICExtraits", icExtraits, icExtraits && c.CoursInterclasses);
    regle("CmdDeactiverICExtraits", icExtraits, icExtraits && c.CoursInterclasses);
    for (const char* nom : {"CmdImprimerMonoBloc", "CmdImprimerSeances", "CmdImpressionSeancesProfs"})
        regle(nom, N && g == 7, N && g == 7 && c.CoursSelectionnes);

    etats.V("CmdModifierCoursSelectionnes",
            N && ((r && (CR || Z || P)) || (g == 7 && c.EstOnglet("VOK", "COURS")) || P));
    // Gathers the children once they have been decided in this pass; run earlier, the loop would
    // see the flags of the previous pass. As in the resources sub-menu, only a name in this list
    // can enable the parent.
    bool unEnfant = false;
    for (const char* nom : {"CmdModifierAlternance", "CmdModifierPonderation", "CmdModifierModalite",
                            "CmdModifierDuree", "CmdModifierPeriodeSiPossible", "CmdModifierDomainesSiPossible",
                            "CmdModifierDiscipline", "CmdModifierSite", "CmdModifierLibelleCours",
                            "CmdActiverICSelection", "CmdActiverICExtraits", "CmdDeactiverICSelection",
                            "CmdDeactiverICExtraits", "CmdImprimerMonoBloc", "CmdImprimerSeances",
                            "CmdImpressionSeancesProfs"})
        unEnfant = unEnfant || etats.E(nom);
    etats.E("CmdModifierCoursSelectionnes", unEnfant);

    // Captions, rebuilt from their keys at each pass.
    if (g == 7) {
        etats.Libelle("CmdDupliquerCours", AvecPeriode(c, "FicMenusMenuDupliquer"));
        etats.Libelle("CmdNouveauCours", TraduireCle("FicMenusMenuNouveauCours"));
    } else {
        // Outside genre 7 the caption carries no period, even when one is chosen, and the caption
        // of CmdNouveauCours is left as it was.
        etats.Libelle("CmdDupliquerCours", TraduireCle("FicMenusMenuDupliquerLesCours"));
    }
    etats.Libelle("CmdFusionnerSelection", TraduireCle("FicMenusMenuFusionnerSelection"));
    etats.Libelle("CmdTransformerCours", AvecPeriode(c, "FicMenusMenuDistribuer"));
    // With courses selected, or in a genre that has a timetable, the caption speaks of the
    // selected courses; otherwise it speaks of the extracted ones.
    etats.Libelle("CmdModifierCoursSelectionnes",
                  AvecPeriode(c, c.CoursSelectionnes || r ? "FicMenusModifierCoursSelectionnes"
                                                          : "FicMenusModifierCoursExtraits"));
    etats.Libelle("CmdSuprimerCours", W == GroupeTravail::CONS ? TraduireCle("FicMenusSupprimerConseilsSel")
                                                                : AvecPeriode(c, "FicMenusSuprimerCoursSelectionnes"));
    // The captions of several items that ReglesRessourcesDesCours shows and enables later are set
    // here. The order does not matter for them, since a caption and a flag are separate fields of
    // the same entry.
    etats.Libelle("cmdEnleverlesSallesDesCours", AvecPeriode(c, "FicMenusEnleverSallesCrsselectionnes"));
    etats.Libelle("cmdEnleverLesProfsDesCours", AvecPeriode(c, "FicMenusEnleverProfsCrsselectionnes"));
    etats.Libelle("cmdEnleverLesClassesDesCours", AvecPeriode(c, "FicMenusEnleverClassesCrsselectionnes"));
    etats.Libelle("cmdEnleverLesPartiesDesCours", AvecPeriode(c, "FicMenusEnleverPartiesCrsSelectionnes"));
    etats.Libelle("CmdPreciserParProfesseur", AvecPeriode(c, g == 7 ? "FicMenusMenuPreciserProfesseur"
                                                                    : "FicMenusMenuPreciserProfesseurLesCours"));
    etats.Libelle("CmdPersonnaliserLeCours", AvecPeriode(c, "FicMenusPersonnaliserSeancesDEnseignement"));
    etats.Libelle("CmdDepersonnaliserLeCours", AvecPeriode(c, "FicMenusDepersonnaliserCours"));
    etats.Libelle("CmdModifierDuree", AvecPeriode(c, "FicMenusMenuModifierDureeSipossible"));
    etats.Libelle("CmdModifierPeriodeSiPossible", AvecPeriode(c, "FicMenusMenuModifierFrequenceSiPossible"));
    etats.Libelle("CmdModifierSite", AvecPeriode(c, "FicMenusModifierSite", false));
    etats.Libelle("CmdModifierDiscipline", AvecPeriode(c, "FicMenusModifierDiscipline", false));
    etats.Libelle("CmdModifierAlternance", AvecPeriode(c, "FicMenusMenuModifierAlternance", false));
    etats.Libelle("CmdModifierModalite", AvecPeriode(c, "FicMenusCmdModifierModalite", false));
    etats.Libelle("CmdModifierPonderation", AvecPeriode(c, "FicMenusMenuModifierLaPonderation", false));
    etats.Libelle("CmdModifierLibelleCours", AvecPeriode(c, "FicMenusCmdModifierLibelle", false));
}

// The resources, groups and precisions of courses, the rooms of room groups, the separators and headings, and
// the class alignments.
void ReglesRessourcesDesCours(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    const int32_t g = c.Genre;
    const bool r = R(c);
    const bool Z = c.Zoom, P = c.Planning, CR = c.CoursRessource;
    const bool figes = c.SelectionRetenueDansPeriode;
    const auto regle = [&etats](const char* nom, bool visible, bool actif) {
        // As in ReglesCours, the enabled flag is written as given and the visibility is not added
        // to it.
        etats.V(nom, visible);
        etats.E(nom, actif);
    };

    const bool enlever = N && (g == 7 || P);
    for (const char* nom : {"cmdEnleverlesSallesDesCours", "cmdEnleverLesProfsDesCours", "cmdEnleverLesClassesDesCours",
                            "cmdEnleverLesPartiesDesCours"})
        regle(nom, enlever, !figes && enlever && c.CoursSelectionnes);
    const bool groupe = N && (g == 7 || P || (r && (CR || Z)));
    // Naming and renaming exclude each other through GroupeNomme. Naming wants exactly one course,
    // not named yet and able to be; renaming accepts several selected courses.
    regle("CmdNommerRegroupement", groupe, N && c.NombreCoursSelectionnes == 1 && !c.GroupeNomme && c.GroupeNommable);
    regle("CmdModifierNomGroupe", groupe, N && c.CoursSelectionnes && c.GroupeNomme);
    const bool supprimerNom = N && r && c.EstOnglet("VOK", "GROUPE");
    regle("CmdSupprimerNomGroupe", supprimerNom, supprimerNom && c.GenreAvecSelection);
    regle("CmdPermuterGroupes", etats.V("CmdDupliquerCours"), c.NombreCoursSelectionnes == 1);
    const bool preciser = N && (g == 7 || (r && Z) || P);
    regle("CmdPreciserParProfesseur", preciser, !figes && preciser && c.APreciser);
    // The complex course editor has no other way in: one complex course (a father or a session) selected.
    const bool personnaliser = N && g == 7 && !P;
    regle("CmdPersonnaliserLeCours", personnaliser,
          personnaliser && !figes && c.NombreCoursSelectionnes == 1 && (c.Pere || c.SelectionCoursFils));

    const bool depersonnaliser = N && g == 7 && !P;
    // Acting on the selection needs a father among the selected courses and none held for the
    // period. Acting on the extraction needs no selection, only a period that is not closed.
    regle("CmdDepersonnaliserSelection", depersonnaliser, !figes && c.Pere);
    regle("CmdDepersonnaliserExtraction", depersonnaliser, depersonnaliser && !c.PeriodeCloturee);
    // The parent comes last because it is enabled by either of the two commands above, read back
    // from the states.
    regle("CmdDepersonnaliserLeCours", depersonnaliser,
          etats.E("CmdDepersonnaliserExtraction") || etats.E("CmdDepersonnaliserSelection"));
    const bool repartir = N && g == 7;
    regle("CmdRepartirParProfesseur", repartir, repartir && c.AnneeComplete);
    regle("cmdRepartirSelection", repartir, c.CoursSelectionnes && c.Pere);
    etats.V("cmdRepartirExtraction", repartir);
    const bool generer = N && g == 7 && !P;
    regle("CmdOldGenererLesGroupes", generer, generer && c.AnneeComplete);
    regle("cmdOldGenererSelection", generer && c.AnneeComplete, c.APreciser && N);
    etats.V("cmdOldGenererExtraction", generer);
    etats.V("CmdGenererGroupeSolvane", generer);

    // The rooms standing for a room group.
    const bool salles = N && r && c.EstOnglet("VOK", "SALLE");
    // Needs exactly one room selected, with SalleValeur true. Going back to the group accepts
    // several rooms, provided that one of them belongs to a room group.
    regle("CmdGenererSalles", salles, salles && c.Sel(6) == 1 && c.SalleValeur);
    regle("CmdRetablirGroupe", salles, salles && c.GenreAvecSelection && c.SalleDansGroupe);
    regle("CmdLibererSelectionSalle", salles, N && c.GenreAvecSelection);

    // Separators and headings follow the items they stand for.
    etats.V("TraitRencontreEditer1", etats.V("CmdAjoutClasseRencontre") || etats.V("CmdCreerNouvelleRencontre") ||
                                         c.OngletRencontres);
    // This separator and the next ones copy flags written by other functions, among them
    // ReglesRessources, so they are right only if those have already run in this pass.
    etats.V("TraitSupprimerSelection", etats.V("CmdGrilleStandard"));
    etats.V("TraitGenererSalles", etats.V("CmdRetablirGroupe"));
    etats.V("TraitSupprimerNomGroupe", etats.V("CmdSupprimerNomGroupe"));
    const bool coursRessources = N && (g == 7 || (r && (Z || CR)) || P);
    etats.V("TraitEnleverSalles", coursRessources);
    etats.V("TraitEditerGroupes", coursRessources);
    etats.V("TraitPreciserCours", etats.V("CmdPreciserParProfesseur"));
    for (const char* nom : {"TraitSeparationRepartition1", "TraitSeparationRepartition2", "TraitSeparationRepartition3"})
        etats.V(nom, c.ModeNormal && c.RepartitionProfesseurs);

    // The class alignments: the display answers its own tests.
    const bool AL = c.AlignementClasse;
    // A test that the display did not record counts as false. Where the result is negated, as with
    // "AucunNiveau", a missing answer therefore enables the command instead of disabling it.
    const auto test = [&c](const char* nom) {
        const auto trouve = c.TestsAlignement.find(nom);
        return trouve != c.TestsAlignement.end() && trouve->second;
    };
    for (const char* nom : {"TitreEditerALignement", "CmdSupprimerAlignement", "TraitAlignement",
                            "TraitAlignementAvantCreer", "CmdAlignementCreerCours", "TraitAlignementAvantTrier",
                            "CmdAlignementTrierMatiere"})
        etats.V(nom, AL);
    // The subject orders of the display, each calling the command with its rank.
    if (AL) {
        // The list is rebuilt at each pass while the alignment display shows. If there are no
        // orders, an empty list is still written, which makes the item a plain command. Outside
        // that display the children are not decided and stay as they are.
        std::vector<TEntreeSousMenu> ordres;
        for (const auto& [libelle, rang] : c.OrdresMatieresAlignement)
            ordres.push_back({libelle, rang});
        etats.SousMenu("CmdAlignementTrierMatiere", std::move(ordres));
    }
    regle("CmdAlignerService", AL && test("Services"), AL && test("ServicesAlignables"));
    // The same answer serves three commands. The first two are hidden while the display shows
    // services, whereas the third has only its enabled flag set.
    const bool professeurs = AL && test("ProfesseursSelectionnes");
    for (const char* nom : {"CmdAlignementAffecterProfesseur", "CmdAlignementSupprimerProfesseur"})
        regle(nom, AL && !test("Services"), professeurs);
    etats.E("CmdAlignementSupprimerProfesseurSel", professeurs);
    etats.E("CmdAlignementSupprimerSelectionnes", AL && test("AlignementsSelectionnes"));
    etats.E("CmdSupprimerAlignementNiveau", AL && !test("AucunNiveau"));
    // The courses of one level need a level: classes chosen by hand have none.
    etats.E("CmdAlignementCreerCoursNiveau", AL && !test("AucunNiveau") && !test("ChoixManuel"));
}

} // namespace

// Runs the five groups on the same states. The last one must stay last: it reads the visibility of
// CmdDupliquerCours from the course rules, of CmdGrilleStandard from the resource rules and of the
// meeting commands from the first group.
void ReglesEdition(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats)
{
    ReglesRencontresEtConseils(contexte, etats);
    ReglesRessources(contexte, etats);
    ReglesCours(contexte, etats);
    ReglesEnseignements(contexte, etats);
    ReglesRessourcesDesCours(contexte, etats);
}

// Decides whether the Edit menu opens at all, then its captions and the select-all shortcut. It
// reads the visibility of CmdGrilleStandard, so it has to run after ReglesEdition in the same
// pass.
void ReglesMenuEdition(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const int32_t W = c.Groupe;
    const int32_t g = c.Genre;
    if (!c.ModeNormal) {
        // In consultation the menu is disabled unless the workgroup and genre form a listed pair:
        // SERV with genre 2 opens it, SERV with genre 1 does not. Only the select-all caption is
        // refreshed before returning; shortcuts are not touched.
        etats.E("Editer1", !c.AlignementClasse &&
                               ((W == GroupeTravail::PREV && Parmi(g, {1, 2, 8})) ||
                                (W == GroupeTravail::PREP && g == 1) || (W == GroupeTravail::VOK && g != 0) ||
                                (W == GroupeTravail::SERV && g == 2)));
        etats.Libelle("CmdToutSelectionner",
                      TraduireCle(c.Zoom ? "FicMenusToutSelectionnerListe" : "FicMenusMenuToutSelectionner"));
        return;
    }
    // Normal mode works the other way round: a current genre opens the menu unless an exclusion
    // applies. Genre 0 is accepted in two places, the meetings planning and the forecast class
    // tab, though the "TAB" display of that tab is refused at the end.
    const bool actif = (g != 0 || c.EstAffichage("RENC", "RENC", "PLANNING") || c.EstOnglet("PREV", "CLASSEPREV")) &&
                       W != GroupeTravail::GEP && !c.RepartitionEquipe && !(c.Planning && g == 7 && c.PlanningCoursVide) &&
                       !c.TableRencontres && !c.EstAffichage("PREV", "CLASSEPREV", "TAB");
    etats.E("Editer1", actif);
    // A disabled menu keeps its captions and shortcuts.
    if (!actif)
        return;

    if (etats.V("CmdGrilleStandard"))
        etats.Libelle("CmdGrilleStandard", TraduireCle(c.EstOnglet("VOK", "CLA") ? "FicMenusGrilleStandardClasses"
                                                                                 : "FicMenusGrilleStandardProfesseurs"));
    etats.Libelle("CmdPermuterGroupes", TraduireCle(g == 7 ? "FicMenusMenuPermuterGroupes"
                                                           : "FicMenusMenuPermuterGroupesCoursSelecectionne"));

    // The first match wins, and the tabs come before most genres because the tab says more: "CLA"
    // in VOK speaks of classes and parts, "SPC" in PREP of classes alone. If nothing matches, the
    // pointer stays null and the caption is kept.
    const char* supprimer = nullptr;
    if (c.EstOnglet("PREV", "PROF") || c.EstOnglet("VOK", "PROF") || c.EstOnglet("SERV", "PROF") ||
        c.RepartitionProfesseurs)
        supprimer = "FicMenusSupprimerProfesseurs";
    else if (c.EstOnglet("PREP", "SPC"))
        supprimer = "FicMenusSupprimerclasses";
    else if (c.EstOnglet("VOK", "CLA"))
        supprimer = "FicMenusSupprimerclassesetparties";
    else if (c.EstOnglet("VOK", "SALLE"))
        supprimer = "FicMenusSupprimerSalles";
    else if (c.EstOnglet("VOK", "ELEVE"))
        supprimer = "FicMenusSupprimerEleves";
    else if (c.EstOnglet("VOK", "GROUPE"))
        supprimer = "FicMenusSupprimerGroupes";
    else if (g == 1)
        supprimer = "FicMenusSupprimerMatieres";
    else if (g == 17)
        supprimer = "FicMenusSupprimerResponsables";
    else if (c.EstOnglet("PREV", "CLASSEPREV"))
        supprimer = "FicMenusSupprimerClassesPrev";
    else if (g == 8)
        supprimer = "FicMenusSupprimerMEF";
    // Placed after the chain so that it replaces whatever was found: in councils the command
    // deletes sessions, even if the genre is 1.
    if (W == GroupeTravail::CONS)
        supprimer = "FicMenusSupprimerSession";
    if (supprimer != nullptr)
        etats.Libelle("CmdSupprimerSelection", TraduireCle(supprimer));

    const char* tout = c.Zoom ? "FicMenusToutSelectionnerListe" : "FicMenusMenuToutSelectionner";
    if (W == GroupeTravail::CONS)
        tout = c.AutresParticipants ? "FicMenusSelectionnerTousLesParticipants" : "FicMenusSelectionnerTousLesConseils";
    etats.Libelle("CmdToutSelectionner", TraduireCle(tout));

    // Select-all's shortcut on exactly one of its three items.
    const std::string raccourci = "Ctrl+" + PremierCaractere(TraduireCle("FicMenusSCCmdToutSelectionner"));
    // Chooses the one item that carries the shortcut. The course tab has its own select-all
    // command; in RENC the test below decides again, from the meetings tab.
    const char* porteur = c.EstOnglet("VOK", "COURS") ? "cmdToutslectionnerlistecours" : "CmdToutSelectionner";
    if (W == GroupeTravail::RENC) {
        porteur = c.OngletRencontres ? "CmdSelectionnerRencontres" : "CmdToutSelectionner";
        etats.Libelle("CmdSupprimerSelectionPourRencontre",
                      TraduireCle(c.OngletSessionsRencontres ? "FicMenusSupprimerSession" : "FicMenusSupprimerRencontres"));
    }
    // The two other items are given an empty shortcut; otherwise a former carrier would keep the
    // keys after a change of tab and two items would answer to them. Building a std::string makes
    // the test compare the texts, not the addresses of two literals.
    for (const char* nom : {"CmdToutSelectionner", "cmdToutslectionnerlistecours", "CmdSelectionnerRencontres"})
        etats.Raccourci(nom, nom == std::string(porteur) ? raccourci : std::string());
}
