/*
 * Checks how precisions, the details attached to a teacher's relation with a course, change what
 * each resource of that course sees. The fixture builds a course with one teacher, two rooms and a
 * class; tests then add relations, precisions, groups or sons and read the resulting shares, lists
 * and states. Later tests cover resetting, moving and copying precisions, including from a son to
 * its father's relation. Many of the functions called take no course or relation and work on the
 * table's current record, so the order of the calls matters.
 */
#include "model/courses/PrecisionCours.h"

#include "model/calendar/Alternances.h"
#include "model/courses/FixtureOperationsCours.h"
#include "datafile/TableauIndices.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"

#include <vector>

namespace vok::test {
namespace {

namespace G = GenreRessource;

// autre is created but not attached to the course, so a test starts with one teacher and adds the
// second when it needs the two-teacher rules. relationProf is kept because precisions and the
// group name hang on the relation and not on the teacher.
class PrecisionCoursTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        cours = Cours(S::Toutes());
        prof = Professeur("DUPONT");
        autre = Professeur("MARTIN");
        s1 = Salle("S1");
        s2 = Salle("S2");
        classe = Classe("6A");
        relationProf = Relation(cours, G::Professeur, prof);
        Relation(cours, G::Salle, s1);
        Relation(cours, G::Salle, s2);
        Relation(cours, G::Classe, classe);
    }
    // The resources of one genre of the share seen from (genre, resource).
    static std::vector<uint32_t> Part(uint8_t part, uint32_t c, uint8_t genre, uint32_t ressource, uint8_t vu,
                                      std::string* nomGroupe = nullptr)
    {
        // genre and ressource say who is looking, vu which genre of the result is returned. The
        // list is copied into a vector because l ends with the call. nomGroupe is overwritten even
        // when the name is empty.
        PrecisionCoursLocale l;
        ListerRessourcesPrecisionCours(part, c, ressource, true, l.p, S::Toutes(), genre);
        if (nomGroupe)
            *nomGroupe = l.p.NomGroupe;
        const TListeCardinaux& liste = l.p.Ressources.Listes[vu];
        return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
    }
    using V = std::vector<uint32_t>;

    uint32_t cours = 0, prof = 0, autre = 0, s1 = 0, s2 = 0, classe = 0, relationProf = 0;
};

TEST_F(PrecisionCoursTest, WhatATeacherAndAClassSeeOfACourse)
{
    // One teacher sees every room, whatever its precisions.
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, G::Salle, s1));
    EXPECT_EQ(Part(PartCours::Salles, cours, G::Professeur, prof, G::Salle), (V{s1, s2}));
    // A teacher's share names no teacher; a class of a course without precisions sees every teacher.
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Professeur, prof, G::Professeur), V{});
    const uint32_t relationAutre = Relation(cours, G::Professeur, autre);
    // The room precision added above has to go, so that the class sees a course without
    // precisions. The second operand lets the test continue if the table is already empty.
    ASSERT_TRUE(SupprimerPrecision(NumeroPrecisionCourante()) || NombrePrecisions() == 0);
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Classe, classe, G::Professeur), (V{prof, autre}));

    // Two teachers, only the other holds room precisions: no room for this one, the other its own.
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, G::Salle, s2));
    // s1 is named by no precision, yet the teacher without precisions does not get it: once one of
    // two teachers has room precisions, the other sees no room.
    EXPECT_EQ(Part(PartCours::Salles, cours, G::Professeur, prof, G::Salle), V{});
    EXPECT_EQ(Part(PartCours::Salles, cours, G::Professeur, autre, G::Salle), V{s2});
    // The room given by a precision sees its teacher only.
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Salle, s2, G::Professeur), V{autre});

    // A class withdrawn from one teacher is seen by the other only.
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, G::Classe, classe));
    // For a class the precision takes away, where for a room it gives: the same call with
    // G::Classe removes the class from this teacher's share and leaves it in the other's.
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, autre, G::Classe), V{});
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, prof, G::Classe), V{classe});
    EXPECT_EQ(Part(PartCours::Professeurs, cours, G::Classe, classe, G::Professeur), V{prof});
}

