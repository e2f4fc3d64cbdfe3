#include <gtest/gtest.h>

#include "datafile/articles/ArticlePersistant.h"
#include "datafile/articles/ArticleReseau.h"
#include "datafile/articles/Base.h"
#include "framework/base/NomsDeClasse.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/base/Streams.h"
#include "support/InscriptionsDeTest.h"

// A base whose tables are network tables.
class TBaseReseau : public TBase {
public:
    using TBase::TBase;
    TClassRef ClasseTable(TClassRef, uint8_t) override { return ClassOf<TTableReseau>(); }
};

namespace {

TArticleReseau* Transitoire(TypeIdent ident)
{
    auto* article = dynamic_cast<TArticleReseau*>(TArticle::ObtenirArticle(ClassOf<TArticleReseau>(), nullptr, PositionAucune));
    article->SetIdent(ident);
    return article;
}

TypeIdent IdentDe(TTableReseau& table, int32_t numero)
{
    return dynamic_cast<TArticleReseau*>(table.Article(numero))->Ident();
}

using Octets = std::vector<uint8_t>;

Octets Chaine(const std::string& texte)
{
    Octets o = {static_cast<uint8_t>(texte.size()), 0, 0, 0};
    o.insert(o.end(), texte.begin(), texte.end());
    return o;
}

Octets Suite(std::initializer_list<Octets> parties)
{
    Octets o;
    for (const Octets& partie : parties)
        o.insert(o.end(), partie.begin(), partie.end());
    return o;
}

Octets Identifiant(const TIdentifiantReseau& id)
{
    return Octets(id.Octets.begin(), id.Octets.end());
}

Octets Ecrit(TObject* objet, TClassRef mode)
{
    TMemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(objet, mode);
    return m.Octets();
}

const TInscriptionClasse<TBaseReseau> InscriptionBase;

} // namespace

TEST(ArticleReseau, ArticlesTakeTheTableIdentifiersInTurn)
{
    TTableReseau table(ClassOf<TArticleReseau>(), 1024, true, nullptr);
    ASSERT_NE(table.Index(1), nullptr);
    EXPECT_EQ(table.Index(1)->Nom, "ArticleParIdent");
    EXPECT_EQ(table.Champ(0)->ClassName(), "TChampIdent");
    for (int i = 0; i < 2; ++i) {
        TArticleReseau* article = Transitoire(0);
        std::unique_ptr<TErreur> erreur(article->Creer(&table));
        EXPECT_EQ(erreur, nullptr);
    }
    EXPECT_EQ(IdentDe(table, 1), 1u);
    EXPECT_EQ(IdentDe(table, 2), 2u);
    EXPECT_EQ(table.CompteurIdent, 2u);

    // Mode 1 keeps the identifier given; a taken identifier is refused and the counter stays.
    table.Mode = 1;
    TArticleReseau* garde = Transitoire(50);
    std::unique_ptr<TErreur> accepte(garde->Creer(&table));
    EXPECT_EQ(accepte, nullptr);
    EXPECT_EQ(IdentDe(table, 3), 50u);
    TArticleReseau* doublon = Transitoire(2);
    std::unique_ptr<TErreur> refus(doublon->Creer(&table));
    EXPECT_NE(refus, nullptr);
    EXPECT_EQ(table.CodeErreur(), ErreurDoublon);
    EXPECT_EQ(table.CompteurIdent, 2u);
    EXPECT_EQ(table.NombreArticles(), 3);
}

TEST(ArticleReseau, TablesDeclareThemselvesAndTakeTheirDeclaration)
{
    auto* table = new TTableReseau(ClassOf<TArticlePersistant>(), 1024, true, nullptr);
    EXPECT_EQ(table->Index(2)->Nom, "ArticleParPosition");
    EnregistrerObjetReseau(table);
    const TIdentifiantReseau id = table->GetIdentifiantReseau();
    TDeclarationObjetsReseau declarations;
    table->Declarer(declarations);
    ASSERT_EQ(declarations.Nombre(), 1);
    auto* declaration = dynamic_cast<TInfoDeclarationTableReseau*>(declarations.Declaration(0));
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->NomClasseArticle, "TArticlePersistant");
    EXPECT_EQ(declaration->Identifiant, id);

    // The peer's table of the same article class takes the declared identifier.
    TTableReseau pair(ClassOf<TArticlePersistant>(), 1024, true, nullptr);
    declarations.Ajouter(new TInfoDeclarationTableReseau(*table, "TAutreClasse"));
    RetirerObjetReseau(table);
    pair.AppliquerDeclarations(declarations);
    EXPECT_EQ(pair.GetIdentifiantReseau(), id);
    EXPECT_EQ(ObjetReseau(id), &pair);
    ASSERT_EQ(declarations.Nombre(), 1);
    EXPECT_EQ(dynamic_cast<TInfoDeclarationTableReseau*>(declarations.Declaration(0))->NomClasseArticle,
              "TAutreClasse");

    // Freed, a table leaves the manager, which would otherwise free it a second time.
    delete table;
}

