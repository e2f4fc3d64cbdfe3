#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiLectures.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "platform/GrandesZones.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

thread_local int32_t XiResultat = 0;
uint64_t XiLecturesFaites = 0;
volatile std::sig_atomic_t XiLectureEnCours = 0;
XiLecturesDeArticle XiArticleSuivi;

namespace {

constexpr uint32_t TaillePageMaximale = 0x40000;
constexpr uint32_t Illimite = 0xFFFFFFFFu;
constexpr uint32_t ArticlesParPageIllimitee = 1024;

// One counter for every table: a stamp names one state of one table or index, even after the
// table is freed and another made at its address.
std::atomic<uint64_t> CompteurEstampilles{0};

uint64_t NouvelleEstampille()
{
    return CompteurEstampilles.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The first of `nombre` new stamps in a row: an operation that renews several takes them at once,
// one locked addition in place of one per index.
uint64_t NouvellesEstampilles(uint64_t nombre)
{
    return CompteurEstampilles.fetch_add(nombre, std::memory_order_relaxed) + 1;
}

// The commonest routines of a key part, compared in place rather than called.
enum class SortePartie : uint8_t { Routine, Aucune, Octet, OctetInverse, Cardinal, Entier };

struct PartieCle {
    TComparaisonCle Comparer = nullptr;
    uint32_t Decalage = 0;
    uint32_t Largeur = 0;
    SortePartie Sorte = SortePartie::Aucune; // set by Index::Classer
    uint8_t Lus = 0;                         // the bytes read, for a byte or a 32-bit number (Classer)
};

// An index entry: the record number in the low half; for a key of one 32-bit number, the key
// made unsigned in the high half, so that entries compare as (key, number) and a search reads no
// record.
using Entree = uint64_t;

// The last entry of each chunk. Up to EnPlace chunks they are held in the object itself, so that a
// search reads them without following a pointer first.
class FinsDeBlocs {
public:
    static constexpr size_t EnPlace = 32;

    FinsDeBlocs() = default;
    FinsDeBlocs(const FinsDeBlocs& autre) : FNombre(autre.FNombre), FGrand(autre.FGrand)
    {
        std::copy(autre.FPetit, autre.FPetit + EnPlace, FPetit);
        Pointer();
    }
    FinsDeBlocs& operator=(const FinsDeBlocs& autre)
    {
        if (this != &autre) {
            FNombre = autre.FNombre;
            FGrand = autre.FGrand;
            std::copy(autre.FPetit, autre.FPetit + EnPlace, FPetit);
            Pointer();
        }
        return *this;
    }
    size_t size() const { return FNombre; }
    Entree& operator[](size_t i) { return FDonnees[i]; }
    const Entree& operator[](size_t i) const { return FDonnees[i]; }
    const Entree* data() const { return FDonnees; }
    // The entries while size() <= EnPlace.
    const Entree* EnPlaceSeulement() const { return FPetit; }
    void push_back(Entree e) { insert(FNombre, e); }
    void insert(size_t i, Entree e)
    {
        if (FGrand.empty() && FNombre < EnPlace) {
            std::memmove(FPetit + i + 1, FPetit + i, (FNombre - i) * sizeof(Entree));
            FPetit[i] = e;
            ++FNombre;
            return;
        }
        if (FGrand.empty())
            FGrand.assign(FPetit, FPetit + FNombre);
        FGrand.insert(FGrand.begin() + static_cast<ptrdiff_t>(i), e);
        ++FNombre;
        Pointer();
    }
    void erase(size_t i)
    {
        if (FGrand.empty()) {
            std::memmove(FPetit + i, FPetit + i + 1, (FNombre - i - 1) * sizeof(Entree));
            --FNombre;
            return;
        }
        FGrand.erase(FGrand.begin() + static_cast<ptrdiff_t>(i));
        --FNombre;
        if (FNombre <= EnPlace) {
            std::copy(FGrand.begin(), FGrand.begin() + static_cast<ptrdiff_t>(FNombre), FPetit);
            FGrand.clear();
        }
        Pointer();
    }
    void clear()
    {
        FGrand.clear();
        FNombre = 0;
        Pointer();
    }

private:
    // After every change of FGrand.
    void Pointer() { FDonnees = FGrand.empty() ? FPetit : FGrand.data(); }
    size_t FNombre = 0;
    std::vector<Entree> FGrand; // past EnPlace chunks; empty otherwise
    Entree* FDonnees = FPetit;  // FPetit or FGrand's
    Entree FPetit[EnPlace]{};   // last: the index's other fields stay together
};

// Entries of one index in index order. They are kept in chunks with a table of chunk
// starts, so that inserting or removing in the middle of a large index moves one chunk and the
// starts instead of the whole array: filling a table stays far from quadratic. Reading a position
// costs a lookup in the starts, skipped when it falls in the chunk read last (walks, searches).
class TableauNumeros {
public:
    TableauNumeros() = default;
    TableauNumeros(const TableauNumeros& autre)
        : FDebuts(autre.FDebuts), FDepuis(autre.FDepuis), FEnAttente(autre.FEnAttente), FNombre(autre.FNombre),
          FFins(autre.FFins)
    {
        FBlocs.reserve(autre.FBlocs.size());
        for (const auto& b : autre.FBlocs)
            FBlocs.push_back(std::make_unique<Bloc>(*b));
    }
    TableauNumeros& operator=(const TableauNumeros& autre)
    {
        if (this != &autre) {
            TableauNumeros copie(autre);
            std::swap(FBlocs, copie.FBlocs);
            std::swap(FDebuts, copie.FDebuts);
            FDepuis = copie.FDepuis;
            FEnAttente = copie.FEnAttente;
            std::swap(FFins, copie.FFins);
            FNombre = copie.FNombre;
            FDernier = 0;
            FLu = {};
        }
        return *this;
    }

    uint32_t Nombre() const { return FNombre; }

    // 1 <= position <= Nombre().
    uint32_t Lire(uint32_t position) const { return static_cast<uint32_t>(LireEntree(position)); }

    // The entry at `position` when it lies in the chunk read last.
    bool LireSiLu(uint32_t position, Entree& e) const
    {
        const uint32_t k = position - FLu.Debut - 1;
        if (k >= FLu.Nombre)
            return false;
        e = FLu.Valeurs[k];
        return true;
    }

    // 1 <= position <= Nombre(). Walks stay in the chunk read last: a subtraction and a comparison.
    Entree LireEntree(uint32_t position) const
    {
        Entree e;
        if (LireSiLu(position, e)) [[likely]]
            return e;
        size_t i = Localiser(position);
        return FBlocs[i]->Valeurs[position - Debut(i) - 1];
    }

    // 1 <= position <= Nombre() + 1. Inline in its callers; opening a chunk is not.
    [[gnu::always_inline]] void Inserer(uint32_t position, Entree valeur)
    {
        assert(position >= 1 && position <= FNombre + 1);
        size_t i;
        uint32_t decalage;
        if (FBlocs.empty() || (position == FNombre + 1 && FBlocs.back()->Nombre == Capacite)) [[unlikely]] {
            i = Ouvrir();
            decalage = 0;
        } else if (position == FNombre + 1) {
            // At the end of the last chunk: its start is not read.
            i = FBlocs.size() - 1;
            decalage = FBlocs[i]->Nombre;
        } else {
            i = Localiser(position);
            decalage = position - Debut(i) - 1;
            if (FBlocs[i]->Nombre == Capacite) [[unlikely]]
                Scinder(i, decalage);
        }
        FLu = {};
        Bloc& b = *FBlocs[i];
        std::memmove(b.Valeurs + decalage + 1, b.Valeurs + decalage, (b.Nombre - decalage) * sizeof(Entree));
        b.Valeurs[decalage] = valeur;
        ++b.Nombre;
        FFins[i] = b.Valeurs[b.Nombre - 1];
        Decaler(i + 1, 1);
        ++FNombre;
        FDernier = i;
    }

    // 1 <= position <= Nombre(). Inline in its callers.
    [[gnu::always_inline]] void Supprimer(uint32_t position)
    {
        assert(position >= 1 && position <= FNombre);
        size_t i = Localiser(position);
        FLu = {};
        Bloc& b = *FBlocs[i];
        uint32_t decalage = position - Debut(i) - 1;
        std::memmove(b.Valeurs + decalage, b.Valeurs + decalage + 1, (b.Nombre - decalage - 1) * sizeof(Entree));
        --b.Nombre;
        b.Valeurs[b.Nombre] = Sentinelle;
        Decaler(i + 1, -1);
        --FNombre;
        FDernier = 0;
        if (b.Nombre == 0) {
            Appliquer();
            Garder(std::move(FBlocs[i]));
            FBlocs.erase(FBlocs.begin() + static_cast<ptrdiff_t>(i));
            FDebuts.erase(FDebuts.begin() + static_cast<ptrdiff_t>(i));
            FFins.erase(i);
            return;
        }
        FFins[i] = b.Valeurs[b.Nombre - 1];
        // Neighbours that fit together in half a chunk are joined, so deletions leave no dust. A chunk
        // of half a chunk or more fits with none (none is empty): its neighbours are not read.
        if (b.Nombre >= Capacite / 2)
            return;
        if (i + 1 < FBlocs.size() && b.Nombre + FBlocs[i + 1]->Nombre <= Capacite / 2)
            Fusionner(i);
        else if (i > 0 && FBlocs[i - 1]->Nombre + b.Nombre <= Capacite / 2)
            Fusionner(i - 1);
    }

    // The first position (from 1) whose number does not satisfy `avant`, the numbers being ordered so
    // that those satisfying it come first; Nombre() + 1 when all do. The chunk is found by its last
    // number, then the position inside it: no lookup in the starts on the way.
    template <class Avant>
    uint32_t PremierNonAvant(Avant&& avant) const
    {
        Entree trouvee;
        return PremierNonAvant(avant, trouvee);
    }

    // The same, giving the entry at that position when there is one.
    template <class Avant>
    uint32_t PremierNonAvant(Avant&& avant, Entree& trouvee) const
    {
        size_t bas = 0, haut = FFins.size();
        while (bas < haut) {
            size_t milieu = (bas + haut) / 2;
            if (avant(FFins[milieu]))
                bas = milieu + 1;
            else
                haut = milieu;
        }
        if (bas == FBlocs.size())
            return FNombre + 1;
        const Bloc& b = *FBlocs[bas];
        // The last number of this chunk is known not to satisfy it. Without branches: the outcome
        // of a comparison cannot be guessed, a conditional move costs nothing.
        const Entree* premier = b.Valeurs;
        uint32_t reste = b.Nombre;
        while (reste > 1) {
            uint32_t moitie = reste / 2;
            premier += moitie & (0u - static_cast<uint32_t>(avant(premier[moitie - 1])));
            reste -= moitie;
        }
        Retenir(bas);
        trouvee = *premier;
        return Debut(bas) + static_cast<uint32_t>(premier - b.Valeurs) + 1;
    }

    // The first position (from 1) whose entry is not below `cible`, and that entry; Nombre() + 1 when
    // every entry is below.
    [[gnu::always_inline]] uint32_t PremierNonInferieur(Entree cible, Entree& trouvee) const
    {
        if (!ContientNonInferieur(cible))
            return FNombre + 1;
        return PremierNonInferieurPresent(cible, trouvee);
    }

    // Whether some entry is not below `cible`: the last chunk's last one then is not.
    [[gnu::always_inline]] bool ContientNonInferieur(Entree cible) const
    {
        const size_t nombre = FFins.size();
        return nombre != 0 && !(FFins[nombre - 1] < cible);
    }

    // The same, PeuDeBlocsNonVide() being known: the chunks' last entries read where they lie.
    [[gnu::always_inline]] bool ContientNonInferieurPetit(Entree cible) const
    {
        return !(FFins.EnPlaceSeulement()[FFins.size() - 1] < cible);
    }

    // From 1 to PeuDeBlocs chunks, in one comparison.
    bool PeuDeBlocsNonVide() const { return FFins.size() - 1 < PeuDeBlocs; }

    // The same, ContientNonInferieur(cible) being known. Inside the chunk without branches on the entries:
    // seven comparisons made side by side cost about what one costs.
    [[gnu::always_inline]] uint32_t PremierNonInferieurPresent(Entree cible, Entree& trouvee) const
    {
        if (PeuDeBlocsSeulement())
            return PremierNonInferieurPresentPetit(cible, trouvee);
        return PremierNonInferieurDuBloc(PremierNonInferieurDans(FFins.data(), FFins.size(), cible), cible, trouvee);
    }

    bool PeuDeBlocsSeulement() const { return FFins.size() <= PeuDeBlocs; }

    // PremierNonInferieurPresent for an index of PeuDeBlocs chunks at most, with no call on the way. The
    // chunk is chosen by branches: where searches come back in the same order the processor learns them
    // and reads the chunk before the comparisons end (a third less time); at random they cost a miss or
    // two a search, about 10 ns.
    [[gnu::always_inline]] uint32_t PremierNonInferieurPresentPetit(Entree cible, Entree& trouvee) const
    {
        static_assert(FinsDeBlocs::EnPlace >= PeuDeBlocs);
        const Entree* fins = FFins.EnPlaceSeulement();
        size_t bas = 0;
        size_t n = FFins.size();
        while (n > 1) {
            const size_t moitie = n / 2;
            if (__builtin_expect_with_probability(fins[bas + moitie - 1] < cible, 1, 0.5)) {
                bas += moitie;
                n -= moitie;
            } else {
                n = moitie;
            }
        }
        return PremierNonInferieurDuBloc(bas, cible, trouvee);
    }

    // The same inside chunk i, the first whose last entry is not below.
    [[gnu::always_inline]] uint32_t PremierNonInferieurDuBloc(size_t i, Entree cible, Entree& trouvee) const
    {
        // Chunks are padded with entries above every other: each search takes the same steps. The
        // group of 16 is found by its last entries, then the group of 4 in it, then the entry: three
        // rounds of comparisons made side by side, 13 comparisons where counting the 15 entries of the
        // group took 22 (the work, more than the waits, is what a search costs once its data is cached).
        const Bloc& b = *FBlocs[i];
        const Entree* v = b.Valeurs;
        const uint32_t debut = Debut(i);
        // The chunk read kept before the comparisons: i and debut then hold no register during them.
        FDernier = i;
        FLu = {v, debut, b.Nombre};
        static_assert(Capacite == 128);
        // Counts in size_t: no widening between the rounds; the rank in the chunk, not a pointer.
        const auto sous = [cible](Entree e) { return static_cast<size_t>(e < cible); };
        size_t k = 16 * (sous(v[15]) + sous(v[31]) + sous(v[47]) + sous(v[63]) + sous(v[79]) + sous(v[95]) +
                         sous(v[111]));
        // v[k + 15] is not below: the last of its chunk, a padding entry, or found so above.
        k += 4 * (sous(v[k + 3]) + sous(v[k + 7]) + sous(v[k + 11]));
        k += sous(v[k]) + sous(v[k + 1]) + sous(v[k + 2]);
        trouvee = v[k];
        return debut + static_cast<uint32_t>(k) + 1;
    }

    // Replaces the content by entries already in order, chunks full.
    void Remplir(std::span<const Entree> entrees)
    {
        Vider();
        for (size_t debut = 0; debut < entrees.size(); debut += Capacite) {
            auto b = NouveauBloc();
            b->Nombre = static_cast<uint32_t>(std::min<size_t>(Capacite, entrees.size() - debut));
            std::memcpy(b->Valeurs, entrees.data() + debut, b->Nombre * sizeof(Entree));
            FDebuts.push_back(static_cast<uint32_t>(debut));
            FFins.push_back(b->Valeurs[b->Nombre - 1]);
            FBlocs.push_back(std::move(b));
        }
        FNombre = static_cast<uint32_t>(entrees.size());
    }

    void Vider()
    {
        FBlocs.clear();
        FDebuts.clear();
        FDepuis = SansDecalage;
        FEnAttente = 0;
        FFins.clear();
        FNombre = 0;
        FDernier = 0;
        FLu = {};
    }

private:
    static constexpr uint32_t Capacite = 128;
    static constexpr Entree Sentinelle = ~Entree{0};
    struct Bloc {
        uint32_t Nombre = 0;
        Entree Valeurs[Capacite]; // Sentinelle past Nombre
        Bloc() { std::fill(Valeurs, Valeurs + Capacite, Sentinelle); }
    };

    static constexpr size_t PeuDeBlocs = 32;
    // Emptied chunks kept for the next split, at most this many: records going back and forth between
    // two parts of an index (a course placed and taken off) then open no chunk once warm.
    static constexpr size_t BlocsGardes = 16;

    std::unique_ptr<Bloc> NouveauBloc()
    {
        if (FLibres.empty())
            return std::make_unique<Bloc>();
        auto b = std::move(FLibres.back());
        FLibres.pop_back();
        return b;
    }

    // `b` is empty: Sentinelle throughout.
    void Garder(std::unique_ptr<Bloc> b)
    {
        if (FLibres.size() < BlocsGardes) {
            if (FLibres.capacity() == 0)
                FLibres.reserve(BlocsGardes);
            FLibres.push_back(std::move(b));
        }
    }

    // The first index of a[0..nombre) whose entry is not below `cible`, a[nombre - 1] being known not
    // to be. Steps of seven comparisons side by side, then halvings; the steps depend on the count alone.
    static size_t PremierNonInferieurDans(const Entree* a, size_t nombre, Entree cible)
    {
        const Entree* p = a;
        while (nombre >= 8) {
            const size_t q = nombre / 8;
            const Entree* r = p + q - 1;
            p += q * ((r[0] < cible) + (r[q] < cible) + (r[2 * q] < cible) + (r[3 * q] < cible) +
                      (r[4 * q] < cible) + (r[5 * q] < cible) + (r[6 * q] < cible));
            nombre -= 7 * q;
        }
        while (nombre > 1) {
            const size_t moitie = nombre / 2;
            p += moitie & (size_t{0} - static_cast<size_t>(p[moitie - 1] < cible));
            nombre -= moitie;
        }
        return static_cast<size_t>(p - a);
    }

    // Appending to a full last chunk opens a new one: sequential fills keep chunks full.
    [[gnu::noinline]] size_t Ouvrir()
    {
        Appliquer();
        FBlocs.push_back(NouveauBloc());
        FDebuts.push_back(FNombre);
        FFins.push_back(Sentinelle);
        return FBlocs.size() - 1;
    }

    // A full chunk gives its upper half to a new one after it; (i, decalage) follow the place.
    [[gnu::noinline]] void Scinder(size_t& i, uint32_t& decalage)
    {
        Appliquer();
        auto nouveau = NouveauBloc();
        constexpr uint32_t moitie = Capacite / 2;
        Bloc& plein = *FBlocs[i];
        std::memcpy(nouveau->Valeurs, plein.Valeurs + moitie, (Capacite - moitie) * sizeof(Entree));
        std::fill(plein.Valeurs + moitie, plein.Valeurs + Capacite, Sentinelle);
        nouveau->Nombre = Capacite - moitie;
        plein.Nombre = moitie;
        FFins.insert(i + 1, nouveau->Valeurs[Capacite - moitie - 1]);
        FFins[i] = plein.Valeurs[moitie - 1];
        FBlocs.insert(FBlocs.begin() + static_cast<ptrdiff_t>(i) + 1, std::move(nouveau));
        FDebuts.insert(FDebuts.begin() + static_cast<ptrdiff_t>(i) + 1, FDebuts[i] + moitie);
        if (decalage > moitie) {
            ++i;
            decalage -= moitie;
        }
    }

    // The chunk read last, checked inline; a search in the starts otherwise.
    [[gnu::always_inline]] size_t Localiser(uint32_t position) const
    {
        if (FDernier < FBlocs.size() && position > Debut(FDernier) &&
            position <= Debut(FDernier) + FBlocs[FDernier]->Nombre) [[likely]]
            return FDernier;
        return LocaliserDansLesDebuts(position);
    }

    // The last chunk whose start is below the position (starts read with what is pending).
    [[gnu::noinline]] size_t LocaliserDansLesDebuts(uint32_t position) const
    {
        size_t bas = 0, n = FDebuts.size();
        while (n > 0) {
            const size_t moitie = n / 2;
            if (Debut(bas + moitie) <= position - 1) {
                bas += moitie + 1;
                n -= moitie + 1;
            } else {
                n = moitie;
            }
        }
        Retenir(bas - 1);
        return FDernier;
    }

    void Retenir(size_t i) const
    {
        FDernier = i;
        FLu = {FBlocs[i]->Valeurs, Debut(i), FBlocs[i]->Nombre};
    }

    // The start of chunk i: what FDebuts holds, and what is pending from FDepuis on.
    [[gnu::always_inline]] uint32_t Debut(size_t i) const
    {
        return FDebuts[i] + (i >= FDepuis ? static_cast<uint32_t>(FEnAttente) : 0u);
    }

    // The chunks from `depuis` on start `d` entries later. Kept pending while the changes shift the
    // same chunks (records taken from the front of an index and put at its end, or moved inside one
    // chunk, as a save renumbering the places of a table's records does): an addition or a deletion
    // then costs no walk over the chunks after it.
    [[gnu::always_inline]] void Decaler(size_t depuis, int32_t d)
    {
        if (depuis >= FDebuts.size())
            return;
        if (FEnAttente != 0 && FDepuis != depuis)
            Appliquer();
        FDepuis = depuis;
        FEnAttente += d;
        if (FEnAttente == 0)
            FDepuis = SansDecalage;
    }

    // What is pending written into the starts: before chunks are opened, split, joined or removed.
    void Appliquer()
    {
        if (FEnAttente != 0)
            for (size_t j = FDepuis; j < FDebuts.size(); ++j)
                FDebuts[j] += static_cast<uint32_t>(FEnAttente);
        FDepuis = SansDecalage;
        FEnAttente = 0;
    }

    void Fusionner(size_t i)
    {
        Appliquer();
        Bloc& a = *FBlocs[i];
        Bloc& b = *FBlocs[i + 1];
        std::memcpy(a.Valeurs + a.Nombre, b.Valeurs, b.Nombre * sizeof(Entree));
        a.Nombre += b.Nombre;
        FLu = {};
        FFins[i] = FFins[i + 1];
        FFins.erase(i + 1);
        std::fill(b.Valeurs, b.Valeurs + b.Nombre, Sentinelle);
        b.Nombre = 0;
        Garder(std::move(FBlocs[i + 1]));
        FBlocs.erase(FBlocs.begin() + static_cast<ptrdiff_t>(i) + 1);
        FDebuts.erase(FDebuts.begin() + static_cast<ptrdiff_t>(i) + 1);
        FDernier = 0;
    }

    std::vector<std::unique_ptr<Bloc>> FBlocs;
    std::vector<std::unique_ptr<Bloc>> FLibres; // emptied, Sentinelle throughout
    static constexpr size_t SansDecalage = ~size_t{0};
    std::vector<uint32_t> FDebuts; // number of entries before each chunk, but what is pending
    size_t FDepuis = SansDecalage;  // the first chunk whose start is FEnAttente entries off
    int32_t FEnAttente = 0;
    uint32_t FNombre = 0;
    mutable size_t FDernier = 0;
    // The chunk read last, for reads only: emptied by every change.
    struct Lu {
        const Entree* Valeurs = nullptr;
        uint32_t Debut = 0;
        uint32_t Nombre = 0;
    };
    mutable Lu FLu;
    FinsDeBlocs FFins; // last: see FinsDeBlocs
};

// Whether CopierArticle copies a record of `taille` bytes without calling the library.
constexpr bool ArticleCopieSansAppel(uint32_t taille)
{
    return taille - 16 <= 240;
}

// Keys of one unsigned or signed 32-bit part, the commonest, are compared in place; others go
// through the parts' routines.
enum class GenreCle : uint8_t { Aucune, Cardinal, Entier, Generale };

// A key of bytes and 32-bit numbers, 16 bytes at most, as one number in the key's order: the parts end
// to end, most significant first, a signed number with its sign bit turned over, a descending byte
// complemented.
using CleNombre = unsigned __int128;
constexpr uint32_t LargeurCleNombre = 16;

// The bytes a part of these sorts reads, whatever width was given; 0 for the others.
constexpr uint32_t OctetsLus(SortePartie sorte)
{
    switch (sorte) {
    case SortePartie::Octet:
    case SortePartie::OctetInverse: return 1;
    case SortePartie::Cardinal:
    case SortePartie::Entier: return 4;
    default: return 0;
    }
}

// A whole multiple of a cache line: a power of two here, so that an index's place is a shift, not a
// multiplication, on the way to every search.
struct alignas(64) Index {
    std::vector<PartieCle> Parties;
    uint32_t PositionMemorisee = 0; // hint, always checked before use
    bool Unique = false;
    GenreCle Genre = GenreCle::Aucune;
    uint32_t Decalage = 0; // of the single part of a cardinal or integer key
    // For those keys: what makes the key unsigned (the sign bit of an integer), and whether there is one.
    uint32_t Bascule = 0;
    bool Entiere = false;
    // A whole-number key in records copied in place: what a find by key takes its short road for.
    bool Rapide = false;
    uint64_t Estampille = NouvelleEstampille(); // renewed whenever an entry comes, goes or moves
    // Every part a byte or a 32-bit number (or none), inside the record: the key changes exactly when
    // one of the bytes it reads does, and those lie in [DebutOctets, FinOctets) of the record.
    bool ParOctets = false;
    uint32_t DebutOctets = 0;
    uint32_t FinOctets = 0;
    // The first byte any part reads: a routine reads its field and what follows, never what lies before.
    uint32_t DebutParties = 0;
    // A general key of those parts, 16 bytes at most: each record's key is kept as a number (Cles, by
    // record number - 1, right for every live record), so that a search compares numbers, not records.
    bool Compacte = false;
    std::vector<CleNombre> Cles;
    TableauNumeros Numeros; // last: its chunks' last entries held in place come at its end

    // The key of a record of a compact index.
    [[gnu::always_inline]] CleNombre CleDe(const uint8_t* article) const
    {
        CleNombre k = 0;
        for (const PartieCle& p : Parties) {
            const uint8_t* x = article + p.Decalage;
            uint32_t v;
            switch (p.Sorte) {
            case SortePartie::Octet: k = (k << 8) | x[0]; break;
            case SortePartie::OctetInverse: k = (k << 8) | static_cast<uint8_t>(~x[0]); break;
            case SortePartie::Cardinal:
                std::memcpy(&v, x, 4);
                k = (k << 32) | v;
                break;
            case SortePartie::Entier:
                std::memcpy(&v, x, 4);
                k = (k << 32) | (v ^ 0x80000000u);
                break;
            default: break;
            }
        }
        return k;
    }

    // Record numero's key, kept.
    void NoterCle(uint32_t numero, CleNombre cle)
    {
        if (Cles.size() < numero) [[unlikely]]
            Cles.resize(std::max<size_t>(numero, Cles.size() * 2));
        Cles[numero - 1] = cle;
    }

    Entree EntreeDe(const uint8_t* article, uint32_t numero) const
    {
        uint32_t cle = 0;
        if (Genre == GenreCle::Cardinal || Genre == GenreCle::Entier) {
            std::memcpy(&cle, article + Decalage, 4);
            if (Genre == GenreCle::Entier)
                cle ^= 0x80000000u;
        }
        return (Entree{cle} << 32) | numero;
    }

    void Classer(uint32_t tailleArticle)
    {
        for (PartieCle& p : Parties)
            p.Sorte = p.Comparer == nullptr                                             ? SortePartie::Aucune
                      : p.Comparer == static_cast<TComparaisonCle>(ComparerOctet)        ? SortePartie::Octet
                      : p.Comparer == static_cast<TComparaisonCle>(ComparerOctetInverse) ? SortePartie::OctetInverse
                      : p.Comparer == static_cast<TComparaisonCle>(ComparerCardinaux)    ? SortePartie::Cardinal
                      : p.Comparer == static_cast<TComparaisonCle>(ComparerEntiers)      ? SortePartie::Entier
                                                                                         : SortePartie::Routine;
        const PartieCle* seule = nullptr;
        int nombre = 0;
        for (const PartieCle& p : Parties)
            if (p.Comparer != nullptr) {
                seule = &p;
                ++nombre;
            }
        Genre = GenreCle::Generale;
        Decalage = 0;
        if (nombre == 0) {
            Genre = GenreCle::Aucune;
        } else if (nombre == 1 && seule->Comparer == static_cast<TComparaisonCle>(ComparerCardinaux)) {
            Genre = GenreCle::Cardinal;
            Decalage = seule->Decalage;
        } else if (nombre == 1 && seule->Comparer == static_cast<TComparaisonCle>(ComparerEntiers)) {
            Genre = GenreCle::Entier;
            Decalage = seule->Decalage;
        }
        Entiere = Genre == GenreCle::Cardinal || Genre == GenreCle::Entier;
        Rapide = Entiere && ArticleCopieSansAppel(tailleArticle);
        Bascule = Genre == GenreCle::Entier ? 0x80000000u : 0;
        ParOctets = true;
        DebutOctets = tailleArticle;
        FinOctets = 0;
        uint32_t largeur = 0;
        for (PartieCle& p : Parties) {
            p.Lus = static_cast<uint8_t>(OctetsLus(p.Sorte));
            if (p.Sorte == SortePartie::Aucune)
                continue;
            const uint32_t lus = p.Lus;
            ParOctets = ParOctets && lus != 0 && p.Decalage + lus <= tailleArticle;
            DebutOctets = std::min(DebutOctets, p.Decalage);
            FinOctets = std::max(FinOctets, p.Decalage + lus);
            largeur += lus;
        }
        DebutParties = DebutOctets;
        if (DebutOctets >= FinOctets)
            DebutOctets = FinOctets = 0;
        Compacte = ParOctets && Genre == GenreCle::Generale && largeur <= LargeurCleNombre;
        Cles.clear();
    }
};

// Free record numbers: one bit per number, their count, and the first word that may hold one. The
// free numbers of each word are also counted in a Fenwick tree, so that the record order (index 0,
// the live numbers ascending) needs no entries: a number's position and the number at a position
// take a few steps, and adding or deleting a record changes one bit. The words changed are noted and
// counted again in the tree only when a position is asked.
class NumerosLibres {
public:
    bool empty() const { return FNombre == 0; }
    size_t size() const { return FNombre; }
    bool count(uint32_t n) const
    {
        size_t mot = n >> 6;
        return mot < FMots.size() && ((FMots[mot] >> (n & 63)) & 1) != 0;
    }
    void insert(uint32_t n)
    {
        size_t mot = n >> 6;
        if (mot >= FMots.size())
            FMots.resize(mot + 1, 0);
        uint64_t bit = uint64_t{1} << (n & 63);
        if ((FMots[mot] & bit) == 0) {
            FMots[mot] |= bit;
            ++FNombre;
            FPremier = std::min(FPremier, mot);
            Noter(mot);
        }
    }
    size_t erase(uint32_t n)
    {
        if (!count(n))
            return 0;
        FMots[n >> 6] &= ~(uint64_t{1} << (n & 63));
        --FNombre;
        Noter(n >> 6);
        return 1;
    }
    // How many free numbers are below n.
    uint32_t Avant(uint32_t n) const
    {
        const size_t mot = n >> 6;
        if (mot >= FMots.size())
            return static_cast<uint32_t>(FNombre);
        Compter();
        uint32_t somme = 0;
        for (size_t i = mot; i > 0; i &= i - 1)
            somme += FArbre[i - 1];
        return somme + static_cast<uint32_t>(std::popcount(FMots[mot] & ((uint64_t{1} << (n & 63)) - 1)));
    }
    // The first live number after n, when there is one: walks in record order.
    uint32_t VivantApres(uint32_t n) const
    {
        const uint32_t k = n + 1;
        size_t mot = k >> 6;
        if (mot >= FMots.size())
            return k;
        uint64_t m = ~FMots[mot] & (~uint64_t{0} << (k & 63));
        while (m == 0) {
            if (++mot == FMots.size())
                return static_cast<uint32_t>(mot * 64);
            m = ~FMots[mot];
        }
        return static_cast<uint32_t>(mot * 64 + static_cast<size_t>(std::countr_zero(m)));
    }
    // The last live number before n, when there is one.
    uint32_t VivantAvant(uint32_t n) const
    {
        const uint32_t k = n - 1;
        size_t mot = k >> 6;
        if (mot >= FMots.size())
            return k;
        uint64_t m = ~FMots[mot] & (~uint64_t{0} >> (63 - (k & 63)));
        for (;;) {
            if (mot == 0)
                m &= ~uint64_t{1};
            if (m != 0)
                return static_cast<uint32_t>(mot * 64 + 63 - static_cast<size_t>(std::countl_zero(m)));
            m = ~FMots[--mot];
        }
    }
    // The live number at `rang` (from 1), when there are that many: the numbers from 1 up that are
    // not free.
    uint32_t Vivant(uint32_t rang) const
    {
        // Down the tree: each node counts the free numbers of its words, the others are live (0 is not).
        Compter();
        size_t mot = 0;
        uint64_t reste = rang;
        for (size_t pas = FArbre.size(); pas > 0; pas /= 2) {
            if (mot + pas > FArbre.size())
                continue;
            const uint64_t vivants = 64 * uint64_t{pas} - FArbre[mot + pas - 1] - (mot == 0 ? 1 : 0);
            if (vivants < reste) {
                mot += pas;
                reste -= vivants;
            }
        }
        // Past the words kept, every number is live.
        if (mot >= FMots.size())
            return static_cast<uint32_t>(mot * 64 + reste - 1 + (mot == 0 ? 1 : 0));
        uint64_t m = ~FMots[mot];
        if (mot == 0)
            m &= ~uint64_t{1};
        // The reste-th bit set in m: by halves down to bytes, then bit by bit.
        uint32_t base = 0;
        for (uint32_t largeur = 32; largeur >= 8; largeur /= 2) {
            const auto c = static_cast<uint64_t>(std::popcount(m & ((uint64_t{1} << largeur) - 1)));
            if (reste > c) {
                reste -= c;
                m >>= largeur;
                base += largeur;
            }
        }
        while (--reste > 0)
            m &= m - 1;
        return static_cast<uint32_t>(mot * 64 + base + static_cast<uint32_t>(std::countr_zero(m)));
    }
    // The lowest; only when not empty.
    uint32_t Premier() const
    {
        while (FMots[FPremier] == 0)
            ++FPremier;
        return static_cast<uint32_t>(FPremier * 64 + static_cast<size_t>(std::countr_zero(FMots[FPremier])));
    }
    std::vector<uint32_t> Tous() const
    {
        std::vector<uint32_t> tous;
        tous.reserve(FNombre);
        for (size_t mot = 0; mot < FMots.size(); ++mot)
            for (uint64_t m = FMots[mot]; m != 0; m &= m - 1)
                tous.push_back(static_cast<uint32_t>(mot * 64 + static_cast<size_t>(std::countr_zero(m))));
        return tous;
    }

private:
    // A changed word, for the next count; past one change noted per word, the tree is made again.
    void Noter(size_t mot)
    {
        if (FARefaire)
            return;
        if (FChanges.size() < FMots.size() + 8)
            FChanges.push_back(static_cast<uint32_t>(mot));
        else
            FARefaire = true;
    }

    // Brings the tree up to the words.
    void Compter() const
    {
        if (FARefaire || FMots.size() > FArbre.size()) {
            Reconstruire();
            return;
        }
        for (uint32_t mot : FChanges) {
            const auto compte = static_cast<uint8_t>(std::popcount(FMots[mot]));
            Ajuster(mot, static_cast<uint32_t>(compte) - FComptes[mot]);
            FComptes[mot] = compte;
        }
        FChanges.clear();
    }

    // Node i (from 1) counts the free numbers of words [i - (i & -i), i).
    void Ajuster(size_t mot, uint32_t difference) const
    {
        uint32_t* arbre = FArbre.data();
        const size_t taille = FArbre.size();
        for (size_t i = mot + 1; i <= taille; i += i & (0 - i))
            arbre[i - 1] += difference;
    }

    // A power of two of nodes, at least the words.
    void Reconstruire() const
    {
        FArbre.assign(std::bit_ceil(FMots.size()), 0);
        FComptes.assign(FArbre.size(), 0);
        for (size_t mot = 0; mot < FMots.size(); ++mot) {
            FComptes[mot] = static_cast<uint8_t>(std::popcount(FMots[mot]));
            FArbre[mot] = FComptes[mot];
        }
        for (size_t i = 1; i <= FArbre.size(); ++i)
            if (size_t j = i + (i & (0 - i)); j <= FArbre.size())
                FArbre[j - 1] += FArbre[i - 1];
        FChanges.clear();
        FARefaire = false;
    }

    std::vector<uint64_t> FMots;
    // What the tree was last told: its nodes, the count of each word, the words changed since.
    mutable std::vector<uint32_t> FArbre;
    mutable std::vector<uint8_t> FComptes;
    mutable std::vector<uint32_t> FChanges;
    mutable bool FARefaire = false;
    size_t FNombre = 0;
    mutable size_t FPremier = 0; // every word before it is empty
};

// Pages of tables freed or shrunk are kept for the next ones, up to a bound: filling a table then
// reuses memory already mapped instead of faulting fresh memory in from the system each time.
class ReserveDePages {
public:
    static ReserveDePages& Globale()
    {
        static auto* reserve = new ReserveDePages(); // never freed: tables may outlive statics
        return *reserve;
    }

    // Zero-filled.
    uint8_t* Prendre(uint32_t taille)
    {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            for (size_t i = FPages.size(); i-- > 0;) {
                if (FPages[i].first != taille)
                    continue;
                uint8_t* page = FPages[i].second;
                FPages[i] = FPages.back();
                FPages.pop_back();
                FOctets -= taille;
                std::memset(page, 0, taille);
                return page;
            }
        }
        return new uint8_t[taille]();
    }

    void Rendre(uint8_t* page, uint32_t taille)
    {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            if (FOctets + taille <= Plafond) {
                FPages.emplace_back(taille, page);
                FOctets += taille;
                return;
            }
        }
        delete[] page;
    }

private:
    static constexpr size_t Plafond = size_t{16} << 20;
    std::mutex FVerrou;
    std::vector<std::pair<uint32_t, uint8_t*>> FPages;
    size_t FOctets = 0;
};

