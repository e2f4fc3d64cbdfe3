/*
 * Computes how busy a resource is as a percentage: the steps taught per week over the places it
 * has left per week. TauxOccupationRessource drives it: it settles the weeks, gets the load from
 * ChargeHebdomadaireRessource and the capacity from PlacesDisponiblesRessource, then divides. Both
 * sides stay reduced fractions, combined in 128-bit arithmetic, and only the last step truncates.
 * For a class the load also takes in its parts, weighted by the divisors of
 * DiviseursPartiesDeClasse. The work tables are one shared static instance, so a computation must
 * not be entered again, nor from a second thread, while it runs.
 */
#include "model/records/TauxOccupation.h"

#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Disponibilites.h"
#include "model/records/DisponibilitesPretes.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Salles.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

using Large = __int128;

// Holds to the range -max to +max, leaving out the lowest int64_t, so that Absolu can negate any
// term produced here without overflow.
int64_t Borner64(Large v)
{
    constexpr Large haut = std::numeric_limits<int64_t>::max(), bas = -haut;
    return int64_t(std::clamp(v, bas, haut));
}

int64_t Absolu(int64_t v) { return v < 0 ? -v : v; }

// A fraction from wide terms: reduced first, then held within 64 bits.
TFraction FractionLarge(Large numerateur, Large denominateur)
{
    // The numerator alone carries the sign: 6/-4 becomes -6/4, then -3/2.
    if (denominateur < 0) {
        numerateur = -numerateur;
        denominateur = -denominateur;
    }
    Large a = numerateur < 0 ? -numerateur : numerateur, b = denominateur;
    // Euclid's algorithm on the absolute values leaves the common divisor in a. A zero numerator
    // gives the denominator itself, so 0/5 becomes 0/1; a zero denominator gives 1/0 or -1/0, or
    // 0/0 when both are zero.
    while (b != 0) {
        const Large r = a % b;
        a = b;
        b = r;
    }
    if (a > 1) {
        numerateur /= a;
        denominateur /= a;
    }
    // Clamping comes after the reduction, so wide terms that reduce to small ones stay exact.
    return {Borner64(numerateur), Borner64(denominateur)};
}

int32_t NombreSemaines(const TypeDomaineHebdomadaire& s) { return TMethodesDomaine::NombreDeSemaines(s); }

// The work tables of the computations, emptied and not freed from one call to the next: the failure
// analysis asks the rate of every resource of each course it analyses. No computation here calls
// another while it uses the tables it takes.
struct TTravailTaux {
    // Parties and Diviseurs are filled through references by DiviseursPartiesDeClasse while it
    // resets the four tables below, so they must remain separate vectors.
    std::vector<uint32_t> Parties; // of ChargeHebdomadaireRessource
    std::vector<int32_t> Diviseurs;
    std::vector<uint32_t> Liees; // of DiviseursPartiesDeClasse
    std::vector<uint8_t> Liens;
    std::vector<size_t> Candidats;
    std::vector<int32_t> Compte;
    std::vector<TypeDomaineHebdomadaire> Indisponibles; // of PlacesDisponiblesRessource, by place
};

TTravailTaux& Travail()
{
    static TTravailTaux travail;
    return travail;
}

} // namespace

