/*
 * Converts between the ways a school week is counted: calendar day, index in the week and rank
 * among the open days. It also names days, steps dates over closed days and counts open days. The
 * open flags and the first day of the week come from InfosBase on each call, so a change to the
 * settings takes effect at once. The functions that take a table read the flags from it, but still
 * place a date through the current base's first day, so a table must be laid out for that base.
 */
#include "model/records/JoursOuvres.h"

#include <cmath>

#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"

namespace {
bool TableVide(const TypeTableJours& table)
{
    for (uint8_t o : table)
        if (o != 0)
            return false;
    return true;
}

// The first day of the week of a base, kept in 1..7 whatever was stored.
int32_t PremierJourDe(int32_t base)
{
    const int32_t d = InfosBase(base).PremierJour;
    return d >= 1 && d <= 7 ? d : 1;
}

// The step is 1 or -1. With Saturday and Sunday closed, one step forward from a Friday lands on
// the Monday. A count of 0 or less returns the date as given, even on a closed day.
double DeplacerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date, double pas)
{
    if (TableVide(table))
        return date;
    for (int32_t i = 0; i < nombre; ++i) {
        date += pas;
        while (ValeurJourDeDate(table, date) == 0)
            date += pas;
    }
    return date;
}

} // namespace

TypeTableJours JoursOuvresDeBase(int32_t base)
{
    TypeTableJours table{};
    const TypeInfosBase& infos = InfosBase(base);
    // Flags are reduced to 1 or 0, so SommeTableJours on this table gives the number of open days.
    for (size_t j = 0; j < 7; ++j)
        table[j] = infos.JoursOuvres[j] ? 1 : 0;
    return table;
}

int32_t JourSemaineVersJourCalendrier(int32_t base, int32_t jour)
{
    // For a week starting on Monday (2), index 0 gives 2 and index 6 gives 8, brought back to 1,
    // Sunday. Index 7 gives 9, then 2: the first day again.
    const int32_t c = jour + PremierJourDe(base);
    return c <= 7 ? c : c - 7;
}

int32_t JourCalendrierVersJourSemaine(int32_t base, int32_t jourCalendrier)
{
    const int32_t d = PremierJourDe(base);
    // The inverse for days 1 to 7: with a first day of 2, Sunday gives 1 - 2 + 7 = 6.
    return jourCalendrier >= d ? jourCalendrier - d : jourCalendrier - d + 7;
}

int32_t JourSemaineDeDate(int32_t base, double date)
{
    return JourCalendrierVersJourSemaine(base, DayOfWeek(date));
}

int32_t JourOuvreDeRang(int32_t base, int32_t rang)
{
    const TypeInfosBase& infos = InfosBase(base);
    int32_t vus = 0;
    // The counter moves on open days only, because && stops before it on a closed one. With 0, 1
    // and 3 open, rank 2 gives index 3.
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)] && vus++ == rang)
            return j;
    return infos.NombreJours;
}

int32_t JourCalendrierDeRangOuvre(int32_t base, int32_t rang)
{
    return JourSemaineVersJourCalendrier(base, JourOuvreDeRang(base, rang));
}

int32_t RangJourOuvre(int32_t base, int32_t jour)
{
    const TypeInfosBase& infos = InfosBase(base);
    int32_t rang = 0;
    for (int32_t j = 0; j < jour && j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)])
            ++rang;
    return rang;
}

int32_t JourSemaineDePlace(uint32_t place)
{
    const TypeInfosBase& infos = InfosBase();
    // A grid without places has no day for any place.
    if (infos.NombrePlacesParJour <= 0)
        return infos.NombreJours;
    // With 10 places a day, place 23 falls in rank 2. The bound of 7 is tested before the rank is
    // narrowed to a signed integer.
    const uint32_t rang = place / uint32_t(infos.NombrePlacesParJour);
    return rang < 7 ? JourOuvreDeRang(-1, int32_t(rang)) : infos.NombreJours;
}

int32_t PremierJourOuvreCalendrier()
{
    const TypeInfosBase& infos = InfosBase();
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)])
            return JourSemaineVersJourCalendrier(-1, j);
    return -1;
}

