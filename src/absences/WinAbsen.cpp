/*
 * Converts between the places of the worked week, the places of the whole calendar and dates, and
 * answers whether a place falls on a worked day or a holiday. A worked-week place skips closed
 * weekdays, while a calendar place counts seven days a week from the calendar's first date. On
 * this arithmetic rest the absence ranges, the half-day counts and the planned hours per day. The
 * display weeks, statistics periods, current reason and hooks are static state shared through
 * references. InscrireCalendrierAbsences connects it to the holidays, the placement, the loading
 * of the base and the change of year.
 */
#include "absences/WinAbsen.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/FluxInfosBase.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace calendrier_absences {
namespace {

// The parameters of the current base the arithmetic reads.
struct Grille {
    // Zero means there is no usable grid; the functions that divide by it test for that first.
    uint32_t d = 0; // places per day
    double origine = 0;
    // Points into the current base's parameters, so a Grille is taken afresh in each call and not
    // stored.
    const std::array<bool, 7>* ouvres = nullptr;
};

Grille GrilleCourante()
{
    const TypeInfosBase& infos = InfosBase();
    return {uint32_t(std::max(infos.NombrePlacesParJour, 0)), std::trunc(PremiereDate()), &infos.JoursOuvres};
}

// Day 0 is the calendar's first date; the double modulo also handles earlier days, -1 giving
// weekday 6.
bool JourOuvreDeLaSemaine(const Grille& g, int64_t jour) { return (*g.ouvres)[size_t(((jour % 7) + 7) % 7)]; }

// Per day of the calendar: worked (bit 0) and public holiday (bit 1), rebuilt when the base, its holidays, its
// first day or its week change.
constexpr uint8_t JourOuvre = 1, JourFerie = 2;
// The fields before `valide` are the key the table was built for. `ouvres` is a copy here, unlike
// in Grille, so that a later change to the base's week can be noticed.
struct TableDesJours {
    const void* base = nullptr;
    uint64_t generationFeries = 0;
    double origine = 0;
    std::array<bool, 7> ouvres{};
    bool valide = false;
    std::array<uint8_t, NombreJoursCalendrierAbsences> jours{};
};

TableDesJours& Jours()
{
    static TableDesJours table;
    return table;
}

const TableDesJours& JoursAJour(const Grille& g)
{
    TableDesJours& t = Jours();
    const void* base = BaseCourante();
    const uint64_t generation = GenerationJoursFeries();
    // The whole key is compared at each call, so nobody has to announce a change of holidays or of
    // week; the table is rebuilt on the next question.
    if (t.valide && t.base == base && t.generationFeries == generation && t.origine == g.origine &&
        t.ouvres == *g.ouvres)
        return t;
    t.base = base;
    t.generationFeries = generation;
    t.origine = g.origine;
    t.ouvres = *g.ouvres;
    for (int32_t j = 0; j < NombreJoursCalendrierAbsences; ++j)
        t.jours[size_t(j)] = uint8_t((JourOuvreDeLaSemaine(g, j) ? JourOuvre : 0) |
                                     (EstJourFerie(g.origine + j) ? JourFerie : 0));
    t.valide = true;
    return t;
}

// Days outside the table, before the first date or past the calendar's end, are worked out
// directly and give the same bits.
uint8_t EtatDuJour(const Grille& g, int64_t jour)
{
    if (jour >= 0 && jour < NombreJoursCalendrierAbsences)
        return JoursAJour(g).jours[size_t(jour)];
    return uint8_t((JourOuvreDeLaSemaine(g, jour) ? JourOuvre : 0) | (EstJourFerie(g.origine + double(jour)) ? JourFerie : 0));
}

// Equality and not a bit test: a worked day that is a holiday has the value 3 and must be refused.
bool JourOuvreNonFerie(const Grille& g, int64_t jour) { return EtatDuJour(g, jour) == JourOuvre; }

// Adds the closed weekdays that precede the place's day. With 10 places per day and weekday 2
// closed, place 25 has day rank 2, which is weekday 3, so it becomes 35. A rank past the last
// worked day adds all closed days and falls into the following week.
uint32_t PlaceReelle(const Grille& g, uint32_t placeSemaine)
{
    if (g.d == 0)
        return placeSemaine;
    const uint32_t rang = placeSemaine / g.d;
    uint32_t ouvres = 0, fermes = 0;
    for (size_t j = 0; j < 7; ++j) {
        if ((*g.ouvres)[j]) {
            if (ouvres == rang)
                break;
            ++ouvres;
        } else {
            ++fermes;
        }
    }
    return placeSemaine + g.d * fermes;
}

// The inverse of PlaceReelle: with weekday 2 closed and 10 places per day, 35 is on weekday 3 and
// goes back to 25. On a closed weekday there is no such place: `ok` is false and the result is the
// week's number of places.
uint32_t PlaceOuvree(const Grille& g, uint32_t placeReelle, bool& ok)
{
    const uint32_t jour = g.d == 0 ? 7 : placeReelle / g.d;
    ok = jour < 7 && (*g.ouvres)[jour];
    if (!ok)
        return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    uint32_t fermes = 0;
    for (uint32_t j = 0; j < jour; ++j)
        fermes += (*g.ouvres)[j] ? 0 : 1;
    return placeReelle - g.d * fermes;
}

TypeDomaineHebdomadaire& Semaines(int i)
{
    static std::array<TypeDomaineHebdomadaire, 3> semaines{};
    return semaines[size_t(i)];
}

struct Periodes {
    double debut = 0, fin = 0, debut2 = 0, fin2 = 0;
};
Periodes& LesPeriodes()
{
    static Periodes p;
    return p;
}

// Each bound is judged alone, and one outside the limits goes to its own end, not to the nearest
// one. With limits 100 and 200, a start of 250 becomes 100 and an end of 50 becomes 200.
void Restreindre(double& debut, double& fin, double limiteDebut, double limiteFin)
{
    if (debut < limiteDebut || debut > limiteFin)
        debut = limiteDebut;
    if (fin < limiteDebut || fin > limiteFin)
        fin = limiteFin;
}

// The holidays of the placement: the worked places of the days of the dates, to the place.
bool SemainesPlacesDeDates(double debut, double fin, int32_t& semaine1, uint32_t& place1, int32_t& semaine2,
                           uint32_t& place2)
{
    const Grille g = GrilleCourante();
    if (g.d == 0)
        return false;
    const int64_t derniere = int64_t(NombreJoursCalendrierAbsences) * g.d - 1;
    const int64_t a = std::max<int64_t>(PlaceCalendaireDeDate(debut), 0);
    // The end date is included whole, up to its last place. The bounds are held within the
    // calendar while still signed; a range wholly outside gives a > b and is refused.
    const int64_t b = std::min<int64_t>(PlaceCalendaireDeDate(fin) + g.d - 1, derniere);
    if (a > b)
        return false;
    return BornesOuvreesDePlaces(uint32_t(a), uint32_t(b), place1, place2, semaine1, semaine2);
}

} // namespace
} // namespace calendrier_absences

