#include "meetings/BaseRencontres.h"

#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/FichesRenseignementsParents.h"
#include "meetings/LignesImpressionRencontres.h"
#include "meetings/LignesRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test_fiches_renseignements {

using vok::test::AjouterEleveDeTest;
using L = TLigneImpVoeu;
using G = GenreLigneImpVoeu;

// The session 17:00-19:00: DURAND of 3A (father and mother, met together, both invited) sees MARTIN and BERNARD;
// the PETIT guardian (alone, invited) has Tom (one meeting) and Zoé (two) in 3B; LOIN of 4C takes no part in the
// session; SEUL's guardian is not invited.
class FichesRenseignementsTest : public vok::test::BaseRencontres {
protected:
    FichesRenseignementsTest() : BaseRencontres(37) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t dupont = Professeur("DUPONT");
        troisA = Classe("3A");
        const uint32_t troisB = Classe("3B");
        durand = AjouterEleveDeTest("DURAND", "Léa", troisA);
        tom = AjouterEleveDeTest("PETIT", "Tom", troisB);
        zoe = AjouterEleveDeTest("PETIT", "Zoé", troisB);
        loin = AjouterEleveDeTest("LOIN", "Max", Classe("4C"));
        seul = AjouterEleveDeTest("SEUL", "Ana", troisA);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        papa = Responsable("PETIT");
        loinR = Responsable("LOIN");
        const uint32_t seulR = Responsable("SEUL");
        Invites(durand, pere, mere, true, true);
        Invites(tom, papa, 0, true, false);
        Invites(zoe, papa, 0, true, false);
        Invites(loin, loinR, 0, true, false);
        Invites(seul, seulR, 0, false, false);
        Rencontre(session, durand, martin, {pere, mere});
        Rencontre(session, durand, bernard, {pere, mere});
        Rencontre(session, tom, martin, {papa});
        Rencontre(session, zoe, martin, {papa});
        Rencontre(session, zoe, dupont, {papa});
        Rencontre(session, seul, martin, {seulR});
        options.LignesParPage = 40;
        options.HauteurLigneMm = 6;
        options.LignesIntroduction = 2;
    }
    void TearDown() override
    {
        LibererContenuListeRencontres();
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        ClasseFiltreRencontre() = 0;
        BaseRencontres::TearDown();
    }

    void Invites(uint32_t eleve, uint32_t premier, uint32_t second, bool convoque1, bool convoque2)
    {
        Gardiens(eleve, premier, second);
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(convoque1));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(convoque2));
    }
    std::vector<L> Fiches(const std::vector<uint32_t>& eleves)
    {
        std::vector<L> lignes = ConstruireFichesRenseignements(options, eleves);
        EXPECT_FALSE(lignes.empty());
        return lignes;
    }
    // The rows of a kind with their row numbers (from 1).
    static std::vector<std::pair<uint32_t, L>> Numerotees(const std::vector<L>& lignes, G genre)
    {
        std::vector<std::pair<uint32_t, L>> r;
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Genre == genre)
                r.emplace_back(static_cast<uint32_t>(i + 1), lignes[i]);
        return r;
    }
    static std::vector<L> DuGenre(const std::vector<L>& lignes, G genre)
    {
        std::vector<L> r;
        for (const L& l : lignes)
            if (l.Genre == genre)
                r.push_back(l);
        return r;
    }
    // The sheets' first rows: each opens a page, the whole print full pages.
    void VerifierPages(const std::vector<L>& lignes) const
    {
        const uint32_t n = options.LignesParPage;
        EXPECT_EQ(lignes.size() % n, 0u);
        for (size_t i = 0; i < lignes.size(); ++i) {
            if (lignes[i].Genre == G::Entete && lignes[i].PageFiche == 1)
                EXPECT_EQ(i % n, 0u) << i;
        }
    }

    TOptionsFichesRenseignements options;
    uint32_t session = 0, martin = 0, bernard = 0, troisA = 0, durand = 0, tom = 0, zoe = 0, loin = 0, seul = 0;
    uint32_t pere = 0, mere = 0, papa = 0, loinR = 0;
};

