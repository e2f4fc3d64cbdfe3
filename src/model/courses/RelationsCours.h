#pragma once

// The bonds of complex courses ("RELATIONCOURS"): one record per father and son, which the course
// records' Parente and CoursPere follow; the lookups of a course's father and sons and the walks over
// the sons.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TTableauIndices;

#pragma pack(push, 1)
struct TRelationCours {
    int32_t Position;
    uint32_t Ident;
    uint32_t CoursPere;
    uint32_t CoursFils;
};
#pragma pack(pop)

extern const cadre::Table TableRelationCours;

void InscrireTableRelationsCours();
// The relations' steps of a course's deletion.
void InscrireEtapesRelationsCours();
void DeclarerTableRelationCours(TNetBase& base);

// True while a walk over sons runs.
bool ParcoursCoursFilsEnCours();

bool ExisteRelationCours(uint32_t pere, uint32_t fils);
// Makes the father of the course the current course; false when it has none.
bool LireCoursPere(uint32_t cours);
bool LireCoursPereDuCoursCourant();
// The father of a son, the course itself otherwise.
uint32_t IdentRelationCoursPere(uint32_t cours);
uint32_t IdentRelationCoursPereCourant();
// 2 for a son, 1 for a father with a son, 0 otherwise.
uint8_t StatutRelationCours(uint32_t cours);
uint8_t StatutRelationCoursCourant();

// Each son made current in turn until the routine answers non-zero; the next son is noted before the
// call, so the routine may delete the son or its relation. Positions put back.
using TRoutineFils = std::function<int32_t()>;
int32_t ParcourirCoursFilsDeCours(uint32_t pere, const TRoutineFils& routine);
int32_t ParcourirCoursFilsDuCoursCourant(const TRoutineFils& routine);
uint32_t NombreCoursFils(uint32_t pere);
uint32_t NombreCoursFilsDuCoursCourant();
std::vector<uint32_t> ListerCoursFils(uint32_t pere);
// The same into a list emptied first, which keeps its room.
void ListerCoursFilsDans(uint32_t pere, std::vector<uint32_t>& fils);
// Every son of the father appended to the array; true when the array then holds something.
bool AjouterCoursFilsAuTableau(TTableauIndices& tableau, uint32_t pere);

bool AjouterRelationCoursCourante();
// Refused for a missing course, a course of itself or a son that has a father already.
bool AjouterRelationCours(uint32_t pere, uint32_t fils);
// The son becomes a simple course, and the father too when it has no son left.
bool SupprimerRelationCoursCourante(bool forcer = false);
bool SupprimerRelationCoursDuFils(uint32_t fils);
bool VerifierTableRelationCours(bool reparer, bool signaler);
std::string TracerRelationCoursCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                        bool recursif = false, bool idents = false);
std::string TracerRelationCours(uint32_t relation, uint64_t champs, const std::string& suffixe = "",
                                int32_t indentation = 0);
