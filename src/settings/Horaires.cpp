/*
 * Derives the week grid of a base from its few basic sizes, and keeps the hour tables and sequence
 * labels that hang on those sizes. The record found through InfosBase owns the tables; lookups
 * tolerate a missing table or an outside place, reading as empty, zero or false and ignoring
 * writes. Dimensions must be computed before tables are allocated, since the allocations take
 * their lengths from the record. The remaining routines turn times of day into text and back, and
 * divide durations with a rounding tolerance.
 */
#include "settings/Horaires.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "datafile/BaseCourante.h"
#include "settings/InfosBase.h"
#include "framework/base/Dictionnaire.h"

namespace {

// Empty means not loaded yet: LettreHeure then fills it on first use.
std::string& LettreHeureCourante()
{
    static std::string lettre;
    return lettre;
}

// A genre other than GenreHoraireFin selects the start table. The result is null until
// AllouerHoraires has run for that base.
TableauHoraires* TableauDuGenre(int genre, int numeroBase)
{
    TypeInfosBase& infos = InfosBase(numeroBase);
    return genre == GenreHoraireFin ? infos.HorairesFin.get() : infos.HorairesDebut.get();
}

// The entry at a place, or nothing when the table is missing or the place lies outside it.
TypeHoraire* Entree(int genre, int place, int numeroBase)
{
    TableauHoraires* table = TableauDuGenre(genre, numeroBase);
    if (!table || place < 0 || size_t(place) >= table->size())
        return nullptr;
    return &(*table)[size_t(place)];
}

bool DureesEgales(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, with a floor of 1e-12 so that
    // comparisons near zero still work.
    double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= tolerance;
}

} // namespace

int NumeroBase(int numeroBase)
{
    if (numeroBase >= 0)
        return numeroBase;
    return NumeroBaseCourante;
}

bool DimensionsGrilleValides(int32_t jours, int32_t heuresParJour, int32_t placesParHeure)
{
    return jours >= 1 && jours <= JoursMaxGrille && heuresParJour >= 1 && heuresParJour <= HeuresMaxGrille &&
           placesParHeure >= 1 && placesParHeure <= PlacesMaxParHeure;
}

void CalculerDimensionsGrille(TypeInfosBase& r)
{
    // Products are formed in 64 bits and then clamped, because sizes may arrive here unchecked.
    // Later lines use earlier results, so the order matters. With 2 places per hour, 10 hours and
    // 5 days: 20 places per day, the last being 19, and 100 per week, the last being 99.
    auto borner = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    r.NombrePlacesParJour = borner(int64_t(r.NombrePlacesParHeure) * r.NombreHeuresParJour);
    r.DernierePlaceJour = borner(int64_t(r.NombrePlacesParJour) - 1);
    r.DureePlace = r.NombrePlacesParHeure != 0 ? r.DureeHeure / r.NombrePlacesParHeure : 0;
    r.DernierJour = borner(int64_t(r.NombreJours) - 1);
    r.NombrePlacesParSemaine = borner(int64_t(r.NombrePlacesParJour) * r.NombreJours);
    r.DernierePlaceSemaine = borner(int64_t(r.NombrePlacesParSemaine) - 1);
    // Whole 32-bit words, rounded down; the mask size then adds one for the remainder. 100 places
    // give 3 and 4; 96 places also give 3 and 4, leaving one spare word.
    r.NombreMotsPlaces = r.NombrePlacesParSemaine / 32;
    r.TailleMasquePlaces = borner(int64_t(r.NombreMotsPlaces) + 1);
}

void DimensionsGrille(const TypeInfosBase& r, TDimensionsGrille& d)
{
    d.NombreJours = r.NombreJours;
    d.DernierJour = r.DernierJour;
    d.NombreHeuresParJour = r.NombreHeuresParJour;
    d.NombrePlacesParHeure = r.NombrePlacesParHeure;
    d.NombrePlacesParJour = r.NombrePlacesParJour;
    d.DernierePlaceJour = r.DernierePlaceJour;
    d.NombrePlacesParSemaine = r.NombrePlacesParSemaine;
    d.DernierePlaceSemaine = r.DernierePlaceSemaine;
    d.NombreMotsPlaces = r.NombreMotsPlaces;
    d.TailleMasquePlaces = r.TailleMasquePlaces;
}

