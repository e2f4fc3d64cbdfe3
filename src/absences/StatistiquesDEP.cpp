/*
 * Works out, month by month, the unreplaced teacher half-days and closing days of the DEP survey,
 * and edits the closing dates these figures rest on. TInfosAnneeDEP::Remplir builds one
 * TInfosMoisDEP per month, and each computes itself in its constructor by walking the absences.
 * Unreplaced steps are first summed per teacher, day, half and category, then each sum is compared
 * with the base's threshold. Closing dates live in InfosBase, so a change through
 * FixerJoursFermetureDuMois shows in the months only after they are computed again.
 */
#include "absences/StatistiquesDEP.h"

#include "absences/InfosAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/containers/ArrayDemiJourOfTDateTime.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace statistiques_dep {

// The pair of date lists is created on first use, even by a mere reader, and belongs to the base's
// parameters: callers get a reference into them and must not keep it beyond the life of that base.
TArrayDemiJourOfTDateTime& DatesFermetureBase()
{
    TypeInfosBase& infos = InfosBase();
    if (!infos.DatesDEP)
        infos.DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
    return *infos.DatesDEP;
}

// The rank of the date's place in the stored list of that half, -1 when absent (dates compare as days).
int32_t RangDate(const TArrayOfTDateTime& dates, double date)
{
    // Stored dates are truncated here but `date` is not, so the caller must pass a whole day; a
    // date with a time part would match nothing.
    for (int32_t i = 0; i < dates.NombreElements(); ++i)
        if (std::trunc(dates.Element(i)) == date)
            return i;
    return -1;
}

// The day of the week of a date, counted from the calendar's first weekday.
int32_t JourDeLaSemaine(double date)
{
    const int64_t j = int64_t(std::floor(date - std::trunc(PremiereDate())));
    // The double modulo keeps the result in 0 to 6 for dates before the calendar too: the day
    // before the first date gives j = -1, then 6.
    return int32_t(((j % 7) + 7) % 7);
}

// Unreplaced steps of one teacher over one half-day, per category.
struct CleDemiJournee {
    // The category is part of the key, so steps of the same teacher and half-day under two
    // categories are never added together.
    uint32_t Professeur;
    int32_t Jour; // days from the month's first date
    uint8_t Demi;
    uint8_t Categorie;
    bool operator==(const CleDemiJournee&) const = default;
};
struct HachageDemiJournee {
    size_t operator()(const CleDemiJournee& c) const
    {
        // For the values stored here the fields do not overlap: category 1 to 3 fills bits 0 and
        // 1, the half bit 2, a day of the month bits 3 to 7, and the teacher starts at bit 16.
        return (size_t(c.Professeur) << 16) ^ (size_t(uint32_t(c.Jour)) << 3) ^ (size_t(c.Demi) << 2) ^ c.Categorie;
    }
};

} // namespace statistiques_dep

using namespace statistiques_dep;

bool DemiJourneeOuvrable(uint32_t demi, double date)
{
    date = std::trunc(date);
    // The calendar test comes before the weekday arithmetic, so the rest deals with days inside
    // the school calendar.
    if (EstJourFerie(date) || date < std::trunc(PremiereDate()) || date > std::trunc(DerniereDate()))
        return false;
    const TypeInfosBase& infos = InfosBase();
    const int32_t jour = JourDeLaSemaine(date);
    if (!infos.JoursOuvres[size_t(jour)])
        return false;
    // The school week closes halves by rank of worked day.
    size_t rang = 0;
    // MatinsFermes and ApresMidisFermes are indexed by worked day, not by weekday: when weekday 2
    // is not worked, weekday 3 has rank 2. Indexing them by `jour` would read another day's
    // setting.
    for (int32_t j = 0; j < jour; ++j)
        rang += infos.JoursOuvres[size_t(j)] ? 1 : 0;
    return !(demi ? infos.ApresMidisFermes : infos.MatinsFermes)[rang];
}

