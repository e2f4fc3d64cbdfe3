/*
 * Stores records column by column: a table owns one field object per published property of its
 * record class, and a record is just a position shared by those fields. TCustomTable manages
 * positions and copies, TTable adds uniqueness, indexes, notifications and deletion rules, and
 * TArticle is a handle naming a table and a position. Writes go from the article to its table's
 * Affecter, which copies values field by field, so the order of the fields must match between
 * tables that exchange records. Positions count from 0 inside tables and fields, while the numbers
 * given to callers count from 1. Field classes, type names and the article model's hooks must be
 * registered before tables are built or copied.
 */
#include "datafile/articles/Table.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "datafile/articles/ArrayOfChamp.h"
#include "datafile/articles/Article.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsObjets.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/ClasseArticle.h"
#include "datafile/articles/CustomChamp.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ListeChampsPublies.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplateStockage.h"
#include "framework/containers/ArticleModelHooks.h"
#include "framework/base/Dictionnaire.h"
#include "platform/TexteAscii.h"

#include <algorithm>
#include <typeinfo>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <strings.h>
#include <vector>

// --- TCustomTable: what every table does -----------------------------------------------------

const TEvenementsTables& EvenementsTables()
{
    // Taken in this order the first time a table needs them.
    static const TEvenementsTables evenements{TObjetAbonnant::NouvelEvenement(), TObjetAbonnant::NouvelEvenement(),
                                              TObjetAbonnant::NouvelEvenement(), TObjetAbonnant::NouvelEvenement()};
    return evenements;
}

namespace {
// Taken when the program starts, as the tables' events are.
const TEvenementsTables& EvenementsAuDemarrage = EvenementsTables();
} // namespace

// Hooks that build reference, object and interface fields. A creator left null makes CreerChamps
// throw as soon as a class publishes a property of that kind.
TCreateursChamps& CreateursChamps()
{
    // A function-local static is built on first call, so start-up code in another unit can fill in
    // the creators whatever the order in which units are initialised.
    static TCreateursChamps createurs;
    return createurs;
}

// The arguments of the field array are page size, dynamic and free-elements: with the last one
// true the array owns its fields and deletes them, so a field must not be freed elsewhere.
TCustomTable::TCustomTable()
    : FChamps(std::make_unique<TArrayOfChamp>(32, true, true)), FPositionsLibres(std::make_unique<TArrayOfCardinal>(32))
{
}

// Builds the table from the published properties of its class. The delegated constructor has
// finished before this body runs, so an exception thrown here still runs the destructor;
// RetirerTable can then receive a table that EnregistrerTable was not given.
TCustomTable::TCustomTable(TClassRef classeArticle, TBase* base, int32_t taillePage, bool transitoire)
    : TCustomTable()
{
    // These three members come before CreerChamps, because the field constructor asks its table
    // for its record class and for whether it is transient.
    FTransitoire = transitoire;
    FBase = base;
    FClasseArticle = classeArticle;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (referentiel.EnregistrerClasse != nullptr)
        referentiel.EnregistrerClasse(classeArticle);
    CreerChamps(taillePage);
    // Registration waits until the fields exist. The object is still only a TCustomTable at this
    // point: a hook that calls a virtual method or casts to TTable does not reach the derived
    // class.
    if (referentiel.EnregistrerTable != nullptr)
        referentiel.EnregistrerTable(this);
}

// Makes one field per published property, in the order of the list. That order gives the field
// numbers used by indexes, accessors and copies between tables, so changing it changes the meaning
// of the numbers.
void TCustomTable::CreerChamps(int32_t taillePage)
{
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    // The list belongs to this method whichever branch made it, so the hook must hand over a new
    // object. A hook that returns null leaves the table without fields.
    std::unique_ptr<TListeProprietesPubliees> publies(referentiel.ChampsPublies != nullptr
                                                          ? referentiel.ChampsPublies(FClasseArticle)
                                                          : new TListeChampsPublies(FClasseArticle));
    if (!publies)
        return;
    TClassArticle article = ClasseArticleDe(ClassOf<TArticle>());
    for (int32_t i = 0; i < publies->NombreElements(); ++i) {
        const TProprietePubliee* publie = publies->Propriete(i);
        // A null entry uses up no number: the next field is numbered from the count of fields
        // added so far, not from i.
        if (publie == nullptr)
            continue;
        TCustomChamp* champ = nullptr;
        const TCreateursChamps& createurs = CreateursChamps();
        // A property of class type becomes a reference when that class is a registered article
        // class derived from TArticle, and a plain object field otherwise. Interfaces have their
        // own creator, and remaining types are looked up by type name in the registry filled by
        // EnregistrerTypes.
        if (publie->Type == tkClass) {
            TClassArticle designee = ClasseArticleDe(publie->Classe);
            if (designee != nullptr && designee->DeriveDe(article)) {
                if (createurs.Reference != nullptr)
                    champ = createurs.Reference(publie->Libelle, this, publie->Classe, taillePage, *publie);
            } else if (createurs.Objet != nullptr) {
                champ = createurs.Objet(publie->Libelle, this, taillePage);
            }
        } else if (publie->Type == tkInterface) {
            if (createurs.Interface != nullptr)
                champ = createurs.Interface(publie->Libelle, this, taillePage);
        } else if (TClassChamp classe = TCustomChamp::ClasseDuType(publie->NomDuType)) {
            champ = classe->Creer(publie->Libelle, this, taillePage, 0, 0);
        }
        // Every later field would take the wrong number: the class cannot be used.
        if (champ == nullptr)
            throw EChampInconnu(Format(TraduireCle("ArticlesChampSansClasse"),
                                       {FClasseArticle->ClassName(), publie->Libelle, publie->NomDuType}));
        // Must happen before the next field is created, since a new field takes NombreChamps() as
        // its number. With two fields added, the next one is number 2.
        AjouterChamp(champ);
    }
}

// Leaves the referential while the table is still whole, then frees the factory before the fields,
// so that articles it may still hold go while the columns exist.
TCustomTable::~TCustomTable()
{
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (referentiel.RetirerTable != nullptr)
        referentiel.RetirerTable(this);
    FFabrique.reset();
    FDelegueVerifiable.reset();
    FChamps.reset();
    // This raw pointer refers to an object the array has just deleted. Clearing it makes EstValide
    // answer false from here on.
    FPremierChamp = nullptr;
    FPositionsLibres.reset();
}

// Takes ownership of the field. The first one added is also remembered, because it answers for the
// whole table when a position is tested.
void TCustomTable::AjouterChamp(TCustomChamp* champ)
{
    FChamps->Ajouter(champ);
    if (FPremierChamp == nullptr)
        FPremierChamp = champ;
}

void TCustomTable::FixerFabrique(std::unique_ptr<TFabriqueArticles> fabrique)
{
    FFabrique = std::move(fabrique);
}

void TCustomTable::LibererFabrique()
{
    FFabrique.reset();
}

// Null outside the range instead of an error, which lets the comparing and copying methods probe
// another table that may have fewer fields.
TCustomChamp* TCustomTable::Champ(int32_t numero) const
{
    if (!FChamps || numero < 0 || numero >= FChamps->NombreElements())
        return nullptr;
    return FChamps->Element(numero);
}

