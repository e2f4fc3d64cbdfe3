/*
 * Computes the gaps, isolated courses and free half-days of teachers, classes and parts of classes
 * over weeks A and B. AnalyserRessource builds the occupancy of one resource, takes its old record
 * off the totals, has TAnalyse walk the days, counts the free half-days and stores the new record
 * if the table exists. The totals and the records therefore change together. A class has to be
 * analysed before its parts, which leave out what the class has already counted. Full
 * recalculations start again from zero, while a request for one resource replaces its share alone.
 */
#include "placement/model/StatistiquesPlacement.h"
#include "framework/base/Crochets.h"

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "placement/model/OccupationAnnuelle.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t IndexCle = 1;
// Either unavailability, optional or not: for the gaps and the isolated courses both close a
// place.
constexpr uint32_t GenresIndisponibles = CaseAnnuelle::Genre1 | CaseAnnuelle::Genre2;

// The figures of one resource being computed.
struct TCalcul {
    uint8_t Genre = 0;
    TStatistiquesRessource Fiche{};
};

// The isolated-course marks of the class being computed (one bit per day: morning A, morning B,
// afternoon A, afternoon B), which its parts read.
struct TMarquesClasse {
    uint32_t Classe = 0;
    std::array<uint32_t, 4> Marques{};
    // Set by the analysis of the class, then taken off the count of its parts.
    uint32_t DemiJourneesLibres = 0;
};

// What a walk of the resources reuses from one resource to the next.
struct TTampons {
    // Paire holds the resource being analysed, Parties the courses of all the parts of its class,
    // and Temporaire one part on its way into Parties.
    TOccupationAB Paire, Parties, Temporaire;
    // Lengths, in places, of the gaps found but not yet counted, for week A and week B.
    std::vector<uint32_t> EnAttente[2];
    // The parts of the last class asked: a class and each of its parts ask for them in turn.
    uint32_t ClasseDesParties = 0;
    std::vector<uint32_t> PartiesDeLaClasse;
};

const std::vector<uint32_t>& PartiesDe(TTampons& tampons, uint32_t classe)
{
    // Class 0 is read again at each call, because 0 is also the mark of an empty cache.
    if (tampons.ClasseDesParties != classe || classe == 0) {
        tampons.PartiesDeLaClasse = PartiesDeLaClasse(classe);
        tampons.ClasseDesParties = classe;
    }
    return tampons.PartiesDeLaClasse;
}

// Analyses one resource day by day. Paire, and Parties for a class or a part, must be filled
// before Journee is called; the results go both to the resource's record and to the shared totals.
class TAnalyse {
public:
    TAnalyse(TStatistiquesPlacement& statistiques, TCalcul& calcul, TMarquesClasse& marques, TTampons& tampons)
        : FCalcul(calcul), FMarques(marques), FT(tampons), FStatistiques(statistiques)
    {
        const TypeInfosBase& infos = InfosBase();
        FParJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
        // At least 1, since CompterTrou divides by it.
        FParHeure = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
        // The bounds are forced into the order morning end, afternoon start, day end, so that no
        // range runs backwards or into the next day.
        FFinMatin = std::min(infos.MiJournee.DebutMiJournee, FParJour);
        FDebutApresMidi = std::clamp(infos.MiJournee.DebutApresMidi, FFinMatin, FParJour);
        const bool professeur = calcul.Genre == GenreRessource::Professeur;
        FUnePlage = professeur ? infos.CompterTrousAutourDPProfesseurs : infos.CompterTrousAutourDPClasses;
    }

    void Journee(uint32_t jour);

private:
    bool Cours(int s, uint32_t p) const { return (FT.Paire[s][p] & CaseAnnuelle::Valeur) != 0; }
    bool CoursDesParties(int s, uint32_t p) const { return (FT.Parties[s][p] & CaseAnnuelle::Valeur) != 0; }
    uint32_t NumeroCours(int s, uint32_t p) const { return FT.Paire[s][p] & CaseAnnuelle::Valeur; }
    void Plage(uint32_t debut, uint32_t fin);
    void CompterEnAttente(int s);
    void CompterTrou(uint32_t n);
    // Courses of a week in a range, and whether some course there is in one week only.
    uint32_t NombreCours(int s, uint32_t debut, uint32_t fin) const;
    bool CoursDifferents(uint32_t debut, uint32_t fin) const;
    bool Isole(int s, uint32_t debut, uint32_t fin) const;

