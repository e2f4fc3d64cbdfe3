/*
 * Describes the table that pairs services with classes through constant arrays of keys, stored
 * fields, trace lines and references, all built on the same two member offsets, and serves it
 * through thin functions over the shared table routines. The inscription ties the table to its
 * neighbours: deleting a service or a class deletes its pairs, and a class that has pairs is
 * reported as in use. The walks work by current record: an action gets no argument and reads the
 * current relation, service or class. Its answer true stops the walk, so the deleting actions
 * answer false.
 */
#include "repartition/WinRelationServiceRepartClasse.h"
#include "forecast/tables/TablePrevision.h"

#include "lists/LignesListe.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/RessourcesAnciennes.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace classes_repartition {
namespace {

// In the old single stream, after the services.
constexpr int32_t RangAncienClassesServices = 761;

// Keys, layout, traces and reference checks below find the members by these offsets. A member
// moved inside the record is followed by all of them, while its place in the stored record stays
// the one given in ChampsServiceClasse.
constexpr uint16_t CService = offsetof(TRelationServiceRepartClasse, NumeroServiceRepart),
                   CClasse = offsetof(TRelationServiceRepartClasse, NumeroClasse);

// The pairs are sorted both ways, so that the classes of one service and the services of one class
// are each a contiguous run. With the pairs (5,2), (5,9) and (7,2), this order brings together the
// two classes of service 5, and the next one brings together services 5 and 7 under class 2.
constexpr PartieCle CleServiceClasse[] = {{CService, 4, ComparerCardinaux}, {CClasse, 4, ComparerCardinaux}};
constexpr PartieCle CleClasseService[] = {{CClasse, 4, ComparerCardinaux}, {CService, 4, ComparerCardinaux}};
constexpr Index IndexServiceClasse[] = {{true, CleServiceClasse}, {false, CleClasseService}};

// Three four-byte numbers at 0, 4 and 8 make the 12 bytes of the stored record, while the record
// in memory takes 16, so one cannot be copied onto the other as a block.
constexpr Champ ChampsServiceClasse[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, CService, 4, Conversion::Reference, &TableServiceRepartition, RegleReference::Abandonner},
    {8, 4, CClasse, 4, Conversion::Reference, &TableClasse, RegleReference::Abandonner},
};
constexpr Disposition DispositionsServiceClasse[] = {{TailleEnregistrementRelationServiceRepartClasse, ChampsServiceClasse}};

constexpr ChampTrace TraceServiceClasse[] = {
    {"ServiceRepart = %d;", CService, 4, GenreTrace::Reference, nullptr, &TableServiceRepartition, 0},
    {"Classe = %d;", CClasse, 4, GenreTrace::Reference, nullptr, &TableClasse, 1},
};

constexpr ControleReference ReferencesServiceClasse[] = {
    {CService, &TableServiceRepartition, false, "NumeroService incorrect pour la relationServiceRepartClasse "},
    {CClasse, &TableClasse, false, "NumeroClasse incorrect pour la relationServiceRepartClasse "},
};

// Existence is not enough: the nameless class is refused even when its number exists. The old
// reader, the addition and the check all use this one test, so they accept the same pairs.
bool ClasseValide(uint32_t classe) { return classe != 0 && Existe(TableClasse, classe) && classe != ClasseSansNom(); }

// The relations whose first key part `membre` holds `valeur`, each with the record its other side names current.
bool ParcourirPaires(int32_t index, uint16_t membre, uint32_t valeur, uint16_t membreAutre, const Table& autre,
                     const std::function<bool()>& action)
{
    // The walk starts at the first key holding `valeur` and ends at the first record that no
    // longer holds it. This finds all the pairs only if `membre` is the first part of the key of
    // `index`; with the other index the matching records would be scattered.
    return ParcourirDepuisCleAvecLien(
        TableRelationServiceRepartClasse, index, [&](void* a) { Poser32(a, membre, valeur); },
        [&](const void* a) { return Lire32(a, membre) == valeur; }, membreAutre, autre, action);
}

