#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QRect;
class QString;

// The establishment's logo of the base read last, and the heading that printed documents draw with it. The
// logo is kept as its picture's own stream (a bitmap file image), written back as it was read; the picture
// is decoded from it only when its header passes our bound on bytes and pixels, and then by the bitmap reader
// alone. Empty means no logo.

// The bound of a logo: each side, the pixels, and the bytes of its stream (a 32-bit bitmap of that many
// pixels with its headers).
constexpr int32_t CoteMaxLogo = 8192;
constexpr int64_t PixelsMaxLogo = int64_t(4096) * 4096;
constexpr size_t OctetsMaxLogo = size_t(PixelsMaxLogo) * 4 + 65536;
// The stream's header is a bitmap file's ("BM", a known header size and depth, one plane) whose width and
// height are within the bound, as is its size.
bool EnteteLogoAdmise(std::span<const uint8_t> flux);

// Emptied at each read of a base, then loaded from the stored bytes; an empty stream empties the logo. A
// stream that does not decode is kept (so that saving loses nothing) but shows as no picture.
void ChargerLogo(std::span<const uint8_t> flux);
std::vector<uint8_t> SauverLogo();
void ViderLogo();
// Frees the picture at the end of the program.
void LibererLogo();

bool LogoEtablissementVide();
// Null when the logo is empty or does not decode.
const QImage& ImageLogoEtablissement();
// The built-in picture "LogoParDefaut".
QImage ImageLogoParDefaut();
// What a heading shows: the logo's picture, else the built-in one.
QImage ImageLogoAffichee();

// A picture file read as the logo takes it: decoded through the image reader (its allocation limit holds),
// scaled down within the bound when it is larger, then written as a bitmap stream. False, nothing changed,
// when the file does not decode or the picture has no width or height.
bool LireFichierLogo(const QString& chemin, std::vector<uint8_t>& flux, QImage& image);

// The heading of the current base's settings drawn into the rectangle: the logo box at its top left, Trunc(
// LargeurLogo x W / 252) by Trunc(HauteurLogo x H / 84); the rest cleared; the lines right of the box or under
// it, each cut until it fits the text area. Printing scales the fonts with the area's height; the preview
// draws `apercu` (when given) in the box. Nothing is drawn outside the rectangle.
void DessinerEntete(QPainter& destination, const QRect& rectangle, bool impression, const QImage* apercu = nullptr);

// The parameters stream of the base file saves, loads and empties the logo through this unit.
void InscrireLogoEtablissement();
