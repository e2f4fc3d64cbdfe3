/*
 * Declares the rooms table and the work done on a room: lookups, walks, edits, checks and dumps.
 * TableSalle ties record layout, indexes and callbacks together, and most functions hand it to the
 * generic table code. Functions on the current room use the shared record buffer that
 * SallesCourante returns, so anything that moves the table's position changes what they see. One
 * record type serves both simple rooms and room groups: more than one occurrence makes a group.
 * Groups, priorities, occupancy and GEP rooms are reached through hooks, and InscrireTableSalles
 * registers the table and fills the hooks the sites use.
 */
#include "model/records/Salles.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/records/CrochetsGroupesDeSalles.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

constexpr const char* NomTableSallesGEP = "SALLEGEP";

constexpr uint16_t SNom = offsetof(TSalle, Nom), SNombre = offsetof(TSalle, NombreDOccurences),
                   SCapacite = offsetof(TSalle, Capacite), SSite = offsetof(TSalle, Site),
                   SSalleGEP = offsetof(TSalle, SalleGEP), SExtraite = offsetof(TSalle, EstExtraite),
                   SInfos = offsetof(TSalle, Infos);
constexpr uint16_t LNomSalle = sizeof(TSalle::Nom), LInfos = sizeof(TSalle::Infos);

constexpr auto CleNomSalles = CleDuNom<TSalle>();
// Orders by the extraction flag, in reversed byte order, and then by name.
constexpr PartieCle CleListe[] = {{SExtraite, 1, ComparerOctetInverse}, {SNom, LNomSalle, ComparerChainesCourtes}};
constexpr PartieCle CleGEPSalles[] = {{SSalleGEP, 4, ComparerCardinaux}};
constexpr Index IndexSalleSalles[] = {{true, CleNomSalles}, {false, CleListe}, {false, CleGEPSalles}};
// The number by which the lookups name the index on Nom. It is not the position in
// IndexSalleSalles, where that index comes first.
constexpr int32_t IndexNom = 3;

// The site and the GEP room are stored as their Idents, kept as records by ApresLecture and
// ApresEcriture.
constexpr Champ ChampsPropresAnciensSalles[] = {
    {20, 4, SNombre, 4}, {24, 4, SCapacite, 4}, {28, 4, SSite, 4}, {32, 4, SSalleGEP, 4}};
// The fields common to both stored layouts; ChampsSalle adds the Infos text at offset 36, where
// the older 36-byte layout ends.
constexpr auto ChampsAnciensSalles = JoindreChamps(ChampsIdentNom<TSalle>(), ChampsPropresAnciensSalles);
constexpr Champ ChampInfosSalle[] = {{36, 41, SInfos, LInfos, Conversion::Texte}};
constexpr auto ChampsSalle = JoindreChamps(ChampsAnciensSalles, ChampInfosSalle);
// ApresLectureSalles recognises these two entries by address, at positions 0 and 1. Inserting or
// reordering an entry means changing that test too.
constexpr Disposition DispositionsSalle[] = {
    {36, ChampsAnciensSalles, {12, 0, 0, 0}, 1},
    {80, ChampsSalle},
};

TSalle& S(void* a) { return *static_cast<TSalle*>(a); }
const TSalle& S(const void* a) { return *static_cast<const TSalle*>(a); }
TSalle* SallesCourante() { return Article<TSalle>(TableSalle); }

// An empty name marks the default room. The table declares it protected through this test, and the
// edits of occurrences and capacity refuse it.
bool SansNomSalles(const void* a) { return S(a).Nom[0] == 0; }

// The room groups, kept after the rooms, through their hooks.
uint32_t GroupeDeLaSalle(uint32_t salle)
{
    const auto& c = CrochetsDesGroupesDeSalles();
    return c.GroupeDeSallesDeSalle ? c.GroupeDeSallesDeSalle(salle) : 0;
}
void GroupesAuDessusDeSalle(std::vector<uint32_t>& groupes, uint32_t salle)
{
    if (const auto& c = CrochetsDesGroupesDeSalles(); c.ListeGroupesDeSalle)
        c.ListeGroupesDeSalle(&groupes, salle, false);
}
bool ParcourirMembresDuGroupe(uint32_t groupe, const std::function<bool()>& routine, uint32_t drapeaux)
{
    const auto& c = CrochetsDesGroupesDeSalles();
    return c.ParcourirMembresGroupe && c.ParcourirMembresGroupe(groupe, routine, drapeaux);
}
// Adds up the occurrences of the direct members, simple rooms and groups alike, without asking for
// those of the subgroups. A group counts there for its own occurrences, so its rooms are not
// counted twice.
uint32_t SommeOccurrencesDuGroupe(uint32_t groupe)
{
    const auto& c = CrochetsDesGroupesDeSalles();
    return c.SommeOccurrencesMembres ? c.SommeOccurrencesMembres(groupe, MembresSimples | MembresGroupes) : 0;
}

uint32_t SalleGEPDIdent(uint32_t ident)
{
    const auto& c = CrochetsDesSalles();
    return ParCrochet(c.SalleGEPDIdent, ident);
}