// The result is 0 only when both terms are 0, which is why the callers raise it to at least 1
// before dividing by it. For 12 and 18 the pairs run (12, 18), (18, 12), (12, 6), (6, 0) and the
// result is 6.
int64_t PGCD(int64_t a, int64_t b)
{
    a = Absolu(a);
    b = Absolu(b);
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

TFraction ReduireFraction(TFraction f) { return FractionLarge(f.Numerateur, f.Denominateur); }

TFraction Fraction(int64_t numerateur, int64_t denominateur) { return FractionLarge(numerateur, denominateur); }

TFraction AjouterFractions(const TFraction& x, const TFraction& y)
{
    // Over the least common denominator, so that the terms stay as small as they can.
    const int64_t g = std::max<int64_t>(PGCD(x.Denominateur, y.Denominateur), 1);
    // For 1/6 + 1/4, g is 2: the numerator is 1 * 2 + 1 * 3 = 5 and the denominator 3 * 4 = 12.
    return FractionLarge(Large(x.Numerateur) * (y.Denominateur / g) + Large(y.Numerateur) * (x.Denominateur / g),
                         Large(x.Denominateur / g) * y.Denominateur);
}

// Multiplies x by the inverse of y, cancelling across first: 3/4 over 9/8 has g1 = 3 and g2 = 4,
// giving 1 * 2 over 1 * 3, so 2/3. A zero y yields a zero denominator, which
// TauxOccupationRessource tests for.
TFraction DiviserFractions(const TFraction& x, const TFraction& y)
{
    const int64_t g1 = std::max<int64_t>(PGCD(x.Numerateur, y.Numerateur), 1);
    const int64_t g2 = std::max<int64_t>(PGCD(x.Denominateur, y.Denominateur), 1);
    return FractionLarge(Large(x.Numerateur / g1) * (y.Denominateur / g2),
                         Large(x.Denominateur / g2) * (y.Numerateur / g1));
}

// ---- Load --------------------------------------------------------------------------------------------

namespace {

TFraction ChargePropre(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource, uint32_t drapeaux)
{
    // One pointer captured: handing the routines to the walks allocates nothing.
    struct TCharge {
        const TypeDomaineHebdomadaire& Semaines;
        uint32_t Drapeaux;
        int64_t Total;
    } charge{semaines, drapeaux, 0};
    DrapeauxParcours parcours;
    parcours.contenus = genre == GenreRessource::Salle;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [k = &charge](const TVisiteRessource& v) {
            ParcourirCoursDeRessource(v.Genre, v.Ressource, StatutCours::Enseignement, k->Semaines, {}, [k] {
                const TCours* c = TableCoursCourante();
                if (!c || c->Parente == ParenteCours::Pere)
                    return 0;
                if ((k->Drapeaux & DrapeauxTaux::CoursPlacesSeuls) && !CoursEstPlace(*c))
                    return 0;
                int64_t w = NombreSemaines(c->DomainePotentiel & k->Semaines);
                // Weeks are counted in halves, hence the 2 in the denominator of the result. Over
                // 10 weeks a course of Duree 4 adds 10 * 2 * 4 = 80 when its period is SemaineAB,
                // so 80/20 = 4 steps a week; with another period it adds 40, so 2. A course with a
                // single week counts in full.
                if (c->Periode == PeriodeCours::SemaineAB || w == 1)
                    w *= 2;
                k->Total += w * int64_t(c->Duree);
                return 0;
            });
            return false;
        },
        parcours, nullptr);
    return Fraction(charge.Total, 2 * int64_t(NombreSemaines(semaines)));
}

} // namespace

void ChargeHebdomadaireRessource(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource,
                                 TFraction& charge, uint32_t drapeaux)
{
    charge = ChargePropre(semaines, genre, ressource, drapeaux);
    if (genre != GenreRessource::Classe)
        return;
    std::vector<uint32_t>& parties = Travail().Parties;
    std::vector<int32_t>& diviseurs = Travail().Diviseurs;
    DiviseursPartiesDeClasse(ressource, parties, diviseurs);
    for (size_t i = 0; i < parties.size(); ++i) {
        TFraction partie = ChargePropre(semaines, GenreRessource::Partie, parties[i], drapeaux);
        // Multiplying the denominator divides the part's load: 3/1 with a divisor of 2 becomes
        // 3/2.
        partie.Denominateur = Borner64(Large(partie.Denominateur) * diviseurs[i]);
        charge = AjouterFractions(charge, ReduireFraction(partie));
    }
}

// For each part, counts it and the parts not linked to it, then removes those linked among
// themselves. With parts 0 to 3, where only 1 and 2 are linked, part 0 starts at 4; part 1 leaves,
// 2 and 3 are apart, and the divisor ends at 3. Both lists keep the same length and order.
void DiviseursPartiesDeClasse(uint32_t classe, std::vector<uint32_t>& parties, std::vector<int32_t>& diviseurs)
{
    ListerPartiesDeLaClasse(classe, parties);
    const size_t n = parties.size();
    diviseurs.assign(n, 1);
    TTravailTaux& travail = Travail();
    // Entry (i, j): the link (part i, part j) is held, each link record setting its own order only.
    std::vector<uint8_t>& liens = travail.Liens;
    liens.assign(n * n, 0);
    const auto lien = [&](size_t i, size_t j) { return liens[i * n + j] != 0; };
    for (size_t i = 0; i < n; ++i) {
        ListerPartiesLieesA(parties[i], travail.Liees);
        for (uint32_t autre : travail.Liees) {
            // A linked part that is not of this class has no column in the table and is ignored.
            const auto j = std::find(parties.begin(), parties.end(), autre);
            if (j != parties.end())
                liens[i * n + size_t(j - parties.begin())] = 1;
        }
    }
    std::vector<size_t>& candidats = travail.Candidats;
    std::vector<int32_t>& compte = travail.Compte;
    for (size_t i = 0; i < n; ++i) {
        candidats.clear();
        for (size_t j = 0; j < n; ++j)
            if (j != i && !lien(i, j))
                candidats.push_back(j);
        int32_t d = 1 + int32_t(candidats.size());
        // Candidates sharing students with others cannot all be taught at once: the most linked leaves
        // first until the rest are pairwise apart.
        while (d > 1) {
            // d stays one more than the number of candidates, so it cannot fall below 1. On a tie
            // the first candidate leaves, so the order of the parts can decide which ones remain.
            compte.assign(candidats.size(), 0);
            for (size_t a = 0; a < candidats.size(); ++a)
                for (size_t b = a + 1; b < candidats.size(); ++b)
                    if (lien(candidats[a], candidats[b])) {
                        ++compte[a];
                        ++compte[b];
                    }
            const auto plus = std::max_element(compte.begin(), compte.end());
            if (plus == compte.end() || *plus == 0)
                break;
            candidats.erase(candidats.begin() + (plus - compte.begin()));
            --d;
        }
        diviseurs[i] = d;
    }
}

