/*
 * Checks that option sets survive the trip to XML text and back, that unreadable input is refused
 * with a telling message, and that the companion document of a published grid keeps its parts. Two
 * helpers carry the round trips: AllerRetour pushes a set through saved ISO-8859-1 text into
 * another set, and Texte turns a set into text so that two sets can be compared. Refusals take two
 * forms: Lire throws, while the functions for the grid document return false and fill in a reason.
 */
#include "publication/SauvegardeurXML.h"

#include "framework/base/FormatSettings.h"
#include "framework/files/Proprietes.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sauvegardeur_xml_test {

using vok::test::DossierTemporaire;

// The set written into an element of a document saved in ISO-8859-1, read back from the saved text.
void AllerRetour(const TProprietes& source, TProprietes& lue)
{
    TDocumentXML d;
    d.SetEncodage("ISO-8859-1");
    TSauvegardeurXML::Ecrire(source, d.CreerDocumentElement("Racine"));
    // A second document is loaded from the text alone, so nothing the first one holds in memory
    // can hide a loss.
    TDocumentXML relu;
    relu.ChargerTexte(d.EnregistrerTexte());
    TSauvegardeurXML::Lire(lue, relu.DocumentElement());
}

// Serves as the equality test between sets: two sets count as equal when they write the same text.
// Both sides pass through Ecrire, so some values are also read back directly further down.
std::string Texte(const TProprietes& p)
{
    TDocumentXML d;
    TSauvegardeurXML::Ecrire(p, d.CreerDocumentElement("R"));
    return d.EnregistrerTexte();
}

TEST(SauvegardeurXML, OptionSetsRoundTripThroughTheirElements)
{
    struct Cas {
        const char* Nom;
        std::function<void(TProprietes&)> Remplir;
    };
    const Cas cas[] = {
        {"vide", [](TProprietes&) {}},
        {"types", [](TProprietes& p) {
             // The numbers sit beyond the easy ranges: 4000000000 exceeds the signed 32-bit limit
             // of 2147483647, and -9000000000 needs 64 bits.
             p.Ajouter("Entier", ValeurEntier(-42));
             p.Ajouter("Cardinal", ValeurCardinal(4000000000u));
             p.Ajouter("Int64", ValeurInt64(-9000000000LL));
             p.Ajouter("Reel", ValeurExtended(2.5e-7));
             p.Ajouter("Vrai", ValeurBooleen(true));
             p.Ajouter("Faux", ValeurBooleen(false));
             // The angle brackets and the literal &amp; are content: reading the latter back as a
             // bare & would change the value.
             p.Ajouter("Texte", ValeurChaine("élève € Œuvre ’ <b>&amp;"));
             p.Ajouter("Vide", ValeurChaine(""));
             const uint8_t octets[3] = {0x01, 0xAB, 0xFF};
             p.AjouterEnsemble("Ensemble", octets, 3);
         }},
        {"imbriques", [](TProprietes& p) {
             // A dotted name reaches into a nested set, so each parent is added before what it
             // holds. A.Frere comes after three levels have been opened and must still land
             // directly under A.
             p.Ajouter("A", ValeurProprietes(new TProprietes));
             p.Ajouter("A.B", ValeurProprietes(new TProprietes));
             p.Ajouter("A.B.C", ValeurProprietes(new TProprietes));
             p.Ajouter("A.B.C.Feuille", ValeurEntier(3));
             p.Ajouter("A.Frere", ValeurChaine("x"));
         }},
    };
    for (const Cas& c : cas) {
        TProprietes source, lue;
        c.Remplir(source);
        AllerRetour(source, lue);
        EXPECT_EQ(Texte(lue), Texte(source)) << c.Nom;
    }
    TProprietes p;
    p.Ajouter("Texte", ValeurChaine("élève € Œuvre ’"));
    TDocumentXML d;
    d.SetEncodage("ISO-8859-1");
    TSauvegardeurXML::Ecrire(p, d.CreerDocumentElement("R"));
    const std::string iso = d.EnregistrerTexte();
    // Letters of ISO-8859-1 are written as single bytes (é is E9), the others as decimal
    // references: € is U+20AC, hence 8364, and Œ is U+0152, hence 338.
    EXPECT_NE(iso.find("\xE9l\xE8ve &#8364; &#338;uvre &#8217;"), std::string::npos) << iso;
    TProprietes lue;
    AllerRetour(p, lue);
    EXPECT_EQ(lue.LireChaine("Texte", ""), "élève € Œuvre ’");
    // An empty set writes no child.
    TDocumentXML vide;
    TSauvegardeurXML::Ecrire(TProprietes(), vide.CreerDocumentElement("R"));
    EXPECT_TRUE(vide.DocumentElement().Fils().empty());
}

// A real is written with a point whatever the user's separator, and reads back.
TEST(SauvegardeurXML, ARealIgnoresTheDecimalSeparator)
{
    // Under French settings a conversion that follows the user's format would give 12,75. The
    // value 12.75 is exact in binary, so strict equality holds below.
    RestoreFrenchFormatSettings();
    TProprietes p, lue;
    p.Ajouter("Marge", ValeurExtended(12.75));
    EXPECT_NE(Texte(p).find("val=\"12.75\""), std::string::npos) << Texte(p);
    AllerRetour(p, lue);
    TypeValeurPropriete v;
    ASSERT_TRUE(lue.Chercher("Marge", v));
    EXPECT_EQ(v.Extended, 12.75);
}

