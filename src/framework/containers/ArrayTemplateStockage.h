#pragma once

// The stored form and the traces of the typed arrays, apart from their declarations: only the files
// that instantiate an array family include it (the families of the project are instantiated once,
// each in its own .cpp, and declared extern beside their classes).

#include "framework/containers/ArrayTemplate.h"

// Bytes left to read behind a formatter, when it can tell.
inline int64_t OctetsRestants(IFormatter& formatter)
{
    if (auto* f = dynamic_cast<TCustomFormatter*>(&formatter))
        return f->Flux().Restant();
    return INT64_MAX;
}

template <class T, class M>
std::string _CUSTOM_ARRAY_CLASS_<T, M>::TracerProprietes(TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte;
    texte += t.EcrireValeur("LibererElements", TexteBooleen(FLibererElements));
    texte += t.EcrireValeur("Dynamique", TexteBooleen(FDynamique));
    texte += t.EcrireValeur("AvecDoublons", TexteBooleen(FAvecDoublons));
    texte += t.EcrireValeur("ToujoursTrie", TexteBooleen(FToujoursTrie));
    texte += t.EcrireValeur("TriInverse", TexteBooleen(FTriInverse));
    texte += t.EcrireValeur("ElementsParPage", std::to_string(FElementsParPage));
    texte += t.EcrireValeur("NombreTotalElements", std::to_string(NombreTotalElements()));
    texte += t.EcrireValeur("NombreElements", std::to_string(NombreElements()));
    return texte;
}

template <class T, class M>
std::string _CUSTOM_ARRAY_CLASS_<T, M>::TracerElements(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte;
    const int32_t n = NombreElements();
    for (int32_t i = 0; i < n; ++i)
        texte += M::Tracer(Element(i), detail, t);
    return texte;
}

// The options (TriInverse and ContexteTri are not stored), then the storage's own part.
template <class T, class M>
void _CUSTOM_ARRAY_CLASS_<T, M>::Serialiser(IFormatter& formatter, TClassRef contexte)
{
    formatter.EcrireBooleen(FLibererElements);
    formatter.EcrireEntier(CapaciteStockee());
    formatter.EcrireBooleen(FAvecDoublons);
    formatter.EcrireBooleen(FToujoursTrie);
    formatter.EcrireEntier(FElementsParPage);
    formatter.EcrireBooleen(FDynamique);
    formatter.EcrireEntier(FCritereTri);
    formatter.EcrireEntier(FTailleMaximale);
    SerialiserStockage(formatter, contexte);
}

// Meant for a freshly created array. Every count and place is checked against the stream.
template <class T, class M>
void _CUSTOM_ARRAY_CLASS_<T, M>::Deserialiser(IFormatter& formatter, TClassRef contexte)
{
    int32_t capacite = 0;
    int32_t elementsParPage = 0;
    ExigerLecture(formatter.LireBooleen(FLibererElements) == 1);
    ExigerLecture(formatter.LireEntier(capacite) == 4);
    ExigerLecture(formatter.LireBooleen(FAvecDoublons) == 1);
    ExigerLecture(formatter.LireBooleen(FToujoursTrie) == 1);
    ExigerLecture(formatter.LireEntier(elementsParPage) == 4);
    ExigerLecture(formatter.LireBooleen(FDynamique) == 1);
    ExigerLecture(formatter.LireEntier(FCritereTri) == 4);
    ExigerLecture(formatter.LireEntier(FTailleMaximale) == 4);
    ExigerLecture(elementsParPage >= 1 && capacite >= 0);
    FElementsParPage = elementsParPage;
    DeserialiserStockage(formatter, contexte, capacite);
}

// The count, one occupancy flag per place, then each occupied place with its element.
template <class T, class M>
void _ARRAY_CLASS_<T, M>::SerialiserStockage(IFormatter& formatter, TClassRef contexte)
{
    formatter.EcrireEntier(FNombre);
    for (int32_t p = 0; p < FCapacite; ++p)
        formatter.EcrireBooleen(Occupe(p));
    for (int32_t p = ChercherOccupeDepuis(0); p >= 0; p = ChercherOccupeDepuis(p + 1)) {
        formatter.EcrireEntier(p);
        M::Ecrire(FElements[static_cast<size_t>(p)], formatter, contexte);
    }
}

template <class T, class M>
void _ARRAY_CLASS_<T, M>::DeserialiserStockage(IFormatter& formatter, TClassRef contexte, int32_t capacite)
{
    // Each place has its flag in the stream: a capacity beyond what is left is a forged one.
    ExigerLecture(PlacesPourCapacite(capacite) <= OctetsRestants(formatter));
    this->SetNombreTotalElements(capacite);
    // Places start empty whatever the sizing did (a fixed array sizes to occupied places): the
    // stored flags alone say which are held.
    std::fill(FBits.begin(), FBits.end(), 0u);
    FNombre = 0;
    FPremierLibre = -1;
    int32_t nombre = 0;
    ExigerLecture(formatter.LireEntier(nombre) == 4);
    std::vector<bool> drapeaux(static_cast<size_t>(FCapacite));
    int32_t occupes = 0;
    for (int32_t p = 0; p < FCapacite; ++p) {
        bool occupe = false;
        ExigerLecture(formatter.LireBooleen(occupe) == 1);
        drapeaux[static_cast<size_t>(p)] = occupe;
        occupes += occupe ? 1 : 0;
    }
    ExigerLecture(occupes == nombre);
    for (int32_t i = 0; i < occupes; ++i) {
        int32_t place = -1;
        ExigerLecture(formatter.LireEntier(place) == 4);
        ExigerLecture(place >= 0 && place < FCapacite && drapeaux[static_cast<size_t>(place)] && PlaceVide(place));
        T element = M::Lire(formatter, contexte);
        EcrireElement(element, place, false);
    }
}

template <class T, class M>
void _PAGED_ARRAY_CLASS_<T, M>::SerialiserStockage(IFormatter& formatter, TClassRef contexte)
{
    formatter.EcrireEntier(NombrePages());
    for (auto& page : Pages)
        formatter.EcrireObjet(page.get(), contexte);
}

template <class T, class M>
void _PAGED_ARRAY_CLASS_<T, M>::DeserialiserStockage(IFormatter& formatter, TClassRef contexte, int32_t capacite)
{
    (void)capacite;
    Pages.clear();
    int32_t nombre = 0;
    ExigerLecture(formatter.LireEntier(nombre) == 4);
    ExigerLecture(nombre >= 0 && nombre <= OctetsRestants(formatter));
    for (int32_t i = 0; i < nombre; ++i) {
        std::unique_ptr<Page> page = LireObjetDe<Page>(formatter, contexte);
        if (page == nullptr)
            page = NouvellePage();
        // A page of another size or one that would free elements cannot be one of ours.
        ExigerLecture(page->ElementsParPage() == this->FElementsParPage
                      && page->NombreTotalElements() <= this->FElementsParPage && !page->LibererElements());
        Pages.push_back(std::move(page));
    }
}
