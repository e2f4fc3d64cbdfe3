/*
 * Exercises two link tables on a small school timetable: the links from a normal course to the
 * courses that stand in for it in given weeks, and the pairs of a teacher with a subject he may
 * take over. The tests add links, walk them, save and reload the base, run the consistency checks
 * and merge two bases. Much of the code under test works on the current record of a table, so a
 * test first positions that record with a search, a read or an add, and the next call acts on it.
 * Bases, tables and hooks are reached through global accessors, which is why guards and explicit
 * releases bound each change to them.
 */
#include "absences/WinRelationCoursSubstitut.h"
#include "absences/WinRelationRemplacantMatiere.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "placement/rooms/RepartitionGroupeSalles.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_relations_substituts {

using S = TypeDomaineHebdomadaire;

// The placement school with three substitute courses: two replacements and a study hall.
class RelationsSubstitutsTest : public vok::test::EcolePlacement {
protected:
    // The base fixture runs first because the courses made here need its open tables and its
    // second teacher.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        remplacement1 = Substitut(StatutCours::Remplacement);
        remplacement2 = Substitut(StatutCours::Remplacement);
        permanence = Substitut(StatutCours::Permanence);
    }

    // Builds a two-place course of the second teacher at place 4 in weeks 3 and 4, then rewrites
    // its status in the table itself: the read makes the record current, the field changes in the
    // buffer, and XiModifier stores it. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    uint32_t Substitut(uint8_t statut)
    {
        const uint32_t cours = Cours(2, {{GProf, prof2}});
        Placer(cours, 4, S::DeA(3, 4));
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, cours));
        t->StatutCours = statut;
        EXPECT_TRUE(XiModifier(t));
        return cours;
    }

    // Collects the substitutes in the order the walk gives them. The comma expression pushes the
    // number and then returns false, which lets the walk go on to the next link.
    static std::vector<uint32_t> Substituts(uint32_t normal, const S& semaines)
    {
        std::vector<uint32_t> vus;
        ParcourirSubstitutsDuCours(
            normal, [&] { return vus.push_back(RelationCoursSubstitutCourante()->NumeroCoursSubstitut), false; },
            semaines);
        return vus;
    }

    // Numbers of courses in the course table, 0 until SetUp fills them. None of the three is
    // linked to a normal course at the start of a test.
    uint32_t remplacement1 = 0, remplacement2 = 0, permanence = 0;
};

