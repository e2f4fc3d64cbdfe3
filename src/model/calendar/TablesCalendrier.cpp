/*
 * Counts school weeks with the holiday weeks taken out, and passes blocks of old-format records to
 * a byte reader.
 */
#include "model/calendar/TablesCalendrier.h"

#include "datafile/AncienFormat.h"
#include "model/calendar/AnneeScolaire.h"

namespace calendrier {

int32_t NombreSemainesScolaires(const TypeDomaineHebdomadaire& semaines)
{
    return TMethodesDomaine::NombreDeSemaines(semaines - SemainesFeriees());
}

void LireBlocAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, uint32_t taille, const TLecteurOctets& lire)
{
    // The stream checks the count and size before a buffer is allocated from them.
    flux.ExigerReste(nombre, taille);
    std::vector<uint8_t> octets(size_t(nombre) * taille);
    flux.LireOctets(octets.data(), octets.size());
    octets::ByteReader lecteur(octets);
    lire(lecteur, nombre, true, ControlerChargement);
}

} // namespace calendrier
