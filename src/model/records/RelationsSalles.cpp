/*
 * Keeps the tree of room groups: each record ties a room to the group holding it, with a priority
 * that ranks it there, and a group is itself a room with more than one occurrence. Lookups up the
 * tree and walks down it share one list builder that copies the matching relations before anything
 * is visited, so a routine may edit the table during a walk. Creating and deleting a membership
 * also move availabilities between group and room through hooks. Admission is judged apart from
 * creation, so callers test first and create afterwards. The merge with another base, the table
 * check and the deletion of a room are built on these same operations.
 */
#include "model/records/RelationsSalles.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/records/Salles.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

using namespace cadre;

// True while a group's members or its relations by priority are being walked; raised and put back
// by GardeParcoursGroupe.
bool ParcoursGroupeDeSallesEnCours = false;

namespace {

constexpr uint16_t RGroupe = offsetof(TRelationSalles, GroupeDeSalles), RSalle = offsetof(TRelationSalles, Salle),
                   RPriorite = offsetof(TRelationSalles, Priorite);

// Each key starts with the value a walk looks up and ends with the part that orders the entries,
// so one group's or one room's relations lie side by side in the index.
constexpr PartieCle ClePaire[] = {{RGroupe, 4, ComparerCardinaux}, {RSalle, 4, ComparerCardinaux}};
constexpr PartieCle CleSalle[] = {{RSalle, 4, ComparerCardinaux}, {RGroupe, 4, ComparerCardinaux}};
constexpr PartieCle ClePriorite[] = {{RGroupe, 4, ComparerCardinaux}, {RPriorite, 4, ComparerCardinaux}};
constexpr Index IndexRelationsSalles[] = {{true, ClePaire}, {false, CleSalle}, {false, ClePriorite}};
// The table's own keys are numbered from 3 in the order of the array above; a key added or moved
// there shifts these constants.
constexpr int32_t IndexPaire = 3, IndexSalle = 4, IndexPrioriteSalle = 5;
constexpr int32_t IndexNomSalle = 3;

// The 12-byte record had no priority; ApresLectureRelationsSalles works one out when such a record
// is read.
constexpr Champ ChampsAnciens[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RGroupe, 4, Conversion::Reference, &TableSalle, RegleReference::Abandonner},
    {8, 4, RSalle, 4, Conversion::Reference, &TableSalle, RegleReference::Abandonner},
};
constexpr Champ ChampsRelationsSalles[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RGroupe, 4, Conversion::Reference, &TableSalle, RegleReference::Abandonner},
    {8, 4, RSalle, 4, Conversion::Reference, &TableSalle, RegleReference::Abandonner},
    {12, 4, RPriorite, 4},
};
// The older layout has to stay first: the after-read step recognizes it by the address of element
// 0.
constexpr Disposition DispositionsRelationsSalles[] = {
    {12, ChampsAnciens, {11, 0, 0, 0}, 1},
    {16, ChampsRelationsSalles},
};

TRelationSalles* RelationsSallesCourante() { return Article<TRelationSalles>(TableRelationSalles); }
TSalle* SalleH() { return Article<TSalle>(TableSalle); }

// Before priorities were stored, members ranked by name.
bool ApresLectureRelationsSalles(void* article, const Disposition& lue)
{
    if (&lue == &DispositionsRelationsSalles[0]) {
        auto& r = *static_cast<TRelationSalles*>(article);
        void* salles = Handle(TableSalle);
        // The rank is the room's position among all rooms by name, not within its group: members
        // at positions 4, 9 and 15 get 4, 9 and 15, which orders them but leaves gaps. Without an
        // open room table the priority is 0.
        r.Priorite = salles ? XiPositionDeArticle(salles, r.Salle, IndexNomSalle) : 0;
    }
    return true;
}

constexpr ChampTrace TraceRelationsSalles[] = {
    {"Groupe de salles = %d;", RGroupe, 4, GenreTrace::Reference, nullptr, &TableSalle, 1u << 3},
    {"Salle = %d;", RSalle, 4, GenreTrace::Reference, nullptr, &TableSalle, 1u << 3},
};

// Raises the room-group walk flag for a walk and puts its value back.
class GardeParcoursGroupe {
public:
    // The earlier value is kept because walks nest: an inner walk that simply lowered the flag
    // would end it for the outer one.
    GardeParcoursGroupe() : FAvant(ParcoursGroupeDeSallesEnCours) { ParcoursGroupeDeSallesEnCours = true; }
    ~GardeParcoursGroupe() { ParcoursGroupeDeSallesEnCours = FAvant; }
    // A copy would put the flag back a second time, at the wrong moment.
    GardeParcoursGroupe(const GardeParcoursGroupe&) = delete;
    GardeParcoursGroupe& operator=(const GardeParcoursGroupe&) = delete;

private:
    bool FAvant;
};

