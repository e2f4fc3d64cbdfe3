/*
 * Keeps the table of relations that tie an alternation to a period within a calendar, calendar 0
 * meaning no particular calendar. In memory a relation holds record numbers, which are converted
 * when records are read, written or merged from another base. Searches and changes go through one
 * shared current record, so a walk first collects record numbers and then visits them, and a
 * position guard protects callers that need the current record kept. Deleting a relation or ending
 * a merge recomputes the weeks of the alternations concerned from their relations. The same data
 * feeds the evaluation weeks, rebuilt after a load, and the prorating of durations, which learns
 * about the current course through hooks.
 */
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/TableauIndices.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "datafile/ApresChargement.h"
#include "datafile/EtapesChargement.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

using namespace octets;
using namespace calendrier;

namespace {

using TRelation = TRelationAlternancePeriodeCalendrier;
// Keep this text equal to .nom in the table description below: the declaration is registered under
// this constant, while DeclarerRelations looks the table up by .nom. Translations of relation
// records are also filed under it.
constexpr std::string_view NomTableAlternancesPeriodesCalendriers = "RELATIONALTERNANCEPERIODECALENDRIER";

// Offsets inside the record in memory, used by the keys, the field list and the link. They are
// unrelated to the file offsets 0, 4, 8 and 12 in ChampsRelation.
constexpr uint16_t RAlternance = offsetof(TRelation, Alternance);
constexpr uint16_t RPeriode = offsetof(TRelation, Periode);
constexpr uint16_t RCalendrier = offsetof(TRelation, Calendrier);

// The order of the parts matters: Relations() fills the first one or two parts of a key and reads
// the matching records as one run. Its choice of champ1 and champ2 for each index has to follow
// these three definitions.
constexpr cadre::PartieCle CleAlternance[] = {{RAlternance, 4, ComparerCardinaux},
                                              {RCalendrier, 4, ComparerCardinaux},
                                              {RPeriode, 4, ComparerCardinaux}};
constexpr cadre::PartieCle CleCalendrier[] = {{RCalendrier, 4, ComparerCardinaux}, {RPeriode, 4, ComparerCardinaux}};
constexpr cadre::PartieCle ClePeriode[] = {{RPeriode, 4, ComparerCardinaux}, {RCalendrier, 4, ComparerCardinaux}};
// The first key holds all three references, so it identifies a full triple, and ChercherRelation
// relies on it for an exact search. The other two start from the calendar and from the period and
// serve the walks in those directions.
constexpr cadre::Index IndexRelation[] = {{true, CleAlternance}, {false, CleCalendrier}, {false, ClePeriode}};

// The calendar is kept by a later unit: its Ident goes through the hooks (see the two routines below).
constexpr cadre::Champ ChampsRelation[] = {
    {0, 4, cadre::MembreIdent, 4},
    {4, 4, RAlternance, 4, cadre::Conversion::Reference, &TableAlternance, cadre::RegleReference::Abandonner},
    {8, 4, RPeriode, 4, cadre::Conversion::Reference, &TablePeriode, cadre::RegleReference::Abandonner},
    {12, 4, RCalendrier, 4}};
constexpr cadre::Disposition DispositionsRelation[] = {{TailleEnregistrementRelation, ChampsRelation}};

// The calendar's Ident read into its record number; a relation to an unknown calendar is left out.
bool ResoudreCalendrier(void* article, const cadre::Disposition&)
{
    // On entry Calendrier still holds the Ident from the file, and it is replaced in place by a
    // record number. The Ident is copied first because a result of 0 is ambiguous: Ident 0 gives 0
    // and the relation is accepted, while an Ident of 7 that no calendar has also gives 0 but
    // returns false.
    auto* r = static_cast<TRelation*>(article);
    const uint32_t ident = r->Calendrier;
    r->Calendrier = ident == 0 ? 0 : CalendrierDIdent(ident);
    return ident == 0 || r->Calendrier != 0;
}

void EcrireIdentCalendrier(const void* article, uint8_t* fichier)
{
    // Offset 12 is the place of the calendar in ChampsRelation. If the layout of the file record
    // changes, both must change together, or the Ident would land on another field.
    PutU32(fichier + 12, IdentDeCalendrier(static_cast<const TRelation*>(article)->Calendrier));
}

// The calendar, kept by the records, is known through its hooks.
constexpr cadre::Lien LiensRelation[] = {{.nom = "Calendrier", .membre = RCalendrier, .existe = CalendrierExiste}};

} // namespace

// Merges and checks are the unit's own (see DeclarerRelations).
const cadre::Table TableRelationAlternancePeriode{
    .nom = "RELATIONALTERNANCEPERIODECALENDRIER",
    .module = 0x62,
    .tailleArticle = sizeof(TRelation),
    .index = IndexRelation,
    .dispositions = DispositionsRelation,
    .libelle = "RelationAlternancePeriodeCalendrier",
    .liens = LiensRelation,
    .apresLecture = ResoudreCalendrier,
    .apresEcriture = EcrireIdentCalendrier,
    .etat = cadre::EtatDe<TRelation>,
    .verifier = VerifierRelations,
};

namespace {

cadre::EtatTable* AlternancesPeriodesCalendriersCourante()
{
    return cadre::Etat(TableRelationAlternancePeriode);
}

// Besides declaring the table, sets three reactions on it: filling an empty table, merging from
// another base, and tidying up after the merge. They are set on the table found in this base, so
// each base declared gets its own.
void DeclarerRelations(TNetBase& base)
{
    cadre::Declarer(TableRelationAlternancePeriode, base);
    TNetXi* t = base.ChercherTable(TableRelationAlternancePeriode.nom);
    if (!t)
        return;
    // Defaults are created only when the table has no record, so relations that were loaded are
    // not mixed with default ones. They are made for calendar 0.
    t->SurDefauts = [](TNetXi& table) {
        cadre::EtatTable* e = TableRelationAlternancePeriode.etat(table.Base);
        if (!e || XiNombreArticles(e->h) != 0)
            return;
        TreatmentScope traitement(0x80620000);
        CreerRelationsParDefautDuCalendrier(0);
    };
    t->SurTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases& transfert) {
        return FusionnerRelations(transfert.Source, transfert.Destination, transfert.PhaseDemandee,
                                  transfert.PhaseCourante != 0);
    };
    // Merged relations can extend the weeks an alternation covers, so the stored weeks are
    // recomputed once the transfer is over. RetablirDomainesAlternances works on the current base,
    // hence the guard that makes the destination current for the length of the call.
    t->SurApresTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases& transfert) {
        BaseCouranteGuard destination(transfert.Destination);
        RetablirDomainesAlternances();
        return true;
    };
}

