/*
 * Implements the 52-week value array: reads, writes, saturating sums, withdrawals and filtered
 * copies, most of them limited to a set of weeks. Single-week access goes through SemaineValide
 * before Place, as the array can hold fewer than 52 places. A filtered copy travels through
 * Assigner, which calls TMethodesTypeValeur::Copier for each occupied place with a context
 * carrying the weeks and the value wanted.
 */
#include "framework/containers/ArrayOfTypeValeur.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/services/BitSet.h"
#include "framework/containers/ArrayTemplateStockage.h"

// Domaine is held by value, so the caller's set need not outlive the parameter.
TParametreDomaineInteger::TParametreDomaineInteger(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur)
    : TCustomParametre(std::string(), true), Domaine(domaine), Valeur(valeur)
{
}

TypeValeur AdditionSaturee(TypeValeur v, TypeValeur a)
{
    // The bound is tested by subtraction, as v + a could overflow: for v = 2147483640 and a = 10,
    // 2147483637 < v gives 2147483647. A negative a cannot overflow here.
    if (v >= 0)
        return (a >= 0 && ValeurMaximale - a < v) ? ValeurMaximale : v + a;
    // -2147483647 and -2147483648 absorb any addition, even a positive one.
    if (v <= -ValeurMaximale)
        return v;
    // Summed in 64 bits, as the 32-bit sum could overflow: -2147483640 + -10 gives -2147483646,
    // one above the values that no longer move.
    if (a < 0 && static_cast<int64_t>(v) + a <= -ValeurMaximale)
        return ValeurPlancher;
    return v + a;
}

void TMethodesTypeValeur::Copier(TypeValeur source, TypeValeur& destination, TContexteAssignation* contexte)
{
    // A null context, or one of another kind, gives null here and leads to the plain copy.
    auto* c = dynamic_cast<TContexteParametre*>(contexte);
    auto* p = c != nullptr ? dynamic_cast<TParametreDomaineInteger*>(c->Parametre) : nullptr;
    if (p == nullptr) {
        destination = source;
        return;
    }
    p->Tag = c->Place;
    const int32_t semaine = c->Place + 1;
    // When the week or value is filtered out, destination is left alone; Assigner preloaded it
    // with the value already held, so that week is unchanged.
    if (semaine >= 1 && semaine <= 52 && p->Domaine.Contient(semaine) &&
        (p->Valeur == ValeurMaximale || source == p->Valeur))
        destination = source;
}

std::string TMethodesTypeValeur::Tracer(TypeValeur element, uint8_t, TCustomTraceur& t)
{
    // Unsigned, so that the shift brings in zeros. The low half comes first, each half signed:
    // 65538 gives (2, 1) and -2 gives (-2, -1).
    const auto bits = static_cast<uint32_t>(element);
    std::string texte = t.EcrireLigne("Val = " + std::to_string(element));
    texte += t.EcrireLigne(", Ens = " + TMethodesBitSet::Texte(bits));
    texte += t.EcrireLigne(", Mots = (" + std::to_string(static_cast<int16_t>(bits & 0xFFFF)) + ", " +
                           std::to_string(static_cast<int16_t>(bits >> 16)) + ")");
    return texte;
}

// Built without LibererElements, so Vider sets the weeks to 0 instead of taking the places away.
TFixedArrayOfTypeValeur::TFixedArrayOfTypeValeur() : _FIXED_ARRAY_CLASS_(52, false)
{
    InitialiserSurDomaine(0, TypeDomaineHebdomadaire::Toutes());
}

TypeValeur TFixedArrayOfTypeValeur::ValeurDeLaSemaine(uint8_t semaine) const
{
    return SemaineValide(semaine) ? Place(semaine) : 0;
}

void TFixedArrayOfTypeValeur::FixerValeurDeLaSemaine(uint8_t semaine, TypeValeur valeur)
{
    if (SemaineValide(semaine))
        Place(semaine) = valeur;
}

// Weeks of the set that have no place are skipped, not counted as 0.
TypeValeur TFixedArrayOfTypeValeur::ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const
{
    TypeValeur resultat = maximum ? -ValeurMaximale : ValeurMaximale;
    for (int32_t w = 1; w <= 52; ++w)
        if (domaine.Contient(w) && SemaineValide(w)) {
            const TypeValeur v = Place(w);
            if (maximum ? v >= resultat : v <= resultat)
                resultat = v;
        }
    return resultat;
}

void TFixedArrayOfTypeValeur::FixerValeurSurDomaine(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur)
{
    for (int32_t w = 1; w <= 52; ++w)
        if (domaine.Contient(w) && SemaineValide(w))
            Place(w) = valeur;
}

