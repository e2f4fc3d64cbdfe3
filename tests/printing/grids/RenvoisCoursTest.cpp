/*
 * Checks course footnotes from numbering to output. A TRenvoisCoursImp holds one
 * TRenvoisCoursGrille for a grid, and the grids draw their numbers from one shared sequence; the
 * number returned by NumeroRenvoi is then the key for measuring a footnote, drawing it or turning
 * it into an HTML row. The drawing tests paint on a TMetafichierImp, which records texts with
 * their fonts and rectangles. Their expected positions rest on the fixture's geometry: lines of 30
 * pixels, a first column of 50 and a block 400 wide.
 */
#include "printing/grids/RenvoisCours.h"

#include "printing/ConvertisseurImp.h"
#include "printing/MetafichierImp.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace renvois_cours_test {

// Returning the braced list converts it, so a test can write its items in place as text, style and
// a third value. That value picks the separator before the text: 2 gives " - " and 3 gives ", ".
TypeInfosCours Infos(std::initializer_list<TypeInfoCours> items)
{
    return items;
}

TEST(RenvoisCours, EqualTextsShareANumberWithinAGrid)
{
    TRenvoisCoursImp renvois;
    TRenvoisCoursGrille& a = renvois.CreerRenvoisGrille(4, "6A");
    const TypeInfosCours maths = Infos({{"Maths", 1, 1}, {"Salle 12", 0, 2}});
    TypeInfosCours italique = maths;
    italique[1].Style = StylePoliceImp::Italique;
    TypeInfosCours casse = maths;
    casse[0].Texte = "maths";

    // The lookup compares the texts and styles of the whole list: maths gets 1 twice, one changed
    // style gives 2 and one lower-case letter gives 3, so the print's next free number is 4.
    EXPECT_EQ(a.NumeroRenvoi(maths), 1u);
    EXPECT_EQ(a.NumeroRenvoi(maths), 1u) << "les mêmes textes, le même numéro";
    EXPECT_EQ(a.NumeroRenvoi(italique), 2u) << "un style changé, un autre numéro";
    EXPECT_EQ(a.NumeroRenvoi(casse), 3u) << "la casse compte";
    EXPECT_EQ(a.PremierNumero, 1u);

    // Another grid numbers its own footnotes on from the print's next number.
    TRenvoisCoursGrille& b = renvois.CreerRenvoisGrille(2, "6B");
    EXPECT_EQ(b.DernierNumero(), 0u) << "aucun renvoi";
    EXPECT_EQ(b.NumeroRenvoi(maths), 4u);
    EXPECT_EQ(b.NumeroRenvoi(italique), 5u);
    EXPECT_EQ(b.PremierNumero, 4u);
    EXPECT_EQ(b.DernierNumero(), 5u);
    TRenvoisCoursGrille::TypeArrayNumerosRenvois numeros;
    // This reads a after b was created, so the reference returned by CreerRenvoisGrille has to
    // stay valid when more grids are added.
    a.Numeros(numeros);
    EXPECT_EQ(numeros, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(renvois.PremiereGrille(), 2u);
    EXPECT_EQ(renvois.RenvoisDeGrille(3), nullptr);

    // Forgetting a grid whose numbers were 4 and 5 hands 4 out again, in any grid.
    renvois.Oublier(2);
    EXPECT_EQ(renvois.RenvoisDeGrille(2), nullptr);
    // The same texts already have number 3 in grid 4, but grid 9 has no footnote of its own yet,
    // so they take the freed 4 instead of sharing the 3.
    EXPECT_EQ(renvois.CreerRenvoisGrille(9, "5C").NumeroRenvoi(casse), 4u);

    renvois.Vider();
    EXPECT_EQ(renvois.PremiereGrille(), 0u);
    EXPECT_EQ(renvois.NouveauNumero(), 1u);
}

TEST(RenvoisCours, TheWidestNumberLabel)
{
    struct Cas {
        uint32_t Renvois;
        const char* Texte;
    };
    // The label repeats the digit 8 as often as the highest number has digits: 9 footnotes give
    // one, 10 give two, 100 give three, and without a footnote the brackets stay empty.
    for (const Cas& c : {Cas{0, "() "}, Cas{9, "(8) "}, Cas{10, "(88) "}, Cas{100, "(888) "}}) {
        TRenvoisCoursImp renvois;
        TRenvoisCoursGrille& g = renvois.CreerRenvoisGrille(1, "G");
        // The index in the text keeps the lists different; equal texts would share number 1 and
        // the label would stop at one digit.
        for (uint32_t i = 0; i < c.Renvois; ++i)
            g.NumeroRenvoi(Infos({{"Cours " + std::to_string(i), 0, 1}}));
        std::string texte;
        renvois.TexteNumeroMax(texte);
        EXPECT_EQ(texte, c.Texte) << c.Renvois;
    }
}

TEST(RenvoisCours, HtmlRowsFollowTheItemsAndEscapeTheBaseTexts)
{
    TRenvoisCoursImp renvois;
    TRenvoisCoursGrille& g = renvois.CreerRenvoisGrille(1, "6A");
    const uint32_t n = g.NumeroRenvoi(Infos({{"Maths", StylePoliceImp::Gras, 1}, {"Salle 12", 0, 2}}));
    const uint32_t m = g.NumeroRenvoi(Infos({{"A&B <1>", StylePoliceImp::Italique | StylePoliceImp::Souligne, 1},
                                              {"Dupont", 0, 3},
                                              {"Élodie", 0, 2}}));
    // An empty list takes a number too, here 3; its row has an empty cell, without the closing " ;
    // ".
    const uint32_t vide = g.NumeroRenvoi({});
    std::string html;
    g.RenvoiEnHtml(n, html);
    EXPECT_EQ(html, "\r\n<tr><td width=\"20px\" valign=\"top\">(1)</td>\r\n<td>\r\n"
                    "\r\n<font style=\"font-weight:bold; \">\r\nMaths\r\n</font>\r\n - Salle 12 ; "
                    "\r\n</td></tr>");
    html.clear();
    g.RenvoiEnHtml(m, html);
    EXPECT_EQ(html, "\r\n<tr><td width=\"20px\" valign=\"top\">(2)</td>\r\n<td>\r\n"
                    "\r\n<font style=\"font-style:italic; text-decoration:underline; \">"
                    "\r\nA&amp;B &lt;1&gt;\r\n</font>"
                    "\r\n, Dupont\r\n - &Eacute;lodie ; \r\n</td></tr>");
    html = "avant";
    g.RenvoiEnHtml(vide, html);
    EXPECT_EQ(html, "avant\r\n<tr><td width=\"20px\" valign=\"top\">(3)</td>\r\n<td>\r\n\r\n</td></tr>");
    g.RenvoiEnHtml(99, html);
    EXPECT_EQ(html.substr(0, 5), "avant") << "un numéro inconnu n'ajoute rien";
}

// Two columns: numbers over the first 50 pixels, texts over the rest.
class ColonnesRenvois : public TColonnesImprimable {
public:
    int32_t NombreColonnes() override { return 2; }
    int32_t PositionColonne(int32_t colonne) override
    {
        // Index 2, one past the last column, answers the right edge: with a total of 400 the
        // positions are 0, 50 and 400, and the second column is 350 wide.
        return colonne == 0 ? 0 : colonne == 1 ? 50 : LargeurTotale;
    }
    int32_t LargeurColonne(int32_t colonne) override { return colonne == 0 ? 50 : LargeurTotale - 50; }
};

// A block of lines 30 pixels high on a recorded page; points are pixels.
class BlocRenvois : public ::testing::Test {
protected:
    BlocRenvois() : page(1000, 1000, 72, 72)
    {
        peintre.begin(&page);
        peintre.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        bloc.Initialiser(&peintre, {0, 0, 400, 300});
        bloc.AffecterColonnes(&colonnes);
        bloc.FixerHauteurLigne(30);
    }
    ~BlocRenvois() override { peintre.end(); }

    std::vector<TMetafichierImp::TTexte> Textes() { return page.Textes(); }

    // Members are built in this order and destroyed in reverse: the converter is in place before
    // the page is built, the page outlives its painter, and renvois exists before grille refers
    // into it.
    TGardeConvertisseurImp convertisseur{std::make_unique<TConvertisseurUnitesImp>(72, 72, 96, 96)};
    TMetafichierImp page;
    QPainter peintre;
    ColonnesRenvois colonnes;
    TBlocImpression bloc;
    TPoliceImpression police{"Liberation Sans", 20, 5};
    TRenvoisCoursImp renvois;
    TRenvoisCoursGrille& grille = renvois.CreerRenvoisGrille(1, "Classe 3A");
};

TEST_F(BlocRenvois, ALongFirstItemIsShortenedAndLaterItemsMoveWithTheirSeparator)
{
    const std::string longue = "Mathématiques et sciences de l'ingénieur approfondies";
    const uint32_t n = grille.NumeroRenvoi(Infos({{longue, StylePoliceImp::Gras, 1}, {"Salle 12", 0, 2}}));
    const QFont avant = peintre.font();
    EXPECT_EQ(grille.NombreLignesRenvoi(n, bloc, police, 0), 2);
    EXPECT_GT(grille.LargeurRenvoi(n, peintre, police), 400);
    EXPECT_EQ(page.NombreCommandes(), 0u) << "mesurer ne dessine rien";
    EXPECT_EQ(peintre.font(), avant);

    int32_t ligne = 0;
    grille.DessinerRenvoi(n, bloc, police, ligne);
    // ligne comes back as the last line used, not the next free one: starting at 0, two lines
    // leave it at 1.
    EXPECT_EQ(ligne, 1);
    EXPECT_EQ(peintre.font(), avant);
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 5u);
    EXPECT_EQ(textes[0].Texte, "(1) ");
    EXPECT_EQ(textes[0].Rect.left(), 0);
    EXPECT_TRUE(textes[1].Texte.endsWith('.')) << textes[1].Texte.toStdString();
    EXPECT_LT(textes[1].Texte.size(), QString::fromStdString(longue).size());
    EXPECT_TRUE(textes[1].Police.bold());
    EXPECT_EQ(textes[1].Rect.left(), 50);
    EXPECT_EQ(textes[2].Texte, " - ");
    EXPECT_EQ(textes[2].Rect.left(), 50) << "le séparateur va à la ligne avec son texte";
    EXPECT_EQ(textes[3].Texte, "Salle 12");
    EXPECT_FALSE(textes[3].Police.bold());
    EXPECT_EQ(textes[4].Texte, " ; ");
    // Dividing the middle of a text by the line height of 30 gives its line: the number and the
    // shortened item are on 0, the other three pieces on 1.
    for (size_t i = 0; i < textes.size(); ++i)
        EXPECT_EQ(textes[i].Rect.center().y() / 30, i < 2 ? 0 : 1) << i;
}

