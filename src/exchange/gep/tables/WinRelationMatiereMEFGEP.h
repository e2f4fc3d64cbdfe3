#pragma once

// The GEP programme of a MEF: for a GEP subject, a MEF and a modality of election, the weekly
// durations of the subject in that MEF, in the count the GEP reader gives them (0: not given).

#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationMatiereMEFGEP {
    VOK_MEMBRES_LIEN(MatiereGEP, MEFGEP);
    uint32_t DureeService;
    uint32_t DureeMinimum;
    uint32_t DureeMaximum;
    uint32_t DureeDedoublee;
    uint8_t ModaliteDElection; // 0 "SansModalite" to 5 "Extra"
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRelationMatiereMEFGEP, TableRelationMatiereMEFGEP, AccesRelationMatiereMEFGEP);

bool ChercherRelationMatiereMEFGEP(uint32_t matiere, uint32_t mef, uint8_t modalite);
// Refused (false, nothing changed) unless both records are live, or for a subject, MEF and modality
// already there. The durations start at 0.
bool CreerRelationMatiereMEFGEP(uint32_t matiere, uint32_t mef, uint8_t modalite);
bool SupprimerRelationMatiereMEFGEPCourante(bool forcer = false);
// Refused for none as for a record gone: such a relation would be dropped at the next load.
bool ModifierMatiereGEPDeRelationMatiereMEFGEP(uint32_t matiere);
bool ModifierDureeServiceMatiereMEFGEP(uint32_t duree);
bool ModifierDureeMinimumMatiereMEFGEP(uint32_t duree);
bool ModifierDureeMaximumMatiereMEFGEP(uint32_t duree);
bool ModifierDureeDedoubleeMatiereMEFGEP(uint32_t duree);
inline constexpr auto& NombreRelationsMatiereMEFGEP = AccesRelationMatiereMEFGEP::Nombre;
// Those whose GEP subject is live and of that establishment.
uint32_t NombreRelationsMatiereMEFGEPDEtablissement(uint32_t etablissement);

// Walkers: the relation current, then the record it leads to; the routine may delete the relation;
// the walk stops at the first true answer, which it gives back. Positions kept.
bool PourChaqueMatiereGEPDeMEFGEP(uint32_t mef, const std::function<bool()>& routine);
bool PourChaqueMEFGEPDeMatiereGEP(uint32_t matiere, const std::function<bool()>& routine);
// The MEF of every GEP subject linked to the base's subject, GEP subject by GEP subject in record
// order, whatever the routine answers.
void PourChaqueMEFGEPDeMatiere(uint32_t matiere, const std::function<bool()>& routine);

// The current relation's durations in decimal, its modality by its long name.
std::string TexteDureeServiceMatiereMEFGEP();
std::string TexteDureeDedoubleeMatiereMEFGEP();
std::string TexteModaliteDElectionMatiereMEFGEP();

// Old single streams before version 10: 9 bytes in version 6 (subject, MEF, modality), 28 bytes in
// the others, the subject and the MEF as ranks in their blocks; then current records. A modality
// above 5 becomes 0. Without `ajouter` the records are only passed over.
void LireRelationsMatiereMEFGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The GEP subject missing, then the MEF missing: reported, deleted with the repair flag.
inline constexpr cadre::Verification<TableRelationMatiereMEFGEP> VerifierRelationMatiereMEFGEP{};
// Fields: 0 number, 1 position, 2 Ident, 3 subject, 4 MEF, 5-8 durations, 9 modality.
inline constexpr cadre::TraceCourant<TableRelationMatiereMEFGEP> TracerRelationMatiereMEFGEP{};
