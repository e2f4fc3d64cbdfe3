#include <gtest/gtest.h>

#include <algorithm>

#include "ArticlesFixture.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/Index.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/Referentiel.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/Table.h"
#include "support/InscriptionsDeTest.h"

// A table of the base class alone, as a copy is made: blank, then filled by Assigner.
class TTableSimple : public TCustomTable {
public:
    TTableSimple() = default;
    explicit TTableSimple(TClassRef classe) : TCustomTable(classe, nullptr, 1024) {}
};

namespace {

// Positions given in a row, from 0.
std::vector<int32_t> Allouer(TCustomTable& table, int n)
{
    std::vector<int32_t> positions;
    for (int i = 0; i < n; ++i) {
        int32_t p = -1;
        EXPECT_TRUE(table.NouvellePosition(p));
        positions.push_back(p);
    }
    return positions;
}

TChampEntierTest& ChampEntier(TCustomTable& table, int32_t n)
{
    return dynamic_cast<TChampEntierTest&>(*table.Champ(n));
}

// Replaces the referential's answers for the duration of a test.
class ReferentielRemplace {
public:
    explicit ReferentielRemplace(const CrochetsReferentiel& crochets) : Avant(CrochetsDuReferentiel())
    {
        CrochetsDuReferentiel() = crochets;
    }
    ~ReferentielRemplace() { CrochetsDuReferentiel() = Avant; }

private:
    CrochetsReferentiel Avant;
};

} // namespace

