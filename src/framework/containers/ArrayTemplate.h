#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"
#include "framework/base/Streams.h"

// Storage of the elements of a contiguous array. Booleans get one addressable byte each, as the
// array hands out references to its elements (the standard vector packs them into bits).
class TVecteurBooleens {
public:
    TVecteurBooleens() = default;
    TVecteurBooleens(TVecteurBooleens&&) noexcept = default;
    TVecteurBooleens& operator=(TVecteurBooleens&&) noexcept = default;

    bool& operator[](size_t i) { return FValeurs[i]; }
    const bool& operator[](size_t i) const { return FValeurs[i]; }
    bool* begin() { return FValeurs.get(); }
    bool* end() { return FValeurs.get() + FTaille; }
    size_t size() const { return FTaille; }
    // New places hold false.
    void resize(size_t taille)
    {
        if (taille == FTaille)
            return;
        auto valeurs = std::make_unique<bool[]>(taille);
        std::copy(FValeurs.get(), FValeurs.get() + std::min(taille, FTaille), valeurs.get());
        FValeurs = std::move(valeurs);
        FTaille = taille;
    }
    void swap(TVecteurBooleens& autre) noexcept
    {
        std::swap(FValeurs, autre.FValeurs);
        std::swap(FTaille, autre.FTaille);
    }

private:
    std::unique_ptr<bool[]> FValeurs;
    size_t FTaille = 0;
};

template <class T>
struct TStockageElements {
    using Type = std::vector<T>;
};
template <>
struct TStockageElements<bool> {
    using Type = TVecteurBooleens;
};

// Carries the place being copied while an array is assigned from another.
class TContexteAssignation : public TObject {
public:
    int32_t Place = -1;
};

// Root of the typed arrays, whatever their element type; serialisable through Serialiser and
// Deserialiser.
class TCustomArray : public TObjetInterfacable, public ISerializable {
public:
    using ParenteClasse = TParente<TCustomArray, TObjetInterfacable>;

    virtual void Serialiser(IFormatter& formatter, TClassRef contexte) = 0;
    virtual void Deserialiser(IFormatter& formatter, TClassRef contexte) = 0;
    void Ecrire(IFormatter& formatter, TClassRef format) override { Serialiser(formatter, format); }
    void Lire(IFormatter& formatter, TClassRef format) override { Deserialiser(formatter, format); }

    virtual int32_t NombreTotalElements() const = 0;
    virtual void SetNombreTotalElements(int32_t n) = 0;
    virtual int32_t NombreElements() const = 0;
    virtual bool TriInverse() const = 0;
    virtual void SetTriInverse(bool valeur) = 0;
    virtual int32_t ComparerTableau(TCustomArray& autre) = 0;
    virtual void Vider() = 0;
    virtual void AjouterTableau(TCustomArray& autre) = 0;
    virtual void RetirerTableau(TCustomArray& autre) = 0;
    virtual int32_t PlaceDeRang(int32_t rang) const = 0;
    virtual int32_t RangDePlace(int32_t place) const = 0;
};

// The traces of one element: an "Element" block with the type's label holding one "Valeur" entry.
inline std::string TracerElementSimple(const char* libelle, const std::string& valeur, TCustomTraceur& t)
{
    std::string texte = t.OuvrirBloc("Element", libelle);
    {
        TNiveauTrace niveau(t);
        texte += t.EcrireValeur("Valeur", valeur);
    }
    texte += t.FermerBloc("Element");
    return texte;
}

// Options, search, sorting, insertion, removal, comparison and tracing of an array of places, each
// empty or occupied, over the storage operations of a derived class. M gives the per-type functions:
// Comparer (a, b, critere, contexte), Copier (source, destination, contexte), Tracer (element,
// detail, tracer) and the array class that CreerTableau makes.
template <class T, class M>
class _CUSTOM_ARRAY_CLASS_ : public TCustomArray, public TTracableParDelegue {
public:
    using ParenteClasse = TParente<_CUSTOM_ARRAY_CLASS_, TCustomArray>;
    using TypeElement = T;
    using Methodes = M;

    _CUSTOM_ARRAY_CLASS_(int32_t elementsParPage, bool dynamique, bool libererElements)
        : FElementsParPage(elementsParPage < 1 ? 1 : elementsParPage), FDynamique(dynamique),
          FLibererElements(libererElements)
    {
    }
    _CUSTOM_ARRAY_CLASS_(const _CUSTOM_ARRAY_CLASS_&) = delete;
    _CUSTOM_ARRAY_CLASS_& operator=(const _CUSTOM_ARRAY_CLASS_&) = delete;

    // A new contiguous array of the same element type; the caller owns it. A member template, so that
    // a family whose element functions make no array can still be instantiated whole.
    template <class N = M>
    static _CUSTOM_ARRAY_CLASS_* CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
    {
        return N::CreerTableau(elementsParPage, dynamique, libererElements);
    }

    // --- Storage operations -------------------------------------------------------------------

    virtual void AjusterTaille() = 0;
    // Marks the place empty without releasing its element.
    virtual void ViderPlace(int32_t place) = 0;
    virtual bool PlaceVide(int32_t place) const = 0;
    virtual int32_t PremierePlaceVide() const = 0;
    virtual int32_t PlaceVideSuivante(int32_t place) const = 0;
    virtual T LireElement(int32_t place) const = 0;
    // Stores at a place; a replaced element that differs leaves the array unless `liberer` is false
    // (moves inside the array).
    virtual void EcrireElement(const T& element, int32_t place, bool liberer = true) = 0;
    // Removes place i - 1, moving the later ones down; whether it held an element.
    virtual bool DecalerVersLeBas(int32_t i, bool liberer = true) = 0;
    // Opens an empty place, moving it and the later ones up.
    virtual bool DecalerVersLeHaut(int32_t place) = 0;
    // Releases one element; nothing here.
    virtual void LibererElement(T& element) { (void)element; }

