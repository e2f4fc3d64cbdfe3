/*
 * Keeps at most one registered transient table per article class and lends out short-lived
 * articles that remember the record they were copied from. A request goes from the manager's
 * sorted array to the class's table, then to its factory, which recycles or creates an article and
 * has the table write the origin and copy the values. Changes and deletions made through the
 * transient table are passed on to that origin, and a returned article goes to the factory's free
 * list. The collector empties factories and retires empty tables between uses, so
 * TArticleEtReference checks that what it holds is still there before touching it.
 */
#include "datafile/articles/TableDeTransitoires.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/ArticleEtReference.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ServiceCollectables.h"
#include "framework/containers/ArrayTemplateStockage.h"
#include "framework/base/RamasseMiettes.h"

#include <strings.h>
#include <vector>

namespace {

// A class and its transient table.
struct TypeClasseEtTable {
    TClassRef Classe = nullptr;
    // Null in the pairs built as search keys, since only the class takes part in the comparison.
    TTableDeTransitoires* Table = nullptr;
};

// Two different classes never compare equal, even when their names differ only by case.
struct TMethodesClasseEtTable {
    // Orders the pairs by class name without regard to case, but answers 0 only for the same class
    // reference. A null class sorts under the empty name.
    static int32_t Comparer(const TypeClasseEtTable& a, const TypeClasseEtTable& b, int32_t, int32_t)
    {
        if (a.Classe == b.Classe)
            return 0;
        const std::string na = a.Classe != nullptr ? a.Classe->ClassName() : std::string();
        const std::string nb = b.Classe != nullptr ? b.Classe->ClassName() : std::string();
        return strcasecmp(na.c_str(), nb.c_str()) < 0 ? -1 : 1;
    }
    // The array neither copies, traces nor streams these pairs: the bodies below do nothing, and
    // reading gives an empty pair.
    static void Copier(const TypeClasseEtTable&, TypeClasseEtTable&, TContexteAssignation*) {}
    static std::string Tracer(const TypeClasseEtTable&, uint8_t, TCustomTraceur&) { return std::string(); }
    static void Ecrire(const TypeClasseEtTable&, IFormatter&, TClassRef) {}
    static TypeClasseEtTable Lire(IFormatter&, TClassRef) { return TypeClasseEtTable{}; }
    static _CUSTOM_ARRAY_CLASS_<TypeClasseEtTable, TMethodesClasseEtTable>* CreerTableau(int32_t elementsParPage,
                                                                                       bool dynamique,
                                                                                       bool libererElements);
};

class TArrayOfTableDeTransitoires : public _ARRAY_CLASS_<TypeClasseEtTable, TMethodesClasseEtTable> {
public:
    using ParenteClasse = TParente<TArrayOfTableDeTransitoires, _ARRAY_CLASS_>;
    TArrayOfTableDeTransitoires() : _ARRAY_CLASS_(32)
    {
        // Asks the array for one pair per class, kept in the order of Comparer, which is what the
        // manager's searches by class go by.
        SetAvecDoublons(false);
        SetToujoursTrie(true);
    }
};

[[maybe_unused]] _CUSTOM_ARRAY_CLASS_<TypeClasseEtTable, TMethodesClasseEtTable>*
TMethodesClasseEtTable::CreerTableau(int32_t, bool, bool)
{
    return new TArrayOfTableDeTransitoires();
}

// Null until the first request for a table and again after Finaliser, so each manager method tests
// it first. Erasing a pair does not free its table: Finaliser or the collector does that.
TArrayOfTableDeTransitoires* Tables = nullptr;

} // namespace

// --- Manager ---------------------------------------------------------------------------------

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableDeTransitoires(TClassRef classeArticle)
{
    if (Tables == nullptr) {
        // The array and its finaliser are set up together, so the tables are released at the end
        // only if at least one was requested.
        Tables = new TArrayOfTableDeTransitoires();
        InscrireClasseFinalisable(&TGestionnaireTablesTransitoires::Finaliser);
    }
    int32_t rang = -1;
    if (Tables->Chercher(TypeClasseEtTable{classeArticle, nullptr}, rang))
        return Tables->Element(rang).Table;
    // The page size also goes to the origin field, so both storages grow by the same step.
    auto* table = new TTableDeTransitoires(classeArticle, nullptr, 1024);
    Tables->Ajouter(TypeClasseEtTable{classeArticle, table});
    return table;
}

