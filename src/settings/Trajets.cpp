#include "settings/Trajets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/AfficherMessage.h"
#include "datafile/AncienFormat.h"
#include "datafile/EtapesChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "settings/InfosBase.h"
#include "settings/TablesSites.h"

using namespace octets;
using namespace tablesites;

namespace {

using UniteTrajets = Unite<TTrajetSite, TailleEnregistrementTrajet>;

bool AncienneTaille()
{
    return VersionAnterieureA(EnteteBaseCourante, 13, 0, 0, 0, 1);
}

// The base of a table made current for the length of a step; a base outside the open slots is
// taken as it is (its callers made it current).
class BaseDeLaTable {
public:
    explicit BaseDeLaTable(const TNetBase* base) : FNumero(NumeroDeBase(base))
    {
        if (FNumero >= 0) {
            SauverBaseCourante();
            NumeroBaseCourante = FNumero;
        }
    }
    ~BaseDeLaTable()
    {
        if (FNumero >= 0)
            RestaurerBaseCourante();
    }
    BaseDeLaTable(const BaseDeLaTable&) = delete;
    BaseDeLaTable& operator=(const BaseDeLaTable&) = delete;

private:
    int32_t FNumero;
};

// A travel into the work record, from zero.
void PoserTrajet(TTrajetSite& t, int32_t ident, uint32_t siteA, uint32_t siteB, double duree)
{
    std::memset(&t, 0, sizeof t);
    t.Ident = ident;
    t.SiteA = siteA;
    t.SiteB = siteB;
    t.DureeTrajet = duree;
}

bool AjouterTrajet(UniteTrajets& u, uint32_t siteA, uint32_t siteB, double duree)
{
    return AjouterAvecIdentSuivant(u, [&](TTrajetSite& t) {
        t.SiteA = siteA;
        t.SiteB = siteB;
        t.DureeTrajet = duree;
    });
}

uint32_t TrajetDesSites(TTrajetSite* h, uint32_t siteA, uint32_t siteB)
{
    h->SiteA = siteA;
    h->SiteB = siteB;
    return (XiChercher(h, IndexTrajetSites), XiResultat == 1) ? XiNumeroCourant(h) : 0;
}

// A duration of the source base kept as the same share of a place in the destination base, on
// whole minutes: the placement counts travels in places.
double ConvertirDureeEntreBases(double duree, int32_t baseSource, int32_t baseDestination)
{
    const double pasSource = InfosBase(baseSource).DureePlace;
    const double pasDestination = InfosBase(baseDestination).DureePlace;
    if (!(pasSource > 0) || !(pasDestination > 0) || pasSource == pasDestination)
        return duree;
    return std::round(duree / pasSource * pasDestination * 1440) / 1440;
}

// Each travel of the other base joins the sites its sites became; a pair already there takes the
// duration brought.
bool FusionnerTrajets(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert)
{
    return FusionnerTable<UniteTrajets>(
        source, destination, transfert, IndexTrajetNumero, [&transfert](TTrajetSite& hs, UniteTrajets& u) {
            uint32_t a = hs.SiteA, b = hs.SiteB;
            if (!AppliquerTranslation(a, ContexteTranslationSites()) ||
                !AppliquerTranslation(b, ContexteTranslationSites())) {
                CompterEnregistrementSansTranslation();
                return;
            }
            const double duree = ConvertirDureeEntreBases(hs.DureeTrajet, transfert.Source, transfert.Destination);
            uint32_t cible = TrajetDesSites(u.h, a, b);
            if (cible != 0) {
                u.h->DureeTrajet = duree;
                XiModifier(u.h);
            } else if (AjouterTrajet(u, a, b, duree)) {
                cible = XiNumeroCourant(u.h);
            } else {
                return;
            }
            AjouterTranslation(ContexteTranslationTrajetsSites(), XiNumeroCourant(&hs), cible);
        });
}

void DeclarerTrajets(TNetBase& base)
{
    UniteTrajets* u = UniteADeclarer<UniteTrajets>(base);
    TNetXi* t = base.DeclarerTable(u->tampon, u->h, TailleEnregistrementTrajet, "TRAJETSITE");
    t->SurCreer = [u](TNetXi&) {
        XiCreerTable(u->h, -1, sizeof(TTrajetSite), 3);
        XiDefinirIndex(u->h, IndexTrajetIdent, 1, true);
        XiDefinirCle(u->h, IndexTrajetIdent, 1, &u->h->Ident, 4, ComparerEntiers);
        XiDefinirIndex(u->h, IndexTrajetSites, 2, true);
        XiDefinirCle(u->h, IndexTrajetSites, 1, &u->h->SiteA, 4, ComparerCardinaux);
        XiDefinirCle(u->h, IndexTrajetSites, 2, &u->h->SiteB, 4, ComparerCardinaux);
        XiDefinirIndex(u->h, IndexTrajetSitesInverses, 2, false);
        XiDefinirCle(u->h, IndexTrajetSitesInverses, 1, &u->h->SiteB, 4, ComparerCardinaux);
        XiDefinirCle(u->h, IndexTrajetSitesInverses, 2, &u->h->SiteA, 4, ComparerCardinaux);
        u->dernierIdent = 0;
    };
    GarderCompteurIdent(t, u);
    // Older bases store 16-byte travels; the table is written back in the current layout.
    t->SurAvantLecture = [](TNetXi& table, int32_t) {
        table.TailleDeclaree = AncienneTaille() ? TailleEnregistrementTrajetAncien : TailleEnregistrementTrajet;
        return true;
    };
    t->SurApresLecture = [](TNetXi& table) {
        table.TailleDeclaree = table.TailleArticle = TailleEnregistrementTrajet;
        return true;
    };
    TNetBase* proprietaire = &base;
    t->SurLireArticle = [u, proprietaire](void* b, void* handle, uint32_t position, int32_t) {
        // Site Idents are sought among the sites of the base being read.
        BaseDeLaTable courante(proprietaire);
        const bool ancien = AncienneTaille();
        const size_t taille = ancien ? TailleEnregistrementTrajetAncien : TailleEnregistrementTrajet;
        const EnregistrementTrajet e =
            LireEnregistrementTrajet(std::span<const uint8_t>(static_cast<uint8_t*>(b), taille), ancien);
        u->dernierIdent = std::max(u->dernierIdent, e.Ident);
        // A travel between sites that are not known is not loaded.
        const uint32_t a = SiteDIdent(e.IdentSiteA), s = SiteDIdent(e.IdentSiteB);
        if (a == 0 || s == 0)
            return false;
        auto* t = static_cast<TTrajetSite*>(handle);
        PoserTrajet(*t, e.Ident, a, s, e.DureeTrajet);
        t->Position = position;
        return true;
    };
    t->SurEcrireArticle = [proprietaire](void* handle, void* b, uint32_t position, int32_t) {
        BaseDeLaTable courante(proprietaire);
        auto* t = static_cast<TTrajetSite*>(handle);
        const EnregistrementTrajet e{t->Ident, IdentDuSite(t->SiteA), IdentDuSite(t->SiteB), t->DureeTrajet};
        EcrireEnregistrementTrajet(e, std::span<uint8_t, TailleEnregistrementTrajet>(static_cast<uint8_t*>(b),
                                                                                     TailleEnregistrementTrajet));
        if (t->Position == position)
            return false;
        t->Position = position;
        return true;
    };
    t->SurVerifier = [](TNetXi& table, bool reparer, bool signaler) {
        BaseDeLaTable base(table.Base);
        return VerifierTrajetsSites(reparer, signaler);
    };
    t->SurTransfert = FusionnerTrajets;
}

} // namespace

