/*
 * Gathers the registration calls of the list windows behind three functions, one for the common
 * windows, one for teachers and subjects, one for students. They hold no state and only pass on
 * the hooks that the caller supplies.
 */
#include "lists/ui/ListesInterface.h"

#include "lists/ui/FicAffGroupeEtComposante.h"
#include "lists/ui/FicLstSelectionEleves.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheAffLstParties.h"
#include "lists/ui/FicheAffEquipe.h"
#include "lists/ui/FicheAffichageEnListe.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/FicheEtatDebutCours.h"
#include "lists/ui/FicheListeEleves.h"
#include "lists/ui/FicheListeMatieres.h"
#include "lists/ui/FicheListeProfesseurs.h"
#include "lists/ui/FicheListeRepartitionClasses.h"
#include "lists/ui/FicheListeVSProfesseurs.h"
#include "lists/ui/FicVoirC.h"
#include "lists/ui/ServicesInterface.h"
#include "lists/ui/WinCustomFicheListe.h"

// The four hooks are references to the caller's own objects, so the registrations that receive
// them can fill them in place.
void InscrireListesInterface(std::function<void(bool, bool)>& afficherColonnesPeriodes,
                             std::function<QWidget*()>& listeAvecFocus, std::function<bool()>& selectionVisible,
                             std::function<void()>& cacherSelection)
{
    InscrireServicesInterface();
    InscrireWinCustomFicheListe(afficherColonnesPeriodes, listeAvecFocus);
    InscrireFicSelec(selectionVisible, cacherSelection);
    InscrireFicVoirC();
    InscrireFicheEtatDebutCours();
    InscrireFicheAffEquipe();
    InscrireFicheAffGroupe();
    InscrireFicheListeVSProfesseurs();
}

void InscrireListesProfesseursMatieres(const TListesProfesseursMatieresShell& shell)
{
    // The braces fill the parameter by position, so these three members must stay in the order its
    // type expects; two hooks of the same type could be swapped without a compile error.
    InscrireFicheAffichageEnListe(
        {shell.ToutSelectionnerPoidsMatieres, shell.AfficherPoidsPedagogique, shell.ReinitialiserContraintesMatieres});
    InscrireFicheEditionDesListes(shell.PersonnaliserColonnes, shell.PersonnaliserColonnesCours);
    InscrireFicheListeProfesseurs();
    InscrireFicheListeMatieres();
    InscrireFicheListeRepartitionClasses();
}

void InscrireListesEleves()
{
    InscrireFicheListeEleves();
    InscrireFicLstSelectionEleves();
    InscrireFicheAffLstParties();
}
