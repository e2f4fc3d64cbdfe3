#pragma once

// The commands the user applies to meetings from the menus, the lists, the grid and the planning: create meetings
// for chosen teachers and students, change their subject, duration and priority, lock, unlock, unplace, delete,
// extract and select them, check that meetings can be managed, bring a session's meetings up to date. Each command
// decides which meetings it acts on (the current meetings of the selection context, the rows of the list, or the
// meetings of the selected resources), asks its confirmations, changes them through the meetings table or the
// calculator and refreshes the displays once. The dialogs are the window side's, through hooks; every message goes
// through the message box. A command that changes the base does nothing in consultation mode.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a teacher choice gives: the window had no row to offer, was cancelled, or was validated.
enum class ChoixProfesseursRencontre : uint8_t { AucuneLigne, Annule, Valide };

struct CrochetsDialoguesRencontres {
    // The subject chosen (the current one given); false when cancelled.
    std::function<bool(uint32_t& matiere)> ChoisirMatiere;
    VOK_PAR_INTERFACE(ChoisirMatiere, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
    // The duration typed (the first meeting's given); false when cancelled.
    std::function<bool(int32_t& duree)> SaisirDuree;
    VOK_PAR_INTERFACE(SaisirDuree, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
    // The students chosen for a teacher's new meetings; false when cancelled.
    std::function<bool(std::vector<uint32_t>& eleves)> ChoisirEleves;
    VOK_PAR_INTERFACE(ChoisirEleves, "forecast/ui/FicLstSelection", "la liste de sélection des élèves");
    // The teachers chosen for a student's new meetings.
    std::function<ChoixProfesseursRencontre(std::vector<uint32_t>& professeurs)> ChoisirProfesseurs;
    VOK_PAR_INTERFACE(ChoisirProfesseurs, "meetings/ui/FicheListeRencontre", "la liste des rencontres");
    // The guardians of a student met apart who take part: 1 the first, 2 the second, 3 both; 0 cancelled.
    std::function<uint8_t(uint32_t eleve)> ChoisirResponsables;
    VOK_PAR_INTERFACE(ChoisirResponsables, "meetings/ui/FicheListeRencontre", "la liste des rencontres");
    // The priority frame over the sets of the teachers' and the guardians' wishes (bit v for wish v); false when
    // cancelled.
    std::function<bool(uint8_t& voeuxProfesseur, uint8_t& voeuxEleve)> ChoisirVoeux;
    VOK_PAR_INTERFACE(ChoisirVoeux, "meetings/ui/FicheListeRencontre", "la liste des rencontres");
    // Every row of the meetings list shown selected and repainted.
    std::function<void()> SelectionnerLignesListe;
    VOK_PAR_INTERFACE(SelectionnerLignesListe, "meetings/ui/FicheListeRencontre", "la liste des rencontres");
    // The current tab of the main window ("RENC.PROF") and the meetings tab shown.
    std::function<std::string()> OngletCourant;
    VOK_PAR_INTERFACE(OngletCourant, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
    std::function<void()> AfficherOngletRencontres;
    VOK_PAR_INTERFACE(AfficherOngletRencontres, "meetings/ui/CommandesRencontres", "les commandes des rencontres");
};
VOK_CROCHETS(CrochetsDialoguesRencontres, ChoisirMatiere, SaisirDuree, ChoisirEleves, ChoisirProfesseurs,
             ChoisirResponsables, ChoisirVoeux, SelectionnerLignesListe, OngletCourant, AfficherOngletRencontres);
CrochetsDialoguesRencontres& CrochetsDesDialoguesRencontres();

// The scopes and operations of the state items (tag div 10, tag mod 10).
namespace PorteeEtatRencontres {
constexpr uint8_t Selection = 1, Liste = 2, RessourcesSelectionnees = 3;
} // namespace PorteeEtatRencontres
namespace ActionEtatRencontres {
constexpr uint8_t Verrouiller = 1, Deverrouiller = 2, Depositionner = 3;
} // namespace ActionEtatRencontres

// Lock (placed or fixed meetings), unlock (locked ones) or unplace (all but the locked and fixed ones) the
// meetings of the scope, confirmed; "WinAffRencontreAucuneRencontreTraitee" when none can change.
void ChangerEtatRencontres(uint8_t portee, uint8_t action);
// The current meetings but the locked ones deleted, on the user's Yes (always asked).
void SupprimerRencontresSelectionnees();
// The subject, the duration and the priority of the current meetings.
void ModifierMatiereRencontresCourantes();
void ModifierDureeRencontresCourantes();
void ModifierPrioriteRencontresCourantes();
// New meetings of the chosen teachers and students (of the chosen students for the selected teachers), made the
// current ones.
void CreerNouvellesRencontres();
// The meeting of the student and the teacher in the current session with the guardians asked (1 the first, 2 the
// second, 3 both): one a guardian when they are met apart, else one linked to each; each marked as made by hand,
// the meetings with a new link added to `creees`.
void CreerRencontresEleveProfesseur(uint32_t eleve, uint32_t professeur, uint8_t responsables,
                                    std::vector<uint32_t>& creees);
// Every meeting of the base extracted by the reference list (the selected resources' meetings, or the current
// ones): 1 those of the list, 2 the extracted ones not in it, 3 those of the list and the extracted ones; 0 (the
// current ones' routine only) all. Then the meetings tab shown, or the displays refreshed.
void ExtraireRencontresDeSelection(uint8_t mode);
void ExtraireRencontresCourantes(uint8_t mode);
// Every meeting of the list display (of the grid or planning) made a current meeting.
void SelectionnerToutesLesRencontres();
// Whether meetings can be managed: students, guardians and courses in the base (else why not, told).
bool VerifierGestionRencontresPossible();
// The meetings of the current session brought in line with the courses: a student's meeting not made by hand with
// a teacher of none of his courses goes; each class of the session generated again. Under one wait window.
void MettreAJourRencontresSession();

// The current meetings are some (the menus' state); the base has a session.
bool RencontresSelectionneesContexte();
bool SessionRencontreExiste();
