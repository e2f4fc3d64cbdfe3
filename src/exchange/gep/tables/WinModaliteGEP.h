#pragma once

// The teaching modalities of the ministry's GEP files: a code of at most two characters, a co-teaching
// flag and a mark set once a modality of the base was built from, or matched with, one of them. They
// are never deleted.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TModaliteGEP {
    VOK_MEMBRES_TETE;
    uint8_t Code[3];
    uint8_t CoEns;
    uint8_t Traite;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TModaliteGEP, TableModaliteGEP, AccesModaliteGEP);

uint32_t ModaliteGEPParDefaut();
// Sought by the first 2 characters, case ignored, the modality found current; a new one is refused for a code
// already there.
VOK_CHERCHER_ET_CREER_PAR_TEXTE(AccesModaliteGEP, Code, ChercherModaliteGEPParCode, CreerModaliteGEP);
inline constexpr auto& NombreModalitesGEP = AccesModaliteGEP::Nombre;
VOK_MODIFIER_CHAMP(AccesModaliteGEP, Traite, ModifierTraiteModaliteGEP, 0x02, bool);
VOK_MODIFIER_CHAMP(AccesModaliteGEP, CoEns, ModifierCoEnsModaliteGEP, 0x04, bool);
VOK_TEXTE_DU_COURANT(AccesModaliteGEP, Code, CodeModaliteGEPCourante);
VOK_TEXTE_DU_NUMERO(AccesModaliteGEP, Code, CodeModaliteGEP);
VOK_VRAI_FAUX_DU_COURANT(AccesModaliteGEP, Traite, TexteTraiteModaliteGEP);
VOK_VRAI_FAUX_DU_COURANT(AccesModaliteGEP, CoEns, TexteCoEnsModaliteGEP);

// Old single streams: 4 bytes (code and mark) before version 10, kept whatever `ajouter` says; then
// current records.
void LireModalitesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Fields: 0 number, 1 position, 2 Ident, 3 code, 4 co-teaching, 5 processed.
inline constexpr cadre::TraceCourant<TableModaliteGEP> TracerModaliteGEP{};
