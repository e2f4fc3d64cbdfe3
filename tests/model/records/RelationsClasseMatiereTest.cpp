/*
 * Checks the weighted relations between a class and a subject: how they are stored, created,
 * pruned, read from old streams, merged between bases and used for course weights. The fixture's
 * helpers create the records and return their numbers, and the tests pass those numbers on to
 * build relations and courses. Table functions act on a current record, so a search or creation
 * often has to come just before the call that uses it. Two pieces of state outlive a single call:
 * the list of classes whose relations were deleted, and the cache of course weights. The last test
 * covers a separate work table of pairs awaiting treatment.
 */
#include <gtest/gtest.h>

#include "datafile/Conversion.h"
#include "framework/base/Version.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_relations_classe_matiere {

using S = TypeDomaineHebdomadaire;

// Gives the number of the record that is current in the table, so it must be read straight after
// the creation or search that selected it, before another call on the same table moves on.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Fixture with creation helpers that return 0 when the record is refused, which lets a test build
// its classes, subjects and parts in one line and keep only their numbers.
class RelationsClasseMatiereTest : public vok::test::TablesDeTest {
protected:
    // Base slot the tests run in. Tests that need a second base use Slot + 1, so that neighbouring
    // slot must stay free.
    static constexpr int32_t Slot = 29;
    RelationsClasseMatiereTest()
        : TablesDeTest(Slot, {&TableRelationClasseMatiere, &TableClasse, &TableMatiere, &TableCours,
                                 &TableRelationCoursRessource})
    {
    }
    void TearDown() override
    {
        // The list lives outside the tables and some tests activate it. Left active, it would make
        // a later test collect classes where it expects an inactive list to stay at 0.
        LibererListeCardinaux(ClassesDesRelationsSupprimees());
        TablesDeTest::TearDown();
    }
    // The code is passed for both text arguments, so a search by code finds the subject under the
    // same string.
    static uint32_t Matiere(std::string_view code) { return CreerMatiere(code, code) ? Numero(TableMatiere) : 0; }
    static uint32_t Classe(std::string_view nom) { return CreerClasse(nom) ? Numero(TableClasse) : 0; }
    static uint32_t Partie(std::string_view nom, uint32_t classe)
    {
        // The partition has to exist first because the part refers to it by number. "G1" gives a
        // partition "G1P", and Numero(TablePartition) is evaluated only once that creation has
        // succeeded and made it current.
        if (!CreerPartition(std::string(nom) + "P", classe, 0)
            || !CreerPartieDeClasse(nom, classe, Numero(TablePartition), false))
            return 0;
        return Numero(TablePartieDeClasse);
    }
    // A course of the subject with the resources (genre, record), every week.
    static uint32_t Cours(uint32_t matiere, std::vector<std::pair<uint8_t, uint32_t>> avec,
                          uint8_t statut = StatutCours::Enseignement)
    {
        // This local record serves only to obtain the default weighting that InitialiserCours
        // sets; the course itself is made by CreerCours.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, matiere, c.Ponderation));
        // The number is taken before the resources are attached, since each attachment names its
        // course by number.
        const uint32_t n = CoursCourant();
        for (const auto& [genre, ressource] : avec)
            EXPECT_TRUE(AjouterRessourceAuCours(n, ressource, genre, S::Toutes()));
        return n;
    }
    // Returns 0 both for a missing relation and for a stored weight of 0, so tests that must tell
    // the two apart also call ExisteRelationClasseMatiere.
    static uint32_t Poids(uint32_t classe, uint32_t matiere)
    {
        uint32_t p = 0;
        return PoidsRelationClasseMatiere(classe, matiere, p) ? p : 0;
    }
};

