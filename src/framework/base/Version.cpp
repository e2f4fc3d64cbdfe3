/*
 * Compares, stores, prints and parses four-number versions. The comparison functions all end in
 * Comparer, which looks at the leading fields only, while the fixed-argument forms first pack
 * their numbers into a local array and pass a span over it. Storage uses a 272-byte form whose
 * numbers are written byte by byte, and the program's own version serves both as the current
 * version and as the fallback when a parsed part is not a number.
 */
#include "framework/base/Version.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// In the order major, minor, revision, construction; LireVersion indexes it by the rank of the
// part, so the order must match Champs.
constexpr uint32_t VersionProgramme[4] = {13, 0, 5, 7};

std::array<uint32_t, 4> Champs(const TypeVersion& v) { return {v.Majeure, v.Mineure, v.Revision, v.Construction}; }

// Compares the first n fields; the sign of the first difference, 0 when all are equal.
int Comparer(const std::array<uint32_t, 4>& a, std::span<const uint32_t> b)
{
    size_t n = std::min<size_t>(b.size(), 4);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// A negative count becomes 0, which gives an empty span and a false answer; a count above 4 would
// otherwise run past the four-number arrays.
size_t Nombre(int32_t n) { return static_cast<size_t>(std::clamp(n, 0, 4)); }

void EcrireLE(uint8_t* p, uint32_t x)
{
    // Lowest byte first: 272 (0x110) is written as 10 01 00 00 in hexadecimal.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(x >> (8 * i));
}

uint32_t LireLE(const uint8_t* p)
{
    uint32_t x = 0;
    // Starts from the highest byte, so that each shift makes room for the next lower one; this
    // undoes EcrireLE.
    for (int i = 3; i >= 0; --i)
        x = (x << 8) | p[i];
    return x;
}

} // namespace

// Nom has no guaranteed terminating zero, so the length byte alone tells where the name ends.
std::string NomVersion(const TypeVersion& v) { return std::string(v.Nom, v.LongueurNom); }

void FixerNomVersion(TypeVersion& v, std::string_view nom)
{
    // A longer name is cut at 255 bytes, the most that both the array and the length byte can
    // hold. Bytes of Nom after the new name are left unchanged.
    size_t n = std::min<size_t>(nom.size(), sizeof(v.Nom));
    std::memcpy(v.Nom, nom.data(), n);
    v.LongueurNom = static_cast<uint8_t>(n);
}

std::array<uint8_t, TailleTypeVersion> VersionVersOctets(const TypeVersion& v)
{
    std::array<uint8_t, TailleTypeVersion> r{};
    r[0] = v.LongueurNom;
    std::memcpy(&r[1], v.Nom, sizeof(v.Nom));
    EcrireLE(&r[256], v.Majeure);
    EcrireLE(&r[260], v.Mineure);
    EcrireLE(&r[264], v.Revision);
    EcrireLE(&r[268], v.Construction);
    return r;
}

// The caller must supply at least 272 readable bytes, since no length is passed. The offsets
// mirror those of VersionVersOctets and must change together with them.
TypeVersion VersionDepuisOctets(const uint8_t* octets)
{
    TypeVersion v;
    v.LongueurNom = octets[0];
    std::memcpy(v.Nom, octets + 1, sizeof(v.Nom));
    v.Majeure = LireLE(octets + 256);
    v.Mineure = LireLE(octets + 260);
    v.Revision = LireLE(octets + 264);
    v.Construction = LireLE(octets + 268);
    return v;
}

void InitialiserVersionDuProgramme(TypeVersion& v)
{
    // The reset also zeroes the unused bytes of Nom, which the stored form copies in full.
    v = TypeVersion{};
    FixerNomVersion(v, "VOK");
    v.Majeure = VersionProgramme[0];
    v.Mineure = VersionProgramme[1];
    v.Revision = VersionProgramme[2];
    v.Construction = VersionProgramme[3];
}

bool VersionAnterieureATableau(const TypeVersion& v, std::span<const uint32_t> nombres)
{
    return !nombres.empty() && Comparer(Champs(v), nombres) < 0;
}

bool VersionEgaleATableau(const TypeVersion& v, std::span<const uint32_t> nombres)
{
    // Comparer finds no difference in an empty span and returns 0, so without the first test an
    // empty array would count as equal.
    return !nombres.empty() && Comparer(Champs(v), nombres) == 0;
}

bool VersionAnterieureOuEgaleATableau(const TypeVersion& v, std::span<const uint32_t> nombres)
{
    return !nombres.empty() && Comparer(Champs(v), nombres) <= 0;
}

bool VersionAnterieure(const TypeVersion& a, const TypeVersion& b, int32_t n)
{
    // The named copy must outlive the call, because the span only points into it.
    auto cb = Champs(b);
    return VersionAnterieureATableau(a, std::span<const uint32_t>(cb.data(), Nombre(n)));
}

