#include "datafile/articles/ChampReference.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/ClasseArticle.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/Index.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ReferentielHooks.h"

TChampReference::TChampReference(const std::string& nom, bool referenceIndexee, TypeRegleSuppressionReference regle,
                                 bool referenceNulle, int32_t taillePage, TClassRef classeDesignee,
                                 TCustomTable* table)
    : TCustomChamp(nom, table, taillePage, 0, 0), ReferenceIndexee(referenceIndexee), ReferenceNulle(referenceNulle),
      RegleSuppressionReference(regle), FClasseDesignee(classeDesignee)
{
    if (referenceIndexee && table != nullptr)
        FIndex = std::make_unique<TIndexReferences>(*this);
}

TChampReference::TChampReference() = default;

TChampReference::TChampReference(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
                                 int32_t option)
    : TCustomChamp(nom, table, taillePage, reserve, option)
{
}

TChampReference::~TChampReference()
{
    // A field freed apart from its table (a table assigned again) leaves no trace in the tree.
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (referentiel.RetirerReference != nullptr)
        referentiel.RetirerReference(this, FClasseDesignee);
}

bool TChampReference::Indexer(int32_t position)
{
    if (FIndex == nullptr || Table() == nullptr)
        return true;
    TypeReferenceArticle valeur;
    LireReference(position, valeur);
    if (!ReferenceNulle && valeur.Table == nullptr)
        return false;
    return FIndex->Inserer(static_cast<uint32_t>(position), TypeChampsModifies(), true, false);
}

TListeArticles* TChampReference::ArticlesReferencant(const TypeReferenceArticle& reference,
                                                     TCustomFiltreArticle* filtre)
{
    auto* liste = new TListeArticles(true, true, 32);
    // The designating article joins the list when the filter, if any, keeps it.
    auto retenir = [&](const TypeReferenceArticle& referencant) {
        if (filtre != nullptr) {
            filtre->FixerReference(referencant);
            if (!filtre->Filtrer(*this))
                return;
        }
        liste->Ajouter(referencant);
    };
    if (FIndex != nullptr && Table() != nullptr) {
        // The positions first, the filter after: a filter may give a position another value, which
        // moves it in the index being read.
        std::unique_ptr<TListeArticles> positions(FIndex->ArticlesReferencant(reference, nullptr));
        positions->RetirerDuRamasseMiettes();
        for (int32_t i = 0; i < positions->NombreElements(); ++i)
            retenir(positions->Element(i));
        return liste;
    }
    for (int32_t p = FValeurs->PremierePlaceOccupee(); p >= 0 && p < FValeurs->NombreTotalElements();
         p = FValeurs->PlaceOccupeeSuivante(p)) {
        const TypeReferenceArticle& valeur = FValeurs->ElementA(p);
        if (valeur.Table != reference.Table || valeur.IndiceArticle != reference.IndiceArticle)
            continue;
        TypeReferenceArticle referencant;
        referencant.Table = Table();
        referencant.IndiceArticle = p;
        retenir(referencant);
    }
    return liste;
}

void TChampReference::Desindexer(int32_t position, bool modification)
{
    (void)modification;
    if (FIndex != nullptr && Table() != nullptr)
        FIndex->RetirerPosition(static_cast<uint32_t>(position));
}

std::string TChampReference::NomDeType()
{
    return FClasseDesignee != nullptr ? FClasseDesignee->ClassName() : std::string();
}

void TChampReference::Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                               TCustomTable* table)
{
    TCustomChamp::Assigner(source, option, base, tableSource, table);
    auto* autre = dynamic_cast<TChampReference*>(&source);
    if (autre == nullptr)
        return;
    TParametreAssignationChamp parametre(option, base, tableSource, table);
    TContexteAssignationChamp contexte(parametre);
    FValeurs = std::make_unique<TArrayOfReferenceArticle>(32);
    FValeurs->Assigner(*autre->FValeurs, &contexte);
    FClasseDesignee = autre->FClasseDesignee;
    ReferenceIndexee = autre->ReferenceIndexee;
    ReferenceNulle = autre->ReferenceNulle;
    RegleSuppressionReference = autre->RegleSuppressionReference;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (Table() != nullptr && referentiel.EnregistrerReference != nullptr)
        referentiel.EnregistrerReference(this, FClasseDesignee);
    // The copy's index is made again from the copied values.
    FIndex.reset();
    if (autre->FIndex != nullptr && Table() != nullptr) {
        FIndex = std::make_unique<TIndexReferences>(*this);
        for (int32_t p = FValeurs->PremierePlaceOccupee(); p >= 0 && p < FValeurs->NombreTotalElements();
             p = FValeurs->PlaceOccupeeSuivante(p))
            Indexer(p);
    }
}

