/*
 * Gives a table record an object form: an article holds a table and a 0-based position, and reads,
 * writes, compares, copies, traces and saves through that table. A transient article instead
 * occupies a position in the transient table of its class, where the values of a source record are
 * loaded and from where Modifier writes them back. Such an article has no table until Demarrer
 * runs, so that call must follow construction. Record numbers passed between methods count from 1,
 * hence the conversions by one. The hooks installed at start let the framework's containers reach
 * the model.
 */
#include "datafile/articles/Article.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "datafile/articles/Base.h"
#include "datafile/articles/ChampsObjets.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/Table.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/base/Format.h"
#include "framework/containers/ArticleModelHooks.h"

#include <strings.h>

namespace {

// Incremented before use, so the first article gets handle 1 and a value of 0 means that none has
// been made yet.
int32_t CompteurArticles = 0;

// What the framework's arrays of references and access steps ask of the article model.
void InstallerModeleArticles()
{
    // Works on a copy of the current hooks and writes the whole set back at the end, so hooks that
    // are not assigned here keep their values.
    CrochetsModeleArticles crochets = CrochetsDuModeleArticles();
    crochets.ClasseArticle = ClassOf<TArticle>();
    crochets.TracerTable = [](TCustomTable* table, uint8_t detail, TCustomTraceur* traceur) {
        return table != nullptr ? table->TraceAvecClasse(detail, traceur) : std::string();
    };
    crochets.TracerArticle = [](TCustomTable* table, int32_t indice, uint8_t detail, TCustomTraceur* traceur) {
        return table != nullptr ? table->TracerArticle(indice, detail, traceur) : std::string();
    };
    crochets.TexteArticle = [](TCustomTable* table, int32_t indice) {
        return table != nullptr ? table->TexteArticle(indice) : std::string();
    };
    crochets.ComparerArticles = [](TCustomTable* a, int32_t ia, TCustomTable* b, int32_t ib,
                                   uint32_t champ) -> int32_t {
        TCustomChamp* ca = a->Champ(static_cast<int32_t>(champ));
        TCustomChamp* cb = b->Champ(static_cast<int32_t>(champ));
        // A field number unknown to either table makes the two records compare as equal.
        if (ca == nullptr || cb == nullptr)
            return 0;
        // Only the sign of the field's answer is passed on: -7 becomes -1 and 12 becomes 1.
        const int32_t r = cb->Comparer(*ca, ia, ib, 0, 0);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    // Finds the destination base when the context is a field assignment. With another kind of
    // context it answers false and leaves the base untouched.
    crochets.BaseDestinationDeContexte = [](TObject* contexte, TBase*& base) {
        auto* champ = dynamic_cast<TContexteAssignationChamp*>(contexte);
        if (champ == nullptr)
            return false;
        base = champ->Parametre.Base;
        return true;
    };
    crochets.ClasseArticlesDeTable = [](TCustomTable* table) {
        return table != nullptr ? table->ClasseArticle() : nullptr;
    };
    // A reference copied into another base names that base's table of the same class.
    crochets.TableDeClasse = [](TBase* base, TClassRef classe) {
        return base != nullptr ? base->Table(classe) : nullptr;
    };
    CrochetsDuModeleArticles() = crochets;
}

} // namespace

void InscrireModeleArticles()
{
    InstallerModeleArticles();
}

int32_t DernierHandleArticle()
{
    return CompteurArticles;
}

TArticle* CreerArticle(TClassRef classe, TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero,
                       TModeArticle mode)
{
    TClassArticle descripteur = ClasseArticleDe(classe);
    // A class without a descriptor, or whose descriptor has no creation function, gives null, so
    // callers must test the result.
    if (descripteur == nullptr || descripteur->Creer == nullptr)
        return nullptr;
    return descripteur->Creer(table, fabrique, numero, mode);
}

// A transient article ignores the table and number given here: its table and position stay unset
// until Demarrer knows the class. In the other modes record number 5 becomes position 4, while
// PositionAucune is kept as it is instead of being shifted.
TArticle::TArticle(TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero, TModeArticle mode)
    : FHandle(++CompteurArticles), FMode(mode)
{
    (void)fabrique;
    if (mode != MA_Transitoire) {
        FTable = table;
        FPosition = numero == PositionAucune ? PositionAucune : numero - 1;
    }
}

// Second stage of the making, separate from the constructor because the transient table is chosen
// by class. The other modes only record the class, as they already have their table.
void TArticle::Demarrer(TClassRef classe)
{
    FClasse = classe;
    if (FMode != MA_Transitoire)
        return;
    FTable = TableDeTransitoires(classe);
    int32_t position = PositionAucune;
    // If the transient table cannot supply a position, the article stays without one, and Numero,
    // Reference and the destructor test for that.
    FPosition = FTable->NouvellePosition(position) ? position : PositionAucune;
}

TArticle::~TArticle()
{
    // The position must be released before Detacher erases it. Only a transient article owns its
    // position; in the other modes the record belongs to the table and outlives the article.
    // LibererPosition takes a number, hence the added one.
    if (FMode == MA_Transitoire && FTable != nullptr && FPosition != PositionAucune)
        FTable->LibererPosition(FPosition + 1);
    FDelegueVerifiable.reset();
    Detacher();
    FTable = nullptr;
}

std::string TArticle::ClassName() const
{
    // Before Demarrer has set the class, the inherited name answers instead.
    return FClasse != nullptr ? FClasse->ClassName() : TObjetInterfacable::ClassName();
}

// --- Class operations -------------------------------------------------------------------------

TListeChampsPublies* TArticle::ListeChampsPublies(TClassRef classe)
{
    return new TListeChampsPublies(classe);
}

TTableDeTransitoires* TArticle::TableDeTransitoires(TClassRef classe)
{
    return TTableDeTransitoires::TableDeTransitoires(classe);
}

TArticle* TArticle::ObtenirArticle(TClassRef classe, TCustomTable* source, int32_t numero)
{
    // The two overloads share one operation of the transient table: this one gives a table and a
    // record number, the other gives an article and PositionAucune.
    return TableDeTransitoires(classe)->ObtenirArticle(source, nullptr, numero);
}

TArticle* TArticle::ObtenirArticle(TClassRef classe, TArticle* source)
{
    return TableDeTransitoires(classe)->ObtenirArticle(nullptr, source, PositionAucune);
}

// --- Life -------------------------------------------------------------------------------------

void TArticle::Rendre()
{
    // Does nothing for an article already detached, so a second call after detachment does not
    // hand it back twice. The other modes have no transient table to return to.
    if (FEtat == EtatDetache || FMode != MA_Transitoire)
        return;
    if (auto* table = TableTransitoire())
        table->RendreArticle(this);
}

// Destroys the object itself, so the caller must not use the article afterwards.
void TArticle::Liberer(TFabriqueArticles* fabrique)
{
    (void)fabrique;
    if (FMode == MA_Table)
        FTable = nullptr;
    delete this;
}

// Leaves the table pointer in place, but the changed state is enough to make EstValide answer
// false.
void TArticle::Detacher()
{
    FEtat = EtatDetache;
    FPosition = PositionAucune;
}

void TArticle::Attacher(TCustomTable* table, int32_t numero, bool charger)
{
    // A transient article keeps its own table and position and has the record loaded into them.
    // The other modes simply point at the new record: number 8 gives position 7, and the charger
    // argument plays no part.
    if (FMode == MA_Transitoire) {
        if (auto* transitoires = TableTransitoire())
            transitoires->ChargerArticle(numero - 1, table, FPosition, charger);
        return;
    }
    FTable = table;
    FPosition = numero - 1;
}

void TArticle::OublierSource()
{
    // Detaches the transient position from its source record by loading from no table at
    // PositionAucune. The article keeps its position; the other modes have no separate source to
    // forget.
    if (FMode != MA_Transitoire)
        return;
    if (auto* transitoires = TableTransitoire())
        transitoires->ChargerArticle(PositionAucune, nullptr, FPosition, false);
}

TTableDeTransitoires* TArticle::TableTransitoire() const
{
    // Null for the other modes, so callers can use this one test both to recognise a transient
    // article and to reach its table.
    return FMode == MA_Transitoire ? dynamic_cast<TTableDeTransitoires*>(FTable) : nullptr;
}

// --- Queries ----------------------------------------------------------------------------------

bool TArticle::EstValide() const
{
    if (FEtat != EtatEnService || FTable == nullptr)
        return false;
    // A transient article needs only its state and table here; its position is not tested, which
    // is why Numero and Reference check it themselves.
    return FMode == MA_Transitoire || FTable->EstValide(FPosition);
}

int32_t TArticle::Numero() const
{
    if (!EstValide() || FPosition == PositionAucune)
        return PositionAucune;
    // For a transient article the useful number is that of its source record, not its place in the
    // transient table. In the other modes position 4 answers 5.
    if (FMode == MA_Transitoire) {
        auto* transitoires = TableTransitoire();
        return transitoires != nullptr ? transitoires->NumeroOrigine(FPosition) : PositionAucune;
    }
    return FPosition + 1;
}

void TArticle::Reference(TypeReferenceArticle& reference) const
{
    // Cleared first, so an article without a valid record leaves an empty reference and not the
    // caller's earlier contents.
    reference = TypeReferenceArticle{};
    reference.IndiceArticle = 0;
    if (!EstValide() || FPosition == PositionAucune)
        return;
    FTable->ReferenceDe(FPosition, reference);
}

int32_t TArticle::Comparer(TArticle* a, TArticle* b)
{
    if (a == b)
        return 0;
    if (a == nullptr || b == nullptr)
        return a == nullptr ? -1 : 1;
    // Articles of one class are ordered by their values through the table of a; without that table
    // they count as equal.
    if (a->ClassName() == b->ClassName()) {
        if (a->FTable == nullptr)
            return 0;
        return a->FTable->ComparerArticle(a->FPosition, *b);
    }
    // Classes differ, so names decide, with b as the first operand: for a of class TA and b of
    // class TB the answer is 1.
    const int r = strcasecmp(b->ClassName().c_str(), a->ClassName().c_str());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// --- Changes ----------------------------------------------------------------------------------

void TArticle::Initialiser()
{
    if (auto* transitoires = TableTransitoire())
        transitoires->ReinitialiserArticle(FPosition);
}

// Gives this article the contents of the source. A reflection (MA_Reflet) merely moves to the
// source's record, so no value is written; the two other named modes write into the article's own
// position. An invalid article on either side refuses the operation.
bool TArticle::Assigner(TArticle& source)
{
    if (!EstValide() || !source.EstValide())
        return false;
    if (&source == this)
        return true;
    // Two non-transient articles on one record already share their values, so there is nothing to
    // transfer.
    if (FMode != MA_Transitoire && source.FMode != MA_Transitoire && FTable == source.FTable
        && FPosition == source.FPosition)
        return true;
    switch (FMode) {
    case MA_Reflet:
        FTable = source.FTable;
        FPosition = source.FPosition;
        return true;
    case MA_Table:
    case MA_Transitoire:
        return FTable->AssignerArticle(source, FPosition);
    default:
        return true;
    }
}

// Same path as Assigner except for a transient article, which goes through CopierArticle instead
// of AssignerArticle. A change to the shared tests above the switch normally concerns both
// methods.
bool TArticle::Copier(TArticle& source)
{
    if (!EstValide() || !source.EstValide())
        return false;
    if (&source == this)
        return true;
    if (FMode != MA_Transitoire && source.FMode != MA_Transitoire && FTable == source.FTable
        && FPosition == source.FPosition)
        return true;
    switch (FMode) {
    case MA_Reflet:
        FTable = source.FTable;
        FPosition = source.FPosition;
        return true;
    case MA_Table:
        return FTable->AssignerArticle(source, FPosition);
    case MA_Transitoire:
        return FTable->CopierArticle(source, FPosition);
    default:
        return true;
    }
}

// Only a TTable can receive a new record; another kind of table, or null, ends in the error. The
// table's own error text is attached as a child, and null means success.
TErreur* TArticle::Creer(TCustomTable* table)
{
    auto* cible = dynamic_cast<TTable*>(table);
    if (cible != nullptr && cible->AjouterArticle(*this) != PositionAucune)
        return nullptr;
    auto* erreur = new TErreur(Format("%s.Creer : Impossible de créer l'article", {ClassName()}));
    if (table != nullptr)
        erreur->AjouterFils(new TErreur(table->TexteErreur()));
    return erreur;
}

TErreur* TArticle::Modifier(TArticle* source)
{
    if (source != nullptr && !Assigner(*source))
        return new TErreur("TArticle.Modifier : Impossible d'assigner l'article");
    // Outside transient mode the assignment has already written into the record itself. A
    // transient article has changed only its own position so far and still has to be written back.
    if (FMode != MA_Transitoire)
        return nullptr;
    if (FTable != nullptr && FTable->ModifierArticle(FPosition + 1, *this))
        return nullptr;
    auto* erreur = new TErreur(Format("%s.Creer : Impossible de modifier l'article", {ClassName()}));
    if (FTable != nullptr)
        erreur->AjouterFils(new TErreur(FTable->TexteErreur()));
    return erreur;
}

// Asks the referential hooks whether the article may go. A direct test takes precedence; otherwise
// the articles that refer to this one are listed and examined. With neither hook installed,
// deletion is allowed. Null means allowed.
TErreur* TArticle::TesterSuppression()
{
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    TErreur* cause = nullptr;
    bool refus = false;
    if (referentiel.TesterSuppression != nullptr) {
        cause = referentiel.TesterSuppression(*this);
        refus = cause != nullptr;
    } else if (referentiel.ArticlesReferencant != nullptr) {
        TypeReferenceArticle reference;
        Reference(reference);
        TFiltreSuppressionReferencant filtre;
        std::unique_ptr<TListeArticles> liste(referentiel.ArticlesReferencant(reference, filtre));
        TTesterSuppressionImpossible test;
        // Either the filter, consulted while the list was being built, or the walk through the
        // list can forbid the deletion.
        const bool impossible = liste != nullptr && liste->PourChaque(test);
        cause = test.Erreur;
        refus = filtre.SuppressionInterdite || impossible;
    }
    if (!refus) {
        // An error collected without a refusal reaches no one, so it is freed here; with a refusal
        // it becomes a child of the returned error.
        delete cause;
        return nullptr;
    }
    auto* erreur = new TErreur(Format("Suppression article Impossible : %s", {ClassName()}));
    if (cause != nullptr)
        erreur->AjouterFils(cause);
    return erreur;
}

TListeArticles* TArticle::ListerSupprimables(TListeArticles& liste)
{
    TListerArticleSupprimable traitement;
    liste.PourChaque(traitement);
    return traitement.Liste;
}

TErreur* TArticle::Supprimer()
{
    if (FTable != nullptr && FTable->Supprimer(*this)) {
        // The record is gone, so the article forgets it and becomes invalid. A transient article
        // keeps its table and position, because the destructor still has to release that position.
        if (FMode != MA_Transitoire) {
            FTable = nullptr;
            FPosition = PositionAucune;
        }
        return nullptr;
    }
    auto* erreur = new TErreur(Format("%s.Supprimer : Impossible de supprimer l'article", {ClassName()}));
    if (FTable != nullptr)
        erreur->AjouterFils(new TErreur(FTable->TexteErreur()));
    return erreur;
}

void TArticle::Verifier(TypeOptionsVerification options, TErreur*& erreur)
{
    (void)options;
    (void)erreur;
}

// --- Walk along an index ---------------------------------------------------------------------

int32_t TArticle::Atteindre(TTable& table, int32_t k, int32_t place, int32_t code)
{
    // Turns a place in index k into a record number before changing anything, so a place past the
    // end leaves the article as it was. On success the place is remembered, which is what lets
    // Suivant continue from there.
    const int32_t numero = table.NumeroALaPosition(place, k);
    if (numero == PositionAucune)
        return 2;
    Attacher(&table, numero, true);
    FPositionIndex = place;
    return code;
}

int32_t TArticle::Chercher(TTable& table, int32_t k)
{
    int32_t code = 2;
    // The article's present values serve as the search key, so they must be set before the call; a
    // match then loads the found record over them.
    const int32_t place = table.PositionArticle(*this, k, code);
    if (code == 2)
        return code;
    Atteindre(table, k, place, code);
    return code;
}

int32_t TArticle::Premier(TTable& table, int32_t k)
{
    // Places in an index count from 1.
    return Atteindre(table, k, 1, 0);
}

int32_t TArticle::Suivant(int32_t k)
{
    if (Numero() == PositionAucune)
        return 2;
    TCustomTable* source = FTable;
    // The walk follows the table the values came from, since a transient article's own table is
    // not the indexed one. After Premier stored place 1, this asks for place 2.
    if (auto* transitoires = TableTransitoire())
        source = transitoires->TableOrigine(FPosition);
    auto* table = dynamic_cast<TTable*>(source);
    if (table == nullptr || FPositionIndex == PositionAucune)
        return 2;
    return Atteindre(*table, k, FPositionIndex + 1, 0);
}

// --- Traces and XML ---------------------------------------------------------------------------

std::string TArticle::TraceChamps(TCustomTraceur* traceur)
{
    (void)traceur;
    return std::string();
}

std::string TArticle::TraceElements(uint8_t detail, TCustomTraceur* traceur)
{
    (void)detail;
    (void)traceur;
    return std::string();
}

std::string TArticle::Trace(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    // Any detail other than 0 is left to the table. Detail 0 builds the block here through
    // TraceChamps and TraceElements, which are virtual, so a derived class adds its contents by
    // overriding them.
    if (detail != 0)
        return FTable != nullptr ? FTable->TracerArticle(FPosition, detail, traceur) : std::string();
    return TracerBlocClasse(
        *this, true, detail, traceur, [this](TCustomTraceur& t) { return TraceChamps(&t); },
        [this](uint8_t d, TCustomTraceur& t) { return TraceElements(d, &t); });
}

std::string TArticle::TexteTrace()
{
    if (!TracageActif() || FTable == nullptr)
        return std::string();
    return FTable->TexteArticle(FPosition);
}

// --- Values by field number -------------------------------------------------------------------

uint32_t TArticle::GetCardinal(int32_t numero) const
{
    // The accessors below work alike: the field of that number must be of the class named in the
    // call, otherwise ChampType raises the cast error before any value is read or written.
    return Valeur<TChampCardinal>(numero);
}

void TArticle::SetCardinal(int32_t numero, uint32_t valeur)
{
    FixerValeur<TChampCardinal>(numero, valeur);
}

int32_t TArticle::GetInteger(int32_t numero) const
{
    return Valeur<TChampInteger>(numero);
}

void TArticle::SetInteger(int32_t numero, int32_t valeur)
{
    FixerValeur<TChampInteger>(numero, valeur);
}

bool TArticle::GetBooleen(int32_t numero) const
{
    return Valeur<TChampBooleen>(numero);
}

void TArticle::SetBooleen(int32_t numero, bool valeur)
{
    FixerValeur<TChampBooleen>(numero, valeur);
}

double TArticle::GetDouble(int32_t numero) const
{
    return Valeur<TChampDouble>(numero);
}

void TArticle::SetDouble(int32_t numero, double valeur)
{
    FixerValeur<TChampDouble>(numero, valeur);
}

std::string TArticle::GetString(int32_t numero) const
{
    return Valeur<TChampString>(numero);
}

void TArticle::SetString(int32_t numero, const std::string& valeur)
{
    FixerValeur<TChampString>(numero, valeur);
}

// A date travels as a double, yet it is looked up as a TChampTDateTime field, not as a
// TChampDouble.
double TArticle::GetTDateTime(int32_t numero) const
{
    return Valeur<TChampTDateTime>(numero);
}

void TArticle::SetTDateTime(int32_t numero, double valeur)
{
    FixerValeur<TChampTDateTime>(numero, valeur);
}

TObject* TArticle::GetObject(int32_t numero) const
{
    return Valeur<TChampObject>(numero);
}

void TArticle::SetObject(int32_t numero, TObject* valeur)
{
    FixerValeur<TChampObject>(numero, valeur);
}

TypeDureeStockee TArticleImportExport::GetDuree(int32_t numero) const
{
    return Valeur<TChampDuree>(numero);
}

void TArticleImportExport::SetDuree(int32_t numero, const TypeDureeStockee& valeur)
{
    FixerValeur<TChampDuree>(numero, valeur);
}

TNoeudXML TArticle::SauverXML(TNoeudXML parent, uint8_t mode)
{
    TNoeudXML noeud = parent.AjouterFils("article");
    // For a transient article this is the number of the source record, whereas the texts below are
    // read at its position in the transient table.
    noeud.FixerAttribut("numero", std::to_string(Numero()));
    if (FTable == nullptr)
        return noeud;
    const int32_t n = FTable->NombreChamps();
    for (int32_t i = 0; i < n; ++i) {
        TCustomChamp* champ = FTable->Champ(i);
        TNoeudXML fils = champ->SauverXML(noeud, mode);
        fils.FixerTexte(champ->Texte(FPosition));
    }
    return noeud;
}

void* TArticle::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == IVerifiable::IID) {
        // The delegate is made at the first request and kept, so later requests return the same
        // object. The article owns it, and the interface pointer must not be used after the
        // article is destroyed.
        if (!FDelegueVerifiable)
            FDelegueVerifiable = std::make_unique<_TDELEGUE_VERIFIABLE_>(*this);
        // The cast to the exact interface matters because the result travels as void*: the address
        // of a base can differ from that of the whole object.
        return static_cast<IVerifiable*>(FDelegueVerifiable.get());
    }
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}

void InscrireClassesArticle()
{
    InscrireClasseArticle<TArticle>();
    InscrireClasseArticle<TArticleImportExport>();
}