TEST_F(FichesRenseignementsTest, EachInvitedGuardianGetsOneSheet)
{
    struct Cas {
        const char* nom;
        std::vector<uint32_t> eleves;
        // Per sheet: the guardian, the other, the reminder, the children, the tables' rows.
        struct Fiche {
            uint32_t responsable, autre;
            bool rappel;
            int32_t enfants;
            size_t tables;
        };
        std::vector<Fiche> fiches;
    };
    const std::vector<Cas> cas = {
        {"a family met together: a sheet each, naming the other", {durand}, {{pere, mere, true, 1, 1}, {mere, pere, true, 1, 1}}},
        {"a guardian of two students: one sheet", {tom, zoe}, {{papa, 0, false, 2, 1}}},
        {"served once in the print", {zoe, durand, tom}, {{papa, 0, false, 2, 1}, {pere, mere, true, 1, 1}, {mere, pere, true, 1, 1}}},
        {"no child in the session: header and legend", {loin, seul}, {{loinR, 0, false, 0, 0}}},
    };
    for (const Cas& k : cas) {
        const std::vector<L> lignes = Fiches(k.eleves);
        const std::vector<L> entetes = DuGenre(lignes, G::Entete);
        const std::vector<L> legendes = DuGenre(lignes, G::Legende);
        ASSERT_EQ(entetes.size(), k.fiches.size()) << k.nom;
        ASSERT_EQ(legendes.size(), k.fiches.size()) << k.nom;
        EXPECT_EQ(DuGenre(lignes, G::Fiche).size(),
                  [&] {
                      size_t n = 0;
                      for (const auto& f : k.fiches)
                          n += f.tables;
                      return n;
                  }())
            << k.nom;
        for (size_t i = 0; i < k.fiches.size(); ++i) {
            EXPECT_EQ(entetes[i].Responsable1, k.fiches[i].responsable) << k.nom << i;
            EXPECT_EQ(entetes[i].Responsable2, k.fiches[i].autre) << k.nom << i;
            EXPECT_EQ(entetes[i].Texte, NomCompletResponsableImpression(k.fiches[i].responsable)) << k.nom << i;
            EXPECT_EQ(legendes[i].AvecRappel, k.fiches[i].rappel) << k.nom << i;
            EXPECT_EQ(legendes[i].NombreEnfants, k.fiches[i].enfants) << k.nom << i;
        }
        VerifierPages(lignes);
    }
    // Zoé, with more wish lines, comes first on her father's sheet.
    EXPECT_EQ(DuGenre(Fiches({tom, zoe}), G::Fiche).front().Eleve, zoe);

    // No invited guardian among the students: no sheet at all.
    EXPECT_TRUE(ConstruireFichesRenseignements(options, {seul}).empty());
}

TEST_F(FichesRenseignementsTest, TheRowsReservedFollowTheHeaderLegendAndTables)
{
    // The header: with the window envelope a third of the page; else the address (children + 2, + 1 for the return
    // date, at least 5), then the introduction and 7.
    struct CasEntete {
        bool enveloppe, adresse, retour, introduction;
        uint32_t enfants, lignes;
    };
    const CasEntete entetes[] = {
        {true, true, true, true, 2, 40 / 3 + 3 + 4}, {true, true, true, false, 2, 40 / 3 + 4},
        {false, true, true, true, 2, 5 + 3 + 7},     {false, true, true, true, 4, 7 + 3 + 7},
        {false, true, false, true, 4, 6 + 3 + 7},    {false, false, true, true, 4, 3 + 7},
    };
    for (const CasEntete& k : entetes) {
        TOptionsFichesRenseignements o = options;
        o.EnveloppeFenetre = k.enveloppe;
        o.AdresseDesParents = k.adresse;
        o.DateDeRetour = k.retour;
        o.TexteIntroduction = k.introduction;
        EXPECT_EQ(HauteurEnteteFiche(o, k.enfants), k.lignes) << k.enveloppe << k.adresse << k.retour << k.introduction;
    }
    // The PETIT sheet: header, legend (the row, 6, 1 for the no-meeting level), then Zoé and Tom side by side: their
    // name, two header rows and Zoé's two lines, and a gap between pairs.
    const std::vector<L> lignes = Fiches({tom});
    const uint32_t h = HauteurEnteteFiche(options, 2);
    ASSERT_GE(lignes.size(), h + 8 + 7u);
    EXPECT_EQ(lignes[0].HauteurEntete, static_cast<int32_t>(h));
    EXPECT_EQ(lignes[h].Genre, G::Legende);
    EXPECT_EQ(lignes[h + 8].Genre, G::Fiche);
    EXPECT_EQ(LignesPaireFiche(2, 2), 7u);
    EXPECT_EQ(LignesPaireFiche(1, 2), 6u);
    EXPECT_EQ(LignesLegendeFiche(options, true), 9u);

    // A third child starts a row of tables of its own, its index in the ordered children.
    const uint32_t lou = AjouterEleveDeTest("PETIT", "Lou", Classe("6A"));
    Invites(lou, papa, 0, true, false);
    Rencontre(session, lou, bernard, {papa});
    const auto trois = Numerotees(Fiches({tom}), G::Fiche);
    ASSERT_EQ(trois.size(), 2u);
    EXPECT_EQ(trois[0].second.NombreEnfants, 0);
    EXPECT_EQ(trois[1].second.NombreEnfants, 2);
    EXPECT_EQ(trois[1].first - trois[0].first, 7u);

    // The tables are counted from the lines they draw: the class filter of the meetings does not shrink them.
    ClasseFiltreRencontre() = troisA;
    const auto filtre = Numerotees(Fiches({tom}), G::Fiche);
    ASSERT_EQ(filtre.size(), 2u);
    EXPECT_EQ(filtre[1].first - filtre[0].first, 7u);
    EXPECT_EQ(filtre[0].second.Eleve, zoe);
}

