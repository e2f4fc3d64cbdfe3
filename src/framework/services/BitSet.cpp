/*
 * Works on sets of bits stored in 32-bit words, first as plain word arrays supplied by the caller,
 * then as a resizable array that owns its words. Single-bit access in the array is bounded by the
 * words held, while the searches for free places are bounded by Taille, so bits between Taille and
 * the end of the last word can exist and be read. Searches and counts go a word at a time with
 * popcount and the leading or trailing bit counts. Insertion and removal shift the words and leave
 * Taille as it is.
 */
#include "framework/services/BitSet.h"

#include <bit>
#include <limits>

void TMethodesBitSet::Vider(BitSet* set, int32_t tailleBits)
{
    for (int32_t i = 0; i < NombreMotsBitSet(tailleBits); ++i)
        set[i] = 0;
}

// The result may be the same array as a or b, since each word is read before it is written.
void TMethodesBitSet::Union(const BitSet* a, const BitSet* b, BitSet* resultat, int32_t tailleBits)
{
    for (int32_t i = 0; i < NombreMotsBitSet(tailleBits); ++i)
        resultat[i] = a[i] | b[i];
}

int32_t TMethodesBitSet::Compter(const BitSet* set, int32_t tailleBits)
{
    int32_t n = 0;
    for (int32_t i = 0; i < NombreMotsBitSet(tailleBits); ++i)
        n += std::popcount(set[i]);
    return n;
}

// Each pass skips clear bits or consumes one whole run: 0xC0000001 gives "[0,30..31]" and 0 gives
// "[]".
std::string TMethodesBitSet::Texte(BitSet set)
{
    std::string texte = "[";
    bool premier = true;
    int bit = 0;
    while (bit < 32) {
        if (((set >> bit) & 1u) == 0) {
            ++bit;
            continue;
        }
        int fin = bit;
        // The bound is tested before the shift, because shifting a 32-bit word by 32 is undefined.
        while (fin + 1 < 32 && ((set >> (fin + 1)) & 1u) != 0)
            ++fin;
        if (!premier)
            texte += ",";
        premier = false;
        texte += std::to_string(bit);
        if (fin > bit)
            texte += ".." + std::to_string(fin);
        bit = fin + 1;
    }
    return texte + "]";
}

void TArrayOfBit::SetTaille(int32_t taille)
{
    const int32_t mots = NombreMotsBitSet(taille);
    // Sizes 33 to 64 all need two words, so moving between them changes only FTaille.
    if (mots != NombreMots())
        FBits.resize(static_cast<size_t>(mots), 0);
    FTaille = taille < 0 ? 0 : taille;
}

bool TArrayOfBit::Contient(int32_t position) const
{
    // The sign is tested separately because division rounds toward zero: -1 / 32 is 0 and would
    // pass as the first word.
    if (position < 0 || position / 32 >= NombreMots())
        return false;
    return (FBits[static_cast<size_t>(position / 32)] >> (position % 32)) & 1u;
}

void TArrayOfBit::Inclure(int32_t position)
{
    if (position >= 0 && position / 32 < NombreMots())
        FBits[static_cast<size_t>(position / 32)] |= BitSet{1} << (position % 32);
}

void TArrayOfBit::Exclure(int32_t position)
{
    if (position >= 0 && position / 32 < NombreMots())
        FBits[static_cast<size_t>(position / 32)] &= ~(BitSet{1} << (position % 32));
}

void TArrayOfBit::Vider()
{
    for (BitSet& mot : FBits)
        mot = 0;
}

int32_t TArrayOfBit::PremierLibre() const
{
    for (int32_t i = 0; i < NombreMots(); ++i) {
        const BitSet mot = FBits[static_cast<size_t>(i)];
        // The first word that is not full holds the answer. The cap matters when bits beyond
        // Taille are set: with Taille 40 and bits 0 to 41 set, the scan finds 42 and 40 is
        // returned.
        if (mot != ~BitSet{0})
            return std::min(FTaille, i * 32 + std::countr_one(mot));
    }
    return FTaille;
}

int32_t TArrayOfBit::DernierOccupe() const
{
    for (int32_t i = NombreMots() - 1; i >= 0; --i) {
        const BitSet mot = FBits[static_cast<size_t>(i)];
        // For bit 4 of word 1 there are 27 leading zeros, so the result is 32 + 31 - 27 = 36.
        if (mot != 0)
            return i * 32 + 31 - std::countl_zero(mot);
    }
    return -1;
}

int32_t TArrayOfBit::NiemeOccupe(int32_t n) const
{
    if (n < 1)
        return -1;
    int32_t reste = n;
    for (int32_t i = 0; i < NombreMots(); ++i) {
        BitSet mot = FBits[static_cast<size_t>(i)];
        const int32_t compte = std::popcount(mot);
        // Words holding fewer set bits than are still wanted are skipped whole. With n = 3 and
        // word 10110 in binary, bits 1 and 2 are then dropped and bit 4 is the answer.
        if (compte < reste) {
            reste -= compte;
            continue;
        }
        // The wanted bit is in this word: drop the lower set bits one by one.
        for (int32_t k = 1; k < reste; ++k)
            mot &= mot - 1;
        return std::min(FTaille, i * 32 + std::countr_zero(mot));
    }
    return FTaille;
}