using namespace calendrier_absences;

CrochetsCalendrierAbsences& CrochetsDuCalendrierAbsences()
{
    static CrochetsCalendrierAbsences crochets;
    return crochets;
}

// The source of today's date can be replaced through this reference; if it is left empty, the
// callers here fall back to Now().
std::function<double()>& HorlogeCalendrierAbsences()
{
    static std::function<double()> horloge = [] { return Now(); };
    return horloge;
}

void InscrireCalendrierAbsences()
{
    VOK_UNITE_INSCRITE();
    // The hook may receive a negative place, which is brought to 0 before the conversion: as
    // unsigned, -1 would become a huge place.
    CrochetsDesJoursFeries().PlaceCalendaire = [](int32_t place, int32_t semaine) -> int64_t {
        return PlaceCalendaire(uint32_t(std::max(place, 0)), semaine);
    };
    CrochetsDuPlacement().SemainesPlacesDeDates = SemainesPlacesDeDates;
    // Read with the year's dates: the day table follows them, the display weeks start on today's week.
    CrochetsFluxInfosBase().PreparerCalendrierAbsences = [] { Jours().valide = false; };
    CrochetsFluxInfosBase().PreparerSemainesRemplacements = [] { InitialiserSemainesAffichageAbsences(); };
    InscrireDecalageSemaines(EtapeChangementDates::SemainesAbsences, [](ContexteChangementDates& c) {
        DecalerDomainesAffichageAbsences(c.SemainePremiere, c.SemaineDerniere, c.SemaineAncienneDerniere);
    });
}

// ---- Place arithmetic -------------------------------------------------------------------------------

