#pragma once

// The window side of the meeting commands: the Edit, Locks and Extract items of the meetings and sessions handed
// to the commands of the core (meetings/TraitementsRencontres.h, meetings/ListeSessionsRencontre.h), and the
// choices those ask of the user here: the subject, the duration, the period of a session, the main window's tab
// and sessions selection.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The shell's members these commands fill, and what the shell tells of the main window.
struct TCommandesRencontresShell {
    std::function<void()>& MettreAJourRencontresSession;
    std::function<void()>& ToutSelectionnerRencontres;
    std::function<void()>& CreerRencontre;
    std::function<void()>& ModifierPeriodeSessionRencontre;
    std::function<void()>& ModifierMatiereRencontres;
    std::function<void()>& ModifierDureeRencontres;
    std::function<void()>& ModifierPrioriteRencontres;
    std::function<void()>& SupprimerSessionRencontre;
    std::function<void()>& SupprimerRencontres;
    std::function<void(uint8_t variante)>& ExtraireRencontres;
    std::function<void(uint8_t variante)>& ExtraireRencontresSelection;
    std::function<bool()>& SessionExiste;
    std::function<void(uint8_t portee, uint8_t operation)>& ModifierEtatRencontres;
    std::function<bool()>& RencontresSelectionneesContexte;
    // The current workgroup and tab ("RENC.PROF"), and the meetings tab of the meetings workgroup shown.
    std::function<std::string()> OngletCourant;
    std::function<void()> AfficherOngletRencontres;
};

// The periods a session may take, in the periods' order, and their texts (the full year's its own).
void PeriodesSessionRencontre(std::vector<uint32_t>& periodes, std::vector<std::string>& textes);
// The period of a session chosen among the periods (the full year first); false when cancelled.
bool ChoisirPeriodeSessionRencontre(uint32_t& periode);

void InscrireCommandesRencontresInterface(const TCommandesRencontresShell& shell);