// Follows a handful of relations from creation to repair. Later counts depend on earlier steps:
// three relations exist at the peak, the deletions bring them down to one, and the repair removes
// that one.
TEST_F(RelationsClasseMatiereTest, StoredRecordRefusalsWalksDeletionsCheckAndDump)
{
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B");
    const uint32_t maths = Matiere("MATHS"), hg = Matiere("HG");
    ASSERT_TRUE(CreerRelationClasseMatiere(sixA, maths, 7));
    // Points to the table's record buffer, not to a copy: further down, r shows the weight of
    // whichever relation is current by then.
    auto* r = cadre::Article<TRelationClasseMatiere>(TableRelationClasseMatiere);
    // Expected layout of 16 bytes: the relation's Ident at 0, the class's at 4, the subject's at
    // 8, the weight at 12. Idents are written here, whereas the record in memory refers to class
    // and subject by number.
    std::vector<uint8_t> attendu(16, 0);
    octets::PutU32(&attendu[0], r->Ident);
    octets::PutU32(&attendu[4], IdentClasse(sixA));
    octets::PutU32(&attendu[8], IdentMatiere(maths));
    octets::PutU32(&attendu[12], 7);
    // Filled with a non-zero value so that a byte the writer leaves untouched shows up in the
    // comparison.
    std::vector<uint8_t> o(16, 0xEE);
    cadre::EcrireArticle(TableRelationClasseMatiere, *cadre::Etat(TableRelationClasseMatiere), r, o.data());
    EXPECT_EQ(o, attendu);
    EXPECT_EQ(TracerRelationClasseMatiereCourante(0b111000),
        "RelationClasseMatiere : Classe = " + std::to_string(sixA) + "; Matiere = " + std::to_string(maths)
            + "; Poids = 7;");

    // One relation per pair; no placeholder class, no placeholder subject; any weight is kept.
    EXPECT_FALSE(CreerRelationClasseMatiere(sixA, maths, 2));
    EXPECT_FALSE(CreerRelationClasseMatiere(ClasseSansNom(), hg, 1));
    EXPECT_FALSE(CreerRelationClasseMatiere(sixA, MatiereSansNom(), 1));
    EXPECT_FALSE(CreerRelationClasseMatiere(99, hg, 1));
    ASSERT_TRUE(CreerRelationClasseMatiere(sixA, hg, 0));
    // Kept now because the next creation makes another relation current; the repair message at the
    // end is expected to quote this number.
    const uint32_t relationHg = Numero(TableRelationClasseMatiere);
    ASSERT_TRUE(CreerRelationClasseMatiere(sixB, maths, 1));
    // The relation of 6B was created last and is current, so the one to modify must be selected
    // again first.
    ASSERT_TRUE(ChercherRelationClasseMatiere(sixA, hg));
    ASSERT_TRUE(ModifierPoidsRelationClasseMatiereCourante(250000));
    EXPECT_EQ(Poids(sixA, hg), 250000u);
    // Resets the current record to the default weight of 1, visible through r because it is the
    // same buffer.
    InitialiserRelationClasseMatiereCourante();
    EXPECT_EQ(+r->Poids, 1u);

    std::vector<uint32_t> vus;
    // The walk makes each subject current before calling back, which is why Numero works inside.
    // Returning false lets it continue; true would stop it.
    ParcourirMatieresDeClasse(sixA, [&] {
        vus.push_back(Numero(TableMatiere));
        return false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{maths, hg}));
    vus.clear();
    ParcourirClassesDeMatiere(maths, [&] {
        vus.push_back(Numero(TableClasse));
        return false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{sixA, sixB}));

    // A class or subject that goes takes its relations; the subject knows it is used.
    ASSERT_TRUE(cadre::Chercher(TableMatiere, maths));
    EXPECT_NE(cadre::UtilisationsCourant(TableMatiere, 1u << BitUtilisationMatiere::RelationClasseMatiere), 0u);
    // Deleting through cadre takes the dependent relations along: 6B removes its MATHS relation,
    // then MATHS removes that of 6A, leaving only 6A with HG out of three.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, sixB, true));
    EXPECT_FALSE(ExisteRelationClasseMatiere(sixB, maths));
    ASSERT_TRUE(cadre::Supprimer(TableMatiere, maths, true));
    EXPECT_EQ(cadre::Nombre(TableRelationClasseMatiere), 1u);

    // A relation whose class disappeared behind the unit's back is reported, then deleted on repair.
    ASSERT_TRUE(cadre::Chercher(TableClasse, sixA));
    // Deletes the class directly in the Xi layer, which bypasses the cascade and leaves the HG
    // relation pointing to a missing class.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableClasse)));
    vok::test::MessagesEnregistres boite;
    // With false as first argument the check only reports, so the relation is still counted
    // afterwards. With true it also deletes, yet still returns false because it met an error; only
    // a further run returns true.
    EXPECT_FALSE(VerifierRelationsClasseMatiere(false, true));
    EXPECT_EQ(cadre::Nombre(TableRelationClasseMatiere), 1u);
    EXPECT_FALSE(VerifierRelationsClasseMatiere(true, true));
    // The messages of both runs add up here: the first names the bad reference, the last announces
    // that it could not be corrected.
    ASSERT_EQ(boite.Nombre(), 3u);
    EXPECT_EQ(boite.Recus[0].Texte, "NumeroClasse incorrect pour la relationClasseMatiere RelationClasseMatiere : N\xC2\xB0"
                                        + std::to_string(relationHg) + ";");
    EXPECT_EQ(boite.Recus[2].Texte.rfind("Correction impossible pour la relationClasseMatiere ", 0), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationClasseMatiere), 0u);
    EXPECT_TRUE(VerifierRelationsClasseMatiere(true, true));
}