TEST_F(RelationsSubstitutsTest, RecordsGoThroughTheBaseFileByteForByte)
{
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement1, S::DeA(3, 4)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c2, remplacement2, S::DeA(3, 3)));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Expected 20-byte record, low byte first: the link's Ident, the normal course's Ident, the
    // substitute's Ident, four bytes each, then eight bytes of weeks. Courses are stored by Ident,
    // not by record number. The helper writes one byte of the link's Ident, two of each course's
    // and one of weeks, so it suits Idents below 256 and 65536 and weeks up to 7.
    auto enregistrement = [](uint32_t ident, uint32_t normal, uint32_t substitut, uint8_t semaines) {
        const uint32_t n = IdentCours(normal), s = IdentCours(substitut);
        return std::array<uint8_t, 20>{uint8_t(ident), 0, 0, 0, uint8_t(n), uint8_t(n >> 8), 0, 0, uint8_t(s),
                                       uint8_t(s >> 8), 0, 0, semaines, 0, 0, 0, 0, 0, 0, 0};
    };
    // Looks for the record anywhere in the image, so the test does not depend on where the table
    // lies in the file.
    auto contient = [](const std::vector<uint8_t>& octets, const std::array<uint8_t, 20>& r) {
        return std::search(octets.begin(), octets.end(), r.begin(), r.end()) != octets.end();
    };
    // Week n is bit n of the mask: weeks 3 and 4 give 0x08 + 0x10 = 0x18, and week 3 alone gives
    // 0x08.
    const std::array<uint8_t, 20> premier = enregistrement(1, c1, remplacement1, 0x18);
    const std::array<uint8_t, 20> second = enregistrement(2, c2, remplacement2, 0x08);
    EXPECT_TRUE(contient(image, premier));
    EXPECT_TRUE(contient(image, second));

    // The second relation's substitute goes without its links (its Ident is then stored as 0): that relation
    // is not loaded and is gone from the next save.
    {
        // With the cascades in place, deleting the course would delete its link too and the saved
        // image would hold no broken link. The braces end the guard's life right after this
        // deletion.
        cadre::TCascadesRetirees sansCascades(TableCours);
        ASSERT_TRUE(SupprimerCours(remplacement2));
    }
    const std::vector<uint8_t> sansSubstitut = BaseCourante()->ConstruireImage(true);
    // Taken before the tables are recreated: the Ident is what the file keeps, and CoursDIdent
    // turns it back into a record number after the load.
    const uint32_t identSubstitut = IdentCours(remplacement1);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(sansSubstitut));
    EXPECT_EQ(NombreRelationsCoursSubstitut(), 1u);
    // The load report gives the links found in the file and then those kept: two were stored, one
    // was loaded.
    EXPECT_NE(std::find(rapports.begin(), rapports.end(), "RELATIONCOURSSUBSTITUT 2/1"), rapports.end());
    ASSERT_TRUE(ChercherRelationDuSubstitut(CoursDIdent(identSubstitut)));
    EXPECT_EQ(RelationCoursSubstitutCourante()->Domaine, S::DeA(3, 4));
    // Saving again must give the surviving link the same 20 bytes, its Ident 1 included, so a load
    // followed by a save does not renumber it.
    const std::vector<uint8_t> suivante = BaseCourante()->ConstruireImage(true);
    EXPECT_TRUE(contient(suivante, premier));
    EXPECT_FALSE(contient(suivante, second));
}

TEST_F(RelationsSubstitutsTest, WalksAndFamilies)
{
    // remplacement1 serves two normal courses in different weeks, c4 in week 3 and c1 in week 4,
    // while c1 has two substitutes. Both directions of the walk thus have more than one link to go
    // through.
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, remplacement1, S::DeA(3, 3)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement1, S::DeA(4, 4)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, permanence, S::DeA(3, 4)));
    // The first relation of a substitute in index 4: the lowest normal course.
    EXPECT_EQ(CoursNormalDuSubstitut(remplacement1), std::min(c1, c4));
    // 0 stands for no normal course.
    EXPECT_EQ(CoursNormalDuSubstitut(remplacement2), 0u);
    EXPECT_TRUE(EstSubstitutOrphelin(remplacement2));
    // c2 has no link either, but it is not a substitute by status, so it is no orphan.
    EXPECT_FALSE(EstSubstitutOrphelin(c2));
    // The union over c1's links: week 4 from remplacement1 and weeks 3-4 from permanence.
    EXPECT_EQ(DomaineDesSubstitutsDuCours(c1), S::DeA(3, 4));
    EXPECT_EQ(Substituts(c1, S::DeA(4, 4)), (std::vector<uint32_t>{std::min(remplacement1, permanence),
                                                                      std::max(remplacement1, permanence)}));
    EXPECT_EQ(Substituts(c1, S::DeA(10, 12)), std::vector<uint32_t>{});

    struct Cas {
        const char* nom;
        uint32_t cours;
        S semaines;
        std::vector<uint32_t> famille;
        S semainesFamille;
    };
    // The family is the normal course followed by its substitutes in ascending number, limited to
    // the weeks asked for that the given course has. In week 3 remplacement1 is absent because its
    // link to c1 covers week 4 alone. When no asked week belongs to the course, all its own weeks
    // are used instead. Starting from permanence, the request for all weeks shrinks to its weeks
    // 3-4, and the list still begins with c1. An unlinked substitute is its own family.
    const Cas cas[] = {
        {"un cours normal sur ses semaines", c1, S::DeA(3, 3), {c1, permanence}, S::DeA(3, 3)},
        {"des semaines hors du cours : toutes les siennes", c1, S::DeA(53, 53),
         {c1, std::min(remplacement1, permanence), std::max(remplacement1, permanence)}, S::Toutes()},
        {"un substitut : la famille de son cours normal", permanence, S::Toutes(),
         {c1, std::min(remplacement1, permanence), std::max(remplacement1, permanence)}, S::DeA(3, 4)},
        {"un substitut sans cours normal", remplacement2, S::Toutes(), {remplacement2}, S::DeA(3, 4)},
        {"un cours inconnu", 999, S::Toutes(), {}, S::Vide()},
    };
    for (const Cas& c : cas) {
        S semaines;
        EXPECT_EQ(CoursNormalEtSubstituts(c.cours, c.semaines, semaines), c.famille) << c.nom;
        EXPECT_EQ(semaines, c.semainesFamille) << c.nom;
    }
    // A council course: no family, no weeks.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c2));
    t->StatutCours = StatutCours::ConseilDeClasse;
    ASSERT_TRUE(XiModifier(t));
    // Starts full so that the empty result below proves the call writes this output even when it
    // returns no course.
    S semaines = S::Toutes();
    EXPECT_TRUE(CoursNormalEtSubstituts(c2, S::Toutes(), semaines).empty());
    EXPECT_EQ(semaines, S::Vide());

    // Deleting from inside the walk of a substitute's relations visits each once.
    std::vector<uint32_t> normaux;
    // Inside this walk the current course is the normal course of the link being visited, which is
    // why its number can be read from the course table before the link is deleted.
    ParcourirRelationsDuSubstitut(remplacement1, [&] {
        normaux.push_back(XiNumeroCourant(TableCoursCourante()));
        return SupprimerRelationCouranteDuSubstitut();
    });
    EXPECT_EQ(normaux, (std::vector<uint32_t>{std::min(c1, c4), std::max(c1, c4)}));
    EXPECT_EQ(CoursNormalDuSubstitut(remplacement1), 0u);
    // The link left is c1 with permanence, which does not concern remplacement1.
    EXPECT_EQ(NombreRelationsCoursSubstitut(), 1u);
}

