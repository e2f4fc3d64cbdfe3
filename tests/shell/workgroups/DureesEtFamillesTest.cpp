/*
 * Checks the totals of course durations and the menus that choose a family or a session period.
 * The first fixture fills test tables with courses and counts how often the totals are really
 * computed. The second builds the workgroup tree, replaces the hooks behind the menus with
 * recorders, and reads back the family chosen for each workgroup and genre. Both install pointers
 * to their own members as globals and clear them before the tables close.
 */
#include "shell/workgroups/DureesCours.h"
#include "controls/lists/FormAffichageVOK.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "shell/workgroups/MenusFamilles.h"
#include "datafile/CadreTables.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Familles.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <string>
#include <utility>
#include <vector>

namespace {

class DureesCoursTest : public vok::test::TablesDeTest {
protected:
    DureesCoursTest() : TablesDeTest(35, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Makes this object the one that InvaliderDureesCours reaches, which the test needs to see
        // a change mark the totals.
        FixerDureesCoursEcranPrincipal(&durees);
    }
    void TearDown() override
    {
        FixerDureesCoursEcranPrincipal(nullptr);
        TablesDeTest::TearDown();
    }
    // A taught course of that many steps; answers its record.
    static uint32_t Cours(uint32_t duree, uint8_t etat, uint8_t statut = StatutCours::Enseignement, bool extrait = true,
                          uint8_t parente = ParenteCours::Simple)
    {
        // The fields are set inside the creation callback, so the record is complete when Creer
        // returns. EXPECT is used because an ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(cadre::Creer(TableCours, [&](void* a) {
            auto* c = static_cast<TCours*>(a);
            c->Parente = parente;
            c->Duree = duree;
            c->Etat = etat;
            c->StatutCours = statut;
            c->DansDomaine = 1;
            c->EstExtrait = extrait ? 1 : 0;
        }));
        return CoursCourant();
    }
    // Expected values are written in steps and converted here, so they do not depend on how long a
    // step lasts.
    static TypeDuree Pas(uint32_t n) { return TOutilDuree::DureeDeNombreDePas(n); }

    TCalculDureesCours durees;
};

// The total is 2 + 3 + 3 steps: the father's own 10 are replaced by its sessions, 1 + 2, which are
// not added a second time by themselves. The placed total drops the unplaced 3 but keeps the
// father, since an imposed course counts as placed. The course not extracted (5) and the class
// council (7) enter neither.
TEST_F(DureesCoursTest, PlacedAndAllCountedCoursesAFatherCountingItsSessions)
{
    Cours(2, EtatCours::Pose);
    Cours(3, EtatCours::NonPlace);
    Cours(5, EtatCours::Pose, StatutCours::Enseignement, false); // not extracted: not counted
    Cours(7, EtatCours::Pose, StatutCours::ConseilDeClasse);
    const uint32_t pere = Cours(10, EtatCours::Impose, StatutCours::Enseignement, true, ParenteCours::Pere);
    for (uint32_t duree : {1u, 2u})
        ASSERT_TRUE(AjouterRelationCours(pere, Cours(duree, EtatCours::Impose, StatutCours::Enseignement, true,
                                                     ParenteCours::Fils)));
    ASSERT_EQ(ParenteCoursDe(pere), ParenteCours::Pere);

    EXPECT_TRUE(DureesEgales(durees.DureeTotale(), Pas(2 + 3 + 3)));
    EXPECT_TRUE(DureesEgales(durees.DureePlacee(), Pas(2 + 3)));
    EXPECT_EQ(durees.NombreCalculs(), 1u) << "deux questions sans changement : un seul calcul";

    // A course changed: the courses' hook marks the totals for the next question.
    Cours(4, EtatCours::Pose);
    ASSERT_TRUE(CrochetsDesOperationsCours().InvaliderDureesCours);
    InvaliderDureesCours();
    // Marking the totals computes nothing by itself; the next question does, so the count moves
    // from 1 to 2 only after DureePlacee.
    EXPECT_EQ(durees.NombreCalculs(), 1u);
    EXPECT_TRUE(DureesEgales(durees.DureePlacee(), Pas(2 + 3 + 4)));
    EXPECT_EQ(durees.NombreCalculs(), 2u);
}

// Stands for the teachers' list display (lists not built yet).
class TFicheDeFamilles : public TFormAffichageVOK {
public:
    TFicheDeFamilles() { new QWidget(this); }
};

