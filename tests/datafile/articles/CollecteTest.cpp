#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/ServiceCollectables.h"
#include "datafile/articles/Table.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/base/RamasseMiettes.h"

namespace {

TTableDeTransitoires* TransitoiresDe(TClassRef classe = ClassOf<TArticleTest>())
{
    return TTableDeTransitoires::TableDeTransitoires(classe);
}

// The lines the default tracer writes while the guard lives.
class LignesTracees {
public:
    LignesTracees() : Avant(TTraceurParDefaut::Traceur().SurLigne)
    {
        TTraceurParDefaut::Traceur().SurLigne = [this](TCustomTraceur&, const std::string& ligne) {
            Lignes.push_back(ligne);
        };
    }
    ~LignesTracees() { TTraceurParDefaut::Traceur().SurLigne = Avant; }
    std::vector<std::string> Lignes;

private:
    TCustomTraceur::TSurLigne Avant;
};

// One collection of the application's service, as a pass of the main loop makes it.
void Collecter()
{
    TErreur* erreur = nullptr;
    TServiceCollectablesApplication::ServiceCourant();
    TServiceCollectablesApplication::Service()->Collecter(OptionCollecte(OC_Globale), erreur);
    delete erreur;
}

} // namespace

// A collectable that fails each collection with its own error.
class TCollectableEnEchec : public TCustomCollectable {
public:
    explicit TCollectableEnEchec(std::string message) : TCustomCollectable(false), Texte(std::move(message)) {}
    void Collecter(TypeOptionsCollecte, TErreur*& erreur) override { erreur = new TErreur(Texte); }
    std::string Texte;
};

TEST(FabriquesArticles, OneObjectPerRecordUntilTheRecordGoes)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleTest>(), 1024, true, nullptr);
    for (int i = 0; i < 2; ++i) {
        TArticleTest* a = ArticleTransitoire(i, i);
        delete a->Creer(&table);
        a->Rendre();
    }
    TFabriqueArticles& fabrique = *table.Fabrique();
    TArticle* premier = fabrique.ObtenirArticle(0);
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(fabrique.ObtenirArticle(0), premier);
    EXPECT_EQ(fabrique.ObtenirArticle(5), nullptr);
    EXPECT_EQ(table.CodeErreur(), -1);

    // The object of a deleted record is detached and another record gets another object.
    delete premier->Supprimer();
    EXPECT_EQ(premier->Etat(), TArticle::EtatDetache);
    EXPECT_EQ(fabrique.ObtenirArticle(0), nullptr);
    EXPECT_EQ(fabrique.ArticlesLibres().NombreElements(), 1);
    TArticleTest* nouveau = ArticleTransitoire(9, 9);
    delete nouveau->Creer(&table);
    nouveau->Rendre();
    TArticle* remplacant = fabrique.ObtenirArticle(0);
    ASSERT_NE(remplacant, nullptr);
    EXPECT_TRUE(remplacant->EstValide());
    EXPECT_EQ(dynamic_cast<TArticleTest*>(remplacant)->Code(), 9);

    // A collection frees every object handed out, without a word for table articles.
    LignesTracees traces;
    fabrique.Collecter(0, *std::make_unique<TErreur*>(nullptr));
    EXPECT_EQ(fabrique.ArticlesUtilises().NombreElements(), 0);
    EXPECT_EQ(fabrique.ArticlesLibres().NombreElements(), 0);
    EXPECT_TRUE(traces.Lignes.empty());
    EXPECT_NE(fabrique.ObtenirArticle(1), nullptr);
}

TEST(FabriquesArticles, TransientArticlesAreReusedLastCreatedFirst)
{
    PreparerModeleTest();
    Collecter();
    TFabriqueArticles& fabrique = *TransitoiresDe()->Fabrique();
    TArticleTest* a = ArticleTransitoire(1, 1);
    TArticleTest* b = ArticleTransitoire(2, 2);
    TArticleTest* c = ArticleTransitoire(3, 3);
    a->Rendre();
    c->Rendre();
    EXPECT_EQ(fabrique.ArticlesLibres().NombreElements(), 2);
    // The last created of the free ones, loaded anew.
    TArticleTest* reutilise = ArticleTransitoire(4, 4);
    EXPECT_EQ(reutilise, c);
    EXPECT_EQ(reutilise->Code(), 4);
    EXPECT_EQ(ArticleTransitoire(5, 5), a);
    EXPECT_EQ(fabrique.ArticlesLibres().NombreElements(), 0);

    // An article of another factory is not taken back.
    TArticle* etranger = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    EXPECT_FALSE(fabrique.RendreTransitoire(etranger));
    EXPECT_FALSE(fabrique.RendreTransitoire(nullptr));
    etranger->Rendre();
    a->Rendre();
    b->Rendre();
    c->Rendre();
}

