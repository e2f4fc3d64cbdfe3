#include "settings/Sites.h"

#include <algorithm>
#include <cstring>

#include "datafile/AncienFormat.h"
#include "datafile/EtapesChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/translation/Dictionnaire.h"
#include "settings/TablesSites.h"
#include "settings/Trajets.h"

#include <map>
#include <memory>

using namespace octets;
using namespace tablesites;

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

void ConvertirParametresSites(TypeParametresSites& b, const std::function<uint32_t(uint32_t)>& convertir,
                              uint32_t placesParJour)
{
    for (int32_t* place : {&b.PlacePause1, &b.PlacePause2, &b.PlacePause3}) {
        uint32_t v = std::max<uint32_t>(convertir(uint32_t(*place)), 1);
        if (v >= placesParJour && placesParJour > 0)
            v = placesParJour - 1;
        *place = int32_t(std::min<uint32_t>(v, 0x7FFFFFFF));
    }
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

// ---- Site table ----------------------------------------------------------------------------------

namespace {

using UniteSites = Unite<TSite, TailleEnregistrementSite>;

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

// A site's file record into the work record.
void PoserEnregistrement(TSite& s, const EnregistrementSite& e)
{
    std::memset(&s, 0, sizeof s);
    s.Ident = e.Ident;
    s.Nom[0] = uint8_t(e.Nom.size());
    std::memcpy(&s.Nom[1], e.Nom.data(), e.Nom.size());
    s.Couleur = e.Couleur;
}

bool AjouterSite(UniteSites& u, const std::string& nom, int32_t couleur)
{
    return AjouterAvecIdentSuivant(u, [&](TSite& s) {
        PoserNom(s, nom);
        s.Couleur = couleur;
    });
}

// A site of another base or of an older layout under a new Ident, with the stored name of `lu`.
bool AjouterSiteNomme(UniteSites& u, const TSite& lu, int32_t couleur)
{
    return AjouterAvecIdentSuivant(u, [&](TSite& s) {
        std::memcpy(s.Nom, lu.Nom, sizeof lu.Nom);
        s.Couleur = couleur;
    });
}

// The site of that name in the table (0 when none); the cursor is kept.
uint32_t SiteDeNom(TSite* h, const TSite& modele)
{
    XiPositionGuard garde(h);
    std::memcpy(h->Nom, modele.Nom, sizeof h->Nom);
    return (XiChercher(h, IndexSiteNom), XiResultat == 1) ? XiNumeroCourant(h) : 0;
}

// Each site of the other base is added with a new Ident, or stands for the site of the same name.
bool FusionnerSites(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert)
{
    return FusionnerTable<UniteSites>(source, destination, transfert, IndexSiteNumero, [](TSite& hs, UniteSites& u) {
        const TSite lu = hs;
        uint32_t cible = SiteDeNom(u.h, lu);
        if (cible == 0) {
            if (!AjouterSiteNomme(u, lu, lu.Couleur))
                return;
            cible = XiNumeroCourant(u.h);
        }
        AjouterTranslation(ContexteTranslationSites(), XiNumeroCourant(&hs), cible);
    });
}

void DeclarerSites(TNetBase& base)
{
    UniteSites* u = UniteADeclarer<UniteSites>(base);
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
    GarderCompteurIdent(t, u);
    t->SurLireArticle = [u](void* b, void* handle, uint32_t position, int32_t) {
        auto* s = static_cast<TSite*>(handle);
        EnregistrementSite e =
            LireEnregistrementSite(std::span<const uint8_t, TailleEnregistrementSite>(static_cast<uint8_t*>(b), TailleEnregistrementSite));
        PoserEnregistrement(*s, e);
        s->Position = position;
        // A counter behind the records read would hand out an Ident already taken.
        u->dernierIdent = std::max(u->dernierIdent, e.Ident);
        return true;
    };
    t->SurEcrireArticle = [](void* handle, void* b, uint32_t position, int32_t) {
        auto* s = static_cast<TSite*>(handle);
        EnregistrementSite e;
        e.Ident = s->Ident;
        e.Nom.assign(reinterpret_cast<const char*>(&s->Nom[1]), std::min<size_t>(s->Nom[0], LongueurNomSite));
        e.Couleur = s->Couleur;
        EcrireEnregistrementSite(e, std::span<uint8_t, TailleEnregistrementSite>(static_cast<uint8_t*>(b), TailleEnregistrementSite));
        if (s->Position == position)
            return false;
        s->Position = position;
        return true;
    };
    t->SurTransfert = FusionnerSites;
}

} // namespace

// Sites come before the travels between them in an old-format file.
constexpr int32_t RangAncienSites = 300;

void InscrireTableSites()
{
    InscrireDeclarationTable("SITE", DeclarerSites);
    InscrireLecteurTableAncienFormat(RangAncienSites, "SITE", [](TFluxAncienFormat& flux, const TypeVersion& version) {
        LireSitesAncienFormat(flux, version, cadre::CompteAncienFormat("SITE"));
    });
}

void DesinscrireTableSites() { DesinscrireDeclarationTable("SITE"); }

uint32_t ContexteTranslationSites()
{
    static const uint32_t contexte = ContexteTable("SITE");
    return contexte;
}

uint32_t TailleSiteAncienFormat(const TypeVersion& v)
{
    if (VersionAnterieureA(v, 8, 5, 0, 0, 2))
        return 31;
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        return 36;
    return TailleEnregistrementSite;
}

void LireSitesAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre)
{
    UniteSites* u = UniteCourante<UniteSites>();
    const uint32_t taille = TailleSiteAncienFormat(version);
    LireBlocAncienFormat<TailleEnregistrementSite>(flux, nombre, taille, u, [&](uint32_t rang, const auto& o) {
        if (taille == TailleEnregistrementSite) {
            const EnregistrementSite e = LireEnregistrementSite(o);
            PoserEnregistrement(*u->h, e);
            if (XiAjouter(u->h)) {
                u->dernierIdent = std::max(u->dernierIdent, e.Ident);
                AjouterTranslation(ContexteTranslationSites(), rang, XiNumeroCourant(u->h));
            }
        } else {
            TSite lu{};
            lu.Nom[0] = std::min<uint8_t>(o[0], LongueurNomSite);
            std::memcpy(&lu.Nom[1], &o[1], lu.Nom[0]);
            uint32_t site = SiteDeNom(u->h, lu);
            if (site == 0) {
                if (AjouterSiteNomme(*u, lu, taille == 36 ? int32_t(GetU32(&o[32])) : CouleurSiteParDefaut))
                    site = XiNumeroCourant(u->h);
            } else {
                XiResultat = 1; // the site of that name stands for it
            }
            if (site != 0)
                AjouterTranslation(ContexteTranslationSites(), rang, site);
        }
    });
}