// Record numbers of the relations whose first key parts match, in the index's order.
std::vector<uint32_t> Relations(int32_t index, uint32_t premier, std::optional<uint32_t> second = std::nullopt)
{
    // Returns a copy of the numbers rather than walking the index live. Callers delete relations
    // or change their period while they go through the result, and either would disturb a walk
    // along the index being read.
    std::vector<uint32_t> numeros;
    TRelation* h = HandleRelations();
    if (!h)
        return numeros;
    // Taken before the key fields are written, since the search below overwrites the shared
    // current record that a caller may still be using.
    XiPositionGuard garde(h);
    uint32_t* champ1 = nullptr;
    uint32_t* champ2 = nullptr;
    switch (index) {
    case IndexRelationAlternance: champ1 = &h->Alternance, champ2 = &h->Calendrier; break;
    case IndexRelationCalendrier: champ1 = &h->Calendrier, champ2 = &h->Periode; break;
    default: champ1 = &h->Periode, champ2 = &h->Calendrier; break;
    }
    // Parts of the key that are not given stay at 0, the lowest value, so the search lands at the
    // start of the group. For alternation 5 without a second part it looks for (5, 0, 0) and then
    // reads on while Alternance is 5.
    h->Alternance = h->Periode = h->Calendrier = 0;
    *champ1 = premier;
    if (second)
        *champ2 = *second;
    XiChercher(h, index);
    // A positive result does not prove an exact match, ChercherRelation accepts just 1 for that,
    // so the first record is compared with the wanted parts like the following ones. The first
    // record that differs ends the run, as equal keys are neighbours in the index.
    for (bool ok = XiResultat > 0; ok; ok = XiSuivant(h, index)) {
        if (*champ1 != premier || (second && *champ2 != *second))
            break;
        numeros.push_back(XiNumeroCourant(h));
    }
    return numeros;
}

// Visits relations by number, each being the current record while the routine runs. The routines
// therefore read their data from HandleRelations() rather than from a parameter.
int32_t Parcourir(const std::vector<uint32_t>& numeros, const TRoutineRelation& routine)
{
    return PourChaqueNumero(HandleRelations(), numeros, routine);
}

} // namespace

void InscrireTableRelations()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(NomTableAlternancesPeriodesCalendriers, DeclarerRelations);
}

void DesinscrireTableRelations()
{
    DesinscrireDeclarationTable(NomTableAlternancesPeriodesCalendriers);
}

namespace {

// Period counts (less one) of the calendars of ranks 1 and 2 before a change of the year's dates.
std::array<int32_t, 3>& PeriodesMemorisees()
{
    // One array for the whole process, not one per base: it carries the counts from the
    // MemoriserCalendriers step to the RecalculerCalendriers step of the same change of dates. The
    // ranks index it directly, so slot 0 stays unused.
    static std::array<int32_t, 3> comptes{};
    return comptes;
}

} // namespace

namespace {

// Ranks of the calendar's blocks in an old-format file: the relations refer to the alternations,
// the periods and the calendars (whose block, when its unit reads one, comes at 520) by their places
// in the file, so they come last.
constexpr int32_t RangAncienAlternances = 500;
// The value must stay between those of the alternations and the relations. A relation read before
// its period would find no translation for it and be skipped.
constexpr int32_t RangAncienPeriodes = 510;
constexpr int32_t RangAncienRelations = 530;

} // namespace

// Registers the three calendar tables, their readers for old-format files, the step that runs
// after a load and the three steps of a change of the year's dates. The last three depend on one
// another: counts are stored, periods are shifted, and then the counts are compared.
void InscrireTablesCalendrier()
{
    VOK_UNITE_INSCRITE();
    InscrireTableAlternances();
    InscrireTablePeriodes();
    InscrireTableRelations();
    InscrireLecteurTableAncienFormat(RangAncienAlternances, "ALTERNANCE", [](TFluxAncienFormat& flux, const TypeVersion&) {
        LireAlternancesAncienFormat(flux, cadre::CompteAncienFormat("ALTERNANCE"));
    });
    InscrireLecteurTableAncienFormat(RangAncienPeriodes, "PERIODE", [](TFluxAncienFormat& flux, const TypeVersion&) {
        LirePeriodesAncienFormat(flux, cadre::CompteAncienFormat("PERIODE"));
    });
    InscrireLecteurTableAncienFormat(RangAncienRelations, NomTableAlternancesPeriodesCalendriers, [](TFluxAncienFormat& flux, const TypeVersion&) {
        LireRelationsAncienFormat(flux, cadre::CompteAncienFormat(NomTableAlternancesPeriodesCalendriers));
    });
    InscrireEtapeApresChargement(EtapeApresChargement::CorrespondanceSemaines, [] {
        CalculerCorrespondanceSemaines();
        return true;
    });
    // Has to run before the periods are shifted, because the comparison made afterwards needs the
    // counts as they were under the old dates.
    InscrireDecalageSemaines(EtapeChangementDates::MemoriserCalendriers, [](ContexteChangementDates&) {
        for (int32_t rang = 1; rang <= 2; ++rang)
            PeriodesMemorisees()[size_t(rang)] = NombrePeriodesCalendrier(CalendrierDeRang(rang)) - 1;
    });
    InscrireDecalageSemaines(EtapeChangementDates::Periodes, [](ContexteChangementDates& c) {
        DecalerPeriodes(c.SemainePremiere, c.SemaineDerniere, c.SemaineAncienneDerniere);
    });
    // A calendar's courses are recomputed when its number of periods has changed. If 4 periods
    // were stored as 3 and the calendar now has 3 periods, 2 differs from 3 and the hook is
    // called; with 4 periods still there, nothing happens. A rank without a calendar, or a hook
    // that is not set, is passed over.
    InscrireDecalageSemaines(EtapeChangementDates::RecalculerCalendriers, [](ContexteChangementDates&) {
        const auto& recalculer = CrochetsDesCours().RecalculerSemainesCoursDuCalendrier;
        for (int32_t rang = 1; rang <= 2; ++rang) {
            const uint32_t calendrier = CalendrierDeRang(rang);
            if (calendrier != 0 && recalculer &&
                NombrePeriodesCalendrier(calendrier) - 1 != PeriodesMemorisees()[size_t(rang)])
                recalculer(calendrier);
        }
    });
}

// Passing nullptr empties a step of the change of dates. The tables go in the reverse order of
// their registration, the relations before the periods and alternations they refer to.
void DesinscrireTablesCalendrier()
{
    InscrireDecalageSemaines(EtapeChangementDates::MemoriserCalendriers, nullptr);
    InscrireDecalageSemaines(EtapeChangementDates::Periodes, nullptr);
    InscrireDecalageSemaines(EtapeChangementDates::RecalculerCalendriers, nullptr);
    DesinscrireEtapeApresChargement(EtapeApresChargement::CorrespondanceSemaines);
    DesinscrireTableRelations();
    DesinscrireTablePeriodes();
    DesinscrireTableAlternances();
}

