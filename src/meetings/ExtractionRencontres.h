#pragma once

// What the meeting extraction reads of the base: the meetings of one session walked from a list taken at the
// start (the walk writes their extraction flags), each flag set through the meeting's own setter (a meeting not to
// be held is never extracted), its guardians and its teacher's room in the session; and the rules of the resource
// list the extraction window edits.

#include "lists/ExtractionCriteres.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TSourceRencontresSession : public TSourceRencontres {
public:
    explicit TSourceRencontresSession(uint32_t session) : FSession(session) {}

    bool Premiere(TRencontreExtraite& rencontre) override;
    bool Suivante(TRencontreExtraite& rencontre) override;
    bool FixerExtraite(bool extraite) override;
    bool ResponsableDeLaRencontre(uint32_t responsable) override;
    uint32_t SalleDuProfesseur(uint32_t session, uint32_t professeur) override;

private:
    bool Lire(TRencontreExtraite& rencontre);

    uint32_t FSession;
    std::vector<uint32_t> FRencontres;
    size_t FPosition = 0;
};

// The resource added to the list once: a record already listed adds nothing (false).
bool AjouterChoixRencontre(std::vector<TChoixRencontre>& choix, uint8_t genre, uint32_t ressource);
// False when it was not listed.
bool RetirerChoixRencontre(std::vector<TChoixRencontre>& choix, uint8_t genre, uint32_t ressource);
size_t NombreChoixRencontre(const std::vector<TChoixRencontre>& choix, uint8_t genre);

// Whether the list allows requiring every resource (at most one teacher, one student, two guardians and one
// room), and whether the choice between one and every resource is offered (besides, more than one of them
// listed); subjects count in neither.
struct TChoixToutesRessources {
    bool Possible = true;
    bool Offert = false;
};
TChoixToutesRessources ChoixToutesRessources(const std::vector<TChoixRencontre>& choix);
