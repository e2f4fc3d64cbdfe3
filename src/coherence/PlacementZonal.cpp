/*
 * Tries to seat a list of courses in the half-days of one or two weeks under the limits the
 * diagnostics name, taking the first zone that fits and never moving a course again.
 * VerifierPlacementZonal initialises the unit, which prunes the kinds without a limit, then runs
 * Passe, where each course goes through a fitting test and, on success, a recording step. Two
 * linked units stand for the two weeks and share the zones; each has its own tables of places,
 * weights and counts. If courses remain, an estimate of the room left decides whether the failure
 * stands.
 */
#include "coherence/PlacementZonal.h"

#include "coherence/Verificateur.h"

#include <algorithm>
#include <memory>

namespace {

constexpr bool ActifPlacementZonal(uint32_t limite) { return limite != SansLimite; }
// For limits whose "none" may be written 0 as well as "no limit"; a plain ActifPlacementZonal
// would take 0 for a real limit.
constexpr bool Positif(uint32_t limite) { return limite != SansLimite && limite != 0; }
uint32_t Moins(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }
bool Tient(TypeDiagnostics types, std::initializer_list<int32_t> l)
{
    for (int32_t t : l)
        if (types.Contient(t))
            return true;
    return false;
}
// A limit as a signed bound, "no limit" far above any sum of places.
int64_t Borne(uint32_t limite) { return ActifPlacementZonal(limite) ? int64_t(limite) : int64_t{1} << 40; }

} // namespace

TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal(TVZones& zones, uint8_t unite) : Zones(zones), Unite(unite)
{
    OrdreZones.fill(NumeroZone::Aucune);
}

// The link goes both ways, and neither unit owns the other. Once it is set, a weekly course must
// fit in both units and is recorded in both.
void TVUniteDeCalculPlacementZonal::Lier(TVUniteDeCalculPlacementZonal& a, TVUniteDeCalculPlacementZonal& b)
{
    a.Partenaire = &b;
    b.Partenaire = &a;
}

// ---- Small readings ------------------------------------------------------------------------------

uint32_t TVUniteDeCalculPlacementZonal::Perdues(uint32_t zone) const
{
    const uint8_t i = IndiceIndisponibilite;
    // Index 0 means that no unavailability counts, so the table starts at index 1, hence the `i -
    // 1`.
    return i == 0 || i > 3 || zone >= NumeroZone::Taille ? 0 : Zones.Perdues[Unite & 1][i - 1][zone];
}

uint32_t TVUniteDeCalculPlacementZonal::Ecourte(uint8_t genre, uint32_t zone) const
{
    // A zone out of range gets "no limit" as its threshold, which the tests read as one that a
    // duration does not reach.
    return zone < NumeroZone::Taille ? Zones.Ecourtes[genre & 1][Unite & 1][IndiceIndisponibilite & 3][zone] : SansLimite;
}

bool TVUniteDeCalculPlacementZonal::Travaillee(uint32_t zone) const
{
    const TVZone* z = Zones.Zone(zone);
    return z && z->Travaillee;
}

bool TVUniteDeCalculPlacementZonal::JourIgnore(uint32_t zone) const
{
    const TVZone* z = Zones.Zone(zone);
    return z && z->JourIgnore;
}

uint32_t TVUniteDeCalculPlacementZonal::DemiJourneesLibres() const { return Positif(PlagesLibres[0]) ? PlagesLibres[0] : 0; }
uint32_t TVUniteDeCalculPlacementZonal::JoursLibres() const { return Positif(PlagesLibres[2]) ? PlagesLibres[2] : 0; }
uint32_t TVUniteDeCalculPlacementZonal::DernierJour() const { return uint32_t(std::max(Zones.DernierJour, 0)); }

bool TVUniteDeCalculPlacementZonal::EstPlace(uint32_t index) const
{
    // One bit per course index: index 70 is bit 6 of word 1. An index past the end counts as not
    // placed.
    const size_t mot = index / 64;
    return mot < FPlaces.size() && ((FPlaces[mot] >> (index % 64)) & 1);
}

bool TVUniteDeCalculPlacementZonal::ConcerneUnite(const TVCoursZonal& cours) const
{
    if (cours.Frequence == ClasseFrequence::SemaineA)
        return Unite == 0;
    if (cours.Frequence == ClasseFrequence::SemaineB)
        return Unite == 1;
    return true;
}

// True when a failure in this unit is final: a weekly course was already tried in both weeks, and
// a course tied to this unit's week has no other. For the rest, Passe hands the course to the
// partner.
bool TVUniteDeCalculPlacementZonal::SansRepli(const TVCoursZonal& cours) const
{
    if (EstHebdomadaire(cours))
        return true;
    return (cours.Frequence == ClasseFrequence::SemaineA && Unite == 0) ||
           (cours.Frequence == ClasseFrequence::SemaineB && Unite == 1);
}

bool TVUniteDeCalculPlacementZonal::EstLong(const TVCoursZonal& cours) const
{
    // A course longer than the smallest capacity uses table 1 of the whole-day capacities, others
    // table 0. A smallest capacity of 0 makes no course long.
    const uint32_t plus = Zones.PlusPetiteCapacite0;
    return plus != 0 && cours.Duree > plus;
}

// The key picks the zone order: one half-day per day goes before free days, and each case splits
// on whether a maximum of hours (4, 5 or 6) is asked. Kinds 4 and free days give 2; free days
// alone give 3.
uint8_t TVUniteDeCalculPlacementZonal::CleDeTri(TypeDiagnostics types)
{
    const bool m = Tient(types, {4, 5, 6});
    if (types.Contient(SousType::UneDemiJourneeParJour))
        return m ? 4 : 5;
    if (types.Contient(SousType::JoursLibres))
        return m ? 2 : 3;
    return m ? 1 : 0;
}

// ---- Initialisation ------------------------------------------------------------------------------

bool TVUniteDeCalculPlacementZonal::Initialiser(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& sortie)
{
    // True means that nothing is left to check. The partner starts from the kinds that survived
    // here, and what it prunes itself goes to `autre` and is dropped, since one set of kinds
    // serves both weeks during the passes.
    if (InitialiserUnite(types, domaine, sortie))
        return true;
    if (Partenaire) {
        TypeDiagnostics autre;
        Partenaire->InitialiserUnite(sortie, domaine, autre);
    }
    return false;
}