// Builds relations from courses, then prunes those that no course supports. HG for 5A is created
// by hand without a course, so it survives the completion step but not the pruning.
TEST_F(RelationsClasseMatiereTest, CoursesOfStatusZeroCompleteTheRelationsAndThePruningFollowsThem)
{
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B"), cinqA = Classe("5A");
    const uint32_t groupe = Partie("G1", sixB);
    ASSERT_NE(groupe, 0u);
    const uint32_t maths = Matiere("MATHS"), hg = Matiere("HG"), eps = Matiere("EPS"), latin = Matiere("LATIN");
    ASSERT_TRUE(CreerRelationClasseMatiere(sixA, maths, 6));
    ASSERT_TRUE(CreerRelationClasseMatiere(cinqA, hg, 2));
    // One course with two classes must yield a relation for each of them; 6A already has its own
    // with weight 6.
    Cours(maths, {{GenreRessource::Classe, sixA}, {GenreRessource::Classe, sixB}});
    const uint32_t coursHg = Cours(hg, {{GenreRessource::Classe, sixA}});
    Cours(latin, {{GenreRessource::Partie, groupe}});
    // A course of another status gives nothing.
    Cours(eps, {{GenreRessource::Classe, cinqA}}, StatutCours::Remplacement);

    // As the conversion of a base older than 10.0.2.6 runs it.
    ASSERT_TRUE(EtapeConversionInstallee(EtapeConversion::MatieresClassesDesCours));
    const TypeVersion version{};
    // The step is called straight from the table of conversion steps, indexed by its enum value,
    // so the test covers the installed function.
    EtapesDeConversion()[size_t(EtapeConversion::MatieresClassesDesCours)](TContexteConversion{version, 0, false});
    struct Attendu {
        uint32_t classe, matiere, poids;
    };
    // Existing weights 6 and 2 are kept and the three added relations get 1. That makes five in
    // total, with none for EPS, whose only course is a replacement.
    for (const Attendu& a : {Attendu{sixA, maths, 6}, Attendu{sixA, hg, 1}, Attendu{sixB, maths, 1},
                             Attendu{sixB, latin, 1}, Attendu{cinqA, hg, 2}}) {
        SCOPED_TRACE(std::to_string(a.classe) + "/" + std::to_string(a.matiere));
        EXPECT_TRUE(ExisteRelationClasseMatiere(a.classe, a.matiere));
        EXPECT_EQ(Poids(a.classe, a.matiere), a.poids);
    }
    EXPECT_EQ(cadre::Nombre(TableRelationClasseMatiere), 5u);
    EXPECT_TRUE(RelationClasseMatiereJustifiee(sixB, latin)); // through its part
    // Class 0 is answered with true for EPS, while the same subject is not justified for 5A two
    // lines below.
    EXPECT_TRUE(RelationClasseMatiereJustifiee(0, eps));
    EXPECT_FALSE(RelationClasseMatiereJustifiee(cinqA, hg));
    EXPECT_FALSE(RelationClasseMatiereJustifiee(cinqA, eps));

    // Without an active list nothing is collected; with one, the classes of what went.
    EXPECT_TRUE(SupprimerRelationsClasseMatiereInjustifiees());
    EXPECT_TRUE(RelationsClasseMatiereSupprimees());
    EXPECT_FALSE(ExisteRelationClasseMatiere(cinqA, hg));
    EXPECT_EQ(ClassesDesRelationsSupprimees().Nombre, 0u);
    // The base-wide pruning returns false when it finds nothing left to delete, unlike the variant
    // limited to given classes, which returns true in that case.
    EXPECT_FALSE(SupprimerRelationsClasseMatiereInjustifiees());
    // Initialising the list is what activates it; from here on, pruning records the classes
    // concerned.
    InitialiserListeCardinaux(ClassesDesRelationsSupprimees());
    // This was the only HG course of 6A, so that relation loses its support, while MATHS still has
    // its course.
    ASSERT_TRUE(SupprimerCours(coursHg));
    EXPECT_TRUE(SupprimerRelationsClasseMatiereInjustifiees());
    EXPECT_FALSE(ExisteRelationClasseMatiere(sixA, hg));
    EXPECT_TRUE(ExisteRelationClasseMatiere(sixA, maths));
    ASSERT_EQ(ClassesDesRelationsSupprimees().Nombre, 1u);
    EXPECT_EQ(ClassesDesRelationsSupprimees().Elements[0], sixA);

    // The pruning of some classes only touches those; nothing to delete is a success too.
    ASSERT_TRUE(CreerRelationClasseMatiere(sixA, eps, 3));
    ASSERT_TRUE(CreerRelationClasseMatiere(cinqA, eps, 3));
    // 777 matches no class and does not make the call fail. The EPS relation of 6A is just as
    // unsupported but stays, because 6A is not in the list.
    EXPECT_TRUE(SupprimerRelationsClasseMatiereInjustifieesDesClasses({cinqA, 777}));
    EXPECT_FALSE(ExisteRelationClasseMatiere(cinqA, eps));
    EXPECT_TRUE(ExisteRelationClasseMatiere(sixA, eps));
    // The list accumulates across calls: 6A from the earlier pruning, then 5A.
    EXPECT_EQ(ClassesDesRelationsSupprimees().Nombre, 2u);
    EXPECT_TRUE(SupprimerRelationsClasseMatiereInjustifieesDesClasses({sixB}));
    EXPECT_TRUE(ExisteRelationClasseMatiere(sixB, latin));
}

