/*
 * Converts between the time grids of a source and a target base by going through real durations
 * and dates, since two grids share neither step nor open days. Step counts and grid places are
 * turned into a duration with the source's step, then measured with the target's. Session places
 * follow another path: Preparer gathers both sides in a Session, Avancer finds the date of a
 * place, and the days open in one base but not in the other correct the rank. The two session
 * conversions change the current base on the way and give the caller's back on leaving.
 */
#include "model/records/WinMultiBases.h"

#include <algorithm>
#include <cmath>

#include "framework/time/OutilDuree.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"

namespace {

TypeDuree Pas(int32_t base) { return TypeDuree{InfosBase(base).DureePlace}; }

bool JourOuvert(int32_t base, double date)
{
    return InfosBase(base).JoursOuvres[size_t(JourSemaineDeDate(base, date))];
}

// The dates are whole days here.
double Jour(double date) { return std::floor(date); }

double Avancer(int32_t base, uint32_t nombre, double date)
{
    // The guard makes base the current one while its open days are walked.
    BaseCouranteGuard guard(base);
    // The count is capped before the cast, as a larger one would turn negative and walk backwards.
    return AvancerJoursOuvres(int32_t(std::min<uint32_t>(nombre, 0x7FFFFFFF)), JoursOuvresDeBase(base), Jour(date));
}

// S and C are the source and target bases, P and F their session places per day, X the reference
// day, Ls and Lc the length of one place in each: the base's hour divided by its places per
// sequence.
struct Session {
    int32_t S, C;
    uint32_t P, F;
    double X;
    TypeDuree Ls, Lc;
};

Session Preparer(int32_t s, int32_t c, uint32_t ps, uint32_t ss, uint32_t pc, uint32_t sc, double x)
{
    return Session{s, c, ps, pc, Jour(x), DureeDiviseeParReel(TypeDuree{InfosBase(s).DureeHeure}, ss),
                   DureeDiviseeParReel(TypeDuree{InfosBase(c).DureeHeure}, sc)};
}

// Open days of the target from u to t when counted over the source's days and corrected day by day.
int32_t RangDansCible(const Session& s, double date)
{
    const TypeInfosBase& c = InfosBase(s.C);
    // A date outside the target's year is brought to its nearest end, then moved forward to an
    // open day, trying a week at most.
    double t = std::clamp(Jour(date), Jour(c.DateDebutAnnee), Jour(c.DateFinAnnee));
    for (int i = 0; i < 7 && !JourOuvert(s.C, t); ++i)
        t += 1;
    const double u = std::max(s.X, Jour(c.DateDebutAnnee));
    int32_t n;
    {
        BaseCouranteGuard guard(s.S);
        n = NombreDeJoursOuvresEntre(JoursOuvresDeBase(s.S), u, t);
    }
    // The count so far follows the source's week. With a source open Monday to Friday and a target
    // open Monday to Thursday and Saturday, Monday to Saturday gives 5, less Friday, plus
    // Saturday: 5 again, but for the target's days.
    double w = u;
    do {
        const bool ouvertS = JourOuvert(s.S, w), ouvertC = JourOuvert(s.C, w);
        if (ouvertS && !ouvertC)
            --n;
        else if (ouvertC && !ouvertS)
            ++n;
        w += 1;
    } while (w <= t);
    return n;
}

} // namespace

bool ArrondirMinutesAuPas(uint32_t& minutes, int32_t base, bool auMoinsUnPas)
{
    const int32_t s = DureeEnNombreDUnites(Pas(base), 1440);
    // An exact multiple leaves here, 0 included, so auMoinsUnPas never raises 0. With a step of
    // 30, 50 becomes 30, and 20 becomes 0, or 30 when auMoinsUnPas is set.
    if (s <= 0 || minutes % uint32_t(s) == 0)
        return false;
    minutes = uint32_t(s) * (minutes / uint32_t(s));
    if (auMoinsUnPas && minutes == 0)
        minutes = uint32_t(s);
    return true;
}

bool ArrondirDureeAuPas(TypeDuree& duree, int32_t base, bool auMoinsUnPas)
{
    // A negative duration counts as 0 minutes. The answer tells only of the rounding to the step,
    // not of what the change to whole minutes altered.
    uint32_t minutes = uint32_t(std::max(0, DureeEnNombreDUnites(duree, 1440)));
    const bool change = ArrondirMinutesAuPas(minutes, base, auMoinsUnPas);
    duree = DureeDepuisNombreDUnites(int32_t(minutes), 1440);
    return change;
}