void TChampReference::Initialiser(int32_t position)
{
    FValeurs->EcrireElement(ReferenceArticleNulle, position);
}

void TChampReference::NouvellePosition(int32_t position)
{
    FValeurs->EcrireElement(ReferenceArticleNulle, position);
}

bool TChampReference::SupprimerPosition(int32_t position)
{
    const bool occupee = !FValeurs->PlaceVide(position);
    FValeurs->Effacer(position, true);
    Notifier(EvenementModification(), nullptr);
    return occupee;
}

bool TChampReference::EstValeurNulle(int32_t position)
{
    return !FValeurs->PlaceVide(position) && EstReferenceNulle(FValeurs->LireElement(position));
}

int32_t TChampReference::Comparer(TCustomChamp& autre, int32_t positionAutre, int32_t position, int32_t mode,
                                  int32_t option)
{
    if (FValeurs->PlaceVide(position))
        return -2;
    TypeReferenceArticle valeur;
    autre.LireReference(positionAutre, valeur);
    return TMethodesReferenceArticle::Comparer(valeur, FValeurs->LireElement(position), mode, option);
}

void TChampReference::CopierValeur(TCustomChamp& source, int32_t positionSource, int32_t position)
{
    TypeReferenceArticle valeur;
    source.LireReference(positionSource, valeur);
    FValeurs->EcrireElement(valeur, position);
    Notifier(EvenementModification(), nullptr);
}

void TChampReference::LireReference(int32_t position, TypeReferenceArticle& reference)
{
    reference = FValeurs->PlaceVide(position) ? ReferenceArticleNulle : FValeurs->LireElement(position);
}

TCustomArray* TChampReference::NouveauTableau(int32_t nombre)
{
    auto* tableau = new TArrayOfReferenceArticle(32);
    for (int32_t i = 0; i < nombre; ++i)
        tableau->EcrireElement(ReferenceArticleNulle, i);
    return tableau;
}

void TChampReference::AjouterATableau(int32_t position, TCustomArray& tableau, int32_t indice)
{
    auto* references = dynamic_cast<TArrayOfReferenceArticle*>(&tableau);
    if (references == nullptr)
        return;
    TypeReferenceArticle valeur;
    LireReference(position, valeur);
    if (indice < references->NombreElements())
        references->SetElement(indice, valeur);
    else
        references->Ajouter(valeur);
}

std::string TChampReference::TraceElements(uint8_t option, TCustomTraceur* traceur)
{
    return FValeurs->TracerElements(option, traceur);
}

std::string TChampReference::Texte(int32_t position)
{
    TypeReferenceArticle valeur;
    LireReference(position, valeur);
    if (EstReferenceNulle(valeur))
        return std::string();
    return valeur.Table->TexteArticle(valeur.IndiceArticle);
}

void TChampReference::EcrireReference(int32_t positionDesignee, TCustomTable* tableDesignee, int32_t position)
{
    TypeReferenceArticle valeur;
    if (tableDesignee != nullptr && positionDesignee != PositionAucune) {
        valeur.IndiceArticle = positionDesignee;
        valeur.Table = tableDesignee;
    }
    Desindexer(position, false);
    FValeurs->EcrireElement(valeur, position);
    Indexer(position);
}

void TChampReference::EcrireArticle(TArticle* article, int32_t position)
{
    TypeReferenceArticle reference = ReferenceArticleNulle;
    if (article != nullptr)
        article->Reference(reference);
    EcrireReference(reference.IndiceArticle, reference.Table, position);
}

bool TChampReference::ReferenceAcceptable(const TypeReferenceArticle& reference)
{
    if (ReferenceNulle)
        return true;
    if (RegleSuppressionReference == RSR_ValeurParDefaut) {
        TClassArticle classe = ClasseArticleDe(FClasseDesignee);
        return reference.Table != nullptr && classe != nullptr && classe->ArticleParDefaut != nullptr
               && classe->ArticleParDefaut(*reference.Table) != nullptr;
    }
    return reference.Table != nullptr;
}