// The relations whose first key part is `valeur` in the index (3: of a group, 4: of a room, 5: of a
// group by priority), as (relation, other part).
std::vector<std::pair<uint32_t, uint32_t>> RelationsDeRelationsSalles(uint32_t valeur, int32_t index)
{
    std::vector<std::pair<uint32_t, uint32_t>> relations;
    TRelationSalles* r = RelationsSallesCourante();
    if (!r || valeur == 0)
        return relations;
    // Filling the record to search would lose the caller's current relation, so the guard brings
    // it back on return.
    XiPositionGuard garde(r);
    // The second key part stays 0, so the search lands before the first relation of `valeur`,
    // whatever its other part.
    std::memset(r, 0, sizeof *r);
    if (index == IndexSalle)
        r->Salle = valeur;
    else
        r->GroupeDeSalles = valeur;
    XiChercher(r, index);
    if (XiResultat == 0)
        return relations;
    for (bool ok = XiNumeroCourant(r) != 0; ok; ok = XiSuivant(r, index)) {
        // The index runs on into the next group or room, so the first entry with another value
        // ends the list.
        const bool dedans = index == IndexSalle ? r->Salle == valeur : r->GroupeDeSalles == valeur;
        if (!dedans)
            break;
        relations.emplace_back(XiNumeroCourant(r), index == IndexSalle ? r->GroupeDeSalles : r->Salle);
    }
    return relations;
}

// The room without a name is the placeholder; it can be neither a group nor a member.
bool EstSalleSansNom(uint32_t salle)
{
    return SurArticle(TableSalle, salle, false, [](void* a) { return static_cast<const TSalle*>(a)->Nom[0] == 0; });
}

// A damaged base may hold a loop of groups: no walk up goes further than this.
constexpr int32_t ProfondeurMaxGroupes = 64;

// Declared ahead because the registration below installs it, while its body needs the admission
// functions further down.
bool FusionnerRelationsSalles(TNetXi& source, TNetXi&, TypeTransfertBases& transfert);

bool ExisteGroupeValide(const TRelationSalles& r) { return SalleExiste(r.GroupeDeSalles) && !EstSalleSansNom(r.GroupeDeSalles); }

// The groups of a room about to go (a step of its deletion): a group inside a group G gives its members to G after G's
// highest rank, else its members leave; then its priorities go, and its own membership.
void DetacherSalleDesGroupes(uint32_t salle)
{
    TRelationSalles* r = Article<TRelationSalles>(TableRelationSalles);
    if (!r)
        return;
    XiPositionGuard gardeSalle(SalleH());
    XiPositionGuard gardeRelation(r);
    if (NombreDOccurencesSalle(salle) > 1) {
        // The parent is read before any membership is touched, since it decides where the members
        // go.
        const uint32_t pere = GroupeDeSallesDeSalle(salle);
        std::vector<std::pair<uint32_t, uint32_t>> membres; // relation, room
        // The members are gathered first, as the loop below deletes the very relations this walk
        // goes through. Members of subgroups stay where they are, so only direct members are asked
        // for.
        ParcourirMembresGroupe(salle, [&] {
            membres.emplace_back(XiNumeroCourant(r), SalleCourante());
            return false;
        }, MembresSimples | MembresGroupes);
        // With a highest rank of 7 in the parent, the members moved up take 8, 9 and so on, after
        // those already there.
        uint32_t rang = pere != 0 ? PrioriteMaxGroupe(pere) : 0;
        for (auto [relation, membre] : membres) {
            // The old membership goes before the new one is made, so a room is not in both groups
            // at once; one that cannot be deleted is not moved and uses no rank.
            if (!XiLireArticle(r, relation) || !SupprimerRelationSallesCourante(true))
                continue;
            if (pere != 0)
                CreerRelationSalles(pere, membre, ++rang);
        }
        if (CrochetsDesSalles().SupprimerPriorites)
            CrochetsDesSalles().SupprimerPriorites(salle);
    }
    // The search with group 0 may stop on the next key, which can belong to another room, hence
    // the test on r->Salle before deleting.
    if (GroupeDeSallesDeSalle(salle) != 0 && ChercherRelationSallesDeSalle(salle, 0) && r->Salle == salle)
        SupprimerRelationSallesCourante(true);
}

} // namespace