// Gives the shared current record of the current base, or null when the table is not available,
// which the callers test. Its content changes with every search, read or creation, so copy the
// fields needed before calling anything that moves it.
TRelationAlternancePeriodeCalendrier* HandleRelations()
{
    return cadre::Article<TRelation>(TableRelationAlternancePeriode);
}

// ---- Readers -----------------------------------------------------------------------------------

bool LireRelations(ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle)
{
    // Bases before 10.0.0.0.1 have records of another size, which refer to other tables by place
    // in the file, so they go to the older reader. LireRelationsAncienFormat makes the same test
    // to choose the size of a record, and the two must agree.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        return LireRelationsAnciennes(flux, nombre, garder, controle);
    cadre::EtatTable* e = AlternancesPeriodesCalendriersCourante();
    const cadre::Disposition& l = cadre::DispositionCourante(TableRelationAlternancePeriode);
    // With garder false the records are still read, which moves the stream past the block, but
    // none is added. A record refused by LireArticle, for instance because its calendar is
    // unknown, is dropped without stopping the load.
    return LireEnregistrements<TailleEnregistrementRelation>(flux, nombre, controle, [&](uint32_t, const uint8_t* o) {
        if (garder && e && cadre::LireArticle(TableRelationAlternancePeriode, *e, l, o, e->h, 0))
            XiAjouter(e->h);
    });
}

namespace {

// One record of an older layout given by file ordinals; skipped when one has no translation.
void AjouterRelationAncienne(uint32_t i, uint32_t alternance, uint32_t periode, uint32_t calendrier)
{
    TRelation* h = HandleRelations();
    // Starts from the default alternation and the full-year period, so an alternation of 0 in the
    // file simply leaves the default in place. The period has no such exception: it must
    // translate, or the record is counted as skipped.
    InitialiserRelation(*h);
    if (alternance != 0) {
        if (!cadre::TraduireReference(alternance, "ALTERNANCE"))
            return CompterEnregistrementSansTranslation();
        h->Alternance = alternance;
    }
    if (!cadre::TraduireReference(periode, "PERIODE"))
        return CompterEnregistrementSansTranslation();
    h->Periode = periode;
    if (calendrier != 0) {
        if (!cadre::TraduireReference(calendrier, "CALENDRIER"))
            return CompterEnregistrementSansTranslation();
        h->Calendrier = calendrier;
    }
    // The place in the file is tied to the new record number, so that later data referring to this
    // relation by its place can be translated.
    if (AjouterRelation())
        AjouterTranslation(ContexteTable(NomTableAlternancesPeriodesCalendriers), i, XiNumeroCourant(h));
    else
        XiResultat = -2;
}

} // namespace

bool LireRelationsAnciennes(ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle)
{
    return LireEnregistrements<TailleEnregistrementRelationAncien>(flux, nombre, controle,
                                                                   [&](uint32_t i, const uint8_t* o) {
                                                                       if (garder && HandleRelations())
                                                                           AjouterRelationAncienne(i, GetU32(o), GetU32(o + 4),
                                                                                                   GetU32(o + 8));
                                                                   });
}

// This layout has no alternation, just a period and a calendar. The 0 passed on makes each
// relation belong to the default alternation.
bool LireRelationsConversion(ByteReader& flux, uint32_t nombre, const std::function<void()>& controle)
{
    return LireEnregistrements<TailleEnregistrementRelationConversion>(flux, nombre, controle,
                                                                       [](uint32_t i, const uint8_t* o) {
                                                                           if (HandleRelations())
                                                                               AjouterRelationAncienne(i, 0, GetU32(o),
                                                                                                       GetU32(o + 4));
                                                                       });
}

// ---- Finding -----------------------------------------------------------------------------------

bool ChercherRelationDePosition(uint32_t position)
{
    return ChercherSurIndex(HandleRelations(), &TRelation::Position, position, IndexRelationPosition);
}

// Looks for the exact triple and, on success, leaves that relation current. It overwrites the key
// fields of the shared record without a guard, so a caller that still needs the current relation
// has to protect it, as VerifierRelations does.
bool ChercherRelation(uint32_t alternance, uint32_t periode, uint32_t calendrier)
{
    TRelation* h = HandleRelations();
    if (!h)
        return false;
    h->Alternance = alternance;
    h->Periode = periode;
    h->Calendrier = calendrier;
    XiChercher(h, IndexRelationAlternance);
    return XiResultat == 1;
}

// True for the relation of the default alternation to the full-year period with calendar 0.
// SupprimerRelationCourante refuses to delete it unless forced. The same pair tied to a real
// calendar does not count as the default.
bool EstRelationParDefaut()
{
    TRelation* h = HandleRelations();
    return h && XiNumeroCourant(h) != 0 && h->Alternance == IdentAlternanceParDefaut() &&
           h->Periode == IdentPeriodeAnneeComplete() && h->Calendrier == 0;
}

int32_t NombreRelationsAlternanceCalendrier(uint32_t alternance, uint32_t calendrier)
{
    return int32_t(Relations(IndexRelationAlternance, alternance, calendrier).size());
}

int32_t NombreRelations()
{
    TRelation* h = HandleRelations();
    return h ? int32_t(XiNombreArticles(h)) : 0;
}

// ---- Walkers -----------------------------------------------------------------------------------

int32_t PourChaqueRelationDAlternance(uint32_t alternance, const TRoutineRelation& routine)
{
    return Parcourir(Relations(IndexRelationAlternance, alternance), routine);
}

int32_t PourChaqueRelationDeCalendrier(uint32_t calendrier, const TRoutineRelation& routine)
{
    return Parcourir(Relations(IndexRelationCalendrier, calendrier), routine);
}

int32_t PourChaqueRelationDePeriode(uint32_t periode, const TRoutineRelation& routine)
{
    return Parcourir(Relations(IndexRelationPeriode, periode), routine);
}

int32_t PourChaqueRelationDePeriodeCourante(const TRoutineRelation& routine)
{
    return PourChaqueRelationDePeriode(PeriodeCourante(), routine);
}

// ---- Periods of a calendar, calendars of a period ----------------------------------------------

