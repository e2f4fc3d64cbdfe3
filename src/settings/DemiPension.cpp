/*
 * Keeps the midday break of the current base and its meal services: their stored image, defaults,
 * consistency with the break, and conversion to another grid. It also works out, for one kind of
 * resource, which services the courses leave free and from that where each day's morning may end
 * and afternoon begin. The results go into shared tables that the next calculation overwrites, so
 * they must be read before another kind is computed. Places count from the start of the day, and a
 * service covers its start place up to, but not including, its end place.
 */
#include "settings/DemiPension.h"

#include <algorithm>
#include <cmath>

#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "framework/base/Octets.h"

using namespace octets;

int32_t PremierePlaceFinMatin = 0;
// Indexed by week then day, one bit a service: bit j is set while service j is active and no
// course overlaps it.
std::array<std::array<uint8_t, 7>, 2> ServicesLibres{};
// Indexed by day then week, the reverse of ServicesLibres.
std::array<std::array<uint32_t, 2>, 7> FinMatinJour{};
std::array<std::array<uint32_t, 2>, 7> DebutApresMidiJour{};

namespace {

constexpr size_t PositionServices = 12;

// A quarter of a day is six hours, so an hour lasting 1/24 of a day gives 6; other hour lengths
// give another count.
int32_t HeuresDansSixHeures(const TypeInfosBase& infos)
{
    return QuotientDureesArrondiInferieur(0.25, infos.DureeHeure);
}

} // namespace

void EcrireImageMiJournee(const TypeMiJournee& b, std::span<uint8_t, TailleMiJournee> o)
{
    // Clearing first gives the bytes between the fields a fixed value, so equal settings give
    // equal images.
    std::fill(o.begin(), o.end(), uint8_t(0));
    o[0] = b.AvecDemiPension ? 1 : 0;
    o[1] = b.AvecMaximaDP ? 1 : 0;
    PutU32(&o[4], b.DebutMiJournee);
    PutU32(&o[8], b.DebutApresMidi);
    for (size_t k = 0; k < NombreServicesDP; ++k) {
        uint8_t* s = &o[PositionServices + k * TailleServiceDP];
        const ServiceDP& service = b.ServicesDP[k];
        PutU32(s, service.Debut);
        PutU32(s + 4, service.Fin);
        PutU32(s + 8, service.MaximumClasses);
        for (size_t i = 0; i < NombreCompteursServiceDP; ++i)
            PutU32(s + 12 + 4 * i, service.ClassesContraintes[i]);
        // The active flag stands at byte 1468 of the service, after the counters that start at
        // byte 12; the reading uses the same offsets.
        s[1468] = service.Actif ? 1 : 0;
    }
}

void LireImageMiJournee(std::span<const uint8_t, TailleMiJournee> o, TypeMiJournee& b)
{
    b.AvecDemiPension = o[0] != 0;
    b.AvecMaximaDP = o[1] != 0;
    b.DebutMiJournee = GetU32(&o[4]);
    b.DebutApresMidi = GetU32(&o[8]);
    for (size_t k = 0; k < NombreServicesDP; ++k) {
        const uint8_t* s = &o[PositionServices + k * TailleServiceDP];
        ServiceDP& service = b.ServicesDP[k];
        service.Debut = GetU32(s);
        service.Fin = GetU32(s + 4);
        service.MaximumClasses = GetU32(s + 8);
        for (size_t i = 0; i < NombreCompteursServiceDP; ++i)
            service.ClassesContraintes[i] = GetU32(s + 12 + 4 * i);
        service.Actif = s[1468] != 0;
    }
}

void InitialiserJoursDemiPension(std::array<bool, 7>& jours)
{
    int32_t n = InfosBase(-1).NombreJours;
    for (int i = 1; i <= 7; ++i)
        jours[size_t(i - 1)] = i <= n;
}

void InitialiserDemiPension(TypeMiJournee& bloc)
{
    if (!HorairesDefinis())
        return;
    // 0.5 is noon as a fraction of a day. Both limits must be set before the services are reset,
    // which take their places from the start of the break.
    bloc.DebutMiJournee = uint32_t(PlaceDeLHeure(false, 0.5));
    bloc.DebutApresMidi = bloc.DebutMiJournee + uint32_t(InfosBase(-1).NombrePlacesParHeure);
    ReinitialiserServicesDP(bloc);
}

void ReinitialiserServicesDP(TypeMiJournee& bloc)
{
    if (!HorairesDefinis())
        return;
    bloc.AvecDemiPension = false;
    bloc.AvecMaximaDP = false;
    for (ServiceDP& s : bloc.ServicesDP) {
        s.Debut = bloc.DebutMiJournee;
        s.Fin = bloc.DebutMiJournee + 1;
        s.MaximumClasses = 0;
        s.ClassesContraintes.fill(0);
        s.Actif = false;
    }
}

