/*
 * Answers a period chooser's questions about one cell: which name, hint and colour to show. The
 * three functions first turn the calendar and the cell's weeks into a period number through
 * PeriodeAffichable, where 0 means none, then read that period's label or record. With no period
 * they answer a blank text or white, so the cell still has something to draw.
 */
#include "controls/calendar/PeriodesDuChoix.h"

#include "controls/calendar/QxChoixPeriode.h"
#include "datafile/Xi.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"

namespace {

using S = TypeDomaineHebdomadaire;

constexpr TColor Blanc = 0xFFFFFF;

// The set a band's cell stands for: the whole year for an empty set or the weeks of the school year.
S SemainesDeCellule(const S& semaines) { return EstSemainesAnneeEntiere(semaines) ? S::Toutes() : semaines; }

// The period a cell stands for, when the base has periods.
uint32_t PeriodeAffichable(uint32_t calendrier, const S& semaines)
{
    return NombrePeriodes() > 0 ? PeriodeDeCellule(CalendrierDeBande(calendrier), SemainesDeCellule(semaines)) : 0;
}

std::string AbreviationPeriode(uint32_t periode)
{
    TPeriode* h = HandlePeriodes();
    if (h == nullptr)
        return {};
    // The guard is taken before XiLireArticle moves the shared handle to another record, and lasts
    // until the abbreviation has been read from it.
    XiPositionGuard garde(h);
    return XiLireArticle(h, periode) ? AbreviationPeriodeCourante() : std::string();
}

} // namespace

std::string ChoixPeriodesSurAccederNomPeriode(const TQxChoixPeriodes& choix, uint32_t calendrier,
                                              const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t periode = PeriodeAffichable(calendrier, semaines);
    if (periode == 0)
        return " ";
    const std::string libelle = LibellePeriode(periode);
    // The whole year takes its full name without measuring. Otherwise the name is measured against
    // the weeks of the period itself, not those of the cell.
    if (SemainesDeCellule(semaines) == S::Toutes() ||
        choix.TexteTientDansDomaine(libelle, DomaineSemainesPeriode(periode)))
        return libelle;
    return AbreviationPeriode(periode);
}

std::string ChoixPeriodesSurAccederInfoFantome(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t periode = PeriodeAffichable(calendrier, semaines);
    return periode != 0 ? LibellePeriode(periode) : std::string(" ");
}

TColor ChoixPeriodesSurAccederCouleurPeriode(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t periode = PeriodeAffichable(calendrier, semaines);
    TPeriode* h = HandlePeriodes();
    if (periode == 0 || h == nullptr)
        return Blanc;
    XiPositionGuard garde(h);
    // A record that cannot be read gives white, as a missing period does.
    return XiLireArticle(h, periode) ? TColor(h->Couleur) : Blanc;
}