// Travels refer to the sites read before them by their places in an old-format file.
constexpr int32_t RangAncienTrajets = 310;

void InscrireTableTrajetsSites()
{
    InscrireDeclarationTable("TRAJETSITE", DeclarerTrajets);
    InscrireLecteurTableAncienFormat(RangAncienTrajets, "TRAJETSITE", [](TFluxAncienFormat& flux, const TypeVersion& version) {
        LireTrajetsAncienFormat(flux, version, cadre::CompteAncienFormat("TRAJETSITE"));
    });
}

void DesinscrireTableTrajetsSites() { DesinscrireDeclarationTable("TRAJETSITE"); }

uint32_t ContexteTranslationTrajetsSites()
{
    static const uint32_t contexte = ContexteTable("TRAJETSITE");
    return contexte;
}

uint32_t TailleTrajetAncienFormat(const TypeVersion& v)
{
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        return 12;
    return VersionAnterieureA(v, 13, 0, 0, 0, 1) ? TailleEnregistrementTrajetAncien : TailleEnregistrementTrajet;
}

void LireTrajetsAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre)
{
    UniteTrajets* u = UniteCourante<UniteTrajets>();
    const uint32_t taille = TailleTrajetAncienFormat(version);
    LireBlocAncienFormat<TailleEnregistrementTrajet>(flux, nombre, taille, u, [&](uint32_t rang, const auto& o) {
        uint32_t a = 0, b = 0;
        int32_t ident = 0;
        double duree = 0;
        if (taille == 12) {
            a = GetU32(&o[0]);
            b = GetU32(&o[4]);
            duree = int32_t(GetU32(&o[8])) / 1440.0;
            if (!AppliquerTranslation(a, ContexteTranslationSites()) || !AppliquerTranslation(b, ContexteTranslationSites()))
                a = b = 0;
            ident = u->dernierIdent + 1;
        } else {
            const EnregistrementTrajet e = LireEnregistrementTrajet(std::span<const uint8_t>(o.data(), taille),
                                                                    taille == TailleEnregistrementTrajetAncien);
            a = SiteDIdent(e.IdentSiteA);
            b = SiteDIdent(e.IdentSiteB);
            duree = e.DureeTrajet;
            ident = e.Ident;
        }
        if (a == 0 || b == 0) {
            CompterEnregistrementSansTranslation();
            XiResultat = 0;
        } else {
            PoserTrajet(*u->h, ident, a, b, duree);
            if (XiAjouter(u->h)) {
                u->dernierIdent = std::max(u->dernierIdent, ident);
                AjouterTranslation(ContexteTranslationTrajetsSites(), rang, XiNumeroCourant(u->h));
            }
        }
    });
}

