#pragma once

#include "framework/services/QxConstantes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The skin file of the program ("VOKSkin2007.skn"): the colour set its pictures are drawn in and the
// pictures themselves, by name. Our own format, little-endian:
//
//   offset  size  field
//   0       8     magic "VOKSKIN\x1A"
//   8       4     version, 1
//   12      28    the seven colours of the set, 0x00BBGGRR each (top byte 0), lightest first
//   40      1     n: length of the set's name (at most 40), then n bytes of UTF-8
//   41+n    4     count of pictures (at most 512)
//   then, for each picture:
//           1     m: length of its name (1 to 64), then m bytes: letters, digits and + - _ . & #
//           4     s: length of its PNG data (1 to 8 MiB), then s bytes
//   nothing after the last picture; the whole file holds at most 32 MiB.
//
// The reader refuses a file that breaks any rule, saying which and at which offset; the pictures' own
// bytes are decoded by the drawing layer.

constexpr uint32_t VersionFichierSkin = 1;
constexpr size_t TailleMaxFichierSkin = 32u << 20;
constexpr size_t TailleMaxImageSkin = 8u << 20;
constexpr uint32_t NombreMaxImagesSkin = 512;
constexpr size_t LongueurMaxNomJeuSkin = 40;
constexpr size_t LongueurMaxNomImageSkin = 64;

struct TImageFichierSkin {
    std::string Nom;
    std::vector<uint8_t> Png;
};

struct TContenuSkin {
    TJeuxCouleurs Couleurs;
    std::vector<TImageFichierSkin> Images;
};

// False with the reason (a French sentence naming the check and the offset) when the bytes break a rule.
bool LireContenuSkin(std::span<const uint8_t> octets, TContenuSkin& contenu, std::string& raison);
// The file read whole (at most TailleMaxFichierSkin bytes) then checked as above.
bool LireFichierSkin(const std::string& chemin, TContenuSkin& contenu, std::string& raison);
// The bytes of a skin file; names and sizes are the caller's to keep within the rules.
std::vector<uint8_t> EcrireContenuSkin(const TContenuSkin& contenu);