uint32_t NombrePlacesSemaineCalendaire() { return 7 * GrilleCourante().d; }

uint32_t PlaceReelleDansSemaine(uint32_t placeSemaine) { return PlaceReelle(GrilleCourante(), placeSemaine); }

uint32_t PlaceOuvreeDansSemaine(uint32_t placeReelle, bool& ok)
{
    return PlaceOuvree(GrilleCourante(), placeReelle, ok);
}

// `semaine` counts from 1. With 10 places per day and weekday 2 closed, place 25 of week 2 is 35 +
// 70 = 105.
uint32_t PlaceCalendaire(uint32_t placeSemaine, int32_t semaine)
{
    const Grille g = GrilleCourante();
    return PlaceReelle(g, placeSemaine) + 7 * g.d * uint32_t(semaine - 1);
}

// Undoes PlaceCalendaire: 105 / 70 gives week 2 and the remainder 35 gives place 25. The week is
// set even when `ok` is false, so a caller may use it for a place on a closed weekday.
uint32_t PlaceEtSemaineDePlaceCalendaire(uint32_t placeCalendaire, int32_t& semaine, bool& ok)
{
    const Grille g = GrilleCourante();
    const uint32_t parSemaine = 7 * g.d;
    if (parSemaine == 0) {
        semaine = 1;
        ok = false;
        return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    }
    semaine = int32_t(placeCalendaire / parSemaine) + 1;
    return PlaceOuvree(g, placeCalendaire % parSemaine, ok);
}

// Tightens a calendar range to its first and last places on worked weekdays; public holidays are
// not looked at. When it returns false the outputs are left untouched.
bool BornesOuvreesDePlaces(uint32_t debut, uint32_t fin, uint32_t& placeDebut, uint32_t& placeFin,
                           int32_t& semaineDebut, int32_t& semaineFin)
{
    const Grille g = GrilleCourante();
    if (g.d == 0 || debut > fin)
        return false;
    // Day by day: a place is on a worked day when its day is.
    int64_t a = debut;
    // Jumps to the start of the next day. With 10 places per day and weekdays 5 and 6 closed, a
    // range from 52 to 75 starts at 60, then at 70, which is place 0 of week 2.
    while (a <= int64_t(fin) && !JourOuvreDeLaSemaine(g, a / g.d))
        a = (a / g.d + 1) * g.d;
    if (a > int64_t(fin))
        return false;
    int64_t b = fin;
    // Moves back to the end of the previous day. It cannot pass `a`, which is already on a worked
    // day, so a valid end is found.
    while (b > a && !JourOuvreDeLaSemaine(g, b / g.d))
        b = (b / g.d) * g.d - 1;
    bool ok = false;
    placeDebut = PlaceEtSemaineDePlaceCalendaire(uint32_t(a), semaineDebut, ok);
    placeFin = PlaceEtSemaineDePlaceCalendaire(uint32_t(b), semaineFin, ok);
    return true;
}

double DateDePlaceCalendaire(uint32_t place)
{
    const Grille g = GrilleCourante();
    return g.d == 0 ? g.origine : g.origine + double(place / g.d);
}

// Gives the first place of the date's day: the third day after the origin, with 10 places per day,
// gives 30. Dates before the calendar give negative places, so callers check or clamp before
// converting to unsigned.
int64_t PlaceCalendaireDeDate(double date)
{
    const Grille g = GrilleCourante();
    return (int64_t(std::trunc(date)) - int64_t(g.origine)) * int64_t(g.d);
}

double DateDePlace(uint32_t placeSemaine, int32_t semaine)
{
    return DateDePlaceCalendaire(PlaceCalendaire(placeSemaine, semaine));
}

void DecoderDatePlace(uint32_t placeSemaine, int32_t semaine, int32_t& annee, int32_t& mois, int32_t& jour)
{
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(DateDePlace(placeSemaine, semaine), a, m, j);
    annee = a;
    mois = m;
    jour = j;
}

// Weekdays are counted from that of the calendar's first date, as in JoursOuvres.
int32_t JourDeDate(double date)
{
    const int64_t ecart = int64_t(std::floor(date)) - int64_t(std::floor(GrilleCourante().origine));
    return int32_t(((ecart % 7) + 7) % 7);
}

int32_t JourDePlaceCalendaire(uint32_t place) { return JourDeDate(DateDePlaceCalendaire(place)); }