// Tells whether a position (from 0) holds a record. Asking the first field is enough because
// NouvellePosition and LibererPosition update the fields together. A table without fields has no
// valid position.
bool TCustomTable::EstValide(int32_t position) const
{
    return FPremierChamp != nullptr && position >= 0 && position != PositionAucune && !FPremierChamp->EstLibre(position);
}

// --- Values ----------------------------------------------------------------------------------

bool TCustomTable::CopierValeurs(TCustomTable& tableSource, int32_t positionSource, int32_t position)
{
    // Pairs the fields of the two tables by number alone. Derived fields are skipped, as are
    // numbers that one side lacks; nothing here checks the types, so callers go through
    // ChampsCompatibles first when the source may be of another class.
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i) {
        TCustomChamp* champ = Champ(i);
        TCustomChamp* source = tableSource.Champ(i);
        if (champ == nullptr || source == nullptr || champ->EstDerive())
            continue;
        champ->CopierValeur(*source, positionSource, position);
    }
    return true;
}

// True when each field of this table faces a field of the same dynamic class in the source. Extra
// fields in the source do not matter: 3 fields here against 5 there are compatible if the first 3
// agree.
bool TCustomTable::ChampsCompatibles(TCustomTable& source) const
{
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i) {
        TCustomChamp* champ = source.Champ(i);
        TCustomChamp* propre = Champ(i);
        // The same dynamic class, told without building its name: this runs at every write of a record.
        if (champ == nullptr || propre == nullptr || typeid(*champ) != typeid(*propre))
            return false;
    }
    return true;
}

bool TCustomTable::Affecter(TArticle& article, int32_t& position)
{
    // Values of another kind are refused before anything is written.
    if (article.Table() == nullptr || !ChampsCompatibles(*article.Table()))
        return false;
    // The position is used as it stands: this base version does not reserve one, unlike the
    // override in TTable, which accepts PositionAucune as a request for a new record.
    return CopierValeurs(*article.Table(), article.Position(), position);
}

// Makes this table a copy of another, within the given base. Fields, free list and record count
// must be copied together, because NouvellePosition derives the next position from the last two.
void TCustomTable::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    // The containers are made again when missing, so that the copy has somewhere to go; the
    // assignment below then fills them.
    if (!FChamps)
        FChamps = std::make_unique<TArrayOfChamp>(32, true, true);
    if (!FPositionsLibres)
        FPositionsLibres = std::make_unique<TArrayOfCardinal>(32);
    FClasseArticle = source.FClasseArticle;
    FBase = base;
    // The context carries the target base and both tables down to TMethodesChamp::Copier, which
    // refuses to make a field without it.
    TParametreAssignationChamp parametre(option, base, &source, this);
    TContexteAssignationChamp contexte(parametre);
    FChamps->Assigner(*source.FChamps, &contexte);
    TParametreAssignationChamp parametreLibres(option, base, &source, this);
    TContexteAssignationChamp contexteLibres(parametreLibres);
    FPositionsLibres->Assigner(*source.FPositionsLibres, &contexteLibres);
    FNombreArticles = source.FNombreArticles;
    // The cached pointer must name this table's own first field, which the copy has just created,
    // not one of the source or one that was replaced.
    FPremierChamp = FChamps->NombreElements() > 0 ? FChamps->Element(0) : nullptr;
}

// Names the record by table and position. TArticle::Reference goes through this method, so a table
// can answer with something other than its own position.
void TCustomTable::ReferenceDe(int32_t position, TypeReferenceArticle& reference)
{
    reference.IndiceArticle = position;
    reference.Table = this;
}

// --- Positions -------------------------------------------------------------------------------

bool TCustomTable::NouvellePosition(int32_t& position)
{
    // Reuses the most recently freed position, or extends the table. With positions 0 to 4 in use,
    // freeing number 3 leaves position 2 in the list and a count of 4; the next call returns 2 and
    // the count is 5 again, and the one after finds the list empty and returns 5.
    const int32_t libres = FPositionsLibres->NombreElements();
    position = libres > 0 ? static_cast<int32_t>(FPositionsLibres->Element(libres - 1)) : FNombreArticles;
    // Tested before anything is changed, so a full table keeps its free list, its fields and its
    // count as they were.
    if (position == PositionAucune) {
        FCodeErreur = ErreurTablePleine;
        return false;
    }
    if (libres > 0)
        FPositionsLibres->Effacer(libres - 1);
    // The fields must all prepare the same position, otherwise the columns would no longer
    // describe the same records and the first field could not answer for the others.
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i)
        Champ(i)->NouvellePosition(position);
    ++FNombreArticles;
    return true;
}

// Takes a number counted from 1 and frees the position just below it: number 3 frees position 2.
// The caller deals with indexes and referencing records beforehand.
bool TCustomTable::LibererPosition(int32_t numero)
{
    const int32_t position = numero - 1;
    // Also stops a position from being freed twice. Listed twice, it would later be handed out to
    // two records, and the count would be one too low.
    if (!EstValide(position)) {
        FCodeErreur = ErreurArticleInexistant;
        return false;
    }
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i)
        Champ(i)->SupprimerPosition(position);
    FPositionsLibres->Ajouter(static_cast<uint32_t>(position));
    --FNombreArticles;
    return true;
}

// Writes the article's values over an existing record. The position is a local copy, so a change
// made by Affecter through its reference does not reach the caller.
bool TCustomTable::AssignerArticle(TArticle& article, int32_t position)
{
    if (!EstValide(position)) {
        FCodeErreur = ErreurArticleInexistant;
        return false;
    }
    if (!Affecter(article, position)) {
        // This general code replaces whichever one Affecter had set. ModifierArticle, by contrast,
        // leaves the code from Affecter in place.
        FCodeErreur = ErreurAssignationImpossible;
        return false;
    }
    return true;
}

bool TCustomTable::CopierArticle(TArticle& article, int32_t position)
{
    // The qualified call stays in this class even when a derived table overrides AssignerArticle,
    // so copying does not pick up that override. Affecter inside it is still chosen by the real
    // table.
    return TCustomTable::AssignerArticle(article, position);
}

bool TCustomTable::ModifierArticle(int32_t numero, TArticle& article)
{
    // A free position is refused: writing values there would make an article that the free list
    // still hands out, and the next new position would overwrite it.
    int32_t position = numero - 1;
    if (!EstValide(position)) {
        FCodeErreur = ErreurArticleInexistant;
        return false;
    }
    // The result comes straight from Affecter, so a table with uniqueness rules can refuse here,
    // and its own error code remains readable.
    return Affecter(article, position);
}

bool TCustomTable::Supprimer(TArticle& article)
{
    // Only frees the position. References to the record and indexes are not looked at here; TTable
    // overrides this with the full sequence.
    return LibererPosition(article.Position() + 1);
}

bool TCustomTable::SupprimerNumero(int32_t numero)
{
    return LibererPosition(numero);
}

// Gives the text of the last error recorded. A code not listed here gives an empty string; TTable
// handles its own codes first and falls back on this method.
std::string TCustomTable::TexteErreur()
{
    switch (FCodeErreur) {
    case ErreurArticleInexistant:
        return "CustomTable : Article inexistant";
    case ErreurSuppressionImpossible:
        return "CustomTable : Suppression article impossible";
    case ErreurAssignationImpossible:
        return "CustomTable : Assignation impossible";
    case ErreurTablePleine:
        return "CustomTable : Table pleine";
    default:
        return std::string();
    }
}

void TCustomTable::Verifier(TypeOptionsVerification options, TErreur*& erreur)
{
    (void)options;
    (void)erreur;
}