TEST_F(BlocRenvois, ShortItemsShareOneLine)
{
    const uint32_t n = grille.NumeroRenvoi(Infos({{"Maths", 0, 1}, {"S1", 0, 3}}));
    EXPECT_EQ(grille.NombreLignesRenvoi(n, bloc, police, 3), 1);
    EXPECT_EQ(grille.NombreLignesRenvoi(99, bloc, police, 3), 0) << "un numéro inconnu";
    int32_t ligne = 3;
    grille.DessinerRenvoi(n, bloc, police, ligne);
    EXPECT_EQ(ligne, 3);
    std::vector<QString> textes;
    for (const auto& t : Textes())
        textes.push_back(t.Texte);
    EXPECT_EQ(textes, (std::vector<QString>{"(1) ", "Maths", ", ", "S1", " ; "}));

    // On one line from the rectangle's left edge, one piece after the other.
    TMetafichierImp ligneSeule(1000, 100, 72, 72);
    QPainter p(&ligneSeule);
    grille.DessinerRenvoiEnLigne(n, p, police, {10, 0, 900, 40});
    p.end();
    const auto enLigne = ligneSeule.Textes();
    ASSERT_EQ(enLigne.size(), 5u);
    EXPECT_EQ(enLigne[0].Rect.left(), 10);
    // The page records each text's rectangle rounded outwards: a pixel more than its advance at most.
    for (size_t i = 1; i < enLigne.size(); ++i)
        EXPECT_NEAR(enLigne[i].Rect.left(), enLigne[i - 1].Rect.left() + enLigne[i - 1].Rect.width(), 1) << i;
    QPainter mesure(&ligneSeule);
    // QRect::right() is the last pixel inside, so adding 1 gives the outer edge, and subtracting
    // the start at 10 gives the width.
    EXPECT_NEAR(grille.LargeurRenvoi(n, mesure, police), enLigne[4].Rect.right() + 1 - 10, 1);
}

