#pragma once

// The countries and birth places that students and GEP guardians and students point to. Their tables are kept by
// a unit that the start-up installs here; until it does, a stored country or place is read as none
// and none is the only value known to exist.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

struct CrochetsPaysLieuxGEP {
    std::function<uint32_t(uint32_t ident)> PaysDIdent;
    std::function<uint32_t(uint32_t pays)> IdentPays;
    std::function<bool(uint32_t pays)> PaysExiste;
    std::function<std::string(uint32_t pays)> NomPays;
    std::function<std::string(uint32_t pays, int32_t indentation)> TracerPays;
    std::function<uint32_t(uint32_t ident)> LieuDIdent;
    std::function<uint32_t(uint32_t lieu)> IdentLieu;
    std::function<bool(uint32_t lieu)> LieuExiste;
    std::function<std::string(uint32_t lieu, int32_t indentation)> TracerLieu;
};
VOK_CROCHETS(CrochetsPaysLieuxGEP, PaysDIdent, IdentPays, PaysExiste, NomPays, TracerPays, LieuDIdent, IdentLieu,
             LieuExiste, TracerLieu);
CrochetsPaysLieuxGEP& CrochetsDesPaysLieuxGEP();

namespace paysLieuxGEP {
// A stored Ident into a record number: 0 stays none; false for an Ident that names no record.
bool PaysLu(uint32_t& valeur);
bool LieuLu(uint32_t& valeur);
uint32_t IdentPays(uint32_t pays);
uint32_t IdentLieu(uint32_t lieu);
bool PaysExiste(uint32_t pays);
bool LieuExiste(uint32_t lieu);
std::string NomPays(uint32_t pays);
std::string TracerPays(uint32_t pays, int32_t indentation);
std::string TracerLieu(uint32_t lieu, int32_t indentation);
// A student's birth place, nationality and country (the members at `lieu`, `nationalite`, `pays`) as its file
// holds them: Idents, the nationality's just after the birth place's, the country's apart.
struct LieuxEleve {
    uint16_t lieu, nationalite, pays;
    // The stored Idents made record numbers; false for one that names no record.
    bool Lire(void* article) const;
    void Ecrire(const void* article, uint8_t* fichier, uint32_t positionLieu, uint32_t positionPays) const;
};
} // namespace paysLieuxGEP