// --- Articles --------------------------------------------------------------------------------

int32_t TCustomTable::ComparerArticle(int32_t position, TArticle& article)
{
    // Compares field by field, in field order, and stops at the first 1 or -1. The fields are thus
    // a sort key with field 0 the most significant. The walk ends early when the other table is
    // null or has fewer fields, and the last result is returned.
    TCustomTable* autre = article.Table();
    const int32_t n = NombreChamps();
    int32_t resultat = 0;
    for (int32_t i = 0; i < n; ++i) {
        TCustomChamp* champAutre = autre != nullptr ? autre->Champ(i) : nullptr;
        if (champAutre == nullptr)
            break;
        resultat = Champ(i)->Comparer(*champAutre, article.Position(), position, 0, 0);
        if (resultat == -1 || resultat == 1)
            return resultat;
    }
    return resultat;
}

// Gathers one error per reference field whose value is not acceptable under a common parent,
// created at the first failure. Null means nothing was found; otherwise the caller owns the tree.
TErreur* TCustomTable::VerifierReferencesNulles(int32_t position)
{
    TErreur* parent = nullptr;
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i) {
        auto* champ = dynamic_cast<TChampReference*>(Champ(i));
        if (champ == nullptr)
            continue;
        TypeReferenceArticle reference;
        champ->LireReference(position, reference);
        if (champ->ReferenceAcceptable(reference))
            continue;
        AjouterErreur(parent,
                      new TErreur(Format("Référence nulle non autorisée pour le champ %s.%s",
                                         {FClasseArticle->ClassName(), champ->Nom})),
                      "Erreur de règle d'intégrité du champ référence");
    }
    return parent;
}

// Deals with the records that refer to this one before it is deleted. Works in two steps, making
// the list through the filter and then applying the destruction to what it holds; true means the
// deletion may go on.
bool TCustomTable::TraiterReferencants(int32_t position)
{
    if (!EstValide(position)) {
        FCodeErreur = ErreurArticleInexistant;
        return false;
    }
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    // Without a referential hook, no referencing record can be found, so there is nothing to treat
    // and the deletion is not held back.
    if (referentiel.ArticlesReferencant == nullptr)
        return true;
    TypeReferenceArticle reference;
    reference.IndiceArticle = position;
    reference.Table = this;
    // The filter puts back to their default the fields that say so while the list is made.
    TFiltreDestructionReferencant filtre;
    std::unique_ptr<TListeArticles> liste(referentiel.ArticlesReferencant(reference, filtre));
    if (!liste)
        return true;
    TTraiterDestruction destruction;
    // A true result means that the walk was stopped by a record that could not be treated. Records
    // visited before it may already have been changed, as nothing is undone here.
    if (liste->PourChaque(destruction)) {
        FCodeErreur = ErreurSuppressionImpossible;
        return false;
    }
    return true;
}

// --- Traces and XML --------------------------------------------------------------------------

std::string TCustomTable::TraceChamps(TCustomTraceur* traceur)
{
    (void)traceur;
    return std::string();
}

std::string TCustomTable::TraceElements(uint8_t option, TCustomTraceur* traceur)
{
    (void)option;
    (void)traceur;
    return std::string();
}

std::string TCustomTable::TraceAvecClasse(uint8_t option, TCustomTraceur* traceur)
{
    // The callbacks go through the virtual methods, so a derived table adds its own lines by
    // overriding TraceChamps or TraceElements without touching the enclosing block.
    return TracerBlocClasse(
        *this, TracageActif(), option, traceur, [this](TCustomTraceur& t) { return TraceChamps(&t); },
        [this](uint8_t o, TCustomTraceur& t) { return TraceElements(o, &t); });
}

std::string TCustomTable::TracerArticle(int32_t position, uint8_t option, TCustomTraceur* traceur)
{
    (void)option;
    if (!TracageActif() || !EstValide(position))
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = t.OuvrirBloc("classe", FClasseArticle->ClassName());
    {
        // Lives only as long as the inner braces, so the nesting level it stands for ends before
        // the closing tag is written.
        TNiveauTrace niveau(t);
        const int32_t n = NombreChamps();
        for (int32_t i = 0; i < n; ++i)
            texte += t.EcrireValeur(Champ(i)->Nom, Champ(i)->Texte(position));
    }
    texte += t.FermerBloc("classe");
    return texte;
}

std::string TCustomTable::TexteArticle(int32_t position)
{
    if (!TracageActif() || !EstValide(position))
        return std::string();
    std::string texte;
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0)
            texte += " | ";
        texte += Champ(i)->Texte(position);
    }
    return texte;
}

std::string TCustomTable::Trace()
{
    if (!TracageActif())
        return std::string();
    return Format("Table de '%s' (%d élément(s))", {FClasseArticle->ClassName(), FNombreArticles});
}

// Writes only the node and its class name, and returns the node so that a derived table can hang
// its indexes or records under it.
TNoeudXML TCustomTable::SauverXML(TNoeudXML parent, uint8_t mode)
{
    (void)mode;
    TNoeudXML noeud = parent.AjouterFils("table");
    noeud.FixerAttribut("classe", FClasseArticle->ClassName());
    return noeud;
}

void* TCustomTable::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == IVerifiable::IID) {
        // The delegate is made at the first request and kept, so repeated requests return the same
        // pointer. The table owns it: an interface obtained here must not be used after the table
        // is gone.
        if (!FDelegueVerifiable)
            FDelegueVerifiable = std::make_unique<_TDELEGUE_VERIFIABLE_>(*this);
        return static_cast<IVerifiable*>(FDelegueVerifiable.get());
    }
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TObjetAbonnant::ObtenirInterface(iid);
}

// --- TCustomChamp: the fields a table owns ---------------------------------------------------

namespace {

// Descriptors of field classes by class name. A std::map does not move its elements on insertion,
// which matters because their addresses are given out as TClassChamp and kept by the type
// registry.
std::map<std::string, TClasseChamp>& ClassesChamp()
{
    static std::map<std::string, TClasseChamp> classes;
    return classes;
}

// Created by the first call to EnregistrerTypes and deleted by Finaliser, hence the null tests
// before its uses.
TArrayOfTypeNomTypeEtClasseChamp* RegistreTypes = nullptr;

} // namespace

// Null for a class name that was not registered, so callers must test the result before using the
// descriptor.
TClassChamp ClasseChampDeNom(const std::string& nomClasse)
{
    auto it = ClassesChamp().find(nomClasse);
    return it == ClassesChamp().end() ? nullptr : &it->second;
}

// Registering the same class name twice keeps the first descriptor and returns its address, so
// pointers already given out stay valid.
TClassChamp detail::InscrireClasseChamp(TClasseChamp classe)
{
    InscrireClasseAuDemarrage(classe.Classe);
    auto [it, nouveau] = ClassesChamp().emplace(classe.ClassName(), classe);
    (void)nouveau;
    return &it->second;
}

// --- Registry elements -----------------------------------------------------------------------

