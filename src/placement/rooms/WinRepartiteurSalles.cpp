/*
 * Gives real rooms to courses that ask for a room group, week by week, through a search that may
 * move earlier placements. TRepartiteurSalles sorts the relations into those to distribute and
 * fixed ones, lists candidate rooms, then calls Resoudre on the weeks still unserved until a round
 * serves none. TSolutionRepartition needs Preparer before Resoudre; it keeps a substitute per
 * relation and week: 0 for the relation's own resource, the group for no room yet, else a room.
 * TLots joins touching courses of one priority resource, to try them in one room. Reading an
 * article moves a shared current record, hence the position guards.
 */
#include "placement/rooms/WinRepartiteurSalles.h"

#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <map>

namespace {

constexpr uint8_t GenreSalleRepartie = 4;
// Returned by Substitut when the weeks asked do not share one value. It is compared like a room
// number, so it must differ from every real one.
constexpr uint32_t Plusieurs = 0xFFFFFFFFu;

// Week w is bit w, so week 1 has the value 2. The cast comes before the shift so that weeks past
// 31 are shifted in the width of the mask.
inline TMasqueSemaines Bit(int32_t semaine) { return TMasqueSemaines(1) << semaine; }
inline int32_t NombreSemainesReparties(TMasqueSemaines m) { return std::popcount(m & MasqueAnnee); }

// Calls f with each week set, in rising order, dropping the lowest bit each turn. The mask is
// taken by value, so f may change the caller's own mask without changing which weeks are visited.
template <typename F>
inline void PourChaqueSemaineRepartie(TMasqueSemaines m, F f)
{
    m &= MasqueAnnee;
    while (m) {
        const int32_t w = std::countr_zero(m);
        f(w);
        m &= m - 1;
    }
}

bool ContientRepartiteurSalles(const std::vector<uint32_t>& liste, uint32_t valeur)
{
    return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

TRelationCoursRessource* TableRelations() { return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); }

} // namespace

// Byte i of the domain supplies bits 8i to 8i + 7: bit 2 of byte 1 becomes week 10. Bits outside
// the year are dropped at the end, so two masks can be compared or counted directly.
TMasqueSemaines MasqueDeSemaines(const TypeDomaineHebdomadaire& semaines)
{
    TMasqueSemaines m = 0;
    for (int32_t i = 0; i < 7; ++i)
        m |= TMasqueSemaines(semaines.Octets[i]) << (8 * i);
    return m & MasqueAnnee;
}

// Inverse of MasqueDeSemaines. The mask is cut to the year first, so a complement such as ~m can
// be passed without setting stray bits in the domain.
TypeDomaineHebdomadaire SemainesDuMasque(TMasqueSemaines masque)
{
    TypeDomaineHebdomadaire s{};
    masque &= MasqueAnnee;
    for (int32_t i = 0; i < 7; ++i)
        s.Octets[i] = uint8_t(masque >> (8 * i));
    return s;
}

// Maps each week of the year to the first week of its class; a week outside the year keeps 0. With
// one period over weeks 1 to 4, Q1 holding 1 and 3 and Q2 holding 2 and 4, the weeks map to 1, 2,
// 1, 2.
std::array<int32_t, 53> SemainesRepresentantes()
{
    // The runs of periods as the reference weeks are built: the weeks of the year that share every
    // period holding the first of them.
    std::array<int32_t, 53> representante{};
    const TypeInfosBase& infos = InfosBase();
    TMasqueSemaines reste = MasqueDeSemaines(infos.SemainesAnnee);
    std::vector<TMasqueSemaines> periodes;
    if (TPeriode* p = HandlePeriodes())
        for (uint32_t n : cadre::NumerosDansIndex(p, IndexPeriodeDomaineLibelle))
            periodes.push_back(MasqueDeSemaines(DomaineSemainesPeriode(n)));
    const TMasqueSemaines a = MasqueDeSemaines(infos.SemainesQ1), b = MasqueDeSemaines(infos.SemainesQ2);
    while (reste) {
        // The lowest week left leads the class. It belongs to every period that is intersected
        // into g, so g always contains it and the loop shrinks reste at each turn.
        const int32_t w = std::countr_zero(reste);
        TMasqueSemaines g = reste;
        for (TMasqueSemaines d : periodes)
            if (d & Bit(w))
                g &= d;
        // A class is split again into its Q1 weeks, its Q2 weeks and the rest, since a room found
        // for one kind of week says nothing about the other.
        for (TMasqueSemaines genre : {a, b, ~(a | b)})
            if (const TMasqueSemaines m = g & genre) {
                const int32_t premiere = std::countr_zero(m);
                PourChaqueSemaineRepartie(m, [&](int32_t s) { representante[size_t(s)] = premiere; });
            }
        reste &= ~g;
    }
    return representante;
}

// ---- Batches --------------------------------------------------------------------------------------------

void TLots::Ajouter(uint32_t relation, uint32_t ressource, const Occupation& occupation, uint32_t placesParJour,
                    bool creer)
{
    // A setting of 0 places per day would divide by zero below.
    const uint32_t ppj = std::max<uint32_t>(placesParJour, 1);
    TypeLot lot;
    lot.Relations = {relation};
    lot.Ressource = ressource;
    // Place counts from the start of the week: with 10 places per day, place 23 becomes day 2,
    // start 3. Fin is exclusive.
    lot.Jour = occupation.Place / ppj;
    lot.Debut = occupation.Place % ppj;
    lot.Fin = lot.Debut + occupation.Duree;
    lot.Semaines = occupation.Semaines;
    int32_t vide = -1;
    int32_t union_ = -1; // the slot that holds the batch grown so far
    for (size_t i = 0; i < Lots.size(); ++i) {
        TypeLot& l = Lots[i];
        // Resource 0 marks a free slot. A relation without a priority resource never merges, so
        // for it the first free slot ends the search; otherwise the scan must go on, as a batch to
        // join may come later.
        if (l.Ressource == 0) {
            vide = int32_t(i);
            if (ressource == SansRessource)
                break;
            continue;
        }
        // Only a real gap keeps batches apart: the comparisons are strict, so courses that merely
        // touch are joined. Weeks are not compared, they are only united in the batch.
        if (ressource == SansRessource || l.Ressource != ressource || l.Jour != lot.Jour || lot.Fin < l.Debut ||
            l.Fin < lot.Debut)
            continue;
        // This batch absorbs the one grown so far; a batch it bridged before is emptied.
        for (uint32_t r : lot.Relations)
            if (!ContientRepartiteurSalles(l.Relations, r))
                l.Relations.push_back(r);
        l.Semaines |= lot.Semaines;
        l.Debut = std::min(l.Debut, lot.Debut);
        l.Fin = std::max(l.Fin, lot.Fin);
        // One course can bridge two batches: with 0-2 and 4-6 present, adding 2-4 first gives 0-4,
        // then the second batch takes it over as 0-6 and the slot of the first is cleared. Without
        // this the relations would stand in two batches.
        if (union_ >= 0)
            Lots[size_t(union_)] = TypeLot{};
        union_ = int32_t(i);
        // The grown batch becomes the one compared with the slots that follow, with its wider
        // bounds and all its relations.
        lot = l;
    }
    // With creer false a relation may enlarge an existing batch but never open one; if it touched
    // none it is left out of the batches.
    if (union_ >= 0 || !creer)
        return;
    // No free slot was met, so ten are appended and the first is used; Compacter later removes
    // those that stay empty.
    if (vide < 0) {
        vide = int32_t(Lots.size());
        Lots.resize(Lots.size() + 10);
    }
    Lots[size_t(vide)] = std::move(lot);
}

