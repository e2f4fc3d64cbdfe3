#pragma once

// The teaching services of the ministry's GEP files: one GEP subject taught under one GEP modality and
// one kind of modality to one GEP division or group, by one GEP teacher or none, with four durations,
// an optional GEP discipline, a processed mark and an establishment. The base's courses are bound to
// them by the course-service links.

#include "datafile/UniteTable.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "model/records/WinEtablissement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TServiceGEP {
    VOK_MEMBRES_TETE;
    uint8_t TypeGroupe; // 1 a GEP group, 0 a GEP division
    uint8_t Matricule[6];
    uint8_t NumeroAgent[11];
    uint32_t ModaliteGEP;
    uint32_t MatiereGEP;
    uint32_t ProfesseurGEP; // 0 none
    uint32_t GroupeOuDivision;
    uint32_t DisciplineGEP; // 0 none
    int32_t DureeEnseignee;
    int32_t DureeEnseignementGroupe;
    int32_t DureeCoursPlaces;
    int32_t DureePonderee;
    uint8_t ModaliteDElection; // 0 "SansModalite", 1 "Sans", 2 "Obligatoire", 3 "Facultative", 4 "Normale", 5 "Extra"
    uint8_t Traite;
    uint32_t Etablissement;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TServiceGEP, TableServiceGEP, AccesServiceGEP);

// The steps of a service's deletion.
VOK_RANGS_SUPPRESSION(RangSuppressionServiceGEP, RelationsCours);

// Cleared, with the default establishment.
void InitialiserServiceGEP();
// The work record as filled by the caller, under the next Ident; refused for a service of the same
// teacher, class part, subject, modality and kind, or of the same number, in its establishment.
inline constexpr auto& AjouterServiceGEP = AccesServiceGEP::Ajouter;
bool ChercherServiceGEP(uint32_t etablissement, uint32_t professeur, uint8_t typeGroupe, uint32_t groupeOuDivision,
                        uint32_t matiere, uint32_t modalite, uint8_t modaliteDElection);
// By the first 5 characters, case ignored.
bool ChercherServiceGEPParMatricule(uint32_t etablissement, std::string_view matricule);
inline constexpr auto& IdentServiceGEP = AccesServiceGEP::Ident;
inline constexpr auto& ServiceGEPDeIdent = AccesServiceGEP::DeIdent;
inline constexpr auto& ServiceGEPExiste = AccesServiceGEP::Existe;
inline constexpr auto& NombreServicesGEP = AccesServiceGEP::Nombre;

bool SupprimerServiceGEPCourant(bool forcer = false);
bool SupprimerServiceGEP(uint32_t service);
// The subject and the establishment must be live; the teacher and the discipline none or live.
VOK_MODIFIER_REFERENCE_REQUISE(AccesServiceGEP, MatiereGEP, DuService, 0x08, MatiereGEPExiste);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesServiceGEP, ProfesseurGEP, DuService, 0x0A, AccesProfesseurGEP::Existe);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesServiceGEP, DisciplineGEP, DuService, 0x10, AccesDisciplineGEP::Existe);
VOK_MODIFIER_CHAMP(AccesServiceGEP, Traite, ModifierServiceGEPTraite, 0x1C, bool);
VOK_MODIFIER_REFERENCE_REQUISE(AccesServiceGEP, Etablissement, DuServiceGEP, 0x1E, EtablissementExiste);
VOK_TEXTE_DU_COURANT(AccesServiceGEP, NumeroAgent, NumeroAgentServiceGEP);
VOK_TEXTE_DU_COURANT(AccesServiceGEP, Matricule, MatriculeServiceGEP);

// Walkers: each service current in turn; the action may delete the one it stands on; the walk stops
// at the first true answer, which it gives back.
using TActionServiceGEP = std::function<bool()>;
bool PourChaqueServiceGEPDeMatiere(uint32_t matiere, const TActionServiceGEP& action);
bool PourChaqueServiceGEPDeProfesseur(uint32_t professeur, const TActionServiceGEP& action);
bool PourChaqueServiceGEPDeGroupe(uint32_t groupe, const TActionServiceGEP& action);
bool PourChaqueServiceGEPDeDivision(uint32_t division, const TActionServiceGEP& action);
// The services of the subject and kind given to the division, then to the groups that hold its parts;
// both tables' positions kept, even when the action stops the walk.
bool PourChaqueServiceGEPDeMatiereEtDivision(uint32_t matiere, uint8_t modaliteDElection, uint32_t division,
                                             const TActionServiceGEP& action);
bool PourChaqueServiceGEPDEtablissement(uint32_t etablissement, const TActionServiceGEP& action);
// Walk action: the current service into the sorted list; goes on.
bool AjouterServiceGEPCourantALaListe(TListeCardinaux& liste);

bool VerifierServiceGEP(bool reparer, bool signaler);

// The long name of a modality of election (0 "SansModalite" to 5 "Extra"), "??" for another value.
std::string NomModaliteDElection(uint8_t modalite);

// Fields: 0 number, 1 position, 2 Ident, 3 group flag, 4 number, 5 agent, 6 modality, 7 subject,
// 8 teacher, 9 group or division, 10 discipline, 11-14 durations, 15 kind, 16 processed, 17 establishment.
std::string TracerServiceGEP(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                             bool recursif = false, bool idents = false);
std::string TracerServiceGEPNumero(uint32_t service, uint64_t champs, const std::string& suffixe = "",
                                   bool recursif = false, bool idents = false, int32_t indentation = 0);

// Old single streams: 60 bytes without Ident before version 10, their references ranks in the stream;
// then current records.
void LireServicesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