bool PlaceCalendaireOuvree(uint32_t place)
{
    const Grille g = GrilleCourante();
    return g.d != 0 && JourOuvreNonFerie(g, place / g.d);
}

// Gives the last place of the nearest worked day that is no holiday, starting with the place's own
// day: with 10 places per day, place 23 on a worked day gives 29, which is after it. To keep such
// a place, call PlaceOuvreeOuPrecedente. -1 means none was found.
int64_t PlaceOuvreePrecedente(uint32_t place)
{
    const Grille g = GrilleCourante();
    if (g.d == 0)
        return -1;
    for (int64_t jour = std::min<int64_t>(place / g.d, NombreJoursCalendrierAbsences - 1); jour >= 0; --jour)
        if (JourOuvreNonFerie(g, jour))
            return (jour + 1) * g.d - 1;
    return -1;
}

// The mirror search: it also starts with the place's own day and returns that day's first place,
// so 23 on a worked day gives 20.
int64_t PlaceOuvreeSuivante(uint32_t place)
{
    const Grille g = GrilleCourante();
    if (g.d == 0)
        return -1;
    // Bounded by the calendar: a week without worked day, or holidays to the end, find nothing.
    for (int64_t jour = place / g.d; jour < NombreJoursCalendrierAbsences; ++jour)
        if (JourOuvreNonFerie(g, jour))
            return jour * g.d;
    return -1;
}

// Testing the place first is what leaves a worked place unchanged; the search alone would move it
// to the end of its day.
int64_t PlaceOuvreeOuPrecedente(uint32_t place)
{
    return PlaceCalendaireOuvree(place) ? int64_t(place) : PlaceOuvreePrecedente(place);
}

int64_t PlaceOuvreeOuSuivante(uint32_t place)
{
    return PlaceCalendaireOuvree(place) ? int64_t(place) : PlaceOuvreeSuivante(place);
}

bool PlaceEstFeriee(uint32_t placeSemaine, int32_t semaine)
{
    const Grille g = GrilleCourante();
    return g.d != 0 && (EtatDuJour(g, PlaceCalendaire(placeSemaine, semaine) / g.d) & JourFerie) != 0;
}

// Takes a calendar place, where PlaceEstFeriee takes a worked-week place and its week. Only the
// holiday bit counts: a closed weekday that is no holiday answers true.
bool PlaceNonFeriee(uint32_t placeCalendaire)
{
    const Grille g = GrilleCourante();
    return g.d == 0 || (EtatDuJour(g, placeCalendaire / g.d) & JourFerie) == 0;
}

// The set stays empty when the place falls on a closed weekday.
TypeDomaineHebdomadaire DomaineDePlaceCalendaire(uint32_t place)
{
    TypeDomaineHebdomadaire semaines;
    int32_t semaine = 0;
    bool ok = false;
    PlaceEtSemaineDePlaceCalendaire(place, semaine, ok);
    if (ok)
        semaines.Inclure(semaine);
    return semaines;
}

std::string TexteDatePlace(uint32_t placeSemaine, int32_t semaine, uint32_t options)
{
    const TFormatSettings& format = FormatSettings();
    const double date = DateDePlace(placeSemaine, semaine);
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(date, a, m, j);
    char jourMois[8];
    std::snprintf(jourMois, sizeof jourMois, "%02u%c%02u", unsigned(j), format.DateSeparator, unsigned(m));
    std::string texte;
    if (options & (TexteDateAvecJour | TexteDateAvecJourCourt)) {
        // DayOfWeek counts from 1 and the name lists from 0. When both day options are given, the
        // short name wins.
        const size_t jour = size_t(DayOfWeek(date) - 1) % 7;
        texte = (options & TexteDateAvecJourCourt ? format.ShortDayNames : format.LongDayNames)[jour] + " ";
    }
    texte += jourMois;
    const uint32_t d = GrilleCourante().d;
    if ((options & TexteDateAvecHoraire) && d != 0) {
        // The week's place is first brought to real days; its remainder by the places per day is
        // then the slot within the day.
        const std::string horaire = TexteHoraire(GenreHoraireDebut, int(PlaceReelleDansSemaine(placeSemaine) % d));
        if (!horaire.empty())
            texte += " " + TraduireCle("FicRubriA") + " " + horaire;
    }
    return texte;
}