// Tells whether the break no longer fits the day: missing from a day longer than six hours, upside
// down, or with a service sticking out of it. Inactive services are tested too.
bool DemiPensionAReinitialiser()
{
    const TypeInfosBase& infos = InfosBase(-1);
    const TypeMiJournee& b = infos.MiJournee;
    int32_t h = HeuresDansSixHeures(infos);
    if (h < infos.NombreHeuresParJour &&
        (b.DebutMiJournee == 0 || b.DebutApresMidi == uint32_t(infos.NombrePlacesParJour)))
        return true;
    if (b.DebutMiJournee > b.DebutApresMidi)
        return true;
    for (const ServiceDP& s : b.ServicesDP)
        if (s.Debut < b.DebutMiJournee || s.Fin > b.DebutApresMidi)
            return true;
    return false;
}

// Brings the services back inside the break, only while half-board is off. With a break from 8 to
// 10, a service from 5 to 7 becomes 8 to 9, and one from 12 to 14 becomes 9 to 10. In an empty
// break, start and end both fall on its limit.
void AjusterServicesDP()
{
    TypeMiJournee& b = InfosBase(-1).MiJournee;
    if (b.AvecDemiPension)
        return;
    uint32_t d = b.DebutMiJournee, f = b.DebutApresMidi;
    for (ServiceDP& s : b.ServicesDP) {
        if (s.Fin == s.Debut) {
            s.Debut = d;
            s.Fin = d + 1;
        }
        if (s.Debut < d)
            s.Debut = d;
        if (s.Fin <= d)
            s.Fin = d != f ? d + 1 : d;
        if (s.Debut >= f)
            s.Debut = f != d ? f - 1 : f;
        if (s.Fin > f)
            s.Fin = f;
    }
}

// With no active service the first start is the number of places in the day and the last end is 0,
// so neither test widens a break lying within the day.
void EtendreMiJourneeAuxServices()
{
    TypeMiJournee& b = InfosBase(-1).MiJournee;
    uint32_t premier = PremierDebutServicesDP();
    if (premier < b.DebutMiJournee)
        b.DebutMiJournee = premier;
    uint32_t derniere = DerniereFinServicesDP();
    if (derniere > b.DebutApresMidi)
        b.DebutApresMidi = derniere + 1;
}

void ReinitialiserRecreations()
{
    TypeInfosBase& infos = InfosBase(-1);
    infos.RecreationMatin = false;
    infos.RecreationApresMidi = false;
    infos.PlaceRecreationMatin = 255;
    infos.PlaceRecreationApresMidi = 255;
}

uint32_t PremierDebutServicesDP()
{
    const TypeInfosBase& infos = InfosBase(-1);
    auto r = uint32_t(infos.NombrePlacesParJour);
    for (const ServiceDP& s : infos.MiJournee.ServicesDP)
        if (s.Actif)
            r = std::min(r, s.Debut);
    return r;
}

uint32_t DerniereFinServicesDP()
{
    uint32_t r = 0;
    for (const ServiceDP& s : InfosBase(-1).MiJournee.ServicesDP)
        if (s.Actif)
            r = std::max(r, s.Fin);
    return r;
}

uint32_t PremiereFinServicesDP()
{
    const TypeInfosBase& infos = InfosBase(-1);
    auto r = uint32_t(infos.NombrePlacesParJour);
    for (const ServiceDP& s : infos.MiJournee.ServicesDP)
        if (s.Actif)
            r = std::min(r, s.Fin);
    return r;
}

uint32_t DernierDebutServicesDP()
{
    uint32_t r = 0;
    for (const ServiceDP& s : InfosBase(-1).MiJournee.ServicesDP)
        if (s.Actif)
            r = std::max(r, s.Debut);
    return r;
}

uint32_t DureeMinimaleServicesDP()
{
    const TypeMiJournee& b = InfosBase(-1).MiJournee;
    if (!b.AvecDemiPension)
        return 0;
    uint32_t plusCourte = 0;
    bool trouvee = false;
    for (const ServiceDP& s : b.ServicesDP) {
        if (!s.Actif)
            break;
        if (s.Debut < s.Fin && (!trouvee || s.Fin - s.Debut < plusCourte)) {
            plusCourte = s.Fin - s.Debut;
            trouvee = true;
        }
    }
    return trouvee ? plusCourte : 0;
}

