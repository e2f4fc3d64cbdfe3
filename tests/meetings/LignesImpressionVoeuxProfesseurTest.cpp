#include "meetings/BaseRencontres.h"

#include "datafile/CadreTables.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesImpressionVoeuxProfesseur.h"
#include "meetings/LignesRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace test_lignes_impression_voeux_professeur {

using vok::test::AjouterEleveDeTest;
namespace V = VoeuRencontre;
using TLignes = std::vector<TLigneImpVoeuxProfesseur>;

// The current session 17:10-19:00: MARTIN meets DURAND and PETIT of 3A and ZOE of 3B, whose two guardians are met
// apart (one meeting each); BERNARD meets DURAND. The wishes display is shown.
class LignesImpressionVoeuxProfesseurTest : public vok::test::BaseRencontres {
protected:
    LignesImpressionVoeuxProfesseurTest() : BaseRencontres(39) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1030, 110);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t troisA = Classe("3A"), troisB = Classe("3B");
        const uint32_t durand = AjouterEleveDeTest("DURAND", "Léa", troisA);
        const uint32_t petit = AjouterEleveDeTest("PETIT", "Tom", troisA);
        const uint32_t zoe = AjouterEleveDeTest("ZOE", "Ana", troisB);
        const uint32_t pere = Responsable("DURAND"), papa = Responsable("PETIT");
        mere = Responsable("ZMERE");
        pere2 = Responsable("ZPERE");
        Gardiens(durand, pere, 0);
        Gardiens(petit, papa, 0);
        Gardiens(zoe, mere, pere2, true);
        durandMartin = Rencontre(session, durand, martin, {pere});
        Voeux(durandMartin, V::Souhaitee, V::Indispensable);
        Voeux(Rencontre(session, petit, martin, {papa}), V::PasDeRencontre, V::Souhaitee);
        Rencontre(session, zoe, martin, {mere});
        Rencontre(session, zoe, martin, {pere2});
        Rencontre(session, durand, bernard, {pere});
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        AffichagesRencontres().Desiderata = true;
    }
    void TearDown() override
    {
        LibererContenuListeRencontres();
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        BaseRencontres::TearDown();
    }

    static void Voeux(uint32_t rencontre, uint8_t professeur, uint8_t parents)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
        AccesRencontre::Courant()->VoeuProfesseur = professeur;
        AccesRencontre::Courant()->VoeuEleve = parents;
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    }
    // The kinds of the rows, "-" for a blank one; in the sheet the right half's kind (with its text) after a "|".
    static std::string Genres(const TLignes& lignes, bool droite = false)
    {
        std::string texte;
        for (const TLigneImpVoeuxProfesseur& l : lignes) {
            texte += (texte.empty() ? "" : " ") + (l.Genre.empty() ? std::string("-") : l.Genre);
            if (droite && !l.Cellule(12).empty())
                texte += "|" + l.Cellule(13);
        }
        return texte;
    }
    static TOptionsImpVoeuxProfesseur Fiche()
    {
        TOptionsImpVoeuxProfesseur o;
        o.Desiderata = false;
        o.BTexteIntroduction = false;
        return o;
    }

    uint32_t session = 0, martin = 0, bernard = 0, mere = 0, pere2 = 0, durandMartin = 0;
};

