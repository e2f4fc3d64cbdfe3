#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ArrayOfArticle.h"
#include "datafile/articles/Table.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"

// A second field class standing for a name already taken.
class TChampConcurrent : public TChampEntierTest {
public:
    using TChampEntierTest::TChampEntierTest;
    static std::optional<std::vector<std::string>> TypesGeres() { return std::vector<std::string>{"entiertest", "AUTRE"}; }
};

// A field class that stands for no type name.
class TChampSansType : public TChampEntierTest {
public:
    using TChampEntierTest::TChampEntierTest;
    static std::optional<std::vector<std::string>> TypesGeres() { return std::nullopt; }
};

TEST(TypesDeChamps, RegistryMatchesNamesWithoutCaseAndKeepsTheFirstClass)
{
    PreparerModeleTest();
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampConcurrent>());
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampSansType>());
    for (const char* nom : {"ENTIERTEST", "entiertest", "EntierTest", "entier32test"})
        EXPECT_EQ(TCustomChamp::ClasseDuType(nom), ClasseChamp<TChampEntierTest>()) << nom;
    EXPECT_EQ(TCustomChamp::ClasseDuType("autre"), ClasseChamp<TChampConcurrent>());
    EXPECT_EQ(TCustomChamp::ClasseDuType("INCONNU"), nullptr);

    // Sorted by name, upper case, no duplicate.
    const TArrayOfTypeNomTypeEtClasseChamp* registre = TCustomChamp::Registre();
    ASSERT_NE(registre, nullptr);
    for (int32_t i = 0; i + 1 < registre->NombreElements(); ++i)
        EXPECT_LT(registre->Element(i).Nom, registre->Element(i + 1).Nom);
}

TEST(TypesDeChamps, RegistryElementTraceAndStoredForm)
{
    PreparerModeleTest();
    TypeNomTypeEtClasseChamp element{"ENTIERTEST", ClasseChamp<TChampEntierTest>()};
    TCustomTraceur t;
    EXPECT_EQ(TMethodesNomTypeEtClasseChamp::Tracer(element, 0, t),
              "TypeNomTypeEtClasseChamp\r\n  Nom = ENTIERTEST\r\n  Classe = TChampEntierTest\r\n");

    // Two strings, each a 32-bit little-endian length and its bytes.
    TMemoryStream flux;
    TBinaryFormatter formatter(&flux);
    TMethodesNomTypeEtClasseChamp::Ecrire(element, formatter, nullptr);
    const std::vector<uint8_t> attendu{10, 0, 0, 0, 'E', 'N', 'T', 'I', 'E', 'R', 'T', 'E', 'S', 'T',
                                       16, 0, 0, 0, 'T', 'C', 'h', 'a', 'm', 'p', 'E', 'n', 't', 'i',
                                       'e', 'r', 'T', 'e', 's', 't'};
    EXPECT_EQ(flux.Octets(), attendu);

    flux.Seek(0, TSeekOrigin::soBeginning);
    TypeNomTypeEtClasseChamp relu = TMethodesNomTypeEtClasseChamp::Lire(formatter, nullptr);
    EXPECT_EQ(relu.Nom, "ENTIERTEST");
    EXPECT_EQ(relu.Classe, ClasseChamp<TChampEntierTest>());
}