TEST_F(RelationsSubstitutsTest, AddsAndTheLowerUnitsQuestions)
{
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement1, S::DeA(3, 4)));
    // Depth of the stack of running treatments. A refused add must leave it as it was, whichever
    // check refuses it; an entry left behind would show as a greater depth.
    const uint32_t profondeur = PileDesTraitements().Nombre();
    struct Cas {
        const char* nom;
        uint32_t normal, substitut;
    };
    // The pair already present is refused although the weeks asked differ (3 instead of 3-4): a
    // pair of courses has one link, and its weeks are changed through
    // ModifierDomaineRelationCoursSubstitut.
    const Cas refus[] = {
        {"une paire présente", c1, remplacement1},
        {"un cours normal inconnu", 999, remplacement2},
        {"un substitut inconnu", c1, 999},
    };
    for (const Cas& c : refus) {
        EXPECT_FALSE(AjouterRelationCoursSubstitut(c.normal, c.substitut, S::DeA(3, 3))) << c.nom;
        EXPECT_EQ(PileDesTraitements().Nombre(), profondeur) << c.nom;
    }
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement2, S::DeA(3, 3)));
    EXPECT_EQ(RelationCoursSubstitutCourante()->Ident, 2u); // the refused pair took no Ident

    // The hooks let other units query the links. The order of the arguments matters: normal course
    // first, substitute second, and the reverse question gets false.
    EXPECT_TRUE(CrochetsDesRoutinesCours().EstRemplacantDe(c1, remplacement1));
    EXPECT_FALSE(CrochetsDesRoutinesCours().EstRemplacantDe(remplacement1, c1));
    // c1 is replaced in weeks 3 and 4 at this point, so 4-8 meets a link at week 4 and 5-8 meets
    // none.
    EXPECT_TRUE(CrochetsDeLaRepartitionSalles().CoursAvecCoursDeRemplacement(c1, S::DeA(4, 8)));
    EXPECT_FALSE(CrochetsDeLaRepartitionSalles().CoursAvecCoursDeRemplacement(c1, S::DeA(5, 8)));
    // Acts on the current link. Once it holds week 5, the same question on 5-8 that was answered
    // false above becomes true.
    ASSERT_TRUE(ModifierDomaineRelationCoursSubstitut(S::DeA(5, 5)));
    EXPECT_EQ(DomaineRelationCoursSubstitutEnChaine(), "[5]");
    EXPECT_TRUE(CrochetsDeLaRepartitionSalles().CoursAvecCoursDeRemplacement(c1, S::DeA(5, 8)));

    // The course check asks whether a substitute's normal course still fits it.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), remplacement1));
    // The check works on the current course, here remplacement1 in weeks 3-4, which c1 still
    // covers.
    EXPECT_FALSE(CrochetsDeLaVerificationCours().SubstitutNonConforme());
    // c1 now stands in weeks 10-20 and shares no week with its substitute. Placing it may move the
    // current course, so remplacement1 is read again before the question is asked.
    Placer(c1, 2, S::DeA(10, 20));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), remplacement1));
    EXPECT_TRUE(CrochetsDeLaVerificationCours().SubstitutNonConforme());
    // The check has to look at the normal course, yet it must hand back the course table
    // positioned on the substitute, as its caller left it.
    EXPECT_EQ(XiNumeroCourant(TableCoursCourante()), remplacement1);

    // A deleted course takes its links with it, on both sides.
    ASSERT_TRUE(SupprimerCours(c1));
    EXPECT_EQ(NombreRelationsCoursSubstitut(), 0u);
}

