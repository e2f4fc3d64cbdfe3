#include "datafile/articles/Table.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/TableDeTransitoires.h"

#include <vector>

#include "framework/base/NomsDeClasse.h"

namespace {
// Known by class name, so that a base's copy remakes its tables.
const TInscriptionClasse<TTable> InscriptionTable;
} // namespace

TTable::TTable(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base)
    : TCustomTable(classeArticle, base, taillePage, false)
{
    FixerFabrique(std::make_unique<TFabriqueArticles>(this));
    if (avecIndexParDefaut) {
        CreerIndexDefinitions("Index0", {}, ruiSansRegle);
        InitialiserIndex();
        TClassArticle classe = ClasseArticleDe(classeArticle);
        if (classe != nullptr && classe->DeclarerIndex != nullptr)
            classe->DeclarerIndex(*this);
    }
    FNombreIndexDeclares = static_cast<int32_t>(FIndex.size());
}

TTable::TTable()
{
    FixerFabrique(std::make_unique<TFabriqueArticles>(this));
}

void TTable::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    TCustomTable::Assigner(source, option, base);
    FIndex.clear();
    auto* table = dynamic_cast<TTable*>(&source);
    if (table == nullptr)
        return;
    for (const auto& index : table->FIndex) {
        if (index == nullptr) {
            FIndex.push_back(nullptr);
            continue;
        }
        FIndex.push_back(std::make_unique<TIndex>(index->Nom, index->RegleUnicite, index->Definitions(), this));
        // A copy made while loading goes on loading.
        FIndex.back()->Etat = index->Etat;
    }
    FEtatIndex = table->FEtatIndex;
    FNombreIndexDeclares = table->FNombreIndexDeclares;
}

TTable::~TTable()
{
    // A transient copy must not write back into a table that is gone.
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle()))
        transitoires->OublierTable(this);
    FEtatIndex = EI_Detruite;
    for (auto& index : FIndex)
        if (index != nullptr)
            index->Etat = EI_Detruite;
    LibererFabrique();
}

int32_t TTable::AjouterArticle(TArticle& article)
{
    // A transient article stops standing for its record while its values are written; it stands
    // for it again when the table refuses them.
    TypeReferenceArticle origine;
    auto* transitoires = article.EstTransitoire() ? dynamic_cast<TTableDeTransitoires*>(article.Table()) : nullptr;
    if (transitoires != nullptr)
        transitoires->ReferenceDe(article.Position(), origine);
    article.OublierSource();
    int32_t position = PositionAucune;
    if (!Affecter(article, position)) {
        if (transitoires != nullptr)
            transitoires->ChargerArticle(origine.IndiceArticle, origine.Table, article.Position(), false);
        return PositionAucune;
    }
    article.Attacher(this, position + 1, false);
    return position + 1;
}

TArticle* TTable::Article(int32_t numero, bool nouveau)
{
    if (nouveau)
        return EstValide(numero - 1) ? TArticle::ObtenirArticle(ClasseArticle(), this, numero) : nullptr;
    return Fabrique()->ObtenirArticle(numero - 1);
}

void TTable::CreerArticlesParDefaut()
{
    TClassArticle classe = ClasseArticleDe(ClasseArticle());
    if (classe != nullptr && classe->CreerArticlesParDefaut != nullptr)
        classe->CreerArticlesParDefaut(*this);
}

