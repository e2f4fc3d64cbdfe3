/*
 * Stores each base's holidays as date ranges in an indexed table, and handles queries, edits,
 * checks, file reading and merging. Queries go through UniteAJour, which rebuilds a cache in date
 * order when a change has marked it stale. Writes therefore have to pass through Accepte or
 * Invalider. Table functions share one current record per base: they load it, change it in place,
 * then store it, so a call that moves it changes what the next one sees.
 */
#include "model/calendar/JoursFeries.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using namespace octets;
using namespace calendrier;

namespace {

constexpr CodeTraitement CM_CREER_JOURSFERIES_PAR_DEFAUT = 0x80090000;
constexpr CodeTraitement CM_CREER_JOURFERIE = 0x80090100;
constexpr CodeTraitement CM_MODIFIER_DATES_JOURFERIE = 0x80090200;
constexpr CodeTraitement CM_SUPPRIMER_JOURFERIE = 0x80090300;
constexpr CodeTraitement CM_SUPPRIMER_TOUS_LES_JOURSFERIES = 0x80090302;

} // namespace

// The holidays in date order as the queries need them, rebuilt from the table after any change (out of the
// anonymous namespace, since the frame's state of a base holds them).
struct JoursEnCache {
    double DateDebut;
    double DateFin;
    uint32_t Numero;
};

// The frame's state of the holidays of a base, with their cache.
template <>
struct cadre::Unite<TJourFerie> : cadre::EtatTable {
    TJourFerie* Jour() const { return static_cast<TJourFerie*>(h); }
    // False at first, so the first query fills the cache.
    bool cacheValide = false;
    uint64_t generation = 0;                       // of the last rebuild, unique in the process
    std::vector<JoursEnCache> jours;               // index 3 order
    std::vector<std::pair<double, double>> plages; // the same, joined where they overlap
};

namespace {

using UniteJoursFeries = cadre::Unite<TJourFerie>;

// These offsets tie the date index and the file layout to the structure, so its fields can move
// without either being edited.
constexpr uint16_t JDebut = offsetof(TJourFerie, DateDebut);
constexpr uint16_t JFin = offsetof(TJourFerie, DateFin);
constexpr cadre::PartieCle CleDate[] = {{JDebut, 8, ComparerReels}};
constexpr cadre::Index IndexJourFerie[] = {{true, CleDate}};
// Bytes 4 to 7 are no field: they are left as they are.
constexpr cadre::Champ ChampsJourFerie[] = {{0, 4, cadre::MembreIdent, 4},
                                            {8, 8, JDebut, 8, cadre::Conversion::Reel},
                                            {16, 8, JFin, 8, cadre::Conversion::Reel}};
constexpr cadre::Disposition DispositionsJourFerie[] = {{TailleEnregistrementJourFerie, ChampsJourFerie}};

} // namespace

// Merges, checks and defaults are the unit's own (see DeclarerJoursFeries).
const cadre::Table TableJourFerie{
    .nom = "JOURFERIE",
    .module = 0x09,
    .tailleArticle = sizeof(TJourFerie),
    .index = IndexJourFerie,
    .dispositions = DispositionsJourFerie,
    .libelle = "JourFerie",
    .etat = cadre::EtatDe<TJourFerie>,
    .verifier = VerifierJoursFeries,
};

namespace {

void Invalider(UniteJoursFeries& u)
{
    u.cacheValide = false;
}

// Null when the current base has no holiday unit. Otherwise the cache is current on return, and it
// stays so until the next change.
UniteJoursFeries* UniteAJour()
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    if (!u || u->cacheValide)
        return u;
    u->jours.clear();
    u->plages.clear();
    u->jours.reserve(XiNombreArticles(u->Jour()));
    {
        // The walk below moves the shared current record, hence the guard around it.
        XiPositionGuard garde(u->Jour());
        for (bool ok = XiPremier(u->Jour(), IndexJourFerieDate); ok; ok = XiSuivant(u->Jour(), IndexJourFerieDate))
            u->jours.push_back({u->Jour()->DateDebut, u->Jour()->DateFin, XiNumeroCourant(u->Jour())});
    }
    for (const JoursEnCache& j : u->jours) {
        // Written as a negation so that a date that isn't a number is skipped too.
        if (!(j.DateDebut <= j.DateFin))
            continue; // a reversed record holds no day
        // Relies on the start order. Ranges sharing a day are joined, so 3-5 and 5-8 become 3-8,
        // but 3-5 and 6-8 stay apart. The maximum keeps the longer end when one range lies inside
        // another.
        if (!u->plages.empty() && j.DateDebut <= u->plages.back().second)
            u->plages.back().second = std::max(u->plages.back().second, j.DateFin);
        else
            u->plages.emplace_back(j.DateDebut, j.DateFin);
    }
    // One counter serves all bases, so a number never comes back for another base or an older
    // state, and a caller can compare it to know whether its own results still hold. 0 is left for
    // "no unit".
    static uint64_t generations = 0;
    u->generation = ++generations;
    u->cacheValide = true;
    return u;
}

