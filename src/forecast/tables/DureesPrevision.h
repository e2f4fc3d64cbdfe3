#pragma once

// The forecast's field group of weekly durations: whole class, split class and reduced group, in days, which
// the forecast services, the forecast class services and the subject-MEF relations (their school's, suffix
// `Etablissement`) hold alike, each table storing them at its own file positions and in its own order.
// Declared once here: the kinds, the members, the layout fields placed at the table's positions, the dump
// lines named as the members, the duration of a kind, the total and the check after a read.

#include "datafile/CadreTables.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Duration kinds of the forecast.
namespace GenreDureePrevision {
constexpr uint8_t Classe = 0, Dedoublee = 1, Reduite = 2;
}

// The three durations in a packed memory record, in kind order; the static_assert takes the semicolon.
#define VOK_MEMBRES_DUREES_PREVISION(suffixe)                                                                         \
    double DureeClasse##suffixe; /* days */                                                                           \
    double DureeDedoublee##suffixe;                                                                                   \
    double DureeReduite##suffixe;                                                                                     \
    static_assert(true)

// The layout's three fields of a record T, at the file positions of each kind, `largeur` bytes each on file
// (4: whole minutes, `Conversion::MinutesEnJours`; 8: days, `Conversion::Reel`).
#define VOK_CHAMP_DUREE_PREVISION(T, membre, position, largeur, conversion)                                           \
    ::cadre::Champ { uint16_t(position), uint16_t(largeur), uint16_t(offsetof(T, membre)), 8, conversion }
#define VOK_CHAMPS_DUREES_PREVISION(T, suffixe, classe, dedoublee, reduite, largeur, conversion)                      \
    std::array<::cadre::Champ, 3>                                                                                     \
    {                                                                                                                 \
        VOK_CHAMP_DUREE_PREVISION(T, DureeClasse##suffixe, classe, largeur, conversion),                              \
            VOK_CHAMP_DUREE_PREVISION(T, DureeDedoublee##suffixe, dedoublee, largeur, conversion),                    \
            VOK_CHAMP_DUREE_PREVISION(T, DureeReduite##suffixe, reduite, largeur, conversion)                         \
    }

// The dump lines, each named as its member ("DureeClasse = %s;") and written by the table's `texte(double)`.
#define VOK_TRACE_DUREE_PREVISION(T, membre, texte)                                                                   \
    ::cadre::ChampTrace                                                                                               \
    {                                                                                                                 \
        #membre " = %s;", 0, 0, ::cadre::GenreTrace::Texte,                                                           \
            [](const void* a) { return texte(static_cast<const T*>(a)->membre); }                                    \
    }
#define VOK_TRACE_DUREES_PREVISION(T, suffixe, texte)                                                                 \
    std::array<::cadre::ChampTrace, 3>                                                                                \
    {                                                                                                                 \
        VOK_TRACE_DUREE_PREVISION(T, DureeClasse##suffixe, texte),                                                    \
            VOK_TRACE_DUREE_PREVISION(T, DureeDedoublee##suffixe, texte),                                             \
            VOK_TRACE_DUREE_PREVISION(T, DureeReduite##suffixe, texte)                                                \
    }

// What is read of the three durations of a record T, the members at those offsets (VOK_DUREES_PREVISION).
template <class T, uint16_t Classe, uint16_t Dedoublee, uint16_t Reduite>
struct DureesPrevision {
    static double Lue(const T& t, uint16_t membre)
    {
        double d;
        std::memcpy(&d, reinterpret_cast<const uint8_t*>(&t) + membre, sizeof d);
        return d;
    }
    // The duration of a kind (GenreDureePrevision); 0 for another.
    static double DeGenre(const T& t, uint8_t genre)
    {
        switch (genre) {
        case GenreDureePrevision::Classe: return Lue(t, Classe);
        case GenreDureePrevision::Dedoublee: return Lue(t, Dedoublee);
        case GenreDureePrevision::Reduite: return Lue(t, Reduite);
        default: return 0;
        }
    }
    static double Totale(const T& t) { return Lue(t, Classe) + Lue(t, Dedoublee) + Lue(t, Reduite); }
    // A duration that is no number breaks every sum of hours: a record read with one is refused.
    static bool Finies(const T& t)
    {
        return std::isfinite(Lue(t, Classe)) && std::isfinite(Lue(t, Dedoublee)) && std::isfinite(Lue(t, Reduite));
    }
};
#define VOK_DUREES_PREVISION(T, suffixe)                                                                              \
    DureesPrevision<T, uint16_t(offsetof(T, DureeClasse##suffixe)), uint16_t(offsetof(T, DureeDedoublee##suffixe)), \
                    uint16_t(offsetof(T, DureeReduite##suffixe))>
