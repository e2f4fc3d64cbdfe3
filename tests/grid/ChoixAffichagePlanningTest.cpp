#include "datafile/Xi.h"
#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "settings/DefautsParametres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace RubriqueBloc;

// The table is the program's: each test starts from and leaves the defaults.
class ChoixAffichageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChoixAffichageParDefaut();
        EffacerChoixCouleurs();
    }
    void TearDown() override
    {
        ChoixAffichageParDefaut();
        EffacerChoixCouleurs();
    }

    // A kind's rubrics in rank order, from rank 1 while ranks follow.
    static std::vector<int> Rubriques(uint8_t genre)
    {
        std::vector<int> r;
        for (int32_t rang = 1; ChercherChoixParRang(genre, rang); ++rang)
            r.push_back(TableChoixAffichage()->Rubrique);
        return r;
    }

    // The stored bytes of records, as the layout reads: a block of the 4-byte count, then 8-byte blocks.
    struct Enreg {
        uint8_t Genre, Rubrique, Affiche;
        int32_t Rang;
    };
    static std::vector<uint8_t> Flux(uint32_t compte, const std::vector<Enreg>& enregs)
    {
        std::vector<uint8_t> o = {4, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            o.push_back(static_cast<uint8_t>(compte >> (8 * i)));
        for (const Enreg& e : enregs) {
            o.insert(o.end(), {8, 0, 0, 0, e.Genre, e.Rubrique, e.Affiche, 0});
            for (int i = 0; i < 4; ++i)
                o.push_back(static_cast<uint8_t>(static_cast<uint32_t>(e.Rang) >> (8 * i)));
        }
        return o;
    }
    static std::vector<Enreg> Defauts()
    {
        const std::vector<std::pair<uint8_t, std::vector<uint8_t>>> table = {
            {0, {Matiere, Classe, Salle, Site, Ponderation, Alternance, LibelleCours}},
            {1, {Matiere, Professeur, Salle, Site, Ponderation, Alternance, LibelleCours}},
            {2, {Matiere, Professeur, Groupe, Salle, Site, Ponderation, Alternance, LibelleCours}},
            {4, {Matiere, Professeur, Classe, Site, Ponderation, Alternance, LibelleCours}},
        };
        std::vector<Enreg> r;
        for (const auto& [genre, rubriques] : table)
            for (size_t i = 0; i < rubriques.size(); ++i)
                r.push_back({genre, rubriques[i], 1, static_cast<int32_t>(i + 1)});
        return r;
    }
};