TEST_F(PrecisionCoursTest, AClassInAGroupOfTheCourseShowsTheGroupAndASonsShareHasNoGroupName)
{
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, G::Classe));
    // The class keeps the relation of its own made in SetUp. Since the group contains it, the
    // share lists the group and no longer the class.
    Relation(cours, G::Groupe, groupe);
    ASSERT_TRUE(ModifierNomGroupeRelation(relationProf, "GR"));
    std::string nom;
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, prof, G::Groupe, &nom), V{groupe});
    EXPECT_EQ(Part(PartCours::Eleves, cours, G::Professeur, prof, G::Classe), V{});
    EXPECT_EQ(nom, "GR");

    const uint32_t pere = Cours(S::Toutes());
    const uint32_t fils = Cours(S::Toutes());
    Famille(pere, fils);
    const uint32_t relationFils = Relation(fils, G::Professeur, prof);
    Relation(fils, G::Classe, classe);
    ASSERT_TRUE(ModifierNomGroupeRelation(relationFils, "GR"));
    // nom still holds GR from the first half, so the empty string shows that the name was really
    // replaced, although the son's relation carries GR too.
    Part(PartCours::Eleves, fils, G::Professeur, prof, G::Classe, &nom);
    EXPECT_EQ(nom, "");
}

TEST_F(PrecisionCoursTest, TheAutomaticAlternationIsLeftOutUnlessTheCourseRunsAllYear)
{
    TAlternance* a = HandleAlternances();
    // The search also places the cursor of a, from which the next line reads the alternation's
    // number.
    ASSERT_TRUE(a && ChercherAlternanceDeCode(CodeAlternanceH()));
    const uint32_t h = XiNumeroCourant(a);
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, cours));
    c->Alternance = h;
    c->Periode = PeriodeCours::SemaineAB;
    ASSERT_TRUE(XiModifier(c));
    auto alternances = [&] {
        PrecisionCoursLocale l;
        ListerRessourcesPrecisionCours(PartCours::Alternances, cours, prof, true, l.p, S::Toutes(), G::Professeur);
        return std::vector<uint32_t>(l.p.Alternances.Elements, l.p.Alternances.Elements + l.p.Alternances.Nombre);
    };
    EXPECT_EQ(alternances(), V{h});
    ASSERT_TRUE(XiLireArticle(c, cours));
    // The alternation stays h. Only the domain shrinks, from the whole year to weeks 1 to 20, and
    // that alone takes h, now the course's automatic alternation, out of the list.
    c->DomainePotentiel = Semaines(1, 20);
    ASSERT_TRUE(XiModifier(c));
    EXPECT_EQ(AlternanceAutomatiqueDuCours(cours), h);
    EXPECT_EQ(alternances(), V{});
}

TEST_F(PrecisionCoursTest, ResettingACourseDeletesItsPrecisionsAndTheTeachersOwnData)
{
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, G::Salle, s1));
    ASSERT_TRUE(ModifierNomGroupeRelation(relationProf, "GR"));
    // With both a precision and a group name on the teacher's relation the state is 3. It returns
    // to 0 only because the reset clears the name as well as the precision.
    EXPECT_EQ(EtatPrecisionsDuCours(cours), 3u);
    ReinitialiserPrecisionsDuCours(cours, false);
    EXPECT_EQ(NombrePrecisions(), 0u);
    EXPECT_EQ(EtatPrecisionsDuCours(cours), 0u);

    // Precisions moved from one relation to another follow its teacher.
    const uint32_t relationAutre = Relation(cours, G::Professeur, autre);
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, G::Classe, classe));
    ReporterPrecisionsDeRelation(relationProf, relationAutre, true);
    ASSERT_TRUE(ChercherPrecision(relationAutre, G::Classe, classe));
    // The precision stores the teacher as well as the relation, so a move has to update both. The
    // count of 1 shows that it was moved and not copied.
    EXPECT_EQ(PrecisionCourante()->Professeur, autre);
    EXPECT_EQ(NombrePrecisions(), 1u);
}