// Moves the batches and so invalidates indexes and pointers into Lots; Resoudre calls it at the
// start of a pass, before it takes any.
void TLots::Compacter()
{
    Lots.erase(std::remove_if(Lots.begin(), Lots.end(), [](const TypeLot& l) { return l.Ressource == 0; }),
               Lots.end());
}

// The weeks tested are those of the whole batch, so a relation returned may itself have no course
// in semaines; the caller has to cut the weeks by the relation's own.
void TLots::RelationsDuJour(uint32_t jour, TMasqueSemaines semaines, std::vector<uint32_t>& relations) const
{
    relations.clear();
    for (const TypeLot& l : Lots)
        if (l.Ressource != 0 && l.Jour == jour && (l.Semaines & semaines))
            relations.insert(relations.end(), l.Relations.begin(), l.Relations.end());
}

// ---- Distributor --------------------------------------------------------------------------------------------

TRepartiteurSalles::EInterruption::EInterruption() : Exception("Interruption par l'utilisateur") {}

void TRepartiteurSalles::FixerPriorite(uint8_t genre, const std::vector<uint32_t>& liste)
{
    GenrePriorite = genre;
    Priorites = liste;
}

// Judges the current record of the course table, which the caller must have read just before,
// against the weeks in Semaines. Parent courses are refused; their child sessions are judged as
// courses of their own.
bool TRepartiteurSalles::CoursCourantARepartir() const
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    return c->Etat >= EtatCours::Impose && c->Etat <= EtatCours::Pose && c->Parente != ParenteCours::Pere &&
           !(c->DomaineCours & Semaines).EstVide() && c->StatutCours == StatutCours::Enseignement;
}

// Without the extracted-only option every course passes. With it, a child session also passes when
// its parent is extracted; reading the parent moves the current record, so that read is done under
// a guard.
bool TRepartiteurSalles::CoursCourantRetenu() const
{
    TCours* c = TableCoursCourante();
    if (!(Options & OptionsRepartition::CoursExtraitsSeulement))
        return true;
    if (!c)
        return false;
    if (c->EstExtrait)
        return true;
    if (c->Parente != ParenteCours::Fils || c->CoursPere == 0)
        return false;
    XiPositionGuard garde(c);
    return XiLireArticle(c, c->CoursPere) && c->EstExtrait;
}

// Sorts the relations of the group and of the rooms below it: those to distribute go to aRepartir,
// the others to fixes when the caller wants them. Courses that CoursCourantARepartir refuses enter
// neither list, so they do not count in the occupation.
void TRepartiteurSalles::ClasserRelations(uint32_t groupe, std::vector<uint32_t>& aRepartir,
                                          std::vector<uint32_t>* fixes)
{
    TCours* c = TableCoursCourante();
    TRelationCoursRessource* h = TableRelations();
    if (!c || !h || groupe == 0)
        return;
    std::vector<uint32_t> salles{groupe};
    ParcourirMembresGroupe(groupe, [&] {
        salles.push_back(SalleCourante());
        return false;
    }, MembresSimples | MembresGroupes | MembresDesSousGroupes);
    // A room can be reached through several subgroups. Without the duplicates removed, its
    // relations would be listed, and then counted, more than once.
    std::sort(salles.begin(), salles.end());
    salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(h);
    for (uint32_t s : salles) {
        // A room counts as multiple when it has several occurrences or when its direct group is
        // not this one, as for a room inside a subgroup.
        const bool multiple = s != groupe && (NombreDOccurencesSalle(s) > 1 || GroupeDeSallesDeSalle(s) != groupe);
        for (uint32_t relation : RelationsDeRessource(GenreSalleRepartie, s)) {
            if (!XiLireArticle(h, relation) || !XiLireArticle(c, h->Cours) || !CoursCourantARepartir())
                continue;
            // A relation on the group itself depends on the course being retained; one already on
            // a room is taken back only under the option for that kind of room. The extracted-only
            // switch thus does not touch courses that already hold a room.
            const bool repartir = s == groupe ? CoursCourantRetenu()
                                              : multiple ? (Options & OptionsRepartition::RedistribuerSallesMultiples)
                                                         : (Options & OptionsRepartition::RedistribuerSallesSimples);
            if (repartir)
                aRepartir.push_back(relation);
            else if (fixes)
                fixes->push_back(relation);
        }
    }
    if (fixes)
        std::sort(fixes->begin(), fixes->end());
}

// Lists the candidate rooms in the group's priority order, an order that later breaks ties in
// MeilleureSalle. A member with several occurrences is either kept as one candidate or replaced,
// in place, by its own members through recursion.
void TRepartiteurSalles::ListerSallesDuGroupe(uint32_t groupe, std::vector<uint32_t>& salles)
{
    // Members are gathered before they are examined, because the examination below reads other
    // records and calls this method again.
    std::vector<uint32_t> membres;
    ParcourirRelationsDuGroupeParPriorite(groupe, [&] {
        if (const auto* r = cadre::Article<TRelationSalles>(TableRelationSalles))
            membres.push_back(r->Salle);
        return false;
    });
    for (uint32_t s : membres) {
        const uint32_t n = NombreDOccurencesSalle(s);
        bool eclater = false;
        if (n > 1 && s != groupe) {
            // The verdict is kept in SallesEclatees or SallesEntieres, so a room met again gets
            // the same answer without a second count.
            if (ContientRepartiteurSalles(SallesEclatees, s))
                eclater = true;
            else if (!ContientRepartiteurSalles(SallesEntieres, s)) {
                const uint32_t somme = SommeOccurrencesMembres(s, MembresSimples | MembresGroupes);
                // Splitting needs members that cover the whole count: a room of 3 occurrences with
                // members of 1 and 2 can be split, with members adding up to 2 it stays whole.
                eclater = somme >= n;
                if (eclater) {
                    // Kept whole as soon as one course to distribute names it directly.
                    TCours* c = TableCoursCourante();
                    TRelationCoursRessource* h = TableRelations();
                    if (c && h) {
                        XiPositionGuard gardeCours(c);
                        XiPositionGuard gardeRelations(h);
                        for (uint32_t relation : RelationsDeRessource(GenreSalleRepartie, s))
                            if (XiLireArticle(h, relation) && XiLireArticle(c, h->Cours) && CoursCourantARepartir()) {
                                eclater = false;
                                break;
                            }
                    }
                }
                (eclater ? SallesEclatees : SallesEntieres).push_back(s);
            }
        }
        if (eclater)
            ListerSallesDuGroupe(s, salles);
        else
            salles.push_back(s);
    }
}

