/*
 * Builds absence statistics for a period and turns each figure into cell text. Calculer clears the
 * previous result, then walks the absences of kind 0 and the courses they touch, adding each
 * course to three places: its day, the absence's reason and the grand total. Open days without
 * such a course are gathered into a single row placed ahead of the dated ones. The text functions
 * work only from a finished row and the period's planned amount, so Calculer has to run first.
 */
#include "absences/StatistiquesAbsences.h"

#include "absences/InfosAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace statistiques_absences {

// The week (1 to 52, else outside) and the day of the week (0 the calendar's first weekday) of a date.
struct JourCalendrier {
    int32_t Semaine;
    int32_t Jour;
};

JourCalendrier JourDuCalendrier(double date)
{
    // Counting starts at the calendar's first date: day 0 gives week 1, day 0, and day 9 gives
    // week 2, day 2. A date before the start gives week 0, and the double modulo keeps its weekday
    // in 0 to 6, so day -1 gives 6.
    const int64_t j = int64_t(std::floor(date - std::trunc(PremiereDate())));
    const int64_t semaine = j >= 0 ? j / 7 + 1 : 0;
    return {int32_t(std::clamp<int64_t>(semaine, 0, 53)), int32_t(((j % 7) + 7) % 7)};
}

uint32_t PrevuDuJour(const TypeHeuresPrevuesParJour& prevu, double date)
{
    const JourCalendrier j = JourDuCalendrier(date);
    // Weeks 0 and 53 are the out-of-calendar results of JourDuCalendrier; this test must come
    // before the table is indexed.
    if (j.Semaine < 1 || j.Semaine > 52)
        return 0;
    // A negative planned amount counts as 0, since the conversion to unsigned would turn it into a
    // huge one.
    return uint32_t(std::max(prevu[size_t(j.Semaine - 1)][size_t(j.Jour)][0], 0));
}

bool JourOuvreDeLaSemaine(double date)
{
    // Only the weekday counts here; callers that care about public holidays test them separately.
    return InfosBase().JoursOuvres[size_t(JourDuCalendrier(date).Jour)];
}

void Ajouter(TLigneStatistiques& l, uint32_t remplace, uint32_t nonAssure, bool administratif)
{
    l.Remplace += remplace;
    l.NonAssure += nonAssure;
    if (administratif)
        l.Administratif += nonAssure;
}

} // namespace statistiques_absences

using namespace statistiques_absences;

void TStatistiquesAbsences::Calculer(double debut, double fin)
{
    // Emptied before the dates are checked, so a reversed period leaves empty results rather than
    // those of the previous call.
    FJours.clear();
    FMotifs.clear();
    FTotaux = {};
    debut = std::trunc(debut);
    fin = std::trunc(fin);
    if (fin < debut)
        return;
    TypeHeuresPrevuesParJour prevu;
    CalculerHeuresPrevuesParJour(prevu);
    for (double d = debut; d <= fin; ++d)
        if (JourOuvreDeLaSemaine(d))
            FTotaux.Prevu += PrevuDuJour(prevu, d);

    // The reasons' ranks in their label order.
    std::map<uint32_t, uint32_t> rangs;
    {
        uint32_t rang = 0;
        for (uint32_t motif : cadre::NumerosDansIndex(TableMotifAbsence, 3))
            rangs[motif] = rang++;
    }
    std::map<double, TLigneStatistiques> jours;
    std::map<uint32_t, TLigneStatistiques> motifs;
    const int64_t premiere = PlaceCalendaireDeDate(debut);
    // The last place of the final day, so that the whole of that day is included. It is negative
    // when the period ends before the calendar begins, and no absence is then read.
    const int64_t derniere = PlaceCalendaireDeDate(fin) + std::max(InfosBase().NombrePlacesParJour, 1) - 1;
    if (derniere >= 0) {
        const uint32_t p1 = uint32_t(std::max<int64_t>(premiere, 0)), p2 = uint32_t(std::min<int64_t>(derniere, UINT32_MAX - 1));
        TCours* c = TableCoursCourante();
        for (uint32_t absence : cadre::NumerosDansIndex(TableAbsence, IndexAbsenceGenreDebut)) {
            if (GenreAbsence(absence) != 0)
                continue;
            // Stopping here relies on the index giving the absences of kind 0 by ascending start;
            // with another order, later absences would be lost.
            if (PlaceDebutAbsence(absence) > p2)
                break;
            if (PlaceFinAbsence(absence) < p1)
                continue;
            const uint32_t motif = MotifDeAbsence(absence);
            const bool administratif = StatutMotifAbsence(motif) == StatutMotifAdministratif;
            const auto infos = InfosDeLAbsence(absence);
            // ParcourirCoursTouches takes 0 as no bound: the first place of the calendar is place 0 anyway.
            infos->ParcourirCoursTouches(
                [&](const TInfosCoursSurAbsence& e, uint32_t) -> uint32_t {
                    if (c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace ||
                        c->Parente == ParenteCours::Pere)
                        return 0;
                    // The place bounds select the courses, but the day is checked again on the
                    // real date, which also drops public holidays.
                    const double date = std::trunc(DateDePlace(e.PremierePlace, e.Semaine));
                    if (date < debut || date > fin || EstJourFerie(date))
                        return 0;
                    const uint32_t cours = CoursCourant();
                    auto [it, nouveau] = jours.try_emplace(date);
                    // The planned amount is set once, when the day first appears. Three courses
                    // touched on one day add up their own places but leave that day's planned
                    // amount unchanged.
                    if (nouveau) {
                        it->second.Date = date;
                        it->second.Prevu = PrevuDuJour(prevu, date);
                    }
                    // The domain holds just this one week, because the walk reports a course week
                    // by week and a wider domain would count substitutes several times.
                    const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::DeA(e.Semaine, e.Semaine);
                    const uint32_t remplace = TOutilSubstitut::DureeDesSubstituts(
                        cours, semaine, TOutilSubstitut::SansPermanences | TOutilSubstitut::SansReduits);
                    TLigneStatistiques& m = motifs[motif];
                    m.Motif = motif;
                    // A reason missing from the index gets the highest rank and sorts last.
                    // Testing with count first avoids inserting a false rank 0 through the
                    // brackets.
                    m.Rang = rangs.count(motif) ? rangs[motif] : UINT32_MAX;
                    // The same amounts go to the day, the reason and the total, which keeps the
                    // three in agreement. NonAssure takes the full length of the course, replaced
                    // or not.
                    Ajouter(it->second, remplace, e.NombrePlaces, administratif);
                    Ajouter(m, remplace, e.NombrePlaces, administratif);
                    Ajouter(FTotaux, remplace, e.NombrePlaces, administratif);
                    return 0;
                },
                uint8_t(1u << StatutCours::Enseignement), p1, p2);
        }
    }

    TLigneStatistiques sans;
    sans.Genre = GenreLigneStatistiques::SansAbsence;
    for (double d = debut; d <= fin; ++d) {
        if (EstJourFerie(d) || jours.count(d) || !JourOuvreDeLaSemaine(d))
            continue;
        // The first day found lends its date to the row; it is erased below if other days join, so
        // a date is shown only when the row stands for a single day.
        if (sans.Jours++ == 0)
            sans.Date = d;
        sans.Prevu += PrevuDuJour(prevu, d);
    }
    if (sans.Jours > 0) {
        if (sans.Jours > 1)
            sans.Date = 0;
        FJours.push_back(sans);
    }
    for (auto& [date, ligne] : jours)
        FJours.push_back(ligne);
    for (auto& [motif, ligne] : motifs)
        FMotifs.push_back(ligne);
    // The map yields reasons by record number; the stable sort puts them in label order and keeps
    // number order between equal ranks.
    std::stable_sort(FMotifs.begin(), FMotifs.end(),
                     [](const TLigneStatistiques& a, const TLigneStatistiques& b) { return a.Rang < b.Rang; });
}