bool TTable::Affecter(TArticle& article, int32_t& position)
{
    TCustomTable* source = article.Table();
    if (source == nullptr)
        return false;
    const bool nouveau = position == PositionAucune;
    const int32_t n = NombreChamps();
    // Nothing is written from a table whose fields do not match these.
    if (!ChampsCompatibles(*source))
        return false;
    std::vector<int32_t> modifies;
    for (int32_t i = 0; i < n && i <= 255; ++i)
        if (nouveau || Champ(i)->Comparer(*source->Champ(i), article.Position(), position, 0, 0) != 0)
            modifies.push_back(i);
    if (modifies.empty())
        return true;
    TypeChampsModifies champsModifies;
    for (int32_t i : modifies)
        champsModifies.set(static_cast<size_t>(i));
    // A key taken by another article refuses the whole assignment before anything changes.
    if (FEtatIndex == EI_Valide)
        for (size_t k = 0; k < FIndex.size(); ++k) {
            TIndex* index = FIndex[k].get();
            if (index == nullptr || !(nouveau || index->Concerne(champsModifies)))
                continue;
            if (index->CleOccupee(*source, article.Position(), nouveau ? -1 : position)) {
                FIndexDoublon = static_cast<int32_t>(k);
                FixerErreur(ErreurDoublon);
                return false;
            }
        }
    if (nouveau && !NouvellePosition(position))
        return false;
    Notifier(EvenementsTables().AvantAssignation, &article);
    if (!nouveau)
        for (auto& index : FIndex)
            if (index != nullptr)
                index->Retirer(static_cast<uint32_t>(position), champsModifies, false);
    for (int32_t i : modifies) {
        TCustomChamp* champ = Champ(i);
        if (champ->EstDerive())
            continue;
        champ->Desindexer(position, false);
        champ->CopierValeur(*source->Champ(i), article.Position(), position);
        champ->Indexer(position);
    }
    // An index that still refuses (its uniqueness was not checked above, the table loading while it
    // does not) leaves the values written; the article then waits in the indexes it changed for, so
    // that it stays in exactly one list of each index and a new article is not dropped from "Index0".
    const auto p = static_cast<uint32_t>(position);
    bool place = true;
    for (size_t k = 0; k < FIndex.size(); ++k) {
        TIndex* index = FIndex[k].get();
        if (index == nullptr)
            continue;
        if (!place) {
            if (nouveau || index->Concerne(champsModifies))
                index->MettreEnAttente(p);
            continue;
        }
        if (index->Inserer(p, champsModifies, false, nouveau))
            continue;
        place = false;
        index->MettreEnAttente(p);
        for (size_t j = 0; j < k; ++j)
            if (FIndex[j] != nullptr)
                FIndex[j]->Retirer(p, champsModifies, false);
        FixerErreur(ErreurIndexation);
    }
    Notifier(EvenementsTables().ApresAssignation, &article);
    return place;
}

bool TTable::Supprimer(TArticle& article)
{
    const int32_t position = article.Position();
    if (article.Table() != this || !EstValide(position)) {
        FixerErreur(ErreurArticleInexistant);
        return false;
    }
    if (TErreur* refus = article.TesterSuppression()) {
        delete refus;
        FixerErreur(ErreurSuppressionImpossible);
        return false;
    }
    Notifier(EvenementsTables().AvantSuppression, &article);
    if (!TraiterReferencants(position)) {
        FixerErreur(ErreurSuppressionImpossible);
        return false;
    }
    for (int32_t i = 0; i < NombreChamps(); ++i)
        Champ(i)->Desindexer(position, true);
    for (auto& index : FIndex)
        if (index != nullptr)
            index->Retirer(static_cast<uint32_t>(position), TypeChampsModifies(), true);
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle()))
        transitoires->OublierOrigine(position, this);
    const bool libere = LibererPosition(position + 1);
    if (libere)
        Fabrique()->RendreArticle(position);
    else
        FixerErreur(ErreurSuppressionImpossible);
    Notifier(EvenementsTables().ApresSuppression, nullptr);
    return libere;
}

bool TTable::SupprimerNumero(int32_t numero)
{
    TArticle* article = Article(numero, false);
    if (article == nullptr) {
        FixerErreur(ErreurArticleInexistant);
        return false;
    }
    return Supprimer(*article);
}

std::string TTable::TexteErreur()
{
    switch (CodeErreur()) {
    case ErreurArticleInexistant:
        return "CustomTable : Article inexistant";
    case ErreurDoublon:
        return "Table : Création d'un doublon";
    case ErreurIndexation:
        return "Table : Erreur sur indexation";
    case ErreurIndexInexistant:
        return "Table : Index non existant";
    case ErreurTriIndex:
        return "Table : Echec dans le tri des articles selon index";
    case ErreurSuppressionImpossible:
        return "CustomTable : Suppression article impossible";
    default:
        return TCustomTable::TexteErreur();
    }
}

std::string TTable::TraceChamps(TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    std::string texte = TCustomTable::TraceChamps(traceur);
    return texte + TraceurOuDefaut(traceur).EcrireValeur("Nombre Articles", std::to_string(NombreArticles()));
}

