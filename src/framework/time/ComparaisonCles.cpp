#include "framework/time/ComparaisonCles.h"

#include "framework/base/ChaineUnicode.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

template <class T>
int32_t Signe(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
T Lire(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Upper case of the Windows-1252 code page, as the system's character tables give it.
uint8_t MajusculeCp1252(uint8_t c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<uint8_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<uint8_t>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A; // s caron
    case 0x9C: return 0x8C; // oe
    case 0x9E: return 0x8E; // z caron
    case 0xFF: return 0x9F; // y diaeresis
    default: return c;
    }
}

int32_t VersUtf16(const uint8_t* s, int32_t n, UChar* sortie)
{
    for (int32_t i = 0; i < n; ++i)
        sortie[i] = CaractereDepuis1252(s[i]);
    return n;
}

// One French collator per thread, secondary strength: case ignored, accents significant,
// punctuation not ignored. Index orders depend on it, so it is the same on every machine.
class Collateur {
public:
    Collateur()
    {
        UErrorCode statut = U_ZERO_ERROR;
        FCollateur = ucol_open("fr", &statut);
        if (U_FAILURE(statut) || FCollateur == nullptr) {
            statut = U_ZERO_ERROR;
            FCollateur = ucol_open("", &statut);
        }
        if (FCollateur != nullptr) {
            ucol_setStrength(FCollateur, UCOL_SECONDARY);
            statut = U_ZERO_ERROR;
            ucol_setAttribute(FCollateur, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &statut);
            FPoids = TablePoids(FCollateur);
        }
    }
    ~Collateur()
    {
        if (FCollateur != nullptr)
            ucol_close(FCollateur);
    }
    Collateur(const Collateur&) = delete;
    Collateur& operator=(const Collateur&) = delete;

    int32_t Comparer(const UChar* a, int32_t na, const UChar* b, int32_t nb) const
    {
        if (FCollateur == nullptr) {
            for (int32_t i = 0; i < na && i < nb; ++i)
                if (a[i] != b[i])
                    return Signe(a[i], b[i]);
            return Signe(na, nb);
        }
        switch (ucol_strcoll(FCollateur, a, na, b, nb)) {
        case UCOL_LESS: return -1;
        case UCOL_GREATER: return 1;
        default: return 0;
        }
    }

    // Appends the collation key of the text with its closing zero; false without a collator.
    bool AjouterCle(const UChar* texte, int32_t longueur, GrandVecteur<uint8_t>& sortie) const
    {
        if (FCollateur == nullptr)
            return false;
        size_t debut = sortie.size();
        sortie.resize(debut + 64);
        int32_t n = ucol_getSortKey(FCollateur, texte, longueur, sortie.data() + debut, 64);
        if (n > 64) {
            sortie.resize(debut + static_cast<size_t>(n));
            n = ucol_getSortKey(FCollateur, texte, longueur, sortie.data() + debut, n);
        }
        sortie.resize(debut + static_cast<size_t>(n));
        return n > 0;
    }
    bool Present() const { return FCollateur != nullptr; }

    // The key of a Windows-1252 text from the weights of its characters, with the collator's order;
    // false when the collator's rules do not allow it (the caller then asks the collator).
    bool AjouterCleDepuisPoids(const uint8_t* texte, uint32_t longueur, GrandVecteur<uint8_t>& sortie) const
    {
        if (!FPoids)
            return false;
        const TablePoidsOctets& t = *FPoids;
        uint8_t cle[255 * (MaxPrimaires + MaxSecondaires) + 2];
        if (longueur > 255)
            return false;
        uint8_t* p = cle;
        for (uint32_t i = 0; i < longueur; ++i) {
            const uint32_t e = t.Element(texte, longueur, i);
            std::memcpy(p, t.Primaires[e].data(), MaxPrimaires);
            p += t.NombrePrimaires[e];
        }
        *p++ = 0;
        for (uint32_t i = 0; i < longueur; ++i) {
            const uint32_t e = t.Element(texte, longueur, i);
            std::memcpy(p, t.Secondaires[e].data(), MaxSecondaires);
            p += t.NombreSecondaires[e];
        }
        *p++ = 0;
        sortie.insert(sortie.end(), cle, p);
        return true;
    }

    // Two Windows-1252 texts compared as their keys would be, without making them; false when the
    // collator's rules do not allow it.
    bool ComparerDepuisPoids(const uint8_t* a, uint32_t na, const uint8_t* b, uint32_t nb, int32_t& resultat) const
    {
        if (!FPoids)
            return false;
        const TablePoidsOctets& t = *FPoids;
        // The bytes both begin with weigh the same in both, up to the last element that lies wholly
        // within them: a byte that may start a pair could be weighed with the first differing one.
        uint32_t debut = 0;
        const uint32_t commun = std::min(na, nb);
        while (debut < commun && a[debut] == b[debut])
            ++debut;
        if (debut == na && na == nb) {
            resultat = 0;
            return true;
        }
        while (debut > 0 && t.Suite[a[debut - 1]] >= 0)
            --debut;
        for (int niveau = 0; niveau < 2; ++niveau) {
            Curseur x{a, na, debut}, y{b, nb, debut};
            for (;;) {
                const uint8_t p = t.Prochain(x, niveau), q = t.Prochain(y, niveau);
                if (p != q) {
                    resultat = p < q ? -1 : 1;
                    return true;
                }
                if (p == 0)
                    break;
            }
        }
        resultat = 0;
        return true;
    }

private:
    static constexpr size_t MaxPrimaires = 4;
    static constexpr size_t MaxSecondaires = 4;

    struct Curseur {
        const uint8_t* Texte;
        uint32_t Longueur;
        uint32_t I;
        const uint8_t* Poids = nullptr;
        uint32_t Reste = 0;
    };

    // Per byte, then per pair of bytes the collator weighs as one (at 256 + the first byte): the
    // ranks of its non-zero primary weights, then of its non-zero secondary weights, one byte each.
    // Ranks start at 1, so 0 ends a run below any weight.
    struct TablePoidsOctets {
        std::array<std::array<uint8_t, MaxPrimaires>, 512> Primaires{};
        std::array<uint8_t, 512> NombrePrimaires{};
        std::array<std::array<uint8_t, MaxSecondaires>, 512> Secondaires{};
        std::array<uint8_t, 512> NombreSecondaires{};
        std::array<int16_t, 256> Suite{}; // the byte that makes a pair with this one, or -1

        // The element at i (a byte, or a pair, i then passing its first byte).
        uint32_t Element(const uint8_t* texte, uint32_t longueur, uint32_t& i) const
        {
            const uint8_t c = texte[i];
            if (Suite[c] >= 0 && i + 1 < longueur && texte[i + 1] == Suite[c]) {
                ++i;
                return 256u + c;
            }
            return c;
        }

        // The next weight of the level (0 primary, 1 secondary), 0 past the end.
        uint8_t Prochain(Curseur& c, int niveau) const
        {
            while (c.Reste == 0) {
                if (c.I >= c.Longueur)
                    return 0;
                const uint32_t e = Element(c.Texte, c.Longueur, c.I);
                ++c.I;
                c.Poids = niveau == 0 ? Primaires[e].data() : Secondaires[e].data();
                c.Reste = niveau == 0 ? NombrePrimaires[e] : NombreSecondaires[e];
            }
            --c.Reste;
            return *c.Poids++;
        }
    };

    // Without reordering, backward accents or a case level, the collator compares two texts by
    // their runs of non-zero primary weights, then of non-zero secondary weights, each character
    // giving its own weights, except the pairs it weighs as one ("l·"): the weights of the page's
    // characters and of those pairs then order every text of the code page. Null when the
    // collator's rules ask for more.
    static std::unique_ptr<TablePoidsOctets> TablePoids(UCollator* collateur)
    {
        UErrorCode statut = U_ZERO_ERROR;
        if (ucol_getAttribute(collateur, UCOL_FRENCH_COLLATION, &statut) != UCOL_OFF ||
            ucol_getAttribute(collateur, UCOL_CASE_LEVEL, &statut) != UCOL_OFF ||
            ucol_getAttribute(collateur, UCOL_NUMERIC_COLLATION, &statut) != UCOL_OFF ||
            ucol_getAttribute(collateur, UCOL_NORMALIZATION_MODE, &statut) != UCOL_OFF ||
            ucol_getReorderCodes(collateur, nullptr, 0, &statut) != 0 || U_FAILURE(statut))
            return nullptr;
        UChar page[256];
        for (int c = 0; c < 256; ++c) {
            const uint8_t octet = static_cast<uint8_t>(c);
            VersUtf16(&octet, 1, &page[c]);
        }
        // The sequences weighed as one that the page's characters alone make: pairs, at most one
        // per first character.
        std::array<int16_t, 256> suite;
        suite.fill(-1);
        USet* contractions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collateur, contractions, nullptr, true, &statut);
        bool simples = U_SUCCESS(statut);
        for (int32_t k = 0, n = uset_getItemCount(contractions); simples && k < n; ++k) {
            UChar32 de = 0, a = 0;
            UChar chaine[64];
            int32_t longueur = uset_getItem(contractions, k, &de, &a, chaine, 64, &statut);
            if (U_FAILURE(statut) || longueur > 64) {
                simples = false;
                break;
            }
            int octets[64];
            bool tousDeLaPage = longueur > 0;
            for (int32_t i = 0; i < longueur && tousDeLaPage; ++i) {
                octets[i] = static_cast<int>(std::find(page, page + 256, chaine[i]) - page);
                tousDeLaPage = octets[i] < 256;
            }
            if (!tousDeLaPage)
                continue;
            simples = longueur == 2 && suite[octets[0]] < 0;
            if (simples)
                suite[octets[0]] = static_cast<int16_t>(octets[1]);
        }
        uset_close(contractions);
        if (!simples)
            return nullptr;

        // The weights of each character: the iterator gives each element in two halves, the
        // second marked 0xC0 when it carries the low bits of the primary or secondary weight.
        std::array<std::vector<std::pair<uint32_t, uint32_t>>, 512> elements;
        UCollationElements* iterateur = ucol_openElements(collateur, page, 1, &statut);
        for (int c = 0; c < 512 && U_SUCCESS(statut); ++c) {
            if (c >= 256 && suite[c - 256] < 0)
                continue;
            const UChar paire[2] = {page[c & 0xFF], c >= 256 ? page[suite[c - 256]] : UChar{0}};
            ucol_setText(iterateur, paire, c >= 256 ? 2 : 1, &statut);
            for (int32_t e = ucol_next(iterateur, &statut); U_SUCCESS(statut) && e != UCOL_NULLORDER;
                 e = ucol_next(iterateur, &statut)) {
                const uint32_t v = static_cast<uint32_t>(e);
                if ((v & 0xC0) == 0xC0 && !elements[c].empty()) {
                    elements[c].back().first |= v >> 16;
                    elements[c].back().second |= (v >> 8) & 0xFF;
                } else {
                    elements[c].emplace_back(v & 0xFFFF0000u, v & 0xFF00u);
                }
            }
        }
        if (iterateur != nullptr)
            ucol_closeElements(iterateur);
        if (U_FAILURE(statut))
            return nullptr;

        std::vector<uint32_t> primaires, secondaires;
        for (const auto& liste : elements)
            for (auto [p, s] : liste) {
                if (p != 0)
                    primaires.push_back(p);
                if (s != 0)
                    secondaires.push_back(s);
            }
        for (auto* v : {&primaires, &secondaires}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        if (primaires.size() >= 0xFF || secondaires.size() >= 0xFF)
            return nullptr;
        auto rang = [](const std::vector<uint32_t>& v, uint32_t poids) {
            return static_cast<uint32_t>(std::lower_bound(v.begin(), v.end(), poids) - v.begin()) + 1;
        };
        auto table = std::make_unique<TablePoidsOctets>();
        table->Suite = suite;
        for (int c = 0; c < 512; ++c) {
            for (auto [p, s] : elements[c]) {
                if (p != 0) {
                    if (table->NombrePrimaires[c] == MaxPrimaires)
                        return nullptr;
                    table->Primaires[c][table->NombrePrimaires[c]++] = static_cast<uint8_t>(rang(primaires, p));
                }
                if (s != 0) {
                    if (table->NombreSecondaires[c] == MaxSecondaires)
                        return nullptr;
                    table->Secondaires[c][table->NombreSecondaires[c]++] =
                        static_cast<uint8_t>(rang(secondaires, s));
                }
            }
        }
        return table;
    }

    UCollator* FCollateur = nullptr;
    std::unique_ptr<TablePoidsOctets> FPoids;
};

const Collateur& CollateurDuThread()
{
    thread_local Collateur collateur;
    return collateur;
}

// The characters a length-prefixed field of this width holds.
uint32_t CapaciteCourte(uint32_t largeur)
{
    return largeur == 0 ? 255 : std::min<uint32_t>(largeur - 1, 255);
}

int32_t ComparerCourtes(const void* a, const void* b, uint32_t maximum)
{
    auto sa = static_cast<const uint8_t*>(a);
    auto sb = static_cast<const uint8_t*>(b);
    int32_t na = sa[0];
    int32_t nb = sb[0];
    if (static_cast<uint32_t>(na) > maximum)
        na = static_cast<int32_t>(maximum);
    if (static_cast<uint32_t>(nb) > maximum)
        nb = static_cast<int32_t>(maximum);
    int32_t resultat = 0;
    if (CollateurDuThread().ComparerDepuisPoids(sa + 1, static_cast<uint32_t>(na), sb + 1, static_cast<uint32_t>(nb),
                                                resultat))
        return resultat;
    UChar ua[255];
    UChar ub[255];
    VersUtf16(sa + 1, na, ua);
    VersUtf16(sb + 1, nb, ub);
    return CollateurDuThread().Comparer(ua, na, ub, nb);
}

// Civil year x 12 + month of a date in days since 1899-12-30 (time part ignored).
int64_t MoisAbsolu(double date)
{
    double jour = std::trunc(date);
    if (!(jour > -1e9 && jour < 1e9)) // out of any calendar: keep the order, avoid overflow
        jour = jour > 0 ? 1e9 : -1e9;
    int64_t z = static_cast<int64_t>(jour) - 25569 + 719468; // days since 0000-03-01
    int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    int64_t jourEre = z - ere * 146097;
    int64_t anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    int64_t jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
    int64_t mp = (5 * jourAnnee + 2) / 153;
    int64_t mois = mp < 10 ? mp + 3 : mp - 9;
    int64_t annee = anneeEre + ere * 400 + (mois <= 2 ? 1 : 0);
    return annee * 12 + mois;
}

bool ReelsEgaux(double a, double b)
{
    if (a == b)
        return true;
    double plusPetite = std::fmin(std::fabs(a), std::fabs(b));
    double tolerance = std::fmax(1e-12, 1e-12 * plusPetite);
    return std::fabs(a - b) <= tolerance;
}

int32_t ComparerSuiteReels(const void* a, const void* b, uint32_t largeur, bool raccourci)
{
    auto pa = static_cast<const uint8_t*>(a);
    auto pb = static_cast<const uint8_t*>(b);
    for (uint32_t i = 0; i + sizeof(double) <= largeur; i += sizeof(double)) {
        if (raccourci && std::memcmp(pa + i, pb + i, sizeof(double)) == 0)
            continue;
        double x = Lire<double>(pa + i);
        double y = Lire<double>(pb + i);
        // A value that is no number (bytes of a damaged file) comes after every number and equals its
        // like, so that the order stays one in which indexes can be searched.
        const bool nx = std::isnan(x), ny = std::isnan(y);
        if (nx || ny) {
            if (nx && ny)
                continue;
            return nx ? 1 : -1;
        }
        if (ReelsEgaux(x, y))
            continue;
        return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

int32_t ComparerZones(const void* a, const void* b, uint32_t largeur)
{
    int r = largeur == 0 ? 0 : std::memcmp(a, b, largeur);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int32_t ComparerZonesInverse(const void* a, const void* b, uint32_t largeur)
{
    return ComparerZones(b, a, largeur);
}

int32_t ComparerChainesZ(const void* a, const void* b, uint32_t largeur)
{
    auto sa = static_cast<const uint8_t*>(a);
    auto sb = static_cast<const uint8_t*>(b);
    for (uint32_t i = 0; i < largeur; ++i) {
        if (sa[i] != sb[i])
            return Signe(sa[i], sb[i]);
        if (sa[i] == 0)
            break;
    }
    return 0;
}

int32_t ComparerChainesZSansCasse(const void* a, const void* b, uint32_t largeur)
{
    auto sa = static_cast<const uint8_t*>(a);
    auto sb = static_cast<const uint8_t*>(b);
    for (uint32_t i = 0; i < largeur; ++i) {
        uint8_t ca = MajusculeCp1252(sa[i]);
        uint8_t cb = MajusculeCp1252(sb[i]);
        if (ca != cb)
            return Signe(ca, cb);
        if (ca == 0)
            break;
    }
    return 0;
}

int32_t ComparerChainesCourtes(const void* a, const void* b, uint32_t largeur)
{
    return ComparerCourtes(a, b, CapaciteCourte(largeur));
}

int32_t ComparerChainesCourtesDebut(const void* a, const void* b, uint32_t largeur)
{
    return ComparerCourtes(a, b, largeur);
}

int32_t ComparerOctet(const void* a, const void* b, uint32_t)
{
    return Signe(*static_cast<const uint8_t*>(a), *static_cast<const uint8_t*>(b));
}

int32_t ComparerOctetInverse(const void* a, const void* b, uint32_t)
{
    return Signe(*static_cast<const uint8_t*>(b), *static_cast<const uint8_t*>(a));
}

int32_t ComparerCardinaux(const void* a, const void* b, uint32_t)
{
    return Signe(Lire<uint32_t>(a), Lire<uint32_t>(b));
}

int32_t ComparerCardinauxInverse(const void* a, const void* b, uint32_t)
{
    return Signe(Lire<uint32_t>(b), Lire<uint32_t>(a));
}

int32_t ComparerSuitesDeCardinaux(const void* a, const void* b, uint32_t largeur)
{
    auto pa = static_cast<const uint8_t*>(a);
    auto pb = static_cast<const uint8_t*>(b);
    for (uint32_t i = 0; i + 4 <= largeur; i += 4) {
        int32_t r = Signe(Lire<uint32_t>(pa + i), Lire<uint32_t>(pb + i));
        if (r != 0)
            return r;
    }
    return 0;
}

int32_t ComparerEntiers(const void* a, const void* b, uint32_t)
{
    return Signe(Lire<int32_t>(a), Lire<int32_t>(b));
}

int32_t ComparerEntiers(int32_t a, int32_t b)
{
    return Signe(a, b);
}

int32_t ComparerEntiersInverse(const void* a, const void* b, uint32_t)
{
    return Signe(Lire<int32_t>(b), Lire<int32_t>(a));
}

int32_t ComparerReels(const void* a, const void* b, uint32_t largeur)
{
    return ComparerSuiteReels(a, b, largeur, true);
}

int32_t ComparerReelsInverse(const void* a, const void* b, uint32_t largeur)
{
    return ComparerSuiteReels(b, a, largeur, true);
}

int32_t ComparerReelsTolerance(const void* a, const void* b, uint32_t largeur)
{
    return ComparerSuiteReels(a, b, largeur, false);
}

int32_t ComparerReelsToleranceInverse(const void* a, const void* b, uint32_t largeur)
{
    return ComparerSuiteReels(b, a, largeur, false);
}

int32_t ComparerMois(const void* a, const void* b, uint32_t)
{
    return Signe(MoisAbsolu(Lire<double>(a)), MoisAbsolu(Lire<double>(b)));
}

int32_t ComparerDomainesParLeDebut(const void* a, const void* b, uint32_t)
{
    const uint64_t x = MotDeSemaines(static_cast<const uint8_t*>(a));
    const uint64_t differentes = (x ^ MotDeSemaines(static_cast<const uint8_t*>(b))) & MasqueSemainesAnnee;
    if (differentes == 0)
        return 0;
    return (x >> std::countr_zero(differentes)) & 1 ? -1 : 1;
}

int32_t ComparerDomainesParLeDebut(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b)
{
    return ComparerDomainesParLeDebut(a.Octets, b.Octets, 7);
}

int32_t ComparerTextesSansCasse(std::u16string_view a, std::u16string_view b)
{
    static_assert(sizeof(UChar) == sizeof(char16_t));
    return CollateurDuThread().Comparer(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                        reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()));
}

namespace {

void AjouterGrosBoutiste(uint32_t valeur, GrandVecteur<uint8_t>& sortie)
{
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        sortie.push_back(static_cast<uint8_t>(valeur >> decalage));
}

// Bit 0 becomes bit 63, bit 1 bit 62, and so on.
uint64_t BitsInverses(uint64_t v)
{
    v = ((v >> 1) & 0x5555555555555555u) | ((v & 0x5555555555555555u) << 1);
    v = ((v >> 2) & 0x3333333333333333u) | ((v & 0x3333333333333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((v & 0x0F0F0F0F0F0F0F0Fu) << 4);
    return __builtin_bswap64(v);
}

bool AjouterCourte(const uint8_t* s, uint32_t maximum, GrandVecteur<uint8_t>& sortie)
{
    uint32_t n = std::min<uint32_t>(s[0], maximum);
    if (CollateurDuThread().AjouterCleDepuisPoids(s + 1, n, sortie))
        return true;
    UChar texte[255];
    VersUtf16(s + 1, static_cast<int32_t>(n), texte);
    return CollateurDuThread().AjouterCle(texte, static_cast<int32_t>(n), sortie);
}

} // namespace

bool ACleDeTri(TComparaisonCle comparer)
{
    using C = TComparaisonCle;
    if (comparer == C(ComparerChainesCourtes) || comparer == C(ComparerChainesCourtesDebut))
        return CollateurDuThread().Present();
    return comparer == C(ComparerZones) || comparer == C(ComparerZonesInverse) || comparer == C(ComparerChainesZ) ||
           comparer == C(ComparerChainesZSansCasse) || comparer == C(ComparerOctet) ||
           comparer == C(ComparerOctetInverse) || comparer == C(ComparerCardinaux) ||
           comparer == C(ComparerCardinauxInverse) || comparer == C(ComparerSuitesDeCardinaux) ||
           comparer == C(ComparerEntiers) || comparer == C(ComparerEntiersInverse) ||
           comparer == C(ComparerDomainesParLeDebut);
}

bool AjouterCleDeTri(TComparaisonCle comparer, const void* champ, uint32_t largeur, GrandVecteur<uint8_t>& sortie)
{
    using C = TComparaisonCle;
    auto p = static_cast<const uint8_t*>(champ);
    if (comparer == C(ComparerChainesCourtes))
        return AjouterCourte(p, CapaciteCourte(largeur), sortie);
    if (comparer == C(ComparerChainesCourtesDebut))
        return AjouterCourte(p, largeur, sortie);
    if (comparer == C(ComparerZones) || comparer == C(ComparerZonesInverse)) {
        const uint8_t inverse = comparer == C(ComparerZonesInverse) ? 0xFF : 0;
        for (uint32_t i = 0; i < largeur; ++i)
            sortie.push_back(p[i] ^ inverse);
        return true;
    }
    if (comparer == C(ComparerChainesZ) || comparer == C(ComparerChainesZSansCasse)) {
        // The characters up to the first zero, then a zero: a shorter text comes first.
        const bool casse = comparer == C(ComparerChainesZSansCasse);
        for (uint32_t i = 0; i < largeur && p[i] != 0; ++i)
            sortie.push_back(casse ? MajusculeCp1252(p[i]) : p[i]);
        sortie.push_back(0);
        return true;
    }
    if (comparer == C(ComparerOctet) || comparer == C(ComparerOctetInverse)) {
        sortie.push_back(comparer == C(ComparerOctet) ? p[0] : static_cast<uint8_t>(0xFF - p[0]));
        return true;
    }
    if (comparer == C(ComparerCardinaux) || comparer == C(ComparerCardinauxInverse)) {
        uint32_t v = Lire<uint32_t>(p);
        AjouterGrosBoutiste(comparer == C(ComparerCardinaux) ? v : ~v, sortie);
        return true;
    }
    if (comparer == C(ComparerSuitesDeCardinaux)) {
        for (uint32_t i = 0; i + 4 <= largeur; i += 4)
            AjouterGrosBoutiste(Lire<uint32_t>(p + i), sortie);
        return true;
    }
    if (comparer == C(ComparerEntiers) || comparer == C(ComparerEntiersInverse)) {
        uint32_t v = Lire<uint32_t>(p) ^ 0x80000000u;
        AjouterGrosBoutiste(comparer == C(ComparerEntiers) ? v : ~v, sortie);
        return true;
    }
    if (comparer == C(ComparerDomainesParLeDebut)) {
        // Weeks 1 to 52 in order, a week held written as 0: the set holding the first differing
        // week comes first.
        const uint64_t cle = (BitsInverses(~MotDeSemaines(p)) << 1) & ~uint64_t{0xFFF};
        const size_t debut = sortie.size();
        sortie.resize(debut + 7);
        for (int i = 0; i < 7; ++i)
            sortie[debut + static_cast<size_t>(i)] = static_cast<uint8_t>(cle >> (56 - 8 * i));
        return true;
    }
    return false;
}
