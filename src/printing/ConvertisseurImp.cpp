/*
 * Converts lengths between physical units and pixels from four stored resolutions, and keeps the
 * converter of the current print in one slot shared by the program. A TGardeConvertisseurImp fills
 * the slot and puts the former content back when destroyed, so nested guards must end in the
 * reverse order of their creation. ConvertisseurImp reads the slot and throws when it is empty.
 */
#include "printing/ConvertisseurImp.h"

#include "framework/base/Exception.h"
#include "printing/VCLPrint.h"

#include <cmath>

namespace convertisseur_imp {

std::unique_ptr<TConvertisseurUnitesImp>& Courant()
{
    static std::unique_ptr<TConvertisseurUnitesImp> courant;
    return courant;
}

int32_t Plancher(long double x)
{
    // Floors towards minus infinity, which differs from a plain cast on negative measures: -0.5
    // gives -1, not 0.
    return static_cast<int32_t>(std::floor(x));
}

} // namespace convertisseur_imp

using convertisseur_imp::Plancher;

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TVokPrinter& imprimante)
    : TConvertisseurUnitesImp(imprimante.Metriques().ResolutionX, imprimante.Metriques().ResolutionY,
                              ResolutionEcranImp(), ResolutionEcranImp())
{
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(int32_t imprimanteX, int32_t imprimanteY, int32_t ecranX,
                                                 int32_t ecranY)
    : ResolutionImprimanteX(imprimanteX), ResolutionImprimanteY(imprimanteY), ResolutionEcranX(ecranX),
      ResolutionEcranY(ecranY)
{
    // Each of the four serves as a divisor in some conversion, so zero is refused here once for
    // all of them.
    if (imprimanteX <= 0 || imprimanteY <= 0 || ecranX <= 0 || ecranY <= 0)
        throw EConvertError("Résolution d'impression incorrecte.");
}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp()
{
    ResolutionImprimanteX = ResolutionImprimanteY = ResolutionEcranX = ResolutionEcranY = 0;
}

int32_t TConvertisseurUnitesImp::PoucesEnPixelsX(long double x) const
{
    return Plancher(x * ResolutionImprimanteX);
}

int32_t TConvertisseurUnitesImp::PoucesEnPixelsY(long double x) const
{
    return Plancher(x * ResolutionImprimanteY);
}

int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(long double x) const
{
    // The constant is 1/2.54, inches per centimetre: 10 cm at 600 pixels per inch are 2362.2,
    // floored to 2362.
    return Plancher(x * ResolutionImprimanteX * UnSurDeuxCinquanteQuatre);
}

int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(long double x) const
{
    return Plancher(x * ResolutionImprimanteY * UnSurDeuxCinquanteQuatre);
}

int32_t TConvertisseurUnitesImp::PointsEnPixelsY(long double x) const
{
    // Keep the order of the factors: the result may sit just under a whole number, and another
    // order can round differently and floor to another pixel.
    return Plancher(x * UnSurSoixanteDouze * ResolutionImprimanteY);
}

int32_t TConvertisseurUnitesImp::PixelsEnDixiemesMmX(int32_t n) const
{
    // 100 pixels at 600 per inch are 42.33 tenths of a millimetre, floored to 42.
    return Plancher(n * 2.54L * 100 / ResolutionImprimanteX);
}

int32_t TConvertisseurUnitesImp::PixelsEnDixiemesMmY(int32_t n) const
{
    return Plancher(n * 2.54L * 100 / ResolutionImprimanteY);
}

int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(long double x) const
{
    return Plancher(x * 0.1L * ResolutionEcranX * UnSurDeuxCinquanteQuatre);
}

int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(long double x) const
{
    return Plancher(x * 0.1L * ResolutionEcranY * UnSurDeuxCinquanteQuatre);
}

long double TConvertisseurUnitesImp::PixelsEcranEnMillimetresX(int32_t n) const
{
    // Not floored, unlike the conversions to pixels: 96 pixels at 96 per inch give about 25.4 mm.
    return n * 10 / UnSurDeuxCinquanteQuatre / ResolutionEcranX;
}

long double TConvertisseurUnitesImp::PixelsEcranEnMillimetresY(int32_t n) const
{
    return n * 10 / UnSurDeuxCinquanteQuatre / ResolutionEcranY;
}

// The integer product first, as the printed pages had it, on 64 bits so that it cannot wrap.
int32_t TConvertisseurUnitesImp::PixelsImprimanteEnPixelsEcranX(int32_t n) const
{
    return Plancher(static_cast<long double>(int64_t(n) * ResolutionEcranX) / ResolutionImprimanteX);
}

int32_t TConvertisseurUnitesImp::PixelsImprimanteEnPixelsEcranY(int32_t n) const
{
    return Plancher(static_cast<long double>(int64_t(n) * ResolutionEcranY) / ResolutionImprimanteY);
}

int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsImprimanteX(int32_t n) const
{
    // Going there and back can lose a pixel: at 96 and 600 per inch, 161 screen pixels give 1006
    // printer pixels, which convert back to 160.
    return Plancher(static_cast<long double>(int64_t(n) * ResolutionImprimanteX) / ResolutionEcranX);
}

int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsImprimanteY(int32_t n) const
{
    return Plancher(static_cast<long double>(int64_t(n) * ResolutionImprimanteY) / ResolutionEcranY);
}

int32_t& ResolutionEcranImp()
{
    // Converters copy this value when they are made from a printer; a later change does not reach
    // those that exist.
    static int32_t resolution = 96;
    return resolution;
}

TConvertisseurUnitesImp& ConvertisseurImp()
{
    if (!convertisseur_imp::Courant())
        throw EConvertError("Aucune impression en cours : les mesures ne peuvent pas être converties.");
    return *convertisseur_imp::Courant();
}

bool ConvertisseurImpExiste()
{
    return convertisseur_imp::Courant() != nullptr;
}

// The converter is built before the slot is touched, so if its constructor throws, the current one
// stays in place.
TGardeConvertisseurImp::TGardeConvertisseurImp(TVokPrinter& imprimante)
    : TGardeConvertisseurImp(std::make_unique<TConvertisseurUnitesImp>(imprimante))
{
}

// A null converter is accepted: until the guard ends, ConvertisseurImpExiste answers false.
TGardeConvertisseurImp::TGardeConvertisseurImp(std::unique_ptr<TConvertisseurUnitesImp> convertisseur)
    : FAncien(std::exchange(convertisseur_imp::Courant(), std::move(convertisseur)))
{
}

TGardeConvertisseurImp::~TGardeConvertisseurImp()
{
    convertisseur_imp::Courant() = std::move(FAncien);
}