// Reads relations in the layouts of several base versions, where class and subject come either as
// old numbers to translate or as Idents.
TEST_F(RelationsClasseMatiereTest, OldStreamsByVersion)
{
    const uint32_t maths = Matiere("MATHS");
    const uint32_t sixA = Classe("6A");
    // Older resources: 1 the class, 2 a teacher; older subject 4 is MATHS.
    std::array<uint8_t, TailleRessourceAncienne> ressource{};
    ressource[0] = 2;
    std::memcpy(&ressource[1], "6A", 2);
    ressource[RessourceAncienne::Genre] = GenreRessource::Classe;
    ASSERT_TRUE(AjouterRessourceAncienne(ressource));
    ressource[0] = 1;
    ressource[RessourceAncienne::Genre] = GenreRessource::Professeur;
    ASSERT_TRUE(AjouterRessourceAncienne(ressource));
    // The translations are emptied before being filled, so that an old number without an entry,
    // such as subject 9, is really unknown.
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteRessourcesAnciennes, 1, sixA);
    // The teacher does have a translation, so its record is dropped because of the resource's kind
    // and not for want of a number.
    AjouterTranslation(ContexteRessourcesAnciennes, 2, 1);
    AjouterTranslation(ContexteTable(TableMatiere.nom), 4, maths);

    struct Cas {
        std::array<uint32_t, 3> version;
        size_t lus;   // bytes taken from the stream
        size_t gardes;
    };
    // 12-byte records: the class, a teacher where a class should be, an unknown subject; then the
    // 16-byte layout with Idents.
    std::vector<uint8_t> flux12;
    // Three records make 36 bytes. Only {1, 4, 5} can be kept: the second names the teacher and
    // the third a subject without translation.
    for (const auto& [classe, matiere, poids] : {std::array<uint32_t, 3>{1, 4, 5}, {2, 4, 6}, {1, 9, 7}}) {
        uint8_t r[12];
        octets::PutU32(r, classe);
        octets::PutU32(r + 4, matiere);
        octets::PutU32(r + 8, poids);
        flux12.insert(flux12.end(), r, r + 12);
    }
    std::vector<uint8_t> flux16(16);
    octets::PutU32(&flux16[0], 40);
    octets::PutU32(&flux16[4], IdentClasse(sixA));
    octets::PutU32(&flux16[8], IdentMatiere(maths));
    octets::PutU32(&flux16[12], 5);
    // The first two cases sit on either side of the version where the stream starts to hold
    // relations: 8.0.7 takes 0 bytes even though three records are announced, 8.0.8 takes 36.
    for (const Cas& c : {Cas{{8, 0, 7}, 0, 0}, Cas{{8, 0, 8}, 36, 1}, Cas{{9, 5, 0}, 36, 1}, Cas{{10, 0, 0}, 16, 1}}) {
        SCOPED_TRACE(std::to_string(c.version[0]) + "." + std::to_string(c.version[1]) + "."
                     + std::to_string(c.version[2]));
        // Empties the table between cases, as the same pair comes back and is unique. The callback
        // returns true, and so stops the walk, only if a deletion fails.
        cadre::Parcourir(TableRelationClasseMatiere, 0, [] { return !SupprimerRelationClasseMatiereCourante(true); });
        EnteteBaseCourante().Majeure = c.version[0];
        EnteteBaseCourante().Mineure = c.version[1];
        EnteteBaseCourante().Revision = c.version[2];
        const std::vector<uint8_t>& octets = c.version[0] >= 10 ? flux16 : flux12;
        TFluxAncienFormat lu(octets);
        LireRelationsClasseMatiereBaseAncienne(lu, c.version[0] >= 10 ? 1 : 3, true);
        EXPECT_EQ(lu.Position(), c.lus);
        EXPECT_EQ(cadre::Nombre(TableRelationClasseMatiere), c.gardes);
        if (c.gardes == 1) {
            EXPECT_EQ(Poids(sixA, maths), 5u);
        }
    }
    // Passed over only; a count beyond the stream is refused before anything is read.
    EnteteBaseCourante().Majeure = 9;
    // Minor and revision are still 0 from the last case, so the version is 9.0.0 and records take
    // 12 bytes: three of them use up the 36 exactly.
    TFluxAncienFormat passe(flux12);
    LireRelationsClasseMatiereBaseAncienne(passe, 3, false);
    EXPECT_EQ(passe.Reste(), 0u);
    TFluxAncienFormat court(flux12);
    // Four records would need 48 bytes and the stream has 36.
    EXPECT_THROW(LireRelationsClasseMatiereBaseAncienne(court, 4, true), EReadVokError);
}

