/*
 * Checks the context of selected meetings, its pruning by the displays shown, and the choice of
 * the current meeting. SetUp builds a small base with one session, two teachers, two students and
 * three meetings; the tests put those meetings into a local TSelectionRencontres and read back
 * rows, totals or kept numbers. Two things live outside that object: the displays' state, which
 * the fixture resets before and after a test, and the hooks for the main window's selections,
 * which tests replace with lambdas over local variables.
 */
#include "meetings/BaseRencontres.h"

#include "framework/base/Crochets.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test_selection_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace S = SectionRencontre;
namespace GA = GenreAffichageRencontres;

// The session 17:00-19:00: MARTIN (room B12 there) meets DURAND (both guardians, a) and PETIT (his father, b),
// BERNARD meets DURAND (the father, c).
class SelectionRencontresTest : public vok::test::BaseRencontres {
protected:
    SelectionRencontresTest() : BaseRencontres(36) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        salle = Salle("B12");
        // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so no test counts
        // room rows on a base where MARTIN has no room.
        ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, salle));
        const uint32_t classe = Classe("3A");
        durand = AjouterEleveDeTest("DURAND", "Léa", classe);
        petit = AjouterEleveDeTest("PETIT", "Tom", classe);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        papa = Responsable("PETIT");
        Gardiens(durand, pere, mere);
        // The 0 leaves the second guardian out: b adds one guardian row where a adds two.
        Gardiens(petit, papa, 0);
        // Starts are minutes from midnight: a runs 17:20-17:30, b 17:40-17:45 and c 18:20-18:30.
        // Meetings a and b share teacher and room, so those rows can reach a count of 2.
        a = Rencontre(session, durand, martin, {pere, mere}, 1040, 10);
        b = Rencontre(session, petit, martin, {papa}, 1060, 5);
        c = Rencontre(session, durand, bernard, {pere}, 1100, 10);
        AffichagesRencontres() = TEtatAffichagesRencontres{};
    }
    void TearDown() override
    {
        // The displays' state outlives the fixture object; left as the last pruning case set it,
        // it would reach tests of other fixtures.
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        BaseRencontres::TearDown();
    }

    // The rows as "section:object:count" from row 1 on.
    static std::string Lignes(const TSelectionRencontres& s)
    {
        std::string texte;
        // Rows are numbered from 1 and the last is included, so the pointer needs no null test;
        // one row further NoeudALaLigne gives null, as the first test checks.
        for (uint32_t ligne = 1; ligne <= s.NombreNoeuds(); ++ligne) {
            const TNoeudRencontres* n = s.NoeudALaLigne(ligne);
            texte += (texte.empty() ? "" : " ") + std::to_string(n->Section) + ":" + std::to_string(n->Objet) + ":" +
                std::to_string(n->Nombre);
        }
        return texte;
    }

    uint32_t session = 0, martin = 0, bernard = 0, salle = 0, durand = 0, petit = 0, pere = 0, mere = 0, papa = 0;
    uint32_t a = 0, b = 0, c = 0;
};