// Finds the first place whose start time has an hour at or after the one asked; the minutes asked
// are ignored. Places without a time text are passed over, and with `heuresPleinesSeulement` only
// places that open a full hour count.
int32_t PlaceDeLHeure(bool heuresPleinesSeulement, double heure)
{
    const TypeInfosBase& infos = InfosBase(-1);
    double jour = std::isfinite(heure) ? std::fabs(heure - std::trunc(heure)) : 0;
    // Rounding to milliseconds before dividing keeps 10.0 / 24 at hour 10, where a plain
    // truncation could give 9. The modulo brings a fraction that rounds up to a whole day back to
    // hour 0.
    int n = int(std::llround(jour * 86400000.0) / 3600000 % 24);
    int32_t p = infos.NombrePlacesParJour;
    int32_t i = 0;
    bool trouvee = false;
    while (i <= p && !trouvee) {
        std::string texte = TexteHoraire(GenreHoraireDebut, i);
        if (!texte.empty()) {
            int h, m;
            DecoderTexteHoraire(texte, h, m);
            if (h >= n && (!heuresPleinesSeulement || infos.NombrePlacesParHeure == 0 ||
                           i % infos.NombrePlacesParHeure == 0)) {
                trouvee = true;
                break;
            }
        }
        ++i;
    }
    // A place after the start of the last hour counts as not found. The answer is then the place
    // before the middle of the day: 10 hours of 2 places give 20 / 2 - 1 = 9.
    if (!trouvee || int64_t(i) > int64_t(infos.NombreHeuresParJour - 1) * infos.NombrePlacesParHeure)
        return infos.NombreHeuresParJour * infos.NombrePlacesParHeure / 2 - 1;
    return i;
}

void CalculerPremierePlaceFinMatin(bool heuresPleinesSeulement)
{
    const TypeInfosBase& infos = InfosBase(-1);
    int32_t h = HeuresDansSixHeures(infos);
    if (infos.NombreHeuresParJour < h) {
        PremierePlaceFinMatin = 0;
        return;
    }
    int32_t place = PlaceDeLHeure(heuresPleinesSeulement, 10.0 / 24);
    // Leaves at least six hours after the place: with 10 hours a day, 6 hours in a quarter day and
    // 2 places an hour, the limit is (10 - 6) * 2 = 8.
    int32_t limite = (infos.NombreHeuresParJour - h) * infos.NombrePlacesParHeure;
    PremierePlaceFinMatin = std::min(place, limite);
}

uint32_t CouleurTraitMiJournee()
{
    return InfosBase(-1).MiJournee.AvecDemiPension ? 0x00FF00 : 0xFF00FF;
}

CrochetsDemiPension& CrochetsDeLaDemiPension()
{
    static CrochetsDemiPension crochets;
    return crochets;
}

namespace {

// Called for each course of the walk, it clears the bits of the services the course overlaps. It
// writes straight into ServicesLibres, which must already hold the active services.
void RetirerServicesDuCours(const CoursDemiPension& cours, void*)
{
    const TypeInfosBase& infos = InfosBase(-1);
    const TypeMiJournee& b = infos.MiJournee;
    if (cours.Etat == 0 || cours.Etat == 4 || cours.EstPere)
        return;
    int32_t p = infos.NombrePlacesParJour;
    if (p <= 0 || cours.Place < 0)
        return;
    int32_t d = cours.Place / p;
    if (d > 6 || !infos.JoursDemiPension[size_t(d)])
        return;
    // Splits the weekly place into day and place of day, `e` being the last place occupied. With
    // 20 places a day, place 47 for 3 places is day 2, from 7 to 9.
    int64_t s = cours.Place - int64_t(d) * p;
    int64_t e = s + cours.DureeEnPlaces - 1;
    if (int64_t(b.DebutMiJournee) > e || int64_t(b.DebutApresMidi) <= s)
        return;
    for (int f = 0; f < 2; ++f) {
        // A course of every week counts in both rows, a Q1 course in the first only and a Q2
        // course in the second only.
        bool concerne = cours.Semaine == SemaineCoursToutes || (f == 0 && cours.Semaine == SemaineCoursQ1) ||
                        (f == 1 && cours.Semaine == SemaineCoursQ2);
        if (!concerne)
            continue;
        for (int j = 0; j < NombreServicesDP; ++j) {
            const ServiceDP& service = b.ServicesDP[size_t(j)];
            // The service end is exclusive and the course end inclusive, hence the uneven
            // comparisons: a course on 7 to 9 takes a service from 8 to 10, not one from 5 to 7.
            if (service.Actif && int64_t(service.Debut) <= e && int64_t(service.Fin) > s)
                ServicesLibres[size_t(f)][size_t(d)] &= uint8_t(~(1u << j));
        }
    }
}

} // namespace

