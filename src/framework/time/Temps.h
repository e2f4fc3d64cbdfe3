#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Sentinels of the saturated integer arithmetic of place values.
constexpr int32_t ValeurPlusInfinie = 0x7FFFFFFF;
constexpr int32_t ValeurInterdite = static_cast<int32_t>(0x80000001u); // minus infinity, the forbidden mark
constexpr int32_t ValeurPlusBasse = static_cast<int32_t>(0x80000002u); // the lowest value a sum reaches

// A duration: a number of days (1 hour = 1/24). May be negative, infinite or not a number (the value
// every reader gives on failure). Equality and order tolerate the rounding of floating point.
struct TypeDuree {
    double Valeur = 0;
};

TypeDuree AffecterDuree(double jours);
double DureeEnReel(TypeDuree d);
TypeDuree SommeDeDurees(TypeDuree d, TypeDuree e);
TypeDuree DifferenceDeDurees(TypeDuree d, TypeDuree e);
void AjouterADuree(TypeDuree& d, TypeDuree e);
void RetrancherADuree(TypeDuree& d, TypeDuree e);
TypeDuree OpposeeDeDuree(TypeDuree d);
TypeDuree DureeMultiplieeParReel(TypeDuree d, double x);
TypeDuree ReelMultiplieParDuree(double x, TypeDuree d);
TypeDuree DureeDiviseeParReel(TypeDuree d, double x);
double RapportDeDurees(TypeDuree d, TypeDuree e);
// How many whole times e fits in d (rounded down); ValeurPlusInfinie when e is zero.
int32_t NombreDeFoisDansDuree(TypeDuree d, TypeDuree e);

// 0 when equal within max(1E-12, 1E-12 x the smaller magnitude) days, else -1 or 1.
int32_t ComparerDurees(TypeDuree d, TypeDuree e);
int32_t ComparerDureeEtReel(TypeDuree d, double x);
bool DureesEgales(TypeDuree d, TypeDuree e);
bool DureeEgaleAReel(TypeDuree d, double x);
bool DureesDifferentes(TypeDuree d, TypeDuree e);
bool DureeDifferenteDeReel(TypeDuree d, double x);
bool DureeSuperieure(TypeDuree d, TypeDuree e);
bool DureeSuperieureAReel(TypeDuree d, double x);
bool DureeSuperieureOuEgale(TypeDuree d, TypeDuree e);
bool DureeSuperieureOuEgaleAReel(TypeDuree d, double x);
bool DureeInferieure(TypeDuree d, TypeDuree e);
bool DureeInferieureAReel(TypeDuree d, double x);
bool DureeInferieureOuEgale(TypeDuree d, TypeDuree e);
bool DureeInferieureOuEgaleAReel(TypeDuree d, double x);

inline TypeDuree operator+(TypeDuree d, TypeDuree e) { return SommeDeDurees(d, e); }
inline TypeDuree operator-(TypeDuree d, TypeDuree e) { return DifferenceDeDurees(d, e); }
inline TypeDuree operator-(TypeDuree d) { return OpposeeDeDuree(d); }
inline TypeDuree operator*(TypeDuree d, double x) { return DureeMultiplieeParReel(d, x); }
inline TypeDuree operator*(double x, TypeDuree d) { return ReelMultiplieParDuree(x, d); }
inline TypeDuree operator/(TypeDuree d, double x) { return DureeDiviseeParReel(d, x); }
inline double operator/(TypeDuree d, TypeDuree e) { return RapportDeDurees(d, e); }
inline TypeDuree& operator+=(TypeDuree& d, TypeDuree e) { AjouterADuree(d, e); return d; }
inline TypeDuree& operator-=(TypeDuree& d, TypeDuree e) { RetrancherADuree(d, e); return d; }
inline bool operator==(TypeDuree d, TypeDuree e) { return DureesEgales(d, e); }
inline bool operator==(TypeDuree d, double x) { return DureeEgaleAReel(d, x); }
inline bool operator<(TypeDuree d, TypeDuree e) { return DureeInferieure(d, e); }
inline bool operator<=(TypeDuree d, TypeDuree e) { return DureeInferieureOuEgale(d, e); }
inline bool operator>(TypeDuree d, TypeDuree e) { return DureeSuperieure(d, e); }
inline bool operator>=(TypeDuree d, TypeDuree e) { return DureeSuperieureOuEgale(d, e); }
inline bool operator<(TypeDuree d, double x) { return DureeInferieureAReel(d, x); }
inline bool operator<=(TypeDuree d, double x) { return DureeInferieureOuEgaleAReel(d, x); }
inline bool operator>(TypeDuree d, double x) { return DureeSuperieureAReel(d, x); }
inline bool operator>=(TypeDuree d, double x) { return DureeSuperieureOuEgaleAReel(d, x); }