bool TVUniteDeCalculPlacementZonal::InitialiserUnite(TypeDiagnostics types, IDomaineFrequence& domaine,
                                                     TypeDiagnostics& sortie)
{
    sortie = types;
    const TypeDiagnostics indispos = TypeDiagnostics{DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource};
    // Prunes each kind whose slot is not active; the family's kind goes when none of its slots is left.
    // A slot whose kind was not asked is left out: the failure would name a limit it did not test.
    // `zeroInactif` has bit i set for a slot whose "none" is 0 rather than -1.
    auto lire = [&](uint8_t famille, TLimitesZone& limites, std::array<int32_t, 3> sousTypes, int32_t typeFamille,
                    uint8_t zeroInactif) {
        limites.fill(SansLimite);
        // Without a family kind, asking for one of its slots is enough. The limits are read when
        // the family was asked and are blank otherwise, so a later test of a slot needs no second
        // look at the request.
        const bool demande = typeFamille < 0 ? Tient(sortie, {sousTypes[0], sousTypes[1], sousTypes[2]})
                                             : sortie.Contient(typeFamille);
        bool actif = demande && domaine.LireLimites(famille, limites);
        if (!demande)
            limites.fill(SansLimite);
        bool reste = false;
        for (size_t i = 0; i < 3; ++i) {
            if (sousTypes[i] < 0 && typeFamille >= 0) {
                limites[i] = SansLimite; // a slot the family does not use
                continue;
            }
            const bool slot = actif && ((zeroInactif >> i) & 1 ? Positif(limites[i]) : ActifPlacementZonal(limites[i]));
            if (!slot) {
                limites[i] = SansLimite;
                if (sousTypes[i] >= 0)
                    sortie.Exclure(sousTypes[i]);
            } else if (sousTypes[i] < 0 || sortie.Contient(sousTypes[i])) {
                reste = true;
            } else {
                limites[i] = SansLimite;
            }
        }
        if (!reste && typeFamille >= 0)
            sortie.Exclure(typeFamille);
        return reste;
    };

    // Weights.
    const bool poidsDemandes = Tient(types, {33, 34, 35, 36});
    sortie.Exclure(DiagPoidsPedagogiquesMatinOuSoir);
    // Kinds are given in slot order: morning, afternoon, day. Kind 33 therefore goes with the day
    // slot, though it is the lowest number.
    PoidsActifs = lire(FamilleLimites::Poids, LimitesPoids, {34, 35, 33}, -1, 0);
    // If weights were asked, none has a limit and nothing but unavailabilities remains, there is
    // nothing to place. `poidsDemandes` had to be read from `types`, before the pruning.
    if (poidsDemandes && !PoidsActifs && (sortie - indispos).EstVide())
        return true;

    // Maximum hours, worked half-days, free ranges, shortened days.
    const bool autresDemandes = Tient(types, {4, 5, 6, 12, 13, 54});
    lire(FamilleLimites::MaximaHoraires, MaximaHoraires, {5, 6, 4}, -1, 0);
    // A family asked without its slots stands for all of them. They are added before the reading,
    // which then removes those without a limit.
    if (sortie.Contient(DiagDemiJourneeTravaillee) && !Tient(sortie, {9, 10, 11}))
        sortie |= TypeDiagnostics::DeA(9, 11);
    // At most 0 mornings is a limit (no morning may be worked); only the one-half-day flag has 0 for none.
    lire(FamilleLimites::DemiJourneesTravaillees, DemiJourneesTravaillees, {9, 10, 11}, DiagDemiJourneeTravaillee, 0b100);
    if (sortie.Contient(DiagPlageHoraireGarantie) && !Tient(sortie, {7, 8}))
        sortie |= TypeDiagnostics::DeA(7, 8);
    lire(FamilleLimites::PlagesLibres, PlagesLibres, {7, -1, 8}, DiagPlageHoraireGarantie, 0b111);
    // 0 watches the free days, 1 says that the days in use have reached what they allow, -1 stops
    // watching. Ouvrir sets 1 and Passe goes back to -1.
    EtatJoursLibres = JoursLibres() > 0 ? 0 : -1;
    if (sortie.Contient(DiagJoursEcourtesGarantis) && !Tient(sortie, {26, 27}))
        sortie |= TypeDiagnostics::DeA(SousType::MatinsEcourtes, SousType::ApresMidisEcourtes);
    TLimitesZone ecourtes{};
    lire(FamilleLimites::JoursEcourtes, ecourtes, {26, 27, -1}, DiagJoursEcourtesGarantis, 0b111);
    // Keeps the number of days to guarantee for each kind of shortened day, 0 when the limit is
    // missing or cannot be decoded. The decoded place is not kept, as the thresholds are read
    // through Ecourte.
    for (size_t h = 0; h < 2; ++h) {
        uint32_t jours = 0, place = 0;
        JoursEcourtes[h] = ActifPlacementZonal(ecourtes[h]) && DecoderEcourte(ecourtes[h], jours, place) ? jours : 0;
    }
    if (autresDemandes && !Tient(sortie, {4, 5, 6, 12, 13, 54}) && (sortie - indispos).EstVide())
        return true;

    // Unavailability index, course list, zone order.
    const bool cours = sortie.Contient(DiagIndisponibiliteCours), ressource = sortie.Contient(DiagIndisponibiliteDureRessource);
    // Must come after the pruning and before ActualiserOrdre: the zone order depends on this index
    // and on the maximum hours read above.
    IndiceIndisponibilite = cours && ressource ? IndiceIndispo::LesDeux
                            : ressource        ? IndiceIndispo::Ressource
                            : cours            ? IndiceIndispo::Cours
                                               : IndiceIndispo::Aucune;
    Cours = domaine.CoursZonaux(PoidsActifs ? 1 : 0);
    ActualiserOrdre(sortie);

    // Reset.
    JourneeTravail.Desactiver();
    // Loaded afresh at each start, because ConsommerJournee zeroes the days that whole-day courses
    // use up.
    CapacitesJour = Zones.CapacitesJour;
    Durees.fill(0);
    Poids.fill(0);
    Nombres.fill(0);
    DemiJourneesOuvertes = 0;
    JoursOuverts = 0;
    const uint32_t w = Zones.DemiJourneesTravaillees(), f = Zones.JoursComplets(), j = JoursLibres();
    if (j == 0) {
        DemiJourneesDisponibles = w;
    } else {
        // Free days are taken first from days with a single worked half-day, which cost 1, then
        // from full days, which cost 2. With 9 half-days, 4 full days and 2 free days, one single
        // day and one full day go: the cost is 2 * 2 - 1 = 3, and 6 half-days stay available.
        const uint32_t seules = 2 * f < w ? w - 2 * f : 0;
        const uint32_t cout = seules >= j ? j : 2 * j - seules;
        DemiJourneesDisponibles = cout > w ? 0 : w - cout;
    }
    NombrePlaces = 0;
    EcourtesPerdus.fill(0);
    uint32_t plusGrand = 0;
    for (const TVCoursZonal& c : Cours)
        plusGrand = std::max(plusGrand, c.Index);
    // One word for 64 indexes, sized by the largest index and not by the number of courses: a
    // largest index of 70 needs 2 words.
    const size_t mots = Cours.empty() ? 0 : plusGrand / 64 + 1;
    if (FPlaces.size() < mots)
        FPlaces.resize(mots);
    std::fill(FPlaces.begin(), FPlaces.end(), 0);
    return false;
}