bool TChampReference::AnnulerReferences(const TypeReferenceArticle& reference)
{
    bool annulee = false;
    for (int32_t p = FValeurs->PremierePlaceOccupee(); p >= 0 && p < FValeurs->NombreTotalElements();
         p = FValeurs->PlaceOccupeeSuivante(p)) {
        const TypeReferenceArticle& valeur = FValeurs->ElementA(p);
        if (valeur.Table == reference.Table && valeur.IndiceArticle == reference.IndiceArticle) {
            EcrireReference(PositionAucune, nullptr, p);
            annulee = true;
        }
    }
    return annulee;
}

void TChampReference::AnnulerTable(const TCustomTable* table)
{
    for (int32_t p = FValeurs->PremierePlaceOccupee(); p >= 0 && p < FValeurs->NombreTotalElements();
         p = FValeurs->PlaceOccupeeSuivante(p))
        if (FValeurs->ElementA(p).Table == table)
            EcrireReference(PositionAucune, nullptr, p);
}

// --- The index of a reference field ----------------------------------------------------------

TIndexReferences::TIndexReferences(TChampReference& champ) : TIndex(champ.Table(), &champ) {}

TListeArticles* TIndex::ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre)
{
    auto* liste = new TListeArticles(true, true, 32);
    int32_t place = 0;
    bool trouve = false;
    ChercherReference(reference, place, trouve);
    if (!trouve || FCle.empty())
        return liste;
    auto* champ = dynamic_cast<TChampReference*>(FCle.front().Champ);
    for (; place <= FTries.NombreElements; ++place) {
        const auto p = static_cast<int32_t>(FTries.Element(place));
        TypeReferenceArticle valeur;
        FCle.front().Champ->LireReference(p, valeur);
        if (TMethodesReferenceArticle::Comparer(reference, valeur, 0, 0) != 0)
            break;
        TypeReferenceArticle referencant;
        referencant.Table = FTable;
        referencant.IndiceArticle = p;
        if (filtre != nullptr && champ != nullptr) {
            filtre->FixerReference(referencant);
            if (!filtre->Filtrer(*champ))
                continue;
        }
        liste->Ajouter(referencant);
    }
    return liste;
}

// --- Filters over the articles designating one -----------------------------------------------

bool TFiltreSuppressionReferencant::Filtrer(TChampReference& champ)
{
    switch (champ.RegleSuppressionReference) {
    case RSR_Suppression:
        return true;
    case RSR_SuppressionInterdite:
        SuppressionInterdite = true;
        return true;
    default:
        return false;
    }
}

bool TFiltreDestructionReferencant::Filtrer(TChampReference& champ)
{
    switch (champ.RegleSuppressionReference) {
    case RSR_Suppression:
        return true;
    case RSR_ValeurParDefaut: {
        const int32_t position = Reference.IndiceArticle;
        TypeReferenceArticle designe;
        champ.LireReference(position, designe);
        TArticle* defaut = nullptr;
        TClassArticle classe = ClasseArticleDe(champ.ClasseDesignee());
        if (designe.Table != nullptr && classe != nullptr && classe->ArticleParDefaut != nullptr)
            defaut = classe->ArticleParDefaut(*designe.Table);
        champ.EcrireArticle(defaut != nullptr && defaut->EstValide() ? defaut : nullptr, position);
        return false;
    }
    default:
        return false;
    }
}

// Tables make a reference field for each published property whose class is an article class, by
// default indexed, null allowed and reset on deletion; published fields bring their own rules
// (InscrireChampsPublies).
void InscrireClassesChampReference()
{
    VOK_UNITE_INSCRITE();
    // Known by class name, so that a copied table remakes its reference fields.
    (void)ClasseChamp<TChampReference>();
    CreateursChamps().Reference = [](const std::string& nom, TCustomTable* table, TClassRef classeDesignee,
                                     int32_t taillePage, const TProprietePubliee&) -> TCustomChamp* {
        return new TChampReference(nom, true, RSR_ValeurParDefaut, true, taillePage, classeDesignee, table);
    };
}