int32_t TMethodesNomTypeEtClasseChamp::Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b,
                                                int32_t, int32_t)
{
    // Orders by type name only, ignoring ASCII case: "Integer" and "INTEGER" compare as 0. The
    // class plays no part, which is what lets ClasseDuType search with a null class.
    const std::string x = MajusculesAscii(a.Nom);
    const std::string y = MajusculesAscii(b.Nom);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string TMethodesNomTypeEtClasseChamp::Tracer(const TypeNomTypeEtClasseChamp& element, uint8_t,
                                                  TCustomTraceur& t)
{
    std::string texte = t.OuvrirBloc("Element", "TypeNomTypeEtClasseChamp");
    {
        TNiveauTrace niveau(t);
        texte += t.EcrireValeur("Nom", element.Nom);
        texte += t.EcrireValeur("Classe", element.Classe != nullptr ? element.Classe->ClassName() : std::string());
    }
    texte += t.FermerBloc("Element");
    return texte;
}

// The name goes first, then the class name, with an empty string for a missing class. Lire depends
// on this order.
void TMethodesNomTypeEtClasseChamp::Ecrire(const TypeNomTypeEtClasseChamp& element, IFormatter& formatter, TClassRef)
{
    formatter.EcrireChaine(element.Nom);
    formatter.EcrireChaine(element.Classe != nullptr ? element.Classe->ClassName() : std::string());
}

TypeNomTypeEtClasseChamp TMethodesNomTypeEtClasseChamp::Lire(IFormatter& formatter, TClassRef)
{
    TypeNomTypeEtClasseChamp element;
    std::string nomClasse;
    ExigerLecture(formatter.LireChaine(element.Nom) >= 0);
    ExigerLecture(formatter.LireChaine(nomClasse) >= 0);
    // The stored name is first resolved by the class name manager, then looked up under the name
    // that the resolved class gives itself. If either step fails, the element comes back without a
    // field class and no error is raised.
    if (TClassRef classe = TGestionnaireNomsDeClasse::Classe(nomClasse))
        element.Classe = ClasseChampDeNom(classe->ClassName());
    return element;
}

_CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>*
TMethodesNomTypeEtClasseChamp::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfTypeNomTypeEtClasseChamp(elementsParPage, dynamique, libererElements);
}

// --- Registry --------------------------------------------------------------------------------

void TCustomChamp::EnregistrerTypes(TClassChamp classeChamp)
{
    // Adds the type names a field class handles to the registry that CreerChamps consults. Must
    // run before a table using those types is built.
    if (classeChamp == nullptr)
        return;
    if (RegistreTypes == nullptr) {
        RegistreTypes = new TArrayOfTypeNomTypeEtClasseChamp(32);
        // Both settings come before the first insertion: refusing duplicates is what gives the
        // first class its priority, and the array has to be in order for lookups by name.
        RegistreTypes->SetAvecDoublons(false);
        RegistreTypes->SetToujoursTrie(true);
        InscrireClasseFinalisable(&TCustomChamp::Finaliser);
    }
    if (classeChamp->TypesGeres == nullptr)
        return;
    std::optional<std::vector<std::string>> types = classeChamp->TypesGeres();
    if (!types)
        return;
    // A name already there is refused by the array: the first class keeps it.
    for (const std::string& nom : *types)
        RegistreTypes->Ajouter(TypeNomTypeEtClasseChamp{MajusculesAscii(nom), classeChamp});
}

// Finds the field class for a published type name, whatever its ASCII case. Null when nothing is
// registered or the name is unknown, which CreerChamps turns into an exception.
TClassChamp TCustomChamp::ClasseDuType(const std::string& nomType)
{
    if (RegistreTypes == nullptr)
        return nullptr;
    int32_t rang = -1;
    if (!RegistreTypes->Chercher(TypeNomTypeEtClasseChamp{MajusculesAscii(nomType), nullptr}, rang))
        return nullptr;
    return RegistreTypes->Element(rang).Classe;
}

const TArrayOfTypeNomTypeEtClasseChamp* TCustomChamp::Registre()
{
    return RegistreTypes;
}

// Clears the pointer as well as deleting the array, so a later lookup gives null and a later
// registration starts a new registry. The descriptors themselves live in ClassesChamp and are
// untouched.
void TCustomChamp::Finaliser()
{
    delete RegistreTypes;
    RegistreTypes = nullptr;
}

// --- Field -----------------------------------------------------------------------------------

TCustomChamp::TCustomChamp() : FPositionsCalculees(std::make_unique<TArrayOfInteger>(32))
{
    // Positions whose value has been calculated are kept unique and in order, which serves the
    // membership test in PositionNonCalculee.
    FPositionsCalculees->SetAvecDoublons(false);
    FPositionsCalculees->SetToujoursTrie(true);
}

// Reads the number, the record class and the transient state from the table, so these must already
// be set. The field does not add itself to the table; AjouterChamp does that.
TCustomChamp::TCustomChamp(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
                           int32_t option)
    : TCustomChamp()
{
    (void)taillePage;
    (void)reserve;
    (void)option;
    Nom = nom;
    FTable = table;
    // The number is the count of fields already in the table, so it is right only if the field is
    // added before another one is created. Without a table it is 0.
    FNumeroChamp = table != nullptr ? table->NombreChamps() : 0;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (table != nullptr && referentiel.CreerInfosAccesPourChamp != nullptr)
        FInfosAcces.reset(referentiel.CreerInfosAccesPourChamp(table->ClasseArticle(), FNumeroChamp));
    // A field of a transient table takes the constant -2 and consumes no event; other fields get
    // an event of their own, to which listeners can subscribe separately.
    FEvenement = (table != nullptr && table->EstTransitoire()) ? -2 : NouvelEvenement();
}

TCustomChamp::~TCustomChamp() = default;

// The first name in the class's list stands for the field, even when the class handles several
// types. Empty when the class has no list or an empty one.
std::string TCustomChamp::NomDeType()
{
    TClassChamp classe = ClasseDuChamp();
    if (classe == nullptr || classe->TypesGeres == nullptr)
        return std::string();
    std::optional<std::vector<std::string>> types = classe->TypesGeres();
    if (!types || types->empty())
        return std::string();
    return types->front();
}

void TCustomChamp::Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                            TCustomTable* table)
{
    (void)option;
    (void)base;
    (void)tableSource;
    Nom = source.Nom;
    // Keeps the number of the source field, as indexes copied with the table designate fields by
    // number. The table, however, is the destination passed by the caller.
    FNumeroChamp = source.FNumeroChamp;
    FTable = table;
    // The copy publishes its changes under an event of its own, as a field made by its table does.
    FEvenement = (table != nullptr && table->EstTransitoire()) ? -2 : NouvelEvenement();
}

void TCustomChamp::LireReference(int32_t position, TypeReferenceArticle& reference)
{
    (void)position;
    // A field that holds no reference answers with the null reference, so the caller's variable is
    // set in this case too.
    reference = ReferenceArticleNulle;
}

// Reports out-of-date derived values only when access information was recorded and the hook says
// that it changed. A field without such information is taken as up to date.
bool TCustomChamp::DeriveesPerimees() const
{
    if (FInfosAcces == nullptr)
        return false;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    return referentiel.InfosAccesModifiees != nullptr && referentiel.InfosAccesModifiees(FInfosAcces.get());
}

bool TCustomChamp::PositionNonCalculee(int32_t position) const
{
    return !FPositionsCalculees->Contient(position);
}

std::string TCustomChamp::TraceChamps(TCustomTraceur* traceur)
{
    (void)traceur;
    return std::string();
}

std::string TCustomChamp::TraceElements(uint8_t option, TCustomTraceur* traceur)
{
    (void)option;
    (void)traceur;
    return std::string();
}