TEST(Champs, NumbersEventsAndTypeNames)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleTest>(), 1024, true, nullptr);
    ASSERT_EQ(table.NombreChamps(), 2);
    TCustomChamp* code = table.Champ(0);
    TCustomChamp* quantite = table.Champ(1);
    EXPECT_EQ(code->Nom, "Code");
    EXPECT_EQ(code->NumeroChamp(), 0);
    EXPECT_EQ(quantite->NumeroChamp(), 1);
    EXPECT_EQ(code->Table(), &table);
    EXPECT_GT(code->EvenementModification(), 0);
    EXPECT_NE(code->EvenementModification(), quantite->EvenementModification());
    EXPECT_EQ(code->NomDeType(), "EntierTest");
    EXPECT_FALSE(code->EstDerive());

    // A field made for a table that already has two fields takes number 2.
    TChampEntierTest troisieme("Troisieme", &table, 1024, 0, 0);
    EXPECT_EQ(troisieme.NumeroChamp(), 2);

    TChampSansType sansType("X", &table, 1024, 0, 0);
    EXPECT_EQ(sansType.NomDeType(), "");

    // The fields of a transient table publish no event of their own.
    TTableDeTransitoires* transitoires = TTableDeTransitoires::TableDeTransitoires(ClassOf<TArticleTest>());
    EXPECT_EQ(transitoires->Champ(0)->EvenementModification(), -2);
    EXPECT_EQ(transitoires->Champ(1)->EvenementModification(), -2);
}

TEST(Champs, XmlAndTraces)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TDocumentXML document;
    TNoeudXML racine = document.CreerDocumentElement("racine");

    TNoeudXML complet = table.Champ(0)->SauverXML(racine, 1);
    EXPECT_EQ(complet.Nom(), "champ");
    EXPECT_EQ(complet.Attribut("nom"), "Code");
    EXPECT_EQ(complet.Attribut("type"), "EntierTest");
    TNoeudXML court = table.Champ(1)->SauverXML(racine, 2);
    EXPECT_EQ(court.Attribut("nom"), "Quantite");
    EXPECT_FALSE(court.Attribut("type").has_value());

    TCustomTraceur t;
    EXPECT_EQ(table.Champ(0)->TraceAvecClasse(0, &t), "TChampEntierTest\r\n");
    table.Champ(0)->SetTracageActif(false);
    EXPECT_EQ(table.Champ(0)->TexteTrace(), "");
    EXPECT_EQ(table.Champ(0)->TraceAvecClasse(0, &t), "");
    EXPECT_NE(InterrogerObjet<ITracable>(table.Champ(1)), nullptr);
    EXPECT_NE(InterrogerObjet<ISauvegardeXML>(table.Champ(1)), nullptr);
}

TEST(Champs, ArraysOfFieldsAndArticlesOrderTheirElements)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TChampEntierTest date("Date", &table, 1024, 0, 0);
    TChampEntierTest nom("nom", &table, 1024, 0, 0);
    TChampEntierTest numero("Numero", &table, 1024, 0, 0);
    TArrayOfChamp champs(32);
    for (TCustomChamp* c : {static_cast<TCustomChamp*>(&numero), static_cast<TCustomChamp*>(&date),
                            static_cast<TCustomChamp*>(&nom)})
        champs.Ajouter(c);
    champs.Trier();
    EXPECT_EQ(champs.Element(0), &date);
    EXPECT_EQ(champs.Element(1), &nom);
    EXPECT_EQ(champs.Element(2), &numero);
    EXPECT_EQ(TMethodesChamp::Comparer(&nom, &nom, 1, 0), 0);
    EXPECT_EQ(TMethodesChamp::Comparer(&date, &numero, 7, 0), 0);

    TArticleTest* a = ArticleTransitoire(1, 1);
    TArticleTest* b = ArticleTransitoire(1, 1);
    // A factory hands out the articles given back earlier, latest made first: order them here.
    if (a->Handle() > b->Handle())
        std::swap(a, b);
    EXPECT_EQ(TMethodesArticle::Comparer(a, b, 1, 0), -1);
    EXPECT_EQ(TMethodesArticle::Comparer(b, a, 1, 0), 1);
    EXPECT_EQ(TMethodesArticle::Comparer(a, a, 1, 0), 0);
    EXPECT_EQ(TMethodesArticle::Comparer(a, b, 0, 0), 0);
    EXPECT_EQ(TMethodesArticle::Comparer(a, b, 5, 0), 0);
    b->Rendre();
    a->Rendre();
}
