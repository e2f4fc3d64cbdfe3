#include "framework/base/ChaineUnicode.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <string>

namespace {

// Counts the conversions to UTF-8, to show that a form is converted only when stale.
class TChaineComptee : public TChaineUnicode {
public:
    std::string VersUTF8(std::string_view texte, int32_t page) const override
    {
        ++Conversions;
        return TChaineUnicode::VersUTF8(texte, page);
    }
    mutable int Conversions = 0;
};

const std::string EleveEn1252 = "\xC9l\xE8ve";

} // namespace

TEST(ChaineUnicode, ConvertitUneFoisParChangement)
{
    TChaineComptee c;
    EXPECT_EQ(c.Etat(), TChaineUnicode::EtatLesDeux);
    c.EcrireDansPageDeCode(CodePageWindows1252, EleveEn1252);
    EXPECT_EQ(c.Etat(), TChaineUnicode::EtatPageDeCode);
    EXPECT_EQ(c.LireUTF8(), "Élève");
    EXPECT_EQ(c.LireUTF8(), "Élève");
    EXPECT_EQ(c.Conversions, 1);
    EXPECT_EQ(c.Etat(), TChaineUnicode::EtatLesDeux);

    // The same text in the same page changes nothing.
    c.EcrireDansPageDeCode(CodePageWindows1252, EleveEn1252);
    EXPECT_EQ(c.Etat(), TChaineUnicode::EtatLesDeux);
    EXPECT_EQ(c.LireUTF8(), "Élève");
    EXPECT_EQ(c.Conversions, 1);
}

TEST(ChaineUnicode, ChangerDePageGardeLeTexte)
{
    TChaineUnicode c;
    c.EcrireDansPageDeCode(CodePageWindows1252, EleveEn1252 + " \x80");
    EXPECT_EQ(c.LireDansPageDeCode(CodePageUsAscii), "Eleve ?");
    EXPECT_EQ(c.LireDansPageDeCode(28591), "\xC9l\xE8ve ?"); // Latin-1 has no euro
    EXPECT_EQ(c.LireDansPageDeCode(CodePageUtf8), "Élève €");
    EXPECT_EQ(c.LireDansPageDeCode(CodePageSystem), "Élève €");
    EXPECT_EQ(c.LireDansPageDeCode(CodePageWindows1252), EleveEn1252 + " \x80");

    c.EcrireUTF8("Œuvre");
    EXPECT_EQ(c.Etat(), TChaineUnicode::EtatUTF8);
    EXPECT_EQ(c.LireDansPageDeCode(CodePageWindows1252), "\x8Cuvre");
    EXPECT_EQ(c.LireDansPageDeCode(1250), "?uvre"); // Central European has no OE ligature
}

TEST(ChaineUnicode, MeilleureCorrespondanceUsAscii)
{
    const struct {
        const char* utf8;
        const char* ascii;
    } cas[] = {
        {"Élève", "Eleve"},         {"€ et ß", "? et ?"},      {"Œuf à l’œil", "Ouf a l'oil"},
        {"« non » — “oui”", "\" non \" - \"oui\""}, {"Ça déjà", "Ca deja"}, {"日本", "??"},
        {"\xF0\x9F\x98\x80", "??"}, // one character outside the 16-bit plane: two code units
    };
    for (const auto& c : cas)
        EXPECT_EQ(TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(c.utf8), CodePageUsAscii), c.ascii) << c.utf8;
    // Bytes above 127 read from US-ASCII are question marks.
    EXPECT_EQ(TChaineUnicode::ToWide("a\xE9", CodePageUsAscii), u"a?");
}

TEST(ChaineUnicode, Windows1252AllerRetourDeChaqueOctet)
{
    std::string tous;
    for (int b = 1; b < 256; ++b)
        tous += static_cast<char>(b);
    EXPECT_EQ(Utf8VersWindows1252(Windows1252VersUtf8(tous)), tous);
    EXPECT_EQ(Windows1252VersUtf8("\x80\x9C"), "€œ");
    EXPECT_EQ(Utf8VersWindows1252("Ā日"), "??");
}

TEST(ChaineUnicode, PageDos850ParSaTable)
{
    std::string tous;
    for (int b = 1; b < 256; ++b)
        tous += static_cast<char>(b);
    EXPECT_EQ(Utf8VersCp850(Cp850VersUtf8(tous)), tous);
    EXPECT_EQ(Cp850VersUtf8("\x82\x87\x90\x85\x8A\x88\x93\x96\x97\xB7\xD2\xC4\xFF"), "éçÉàèêôûùÀÊ─\u00A0");
    EXPECT_EQ(Utf8VersCp850("Œ€日é"), "???\x82");
    EXPECT_EQ(TChaineUnicode::FromWide(u"ç", CodePageDos850), "\x87");

    // The fixed table agrees with the reference converter wherever the machine has one.
    UErrorCode err = U_ZERO_ERROR;
    UConverter* icu = ucnv_open("ibm-850", &err);
    if (U_FAILURE(err) || icu == nullptr)
        GTEST_SKIP() << "pas de convertisseur 850 de référence";
    for (int b = 0x80; b < 256; ++b) {
        const char c = static_cast<char>(b);
        UChar w[4];
        UErrorCode e = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(icu, w, 4, &c, 1, &e);
        ASSERT_EQ(n, 1);
        EXPECT_EQ(TChaineUnicode::ToWide(std::string(1, c), CodePageDos850), std::u16string(1, char16_t(w[0])))
            << b;
    }
    ucnv_close(icu);
}