TTrajetSite* HandleTrajetsSites()
{
    UniteTrajets* u = UniteCourante<UniteTrajets>();
    return u ? u->h : nullptr;
}

int32_t NombreDeTrajets()
{
    TTrajetSite* h = HandleTrajetsSites();
    return h ? int32_t(XiNombreArticles(h)) : 0;
}

bool CreerTrajet(uint32_t siteA, uint32_t siteB, double duree)
{
    UniteTrajets* u = UniteCourante<UniteTrajets>();
    // A travel from a site to itself is refused as the check of the table would delete it.
    if (!u || siteA == siteB || !SiteExiste(siteA) || !SiteExiste(siteB))
        return false;
    return RunDataChange(0x802F0100, [&] { return AjouterTrajet(*u, siteA, siteB, duree); });
}

namespace {

// Every site, in name order.
std::vector<uint32_t> SitesParNom()
{
    std::vector<uint32_t> sites;
    TSite* h = HandleSites();
    if (!h)
        return sites;
    XiPositionGuard garde(h);
    sites.reserve(XiNombreArticles(h));
    for (bool ok = XiPremier(h, IndexSiteNom); ok; ok = XiSuivant(h, IndexSiteNom))
        sites.push_back(XiNumeroCourant(h));
    return sites;
}

} // namespace

void CreerTrajetsDuSite()
{
    TSite* h = HandleSites();
    if (!h || XiNumeroCourant(h) == 0)
        return;
    const uint32_t site = XiNumeroCourant(h);
    for (uint32_t autre : SitesParNom()) {
        if (autre == site)
            continue;
        CreerTrajet(site, autre, 0);
        CreerTrajet(autre, site, 0);
    }
}

void CreerTousLesTrajets()
{
    const std::vector<uint32_t> sites = SitesParNom();
    for (uint32_t a : sites)
        for (uint32_t b : sites)
            if (a != b)
                CreerTrajet(a, b, 0);
}

bool ChercherTrajet(uint32_t siteA, uint32_t siteB)
{
    TTrajetSite* h = HandleTrajetsSites();
    return h && TrajetDesSites(h, siteA, siteB) != 0;
}

