#include "datafile/articles/Table.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/TableDeTransitoires.h"

#include <charconv>
#include <cmath>
#include <strings.h>
#include <vector>

#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/translation/Dictionnaire.h"

namespace {
// Known by class name, so that a base's copy remakes its tables.

// A whole number from a published value: integers, reals rounded, texts holding a decimal number.
// Anything else raises, as a failed conversion does.
int64_t EntierDeValeur(const TValeurPubliee& valeur)
{
    if (const auto* n = std::get_if<int64_t>(&valeur))
        return *n;
    if (const auto* d = std::get_if<double>(&valeur)) {
        if (std::isfinite(*d) && std::fabs(*d) < 9.0e18)
            return std::llround(*d);
    } else if (const auto* texte = std::get_if<std::string>(&valeur)) {
        int64_t n = 0;
        const char* fin = texte->data() + texte->size();
        const auto [ptr, ec] = std::from_chars(texte->data(), fin, n);
        if (ec == std::errc() && ptr == fin && !texte->empty())
            return n;
    }
    throw EConvertError(TraduireCle("TranstypageIncorrect"));
}

// A flag from a published value: a number (non-zero is true) or the text "true" / "false".
bool BooleenDeValeur(const TValeurPubliee& valeur)
{
    if (const auto* texte = std::get_if<std::string>(&valeur)) {
        if (strcasecmp(texte->c_str(), "true") == 0)
            return true;
        if (strcasecmp(texte->c_str(), "false") == 0)
            return false;
    }
    return EntierDeValeur(valeur) != 0;
}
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
    FNombreIndexDeclares = FIndex->NombreElements();
}

TTable::TTable()
{
    FixerFabrique(std::make_unique<TFabriqueArticles>(this));
}

void TTable::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    TCustomTable::Assigner(source, option, base);
    FIndex = std::make_unique<TArrayOfIndex>();
    auto* table = dynamic_cast<TTable*>(&source);
    if (table == nullptr)
        return;
    // Each index comes with its lists as they stand: a copy made while loading goes on loading.
    TParametreAssignationIndex parametre(option, base, &source, this);
    TContexteAssignationIndex contexte(parametre);
    FIndex->Assigner(*table->FIndex, &contexte);
    FEtatIndex = table->FEtatIndex;
    FNombreIndexDeclares = table->FNombreIndexDeclares;
}