TEST_F(RelationsSubstitutsTest, ASubstituteLeavesTheWeeksItsNormalCourseNoLongerHas)
{
    // The substitute is widened to weeks 3-6 so that c1's new weeks, 5-9, will cut its link in
    // two. The link with permanence, 8-9, stays wholly inside them and must cause no withdrawal.
    Placer(remplacement1, 4, S::DeA(3, 6));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement1, S::DeA(3, 6)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, permanence, S::DeA(8, 9)));
    // The weekly timetable's withdrawals, recorded on the way.
    std::vector<std::pair<uint32_t, S>> retraits;
    // Replaces the hook by one that records the call and then passes it on. The original is copied
    // in the capture, which is evaluated before the installation takes place; reading the hook
    // inside the body instead would make the replacement call itself without end.
    TInstallationCrochet retirer(CrochetsDesRelationsSubstituts().RetirerSubstitutSurSemaines,
                                 [&, reelle = CrochetsDesRelationsSubstituts().RetirerSubstitutSurSemaines](
                                     uint32_t substitut, const S& semaines) {
                                     retraits.emplace_back(substitut, semaines);
                                     reelle(substitut, semaines);
                                 });
    Placer(c1, 2, S::DeA(5, 9));
    // For each link of c1 the weeks that c1 has lost are withdrawn: 3-6 less 5-9 leaves 3-4 for
    // remplacement1, and 8-9 less 5-9 leaves nothing, hence a single recorded call.
    ParcourirSubstitutsDuCours(c1, RetirerSubstitutHorsDomaine, S::Toutes());
    EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, S>>{{remplacement1, S::DeA(3, 4)}}));
    // The substitute stands in the weeks left only, linked to the course there.
    EXPECT_TRUE(ListeSubstitutsDuCours(c1, S::DeA(3, 4)).empty());
    EXPECT_EQ(ListeSubstitutsDuCours(c1, S::DeA(5, 6)), std::vector<uint32_t>{remplacement1});
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, remplacement1));
    // The withdrawal reaches the substitute course too, not just its link: the course keeps weeks
    // 5-6.
    EXPECT_EQ(t->DomaineCours, S::DeA(5, 6));
}