// ---- Capacity ------------------------------------------------------------------------------------------

void PlacesCoursIndisponibles(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource,
                              bool souplesAussi, TTableauIndices& places)
{
    // The list is released at the single exit below, so an early return in between would skip
    // that.
    TListeCardinaux cours{};
    InitialiserListeCardinaux(cours);
    ListerCoursDeRessourceEtApparentees(genre, ressource, cours, semaines);
    TCours* c = TableCoursCourante();
    const uint32_t placesSemaine = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    if (c) {
        XiPositionGuard garde(c);
        for (uint32_t i = 0; i < cours.Nombre; ++i) {
            if (!XiLireArticle(c, cours.Elements[i]) || c->Parente == ParenteCours::Pere || !CoursEstPlace(*c) ||
                (c->DomainePotentiel & semaines).EstVide())
                continue;
            const uint32_t debut = CrochetsDesCoursRessources().PlaceCoursCourant();
            // One past the last place, summed in 64 bits so that it cannot wrap, then cut at the
            // week's end: 4 steps from place 58 of a 60-place week cover 58 and 59.
            const uint32_t fin = std::min<uint64_t>(uint64_t(debut) + c->Duree, placesSemaine);
            for (uint32_t p = debut; p < fin; ++p)
                if (RessourceIndisponibleALaPlace(genre, ressource, semaines, souplesAussi, p) ||
                    PlaceDansDemiJourneeFermee(p))
                    places.AjouterTrie(p);
        }
    }
    LibererListeCardinaux(cours);
}