std::string TCustomChamp::TraceAvecClasse(uint8_t option, TCustomTraceur* traceur)
{
    return TracerBlocClasse(
        *this, TracageActif(), option, traceur, [this](TCustomTraceur& t) { return TraceChamps(&t); },
        [this](uint8_t o, TCustomTraceur& t) { return TraceElements(o, &t); });
}

std::string TCustomChamp::TexteTrace()
{
    return TracageActif() ? TraceAvecClasse(0, nullptr) : std::string();
}

// In the mode without types only the name is written. The value is not set here:
// TArticle::SauverXML adds it as text to the returned node.
TNoeudXML TCustomChamp::SauverXML(TNoeudXML parent, uint8_t mode)
{
    TNoeudXML noeud = parent.AjouterFils("champ");
    noeud.FixerAttribut("nom", Nom);
    if (mode != ModeXMLSansType)
        noeud.FixerAttribut("type", NomDeType());
    return noeud;
}

void* TCustomChamp::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TObjetAbonnant::ObtenirInterface(iid);
}

// Explicit instantiation emits the members of the array templates for this element type here, so
// other units can link against them.
template class _CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;
template class _ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;

// --- TArrayOfChamp: a table's array of fields ------------------------------------------------

int32_t TMethodesChamp::Comparer(TCustomChamp* a, TCustomChamp* b, int32_t critere, int32_t)
{
    // Criterion 0 orders fields by name without regard to case, a null field first. Criterion 1
    // orders by address, which identifies one particular object. Under another criterion the
    // elements count as equal.
    if (critere == 0) {
        if (a == nullptr || b == nullptr)
            return a == b ? 0 : (a == nullptr ? -1 : 1);
        const int r = strcasecmp(a->Nom.c_str(), b->Nom.c_str());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    if (critere == 1) {
        const auto x = reinterpret_cast<uintptr_t>(a);
        const auto y = reinterpret_cast<uintptr_t>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return 0;
}

// Makes the copy of one field when a field array is assigned. The new field belongs to the
// destination array, and Assigner attaches it to the destination table found in the context.
void TMethodesChamp::Copier(TCustomChamp* source, TCustomChamp*& destination, TContexteAssignation* contexte)
{
    // An array assigned without a field context has no destination table to give to the copies, so
    // the element becomes null rather than sharing the source's object, which two arrays would
    // then delete.
    auto* champ = dynamic_cast<TContexteAssignationChamp*>(contexte);
    if (champ == nullptr || source == nullptr) {
        destination = nullptr;
        return;
    }
    // A table copied without one of its fields would give every later field the wrong number.
    TClassChamp classe = source->ClasseDuChamp();
    if (classe == nullptr || classe->CreerVierge == nullptr)
        throw EChampInconnu(Format(TraduireCle("ArticlesChampNonCopiable"), {source->ClassName(), source->Nom}));
    TParametreAssignationChamp& p = champ->Parametre;
    // A blank field is made by the descriptor and then filled, so the copy has the dynamic class
    // of the source; ChampsCompatibles relies on this between a table and its copy.
    destination = classe->CreerVierge();
    destination->Assigner(*source, p.Option, p.Base, p.TableSource, p.Table);
}

std::string TMethodesChamp::Tracer(TCustomChamp* element, uint8_t detail, TCustomTraceur& t)
{
    return element != nullptr ? element->TraceAvecClasse(detail, &t) : std::string();
}

_CUSTOM_ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>* TMethodesChamp::CreerTableau(int32_t elementsParPage,
                                                                                bool dynamique, bool libererElements)
{
    return new TArrayOfChamp(elementsParPage, dynamique, libererElements);
}

template class _CUSTOM_ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>;
template class _ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>;

// --- TArticle: a record of a table -----------------------------------------------------------

namespace {

// Source of article handles. It only goes up, so a deleted article's handle is not given out again
// while the counter has not wrapped.
int32_t CompteurArticles = 0;

// What the framework's arrays of references and access steps ask of the article model.
void InstallerModeleArticles()
{
    VOK_UNITE_INSCRITE();
    // Works on a copy of the current hooks and writes it back at the end, so hooks that are not
    // set here keep their value.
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
        // Both tables must exist, as neither is tested. A field number that is missing on one side
        // makes the records equal for this comparison.
        TCustomChamp* ca = a->Champ(static_cast<int32_t>(champ));
        TCustomChamp* cb = b->Champ(static_cast<int32_t>(champ));
        if (ca == nullptr || cb == nullptr)
            return 0;
        const int32_t r = cb->Comparer(*ca, ia, ib, 0, 0);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    crochets.BaseDestinationDeContexte = [](TObject* contexte, TBase*& base) {
        // False means the copy in progress is not one of table fields; the base is then left as
        // the caller had it.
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
    VOK_UNITE_INSCRITE();
    InstallerModeleArticles();
}

int32_t DernierHandleArticle()
{
    return CompteurArticles;
}

// Creates an article of the class given at run time. Null when the class is not a registered
// article class or its descriptor has no creator, so the result must be tested.
TArticle* CreerArticle(TClassRef classe, TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero,
                       TModeArticle mode)
{
    TClassArticle descripteur = ClasseArticleDe(classe);
    if (descripteur == nullptr || descripteur->Creer == nullptr)
        return nullptr;
    return descripteur->Creer(table, fabrique, numero, mode);
}

// For a transient article the table and number are ignored: its place depends on its real class,
// which Demarrer supplies afterwards. Otherwise the number counted from 1 is turned into a
// position, so number 5 gives position 4.
TArticle::TArticle(TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero, TModeArticle mode)
    : FHandle(++CompteurArticles), FMode(mode)
{
    (void)fabrique;
    if (mode != MA_Transitoire) {
        FTable = table;
        FPosition = numero == PositionAucune ? PositionAucune : numero - 1;
    }
}

// Second half of the construction, to be called once the object exists. A transient article
// reserves a position in the transient table of its class; until then it has neither table nor
// position and EstValide is false.
void TArticle::Demarrer(TClassRef classe)
{
    FClasse = classe;
    if (FMode != MA_Transitoire)
        return;
    FTable = TableDeTransitoires(classe);
    int32_t position = PositionAucune;
    // When the table is full the article is left with no position, and the destructor then knows
    // that there is nothing to give back.
    FPosition = FTable->NouvellePosition(position) ? position : PositionAucune;
}

TArticle::~TArticle()
{
    // A transient article owns its position and returns it here, before Detacher erases it. In the
    // other modes the record belongs to the table and outlives the article.
    if (FMode == MA_Transitoire && FTable != nullptr && FPosition != PositionAucune)
        FTable->LibererPosition(FPosition + 1);
    FDelegueVerifiable.reset();
    Detacher();
    FTable = nullptr;
}

std::string TArticle::ClassName() const
{
    // Uses the class recorded by Demarrer, which is the one chosen at run time; before that call
    // the inherited name is the only one available.
    return FClasse != nullptr ? FClasse->ClassName() : TObjetInterfacable::ClassName();
}

// --- Class operations ------------------------------------------------------------------------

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
    // Gives a transient article standing for a record of the source table. The other overload
    // starts from an article instead and passes no number.
    return TableDeTransitoires(classe)->ObtenirArticle(source, nullptr, numero);
}

TArticle* TArticle::ObtenirArticle(TClassRef classe, TArticle* source)
{
    return TableDeTransitoires(classe)->ObtenirArticle(nullptr, source, PositionAucune);
}

// --- Life ------------------------------------------------------------------------------------

void TArticle::Rendre()
{
    // Only a transient article still in service goes back to its table. The state test makes a
    // call on an already detached article do nothing.
    if (FEtat == EtatDetache || FMode != MA_Transitoire)
        return;
    if (auto* table = TableTransitoire())
        table->RendreArticle(this);
}

void TArticle::Liberer(TFabriqueArticles* fabrique)
{
    (void)fabrique;
    if (FMode == MA_Table)
        FTable = nullptr;
    // The article destroys itself, so it must have been allocated with new and the caller must not
    // touch it afterwards.
    delete this;
}

// Ends the article's service: EstValide is false from now on. The table pointer is kept, but
// without a position the destructor will not free one.
void TArticle::Detacher()
{
    FEtat = EtatDetache;
    FPosition = PositionAucune;
}

// Makes the article stand for another record. A transient one keeps its own position and has its
// table load the record there; another simply moves its pointer and position. The flag `charger`
// matters only in the first case.
void TArticle::Attacher(TCustomTable* table, int32_t numero, bool charger)
{
    if (FMode == MA_Transitoire) {
        if (auto* transitoires = TableTransitoire())
            transitoires->ChargerArticle(numero - 1, table, FPosition, charger);
        return;
    }
    FTable = table;
    FPosition = numero - 1;
}

// Cuts the link to the source record while keeping the transient article's own position.
// TTable::AjouterArticle relies on this before creating a new record from it.
void TArticle::OublierSource()
{
    if (FMode != MA_Transitoire)
        return;
    if (auto* transitoires = TableTransitoire())
        transitoires->ChargerArticle(PositionAucune, nullptr, FPosition, false);
}

TTableDeTransitoires* TArticle::TableTransitoire() const
{
    // Null for the other modes and for a transient article not yet given its table, so callers can
    // use this one test to tell the cases apart.
    return FMode == MA_Transitoire ? dynamic_cast<TTableDeTransitoires*>(FTable) : nullptr;
}

// --- Queries ---------------------------------------------------------------------------------

bool TArticle::EstValide() const
{
    // A transient article is valid as soon as it is in service with a table. In the other modes
    // the record itself must still exist, so the article becomes invalid when its position is
    // freed.
    if (FEtat != EtatEnService || FTable == nullptr)
        return false;
    return FMode == MA_Transitoire || FTable->EstValide(FPosition);
}

// For a transient article this is the number of the record it was loaded from, not of its own
// place in the transient table. PositionAucune stands for no such record.
int32_t TArticle::Numero() const
{
    if (!EstValide() || FPosition == PositionAucune)
        return PositionAucune;
    if (FMode == MA_Transitoire) {
        auto* transitoires = TableTransitoire();
        return transitoires != nullptr ? transitoires->NumeroOrigine(FPosition) : PositionAucune;
    }
    return FPosition + 1;
}

void TArticle::Reference(TypeReferenceArticle& reference) const
{
    // The result is reset first, so an invalid article gives index 0 with a default table, not
    // what the caller's variable held before.
    reference = TypeReferenceArticle{};
    reference.IndiceArticle = 0;
    if (!EstValide() || FPosition == PositionAucune)
        return;
    FTable->ReferenceDe(FPosition, reference);
}

// Total order usable with null articles, which come before the others. Articles of the same class
// are compared by their fields through the first one's table.
int32_t TArticle::Comparer(TArticle* a, TArticle* b)
{
    if (a == b)
        return 0;
    if (a == nullptr || b == nullptr)
        return a == nullptr ? -1 : 1;
    if (a->ClassName() == b->ClassName()) {
        if (a->FTable == nullptr)
            return 0;
        return a->FTable->ComparerArticle(a->FPosition, *b);
    }
    // The names are passed with b first: an article of class "Alpha" against one of class "Beta"
    // gives 1. Case is ignored.
    const int r = strcasecmp(b->ClassName().c_str(), a->ClassName().c_str());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// --- Changes ---------------------------------------------------------------------------------

void TArticle::Initialiser()
{
    // Does nothing for an article that is not transient, whose values belong to a table's record.
    if (auto* transitoires = TableTransitoire())
        transitoires->ReinitialiserArticle(FPosition);
}

// Gives this article the content of the source. Two articles on the same record are done at once;
// otherwise the mode decides whether this article moves or values are written.
bool TArticle::Assigner(TArticle& source)
{
    if (!EstValide() || !source.EstValide())
        return false;
    if (&source == this)
        return true;
    if (FMode != MA_Transitoire && source.FMode != MA_Transitoire && FTable == source.FTable
        && FPosition == source.FPosition)
        return true;
    switch (FMode) {
    // A reflecting article takes no values: it now points at the same record as the source, and
    // what it showed before is left unchanged.
    case MA_Reflet:
        FTable = source.FTable;
        FPosition = source.FPosition;
        return true;
    case MA_Table:
    case MA_Transitoire:
        // The write goes through the table, so its rules can refuse it and false then comes back;
        // the reason is in the table's error text.
        return FTable->AssignerArticle(source, FPosition);
    default:
        return true;
    }
}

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
        // The one difference from Assigner: a transient article asks for CopierArticle, which a
        // transient table may treat differently from an assignment.
        return FTable->CopierArticle(source, FPosition);
    default:
        return true;
    }
}

// Adds the article's values to an ordinary table as a new record. Null means success; otherwise
// the caller owns an error whose child gives the table's own reason. A null table or one of
// another kind is refused the same way.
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
    // Outside transient mode the article stands directly for a table or a record, so Assigner has
    // done the work and there is nothing more to hand on.
    if (FMode != MA_Transitoire)
        return nullptr;
    // A transient article still has to send its values on, through its own table and its own place
    // there, converted to a number counted from 1.
    if (FTable != nullptr && FTable->ModifierArticle(FPosition + 1, *this))
        return nullptr;
    auto* erreur = new TErreur(Format("%s.Creer : Impossible de modifier l'article", {ClassName()}));
    if (FTable != nullptr)
        erreur->AjouterFils(new TErreur(FTable->TexteErreur()));
    return erreur;
}

// Asks whether other records forbid the deletion, without deleting. Null means it is allowed;
// otherwise the caller must free the returned error.
TErreur* TArticle::TesterSuppression()
{
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    TErreur* cause = nullptr;
    bool refus = false;
    if (referentiel.ArticlesReferencant != nullptr) {
        TypeReferenceArticle reference;
        Reference(reference);
        TFiltreSuppressionReferencant filtre;
        std::unique_ptr<TListeArticles> liste(referentiel.ArticlesReferencant(reference, filtre));
        TTesterSuppressionImpossible test;
        // The list must be walked before the verdict is read: the filter may refuse while the list
        // is being made, and the test may refuse during the walk. Either one is enough, so the
        // filter counts even when there is no list.
        const bool impossible = liste != nullptr && liste->PourChaque(test);
        cause = test.Erreur;
        refus = filtre.SuppressionInterdite || impossible;
    }
    if (!refus) {
        // The test may have built an error although nothing refuses; it has no owner left on this
        // path and is freed here. On refusal it becomes a child of the returned error instead.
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
        // The record is gone, so an article that pointed at it forgets table and position. A
        // transient article keeps both, because they designate its own place, which the destructor
        // still has to free.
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
    // Moves the article to a place in index k; places count from 1. Beyond the last place there is
    // no number: the result is 2 and the article stays where it was.
    const int32_t numero = table.NumeroALaPosition(place, k);
    if (numero == PositionAucune)
        return 2;
    Attacher(&table, numero, true);
    // Remembered after the move, so that Suivant can carry on from it. The place belongs to the
    // index used here, so the same index must be given to Suivant.
    FPositionIndex = place;
    return code;
}

int32_t TArticle::Chercher(TTable& table, int32_t k)
{
    // Starts at 2, the code for nothing found. Other codes come from the index and are returned as
    // they are, with the article moved to the place found.
    int32_t code = 2;
    const int32_t place = table.PositionArticle(*this, k, code);
    if (code == 2)
        return code;
    Atteindre(table, k, place, code);
    return code;
}

int32_t TArticle::Premier(TTable& table, int32_t k)
{
    return Atteindre(table, k, 1, 0);
}

// Goes one place further in the index, from where Premier, Chercher or an earlier step left the
// article. Returns 2 when the article stands for no record, has no remembered place or has reached
// the end.
int32_t TArticle::Suivant(int32_t k)
{
    if (Numero() == PositionAucune)
        return 2;
    TCustomTable* source = FTable;
    // A transient article's own table is the transient one, which does not hold the index to walk;
    // the table its record came from is used instead.
    if (auto* transitoires = TableTransitoire())
        source = transitoires->TableOrigine(FPosition);
    auto* table = dynamic_cast<TTable*>(source);
    if (table == nullptr || FPositionIndex == PositionAucune)
        return 2;
    return Atteindre(*table, k, FPositionIndex + 1, 0);
}

// --- Traces and XML --------------------------------------------------------------------------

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
    // With detail the record's values are written by the table; without it only the class block
    // is, filled by the virtual methods below.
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

// --- Values by field number ------------------------------------------------------------------

uint32_t TArticle::GetCardinal(int32_t numero) const
{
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
    // The number is that of the record represented, so a transient article loaded from record 7 is
    // written with 7, while the values below are read at its own position.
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
        // Created on demand and owned by the article, like the table's delegate, so the interface
        // lasts no longer than the article.
        if (!FDelegueVerifiable)
            FDelegueVerifiable = std::make_unique<_TDELEGUE_VERIFIABLE_>(*this);
        return static_cast<IVerifiable*>(FDelegueVerifiable.get());
    }
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}

void InscrireClassesArticle()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseArticle<TArticle>();
    InscrireClasseArticle<TArticleImportExport>();
}