    TCalcul& FCalcul;
    TMarquesClasse& FMarques;
    TTampons& FT;
    TStatistiquesPlacement& FStatistiques;
    uint32_t FParJour, FParHeure, FFinMatin, FDebutApresMidi;
    bool FUnePlage;
    uint32_t FTotal[2]{};
};

void TAnalyse::CompterTrou(uint32_t n)
{
    if (n == 0)
        return;
    auto& c = FStatistiques.Compteurs;
    TStatistiquesRessource& f = FCalcul.Fiche;
    const uint8_t g = FCalcul.Genre;
    using namespace LigneStatistiques;
    ++c[NombreTrous][g];
    ++f.NombreTrous;
    // With 4 places per hour, a gap of 2 is short, 3 or 4 is medium and 5 is long; medium and long
    // gaps also count as over half an hour. The half is rounded down, so with 1 place per hour a
    // gap of 1 is already medium.
    if (n <= FParHeure / 2) {
        ++c[TrousCourts][g];
        ++f.TrousCourts;
    } else {
        ++c[TrousPlusDeDemiHeure][g];
        ++f.TrousPlusDeDemiHeure;
        if (n <= FParHeure) {
            ++c[TrousMoyens][g];
            ++f.TrousMoyens;
        } else {
            ++c[TrousLongs][g];
            ++f.TrousLongs;
        }
    }
    // Both durations are kept in places: with 4 places per hour, a gap of 6 adds 4 to the whole
    // hours and 2 to the rest. The rests are summed as they are, so their total can exceed an
    // hour.
    const uint32_t heures = FParHeure * (n / FParHeure), reste = n % FParHeure;
    c[DureeTrousHeures][g] += heures;
    f.DureeTrousHeures += heures;
    c[DureeTrousReste][g] += reste;
    f.DureeTrousReste += reste;
}

void TAnalyse::CompterEnAttente(int s)
{
    for (uint32_t n : FT.EnAttente[s])
        CompterTrou(n);
    FT.EnAttente[s].clear();
    FTotal[s] = 0;
}

// Weeks A and B walked together: a free run of a week between two of its courses becomes a pending
// gap; where both weeks are busy, only the pending gaps of the week with more of them count (on equal
// numbers A when its total is at least B's), so that a gap of one week and another of the other week
// between the same two common courses count once.
void TAnalyse::Plage(uint32_t debut, uint32_t fin)
{
    const bool partie = FCalcul.Genre == GenreRessource::Partie;
    // A week without a course keeps `fin` as its first place, which the tests below read as none.
    uint32_t premier[2] = {fin, fin}, dernier[2] = {0, 0};
    for (int s = 0; s < 2; ++s)
        for (uint32_t p = debut; p < fin; ++p)
            if (Cours(s, p)) {
                premier[s] = std::min(premier[s], p);
                dernier[s] = p;
            }
    auto occupee = [&](int s, uint32_t p) {
        if (Cours(s, p))
            return true;
        if (premier[s] >= fin || p <= premier[s] || p >= dernier[s])
            return false;
        // Between the week's first and last courses, an unavailable place is taken as busy and so
        // ends a gap. For a part, so is a free place where no part of the class has a course: a
        // part has gaps only while some part of its class is at work.
        return (FT.Paire[s][p] & GenresIndisponibles) != 0 || (partie && !CoursDesParties(s, p));
    };
    uint32_t course[2] = {0, 0};
    // The run ending at p - 1 lies strictly between the week's first and last courses.
    auto interieure = [&](int s, uint32_t p) {
        // With courses at places 2 and 6, the run met at p = 6 is 3 long: it starts at 3, after
        // the first course, and ends at 5, before the last, so it is a gap. Free places before the
        // first course or after the last fail one of the two tests.
        return course[s] > 0 && premier[s] < fin && p - course[s] > premier[s] && p - 1 < dernier[s];
    };
    auto mettreEnAttente = [&](int s, uint32_t p) {
        if (interieure(s, p)) {
            FT.EnAttente[s].push_back(course[s]);
            FTotal[s] += course[s];
        }
        course[s] = 0;
    };
    FT.EnAttente[0].clear();
    FT.EnAttente[1].clear();
    FTotal[0] = FTotal[1] = 0;
    int precedent = 3;
    // Goes one step past the range: `fin` is taken as busy in both weeks, which settles the gaps
    // still pending.
    for (uint32_t p = debut; p <= fin; ++p) {
        // 0 free, 1 B only, 2 A only, 3 both.
        const int etat = p == fin ? 3 : (occupee(0, p) ? 2 : 0) | (occupee(1, p) ? 1 : 0);
        if (etat == 0) {
            ++course[0];
            ++course[1];
        } else if (etat == 3) {
            mettreEnAttente(0, p);
            mettreEnAttente(1, p);
            const size_t a = FT.EnAttente[0].size(), b = FT.EnAttente[1].size();
            // With gaps of 2 and 3 pending in A and one of 4 in B, the two of A count and that of
            // B is dropped. With one gap each, of 2 in A and 3 in B, the totals decide for B.
            if (a > b || (a == b && a > 0 && FTotal[0] >= FTotal[1]))
                CompterEnAttente(0);
            else if (b > 0)
                CompterEnAttente(1);
            FT.EnAttente[0].clear();
            FT.EnAttente[1].clear();
            FTotal[0] = FTotal[1] = 0;
        } else {
            // The busy week closes its run, which stays pending, while the run of the other week
            // grows.
            const int occupe = etat == 2 ? 0 : 1, libre = 1 - occupe;
            ++course[libre];
            mettreEnAttente(occupe, p);
            const int seulAutre = libre == 0 ? 2 : 1;
            // The weeks have just swapped, for example A alone at place 4 and B alone at place 5.
            // B's free run ended at 4 and A's starts at 5, so they do not overlap, and B's pending
            // gaps count at once instead of competing with A's.
            if (precedent == seulAutre)
                CompterEnAttente(occupe);
        }
        precedent = etat;
    }
}