TEST_F(LignesImpressionVoeuxProfesseurTest, ListeDeVoeuxTitreColonneProfesseurEtCochesSelonLeNombreDeProfesseurs)
{
    TOptionsImpVoeuxProfesseur o;
    // Two teachers in one list: no title, the teacher column; MARTIN's four meetings and BERNARD's.
    const TLignes tous = LignesImpressionVoeuxProfesseur({martin, bernard}, o, 12);
    EXPECT_EQ(Genres(tous), "C1 C2 T2 T2 T2 T2 T2 - - - - -");
    EXPECT_TRUE(PlusieursProfesseursParListe(o, 2));
    EXPECT_EQ(NombreColonnesVoeuxProfesseur(o, true), 11u);
    // One teacher: the title, a blank row, then the headers; the teacher's wish ticked in one column only, the
    // parents' wish kept for its picture.
    const TLignes seul = LignesImpressionVoeuxProfesseur({martin}, o, 12);
    EXPECT_EQ(Genres(seul), "T3 - C1 C2 T2 T2 T2 T2 - - - -");
    EXPECT_FALSE(PlusieursProfesseursParListe(o, 1));
    EXPECT_EQ(seul[0].Cellule(3), "MARTIN");
    const TLigneImpVoeuxProfesseur& durand = seul[4];
    EXPECT_EQ(durand.Cellule(3), "DURAND Léa");
    EXPECT_EQ(durand.Cellule(2), "3A");
    EXPECT_EQ(durand.VoeuEleve, V::Indispensable);
    EXPECT_EQ((std::vector<std::string>{durand.Cellule(8), durand.Cellule(9), durand.Cellule(10), durand.Cellule(11)}),
              (std::vector<std::string>{"", "X", "", ""}));
    EXPECT_EQ(seul[5].Cellule(11), "X"); // PETIT: no meeting
    // One list per teacher: each starts on its own page with its title.
    o.UneListeParProf = true;
    EXPECT_EQ(Genres(LignesImpressionVoeuxProfesseur({martin, bernard}, o, 12)),
              "T3 - C1 C2 T2 T2 T2 T2 - - - - T3 - C1 C2 T2 - - - - - - -");
    EXPECT_FALSE(PlusieursProfesseursParListe(o, 2));
}

TEST_F(LignesImpressionVoeuxProfesseurTest, ListeDeVoeuxRepeteLesEnTetesQuandTroisLignesOuMoinsRestent)
{
    TOptionsImpVoeuxProfesseur o;
    EXPECT_EQ(Genres(LignesImpressionVoeuxProfesseur({martin}, o, 8)),
              "T3 - C1 C2 T2 - - - C1 C2 T2 T2 T2 - - -");
}

TEST_F(LignesImpressionVoeuxProfesseurTest, FicheRemplitLaMoitieGaucheAvantLaDroiteEtDeplaceLesEntreesEntieres)
{
    const std::string entete = "R1 R2 - - R1bis R2bis - R2 T1 D - - L1 L2 L3 L4 L5 - C1 C2";
    const struct {
        uint32_t N;
        std::string genres;
        int32_t pages;
    } cas[] = {
        // All in the left half: no right half headers.
        {30, entete + " T2C T2 T2 T2C T2E T2R1 T2R1 - - -", 1},
        // ZOE's class header and her two guardians move together into the right half; her second meeting is no
        // entry of its own.
        {24, "R1 R2 - - R1bis R2bis - R2 T1 D - - L1 L2 L3 L4 L5 - C1|X C2|X T2C|T2C T2|T2E T2|T2R1 -|T2R1", 1},
        // PETIT goes right, ZOE's four rows to the next page under the teacher's name and the headers.
        {22, "R1 R2 - - R1bis R2bis - R2 T1 D - - L1 L2 L3 L4 L5 - C1|X C2|X T2C|T2 T2 R1 - C1 C2 T2C T2E T2R1 T2R1", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.N);
        const TLignes lignes = LignesImpressionVoeuxProfesseur({martin}, Fiche(), c.N);
        // Then blank rows to the page's end.
        std::string attendu = c.genres;
        const size_t blancs = (lignes.size() - size_t(std::count(attendu.begin(), attendu.end(), ' ') + 1));
        for (size_t i = 0; i < blancs; ++i)
            attendu += " -";
        EXPECT_EQ(Genres(lignes, true), attendu);
        EXPECT_EQ(lignes.size() % c.N, 0u);
        EXPECT_EQ(lignes.front().NombrePagesFiche, c.pages);
        if (c.pages > 1) {
            EXPECT_EQ(lignes[c.N].PageFiche, 2);
            EXPECT_EQ(lignes[c.N].NomFiche, "MARTIN");
            EXPECT_EQ(lignes[c.N].Genre, "R1");
            EXPECT_EQ(lignes[c.N].Cellule(4), "MARTIN");
        }
    }
    // The guardians met apart, by civility, first names and name.
    const TLignes lignes = LignesImpressionVoeuxProfesseur({martin}, Fiche(), 30);
    EXPECT_EQ(lignes[24].Cellule(3), "ZOE Ana");
    EXPECT_EQ(lignes[25].Cellule(3), "ZMERE");
    EXPECT_EQ(lignes[26].Cellule(3), "ZPERE");
}

