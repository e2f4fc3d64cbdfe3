#pragma once

// The establishment constants of the ministry's GEP files, above all the number of weeks of GEP's
// school year. The table normally holds one record.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TConstanteGEP {
    VOK_MEMBRES_TETE;
    int32_t CSTSEM; // weeks of GEP's year
    int32_t CSTDEB;
    int32_t CSTDUR;
    struct {
        int32_t CSTS;
        int32_t CSTD;
    } Paires[25];
};
#pragma pack(pop)

VOK_UNITE_TABLE(TConstanteGEP, TableConstanteGEP, AccesConstanteGEP);

// The work record as filled by the caller, under the next Ident.
inline constexpr auto& AjouterConstanteGEP = AccesConstanteGEP::Ajouter;
bool SupprimerToutesConstantesGEP();
VOK_MODIFIER_CHAMP(AccesConstanteGEP, CSTSEM, ModifierNombreSemainesGEP, 0x00, int32_t);
inline constexpr auto& NombreConstantesGEP = AccesConstanteGEP::Nombre;
bool ParcourirConstantesGEP(int32_t index, const std::function<bool()>& routine);
// The current record's, without a seek.
std::string TexteNombreSemainesGEP();

// 212 bytes without Ident before version 10, then current records.
void LireConstantesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