uint32_t TAnalyse::NombreCours(int s, uint32_t debut, uint32_t fin) const
{
    // Counts runs rather than distinct courses: a free place resets `avant`, so the numbers 5 5 0
    // 5 give 2.
    uint32_t n = 0, avant = 0;
    for (uint32_t p = debut; p < fin; ++p) {
        const uint32_t c = NumeroCours(s, p);
        if (c != 0 && c != avant)
            ++n;
        avant = c;
    }
    return n;
}

bool TAnalyse::CoursDifferents(uint32_t debut, uint32_t fin) const
{
    for (uint32_t p = debut; p < fin; ++p)
        if (NumeroCours(0, p) != NumeroCours(1, p))
            return true;
    return false;
}

// The first course of the half-day is isolated when it lasts under two hours and a free place beside
// it, inside the half-day, is not an unavailability.
bool TAnalyse::Isole(int s, uint32_t debut, uint32_t fin) const
{
    const bool classe = FCalcul.Genre == GenreRessource::Classe;
    // For a class, a place where one of its parts has a course is passed over as free: such a
    // course is judged in the analysis of the part.
    auto libre = [&](uint32_t p) { return !Cours(s, p) || (classe && CoursDesParties(s, p)); };
    uint32_t p = debut;
    while (p < fin && libre(p))
        ++p;
    if (p == fin)
        return false;
    const uint32_t premier = p;
    uint32_t longueur = 0;
    // The count stops at two hours, since a longer course cannot be isolated anyway.
    while (p < fin && !libre(p) && longueur < 2 * FParHeure) {
        ++longueur;
        ++p;
    }
    if (longueur >= 2 * FParHeure)
        return false;
    // The two loops stopped on free places, so only the unavailability of the neighbours is left
    // to test. A course that touches an edge of the half-day has no neighbour on that side.
    const bool avant = premier > debut && (FT.Paire[s][premier - 1] & GenresIndisponibles) == 0;
    const bool apres = p < fin && (FT.Paire[s][p] & GenresIndisponibles) == 0;
    return avant || apres;
}

