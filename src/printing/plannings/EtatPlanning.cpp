/*
 * Holds the process-wide print state and scales its margins and font heights to printer pixels, in
 * place. The short ConvertirEnUnitesImprimante takes orientation and page size from VokPrinter()
 * and applies the full one to EtatPlanning().
 */
#include "printing/plannings/EtatPlanning.h"

#include "printing/VCLPrint.h"

namespace etat_planning {

// The page counts 297 by 195 option units (not 210) across and down in landscape, the other way in portrait.
int32_t MargeEnPixels(int32_t marge, int32_t pixels, int32_t unites)
{
    // Multiplies before dividing to keep precision, and truncates: 10 units on 2970 pixels for 297
    // units give 100.
    return static_cast<int32_t>(static_cast<uint32_t>(marge) * static_cast<uint32_t>(pixels) /
                                static_cast<uint32_t>(unites));
}

int32_t PoliceEnPixels(int32_t hauteur, int32_t hauteurPage, int32_t diviseur, int32_t pixelsParPouce)
{
    // The product is taken in 64 bits. Height 10 on a 2000 pixel landscape page gives 1040000 /
    // 23760, cut to 43; at 192 pixels per inch the next line makes it 21.
    const int64_t h = static_cast<int64_t>(hauteur) * 52 * hauteurPage / diviseur;
    // A zero or negative resolution counts as 96, which leaves `h` unchanged and avoids a division
    // by zero.
    return static_cast<int32_t>(h * 96 / (pixelsParPouce > 0 ? pixelsParPouce : 96));
}

} // namespace etat_planning

TEtatPlanning& EtatPlanning()
{
    static TEtatPlanning etat;
    return etat;
}

void ConvertirEnUnitesImprimante(TEtatPlanning& e, bool avecNoms, bool paysage, int32_t largeur, int32_t hauteur,
                                 int32_t pixelsParPouce)
{
    using namespace etat_planning;
    const int32_t travers = paysage ? 297 : 195, bas = paysage ? 195 : 297;
    const int32_t diviseur = paysage ? 23760 : 33840;
    e.MargeGauche = MargeEnPixels(e.MargeGauche, largeur, travers);
    e.MargeDroite = MargeEnPixels(e.MargeDroite, largeur, travers);
    e.MargeHaut = MargeEnPixels(e.MargeHaut, hauteur, bas);
    e.MargeBas = MargeEnPixels(e.MargeBas, hauteur, bas);
    e.HauteurPolice = PoliceEnPixels(e.HauteurPolice, hauteur, diviseur, pixelsParPouce);
    e.HauteurPoliceMin = PoliceEnPixels(e.HauteurPoliceMin, hauteur, diviseur, pixelsParPouce);
    // Without names, these three fields stay in option units.
    if (avecNoms) {
        e.LargeurColonneNoms = MargeEnPixels(e.LargeurColonneNoms, largeur, travers);
        e.HauteurPoliceNoms = PoliceEnPixels(e.HauteurPoliceNoms, hauteur, diviseur, pixelsParPouce);
        e.HauteurPoliceNomsMin = PoliceEnPixels(e.HauteurPoliceNomsMin, hauteur, diviseur, pixelsParPouce);
    }
}

void ConvertirEnUnitesImprimante(bool avecNoms)
{
    TVokPrinter& imprimante = VokPrinter();
    ConvertirEnUnitesImprimante(EtatPlanning(), avecNoms, imprimante.Orientation() == 1, imprimante.PageWidth(),
                                imprimante.PageHeight(), 96);
}