    // --- Options ------------------------------------------------------------------------------

    int32_t ElementsParPage() const { return FElementsParPage; }
    bool Dynamique() const { return FDynamique; }
    bool LibererElements() const { return FLibererElements; }
    bool AvecDoublons() const { return FAvecDoublons; }
    bool ToujoursTrie() const { return FToujoursTrie; }
    bool TriInverse() const override { return FTriInverse; }
    int32_t CritereTri() const { return FCritereTri; }
    int32_t ContexteTri() const { return FContexteTri; }
    int32_t TailleMaximale() const { return FTailleMaximale; }

    // Stays on while the array holds two equal elements.
    void SetAvecDoublons(bool valeur)
    {
        if (!valeur && ContientDoublons())
            return;
        FAvecDoublons = valeur;
    }
    void SetToujoursTrie(bool valeur)
    {
        if (valeur == FToujoursTrie)
            return;
        FToujoursTrie = valeur;
        if (valeur && NombreElements() > 0) {
            Tasser();
            Trier();
        }
    }
    void SetTriInverse(bool valeur) override
    {
        if (valeur == FTriInverse)
            return;
        FTriInverse = valeur;
        if (FToujoursTrie)
            Trier();
    }
    void SetCritereTri(int32_t valeur)
    {
        if (valeur == FCritereTri)
            return;
        FCritereTri = valeur;
        if (FToujoursTrie)
            Trier();
    }
    void SetContexteTri(int32_t valeur)
    {
        if (valeur == FContexteTri)
            return;
        FContexteTri = valeur;
        if (FToujoursTrie)
            Trier();
    }
    void SetTailleMaximale(int32_t valeur) { FTailleMaximale = valeur; }

    // --- Elements by rank ---------------------------------------------------------------------

    T Element(int32_t rang) const { return LireElement(PlaceDeRang(rang)); }
    T operator[](int32_t rang) const { return Element(rang); }
    // Does not re-sort.
    void SetElement(int32_t rang, const T& element) { EcrireElement(element, PlaceDeRang(rang)); }

    // --- Search -------------------------------------------------------------------------------

    // -2 for an empty place (by place); otherwise the order of the element against the one at i,
    // inverted with TriInverse.
    int32_t ComparerElement(const T& element, int32_t i, bool parPlace = false) const
    {
        int32_t place = parPlace ? i : PlaceDeRang(i);
        if (place < 0 || PlaceVide(place))
            return -2;
        int32_t r = M::Comparer(element, LireElement(place), FCritereTri, FContexteTri);
        return FTriInverse ? -r : r;
    }

