#pragma once

// The subject-pair constraints of the classes (table "CONTRAINTEMATIERECLASSE"): for a class, or for
// the establishment when no class is named, how two subjects may follow each other. Every kind but
// the forbidden succession is stored twice for two different subjects, once in each order (the
// symmetric record). Routines act on the current base; classes and subjects are record numbers.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;
struct TypeVersion;

#pragma pack(push, 1)
struct TContrainteMatiereClasse {
    int32_t Position;
    uint32_t Ident;
    uint32_t Classe; // 0: the establishment
    uint32_t Matiere1;
    uint32_t Matiere2; // may be Matiere1
    uint8_t Incompatibilite;
    uint32_t MaxHeures; // places of the grid, for kinds 4 and 5 only
};
#pragma pack(pop)

namespace TypeContrainteMatiere {
constexpr uint8_t MemeDemiJournee = 0, MemeJournee = 1, DeuxJours = 2, SuccessionInterdite = 3, MaxHeuresDemiJour = 4,
                  MaxHeuresJour = 5, Aucune = 6;
constexpr uint8_t Nombre = 7;
} // namespace TypeContrainteMatiere

constexpr uint32_t TailleContrainteMatiereClasse = 24;

extern const cadre::Table TableContrainteMatiereClasse;

// Index 3 (Classe, Matiere1, Matiere2, kind) unique; 4 (Matiere1, Matiere2, Classe); 5 (Classe, Matiere2, kind).
constexpr int32_t IndexContrainteMatiereIdent = 1;
constexpr int32_t IndexContrainteMatiereClasse = 3;
constexpr int32_t IndexContrainteMatiereMatieres = 4;
constexpr int32_t IndexContrainteMatiereSeconde = 5;

// The table, the class hook, the steps of the deletions of classes and subjects, their uses and the
// conversion step of older bases.
void InscrireTableContrainteMatiereClasse();

// Whether setting kind a removes a record of kind b of the same class and pair.
bool KindsEnConflit(uint8_t a, uint8_t b);

TContrainteMatiereClasse* HandleContraintesMatieres();
void InitialiserContrainteMatiere(TContrainteMatiereClasse& contrainte);
bool AjouterContrainteMatiereCourante();
// True when the record (or its symmetric) was added. See the unit for the steps.
bool DefinirContrainteMatieresClasse(uint32_t classe, uint32_t matiere1, uint32_t matiere2, bool garderSuccessions,
                                     bool supprimerConflits, uint32_t maxHeures, uint8_t type);
// The same for the establishment and every named class; a subject with itself takes its own maximum.
void DefinirContrainteMatieres(uint32_t matiere1, uint32_t matiere2, uint8_t type);
void AppliquerContraintesEtablissementAClasse(uint32_t classe);
void ReinitialiserContraintesMatieres();

bool ChercherContrainteMatiere(uint32_t classe, uint32_t matiere1, uint32_t matiere2, uint8_t type);
bool ChercherContrainteMatiereSansType(uint32_t classe, uint32_t matiere1, uint32_t matiere2);
// The room the class leaves the subject's lessons in a day, in places: 0 when the subject is kept to once a
// day, its day maximum (the subject with itself), the smaller of both; UINT32_MAX when no rule bounds it.
uint32_t ReglePlacesParJour(uint32_t classe, uint32_t matiere);
// For the current record: the record with the subjects swapped made current, when there is one.
bool ExisteSymetrique();
bool AucuneContrainteEtablissement(uint32_t matiere1, uint32_t matiere2);
uint32_t CompterClassesAvecContrainte(const std::vector<uint32_t>& classes, uint32_t contrainte);

bool SupprimerContrainteMatiereCourante();
bool SupprimerContrainteMatiere(uint32_t contrainte);
bool SupprimerToutesLesContraintesMatieres();
void SupprimerContraintesEntreMatieres(uint32_t matiere1, uint32_t matiere2);
void SupprimerContraintesEnConflit(uint32_t classe, uint32_t matiere1, uint32_t matiere2, uint8_t type);
bool ModifierMaxHeuresContrainteMatiereCourante(uint32_t maxHeures);

uint32_t IdentContrainteMatiere(uint32_t contrainte);
uint32_t ContrainteMatiereDIdent(uint32_t ident);
bool ContrainteMatiereExiste(uint32_t contrainte);
bool ExisteContrainteMatiereDIdent(uint32_t ident);
uint32_t ClasseDeContrainteMatiere(uint32_t contrainte);
uint32_t MaxHeuresContrainteMatiere(uint32_t contrainte);
uint32_t NombreContraintesMatieres();

// Walkers: each record is made current; the numbers are taken first, so the routine may delete the
// record and its symmetric one. The first non-zero answer stops the walk and is given back.
using TRoutineContrainteMatiere = std::function<int32_t(uint32_t contrainte)>;
int32_t ParcourirContraintesMatieres(int32_t index, const TRoutineContrainteMatiere& routine);
int32_t ParcourirContraintesClasse(uint32_t classe, const TRoutineContrainteMatiere& routine);
int32_t ParcourirContraintesClasseCourante(const TRoutineContrainteMatiere& routine);
int32_t ParcourirContraintesEtablissement(const TRoutineContrainteMatiere& routine);
int32_t ParcourirContraintesEntreMatieres(uint32_t matiere1, uint32_t matiere2, const TRoutineContrainteMatiere& routine);
// Every record in which the subject is first or second.
int32_t ParcourirContraintesMatiere(uint32_t matiere, const TRoutineContrainteMatiere& routine);
int32_t ParcourirContraintesMatiereCourante(const TRoutineContrainteMatiere& routine);

std::string TexteTypeContrainteMatiere(uint8_t type);
// The maximum as a duration of the grid's places, "-" when there is none.
std::string TexteMaxHeuresContrainteMatiere(uint32_t contrainte);

// Older single-stream bases: 12 bytes before 8.0.2 (a forbidden succession on an older resource), 20
// before major 10, then the 24 bytes of the base file. `nombre` records are read; without `ajouter`
// they are passed over.
uint32_t TailleContrainteMatiereAncienFormat(const TypeVersion& version);
void LireTableContrainteMatiereClasse(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre,
                                      bool ajouter);

bool VerifierContraintesMatieres(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 Classe, 4 Matiere1, 5 Matiere2, 6 Incompatibilite, 7 MaxHeures.
constexpr uint64_t ChampsContrainteMatiereTous = 0xFF;
std::string TracerContrainteMatiereCourante(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                            bool idents = false, int32_t indentation = 0);
std::string TracerContrainteMatiere(uint32_t contrainte, uint64_t champs, const std::string& suffixe = "",
                                    bool recursif = false, bool idents = false, int32_t indentation = 0);