std::string TraceRelationClasse() { return TracerRelationServiceRepartClasseCourante(1); }

} // namespace
} // namespace classes_repartition

using namespace classes_repartition;

// A pair present in the destination is matched, not added.
constinit const Table TableRelationServiceRepartClasse =
    TablePrevision<TRelationServiceRepartClasse, "RelationServiceRepartClasse", "la relationServiceRepartClasse",
                   0>::DecrirePaires(
        0x74, IndexServiceClasse, DispositionsServiceClasse, TraceServiceClasse, ReferencesServiceClasse, CService, 3,
        {.verifierCourant = VerifierRelationServiceRepartClasseCourante});

void DeclarerTableRelationsServiceRepartClasse(TNetBase& base) { Declarer(TableRelationServiceRepartClasse, base); }

void InscrireTableRelationsServiceRepartClasse()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationServiceRepartClasse.");
    InscrireDeclarationTable(TableRelationServiceRepartClasse.nom, DeclarerTableRelationsServiceRepartClasse);
    InscrireLecteurAncien(RangAncienClassesServices, TableRelationServiceRepartClasse,
                          LireRelationsServiceRepartClasse);
    // A deleted service takes its classes with it, a deleted class its relations.
    InscrireEtapeSuppression(TableServiceRepartition, 3, [](uint32_t service) {
        // The comma drops the result of the deletion and answers false, so one failed deletion
        // does not end the walk and the remaining pairs are still treated.
        ParcourirClassesDeServiceRepartition(service, [] { return SupprimerRelationServiceRepartClasseCourante(), false; });
    });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::ServicesRepartition, [](uint32_t classe) {
        ParcourirServicesRepartitionDeClasse(classe, [] { return SupprimerRelationServiceRepartClasseCourante(), false; });
    });
    // The action answers true at the first pair met, which makes the result of the walk itself the
    // answer: true when the class has at least one service.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::ServicesRepartition, [](uint32_t classe) {
        return ParcourirServicesRepartitionDeClasse(classe, [] { return true; });
    });
}

TRelationServiceRepartClasse* RelationServiceRepartClasseCourante()
{
    return Article<TRelationServiceRepartClasse>(TableRelationServiceRepartClasse);
}

uint32_t NombreRelationsServiceRepartClasse() { return Nombre(TableRelationServiceRepartClasse); }

void LireRelationsServiceRepartClasse(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const uint32_t contexteServices = ContexteTable(TableServiceRepartition.nom);
    LireFluxAvant10<TRelationServiceRepartClasse>(
        TableRelationServiceRepartClasse, flux, nombre, ajouter, TailleEnregistrementRelationServiceRepartClasseAncien,
        [contexteServices](TFluxAncienFormat& f, TRelationServiceRepartClasse& r) {
            // Both numbers are read before any test, so that a refused pair still consumes its 8
            // bytes and the next one is read from the right place.
            uint32_t service = f.Lire32();
            // The classes of an old stream are ranks of its combined resources.
            uint32_t classe = f.Lire32();
            // The translations come first because the existence tests must bear on the numbers of
            // the base, not on those of the stream.
            if (!AppliquerTranslation(service, contexteServices) ||
                !AppliquerTranslation(classe, ContexteRessourcesAnciennes) || !ClasseValide(classe) ||
                !ServiceRepartitionExiste(service))
                return false;
            r.NumeroServiceRepart = service;
            r.NumeroClasse = classe;
            return true;
        });
}

bool AjouterRelationServiceRepartClasseCourante() { return AjouterCourant(TableRelationServiceRepartClasse); }

bool AjouterClasseAuServiceRepartition(uint32_t service, uint32_t classe)
{
    if (!ServiceRepartitionExiste(service) || !ClasseValide(classe))
        return false;
    return Creer(TableRelationServiceRepartClasse, [&](void* a) {
        auto* r = static_cast<TRelationServiceRepartClasse*>(a);
        r->NumeroServiceRepart = service;
        r->NumeroClasse = classe;
    });
}

bool SupprimerRelationServiceRepartClasseCourante() { return SupprimerCourant(TableRelationServiceRepartClasse, true); }