bool EstDemiJourneeFermeture(uint32_t demi, double date)
{
    return RangDate(DatesFermetureBase().DemiJournee(demi), std::trunc(date)) >= 0;
}

// `ferme` is asked about both halves of each calendar day of the month, worked or not. An invalid
// month has no days and returns before anything is written or marked.
void FixerJoursFermetureDuMois(uint16_t mois, uint16_t annee, const std::function<bool(uint32_t demi, double date)>& ferme)
{
    const int jours = DaysInAMonth(annee, mois);
    if (jours == 0)
        return;
    const double premier = EncodeDate(annee, mois, 1);
    for (uint32_t demi = 0; demi < 2; ++demi) {
        TArrayOfTDateTime& dates = DatesFermetureBase().DemiJournee(demi);
        for (int j = 0; j < jours; ++j) {
            const double date = premier + j;
            const int32_t rang = RangDate(dates, date);
            if (ferme(demi, date)) {
                // Adding only when the date is absent avoids duplicates, which matter because a
                // removal takes out a single entry.
                if (rang < 0)
                    dates.Ajouter(date);
            } else if (rang >= 0) {
                dates.Supprimer(rang);
            }
        }
    }
    MarquerBaseModifiee();
}

// ---- A month ---------------------------------------------------------------------------------------------

TInfosMoisDEP::TInfosMoisDEP(uint16_t mois, uint16_t annee, double premiere, double derniere)
    : FMois(mois), FAnnee(annee)
{
    // The month is cut to the survey's dates: with a first date on the 15th of a 30-day month the
    // range is the 15th to the 30th. A month wholly outside them gets a last date before its
    // first, which Calculer takes as empty.
    const int jours = DaysInAMonth(annee, mois);
    const double debutMois = jours ? EncodeDate(annee, mois, 1) : 0;
    FPremiere = std::max(debutMois, std::trunc(premiere));
    FDerniere = std::min(debutMois + std::max(jours - 1, 0), std::trunc(derniere));
    Calculer();
}

uint32_t TInfosMoisDEP::DemiJournees(uint8_t categorie, uint32_t demi) const
{
    if (categorie < 1 || categorie > NombreCategoriesDEP)
        return 0;
    return FCompteurs[categorie - 1][demi ? 1 : 0];
}

double TInfosMoisDEP::JoursAbsence(uint8_t categorie) const
{
    // Two halves make a day, so 3 mornings and 2 afternoons give 2.5 days; an unknown category
    // gives 0.
    return (double(DemiJournees(categorie, 0)) + double(DemiJournees(categorie, 1))) / 2;
}

double TInfosMoisDEP::JoursFermeture() const
{
    return (double(FFermetures[0].size()) + double(FFermetures[1].size())) / 2;
}