uint32_t IdentSalleGEP(uint32_t salleGEP)
{
    const auto& c = CrochetsDesSalles();
    return ParCrochet(c.IdentSalleGEP, salleGEP);
}

// Existence is judged by the identifier: a GEP room for which the hook gives 0 counts as missing.
bool SalleGEPExiste(uint32_t salleGEP) { return IdentSalleGEP(salleGEP) != 0; }

bool ApresLectureSalles(void* article, const Disposition& lue)
{
    // A record read with another layout keeps its references as they are;
    // RetablirReferencesSalles, registered as a step after the old format, translates those.
    if (&lue != &DispositionsSalle[0] && &lue != &DispositionsSalle[1])
        return true;
    TSalle& s = S(article);
    s.EstExtraite = 0;
    // The field holds an identifier up to here and a record number from here on, so this
    // conversion must run exactly once per record read.
    s.Site = SiteDIdent(int32_t(s.Site));
    if (s.Site == 0)
        return false;
    // A GEP room of 0 means none and is accepted, but an identifier that no longer resolves makes
    // the function answer false, as a missing site does.
    if (s.SalleGEP != 0) {
        s.SalleGEP = SalleGEPDIdent(s.SalleGEP);
        return s.SalleGEP != 0;
    }
    return true;
}

void ApresEcritureSalles(const void* article, uint8_t* fichier)
{
    // Offsets 28 and 32 must stay those of Site and SalleGEP in ChampsPropresAnciensSalles. The
    // conversion goes into the file bytes, so the record in memory keeps its record numbers.
    octets::PutU32(fichier + 28, uint32_t(IdentDuSite(S(article).Site)));
    octets::PutU32(fichier + 32, IdentSalleGEP(S(article).SalleGEP));
}

// The site comes through the site translation; the GEP room through its table's, else it is left
// out in pass 3 and dropped otherwise. A room merged in belongs to the extraction.
bool PreparerFusionSalles(void* article, const TypeTransfertBases& transfert)
{
    TSalle& s = S(article);
    // The translation works on a copy, so the record keeps its own site when none is found.
    uint32_t site = s.Site;
    if (site == 0 || !AppliquerTranslation(site, ContexteTranslationSites()))
        return false;
    s.Site = site;
    if (s.SalleGEP != 0) {
        uint32_t gep = s.SalleGEP;
        if (TraduireReference(gep, NomTableSallesGEP))
            s.SalleGEP = gep;
        else if (transfert.PhaseCourante == 3)
            return false;
        else
            s.SalleGEP = 0;
    }
    s.EstExtraite = 1;
    return true;
}

// A capacity of 0 means no limit, hence the dash instead of a number.
std::string TexteCapacite(int32_t capacite) { return capacite == 0 ? "-" : std::to_string(capacite); }

uint32_t IdentSiteTrace(uint32_t site) { return uint32_t(IdentDuSite(site)); }
std::string TracerSiteDeSalle(uint32_t site, int32_t indentation)
{
    return TracerSite(site, 0x08, "", indentation);
}
std::string TracerSalleGEP(uint32_t salleGEP, int32_t indentation)
{
    const auto& c = CrochetsDesSalles();
    return c.TracerSalleGEP ? c.TracerSalleGEP(salleGEP, indentation) : std::string();
}

