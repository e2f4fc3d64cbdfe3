#include "model/records/PaysLieuxGEP.h"

CrochetsPaysLieuxGEP& CrochetsDesPaysLieuxGEP()
{
    static CrochetsPaysLieuxGEP crochets;
    return crochets;
}

namespace paysLieuxGEP {

namespace {
const CrochetsPaysLieuxGEP& C() { return CrochetsDesPaysLieuxGEP(); }

bool Lu(const std::function<uint32_t(uint32_t)>& dIdent, uint32_t& valeur)
{
    if (valeur == 0)
        return true;
    // Without the table nothing can be said of the Ident: the record keeps none there.
    valeur = dIdent ? dIdent(valeur) : 0;
    return valeur != 0 || !dIdent;
}
} // namespace

bool PaysLu(uint32_t& valeur) { return Lu(C().PaysDIdent, valeur); }
bool LieuLu(uint32_t& valeur) { return Lu(C().LieuDIdent, valeur); }
uint32_t IdentPays(uint32_t pays) { return pays != 0 && C().IdentPays ? C().IdentPays(pays) : 0; }
uint32_t IdentLieu(uint32_t lieu) { return lieu != 0 && C().IdentLieu ? C().IdentLieu(lieu) : 0; }
bool PaysExiste(uint32_t pays) { return pays != 0 && C().PaysExiste && C().PaysExiste(pays); }
bool LieuExiste(uint32_t lieu) { return lieu != 0 && C().LieuExiste && C().LieuExiste(lieu); }
std::string NomPays(uint32_t pays) { return pays != 0 && C().NomPays ? C().NomPays(pays) : std::string(); }

std::string TracerPays(uint32_t pays, int32_t indentation)
{
    return C().TracerPays ? C().TracerPays(pays, indentation) : std::string();
}

std::string TracerLieu(uint32_t lieu, int32_t indentation)
{
    return C().TracerLieu ? C().TracerLieu(lieu, indentation) : std::string();
}

} // namespace paysLieuxGEP
