/*
 * Keeps one tree of article classes, rooted at TArticle, in which a node holds the published
 * fields of its class, the tables registered for it by base, and the reference fields that
 * designate it. Classes, tables and references enter through the static TReferentiel methods,
 * which find or make the node and let it update itself and its ancestors. Structural changes arm a
 * check on the root, run later by the verification service. TBase keeps no table list of its own:
 * it finds, copies, saves and deletes its tables by walking this tree.
 */
#include "datafile/articles/Referentiel.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include <algorithm>
#include <map>

#include "datafile/articles/Article.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ChampPublie.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ClasseArticle.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/ServiceVerifiables.h"
#include "datafile/articles/Table.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ArrayTemplate.h"

namespace {

// Made by the first call to TReferentiel::Racine and deleted by Finaliser. Null means that there
// is no tree yet, or no longer; the withdrawal methods test it directly so that removing something
// does not build a tree.
TNoeudReferentiel* RacineReferentiel = nullptr;
// Classes whose node is being made: a class reached again through its own reference fields is not
// made twice (the classes designated must not form a cycle).
std::vector<TClassRef> ClassesEnCours;

bool EstClasseArticle(TClassRef classe)
{
    TClassArticle descripteur = ClasseArticleDe(classe);
    TClassArticle article = ClasseArticleDe(ClassOf<TArticle>());
    return descripteur != nullptr && article != nullptr && descripteur->DeriveDe(article);
}

TClassRef ClasseParente(TClassRef classe)
{
    return classe != nullptr ? classe->ClassParent() : nullptr;
}

bool Herite(TClassRef classe, TClassRef ancetre)
{
    return classe != nullptr && ancetre != nullptr && classe->InheritsFrom(ancetre);
}

// The class a published field holds; TObject for a field that holds no object.
TClassRef ClasseType(const TProprietePubliee& champ)
{
    return champ.Classe != nullptr ? champ.Classe : ClassOf<TObject>();
}

// Collects the tables it meets, without owning them.
class TTrouverTables : public TCustomTraiterInstance {
public:
    TTrouverTables() : TCustomTraiterInstance(false) {}
    int32_t Traiter(TObject* objet) override
    {
        if (auto* table = dynamic_cast<TCustomTable*>(objet))
            Tables.push_back(table);
        return 0;
    }
    std::vector<TCustomTable*> Tables;
};

// Visits the reference fields of a table and skips its other fields. Registration and withdrawal
// both use it, so they treat the same fields.
void PourChaqueChampReference(TCustomTable* table, const std::function<void(TChampReference&)>& action)
{
    for (int32_t i = 0; i < table->NombreChamps(); ++i)
        if (auto* champ = dynamic_cast<TChampReference*>(table->Champ(i)))
            action(*champ);
}

// The referential answers the tables, fields and articles from the start.
void InstallerReferentiel()
{
    VOK_UNITE_INSCRITE();
    // Starts from the hooks already in place and changes a copy, so that an entry not set below
    // keeps its present value when the copy is written back.
    CrochetsReferentiel hooks = CrochetsDuReferentiel();
    hooks.EnregistrerClasse = [](TClassRef classe) { TReferentiel::EnregistrerClasse(classe); };
    hooks.ChampsPublies = [](TClassRef classe) -> TListeProprietesPubliees* {
        return TReferentiel::ChampsPublies(classe);
    };
    hooks.EnregistrerTable = [](TCustomTable* table) { TReferentiel::EnregistrerTable(table); };
    hooks.RetirerTable = [](TCustomTable* table) { TReferentiel::RetirerTable(table); };
    hooks.EnregistrerReference = [](TChampReference* champ, TClassRef classe) {
        TReferentiel::EnregistrerReference(champ, classe);
    };
    hooks.RetirerReference = [](TChampReference* champ, TClassRef classe) {
        TReferentiel::RetirerReference(champ, classe);
    };
    // Derived fields get their working side from the access information the tree holds.
    hooks.CreerInfosAccesPourChamp = [](TClassRef classe, int32_t numero) -> TObject* {
        // Null when the class, the field number or its access path is unknown to the tree.
        // Otherwise each call makes a new object from the tree's information, which stays with the
        // tree.
        TInfosAcces* infos = TReferentiel::InfosAcces(classe, numero);
        return infos != nullptr ? new TInfosAccesPourChamp(*infos) : nullptr;
    };
    hooks.ArticlesReferencant = [](const TypeReferenceArticle& reference,
                                   TCustomFiltreArticle& filtre) -> TListeArticles* {
        // Duplicates are kept and no base is imposed, so an article that designates the target
        // through two fields comes twice, and articles of other bases are included.
        TListeArticles* liste = TReferentiel::ArticlesReferencant(reference, &filtre, true, nullptr);
        liste->RetirerDuRamasseMiettes();
        return liste;
    };
    CrochetsDuReferentiel() = hooks;
}

} // namespace

void InscrireReferentiel()
{
    VOK_UNITE_INSCRITE();
    InstallerReferentiel();
}

// --- TNoeudReferentiel -----------------------------------------------------------------------

TNoeudReferentiel::TNoeudReferentiel(TClassRef classe)
    : FClasse(classe), FChamps(std::make_unique<TListeChampsPublies>(classe))
{
    // Pairs are sorted and looked up by base, with a null table in the search key. A node
    // therefore has at most one pair for a given base, which Paire, AjouterTable and RetirerTable
    // count on.
    FPaires.SetAvecDoublons(false);
    FPaires.SetToujoursTrie(true);
}

TNoeudReferentiel::~TNoeudReferentiel()
{
    // From here SignalerChangement does nothing on this node, so its own teardown no longer climbs
    // to the root to arm a check.
    FEnDestruction = true;
}

void* TNoeudReferentiel::ObtenirInterface(const TGUID& iid)
{
    if (iid == IVerifiable::IID)
        return static_cast<IVerifiable*>(this);
    return TArbre::ObtenirInterface(iid);
}