// Returns null in two cases told apart by semainesTrouvees: all the weeks asked when there was
// nothing to distribute, none when the user interrupted. Otherwise the found weeks are added to
// what semainesTrouvees already holds.
std::unique_ptr<TSolutionRepartition> TRepartiteurSalles::Repartir(uint32_t groupe,
                                                                   const TypeDomaineHebdomadaire& semaines,
                                                                   uint8_t options,
                                                                   TypeDomaineHebdomadaire& semainesTrouvees,
                                                                   IPatience* patience)
{
    Options = options;
    Semaines = semaines;
    std::vector<uint32_t> aRepartir;
    std::vector<uint32_t> fixes;
    ClasserRelations(groupe, aRepartir, &fixes);
    if (aRepartir.empty()) {
        semainesTrouvees = semaines;
        return nullptr;
    }
    std::vector<uint32_t> salles;
    ListerSallesDuGroupe(groupe, salles);
    // The search works only on the evaluation weeks; the rest of the weeks asked are filled from
    // them by EtendreAuxSemainesRepresentees.
    TypeDomaineHebdomadaire w = semaines & SemainesEvaluation();
    auto solution = std::make_unique<TSolutionRepartition>(groupe, aRepartir, fixes, salles, w, patience);
    try {
        // Must come before Resoudre: it sets the order of the relations and builds the batches
        // that every round reads.
        solution->Preparer(GenrePriorite, Priorites, w);
        TypeDomaineHebdomadaire r{};
        // Each round serves the weeks it can and gives up the others, which the next round tries
        // afresh. A round returns a subset of w, so w shrinks at each successful one and the loop
        // ends.
        do {
            r = solution->Resoudre(w, options & OptionsRepartition::SansJumelage);
            semainesTrouvees = semainesTrouvees | r;
            w = w - r;
        } while (!r.EstVide() && !w.EstVide());
    } catch (const EInterruption&) {
        // An interrupted search leaves relations half placed, so the solution is dropped; only its
        // statistics are kept.
        semainesTrouvees = {};
        Statistiques = solution->Statistiques;
        return nullptr;
    }
    Statistiques = solution->Statistiques;
    // The search ran on the reference weeks: each found room holds for the weeks its week stands for.
    solution->EtendreAuxSemainesRepresentees(semaines);
    return solution;
}

// ---- Solution: creation, preparation, occupation ----------------------------------------------------------

TSolutionRepartition::TSolutionRepartition(uint32_t groupe, const std::vector<uint32_t>& relationsARepartir,
                                           const std::vector<uint32_t>& relationsFixes,
                                           const std::vector<uint32_t>& salles,
                                           const TypeDomaineHebdomadaire& semaines, IPatience* patience)
    : TSubstitutionRessources(TypeDomaineHebdomadaire::Toutes()), FARepartir(relationsARepartir),
      FFixes(relationsFixes), FSalles(salles), FGroupe(groupe), FPatience(patience)
{
    const TypeInfosBase& infos = InfosBase();
    FPlacesParJour = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    FPlacesParHeure = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
    const TMasqueSemaines w = MasqueDeSemaines(semaines);
    TCours* c = TableCoursCourante();
    TRelationCoursRessource* h = TableRelations();
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(h);
    auto lire = [&](uint32_t relation, bool aRepartir) {
        InfoRelation r;
        r.Relation = relation;
        r.ARepartir = aRepartir;
        // Place starts one past the last place of the week. A relation whose course cannot be read
        // keeps it and so touches no entry of the occupation table.
        r.Place = infos.NombrePlacesParSemaine > 0 ? uint32_t(infos.NombrePlacesParSemaine) : 0;
        if (h && XiLireArticle(h, relation)) {
            r.Cours = h->Cours;
            r.Ressource = h->Ressource;
            // Semaines holds the weeks in which the search handles the relation: its own, cut by
            // those of the round and of the course.
            TMasqueSemaines m = MasqueDeSemaines(h->DomaineRelation) & w;
            if (c && XiLireArticle(c, r.Cours)) {
                m &= MasqueDeSemaines(c->DomaineCours);
                r.Duree = c->Duree;
                r.Periode = c->Periode;
                r.Calendrier = c->Calendrier;
                r.Place = PlaceCoursCourant();
            } else {
                m = 0;
            }
            r.Semaines = m;
            // Same weeks without the cut to the evaluated ones; the final extension needs them to
            // know where a found room may be copied.
            r.SemainesCompletes = c && XiNumeroCourant(c) == r.Cours
                                      ? MasqueDeSemaines(h->DomaineRelation) & MasqueDeSemaines(c->DomaineCours)
                                      : 0;
        }
        // The index is stored rather than a pointer, as FInfos may move while it grows. Pointers
        // handed out by Info hold only as long as nothing is appended to FInfos.
        FIndexRelation[relation] = uint32_t(FInfos.size());
        FInfos.push_back(r);
    };
    FInfos.reserve(relationsARepartir.size() + relationsFixes.size());
    for (uint32_t relation : relationsARepartir)
        lire(relation, true);
    for (uint32_t relation : relationsFixes)
        lire(relation, false);
    // A relation to distribute starts without a room.
    for (InfoRelation& r : FInfos)
        if (r.ARepartir && r.Ressource != FGroupe)
            RemplirSubstitution(r, r.Semaines, FGroupe);
    // Week j reads entry j - 1 of the table. A week without a valid twin becomes its own, which
    // makes the twin test in EvaluerSalles have no effect for it.
    const auto& jumelles = CorrespondanceSemaines();
    for (int32_t j = 1; j <= 52; ++j) {
        const uint32_t t = jumelles[size_t(j - 1)];
        FJumelles[size_t(j)] = t >= 1 && t <= 52 ? int32_t(t) : j;
    }
}

TSolutionRepartition::~TSolutionRepartition() = default;

// Copies the room of a representative week to the weeks it stands for: if week 7 is represented by
// week 3 and the relation has room 12 in week 3, week 7 receives 12. The counters are not updated,
// so this comes after the last round.
void TSolutionRepartition::EtendreAuxSemainesRepresentees(const TypeDomaineHebdomadaire& semaines)
{
    const std::array<int32_t, 53> representante = SemainesRepresentantes();
    const TMasqueSemaines demandees = MasqueDeSemaines(semaines);
    for (uint32_t relation : FARepartir) {
        InfoRelation* r = Info(relation);
        if (!r)
            continue;
        std::map<uint32_t, TMasqueSemaines> parSalle;
        PourChaqueSemaineRepartie(r->SemainesCompletes & demandees & ~r->Semaines, [&](int32_t w) {
            const int32_t v = representante[size_t(w)];
            // A representative in which the relation has no course gives nothing to copy. Value 0
            // means a week outside the year.
            if (v >= 1 && v != w && (r->Semaines & Bit(v)))
                parSalle[r->Substituts[size_t(v)]] |= Bit(w);
        });
        // Weeks are grouped by room so that each room is written once with its whole set of weeks.
        // A representative still without a room passes the group on.
        for (const auto& [salle, m] : parSalle)
            if (salle != 0) {
                RemplirSubstitution(*r, m, salle);
                r->Semaines |= m;
            }
    }
}

// Null for a relation unknown to the solution. Those in FARepartir and FFixes were indexed by the
// constructor, so their lookups succeed.
TSolutionRepartition::InfoRelation* TSolutionRepartition::Info(uint32_t relation)
{
    auto i = FIndexRelation.find(relation);
    return i == FIndexRelation.end() ? nullptr : &FInfos[i->second];
}

const TSolutionRepartition::InfoRelation* TSolutionRepartition::Info(uint32_t relation) const
{
    auto i = FIndexRelation.find(relation);
    return i == FIndexRelation.end() ? nullptr : &FInfos[i->second];
}

uint32_t TSolutionRepartition::RessourcePrioritaire(uint32_t relation) const
{
    const InfoRelation* r = Info(relation);
    return r ? r->Prioritaire : TLots::SansRessource;
}

// The answer may be the group itself, which means that no room was found for that week; 0 means an
// unknown relation, a week outside 1 to 52 or a relation without a resource.
uint32_t TSolutionRepartition::SalleDeRelation(uint32_t relation, int32_t semaine) const
{
    const InfoRelation* r = Info(relation);
    if (!r || semaine < 1 || semaine > 52)
        return 0;
    const uint32_t s = r->Substituts[size_t(semaine)];
    return s ? s : r->Ressource;
}