// Merges a second base in which the same names carry different numbers. A pair present on both
// sides keeps the destination's weight, and a new pair arrives with its own.
TEST_F(RelationsClasseMatiereTest, AMergeTranslatesBothReferencesAndKeepsTheDestinationsWeight)
{
    const uint32_t sixA = Classe("6A");
    const uint32_t maths = Matiere("MATHS");
    ASSERT_TRUE(CreerRelationClasseMatiere(sixA, maths, 5));
    const int32_t autre = Slot + 1;
    {
        // Makes the other slot current for this block only; the merge below needs the first base
        // current again.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // 6B and PHYS are created first here, so 6A and MATHS get other numbers than in the
        // destination. References copied without translation would point to the wrong records.
        const uint32_t sixB = Classe("6B"), a = Classe("6A");
        const uint32_t phys = Matiere("PHYS"), m = Matiere("MATHS");
        ASSERT_TRUE(CreerRelationClasseMatiere(a, m, 9));
        ASSERT_TRUE(CreerRelationClasseMatiere(sixB, phys, 3));
    }
    DetruireTranslations();
    InitialiserTranslations();
    // Empty hooks replace the start and end of phase while these two objects live, so the merge
    // runs without them.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // 6A with MATHS exists on both sides and stays at 5 instead of 9; 6B with PHYS is added with
    // 3.
    EXPECT_EQ(cadre::Nombre(TableRelationClasseMatiere), 2u);
    EXPECT_EQ(Poids(sixA, maths), 5u);
    // Found by name, because the merge decides which number the class receives in this base.
    ASSERT_TRUE(ChercherClasseDeNom("6B"));
    const uint32_t sixB = Numero(TableClasse);
    ASSERT_TRUE(ChercherMatiereParCode("PHYS"));
    EXPECT_EQ(Poids(sixB, Numero(TableMatiere)), 3u);
    EXPECT_TRUE(VerifierRelationsClasseMatiere(false, false));
}