bool Accepte(UniteJoursFeries& u, bool resultat)
{
    // The cache is dropped even when the change failed.
    Invalider(u);
    return resultat;
}

bool ClipperAnnee(TJourFerie& j, bool clipper)
{
    const double premiere = PremiereDate(), derniere = DerniereDate();
    // Only a range with at least one day in the year passes. Otherwise the record is left
    // unchanged and the answer is false.
    if (!(j.DateFin >= premiere && j.DateDebut <= derniere))
        return false;
    // Without clipper this is a pure test and the dates stay as they are.
    if (clipper) {
        j.DateDebut = std::max(double{j.DateDebut}, premiere);
        j.DateFin = std::min(double{j.DateFin}, derniere);
    }
    return true;
}

void Vider(TJourFerie& j)
{
    std::memset(&j, 0, sizeof j);
}

void DeclarerJoursFeries(TNetBase& base)
{
    cadre::Declarer(TableJourFerie, base);
    TNetXi* t = base.ChercherTable(TableJourFerie.nom);
    // The hooks below keep this raw pointer, so the unit has to live as long as they can be
    // called.
    UniteJoursFeries* u = Unites<UniteJoursFeries>()[&base].get();
    if (!t || !u)
        return;
    // Every replacement of the table (creation, snapshot restored) empties the cache.
    t->FixerHandle = [u, fixer = t->FixerHandle](void* h) {
        // The earlier hook runs first, so the cache is dropped once the new table is in place.
        fixer(h);
        Invalider(*u);
    };
    t->SurCreer = [u, creer = t->SurCreer](TNetXi& table) {
        creer(table);
        Invalider(*u);
    };
    t->SurDefauts = [](TNetXi&) { CreerJoursFeriesParDefaut(); };
    // A holiday outside the year is dropped, one across its ends cut to it.
    t->SurLireArticle = [u, lire = t->SurLireArticle](void* b, void* handle, uint32_t position, int32_t mode) {
        Invalider(*u);
        // Mode 2 is refused before the inherited reader is called. In other modes a record must
        // both be read and touch the year.
        if (mode == 2)
            return false;
        return lire(b, handle, position, mode) && ClipperAnnee(*static_cast<TJourFerie*>(handle), true);
    };
    t->SurLocaliser = [](uint32_t position) { return ChercherJourFerieParPosition(position); };
    // A merge (kind 1) keeps the destination's holidays; a conversion (kind 3) copies the source's.
    t->SurTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases& transfert) {
        return FusionnerJoursFeries(transfert.Source, transfert.Destination, transfert.PhaseDemandee);
    };
}

} // namespace

void EcrireEnregistrementJourFerie(const TJourFerie& j, std::span<uint8_t, TailleEnregistrementJourFerie> o)
{
    cadre::EcrireArticle(TableJourFerie, cadre::EtatTable{}, &j, o.data());
}

TJourFerie LireEnregistrementJourFerie(std::span<const uint8_t, TailleEnregistrementJourFerie> o)
{
    TJourFerie j{};
    // A throwaway state is used, so the base's own identifier counter isn't raised here.
    // LireJoursFeries does that for the records it handles.
    cadre::EtatTable e;
    cadre::LireArticle(TableJourFerie, e, cadre::DispositionCourante(TableJourFerie), o.data(), &j, 0);
    return j;
}

uint32_t ContexteTranslationJoursFeries()
{
    return ContexteTable("JOURFERIE");
}

CrochetsJoursFeries& CrochetsDesJoursFeries()
{
    // Created on the first call. A hook may be unset, so each use in this unit tests it first.
    static CrochetsJoursFeries crochets;
    return crochets;
}

void InscrireTableJoursFeries()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable("JOURFERIE", DeclarerJoursFeries);
    // The school year reads the holidays through this hook, and a change of its dates comes back
    // through the step below to clip them.
    CrochetsDeLAnneeScolaire().JoursFeries = PlagesFeriees;
    InscrireDecalageSemaines(EtapeChangementDates::ClipperJoursFeries, [](ContexteChangementDates& contexte) {
        ClipperJoursFeries(contexte.NouvellePremiere, contexte.NouvelleDerniere);
    });
}

