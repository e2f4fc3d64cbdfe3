#pragma once

#include "framework/base/ObjetInterfacable.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One signed value per week 1 to 52, with arithmetic on the weeks of a week set.
class TVecteurSemaineInteger : public TObject {
public:
    // Codes of the arithmetic engine.
    enum : int32_t { OpAjouter = 0, OpRetrancher = 1, OpMultiplier = 2, OpMinimum = 3, OpMaximum = 4 };

    TVecteurSemaineInteger() = default;

    void Vider();
    // Weeks outside 1..52 raise EListError.
    int32_t Valeur(int32_t semaine) const;
    void Incrementer(int32_t semaine, int32_t montant);
    void Ajouter(const TVecteurSemaineInteger& autre);
    void AjouterDomaine(const TypeDomaineHebdomadaire& domaine, int32_t montant);
    void RetirerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t montant);
    void Multiplier(int32_t facteur);
    // The largest value on the weeks of the set; INT32_MIN when it holds none of 1..52.
    int32_t Maximum(const TypeDomaineHebdomadaire& domaine) const;
    TypeDomaineHebdomadaire DomaineSuperieurA(int32_t seuil) const;
    TypeDomaineHebdomadaire DomaineInferieurA(int32_t seuil) const;
    TypeDomaineHebdomadaire DomaineSuperieurAVecteur(const TVecteurSemaineInteger& autre) const;

    // The engine: from week `debut` to 52, on the weeks of the set only, value := value op operand.
    // Results beyond the 32-bit range stop at its bounds.
    void Appliquer(int32_t operation, int32_t debut, const TypeDomaineHebdomadaire& domaine, int32_t operande);
    // The same with one operand per week: the i-th operand serves the i-th week from `debut`.
    void Appliquer(int32_t operation, int32_t debut, const TypeDomaineHebdomadaire& domaine,
                   const int32_t* operandes);

    // Index w holds week w; index 0 is unused.
    std::array<int32_t, 53> Valeurs{};
};

// One unsigned value per week 1 to 52 (a record number, a count); weeks outside read 0 and are never
// written. An object, so that associations may own it.
class TVecteurSemaineCardinal : public TObject {
public:
    enum Operation : int32_t { Addition = 0, Soustraction = 1, Multiplication = 2, Minimum = 3, Maximum = 4 };

    uint32_t Valeur(int32_t semaine) const { return semaine >= 1 && semaine <= 52 ? FValeurs[semaine - 1] : 0; }
    void AffecterSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t v);
    // The other vector's values on the weeks of the set.
    void CopierSemaines(const TVecteurSemaineCardinal& autre, const TypeDomaineHebdomadaire& semaines);
    void AjouterVecteur(const TVecteurSemaineCardinal& autre, const TypeDomaineHebdomadaire& semaines)
    {
        Operer(Addition, autre.FValeurs, semaines);
    }
    void SoustraireVecteur(const TVecteurSemaineCardinal& autre, const TypeDomaineHebdomadaire& semaines)
    {
        Operer(Soustraction, autre.FValeurs, semaines);
    }
    void Plafonner(uint32_t a, const TypeDomaineHebdomadaire& semaines) { Operer(Minimum, a, semaines); }
    void Relever(uint32_t a, const TypeDomaineHebdomadaire& semaines) { Operer(Maximum, a, semaines); }
    // One operand for every week, or one per week (element w - 1 for week w); any other code changes
    // nothing. Values wrap.
    void Operer(int32_t code, uint32_t operande, const TypeDomaineHebdomadaire& semaines);
    void Operer(int32_t code, const uint32_t (&operandes)[52], const TypeDomaineHebdomadaire& semaines);
    // True and the value when every week of the set holds it (true and 0 for the empty set); false
    // when they differ or the set holds no week from 1 to 52.
    bool ValeurCommune(const TypeDomaineHebdomadaire& semaines, uint32_t& valeur) const;
    // The weeks whose value is above the threshold (0: the weeks holding a value), or equal to v.
    TypeDomaineHebdomadaire SemainesAuDessus(uint32_t seuil) const;
    TypeDomaineHebdomadaire SemainesEgales(uint32_t v) const;

private:
    uint32_t FValeurs[52]{};
};

// A list of week vectors, owned and created with the list.
class TListeVecteursSemaineInteger : public TObject {
public:
    explicit TListeVecteursSemaineInteger(int32_t nombre);

    // Indexes outside 0..Nombre() - 1 raise EListError.
    TVecteurSemaineInteger& Vecteur(int32_t i) const;
    int32_t Nombre() const { return static_cast<int32_t>(Vecteurs.size()); }
    // Vector i += the other list's vector i, for every i of this list.
    void Ajouter(const TListeVecteursSemaineInteger& autre);
    void Vider();
    void RetirerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t montant);
    void Multiplier(int32_t facteur);

    std::vector<std::unique_ptr<TVecteurSemaineInteger>> Vecteurs;
};

// Sets of up to 256 members.
void UnionEnsemble(TypeEnsemble256& a, const TypeEnsemble256& b);
void DifferenceEnsemble(TypeEnsemble256& a, const TypeEnsemble256& b);
void InclureMembre(TypeEnsemble256& a, int32_t membre); // members outside 0..255 do nothing
void ExclureMembre(TypeEnsemble256& a, int32_t membre);
int32_t CompterMembres(const TypeEnsemble256& a);
