/*
 * Makes tables and articles nameable across stations. An article's reference is its identifier
 * followed by its table's reference; on reading, the table is resolved through the network
 * identifier, the record is found by scanning field 0, and the article is attached to it. The
 * table's identifier counter feeds the creation of articles, so the two classes share it. Base
 * data travels with a table except in the reference and declaration formats.
 */
#include "datafile/articles/ArticleReseau.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include <memory>

#include "datafile/articles/Base.h"
#include "datafile/articles/ServiceVerifiables.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplate.h"

TTableReseau::TTableReseau(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base)
    : TTable(classeArticle, taillePage, avecIndexParDefaut, base)
{
}

TTableReseau::TTableReseau() = default;

TTableReseau::~TTableReseau()
{
    // These withdrawals run before the TTable part is destroyed, so the service and the manager
    // are still given a whole object.
    TServiceVerifiablesApplication::Retirer(this);
    RetirerObjetReseau(this);
}

void* TTableReseau::ObtenirInterface(const TGUID& iid)
{
    // Each interface is a separate base with its own address. The cast must come before the
    // conversion to void*, or the caller would use the pointer with the wrong method table.
    if (iid == ISerializable::IID)
        return static_cast<ISerializable*>(this);
    if (iid == IIdentificationReseau::IID)
        return static_cast<IIdentificationReseau*>(this);
    if (iid == IReferenceReseau::IID)
        return static_cast<IReferenceReseau*>(this);
    if (iid == IContenuReseau::IID)
        return static_cast<IContenuReseau*>(this);
    if (iid == IRequeteReseau::IID)
        return static_cast<IRequeteReseau*>(this);
    if (iid == IReponseReseau::IID)
        return static_cast<IReponseReseau*>(this);
    return TTable::ObtenirInterface(iid);
}

void TTableReseau::Assigner(TCustomTable& source, int32_t option, TBase* base)
{
    TTable::Assigner(source, option, base);
    // Copying from a table that is not a network table leaves the counter and the mode as they
    // were.
    if (auto* reseau = dynamic_cast<TTableReseau*>(&source)) {
        CompteurIdent = reseau->CompteurIdent;
        Mode = reseau->Mode;
    }
}

namespace {

bool FormatAvecBase(TClassRef format)
{
    // A null format differs from both classes, so it answers true and the base is carried.
    return format != ClassOf<TFSObjetParReference>() && format != ClassOf<TFSDeclarationObjet>();
}

} // namespace

void TTableReseau::Ecrire(IFormatter& formatter, TClassRef format)
{
    if (FormatAvecBase(format))
        formatter.EcrireObjet(Base(), nullptr);
}

void TTableReseau::Lire(IFormatter& formatter, TClassRef format)
{
    if (!FormatAvecBase(format))
        return;
    // The base is read even when this table has none, to move the stream past it. Only its name
    // and byte value are copied: with false, Assigner would also replace the tables of the live
    // base, this one included.
    std::unique_ptr<TBase> lue = LireObjetDe<TBase>(formatter);
    if (lue != nullptr && Base() != nullptr)
        Base()->Assigner(*lue, true);
}

void TTableReseau::Declarer(TDeclarationObjetsReseau& declarations)
{
    declarations.Ajouter(new TInfoDeclarationTableReseau(*this, ClasseArticle()->ClassName()));
}

void TTableReseau::AppliquerDeclarations(TDeclarationObjetsReseau& declarations)
{
    // Only the first declaration of the same article class is used. Extraire hands over its
    // ownership, so it is freed once applied, and returning at once avoids going on with an index
    // into a changed list.
    for (int32_t i = 0; i < declarations.Nombre(); ++i) {
        auto* declaration = dynamic_cast<TInfoDeclarationTableReseau*>(declarations.Declaration(i));
        if (declaration == nullptr || declaration->NomClasseArticle != ClasseArticle()->ClassName())
            continue;
        std::unique_ptr<TInfoDeclarationObjetReseau> prise(declarations.Extraire(i));
        prise->Appliquer(*this);
        return;
    }
}

void TTableReseau::EcrireReference(IFormatter& formatter)
{
    EcrireIdentifiant(FIdentifiant, formatter);
}

void TTableReseau::LireReference(IFormatter& formatter)
{
    // Reading into a local leaves FIdentifiant untouched until ExigerLecture has accepted the
    // read.
    TIdentifiantReseau identifiant;
    ExigerLecture(LireIdentifiant(identifiant, formatter));
    FIdentifiant = identifiant;
}

void TArticleReseau::DeclarerIndex(TTable& table)
{
    table.CreerIndexDefinitions("ArticleParIdent", {{0, false, 0}}, ruiCleUnique);
}