const Table TableRelationSalles{
    .nom = "RELATIONSALLES",
    .module = 0x35,
    .tailleArticle = sizeof(TRelationSalles),
    .index = IndexRelationsSalles,
    .dispositions = DispositionsRelationsSalles,
    .libelle = "RelationSalles",
    .trace = TraceRelationsSalles,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la RelationSalles ",
    .apresLecture = ApresLectureRelationsSalles,
    .etat = EtatDe<TRelationSalles>,
    .verifier = VerifierTableRelationsSalles,
};

void InscrireTableRelationsSalles()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationSalles.nom, [](TNetBase& b) {
        Declarer(TableRelationSalles, b);
        if (TNetXi* t = b.ChercherTable(TableRelationSalles.nom)) {
            // The transfer hook belongs to the table of one base, so it is set within the
            // declaration, once the table exists there.
            t->SurTransfert = FusionnerRelationsSalles;
        }
    });
    CrochetsGroupesDeSalles& groupes = CrochetsDesGroupesDeSalles();
    groupes.GroupeDeSallesDeSalle = GroupeDeSallesDeSalle;
    groupes.ListeGroupesDeSalle = ListeGroupesDeSalle;
    groupes.ParcourirMembresGroupe = ParcourirMembresGroupe;
    groupes.SommeOccurrencesMembres = SommeOccurrencesMembres;
    // The placeholder room is in no group.
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalleGroupes, [](uint32_t salle) {
        if (!EstSalleSansNom(salle))
            DetacherSalleDesGroupes(salle);
    });
}

// ---- Lookups --------------------------------------------------------------------------------------

bool ChercherRelationSalles(uint32_t groupe, uint32_t salle)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return false;
    std::memset(r, 0, sizeof *r);
    r->GroupeDeSalles = groupe;
    r->Salle = salle;
    XiChercher(r, IndexPaire);
    return XiResultat == 1;
}

bool ChercherRelationSallesDeSalle(uint32_t salle, uint32_t groupe)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return false;
    std::memset(r, 0, sizeof *r);
    r->Salle = salle;
    r->GroupeDeSalles = groupe;
    XiChercher(r, IndexSalle);
    // Result 2 is accepted too: the position is then on a neighbouring key, perhaps of another
    // room, and the caller has to compare r->Salle.
    return XiResultat == 1 || XiResultat == 2;
}

// A room is taken to be in one group; if several relations exist, the first in key order answers.
// Gives 0 when there is none and leaves the current relation as it was.
uint32_t GroupeDeSallesDeSalle(uint32_t salle)
{
    const auto relations = RelationsDeRelationsSalles(salle, IndexSalle);
    return relations.empty() ? 0 : relations.front().second;
}

uint32_t GroupeDeSallesDeSalleCourante() { return GroupeDeSallesDeSalle(SalleCourante()); }

// Climbs from group to group: room 5 in group 8, itself in group 12, gives 12. A room in no group
// gives 0, not itself.
uint32_t GroupeDeSallesRacine(uint32_t salle)
{
    uint32_t racine = 0;
    for (int32_t i = 0; i < ProfondeurMaxGroupes; ++i) {
        const uint32_t groupe = GroupeDeSallesDeSalle(salle);
        // Stops a group that contains itself; a longer loop ends only at the depth limit.
        if (groupe == 0 || groupe == racine)
            break;
        racine = groupe;
        salle = groupe;
    }
    return racine;
}

uint32_t GroupeDeSallesRacineCourant() { return GroupeDeSallesRacine(SalleCourante()); }

// On success the group becomes the current room and the caller's room is no longer current.
bool AllerAuGroupeDeSalles(uint32_t salle)
{
    const uint32_t groupe = GroupeDeSallesDeSalle(salle);
    return groupe != 0 && Chercher(TableSalle, groupe);
}

bool AllerAuGroupeDeSallesCourant() { return AllerAuGroupeDeSalles(SalleCourante()); }

bool AllerAuGroupeDeSallesRacine(uint32_t salle)
{
    const uint32_t groupe = GroupeDeSallesRacine(salle);
    return groupe != 0 && Chercher(TableSalle, groupe);
}

bool AllerAuGroupeDeSallesRacineCourant() { return AllerAuGroupeDeSallesRacine(SalleCourante()); }

bool EstGroupeDeSalles(uint32_t salle) { return NombreDOccurencesSalle(salle) > 1; }
bool EstGroupeDeSallesCourant() { return NombreDOccurencesSalleCourante() > 1; }