void TVUniteDeCalculPlacementZonal::ActualiserOrdre(TypeDiagnostics types)
{
    Zones.ParametresTri(CleDeTri(types), Unite)->ActualiserOrdre(types, IndiceIndisponibilite, MaximaHoraires, OrdreZones);
}

// ---- Fit -----------------------------------------------------------------------------------------

bool TVUniteDeCalculPlacementZonal::PoidsDansZone(uint32_t z, uint32_t s, uint32_t ajout, const TTableZones& valeurs,
                                                  const TLimitesZone& limites) const
{
    // A limit never stops the first course of an empty half-day or day.
    const uint64_t p = uint64_t(valeurs[z]) + ajout;
    // Serves for weights and for hours, depending on the table passed. With a limit of 6 and 5
    // already there, an addition of 2 makes 7 and is refused. The day test adds the sister's
    // amount and applies as soon as one of the two half-days is in use.
    const uint32_t h = NumeroZone::DemiJournee(z);
    if (ActifPlacementZonal(limites[h]) && Nombres[z] > 0 && p > limites[h])
        return false;
    if (ActifPlacementZonal(limites[2]) && (Nombres[z] > 0 || Nombres[s] > 0) && p + valeurs[s] > limites[2])
        return false;
    return true;
}

bool TVUniteDeCalculPlacementZonal::EcourtesDansZone(uint32_t z, uint32_t s, uint32_t duree) const
{
    for (uint8_t k = 0; k < 2; ++k) {
        const uint32_t n = JoursEcourtes[k];
        if (n == 0)
            continue;
        const uint32_t sz = Ecourte(k, z), ss = Ecourte(k, s);
        // A day counts as shortened while both half-days stay under their thresholds. The course
        // is refused if it would end that on a day the guarantee still needs: with a last day of 4
        // and 2 days guaranteed, three days may be lost and the fourth is refused.
        if (sz <= Durees[z] + duree && sz > Durees[z] && ss > Durees[s] && EcourtesPerdus[k] + n > DernierJour())
            return false;
    }
    return true;
}

bool TVUniteDeCalculPlacementZonal::DemiJourneesDansZone(uint32_t z, uint32_t s, uint32_t demiJourneesEnPlus) const
{
    const uint32_t h = NumeroZone::DemiJournee(z);
    // A half-day in use was counted when it opened, so another course there costs nothing.
    // `demiJourneesEnPlus` carries the openings that the estimate merely supposes; a real
    // placement passes 0.
    if (Nombres[z] > 0)
        return true;
    if (ActifPlacementZonal(DemiJourneesTravaillees[h]) && Nombres[NumeroZone::CompteurMatins + h] + demiJourneesEnPlus >= DemiJourneesTravaillees[h])
        return false;
    // Slot 2 is a flag and not a count: at 1, a day may use one of its half-days, so an empty one
    // stays shut once its sister is in use.
    return !(DemiJourneesTravaillees[2] == 1 && Nombres[s] > 0);
}

bool TVUniteDeCalculPlacementZonal::PlagesLibresDansZone(uint32_t z, uint32_t s, uint32_t demiJourneesEnPlus,
                                                         uint32_t joursEnPlus) const
{
    if (Nombres[z] > 0 || JourIgnore(z))
        return true;
    // The zone tested would be one more opening, hence `>=`: with 10 half-days available and 3 to
    // keep free, the seventh opens (6 + 3 < 10) and the eighth does not.
    if (DemiJourneesLibres() > 0 &&
        DemiJourneesOuvertes + demiJourneesEnPlus + DemiJourneesLibres() >= DemiJourneesDisponibles)
        return false;
    // Compared with the last day's number, which is one less than the number of days: with days 0
    // to 4 and 2 free days, a third day may open but not a fourth.
    if (JoursLibres() > 0 && Nombres[s] == 0 && JoursOuverts + joursEnPlus + JoursLibres() > DernierJour())
        return false;
    return true;
}

bool TVUniteDeCalculPlacementZonal::TienDansZone(uint32_t z, TypeDiagnostics types, const TVCoursZonal& cours)
{
    // Comes first because it bounds the zone number for the table reads that follow. The method
    // records nothing, so a caller can test both weeks before writing to either.
    if (z > Zones.DerniereZone || !Travaillee(z))
        return false;
    const uint32_t s = NumeroZone::Soeur(z);
    const uint32_t l = cours.Duree;
    // Places lost to unavailabilities count as taken: a capacity of 8 with 4 used and 2 lost
    // refuses a course of 3.
    if (uint64_t(l) + Durees[z] + Perdues(z) > Zones.Capacite0[z])
        return false;
    // The weight is the duration times the coefficient, and a coefficient of 0 counts as 1.
    if (PoidsActifs && !PoidsDansZone(z, s, l * std::max(cours.Coefficient, 1u), Poids, LimitesPoids))
        return false;
    if (Tient(types, {4, 5, 6}) && !PoidsDansZone(z, s, l, Durees, MaximaHoraires))
        return false;
    if (types.Contient(DiagJoursEcourtesGarantis) && !EcourtesDansZone(z, s, l))
        return false;
    if (types.Contient(DiagDemiJourneeTravaillee) && !DemiJourneesDansZone(z, s, 0))
        return false;
    if (types.Contient(DiagPlageHoraireGarantie) && !PlagesLibresDansZone(z, s, 0, 0))
        return false;
    return true;
}

bool TVUniteDeCalculPlacementZonal::LimiterJournee(TVZoneJournee& j, const TTableZones& valeurs,
                                                   const TLimitesZone& limites, uint32_t k, uint32_t duree) const
{
    const uint32_t zones[2] = {j.NumeroMatin, j.NumeroApresMidi};
    const bool occupe = Nombres[zones[0]] > 0 || Nombres[zones[1]] > 0;
    // As in a single half-day, the day limit does not stop the first course of an empty day.
    if (ActifPlacementZonal(limites[2]) && occupe && uint64_t(valeurs[zones[0]]) + valeurs[zones[1]] + uint64_t(duree) * k > limites[2])
        return false;
    for (uint8_t h = 0; h < 2; ++h) {
        if (!ActifPlacementZonal(limites[h]) || Nombres[zones[h]] == 0)
            continue;
        const uint32_t c = valeurs[zones[h]];
        if (c >= limites[h])
            return false;
        // Turns the room under the limit into places, rounded down: limit 10, 4 used, coefficient
        // 2 and a remainder of 5 give (10 - 4) / 2 = 3 places. An empty half-day is not capped.
        if (uint64_t(c) + uint64_t(k) * j.Reste(h) > limites[h])
            j.FixerReste(h, std::min(j.Reste(h), (limites[h] - c) / k));
    }
    return j.Reste(2) >= duree;
}