std::string TexteTauxStatistique(uint64_t a, uint64_t b, bool condition)
{
    if (!condition || b == 0)
        return std::string("0") + FormatSettings().DecimalSeparator + "00%";
    // Computed in whole hundredths of a percent and cut, not rounded: 2 out of 3 gives 6666, hence
    // 66.66. The 64-bit operands keep the product from overflowing for 32-bit amounts.
    const uint64_t centiemes = a * 10000 / b;
    return FloatToStr(double(centiemes) / 100) + "%";
}

std::string TexteCelluleStatistiques(const TLigneStatistiques& l, SorteLigneStatistiques sorte, int32_t colonne,
                                     uint32_t prevuPeriode, bool avecMotifs)
{
    const bool jour = sorte == SorteLigneStatistiques::Jour;
    // A day is measured against its own planned amount, every other kind of row against that of
    // the whole period.
    const uint64_t prevu = jour ? l.Prevu : prevuPeriode;
    auto duree = [](uint32_t n) { return TOutilDuree::NombreDePasEnChaine(double(n)); };
    auto dureeOuTiret = [&](uint32_t n) { return jour && n == 0 ? std::string("-") : duree(n); };
    switch (colonne) {
    case 2:
        if (sorte == SorteLigneStatistiques::Motif)
            return "";
        return duree(jour ? l.Prevu : prevuPeriode);
    case 3:
        return dureeOuTiret(l.NonAssure);
    case 4:
        return TexteTauxStatistique(l.NonAssure, prevu, l.NonAssure > 0);
    case 5:
        return dureeOuTiret(l.Remplace);
    case 6:
        // The base here is the amount not given, not the planned one: 4 places replaced out of 6
        // give 66.66%.
        return TexteTauxStatistique(l.Remplace, l.NonAssure, l.Remplace > 0);
    case 7:
        // The share still lost after substitution: with 40 planned, 6 not given and 4 replaced, 2
        // out of 40 gives 5%. The min stops the unsigned subtraction from wrapping when more was
        // replaced than lost.
        return TexteTauxStatistique(l.NonAssure - std::min(l.Remplace, l.NonAssure), prevu, l.Remplace < l.NonAssure);
    case 8:
        if (!avecMotifs)
            return "";
        if (l.Administratif == 0)
            return jour ? "-" : "";
        return duree(l.Administratif);
    case 9:
        if (!avecMotifs)
            return "";
        // The share lost once administrative reasons are set aside; substitutes play no part in
        // it.
        return TexteTauxStatistique(l.NonAssure - std::min(l.Administratif, l.NonAssure), prevu,
                                    l.Administratif < l.NonAssure);
    default:
        return "";
    }
}

std::string NomCourtJourStatistiques(double date)
{
    static constexpr const char* Cles[] = {"WinParamShortDimanche", "WinParamShortLundi",   "WinParamShortMardi",
                                           "WinParamShortMercredi", "WinParamShortJeudi",   "WinParamShortVendredi",
                                           "WinParamShortSamedi"};
    // DayOfWeek counts from 1 for Sunday, which sets the order of the keys; the clamp keeps the
    // index inside the array.
    return TraduireCle(Cles[size_t(std::clamp(DayOfWeek(date), 1, 7) - 1)]);
}

std::string DateStatistiques(double date) { return DateToStr(date); }