void InitialiserLettreHeure()
{
    std::string texte = TraduireCle("WinConstAbreviationHeure");
    LettreHeureCourante() = texte.empty() ? std::string("h") : octets::Utf8Prefix(texte, 1);
}

const std::string& LettreHeure()
{
    if (LettreHeureCourante().empty())
        InitialiserLettreHeure();
    return LettreHeureCourante();
}

std::string FormaterHoraire(double valeur)
{
    // The time of day, to the millisecond as the date routines round it.
    double jour = std::isfinite(valeur) ? std::fabs(valeur - std::trunc(valeur)) : 0;
    // Rounding can reach a full 86400000 ms just before midnight; the modulo on the hours then
    // yields 00 and not 24. Seconds are dropped, not rounded: 8:30:59 still shows 30 minutes.
    auto ms = int64_t(std::llround(jour * 86400000.0));
    int heures = int(ms / 3600000 % 24);
    int minutes = int(ms / 60000 % 60);
    char h[4], m[4];
    std::snprintf(h, sizeof h, "%02d", heures);
    std::snprintf(m, sizeof m, "%02d", minutes);
    return octets::Utf8Prefix(std::string(h) + LettreHeure() + m, LongueurTexteHoraire);
}

bool HorairesDefinis()
{
    return InfosBase(-1).HorairesDebut != nullptr;
}

std::string TexteHoraire(int genre, int place, int numeroBase)
{
    TypeHoraire* e = Entree(genre, place, numeroBase);
    return e ? e->Texte : std::string();
}

double ValeurHoraire(int genre, int place, int numeroBase)
{
    TypeHoraire* e = Entree(genre, place, numeroBase);
    return e ? e->Valeur : 0;
}

bool IndicateurHoraire(int genre, int place, int indicateur, int numeroBase)
{
    TypeHoraire* e = Entree(genre, place, numeroBase);
    if (!e)
        return false;
    return indicateur == IndicateurVisibleImpression ? e->VisibleImpression : e->VisibleGrille;
}

void FixerTexteHoraire(int genre, int place, std::string_view texte, int numeroBase)
{
    if (TypeHoraire* e = Entree(genre, place, numeroBase))
        e->Texte = octets::Utf8Prefix(texte, LongueurTexteHoraire);
}

// Rewrites the text along with the value, so a custom text must be set with FixerTexteHoraire
// after this call, which leaves the value alone.
void FixerValeurHoraire(int genre, int place, int numeroBase, double valeur)
{
    if (TypeHoraire* e = Entree(genre, place, numeroBase)) {
        e->Valeur = valeur;
        e->Texte = FormaterHoraire(valeur);
    }
}

void FixerIndicateurHoraire(int genre, int place, int indicateur, int numeroBase, bool valeur)
{
    if (TypeHoraire* e = Entree(genre, place, numeroBase)) {
        if (indicateur == IndicateurVisibleImpression)
            e->VisibleImpression = valeur;
        else
            e->VisibleGrille = valeur;
    }
}

void AllouerHoraires(int numeroBase)
{
    TypeInfosBase& infos = InfosBase(numeroBase);
    // A negative count is raised to zero before the cast, which would otherwise turn it into a
    // huge size. Existing tables are replaced and their contents lost.
    size_t n = size_t(std::max(0, infos.NombrePlacesParJour) + 1);
    infos.HorairesDebut = std::make_unique<TableauHoraires>(n);
    infos.HorairesFin = std::make_unique<TableauHoraires>(n);
}

void LibererHoraires(int numeroBase)
{
    TypeInfosBase& infos = InfosBase(numeroBase);
    infos.HorairesDebut.reset();
    infos.HorairesFin.reset();
    infos.Sequences.reset();
}

