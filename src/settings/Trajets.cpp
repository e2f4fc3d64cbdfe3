/*
 * Keeps the directed travels between sites: their table layout, reading, merging, editing,
 * checking, dumping and the list shown on the sites page. One handle per base serves as current
 * record, edit buffer and search key at once, so the functions here either move its cursor on
 * purpose or hold an XiPositionGuard. Edits go through RunDataChange with code 1 to create, 2 to
 * change and 3 to delete. Sites are record numbers in memory, so files and merges pass through the
 * site translation, and a travel whose sites cannot be translated is counted and left out. The
 * site table must therefore be filled before the travels.
 */
#include "settings/Trajets.h"
#include "framework/base/Crochets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "datafile/AncienFormat.h"
#include "datafile/EtapesChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/CadreTablesOutils.h"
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
using namespace cadre;
using namespace tablesites;

namespace {

// The base of a table made current for the length of a step; a base outside the open slots is
// taken as it is (its callers made it current).
class BaseDeLaTable {
public:
    // Takes effect only for a base that has a slot number; a negative number leaves the current
    // base alone, and the destructor makes the same test so that each save is matched by one
    // restore.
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
    // A copy would restore the current base a second time for a single save.
    BaseDeLaTable(const BaseDeLaTable&) = delete;
    BaseDeLaTable& operator=(const BaseDeLaTable&) = delete;

private:
    int32_t FNumero;
};

// Finds the record number of the travel from siteA to siteB, or 0. The key is written into the
// current record's own fields, so the caller loses what the buffer held and, when the pair is
// found, has that travel as current record. XiResultat must be 1, the exact match: a search may
// also stop on a neighbouring pair.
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
    // The ratio keeps the number of places: 90 minutes at 45 minutes a place are 2 places, which
    // become 60 minutes at 30 minutes a place.
    const double pasSource = InfosBase(baseSource).DureePlace;
    const double pasDestination = InfosBase(baseDestination).DureePlace;
    // Written as a negated comparison so that zero, negative and NaN steps all leave the duration
    // unchanged, as equal steps do; this also keeps the division below from a zero divisor.
    if (!(pasSource > 0) || !(pasDestination > 0) || pasSource == pasDestination)
        return duree;
    // Durations are days, so the value goes through minutes (1440 a day) to be rounded and comes
    // back.
    return std::round(duree / pasSource * pasDestination * 1440) / 1440;
}

constexpr uint16_t TSiteA = offsetof(TTrajetSite, SiteA);
constexpr uint16_t TSiteB = offsetof(TTrajetSite, SiteB);
constexpr uint16_t TDuree = offsetof(TTrajetSite, DureeTrajet);

// Both parts compare as unsigned numbers, SiteA first; the inverse key below groups the travels
// arriving at one site.
constexpr PartieCle CleSites[] = {{TSiteA, 4, ComparerCardinaux}, {TSiteB, 4, ComparerCardinaux}};
constexpr PartieCle CleSitesInverses[] = {{TSiteB, 4, ComparerCardinaux}, {TSiteA, 4, ComparerCardinaux}};
// The order gives the index numbers: the first entry is IndexTrajetSites (3), the second
// IndexTrajetSitesInverses (4). Only the first is unique, which is what limits a directed pair to
// one travel.
constexpr Index IndexTrajet[] = {{true, CleSites}, {false, CleSitesInverses}};

// A travel between sites that are not known is not loaded. Older bases count durations in
// minutes on 16 bytes.
constexpr Champ ChampsTrajetMinutes[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, TSiteA, 4, Conversion::Reference, &TableSite, RegleReference::Abandonner},
    {8, 4, TSiteB, 4, Conversion::Reference, &TableSite, RegleReference::Abandonner},
    {12, 4, TDuree, 8, Conversion::MinutesEnJours}};
// The duration is read here as an 8-byte real from offset 16, where the layout above takes 4 bytes
// of minutes from offset 12.
constexpr Champ ChampsTrajet[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, TSiteA, 4, Conversion::Reference, &TableSite, RegleReference::Abandonner},
    {8, 4, TSiteB, 4, Conversion::Reference, &TableSite, RegleReference::Abandonner},
    {16, 8, TDuree, 8, Conversion::Reel}};
// The older layout comes first and LireTrajetsAncienFormat relies on that by taking front(); the
// version limit of 13 agrees with TailleTrajetAncienFormat.
constexpr Disposition DispositionsTrajet[] = {
    {TailleEnregistrementTrajetAncien, ChampsTrajetMinutes, {13, 0, 0, 0}, 1},
    {TailleEnregistrementTrajet, ChampsTrajet}};

