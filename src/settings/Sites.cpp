/*
 * Converts the site parameters, the sites and the travels to and from their fixed-size file
 * records, and manages the site table of the current base. TableSite describes the record in
 * memory, on disk and in its index, and the generic table functions work from it. Renaming,
 * recolouring and deleting act on the site at the cursor, so the caller must place it first.
 * Courses and rooms are reached through the optional functions of CrochetsDesSites, each tested
 * before it is called. Loading an old-format file also records which site each rank became, for
 * the references read afterwards.
 */
#include "settings/Sites.h"
#include "framework/base/Crochets.h"

#include <algorithm>
#include <cstring>

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "settings/TablesSites.h"
#include "settings/Trajets.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>

using namespace octets;
using namespace cadre;

void EcrireImageParametresSites(const TypeParametresSites& b, std::span<uint8_t, TailleParametresSites> o)
{
    // The one-byte flags at 0, 4, 12 and 20 are each followed by three unused bytes; clearing the
    // image first makes equal parameters give equal bytes.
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
    // The offsets must stay those of EcrireImageParametresSites. Any non-zero byte reads as an
    // active pause, and the mode is taken as stored.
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
        // With 20 places a day, a converted place of 0 becomes 1 and one of 25 becomes 19. A
        // placesParJour of 0 means no upper bound, and the last min then keeps the value from
        // turning negative as an int32_t.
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
    // For 10 places a day the three pauses, all switched off, stand at 1, 5 and 9, and both limits
    // are 3; for 3 places a day the limits drop to 2.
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
    // A longer name is cut at 30 bytes. The length goes in byte 4 and the text in bytes 5 to 34;
    // byte 35 stays zero and the colour starts at 36.
    size_t n = std::min<size_t>(s.Nom.size(), LongueurNomSite);
    o[4] = uint8_t(n);
    std::memcpy(&o[5], s.Nom.data(), n);
    PutU32(&o[36], uint32_t(s.Couleur));
}

EnregistrementSite LireEnregistrementSite(std::span<const uint8_t, TailleEnregistrementSite> o)
{
    EnregistrementSite s;
    s.Ident = int32_t(GetU32(&o[0]));
    // The length byte comes from the file: bounding it to 30 keeps the read inside the name's
    // field.
    size_t n = std::min<size_t>(o[4], LongueurNomSite);
    s.Nom.assign(reinterpret_cast<const char*>(&o[5]), n);
    s.Couleur = int32_t(GetU32(&o[36]));
    return s;
}

void EcrireEnregistrementTrajet(const EnregistrementTrajet& t, std::span<uint8_t, TailleEnregistrementTrajet> o)
{
    // Bytes 12 to 15 are not written below and stay zero, as the duration starts at 16.
    std::fill(o.begin(), o.end(), uint8_t(0));
    PutU32(&o[0], uint32_t(t.Ident));
    PutU32(&o[4], uint32_t(t.IdentSiteA));
    PutU32(&o[8], uint32_t(t.IdentSiteB));
    PutDouble(&o[16], t.DureeTrajet);
}

EnregistrementTrajet LireEnregistrementTrajet(std::span<const uint8_t> o, bool ancien)
{
    size_t taille = ancien ? TailleEnregistrementTrajetAncien : TailleEnregistrementTrajet;
    // The span has no fixed size because two layouts are accepted; one too short for its layout
    // gives a record with every field at zero.
    if (o.size() < taille)
        return {};
    EnregistrementTrajet t;
    t.Ident = int32_t(GetU32(&o[0]));
    t.IdentSiteA = int32_t(GetU32(&o[4]));
    t.IdentSiteB = int32_t(GetU32(&o[8]));
    // The old layout holds whole minutes at byte 12, turned into days: 90 minutes give 90 / 1440 =
    // 0.0625. The newer one already holds days, as a double at byte 16.
    t.DureeTrajet = ancien ? int32_t(GetU32(&o[12])) / 1440.0 : GetDouble(&o[16]);
    return t;
}

// ---- Site table ----------------------------------------------------------------------------------