void TAnalyse::Journee(uint32_t jour)
{
    const uint32_t base = jour * FParJour;
    const uint32_t finMatin = base + FFinMatin, debutApresMidi = base + FDebutApresMidi, finJour = base + FParJour;
    // As a single range, a free midday between two courses counts as a gap. Split in two, the
    // midday places belong to neither range, and a gap cannot join morning and afternoon.
    if (FUnePlage) {
        Plage(base, finJour);
    } else {
        Plage(base, finMatin);
        Plage(debutApresMidi, finJour);
    }
    bool midi[2];
    // A course in the midday break rules out isolated courses for that week, morning and afternoon
    // alike.
    for (int s = 0; s < 2; ++s)
        midi[s] = NombreCours(s, finMatin, debutApresMidi) > 0;
    // Morning A, morning B, afternoon A, afternoon B.
    const uint32_t debuts[2] = {base, debutApresMidi}, fins[2] = {finMatin, finJour};
    for (int moitie = 0; moitie < 2; ++moitie) {
        bool examineeA = false;
        for (int s = 0; s < 2; ++s) {
            const uint32_t debut = debuts[moitie], fin = fins[moitie];
            const bool examinee = NombreCours(s, debut, fin) == 1 && !midi[s];
            if (s == 0)
                examineeA = examinee;
            else if (examineeA && !CoursDifferents(debut, fin))
                continue;
            if (!examinee || !Isole(s, debut, fin))
                continue;
            const uint32_t bit = 1u << jour;
            uint32_t& marque = FMarques.Marques[size_t(moitie * 2 + s)];
            // The class has already counted this half-day in this week, so the part does not count
            // it again. The afternoon of day 2 in week B, for instance, is bit 2 of mark 3.
            if (FCalcul.Genre == GenreRessource::Partie && (marque & bit))
                continue;
            if (FCalcul.Genre == GenreRessource::Classe)
                marque |= bit;
            ++FStatistiques.Compteurs[LigneStatistiques::CoursIsoles][FCalcul.Genre];
            ++FCalcul.Fiche.NombreCoursIsoles;
        }
    }
}

// ---- The per-resource table ----------------------------------------------------------------------

TStatistiquesRessource* ChercherStatistiquesPlacement(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource)
{
    // The table handle is also its record buffer: the key is written into it and a record found is
    // read there. The next search overwrites what this pointer shows, so copy the figures before
    // searching again.
    TStatistiquesRessource* h = etat.TableStatistiques;
    if (!h)
        return nullptr;
    *h = TStatistiquesRessource{};
    h->Genre = genre;
    h->Ressource = ressource;
    XiChercher(h, IndexCle);
    return XiResultat == 1 ? h : nullptr;
}

void Retrancher(TEtatStatistiques& etat, const TStatistiquesRessource& f)
{
    auto& c = etat.Statistiques.Compteurs;
    const uint8_t g = f.Genre;
    if (g > 3)
        return;
    // Stops at zero instead of wrapping round when a total is smaller than the figure taken off.
    auto moins = [](uint32_t& compteur, uint32_t n) { compteur -= std::min(compteur, n); };
    using namespace LigneStatistiques;
    moins(c[NombreTrous][g], f.NombreTrous);
    moins(c[TrousCourts][g], f.TrousCourts);
    moins(c[TrousMoyens][g], f.TrousMoyens);
    moins(c[TrousLongs][g], f.TrousLongs);
    moins(c[DureeTrousHeures][g], f.DureeTrousHeures);
    moins(c[DureeTrousReste][g], f.DureeTrousReste);
    moins(c[TrousPlusDeDemiHeure][g], f.TrousPlusDeDemiHeure);
    moins(c[CoursIsoles][g], f.NombreCoursIsoles);
    moins(c[DemiJourneesLibres][g], f.DemiJourneesLibres);
    const uint32_t l = f.DemiJourneesLibres;
    // Must choose the same line as AnalyserRessource does when it adds. With 5 free half-days, (5
    // - 2) / 2 = 1 gives the line after DeuxOuTroisLibres; 0 or 1 belongs to no line.
    if (l > 1)
        moins(c[l >= 8 ? HuitLibresOuPlus : DeuxOuTroisLibres + (l - 2) / 2][g], 1);
}

bool EstSansNom(uint8_t genre, uint32_t ressource)
{
    switch (genre) {
    case GenreRessource::Professeur:
        return ressource == ProfesseurSansNom();
    case GenreRessource::Classe:
        return ressource == ClasseSansNom();
    case GenreRessource::Partie:
        return ressource == PartieDeClasseSansNom();
    default:
        // Other kinds are answered as unnamed, which makes AnalyserRessource leave them out.
        return true;
    }
}