TVerifierReferentiel& TNoeudReferentiel::Delegue()
{
    // Made at first need, so in practice only the nodes whose verification is set or asked for get
    // one; SignalerChangement addresses the root's.
    if (FDelegue == nullptr)
        FDelegue = std::make_unique<TVerifierReferentiel>(*this);
    return *FDelegue;
}

void TNoeudReferentiel::SetVerificationActive(bool active)
{
    Delegue().SetVerificationActive(active);
}

TNoeudReferentiel* TNoeudReferentiel::Racine()
{
    TNoeudReferentiel* noeud = this;
    while (noeud->Pere() != nullptr)
        noeud = noeud->Pere();
    return noeud;
}

// The check is armed on the root, whichever node changed, because verification walks the tree from
// there.
void TNoeudReferentiel::SignalerChangement()
{
    if (!FEnDestruction)
        Racine()->SetVerificationActive(true);
}

// Renumbers everything below this node from its own Niveau, which must already be right: a node at
// level 2 gives its children level 3 and ranks 0, 1, 2 in order. ComparerOrdre and Adresse read
// these numbers, so they must be redone whenever children change.
void TNoeudReferentiel::Adresser()
{
    for (int32_t i = 0; i < NombreFils(); ++i) {
        TNoeudReferentiel* fils = FilsNoeud(i);
        fils->Niveau = Niveau + 1;
        fils->Rang = i;
        fils->Adresser();
    }
}

int32_t TNoeudReferentiel::AjouterFils(TArbre* noeud)
{
    const int32_t indice = TArbre::AjouterFils(noeud);
    Adresser();
    SignalerChangement();
    return indice;
}

bool TNoeudReferentiel::RetirerFils(TArbre* noeud)
{
    // Removing a child shifts the ranks of those after it, hence the renumbering. The check is
    // armed even if the node was not a child.
    const bool retire = TArbre::RetirerFils(noeud);
    if (retire)
        Adresser();
    SignalerChangement();
    return retire;
}

TNoeudReferentiel* TNoeudReferentiel::Fils(TClassRef classe) const
{
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (FilsNoeud(i)->FClasse == classe)
            return FilsNoeud(i);
    return nullptr;
}

// Finds a node without making one. It climbs the parent classes until it meets this node's class
// or TArticle, then comes down one child at a time. With B derived from A and A from TArticle, a
// search for B from the root looks for A, then TArticle, gets the root, and takes its child A and
// then A's child B. A class outside the article hierarchy runs out of parents and gives null, as
// does a class whose parent has no node.
TNoeudReferentiel* TNoeudReferentiel::TrouverNoeud(TClassRef classe)
{
    if (classe == nullptr)
        return nullptr;
    if (classe == FClasse)
        return this;
    if (classe == ClassOf<TArticle>())
        return Racine();
    TClassRef parente = ClasseParente(classe);
    TNoeudReferentiel* pere = parente != nullptr ? TrouverNoeud(parente) : nullptr;
    return pere != nullptr ? pere->Fils(classe) : nullptr;
}

// Finds the node of a class or makes it, together with the missing nodes of its ancestors and of
// the classes its fields designate. Null for a class that is not an article class, or one whose
// making is already under way.
TNoeudReferentiel* TNoeudReferentiel::NoeudDeClasse(TClassRef classe)
{
    if (TNoeudReferentiel* noeud = TrouverNoeud(classe))
        return noeud;
    if (!EstClasseArticle(classe) || ClasseParente(classe) == nullptr)
        return nullptr;
    // Two classes that designate each other would otherwise recurse without end. The inner call
    // gives null and the outer one goes on to make the node.
    if (std::find(ClassesEnCours.begin(), ClassesEnCours.end(), classe) != ClassesEnCours.end())
        return nullptr;
    ClassesEnCours.push_back(classe);
    // Takes the class off the list on each way out, the early returns included. Calls nest, so the
    // last entry is this call's own.
    struct Garde {
        ~Garde() { ClassesEnCours.pop_back(); }
    } garde;
    // The classes designated first, so that they come before the classes designating them.
    {
        // A list of its own for the scan, since the node does not exist yet. It covers inherited
        // fields too; a field of the class itself is passed over, as a class need not come before
        // itself.
        TListeChampsPublies champs(classe);
        for (int32_t i = 0; i < champs.NombreElements(); ++i) {
            const TProprietePubliee* champ = champs.Propriete(i);
            if (champ != nullptr && champ->Type == tkClass && champ->Classe != classe && EstClasseArticle(champ->Classe))
                NoeudDeClasse(champ->Classe);
        }
    }
    // Asked for after the designated classes, so that they get the lower ranks. It is null when
    // the parent is itself being made: if A has a field of class B and B derives from A, B gets no
    // node during the making of A, and a later call for B makes it.
    TNoeudReferentiel* pere = NoeudDeClasse(ClasseParente(classe));
    if (pere == nullptr)
        return nullptr;
    if (TNoeudReferentiel* noeud = pere->Fils(classe))
        return noeud;
    auto* noeud = new TNoeudReferentiel(classe);
    // The parent's fields are taken to come first in the child's list. With 3 fields in the parent
    // and 5 here, the own fields are numbers 3 and 4. It is set before AjouterFils, so the node
    // enters the tree with its count in place.
    noeud->FNombreHerites = pere->FChamps->NombreElements();
    pere->AjouterFils(noeud);
    return noeud;
}

// Gives 1 when this node comes before the other in the tree, -1 when it comes after, and 0 when
// they are the same or one is an ancestor of the other. Note the sign, the reverse of a usual
// comparison. For nodes at 0.2.1 and 0.1, the first climbs to 0.2; rank 2 against rank 1 gives -1.
int32_t TNoeudReferentiel::ComparerOrdre(const TNoeudReferentiel* autre) const
{
    const TNoeudReferentiel* a = this;
    const TNoeudReferentiel* b = autre;
    if (a == b)
        return 0;
    // Brings both nodes to the same level first; ranks mean something only between children of one
    // father. If the two meet here, one was above the other.
    while (a->Niveau > b->Niveau && a->Pere() != nullptr)
        a = a->Pere();
    while (b->Niveau > a->Niveau && b->Pere() != nullptr)
        b = b->Pere();
    if (a == b)
        return 0;
    // Climbs both sides together until they are brothers, whose ranks then decide.
    while (a->Pere() != b->Pere() && a->Pere() != nullptr && b->Pere() != nullptr) {
        a = a->Pere();
        b = b->Pere();
    }
    if (b->Rang < a->Rang)
        return -1;
    if (a->Rang < b->Rang)
        return 1;
    return 0;
}

