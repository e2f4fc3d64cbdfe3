/*
 * Exercises the relations that tie a group to its components, a component being a class (genre 2)
 * or a part of a class (genre 3). The fixture builds classes, parts and groups, and each test then
 * creates the relations it needs and checks storage, creation, walks, set queries, names,
 * deletions, repair, merging or dumping. Much of the interface speaks through the current record
 * of a table: a creation, a search or a walk step sets it, and the next call reads or changes it.
 * Numbers are therefore read right after the call that made the record current, and a Chercher
 * comes before the functions that act on the current record.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Cours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace groupes;

namespace test_composantes {

// Gives the number of the table's current record, so it has a meaning only right after a creation,
// a search or a walk step on that table.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }
// Typed view of the current relation. Moving to another relation changes what it shows, so it is
// called again at each use instead of being kept.
TRelationGroupeComposante* Courante() { return cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante); }

// Class 4A carries two partitions, Langues with the parts All and Esp and Sciences with the part
// SVT, while 4B gets no part here. Both groups start without components, so each test decides
// alone what they hold.
class ComposantesTest : public vok::test::TablesDeTest {
protected:
    // The merge helper also takes Slot + 1, for its source base.
    static constexpr int32_t Slot = 35;
    ComposantesTest()
        : TablesDeTest(Slot, {&TableGroupe, &TableRelationGroupeComposante, &TableClasse, &TablePartieDeClasse,
                              &TableCalendrier})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        c = Classe("4A");
        d = Classe("4B");
        ASSERT_TRUE(CreerPartition("Langues", c, 0));
        // The creation leaves the new partition current; its number is taken now because creating
        // Sciences moves the current record.
        const uint32_t langues = Numero(TablePartition);
        ASSERT_TRUE(CreerPartition("Sciences", c, 0));
        const uint32_t sciences = Numero(TablePartition);
        ASSERT_TRUE(CreerPartieDeClasse("All", c, langues, false));
        all = Numero(TablePartieDeClasse);
        ASSERT_TRUE(CreerPartieDeClasse("Esp", c, langues, false));
        esp = Numero(TablePartieDeClasse);
        // Linked to both language parts, as the parts of two partitions of one class are.
        ASSERT_TRUE(CreerPartieDeClasse("SVT", c, sciences, false));
        svt = Numero(TablePartieDeClasse);
        ASSERT_TRUE(CreerGroupe("Latin"));
        g = Numero(TableGroupe);
        ASSERT_TRUE(CreerGroupe("Chorale"));
        h = Numero(TableGroupe);
    }
    // A refused creation gives 0; otherwise the new class is current and its number is read from
    // there.
    static uint32_t Classe(std::string_view nom) { return CreerClasse(nom) ? Numero(TableClasse) : 0; }
    uint32_t FusionnerLatin(uint32_t rangCalendrier4B);

    // Record numbers set by SetUp: classes 4A and 4B, parts All, Esp and SVT, then groups Latin
    // and Chorale. Tests compare with these numbers, except where stored bytes are concerned,
    // which hold Idents.
    uint32_t c = 0, d = 0, all = 0, esp = 0, svt = 0, g = 0, h = 0;
};

// In memory a relation refers to its group and component by record number, in storage by Ident.
// Writing turns numbers into Idents, and reading turns them back or gives false when an Ident
// leads nowhere.
TEST_F(ComposantesTest, RecordLayoutAndTheRelationsLeftOutAtLoading)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, esp, 3));
    // Sixteen bytes: the relation's own Ident at 0, the group's at 4, the component's at 8 and the
    // genre at 12.
    std::vector<uint8_t> attendu(16, 0);
    octets::PutU32(&attendu[0], Courante()->Ident);
    octets::PutU32(&attendu[4], IdentGroupe(g));
    octets::PutU32(&attendu[8], IdentPartieDeClasse(esp));
    // The genre takes one byte; the three after it stay 0, and comparing the whole vectors checks
    // them too.
    attendu[12] = 3;
    std::vector<uint8_t> o(16, 0);
    cadre::EcrireArticle(TableRelationGroupeComposante, *cadre::Etat(TableRelationGroupeComposante), Courante(),
                         o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TableRelationGroupeComposante);
    const cadre::Disposition& l = cadre::DispositionCourante(TableRelationGroupeComposante);
    TRelationGroupeComposante lu{};
    ASSERT_TRUE(cadre::LireArticle(TableRelationGroupeComposante, e, l, attendu.data(), &lu, 0));
    // The unary plus hands the macro a value rather than a reference to the record's field.
    EXPECT_EQ(+lu.Composante, esp);
    // Genre 2 reads a class Ident, any other a part's; an unknown one leaves the relation out.
    std::vector<uint8_t> f = attendu;
    f[12] = 2;
    // 9999 serves as an Ident that matches nothing, tried first as a class and then as a part.
    octets::PutU32(&f[8], 9999);
    EXPECT_FALSE(cadre::LireArticle(TableRelationGroupeComposante, e, l, f.data(), &lu, 0));
    f[12] = 3;
    EXPECT_FALSE(cadre::LireArticle(TableRelationGroupeComposante, e, l, f.data(), &lu, 0));
    f[12] = 2;
    // With the Ident of a real class, genre 2 now loads, and the number of 4A comes back.
    octets::PutU32(&f[8], IdentClasse(c));
    ASSERT_TRUE(cadre::LireArticle(TableRelationGroupeComposante, e, l, f.data(), &lu, 0));
    EXPECT_EQ(+lu.Composante, c);
    f = attendu;
    // The component is valid again here, so the unknown group alone is enough to refuse the
    // record.
    octets::PutU32(&f[4], 9999);
    EXPECT_FALSE(cadre::LireArticle(TableRelationGroupeComposante, e, l, f.data(), &lu, 0));
}

// Refusals come first, while the table is still empty, so that a count of zero proves that none of
// them left a relation behind.
TEST_F(ComposantesTest, CreationRefusesWhatCannotBeAComponentAndAPairTwice)
{
    struct Cas {
        uint32_t groupe, composante;
        uint8_t genre;
    };
    // In order: genres 1 and 4, which cannot be components; an unknown class; the placeholder
    // class and part; an unknown group; the placeholder group.
    for (const Cas& k : {Cas{g, c, 1}, Cas{g, c, 4}, Cas{g, 9999, 2}, Cas{g, ClasseSansNom(), 2},
                         Cas{g, PartieDeClasseSansNom(), 3}, Cas{9999, c, 2}, Cas{GroupeSansNom(), c, 2}})
        EXPECT_FALSE(CreerRelationGroupeComposante(k.groupe, k.composante, k.genre))
            << k.groupe << " " << k.composante << " " << int(k.genre);
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), 0u);
    EXPECT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    // The same group, component and genre a second time is refused, and the counts below show that
    // the first relation is still counted once.
    EXPECT_FALSE(CreerRelationGroupeComposante(g, c, 2));
    EXPECT_TRUE(CreerRelationGroupeComposante(g, all, 3));
    EXPECT_TRUE(CreerRelationGroupeComposante(g, esp, 3));
    // Three components are one class and two parts. The count of classes stays at 1 because both
    // parts belong to 4A, which is itself a component.
    EXPECT_EQ(NombreComposantesDuGroupe(g), 3u);
    EXPECT_EQ(NombreComposantesDeGenreDuGroupe(3, g), 2u);
    EXPECT_EQ(NombreClassesDuGroupe(g), 1u);
    EXPECT_TRUE(EstComposanteDuGroupe(g, 3, all));
    EXPECT_FALSE(EstComposanteDuGroupe(h, 3, all));
    // Without a group argument the question covers the groups as a whole: 4A is in Latin, 4B in
    // none yet.
    EXPECT_TRUE(EstComposanteDUnGroupe(2, c));
    EXPECT_FALSE(EstComposanteDUnGroupe(2, d));
}

TEST_F(ComposantesTest, WalksOfComponentsGroupsAndClasses)
{
    // Relations are created in the order Esp, All, 4A, which is not the order the walk must give.
    // All was created before Esp in SetUp, so its part record comes first.
    ASSERT_TRUE(CreerRelationGroupeComposante(g, esp, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, all, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, all, 3));

    // Classes first, then parts, each in record order; the component current; occurrence 1, no weeks.
    std::vector<std::string> vus;
    // Only the address counts: the walk must hand this pointer unchanged to each visit.
    int donnees = 0;
    // A walk returns true when its callback stopped it. This callback gives false each time, so
    // the walk runs to its end and returns false.
    EXPECT_FALSE(ParcourirComposantesDuGroupe(
        g,
        [&](const TVisiteRessource& v) {
            EXPECT_EQ(v.Donnees, &donnees);
            EXPECT_EQ(v.Occurrences, 1u);
            EXPECT_TRUE(v.Semaines.EstVide());
            const std::string nom = v.Genre == 2 ? NomClasseCourante() : NomPartieCourante(0);
            // The genre digit is put before the name, so "24A" reads as genre 2, class 4A, and
            // "3All" as genre 3, part All.
            vus.push_back(std::to_string(v.Genre) + nom);
            return false;
        },
        &donnees));
    EXPECT_EQ(vus, (std::vector<std::string>{"24A", "3All", "3Esp"}));

    std::vector<uint32_t> groupes;
    // Collects the groups of one component from the current group of each step. The vector is
    // shared between calls, so it is cleared first, and the caller receives a copy.
    auto groupesDe = [&](uint8_t genre, uint32_t composante) {
        groupes.clear();
        const bool r = ParcourirGroupesDeComposante(genre, composante, [&] {
            groupes.push_back(Numero(TableGroupe));
            return false;
        });
        EXPECT_FALSE(r);
        return groupes;
    };
    EXPECT_EQ(groupesDe(3, all), (std::vector<uint32_t>{g, h}));
    // Genres 1 and 4 give an empty walk rather than an error, even with the number of an existing
    // group or part.
    EXPECT_TRUE(groupesDe(1, g).empty());
    EXPECT_TRUE(groupesDe(4, all).empty());

    // Class C and two of its parts: C once.
    std::vector<uint32_t> classes;
    ParcourirClassesDuGroupe(g, [&] {
        classes.push_back(Numero(TableClasse));
        return false;
    });
    EXPECT_EQ(classes, std::vector<uint32_t>{c});
    // Chorale holds only the part All, yet it counts one class: the one that part belongs to.
    EXPECT_EQ(NombreClassesDuGroupe(h), 1u);
}

// A class in more groups than the walk holds on the stack: every group visited once, a stop after the last
// held one honoured.
TEST_F(ComposantesTest, TheWalkOfAComponentsGroupsReachesThemAllBeyondTheFirstSixteen)
{
    // Latin, Chorale and 18 new groups make 20, four more than the sixteen in the test's name.
    std::vector<uint32_t> crees{g, h};
    for (int i = 0; i < 18; ++i) {
        ASSERT_TRUE(CreerGroupe("G" + std::to_string(i)));
        crees.push_back(Numero(TableGroupe));
    }
    for (uint32_t groupe : crees)
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, d, 2));
    std::vector<uint32_t> vus;
    EXPECT_FALSE(ParcourirGroupesDeComposante(2, d, [&] {
        vus.push_back(Numero(TableGroupe));
        return false;
    }));
    ASSERT_EQ(vus.size(), crees.size());
    // The test does not fix the order of the walk, so sorted copies are compared. vus itself keeps
    // the visiting order, which the stop check below needs.
    std::vector<uint32_t> tries = vus;
    std::sort(tries.begin(), tries.end());
    std::sort(crees.begin(), crees.end());
    EXPECT_EQ(tries, crees);

    std::vector<uint32_t> avantArret;
    // Stops at the 18th group, beyond the sixteenth. The walk must return true at once: one more
    // callback would make avantArret longer than the expected prefix.
    EXPECT_TRUE(ParcourirGroupesDeComposante(2, d, [&] {
        avantArret.push_back(Numero(TableGroupe));
        return avantArret.size() == 18;
    }));
    // This relies on two walks over unchanged relations visiting the groups in the same order.
    EXPECT_EQ(avantArret, std::vector<uint32_t>(vus.begin(), vus.begin() + 18));
}

// Latin is {4A, All} and Chorale is {All, Esp}. They share All but neither contains the other,
// which is what the queries below tell apart.
TEST_F(ComposantesTest, SetQueriesAndMembershipInTheBroadSense)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, all, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, all, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, esp, 3));

    // A list is initialised before its first insertion and released at the end of the test.
    TListeCardinaux classes{}, parties{};
    InitialiserListeCardinaux(classes);
    InitialiserListeCardinaux(parties);
    AjouterDansListeTrieeSansDoublon(c, classes);
    RessourcesParGenreLocales travail;
    // Listing class 4A is not enough to include Latin: its component All must be listed as well,
    // although it is a part of 4A.
    EXPECT_FALSE(ComposantesDuGroupeIncluses(classes, parties, g, travail.r));
    AjouterDansListeTrieeSansDoublon(all, parties);
    // The first query received travail as its work space, so it is emptied before being lent
    // again.
    ViderRessourcesParGenre(travail.r);
    EXPECT_TRUE(ComposantesDuGroupeIncluses(classes, parties, g, travail.r));

    // The groups made of exactly {All, Esp}.
    RessourcesParGenreLocales ensemble;
    // Listes is indexed by genre, so parts go to Listes[3]. The insertion sorts, which makes it
    // harmless to give Esp before All.
    AjouterDansListeTrieeSansDoublon(esp, ensemble.r.Listes[3]);
    AjouterDansListeTrieeSansDoublon(all, ensemble.r.Listes[3]);
    TListeCardinaux trouves{};
    InitialiserListeCardinaux(trouves);
    GroupesDeComposantes(ensemble.r, trouves);
    // Only Chorale matches. Latin shares All, but it also has 4A and lacks Esp, and a partial
    // match does not count.
    ASSERT_EQ(trouves.Nombre, 1u);
    EXPECT_EQ(trouves.Elements[0], h);
    EXPECT_TRUE(GroupeAMemesComposantes(h, ensemble.r));
    EXPECT_FALSE(GroupeAMemesComposantes(g, ensemble.r));
    // The placeholder group has no components: it answers the empty set.
    RessourcesParGenreLocales vide;
    TListeCardinaux sansComposantes{};
    InitialiserListeCardinaux(sansComposantes);
    GroupesDeComposantes(vide.r, sansComposantes);
    ASSERT_EQ(sansComposantes.Nombre, 1u);
    EXPECT_EQ(sansComposantes.Elements[0], GroupeSansNom());

    // SVT is in Chorale through its linked part All; 4B is in nothing; Esp is in Latin through 4A.
    EXPECT_TRUE(PartiesDeClasseLiees(svt, all));
    EXPECT_TRUE(RessourceAppartientAuGroupe(h, 3, svt));
    EXPECT_TRUE(RessourceAppartientAuGroupe(g, 3, esp));
    EXPECT_FALSE(RessourceAppartientAuGroupe(g, 2, d));
    // 4A is not a component of Chorale, but its parts All and Esp are, and this query accepts
    // either; 4B has neither way in.
    EXPECT_TRUE(RessourceOuSesPartiesAppartiennentAuGroupe(2, c, h));
    EXPECT_FALSE(RessourceOuSesPartiesAppartiennentAuGroupe(2, d, h));
    // Latin and Chorale overlap through All; Chorale and itself only when the target is not left out.
    EXPECT_TRUE(GroupeRecoupeGroupe(1, g, h, true));
    EXPECT_FALSE(GroupeRecoupeGroupe(1, h, h, true));
    // With genre 2 the first number is a class, and the answer is false even though Chorale holds
    // two parts of that class.
    EXPECT_FALSE(GroupeRecoupeGroupe(2, c, h, false));

    for (TListeCardinaux* l : {&classes, &parties, &trouves, &sansComposantes})
        LibererListeCardinaux(*l);
}

// Latin is {4A, All} and Chorale {4A}. The course has 4A in weeks 1 to 52 and All only in weeks 10
// to 20, so the weeks asked about decide which group fits.
TEST_F(ComposantesTest, GroupsMadeOfTheClassesAndPartsOfACourse)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, all, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, c, 2));
    // The model course is never stored; it only supplies the initial Ponderation for the creation.
    TCours modele{};
    InitialiserCours(modele);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation));
    // Acts on the course just created, which is still current, before resources are placed on its
    // weeks.
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(TypeDomaineHebdomadaire::Toutes()));
    const uint32_t cours = CoursCourant();
    ASSERT_TRUE(AjouterRessourceAuCours(cours, c, 2, TypeDomaineHebdomadaire::DeA(1, 52)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, all, 3, TypeDomaineHebdomadaire::DeA(10, 20)));
    // Over the whole course the resources are 4A and All, exactly Latin's components. Chorale
    // lacks All, so it does not correspond.
    EXPECT_TRUE(GroupeCorrespondAuCours(cours, g));
    EXPECT_FALSE(GroupeCorrespondAuCours(cours, h));
    TListeCardinaux groupes{};
    InitialiserListeCardinaux(groupes);
    // Weeks 1 to 5 see the class alone.
    EXPECT_TRUE(GroupesDesClassesDuCours(cours, TypeDomaineHebdomadaire::DeA(1, 5), groupes));
    // All starts in week 10, so the set to match here is {4A}: Chorale fits, and Latin is left out
    // because of All.
    EXPECT_EQ(std::vector<uint32_t>(groupes.Elements, groupes.Elements + groupes.Nombre), std::vector<uint32_t>{h});
    LibererListeCardinaux(groupes);

    // A group in a course is used by it, and its deletion takes its course relations.
    ASSERT_TRUE(AjouterRessourceAuCours(cours, g, 1, TypeDomaineHebdomadaire::DeA(1, 52)));
    ASSERT_TRUE(cadre::Chercher(TableGroupe, g));
    // The answer comes back in the terms of the question: the flag asked for when the current
    // group is used that way, 0 when it is not, as for Chorale below.
    EXPECT_EQ(UtilisationGroupeCourant(UtilisationGroupe::Cours), UtilisationGroupe::Cours);
    ASSERT_TRUE(SupprimerGroupeCourant(false));
    ASSERT_TRUE(cadre::Chercher(TableGroupe, h));
    EXPECT_EQ(UtilisationGroupeCourant(UtilisationGroupe::Cours), 0u);
    // Latin was deleted, so its old number gives false although the course still has 4A and All.
    EXPECT_FALSE(GroupeCorrespondAuCours(cours, g));
}

// The last argument of ModifierNiveauClasseCourante decides whether the change is passed on to
// groups. Latin depends on 4A through the part All; Chorale holds only 4B and must keep its level
// throughout.
TEST_F(ComposantesTest, ANewLevelOfAClassGoesToItsGroupsOfTheOldLevelWhenReported)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, all, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, d, 2));
    // The two levels must differ, or the changes below would not show.
    const uint32_t quatrieme = NiveauClasse(c), troisieme = NiveauParDefautDeNom("3");
    for (uint32_t groupe : {g, h}) {
        ASSERT_TRUE(cadre::Chercher(TableGroupe, groupe));
        ASSERT_TRUE(ModifierNiveauGroupeCourant(quatrieme));
    }
    ASSERT_TRUE(cadre::Chercher(TableClasse, c));
    ASSERT_TRUE(ModifierNiveauClasseCourante(troisieme, false));
    EXPECT_EQ(NiveauGroupe(g), quatrieme);
    // 4A first returns to its old level, which Latin still has. The next change then starts from a
    // level the group shares, which is the condition for passing it on.
    ASSERT_TRUE(ModifierNiveauClasseCourante(quatrieme, false));
    ASSERT_TRUE(ModifierNiveauClasseCourante(troisieme, true));
    EXPECT_EQ(NiveauGroupe(g), troisieme);
    EXPECT_EQ(NiveauGroupe(h), quatrieme);
}

// Classes are named before parts, and 4A before 4B, although the relations are created in the
// order Esp, 4B, 4A.
TEST_F(ComposantesTest, NamesOfTheComponents)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, esp, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, d, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    ASSERT_TRUE(cadre::Chercher(TableClasse, c));
    // Only 4A receives a headcount, so with the counts asked for it shows 28 while 4B and Esp show
    // a dash.
    ASSERT_TRUE(ModifierEffectifClasseCourante(28));
    EXPECT_EQ(NomsComposantesDuGroupe(g, false, 0, ","), "4A, 4B, <Esp>");
    EXPECT_EQ(NomsComposantesDuGroupe(g, true, 0, ";"), "4A(28); 4B(-); <Esp>(-)");
    // With 2 as third argument a part appears as its class in angle brackets followed by its own
    // name, instead of its own name in brackets.
    EXPECT_EQ(NomsComposantesDuGroupe(g, false, 2, ","), "4A, 4B, <4A> Esp");
    EXPECT_EQ(NomsComposantesDuGroupe(h, false, 0, ","), "");
}

// The number of relations goes from 4 to 2 when Esp leaves both groups, to 1 when 4B goes, and to
// 0 when Latin goes with its last component, 4A.
TEST_F(ComposantesTest, DeletionsOfGroupsClassesAndPartsTakeTheirRelations)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, esp, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, esp, 3));
    ASSERT_TRUE(CreerRelationGroupeComposante(h, d, 2));
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, esp));
    EXPECT_TRUE(UtilisationPartieDeClasseCourante(UtilisationPartieDeClasse::Composantes));
    ASSERT_TRUE(SupprimerPartieDeClasseCourante(false, true));
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), 2u);
    ASSERT_TRUE(cadre::Chercher(TableClasse, d));
    ASSERT_TRUE(SupprimerClasseCourante(false, false));
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), 1u);
    // This deletion takes a record number, unlike the two above, which act on the current record.
    ASSERT_TRUE(SupprimerGroupe(g));
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), 0u);
}

// Three relations are spoiled, each in a different field, and the fourth, Chorale with All, stays
// valid and must survive the repair.
TEST_F(ComposantesTest, CheckReportsGroupGenreAndComponentAndDeletesOnRepair)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    // The numbers are kept because the expected messages quote them.
    const uint32_t r1 = Numero(TableRelationGroupeComposante);
    ASSERT_TRUE(CreerRelationGroupeComposante(g, d, 2));
    const uint32_t r2 = Numero(TableRelationGroupeComposante);
    ASSERT_TRUE(CreerRelationGroupeComposante(h, c, 2));
    const uint32_t r3 = Numero(TableRelationGroupeComposante);
    ASSERT_TRUE(CreerRelationGroupeComposante(h, all, 3));
    // Changes a relation in place and stores it with XiModifier, which lets through values that
    // the creation would refuse. An ASSERT in a lambda leaves only the lambda, not the test.
    auto reecrire = [](uint32_t r, auto changer) {
        ASSERT_TRUE(cadre::Chercher(TableRelationGroupeComposante, r));
        changer(*Courante());
        ASSERT_TRUE(XiModifier(Courante()));
    };
    reecrire(r1, [&](TRelationGroupeComposante& r) { r.Groupe = GroupeSansNom(); });
    reecrire(r2, [](TRelationGroupeComposante& r) { r.GenreComposante = 7; });
    reecrire(r3, [](TRelationGroupeComposante& r) { r.Composante = 9999; });
    vok::test::MessagesEnregistres boite;
    // With false as first argument the check only reports, so the same three relations are still
    // there for the repairing pass.
    EXPECT_FALSE(VerifierTableRelationGroupeComposante(false, true));
    // The two escaped bytes are the degree sign in UTF-8.
    const std::string n = "RelationGroupeComposante : N\xC2\xB0";
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "NumeroGroupe incorrect pour la relationGroupeComposante " + n + std::to_string(r1) + ";",
                                  "GenreComposante incorrect pour la RelationGroupeComposante " + n + std::to_string(r2) + ";",
                                  "NumeroComposante incorrect pour la relationGroupeComposante " + n + std::to_string(r3) + ";",
                              }));
    // Without this the three messages of the first pass would be counted again and the total would
    // be 9 instead of 6.
    boite.Effacer();
    EXPECT_FALSE(VerifierTableRelationGroupeComposante(true, true));
    EXPECT_EQ(boite.Nombre(), 6u);
    EXPECT_TRUE(boite.Contient("Correction impossible pour la RelationGroupeComposante " + n + std::to_string(r2)));
    // Four relations less the three spoiled ones leave one, and the check after it must find
    // nothing more to report.
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), 1u);
    EXPECT_TRUE(VerifierTableRelationGroupeComposante(false, true));
}

// The source's group Latin with its classes 4A and 4B, merged into ours, where Latin (g) already holds 4A (c)
// and our 4B (d) has the calendar of the given rank: the number of relations after the merge.
uint32_t ComposantesTest::FusionnerLatin(uint32_t rangCalendrier4B)
{
    // Fills a second base, then merges only its relation table into ours. The translations entered
    // by hand take the place of those that merging groups and classes would give. Returns 1 when
    // only our own relation remains, 2 when 4B joins it.
    const int32_t autre = Slot + 1;
    {
        // Creations go to the current base. The guard covers just this block, so that what follows
        // works on our base again.
        BaseCouranteGuard base(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // EXPECT is used throughout this function because ASSERT needs a function that returns
        // void.
        EXPECT_TRUE(CreerClasse("4A"));
        const uint32_t ca = Numero(TableClasse);
        EXPECT_TRUE(CreerClasse("4B"));
        const uint32_t cb = Numero(TableClasse);
        EXPECT_TRUE(CreerGroupe("Latin"));
        const uint32_t latin = Numero(TableGroupe);
        EXPECT_TRUE(CreerRelationGroupeComposante(latin, ca, 2));
        EXPECT_TRUE(CreerRelationGroupeComposante(latin, cb, 2));
    }
    // The source's group and classes are ours: Latin, 4A, 4B.
    InitialiserTranslations();
    // The literals 2, 2 and 3 are record numbers in the source, so they depend on the order of
    // creation above.
    AjouterTranslation(ContexteTable("GROUPE"), 2, g);
    AjouterTranslation(ContexteTable("CLASSE"), 2, c);
    AjouterTranslation(ContexteTable("CLASSE"), 3, d);
    EXPECT_TRUE(CreerCalendrier("A", 0, 1));
    EXPECT_TRUE(CreerCalendrier("B", 1, 2));
    // The search makes the class current for the change that follows; with && nothing is changed
    // when the class is not found.
    EXPECT_TRUE(ChercherClasseDeNom("4A") && ModifierCalendrierClasseCourante(CalendrierDuRang(1)));
    EXPECT_TRUE(ChercherClasseDeNom("4B") && ModifierCalendrierClasseCourante(CalendrierDuRang(rangCalendrier4B)));
    EXPECT_TRUE(CreerRelationGroupeComposante(g, c, 2));
    TypeTransfertBases transfert{autre, Slot, 1, 1, nullptr, 0};
    EXPECT_TRUE(cadre::Fusionner(TableRelationGroupeComposante,
                                 *BasesOuvertes()[autre]->ChercherTable("RELATIONGROUPECOMPOSANTE"),
                                 *BaseCourante()->ChercherTable("RELATIONGROUPECOMPOSANTE"), transfert));
    const uint32_t nombre = NombreDeRelationsGroupeComposante();
    // The source's relation number 1 must have a translation after the merge, whether or not 4B
    // was taken in.
    uint32_t r = 1;
    EXPECT_TRUE(AppliquerTranslation(r, ContexteTable("RELATIONGROUPECOMPOSANTE")));
    // Translations outlive the merge, so they are dropped before the function returns.
    DetruireTranslations();
    return nombre;
}

TEST_F(ComposantesTest, MergeSkipsAComponentOfAnotherCalendarThanItsGroups)
{
    // 4A was there already and is matched; 4B, of calendar B where Latin has A, is left out.
    EXPECT_EQ(FusionnerLatin(2), 1u);
}

// Latin's calendar is read through its relations while the merged relation waits in the same work record.
TEST_F(ComposantesTest, MergeAddsAComponentOfTheGroupsCalendar)
{
    // Both classes now have the calendar of rank 1, so our relation with 4A is joined by the one
    // with 4B.
    EXPECT_EQ(FusionnerLatin(1), 2u);
}

TEST_F(ComposantesTest, DumpOfTheRelation)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(g, all, 3));
    const uint32_t r = Numero(TableRelationGroupeComposante);
    // 0x3F sets six bits, one for each field shown: number, position, Ident, group, component and
    // genre.
    EXPECT_EQ(TracerRelationGroupeComposanteCourante(0x3F),
              "RelationGroupeComposante : N\xC2\xB0" + std::to_string(r) + "; Position =        0; Ident = " +
                  std::to_string(Courante()->Ident) + "; Groupe = " + std::to_string(g) +
                  "; Composante = " + std::to_string(all) + "; GenreComposante = Partie de classe;");
    // 0x18 keeps bits 3 and 4, the group and the component. The two true arguments bring Idents
    // instead of record numbers, and add the dumps of the group and the part on lines of their
    // own.
    EXPECT_EQ(TracerRelationGroupeComposanteCourante(0x18, "", true, true),
              "RelationGroupeComposante : Groupe = " + std::to_string(IdentGroupe(g)) + "; Composante = " +
                  std::to_string(IdentPartieDeClasse(all)) + ";\r\n" + TracerGroupe(g, 8, "", false, true, 2) +
                  "\r\n" + TracerPartieDeClasse(all, 8, "", 2, false, true));
}

} // namespace test_composantes