void TTable::Verifier(TypeOptionsVerification options, TErreur*& erreur)
{
    TVerifierArticle verification(options, erreur);
    PourChaqueArticle(0, verification);
    erreur = verification.Erreur;
}

bool TSaveArticleToXMLNode::Traiter(TListeArticles& liste)
{
    (void)liste;
    if (TArticle* article = Article())
        article->SauverXML(Noeud, Mode);
    return false;
}

TNoeudXML TTable::SauverXML(TNoeudXML parent, uint8_t mode)
{
    TNoeudXML noeud = TCustomTable::SauverXML(parent, mode);
    if (mode == 1) {
        for (int32_t k = 1; k < FNombreIndexDeclares; ++k)
            if (TIndex* index = Index(k))
                index->SauverXML(noeud, mode);
    } else if (mode == 2) {
        TSaveArticleToXMLNode sauvegarde(noeud, mode);
        PourChaqueArticle(0, sauvegarde);
    }
    return noeud;
}

// --- Indexes ------------------------------------------------------------------------------------

int32_t TTable::CreerIndexDefinitions(const std::string& nom, const std::vector<TDefinitionCleIndex>& cle,
                                      TypeRegleUnicite regle)
{
    auto index = std::make_unique<TIndex>(nom, regle, cle, this);
    index->Etat = FEtatIndex;
    for (size_t k = 0; k < FIndex.size(); ++k)
        if (FIndex[k] == nullptr) {
            FIndex[k] = std::move(index);
            return static_cast<int32_t>(k);
        }
    FIndex.push_back(std::move(index));
    return static_cast<int32_t>(FIndex.size()) - 1;
}

void TTable::SupprimerIndex(int32_t k)
{
    if (k >= 0 && k < static_cast<int32_t>(FIndex.size()))
        FIndex[static_cast<size_t>(k)].reset();
}

TIndex* TTable::Index(int32_t k) const
{
    if (k < 0 || k >= static_cast<int32_t>(FIndex.size()))
        return nullptr;
    return FIndex[static_cast<size_t>(k)].get();
}

TIndex* TTable::IndexOuErreur(int32_t k)
{
    TIndex* index = Index(k);
    if (index == nullptr)
        FixerErreur(ErreurIndexInexistant);
    return index;
}

void TTable::FixerEtatIndex(TypeEtatInstance etat)
{
    if (etat == FEtatIndex)
        return;
    for (auto& index : FIndex) {
        if (index == nullptr)
            continue;
        index->SetEtat(etat);
        if (index->Etat != etat) {
            FixerErreur(ErreurTriIndex);
            return;
        }
    }
    FEtatIndex = etat;
}

TListeArticles* TTable::ListeArticles(int32_t k)
{
    TIndex* index = IndexOuErreur(k);
    return index != nullptr ? index->ListeArticles() : nullptr;
}

int32_t TTable::PositionArticle(TArticle& article, int32_t k, int32_t& code)
{
    TIndex* index = IndexOuErreur(k);
    if (index == nullptr || article.Table() == nullptr) {
        code = 2;
        return PositionAucune;
    }
    return index->Chercher(*article.Table(), article.Position(), code);
}

int32_t TTable::NumeroALaPosition(int32_t position, int32_t k)
{
    TIndex* index = IndexOuErreur(k);
    if (index == nullptr)
        return PositionAucune;
    const int32_t p = index->PositionALaPosition(position);
    if (p == PositionAucune) {
        FixerErreur(ErreurArticleInexistant);
        return PositionAucune;
    }
    return p + 1;
}

TArticle* TTable::Chercher(TArticle& cle, int32_t k, bool nouveau, int32_t& code)
{
    const int32_t position = PositionArticle(cle, k, code);
    if (code == 2)
        return nullptr;
    return ArticleALaPosition(k, position, nouveau);
}

bool TTable::PourChaqueArticle(int32_t k, TCustomTraiterArticle& traitement)
{
    std::unique_ptr<TListeArticles> liste(ListeArticles(k));
    if (liste == nullptr)
        return false;
    liste->RetirerDuRamasseMiettes();
    return liste->PourChaque(traitement);
}

TArticle* TTable::ArticleALaPosition(int32_t k, int32_t position, bool nouveau)
{
    const int32_t numero = NumeroALaPosition(position, k);
    return numero == PositionAucune ? nullptr : Article(numero, nouveau);
}