TEST(TablesArticles, NewTableAndPositionsReuseTheLastFreedFirst)
{
    PreparerModeleTest();
    TTableSimple table(ClassOf<TArticleTest>());
    EXPECT_EQ(table.CodeErreur(), 0);
    EXPECT_EQ(table.NombreArticles(), 0);
    for (int32_t p : {0, 1, 5, PositionAucune})
        EXPECT_FALSE(table.EstValide(p)) << p;
    EXPECT_EQ(table.ClasseArticle(), ClassOf<TArticleTest>());
    EXPECT_EQ(table.PremierChamp(), table.Champ(0));

    EXPECT_EQ(Allouer(table, 3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(table.LibererPosition(2));
    EXPECT_TRUE(table.LibererPosition(3));
    EXPECT_EQ(table.NombreArticles(), 1);
    EXPECT_FALSE(table.EstValide(1));
    EXPECT_EQ(Allouer(table, 2), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(table.NombreArticles(), 3);
    EXPECT_EQ(Allouer(table, 1), (std::vector<int32_t>{3}));
}

TEST(TablesArticles, ErrorCodesAndTheirTexts)
{
    PreparerModeleTest();
    TTableSimple table(ClassOf<TArticleTest>());
    Allouer(table, 1);

    // Freeing a number whose position holds nothing.
    EXPECT_FALSE(table.LibererPosition(2));
    EXPECT_EQ(table.CodeErreur(), -1);
    EXPECT_EQ(table.TexteErreur(), "CustomTable : Article inexistant");

    // A table without fields holds no article anywhere.
    TTableSimple vide(ClassOf<TArticleVide>());
    EXPECT_EQ(vide.NombreChamps(), 0);
    EXPECT_FALSE(vide.LibererPosition(1));
    EXPECT_EQ(vide.CodeErreur(), -1);

    struct Cas {
        int32_t code;
        const char* texte;
    };
    for (const Cas& c : {Cas{-6, "CustomTable : Suppression article impossible"},
                         Cas{-7, "CustomTable : Assignation impossible"}, Cas{-8, "CustomTable : Table pleine"},
                         Cas{-2, ""}, Cas{-9, ""}, Cas{3, ""}}) {
        table.FixerErreur(c.code);
        EXPECT_EQ(table.TexteErreur(), c.texte) << c.code;
    }
    TTable indexee(ClassOf<TArticleTest>(), 1024, true, nullptr);
    indexee.FixerErreur(-2);
    EXPECT_EQ(indexee.TexteErreur(), "Table : Création d'un doublon");
    indexee.FixerErreur(-8);
    EXPECT_EQ(indexee.TexteErreur(), "CustomTable : Table pleine");
}

TEST(TablesArticles, WritingIntoAFreePositionIsRefusedAndWritesNothing)
{
    PreparerModeleTest();
    TTableSimple table(ClassOf<TArticleTest>());
    Allouer(table, 3);
    EXPECT_TRUE(table.LibererPosition(2));
    TArticleTest* source = ArticleTransitoire(7, 8);

    EXPECT_FALSE(table.AssignerArticle(*source, 1));
    EXPECT_EQ(table.CodeErreur(), -1);
    EXPECT_TRUE(ChampEntier(table, 0).EstLibre(1));

    // The free position stays free: the next new position is still the freed one, and it starts from
    // the defaults.
    EXPECT_FALSE(table.ModifierArticle(2, *source));
    EXPECT_EQ(table.CodeErreur(), -1);
    EXPECT_TRUE(ChampEntier(table, 0).EstLibre(1));
    EXPECT_EQ(table.NombreArticles(), 2);
    EXPECT_EQ(Allouer(table, 1), (std::vector<int32_t>{1}));
    EXPECT_EQ(ChampEntier(table, 0).Valeur(1), 0);

    EXPECT_TRUE(table.ModifierArticle(2, *source));
    EXPECT_EQ(ChampEntier(table, 0).Valeur(1), 7);
    EXPECT_EQ(ChampEntier(table, 1).Valeur(1), 8);
    source->Rendre();
}

TEST(TablesArticles, AssignmentFromAnotherClassIsRefusedWhole)
{
    PreparerModeleTest();
    TTableSimple table(ClassOf<TArticleTest>());
    Allouer(table, 1);
    ChampEntier(table, 0).FixerValeur(0, 4);
    TArticle* autre = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    EXPECT_FALSE(table.AssignerArticle(*autre, 0));
    EXPECT_EQ(table.CodeErreur(), -7);
    EXPECT_EQ(ChampEntier(table, 0).Valeur(0), 4);
    autre->Rendre();
}

TEST(TablesArticles, CompareTextTraceAndXml)
{
    PreparerModeleTest();
    TTableSimple table(ClassOf<TArticleTest>());
    Allouer(table, 2);
    ChampEntier(table, 0).FixerValeur(0, 3);
    ChampEntier(table, 1).FixerValeur(0, 10);
    ChampEntier(table, 0).FixerValeur(1, 3);
    ChampEntier(table, 1).FixerValeur(1, 12);

    TArticleTest* cle = ArticleTransitoire(3, 10);
    EXPECT_EQ(table.ComparerArticle(0, *cle), 0);
    EXPECT_EQ(table.ComparerArticle(1, *cle), -1); // the article's 10 before the position's 12
    cle->SetCode(5);
    EXPECT_EQ(table.ComparerArticle(0, *cle), 1);
    EXPECT_EQ(table.ComparerArticle(7, *cle), -2);
    TTableSimple vide(ClassOf<TArticleVide>());
    EXPECT_EQ(vide.ComparerArticle(0, *cle), 0);
    cle->Rendre();

    EXPECT_EQ(table.TexteArticle(1), "3 | 12");
    EXPECT_EQ(table.TexteArticle(5), "");
    TCustomTraceur t;
    EXPECT_EQ(table.TracerArticle(0, 0, &t), "TArticleTest\r\n  Code = 3\r\n  Quantite = 10\r\n");
    EXPECT_EQ(table.Trace(), "Table de 'TArticleTest' (2 élément(s))");
    EXPECT_EQ(table.TraceAvecClasse(0, &t), "TTableSimple\r\n");
    table.SetTracageActif(false);
    EXPECT_EQ(table.Trace(), "");
    EXPECT_EQ(table.TexteArticle(1), "");
    EXPECT_EQ(table.TracerArticle(0, 0, &t), "");

    TDocumentXML document;
    TNoeudXML noeud = table.SauverXML(document.CreerDocumentElement("base"), 1);
    EXPECT_EQ(noeud.Nom(), "table");
    EXPECT_EQ(noeud.Attribut("classe"), "TArticleTest");
}

TEST(TablesArticles, CopyRemakesFieldsFreePositionsAndCount)
{
    PreparerModeleTest();
    TTableSimple source(ClassOf<TArticleTest>());
    Allouer(source, 3);
    ChampEntier(source, 0).FixerValeur(2, 42);
    EXPECT_TRUE(source.LibererPosition(2));

    TTableSimple copie;
    copie.Assigner(source, 0, nullptr);
    EXPECT_EQ(copie.ClasseArticle(), ClassOf<TArticleTest>());
    ASSERT_EQ(copie.NombreChamps(), 2);
    EXPECT_NE(copie.Champ(0), source.Champ(0));
    EXPECT_EQ(copie.Champ(0)->Table(), &copie);
    EXPECT_EQ(copie.Champ(1)->Nom, "Quantite");
    EXPECT_EQ(copie.Champ(1)->NumeroChamp(), 1);
    EXPECT_EQ(copie.PremierChamp(), copie.Champ(0));
    EXPECT_EQ(copie.NombreArticles(), 2);
    EXPECT_EQ(ChampEntier(copie, 0).Valeur(2), 42);
    EXPECT_FALSE(copie.EstValide(1));
    int32_t p = -1;
    EXPECT_TRUE(copie.NouvellePosition(p));
    EXPECT_EQ(p, 1);
    // The source is untouched.
    EXPECT_FALSE(source.EstValide(1));
    EXPECT_EQ(source.NombreArticles(), 2);
}

TEST(TablesArticles, DerivedFieldsAreNotCopied)
{
    PreparerModeleTest();
    CrochetsReferentiel crochets = CrochetsDuReferentiel();
    crochets.CreerInfosAccesPourChamp = [](TClassRef, int32_t numero) -> TObject* {
        return numero == 1 ? new TObject() : nullptr;
    };
    ReferentielRemplace garde(crochets);
    TTableSimple table(ClassOf<TArticleTest>());
    ASSERT_TRUE(table.Champ(1)->EstDerive());
    EXPECT_FALSE(table.Champ(0)->EstDerive());
    Allouer(table, 2);
    ChampEntier(table, 0).FixerValeur(0, 5);
    ChampEntier(table, 1).FixerValeur(0, 6);
    EXPECT_TRUE(table.CopierValeurs(table, 0, 1));
    EXPECT_EQ(ChampEntier(table, 0).Valeur(1), 5);
    EXPECT_EQ(ChampEntier(table, 1).Valeur(1), 0);
}

// An article designating two others, whose references may not be null.
class TArticleLie : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    TObject* Lien() const { return nullptr; }
};

namespace {

const TPublicationProprietes<TArticleLie, TArticle> publicationLie({
    ProprieteDe<TArticleLie, TObject*, TObject*>("Premier", "TArticleTest", tkClass, &TArticleLie::Lien, nullptr, 0,
                                                 ClassOf<TArticleTest>()),
    ProprieteDe<TArticleLie, TObject*, TObject*>("Second", "TArticleTest", tkClass, &TArticleLie::Lien, nullptr, 1,
                                                 ClassOf<TArticleTest>()),
});
TInscriptionClasseArticle<TArticleLie> inscriptionLie;

} // namespace

TEST(TablesArticles, RefusedNullReferencesGatherUnderOneError)
{
    PreparerModeleTest();
    TCreateursChamps avant = CreateursChamps();
    CreateursChamps().Reference = [](const std::string& nom, TCustomTable* table, TClassRef classe, int32_t page,
                                      const TProprietePubliee&) -> TCustomChamp* {
        return new TChampReference(nom, false, RSR_Suppression, false, page, classe, table);
    };
    TTableSimple table(ClassOf<TArticleLie>());
    CreateursChamps() = avant;
    ASSERT_EQ(table.NombreChamps(), 2);
    EXPECT_TRUE(table.Champ(0)->EstReference());
    EXPECT_EQ(table.Champ(0)->NomDeType(), "TArticleTest");
    Allouer(table, 1);

    std::unique_ptr<TErreur> erreur(table.VerifierReferencesNulles(0));
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Message, "Erreur de règle d'intégrité du champ référence");
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message,
              "Référence nulle non autorisée pour le champ TArticleLie.Premier");
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(1))->Message,
              "Référence nulle non autorisée pour le champ TArticleLie.Second");

    TTableSimple cibles(ClassOf<TArticleTest>());
    Allouer(cibles, 1);
    dynamic_cast<TChampReference&>(*table.Champ(0)).EcrireReference(0, &cibles, 0);
    dynamic_cast<TChampReference&>(*table.Champ(1)).EcrireReference(0, &cibles, 0);
    EXPECT_EQ(table.VerifierReferencesNulles(0), nullptr);
}