void DesinscrireTableJoursFeries()
{
    // Mirrors the registration entry by entry. The hook and the step are set to null so that
    // neither can reach the holidays afterwards.
    DesinscrireDeclarationTable("JOURFERIE");
    CrochetsDeLAnneeScolaire().JoursFeries = nullptr;
    InscrireDecalageSemaines(EtapeChangementDates::ClipperJoursFeries, nullptr);
}

TJourFerie* HandleJoursFeries()
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    return u ? u->Jour() : nullptr;
}

uint32_t NombreJoursFeries()
{
    TJourFerie* h = HandleJoursFeries();
    return h ? XiNombreArticles(h) : 0;
}

uint32_t CompteurIdentJoursFeries()
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    return u ? u->dernierIdent : 0;
}

std::vector<PlageFeriee> PlagesFeriees()
{
    std::vector<PlageFeriee> plages;
    // These are the separate records in start order, neither joined nor filtered: reversed ones
    // are included, unlike in the joined ranges.
    if (UniteJoursFeries* u = UniteAJour()) {
        plages.reserve(u->jours.size());
        for (const JoursEnCache& j : u->jours)
            plages.push_back({j.DateDebut, j.DateFin});
    }
    return plages;
}

// ---- Queries -----------------------------------------------------------------------------------

uint64_t GenerationJoursFeries()
{
    const UniteJoursFeries* u = UniteAJour();
    return u ? u->generation : 0;
}

bool EstJourFerie(double date)
{
    UniteJoursFeries* u = UniteAJour();
    if (!u || u->plages.empty())
        return false;
    // The last joined range starting on or before the date.
    auto apres = std::upper_bound(u->plages.begin(), u->plages.end(), date,
                                  [](double d, const std::pair<double, double>& p) { return d < p.first; });
    return apres != u->plages.begin() && date <= std::prev(apres)->second;
}

uint32_t JourFerieContenant(double date)
{
    UniteJoursFeries* u = UniteAJour();
    if (!u)
        return 0;
    for (const JoursEnCache& j : u->jours) {
        // Later records start later still, so the search can stop. When holidays overlap, the one
        // starting first is returned.
        if (j.DateDebut > date)
            break;
        if (date <= j.DateFin)
            return j.Numero;
    }
    return 0;
}

bool PositionnerSurJourFerie(double date)
{
    TJourFerie* h = HandleJoursFeries();
    if (!h)
        return false;
    // The lookup itself uses the cache. Only the read by number changes the current record.
    const uint32_t numero = JourFerieContenant(date);
    return numero != 0 && XiLireArticle(h, numero);
}

bool ChercherJourFerieParDateDebut(double date)
{
    return ChercherSurIndex(HandleJoursFeries(), &TJourFerie::DateDebut, date, IndexJourFerieDate);
}

bool ChercherJourFerieParPosition(uint32_t position)
{
    return ChercherSurIndex(HandleJoursFeries(), &TJourFerie::Position, position, IndexJourFeriePosition);
}

bool JoursFeriesHorsDates(double premiere, double derniere)
{
    UniteJoursFeries* u = UniteAJour();
    if (!u || u->jours.empty())
        return false;
    // The records are sorted by start, so the latest end may belong to any of them: 1-20 comes
    // before 5-6. The earliest start is simply the first record's.
    double finMax = u->jours.back().DateFin;
    for (const JoursEnCache& j : u->jours)
        finMax = std::max(finMax, j.DateFin);
    return u->jours.front().DateDebut < premiere || finMax > derniere;
}

bool ClipperJourFerieAnnee(bool clipper)
{
    TJourFerie* h = HandleJoursFeries();
    // Works on the record in memory alone. Nothing is stored, so the caller has to write it.
    return h && ClipperAnnee(*h, clipper);
}

