/*
 * Checks how teaching teams are laid out as lines of cells on pages of N lines. Equipe builds a
 * team, LignesEquipesPedagogiques places its title and its members in one or more team columns,
 * and a measuring function passed by the test decides whether a title wraps, so most layouts need
 * no font. ItemsEquipe, which orders and words the members, and ColonnesPageEquipe, which gives
 * the widths, are tested on their own. Two modes are covered: lists that each open a page, and
 * lists that follow one another.
 */
#include "printing/lists/LignesEquipePedagogique.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lignes_equipe_pedagogique_test {

namespace G = GenreLigneEquipe;

TEquipeImp Equipe(const std::string& nom, size_t membres, std::vector<std::string> principaux = {})
{
    TEquipeImp e;
    e.Nom = "Classe " + nom;
    e.Libelle = principaux.size() > 1 ? "Professeurs principaux" : "Professeur principal";
    // Moved only after the label has been chosen, since that choice reads the number of names.
    e.Principaux = std::move(principaux);
    // Numbers from 100 keep three digits, so the order of the names as text is also the order in
    // which they are built.
    for (size_t i = 0; i < membres; ++i)
        e.Membres.push_back({"M.", "NOM" + std::to_string(100 + i), "MAT" + std::to_string(100 + i), "2h00"});
    return e;
}

// Every text on one line.
int32_t UneLigne(const std::string&) { return 1; }

size_t Compter(const std::vector<TLigneEquipeImp>& lignes, uint8_t genre)
{
    size_t n = 0;
    for (const auto& l : lignes)
        n += l.Genre == genre ? 1 : 0;
    return n;
}

TEST(LignesEquipePedagogique, OneListAPageTakesTheColumnsItNeeds)
{
    struct Cas {
        uint32_t N;
        size_t Membres;
        // The title and the blank line under it leave N - 2 member lines a page, so 45 members on
        // 30 lines need 2 columns.
        uint32_t Colonnes;
    } const cas[] = {
        {30, 45, 2}, // ceil(45 / 28)
        {30, 28, 1},
        {30, 29, 2},
        {10, 45, 6}, // ceil(45 / 8)
        {3, 5, 5},   // one member line under the title
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.N) + " lines, " + std::to_string(c.Membres) + " members");
        TOptionsEquipeImp o;
        const TLignesEquipes r = LignesEquipesPedagogiques({Equipe("6A", c.Membres), Equipe("6B", 3)}, c.N, o, UneLigne);
        // Each list is padded to a full page, which puts the second title at line N.
        ASSERT_EQ(r.Lignes.size(), 2u * c.N);
        ASSERT_EQ(r.ColonnesParPage.size(), 2u);
        EXPECT_EQ(r.ColonnesParPage[0], c.Colonnes);
        EXPECT_EQ(r.Lignes[0].Genre, G::Titre);
        EXPECT_EQ(r.Lignes[c.N].Cellules[0], "Classe 6B");
        // Rounds up: 45 members in 2 columns take 23 lines.
        const uint32_t L = uint32_t((c.Membres + c.Colonnes - 1) / c.Colonnes);
        EXPECT_EQ(Compter(std::vector<TLigneEquipeImp>(r.Lignes.begin(), r.Lignes.begin() + c.N), G::Membre), L);
        // Items run down the first column then the next: line 0 holds members 0 and L.
        EXPECT_EQ(r.Lignes[2].Cellules.size(), 3u * std::min<size_t>(c.Colonnes, c.Membres));
        // An item takes three cells, so cell 3 opens the second team column: for 45 members in 2
        // columns that is member 23, MAT123 and its dots.
        if (c.Colonnes > 1)
            EXPECT_EQ(r.Lignes[2].Cellules[3], "MAT" + std::to_string(100 + L) + std::string(90, '.'));
    }
}