namespace {

std::vector<int32_t> Positions(TListeArticles* brute)
{
    std::unique_ptr<TListeArticles> liste(brute);
    liste->RetirerDuRamasseMiettes();
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < liste->NombreElements(); ++i)
        positions.push_back(liste->Element(i).IndiceArticle);
    return positions;
}

} // namespace

TEST(TablesArticles, AnIndexedReferenceFieldKeepsEachPositionOnceUnderItsValue)
{
    PreparerModeleTest();
    TCreateursChamps avant = CreateursChamps();
    CreateursChamps().Reference = [](const std::string& nom, TCustomTable* table, TClassRef classe, int32_t page,
                                      const TProprietePubliee&) -> TCustomChamp* {
        return new TChampReference(nom, nom == "Premier", RSR_ValeurParDefaut, false, page, classe, table);
    };
    TTableSimple table(ClassOf<TArticleLie>());
    CreateursChamps() = avant;
    TTableSimple cibles(ClassOf<TArticleTest>());
    Allouer(cibles, 2);
    Allouer(table, 4);
    auto& champ = dynamic_cast<TChampReference&>(*table.Champ(0));
    TIndexReferences* index = champ.IndexReferences();
    ASSERT_NE(index, nullptr);
    for (auto [position, cible] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {1, 0}, {0, 1}, {3, PositionAucune}})
        champ.EcrireReference(cible, cible == PositionAucune ? nullptr : &cibles, position);
    // The null reference the field refuses stays out of the index.
    EXPECT_EQ(index->NombreTries() + index->NombreATrier(), 3);

    const auto designe = [&](int32_t position) {
        TypeReferenceArticle reference;
        reference.Table = &cibles;
        reference.IndiceArticle = position;
        return reference;
    };
    const TypeReferenceArticle premiere = designe(0);
    const TypeReferenceArticle seconde = designe(1);
    EXPECT_EQ(Positions(index->ArticlesReferencant(seconde, nullptr)), (std::vector<int32_t>{0, 2}));
    champ.EcrireReference(0, &cibles, 2);
    EXPECT_EQ(index->NombreTries(), 3);
    EXPECT_EQ(Positions(index->ArticlesReferencant(seconde, nullptr)), (std::vector<int32_t>{0}));
    EXPECT_EQ(Positions(index->ArticlesReferencant(premiere, nullptr)), (std::vector<int32_t>{1, 2}));

    int32_t place = 0;
    bool trouve = false;
    EXPECT_EQ(index->ChercherReference(premiere, place, trouve), 0);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(index->PositionALaPosition(place), 1);
    EXPECT_NE(index->ChercherReference(designe(7), place, trouve), 0);
    EXPECT_FALSE(trouve);
    EXPECT_TRUE(Positions(index->ArticlesReferencant(designe(7), nullptr)).empty());

    // The second field is not indexed: the field's answer by a scan is the same, in the same order.
    auto& libre = dynamic_cast<TChampReference&>(*table.Champ(1));
    ASSERT_EQ(libre.IndexReferences(), nullptr);
    for (int32_t position : {2, 1, 0})
        libre.EcrireReference(position == 0 ? 1 : 0, &cibles, position);
    EXPECT_EQ(Positions(champ.ArticlesReferencant(premiere, nullptr)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Positions(libre.ArticlesReferencant(premiere, nullptr)), (std::vector<int32_t>{1, 2}));

    // A copy of the table has its own index, made from the copied values: out of a base the copy's
    // references lose their table, and this field refuses null references.
    TTableSimple copie;
    copie.Assigner(table, 0, nullptr);
    auto& champCopie = dynamic_cast<TChampReference&>(*copie.Champ(0));
    ASSERT_NE(champCopie.IndexReferences(), nullptr);
    EXPECT_NE(champCopie.IndexReferences(), index);
    EXPECT_EQ(champCopie.IndexReferences()->NombreTries(), 0);
    EXPECT_EQ(index->NombreTries(), 3);
}