namespace {

constexpr uint16_t SNom = offsetof(TSite, Nom);
constexpr uint16_t SCouleur = offsetof(TSite, Couleur);
// One byte more than the longest name, for the length byte in front of it.
constexpr uint16_t LargeurNom = LongueurNomSite + 1;

constexpr PartieCle CleSite[] = {{SNom, LargeurNom, ComparerChainesCourtes}};
constexpr Index IndexSite[] = {{true, CleSite}};
// Each entry pairs an offset and width in the file record with those in TSite. The file offsets 0,
// 4 and 36 must agree with EcrireEnregistrementSite and LireEnregistrementSite.
constexpr Champ ChampsSite[] = {
    {0, 4, MembreIdent, 4}, {4, LargeurNom, SNom, LargeurNom, Conversion::Texte}, {36, 4, SCouleur, 4}};
constexpr Disposition DispositionsSite[] = {{TailleEnregistrementSite, ChampsSite}};
constexpr ChampTrace TraceSite[] = {{"Nom = '%s';", SNom, LargeurNom},
                                    {"Couleur = %8X;", SCouleur, 4, GenreTrace::Entier}};

// The default site is the one bearing the default name in the user's language.
bool SiteProtege(const void* article)
{
    // Protection goes by name, not by Ident, so another site takes it over if it comes to bear the
    // default name.
    return LireTexte(article, SNom, LargeurNom) == NomSiteParDefaut();
}

// Declared ahead because the defaults of TableSite call it, while its body needs TableSite.
bool AjouterSite(const std::string& nom, int32_t couleur);

} // namespace

const Table TableSite{
    .nom = "SITE",
    .module = 0x30,
    .tailleArticle = sizeof(TSite),
    .index = IndexSite,
    .dispositions = DispositionsSite,
    .membreCle = SNom,
    .largeurCle = LargeurNom,
    .libelle = "Site",
    .trace = TraceSite,
    .parDefaut = ModeDefauts::Vide,
    .defauts = [] { AjouterSite(NomSiteParDefaut(), CouleurSiteParDefaut); },
    // Only a base without sites gets the default one.
    .avecDefauts = [] { return Nombre(TableSite) == 0; },
    .protege = SiteProtege,
    .etat = EtatDe<TSite>,
};

namespace {

// Opens no data change of its own: CreerSite wraps it in one, whereas the table's defaults call it
// directly.
bool AjouterSite(const std::string& nom, int32_t couleur)
{
    TSite* h = HandleSites();
    if (!h)
        return false;
    InitialiserCourant(TableSite);
    PoserTexte(h, SNom, LargeurNom, nom);
    h->Couleur = couleur;
    return AjouterCourant(TableSite);
}

// A site of an older layout under a new Ident, with the stored name of `lu`.
bool AjouterSiteNomme(const TSite& lu, int32_t couleur)
{
    TSite* h = HandleSites();
    if (!h)
        return false;
    InitialiserCourant(TableSite);
    // The stored bytes are copied as they are, length byte included, where AjouterSite passes a
    // std::string through PoserTexte.
    std::memcpy(h->Nom, lu.Nom, sizeof lu.Nom);
    h->Couleur = couleur;
    return AjouterCourant(TableSite);
}

// The site of that name in the table (0 when none); the cursor is kept.
uint32_t SiteDeNom(TSite* h, const TSite& modele)
{
    XiPositionGuard garde(h);
    std::memcpy(h->Nom, modele.Nom, sizeof h->Nom);
    // The search runs before XiResultat is tested, and the record number is taken before the
    // guard's destructor puts the cursor back, so the answer is the site found and not the
    // caller's.
    return (XiChercher(h, IndexSiteNom), XiResultat == 1) ? XiNumeroCourant(h) : 0;
}

} // namespace

// Sites come before the travels between them in an old-format file.
constexpr int32_t RangAncienSites = 300;

void InscrireTableSites()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableSite);
    InscrireLecteurAncien(RangAncienSites, TableSite, LireSitesAncienFormat);
}

void DesinscrireTableSites() { DesinscrireDeclarationTable(TableSite.nom); }

uint32_t ContexteTranslationSites()
{
    static const uint32_t contexte = ContexteTable(TableSite.nom);
    return contexte;
}

uint32_t TailleSiteAncienFormat(const TypeVersion& v)
{
    // Tested from the oldest layout up, so a 9.0 file fails this test, passes the next and gives
    // 36 bytes.
    if (VersionAnterieureA(v, 8, 5, 0, 0, 2))
        return 31;
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        return 36;
    return TailleEnregistrementSite;
}

void LireSitesAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre)
{
    EtatTable* e = Etat(TableSite);
    TSite* h = HandleSites();
    const uint32_t taille = TailleSiteAncienFormat(version);
    flux.ExigerReste(nombre, taille);
    // Sized for the largest of the three layouts, so it serves for each of them.
    std::array<uint8_t, TailleEnregistrementSite> o{};
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(o.data(), taille);
        // Without a site table the records are still read, which leaves the flux after the block,
        // where the next data begins.
        if (h == nullptr)
            continue;
        if (taille == TailleEnregistrementSite) {
            // The current layout goes through the table's own disposition, and its rank is
            // recorded only once the site has been added.
            if (LireArticle(TableSite, *e, DispositionCourante(TableSite), o.data(), h, 0) && XiAjouter(h))
                AjouterTranslation(ContexteTranslationSites(), rang, XiNumeroCourant(h));
        } else {
            TSite lu{};
            // The name's length is bounded before the copy, so a larger byte in the file cannot
            // carry it past the 31 bytes of Nom.
            lu.Nom[0] = std::min<uint8_t>(o[0], LongueurNomSite);
            std::memcpy(&lu.Nom[1], &o[1], lu.Nom[0]);
            uint32_t site = SiteDeNom(h, lu);
            if (site == 0) {
                // The 36-byte layout keeps its colour at byte 32; the 31-byte one has none and
                // takes the default grey.
                if (AjouterSiteNomme(lu, taille == 36 ? int32_t(GetU32(&o[32])) : CouleurSiteParDefaut))
                    site = XiNumeroCourant(h);
            } else {
                XiResultat = 1; // the site of that name stands for it
            }
            // Ranks sharing a name lead to one site: if records 1 and 3 are both "Nord", both
            // ranks are recorded with the number of the site made for record 1.
            if (site != 0)
                AjouterTranslation(ContexteTranslationSites(), rang, site);
        }
        ControlerChargement();
    }
}

CrochetsSites& CrochetsDesSites()
{
    // One set for the whole process, not one per base; the functions work on whatever base is
    // current when they are called.
    static CrochetsSites crochets;
    return crochets;
}

TSite* HandleSites() { return Article<TSite>(TableSite); }

std::string NomSiteParDefaut() { return TraduireCle("WinEtatNomSiteDefaut"); }

int32_t NombreDeSites() { return int32_t(Nombre(TableSite)); }

std::string NomDuSite(uint32_t site) { return Texte(TableSite, site, SNom, LargeurNom); }

uint32_t SiteDIdent(int32_t ident) { return NumeroDIdent(TableSite, uint32_t(ident)); }

uint32_t SiteParDefaut() { return NumeroDeTexte(TableSite, IndexSiteNom, SNom, LargeurNom, NomSiteParDefaut()); }

bool CreerSite(const std::string& nom, int32_t couleur)
{
    if (!HandleSites())
        return false;
    return RunDataChange(Code(TableSite, 1), [&] { return AjouterSite(nom, couleur); });
}

bool RenommerSite(const std::string& nom)
{
    // ChangerCouleurSite passes a further true to get past the protection; leaving it out here is
    // what refuses to rename the default site.
    return ModifierCourant(TableSite, 0, [&](void* a) { PoserTexte(a, SNom, LargeurNom, nom); });
}

bool SiteExiste(uint32_t site) { return Existe(TableSite, site); }

int32_t IdentDuSite(uint32_t site) { return int32_t(IdentDe(TableSite, site)); }

int32_t CouleurDuSite(uint32_t site)
{
    // The zero is the answer when the site does not exist, so it cannot be told from a site whose
    // colour is 0.
    return SurArticle(TableSite, site, int32_t{0}, [](void* a) { return static_cast<TSite*>(a)->Couleur; });
}

bool EstSiteParDefaut()
{
    TSite* h = HandleSites();
    // The record number is tested first because SiteProtege reads the name in the article, which
    // means nothing without a current site.
    return h && XiNumeroCourant(h) != 0 && SiteProtege(h);
}