CrochetsSites& CrochetsDesSites()
{
    static CrochetsSites crochets;
    return crochets;
}

TSite* HandleSites()
{
    UniteSites* u = UniteCourante<UniteSites>();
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
    XiPositionGuard garde(h);
    return XiLireArticle(h, site) ? LireNom(*h) : std::string();
}

uint32_t SiteDIdent(int32_t ident)
{
    TSite* h = HandleSites();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    h->Ident = ident;
    return (XiChercher(h, IndexSiteIdent), XiResultat == 1) ? XiNumeroCourant(h) : 0;
}

uint32_t SiteParDefaut()
{
    TSite* h = HandleSites();
    if (!h)
        return 0;
    TSite modele{};
    PoserNom(modele, NomSiteParDefaut());
    return SiteDeNom(h, modele);
}

bool CreerSite(const std::string& nom, int32_t couleur)
{
    UniteSites* u = UniteCourante<UniteSites>();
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
    XiPositionGuard garde(h);
    return XiLireArticle(h, site) ? lire(*h) : decltype(lire(*h)){};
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
    return RunDataChange(0x80300300, [&] {
        const uint32_t site = XiNumeroCourant(h);
        const CrochetsSites& crochets = CrochetsDesSites();
        if (crochets.RetirerSiteDesCours)
            crochets.RetirerSiteDesCours(site);
        if (crochets.DeplacerSallesDuSite) {
            // The default site itself, deleted by force, leaves its rooms without a site.
            const uint32_t defaut = SiteParDefaut();
            crochets.DeplacerSallesDuSite(site, defaut == site ? 0 : defaut);
        }
        SupprimerTrajetsDuSite(site);
        return XiLireArticle(h, site) && XiSupprimer(h);
    });
}