// Looks the class up without creating anything, so a caller can compare a pointer it kept with the
// table now registered and learn whether its own is still current.
TTableDeTransitoires* TGestionnaireTablesTransitoires::TableExistante(TClassRef classeArticle)
{
    int32_t rang = -1;
    if (Tables == nullptr || !Tables->Chercher(TypeClasseEtTable{classeArticle, nullptr}, rang))
        return nullptr;
    return Tables->Element(rang).Table;
}

void TGestionnaireTablesTransitoires::RetirerTable(TClassRef classeArticle, const TTableDeTransitoires* table)
{
    if (Tables == nullptr)
        return;
    int32_t rang = -1;
    // The table test protects a successor. Once Collecter has unregistered table A, the class may
    // get a new table B; when A is destroyed later, its destructor comes here with A, finds B and
    // leaves it registered.
    if (Tables->Chercher(TypeClasseEtTable{classeArticle, nullptr}, rang)
        && (table == nullptr || Tables->Element(rang).Table == table))
        Tables->Effacer(rang);
}

int32_t TGestionnaireTablesTransitoires::NombreTables()
{
    return Tables != nullptr ? Tables->NombreElements() : 0;
}

void TGestionnaireTablesTransitoires::Finaliser()
{
    if (Tables == nullptr)
        return;
    while (Tables->NombreElements() > 0) {
        const int32_t avant = Tables->NombreElements();
        TTableDeTransitoires* table = Tables->Element(0).Table;
        // The table may already be waiting in the collector after Collecter. It is taken out
        // before the delete so that it is not freed a second time.
        TRamasseMiettes::Retirer(table);
        delete table; // takes its couple out
        // The destructor normally removes its own pair through RetirerTable. If the count did not
        // drop, the pair is erased here, otherwise the loop would meet the same freed table again.
        if (Tables->NombreElements() == avant)
            Tables->Effacer(0);
    }
    delete Tables;
    Tables = nullptr;
}

// --- Transient table -------------------------------------------------------------------------

TTableDeTransitoires::TTableDeTransitoires(TClassRef classeArticle, TBase* base, int32_t taillePage)
    : TCustomTable(classeArticle, nullptr, taillePage, true)
{
    (void)base;
    // The factory must exist before the table serves ObtenirArticle or RendreArticle, which go
    // straight to it.
    FixerFabrique(std::make_unique<TFabriqueTransitoires>(this));
    FChampOrigine = std::make_unique<TChampReference>("ArticleOrigine", true, RSR_ValeurParDefaut, true, taillePage,
                                                      classeArticle, this);
    // The origin field serves as first field only when the table has no other. The destructor
    // undoes this before it frees the field.
    if (PremierChamp() == nullptr)
        FixerPremierChamp(FChampOrigine.get());
    TServiceCollectablesApplication::Ajouter(this);
}

TTableDeTransitoires::~TTableDeTransitoires()
{
    // Leaving the manager comes first, so that nobody can be given this table while it is being
    // taken apart. FChampOrigine goes last because freeing the articles ends in LibererPosition,
    // which still uses it.
    TGestionnaireTablesTransitoires::RetirerTable(ClasseArticle(), this);
    // The articles give their positions back to this table while they go.
    LibererFabrique();
    TServiceCollectablesApplication::Retirer(this);
    TRamasseMiettes::Retirer(this);
    FReglages.reset();
    // Clears the first-field pointer while the field still exists, so the base destructor does not
    // find a pointer to a freed object.
    if (PremierChamp() == FChampOrigine.get())
        FixerPremierChamp(nullptr);
    FChampOrigine.reset();
}

TTableDeTransitoires* TTableDeTransitoires::TableDeTransitoires(TClassRef classeArticle)
{
    return TGestionnaireTablesTransitoires::TableDeTransitoires(classeArticle);
}

TArticle* TTableDeTransitoires::ObtenirArticle(TCustomTable* source, TArticle* sourceArticle, int32_t numero)
{
    return Fabrique()->ObtenirTransitoire(source, sourceArticle, numero);
}

bool TTableDeTransitoires::RendreArticle(TArticle* article)
{
    if (article == nullptr)
        return false;
    // The origin is cleared only for an article of this table, because the position of another
    // table's article would designate an unrelated entry here. Without this step a recycled
    // position would still stand for the old record.
    if (FChampOrigine && article->Table() == this)
        FChampOrigine->EcrireReference(PositionAucune, nullptr, article->Position());
    return Fabrique()->RendreTransitoire(article);
}

