#pragma once

// The ties of a forecast class to the MEF its pupils follow, each with the number of the class's
// pupils in that MEF; one tie per class and MEF. A tie gives the class a service for every subject of
// the MEF; changing or deleting it has those services recomputed or removed.

#include "datafile/UniteTable.h"
#include "datafile/EtapesChangement.h"
#include "datafile/RangsSuppression.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TRelationClassePrevMEF {
    VOK_MEMBRES_LIEN(ClassePrev, MEF);
    uint32_t Effectif;
};
#pragma pack(pop)

extern const cadre::Table TableRelationClassePrevMEF;


// The steps of a tie's deletion: the class's services of the MEF removed (WinServiceClassePrev).
VOK_RANGS_SUPPRESSION(RangSuppressionRelationClassePrevMEF, Services);
// What follows a tie made: the class's services of the MEF's subjects (WinServiceClassePrev), a creation step.
VOK_RANGS_CHANGEMENT(RangCreationRelationClassePrevMEF, Services);
// The occasions of a tie's follow-ups (cadre::InscrireSuivi), asked about the tie before the write: its head
// count changed or the tie deleted; their follow-ups: the class's services whose head count follows the MEFs
// recomputed (WinServiceClassePrev).
VOK_OCCASIONS_SUIVI(OccasionSuiviRelationClassePrevMEF, Effectif);
VOK_RANGS_CHANGEMENT(RangSuiviRelationClassePrevMEF, Services);
// What the check of a tie asks of the tables built on it once its references are sound (cadre::InscrireControle):
// a service of its class for every active subject of its MEF, the missing ones made when repairing
// (WinServiceClassePrev). With none registered the check does not ask for services.
VOK_RANGS_CHANGEMENT(RangControleRelationClassePrevMEF, Services);

void InscrireTableRelationClassePrevMEF();

// ---- Lookups ----
bool RelationClassePrevMEFExiste(uint32_t relation);
uint32_t RelationClassePrevMEFCourante();
uint32_t IdentRelationClassePrevMEF(uint32_t relation);
uint32_t RelationClassePrevMEFDIdent(uint32_t ident);
// Makes the tie of the class and MEF current.
bool ChercherRelationClassePrevMEF(uint32_t classePrev, uint32_t mef);
// 0 without a tie.
uint32_t EffectifRelationClassePrevMEF(uint32_t classePrev, uint32_t mef);
uint32_t NombreDeMEFDeLaClassePrev(uint32_t classePrev);
bool RelationClassePrevMEFCouranteDuMEF(uint32_t mef);

// ---- Walks: each tie current until the routine answers true; the next one found first ----
// In MEF order, the tie's MEF current in the MEF table.
bool PourChaqueRelationClassePrevMEFDeLaClassePrev(uint32_t classePrev, const std::function<bool()>& routine);
bool PourChaqueRelationClassePrevMEFDeLaClassePrevCourante(const std::function<bool()>& routine);
// The tie's class current in the class table.
bool PourChaqueRelationClassePrevMEFDuMEF(uint32_t mef, const std::function<bool()>& routine);
bool PourChaqueRelationClassePrevMEFDuMEFCourant(const std::function<bool()>& routine);
// Walk actions on the current tie: the walk goes on.
bool CumulerEffectifRelationClassePrevMEF(uint32_t& somme);
bool SupprimerRelationClassePrevMEFVisitee();
bool ModifierEffectifRelationClassePrevMEFVisitee(uint32_t effectif);

// ---- The forecast classes' texts that come from their ties ----
// The sum of the head counts of the class's ties to MEF.
uint32_t EffectifClassePrevCourante();
uint32_t EffectifClassePrev(uint32_t classe);
// The codes of the class's MEF in code order, joined by ", ".
std::string TexteMEFClassePrevCourante();
std::string TexteMEFClassePrev(uint32_t classe);
std::string TexteEffectifClassePrevCourante();
std::string TexteEffectifClassePrev(uint32_t classe);
bool CumulerEffectifClassePrev(uint32_t& somme);

// ---- Changes ----
void InitialiserRelationClassePrevMEF();
// The work record under the next Ident; false when the pair exists.
bool AjouterRelationClassePrevMEFCourante();
// False for a class that does not exist or is the class of empty name, a MEF that does not exist, or a
// pair already tied. The new tie is current.
bool CreerRelationClassePrevMEF(uint32_t classePrev, uint32_t mef, uint32_t effectif);
bool ModifierEffectifRelationClassePrevMEFCourante(uint32_t effectif);
// Every tie may go: the flag changes nothing.
bool SupprimerRelationClassePrevMEFCourante(bool forcer = false);

// ---- Check and dump ----
// The class, the MEF, then the services of the MEF's active subject relations without daughter.
bool VerifierRelationClassePrevMEFCourante(bool reparer, bool signaler);
bool VerifierRelationsClassePrevMEF(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 class, 4 MEF, 5 head count.
inline constexpr cadre::TraceCourant<TableRelationClassePrevMEF> TracerRelationClassePrevMEFCourante{};
inline constexpr cadre::TraceNumero<TableRelationClassePrevMEF> TracerRelationClassePrevMEF{};