// --- TTable: an ordinary table ---------------------------------------------------------------

namespace {
// Known by class name, so that a base's copy remakes its tables.

// A whole number from a published value: integers, reals rounded, texts holding a decimal number.
// Anything else raises, as a failed conversion does.
int64_t EntierDeValeur(const TValeurPubliee& valeur)
{
    if (const auto* n = std::get_if<int64_t>(&valeur))
        return *n;
    if (const auto* d = std::get_if<double>(&valeur)) {
        // The bound stays below the 64-bit limit (about 9.22e18), where llround would have no
        // defined result; infinities and NaN are excluded too. Halves go away from zero: 2.5 gives
        // 3 and -2.5 gives -3.
        if (std::isfinite(*d) && std::fabs(*d) < 9.0e18)
            return std::llround(*d);
    } else if (const auto* texte = std::get_if<std::string>(&valeur)) {
        int64_t n = 0;
        const char* fin = texte->data() + texte->size();
        // The whole text must be the number: "12" gives 12, while "12a", " 12" and "+12" are
        // refused, since from_chars skips no blanks and accepts no plus sign.
        const auto [ptr, ec] = std::from_chars(texte->data(), fin, n);
        if (ec == std::errc() && ptr == fin && !texte->empty())
            return n;
    }
    throw EConvertError(TraduireCle("TranstypageIncorrect"));
}

// A flag from a published value: a number (non-zero is true) or the text "true" / "false".
bool BooleenDeValeur(const TValeurPubliee& valeur)
{
    // A text that is neither word is still tried as a number, so "1" is true and "0" is false,
    // whereas "yes" raises the conversion error.
    if (const auto* texte = std::get_if<std::string>(&valeur)) {
        if (strcasecmp(texte->c_str(), "true") == 0)
            return true;
        if (strcasecmp(texte->c_str(), "false") == 0)
            return false;
    }
    return EntierDeValeur(valeur) != 0;
}
} // namespace

