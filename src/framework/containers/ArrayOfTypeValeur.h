#pragma once

#include "framework/containers/ArrayTemplate.h"
#include "framework/services/Parametre.h"
#include "framework/time/Semaines.h"

// The value of one week.
using TypeValeur = int32_t;

constexpr TypeValeur ValeurMaximale = 2147483647;
// The lowest value a sum reaches; the two values below it never move.
constexpr TypeValeur ValeurPlancher = -2147483646;

// The copy context of the typed arrays that carries a parameter: Assigner sets its place, which is
// also handed to the parameter's Tag.
class TContexteParametre : public TContexteAssignation {
public:
    explicit TContexteParametre(TCustomParametre* parametre) : Parametre(parametre) {}
    TCustomParametre* Parametre = nullptr;
};

// Steers the copy of a per-week array: only the weeks of Domaine, and, unless Valeur is 2147483647,
// only where the source holds Valeur.
class TParametreDomaineInteger : public TCustomParametre {
public:
    TParametreDomaineInteger() : TCustomParametre(std::string(), false) {}
    // Handed to the collector at creation.
    TParametreDomaineInteger(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);

    TypeDomaineHebdomadaire Domaine;
    TypeValeur Valeur = 0;
};

// Saturating addition of a to a week's value v.
TypeValeur AdditionSaturee(TypeValeur v, TypeValeur a);

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesTypeValeur {
    static int32_t Comparer(TypeValeur a, TypeValeur b, int32_t, int32_t) { return a < b ? -1 : (a > b ? 1 : 0); }
    static void Copier(TypeValeur source, TypeValeur& destination, TContexteAssignation* contexte);
    // "Val = ", ", Ens = " and ", Mots = (lo, hi)", one line each.
    static std::string Tracer(TypeValeur element, uint8_t detail, TCustomTraceur& t);
    static void Ecrire(TypeValeur element, IFormatter& formatter, TClassRef) { formatter.EcrireEntier(element); }
    static TypeValeur Lire(IFormatter& formatter, TClassRef)
    {
        TypeValeur element = 0;
        ExigerLecture(formatter.LireEntier(element) == 4);
        return element;
    }
    // The unit has no contiguous array of its own.
    static _CUSTOM_ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>* CreerTableau(int32_t, bool, bool) { return nullptr; }
};

// The values of weeks 1 to 52, place p holding week p + 1. Weeks outside 1..52, given directly or in
// a week set, have no place: they read as 0 and are never written.
class TFixedArrayOfTypeValeur : public _FIXED_ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur> {
public:
    using ParenteClasse = TParente<TFixedArrayOfTypeValeur, _FIXED_ARRAY_CLASS_>;
    TFixedArrayOfTypeValeur();

    TypeValeur ValeurDeLaSemaine(uint8_t semaine) const;
    void FixerValeurDeLaSemaine(uint8_t semaine, TypeValeur valeur);
    // With no week in the set, -2147483647 for the largest and 2147483647 for the smallest.
    TypeValeur ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const;
    void FixerValeurSurDomaine(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);
    void InitialiserSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
    void RemplacerValeurSurDomaine(TypeValeur ancienne, TypeValeur nouvelle, const TypeDomaineHebdomadaire& domaine);
    void AjouterValeur(TypeValeur valeur, uint8_t semaine);
    void AjouterValeurSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
    void AjouterTableauSurDomaine(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);
    void MaximiserSurDomaine(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);
    // False when the week's positive value was used up.
    bool RetirerValeur(TypeValeur valeur, uint8_t semaine);
    void RetirerValeurSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine,
                                 TypeDomaineHebdomadaire& epuisees);
    void CopierSurDomaine(TFixedArrayOfTypeValeur& source, const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);

private:
    // A read-back array may hold fewer places than weeks.
    bool SemaineValide(int32_t semaine) const { return semaine >= 1 && semaine <= 52 && semaine <= FCapacite; }
    TypeValeur& Place(int32_t semaine) { return FElements[static_cast<size_t>(semaine - 1)]; }
    TypeValeur Place(int32_t semaine) const { return FElements[static_cast<size_t>(semaine - 1)]; }
};

// Instantiated once, in ArrayOfTypeValeur.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>;
extern template class _ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>;
extern template class _FIXED_ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>;