struct RendrePage {
    uint32_t Taille = 0;
    void operator()(uint8_t* page) const { ReserveDePages::Globale().Rendre(page, Taille); }
};

struct Page {
    uint32_t NombreVivants = 0;
    std::unique_ptr<uint8_t[], RendrePage> Bloc;
};

std::unique_ptr<uint8_t[], RendrePage> NouvellePage(uint32_t taille)
{
    return {ReserveDePages::Globale().Prendre(taille), RendrePage{taille}};
}

// What a table being loaded keeps until its indexes are built in one sort each (see
// XiDebutChargement): the sort keys of every record for each key part of the general indexes, and
// for each unique index the records by key, to refuse a duplicate as soon as it comes.
struct Chargement {
    struct Partie {
        TComparaisonCle Comparer = nullptr;
        uint32_t Decalage = 0;
        uint32_t Largeur = 0;
        GrandVecteur<uint8_t> Octets;
        GrandVecteur<uint32_t> Fins{0}; // record n's key runs from Fins[n - 1] to Fins[n]

        const uint8_t* Cle(uint32_t n) const { return Octets.data() + Fins[n - 1]; }
        uint32_t Longueur(uint32_t n) const { return Fins[n] - Fins[n - 1]; }

        // Bytes [depuis, depuis + combien) of record n's key, 0 < combien <= 8, as a big-endian
        // number: eight bytes read at once where the keys go on that far.
        uint64_t Octets8(uint32_t n, size_t depuis, size_t combien) const
        {
            const size_t debut = Fins[n - 1] + depuis;
            uint64_t v = 0;
            if (debut + 8 <= Octets.size()) [[likely]] {
                std::memcpy(&v, Octets.data() + debut, 8);
                v = __builtin_bswap64(v);
            } else {
                for (size_t j = 0; j < combien; ++j)
                    v |= uint64_t{Octets[debut + j]} << (56 - 8 * j);
            }
            return combien == 8 ? v : v >> (64 - 8 * combien);
        }