uint32_t ConvertirPlace(uint32_t place, int32_t baseSource, int32_t baseCible, int32_t decalageHeures)
{
    const TypeInfosBase& s = InfosBase(baseSource);
    const TypeInfosBase& c = InfosBase(baseCible);
    const uint32_t horsSemaine = uint32_t(c.NombrePlacesParSemaine);
    if (s.NombrePlacesParJour <= 0)
        return horsSemaine;
    const uint32_t r = place / uint32_t(s.NombrePlacesParJour), p = place % uint32_t(s.NombrePlacesParJour);
    const int32_t d = JourOuvreDeRang(baseSource, int32_t(std::min<uint32_t>(r, 7)));
    const TypeDuree o = ReelMultiplieParDuree(p, TypeDuree{s.DureePlace});
    // Days are numbered from each base's own first day. If the source starts on day 0 and the
    // target on day 6, source day 0 is target day (0 + 0 + 7 - 6) % 7 = 1.
    const int32_t dc = ((d + s.PremierJour + 7 - c.PremierJour) % 7 + 7) % 7;
    // Signed, so that a negative shift leading before the start of the day is seen below. The
    // shift never carries a place over to the neighbouring day.
    const int64_t q = int64_t(TOutilDuree::NombreDePasDeDureeDe(o, TypeDuree{c.DureePlace}))
                    + int64_t(decalageHeures) * c.NombrePlacesParHeure;
    if (c.JoursOuvres[size_t(dc)] && q >= 0 && q < c.NombrePlacesParJour)
        return uint32_t(int64_t(RangJourOuvre(baseCible, dc)) * c.NombrePlacesParJour + q);
    return horsSemaine;
}

uint32_t ConvertirNombreDePas(uint32_t nombre, int32_t baseSource, int32_t baseCible)
{
    const TypeDuree d = TOutilDuree::DureeDeNombreDePasDe(Pas(baseSource), nombre);
    return uint32_t(TOutilDuree::NombreDePasDeDureeDe(d, Pas(baseCible)));
}

void ConvertirMaxHeures(uint32_t& jour, uint32_t& matin, uint32_t& apresMidi, int32_t baseCible,
                        int32_t baseSource)
{
    const TypeInfosBase& c = InfosBase(baseCible);
    const uint32_t pasJour = uint32_t(std::max(c.NombrePlacesParJour, 0));
    // Summed on 64 bits so that the addition cannot wrap: a break from step 8 to step 10 gives 9.
    const uint32_t midi =
        uint32_t((uint64_t(c.MiJournee.DebutMiJournee) + c.MiJournee.DebutApresMidi) / 2);
    // 0 means no maximum: a maximum shorter than one step of the target keeps one step rather than
    // turning into none.
    auto pas = [&](uint32_t n) { return std::max(ConvertirNombreDePas(n, baseSource, baseCible), 1u); };
    // The day goes first because convertir reads jour by reference and needs it already in target
    // steps. With a day maximum of 8 and midday at 9, a morning converted to 12 is cut to 9, then
    // to 8.
    if (jour != 0)
        jour = std::min(pas(jour), pasJour);
    auto convertir = [&](uint32_t& n, uint32_t plafond) {
        if (n == 0)
            return;
        n = std::min(pas(n), plafond);
        if (jour != 0)
            n = std::min(n, jour);
    };
    convertir(matin, midi);
    // The test keeps the unsigned subtraction from wrapping when midday lies beyond the day.
    convertir(apresMidi, pasJour > midi ? pasJour - midi : 0);
}

void ConvertirJoursEcourtes(uint32_t& nombreMatins, uint32_t& heureMatins, uint32_t& nombreApresMidis,
                            uint32_t& heureApresMidis, int32_t baseCible, int32_t baseSource)
{
    const TypeInfosBase& c = InfosBase(baseCible);
    const uint32_t jours = uint32_t(std::max(c.NombreJours, 0));
    // Bounded at 0 before the cast, or a base without steps would give a huge limit.
    const uint32_t dernierPas = uint32_t(std::max(c.NombrePlacesParJour - 1, 0));
    for (uint32_t* n : {&nombreMatins, &nombreApresMidis})
        *n = std::min(*n, jours);
    for (uint32_t* h : {&heureMatins, &heureApresMidis})
        if (*h != 0)
            *h = std::min(ConvertirNombreDePas(*h, baseSource, baseCible), dernierPas);
}

