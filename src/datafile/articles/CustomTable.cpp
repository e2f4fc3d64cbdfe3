/*
 * Stores articles by column: a table owns one field object per published property, and an article
 * is simply a position shared by all those fields. Construction walks the article class's
 * published properties and obtains a field for each from the type-name registry or from the shared
 * creators, so both must be filled before a table is built. Positions are then taken from a free
 * list or from the article count, and the first field alone tells whether a position is occupied.
 * Position operations that fail return false and leave a code for TexteErreur. The second half
 * holds the field base class, its registry and the owning array, whose element copy rebuilds each
 * field when a table is assigned. Every hook is tested for null before it is called.
 */
#include "datafile/articles/CustomTable.h"

#include "datafile/articles/ArrayOfChamp.h"
#include "datafile/articles/CustomChamp.h"
#include "datafile/articles/Article.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ClasseArticle.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ListeChampsPublies.h"
#include "datafile/articles/ReferentielHooks.h"
#include "framework/base/Format.h"
#include "framework/translation/Dictionnaire.h"
#include "framework/base/NomsDeClasse.h"
#include "platform/TexteAscii.h"

#include <algorithm>
#include <cstdint>
#include <strings.h>
#include "framework/containers/ArrayTemplateStockage.h"

// A braced list evaluates its items from left to right, so the four events are numbered in the
// order of the members. Plain call arguments would give no such guarantee.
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

// Shared by all tables and open to change by whoever supplies the creators. A creator still null
// when CreerChamps needs it makes that table's construction throw.
TCreateursChamps& CreateursChamps()
{
    static TCreateursChamps createurs;
    return createurs;
}

// The last flag makes the array free its elements, so the table owns its fields. The free list
// starts empty.
TCustomTable::TCustomTable()
    : FChamps(std::make_unique<TArrayOfChamp>(32, true, true)), FPositionsLibres(std::make_unique<TArrayOfCardinal>(32))
{
}

TCustomTable::TCustomTable(TClassRef classeArticle, TBase* base, int32_t taillePage, bool transitoire)
    : TCustomTable()
{
    // These members are set before CreerChamps because each field's constructor reads them through
    // the table: the transient flag decides whether it takes an event, and the article class is
    // used to look up its access information.
    FTransitoire = transitoire;
    FBase = base;
    FClasseArticle = classeArticle;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (referentiel.EnregistrerClasse != nullptr)
        referentiel.EnregistrerClasse(classeArticle);
    // The delegated constructor has already completed here, so an exception thrown while making
    // the fields still runs the destructor, which frees the fields added so far.
    CreerChamps(taillePage);
    // Announced last, so that the hook receives a table whose fields are all in place.
    if (referentiel.EnregistrerTable != nullptr)
        referentiel.EnregistrerTable(this);
}

void TCustomTable::CreerChamps(int32_t taillePage)
{
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    // The list is freed at the end of this method whichever way it was obtained, so the hook must
    // hand over a list that nobody else owns.
    std::unique_ptr<TListeProprietesPubliees> publies(referentiel.ChampsPublies != nullptr
                                                          ? referentiel.ChampsPublies(FClasseArticle)
                                                          : new TListeChampsPublies(FClasseArticle));
    // Without a list the table stays without fields, and EstValide then refuses every position.
    if (!publies)
        return;
    TClassArticle article = ClasseArticleDe(ClassOf<TArticle>());
    for (int32_t i = 0; i < publies->NombreElements(); ++i) {
        const TProprietePubliee* publie = publies->Propriete(i);
        if (publie == nullptr)
            continue;
        TCustomChamp* champ = nullptr;
        const TCreateursChamps& createurs = CreateursChamps();
        // Class properties split in two: a class deriving from TArticle gives a reference field,
        // any other class an object field. Interfaces have their own creator. These two kinds
        // never reach the lookup by type name, which serves all the remaining kinds.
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
        // The field must be added before the next one is made, because a field takes the current
        // field count as its number: the third field is built while the count is 2, gets number 2
        // and then occupies index 2.
        AjouterChamp(champ);
    }
}