void PlacesDisponiblesRessource(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource,
                                TFraction& capacite, uint32_t drapeaux)
{
    const TypeInfosBase& infos = InfosBase();
    const int64_t W = NombreSemaines(semaines);
    const uint32_t placesSemaine = uint32_t(std::max(infos.NombrePlacesParSemaine, 0));
    const uint32_t placesJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    int64_t A = int64_t(placesSemaine) * W;
    // C is the share of the closed half-days not yet removed as unavailable, so that A - C drops
    // each place once. With 60 places, 2 weeks and 12 closed places, A = 120 and C = 24; a closed
    // place unavailable in both weeks brings them to 118 and 22, and the difference stays 96.
    int64_t C = int64_t(NombrePlacesDemiJourneesFermees()) * W;
    // By day, then by week 1 to 52 (column 0 is unused): the unavailable places inside the midday
    // break.
    std::array<std::array<int64_t, 53>, 7> compteurs{};

    // The unavailable weeks by place, in a table of the week's places kept from one call to the next.
    std::vector<TypeDomaineHebdomadaire>& indisponibles = Travail().Indisponibles;
    indisponibles.assign(placesSemaine, TypeDomaineHebdomadaire{});
    // The rows kept ready as places (read once from the table, not at each count).
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    auto collecter = [&](uint8_t genreDisponibilite) {
        for (const TPlaceDisponible& d : pretes.Places(TDisponibilitesPretes::ArticleDeRessource(genre, ressource), genreDisponibilite))
            if (d.Profondeur == 0 && d.Place < placesSemaine)
                indisponibles[d.Place] = indisponibles[d.Place] | (d.Domaine() & semaines);
    };
    collecter(GD_IndisponibiliteDure);
    if (!(drapeaux & DrapeauxTaux::IndisponibilitesDuresSeules))
        collecter(GD_IndisponibiliteSouple);

    TTableauIndices rendues(16);
    if (drapeaux & DrapeauxTaux::RendrePlacesDesCours)
        PlacesCoursIndisponibles(semaines, genre, ressource,
                                 !(drapeaux & DrapeauxTaux::IndisponibilitesDuresSeules), rendues);

    const TypeMiJournee& midi = infos.MiJournee;
    const bool pause = midi.AvecDemiPension && placesJour > 0;
    const int32_t jours = std::clamp(infos.NombreJours, 0, 7);
    for (uint32_t p = 0; p < placesSemaine; ++p) {
        const TypeDomaineHebdomadaire& s = indisponibles[p];
        if (s.EstVide())
            continue;
        const int64_t n = NombreSemaines(s);
        A -= n;
        if (pause)
            for (int32_t d = 0; d < jours; ++d) {
                // The end computed below is inclusive: with 10 places a day, a break from 4 and an
                // afternoon from 6, day 2 covers 24 to 25. A DebutApresMidi of 0 would wrap on day
                // 0.
                if (!infos.JoursDemiPension[size_t(d)] || midi.DebutApresMidi == 0)
                    continue;
                const uint64_t debut = uint64_t(d) * placesJour + midi.DebutMiJournee;
                const uint64_t fin = uint64_t(d) * placesJour + midi.DebutApresMidi - 1;
                if (p < debut || p > fin)
                    continue;
                for (int32_t w = 1; w <= 52; ++w)
                    if (s.Contient(w))
                        ++compteurs[size_t(d)][size_t(w)];
            }
        if (PlaceDansDemiJourneeFermee(p))
            C -= n;
    }
    if (pause) {
        // The break must stay free each day; the unavailable places inside it already keep it.
        const int64_t L = DureeMinimaleServicesDP();
        for (int32_t d = 0; d < jours; ++d) {
            if (!infos.JoursDemiPension[size_t(d)])
                continue;
            // Only the shortfall is taken: with L = 2 and one place already unavailable A loses 1,
            // with three it loses nothing.
            for (int32_t w = 1; w <= 52; ++w)
                if (semaines.Contient(w) && L - compteurs[size_t(d)][size_t(w)] > 0)
                    A -= L - compteurs[size_t(d)][size_t(w)];
        }
    }
    A -= C;
    if (drapeaux & DrapeauxTaux::RendrePlacesDesCours)
        A += int64_t(rendues.NombreElements) * W;
    capacite = Fraction(A, W);
}

// ---- Rate ----------------------------------------------------------------------------------------------

int32_t TauxOccupationRessource(uint8_t genre, uint32_t ressource, uint32_t drapeaux,
                                const TypeDomaineHebdomadaire& semaines)
{
    TypeDomaineHebdomadaire s = semaines.EstVide() ? SemainesCourantes() : semaines;
    // Holidays leave the default weeks as well as the given ones. If no week remains, both
    // fractions have a zero denominator and the result is TauxCapaciteNulle.
    s = s - InfosBase().SemainesFeriees;
    TFraction charge, capacite;
    ChargeHebdomadaireRessource(s, genre, ressource, charge, drapeaux);
    PlacesDisponiblesRessource(s, genre, ressource, capacite, drapeaux);
    if (genre == GenreRessource::Salle)
        capacite = Fraction(Borner64(Large(capacite.Numerateur) * NombreDOccurencesSalle(ressource)),
                            capacite.Denominateur);
    const TFraction q = DiviserFractions(charge, capacite);
    if (q.Denominateur == 0)
        return TauxCapaciteNulle;
    // A load of 27/2 over 40 places gives q = 27/80, then 2700 / 80 = 33. The clamp comes before
    // the narrowing to 32 bits.
    const Large taux = Large(q.Numerateur) * 100 / q.Denominateur;
    return int32_t(std::clamp<Large>(taux, std::numeric_limits<int32_t>::min(), TauxCapaciteNulle));
}

// With no flags, hard and soft unavailabilities both reduce the capacity, unplaced courses count
// in the load and no place is given back. A genre without a table gives 0, not TauxCapaciteNulle.
int32_t TauxOccupationRessourceCourante(uint8_t genre)
{
    void* h = TableDeGenreRessource(genre);
    if (!h)
        return 0;
    return TauxOccupationRessource(genre, XiNumeroCourant(h), 0, SemainesCourantes());
}