void ListerPeriodesCalendrier(uint32_t calendrier, bool garderAnneeComplete, TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    InitialiserListeCardinaux(liste);
    TRelation* h = HandleRelations();
    if (!h)
        return;
    // Several alternations can link the same period to the calendar, so a period may come up more
    // than once; the insertion keeps one entry for each.
    Parcourir(Relations(IndexRelationCalendrier, calendrier), [&] {
        AjouterDansListeTrieeSansDoublon(h->Periode, liste);
        return 0;
    });
    // The full year is removed only when the list has other periods. A calendar linked to the full
    // year and periods 4 and 6 gives 4 and 6, whereas one linked to the full year alone keeps it,
    // so it does not look as if it had no period.
    if (!garderAnneeComplete && liste.Nombre > 1)
        RetirerDeListeTriee(IdentPeriodeAnneeComplete(), liste);
}

int32_t NombrePeriodesCalendrier(uint32_t calendrier)
{
    TListeCardinaux liste{};
    ListerPeriodesCalendrier(calendrier, true, liste);
    const auto n = int32_t(liste.Nombre);
    LibererListeCardinaux(liste);
    return n;
}

// Each period is made current in the period table before the filter and the routine run, and both
// read it there. A period refused by the filter counts as a routine result of 0.
int32_t PourChaquePeriodeCalendrier(uint32_t calendrier, const std::function<int32_t()>& routine,
                                    const TFiltrePeriode& filtre, bool sauver, bool garderAnneeComplete)
{
    TPeriode* p = HandlePeriodes();
    if (!p)
        return 0;
    TListeCardinaux liste{};
    ListerPeriodesCalendrier(calendrier, garderAnneeComplete, liste);
    // The numbers are copied and the list is released before the first call of the routine, so
    // nothing is left to free whatever way the walk ends.
    const std::vector<uint32_t> periodes(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    return PourChaqueNumero(p, periodes, [&] { return filtre && !filtre() ? 0 : routine(); }, sauver);
}

void ListerCalendriersDePeriode(uint32_t periode, TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    InitialiserListeCardinaux(liste);
    TRelation* h = HandleRelations();
    // Period 0 means no period, so the list stays empty. Calendar 0 is not filtered out below: a
    // period linked outside any particular calendar has 0 in its list, and
    // NombreCalendriersDePeriode counts it.
    if (!h || periode == 0)
        return;
    Parcourir(Relations(IndexRelationPeriode, periode), [&] {
        AjouterDansListeTrieeSansDoublon(h->Calendrier, liste);
        return 0;
    });
}

int32_t NombreCalendriersDePeriode(uint32_t periode)
{
    TListeCardinaux liste{};
    ListerCalendriersDePeriode(periode, liste);
    const auto n = int32_t(liste.Nombre);
    LibererListeCardinaux(liste);
    return n;
}

int32_t NombreCalendriersDePeriodeCourante()
{
    return NombreCalendriersDePeriode(PeriodeCourante());
}

// Joins the labels of the alternation's periods in the order of the relations' Ident, leaving out
// the full year. The separator depends on the calendar of the label written just before: A and B
// in calendar 3 followed by C in calendar 4 give "A + B , C".
std::string TextePeriodesAlternanceCourante()
{
    TRelation* h = HandleRelations();
    const uint32_t alternance = AlternanceCourante();
    if (!h || alternance == 0)
        return {};
    const uint32_t anneeComplete = IdentPeriodeAnneeComplete();
    std::string texte;
    bool premier = true;
    uint32_t calendrier = 0;
    XiPositionGuard garde(h);
    for (uint32_t n : cadre::NumerosDansIndex(h, IndexRelationIdent)) {
        if (!XiLireArticle(h, n) || h->Alternance != alternance || h->Periode == anneeComplete)
            continue;
        if (!premier)
            texte += h->Calendrier == calendrier ? " + " : " , ";
        premier = false;
        calendrier = h->Calendrier;
        texte += LibellePeriode(h->Periode);
    }
    return texte;
}

bool AlternanceCouranteLieeAPeriodeCloturee()
{
    TRelation* h = HandleRelations();
    const uint32_t alternance = AlternanceCourante();
    if (!h || alternance == 0)
        return false;
    // The routine looks at the period of the relation that the walk has made current and answers 1
    // for a closed one, so a result other than 0 means that at least one was met.
    return PourChaqueRelationDAlternance(alternance, [h] { return EstClotureePeriode(h->Periode) ? 1 : 0; }) != 0;
}

// ---- Changes -----------------------------------------------------------------------------------

void InitialiserRelation(TRelation& relation)
{
    // Clears the whole record first, Ident and Position included, so that nothing of the relation
    // that was current before passes into a new one.
    std::memset(&relation, 0, sizeof relation);
    relation.Alternance = IdentAlternanceParDefaut();
    relation.Periode = IdentPeriodeAnneeComplete();
    relation.Calendrier = 0;
}

bool AjouterRelation()
{
    return cadre::AjouterCourant(TableRelationAlternancePeriode);
}

// Checks the three references before opening the data change, so a bad one returns false without
// touching the shared record. The arguments are copies, which lets a caller pass fields of that
// same record although it is cleared here.
bool CreerRelation(uint32_t alternance, uint32_t periode, uint32_t calendrier)
{
    TRelation* h = HandleRelations();
    if (!h || !AlternanceExiste(alternance) || !PeriodeExiste(periode) ||
        (calendrier != 0 && !CalendrierExiste(calendrier)))
        return false;
    return RunDataChange(0x80620100, [&] {
        InitialiserRelation(*h);
        h->Alternance = alternance;
        h->Periode = periode;
        h->Calendrier = calendrier;
        return AjouterRelation();
    });
}

// Links a calendar to the full year through the default alternation, and then through H, Q, Q1 and
// Q2 where they allow it. Calendar 0 is accepted and stands for the relations made when the table
// is empty.
bool CreerRelationsParDefautDuCalendrier(uint32_t calendrier)
{
    TAlternance* a = HandleAlternances();
    if (!a)
        return false;
    const uint32_t anneeComplete = IdentPeriodeAnneeComplete();
    bool resultat = CreerRelation(IdentAlternanceParDefaut(), anneeComplete, calendrier);
    XiPositionGuard garde(a);
    const std::pair<std::string, bool> codes[] = {
        {CodeAlternanceH(), true}, {CodeAlternanceQ(), false}, {CodeAlternanceQ1(), false}, {CodeAlternanceQ2(), true}};
    for (const auto& [code, obligatoire] : codes) {
        // The flag beside each code decides what a missing alternation means: for H and Q2 the
        // result becomes false, for Q and Q1 the code is just passed over. The loop goes on in
        // both cases.
        if (!ChercherAlternanceDeCode(code)) {
            if (obligatoire)
                resultat = false;
            continue;
        }
        const uint32_t alternance = XiNumeroCourant(a);
        const TypeDomaineHebdomadaire semaines = DomainePeriodesAlternance(alternance);
        // An alternation whose periods already cover a part of the year is left alone, because a
        // full-year relation would widen it. The creation stands before && so that an earlier
        // failure does not prevent it.
        if (semaines.EstVide() || EstDomaineAnneeComplete(semaines))
            resultat = CreerRelation(alternance, anneeComplete, calendrier) && resultat;
    }
    return resultat;
}

bool CreerRelationsParDefautDuCalendrierCourant()
{
    return CreerRelationsParDefautDuCalendrier(CalendrierCourant());
}

// Gives a new period the same alternations as an existing one within one calendar. The source
// relations are listed beforehand, so those created on the way are not visited. One failure makes
// the result false but the others are still copied.
bool RecopierRelationsPeriode(uint32_t nouvelle, uint32_t periode, uint32_t calendrier)
{
    TRelation* h = HandleRelations();
    if (!h)
        return false;
    bool resultat = true;
    for (uint32_t n : Relations(IndexRelationCalendrier, calendrier, periode)) {
        uint32_t alternance = 0;
        {
            // The guard ends with this small block, before CreerRelation runs. The alternation is
            // saved in a local because the creation clears the record it is read from.
            XiPositionGuard garde(h);
            if (!XiLireArticle(h, n))
                continue;
            alternance = h->Alternance;
        }
        resultat = CreerRelation(alternance, nouvelle, calendrier) && resultat;
    }
    return resultat;
}

bool ModifierPeriodeRelationCourante(uint32_t periode)
{
    TRelation* h = HandleRelations();
    if (!h || XiNumeroCourant(h) == 0 || !PeriodeExiste(periode))
        return false;
    return ModifierArticleCourant(h, 0x80620202, [periode](TRelation& r) { r.Periode = periode; });
}

// Changing Periode moves a relation within two of the three keys, which is why the walk works on
// numbers collected in advance.
void DeplacerRelationsPeriode(uint32_t calendrier, uint32_t ancienne, uint32_t nouvelle)
{
    Parcourir(Relations(IndexRelationCalendrier, calendrier, ancienne), [nouvelle] {
        ModifierPeriodeRelationCourante(nouvelle);
        return 0;
    });
}

namespace {

// Deletes the current relation and tidies its alternation's weeks.
bool RetirerRelationCourante()
{
    TRelation* h = HandleRelations();
    // The deletion leaves the shared record unusable as a source, while the alternation, the
    // calendar and the period are needed to tidy up, hence this copy.
    const TRelation r = *h;
    if (!XiSupprimer(h))
        return false;
    const uint32_t defaut = IdentAlternanceParDefaut();
    if (r.Alternance != defaut) {
        const std::vector<uint32_t> restantes = Relations(IndexRelationAlternance, r.Alternance, r.Calendrier);
        // Say that in one calendar alternation A covers periods P1 and P2 while B covers P1 alone.
        // Deleting A with P2 leaves A with P1, and P1 already has B for its own, so the last
        // relation of A goes too. With two or more relations left, or none, nothing more is
        // removed.
        if (restantes.size() == 1) {
            XiPositionGuard garde(h);
            if (XiLireArticle(h, restantes[0])) {
                const TRelation r2 = *h;
                bool propre = false;
                Parcourir(Relations(IndexRelationCalendrier, r.Calendrier, r2.Periode), [&] {
                    // An alternation counts as the period's own when it is neither the default nor
                    // the one being reduced, and has exactly one relation in this calendar.
                    if (h->Alternance != r2.Alternance && h->Alternance != defaut &&
                        NombreRelationsAlternanceCalendrier(h->Alternance, r.Calendrier) == 1)
                        propre = true;
                    return propre ? 1 : 0;
                });
                // An alternation reduced to one period that has its own alternation leaves the calendar.
                if (propre && XiLireArticle(h, restantes[0]))
                    XiSupprimer(h);
            }
        }
    }
    TAlternance* a = HandleAlternances();
    TPeriode* p = HandlePeriodes();
    if (a && p) {
        XiPositionGuard gardeA(a);
        XiPositionGuard gardeP(p);
        // The stored weeks must follow the relations that are left, so they are recomputed after
        // the deletions. The default alternation is given an empty domain, the same rule that
        // RetablirDomainesAlternances applies.
        ModifierDomaineAlternance(r.Alternance, r.Alternance == defaut ? TypeDomaineHebdomadaire{}
                                                                         : DomainePeriodesAlternance(r.Alternance));
    }
    return true;
}

} // namespace

// Without forcer the default relation of calendar 0 stays. The other deletion routines here pass
// false, so they leave it in place as well.
bool SupprimerRelationCourante(bool forcer)
{
    TRelation* h = HandleRelations();
    if (!h || XiNumeroCourant(h) == 0 || (!forcer && EstRelationParDefaut()))
        return false;
    return RunDataChange(0x80620300, [] { return RetirerRelationCourante(); });
}

bool SupprimerRelation(uint32_t relation)
{
    TRelation* h = HandleRelations();
    if (!h || relation == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, relation) && SupprimerRelationCourante(false);
}

bool SupprimerRelations(TListeCardinaux& liste)
{
    return AppliquerALaListeSousCommande(HandleRelations(), liste, 0x80620301,
                                         [] { return SupprimerRelationCourante(false); });
}

void SupprimerRelationsPeriodeCalendrier(uint32_t periode, uint32_t calendrier)
{
    Parcourir(Relations(IndexRelationPeriode, periode, calendrier), [] {
        SupprimerRelationCourante(false);
        return 0;
    });
}

// ---- Evaluation weeks --------------------------------------------------------------------------

namespace {

// Evaluation weeks for each calendar record number, held once for the process and rebuilt as a
// whole by CalculerSemainesEvaluation. After a change of periods or relations it keeps its former
// content until the next calculation.
std::map<uint32_t, TypeDomaineHebdomadaire>& TableEvaluation()
{
    static std::map<uint32_t, TypeDomaineHebdomadaire> table;
    return table;
}

} // namespace

TypeDomaineHebdomadaire& SemainesEvaluation()
{
    static TypeDomaineHebdomadaire semaines{};
    return semaines;
}

// Entry w - 1 belongs to week w and holds the number of the week it is paired with, the week
// itself when the group has no pair, or 0 when nothing was recorded.
std::array<uint32_t, 52>& CorrespondanceSemaines()
{
    static std::array<uint32_t, 52> correspondance{};
    return correspondance;
}

// Splits the weeks of the year into groups that share the same periods and takes from each group
// its first Q1 week and its first Q2 week as evaluation weeks. When both exist they are paired
// with each other in the correspondence table. The weeks per calendar are then derived from the
// result.
void CalculerCorrespondanceSemaines()
{
    TypeDomaineHebdomadaire& evaluation = SemainesEvaluation();
    auto& correspondance = CorrespondanceSemaines();
    evaluation = {};
    correspondance.fill(0);
    const TypeInfosBase& infos = InfosBase();
    TypeDomaineHebdomadaire s = infos.SemainesAnnee;
    TPeriode* p = HandlePeriodes();
    std::vector<uint32_t> periodes =
        p ? cadre::NumerosDansIndex(p, IndexPeriodeDomaineLibelle) : std::vector<uint32_t>{};
    auto entree = [&](int32_t w) -> uint32_t* { return w >= 1 && w <= 52 ? &correspondance[size_t(w - 1)] : nullptr; };
    while (!s.EstVide()) {
        // Weeks 0 and 53 to 55 are never looked at by the week operations: drop them first.
        const int32_t w = TMethodesDomaine::PremiereSemaine(s);
        if (w == 0) {
            s = s & TypeDomaineHebdomadaire::Toutes();
            if (s.EstVide())
                break;
            continue;
        }
        // Starts from all the weeks left and narrows them to those found in every period that
        // contains w. Since w stays in the group, each pass removes at least one week and the loop
        // ends. If no period contains w, the group is everything that is left.
        TypeDomaineHebdomadaire g = s;
        for (uint32_t n : periodes) {
            const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(n);
            if (d.Contient(w))
                g = g & d;
        }
        const int32_t a = TMethodesDomaine::PremiereSemaine(g & infos.SemainesQ1);
        const int32_t b = TMethodesDomaine::PremiereSemaine(g & infos.SemainesQ2);
        if (a != 0)
            evaluation.Inclure(a);
        if (b != 0)
            evaluation.Inclure(b);
        // Take a group of weeks 5 to 10 with 5, 7 and 9 in Q1 and 6, 8 and 10 in Q2. Then a is 5
        // and b is 6, so entry 4 receives 6 and entry 5 receives 5. If one side is missing, the
        // first week of the group is recorded as its own partner.
        if (a != 0 && b != 0) {
            *entree(a) = uint32_t(b);
            *entree(b) = uint32_t(a);
        } else if (uint32_t* e = entree(w)) {
            *e = uint32_t(w);
        }
        s = s - g;
    }
    CalculerSemainesEvaluation(evaluation);
}

// Rebuilds the weeks per calendar from the periods. The table is cleared before the test on the
// period table, so results from a former base do not survive when there is none.
void CalculerSemainesEvaluation(const TypeDomaineHebdomadaire& semaines)
{
    auto& table = TableEvaluation();
    table.clear();
    TPeriode* p = HandlePeriodes();
    if (!p)
        return;
    const TypeInfosBase& infos = InfosBase();
    XiPositionGuard garde(p);
    for (uint32_t n : cadre::NumerosDansIndex(p, IndexPeriodeDomaineLibelle)) {
        if (!XiLireArticle(p, n))
            continue;
        const TypeDomaineHebdomadaire x = semaines & p->DomainePeriode;
        // A period counts when its evaluation weeks lie on one side only. With evaluation weeks 5
        // (Q1) and 6 (Q2), a period holding both is passed over, while a period holding just week
        // 5 adds it to each of its calendars.
        if (x.EstVide() || (!(x & infos.SemainesQ1).EstVide() && !(x & infos.SemainesQ2).EstVide()))
            continue;
        TListeCardinaux calendriers{};
        ListerCalendriersDePeriode(n, calendriers);
        for (uint32_t i = 0; i < calendriers.Nombre; ++i)
            table[calendriers.Elements[i]] = table[calendriers.Elements[i]] | x;
        LibererListeCardinaux(calendriers);
    }
}

TypeDomaineHebdomadaire SemainesEvaluationCalendrier(uint32_t calendrier)
{
    const auto& table = TableEvaluation();
    // Uses find rather than the subscript, which would add an empty entry for each calendar asked
    // about. A calendar without an entry gets an empty domain.
    auto i = table.find(calendrier);
    return i == table.end() ? TypeDomaineHebdomadaire{} : i->second;
}

// ---- Integrity check, dump, merge --------------------------------------------------------------

bool VerifierRelations(bool reparer, bool signaler)
{
    TRelation* h = HandleRelations();
    if (!h)
        return true;
    XiPositionGuard garde(h);
    const std::string impossible = "Correction impossible pour la relationAlternancePeriodeCalendrier ";
    auto tracer0 = [] { return TracerRelationCourante(1, "", 0, false, false); };
    auto tracerLien = [] { return TracerRelationCourante(0b111001, "", 0, false, false); };
    auto supprimer = [] { SupprimerRelationCourante(false); };
    auto rien = [] {};
    bool resultat = true;
    for (uint32_t n : cadre::NumerosDansIndex(h, 0)) {
        // The numbers were collected before any repair. Deleting one relation can take a second
        // one with it, see RetirerRelationCourante, so a number that can no longer be read is
        // simply passed over.
        if (!XiLireArticle(h, n))
            continue;
        // The tests use this copy because searches and repairs change the shared record. Before
        // the fourth check traces or deletes, relire makes relation n current again; otherwise the
        // action would apply to whatever record was reached last.
        const TRelation r = *h;
        auto relire = [h, n] { XiLireArticle(h, n); };
        bool ok = cadre::VerifierAvecReparation(
            reparer, signaler, "NumeroAlternance incorrect pour la relationAlternancePeriodeCalendrier ", impossible,
            [&] { return AlternanceExiste(r.Alternance); }, rien, tracer0, supprimer);
        if (ok)
            ok = cadre::VerifierAvecReparation(
                reparer, signaler, "NumeroPeriode incorrect pour la relationAlternancePeriodeCalendrier ", impossible,
                [&] { return PeriodeExiste(r.Periode); }, rien, tracer0, supprimer);
        if (ok)
            ok = cadre::VerifierAvecReparation(
                reparer, signaler, "NumeroCalendrier incorrect pour la relationAlternancePeriodeCalendrier ",
                impossible, [&] { return r.Calendrier == 0 || CalendrierExiste(r.Calendrier); }, rien, tracer0,
                supprimer);
        if (ok)
            ok = cadre::VerifierAvecReparation(
                reparer, signaler, "La période n'est pas liée au calendrier par l'alternance par défaut ", impossible,
                [&] {
                    XiPositionGuard g(h);
                    return ChercherRelation(IdentAlternanceParDefaut(), r.Periode, r.Calendrier);
                },
                [&] {
                    // The missing link is created rather than the relation deleted. The creation
                    // leaves another record current, so the checked one is read again.
                    CreerRelation(IdentAlternanceParDefaut(), r.Periode, r.Calendrier);
                    relire();
                },
                [&] {
                    relire();
                    return tracerLien();
                },
                [&] {
                    relire();
                    supprimer();
                });
        resultat = resultat && ok;
    }
    return resultat;
}

// Bits 0 to 5 of the mask select the number, Position, Ident, alternation, period and calendar;
// 0b111001 thus prints the number and the three references. With imbrique, bits 3 to 5 also append
// a trace of the record referred to, and with parIdent the references are printed as Idents
// instead of record numbers.
std::string TracerRelationCourante(uint32_t masque, const std::string& suffixe, int32_t largeur, bool imbrique,
                                   bool parIdent)
{
    TRelation* h = HandleRelations();
    // This header is cut to 63 bytes.
    char entete[64];
    // The width pads on the left: the name has 35 characters, so a width of 40 puts 5 spaces
    // before it. A width smaller than the name changes nothing.
    std::snprintf(entete, sizeof entete, "%*s", int(largeur), "RelationAlternancePeriodeCalendrier");
    std::string texte = TexteTrace(entete, h != nullptr, masque, 5, suffixe, [h, parIdent](uint32_t i) {
        switch (i) {
        case 0: return TexteFormate("N\xC2\xB0%d;", int(XiNumeroCourant(h)));
        case 1: return TexteFormate("Position = %8X;", unsigned(h->Position));
        case 2: return TexteFormate("Ident = %d;", int(h->Ident));
        case 3: return TexteFormate("Alternance = %d;", int(parIdent ? IdentDAlternance(h->Alternance) : h->Alternance));
        case 4: return TexteFormate("Periode = %d;", int(parIdent ? IdentDePeriode(h->Periode) : h->Periode));
        default:
            return TexteFormate("Calendrier = %d;", int(parIdent ? IdentDeCalendrier(h->Calendrier) : h->Calendrier));
        }
    });
    if (h && imbrique) {
        if (masque >> 3 & 1)
            texte += "\r\n" + TracerAlternance(h->Alternance, 8, "", largeur + 2);
        if (masque >> 4 & 1)
            texte += "\r\n" + TracerPeriode(h->Periode, 8, "", largeur + 2);
        if (masque >> 5 & 1 && h->Calendrier != 0)
            if (const auto& f = CrochetsDesCalendriers().TracerCalendrier)
                texte += "\r\n  " + f(h->Calendrier);
    }
    return texte;
}

bool FusionnerRelations(int32_t baseSource, int32_t baseDestination, uint8_t, bool)
{
    return FusionnerTables<TRelation>(TableRelationAlternancePeriode, baseSource, baseDestination, [](TRelation* s, TRelation* d) {
        for (uint32_t n : cadre::NumerosDansIndex(s, 0)) {
            if (!XiLireArticle(s, n))
                continue;
            uint32_t alternance = s->Alternance, periode = s->Periode, calendrier = s->Calendrier;
            // Record numbers of the source mean nothing in the destination, so each is translated
            // in place on a local copy, leaving the source record as it was. A relation with an
            // untranslated reference is not merged; calendar 0 needs no translation.
            if (!cadre::TraduireReference(alternance, "ALTERNANCE") ||
                !cadre::TraduireReference(periode, "PERIODE") ||
                (calendrier != 0 && !cadre::TraduireReference(calendrier, "CALENDRIER")))
                continue;
            std::memset(d, 0, sizeof(TRelation));
            d->Alternance = alternance;
            d->Periode = periode;
            d->Calendrier = calendrier;
            // When the addition fails, the triple may already exist in the destination. It is then
            // looked up, and the source number is tied to the existing relation. Both calls work
            // through HandleRelations(), so d has to be the record of the current base.
            NoterTranslation(d, AjouterRelation() || ChercherRelation(alternance, periode, calendrier),
                             ContexteTable(NomTableAlternancesPeriodesCalendriers), n);
        }
        return true;
    });
}

void RetablirDomainesAlternances()
{
    TAlternance* a = HandleAlternances();
    if (!a)
        return;
    XiPositionGuard garde(a);
    for (uint32_t n : cadre::NumerosDansIndex(a, 0)) {
        if (!XiLireArticle(a, n))
            continue;
        // A length byte of 0 is the empty code, that of the default alternation, whose stored
        // weeks must be empty. For the other codes the weeks are those of their periods.
        if (a->Code[0] == 0) {
            if (!a->DomaineAlternance.EstVide())
                ModifierDomaineAlternanceCourante({});
            continue;
        }
        const TypeDomaineHebdomadaire d = DomainePeriodesAlternance(n);
        // Computing the weeks may have moved the current alternation, so it is read again before
        // being compared and changed. Records whose weeks are already right are not written.
        if (XiLireArticle(a, n) && !(a->DomaineAlternance == d))
            ModifierDomaineAlternanceCourante(d);
    }
}

// ---- Walkers of the current records, calendars of a period --------------------------------------

int32_t PourChaqueRelationDAlternanceCourante(const TRoutineRelation& routine)
{
    return PourChaqueRelationDAlternance(AlternanceCourante(), routine);
}

int32_t PourChaqueRelationDeCalendrierCourant(const TRoutineRelation& routine)
{
    return PourChaqueRelationDeCalendrier(CalendrierCourant(), routine);
}

bool AjouterRelationCouranteALaListe(TListeCardinaux& liste)
{
    TRelation* h = HandleRelations();
    return h && XiNumeroCourant(h) != 0 && AjouterDansListeTrieeSansDoublon(XiNumeroCourant(h), liste);
}

// Adds to the caller's array without emptying it, so the calendars of several periods can be
// gathered by successive calls.
void AjouterCalendriersDePeriode(uint32_t periode, TTableauIndices& tableau)
{
    TListeCardinaux liste{};
    ListerCalendriersDePeriode(periode, liste);
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        tableau.AjouterTrie(liste.Elements[i]);
    LibererListeCardinaux(liste);
}

int32_t PourChaqueCalendrierDePeriode(uint32_t periode, const std::function<int32_t(uint32_t calendrier)>& routine)
{
    TListeCardinaux liste{};
    ListerCalendriersDePeriode(periode, liste);
    int32_t resultat = 0;
    // Stops at the first result other than 0 and returns it. The routine receives the calendar's
    // number as an argument and works from a list, so it may change relations during the walk.
    for (uint32_t i = 0; i < liste.Nombre && resultat == 0; ++i)
        if (CalendrierExiste(liste.Elements[i]))
            resultat = routine(liste.Elements[i]);
    LibererListeCardinaux(liste);
    return resultat;
}

int32_t PourChaqueCalendrierDePeriodeCourante(const std::function<int32_t(uint32_t calendrier)>& routine)
{
    return PourChaqueCalendrierDePeriode(PeriodeCourante(), routine);
}

// ---- Prorated durations ------------------------------------------------------------------------

uint32_t NumerateurAlternanceHebdomadaire(const TypeDomaineHebdomadaire& semaines, uint32_t calendrier)
{
    TAlternance* a = HandleAlternances();
    if (!a || !HandleRelations())
        return 0;
    XiPositionGuard garde(a);
    for (uint32_t n : cadre::NumerosDansIndex(a, IndexAlternanceDomaine)) {
        if (!XiLireArticle(a, n) || !(a->DomaineAlternance == semaines) || a->ChoixFrequence != FrequenceHebdomadaire)
            continue;
        const uint32_t numerateur = a->Numerateur;
        if (NombreRelationsAlternanceCalendrier(n, calendrier) > 0)
            return numerateur;
    }
    return 0;
}

namespace {

// Computes duree * a / c * e / d in that order. A zero divisor gives a zero duration instead of a
// division by zero.
TypeDuree Prorata(TypeDuree duree, double a, double c, double e, double d)
{
    if (c == 0 || d == 0)
        return AffecterDuree(0);
    return DureeDiviseeParReel(DureeMultiplieeParReel(DureeDiviseeParReel(DureeMultiplieeParReel(duree, a), c), e), d);
}

// Without a hook all the weeks are returned, which leaves the other sets unchanged in the
// intersections made by the callers.
TypeDomaineHebdomadaire SemainesDe(const std::function<TypeDomaineHebdomadaire()>& f)
{
    return f ? f() : TypeDomaineHebdomadaire::Toutes();
}

// Steps 2 to 6, the governing alternation being `alternance`.
TypeDuree ProrataAlternance(uint32_t alternance, TypeDuree duree, const TypeDomaineHebdomadaire& w1,
                            const TypeDomaineHebdomadaire& x, int32_t regle)
{
    const auto& crochets = CrochetsDesCours();
    const uint32_t calendrier = crochets.CalendrierCoursCourant ? crochets.CalendrierCoursCourant() : 0;
    const TypeDomaineHebdomadaire cours = SemainesDe(crochets.SemainesCoursCourant);
    // In the formula, a stands for the governing alternation, c for the course's weeks, e for the
    // weeks in common and d for the reference weeks w1. Numerators are tried first, and they are
    // looked up only if the alternation has one.
    int64_t a = NumerateurAlternance(alternance), c = 0, e = 0, d = 0;
    if (a > 0) {
        c = NumerateurAlternanceHebdomadaire(cours, calendrier);
        e = NumerateurAlternanceHebdomadaire(x, calendrier);
        d = NumerateurAlternanceHebdomadaire(w1, calendrier);
    }
    // Equal values of c and e cancel out, which leaves duree * a / d: a duration of 60 with a = 18
    // and d = 36 gives 30. Two zeros are equal too, so this test must come before the next one,
    // which would otherwise send that case to the count of weeks.
    if (a > 0 && d > 0 && c == e) {
        c = e = 1;
    } else if (a == 0 || c == 0 || e == 0 || d == 0) {
        // As soon as one numerator is missing, all four values are replaced by numbers of weeks,
        // so that the two kinds are not mixed. With a = c = 18, e = 9 and d = 36, a duration of 60
        // becomes 60 * 18 / 18 * 9 / 36 = 15.
        a = crochets.NombreSemainesCoursCourant
                ? crochets.NombreSemainesCoursCourant(TypeDomaineHebdomadaire::Toutes(), regle)
                : calendrier::NombreSemainesScolaires(cours);
        c = calendrier::NombreSemainesScolaires(cours);
        e = calendrier::NombreSemainesScolaires(x);
        d = calendrier::NombreSemainesScolaires(w1);
    }
    return Prorata(duree, double(a), double(c), double(e), double(d));
}

} // namespace

// The genre chooses the governing alternation: 0 takes that of the current relation, 2 and 3 that
// of the current resource, and other values that of the course. No guard is taken, so the caller's
// current alternation may change.
TypeDuree DureeProrataSemaines(int32_t genre, TypeDuree duree, const TypeDomaineHebdomadaire& semaines1,
                               const TypeDomaineHebdomadaire& semaines2)
{
    const auto& crochets = CrochetsDesCours();
    TAlternance* a = HandleAlternances();
    if (!a)
        return AffecterDuree(0);
    uint32_t alternance = 0;
    if (genre == 0) {
        alternance = crochets.AlternanceRelationCourante ? crochets.AlternanceRelationCourante() : 0;
    } else if (genre == 2 || genre == 3) {
        const uint32_t ressource = crochets.RessourceCourante ? crochets.RessourceCourante(genre) : 0;
        if (SelectionnerAlternanceDeRessource(genre, ressource, TypeDomaineHebdomadaire::Toutes()))
            alternance = AlternanceCourante();
    } else {
        alternance = crochets.AlternanceCoursCourant ? crochets.AlternanceCoursCourant() : 0;
    }
    // The governing alternation is left current, as the course lists read it afterwards.
    if (alternance != 0)
        XiLireArticle(a, alternance);
    // Weeks common to both arguments and to the current relation. DureeProrataSemainesAlternance
    // uses the weeks of the course at this point instead.
    const TypeDomaineHebdomadaire x = semaines2 & semaines1 & SemainesDe(crochets.SemainesRelationCourante);
    return ProrataAlternance(alternance, duree, semaines1, x, 1);
}

// Prorates for an alternation given by number and restores the current alternation at the end. A
// negative number asks for the alternation of the current course; 0 is passed on as it is and does
// not fall back on the course.
TypeDuree DureeProrataSemainesAlternance(TypeDuree duree, const TypeDomaineHebdomadaire& semaines1,
                                         const TypeDomaineHebdomadaire& semaines2, int64_t alternance)
{
    const auto& crochets = CrochetsDesCours();
    TAlternance* a = HandleAlternances();
    if (!a)
        return AffecterDuree(0);
    XiPositionGuard garde(a);
    const uint32_t gouvernante = alternance >= 0 ? uint32_t(alternance)
                                 : crochets.AlternanceCoursCourant ? crochets.AlternanceCoursCourant()
                                                                   : 0;
    const TypeDomaineHebdomadaire x = semaines2 & semaines1 & SemainesDe(crochets.SemainesCoursCourant);
    return ProrataAlternance(gouvernante, duree, semaines1, x, 2);
}

void LireRelationsAncienFormat(TFluxAncienFormat& flux, uint32_t nombre)
{
    // LireRelations repeats this version test to choose its layout. The size given here must match
    // that choice, or the records would be cut at the wrong places.
    const bool ancien = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(flux, nombre, ancien ? TailleEnregistrementRelationAncien : TailleEnregistrementRelation,
                         LireRelations);
}