bool ChercherRelationServiceRepartClasse(uint32_t service, uint32_t classe)
{
    // Both parts of the key are given, so this looks for one exact pair; the record is cleared
    // first so that nothing left in it takes part in the search.
    return ChercherCle<TRelationServiceRepartClasse>(TableRelationServiceRepartClasse,
                                                     IndexRelationServiceRepartClasse::ServiceClasse,
                                                     [&](TRelationServiceRepartClasse& r) {
                                                         std::memset(&r, 0, sizeof r);
                                                         r.NumeroServiceRepart = service;
                                                         r.NumeroClasse = classe;
                                                     });
}

bool ParcourirServicesRepartitionDeClasse(uint32_t classe, const std::function<bool()>& action)
{
    return ParcourirPaires(IndexRelationServiceRepartClasse::ClasseService, CClasse, classe, CService,
                           TableServiceRepartition, action);
}

bool ParcourirServicesRepartitionDeClasseCourante(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableClasse, ParcourirServicesRepartitionDeClasse, action);
}

bool ParcourirClassesDeServiceRepartition(uint32_t service, const std::function<bool()>& action)
{
    return ParcourirPaires(IndexRelationServiceRepartClasse::ServiceClasse, CService, service, CClasse, TableClasse,
                           action);
}

bool ParcourirClassesDuServiceRepartitionCourant(const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && ParcourirClassesDeServiceRepartition(XiNumeroCourant(s), action);
}

bool ParcourirClassesDuGroupeDeServicesCourant(const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    const uint32_t n = NumeroCourantDe(s);
    // The service is read again from its number before its fields are used, and a base without a
    // current service answers false.
    if (n == 0 || !XiLireArticle(s, n))
        return false;
    // Copied now because the walk below changes the current service, and with it what `s` points
    // to. A head must carry its own number here for its sons to be found.
    const uint32_t pere = s->NumeroServicePere;
    // A service alone: its own classes. A son or a head with sons: every son of the head, from the first in
    // index 7 (the head sorts before its sons there), whatever son the walk was started on.
    if (s->EstPere && NombreDeFilsDeServiceRepartition(n) == 0)
        return ParcourirClassesDeServiceRepartition(n, action);
    // For a head 12 with sons 13 and 15, a start on 15 gives father 12, then the classes of 13 and
    // those of 15. The answer of the inner walk is passed on, so a true from `action` ends both
    // walks. A class taught in two sons is met twice, once per relation.
    return ParcourirServicesRepartitionDepuisCle(
        IndexServiceRepartition::Groupe,
        [pere](TServiceRepartition& t) {
            t.NumeroServicePere = pere;
            t.EstPere = 0;
        },
        [pere](const TServiceRepartition& t) { return t.NumeroServicePere == pere; },
        [&] { return ParcourirClassesDuServiceRepartitionCourant(action); });
}

bool VerifierRelationServiceRepartClasseCourante(bool reparer, bool signaler)
{
    // The two tests follow the order of ReferencesServiceClasse, service then class, and must keep
    // it. The class test is stricter than existence, since it also rejects the nameless class.
    return VerifierReferences<TRelationServiceRepartClasse>(
        TableRelationServiceRepartClasse, reparer, signaler, TraceRelationClasse,
        [] { SupprimerRelationServiceRepartClasseCourante(); },
        {[](const TRelationServiceRepartClasse& r) { return ServiceRepartitionExiste(r.NumeroServiceRepart); },
         [](const TRelationServiceRepartClasse& r) { return ClasseValide(r.NumeroClasse); }});
}

std::string TracerRelationServiceRepartClasseCourante(uint64_t champs, const std::string& suffixe,
                                                      int32_t indentation, bool idents, bool recursif)
{
    // The shared dump takes `recursif` and `idents` before `indentation`, unlike this function.
    // Booleans and integers convert silently into each other, so a swap here would still compile.
    return TracerCourant(TableRelationServiceRepartClasse, champs, suffixe, recursif, idents, indentation);
}
