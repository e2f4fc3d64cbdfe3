/*
 * Works out which weeks and places the current course shares with a constraint instance, and hands
 * out the objects that hold such instances. Creation looks up the maker registered for the
 * diagnostic kind, falls back to the plain class and, given a reserve, refills a returned object
 * instead of allocating one. Evaluation reads the course table at its current record, so the
 * caller must have made the course current first. The table of makers and the hooks are shared by
 * the whole process, while a reserve is passed in by its caller.
 */
#include "placement/model/ViolationsPotentielles.h"
#include "model/courses/LectureCours.h"

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/TablesPrivees.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <typeinfo>

using S = TypeDomaineHebdomadaire;

namespace {

// A negative count becomes 0, so that the cast to unsigned cannot turn it into a huge week.
uint32_t PlacesSemainePotentielles() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

// Compares raw bytes, so two keys match only when every byte agrees, any padding included.
bool MemeClePotentielle(const CleViolation& a, const CleViolation& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::array<TFabriqueViolation, NombreTypesDiagnostic>& Classes()
{
    // Built at the first call, which lets other units register during their own static start; a
    // null entry stands for the plain class.
    static std::array<TFabriqueViolation, NombreTypesDiagnostic> classes{};
    return classes;
}

} // namespace

int32_t PlaceDuCours(const TCours& c)
{
    if (c.Parente != ParenteCours::Fils || c.CoursPere == 0)
        return int32_t(c.Place);
    // A son at 3 whose father starts at 40 is at 43; if the father cannot be read, the 3 is
    // returned as it stands.
    const uint32_t relative = c.Place;
    TCours pere{};
    return LireCours(c.CoursPere, pere) ? int32_t(pere.Place + relative) : int32_t(relative);
}

// ---- Potential violations ------------------------------------------------------------------------------

TViolationPotentielle::TViolationPotentielle(const TDescripteurViolation& d) { TViolationPotentielle::Reprendre(d); }

void TViolationPotentielle::Reprendre(const TDescripteurViolation& d)
{
    // `Fabrique` is left alone: a refilled object still belongs to the maker that built it.
    Cle = d.Cle;
    Semaines = d.Semaines;
    DebutDP = int32_t(d.Place);
    NombrePlacesDP = int32_t(d.Nombre);
    DebutPlage = int32_t(d.PremierePlace);
    NombrePlaces = int32_t(d.NombrePlaces);
}

bool TViolationPotentielle::MemeViolation(const TViolationPotentielle& autre) const { return MemeClePotentielle(Cle, autre.Cle); }

uint32_t TViolationPotentielle::PlacesCommunes(int32_t place) const
{
    const TCours* c = TableCoursCourante();
    if (c == nullptr)
        return 0;
    // Both ranges are half-open and added in 64 bits against overflow. A course of 4 places at 10
    // and a range of 6 places from 12 meet from 12 to 14, which gives 2.
    const int64_t debut = std::max<int64_t>(place, DebutPlage);
    const int64_t fin = std::min<int64_t>(int64_t(place) + c->Duree, int64_t(DebutPlage) + NombrePlaces);
    return fin > debut ? uint32_t(fin - debut) : 0;
}

void TViolationPotentielle::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    // Cleared first, so that each early return below leaves an empty contribution.
    r = {};
    const TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    // The context is written as well as read: for a course in place, the caller gets its start
    // back in `Place`.
    if (!contexte.CoursDonne)
        contexte.Place = PlaceDuCours(*c);
    // The sign of `NombrePlaces` is tested before the cast, which would make a negative count a
    // huge range.
    if (c->Duree == 0 || NombrePlaces <= 0 ||
        !Chevauchent(uint32_t(contexte.Place), c->Duree, uint32_t(DebutPlage), uint32_t(NombrePlaces)))
        return;
    S semaines = SemainesRessourceCours(Cle.Genre, Cle.Ressource, Semaines);
    // A course given at a place counts its potential weeks that the frequency allows; the current
    // course where it is counts its own weeks.
    semaines = contexte.CoursDonne ? semaines & c->DomainePotentiel & SemainesFrequence(contexte.Frequence)
                                   : semaines & c->DomaineCours;
    r.Semaines = semaines;
    if (semaines.EstVide())
        return;
    uint32_t communes = PlacesCommunes(contexte.Place);
    const bool avecDP = DebutDP >= 0 && uint32_t(DebutDP) < PlacesSemainePotentielles() && NombrePlacesDP > 0;
    // For this range kind, meeting the second range too doubles the count less one: 3 shared
    // places give 5, and 1 stays 1.
    if (Cle.Plage == 3 && avecDP &&
        Chevauchent(uint32_t(contexte.Place), c->Duree, uint32_t(DebutDP), uint32_t(NombrePlacesDP)))
        communes = 2 * communes - 1;
    r.Contribution.Octets[0] = uint8_t(communes);
}

void EnregistrerClasseViolation(uint64_t types, TFabriqueViolation fabrique)
{
    // Bit k stands for kind k, so a mask of 0x5 registers kinds 0 and 2. A later registration
    // replaces an earlier one, and the bound of 64 keeps the shift within the mask.
    for (uint32_t k = 0; k < NombreTypesDiagnostic && k < 64; ++k)
        if (types & (uint64_t{1} << k))
            Classes()[k] = fabrique;
}

