/*
 * Connects the meeting commands of the core to the main window.
 * InscrireCommandesRencontresInterface fills the shell's command slots, then gives the core's
 * hooks the dialogs they need to ask for a subject, a duration or a period. The period choice
 * builds two parallel lists and turns the chosen row back into a period number. The commands on
 * sessions read the window's selection at the moment they run.
 */
#include "meetings/ui/CommandesRencontres.h"

#include "absences/ui/MatiereRemplacant.h"
#include "controls/lists/WinAffichage.h"
#include "forecast/ui/FicSaisieNumerique.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/ui/WinAffRencontre.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TextesCours.h"

#include <string>
#include <vector>

namespace commandes_rencontres_ui {
namespace {

namespace G = GenreAffichageRencontres;

// The sessions the sessions display selected, while it is the current genre.
std::vector<uint32_t> SessionsSelectionnees()
{
    // Under another genre the answer is empty, so a selection left in the sessions display is not
    // acted on while something else is shown.
    if (GenreCourant() != G::SessionsRencontre)
        return {};
    const TListeCardinaux& s = InfosGenre(G::SessionsRencontre).Selection;
    // Copied out of the display's own list, so a command that changes the selection or deletes
    // sessions does not alter the numbers it is working through.
    return std::vector<uint32_t>(s.Elements, s.Elements + s.Nombre);
}

// Matiere is both the subject proposed and the one chosen. Subject codes are requested when the
// hook is set and answers true; an unset hook counts as no.
bool ChoisirMatiere(uint32_t& matiere)
{
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    return ChoisirMatiereDansSelection(matiere, "WinAffRencontreSelectionnerMatiere", "WinAffRencontreAnnuler",
                                       codes && codes());
}

} // namespace
} // namespace commandes_rencontres_ui

using namespace commandes_rencontres_ui;

// Fills two parallel lists: row i of the texts describes period i. Both are cleared first, because
// ChoisirPeriodeSessionRencontre uses a row number as an index into the periods.
void PeriodesSessionRencontre(std::vector<uint32_t>& periodes, std::vector<std::string>& textes)
{
    periodes.clear();
    textes.clear();
    const uint32_t anneeComplete = IdentPeriodeAnneeComplete();
    ParcourirPeriodes(
        5,
        [&] {
            const uint32_t p = PeriodeCourante();
            periodes.push_back(p);
            textes.push_back(p == anneeComplete ? TraduireCle("WinAffSessionRencontreAnneeComplete")
                                                : LibellePeriode(p));
            // Answering 0 lets the walk go on to the next period.
            return 0;
        },
        true);
}

bool ChoisirPeriodeSessionRencontre(uint32_t& periode)
{
    std::vector<uint32_t> periodes;
    std::vector<std::string> textes;
    PeriodesSessionRencontre(periodes, textes);
    // Stays -1, no row preselected, when the current period is not in the list.
    int32_t preselection = -1;
    for (size_t i = 0; i < periodes.size(); ++i)
        if (periodes[i] == periode)
            preselection = int32_t(i);
    int32_t choisie = -1;
    // The row is used when the dialog answers 1 and the row lies within the list. Otherwise
    // periode keeps the value the caller passed in.
    if (ChoisirTexteDansLaSelection(TraduireCle("WinAffSessionRencontrePeriodeSession"),
                                    TraduireCle("WinAffSessionRencontreAnnuler"), textes, choisie,
                                    preselection) != 1 ||
        choisie < 0 || choisie >= int32_t(periodes.size()))
        return false;
    periode = periodes[size_t(choisie)];
    return true;
}

// The structure is const, but its command members are references, so these assignments write into
// the shell's own functions. Those must outlive this call, whereas the structure itself need not.
void InscrireCommandesRencontresInterface(const TCommandesRencontresShell& shell)
{
    VOK_UNITE_INSCRITE();
    shell.MettreAJourRencontresSession = MettreAJourRencontresSession;
    shell.ToutSelectionnerRencontres = SelectionnerToutesLesRencontres;
    shell.CreerRencontre = CreerNouvellesRencontres;
    // Wrapped in a lambda so that the selection is read when the command is used, not at
    // registration.
    shell.ModifierPeriodeSessionRencontre = [] { ChangerPeriodeSessionSelectionnee(SessionsSelectionnees()); };
    shell.ModifierMatiereRencontres = ModifierMatiereRencontresCourantes;
    shell.ModifierDureeRencontres = ModifierDureeRencontresCourantes;
    shell.ModifierPrioriteRencontres = ModifierPrioriteRencontresCourantes;
    shell.SupprimerSessionRencontre = [] { SupprimerSessionSelectionnee(SessionsSelectionnees()); };
    shell.SupprimerRencontres = SupprimerRencontresSelectionnees;
    shell.ExtraireRencontres = ExtraireRencontresCourantes;
    shell.ExtraireRencontresSelection = ExtraireRencontresDeSelection;
    shell.SessionExiste = SessionRencontreExiste;
    shell.ModifierEtatRencontres = ChangerEtatRencontres;
    shell.RencontresSelectionneesContexte = RencontresSelectionneesContexte;

    CrochetsDialoguesRencontres& d = CrochetsDesDialoguesRencontres();
    d.ChoisirMatiere = ChoisirMatiere;
    d.SaisirDuree = [](int32_t& duree) {
        // Duree carries the proposed value in and the entered one out, and true is answered for a
        // validated entry alone.
        return SaisirValeurNumerique(GenreValeurNumerique::DureeRencontre, duree) == ResultatSaisieValidee;
    };
    d.OngletCourant = shell.OngletCourant;
    d.AfficherOngletRencontres = shell.AfficherOngletRencontres;

    CrochetsListeSessionsRencontre& l = CrochetsDeLaListeSessionsRencontre();
    l.ChoisirPeriode = ChoisirPeriodeSessionRencontre;
    // The braces make a list of one, so the session given becomes the whole selection.
    l.SelectionnerSession = [](uint32_t session) { SelectionnerElementsDuGenre(G::SessionsRencontre, {session}); };

    CrochetsAffichagesRencontres& a = CrochetsDesAffichagesRencontres();
    // The subject arrives by value and the choice goes back as the result, with 0 standing for a
    // cancelled dialog.
    a.ChoisirMatiereRencontre = [](uint32_t matiere) { return ChoisirMatiere(matiere) ? matiere : 0u; };
    a.ModifierPrioriteRencontres = ModifierPrioriteRencontresCourantes;
}