constexpr ChampTrace TraceSuiteSalle[] = {
    {"NombreDOccurences = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(S(a).NombreDOccurences); }},
    {"Capacite = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteCapacite(S(a).Capacite); }},
    {"Site = %d;", SSite, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentSiteTrace, TracerSiteDeSalle},
    {"SalleGEP = %d;", SSalleGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentSalleGEP, TracerSalleGEP},
    {"EstExtraite = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TraduireCle(S(a).EstExtraite ? "WinConst/Vrai" : "WinConst/Faux"); }},
    {"Infos = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return LireTexte(a, SInfos, LInfos); }},
};
constexpr auto TraceSalle = JoindreTrace(TraceNom<TSalle>(), TraceSuiteSalle);

// Selects the name in a trace. It identifies the room in messages, both through champsIdentifiants
// and in VerifierTableSalles.
constexpr uint64_t ChampNom = 1u << 3;

constexpr TestFixe FixesSalle[] = {
    {nullptr, nullptr, "Il manque la Salle par défaut",
     "Création impossible pour la Salle par défaut"},
};

// Written at the end of DependancesSalleCourante and read by DernieresDependancesSalle. It holds
// the result of the latest call, whichever room that was for.
uint32_t DernieresDependances = 0;

// The GEP room is kept by the exchange unit.
constexpr Lien LiensSalle[] = {
    {.nom = "Site", .membre = SSite, .optionnelle = false, .cible = &TableSite},
    {.nom = "SalleGEP", .membre = SSalleGEP, .existe = SalleGEPExiste},
};

} // namespace

// The link between the generic table code and this unit. The callbacks receive the record as an
// untyped pointer, which S casts back to TSalle, so they may be used with this table's records and
// no others.
const Table TableSalle{
    .nom = "SALLE",
    .module = 0x18,
    .tailleArticle = sizeof(TSalle),
    .index = IndexSalleSalles,
    .dispositions = DispositionsSalle,
    .membreCle = SNom,
    .largeurCle = LNomSalle,
    .indexCle = IndexNom,
    .avecSansLibelle = true,
    .libelle = "Salle",
    .trace = TraceSalle,
    .champsIdentifiants = ChampNom,
    .correctionImpossible = "Correction impossible pour la salle ",
    .fixes = FixesSalle,
    .liens = LiensSalle,
    .parDefaut = ModeDefauts::SansLibelleSiAbsent,
    .initialiser = [](void*) { InitialiserSalle(); },
    .protege = SansNomSalles,
    .preparerFusion = PreparerFusionSalles,
    .apresLecture = ApresLectureSalles,
    .apresEcriture = ApresEcritureSalles,
    .etat = EtatDe<TSalle>,
    .verifier = VerifierTableSalles,
};

// The static local is built at the first call, so units may register their hooks in whatever order
// they start. Uses in this unit test a hook before calling it or go through ParCrochet.
CrochetsSalles& CrochetsDesSalles()
{
    static CrochetsSalles crochets;
    return crochets;
}

void MettreAJourOccurrencesSalle(uint32_t salle, const TypeDomaineHebdomadaire& semaines)
{
    if (const auto& mettreAJour = CrochetsDesSalles().MettreAJourOccurrences)
        mettreAJour(salle, semaines);
}

// ---- Occupancy ------------------------------------------------------------------------------------

void TOccupationSalle::Dimensionner(uint32_t places)
{
    NombrePlaces = places;
    Resume.assign(places, 0);
    Semaines.assign(size_t(places) * 52, 0);
}

uint32_t TOccupationSalle::CaseResume(uint32_t place) const { return place < Resume.size() ? Resume[place] : 0; }

uint32_t TOccupationSalle::CaseSemaine(int32_t semaine, uint32_t place) const
{
    if (semaine < 1 || semaine > 52 || place >= NombrePlaces)
        return 0;
    // Weeks count from 1 and are stored one after the other. With 10 places, week 3 and place 4
    // give (3 - 1) * 10 + 4 = 24.
    const size_t i = size_t(semaine - 1) * NombrePlaces + place;
    return i < Semaines.size() ? Semaines[i] : 0;
}

// Writes the week's cell and leaves Resume as it is: whoever fills the occupancy must set the
// summary too. A week or place out of range is ignored.
void TOccupationSalle::FixerCaseSemaine(int32_t semaine, uint32_t place, uint32_t valeur)
{
    if (semaine < 1 || semaine > 52 || place >= NombrePlaces)
        return;
    const size_t i = size_t(semaine - 1) * NombrePlaces + place;
    // Covers a NombrePlaces set without Dimensionner: the detail grows to its full size, with the
    // new cells at 0.
    if (i >= Semaines.size())
        Semaines.resize(size_t(NombrePlaces) * 52, 0);
    Semaines[i] = valeur;
}

// ---- Registration ---------------------------------------------------------------------------------

void InscrireTableSalles()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableSalle);
    InscrireEtapeApresAncienFormat(RetablirReferencesSalles);
    CrochetsSites& sites = CrochetsDesSites();
    sites.SiteDeSalle = SiteDeSalle;
    // The site asked for here is that of the group the room belongs to, not the room's own.
    sites.SiteDuGroupeDeSalles = [](uint32_t salle) { return SiteDeSalle(GroupeDeLaSalle(salle)); };
    sites.DeplacerSallesDuSite = [](uint32_t site, uint32_t siteParDefaut) {
        TSalle* s = SallesCourante();
        if (!s)
            return;
        ParcourirSallesDuSite(site, [&] {
            // The walk leaves each room of the site in the buffer s points to, so assigning the
            // field and calling XiModifier rewrites that room. Site is not part of a key in
            // IndexSalleSalles, so no index order depends on it.
            s->Site = siteParDefaut;
            if (XiModifier(s))
                MarkCurrentBaseModified();
            return false;
        });
    };
}

// ---- Lookups --------------------------------------------------------------------------------------

void InitialiserSalle()
{
    TSalle* s = SallesCourante();
    if (!s)
        return;
    std::memset(s, 0, sizeof *s);
    s->NombreDOccurences = 1;
    s->Site = SiteParDefaut();
    s->SalleGEP = 0;
}

bool ChercherSalleSansNom() { return ChercherSalleDeNom(""); }
uint32_t SalleSansNom() { return SalleDeNom(""); }
bool ChercherSalleDIdent(uint32_t ident) { return ChercherIdent(TableSalle, ident); }
bool ChercherSalleDeNom(const std::string& nom) { return ChercherTexte(TableSalle, IndexNom, SNom, LNomSalle, nom); }
uint32_t SalleDeNom(const std::string& nom) { return NumeroDeTexte(TableSalle, IndexNom, SNom, LNomSalle, nom); }
uint32_t IdentSalle(uint32_t salle) { return IdentDe(TableSalle, salle); }
uint32_t SalleDIdent(uint32_t ident) { return NumeroDIdent(TableSalle, ident); }
bool SalleExiste(uint32_t salle) { return Existe(TableSalle, salle); }
bool ExisteSalleDIdent(uint32_t ident) { return ExisteIdent(TableSalle, ident); }

uint32_t SalleCourante()
{
    TSalle* s = SallesCourante();
    return s ? XiNumeroCourant(s) : 0;
}

std::string NomSalleCourante() { return TexteCourant(TableSalle, SNom, LNomSalle); }
std::string NomSalle(uint32_t salle) { return Texte(TableSalle, salle, SNom, LNomSalle); }
bool NomSalleCouranteVide()
{
    const TSalle* s = SallesCourante();
    return s && s->Nom[0] == 0;
}

uint32_t NombreDOccurencesSalleCourante()
{
    const TSalle* s = SallesCourante();
    return s ? s->NombreDOccurences : 0;
}

uint32_t NombreDOccurencesSalle(uint32_t salle)
{
    // Read in place: the placement asks it for every room of every course it looks at.
    const XiArticleEnPlace<TSalle> s(static_cast<TSalle*>(Handle(TableSalle)), salle);
    return s ? s->NombreDOccurences : 0u;
}

std::string TexteNombreDOccurencesSalleCourante() { return std::to_string(NombreDOccurencesSalleCourante()); }
std::string TexteNombreDOccurencesSalle(uint32_t salle) { return std::to_string(NombreDOccurencesSalle(salle)); }

// The map holds proposed capacities by room number, and an entry there wins over the stored value.
// VerifierCapaciteSalle fills it, so that several changes can be tested against one another before
// one is written.
int32_t CapaciteSalleCourante(const std::map<uint32_t, int32_t>* carte)
{
    const TSalle* s = SallesCourante();
    if (!s)
        return 0;
    if (carte) {
        auto i = carte->find(XiNumeroCourant(const_cast<TSalle*>(s)));
        if (i != carte->end())
            return i->second;
    }
    return s->Capacite;
}

int32_t CapaciteSalle(uint32_t salle, const std::map<uint32_t, int32_t>* carte)
{
    return SurArticle(TableSalle, salle, 0, [carte](void*) { return CapaciteSalleCourante(carte); });
}

std::string TexteCapaciteSalleCourante() { return TexteCapacite(CapaciteSalleCourante()); }
std::string TexteCapaciteSalle(uint32_t salle) { return TexteCapacite(CapaciteSalle(salle)); }

uint32_t SiteSalleCourante()
{
    const TSalle* s = SallesCourante();
    return s ? s->Site : 0;
}

uint32_t SiteDeSalle(uint32_t salle)
{
    return SurArticle(TableSalle, salle, 0u, [](void* a) { return S(a).Site; });
}

std::string NomSiteSalleCourante() { return NomDuSite(SiteSalleCourante()); }

uint32_t SalleGEPSalleCourante()
{
    const TSalle* s = SallesCourante();
    return s ? s->SalleGEP : 0;
}

std::string InfosSalleCourante() { return TexteCourant(TableSalle, SInfos, LInfos); }

// Builds the nature from bits: simple room or group first, then whether it stands in a group, then
// whether that group itself stands in another. A simple room two levels down thus has
// NatureSalleSimple, NatureDansGroupe and NatureGroupeDansGroupe set.
uint8_t NatureSalleCourante()
{
    TSalle* s = SallesCourante();
    if (!s || XiNumeroCourant(s) == 0)
        return 0;
    uint8_t nature = s->NombreDOccurences > 1 ? NatureGroupeDeSalles : NatureSalleSimple;
    const uint32_t groupe = GroupeDeLaSalle(XiNumeroCourant(s));
    if (groupe != 0) {
        nature |= NatureDansGroupe;
        if (GroupeDeLaSalle(groupe) != 0)
            nature |= NatureGroupeDansGroupe;
    }
    return nature;
}

uint8_t NatureSalle(uint32_t salle)
{
    return SurArticle(TableSalle, salle, uint8_t(0), [](void*) { return NatureSalleCourante(); });
}

uint32_t SalleCouranteAPlusieursOccurences()
{
    const uint32_t n = NombreDOccurencesSalleCourante();
    return n > 1 ? n : 0;
}

uint32_t SalleAPlusieursOccurences(uint32_t salle)
{
    const uint32_t n = NombreDOccurencesSalle(salle);
    return n > 1 ? n : 0;
}

bool SalleCouranteSimple() { return NombreDOccurencesSalleCourante() == 1; }
bool SalleSimple(uint32_t salle) { return NombreDOccurencesSalle(salle) == 1; }

std::string NomGroupeDeSalles(uint32_t salle, bool avecTexte, bool blancDevant)
{
    const std::string nom = NomSalle(GroupeDeLaSalle(salle));
    // Returning the empty name here keeps a room without a group from showing an empty pair of
    // parentheses.
    if (!avecTexte || nom.empty())
        return nom;
    return (blancDevant ? " (" : "(") + nom + ")";
}

std::string NomGroupeDeSallesCourant(bool avecTexte, bool blancDevant)
{
    return NomGroupeDeSalles(SalleCourante(), avecTexte, blancDevant);
}

// The room's own flag is enough. Otherwise the flag of the top group counts, for a group in any
// case and for a simple room when groupe is true. A simple room without the flag, inside an
// extracted group, thus answers false or true depending on that argument.
bool EstExtraiteSalleCourante(bool groupe)
{
    TSalle* s = SallesCourante();
    if (!s || XiNumeroCourant(s) == 0)
        return false;
    if (s->EstExtraite)
        return true;
    if (!groupe && s->NombreDOccurences <= 1)
        return false;
    const uint32_t racine = GroupeDeSallesRacine(XiNumeroCourant(s));
    return racine != 0 && SurArticle(TableSalle, racine, false, [](void* a) { return S(a).EstExtraite != 0; });
}

bool FixerEstExtraiteSalleCourante(bool extraite)
{
    TSalle* s = SallesCourante();
    if (!s || XiNumeroCourant(s) == 0)
        return false;
    const uint8_t avant = s->EstExtraite;
    s->EstExtraite = extraite ? 1 : 0;
    if (XiModifier(s))
        return true;
    // The write failed, so the buffer gets its former value back; later reads of the current room
    // would otherwise show a flag the table does not hold.
    s->EstExtraite = avant;
    return false;
}

uint32_t NombreDeSalles() { return Nombre(TableSalle); }

// Counts named rooms that are groups or stand in no group. A group with three simple rooms, one
// free room and the nameless room give 2.
uint32_t NombreDeSallesAffichables()
{
    uint32_t n = 0;
    ParcourirSalles(0, [&] {
        const TSalle& s = *SallesCourante();
        if (s.Nom[0] != 0 && (s.NombreDOccurences > 1 || GroupeDeLaSalle(XiNumeroCourant(SallesCourante())) == 0))
            ++n;
        return false;
    });
    return n;
}

uint32_t NombreDeSallesExtraites(bool groupe)
{
    uint32_t n = 0;
    ParcourirSalles(0, [&] {
        n += EstExtraiteSalleCourante(groupe) ? 1 : 0;
        return false;
    });
    return n;
}

// Serves as a walk's routine over rooms whose capacities are added up. One unlimited room makes
// the total CapaciteInfinie and answers true, since adding more would change nothing. The caller
// sets total beforehand.
bool SommerCapaciteSalleCourante(int32_t& total)
{
    const int32_t capacite = CapaciteSalleCourante();
    if (capacite == 0) {
        total = CapaciteInfinie;
        return true;
    }
    // The sum is made in 64 bits and then capped, so large capacities cannot overflow the 32-bit
    // total.
    total = int32_t(std::min<int64_t>(int64_t(total) + capacite, CapaciteInfinie));
    return false;
}

// Gives the highest number of simultaneous uses over the places of the given weeks. Other bits may
// share a summary cell with the count, hence the mask. Without the occupancy hook, or for a room
// that does not exist, the answer is 0.
uint32_t NombreMaxOccupationSalle(uint32_t salle, const TypeDomaineHebdomadaire& semaines)
{
    const auto& c = CrochetsDesSalles();
    if (!c.RemplirOccupation || !SalleExiste(salle))
        return 0;
    TOccupationSalle occupation;
    c.RemplirOccupation(salle, semaines, occupation);
    uint32_t maximum = 0;
    for (uint32_t v : occupation.Resume)
        maximum = std::max(maximum, v & MasqueCompteOccupation);
    return maximum;
}

uint32_t NombreMaxOccupationSalleCourante(const TypeDomaineHebdomadaire& semaines)
{
    return NombreMaxOccupationSalle(SalleCourante(), semaines);
}

// ---- Walks ----------------------------------------------------------------------------------------

bool ParcourirSalles(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableSalle, index, routine);
}