// Gives the raw substitute when it is the same over all the weeks, else Plusieurs. It returns 0
// for an empty set as well as for a relation still on its own resource, so callers have to tell
// these apart.
uint32_t TSolutionRepartition::Substitut(const InfoRelation& r, TMasqueSemaines semaines) const
{
    bool premiere = true;
    uint32_t valeur = 0;
    bool plusieurs = false;
    PourChaqueSemaineRepartie(semaines, [&](int32_t w) {
        const uint32_t v = r.Substituts[size_t(w)];
        if (premiere) {
            valeur = v;
            premiere = false;
        } else if (v != valeur) {
            plusieurs = true;
        }
    });
    return plusieurs ? Plusieurs : valeur;
}

// Unlike Substitut, this falls back on the relation's own resource, so a relation that names the
// group directly counts as without a room even with substitute 0.
TMasqueSemaines TSolutionRepartition::SemainesSansSalle(const InfoRelation& r, TMasqueSemaines semaines) const
{
    TMasqueSemaines m = 0;
    PourChaqueSemaineRepartie(semaines, [&](int32_t w) {
        const uint32_t s = r.Substituts[size_t(w)];
        if ((s ? s : r.Ressource) == FGroupe)
            m |= Bit(w);
    });
    return m;
}

// The substitute is written twice, in the array the search reads and through AffecterSubstitut,
// and the two must agree. The occupation is left alone: a caller in the search has to adjust it
// before and after.
void TSolutionRepartition::RemplirSubstitution(InfoRelation& r, TMasqueSemaines semaines, uint32_t salle)
{
    semaines &= MasqueAnnee;
    if (!semaines)
        return;
    PourChaqueSemaineRepartie(semaines, [&](int32_t w) { r.Substituts[size_t(w)] = salle; });
    AffecterSubstitut(r.Relation, SemainesDuMasque(semaines), salle);
}

// The count is read once per room and cached, since the innermost loops of the search ask for it.
uint32_t TSolutionRepartition::Occurrences(uint32_t salle)
{
    auto i = FOccurrences.find(salle);
    if (i != FOccurrences.end())
        return i->second;
    const uint32_t n = NombreDOccurencesSalle(salle);
    FOccurrences.emplace(salle, n);
    return n;
}

// The groups between the room and FGroupe, which is left out. The chain stops on a group already
// seen or on the room itself, so a circular membership cannot loop forever.
const std::vector<uint32_t>& TSolutionRepartition::GroupesAuDessus(uint32_t salle)
{
    auto i = FGroupesAuDessus.find(salle);
    if (i != FGroupesAuDessus.end())
        return i->second;
    std::vector<uint32_t> groupes;
    for (uint32_t g = GroupeDeSallesDeSalle(salle); g != 0 && g != FGroupe && !ContientRepartiteurSalles(groupes, g) && g != salle;
         g = GroupeDeSallesDeSalle(g))
        groupes.push_back(g);
    return FGroupesAuDessus.emplace(salle, std::move(groupes)).first->second;
}

// Finds the entry of the room at this place or appends an empty one. The reference is good only
// until the next append at the same place.
TSolutionRepartition::CompteursSalle& TSolutionRepartition::Compteurs(uint32_t place, uint32_t salle)
{
    std::vector<CompteursSalle>& entrees = FOccupations[place];
    for (CompteursSalle& e : entrees)
        if (e.Salle == salle)
            return e;
    entrees.emplace_back();
    entrees.back().Salle = salle;
    return entrees.back();
}

// Starts a round from scratch: past ejections are forgotten and the counters rebuilt from the
// substitutes, so rooms won in earlier rounds count again. Relations without a room add nothing.
void TSolutionRepartition::InitialiserOccupation(TMasqueSemaines semaines)
{
    FEjections.clear();
    const int32_t places = InfosBase().NombrePlacesParSemaine;
    FOccupations.assign(size_t(std::max(places, 0)), {});
    for (InfoRelation& r : FInfos)
        AjusterOccupation(r, semaines, +1, !r.ARepartir);
    FOccupationModifiee = true;
}

// Adds delta to the room held in each week, at each place of the course. It reads the substitutes,
// so a removal must run before they change and an addition after.
void TSolutionRepartition::AjusterOccupation(InfoRelation& r, TMasqueSemaines semaines, int32_t delta, bool fixe)
{
    const TMasqueSemaines s = semaines & r.Semaines;
    if (!s)
        return;
    const uint32_t fin = std::min<uint32_t>(r.Place + r.Duree, uint32_t(FOccupations.size()));
    PourChaqueSemaineRepartie(s, [&](int32_t w) {
        const uint32_t x = r.Substituts[size_t(w)] ? r.Substituts[size_t(w)] : r.Ressource;
        // A relation still on the group holds no room, so it is not counted anywhere.
        if (x == FGroupe)
            return;
        auto ajuster = [&](uint32_t salle) {
            const int32_t n = int32_t(Occurrences(salle));
            for (uint32_t k = r.Place; k < fin; ++k) {
                CompteursSalle& e = Compteurs(k, salle);
                const int32_t c = e.Compteurs[size_t(w)] += delta;
                // With 2 occurrences, the second course at a place sets the full bit and removing
                // one clears it again.
                if (c >= n)
                    e.Pleine |= Bit(w);
                else
                    e.Pleine &= ~Bit(w);
                // This bit marks weeks held by a relation that stays put; ejection cannot free the
                // room there, and EvaluerSalles relies on it.
                if (fixe)
                    e.Fixes |= Bit(w);
            }
        };
        ajuster(x);
        // A course in a room also uses up one occurrence of each group above it, so a group kept
        // whole fills up as its members do.
        for (uint32_t g : GroupesAuDessus(x))
            ajuster(g);
    });
    FOccupationModifiee = true;
}

// Rebuilds, for each room, the relations to distribute during whose course it is full, with the
// weeks. It does nothing while the counters are unchanged, so both choosing methods can call it
// freely.
void TSolutionRepartition::ActualiserSallesPleines()
{
    if (!FOccupationModifiee)
        return;
    FOccupationModifiee = false;
    for (auto& [salle, liste] : FSallesPleines)
        liste.clear();
    for (uint32_t relation : FARepartir) {
        const InfoRelation* q = Info(relation);
        if (!q || !q->Semaines)
            continue;
        const uint32_t fin = std::min<uint32_t>(q->Place + q->Duree, uint32_t(FOccupations.size()));
        for (uint32_t k = q->Place; k < fin; ++k)
            for (const CompteursSalle& e : FOccupations[k]) {
                const TMasqueSemaines m = q->Semaines & e.Pleine;
                if (!m)
                    continue;
                auto& liste = FSallesPleines[e.Salle];
                // Relations are walked one after another, so an entry for the current one can only
                // be the last. The weeks are united: being full at a single place of the course is
                // enough.
                if (!liste.empty() && liste.back().first == relation)
                    liste.back().second |= m;
                else
                    liste.emplace_back(relation, m);
            }
    }
}

