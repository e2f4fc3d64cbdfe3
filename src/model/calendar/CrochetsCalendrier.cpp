/*
 * Answers questions about calendars and school weeks by forwarding them to routines that other
 * units install in two shared hook tables. Callers need not know whether a unit is there: an empty
 * hook gives a neutral answer, such as 0, false or a value computed here. The tables are
 * function-local statics, built on first use, so they can be filled at any time during start-up.
 */
#include "model/calendar/CrochetsCalendrier.h"

#include "datafile/CadreTablesOutils.h"
#include "model/calendar/AnneeScolaire.h"

CrochetsCalendriers& CrochetsDesCalendriers()
{
    static CrochetsCalendriers crochets;
    return crochets;
}

CrochetsCoursCalendrier& CrochetsDesCours()
{
    static CrochetsCoursCalendrier crochets;
    return crochets;
}

bool CalendrierExiste(uint32_t calendrier)
{
    const auto& c = CrochetsDesCalendriers();
    return cadre::ParCrochet(c.CalendrierExiste, calendrier);
}

uint32_t IdentDeCalendrier(uint32_t calendrier)
{
    const auto& c = CrochetsDesCalendriers();
    return cadre::ParCrochet(c.IdentDeCalendrier, calendrier);
}

uint32_t CalendrierDIdent(uint32_t ident)
{
    const auto& c = CrochetsDesCalendriers();
    return cadre::ParCrochet(c.CalendrierDIdent, ident);
}

std::string LibelleCalendrier(uint32_t calendrier)
{
    const auto& c = CrochetsDesCalendriers();
    return cadre::ParCrochet(c.LibelleCalendrier, calendrier);
}

int32_t ModeleCalendrier(uint32_t calendrier)
{
    const auto& c = CrochetsDesCalendriers();
    // The fallback is -1 because 0 is a real model, the trimester.
    return cadre::ParCrochet(c.ModeleCalendrier, calendrier, -1);
}

// Ranks start at 1; 0 or a negative rank answers 0, no calendar, without reaching the hook.
uint32_t CalendrierDeRang(int32_t rang)
{
    const auto& c = CrochetsDesCalendriers();
    return rang > 0 && c.CalendrierDeRang ? c.CalendrierDeRang(rang) : 0;
}

int32_t RangCalendrier(uint32_t calendrier)
{
    const auto& c = CrochetsDesCalendriers();
    return cadre::ParCrochet(c.RangCalendrier, calendrier);
}

int32_t NombreDeCalendriers()
{
    const auto& c = CrochetsDesCalendriers();
    return c.NombreDeCalendriers ? c.NombreDeCalendriers() : 0;
}

uint32_t CalendrierCourant()
{
    const auto& c = CrochetsDesCalendriers();
    return c.CalendrierCourant ? c.CalendrierCourant() : 0;
}

bool ExisteCalendrierTrimestriel()
{
    const auto& c = CrochetsDesCalendriers();
    return c.ExisteCalendrierTrimestriel && c.ExisteCalendrierTrimestriel();
}

bool ExisteCalendrierSemestriel()
{
    const auto& c = CrochetsDesCalendriers();
    return c.ExisteCalendrierSemestriel && c.ExisteCalendrierSemestriel();
}

std::string TexteChoixFrequence(uint8_t choix)
{
    const auto& c = CrochetsDesCalendriers();
    // Without a hook the choice is shown as its number: 3 gives "3".
    return c.TexteChoixFrequence ? c.TexteChoixFrequence(choix) : std::to_string(choix);
}

TypeDomaineHebdomadaire SemainesAnneeScolaire()
{
    if (const auto& s = CrochetsDesCours().SemainesAnneeScolaire)
        return s();
    const int32_t derniere = NombreSemainesAnnee();
    // A year of 36 weeks gives weeks 1 to 36 and one of 51 gives 1 to 51; 52 or more, or a count
    // below 1, gives the full set.
    return derniere > 51 || derniere < 1 ? TypeDomaineHebdomadaire::Toutes() : TypeDomaineHebdomadaire::DeA(1, derniere);
}

// Opening and restoring form a pair tied to the scope, so the saved sets return even when an
// exception leaves it.
SemainesCalendriersOuvertes::SemainesCalendriersOuvertes()
{
    if (const auto& f = CrochetsDesCours().OuvrirSemainesCalendriers)
        f();
}

SemainesCalendriersOuvertes::~SemainesCalendriersOuvertes()
{
    if (const auto& f = CrochetsDesCours().RestaurerSemainesCalendriers)
        f();
}
