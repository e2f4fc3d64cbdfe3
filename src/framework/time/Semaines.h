#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Week w of the school year (week 1 being the seven days from its first date) is bit w mod 8 of byte
// w div 8. Elements 0 and 53 to 55 exist in the layout and are copied and compared with the bytes,
// but the counting, searching and text operations look at weeks 1 to 52 only. Stored byte for byte.
// Seven bytes of a week set as one word, week w in bit w, whatever the host's byte order.
inline uint64_t MotDeSemaines(const uint8_t* octets)
{
    uint64_t mot = 0;
    for (int i = 6; i >= 0; --i)
        mot = (mot << 8) | octets[i];
    return mot;
}
// Weeks 1 to 52 in such a word.
constexpr uint64_t MasqueSemainesAnnee = ((uint64_t{1} << 53) - 1) & ~uint64_t{1};

#pragma pack(push, 1)
struct TypeDomaineHebdomadaire {
    uint8_t Octets[7]{};

    // Elements outside 0..55 are never present and cannot be added.
    bool Contient(int32_t element) const
    {
        return element >= 0 && element < 56 && (Octets[element >> 3] >> (element & 7)) & 1;
    }
    void Inclure(int32_t element)
    {
        if (element >= 0 && element < 56)
            Octets[element >> 3] |= static_cast<uint8_t>(1u << (element & 7));
    }
    void Exclure(int32_t element)
    {
        if (element >= 0 && element < 56)
            Octets[element >> 3] &= static_cast<uint8_t>(~(1u << (element & 7)));
    }
    bool EstVide() const
    {
        uint32_t bas, haut;
        Mots(bas, haut);
        return (bas | haut) == 0;
    }

    static TypeDomaineHebdomadaire Vide() { return {}; }
    // Weeks 1 to 52: FE FF FF FF FF FF 1F.
    static TypeDomaineHebdomadaire Toutes() { return {{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}}; }
    // Weeks first to last (bounded to 1..52).
    static TypeDomaineHebdomadaire DeA(int32_t premiere, int32_t derniere);

    // Set operations on the whole seven bytes (inline: the placement's walks use them per course), done
    // on two overlapping 32-bit words: byte by byte, the packed bytes' partial stores stalled the walks.
    friend TypeDomaineHebdomadaire operator|(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b)
    {
        uint32_t a0, a1, b0, b1;
        a.Mots(a0, a1);
        b.Mots(b0, b1);
        a.FixerMots(a0 | b0, a1 | b1);
        return a;
    }
    friend TypeDomaineHebdomadaire operator&(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b)
    {
        uint32_t a0, a1, b0, b1;
        a.Mots(a0, a1);
        b.Mots(b0, b1);
        a.FixerMots(a0 & b0, a1 & b1);
        return a;
    }
    friend TypeDomaineHebdomadaire operator-(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b)
    {
        uint32_t a0, a1, b0, b1;
        a.Mots(a0, a1);
        b.Mots(b0, b1);
        a.FixerMots(a0 & ~b0, a1 & ~b1);
        return a;
    }
    friend bool operator==(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&) = default;

private:
    // Bytes 0 to 2 (read as 2 and 1) and 3 to 6. No read spans two earlier writes, neither ours nor a
    // copy's (4 bytes at 0, then 4 at 3): a read that does cannot take its bytes from the pending writes
    // and stalls, and sets are made and read back at every relation the walks visit.
    void Mots(uint32_t& bas, uint32_t& haut) const
    {
        uint16_t b01;
        std::memcpy(&b01, Octets, 2);
        bas = b01 | uint32_t(Octets[2]) << 16;
        std::memcpy(&haut, Octets + 3, 4);
    }
    void FixerMots(uint32_t bas, uint32_t haut)
    {
        const uint16_t b01 = uint16_t(bas);
        std::memcpy(Octets, &b01, 2);
        Octets[2] = uint8_t(bas >> 16);
        std::memcpy(Octets + 3, &haut, 4);
    }
};
#pragma pack(pop)
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);
static_assert(std::is_trivially_copyable_v<TypeDomaineHebdomadaire>);

// A set of up to 256 members: member n is bit n mod 8 of byte n div 8.
struct TypeEnsemble256 {
    uint8_t Octets[32]{};

    bool Contient(int32_t membre) const
    {
        return membre >= 0 && membre < 256 && (Octets[membre >> 3] >> (membre & 7)) & 1;
    }
    friend bool operator==(const TypeEnsemble256&, const TypeEnsemble256&) = default;
};
static_assert(sizeof(TypeEnsemble256) == 32);

// Month ranks of the school year: rank r is bit r (1 to 13); rank 1 is the month of its first date.
using TypeEnsembleMois = uint16_t;

inline bool MoisPresent(TypeEnsembleMois mois, int32_t rang)
{
    return rang >= 0 && rang < 16 && (mois >> rang) & 1;
}
inline void InclureMois(TypeEnsembleMois& mois, int32_t rang)
{
    if (rang >= 0 && rang < 16)
        mois = static_cast<TypeEnsembleMois>(mois | (1u << rang));
}

// Calendar computations. The first date is the first date of the school year; dates are date-times
// whose integral part is the day. Weekdays run 1 = Sunday .. 7 = Saturday unless said otherwise.
class TMethodesCalendrier {
public:
    TMethodesCalendrier() = delete;