bool ChangerCouleurSite(int32_t couleur)
{
    // Only the default site's name is protected: its colour may change.
    return ModifierCourant(TableSite, 2, [&](void* a) { static_cast<TSite*>(a)->Couleur = couleur; }, true);
}

bool SupprimerSite(bool force)
{
    TSite* h = HandleSites();
    // Forcing lifts the protection of the default site and nothing else: a missing table or an
    // empty cursor still gives false.
    if (!h || XiNumeroCourant(h) == 0 || (!force && EstSiteParDefaut()))
        return false;
    return RunDataChange(Code(TableSite, 3), [&] {
        // The number is kept because the steps below may move the cursor. Courses, rooms and
        // travels are dealt with while the site still exists, so none is left pointing to a
        // deleted record.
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
        // Comes back to the site by its number before deleting; if it cannot be read, no site is
        // deleted and the answer is false.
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
    return h && XiNumeroCourant(h) != 0 ? TexteCourant(TableSite, SNom, LargeurNom) : std::string();
}

int32_t CouleurDuSiteCourant()
{
    TSite* h = HandleSites();
    return h && XiNumeroCourant(h) != 0 ? h->Couleur : 0;
}

uint32_t SiteDuCours(const TypeDomaineHebdomadaire& semaines)
{
    const CrochetsSites& c = CrochetsDesSites();
    // A site of the course's own settles the matter; 0 falls through to its rooms.
    if (c.SitePropreDuCoursCourant)
        if (uint32_t site = c.SitePropreDuCoursCourant())
            return site;
    if (!c.ParcourirSallesDuCoursCourant || !c.SiteDeSalle)
        return 0;
    // The walk stops at the first non-zero answer, so rooms without a site are passed over: rooms
    // on sites 0, 4 and 2 give 4. The site of a room group is not looked at here.
    return c.ParcourirSallesDuCoursCourant(semaines, [&c](uint32_t salle) { return c.SiteDeSalle(salle); });
}

void SitesDeRessource(int32_t genre, uint32_t ressource, std::vector<uint32_t>& sites)
{
    // Emptied before any test, so each early return leaves an empty list and not the caller's old
    // content.
    sites.clear();
    const CrochetsSites& c = CrochetsDesSites();
    if (!c.ParcourirCoursDeRessource)
        return;
    // Drops 0 and repeats while keeping the order of discovery: 0, 3, 5, 3 gives 3, 5.
    auto ajouter = [&sites](uint32_t site) {
        if (site != 0 && std::find(sites.begin(), sites.end(), site) == sites.end())
            sites.push_back(site);
    };
    TypeDomaineHebdomadaire couvertes;
    std::vector<uint32_t> trouves;
    c.ParcourirCoursDeRessource(genre, ressource, [&](const TypeDomaineHebdomadaire& semaines) {
        // The union of the weeks of all the courses, used after the walk to tell whether the
        // resource is occupied at all.
        couvertes = couvertes | semaines;
        // A course with a site of its own takes place there; otherwise where its rooms are (a room
        // brings its own sites below).
        const uint32_t propre = c.SitePropreDuCoursCourant ? c.SitePropreDuCoursCourant() : 0;
        trouves.push_back(propre);
        // Skipped for a room, whose own site would otherwise be looked up again for each course;
        // it is added once after the walk.
        if (propre == 0 && genre != GenreSalle && c.ParcourirSallesDuCoursCourant && c.SiteDeSalle)
            c.ParcourirSallesDuCoursCourant(semaines, [&](uint32_t salle) {
                trouves.push_back(c.SiteDeSalle(salle));
                // Answering 0 keeps the walk going, so the site of each room is collected, whereas
                // SiteDuCours stops at the first.
                return uint32_t(0);
            });
    });
    // A resource whose courses cover none of the weeks of Toutes() gives no site, whatever was
    // collected. A room without courses therefore does not even list its own site.
    if ((couvertes & TypeDomaineHebdomadaire::Toutes()).EstVide())
        return;
    if (genre == GenreSalle) {
        // For a room, its own site and that of its group are both candidates, added after the
        // courses' own sites.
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
    return TracerCourant(TableSite, champs, commentaire, false, false, indentation);
}

std::string TracerSite(uint32_t site, uint8_t champs, const std::string& commentaire, int32_t indentation)
{
    return Tracer(TableSite, site, champs, commentaire, false, false, indentation);
}
