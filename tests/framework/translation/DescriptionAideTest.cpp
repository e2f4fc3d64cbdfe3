/*
 * Gives text descriptions of a help box to LireDescriptionAide and compares the structure it
 * returns, or the reason it leaves, with what the text says. A full description shows how values
 * are read, an empty one that nothing is compulsory, and a table of faulty texts pairs a refusal
 * with a fragment of its message. CleAideValide is then tried on names of help entries. The tests
 * share just the constant text and need no order.
 */
#include "framework/base/DescriptionAide.h"

#include <gtest/gtest.h>

namespace {

// Lines end in CRLF down to the rich text and in LF after it, so the reader has to take both.
// Header stands first because it is refused after Titre.
constexpr const char* Complete = "# L'aide du jour\r\n"
                                 "Header.LargeurPage = 5669\r\n"
                                 "Header.HauteurPage = 2835\r\n"
                                 "Header.Unite = Centimetres\r\n"
                                 "\r\n"
                                 "TexteRiche = <<\r\n"
                                 "<p>Un texte <b>riche</b>.</p>\r\n"
                                 "  # pas un commentaire ici\r\n"
                                 ">>\r\n"
                                 "Titre = 'L''aide « du jour »'\n"
                                 "LargeurEditeur = 378\n"
                                 "HauteurEditeur = 189\n"
                                 "Confirmation.Possible = Vrai\n"
                                 "Confirmation.Boutons = [QxBCancel, QxBOK]\n"
                                 "Aide.Boutons = []\n"
                                 "Aide.Possible = Faux\n"
                                 "TypeCourant = QxConfirmation\n";

} // namespace

TEST(DescriptionAide, ReadsEveryPropertyWithItsType)
{
    std::string raison;
    const auto d = LireDescriptionAide(Complete, raison);
    ASSERT_TRUE(d) << raison;
    ASSERT_TRUE(d->Header);
    EXPECT_EQ(d->Header->LargeurPage, 5669);
    EXPECT_EQ(d->Header->HauteurPage, 2835);
    // MargeGauche is not in the text: a field left out of a given Header reads as 0.
    EXPECT_EQ(d->Header->MargeGauche, 0);
    EXPECT_EQ(d->Header->Unite, TUniteEnTete::Centimetres);
    // The lines between << and >> are kept as they stand, blanks and # included, but CRLF comes
    // out as LF.
    EXPECT_EQ(d->TexteRiche, "<p>Un texte <b>riche</b>.</p>\n  # pas un commentaire ici\n");
    EXPECT_EQ(d->Titre, "L'aide « du jour »");
    EXPECT_EQ(d->LargeurEditeur, 378);
    EXPECT_EQ(d->HauteurEditeur, 189);
    EXPECT_FALSE(d->Genres[0]);
    ASSERT_TRUE(d->Genres[3]);
    EXPECT_EQ(d->Genres[3]->Possible, true);
    // Buttons become a bit mask, so their order in the list is lost: these two names set bits 5
    // and 6.
    EXPECT_EQ(d->Genres[3]->Boutons, (1u << 5) | (1u << 6));
    ASSERT_TRUE(d->Genres[4]);
    // An empty list is a given value of 0, unlike a kind left out, which holds nothing, as
    // Genres[0] shows.
    EXPECT_EQ(d->Genres[4]->Boutons, 0u);
    EXPECT_EQ(d->Genres[4]->Possible, false);
    EXPECT_EQ(d->TypeCourant, 3);
    EXPECT_TRUE(d->Donnee(TProprieteAide::Confirmation));
    EXPECT_FALSE(d->Donnee(TProprieteAide::Boite));

    // Nothing at all is a description that changes nothing.
    const auto vide = LireDescriptionAide("", raison);
    ASSERT_TRUE(vide);
    for (size_t p = 0; p < NombreProprietesAide; ++p)
        EXPECT_FALSE(vide->Donnee(static_cast<TProprieteAide>(p)));
}

TEST(DescriptionAide, RefusesAnythingElseSayingWhyAndWhere)
{
    // The twenty nines overflow 64 bits and are refused as no whole number, while -1 is read and
    // then fails the bounds. The explicit length 13 carries the text past its NUL byte; built from
    // the bare literal it would stop after 10 characters.
    const struct {
        std::string texte;
        const char* raison;
    } cas[] = {
        {"Couleur = 3", "ligne 1 : propriété « Couleur » inconnue"},
        {"Titre 'a'", "« = » attendu"},
        {"Titre = 'a'\nHeader.LargeurPage = 10", "hors de son ordre"},
        {"Titre = 'a'\nLargeurEditeur = 3\nTitre = 'b'", "ligne 3 : propriété « Titre » déjà donnée"},
        {"Titre = a", "texte entre apostrophes"},
        {"Titre = 'l'aide'", "apostrophe non doublée"},
        {"Titre.Texte = 'a'", "n'a pas de champ"},
        {"Aide = Vrai", "champ attendu"},
        {"Aide.Possible = Vrai\nAide.Possible = Faux", "champ « Aide.Possible » déjà donné"},
        {"Aide.Visible = Vrai", "champ « Visible » inconnu de Aide"},
        {"Aide.Possible = oui", "« Vrai » ou « Faux » attendu"},
        {"Aide.Boutons = QxBOK", "entre crochets"},
        {"Aide.Boutons = [QxBOK, QxBPeutEtre]", "bouton « QxBPeutEtre » inconnu"},
        {"Aide.Boutons = [QxBAucun]", "bouton « QxBAucun » inconnu"},
        {"Aide.Boutons = [QxBOK, QxBOK]", "donné deux fois"},
        {"Aide.Boutons = [QxBOK,]", "bouton attendu après la virgule"},
        {"LargeurEditeur = 12px", "nombre entier attendu"},
        {"LargeurEditeur = -1", "hors des bornes 0 à 10000"},
        {"LargeurEditeur = 99999999999999999999", "nombre entier attendu"},
        {"Header.LargeurPage = 0", "hors des bornes"},
        {"Header.Marge = 0", "champ « Marge » inconnu de Header"},
        {"Header.Unite = Points", "unité « Points » inconnue"},
        {"TypeCourant = QxFenetre", "genre de boîte « QxFenetre » inconnu"},
        {"TypeCourant = 3", "genre de boîte « 3 » inconnu"},
        {"# début\nTexteRiche = <<\n<p>sans fin</p>\n", "ligne 2 : texte commencé par « << » sans ligne « >> »"},
        {"Titre = '\xC3\x28'", "UTF-8"},
        {std::string("Titre = 'a\0b'", 13), "UTF-8"},
        {std::string(TailleMaxDescriptionAide + 1, '#'), "trop grande"},
    };
    for (const auto& c : cas) {
        std::string raison;
        EXPECT_FALSE(LireDescriptionAide(c.texte, raison)) << c.texte;
        // The text is cut to 60 characters here because the oversized case is one longer than
        // TailleMaxDescriptionAide.
        EXPECT_NE(raison.find(c.raison), std::string::npos) << c.texte.substr(0, 60) << " -> " << raison;
    }
}

TEST(DescriptionAide, KeysAreNamesNotPaths)
{
    for (const char* cle : {"MFicheContraintesProfesseurs", "Aide_1.fr", "a-b"})
        EXPECT_TRUE(CleAideValide(cle)) << cle;
    // A dot is accepted inside a name, yet "." and ".." are refused, as are separators, blanks and
    // accented letters.
    for (const char* cle : {"", ".", "..", "../secret", "a/b", "/etc/passwd", "a b", "a\\b", "é"})
        EXPECT_FALSE(CleAideValide(cle)) << cle;
}