bool TVUniteDeCalculPlacementZonal::TienDansJournee(TVZoneJournee& j, uint32_t zone, const TVCoursZonal& cours,
                                                    TypeDiagnostics types)
{
    // A day that cannot be initialised leaves the whole-day tables at once, so later courses skip
    // it. This test can therefore change the unit even though it places nothing.
    if (!j.Initialiser(Durees)) {
        ConsommerJournee(zone);
        return false;
    }
    const uint32_t l = cours.Duree;
    if (l > j.Reste(2))
        return false;
    if (PoidsActifs && !LimiterJournee(j, Poids, LimitesPoids, std::max(cours.Coefficient, 1u), l))
        return false;
    if (Tient(types, {4, 5, 6}) && !LimiterJournee(j, Durees, MaximaHoraires, 1, l))
        return false;
    const uint32_t zm = j.NumeroMatin, za = j.NumeroApresMidi;
    if (types.Contient(DiagJoursEcourtesGarantis)) {
        for (uint8_t k = 0; k < 2; ++k) {
            const uint32_t n = JoursEcourtes[k];
            if (n == 0 || EcourtesPerdus[k] + n <= DernierJour())
                continue;
            const uint32_t s[2] = {Ecourte(k, zm), Ecourte(k, za)};
            const uint32_t d[2] = {Durees[zm], Durees[za]};
            // Reached when no further shortened day may be lost. Each half-day is held one place
            // below its threshold: a threshold of 4 with 1 used leaves 4 - 1 - 1 = 2. The
            // subtraction cannot wrap, since both durations are below their thresholds here.
            if (d[0] < s[0] && d[1] < s[1])
                for (uint8_t h = 0; h < 2; ++h)
                    if (uint64_t(d[h]) + j.Reste(h) >= s[h])
                        j.FixerReste(h, std::min(j.Reste(h), s[h] - d[h] - 1));
        }
        if (j.Reste(2) < l)
            return false;
    }
    if (types.Contient(DiagDemiJourneeTravaillee)) {
        // A whole-day course counts as using both half-days, which the one-half-day flag rules
        // out.
        if (DemiJourneesTravaillees[2] == 1)
            return false;
        for (uint8_t h = 0; h < 2; ++h)
            if (ActifPlacementZonal(DemiJourneesTravaillees[h]) && Nombres[h == 0 ? zm : za] == 0 &&
                Nombres[NumeroZone::CompteurMatins + h] >= DemiJourneesTravaillees[h])
                return false;
    }
    if (types.Contient(DiagPlageHoraireGarantie) && !JourIgnore(zm)) {
        // Counts the half-days that the course would open, from 0 to 2. As they are already in the
        // sum, the test below uses `>` where PlagesLibresDansZone uses `>=`.
        const uint32_t vides = (Nombres[zm] == 0 ? 1u : 0u) + (Nombres[za] == 0 ? 1u : 0u);
        if (JoursLibres() > 0 && vides == 2 && JoursOuverts + JoursLibres() > DernierJour())
            return false;
        if (DemiJourneesLibres() > 0 && vides > 0 &&
            vides + DemiJourneesOuvertes + DemiJourneesLibres() > DemiJourneesDisponibles)
            return false;
    }
    return true;
}

// ---- Recording -----------------------------------------------------------------------------------

void TVUniteDeCalculPlacementZonal::Ouvrir(uint32_t zone, TypeDiagnostics types)
{
    // Must run before the caller raises Nombres for the zone. When a course opens both half-days,
    // the second then finds the first one counted, and the day enters JoursOuverts once. The
    // worked half-day counter rises for any set of kinds; the free-range counters do so when that
    // guarantee is asked.
    ++Nombres[NumeroZone::CompteurMatins + NumeroZone::DemiJournee(zone)];
    if (!types.Contient(DiagPlageHoraireGarantie) || JourIgnore(zone))
        return;
    ++DemiJourneesOuvertes;
    if (Nombres[NumeroZone::Soeur(zone)] == 0) {
        ++JoursOuverts;
        if (EtatJoursLibres == 0 && JoursOuverts + JoursLibres() > DernierJour())
            EtatJoursLibres = 1;
    }
}

void TVUniteDeCalculPlacementZonal::PlacerDansZone(uint32_t z, TypeDiagnostics types, bool& pleine,
                                                   const TVCoursZonal& cours)
{
    const uint32_t d = cours.Duree, w = d * std::max(cours.Coefficient, 1u);
    if (types.Contient(DiagJoursEcourtesGarantis))
        for (uint8_t k = 0; k < 2; ++k) {
            const uint32_t s = Ecourte(k, z);
            // Read before Durees changes: the loss is counted by the course that crosses the
            // threshold, and courses added afterwards do not count it again.
            if (JoursEcourtes[k] > 0 && Durees[z] < s && uint64_t(Durees[z]) + d >= s)
                ++EcourtesPerdus[k];
        }
    // Also read before the update, with the course's own duration added. PlacerCours uses it to
    // drop a full zone from the front of the order.
    pleine = uint64_t(Durees[z]) + d + Perdues(z) >= Zones.Capacite0[z];
    Durees[z] += d;
    if (PoidsActifs)
        Poids[z] += w;
    if (Nombres[z] == 0)
        Ouvrir(z, types);
    ++Nombres[z];
}