bool ParcourirSallesDuSite(uint32_t site, const std::function<bool()>& routine)
{
    // A room of another site yields false, which lets the walk go on to the next one without
    // calling the routine.
    return Parcourir(TableSalle, 0, [&] { return SallesCourante()->Site == site && routine(); });
}

bool ParcourirGroupesDeSalles(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableSalle, index, [&] { return SallesCourante()->NombreDOccurences > 1 && routine(); });
}

bool ParcourirSallesDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableSalle, liste, routine);
}

// Answers false even when it adds, so that it can be used directly as a walk's routine without
// ending the walk.
bool AjouterSalleCouranteALaListe(TListeCardinaux& liste)
{
    if (const uint32_t s = SalleCourante(); s != 0)
        AjouterDansListeTrieeSansDoublon(s, liste);
    return false;
}

bool AjouterSiteSalleCouranteALaListe(TListeCardinaux& liste)
{
    if (const uint32_t site = SiteSalleCourante(); site != 0)
        AjouterDansListeTrieeSansDoublon(site, liste);
    return false;
}

// ---- Edits ----------------------------------------------------------------------------------------

bool AjouterSalleCourante() { return AjouterCourant(TableSalle); }

bool CreerSalle(const std::string& nom)
{
    return Creer(TableSalle, [&](void* a) {
        // Must come before the name is set, since it clears the whole record.
        InitialiserSalle();
        PoserTexte(a, SNom, LNomSalle, nom);
    });
}

