#include "meetings/BaseRencontres.h"

#include "datafile/CadreTables.h"
#include "meetings/LignesImpressionGrilleProfesseur.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_lignes_impression_grille_professeur {

using vok::test::AjouterEleveDeTest;
namespace T = TypeLigneGrilleProfesseur;
using TLignes = std::vector<TLigneImpGrilleProfesseur>;

// The session from 17:10 for 2 h 30: MARTIN meets DURAND at 17:50 for 20 minutes, PETIT at 17:10 and ZOE at 18:50
// for 20 minutes (over 19:00); BERNARD has one meeting not placed.
class LignesImpressionGrilleProfesseurTest : public vok::test::BaseRencontres {
protected:
    LignesImpressionGrilleProfesseurTest() : BaseRencontres(39) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1030, 150);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t classe = Classe("3A");
        const uint32_t durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        const uint32_t petit = AjouterEleveDeTest("PETIT", "Tom", classe);
        const uint32_t zoe = AjouterEleveDeTest("ZOE", "Ana", classe);
        Rencontre(session, durand, martin, {}, 1070, 20);
        Rencontre(session, petit, martin, {}, 1030, 10);
        Rencontre(session, zoe, martin, {}, 1130, 20);
        Rencontre(session, durand, bernard);
    }

    // The row types, "-" for a blank row.
    static std::string Types(const TLignes& lignes)
    {
        static constexpr const char* noms[4] = {"-", "T", "C", "L"};
        std::string texte;
        for (const TLigneImpGrilleProfesseur& l : lignes)
            texte += (texte.empty() ? "" : " ") + std::string(noms[l.TypeLigne]);
        return texte;
    }
    static TOptionsImpGrilleProfesseur Grille(int32_t heuresParPage)
    {
        TOptionsImpGrilleProfesseur o;
        o.EnGrille = true;
        o.BTexteIntroduction = false;
        o.HeuresParPage = heuresParPage;
        return o;
    }

    uint32_t session = 0, martin = 0, bernard = 0;
};

TEST_F(LignesImpressionGrilleProfesseurTest, PagesDeLaGrilleEtBlocsCoupesALaPage)
{
    EXPECT_EQ(PagesGrilleProfesseur(1030, 150, 2), 2);
    const TPageGrilleProfesseur p1 = PageGrilleProfesseur(1030, 150, 2, 1), p2 = PageGrilleProfesseur(1030, 150, 2, 2);
    EXPECT_EQ(p1.PremiereMinute, 1020);
    EXPECT_EQ(p1.Heures, 2);
    EXPECT_EQ(p2.PremiereMinute, 1140);
    EXPECT_EQ(p2.Heures, 1);
    const struct {
        const TPageGrilleProfesseur& page;
        int32_t place, duree;
        bool visible;
        int32_t colonne, minute, montre;
    } cas[] = {
        // 17:50 for 20 minutes: the 17 h column from minute 50, below the column; not on the second page.
        {p1, 1070, 20, true, 0, 50, 20},
        {p2, 1070, 20, false, 0, 0, 0},
        // 18:50 for 20 minutes: its first ten minutes on the first page, the rest at the top of the second.
        {p1, 1130, 20, true, 1, 50, 10},
        {p2, 1130, 20, true, 0, 0, 10},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.place);
        const TBlocGrilleProfesseur b = BlocGrilleProfesseur(c.page, c.place, c.duree);
        EXPECT_EQ(b.Visible, c.visible);
        if (c.visible) {
            EXPECT_EQ(b.Colonne, c.colonne);
            EXPECT_EQ(b.Minute, c.minute);
            EXPECT_EQ(b.Duree, c.montre);
        }
    }
    // Widening: 1 h 30 from the hour with 5 hours per page as wide as 2 hours; without it at least 4 columns in
    // portrait, 6 in landscape.
    EXPECT_EQ(ColonnesLargeurGrille(1020, 90, 5, true, false), 2);
    EXPECT_EQ(ColonnesLargeurGrille(1030, 150, 2, false, true), 4);
    EXPECT_EQ(ColonnesLargeurGrille(1030, 150, 2, false, false), 6);
    EXPECT_EQ(ColonnesLargeurGrille(1030, 150, 2, true, false), 2);
}