void TVUniteDeCalculPlacementZonal::PlacerDansJournee(TVZoneJournee& j, uint32_t zone, const TVZoneJournee* autre,
                                                      bool& pleine, const TVCoursZonal& cours, TypeDiagnostics types)
{
    // Spreads the duration over the two half-days; from here on the remainders are read as the
    // shares the course takes. For the partner's week, `autre` is the day already spread in the
    // first one.
    j.Repartir(zone, cours.Duree, autre);
    const uint32_t zm = j.NumeroMatin, za = j.NumeroApresMidi;
    const uint32_t r[2] = {j.Reste(0), j.Reste(1)};
    // Reported full whatever room is left, because ConsommerJournee closes the day to other
    // whole-day courses at the end.
    pleine = true;
    if (types.Contient(DiagJoursEcourtesGarantis))
        for (uint8_t k = 0; k < 2; ++k) {
            if (JoursEcourtes[k] == 0)
                continue;
            const uint32_t sm = Ecourte(k, zm), sa = Ecourte(k, za);
            if ((uint64_t(r[0]) + Durees[zm] >= sm || uint64_t(r[1]) + Durees[za] >= sa) && Durees[zm] < sm &&
                Durees[za] < sa)
                ++EcourtesPerdus[k];
        }
    const uint32_t k = std::max(cours.Coefficient, 1u);
    for (const uint32_t z : {zone, NumeroZone::Soeur(zone)}) {
        const uint32_t part = r[NumeroZone::DemiJournee(z)];
        if (part == 0)
            continue; // the course stays wholly in the other half-day
        Durees[z] += part;
        if (PoidsActifs)
            Poids[z] += part * k;
        if (Nombres[z] == 0)
            Ouvrir(z, types);
        ++Nombres[z];
    }
    ConsommerJournee(zone);
}

void TVUniteDeCalculPlacementZonal::ConsommerJournee(uint32_t zone)
{
    for (const uint32_t z : {zone, NumeroZone::Soeur(zone)}) {
        if (z >= NumeroZone::NombreMax)
            continue;
        // Both tables are cleared, so the day is gone for long and short courses alike. Skipping
        // entries already at 0 keeps the counters right when a day is consumed twice.
        for (auto& table : CapacitesJour) {
            if (table[z] == 0)
                continue;
            table[z] = 0;
            uint32_t& compteur = table[NumeroZone::CompteurMatins + NumeroZone::DemiJournee(z)];
            if (compteur > 0)
                --compteur;
        }
    }
}

// ---- Attempts ------------------------------------------------------------------------------------

bool TVUniteDeCalculPlacementZonal::EssayerZone(uint32_t zone, TypeDiagnostics types, bool& pleine, const TVCoursZonal& cours)
{
    if (EstHebdomadaire(cours) && Partenaire) {
        // Both weeks are tested before either is written, so a refusal by the partner leaves no
        // trace here. The partner's own "full" answer is dropped: the walk follows this unit's
        // order.
        if (!TienDansZone(zone, types, cours) || !Partenaire->TienDansZone(zone, types, cours))
            return false;
        bool autre = false;
        Partenaire->PlacerDansZone(zone, types, autre, cours);
        PlacerDansZone(zone, types, pleine, cours);
        return true;
    }
    if (!TienDansZone(zone, types, cours))
        return false;
    PlacerDansZone(zone, types, pleine, cours);
    return true;
}

bool TVUniteDeCalculPlacementZonal::EssayerJournee(TVZoneJournee& j, uint32_t zone, bool& pleine,
                                                   const TVCoursZonal& cours, TypeDiagnostics types)
{
    // The comma turns the recording step, which returns nothing, into the true result of a
    // successful test.
    if (!(EstHebdomadaire(cours) && Partenaire))
        return TienDansJournee(j, zone, cours, types) && (PlacerDansJournee(j, zone, nullptr, pleine, cours, types), true);

    TVUniteDeCalculPlacementZonal& p = *Partenaire;
    // The caller checked the whole-day capacity of its own week; this checks the same day in the
    // partner's.
    if (p.CapacitesJour[EstLong(cours) ? 1 : 0][zone] == 0)
        return false;
    TVZoneJournee& autre = p.JourneeTravail;
    autre.Initialiser(Zones, true, p.IndiceIndisponibilite, p.Unite, int32_t(NumeroZone::Jour(zone)));
    // Both weeks must spread the course the same way, or neither records it.
    const bool ok = TienDansJournee(j, zone, cours, types) && p.TienDansJournee(autre, zone, cours, types) &&
                    j.Compatible(zone, cours.Duree, autre);
    if (ok) {
        bool pleineAutre = false;
        // This week goes first: its day must already be spread when it is passed to the partner as
        // the model to follow.
        PlacerDansJournee(j, zone, nullptr, pleine, cours, types);
        p.PlacerDansJournee(autre, zone, &j, pleineAutre, cours, types);
    }
    autre.Desactiver();
    return ok;
}

// ---- Passes --------------------------------------------------------------------------------------

void TVUniteDeCalculPlacementZonal::MarquerPlace(const TVCoursZonal& cours)
{
    // Both units are marked even if one alone holds the course. The partner's pass then skips it,
    // and the two counts of placed courses stay equal.
    for (TVUniteDeCalculPlacementZonal* u : {this, Partenaire}) {
        if (!u)
            continue;
        ++u->NombrePlaces;
        const size_t mot = cours.Index / 64;
        if (u->FPlaces.size() <= mot)
            u->FPlaces.resize(mot + 1);
        u->FPlaces[mot] |= uint64_t{1} << (cours.Index % 64);
    }
}

bool TVUniteDeCalculPlacementZonal::PlacerCours(TypeDiagnostics types, uint32_t& debut, uint8_t filtreJours,
                                                const TVCoursZonal& cours)
{
    const size_t table = EstLong(cours) ? 1 : 0;
    const uint32_t derniere = std::min(Zones.DerniereZone, NumeroZone::NombreMax - 1);
    // Takes the first zone that accepts the course. `debut` lives on between the courses of a pass
    // and moves past zones at the front that are full or filtered out; a zone further on is not
    // dropped, since those before it may still take a course.
    for (uint32_t i = debut; i <= derniere; ++i) {
        const uint32_t d = OrdreZones[i];
        if (d >= NumeroZone::NombreMax)
            continue;
        if (filtreJours != 0 && !((filtreJours >> NumeroZone::Jour(d)) & 1)) {
            if (i == debut)
                ++debut;
            continue;
        }
        bool pleine = false;
        const uint32_t s = NumeroZone::Soeur(d);
        // Before opening `d`, tries to spread the course over its day starting from the sister,
        // when that one is in use. The front zone is left out, and the day must still have
        // whole-day capacity for this length of course.
        if (i != debut && CapacitesJour[table][d] != 0 && Nombres[s] > 0) {
            JourneeTravail.Initialiser(Zones, true, IndiceIndisponibilite, Unite, int32_t(NumeroZone::Jour(s)));
            const bool ok = EssayerJournee(JourneeTravail, s, pleine, cours, types);
            JourneeTravail.Desactiver();
            if (ok)
                return true;
        }
        if (EssayerZone(d, types, pleine, cours)) {
            if (pleine && i == debut)
                ++debut;
            return true;
        }
    }
    // No half-day took the course alone: a second walk spreads it over whole days, if the counter
    // still shows one and the order is not used up.
    if (CapacitesJour[table][NumeroZone::CompteurMatins] > 0 && debut <= derniere)
        return PlacerCoursSurJournee(types, debut, filtreJours, cours);
    return false;
}

