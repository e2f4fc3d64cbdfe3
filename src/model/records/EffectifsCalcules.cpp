/*
 * Keeps head counts computed from student memberships in one map per open base, keyed by genre and
 * record number, and combines them with the numbers typed in the records.
 * ReconstruireEffectifsCalcules fills the map from the bottom up: classes and class parts first,
 * then the groups, whose sums read those counts. Most readers work on the current record of the
 * genre's table, and the variants that take a number position the table first and then call them.
 * The course functions add up over the current course in the weeks of the current period; those
 * that take weeks make the periods current one after the other and ask the same functions again.
 */
#include "model/records/EffectifsCalcules.h"
#include "framework/base/Crochets.h"

#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Periodes.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

using TEffectifs = std::map<std::pair<uint8_t, uint32_t>, uint32_t>;

// One side table per open base, dropped with the base's tables.
std::map<TNetBase*, TEffectifs>& Tables()
{
    static std::map<TNetBase*, TEffectifs> tables;
    return tables;
}

// Searches without creating, so a base for which no table was made gives null and its computed
// counts read as 0.
TEffectifs* Courantes()
{
    auto i = Tables().find(BaseCourante());
    return i == Tables().end() ? nullptr : &i->second;
}

void AjouterEffectifsCalcules(uint8_t genre, uint32_t ressource, uint32_t effectif)
{
    // emplace keeps the first number stored for a key and ignores a later one, so fresh counts
    // need the map emptied beforehand.
    if (TEffectifs* t = Courantes())
        t->emplace(std::pair{genre, ressource}, effectif);
}

uint32_t NumeroCourantEffectifsCalcules(uint8_t genre)
{
    void* h = TableDeGenreRessource(genre);
    return h ? XiNumeroCourant(h) : 0;
}

// The number typed in the current record of the genre's table; 0 when not given.
uint32_t EffectifSaisi(uint8_t genre)
{
    void* h = TableDeGenreRessource(genre);
    if (!h || XiNumeroCourant(h) == 0)
        return 0;
    int32_t v = 0;
    switch (genre) {
    case 1: v = static_cast<const groupes::TGroupe*>(h)->Effectif; break;
    case 2: v = static_cast<const TClasse*>(h)->Effectif; break;
    case 3: v = static_cast<const TPartieDeClasse*>(h)->Effectif; break;
    case 4: v = static_cast<const TSalle*>(h)->Capacite; break;
    default: break;
    }
    // A negative number counts as not given: -5 becomes 0, and the computed count applies instead.
    return v > 0 ? uint32_t(v) : 0;
}

template <class F>
uint32_t SurRessource(uint8_t genre, uint32_t ressource, F f)
{
    void* h = TableDeGenreRessource(genre);
    if (!h || ressource == 0)
        return 0;
    // The routine f reads the current record of the genre's table, so the record is positioned
    // under the guard before f runs. A record that cannot be read counts 0.
    XiPositionGuard garde(h);
    return XiLireArticle(h, ressource) ? f() : 0;
}

TypeDomaineHebdomadaire SemainesPeriodeCourante()
{
    TPeriode* p = HandlePeriodes();
    // Without a current period the course is looked at over all weeks.
    return p && PeriodeCourante() != 0 ? p->DomainePeriode : TypeDomaineHebdomadaire::Toutes();
}

// Each period of the course's calendar that meets the weeks, made current; non-zero stops.
int32_t PourChaquePeriodeDuCours(const TypeDomaineHebdomadaire& semaines, const std::function<int32_t()>& routine)
{
    return PourChaquePeriode(routine, true, [&] { return FiltrePeriodeRencontreSemaines(semaines); });
}

} // namespace

void InscrireEffectifsCalcules()
{
    VOK_UNITE_INSCRITE();
    // The map is keyed by the base's address, so the entry has to go before the base does; a new
    // base at the same address would otherwise find the old counts.
    CrochetsDeLaBase().AvantDestruction.push_back(LibererEffectifsCalcules);
    InscrireEtapeApresChargement(EtapeApresChargement::EffectifsCalcules, [] {
        ReconstruireEffectifsCalcules();
        return false;
    });
    CrochetsDeLaFusion().ReconstruireEffectifsCalcules = ReconstruireEffectifsCalcules;
}

void LibererEffectifsCalcules() { Tables().erase(BaseCourante()); }

void CreerTableEffectifsCalcules()
{
    // The subscript creates the entry when it is absent. AjouterEffectifsCalcules drops its
    // numbers if there is none, so this must come before the filling.
    if (TNetBase* base = BaseCourante())
        Tables()[base].clear();
}

