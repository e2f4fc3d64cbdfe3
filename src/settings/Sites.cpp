#include "settings/Sites.h"

#include <algorithm>
#include <cstring>

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/translation/Dictionnaire.h"

#include <map>
#include <memory>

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

// ---- Site table --------------------------------------------------------------------------------

namespace {

struct UniteSites {
    TSite* h = nullptr;
    uint8_t tampon[TailleEnregistrementSite] = {};
    int32_t dernierIdent = 0;
};

std::map<TNetBase*, std::unique_ptr<UniteSites>>& Unites()
{
    static std::map<TNetBase*, std::unique_ptr<UniteSites>> unites;
    return unites;
}

UniteSites* UniteCourante()
{
    TNetBase* b = BaseCourante();
    if (!b)
        return nullptr;
    auto i = Unites().find(b);
    return i == Unites().end() || !i->second->h ? nullptr : i->second.get();
}

void PoserNom(TSite& s, const std::string& nomUtf8)
{
    std::string n = Utf8VersWindows1252(nomUtf8);
    if (n.size() > size_t(LongueurNomSite))
        n.resize(LongueurNomSite);
    std::memset(s.Nom, 0, sizeof s.Nom);
    s.Nom[0] = uint8_t(n.size());
    std::memcpy(&s.Nom[1], n.data(), n.size());
}

std::string LireNom(const TSite& s)
{
    return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(&s.Nom[1]),
                                                std::min<size_t>(s.Nom[0], LongueurNomSite)));
}

bool AjouterSite(UniteSites& u, const std::string& nom, int32_t couleur)
{
    std::memset(u.h, 0, sizeof(TSite));
    u.h->Ident = u.dernierIdent + 1;
    PoserNom(*u.h, nom);
    u.h->Couleur = couleur;
    if (!XiAjouter(u.h))
        return false;
    ++u.dernierIdent;
    return true;
}

void DeclarerSites(TNetBase& base)
{
    auto& place = Unites()[&base];
    place = std::make_unique<UniteSites>();
    UniteSites* u = place.get();
    TNetXi* t = base.DeclarerTable(u->tampon, u->h, TailleEnregistrementSite, "SITE");
    t->SurCreer = [u](TNetXi&) {
        XiCreerTable(u->h, -1, sizeof(TSite), 2);
        XiDefinirIndex(u->h, IndexSiteIdent, 1, true);
        XiDefinirCle(u->h, IndexSiteIdent, 1, &u->h->Ident, 4, ComparerEntiers);
        XiDefinirIndex(u->h, IndexSiteNom, 1, true);
        XiDefinirCle(u->h, IndexSiteNom, 1, u->h->Nom, sizeof u->h->Nom, ComparerChainesCourtes);
        u->dernierIdent = 0;
    };
    t->SurDefauts = [u](TNetXi&) {
        if (XiNombreArticles(u->h) != 0)
            return;
        TreatmentScope traitement(0x80300000);
        AjouterSite(*u, NomSiteParDefaut(), CouleurSiteParDefaut);
    };
    t->SurEcrireDonnees = [u](uint8_t* d) { PutU32(d, uint32_t(u->dernierIdent)); };
    t->SurLireDonnees = [u](const uint8_t* d) {
        u->dernierIdent = int32_t(GetU32(d));
        return true;
    };
    t->SurLireArticle = [](void* b, void* handle, uint32_t, int32_t) {
        auto* s = static_cast<TSite*>(handle);
        EnregistrementSite e =
            LireEnregistrementSite(std::span<const uint8_t, TailleEnregistrementSite>(static_cast<uint8_t*>(b), TailleEnregistrementSite));
        std::memset(s, 0, sizeof(TSite));
        s->Ident = e.Ident;
        s->Nom[0] = uint8_t(e.Nom.size());
        std::memcpy(&s->Nom[1], e.Nom.data(), e.Nom.size());
        s->Couleur = e.Couleur;
        return true;
    };
    t->SurEcrireArticle = [](void* handle, void* b, uint32_t, int32_t) {
        auto* s = static_cast<TSite*>(handle);
        EnregistrementSite e;
        e.Ident = s->Ident;
        e.Nom.assign(reinterpret_cast<const char*>(&s->Nom[1]), std::min<size_t>(s->Nom[0], LongueurNomSite));
        e.Couleur = s->Couleur;
        EcrireEnregistrementSite(e, std::span<uint8_t, TailleEnregistrementSite>(static_cast<uint8_t*>(b), TailleEnregistrementSite));
        return false;
    };
}

} // namespace