TEST(ArticleReseau, TablesCarryTheirBaseInEveryModeButByReferenceAndByDeclaration)
{
    TBaseReseau base("Lycee", 3);
    auto* table = dynamic_cast<TTableReseau*>(base.CreerTable(ClassOf<TArticleReseau>()));
    ASSERT_NE(table, nullptr);
    EnregistrerObjetReseau(table);
    const Octets id = Identifiant(table->GetIdentifiantReseau());
    const Octets baseEcrite = Suite({Chaine("TBaseReseau"), Chaine("NIL"), Chaine("Lycee"), {3}});

    EXPECT_EQ(Ecrit(table, ClassOf<TFSObjetParReference>()),
              Suite({Chaine("TTableReseau"), Chaine("TFSObjetParReference"), id}));
    EXPECT_EQ(Ecrit(table, ClassOf<TFSDeclarationObjet>()), Suite({Chaine("TTableReseau"), Chaine("TFSDeclarationObjet")}));
    EXPECT_EQ(Ecrit(table, ClassOf<TFSContenuObjet>()),
              Suite({Chaine("TTableReseau"), Chaine("TFSContenuObjet"), id, baseEcrite}));
    EXPECT_EQ(Ecrit(table, ClassOf<TFSModeRequete>()), Suite({Chaine("TTableReseau"), Chaine("TFSModeRequete"), baseEcrite}));
    EXPECT_EQ(Ecrit(table, ClassOf<TFSModeReponse>()), Suite({Chaine("TTableReseau"), Chaine("TFSModeReponse"), baseEcrite}));
    EXPECT_EQ(Ecrit(table, nullptr), Suite({Chaine("TTableReseau"), Chaine("NIL"), baseEcrite}));

    // Read back by content, the live table named takes the base's name and byte value.
    const Octets recu = Suite({Chaine("TTableReseau"), Chaine("TFSContenuObjet"), id,
                               Chaine("TBaseReseau"), Chaine("NIL"), Chaine("College"), {7}});
    TMemoryStream m(recu);
    TBinaryFormatter f(&m);
    EXPECT_EQ(f.LireObjet(nullptr), table);
    EXPECT_EQ(base.Nom, "College");
    EXPECT_EQ(base.Valeur, 7);
    EXPECT_EQ(base.NombreTables(), 1);

    // A table without base writes "NIL" for it.
    TTableReseau seule(ClassOf<TArticleReseau>(), 1024, true, nullptr);
    EXPECT_EQ(Ecrit(&seule, ClassOf<TFSModeRequete>()), Suite({Chaine("TTableReseau"), Chaine("TFSModeRequete"), Chaine("NIL")}));
}

TEST(ArticleReseau, ReferencePartIsTheIdentifierAndTheTableByReference)
{
    TTableReseau table(ClassOf<TArticleReseau>(), 1024, true, nullptr);
    EnregistrerObjetReseau(&table);
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TErreur> erreur(Transitoire(0)->Creer(&table));
        ASSERT_EQ(erreur, nullptr);
    }
    auto* deuxieme = dynamic_cast<TArticleReseau*>(table.Article(2));
    TMemoryStream m;
    TBinaryFormatter f(&m);
    deuxieme->EcrireReference(f);
    const Octets attendu =
        Suite({{2, 0, 0, 0}, Chaine("TTableReseau"), Chaine("TFSObjetParReference"), Identifiant(table.GetIdentifiantReseau())});
    EXPECT_EQ(m.Octets(), attendu);

    // Read into a transient article, it designates that record without loading it.
    TArticleReseau* lecteur = Transitoire(0);
    f.SetPosition(0);
    lecteur->LireReference(f);
    EXPECT_EQ(lecteur->Numero(), 2);
    EXPECT_EQ(lecteur->Ident(), 2u);

    // An article of a table that is not named across stations, or of no record, names no table.
    TTable ordinaire(ClassOf<TArticleReseau>(), 1024, true, nullptr);
    std::unique_ptr<TErreur> erreur(Transitoire(5)->Creer(&ordinaire));
    ASSERT_EQ(erreur, nullptr);
    TMemoryStream mo;
    TBinaryFormatter fo(&mo);
    dynamic_cast<TArticleReseau*>(ordinaire.Article(1))->EcrireReference(fo);
    EXPECT_EQ(mo.Octets(), Suite({{5, 0, 0, 0}, Chaine("NIL")}));

    // A stream that makes a new table instead of naming a live one leaves the article alone.
    const Octets faux = Suite({{2, 0, 0, 0}, Chaine("TTableReseau"), Chaine("NIL"), Chaine("NIL")});
    TMemoryStream mf(faux);
    TBinaryFormatter ff(&mf);
    TArticleReseau* autre = Transitoire(0);
    autre->LireReference(ff);
    EXPECT_EQ(autre->Numero(), PositionAucune);
    RetirerObjetReseau(&table);
}

TEST(ArticleReseau, BasesMakeAndCopyTheirOwnTableClass)
{
    TBaseReseau base("source", 0);
    auto* table = dynamic_cast<TTableReseau*>(base.CreerTable(ClassOf<TArticleReseau>()));
    ASSERT_NE(table, nullptr);
    std::unique_ptr<TErreur> erreur(Transitoire(0)->Creer(table));
    ASSERT_EQ(erreur, nullptr);

    // The copy is a network table that goes on from the source's last identifier.
    TBaseReseau copie("copie", 0);
    copie.Assigner(base);
    auto* copiee = dynamic_cast<TTableReseau*>(copie.Table(ClassOf<TArticleReseau>()));
    ASSERT_NE(copiee, nullptr);
    EXPECT_EQ(copiee->CompteurIdent, 1u);
    std::unique_ptr<TErreur> suivante(Transitoire(0)->Creer(copiee));
    EXPECT_EQ(suivante, nullptr);
    EXPECT_EQ(IdentDe(*copiee, 2), 2u);

    // A base of the plain kind makes plain tables.
    TBase ordinaire("ordinaire", 0);
    TCustomTable* simple = ordinaire.CreerTable(ClassOf<TArticleReseau>());
    EXPECT_EQ(simple->ClassName(), "TTable");
}