TEST_F(PrecisionCoursTest, AClassOrPartStandsInsideOrOutsideTheGroupsOfCourses)
{
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t g1 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(groupes::CreerGroupe("G2"));
    const uint32_t g2 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g1, classe, G::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g2, classe, G::Classe));
    // This second course holds the class directly and has no group, which later gives the list one
    // course where the class stands outside.
    const uint32_t hors = Cours(S::Toutes());
    Relation(hors, G::Classe, classe);
    // The search makes the class's relation current, and RelationCourante reads it just after; a
    // call that moves the cursor in between would give another relation.
    ASSERT_TRUE(ChercherRelationRessourceDuCours(cours, G::Classe, classe));
    const uint32_t relationClasse = RelationCourante();
    // 99 is a marker: finding 0 afterwards shows that groupe is written even when the answer is
    // false.
    uint32_t groupe = 99;
    // Not inside a group yet; another genre answers 1 with no group.
    EXPECT_FALSE(RessourceDansUnGroupe(G::Classe, classe, cours, groupe, S::Toutes()));
    EXPECT_EQ(groupe, 0u);
    groupe = 99;
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    AjouterEnFinDeListe(cours, liste);
    EXPECT_EQ(RessourceDansUnGroupeDesCours(G::Salle, s1, liste, groupe, S::Toutes()), 1u);
    EXPECT_EQ(groupe, 0u);

    // The group takes part in weeks 1 to 10 only. Asking over the whole year still finds the class
    // inside it, so one shared week is enough.
    Relation(cours, G::Groupe, g1, Semaines(1, 10));
    EXPECT_TRUE(RessourceDansUnGroupe(G::Classe, classe, cours, groupe, S::Toutes()));
    EXPECT_EQ(groupe, g1);
    EXPECT_TRUE(RessourceDuCoursDansSemaines(G::Classe, classe, cours, Semaines(1, 10)));
    // The answer follows the group's weeks: 20 to 30 gives false even though the class also has a
    // relation of its own with the course.
    EXPECT_FALSE(RessourceDuCoursDansSemaines(G::Classe, classe, cours, Semaines(20, 30)));
    TTableauIndices relations(16);
    RelationsDeGenreDansUnGroupe(cours, G::Classe, relations, S::Toutes());
    ASSERT_EQ(relations.NombreElements, 1);
    // Elements are numbered from 1, so Element(1) is the only one here.
    EXPECT_EQ(relations.Element(1), relationClasse);

    // Inside in one course, outside in the other; two groups give none back.
    AjouterEnFinDeListe(hors, liste);
    // The result is 1 when the resource is only outside, and 3 when it is inside in one course and
    // outside in another. In the mixed case no group is given back, although g1 is the only one
    // found.
    EXPECT_EQ(RessourceDansUnGroupeDesCours(G::Classe, classe, liste, groupe, S::Toutes()), 3u);
    EXPECT_EQ(groupe, 0u);
    Relation(cours, G::Groupe, g2);
    EXPECT_TRUE(RessourceDansUnGroupe(G::Classe, classe, cours, groupe, S::Toutes()));
    // g1 and g2 both contain the class, so the answer stays true with no single group to name. A
    // caller has to test the returned value, since a zero group does not mean outside.
    EXPECT_EQ(groupe, 0u);

    // A son keeps its father's groups only, the others go to the list; the group's classes leave.
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t fils = Cours(S::Toutes());
    Famille(pere, fils);
    Relation(pere, G::Groupe, g1);
    Relation(fils, G::Groupe, g1);
    Relation(fils, G::Groupe, g2);
    Relation(fils, G::Classe, classe);
    Relation(fils, G::Salle, s1);
    RessourcesParGenreLocales r;
    TListeCardinaux autres{};
    InitialiserListeCardinaux(autres);
    // The father has g1 only, so g1 stays in the son's list and g2 goes to autres. The class
    // belongs to the groups and is dropped.
    RessourcesDuCoursHorsGroupesDuPere(fils, r.r, &autres);
    auto valeurs = [](const TListeCardinaux& l) { return V(l.Elements, l.Elements + l.Nombre); };
    EXPECT_EQ(valeurs(r.r.Listes[G::Groupe]), V{g1});
    EXPECT_EQ(r.r.Listes[G::Classe].Nombre, 0u);
    EXPECT_EQ(valeurs(autres), V{g2});
    TListeCardinaux lesFils{};
    InitialiserListeCardinaux(lesFils);
    AjouterEnFinDeListe(fils, lesFils);
    // The mask has one bit per genre, at the genre's number. The class bit is missing although the
    // son has a class relation, because its groups already cover that class.
    EXPECT_EQ(GenresPresentsDansCours(lesFils), (1u << G::Groupe) | (1u << G::Salle));
    // The three lists initialised by hand are released by hand, after the last check that reads
    // them.
    for (TListeCardinaux* l : {&liste, &autres, &lesFils})
        LibererListeCardinaux(*l);
}