TEST_F(BlocRenvois, TheHeaderIsTheTitleInBoldContinuedOrNot)
{
    struct Cas {
        const char* Titre;
        bool Suite;
        // For a title cut in two, only the count of these entries matters: the cut depends on the
        // font, so the pieces are joined and compared with the title instead.
        std::vector<QString> Lignes;
    };
    const std::vector<Cas> cas = {
        {"Classe 3A", false, {"Classe 3A"}},
        {"Classe 3A", true, {"Classe 3A (suite)"}},
        // About one and a half times the block's width: two lines, cut at a space.
        {"Emploi du temps de la classe de troisième A du lundi", false, {"", ""}},
        {"   ", false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Titre);
        TMetafichierImp dessin(1000, 1000, 72, 72);
        QPainter p(&dessin);
        p.setFont(QFont(QStringLiteral("Liberation Sans")));
        QFont f = p.font();
        f.setPixelSize(20);
        p.setFont(f);
        // The block is bound to this turn's painter again, because the one of the turn before has
        // ended and is gone.
        bloc.Initialiser(&p, {0, 0, 400, 300});
        bloc.FixerHauteurLigne(30);
        grille.Titre = c.Titre;
        EXPECT_EQ(grille.NombreLignesEntete(bloc, c.Suite), static_cast<int32_t>(c.Lignes.size()));
        EXPECT_EQ(dessin.NombreCommandes(), 0u);
        int32_t ligne = 2;
        grille.DessinerEntete(bloc, ligne, c.Suite);
        // Unlike DessinerRenvoi, the header leaves ligne on the first line after it: from 2, one
        // line gives 3, two give 4 and a blank title leaves 2.
        EXPECT_EQ(ligne, 2 + static_cast<int32_t>(c.Lignes.size()));
        EXPECT_FALSE(p.font().bold());
        p.end();
        std::vector<QString> lignes;
        for (const auto& t : dessin.Textes()) {
            lignes.push_back(t.Texte);
            EXPECT_TRUE(t.Police.bold());
        }
        if (lignes.size() == 2)
            EXPECT_EQ(lignes[0] + " " + lignes[1], QString::fromUtf8(c.Titre));
        else
            EXPECT_EQ(lignes, c.Lignes);
    }
}

} // namespace renvois_cours_test