    // Sorted: bisection, the rank found or the insertion rank. Otherwise linear from rank depuis + 1.
    bool Chercher(const T& element, int32_t& rang, int32_t depuis = -1) const
    {
        rang = -1;
        const int32_t n = NombreElements();
        if (FToujoursTrie) {
            int32_t bas = 0;
            int32_t haut = n + 1;
            int32_t r = -1;
            while (bas + 1 < haut) {
                int32_t milieu = static_cast<int32_t>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) >> 1);
                r = ComparerElement(element, milieu - 1);
                if (r <= 0)
                    haut = milieu;
                if (r >= 0)
                    bas = milieu;
            }
            rang = haut - 1;
            return r == 0;
        }
        for (int32_t i = depuis < -1 ? 0 : depuis + 1; i < n; ++i) {
            if (ComparerElement(element, i) == 0) {
                rang = i;
                return true;
            }
        }
        return false;
    }

    bool ChercherDepuisFin(const T& element, int32_t& rang, int32_t depuis = -1) const
    {
        if (FToujoursTrie)
            return Chercher(element, rang, depuis);
        rang = -1;
        const int32_t n = NombreElements();
        for (int32_t i = (depuis == -1 || depuis > n) ? n - 1 : depuis - 1; i >= 0; --i) {
            if (ComparerElement(element, i) == 0) {
                rang = i;
                return true;
            }
        }
        return false;
    }

    bool Contient(const T& element) const
    {
        int32_t rang = 0;
        return Chercher(element, rang);
    }

    bool ContientDoublons() const
    {
        const int32_t n = NombreElements();
        for (int32_t i = 0; i + 1 < n; ++i) {
            const T e = Element(i);
            if (FToujoursTrie) {
                if (ComparerElement(e, i + 1) == 0)
                    return true;
                continue;
            }
            for (int32_t j = i + 1; j < n; ++j)
                if (ComparerElement(e, j) == 0)
                    return true;
        }
        return false;
    }

    // --- Adding -------------------------------------------------------------------------------

    // The place used, or -1 when refused as a duplicate.
    int32_t Ajouter(const T& element)
    {
        int32_t rang = -1;
        bool trouve = false;
        bool cherche = false;
        if (!FAvecDoublons) {
            trouve = Chercher(element, rang);
            cherche = true;
            if (trouve)
                return -1;
        }
        int32_t point;
        if (!FToujoursTrie) {
            point = PremierePlaceVide();
        } else if (NombreElements() == 0) {
            point = 0;
        } else {
            if (!cherche)
                Chercher(element, rang);
            point = rang;
        }
        if (PlaceVide(point))
            EcrireElement(element, point);
        else
            Inserer(element, point, true);
        return point;
    }

    // By place: opens the place and writes there (neither duplicates nor order are consulted).
    // By rank: a rank outside the elements appends as Ajouter does.
    void Inserer(const T& element, int32_t i, bool parPlace = false)
    {
        if (!parPlace) {
            int32_t place = PlaceDeRang(i);
            if (place == -1)
                Ajouter(element);
            else
                Inserer(element, place, true);
            return;
        }
        if (i < 0)
            return;
        const int32_t capacite = NombreTotalElements();
        if (capacite == 0 || !PlaceVide(capacite - 1))
            SetNombreTotalElements(capacite + 1);
        DecalerVersLeHaut(i);
        EcrireElement(element, i);
    }

    void AjouterTableau(TCustomArray& autre) override
    {
        const int32_t n = autre.NombreElements();
        for (int32_t i = 0; i < n; ++i)
            Ajouter(Meme(autre).Element(i));
    }

    // --- Removing -----------------------------------------------------------------------------

    // Empties one place and releases its element; in a sorted Dynamique array, by rank, removes it.
    void Effacer(int32_t i, bool parPlace = false)
    {
        if (!parPlace) {
            int32_t place = PlaceDeRang(i);
            if (place == -1)
                return;
            if (FToujoursTrie && FDynamique)
                Supprimer(place, true);
            else
                Effacer(place, true);
            return;
        }
        if (i < 0 || i >= NombreTotalElements() || PlaceVide(i))
            return;
        T element = LireElement(i);
        ViderPlace(i);
        Quitter(element);
        if (FDynamique)
            AjusterTaille();
    }

    // Removes one place, moving the later ones down; by place, whether it held an element.
    bool Supprimer(int32_t i, bool parPlace = false)
    {
        if (parPlace)
            return DecalerVersLeBas(i + 1);
        int32_t place = PlaceDeRang(i);
        if (place == -1)
            return false;
        return Supprimer(place, true);
    }

    bool Retirer(const T& element)
    {
        int32_t rang = 0;
        if (!Chercher(element, rang))
            return false;
        Effacer(rang);
        return true;
    }

    void RetirerTableau(TCustomArray& autre) override
    {
        const int32_t n = autre.NombreElements();
        for (int32_t i = 0; i < n; ++i)
            Retirer(Meme(autre).Element(i));
    }

    // With LibererElements each element is released at the last place holding an equal one, in
    // place order, once the array is empty (an element's destructor may look at it).
    void Vider() override
    {
        if (!FLibererElements || NombreElements() == 0) {
            SetNombreTotalElements(0);
            return;
        }
        std::vector<T> elements;
        elements.reserve(static_cast<size_t>(NombreElements()));
        for (int32_t p = PremierePlaceOccupee(); p >= 0 && p < NombreTotalElements(); p = PlaceOccupeeSuivante(p)) {
            elements.push_back(LireElement(p));
            ViderPlace(p);
        }
        SetNombreTotalElements(0);
        // Sorted once instead of searched for each element.
        std::vector<size_t> ordre(elements.size());
        for (size_t i = 0; i < ordre.size(); ++i)
            ordre[i] = i;
        auto comparer = [&](size_t x, size_t y) {
            return M::Comparer(elements[x], elements[y], FCritereTri, FContexteTri);
        };
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) { return comparer(x, y) < 0; });
        std::vector<bool> dernier(elements.size(), false);
        for (size_t i = 0; i < ordre.size(); ++i)
            if (i + 1 == ordre.size() || comparer(ordre[i], ordre[i + 1]) != 0)
                dernier[ordre[i]] = true;
        for (size_t i = 0; i < elements.size(); ++i)
            if (dernier[i]) {
                T element = elements[i]; // an element of its own, not a bit of a packed vector
                LibererElement(element);
            }
    }

    // Removes every empty place below the last element, keeping the order.
    virtual void Tasser()
    {
        int32_t p = DernierePlaceOccupee();
        while (p > 0) {
            --p;
            if (PlaceVide(p)) {
                Supprimer(p, true);
                int32_t dernier = DernierePlaceOccupee();
                if (dernier < p)
                    p = dernier;
            }
        }
    }

    // --- Reordering (nothing is released) -----------------------------------------------------

    void Echanger(int32_t a, int32_t b, bool parPlace = false)
    {
        if (!parPlace) {
            a = PlaceDeRang(a);
            b = PlaceDeRang(b);
            if (a < 0 || b < 0)
                return;
        }
        if (a == b)
            return;
        const bool videA = PlaceVide(a);
        const bool videB = PlaceVide(b);
        const T elementA = videA ? T{} : LireElement(a);
        const T elementB = videB ? T{} : LireElement(b);
        if (videB)
            ViderPlace(a);
        else
            EcrireElement(elementB, a, false);
        if (videA)
            ViderPlace(b);
        else
            EcrireElement(elementA, b, false);
    }

    void Deplacer(int32_t de, int32_t vers, bool parPlace = false)
    {
        if (de == vers)
            return;
        if (!parPlace) {
            de = PlaceDeRang(de);
            vers = PlaceDeRang(vers);
            if (de < 0 || vers < 0)
                return;
        }
        if (de < 0 || vers < 0 || de >= NombreTotalElements())
            return;
        const bool vide = PlaceVide(de);
        const T element = vide ? T{} : LireElement(de);
        DecalerVersLeBas(de + 1, false);
        if (vers > de)
            --vers;
        const int32_t capacite = NombreTotalElements();
        if (capacite == 0 || !PlaceVide(capacite - 1))
            SetNombreTotalElements(capacite + 1);
        DecalerVersLeHaut(vers);
        EcrireElement(element, vers, false);
        if (vide)
            ViderPlace(vers);
    }

    // Quicksort over ranks by ComparerElement (descending with TriInverse); not stable.
    void Trier()
    {
        if (NombreElements() >= 2)
            TriRapide(0, NombreElements() - 1);
    }

    // --- Whole arrays -------------------------------------------------------------------------

    // Copies the options and the occupied places of an array of the same element type; places the
    // source leaves empty keep what this array held there.
    void Assigner(TCustomArray& source, TContexteAssignation* contexte = nullptr)
    {
        auto& s = Meme(source);
        FLibererElements = s.FLibererElements;
        FElementsParPage = s.FElementsParPage;
        FCritereTri = s.FCritereTri;
        FContexteTri = s.FContexteTri;
        FAvecDoublons = s.FAvecDoublons;
        FToujoursTrie = s.FToujoursTrie;
        FTriInverse = s.FTriInverse;
        FDynamique = s.FDynamique;
        SetNombreTotalElements(s.NombreTotalElements());
        for (int32_t p = s.PremierePlaceOccupee(); p >= 0 && p < s.NombreTotalElements(); p = s.PlaceOccupeeSuivante(p)) {
            if (contexte != nullptr)
                contexte->Place = p;
            T copie = (p < NombreTotalElements() && !PlaceVide(p)) ? LireElement(p) : T{};
            M::Copier(s.LireElement(p), copie, contexte);
            EcrireElement(copie, p);
        }
    }

    int32_t ComparerTableau(TCustomArray& autre) override
    {
        const int32_t n1 = NombreElements();
        const int32_t n2 = autre.NombreElements();
        const int32_t n = n1 < n2 ? n1 : n2;
        for (int32_t i = 0; i < n; ++i) {
            auto& o = Meme(autre);
            int32_t r = o.ComparerElement(Element(i), i);
            if (o.FTriInverse)
                r = -r;
            if (r != 0)
                return r;
        }
        int32_t r = n1 > n2 ? 1 : (n1 < n2 ? -1 : 0);
        return FTriInverse ? -r : r;
    }

    // --- Tracing ------------------------------------------------------------------------------

    std::string TracerProprietes(TCustomTraceur* traceur) override;

    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;

    // With detail, the array's block with the default tracer; without, nothing.
    std::string TexteDeTrace(uint8_t detail)
    {
        return detail != 0 ? Tracer(0, nullptr) : std::string();
    }
    std::string TexteDeTrace() override { return TexteDeTrace(0); }
    // "NULL" when there is no array.
    static std::string TexteDeTrace(_CUSTOM_ARRAY_CLASS_* tableau, uint8_t detail)
    {
        return tableau == nullptr ? std::string("NULL") : tableau->TexteDeTrace(detail);
    }

    // --- Walks over occupied places (storage-independent helpers) -----------------------------

    virtual int32_t PremierePlaceOccupee() const { return PlaceDeRang(0); }
    virtual int32_t PlaceOccupeeSuivante(int32_t place) const
    {
        const int32_t capacite = NombreTotalElements();
        for (int32_t p = place + 1; p < capacite; ++p)
            if (!PlaceVide(p))
                return p;
        return -1;
    }
    virtual int32_t DernierePlaceOccupee() const
    {
        const int32_t n = NombreElements();
        return n == 0 ? -1 : PlaceDeRang(n - 1);
    }

    // --- Stored form ---------------------------------------------------------------------------

    // The options (TriInverse and ContexteTri are not stored), then the storage's own part.
    void Serialiser(IFormatter& formatter, TClassRef contexte) override;

    // Meant for a freshly created array. Every count and place is checked against the stream.
    void Deserialiser(IFormatter& formatter, TClassRef contexte) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override
    {
        if (iid == ITracable::IID)
            return InterfaceTracable();
        if (iid == ISerializable::IID)
            return static_cast<ISerializable*>(this);
        return TObjetInterfacable::ObtenirInterface(iid);
    }

    virtual int32_t CapaciteStockee() const { return NombreTotalElements(); }
    virtual void SerialiserStockage(IFormatter& formatter, TClassRef contexte) = 0;
    virtual void DeserialiserStockage(IFormatter& formatter, TClassRef contexte, int32_t capacite) = 0;

    // The other array as one of the same element type, or the invalid type-cast error.
    static _CUSTOM_ARRAY_CLASS_& Meme(TCustomArray& autre) { return Transtyper<_CUSTOM_ARRAY_CLASS_>(autre); }

    // An element that left the array goes, unless an equal one is still held.
    void Quitter(T& element)
    {
        if (!FLibererElements)
            return;
        if (Contient(element))
            return;
        LibererElement(element);
    }

    void TriRapide(int32_t bas, int32_t haut)
    {
        int32_t i = bas;
        do {
            i = bas;
            int32_t j = haut;
            const T pivot = Element(static_cast<int32_t>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) >> 1));
            do {
                while (ComparerElement(pivot, i) > 0)
                    ++i;
                while (ComparerElement(pivot, j) < 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        EchangerRangs(i, j);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (bas < j)
                TriRapide(bas, j);
            bas = i;
        } while (i < haut);
    }

    // Exchange of two occupied ranks; storages may do it in place.
    virtual void EchangerRangs(int32_t a, int32_t b) { Echanger(a, b); }

    int32_t FElementsParPage;
    int32_t FCritereTri = 0;
    int32_t FContexteTri = 0;
    int32_t FTailleMaximale = 0x7FFFFFFF;
    bool FAvecDoublons = true;
    bool FToujoursTrie = false;
    bool FTriInverse = false;
    bool FDynamique;
    bool FLibererElements;
};

