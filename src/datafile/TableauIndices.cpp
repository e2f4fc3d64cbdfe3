/*
 * Implements a growable array of 32-bit values that serves both as a plain list and as an
 * ascending set. Positions are 1-based in the methods while the block itself is 0-based, hence the
 * many "- 1". Room grows and shrinks by the step that Pas() gives, and the count is kept apart
 * from the room. Binary search backs sorted insertion and removal by value, and the inclusion and
 * intersection tests walk two arrays in parallel, so these need ascending content. Ajouter,
 * Inserer and Concatener do not keep that order; their callers answer for it.
 */
#include "datafile/TableauIndices.h"
#include "framework/base/Crochets.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Octets.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Strict order also rules out duplicates, which the in-place merge of Union needs for its count of
// common values. Zero or one value passes without v being read beyond its end.
bool StrictementCroissant(const uint32_t* v, int32_t n)
{
    for (int32_t i = 1; i < n; ++i)
        if (v[i - 1] >= v[i])
            return false;
    return true;
}

} // namespace

TTableauIndices::~TTableauIndices()
{
    Vider();
}

void* TTableauIndices::ObtenirInterface(const TGUID& iid)
{
    // The cast comes before the conversion to void*, so that the pointer returned is that of the
    // ISerializable part, which need not be the address of the object.
    if (iid == ISerializable::IID)
        return static_cast<ISerializable*>(this);
    return TCustomTracable::ObtenirInterface(iid);
}

int32_t TTableauIndices::Pas()
{
    // A step is always positive; an array re-created without one takes the usual 16.
    if (TaillePage <= 0)
        TaillePage = 16;
    return TaillePage;
}

// Sets the room exactly, cutting off what no longer fits. The count is left alone, so a caller
// that shrinks must already have brought it down to the new room.
void TTableauIndices::Redimensionner(int32_t capacite)
{
    if (capacite == NombreMaxElements)
        return;
    if (capacite <= 0) {
        FElements.reset();
        NombreMaxElements = 0;
        return;
    }
    // The new block is zero-filled and allocated before the old one is released: if the allocation
    // throws, the array is unchanged.
    auto bloc = std::make_unique<uint32_t[]>(static_cast<size_t>(capacite));
    if (FElements != nullptr)
        std::memcpy(bloc.get(), FElements.get(), sizeof(uint32_t) * static_cast<size_t>(std::min(capacite, NombreMaxElements)));
    FElements = std::move(bloc);
    NombreMaxElements = capacite;
}

void TTableauIndices::Reserver(int32_t nombre)
{
    // Grows by whole steps and never shrinks: with room 16 and step 16, asking for 20 gives 32.
    int32_t capacite = NombreMaxElements;
    while (capacite < nombre)
        capacite += Pas();
    Redimensionner(capacite);
}

// Returns the 1-based position of the value, or the one where it must be inserted to keep the
// order. In {10, 20, 30}, 20 gives 2 with present true, 25 gives 3 and 40 gives 4, both with
// present false. Among duplicates it may be the position of any of them, not necessarily the
// first.
int32_t TTableauIndices::Chercher(uint32_t valeur, bool& present) const
{
    present = false;
    if (NombreElements == 0)
        return 1;
    // Both bounds are outside the array, at 0 and count + 1, and are never read: the middle always
    // falls strictly between them.
    int32_t bas = 0;
    int32_t haut = NombreElements + 1;
    while (haut > bas + 1) {
        int32_t milieu = static_cast<int32_t>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) / 2);
        uint32_t e = FElements[milieu - 1];
        if (valeur <= e)
            haut = milieu;
        // Not an else: on equality both bounds land on the middle, which ends the loop with haut
        // on the value found.
        if (e <= valeur)
            bas = milieu;
    }
    present = haut <= NombreElements && FElements[haut - 1] == valeur;
    return haut;
}

void TTableauIndices::InsererA(int32_t position, uint32_t valeur)
{
    // The position must lie between 1 and count + 1; it is not checked here. Inserting at count +
    // 1 moves nothing and so appends.
    if (NombreElements == NombreMaxElements)
        Redimensionner(NombreMaxElements + Pas());
    std::memmove(FElements.get() + position, FElements.get() + position - 1,
                 sizeof(uint32_t) * static_cast<size_t>(NombreElements - position + 1));
    FElements[position - 1] = valeur;
    ++NombreElements;
}