// A group whose count has come down to 1 still passes while it has members; the check of the table
// uses this looser test, so such memberships are kept.
bool SalleGroupeOuAvecMembres(uint32_t salle)
{
    return NombreDOccurencesSalle(salle) != 1 || SommeOccurrencesMembres(salle, MembresSimples | MembresGroupes) > 0;
}

bool SalleCouranteGroupeOuAvecMembres() { return SalleGroupeOuAvecMembres(SalleCourante()); }

bool GroupeCourantContientSousGroupe()
{
    return ParcourirMembresGroupeCourant([] { return true; }, MembresGroupes);
}

// True for the room itself and for a group at any level above it.
bool EstDansGroupe(uint32_t salle, uint32_t groupe)
{
    if (groupe == salle)
        return true;
    std::vector<uint32_t> groupes;
    ListeGroupesDeSalle(&groupes, salle, false);
    return std::find(groupes.begin(), groupes.end(), groupe) != groupes.end();
}

// Adds the groups from the nearest outwards: room 5 in 8 in 12 gives 8, 12, or 5, 8, 12 with
// `avecSalle`. The list is not emptied first, and a group already in it ends the climb, which also
// breaks loops. False only without a list.
bool ListeGroupesDeSalle(std::vector<uint32_t>* groupes, uint32_t salle, bool avecSalle)
{
    if (!groupes)
        return false;
    if (avecSalle)
        groupes->push_back(salle);
    for (int32_t i = 0; i < ProfondeurMaxGroupes; ++i) {
        const uint32_t groupe = GroupeDeSallesDeSalle(salle);
        if (groupe == 0 || std::find(groupes->begin(), groupes->end(), groupe) != groupes->end())
            break;
        groupes->push_back(groupe);
        salle = groupe;
    }
    return true;
}

// Rooms used as groups although they count fewer than two occurrences. The set makes each group
// tested once, however many members it has.
void ListerFauxGroupes(TListeCardinaux& liste)
{
    std::set<uint32_t> groupes;
    ParcourirRelationsSalles(IndexPaire, [&] {
        groupes.insert(RelationsSallesCourante()->GroupeDeSalles);
        return false;
    });
    for (uint32_t g : groupes)
        if (NombreDOccurencesSalle(g) < 2)
            AjouterDansListeTrieeSansDoublon(g, liste);
}

// ---- Member walks -----------------------------------------------------------------------------------

bool ParcourirMembresGroupe(uint32_t groupe, const std::function<bool()>& routine, uint32_t drapeaux)
{
    TRelationSalles* r = RelationsSallesCourante();
    TSalle* s = SalleH();
    if (!r || !s || groupe == 0)
        return false;
    GardeParcoursGroupe parcours;
    XiPositionGuard gardeSalle(s);
    XiPositionGuard gardeRelation(r);
    for (auto [relation, membre] : RelationsDeRelationsSalles(groupe, IndexPaire)) {
        // A relation or room deleted by an earlier call of the routine no longer reads and is
        // passed over.
        if (!XiLireArticle(r, relation) || !XiLireArticle(s, membre))
            continue;
        // Read before the routine runs, as the routine may make another room current.
        const bool estGroupe = s->NombreDOccurences > 1;
        if ((estGroupe ? drapeaux & MembresGroupes : drapeaux & MembresSimples) && routine())
            return true;
        // A subgroup is opened even when it was not itself visited; one that is its own member is
        // not opened, or its members would come twice.
        if (!estGroupe || !(drapeaux & MembresDesSousGroupes) || membre == groupe)
            continue;
        for (auto [sousRelation, sousMembre] : RelationsDeRelationsSalles(membre, IndexPaire)) {
            // Groups inside a subgroup are neither visited nor opened.
            if (!XiLireArticle(r, sousRelation) || !XiLireArticle(s, sousMembre) || s->NombreDOccurences > 1)
                continue;
            if (routine())
                return true;
        }
    }
    return false;
}

bool ParcourirMembresGroupeCourant(const std::function<bool()>& routine, uint32_t drapeaux)
{
    return ParcourirMembresGroupe(SalleCourante(), routine, drapeaux);
}

// Adds up occurrences rather than rooms: members counting 1, 1 and 3 give 5.
uint32_t SommeOccurrencesMembres(uint32_t groupe, uint32_t drapeaux)
{
    uint32_t somme = 0;
    ParcourirMembresGroupe(groupe, [&] {
        somme += NombreDOccurencesSalleCourante();
        return false;
    }, drapeaux);
    return somme;
}

uint32_t SommeOccurrencesMembresCourant(uint32_t drapeaux) { return SommeOccurrencesMembres(SalleCourante(), drapeaux); }