bool JoursFeriesDansSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines,
                             TAssociationCardinalDomaine* association)
{
    // Without the hook a place can't be turned into a day, and the answer is false, as when no
    // holiday is met.
    const auto& placeCalendaire = CrochetsDesJoursFeries().PlaceCalendaire;
    const int32_t placesParJour = InfosBase().NombrePlacesParJour;
    if (!placeCalendaire || placesParJour <= 0)
        return false;
    const double origine = std::trunc(PremiereDate());
    bool trouve = false;
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!semaines.Contient(semaine))
            continue;
        // Dividing by the places per day gives the day's offset from the first date: at 20 places
        // a day, place 130 is on day 6, counted from 0.
        const double date = origine + double(placeCalendaire(place, semaine) / placesParJour);
        const uint32_t jour = JourFerieContenant(date);
        if (jour == 0)
            continue;
        // Without an association the first hit is enough. With one, every requested week is
        // examined and added under the holiday's record number.
        if (!association)
            return true;
        association->AjouterSemaine(jour, uint32_t(semaine));
        trouve = true;
    }
    return trouve;
}

bool PourChaqueJourFerie(int32_t index, const std::function<bool(TJourFerie&)>& routine)
{
    TJourFerie* h = HandleJoursFeries();
    if (!h)
        return false;
    // The routine receives the shared current record, so what it refers to changes from one visit
    // to the next.
    return XiPourChaqueMethode(
        h, index, nullptr, [&](void*) { return routine(*h); }, nullptr, nullptr, true);
}

// ---- Changes -----------------------------------------------------------------------------------

bool AjouterJourFerieCourant()
{
    // The caller fills the dates of the current record first. Only the identifier is set here.
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    if (!u)
        return false;
    u->Jour()->Ident = u->dernierIdent + 1;
    if (!Accepte(*u, XiAjouter(u->Jour())))
        return false;
    // Raised only after a successful add, so a refused record uses up no identifier.
    ++u->dernierIdent;
    return true;
}

bool AjouterJourFerie(double d1, double d2)
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    // A run ending before it starts holds no day.
    if (!u || !(d1 <= d2))
        return false;
    TJourFerie* h = u->Jour();
    // One holiday is kept for each run: adding 4-7 to 1-3 and 5-6 leaves a single record 1-7.
    // Touching counts as overlapping, which is why 1 is added to the ends when going back.
    return RunDataChange(CM_CREER_JOURFERIE, [&] {
        // The last holiday starting on or before d2.
        h->DateDebut = d2 + 1;
        // The position counts from 1, so at 1 no holiday lies before it and the run is added as a
        // new record.
        const uint32_t position = XiChercher(h, IndexJourFerieDate);
        if (position > 1 && XiAllerALaPosition(h, IndexJourFerieDate, position - 1) && h->DateFin + 1 >= d1) {
            // The record to keep is remembered by number, since its position shifts as earlier
            // ones are deleted.
            const uint32_t premier = XiNumeroCourant(h);
            d1 = std::min(d1, double{h->DateDebut});
            d2 = std::max(d2, double{h->DateFin});
            // Going back, the holidays the run reaches are absorbed.
            for (uint32_t p = position - 1; p > 1; --p) {
                // Compared with d1 as already lowered, so each absorbed holiday can bring in the
                // one before it. The first gap ends the search.
                if (!XiAllerALaPosition(h, IndexJourFerieDate, p - 1) || !(h->DateFin + 1 >= d1))
                    break;
                d1 = std::min(d1, double{h->DateDebut});
                if (!Accepte(*u, XiSupprimer(h)))
                    return false;
            }
            // The current record may now be a deleted neighbour, so the kept one is read again
            // before its dates are set.
            if (!XiLireArticle(h, premier))
                return false;
            h->DateDebut = d1;
            h->DateFin = d2;
            return Accepte(*u, XiModifier(h));
        }
        // Clears what the search left in the record, its start date included.
        Vider(*h);
        h->DateDebut = d1;
        h->DateFin = d2;
        return AjouterJourFerieCourant();
    });
}

bool CreerJourFerie(double debut, double fin)
{
    const bool ajoute = AjouterJourFerie(debut, fin);
    // Only the days asked for are cleared of arrangements, not the whole range the holiday may
    // have been merged into.
    if (ajoute && CrochetsDesJoursFeries().SupprimerArrangementsSousDates)
        CrochetsDesJoursFeries().SupprimerArrangementsSousDates(debut, fin);
    return ajoute;
}

bool ModifierDatesJourFerie(double debut, double fin)
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    // A record must be current, as it is the one that gets changed. The dates are stored as given,
    // so the caller puts them in order.
    if (!u || XiNumeroCourant(u->Jour()) == 0)
        return false;
    return RunDataChange(CM_MODIFIER_DATES_JOURFERIE, [&] {
        // Kept so that a refused change leaves the record in memory as it was before the call.
        const TJourFerie avant = *u->Jour();
        u->Jour()->DateDebut = debut;
        u->Jour()->DateFin = fin;
        if (Accepte(*u, XiModifier(u->Jour())))
            return true;
        *u->Jour() = avant;
        return false;
    });
}