// A travel of the other base joins the sites its sites became, its duration kept as the same
// share of a place.
bool PreparerFusionTrajet(void* article, const TypeTransfertBases& transfert)
{
    auto* t = static_cast<TTrajetSite*>(article);
    // Translation works on copies, so a travel whose second site is unknown is refused with both
    // of its fields still untouched.
    uint32_t a = t->SiteA, b = t->SiteB;
    if (!AppliquerTranslation(a, ContexteTranslationSites()) || !AppliquerTranslation(b, ContexteTranslationSites())) {
        CompterEnregistrementSansTranslation();
        return false;
    }
    t->SiteA = a;
    t->SiteB = b;
    t->DureeTrajet = ConvertirDureeEntreBases(t->DureeTrajet, transfert.Source, transfert.Destination);
    return true;
}

// A pair of sites already travelled takes the duration brought.
void ApresFusionTrajet(const void* source, void* destination, const TypeTransfertBases& transfert)
{
    // Runs on the record already in the destination base. The source still holds its own duration,
    // so it is converted again here with the same rule as in PreparerFusionTrajet.
    auto* t = static_cast<TTrajetSite*>(destination);
    const double duree = ConvertirDureeEntreBases(static_cast<const TTrajetSite*>(source)->DureeTrajet,
                                                  transfert.Source, transfert.Destination);
    // An equal duration needs no write, so the record is left as it stands.
    if (t->DureeTrajet != duree) {
        t->DureeTrajet = duree;
        XiModifier(t);
    }
}

// The merge key starts at SiteA and is 8 bytes wide, which spans SiteB as well because the two
// 4-byte fields are adjacent in the packed record. Inserting a field between them would break the
// match.
const Table TableTrajetSite{
    .nom = "TRAJETSITE",
    .module = 0x2F,
    .tailleArticle = sizeof(TTrajetSite),
    .index = IndexTrajet,
    .dispositions = DispositionsTrajet,
    // Merges match a travel by its pair of sites.
    .membreCle = TSiteA,
    .largeurCle = 8,
    .libelle = "TrajetSite",
    .preparerFusion = PreparerFusionTrajet,
    .apresFusion = ApresFusionTrajet,
    .etat = EtatDe<TTrajetSite>,
};

// Declares the table in a base and hangs three hooks on it: one selects the layout of the version
// being read, one returns to the current layout afterwards, and one runs the check.
void DeclarerTrajets(TNetBase& base)
{
    Declarer(TableTrajetSite, base);
    TNetXi* t = base.ChercherTable(TableTrajetSite.nom);
    if (!t)
        return;
    // A file read into tables declared beforehand holds the layout of its own version; the table
    // is written back in the current one.
    TNetBase* proprietaire = &base;
    // The lambda keeps the address of the base, so the base has to outlive the table's hook.
    // Without a table state the hook answers false and changes no size.
    t->SurAvantLecture = [proprietaire](TNetXi& table, int32_t) {
        const Disposition& lue = DispositionPourVersion(TableTrajetSite, EnteteBaseCourante());
        EtatTable* e = TableTrajetSite.etat(proprietaire);
        if (!e)
            return false;
        e->lue = &lue;
        table.TailleDeclaree = lue.taille;
        return true;
    };
    // Undoes the size chosen before reading; without it, a table read from an older file would
    // keep the 16-byte record size.
    t->SurApresLecture = [](TNetXi& table) {
        table.TailleDeclaree = table.TailleArticle = DispositionCourante(TableTrajetSite).taille;
        return true;
    };
    // The travels' own check, run with their base current.
    t->SurVerifier = [](TNetXi& table, bool reparer, bool signaler) {
        BaseDeLaTable courante(table.Base);
        return VerifierTrajetsSites(reparer, signaler);
    };
}

} // namespace

// Travels refer to the sites read before them by their places in an old-format file.
constexpr int32_t RangAncienTrajets = 310;

// Registers the declaration under the table's name, the same name DesinscrireTableTrajetsSites
// uses to withdraw it, and the old-format reader at its rank.
void InscrireTableTrajetsSites()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableTrajetSite.nom, DeclarerTrajets);
    InscrireLecteurAncien(RangAncienTrajets, TableTrajetSite, LireTrajetsAncienFormat);
}

void DesinscrireTableTrajetsSites() { DesinscrireDeclarationTable(TableTrajetSite.nom); }

uint32_t ContexteTranslationTrajetsSites()
{
    // The context is looked up once and kept for the life of the program, so later calls give the
    // same number.
    static const uint32_t contexte = ContexteTable(TableTrajetSite.nom);
    return contexte;
}

