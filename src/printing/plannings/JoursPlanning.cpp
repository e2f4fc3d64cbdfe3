/*
 * Counts and names the open days of the current base by walking week days 0 to 6 through Ouvert,
 * and answers small questions about slots, periods and fortnights. No state is kept between calls,
 * so the day results follow the base's open days as they stand at each call.
 */
#include "printing/plannings/JoursPlanning.h"

#include "framework/base/Dictionnaire.h"
#include "model/records/JoursOuvres.h"
#include "printing/plannings/EtatPlanning.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace jours_planning {

constexpr const char* ClesJours[7] = {"WinPrUtlDIMANCHE", "WinPrUtlLUNDI",    "WinPrUtlMARDI", "WinPrUtlMERCREDI",
                                      "WinPrUtlJEUDI",    "WinPrUtlVENDREDI", "WinPrUtlSAMEDI"};

bool Ouvert(int32_t jour)
{
    // The range test comes before the array access, so a day outside 0 to 6 counts as closed.
    return jour >= 0 && jour < 7 && InfosBase().JoursOuvres[size_t(jour)];
}

} // namespace jours_planning

int32_t JourCalendrierDuJourOuvre(int32_t n)
{
    int32_t vus = 0;
    // `vus` advances on open days only, because the && skips the increment for a closed one. With
    // days 1 to 5 open, n = 2 stops at day 2; n = 0 matches nothing.
    for (int32_t j = 0; j < 7; ++j)
        if (jours_planning::Ouvert(j) && ++vus == n)
            return JourSemaineVersJourCalendrier(-1, j);
    return 0;
}

void NomJourOuvre(int32_t n, std::string& nom)
{
    const int32_t jour = JourCalendrierDuJourOuvre(n);
    if (jour >= 1 && jour <= 7)
        nom = TraduireCle(jours_planning::ClesJours[jour - 1]);
}

int32_t PositionJourOuvre(int32_t jour)
{
    return RangJourOuvre(-1, jour);
}

int32_t JoursOuvresAvant(int32_t n)
{
    int32_t ouverts = 0;
    for (int32_t j = 0; j < std::min(n, 7); ++j)
        ouverts += jours_planning::Ouvert(j) ? 1 : 0;
    return ouverts;
}

int32_t JoursFermesJusqua(int32_t jour)
{
    int32_t fermes = 0;
    for (int32_t j = 0; j <= std::min(jour, 6); ++j)
        fermes += jours_planning::Ouvert(j) ? 0 : 1;
    return fermes;
}

int32_t PremierJourOuvre()
{
    for (int32_t j = 0; j < 7; ++j)
        if (jours_planning::Ouvert(j))
            return j;
    return 7;
}

bool HorairesDiscontinus(const TEtatPlanning& e)
{
    // Compares each slot from the second to FinHeures with the end of the one before, as displayed
    // texts; a single slot is never discontinuous.
    for (int32_t s = e.PremiereHeure + 1; s < e.FinHeures + 1; ++s)
        if (TexteHoraire(GenreHoraireDebut, s) != TexteHoraire(GenreHoraireFin, s - 1))
            return true;
    return false;
}

int32_t RepetitionsParPeriode(int32_t entreesPeriodes, bool seulsCoursAnnuels, bool unPlanningParPeriode,
                              bool anneeComplete, int32_t periodesHorsAnneeComplete)
{
    if (entreesPeriodes <= 1 || seulsCoursAnnuels || !unPlanningParPeriode || !anneeComplete)
        return 1;
    return std::max(1, periodesHorsAnneeComplete);
}

uint8_t AlternanceSurPeriode(uint8_t frequence, const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& a,
                             const TypeDomaineHebdomadaire& b, int32_t nombrePeriodes)
{
    if (frequence == 2 || nombrePeriodes <= 1)
        return frequence;
    // True when no week lies in `a` and none falls outside `b`. For weeks {2, 4} with `a` {1, 3}
    // and `b` {2, 4} the whole block is given, while {1, 2} keeps the frequency. An empty `w`
    // meets both tests and gives 2.
    const bool dansB = (w & a).EstVide() && (w - b).EstVide();
    const bool dansA = (w & b).EstVide() && (w - a).EstVide();
    return dansA || dansB ? 2 : frequence;
}