void TTableDeTransitoires::ChargerArticle(int32_t positionSource, TCustomTable* tableSource, int32_t position,
                                          bool avecCopie)
{
    if (!FChampOrigine) {
        FixerErreur(ErreurPasDeChampOriginal);
        return;
    }
    // The origin is written even when no values are copied. A null source table thus leaves the
    // position standing for no record, whatever avecCopie says.
    FChampOrigine->EcrireReference(positionSource, tableSource, position);
    if (avecCopie && tableSource != nullptr)
        CopierValeurs(*tableSource, positionSource, position);
}

bool TTableDeTransitoires::Origine(int32_t position, TypeReferenceArticle& reference)
{
    // The result is set to the null reference before anything can fail, which lets TableOrigine
    // and ReferenceDe ignore the returned flag.
    reference = ReferenceArticleNulle;
    if (!FChampOrigine) {
        FixerErreur(ErreurPasDeChampOriginal);
        return false;
    }
    FChampOrigine->LireReference(position, reference);
    return true;
}

TCustomTable* TTableDeTransitoires::TableOrigine(int32_t position)
{
    TypeReferenceArticle reference;
    Origine(position, reference);
    return reference.Table;
}

int32_t TTableDeTransitoires::NumeroOrigine(int32_t position)
{
    TypeReferenceArticle reference;
    if (!Origine(position, reference) || EstReferenceNulle(reference))
        return PositionAucune;
    // Positions count from 0 and record numbers from 1: an origin at index 4 is record number 5.
    return reference.IndiceArticle + 1;
}

void TTableDeTransitoires::ReinitialiserArticle(int32_t position)
{
    if (position == PositionAucune)
        return;
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i)
        Champ(i)->Initialiser(position);
}

// Position is the index of the origin article in the given table, not a position in this one. The
// origin field then looks for the entries that hold this reference.
void TTableDeTransitoires::OublierOrigine(int32_t position, TCustomTable* table)
{
    if (!FChampOrigine || table == nullptr || position == PositionAucune)
        return;
    TypeReferenceArticle reference;
    reference.IndiceArticle = position;
    reference.Table = table;
    FChampOrigine->AnnulerReferences(reference);
}

void TTableDeTransitoires::OublierTable(const TCustomTable* table)
{
    if (FChampOrigine && table != nullptr)
        FChampOrigine->AnnulerTable(table);
}

// A transient table takes nothing over from another table: the call leaves it as it is.
void TTableDeTransitoires::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    (void)source;
    (void)option;
    (void)base;
}

// Answers with the origin instead of the transient position itself, so whoever asks a transient
// article for its reference gets the record it stands for.
void TTableDeTransitoires::ReferenceDe(int32_t position, TypeReferenceArticle& reference)
{
    TypeReferenceArticle origine;
    Origine(position, origine);
    reference.IndiceArticle = origine.IndiceArticle;
    reference.Table = origine.Table;
}

bool TTableDeTransitoires::NouvellePosition(int32_t& position)
{
    // The base class chooses the position. The origin field then has to open the same one, or the
    // later EcrireReference would have no entry to write to.
    if (!TCustomTable::NouvellePosition(position))
        return false;
    if (FChampOrigine)
        FChampOrigine->NouvellePosition(position);
    return true;
}

bool TTableDeTransitoires::LibererPosition(int32_t numero)
{
    // When the base refuses the number, the origin is kept. Otherwise the number, counted from 1,
    // becomes a position counted from 0 for the origin field.
    if (!TCustomTable::LibererPosition(numero))
        return false;
    // The origin field is no field of the list: its value goes with the position.
    if (FChampOrigine)
        FChampOrigine->SupprimerPosition(numero - 1);
    return true;
}

bool TTableDeTransitoires::CopierArticle(TArticle& article, int32_t position)
{
    if (!TCustomTable::CopierArticle(article, position))
        return false;
    if (!FChampOrigine)
        return true;
    // A copy of a transient article inherits its origin, so origins do not chain through transient
    // tables. Copying the article at transient position 2, which stands for index 7 of a table,
    // gives a copy that also stands for index 7.
    if (article.EstTransitoire() && article.Table() != nullptr) {
        TypeReferenceArticle origine;
        article.Table()->ReferenceDe(article.Position(), origine);
        FChampOrigine->EcrireReference(origine.IndiceArticle, origine.Table, position);
    } else {
        FChampOrigine->EcrireReference(article.Position(), article.Table(), position);
    }
    return true;
}