// Sets up the table in an order that counts: "Index0" must come first to take place 0, which
// tracing, checking and saving walk through, and the class then declares its own indexes behind
// it.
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
    // Marks where the indexes declared at construction end. Those created later lie beyond it and
    // are not written by SauverXML.
    FNombreIndexDeclares = FIndex->NombreElements();
}

TTable::TTable()
{
    // Makes an empty table with its factory only; Assigner then supplies the class, the fields and
    // the indexes.
    FixerFabrique(std::make_unique<TFabriqueArticles>(this));
}

void TTable::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    // The fields are copied before the indexes, which designate them by number. A source that is
    // not a TTable leaves this table with an empty set of indexes.
    TCustomTable::Assigner(source, option, base);
    FIndex = std::make_unique<TArrayOfIndex>();
    auto* table = dynamic_cast<TTable*>(&source);
    if (table == nullptr)
        return;
    // Each index comes with its lists as they stand: a copy made while loading goes on loading.
    TParametreAssignationIndex parametre(option, base, &source, this);
    TContexteAssignationIndex contexte(parametre);
    // The context again carries the destination, so the copied indexes can be attached to this
    // table instead of the source.
    FIndex->Assigner(*table->FIndex, &contexte);
    FEtatIndex = table->FEtatIndex;
    FNombreIndexDeclares = table->FNombreIndexDeclares;
}

TTable::~TTable()
{
    // A transient copy must not write back into a table that is gone.
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle()))
        transitoires->OublierTable(this);
    // The destroyed state is spread to the indexes before the factory and the indexes are freed,
    // so what runs during that release can see it. The fields are still there, as the base
    // destructor frees them later.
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
    // PositionAucune asks Affecter for a new record and receives the position chosen.
    int32_t position = PositionAucune;
    if (!Affecter(article, position)) {
        if (transitoires != nullptr)
            transitoires->ChargerArticle(origine.IndiceArticle, origine.Table, article.Position(), false);
        return PositionAucune;
    }
    // The values are already in both places, so only the link to the new record is made, without
    // loading. The returned number is the position plus 1.
    article.Attacher(this, position + 1, false);
    return position + 1;
}

// With `nouveau` the caller gets a transient article of its own for the record, or null if the
// record does not exist. Without it the article comes from the table's factory, which counts by
// position and not by number.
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