        // Keys never start with another key of the same part: a plain byte order.
        int32_t ComparerCles(uint32_t a, uint32_t b) const
        {
            uint32_t la = Longueur(a), lb = Longueur(b);
            int r = std::memcmp(Cle(a), Cle(b), std::min(la, lb));
            if (r != 0)
                return r < 0 ? -1 : 1;
            return la < lb ? -1 : (lb < la ? 1 : 0);
        }
    };
    std::vector<Partie> Parties;
    std::vector<std::vector<uint32_t>> PartiesDe; // per index: its parts, when its keys are sort keys
    std::vector<bool> ParComparaison;             // per index: general, sorted by its routines
    std::vector<GrandVecteur<uint64_t>> Cases;    // per unique index: record numbers by key hash
    std::vector<std::pair<uint64_t*, uint64_t>> Places; // the empty case the record added takes
    // Per unique whole-number index: true while its keys came in increasing order, none equal, so
    // that the cases are left empty until the first key out of order; then the last key.
    std::vector<uint8_t> EnOrdre;
    std::vector<uint32_t> Derniere;
};

// Copies a record: those of 16 to 256 bytes (a course's included) by blocks of 32 bytes in place, the
// first and the last (overlapping) before those between, which saves the library's call and dispatch on
// every positioning; records are even-sized.

// ArticleCopieSansAppel(taille) being known.
[[gnu::always_inline]] inline void CopierArticleEnPlace(uint8_t* vers, const uint8_t* de, uint32_t taille)
{
    if (taille <= 32) {
        std::memcpy(vers, de, 16);
        std::memcpy(vers + taille - 16, de + taille - 16, 16);
        return;
    }
    std::memcpy(vers, de, 32);
    std::memcpy(vers + taille - 32, de + taille - 32, 32);
#pragma GCC unroll 8
    for (uint32_t k = 32; k + 32 < taille; k += 32)
        std::memcpy(vers + k, de + k, 32);
}

