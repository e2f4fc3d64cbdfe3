#pragma once

// The commands that act on several class councils at once, from the menus, the council list, the planning and
// the council sheet: their state (unplace, lock, keep placed, unlock), their deletion, extraction, duration,
// closing date of marks and colour. Each runs over the councils selected in the planning or over the extracted
// councils of the current session through one driver, under a progress window, and the councils it changed
// become the new selection. The selection, the dialogs and the refresh of the windows are the window side's,
// through hooks; every action refuses in consultation mode.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CrochetsActionsConseils {
    // The councils selected in the planning (sorted).
    std::function<std::vector<uint32_t>()> SelectionPlanning;
    VOK_PAR_INTERFACE(SelectionPlanning, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // The councils given to the council list and, when `reselectionner`, made the planning's selection (those
    // still there and extracted).
    std::function<void(const std::vector<uint32_t>& conseils, bool reselectionner)> AppliquerSelection;
    VOK_PAR_INTERFACE(AppliquerSelection, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // Before an action: the planning's moving blocks, the council and course sheets hidden.
    std::function<void()> PreparerTraitement;
    VOK_PAR_INTERFACE(PreparerTraitement, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // After it: the windows that show the treated councils refreshed (`actualiser`), the council sheet's counts.
    std::function<void(const std::vector<uint32_t>& traites, bool actualiser)> TerminerTraitement;
    VOK_PAR_INTERFACE(TerminerTraitement, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // Every display refreshed after a change of the councils.
    std::function<void()> ActualiserTout;
    VOK_PAR_INTERFACE(ActualiserTout, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // A council course taken out of the planning shown before its change, put back after it.
    std::function<void(uint32_t cours, bool montrer)> MontrerCoursDansPlanning;
    VOK_PAR_INTERFACE(MontrerCoursDansPlanning, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // The longest the current council can last from its place within its day (its room and participants free).
    std::function<uint32_t()> DureeMaximaleConseilCourant;
    VOK_PAR_INTERFACE(DureeMaximaleConseilCourant, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // The number of rows selected in the council list.
    std::function<int32_t()> LignesSelectionneesListe;
    VOK_PAR_INTERFACE(LignesSelectionneesListe, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    // The dialogs: a colour from the one given, a duration up to the bound (-1 cancelled), a closing date within
    // the school year, a teacher of the base (0 cancelled).
    std::function<bool(uint32_t& couleur)> ChoisirCouleur;
    VOK_PAR_INTERFACE(ChoisirCouleur, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    std::function<int32_t(uint32_t borne)> ChoisirDuree;
    VOK_PAR_INTERFACE(ChoisirDuree, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    std::function<bool(double& date)> ChoisirDateCloture;
    VOK_PAR_INTERFACE(ChoisirDateCloture, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
    std::function<uint32_t()> ChoisirProfesseur;
    VOK_PAR_INTERFACE(ChoisirProfesseur, "councils/ui/AffichageListeConseils", "la liste des conseils des sessions");
};
VOK_CROCHETS(CrochetsActionsConseils, SelectionPlanning, AppliquerSelection, PreparerTraitement, TerminerTraitement,
             ActualiserTout, MontrerCoursDansPlanning, DureeMaximaleConseilCourant, LignesSelectionneesListe, ChoisirCouleur,
             ChoisirDuree, ChoisirDateCloture, ChoisirProfesseur);
CrochetsActionsConseils& CrochetsDesActionsConseils();

// The routine an action runs on each council, made current with its course and session: `traite` when it
// changed it.
using TRoutineConseil = std::function<void(bool& traite)>;

namespace ActionEtatConseils {
constexpr uint8_t Depositionner = 0, Verrouiller = 1, GarderPlace = 2, Deverrouiller = 3;
}
namespace ExtractionConseils {
constexpr uint8_t Tout = 0, Selection = 1, EnleverSelection = 2;
}

// The number of councils of the action running.
uint32_t NombreConseilsDeLAction();

// The driver: the planning's selection (`depuisSelection`) or the councils of the current session (only the
// extracted ones with `extraitsSeuls`) given to the routine in turn; the changed ones become the selection,
// else the treated ones stay selected and "no council treated" is told. The councils changed.
std::vector<uint32_t> TraiterConseils(const TRoutineConseil& routine, const std::function<void()>& finale,
                                      bool actualiser, bool progression, bool extraitsSeuls, bool depuisSelection);
// The question "do you really want to <action> <the selection / the extracted councils>", then the driver; false
// when not confirmed. Deletions are asked whatever the confirmation preference (`toujours`).
bool ConfirmerEtTraiterConseils(bool selection, const TRoutineConseil& routine, const std::string& texteAction,
                                bool toujours = false);

// 0 unplace, 1 lock, 2 keep placed, 3 unlock, over the selection or the extracted councils.
void ModifierEtatConseils(bool selection, uint8_t action);
// The selected councils but the locked ones deleted with their courses, after the question.
void SupprimerConseilsSelectionnes();
// Every extracted council of the current session selected.
void SelectionnerTousLesConseils();
// The selection given a colour chosen from the first one's; true when applied.
bool ModifierCouleurSelection();
// The current council in or out of the extraction (its course then out of it and in the domain).
void FixerExtractionConseilCourant(bool extrait);
// 0 every council of the base, 1 those of the selection only, 2 the selection taken out.
void ModifierExtractionConseils(uint8_t genre);
// Every council of the current session extracted; only those of a teacher chosen.
void ExtraireTousLesConseilsSession();
void ExtraireConseilsDuProfesseur();
// The current council's duration changed when it fits in its day (`traite` false when refused).
void ModifierDureeConseilCourant(int32_t duree, bool& traite);
// The selection's duration chosen, then changed where it fits.
void ModifierDureeConseils();
// A date brought inside the school year (its first day before it, its last day after it).
double DateDansAnneeScolaire(double date);
// The selection's closing date of marks chosen and written.
void ModifierClotureConseils();

void InscrireActionsConseils();
