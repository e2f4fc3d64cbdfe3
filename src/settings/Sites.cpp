#include "settings/Sites.h"

#include <algorithm>
#include <cstring>

#include "framework/base/Octets.h"

using namespace octets;

void EcrireImageParametresSites(const TypeParametresSites& b, std::span<uint8_t, TailleParametresSites> o)
{
    std::fill(o.begin(), o.end(), uint8_t(0));
    o[0] = b.ModeSites;
    o[4] = b.Pause1Active ? 1 : 0;
    PutU32(&o[8], uint32_t(b.PlacePause1));
    o[12] = b.Pause2Active ? 1 : 0;
    PutU32(&o[16], uint32_t(b.PlacePause2));
    o[20] = b.Pause3Active ? 1 : 0;
    PutU32(&o[24], uint32_t(b.PlacePause3));
    PutU32(&o[28], uint32_t(b.Reserve));
    PutU32(&o[32], uint32_t(b.MaxChangementsProfesseurs));
    PutU32(&o[36], uint32_t(b.MaxChangementsClasses));
}

void LireImageParametresSites(std::span<const uint8_t, TailleParametresSites> o, TypeParametresSites& b)
{
    b.ModeSites = o[0];
    b.Pause1Active = o[4] != 0;
    b.PlacePause1 = int32_t(GetU32(&o[8]));
    b.Pause2Active = o[12] != 0;
    b.PlacePause2 = int32_t(GetU32(&o[16]));
    b.Pause3Active = o[20] != 0;
    b.PlacePause3 = int32_t(GetU32(&o[24]));
    b.Reserve = int32_t(GetU32(&o[28]));
    b.MaxChangementsProfesseurs = int32_t(GetU32(&o[32]));
    b.MaxChangementsClasses = int32_t(GetU32(&o[36]));
}

TypeParametresSites ParametresSitesNouvelleBase(int32_t p)
{
    TypeParametresSites b;
    b.ModeSites = 0;
    b.Pause1Active = false;
    b.PlacePause1 = 1;
    b.Pause2Active = false;
    b.PlacePause2 = p / 2;
    b.Pause3Active = false;
    b.PlacePause3 = p - 1;
    b.Reserve = 0;
    b.MaxChangementsProfesseurs = std::min(3, p - 1);
    b.MaxChangementsClasses = std::min(3, p - 1);
    return b;
}

void EcrireEnregistrementSite(const EnregistrementSite& s, std::span<uint8_t, TailleEnregistrementSite> o)
{
    std::fill(o.begin(), o.end(), uint8_t(0));
    PutU32(&o[0], uint32_t(s.Ident));
    size_t n = std::min<size_t>(s.Nom.size(), LongueurNomSite);
    o[4] = uint8_t(n);
    std::memcpy(&o[5], s.Nom.data(), n);
    PutU32(&o[36], uint32_t(s.Couleur));
}

EnregistrementSite LireEnregistrementSite(std::span<const uint8_t, TailleEnregistrementSite> o)
{
    EnregistrementSite s;
    s.Ident = int32_t(GetU32(&o[0]));
    size_t n = std::min<size_t>(o[4], LongueurNomSite);
    s.Nom.assign(reinterpret_cast<const char*>(&o[5]), n);
    s.Couleur = int32_t(GetU32(&o[36]));
    return s;
}

void EcrireEnregistrementTrajet(const EnregistrementTrajet& t, std::span<uint8_t, TailleEnregistrementTrajet> o)
{
    std::fill(o.begin(), o.end(), uint8_t(0));
    PutU32(&o[0], uint32_t(t.Ident));
    PutU32(&o[4], uint32_t(t.IdentSiteA));
    PutU32(&o[8], uint32_t(t.IdentSiteB));
    PutDouble(&o[16], t.DureeTrajet);
}

EnregistrementTrajet LireEnregistrementTrajet(std::span<const uint8_t> o, bool ancien)
{
    size_t taille = ancien ? TailleEnregistrementTrajetAncien : TailleEnregistrementTrajet;
    if (o.size() < taille)
        return {};
    EnregistrementTrajet t;
    t.Ident = int32_t(GetU32(&o[0]));
    t.IdentSiteA = int32_t(GetU32(&o[4]));
    t.IdentSiteB = int32_t(GetU32(&o[8]));
    t.DureeTrajet = ancien ? int32_t(GetU32(&o[12])) / 1440.0 : GetDouble(&o[16]);
    return t;
}