[[gnu::always_inline]] inline void CopierArticle(uint8_t* vers, const uint8_t* de, uint32_t taille)
{
    if (!ArticleCopieSansAppel(taille)) [[unlikely]] {
        std::memcpy(vers, de, taille);
        return;
    }
    CopierArticleEnPlace(vers, de, taille);
}

// Clears a record the same way.
[[gnu::always_inline]] inline void EffacerArticle(uint8_t* vers, uint32_t taille)
{
    if (taille - 16 > 240) [[unlikely]] {
        std::memset(vers, 0, taille);
        return;
    }
    if (taille <= 32) {
        std::memset(vers, 0, 16);
        std::memset(vers + taille - 16, 0, 16);
        return;
    }
    std::memset(vers, 0, 32);
    std::memset(vers + taille - 32, 0, 32);
#pragma GCC unroll 8
    for (uint32_t k = 32; k + 32 < taille; k += 32)
        std::memset(vers + k, 0, 32);
}

struct Table {
    uint32_t TaillePage = 0;
    uint32_t Maximum = Illimite;
    uint32_t NombreArticles = 0;
    uint32_t NumeroCourant = 0;
    uint32_t TailleArticle = 0;
    uint32_t ArticlesParPage = 0;
    int32_t IndexMemorise = -1;
    uint32_t PositionMemorisee = 0;
    uint8_t* Travail = nullptr;
    uint8_t* SlotCourant = nullptr;
    std::vector<Index> Indexes;
    uint32_t NombreIndexes = 0; // Indexes.size(), read on every call
    NumerosLibres Libres;
    std::vector<Page> Pages;
    uint8_t* PageUnique = nullptr; // Pages[0]'s block while it is the only page: a record's place without a lookup
    uint32_t Capacite = 0;
    std::vector<uint32_t> Pile; // saved record numbers; keeps its room, so saving allocates nothing
    std::vector<uint32_t> PositionsUniques; // where an addition found each unique key's place
    std::unique_ptr<Chargement> EnCours;    // while loading: the indexes wait
    // Page and rank of a record number without a division: a shift for a power of two, else a
    // multiplication by the rounded-up inverse (exact for every 32-bit number).
    uint8_t Puissance = 0xFF;
    uint32_t MasqueRang = 0; // ArticlesParPage - 1, the rank in its page for a power of two
    uint64_t Inverse = 0;
    uint64_t Estampille = NouvelleEstampille(); // renewed whenever a record is added, written or deleted
    uint64_t Naissance = Estampille;             // this table's, never renewed
    std::vector<uint64_t> EstampillesArticles;   // by record number - 1: the stamp of its last change
    // The changes in stamp order, every one after JournalDepuis: the records changed since a recent stamp
    // are found walking back over the last changes instead of every record's stamp. Its older half goes
    // when it outgrows the records (then a walk of every stamp costs less).
    struct Changement {
        uint64_t Estampille;
        uint32_t Numero;
    };
    std::vector<Changement> Journal;
    uint64_t JournalDepuis = Naissance;

    // Where a find by a whole-number key reads its key and what makes it unsigned (Index::Rapide,
    // Decalage, Bascule), for the first indexes: here, at a fixed distance from the handle, the key is
    // read without waiting for the index's place. Decalage is Illisible for an index that is not Rapide.
    struct LectureCle {
        uint32_t Decalage;
        uint32_t Bascule;
    };
    static constexpr uint32_t Illisible = ~0u;
    static constexpr size_t IndexesLus = 32;
    std::array<LectureCle, IndexesLus> Lectures = [] {
        std::array<LectureCle, IndexesLus> a{};
        a.fill({Illisible, 0});
        return a;
    }();

    // After every change of index i's definition.
    void NoterLecture(size_t i)
    {
        if (i >= IndexesLus)
            return;
        const Index& ix = Indexes[i];
        Lectures[i] = ix.Rapide ? LectureCle{ix.Decalage, ix.Bascule} : LectureCle{Illisible, 0};
    }

    // A change of record numero: the table's new stamp, noted against the record.
    [[gnu::always_inline]] void Changer(uint32_t numero, uint64_t estampille)
    {
        Estampille = estampille;
        if (EstampillesArticles.size() < numero) [[unlikely]]
            AgrandirEstampilles(numero);
        EstampillesArticles[numero - 1] = Estampille;
        if (Journal.size() >= std::max<size_t>(64, EstampillesArticles.size())) [[unlikely]]
            ElaguerJournal();
        Journal.push_back({estampille, numero});
    }

    [[gnu::noinline]] void ElaguerJournal()
    {
        const size_t retires = Journal.size() - Journal.size() / 2;
        JournalDepuis = Journal[retires - 1].Estampille;
        Journal.erase(Journal.begin(), Journal.begin() + static_cast<ptrdiff_t>(retires));
    }

    [[gnu::noinline]] void AgrandirEstampilles(uint32_t numero)
    {
        EstampillesArticles.resize(std::max<size_t>(numero, EstampillesArticles.size() * 2), 0);
    }

    void FixerArticlesParPage(uint32_t nombre)
    {
        ArticlesParPage = nombre;
        MasqueRang = nombre - 1;
        Puissance = std::has_single_bit(nombre) ? static_cast<uint8_t>(std::countr_zero(nombre)) : 0xFF;
        Inverse = Puissance == 0xFF ? UINT64_MAX / nombre + 1 : 0;
    }

    uint32_t PageDe(uint32_t rang) const
    {
        if (Puissance != 0xFF)
            return rang >> Puissance;
        return static_cast<uint32_t>((static_cast<unsigned __int128>(Inverse) * rang) >> 64);
    }

    // After every change of Pages.
    void PagesChangees() { PageUnique = Pages.size() == 1 ? Pages[0].Bloc.get() : nullptr; }

    [[gnu::always_inline]] uint8_t* Slot(uint32_t numero) const
    {
        uint32_t rang = numero - 1;
        if (PageUnique != nullptr) [[likely]]
            return PageUnique + size_t{rang} * TailleArticle;
        if (Puissance != 0xFF)
            return Pages[rang >> Puissance].Bloc.get() + size_t{rang & MasqueRang} * TailleArticle;
        uint32_t page = PageDe(rang);
        return Pages[page].Bloc.get() + size_t{rang - page * ArticlesParPage} * TailleArticle;
    }

    uint32_t PlusHautNumero() const { return NombreArticles + static_cast<uint32_t>(Libres.size()); }

    // In the record order, the position of the first live number not below `numero`.
    uint32_t PositionDansLOrdre(uint32_t numero) const
    {
        if (numero == 0)
            return 1;
        if (numero > PlusHautNumero())
            return NombreArticles + 1;
        return numero - Libres.Avant(numero);
    }

    bool EstLibre(uint32_t numero) const
    {
        return numero == 0 || numero > Capacite || numero > PlusHautNumero() || Libres.count(numero) != 0;
    }

    void Oublier()
    {
        IndexMemorise = -1;
        PositionMemorisee = 0;
    }

    [[gnu::always_inline]] void SansCourant()
    {
        NumeroCourant = 0;
        SlotCourant = nullptr;
        EffacerArticle(Travail, TailleArticle);
    }
};

// The header lives in the same block as the work record, just in front of it.
constexpr size_t TailleEntete = (sizeof(Table) + 15) / 16 * 16;

Table* TableDe(void* handle)
{
    return reinterpret_cast<Table*>(static_cast<uint8_t*>(handle) - TailleEntete);
}

// t.Travail, found from the table's own address rather than read.
[[gnu::always_inline]] inline uint8_t* TravailDe(Table& t)
{
    return reinterpret_cast<uint8_t*>(&t) + TailleEntete;
}

Table* NouvelleTable(uint32_t tailleArticle)
{
    auto* bloc = static_cast<uint8_t*>(::operator new(TailleEntete + tailleArticle, std::align_val_t{16}));
    auto* t = new (bloc) Table();
    t->Travail = bloc + TailleEntete;
    std::memset(t->Travail, 0, tailleArticle);
    t->TailleArticle = tailleArticle;
    return t;
}

void LibererTable(Table* t)
{
    t->~Table();
    ::operator delete(reinterpret_cast<uint8_t*>(t), std::align_val_t{16});
}

// The record order (index 0) keeps no entries: it is read from the free numbers.
bool EstLOrdre(const Table& t, const Index& ix)
{
    return &ix == t.Indexes.data();
}

uint32_t NombreDans(const Table& t, const Index& ix)
{
    return EstLOrdre(t, ix) ? t.NombreArticles : ix.Numeros.Nombre();
}

// 1 <= position <= NombreDans(). A step from the current record in record order looks only at the
// free numbers beside it.
Entree EntreeA(const Table& t, const Index& ix, uint32_t position)
{
    if (!EstLOrdre(t, ix))
        return ix.Numeros.LireEntree(position);
    if (t.NumeroCourant != 0 && t.IndexMemorise == 0 && t.PositionMemorisee != 0) {
        if (position == t.PositionMemorisee + 1)
            return t.Libres.VivantApres(t.NumeroCourant);
        if (position + 1 == t.PositionMemorisee)
            return t.Libres.VivantAvant(t.NumeroCourant);
    }
    return t.Libres.Vivant(position);
}

Index* IndexDe(Table* t, int32_t index)
{
    if (static_cast<uint32_t>(index) >= t->NombreIndexes)
        return nullptr;
    return &t->Indexes[static_cast<size_t>(index)];
}

// The key parts in order; the first non-zero answer decides. 1 is "after", any other non-zero
// value "before".
// -1, 0 or 1, as the key routines answer.
template <class T>
[[gnu::always_inline]] inline int32_t SigneDe(const uint8_t* a, const uint8_t* b)
{
    T x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x < y ? -1 : (y < x ? 1 : 0);
}

// The bytes and whole numbers of the commonest keys are compared here, as their routines would: a
// course's state is written over and over, and each write finds its record again in two indexes of
// six parts.
int32_t ComparerCles(const Index& ix, const uint8_t* a, const uint8_t* b)
{
    for (const PartieCle& p : ix.Parties) {
        const uint8_t* x = a + p.Decalage;
        const uint8_t* y = b + p.Decalage;
        int32_t r = 0;
        switch (p.Sorte) {
        case SortePartie::Aucune: continue;
        case SortePartie::Octet: r = SigneDe<uint8_t>(x, y); break;
        case SortePartie::OctetInverse: r = SigneDe<uint8_t>(y, x); break;
        case SortePartie::Cardinal: r = SigneDe<uint32_t>(x, y); break;
        case SortePartie::Entier: r = SigneDe<int32_t>(x, y); break;
        case SortePartie::Routine: r = p.Comparer(x, y, p.Largeur); break;
        }
        if (r != 0)
            return r;
    }
    return 0;
}

// Each comparison answers -1, 0 or 1 like the key routines.
struct CleAucune {
    int32_t operator()(const uint8_t*, const uint8_t*) const { return 0; }
};

template <class T>
struct CleEntiere {
    uint32_t Decalage;
    int32_t operator()(const uint8_t* a, const uint8_t* b) const
    {
        T x, y;
        std::memcpy(&x, a + Decalage, sizeof x);
        std::memcpy(&y, b + Decalage, sizeof y);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
};

struct CleGenerale {
    const Index* ix;
    int32_t operator()(const uint8_t* a, const uint8_t* b) const { return ComparerCles(*ix, a, b); }
    // Whether record n of key a is before (key b, numero): equal keys follow the record numbers.
    bool Avant(const uint8_t* a, const uint8_t* b, uint32_t n, uint32_t numero) const
    {
        int32_t r = ComparerCles(*ix, a, b);
        return r == 0 ? n < numero : r != 1;
    }
};

// Runs `faire` with the comparison of the index's keys, chosen once per call.
template <class Faire>
[[gnu::always_inline]] inline decltype(auto) AvecCle(const Index& ix, Faire&& faire)
{
    switch (ix.Genre) {
    case GenreCle::Aucune: return faire(CleAucune{});
    case GenreCle::Cardinal: return faire(CleEntiere<uint32_t>{ix.Decalage});
    case GenreCle::Entier: return faire(CleEntiere<int32_t>{ix.Decalage});
    default: return faire(CleGenerale{&ix});
    }
}

[[gnu::always_inline]] inline int32_t ComparerIndex(const Index& ix, const uint8_t* a, const uint8_t* b)
{
    return AvecCle(ix, [&](auto comparer) { return comparer(a, b); });
}

// Keys compared through the parts' routines: out of line, so that the whole-number search stays
// inline in its callers.
[[gnu::noinline]] uint32_t RechercherGenerale(const Table& t, const Index& ix, const uint8_t* cle, uint32_t numero)
{
    CleGenerale comparer{&ix};
    return ix.Numeros.PremierNonAvant([&](Entree e) {
        auto n = static_cast<uint32_t>(e);
        return comparer.Avant(t.Slot(n), cle, n, numero);
    });
}

// A compact index: the kept keys compared as numbers, no record read.
[[gnu::noinline]] uint32_t RechercherCompacte(const Index& ix, CleNombre cle, uint32_t numero)
{
    const CleNombre* cles = ix.Cles.data();
    return ix.Numeros.PremierNonAvant([&](Entree e) {
        const auto n = static_cast<uint32_t>(e);
        const CleNombre k = cles[n - 1];
        return k < cle || (k == cle && n < numero);
    });
}

// With the hint, the position of record numero itself when the index remembers it.
[[gnu::always_inline]] inline bool Memorisee(const Index& ix, uint32_t numero)
{
    return ix.PositionMemorisee != 0 && ix.PositionMemorisee <= ix.Numeros.Nombre() &&
           ix.Numeros.Lire(ix.PositionMemorisee) == numero;
}

// The first position whose record is not before (key, numero): equal keys follow the record
// numbers. With the hint, the position of record numero itself when the index remembers it.
[[gnu::always_inline]] inline uint32_t Rechercher(const Table& t, Index& ix, const uint8_t* cle, uint32_t numero,
                                                  bool indice)
{
    if (EstLOrdre(t, ix))
        return t.PositionDansLOrdre(numero);
    if (indice && Memorisee(ix, numero))
        return ix.PositionMemorisee;
    if (ix.Compacte)
        return RechercherCompacte(ix, ix.CleDe(cle), numero);
    if (ix.Genre != GenreCle::Generale) {
        Entree cible = ix.EntreeDe(cle, numero);
        Entree trouvee;
        return ix.Numeros.PremierNonInferieur(cible, trouvee);
    }
    return RechercherGenerale(t, ix, cle, numero);
}

// The position of record numero in the index, the one its search gave when it holds the record. The
// search is right whenever the keys' order is a total one; a record whose key compares in no order with
// others (a value a damaged file put there) is found by its number instead, so that the index is never
// changed at a position that is not the record's.
uint32_t PositionVerifiee(const Index& ix, uint32_t trouvee, uint32_t numero)
{
    if (trouvee >= 1 && trouvee <= ix.Numeros.Nombre() && ix.Numeros.Lire(trouvee) == numero) [[likely]]
        return trouvee;
    for (uint32_t p = 1; p <= ix.Numeros.Nombre(); ++p)
        if (ix.Numeros.Lire(p) == numero)
            return p;
    assert(false && "a live record is in every index");
    return trouvee;
}

// True when a unique index already holds another record with the work record's key. The place
// found for the key in each unique index is kept in PositionsUniques. An index for which `change`
// answers false keeps record numero's own key, which no other record of a unique index holds: it is
// not searched.
template <class Change>
bool ConflitUnique(Table& t, uint32_t numero, Change&& change)
{
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        Index& ix = t.Indexes[i];
        if (!ix.Unique || !change(ix))
            continue;
        uint32_t p = Rechercher(t, ix, t.Travail, 0, false);
        t.PositionsUniques[i] = p;
        if (p > ix.Numeros.Nombre())
            continue;
        uint32_t n = ix.Numeros.Lire(p);
        if (n != numero && ComparerIndex(ix, t.Slot(n), t.Travail) == 0)
            return true;
    }
    return false;
}