// Picks the teacher or class for whom the relation's room should stay the same. A course with
// several relations on one room gives each a different resource: with resources 5 and 8 and
// priority list {8}, the first gets 8, the second 5, a third none. It reads the choices already
// made for the sister relations, so the order of calls matters.
uint32_t TSolutionRepartition::RessourcePrioritaireDe(const InfoRelation& r, TypeDomaineHebdomadaire semaines)
{
    TRelationCoursRessource* h = TableRelations();
    if (!h || r.Cours == 0)
        return TLots::SansRessource;
    std::vector<uint32_t> ressources;
    std::vector<uint32_t> soeurs; // relations of the course naming the same room
    {
        XiPositionGuard garde(h);
        for (uint32_t relation : RelationsDuCours(r.Cours)) {
            if (!XiLireArticle(h, relation) || (h->DomaineRelation & semaines).EstVide())
                continue;
            if (h->GenreRessource == FGenrePriorite)
                ressources.push_back(h->Ressource);
            if (h->GenreRessource == GenreSalleRepartie && h->Ressource == r.Ressource && relation != r.Relation)
                soeurs.push_back(relation);
        }
    }
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    auto dejaPrise = [&](uint32_t p) {
        for (uint32_t s : soeurs)
            if (const InfoRelation* i = Info(s); i && i->Prioritaire == p)
                return true;
        return false;
    };
    for (uint32_t p : FPriorites) {
        auto i = std::find(ressources.begin(), ressources.end(), p);
        if (i == ressources.end())
            continue;
        // Erased even when a sister already has it, so that the fallback loop does not test it
        // again.
        ressources.erase(i);
        if (!dejaPrise(p))
            return p;
    }
    for (uint32_t p : ressources)
        if (!dejaPrise(p))
            return p;
    return TLots::SansRessource;
}

void TSolutionRepartition::Preparer(uint8_t genre, const std::vector<uint32_t>& priorites,
                                    const TypeDomaineHebdomadaire& semaines)
{
    FOccupationModifiee = true;
    FGenrePriorite = genre;
    FPriorites = priorites;
    TraiterMessagesAttente();
    const uint64_t n = FARepartir.size();
    std::vector<std::pair<uint64_t, uint32_t>> cles;
    cles.reserve(n);
    TRelationCoursRessource* h = TableRelations();
    XiPositionGuard garde(h);
    for (uint32_t relation : FARepartir) {
        InfoRelation* r = Info(relation);
        r->Prioritaire = RessourcePrioritaireDe(*r, semaines);
        // Position n stands for a relation whose resource is not in the priority list.
        uint64_t k = n;
        if (r->Prioritaire != TLots::SansRessource)
            if (auto i = std::find(FPriorites.begin(), FPriorites.end(), r->Prioritaire); i != FPriorites.end())
                k = uint64_t(i - FPriorites.begin());
        // The head count of the course's classes and parts over the weeks, at most 999.
        uint32_t effectif = 0;
        for (uint32_t autre : RelationsDuCours(r->Cours))
            if (XiLireArticle(h, autre) && (h->GenreRessource == 2 || h->GenreRessource == 3) &&
                !(h->DomaineRelation & semaines).EstVide())
                effectif += EffectifRessource(h->GenreRessource, h->Ressource);
        // The lowest key goes first. Each position has its own band of 1000, and more people means
        // earlier within it: position 0 with 30 people gives 970, position 1 with 999 gives 1001.
        // The cap at 999 keeps the bands apart.
        uint64_t cle = (k + 1) * 1000 - std::min<uint32_t>(effectif, 999);
        // Relations on the group itself are pushed back by (n + 1) bands, behind those that
        // already named a room: with 10 relations, the key 970 becomes 11970.
        if (r->Ressource == FGroupe)
            cle += (n + 1) * 1000;
        cles.emplace_back(cle, relation);
    }
    // Done after the relations to distribute, so those choose first among the resources of a
    // shared course.
    for (uint32_t relation : FFixes)
        if (InfoRelation* r = Info(relation))
            r->Prioritaire = RessourcePrioritaireDe(*r, semaines);
    // Pairs with equal keys fall back on the relation number, which makes the order repeatable.
    // Deloger walks this order from its end to pick what to eject.
    std::sort(cles.begin(), cles.end());
    for (size_t i = 0; i < cles.size(); ++i)
        FARepartir[i] = cles[i].second;
    FLots = TLots{};
    const TMasqueSemaines w = MasqueDeSemaines(semaines);
    auto ajouter = [&](uint32_t relation, bool creer) {
        const InfoRelation* r = Info(relation);
        FLots.Ajouter(relation, r->Prioritaire, {r->Place, r->Duree, r->Semaines & w}, FPlacesParJour, creer);
    };
    // Relations to distribute come first because only they open batches. A fixed one then joins a
    // batch it touches and ties it to its own room.
    for (uint32_t relation : FARepartir)
        ajouter(relation, true);
    for (uint32_t relation : FFixes)
        ajouter(relation, false);
    FSemainesAlternees = MasqueDeSemaines(DomainePeriodesSemainesAB());
}

// ---- Search ---------------------------------------------------------------------------------------------

TypeDomaineHebdomadaire TSolutionRepartition::Resoudre(const TypeDomaineHebdomadaire& semaines, bool sansJumelage)
{
    TMasqueSemaines R = MasqueDeSemaines(semaines);
    FSansJumelage = sansJumelage;
    InitialiserOccupation(R);
    if (FPatience) {
        FPatience->FixerValeur(0);
        FPatience->FixerValeurMax(uint32_t(FARepartir.size()));
    }
    FPosition = 0;
    // Each ejection restarts the pass; nothing else ends a cycle of ejections, so the passes are bounded
    // and the weeks still open when the bound is reached are reported as not found.
    const uint64_t limite = uint64_t(PassesParRelation) * std::max<size_t>(FARepartir.size(), 1) + 10;
    std::vector<int32_t> ordre;
    std::vector<uint32_t> longueurs;
    uint64_t passes = 0;
    while (R) {
        if (++passes > limite) {
            Statistiques.PassesEpuisees = true;
            break;
        }
        ++Statistiques.Passes;
        bool echec = false;
        // Slots must not move after this point of the pass: longueurs and ordre are indexed by
        // position in Lots.
        FLots.Compacter();
        longueurs.resize(FLots.Lots.size());
        for (size_t i = 0; i < FLots.Lots.size(); ++i)
            longueurs[i] = LongueurLot(FLots.Lots[i]);
        auto position = [&](uint32_t ressource) {
            auto i = std::find(FPriorites.begin(), FPriorites.end(), ressource);
            return ressource == TLots::SansRessource || i == FPriorites.end() ? INT_MAX
                                                                              : int32_t(i - FPriorites.begin());
        };
        const TLots::TypeLot* base = FLots.Lots.data();
        FLots.Trier(ordre, [&](const TLots::TypeLot& a, const TLots::TypeLot& b) {
            // The index is found by subtracting addresses, so the comparison works only on
            // references to the elements of Lots themselves, not on copies.
            const uint32_t la = longueurs[size_t(&a - base)], lb = longueurs[size_t(&b - base)];
            if (la != lb)
                return la > lb ? -1 : 1;
            const int32_t na = NombreSemainesReparties(a.Semaines), nb = NombreSemainesReparties(b.Semaines);
            if (na != nb)
                return na > nb ? -1 : 1;
            const int32_t pa = position(a.Ressource), pb = position(b.Ressource);
            if (pa != pb)
                return pa > pb ? -1 : 1;
            return 0;
        });
        for (int32_t i : ordre) {
            const TLots::TypeLot& lot = FLots.Lots[size_t(i)];
            // Computed again because an earlier batch of this pass may have changed the
            // substitutes. Zero means that nothing in the batch is still without a room.
            const uint32_t a = LongueurLot(lot);
            if (a == 0)
                continue;
            // One room for all is tried only with at least two relations and the whole length
            // still open. When that fails, the relations are handled one at a time.
            const bool entier = lot.Relations.size() >= 2 && lot.Fin - lot.Debut == a;
            if (entier && AffecterLot(lot, R))
                continue;
            if (!AffecterRelations(lot.Relations, R)) {
                echec = true;
                break;
            }
        }
        if (!echec)
            break;
    }
    // Weeks in which a relation is still without a room (given up by the bound, or left by a partial
    // ejection) are not served.
    for (uint32_t relation : FARepartir)
        if (const InfoRelation* r = Info(relation))
            R &= ~SemainesSansSalle(*r, R & r->Semaines);
    return SemainesDuMasque(R);
}