// 0 for a group without members, so the next rank handed out is 1.
uint32_t PrioriteMaxGroupe(uint32_t groupe)
{
    uint32_t maximum = 0;
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return 0;
    XiPositionGuard garde(r);
    for (auto [relation, membre] : RelationsDeRelationsSalles(groupe, IndexPaire))
        if (XiLireArticle(r, relation))
            maximum = std::max(maximum, r->Priorite);
    return maximum;
}

// Makes only the relation current, not the member room, unlike ParcourirMembresGroupe. The order
// is fixed before the first call, so the routine may change priorities.
bool ParcourirRelationsDuGroupeParPriorite(uint32_t groupe, const std::function<bool()>& routine)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return false;
    GardeParcoursGroupe parcours;
    XiPositionGuard garde(r);
    for (auto [relation, membre] : RelationsDeRelationsSalles(groupe, IndexPrioriteSalle))
        if (XiLireArticle(r, relation) && routine())
            return true;
    return false;
}

bool ParcourirRelationsSalles(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRelationSalles, index, routine);
}

// The false answer lets this serve directly as a walk routine without stopping the walk.
bool AjouterRelationSallesCouranteALaListe(TListeCardinaux& liste)
{
    if (TRelationSalles* r = RelationsSallesCourante(); r && XiNumeroCourant(r) != 0)
        AjouterEnFinDeListe(XiNumeroCourant(r), liste);
    return false;
}

// Answers false for the same reason; a group met through several members is listed once.
bool AjouterGroupeRelationCouranteALaListe(TListeCardinaux& liste)
{
    if (TRelationSalles* r = RelationsSallesCourante(); r && XiNumeroCourant(r) != 0)
        AjouterDansListeTrieeSansDoublon(r->GroupeDeSalles, liste);
    return false;
}

// ---- Edits ------------------------------------------------------------------------------------------

bool AjouterRelationSallesCourante() { return AjouterCourant(TableRelationSalles); }

// Tests only that both rooms exist and have a name; capacity, site, nesting and courses are for
// EvaluerAjoutSalleAuGroupe, called beforehand.
bool CreerRelationSalles(uint32_t groupe, uint32_t salle, uint32_t priorite)
{
    if (!SalleExiste(groupe) || !SalleExiste(salle) || EstSalleSansNom(groupe) || EstSalleSansNom(salle))
        return false;
    const bool cree = Creer(TableRelationSalles, [&](void* a) {
        auto& r = *static_cast<TRelationSalles*>(a);
        r.GroupeDeSalles = groupe;
        r.Salle = salle;
        r.Priorite = priorite;
    });
    if (cree && CrochetsDesSalles().SupprimerDisponibilites) {
        // Once in a group the room gives up its own availabilities. The guard keeps the new
        // relation current for the caller while the hook works.
        XiPositionGuard garde(RelationsSallesCourante());
        CrochetsDesSalles().SupprimerDisponibilites(salle);
    }
    return cree;
}

bool SupprimerRelationSallesCourante(bool forcer)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return false;
    const uint32_t relation = XiNumeroCourant(r);
    if (relation == 0 || !XiLireArticle(r, relation))
        return false;
    // The copy of the availabilities and the deletion run within one data change.
    return RunDataChange(Code(TableRelationSalles, 3), [&] {
        if (CrochetsDesSalles().CopierDisponibilitesDuGroupe) {
            // The room takes the group's availabilities while the relation still exists. The pair
            // is copied first because the hook may move the current relation.
            const TRelationSalles lue = *r;
            {
                XiPositionGuard garde(r);
                CrochetsDesSalles().CopierDisponibilitesDuGroupe(lue.GroupeDeSalles, lue.Salle);
            }
            // Read again so that the deletion applies to this relation as it stands after the
            // hook; if it is gone, the change fails.
            if (!XiLireArticle(r, relation))
                return false;
        }
        return SupprimerCourant(TableRelationSalles, forcer);
    });
}

bool ModifierPrioriteRelationSallesCourante(uint32_t priorite)
{
    return ModifierCourant(TableRelationSalles, 0x00,
                           [&](void* a) { static_cast<TRelationSalles*>(a)->Priorite = priorite; });
}

// Same change for a relation given by number, with the caller's current relation put back
// afterwards.
bool ModifierPrioriteRelationSalles(uint32_t relation, uint32_t priorite)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r || relation == 0)
        return false;
    XiPositionGuard garde(r);
    return XiLireArticle(r, relation) && ModifierPrioriteRelationSallesCourante(priorite);
}