TEST(FabriquesArticles, CollectionWarnsOfTransientArticlesNotGivenBack)
{
    PreparerModeleTest();
    Collecter();
    TArticleTest* oublie = ArticleTransitoire(1, 1);
    TArticleTest* rendu = ArticleTransitoire(2, 2);
    const int32_t handle = oublie->Handle();
    rendu->Rendre();
    const int32_t avant = TransitoiresDe()->NombreArticles();
    ASSERT_EQ(avant, 2);
    LignesTracees traces;
    Collecter();
    ASSERT_EQ(traces.Lignes.size(), 1u);
    EXPECT_NE(traces.Lignes[0].find("Attention : Collecter d'une instance valide : Class = TArticleTest; Handle = "
                                    + std::to_string(handle)),
              std::string::npos)
        << traces.Lignes[0];
    // The freed articles gave their positions back.
    EXPECT_EQ(TGestionnaireTablesTransitoires::TableExistante(ClassOf<TArticleTest>()), nullptr);
}

TEST(TablesTransitoires, OneTablePerClassFreedOnePassAfterItIsEmpty)
{
    PreparerModeleTest();
    TTableDeTransitoires* t1 = TransitoiresDe();
    EXPECT_EQ(TransitoiresDe(), t1);
    TTableDeTransitoires* t2 = TransitoiresDe(ClassOf<TArticleVide>());
    EXPECT_NE(t2, t1);
    EXPECT_TRUE(t1->EstTransitoire());
    EXPECT_EQ(t1->ChampOrigine()->NumeroChamp(), t1->NombreChamps());
    EXPECT_EQ(t1->ChampOrigine()->Nom, "ArticleOrigine");
    EXPECT_EQ(t2->PremierChamp(), static_cast<TCustomChamp*>(t2->ChampOrigine()));

    TArticle* article = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    EXPECT_TRUE(article->EstValide());
    EXPECT_EQ(t2->NombreArticles(), 1);
    article->Rendre();

    // First pass: the factory frees the article, the empty table goes to the collector.
    TServicesApplication::TraiterServices();
    EXPECT_EQ(TGestionnaireTablesTransitoires::TableExistante(ClassOf<TArticleVide>()), nullptr);
    EXPECT_TRUE(TRamasseMiettes::Contient(t2));
    // Second pass: the collector frees it.
    TServicesApplication::TraiterServices();
    EXPECT_FALSE(TRamasseMiettes::Contient(t2));
    TArticle* suivant = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    EXPECT_TRUE(suivant->EstValide());
    EXPECT_NE(TGestionnaireTablesTransitoires::TableExistante(ClassOf<TArticleVide>()), nullptr);
    suivant->Rendre();
}

TEST(TablesTransitoires, CopyFromATransientArticleTakesItsOrigin)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TArticleTest* a = ArticleTransitoire(1, 2);
    delete a->Creer(&table);
    EXPECT_EQ(a->Numero(), 1);
    TArticleTest* b = ArticleTransitoire(0, 0);
    EXPECT_TRUE(b->Copier(*a));
    EXPECT_EQ(b->Numero(), 1);
    EXPECT_EQ(TransitoiresDe()->TableOrigine(b->Position()), &table);
    EXPECT_EQ(b->Quantite(), 2);

    // Assigning copies the values alone.
    TArticleTest* c = ArticleTransitoire(0, 0);
    EXPECT_TRUE(c->Assigner(*a));
    EXPECT_EQ(c->Numero(), PositionAucune);
    EXPECT_EQ(c->Code(), 1);

    // An ordinary table's deletion makes its transient copies stand for nothing.
    delete table.Article(1)->Supprimer();
    EXPECT_EQ(a->Numero(), PositionAucune);
    EXPECT_EQ(b->Numero(), PositionAucune);
    for (TArticleTest* x : {a, b, c})
        x->Rendre();
}

