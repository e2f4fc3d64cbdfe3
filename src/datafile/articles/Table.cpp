#include "datafile/articles/Table.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/TableDeTransitoires.h"

#include <vector>

TTable::TTable(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base)
    : TCustomTable(classeArticle, base, taillePage, false)
{
    FixerFabrique(std::make_unique<TFabriqueArticles>(this));
    if (avecIndexParDefaut) {
        TClassArticle classe = ClasseArticleDe(classeArticle);
        if (classe != nullptr && classe->DeclarerIndex != nullptr)
            classe->DeclarerIndex(*this);
    }
}

TTable::~TTable()
{
    // A transient copy must not write back into a table that is gone.
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle()))
        transitoires->OublierTable(this);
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
    if (nouveau && !NouvellePosition(position))
        return false;
    Notifier(EvenementsTables().AvantAssignation, &article);
    for (int32_t i : modifies) {
        TCustomChamp* champ = Champ(i);
        if (champ->EstDerive())
            continue;
        champ->Desindexer(position, false);
        champ->CopierValeur(*source->Champ(i), article.Position(), position);
        champ->Indexer(position);
    }
    Notifier(EvenementsTables().ApresAssignation, &article);
    return true;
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