bool TTableDeTransitoires::ModifierArticle(int32_t numero, TArticle& article)
{
    // The number is turned into the origin's number before the write. Number 3 here is position 2;
    // if its origin is index 7, record number 8 of the origin table is modified, and the transient
    // values are not changed by this method.
    TypeReferenceArticle origine;
    if (!Origine(numero - 1, origine))
        return false;
    if (origine.Table == nullptr || origine.IndiceArticle == PositionAucune) {
        FixerErreur(ErreurPasDArticleOriginal);
        return false;
    }
    return origine.Table->ModifierArticle(origine.IndiceArticle + 1, article);
}

bool TTableDeTransitoires::Supprimer(TArticle& article)
{
    TypeReferenceArticle origine;
    if (!Origine(article.Position(), origine))
        return false;
    // An article that stands for no record has nothing to delete, and this counts as success.
    if (EstReferenceNulle(origine))
        return true;
    if (!origine.Table->SupprimerNumero(origine.IndiceArticle + 1)) {
        FixerErreur(ErreurSuppressionImpossible);
        return false;
    }
    // After a successful deletion the position must no longer designate the record. When the
    // deletion fails, the origin is kept and the call can be repeated.
    FChampOrigine->EcrireReference(PositionAucune, nullptr, article.Position());
    return true;
}

std::string TTableDeTransitoires::TexteErreur()
{
    switch (CodeErreur()) {
    case ErreurPasDArticleOriginal:
        return "TableDeTransitoires : Pas d'article original";
    case ErreurPasDeChampOriginal:
        return "TableDeTransitoires : Pas de champ original";
    default:
        return TCustomTable::TexteErreur();
    }
}

void TTableDeTransitoires::Collecter(TypeOptionsCollecte options, TErreur*& erreur)
{
    (void)options;
    (void)erreur;
    // A table that still has articles stays registered and is looked at again at a later
    // collection.
    if (NombreArticles() != 0)
        return;
    // The next transient article of the class gets a new table, not this one, which the collector
    // frees at its next run.
    TGestionnaireTablesTransitoires::RetirerTable(ClasseArticle(), this);
    TRamasseMiettes::Ajouter(this);
}

TCustomCollectable& TTableDeTransitoires::Reglages()
{
    // The collection settings are created on the first call, so every accessor of the collectable
    // interface must go through here rather than read FReglages.
    if (!FReglages)
        FReglages = std::make_unique<TCustomCollectable>(false);
    return *FReglages;
}

void* TTableDeTransitoires::ObtenirInterface(const TGUID& iid)
{
    // The cast is needed because ICollectable is a second base: its address inside the object may
    // differ from that of the table, and the void pointer would lose that difference.
    if (iid == ICollectable::IID)
        return static_cast<ICollectable*>(this);
    return TCustomTable::ObtenirInterface(iid);
}

// --- TFabriqueArticles: the articles a transient table hands out -----------------------------

TFabriqueArticles::TFabriqueArticles(TCustomTable* table)
    : TCustomCollectable(false), FTable(table), FUtilises(std::make_unique<TArrayOfArticle>(32)),
      FLibres(std::make_unique<TArrayOfArticle>(32))
{
    TServiceCollectablesApplication::Ajouter(this);
}

TFabriqueArticles::~TFabriqueArticles()
{
    TServiceCollectablesApplication::Retirer(this);
    // With the table pointer cleared, CreerArticle answers null if it is reached while the
    // articles are being freed. No warning is traced here, since the whole factory is going.
    FTable = nullptr;
    Vider(false);
}

TArticle* TFabriqueArticles::CreerArticle(int32_t position)
{
    if (FTable == nullptr)
        return nullptr;
    // The table holds the error when the position does not exist. The article itself is created
    // with the number, which is the position plus one.
    if (!FTable->EstValide(position)) {
        FTable->FixerErreur(ErreurArticleInexistant);
        return nullptr;
    }
    return ::CreerArticle(FTable->ClasseArticle(), FTable, this, position + 1, MA_Table);
}