bool ParcourirSites(int32_t index, TXiRoutine routine, void* donnees)
{
    TSite* h = HandleSites();
    return h && XiPourChaque(h, index, routine, donnees, nullptr, nullptr, true);
}

std::string NomDuSiteCourant()
{
    TSite* h = HandleSites();
    return h && XiNumeroCourant(h) != 0 ? LireNom(*h) : std::string();
}

int32_t CouleurDuSiteCourant()
{
    TSite* h = HandleSites();
    return h && XiNumeroCourant(h) != 0 ? h->Couleur : 0;
}

uint32_t SiteDuCours(const TypeDomaineHebdomadaire& semaines)
{
    const CrochetsSites& c = CrochetsDesSites();
    if (c.SitePropreDuCoursCourant)
        if (uint32_t site = c.SitePropreDuCoursCourant())
            return site;
    if (!c.ParcourirSallesDuCoursCourant || !c.SiteDeSalle)
        return 0;
    return c.ParcourirSallesDuCoursCourant(semaines, [&c](uint32_t salle) { return c.SiteDeSalle(salle); });
}

void SitesDeRessource(int32_t genre, uint32_t ressource, std::vector<uint32_t>& sites)
{
    sites.clear();
    const CrochetsSites& c = CrochetsDesSites();
    if (!c.ParcourirCoursDeRessource)
        return;
    auto ajouter = [&sites](uint32_t site) {
        if (site != 0 && std::find(sites.begin(), sites.end(), site) == sites.end())
            sites.push_back(site);
    };
    TypeDomaineHebdomadaire couvertes;
    std::vector<uint32_t> trouves;
    c.ParcourirCoursDeRessource(genre, ressource, [&](const TypeDomaineHebdomadaire& semaines) {
        couvertes = couvertes | semaines;
        // A course with a site of its own takes place there; otherwise where its rooms are (a room
        // brings its own sites below).
        const uint32_t propre = c.SitePropreDuCoursCourant ? c.SitePropreDuCoursCourant() : 0;
        trouves.push_back(propre);
        if (propre == 0 && genre != GenreSalle && c.ParcourirSallesDuCoursCourant && c.SiteDeSalle)
            c.ParcourirSallesDuCoursCourant(semaines, [&](uint32_t salle) {
                trouves.push_back(c.SiteDeSalle(salle));
                return uint32_t(0);
            });
    });
    if ((couvertes & TypeDomaineHebdomadaire::Toutes()).EstVide())
        return;
    if (genre == GenreSalle) {
        if (c.SiteDeSalle)
            trouves.push_back(c.SiteDeSalle(ressource));
        if (c.SiteDuGroupeDeSalles)
            trouves.push_back(c.SiteDuGroupeDeSalles(ressource));
    }
    for (uint32_t site : trouves)
        ajouter(site);
}

// ---- Dumps -----------------------------------------------------------------------------------------

std::string TracerSiteCourant(uint8_t champs, const std::string& commentaire, int32_t indentation)
{
    TSite* h = HandleSites();
    std::string texte = EnteteTrace(indentation, "Site");
    if (h != nullptr && champs != 0) {
        texte += " :" + ChampsCommunsTrace(h, champs);
        if (champs & 0x08)
            texte += " " + Format("Nom = '%s';", {LireNom(*h)});
        if (champs & 0x10)
            texte += " " + Format("Couleur = %8X;", {unsigned(h->Couleur)});
    }
    if (!commentaire.empty())
        texte += " " + commentaire;
    return texte;
}

std::string TracerSite(uint32_t site, uint8_t champs, const std::string& commentaire, int32_t indentation)
{
    return TracerEnregistrement(HandleSites(), site, "Site", commentaire, indentation,
                                [&] { return TracerSiteCourant(champs, commentaire, indentation); });
}