// Can be called again: the counters and closing dates are reset first. The closing dates are
// filled before the early returns, so they stay right when there is no absence to walk.
void TInfosMoisDEP::Calculer()
{
    for (auto& c : FCompteurs)
        c = {0, 0};
    for (uint32_t demi = 0; demi < 2; ++demi) {
        FFermetures[demi].clear();
        const TArrayOfTDateTime& dates = DatesFermetureBase().DemiJournee(demi);
        for (int32_t i = 0; i < dates.NombreElements(); ++i) {
            const double d = std::trunc(dates.Element(i));
            if (d >= FPremiere && d <= FDerniere)
                FFermetures[demi].push_back(d);
        }
        std::sort(FFermetures[demi].begin(), FFermetures[demi].end());
        // std::unique drops neighbouring equals only, hence the sort just before; JoursFermeture
        // counts entries, so a repeated date would add half a day.
        FFermetures[demi].erase(std::unique(FFermetures[demi].begin(), FFermetures[demi].end()), FFermetures[demi].end());
    }
    const TypeInfosBase& infos = InfosBase();
    const int64_t parJour = std::max(infos.NombrePlacesParJour, 1);
    // The date gives the first place of its day, so the last day's end needs parJour - 1 more:
    // with 10 places per day, a last day starting at place 290 ends at 299. The values stay signed
    // until the test below, since a date before the calendar gives a negative place.
    const int64_t p1 = PlaceCalendaireDeDate(FPremiere), p2 = PlaceCalendaireDeDate(FDerniere) + parJour - 1;
    if (FDerniere < FPremiere || p2 < 0)
        return;
    const uint32_t premiere = uint32_t(std::max<int64_t>(p1, 0));
    const uint32_t derniere = uint32_t(std::min<int64_t>(p2, UINT32_MAX - 1));
    const uint32_t finMatin = uint32_t(infos.MiJournee.DebutMiJournee);
    // Keeps the midday break from having a negative length when the afternoon is set to start
    // before the morning ends.
    const uint32_t debutApresMidi = std::max(uint32_t(infos.MiJournee.DebutApresMidi), finMatin);

    std::unordered_map<CleDemiJournee, uint32_t, HachageDemiJournee> nonRemplace;
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    for (uint32_t absence : cadre::NumerosDansIndex(TableAbsence, IndexAbsenceGenreDebut)) {
        if (GenreAbsence(absence) != 0)
            continue;
        const uint32_t debutAbsence = PlaceDebutAbsence(absence);
        // Stopping here relies on the index giving these absences by rising first place; in
        // another order later absences of the month would be lost.
        if (debutAbsence > derniere)
            break;
        if (PlaceFinAbsence(absence) < premiere)
            continue;
        // A reason without a category from 1 to 3 is left out, which also keeps the index
        // `Categorie - 1` valid in the counters.
        const uint8_t categorie = StatutDEPMotifAbsence(MotifDeAbsence(absence));
        if (categorie < 1 || categorie > NombreCategoriesDEP)
            continue;
        const uint32_t professeur = RessourceAbsence(absence);
        InfosDeLAbsence(absence)->ParcourirCoursTouches(
            [&](const TInfosCoursSurAbsence& e, uint32_t) -> uint32_t {
                // `c` points at the current course record, which the walk sets for each visit.
                // Parent courses are skipped, as are entries without places.
                if (c->Parente == ParenteCours::Pere || e.NombrePlaces == 0)
                    return 0;
                const uint32_t cours = CoursCourant();
                // The half-days of the month the course is touched in: a place of the midday break belongs
                // to the morning when the absence holds that morning, as the half-day walk cuts.
                std::array<uint32_t, 2> places{};
                double date = 0;
                for (uint32_t i = 0; i < e.NombrePlaces; ++i) {
                    const uint32_t p = PlaceCalendaire(e.PremierePlace + i, e.Semaine);
                    // An absence may run over the month's edges; places outside the range belong
                    // to the neighbouring month's own computation.
                    if (p < premiere || p > derniere)
                        continue;
                    const uint32_t creneau = uint32_t(p % uint64_t(parJour));
                    const uint32_t debutJour = p - creneau;
                    bool apresMidi = creneau >= debutApresMidi;
                    // Say the morning ends at slot 8 and the afternoon starts at slot 10: a course
                    // place at slot 9 counts as morning if the absence began before slot 8 of that
                    // day, otherwise as afternoon.
                    if (creneau >= finMatin && creneau < debutApresMidi)
                        apresMidi = !(debutAbsence < debutJour + finMatin);
                    ++places[apresMidi ? 1 : 0];
                    date = std::trunc(DateDePlaceCalendaire(p));
                }
                if (places[0] + places[1] == 0)
                    return 0;
                // Each half-day touched counts the course's whole duration, less what takes it over.
                const uint32_t duree = DureeCours(cours);
                uint32_t remplace = 0;
                // Substitutes are asked for the week of this occurrence alone, so a replacement in
                // another week does not lessen this one.
                for (uint32_t s : TOutilSubstitut::SubstitutsDuCours(cours, TypeDomaineHebdomadaire::DeA(e.Semaine, e.Semaine), 0)) {
                    const uint8_t statut = StatutCoursDe(s);
                    if (statut == StatutCours::Remplacement || statut == StatutCours::Permanence)
                        remplace += DureeCours(s);
                }
                for (uint8_t demi = 0; demi < 2; ++demi) {
                    if (places[demi] == 0 || !DemiJourneeOuvrable(demi, date) || EstDemiJourneeFermeture(demi, date))
                        continue;
                    // Compared before subtracting because the values are unsigned: a course of 4
                    // steps with 6 steps of substitutes leaves 0 instead of wrapping. With 3 steps
                    // replaced, 1 remains for each half touched.
                    const uint32_t reste = duree > remplace ? duree - remplace : 0;
                    if (reste > 0)
                        nonRemplace[{professeur, int32_t(date - FPremiere), demi, categorie}] += reste;
                }
                return 0;
            },
            uint8_t(1u << StatutCours::Enseignement), premiere, derniere);
    }
    // The threshold applies to the sum: two missed courses of 2 steps in one half-day and category
    // are tested as 4 steps, and count as one half-day if that reaches it.
    for (const auto& [cle, pas] : nonRemplace)
        if (pas > 0 && DureeSuperieureOuEgaleAReel(TOutilDuree::DureeDeNombreDePas(double(pas)), InfosBase().SeuilDEP))
            ++FCompteurs[cle.Categorie - 1][cle.Demi];
}

