#include "model/records/PaysLieuxGEP.h"

#include "datafile/CadreTablesOutils.h"
#include "framework/base/Octets.h"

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

std::string TracerPays(uint32_t pays, int32_t indentation)
{
    return C().TracerPays ? C().TracerPays(pays, indentation) : std::string();
}

std::string TracerLieu(uint32_t lieu, int32_t indentation)
{
    return C().TracerLieu ? C().TracerLieu(lieu, indentation) : std::string();
}

bool LieuxEleve::Lire(void* article) const
{
    return cadre::ChampLu(article, lieu, LieuLu) && cadre::ChampLu(article, nationalite, PaysLu) &&
           cadre::ChampLu(article, pays, PaysLu);
}

void LieuxEleve::Ecrire(const void* article, uint8_t* fichier, uint32_t positionLieu, uint32_t positionPays) const
{
    octets::PutU32(fichier + positionLieu, IdentLieu(cadre::Lire32(article, lieu)));
    octets::PutU32(fichier + positionLieu + 4, IdentPays(cadre::Lire32(article, nationalite)));
    octets::PutU32(fichier + positionPays, IdentPays(cadre::Lire32(article, pays)));
}

} // namespace paysLieuxGEP
