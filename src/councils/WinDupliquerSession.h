#pragma once

// The duplication of a council session into a new one (usually the next term): same settings, hours and hindering
// courses, a new name and first date, a copy of every council with its course, resources, colour and
// convocations; on the same weekday the councils' places and the unavailabilities too. Optionally every council
// unplaced, or the councils of each day permuted so that the first council of the day becomes the last.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the duplication asks of the council planning.
struct CrochetsDuplicationSession {
    // For each place of the council's session: the council (unplaced) would meet there a participant in conflict
    // or a hindrance flag of the mask (the planning's occupation).
    std::function<std::vector<bool>(uint32_t conseil, uint8_t masque)> PlacesEnConflit;
    VOK_PAR_INTERFACE(PlacesEnConflit, "councils/ui/WinRbCns", "l'occupation du planning des conseils");
};
VOK_CROCHETS(CrochetsDuplicationSession, PlacesEnConflit);
CrochetsDuplicationSession& CrochetsDeLaDuplicationSession();

// The hindrances a council moved by the permutation must not meet.
constexpr uint8_t MasquePermutationConseils = 0x69;

// The name offered for the copy of the session: "Copie de" and its name, cut to 20 characters.
std::string NomProposePourDuplication(uint32_t source);
// The latest first date of a copy: JoursDansSession open days before the school year's last date.
double DerniereDateDebutDuplication(uint32_t source);
// Why the name cannot be that of the copy (a translation key), empty when it can.
std::string RefusNomDuplication(std::string_view libelle);

// The copy made, the new session's record number; 0 when the session could not be added (nothing copied then).
// On another weekday than the source's first date the councils are unplaced and no unavailability is copied,
// whatever the flags.
uint32_t DupliquerSessionConseil(uint32_t source, std::string_view libelle, bool supprimerIndispos, bool permuter,
                                 bool depositionner, double dateDebut);
// Each open day of the session: its first councils moved to the end of the day, those after them moved up; a
// day where one finds no start is put back as it was.
void PermuterConseilsSession(uint32_t session);