// The length still to be housed: the full span while no relation has a room, otherwise the longest
// duration among those without one. For courses at 0-2 and 2-4 it is 4, then 2 once one has a
// room, then 0.
uint32_t TSolutionRepartition::LongueurLot(const TLots::TypeLot& lot) const
{
    bool dansSalle = false;
    uint32_t autres = 0;
    for (uint32_t relation : lot.Relations) {
        const InfoRelation* r = Info(relation);
        if (!r)
            continue;
        const uint32_t s = Substitut(*r, lot.Semaines & r->Semaines);
        // Only one and the same substitute over the weeks counts as being in a room; 0, several
        // rooms or the group put the relation with the others.
        if (s != 0 && s != Plusieurs && s != FGroupe)
            dansSalle = true;
        else
            autres = std::max(autres, r->Duree);
    }
    return dansSalle ? autres : lot.Fin - lot.Debut;
}

// Puts every relation to distribute of the batch into one room. False means that no week suits
// them all, with nothing changed, or that a placement had to eject.
bool TSolutionRepartition::AffecterLot(const TLots::TypeLot& lot, TMasqueSemaines& R)
{
    Choix c = ChoisirSalleLot(lot, R);
    // V is worked out before any placement: the weeks left if each relation in turn gave up those
    // it cannot have in the chosen room.
    TMasqueSemaines V = R;
    for (uint32_t relation : lot.Relations)
        if (const InfoRelation* r = Info(relation); r && r->ARepartir)
            V &= SemainesRestantes(*r, R, c.Semaines);
    if (!V)
        return false;
    bool ok = true;
    for (uint32_t relation : lot.Relations) {
        if (!ok)
            break;
        if (InfoRelation* r = Info(relation); r && r->ARepartir)
            ok = AffecterSalle(*r, c, R);
    }
    // AffecterSalle may have narrowed or emptied R; falling back on V lets the caller carry on
    // with single relations.
    if (!ok)
        R = V;
    return ok;
}

// Stops at the first relation that could not be placed without ejecting, since the pass is then to
// be started again.
bool TSolutionRepartition::AffecterRelations(const std::vector<uint32_t>& relations, TMasqueSemaines& R)
{
    for (uint32_t relation : relations) {
        InfoRelation* r = Info(relation);
        if (!r || !RelationARepartir(*r, R))
            continue;
        Choix c = ChoisirSalle(*r, R & r->Semaines);
        if (!AffecterSalle(*r, c, R))
            return false;
    }
    return true;
}

bool TSolutionRepartition::RelationARepartir(const InfoRelation& r, TMasqueSemaines R) const
{
    const TMasqueSemaines T = R & r.Semaines;
    if (!T)
        return false;
    // A relation with rooms in only part of its weeks yields Plusieurs and is not tried again;
    // Resoudre takes its open weeks out of R at the end.
    const uint32_t s = Substitut(r, T);
    return (s == 0 && r.ARepartir) || s == FGroupe;
}

TSolutionRepartition::Choix TSolutionRepartition::ChoisirSalle(InfoRelation& r, TMasqueSemaines semaines)
{
    ActualiserSallesPleines();
    semaines &= r.Semaines;
    FValeurs.assign(FSalles.size(), ValeursSalle{});
    // Every room starts free in all the weeks and EvaluerSalles only takes weeks away. FValeurs
    // runs parallel to FSalles, entry by entry.
    for (ValeursSalle& v : FValeurs)
        v.Libres = semaines;
    EvaluerSalles(r, semaines, FValeurs);
    if (r.Prioritaire != TLots::SansRessource)
        NoterContiguite(0, r.Place, r.Duree, semaines, FValeurs);
    return MeilleureSalle(FValeurs);
}

TSolutionRepartition::Choix TSolutionRepartition::ChoisirSalleLot(const TLots::TypeLot& lot, TMasqueSemaines R)
{
    ActualiserSallesPleines();
    FValeurs.assign(FSalles.size(), ValeursSalle{});
    // Weeks in which no relation of the batch has a course stay free in every room alike, so they
    // do not sway the choice.
    for (ValeursSalle& v : FValeurs)
        v.Libres = R;
    for (uint32_t relation : lot.Relations)
        if (const InfoRelation* q = Info(relation))
            if (const TMasqueSemaines T = R & q->Semaines)
                EvaluerSalles(*q, T, FValeurs);
    if (lot.Ressource != TLots::SansRessource)
        NoterContiguite(lot.Jour, lot.Debut, lot.Fin - lot.Debut, R, FValeurs);
    return MeilleureSalle(FValeurs);
}

// Weeks in which the relation was already thrown out of this room during the round. They are
// refused to it afterwards, so that two relations do not keep ejecting each other from the same
// room.
TMasqueSemaines TSolutionRepartition::EjectionsDe(uint32_t relation, uint32_t salle) const
{
    auto i = FEjections.find(relation);
    if (i == FEjections.end())
        return 0;
    for (const auto& [s, m] : i->second)
        if (s == salle)
            return m;
    return 0;
}