void CreerSallesParDefaut() { CreerParDefaut(TableSalle); }

bool ModifierNomSalleCourante(const std::string& nom)
{
    return ModifierCourant(TableSalle, 0x00, [&](void* a) { PoserTexte(a, SNom, LNomSalle, nom); });
}

bool ModifierInfosSalleCourante(const std::string& infos)
{
    return ModifierCourant(TableSalle, 0x0a, [&](void* a) { PoserTexte(a, SInfos, LInfos, infos); });
}

bool ModifierInfosSallesDuTableau(TListeCardinaux& liste, const std::string& infos)
{
    // The scope lives until the loop is done, so the changes of the individual rooms run inside
    // one treatment.
    TreatmentScope traitement(Code(TableSalle, 2, 0x0b));
    return ParcourirSallesDuTableau(liste, [&] { return ModifierInfosSalleCourante(infos); });
}

bool ModifierNombreDOccurencesSalleCourante(uint32_t nombre)
{
    const uint32_t salle = SalleCourante();
    if (salle == 0 || NomSalleCouranteVide())
        return false;
    uint32_t limite = 0;
    std::string texte;
    const int32_t reponse = VerifierNombreDOccurencesSalle(salle, nombre, limite, texte);
    // Answers 0, 1, 3, 4 and 5 allow the change; the others are refusals. The limit and text that
    // explain a refusal are dropped here: a caller that wants to show them calls
    // VerifierNombreDOccurencesSalle itself.
    if (reponse != 0 && reponse != 1 && reponse != 3 && reponse != 4 && reponse != 5)
        return false;
    if (!ModifierCourant(TableSalle, 0x02, [&](void* a) { S(a).NombreDOccurences = nombre; }))
        return false;
    const auto& c = CrochetsDesSalles();
    // Priorities follow the change of nature, once the record is written: 5 is a group turned
    // simple, as from 3 to 1 occurrences, and 1 is a simple room turned group. The guards bring
    // the table back to this room after the hook.
    if (reponse == 5 && c.SupprimerPriorites) {
        XiPositionGuard garde(SallesCourante());
        c.SupprimerPriorites(salle);
    } else if (reponse == 1 && c.MettreAJourPriorites) {
        XiPositionGuard garde(SallesCourante());
        c.MettreAJourPriorites(salle);
    }
    return true;
}