void InscrireTableSites() { InscrireDeclarationTable("SITE", DeclarerSites); }

void DesinscrireTableSites() { DesinscrireDeclarationTable("SITE"); }

TSite* HandleSites()
{
    UniteSites* u = UniteCourante();
    return u ? u->h : nullptr;
}

std::string NomSiteParDefaut() { return TraduireCle("WinEtatNomSiteDefaut"); }

int32_t NombreDeSites()
{
    TSite* h = HandleSites();
    return h ? int32_t(XiNombreArticles(h)) : 0;
}

std::string NomDuSite(uint32_t site)
{
    TSite* h = HandleSites();
    if (!h || site == 0)
        return {};
    XiEmpiler(h);
    std::string nom = XiLireArticle(h, site) ? LireNom(*h) : std::string();
    XiDepiler(h);
    return nom;
}

uint32_t SiteDIdent(int32_t ident)
{
    TSite* h = HandleSites();
    if (!h)
        return 0;
    XiEmpiler(h);
    h->Ident = ident;
    uint32_t n = (XiChercher(h, IndexSiteIdent), XiResultat == 1) ? XiNumeroCourant(h) : 0;
    XiDepiler(h);
    return n;
}

uint32_t SiteParDefaut()
{
    TSite* h = HandleSites();
    if (!h)
        return 0;
    XiEmpiler(h);
    PoserNom(*h, NomSiteParDefaut());
    uint32_t n = (XiChercher(h, IndexSiteNom), XiResultat == 1) ? XiNumeroCourant(h) : 0;
    XiDepiler(h);
    return n;
}

bool CreerSite(const std::string& nom, int32_t couleur)
{
    UniteSites* u = UniteCourante();
    if (!u)
        return false;
    return RunDataChange(0x80300100, [&] { return AjouterSite(*u, nom, couleur); });
}

bool RenommerSite(const std::string& nom)
{
    TSite* h = HandleSites();
    if (!h || XiNumeroCourant(h) == 0 || LireNom(*h) == NomSiteParDefaut())
        return false;
    return RunDataChange(0x80300200, [&] {
        TSite avant = *h;
        PoserNom(*h, nom);
        if (XiModifier(h))
            return true;
        *h = avant;
        return false;
    });
}

namespace {

template <class F>
auto SurSite(uint32_t site, F lire) -> decltype(lire(std::declval<TSite&>()))
{
    TSite* h = HandleSites();
    if (!h || site == 0)
        return {};
    XiEmpiler(h);
    auto r = XiLireArticle(h, site) ? lire(*h) : decltype(lire(*h)){};
    XiDepiler(h);
    return r;
}

} // namespace

bool SiteExiste(uint32_t site)
{
    return SurSite(site, [](TSite&) { return true; });
}

int32_t IdentDuSite(uint32_t site)
{
    return SurSite(site, [](TSite& s) { return int32_t{s.Ident}; });
}

int32_t CouleurDuSite(uint32_t site)
{
    return SurSite(site, [](TSite& s) { return int32_t{s.Couleur}; });
}

bool EstSiteParDefaut()
{
    TSite* h = HandleSites();
    return h && XiNumeroCourant(h) != 0 && LireNom(*h) == NomSiteParDefaut();
}

bool ChangerCouleurSite(int32_t couleur)
{
    TSite* h = HandleSites();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return RunDataChange(0x80300202, [&] {
        h->Couleur = couleur;
        return XiModifier(h);
    });
}

bool SupprimerSite(bool force)
{
    TSite* h = HandleSites();
    if (!h || XiNumeroCourant(h) == 0 || (!force && EstSiteParDefaut()))
        return false;
    return RunDataChange(0x80300300, [&] { return XiSupprimer(h); });
}