// Unlike FixerValeurSurDomaine, also writes 0 in the weeks outside the set.
void TFixedArrayOfTypeValeur::InitialiserSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine)
{
    // Both bounds matter: sizing to 0 resets FCapacite but leaves the element count as it was.
    for (int32_t p = 0; p < NombreElements() && p < FCapacite; ++p)
        FElements[static_cast<size_t>(p)] = domaine.Contient(p + 1) ? valeur : 0;
}

void TFixedArrayOfTypeValeur::RemplacerValeurSurDomaine(TypeValeur ancienne, TypeValeur nouvelle,
                                                        const TypeDomaineHebdomadaire& domaine)
{
    for (int32_t w = 1; w <= 52; ++w)
        if (domaine.Contient(w) && SemaineValide(w) && Place(w) == ancienne)
            Place(w) = nouvelle;
}

void TFixedArrayOfTypeValeur::AjouterValeur(TypeValeur valeur, uint8_t semaine)
{
    if (valeur != 0 && SemaineValide(semaine))
        Place(semaine) = AdditionSaturee(Place(semaine), valeur);
}

void TFixedArrayOfTypeValeur::AjouterValeurSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine)
{
    if (valeur == 0)
        return;
    for (int32_t w = 1; w <= 52; ++w)
        if (domaine.Contient(w) && SemaineValide(w))
            Place(w) = AdditionSaturee(Place(w), valeur);
}

void TFixedArrayOfTypeValeur::AjouterTableauSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                       const TypeDomaineHebdomadaire& domaine)
{
    for (int32_t w = 1; w <= 52; ++w) {
        if (!domaine.Contient(w) || !SemaineValide(w))
            continue;
        // Reads 0 when autre has no such place, which leaves the week unchanged.
        const TypeValeur a = autre.ValeurDeLaSemaine(static_cast<uint8_t>(w));
        if (a != 0)
            Place(w) = AdditionSaturee(Place(w), a);
    }
}

void TFixedArrayOfTypeValeur::MaximiserSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                  const TypeDomaineHebdomadaire& domaine)
{
    for (int32_t w = 1; w <= 52; ++w) {
        if (!domaine.Contient(w) || !SemaineValide(w))
            continue;
        const TypeValeur a = autre.ValeurDeLaSemaine(static_cast<uint8_t>(w));
        // A week missing from autre counts as 0, so it raises a negative value here to 0.
        if (a > Place(w))
            Place(w) = a;
    }
}

// Taking 3 from 5 leaves 2 and returns true; taking 5 from 3, or 3 from 3, leaves 0 and returns
// false. A week already at 0 or below is untouched and returns true.
bool TFixedArrayOfTypeValeur::RetirerValeur(TypeValeur valeur, uint8_t semaine)
{
    if (valeur == 0 || !SemaineValide(semaine))
        return true;
    TypeValeur& v = Place(semaine);
    if (v <= 0)
        return true;
    if (v > valeur) {
        v -= valeur;
        return true;
    }
    v = 0;
    return false;
}

void TFixedArrayOfTypeValeur::RetirerValeurSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine,
                                                      TypeDomaineHebdomadaire& epuisees)
{
    // Reset before the early return, so no earlier result remains. epuisees must not be the same
    // object as domaine, whose weeks are read afterwards.
    epuisees = TypeDomaineHebdomadaire{};
    if (valeur == 0)
        return;
    for (int32_t w = 1; w <= 52; ++w)
        if (domaine.Contient(w) && !RetirerValeur(valeur, static_cast<uint8_t>(w)))
            epuisees.Inclure(w);
}

// With weeks 2 and 3 and valeur 4, a source holding 4 and 7 there changes week 2 only. Assigner
// still takes over the source's options and number of places, whatever the filter.
void TFixedArrayOfTypeValeur::CopierSurDomaine(TFixedArrayOfTypeValeur& source, const TypeDomaineHebdomadaire& domaine,
                                               TypeValeur valeur)
{
    // Lives for the copy only: its destructor takes it back from the collector.
    TParametreDomaineInteger parametre(domaine, valeur);
    // Holds a bare pointer to parametre, which must outlive it.
    TContexteParametre contexte(&parametre);
    Assigner(source, &contexte);
}

// Members that ArrayTemplate.h only declares, such as Serialiser, must be defined above this point
// to be part of the instance.
template class _CUSTOM_ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>;
template class _ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>;
template class _FIXED_ARRAY_CLASS_<TypeValeur, TMethodesTypeValeur>;

void InscrireClassesArrayOfTypeValeur()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TFixedArrayOfTypeValeur>();
}
