#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/Table.h"
#include "support/InscriptionsDeTest.h"

// An article designating an article of TArticleTest.
class TArticleRenvoi : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    TObject* Cible() const { return nullptr; }
};

namespace {

const TPublicationProprietes<TArticleRenvoi, TArticle> publicationRenvoi({
    ProprieteDe<TArticleRenvoi, TObject*, TObject*>("Cible", "TArticleTest", tkClass, &TArticleRenvoi::Cible, nullptr,
                                                    0, ClassOf<TArticleTest>()),
});
TInscriptionClasseArticle<TArticleRenvoi> inscriptionRenvoi;

// The designating tables the referential would know, and the rule their reference fields get.
std::vector<TCustomTable*> TablesReferencantes;
TypeRegleSuppressionReference RegleCourante = RSR_ValeurParDefaut;

// What the referential answers: the designating articles of the known tables that the filter takes.
TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle& filtre)
{
    auto* liste = new TListeArticles(false);
    for (TCustomTable* table : TablesReferencantes)
        for (int32_t n = 0; n < table->NombreChamps(); ++n) {
            auto* champ = dynamic_cast<TChampReference*>(table->Champ(n));
            if (champ == nullptr)
                continue;
            for (int32_t p = 0; p < table->NombreArticles() + 8; ++p) {
                TypeReferenceArticle valeur;
                champ->LireReference(p, valeur);
                if (!table->EstValide(p) || valeur.Table != reference.Table || valeur.IndiceArticle != reference.IndiceArticle)
                    continue;
                TypeReferenceArticle designant;
                designant.IndiceArticle = p;
                designant.Table = table;
                filtre.FixerReference(designant);
                if (filtre.Filtrer(*champ))
                    liste->Ajouter(designant);
            }
        }
    return liste;
}

// A referential that knows the given designating table, whose fields take the given rule.
class Referentiel {
public:
    Referentiel() : Avant(CrochetsDuReferentiel()), CreateursAvant(CreateursChamps())
    {
        CrochetsReferentiel crochets = Avant;
        crochets.ArticlesReferencant = &ArticlesReferencant;
        CrochetsDuReferentiel() = crochets;
        CreateursChamps().Reference = [](const std::string& nom, TCustomTable* table, TClassRef classe, int32_t page,
                                         const TProprietePubliee&) -> TCustomChamp* {
            return new TChampReference(nom, true, RegleCourante, true, page, classe, table);
        };
    }
    ~Referentiel()
    {
        CrochetsDuReferentiel() = Avant;
        CreateursChamps() = CreateursAvant;
        TablesReferencantes.clear();
    }

private:
    CrochetsReferentiel Avant;
    TCreateursChamps CreateursAvant;
};

struct Donnees {
    std::unique_ptr<TTable> Cibles;
    std::unique_ptr<TTable> Renvois;
};

// Two targets; one designating article pointing at the first target under the rule.
Donnees Preparer(TypeRegleSuppressionReference regle)
{
    PreparerModeleTest();
    RegleCourante = regle;
    Donnees d;
    d.Cibles = std::make_unique<TTable>(ClassOf<TArticleTest>(), 1024, true, nullptr);
    for (int32_t code : {1, 2}) {
        TArticleTest* a = ArticleTransitoire(code, 0);
        delete a->Creer(d.Cibles.get());
        a->Rendre();
    }
    d.Renvois = std::make_unique<TTable>(ClassOf<TArticleRenvoi>(), 1024, true, nullptr);
    int32_t p = -1;
    d.Renvois->NouvellePosition(p);
    dynamic_cast<TChampReference&>(*d.Renvois->Champ(0)).EcrireReference(0, d.Cibles.get(), p);
    TablesReferencantes.push_back(d.Renvois.get());
    return d;
}

std::string MessageRegle(TErreur* erreur)
{
    return erreur != nullptr ? erreur->Message : "(aucune)";
}

} // namespace

TEST(ReglesSuppression, ForbiddenWhileDesignated)
{
    Referentiel referentiel;
    Donnees d = Preparer(RSR_SuppressionInterdite);
    std::unique_ptr<TErreur> erreur(d.Cibles->Article(1)->TesterSuppression());
    EXPECT_EQ(MessageRegle(erreur.get()), "Suppression article Impossible : TArticleTest");
    erreur.reset(d.Cibles->Article(2)->TesterSuppression());
    EXPECT_EQ(erreur, nullptr);

    erreur.reset(d.Cibles->Article(1)->Supprimer());
    EXPECT_EQ(MessageRegle(erreur.get()), "TArticleTest.Supprimer : Impossible de supprimer l'article");
    EXPECT_EQ(d.Cibles->TexteErreur(), "CustomTable : Suppression article impossible");
    EXPECT_EQ(d.Cibles->NombreArticles(), 2);
    EXPECT_EQ(d.Renvois->NombreArticles(), 1);

    // Of a list of both targets, the second alone may be deleted.
    TListeArticles liste(false);
    liste.AjouterArticle(*d.Cibles->Article(1));
    liste.AjouterArticle(*d.Cibles->Article(2));
    TListeArticles* supprimables = d.Cibles->Article(1)->ListerSupprimables(liste);
    ASSERT_NE(supprimables, nullptr);
    ASSERT_EQ(supprimables->NombreElements(), 1);
    EXPECT_EQ(supprimables->Element(0).IndiceArticle, 1);
    EXPECT_TRUE(supprimables->DansRamasseMiettes());
}

TEST(ReglesSuppression, DesignatingArticlesGoWithTheDesignatedOne)
{
    Referentiel referentiel;
    Donnees d = Preparer(RSR_Suppression);
    std::unique_ptr<TErreur> erreur(d.Cibles->Article(1)->Supprimer());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(d.Cibles->NombreArticles(), 1);
    EXPECT_EQ(d.Renvois->NombreArticles(), 0);
}

TEST(ReglesSuppression, DesignatingFieldsFallBackOnTheDefault)
{
    Referentiel referentiel;
    Donnees d = Preparer(RSR_ValeurParDefaut);
    std::unique_ptr<TErreur> erreur(d.Cibles->Article(1)->Supprimer());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(d.Cibles->NombreArticles(), 1);
    ASSERT_EQ(d.Renvois->NombreArticles(), 1);
    TypeReferenceArticle valeur;
    d.Renvois->Champ(0)->LireReference(0, valeur);
    EXPECT_TRUE(EstReferenceNulle(valeur));
}

TEST(ReglesSuppression, ATableListsItsArticlesDesignatingAnArticleThroughOneOfItsFields)
{
    Referentiel referentiel;
    Donnees d = Preparer(RSR_ValeurParDefaut);
    TypeReferenceArticle cible;
    cible.Table = d.Cibles.get();
    cible.IndiceArticle = 0;
    std::unique_ptr<TListeArticles> liste(d.Renvois->ArticlesReferencant(cible, 0, nullptr));
    ASSERT_NE(liste, nullptr);
    liste->RetirerDuRamasseMiettes();
    ASSERT_EQ(liste->NombreElements(), 1);
    EXPECT_EQ(liste->Element(0).Table, d.Renvois.get());
    EXPECT_EQ(liste->Element(0).IndiceArticle, 0);
    // A number that names no reference field gives no list.
    EXPECT_EQ(d.Renvois->ArticlesReferencant(cible, 3, nullptr), nullptr);
}