// The free half-days of a resource over weeks A and B: per week, days without a course (and those of
// two open halves a second time), and days with a course but a free open half; the minimum of each
// count over the weeks of a kind, summed.
uint32_t CompterDemiJourneesLibres(const TVokAnnuelRessource& annuel, const TypeDomaineHebdomadaire& semainesA,
                            const TypeDomaineHebdomadaire& semainesB)
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    const uint32_t finMatin = std::min(infos.MiJournee.DebutMiJournee, parJour);
    const uint32_t debutApresMidi = std::clamp(infos.MiJournee.DebutApresMidi, finMatin, parJour);
    // Bounded by the size of the closed half-day tables, which the day indexes below.
    const uint32_t jours = uint32_t(std::clamp(infos.NombreJours, 0, int32_t(infos.MatinsFermes.size())));
    auto cours = [&](int32_t w, uint32_t debut, uint32_t fin) {
        for (uint32_t p = debut; p < fin; ++p)
            if (annuel.ValeurCase(uint32_t(w), p) != 0)
                return true;
        return false;
    };
    uint32_t total = 0;
    for (const TypeDomaineHebdomadaire* semaines : {&semainesA, &semainesB}) {
        // Three counts: days without a course, those among them with both halves open, and days
        // with a course that leave an open half free.
        std::array<uint32_t, 3> minima{};
        bool premiere = true;
        for (int32_t w = 1; w <= 52; ++w) {
            if (!semaines->Contient(w))
                continue;
            std::array<uint32_t, 3> lignes{};
            for (uint32_t j = 0; j < jours; ++j) {
                const bool matinOuvert = !infos.MatinsFermes[j], apresMidiOuvert = !infos.ApresMidisFermes[j];
                if (!matinOuvert && !apresMidiOuvert)
                    continue;
                const uint32_t base = j * parJour;
                const bool matin = cours(w, base, base + finMatin);
                const bool midi = cours(w, base + finMatin, base + debutApresMidi);
                const bool apresMidi = cours(w, base + debutApresMidi, base + parJour);
                if (!matin && !midi && !apresMidi) {
                    // An empty day gives 2 when both halves are open and 1 when one is closed.
                    ++lignes[0];
                    if (matinOuvert && apresMidiOuvert)
                        ++lignes[1];
                } else if (((matin || !matinOuvert) && !apresMidi && apresMidiOuvert) || (!matin && matinOuvert)) {
                    // Adds one at most: a day whose only course is at midday counts once, even
                    // with both halves free.
                    ++lignes[2];
                }
            }
            // Each count takes its own minimum. If one week gives 1, 1, 0 and another 0, 0, 2, the
            // result is 0, although each week has two free half-days.
            for (size_t i = 0; i < 3; ++i)
                minima[i] = premiere ? lignes[i] : std::min(minima[i], lignes[i]);
            premiere = false;
        }
        // A kind with no active week adds 0, as its minima were never set.
        total += minima[0] + minima[1] + minima[2];
    }
    return total;
}

void AnalyserRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource, TMarquesClasse& marques,
                       TTampons& tampons)
{
    if (EstSansNom(genre, ressource) || ressource == 0)
        return;
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire actives = SemainesCourantes();
    const TypeDomaineHebdomadaire semainesA = actives & infos.SemainesQ1, semainesB = actives & infos.SemainesQ2;
    const TypeDomaineHebdomadaire semaines = semainesA | semainesB;

    // The resource's courses (a class's and a part's with the courses of what they are linked to) and
    // its unavailabilities, week by week and folded into weeks A and B.
    const bool professeur = genre == GenreRessource::Professeur;
    TVokAnnuelRessource annuel(false);
    annuel.RemplirCours(genre, ressource, false, 0, semaines, !professeur);
    // Given as many cells as the resource's own occupancy, because TAnalyse reads both pairs at
    // the same place numbers.
    AllouerOccupationAB(tampons.Parties, annuel.NombreCases());
    if (!professeur) {
        // The second pair: the courses of the class's parts. A class is busy where one of its parts is.
        const uint32_t classe = genre == GenreRessource::Classe ? ressource : ClasseDePartie(ressource);
        TVokAnnuelRessource parties(false);
        // The list is a reference into the buffers, so nothing in this loop may ask for the parts
        // of another class.
        for (uint32_t partie : PartiesDe(tampons, classe)) {
            parties.Vider(-1);
            parties.RemplirCours(GenreRessource::Partie, partie, false, 0, semaines, false);
            parties.ExtrairePaire(tampons.Temporaire, semaines);
            AjouterOccupationAB(false, tampons.Temporaire, tampons.Parties);
            if (genre == GenreRessource::Classe)
                annuel.RemplirCours(GenreRessource::Partie, partie, false, 0, semaines, false);
        }
        // A class starts new marks. A part that finds those of another class gets empty ones, and
        // then counts everything as its own.
        if (genre == GenreRessource::Classe)
            marques = TMarquesClasse{ressource, {}, 0};
        else if (marques.Classe != classe)
            marques = TMarquesClasse{classe, {}, 0};
    }
    annuel.RemplirDisponibilites(genre, ressource, semaines);
    // Folded after both fills, so that the pair carries the courses and the unavailabilities
    // together.
    annuel.ExtrairePaire(tampons.Paire, semaines);

    TCalcul calcul;
    calcul.Genre = genre;
    calcul.Fiche.Genre = genre;
    calcul.Fiche.Ressource = ressource;
    // The old figures come off before the analysis, because TAnalyse adds to the same totals as it
    // goes; otherwise the resource would count twice.
    if (const TStatistiquesRessource* ancienne = ChercherStatistiquesPlacement(etat, genre, ressource))
        Retrancher(etat, *ancienne);

    TAnalyse analyse(etat.Statistiques, calcul, marques, tampons);
    const uint32_t jours = uint32_t(std::max(infos.NombreJours, 0));
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    // Stops at the last day that the occupancy covers in full.
    for (uint32_t j = 0; j < jours && (j + 1) * parJour <= annuel.NombreCases(); ++j)
        analyse.Journee(j);

    uint32_t libres = CompterDemiJourneesLibres(annuel, semainesA, semainesB);
    if (genre == GenreRessource::Classe)
        marques.DemiJourneesLibres = libres;
    else if (genre == GenreRessource::Partie)
        libres -= std::min(libres, marques.DemiJourneesLibres);
    using namespace LigneStatistiques;
    auto& c = etat.Statistiques.Compteurs;
    c[DemiJourneesLibres][genre] += libres;
    calcul.Fiche.DemiJourneesLibres = libres;
    if (libres > 1)
        ++c[libres >= 8 ? HuitLibresOuPlus : DeuxOuTroisLibres + (libres - 2) / 2][genre];

    if (TStatistiquesRessource* h = etat.TableStatistiques) {
        // The search must come before the copy, since it clears the record buffer; its answer
        // decides between rewriting the record and adding one.
        if (ChercherStatistiquesPlacement(etat, genre, ressource)) {
            *h = calcul.Fiche;
            XiModifier(h);
        } else {
            *h = calcul.Fiche;
            XiAjouter(h);
        }
    }
}

void AnalyserClasse(TEtatStatistiques& etat, uint32_t classe, TTampons& tampons)
{
    // The marks live as long as this walk: the class fills them first, then its parts read them.
    TMarquesClasse marques;
    AnalyserRessource(etat, GenreRessource::Classe, classe, marques, tampons);
    // A copy: the analysis of a part asks for the same list while the walk goes on.
    const std::vector<uint32_t> parties = PartiesDe(tampons, classe);
    for (uint32_t partie : parties)
        AnalyserRessource(etat, GenreRessource::Partie, partie, marques, tampons);
}

void ToutCalculer(TEtatStatistiques& etat)
{
    etat.Statistiques = TStatistiquesPlacement{};
    if (etat.TableStatistiques) {
        // Every record goes: the totals start from zero.
        LibererTableStatistiques(etat);
        CreerTableStatistiques(etat);
    }
    TTampons tampons;
    // Just fills the parameter: a teacher neither reads nor sets marks, and AnalyserClasse has its
    // own.
    TMarquesClasse marques;
    void* professeurs = cadre::Handle(TableProfesseur);
    if (professeurs) {
        XiPositionGuard garde(professeurs);
        for (uint32_t p : cadre::NumerosDansIndex(professeurs, 0))
            AnalyserRessource(etat, GenreRessource::Professeur, p, marques, tampons);
    }
    void* classes = cadre::Handle(TableClasse);
    if (classes) {
        XiPositionGuard garde(classes);
        for (uint32_t c : cadre::NumerosDansIndex(classes, 0))
            AnalyserClasse(etat, c, tampons);
    }
}

} // namespace

