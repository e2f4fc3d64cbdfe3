#pragma once

// The AHE each teacher holds (table "RELATIONPROFAHE"): one weekly duration per (teacher, AHE type), never the
// teacher of empty name. The sums by kind of AHE (school, from GEP or not, academy) make the teacher's AHE.

#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationProfAHE {
    VOK_MEMBRES_LIEN(AHE, Professeur);
    double DureeAHE; // days
};
#pragma pack(pop)

// Stored sizes: from version 13 (a real in days), and before it (minutes from 11, hundredths of an hour before).
constexpr uint32_t TailleRelationProfAHE = 24;
constexpr uint32_t TailleRelationProfAHEAvant13 = 16;
// Old single streams before version 10: AHE rank, teacher's rank among the old resources, hundredths.
constexpr uint32_t TailleRelationProfAHEAvant10 = 12;
namespace IndexRelationProfAHE {
constexpr int32_t ProfesseurAHE = 3;
}

VOK_UNITE_TABLE(TRelationProfAHE, TableRelationProfAHE, AccesRelationProfAHE);

TRelationProfAHE* RelationProfAHECourante();
uint32_t NombreRelationsProfAHE();
void InitialiserRelationProfAHE();
// False for a missing or nameless teacher, a missing AHE, or an AHE the teacher holds already.
bool AjouterRelationProfAHE(uint32_t professeur, uint32_t ahe, double duree);
bool ModifierDureeAHE(double duree);
bool SupprimerRelationProfAHECourante();
// From the last entry; the entries deleted leave the list. True at once for an empty list, else when one went.
bool SupprimerRelationsProfAHE(TListeCardinaux& liste);
bool ChercherRelationProfAHE(uint32_t ahe, uint32_t professeur);
bool ChercherAHEDuProfesseurCourant(uint32_t ahe);

// Walks, until the routine answers true; the routine may delete the record. Both tables' current records kept.
// The AHE of a teacher (index 3), each AHE type current:
bool PourChaqueAHEDeProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool PourChaqueAHEDuProfesseurCourant(const std::function<bool()>& routine);
uint32_t NombreAHEDuProfesseurCourant();
// The teachers of an AHE type (record order), each teacher current:
bool PourChaqueProfesseurDAHE(uint32_t ahe, const std::function<bool()>& routine);
bool PourChaqueProfesseurDeLAHECourante(const std::function<bool()>& routine);
bool AjouterRelationProfAHECouranteALaListe(TListeCardinaux& liste);

// The current record's duration in hours and minutes.
std::string TexteDureeAHE();
// Sums over the current teacher's records (days): school AHE; school AHE from GEP; school AHE not from GEP;
// academy AHE.
double DureeAHEEtablissement();
double DureeAHEEtablissementGEP();
double DureeAHEEtablissementHorsGEP();
double DureeAHEAcademie();

class TFluxAncienFormat;
void LireRelationsProfAHESequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
bool VerifierRelationProfAHECourante(bool reparer, bool signaler);
bool VerifierRelationsProfAHE(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 AHE, 5 duration.
inline constexpr cadre::TraceCourant<TableRelationProfAHE> TracerRelationProfAHECourante{};