TCustomTable::~TCustomTable()
{
    // The hook runs first, while the fields still exist and the table can still be consulted.
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    if (referentiel.RetirerTable != nullptr)
        referentiel.RetirerTable(this);
    FFabrique.reset();
    FDelegueVerifiable.reset();
    FChamps.reset();
    // This is a bare pointer into the array just freed, so it is cleared along with it.
    FPremierChamp = nullptr;
    FPositionsLibres.reset();
}

// Ownership passes to the array. The first field added becomes the witness that EstValide
// questions for every position.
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

// Gives null outside 0 to count - 1 instead of failing. The loops of this class that use the
// result directly rely on their index staying below NombreChamps().
TCustomChamp* TCustomTable::Champ(int32_t numero) const
{
    if (!FChamps || numero < 0 || numero >= FChamps->NombreElements())
        return nullptr;
    return FChamps->Element(numero);
}

// One field can answer for the whole article because NouvellePosition and LibererPosition pass
// each position to all the fields. A subclass that occupied a position in some fields only would
// break this test.
bool TCustomTable::EstValide(int32_t position) const
{
    return FPremierChamp != nullptr && position >= 0 && position != PositionAucune && !FPremierChamp->EstLibre(position);
}

// --- Values -----------------------------------------------------------------------------------

bool TCustomTable::CopierValeurs(TCustomTable& tableSource, int32_t positionSource, int32_t position)
{
    // Fields are paired by number, not by name, so the two tables must list the same kinds in the
    // same order; Affecter checks this first. Derived fields are skipped because their values are
    // calculated rather than stored by assignment.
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

// Only this table's fields are counted: with 3 fields here and 5 in the source, numbers 0 to 2 are
// compared and the last two ignored. Classes must match by name; the field names themselves may
// differ.
bool TCustomTable::ChampsCompatibles(TCustomTable& source) const
{
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i) {
        TCustomChamp* champ = source.Champ(i);
        if (champ == nullptr || champ->ClassName() != Champ(i)->ClassName())
            return false;
    }
    return true;
}

bool TCustomTable::Affecter(TArticle& article, int32_t& position)
{
    // Values of another kind are refused before anything is written.
    if (article.Table() == nullptr || !ChampsCompatibles(*article.Table()))
        return false;
    return CopierValeurs(*article.Table(), article.Position(), position);
}

void TCustomTable::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    // Makes the arrays again if they are gone, since the copy below writes into them.
    if (!FChamps)
        FChamps = std::make_unique<TArrayOfChamp>(32, true, true);
    if (!FPositionsLibres)
        FPositionsLibres = std::make_unique<TArrayOfCardinal>(32);
    FClasseArticle = source.FClasseArticle;
    FBase = base;
    // The parameter travels inside the context down to TMethodesChamp::Copier, which needs the new
    // table and base to build each field. Without this context the element copy would give null
    // fields. The transient flag is not taken from the source: copied fields consult the one of
    // this table.
    TParametreAssignationChamp parametre(option, base, &source, this);
    TContexteAssignationChamp contexte(parametre);
    FChamps->Assigner(*source.FChamps, &contexte);
    TParametreAssignationChamp parametreLibres(option, base, &source, this);
    TContexteAssignationChamp contexteLibres(parametreLibres);
    // The free list and the article count must be copied together: the next new position is worked
    // out from both, so copying one alone could hand out an occupied position.
    FPositionsLibres->Assigner(*source.FPositionsLibres, &contexteLibres);
    FNombreArticles = source.FNombreArticles;
    // The earlier pointer belonged to the fields just replaced, so the witness is taken again from
    // the new array.
    FPremierChamp = FChamps->NombreElements() > 0 ? FChamps->Element(0) : nullptr;
}

void TCustomTable::ReferenceDe(int32_t position, TypeReferenceArticle& reference)
{
    reference.IndiceArticle = position;
    reference.Table = this;
}

// --- Positions --------------------------------------------------------------------------------