// ---- An absence's range of calendar places ------------------------------------------------------------

bool AbsenceDansSemaine(uint32_t debut, uint32_t fin, int32_t semaine)
{
    // The products are made in 64 bits so that a large week number cannot overflow. The test is an
    // overlap of ranges: with 70 places per week, week 2 is 70 to 139, and an absence from 60 to
    // 70 touches it.
    const uint64_t parSemaine = 7ull * GrilleCourante().d;
    if (parSemaine == 0 || semaine < 1)
        return false;
    return debut < parSemaine * uint64_t(semaine) && fin >= parSemaine * uint64_t(semaine - 1);
}

// An absence that began in another week, or on a closed weekday, is shown from place 0. Whether
// the absence touches the week at all is not checked here; AbsenceDansSemaine answers that.
uint32_t PlaceDebutAbsenceDansSemaine(uint32_t debut, int32_t semaine)
{
    int32_t s = 0;
    bool ok = false;
    const uint32_t place = PlaceEtSemaineDePlaceCalendaire(debut, s, ok);
    return ok && s == semaine ? place : 0;
}

// When the end is not on a worked place of this week, the result is the last place of the
// seven-day week.
uint32_t PlaceFinAbsenceDansSemaine(uint32_t fin, int32_t semaine)
{
    int32_t s = 0;
    bool ok = false;
    const uint32_t place = PlaceEtSemaineDePlaceCalendaire(fin, s, ok);
    return ok && s == semaine ? place : NombrePlacesSemaineCalendaire() - 1;
}

TypeDomaineHebdomadaire DomaineDePlaces(uint32_t debut, uint32_t fin)
{
    return TMethodesDomaine::DomaineEntreDeuxDates(DateDePlaceCalendaire(debut), DateDePlaceCalendaire(fin),
                                                   GrilleCourante().origine);
}

// `a` and `c` are the first and last weeks kept. With 10 places per day, weeks 3 to 4 run from 140
// to 279; if weekdays 5 and 6 are closed and there is no holiday, the end moves back to 259.
void PlacesDeLaNouvelleAnnee(int32_t a, int32_t c, uint32_t& premiere, uint32_t& derniere)
{
    const Grille g = GrilleCourante();
    const int64_t parSemaine = 7 * int64_t(g.d);
    premiere = uint32_t(std::max<int64_t>(parSemaine * (a - 1), 0));
    int64_t fin = parSemaine * c - 1;
    // Back a day at a time while the day is not worked or a holiday, as long as the place stays positive.
    while (g.d != 0 && fin - int64_t(g.d) > 0 && !JourOuvreNonFerie(g, fin / g.d))
        fin -= g.d;
    derniere = uint32_t(std::max<int64_t>(fin, 0));
}

// Cuts the range to the new year and renumbers it from 0: for a year from 140 to 259, an absence
// from 130 to 150 becomes 0 to 10. An absence wholly outside returns false with its bounds
// unchanged.
bool RamenerAbsenceDansAnnee(uint32_t premiere, uint32_t derniere, uint32_t& debut, uint32_t& fin)
{
    if (fin < premiere || debut > derniere)
        return false;
    debut = debut < premiere ? 0 : debut - premiere;
    fin = (fin > derniere ? derniere : fin) - premiere;
    return true;
}

// ---- Teachers ---------------------------------------------------------------------------------------

void ActualiserApresModificationAbsences()
{
    // The teachers are marked first, so that lists refreshed by the hook already see them as out
    // of date. The hook may be unset.
    MarquerRessourcesDeGenreAMettreAJour(GenreRessource::Professeur);
    if (const auto& rafraichir = CrochetsDuCalendrierAbsences().RafraichirListesApresAbsences)
        rafraichir();
}