// The weight of a course for a class is the largest weight of the relations of the subjects it follows
// there, cached per base until a change of the records.
TEST_F(RelationsClasseMatiereTest, TheCourseWeightCacheFollowsTheRelations)
{
    const uint32_t sixA = Classe("6A"), sixB = Classe("6B");
    const uint32_t groupe = Partie("G1", sixB);
    const uint32_t maths = Matiere("MATHS"), hg = Matiere("HG");
    const uint32_t cours = Cours(maths, {{GenreRessource::Classe, sixA}, {GenreRessource::Partie, groupe}});
    // The cache must start empty for the first answers to come from the records made here.
    ReinitialiserCachePoids();
    // No relation exists yet, and the last argument decides the answer: 0 with true, 1 with false.
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, true), 0u);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, false), 1u);

    // The base-wide update creates the relations the courses need and drops the others.
    ASSERT_TRUE(CreerRelationClasseMatiere(sixA, hg, 8));
    // Creates MATHS for 6A, and for 6B through its part, both with weight 1, and removes HG for
    // 6A, which has no course.
    MettreAJourRelationsClasseMatiereDeLaBase(false);
    EXPECT_FALSE(ExisteRelationClasseMatiere(sixA, hg));
    EXPECT_EQ(Poids(sixB, maths), 1u);
    ModifierPoidsClassesMatieres(4, {sixA}, {maths});
    ModifierPoidsClassesMatieres(6, {sixB}, {maths});
    // Two classes of one course keep their own value; a part answers for its class.
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, true), 4u);
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Partie, groupe, cours, true), 6u);

    // Cached: a weight written behind the unit's back is not seen...
    ASSERT_TRUE(ChercherRelationClasseMatiere(sixA, maths));
    auto* r = cadre::Article<TRelationClasseMatiere>(TableRelationClasseMatiere);
    r->Poids = 30;
    // Writing through the Xi layer does not signal a change, so the cached 4 is still returned
    // although the record now holds 30.
    ASSERT_TRUE(XiModifier(r));
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, true), 4u);
    // ...until a change goes through the tables, which empties the cache.
    ASSERT_TRUE(ChercherRelationClasseMatiere(sixA, maths));
    ASSERT_TRUE(ModifierPoidsRelationClasseMatiereCourante(9));
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, true), 9u);
    // The course holds only a part of 6B, yet asking for the class itself gives that class's
    // weight too.
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixB, cours, true), 6u);
    // A load starts the cache empty, whatever the generation of changes says.
    ASSERT_TRUE(ChercherRelationClasseMatiere(sixA, maths));
    r->Poids = 12;
    ASSERT_TRUE(XiModifier(r));
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, true), 9u);
    // After this call the weight of 12, also written directly, becomes visible in place of the
    // cached 9.
    ASSERT_TRUE(BaseCourante()->SurApresChargement());
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, cours, true), 12u);

    // The course gone, the update of its classes prunes their relations and collects them.
    InitialiserListeCardinaux(ClassesDesRelationsSupprimees());
    AjouterDansListeTriee(999, ClassesDesRelationsSupprimees()); // from an earlier update
    const uint32_t autre = Cours(hg, {{GenreRessource::Classe, sixA}});
    ASSERT_TRUE(SupprimerCours(cours));
    const std::vector<uint32_t> classes{sixA, sixB};
    // Creates HG for 6A from the new course and prunes both MATHS relations, which lost their only
    // course. The list is restarted on the way: 999 is gone and only 6A and 6B remain.
    MettreAJourRelationsClasseMatiereDesCours({autre}, false, &classes);
    EXPECT_EQ(Poids(sixA, hg), 1u);
    EXPECT_FALSE(ExisteRelationClasseMatiere(sixA, maths));
    EXPECT_FALSE(ExisteRelationClasseMatiere(sixB, maths));
    const TListeCardinaux& touchees = ClassesDesRelationsSupprimees();
    EXPECT_EQ(std::vector<uint32_t>(touchees.Elements, touchees.Elements + touchees.Nombre),
              (std::vector<uint32_t>{sixA, sixB}));
    EXPECT_EQ(PoidsDuCoursPourClasse(GenreRessource::Classe, sixA, autre, true), 1u);
}