TEST(TablesArticles, AReferenceFieldOfACopyEntersTheTreeAndLeavesItWithTheCopy)
{
    PreparerModeleTest();
    TTableSimple table(ClassOf<TArticleLie>());
    auto& champ = dynamic_cast<TChampReference&>(*table.Champ(0));
    TNoeudReferentiel* noeud = TReferentiel::Racine()->TrouverNoeud(champ.ClasseDesignee());
    ASSERT_NE(noeud, nullptr);
    const auto& references = noeud->References();
    const auto avant = references.size();
    {
        TTableSimple copie;
        copie.Assigner(table, 0, nullptr);
        auto& champCopie = dynamic_cast<TChampReference&>(*copie.Champ(0));
        EXPECT_EQ(references.size(), avant + 2);
        EXPECT_NE(std::find(references.begin(), references.end(), &champCopie), references.end());
    }
    EXPECT_EQ(references.size(), avant);
}

// An article publishing an interface, whose field class is not among those the tables know.
class TArticleInterface : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    TObject* Lien() const { return nullptr; }
};

namespace {
const TPublicationProprietes<TArticleInterface, TArticle> publicationInterface({
    // A type name that no field class stands for.
    ProprieteDe<TArticleInterface, TObject*, TObject*>("Lien", "TypeSansChamp", tkInteger, &TArticleInterface::Lien,
                                                       nullptr, 0),
});
TInscriptionClasseArticle<TArticleInterface> inscriptionInterface;
} // namespace