uint32_t ConvertirPlaceSession(int32_t baseSource, int32_t baseCible, uint32_t placesParJourSource,
                               uint32_t placesParSequenceSource, uint32_t placesParJourCible,
                               uint32_t placesParSequenceCible, double dateReference, uint32_t place)
{
    if (placesParJourSource == 0)
        return AucunePlaceSession;
    BaseCouranteSauvee sauvee;
    const Session s = Preparer(baseSource, baseCible, placesParJourSource, placesParSequenceSource,
                               placesParJourCible, placesParSequenceCible, dateReference);
    const TypeInfosBase& c = InfosBase(baseCible);
    // The quotient is the number of open source days to advance from the reference; the remainder
    // does not affect the date.
    const double date = Avancer(s.S, place / s.P, s.X);
    if (!JourOuvert(s.C, date) || date < Jour(c.DateDebutAnnee) || date > Jour(c.DateFinAnnee))
        return AucunePlaceSession;
    int64_t r = place;
    if (s.X < Jour(c.DateDebutAnnee))
        r -= int64_t(Jour(c.DateDebutAnnee) - s.X) * s.P;
    if (r < 0)
        return AucunePlaceSession;
    // The whole rank is converted, not just the place within its day, which relies on both session
    // days lasting equally long. With 4 one-hour places against 8 half-hour ones, place 9 becomes
    // 18, the third place of the third day in both.
    r = TOutilDuree::ConvertirPasArrondis(int32_t(std::min<int64_t>(r, 0x7FFFFFFF)), s.Ls, s.Lc,
                                          TOutilDuree::ArrondiSuperieur);
    double w = std::max(s.X, Jour(c.DateDebutAnnee));
    do {
        const bool ouvertS = JourOuvert(s.S, w), ouvertC = JourOuvert(s.C, w);
        if (ouvertS && !ouvertC)
            r -= s.F;
        else if (ouvertC && !ouvertS)
            r += s.F;
        w += 1;
    } while (w < date);
    // A rank reaching the marker's value could not be told from it, so it counts as no place.
    return r < 0 || r >= AucunePlaceSession ? AucunePlaceSession : uint32_t(r);
}

// Rounds the start up and the end down, so that the result holds only target places lying wholly
// inside the source range. With half-hour places turned into one-hour ones, 1 to 4 covers 0.5 h to
// 2.5 h and becomes 1 to 1. When the answer is false, debut and fin may be partly converted and
// must not be used.
bool ConvertirPlagePlacesSession(int32_t baseSource, int32_t baseCible, uint32_t placesParJourSource,
                                 uint32_t placesParSequenceSource, uint32_t placesParJourCible,
                                 uint32_t placesParSequenceCible, double dateReference, uint32_t& debut,
                                 uint32_t& fin)
{
    if (placesParJourSource == 0) {
        debut = AucunePlaceSession;
        return false;
    }
    BaseCouranteSauvee sauvee;
    const Session s = Preparer(baseSource, baseCible, placesParJourSource, placesParSequenceSource,
                               placesParJourCible, placesParSequenceCible, dateReference);
    const TypeInfosBase& c = InfosBase(baseCible);

    int64_t p = debut % s.P;
    double d = Avancer(s.S, debut / s.P, s.X);
    // RangDansCible moves such a start to the next open day, so it begins at that day's first
    // place.
    if (!JourOuvert(s.C, d) || d < Jour(c.DateDebutAnnee))
        p = 0;
    int32_t n = RangDansCible(s, d);
    if (n <= 0)
        debut = AucunePlaceSession;
    else
        debut = uint32_t(TOutilDuree::ConvertirPasArrondis(int32_t(p), s.Ls, s.Lc, TOutilDuree::ArrondiSuperieur)
                         + int64_t(n - 1) * s.F);

    p = fin % s.P;
    d = Avancer(s.S, fin / s.P, s.X);
    // For an end on a closed day, n is the rank of the next open day, and -1 brings the end back
    // to the last place before it. With n = 3 and 8 places a day: 0 - 1 + 2 * 8 = 15, the last
    // place of the second day.
    if (!JourOuvert(s.C, d))
        p = -1;
    n = RangDansCible(s, d);
    // Rank 1 with p = -1 would end before the first place, so the range is empty.
    if (n > 1 || (n == 1 && p >= 0))
        fin = uint32_t(TOutilDuree::ConvertirPasArrondis(int32_t(p + 1), s.Ls, s.Lc, TOutilDuree::ArrondiInferieur) - 1
                       + int64_t(n - 1) * s.F);
    else
        debut = AucunePlaceSession;
    return debut != AucunePlaceSession && fin != AucunePlaceSession && fin >= debut;
}
