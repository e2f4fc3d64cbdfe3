#include "framework/base/MesureTexte.h"

#include <gtest/gtest.h>

namespace {

TEST(MesureTexte, FixedWidthCountsCharactersNotBytes)
{
    const TMesureTexteFixe mesure(6);
    EXPECT_EQ(mesure.LargeurTexte(""), 0);
    EXPECT_EQ(mesure.LargeurTexte("ABC"), 18);
    EXPECT_EQ(mesure.LargeurTexte("Élève"), 30);
}

TEST(MesureTexte, FittingCutsTheEndAndAddsTheSuffix)
{
    const TMesureTexteFixe mesure(1);
    struct Cas {
        const char* texte;
        int32_t largeur;
        const char* attendu;
    };
    for (const Cas& c : {
             Cas{"ABCDE", 6, "ABCDE"},      // narrower: unchanged
             Cas{"ABCDE", 5, "A..."},       // as wide: cut until text and suffix are narrower
             Cas{"ABCDEFGH", 7, "ABC..."},  //
             Cas{"ABCDE", 4, "ABCDE"},      // not even one character and the suffix: unchanged
             Cas{"ABCDE", 0, ""},           // no room at all
             Cas{"ABCDE", -3, ""},          //
             Cas{"", 10, ""},               //
             Cas{"àéîõü", 5, "à..."},        // whole characters go, never half of one
         })
        EXPECT_EQ(mesure.AjusterTexte(c.texte, c.largeur), c.attendu) << c.texte << " " << c.largeur;
    EXPECT_EQ(mesure.AjusterTexte("ABCDEFGH", 5, "~"), "ABC~");
}

} // namespace
