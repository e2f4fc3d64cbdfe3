#include "controls/calendar/EtendueAnnee.h"

#include "framework/base/DateUtils.h"

#include <algorithm>
#include <cmath>

TEtendueAnnee::TEtendueAnnee(TFinEtendue fin) : FFin(fin)
{
    FPremierJour = Today();
    FJourSemaine = DayOfWeek(FPremierJour);
    FDernierJour = FinDesSemaines();
}

std::string TEtendueAnnee::PremierJour() const
{
    return DateToStr(FPremierJour);
}

std::string TEtendueAnnee::DernierJour() const
{
    return DateToStr(FDernierJour);
}

void TEtendueAnnee::SetPremierJour(const std::string& v)
{
    FixerDatePremierJour(v.empty() ? Today() : StrToDate(v));
}

void TEtendueAnnee::SetDernierJour(const std::string& v)
{
    FixerDateDernierJour(v.empty() ? FinDesSemaines() : StrToDate(v));
}

void TEtendueAnnee::FixerDatePremierJour(double date)
{
    if (date == FPremierJour)
        return;
    FPremierJour = date;
    FJourSemaine = DayOfWeek(date);
    FDernierJour = FinDesSemaines();
    EtendueChangee(TChangementEtendue::PremierJour);
}

void TEtendueAnnee::FixerDateDernierJour(double date)
{
    if (date == FDernierJour)
        return;
    if (FFin == TFinEtendue::TelleQuelle) {
        FDernierJour = date;
        // Division towards zero, as the weeks were always counted; a last day a week or more before the first
        // leaves no week, which the bands and the pointer handle.
        const int64_t jours = static_cast<int64_t>(std::floor(date)) - static_cast<int64_t>(std::floor(FPremierJour));
        FNombreSemaines = static_cast<int32_t>(jours / 7 + 1);
    } else {
        // To the last day of its week, weeks counted from the first day's weekday.
        date += ((FJourSemaine - DayOfWeek(date) + 6) % 7 + 7) % 7;
        const int64_t jours = static_cast<int64_t>(std::floor(date)) - static_cast<int64_t>(std::floor(FPremierJour));
        // A last day before the first would leave no week: the selectors keep one at least.
        FNombreSemaines = static_cast<int32_t>(std::max<int64_t>(0, jours) / 7 + 1);
        FDernierJour = jours < 0 ? FinDesSemaines() : date;
    }
    EtendueChangee(TChangementEtendue::DernierJour);
}

void TEtendueAnnee::SetNombreSemaines(int32_t v)
{
    if (v <= 0 || v == FNombreSemaines)
        return;
    FNombreSemaines = v;
    FDernierJour = FinDesSemaines();
    EtendueChangee(TChangementEtendue::NombreSemaines);
}