// Ranks from the root down, joined by dots. The loop climbs, so each rank is put in front of the
// text: a node of rank 1 under one of rank 2 gives "2.1" before the root's own rank is added.
std::string TNoeudReferentiel::Adresse() const
{
    std::string adresse = std::to_string(Rang);
    for (const TNoeudReferentiel* n = Pere(); n != nullptr; n = n->Pere())
        adresse = std::to_string(n->Rang) + "." + adresse;
    return adresse;
}

// The number counts inherited fields first, then own ones, and access paths use the same
// numbering. Out of range gives null, which CheminCorrect and InfosAcces rely on.
TProprietePubliee* TNoeudReferentiel::ChampPublie(int32_t n) const
{
    if (n < 0 || n >= FChamps->NombreElements())
        return nullptr;
    return FChamps->Propriete(n);
}

int32_t TNoeudReferentiel::NombreChampsPropres() const
{
    return FChamps->NombreElements() - FNombreHerites;
}

// Here i counts the own fields only and is not checked: it must stay between 0 and
// NombreChampsPropres() - 1.
const TProprietePubliee* TNoeudReferentiel::ChampPropre(int32_t i) const
{
    return FChamps->Propriete(FNombreHerites + i);
}

// Leaves paire untouched when the base is not found. A pair found with a null table means that the
// base has its tables further down, not at this node.
bool TNoeudReferentiel::Paire(TBase* base, TypeBaseEtTable& paire) const
{
    int32_t rang = -1;
    if (!FPaires.Chercher(TypeBaseEtTable{base, nullptr}, rang))
        return false;
    paire = FPaires.Element(rang);
    return true;
}

bool TNoeudReferentiel::PossedeBase(TBase* base) const
{
    TypeBaseEtTable paire;
    return Paire(base, paire);
}

// Refuses a table when the node already knows its base, whether by a table of its own or because a
// class below has one. If B derives from A and base X has a table for B, A holds the pair (X,
// null) and a table of A for X is refused. The caller keeps a refused table.
bool TNoeudReferentiel::AjouterTable(TCustomTable* table)
{
    TBase* base = table->Base();
    if (PossedeBase(base))
        return false;
    FPaires.Ajouter(TypeBaseEtTable{base, table});
    if (base != nullptr) {
        // Each class of base is noted once for the trace, and TBase itself is left out.
        TClassRef classeBase = TGestionnaireNomsDeClasse::Classe(base->ClassName());
        if (classeBase != nullptr && classeBase != ClassOf<TBase>()
            && std::find(FClassesBases.begin(), FClassesBases.end(), classeBase) == FClassesBases.end())
            FClassesBases.push_back(classeBase);
        // Ancestors must know the base: the walks that filter on a base leave a whole branch as
        // soon as a node does not have it.
        if (Pere() != nullptr)
            Pere()->EnregistrerBase(base);
    }
    SignalerChangement();
    return true;
}

void TNoeudReferentiel::EnregistrerBase(TBase* base)
{
    // An ancestor that knows the base has already told those above it, so the climb can stop
    // there.
    if (PossedeBase(base))
        return;
    FPaires.Ajouter(TypeBaseEtTable{base, nullptr});
    if (Pere() != nullptr)
        Pere()->EnregistrerBase(base);
}

// The pair is found by the table's base, so the table must still answer the base it was registered
// with.
void TNoeudReferentiel::RetirerTable(TCustomTable* table)
{
    TBase* base = table->Base();
    int32_t rang = -1;
    // A table refused at its registration leaves the registered one alone.
    if (!FPaires.Chercher(TypeBaseEtTable{base, nullptr}, rang) || FPaires.Element(rang).Table != table)
        return;
    // The pair goes before the father is asked, since the father decides by counting the tables
    // still reachable below it.
    FPaires.Supprimer(rang);
    if (base != nullptr && Pere() != nullptr)
        Pere()->RetirerBase(base);
    SignalerChangement();
}

void TNoeudReferentiel::RetirerBase(TBase* base)
{
    // The base stays known here while this node or one below still has a table of it. With tables
    // for two children, removing one leaves a count of 1 and the climb ends; removing the second
    // gives 0 and the pair goes, then the father's turn comes.
    if (NombreTables(base) != 0)
        return;
    int32_t rang = -1;
    if (!FPaires.Chercher(TypeBaseEtTable{base, nullptr}, rang))
        return;
    FPaires.Supprimer(rang);
    if (Pere() != nullptr)
        Pere()->RetirerBase(base);
}

// Counts what PourChaqueTable reaches, so a table lying below another table of the same base is
// not counted.
int32_t TNoeudReferentiel::NombreTables(TBase* base)
{
    TTrouverTables tables;
    PourChaqueTable(tables, base);
    return static_cast<int32_t>(tables.Tables.size());
}

// Visits a node before its children and passes nodes to Traiter. A result other than zero ends the
// whole walk and comes back to the caller. With a base, branches that do not know it are skipped;
// null visits them all.
int32_t TNoeudReferentiel::PourChaqueNoeud(TCustomTraiterInstance& traitement, TBase* base)
{
    if (base != nullptr && !PossedeBase(base))
        return 0;
    if (int32_t r = traitement.Traiter(this))
        return r;
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (int32_t r = FilsNoeud(i)->PourChaqueNoeud(traitement, base))
            return r;
    return 0;
}