TEST_F(SelectionRencontresTest, SelectedMeetingsAreCountedBehindTheRowsOfTheirSections)
{
    TSelectionRencontres s;
    // An empty context still has five rows, one title per section with object 0 and count 1. Title
    // k sits at row k + 1 until objects push the later titles down.
    EXPECT_EQ(Lignes(s), "0:0:1 1:0:1 2:0:1 3:0:1 4:0:1");
    for (uint8_t k = 0; k < S::Nombre; ++k)
        EXPECT_EQ(s.PremiereLigneSection(k), k + 1u);
    // The unary plus yields a plain value instead of the record's field itself.
    const uint32_t matiere = +Lue(a).PointeurMatiere;
    ASSERT_TRUE(s.AjouterRencontre(a));
    ASSERT_TRUE(s.AjouterRencontre(b));
    // A duplicate is refused and leaves the total at 10 + 5 = 15 and the counts as they were.
    EXPECT_FALSE(s.AjouterRencontre(b));
    EXPECT_EQ(s.DureeTotale(), 15);
    const std::string m = std::to_string(matiere), t = std::to_string(martin), r = std::to_string(salle);
    // Thirteen rows, with titles at 1, 3, 5, 8 and 12. The subject, MARTIN and his room count 2
    // because both meetings use them; each student and guardian counts 1.
    EXPECT_EQ(Lignes(s),
              "0:0:1 0:" + m + ":2 1:0:1 1:" + t + ":2 2:0:1 2:" + std::to_string(durand) +
                  ":1 2:" + std::to_string(petit) + ":1 3:0:1 3:" + std::to_string(pere) +
                  ":1 3:" + std::to_string(mere) + ":1 3:" + std::to_string(papa) + ":1 4:0:1 4:" + r + ":2");
    EXPECT_EQ(s.PremiereLigneSection(S::Salle), 12u);
    EXPECT_EQ(s.ChercherNoeud(martin, S::Professeur)->Nombre, 2u);
    bool titre = false;
    EXPECT_EQ(s.SectionDeLigne(5, titre), S::Eleve);
    EXPECT_TRUE(titre);
    // Row 14 lies just past the last row, 13, yet is answered with the last section and not as a
    // title; 99 falls to the same section.
    EXPECT_EQ(s.SectionDeLigne(14, titre), S::Salle);
    EXPECT_FALSE(titre);
    EXPECT_EQ(s.SectionDeLigne(99, titre), S::Salle);
    // The meeting sheet's third list (the students) from its first row.
    EXPECT_EQ(s.NoeudALaLigneDesListes(2, 2)->Objet, durand);
    // This search returns a row number, not a node: behind the title at row 8 the three guardians
    // take rows 9, 10 and 11.
    EXPECT_EQ(
        s.ChercherNoeudSi(1, [&](const TNoeudRencontres& n) { return n.Section == S::Responsable && n.Objet == papa; }),
        11u);
    EXPECT_EQ(s.NoeudALaLigne(s.NombreNoeuds() + 1), nullptr);

    // Removal undoes the counts: MARTIN falls from 2 to 1 and keeps his row, while DURAND's father
    // falls from 1 to 0 and loses his.
    ASSERT_TRUE(s.RetirerRencontre(a));
    EXPECT_EQ(s.ChercherNoeud(martin, S::Professeur)->Nombre, 1u);
    EXPECT_EQ(s.ChercherNoeud(pere, S::Responsable), nullptr);
    EXPECT_EQ(s.DureeTotale(), 5);
    ASSERT_TRUE(s.RetirerRencontre(b));
    EXPECT_FALSE(s.RetirerRencontre(b));
    EXPECT_EQ(s.DureeTotale(), 0);
    EXPECT_EQ(Lignes(s), "0:0:1 1:0:1 2:0:1 3:0:1 4:0:1");
    // A teacher without a room in the session counts in no room row; the extraction's own context is another.
    ASSERT_TRUE(s.AjouterRencontre(c));
    // The title counts as a node, so 1 means that the section holds no room.
    EXPECT_EQ(s.NombreNoeudsSection(S::Salle), 1u);
    EXPECT_TRUE(SelectionRencontres().Rencontres().empty());
    EXPECT_EQ(TitreSection(S::Eleve, 3), "WinRbRctEleveAsterix");
    EXPECT_EQ(TitreSection(S::Eleve, 2), "WinRbRctEleve");
    EXPECT_EQ(TitreSection(7, 2), "");
}