// Adds a father with one teacher and two sons that share that teacher, room s1 and subject math.
// The sons start out alike, so a test creates a difference by changing one of them. The base
// course stays apart from this family.
class FilsPrecisionCoursTest : public PrecisionCoursTest {
protected:
    void SetUp() override
    {
        PrecisionCoursTest::SetUp();
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        math = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
        phys = XiNumeroCourant(cadre::Handle(TableMatiere));
        pere = Cours(S::Toutes());
        relationPere = Relation(pere, G::Professeur, prof);
        // The loop runs over pointers to the two fields, so each new number lands in fils1 or
        // fils2.
        for (uint32_t* f : {&fils1, &fils2}) {
            *f = Cours(S::Toutes());
            Famille(pere, *f);
            Relation(*f, G::Professeur, prof);
            Relation(*f, G::Salle, s1);
            ASSERT_TRUE(FixerMatiereCours(*f, math));
        }
    }
    // The comparison and copy functions read the current course, so this comes before them. It
    // returns void because ASSERT_TRUE requires it, and a failure leaves only this helper, not the
    // calling test.
    static void Courant(uint32_t c) { ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c)); }
    uint32_t math = 0, phys = 0, pere = 0, relationPere = 0, fils1 = 0, fils2 = 0;
};

TEST_F(FilsPrecisionCoursTest, SonsOfOneTeacherAreComparedAndCopiedToTheFathersRelation)
{
    Courant(fils1);
    EXPECT_TRUE(FilsMemeMatiere());
    EXPECT_TRUE(FilsMemePonderation());
    // The second argument says whether the room is expected: true asks if the sons all have it,
    // false if they all lack it. Both have s1 and neither has s2.
    EXPECT_TRUE(FilsMemesSalles(s1, true));
    EXPECT_TRUE(FilsMemesSalles(s2, false));
    EXPECT_FALSE(FilsMemesSalles(s1, false));
    Courant(pere);
    EXPECT_FALSE(FilsDifferents());

    ASSERT_TRUE(FixerMatiereCours(fils2, phys));
    Relation(fils2, G::Salle, s2);
    Courant(fils1);
    EXPECT_FALSE(FilsMemeMatiere());
    EXPECT_FALSE(FilsMemesSalles(s2, false));
    // Once fils2 alone has s2, the sons disagree about it and both forms of the question give
    // false.
    EXPECT_FALSE(FilsMemesSalles(s2, true));
    Courant(pere);
    EXPECT_TRUE(FilsDifferents());

    // The son's subject and room go to its teacher's relation in the father, and the room comes back.
    Courant(fils2);
    // The target is found through the teacher: the current son's subject goes to the relation that
    // this same teacher has in the father.
    EXPECT_TRUE(MatiereDuFilsVersRelation());
    EXPECT_EQ(MatiereDeRelation(relationPere), phys);
    EXPECT_TRUE(SalleDuFilsVersPrecision(s2, true));
    ASSERT_TRUE(ChercherPrecision(relationPere, G::Salle, s2));
    EXPECT_EQ(PrecisionCourante()->NbRessources, 1);
    // The precision carries the father's number, not that of the son it came from.
    EXPECT_EQ(PrecisionCourante()->Cours, pere);
    // The flag false takes back what true added, and no precision is left.
    EXPECT_TRUE(SalleDuFilsVersPrecision(s2, false));
    EXPECT_EQ(NombrePrecisions(), 0u);

    // The father's teacher now teaches the son's subject: what the course's subject lists give.
    EXPECT_EQ(MatiereVueDeRessource(pere, G::Professeur, prof, S::Toutes()), phys);
    Courant(pere);
    TArrayOfCardinal matieres;
    matieres.SetAvecDoublons(false);
    EXPECT_EQ(MatieresDesProfesseursDuCoursCourant(matieres), 1);
    EXPECT_TRUE(matieres.Contient(phys));
    // Between the two checks only the subject table's cursor moves. The function compares the
    // current subject with those of the current course's teachers, here phys alone.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), math));
    EXPECT_FALSE(MatiereDuCoursParmiCellesDesProfesseurs());
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), phys));
    EXPECT_TRUE(MatiereDuCoursParmiCellesDesProfesseurs());

    // A son without a teacher compares as different and copies nothing.
    const uint32_t seul = Cours(S::Toutes());
    Famille(pere, seul);
    Courant(seul);
    EXPECT_FALSE(FilsMemeMatiere());
    EXPECT_FALSE(FilsMemesSalles(s1, false));
    EXPECT_FALSE(MatiereDuFilsVersRelation());
}