// With the parts shown, a class and its parts share a page: the page takes the most columns of its lists,
// each list keeping its own (a stored count per list would give the next class's page the part's count).
TEST(LignesEquipePedagogique, AClassAndItsPartsShareAPageWithTheMostColumnsOfTheirLists)
{
    TOptionsEquipeImp o;
    TEquipeImp classe = Equipe("6A", 10);
    classe.FinDePage = false;
    TEquipeImp partie = Equipe("6A groupe 1", 29); // ceil(29 / 28) = 2 columns, 15 lines
    partie.Nom = "Partie 6A groupe 1";
    const TLignesEquipes r = LignesEquipesPedagogiques({classe, partie, Equipe("6B", 3)}, 30, o, UneLigne);
    ASSERT_EQ(r.Lignes.size(), 60u);
    EXPECT_EQ(r.Lignes[12].Cellules[0], "Partie 6A groupe 1");
    EXPECT_EQ(r.Lignes[30].Cellules[0], "Classe 6B");
    EXPECT_EQ(r.ColonnesParPage, (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(r.Lignes[2].Colonnes, 1u);
    EXPECT_EQ(r.Lignes[2].Cellules.size(), 3u);
    EXPECT_EQ(r.Lignes[14].Colonnes, 2u);
    EXPECT_EQ(r.Lignes[14].Cellules.size(), 6u);
}

TEST(LignesEquipePedagogique, TitlesWrapOnTwoOrThreeLinesAlignedOnTheLabel)
{
    TOptionsEquipeImp o;
    const TEquipeImp e = Equipe("6A", 2, {"M. DUPONT Jean", "Mme MARTIN Anne"});
    struct Cas {
        const char* Nom;
        // Stands in for the font. A full title that measures 2 is split after the class name; if
        // the names of the teachers then measure 2 as well, each gets a line of its own.
        TMesureLignesTexte Mesure;
        std::vector<std::vector<std::string>> Titres;
    } const cas[] = {
        {"one line", UneLigne, {{"Classe 6A", "    - Professeurs principaux M. DUPONT Jean, Mme MARTIN Anne"}}},
        {"two lines",
         [](const std::string& t) { return t.rfind("Classe", 0) == 0 ? 2 : 1; },
         {{"Classe 6A", ""}, {"Professeurs principaux ", "M. DUPONT Jean, Mme MARTIN Anne"}}},
        {"three lines",
         [](const std::string&) { return 2; },
         {{"Classe 6A", ""}, {"Professeurs principaux ", "M. DUPONT Jean"}, {"Professeurs principaux ", "Mme MARTIN Anne"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TLignesEquipes r = LignesEquipesPedagogiques({e}, 20, o, c.Mesure);
        std::vector<std::vector<std::string>> titres;
        for (const auto& l : r.Lignes)
            if (l.Genre == G::Titre) {
                // LigneTitre counts from 1 within the title, whatever its number of lines.
                EXPECT_EQ(l.LigneTitre, int32_t(titres.size() + 1));
                titres.push_back(l.Cellules);
            }
        EXPECT_EQ(titres, c.Titres);
        // A one-line title has a blank line under it.
        EXPECT_EQ(r.Lignes[c.Titres.size()].Genre, c.Titres.size() == 1 ? G::Blanche : G::Membre);
    }
    // The measure is the font's: a title twice the printable width wraps.
    QFont police(QStringLiteral("DejaVu Sans"));
    // Qt needs a QGuiApplication before fonts are used. The width below is measured with this same
    // font, so the checks do not depend on its exact metrics.
    police.setPixelSize(40);
    const int32_t largeur = QFontMetrics(police).horizontalAdvance(QStringLiteral("Classe 6A  - Professeur"));
    EXPECT_EQ(NombreLignesTexte(police, largeur * 4, "Classe 6A  - Professeur principal"), 1);
    EXPECT_GT(NombreLignesTexte(police, largeur, "Classe 6A  - Professeur principal M. DUPONT Jean"), 1);
    EXPECT_EQ(NombreLignesTexte(police, largeur, ""), 0);
}

TEST(LignesEquipePedagogique, ItemsFollowTheSortAndTheContent)
{
    TEquipeImp e;
    // CARON has no civility, which must not leave a space in front of the name.
    e.Membres = {{"M.", "dupont", "MATHS", "4h00"}, {"Mme", "Bernard", "ANGLAIS", "3h00"}, {"", "CARON", "EPS", "2h00"}};
    // 90 dots follow a subject that comes first, 92 a teacher's name.
    const std::string p90(90, '.'), p92(92, '.');
    struct Cas {
        const char* Nom;
        // The first three flags show the subjects, show the hours and sort by subject. Sorting by
        // subject keeps the rows as given; otherwise they are sorted by the teacher's name,
        // without the civility: Bernard, CARON, dupont.
        TOptionsEquipeImp Options;
        std::vector<std::vector<std::string>> Items;
    } const cas[] = {
        {"by subject keeps the rows' order",
         {true, true, true, true, 1},
         {{"MATHS" + p90, "M. dupont", "4h00"}, {"ANGLAIS" + p90, "Mme Bernard", "3h00"}, {"EPS" + p90, "CARON", "2h00"}}},
        {"by teacher ignores case",
         {true, true, false, true, 1},
         {{"Mme Bernard" + p92, "ANGLAIS", "3h00"}, {"CARON" + p92, "EPS", "2h00"}, {"M. dupont" + p92, "MATHS", "4h00"}}},
        {"subjects without hours", {true, false, false, true, 1}, {{"Mme Bernard" + p92, "ANGLAIS"}, {"CARON" + p92, "EPS"}, {"M. dupont" + p92, "MATHS"}}},
        {"hours without subjects", {false, true, true, true, 1}, {{"M. dupont" + p92, "4h00"}, {"Mme Bernard" + p92, "3h00"}, {"CARON" + p92, "2h00"}}},
        {"name alone", {false, false, true, true, 1}, {{"M. dupont"}, {"Mme Bernard"}, {"CARON"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(ItemsEquipe(e, c.Options), c.Items);
    }
    // By teacher, an accented capital sorts with its letter, as names sort everywhere else.
    TEquipeImp accents;
    // Compared as bytes, both accented names would come after FAURE. They must fall between D and
    // F, with l before v deciding between the two whatever their case.
    accents.Membres = {{"", "FAURE", "EPS", ""}, {"", "Évrard", "SVT", ""}, {"", "DURAND", "MATHS", ""}, {"", "éluard", "ARTS", ""}};
    EXPECT_EQ(ItemsEquipe(accents, {true, false, false, true, 1}),
              (std::vector<std::vector<std::string>>{
                  {"DURAND" + p92, "MATHS"}, {"éluard" + p92, "ARTS"}, {"Évrard" + p92, "SVT"}, {"FAURE" + p92, "EPS"}}));
    // Without subjects and hours, no ":" column; teacher first when not by subject.
    const TLargeursEquipe w{300, 200, 100, 20};
    const auto seul = ColonnesPageEquipe(2, 1000, w, {false, false, true, false, 2}, 8);
    ASSERT_EQ(seul.size(), 2u);
    EXPECT_FALSE(seul[0].DeuxPoints);
    // Cellule is an index into the cells of a line; with one cell an item, the second team column
    // reads cell 1.
    EXPECT_EQ(seul[1].Cellule, 1u);
    EXPECT_DOUBLE_EQ(seul[0].Largeur, 500);
    const auto complet = ColonnesPageEquipe(1, 1240, w, {true, true, true, true, 1}, 8);
    // Subject first, one team column at half the width (a small font): x = 1240 / 620 / 2.
    ASSERT_EQ(complet.size(), 4u);
    // The factor 1240 / 620 / 2 is 1, so the widths of w come out unchanged. The colon has a
    // column of its own but shares cell 0 with the subject, hence four columns for three cells.
    EXPECT_EQ(complet[0], (TColonneEquipeImp{200, 0, false, true}));
    EXPECT_EQ(complet[1], (TColonneEquipeImp{20, 0, true, true}));
    EXPECT_EQ(complet[2], (TColonneEquipeImp{300, 1, false, false}));
    EXPECT_EQ(complet[3], (TColonneEquipeImp{100, 2, false, false}));
    // Counts the whole columns that fit, 1000 / 300 giving 3; a width of 0 still gives one column.
    EXPECT_EQ(ColonnesEquipes(1000, 300), 3u);
    EXPECT_EQ(ColonnesEquipes(300, 300), 1u);
    EXPECT_EQ(ColonnesEquipes(1000, 0), 1u);
}

TEST(LignesEquipePedagogique, ListsFollowEachOtherWhenNotOnePerPage)
{
    TOptionsEquipeImp o;
    o.UneListeParPage = false;
    // In this mode K sets the number of team columns, so the 10 members of 6A take 5 lines.
    o.K = 2;
    // 6A: title 2 + 5 lines + 2 blanks = 9; 6B: 3 + 3 needed, 11 left; 6C: 2 + 3 needed, 4 left after 6B's
    // blanks: next page; 6D, without course: its title alone.
    const TLignesEquipes r = LignesEquipesPedagogiques(
        {Equipe("6A", 10), Equipe("6B", 6), Equipe("6C", 4), Equipe("6D", 0)}, 20, o, UneLigne);
    // The last page is not padded here: 20 lines, then 6 for 6C with its two blanks and 2 for 6D.
    ASSERT_EQ(r.Lignes.size(), 28u);
    EXPECT_EQ(r.Lignes[9].Cellules[0], "Classe 6B");
    // 6B's members end at 13 and its blanks are 14 and 15; 16 to 19 fill the page because 6C does
    // not fit.
    EXPECT_EQ(r.Lignes[16].Genre, G::Blanche);
    EXPECT_EQ(r.Lignes[20].Cellules[0], "Classe 6C");
    EXPECT_EQ(r.Lignes[26].Cellules[0], "Classe 6D");
    EXPECT_EQ(r.Lignes[27].Genre, G::Blanche);
    // 5 + 3 + 2 lines, and none for 6D.
    EXPECT_EQ(Compter(r.Lignes, G::Membre), 10u);
    EXPECT_EQ(r.ColonnesParPage, (std::vector<uint32_t>{2, 2}));
    EXPECT_TRUE(LignesEquipesPedagogiques({Equipe("6A", 1)}, 0, o, UneLigne).Lignes.empty());
}

} // namespace lignes_equipe_pedagogique_test
