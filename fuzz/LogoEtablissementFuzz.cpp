// Feeds arbitrary bytes to the decoding of the establishment's logo, as a base stores it and hands it over
// with itself: the header checked against our bound before the bitmap reader sees a byte, then decoded; the
// picture kept stays within the bound, and the stream is kept as it came, for the next save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include <QtGui/QImage>

#include "settings/gfx/LogoEtablissement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> flux(data, size);
    ChargerLogo(flux);
    const QImage& image = ImageLogoEtablissement();
    if (!image.isNull() &&
        (!EnteteLogoAdmise(flux) || image.width() > CoteMaxLogo || image.height() > CoteMaxLogo ||
         int64_t(image.width()) * image.height() > PixelsMaxLogo))
        std::abort();
    if (SauverLogo() != std::vector<uint8_t>(flux.begin(), flux.end()) || LogoEtablissementVide() != (size == 0))
        std::abort();
    ViderLogo();
    return 0;
}
