#pragma once

// What the meetings of a session do as a whole: generated for a class from its courses and class parts (and taken
// away when the class leaves the session), completed for one student, kept in line when a guardian is replaced or
// the session moves or shrinks, the gaps between meetings checked, and the guardians of every student's meetings
// checked against his guardians. Every routine acts on the current base; meetings leave their place through the
// calculator's one road (CrochetsRencontres::PlacerRencontre).

#include <cstdint>
#include <vector>

// Which guardians a generation takes: the first, the second, or both.
namespace ResponsablesPris {
constexpr int32_t Premier = 1, Second = 2, Tous = 3;
} // namespace ResponsablesPris

// The class attached to the session: under a wait window, its students' meetings follow their separate flag, then
// each teacher its courses give the class (or one of the student's class parts) over the session's weeks meets
// each student, on the precision's subject (the course's without one); each teacher once for the class. The class
// detached: its students' meetings of the session go, with the availability in the session of each of their
// guardians who has no other child with meetings there.
void MettreAJourRencontresClasse(uint32_t classe, uint32_t session);
// The same for several classes under one wait window.
void MettreAJourRencontresClasses(const std::vector<uint32_t>& classes, uint32_t session);
// The same for one student and the guardians asked; nothing when the student, his class or the session is missing,
// or the class is not attached to the session.
void GenererRencontresEleve(uint32_t eleve, uint32_t session, int32_t responsables);
// The meetings of the session between the student and the teacher on the subject, with the guardians asked: one
// per guardian when they are met apart, else one linked to each (a guardian newly linked and in conflict at the
// meeting's place unplaces it).
void CompleterRencontres(uint32_t session, uint32_t eleve, uint32_t professeur, uint32_t matiere, int32_t responsables);

// In each meeting of the student from today on, the old guardian gives way to the new one (none: leaves it, the
// meeting going when he was its only guardian); a meeting where the new one is in conflict leaves its place.
void RemplacerResponsable(uint32_t ancien, uint32_t nouveau, uint32_t eleve);

// The session's start moved: every placed meeting moves by the same minutes, and leaves its place when it would
// cross an hour or meet an unavailability of its teacher or guardians there. Called before the start is written,
// or after with the start it had (ancienDebut, -1 for the session's).
void DecalerRencontresSession(uint32_t session, int32_t nouveauDebut, int32_t ancienDebut = -1);
// Every placed meeting of the session lying outside it (every one) leaves its place.
void DeplacerRencontresHorsSession(uint32_t session);
void DeplacerRencontresSession(uint32_t session);
// Some placed meeting of the session is followed, within `ecart` minutes after its end, by another placed meeting
// of its teacher (its guardians).
bool InterRencontresNonRespectees(uint32_t session, bool pourProfesseurs, int32_t ecart);
// The placed meetings of the session breaking the gap (the later one of each pair) leave their place.
void DeplacerRencontresInterRencontres(uint32_t session, bool pourProfesseurs, int32_t ecart);

// For each student and each session open to him, the guardians linked to his meetings against his own: one too
// many, or a wrong first or second guardian, reported and repaired; a second pass deletes or unlinks what is still
// wrong. True when nothing was wrong.
bool VerifierResponsablesRencontresEleves(bool signaler);

// The teachers the student meets by the courses of his class and of his class parts over the session's weeks,
// ascending.
std::vector<uint32_t> ProfesseursDeEleveDansSession(uint32_t eleve, uint32_t session);

void InscrireGenerationRencontres();
