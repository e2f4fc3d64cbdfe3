#include "model/records/JoursOuvres.h"

#include <cmath>

#include "framework/base/DateUtils.h"
#include "settings/InfosBase.h"

namespace {
bool TableVide(const TypeTableJours& table)
{
    for (uint8_t o : table)
        if (o != 0)
            return false;
    return true;
}
} // namespace

TypeTableJours JoursOuvresDeBase(int32_t base)
{
    TypeTableJours table{};
    const TypeInfosBase& infos = InfosBase(base);
    for (size_t j = 0; j < 7; ++j)
        table[j] = infos.JoursOuvres[j] ? 1 : 0;
    return table;
}

int32_t JourOuvreDeRang(int32_t base, int32_t rang)
{
    const TypeInfosBase& infos = InfosBase(base);
    int32_t vus = 0;
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)] && vus++ == rang)
            return j;
    return infos.NombreJours;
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

int32_t JourDeSemaineDeDate(int32_t base, double date)
{
    const int32_t premier = InfosBase(base).PremierJour;
    return ((DayOfWeek(date) - premier) % 7 + 7) % 7;
}

uint8_t ValeurJourDeDate(const TypeTableJours& table, double date)
{
    return table[size_t(JourDeSemaineDeDate(-1, date))];
}

double AvancerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date)
{
    if (TableVide(table))
        return date;
    for (int32_t i = 0; i < nombre; ++i) {
        date += 1;
        while (ValeurJourDeDate(table, date) == 0)
            date += 1;
    }
    return date;
}

int32_t NombreJoursOuvresEntre(const TypeTableJours& table, double premiere, double derniere)
{
    if (premiere > derniere)
        return 0;
    const double jours = std::floor(derniere) - std::floor(premiere);
    const int32_t semaines = int32_t(jours / 7);
    int32_t parSemaine = 0;
    for (uint8_t o : table)
        parSemaine += o != 0;
    int32_t n = semaines * parSemaine;
    for (double w = std::floor(premiere) + 7.0 * semaines; w <= std::floor(derniere); w += 1)
        n += ValeurJourDeDate(table, w) != 0;
    return n;
}