// Size in bytes of one travel on file. The tests run from the oldest limit up, since a version
// before 10 is also before 13.
uint32_t TailleTrajetAncienFormat(const TypeVersion& v)
{
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        return 12;
    return VersionAnterieureA(v, 13, 0, 0, 0, 1) ? TailleEnregistrementTrajetAncien : TailleEnregistrementTrajet;
}

// Reads the travels one by one, adds those whose sites are known, and maps each rank in the file
// to the record number it received, so that later blocks can refer to travels by rank.
void LireTrajetsAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre)
{
    EtatTable* e = Etat(TableTrajetSite);
    TTrajetSite* h = HandleTrajetsSites();
    const uint32_t taille = TailleTrajetAncienFormat(version);
    const Disposition& l = taille == TailleEnregistrementTrajetAncien ? TableTrajetSite.dispositions.front()
                                                                       : DispositionCourante(TableTrajetSite);
    // Asks for the whole block up front, before any travel has been added to the table.
    flux.ExigerReste(nombre, taille);
    std::array<uint8_t, TailleEnregistrementTrajet> o{};
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        // The bytes are consumed even when the base has no travel table; otherwise whatever
        // follows in the stream would be read from the wrong place.
        flux.LireOctets(o.data(), taille);
        if (h == nullptr)
            continue;
        bool lu = false;
        if (taille == 12) {
            // Without Idents: the sites are the ranks of the sites read before.
            uint32_t a = GetU32(&o[0]), b = GetU32(&o[4]);
            lu = AppliquerTranslation(a, ContexteTranslationSites()) && AppliquerTranslation(b, ContexteTranslationSites());
            if (lu) {
                InitialiserCourant(TableTrajetSite);
                // These records carry no Ident, so the next one after the highest seen is given:
                // after 4 comes 5.
                h->Ident = int32_t(e->dernierIdent + 1);
                h->SiteA = a;
                h->SiteB = b;
                // Whole minutes become days, read as signed: 90 gives 0.0625.
                h->DureeTrajet = int32_t(GetU32(&o[8])) / 1440.0;
            }
        } else {
            lu = LireArticle(TableTrajetSite, *e, l, o.data(), h, 0);
        }
        if (!lu) {
            CompterEnregistrementSansTranslation();
            XiResultat = 0;
        } else if (XiAjouter(h)) {
            // The highest Ident is kept up to date for the numbering above, and the rank is mapped
            // only once the record has really been added.
            e->dernierIdent = std::max(e->dernierIdent, uint32_t(h->Ident));
            AjouterTranslation(ContexteTranslationTrajetsSites(), rang, XiNumeroCourant(h));
        }
        ControlerChargement();
    }
}

TTrajetSite* HandleTrajetsSites() { return Article<TTrajetSite>(TableTrajetSite); }

int32_t NombreDeTrajets() { return int32_t(Nombre(TableTrajetSite)); }

// The checks come before RunDataChange, so a refused pair never starts a data change. The fields
// are filled after InitialiserCourant, which would otherwise work on values already set.
bool CreerTrajet(uint32_t siteA, uint32_t siteB, double duree)
{
    TTrajetSite* h = HandleTrajetsSites();
    // A travel from a site to itself is refused as the check of the table would delete it.
    if (!h || siteA == siteB || !SiteExiste(siteA) || !SiteExiste(siteB))
        return false;
    return RunDataChange(Code(TableTrajetSite, 1), [&] {
        InitialiserCourant(TableTrajetSite);
        h->SiteA = siteA;
        h->SiteB = siteB;
        h->DureeTrajet = duree;
        return AjouterCourant(TableTrajetSite);
    });
}

namespace {

// Every site, in name order.
std::vector<uint32_t> SitesParNom()
{
    // Returns numbers instead of leaving a walk open, so callers can move the site cursor while
    // they go through the list. The guard puts that cursor back on return.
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
    // The number is taken before SitesParNom walks the same table. With sites 1, 2 and 3 and the
    // cursor on 2, the loop asks for 2-1, 1-2, 2-3 and 3-2, each lasting 0; a refusal because the
    // pair exists is ignored, so its duration stays.
    const uint32_t site = XiNumeroCourant(h);
    for (uint32_t autre : SitesParNom()) {
        if (autre == site)
            continue;
        CreerTrajet(site, autre, 0);
        CreerTrajet(autre, site, 0);
    }
}

// Asks for each ordered pair, so n sites lead to n(n-1) requests; travels already there keep their
// duration.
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

// The record is read before the change begins, because XiModifier writes back the current record
// and only the duration may differ from what is stored.
bool ModifierDureeTrajet(uint32_t trajet, double duree)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h || trajet == 0 || !XiLireArticle(h, trajet))
        return false;
    return RunDataChange(Code(TableTrajetSite, 2), [&] {
        h->DureeTrajet = duree;
        return XiModifier(h);
    });
}