int32_t TArrayOfBit::NiemeLibreApres(int32_t n, int32_t position) const
{
    if (n < 1 || position >= FTaille - 1 || position < -1)
        return -1;
    int32_t reste = n;
    for (int32_t p = position + 1; p < FTaille;) {
        const int32_t i = p / 32;
        // Clear bits of this word at or after p, and below Taille.
        BitSet libres = ~FBits[static_cast<size_t>(i)] & (~BitSet{0} << (p % 32));
        const int32_t finMot = i * 32 + 32;
        // Here p is below Taille, so the shift lies between 1 and 31: with Taille 40, word 1 keeps
        // its low 8 bits.
        if (finMot > FTaille)
            libres &= (BitSet{1} << (FTaille - i * 32)) - 1;
        const int32_t compte = std::popcount(libres);
        if (compte >= reste) {
            for (int32_t k = 1; k < reste; ++k)
                libres &= libres - 1;
            return i * 32 + std::countr_zero(libres);
        }
        reste -= compte;
        // From the second word on, p is a multiple of 32 and the lower mask keeps the whole word.
        p = finMot;
    }
    return -1;
}

int32_t TArrayOfBit::Compter(int32_t de, int32_t a) const
{
    constexpr int32_t Absent = std::numeric_limits<int32_t>::min();
    if (NombreMots() == 0)
        return 0;
    if (de == Absent || de < 0)
        de = 0;
    if (a == Absent)
        a = FTaille - 1;
    // The limit is the last bit of the words, not Taille - 1, so an explicit upper bound can count
    // bits beyond Taille.
    a = std::min<int32_t>(a, NombreMots() * 32 - 1);
    if (a < de)
        return 0;
    int32_t total = 0;
    for (int32_t i = de / 32; i <= a / 32; ++i) {
        BitSet mot = FBits[static_cast<size_t>(i)];
        // Only the end words are masked. From 30 to 33, word 0 keeps bits 30 and 31 and word 1
        // keeps its bits 0 and 1.
        if (i == de / 32)
            mot &= ~BitSet{0} << (de % 32);
        // A range ending on bit 31 needs no mask, and building one would shift by 32.
        if (i == a / 32 && a % 32 != 31)
            mot &= (BitSet{1} << (a % 32 + 1)) - 1;
        total += std::popcount(mot);
    }
    return total;
}

void TArrayOfBit::Supprimer(int32_t position)
{
    if (position < 0 || position / 32 >= NombreMots())
        return;
    const int32_t w = position / 32;
    const int32_t b = position % 32;
    BitSet retenue = 0;
    // Goes from the last word down, each word handing its lowest bit to the top of the word below.
    // Word w comes last because only its bits above b move.
    for (int32_t i = NombreMots() - 1; i > w; --i) {
        BitSet& mot = FBits[static_cast<size_t>(i)];
        const BitSet sortant = mot & 1u;
        mot = (mot >> 1) | (retenue << 31);
        retenue = sortant;
    }
    BitSet& mot = FBits[static_cast<size_t>(w)];
    const BitSet bas = b == 0 ? 0 : mot & ((BitSet{1} << b) - 1);
    // Removing bit 3 from 11010 in binary keeps the low 010 and moves bit 4 down, giving 1010. For
    // b = 31 nothing lies above, and the shift by 32 is avoided.
    const BitSet haut = b == 31 ? 0 : (mot >> (b + 1)) << b;
    mot = bas | haut | (retenue << 31);
}

void TArrayOfBit::Inserer(int32_t position)
{
    if (position < 0 || position / 32 >= NombreMots())
        return;
    const int32_t w = position / 32;
    const int32_t b = position % 32;
    BitSet& motW = FBits[static_cast<size_t>(w)];
    // The top bit of word w is saved first, as it becomes bit 0 of the next word; the carry then
    // runs upward.
    BitSet retenue = motW >> 31;
    for (int32_t i = w + 1; i < NombreMots(); ++i) {
        BitSet& mot = FBits[static_cast<size_t>(i)];
        const BitSet sortant = mot >> 31;
        mot = (mot << 1) | retenue;
        retenue = sortant;
    }
    const BitSet bas = b == 0 ? 0 : motW & ((BitSet{1} << b) - 1);
    // Inserting at 3 in 1010 in binary keeps the low 010 and moves bit 3 to 4, giving 10010 with
    // bit 3 clear.
    const BitSet haut = b == 31 ? 0 : (motW >> b) << (b + 1);
    motW = bas | haut;
}