TErreur* TArticleReseau::Creer(TCustomTable* table)
{
    auto* reseau = dynamic_cast<TTableReseau*>(table);
    if (reseau == nullptr || reseau->Mode == 1)
        return TArticle::Creer(table);
    const TypeIdent ancien = Ident();
    // With the counter at 41 the article is created as 42. On success the counter becomes 42; on
    // an error it stays at 41, the article takes back its old identifier, and 42 goes to the next
    // creation.
    SetIdent(reseau->CompteurIdent + 1);
    TErreur* erreur = TArticle::Creer(table);
    if (erreur == nullptr)
        ++reseau->CompteurIdent;
    else
        SetIdent(ancien);
    return erreur;
}

TErreur* TArticleReseau::ModifierAvecDrapeau(bool drapeau, TArticle* source)
{
    (void)drapeau;
    return Modifier(source);
}

TErreur* TArticleReseau::SupprimerAvecDrapeau(bool drapeau)
{
    (void)drapeau;
    return Supprimer();
}

void* TArticleReseau::ObtenirInterface(const TGUID& iid)
{
    if (iid == IReferenceReseau::IID)
        return static_cast<IReferenceReseau*>(this);
    return TArticle::ObtenirInterface(iid);
}

void TArticleReseau::EcrireReference(IFormatter& formatter)
{
    TypeReferenceArticle reference;
    Reference(reference);
    auto* table = dynamic_cast<TTableReseau*>(reference.Table);
    // A table is named only with a valid record in it; otherwise a null object is written, so that
    // the reader still finds both parts.
    if (table != nullptr && !table->EstValide(reference.IndiceArticle))
        table = nullptr;
    formatter.EcrireCardinal(Table() != nullptr && EstValide() ? Ident() : 0);
    formatter.EcrireObjet(table, table != nullptr ? ClassOf<TFSObjetParReference>() : nullptr);
}

namespace {

// The network table read by reference; a stream that makes a new object instead (another format)
// names no live table: that object is freed.
TTableReseau* TableLue(IFormatter& formatter)
{
    TObject* objet = formatter.LireObjet(nullptr);
    if (objet == nullptr)
        return nullptr;
    IIdentificationReseau* identification = InterrogerObjet<IIdentificationReseau>(objet);
    // The object counts as the live table only if the manager gives this very object for its
    // identifier; an equal identifier on another object is not enough.
    if (identification == nullptr || ObjetReseau(identification->GetIdentifiantReseau()) != objet) {
        // Clearing the identifier first means that the throwaway no longer bears a live table's
        // identifier when its destructor withdraws it from the manager.
        if (identification != nullptr)
            identification->SetIdentifiantReseau(TIdentifiantReseau{});
        delete objet;
        return nullptr;
    }
    return dynamic_cast<TTableReseau*>(objet);
}

// The position of the live record of that identifier, or PositionAucune.
int32_t PositionDeIdent(TTableReseau& table, TypeIdent ident)
{
    auto* champ = table.NombreChamps() > 0 ? dynamic_cast<TChampIdent*>(table.Champ(0)) : nullptr;
    if (champ == nullptr)
        return PositionAucune;
    // The scan covers the stored positions, valid or not. If 7 stands in an invalid position 2 and
    // a valid position 5, the answer is 5.
    for (int32_t p = 0; p < champ->Valeurs().NombreTotalElements(); ++p)
        if (table.EstValide(p) && champ->Valeur(p) == ident)
            return p;
    return PositionAucune;
}

} // namespace

void TArticleReseau::LireReference(IFormatter& formatter)
{
    TypeIdent ident = 0;
    ExigerLecture(formatter.LireCardinal(ident) == 4);
    TTableReseau* table = TableLue(formatter);
    // Both parts are already read here, so the stream is past the reference whatever follows. A
    // transient, valid article keeps the identifier even when the table or the record is not
    // found.
    if (EstTransitoire() && EstValide())
        SetIdent(ident);
    if (table == nullptr)
        return;
    const int32_t position = PositionDeIdent(*table, ident);
    // Attacher is given the position plus one: the record at position 0 is passed as 1.
    if (position != PositionAucune)
        Attacher(table, position + 1, false);
}

void InscrireClassesArticleReseau()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TTableReseau>();
    // Enters the maker that TBase::CreerTable looks up; without it a base asking for this class
    // would get a plain TTable.
    InscrireClasseTable<TTableReseau>();
    InscrireClasse<TArticleReseau>();
    PublierProprietes<TArticleReseau, TArticle>({
        ProprieteDe<TArticleReseau, TypeIdent>("Ident", "TypeIdent", tkInteger, &TArticleReseau::Ident,
                                               &TArticleReseau::SetIdent, 0),
    });
    InscrireClasseArticle<TArticleReseau>();
}