bool SupprimerJourFerie()
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    if (!u)
        return false;
    const uint32_t numero = XiNumeroCourant(u->Jour());
    // Number 0 means that no record is current, so there is nothing to delete.
    if (numero == 0)
        return false;
    return RunDataChange(CM_SUPPRIMER_JOURFERIE,
                         [&] { return XiLireArticle(u->Jour(), numero) && Accepte(*u, XiSupprimer(u->Jour())); });
}

void CreerJoursFeriesParDefaut()
{
    // A new base has no holiday.
    TreatmentScope traitement(CM_CREER_JOURSFERIES_PAR_DEFAUT);
}

void SupprimerTousLesJoursFeries()
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    if (!u)
        return;
    RunDataChange(CM_SUPPRIMER_TOUS_LES_JOURSFERIES, [&] {
        // The first record is taken again after each deletion until none is left. A refused
        // deletion has to leave the loop, or the same record would come back forever.
        while (XiPremier(u->Jour(), 0))
            if (!Accepte(*u, XiSupprimer(u->Jour())))
                break;
    });
    CreerJoursFeriesParDefaut();
}

void ClipperJoursFeries(double n1, double n2)
{
    TJourFerie* h = HandleJoursFeries();
    if (!h)
        return;
    // Record numbers are collected first, because deleting records or moving their start dates
    // would disturb a walk along the date index.
    std::vector<uint32_t> numeros;
    for (bool ok = XiPremier(h, IndexJourFerieDate); ok; ok = XiSuivant(h, IndexJourFerieDate))
        numeros.push_back(XiNumeroCourant(h));
    for (uint32_t numero : numeros) {
        if (!XiLireArticle(h, numero))
            continue;
        // With bounds 10 to 20, a holiday 21-25 is deleted and one of 5-12 becomes 10-12. One
        // already inside isn't rewritten.
        if (h->DateFin < n1 || h->DateDebut > n2)
            SupprimerJourFerie();
        else if (h->DateDebut < n1 || h->DateFin > n2)
            ModifierDatesJourFerie(std::max(double{h->DateDebut}, n1), std::min(double{h->DateFin}, n2));
    }
}

void FusionnerJoursFeriesAdjacents()
{
    TJourFerie* h = HandleJoursFeries();
    if (!h || XiNombreArticles(h) < 2)
        return;
    XiPositionGuard garde(h);
    // The walk starts over after each join, since the records under it have changed. 1-2, 3-4 and
    // 5-5 become 1-4 and 5-5, then 1-5, and a last pass finds nothing left.
    for (bool joint = true; joint;) {
        joint = false;
        uint32_t precedent = 0;
        double finPrecedente = 0;
        for (bool ok = XiPremier(h, IndexJourFerieDate); ok; ok = XiSuivant(h, IndexJourFerieDate)) {
            // Only a start exactly one day after the previous end counts. Overlapping holidays are
            // left as they are.
            if (precedent != 0 && h->DateDebut == finPrecedente + 1) {
                // The number and end date are saved because reading the previous record overwrites
                // the one in memory.
                const uint32_t suivant = XiNumeroCourant(h);
                const double fin = h->DateFin;
                // The earlier holiday is extended before the later one is deleted, so the days
                // stay covered in between.
                if (XiLireArticle(h, precedent))
                    ModifierDatesJourFerie(h->DateDebut, fin);
                if (XiLireArticle(h, suivant))
                    SupprimerJourFerie();
                joint = true;
                break;
            }
            precedent = XiNumeroCourant(h);
            finPrecedente = h->DateFin;
        }
    }
}

// ---- National holidays -------------------------------------------------------------------------

double DatePaques(int32_t annee)
{
    // The year's place in the 19-year lunar cycle gives the Easter full moon. For 2024, g is 10, d
    // is 4 - 10 = -6, then 25, so 25 March. The fixed table suits the years 1900 to 2199.
    const int32_t g = annee % 19;
    static constexpr int32_t base[3] = {14, 4, 24};
    int32_t d = base[g % 3] - g;
    // These corrections must come before 31 is added: when g is 13, d goes from -9 to 22 and has
    // to stay 22, whereas a 22 found here becomes 23.
    if (d == 19)
        d = 18;
    else if (d == 22)
        d = 23;
    else if (d == -12)
        d = 17;
    if (d <= 0)
        d += 31;
    // Day numbers below 20 are in April, the others in March.
    const double pleineLune = d < 20 ? EncodeDate(annee, 4, d) : EncodeDate(annee, 3, d);
    // Moves to the Sunday strictly after the full moon: Monday 25 March 2024 gives 31 March, and a
    // full moon on a Sunday gives the Sunday a week later.
    return pleineLune + 8 - DayOfWeek(pleineLune);
}