bool TCustomTable::NouvellePosition(int32_t& position)
{
    // The last free position is reused first; with an empty free list, positions 0 to count - 1
    // are all occupied and the count is the next one. With 5 articles, freeing positions 1 and 3
    // leaves a count of 3 and the list 1, 3. The next calls give 3, then 1, then 5.
    const int32_t libres = FPositionsLibres->NombreElements();
    position = libres > 0 ? static_cast<int32_t>(FPositionsLibres->Element(libres - 1)) : FNombreArticles;
    // Tested before the free list or any field is touched, so a refusal leaves the stored articles
    // as they were.
    if (position == PositionAucune) {
        FCodeErreur = ErreurTablePleine;
        return false;
    }
    if (libres > 0)
        FPositionsLibres->Effacer(libres - 1);
    const int32_t n = NombreChamps();
    for (int32_t i = 0; i < n; ++i)
        Champ(i)->NouvellePosition(position);
    ++FNombreArticles;
    return true;
}

bool TCustomTable::LibererPosition(int32_t numero)
{
    // Article numbers start at 1 and positions at 0, so number 1 is position 0. Number 0 becomes
    // -1, which EstValide refuses.
    const int32_t position = numero - 1;
    // Also stops a second release of the same position, which would enter it twice in the free
    // list and later give it to two articles.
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

bool TCustomTable::AssignerArticle(TArticle& article, int32_t position)
{
    if (!EstValide(position)) {
        FCodeErreur = ErreurArticleInexistant;
        return false;
    }
    if (!Affecter(article, position)) {
        FCodeErreur = ErreurAssignationImpossible;
        return false;
    }
    return true;
}

bool TCustomTable::CopierArticle(TArticle& article, int32_t position)
{
    // The qualified name keeps the call on this class's version, even for a subclass that
    // overrides AssignerArticle.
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
    return Affecter(article, position);
}

bool TCustomTable::Supprimer(TArticle& article)
{
    // LibererPosition expects a number and takes 1 off again. Articles that refer to this one are
    // not looked at here; TraiterReferencants does that as a separate step.
    return LibererPosition(article.Position() + 1);
}

bool TCustomTable::SupprimerNumero(int32_t numero)
{
    return LibererPosition(numero);
}

std::string TCustomTable::TexteErreur()
{
    // A later success does not reset the code, so the text is meaningful only right after an
    // operation has returned false.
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

// --- Articles ---------------------------------------------------------------------------------

int32_t TCustomTable::ComparerArticle(int32_t position, TArticle& article)
{
    // Fields are compared in number order and the first result of -1 or 1 decides. The comparison
    // ends early when the other table has fewer fields, and an article without a table gives 0.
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

TErreur* TCustomTable::VerifierReferencesNulles(int32_t position)
{
    // Stays null until a first refusal, so a null result means that every reference field accepts
    // its value. All the fields are visited, which lets one call report several refusals.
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

bool TCustomTable::TraiterReferencants(int32_t position)
{
    if (!EstValide(position)) {
        FCodeErreur = ErreurArticleInexistant;
        return false;
    }
    // Without the hook, or when it gives no list, there is nothing to treat and the deletion may
    // go on.
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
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
    // A true result from the walk is taken as a refusal: the article must then be kept, since
    // others still refer to it.
    if (liste->PourChaque(destruction)) {
        FCodeErreur = ErreurSuppressionImpossible;
        return false;
    }
    return true;
}

// --- Traces and XML ---------------------------------------------------------------------------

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
        // The inner braces end the deeper trace level before the block is closed, so the closing
        // line returns to the level of the opening one.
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
        // The separator goes before each text except the first: values 12 and rouge give "12 |
        // rouge".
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
        // The delegate is made on the first request and kept by the table, so later requests
        // return the same pointer, valid as long as the table lives.
        if (!FDelegueVerifiable)
            FDelegueVerifiable = std::make_unique<_TDELEGUE_VERIFIABLE_>(*this);
        return static_cast<IVerifiable*>(FDelegueVerifiable.get());
    }
    // The conversion must come before the result turns into void*: with several bases, the
    // interface part may lie at another address than the object itself.
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TObjetAbonnant::ObtenirInterface(iid);
}

// --- TCustomChamp: the fields a table owns --------------------------------------------------------

namespace {

// A map never moves its entries when others are added, so the descriptor pointers given out stay
// valid. The local static also exists on first use, even when another unit registers a class
// during program start.
std::map<std::string, TClasseChamp>& ClassesChamp()
{
    static std::map<std::string, TClasseChamp> classes;
    return classes;
}

// A null constant needs no code at start-up, so EnregistrerTypes can be called from static
// initialisation in any unit without this value being set again afterwards.
TArrayOfTypeNomTypeEtClasseChamp* RegistreTypes = nullptr;

} // namespace

TClassChamp ClasseChampDeNom(const std::string& nomClasse)
{
    auto it = ClassesChamp().find(nomClasse);
    return it == ClassesChamp().end() ? nullptr : &it->second;
}

TClassChamp detail::InscrireClasseChamp(TClasseChamp classe)
{
    InscrireClasseAuDemarrage(classe.Classe);
    // An entry already present under the name is kept and returned, so all callers share one
    // descriptor per class name.
    auto [it, nouveau] = ClassesChamp().emplace(classe.ClassName(), classe);
    (void)nouveau;
    return &it->second;
}

// --- Registry elements ------------------------------------------------------------------------

int32_t TMethodesNomTypeEtClasseChamp::Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b,
                                                int32_t, int32_t)
{
    // Both names are put in upper case, so order and search ignore ASCII case. The class plays no
    // part, which lets a search use an element whose class is null.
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

void TMethodesNomTypeEtClasseChamp::Ecrire(const TypeNomTypeEtClasseChamp& element, IFormatter& formatter, TClassRef)
{
    // The class is written by name, since a pointer means nothing to another run. Lire must read
    // the two strings in this same order.
    formatter.EcrireChaine(element.Nom);
    formatter.EcrireChaine(element.Classe != nullptr ? element.Classe->ClassName() : std::string());
}

TypeNomTypeEtClasseChamp TMethodesNomTypeEtClasseChamp::Lire(IFormatter& formatter, TClassRef)
{
    TypeNomTypeEtClasseChamp element;
    std::string nomClasse;
    ExigerLecture(formatter.LireChaine(element.Nom) >= 0);
    ExigerLecture(formatter.LireChaine(nomClasse) >= 0);
    // Two lookups are needed: the written name gives the class, then its own ClassName gives the
    // field descriptor. If either fails, the element keeps its name with a null class.
    if (TClassRef classe = TGestionnaireNomsDeClasse::Classe(nomClasse))
        element.Classe = ClasseChampDeNom(classe->ClassName());
    return element;
}

_CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>*
TMethodesNomTypeEtClasseChamp::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfTypeNomTypeEtClasseChamp(elementsParPage, dynamique, libererElements);
}

// --- Registry ---------------------------------------------------------------------------------

void TCustomChamp::EnregistrerTypes(TClassChamp classeChamp)
{
    if (classeChamp == nullptr)
        return;
    if (RegistreTypes == nullptr) {
        RegistreTypes = new TArrayOfTypeNomTypeEtClasseChamp(32);
        // Sorting and the refusal of duplicates are set while the array is empty, so they hold
        // from the first name onwards.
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

TClassChamp TCustomChamp::ClasseDuType(const std::string& nomType)
{
    if (RegistreTypes == nullptr)
        return nullptr;
    int32_t rang = -1;
    // The name is converted as at registration, and the null class is harmless because the
    // comparison reads names only.
    if (!RegistreTypes->Chercher(TypeNomTypeEtClasseChamp{MajusculesAscii(nomType), nullptr}, rang))
        return nullptr;
    return RegistreTypes->Element(rang).Classe;
}

const TArrayOfTypeNomTypeEtClasseChamp* TCustomChamp::Registre()
{
    return RegistreTypes;
}

void TCustomChamp::Finaliser()
{
    delete RegistreTypes;
    // Cleared so that ClasseDuType answers null afterwards and a further registration would build
    // a new registry. Calling this twice is harmless, as deleting null does nothing.
    RegistreTypes = nullptr;
}

// --- Field ------------------------------------------------------------------------------------

TCustomChamp::TCustomChamp() : FPositionsCalculees(std::make_unique<TArrayOfInteger>(32))
{
    // Sorted and without duplicates, the array serves as a set of positions, which
    // PositionNonCalculee searches.
    FPositionsCalculees->SetAvecDoublons(false);
    FPositionsCalculees->SetToujoursTrie(true);
}

TCustomChamp::TCustomChamp(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
                           int32_t option)
    : TCustomChamp()
{
    (void)taillePage;
    (void)reserve;
    (void)option;
    Nom = nom;
    FTable = table;
    // The field is not in the table yet, so the count of those before it is its own index: the
    // first field gets 0.
    FNumeroChamp = table != nullptr ? table->NombreChamps() : 0;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    // The field owns the returned object. A non-null one is what makes EstDerive true, and so
    // keeps the field out of CopierValeurs.
    if (table != nullptr && referentiel.CreerInfosAccesPourChamp != nullptr)
        FInfosAcces.reset(referentiel.CreerInfosAccesPourChamp(table->ClasseArticle(), FNumeroChamp));
    // Fields of a transient table keep -2 and use up no event. A field without a table does take
    // one.
    FEvenement = (table != nullptr && table->EstTransitoire()) ? -2 : NouvelEvenement();
}

TCustomChamp::~TCustomChamp() = default;

std::string TCustomChamp::NomDeType()
{
    // Goes through the descriptor to reach the static TypesGeres of the object's real class. Where
    // a class stands for several names, the first is its name; an undescribed class gives an empty
    // text.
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
    // The number is copied, not counted again as in the constructor. Calculated positions are not
    // copied, so a blank object filled here has every position still to calculate.
    Nom = source.Nom;
    FNumeroChamp = source.FNumeroChamp;
    FTable = table;
    // The copy publishes its changes under an event of its own, as a field made by its table does.
    FEvenement = (table != nullptr && table->EstTransitoire()) ? -2 : NouvelEvenement();
}

void TCustomChamp::LireReference(int32_t position, TypeReferenceArticle& reference)
{
    (void)position;
    // A plain field refers to nothing, so the caller's reference is overwritten with the null one
    // rather than left as it was.
    reference = ReferenceArticleNulle;
}

bool TCustomChamp::DeriveesPerimees() const
{
    // A field that is not derived is never out of date, and without the hook a derived one is
    // taken as current.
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
    // The lambdas call virtual methods, so a subclass that overrides TraceChamps or TraceElements
    // has its text placed inside the common class block.
    return TracerBlocClasse(
        *this, TracageActif(), option, traceur, [this](TCustomTraceur& t) { return TraceChamps(&t); },
        [this](uint8_t o, TCustomTraceur& t) { return TraceElements(o, &t); });
}

std::string TCustomChamp::TexteTrace()
{
    return TracageActif() ? TraceAvecClasse(0, nullptr) : std::string();
}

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

// The header declares these instantiations extern, so units that include it generate no code of
// their own and need these definitions to link.
template class _CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;
template class _ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;

// --- TArrayOfChamp: a table's array of fields -----------------------------------------------------

int32_t TMethodesChamp::Comparer(TCustomChamp* a, TCustomChamp* b, int32_t critere, int32_t)
{
    // Criterion 0 orders by name without case, with null before any field. The result of
    // strcasecmp may be any integer, so it is brought down to -1, 0 or 1.
    if (critere == 0) {
        if (a == nullptr || b == nullptr)
            return a == b ? 0 : (a == nullptr ? -1 : 1);
        const int r = strcasecmp(a->Nom.c_str(), b->Nom.c_str());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    if (critere == 1) {
        // Criterion 1 orders by address, for finding one exact object. The integers give a
        // definite order, which < on unrelated pointers does not promise.
        const auto x = reinterpret_cast<uintptr_t>(a);
        const auto y = reinterpret_cast<uintptr_t>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return 0;
}

void TMethodesChamp::Copier(TCustomChamp* source, TCustomChamp*& destination, TContexteAssignation* contexte)
{
    // The cast recognises the context given by TCustomTable::Assigner. Any other copy has no table
    // to attach fields to, so it yields null rather than a pointer shared by two owning arrays.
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
    // The blank object comes first and the virtual Assigner then fills it, so the real class of
    // the source copies its own values as well as the base ones.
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
