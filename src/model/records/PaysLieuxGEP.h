#pragma once

// The countries and birth places that students and GEP guardians and students point to. Their tables are kept by
// a unit that the start-up installs here; until it does, a stored country or place is read as none
// and none is the only value known to exist.

#include "datafile/CadreTables.h"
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
// The tables of countries and places as records' references name them: stored as Idents, resolved by the
// frame once a record is read, written back as Idents and translated by merges (a layout's IdentDiffere field).
inline constexpr cadre::ReferenceExterne Pays{PaysLu, IdentPays, "PAYS"};
inline constexpr cadre::ReferenceExterne Lieu{LieuLu, IdentLieu, "LIEU"};
// A record's reference `nom` at `membre` to a country or to a place; 0 names none.
constexpr cadre::Lien LienPays(const char* nom, uint16_t membre)
{
    return {.nom = nom, .membre = membre, .existe = PaysExiste, .externe = &Pays};
}
constexpr cadre::Lien LienLieu(const char* nom, uint16_t membre)
{
    return {.nom = nom, .membre = membre, .existe = LieuExiste, .externe = &Lieu};
}
} // namespace paysLieuxGEP
