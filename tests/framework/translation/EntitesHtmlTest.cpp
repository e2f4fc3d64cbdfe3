/*
 * Pins down how HTML character references are translated, from the shared entity table up to whole
 * fragments. The table converts between named and numeric references and throws EEntiteHtml on a
 * malformed one. A fragment is written in one encoding and converted when read in another, so a
 * bad reference surfaces at the read and not at the write.
 */
#include "framework/base/EntitesHtml.h"

#include <gtest/gtest.h>

TEST(EntitesHtml, Table)
{
    const TEntitesHtml& t = EntitesHtmlParDefaut();
    EXPECT_EQ(t.Valeur(160), "&nbsp;");
    EXPECT_EQ(t.Valeur(8364), "&euro;");
    EXPECT_EQ(t.Valeur(9830), "&diams;");
    EXPECT_EQ(t.CleDeValeur("&Eacute;"), 201u);
    EXPECT_EQ(t.CleDeValeur("&eacute;"), 233u);
    // An unknown name gives 0, not an exception.
    EXPECT_EQ(t.CleDeValeur("&apos;"), 0u); // not an HTML 4.01 name
    EXPECT_EQ(t.EntiteDeCaractere(u'é'), "&eacute;");
    // No name exists for 0x0101, so the decimal form is used: 0x0101 is 257.
    EXPECT_EQ(t.EntiteDeCaractere(0x0101), "&#257;");
    EXPECT_EQ(t.EntiteDeCaractere(u'a'), "a");
    EXPECT_EQ(t.EntiteDeCaractere(u'<'), "&lt;");
    EXPECT_EQ(t.EntitesNommeesEnNumeriques("a&eacute;b&#39;c&amp;"), "a&#233;b&#39;c&#38;");
    // The references to 39 and to hexadecimal x41 come back as written; 233 and 8364 take their
    // names.
    EXPECT_EQ(t.EntitesNumeriquesEnNommees("&#233;&#39;&#x41;&#8364;"), "&eacute;&#39;&#x41;&euro;");
}

TEST(EntitesHtml, ReferencesMalFormees)
{
    const TEntitesHtml& t = EntitesHtmlParDefaut();
    try {
        t.EntitesNommeesEnNumeriques("a & b");
        FAIL();
    } catch (const EEntiteHtml& e) {
        // Positions count from 1: the ampersand is the third character.
        EXPECT_EQ(e.Message, "Une entité html n'est pas terminée dans la chaîne 'a & b' à la position 3");
    }
    try {
        t.EntitesNommeesEnNumeriques("&bidule;");
        FAIL();
    } catch (const EEntiteHtml& e) {
        EXPECT_EQ(e.Message, "L'entité HTML '&bidule;' est inconnue");
    }
    try {
        t.EntitesNumeriquesEnNommees("x&#65536;");
        FAIL();
    } catch (const EEntiteHtml& e) {
        EXPECT_EQ(e.Message, "L'entité HTML '&#65536;' est invalide, chaîne 'x&#65536;', position 2");
    }
    EXPECT_THROW(t.EntitesNommeesEnNumeriques("&#12a;"), EEntiteHtml);
    EXPECT_THROW(t.EntitesNommeesEnNumeriques("&#99999999999999;"), EEntiteHtml);

    // A failed conversion leaves the fragment as it was.
    TFragmentHtml f;
    f.EcrireUTF8("avant");
    f.EcrireDansPageDeCode(CodePageWindows1252, "&inconnue;");
    EXPECT_THROW(f.LireUTF8(), EEntiteHtml);
    EXPECT_EQ(f.Etat(), TChaineUnicode::EtatPageDeCode);
}

TEST(EntitesHtml, FragmentEntrePagesEtUtf8)
{
    TFragmentHtml f;
    f.EcrireDansPageDeCode(CodePageWindows1252, "For&ecirc;t &lt;b&gt; &#233;t&#233; l&#39;an");
    // Letters are decoded, but references to markup characters and the apostrophe stay escaped, so
    // the text cannot turn into tags.
    EXPECT_EQ(f.LireUTF8(), "Forêt &lt;b&gt; été l&#39;an");

    f.EcrireUTF8("Forêt");
    EXPECT_EQ(f.LireDansPageDeCode(CodePageWindows1252), "For\xEAt");
    EXPECT_EQ(f.LireDansPageDeCode(CodePageUsAscii), "For&ecirc;t");

    f.EcrireUTF8("10 € ā");
    EXPECT_EQ(f.LireDansPageDeCode(CodePageWindows1252), "10 \x80 &#257;");
    // Page 28591 has no byte for the euro, so its name is written, while 1252 stores it as 0x80.
    EXPECT_EQ(f.LireDansPageDeCode(28591), "10 &euro; &#257;");
    EXPECT_EQ(f.LireDansPageDeCode(CodePageUtf8), "10 € ā");

    // A character outside the 16-bit plane is one reference.
    f.EcrireUTF8("\xF0\x9F\x98\x80");
    // These four bytes are U+1F600, decimal 128512; converting each UTF-16 surrogate separately
    // would give two references.
    EXPECT_EQ(f.LireDansPageDeCode(CodePageWindows1252), "&#128512;");
}

TEST(EntitesHtml, TexteEnHtmlEtEchappement)
{
    EXPECT_EQ(TFragmentHtml::TexteEnHtml(nullptr, "Élève <b> & \"x\" œ", CodePageUsAscii),
              "&Eacute;l&egrave;ve &lt;b&gt; &amp; \"x\" &oelig;");
    EXPECT_EQ(TNoeudTexteHtml::EchapperHtml("<a & \"b\">", true), "&lt;a &amp; &quot;b&quot;&gt;");
    EXPECT_EQ(TNoeudTexteHtml::EchapperHtml("<a & \"b\">", false), "&lt;a &amp; \"b\"&gt;");
    // The reference to an accented letter is not undone here.
    EXPECT_EQ(TNoeudTexteHtml::DesechapperHtml("&amp;amp; &amp;lt; &quot;&eacute;"), "&amp; < \"&eacute;");

    TNoeudTexteHtml n(nullptr, true);
    n.EcrireTexte(CodePageWindows1252, "\"\xE9\"");
    EXPECT_EQ(n.LireDansPageDeCode(CodePageWindows1252), "&quot;\xE9&quot;");
    EXPECT_EQ(n.LireUTF8(), "&quot;é&quot;");
}
