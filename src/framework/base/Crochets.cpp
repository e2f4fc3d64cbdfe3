#include "framework/base/Crochets.h"

#include <algorithm>

namespace {

struct StructInscrite {
    std::string Nom;
    crochets::Descripteur Decrire;
};

std::vector<StructInscrite>& Inscrites()
{
    static std::vector<StructInscrite> inscrites;
    return inscrites;
}

} // namespace

void crochets::Inscrire(std::string nom, Descripteur descripteur)
{
    std::vector<StructInscrite>& inscrites = Inscrites();
    auto it = std::find_if(inscrites.begin(), inscrites.end(), [&](const StructInscrite& s) { return s.Nom == nom; });
    if (it != inscrites.end())
        it->Decrire = std::move(descripteur);
    else
        inscrites.push_back({std::move(nom), std::move(descripteur)});
}

std::vector<MembreCrochet> MembresDesCrochetsInscrits()
{
    std::vector<MembreCrochet> membres;
    for (const StructInscrite& s : Inscrites())
        s.Decrire(membres);
    return membres;
}

std::vector<std::string> TypesDesCrochetsInscrits()
{
    std::vector<std::string> types;
    std::vector<MembreCrochet> membres;
    for (const StructInscrite& s : Inscrites())
        types.push_back(s.Decrire(membres));
    return types;
}