// `absences` is a walker that calls back with each range of calendar places. Halves are marked per
// day and counted at the end, so ranges that overlap in the same half count once.
uint32_t DemiJourneesDAbsences(const std::function<void(const std::function<void(uint32_t, uint32_t)>&)>& absences)
{
    const Grille g = GrilleCourante();
    if (g.d == 0 || !absences)
        return 0;
    const TypeMiJournee& mi = InfosBase().MiJournee;
    const uint32_t finMatin = mi.DebutMiJournee, debutApresMidi = mi.DebutApresMidi;
    std::vector<bool> matins(NombreJoursCalendrierAbsences), apresMidis(NombreJoursCalendrierAbsences);
    const uint64_t derniere = uint64_t(NombreJoursCalendrierAbsences) * g.d - 1;
    absences([&](uint32_t debut, uint32_t fin) {
        // The counter has 64 bits so that it can pass an end at the largest 32-bit value; the
        // calendar's last place also bounds it, which keeps the day within the vectors.
        for (uint64_t p = debut; p <= std::min<uint64_t>(fin, derniere); ++p) {
            const uint64_t jour = p / g.d;
            if (!JourOuvreNonFerie(g, int64_t(jour))) {
                // Goes to the day's last place, and the loop's increment then enters the next day.
                p = (jour + 1) * g.d - 1; // the rest of the day
                continue;
            }
            const uint32_t m = uint32_t(p % g.d);
            // A place of the midday break counts as afternoon only if that morning is not already
            // marked. With a break at slot 4 alone, an absence on slots 3 and 4 makes one
            // half-day, the morning, while one on slot 4 alone makes an afternoon. This relies on
            // walking the places upwards.
            if (m < finMatin)
                matins[jour] = true;
            else if (m >= debutApresMidi || !matins[jour])
                apresMidis[jour] = true;
        }
    });
    return uint32_t(std::count(matins.begin(), matins.end(), true) +
                    std::count(apresMidis.begin(), apresMidis.end(), true));
}

void CalculerDemiJourneesAbsenceProfesseurCourant()
{
    auto* h = cadre::Article<TProfesseur>(TableProfesseur);
    if (!h || XiNumeroCourant(h) == 0)
        return;
    // The number is kept because the record is read again by it before the figure is written, so
    // the result goes to this teacher whatever record the walk leaves current.
    const uint32_t professeur = XiNumeroCourant(h);
    const auto& parcourir = CrochetsDuCalendrierAbsences().ParcourirAbsencesProfesseur;
    const uint32_t demiJournees = DemiJourneesDAbsences([&](const std::function<void(uint32_t, uint32_t)>& absence) {
        if (parcourir)
            parcourir(professeur, absence);
    });
    // A figure computed from the absences, never stored: no change of the base.
    if (XiLireArticle(h, professeur)) {
        h->DemiJourneesAbsence = demiJournees;
        XiModifier(h);
    }
}

// ---- Display week sets ------------------------------------------------------------------------------

TypeDomaineHebdomadaire& SemainesGrilleAbsences() { return Semaines(0); }
TypeDomaineHebdomadaire& SemainesPlanningAbsences() { return Semaines(1); }
TypeDomaineHebdomadaire& SemainesGrilleAbsenceClasse() { return Semaines(2); }

// Sets the three displays to a single week: today's, or week 1 before the calendar starts, or the
// week of its last day once it has ended.
void InitialiserSemainesAffichageAbsences()
{
    const double origine = GrilleCourante().origine;
    const auto& horloge = HorlogeCalendrierAbsences();
    const double aujourdhui = std::trunc(horloge ? horloge() : Now());
    const double dernier = origine + NombreJoursCalendrierAbsences - 1;
    int32_t semaine = 1;
    if (aujourdhui > dernier)
        semaine = TMethodesCalendrier::NumeroDeSemaine(false, dernier, origine);
    else if (aujourdhui >= origine)
        semaine = TMethodesCalendrier::NumeroDeSemaine(false, aujourdhui, origine);
    for (int i = 0; i < 3; ++i) {
        Semaines(i) = TypeDomaineHebdomadaire::Vide();
        Semaines(i).Inclure(semaine);
    }
}

