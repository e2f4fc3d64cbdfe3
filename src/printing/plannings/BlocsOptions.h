#pragma once

#include "framework/files/QxStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The stored form of the planning option blocks: each field an array over the sets of the block (the planning
// kinds), stored field after field, element k of a field at offset o and of width w at o + k × w. Booleans
// and bytes take 1 byte, integers 4 (little-endian), texts 256 (a length byte, then up to 255 bytes of UTF-8
// cut on a character boundary). A block lists its fields with their offsets in one table (a visitor), which
// a static_assert walks: every offset must follow the widths of the fields and gaps before it.

namespace blocs_options {

constexpr size_t LargeurTexte = 256;

template <class T>
struct Stockage;
template <>
struct Stockage<bool> {
    static constexpr size_t Largeur = 1;
};
template <>
struct Stockage<uint8_t> {
    static constexpr size_t Largeur = 1;
};
template <>
struct Stockage<int32_t> {
    static constexpr size_t Largeur = 4;
};
template <>
struct Stockage<std::string> {
    static constexpr size_t Largeur = LargeurTexte;
};
template <class T, size_t N>
struct Stockage<std::array<T, N>> {
    static constexpr size_t Largeur = N * Stockage<T>::Largeur;
};

// Short texts: UTF-8 cut to 255 bytes without splitting a character.
void EcrireTexte(uint8_t* p, const std::string& texte);
std::string LireTexte(const uint8_t* p);

inline void Ecrire(uint8_t* p, bool v) { p[0] = v ? 1 : 0; }
inline void Ecrire(uint8_t* p, uint8_t v) { p[0] = v; }
inline void Ecrire(uint8_t* p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    p[0] = uint8_t(u), p[1] = uint8_t(u >> 8), p[2] = uint8_t(u >> 16), p[3] = uint8_t(u >> 24);
}
inline void Ecrire(uint8_t* p, const std::string& v) { EcrireTexte(p, v); }
template <class T, size_t N>
void Ecrire(uint8_t* p, const std::array<T, N>& v)
{
    for (size_t i = 0; i < N; ++i)
        Ecrire(p + i * Stockage<T>::Largeur, v[i]);
}

inline void Lire(const uint8_t* p, bool& v) { v = p[0] != 0; }
inline void Lire(const uint8_t* p, uint8_t& v) { v = p[0]; }
inline void Lire(const uint8_t* p, int32_t& v)
{
    v = static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
inline void Lire(const uint8_t* p, std::string& v) { v = LireTexte(p); }
template <class T, size_t N>
void Lire(const uint8_t* p, std::array<T, N>& v)
{
    for (size_t i = 0; i < N; ++i)
        Lire(p + i * Stockage<T>::Largeur, v[i]);
}

// Walks a block's table at compile time: true when every field starts where the ones before it end, and the
// block ends at `taille`.
template <class Bloc>
struct VerificateurTable {
    size_t Position = 0;
    bool Correct = true;
    template <class T>
    constexpr void operator()(std::string_view, T Bloc::*, size_t offset)
    {
        Correct = Correct && offset == Position;
        Position = offset + Stockage<T>::Largeur;
    }
    constexpr void Vide(size_t offset, size_t largeur)
    {
        Correct = Correct && offset == Position;
        Position = offset + largeur;
    }
};

template <class Bloc, size_t Taille>
constexpr bool TableCorrecte()
{
    VerificateurTable<Bloc> v;
    Bloc::VisiterChamps(v);
    return v.Correct && v.Position == Taille;
}

template <class Bloc>
struct Ecrivain {
    const Bloc& Source;
    uint8_t* Octets;
    template <class T>
    void operator()(std::string_view, T Bloc::*champ, size_t offset)
    {
        Ecrire(Octets + offset, Source.*champ);
    }
    void Vide(size_t, size_t) {}
};

template <class Bloc>
struct Lecteur {
    Bloc& Cible;
    const uint8_t* Octets;
    template <class T>
    void operator()(std::string_view, T Bloc::*champ, size_t offset)
    {
        Lire(Octets + offset, Cible.*champ);
    }
    void Vide(size_t, size_t) {}
};

// The block as stored: gaps zero.
template <class Bloc, size_t Taille>
std::array<uint8_t, Taille> VersOctets(const Bloc& bloc)
{
    std::array<uint8_t, Taille> octets{};
    Ecrivain<Bloc> e{bloc, octets.data()};
    Bloc::VisiterChamps(e);
    return octets;
}

template <class Bloc, size_t Taille>
Bloc DepuisOctets(const std::array<uint8_t, Taille>& octets)
{
    Bloc bloc;
    Lecteur<Bloc> l{bloc, octets.data()};
    Bloc::VisiterChamps(l);
    return bloc;
}

// One stored block of the stream into `bloc`: without a stream, true at once; a longer stored block gives its
// first bytes (the stream goes on after it), a shorter one is refused and `bloc` stays as it was.
template <class Bloc, size_t Taille>
bool LireBlocFlux(Bloc& bloc, TStream* flux)
{
    if (!flux)
        return true;
    std::array<uint8_t, Taille> octets{};
    if (!TQxStream::LireBlocAuMoins(*flux, octets.data(), int32_t(Taille)))
        return false;
    bloc = DepuisOctets<Bloc, Taille>(octets);
    return true;
}

template <class Bloc, size_t Taille>
bool EcrireBlocFlux(const Bloc& bloc, TStream* flux)
{
    if (!flux)
        return true;
    const auto octets = VersOctets<Bloc, Taille>(bloc);
    return TQxStream::EcrireBloc(*flux, octets.data(), int32_t(Taille));
}

} // namespace blocs_options