bool TVUniteDeCalculPlacementZonal::PlacerCoursSurJournee(TypeDiagnostics types, uint32_t& debut, uint8_t filtreJours,
                                                          const TVCoursZonal& cours)
{
    const size_t table = EstLong(cours) ? 1 : 0;
    const uint32_t derniere = std::min(Zones.DerniereZone, NumeroZone::NombreMax - 1);
    for (uint32_t i = debut; i <= derniere; ++i) {
        const uint32_t d = OrdreZones[i];
        // The capacity test skips days already consumed, by an earlier course or by an attempt
        // that found them unusable.
        if (d > derniere || CapacitesJour[table][d] == 0)
            continue;
        if (filtreJours != 0 && !((filtreJours >> NumeroZone::Jour(d)) & 1)) {
            if (i == debut)
                ++debut;
            continue;
        }
        bool pleine = false;
        JourneeTravail.Initialiser(Zones, true, IndiceIndisponibilite, Unite, int32_t(NumeroZone::Jour(d)));
        const bool ok = EssayerJournee(JourneeTravail, d, pleine, cours, types);
        JourneeTravail.Desactiver();
        if (ok) {
            if (pleine && i == debut)
                ++debut;
            return true;
        }
    }
    return false;
}

uint32_t TVUniteDeCalculPlacementZonal::Passe(TypeDiagnostics types, uint8_t filtreJours,
                                              std::span<const TVCoursZonal* const> liste, bool listeDonnee)
{
    uint32_t debut = 0, places = 0;
    bool reporter = false;
    auto traiter = [&](const TVCoursZonal& c) {
        // Makes a pass repeatable: courses placed by an earlier pass or by the other unit are
        // passed over.
        if (EstPlace(c.Index))
            return;
        if (!ConcerneUnite(c)) {
            reporter = true;
        } else if (PlacerCours(types, debut, filtreJours, c)) {
            ++places;
            MarquerPlace(c);
            if (EtatJoursLibres == 1) {
                // The days in use reached what the free days allow: the rest goes by the plain order.
                TypeDiagnostics sans = types;
                // The local copy changes the order and nothing else: the tests still receive
                // `types`, so the free days stay enforced. `debut` returns to 0 because it pointed
                // into the old order, and the state of -1 makes this happen once per
                // initialisation.
                sans.Exclure(SousType::JoursLibres);
                ActualiserOrdre(sans);
                debut = 0;
                EtatJoursLibres = -1;
            }
        } else if (!SansRepli(c)) {
            reporter = true;
        }
    };
    if (listeDonnee)
        for (const TVCoursZonal* c : liste)
            traiter(*c);
    else
        for (const TVCoursZonal& c : Cours)
            traiter(c);
    // Courses left to the other week are tried after this unit has gone through its whole list.
    // Unit 0 alone hands over, so the recursion stops at the partner.
    if (reporter && Unite == 0 && Partenaire)
        places += Partenaire->Passe(types, filtreJours, liste, listeDonnee);
    return places;
}

uint32_t TVUniteDeCalculPlacementZonal::CoursNonPlaces(std::vector<const TVCoursZonal*>& sortie) const
{
    sortie.clear();
    // The number missing is known in advance, so the walk from the end can stop early: with 10
    // courses and 8 placed, it ends at the second one found. The reversal restores the order of
    // the list. The pointers lead into Cours and last no longer than it does.
    const size_t manquants = Cours.size() > NombrePlaces ? Cours.size() - NombrePlaces : 0;
    for (size_t i = Cours.size(); i-- > 0 && sortie.size() < manquants;)
        if (!EstPlace(Cours[i].Index))
            sortie.push_back(&Cours[i]);
    std::reverse(sortie.begin(), sortie.end());
    return uint32_t(sortie.size());
}

void TVUniteDeCalculPlacementZonal::ViderDurees()
{
    // Durations alone go back to 0; counts, weights and the marks of placed courses stay, so the
    // next pass still knows what is left to place.
    Durees.fill(0);
    if (Unite == 0 && Partenaire)
        Partenaire->Durees.fill(0);
}

void TVUniteDeCalculPlacementZonal::Vider()
{
    for (TVUniteDeCalculPlacementZonal* u : {this, Partenaire})
        if (u) {
            std::fill(u->FPlaces.begin(), u->FPlaces.end(), 0);
            u->NombrePlaces = 0;
        }
}

void TVUniteDeCalculPlacementZonal::RemplirEchec(TVEchec& echec) const
{
    std::array<int64_t, ClasseFrequence::Nombre> simples{}, ponderees{};
    size_t manquants = Cours.size() > NombrePlaces ? Cours.size() - NombrePlaces : 0;
    for (size_t i = Cours.size(); i-- > 0 && manquants > 0;) {
        const TVCoursZonal& c = Cours[i];
        if (EstPlace(c.Index))
            continue;
        --manquants;
        const uint8_t f = c.Frequence & 3;
        simples[f] += c.Duree;
        ponderees[f] += int64_t(c.Duree) * std::max(c.Coefficient, 1u);
    }
    // The every-week class starts the totals and is added again in the loop, as such a course
    // weighs on both weeks: 3 places every week and 2 in week A give 3 + 3 + 2 = 8.
    int64_t totalSimple = simples[ClasseFrequence::ToutesSemaines], totalPondere = ponderees[ClasseFrequence::ToutesSemaines];
    for (uint8_t f = 0; f < ClasseFrequence::Nombre; ++f) {
        echec.FixerDemande(0, f, echec.Demande(0, f) + int32_t(simples[f]));
        echec.FixerDemande(1, f, echec.Demande(1, f) + int32_t(ponderees[f]));
        totalSimple += simples[f];
        totalPondere += ponderees[f];
    }
    echec.Totaux[0] += int32_t(totalSimple);
    echec.Totaux[1] += int32_t(totalPondere);
}

// ---- Free-capacity estimate ----------------------------------------------------------------------

uint32_t TVUniteDeCalculPlacementZonal::PlafondEcourte(uint32_t zone, const std::array<uint32_t, 2>& pertes) const
{
    const uint8_t h = uint8_t(NumeroZone::DemiJournee(zone));
    const uint32_t n = JoursEcourtes[h];
    if (n == 0)
        return SansLimite;
    const uint32_t s = NumeroZone::Soeur(zone);
    const uint32_t sz = Ecourte(h, zone), ss = Ecourte(h, s);
    // If losing one more day would break the guarantee, counting the losses already supposed, the
    // half-day stops one place below its threshold: 5 gives 4. The threshold exceeds a duration
    // here, so it is at least 1.
    if (Durees[zone] < sz && Durees[s] < ss && EcourtesPerdus[h] + n + pertes[h] > DernierJour())
        return sz - 1;
    return SansLimite;
}