TEST_F(FichesRenseignementsTest, SheetsEndTheirPagesAndNumberThem)
{
    options.TexteIntroduction = false;
    options.PasDeRencontre = false;
    // DURAND: header 5 + 7, legend 8 with the reminder, one table of 2 lines: 26 rows.
    const uint32_t feuille = HauteurEnteteFiche(options, 1) + LignesLegendeFiche(options, true) + LignesPaireFiche(1, 2);
    ASSERT_EQ(feuille, 26u);

    // A sheet filling its page exactly: the next sheet on the next page, no page between.
    options.LignesParPage = feuille;
    std::vector<L> lignes = Fiches({durand});
    ASSERT_EQ(lignes.size(), 2 * feuille);
    EXPECT_EQ(lignes[feuille].Genre, G::Entete);
    EXPECT_EQ(lignes[feuille].Responsable1, mere);
    EXPECT_EQ(lignes[0].NombrePagesFiche, 1);

    // One row less: the table goes to a second page under a later-page header, both pages numbered 1/2 and 2/2.
    options.LignesParPage = feuille - 1;
    lignes = Fiches({durand});
    VerifierPages(lignes);
    ASSERT_EQ(lignes.size(), 4u * (feuille - 1));
    const L& suite = lignes[feuille - 1];
    EXPECT_EQ(suite.Genre, G::Entete);
    EXPECT_EQ(suite.HauteurEntete, 1);
    EXPECT_EQ(suite.Texte, "DURAND") << "a guardian without civility nor first names: no blank before the name";
    EXPECT_EQ(lignes[feuille].Genre, G::Fiche);
    EXPECT_EQ(lignes[feuille].PageFiche, 2);
    EXPECT_EQ(std::vector<int32_t>({lignes[0].PageFiche, lignes[0].NombrePagesFiche, suite.PageFiche,
                                    suite.NombrePagesFiche}),
              std::vector<int32_t>({1, 2, 2, 2}));

    // The grid: two blank rows then the grid when 60 mm are left, else a page of its own under a header.
    options.SaisieIndisponibilites = true;
    struct CasGrille {
        uint32_t parPage;
        double mm;
        bool nouvellePage;
    };
    const CasGrille grilles[] = {{feuille + 12, 6.0, false}, {feuille + 11, 6.0, true}, {feuille + 30, 2.0, true}};
    for (const CasGrille& k : grilles) {
        options.LignesParPage = k.parPage;
        options.HauteurLigneMm = k.mm;
        lignes = Fiches({durand});
        VerifierPages(lignes);
        const auto g = Numerotees(lignes, G::Grille);
        ASSERT_EQ(g.size(), 2u) << k.parPage;
        EXPECT_EQ(g[0].second.Texte, TraduireCle("FicImpDesiderataProfesseurHachurezLesZones"));
        EXPECT_EQ(g[0].second.NombreEnfants, 1);
        if (k.nouvellePage) {
            EXPECT_EQ(g[0].first, k.parPage + 2) << k.parPage;
            EXPECT_EQ(lignes[k.parPage].Genre, G::Entete);
            EXPECT_EQ(lignes[0].NombrePagesFiche, 2);
        } else {
            EXPECT_EQ(g[0].first, feuille + 3) << k.parPage;
            EXPECT_EQ(lignes[0].NombrePagesFiche, 1);
        }
    }
}

// The wish lines are read through the meetings list's rows: the displays get theirs back after the sheets, and a
// table that did not exist is freed again.
TEST_F(FichesRenseignementsTest, TheMeetingsListKeepsItsRows)
{
    Fiches({tom});
    EXPECT_EQ(ContenuListeRencontres(), nullptr);

    CreerContenuListeRencontres();
    AjouterRencontresProfesseur(martin, false);
    RemplirContenuListeRencontres();
    TrierContenuListeRencontres(AffichagesRencontres().TriListeAutres, SelectionsAffichage().Genre);
    const std::vector<uint32_t> avant = RencontresAffichees();
    CreerContenuListeRencontres();
    AjouterRencontresProfesseur(martin, false);
    const std::vector<uint32_t> professeur = RencontresAffichees();
    ASSERT_NE(avant, professeur);
    RemplirContenuListeRencontres();
    TrierContenuListeRencontres(AffichagesRencontres().TriListeAutres, SelectionsAffichage().Genre);
    Fiches({tom, durand});
    ASSERT_NE(ContenuListeRencontres(), nullptr);
    EXPECT_EQ(RencontresAffichees(), avant);
}

} // namespace test_fiches_renseignements
