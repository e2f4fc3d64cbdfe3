/*
 * Exercises the links that tie a course to its teachers, classes, parts, groups and rooms over a
 * set of weeks: their stored form, walks, edits, consistency check, older layout and merging of
 * two bases. Fixture helpers create records through the production calls and leave the last one
 * current in its table, so the order of calls decides what the next call works on. Values reach
 * the store only through XiModifier; several tests leave a work record changed but unwritten to
 * prove that a walk or count disturbs nothing. A second fixture adds groups and precisions held in
 * memory and served through hooks.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "datafile/XiLectures.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_relations_cours_ressource {

namespace G = GenreRessource;
using S = TypeDomaineHebdomadaire;

// Both ends belong to the set: Semaines(3, 9) holds seven weeks, as the byte test below shows with
// bits 3 to 9.
S Semaines(int32_t premiere, int32_t derniere) { return S::DeA(premiere, derniere); }

// Each creation helper answers a record number and moves the current record of its table. A test
// that needs an earlier record must read or look it up again after calling another helper for the
// same table.
class RelationsCoursRessourceTest : public vok::test::TablesDeTest {
protected:
    // The base slot the tables live in. The merge tests take Slot + 1 as the second base, so that
    // number must stay free as well.
    static constexpr int32_t Slot = 32;
    RelationsCoursRessourceTest() : TablesDeTest(Slot, {}) {}

    // A course of the given status with the unnamed subject. Its potential weeks are set to the
    // full set right after creation, while it is still current; the check cuts a relation to the
    // weeks its course allows, so a narrower start would change the relations of tests that are
    // about something else.
    static uint32_t Cours(uint8_t statut = StatutCours::Enseignement)
    {
        // Filled only to obtain the default weighting that CreerCours is given; this local record
        // itself is never stored.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
        EXPECT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
        return CoursCourant();
    }
    // The creation call takes no number of occurrences, so the number is put in the work record
    // and written back while the new teacher is still current.
    static uint32_t Professeur(const std::string& nom, uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        p->NombreDOccurences = occurrences;
        EXPECT_TRUE(XiModifier(p));
        return XiNumeroCourant(p);
    }
    // Same two steps as for a teacher: create, then write the number of occurrences. With more
    // than one occurrence, several relations of the room in one course are legitimate instead of
    // duplicates.
    static uint32_t Salle(const std::string& nom, uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerSalle(nom));
        auto* s = cadre::Article<TSalle>(TableSalle);
        s->NombreDOccurences = occurrences;
        EXPECT_TRUE(XiModifier(s));
        return XiNumeroCourant(s);
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // With partition 0 the part gets a partition of its own, named "P" plus its name. To put two
    // parts in the same partition, the caller passes the partition of the first, as the course
    // state test does.
    static uint32_t Partie(const std::string& nom, uint32_t classe, uint32_t partition = 0)
    {
        if (partition == 0) {
            EXPECT_TRUE(CreerPartition("P" + nom, classe, 0));
            partition = XiNumeroCourant(cadre::Handle(TablePartition));
        }
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // A relation added; answers its record number.
    static uint32_t Relation(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines = S::Toutes())
    {
        // The argument order differs from this helper's: the resource comes before the genre here,
        // after it in the helper. Both are integers, so a swap would compile silently.
        EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, semaines));
        return RelationCourante();
    }
    // The table's single work record, not a copy: it shows whichever relation is current when it
    // is used, and its content changes as soon as another is read. A change made through it stays
    // unwritten until XiModifier.
    static TRelationCoursRessource& R() { return *RelationCoursRessourceCourante(); }
    // A room of two occurrences in course a (weeks 1 to 10 and 11 to 20), a study hall (1 to 20) and course b
    // (30 to 40); a written back last before the stamp `depuis`, b after it with ValeurTri1 7.
    struct CoursDUneSalle {
        // Courses a, permanence and b, the room, then the relation numbers: a1 and a2 belong to a,
        // p1 to the study hall, b1 to b.
        uint32_t a, permanence, b, salle, a1, a2, p1, b1;
        uint64_t depuis;
    };
    static CoursDUneSalle SalleEnTroisCours()
    {
        CoursDUneSalle f{};
        f.a = Cours();
        f.permanence = Cours(StatutCours::Permanence);
        f.b = Cours();
        f.salle = Salle("Atelier", 2);
        f.a1 = Relation(f.a, G::Salle, f.salle, Semaines(1, 10));
        f.a2 = Relation(f.a, G::Salle, f.salle, Semaines(11, 20));
        f.p1 = Relation(f.permanence, G::Salle, f.salle, Semaines(1, 20));
        f.b1 = Relation(f.b, G::Salle, f.salle, Semaines(30, 40));
        auto* c = cadre::Article<TCours>(TableCours);
        // Course a is written back unchanged merely to renew its stamp, which is then kept as
        // `depuis`. Course b is written after that, so a walk of the courses changed since
        // `depuis` must find b and leave a out. Swapping the two writes would break that case.
        EXPECT_TRUE(XiLireArticle(c, f.a));
        EXPECT_TRUE(XiModifier(c));
        f.depuis = XiEstampille(c);
        EXPECT_TRUE(XiLireArticle(c, f.b));
        // A recognisable value: a walk that announces b without really showing its record would
        // not give 7.
        c->ValeurTri1 = 7;
        EXPECT_TRUE(XiModifier(c));
        return f;
    }
    // A father and its son, with their kinds.
    static void Famille(uint32_t pere, uint32_t fils)
    {
        // Linking the two courses is followed by setting the kind on both records by hand. An
        // ASSERT here leaves only this helper, not the calling test, so a failure is recorded
        // while the test goes on.
        ASSERT_TRUE(AjouterRelationCours(pere, fils));
        auto* c = cadre::Article<TCours>(TableCours);
        ASSERT_TRUE(XiLireArticle(c, pere));
        c->Parente = ParenteCours::Pere;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_TRUE(XiLireArticle(c, fils));
        c->Parente = ParenteCours::Fils;
        ASSERT_TRUE(XiModifier(c));
    }

    // The base class goes first, as the hooks are laid over what it sets up; TearDown undoes the
    // two in the reverse order.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The class parts' side of the resource walks, as the unit of groups and parts will give it.
        CrochetsParcoursRessources crochets = CrochetsDuParcoursRessources();
        // Only this hook is replaced, in a copy of the present set, so the others keep what they
        // were. It answers the class of the part that is current, or 0 when the part table gives
        // no record.
        crochets.ClasseDeLaPartieCourante = [] {
            auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
            return p ? p->Classe : 0u;
        };
        parcours = std::make_unique<TInstallationCrochet<CrochetsParcoursRessources>>(CrochetsDuParcoursRessources(),
                                                                                       crochets);
    }
    void TearDown() override
    {
        // The hooks are put back before the tables go, so the lambda reading the part table does
        // not outlive them.
        parcours.reset();
        TablesDeTest::TearDown();
    }
    // Held by pointer because the installation must begin in SetUp and end in TearDown, not with
    // the fixture's constructor and destructor.
    std::unique_ptr<TInstallationCrochet<CrochetsParcoursRessources>> parcours;
};

// ---- Record and file ------------------------------------------------------------------------------

TEST_F(RelationsCoursRessourceTest, TheRecordIsWrittenByteForByteAndReadBackWithItsReferencesChecked)
{
    const uint32_t cours = Cours();
    const uint32_t prof = Professeur("Durand");
    const uint32_t n = Relation(cours, G::Professeur, prof, Semaines(3, 9));
    ASSERT_NE(n, 0u);
    ASSERT_TRUE(ModifierNomGroupeRelationCourante("Atelier"));
    ASSERT_TRUE(ModifierRessourceObligatoireRelationCourante(false));
    // Filled with 0xEE so that a byte the writer forgets shows up: the expected record holds zeros
    // in its gaps, for instance at 37 to 39 and 53 to 55.
    std::vector<uint8_t> f(TailleRelationCoursRessourceFichier, 0xEE);
    EcrireArticleRelationCoursRessource(R(), f.data());

    // The 56 bytes: the relation's Ident at 0, the course's at 4, the resource's at 8, the genre
    // at 12, a length byte at 13 with up to 16 characters from 14, the weeks from 30, then
    // alternation, weighting and subject at 40, 44 and 48, and the required flag at 52. References
    // are written as Idents, not as record numbers, so each goes through its table's Ident
    // function.
    std::vector<uint8_t> attendu(56, 0);
    octets::PutU32(attendu.data(), IdentRelationCoursRessource(n));
    octets::PutU32(attendu.data() + 4, IdentCours(cours));
    octets::PutU32(attendu.data() + 8, IdentProfesseur(prof));
    attendu[12] = 0;
    attendu[13] = 7;
    std::memcpy(attendu.data() + 14, "Atelier", 7);
    // Weeks 3 to 9: bits 3..9 of the 56-bit field.
    attendu[30] = 0xF8;
    // The low byte comes first: bits 3 to 7 give 0xF8 in byte 30, and bits 8 and 9 are the two
    // lowest bits of byte 31, giving 0x03.
    attendu[31] = 0x03;
    octets::PutU32(attendu.data() + 40, IdentAlternanceParDefaut());
    octets::PutU32(attendu.data() + 44, 0);
    octets::PutU32(attendu.data() + 48, IdentMatiere(MatiereSansNom()));
    attendu[52] = 0;
    EXPECT_EQ(f, attendu);

    TRelationCoursRessource lue{};
    // Reading turns the Idents back into record numbers, which is why the course and the teacher
    // are compared with `cours` and `prof`. The last argument, 0x40, is simply found again in
    // Position.
    ASSERT_TRUE(LireArticleRelationCoursRessource(f.data(), lue, 0x40));
    EXPECT_EQ(lue.Cours, cours);
    EXPECT_EQ(lue.Ressource, prof);
    EXPECT_EQ(lue.DomaineRelation, Semaines(3, 9));
    EXPECT_EQ(lue.Position, 0x40);
    EXPECT_EQ(lue.RessourceObligatoire, 0);

    // One field of the good record is spoiled at a time: an Ident of 999 that no table holds, or,
    // at byte 12, the genre 5, just past the valid 0 to 4. Each must make the reading fail by
    // itself.
    struct Cas {
        size_t position;
        uint32_t valeur;
        bool octet;
    };
    for (const Cas& cas : {Cas{4, 999, false}, Cas{12, 5, true}, Cas{8, 999, false}, Cas{40, 999, false},
                           Cas{44, 999, false}, Cas{48, 999, false}}) {
        // A fresh copy for each case, so that a refusal can only come from the field spoiled in
        // this turn.
        std::vector<uint8_t> mauvais = attendu;
        if (cas.octet)
            mauvais[cas.position] = uint8_t(cas.valeur);
        else
            octets::PutU32(mauvais.data() + cas.position, cas.valeur);
        EXPECT_FALSE(LireArticleRelationCoursRessource(mauvais.data(), lue, 0)) << "position " << cas.position;
    }
}

TEST_F(RelationsCoursRessourceTest, ATemporaryRelationIsNotSavedAndOneReadWithATemporaryIdentGetsARealOne)
{
    const uint32_t cours = Cours();
    const uint32_t salle = Salle("B12");
    Relation(cours, G::Salle, salle);
    const uint32_t temporaire = Relation(cours, G::Salle, Salle("B13"));
    // An Ident from PremierIdentRelationTemporaire upward marks a relation as temporary. It is
    // written back, so the relation really is in the table when the image is built, and leaving it
    // out is the work of the saving.
    R().Ident = 0xFFFFFFFFu;
    ASSERT_TRUE(XiModifier(&R()));
    // The base goes through a round trip: image in memory, tables made anew, image loaded. Only
    // what the image holds can be there afterwards.
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreRelationsCoursRessource(), 1u);
    // The record number itself may exist after loading; what must not is a relation under that
    // number still carrying the temporary Ident.
    EXPECT_FALSE(RelationCoursRessourceExiste(temporaire) && IdentRelationCoursRessource(temporaire) == 0xFFFFFFFFu);

    // A file holding a temporary Ident (written by hand): the relation stays, under a real Ident.
    ASSERT_TRUE(XiLireArticle(&R(), 1));
    std::vector<uint8_t> f(56);
    EcrireArticleRelationCoursRessource(R(), f.data());
    image = BaseCourante()->ConstruireImage(true);
    // The record is located by its own 56 bytes, so the test needs to know nothing of how the
    // image is laid out around it. Only the first four bytes found, the Ident, are then
    // overwritten.
    auto it = std::search(image.begin(), image.end(), f.begin(), f.end());
    ASSERT_NE(it, image.end());
    octets::PutU32(&*it, 0xFFFFFFFEu);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreRelationsCoursRessource(), 1u);
    ASSERT_TRUE(XiLireArticle(&R(), 1));
    EXPECT_FALSE(EstRelationTemporaire());
    // Kept in a local before the next addition, because R() will then show the new relation.
    const uint32_t ident = R().Ident;
    EXPECT_LT(ident, PremierIdentRelationTemporaire);
    ASSERT_TRUE(AjouterRessourceAuCours(R().Cours, R().Ressource, G::Salle, S::Toutes()));
    // The Ident given while loading counts as used: the next relation gets the one after it and
    // not the same again.
    EXPECT_EQ(R().Ident, ident + 1);
}

TEST_F(RelationsCoursRessourceTest, RenumberingGivesOneToNAndTheNextRelationTheIdentAfter)
{
    const uint32_t cours = Cours();
    const uint32_t salle = Salle("S", 3);
    // The Idents are put out of order on purpose, 40 then 5 then 9, so that the numbering is seen
    // to follow the old Idents and not the order of creation.
    for (uint32_t ident : {40u, 5u, 9u}) {
        Relation(cours, G::Salle, salle);
        R().Ident = ident;
        ASSERT_TRUE(XiModifier(&R()));
    }
    // The relations are looked up before renumbering, since their Idents change and their record
    // numbers do not: 5 becomes 1, 9 becomes 2 and 40 becomes 3.
    const uint32_t a5 = RelationCoursRessourceDIdent(5), a9 = RelationCoursRessourceDIdent(9),
                   a40 = RelationCoursRessourceDIdent(40);
    RenumeroterRelationsCoursRessource();
    EXPECT_EQ(IdentRelationCoursRessource(a5), 1u);
    EXPECT_EQ(IdentRelationCoursRessource(a9), 2u);
    EXPECT_EQ(IdentRelationCoursRessource(a40), 3u);
    Relation(cours, G::Salle, salle);
    // After three relations numbered 1 to 3, the next one receives 5; 4 is passed over.
    EXPECT_EQ(R().Ident, 5u);
}

// ---- Walkers --------------------------------------------------------------------------------------

TEST_F(RelationsCoursRessourceTest, CourseWalkersMergeOccurrencesFilterWeeksAndRestoreTheGlobals)
{
    const uint32_t cours = Cours();
    const uint32_t autre = Cours();
    const uint32_t salle = Salle("Gymnase", 2);
    // The room is in `cours` twice, over weeks 1 to 10 and 11 to 20, and in `autre` once with no
    // week at all. These three relations are enough to tell merging, week filtering and the two
    // ways of asking for empty relations apart.
    Relation(cours, G::Salle, salle, Semaines(1, 10));
    Relation(cours, G::Salle, salle, Semaines(11, 20));
    Relation(autre, G::Salle, salle, S::Vide());
    // The walks use these two globals while they run and must put them back. 77 is a value no
    // count in this test could produce, so finding it afterwards proves the restoring.
    RessourceParcourueMultiple = false;
    NombreOccurrencesRelationCourante = 77;

    // `cours` and `vus` run in parallel: for each expected visit, the current course and the weeks
    // of the relation the walk stands on.
    struct Cas {
        const char* nom;
        S semaines;
        DrapeauxRelations drapeaux;
        std::vector<uint32_t> cours;
        std::vector<S> vus;
    };
    // As the cases show, the first flag lets in relations without weeks, the second takes
    // relations whatever their weeks, and the third turns merging off. In "fusion", weeks 1 to 20
    // meet both relations of `cours`, giving one visit that stands on 11 to 20; `autre` meets no
    // week and is skipped. "sans fusion" gives the two visits separately.
    const std::vector<Cas> cas = {
        {"vide", S::Vide(), {}, {}, {}},
        {"vide avec E", S::Vide(), {true, false, false}, {autre}, {S::Vide()}},
        {"fusion", Semaines(1, 20), {}, {cours}, {Semaines(11, 20)}},
        {"sans fusion", Semaines(1, 20), {false, false, true}, {cours, cours}, {Semaines(1, 10), Semaines(11, 20)}},
        {"toutes", S::Vide(), {false, true, false}, {cours, autre}, {Semaines(11, 20), S::Vide()}},
        {"hors semaines", Semaines(30, 40), {}, {}, {}},
    };
    for (const Cas& c : cas) {
        std::vector<uint32_t> vus;
        std::vector<S> semaines;
        // The answer 0 lets the walk go on. The multiple flag is expected true at each visit, even
        // at `autre`, which has a single relation: the room has two occurrences.
        ParcourirCoursDeRessource(G::Salle, salle, StatutCours::Enseignement, c.semaines, c.drapeaux, [&] {
            EXPECT_TRUE(RessourceParcourueMultiple);
            vus.push_back(CoursCourant());
            semaines.push_back(R().DomaineRelation);
            return 0;
        });
        // A merged visit stands on the last of its relations.
        EXPECT_EQ(vus, c.cours) << c.nom;
        EXPECT_EQ(semaines, c.vus) << c.nom;
    }
    // Both globals are back to what they were before the six walks.
    EXPECT_FALSE(RessourceParcourueMultiple);
    EXPECT_EQ(NombreOccurrencesRelationCourante, 77u);

    // The resource walker over weeks 5 to 15: one visit, both occurrences counted.
    std::vector<TVisiteRessource> visites;
    std::vector<uint32_t> nombres;
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) {
            visites.push_back(v);
            nombres.push_back(NombreOccurrencesRelationCourante);
            return 0;
        },
        nullptr, Semaines(5, 15), false, false);
    ASSERT_EQ(visites.size(), 1u);
    // Relations 1 to 10 and 11 to 20, cut to the weeks asked, give 5 to 10 and 11 to 15, joined
    // here into 5 to 15. The two count as two occurrences although they share no week.
    EXPECT_EQ(visites[0].Semaines, Semaines(5, 15));
    EXPECT_EQ(visites[0].Occurrences, 2u);
    EXPECT_EQ(nombres[0], 2u);
    EXPECT_EQ(NombreOccurrencesRelationCourante, 77u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, G::Salle, Semaines(5, 15)), 2u);
    // One and not two: this function takes the highest count within a single week, and weeks 5 to
    // 10 and 11 to 15 do not overlap. The line above counts both relations over the same weeks.
    EXPECT_EQ(NombreOccurrencesRessourceDansCours(G::Salle, salle, cours, false, Semaines(5, 15)), 1u);
    // The most relations of the resource over one week of the set: none, one, or two that overlap.
    const uint32_t troisieme = Relation(cours, G::Salle, salle, Semaines(8, 12));
    struct Occurrences {
        const char* nom;
        S semaines;
        uint32_t nombre;
    };
    // The relations now cover 1 to 10, 11 to 20 and 8 to 12. Over weeks 5 to 15, weeks 8 to 10
    // hold the first and third, 11 and 12 the second and third, so the highest is 2 although three
    // relations meet the set. Weeks 13 and 14 hold the second alone.
    for (const Occurrences& o : std::vector<Occurrences>{{"aucune", Semaines(30, 40), 0},
                                                         {"la premiere", Semaines(1, 7), 1},
                                                         {"la deuxieme", Semaines(13, 14), 1},
                                                         {"les trois", Semaines(5, 15), 2},
                                                         {"deux", Semaines(10, 11), 2}})
        EXPECT_EQ(NombreOccurrencesRessourceDansCours(G::Salle, salle, cours, false, o.semaines), o.nombre) << o.nom;
    // The only relation of `autre` has no week, so it weighs nothing even over the full set.
    EXPECT_EQ(NombreOccurrencesRessourceDansCours(G::Salle, salle, autre, false, S::Toutes()), 0u);
    // Counted from the stored relations where they lie (an unwritten change of the current one is not
    // counted): no relation is read, only the current one put back.
    XiLireArticle(RelationCoursRessourceCourante(), troisieme);
    // Emptied in the work record only. The stored relation still covers 8 to 12, so weeks 10 and
    // 11 must still count two.
    R().DomaineRelation = S::Vide();
    const uint64_t lectures = XiLecturesFaites;
    EXPECT_EQ(NombreOccurrencesRessourceDansCours(G::Salle, salle, cours, false, Semaines(10, 11)), 2u);
    // The counter is compared by difference because earlier steps have read records too.
    EXPECT_EQ(XiLecturesFaites - lectures, 1u);
    EXPECT_EQ(XiNumeroCourant(RelationCoursRessourceCourante()), troisieme);
    // The third relation is the current one here, so it is the one deleted. With two left, rank 2
    // exists over the full set, but over weeks 1 to 10 only the first relation remains and rank 2
    // fails.
    EXPECT_TRUE(SupprimerRelationCoursRessourceCourante(false, false));
    EXPECT_TRUE(CoursDeRessourceAuRang(G::Salle, salle, cours, S::Toutes(), 2));
    EXPECT_FALSE(CoursDeRessourceAuRang(G::Salle, salle, cours, Semaines(1, 10), 2));
}

// The walks look at the relations and courses where they lie and make current only what the routine stands
// on: the routine sees the same records as when every one was read in turn, and the tables are left as found.
TEST_F(RelationsCoursRessourceTest, CourseWalkersMakeCurrentOnlyWhatTheRoutineSees)
{
    const CoursDUneSalle f = SalleEnTroisCours();
    const uint32_t a = f.a, permanence = f.permanence, b = f.b, salle = f.salle, a1 = f.a1, a2 = f.a2, p1 = f.p1,
                   b1 = f.b1;
    const uint64_t depuis = f.depuis;
    auto* c = cadre::Article<TCours>(TableCours);

    // What the routine sees at one visit. The defaulted comparison lets whole lists of visits be
    // checked at once, order included.
    struct Vu {
        uint32_t cours, relation;
        uint8_t statut;
        S semaines;
        bool operator==(const Vu&) const = default;
    };
    struct Cas {
        const char* nom;
        uint8_t statuts;
        S semaines;
        uint64_t depuis;
        std::vector<Vu> vus;
    };
    // Statuses are handed to the walk as a mask with one bit per status, not as the status value
    // itself.
    const uint8_t enseignement = 1u << StatutCours::Enseignement;
    // In "semaines de a", weeks 5 and 6 meet only a1, yet the expected visit stands on a2 with
    // weeks 11 to 20: a merged visit stands on the last relation of the course, not on the one
    // that met the weeks. In "changes depuis", b alone was written after the stamp.
    const std::vector<Cas> cas = {
        {"enseignement", enseignement, S::Toutes(), 0,
         {{a, a2, StatutCours::Enseignement, Semaines(11, 20)}, {b, b1, StatutCours::Enseignement, Semaines(30, 40)}}},
        {"semaines de a", enseignement, Semaines(5, 6), 0, {{a, a2, StatutCours::Enseignement, Semaines(11, 20)}}},
        {"permanences", 1u << StatutCours::Permanence, S::Toutes(), 0,
         {{permanence, p1, StatutCours::Permanence, Semaines(1, 20)}}},
        {"changes depuis", enseignement, S::Toutes(), depuis, {{b, b1, StatutCours::Enseignement, Semaines(30, 40)}}},
    };
    for (const Cas& k : cas) {
        // Current records elsewhere, the course's work record changed but not written back.
        ASSERT_TRUE(XiLireArticle(c, permanence));
        const int32_t tri = c->ValeurTri2;
        // An unwritten change on the course: if the walk put the course back by simply reading it
        // again, the 99 would be lost.
        c->ValeurTri2 = tri + 99;
        ASSERT_TRUE(XiLireArticle(RelationCoursRessourceCourante(), a1));
        std::vector<Vu> vus;
        // The same pointers `c` and R() show each visited record, since the walk makes it current
        // in the shared work records before calling the routine.
        const TRoutineCours routine = [&] {
            vus.push_back({CoursCourant(), RelationCourante(), c->StatutCours, R().DomaineRelation});
            if (CoursCourant() == b)
                EXPECT_EQ(c->ValeurTri1, 7) << k.nom;
            EXPECT_EQ(R().Cours, CoursCourant()) << k.nom;
            return 0;
        };
        // A stamp of 0 means the plain walk. The walk of changed courses takes one status, the
        // other one a mask, which is why the case with a stamp names the teaching status directly.
        if (k.depuis != 0)
            ParcourirCoursChangesDeRessource(G::Salle, salle, StatutCours::Enseignement, k.semaines, k.depuis, routine);
        else
            ParcourirCoursDeRessourceParStatuts(G::Salle, salle, k.statuts, k.semaines, {}, routine);
        EXPECT_EQ(vus, k.vus) << k.nom;
        // The study hall and a1 were current before the walk, and must be so after it, whatever
        // was visited in between.
        EXPECT_EQ(CoursCourant(), permanence) << k.nom;
        EXPECT_EQ(c->ValeurTri2, tri + 99) << k.nom << ": the course's change kept, as its guard keeps it";
        // The unwritten 99 is taken off again, so that it does not pile up from one case to the
        // next.
        c->ValeurTri2 = tri;
        EXPECT_EQ(RelationCourante(), a1) << k.nom;
    }
}

// The walk in place hands the relation and course the walk by the records makes current, merged or not,
// filtered by weeks and statuses, stops where the visitor says, and leaves the work records read again.
TEST_F(RelationsCoursRessourceTest, TheWalkInPlaceHandsWhatTheWalkByTheRecordsMakesCurrent)
{
    const CoursDUneSalle f = SalleEnTroisCours();
    const uint32_t permanence = f.permanence, salle = f.salle, a1 = f.a1;
    // One more course, holding the room without any week. It gives the "vides" and "toutes" cases
    // something that the ordinary week filter would drop.
    Relation(Cours(), G::Salle, salle, S::Vide());
    auto* c = cadre::Article<TCours>(TableCours);

    // Besides the numbers, a visit keeps values taken from the course and the relation themselves,
    // and the multiple flag, so that a right number with a wrong record behind it would still
    // differ.
    struct Vu {
        uint32_t cours, relation;
        uint8_t statut;
        int32_t tri;
        S semaines;
        bool multiple;
        bool operator==(const Vu&) const = default;
    };
    struct Cas {
        const char* nom;
        uint8_t statuts;
        S semaines;
        DrapeauxRelations drapeaux;
        size_t arret; // the visit whose answer stops the walk (0: none)
    };
    const uint8_t enseignement = 1u << StatutCours::Enseignement;
    // No expected lists here: the walk by the records is the reference, and each case only has to
    // bring out a different path through it. "arret" answers 5 at the second visit, so the number
    // of visits and the result must both agree.
    const std::vector<Cas> cas = {
        {"enseignement", enseignement, S::Toutes(), {}, 0},
        {"tous statuts", TousStatutsCours, S::Toutes(), {}, 0},
        {"permanences", 1u << StatutCours::Permanence, S::Toutes(), {}, 0},
        {"semaines de a", enseignement, Semaines(5, 6), {}, 0},
        {"fin de a", enseignement, Semaines(15, 16), {}, 0},
        {"sans fusion", TousStatutsCours, Semaines(1, 40), {false, false, true}, 0},
        {"vides", enseignement, S::Vide(), {true, false, false}, 0},
        {"toutes", TousStatutsCours, S::Vide(), {false, true, false}, 0},
        {"hors semaines", TousStatutsCours, Semaines(45, 50), {}, 0},
        {"arret", TousStatutsCours, S::Toutes(), {}, 2},
    };
    // Runs one case through both walks from the same starting state, then compares visits, order
    // and result.
    const auto essayer = [&](const Cas& k) {
        ASSERT_TRUE(XiLireArticle(c, permanence));
        const int32_t tri = c->ValeurTri2;
        c->ValeurTri2 = tri + 99; // not written back
        ASSERT_TRUE(XiLireArticle(RelationCoursRessourceCourante(), a1));
        std::vector<Vu> parArticles, enPlace;
        const int32_t resultat = ParcourirCoursDeRessourceParStatuts(G::Salle, salle, k.statuts, k.semaines, k.drapeaux, [&] {
            parArticles.push_back({CoursCourant(), RelationCourante(), c->StatutCours, c->ValeurTri1,
                                   R().DomaineRelation, RessourceParcourueMultiple});
            // Any answer but 0 stops a walk; 5 is picked so that it can be recognised if it is
            // handed back as the result.
            return parArticles.size() == k.arret ? 5 : 0;
        });
        // The starting state is set up again, so the walk in place is not judged on what the first
        // walk left behind.
        ASSERT_TRUE(XiLireArticle(c, permanence));
        c->ValeurTri2 = tri + 99;
        ASSERT_TRUE(XiLireArticle(RelationCoursRessourceCourante(), a1));
        // The visitor receives the numbers and pointers to the course and relation, and must read
        // those: R() and `c` still show a1 and the study hall during this walk, which the
        // expectations inside verify at each visit.
        const int32_t resultatEnPlace = ParcourirCoursDeRessourceEnPlace(
            G::Salle, salle, k.statuts, k.semaines, k.drapeaux, [&](const TCoursEnPlace& v) {
                enPlace.push_back({v.Cours, v.Relation, v.C->StatutCours, v.C->ValeurTri1, v.R->DomaineRelation,
                                   RessourceParcourueMultiple});
                EXPECT_EQ(uint32_t{v.R->Cours}, v.Cours) << k.nom;
                // Nothing made current during the walk.
                EXPECT_EQ(CoursCourant(), permanence) << k.nom;
                EXPECT_EQ(RelationCourante(), a1) << k.nom;
                return enPlace.size() == k.arret ? 5 : 0;
            });
        EXPECT_EQ(enPlace, parArticles) << k.nom;
        EXPECT_EQ(resultatEnPlace, resultat) << k.nom;
        EXPECT_EQ(CoursCourant(), permanence) << k.nom;
        // The unwritten change survives the walk in place too, so a caller can move from one walk
        // to the other without losing its work.
        EXPECT_EQ(c->ValeurTri2, tri + 99) << k.nom << ": the course's change kept, as the walk by the records keeps it";
        EXPECT_EQ(RelationCourante(), a1) << k.nom;
        EXPECT_FALSE(RessourceParcourueMultiple) << k.nom;
    };
    // Each case alone, then under the check, which walks by the records first.
    for (const Cas& k : cas)
        essayer(k);
    // From here to the end of the test, the check makes each walk in place also run by the records
    // and compares the two. It is installed only now, so that the first round tests the walk in
    // place without that help.
    TVerificationParcoursEnPlace active;
    active.Active = true;
    TInstallationCrochet<TVerificationParcoursEnPlace> installation(VerificationParcoursEnPlace(), active);
    // The counters are read from the installed object; `active` is only the starting value given
    // to it. One walk in place per case in the second round gives cas.size() walks, each compared
    // and none different.
    const TVerificationParcoursEnPlace& verification = VerificationParcoursEnPlace();
    for (const Cas& k : cas)
        essayer(k);
    // The check walked both ways at each walk in place and found them alike.
    EXPECT_EQ(verification.Parcours, cas.size());
    EXPECT_EQ(verification.Verifies, cas.size());
    EXPECT_EQ(verification.Differents, 0u);
}

// The occurrence counts are read in place: the current records and their work records stay as they are.
TEST_F(RelationsCoursRessourceTest, OccurrenceCountsOfEveryGenre)
{
    const uint32_t salle = Salle("Atelier", 2);
    const uint32_t simple = Salle("B2");
    const uint32_t prof = Professeur("Durand", 3);
    const uint32_t classe = Classe("6A");
    auto* s = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(XiLireArticle(s, simple));
    // Room B2 has one occurrence in the table and 9 in the work record. The expected 1 shows that
    // the count comes from the stored record.
    s->NombreDOccurences = 9; // not written back
    // Two counts per case, because the functions differ on a record that does not exist: the count
    // by genre answers 1, the other 0.
    struct Cas {
        uint8_t genre;
        uint32_t ressource, deGenre, occurrences;
    };
    // Room 0 and room 999 are both treated as unknown. The class gives 1 in both columns when it
    // exists, and like the others 1 and 0 when it does not.
    for (const Cas& k : std::vector<Cas>{{G::Salle, salle, 2, 2},
                                         {G::Salle, simple, 1, 1},
                                         {G::Salle, 0, 1, 0},
                                         {G::Salle, 999, 1, 0},
                                         {G::Professeur, prof, 3, 3},
                                         {G::Professeur, 999, 1, 0},
                                         {G::Classe, classe, 1, 1},
                                         {G::Classe, 999, 1, 0}}) {
        EXPECT_EQ(NombreOccurrencesRessourceDeGenre(k.genre, k.ressource), k.deGenre) << int(k.genre) << " " << k.ressource;
        EXPECT_EQ(NombreDOccurencesRessource(k.genre, k.ressource), k.occurrences) << int(k.genre) << " " << k.ressource;
        if (k.genre == G::Salle)
            EXPECT_EQ(NombreDOccurencesSalle(k.ressource), k.occurrences) << k.ressource;
    }
    // The current room and its unwritten 9 are still in place, although the loop asked about other
    // rooms and other tables.
    EXPECT_EQ(XiNumeroCourant(s), simple);
    EXPECT_EQ(s->NombreDOccurences, 9u);
}

TEST_F(RelationsCoursRessourceTest, ACallbackMayDeleteTheVisitedRelationOrNestAWalk)
{
    const uint32_t prof = Professeur("Martin");
    const uint32_t salle = Salle("B1");
    // Four courses, each with the teacher and the room, so that deleting the teacher's relations
    // one by one can be told from losing the room's.
    std::vector<uint32_t> cours;
    for (int i = 0; i < 4; ++i) {
        cours.push_back(Cours());
        Relation(cours.back(), G::Professeur, prof);
        Relation(cours.back(), G::Salle, salle);
    }
    std::vector<uint32_t> vus;
    uint32_t sallesVues = 0;
    ParcourirCoursDeRessource(G::Professeur, prof, StatutCours::Enseignement, S::Toutes(), {}, [&] {
        vus.push_back(CoursCourant());
        // Noted before the nested walk, which stands on relations of the room in the same table.
        // If it did not put the teacher's relation back, the deletion below would remove a room
        // from the course.
        const uint32_t relation = RelationCourante();
        ParcourirRessourcesDeGenreDuCoursCourant(
            G::Salle,
            [&](const TVisiteRessource&) {
                ++sallesVues;
                return 0;
            },
            nullptr, S::Toutes(), false, false);
        EXPECT_EQ(RelationCourante(), relation);
        EXPECT_TRUE(SupprimerRelationCoursRessourceCourante(false, false));
        return 0;
    });
    // The four courses come up in order even though each visit deletes the relation the walk was
    // standing on.
    EXPECT_EQ(vus, cours);
    EXPECT_EQ(sallesVues, 4u);
    EXPECT_TRUE(RelationsDeRessource(G::Professeur, prof).empty());
    EXPECT_EQ(RelationsDeRessource(G::Salle, salle).size(), 4u);
}

TEST_F(RelationsCoursRessourceTest, SonWideningAndPeriodCountsWithoutPeriods)
{
    const uint32_t pere = Cours();
    const uint32_t fils = Cours();
    // The teacher is linked to the son only, so the father can find it solely by looking into its
    // sons.
    Famille(pere, fils);
    const uint32_t prof = Professeur("Petit");
    Relation(fils, G::Professeur, prof);
    // The fifth argument is what changes between these two calls: false looks at the father alone,
    // true widens the search to its sons.
    EXPECT_FALSE(ChercherRelationDansSemaines(G::Professeur, prof, pere, true, false, S::Toutes()));
    EXPECT_TRUE(ChercherRelationDansSemaines(G::Professeur, prof, pere, true, true, S::Toutes()));
    // The count of sons works on the current course, so the father must be made current first.
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_EQ(NombreCoursFilsAvecRessource(G::Professeur, prof, S::Toutes()), 1u);

    // Without any period, the smallest count over periods is the largest number.
    TPeriode* periodes = HandlePeriodes();
    ASSERT_NE(periodes, nullptr);
    // The first period is deleted until none is left; each deletion changes which one is first, so
    // no step forward is needed.
    while (XiPremier(periodes, 0))
        ASSERT_TRUE(XiSupprimer(periodes));
    ASSERT_TRUE(ChercherCours(fils));
    // With no period to compare, both counts keep their starting values: the largest number for
    // the minimum and 0 for the maximum. A caller must not take the first for a real count.
    EXPECT_EQ(NombreMinProfesseursParPeriode(), 0xFFFFFFFFu);
    EXPECT_EQ(NombreMaxProfesseursParPeriode(), 0u);
}

// ---- Edits ----------------------------------------------------------------------------------------

TEST_F(RelationsCoursRessourceTest, AddingChangingAndDeletingRelations)
{
    const uint32_t cours = Cours();
    const uint32_t prof = Professeur("Leroy");
    // Refused without change.
    EXPECT_FALSE(AjouterRessourceAuCours(999, prof, G::Professeur, S::Toutes()));
    // Genre 5 lies just past the valid range of 0 to 4; the calls around it use a course and a
    // teacher that do not exist.
    EXPECT_FALSE(AjouterRessourceAuCours(cours, prof, 5, S::Toutes()));
    EXPECT_FALSE(AjouterRessourceAuCours(cours, 999, G::Professeur, S::Toutes()));
    EXPECT_EQ(NombreRelationsCoursRessource(), 0u);
    // A second relation of the same teacher, and an empty set, are accepted.
    const uint32_t a = Relation(cours, G::Professeur, prof);
    const uint32_t b = Relation(cours, G::Professeur, prof, S::Vide());
    EXPECT_NE(a, b);
    EXPECT_EQ(NombreRelationsCoursRessource(), 2u);

    // The edits below work on the current relation, and b was added last, so a has to be read
    // first.
    ASSERT_TRUE(XiLireArticle(&R(), a));
    const uint32_t alternance = R().Alternance;
    // Giving the alternation the relation already has is accepted. The name and the required flag
    // behave otherwise further down: there, setting the same value answers false.
    EXPECT_TRUE(ModifierAlternanceRelationCourante(alternance));
    EXPECT_FALSE(ModifierAlternanceRelationCourante(9999));
    // 0 stands for no weighting and is accepted, whereas a number naming no weighting is refused.
    EXPECT_TRUE(ModifierPonderationRelationCourante(0));
    EXPECT_FALSE(ModifierPonderationRelationCourante(9999));
    const uint32_t ponderation = PonderationCours(cours);
    if (ponderation != 0) {
        EXPECT_TRUE(ModifierPonderationRelationCourante(ponderation));
        // The routine answers 1 at once, so a result other than 0 shows that at least one relation
        // carries the weighting.
        EXPECT_TRUE(ParcourirRelationsDePonderation(ponderation, [] { return 1; }) != 0);
        EXPECT_TRUE(ModifierPonderationRelationCourante(0));
    }
    EXPECT_TRUE(ModifierMatiereRelationCourante(MatiereSansNom()));
    // The name has 19 characters and the field holds 16, so "Un nom de vingt " is kept, with its
    // trailing space. Giving the long name again is refused as no change: once cut, it equals the
    // stored one.
    EXPECT_TRUE(ModifierNomGroupeRelationCourante("Un nom de vingt car"));
    EXPECT_EQ(NomGroupeRelationCourante(), "Un nom de vingt ");
    EXPECT_FALSE(ModifierNomGroupeRelationCourante("Un nom de vingt car"));
    // A new relation has its resource required already, so true changes nothing and answers false,
    // while false is a real change.
    EXPECT_FALSE(ModifierRessourceObligatoireRelationCourante(true));
    EXPECT_TRUE(ModifierRessourceObligatoireRelationCourante(false));
    EXPECT_TRUE(ModifierSemainesRelationCourante(Semaines(2, 4)));
    S semaines;
    DomaineRelationDeRelation(a, semaines);
    EXPECT_EQ(semaines, Semaines(2, 4));
    // Moving a relation to a course that does not exist is refused.
    EXPECT_FALSE(ModifierCoursRelationCourante(999));

    // Unknown records answer the neutral values.
    EXPECT_EQ(GenreRessourceDeRelation(999), 1);
    EXPECT_EQ(CoursDeRelation(999), 0u);
    std::string nom = "x";
    NomGroupeRelation(999, nom);
    EXPECT_EQ(nom, "");

    // A list with a relation gone: the others deleted, the missing one left in the list.
    const uint32_t c = Relation(cours, G::Salle, Salle("S1"));
    // The list is filled through the sorted insertion and owns memory that LibererListeCardinaux
    // gives back at the end of the test.
    TListeCardinaux liste{};
    for (uint32_t n : {a, b, c})
        AjouterDansListeTriee(n, liste);
    ASSERT_TRUE(SupprimerRelationCoursRessource(b));
    // Relation b is already gone when the list is handled. The call still succeeds, deletes a and
    // c and takes them off the list, so what remains in it names what could not be deleted.
    EXPECT_TRUE(SupprimerRelationsCoursRessourceDuTableau(liste));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], b);
    EXPECT_EQ(NombreRelationsCoursRessource(), 0u);
    EXPECT_FALSE(SupprimerRelationCoursRessource(b));
    LibererListeCardinaux(liste);
}

TEST_F(RelationsCoursRessourceTest, DeletingAResourceOrACourseDeletesItsRelations)
{
    const uint32_t cours = Cours();
    const uint32_t salle = Salle("Labo");
    const uint32_t prof = Professeur("Morel");
    Relation(cours, G::Salle, salle);
    Relation(cours, G::Professeur, prof);
    // The dependencies are asked of the current room, so it is looked up by name first.
    ASSERT_TRUE(ChercherSalleDeNom("Labo"));
    EXPECT_NE(DependancesSalleCourante(DependanceSalle::RelationsCours) & DependanceSalle::RelationsCours, 0u);
    // Deleting the room takes only its own relation along. The teacher's stays, and is left for
    // the deletion of the course to remove.
    ASSERT_TRUE(cadre::Supprimer(TableSalle, salle, true));
    EXPECT_TRUE(RelationsDeRessource(G::Salle, salle).empty());
    EXPECT_EQ(NombreRelationsCoursRessource(), 1u);
    ASSERT_TRUE(SupprimerCours(cours));
    EXPECT_EQ(NombreRelationsCoursRessource(), 0u);
}

TEST_F(RelationsCoursRessourceTest, ListsKeptForEveryoneAtOnceFollowLaterChanges)
{
    const uint32_t cours = Cours(), autre = Cours();
    const uint32_t prof = Professeur("Petit"), salle = Salle("B12");
    const uint32_t a = Relation(cours, G::Professeur, prof);
    const uint32_t b = Relation(autre, G::Professeur, prof);
    const uint32_t c = Relation(cours, G::Salle, salle);
    // Lists are made for the courses and resources in one go, before any is asked for. The later
    // checks must therefore be answered from lists that were brought up to date, not from ones
    // made on demand.
    GarderRelationsDeTous();
    EXPECT_EQ(RelationsDeRessource(G::Professeur, prof), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(RelationsDuCours(cours).size(), 2u);
    // Relations added and deleted after the lists were kept are seen by the next walks.
    const uint32_t d = Relation(autre, G::Salle, salle);
    // A relation stands in two lists, its course's and its resource's. Deleting a must shorten
    // those of `cours` and of the teacher, and adding d must lengthen those of `autre` and of the
    // room, so four lists are looked at.
    ASSERT_TRUE(SupprimerRelationCoursRessource(a));
    EXPECT_EQ(RelationsDeRessource(G::Professeur, prof), (std::vector<uint32_t>{b}));
    EXPECT_EQ(RelationsDuCours(cours), (std::vector<uint32_t>{c}));
    EXPECT_EQ(RelationsDeRessource(G::Salle, salle).size(), 2u);
    EXPECT_EQ(RelationsDuCours(autre).size(), 2u);
    EXPECT_NE(std::find(RelationsDuCours(autre).begin(), RelationsDuCours(autre).end(), d), RelationsDuCours(autre).end());
}

// A list is made while the caller stands on a relation it has changed and not written yet: the table's
// current relation, that change and the records read stay, whether the list is made or kept.
TEST_F(RelationsCoursRessourceTest, ListsLeaveTheRelationTableAsItStands)
{
    const uint32_t cours = Cours(), autre = Cours();
    const uint32_t prof = Professeur("Petit"), salle = Salle("B12");
    const uint32_t a = Relation(cours, G::Professeur, prof);
    const uint32_t b = Relation(autre, G::Professeur, prof);
    const uint32_t c = Relation(cours, G::Salle, salle);
    TRelationCoursRessource* h = RelationCoursRessourceCourante();
    // The first turn makes the lists, the second finds them kept; the expectations on the table
    // are the same for both.
    for (int fois = 0; fois < 2; ++fois) {
        ASSERT_TRUE(XiLireArticle(h, b));
        // Relation b is current and lies between a and c, so building the list of `cours` must
        // pass over it while this change is pending.
        h->Ponderation = 77; // an unwritten change
        // Each list has two relations, and one more is read to see the end, so 3 reads per list
        // give the bound of 6 for the first turn. The second must read nothing.
        const uint64_t lectures = XiLecturesFaites;
        EXPECT_EQ(RelationsDuCours(cours), (std::vector<uint32_t>{a, c})) << fois;
        EXPECT_EQ(RelationsDeRessource(G::Professeur, prof), (std::vector<uint32_t>{a, b})) << fois;
        EXPECT_EQ(XiNumeroCourant(h), b);
        EXPECT_EQ(uint32_t{h->Ponderation}, 77u);
        EXPECT_EQ(uint32_t{h->Cours}, autre);
        // Made once (each relation of the two lists read, and the one after each), then kept: nothing read
        // again to put the table back.
        EXPECT_LE(XiLecturesFaites - lectures, fois == 0 ? 6u : 0u) << fois;
    }
}

// ---- Check ----------------------------------------------------------------------------------------

TEST_F(RelationsCoursRessourceTest, TheCheckDeletesTemporaryRelationsAndMendsWeeksWithAFalseResult)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t cours = Cours();
    ASSERT_TRUE(ChercherCours(cours));
    // The course is narrowed to weeks 1 to 30, so that a relation reaching week 40 goes too far.
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(Semaines(1, 30)));
    const uint32_t salle = Salle("T");
    Relation(cours, G::Salle, salle, Semaines(1, 30));
    // This relation lies within the allowed weeks; its temporary Ident is the only thing the check
    // can hold against it.
    R().Ident = 0xFFFFFFFFu;
    ASSERT_TRUE(XiModifier(&R()));
    const uint32_t trop = Relation(cours, G::Salle, Salle("U"), Semaines(1, 40));
    // With both arguments false nothing is mended: the check answers false and the two relations
    // stay. The later call with both true mends and shows messages.
    EXPECT_TRUE(VerifierRelationsCoursRessource(false, false) == false);
    EXPECT_EQ(NombreRelationsCoursRessource(), 2u);
    // The messages kept so far are dropped, so those looked for below belong to the mending run.
    messages.Effacer();
    // The result tells whether faults were found, not whether they remain: it is false even though
    // both are mended here. A second run is what confirms a sound state.
    EXPECT_FALSE(VerifierRelationsCoursRessource(true, true));
    EXPECT_EQ(NombreRelationsCoursRessource(), 1u);
    EXPECT_TRUE(messages.Contient("RelationCoursRessource temporaire non supprimée ! RelationCoursRessource = "));
    EXPECT_TRUE(messages.Contient("DomaineRelation trop grand  pour la RelationCoursRessource "));
    S semaines;
    DomaineRelationDeRelation(trop, semaines);
    // Weeks 1 to 40 are cut to the part the course allows, 1 to 30, and the relation is kept.
    EXPECT_EQ(semaines, Semaines(1, 30));
    EXPECT_TRUE(VerifierRelationsCoursRessource(true, true));
}

TEST_F(RelationsCoursRessourceTest, DuplicatesCountOnlyForResourcesOfOneOccurrence)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t cours = Cours();
    const uint32_t multiple = Salle("Trois", 3);
    const uint32_t simple = Salle("Une");
    // Three relations for a room of three occurrences: as many as it has, and none is a duplicate.
    for (int i = 0; i < 3; ++i)
        Relation(cours, G::Salle, multiple);
    EXPECT_TRUE(VerifierDoublonsRelationsCoursRessource(true, true));
    for (int i = 0; i < 3; ++i)
        Relation(cours, G::Salle, simple);
    EXPECT_FALSE(VerifierDoublonsRelationsCoursRessource(false, true));
    // Of three relations of the single room, one is legitimate and two are extra, hence two
    // messages. This call only reports; the next one mends without messages and leaves one
    // relation.
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("Doublon pour la RelationCoursRessource "));
    EXPECT_FALSE(VerifierDoublonsRelationsCoursRessource(true, false));
    EXPECT_EQ(RelationsDeRessource(G::Salle, simple).size(), 1u);
    EXPECT_EQ(RelationsDeRessource(G::Salle, multiple).size(), 3u);

    // A son course's duplicate room moves to its father, or goes when the father holds it already.
    const uint32_t pere = Cours();
    const uint32_t fils = Cours();
    Famille(pere, fils);
    // The son holds the room twice and the father not at all, so the extra relation has somewhere
    // to go.
    Relation(fils, G::Salle, simple);
    Relation(fils, G::Salle, simple);
    EXPECT_FALSE(VerifierDoublonsRelationsCoursRessource(true, false));
    S communes;
    // The weeks the room has in the father; a set that is not empty shows that the relation moved
    // there.
    SemainesCommunesRessourceDuCours(G::Salle, simple, pere, communes, S::Toutes());
    EXPECT_FALSE(communes.EstVide());
    // The son has the room twice again, but this time the father holds it too. The extra relation
    // is dropped, which leaves one in each course.
    Relation(fils, G::Salle, simple);
    EXPECT_FALSE(VerifierDoublonsRelationsCoursRessource(true, false));
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(pere, G::Salle, S::Toutes()), 1u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(fils, G::Salle, S::Toutes()), 1u);
}

TEST_F(RelationsCoursRessourceTest, APartWithItsClassInTheCourseIsFoundAndItsRelationGoesAtTheCheck)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t cours = Cours();
    const uint32_t classe = Classe("3A");
    const uint32_t partie = Partie("G1", classe);
    Relation(cours, G::Classe, classe);
    // The course holds only the class, and the part is found through it. The new course in the
    // next call holds neither, so the same question answers false.
    EXPECT_TRUE(RessourceOuApparenteeDansCours(G::Partie, partie, cours, true, false, false, false, S::Toutes()));
    EXPECT_FALSE(RessourceOuApparenteeDansCours(G::Partie, partie, Cours(), true, false, false, false, S::Toutes()));
    Relation(cours, G::Partie, partie, Semaines(1, 5));
    // The part's own relation adds no class to the count, as its class is in the course already.
    EXPECT_EQ(NombreClassesDuCours(cours, S::Toutes()), 1u);
    // Of the two relations, the part's is the redundant one: it is deleted, while the message
    // names the class that covers it.
    EXPECT_FALSE(VerifierRelationsCoursRessource(true, true));
    EXPECT_TRUE(messages.Contient("Le cours contient en même temps une partie de classe et sa classe "));
    EXPECT_TRUE(RelationsDeRessource(G::Partie, partie).empty());
}

// ---- Tests and callbacks --------------------------------------------------------------------------

TEST_F(RelationsCoursRessourceTest, TeachersNamesAndDisjointWeeks)
{
    const uint32_t cours = Cours();
    ASSERT_TRUE(ChercherCours(cours));
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(Semaines(1, 20)));
    // Without any teacher, the condition holds.
    EXPECT_TRUE(TousProfesseursNommes());
    const uint32_t prof = Professeur("Roux", 2);
    const uint32_t a = Relation(cours, G::Professeur, prof, Semaines(1, 10));
    // The questions below are put to the current course, so it is looked up again after each
    // change to its relations.
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(ProfesseursDisjointsDansSemaines(S::Toutes()));
    // The same teacher again over the same weeks, and neither relation has a group name. The weeks
    // are therefore no longer disjoint and the teachers not told apart by name.
    Relation(cours, G::Professeur, prof, Semaines(1, 10));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_FALSE(ProfesseursDisjointsDansSemaines(S::Toutes()));
    EXPECT_FALSE(TousProfesseursNommes());
    std::string nom = "x";
    // The course has two teacher relations, so there is no single one to take the name from, and
    // the "x" is replaced by an empty string.
    NomGroupeProfesseurUniqueDuCoursCourant(S::Toutes(), nom);
    EXPECT_EQ(nom, "");
    ASSERT_TRUE(ModifierNomGroupeRelation(a, "Groupe A"));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(ProfesseurDeNomGroupeDansCoursCourant("Groupe A"));
    // The group name is compared with its case: "groupe a" does not find "Groupe A".
    EXPECT_FALSE(ProfesseurDeNomGroupeDansCoursCourant("groupe a"));
    EXPECT_TRUE(CoursCourantAvecRessourceDeGenre(G::Professeur, S::Toutes()));
    // Both relations cover weeks 1 to 10 and neither reaches beyond, so asking for 1 to 20 fails.
    EXPECT_TRUE(RelationConformeDansCours(G::Professeur, prof, cours, true, Semaines(1, 10)));
    EXPECT_FALSE(RelationConformeDansCours(G::Professeur, prof, cours, true, Semaines(1, 20)));
}

TEST_F(RelationsCoursRessourceTest, ThePartsCourseStateFollowsTheFatherCoursesAndTheClassParts)
{
    const uint32_t classe = Classe("4B");
    const uint32_t partie = Partie("A", classe);
    const uint32_t partition = PartitionDePartie(partie);
    // Part B is put in the partition of A, so the two are parts of the same division of the class
    // and not of unrelated ones.
    const uint32_t autre = Partie("B", classe, partition);
    // The calculation works on the current part, and adding courses or relations in between may
    // move it, so the part is looked up before each one.
    auto etat = [&] {
        EXPECT_TRUE(cadre::Chercher(TablePartieDeClasse, partie));
        return CalculerEtatCoursPartieDeClasseCourante(S::Toutes());
    };
    EXPECT_EQ(etat(), 2);
    EXPECT_TRUE(cadre::Chercher(TablePartieDeClasse, partie));
    // The state is stored in the part's record as well as answered, which is why the field is read
    // after a fresh lookup.
    EXPECT_EQ(cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->EtatCours, 2);

    // A course of the part without the other part of the class.
    const uint32_t cours = Cours();
    Relation(cours, G::Partie, partie);
    // The expected value depends on whether the two parts are linked: if so the state stays 2,
    // otherwise a course of A without B brings it down to 0.
    EXPECT_EQ(etat(), PartiesDeClasseLiees(partie, autre) ? 2 : 0);
    Relation(cours, G::Partie, autre);
    // With B in the course too, the state is 2 whatever the links.
    EXPECT_EQ(etat(), 2);

    // A father course without the homogeneous flag, then with it but without the class.
    const uint32_t pere = Cours();
    const uint32_t fils = Cours();
    Famille(pere, fils);
    // The father holds part A only. The son and the earlier course are unchanged, so the drop from
    // 2 to 0 comes from this relation.
    Relation(pere, G::Partie, partie);
    EXPECT_EQ(etat(), 0);
    ASSERT_TRUE(ChercherCours(pere));
    // Works on the current course, hence the lookup of the father just before. The state then
    // rises to 1, not to 2, since the class is still absent from the course.
    FixerAnalyseCoursComplexeCoursCourant(8);
    EXPECT_EQ(etat(), 1);
}

// ---- Hooks and older layouts -------------------------------------------------------------------------

TEST_F(RelationsCoursRessourceTest, TheSitesAndCalendarHooksReadTheRelations)
{
    const uint32_t cours = Cours();
    const uint32_t salle = Salle("C3");
    const uint32_t n = Relation(cours, G::Salle, salle, Semaines(2, 6));
    // The two course hooks take no argument: they read the relation that is current, so it is made
    // current first.
    ASSERT_TRUE(XiLireArticle(&R(), n));
    EXPECT_EQ(CrochetsDesCours().SemainesRelationCourante(), Semaines(2, 6));
    const uint32_t alternance = R().Alternance;
    EXPECT_EQ(CrochetsDesCours().AlternanceRelationCourante(), alternance);
    ASSERT_TRUE(ChercherCours(cours));
    std::vector<uint32_t> salles;
    // This walk goes through the rooms of the current course, and the answer 0 lets it continue.
    // The walk of courses further down is given the resource and hands over only the weeks.
    CrochetsDesSites().ParcourirSallesDuCoursCourant(S::Toutes(), [&](uint32_t s) {
        salles.push_back(s);
        return 0u;
    });
    EXPECT_EQ(salles, std::vector<uint32_t>{salle});
    std::vector<S> semaines;
    CrochetsDesSites().ParcourirCoursDeRessource(G::Salle, salle,
                                                 [&](const S& s) { semaines.push_back(s); });
    EXPECT_EQ(semaines, std::vector<S>{Semaines(2, 6)});
}

TEST_F(RelationsCoursRessourceTest, AnOldRecordOfThreeOccurrencesGivesThreeRelationsUnderItsPosition)
{
    const uint32_t cours = Cours();
    const uint32_t prof = Professeur("Ancien", 3);
    // The old file refers to records by its own numbers. These entries say that its course 7 and
    // its teacher 4 are the records just created; without them the references in the record could
    // not be resolved.
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("COURS"), 7, cours);
    AjouterTranslation(ContexteTable("PROFESSEUR"), 4, prof);
    // Version 9.0.0 falls in the range from 6.1.2 to before 9.0.1, whose records take 44 bytes.
    TypeVersion v{};
    v.Majeure = 9;
    v.Mineure = 0;
    v.Construction = 0;
    ASSERT_EQ(TailleRelationCoursRessourceAncienne(v), 44u);
    // 6.1.2 to before 9.0.1: resource, course, count, genre, group name, alternation, weighting, subject.
    std::vector<uint8_t> f(44, 0);
    // Offsets: teacher 4 at 0, course 7 at 4, the count 3 at 8, the genre at 12, then a length of
    // 2 followed by "G1". The remaining bytes stay 0.
    octets::PutU32(f.data(), 4);
    octets::PutU32(f.data() + 4, 7);
    octets::PutU32(f.data() + 8, 3);
    f[12] = G::Professeur;
    f[13] = 2;
    f[14] = 'G';
    f[15] = '1';
    TFluxAncienFormat flux(f);
    LireRelationsCoursRessource(flux, v, 1, true);
    // The old layout keeps a count in one record where the table now keeps one relation per
    // occurrence: a count of 3 gives three relations with the same name and weeks but separate
    // Idents.
    ASSERT_EQ(NombreRelationsCoursRessource(), 3u);
    std::vector<uint32_t> idents;
    for (uint32_t n : RelationsDeRessource(G::Professeur, prof)) {
        idents.push_back(IdentRelationCoursRessource(n));
        std::string nom;
        NomGroupeRelation(n, nom);
        EXPECT_EQ(nom, "G1");
        // The subject is 0 in the old record, and the relation receives the unnamed subject in its
        // place.
        EXPECT_EQ(MatiereDeRelation(n), MatiereSansNom());
    }
    std::sort(idents.begin(), idents.end());
    // Once sorted, equal Idents would be neighbours and unique would shorten the range; reaching
    // the end means they are distinct.
    EXPECT_EQ(std::unique(idents.begin(), idents.end()), idents.end());
    uint32_t position = 1;
    // The old record's position, 1, has a translation as well, so later data that refers to the
    // relation by position can still be followed.
    EXPECT_TRUE(AppliquerTranslation(position, ContexteTable(TableRelationCoursRessource.nom)));
    // A separate step, run after the relations are loaded; the alternations are looked at only
    // once it has been done.
    CorrigerReferencesRelationsApresChargement();
    for (uint32_t n : RelationsDeRessource(G::Professeur, prof))
        EXPECT_TRUE(AlternanceExiste(AlternanceDeRelation(n)));
}

TEST_F(RelationsCoursRessourceTest, MergedWeeksFollowTheDatesOfTheOtherSchoolYear)
{
    TDonneesFusion donnees;
    donnees.Options.FixerCasCalendrier(EtatFusion::CalendriersDifferents);
    TypeTransfertBases transfert;
    transfert.Source = Slot;
    transfert.Destination = Slot + 1;
    transfert.Donnees = &donnees;
    // The second base needs its own information set up before its start of year can be written.
    InitialiserInfosBase(Slot + 1);
    InfosBase(Slot).DateDebutAnnee = 45000;
    // The destination's year starts 14 days after the source's, so its week 1 is the source's week
    // 3: weeks 3 to 5 become 1 to 3.
    InfosBase(Slot + 1).DateDebutAnnee = 45014;
    S semaines = Semaines(3, 5);
    EXPECT_TRUE(ConvertirSemainesFusion(semaines, transfert));
    EXPECT_EQ(semaines, Semaines(1, 3));
    semaines = Semaines(1, 2);
    // Weeks 1 and 2 of the source lie before the destination's year begins; no week is left, and
    // the conversion answers false.
    EXPECT_FALSE(ConvertirSemainesFusion(semaines, transfert));
    // The transfer holds a pointer to `donnees`, so changing the option here is enough for the
    // next call. With the same calendars, the weeks pass unchanged whatever the dates.
    donnees.Options.FixerCasCalendrier(EtatFusion::MemesCalendriers);
    semaines = Semaines(1, 2);
    EXPECT_TRUE(ConvertirSemainesFusion(semaines, transfert));
    EXPECT_EQ(semaines, Semaines(1, 2));
}

} // namespace test_relations_cours_ressource

namespace test_relations_cours_ressource {

// Groups of components and course precisions held by the test, given to the relations through the hooks
// the units of groups and precisions will fill.
class RelationsCoursGroupesTest : public RelationsCoursRessourceTest {
protected:
    // States that, within a course, one relation (a teacher's in these tests) concerns the
    // resource given by genre and record. `numero` identifies the precision for deletion.
    struct Precision {
        uint32_t numero, relation, cours;
        uint8_t genre;
        uint32_t ressource;
    };

    // The hooks capture this fixture and work on its vector, so they must be withdrawn before it
    // goes; TearDown does so before the base class takes down the rest.
    void SetUp() override
    {
        RelationsCoursRessourceTest::SetUp();
        CrochetsRelationsCoursRessource p;
        // Looks up by the resource, not by the relation, and answers pairs of precision number and
        // relation number in the order they were added.
        p.PrecisionsDe = [this](uint32_t cours, uint8_t genre, uint32_t ressource) {
            std::vector<std::pair<uint32_t, uint32_t>> trouvees;
            for (const Precision& x : precisions)
                if (x.cours == cours && x.genre == genre && x.ressource == ressource)
                    trouvees.emplace_back(x.numero, x.relation);
            return trouvees;
        };
        p.SupprimerPrecision = [this](uint32_t numero) {
            std::erase_if(precisions, [&](const Precision& x) { return x.numero == numero; });
        };
        // The third number is accepted and ignored, as the test keeps no use for it. The number of
        // the new precision comes from the same counter as those of Preciser, so the two never
        // clash.
        p.CreerPrecision = [this](uint32_t relation, uint32_t cours, uint32_t, uint8_t genre, uint32_t ressource) {
            precisions.push_back({++dernierePrecision, relation, cours, genre, ressource});
            return true;
        };
        installationPrecisions = std::make_unique<TInstallationCrochet<CrochetsRelationsCoursRessource>>(
            CrochetsDesRelationsCoursRessource(), p);
    }
    void TearDown() override
    {
        installationPrecisions.reset();
        RelationsCoursRessourceTest::TearDown();
    }

    // A group of the groups' table with its components (genre, record).
    uint32_t Groupe(const std::vector<std::pair<uint8_t, uint32_t>>& composantes)
    {
        // A running number goes into the name, so that several groups in one test have different
        // names.
        EXPECT_TRUE(groupes::CreerGroupe("Groupe " + std::to_string(++dernierGroupe)));
        const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (const auto& [genre, composante] : composantes)
            EXPECT_TRUE(CreerRelationGroupeComposante(groupe, composante, genre));
        return groupe;
    }
    // Adds a precision directly, without going through the hooks, to set up the state that the
    // check will find.
    void Preciser(uint32_t relation, uint32_t cours, uint8_t genre, uint32_t ressource)
    {
        precisions.push_back({++dernierePrecision, relation, cours, genre, ressource});
    }

    std::vector<Precision> precisions;
    uint32_t dernierePrecision = 0;
    uint32_t dernierGroupe = 0;
    std::unique_ptr<TInstallationCrochet<CrochetsRelationsCoursRessource>> installationPrecisions;
};

TEST_F(RelationsCoursGroupesTest, AGroupGetsItsMissingComponentAndTwoGroupsSharingOneLoseARelation)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t a = Classe("5A"), b = Classe("5B");
    const uint32_t groupe = Groupe({{G::Classe, a}, {G::Classe, b}});
    // A study hall: the weeks are not widened to the calendar's periods.
    const uint32_t cours = Cours(StatutCours::Permanence);
    Relation(cours, G::Groupe, groupe, Semaines(1, 10));
    Relation(cours, G::Classe, a);
    // Class B is missing from the course, so the group's components are not complete there.
    EXPECT_TRUE(ComposanteDuGroupeDansCours(groupe, cours, S::Toutes(), true) == false);
    EXPECT_FALSE(VerifierRelationsCoursRessource(true, true));
    EXPECT_TRUE(messages.Contient("Le cours contient un groupe mais pas toutes ses composantes "));
    S semaines;
    SemainesCommunesRessourceDuCours(G::Classe, b, cours, semaines, S::Toutes());
    // The missing class is added over the weeks of the group, 1 to 10, and not over the full set
    // that class A has.
    EXPECT_EQ(semaines, Semaines(1, 10));
    TListeCardinaux classes{};
    AjouterClassesDuCours(cours, classes);
    // Each class appears once, in record order, although both are reached by their own relation
    // and through the group.
    EXPECT_EQ(std::vector<uint32_t>(classes.Elements, classes.Elements + classes.Nombre), (std::vector<uint32_t>{a, b}));
    LibererListeCardinaux(classes);

    // A second group sharing class B: its relation goes.
    const uint32_t autre = Groupe({{G::Classe, b}});
    Relation(cours, G::Groupe, autre, Semaines(1, 10));
    // The two groups have different components, but both contain class B, which is enough for them
    // to have pupils in common.
    EXPECT_TRUE(GroupeAElevesCommunsDansCours(autre, cours, S::Toutes(), true));
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsCoursRessource(true, true));
    EXPECT_TRUE(messages.Contient("Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours"));
    // One group relation is left out of two.
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, G::Groupe, S::Toutes()), 1u);

    // Relations hold genres 0 to 4 only: a byte with bit 7 set names no group here.
    TListeCardinaux liste{};
    EXPECT_TRUE(ListerCoursDeRessourceEtApparentees(G::Groupe, groupe, liste, S::Toutes()));
    // The same list serves both calls, so the count of 0 below also shows that the refused call
    // leaves nothing from the first one in it.
    EXPECT_FALSE(ListerCoursDeRessourceEtApparentees(G::Groupe | 0x80, groupe, liste, S::Toutes()));
    EXPECT_EQ(liste.Nombre, 0u);
    LibererListeCardinaux(liste);
}

TEST_F(RelationsCoursGroupesTest, ComponentPrecisionsAreMendedInTwoPassesAndCancelSilencesTheRest)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t a = Classe("6A"), b = Classe("6B");
    const uint32_t groupe = Groupe({{G::Classe, a}, {G::Classe, b}});
    const uint32_t prof = Professeur("Blanc");
    std::vector<uint32_t> cours;
    // Two courses with the same fault: one shows the message, the other shows that it is silenced.
    for (int i = 0; i < 2; ++i) {
        const uint32_t k = Cours();
        cours.push_back(k);
        const uint32_t t = Relation(k, G::Professeur, prof);
        Relation(k, G::Groupe, groupe);
        Relation(k, G::Classe, a);
        Relation(k, G::Classe, b);
        // The teacher takes the group, class A, not yet class B.
        Preciser(t, k, G::Groupe, groupe);
        Preciser(t, k, G::Classe, a);
    }
    // The first components message answered Cancel: the second course's is not shown.
    messages.Repondre({ResultatMessage::Annuler});
    // Cancel on the first such message silences the next ones but not the mending, so both courses
    // have to be put right in this single run.
    EXPECT_FALSE(VerifierRelationsCoursRessource(true, true));
    size_t composantes = 0;
    for (const std::string& t : messages.Textes())
        if (t.find("Précisions des composantes incohérentes pour la relation cours-groupe ") != std::string::npos) {
            ++composantes;
            // The shown message must offer the way to skip the rest, since Cancel has a meaning
            // here beyond closing it.
            EXPECT_NE(t.find("(annulez pour passer les autres messages sur ce problème)"), std::string::npos);
        }
    EXPECT_EQ(composantes, 1u);
    for (uint32_t k : cours) {
        const auto classeB = std::count_if(precisions.begin(), precisions.end(), [&](const Precision& x) {
            return x.cours == k && x.genre == G::Classe && x.ressource == b;
        });
        // Exactly one precision for class B in each course: it was added where missing, and not a
        // second time by a later pass.
        EXPECT_EQ(classeB, 1) << k;
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(k, G::Groupe, S::Toutes()), 1u);
    }
    messages.Effacer();
    // A second run finds nothing more to say, so the mending in the first was complete.
    EXPECT_TRUE(VerifierRelationsCoursRessource(true, true));
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(RelationsCoursRessourceTest, NarrowWeeksAreWidenedToThePeriodsTheyMeet)
{
    // Lasts until the end of the test and gives the school year weeks 1 to 44 through the course
    // hook.
    TInstallationCrochet annee(CrochetsDesCours().SemainesAnneeScolaire,
                               std::function<S()>([] { return Semaines(1, 44); }));
    // Two periods that join without overlapping, 1 to 17 and 18 to 52, so a narrow relation meets
    // exactly one of them.
    ASSERT_TRUE(CreerPeriode("P1", Semaines(1, 17), 0));
    ASSERT_TRUE(CreerPeriode("P2", Semaines(18, 52), 0));
    const uint32_t cours = Cours();
    // A course without a calendar of its own: the periods of the base.
    auto* c = cadre::Article<TCours>(TableCours);
    // The new course is still current in its work record, so the change goes to the right record
    // without reading it again.
    c->Calendrier = 0;
    ASSERT_TRUE(XiModifier(c));
    const uint32_t n = Relation(cours, G::Salle, Salle("Atelier"), Semaines(1, 3));
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(VerifierRelationsCoursRessource(true, true));
    EXPECT_TRUE(messages.Contient("DomaineRelation incorrect pour la RelationCoursRessource "));
    S semaines;
    DomaineRelationDeRelation(n, semaines);
    // Weeks 1 to 3 meet only P1 and are widened to the whole of it, 1 to 17; P2 is not touched.
    // The second run then finds the weeks in order.
    EXPECT_EQ(semaines, Semaines(1, 17));
    EXPECT_TRUE(VerifierRelationsCoursRessource(true, true));
}

} // namespace test_relations_cours_ressource

namespace test_relations_cours_ressource {

TEST_F(RelationsCoursRessourceTest, MergedRelationsAreTranslatedAndCutToTheRestrictedWeeks)
{
    // The source: a course of its own with a room of two occurrences, weeks 1 to 30, and a teacher.
    const int32_t source = Slot + 1;
    InitialiserInfosBase(source);
    uint32_t coursSource = 0, salleSource = 0, profSource = 0;
    {
        // The source becomes the current base for this block only, so the fixture's helpers write
        // there. Its tables have to be made and initialised first, and at the closing brace the
        // destination is current again.
        BaseCouranteGuard base(source);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        coursSource = Cours();
        salleSource = Salle("Source", 2);
        profSource = Professeur("Source");
        Relation(coursSource, G::Salle, salleSource, Semaines(1, 30));
        Relation(coursSource, G::Professeur, profSource, Semaines(1, 30));
    }
    const uint32_t cours = Cours();
    const uint32_t salle = Salle("Destination", 2);
    InitialiserTranslations();
    // Source number, then destination number. The merge resolves the references of a relation
    // through these entries, so they must be in place before it runs.
    AjouterTranslation(ContexteTable("COURS"), coursSource, cours);
    AjouterTranslation(ContexteTable("SALLE"), salleSource, salle);
    // The unnamed subject is present in both bases and stands for itself; the relation refers to
    // it, so it needs an entry too.
    AjouterTranslation(ContexteTable("MATIERE"), MatiereSansNom(), MatiereSansNom());
    // The teacher has no translation: its relation is not copied.
    TDonneesFusion donnees;
    donnees.Options.FixerCasCalendrier(EtatFusion::CalendriersDestination);
    // The weeks the merge is restricted to. The source relation covers 1 to 30, so what is kept is
    // 1 to 10.
    donnees.Options.Semaines = Semaines(1, 10);
    TypeTransfertBases transfert;
    transfert.Source = source;
    transfert.Destination = Slot;
    transfert.PhaseDemandee = GenreFusion;
    transfert.PhaseCourante = GenreFusion;
    transfert.Donnees = &donnees;
    // The source is not the current base any more, so its table is fetched from the open bases by
    // slot; the destination's comes from the current one.
    TNetXi* tableSource = BasesOuvertes()[size_t(source)]->ChercherTable(TableRelationCoursRessource.nom);
    TNetXi* tableDestination = BaseCourante()->ChercherTable(TableRelationCoursRessource.nom);
    ASSERT_NE(tableSource, nullptr);
    ASSERT_TRUE(FusionnerRelationsCoursRessource(*tableSource, *tableDestination, transfert));
    const std::vector<uint32_t> relations = RelationsDuCours(cours);
    // Two relations in the source, one in the destination: the room's, under the room's
    // destination number.
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(RessourceDeRelation(relations[0]), salle);
    S semaines;
    DomaineRelationDeRelation(relations[0], semaines);
    EXPECT_EQ(semaines, Semaines(1, 10));
    // No translation was given for alternations, and the copied relation carries the default one.
    EXPECT_EQ(AlternanceDeRelation(relations[0]), AlternanceDIdent(IdentAlternanceParDefaut()));
    // The room's relation was the first one added in the source, hence number 1. The merge records
    // where it went, so records merged later can refer to the copy.
    uint32_t traduite = 1;
    EXPECT_TRUE(AppliquerTranslation(traduite, ContexteTable(TableRelationCoursRessource.nom)));
    EXPECT_EQ(traduite, relations[0]);
}

} // namespace test_relations_cours_ressource