// Passes tables to Traiter, and a result other than zero ends the walk. With a base, a branch ends
// at the first table met; a pair without a table only says to look further down. Without a base,
// the walk takes the node's tables and still goes on to the children.
int32_t TNoeudReferentiel::PourChaqueTable(TCustomTraiterInstance& traitement, TBase* base)
{
    if (base != nullptr) {
        TypeBaseEtTable paire;
        if (!Paire(base, paire))
            return 0;
        if (paire.Table != nullptr)
            return traitement.Traiter(paire.Table);
    } else {
        // Every table of the node, those without base included.
        for (int32_t i = 0; i < FPaires.NombreElements(); ++i)
            if (TCustomTable* table = FPaires.Element(i).Table)
                if (int32_t r = traitement.Traiter(table))
                    return r;
    }
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (int32_t r = FilsNoeud(i)->PourChaqueTable(traitement, base))
            return r;
    return 0;
}

// Goes down to the first table of the source in each branch, the same reach as PourChaqueTable,
// and makes one copy for each.
void TNoeudReferentiel::CopierTables(TBase* source, TBase* destination)
{
    TypeBaseEtTable paire;
    if (!Paire(source, paire))
        return;
    if (paire.Table == nullptr) {
        for (int32_t i = 0; i < NombreFils(); ++i)
            FilsNoeud(i)->CopierTables(source, destination);
        return;
    }
    // The copy is made from the class found under the table's class name, so that it has the
    // table's actual type. A class not known by that name, or whose instance is not a table, is
    // passed over and the other branches are still copied.
    TClassRef classeTable = TGestionnaireNomsDeClasse::Classe(paire.Table->ClassName());
    std::unique_ptr<TObject> objet(classeTable != nullptr ? classeTable->NewInstance() : nullptr);
    auto* copie = dynamic_cast<TCustomTable*>(objet.get());
    if (copie == nullptr)
        return;
    // The copy is no longer held by the smart pointer. It now belongs to whoever registers it, or
    // is deleted below when registration refuses it, as happens if the destination already has a
    // pair at that node.
    objet.release();
    copie->Assigner(*paire.Table, 0, destination);
    // Entered with its reference fields, as a table made for the base is.
    if (!TReferentiel::EnregistrerTable(copie))
        delete copie;
}

void TNoeudReferentiel::AjouterReference(TChampReference* champ)
{
    // A field is kept once, even if registered again; otherwise the search for referring articles
    // would ask it twice.
    if (std::find(FReferences.begin(), FReferences.end(), champ) == FReferences.end())
        FReferences.push_back(champ);
    SignalerChangement();
}

void TNoeudReferentiel::RetirerReference(TChampReference* champ)
{
    FReferences.erase(std::remove(FReferences.begin(), FReferences.end(), champ), FReferences.end());
    SignalerChangement();
}

std::string TNoeudReferentiel::TracerProprietes(TCustomTraceur* traceur)
{
    std::string texte = TArbre::TracerProprietes(traceur);
    if (!TracageActif())
        return texte;
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    texte += t.EcrireValeur("Classe", FClasse->ClassName());
    texte += t.EcrireValeur("Adresse", Adresse());
    // The own fields, the classes of the bases and the pairs, as their lists trace their elements.
    for (int32_t i = 0; i < NombreChampsPropres(); ++i)
        texte += TMethodesTObject::Tracer(ChampPublie(FNombreHerites + i), 0, t);
    for (TClassRef classe : FClassesBases)
        texte += TMethodesClasses::Tracer(classe, 0, t);
    texte += FPaires.TracerElements(0, &t);
    return texte;
}

std::string TNoeudReferentiel::TexteDeTrace()
{
    return Format("Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d",
                  {FClasse->ClassName(), Adresse(), NombreChampsPropres(), FPaires.NombreElements()});
}

// Tells whether a field's access path can be walked from this node's class. Take Commande with a
// reference field Client, and a text field whose path is (Commande, Client) then (Client, Nom).
// The first step is declared by Commande, where the walk starts; the second is declared by the
// class the first designates, is last, and must have the type of the field shown. An empty path is
// right.
bool TNoeudReferentiel::CheminCorrect(const TChampPublie& champ, TypeItemInfoAcces& fautif)
{
    // The field must have access information; VerifierChemins tests this before calling.
    const TInfosAcces& chemin = *champ.InfosAcces();
    TClassRef article = ClassOf<TArticle>();
    // The previous field and the class that declares it (the node whose own fields hold it).
    const TProprietePubliee* precedent = &champ;
    TClassRef declarantPrecedent = FClasse;
    const int32_t nombre = chemin.NombreElements();
    for (int32_t i = 0; i < nombre; ++i) {
        // Set before the tests, so that when the answer is false the caller holds the step at
        // fault for its message.
        fautif = chemin.Element(i);
        TNoeudReferentiel* noeud = Racine()->TrouverNoeud(fautif.ClasseArticle);
        // A step on a class or a field number the tree does not know cannot be walked.
        const TProprietePubliee* g =
            noeud != nullptr && fautif.NumeroChamp <= static_cast<uint32_t>(INT32_MAX)
                ? noeud->ChampPublie(static_cast<int32_t>(fautif.NumeroChamp))
                : nullptr;
        if (g == nullptr)
            return false;
        // The class named in a step may only inherit the field, so climb to the node that declares
        // it. If a node has 3 inherited fields and its father none, number 1 is below 3 and leads
        // to the father, where the climb stops.
        while (noeud->Pere() != nullptr && static_cast<int32_t>(fautif.NumeroChamp) < noeud->FNombreHerites)
            noeud = noeud->Pere();
        const TClassRef declarant = noeud->FClasse;
        const TClassRef t = ClasseType(*g);
        // A reference can also be followed backward. From class Client, the step (Commande,
        // Client) is declared elsewhere but designates Client, so it leads to the orders that
        // refer to the client. A value has no article behind it and can only end a path.
        const bool reference = Herite(t, article);
        const bool dernier = i == nombre - 1;
        // Reached forward from an article of the class or from the article the previous field
        // designates, or backward from an article the field designates; a value is never followed.
        const bool atteint = Herite(declarantPrecedent, declarant)
                             || (reference && Herite(declarantPrecedent, t))
                             || Herite(ClasseType(*precedent), declarant);
        if (!atteint || (!reference && !dernier))
            return false;
        if (dernier) {
            // The value shown: a value of the same kind, an array of values, or the articles reached.
            const bool valeur = t == ClassOf<TObject>();
            const bool correct = valeur ? g->Type == champ.Type || Herite(ClasseType(champ), ClassOf<TCustomArray>())
                                        : reference && Herite(ClasseType(champ), ClassOf<TListeArticles>());
            if (!correct)
                return false;
        }
        // The next step is judged from the field just passed and from the class that declares it,
        // not from the start of the path.
        precedent = g;
        declarantPrecedent = declarant;
    }
    return true;
}