void TTableauIndices::Vider()
{
    FElements.reset();
    NombreMaxElements = 0;
    NombreElements = 0;
}

bool TTableauIndices::AjouterTrie(uint32_t valeur)
{
    bool present;
    int32_t position = Chercher(valeur, present);
    if (present)
        return false;
    InsererA(position, valeur);
    return true;
}

bool TTableauIndices::AjouterTrieAvecDoublons(uint32_t valeur)
{
    bool present;
    // The search is wanted for its position alone: an equal value already there does not stop the
    // insertion, and the two end up side by side.
    InsererA(Chercher(valeur, present), valeur);
    return true;
}

bool TTableauIndices::Ajouter(uint32_t valeur)
{
    InsererA(NombreElements + 1, valeur);
    return true;
}

bool TTableauIndices::Inserer(uint32_t valeur, int32_t position)
{
    if (position <= 0)
        return false;
    // Room is needed in two cases: the position lies beyond the block, or the block is full and
    // the tail must shift by one. With room 16 and step 16, position 40 leads to 48.
    if (position > NombreMaxElements || NombreElements == NombreMaxElements) {
        int32_t capacite = NombreMaxElements + Pas();
        while (capacite < position)
            capacite += Pas();
        Redimensionner(capacite);
    }
    // Inserting past the end fills the gap with zeros that count as elements: position 6 in an
    // array of 3 zeroes positions 4 and 5 and makes the count 6.
    if (position > NombreElements) {
        std::fill(FElements.get() + NombreElements, FElements.get() + position - 1, 0u);
        NombreElements = position;
    } else {
        std::memmove(FElements.get() + position, FElements.get() + position - 1,
                     sizeof(uint32_t) * static_cast<size_t>(NombreElements - position + 1));
        ++NombreElements;
    }
    FElements[position - 1] = valeur;
    return true;
}

void TTableauIndices::SupprimerPosition(int32_t position)
{
    // The position must lie between 1 and the count. Removing the last element needs no shift.
    if (position < NombreElements)
        std::memmove(FElements.get() + position - 1, FElements.get() + position,
                     sizeof(uint32_t) * static_cast<size_t>(NombreElements - position));
    FElements[NombreElements - 1] = 0;
    --NombreElements;
    // One step at a time, exactly when the count falls one whole step below the room.
    if (NombreElements == NombreMaxElements - Pas())
        Redimensionner(NombreMaxElements - Pas());
}

bool TTableauIndices::Supprimer(uint32_t valeur)
{
    bool present;
    int32_t position = Chercher(valeur, present);
    if (present)
        SupprimerPosition(position);
    return present;
}

// Keeps the first occurrence of each value in its original order, so {7, 3, 7} becomes {7, 3}. The
// array need not be sorted, at the price of a linear search per element.
void TTableauIndices::SupprimerDoublons()
{
    TTableauIndices travail(16);
    for (int32_t i = 0; i < NombreElements; ++i) {
        const uint32_t* debut = travail.FElements.get();
        if (debut == nullptr || std::find(debut, debut + travail.NombreElements, FElements[i]) == debut + travail.NombreElements)
            travail.Ajouter(FElements[i]);
    }
    Vider();
    // The array has just been emptied, so this takes over the content and the room of travail
    // through Assigner.
    Concatener(travail);
}

// Copies the elements and the room, but the array keeps its own step. The self test matters
// because Vider would otherwise destroy the source.
void TTableauIndices::Assigner(const TTableauIndices& autre)
{
    if (&autre == this)
        return;
    Vider();
    if (autre.NombreMaxElements != 0) {
        FElements = std::make_unique<uint32_t[]>(static_cast<size_t>(autre.NombreMaxElements));
        std::memcpy(FElements.get(), autre.FElements.get(), sizeof(uint32_t) * static_cast<size_t>(autre.NombreMaxElements));
    }
    NombreMaxElements = autre.NombreMaxElements;
    NombreElements = autre.NombreElements;
}