std::array<double, 13> DatesJoursFeriesNationaux(int32_t annee)
{
    const double paques = DatePaques(annee);
    // Easter Monday, Ascension, Whit Sunday and Whit Monday follow Easter by fixed offsets: from
    // 31 March 2024, 39 days lead to 9 May. The order is free, as the dates are only searched.
    return {paques,
            paques + 1,
            paques + 39,
            paques + 49,
            paques + 50,
            EncodeDate(annee, 1, 1),
            EncodeDate(annee, 5, 1),
            EncodeDate(annee, 5, 8),
            EncodeDate(annee, 7, 14),
            EncodeDate(annee, 8, 15),
            EncodeDate(annee, 11, 1),
            EncodeDate(annee, 11, 11),
            EncodeDate(annee, 12, 25)};
}

void CalculerJoursFeriesNationaux(bool effacer)
{
    if (!HandleJoursFeries())
        return;
    // Erasing comes first. Otherwise the existing holidays stay, and new days touching them are
    // merged in.
    if (effacer)
        SupprimerTousLesJoursFeries();
    // A year holds at most 52 weeks, whatever dates a damaged record gives.
    const double premiere = std::trunc(PremiereDate());
    const double derniere = std::min(std::trunc(DerniereDate()), premiere + JoursMaxAnnee);
    std::array<double, 13> dates{};
    int32_t anneeCalculee = -1;
    // Every day of the year, its last date included.
    for (double jour = premiere; jour <= derniere; jour += 1) {
        const int32_t annee = YearOf(jour);
        // The dates are worked out once for each calendar year met, so a school year crossing 1
        // January computes them twice.
        if (annee != anneeCalculee) {
            dates = DatesJoursFeriesNationaux(annee);
            anneeCalculee = annee;
        }
        // Exact equality works because both sides are whole day numbers. Days are added in order,
        // so Easter Sunday and Monday end up in one record.
        if (std::find(dates.begin(), dates.end(), jour) != dates.end())
            CreerJourFerie(jour, jour);
    }
}

void ProposerCalculJoursFeries(bool donneesManquantes, bool effacer)
{
    // When no data is missing, the calculation runs at once without a question, and effacer
    // decides what happens to existing holidays. In the other case effacer is ignored and the
    // answer decides.
    if (!donneesManquantes) {
        CalculerJoursFeriesNationaux(effacer);
        return;
    }
    std::string texte = TraduireCle("WinAffJourFerie/VacancesNonDisponibles") + "\r\n";
    if (NombreJoursFeries() > 0) {
        texte += TraduireCle("WinAffJourFerie/VokRecalculeLesJoursFeries");
        // Yes erases the present holidays first, No adds to them, and Cancel changes nothing.
        const int32_t reponse = AfficherMessage(true, texte, "", true, 0,
                                                BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 1);
        if (reponse == ResultatMessage::Oui)
            CalculerJoursFeriesNationaux(true);
        else if (reponse == ResultatMessage::Non)
            CalculerJoursFeriesNationaux(false);
    } else {
        texte += TraduireCle("WinAffJourFerie/VoulezVousCalculerJoursFeries");
        // With no holidays to keep, a plain yes or no is enough.
        if (AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
            ResultatMessage::Oui)
            CalculerJoursFeriesNationaux(true);
    }
}

// ---- Checks and dump ---------------------------------------------------------------------------

std::string TracerJourFerieCourant(uint32_t masque, std::string_view suffixe, int32_t largeur)
{
    TJourFerie* h = HandleJoursFeries();
    // A negative width aligns the name to the left. The clamp limits the padding to 128 characters
    // either way.
    return TexteTrace(TexteFormate("%*s", int(std::clamp(largeur, -128, 128)), "JourFerie"), h != nullptr, masque, 4,
                      suffixe, [h](uint32_t i) -> std::string {
                          switch (i) {
                          case 0: return TexteFormate("N\xC2\xB0%u;", XiNumeroCourant(h));
                          case 1: return TexteFormate("Position = %8X;", unsigned(h->Position));
                          case 2: return TexteFormate("Ident = %u;", unsigned(h->Ident));
                          case 3: return "DateDebut = '" + DateToStr(h->DateDebut) + "';";
                          default: return "DateFin = '" + DateToStr(h->DateFin) + "';";
                          }
                      });
}

