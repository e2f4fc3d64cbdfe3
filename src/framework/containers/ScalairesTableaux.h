#pragma once

#include <cstdint>
#include <string>

#include "framework/containers/ArrayTemplate.h"

// What the element type decides in the arrays of numbers, texts and dates: order, copy, trace and
// stored form. No element owns anything beyond its value.

// Within 1e-9 of each other, bound included.
int32_t ComparerAvecToleranceAbsolue(double a, double b);
// Within the smaller magnitude times 1e-12, never less than 1e-12.
int32_t ComparerAvecToleranceRelative(double a, double b);
// At most 15 significant digits, the user's decimal separator, scientific notation out of 1e-4..1e15.
std::string TexteReel(double valeur);
// The short date, then the long time unless the time of day has no hour, minute or second.
std::string TexteDateHeure(double date);
// The text as the 8-bit code page holds it, characters it lacks becoming "?".
std::string TexteLargeEnPageDeCode(const std::u16string& texte);
int32_t ComparerChainesSansCasse(const std::string& a, const std::string& b);
int32_t ComparerChainesLargesSansCasse(const std::u16string& a, const std::u16string& b);

template <class T>
int32_t ComparerExact(const T& a, const T& b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

inline double LireReel(IFormatter& formatter)
{
    double valeur = 0;
    ExigerLecture(formatter.LireDouble(valeur) == 8);
    return valeur;
}

struct TMethodesScalaireDouble {
    static int32_t Comparer(double a, double b, int32_t, int32_t) { return ComparerAvecToleranceAbsolue(a, b); }
    static void Copier(double source, double& destination, TContexteAssignation*) { destination = source; }
    static std::string Texte(double element) { return TexteReel(element); }
    static std::string Tracer(double element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("Double", Texte(element), t);
    }
    static void Ecrire(double element, IFormatter& formatter, TClassRef) { formatter.EcrireDouble(element); }
    static double Lire(IFormatter& formatter, TClassRef) { return LireReel(formatter); }
};

struct TMethodesScalaireReal {
    static int32_t Comparer(double a, double b, int32_t, int32_t) { return ComparerAvecToleranceRelative(a, b); }
    static void Copier(double source, double& destination, TContexteAssignation*) { destination = source; }
    static std::string Texte(double element) { return TexteReel(element); }
    static std::string Tracer(double element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("Real", Texte(element), t);
    }
    static void Ecrire(double element, IFormatter& formatter, TClassRef) { formatter.EcrireDouble(element); }
    static double Lire(IFormatter& formatter, TClassRef) { return LireReel(formatter); }
};

// Held in 4 bytes, stored widened to 8.
struct TMethodesScalaireSingle {
    static int32_t Comparer(float a, float b, int32_t, int32_t) { return ComparerAvecToleranceAbsolue(a, b); }
    static void Copier(float source, float& destination, TContexteAssignation*) { destination = source; }
    static std::string Texte(float element) { return TexteReel(element); }
    static std::string Tracer(float element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("Single", Texte(element), t);
    }
    static void Ecrire(float element, IFormatter& formatter, TClassRef) { formatter.EcrireDouble(element); }
    static float Lire(IFormatter& formatter, TClassRef) { return static_cast<float>(LireReel(formatter)); }
};

struct TMethodesScalaireInt64 {
    static int32_t Comparer(int64_t a, int64_t b, int32_t, int32_t) { return ComparerExact(a, b); }
    static void Copier(int64_t source, int64_t& destination, TContexteAssignation*) { destination = source; }
    static std::string Tracer(int64_t element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("INT64", std::to_string(element), t);
    }
    static void Ecrire(int64_t element, IFormatter& formatter, TClassRef) { formatter.EcrireInt64(element); }
    static int64_t Lire(IFormatter& formatter, TClassRef)
    {
        int64_t valeur = 0;
        ExigerLecture(formatter.LireInt64(valeur) == 8);
        return valeur;
    }
};

struct TMethodesScalaireTDateTime {
    static int32_t Comparer(double a, double b, int32_t, int32_t) { return ComparerExact(a, b); }
    static void Copier(double source, double& destination, TContexteAssignation*) { destination = source; }
    static std::string Tracer(double element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("TDateTime", TexteDateHeure(element), t);
    }
    static void Ecrire(double element, IFormatter& formatter, TClassRef) { formatter.EcrireDouble(element); }
    static double Lire(IFormatter& formatter, TClassRef) { return LireReel(formatter); }
};

struct TMethodesScalaireString {
    static int32_t Comparer(const std::string& a, const std::string& b, int32_t, int32_t)
    {
        return ComparerChainesSansCasse(a, b);
    }
    static void Copier(const std::string& source, std::string& destination, TContexteAssignation*)
    {
        destination = source;
    }
    static std::string Tracer(const std::string& element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("STRING", element, t);
    }
    static void Ecrire(const std::string& element, IFormatter& formatter, TClassRef) { formatter.EcrireChaine(element); }
    static std::string Lire(IFormatter& formatter, TClassRef)
    {
        std::string valeur;
        ExigerLecture(formatter.LireChaine(valeur) >= 0);
        return valeur;
    }
};

struct TMethodesScalaireWideString {
    static int32_t Comparer(const std::u16string& a, const std::u16string& b, int32_t, int32_t)
    {
        return ComparerChainesLargesSansCasse(a, b);
    }
    static void Copier(const std::u16string& source, std::u16string& destination, TContexteAssignation*)
    {
        destination = source;
    }
    static std::string Tracer(const std::u16string& element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("WideString", TexteLargeEnPageDeCode(element), t);
    }
    static void Ecrire(const std::u16string& element, IFormatter& formatter, TClassRef)
    {
        formatter.EcrireChaineLarge(element);
    }
    static std::u16string Lire(IFormatter& formatter, TClassRef)
    {
        std::u16string valeur;
        ExigerLecture(formatter.LireChaineLarge(valeur) >= 0);
        return valeur;
    }
};
