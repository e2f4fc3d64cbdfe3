#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datafile/articles/SauvegardeXML.h"
#include "framework/base/Serialisation.h"
#include "framework/base/TraiterInstance.h"
#include "framework/base/Traces.h"
#include "framework/containers/DataKernelTypes.h"

class TCustomTable;
class TBase;

// How a table class of the article model is made for a base (C++ classes have no virtual constructor).
using TCreateurTable = TCustomTable* (*)(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut,
                                         TBase* base);
// Enters the maker of a table class; a later maker of the same class replaces the earlier one.
void EnregistrerClasseTable(TClassRef classeTable, TCreateurTable createur);
// The maker of a table class, null when the class was never entered.
TCreateurTable CreateurTable(TClassRef classeTable);

// What a table unit's registration routine runs for its table class.
template <class T>
void InscrireClasseTable()
{
    EnregistrerClasseTable(ClassOf<T>(), [](TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut,
                                            TBase* base) -> TCustomTable* {
        return new T(classeArticle, taillePage, avecIndexParDefaut, base);
    });
}

// A named set of tables of the article model, one per article class at most. The base does not hold
// its tables: they are the tables the referential pairs with it.
class TBase : public TCustomSerializable, public TTracableParDelegue, public ISauvegardeXML {
public:
    TBase() = default;
    TBase(std::string nom, uint8_t valeur);
    // Frees every table of the base.
    ~TBase() override;
    TBase(const TBase&) = delete;
    TBase& operator=(const TBase&) = delete;

    // The table class CreerTable makes.
    virtual TClassRef ClasseTable(TClassRef classeArticle, uint8_t valeur);
    // A new table of the class ClasseTable gives, for this base (page 1024, default index); it enters
    // the referential. A table class whose maker was never entered gives a TTable.
    virtual TCustomTable* CreerTable(TClassRef classeArticle, uint8_t valeur = 0);
    // The name as a string, then the byte value.
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    // The name and the byte value; unless SansTables, this base's tables become copies of the source's.
    virtual void Assigner(TBase& source, bool sansTables = false);
    virtual void CreerArticlesParDefaut();
    // Mode 1 (schema) or 2 (data): an element "base" naming the class, each table under it. Mode 0:
    // the referential's tree for this base alone, under the node, which is answered.
    TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode) override;
    // "%s contenant %d tables(s)".
    std::string TexteCourt();

    // The tables of the class and of the classes below it in this base.
    std::vector<TCustomTable*> Tables(TClassRef classeArticle);
    // The table of the class when there is exactly one, else null.
    TCustomTable* Table(TClassRef classeArticle);
    int32_t NombreTables();
    int32_t PourChaqueTable(TCustomTraiterInstance& traitement);
    // Nothing when the base already has the state; otherwise every table's indexes take it.
    void FixerEtat(TypeEtatInstance etat);

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    // With a detail, every table's trace; otherwise the short text.
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
    std::string TexteDeTrace() override { return TexteCourt(); }

    std::string Nom;
    uint8_t Valeur = 0;
    TypeEtatInstance Etat() const { return FEtat; }

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TypeEtatInstance FEtat = EI_Valide;
};