void ReconstruireEffectifsCalcules()
{
    CreerTableEffectifsCalcules();
    // Without student management classes and parts get no entry, and the groups below then sum
    // typed numbers alone.
    if (InfosBase().GestionEleves) {
        ParcourirClasses(0, [] {
            const uint32_t classe = NumeroCourantEffectifsCalcules(2);
            AjouterEffectifsCalcules(2, classe, NombreDElevesDeRessource(2, classe));
            return false;
        });
        ParcourirPartiesDeClasse(0, [] {
            const uint32_t partie = NumeroCourantEffectifsCalcules(3);
            AjouterEffectifsCalcules(3, partie, NombreDElevesDeRessource(3, partie));
            return false;
        });
    }
    // The groups sum what their components count, once these are known.
    groupes::ParcourirGroupes(0, [] {
        const uint32_t groupe = NumeroCourantEffectifsCalcules(1);
        uint32_t somme = 0;
        ParcourirComposantesDuGroupe(
            groupe,
            [&](const TVisiteRessource& visite) {
                // Takes the typed number before the computed one: a class typed at 30 and a part
                // typed at 0 that counts 12 students give the group 42.
                somme += EffectifRessourceCourante(visite.Genre);
                return false;
            },
            nullptr);
        AjouterEffectifsCalcules(1, groupe, somme);
        return false;
    });
}

uint32_t EffectifCalcule(uint8_t genre)
{
    const TEffectifs* t = Courantes();
    if (!t)
        return 0;
    auto i = t->find(std::pair{genre, NumeroCourantEffectifsCalcules(genre)});
    return i == t->end() ? 0 : i->second;
}

uint32_t EffectifCalculeDe(uint8_t genre, uint32_t ressource)
{
    return SurRessource(genre, ressource, [genre] { return EffectifCalcule(genre); });
}

uint32_t EffectifRessourceCourante(uint8_t genre)
{
    if (genre < 1 || genre > 4)
        return 0;
    const uint32_t saisi = EffectifSaisi(genre);
    // Typed 28 with 31 computed gives 28; typed 0 gives 31. Rooms have no entry in the map, so a
    // room without a typed capacity gives 0.
    return saisi != 0 ? saisi : EffectifCalcule(genre);
}

uint32_t EffectifRessource(uint8_t genre, uint32_t ressource)
{
    return SurRessource(genre, ressource, [genre] { return EffectifRessourceCourante(genre); });
}

std::string TexteEffectifCalcule(uint8_t genre) { return std::to_string(EffectifCalcule(genre)); }
std::string TexteEffectifRessourceCourante(uint8_t genre) { return std::to_string(EffectifRessourceCourante(genre)); }
std::string TexteEffectifRessource(uint8_t genre, uint32_t ressource)
{
    return std::to_string(EffectifRessource(genre, ressource));
}

uint32_t EffectifCoursCourant()
{
    const TypeDomaineHebdomadaire semaines = SemainesPeriodeCourante();
    uint32_t total = 0;
    // Classes and parts are added together: a class of 28 and a part of 12 make 40.
    for (uint8_t genre : {uint8_t(2), uint8_t(3)})
        ParcourirRessourcesDeGenreDuCoursCourant(
            genre,
            [&](const TVisiteRessource&) {
                total += EffectifRessourceCourante(genre);
                return 0;
            },
            nullptr, semaines, false, false);
    return total;
}

int32_t CapaciteSallesCoursCourant()
{
    int32_t total = 0;
    // The helper adds to total by reference, and its true answer ends the walk. A course without
    // rooms keeps 0.
    ParcourirRessourcesDeGenreDuCoursCourant(
        4, [&](const TVisiteRessource&) { return SommerCapaciteSalleCourante(total) ? 1 : 0; }, nullptr,
        SemainesPeriodeCourante(), false, false);
    return total;
}

uint32_t EffectifMaximalCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    uint32_t maximum = 0;
    PourChaquePeriodeDuCours(semaines, [&] {
        // The periods are compared, not added: 24 students in one and 30 in another give 30. No
        // matching period gives 0.
        maximum = std::max(maximum, EffectifCoursCourant());
        return 0;
    });
    return maximum;
}

bool SallesTropPetitesPourCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    return PourChaquePeriodeDuCours(semaines, [] {
               const int64_t capacite = CapaciteSallesCoursCourant();
               // Both sides are compared as 64-bit signed values, so a large unsigned count cannot
               // turn negative. With 35 seats for 40 students the answer is true at the first such
               // period; infinite capacity is left out beforehand.
               return capacite < CapaciteInfinie && capacite < int64_t(EffectifCoursCourant()) ? 1 : 0;
           }) != 0;
}

bool MoinsDeSallesQueDeProfesseursCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    return PourChaquePeriodeDuCours(semaines, [] {
               const TypeDomaineHebdomadaire periode = SemainesPeriodeCourante();
               // Equal numbers are enough: two teachers with two rooms give 0, with one room 1,
               // which ends the walk.
               return NombreRessourcesDeGenreDuCoursCourant(4, periode) <
                              NombreRessourcesDeGenreDuCoursCourant(0, periode)
                          ? 1
                          : 0;
           }) != 0;
}