    // Without the calendar flag: floor((day - first day) / 7) + 1 (the first date is in week 1, the
    // seven days before it in week 0); with it, the ISO 8601 week number of the date.
    static int32_t NumeroDeSemaine(bool calendrier, double date, double premiereDate);
    static std::string NumeroDeSemaineEnChaine(int32_t semaine, bool calendrier, double premiereDate);
    // The date first date + 7 x n in the short date format.
    static std::string DateDeLaSemaine(int32_t n, double premiereDate);
    // The day before weekday j of week n (callers add the day themselves).
    static double VeilleDuJourDeLaSemaine(int32_t semaine, int32_t jour, double premiereDate);
    // The date of weekday j at most three days before or after the date.
    static double JourLePlusProche(int32_t jour, double date);
    // The same with ISO weekdays (1 = Monday .. 7 = Sunday).
    static double JourLePlusProcheISO(int32_t jour, double date);
    // The month number of the r-th month counted from the date's month (r = 1: the date's month).
    static int32_t MoisDeRang(int32_t rang, double date);
    // The first day of that month; with the Monday flag, the Monday on or before it.
    static double PremierJourDuMois(int32_t rang, bool lundi, double date);
    // The month's name in the process-wide settings (empty outside 1..12).
    static std::string NomDuMois(int32_t mois, bool long_, bool majuscule);
    // The weeks of the r-th month counted from the first date's month, the last bounded to 52 when asked.
    static void SemainesDuMois(int32_t rang, bool borne, double premiereDate, int32_t& premiere, int32_t& derniere);
    // The month a week is counted with, its rank and the weeks counted with that month.
    static void MoisDeLaSemaine(int32_t semaine, double premiereDate, int32_t& premiere, int32_t& derniere,
                                int32_t& mois, int32_t& rang);
};

// Operations on week sets; weeks are looked at in 1..52 unless said otherwise.
class TMethodesDomaine {
public:
    TMethodesDomaine() = delete;

    static int32_t PremiereSemaine(const TypeDomaineHebdomadaire& d); // 0 when none
    static int32_t DerniereSemaine(const TypeDomaineHebdomadaire& d); // 0 when none
    static int32_t NombreDeSemaines(const TypeDomaineHebdomadaire& d);
    // The n-th week present from week 1; 0 when fewer than n or n < 1.
    static int32_t NiemeSemaine(const TypeDomaineHebdomadaire& d, int32_t n);
    // The rank of week w among the weeks of 1..w in the same state (present or absent) as w.
    static int32_t RangDeLaSemaine(const TypeDomaineHebdomadaire& d, int32_t semaine);
    // The first week present and the last week of the run that starts there; both 0 when none.
    static void PremierBloc(const TypeDomaineHebdomadaire& d, int32_t& premiere, int32_t& derniere);
    // True when the set is exactly its first run, with no other bit at all.
    static bool EstUnSeulBloc(const TypeDomaineHebdomadaire& d);
    static TypeDomaineHebdomadaire Enveloppe(const TypeDomaineHebdomadaire& d);
    static TypeDomaineHebdomadaire DomaineDeLaDate(bool jusqua, bool inclus, double date, double premiereDate);
    static TypeDomaineHebdomadaire DomaineEntreDeuxDates(double date1, double date2, double premiereDate);
    // Adds or removes the weeks that fall on the chosen positions of a cycle of `cycle` weeks, over
    // the weeks from the first to the last of the set.
    static void AlternerSemaines(TypeDomaineHebdomadaire& d, bool ajouter, bool debut, int32_t cycle,
                                 int32_t nombre);
    // Sort order of arrays of week sets: the highest week held by one set only decides.
    static int32_t ComparerDomainesParLaFin(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b);
    // "[1..3,5,9..10]": the runs of the members 1..n.
    static std::string DomaineEnChaine(const TypeEnsemble256& ensemble, int32_t n);
    static std::string DomaineEnChaine(const TypeDomaineHebdomadaire& d, int32_t n);
    static int32_t PremierMois(TypeEnsembleMois mois); // 0 when none of 1..13
    static int32_t DernierMois(TypeEnsembleMois mois);
    static TypeEnsembleMois MoisComplets(const TypeDomaineHebdomadaire& d, bool attribution, double premiereDate);
    static TypeDomaineHebdomadaire DomaineDesMois(TypeEnsembleMois mois, double premiereDate);
    static int64_t DomaineEnEntier(const TypeDomaineHebdomadaire& d);
    static TypeDomaineHebdomadaire DomaineDepuisEntier(int64_t valeur);
    // "le 3 septembre 2007": the day at offset k of the set's first week.
    static std::string DateEnChaine(const TypeDomaineHebdomadaire& d, int32_t jour, std::string_view format,
                                    double premiereDate);
    // "du 3 au 7 septembre 2007", "03/09 - 07/09": from offset ks of the first week to offset ke of the last.
    static std::string PeriodeEnChaine(const TypeDomaineHebdomadaire& d, int32_t jourDebut, int32_t jourFin,
                                       std::string_view format, double premiereDate);
};

// The groups of a date format text once its keyword is gone: counts of the weekday ("j"), day ("d"),
// month ("m") and year ("y") letters, and whether the year is written only when the dates' years differ.
struct FormatDateAnalyse {
    int32_t J = 0;
    int32_t D = 0;
    int32_t M = 0;
    int32_t Y = 0;
    bool AnneeSiDifferente = false;
};

// How many times the first character of the text repeats at its start (0 when it is not `lettre`).
int32_t NombreDeRepetitions(std::string_view texte, char lettre);
FormatDateAnalyse AnalyserFormatDate(std::string_view format);
std::string FormaterDate(int32_t j, int32_t d, int32_t m, int32_t y, double date);
