#pragma once

#include <cstdint>
#include <memory>

class TVokPrinter;

// The measures of a print between inches, centimetres, millimetres, tenths of a millimetre, points, printer
// pixels and screen pixels, at the resolutions (pixels per inch) of the moment it is made. Every conversion runs
// in long double (80 bits on amd64) with the constants below, and floors: the results are those of the printed
// pages (12 points at 600 pixels per inch are 99 pixels, where a double gives 100).
class TConvertisseurUnitesImp {
public:
    static constexpr long double UnSurDeuxCinquanteQuatre = 0.39370078740157480316L;
    static constexpr long double UnSurSoixanteDouze = 0.013888888888888888889L;

    // The resolutions of the printer's page and of the screen.
    explicit TConvertisseurUnitesImp(TVokPrinter& imprimante);
    TConvertisseurUnitesImp(int32_t imprimanteX, int32_t imprimanteY, int32_t ecranX, int32_t ecranY);
    ~TConvertisseurUnitesImp();

    int32_t ResolutionImprimanteX = 0;
    int32_t ResolutionImprimanteY = 0;
    int32_t ResolutionEcranX = 0;
    int32_t ResolutionEcranY = 0;

    int32_t PoucesEnPixelsX(long double x) const;
    int32_t PoucesEnPixelsY(long double x) const;
    int32_t CentimetresEnPixelsX(long double x) const;
    int32_t CentimetresEnPixelsY(long double x) const;
    int32_t PointsEnPixelsY(long double x) const;
    int32_t PixelsEnDixiemesMmX(int32_t n) const;
    int32_t PixelsEnDixiemesMmY(int32_t n) const;
    int32_t MillimetresEnPixelsEcranX(long double x) const;
    int32_t MillimetresEnPixelsEcranY(long double x) const;
    long double PixelsEcranEnMillimetresX(int32_t n) const;
    long double PixelsEcranEnMillimetresY(int32_t n) const;
    int32_t PixelsImprimanteEnPixelsEcranX(int32_t n) const;
    int32_t PixelsImprimanteEnPixelsEcranY(int32_t n) const;
    int32_t PixelsEcranEnPixelsImprimanteX(int32_t n) const;
    int32_t PixelsEcranEnPixelsImprimanteY(int32_t n) const;
};

// The screen's resolution that converters take (the windows set the main screen's at start; 96 until then).
int32_t& ResolutionEcranImp();

// The converter of the print being prepared or printed; raises when no print runs.
TConvertisseurUnitesImp& ConvertisseurImp();
bool ConvertisseurImpExiste();

// The converter of one print run, made from the printer once its settings are applied, freed at the end of the
// scope (the one before comes back: runs may nest).
class TGardeConvertisseurImp {
public:
    explicit TGardeConvertisseurImp(TVokPrinter& imprimante);
    explicit TGardeConvertisseurImp(std::unique_ptr<TConvertisseurUnitesImp> convertisseur);
    ~TGardeConvertisseurImp();
    TGardeConvertisseurImp(const TGardeConvertisseurImp&) = delete;
    TGardeConvertisseurImp& operator=(const TGardeConvertisseurImp&) = delete;

private:
    std::unique_ptr<TConvertisseurUnitesImp> FAncien;
};