// Contiguous storage: one block of elements and one occupancy bit per place, scanned a word at a
// time. The first empty place is kept in a cache, so that the usual array without holes reads and
// writes by rank in constant time.
template <class T, class M>
class _ARRAY_CLASS_ : public _CUSTOM_ARRAY_CLASS_<T, M> {
    using Base = _CUSTOM_ARRAY_CLASS_<T, M>;

public:
    using ParenteClasse = TParente<_ARRAY_CLASS_, Base>;
    explicit _ARRAY_CLASS_(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : Base(elementsParPage, dynamique, libererElements)
    {
    }

    int32_t NombreTotalElements() const override { return FCapacite; }
    int32_t NombreElements() const override { return FNombre; }

    void SetNombreTotalElements(int32_t n) override
    {
        const int64_t page = this->FElementsParPage;
        int64_t cible = n <= 0 ? 0 : ((static_cast<int64_t>(n) + page - 1) / page) * page;
        if (cible > 0x7FFFFFFF)
            cible = (0x7FFFFFFF / page) * page;
        Redimensionner(static_cast<int32_t>(cible));
    }

    int32_t PlaceDeRang(int32_t rang) const override
    {
        if (rang < 0 || rang >= FNombre)
            return -1;
        if (rang < PremierLibre())
            return rang;
        // The (rang + 1)-th set bit, passing whole words.
        int32_t reste = rang;
        for (size_t w = 0; w < FBits.size(); ++w) {
            int32_t c = std::popcount(FBits[w]);
            if (reste < c) {
                uint32_t mot = FBits[w];
                for (int32_t k = 0; k < reste; ++k)
                    mot &= mot - 1;
                return static_cast<int32_t>(w * 32) + std::countr_zero(mot);
            }
            reste -= c;
        }
        return -1;
    }

    int32_t RangDePlace(int32_t place) const override
    {
        if (place < 0)
            return -1;
        if (place < PremierLibre())
            return place;
        if (place >= FCapacite)
            return FNombre - 1;
        int32_t n = 0;
        const size_t dernier = static_cast<size_t>(place) >> 5;
        for (size_t w = 0; w < dernier; ++w)
            n += std::popcount(FBits[w]);
        const uint32_t bit = static_cast<uint32_t>(place) & 31;
        const uint32_t masque = bit == 31 ? 0xFFFFFFFFu : ((1u << (bit + 1)) - 1);
        n += std::popcount(FBits[dernier] & masque);
        return n - 1;
    }

    void AjusterTaille() override { this->SetNombreTotalElements(DernierePlaceOccupee() + 1); }

    void ViderPlace(int32_t place) override
    {
        if (place < 0 || place >= FCapacite || !Occupe(place))
            return;
        FBits[static_cast<size_t>(place) >> 5] &= ~(1u << (place & 31));
        --FNombre;
        if (FPremierLibre >= 0 && place < FPremierLibre)
            FPremierLibre = place;
    }

    bool PlaceVide(int32_t place) const override { return place < 0 || place >= FCapacite || !Occupe(place); }

    int32_t PremierePlaceVide() const override { return PremierLibre(); }

    int32_t PlaceVideSuivante(int32_t place) const override
    {
        int32_t p = ChercherLibreDepuis(place + 1 < 0 ? 0 : place + 1);
        return p < FCapacite ? p : FNombre;
    }

    T LireElement(int32_t place) const override { return FElements[static_cast<size_t>(place)]; }
    // The first empty place at or after p; the capacity when none.
    int32_t PremiereLibreDepuis(int32_t p) const { return ChercherLibreDepuis(p < 0 ? 0 : p); }
    // Direct access for the hot loops of the callers; the place must be occupied.
    const T& ElementA(int32_t place) const { return FElements[static_cast<size_t>(place)]; }

    void EcrireElement(const T& element, int32_t place, bool liberer = true) override
    {
        if (place < 0)
            return;
        if (place >= FCapacite)
            this->SetNombreTotalElements(place + 1);
        T& cible = FElements[static_cast<size_t>(place)];
        if (Occupe(place)) {
            if (liberer && this->FLibererElements
                && M::Comparer(element, cible, this->FCritereTri, this->FContexteTri) != 0) {
                T ancien = std::exchange(cible, element);
                this->Quitter(ancien);
            } else {
                cible = element;
            }
        } else {
            FBits[static_cast<size_t>(place) >> 5] |= 1u << (place & 31);
            ++FNombre;
            // The usual append: the next empty place is found from here, not from the start.
            if (place == FPremierLibre)
                FPremierLibre = ChercherLibreDepuis(place + 1);
            cible = element;
        }
        if (this->FToujoursTrie && PremierLibre() < FNombre)
            this->FToujoursTrie = false;
    }

    bool DecalerVersLeBas(int32_t i, bool liberer = true) override
    {
        const int32_t a = i - 1;
        const int32_t dernier = DernierePlaceOccupee();
        if (a < 0 || a >= FCapacite || a > dernier)
            return false;
        const bool occupe = Occupe(a);
        if (a == dernier) {
            if (liberer) {
                this->Effacer(a, true);
            } else {
                ViderPlace(a);
                if (this->FDynamique)
                    AjusterTaille();
            }
            return occupe;
        }
        T ancien = std::move(FElements[static_cast<size_t>(a)]);
        std::move(FElements.begin() + a + 1, FElements.begin() + dernier + 1, FElements.begin() + a);
        FElements[static_cast<size_t>(dernier)] = T{};
        SupprimerBit(a);
        if (occupe)
            --FNombre;
        if (FPremierLibre >= 0 && a < FPremierLibre)
            FPremierLibre = occupe ? FPremierLibre - 1 : -1;
        else if (a == FPremierLibre)
            FPremierLibre = -1;
        AjusterTaille();
        if (occupe && liberer)
            this->Quitter(ancien);
        return occupe;
    }

    bool DecalerVersLeHaut(int32_t place) override
    {
        if (place < 0 || place >= FCapacite)
            return false;
        const int32_t dernier = DernierePlaceOccupee();
        if (place <= dernier) {
            const int32_t fin = dernier + 1 < FCapacite ? dernier + 1 : FCapacite - 1;
            std::move_backward(FElements.begin() + place, FElements.begin() + fin, FElements.begin() + fin + 1);
            FElements[static_cast<size_t>(place)] = T{};
            InsererBit(place);
            if (FPremierLibre >= 0 && place <= FPremierLibre)
                FPremierLibre = place;
        }
        return true;
    }

    void Tasser() override
    {
        const int32_t dernier = DernierePlaceOccupee();
        if (dernier < 0 || PremierLibre() > dernier)
            return;
        int32_t j = 0;
        for (int32_t p = 0; p <= dernier; ++p) {
            if (!Occupe(p))
                continue;
            if (j != p)
                FElements[static_cast<size_t>(j)] = std::move(FElements[static_cast<size_t>(p)]);
            ++j;
        }
        for (int32_t p = j; p <= dernier; ++p)
            FElements[static_cast<size_t>(p)] = T{};
        std::fill(FBits.begin(), FBits.end(), 0u);
        for (int32_t p = 0; p < j; ++p)
            FBits[static_cast<size_t>(p) >> 5] |= 1u << (p & 31);
        FPremierLibre = -1;
        AjusterTaille();
    }

    int32_t PremierePlaceOccupee() const override { return ChercherOccupeDepuis(0); }
    int32_t PlaceOccupeeSuivante(int32_t place) const override { return ChercherOccupeDepuis(place + 1); }

    int32_t DernierePlaceOccupee() const override
    {
        // Bounded by the capacity: a fixed array set to no place keeps its storage.
        size_t mots = (static_cast<size_t>(FCapacite) + 31) >> 5;
        if (mots > FBits.size())
            mots = FBits.size();
        for (size_t w = mots; w-- > 0;)
            if (FBits[w] != 0)
                return static_cast<int32_t>(w * 32) + 31 - std::countl_zero(FBits[w]);
        return -1;
    }

protected:
    // The count, one occupancy flag per place, then each occupied place with its element.
    void SerialiserStockage(IFormatter& formatter, TClassRef contexte) override;

    void DeserialiserStockage(IFormatter& formatter, TClassRef contexte, int32_t capacite) override;

    // The places that sizing to a capacity allocates: whole pages.
    virtual int64_t PlacesPourCapacite(int32_t capacite) const
    {
        const int64_t page = this->FElementsParPage;
        return ((static_cast<int64_t>(capacite) + page - 1) / page) * page;
    }

    void EchangerRangs(int32_t a, int32_t b) override
    {
        std::swap(FElements[static_cast<size_t>(PlaceDeRang(a))], FElements[static_cast<size_t>(PlaceDeRang(b))]);
    }

    bool Occupe(int32_t place) const
    {
        return (FBits[static_cast<size_t>(place) >> 5] >> (place & 31)) & 1u;
    }

    int32_t PremierLibre() const
    {
        if (FPremierLibre < 0)
            FPremierLibre = ChercherLibreDepuis(0);
        return FPremierLibre;
    }

    // First clear bit at or after p, FCapacite when none.
    int32_t ChercherLibreDepuis(int32_t p) const
    {
        if (p >= FCapacite)
            return FCapacite;
        size_t w = static_cast<size_t>(p) >> 5;
        uint32_t mot = ~FBits[w] & (0xFFFFFFFFu << (p & 31));
        while (true) {
            if (mot != 0) {
                int32_t r = static_cast<int32_t>(w * 32) + std::countr_zero(mot);
                return r < FCapacite ? r : FCapacite;
            }
            if (++w >= FBits.size())
                return FCapacite;
            mot = ~FBits[w];
        }
    }

    // First set bit at or after p, -1 when none.
    int32_t ChercherOccupeDepuis(int32_t p) const
    {
        if (p < 0)
            p = 0;
        if (p >= FCapacite)
            return -1;
        size_t w = static_cast<size_t>(p) >> 5;
        uint32_t mot = FBits[w] & (0xFFFFFFFFu << (p & 31));
        while (true) {
            if (mot != 0)
                return static_cast<int32_t>(w * 32) + std::countr_zero(mot);
            if (++w >= FBits.size())
                return -1;
            mot = FBits[w];
        }
    }

    // Bits above p move down one place, across words with carries.
    void SupprimerBit(int32_t p)
    {
        const size_t w0 = static_cast<size_t>(p) >> 5;
        const uint32_t b = static_cast<uint32_t>(p) & 31;
        for (size_t w = w0; w < FBits.size(); ++w) {
            uint32_t mot = FBits[w];
            uint32_t retenue = w + 1 < FBits.size() ? (FBits[w + 1] & 1u) << 31 : 0u;
            if (w == w0) {
                uint32_t bas = b == 0 ? 0u : mot & ((1u << b) - 1);
                uint32_t haut = b == 31 ? 0u : (mot >> (b + 1)) << b;
                FBits[w] = bas | haut | retenue;
            } else {
                FBits[w] = (mot >> 1) | retenue;
            }
        }
    }

    // A clear bit opens at p; the bits from p move up one place, the last one falls off.
    void InsererBit(int32_t p)
    {
        const size_t w0 = static_cast<size_t>(p) >> 5;
        const uint32_t b = static_cast<uint32_t>(p) & 31;
        for (size_t w = FBits.size(); w-- > w0 + 1;)
            FBits[w] = (FBits[w] << 1) | (FBits[w - 1] >> 31);
        uint32_t mot = FBits[w0];
        uint32_t bas = b == 0 ? 0u : mot & ((1u << b) - 1);
        uint32_t haut = (mot >> b) << (b + 1 > 31 ? 31 : b + 1);
        if (b == 31)
            haut = 0;
        FBits[w0] = bas | haut;
        MasquerFin();
    }

    // Bits at or beyond the capacity stay clear.
    void MasquerFin()
    {
        if (FBits.empty())
            return;
        const uint32_t reste = static_cast<uint32_t>(FCapacite) & 31;
        if (reste != 0)
            FBits.back() &= (1u << reste) - 1;
    }

    void Redimensionner(int32_t cible)
    {
        if (cible == FCapacite)
            return;
        if (cible == 0) {
            typename TStockageElements<T>::Type().swap(FElements);
            std::vector<uint32_t>().swap(FBits);
            FCapacite = 0;
            FNombre = 0;
            FPremierLibre = -1;
            return;
        }
        FElements.resize(static_cast<size_t>(cible));
        FBits.resize((static_cast<size_t>(cible) + 31) >> 5, 0u);
        const int32_t ancienne = FCapacite;
        FCapacite = cible;
        MasquerFin();
        if (cible < ancienne) {
            FNombre = 0;
            for (uint32_t mot : FBits)
                FNombre += std::popcount(mot);
            if (FPremierLibre > cible)
                FPremierLibre = cible;
        }
        // Growing adds empty places only: a known first empty place stays the first.
    }

    typename TStockageElements<T>::Type FElements;
    std::vector<uint32_t> FBits;
    int32_t FCapacite = 0;
    int32_t FNombre = 0;
    mutable int32_t FPremierLibre = -1;
};

// Paged storage: places in separate pages of ElementsParPage places, so that growing never moves
// what is stored. Pages are contiguous arrays that take their storage on their first write and give
// it back when emptied. A paged array never releases an element.
template <class T, class M>
class _PAGED_ARRAY_CLASS_ : public _CUSTOM_ARRAY_CLASS_<T, M> {
    using Base = _CUSTOM_ARRAY_CLASS_<T, M>;
    using Page = _ARRAY_CLASS_<T, M>;

public:
    using ParenteClasse = TParente<_PAGED_ARRAY_CLASS_, Base>;
    explicit _PAGED_ARRAY_CLASS_(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : Base(elementsParPage, dynamique, libererElements)
    {
    }

    int32_t NombrePages() const { return static_cast<int32_t>(Pages.size()); }
    const Page& PageA(int32_t i) const { return *Pages[static_cast<size_t>(i)]; }

    int32_t NombreTotalElements() const override { return NombrePages() * this->FElementsParPage; }

    void SetNombreTotalElements(int32_t n) override
    {
        const int32_t epp = this->FElementsParPage;
        size_t voulues = n <= 0 ? 0 : static_cast<size_t>(n / epp + (n % epp > 0 ? 1 : 0));
        while (Pages.size() < voulues)
            Pages.push_back(NouvellePage());
        while (Pages.size() > voulues)
            Pages.pop_back();
    }

    int32_t NombreElements() const override
    {
        int32_t n = 0;
        for (const auto& page : Pages)
            n += page->NombreElements();
        return n;
    }

    T LireElement(int32_t place) const override
    {
        const Page& page = *Pages[static_cast<size_t>(place / this->FElementsParPage)];
        const int32_t p = place % this->FElementsParPage;
        return page.PlaceVide(p) ? T{} : page.LireElement(p);
    }

    // The page's own write: no release and no change of ToujoursTrie at this level.
    void EcrireElement(const T& element, int32_t place, bool liberer = true) override
    {
        (void)liberer;
        if (place < 0)
            return;
        if (place >= NombreTotalElements())
            SetNombreTotalElements(place + 1);
        Pages[static_cast<size_t>(place / this->FElementsParPage)]->EcrireElement(
            element, place % this->FElementsParPage, false);
    }

    int32_t PlaceDeRang(int32_t rang) const override
    {
        if (rang < 0)
            return -1;
        for (size_t i = 0; i < Pages.size(); ++i) {
            const int32_t n = Pages[i]->NombreElements();
            if (rang < n)
                return Pages[i]->PlaceDeRang(rang) + static_cast<int32_t>(i) * this->FElementsParPage;
            rang -= n;
        }
        return -1;
    }

    int32_t RangDePlace(int32_t place) const override
    {
        if (place < 0)
            return -1;
        const size_t indice = static_cast<size_t>(place / this->FElementsParPage);
        int32_t n = 0;
        for (size_t i = 0; i < indice && i < Pages.size(); ++i)
            n += Pages[i]->NombreElements();
        if (indice >= Pages.size())
            return n - 1;
        return n + Pages[indice]->RangDePlace(place % this->FElementsParPage);
    }

    bool PlaceVide(int32_t place) const override
    {
        if (place < 0 || place >= NombreTotalElements())
            return true;
        return Pages[static_cast<size_t>(place / this->FElementsParPage)]->PlaceVide(place % this->FElementsParPage);
    }

    int32_t PremierePlaceVide() const override { return LibreDepuis(0); }

    // The first empty place after the given one, the capacity when none: pages without storage
    // count as empty throughout.
    int32_t PlaceVideSuivante(int32_t place) const override { return LibreDepuis(place + 1); }

    void ViderPlace(int32_t place) override
    {
        if (place < 0 || place >= NombreTotalElements())
            return;
        Pages[static_cast<size_t>(place / this->FElementsParPage)]->Effacer(place % this->FElementsParPage, true);
    }

    void AjusterTaille() override
    {
        while (!Pages.empty() && Pages.back()->NombreElements() == 0)
            Pages.pop_back();
    }

    // Element by element; trims nothing beyond what emptying a page does.
    bool DecalerVersLeBas(int32_t i, bool liberer = true) override
    {
        (void)liberer;
        const int32_t a = i - 1;
        const int32_t dernier = this->DernierePlaceOccupee();
        if (a < 0 || a >= NombreTotalElements() || a > dernier)
            return false;
        const bool occupe = !PlaceVide(a);
        for (int32_t q = a; q < dernier; ++q) {
            if (PlaceVide(q + 1))
                ViderPlace(q);
            else
                EcrireElement(LireElement(q + 1), q);
        }
        ViderPlace(dernier);
        return occupe;
    }

    // Fills the next empty place instead of moving every later element.
    bool DecalerVersLeHaut(int32_t place) override
    {
        if (place < 0 || place >= NombreTotalElements())
            return false;
        const int32_t libre = LibreDepuis(place);
        for (int32_t q = libre - 1; q >= place; --q)
            EcrireElement(LireElement(q), q + 1);
        return true;
    }

    int32_t DernierePlaceOccupee() const override
    {
        for (size_t i = Pages.size(); i-- > 0;) {
            int32_t d = Pages[i]->DernierePlaceOccupee();
            if (d >= 0)
                return d + static_cast<int32_t>(i) * this->FElementsParPage;
        }
        return -1;
    }

    int32_t PremierePlaceOccupee() const override { return PlaceDeRang(0); }

    int32_t PlaceOccupeeSuivante(int32_t place) const override
    {
        const int32_t epp = this->FElementsParPage;
        for (int32_t q = place + 1 < 0 ? 0 : place + 1; q < NombreTotalElements();) {
            const Page& page = *Pages[static_cast<size_t>(q / epp)];
            const int32_t p = q % epp;
            int32_t trouve = page.NombreElements() == 0 ? -1 : page.PlaceOccupeeSuivante(p - 1);
            if (trouve >= 0)
                return trouve + (q / epp) * epp;
            q = (q / epp + 1) * epp;
        }
        return -1;
    }

protected:
    // Pages are contiguous arrays of the instance's own class, so that they are stored by name.
    std::unique_ptr<Page> NouvellePage() const
    {
        return std::unique_ptr<Page>(static_cast<Page*>(M::CreerTableau(this->FElementsParPage, true, false)));
    }

    int32_t CapaciteStockee() const override { return 0; }

    void SerialiserStockage(IFormatter& formatter, TClassRef contexte) override;

    void DeserialiserStockage(IFormatter& formatter, TClassRef contexte, int32_t capacite) override;

    int32_t LibreDepuis(int32_t place) const
    {
        const int32_t epp = this->FElementsParPage;
        const int32_t capacite = NombreTotalElements();
        for (int32_t q = place < 0 ? 0 : place; q < capacite;) {
            const Page& page = *Pages[static_cast<size_t>(q / epp)];
            const int32_t p = q % epp;
            if (page.NombreTotalElements() == 0)
                return q;
            int32_t libre = page.PremiereLibreDepuis(p);
            if (libre < epp)
                return libre + (q / epp) * epp;
            q = (q / epp + 1) * epp;
        }
        return capacite;
    }

    std::vector<std::unique_ptr<Page>> Pages;
};

// Fixed storage: every place occupied, sized exactly at creation (a plain vector of n values).
template <class T, class M>
class _FIXED_ARRAY_CLASS_ : public _ARRAY_CLASS_<T, M> {
    using Base = _ARRAY_CLASS_<T, M>;

public:
    using ParenteClasse = TParente<_FIXED_ARRAY_CLASS_, Base>;
    explicit _FIXED_ARRAY_CLASS_(int32_t n = 0, bool libererElements = false) : Base(32, false, libererElements)
    {
        SetNombreTotalElements(n);
        this->FTailleMaximale = n;
    }

    // 0 takes every place away but keeps the storage; otherwise exactly n places, all occupied.
    void SetNombreTotalElements(int32_t n) override
    {
        if (n <= 0) {
            this->FCapacite = 0;
            return;
        }
        if (n == this->FCapacite)
            return;
        this->FElements.resize(static_cast<size_t>(n));
        this->FBits.assign((static_cast<size_t>(n) + 31) >> 5, 0xFFFFFFFFu);
        this->FCapacite = n;
        this->MasquerFin();
        this->FNombre = n;
        this->FPremierLibre = -1;
    }

protected:
    // Exactly the capacity.
    int64_t PlacesPourCapacite(int32_t capacite) const override { return capacite; }

public:
    // Owning: the template's emptying, which leaves no place. Otherwise zero values everywhere.
    void Vider() override
    {
        if (this->FLibererElements) {
            Base::Vider();
            return;
        }
        std::fill(this->FElements.begin(), this->FElements.begin() + this->FCapacite, T{});
    }
};
