#pragma once

// The room of each teacher during a meeting session (table "RELATIONSESSIONRENCONTREPROFSALLE"): one relation per
// pair (teacher, session) as the routines here keep them, the teacher never the placeholder. A teacher without a
// relation receives in no room (the placeholder room). Every routine acts on the current base; the walks and
// lookups keep the tables' current records.

#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

constexpr uint32_t TailleEnregistrementRelationSessionRencontreProfSalle = 16;

#pragma pack(push, 1)
struct TRelationSessionRencontreProfSalle {
    VOK_MEMBRES_TETE;
    uint32_t Professeur;
    uint32_t Salle;
    uint32_t SessionRencontre;
};
#pragma pack(pop)
static_assert(sizeof(TRelationSessionRencontreProfSalle) == 20);

VOK_UNITE_TABLE(TRelationSessionRencontreProfSalle, TableRelationSessionRencontreProfSalle,
                AccesRelationSessionRencontreProfSalle);

// The work record cleared, naming the placeholder teacher and room and no session.
void ViderRelationSessionRencontreProfSalle();
// The relation of the triple (of the pair teacher, session) made current.
bool ChercherRelationSessionRencontreProfSalle(uint32_t professeur, uint32_t salle, uint32_t session);
bool ExisteRelationProfesseurSession(uint32_t professeur, uint32_t session);
// Refused unless the teacher exists and is not the placeholder, and the room and the session exist.
bool CreerRelationSessionRencontreProfSalle(uint32_t professeur, uint32_t salle, uint32_t session);
// The room of the current relation; refused for a room that does not exist.
bool ModifierSalleRelationCourante(uint32_t salle);
bool SupprimerRelationSessionRencontreProfSalleCourante(bool forcer = false);
// The room of the teacher in the session: his relation's room changed, or a relation made.
bool AffecterSalleProfesseurSession(uint32_t professeur, uint32_t session, uint32_t salle);
// The same for each teacher of the list, from its last entry; the teachers served leave the list, which keeps
// those whose room was not set. True for an empty list or when one teacher was served.
bool AffecterSalleProfesseursSession(TListeCardinaux& professeurs, uint32_t session, uint32_t salle);

// Each relation of the teacher (room, session) current in turn, until the routine answers true (that answer);
// the routine may change or delete the current relation.
bool ParcourirRelationsDeProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool ParcourirRelationsDeSalle(uint32_t salle, const std::function<bool()>& routine);
bool ParcourirRelationsDeSessionRencontre(uint32_t session, const std::function<bool()>& routine);
uint32_t NombreRelationsDeSalle(uint32_t salle);

// The room of the teacher's first relation in the session, the placeholder room without one; its name, empty
// without one.
uint32_t SalleDuProfesseurDansSession(uint32_t professeur, uint32_t session);
std::string NomSalleDuProfesseurDansSession(uint32_t professeur, uint32_t session);

// The teacher, the room, then the session must exist (the teacher not the placeholder); nothing repairs a
// relation, which goes.
bool VerifierTableRelationsSessionRencontreProfSalle(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 room, 5 session.
inline constexpr cadre::TraceCourant<TableRelationSessionRencontreProfSalle>
    TracerRelationSessionRencontreProfSalleCourante{};