TArticle* TFabriqueArticles::ObtenirArticle(int32_t position)
{
    TArticle* ancien = nullptr;
    // In this method the array of used articles is indexed by position, so an article already
    // handed out for a position is returned again as long as it is valid.
    if (position >= 0 && !FUtilises->PlaceVide(position)) {
        ancien = FUtilises->LireElement(position);
        if (ancien != nullptr && ancien->EstValide())
            return ancien;
    }
    // The replacement is created before the stale article is moved. If creation fails, the slot
    // and the old object stay as they were.
    TArticle* article = CreerArticle(position);
    if (article == nullptr)
        return nullptr;
    // The stale object may still be in a caller's hands until the next collection, which frees it.
    if (ancien != nullptr)
        FLibres->Ajouter(ancien);
    FUtilises->EcrireElement(article, position);
    return article;
}

void TFabriqueArticles::RendreArticle(int32_t position)
{
    if (position < 0 || FUtilises->PlaceVide(position))
        return;
    TArticle* article = FUtilises->LireElement(position);
    FUtilises->Effacer(position, true);
    if (article == nullptr)
        return;
    // The article is detached from its record but not freed, as a caller may still hold it. Vider
    // frees it from the free list.
    article->Detacher();
    FLibres->Ajouter(article);
}

TArticle* TFabriqueArticles::ObtenirTransitoire(TCustomTable* source, TArticle* sourceArticle, int32_t numero)
{
    TArticle* article = nullptr;
    const int32_t libres = FLibres->NombreElements();
    // Takes the last free article, index 2 of 3 for example, and reuses it together with the
    // position it already has. A new one is created only when the list is empty.
    if (libres > 0) {
        article = FLibres->Element(libres - 1);
        FLibres->Effacer(libres - 1);
    } else {
        article = ::CreerArticle(FTable->ClasseArticle(), nullptr, this, PositionAucune, MA_Transitoire);
        // A class that did not declare itself as an article class has no transient article.
        if (article == nullptr)
            return nullptr;
    }
    auto* transitoires = dynamic_cast<TTableDeTransitoires*>(FTable);
    // A given number takes precedence over sourceArticle. If that number is not valid in the
    // source, the article gets the defaults, even when a source article was passed as well.
    if (numero != PositionAucune && source != nullptr && source->EstValide(numero - 1) && transitoires != nullptr) {
        transitoires->ChargerArticle(numero - 1, source, article->Position(), true);
    } else if (numero == PositionAucune && sourceArticle != nullptr) {
        article->Copier(*sourceArticle);
    } else {
        // No record to load from: the article starts from the defaults and stands for no record.
        if (transitoires != nullptr)
            transitoires->ChargerArticle(PositionAucune, nullptr, article->Position(), false);
        article->Initialiser();
    }
    FUtilises->Ajouter(article);
    return article;
}

bool TFabriqueArticles::RendreTransitoire(TArticle* article)
{
    int32_t rang = -1;
    // Only an article now in use is accepted. Giving the same one back twice fails the second
    // time, so it enters the free list once.
    if (article == nullptr || !FUtilises->Chercher(article, rang))
        return false;
    FUtilises->Effacer(rang);
    FLibres->Ajouter(article);
    return true;
}

void TFabriqueArticles::Collecter(TypeOptionsCollecte options, TErreur*& erreur)
{
    (void)options;
    (void)erreur;
    // The collection frees articles still in use too, with a warning for the transient ones.
    // Pointers kept from before it must therefore be checked again.
    Vider(true);
}

void TFabriqueArticles::Vider(bool avecAvertissement)
{
    std::vector<TArticle*> utilises;
    for (int32_t i = 0; i < FUtilises->NombreElements(); ++i)
        utilises.push_back(FUtilises->Element(i));
    std::vector<TArticle*> libres;
    for (int32_t i = 0; i < FLibres->NombreElements(); ++i)
        libres.push_back(FLibres->Element(i));
    // Both arrays are emptied before the first article is freed, and the loops work on copies, so
    // the factory lists no freed article while Liberer runs.
    FUtilises->Vider();
    FLibres->Vider();
    for (TArticle* article : utilises) {
        if (article == nullptr)
            continue;
        if (avecAvertissement && article->EstTransitoire())
            TTraceurParDefaut::Traceur().EcrireLigneFormatee(
                "Attention : Collecter d'une instance valide : Class = %s; Handle = %d",
                {article->ClassName(), article->Handle()});
        article->Liberer(this);
    }
    for (TArticle* article : libres)
        if (article != nullptr)
            article->Liberer(this);
}

