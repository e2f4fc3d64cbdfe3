#pragma once

#include <cstdint>
#include <string>

// The span of the school year a calendar control shows: a first day and a whole number of weeks, the last day
// following. The controls that show one answer its changes; the property texts are written here once.
class TEtendueAnnee {
public:
    // How a last day set by hand is taken: as it is, the weeks counted towards zero (the period chooser), or
    // moved to the end of its week with one week at least (the week selectors).
    enum class TFinEtendue : uint8_t { TelleQuelle, FinDeSemaine };
    enum class TChangementEtendue : uint8_t { PremierJour, DernierJour, NombreSemaines };

    // The first and last day as short-date texts; an unreadable text raises EConvertError and changes nothing.
    // An empty first day is today, an empty last day the end of the weeks as they are.
    std::string PremierJour() const;
    void SetPremierJour(const std::string& v);
    std::string DernierJour() const;
    void SetDernierJour(const std::string& v);
    int32_t NombreSemaines() const { return FNombreSemaines; }
    // No week or fewer is ignored.
    void SetNombreSemaines(int32_t v);
    double DatePremierJour() const { return FPremierJour; }
    double DateDernierJour() const { return FDernierJour; }
    int32_t JourSemainePremierJour() const { return FJourSemaine; }
    void FixerDatePremierJour(double date);
    void FixerDateDernierJour(double date);

protected:
    // From today, 52 weeks.
    explicit TEtendueAnnee(TFinEtendue fin);
    virtual ~TEtendueAnnee() = default;
    TEtendueAnnee(const TEtendueAnnee&) = delete;
    TEtendueAnnee& operator=(const TEtendueAnnee&) = delete;

    // After a change; a value set again as it was calls nothing.
    virtual void EtendueChangee(TChangementEtendue quoi) = 0;

    double FPremierJour = 0;
    double FDernierJour = 0;
    int32_t FNombreSemaines = 52;
    int32_t FJourSemaine = 1; // of the first day, 1 = Sunday
    double FinDesSemaines() const { return FPremierJour + 7.0 * FNombreSemaines - 1; }

private:
    TFinEtendue FFin;
};
