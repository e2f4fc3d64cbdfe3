#include "datafile/articles/ChampsObjets.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

TChampObject::TChampObject(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
                           int32_t option)
    : _CHAMP_CLASS_(nom, table, taillePage, reserve, option)
{
    FValeurs.reset(NouvellesValeurs(1024, EstDerive()));
}

void TChampObject::FixerValeur(int32_t position, TObject* const& objet)
{
    if (FValeurs->LibererElements())
        if (ITemporaire* temporaire = InterrogerObjet<ITemporaire>(objet))
            temporaire->RetirerDuRamasseMiettes();
    _CHAMP_CLASS_::FixerValeur(position, objet);
}

void TChampObject::Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                            TCustomTable* table)
{
    TChampObject& objets = Transtyper<TChampObject>(source);
    TCustomChamp::Assigner(source, option, base, tableSource, table);
    const Tableau& valeurs = *objets.FValeurs;
    const bool possedes = valeurs.LibererElements();
    std::unique_ptr<Tableau> copie(NouvellesValeurs(32, false));
    for (int32_t p = 0; p < valeurs.NombreTotalElements(); ++p)
        if (!valeurs.PlaceVide(p))
            copie->EcrireElement(possedes ? nullptr : valeurs.LireElement(p), p);
    FValeurs = std::move(copie);
}

TObject* TChampObject::ValeurDepuisListe(TListeArticles& liste, uint32_t numeroChamp)
{
    if (liste.NombreElements() == 0)
        return nullptr;
    const TypeReferenceArticle premier = liste.Element(0);
    if (premier.Table == nullptr || numeroChamp >= static_cast<uint32_t>(premier.Table->NombreChamps()))
        return nullptr;
    TCustomChamp* champ = premier.Table->Champ(static_cast<int32_t>(numeroChamp));
    if (champ->EstReference()) {
        liste.RetirerDuRamasseMiettes();
        return &liste;
    }
    TCustomArray* valeurs = champ->NouveauTableau(liste.NombreElements());
    for (int32_t i = 0; i < liste.NombreElements(); ++i) {
        const TypeReferenceArticle reference = liste.Element(i);
        TCustomChamp* source = reference.Table != nullptr && reference.Table->NombreChamps() > static_cast<int32_t>(numeroChamp)
                                   ? reference.Table->Champ(static_cast<int32_t>(numeroChamp))
                                   : nullptr;
        if (source != nullptr)
            source->AjouterATableau(reference.IndiceArticle, *valeurs, i);
    }
    return valeurs;
}

template class _CHAMP_CLASS_<InterfacePtr<>, TTypeChampInterface>;
template class _CHAMP_CLASS_<TObject*, TTypeChampObject>;

void InscrireClassesChampsObjets()
{
    VOK_UNITE_INSCRITE();
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampInterface>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampObject>());
    // Tables make these two from the kind of the property, not from its type name.
    CreateursChamps().Interface = [](const std::string& nom, TCustomTable* table,
                                     int32_t taillePage) -> TCustomChamp* {
        return new TChampInterface(nom, table, taillePage, 0, 0);
    };
    CreateursChamps().Objet = [](const std::string& nom, TCustomTable* table, int32_t taillePage) -> TCustomChamp* {
        return new TChampObject(nom, table, taillePage, 0, 0);
    };
}
