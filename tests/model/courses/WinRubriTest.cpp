/*
 * Checks the running summary that a ContexteCours keeps of a set of courses: a chain of nodes
 * sorted by kind, each kind led by a header, together with durations, a period and flags. A
 * context must be initialised before use; courses are then added and removed by number, and their
 * data is read from the tables that the fixture fills. Nodes count how many courses share a
 * resource, so removal has to reverse exactly what adding did. Links between groups and classes
 * are filled in by a separate call once the courses are in.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_contexte_cours {

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

class ContexteCoursTest : public vok::test::TablesDeTest {
protected:
    ContexteCoursTest() : TablesDeTest(33, {}) {}

    static uint32_t Professeur(const char* nom)
    {
        // Creation leaves the new record current, and its number is read from there, so nothing
        // may move the table between the two lines.
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    // A course of every week with its resources (genre, record).
    static uint32_t Cours(uint8_t periode, uint32_t duree, std::initializer_list<std::pair<uint8_t, uint32_t>> ressources,
                          uint8_t parente = ParenteCours::Simple, bool extrait = false)
    {
        // This local record serves only to obtain the default weighting; the fields under test are
        // written to the stored course further down.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        const uint32_t cours = CoursCourant();
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = S::Toutes();
        t->Periode = periode;
        t->Duree = duree;
        t->Parente = parente;
        t->EstExtrait = extrait;
        // Placed by default, so a course counts as having no possible place only when a test
        // changes its record.
        t->Etat = EtatCours::Pose;
        EXPECT_TRUE(XiModifier(t));
        // The course record is saved before its resources are attached, since adding a relation
        // may use the course tables.
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, S::Toutes()));
        return cours;
    }
    // Returns 0 for a missing node as well as for one with no occurrences, so a test that needs
    // the node to be gone must look for it directly.
    static uint32_t Occurrences(const ContexteCours& c, uint8_t genre, uint32_t ressource)
    {
        const TNoeudContexte* n = ChercherNoeudDeRessource(genre, ressource, c.Noeuds);
        return n ? n->Occurrences : 0;
    }
    // The kinds of the chain, in order.
    static std::vector<uint8_t> Genres(const ContexteCours& c)
    {
        std::vector<uint8_t> g;
        for (const TNoeudContexte* n = c.Noeuds; n; n = n->Suivant)
            g.push_back(n->Genre);
        return g;
    }
};

TEST_F(ContexteCoursTest, AnEmptyContextShowsSixHeaderRows)
{
    ContexteCours c;
    InitialiserContexteCours(c);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(c.NombreNoeuds, 6u);
    EXPECT_EQ(Genres(c), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5}));
    std::string texte = "x";
    for (uint32_t ligne = 1; ligne <= 6; ++ligne) {
        // The value 99 and the text "x" cannot come from a header row, so they show that both
        // outputs are really written.
        uint8_t genre = 99;
        EXPECT_TRUE(EnTeteDeRubrique(ligne, c, genre, texte)) << ligne;
        // Rows count from 1 and kinds from 0.
        EXPECT_EQ(genre, ligne - 1);
        EXPECT_TRUE(texte.empty());
    }
    // A teacher and a room: the teacher goes after its header, the rows below move down.
    AjouterNoeudContexte(5, 0, 1, c, GenreNoeud::Professeur);
    // The room joins the last kind, so it lands at the end of the chain and moves no other row.
    AjouterNoeudContexte(9, 0, 1, c, GenreNoeud::Salle);
    EXPECT_EQ(Genres(c), (std::vector<uint8_t>{0, 1, 1, 2, 3, 4, 5, 5}));
    uint8_t genre = 0;
    // Row 3 is the teacher itself, not a header: the result is false, but the kind is still given.
    EXPECT_FALSE(EnTeteDeRubrique(3, c, genre, texte));
    EXPECT_EQ(genre, GenreNoeud::Professeur);
    EXPECT_TRUE(EnTeteDeRubrique(4, c, genre, texte));
    EXPECT_EQ(genre, GenreNoeud::Groupe);
    EXPECT_TRUE(EnTeteDeRubrique(7, c, genre, texte));
    EXPECT_EQ(genre, GenreNoeud::Salle);
    // The header has rank 1 within its kind, so the first real resource has rank 2. In the whole
    // chain the teacher is at position 3, after the subject and teacher headers.
    EXPECT_EQ(NoeudDeRangDansGenre(2, GenreNoeud::Salle, c)->Ressource, 9u);
    EXPECT_EQ(PositionNoeud(c.Noeuds, NoeudDeRangDansGenre(2, GenreNoeud::Professeur, c)), 3u);
    // The chain has eight nodes at this point, so rank 9 runs off its end and gives null.
    EXPECT_EQ(NoeudDeRang(9, c.Noeuds), nullptr);
}

TEST_F(ContexteCoursTest, CoursesSharingATeacherCountInOneNode)
{
    const uint32_t zoe = Professeur("Zoé"), anne = Professeur("Anne");
    const uint32_t a = Cours(PeriodeCours::SemaineA, 2, {{G::Professeur, zoe}});
    const uint32_t b = Cours(PeriodeCours::SemaineB, 3, {{G::Professeur, zoe}, {G::Professeur, anne}},
                             ParenteCours::Simple, true);
    const uint32_t toutes = Cours(PeriodeCours::SemaineAB, 1, {});

    ContexteCours c;
    InitialiserContexteCours(c);
    RemplirContexteRessourcesCours(a, false, c, S::Toutes());
    // The context holds a set: adding the same course again must change neither the occurrences
    // nor the duration.
    RemplirContexteRessourcesCours(a, false, c, S::Toutes());
    EXPECT_EQ(c.Cours.Nombre, 1u);
    EXPECT_EQ(Occurrences(c, G::Professeur, zoe), 1u);
    EXPECT_EQ(c.Duree, 2u);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineA);

    RemplirContexteRessourcesCours(b, false, c, S::Toutes());
    EXPECT_EQ(Occurrences(c, G::Professeur, zoe), 2u);
    EXPECT_EQ(Occurrences(c, G::Professeur, anne), 1u);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineA); // the first course's
    EXPECT_EQ(c.Duree, 5u);
    // Only the second course is marked as extracted, so its 3 steps count here and the 2 of the
    // first do not.
    EXPECT_DOUBLE_EQ(DureeEnReel(c.DureeExtraite), DureeEnReel(TOutilDuree::DureeDeNombreDePas(3)));
    // Both courses have the placeholder subject: one subject node for two.
    EXPECT_EQ(ChercherNoeudDeValeurs(MatiereSansNom(), 0, GenreNoeud::Matiere, c.Noeuds)->Occurrences, 2u);

    RemplirContexteRessourcesCours(toutes, false, c, S::Toutes());
    // Weeks A and B together left the first course's period in place, but a course of both weeks
    // widens it to SemaineAB.
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineAB);

    RetirerCoursDuContexte(a, false, c, S::Toutes());
    EXPECT_EQ(Occurrences(c, G::Professeur, zoe), 1u);
    // The three durations add up to 2 + 3 + 1 = 6, and taking away the first leaves 4.
    EXPECT_EQ(c.Duree, 4u);
    RetirerCoursDuContexte(b, false, c, S::Toutes());
    EXPECT_EQ(Occurrences(c, G::Professeur, zoe), 0u);
    // When the last course using a teacher goes, the node itself leaves the chain instead of
    // staying with a count of 0.
    EXPECT_EQ(ChercherNoeudDeRessource(G::Professeur, anne, c.Noeuds), nullptr);
    EXPECT_DOUBLE_EQ(DureeEnReel(c.DureeExtraite), 0.0);
    EXPECT_EQ(c.NombreGenre[GenreNoeud::Professeur], 1u); // the header alone
    EXPECT_EQ(c.DebutGenre[GenreNoeud::Groupe], 4u);      // header, subject, teacher header

    RetirerCoursDuContexte(toutes, false, c, S::Toutes());
    EXPECT_EQ(c.Cours.Nombre, 0u);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineAB);
    // Removing the last course brings back the state of a freshly initialised context, with just
    // the six headers.
    EXPECT_EQ(c.NombreNoeuds, 6u);
    // A course that is not in the set changes nothing.
    RetirerCoursDuContexte(a, false, c, S::Toutes());
    EXPECT_EQ(c.NombreNoeuds, 6u);
}

TEST_F(ContexteCoursTest, SonsAndPlacelessCoursesSetTheFlags)
{
    const uint32_t fils1 = Cours(PeriodeCours::SemaineAB, 1, {}, ParenteCours::Fils);
    const uint32_t simple = Cours(PeriodeCours::SemaineAB, 1, {});
    const uint32_t fils2 = Cours(PeriodeCours::SemaineAB, 1, {}, ParenteCours::Fils);
    // A course not placed with no possible place.
    ASSERT_TRUE(ChercherCours(fils2));
    // The helper makes placed courses, so the stored record is changed before the context reads
    // it.
    TableCoursCourante()->Etat = EtatCours::NonPlace;
    TableCoursCourante()->NbPlacesPossibles = 0;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));

    ContexteCours c;
    InitialiserContexteCours(c);
    RemplirContexteRessourcesCours(fils2, false, c, S::Toutes());
    EXPECT_EQ(c.TousFils, 1);
    EXPECT_EQ(c.SansPlace, 1);
    RemplirContexteRessourcesCours(simple, false, c, S::Toutes());
    // One course that is not a son is enough to clear the first flag, and one placed course is
    // enough to clear the second.
    EXPECT_EQ(c.TousFils, 0);
    EXPECT_EQ(c.SansPlace, 0);
    RemplirContexteRessourcesCours(fils1, false, c, S::Toutes());
    // Without the simple course the set is of sons again.
    RetirerCoursDuContexte(simple, false, c, S::Toutes());
    // Removal has to work the flags out again from the courses that remain. Both are sons, but
    // fils1 is placed, so only the first flag comes back; once fils1 leaves, the second does too.
    EXPECT_EQ(c.TousFils, 1);
    EXPECT_EQ(c.SansPlace, 0);
    RetirerCoursDuContexte(fils1, false, c, S::Toutes());
    EXPECT_EQ(c.SansPlace, 1);
}

TEST_F(ContexteCoursTest, RemovingACourseTakesItsOwnSubjectNode)
{
    const uint32_t a = Cours(PeriodeCours::SemaineAB, 1, {});
    const uint32_t b = Cours(PeriodeCours::SemaineAB, 1, {});
    ASSERT_TRUE(ChercherCours(b));
    // A subject node is identified by the subject and this value together, so the two courses get
    // separate nodes for the same subject.
    TableCoursCourante()->ModaliteDElection = 2;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    ContexteCours c;
    InitialiserContexteCours(c);
    RemplirContexteRessourcesCours(a, false, c, S::Toutes());
    RemplirContexteRessourcesCours(b, false, c, S::Toutes());
    RetirerCoursDuContexte(b, false, c, S::Toutes());
    // Looking for the subject alone on removal could take the other course's node; the pair with 0
    // must stay and the pair with 2 must go.
    EXPECT_NE(ChercherNoeudDeValeurs(MatiereSansNom(), 0, GenreNoeud::Matiere, c.Noeuds), nullptr);
    EXPECT_EQ(ChercherNoeudDeValeurs(MatiereSansNom(), 2, GenreNoeud::Matiere, c.Noeuds), nullptr);
}

TEST_F(ContexteCoursTest, GroupsAndTheirClassesPointAtEachOther)
{
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, G::Classe));
    const uint32_t cours = Cours(PeriodeCours::SemaineAB, 1, {{G::Groupe, groupe}, {G::Classe, classe}});

    ContexteCours c;
    InitialiserContexteCours(c);
    RemplirContexteRessourcesCours(cours, false, c, S::Toutes());
    // Called after the course has been added, because each link joins two resources whose nodes
    // must both be in the chain.
    RemplirElementsContexte(c);
    const TNoeudContexte* g = ChercherNoeudDeRessource(G::Groupe, groupe, c.Noeuds);
    const TNoeudContexte* k = ChercherNoeudDeRessource(G::Classe, classe, c.Noeuds);
    ASSERT_TRUE(g && k);
    uint8_t genre = 0;
    uint32_t ressource = 0;
    ASSERT_GE(NombreElementsNoeud(*g), 1u);
    ElementNoeud(*g, 0, genre, ressource);
    EXPECT_EQ(genre, G::Classe);
    EXPECT_EQ(ressource, classe);
    ASSERT_EQ(NombreElementsNoeud(*k), 1u);
    ElementNoeud(*k, 0, genre, ressource);
    EXPECT_EQ(genre, G::Groupe);
    EXPECT_EQ(ressource, groupe);

    // The genre is the low 7 bits of the low word, the record the high word.
    TNoeudContexte n;
    // In the low word, 0x83 masked to 7 bits gives 3; the eighth bit and the 0xABCD above it must
    // be ignored.
    n.Elements.push_back((uint64_t(0x00012345) << 32) | 0xABCD0083u);
    ElementNoeud(n, 0, genre, ressource);
    EXPECT_EQ(genre, 3);
    EXPECT_EQ(ressource, 0x12345u);
    // The node has one element, so index 1 is out of range and must give record 0 without reading
    // past the vector.
    ElementNoeud(n, 1, genre, ressource);
    EXPECT_EQ(ressource, 0u);
}

TEST(ContexteCours, NodeKindsOfGenresAndBack)
{
    struct Cas {
        uint8_t genre, noeud, retour;
    };
    // Node kinds are one higher than genres because kind 0 is the subject. Genres 4 and 7 share
    // node kind 5, which leads back to 4, so the way back does not recover 7.
    for (const Cas& c : {Cas{0, 1, 0}, Cas{1, 2, 1}, Cas{2, 3, 2}, Cas{3, 4, 3}, Cas{4, 5, 4}, Cas{7, 5, 4}}) {
        EXPECT_EQ(GenreNoeudDeGenreRessource(c.genre), c.noeud);
        EXPECT_EQ(RangDeGenre(c.noeud), c.retour);
    }
    // Values outside the resource kinds are brought to the nearest end: 0 gives 0, and 9 gives 4.
    EXPECT_EQ(RangDeGenre(0), 0);
    EXPECT_EQ(RangDeGenre(9), 4);
    ContexteCours* c = CreerContexteCours();
    InitialiserContexteCours(*c);
    LibererContexteCours(c);
    // The pointer is passed by reference and set to null, which lets the second release below do
    // nothing.
    EXPECT_EQ(c, nullptr);
    LibererContexteCours(c);
}

} // namespace test_contexte_cours
