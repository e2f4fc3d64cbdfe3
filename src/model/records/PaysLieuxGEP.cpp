/*
 * Passes each question about a country or birth place to the callback installed for it in one
 * shared set of hooks. The set is read again at each call, so a hook installed later takes effect
 * at once.
 */
#include "model/records/PaysLieuxGEP.h"

#include "datafile/CadreTablesOutils.h"

CrochetsPaysLieuxGEP& CrochetsDesPaysLieuxGEP()
{
    static CrochetsPaysLieuxGEP crochets;
    return crochets;
}

namespace paysLieuxGEP {

namespace {
const CrochetsPaysLieuxGEP& C() { return CrochetsDesPaysLieuxGEP(); }
} // namespace

bool PaysLu(uint32_t& valeur) { return cadre::IdentLu(C().PaysDIdent, valeur); }
bool LieuLu(uint32_t& valeur) { return cadre::IdentLu(C().LieuDIdent, valeur); }
uint32_t IdentPays(uint32_t pays) { return cadre::ParCrochet(C().IdentPays, pays); }
uint32_t IdentLieu(uint32_t lieu) { return cadre::ParCrochet(C().IdentLieu, lieu); }
bool PaysExiste(uint32_t pays) { return cadre::ParCrochet(C().PaysExiste, pays); }
bool LieuExiste(uint32_t lieu) { return cadre::ParCrochet(C().LieuExiste, lieu); }
std::string NomPays(uint32_t pays) { return cadre::ParCrochet(C().NomPays, pays); }

// Both dumps test their hook themselves, since calling an empty std::function throws; without a
// hook the text is empty.
std::string TracerPays(uint32_t pays, int32_t indentation)
{
    return C().TracerPays ? C().TracerPays(pays, indentation) : std::string();
}

std::string TracerLieu(uint32_t lieu, int32_t indentation)
{
    return C().TracerLieu ? C().TracerLieu(lieu, indentation) : std::string();
}

} // namespace paysLieuxGEP