TEST(SauvegardeurXML, WhatCannotBeReadIsNamed)
{
    const struct {
        const char* Xml;
        const char* Fragment;
    } cas[] = {
        {"<R><Inconnu nom=\"a\" val=\"1\"/></R>", "Tag de type inconnu : Inconnu"},
        {"<R><Integer nom=\"a\" val=\"douze\"/></R>", "douze"},
        {"<R><Boolean nom=\"b\" val=\"oui\"/></R>", "oui"},
        {"<R><Integer val=\"1\"/></R>", "Integer"},
        {"<R><Set nom=\"e\">ABC</Set></R>", "Set"},
        {"<R><Integer nom=\"a\" val=\"1\"/><Integer nom=\"a\" val=\"2\"/></R>", "« a »"},
    };
    for (const auto& c : cas) {
        TDocumentXML d;
        // Loading stays outside the try block: these texts are well-formed XML, so the refusal has
        // to come from Lire and not from the parser.
        d.ChargerTexte(c.Xml);
        TProprietes p;
        try {
            TSauvegardeurXML::Lire(p, d.DocumentElement());
            ADD_FAILURE() << c.Xml;
        } catch (const EXMLError& e) {
            EXPECT_NE(e.Message.find(c.Fragment), std::string::npos) << e.Message;
        }
    }
    // Nested sets deeper than the bound stop the reading, never the stack.
    std::string profond;
    for (int i = 0; i < 100; ++i)
        profond += "<Proprietes nom=\"n" + std::to_string(i) + "\">";
    for (int i = 0; i < 100; ++i)
        profond += "</Proprietes>";
    TDocumentXML d;
    // Loading is outside EXPECT_THROW here too: the parser must accept the 100 levels, and the
    // bound under test is the one Lire applies.
    d.ChargerTexte("<R>" + profond + "</R>");
    TProprietes p;
    EXPECT_THROW(TSauvegardeurXML::Lire(p, d.DocumentElement()), EExceptionSauvegardeurXML);
}

// The companion of a published grid: version, the four option sets, the picture's name and the notes, which
// stay text.
TEST(SauvegardeurXML, TheCompanionOfAGridReadsBack)
{
    TProprietes rapport, imprimable, grille, image;
    rapport.Ajouter("Orientation", ValeurEntier(1));
    imprimable.Ajouter("Police", ValeurProprietes(new TProprietes));
    imprimable.Ajouter("Police.Nom", ValeurChaine("Arial"));
    grille.Ajouter("HeureFin", ValeurEntier(7));
    image.Ajouter("Largeur", ValeurExtended(21.0));
    // The entity ccedil belongs to HTML and is not predefined in XML. It survives because its
    // ampersand is escaped along with the angle brackets.
    const std::string notes = "<table><tr><td>(1) Fran&ccedil;ais</td></tr></table>";
    const std::string texte = EcrireDocumentGrille(rapport, imprimable, grille, image, "EP0000012S0000000000007", notes);
    EXPECT_TRUE(texte.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>")) << texte;
    EXPECT_NE(texte.find("&lt;table&gt;"), std::string::npos) << "the notes are text, not elements";
    TDocumentGrille d;
    std::string refus;
    // Grille and Imprimable are followed as pointers below, so a refusal has to end the test here.
    ASSERT_TRUE(LireDocumentGrille(texte, d, refus)) << refus;
    EXPECT_EQ(d.RenvoisHtml, notes);
    EXPECT_EQ(d.NomFichierGIF, "EP0000012S0000000000007");
    EXPECT_EQ(d.Grille->LireEntier("HeureFin", 0), 7);
    EXPECT_EQ(d.Imprimable->LireChaine("Police.Nom", ""), "Arial");
    EXPECT_TRUE(d.AvecImage);
    EXPECT_TRUE(d.Version.starts_with("VOK")) << d.Version;

    // Truncated, or without its options: refused with the reason, the file named.
    DossierTemporaire dossier{"vok-compagnon"};
    // Cutting the text in half leaves elements unclosed, so it is no longer well-formed XML.
    vok::test::EcrireFichier(dossier / "tronque.xml", texte.substr(0, texte.size() / 2));
    TDocumentGrille autre;
    EXPECT_FALSE(LireFichierDocumentGrille(dossier / "tronque.xml", autre, refus));
    EXPECT_NE(refus.find("tronque.xml"), std::string::npos) << refus;
    EXPECT_FALSE(LireDocumentGrille("<Document><VOK/></Document>", autre, refus));
    EXPECT_NE(refus.find("ParametrePublication"), std::string::npos) << refus;
    std::string sansGrille = texte;
    // The lengths 8 and 9 are those of the two tags. Both are renamed to keep the document well
    // formed, so that only the absent element can cause the refusal. A tag not found would make
    // replace throw std::out_of_range.
    sansGrille.replace(sansGrille.find("<Grille>"), 8, "<Autre>");
    sansGrille.replace(sansGrille.find("</Grille>"), 9, "</Autre>");
    EXPECT_FALSE(LireDocumentGrille(sansGrille, autre, refus));
    EXPECT_NE(refus.find("Grille"), std::string::npos) << refus;
}

} // namespace sauvegardeur_xml_test