void TVUniteDeCalculPlacementZonal::MarquerEcourte(uint32_t quantite, uint32_t zone, std::array<uint32_t, 2>& marques) const
{
    const uint8_t h = uint8_t(NumeroZone::DemiJournee(zone));
    if (JoursEcourtes[h] == 0)
        return;
    const uint32_t s = NumeroZone::Soeur(zone);
    const uint32_t sz = Ecourte(h, zone), ss = Ecourte(h, s);
    if (!(Durees[zone] < sz && Durees[s] < ss))
        return;
    const uint64_t apres = uint64_t(Durees[zone]) + quantite;
    // Sets 1 and does not add, so a day counts as one loss per kind even when both of its
    // half-days reach a threshold.
    if (apres >= sz || (sz != SansLimite && apres >= ss))
        marques[h] = 1;
}

int64_t TVUniteDeCalculPlacementZonal::EstimerPlacesLibres(TypeDiagnostics types, std::array<int64_t, 2>& libres)
{
    int64_t resultat = EstimerUnite(types);
    if (Unite == 0 && Partenaire) {
        // The two slots receive each week's share and are added to, not replaced, so repeated
        // calls build up a sum over the occurrences. The return value covers this call alone.
        libres[0] += resultat;
        resultat += Partenaire->EstimerPlacesLibres(types, libres);
    } else {
        libres[1] += resultat;
    }
    return resultat;
}

int64_t TVUniteDeCalculPlacementZonal::EstimerUnite(TypeDiagnostics types)
{
    // Works on suppositions: openings, lost shortened days and weight margins live in these
    // locals, and the unit's tables are left as they are. Days are taken in zone order, since an
    // opening supposed for one day reduces what later days may open.
    std::array<bool, NumeroZone::Taille> faites{};
    std::array<uint32_t, 2> ouvertures{}, pertes{};
    uint32_t joursSupposes = 0;
    std::array<int64_t, 3> marge{};
    int64_t resultat = 0;
    const TVParamTri* parametres = Zones.ParametresTri(CleDeTri(types), Unite);
    const uint8_t indice = IndiceIndisponibilite;
    const uint32_t derniere = std::min(Zones.DerniereZone, NumeroZone::NombreMax - 1);
    const bool ecourtes = types.Contient(DiagJoursEcourtesGarantis);
    const TLimitesZone& lp = LimitesPoids;

    auto cap = [&](uint32_t z, uint8_t numero) -> uint32_t {
        const TVZone* zone = Zones.Zone(z);
        return zone ? zone->CapaciteUtile(indice, parametres, numero, nullptr, true) : 0;
    };
    auto capPoids = [&](uint32_t z) -> uint32_t {
        const TVZone* zone = Zones.Zone(z);
        return zone ? zone->CapaciteUtile(indice, parametres, 0, &LimitesPoids, true) : 0;
    };
    auto plafond = [&](uint32_t z, uint32_t v) { return ecourtes ? std::min(v, PlafondEcourte(z, pertes)) : v; };

    // 2. Room left under the weight limits over the week.
    if (PoidsActifs)
        for (uint32_t jour = 0; jour <= derniere / 2; ++jour) {
            const uint32_t m = NumeroZone::Matin(jour), a = NumeroZone::ApresMidi(jour);
            const bool mt = Travaillee(m), at = Travaillee(a);
            // Days under the limit add their room, and days above it take nothing away: with a
            // limit of 10, weights of 7 and 12 give a margin of 3.
            if (mt && ActifPlacementZonal(lp[0]) && Poids[m] < lp[0])
                marge[0] += lp[0] - Poids[m];
            if (at && ActifPlacementZonal(lp[1]) && Poids[a] < lp[1])
                marge[1] += lp[1] - Poids[a];
            if ((mt || at) && ActifPlacementZonal(lp[2]) && uint64_t(Poids[m]) + Poids[a] < lp[2])
                marge[2] += lp[2] - Poids[m] - Poids[a];
        }

    for (const uint32_t i : OrdreZones) {
        if (i > derniere || faites[i])
            continue;
        const uint32_t s = NumeroZone::Soeur(i);
        faites[i] = true;
        faites[s] = true;
        const bool it = Travaillee(i), st = Travaillee(s);

        // a. What the day can hold.
        uint32_t c = 0;
        if (it && st) {
            const TVZone* zi = Zones.Zone(i);
            // The cap on shortened days applies to each half-day, so the two are added up after
            // capping; without it the day's capacity is read at once.
            c = ecourtes ? plafond(i, cap(i, 0)) + plafond(s, cap(s, 0)) : zi->CapaciteUtileJour(indice, parametres, nullptr);
            if (PoidsActifs)
                c = std::min(c, zi->CapaciteUtileJour(indice, parametres, &LimitesPoids));
        } else if (it || st) {
            const uint32_t z = it ? i : s;
            c = plafond(z, cap(z, 0));
            if (PoidsActifs)
                c = std::min(c, capPoids(z));
        }

        // c. A day already past what it can hold adds nothing.
        const int64_t poidsJour = int64_t(Poids[i]) + Poids[s];
        if (uint64_t(Durees[i]) + Durees[s] >= c)
            continue;
        // A day above its weight limit stays in the estimate if the week's margin covers the
        // excess: with a limit of 10 and a weight of 12, a margin of 2 is enough.
        if (PoidsActifs && ActifPlacementZonal(lp[2]) && !(poidsJour < lp[2] || (marge[2] != 0 && marge[2] >= poidsJour - lp[2])))
            continue;

        // d. Each half-day in turn.
        int64_t libre = 0, place = 0;
        bool ouvert = false;
        std::array<uint32_t, 2> marques{};
        // The half-day that comes first in the zone order is filled first; the second then sees
        // its openings and, through `libre`, the weight it took.
        for (const auto& [d, o] : {std::pair{i, s}, std::pair{s, i}}) {
            const uint8_t hd = uint8_t(NumeroZone::DemiJournee(d)), ho = uint8_t(NumeroZone::DemiJournee(o));
            // The same tests as a real placement, with the openings supposed so far added to the
            // counts.
            auto ouvrable = [&](uint32_t z, uint32_t autre) {
                return DemiJourneesDansZone(z, autre, ouvertures[NumeroZone::DemiJournee(z)]) &&
                       PlagesLibresDansZone(z, autre, ouvertures[0] + ouvertures[1], joursSupposes);
            };
            if (Nombres[d] > 0) {
                // Reading 2 of the capacity is used when the other half-day is worked, empty and
                // cannot be opened under the limits; reading 0 otherwise.
                uint8_t g = (Nombres[o] > 0 || !Travaillee(o) || ouvrable(o, d)) ? 0 : 2;
                if (g == 2 && indice != 0) {
                    const TVZone* zo = Zones.Zone(o);
                    const uint32_t perdues = Moins(zo->CapaciteUtile(0, parametres, 0, nullptr, true), cap(o, 0));
                    // Back to reading 0 when unavailabilities take at least as many places from
                    // the other half-day as separate its readings 0 and 1: with 8 places, 5 once
                    // they are removed, and 3 in reading 1, the loss of 3 covers the gap of 2.
                    if (perdues > 0 && perdues >= Moins(cap(o, 0), cap(o, 1)))
                        g = 0;
                }
                const uint32_t h = plafond(d, cap(d, g));
                if (Durees[d] < h) {
                    int64_t f = h - Durees[d];
                    if (PoidsActifs) {
                        f = 0;
                        // With weights, a day may go past its own limit by what other days left in
                        // the margin, hence the limit plus the margin as bound.
                        const int64_t bh = Borne(lp[hd]) + marge[hd], bj = Borne(lp[2]) + marge[2];
                        if (Poids[d] < bh && int64_t(Poids[d]) + Poids[o] < bj) {
                            const uint32_t u = plafond(d, capPoids(d));
                            if (Durees[d] < u) {
                                f = u - Durees[d];
                                f = std::min(f, bh - Poids[d]);
                                f = std::min(f, bj - Poids[d] - Poids[o]);
                            }
                            if (f > 0) {
                                // The margin pays just for the part above the limit: limit 10,
                                // weight 8 and 5 more places use up 3. The clamp keeps the margin
                                // from going below 0, which the next clamp needs as its upper
                                // bound.
                                marge[hd] -= std::clamp<int64_t>(Poids[d] + f - Borne(lp[hd]), 0, marge[hd]);
                                marge[2] -= std::clamp<int64_t>(int64_t(Poids[o]) + Poids[d] + f - Borne(lp[2]), 0, marge[2]);
                            }
                        }
                    }
                    if (ecourtes && f > 0)
                        MarquerEcourte(uint32_t(f), d, marques);
                    libre += std::max<int64_t>(f, 0);
                }
                place += Durees[d];
            } else if (Travaillee(d) && ouvrable(d, o)) {
                const uint32_t g = plafond(d, cap(d, 0));
                if (g > 0) {
                    int64_t f = g;
                    if (PoidsActifs) {
                        const uint32_t h = plafond(d, capPoids(d));
                        const int64_t bj = Borne(lp[2]);
                        // A half-day still to open gets no help from the margins: its places stop
                        // at its own capacity and at what the day's weight limit leaves after the
                        // first half-day.
                        f = (h > 0 && Poids[o] + libre < bj) ? std::min<int64_t>({int64_t(h), f, bj - Poids[o] - libre}) : 0;
                    }
                    if (f > 0) {
                        libre += f;
                        ++ouvertures[hd];
                        if (ecourtes)
                            MarquerEcourte(uint32_t(f), d, marques);
                        ouvert = true;
                    }
                }
            }
            (void)ho;
        }
        // e. Never more than the day holds.
        if (int64_t(c) < place)
            libre = 0;
        else if (place + libre >= int64_t(c))
            libre = int64_t(c) - place;
        // One per day, even if both half-days were opened, because the free-day test counts days.
        if (ouvert)
            ++joursSupposes;
        if (ecourtes && libre > 0) {
            // Losses are kept when the day really adds room, since they tighten the cap on every
            // later day.
            pertes[0] += marques[0];
            pertes[1] += marques[1];
        }
        resultat += libre;
    }
    return resultat;
}

