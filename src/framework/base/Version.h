#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A release of the program: product initials and four numbers. The layout is the one stored in the
// base header (272 bytes, little-endian numbers).
#pragma pack(push, 1)
struct TypeVersion {
    uint8_t LongueurNom = 0;
    char Nom[255] = {};
    uint32_t Majeure = 0;
    uint32_t Mineure = 0;
    uint32_t Revision = 0;
    uint32_t Construction = 0;
};
#pragma pack(pop)
static_assert(sizeof(TypeVersion) == 272);
static_assert(offsetof(TypeVersion, Majeure) == 256);
static_assert(offsetof(TypeVersion, Construction) == 268);

constexpr size_t TailleTypeVersion = 272;

// The product initials of the record (8-bit characters, at most 255).
std::string NomVersion(const TypeVersion& v);
void FixerNomVersion(TypeVersion& v, std::string_view nom);

// The stored form, byte for byte, whatever the host's byte order.
std::array<uint8_t, TailleTypeVersion> VersionVersOctets(const TypeVersion& v);
TypeVersion VersionDepuisOctets(const uint8_t* octets);

void InitialiserVersionDuProgramme(TypeVersion& v);

// N is the number of leading numbers compared, major first (0 to 4); N = 0 answers false.
bool VersionAnterieure(const TypeVersion& a, const TypeVersion& b, int32_t n);
bool VersionAnterieureA(const TypeVersion& v, uint32_t majeure, uint32_t mineure, uint32_t revision,
                        uint32_t construction, int32_t n);
bool VersionAnterieureATableau(const TypeVersion& v, std::span<const uint32_t> nombres);
bool VersionsEgales(const TypeVersion& a, const TypeVersion& b, int32_t n);
bool VersionEgaleA(const TypeVersion& v, uint32_t majeure, uint32_t mineure, uint32_t revision, uint32_t construction,
                   int32_t n);
bool VersionEgaleATableau(const TypeVersion& v, std::span<const uint32_t> nombres);
bool VersionAnterieureOuEgaleA(const TypeVersion& v, uint32_t majeure, uint32_t mineure, uint32_t revision,
                               uint32_t construction, int32_t n);
bool VersionAnterieureOuEgaleATableau(const TypeVersion& v, std::span<const uint32_t> nombres);

std::string TexteVersion(const TypeVersion& v, bool avecNom, int32_t n, std::string_view libelle);
std::string TexteVersionComplete(const TypeVersion& v);
std::string TexteVersionDuProgramme();
// The product-year label (VOK 2007 - 0.5.7 for the program's own version with N = 4).
std::string LibelleVersion(const TypeVersion& v, std::string_view prefixe, std::string_view suffixe, int32_t n);
// Parses a dotted text of up to four numbers; fields whose part is missing keep their value.
void LireVersion(std::string_view texte, TypeVersion& v);