TEST_F(LignesImpressionVoeuxProfesseurTest, FicheSansRencontreEtGrilleDeplaceeFauteDePlace)
{
    TOptionsImpVoeuxProfesseur o = Fiche();
    o.SaisieIndisponibilites = true;
    o.PasDeRencontre = false;
    o.BDateDeRetour = false;
    // BERNARD's one entry: rows 18 to 19 under the headers ending at 17.
    o.HauteurLigne = 200;
    TLignes lignes = LignesImpressionVoeuxProfesseur({bernard}, o, 30);
    EXPECT_EQ(Genres(lignes), "R1 R2 - - R1bis - R2 T1 D - - L1 L2 L3 L4 - C1 C2 T2C T2 - - C1G - - - - - - -");
    // Rows too low for the grid (12 rows of 4 mm): on a page of its own under the teacher's name.
    o.HauteurLigne = 40;
    lignes = LignesImpressionVoeuxProfesseur({bernard}, o, 30);
    ASSERT_EQ(lignes.size(), 60u);
    EXPECT_EQ(lignes[30].Genre, "R1");
    EXPECT_EQ(lignes[30].Cellule(4), "BERNARD");
    EXPECT_EQ(lignes[32].Genre, "C1G");
    EXPECT_EQ(lignes[0].NombrePagesFiche, 2);
    // A teacher without meetings: a sheet without entries.
    const uint32_t sans = Professeur("SANS");
    EXPECT_EQ(Genres(LignesImpressionVoeuxProfesseur({sans}, Fiche(), 30)).find("T2"), std::string::npos);
}

TEST_F(LignesImpressionVoeuxProfesseurTest, LaPositionDuProfesseurEtLaListeDesRencontresRevienent)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), bernard));
    CreerContenuListeRencontres();
    LignesImpressionVoeuxProfesseur({martin, bernard}, Fiche(), 30);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableProfesseur)), bernard);
    // Made again for the display (no display genre here: empty), not left with the last teacher's meetings.
    EXPECT_EQ(NombreLignesRencontres(), 0u);
}

TEST(LignesImpressionVoeuxProfesseur, LargeursDesColonnesParPoids)
{
    const struct {
        bool desiderata, plusieurs, duree, pasDeRencontre;
        size_t colonnes;
        double total;
    } cas[] = {
        {true, false, true, true, 10, 1000},
        {true, true, true, true, 11, 1000},
        {false, false, false, false, 9, 1000 * 810.0 / 930},
        {false, false, true, true, 13, 1000},
    };
    for (const auto& c : cas) {
        TOptionsImpVoeuxProfesseur o;
        o.Desiderata = c.desiderata;
        o.DureeRencontre = c.duree;
        o.PasDeRencontre = c.pasDeRencontre;
        const std::vector<double> l = LargeursColonnesVoeuxProfesseur(o, c.plusieurs, 1000);
        EXPECT_EQ(l.size(), c.colonnes);
        EXPECT_EQ(NombreColonnesVoeuxProfesseur(o, c.plusieurs), c.colonnes);
        EXPECT_NEAR(std::accumulate(l.begin(), l.end(), 0.0), c.total, 1e-6);
    }
}

TEST(LignesImpressionVoeuxProfesseur, GrilleDUneSessionDe17h10A19h)
{
    const THeuresGrilleSession h = HeuresGrilleSession(1030, 1140);
    EXPECT_EQ(h.Premiere, 1020);
    EXPECT_EQ(h.Nombre, 2);
    EXPECT_EQ(h.Disposees, 6);
    const struct {
        int32_t t;
        bool grise, dessous, graduation, dessus;
    } cas[] = {
        {1020, true, false, false, false}, {1025, true, true, false, false},  {1030, false, false, true, false},
        {1130, false, false, true, false}, {1135, false, true, false, false}, {1140, true, false, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.t);
        const TCelluleGrilleSession g = CelluleGrilleSession(c.t, 1030, 1140);
        EXPECT_EQ(g.Grise, c.grise);
        EXPECT_EQ(g.LigneDessous, c.dessous);
        EXPECT_EQ(g.Graduation, c.graduation);
        EXPECT_EQ(g.LigneDessus, c.dessus);
    }
}

} // namespace test_lignes_impression_voeux_professeur