// ---- Check of a frequency domain -----------------------------------------------------------------

bool VerifierPlacementZonal(TVZones& zones, TVUniteDeCalculPlacementZonal& a, TypeDiagnostics types,
                            IDomaineFrequence& domaine, TypeDiagnostics& sortie, TVerificateur* verificateur,
                            std::vector<const TVCoursZonal*>& restreinte)
{
    // True means no failure to report, which includes the case where no limit remained to be
    // tested.
    if (a.Initialiser(types, domaine, sortie))
        return true;
    uint32_t n = domaine.NombreOccurrences();
    int64_t estimation = 0;
    std::array<int64_t, 2> libres{};
    bool avecListe = false;
    restreinte.clear();
    for (;;) {
        // The first pass takes all the courses, later ones those still unplaced. `avecListe` tells
        // the two apart, because an empty list alone would not.
        a.Passe(sortie, 0, restreinte, avecListe);
        if (n <= 1 || a.TousPlaces())
            break;
        // A resource counted several times: the next occurrence starts with empty zones.
        estimation += a.EstimerPlacesLibres(sortie, libres);
        --n;
        // With 2 occurrences, the room left by the first is added to the estimate above, the
        // durations are cleared, and the second pass takes the remaining courses. The list is
        // refilled after the pass that read it has ended.
        a.ViderDurees();
        if (a.CoursNonPlaces(restreinte) == 0 || n < 1)
            break;
        avecListe = true;
    }
    restreinte.clear();
    if (a.TousPlaces()) {
        a.Vider();
        return true;
    }

    // Without a verifier (a zone set on its own), the failure is only worked out.
    std::unique_ptr<TVEchec> seul;
    // With a verifier the failure is made with it as owner and is not freed here; otherwise `seul`
    // frees it on return.
    TVEchec* echec = verificateur ? new TVEchec(verificateur, sortie) : (seul = std::make_unique<TVEchec>(nullptr, sortie)).get();
    a.RemplirEchec(*echec);
    zones.RemplirEchec(domaine, *echec);
    // Adds the room of the last occurrence, which the loop left before estimating.
    estimation += a.EstimerPlacesLibres(sortie, libres);
    echec->SommePlacable = int32_t(std::clamp<int64_t>(estimation, INT32_MIN, INT32_MAX));
    // A course left over does not prove that the limits are impossible, since placed courses are
    // not moved. With enough estimated room in both weeks and an occupancy of at most 100, the
    // failure is withdrawn. It must still be the verifier's last one at that point, so no other
    // may be created in between.
    if (echec->MargesSuffisantes(libres[0], libres[1]) && domaine.TauxOccupation() <= 100) {
        if (verificateur)
            verificateur->RetirerDernierEchec();
        return true;
    }
    return false;
}
