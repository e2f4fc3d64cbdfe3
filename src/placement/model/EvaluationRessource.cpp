/*
 * Scores the start places of a course by what they change in the days of one resource. Each day of
 * 52 weeks is held as sets of occupied, unavailable, softly unavailable and wished places, filled
 * either by the constructor or by an owner calling Preparer and then the Noter methods.
 * EvaluerRessource walks the weeks and the still possible places; for each, EvaluerPlace compares
 * the counters of StatistiquesJour with and without the course and weighs the differences. The
 * days must be filled before the first evaluation, because the counters without the course are
 * kept from one place to the next.
 */
#include "placement/model/EvaluationRessource.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/Temps.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/DisponibilitesPretes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/ContexteContraintesCours.h"
#include "placement/model/Contraintes.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>

namespace {

using S = TypeDomaineHebdomadaire;

// Products and sums saturate, so that a very large criterion cannot wrap round and turn a penalty
// into a bonus.
int32_t Mul(int32_t a, int32_t b) { return TMethodesMathematique::MultiplierSature(a, b); }
void Add(int32_t& total, int32_t v) { TMethodesMathematique::AjouterSature(total, v); }

} // namespace

uint32_t TPlacesJour::Nombre() const
{
    uint32_t n = 0;
    for (uint64_t m : Mots)
        n += uint32_t(std::popcount(m));
    return n;
}

TPlacesJour TPlacesJour::operator|(const TPlacesJour& a) const
{
    TPlacesJour r;
    for (size_t i = 0; i < 4; ++i)
        r.Mots[i] = Mots[i] | a.Mots[i];
    return r;
}

TPlacesJour TPlacesJour::operator&(const TPlacesJour& a) const
{
    TPlacesJour r;
    for (size_t i = 0; i < 4; ++i)
        r.Mots[i] = Mots[i] & a.Mots[i];
    return r;
}

// Set difference, word by word: {3, 4} minus {4, 9} gives {3}.
TPlacesJour TPlacesJour::operator-(const TPlacesJour& a) const
{
    TPlacesJour r;
    for (size_t i = 0; i < 4; ++i)
        r.Mots[i] = Mots[i] & ~a.Mots[i];
    return r;
}

// Negative counts become 0 and the places per hour at least 1, since they serve as a divisor. An
// hour slot of 1/24 day gives 60 minutes (60.5 truncated). The lunch break, the parity shift, the
// gap cap and the bounds are not read here and keep the defaults of the structure.
TParametresEvaluation TParametresEvaluation::DeLaBase()
{
    const TypeInfosBase& infos = InfosBase();
    TParametresEvaluation p;
    p.PlacesParJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    p.PlacesParHeure = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
    p.NombreJours = uint32_t(std::max(infos.NombreJours, 0));
    p.HeuresParJour = uint32_t(std::max(infos.NombreHeuresParJour, 0));
    // The hour slot is kept as a fraction of a day.
    if (infos.DureeHeure > 0)
        p.MinutesHeure = uint32_t(infos.DureeHeure * 1440.0 + 0.5);
    p.FinMatin = infos.MiJournee.DebutMiJournee;
    p.DebutApresMidi = infos.MiJournee.DebutApresMidi;
    // Both limits at 0 mean that no midday is set: the day is then cut in two, 20 places giving a
    // morning of 0 to 9 and an afternoon of 10 to 19.
    if (p.FinMatin == 0 && p.DebutApresMidi == 0)
        p.FinMatin = p.DebutApresMidi = p.PlacesParJour / 2;
    p.DebutPlage = 0;
    p.FinPlage = p.PlacesParJour;
    p.DemiPension = infos.MiJournee.AvecDemiPension;
    p.JoursDemiPension = infos.JoursDemiPension;
    // Taken from the base and not from the two limits above: without a midday this range is [0, 0)
    // and reserves nothing.
    p.DebutDemiPension = infos.MiJournee.DebutMiJournee;
    p.FinDemiPension = infos.MiJournee.DebutApresMidi;
    p.Criteres = infos.CriteresPlacement;
    return p;
}