TFabriqueTransitoires::TFabriqueTransitoires(TCustomTable* table) : TFabriqueArticles(table)
{
    // Both arrays are kept sorted and without duplicates, so a rank in them is not a position as
    // it is in ObtenirArticle. Articles are looked up with Chercher instead.
    for (TArrayOfArticle* tableau : {FUtilises.get(), FLibres.get()}) {
        tableau->SetCritereTri(1);
        tableau->SetAvecDoublons(false);
        tableau->SetToujoursTrie(true);
    }
}

// --- TArticleEtReference: an article loaded for a reference ----------------------------------

TArticleEtReference::TArticleEtReference(bool avecRamasseMiettes) : TObjetTemporaire(avecRamasseMiettes)
{
}

TArticleEtReference::~TArticleEtReference()
{
    // The article is given back only if ArticleVivant still finds it, since the collector may have
    // freed it in the meantime.
    if (TArticle* article = ArticleVivant())
        article->Rendre();
}

void TArticleEtReference::FixerReference(const TypeReferenceArticle& reference)
{
    // Another source table may mean another article class, so the cached transient table is
    // dropped. Nothing is loaded here: the article held is kept, and Article reloads it on demand.
    if (reference.Table != Reference.Table)
        FTableTransitoires = nullptr;
    if (reference.Table != Reference.Table || reference.IndiceArticle != Reference.IndiceArticle)
        Reference = reference;
}

TArticle* TArticleEtReference::ArticleVivant()
{
    // Transient articles, and transient tables found empty, are freed by the collection between two
    // passes of the main loop: what was held is checked against what is still there, without
    // touching it.
    if (FArticle == nullptr)
        return nullptr;
    TTableDeTransitoires* table = TGestionnaireTablesTransitoires::TableExistante(FClasseArticle);
    // The table must be both registered for the class and the very one the article came from. Only
    // then is its factory read, because the kept table pointer may be out of date.
    const TFabriqueArticles* fabrique = table == FTableArticle && table != nullptr ? table->Fabrique() : nullptr;
    if (fabrique != nullptr) {
        const TArrayOfArticle& utilises = fabrique->ArticlesUtilises();
        for (int32_t i = 0; i < utilises.NombreElements(); ++i)
            if (utilises.Element(i) == FArticle)
                return FArticle;
    }
    FArticle = nullptr;
    FTableArticle = nullptr;
    FClasseArticle = nullptr;
    return nullptr;
}

TArticle* TArticleEtReference::Article()
{
    if (Reference.Table == nullptr)
        return nullptr;
    const TClassRef classe = Reference.Table->ClasseArticle();
    // The cached table is used only while it is the registered one for the class. After a
    // collection has retired it, a new table is fetched or created.
    if (FTableTransitoires == nullptr || FClasseTransitoires != classe
        || TGestionnaireTablesTransitoires::TableExistante(classe) != FTableTransitoires) {
        FTableTransitoires = TTableDeTransitoires::TableDeTransitoires(classe);
        FClasseTransitoires = classe;
    }
    TArticle* article = ArticleVivant();
    // An article of another class cannot be reloaded with this record: it goes back.
    if (article != nullptr && FTableArticle != FTableTransitoires) {
        article->Rendre();
        article = FArticle = nullptr;
    }
    if (article != nullptr && article->EstValide()) {
        TypeReferenceArticle actuelle;
        article->Reference(actuelle);
        // The record is loaded again only when the article stands for another one. Repeated calls
        // for the same reference return the article with its current values.
        if (actuelle.Table != Reference.Table || actuelle.IndiceArticle != Reference.IndiceArticle)
            FTableTransitoires->ChargerArticle(Reference.IndiceArticle, Reference.Table, article->Position(), true);
        return article;
    }
    if (article != nullptr)
        article->Rendre();
    FArticle = TArticle::ObtenirArticle(classe, Reference.Table, Reference.IndiceArticle + 1);
    // The table and class are remembered with the article because ArticleVivant needs both to find
    // it again. They stay null when no article was obtained.
    FTableArticle = FArticle != nullptr ? FTableTransitoires : nullptr;
    FClasseArticle = FArticle != nullptr ? classe : nullptr;
    return FArticle;
}