bool ModifierNombreDOccurencesSallesDuTableau(TListeCardinaux& liste, uint32_t nombre)
{
    TreatmentScope traitement(Code(TableSalle, 2, 0x03));
    return ParcourirSallesDuTableau(liste, [&] { return ModifierNombreDOccurencesSalleCourante(nombre); });
}

bool ModifierCapaciteSalleCourante(int32_t capacite)
{
    const uint32_t salle = SalleCourante();
    if (salle == 0 || NomSalleCouranteVide())
        return false;
    int32_t limite = 0;
    // Code 1 is the acceptance, not 0: 0 means that the room does not exist, 2 and 3 that the
    // value conflicts with a group or a member.
    if (VerifierCapaciteSalle(salle, capacite, limite) != 1)
        return false;
    return ModifierCourant(TableSalle, 0x04, [&](void* a) { S(a).Capacite = capacite; });
}

bool ModifierCapaciteSallesDuTableau(TListeCardinaux& liste, int32_t capacite)
{
    TreatmentScope traitement(Code(TableSalle, 2, 0x05));
    return ParcourirSallesDuTableau(liste, [&] { return ModifierCapaciteSalleCourante(capacite); });
}

bool ModifierSiteSalleCourante(uint32_t site)
{
    const uint32_t salle = SalleCourante();
    if (salle == 0 || !SiteExiste(site))
        return false;
    if (!ModifierCourant(TableSalle, 0x06, [&](void* a) { S(a).Site = site; }, true))
        return false;
    // The members of a group follow it to the new site. Their numbers are collected first, because
    // changing a member moves the current record on which the walk relies. The walk takes direct
    // members; a subgroup passes the site on to its own through the recursion.
    if (SallesCourante()->NombreDOccurences > 1) {
        XiPositionGuard garde(SallesCourante());
        std::vector<uint32_t> membres;
        ParcourirMembresDuGroupe(salle, [&] {
            membres.push_back(SalleCourante());
            return false;
        }, MembresSimples | MembresGroupes);
        for (uint32_t m : membres)
            ModifierSiteSalle(m, site);
    }
    return true;
}

bool ModifierSiteSalle(uint32_t salle, uint32_t site)
{
    TSalle* s = SallesCourante();
    if (!s || salle == 0)
        return false;
    // Restores the caller's current room on return, whether or not the change succeeds.
    XiPositionGuard garde(s);
    return XiLireArticle(s, salle) && ModifierSiteSalleCourante(site);
}