// Closes gaps and separates equal ranks: priorities 2, 5, 5, 9 become 1, 2, 3, 4. The list is
// taken beforehand because each new priority moves the relation in the index being followed.
void RenumeroterPrioritesGroupe(uint32_t groupe)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return;
    XiPositionGuard garde(r);
    uint32_t rang = 0;
    for (auto [relation, membre] : RelationsDeRelationsSalles(groupe, IndexPrioriteSalle)) {
        ++rang;
        // Relations that already have their rank are not written, so a group in order causes no
        // change.
        if (XiLireArticle(r, relation) && r->Priorite != rang)
            ModifierPrioriteRelationSallesCourante(rang);
    }
}

// ---- Admission of a room into a group -------------------------------------------------------------

int32_t EvaluerAjoutSalleAuGroupe(uint32_t groupe, uint32_t salle, int32_t capaciteGroupe, bool avecSommeMembres,
                                  int32_t seuilSemainesCourantes, int32_t seuilAutresSemaines, uint32_t* raisons,
                                  const TOccupationSalle& occupation, uint32_t nombreGroupe, uint32_t siteGroupe)
{
    uint32_t trouvees = 0;
    // Without a reasons variable the first reason found settles it.
    auto raison = [&](uint32_t bit) {
        trouvees |= bit;
        return raisons == nullptr;
    };
    auto fin = [&] {
        if (raisons)
            *raisons = trouvees;
        return 0;
    };
    TSalle* s = SalleH();
    if (!s || !SalleExiste(salle))
        return fin();
    XiPositionGuard garde(s);
    XiLireArticle(s, salle);
    // The tests work on a copy, as walks and hooks below may move the current room.
    const TSalle lue = *s;
    const bool salleGroupe = lue.NombreDOccurences > 1;
    if (salle == groupe && raison(RaisonAjoutSalle::GroupeLuiMeme))
        return fin();
    // A room without a site fits any group, but a room with one is refused by a group that has
    // none.
    if (lue.Site != 0 && lue.Site != siteGroupe && raison(RaisonAjoutSalle::AutreSite))
        return fin();
    // Capacity 0 means not given and is not compared.
    if (lue.Capacite != 0 && lue.Capacite < capaciteGroupe && raison(RaisonAjoutSalle::CapaciteInferieure))
        return fin();
    const uint32_t groupeActuel = GroupeDeSallesDeSalle(salle);
    if (groupeActuel != 0 && groupeActuel != groupe && raison(RaisonAjoutSalle::DansUnAutreGroupe))
        return fin();
    if (groupeActuel == groupe && raison(RaisonAjoutSalle::DejaDansLeGroupe))
        return fin();
    // Summed in 64 bits so large counts cannot wrap. A group of 5 whose members add up to 4 takes
    // a room counting 1 (5) but not one counting 2 (6).
    const uint64_t requis =
        uint64_t(lue.NombreDOccurences) +
        (avecSommeMembres ? SommeOccurrencesMembres(groupe, MembresSimples | MembresGroupes) : 0u);
    if ((nombreGroupe < lue.NombreDOccurences || nombreGroupe < requis) && raison(RaisonAjoutSalle::GroupeTropPetit))
        return fin();
    // With the next test this holds the tree to two levels of groups: a group may only join one
    // that has no parent, and only if it holds no group itself. The member walk, which goes one
    // level down, depends on it.
    if (salleGroupe && GroupeDeSallesDeSalle(groupe) != 0 && raison(RaisonAjoutSalle::GroupeDansGroupe))
        return fin();
    if (salleGroupe && ParcourirMembresGroupe(salle, [] { return true; }, MembresGroupes) &&
        raison(RaisonAjoutSalle::ContientSousGroupe))
        return fin();
    const auto& c = CrochetsDesSalles();
    if (c.PlacesIndisponibles) {
        // One place of the room whose cell in the occupation bears either unavailability mark is
        // enough; the loop then ends, since further places would add nothing.
        for (uint32_t place : c.PlacesIndisponibles(salle))
            if (occupation.CaseResume(place) & (IndisponibiliteSouple | IndisponibiliteStricte)) {
                if (raison(RaisonAjoutSalle::Indisponibilites))
                    return fin();
                break;
            }
    }
    bool auDessusDuSeuil = false;
    if (c.ParcourirCoursDeSalle) {
        // Thresholds count only when both are given; the selected weeks are then measured against
        // the first and the others against the second.
        const bool seuils = seuilSemainesCourantes != SansSeuil && seuilAutresSemaines != SansSeuil;
        const TypeDomaineHebdomadaire courantes = seuils ? SemainesSelectionnees() : TypeDomaineHebdomadaire{};
        bool surcharge = false;
        auto juger = [&](const TCoursDeSalle& cours) {
            // This count alone can exceed the group, so it is tested even for a course without a
            // place, which has no cells to look at.
            if (nombreGroupe < cours.OccurrencesGroupeEtSalle) {
                surcharge = true;
                return true;
            }
            if (!cours.Place)
                return false;
            for (int32_t semaine = 1; semaine <= 52; ++semaine) {
                if (!cours.Semaines.Contient(semaine))
                    continue;
                for (uint32_t place : cours.Places) {
                    const uint32_t cellule = occupation.CaseSemaine(semaine, place);
                    // A cell holds a count and unavailability marks together, hence the mask. The
                    // course adds one: in a group of 3, a count of 2 gives 3 and fits, a count of
                    // 3 gives 4 and is an overload.
                    const uint64_t total = uint64_t(cellule & MasqueCompteOccupation) + 1u;
                    if (nombreGroupe < total || (cellule & (IndisponibiliteSouple | IndisponibiliteStricte))) {
                        surcharge = true;
                        return true;
                    }
                    if (seuils) {
                        const int32_t seuil = courantes.Contient(semaine) ? seuilSemainesCourantes : seuilAutresSemaines;
                        // A negative threshold is brought to 0, since cast directly to unsigned it
                        // would become huge and never be passed. Going over only changes the
                        // answer to 2, so the search goes on for a real overload.
                        if (total > uint64_t(std::max(seuil, 0)))
                            auDessusDuSeuil = true;
                    }
                }
            }
            return false;
        };
        if (!salleGroupe) {
            c.ParcourirCoursDeSalle(salle, groupe, juger);
        } else {
            // A group's courses are sought through its single rooms, including those of its
            // subgroups. They are listed first so that the hook runs after the walk has ended and
            // its flag is back.
            std::vector<uint32_t> membres;
            ParcourirMembresGroupe(salle, [&] {
                membres.push_back(SalleCourante());
                return false;
            }, MembresSimples | MembresDesSousGroupes);
            for (uint32_t m : membres) {
                c.ParcourirCoursDeSalle(m, groupe, juger);
                if (surcharge)
                    break;
            }
        }
        if (surcharge && raison(RaisonAjoutSalle::Surcharge))
            return fin();
    }
    if (raisons)
        *raisons = trouvees;
    // Reached with reasons only when the caller asked for them; otherwise the first one has
    // already returned.
    if (trouvees != 0)
        return 0;
    return auDessusDuSeuil ? 2 : 1;
}