// Writes an article's values into a record, new or existing, while keeping the indexes in step.
// Uniqueness is checked first; then the record leaves the indexes, the changed fields are written
// and the record goes back. The error code tells why false was returned.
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
    // Notes the fields whose values differ, or each one for a new record. The loop stops after
    // number 255, so at most 256 fields take part.
    for (int32_t i = 0; i < n && i <= 255; ++i)
        if (nouveau || !Champ(i)->MemeValeur(*source->Champ(i), article.Position(), position))
            modifies.push_back(i);
    // An unchanged record succeeds without touching an index or notifying anyone.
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
            // The record's own position is excluded for a modification, or it would count as a
            // duplicate of itself when its key stays the same. A new record has nothing to
            // exclude, hence -1.
            if (index->CleOccupee(*source, article.Position(), nouveau ? -1 : position)) {
                FIndexDoublon = k;
                FixerErreur(ErreurDoublon);
                return false;
            }
        }
    // The position is taken only after the keys have been accepted, so a refused duplicate leaves
    // no record to undo. When the table is full, NouvellePosition has set the error itself.
    if (nouveau && !NouvellePosition(position))
        return false;
    Notifier(EvenementsTables().AvantAssignation, &article);
    // An existing record leaves the indexes while its fields still hold the old values, which make
    // up the key it is filed under. A new record is in none of them yet.
    if (!nouveau)
        for (int32_t k = 0; k < NombrePlacesIndex(); ++k)
            if (TIndex* index = Index(k))
                index->Retirer(static_cast<uint32_t>(position), champsModifies, false);
    for (int32_t i : modifies) {
        TCustomChamp* champ = Champ(i);
        if (champ->EstDerive())
            continue;
        // The field's own index follows the same order as the table's: the old value is withdrawn,
        // the new one written, then entered.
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
        // Once one index refuses, the others follow. With indexes 0, 1 and 2 and a refusal by 1,
        // the record waits in 1, is withdrawn from 0 by the loop below, and goes straight to
        // waiting in 2 on the next turn.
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

// Removes a record after checking that nothing forbids it. Checks come first, then the referencing
// records, the indexes and the transient articles, and the position is freed last, because the
// earlier steps still need a valid record.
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
    // Listeners are told before the referencing records are treated. If that treatment refuses,
    // they receive no ApresSuppression, so one that prepares something here must not count on it.
    Notifier(EvenementsTables().AvantSuppression, &article);
    if (!TraiterReferencants(position)) {
        FixerErreur(ErreurSuppressionImpossible);
        return false;
    }
    // Both kinds of index are left while the values can still be read. The flag true marks a
    // deletion, where Affecter passes false for a record about to be filed again.
    for (int32_t i = 0; i < NombreChamps(); ++i)
        Champ(i)->Desindexer(position, true);
    for (int32_t k = 0; k < NombrePlacesIndex(); ++k)
        if (TIndex* index = Index(k))
            index->Retirer(static_cast<uint32_t>(position), TypeChampsModifies(), true);
    // Transient articles loaded from this record must forget it now: the position may be given to
    // another record, which they would then overwrite.
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle()))
        transitoires->OublierOrigine(position, this);
    const bool libere = LibererPosition(position + 1);
    if (libere)
        Fabrique()->RendreArticle(position);
    else
        FixerErreur(ErreurSuppressionImpossible);
    // The record no longer exists, so no article is passed; listeners that need its content must
    // read it in AvantSuppression.
    Notifier(EvenementsTables().ApresSuppression, nullptr);
    return libere;
}

bool TTable::SupprimerNumero(int32_t numero)
{
    // Goes through an article so that the full deletion sequence applies, where the base method
    // would only free the position.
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
    // Without detail only the one-line summary is given. The qualified call is needed, since this
    // class's own Trace walks through the whole table.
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

// Checks the records in the order of index 0. The caller's error goes into the treatment and comes
// back out, so earlier errors are kept and a tree may be created along the way.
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
    // False lets the walk go on to the next article, so the whole list is saved.
    return false;
}

TNoeudXML TTable::SauverXML(TNoeudXML parent, uint8_t mode)
{
    TNoeudXML noeud = TCustomTable::SauverXML(parent, mode);
    // Mode 1 writes the structure: the declared indexes, from 1 on because the constructor itself
    // makes "Index0". Mode 2 writes the records instead, in the order of index 0.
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

// --- Lists of articles -----------------------------------------------------------------------

// Lists keep the records of ordinary tables; transient articles come and go.
bool TListeArticles::Vivant(const TypeReferenceArticle& reference)
{
    return dynamic_cast<TTable*>(reference.Table) != nullptr && reference.Table->EstValide(reference.IndiceArticle);
}

// --- Indexes ---------------------------------------------------------------------------------

int32_t TTable::CreerIndexDefinitions(const std::string& nom, const std::vector<TDefinitionCleIndex>& cle,
                                      TypeRegleUnicite regle)
{
    // Creates an index and returns its place, or PositionAucune on failure; exceptions stop here,
    // so callers only test the result. An index with a uniqueness rule is sorted at once to bring
    // in the records already present.
    try {
        auto index = std::make_unique<TIndex>(nom, regle, cle, this);
        index->Etat = FEtatIndex;
        // A duplicate among the articles already there stays pending, unreported.
        if (regle != ruiSansRegle)
            index->Trier();
        const int32_t k = FIndex->AjouterIndex(index.get());
        if (k < 0)
            return PositionAucune;
        // The array owns the index only from this point. On refusal or exception the unique_ptr
        // still holds it and frees it.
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
        // The key comes as a flat list of triples: field number, flag, mode. {2, true, 0, 5,
        // false, 1} gives two key parts, on fields 2 and 5; a list of 4 values is refused as a
        // whole.
        if (champs.size() % 3 != 0)
            throw EListError(Format(TraduireCle("ListeIndiceHorsLimites"), {static_cast<int64_t>(champs.size())}));
        for (size_t i = 0; i < champs.size(); i += 3) {
            const int64_t numero = EntierDeValeur(champs[i]);
            const int64_t mode = EntierDeValeur(champs[i + 2]);
            // Checked before the casts below, which would otherwise turn -1 into a very large
            // field number.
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

// Null for an empty place as well as for a missing array, which is why loops over the places test
// each index. It leaves the error code alone, unlike IndexOuErreur.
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

// Moves the indexes to a new state one by one. The table changes its own state only once they have
// all followed, so after a failure the same call can be made again and is not taken as already
// done.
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

// Makes the list of records in the order of index k. Null, with the error set, when there is no
// such index.
TListeArticles* TTable::ListeArticles(int32_t k)
{
    TIndex* index = IndexOuErreur(k);
    return index != nullptr ? index->ListeArticles() : nullptr;
}

// Finds the place of an article in index k from its field values. Code 2 means not found;
// otherwise the place is also stored in the article, ready for Suivant.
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

// Turns a place in an index into a record number: if place 1 of the index holds position 4, the
// answer is 5. Running past the end also sets the error, so that code may simply mark the end of a
// walk.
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

// Applies a treatment to the records in index order. True means the treatment stopped the walk;
// false covers both a complete walk and a missing index, which only the error code tells apart.
bool TTable::PourChaqueArticle(int32_t k, TCustomTraiterArticle& traitement)
{
    std::unique_ptr<TListeArticles> liste(ListeArticles(k));
    if (liste == nullptr)
        return false;
    // The unique_ptr deletes the list at the end of this method, so the collector must give it up
    // first, or it would be deleted twice.
    liste->RetirerDuRamasseMiettes();
    return liste->PourChaque(traitement);
}

TArticle* TTable::ArticleALaPosition(int32_t k, int32_t position, bool nouveau)
{
    const int32_t numero = NumeroALaPosition(position, k);
    TArticle* article = numero == PositionAucune ? nullptr : Article(numero, nouveau);
    // Stores the place in the article so that a walk with Suivant can start from here.
    if (article != nullptr)
        article->FixerPositionIndex(position);
    return article;
}

void InscrireClassesTable()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TTable>();
}