bool VersionsEgales(const TypeVersion& a, const TypeVersion& b, int32_t n)
{
    auto cb = Champs(b);
    return VersionEgaleATableau(a, std::span<const uint32_t>(cb.data(), Nombre(n)));
}

bool VersionAnterieureA(const TypeVersion& v, uint32_t majeure, uint32_t mineure, uint32_t revision,
                        uint32_t construction, int32_t n)
{
    const uint32_t c[4] = {majeure, mineure, revision, construction};
    return VersionAnterieureATableau(v, std::span<const uint32_t>(c, Nombre(n)));
}

bool VersionEgaleA(const TypeVersion& v, uint32_t majeure, uint32_t mineure, uint32_t revision, uint32_t construction,
                   int32_t n)
{
    const uint32_t c[4] = {majeure, mineure, revision, construction};
    return VersionEgaleATableau(v, std::span<const uint32_t>(c, Nombre(n)));
}

bool VersionAnterieureOuEgaleA(const TypeVersion& v, uint32_t majeure, uint32_t mineure, uint32_t revision,
                               uint32_t construction, int32_t n)
{
    const uint32_t c[4] = {majeure, mineure, revision, construction};
    return VersionAnterieureOuEgaleATableau(v, std::span<const uint32_t>(c, Nombre(n)));
}

std::string TexteVersion(const TypeVersion& v, bool avecNom, int32_t n, std::string_view libelle)
{
    std::string r;
    if (avecNom && v.LongueurNom > 0) {
        r = NomVersion(v);
        r += ' ';
        r += libelle;
        r += ' ';
    }
    if (n >= 1)
        r += std::to_string(v.Majeure);
    if (n >= 2)
        r += "." + std::to_string(v.Mineure);
    if (n >= 3)
        r += "." + std::to_string(v.Revision);
    if (n == 4)
        r += "." + std::to_string(v.Construction);
    return r;
}

std::string TexteVersionComplete(const TypeVersion& v)
{
    return std::to_string(v.Majeure) + "." + std::to_string(v.Mineure) + "." + std::to_string(v.Revision) + "." +
           std::to_string(v.Construction);
}

std::string TexteVersionDuProgramme()
{
    TypeVersion v;
    InitialiserVersionDuProgramme(v);
    return TexteVersionComplete(v);
}

std::string LibelleVersion(const TypeVersion& v, std::string_view prefixe, std::string_view suffixe, int32_t n)
{
    std::string tete;
    // Majors below 11 show their number: 9.2.1 with prefix "V" and n = 3 gives "V9.2.1". From 11
    // on a year replaces the major, and the prefix moves after the dash, before the minor.
    if (v.Majeure < 11) {
        tete = std::string(prefixe) + std::to_string(v.Majeure);
        if (n > 1)
            tete += '.';
    } else {
        // Major 13 and anything above it get 2007.
        tete = "VOK" + std::string(suffixe) + " " + (v.Majeure == 11 ? "2005" : v.Majeure == 12 ? "2006" : "2007");
        if (n > 1)
            tete += " - " + std::string(prefixe);
    }
    switch (n) {
    case 1:
        return tete;
    case 2:
        return tete + std::to_string(v.Mineure);
    case 3:
        return tete + std::to_string(v.Mineure) + "." + std::to_string(v.Revision);
    default:
        return tete + std::to_string(v.Mineure) + "." + std::to_string(v.Revision) + "." +
               std::to_string(v.Construction);
    }
}

void LireVersion(std::string_view texte, TypeVersion& v)
{
    FixerNomVersion(v, "VOK");
    uint32_t* champs[4] = {&v.Majeure, &v.Mineure, &v.Revision, &v.Construction};
    size_t rang = 0;
    size_t debut = 0;
    // The index goes one past the last character, so the end of the text closes the last part as a
    // dot would. Parts after the fourth are not read.
    for (size_t i = 0; i <= texte.size() && rang < 4; ++i) {
        if (i < texte.size() && texte[i] != '.')
            continue;
        std::string_view partie = texte.substr(debut, i - debut);
        uint32_t valeur = 0;
        auto [fin, erreur] = std::from_chars(partie.data(), partie.data() + partie.size(), valeur);
        // The whole part must be digits that fit 32 bits; an empty part, "5a" or an overflow takes
        // the program's number of the same rank. "12..x" therefore gives 12, 0, 5 and leaves
        // Construction as it was.
        bool nombre = !partie.empty() && erreur == std::errc() && fin == partie.data() + partie.size();
        *champs[rang] = nombre ? valeur : VersionProgramme[rang];
        ++rang;
        debut = i + 1;
    }
}