bool ModifierDureeTrajet(uint32_t trajet, double duree)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h || trajet == 0 || !XiLireArticle(h, trajet))
        return false;
    return RunDataChange(0x802F0200, [&] {
        h->DureeTrajet = duree;
        return XiModifier(h);
    });
}

bool SupprimerTrajet(uint32_t trajet)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h || trajet == 0 || !XiLireArticle(h, trajet))
        return false;
    return RunDataChange(0x802F0300, [&] { return XiSupprimer(h); });
}

int32_t ParcourirTrajetsDuSite(uint32_t site, const TRoutineTrajet& routine, void* donnees)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h || site == 0 || !routine)
        return 0;
    // Both lists are taken first, so that the routine may change or delete the travels it is given.
    std::vector<uint32_t> trajets;
    for (auto [index, champ] : {std::pair{IndexTrajetSites, &TTrajetSite::SiteA},
                                std::pair{IndexTrajetSitesInverses, &TTrajetSite::SiteB}}) {
        XiPositionGuard garde(h);
        h->SiteA = h->SiteB = 0;
        h->*champ = site;
        XiChercher(h, index);
        for (bool ok = XiNumeroCourant(h) != 0 && XiResultat != 0; ok && h->*champ == site; ok = XiSuivant(h, index))
            trajets.push_back(XiNumeroCourant(h));
    }
    for (uint32_t trajet : trajets)
        if (XiLireArticle(h, trajet))
            if (int32_t r = routine(trajet, donnees))
                return r;
    return 0;
}

void SupprimerTrajetsDuSite(uint32_t site)
{
    ParcourirTrajetsDuSite(
        site,
        [](uint32_t trajet, void*) {
            SupprimerTrajet(trajet);
            return 0;
        },
        nullptr);
}

std::string TexteDureeTrajet(uint32_t trajet)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h || trajet == 0)
        return {};
    XiPositionGuard garde(h);
    return XiLireArticle(h, trajet) ? TOutilDuree::DureeEnChaine(TypeDuree{h->DureeTrajet}) : std::string();
}

// ---- Check -------------------------------------------------------------------------------------------

namespace {

constexpr uint8_t ChampsTrajetVerification = 0x3D; // all but the position

void Signaler(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

} // namespace

bool VerifierTrajetsSites(bool reparer, bool signaler)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h)
        return true;
    std::vector<uint32_t> trajets;
    trajets.reserve(XiNombreArticles(h));
    {
        XiPositionGuard garde(h);
        for (bool ok = XiPremier(h, IndexTrajetNumero); ok; ok = XiSuivant(h, IndexTrajetNumero))
            trajets.push_back(XiNumeroCourant(h));
    }
    struct Controle {
        const char* message;
        bool (*passe)(const TTrajetSite&);
    };
    static const Controle controles[] = {
        {"NumeroSiteA incorrect pour le trajetSite ", [](const TTrajetSite& t) { return SiteExiste(t.SiteA); }},
        {"NumeroSiteB incorrect pour le trajetSite ", [](const TTrajetSite& t) { return SiteExiste(t.SiteB); }},
        {"NumeroSiteA et NumeroSiteB identiques pour le trajetSite ",
         [](const TTrajetSite& t) { return t.SiteA != t.SiteB; }},
    };
    bool resultat = true;
    for (uint32_t trajet : trajets) {
        if (!XiLireArticle(h, trajet))
            continue;
        for (const Controle& c : controles) {
            if (c.passe(*h))
                continue;
            resultat = false;
            const std::string trace = TracerTrajetSiteCourant(ChampsTrajetVerification, "", 0, false, false);
            if (signaler)
                Signaler(c.message + trace);
            // None of these faults can be mended: the travel goes.
            if (reparer) {
                if (signaler)
                    Signaler("Correction impossible pour le trajetSite " + trace);
                SupprimerTrajet(trajet);
            }
            break;
        }
    }
    return resultat;
}

// ---- Dumps -----------------------------------------------------------------------------------------