TEST_F(PrecisionCoursTest, FlagsAppliedToATeachersRelation)
{
    const uint32_t relationAutre = Relation(cours, G::Professeur, autre);
    // This call names no relation and works on the current one, so it has to stay right after the
    // line that adds the second teacher.
    ASSERT_TRUE(ModifierPonderationRelationCourante(0));
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, G::Salle, s1));
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, G::Salle, s2));
    AppliquerPrecisionsRelation(cours, autre, DrapeauPrecisionsRelation::ExclureEleves);
    EXPECT_TRUE(ChercherPrecision(relationAutre, G::Classe, classe));
    // Two room precisions plus the class exclusion just added make three. SansSalles then removes
    // the two rooms and leaves the exclusion.
    EXPECT_EQ(NombrePrecisions(), 3u);
    AppliquerPrecisionsRelation(cours, autre, DrapeauPrecisionsRelation::SansSalles);
    EXPECT_EQ(NombrePrecisions(), 1u);
    EXPECT_TRUE(ChercherPrecision(relationAutre, G::Classe, classe));
    // The teacher's precisions copied onto another relation.
    ParcourirPrecisionsDeRelation(relationAutre, [&] { return CopierPrecisionVersRelation(relationProf, cours); });
    EXPECT_TRUE(ChercherPrecision(relationProf, G::Classe, classe));
}

TEST_F(PrecisionCoursTest, TheGroupNameOfTheOnlyTeacherIsClearedUnlessItIsTheGEPOne)
{
    std::string gep;
    CrochetsVerificationCours v = CrochetsDeLaVerificationCours();
    // The hook captures gep by reference, so setting gep in the loop changes its answer without
    // installing it again. gep is declared first and therefore outlives the installation.
    v.NomGroupeGEPCours = [&](uint32_t) { return gep; };
    TInstallationCrochet<CrochetsVerificationCours> installe(CrochetsDeLaVerificationCours(), v);
    auto nom = [&](uint32_t relation) {
        std::string n;
        NomGroupeRelation(relation, n);
        return n;
    };
    struct Cas {
        const char* gep;
        bool deuxProfesseurs;
        const char* reste;
    };
    // The name GR is erased when the hook gives an empty or a different name, and kept when it
    // gives GR. With two teachers it stays even though the hook gives nothing. Each case uses a
    // new course, so no name is carried over.
    for (const Cas& c : {Cas{"", false, ""}, Cas{"AUTRE", false, ""}, Cas{"GR", false, "GR"}, Cas{"", true, "GR"}}) {
        const uint32_t x = Cours(S::Toutes());
        const uint32_t r = Relation(x, G::Professeur, prof);
        if (c.deuxProfesseurs)
            Relation(x, G::Professeur, autre);
        ASSERT_TRUE(ModifierNomGroupeRelation(r, "GR"));
        gep = c.gep;
        // EffacerNomGroupeNonGEP takes no argument, so the course must be made current after the
        // relations and the name are in place.
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), x));
        EffacerNomGroupeNonGEP();
        EXPECT_EQ(nom(r), c.reste) << c.gep << ' ' << c.deuxProfesseurs;
    }
}

} // namespace
} // namespace vok::test