// Adds one relation's view to the score of each room over the weeks T. Libres holds the weeks the
// room can take, Bloquees those that even an ejection could not win. For a batch it is called once
// per relation and the effects add up.
void TSolutionRepartition::EvaluerSalles(const InfoRelation& r, TMasqueSemaines T, TypeValeursSalles& valeurs)
{
    const uint32_t s = Substitut(r, T);
    const bool ejectee = FEjections.count(r.Relation) != 0;
    for (size_t i = 0; i < FSalles.size(); ++i) {
        const uint32_t x = FSalles[i];
        ValeursSalle& v = valeurs[i];
        if (ejectee)
            v.Bloquees |= T & EjectionsDe(r.Relation, x);
        // A fixed relation cannot move, so in a batch it blocks every room except its own.
        if (!r.ARepartir && x != r.Ressource)
            v.Bloquees |= T;
        v.Libres &= ~v.Bloquees;
        // A relation already in a room may only stay there.
        if (s != FGroupe && s != 0 && x != s)
            v.Libres &= ~T;
        const bool plusieurs = Occurrences(x) > 1;
        TMasqueSemaines D = 0;
        bool pleineDurantR = false;
        if (auto p = FSallesPleines.find(x); p != FSallesPleines.end())
            for (const auto& [q, semainesQ] : p->second) {
                TMasqueSemaines l = T & semainesQ;
                if (!l)
                    continue;
                if (q != r.Relation) {
                    const InfoRelation* iq = Info(q);
                    const int32_t n = NombreSemainesReparties(l);
                    // Charge measures how much others are hindered by the room being full: a
                    // relation of duration 2 hindered in 3 weeks adds 6. A lower charge wins a
                    // tie.
                    v.Charge += n * int32_t(iq ? iq->Duree : 0);
                    if (FEjections.count(q))
                        v.Ejectees += n;
                    continue;
                }
                // The room is full during r's own course in the weeks l.
                pleineDurantR = true;
                v.Libres &= ~l;
                // Gathers the weeks in which a fixed relation holds the room at one of r's places;
                // ejecting cannot free the room in those.
                TMasqueSemaines fixes = 0;
                const uint32_t fin = std::min<uint32_t>(r.Place + r.Duree, uint32_t(FOccupations.size()));
                for (uint32_t k = r.Place; k < fin; ++k)
                    for (const CompteursSalle& e : FOccupations[k])
                        if (e.Salle == x)
                            fixes |= e.Fixes;
                // D collects the weeks that can still be won in a room of several occurrences. If
                // T is weeks 3 and 4 and a fixed relation is there in week 4, D is week 3 and week
                // 4 ends up blocked.
                if (plusieurs)
                    D |= T & ~fixes;
                else if ((l &= fixes))
                    v.Bloquees |= l;
            }
        // A room of several occurrences that is not full during r's course bars nothing.
        if (plusieurs && !pleineDurantR)
            D = T;
        if (plusieurs)
            v.Bloquees |= T & ~D;
        // A week stays free only if its twin, when also in T, is free too: if 3 and 4 are twins
        // and 4 is taken, 3 is dropped. This keeps the two weeks in the same room.
        if (!FSansJumelage)
            PourChaqueSemaineRepartie(T & v.Libres, [&](int32_t j) {
                const int32_t t = FJumelles[size_t(j)];
                if ((T & Bit(t)) && !(v.Libres & Bit(t)))
                    v.Libres &= ~Bit(j);
            });
    }
}

// Favours rooms that the day's other placed courses already use next to this one. With 2 places
// per hour and a start at 4, a neighbour ending at 4 gives +10, one ending at 3 gives -3, one
// ending at 2 changes nothing.
void TSolutionRepartition::NoterContiguite(uint32_t jour, uint32_t placeDansJour, uint32_t duree,
                                           TMasqueSemaines semaines, TypeValeursSalles& valeurs) const
{
    const uint32_t d = FPlacesParJour;
    // Turns a place counted over the week into a day and a place of that day; a start already
    // within the day adds no day.
    jour += placeDansJour / d;
    const uint32_t x0 = placeDansJour % d;
    auto& relations = const_cast<std::vector<uint32_t>&>(FTampon);
    FLots.RelationsDuJour(jour, semaines, relations);
    for (uint32_t relation : relations) {
        const InfoRelation* q = Info(relation);
        if (!q)
            continue;
        const uint32_t g = q->Place % d;
        const uint32_t dq = q->Duree;
        const uint32_t s = Substitut(*q, semaines & q->Semaines);
        // No single substitute room is known for this neighbour, so there is no candidate to
        // score.
        if (s == 0 || s == Plusieurs || s == FGroupe)
            continue;
        auto i = std::find(FSalles.begin(), FSalles.end(), s);
        if (i == FSalles.end())
            continue;
        uint32_t ecart = 0;
        if (x0 >= g + dq)
            ecart = x0 - (g + dq);
        else if (x0 + duree <= g)
            ecart = g - (x0 + duree);
        else
            continue; // the two overlap
        ValeursSalle& v = valeurs[size_t(i - FSalles.begin())];
        if (ecart % FPlacesParHeure != 0)
            v.Contiguite -= 3;
        else if (ecart == 0)
            v.Contiguite += 10;
    }
}

// Compares in strict order: most free weeks, fewest blocked, fewest past ejections, best
// contiguity, lowest charge. A later criterion counts only on a tie, and a full tie keeps the
// earlier room of FSalles.
TSolutionRepartition::Choix TSolutionRepartition::MeilleureSalle(TypeValeursSalles& valeurs) const
{
    if (valeurs.empty())
        return {};
    for (ValeursSalle& v : valeurs) {
        v.NbLibres = NombreSemainesReparties(v.Libres);
        v.NbBloquees = NombreSemainesReparties(v.Bloquees);
    }
    size_t best = 0;
    for (size_t i = 1; i < valeurs.size(); ++i) {
        const ValeursSalle& a = valeurs[i];
        const ValeursSalle& b = valeurs[best];
        int32_t c = 0; // > 0: a is better
        if (a.NbLibres != b.NbLibres)
            c = a.NbLibres > b.NbLibres ? 1 : -1;
        else if (a.NbBloquees != b.NbBloquees)
            c = a.NbBloquees < b.NbBloquees ? 1 : -1;
        else if (a.Ejectees != b.Ejectees)
            c = a.Ejectees < b.Ejectees ? 1 : -1;
        else if (a.Contiguite != b.Contiguite)
            c = a.Contiguite > b.Contiguite ? 1 : -1;
        else if (a.Charge != b.Charge)
            c = a.Charge < b.Charge ? 1 : -1;
        if (c > 0)
            best = i;
    }
    // A room is returned even when it has no free week; empty Semaines then tell AffecterSalle
    // which room to clear.
    return {FSalles[best], valeurs[best].Libres};
}

// Places r in the chosen room and narrows R to the weeks that remain. False when something was
// ejected, even if r itself was placed, or when no week is left.
bool TSolutionRepartition::AffecterSalle(InfoRelation& r, Choix& choix, TMasqueSemaines& R)
{
    TraiterMessagesAttente();
    if (FPatience) {
        // Restarted passes place relations again, so the count is held at the maximum of the
        // progress display.
        FPosition = std::min<uint32_t>(FPosition + 1, uint32_t(FARepartir.size()));
        FPatience->FixerValeur(FPosition);
        if (FPatience->Interrompu())
            throw TRepartiteurSalles::EInterruption();
    }
    const TMasqueSemaines T = R & r.Semaines;
    if (!T)
        return true;
    // Others are ejected when the room has no free week, or when an alternating-week relation
    // finds free weeks only among the alternating ones while twins must stay together.
    const bool ejecter =
        !choix.Semaines || ((choix.Semaines & ~FSemainesAlternees) == 0 && r.Periode == PeriodeCours::SemaineAB &&
                            !FSansJumelage);
    bool ok = true;
    if (ejecter) {
        Deloger(r, R, choix);
        ok = false;
        if (!choix.Semaines) {
            // Nothing could be freed, so the caller is told that no week is left.
            R = 0;
            return ok;
        }
    }
    // R shrinks for every relation, not just this one, so r is placed only in weeks that the round
    // still serves.
    R = SemainesRestantes(r, R, choix.Semaines);
    if (!R)
        return false;
    if (const TMasqueSemaines m = T & R)
        Placer(r, choix.Salle, m);
    return ok;
}

// What is left of R if the relation only has the weeks libres. One refused week costs its whole
// period: with a period of weeks 3 to 6 and week 4 refused, weeks 3 to 6 all leave R.
TMasqueSemaines TSolutionRepartition::SemainesRestantes(const InfoRelation& r, TMasqueSemaines R,
                                                       TMasqueSemaines libres) const
{
    if (!libres)
        return 0;
    // Only weeks in which r has a course can be refused; the others do not matter to it.
    const TMasqueSemaines X = (R & ~libres) & r.Semaines;
    TMasqueSemaines Y = R;
    if (X) {
        // The periods in which r cannot be served are given up whole.
        const auto cle = std::make_pair(r.Calendrier, X);
        auto i = FPeriodes.find(cle);
        if (i == FPeriodes.end())
            i = FPeriodes.emplace(cle, MasqueDeSemaines(DomaineSemainesCalendrier(SemainesDuMasque(X), r.Calendrier)) | X)
                    .first;
        Y = R & ~i->second;
    }
    // With twinning off, an alternating-week relation that would lose everything gives up just the
    // refused weeks.
    if (FSansJumelage && r.Periode == PeriodeCours::SemaineAB && X && !Y)
        return R & ~X;
    return Y;
}

