/*
 * Checks the elements made of an article class, a field number and an object. The class name,
 * without case, and then the number decide comparison and duplicates, while the object plays no
 * part and is not stored. Streams carry the class by name, so reading finds it again through the
 * registry of class names. The last test covers the enumerator and the element it shows before its
 * first step.
 */
#include "framework/containers/ArrayOfItemInfoAcces.h"

#include "ArticleModelFixture.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"

#include <gtest/gtest.h>

namespace {

const TClass Eleve("TEleve", nullptr);
const TClass EleveMinuscule("televe", nullptr);
const TClass Professeur("TProfesseur", nullptr);
const TClass Article("TArticle", nullptr);

TEST(ArrayOfItemInfoAccesTest, ComparesByClassNameWithoutCaseThenUnsignedFieldNumber)
{
    TObject objetA, objetB;
    struct Cas {
        TypeItemInfoAcces a, b;
        int32_t attendu;
    };
    // The number is compared as unsigned: 2147483648 comes after 5, though it would be negative as
    // a signed integer. The name decides first, so TEleve with 99 still comes before TProfesseur
    // with 1.
    const Cas cas[] = {
        {{&Eleve, 3, &objetA}, {&EleveMinuscule, 3, &objetB}, 0},
        {{&Eleve, 3}, {&Eleve, 10}, -1},
        {{&Eleve, 2147483648u}, {&Eleve, 5}, 1},
        {{&Eleve, 99}, {&Professeur, 1}, -1},
        {{&Professeur, 1}, {&EleveMinuscule, 99}, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesItemInfoAcces::Comparer(c.a, c.b, 0, 0), c.attendu)
            << c.a.ClasseArticle->ClassName() << " " << c.a.NumeroChamp;

    // Elements that differ only by their object are duplicates.
    TArrayOfItemInfoAcces tableau;
    tableau.SetAvecDoublons(false);
    EXPECT_EQ(tableau.Ajouter({&Eleve, 3, &objetA}), 0);
    EXPECT_EQ(tableau.Ajouter({&EleveMinuscule, 3, &objetB}), -1);
}

TEST(ArrayOfItemInfoAccesTest, TracesClassAndSignedFieldNumber)
{
    TCustomTraceur traceur;
    // The trace prints the number as signed, unlike the comparison: 2147483648 appears as
    // -2147483648.
    const std::string texte = TMethodesItemInfoAcces::Tracer({&Eleve, 2147483648u}, 0, traceur);
    EXPECT_EQ(texte, "TypeItemInfoAcces\r\n  ClasseArticle = TEleve\r\n  NumeroChamp = -2147483648\r\n");
    // Tracing must bring the indentation level back to where it was, or later traces would be
    // shifted.
    EXPECT_EQ(traceur.Niveau(), 0);
}

TEST(ArrayOfItemInfoAccesTest, WritesTheClassNameAndNumberAndReadsThemBack)
{
    static const TClass Salle("TSalleEcrite", nullptr);
    // Reading can find this class because it is registered here; TInconnue, written below, is left
    // out of the registry on purpose.
    TGestionnaireNomsDeClasse::Enregistrer(&Salle);
    TMemoryStream flux;
    TBinaryFormatter formatter(&flux);
    TObject objet;
    TMethodesItemInfoAcces::Ecrire({&Salle, 7, &objet}, formatter);
    static const TClass Inconnue("TInconnue", nullptr);
    TMethodesItemInfoAcces::Ecrire({&Inconnue, 0xFFFFFFFEu, nullptr}, formatter);

    // Each element is a 4-byte length, the characters of the name and a 4-byte number, low byte
    // first. The two take 20 and 17 bytes, and the object adds none.
    const std::vector<uint8_t> attendu = {12, 0, 0, 0, 'T', 'S', 'a', 'l', 'l', 'e', 'E', 'c', 'r', 'i', 't', 'e',
                                          7, 0, 0, 0, 9, 0, 0, 0, 'T', 'I', 'n', 'c', 'o', 'n', 'n', 'u', 'e',
                                          0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(flux.Octets(), attendu);

    formatter.SetPosition(0);
    const TypeItemInfoAcces lu = TMethodesItemInfoAcces::Lire(formatter);
    EXPECT_EQ(lu.ClasseArticle, &Salle);
    EXPECT_EQ(lu.NumeroChamp, 7u);
    EXPECT_EQ(lu.Objet, nullptr);
    const TypeItemInfoAcces inconnu = TMethodesItemInfoAcces::Lire(formatter);
    // An unknown name gives a null class, but the number behind it is still read.
    EXPECT_EQ(inconnu.ClasseArticle, nullptr);
    EXPECT_EQ(inconnu.NumeroChamp, 0xFFFFFFFEu);
}

TEST(ArrayOfItemInfoAccesTest, StoredArrayComesBackWithoutTheObjects)
{
    // Static, because the registry receives its address and can be searched after this test has
    // ended.
    static const TClass Cours("TCoursStocke", nullptr);
    TGestionnaireNomsDeClasse::Enregistrer(&Cours);
    TObject objet;
    TArrayOfItemInfoAcces tableau;
    tableau.Ajouter({&Cours, 4, &objet});
    // The numbers go in as 4 then 1, so a reading that sorted them would show.
    tableau.Ajouter({&Cours, 1, &objet});
    TMemoryStream flux;
    TBinaryFormatter formatter(&flux);
    tableau.Serialiser(formatter, nullptr);

    formatter.SetPosition(0);
    TArrayOfItemInfoAcces relu;
    relu.Deserialiser(formatter, nullptr);
    ASSERT_EQ(relu.NombreElements(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(relu.Element(i).ClasseArticle, &Cours);
        EXPECT_EQ(relu.Element(i).NumeroChamp, tableau.Element(i).NumeroChamp);
        EXPECT_EQ(relu.Element(i).Objet, nullptr);
    }
}

TEST(ArrayOfItemInfoAccesTest, EnumeratorWalksByRankFromTheEmptyElement)
{
    // The enumerator takes the class of its empty element from this model, so it must be installed
    // before Courant is called.
    fixture::ModeleInstalle modele(&Article);
    TArrayOfItemInfoAcces tableau;
    auto vide = tableau.Iterateur();
    EXPECT_EQ(vide->Courant().ClasseArticle, &Article);
    EXPECT_EQ(vide->Courant().NumeroChamp, 2147483647u);
    EXPECT_FALSE(vide->Suivant());

    tableau.Ajouter({&Professeur, 1});
    tableau.Ajouter({&Eleve, 4});
    auto it = tableau.Iterateur();
    std::vector<uint32_t> vus;
    // Suivant has to be called before the first element is read, as the enumerator starts ahead of
    // rank 0.
    while (it->Suivant()) {
        vus.push_back(it->Courant().NumeroChamp);
        if (vus.size() == 1)
            tableau.Ajouter({&Eleve, 9}); // seen: it comes after the position
    }
    EXPECT_EQ(vus, (std::vector<uint32_t>{1, 4, 9}));
}

} // namespace