bool SupprimerTrajet(uint32_t trajet)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h || trajet == 0 || !XiLireArticle(h, trajet))
        return false;
    return RunDataChange(Code(TableTrajetSite, 3), [&] { return XiSupprimer(h); });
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
        // The other site is set to 0, which no record number uses, so the search lands ahead of
        // the site's first travel. Any result but 0 is accepted here, since an exact match is not
        // expected, and the loop ends when the indexed field leaves the site.
        h->SiteA = h->SiteB = 0;
        h->*champ = site;
        XiChercher(h, index);
        for (bool ok = XiNumeroCourant(h) != 0 && XiResultat != 0; ok && h->*champ == site; ok = XiSuivant(h, index))
            trajets.push_back(XiNumeroCourant(h));
    }
    // Each travel is read again just before its call, which puts it at the cursor; one that can no
    // longer be read, such as a travel the routine deleted, is skipped.
    for (uint32_t trajet : trajets)
        if (XiLireArticle(h, trajet))
            if (int32_t r = routine(trajet, donnees))
                return r;
    return 0;
}

// The callback answers 0 whatever SupprimerTrajet returns, so one failed deletion does not stop
// the others.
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

// The text is built while the travel is current, then the guard returns the cursor to where the
// caller had it.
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

} // namespace

bool VerifierTrajetsSites(bool reparer, bool signaler)
{
    TTrajetSite* h = HandleTrajetsSites();
    if (!h)
        return true;
    // The numbers are collected first because a repair deletes records, which would disturb a walk
    // along the index.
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
    // Tested in this order, and the first failure ends the travel's check: with SiteA and SiteB
    // both equal to an unknown site 7, only the SiteA message is given.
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
            // The result tells what was found, not what remains: it is false even when every
            // faulty travel was deleted.
            resultat = false;
            // Taken before the deletion, while the faulty travel is still the current record.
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
    // A negative indentation counts as 0, so the nested site dumps still start two columns in.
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
    // A site's dump is added only if its own field was asked for as well.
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

// Owns the in-memory list, released at the end of the program if it still exists.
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

// The handle is cleared so that it reads nil until the next build and neither that build nor the
// destructor gets a table already destroyed.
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
    // A reference to the stored handle, so the table made on the next line is at once the one
    // HandleListeTrajets returns.
    TLigneTrajet*& l = Liste().h;
    XiCreerTable(l, -1, sizeof(TLigneTrajet), 1);
    XiDefinirIndex(l, IndexLigneTrajetNoms, 2, false);
    XiDefinirCle(l, IndexLigneTrajetNoms, 1, l->NomSiteA, sizeof l->NomSiteA, ComparerChainesCourtes);
    XiDefinirCle(l, IndexLigneTrajetNoms, 2, l->NomSiteB, sizeof l->NomSiteB, ComparerChainesCourtes);
    TSite* sites = HandleSites();
    TTrajetSite* trajets = HandleTrajetsSites();
    // Leaves an empty list, not a nil handle, when the current base lacks one of the tables.
    if (!sites || !trajets)
        return;
    XiPositionGuard gardeSites(sites);
    XiPositionGuard gardeTrajets(trajets);
    const std::vector<uint32_t> ordre = SitesParNom();
    // Names are copied once per site, so the double loop needs no further site reads. The arrays
    // start zeroed: a site that cannot be read shows an empty name.
    std::vector<std::array<uint8_t, LongueurNomSite + 1>> noms(ordre.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        if (XiLireArticle(sites, ordre[i]))
            std::memcpy(noms[i].data(), sites->Nom, noms[i].size());
    for (size_t a = 0; a < ordre.size(); ++a)
        for (size_t b = 0; b < ordre.size(); ++b) {
            if (a == b)
                continue;
            // The same buffer serves each row; clearing it keeps a pair without travel from
            // showing the previous row's Existe, Trajet and duration.
            std::memset(l, 0, sizeof(TLigneTrajet));
            std::memcpy(l->NomSiteA, noms[a].data(), sizeof l->NomSiteA);
            std::memcpy(l->NomSiteB, noms[b].data(), sizeof l->NomSiteB);
            const uint32_t trajet = TrajetDesSites(trajets, ordre[a], ordre[b]);
            if (trajet != 0) {
                l->Existe = true;
                l->Trajet = trajet;
                // Valid because TrajetDesSites has just left the found travel as the current
                // record.
                l->DureeTrajet = trajets->DureeTrajet;
            }
            XiAjouter(l);
        }
}