bool ModifierSalleGEPSalleCourante(uint32_t salleGEP)
{
    if (salleGEP != 0 && !SalleGEPExiste(salleGEP))
        return false;
    return ModifierCourant(TableSalle, 0x08, [&](void* a) { S(a).SalleGEP = salleGEP; }, true);
}

bool SupprimerSalleCourante(bool forcer)
{
    TSalle* s = SallesCourante();
    if (!s)
        return false;
    const uint32_t salle = XiNumeroCourant(s);
    // Reading the record again makes sure the room still exists and that the name test looks at
    // its stored content. The nameless room goes only when forced.
    if (salle == 0 || !XiLireArticle(s, salle) || (SansNomSalles(s) && !forcer))
        return false;
    // The room leaves its groups first, as a step of the deletion that the room groups register.
    return RunDataChange(Code(TableSalle, 3),
                         [&] { return XiLireArticle(s, salle) && SupprimerCourant(TableSalle, forcer); });
}

bool SupprimerSallesDuTableau(TListeCardinaux& liste)
{
    TreatmentScope traitement(Code(TableSalle, 3, 0x01));
    return ParcourirSallesDuTableau(liste, [] { return SupprimerSalleCourante(false); });
}

uint32_t DependancesSalleCourante(uint32_t demandees)
{
    // The group dependency is withheld from the generic search and worked out below, since groups
    // are known here through hooks alone.
    uint32_t resultat = UtilisationsCourant(TableSalle, demandees & ~DependanceSalle::Groupe);
    const uint32_t salle = SalleCourante();
    if ((demandees & DependanceSalle::Groupe) && salle != 0) {
        const bool groupe = NombreDOccurencesSalleCourante() > 1;
        // For a group the question is whether it has members, for a simple room whether it belongs
        // to a group. An empty group standing in another therefore does not set the bit.
        if (groupe ? SommeOccurrencesDuGroupe(salle) > 0 : GroupeDeLaSalle(salle) != 0)
            resultat |= DependanceSalle::Groupe;
    }
    DernieresDependances = resultat;
    return resultat;
}

uint32_t DernieresDependancesSalle() { return DernieresDependances; }

// ---- Checks of proposed values ----------------------------------------------------------------------

int32_t VerifierNombreDOccurencesSalle(uint32_t salle, uint32_t n, uint32_t& limite, std::string& texte)
{
    if (n == 0) {
        limite = 1;
        return 11;
    }
    if (n > NombreMaxOccurencesSalle) {
        limite = NombreMaxOccurencesSalle;
        return 10;
    }
    if (!SalleExiste(salle))
        return 6;
    const uint32_t c = NombreDOccurencesSalle(salle);
    // m is what the members already take, and pere the group above, 0 if none.
    const uint32_t m = SommeOccurrencesDuGroupe(salle);
    const uint32_t pere = GroupeDeLaSalle(salle);
    if (c <= 1) {
        if (n == 1)
            return 0;
        // A simple room inside a group cannot itself become a group.
        if (pere != 0)
            return 2;
        if (n < m) {
            limite = m;
            return 8;
        }
        return 1;
    }
    const uint32_t u = NombreMaxOccupationSalle(salle, TypeDomaineHebdomadaire::Toutes());
    // Turning a group back into a simple room needs an empty group that is used at most once at a
    // time. Members are tested first, so a group with both problems answers 9, not 12.
    if (n == 1) {
        if (m != 0) {
            limite = m;
            return 9;
        }
        limite = u;
        return u > 1 ? 12 : 5;
    }
    // With 5 occurrences, an occupancy of 3 and members totalling 4, a proposed 2 answers 7 with
    // limit 3, a proposed 3 answers 8 with limit 4, and 4 passes.
    if (n < u) {
        limite = u;
        return 7;
    }
    if (n < m) {
        limite = m;
        return 8;
    }
    // A smaller group takes less room in its parent, so the parent needs no test.
    if (n < c)
        return 4;
    if (pere == 0)
        return 0;
    const int64_t cg = NombreDOccurencesSalle(pere);
    const int64_t mg = SommeOccurrencesDuGroupe(pere);
    // The parent must hold its other members plus the new number. With a parent of 10, members
    // totalling 8 and this group at 3, a proposed 6 needs 6 + 8 - 3 = 11: the answer is 13, limite
    // is 10 + 3 - 8 = 5 and texte is "10-5". The 64-bit signed values keep the subtractions from
    // wrapping below 0.
    if (cg < int64_t(n) + mg - int64_t(c)) {
        limite = uint32_t(std::max<int64_t>(cg + int64_t(c) - mg, 0));
        texte = Format("%d-%d", {int(cg), int(mg - int64_t(c))});
        return 13;
    }
    return 3;
}