// The pairs awaiting treatment: a work table each base gets with its tables, unique on (class, subject),
// emptied by its reset.
TEST_F(RelationsClasseMatiereTest, ThePairsAwaitingTreatmentAreABaseWorkTableThatTheResetEmpties)
{
    TTraitementClasseMatiere* t = TableTraitementClasseMatiere();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(XiNombreArticles(t), 0u);
    // Fetches the table at each call instead of capturing t, so it also works after the reset. The
    // pair is written into the record buffer, then XiAjouter refuses it if the key exists.
    const auto ajouter = [](uint32_t classe, uint32_t matiere) {
        TTraitementClasseMatiere* h = TableTraitementClasseMatiere();
        *h = {classe, matiere};
        return XiAjouter(h);
    };
    EXPECT_TRUE(ajouter(1, 2));
    // The key is ordered: (2, 1) is another pair than (1, 2) and is accepted.
    EXPECT_TRUE(ajouter(2, 1));
    EXPECT_FALSE(ajouter(1, 2)) << "a pair twice";
    EXPECT_EQ(XiNombreArticles(t), 2u);

    ReinitialiserTraitementClasseMatiere();
    // The pointer is fetched again after the reset rather than reused.
    t = TableTraitementClasseMatiere();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(XiNombreArticles(t), 0u);
    EXPECT_TRUE(ajouter(1, 2)) << "the table works again";
    // Never saved: a base of its own in another slot starts empty.
    {
        vok::test::GardeEmplacementBase autre(Slot + 1);
        ASSERT_NE(CreerBaseCourante(), nullptr);
        RecreerToutesLesTables();
        ASSERT_NE(TableTraitementClasseMatiere(), nullptr);
        EXPECT_EQ(XiNombreArticles(TableTraitementClasseMatiere()), 0u);
    }
    // Back in the first slot, the pair added after the reset is still there, so creating the other
    // base's tables did not touch this one.
    EXPECT_EQ(XiNombreArticles(TableTraitementClasseMatiere()), 1u);
}

} // namespace test_relations_classe_matiere