// Checks the own fields only, since inherited ones are checked at the ancestor that declares them.
// Gives true when at least one path is wrong.
bool TNoeudReferentiel::VerifierChemins(TErreur*& erreur)
{
    bool fautif = false;
    for (int32_t i = 0; i < NombreChampsPropres(); ++i) {
        const auto* champ = dynamic_cast<const TChampPublie*>(ChampPropre(i));
        if (champ == nullptr || !champ->AInfosAcces())
            continue;
        TypeItemInfoAcces element;
        if (CheminCorrect(*champ, element))
            continue;
        // Every wrong path is told, not only the last field's.
        fautif = true;
        AjouterErreur(erreur,
                      new TErreur(Format("L'élément (%s, %s) du chemin est incorrect",
                                         {element.ClasseArticle != nullptr ? element.ClasseArticle->ClassName()
                                                                           : std::string("NIL"),
                                          std::to_string(element.NumeroChamp)})),
                      "TVerifierReferentiel.Verifier");
    }
    return fautif;
}

// Adds what it finds to erreur, but its result speaks of access paths only. Errors of hierarchy,
// base or order are told without ending the visit of the tree.
bool TNoeudReferentiel::VerifierNoeud(TErreur*& erreur)
{
    const auto signaler = [&erreur](const std::string& texte) {
        AjouterErreur(erreur, new TErreur(texte), "TVerifierReferentiel.Verifier");
    };
    // The father must be the direct parent class, not just some ancestor, because TrouverNoeud
    // comes down one class at a time.
    if (Pere() != nullptr && ClasseParente(FClasse) != Pere()->FClasse) {
        TClassRef parente = ClasseParente(FClasse);
        signaler(Format("La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)",
                        {Pere()->FClasse->ClassName(), parente != nullptr ? parente->ClassName() : std::string("NIL")}));
    }
    for (int32_t i = 0; i < FPaires.NombreElements(); ++i) {
        const TypeBaseEtTable paire = FPaires.Element(i);
        if (paire.Base != nullptr) {
            // This is the rule EnregistrerBase and RetirerBase keep: a base known to a node is
            // known to all its ancestors.
            if (Pere() != nullptr && !Pere()->PossedeBase(paire.Base))
                signaler(Format("Le père du noeud devrait avoir la même base : %s", {TexteDeTrace()}));
            // A walk by base stops at this table, so tables of the same base below it would stay
            // out of its reach. One message is enough for the pair.
            if (paire.Table != nullptr)
                for (int32_t f = 0; f < NombreFils(); ++f)
                    if (FilsNoeud(f)->PossedeBase(paire.Base)) {
                        signaler(Format("Un fils du noeud ne doit pas avoir la même base : %s", {TexteDeTrace()}));
                        break;
                    }
        } else if (paire.Table == nullptr) {
            signaler(Format("Table et Base à NIL pour le noeud : %s", {TexteDeTrace()}));
        }
        if (paire.Table == nullptr)
            continue;
        for (int32_t c = 0; c < paire.Table->NombreChamps(); ++c) {
            auto* reference = dynamic_cast<TChampReference*>(paire.Table->Champ(c));
            if (reference == nullptr)
                continue;
            TNoeudReferentiel* designe = Racine()->TrouverNoeud(reference->ClasseDesignee());
            // A result of 1 means that this node comes before the class its table designates,
            // whereas designated classes must come first. Zero is accepted: a class may designate
            // itself, an ancestor or a descendant. The first such field ends the search in this
            // table.
            if (designe != nullptr && ComparerOrdre(designe) == 1) {
                signaler(Format("Erreur d'ordonnancement des tables dans le référentiel : %s --> %s",
                                {FClasse->ClassName(), reference->ClasseDesignee()->ClassName()}));
                break;
            }
        }
    }
    return VerifierChemins(erreur);
}

void TNoeudReferentiel::SauverXML(TNoeudXML parent, TBase* base)
{
    if (base != nullptr && !PossedeBase(base))
        return;
    TNoeudXML noeud = parent.AjouterFils("noeud");
    noeud.FixerAttribut("classe", FClasse->ClassName());
    // Own fields only. Child nodes are nested inside their father's element, so the inherited
    // fields are read on the enclosing ones.
    for (int32_t i = 0; i < NombreChampsPropres(); ++i) {
        const TProprietePubliee* champ = ChampPropre(i);
        if (champ == nullptr)
            continue;
        TNoeudXML element = noeud.AjouterFils("champ");
        element.FixerAttribut("nom", champ->Libelle);
        element.FixerAttribut("type", champ->NomDuType);
    }
    for (int32_t i = 0; i < NombreFils(); ++i)
        FilsNoeud(i)->SauverXML(noeud, base);
}

// --- TVerifierReferentiel --------------------------------------------------------------------

TVerifierReferentiel::TVerifierReferentiel(TNoeudReferentiel& racine) : TCustomVerifiable(false), FRacine(racine)
{
    // Errors go to the default tracer unless SurErreur is replaced.
    SurErreur = [](IVerifiable&, TErreur* erreur) { erreur->Tracer(0, &TTraceurParDefaut::Traceur()); };
}

// Walks the tree, hands the gathered errors to the inherited Verifier, and only then turns
// verification off. SignalerChangement turns it on again at the next change.
void TVerifierReferentiel::Verifier(TypeOptionsVerification options, TErreur*& erreur)
{
    // Only after a change of the tree: the service loop asks at every pass.
    if (!GetVerificationActive() || (options & GetOptions()) == 0)
        return;
    class TVerifierNoeud : public TCustomTraiterInstance {
    public:
        // Holds a reference to the caller's pointer, so the errors of successive nodes gather in
        // the same place.
        explicit TVerifierNoeud(TErreur*& erreur) : TCustomTraiterInstance(false), Erreur(erreur) {}
        int32_t Traiter(TObject* objet) override
        {
            // A wrong access path ends the visit.
            return static_cast<TNoeudReferentiel*>(objet)->VerifierNoeud(Erreur) ? 1 : 0;
        }
        TErreur*& Erreur;
    } verification(erreur);
    FRacine.PourChaqueNoeud(verification, nullptr);
    TCustomVerifiable::Verifier(options, erreur);
    SetVerificationActive(false);
}