int32_t DernierJourOuvreCalendrier()
{
    const TypeInfosBase& infos = InfosBase();
    for (int32_t j = 6; j >= 0; --j)
        if (infos.JoursOuvres[size_t(j)])
            return JourSemaineVersJourCalendrier(-1, j);
    return -1;
}

int32_t NombreDeJoursFermesJusquA(int32_t jourCalendrier)
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t fin = JourCalendrierVersJourSemaine(-1, jourCalendrier);
    int32_t fermes = 0;
    for (int32_t j = 0; j <= fin && j < 7; ++j)
        fermes += !infos.JoursOuvres[size_t(j)];
    return fermes;
}

uint8_t EnsembleJoursOuvres()
{
    const TypeInfosBase& infos = InfosBase();
    uint8_t ensemble = 0;
    // Open indexes 0, 1 and 3 give 1 + 2 + 8 = 11.
    for (size_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[j])
            ensemble = uint8_t(ensemble | (1u << j));
    return ensemble;
}

std::string NomJourDeRang(int32_t jour, bool long_)
{
    return NomJourCalendrier(JourSemaineVersJourCalendrier(-1, jour), long_);
}

std::string NomJourOuvreDeRang(int32_t rang)
{
    const TypeInfosBase& infos = InfosBase();
    int32_t vus = 0;
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)] && vus++ == rang)
            return NomJourDeRang(j, true);
    return {};
}

std::string NomJourDePlace(uint32_t place)
{
    const TypeInfosBase& infos = InfosBase();
    if (infos.NombrePlacesParJour > 0) {
        const uint32_t rang = place / uint32_t(infos.NombrePlacesParJour);
        int32_t vus = 0;
        for (int32_t j = 0; j < 7 && rang < 7; ++j)
            if (infos.JoursOuvres[size_t(j)] && vus++ == int32_t(rang))
                return NomJourDeRang(j, true);
    }
    // Index 7 wraps round to the first day of the week.
    return NomJourDeRang(7, true);
}

uint8_t ValeurJourDeDate(const TypeTableJours& table, double date)
{
    return table[size_t(JourSemaineDeDate(-1, date))];
}

double AvancerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date)
{
    return DeplacerJoursOuvres(nombre, table, date, 1);
}

double ReculerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date)
{
    return DeplacerJoursOuvres(nombre, table, date, -1);
}

int32_t NombreDeJoursOuvresEntre(const TypeTableJours& table, double premiere, double derniere)
{
    if (premiere > derniere)
        return 0;
    const double jours = std::floor(derniere) - std::floor(premiere);
    // Each whole week holds every weekday once, so it adds the table's sum, and the loop walks the
    // rest. Monday to the Wednesday of the next week is 9 days apart: one week of 5, then Monday
    // to Wednesday, 8 in all. The sum adds the bytes themselves, so open days must hold 1.
    const int32_t semaines = int32_t(jours / 7);
    int32_t n = semaines * SommeTableJours(table);
    for (double h = premiere + 7.0 * semaines; h <= derniere; h += 1)
        n += ValeurJourDeDate(table, h) != 0;
    return n;
}

int32_t SommeTableJours(const TypeTableJours& table)
{
    int32_t somme = 0;
    for (uint8_t o : table)
        somme += o;
    return somme;
}

int32_t RangDansTableJours(int32_t rang, const TypeTableJours& table)
{
    int32_t vus = 0;
    for (int32_t j = 0; j < 7; ++j)
        if (table[size_t(j)] != 0 && vus++ == rang)
            return j;
    return 7;
}

void InitialiserTableJoursParDefaut(TypeTableJours& table)
{
    // Walking the calendar days rather than the indexes keeps Sunday closed wherever the week
    // starts, and writes each of the seven entries once.
    for (int32_t c = 1; c <= 7; ++c)
        table[size_t(JourCalendrierVersJourSemaine(-1, c))] = c == 1 ? 0 : 1;
}

void AjusterJoursOuvres()
{
    TypeInfosBase& infos = InfosBase();
    AjusterJoursOuvres(infos.JoursOuvres, infos.NombreJours);
}