TEST(ChaineUnicode, PageInconnueLeveEtGardeLeTexte)
{
    TChaineUnicode c;
    c.EcrireUTF8("Élève");
    try {
        c.LireDansPageDeCode(12345);
        FAIL() << "no exception";
    } catch (const EConversionPageDeCode& e) {
        EXPECT_EQ(e.Message, "La page de code 12345 n'est pas installée");
    }
    EXPECT_EQ(c.Etat(), TChaineUnicode::EtatUTF8);
    EXPECT_EQ(c.PageDeCode(), CodePageSystem);
    EXPECT_EQ(c.LireUTF8(), "Élève");
    EXPECT_THROW(TChaineUnicode::ToWide("a", 1200), EConversionPageDeCode); // UTF-16 is no 8-bit page
    // An empty text is empty in every page, installed or not.
    for (int32_t page : {1200, 12345, 99999}) {
        EXPECT_EQ(TChaineUnicode::ToWide("", page), u"") << page;
        EXPECT_EQ(TChaineUnicode::FromWide(u"", page), "") << page;
        EXPECT_EQ(c.VersUTF8("", page), "") << page;
        EXPECT_EQ(c.DepuisUTF8("", page), "") << page;
    }
}

TEST(ChaineUnicode, RetoursChariot)
{
    // Lines ending in CR LF, CR and LF in turn; a CR just before a CR LF is a line of its own.
    const std::string texte = "a\r\nb\rc\nd\r\r\ne";
    EXPECT_EQ(ConvertirRetoursChariot(texte, rcWindows), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    EXPECT_EQ(ConvertirRetoursChariot(texte, rcUnix), "a\nb\nc\nd\n\ne");
    EXPECT_EQ(ConvertirRetoursChariot(texte, rcMac), "a\rb\rc\rd\r\re");
    EXPECT_EQ(ConvertirRetoursChariot(texte, rcHtml), "a<BR/>b<BR/>c<BR/>d<BR/><BR/>e");
    EXPECT_EQ(ConvertirRetoursChariot(texte, rcEchappe), "a\\nb\\nc\\nd\\n\\ne");
    EXPECT_EQ(ConvertirRetoursChariot("\r\n\r\n", rcWindows), "\r\n\r\n");
    EXPECT_EQ(SequenceRetourChariot(rcHtml), "BR");
}

TEST(ChaineUnicode, CouperTexte)
{
    const struct {
        const char* texte;
        const char* separateur;
        int largeur;
        const char* attendu;
    } cas[] = {
        {"court", "|", 10, "court"},
        {"abcdefghij", "|", 4, "abcd|efgh|ij"},          // no space: hard cut
        {"le petit chat dort", "|", 10, "le petit |chat dort"}, // the space stays on the left
        {"un|deux trois quatre", "|", 8, "un|deux |trois |quatre"},
        {"ééé", "|", 1, "é|é|é"},                        // never inside a character
        {"éééé", "|", 4, "éééé"},                        // widths count characters, not bytes
        {"ééééé", "|", 4, "éééé|é"},
        {"é é é", "|", 3, "é |é é"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouperTexte(c.texte, c.separateur, c.largeur), c.attendu) << c.texte;
    EXPECT_EQ(CouperTexteAvecRetourChariot("aaaa", 2, rcWindows), "aa\r\naa");

    // A long text is cut without deep recursion.
    const std::string long_(1 << 20, 'x');
    EXPECT_EQ(CouperTexte(long_, "\n", 1).size(), long_.size() * 2 - 1);
}

TEST(ChaineUnicode, PremiersCaracteresNeCoupeJamaisUneLettre)
{
    struct Cas {
        const char* Texte;
        size_t N;
        const char* Attendu;
    };
    for (const Cas& c : {Cas{"été", 2, "ét"}, Cas{"été", 0, ""}, Cas{"été", 9, "été"}, Cas{"", 3, ""},
                         Cas{"MATIÈRE", 6, "MATIÈR"}})
        EXPECT_EQ(PremiersCaracteres(c.Texte, c.N), c.Attendu) << c.Texte << " " << c.N;
}