// --- TReferentiel ----------------------------------------------------------------------------

TNoeudReferentiel* TReferentiel::Racine()
{
    // The first call builds the root, has Finaliser called at the end and puts the root among the
    // objects the service verifies. A caller that only wants to look should test Existe first, so
    // as not to create the tree.
    if (RacineReferentiel == nullptr) {
        RacineReferentiel = new TNoeudReferentiel(ClassOf<TArticle>());
        InscrireClasseFinalisable(&TReferentiel::Finaliser);
        TServiceVerifiablesApplication::Ajouter(RacineReferentiel);
    }
    return RacineReferentiel;
}

bool TReferentiel::Existe()
{
    return RacineReferentiel != nullptr;
}

void TReferentiel::Finaliser()
{
    TNoeudReferentiel* racine = RacineReferentiel;
    if (racine == nullptr)
        return;
    // The order matters. The service must stop knowing the root before it is deleted, and the
    // global pointer is cleared first so that a table or reference withdrawn during the deletion
    // finds no tree and returns.
    TServiceVerifiablesApplication::Retirer(racine);
    RacineReferentiel = nullptr;
    delete racine;
}

bool TReferentiel::EnregistrerClasse(TClassRef classeArticle)
{
    // Called for its effect on the tree. The result of EnregistrerClasse is true even for a class
    // that gets no node.
    Racine()->NoeudDeClasse(classeArticle);
    return true;
}

// The table enters first and its reference fields after it, so a refused table leaves no reference
// behind. Entering a reference can make the node of the class designated.
bool TReferentiel::EnregistrerTable(TCustomTable* table)
{
    if (table == nullptr)
        return false;
    TNoeudReferentiel* noeud = Racine()->NoeudDeClasse(table->ClasseArticle());
    if (noeud == nullptr || !noeud->AjouterTable(table))
        return false;
    PourChaqueChampReference(table, [](TChampReference& champ) {
        TReferentiel::EnregistrerReference(&champ, champ.ClasseDesignee());
    });
    return true;
}

void TReferentiel::RetirerTable(TCustomTable* table)
{
    if (RacineReferentiel == nullptr || table == nullptr)
        return;
    // Uses TrouverNoeud rather than NoeudDeClasse, since a withdrawal has no reason to make a
    // node. The references go before the table, the reverse of registration.
    TNoeudReferentiel* noeud = RacineReferentiel->TrouverNoeud(table->ClasseArticle());
    if (noeud == nullptr)
        return;
    PourChaqueChampReference(table, [](TChampReference& champ) {
        TReferentiel::RetirerReference(&champ, champ.ClasseDesignee());
    });
    noeud->RetirerTable(table);
}

void TReferentiel::EnregistrerReference(TChampReference* champ, TClassRef classeDesignee)
{
    // A field whose designated class gets no node is not recorded, and no error is raised.
    if (TNoeudReferentiel* noeud = Racine()->NoeudDeClasse(classeDesignee))
        noeud->AjouterReference(champ);
}

void TReferentiel::RetirerReference(TChampReference* champ, TClassRef classeDesignee)
{
    if (RacineReferentiel == nullptr)
        return;
    if (TNoeudReferentiel* noeud = RacineReferentiel->TrouverNoeud(classeDesignee))
        noeud->RetirerReference(champ);
}

// Makes a new list on each call, separate from the tree's. For a class without a node the list is
// built on a null class and gets no rules.
TListeChampsPublies* TReferentiel::ChampsPublies(TClassRef classeArticle)
{
    TNoeudReferentiel* noeud = Racine()->TrouverNoeud(classeArticle);
    auto* liste = new TListeChampsPublies(noeud != nullptr ? classeArticle : nullptr);
    // The rules declared on the tree's fields come with them (their access information stays there).
    for (int32_t i = 0; noeud != nullptr && i < liste->NombreElements(); ++i) {
        // Both lists were built from the same class, so number i means the same field in each.
        // Fields that are not TChampPublie on both sides carry no rules to copy.
        auto* copie = dynamic_cast<TChampPublie*>(liste->Propriete(i));
        auto* declare = dynamic_cast<TChampPublie*>(noeud->ChampPublie(i));
        if (copie == nullptr || declare == nullptr)
            continue;
        copie->ReferenceIndexee = declare->ReferenceIndexee;
        copie->ReferenceNulle = declare->ReferenceNulle;
        copie->RegleSuppressionReference = declare->RegleSuppressionReference;
        copie->Stockee = declare->Stockee;
    }
    return liste;
}

// The result still belongs to the tree's field, so a caller wanting its own copies it, as the hook
// for derived fields does.
TInfosAcces* TReferentiel::InfosAcces(TClassRef classeArticle, int32_t numeroChamp)
{
    TNoeudReferentiel* noeud = Racine()->TrouverNoeud(classeArticle);
    auto* champ = noeud != nullptr ? dynamic_cast<TChampPublie*>(noeud->ChampPublie(numeroChamp)) : nullptr;
    return champ != nullptr ? champ->InfosAcces() : nullptr;
}

// A null base asks for the tables of all bases, and of none, from this class down. With a base,
// the search ends at the first table of each branch.
std::vector<TCustomTable*> TReferentiel::Tables(TClassRef classeArticle, TBase* base)
{
    TNoeudReferentiel* noeud = Racine()->TrouverNoeud(classeArticle);
    if (noeud == nullptr)
        return {};
    TTrouverTables tables;
    noeud->PourChaqueTable(tables, base);
    return tables.Tables;
}