// What makes record n (at `position` of the index) current, but its place; XiResultat tells whether its
// key is the one looked for.
[[gnu::always_inline]] inline void Memoriser(Table& t, int32_t index, Index& ix, uint32_t position, uint32_t n,
                                             bool egal)
{
    XiResultat = egal ? 1 : 2;
    t.NumeroCourant = n;
    t.IndexMemorise = index;
    t.PositionMemorisee = position;
    ix.PositionMemorisee = position;
}

// Makes record n, in `slot`, current.
[[gnu::always_inline]] inline void Placer(Table& t, int32_t index, Index& ix, uint32_t position, uint32_t n,
                                          uint8_t* slot, bool egal)
{
    Memoriser(t, index, ix, position, n, egal);
    t.SlotCourant = slot;
    // Last: nothing is left to keep across the call.
    CopierArticle(TravailDe(t), slot, t.TailleArticle);
}

// The same for a record known to be copied in place (Index::Rapide), its place found after the stores:
// nothing they keep is held in registers across the place's lookup and the copy, so none is saved.
[[gnu::always_inline]] inline void PlacerEnPlace(Table& t, int32_t index, Index& ix, uint32_t position, uint32_t n,
                                                 bool egal)
{
    Memoriser(t, index, ix, position, n, egal);
    uint8_t* slot = t.Slot(n);
    t.SlotCourant = slot;
    CopierArticleEnPlace(TravailDe(t), slot, t.TailleArticle);
}

// Whether the key of record e, in `slot`, is the work record's. A key held in the entry is compared
// there, without reading the record's.
[[gnu::always_inline]] inline bool CleDuTravail(const Table& t, const Index& ix, Entree e, const uint8_t* slot)
{
    if (ix.Genre == GenreCle::Generale)
        return ComparerCles(ix, slot, t.Travail) == 0;
    return (e >> 32) == (ix.EntreeDe(t.Travail, 0) >> 32);
}

[[gnu::always_inline]] inline bool Positionner(Table& t, int32_t index, Index& ix, uint32_t position)
{
    if (position - 1 >= NombreDans(t, ix)) {
        t.SansCourant();
        ix.PositionMemorisee = 0;
        t.Oublier();
        XiResultat = 0;
        return false;
    }
    const Entree e = EntreeA(t, ix, position);
    const auto n = static_cast<uint32_t>(e);
    uint8_t* slot = t.Slot(n);
    Placer(t, index, ix, position, n, slot, CleDuTravail(t, ix, e, slot));
    return true;
}

uint32_t PositionCourante(Table& t, int32_t index, Index& ix)
{
    if (t.IndexMemorise == index && t.PositionMemorisee != 0)
        return t.PositionMemorisee;
    if (t.NumeroCourant == 0) {
        // Remembered too, so that a position kept by a deletion on another index is forgotten.
        t.IndexMemorise = index;
        t.PositionMemorisee = 0;
        return 0;
    }
    uint32_t p = Rechercher(t, ix, t.SlotCourant, t.NumeroCourant, true);
    t.IndexMemorise = index;
    t.PositionMemorisee = p;
    return p;
}

bool Lire(Table& t, uint32_t numero)
{
    t.Oublier();
    if (t.EstLibre(numero)) {
        t.SansCourant();
        XiResultat = 0;
        return false;
    }
    XiLectureEnCours = 1;
    ++XiLecturesFaites;
    if (numero == XiArticleSuivi.Numero && t.Travail == XiArticleSuivi.Table) [[unlikely]]
        ++XiArticleSuivi.Lectures;
    t.SlotCourant = t.Slot(numero);
    t.NumeroCourant = numero;
    CopierArticle(t.Travail, t.SlotCourant, t.TailleArticle);
    XiResultat = 1;
    XiLectureEnCours = 0;
    return true;
}

bool Refuser(int32_t code)
{
    XiResultat = code;
    return false;
}

// Where two records differ: every differing byte lies in [Premier, Fin), empty when none does.
struct Ecart {
    uint32_t Premier = 0;
    uint32_t Fin = 0;

    // Whether the index's key may differ: one whose bytes are known and untouched does not.
    bool Touche(const Index& ix) const
    {
        // Parts read through routines: a change before all of them leaves the key as it was (the place
        // in the file that a save writes first in each record).
        if (!ix.ParOctets)
            return Fin > ix.DebutParties;
        if (!(ix.DebutOctets < Fin && Premier < ix.FinOctets))
            return false;
        // The key's span holds other fields: its parts one by one.
        for (const PartieCle& p : ix.Parties)
            if (p.Lus != 0 && p.Decalage < Fin && Premier < p.Decalage + p.Lus)
                return true;
        return false;
    }
};

// The rank in a word of its first and last bytes that are not zero (x != 0), in memory order.
[[gnu::always_inline]] inline uint32_t PremierOctetNonNul(uint64_t x)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<uint32_t>(std::countr_zero(x)) / 8;
    else
        return static_cast<uint32_t>(std::countl_zero(x)) / 8;
}

[[gnu::always_inline]] inline uint32_t DernierOctetNonNul(uint64_t x)
{
    if constexpr (std::endian::native == std::endian::little)
        return 7 - static_cast<uint32_t>(std::countl_zero(x)) / 8;
    else
        return 7 - static_cast<uint32_t>(std::countr_zero(x)) / 8;
}

[[gnu::always_inline]] inline uint64_t DifferenceA(const uint8_t* a, const uint8_t* b, uint32_t k)
{
    uint64_t x, y;
    std::memcpy(&x, a + k, 8);
    std::memcpy(&y, b + k, 8);
    return x ^ y;
}

// Eight bytes at a time from each end: a write that changes one field looks at the words up to it.
Ecart EcartEntre(const uint8_t* a, const uint8_t* b, uint32_t taille)
{
    if (taille < 8) {
        uint32_t premier = 0, fin = taille;
        while (premier < taille && a[premier] == b[premier])
            ++premier;
        if (premier == taille)
            return {};
        while (a[fin - 1] == b[fin - 1])
            --fin;
        return {premier, fin};
    }
    // The last word overlaps the one before it when the size is not a multiple of eight.
    const uint32_t dernier = taille - 8;
    Ecart e;
    for (uint32_t k = 0;; k = std::min(k + 8, dernier)) {
        if (const uint64_t x = DifferenceA(a, b, k); x != 0) {
            e.Premier = k + PremierOctetNonNul(x);
            break;
        }
        if (k == dernier)
            return {};
    }
    for (uint32_t k = dernier;; k = k >= 8 ? k - 8 : 0)
        if (const uint64_t x = DifferenceA(a, b, k); x != 0) {
            e.Fin = k + DernierOctetNonNul(x) + 1;
            return e;
        }
}

// ---- Loading ----

int32_t ComparerParCles(const Chargement& c, const std::vector<uint32_t>& parties, uint32_t a, uint32_t b)
{
    for (uint32_t p : parties)
        if (int32_t r = c.Parties[p].ComparerCles(a, b); r != 0)
            return r;
    return 0;
}

// Stable sort of v[0, nombre) by cle(element), a 64-bit number: one pass per byte, the least
// significant first, leaving out the bytes every element has alike. `tampon` holds nombre elements.
template <class T, class Cle>
void TrierParOctets(T* v, T* tampon, size_t nombre, Cle cle)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if (nombre < 2)
        return;
    std::array<std::array<uint32_t, 256>, 8> comptes{};
    for (size_t i = 0; i < nombre; ++i) {
        const uint64_t k = cle(v[i]);
        for (unsigned o = 0; o < 8; ++o)
            ++comptes[o][(k >> (8 * o)) & 0xFF];
    }
    const uint64_t premiere = cle(v[0]);
    T* de = v;
    T* vers = tampon;
    for (unsigned o = 0; o < 8; ++o) {
        std::array<uint32_t, 256>& places = comptes[o];
        if (places[(premiere >> (8 * o)) & 0xFF] == nombre)
            continue;
        uint32_t somme = 0;
        for (uint32_t& p : places)
            somme += std::exchange(p, somme);
        for (size_t i = 0; i < nombre; ++i)
            vers[places[(cle(de[i]) >> (8 * o)) & 0xFF]++] = de[i];
        std::swap(de, vers);
    }
    if (de != v)
        std::memcpy(v, de, nombre * sizeof(T));
}

// A record of a general index being sorted, with eight bytes of its key.
struct PaireCle {
    uint64_t Morceau;
    uint32_t Numero;
};

// Bytes [debut, debut + 8) of record n's key, the sort keys of its parts one after the other, as a
// big-endian number with zeros past the key's end.
uint64_t MorceauDeCle(const Chargement& c, const std::vector<uint32_t>& parties, uint32_t n, size_t debut)
{
    if (parties.size() == 1) {
        const Chargement::Partie& p = c.Parties[parties[0]];
        const size_t longueur = p.Longueur(n);
        if (debut >= longueur)
            return 0;
        const size_t combien = std::min<size_t>(longueur - debut, 8);
        return p.Octets8(n, debut, combien) << (8 * (8 - combien));
    }
    uint64_t morceau = 0;
    size_t pris = 0, position = 0;
    for (uint32_t k : parties) {
        const Chargement::Partie& p = c.Parties[k];
        const size_t longueur = p.Longueur(n);
        if (position + longueur > debut) {
            const size_t depuis = debut > position ? debut - position : 0;
            const size_t combien = std::min(longueur - depuis, 8 - pris);
            const uint64_t octets = p.Octets8(n, depuis, combien);
            morceau = pris == 0 ? octets : (morceau << (8 * combien)) | octets;
            pris += combien;
            if (pris == 8)
                return morceau;
        }
        position += longueur;
    }
    return pris == 0 ? 0 : morceau << (8 * (8 - pris));
}

size_t LongueurDeCle(const Chargement& c, const std::vector<uint32_t>& parties, uint32_t n)
{
    size_t longueur = 0;
    for (uint32_t k : parties)
        longueur += c.Parties[k].Longueur(n);
    return longueur;
}

// Sorts v[0, nombre), records whose keys share their first `debut` bytes, in the order (key, record
// number); they come in record order. Keys being sorted by eight bytes at a time, those alike in
// them are sorted again by the next eight; few records, or keys ending there, are compared whole.
// Bytes decide as the whole comparison does: no key of a part starts with another of the same part.
void TrierParCles(const Chargement& c, const std::vector<uint32_t>& parties, PaireCle* v, PaireCle* tampon,
                  size_t nombre, size_t debut)
{
    auto avant = [&](const PaireCle& a, const PaireCle& b) {
        int32_t r = ComparerParCles(c, parties, a.Numero, b.Numero);
        return r != 0 ? r < 0 : a.Numero < b.Numero;
    };
    constexpr size_t Peu = 64;
    if (nombre <= Peu) {
        std::sort(v, v + nombre, avant);
        return;
    }
    bool pareils = true;
    for (size_t k = 0; k < nombre; ++k) {
        v[k].Morceau = MorceauDeCle(c, parties, v[k].Numero, debut);
        pareils = pareils && v[k].Morceau == v[0].Morceau;
    }
    if (!pareils)
        TrierParOctets(v, tampon, nombre, [](const PaireCle& p) { return p.Morceau; });
    for (size_t a = 0, b; a < nombre; a = b) {
        b = a + 1;
        while (b < nombre && v[b].Morceau == v[a].Morceau)
            ++b;
        if (b - a < 2)
            continue;
        bool plusLongues = true;
        for (size_t k = a; k < b && plusLongues; ++k)
            plusLongues = LongueurDeCle(c, parties, v[k].Numero) > debut + 8;
        if (plusLongues) {
            TrierParCles(c, parties, v + a, tampon + a, b - a, debut + 8);
            continue;
        }
        // Alike up to the end of one of them: the same keys, left in record order.
        bool memes = true;
        for (size_t k = a + 1; k < b && memes; ++k)
            memes = ComparerParCles(c, parties, v[a].Numero, v[k].Numero) == 0;
        if (!memes)
            std::sort(v + a, v + b, avant);
    }
}