// Judged over all weeks, counting the members already there. Without thresholds the answer 2
// cannot occur, so true means plainly admitted.
bool PeutAjouterSalleAuGroupe(uint32_t groupe, uint32_t salle)
{
    TOccupationSalle occupation;
    if (CrochetsDesSalles().RemplirOccupation)
        CrochetsDesSalles().RemplirOccupation(groupe, TypeDomaineHebdomadaire::Toutes(), occupation);
    return EvaluerAjoutSalleAuGroupe(groupe, salle, CapaciteSalle(groupe), true, SansSeuil, SansSeuil, nullptr,
                                     occupation, NombreDOccurencesSalle(groupe), SiteDeSalle(groupe)) != 0;
}

// ---- Check, merge, dump -------------------------------------------------------------------------------

bool VerifierTableRelationsSalles(bool reparer, bool signaler)
{
    TRelationSalles* r = RelationsSallesCourante();
    if (!r)
        return true;
    bool resultat = true;
    XiPositionGuard garde(r);
    const std::string impossible = TableRelationSalles.correctionImpossible;
    auto tracer = [] { return TracerCourant(TableRelationSalles, 1); };
    auto supprimer = [] { SupprimerRelationSallesCourante(true); };
    // The numbers are taken beforehand because a failing relation may be deleted during the loop.
    for (uint32_t n : NumerosDansIndex(TableRelationSalles, 0)) {
        if (!XiLireArticle(r, n))
            continue;
        // The order matters: whether the group is a real one is asked only after it is known to
        // exist with a name.
        const std::pair<const char*, std::function<bool()>> tests[] = {
            {"NumeroGroupe incorrect pour la RelationSalles ", [r] { return ExisteGroupeValide(*r); }},
            {"NumeroGroupe n'est pas un groupe de salle pour la RelationSalles ",
             [r] { return SalleGroupeOuAvecMembres(r->GroupeDeSalles); }},
            {"NumeroSalle incorrect pour la RelationSalles ",
             [r] { return SalleExiste(r->Salle) && !EstSalleSansNom(r->Salle); }},
        };
        for (const auto& [message, test] : tests) {
            if (test())
                continue;
            resultat = false;
            // The repair step is empty, as a wrong reference cannot be worked out again; deletion
            // is the remedy handed over. The result stays false even when the relation has been
            // removed.
            VerifierAvecReparation(reparer, signaler, message, impossible, test, [] {}, tracer, supprimer);
            break;
        }
    }
    return resultat;
}