int32_t TReferentiel::PourChaqueTable(TCustomTraiterInstance& traitement, TBase* base)
{
    return Racine()->PourChaqueTable(traitement, base);
}

std::vector<TCustomTable*> TReferentiel::ToutesLesTables(TBase* base)
{
    // A null base gives an empty list here, where in Tables it means no filter. SupprimerTables
    // therefore deletes nothing for a null base.
    if (RacineReferentiel == nullptr || base == nullptr)
        return {};
    // Every node's table of the base, those below a class that has one included (the walk over tables
    // stops at the first table of a branch).
    class TTablesDeBase : public TCustomTraiterInstance {
    public:
        explicit TTablesDeBase(TBase* base) : TCustomTraiterInstance(false), Base(base) {}
        int32_t Traiter(TObject* objet) override
        {
            TypeBaseEtTable paire;
            // The cast holds because PourChaqueNoeud passes nodes. A node that knows the base only
            // through its descendants has a null table and is skipped.
            if (static_cast<TNoeudReferentiel*>(objet)->Paire(Base, paire) && paire.Table != nullptr)
                Tables.push_back(paire.Table);
            return 0;
        }
        TBase* Base;
        std::vector<TCustomTable*> Tables;
    } tables(base);
    RacineReferentiel->PourChaqueNoeud(tables, base);
    return tables.Tables;
}

// Works from a list gathered beforehand, because each deletion changes the pairs that a walk in
// progress would be reading.
void TReferentiel::SupprimerTables(TBase* base)
{
    // Each table withdraws itself from the referential as it goes.
    for (TCustomTable* table : ToutesLesTables(base))
        delete table;
}

void TReferentiel::CopierTables(TBase* source, TBase* destination)
{
    // The destination is emptied first, as AjouterTable would refuse copies where it already has a
    // pair. Source and destination must be different bases, or the tables would be gone before
    // they are copied.
    SupprimerTables(destination);
    Racine()->CopierTables(source, destination);
}

// Gathers the articles that designate the given one through registered reference fields. Null
// filter and null base impose no restriction; a reference without a table gives an empty list.
TListeArticles* TReferentiel::ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                                  bool avecDoublons, TBase* base)
{
    auto* liste = new TListeArticles(true, true, 32);
    liste->SetAvecDoublons(avecDoublons);
    if (reference.Table == nullptr)
        return liste;
    // Climbs to the root because a field designating a class also accepts articles of derived
    // classes. For an article of B derived from A, the fields designating B are asked, then those
    // designating A, then those designating TArticle.
    for (TNoeudReferentiel* noeud = Racine()->TrouverNoeud(reference.Table->ClasseArticle()); noeud != nullptr;
         noeud = noeud->Pere()) {
        // A copy: a filter may change what the fields designate.
        const std::vector<TChampReference*> champs = noeud->References();
        for (TChampReference* champ : champs) {
            TCustomTable* table = champ->Table();
            if (table == nullptr || (filtre != nullptr && filtre->Transitoire && table->EstTransitoire()))
                continue;
            if (base != nullptr && table->Base() != base)
                continue;
            // The field answers through its index of designating positions when it keeps one.
            std::unique_ptr<TListeArticles> referencants(champ->ArticlesReferencant(reference, filtre));
            // This list lives only for the loop and is deleted by its smart pointer, so the
            // collector must let go of it. Its articles move to the result, which drops repeats if
            // avecDoublons is false.
            referencants->RetirerDuRamasseMiettes();
            for (int32_t i = 0; i < referencants->NombreElements(); ++i)
                liste->Ajouter(referencants->Element(i));
        }
    }
    return liste;
}

TListeArticles* TReferentiel::ArticlesReferencantArticle(TArticle& article, TCustomFiltreArticle* filtre,
                                                         bool avecDoublons, TBase* base)
{
    // Begins with the null reference. If the article leaves its table null, the search returns an
    // empty list.
    TypeReferenceArticle reference = ReferenceArticleNulle;
    article.Reference(reference);
    return ArticlesReferencant(reference, filtre, avecDoublons, base);
}

// The parts are bits: 1 for the tree, 2 for the schema, 4 for the data. So 6 writes schema and
// data without the tree, and 7 writes all three. Tables are gathered only when a bit above the
// first is set.
void TReferentiel::SauverXML(TNoeudXML noeud, uint8_t parties, TBase* base)
{
    if ((parties & 1) != 0)
        Racine()->SauverXML(noeud.AjouterFils("referentiel"), base);
    if (parties <= 1)
        return;
    // The bases that own tables and the tables without base, each once, with their classes.
    TTrouverTables tables;
    Racine()->PourChaqueTable(tables, base);
    std::vector<TBase*> bases;
    std::vector<TCustomTable*> sansBase;
    // Sorts the tables by owner. With a base given, sansBase stays empty and bases holds at most
    // that base.
    for (TCustomTable* table : tables.Tables) {
        if (table->Base() == nullptr)
            sansBase.push_back(table);
        else if (std::find(bases.begin(), bases.end(), table->Base()) == bases.end())
            bases.push_back(table->Base());
    }
    if ((parties & 2) != 0) {
        TNoeudXML schema = noeud.AjouterFils("schema");
        // One table without base stands for its article class, the first one met; the others of
        // that class add nothing to the schema.
        std::vector<TClassRef> classes;
        for (TCustomTable* table : sansBase)
            if (std::find(classes.begin(), classes.end(), table->ClasseArticle()) == classes.end()) {
                classes.push_back(table->ClasseArticle());
                table->SauverXML(schema, 1);
            }
        // Likewise one base for each class of base: two bases of the same class give a single
        // schema entry, that of the first.
        std::vector<std::string> classesBases;
        for (TBase* b : bases)
            if (std::find(classesBases.begin(), classesBases.end(), b->ClassName()) == classesBases.end()) {
                classesBases.push_back(b->ClassName());
                b->SauverXML(schema, 1);
            }
    }
    if ((parties & 4) != 0) {
        // Unlike the schema, the data takes each table without base and each base, since their
        // contents differ.
        TNoeudXML donnees = noeud.AjouterFils("data");
        for (TCustomTable* table : sansBase)
            table->SauverXML(donnees, 2);
        for (TBase* b : bases)
            b->SauverXML(donnees, 2);
    }
}