TTable::~TTable()
{
    // A transient copy must not write back into a table that is gone.
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle()))
        transitoires->OublierTable(this);
    FEtatIndex = EI_Detruite;
    for (int32_t k = 0; k < NombrePlacesIndex(); ++k)
        if (TIndex* index = Index(k))
            index->Etat = EI_Detruite;
    LibererFabrique();
    FIndex.reset();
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
    if (FEtatIndex != EI_EnChargement)
        FIndexDoublon = PositionAucune;
    if (FEtatIndex == EI_Valide)
        for (int32_t k = 0; k < NombrePlacesIndex(); ++k) {
            TIndex* index = Index(k);
            if (index == nullptr || !(nouveau || index->Concerne(champsModifies)))
                continue;
            if (index->CleOccupee(*source, article.Position(), nouveau ? -1 : position)) {
                FIndexDoublon = k;
                FixerErreur(ErreurDoublon);
                return false;
            }
        }
    if (nouveau && !NouvellePosition(position))
        return false;
    Notifier(EvenementsTables().AvantAssignation, &article);
    if (!nouveau)
        for (int32_t k = 0; k < NombrePlacesIndex(); ++k)
            if (TIndex* index = Index(k))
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
    for (int32_t k = 0; k < NombrePlacesIndex(); ++k) {
        TIndex* index = Index(k);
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
        for (int32_t j = 0; j < k; ++j)
            if (TIndex* avant = Index(j))
                avant->Retirer(p, champsModifies, false);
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
    for (int32_t k = 0; k < NombrePlacesIndex(); ++k)
        if (TIndex* index = Index(k))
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
    case ErreurDoublon:
        return "Table : Création d'un doublon";
    case ErreurIndexation:
        return "Table : Erreur sur indexation";
    case ErreurIndexInexistant:
        return "Table : Index non existant";
    case ErreurTriIndex:
        return "Table : Echec dans le tri des articles selon index";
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

std::string TTable::TraceElements(uint8_t option, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = t.OuvrirBloc("table", "TTable (" + std::string(ClasseArticle()->ClassName()) + ")");
    {
        TNiveauTrace niveau(t);
        TTracerArticle tracer(&t, false, option);
        // A table made without "Index0" has no order to trace by; tracing leaves its error alone.
        if (Index(0) != nullptr)
            PourChaqueArticle(0, tracer);
        texte += tracer.Texte;
    }
    return texte + t.FermerBloc("table");
}

std::string TTable::TraceAvecClasse(uint8_t option, TCustomTraceur* traceur)
{
    if (option != 0)
        return TCustomTable::TraceAvecClasse(option, traceur);
    return TCustomTable::Trace();
}

std::string TTable::Trace()
{
    if (!TracageActif() || Index(0) == nullptr)
        return std::string();
    TTracerArticle tracer(nullptr, true, 0);
    PourChaqueArticle(0, tracer);
    return tracer.Texte;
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

// --- Lists of articles -------------------------------------------------------------------------

// Lists keep the records of ordinary tables; transient articles come and go.
bool TListeArticles::Vivant(const TypeReferenceArticle& reference)
{
    return dynamic_cast<TTable*>(reference.Table) != nullptr && reference.Table->EstValide(reference.IndiceArticle);
}

// --- Indexes ------------------------------------------------------------------------------------

int32_t TTable::CreerIndexDefinitions(const std::string& nom, const std::vector<TDefinitionCleIndex>& cle,
                                      TypeRegleUnicite regle)
{
    try {
        auto index = std::make_unique<TIndex>(nom, regle, cle, this);
        index->Etat = FEtatIndex;
        // A duplicate among the articles already there stays pending, unreported.
        if (regle != ruiSansRegle)
            index->Trier();
        const int32_t k = FIndex->AjouterIndex(index.get());
        if (k < 0)
            return PositionAucune;
        index.release();
        return k;
    } catch (const std::exception&) {
        return PositionAucune;
    }
}

int32_t TTable::CreerIndex(const std::string& nom, const std::vector<TValeurPubliee>& champs, TypeRegleUnicite regle)
{
    std::vector<TDefinitionCleIndex> cle;
    try {
        if (champs.size() % 3 != 0)
            throw EListError(Format(TraduireCle("ListeIndiceHorsLimites"), {static_cast<int64_t>(champs.size())}));
        for (size_t i = 0; i < champs.size(); i += 3) {
            const int64_t numero = EntierDeValeur(champs[i]);
            const int64_t mode = EntierDeValeur(champs[i + 2]);
            if (numero < 0 || numero > UINT32_MAX || mode < INT32_MIN || mode > INT32_MAX)
                throw EConvertError(TraduireCle("TranstypageIncorrect"));
            cle.push_back(TDefinitionCleIndex{static_cast<uint32_t>(numero), BooleenDeValeur(champs[i + 1]),
                                              static_cast<int32_t>(mode)});
        }
    } catch (const std::exception&) {
        return PositionAucune;
    }
    return CreerIndexDefinitions(nom, cle, regle);
}

void TTable::SupprimerIndex(int32_t k)
{
    FIndex->LibererIndex(k);
}

TIndex* TTable::Index(int32_t k) const
{
    return FIndex != nullptr ? FIndex->Index(k) : nullptr;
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
    for (int32_t k = 0; k < NombrePlacesIndex(); ++k) {
        TIndex* index = Index(k);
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
    // The record the article stands for, when it is one of this table's, is found as itself.
    TypeReferenceArticle designe;
    article.Reference(designe);
    const int32_t position = index->Chercher(*article.Table(), article.Position(), code,
                                             designe.Table == this ? designe.IndiceArticle : NoArticleIndex,
                                             article.PositionIndex());
    if (code != 2)
        article.FixerPositionIndex(position);
    return position;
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

TListeArticles* TTable::ArticlesReferencant(const TypeReferenceArticle& reference, int32_t numeroChamp,
                                            TCustomFiltreArticle* filtre)
{
    auto* champ = dynamic_cast<TChampReference*>(Champ(numeroChamp));
    return champ != nullptr ? champ->ArticlesReferencant(reference, filtre) : nullptr;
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
    TArticle* article = numero == PositionAucune ? nullptr : Article(numero, nouveau);
    if (article != nullptr)
        article->FixerPositionIndex(position);
    return article;
}

void InscrireClassesTable()
{
    InscrireClasse<TTable>();
}