TEST_F(LignesImpressionGrilleProfesseurTest, LignesDeLaGrilleAvecLegendeEtPlanningsVides)
{
    TOptionsImpGrilleProfesseur o = Grille(2);
    TLignes lignes = LignesImpressionGrilleProfesseur({martin, bernard}, o, 10);
    // Two pages each: the title, the introduction's two blank rows on the first page, the body, the legend in the
    // last four rows.
    EXPECT_EQ(Types(lignes), "T - - C - - L - - - T C - - - - L - - - "
                             "T - - C - - L - - - T C - - - - L - - -");
    EXPECT_EQ(lignes[0].Texte, "MARTIN");
    EXPECT_EQ(lignes[0].NombreBlocs, 2);
    EXPECT_EQ(lignes[10].NumeroBloc, 2);
    EXPECT_EQ(lignes[20].Professeur, bernard);
    EXPECT_EQ(lignes[25].Professeur, bernard) << "a new row keeps the teacher";
    // Without the empty plannings BERNARD goes; without wishes no legend.
    o.AvecPlanningsVides = false;
    o.Desiderata = false;
    lignes = LignesImpressionGrilleProfesseur({martin, bernard}, o, 10);
    EXPECT_EQ(Types(lignes), "T - - C - - - - - - T C - - - - - - - -");
    // The introduction's lines and its own row on the first page.
    o.BTexteIntroduction = true;
    o.LignesIntroduction = 2;
    EXPECT_EQ(Types(LignesImpressionGrilleProfesseur({martin}, o, 10)).substr(0, 13), "T - - - - - C");
}

TEST_F(LignesImpressionGrilleProfesseurTest, LaListeSeContinueSurLesPagesSuivantes)
{
    EXPECT_EQ(PagesListeProfesseur(5, 8, 3), 1);
    EXPECT_EQ(PagesListeProfesseur(6, 8, 3), 2);
    EXPECT_EQ(PagesListeProfesseur(12, 8, 3), 2);
    EXPECT_EQ(PagesListeProfesseur(13, 8, 3), 3);
    // In the list the wishes are never coloured: no legend. MARTIN's three meetings, two on the first page of 5
    // rows, the third under the second page's title.
    TOptionsImpGrilleProfesseur o = Grille(2);
    o.EnGrille = false;
    const TLignes lignes = LignesImpressionGrilleProfesseur({martin}, o, 5);
    EXPECT_EQ(Types(lignes), "T - - C - T C - - -");
    EXPECT_EQ(lignes[3].PremiereRencontre, 0u);
    EXPECT_EQ(lignes[6].PremiereRencontre, 2u);
    // In start order.
    const std::vector<uint32_t> r = RencontresPlaceesParDebut(session, martin);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(PlaceRencontre(r[0]), 1030);
    EXPECT_EQ(PlaceRencontre(r[2]), 1130);
}

TEST_F(LignesImpressionGrilleProfesseurTest, FiltreParAdresseEtPositionDuProfesseurRendue)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), martin));
    ASSERT_TRUE(ModifierEMailProfesseurCourant("martin@college.fr"));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), bernard));
    const TOptionsImpGrilleProfesseur o = Grille(5);
    const auto professeurs = [&](FiltreProfesseursGrille filtre) {
        std::vector<uint32_t> p;
        for (const TLigneImpGrilleProfesseur& l : LignesImpressionGrilleProfesseur({martin, bernard}, o, 10, filtre))
            if (l.TypeLigne == T::Titre)
                p.push_back(l.Professeur);
        return p;
    };
    EXPECT_EQ(professeurs(FiltreProfesseursGrille::Tous), (std::vector<uint32_t>{martin, bernard}));
    EXPECT_EQ(professeurs(FiltreProfesseursGrille::AvecAdresse), (std::vector<uint32_t>{martin}));
    EXPECT_EQ(professeurs(FiltreProfesseursGrille::SansAdresse), (std::vector<uint32_t>{bernard}));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableProfesseur)), bernard);
}

TEST(LignesImpressionGrilleProfesseur, CouleursDesVoeuxEnCouleurEtEnGris)
{
    const struct {
        uint8_t voeu;
        TColor couleur, gris;
    } cas[] = {
        {0, clWhite, clWhite},
        {1, CouleurRGB(247, 185, 93), clBtnFace},
        {2, CouleurRGB(126, 236, 170), CouleurRGB(128, 128, 128)},
        {3, CouleurRGB(249, 89, 89), clBlack},
        {7, 0x1FFFFFFF, 0x1FFFFFFF},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CouleurVoeuImpression(c.voeu, false), c.couleur) << int(c.voeu);
        EXPECT_EQ(CouleurVoeuImpression(c.voeu, true), c.gris) << int(c.voeu);
    }
    EXPECT_EQ(CouleurBlocSansVoeu(false) & 0xFFFFFF, CouleurRGB(255, 255, 175));
    EXPECT_EQ(CouleurBlocSansVoeu(true), clBtnFace);
}

} // namespace test_lignes_impression_grille_professeur