void TSolutionRepartition::Placer(InfoRelation& r, uint32_t salle, TMasqueSemaines semaines)
{
    // Weeks in which the relation already holds a room leave it first, so the counters stay true.
    if (const TMasqueSemaines avant = semaines & ~SemainesSansSalle(r, semaines))
        AjusterOccupation(r, avant, -1, false);
    // The substitute changes between the two adjustments: the first must still see the old room,
    // the second the new one.
    RemplirSubstitution(r, semaines, salle);
    AjusterOccupation(r, semaines, +1, false);
    ++Statistiques.Placements;
}

// Takes q out of the room, in just those of the weeks in which it is really there, and leaves it
// on the group to be placed again by a later pass.
void TSolutionRepartition::Ejecter(InfoRelation& q, uint32_t salle, TMasqueSemaines semaines)
{
    TMasqueSemaines Y = 0;
    PourChaqueSemaineRepartie(semaines & q.Semaines, [&](int32_t w) {
        const uint32_t s = q.Substituts[size_t(w)];
        if ((s ? s : q.Ressource) == salle)
            Y |= Bit(w);
    });
    if (!Y)
        return;
    AjusterOccupation(q, Y, -1, false);
    RemplirSubstitution(q, Y, FGroupe);
    // Remembered per room and week, so that EvaluerSalles will not send q back there in this
    // round.
    auto& liste = FEjections[q.Relation];
    auto i = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == salle; });
    if (i == liste.end())
        liste.emplace_back(salle, Y);
    else
        i->second |= Y;
    ++Statistiques.Ejections;
}

// Clears room x for r by ejecting relations that overlap it, then leaves in choix.Semaines the
// weeks r may take. Only relations in FARepartir can be ejected; weeks from which r itself was
// ejected are never claimed.
void TSolutionRepartition::Deloger(InfoRelation& r, TMasqueSemaines R, Choix& choix)
{
    const uint32_t x = choix.Salle;
    const TMasqueSemaines E = EjectionsDe(r.Relation, x);
    const TMasqueSemaines W = R & r.Semaines;
    const uint32_t p0 = r.Place, d = r.Duree;
    const uint8_t per = r.Periode;
    choix.Semaines = W & ~E;
    bool ejecte = false;
    const uint32_t N = Occurrences(x);
    const bool plusieurs = N > 1;
    const uint32_t fin = std::min<uint32_t>(p0 + d, uint32_t(FOccupations.size()));
    auto pleineA = [&](uint32_t k) {
        for (const CompteursSalle& e : FOccupations[k])
            if (e.Salle == x)
                return e.Pleine;
        return TMasqueSemaines(0);
    };
    // Per place of r: the weeks in which x is full, and what each relation in x contributes there.
    std::vector<TMasqueSemaines> pleines;
    std::vector<std::vector<std::pair<uint32_t, TMasqueSemaines>>> contributions;
    if (plusieurs) {
        for (uint32_t k = p0; k < fin; ++k)
            pleines.push_back(W & pleineA(k));
        contributions.resize(pleines.size());
    }
    for (uint32_t relation : FARepartir) {
        if (relation == r.Relation)
            continue;
        InfoRelation* q = Info(relation);
        if (!q)
            continue;
        TMasqueSemaines Wq = W & q->Semaines;
        const uint32_t g = q->Place, dq = q->Duree;
        // Both ends are exclusive: a course at 10-12 and one at 12-14 do not overlap.
        const bool chevauche = g + dq > p0 && p0 + d > g;
        const bool conflit = per == PeriodeCours::SemaineAB || q->Periode == PeriodeCours::SemaineAB ||
                             per == q->Periode;
        if (!chevauche || !conflit)
            Wq = 0;
        if (!Wq)
            continue;
        TMasqueSemaines dansX = 0;
        PourChaqueSemaineRepartie(Wq, [&](int32_t w) {
            const uint32_t s = q->Substituts[size_t(w)];
            if ((s ? s : q->Ressource) == x)
                dansX |= Bit(w);
        });
        if (!dansX)
            continue;
        // With a single occurrence every overlapping occupant has to leave. With several, one
        // departure may be enough, so the occupants are first recorded place by place and chosen
        // below.
        if (!plusieurs) {
            if (const TMasqueSemaines m = Wq & ~E) {
                Ejecter(*q, x, m);
                ejecte = true;
            }
        } else {
            // Entries are indexed from r's first place, and fin keeps k within the places of the
            // week.
            for (uint32_t k = std::max(p0, g); k < std::min(p0 + d, g + dq) && k < fin; ++k)
                contributions[k - p0].emplace_back(relation, dansX);
        }
    }
    if (plusieurs) {
        auto contribution = [&](size_t k, uint32_t q) {
            TMasqueSemaines m = 0;
            for (const auto& [relation, semaines] : contributions[k])
                if (relation == q)
                    m |= semaines;
            return m;
        };
        // The weeks in which x is full at one of r's places at least, the only ones in which
        // something must leave.
        TMasqueSemaines A = 0;
        for (TMasqueSemaines p : pleines)
            A |= p;
        A &= ~E;
        // One relation that alone fills the room, the last in order first.
        bool choisie = false;
        for (auto it = FARepartir.rbegin(); it != FARepartir.rend() && !choisie; ++it) {
            if (*it == r.Relation)
                continue;
            // One relation is enough if it is present in every full week at every place of r. With
            // 2 occurrences, q1 in weeks 3 and 4 and q2 in week 3, only week 3 is full: the later
            // of the two leaves in week 3 and q1 keeps week 4 either way.
            bool couvre = true;
            for (size_t k = 0; k < pleines.size() && couvre; ++k)
                couvre = ((pleines[k] & ~E) & ~contribution(k, *it)) == 0;
            if (couvre && A) {
                Ejecter(*Info(*it), x, A);
                ejecte = true;
                choisie = true;
            }
        }
        // No single relation is enough, so several leave, from the end of the order. Each removes
        // from pleines what its departure frees, so the next ones are not ejected for the same
        // weeks and place.
        if (!choisie)
            for (auto it = FARepartir.rbegin(); it != FARepartir.rend(); ++it) {
                if (*it == r.Relation)
                    continue;
                TMasqueSemaines Aq = 0;
                for (size_t k = 0; k < pleines.size(); ++k) {
                    const TMasqueSemaines t = pleines[k] & contribution(k, *it);
                    Aq |= t;
                    pleines[k] &= ~t;
                }
                Aq &= ~E;
                if (Aq) {
                    Ejecter(*Info(*it), x, Aq);
                    ejecte = true;
                }
            }
    }
    if (!ejecte) {
        // Without any ejection the room is as it was, and the empty set tells AffecterSalle so.
        choix.Semaines = 0;
        return;
    }
    // Weeks in which x is still full at one of r's places (held by relations that stay) are not r's.
    for (uint32_t k = p0; k < fin; ++k)
        choix.Semaines &= ~pleineA(k);
}