// Keys of record n of a unique index: the work record stands for the record being added.
uint64_t Empreinte(const Table& t, const Chargement& c, size_t index, uint32_t n, const uint8_t* article)
{
    const Index& ix = t.Indexes[index];
    // Eight bytes at a time; the rest with its length.
    uint64_t h = 0xcbf29ce484222325ull;
    auto melanger = [&h](const uint8_t* o, size_t longueur) {
        for (; longueur >= 8; o += 8, longueur -= 8) {
            uint64_t m;
            std::memcpy(&m, o, 8);
            h = (h ^ m) * 0x9e3779b97f4a7c15ull;
            h ^= h >> 32;
        }
        uint64_t m = longueur;
        for (size_t i = 0; i < longueur; ++i)
            m = (m << 8) | o[i];
        h = (h ^ m) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 32;
    };
    if (ix.Genre == GenreCle::Cardinal || ix.Genre == GenreCle::Entier)
        melanger(article + ix.Decalage, 4);
    else if (ix.Genre == GenreCle::Generale)
        for (uint32_t p : c.PartiesDe[index])
            melanger(c.Parties[p].Cle(n), c.Parties[p].Longueur(n));
    h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdull;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

bool MemesCles(const Table& t, const Chargement& c, size_t index, uint32_t a, const uint8_t* articleA, uint32_t b,
               const uint8_t* articleB)
{
    const Index& ix = t.Indexes[index];
    if (ix.Genre == GenreCle::Cardinal || ix.Genre == GenreCle::Entier)
        return std::memcmp(articleA + ix.Decalage, articleB + ix.Decalage, 4) == 0;
    if (ix.Genre == GenreCle::Generale)
        return ComparerParCles(c, c.PartiesDe[index], a, b) == 0;
    return true;
}

// The case of record n's key in a unique index: the record holding an equal key, or an empty case.
// A case holds the high half of the key's hash beside the record number: the place comes from it,
// so growing reads no key, and the keys of other records are seldom read.
uint64_t& CaseDe(const Table& t, Chargement& c, size_t index, uint32_t n, const uint8_t* article, uint64_t marque)
{
    GrandVecteur<uint64_t>& cases = c.Cases[index];
    const size_t masque = cases.size() - 1;
    for (size_t i = (marque >> 32) & masque;; i = (i + 1) & masque) {
        uint64_t e = cases[i];
        auto m = static_cast<uint32_t>(e);
        if (m == 0 || ((e & 0xFFFFFFFF00000000ull) == marque && MemesCles(t, c, index, m, t.Slot(m), n, article)))
            return cases[i];
    }
}

uint64_t Marque(const Table& t, const Chargement& c, size_t index, uint32_t n, const uint8_t* article)
{
    return Empreinte(t, c, index, n, article) & 0xFFFFFFFF00000000ull;
}

void Grandir(Chargement& c, size_t index)
{
    GrandVecteur<uint64_t>& cases = c.Cases[index];
    GrandVecteur<uint64_t> anciennes(cases.size() * 2, 0);
    anciennes.swap(cases);
    const size_t masque = cases.size() - 1;
    for (uint64_t e : anciennes) {
        if (e == 0)
            continue;
        size_t i = (e >> 32) & masque;
        while (cases[i] != 0)
            i = (i + 1) & masque;
        cases[i] = e;
    }
}

// Cases for the records added so far to a unique index whose keys all came in increasing order,
// room made for the one being added.
void RemplirCases(const Table& t, Chargement& c, size_t index, uint32_t numero)
{
    GrandVecteur<uint64_t>& cases = c.Cases[index];
    size_t taille = 64;
    while ((size_t{numero} + 1) * 2 > taille)
        taille *= 2;
    cases.assign(taille, 0);
    const size_t masque = taille - 1;
    for (uint32_t m = 1; m < numero; ++m) {
        const uint64_t marque = Marque(t, c, index, m, t.Slot(m));
        size_t i = (marque >> 32) & masque;
        while (cases[i] != 0)
            i = (i + 1) & masque;
        cases[i] = marque | m;
    }
}

// Sets the table loading when it holds nothing and every unique index can find its keys again.
void CommencerChargement(Table& t)
{
    if (t.EnCours || t.NombreArticles != 0 || !t.Libres.empty())
        return;
    auto c = std::make_unique<Chargement>();
    c->PartiesDe.resize(t.Indexes.size());
    c->ParComparaison.assign(t.Indexes.size(), false);
    c->Cases.resize(t.Indexes.size());
    c->Places.resize(t.Indexes.size());
    c->EnOrdre.assign(t.Indexes.size(), 0);
    c->Derniere.assign(t.Indexes.size(), 0);
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        const Index& ix = t.Indexes[i];
        if (ix.Unique && (ix.Genre == GenreCle::Cardinal || ix.Genre == GenreCle::Entier))
            c->EnOrdre[i] = 1;
        else if (ix.Unique)
            c->Cases[i].assign(64, 0);
        if (ix.Genre != GenreCle::Generale)
            continue;
        bool cles = true;
        for (const PartieCle& p : ix.Parties)
            cles = cles && (p.Comparer == nullptr || ACleDeTri(p.Comparer));
        if (!cles) {
            if (ix.Unique)
                return;
            c->ParComparaison[i] = true;
            continue;
        }
        for (const PartieCle& p : ix.Parties) {
            if (p.Comparer == nullptr)
                continue;
            size_t k = 0;
            while (k < c->Parties.size() && !(c->Parties[k].Comparer == p.Comparer &&
                                               c->Parties[k].Decalage == p.Decalage && c->Parties[k].Largeur == p.Largeur))
                ++k;
            if (k == c->Parties.size()) {
                c->Parties.emplace_back();
                c->Parties.back().Comparer = p.Comparer;
                c->Parties.back().Decalage = p.Decalage;
                c->Parties.back().Largeur = p.Largeur;
            }
            c->PartiesDe[i].push_back(static_cast<uint32_t>(k));
        }
    }
    t.EnCours = std::move(c);
}

// Builds every index from the records added while loading, one sort each: the order is (key, record
// number), the one additions one by one give; the record order is numbers 1 to the count.
void TerminerChargement(Table& t)
{
    std::unique_ptr<Chargement> c = std::move(t.EnCours);
    if (!c)
        return;
    const uint32_t nombre = t.NombreArticles;
    GrandVecteur<Entree> entrees(nombre);
    GrandVecteur<Entree> tamponEntrees;
    GrandVecteur<PaireCle> paires, tampon;
    t.Indexes[0].PositionMemorisee = 0;
    t.Indexes[0].Estampille = NouvelleEstampille();
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        Index& ix = t.Indexes[i];
        const bool entiere = ix.Genre == GenreCle::Cardinal || ix.Genre == GenreCle::Entier;
        for (uint32_t n = 1; n <= nombre; ++n)
            entrees[n - 1] = entiere ? ix.EntreeDe(t.Slot(n), n) : n;
        if (entiere) {
            if (!std::is_sorted(entrees.begin(), entrees.end())) {
                tamponEntrees.resize(nombre);
                // Entries are all different: any sort gives the only order there is.
                TrierParOctets(entrees.data(), tamponEntrees.data(), nombre, [](Entree e) { return e; });
            }
        } else if (ix.Genre == GenreCle::Generale && c->ParComparaison[i]) {
            std::stable_sort(entrees.begin(), entrees.end(), [&](Entree a, Entree b) {
                int32_t r = ComparerCles(ix, t.Slot(static_cast<uint32_t>(a)), t.Slot(static_cast<uint32_t>(b)));
                return r != 0 && r != 1;
            });
        } else if (ix.Genre == GenreCle::Generale) {
            if (paires.size() < nombre) {
                paires.resize(nombre);
                tampon.resize(nombre);
            }
            for (uint32_t n = 1; n <= nombre; ++n)
                paires[n - 1].Numero = n;
            TrierParCles(*c, c->PartiesDe[i], paires.data(), tampon.data(), nombre, 0);
            for (uint32_t k = 0; k < nombre; ++k)
                entrees[k] = paires[k].Numero;
        }
        ix.Numeros.Remplir(entrees);
        if (ix.Compacte) {
            ix.Cles.resize(nombre);
            for (uint32_t n = 1; n <= nombre; ++n)
                ix.Cles[n - 1] = ix.CleDe(t.Slot(n));
        }
        ix.PositionMemorisee = 0;
        ix.Estampille = NouvelleEstampille();
    }
}

// The table with its indexes built: every operation that reads or changes an index calls it.
Table* Pret(void* handle)
{
    Table* t = TableDe(handle);
    if (t->EnCours)
        TerminerChargement(*t);
    return t;
}

// An addition while loading: the sort keys of the work record, the unique keys checked against the
// records already there, the record stored and numbered, its indexes left for the end. False with
// the code to answer when refused; the table stops loading when a key cannot be made.
bool AjouterEnChargement(Table& t, int32_t& code)
{
    Chargement& c = *t.EnCours;
    const uint32_t numero = t.NombreArticles + 1;
    auto annuler = [&] {
        for (Chargement::Partie& p : c.Parties) {
            p.Octets.resize(p.Fins[numero - 1]);
            p.Fins.resize(numero);
        }
    };
    for (Chargement::Partie& p : c.Parties) {
        if (!AjouterCleDeTri(p.Comparer, t.Travail + p.Decalage, p.Largeur, p.Octets)) {
            annuler();
            TerminerChargement(t);
            code = 0;
            return false;
        }
        p.Fins.push_back(static_cast<uint32_t>(p.Octets.size()));
    }
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        if (!t.Indexes[i].Unique)
            continue;
        if (c.EnOrdre[i]) {
            const auto cle = static_cast<uint32_t>(t.Indexes[i].EntreeDe(t.Travail, 0) >> 32);
            if (numero == 1 || cle > c.Derniere[i]) {
                c.Places[i] = {nullptr, 0};
                continue;
            }
            RemplirCases(t, c, i, numero);
            c.EnOrdre[i] = 0;
        }
        if ((numero + 1) * 2 > c.Cases[i].size())
            Grandir(c, i);
        const uint64_t marque = Marque(t, c, i, numero, t.Travail);
        uint64_t& place = CaseDe(t, c, i, numero, t.Travail, marque);
        if (place != 0) {
            annuler();
            code = -2;
            return false;
        }
        c.Places[i] = {&place, marque};
    }
    code = 1;
    return true;
}

// The record just stored goes into the unique indexes' cases.
void NoterChargement(Table& t, uint32_t numero)
{
    Chargement& c = *t.EnCours;
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        if (!t.Indexes[i].Unique)
            continue;
        if (c.EnOrdre[i])
            c.Derniere[i] = static_cast<uint32_t>(t.Indexes[i].EntreeDe(t.Slot(numero), 0) >> 32);
        else
            *c.Places[i].first = c.Places[i].second | numero;
    }
}

} // namespace

void XiCreerTable(void*& handle, int64_t maximum, uint32_t tailleArticle, int32_t nombreIndex)
{
    if (nombreIndex < 0)
        throw EXiDefinition("XiCreerTable: nombre d'index négatif");
    uint32_t taille = tailleArticle == 0 ? 2 : tailleArticle + (tailleArticle & 1);
    Table* t = NouvelleTable(taille);
    t->Maximum = (maximum == 0 || maximum == -1) ? Illimite : static_cast<uint32_t>(maximum);
    uint64_t nombre = t->Maximum == Illimite ? ArticlesParPageIllimitee : t->Maximum;
    t->TaillePage = static_cast<uint32_t>(std::min<uint64_t>(nombre * taille, TaillePageMaximale));
    t->FixerArticlesParPage(t->TaillePage / taille);
    if (t->ArticlesParPage == 0) {
        // A record larger than the largest page gets a page of its own.
        t->TaillePage = taille;
        t->FixerArticlesParPage(1);
    }
    t->Indexes.resize(static_cast<size_t>(nombreIndex) + 1);
    t->NombreIndexes = static_cast<uint32_t>(t->Indexes.size());
    t->PositionsUniques.resize(t->Indexes.size());
    handle = t->Travail;
    XiResultat = 0;
}

void XiDefinirIndex(void* handle, int32_t index, int32_t nombreParties, bool unique)
{
    if (handle == nullptr)
        return;
    Table* t = Pret(handle);
    if (index < 1 || static_cast<size_t>(index) >= t->Indexes.size() || nombreParties < 0)
        throw EXiDefinition("XiDefinirIndex: index hors limites");
    if (t->NombreArticles != 0)
        throw EXiDefinition("XiDefinirIndex: la table contient déjà des articles");
    Index& ix = t->Indexes[static_cast<size_t>(index)];
    ix.Parties.assign(static_cast<size_t>(nombreParties), PartieCle{});
    ix.Classer(t->TailleArticle);
    t->NoterLecture(static_cast<size_t>(index));
    ix.Unique = unique;
    ix.PositionMemorisee = 0;
    ix.Numeros.Vider();
    ix.Estampille = NouvelleEstampille();
}

void XiDefinirCle(void* handle, int32_t index, int32_t partie, const void* champ, uint32_t largeur,
                  TComparaisonCle comparer)
{
    if (handle == nullptr)
        return;
    Table* t = Pret(handle);
    if (index < 1 || static_cast<size_t>(index) >= t->Indexes.size())
        throw EXiDefinition("XiDefinirCle: index hors limites");
    Index& ix = t->Indexes[static_cast<size_t>(index)];
    if (partie < 1 || static_cast<size_t>(partie) > ix.Parties.size())
        throw EXiDefinition("XiDefinirCle: partie de clé hors limites");
    auto adresse = reinterpret_cast<uintptr_t>(champ);
    auto debut = reinterpret_cast<uintptr_t>(t->Travail);
    if (adresse < debut || adresse >= debut + t->TailleArticle)
        throw EXiDefinition("XiDefinirCle: champ hors de l'article");
    if (t->NombreArticles != 0)
        throw EXiDefinition("XiDefinirCle: la table contient déjà des articles");
    ix.Parties[static_cast<size_t>(partie) - 1] =
        PartieCle{comparer, static_cast<uint32_t>(adresse - debut), largeur};
    ix.Classer(t->TailleArticle);
    t->NoterLecture(static_cast<size_t>(index));
    ix.Estampille = NouvelleEstampille();
}

void XiDetruireTable(void* handle)
{
    if (handle != nullptr)
        LibererTable(TableDe(handle));
}

