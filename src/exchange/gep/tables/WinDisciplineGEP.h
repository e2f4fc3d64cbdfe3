#pragma once

// The teaching disciplines of the ministry's GEP files: a short name and a label, and a mark set
// once the base's own discipline was built from one.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TDisciplineGEP {
    int32_t Position;
    uint32_t Ident;
    uint8_t Nom[6];
    uint8_t Libelle[11];
    uint8_t Traite;
};
#pragma pack(pop)

extern const cadre::Table TableDisciplineGEP;

void InscrireTableDisciplineGEP();

void InitialiserDisciplineGEP();
uint32_t DisciplineGEPSansNom();
bool ChercherDisciplineGEPParIdent(uint32_t ident);
// By the first 5 characters of the text.
bool ChercherDisciplineGEPParNom(std::string_view nom);
uint32_t IdentDisciplineGEP(uint32_t discipline);
uint32_t DisciplineGEPDeIdent(uint32_t ident);
bool DisciplineGEPExiste(uint32_t discipline);
bool DisciplineGEPIdentExiste(uint32_t ident);
uint32_t NombreDisciplinesGEP();
// The work record as filled by the caller, under the next Ident.
bool AjouterDisciplineGEP();
bool CreerDisciplineGEP(std::string_view nom);
bool ModifierLibelleDisciplineGEP(std::string_view libelle);
bool ModifierTraiteDisciplineGEP(uint8_t traite);
std::string NomDisciplineGEPCourante();
std::string LibelleDisciplineGEPCourante();
std::string NomDisciplineGEP(uint32_t discipline);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 label, 5 processed.
std::string TracerDisciplineGEP(uint32_t discipline, uint64_t champs, const std::string& suffixe = "",
                                int32_t indentation = 0, bool recursif = false, bool idents = false);

// The disciplines of an old single-stream base: 7 bytes up to version 6, 18 bytes up to 9, then
// current records.
void LireDisciplinesGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