TEST_F(RelationsSubstitutsTest, TheCheckDeletesALinkThatNoLongerFits)
{
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement1, S::DeA(3, 4)));
    // The link just added is current, so its number is read here. The traces below count on the
    // next link getting the following number.
    const uint32_t relation = XiNumeroCourant(RelationCoursSubstitutCourante());
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, permanence, S::DeA(3, 4)));
    // The first normal course unplaced, the second substitute turned into a normal course.
    TCours* t = TableCoursCourante();
    // Both courses are changed by writing their records directly, which leaves the links in place
    // for the check to find.
    ASSERT_TRUE(XiLireArticle(t, c1));
    t->Etat = EtatCours::NonPlace;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, permanence));
    t->StatutCours = StatutCours::Enseignement;
    ASSERT_TRUE(XiModifier(t));

    vok::test::MessagesEnregistres boite;
    // With false as first argument the check reports without changing anything: it returns false
    // because it found errors, and both links are still there afterwards. Each link gets the
    // message of its own faulty side.
    EXPECT_FALSE(VerifierTableRelationCoursSubstitut(false, true));
    const std::string trace1 = "RelationCoursSubstitut : N°" + std::to_string(relation) + ";";
    const std::string trace2 = "RelationCoursSubstitut : N°" + std::to_string(relation + 1) + ";";
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroCoursNormal incorrect pour le RelationCoursSubstitut " + trace1,
                                                        "NumeroCoursSubstitut incorrect pour le RelationCoursSubstitut " + trace2}));
    EXPECT_EQ(NombreRelationsCoursSubstitut(), 2u);
    // Emptied so that the next comparison sees the messages of the second run alone.
    boite.Effacer();
    // With true, each faulty link gets a second message and is deleted. The result is still false,
    // since errors were found even though the table is now in order.
    EXPECT_FALSE(VerifierTableRelationCoursSubstitut(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "NumeroCoursNormal incorrect pour le RelationCoursSubstitut " + trace1,
                                  "Correction impossible pour le RelationCoursSubstitut " + trace1,
                                  "NumeroCoursSubstitut incorrect pour le RelationCoursSubstitut " + trace2,
                                  "Correction impossible pour le RelationCoursSubstitut " + trace2}));
    EXPECT_EQ(NombreRelationsCoursSubstitut(), 0u);
}

TEST_F(RelationsSubstitutsTest, TheTraceOfRelationTwelve)
{
    // Each turn makes a new substitute, because a second link between the same two courses would
    // be refused. The links are numbered from 1, so the last has both number and Ident 12.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, Substitut(StatutCours::Remplacement), S::DeA(3, 3)));
    ASSERT_TRUE(cadre::Chercher(TableRelationCoursSubstitut, 12));
    EXPECT_EQ(TracerRelationCoursSubstitut(1), "RelationCoursSubstitut : N°12;");
    // The first argument is a bit mask of what to print: bit 0 alone gives the number, while the
    // two bits set here give Ident and Domaine and leave the number out. The second argument is
    // added at the end, and the third is the number of spaces put in front.
    EXPECT_EQ(TracerRelationCoursSubstitut(0b100100, "fin", 2), "  RelationCoursSubstitut : Ident = 12; Domaine = [3]; fin");
}

// ---- Subjects a substitute may replace ----------------------------------------------------------------

class RemplacantsMatieresTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = MatiereCreee("MATHS");
        anglais = MatiereCreee("ANGLAIS");
    }
    // Uses the code as label too. The new subject is the current record after its creation, so its
    // number must be read before anything else moves the table.
    static uint32_t MatiereCreee(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    uint32_t maths = 0, anglais = 0;
};