void XiDupliquerTable(void* handle, void*& copie)
{
    if (handle == nullptr)
        return;
    const Table& s = *Pret(handle);
    Table* t = NouvelleTable(s.TailleArticle);
    t->TaillePage = s.TaillePage;
    t->Maximum = s.Maximum;
    t->NombreArticles = s.NombreArticles;
    t->FixerArticlesParPage(s.ArticlesParPage);
    t->PositionsUniques = s.PositionsUniques;
    t->Indexes = s.Indexes;
    t->Lectures = s.Lectures;
    for (Index& ix : t->Indexes)
        ix.Estampille = NouvelleEstampille();
    t->NombreIndexes = s.NombreIndexes;
    t->Libres = s.Libres;
    t->Capacite = s.Capacite;
    t->Pile = s.Pile;
    t->Pages.reserve(s.Pages.size());
    for (const Page& p : s.Pages) {
        Page q;
        q.NombreVivants = p.NombreVivants;
        q.Bloc = NouvellePage(s.TaillePage);
        std::memcpy(q.Bloc.get(), p.Bloc.get(), s.TaillePage);
        t->Pages.push_back(std::move(q));
    }
    t->PagesChangees();
    if (s.NumeroCourant != 0 && !t->EstLibre(s.NumeroCourant)) {
        t->NumeroCourant = s.NumeroCourant;
        t->SlotCourant = t->Slot(s.NumeroCourant);
        std::memcpy(t->Travail, t->SlotCourant, t->TailleArticle);
    }
    copie = t->Travail;
    XiResultat = 0;
}

void XiDebutChargement(void* handle)
{
    if (handle != nullptr)
        CommencerChargement(*TableDe(handle));
}

void XiFinChargement(void* handle)
{
    if (handle != nullptr)
        Pret(handle);
}

bool XiLireArticle(void* handle, uint32_t numero)
{
    if (handle == nullptr)
        return Refuser(0);
    return Lire(*TableDe(handle), numero);
}

bool XiAllerALaPosition(void* handle, int32_t index, uint32_t position)
{
    if (handle == nullptr)
        return Refuser(0);
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    if (ix == nullptr)
        return Refuser(0);
    return Positionner(*t, index, *ix, position);
}

bool XiPremier(void* handle, int32_t index)
{
    return XiAllerALaPosition(handle, index, 1);
}

bool XiDernier(void* handle, int32_t index)
{
    if (handle == nullptr)
        return Refuser(0);
    return XiAllerALaPosition(handle, index, TableDe(handle)->NombreArticles);
}

namespace {

[[gnu::noinline]] bool Suivant(void* handle, int32_t index)
{
    if (handle == nullptr)
        return Refuser(0);
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    if (ix == nullptr)
        return Refuser(0);
    return Positionner(*t, index, *ix, PositionCourante(*t, index, *ix) + 1);
}

} // namespace

bool XiSuivant(void* handle, int32_t index)
{
    // A walk under way in the chunk read last: the next entry, its record copied, nothing else.
    if (handle != nullptr) [[likely]] {
        Table& t = *TableDe(handle);
        if (t.IndexMemorise == index && t.PositionMemorisee != 0 && static_cast<uint32_t>(index) < t.NombreIndexes &&
            !t.EnCours) {
            Index& ix = t.Indexes[static_cast<size_t>(index)];
            const uint32_t position = t.PositionMemorisee + 1;
            // In record order, the next live number.
            if (index == 0 && t.NumeroCourant != 0 && position <= t.NombreArticles) {
                const uint32_t n = t.Libres.VivantApres(t.NumeroCourant);
                Placer(t, index, ix, position, n, t.Slot(n), true);
                return true;
            }
            Entree e;
            if (ix.Genre != GenreCle::Generale && ix.Numeros.LireSiLu(position, e)) [[likely]] {
                const auto n = static_cast<uint32_t>(e);
                uint8_t* slot = t.Slot(n);
                Placer(t, index, ix, position, n, slot, CleDuTravail(t, ix, e, slot));
                return true;
            }
        }
    }
    return Suivant(handle, index);
}

bool XiPrecedent(void* handle, int32_t index)
{
    if (handle == nullptr)
        return Refuser(0);
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    if (ix == nullptr)
        return Refuser(0);
    uint32_t p = PositionCourante(*t, index, *ix);
    if (p == 0)
        return Positionner(*t, index, *ix, NombreDans(*t, *ix));
    return Positionner(*t, index, *ix, p - 1);
}

namespace {

[[gnu::noinline]] uint32_t Chercher(void* handle, int32_t index)
{
    if (handle == nullptr) {
        XiResultat = 0;
        return 0;
    }
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    if (ix == nullptr) {
        XiResultat = 0;
        return 0;
    }
    uint32_t p = Rechercher(*t, *ix, t->Travail, 0, false);
    Positionner(*t, index, *ix, p);
    return p;
}

} // namespace

namespace {

// A whole-number key found before the index's end, ix.Rapide.
[[gnu::always_inline]] inline uint32_t PlacerSurEntier(Table& t, int32_t index, Index& ix, Entree cible, uint32_t p,
                                                       Entree e)
{
    PlacerEnPlace(t, index, ix, p, static_cast<uint32_t>(e), (e ^ cible) >> 32 == 0);
    return p;
}

[[gnu::noinline]] uint32_t ChercherEntierGrandIndex(Table& t, int32_t index, Index& ix, Entree cible)
{
    Entree e;
    const uint32_t p = ix.Numeros.PremierNonInferieurPresent(cible, e);
    return PlacerSurEntier(t, index, ix, cible, p, e);
}

} // namespace

uint32_t XiChercher(void* handle, int32_t index)
{
    // A key of one whole number in a table already built, found before the end: the key sits in the
    // entries, so the entry found answers without a second lookup or reading the record. Anything else
    // goes the general way. The common case calls nothing, so it saves no register.
    if (handle != nullptr) [[likely]] {
        Table& t = *TableDe(handle);
        // A table loading holds no entries yet (it held nothing when it started): its find is never
        // found before the end here and goes the general way, which builds the indexes first. An index
        // read so is defined, so within the table's.
        if (static_cast<uint32_t>(index) < Table::IndexesLus) [[likely]] {
            const Table::LectureCle lecture = t.Lectures[static_cast<size_t>(index)];
            if (lecture.Decalage != Table::Illisible) [[likely]] {
                // EntreeDe(t.Travail, 0) for these keys, without asking their kind again; the work
                // record is the handle.
                uint32_t cle;
                std::memcpy(&cle, static_cast<const uint8_t*>(handle) + lecture.Decalage, 4);
                const Entree cible = Entree{cle ^ lecture.Bascule} << 32;
                Index& ix = t.Indexes[static_cast<size_t>(index)];
                if (ix.Numeros.PeuDeBlocsNonVide()) [[likely]] {
                    if (ix.Numeros.ContientNonInferieurPetit(cible)) [[likely]] {
                        Entree e;
                        const uint32_t p = ix.Numeros.PremierNonInferieurPresentPetit(cible, e);
                        return PlacerSurEntier(t, index, ix, cible, p, e);
                    }
                } else if (ix.Numeros.ContientNonInferieur(cible)) {
                    return ChercherEntierGrandIndex(t, index, ix, cible);
                }
            }
        }
    }
    return Chercher(handle, index);
}

void XiEmpiler(void* handle)
{
    if (handle != nullptr) {
        Table* t = TableDe(handle);
        t->Pile.push_back(t->NumeroCourant);
    }
}

bool XiDepiler(void* handle)
{
    if (handle == nullptr)
        return false;
    Table* t = TableDe(handle);
    if (t->Pile.empty())
        return false;
    uint32_t n = t->Pile.back();
    t->Pile.pop_back();
    return Lire(*t, n);
}

bool XiRevenir(void* handle, uint32_t numero)
{
    if (handle == nullptr)
        return false;
    Table& t = *TableDe(handle);
    // Still on the record, its work record as the record holds it: the read would copy the same bytes,
    // so a guard around a walk that left the table alone reads nothing.
    if (numero != 0 && t.NumeroCourant == numero && !t.EstLibre(numero)) {
        uint8_t* slot = t.Slot(numero);
        if (std::memcmp(t.Travail, slot, t.TailleArticle) == 0) {
            t.Oublier();
            t.SlotCourant = slot;
            XiResultat = 1;
            return true;
        }
    }
    return Lire(t, numero);
}

namespace xi_detail {

std::unique_ptr<uint8_t[]> GarderTravailModifie(void* handle, uint32_t numero)
{
    Table& t = *TableDe(handle);
    if (t.EstLibre(numero) || std::memcmp(t.Travail, t.Slot(numero), t.TailleArticle) == 0) [[likely]]
        return nullptr;
    // The record's stamp first, then its bytes as the caller left them.
    auto garde = std::make_unique<uint8_t[]>(sizeof(uint64_t) + t.TailleArticle);
    const uint64_t estampille = XiEstampilleArticle(handle, numero);
    std::memcpy(garde.get(), &estampille, sizeof estampille);
    std::memcpy(garde.get() + sizeof estampille, t.Travail, t.TailleArticle);
    return garde;
}

void RevenirAvecTravail(void* handle, uint32_t numero, const uint8_t* garde)
{
    Table& t = *TableDe(handle);
    if (!Lire(t, numero))
        return;
    uint64_t estampille = 0;
    std::memcpy(&estampille, garde, sizeof estampille);
    if (XiEstampilleArticle(handle, numero) == estampille)
        std::memcpy(t.Travail, garde + sizeof estampille, t.TailleArticle);
}

} // namespace xi_detail

uint32_t XiNumeroCourant(void* handle)
{
    return handle == nullptr ? 0 : TableDe(handle)->NumeroCourant;
}

uint32_t XiNombreArticles(void* handle)
{
    return handle == nullptr ? 0 : TableDe(handle)->NombreArticles;
}

uint32_t XiPositionCourante(void* handle, int32_t index)
{
    if (handle == nullptr)
        return 0;
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    return ix == nullptr ? 0 : PositionCourante(*t, index, *ix);
}

uint32_t XiPositionDeArticle(void* handle, uint32_t numero, int32_t index)
{
    if (handle == nullptr)
        return 0;
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    if (ix == nullptr || t->EstLibre(numero))
        return 0;
    // Read from the record's slot: the current record and the work record are left alone.
    return Rechercher(*t, *ix, t->Slot(numero), numero, true);
}

uint32_t XiArticleALaPosition(void* handle, uint32_t position, int32_t index)
{
    if (handle == nullptr)
        return 0;
    Table* t = Pret(handle);
    Index* ix = IndexDe(t, index);
    if (ix == nullptr || position == 0 || position > NombreDans(*t, *ix))
        return 0;
    return static_cast<uint32_t>(EntreeA(*t, *ix, position));
}

bool XiAjouter(void* handle)
{
    if (handle == nullptr)
        return Refuser(-6);
    Table& t = *TableDe(handle);
    uint32_t numero = t.Libres.empty() ? t.NombreArticles + 1 : t.Libres.Premier();
    if (t.NombreArticles == t.Maximum)
        return Refuser(-1);
    bool charge = false;
    if (t.EnCours) {
        int32_t code = 0;
        charge = AjouterEnChargement(t, code);
        if (code == -2)
            return Refuser(-2);
    }
    if (!charge && ConflitUnique(t, numero, [](const Index&) { return true; }))
        return Refuser(-2);
    if (numero == 0 || numero > t.Capacite) {
        auto annuler = [&] {
            if (charge)
                for (Chargement::Partie& p : t.EnCours->Parties) {
                    p.Octets.resize(p.Fins[numero - 1]);
                    p.Fins.resize(numero);
                }
            return Refuser(-6);
        };
        if (numero == 0 || uint64_t{t.Capacite} + t.ArticlesParPage > Illimite)
            return annuler();
        try {
            Page p;
            p.Bloc = NouvellePage(t.TaillePage);
            t.Pages.push_back(std::move(p));
            t.PagesChangees();
        } catch (const std::bad_alloc&) {
            return annuler();
        }
        t.Capacite += t.ArticlesParPage;
    }
    t.Libres.erase(numero);
    uint8_t* slot = t.Slot(numero);
    CopierArticle(slot, t.Travail, t.TailleArticle);
    ++t.Pages[t.PageDe(numero - 1)].NombreVivants;
    t.NumeroCourant = numero;
    t.SlotCourant = slot;
    // The table's stamp first, then each index's.
    const uint64_t estampille = NouvellesEstampilles(charge ? 1 : uint64_t{t.NombreIndexes} + 1);
    t.Changer(numero, estampille);
    // The record order follows the free numbers; while loading, it is renewed with the other indexes.
    if (!charge)
        t.Indexes[0].Estampille = estampille + 1;
    if (charge)
        NoterChargement(t, numero);
    for (size_t i = 1; i < t.Indexes.size() && !charge; ++i) {
        Index& ix = t.Indexes[i];
        // No record of a unique index has the key: its place is the one the check found.
        ix.Numeros.Inserer(ix.Unique ? t.PositionsUniques[i] : Rechercher(t, ix, t.Travail, numero, false),
                           ix.EntreeDe(t.Travail, numero));
        if (ix.Compacte)
            ix.NoterCle(numero, ix.CleDe(t.Travail));
        ix.Estampille = estampille + 1 + i;
    }
    ++t.NombreArticles;
    t.Oublier();
    XiResultat = 1;
    return true;
}

bool XiModifier(void* handle)
{
    if (handle == nullptr)
        return Refuser(-4);
    Table& t = *Pret(handle);
    uint32_t numero = t.NumeroCourant;
    if (t.EstLibre(numero))
        return Refuser(-4);
    uint8_t* slot = t.Slot(numero);
    // Only a key whose bytes changed is compared, and only a changed one searched.
    const Ecart ecart = EcartEntre(slot, t.Travail, t.TailleArticle);
    if (ConflitUnique(t, numero, [&](const Index& ix) { return ecart.Touche(ix); }))
        return Refuser(-5);
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        Index& ix = t.Indexes[i];
        if (!ecart.Touche(ix))
            continue;
        uint32_t ancienne, nouvelle;
        if (ix.Compacte) {
            const CleNombre avant = ix.Cles[numero - 1];
            const CleNombre apres = ix.CleDe(t.Travail);
            if (avant == apres)
                continue;
            ancienne = Memorisee(ix, numero) ? ix.PositionMemorisee : RechercherCompacte(ix, avant, numero);
            nouvelle = RechercherCompacte(ix, apres, numero);
            ix.Cles[numero - 1] = apres;
        } else {
            if (ComparerIndex(ix, slot, t.Travail) == 0)
                continue;
            ancienne = Rechercher(t, ix, slot, numero, true);
            nouvelle = Rechercher(t, ix, t.Travail, numero, false);
        }
        ancienne = PositionVerifiee(ix, ancienne, numero);
        ix.Numeros.Supprimer(ancienne);
        ix.Numeros.Inserer(nouvelle > ancienne ? nouvelle - 1 : nouvelle, ix.EntreeDe(t.Travail, numero));
        ix.Estampille = NouvelleEstampille();
    }
    std::memcpy(slot, t.Travail, t.TailleArticle);
    t.Changer(numero, NouvelleEstampille());
    t.Oublier();
    XiResultat = 0;
    return true;
}

