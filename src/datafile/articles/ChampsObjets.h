#pragma once

#include "datafile/articles/ChampsTypes.h"
#include "framework/containers/ArrayOfIInterface.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ParametreInterface.h"

struct TTypeChampInterface {
    using Tableau = TArrayOfIInterface;
    using Methodes = TMethodesIInterface;
    using Parametre = TParametreInterface;
    static InterfacePtr<> Defaut() { return nullptr; }
    static std::string Texte(const InterfacePtr<>&) { return "IInterface"; }
    static std::vector<std::string> Types() { return {"IInterface"}; }
};

// The field of the published properties of interface type; it holds a counted reference per position.
class TChampInterface : public _CHAMP_CLASS_<InterfacePtr<>, TTypeChampInterface> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

struct TTypeChampObject {
    using Tableau = TArrayOfTObject;
    using Methodes = TMethodesTObject;
    using Parametre = TParametreObject;
    static TObject* Defaut() { return nullptr; }
    static std::string Texte(TObject*) { return "objet"; }
    static std::vector<std::string> Types() { return {"TOBJECT"}; }
};

// The field of the published properties of a class that is no article class. A derived one owns its
// values: the list of the articles its path reaches when the path ends on a reference, otherwise an
// array of the values reached; a value is freed when another replaces it and with the field.
class TChampObject : public _CHAMP_CLASS_<TObject*, TTypeChampObject> {
public:
    TChampObject() = default;
    TChampObject(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve, int32_t option);

    // An object held by an owning field is taken back from the collector first, so that the field
    // alone frees it.
    void FixerValeur(int32_t position, TObject* const& objet) override;
    // The copy is not derived, so it owns nothing: the objects a derived source owns stay with it
    // (the copy holds none at those positions, else they would be freed twice).
    void Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                  TCustomTable* table) override;
    TObject* ValeurDepuisListe(TListeArticles& liste, uint32_t numeroChamp) override;
};

// Instantiated once, in ChampsObjets.cpp.
extern template class _CHAMP_CLASS_<InterfacePtr<>, TTypeChampInterface>;
extern template class _CHAMP_CLASS_<TObject*, TTypeChampObject>;