std::string TracerTrajetSiteCourant(uint8_t champs, const std::string& commentaire, int32_t indentation,
                                    bool imbriques, bool parIdent)
{
    TTrajetSite* h = HandleTrajetsSites();
    const int32_t largeur = std::max(indentation, 0);
    std::string texte = EnteteTrace(indentation, "TrajetSite");
    if (h == nullptr)
        return texte;
    auto site = [parIdent](uint32_t s) { return parIdent ? int(IdentDuSite(s)) : int(s); };
    if (champs != 0) {
        texte += " :" + ChampsCommunsTrace(h, champs);
        if (champs & 0x08)
            texte += " " + Format("SiteA = %d;", {site(h->SiteA)});
        if (champs & 0x10)
            texte += " " + Format("SiteB = %d;", {site(h->SiteB)});
        if (champs & 0x20)
            texte += " " + Format("DureeTrajet = %s;", {TOutilDuree::DureeEnChaine(TypeDuree{h->DureeTrajet})});
    }
    if (!commentaire.empty())
        texte += " " + commentaire;
    if (imbriques) {
        if (champs & 0x08)
            texte += "\r\n" + TracerSite(h->SiteA, 0x08, "", largeur + 2);
        if (champs & 0x10)
            texte += "\r\n" + TracerSite(h->SiteB, 0x08, "", largeur + 2);
    }
    return texte;
}

std::string TracerTrajetSite(uint32_t trajet, uint8_t champs, const std::string& commentaire, int32_t indentation,
                             bool imbriques, bool parIdent)
{
    return TracerEnregistrement(HandleTrajetsSites(), trajet, "TrajetSite", commentaire, indentation, [&] {
        return TracerTrajetSiteCourant(champs, commentaire, indentation, imbriques, parIdent);
    });
}

// ---- List of the sites page ------------------------------------------------------------------------

namespace {

struct ListeTrajets {
    TLigneTrajet* h = nullptr;
    ~ListeTrajets() { XiDetruireTable(h); }
};

ListeTrajets& Liste()
{
    static ListeTrajets liste;
    return liste;
}

} // namespace

void DetruireListeTrajets()
{
    XiDetruireTable(Liste().h);
    Liste().h = nullptr;
}

TLigneTrajet* HandleListeTrajets() { return Liste().h; }

int32_t NombreLignesTrajets()
{
    return Liste().h ? int32_t(XiNombreArticles(Liste().h)) : 0;
}

void ConstruireListeTrajets()
{
    DetruireListeTrajets();
    TLigneTrajet*& l = Liste().h;
    XiCreerTable(l, -1, sizeof(TLigneTrajet), 1);
    XiDefinirIndex(l, IndexLigneTrajetNoms, 2, false);
    XiDefinirCle(l, IndexLigneTrajetNoms, 1, l->NomSiteA, sizeof l->NomSiteA, ComparerChainesCourtes);
    XiDefinirCle(l, IndexLigneTrajetNoms, 2, l->NomSiteB, sizeof l->NomSiteB, ComparerChainesCourtes);
    TSite* sites = HandleSites();
    TTrajetSite* trajets = HandleTrajetsSites();
    if (!sites || !trajets)
        return;
    XiPositionGuard gardeSites(sites);
    XiPositionGuard gardeTrajets(trajets);
    const std::vector<uint32_t> ordre = SitesParNom();
    std::vector<std::array<uint8_t, LongueurNomSite + 1>> noms(ordre.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        if (XiLireArticle(sites, ordre[i]))
            std::memcpy(noms[i].data(), sites->Nom, noms[i].size());
    for (size_t a = 0; a < ordre.size(); ++a)
        for (size_t b = 0; b < ordre.size(); ++b) {
            if (a == b)
                continue;
            std::memset(l, 0, sizeof(TLigneTrajet));
            std::memcpy(l->NomSiteA, noms[a].data(), sizeof l->NomSiteA);
            std::memcpy(l->NomSiteB, noms[b].data(), sizeof l->NomSiteB);
            const uint32_t trajet = TrajetDesSites(trajets, ordre[a], ordre[b]);
            if (trajet != 0) {
                l->Existe = true;
                l->Trajet = trajet;
                l->DureeTrajet = trajets->DureeTrajet;
            }
            XiAjouter(l);
        }
}