namespace {

enum class EchecJourFerie { Aucun, DateDebut, DateFin, Ordre, Amenagements };

// Returns the first failure only, in the order of the tests, so a record with several faults shows
// one at a time.
EchecJourFerie ControlerJourFerie(const TJourFerie& j)
{
    const double premiere = PremiereDate();
    // Accepts 365 days, both ends included, counted from the first date and not limited by the
    // school year's real last date.
    auto dansAnnee = [&](double d) { return premiere <= d && d <= premiere + 364; };
    if (!dansAnnee(j.DateDebut))
        return EchecJourFerie::DateDebut;
    if (!dansAnnee(j.DateFin))
        return EchecJourFerie::DateFin;
    if (!(j.DateDebut <= j.DateFin))
        return EchecJourFerie::Ordre;
    // Arrangements left under a holiday are a failure, but they can be counted only when the hook
    // is set.
    const auto& compter = CrochetsDesJoursFeries().NombreArrangementsSousDates;
    if (compter && compter(j.DateDebut, j.DateFin) > 0)
        return EchecJourFerie::Amenagements;
    return EchecJourFerie::Aucun;
}

std::string MessageEchec(EchecJourFerie echec)
{
    switch (echec) {
    case EchecJourFerie::DateDebut:
        return TraduireCle("JourFerieDateDebutIncorrecte");
    case EchecJourFerie::DateFin:
        return TraduireCle("JourFerieDateFinIncorrecte");
    case EchecJourFerie::Ordre:
        return TraduireCle("JourFerieDatesInversees");
    // Covers arrangements, the one failure left: the function isn't called when the check
    // succeeds.
    default:
        return TraduireCle("JourFerieAmenagementsSousJourFerie");
    }
}

// The message, a blank, then the dump of the current record.
std::string AvecTrace(std::string message)
{
    if (!message.empty() && message.back() != ' ')
        message += ' ';
    return message + TracerJourFerieCourant(1, "", 0);
}

} // namespace

