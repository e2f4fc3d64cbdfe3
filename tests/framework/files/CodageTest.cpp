/*
 * Checks a reversible scrambling of short texts, from one step of its number generator up to the
 * coded values written to a stream. Coding yields sixteen bytes whose content depends on the
 * moment given, and decoding needs nothing but those bytes. Value objects keep the coded form,
 * compare by clear text, and treat an empty code as the empty value. The generator's output is
 * part of the stored format, so changing it would make existing forms unreadable.
 */
#include "framework/files/Codage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::string Hexa(std::string_view s)
{
    static const char h[] = "0123456789abcdef";
    std::string r;
    // The unsigned type matters: a byte such as 0xc9 held in a signed char would give a negative
    // index into the digit table.
    for (unsigned char c : s) {
        r += h[c >> 4];
        r += h[c & 15];
    }
    return r;
}

TEST(Codage, GeneratorStep)
{
    uint16_t x = 0x0001, y = 0x0002, k = 0x00FF;
    EXPECT_EQ(TGraineFibonacci::Pas(x, y, k), 0x0201); // 1 + 2 + 255 = 0x0102, bytes swapped
    // The three words are passed by reference and move on with the step: x takes the old y, y
    // takes the value returned, and k goes from 0x00FF to 0x0100.
    EXPECT_EQ(x, 0x0002);
    EXPECT_EQ(y, 0x0201);
    EXPECT_EQ(k, 0x0100);
    EXPECT_TRUE(TGraineFibonacci::Seme());
}

TEST(Codage, ScramblingTwiceGivesTheTextBack)
{
    // The last text has a zero byte inside, so its length of 8 is given explicitly; without it the
    // string would stop after "1234".
    for (std::string texte : {std::string("clé!"), std::string("1234secret"), std::string("1234secret5"),
                              std::string("12"), std::string("1234\0\xff\x01z", 8)}) {
        std::string une = TEncryption::CrypterChaine(texte, 4);
        EXPECT_EQ(une.substr(0, 4), texte.substr(0, 4));
        // "12" is shorter than the four bytes left in clear and comes back unchanged, so only
        // longer texts are required to differ.
        if (texte.size() > 6) {
            EXPECT_NE(une, texte);
        }
        EXPECT_EQ(TEncryption::CrypterChaine(une, 4), texte);
    }
}

TEST(Codage, CodedFormsCarryAtMostTwelveCharacters)
{
    struct Cas {
        const char *clair, *decode;
    } cas[] = {
        {"", ""},
        {"motdepasse", "motdepasse"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},  // twelve: no terminating zero
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKL"}, // thirteen: cut
        {"éàçùêëïîôöüÿ", "éàçùêëïîôöüÿ"},  // one byte each once coded
    };
    for (const Cas& c : cas) {
        std::string code = TCustomCodage::Coder(c.clair, "", 46000.25);
        // The size stays sixteen whatever the length of the clear text, the empty one included.
        EXPECT_EQ(code.size(), 16u) << c.clair;
        EXPECT_EQ(TCustomCodage::Decoder(code), c.decode) << c.clair;
    }
    EXPECT_EQ(TCustomCodage::Decoder(""), "");
}

TEST(Codage, SaltChangesWithTheMomentAndStoredFormsStayReadable)
{
    std::string a = TCustomCodage::Coder("proxy", "", 46000.25), b = TCustomCodage::Coder("proxy", "", 46000.26);
    EXPECT_NE(a, b);
    EXPECT_EQ(TCustomCodage::Decoder(a), "proxy");
    EXPECT_EQ(TCustomCodage::Decoder(b), "proxy");
    // A form coded once must decode the same forever: the generator's values are fixed.
    std::string fige = TCustomCodage::Coder("ABCDEFGHIJKL", "1234", 45000.5);
    EXPECT_EQ(Hexa(fige), "c9b60383a620d17f4bf5aa22d8c15fee");
}

TEST(Codage, ValuesCompareByClearText)
{
    TMotDePasse a("abc"), b("abc"), c("abd"), vide;
    EXPECT_EQ(a.Comparer(b), 0);
    EXPECT_EQ(a.Comparer(c), -1);
    EXPECT_EQ(c.Comparer(a), 1);
    EXPECT_EQ(vide.Clair(), "");
    vide.SetClair("neuf");
    EXPECT_EQ(vide.Clair(), "neuf");

    uint8_t champ[16] = {};
    TCustomCodage d("x");
    d.AffecterCodeBrut(champ, 16); // a zeroed record field is the empty value
    EXPECT_EQ(d.Code(), "");
    EXPECT_EQ(d.Clair(), "");
    // Copying sixteen bytes relies on the code of a non-empty value having exactly that size.
    std::memcpy(champ, a.Code().data(), 16);
    d.AffecterCodeBrut(champ, 16);
    EXPECT_EQ(d.Clair(), "abc");
}

} // namespace

#include "framework/files/QxStream.h"

namespace {

TEST(Codage, WrittenAsLengthThenBytesAndReadBackByClassName)
{
    TMemoryStream flux;
    TQxStreamInfo f(&flux);
    TMotDePasse mdp("proxy");
    mdp.Ecrire(f, nullptr);
    TCustomCodage vide;
    vide.Ecrire(f, nullptr);
    // The full value takes 4 bytes of length, 4 of block size and 16 of code; the empty one writes
    // its zero length and no block, 28 bytes in all.
    ASSERT_EQ(flux.Size(), 4 + 4 + 16 + 4);
    EXPECT_EQ(flux.Octets()[0], 16); // the length, then the block framed with its own size
    EXPECT_EQ(flux.Octets()[4], 16);
    EXPECT_EQ(std::string(flux.Octets().begin() + 8, flux.Octets().begin() + 24), mdp.Code());

    flux.SetPosition(0);
    // relu2 starts with a value to show that reading an empty form clears what was there.
    TCustomCodage relu, relu2("x");
    relu.Lire(f, nullptr);
    relu2.Lire(f, nullptr);
    EXPECT_EQ(relu.Code(), mdp.Code());
    EXPECT_EQ(relu.Clair(), "proxy");
    EXPECT_EQ(relu2.Code(), "");
    EXPECT_EQ(Interroger<IComparable>(&relu)->Comparer(&mdp, nullptr), 0);

    // A stream announcing a huge coded form is refused before anything is allocated.
    TMemoryStream faux(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF});
    TQxStreamInfo g(&faux);
    EXPECT_THROW(relu.Lire(g, nullptr), EReadError);
    // The failed read must leave the previous value in place.
    EXPECT_EQ(relu.Clair(), "proxy");
}

} // namespace
