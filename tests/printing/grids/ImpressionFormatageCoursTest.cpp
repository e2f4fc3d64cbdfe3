#include "printing/grids/ImpressionFormatageCours.h"

#include "framework/base/MesureTexte.h"
#include "printing/ConvertisseurImp.h"
#include "printing/MetafichierImp.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <set>

namespace formatage_cours_test {

// Stands for the printable grid ("The printable grid" builds it): its options, its grid rendering and the
// footnote numbers it hands out.
class ImprimableDeTest : public TImprimableFormatage {
public:
    ImprimableDeTest()
    {
        Options.Police = TPoliceImpression("Liberation Sans", 20, 8);
        Options.MargesTexte.Unite = impPixel;
        Options.MargesTexte.Mesures = {2, 1, 2, 1};
    }
    const TOptionsImprimable& OptionsFormatage() const override { return Options; }
    bool TassementGouttieres() const override { return Tassement; }
    int32_t MargesHorairesDansCours() const override { return MargeHoraires; }
    uint32_t NumeroRenvoiCours(const TypeInfosCours& pieces) override
    {
        Demandes.push_back(pieces);
        return 7;
    }

    TOptionsImprimable Options;
    bool Tassement = false;
    int32_t MargeHoraires = 1;
    std::vector<TypeInfosCours> Demandes;
};

// Widths of floor(h / 2) a character: at the wished 20 pixels, 10 a character. Keeps the texts it measured.
class MesureEnregistree : public TMesureTexteProportionnelle {
public:
    TEtendueTexte EtendueTexte(std::string_view texte, int32_t hauteur, uint8_t style) const override
    {
        Textes.insert(std::string(texte));
        return TMesureTexteProportionnelle::EtendueTexte(texte, hauteur, style);
    }
    mutable std::set<std::string> Textes;
};

TypeInfoCours P(const char* texte, uint8_t separation, uint8_t style = 0)
{
    return {texte, style, separation};
}

// Points are pixels (72 per inch), so sizes in points read as pixels.
class Formatage : public ::testing::Test {
protected:
    Formatage() : page(1000, 1000, 72, 72) { peintre.begin(&page); }
    ~Formatage() override { peintre.end(); }

    TypeSolutionFormatImp Chercher(const TypeInfosCours& pieces, TRectImp rect, TCoinsFormatage coins = {})
    {
        TFormatteurContenu f(peintre, imprimable, coins, rect, &mesure);
        TypeSolutionFormatImp s;
        f.ChercherSolution(pieces, imprimable.Options.Police.TailleMinEnPixels(), s);
        return s;
    }