void TTableauIndices::Union(const TTableauIndices& autre)
{
    if (&autre == this)
        return;
    if (NombreMaxElements == 0) {
        Assigner(autre);
        return;
    }
    const int32_t m = autre.NombreElements;
    // Room for both counts is made up front, so the pointer a taken below stays valid through
    // either merge, which write without resizing.
    Reserver(NombreElements + m);
    if (m == 0)
        return;
    uint32_t* a = FElements.get();
    const uint32_t* b = autre.FElements.get();
    if (StrictementCroissant(a, NombreElements) && StrictementCroissant(b, m)) {
        // Two sorted sets: count the new values, then merge from the ends in place, in one pass.
        int32_t communs = 0;
        for (int32_t i = 0, j = 0; i < NombreElements && j < m;) {
            if (a[i] < b[j])
                ++i;
            else if (b[j] < a[i])
                ++j;
            else
                ++communs, ++i, ++j;
        }
        // Filling from the highest slot down never overwrites a value of a still to be read. For
        // {1, 3, 5} and {3, 4}, one value is common, k starts at 3, and the slots receive 5, 4,
        // then 3.
        int32_t i = NombreElements - 1;
        int32_t j = m - 1;
        int32_t k = NombreElements + m - communs - 1;
        // Once b is exhausted, what remains of a is already in place.
        while (j >= 0) {
            if (i >= 0 && a[i] > b[j])
                a[k--] = a[i--];
            else if (i >= 0 && a[i] == b[j])
                a[k--] = a[i--], --j;
            else
                a[k--] = b[j--];
        }
        NombreElements += m - communs;
        return;
    }
    // Arrays out of order: the element-by-element merge, whatever it gives.
    int32_t i = 1;
    int32_t j = 1;
    while (j <= m) {
        while (i <= NombreElements && b[j - 1] > a[i - 1])
            ++i;
        if (i <= NombreElements && b[j - 1] == a[i - 1]) {
            ++j;
        } else if (i <= NombreElements) {
            std::memmove(a + i, a + i - 1, sizeof(uint32_t) * static_cast<size_t>(NombreElements - i + 1));
            a[i - 1] = b[j - 1];
            ++NombreElements;
            ++i;
            ++j;
        }
        // Past the end of a, everything left in b is appended in one block, without further
        // comparison.
        if (i > NombreElements) {
            std::memcpy(a + NombreElements, b + j - 1, sizeof(uint32_t) * static_cast<size_t>(m - j + 1));
            NombreElements += m - j + 1;
            break;
        }
    }
}

void TTableauIndices::Soustraire(const TTableauIndices& autre)
{
    if (NombreElements == 0)
        return;
    // Subtracting an array from itself is done from the end, since the loop below would shrink the
    // very array it walks through.
    if (&autre == this) {
        while (NombreElements > 0)
            SupprimerPosition(NombreElements);
        return;
    }
    // Each value listed takes out at most one occurrence. This array must be sorted for the search
    // to find it; the other may be in any order.
    for (int32_t j = 1; j <= autre.NombreElements; ++j)
        Supprimer(autre.Element(j));
}

void TTableauIndices::Concatener(const TTableauIndices& autre)
{
    if (NombreMaxElements == 0) {
        Assigner(autre);
        return;
    }
    const int32_t m = autre.NombreElements;
    if (m == 0)
        return;
    Reserver(NombreElements + m);
    // The source pointer is read after Reserver and m before the count changes, so an array can be
    // appended to itself.
    std::memmove(FElements.get() + NombreElements, autre.FElements.get(), sizeof(uint32_t) * static_cast<size_t>(m));
    NombreElements += m;
}

// Both arrays must be ascending. j does not advance on a match, so {3, 3} is included in {3}; an
// empty array is included in any other.
bool TTableauIndices::EstInclusDans(const TTableauIndices& autre) const
{
    int32_t j = 1;
    for (int32_t i = 1; i <= NombreElements; ++i) {
        uint32_t x = Element(i);
        while (j <= autre.NombreElements && x > autre.Element(j))
            ++j;
        if (j > autre.NombreElements || autre.Element(j) != x)
            return false;
    }
    return true;
}

bool TTableauIndices::Intersecte(const TTableauIndices& autre) const
{
    int32_t i = 1;
    int32_t j = 1;
    while (i <= NombreElements && j <= autre.NombreElements) {
        if (Element(i) == autre.Element(j))
            return true;
        // The smaller of the two values cannot occur further on in the other ascending array, so
        // its side advances.
        if (autre.Element(j) > Element(i))
            ++i;
        else
            ++j;
    }
    return false;
}

