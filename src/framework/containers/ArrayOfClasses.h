#pragma once

#include "framework/base/Classe.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplate.h"

// Class references, ordered by name with a..z taken as A..Z.
struct TMethodesClasses {
    static int32_t Comparer(TClassRef a, TClassRef b, int32_t, int32_t)
    {
        const std::string vide;
        const std::string& x = a != nullptr ? a->ClassName() : vide;
        const std::string& y = b != nullptr ? b->ClassName() : vide;
        for (size_t i = 0;; ++i) {
            if (i == x.size() || i == y.size())
                return x.size() == y.size() ? 0 : (i == x.size() ? -1 : 1);
            auto cx = static_cast<unsigned char>(x[i]);
            auto cy = static_cast<unsigned char>(y[i]);
            if (cx >= 'a' && cx <= 'z')
                cx = static_cast<unsigned char>(cx - 32);
            if (cy >= 'a' && cy <= 'z')
                cy = static_cast<unsigned char>(cy - 32);
            if (cx != cy)
                return cx < cy ? -1 : 1;
        }
    }
    static void Copier(TClassRef source, TClassRef& destination, TContexteAssignation*) { destination = source; }
    static std::string Tracer(TClassRef element, uint8_t, TCustomTraceur& t)
    {
        std::string texte = t.OuvrirBloc("Element", "TClass");
        {
            TNiveauTrace niveau(t);
            texte += t.EcrireValeur("Classe", element != nullptr ? element->ClassName() : std::string());
        }
        texte += t.FermerBloc("Element");
        return texte;
    }
    // By name; a name that is not registered gives none.
    static void Ecrire(TClassRef element, IFormatter& formatter, TClassRef)
    {
        formatter.EcrireChaine(element != nullptr ? element->ClassName() : std::string());
    }
    static TClassRef Lire(IFormatter& formatter, TClassRef)
    {
        std::string nom;
        ExigerLecture(formatter.LireChaine(nom) >= 0);
        return TGestionnaireNomsDeClasse::Classe(nom);
    }
    static _CUSTOM_ARRAY_CLASS_<TClassRef, TMethodesClasses>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                          bool libererElements);
};

class TArrayOfClasses : public _ARRAY_CLASS_<TClassRef, TMethodesClasses> {
public:
    using ParenteClasse = TParente<TArrayOfClasses, _ARRAY_CLASS_>;
    explicit TArrayOfClasses(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

inline _CUSTOM_ARRAY_CLASS_<TClassRef, TMethodesClasses>* TMethodesClasses::CreerTableau(int32_t elementsParPage,
                                                                                        bool dynamique,
                                                                                        bool libererElements)
{
    return new TArrayOfClasses(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysOf.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TClassRef, TMethodesClasses>;
extern template class _ARRAY_CLASS_<TClassRef, TMethodesClasses>;