TEST(TablesArticles, PropertyWithoutFieldClassCannotMakeATable)
{
    PreparerModeleTest();
    EXPECT_THROW(TTableSimple table(ClassOf<TArticleInterface>()), EChampInconnu);

    // Reference properties get reference fields with the default rules.
    TTableSimple liee(ClassOf<TArticleLie>());
    auto& reference = dynamic_cast<TChampReference&>(*liee.Champ(1));
    EXPECT_TRUE(reference.ReferenceNulle);
    EXPECT_TRUE(reference.ReferenceIndexee);
    EXPECT_EQ(reference.RegleSuppressionReference, RSR_ValeurParDefaut);
    EXPECT_EQ(reference.ClasseDesignee(), ClassOf<TArticleTest>());
}

TEST(TablesArticles, CopyRemakesReferenceFields)
{
    PreparerModeleTest();
    TTableSimple cibles(ClassOf<TArticleTest>());
    Allouer(cibles, 2);
    TTableSimple source(ClassOf<TArticleLie>());
    Allouer(source, 1);
    dynamic_cast<TChampReference&>(*source.Champ(0)).EcrireReference(1, &cibles, 0);

    TTableSimple copie;
    copie.Assigner(source, 0, nullptr);
    ASSERT_EQ(copie.NombreChamps(), 2);
    auto& reference = dynamic_cast<TChampReference&>(*copie.Champ(0));
    EXPECT_EQ(reference.Table(), &copie);
    EXPECT_EQ(reference.ClasseDesignee(), ClassOf<TArticleTest>());
    // A copy made for no base designates no table: references follow the destination base.
    TypeReferenceArticle lue;
    reference.LireReference(0, lue);
    EXPECT_EQ(lue.Table, nullptr);
    EXPECT_EQ(lue.IndiceArticle, 1);
}

// A class that never declared itself as an article class.
class TArticleNonDeclare : public TArticle {
public:
    using TArticle::TArticle;
};

TEST(TablesArticles, UndeclaredClassesHaveNoArticle)
{
    PreparerModeleTest();
    EXPECT_EQ(TArticle::ObtenirArticle(ClassOf<TArticleNonDeclare>(), nullptr, PositionAucune), nullptr);
    EXPECT_EQ(CreerArticle(ClassOf<TArticleNonDeclare>(), nullptr, nullptr, 1, MA_Table), nullptr);
}