std::unique_ptr<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& autre) const
{
    auto resultat = std::make_unique<TTableauIndices>(autre.TaillePage);
    int32_t i = 1;
    int32_t j = 1;
    while (i <= NombreElements && j <= autre.NombreElements) {
        if (Element(i) == autre.Element(j)) {
            // AjouterTrie drops a repeated value: {2, 2} with {2, 2} gives {2}.
            resultat->AjouterTrie(Element(i));
            ++i;
            ++j;
        } else if (autre.Element(j) > Element(i)) {
            ++i;
        } else {
            ++j;
        }
    }
    return resultat;
}

// Writes the count, then the values as one block, lowest byte first whatever the machine:
// 0x01020304 goes out as 04 03 02 01. Neither the step nor the room is written.
void TTableauIndices::Ecrire(IFormatter& formatter, TClassRef)
{
    formatter.EcrireEntier(NombreElements);
    std::vector<uint8_t> octets(static_cast<size_t>(NombreElements) * 4);
    for (int32_t i = 0; i < NombreElements; ++i)
        for (int octet = 0; octet < 4; ++octet)
            octets[static_cast<size_t>(i) * 4 + static_cast<size_t>(octet)] =
                static_cast<uint8_t>(FElements[i] >> (8 * octet));
    formatter.EcrireBloc(octets.data(), static_cast<int32_t>(octets.size()));
}

void TTableauIndices::Lire(IFormatter& formatter, TClassRef)
{
    Vider();
    Pas();
    Actif = true;
    int32_t nombre = 0;
    // The upper bound keeps the count times 4 within an int32_t.
    if (formatter.LireEntier(nombre) < 4 || nombre < 0 || nombre > 0x1FFFFFFF)
        throw EReadError(TexteErreurLectureFlux());
    // The block is read in slices, so a count that the stream does not back costs no memory.
    std::vector<uint32_t> valeurs;
    std::vector<uint8_t> tranche;
    int32_t restant = nombre;
    while (restant > 0) {
        int32_t n = std::min(restant, 16384);
        tranche.resize(static_cast<size_t>(n) * 4);
        if (formatter.LireBloc(tranche.data(), n * 4) != n * 4)
            throw EReadError(TexteErreurLectureFlux());
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t* p = tranche.data() + static_cast<size_t>(i) * 4;
            valeurs.push_back(octets::GetU32(p));
        }
        restant -= n;
    }
    int32_t pas = Pas();
    // Room is rounded up to whole steps, 20 values with step 16 giving 32. It is allocated once
    // all the values are read, so a failed read leaves the array empty.
    Redimensionner((nombre / pas + (nombre % pas != 0 ? 1 : 0)) * pas);
    if (nombre > 0)
        std::memcpy(FElements.get(), valeurs.data(), sizeof(uint32_t) * valeurs.size());
    NombreElements = nombre;
}

std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur)
{
    if (!Actif)
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    return t.EcrireValeur("TaillePage", std::to_string(TaillePage)) +
           t.EcrireValeur("NombreMaxElements", std::to_string(NombreMaxElements)) +
           t.EcrireValeur("NombreElements", std::to_string(NombreElements));
}

// Detail 0 gives a single line such as "Elements = [4, 9]"; any other value gives one block per
// element.
std::string TTableauIndices::TracerElements(uint8_t detail, TCustomTraceur* traceur)
{
    if (!Actif)
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    if (detail == 0) {
        std::string ligne = "Elements = [";
        for (int32_t i = 1; i <= NombreElements; ++i) {
            if (i > 1)
                ligne += ", ";
            ligne += std::to_string(Element(i));
        }
        return t.EcrireLigne(ligne + "]");
    }
    std::string texte;
    for (int32_t i = 1; i <= NombreElements; ++i) {
        texte += t.OuvrirBloc("Element", "CARDINAL");
        {
            TNiveauTrace niveau(t);
            texte += t.EcrireValeur("Valeur", std::to_string(Element(i)));
        }
        texte += t.FermerBloc("Element");
    }
    return texte;
}

void InscrireClassesTableauIndices()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TTableauIndices>();
}