// Whole units (u per day: 1440 minutes, 86400 seconds, 2400 hundredths of an hour), rounded half up
// and saturated to the sentinels.
int32_t DureeEnNombreDUnites(TypeDuree d, double unitesParJour);
TypeDuree DureeDepuisNombreDUnites(int32_t n, double unitesParJour);
TypeDuree DureeDepuisUnitesReelles(double x, double unitesParJour);
double DureeEnUnitesReelles(TypeDuree d, double unitesParJour);
bool DureeInfinie(TypeDuree d);
bool DureeIndefinie(TypeDuree d);
// Whole minutes show as whole hundredths of an hour through a piecewise-linear mapping inside each
// block of 3 minutes (5 hundredths); these two apply it and its inverse.
TypeDuree ConvertirEnDureeCentiemes(TypeDuree d);
TypeDuree ConvertirDepuisDureeCentiemes(TypeDuree d);
int32_t DureeEnCentiemesDHeure(TypeDuree d);
TypeDuree DureeDepuisCentiemesDHeure(int32_t n);
TypeDuree DureeDepuisCentiemesReels(double x);

class TMethodesMathematique {
public:
    TMethodesMathematique() = delete;

    // Saturated addition; the answer tells whether the total is (or reached the floor as) forbidden.
    static bool AjouterSature(int32_t& total, int32_t valeur);
    static int32_t MultiplierSature(int32_t a, int32_t b);
    // floor(x), ValeurPlusInfinie above the 32-bit range or for not a number, ValeurInterdite below.
    static int32_t PartieEntiere(double x);
    // Mode 0 down, 1 half up, 2 up, any other the nearest with ties to even.
    static int32_t Arrondir(int32_t mode, double x);
    static int32_t NombreDeBitsPositionnesDansOctet(uint8_t octet);
    static int32_t NombreDeBitsPositionnes(const void* bloc, int32_t octets);
};

// a × b / c on 64 bits, rounded to the nearest with halves away from zero, as the system's MulDiv; 0 when
// c is 0 (callers that scale by a size guard it themselves).
int32_t MulDiv(int64_t a, int64_t b, int64_t c);

// Hour texts: process-wide, set at start-up (the durations part replaces the hour letter and the
// minutes suffix from the dictionary).
extern std::string SeparateurHeure;       // "h"
extern std::string SuffixeMinutes;        // "mn"
extern std::string SuffixeSecondes;       // "s"
extern char SeparateurDecimalHoraire;     // the locale's decimal separator when the program started

// Routines on hours in minutes and in hundredths of an hour.
class TCustomTime {
public:
    TCustomTime() = delete;

    static std::string CentiemesEnChaine(int32_t n, bool decimal, std::string_view separateur, bool avecSeparateur);
    static std::string CentiemesEnChaineDecimale(int32_t n, bool court);
    static std::string MinutesEnChaine(int32_t m);
    // "1h30" -> 90, "-1h30" -> -90, "45" -> 45; EConvertError on a part that is not a whole number.
    static int32_t ChaineEnMinutes(std::string_view texte);
    // "1,50" -> 150; EConvertError on a part that is not a whole number.
    static int32_t ChaineEnCentiemes(std::string_view texte);
    static int32_t CentiemesEnMinutes(int32_t n);
    static int32_t MinutesEnCentiemes(int32_t m);
    static std::string AutreSeparateurHoraire();
    static int32_t MinutesEntreDeuxDates(double a, double b);
    static int64_t CentiemesDeSecondeEntreDeuxDates(double a, double b);
    // The time of day hour:minute; a full day (1.0) from hour 24 on. EConvertError on a bad minute.
    static double HeureDuJour(int32_t heure, int32_t minute);
    static double HeureDepuisMinutes(int32_t m);
};

int32_t MinutesDepuisMinuit(double heure);