TEST(ServiceCollectables, OptionsAndErrorsOfTheCollectables)
{
    PreparerModeleTest();
    TServiceCollectables& service = *dynamic_cast<TServiceCollectables*>(TServiceCollectablesApplication::ServiceCourant());
    EXPECT_EQ(service.GetNom(), "TServiceCollectablesApplication");
    EXPECT_EQ(service.GetNiveau(), 2);
    EXPECT_EQ(service.GetOptions(), OptionCollecte(OC_Globale));

    // Without common options nothing is collected (earlier tests may have left articles in use).
    const int32_t utilises = TransitoiresDe()->Fabrique()->ArticlesUtilises().NombreElements();
    TArticleTest* article = ArticleTransitoire(1, 1);
    service.RetirerOptions(OptionCollecte(OC_Globale));
    EXPECT_EQ(service.GetOptions(), 0);
    Collecter();
    EXPECT_TRUE(article->EstValide());
    EXPECT_EQ(TransitoiresDe()->Fabrique()->ArticlesUtilises().NombreElements(), utilises + 1);
    service.AjouterOptions(OptionCollecte(OC_Globale));
    article->Rendre();

    // Not a collectable: refused.
    TObjetInterfacable quelconque;
    EXPECT_FALSE(service.Ajouter(&quelconque));

    TCollectableEnEchec premier("premier");
    TCollectableEnEchec second("second");
    EXPECT_TRUE(service.Ajouter(&premier));
    EXPECT_FALSE(service.Ajouter(&premier));
    EXPECT_TRUE(service.Ajouter(&second));
    std::unique_ptr<TObject> resultat(service.Executer());
    EXPECT_TRUE(service.Retirer(&premier));
    EXPECT_TRUE(service.Retirer(&second));
    auto* erreur = dynamic_cast<TErreur*>(resultat.get());
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Message, "TServiceCollectables.Collecter");
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message, "premier");
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(1))->Message, "second");
}

TEST(Abonnements, FreedSubscribersAreWithdrawn)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TArticleTest* a = ArticleTransitoire(1, 1);
    delete a->Creer(&table);
    TCustomChamp* champ = table.Champ(0);

    struct Compteur : TObjetAbonne {
        int Recus = 0;
        bool Recevoir(TObject*, TypeEventId, TObject*) override
        {
            ++Recus;
            return true;
        }
    };
    auto abonne = std::make_unique<Compteur>();
    abonne->Abonner(champ, {champ->EvenementModification()});
    champ->CopierValeur(*TransitoiresDe()->Champ(0), a->Position(), 0);
    EXPECT_EQ(abonne->Recus, 1);
    abonne.reset();
    EXPECT_EQ(champ->Abonnes()->NombreCouples(), 0);
    champ->CopierValeur(*TransitoiresDe()->Champ(0), a->Position(), 0); // reaches nobody

    // A field that goes first is forgotten by its subscribers (which then leave nothing).
    {
        Compteur survivant;
        {
            TChampEntierTest temporaire("T", &table, 1024, 0, 0);
            temporaire.Abonner(&survivant, {temporaire.EvenementModification()});
        }
    }
    a->Rendre();
}

TEST(TablesTransitoires, FinalisationFreesEveryTableStillHeld)
{
    PreparerModeleTest();
    TArticle* article = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    TTableDeTransitoires* table = TransitoiresDe(ClassOf<TArticleVide>());
    // Handed to the collector as well: it must not be freed twice.
    TRamasseMiettes::Ajouter(table);
    (void)article;
    TGestionnaireTablesTransitoires::Finaliser();
    EXPECT_EQ(TGestionnaireTablesTransitoires::NombreTables(), 0);
    EXPECT_FALSE(TRamasseMiettes::Contient(table));
    // Made again on demand.
    TArticle* suivant = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    EXPECT_TRUE(suivant->EstValide());
    suivant->Rendre();
}
