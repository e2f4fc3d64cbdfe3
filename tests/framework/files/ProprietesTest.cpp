/*
 * Exercises a tree of named values whose nested sets are reached through dotted paths such as
 * Marge.Haut. The tests build trees with Ajouter, then read them back through typed readers, by
 * index, or after a copy or an extraction. Readers that take a default return it when the name is
 * missing, while a malformed path or a wrong type throws. Error texts are compared in full, so a
 * change of wording in the tree breaks these tests.
 */
#include "framework/files/Proprietes.h"

#include <gtest/gtest.h>

namespace {

// Marge (set) { Haut = 10, Titre = "Liste" }, Nombre = 3
std::unique_ptr<TProprietes> Exemple()
{
    auto p = std::make_unique<TProprietes>();
    // The set must exist before its dotted children: adding Marge.Haut first would throw, because
    // Ajouter does not create missing parents.
    p->Ajouter("Marge", ValeurProprietes(new TProprietes));
    p->Ajouter("Marge.Haut", ValeurEntier(10));
    p->Ajouter("Marge.Titre", ValeurChaine("Liste"));
    p->Ajouter("Nombre", ValeurEntier(3));
    return p;
}

// Returns the message of the expected exception type E. Another type escapes and fails the test,
// and a call that throws nothing records a failure and gives an empty text.
template <class E>
std::string MessageDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message;
    }
    ADD_FAILURE() << "no exception";
    return {};
}

TEST(Proprietes, NamesIgnoreCaseAndStaySorted)
{
    TProprietes p;
    p.Ajouter("MARGE", ValeurEntier(1));
    p.Ajouter("colonnes", ValeurEntier(2));
    p.Ajouter("Été", ValeurEntier(3));
    EXPECT_EQ(MessageDe<EStringListError>([&] { p.Ajouter("Marge", ValeurEntier(5)); }),
              "La liste de chaînes n'autorise pas les doublons");
    // Replacing may change the type, here from integer to text, but the name keeps its first
    // spelling, as Element(2) shows below.
    p.Remplacer("marge", ValeurChaine("x"));
    EXPECT_EQ(p.LireChaine("Marge", ""), "x");
    ASSERT_EQ(p.Nombre(), 3);
    // Accented names sort by their base letters, and the stored spelling is kept.
    EXPECT_EQ(p.Element(0).first, "colonnes");
    EXPECT_EQ(p.Element(1).first, "Été");
    EXPECT_EQ(p.Element(2).first, "MARGE");
    // Three entries make 0 to 2 the valid indexes, so 3 is the first one refused.
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p.Element(3); }), "Index propriété hors limites (3)");
}

TEST(Proprietes, DottedPathsAndTheirErrors)
{
    auto p = Exemple();
    EXPECT_EQ(p->LireEntier("marge.HAUT", 0), 10);
    EXPECT_EQ(p->LireEntier("Marge.Bas", 7), 7);
    EXPECT_EQ(p->LireEntier("Nombre.", 0), 3); // a final dot names the value itself
    EXPECT_TRUE(p->Existe("Marge.Titre"));
    // Existe answers false for paths that make the readers and Ajouter throw below.
    EXPECT_FALSE(p->Existe("Nombre.X"));
    EXPECT_FALSE(p->Existe(".Nombre"));

    // Nombre holds an integer (type 0), so it cannot be a parent. The wording differs by its
    // accents between adding and reading, and both forms are expected exactly.
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p->Ajouter("Nombre.X", ValeurEntier(1)); }),
              "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
    TypeValeurPropriete v;
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p->Lire("Nombre.X", v); }),
              "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
    // Reading reports the whole path asked for, whereas adding reports the first parent it could
    // not find.
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p->Lire("X.Y.Z", v); }), "Propriété non trouvée : X.Y.Z");
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p->Ajouter("X.Y.Z", ValeurEntier(1)); }),
              "Sous-propriété non trouvée : X");
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p->LireEntier(".Nombre", 0); }),
              "Séparateur \".\" mal placé dans \".Nombre\"");
    // The message quotes what is left of the path once "Marge." has been consumed, hence ".Haut"
    // and not the full path.
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p->LireEntier("Marge..Haut", 0); }),
              "Séparateur \".\" mal placé dans \".Haut\"");
    EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { p->LireEntier("Marge.Titre", 0); }),
              "Type mismatch : 0 attendu 4 trouvé");
    // A failed insertion adds nothing, and frees the nested set it was given (the sanitizer checks it).
    EXPECT_THROW(p->Ajouter("X.Y", ValeurProprietes(new TProprietes)), EExceptionProprieteInexistante);
    EXPECT_EQ(p->Nombre(), 2);
}

TEST(Proprietes, SetsAndBlocksNeverReadPastTheirContent)
{
    TProprietes p;
    const uint8_t octets[40] = {1, 2, 3};
    // A set is kept on 32 bytes, so the last 8 of these 40 are dropped. Reading into 64 bytes then
    // fills indexes 0 to 31 and leaves the 0xFF at index 32 untouched.
    p.AjouterEnsemble("E", octets, 40);
    uint8_t lu[64];
    std::fill(std::begin(lu), std::end(lu), 0xFF);
    EXPECT_TRUE(p.LireEnsemble("E", lu, 64));
    EXPECT_EQ(lu[0], 1);
    EXPECT_EQ(lu[31], 0);
    EXPECT_EQ(lu[32], 0xFF);
    EXPECT_FALSE(p.LireEnsemble("F", lu, 4));

    p.Inserer("B", TProprietes::TValeurProp::CreerBloc(octets, 2), false);
    std::fill(std::begin(lu), std::end(lu), 0xFF);
    // A block can be read as a set too, and only its own 2 bytes are copied although 8 are asked
    // for.
    EXPECT_TRUE(p.LireEnsemble("B", lu, 8));
    EXPECT_EQ(lu[1], 2);
    EXPECT_EQ(lu[2], 0xFF);
}

TEST(Proprietes, CopyIsIndependent)
{
    auto p = Exemple();
    const uint8_t octets[3] = {7, 8, 9};
    p->Inserer("Marge.Bloc", TProprietes::TValeurProp::CreerBloc(octets, 3), false);
    auto copie = p->Copier();
    p->Remplacer("Marge.Titre", ValeurChaine("Autre"));
    // The source is destroyed before the copy is read, so a nested set or block shared by the two
    // would show up as a read of freed memory.
    p.reset();
    EXPECT_EQ(copie->LireChaine("Marge.Titre", ""), "Liste");
    TypeValeurPropriete b;
    copie->Lire("Marge.Bloc", b);
    ASSERT_EQ(b.TailleBloc, 3);
    EXPECT_EQ(b.Bloc[2], 9);
    EXPECT_EQ(copie->Element(0).first, "Marge");
}

TEST(Proprietes, ExtractTakesANestedSetOut)
{
    auto p = Exemple();
    EXPECT_EQ(p->Extraire("Absent"), nullptr);
    // Only nested sets can be extracted: an integer gives null and stays in the tree, so the count
    // is still 2.
    EXPECT_EQ(p->Extraire("Nombre"), nullptr);
    EXPECT_EQ(p->Nombre(), 2);
    auto marge = p->Extraire("MARGE");
    ASSERT_NE(marge, nullptr);
    EXPECT_EQ(marge->LireEntier("Haut", 0), 10);
    EXPECT_FALSE(p->Existe("Marge"));
    EXPECT_EQ(p->Nombre(), 1);
}

} // namespace