// ---- The year --------------------------------------------------------------------------------------------

TInfosAnneeDEP::TInfosAnneeDEP(double premiere, double derniere)
    : FPremiere(std::max(std::trunc(premiere), std::trunc(::PremiereDate()))),
      FDerniere(std::min(std::trunc(derniere), std::trunc(::DerniereDate())))
{
}

// The constructor only sets the dates, so the month list is empty and the totals are 0 until this
// is called. Each month walks the absences itself.
void TInfosAnneeDEP::Remplir()
{
    FMois.clear();
    uint16_t a1, m1, j1, a2, m2, j2;
    DecodeDate(FPremiere, a1, m1, j1);
    DecodeDate(FDerniere, a2, m2, j2);
    auto ajouter = [&](uint16_t annee, uint16_t de, uint16_t a) {
        for (uint16_t m = de; m <= a; ++m)
            FMois.push_back(std::make_unique<TInfosMoisDEP>(m, annee, FPremiere, FDerniere));
    };
    // A period over two calendar years is cut at the new year: September to July gives months 9 to
    // 12 of the first year, then 1 to 7 of the second. Within one year, reversed months give an
    // empty list.
    if (a1 != a2) {
        ajouter(a1, m1, 12);
        ajouter(a2, 1, m2);
    } else if (m2 >= m1) {
        ajouter(a1, m1, m2);
    }
}

double TInfosAnneeDEP::TotalJoursFermeture() const
{
    double total = 0;
    for (const auto& m : FMois)
        total += m->JoursFermeture();
    return total;
}

double TInfosAnneeDEP::TotalJoursAbsence(uint8_t categorie) const
{
    double total = 0;
    for (const auto& m : FMois)
        total += m->JoursAbsence(categorie);
    return total;
}

bool ExisteMotifAvecStatutDEP()
{
    for (uint32_t motif : cadre::NumerosDansIndex(TableMotifAbsence, 0))
        if (StatutDEPMotifAbsence(motif) != 0)
            return true;
    return false;
}

int32_t NombreDemiJourneesParSemaineDEP()
{
    const int32_t n = InfosBase().NombreDemiJourneesDEP;
    return n != 0 ? n : int32_t(NombreDemiJourneesOuvertes());
}