bool XiSupprimer(void* handle)
{
    if (handle == nullptr)
        return Refuser(-3);
    Table& t = *Pret(handle);
    uint32_t numero = t.NumeroCourant;
    if (t.EstLibre(numero))
        return Refuser(-3);
    if (numero < t.PlusHautNumero()) {
        t.Libres.insert(numero);
    } else {
        // The highest number goes, and with it the free numbers it leaves on top.
        for (uint32_t n = numero - 1; n > 0 && t.Libres.erase(n) != 0; --n) {
        }
    }
    // The record's own keys find its entries, whatever the caller wrote into the work record.
    uint8_t* slot = t.Slot(numero);
    // Each index's stamp, then the table's.
    const uint64_t estampille = NouvellesEstampilles(uint64_t{t.NombreIndexes} + 1);
    t.Indexes[0].Estampille = estampille;
    for (size_t i = 1; i < t.Indexes.size(); ++i) {
        Index& ix = t.Indexes[i];
        const uint32_t p = PositionVerifiee(ix, Rechercher(t, ix, slot, numero, true), numero);
        ix.Numeros.Supprimer(p);
        ix.Estampille = estampille + i;
    }
    t.Changer(numero, estampille + t.NombreIndexes);
    --t.NombreArticles;
    EffacerArticle(slot, t.TailleArticle);
    --t.Pages[t.PageDe(numero - 1)].NombreVivants;
    while (!t.Pages.empty() && t.Pages.back().NombreVivants == 0) {
        t.Pages.pop_back();
        t.Capacite -= t.ArticlesParPage;
        t.PagesChangees();
    }
    t.SansCourant();
    XiResultat = 0;
    return true;
}

void XiPositionsDesArticles(TListeCardinaux& liste, void* handle, int32_t index)
{
    if (handle == nullptr || liste.Nombre == 0 || IndexDe(TableDe(handle), index) == nullptr)
        return;
    TListeCardinaux positions;
    InitialiserListeCardinaux(positions);
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(handle, liste.Elements[i]))
            AjouterDansListeTrieeSansDoublon(XiPositionCourante(handle, index), positions);
    LibererListeCardinaux(liste);
    liste = positions;
}

namespace {

template <class Action, class Filtre>
bool PourChaque(void* handle, int32_t index, Action&& agir, Filtre&& filtrer, bool avecFiltre, bool sauver)
{
    if (handle == nullptr)
        return false;
    if (sauver)
        XiEmpiler(handle);
    std::vector<uint32_t> instantane;
    instantane.reserve(XiNombreArticles(handle));
    XiPremier(handle, index);
    while (XiResultat > 0) {
        if (!avecFiltre || filtrer())
            instantane.push_back(XiNumeroCourant(handle));
        XiSuivant(handle, index);
    }
    bool arrete = false;
    for (uint32_t numero : instantane) {
        if (!XiLireArticle(handle, numero))
            continue;
        if (avecFiltre && !filtrer())
            continue;
        if (agir()) {
            arrete = true;
            break;
        }
    }
    if (sauver)
        XiDepiler(handle);
    return arrete;
}

} // namespace

bool XiPourChaque(void* handle, int32_t index, TXiRoutine action, void* argumentAction, TXiRoutine filtre,
                  void* argumentFiltre, bool sauver)
{
    return PourChaque(
        handle, index, [&] { return action != nullptr && action(argumentAction); },
        [&] { return filtre(argumentFiltre); }, filtre != nullptr, sauver);
}

bool XiPourChaqueMethode(void* handle, int32_t index, void* argumentAction, const TXiMethode& action,
                         const TXiMethode& filtre, void* argumentFiltre, bool sauver)
{
    return PourChaque(
        handle, index, [&] { return action && action(argumentAction); },
        [&] { return filtre(argumentFiltre); }, static_cast<bool>(filtre), sauver);
}

XiLayout XiLireLayout(void* handle)
{
    XiLayout l;
    if (handle == nullptr)
        return l;
    const Table& t = *TableDe(handle);
    l.TaillePage = t.TaillePage;
    l.Maximum = t.Maximum;
    l.TailleArticle = t.TailleArticle;
    l.ArticlesParPage = t.ArticlesParPage;
    l.NombrePages = static_cast<uint32_t>(t.Pages.size());
    l.Capacite = t.Capacite;
    l.NombreLibres = static_cast<uint32_t>(t.Libres.size());
    return l;
}

std::vector<uint32_t> XiNumerosLibres(void* handle)
{
    if (handle == nullptr)
        return {};
    const Table& t = *TableDe(handle);
    return t.Libres.Tous();
}

// Pointer stores.

TStockage::~TStockage()
{
    delete[] FElements;
}

void TStockage::Redimensionner(int32_t blocs)
{
    void** nouveau = blocs > 0 ? new void*[static_cast<size_t>(blocs) * 10]() : nullptr;
    if (FElements != nullptr && nouveau != nullptr)
        std::memcpy(nouveau, FElements, sizeof(void*) * static_cast<size_t>(std::min({FNombre, FBlocs * 10, blocs * 10})));
    delete[] FElements;
    FElements = nouveau;
    FBlocs = blocs;
}

void TStockage::Empiler(void* element)
{
    ++FNombre;
    if (FNombre > FBlocs * 10) {
        try {
            Redimensionner(FBlocs + 1);
        } catch (...) {
            --FNombre;
            throw;
        }
    }
    FElements[FNombre - 1] = element;
}

void* TStockage::Depiler()
{
    if (FNombre == 0)
        return nullptr;
    void* element;
    if (FFifo) {
        element = FElements[0];
        std::memmove(FElements, FElements + 1, sizeof(void*) * static_cast<size_t>(FNombre - 1));
    } else {
        element = FElements[FNombre - 1];
    }
    --FNombre;
    if ((FBlocs - 1) * 10 >= FNombre)
        Redimensionner(FBlocs - 1);
    return element;
}

void TStockage::Vider()
{
    if (FNombre == 0 && FBlocs == 0)
        return;
    delete[] FElements;
    FElements = nullptr;
    FNombre = 0;
    FBlocs = 0;
}

void TStockage::EmpilerTout(const TStockage* autre)
{
    if (autre == nullptr || autre->FNombre == 0)
        return;
    for (int32_t i = 0; i < autre->FNombre; ++i)
        Empiler(autre->FElements[i]);
}

uint64_t XiEstampille(void* handle)
{
    return handle == nullptr ? 0 : TableDe(handle)->Estampille;
}

uint64_t XiEstampilleIndex(void* handle, int32_t index)
{
    if (handle == nullptr)
        return 0;
    Index* ix = IndexDe(Pret(handle), index);
    return ix == nullptr ? 0 : ix->Estampille;
}

uint64_t XiNaissance(void* handle)
{
    return handle == nullptr ? 0 : TableDe(handle)->Naissance;
}

uint64_t XiEstampilleArticle(void* handle, uint32_t numero)
{
    if (handle == nullptr || numero == 0)
        return 0;
    const std::vector<uint64_t>& e = TableDe(handle)->EstampillesArticles;
    return numero <= e.size() ? e[numero - 1] : 0;
}

void XiArticlesChangesDepuis(void* handle, uint64_t estampille, std::vector<uint32_t>& numeros)
{
    numeros.clear();
    if (handle == nullptr)
        return;
    const Table& t = *TableDe(handle);
    const std::vector<uint64_t>& e = t.EstampillesArticles;
    if (estampille >= t.JournalDepuis) {
        // Each record at its last change only.
        for (size_t k = t.Journal.size(); k-- > 0 && t.Journal[k].Estampille > estampille;)
            if (e[t.Journal[k].Numero - 1] == t.Journal[k].Estampille)
                numeros.push_back(t.Journal[k].Numero);
        std::sort(numeros.begin(), numeros.end());
        return;
    }
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i] > estampille)
            numeros.push_back(static_cast<uint32_t>(i + 1));
}

const uint8_t* XiOctetsEnPlace(void* handle, uint32_t numero)
{
    if (handle == nullptr)
        return nullptr;
    const Table& t = *TableDe(handle);
    return t.EstLibre(numero) ? nullptr : t.Slot(numero);
}

const uint64_t* XiEstampillesEnPlace(void* handle, uint32_t& nombre)
{
    nombre = 0;
    if (handle == nullptr)
        return nullptr;
    const std::vector<uint64_t>& e = TableDe(handle)->EstampillesArticles;
    nombre = static_cast<uint32_t>(e.size());
    return e.data();
}

#ifndef NDEBUG
void xi_detail::VerifierVue(void* handle, uint64_t estampille)
{
    if (XiEstampille(handle) != estampille)
        throw EXiVuePerimee("XiEnPlace : lecture après un changement de la table");
}
#endif

// ---- Copies and cursors of the caller ----

namespace {

// The bytes of record n, `taille` at most, into the caller's copy: counted as a read by number.
[[gnu::always_inline]] inline void CopierPourAppelant(const Table& t, uint32_t n, uint8_t* copie, uint32_t taille)
{
    XiLectureEnCours = 1;
    ++XiLecturesFaites;
    if (n == XiArticleSuivi.Numero && t.Travail == XiArticleSuivi.Table) [[unlikely]]
        ++XiArticleSuivi.Lectures;
    std::memcpy(copie, t.Slot(n), std::min(taille, t.TailleArticle));
    XiLectureEnCours = 0;
}

// Whether the key of entry e (record in `slot`) is the one of `cle`.
bool CleEgale(const Index& ix, Entree e, const uint8_t* slot, const uint8_t* cle)
{
    if (ix.Genre == GenreCle::Generale)
        return ComparerCles(ix, slot, cle) == 0;
    return (e >> 32) == (ix.EntreeDe(cle, 0) >> 32);
}

} // namespace

bool XiLireCopie(void* handle, uint32_t numero, void* copie, uint32_t taille)
{
    if (handle == nullptr || copie == nullptr)
        return false;
    const Table& t = *TableDe(handle);
    if (t.EstLibre(numero))
        return false;
    CopierPourAppelant(t, numero, static_cast<uint8_t*>(copie), taille);
    return true;
}

XiCurseur::XiCurseur(void* handle, int32_t index, void* copie, uint32_t taille)
    : FHandle(handle), FIndex(index), FCopie(static_cast<uint8_t*>(copie)), FTaille(taille)
{
}

bool XiCurseur::Aucun()
{
    FNumero = 0;
    FPosition = 0;
    FEgal = false;
    return false;
}

bool XiCurseur::Placer(uint32_t position)
{
    if (FHandle == nullptr)
        return Aucun();
    Table* t = Pret(FHandle);
    Index* ix = IndexDe(t, FIndex);
    if (ix == nullptr || position == 0 || position > NombreDans(*t, *ix))
        return Aucun();
    const auto n = static_cast<uint32_t>(EntreeA(*t, *ix, position));
    CopierPourAppelant(*t, n, FCopie, FTaille);
    FNumero = n;
    FPosition = position;
    FEstampille = ix->Estampille;
    FEgal = true;
    return true;
}

uint32_t XiCurseur::PositionActuelle(bool& present)
{
    present = false;
    if (FNumero == 0 || FHandle == nullptr)
        return 0;
    Table* t = Pret(FHandle);
    Index* ix = IndexDe(t, FIndex);
    if (ix == nullptr)
        return 0;
    if (ix->Estampille == FEstampille) {
        present = true;
        return FPosition;
    }
    // The index changed: the position of the copy's key. The record itself when it is still there with that
    // key; otherwise the first one after where it stood.
    const uint32_t p = Rechercher(*t, *ix, FCopie, FNumero, false);
    present = p >= 1 && p <= NombreDans(*t, *ix) && static_cast<uint32_t>(EntreeA(*t, *ix, p)) == FNumero;
    return p;
}

bool XiCurseur::Premier()
{
    return Placer(1);
}

bool XiCurseur::Dernier()
{
    if (FHandle == nullptr)
        return Aucun();
    Table* t = Pret(FHandle);
    Index* ix = IndexDe(t, FIndex);
    return ix == nullptr ? Aucun() : Placer(NombreDans(*t, *ix));
}

bool XiCurseur::Suivant()
{
    if (FNumero == 0)
        return Aucun();
    bool present = false;
    const uint32_t p = PositionActuelle(present);
    return Placer(present ? p + 1 : p);
}

bool XiCurseur::Precedent()
{
    if (FNumero == 0)
        return Aucun();
    bool present = false;
    const uint32_t p = PositionActuelle(present);
    return p <= 1 ? Aucun() : Placer(p - 1);
}

bool XiCurseur::AllerALaPosition(uint32_t position)
{
    return Placer(position);
}

bool XiCurseur::Chercher(const void* cle)
{
    if (FHandle == nullptr || cle == nullptr)
        return Aucun();
    Table* t = Pret(FHandle);
    Index* ix = IndexDe(t, FIndex);
    if (ix == nullptr)
        return Aucun();
    const auto* k = static_cast<const uint8_t*>(cle);
    const uint32_t p = Rechercher(*t, *ix, k, 0, false);
    if (!Placer(p))
        return false;
    FEgal = CleEgale(*ix, EntreeA(*t, *ix, p), t->Slot(FNumero), k);
    return true;
}

bool XiCurseur::Lire(uint32_t numero)
{
    if (FHandle == nullptr)
        return Aucun();
    Table* t = Pret(FHandle);
    Index* ix = IndexDe(t, FIndex);
    if (ix == nullptr || t->EstLibre(numero))
        return Aucun();
    return Placer(Rechercher(*t, *ix, t->Slot(numero), numero, true));
}
