#pragma once

// What every exchange with the ministry's GEP base shares: the names of the two partner programs, the
// generation of a folder of GEP files, the groups of GEP mirror tables and the rules that empty them
// before a run, the GEP section of older base files and the per-base byte of groups to generate.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TFluxAncienFormat;
struct TypeVersion;

void InscrireFichiersGEP();

// ---- Partner names: 0 timetables and services ("GEP" or "STS"), 1 students ("GEP" or "SCONET").
std::string NomLogicielGestion(int32_t index);
void FixerLogicielsGestion(const std::string& nom0, const std::string& nom1);
// From the management software chosen for the first establishment: GEP for both, else STS and SCONET.
void ChoisirLogicielsGestion();

// ---- Import runs, one bit per action.
namespace ModeGEP {
constexpr uint8_t Construction = 1, Correspondances = 2, Previsionnel = 4, Enseignants = 8, NouveauxEleves = 16,
                  MiseAJourEleves = 32, SecondeBase = 64;
} // namespace ModeGEP
// File-set kind: 2 a folder written by GEP, 4 the GEP-format files of the second management software.
constexpr uint8_t FichiersDeGEP = 2, FichiersDuSecondLogiciel = 4;

// The generation of the GEP files of a folder (empty: the current one), 2 to 7 (7 for the files with
// X_TIH.DBF). A file that cannot be opened counts as absent; the French reason is added to `refus`.
uint8_t TesterVersionFichiersGEP(uint8_t genreFichiers, const std::string& dossier = {},
                                 std::vector<std::string>* refus = nullptr);

// The establishment context of a run: 4->1, 2->3, 8->4, bit 16->5, bit 32->6, 64->2, 1->7, else 0.
uint8_t ContexteEtablissementGEP(uint8_t mode);

// ---- Groups of GEP mirror tables. The mode set protects a group when it holds one of its bits.
void LibererTablesGEP(uint8_t mode);
// With several establishments, ViderTablesGEPEtablissement instead.
void RecreerTablesGEP(uint8_t mode);
void ViderTablesGEPEtablissement(uint8_t mode);

// ---- GEP section of older base files, applied to the base being read (the current slot).
constexpr size_t NombreCompteursGEPAnciens = 18;
using TCompteursGEPAnciens = std::array<uint32_t, NombreCompteursGEPAnciens>;
// The 64-byte parameter block when the version has one, then the counts. A read error keeps the
// counts read so far and applies none of the block's values.
void LireParametresGEPAnciens(TFluxAncienFormat& flux, const TypeVersion& version, TCompteursGEPAnciens& compteurs);
void LireCompteursGEPAnciens(TFluxAncienFormat& flux, const TypeVersion& version, TCompteursGEPAnciens& compteurs);
// Each table's records by its own older-layout reader; without `garder` they are only passed over.
void LireTablesGEPAnciennes(TFluxAncienFormat& flux, const TCompteursGEPAnciens& compteurs, bool garder);

// ---- Per-base GEP parameters.
// Shows or hides the course lists' column of groups to generate when the value changes.
void FixerGroupesAGenerer(uint8_t valeur);
uint8_t GroupesAGenerer();
int32_t NumeroMaxServiceGEP();
// Raises the highest GEP service number to `numero` when it is higher.
void ReleverNumeroMaxServiceGEP(int32_t numero);

// ---- The forecast staging tables that the teacher files fill and the base construction reads. They are
// record tables of the engine, one for the whole program (not per base), each with one unique index 1 on
// its key; texts are a length byte and their capacity of characters.
#pragma pack(push, 1)
struct TPrevisionEnseignantGEP {
    uint32_t Enseignant; // key: record of PROFESSEURGEP
    uint8_t Nom[31];
    uint8_t Adresse1[33];
    uint8_t Adresse2[33];
    uint8_t Telephone[21];
    uint8_t Telephone2[21];
    uint8_t CodePostal[6];
    uint32_t Ville;
    uint8_t GenreNatureSupport;
    uint8_t CodeDiscipline[9];
    int32_t CodeGrade;
    uint32_t NatureSupport;
    int32_t Echelon;
    uint32_t ModaliteAffectation;
    uint32_t ModaliteService;
    uint32_t Fonction;
    double Quotite;
    double DateGrade;
    double DateInspection;
    double DateAffectation;
    double DateNaissance;
};
struct TPrevisionAHEEnseignantGEP {
    uint32_t Enseignant; // key, with the AHE
    uint32_t AHE;
    double Heures;
};
struct TPrevisionGradeGEP {
    uint8_t Libelle[26];
    int32_t CodeGrade; // key
};
struct TPrevisionModaliteAffectationGEP {
    uint8_t Libelle[26];
    uint8_t Code[7]; // key: its first 4 bytes as an integer
};
struct TPrevisionEchelonGEP {
    int32_t Echelon;
    int32_t NumeroAgent; // key
    double Date;
};
struct TPrevisionInspectionGEP {
    double Date;
    int32_t NumeroAgent; // key
};
struct TPrevisionSupportGEP {
    uint8_t Genre; // 0 principal, 1 secondary, 2 other, 3 from the post-nature list
    uint8_t Libelle[26];
    int32_t NumeroSupport; // key
    double Quotite;
    double DateFin;
};
struct TPrevisionFonctionGEP {
    uint8_t Libelle[17];
    uint8_t Code[5]; // key, case ignored
};
struct TPrevisionModaliteServiceGEP {
    uint8_t Libelle[26];
    uint8_t Code[3]; // key, case ignored
};
struct TPrevisionModaliteServiceAgentGEP {
    uint8_t Libelle[26];
    double Date;
    int32_t NumeroAgent; // key
};
#pragma pack(pop)

struct TablesPrevisionGEP {
    TPrevisionEnseignantGEP* Enseignants = nullptr;
    TPrevisionAHEEnseignantGEP* AHEEnseignants = nullptr;
    TPrevisionGradeGEP* Grades = nullptr;
    TPrevisionModaliteAffectationGEP* ModalitesAffectation = nullptr;
    TPrevisionEchelonGEP* Echelons = nullptr;
    TPrevisionInspectionGEP* Inspections = nullptr;
    TPrevisionSupportGEP* Supports = nullptr;
    TPrevisionFonctionGEP* Fonctions = nullptr;
    TPrevisionModaliteServiceGEP* ModalitesService = nullptr;
    TPrevisionModaliteServiceAgentGEP* ModalitesServiceAgents = nullptr;
};
// The handles (each one also its table's work record); all null outside a run.
TablesPrevisionGEP& TablesDePrevisionGEP();
// Frees them first when they exist.
void CreerTablesPrevisionGEP();
void LibererTablesPrevisionGEP();
