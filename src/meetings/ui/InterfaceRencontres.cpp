#include "meetings/ui/InterfaceRencontres.h"

#include "meetings/ui/CommandesRencontres.h"
#include "meetings/ui/FicChoixSessionRencontre.h"
#include "meetings/ui/FicImpPlanningRencontre.h"
#include "meetings/ui/FicImpGrilleRencontreParentsEleves.h"
#include "meetings/ui/FicImpDesiderataProfesseur.h"
#include "meetings/ui/FicImpGrilleRencontreProfesseur.h"
#include "meetings/ui/FicheAffIndisponibiliteRencontre.h"
#include "meetings/ui/FicheAffichageOngletResponsable.h"
#include "meetings/ui/FicheEleveRencontre.h"
#include "meetings/ui/FicheImpDesiderataParentsEleves.h"
#include "meetings/ui/FicheImpListeRencontre.h"
#include "meetings/ui/FicheImpRencontreListeProfesseur.h"
#include "meetings/ui/FicheListeProfesseurRencontre.h"
#include "meetings/ui/FicheListeSessionRencontre.h"
#include "meetings/ui/FicheRencontre.h"
#include "meetings/ui/WinAffRencontre.h"

void InscrireRencontresInterface(const TCommandesRencontresShell& commandes, const TListesRencontresShell& listes)
{
    // The meetings lists: the genres 11 and 12, what the core reads of the main window, the displays' state.
    InscrireWinAffRencontreInterface();
    // The meeting and session commands of the menus, with the choices they ask.
    InscrireCommandesRencontresInterface(commandes);
    // The sessions list (with its classes panel, none made) and the teachers list of the meetings workgroup.
    InscrireFicheListeSessionRencontre(listes);
    InscrireFicheListeProfesseurRencontre();
    // The unavailability grid beside them, the students list and the guardians' tabs of the parents tab.
    InscrireFicheAffIndisponibiliteRencontre();
    InscrireFicheEleveRencontre();
    InscrireFichesAffichageOngletResponsable();
    // The meeting sheet's class, made by the workgroup, and what the grids ask of it.
    InscrireFicheRencontre();
    // The print of the session planning.
    InscrireFicheImpPlanningRencontre();
    // The prints of the meetings lists and of the teachers' rooms, from their displays.
    InscrireFichesImpListeRencontre();
    InscrireFicheImpRencontreListeProfesseur();
    InscrireFicheImpDesiderataParentsEleves();
    // The parents' plannings print of the families' grid display.
    InscrireFicheImpGrilleRencontreParentsEleves();
    // The teachers' wishes print.
    InscrireFicheImpDesiderataProfesseur();
    // The teachers' meeting timetable print.
    InscrireFicheImpGrilleRencontreProfesseur();
    // No session choice panel placed.
    RetirerChoixSessionRencontre();
}