// Each case: the displays shown, the main window's genre and selections, the meetings kept of a, b and c.
TEST_F(SelectionRencontresTest, PruningDropsWhatTheDisplaysShownDoNotShow)
{
    // b no longer to be held, so unplaced.
    ASSERT_TRUE(ModifierVoeuEleveN(b, VoeuRencontre::PasDeRencontre));
    ASSERT_EQ(+Lue(b).Etat, ER::NonPlacee);
    TSelectionsAffichage selections;
    // The lambda captures selections by reference, so a case changes the hook's answer just by
    // assigning the variable, which is declared first and outlives the installation.
    TInstallationCrochet installation(CrochetsDesAffichagesRencontres().Selections,
                                      std::function<TSelectionsAffichage()>([&] { return selections; }));
    struct Cas {
        const char* nom;
        std::function<void(TEtatAffichagesRencontres&)> afficher;
        uint8_t genre;
        std::vector<uint32_t> professeurs, eleves;
        std::vector<uint32_t> gardees;
    };
    // In the first three cases nothing is selected, and b, unplaced, stays only when the wishes
    // are shown. The grid drops b even with the wishes shown and its teacher selected, whereas the
    // list with wishes keeps it. The guardian tab narrows further: a has both guardians of DURAND,
    // c only the father, so the second guardian's tab leaves a alone.
    const std::vector<Cas> cas = {
        {"nothing shown", [](TEtatAffichagesRencontres&) {}, 0, {}, {}, {a, c}},
        {"wishes shown", [](TEtatAffichagesRencontres& e) { e.Desiderata = true; }, 0, {}, {}, {a, b, c}},
        {"planning", [](TEtatAffichagesRencontres& e) { e.Planning = true; }, 0, {}, {}, {a, c}},
        {"grid, MARTIN",
         [](TEtatAffichagesRencontres& e) {
             e.Grille = true;
             e.Desiderata = true;
         },
         GA::Professeurs,
         {martin},
         {},
         {a}},
        {"grid, DURAND's guardians",
         [](TEtatAffichagesRencontres& e) {
             e.Grille = true;
             e.Desiderata = true;
             e.Onglet = OngletResponsable::Eleve;
         },
         GA::Eleves,
         {},
         {durand},
         {a, c}},
        {"grid, DURAND's second guardian",
         [](TEtatAffichagesRencontres& e) {
             e.Grille = true;
             e.Desiderata = true;
             e.Onglet = OngletResponsable::Second;
         },
         GA::Eleves,
         {},
         {durand},
         {a}},
        {"list and wishes, PETIT selected",
         [](TEtatAffichagesRencontres& e) {
             e.Liste = true;
             e.Desiderata = true;
         },
         GA::Eleves,
         {},
         {petit},
         {b}},
        {"list, BERNARD selected",
         [](TEtatAffichagesRencontres& e) { e.Liste = true; },
         GA::Professeurs,
         {bernard},
         {},
         {c}},
    };
    for (const Cas& k : cas) {
        // State and context start afresh in each round, so neither a flag nor an earlier pruning
        // carries over to the next case.
        TEtatAffichagesRencontres etat;
        k.afficher(etat);
        AffichagesRencontres() = etat;
        selections = {k.genre, k.professeurs, k.eleves};
        TSelectionRencontres s;
        for (uint32_t n : {a, b, c})
            s.AjouterRencontre(n);
        s.Elaguer();
        EXPECT_EQ(s.Rencontres(), k.gardees) << k.nom;
    }
}

TEST_F(SelectionRencontresTest, ChoosingTheCurrentMeetingSelectsItsTeacherAndStudent)
{
    std::vector<uint32_t> professeurs, eleves;
    CrochetsAffichagesRencontres& h = CrochetsDesAffichagesRencontres();
    // The hooks assign rather than append, so each vector holds the last selection sent.
    TInstallationCrochet p(h.SelectionnerProfesseurs,
                           std::function<void(const std::vector<uint32_t>&)>([&](const auto& v) { professeurs = v; }));
    TInstallationCrochet e(h.SelectionnerEleves,
                           std::function<void(const std::vector<uint32_t>&)>([&](const auto& v) { eleves = v; }));
    TSelectionRencontres s;
    // The choice acts on the current meeting record, so Chercher must position it first. The flag
    // tells whether the meetings already in the context are kept.
    ASSERT_TRUE(AccesRencontre::Chercher(a));
    ChoisirRencontreCourante(false, s);
    ASSERT_TRUE(AccesRencontre::Chercher(c));
    ChoisirRencontreCourante(true, s);
    EXPECT_EQ(s.Rencontres(), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(s.Session(), session);
    // Both teachers are sent, but DURAND, who is in a and in c, only once.
    EXPECT_EQ(professeurs, (std::vector<uint32_t>{martin, bernard}));
    EXPECT_EQ(eleves, std::vector<uint32_t>{durand});
    EXPECT_EQ(Courant(TableRencontre), c);
    // Without keeping: the context starts again.
    ASSERT_TRUE(AccesRencontre::Chercher(b));
    ChoisirRencontreCourante(false, s);
    EXPECT_EQ(s.Rencontres(), std::vector<uint32_t>{b});
    EXPECT_EQ(eleves, std::vector<uint32_t>{petit});
}

} // namespace test_selection_rencontres