// Keeps the rule that a room holds at least as much as the groups above it, 0 meaning no limit.
// Answers 1 when accepted, 2 when below a group, 3 when above a member and 0 when the room does
// not exist. capaciteLimite is set for 2 and 3 only.
int32_t VerifierCapaciteSalle(uint32_t salle, int32_t capacite, int32_t& capaciteLimite,
                              std::map<uint32_t, int32_t>* carte)
{
    if (!SalleExiste(salle))
        return 0;
    // An accepted value goes into the map, so the next room tested with the same map is compared
    // with it and not with the stored capacity. A refused value leaves the map unchanged.
    auto accepter = [&] {
        if (carte)
            (*carte)[salle] = capacite;
        return 1;
    };
    if (capacite == 0)
        return accepter();
    std::vector<uint32_t> groupes;
    GroupesAuDessusDeSalle(groupes, salle);
    for (uint32_t g : groupes) {
        const int32_t cg = CapaciteSalle(g, carte);
        // A group of capacity 30 refuses 25 for a room in it and returns 30 as the limit. A group
        // without a capacity sets no bound.
        if (cg != 0 && capacite < cg) {
            capaciteLimite = cg;
            return 2;
        }
    }
    if (NombreDOccurencesSalle(salle) > 1) {
        // Looks for the smallest capacity below the proposed one, through the subgroups as well.
        // With members of 20, 35 and 0, a proposed 40 answers 3 with limit 20, while 20 is
        // accepted; the unlimited member is ignored.
        int32_t plusPetite = 0;
        ParcourirMembresDuGroupe(salle, [&] {
            const int32_t cm = CapaciteSalleCourante(carte);
            if (cm != 0 && cm < capacite && (plusPetite == 0 || cm < plusPetite))
                plusPetite = cm;
            return false;
        }, MembresSimples | MembresGroupes | MembresDesSousGroupes);
        if (plusPetite != 0) {
            capaciteLimite = plusPetite;
            return 3;
        }
    }
    return accepter();
}

// ---- Check ----------------------------------------------------------------------------------------

bool VerifierTableSalles(bool reparer, bool signaler)
{
    TSalle* s = SallesCourante();
    if (!s)
        return true;
    if (!VerifierFixes(TableSalle, reparer, signaler))
        return false;
    bool resultat = true;
    XiPositionGuard garde(s);
    // The numbers are copied before the loop because a repair may delete rooms; a number that can
    // no longer be read is skipped.
    for (uint32_t n : NumerosDansIndex(TableSalle, 0)) {
        if (!XiLireArticle(s, n))
            continue;
        auto tracer = [] { return TracerCourant(TableSalle, ChampNom); };
        // Forced, so that even the nameless room can be removed when its correction fails.
        auto supprimer = [] { SupprimerSalleCourante(true); };
        auto ecrire = [s] {
            if (XiModifier(s))
                MarkCurrentBaseModified();
        };
        const std::string impossible = TableSalle.correctionImpossible;
        if (!SiteExiste(s->Site)) {
            resultat = false;
            // When the repair does not succeed, the GEP room is not looked at: the deletion handed
            // over here may have removed the record.
            if (!VerifierAvecReparation(
                    reparer, signaler, "NumeroSite incorrect pour la salle ", impossible,
                    [s] { return SiteExiste(s->Site); },
                    [&] {
                        s->Site = SiteParDefaut();
                        ecrire();
                    },
                    tracer, supprimer))
                continue;
        }
        if (s->SalleGEP != 0 && !SalleGEPExiste(s->SalleGEP)) {
            // The site can fall back on the default one, but a missing GEP room has no substitute
            // and is cleared to 0, which the check accepts.
            resultat = false;
            VerifierAvecReparation(
                reparer, signaler, "NumeroSalleGEP incorrect pour la salle ", impossible,
                [s] { return s->SalleGEP == 0 || SalleGEPExiste(s->SalleGEP); },
                [&] {
                    s->SalleGEP = 0;
                    ecrire();
                },
                tracer, supprimer);
        }
    }
    return resultat;
}

// Gives rooms of the old format valid references: a site without translation becomes the default
// site and a GEP room without one becomes 0. The translations must be filled before this step
// runs, or the rooms would lose their links.
void RetablirReferencesSalles()
{
    TSalle* s = SallesCourante();
    if (!s)
        return;
    const uint32_t contexteGEP = ContexteTable(NomTableSallesGEP);
    // The walk goes by index 0 and not by the index on SalleGEP, whose key is rewritten here.
    ParcourirSalles(0, [&] {
        uint32_t site = s->Site;
        if (site == 0 || !AppliquerTranslation(site, ContexteTranslationSites()))
            site = SiteParDefaut();
        uint32_t gep = s->SalleGEP;
        if (gep == 0 || !AppliquerTranslation(gep, contexteGEP))
            gep = 0;
        s->Site = site;
        s->SalleGEP = gep;
        XiModifier(s);
        return false;
    });
}

// ---- Dumps ----------------------------------------------------------------------------------------

std::string TracerSalleCourante(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                bool idents)
{
    // The indentation comes third in this function but last in TracerCourant; keep the order in
    // mind when adding an argument, as integers and booleans convert silently.
    return TracerCourant(TableSalle, champs, suffixe, recursif, idents, indentation);
}

std::string TracerSalle(uint32_t salle, uint64_t champs, const std::string& suffixe, int32_t indentation,
                        bool recursif, bool idents)
{
    return Tracer(TableSalle, salle, champs, suffixe, recursif, idents, indentation);
}