// --- TBase: the tables of a base, held in the referential's nodes ----------------------------

namespace {

std::map<TClassRef, TCreateurTable>& CreateursTables()
{
    // A local static is built at the first call, so a table class can be registered during program
    // start-up whatever the order in which units are initialised.
    static std::map<TClassRef, TCreateurTable> createurs;
    return createurs;
}

} // namespace

void EnregistrerClasseTable(TClassRef classeTable, TCreateurTable createur)
{
    // Registering the same table class again replaces its creator.
    CreateursTables()[classeTable] = createur;
}

TCreateurTable CreateurTable(TClassRef classeTable)
{
    const auto trouve = CreateursTables().find(classeTable);
    return trouve != CreateursTables().end() ? trouve->second : nullptr;
}

TBase::TBase(std::string nom, uint8_t valeur) : Nom(std::move(nom)), Valeur(valeur)
{
}

// The tables must go while the base is still alive, because each one is withdrawn from the tree by
// its base pointer. The state is changed first, so it already reads as destroyed while they are
// being deleted.
TBase::~TBase()
{
    FEtat = EI_Detruite;
    TReferentiel::SupprimerTables(this);
}

void* TBase::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TCustomSerializable::ObtenirInterface(iid);
}

TClassRef TBase::ClasseTable(TClassRef classeArticle, uint8_t valeur)
{
    (void)classeArticle;
    (void)valeur;
    return ClassOf<TTable>();
}

// Uses the creator of the class that ClasseTable chooses, or that of TTable if the chosen class
// has none. TTable must therefore be registered before the first table is made.
TCustomTable* TBase::CreerTable(TClassRef classeArticle, uint8_t valeur)
{
    TCreateurTable createur = CreateurTable(ClasseTable(classeArticle, valeur));
    if (createur == nullptr)
        createur = CreateurTable(ClassOf<TTable>());
    return createur(classeArticle, 1024, true, this);
}

// Writes the name, then the value, and Lire must read them in that order. The tables are not part
// of it.
void TBase::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Ecrire(formatter, format);
    formatter.EcrireChaine(Nom);
    formatter.EcrireOctetA(Valeur);
}

void TBase::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Lire(formatter, format);
    std::string nom;
    uint8_t valeur = 0;
    // Both values are read into locals and checked before the members are assigned. The byte is
    // not read if the string failed.
    ExigerLecture(formatter.LireChaine(nom) >= 0 && formatter.LireOctetA(valeur) == 1);
    Nom = std::move(nom);
    Valeur = valeur;
}

// Unless sansTables is set, the tables this base had are deleted and replaced by copies of the
// source's.
void TBase::Assigner(TBase& source, bool sansTables)
{
    Nom = source.Nom;
    Valeur = source.Valeur;
    if (!sansTables)
        TReferentiel::CopierTables(&source, this);
}

void TBase::CreerArticlesParDefaut()
{
    for (TCustomTable* table : Tables(ClassOf<TArticle>()))
        if (auto* ordinaire = dynamic_cast<TTable*>(table))
            ordinaire->CreerArticlesParDefaut();
}

std::vector<TCustomTable*> TBase::Tables(TClassRef classeArticle)
{
    // Answering from an absent tree is simply an empty list; going through Racine would build the
    // tree for nothing.
    if (!TReferentiel::Existe())
        return {};
    return TReferentiel::Tables(classeArticle, this);
}

// Gives a table only when there is exactly one. If a base has tables for two classes derived from
// A, asking for A finds two and gives null, as does finding none.
TCustomTable* TBase::Table(TClassRef classeArticle)
{
    const std::vector<TCustomTable*> tables = Tables(classeArticle);
    return tables.size() == 1 ? tables.front() : nullptr;
}

int32_t TBase::NombreTables()
{
    return static_cast<int32_t>(Tables(ClassOf<TArticle>()).size());
}

int32_t TBase::PourChaqueTable(TCustomTraiterInstance& traitement)
{
    return TReferentiel::Existe() ? TReferentiel::PourChaqueTable(traitement, this) : 0;
}

// Uses ToutesLesTables rather than Tables, so that a table lying below another of the same base
// also has its indexes follow the state. Setting the present state again does nothing.
void TBase::FixerEtat(TypeEtatInstance etat)
{
    if (etat == FEtat)
        return;
    FEtat = etat;
    for (TCustomTable* table : TReferentiel::ToutesLesTables(this))
        if (auto* ordinaire = dynamic_cast<TTable*>(table))
            ordinaire->FixerEtatIndex(etat);
}

TNoeudXML TBase::SauverXML(TNoeudXML parent, uint8_t mode)
{
    // Mode 0 writes only the part of the class tree that knows this base, and gives back the
    // parent. Other modes add a "base" element, pass the mode on to the tables and give back the
    // new element.
    if (mode == 0) {
        TReferentiel::SauverXML(parent, 1, this);
        return parent;
    }
    TNoeudXML noeud = parent.AjouterFils("base");
    noeud.FixerAttribut("classe", ClassName());
    for (TCustomTable* table : Tables(ClassOf<TArticle>()))
        table->SauverXML(noeud, mode);
    return noeud;
}

std::string TBase::TexteCourt()
{
    if (!TracageActif())
        return std::string();
    return Format("%s contenant %d tables(s)", {ClassName(), NombreTables()});
}

std::string TBase::TracerProprietes(TCustomTraceur* traceur)
{
    (void)traceur;
    return std::string();
}

// Detail 0 gives the one-line summary. Above that, the tracer visits the tables one by one and
// gathers their text. Both give an empty text when tracing is off.
std::string TBase::Tracer(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    if (detail == 0)
        return TraceurOuDefaut(traceur).EcrireLigne(TexteCourt());
    TTracerInstance tracer(detail, 0, traceur, false);
    PourChaqueTable(tracer);
    return tracer.Texte;
}

// Has to run before CreerTable is used, since the creator of TTable is its last resort.
void InscrireClassesBase()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TBase>();
    InscrireClasseTable<TTable>();
}