void CalculerServicesLibres(int32_t genre)
{
    uint8_t actifs = 0;
    const TypeMiJournee& b = InfosBase(-1).MiJournee;
    for (int j = 0; j < NombreServicesDP; ++j)
        if (b.ServicesDP[size_t(j)].Actif)
            actifs |= uint8_t(1u << j);
    for (auto& semaine : ServicesLibres)
        semaine.fill(actifs);
    // Without a walk installed, every active service stays free.
    if (const ParcoursCoursRessource& parcours = CrochetsDeLaDemiPension().ParcoursCours)
        parcours(genre, RetirerServicesDuCours, nullptr);
}

void CalculerLimitesMiJournee(int32_t genre)
{
    const TypeInfosBase& infos = InfosBase(-1);
    const TypeMiJournee& b = infos.MiJournee;
    // Added in 64 bits so that the sum cannot overflow. This midpoint stands for both limits
    // wherever no half-board applies: a break from 8 to 12 gives 10.
    uint32_t milieu = uint32_t((uint64_t(b.DebutMiJournee) + b.DebutApresMidi) / 2);
    int32_t jours = std::clamp(infos.NombreJours, 0, 7);
    for (int32_t d = 0; d < jours; ++d)
        for (int f = 0; f < 2; ++f)
            FinMatinJour[size_t(d)][size_t(f)] = DebutApresMidiJour[size_t(d)][size_t(f)] = milieu;
    if (!b.AvecDemiPension)
        return;
    CalculerServicesLibres(genre);
    for (size_t d = 0; d < 7; ++d) {
        if (!infos.JoursDemiPension[d])
            continue;
        for (size_t f = 0; f < 2; ++f) {
            uint8_t libres = ServicesLibres[f][d];
            // With no service left free, or none active, the limits are opened to the whole break:
            // the morning may run to its end and the afternoon start at its beginning.
            if (libres == 0) {
                FinMatinJour[d][f] = b.DebutApresMidi;
                DebutApresMidiJour[d][f] = b.DebutMiJournee;
                continue;
            }
            // The morning may last until the last free service starts, and the afternoon may begin
            // once the first one ends. Bits 0110 give the start of service 2 and the end of
            // service 1. Both searches stop because `libres` is not 0.
            int premier = 0, dernier = 3;
            while (!(libres & (1u << premier)))
                ++premier;
            while (!(libres & (1u << dernier)))
                --dernier;
            FinMatinJour[d][f] = b.ServicesDP[size_t(dernier)].Debut;
            DebutApresMidiJour[d][f] = b.ServicesDP[size_t(premier)].Fin;
        }
    }
}

// Moves the break and its services to a grid of `n` places a day, `s` being the length given to a
// break that has to be rebuilt. The limits are settled first because the services are then held to
// them. With n = 10 and s = 2, converted limits of 12 and 14 become 5 and 7.
void ConvertirMiJournee(TypeMiJournee& b, const ConvertisseurPlaces& convertir, uint32_t n, uint32_t s)
{
    b.DebutApresMidi = convertir(b.DebutApresMidi);
    b.DebutMiJournee = convertir(b.DebutMiJournee);
    if (b.DebutMiJournee >= n)
        b.DebutMiJournee = n / 2;
    if (n < b.DebutApresMidi || b.DebutApresMidi == 0)
        b.DebutApresMidi = b.DebutMiJournee + s <= n ? b.DebutMiJournee + s : b.DebutMiJournee;
    // With half-board the break keeps at least `s` places by starting earlier: 6 to 7 with s = 2
    // becomes 5 to 7. The last test keeps the unsigned subtraction from going below 0.
    if (b.AvecDemiPension && b.DebutMiJournee + s > b.DebutApresMidi && s <= b.DebutApresMidi)
        b.DebutMiJournee = b.DebutApresMidi - s;
    for (ServiceDP& service : b.ServicesDP) {
        service.Debut = convertir(service.Debut);
        service.Fin = convertir(service.Fin);
        // A coarser grid can bring both ends onto one place, so the service gets one place back
        // before being held to the break.
        if (service.Fin == service.Debut)
            service.Fin = service.Debut + 1;
        if (service.Debut < b.DebutMiJournee || service.Debut >= b.DebutApresMidi)
            service.Debut = b.DebutMiJournee;
        if (service.Fin <= b.DebutMiJournee || service.Fin > b.DebutApresMidi)
            service.Fin = b.DebutApresMidi;
    }
}
