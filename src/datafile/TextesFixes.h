#pragma once

// Texts known when the program is built, made from words given as template arguments: a table's name in the
// base file from its label, its check messages from the article and label they speak of.

#include <array>
#include <cstddef>
#include <initializer_list>

namespace cadre {

// A word known when the program is built, for texts made from it then.
template <size_t N>
struct MotFixe {
    char texte[N]{};
    constexpr MotFixe(const char (&s)[N])
    {
        for (size_t i = 0; i < N; ++i)
            texte[i] = s[i];
    }
    static constexpr size_t longueur = N - 1;
};

namespace textes_fixes {

// The words put end to end, the first letter of those marked lowered, with a NUL after.
struct Morceau {
    const char* texte;
    size_t longueur;
    bool initialeMinuscule = false;
};
template <size_t Taille>
constexpr std::array<char, Taille + 1> Joindre(std::initializer_list<Morceau> morceaux)
{
    std::array<char, Taille + 1> t{};
    size_t i = 0;
    for (const Morceau& m : morceaux)
        for (size_t k = 0; k < m.longueur; ++k) {
            const char c = m.texte[k];
            t[i++] = k == 0 && m.initialeMinuscule && c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
    return t;
}

template <size_t N>
constexpr std::array<char, N> EnMajuscules(const MotFixe<N>& mot)
{
    std::array<char, N> t{};
    for (size_t i = 0; i < N; ++i) {
        const char c = mot.texte[i];
        t[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return t;
}

} // namespace textes_fixes
} // namespace cadre
