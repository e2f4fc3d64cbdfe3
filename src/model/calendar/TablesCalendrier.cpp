#include "model/calendar/TablesCalendrier.h"

#include "datafile/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "model/calendar/AnneeScolaire.h"

#include <algorithm>
#include <cstring>

namespace calendrier {

void PoserCourte(uint8_t* champ, int32_t longueur, std::string_view utf8)
{
    std::string n = Utf8VersWindows1252(utf8);
    if (n.size() > size_t(longueur))
        n.resize(size_t(longueur));
    std::memset(champ, 0, size_t(longueur) + 1);
    champ[0] = uint8_t(n.size());
    std::memcpy(champ + 1, n.data(), n.size());
}

std::string_view OctetsCourte(const uint8_t* champ, int32_t longueur)
{
    return {reinterpret_cast<const char*>(champ + 1), std::min<size_t>(champ[0], size_t(longueur))};
}

std::string LireCourte(const uint8_t* champ, int32_t longueur)
{
    return Windows1252VersUtf8(OctetsCourte(champ, longueur));
}

void CopierCourte(uint8_t* champ, const uint8_t* source, int32_t longueur)
{
    std::memset(champ, 0, size_t(longueur) + 1);
    const uint8_t n = std::min<uint8_t>(source[0], uint8_t(longueur));
    champ[0] = n;
    std::memcpy(champ + 1, source + 1, n);
}

void Signaler(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

int32_t NombreSemainesScolaires(const TypeDomaineHebdomadaire& semaines)
{
    return TMethodesDomaine::NombreDeSemaines(semaines - SemainesFeriees());
}

} // namespace calendrier

namespace calendrier {

std::vector<uint32_t> NumerosDansIndex(void* handle, int32_t index)
{
    std::vector<uint32_t> numeros;
    if (!handle)
        return numeros;
    numeros.reserve(XiNombreArticles(handle));
    XiPositionGuard garde(handle);
    for (bool ok = XiPremier(handle, index); ok; ok = XiSuivant(handle, index))
        numeros.push_back(XiNumeroCourant(handle));
    return numeros;
}

} // namespace calendrier

#include "datafile/AncienFormat.h"

namespace calendrier {

void LireBlocAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, uint32_t taille, const TLecteurOctets& lire)
{
    flux.ExigerReste(nombre, taille);
    std::vector<uint8_t> octets(size_t(nombre) * taille);
    flux.LireOctets(octets.data(), octets.size());
    octets::ByteReader lecteur(octets);
    lire(lecteur, nombre, true, ControlerChargement);
}

} // namespace calendrier