// Renumbers a set of weeks after a change of year that keeps weeks `premiere` to `derniere`. With
// 3 and 40, v is 2 and the set 2, 3, 5 becomes 1, 3. The full set stays as it is, and a set
// covering the whole old year becomes the whole new one, 1 to 38.
TypeDomaineHebdomadaire DecalerDomaineAffichageAbsences(const TypeDomaineHebdomadaire& semaines, int32_t premiere,
                                                        int32_t derniere, int32_t ancienNombre)
{
    const int32_t v = premiere - 1, c = derniere;
    if (semaines == TypeDomaineHebdomadaire::Toutes())
        return semaines;
    if (semaines == TypeDomaineHebdomadaire::DeA(1, ancienNombre))
        return TypeDomaineHebdomadaire::DeA(1, c - v);
    TypeDomaineHebdomadaire resultat;
    int32_t premiereVue = 0, derniereVue = 0;
    for (int32_t w = 1; w <= 55; ++w)
        if (semaines.Contient(w)) {
            premiereVue = premiereVue == 0 ? w : premiereVue;
            derniereVue = w;
        }
    if (derniereVue > v && premiereVue != 0 && premiereVue <= c) {
        for (int32_t w = 1; w <= 55; ++w)
            if (semaines.Contient(w) && w - v > 0 && w - v <= c - v && w - v <= 55)
                resultat.Inclure(w - v);
        return resultat;
    }
    // Reached when the set has no week between those kept, so that the display does not end up
    // empty. Today's week is used if it is among them: week 10 with v = 2 becomes week 8.
    const auto& horloge = HorlogeCalendrierAbsences();
    const double aujourdhui = horloge ? horloge() : Now();
    const int32_t t = int32_t(std::trunc(aujourdhui - GrilleCourante().origine)) / 7 + 1;
    if (v < t && t <= c)
        resultat.Inclure(t - v);
    else if (t < v - 1)
        resultat.Inclure(1);
    else
        resultat.Inclure(c - v);
    return resultat;
}

// Each set is replaced by its shifted value, so this must run once per change of year; a second
// run would shift the weeks again.
void DecalerDomainesAffichageAbsences(int32_t premiere, int32_t derniere, int32_t ancienNombre)
{
    for (int i = 0; i < 3; ++i)
        Semaines(i) = DecalerDomaineAffichageAbsences(Semaines(i), premiere, derniere, ancienNombre);
}

// ---- Statistics period, planned hours, current reason --------------------------------------------------

double& DateDebutPeriode() { return LesPeriodes().debut; }
double& DateFinPeriode() { return LesPeriodes().fin; }
double& DateDebutPeriode2() { return LesPeriodes().debut2; }
double& DateFinPeriode2() { return LesPeriodes().fin2; }

// Changes the stored first period in place; the second period has its own function and is not
// touched.
void RestreindrePeriodeStatistiques(double debut, double fin)
{
    Restreindre(LesPeriodes().debut, LesPeriodes().fin, debut, fin);
}

void RestreindrePeriodeStatistiques2(double debut, double fin)
{
    Restreindre(LesPeriodes().debut2, LesPeriodes().fin2, debut, fin);
}

void CalculerHeuresPrevuesParJour(TypeHeuresPrevuesParJour& tableau)
{
    // Cleared before any return, so without a grid or a course record the caller gets zeros and
    // not the former figures.
    for (auto& semaine : tableau)
        for (auto& jour : semaine)
            jour = {0, 0};
    const Grille g = GrilleCourante();
    auto* c = cadre::Article<TCours>(TableCours);
    if (g.d == 0 || !c)
        return;
    cadre::Parcourir(TableCours, 0, [&] {
        // Counts teaching courses in states 1 to 3; parent courses are left out.
        if (c->Etat < 1 || c->Etat > 3 || c->Parente == ParenteCours::Pere || c->StatutCours != StatutCours::Enseignement)
            return false;
        const TypeDomaineHebdomadaire semaines = c->DomaineCours;
        const int32_t duree = int32_t(c->Duree);
        // The course's place is in the worked week, so dividing by the places per day gives the
        // rank of a worked day, which is then turned into a weekday to index the table.
        const int32_t jour = JourOuvreDeRang(-1, int32_t(PlaceCoursCourant() / g.d));
        if (jour < 0 || jour > 6)
            return false;
        const int32_t professeurs = int32_t(NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, semaines));
        for (int32_t w = 1; w <= 52; ++w) {
            // The day's number in the calendar is built from week and weekday: weekday 2 of week 3
            // is day 16. A holiday removes the course from that week only.
            if (!semaines.Contient(w) || (EtatDuJour(g, jour + 7 * (w - 1)) & JourFerie))
                continue;
            // The unit is one time step of one teacher: a course of 4 steps with 2 teachers adds
            // 8, to both counters alike.
            for (int32_t& compteur : tableau[size_t(w - 1)][size_t(jour)])
                compteur += professeurs * duree;
        }
        return false;
    });
}

// Holds 1 until a caller writes another value through the reference.
uint32_t& MotifCourant()
{
    static uint32_t motif = 1;
    return motif;
}
