#include "datafile/articles/ArticleReseau.h"

#include <memory>

#include "datafile/articles/ServiceVerifiables.h"
#include "framework/base/NomsDeClasse.h"
#include "platform/Streams.h"
#include "platform/TextesFlux.h"

namespace {

const TInscriptionClasse<TTableReseau> InscriptionTable;
const TPublicationProprietes<TArticleReseau, TArticle> PublicationArticle({
    ProprieteDe<TArticleReseau, TypeIdent>("Ident", "TypeIdent", tkInteger, &TArticleReseau::Ident,
                                           &TArticleReseau::SetIdent, 0),
});
const TInscriptionClasseArticle<TArticleReseau> InscriptionArticle;

} // namespace

TTableReseau::TTableReseau(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base)
    : TTable(classeArticle, taillePage, avecIndexParDefaut, base)
{
}

TTableReseau::~TTableReseau()
{
    TServiceVerifiablesApplication::Retirer(this);
    RetirerObjetReseau(this);
}

void* TTableReseau::ObtenirInterface(const TGUID& iid)
{
    if (iid == IIdentificationReseau::IID)
        return static_cast<IIdentificationReseau*>(this);
    if (iid == IReferenceReseau::IID)
        return static_cast<IReferenceReseau*>(this);
    return TTable::ObtenirInterface(iid);
}

void TTableReseau::Declarer(TDeclarationObjetsReseau& declarations)
{
    declarations.Ajouter(new TInfoDeclarationTableReseau(*this, ClasseArticle()->ClassName()));
}

void TTableReseau::AppliquerDeclarations(TDeclarationObjetsReseau& declarations)
{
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
    formatter.EcrireBloc(FIdentifiant.Octets.data(), static_cast<int32_t>(FIdentifiant.Octets.size()));
}

void TTableReseau::LireReference(IFormatter& formatter)
{
    TIdentifiantReseau identifiant;
    if (formatter.LireBloc(identifiant.Octets.data(), static_cast<int32_t>(identifiant.Octets.size())) != 16)
        throw EReadError(TexteErreurLectureFlux());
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