    TGardeConvertisseurImp convertisseur{std::make_unique<TConvertisseurUnitesImp>(72, 72, 96, 96)};
    TMetafichierImp page;
    QPainter peintre;
    ImprimableDeTest imprimable;
    MesureEnregistree mesure;
};

TEST_F(Formatage, PiecesThatFitAreCentredBetweenTheCornerLabels)
{
    const TypeInfosCours pieces{P("Maths", 1), P("M. Durand", 2), P("S12", 3)};
    struct Cas {
        const char* Nom;
        TRectImp Bloc;
        TCoinsFormatage Coins;
        std::vector<QPoint> Positions;
    };
    // Zone = block less margins 2, 1, 2, 1. Lines of 20 pixels, 2 apart: "Maths" 50 wide, "M. Durand S12" 130.
    const std::vector<Cas> cas = {
        {"no label: the lines centred in the zone", {0, 0, 200, 100}, {}, {{75, 29}, {35, 51}, {135, 51}}},
        // Top-left label 30 × 25: the first line starts right of x0 = 34 while above y0 = 27; bottom-right label
        // 40 × 25: the second line ends left of x3 = 160 once it reaches y3 = 35. Vertically between 27 and 35.
        {"labels beside the lines", {0, 0, 200, 60}, {{{30, 25}, {0, 0}, {0, 0}, {40, 25}}},
         {{91, 10}, {16, 32}, {116, 32}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeSolutionFormatImp s = Chercher(pieces, c.Bloc, c.Coins);
        EXPECT_EQ(s.Hauteur, 20) << "la taille souhaitée";
        EXPECT_EQ(s.Positions, c.Positions);
    }
}

// Labels 144 wide on the left, 60 high at the top and 30 at the bottom, leave 50 pixels beside them: the line
// (130 wide) cannot shrink to fit there above the smallest size, so it goes down past the top label, shrinks
// to the 8 pixels left before the bottom label, and is centred on the whole width.
TEST_F(Formatage, ALineTooWideBesideTheLabelsGoesBetweenThem)
{
    const TypeSolutionFormatImp s =
        Chercher({P("Mathématiques", 1)}, {0, 0, 200, 100}, {{{144, 60}, {0, 0}, {144, 30}, {0, 0}}});
    EXPECT_EQ(s.Hauteur, 8);
    EXPECT_EQ(s.Positions, (std::vector<QPoint>{{74, 62}}));
}

TEST_F(Formatage, ALongPieceShrinksToTheLargestFlooredHeightElseTheFootnoteMark)
{
    // 24 characters in a zone 196 wide: 20 × 196 / 240 floors to 16, where 24 × 8 = 192 fits.
    EXPECT_EQ(Chercher({P("Mathématiques appliquées", 1)}, {0, 0, 200, 100}).Hauteur, 16);
    // 60 characters: 20 × 196 / 600 floors to 6, under the smallest size of 8.
    const TypeInfosCours longue{P("Une matière dont le nom ne tiendra jamais dans ce bloc étroit", 1)};
    EXPECT_EQ(Chercher(longue, {0, 0, 200, 100}).Hauteur, 0);
    EXPECT_TRUE(Chercher(longue, {0, 0, 200, 100}).Positions.empty());
}

TEST_F(Formatage, JoinsAndSplitsFollowTheSeparations)
{
    struct Cas {
        const char* Nom;
        TypeInfosCours Pieces;
        TRectImp Bloc;
        int32_t Hauteur;
        // Pairs of pieces expected on one line (true) or not.
        std::vector<std::tuple<size_t, size_t, bool>> MemeLigne;
    };
    const std::vector<Cas> cas = {
        {"separation 3 keeps the line", {P("A", 1), P("B", 3), P("C", 3)}, {0, 0, 200, 100}, 20,
         {{0, 1, true}, {1, 2, true}}},
        // Three lines are too high for a zone of 44 (20 × 3 + 2 × 2): the two shortest consecutive lines are
        // joined before the font shrinks.
        {"too high: the two shortest lines joined", {P("Maths", 1), P("Dupont", 2), P("S1", 2)}, {0, 0, 200, 46}, 20,
         {{0, 1, false}, {1, 2, true}}},
        {"separation 1 never joins the line above", {P("Maths", 1), P("Dupont", 2), P("S1", 1)}, {0, 0, 200, 46}, 20,
         {{0, 1, true}, {1, 2, false}}},
        // 25 characters on one line are too wide for 196: the line is split before "Chimie", whose parts
        // (9 | 15) are closer than before "Salle" (16 | 9).
        {"too wide: the longest line split at its most balanced boundary",
         {P("Physique", 1), P("Chimie", 3), P("Salle", 3), P("B12", 3)}, {0, 0, 200, 100}, 20,
         {{0, 1, false}, {1, 2, true}, {2, 3, true}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeSolutionFormatImp s = Chercher(c.Pieces, c.Bloc);
        EXPECT_EQ(s.Hauteur, c.Hauteur);
        ASSERT_EQ(s.Positions.size(), c.Pieces.size());
        for (const auto& [a, b, meme] : c.MemeLigne)
            EXPECT_EQ(s.Positions[a].y() == s.Positions[b].y(), meme) << a << " et " << b;
    }
}

TEST_F(Formatage, SplitsPickTheMostBalancedBreak)
{
    struct Cas {
        const char* Nom;
        std::vector<const char*> Textes; // one line
        int Coupe;                       // the piece that starts the new line; -1: none
    };
    const std::vector<Cas> cas = {
        {"one piece cannot be split", {"Physique"}, -1},
        {"two pieces: the last starts a line", {"Physique", "Chimie"}, 1},
        {"lengths 9, 7, 6, 4: before the second (9 | 15 beats 16 | 9)", {"Physique", "Chimie", "Salle", "B12"}, 1},
        {"a break exactly at half: after it", {"abc", "abc", "abc", "abc"}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeInfosCours pieces;
        for (const char* t : c.Textes)
            pieces.push_back(P(t, pieces.empty() ? 1 : 3));
        std::vector<bool> jointures = TFormatteurContenu::JointuresInitiales(pieces);
        EXPECT_EQ(TFormatteurContenu::CouperLigneLaPlusLongue(pieces, jointures), c.Coupe >= 0);
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_EQ(jointures[i], static_cast<int>(i) != c.Coupe) << i;
    }
}

TEST_F(Formatage, PackingTheGuttersComesBeforeShrinking)
{
    // Text margins of 5 above and below: three lines of 20 take 80 with gaps of 10, 64 with gaps of twice the
    // hours' margin (1); the zone is 65 high.
    imprimable.Options.MargesTexte.Mesures = {2, 5, 2, 5};
    const TypeInfosCours pieces{P("Maths", 1), P("Dupont", 1), P("S1", 1)};
    for (bool tassement : {true, false}) {
        SCOPED_TRACE(tassement);
        imprimable.Tassement = tassement;
        const TypeSolutionFormatImp s = Chercher(pieces, {0, 0, 200, 75});
        if (tassement) {
            EXPECT_EQ(s.Hauteur, 20);
            EXPECT_EQ(s.Positions[1].y() - s.Positions[0].y(), 22);
        } else {
            EXPECT_LT(s.Hauteur, 20);
            EXPECT_GT(s.Hauteur, 0);
        }
    }
}

TEST_F(Formatage, WhatFormaterDraws)
{
    const TypeInfosCours troplong{P("Une matière dont le nom ne tiendra jamais dans ce bloc étroit", 1)};
    struct Cas {
        const char* Nom;
        TypeInfosCours Pieces;
        TypeGestionRenvoisImp Gestion;
        std::vector<QString> Textes;
        size_t Demandes;
    };
    const std::vector<Cas> cas = {
        {"no piece: nothing", {}, impRenvoisSousBloc, {}, 0},
        {"pieces that fit", {P("Maths", 1, StylePoliceImp::Gras), P("S12", 2)}, impRenvoisSousBloc,
         {"Maths", "S12"}, 0},
        {"no footnotes: the dots", troplong, impRenvoisAucun, {"..."}, 0},
        {"footnotes: the course's number", troplong, impRenvoisApresPage, {"(7)"}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMetafichierImp dessin(400, 400, 72, 72);
        QPainter p(&dessin);
        imprimable.Options.GestionRenvois = c.Gestion;
        imprimable.Demandes.clear();
        TFormatteurContenu(p, imprimable, {}, {0, 0, 200, 100}, &mesure).Formater(c.Pieces);
        p.end();
        std::vector<QString> textes;
        for (const auto& t : dessin.Textes())
            textes.push_back(t.Texte);
        EXPECT_EQ(textes, c.Textes);
        ASSERT_EQ(imprimable.Demandes.size(), c.Demandes);
        if (c.Demandes > 0)
            EXPECT_EQ(imprimable.Demandes[0].front().Texte, troplong.front().Texte);
        if (c.Textes.size() == 2) {
            EXPECT_TRUE(dessin.Textes()[0].Police.bold());
            EXPECT_FALSE(dessin.Textes()[1].Police.bold());
            EXPECT_EQ(dessin.Textes()[0].Police.pixelSize(), 20);
        }
    }
}

// The real font on a page of 600 pixels per inch: the text drawn stays inside the block, centred.
TEST(FormatageReel, TheShippedFontFitsOnThePrintersMetrics)
{
    TGardeConvertisseurImp convertisseur{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
    ImprimableDeTest imprimable;
    imprimable.Options.Police = TPoliceImpression("Liberation Sans", 10, 4);
    imprimable.Options.MargesTexte.Mesures = {10, 10, 10, 10};
    QImage image(1200, 800, QImage::Format_RGB32);
    image.setDotsPerMeterX(23622);
    image.setDotsPerMeterY(23622);
    struct Cas {
        TypeInfosCours Pieces;
        int32_t LargeurBloc;
        bool Reduit;
    };
    for (const Cas& c : {Cas{{P("Maths", 1, StylePoliceImp::Gras), P("M. Durand", 2), P("S12", 3)}, 1000, false},
                         Cas{{P("Sciences économiques et sociales", 1)}, 800, true}}) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(QFont(QStringLiteral("Liberation Sans")));
        p.setPen(Qt::black);
        const TRectImp bloc{100, 100, 100 + c.LargeurBloc, 500};
        TFormatteurContenu f(p, imprimable, {}, bloc);
        TypeSolutionFormatImp s;
        f.ChercherSolution(c.Pieces, imprimable.Options.Police.TailleMinEnPixels(), s);
        EXPECT_EQ(s.Hauteur < 83, c.Reduit) << "10 points à 600 points par pouce : 83 pixels";
        EXPECT_GT(s.Hauteur, 33);
        f.Formater(c.Pieces);
        p.end();
        const QRect encre = vok::test::EtendueEncre(image, Qt::white);
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_TRUE(bloc.EnQRect().contains(encre)) << encre.x() << "," << encre.y() << " " << encre.width();
        const int milieu = encre.center().x(), centre = bloc.EnQRect().center().x();
        EXPECT_NEAR(milieu, centre, c.LargeurBloc / 10);
    }
}

} // namespace formatage_cours_test