TEST_F(RemplacantsMatieresTest, RecordsAddsAndDeletions)
{
    const uint32_t profondeur = PileDesTraitements().Nombre();
    struct Cas {
        const char* nom;
        uint32_t professeur, matiere;
    };
    // Neither the nameless placeholders nor numbers without a record may enter a pair. As with the
    // course links, a refusal must leave the stack of treatments at its former depth.
    const Cas refus[] = {
        {"le professeur sans nom", ProfesseurSansNom(), maths},
        {"la matière sans nom", prof1, MatiereSansNom()},
        {"un professeur inconnu", 999, maths},
        {"une matière inconnue", prof1, 999},
    };
    for (const Cas& c : refus) {
        EXPECT_FALSE(AjouterRelationRemplacantMatiere(c.professeur, c.matiere)) << c.nom;
        EXPECT_EQ(PileDesTraitements().Nombre(), profondeur) << c.nom;
    }
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, maths));
    // The second add of the same pair is refused and uses up no Ident, so the next pair gets 2.
    EXPECT_FALSE(AjouterRelationRemplacantMatiere(prof1, maths));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, anglais));
    EXPECT_EQ(RelationRemplacantMatiereCourante()->Ident, 2u);
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, maths));

    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    const uint32_t ip = IdentProfesseur(prof1), im = IdentMatiere(anglais);
    // A pair takes 12 bytes, low byte first: its Ident 2, the teacher's Ident and the subject's
    // Ident, four bytes each.
    const std::array<uint8_t, 12> attendu = {2, 0, 0, 0, uint8_t(ip), uint8_t(ip >> 8), 0, 0, uint8_t(im), uint8_t(im >> 8), 0, 0};
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    std::vector<uint32_t> remplacants;
    // The walk makes each teacher current in the teacher table before the callback runs, so the
    // callback takes the number from there.
    ParcourirRemplacantsDeMatiere(maths, [&] { return remplacants.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur))), false; });
    EXPECT_EQ(remplacants, (std::vector<uint32_t>{std::min(prof1, prof2), std::max(prof1, prof2)}));

    // An empty list pushes nothing; a number already deleted stays in the list, the others go.
    TListeCardinaux liste{};
    EXPECT_TRUE(SupprimerRelationsRemplacantMatiere(liste));
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    // Gathering the numbers first separates the walk from the deletions. The first teacher's two
    // pairs, maths and English, go into the list.
    ParcourirMatieresDuRemplacant(prof1, [&] { return AjouterRelationRemplacantMatiereCouranteALaListe(liste); });
    ASSERT_EQ(liste.Nombre, 2u);
    const uint32_t supprimee = liste.Elements[0];
    ASSERT_TRUE(cadre::Chercher(TableRelationRemplacantMatiere, supprimee));
    ASSERT_TRUE(SupprimerRelationRemplacantMatiere());
    // One of the two numbers no longer has a record. The call still returns true, deletes the
    // other pair and takes its number off the list, so what stays in the list is what could not be
    // deleted.
    EXPECT_TRUE(SupprimerRelationsRemplacantMatiere(liste));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], supprimee);
    // The pair of the second teacher with maths was not in the list and remains.
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 1u);
    // The list holds its own storage, which the caller has to release.
    LibererListeCardinaux(liste);
}

TEST_F(RemplacantsMatieresTest, ATeacherGetsTheSubjectsHeTeachesOnce)
{
    // c1 and c9 of the first teacher: maths through the course (its relations name the placeholder), then
    // English through his relation on c2; a study hall in German is left out.
    ASSERT_TRUE(FixerMatiereCours(c1, maths));
    ASSERT_TRUE(FixerMatiereCours(c9, maths));
    // The search makes the first teacher's relation on c2 current, and the next call sets the
    // subject of that relation, not that of the course.
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c2, GProf, prof1));
    ASSERT_TRUE(ModifierMatiereRelationCourante(anglais));
    const uint32_t allemand = MatiereCreee("ALLEMAND");
    const uint32_t etude = Cours(1, {{GProf, prof1}});
    ASSERT_TRUE(FixerMatiereCours(etude, allemand));
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, etude));
    t->StatutCours = StatutCours::Permanence;
    ASSERT_TRUE(XiModifier(t));

    // The assignment reads the current teacher, so he must be positioned first.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    AffecterMatieresEnseigneesAuRemplacantCourant();
    // The repeated call must add nothing: pairs already present are left as they are. Maths also
    // comes up twice within one call, through c1 and c9, and still gives one pair.
    AffecterMatieresEnseigneesAuRemplacantCourant();
    std::vector<uint32_t> matieres;
    ParcourirMatieresDuRemplacantCourant([&] { return matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere))), false; });
    EXPECT_EQ(matieres, (std::vector<uint32_t>{std::min(maths, anglais), std::max(maths, anglais)}));
}