bool VerifierJourFerieCourant(bool reparer, bool signaler)
{
    TJourFerie* h = HandleJoursFeries();
    // Having no current record counts as a failure, whereas VerifierJoursFeries accepts a base
    // without the table.
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const EchecJourFerie echec = ControlerJourFerie(*h);
    if (echec == EchecJourFerie::Aucun)
        return true;
    if (signaler)
        AfficherMessage(true, AvecTrace(MessageEchec(echec)), "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    if (!reparer)
        return false;
    // Arrangements are the only failure that can be repaired, by removing them. Wrong or reversed
    // dates fail the second check unchanged, and the holiday is deleted.
    if (echec == EchecJourFerie::Amenagements && CrochetsDesJoursFeries().SupprimerArrangementsSousDates)
        CrochetsDesJoursFeries().SupprimerArrangementsSousDates(h->DateDebut, h->DateFin);
    if (ControlerJourFerie(*h) != EchecJourFerie::Aucun) {
        if (signaler)
            AfficherMessage(true, AvecTrace(TraduireCle("JourFerieCorrectionImpossible")), "", true, 0,
                            BoutonsMessage::OK, GenreMessage::Alerte);
        SupprimerJourFerie();
    }
    // A repaired record still counts as failed for this run.
    return false;
}

bool VerifierJoursFeries(bool reparer, bool signaler)
{
    TJourFerie* h = HandleJoursFeries();
    if (!h)
        return true;
    // Numbers are listed beforehand because a repair may delete the record being checked.
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(h, 0);
    bool resultat = true;
    // One failure doesn't stop the run: the remaining records are still checked, and repaired when
    // asked.
    for (uint32_t numero : numeros)
        if (XiLireArticle(h, numero) && !VerifierJourFerieCourant(reparer, signaler))
            resultat = false;
    return resultat;
}

// ---- Older base files --------------------------------------------------------------------------

int32_t LireJoursFeries(ByteReader& flux, uint32_t nombre, bool garder, const TypeVersion& version,
                        const std::function<void()>& controle)
{
    if (version.Majeure < 10)
        return LireJoursFeriesAnciens(flux, nombre, garder, version, controle);
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    const bool lus = LireEnregistrements<TailleEnregistrementJourFerie>(
        flux, nombre, controle, [&](uint32_t, const uint8_t* octets) {
            // Returning here only ignores the record, so the remaining ones are still read from
            // the stream.
            if (!garder || !u)
                return;
            const TJourFerie lu = LireEnregistrementJourFerie(
                std::span<const uint8_t, TailleEnregistrementJourFerie>(octets, TailleEnregistrementJourFerie));
            // The current record is cleared, then filled field by field, so nothing of the
            // previous one remains.
            Vider(*u->Jour());
            u->Jour()->Ident = lu.Ident;
            u->Jour()->DateDebut = lu.DateDebut;
            u->Jour()->DateFin = lu.DateFin;
            // Identifiers come from the file, so the counter has to reach the highest: after 3, 7
            // and 5 it is 7, and the next new holiday gets 8. Records later dropped as outside the
            // year count too.
            u->dernierIdent = std::max(u->dernierIdent, uint32_t{lu.Ident});
            if (ClipperJourFerieAnnee(true))
                Accepte(*u, XiAjouter(u->Jour()));
        });
    return lus ? 0 : -1;
}

int32_t LireJoursFeriesAnciens(ByteReader& flux, uint32_t nombre, bool garder, const TypeVersion& version,
                               const std::function<void()>& controle)
{
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    int32_t resultat = 0;
    const bool lus = LireEnregistrements<TailleEnregistrementJourFerieAncien>(
        flux, nombre, controle, [&](uint32_t rang, const uint8_t* octets) {
            if (!garder || !u)
                return;
            Vider(*u->Jour());
            // This layout carries only the two dates, so AjouterJourFerieCourant gives the
            // identifier.
            u->Jour()->DateDebut = GetDouble(&octets[0]);
            u->Jour()->DateFin = GetDouble(&octets[8]);
            // Dates from before version 6 are shifted before the clip, which compares them with
            // the school year's own dates.
            if (version.Majeure < 6) {
                u->Jour()->DateDebut = u->Jour()->DateDebut - DecalageDatesAnciennes;
                u->Jour()->DateFin = u->Jour()->DateFin - DecalageDatesAnciennes;
            }
            if (ClipperJourFerieAnnee(true)) {
                if (AjouterJourFerieCourant()) {
                    // Links the record's rank in the file to its new number, so that references by
                    // rank can be translated.
                    AjouterTranslation(ContexteTranslationJoursFeries(), rang, XiNumeroCourant(u->Jour()));
                } else {
                    // A refused add is reported but doesn't stop the reading. If the reading
                    // itself fails, -1 is returned instead.
                    XiResultat = -2;
                    resultat = -2;
                }
            }
        });
    return lus ? resultat : -1;
}

// ---- Merge of two bases ------------------------------------------------------------------------

bool FusionnerJoursFeries(int32_t baseSource, int32_t baseDestination, int32_t mode)
{
    // Phase 1 succeeds without touching either base.
    if (mode == 1)
        return true;
    // The source is copied to memory because only one base is current at a time. The inner block
    // ends the first guard before the destination becomes current.
    std::vector<TJourFerie> source;
    std::vector<uint32_t> numerosSource;
    {
        BaseCouranteGuard garde(baseSource);
        TJourFerie* h = HandleJoursFeries();
        if (h) {
            XiPositionGuard position(h);
            for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0)) {
                source.push_back(*h);
                numerosSource.push_back(XiNumeroCourant(h));
            }
        }
    }
    BaseCouranteGuard garde(baseDestination);
    UniteJoursFeries* u = UniteCourante<UniteJoursFeries>();
    // Without a holiday unit in the destination, the merge succeeds only if there was nothing to
    // copy.
    if (!u)
        return source.empty();
    bool resultat = true;
    for (size_t i = 0; i < source.size(); ++i) {
        *u->Jour() = source[i];
        uint32_t cible = 0;
        // Copied holidays get new identifiers from the destination's counter. When the add is
        // refused, a holiday with the same start date takes its place as the target. If there is
        // none, the merge is reported as failed but goes on with the next one.
        if (AjouterJourFerieCourant()) {
            cible = XiNumeroCourant(u->Jour());
        } else if (ChercherJourFerieParDateDebut(source[i].DateDebut)) {
            cible = XiNumeroCourant(u->Jour());
        } else {
            resultat = false;
            continue;
        }
        // Recorded for added and matched holidays alike, so that references to the source's
        // numbers can follow.
        AjouterTranslation(ContexteTranslationJoursFeries(), numerosSource[i], cible);
    }
    // Done once all the holidays are in, since a copied one may follow directly on one of the
    // destination's.
    FusionnerJoursFeriesAdjacents();
    return resultat;
}