void ViderClassesViolation() { Classes().fill(nullptr); }

std::unique_ptr<TViolationPotentielle> CreerViolationPotentielle(const TDescripteurViolation& d)
{
    if (d.Cle.Diagnostic < NombreTypesDiagnostic)
        if (TFabriqueViolation f = Classes()[d.Cle.Diagnostic]) {
            std::unique_ptr<TViolationPotentielle> v = f(d);
            // Noted on the object so that `Rendre` can file it with the others of the same maker.
            v->Fabrique = f;
            return v;
        }
    return std::make_unique<TViolationPotentielle>(d);
}

// Hands back the last object returned for this maker. Its fields still describe the former
// violation, so the caller must call `Reprendre` before using it.
std::unique_ptr<TViolationPotentielle> TReserveViolations::Prendre(TFabriqueViolation fabrique)
{
    for (Classe& c : FClasses)
        if (c.Fabrique == fabrique) {
            if (c.Violations.empty())
                return nullptr;
            std::unique_ptr<TViolationPotentielle> v = std::move(c.Violations.back());
            c.Violations.pop_back();
            return v;
        }
    return nullptr;
}

void TReserveViolations::Rendre(std::unique_ptr<TViolationPotentielle> v)
{
    if (!v)
        return;
    // One made directly, not by its kind's maker, could not be told from the plain class.
    const TViolationPotentielle& violation = *v;
    if (v->Fabrique == nullptr && typeid(violation) != typeid(TViolationPotentielle))
        return;
    for (Classe& c : FClasses)
        if (c.Fabrique == v->Fabrique) {
            c.Violations.push_back(std::move(v));
            return;
        }
    // The first return for a maker opens its group; there is one group per maker, since `Prendre`
    // looks no further than the first match.
    const TFabriqueViolation f = v->Fabrique;
    FClasses.push_back({f, {}});
    FClasses.back().Violations.push_back(std::move(v));
}

size_t TReserveViolations::Taille() const
{
    size_t n = 0;
    for (const Classe& c : FClasses)
        n += c.Violations.size();
    return n;
}

std::unique_ptr<TViolationPotentielle> CreerViolationPotentielle(const TDescripteurViolation& d,
                                                                 TReserveViolations& reserve)
{
    // A kind beyond the table gets the null maker, hence the group of the plain class.
    const TFabriqueViolation f = d.Cle.Diagnostic < NombreTypesDiagnostic ? Classes()[d.Cle.Diagnostic] : nullptr;
    std::unique_ptr<TViolationPotentielle> v = reserve.Prendre(f);
    if (!v)
        return CreerViolationPotentielle(d);
    // The call is virtual, so a derived class refills its own fields too.
    v->Reprendre(d);
    return v;
}

void RendreViolationPotentielle(std::unique_ptr<TViolationPotentielle> v, TReserveViolations& reserve)
{
    reserve.Rendre(std::move(v));
}

S SemainesFrequence(uint8_t frequence)
{
    const TypeInfosBase& infos = InfosBase();
    // The weekly bit wins over the Q1 and Q2 bits; without it, both of these together join their
    // weeks.
    if (frequence == 0 || (frequence & FrequenceHebdomadaire))
        return infos.SemainesAnnee;
    S s{};
    if (frequence & FrequenceQ1)
        s = s | infos.SemainesQ1;
    if (frequence & FrequenceQ2)
        s = s | infos.SemainesQ2;
    return s;
}

S SemainesRessourceCours(uint8_t genre, uint32_t ressource, const S& semaines)
{
    const TCours* c = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (c == nullptr || r == nullptr)
        return {};
    S resultat{};
    // The loop below moves the relation table, so its position is guarded for the caller.
    XiPositionGuard garde(r);
    // Asked for every potential violation a placement records: the list keeps its room from one call to
    // the next (nothing below calls back here).
    thread_local std::vector<uint32_t> relations;
    RelationsDuCours(XiNumeroCourant(const_cast<TCours*>(c)), relations);
    for (uint32_t n : relations) {
        if (!XiLireArticle(r, n))
            continue;
        // Weeks are joined over the relations and masked at the end: relations on weeks 1-2 and
        // 2-3, asked for weeks 2 to 4, give 2 and 3.
        if ((r->GenreRessource == genre && r->Ressource == ressource) ||
            RessourcesLiees(genre, ressource, r->GenreRessource, r->Ressource))
            resultat = resultat | r->DomaineRelation;
    }
    return resultat & semaines;
}

CrochetsViolationsPotentielles& CrochetsDesViolationsPotentielles()
{
    static CrochetsViolationsPotentielles crochets;
    return crochets;
}

ISuiviViolations* SuiviViolations()
{
    // The hook is asked again at each call and its answer is not stored, so a change of manager is
    // seen at once.
    const auto& suivi = CrochetsDesViolationsPotentielles().Suivi;
    return suivi ? suivi() : nullptr;
}