TEST_F(RemplacantsMatieresTest, OldPairsAreTranslatedAndADuplicateIsLeftOut)
{
    EnteteBaseCourante().Majeure = 9;
    // The translations are emptied and set up again so that the old numbers below resolve through
    // the entries of this test alone.
    DetruireTranslations();
    InitialiserTranslations();
    // The old resources 3 and 4 became the two teachers; the old subjects 1 and 2 maths and English.
    AjouterTranslation(ContexteRessourcesAnciennes, 3, prof1);
    AjouterTranslation(ContexteRessourcesAnciennes, 4, prof2);
    AjouterTranslation(ContexteTable("MATIERE"), 1, maths);
    AjouterTranslation(ContexteTable("MATIERE"), 2, anglais);
    // Four records of two 32-bit numbers, low byte first, teacher then subject: (3,1), (4,2),
    // (3,1) again and (9,1). The third repeats the first, and resource 9 has no translation, so
    // two pairs are kept out of four.
    const std::vector<uint8_t> flux = {3, 0, 0, 0, 1, 0, 0, 0,  4, 0, 0, 0, 2, 0, 0, 0,
                                       3, 0, 0, 0, 1, 0, 0, 0,  9, 0, 0, 0, 1, 0, 0, 0};
    TFluxAncienFormat lecture(flux);
    LireRelationsRemplacantMatiereAnciennes(lecture, 4, true);
    // The records left out are still read to their end: 4 x 8 = 32 bytes, the whole stream.
    // Leaving them out counts as a report, not as a load error.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_FALSE(ErreurChargement());
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 2u);
    EXPECT_TRUE(ChercherRelationRemplacantMatiere(prof1, maths));
    EXPECT_TRUE(ChercherRelationRemplacantMatiere(prof2, anglais));
    EXPECT_EQ(rapports, std::vector<std::string>{"RELATIONREMPLACANTMATIERE 4/2"});
    // The old number of a pair is its rank in the stream. Rank 2 is replaced in place by the
    // number of the new record, so later data that refers to old pairs can be translated.
    uint32_t deuxieme = 2;
    ASSERT_TRUE(AppliquerTranslation(deuxieme, ContexteTable("RELATIONREMPLACANTMATIERE")));
    ASSERT_TRUE(ChercherRelationRemplacantMatiere(prof2, anglais));
    EXPECT_EQ(deuxieme, XiNumeroCourant(RelationRemplacantMatiereCourante()));

    // A count beyond what remains is refused before anything is read.
    TFluxAncienFormat court(flux);
    // Five records would need 40 bytes and the stream holds 32.
    EXPECT_THROW(LireRelationsRemplacantMatiereAnciennes(court, 5, true), EReadVokError);
    // The error flag is shared state reached by reference, so it is lowered again for the tests
    // that follow.
    ErreurChargement() = false;
}

TEST_F(RemplacantsMatieresTest, TheCheckDeletesAPairWhoseSubjectWent)
{
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, anglais));
    const uint32_t relation = XiNumeroCourant(RelationRemplacantMatiereCourante());
    {
        // The subject is deleted by a plain record deletion with its cascades taken away, which
        // leaves the pair pointing at a subject that no longer exists.
        cadre::TCascadesRetirees sansCascades(TableMatiere);
        ASSERT_TRUE(cadre::Chercher(TableMatiere, anglais));
        ASSERT_TRUE(XiSupprimer(cadre::Handle(TableMatiere)));
    }
    const std::string trace = "RelationRemplacantMatiere : N°" + std::to_string(relation) + ";";
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableRelationRemplacantMatiere(false, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroMatiere incorrect pour la relationRemplacantMatiere " + trace});
    boite.Effacer();
    // The first run reported and kept the pair; this one reports it again and deletes it, and
    // returns false all the same because an error was found.
    EXPECT_FALSE(VerifierTableRelationRemplacantMatiere(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroMatiere incorrect pour la relationRemplacantMatiere " + trace,
                                                        "Correction impossible pour la relationRemplacantMatiere " + trace}));
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 0u);

    // A subject deleted the ordinary way takes its pairs with it.
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, maths));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, maths));
    // The deletion through the table framework, with its cascades back in place now that the guard
    // is gone, removes the pair along with the subject.
    ASSERT_TRUE(cadre::SupprimerCourant(TableMatiere, true));
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 0u);
}