// The chosen families are global state, so they are forgotten before and after each test.
class MenuFamillesTest : public vok::test::TablesDeTest {
protected:
    MenuFamillesTest() : TablesDeTest(35, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        groupes.CreerGroupesDeTravail();
        FixerGroupesDeTravailVOK(&groupes);
        OublierFamillesChoisies();
        // Choices are kept per workgroup; this number is the first argument the tests pass to
        // FamilleChoisie to find them again.
        NumeroGroupeDeTravailCourant = 3;
        InscrireClasseAffichage("TFicheDeFamilles", [] { return std::make_unique<TFicheDeFamilles>(); });
        Installer(CrochetsDesMenusFamilles().OuvrirParametres,
                  [this](const std::string& g, const std::string& p) { ouverts.emplace_back(g, p); });
        Installer(CrochetsDesMenusFamilles().TrierSurFamille, [this](uint8_t genre) { tris.push_back(genre); });
    }
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        RetirerClasseAffichage("TFicheDeFamilles");
        OublierFamillesChoisies();
        TablesDeTest::TearDown();
    }
    void Montrer(const char* onglet)
    {
        auto* a = dynamic_cast<TAffichageVOK*>(
            groupes.GroupeVOK("VOK")->Onglets()->OngletParNom(onglet)->Affichages()->AffichageParNom("LISTE"));
        a->FixerClasseFiche("TFicheDeFamilles");
        a->ClasseListe.clear();
        groupes.ChangerAffichage(a, &panneau);
        ASSERT_EQ(groupes.AffichageCourant(), a);
    }

    TGroupesDeTravailVOK groupes;
    QWidget panneau;
    // The group and page asked of the parameters window, in that order.
    std::vector<std::pair<std::string, std::string>> ouverts;
    std::vector<uint8_t> tris;
};

TEST_F(MenuFamillesTest, EachGenreWorksOnItsKindOfFamilies)
{
    // Pairs of display genre and expected family genre. Genres 5 and 0 have no kind of their own
    // and fall back on 1, the same as genre 1.
    const std::pair<uint8_t, uint8_t> genres[] = {{2, 2}, {3, 4}, {4, 7}, {1, 1}, {5, 1}, {0, 1}};
    for (const auto& [genre, famille] : genres)
        EXPECT_EQ(GenreFamilleDuGenreAffichage(genre), famille) << int(genre);
    const std::pair<uint8_t, const char*> pages[] = {{2, "FAMPROF"}, {4, "FAMELEVE"}, {3, "FAMCLASSE"}, {1, "FAMMAT"}};
    for (const auto& [genre, page] : pages)
        EXPECT_EQ(PageParametresFamilles(genre), page);
}

// A tag is a rank from 1 among the families of the current kind, sorted by name. Lettres was
// created second but comes first, so tag 2 means Sciences; Arts is a subject family and takes no
// rank here.
TEST_F(MenuFamillesTest, ATagChoosesTheFamilyOfTheCurrentGenreAndTagZeroOpensTheParameters)
{
    ASSERT_TRUE(CreerFamille("Sciences", GenreFamille::Professeur));
    const uint32_t sciences = FamilleCourante();
    ASSERT_TRUE(CreerFamille("Lettres", GenreFamille::Professeur));
    ASSERT_TRUE(CreerFamille("Arts", GenreFamille::Matiere));
    Montrer("PROF");

    ChoisirFamilleParMenu(2); // in name order: Lettres, Sciences
    EXPECT_EQ(GenreFamilleCourant, GenreFamille::Professeur);
    EXPECT_EQ(FamilleChoisie(3, 2), sciences);
    EXPECT_EQ(FamilleChoisie(6, 2), 0u) << "seul le groupe de travail courant";
    EXPECT_EQ(tris, std::vector<uint8_t>{2});

    ChoisirFamilleParMenu(0);
    EXPECT_EQ(FamilleChoisie(3, 2), sciences) << "le réglage des familles ne change aucun filtre";
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0], std::make_pair(std::string("FAM"), std::string("FAMPROF")));

    // A rank past the last family clears the choice instead of keeping the old one: 0 stands for
    // no family.
    ChoisirFamilleParMenu(3);
    EXPECT_EQ(FamilleChoisie(3, 2), 0u) << "pas de troisième famille de professeurs";

    // On loading, the first family of each kind for its genre in every workgroup.
    ChoisirPremieresFamilles();
    for (uint8_t groupe = 0; groupe < NombreGroupesFamilles; ++groupe) {
        EXPECT_NE(FamilleChoisie(groupe, 2), 0u);
        EXPECT_NE(FamilleChoisie(groupe, 1), 0u);
        EXPECT_EQ(FamilleChoisie(groupe, 3), 0u) << "pas de famille de classes";
    }
}

TEST_F(MenuFamillesTest, TheSessionPeriodMenuChoosesByPosition)
{
    std::vector<int32_t> choisies;
    // This local counter hides the fixture's vector of the same name; the hook installed below
    // increments it once for a choice.
    int tris = 0;
    Installer(CrochetsDesMenusFamilles().ChoisirPeriodeSession, [&](int32_t position) { choisies.push_back(position); });
    Installer(CrochetsDesMenusFamilles().TrierProfesseursSurPeriode, [&] { ++tris; });
    ChoisirPeriodeSessionParMenu(2);
    EXPECT_EQ(choisies, std::vector<int32_t>{2});
    EXPECT_EQ(tris, 1);
}

} // namespace