namespace {

// Each relation of the other base joins its translated group when the group admits the room, ranked
// after the group's members here; otherwise the room stays out and keeps the availabilities its
// outermost group gave it there.
bool FusionnerRelationsSalles(TNetXi& source, TNetXi&, TypeTransfertBases& transfert)
{
    EtatTable* es = TableRelationSalles.etat(source.Base);
    if (!es || !es->h)
        return true;
    auto* hs = static_cast<TRelationSalles*>(es->h);
    // From here on, functions without a base argument work on the destination; `hs` stays tied to
    // the source.
    BaseCouranteGuard base(transfert.Destination);
    TRelationSalles* hd = RelationsSallesCourante();
    if (!hd)
        return false;
    const uint32_t contexteSalles = ContexteTable(TableSalle.nom);
    const uint32_t contexte = ContexteTable(TableRelationSalles.nom);
    // Highest priorities before anything is imported. They are not updated in the loop, so
    // newcomers keep their own order: with a maximum of 4 here, priorities 1 and 2 from the other
    // base become 6 and 7.
    std::map<uint32_t, uint32_t> prioritesMax;
    ParcourirRelationsSalles(0, [&] {
        uint32_t& p = prioritesMax[hd->GroupeDeSalles];
        p = std::max(p, hd->Priorite);
        return false;
    });
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(hd);
    const std::vector<uint32_t> numeros = NumerosDansIndex(hs, 0);
    for (uint32_t n : numeros) {
        if (!XiLireArticle(hs, n))
            continue;
        const TRelationSalles lue = *hs;
        uint32_t groupe = lue.GroupeDeSalles, salle = lue.Salle;
        // A relation whose group or room has no counterpart here is left out.
        if (!AppliquerTranslation(groupe, contexteSalles) || !AppliquerTranslation(salle, contexteSalles))
            continue;
        // A pair already here is that relation: the admission would refuse the room as a member already
        // and give it availabilities of its own.
        if (ChercherRelationSalles(groupe, salle)) {
            AjouterTranslation(contexte, n, XiNumeroCourant(hd));
            continue;
        }
        // The translated room may be a single room in this base, so its being a group is tested
        // before admission.
        if (NombreDOccurencesSalle(groupe) > 1 && PeutAjouterSalleAuGroupe(groupe, salle)) {
            std::memcpy(hd, &lue, sizeof lue);
            // The record is copied whole, then what belonged to the other base is replaced: its
            // position and both references.
            hd->Position = 0;
            hd->GroupeDeSalles = groupe;
            hd->Salle = salle;
            // A group with no members here before the merge has no entry, and its newcomers keep
            // their priorities unchanged.
            if (auto i = prioritesMax.find(groupe); i != prioritesMax.end())
                hd->Priorite += i->second + 1;
            // A refused addition still counts if the pair exists: the search makes that relation
            // current, so the translation below records its number.
            if (!AjouterCourant(TableRelationSalles) && !ChercherRelationSalles(groupe, salle))
                continue;
            AjouterTranslation(contexte, n, XiNumeroCourant(hd));
            continue;
        }
        if (TOptionsFusion* options = OptionsFusion(transfert))
            options->RelationsSallesNonImportees = 1;
        if (CrochetsDesSalles().FusionnerDisponibilites) {
            uint32_t racine = 0;
            {
                // The outermost group is looked up in the source with the untranslated room
                // number; the inner guard ends before the hook, which receives the source group
                // and the destination room.
                BaseCouranteGuard autre(transfert.Source);
                racine = GroupeDeSallesRacine(lue.Salle);
            }
            if (racine != 0)
                CrochetsDesSalles().FusionnerDisponibilites(transfert.Source, racine, salle);
        }
    }
    return true;
}

} // namespace

std::string TracerRelationSalles(uint32_t relation, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                 bool recursif, bool idents)
{
    return Tracer(TableRelationSalles, relation, champs, suffixe, recursif, idents, indentation);
}