// ---- Merge of two bases ---------------------------------------------------------------------------

// The source is a copy of our base whose year starts a week later; both tables merge through the
// translations of courses, teachers and subjects that the merge of those tables would have made.
TEST_F(RelationsSubstitutsTest, AMergeTranslatesTheLinksAndPairsAndCarriesTheWeeks)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "MATHS"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "ANGLAIS"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, remplacement1, S::DeA(3, 4)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c2, remplacement2, S::DeA(52, 52)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, permanence, S::DeA(10, 10)));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof1, maths));
    ASSERT_TRUE(AjouterRelationRemplacantMatiere(prof2, anglais));
    // The image is taken while all three links and both pairs exist; what our base loses further
    // down remains in the source.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);

    constexpr int32_t Source = Slot + 1;
    {
        // Makes the source's slot the current base for this block, so the tables are recreated and
        // loaded there. At the closing brace our base is current again.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
        // With a year starting 7 days later, week n of the source falls on our week n + 1.
        InfosBase().DateDebutAnnee = InfosBase(Slot).DateDebutAnnee + 7;
    }
    // Ours keeps one pair only, and no link.
    for (auto [normal, substitut] : {std::pair{c1, remplacement1}, {c2, remplacement2}, {c4, permanence}})
        ASSERT_TRUE(ChercherRelationCoursSubstitut(normal, substitut) && SupprimerRelationCoursSubstitut());
    // The search positions the record and the deletion removes it. The pair of the first teacher
    // with maths stays, to be met again by the merge.
    ASSERT_TRUE(ChercherRelationRemplacantMatiere(prof2, anglais) && SupprimerRelationRemplacantMatiere());

    // The source's c1 became our c9; c4 was left out; its other courses, teachers and subjects are ours.
    const uint32_t cours = ContexteTable("COURS");
    // Sending c1 to another course shows that the links follow the translations and not the
    // numbers. c4 gets no entry, so its link has no normal course here and is dropped.
    AjouterTranslation(cours, c1, c9);
    for (uint32_t c : {remplacement1, c2, remplacement2, permanence})
        AjouterTranslation(cours, c, c);
    for (uint32_t p : {prof1, prof2})
        AjouterTranslation(ContexteTable("PROFESSEUR"), p, p);
    for (uint32_t m : {maths, anglais})
        AjouterTranslation(ContexteTable("MATIERE"), m, m);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    // Declares the calendars different, so the weeks of the links have to be converted from one
    // year to the other.
    donnees.Options.FixerCasCalendrier(EtatFusion::CalendriersDifferents);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    // Each table is merged by itself, from the source's table of that name into ours. The
    // translations above must already exist, since both ends of a record are looked up in them.
    for (const cadre::Table* table : {&TableRelationCoursSubstitut, &TableRelationRemplacantMatiere})
        EXPECT_TRUE(cadre::Fusionner(*table, *BasesOuvertes()[Source]->ChercherTable(table->nom),
                                     *BaseCourante()->ChercherTable(table->nom), transfert));
    LibererOptionsFusion(donnees.Options);
    // The source's slot is freed by hand, after the options, so that no second base stays open for
    // later tests.
    vok::test::LibererEmplacementBase(Source);

    // Weeks 3-4 of the source are our 4-5; its week 52 has no week here, and that link is left out.
    EXPECT_EQ(NombreRelationsCoursSubstitut(), 1u);
    // Of the three links one arrives: c1 with remplacement1, now under c9 and with its weeks 3-4
    // moved on by one.
    ASSERT_TRUE(ChercherRelationCoursSubstitut(c9, remplacement1));
    EXPECT_EQ(RelationCoursSubstitutCourante()->Domaine, S::DeA(4, 5));
    // The pair we had is matched, not added a second time.
    EXPECT_EQ(NombreRelationsRemplacantMatiere(), 2u);
    EXPECT_TRUE(ChercherRelationRemplacantMatiere(prof1, maths));
    // This is the pair our base had deleted, brought back from the source.
    EXPECT_TRUE(ChercherRelationRemplacantMatiere(prof2, anglais));
}

} // namespace test_relations_substituts