// A missing table or record ends the filling early and leaves the days empty, without any error;
// the parameters and the weeks are set in every case.
TEvaluationRessource::TEvaluationRessource(uint32_t /*nombrePlaces*/, uint32_t ressource, uint8_t genre,
                                           const S& semaines)
    : Parametres(TParametresEvaluation::DeLaBase()), Ressource(ressource), Genre(genre), Semaines(semaines),
      FJours(52 * 7)
{
    if (ressource == 0)
        return;
    void* table = TableDeGenreRessource(genre);
    if (!table)
        return;
    XiPositionGuard gardeRessource(table);
    if (!XiLireArticle(table, ressource))
        return;
    uint8_t g = genre;
    uint32_t r = ressource;
    if (genre == GenreRessource::Partie) {
        g = GenreRessource::Classe;
        // The class number comes from the part's current record, so this must stay after the part
        // has been read.
        r = cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Classe;
    }
    void* tableEvaluee = TableDeGenreRessource(g);
    XiPositionGuard gardeEvaluee(tableEvaluee);
    if (!XiLireArticle(tableEvaluee, r))
        return;
    // Takes its resource from the record just read and empties the days, hence its place between
    // that read and the noting.
    Preparer(g);
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    for (uint8_t genreDispo = 0; genreDispo <= 2; ++genreDispo)
        for (const TDisponibilite& d : pretes.Lignes(TDisponibilitesPretes::ArticleDeRessource(g, r), genreDispo)) {
            if ((d.DomaineDisponibilite & Semaines).EstVide())
                continue;
            if (genreDispo == GD_Voeu)
                NoterVoeux(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
            else if (genreDispo == GD_IndisponibiliteSouple)
                NoterIndisponiblesSouples(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
            else
                NoterIndisponibles(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        }
    TCours* c = TableCoursCourante();
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(cadre::Handle(TableRelationCoursRessource));
    ParcourirCoursDeRessourceParStatuts(g, r, TousStatutsCours, Semaines, {}, [&]() -> int32_t {
        // A duration of 0 has to be left out: at place 0 the last place would be 0 + 0 - 1, which
        // wraps to the largest unsigned value and would fill the whole week.
        if (c->Parente == ParenteCours::Pere || !CoursEstPlace(*c) || c->Duree == 0)
            return 0;
        const uint32_t place = PlaceCoursCourant();
        NoterOccupation(place, place + c->Duree - 1,
                        c->DomaineCours & Semaines & RelationCoursRessourceCourante()->DomaineRelation);
        return 0;
    });
}

// Resetting the key drops the kept counters: its day 0xFFFFFFFF matches none of the days 0 to 6,
// so the next EvaluerPlace computes them again. An owner that refills the days must therefore come
// through here first.
void TEvaluationRessource::Preparer(uint8_t genre)
{
    std::fill(FJours.begin(), FJours.end(), TJour{});
    FCleAvant = TCleAvant{};
    Genre = genre;
    void* table = TableDeGenreRessource(genre);
    Ressource = table ? XiNumeroCourant(table) : 0;
    SouplesComptees = true;
    MinutesCoursProfesseur = 0;
    if (genre == GenreRessource::Professeur && Ressource != 0) {
        // The teacher's courses of the week, each counted once over its duration.
        const uint32_t placesParHeure = std::max<uint32_t>(Parametres.PlacesParHeure, 1);
        TCours* c = TableCoursCourante();
        XiPositionGuard gardeCours(c);
        XiPositionGuard gardeRelations(cadre::Handle(TableRelationCoursRessource));
        XiPositionGuard gardeTable(table);
        uint32_t places = 0;
        uint32_t dernier = 0;
        ParcourirCoursDeRessourceParStatuts(genre, Ressource, uint8_t(1u << StatutCours::Enseignement), S::Toutes(),
                                            {}, [&]() -> int32_t {
                                                // A course is recognised as already counted only
                                                // when its relations follow one another in the walk;
                                                // a father is left to its sons.
                                                const uint32_t cours = CoursCourant();
                                                if (c->Parente != ParenteCours::Pere && cours != dernier)
                                                    places += c->Duree;
                                                dernier = cours;
                                                return 0;
                                            });
        // Multiplied before the division to lose no fraction of an hour: 36 places of a grid with
        // 2 places per hour of 60 minutes give 36 * 60 / 2 = 1080 minutes.
        MinutesCoursProfesseur = places * Parametres.MinutesHeure / placesParHeure;
    }
}

// Calls f for each place of the inclusive range and each week shared with Semaines, with the day,
// its number and the place within it. With 20 places per day, place 45 is day 2, place 5. A range
// may cross days but stops after the seventh; a reversed range or a grid without places notes
// nothing.
template <class F>
void TEvaluationRessource::Noter(uint32_t premiere, uint32_t derniere, const S& semaines, F&& f)
{
    const S w = semaines & Semaines;
    const uint32_t ppj = Parametres.PlacesParJour;
    if (w.EstVide() || derniere < premiere || ppj == 0)
        return;
    for (uint32_t p = premiere; p <= derniere; ++p) {
        const uint32_t d = p / ppj;
        if (d >= 7)
            break;
        for (int32_t s = 1; s <= 52; ++s)
            if (w.Contient(s))
                f(FJours[Indice(s, d)], d, p % ppj);
    }
}

void TEvaluationRessource::NoterVoeux(uint32_t premiere, uint32_t derniere, const S& semaines)
{
    Noter(premiere, derniere, semaines, [](TJour& j, uint32_t, uint32_t h) { j.Voeux.Inclure(h); });
}

void TEvaluationRessource::NoterIndisponiblesSouples(uint32_t premiere, uint32_t derniere, const S& semaines)
{
    Noter(premiere, derniere, semaines, [](TJour& j, uint32_t, uint32_t h) { j.IndisponiblesSouples.Inclure(h); });
}

void TEvaluationRessource::NoterIndisponibles(uint32_t premiere, uint32_t derniere, const S& semaines)
{
    Noter(premiere, derniere, semaines, [](TJour& j, uint32_t, uint32_t h) { j.Indisponibles.Inclure(h); });
}

void TEvaluationRessource::NoterOccupation(uint32_t premiere, uint32_t derniere, const S& semaines)
{
    const TParametresEvaluation& p = Parametres;
    Noter(premiere, derniere, semaines, [&p](TJour& j, uint32_t d, uint32_t h) {
        // Skipped once both halves are worked, so the half-board range is reserved a single time,
        // by the place that completes the second half. A place between the two limits marks
        // neither half.
        if (!j.Matin || !j.ApresMidi) {
            j.Matin = j.Matin || h < p.FinMatin;
            j.ApresMidi = j.ApresMidi || h >= p.DebutApresMidi;
            // A half-board day worked on both halves keeps its lunch free.
            if (p.DemiPension && d < 7 && p.JoursDemiPension[d] && j.Matin && j.ApresMidi)
                for (uint32_t r = p.DebutDemiPension; r < p.FinDemiPension; ++r) {
                    // Unavailable, so that it does not count as a free stretch; wished, so that a
                    // course laid over it raises c6.
                    j.Indisponibles.Inclure(r);
                    j.Voeux.Inclure(r);
                }
        }
        j.DansPlage = j.DansPlage || (h >= p.DebutPlage && h < p.FinPlage);
        j.Occupees.Inclure(h);
    });
}

// Reads a day from its sets: o occupied, t occupied in the twin week, u unavailable, v wished. c1
// takes the squared free stretches at the edges, c2 and c3 the gaps, c5 the empty day, c6 the
// wished places occupied, c9 the stretches of an odd number of half-hours, c10 the half-hours busy
// in the twin week but neither busy nor unavailable here. c4 stays 0: EvaluerPlace sets it.
TCompteursJour TEvaluationRessource::StatistiquesJour(uint32_t jour, const TPlacesJour& o, const TPlacesJour& t,
                                                      const TPlacesJour& u, const TPlacesJour& v) const
{
    const TParametresEvaluation& par = Parametres;
    const int32_t ppj = int32_t(std::min<uint32_t>(par.PlacesParJour, 256));
    const int32_t pph = int32_t(std::max<uint32_t>(par.PlacesParHeure, 1));
    TCompteursJour c{};
    auto demi = [pph](int32_t n) { return 2 * n / pph; };
    // The square favours one long stretch: at 2 places per hour, 6 free places give 36, while two
    // stretches of 3 give 9 + 9 = 18 and two odd counts.
    auto compter = [&](int32_t n) {
        const int32_t a = demi(n);
        if (a % 2 != 0)
            ++c[9];
        c[1] += a * a;
    };
    auto occ = [&](int32_t p) { return o.Contient(uint32_t(p)); };
    auto ind = [&](int32_t p) { return u.Contient(uint32_t(p)); };
    c[6] = int32_t((o & v).Nombre());
    c[10] = demi(int32_t((t - (o | u)).Nombre()));

    int32_t l0 = 0, l1 = 0, m = 0, d = 0;
    const bool repas = par.AvecPauseDejeuner && jour < 7;
    if (repas) {
        l0 = int32_t(par.DebutDejeuner[jour]);
        l1 = int32_t(par.FinDejeuner[jour]);
        m = int32_t(par.DureeMinimaleDejeuner);
        d = l1 - l0;
    }

    // Start of the day.
    int32_t i = 0;
    while (i < ppj && !occ(i)) {
        while (i < ppj && ind(i) && !occ(i))
            ++i;
        const int32_t s = i;
        while (i < ppj && !occ(i) && !ind(i))
            ++i;
        int32_t len = i - s;
        // A stretch crossing the start of lunch is cut, and the minimum lunch earns nothing. With
        // lunch at [8, 12), a minimum of 2 and the first course at 16, it counts 2 for the rest of
        // the lunch, 8 for the places before it and 4 for those after it.
        if (repas && i > l0 && s <= l0) {
            if (i > l1) {
                if (d > m)
                    compter(d - m);
                len = i - l1;
            } else {
                len = i - l0;
                len = len > m ? len - m : 0;
            }
            if (l0 > s)
                compter(l0 - s);
        }
        if (len > 0)
            compter(len);
    }
    if (i >= ppj) {
        // A day without any course is worth its own score, whatever its stretches.
        c[1] = 100;
        c[9] = 0;
        c[5] = 5;
        return c;
    }
    while (i < ppj && occ(i))
        ++i;
    if (i >= ppj)
        return c;
    const int32_t f = i;

    // End of the day.
    int32_t n = ppj - 1;
    while (n >= 0 && !occ(n)) {
        while (n >= 0 && ind(n) && !occ(n))
            --n;
        const int32_t e = n;
        while (n >= 0 && !occ(n) && !ind(n))
            --n;
        int32_t len = e - n;
        // The same cut seen from the end of the day. With lunch at [8, 12), a minimum of 2, 20
        // places and the last course ending at place 5, it counts 2 for the lunch, 8 for the
        // places after it and 2 for places 6 and 7.
        if (repas && n + 1 < l1 && e + 1 >= l1) {
            if (n < l0) {
                if (d > m)
                    compter(d - m);
                len = l0 - 1 - n;
            } else {
                len = l1 - 1 - n;
                len = len > m ? len - m : 0;
            }
            const int32_t a = demi(e - (l1 - 1));
            if (a > 0) {
                if (a % 2 != 0)
                    ++c[9];
                c[1] += a * a;
            }
        }
        if (len > 0)
            compter(len);
    }
    // The last occupied place belongs to the first block: there is a single block, hence no gap.
    if (n < f)
        return c;

    // Gaps between blocks of courses.
    const int32_t plafond = int32_t(std::min<uint32_t>(par.PlafondTrou, 256));
    while (n >= f) {
        while (n >= f && occ(n))
            --n;
        if (n < f)
            break;
        const int32_t b = n;
        const bool libre = !ind(b);
        // Bounded by 0 and not by f without harm: place f - 1 is occupied and stops the walk.
        if (libre)
            while (n >= 0 && !occ(n) && !ind(n))
                --n;
        int32_t len = b - n;
        if (len > 0) {
            len = std::min(len, plafond);
            // A gap shorter than half an hour still costs 1: at 4 places per hour, a single place
            // gives 2 / 4 = 0, raised to 1.
            const int32_t a = std::max(demi(len), 1);
            if (a % 2 != 0)
                ++c[9];
            c[2] += a;
            c[3] += a;
        }
        if (n >= f) {
            int32_t k = 0;
            // An unavailable run between two blocks feeds c1, unsquared, only when free places
            // follow it directly in the day.
            while (n >= f && ind(n) && !occ(n)) {
                ++k;
                --n;
            }
            if (libre && k > 0)
                c[1] += demi(k);
        }
    }
    return c;
}

bool TEvaluationRessource::CalendrierDeLaClasseTient(int32_t semaine) const
{
    auto* classes = cadre::Article<TClasse>(TableClasse);
    if (!classes)
        return true;
    XiPositionGuard garde(classes);
    if (!XiLireArticle(classes, Ressource))
        return true;
    return classes->Calendrier == 0 || CalendrierContientValeur(classes->Calendrier, semaine);
}

// Gives the week itself when it has no usable twin, which EvaluerPlace takes as nothing to compare
// with. The twin must belong to the weeks received: if week 10 is paired with 11 and only 10 is
// asked for, the answer is 10.
int32_t TEvaluationRessource::SemaineJumelle(int32_t semaine, const S& semaines, uint8_t genre) const
{
    int32_t t = semaine;
    if (semaine >= 1 && semaine <= 52) {
        const uint32_t paire = CorrespondanceSemaines()[size_t(semaine - 1)];
        if (paire >= 1 && paire <= 52)
            t = int32_t(paire);
    }
    if (t == semaine && genre == GenreRessource::Classe) {
        // A week without a pair takes the first week of the other half that the weeks and the
        // displayed period hold.
        const TypeInfosBase& infos = InfosBase();
        const S* autre = infos.SemainesQ2.Contient(semaine)   ? &infos.SemainesQ1
                         : infos.SemainesQ1.Contient(semaine) ? &infos.SemainesQ2
                                                              : nullptr;
        if (autre && CalendrierDeLaClasseTient(semaine)) {
            const S candidates = *autre & semaines & SemainesPeriodeActive();
            for (int32_t w = 1; w <= 52; ++w)
                if (candidates.Contient(w)) {
                    t = w;
                    break;
                }
        }
    }
    return semaines.Contient(t) ? t : semaine;
}

int32_t TEvaluationRessource::EvaluerPlace(int32_t semaine, int32_t jumelle, const TMasqueCours* masque,
                                           uint32_t place)
{
    const TParametresEvaluation& par = Parametres;
    const uint32_t ppj = std::max<uint32_t>(par.PlacesParJour, 1);
    const uint32_t d = place / ppj;
    const uint32_t q = place % ppj;
    if (d >= 7 || semaine < 1 || semaine > 52)
        return 0;
    const TJour& jour = FJours[Indice(semaine, d)];
    const TPlacesJour t = jumelle == semaine || jumelle < 1 || jumelle > 52 ? TPlacesJour{}
                                                                            : FJours[Indice(jumelle, d)].Occupees;
    TPlacesJour o = jour.Occupees;
    const TPlacesJour u = SouplesComptees ? jour.Indisponibles | jour.IndisponiblesSouples : jour.Indisponibles;
    const TPlacesJour& v = jour.Voeux;

    // The start place is not in the key, so the places of one day share the counters. Neither are
    // the contents of the day nor SouplesComptees: both must be settled before evaluating.
    const TCleAvant cle{d, Cours, Ressource, semaine, jumelle, Genre};
    if (!(cle == FCleAvant)) {
        FAvant = StatistiquesJour(d, o, t, u, v);
        FCleAvant = cle;
        ++FCalculsAvant;
    }
    const TCompteursJour& avant = FAvant;

    if (masque) {
        const TypeEnsemble256 prises = masque->PlacesOccupees(semaine, q);
        for (uint32_t h = q; h < ppj && h < 256; ++h)
            if (prises.Contient(int32_t(h)))
                o.Inclure(h);
    } else {
        // A course that would run past the end of the day is cut there; nothing is carried to the
        // next day.
        for (uint32_t h = q; h < q + Duree && h < ppj; ++h)
            o.Inclure(h);
    }
    TCompteursJour apres = StatistiquesJour(d, o, t, u, v);

    // Odd half-hour stubs.
    if (par.PlacesParHeure > 1) {
        const uint32_t decalage = par.AvecDecalageParite && q >= par.PremierePlaceParite ? par.DecalageParite : 0;
        auto libre = [&](uint32_t h) { return !o.Contient(h) && !u.Contient(h); };
        if (Duree % 2 == 0) {
            if ((q + decalage) % 2 != 0)
                apres[4] = 1;
        } else {
            // An odd duration is judged only when exactly one side is free. Without a shift, 3
            // places starting at 1 with place 0 free and place 4 taken leave a stub of one place
            // before the course, so c4 becomes 1.
            const bool g = q > 0 && libre(q - 1);
            const bool r = q + Duree < ppj && libre(q + Duree);
            if (g && !r && (q + decalage) % 2 != 0)
                apres[4] = 1;
            if (!g && r && (decalage + Duree + q) % 2 != 0)
                apres[4] = 1;
        }
    }

    std::array<int32_t, 11> w = par.Criteres;
    if (Genre == GenreRessource::Professeur) {
        // h is half a day in minutes. With 5 days of 8 hours of 60 minutes, h is 240; 720 minutes
        // of courses fill 3 half-days, so the weight of a free day is multiplied by 5 - 3 = 2.
        // From 1200 minutes on it is 0.
        const uint32_t h = par.HeuresParJour * par.MinutesHeure / 2;
        const int32_t v5 = h == 0 ? 0 : int32_t(par.NombreJours) - int32_t(MinutesCoursProfesseur / h);
        w[5] = v5 > 0 ? Mul(w[5], v5) : 0;
    } else if (Genre == GenreRessource::Classe || Genre == GenreRessource::Partie) {
        w[5] = 3;
    } else if (Genre == GenreRessource::Salle) {
        w[5] = 0;
        w[6] = 0;
    }
    auto delta = [&](int k) { return apres[size_t(k)] - avant[size_t(k)]; };
    int32_t r = Mul(w[1], delta(1));
    // Brings the squares back to scale: losing an empty day's 100 costs the criterion once. The
    // two extreme values are markers and would lose their meaning if divided.
    if (r != ValeurPlusInfinie && r != ValeurInterdite)
        r /= 100;
    Add(r, Mul(w[4], delta(4)));
    Add(r, Mul(w[5], delta(5)));
    Add(r, Mul(w[6], delta(6)));
    if (Genre == GenreRessource::Professeur)
        Add(r, Mul(w[2], delta(2)));
    if (Genre == GenreRessource::Classe || Genre == GenreRessource::Partie) {
        Add(r, Mul(w[3], delta(3)));
        Add(r, Mul(w[9], delta(9)));
    }
    Add(r, Mul(w[10], delta(10)));
    return std::min(std::max(r, par.BorneInferieure), par.BorneSuperieure);
}

void TEvaluationRessource::EvaluerRessource(TValeursPlaces& valeurs, const TContexteContraintes& contexte,
                                            const S& semaines, const TMasqueCours* masque)
{
    const S w = semaines & Semaines;
    if (w.EstVide())
        return;
    Cours = contexte.Cours;
    if (contexte.Duree > 0)
        Duree = contexte.Duree;
    const auto* contexteCours = dynamic_cast<const TContexteContraintesCours*>(&contexte);
    // Limited by both the table and the grid, so that no place is read outside either.
    const uint32_t places = std::min<uint32_t>(valeurs.NombrePlaces(),
                                               uint32_t(std::max(contexte.Dimensions.NombrePlacesParSemaine, 0)));
    for (int32_t s = 1; s <= 52; ++s) {
        if (!w.Contient(s))
            continue;
        // The twin is looked for among the weeks received, not among those shared with Semaines.
        const int32_t j = SemaineJumelle(s, semaines, Genre);
        if (contexte.Option(OptionsContexte::PlaceUnique)) {
            const bool admise = !contexteCours || contexteCours->SemainesPlaceUnique.Contient(s);
            if (admise && contexte.Place < places && valeurs.EstPossible(s, contexte.Place))
                valeurs.Penaliser(s, contexte.Place, true, DiagAucun, EvaluerPlace(s, j, masque, contexte.Place));
            continue;
        }
        for (uint32_t p = 0; p < places; ++p)
            if (valeurs.EstPossible(s, p))
                valeurs.Penaliser(s, p, true, DiagAucun, EvaluerPlace(s, j, masque, p));
    }
}

// The rows are cleared first, so a week not asked for stays at 0. Days 0 and 2 worked in the
// morning give 1 + 4 = 5 in the first column.
void TEvaluationRessource::JoursTravailles(const S& semaines, TJoursTravailles& sortie) const
{
    for (auto& ligne : sortie)
        ligne = {0, 0, 0};
    for (int32_t s = 1; s <= 52; ++s) {
        if (!semaines.Contient(s))
            continue;
        for (uint32_t d = 0; d < 7; ++d) {
            const TJour& j = FJours[Indice(s, d)];
            const uint8_t bit = uint8_t(1u << d);
            if (j.Matin)
                sortie[size_t(s - 1)][0] |= bit;
            if (j.DansPlage)
                sortie[size_t(s - 1)][1] |= bit;
            if (j.ApresMidi)
                sortie[size_t(s - 1)][2] |= bit;
        }
    }
}