CrochetsStatistiquesPlacement& CrochetsDesStatistiquesPlacement()
{
    // Made at the first call, so the hooks can be set whatever the order in which the program's
    // statics are initialised.
    static CrochetsStatistiquesPlacement crochets;
    return crochets;
}

void RecalculerStatistiques(TEtatStatistiques& etat)
{
    ToutCalculer(etat);
    if (const auto& rafraichir = CrochetsDesStatistiquesPlacement().RafraichirListeStatistiques)
        rafraichir();
}

void RecalculerStatistiquesSansAffichage(TEtatStatistiques& etat)
{
    ToutCalculer(etat);
    // All the figures are fresh again, so the flag raised by CalculerStatistiquesRessource comes
    // down.
    etat.StatistiquesModifiees = false;
}

void CalculerStatistiquesDetaillees(TEtatStatistiques& etat)
{
    // ToutCalculer writes records only if it finds a table, so one is made first; this is what
    // gives StatistiquesDeRessource something to search.
    LibererTableStatistiques(etat);
    CreerTableStatistiques(etat);
    ToutCalculer(etat);
}

bool CalculerStatistiquesRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource)
{
    TTampons tampons;
    if (genre == GenreRessource::Professeur) {
        TMarquesClasse marques;
        AnalyserRessource(etat, genre, ressource, marques, tampons);
    } else if (genre == GenreRessource::Classe || genre == GenreRessource::Partie) {
        // A request for a part recalculates its whole class, since the figures of a part depend on
        // the marks and free half-days of the class.
        AnalyserClasse(etat, genre == GenreRessource::Classe ? ressource : ClasseDePartie(ressource), tampons);
    } else {
        return false;
    }
    etat.StatistiquesModifiees = true;
    return true;
}

void CalculerStatistiquesGenre(TEtatStatistiques& etat, uint8_t genre)
{
    if (genre != GenreRessource::Professeur && genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return;
    void* h = cadre::Handle(genre == GenreRessource::Professeur ? TableProfesseur
                            : genre == GenreRessource::Classe   ? TableClasse
                                                                : TablePartieDeClasse);
    // Works on the current record of the kind's table, and does nothing when there is none.
    if (h && XiNumeroCourant(h) != 0)
        CalculerStatistiquesRessource(etat, genre, XiNumeroCourant(h));
}

const TStatistiquesRessource* StatistiquesDeRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource)
{
    if (!etat.TableStatistiques || genre > GenreRessource::Partie || genre == GenreRessource::Groupe)
        return nullptr;
    if (const TStatistiquesRessource* f = ChercherStatistiquesPlacement(etat, genre, ressource))
        return f;
    // No record yet: the figures are calculated, then searched again. The answer can still be
    // nullptr, as an unnamed resource gets no record.
    CalculerStatistiquesRessource(etat, genre, ressource);
    return ChercherStatistiquesPlacement(etat, genre, ressource);
}

bool SupprimerStatistiquesRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource)
{
    TStatistiquesRessource* f = ChercherStatistiquesPlacement(etat, genre, ressource);
    if (!f)
        return false;
    // The totals are reduced while the buffer still holds the record, before it is deleted.
    Retrancher(etat, *f);
    return XiSupprimer(f);
}

void CreerTableStatistiques(TEtatStatistiques& etat)
{
    if (etat.TableStatistiques)
        return;
    TStatistiquesRessource*& h = etat.TableStatistiques;
    XiCreerTable(h, 0, sizeof(TStatistiquesRessource), 1);
    // One index on two keys, the kind then the resource, matching the two fields that
    // ChercherStatistiquesPlacement fills. The keys are given as addresses inside the record
    // buffer, so the table has to be created first.
    XiDefinirIndex(h, IndexCle, 2, true);
    XiDefinirCle(h, IndexCle, 1, &h->Genre, 1, ComparerOctet);
    XiDefinirCle(h, IndexCle, 2, &h->Ressource, 4, ComparerCardinaux);
}

void LibererTableStatistiques(TEtatStatistiques& etat)
{
    if (TStatistiquesRessource*& h = etat.TableStatistiques) {
        XiDetruireTable(h);
        // Null means no table to the other functions, which then skip the records; a second call
        // does nothing.
        h = nullptr;
    }
}