void CreerSequences()
{
    TypeInfosBase& infos = InfosBase(-1);
    infos.Sequences = std::make_unique<TableauSequences>(size_t(std::max(0, infos.NombreHeuresParJour)));
}

// Unlike CreerSequences, keeps the labels of the hours that remain; added hours get default
// entries until they are filled.
void RedimensionnerSequences()
{
    TypeInfosBase& infos = InfosBase(-1);
    if (!infos.Sequences)
        infos.Sequences = std::make_unique<TableauSequences>();
    infos.Sequences->resize(size_t(std::max(0, infos.NombreHeuresParJour)));
}

void InitialiserSequences()
{
    TypeInfosBase& infos = InfosBase(-1);
    if (!infos.Sequences)
        return;
    for (size_t k = 0; k < infos.Sequences->size(); ++k)
        (*infos.Sequences)[k] = TypeSequence{std::to_string(k + 1), true, true};
}

bool LireSequencesAnciennes(octets::ByteReader& flux, uint32_t versionMajeure)
{
    if (versionMajeure < 8)
        return true;
    TypeInfosBase& infos = InfosBase(-1);
    size_t n = size_t(std::max(0, infos.NombreHeuresParJour));
    // Checked before allocating, so a short block leaves the existing labels untouched. A failure
    // inside the loop below can leave them partly read.
    if (!flux.Fits(6 * n))
        return false;
    if (!infos.Sequences || infos.Sequences->size() != n)
        infos.Sequences = std::make_unique<TableauSequences>(n);
    for (auto& s : *infos.Sequences)
        if (!flux.ShortString(s.Libelle, LongueurLibelleSequence) || !flux.Bool(s.VisibleGrille) ||
            !flux.Bool(s.VisibleImpression))
            return false;
    return true;
}

void DecoderTexteHoraire(const std::string& texte, int& heures, int& minutes)
{
    // The defaults stay unless both parts pass their checks: "08h30" gives 8 and 30, "9" gives 9
    // and 0, while "24h00" and "8h75" give 8 and 0. Reading stops at three digits, so "0830" is
    // taken as hour 83 and refused.
    heures = 8;
    minutes = 0;
    size_t i = 0;
    int h = 0, m = 0, chiffres = 0;
    while (i < texte.size() && std::isdigit(uint8_t(texte[i])) && chiffres < 3) {
        h = h * 10 + (texte[i++] - '0');
        ++chiffres;
    }
    if (chiffres == 0 || h > 23)
        return;
    while (i < texte.size() && !std::isdigit(uint8_t(texte[i])))
        ++i;
    chiffres = 0;
    while (i < texte.size() && std::isdigit(uint8_t(texte[i])) && chiffres < 3) {
        m = m * 10 + (texte[i++] - '0');
        ++chiffres;
    }
    if (m > 59)
        return;
    heures = h;
    minutes = m;
}

int32_t QuotientDureesArrondiInferieur(double duree, double diviseur)
{
    if (diviseur == 0)
        return 0x7FFFFFFF;
    double q = std::floor(duree / diviseur);
    // Division may land just under a whole number: three hours over one hour can come out as
    // 2.999..., floored to 2. Since 3 times the divisor matches the duration, the result becomes
    // 3.
    if (DureesEgales(duree, (q + 1) * diviseur))
        q += 1;
    // Written as a negation so that NaN is caught here as well, before the cast to an integer.
    if (!(q < 2147483647.0))
        return 0x7FFFFFFF;
    if (!(q > -2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return int32_t(q);
}

int32_t NombreHeuresDuree(double duree, int numeroBase)
{
    return QuotientDureesArrondiInferieur(duree, InfosBase(numeroBase).DureeHeure);
}

int32_t NombreHeuresParJourMax(int numeroBase)
{
    // A day is 1.0, so two-hour grid hours give 12 and half-hour ones give 48, capped to 24. A
    // zero grid hour also ends at 24.
    return std::min(NombreHeuresDuree(1.0, numeroBase), 24);
}

bool DateAvantAnnee(double date)
{
    // Zero counts as no date and is never before the year.
    return date != 0 && date < InfosBase(-1).DateDebutAnnee;
}