TEST_F(ChoixAffichageTest, DefautsParGenreEtRang)
{
    EXPECT_EQ(XiNombreArticles(TableChoixAffichage()), 29u);
    EXPECT_EQ(Rubriques(0), (std::vector<int>{0, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Rubriques(1), (std::vector<int>{0, 1, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Rubriques(2), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Rubriques(3), (std::vector<int>{}));
    EXPECT_EQ(Rubriques(4), (std::vector<int>{0, 1, 2, 5, 6, 7, 8}));
    // Rank 8 exists only for classes and parts.
    for (uint8_t genre : {0, 1, 4})
        EXPECT_FALSE(ChercherChoixParRang(genre, 8)) << int(genre);
    EXPECT_TRUE(ChercherChoixParRang(2, 8));
    EXPECT_EQ(TableChoixAffichage()->Rubrique, LibelleCours);
    EXPECT_FALSE(ChercherChoixParRang(0, 0));
    EXPECT_EQ(RangRubriqueSite(0), 4);
    EXPECT_EQ(RangRubriqueSite(2), 5);
    EXPECT_EQ(RangRubriqueSite(3), 0);
}

TEST_F(ChoixAffichageTest, NomsDesGenresEtDesRubriques)
{
    std::string t = "inchangé";
    NomGenrePlanning(3, t);
    EXPECT_EQ(t, "inchangé");
    NomGenrePlanning(2, t);
    EXPECT_EQ(t, "Classes et parties de classe");
    NomRubrique(0x80 | Ponderation, t);
    EXPECT_EQ(t, "Pondération");
    NomRubrique(9, t);
    EXPECT_EQ(t, "Pondération");
}

TEST_F(ChoixAffichageTest, EcritureOctetPourOctet)
{
    // A choice changed in place is written as it stands, in record-number order.
    ASSERT_TRUE(ChercherChoixParRang(4, 2));
    TableChoixAffichage()->Affiche = 0;
    ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    TMemoryStream flux;
    ASSERT_TRUE(EcrireChoixAffichage(&flux));
    std::vector<Enreg> attendus = Defauts();
    attendus[23].Affiche = 0;
    EXPECT_EQ(flux.Octets(), Flux(29, attendus));
    EXPECT_TRUE(EcrireChoixAffichage(nullptr));
    EXPECT_TRUE(LireChoixAffichage(nullptr));
}

TEST_F(ChoixAffichageTest, LectureAllerRetour)
{
    // Ranks stored apart from the defaults (rubrics of teachers reversed, one hidden) come back as stored.
    std::vector<Enreg> enregs = Defauts();
    for (int i = 0; i < 7; ++i)
        enregs[i].Rang = 7 - i;
    enregs[2].Affiche = 0;
    TMemoryStream flux(Flux(29, enregs));
    ASSERT_TRUE(LireChoixAffichage(&flux));
    EXPECT_EQ(Rubriques(0), (std::vector<int>{8, 7, 6, 5, 4, 2, 0}));
    ASSERT_TRUE(ChercherChoixParRang(0, 5));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 0);
    TMemoryStream copie;
    ASSERT_TRUE(EcrireChoixAffichage(&copie));
    EXPECT_EQ(copie.Octets(), Flux(29, enregs));

    // The defaults written then read are the same 29 records.
    ChoixAffichageParDefaut();
    TMemoryStream defauts;
    ASSERT_TRUE(EcrireChoixAffichage(&defauts));
    defauts.Seek(0, TSeekOrigin::soBeginning);
    ASSERT_TRUE(LireChoixAffichage(&defauts));
    TMemoryStream relu;
    ASSERT_TRUE(EcrireChoixAffichage(&relu));
    EXPECT_EQ(relu.Octets(), Flux(29, Defauts()));
}

TEST_F(ChoixAffichageTest, TablesRefuseesDonnentLesDefauts)
{
    std::vector<Enreg> moins = Defauts();
    moins.pop_back();
    std::vector<Enreg> plus = Defauts();
    plus.push_back({3, 0, 1, 1});
    std::vector<Enreg> doublon = Defauts();
    doublon[1].Rang = 1; // two rank-1 teacher rubrics
    std::vector<uint8_t> tronque = Flux(29, Defauts());
    tronque.resize(tronque.size() - 3);
    std::vector<uint8_t> etranger = Flux(29, Defauts());
    etranger[8] = 9; // a 9-byte record block
    std::vector<uint8_t> compteEnorme = Flux(0xFFFFFFFF, Defauts());

    struct Cas {
        const char* nom;
        std::vector<uint8_t> octets;
        bool resultat;
    };
    const Cas cas[] = {
        {"28 enregistrements", Flux(28, moins), true},
        {"30 enregistrements", Flux(30, plus), true},
        {"rang en double", Flux(29, doublon), true},
        {"tronqué", tronque, false},
        {"bloc étranger", etranger, false},
        {"compte sans limite", compteEnorme, false},
        {"vide", {}, false},
    };
    for (const Cas& c : cas) {
        // A changed table first, so that the defaults are seen to come back.
        ASSERT_TRUE(ChercherChoixParRang(0, 1));
        TableChoixAffichage()->Affiche = 0;
        ASSERT_TRUE(XiModifier(TableChoixAffichage()));
        TMemoryStream flux(c.octets);
        EXPECT_EQ(LireChoixAffichage(&flux), c.resultat) << c.nom;
        TMemoryStream relu;
        ASSERT_TRUE(EcrireChoixAffichage(&relu));
        EXPECT_EQ(relu.Octets(), Flux(29, Defauts())) << c.nom;
    }
}

TEST_F(ChoixAffichageTest, ChoixDesCouleursDeSites)
{
    FixerChoixCouleurSites(0, true);
    FixerChoixCouleurSites(3, true); // parts go with classes
    FixerChoixCouleurSites(4, true); // rooms have none
    EXPECT_TRUE(ChoixCouleurSites(0));
    EXPECT_FALSE(ChoixCouleurSites(1));
    EXPECT_TRUE(ChoixCouleurSites(2));
    EXPECT_FALSE(ChoixCouleurSites(4));
    TMemoryStream flux;
    ASSERT_TRUE(EcrireChoixCouleurs(&flux));
    EXPECT_EQ(flux.Octets(), (std::vector<uint8_t>{3, 0, 0, 0, 1, 0, 1}));
    EffacerChoixCouleurs();
    EXPECT_FALSE(ChoixCouleurSites(0));
    flux.Seek(0, TSeekOrigin::soBeginning);
    ASSERT_TRUE(LireChoixCouleurs(&flux));
    EXPECT_TRUE(ChoixCouleurSites(2));
    // A block the preferences cannot supply clears them.
    TMemoryStream court(std::vector<uint8_t>{2, 0, 0, 0, 1, 1});
    EXPECT_FALSE(LireChoixCouleurs(&court));
    EXPECT_FALSE(ChoixCouleurSites(0));
    EXPECT_FALSE(ChoixCouleurSites(2));
}

} // namespace

namespace {

using Lignes = std::vector<uint8_t>;

TEST_F(ChoixAffichageTest, LignesEtDeplacementsDeLaFenetre)
{
    EXPECT_EQ(RubriquesDuGenre(0, true), (Lignes{0, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(RubriquesDuGenre(0, false), (Lignes{0, 2, 4, 6, 7, 8}));
    EXPECT_TRUE(RubriquesDuGenre(3, true).empty());
    // Without several sites the room (row 2) moves down past the hidden site, which keeps its rank 4.
    EXPECT_EQ(DeplacerRubrique(0, 2, +1, false), 3);
    EXPECT_EQ(RubriquesDuGenre(0, true), (Lignes{0, 2, 6, 5, 4, 7, 8}));
    EXPECT_EQ(RangRubriqueSite(0), 4);
    EXPECT_EQ(DeplacerRubrique(0, 3, -1, false), 2);
    EXPECT_EQ(RubriquesDuGenre(0, true), (Lignes{0, 2, 4, 5, 6, 7, 8}));
    // With sites the site is a row like the others.
    EXPECT_EQ(DeplacerRubrique(0, 3, -1, true), 2);
    EXPECT_EQ(RubriquesDuGenre(0, true), (Lignes{0, 2, 5, 4, 6, 7, 8}));
    // Nothing moves past either end; the other kinds are untouched.
    EXPECT_EQ(DeplacerRubrique(0, 0, -1, true), 0);
    EXPECT_EQ(DeplacerRubrique(0, 6, +1, true), 6);
    EXPECT_EQ(DeplacerRubrique(0, 9, -1, true), 9);
    EXPECT_EQ(RubriquesDuGenre(1, true), (Lignes{0, 1, 4, 5, 6, 7, 8}));
    // Ranks stay 1..7 without repeat: the table still writes its 29 records.
    for (int32_t rang = 1; rang <= 7; ++rang)
        EXPECT_TRUE(ChercherChoixParRang(0, rang)) << rang;
    EXPECT_EQ(XiNombreArticles(TableChoixAffichage()), 29u);
}

TEST_F(ChoixAffichageTest, BasculerLaCoche)
{
    ASSERT_TRUE(BasculerRubriqueAffichee(4, Matiere));
    ASSERT_TRUE(ChercherChoixParRang(4, 1));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 0);
    ASSERT_TRUE(BasculerRubriqueAffichee(4, Matiere));
    ASSERT_TRUE(ChercherChoixParRang(4, 1));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 1);
    EXPECT_FALSE(BasculerRubriqueAffichee(4, Salle));
}

} // namespace

TEST_F(ChoixAffichageTest, LesParametresParDefautRemettentLesChoix)
{
    ASSERT_TRUE(BasculerRubriqueAffichee(0, Matiere));
    ASSERT_EQ(DeplacerRubrique(0, 0, +1, true), 1);
    // The step of the base's defaults that the grid unit registered at start.
    for (const auto& routine : RoutinesDefautsParametres(EtapeDefautsParametres::ConversionsEtAffichages))
        routine();
    EXPECT_EQ(RubriquesDuGenre(0, true), (std::vector<uint8_t>{0, 2, 4, 5, 6, 7, 8}));
    ASSERT_TRUE(ChercherChoixParRang(0, 1));
    EXPECT_EQ(TableChoixAffichage()->Affiche, 1);
}
