/*
 * Exercises the structures that gather forecast class services sharing a kind of duration, a
 * discipline, a subject and hours, and the display that lists them for a level. Services are
 * linked to structures by relation records; from these come the head count, the hours and the
 * number of structures. Changing a service moves it between structures, so many tests first strip
 * the automatic ones and build their own. Most calls work on the current record of a table, and
 * the helpers take care to leave the expected one current. The later tests save, reload or merge
 * whole bases and then compare what each structure holds.
 */
#include "settings/InfosBase.h"
#include "forecast/displays/WinAffStructurePrev.h"
#include "model/records/Niveaux.h"

#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServi.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace test_structures_classes_prev {

// One hour as a fraction of a day: a reduced duration of 1.5 hours is stored as 0.0625.
constexpr double Heure = 1.0 / 24;

// Opens the listed tables in a slot of its own and offers helpers that build classes, services and
// structures. The display tests further down derive from it.
class WinStructureClassePrevTest : public vok::test::TablesDeTest {
protected:
    // The slot of the base under test. The merge test also takes the following one, so both have
    // to be free.
    static constexpr int32_t Slot = 29;
    vok::test::MessagesEnregistres boite;
    WinStructureClassePrevTest()
        : TablesDeTest(Slot, {&TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableDiscipline,
                              &TableClassePrev, &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableRelationServiceClassePrevMatiereMef, &TableRelationClassePrevMEF, &TableMEF,
                              &TableRelationMatiereMEF, &TableMatiere, &TablePonderation, &TableModalite, &TableNiveau})
    {
    }

    void SetUp() override
    {
        // The base set-up comes first, because the two disciplines are written into the tables it
        // prepares.
        TablesDeTest::SetUp();
        d1 = Discipline("MATHS");
        d2 = Discipline("LETTRES");
    }

    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDiscipline(nom)) << nom;
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClassePrev(nom)) << nom;
        return ClassePrevCourante();
    }
    static uint32_t Matiere(const char* code)
    {
        // An existing subject is reused, so that services made with the same code share one
        // subject; regrouping their structures depends on it. Both ways leave that subject
        // current.
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Mef(const std::string& code, uint32_t eleves = 0)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", "Libelle " + code, true)) << code;
        const uint32_t m = MEFCourant();
        // With 0 pupils the head count of the MEF is left as its creation made it.
        if (eleves != 0)
            EXPECT_TRUE(ModifierEffectifMEF(m, eleves));
        return m;
    }
    // A relation of the MEF for the subject with its school hours, current.
    static uint32_t Relation(uint32_t mef, uint32_t matiere, double classe, double dedoublee = 0, double reduite = 0)
    {
        // The new relation is current and the three setters work on it. It stays current on
        // return, and several tests go on to set its discipline or group size.
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
        const uint32_t r = RelationMatiereMEFCourante();
        EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(classe * Heure));
        EXPECT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(dedoublee * Heure));
        EXPECT_TRUE(ModifierDureeReduiteEtablissementRelationCourante(reduite * Heure));
        return r;
    }
    // A class service made through its unit, of discipline d1; its pupils per group come from a subject-MEF
    // relation linked to it (none for the largest value). The structures its durations made are taken away
    // again: the tests below build theirs by hand, `garder` keeps them.
    uint32_t Service(uint32_t classe, double classeH, double dedoubleeH, double reduiteH, int32_t effectif = 20,
                     uint32_t parGroupe = 12, const char* matiere = "M7", bool garder = false)
    {
        // The durations are set one at a time through the ordinary setters, each of which may
        // create structures for the service; that is why the clean-up below comes after them. Not
        // static, because it uses the fixture's d1.
        const uint32_t m = Matiere(matiere);
        EXPECT_TRUE(AjouterServiceClassePrev(0, classe, m, 0));
        const uint32_t n = NumeroServiceClassePrevCourant();
        EXPECT_TRUE(ModifierDisciplineServiceClassePrev(d1));
        EXPECT_TRUE(ModifierEffectifServiceClassePrev(effectif));
        EXPECT_TRUE(ModifierDureeClasseServiceClassePrev(classeH * Heure));
        EXPECT_TRUE(ModifierDureeDedoubleeServiceClassePrev(dedoubleeH * Heure));
        EXPECT_TRUE(ModifierDureeReduiteServiceClassePrev(reduiteH * Heure));
        if (parGroupe != std::numeric_limits<uint32_t>::max()) {
            // The service number makes the MEF code unique. The relation has no hours: it is there
            // only to carry the group size, which a service finds through its link.
            const uint32_t r = Relation(Mef("PG" + std::to_string(n)), m, 0);
            // Works on the relation that the helper above has just left current.
            EXPECT_TRUE(ModifierEffectifParGroupeRelationCourante(parGroupe));
            EXPECT_TRUE(AjouterLienServiceClassePrevMatiereMef(n, r));
        }
        // The automatic structures go before the test adds its own, or the counts of structures
        // would include both.
        if (!garder)
            EXPECT_TRUE(RetirerServiceDesStructures(n, GenresStructure::Tous));
        // The steps above may have moved the current service, so it is searched for again for
        // callers that go on with it.
        EXPECT_TRUE(cadre::Chercher(TableServiceClassePrev, n));
        return n;
    }
    // A child of the service (which then has sub-services), in no structure.
    static uint32_t Fils(uint32_t service)
    {
        EXPECT_TRUE(AjouterFilsServiceClassePrev(service));
        const uint32_t f = NumeroServiceClassePrevCourant();
        // A child may come with structures of its own; they are removed for the same reason as in
        // the service helper.
        EXPECT_TRUE(RetirerServiceDesStructures(f, GenresStructure::Tous));
        return f;
    }
    // The service current for one of its unit's setters.
    static bool Sur(uint32_t service, const std::function<bool()>& setter)
    {
        // The setter runs only when the service was found, so a wrong number cannot change
        // whichever service happened to be current.
        return cadre::Chercher(TableServiceClassePrev, service) && setter();
    }
    // A structure of one kind holding the services.
    static uint32_t Structure(uint8_t genre, const std::vector<uint32_t>& liste, uint32_t discipline)
    {
        // Made and filled by hand, without the conditions that regrouping imposes. Tests can thus
        // put services of different classes, hours or kinds together as they need.
        EXPECT_TRUE(CreerStructureClassePrev(discipline, genre, 0));
        const uint32_t st = StructureClassePrevCourante();
        for (uint32_t s : liste)
            EXPECT_TRUE(CreerRelationStructureService(st, s));
        // Comes after the links, because the number depends on the services held.
        EXPECT_TRUE(RecalculerNombreStructures(st));
        return st;
    }
    static std::vector<uint32_t> StructuresDe(uint32_t service)
    {
        std::vector<uint32_t> vues;
        // The comma expression records the number and then returns false, which lets the walk
        // continue. The same form is used in the other collecting walks.
        PourChaqueStructureDuService(service, [&] { return vues.push_back(StructureClassePrevCourante()), false; });
        return vues;
    }
    static std::vector<uint32_t> ServicesDe(uint32_t structure)
    {
        std::vector<uint32_t> vus;
        PourChaqueServiceDeStructure(structure, [&](uint32_t s) { return vus.push_back(s), false; });
        return vus;
    }
    // The service's structure of a kind, 0 when it has none.
    static uint32_t StructureDeGenre(uint32_t service, uint8_t genre)
    {
        // Changing the hours or the discipline can move a service to another structure, so the
        // tests ask again by kind instead of keeping an old number.
        for (uint32_t st : StructuresDe(service))
            if (GenreDureeStructure(st) == genre)
                return st;
        return 0;
    }

    uint32_t d1 = 0, d2 = 0;
};

// Checks the rule that gives the number of structures for each of the three kinds, both as
// computed and as stored in the record.
TEST_F(WinStructureClassePrevTest, TheNumberOfStructuresByKind)
{
    const uint32_t a = Classe("4A"), b = Classe("4B"), c = Classe("4C");
    struct Cas {
        const char* nom;
        uint8_t genre;
        std::vector<uint32_t> classes;
        std::vector<int32_t> effectifs;
        uint32_t parGroupe;
        // The head count entered by hand; -1 means that none was entered and the sum of the
        // services applies.
        int32_t saisi;
        uint32_t attendu;
    };
    // Whole class counts distinct classes, so a, b, b gives 2. Split gives 2 whatever the classes.
    // Reduced divides the pupils by the group size and rounds up: 25 / 12 gives 3, 24 / 12 gives
    // 2. An entered 25 wins over the 4 pupils of the service. With a group size of 0 or no
    // relation the answer is 0, not a division by zero.
    const Cas cas[] = {
        {"whole class: its classes", 0, {a, b, b}, {10, 10, 10}, 12, -1, 2},
        {"split: 2 even for three classes", 1, {a, b, c}, {10, 10, 10}, 12, -1, 2},
        {"reduced 25 pupils, 12 per group", 2, {a, b}, {12, 13}, 12, -1, 3},
        {"reduced 24 pupils, 12 per group", 2, {a, b}, {12, 12}, 12, -1, 2},
        {"reduced, entered head count 25", 2, {a}, {4}, 12, 25, 3},
        {"reduced without group size", 2, {a}, {25}, 0, -1, 0},
        {"reduced without subject-MEF relation", 2, {a}, {25}, std::numeric_limits<uint32_t>::max(), -1, 0},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        std::vector<uint32_t> liste;
        // Makes one service for each class listed, so the two vectors of a case must have the same
        // length.
        for (size_t i = 0; i < x.classes.size(); ++i)
            liste.push_back(Service(x.classes[i], 1, 1, 1, x.effectifs[i], x.parGroupe));
        const uint32_t st = Structure(x.genre, liste, d1);
        if (x.saisi != -1)
            ASSERT_TRUE(ModifierEffectifStructure(st, x.saisi));
        EXPECT_EQ(NombreStructuresCalcule(st), x.attendu);
        // The stored number has to agree with the computed one, which shows that entering a head
        // count also refreshes the record.
        EXPECT_EQ(NombreStructuresStructure(st), x.attendu);
    }
}

// Takes two services through creation, switching off, regrouping, removal and detaching. The rule
// followed is that a shared structure outlives the departure of one service, while a structure
// losing its last one disappears.
TEST_F(WinStructureClassePrevTest, StructuresFollowTheirServicesAsTheyComeAreDetachedAndGo)
{
    const uint32_t a = Classe("5A"), b = Classe("5B");
    const uint32_t s1 = Service(a, 2, 0, 1.5, 20), s2 = Service(b, 2, 0, 1.5, 22);
    // The helper had removed the automatic structures, so they are asked for again here.
    ASSERT_TRUE(CreerStructuresDuService(s1, GenresStructure::Tous));
    // No split hours: the whole-class and reduced structures only.
    const std::vector<uint32_t> de1 = StructuresDe(s1);
    ASSERT_EQ(de1.size(), 2u);
    EXPECT_EQ(GenreDureeStructure(de1[0]), 0);
    EXPECT_EQ(GenreDureeStructure(de1[1]), 2);
    // Nothing was entered, hence -1, and the effective head count is the 20 pupils of the service.
    EXPECT_EQ(EffectifSaisiStructure(de1[0]), -1);
    EXPECT_EQ(EffectifStructure(de1[0]), 20);
    EXPECT_EQ(DisciplineStructure(de1[0]), d1);
    EXPECT_DOUBLE_EQ(DureeStructure(de1[1]), 1.5 * Heure);
    // A deactivated service, or a kind left out of the set, gets none; switched on again it has its own.
    ASSERT_TRUE(Sur(s2, [] { return ModifierDesactiveServiceClassePrev(true); }));
    EXPECT_TRUE(CreerStructuresDuService(s2, GenresStructure::Tous));
    EXPECT_TRUE(StructuresDe(s2).empty());
    ASSERT_TRUE(Sur(s2, [] { return ModifierDesactiveServiceClassePrev(false); }));
    // Switching the service on again was enough to bring its structures back; the explicit request
    // that follows must find them and add nothing.
    EXPECT_EQ(StructuresDe(s2).size(), 2u);
    ASSERT_TRUE(CreerStructuresDuService(s2, GenresStructure::Tous));
    EXPECT_EQ(StructuresDe(s2).size(), 2u) << "no second structure of a kind";
    ASSERT_TRUE(RetirerServiceDesStructures(s2, GenresStructure::Tous));
    // Only the whole-class kind is asked for, so the reduced hours of this service stay without a
    // structure. With the two of the first service that makes three.
    ASSERT_TRUE(CreerStructuresDuService(s2, GenresStructure::Classe));
    ASSERT_EQ(StructuresDe(s2).size(), 1u);
    EXPECT_EQ(NombreDeStructuresClassePrev(), 3u);

    // Both whole-class structures regrouped, then the second service taken out again.
    ASSERT_TRUE(RegrouperStructures({de1[0], StructuresDe(s2)[0]}));
    EXPECT_EQ(ServicesDe(de1[0]), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(TexteClassesStructure(de1[0]), "2 classes\u00a0: 5A, 5B");
    // Regrouping leaves the number to be computed, so it is asked for explicitly: two classes, two
    // structures.
    ASSERT_TRUE(RecalculerNombreStructures(de1[0]));
    EXPECT_EQ(NombreStructuresStructure(de1[0]), 2u);
    // Entered so that the removal has something to cancel: a head count given for two classes no
    // longer fits one, and it is expected back at -1.
    ASSERT_TRUE(ModifierEffectifStructure(de1[0], 40));
    ASSERT_TRUE(RetirerServiceDesStructures(s2, GenresStructure::Tous));
    EXPECT_EQ(ServicesDe(de1[0]), std::vector<uint32_t>{s1});
    EXPECT_EQ(EffectifSaisiStructure(de1[0]), -1);
    EXPECT_EQ(NombreStructuresStructure(de1[0]), 1u);
    EXPECT_EQ(TexteClassesStructure(de1[0]), "5A");
    // The lone service of a structure takes it with it.
    ASSERT_TRUE(RetirerServiceDesStructures(s1, GenresStructure::Reduite));
    EXPECT_FALSE(StructureClassePrevExiste(de1[1]));
    EXPECT_EQ(StructuresDe(s1), std::vector<uint32_t>{de1[0]});

    // Detaching the lone service changes nothing; from a shared structure it gets one of its own.
    const uint32_t avant = NombreDeStructuresClassePrev();
    EXPECT_TRUE(DetacherServiceDeToutesStructures(s1));
    EXPECT_EQ(NombreDeStructuresClassePrev(), avant);
    // The second service has no structure left, so it is put by hand into the first one's to make
    // it shared again.
    ASSERT_TRUE(CreerRelationStructureService(de1[0], s2));
    // Taking a service out for good and detaching it are different: here it gets a new structure
    // of the same kind, hence one more than before.
    ASSERT_TRUE(DetacherService(de1[0], s2));
    EXPECT_EQ(NombreDeStructuresClassePrev(), avant + 1);
    // Detaching creates and fills another structure on the way, but leaves the original one
    // current.
    EXPECT_EQ(StructureClassePrevCourante(), de1[0]);
    const std::vector<uint32_t> de2 = StructuresDe(s2);
    ASSERT_EQ(de2.size(), 1u);
    EXPECT_NE(de2[0], de1[0]);
    EXPECT_EQ(GenreDureeStructure(de2[0]), 0);
    EXPECT_EQ(NombreStructuresStructure(de2[0]), 1u);
    // Ungrouping leaves each service in a structure of its own.
    ASSERT_TRUE(RegrouperStructures({de1[0], de2[0]}));
    ASSERT_TRUE(DegrouperStructure(de1[0]));
    EXPECT_EQ(StructuresDe(s1).size(), 1u);
    EXPECT_EQ(StructuresDe(s2).size(), 1u);
    // One structure each and not the same one: ungrouping has undone the sharing.
    EXPECT_NE(StructuresDe(s1), StructuresDe(s2));
}

// Goes through the conditions for regrouping: at least two different existing structures with the
// same kind, discipline, subject and hours. A refusal must leave the tables as they were.
TEST_F(WinStructureClassePrevTest, RegroupingSumsTheEnteredHeadCountsOrRefusesAndChangesNothing)
{
    const uint32_t a = Classe("6A"), b = Classe("6B");
    // The first two services have equal reduced hours and can go together; the third has 2 hours
    // instead of 1 and serves as the mismatch.
    const uint32_t s1 = Service(a, 0, 0, 1), s2 = Service(b, 0, 0, 1), s3 = Service(b, 0, 0, 2);
    const uint32_t x = Structure(2, {s1}, d1), y = Structure(2, {s2}, d1);
    ASSERT_TRUE(ModifierEffectifStructure(x, 12));
    ASSERT_TRUE(ModifierEffectifStructure(y, 0));
    const uint32_t autreGenre = Structure(1, {s2}, d1), autreDiscipline = Structure(2, {s2}, d2),
                   autreDuree = Structure(2, {s3}, d1);
    // In order: one structure alone, another kind, another discipline, other hours, the same
    // structure twice, and an unknown number.
    for (const std::vector<uint32_t>& refus :
         {std::vector<uint32_t>{x}, {x, autreGenre}, {x, autreDiscipline}, {x, autreDuree}, {x, x}, {x, 999}}) {
        SCOPED_TRACE(refus.size());
        EXPECT_FALSE(StructuresRegroupables(refus));
        EXPECT_FALSE(RegrouperStructures(refus));
        // The number of structures, the services and the entered head count are read again after
        // each refusal, to catch a regrouping that stopped half-way.
        EXPECT_EQ(NombreDeStructuresClassePrev(), 5u);
        EXPECT_EQ(ServicesDe(x), std::vector<uint32_t>{s1});
        EXPECT_EQ(EffectifSaisiStructure(x), 12);
    }
    // Another subject in the first leaf service refuses too.
    const uint32_t m7 = Matiere("M7"), m8 = Matiere("M8");
    // Only the subject changes here, with kind, discipline and hours still equal, so the refusal
    // can come from nothing else.
    ASSERT_TRUE(Sur(s2, [m8] { return ModifierMatiereServiceClassePrev(m8); }));
    EXPECT_FALSE(StructuresRegroupables({x, y}));
    // The subject is put back, otherwise the regrouping below would be refused too.
    ASSERT_TRUE(Sur(s2, [m7] { return ModifierMatiereServiceClassePrev(m7); }));

    // 12 and 0 entered: the services' sum applies, and the number waits to be computed.
    ASSERT_TRUE(RegrouperStructures({x, y}));
    EXPECT_FALSE(StructureClassePrevExiste(y));
    EXPECT_EQ(ServicesDe(x), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(EffectifSaisiStructure(x), -1);
    // 20 + 20 pupils, the helper's default head count for each service.
    EXPECT_EQ(EffectifStructure(x), 40);
    // Zero stands for a number not computed yet; it is not the answer for this structure.
    EXPECT_EQ(NombreStructuresStructure(x), 0u);
    EXPECT_TRUE(StructureRegroupee(x));
    EXPECT_TRUE(EffectifStructureSaisissable(x));
}

// A structure already at -1 whose services changed under it: entering -1 again gives its number again.
TEST_F(WinStructureClassePrevTest, EnteringTheSameHeadCountStillRecomputesTheNumber)
{
    // 24 pupils in groups of 12 give 2 structures.
    const uint32_t s = Service(Classe("3A"), 0, 0, 1, 24, 12);
    const uint32_t st = Structure(2, {s}, d1);
    EXPECT_EQ(NombreStructuresStructure(st), 2u);
    // The service's new head count is recounted by its structure; a number left stale is given again.
    ASSERT_TRUE(ModifierEffectifServiceClassePrevDeNumero(s, 30));
    EXPECT_EQ(NombreStructuresStructure(st), 3u);
    // A wrong number is forced into the record while the entered head count stays at -1. If
    // entering an equal value were treated as no change, the 0 would remain.
    ASSERT_TRUE(ModifierNombreStructures(st, 0));
    ASSERT_TRUE(ModifierEffectifStructure(st, -1));
    EXPECT_EQ(NombreStructuresStructure(st), 3u);
}

// Covers the link table: no duplicates, no links to missing records, and walks that go on when the
// callback deletes the relation they stand on.
TEST_F(WinStructureClassePrevTest, RelationsAreUniqueAndWalksSurviveTheDeletionOfTheCurrentOne)
{
    const uint32_t a = Classe("2A");
    const uint32_t s1 = Service(a, 1, 0, 0), s2 = Service(a, 1, 0, 0), s3 = Service(a, 1, 0, 0);
    const uint32_t x = Structure(0, {s1, s2, s3}, d1), y = Structure(0, {s2}, d1);
    const uint32_t relations = NombreRelationsStructureService();
    // The pair exists already, then the service is unknown, then the structure. The count
    // afterwards shows that no refused relation was left behind.
    EXPECT_FALSE(CreerRelationStructureService(x, s2));
    EXPECT_FALSE(CreerRelationStructureService(x, 999));
    EXPECT_FALSE(CreerRelationStructureService(999, s1));
    EXPECT_EQ(NombreRelationsStructureService(), relations);
    EXPECT_EQ(StructuresDe(s2), (std::vector<uint32_t>{x, y}));
    EXPECT_EQ(NombreServicesStructure(x), 3u);

    // The first leaf passes over services with sub-services.
    Fils(s1);
    uint32_t feuille = 0;
    ASSERT_TRUE(PremierServiceFeuilleDeStructure(x, feuille));
    EXPECT_EQ(feuille, s2);
    Fils(s2);
    Fils(s3);
    EXPECT_FALSE(PremierServiceFeuilleDeStructure(x, feuille));
    EXPECT_FALSE(StructureAUnServiceFeuille(x));
    // The hours of a structure are those of its first leaf service; with none left the answer is
    // 0.
    EXPECT_DOUBLE_EQ(DureeStructure(x), 0.0);

    std::vector<uint32_t> vus;
    // The callback deletes the very relation being visited. All three services must still be seen,
    // so the walk may not depend on the deleted record to find the next one.
    PourChaqueServiceDeStructure(x, [&](uint32_t s) {
        vus.push_back(s);
        return SupprimerRelationStructureServiceCourante(), false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{s1, s2, s3}));
    // Deleting the relations directly leaves the structure in place, empty; only the functions
    // that remove a service from its structures delete an emptied one.
    EXPECT_EQ(NombreServicesStructure(x), 0u);
    vus.clear();
    PourChaqueStructureDuService(s2, [&] {
        vus.push_back(StructureClassePrevCourante());
        return SupprimerRelationStructureServiceCourante(), false;
    });
    // Only y is left for this service, because its relation to x went in the walk above.
    EXPECT_EQ(vus, std::vector<uint32_t>{y});
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
}

// Compares the two kinds of record with bytes laid out by hand, reloads them, and then feeds the
// reader unknown references and a truncated file.
TEST_F(WinStructureClassePrevTest, RecordsByteForByteAndWhatReadingDrops)
{
    const uint32_t s = Service(Classe("1A"), 1, 0, 0);
    const uint32_t st = Structure(1, {s}, d2);
    ASSERT_TRUE(ModifierEffectifStructure(st, 17));
    // A structure takes 20 bytes: its Ident, the Ident of its discipline, the entered head count,
    // the kind in one byte followed by three zero bytes, and the number. A head count of -1 is
    // written as the unsigned word with all bits set.
    auto structureAttendue = [](uint32_t ident, uint32_t discipline, int32_t effectif, uint8_t genre, uint32_t nombre) {
        std::vector<uint8_t> o(20, 0);
        octets::PutU32(&o[0], ident);
        octets::PutU32(&o[4], discipline);
        octets::PutU32(&o[8], uint32_t(effectif));
        o[12] = genre;
        octets::PutU32(&o[16], nombre);
        return o;
    };
    // A relation takes 12 bytes, three Idents: its own, the structure's and the service's.
    auto relationAttendue = [](uint32_t ident, uint32_t structure, uint32_t service) {
        std::vector<uint8_t> o(12, 0);
        octets::PutU32(&o[0], ident);
        octets::PutU32(&o[4], structure);
        octets::PutU32(&o[8], service);
        return o;
    };
    std::vector<uint8_t> ecrit(20, 0);
    ASSERT_TRUE(cadre::Chercher(TableStructureClassePrev, st));
    cadre::EcrireArticle(TableStructureClassePrev, *cadre::Etat(TableStructureClassePrev), ArticleStructureClassePrev(),
                         ecrit.data());
    // The last value is 2 because a split structure counts two groups, whatever the 17 pupils
    // entered.
    EXPECT_EQ(ecrit, structureAttendue(IdentStructureClassePrev(st), IdentDiscipline(d2), 17, 1, 2));
    // Makes the relation current, as the write below takes the current one.
    ASSERT_TRUE(ChercherRelationStructureService(st, s));
    std::vector<uint8_t> lien(12, 0);
    cadre::EcrireArticle(TableRelationStructureServiceClassePrev, *cadre::Etat(TableRelationStructureServiceClassePrev),
                         RelationStructureServiceCourante(), lien.data());
    EXPECT_EQ(lien, relationAttendue(RelationStructureServiceCourante()->Ident, IdentStructureClassePrev(st),
                                     IdentServiceClassePrev(s)));

    // Saved and read back as they stand.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), ecrit.begin(), ecrit.end()), image.end());
    EXPECT_NE(std::search(image.begin(), image.end(), lien.begin(), lien.end()), image.end());
    // Emptied first, so that the structure and its service can only come from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreDeStructuresClassePrev(), 1u);
    const uint32_t lue = StructureClassePrevDIdent(IdentStructureClassePrev(st));
    EXPECT_EQ(EffectifSaisiStructure(lue), 17);
    EXPECT_EQ(ServicesDe(lue), std::vector<uint32_t>{s});

    // An unknown discipline drops the structure, a later larger Ident still raises the counter.
    auto& etat = *cadre::Etat(TableStructureClassePrev);
    const auto& disposition = cadre::DispositionCourante(TableStructureClassePrev);
    TStructureClassePrev luS{};
    // Ident 9999 names no discipline, so the record is refused.
    EXPECT_FALSE(cadre::LireArticle(TableStructureClassePrev, etat, disposition,
                                    structureAttendue(50, 9999, -1, 0, 0).data(), &luS, 0x40));
    // The last argument is the position of the record in the file. It is kept in the record read,
    // as the check on 0x60 shows.
    ASSERT_TRUE(cadre::LireArticle(TableStructureClassePrev, etat, disposition,
                                   structureAttendue(60, IdentDiscipline(d1), -1, 2, 3).data(), &luS, 0x60));
    EXPECT_EQ(+luS.Discipline, d1);
    EXPECT_EQ(+luS.Effectif, -1);
    EXPECT_EQ(+luS.Position, 0x60);
    // The counter must reach the largest Ident read, so that a record created later does not take
    // one already in use.
    EXPECT_EQ(etat.dernierIdent, 60u);
    // A relation naming an unknown structure or service is dropped.
    auto& etatR = *cadre::Etat(TableRelationStructureServiceClassePrev);
    const auto& dispositionR = cadre::DispositionCourante(TableRelationStructureServiceClassePrev);
    TRelationStructureServiceClassePrev luR{};
    EXPECT_TRUE(cadre::LireArticle(TableRelationStructureServiceClassePrev, etatR, dispositionR,
                                   relationAttendue(8, IdentStructureClassePrev(lue), IdentServiceClassePrev(s)).data(),
                                   &luR, 0));
    EXPECT_EQ(+luR.ServiceClassePrev, s);
    // Each end is tried unknown in turn while the other is valid, so both references are shown to
    // be checked.
    EXPECT_FALSE(cadre::LireArticle(TableRelationStructureServiceClassePrev, etatR, dispositionR,
                                    relationAttendue(9, 999, IdentServiceClassePrev(s)).data(), &luR, 0));
    EXPECT_FALSE(cadre::LireArticle(TableRelationStructureServiceClassePrev, etatR, dispositionR,
                                    relationAttendue(9, IdentStructureClassePrev(lue), 999).data(), &luR, 0));

    // A file cut inside the relations is refused naming the base file and the table, nothing kept.
    const auto trouve = std::find_end(image.begin(), image.end(), lien.begin(), lien.end());
    const std::vector<uint8_t> coupe(image.begin(), trouve + 6);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(coupe));
    // The refusal kept by the base is turned into text with the file name supplied here; the user
    // must be able to read which file and which table failed.
    const std::string refus = TexteRefusBase(BaseCourante()->Refus, "/bases/college.vok");
    EXPECT_NE(refus.find("«\u00a0/bases/college.vok\u00a0»"), std::string::npos) << refus;
    EXPECT_NE(refus.find("RELATIONSTRUCTURESERVICECLASSEPREV"), std::string::npos) << refus;
}

// Checks what the verification does with a structure that has no service, then the text form of
// both records, then a service missing from a damaged base.
TEST_F(WinStructureClassePrevTest, TheCheckDeletesAStructureWithoutServicesAndTheDumpsFollowTheirFormats)
{
    const uint32_t s = Service(Classe("TA"), 1, 0, 0);
    const uint32_t avec = Structure(0, {s}, d1);
    // Created without any relation, which is the state the check has to find.
    ASSERT_TRUE(CreerStructureClassePrev(d1, 2, 0));
    const uint32_t sans = StructureClassePrevCourante();
    // Without repair the empty structure is reported and kept.
    EXPECT_FALSE(VerifierStructuresClassePrev(false, true));
    EXPECT_TRUE(StructureClassePrevExiste(sans));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Aucun service de classe prev associ\xC3\xA9 \xC3\xA0 la StructureClassePrev "
                                 "StructureClassePrev : N\xC2\xB0" +
                                     std::to_string(sans) + ";");
    boite.Effacer();
    // With repair it is deleted. The answer is still false and a second message says that no
    // correction was possible; the run after it passes.
    EXPECT_FALSE(VerifierStructuresClassePrev(true, true));
    EXPECT_FALSE(StructureClassePrevExiste(sans));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Textes()[1].rfind("Correction impossible pour le StructureClassePrev StructureClassePrev : N", 0),
              0u);
    boite.Effacer();
    EXPECT_TRUE(VerifierStructuresClassePrev(true, true));
    EXPECT_TRUE(VerifierRelationsStructureService(true, true));

    // The mask 0x7C has bits 2 to 6 set and five fields are written. The text given is added at
    // the end and the 2 gives the two leading spaces.
    EXPECT_EQ(TracerStructureClassePrev(avec, 0x7C, "fin", 2, false, true),
              "  StructureClassePrev : Ident = " + std::to_string(IdentStructureClassePrev(avec)) +
                  "; Discipline = " + std::to_string(IdentDiscipline(d1)) +
                  "; Effectif = -1; GenreDuree = 'Classe'; NombreStructures = 1; fin");
    // The literal is cut in two before the digits: a hexadecimal escape takes every hexadecimal
    // digit that follows, so \xB0999 would be read as a single escape.
    EXPECT_EQ(TracerStructureClassePrev(999, 0x7C), "StructureClassePrev N\xC2\xB0" "999 inconnu");
    ASSERT_TRUE(ChercherRelationStructureService(avec, s));
    const uint32_t relation = XiNumeroCourant(cadre::Handle(TableRelationStructureServiceClassePrev));
    // 0x18 has two bits set, for the two references, which are written as Idents. The two lines
    // that follow name the same records by their numbers.
    EXPECT_EQ(TracerRelationStructureService(relation, 0x18, "", 0, true, true),
              "RelationStructureServiceClassePrev : StructureClassePrev = " +
                  std::to_string(IdentStructureClassePrev(avec)) +
                  "; ServiceClassePrev = " + std::to_string(IdentServiceClassePrev(s)) +
                  ";\r\n  StructureClassePrev : N\xC2\xB0" + std::to_string(avec) +
                  ";\r\n  ServiceClassePrev : N\xC2\xB0" + std::to_string(s) + ";");

    // A service gone from a damaged base, its links left behind: its relation is reported and deleted, then its
    // structure.
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, s));
    // The low-level deletion skips the cascades, so the relation now names a service that is gone.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableServiceClassePrev)));
    // The order matters: deleting the broken relation is what leaves the structure without
    // services, and the next check then deletes it in turn.
    EXPECT_FALSE(VerifierRelationsStructureService(true, true));
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
    EXPECT_FALSE(VerifierStructuresClassePrev(true, false));
    EXPECT_EQ(NombreDeStructuresClassePrev(), 0u);
}

// The structures of a deleted discipline are kept and moved to the nameless one, so their hours
// are not lost.
TEST_F(WinStructureClassePrevTest, ADeletedDisciplineLeavesItsStructuresOnTheNamelessOne)
{
    const uint32_t s = Service(Classe("1B"), 1, 0, 0);
    const uint32_t st = Structure(0, {s}, d2);
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, d2));
    // The structure must be counted among the uses of the discipline before the deletion, or the
    // cascade would have nothing to find.
    EXPECT_NE(cadre::UtilisationsCourant(TableDiscipline, UtilisationDiscipline::StructuresClassePrev), 0u);
    ASSERT_TRUE(cadre::SupprimerCourant(TableDiscipline, true));
    EXPECT_EQ(DisciplineStructure(st), DisciplineSansNom());
    // A structure goes with its relations.
    ASSERT_TRUE(SupprimerStructure(st));
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
}

// A base computing its structures from its forecast classes takes a discipline's needs from their structures.
TEST_F(WinStructureClassePrevTest, TheNeedsOfADisciplineComeFromTheClassStructuresWhenTheBaseSaysSo)
{
    const uint32_t ponderation = PonderationParDefaut();
    ASSERT_NE(ponderation, 0u);
    const uint32_t a = Classe("3A"), b = Classe("3B");
    const uint32_t s1 = Service(a, 2, 0, 0), s2 = Service(b, 2, 0, 0), s3 = Service(a, 0, 1, 0);
    // The services must have the default weighting, which the expected sums below take as leaving
    // the hours unchanged.
    for (uint32_t s : {s1, s2, s3})
        EXPECT_EQ(uint32_t(LireServiceClassePrev(s).Ponderation), ponderation) << "a new service's weighting";
    Structure(0, {s1, s2}, d1); // 2 classes of 2 h
    Structure(1, {s3}, d1);     // split: 2 groups of 1 h
    Structure(0, {s1}, d2);
    // Each structure counts its number times its hours: 2 x 2 + 2 x 1 = 6 for the first
    // discipline, and 1 x 2 = 2 for the second.
    EXPECT_NEAR(BesoinsStructuresClassePrevDeDiscipline(d1), 6 * Heure, 1e-9);
    EXPECT_NEAR(BesoinsStructuresClassePrevDeDiscipline(d2), 2 * Heure, 1e-9);

    const auto besoins = BesoinsTRMDDiscipline;
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::MEF);
    // A new base works from its MEFs and this one has none with structures, so the same discipline
    // gives 0 until the mode is changed.
    EXPECT_NEAR(besoins(d1), 0.0, 1e-9) << "no MEF structure slot";
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
    // A mode outside the known ones is refused, and the 6 hours that follow show that the chosen
    // mode was kept.
    EXPECT_FALSE(FixerModeCalculStructure(2));
    EXPECT_NEAR(besoins(d1), 6 * Heure, 1e-9);
    // Stored with the base's parameters (their layout unchanged): a saved base opened again keeps it.
    EXPECT_EQ(+InfosBase().ConfigurationStructure.Option1, ModeCalculStructurePrev::ClassesPrev);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Set back before the load, so that finding the forecast classes mode afterwards proves it was
    // read from the image.
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::ClassesPrev);
}

// Fills a second base and merges it into this one. A structure comes across if at least one of its
// services did, and it then holds only the services that came.
TEST_F(WinStructureClassePrevTest, ACopyIntoAnotherBaseTakesTheStructuresWhoseServicesCame)
{
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    const int32_t autre = Slot + 1;
    // The service helper uses the member d1, which must name a discipline of the base being
    // filled. The number of this base is kept aside and put back before the merge.
    const uint32_t ici = d1;
    {
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        d1 = Discipline("MATHS");
        const uint32_t c = Classe("4A");
        // The first service follows a subject-MEF relation and comes; a parent without any does not.
        const uint32_t s1 = Service(c, 1, 0, 0, 20, 12, "M7");
        const uint32_t s2 = Service(c, 1, 0, 0, 20, std::numeric_limits<uint32_t>::max(), "M8");
        // Holds one service that comes and one that does not, with 30 pupils entered.
        ASSERT_TRUE(ModifierEffectifStructure(Structure(0, {s1, s2}, d1), 30));
        // Holds only the service that stays behind, so this structure must not arrive.
        Structure(0, {s2}, d1);
    }
    d1 = ici;
    // The translation tables are started afresh, so that no correspondence from an earlier copy is
    // used.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    ASSERT_EQ(NombreDeServicesClassePrev(), 1u);
    uint32_t s1 = 0;
    // Returning true stops the walk at the first service, the only one there is; its number here
    // need not be the one it had in the other base.
    cadre::Parcourir(TableServiceClassePrev, 0, [&] { return s1 = NumeroServiceClassePrevCourant(), true; });
    ASSERT_EQ(NombreDeStructuresClassePrev(), 1u);
    uint32_t copie = 0;
    PourChaqueStructure(0, [&] { return copie = StructureClassePrevCourante(), true; });
    // The entered head count is copied as it stands, although one of the two services is missing.
    EXPECT_EQ(EffectifSaisiStructure(copie), 30);
    EXPECT_EQ(DisciplineStructure(copie), d1);
    EXPECT_EQ(ServicesDe(copie), std::vector<uint32_t>{s1});
    // Frees the second slot, which the fixture's own base does not cover.
    vok::test::LibererEmplacementBase(autre);
}

// The road a user takes: classes given a MEF get their class services, whose hours make their structures;
// then hours, head counts, disciplines, switching off and deleting move the services between structures.
TEST_F(WinStructureClassePrevTest, TheStructuresFollowTheClassServicesAsTheyAreMadeChangedAndDeleted)
{
    const uint32_t maths = Matiere("MATHS");
    const uint32_t mef = Mef("M1", 24);
    Relation(mef, maths, 3, 0, 1);
    // Set on the relation before the classes are tied to the MEF, because the services made at
    // that moment take their discipline and hours from it.
    ASSERT_TRUE(ModifierDisciplineRelationCourante(d1));
    ASSERT_TRUE(ModifierEffectifParGroupeRelationCourante(12));
    const uint32_t a = Classe("4A"), b = Classe("4B");
    // Tying a class to the MEF is what creates its service: two classes and one subject relation
    // give two services.
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, mef, 12));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, mef, 12));
    ASSERT_EQ(NombreDeServicesClassePrev(), 2u);
    uint32_t sa = 0, sb = 0;
    PourChaqueServiceDeLaClassePrev(a, [&] { return sa = NumeroServiceClassePrevCourant(), true; });
    PourChaqueServiceDeLaClassePrev(b, [&] { return sb = NumeroServiceClassePrevCourant(), true; });
    ASSERT_NE(sa, 0u);
    ASSERT_NE(sb, 0u);

    // Made with hours of class and of reduced groups: one structure of each, on the relation's discipline.
    for (uint32_t s : {sa, sb}) {
        SCOPED_TRACE(s);
        ASSERT_EQ(StructuresDe(s).size(), 2u);
        const uint32_t classe = StructureDeGenre(s, 0), reduite = StructureDeGenre(s, 2);
        ASSERT_NE(classe, 0u);
        ASSERT_NE(reduite, 0u);
        EXPECT_EQ(DisciplineStructure(classe), d1);
        EXPECT_EQ(DisciplineStructure(reduite), d1);
        EXPECT_DOUBLE_EQ(DureeStructure(classe), 3 * Heure);
        EXPECT_DOUBLE_EQ(DureeStructure(reduite), Heure);
        EXPECT_EQ(NombreStructuresStructure(classe), 1u);
        // Each class has 12 of the 24 pupils, which is one group of 12.
        EXPECT_EQ(EffectifStructure(reduite), 12);
        EXPECT_EQ(NombreStructuresStructure(reduite), 1u);
    }
    EXPECT_EQ(NombreDeStructuresClassePrev(), 4u);
    EXPECT_TRUE(VerifierStructuresClassePrev(false, true));
    EXPECT_TRUE(VerifierRelationsStructureService(false, true));

    // Both classes taught together, then 4A's hours change: it takes a structure of its own.
    const uint32_t ensemble = StructureDeGenre(sa, 0);
    ASSERT_TRUE(RegrouperStructures({ensemble, StructureDeGenre(sb, 0)}));
    ASSERT_TRUE(RecalculerNombreStructures(ensemble));
    EXPECT_EQ(NombreStructuresStructure(ensemble), 2u);
    // The shared structure stands for 3 hours, so a service of 2 hours can no longer belong to it.
    // It leaves, and the number left behind drops from 2 to 1 without a separate call.
    ASSERT_TRUE(ModifierDureeClasseServiceClassePrevDeNumero(sa, 2 * Heure));
    EXPECT_EQ(ServicesDe(ensemble), std::vector<uint32_t>{sb});
    EXPECT_EQ(NombreStructuresStructure(ensemble), 1u);
    const uint32_t propre = StructureDeGenre(sa, 0);
    ASSERT_NE(propre, 0u);
    EXPECT_NE(propre, ensemble);
    EXPECT_DOUBLE_EQ(DureeStructure(propre), 2 * Heure);
    EXPECT_EQ(DisciplineStructure(propre), d1);

    // No more reduced hours for 4A: its lone reduced structure goes, the others stay.
    const uint32_t reduiteA = StructureDeGenre(sa, 2);
    ASSERT_TRUE(ModifierDureeReduiteServiceClassePrevDeNumero(sa, 0));
    EXPECT_FALSE(StructureClassePrevExiste(reduiteA));
    // Only the whole-class structure is left: at zero hours a kind has no structure.
    EXPECT_EQ(StructuresDe(sa), std::vector<uint32_t>{propre});
    // Hours given again: a structure again.
    ASSERT_TRUE(ModifierDureeReduiteServiceClassePrevDeNumero(sa, Heure));
    EXPECT_NE(StructureDeGenre(sa, 2), 0u);

    // More pupils in 4B: its reduced structure counts its groups again (30 for 12 a group).
    const uint32_t reduiteB = StructureDeGenre(sb, 2);
    ASSERT_TRUE(ModifierEffectifServiceClassePrevDeNumero(sb, 30));
    EXPECT_EQ(EffectifStructure(reduiteB), 30);
    EXPECT_EQ(NombreStructuresStructure(reduiteB), 3u);

    // Another discipline: 4B's structures are of that discipline now.
    ASSERT_TRUE(ModifierDisciplineServiceClassePrevDeNumero(sb, d2));
    ASSERT_EQ(StructuresDe(sb).size(), 2u);
    for (uint32_t st : StructuresDe(sb))
        EXPECT_EQ(DisciplineStructure(st), d2) << st;
    // Put back, because structures of different disciplines could not be regrouped further down.
    ASSERT_TRUE(ModifierDisciplineServiceClassePrevDeNumero(sb, d1));

    // Switched off, 4A has no structure; on again, one of each kind with hours (never a second).
    ASSERT_TRUE(Sur(sa, [] { return ModifierDesactiveServiceClassePrev(true); }));
    EXPECT_TRUE(StructuresDe(sa).empty());
    ASSERT_TRUE(Sur(sa, [] { return ModifierDesactiveServiceClassePrev(false); }));
    // Switched on a second time on purpose: a service already active must not receive its
    // structures twice.
    ASSERT_TRUE(Sur(sa, [] { return ModifierDesactiveServiceClassePrev(false); }));
    EXPECT_EQ(StructuresDe(sa).size(), 2u);

    // Deleted: 4A leaves the structure it shares (which counts again), its lone ones go; then 4B's go too.
    ASSERT_TRUE(ModifierDureeClasseServiceClassePrevDeNumero(sa, 3 * Heure));
    const uint32_t classeA = StructureDeGenre(sa, 0), classeB = StructureDeGenre(sb, 0);
    ASSERT_TRUE(RegrouperStructures({classeB, classeA}));
    // Entered for both classes, so that its return to -1 after the deletion can be seen.
    ASSERT_TRUE(ModifierEffectifStructure(classeB, 40));
    const uint32_t reduiteA2 = StructureDeGenre(sa, 2);
    ASSERT_TRUE(SupprimerServiceClassePrevDeNumero(sa));
    EXPECT_EQ(ServicesDe(classeB), std::vector<uint32_t>{sb});
    EXPECT_EQ(EffectifSaisiStructure(classeB), -1);
    EXPECT_EQ(NombreStructuresStructure(classeB), 1u);
    EXPECT_FALSE(StructureClassePrevExiste(reduiteA2));
    // What remains is the whole-class and the reduced structure of the second class.
    EXPECT_EQ(NombreDeStructuresClassePrev(), 2u);
    ASSERT_TRUE(SupprimerServiceClassePrevDeNumero(sb));
    EXPECT_EQ(NombreDeStructuresClassePrev(), 0u);
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
    // None of the changes may leave a message, which would mean that some step had found an
    // inconsistency.
    EXPECT_EQ(boite.Nombre(), 0u) << ::testing::PrintToString(boite.Textes());
}

// A base saved to its file and opened again: the links find their class services by Ident, and the check
// run on opening keeps them all.
TEST_F(WinStructureClassePrevTest, ASavedBaseOpensWithItsStructuresStillOnTheirServices)
{
    // The file is written in a temporary folder, so the test does not depend on what is on the
    // disk.
    vok::test::DossierTemporaire dossier("vok-structures-prev");
    const std::string fichier = dossier.Fichier("Prevision.vok");
    const uint32_t mef = Mef("M1", 24);
    Relation(mef, Matiere("MATHS"), 3, 1, 0);
    // Goes to the maths relation, which is current only until the French one is created on the
    // next line.
    ASSERT_TRUE(ModifierDisciplineRelationCourante(d1));
    Relation(mef, Matiere("FR"), 4);
    const uint32_t a = Classe("5A"), b = Classe("5B");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, mef, 12));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, mef, 12));
    // Two classes with two subjects each.
    ASSERT_EQ(NombreDeServicesClassePrev(), 4u);
    // The two maths services regrouped for the whole class.
    std::vector<uint32_t> maths;
    PourChaqueServiceClassePrevDeLaMatiere(Matiere("MATHS"),
                                           [&] { return maths.push_back(NumeroServiceClassePrevCourant()), false; });
    ASSERT_EQ(maths.size(), 2u);
    ASSERT_TRUE(RegrouperStructures({StructureDeGenre(maths[0], 0), StructureDeGenre(maths[1], 0)}));
    // Entered by hand, so the file has to carry it; recomputing from the services would give
    // another value.
    ASSERT_TRUE(ModifierEffectifStructure(StructureDeGenre(maths[0], 0), 25));
    const uint32_t structures = NombreDeStructuresClassePrev(), liens = NombreRelationsStructureService();
    ASSERT_EQ(structures, 5u); // maths together, maths split twice, French twice
    // Two links for the maths structure held in common and one for each of the four others.
    ASSERT_EQ(liens, 6u);
    // What each structure holds, by Idents.
    auto contenu = [] {
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> c;
        PourChaqueStructure(0, [&] {
            const uint32_t st = StructureClassePrevCourante();
            std::vector<uint32_t> idents;
            for (uint32_t s : ServicesDe(st))
                idents.push_back(IdentServiceClassePrev(s));
            c.emplace_back(IdentStructureClassePrev(st), idents);
            return false;
        });
        return c;
    };
    const auto avant = contenu();
    // Kept before the tables are emptied, as it is the way to find the maths service again
    // afterwards.
    const uint32_t identMaths = IdentServiceClassePrev(maths[0]);
    ASSERT_TRUE(BaseCourante()->Enregistrer(fichier, false)) << ::testing::PrintToString(boite.Textes());

    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(fichier)) << TexteRefusBase(BaseCourante()->Refus, fichier);
    // Run with repairs allowed, so a link it judged wrong would be deleted. The absence of
    // messages and the equal counts below show that it touched nothing.
    EXPECT_TRUE(BaseCourante()->VerifierTables(true, true));
    EXPECT_EQ(boite.Nombre(), 0u) << ::testing::PrintToString(boite.Textes());
    EXPECT_EQ(NombreDeServicesClassePrev(), 4u);
    EXPECT_EQ(NombreDeStructuresClassePrev(), structures);
    EXPECT_EQ(NombreRelationsStructureService(), liens);
    EXPECT_EQ(contenu(), avant);
    // The maths structure of both classes, with its entered head count and hours.
    const uint32_t ensemble = StructureDeGenre(ServiceClassePrevDIdent(identMaths), 0);
    EXPECT_EQ(NombreServicesStructure(ensemble), 2u);
    EXPECT_EQ(EffectifSaisiStructure(ensemble), 25);
    EXPECT_EQ(TexteClassesStructure(ensemble), "2 classes\u00a0: 5A, 5B");
    EXPECT_DOUBLE_EQ(DureeStructure(ensemble), 3 * Heure);
}

// The display of a level's structures by forecast class: three classes of one level, each service tied to a
// MEF of its own through a subject relation.
class AffichageStructureClassePrevTest : public WinStructureClassePrevTest {
protected:
    void SetUp() override
    {
        WinStructureClassePrevTest::SetUp();
        // A level already holding this rank is used; one is created only when there is none.
        niveau = NiveauDeRang(3);
        if (niveau == 0) {
            ASSERT_TRUE(CreerNiveau("4EME"));
            niveau = XiNumeroCourant(cadre::Handle(TableNiveau));
        }
        for (const char* nom : {"4A", "4B", "4C"}) {
            classes.push_back(Classe(nom));
            // Applies to the class just created, which is still current.
            ASSERT_TRUE(ModifierNiveauClassePrevCourante(niveau));
        }
    }
    // Returns pointers into the lines held by the display, in their order. They are good only
    // until the display is refreshed, so the tests ask again after each refresh.
    std::vector<const TLigneStructurePrev*> Genre(const TInfosAffichageStructurePrev& m, uint8_t genre) const
    {
        std::vector<const TLigneStructurePrev*> l;
        for (const TLigneStructurePrev& x : m.Lignes())
            if (x.GenreLigne == genre)
                l.push_back(&x);
        return l;
    }
    uint32_t niveau = 0;
    std::vector<uint32_t> classes;
};

// Builds the display for one service in two structures and checks its lines, its totals and the
// folding of a subject.
TEST_F(AffichageStructureClassePrevTest, TheLinesOfALevelAndTheHeadCountEachClassGivesItsSubject)
{
    TInfosAffichageStructureClassePrev m;
    // No service: no line, nothing needed.
    m.AffecterNiveau(niveau);
    EXPECT_TRUE(m.Lignes().empty());
    EXPECT_EQ(m.TotalBesoins(), 0.0);

    // One service of 20 pupils in two structures of its class: whole class, and reduced hours entered at 24.
    const uint32_t s = Service(classes[0], 3, 0, 1, 20);
    const uint32_t entiere = Structure(0, {s}, d1), reduite = Structure(2, {s}, d1);
    ASSERT_TRUE(ModifierEffectifStructure(reduite, 24));
    // The display works from lines it built earlier, so new structures appear only after a
    // refresh.
    m.Actualiser();
    ASSERT_EQ(Genre(m, GenreLigneStructurePrev::Structure).size(), 2u);
    // One discipline, one sub-subject: the subject total alone sums them.
    EXPECT_TRUE(Genre(m, GenreLigneStructurePrev::Discipline).empty());
    EXPECT_TRUE(Genre(m, GenreLigneStructurePrev::SousMatiere).empty());
    ASSERT_EQ(Genre(m, GenreLigneStructurePrev::Matiere).size(), 1u);
    // The line keeps the head count entered for its structure, and -1 where none was entered.
    EXPECT_EQ(m.LigneDeStructure(reduite)->EffectifRetenu, 24);
    EXPECT_EQ(m.LigneDeStructure(entiere)->EffectifRetenu, -1);
    const TLigneStructurePrev& total = *Genre(m, GenreLigneStructurePrev::Matiere)[0];
    // The two lines have 20 and 24 pupils of the same class. Adding them would give 44, so the
    // larger one is taken.
    EXPECT_EQ(total.Effectif, 24) << "the class counted once, on its largest line";
    EXPECT_EQ(m.TexteEffectif(total), "24");
    // 3 hours for one class, 1 hour for each group of 12 among 24.
    ASSERT_EQ(NombreStructuresStructure(reduite), 2u);
    // One whole-class structure of 3 hours and two reduced ones of 1 hour give 5.
    EXPECT_NEAR(total.Besoins, 5 * Heure, 1e-9);
    EXPECT_NEAR(m.TotalBesoins(), 5 * Heure, 1e-9);
    EXPECT_EQ(m.TexteMatiere(total), LibelleMatiere(Matiere("M7")));
    // The total comes first in the display, then its lines.
    EXPECT_EQ(m.LigneAffichee(0), &total);

    // Folding the subject hides its lines and keeps its total shown; unfolding shows them again.
    const size_t position = size_t(&total - m.Lignes().data());
    ASSERT_TRUE(m.BasculerGroupe(position));
    EXPECT_EQ(m.NombreLignesAffichees(), 1u);
    EXPECT_EQ(m.Lignes()[position].Affichee, 1);
    m.Actualiser();
    EXPECT_EQ(m.NombreLignesAffichees(), 1u) << "the folding survives a refresh";
    // The total is looked up again, because the refresh above may have replaced the line that the
    // earlier reference named.
    ASSERT_TRUE(m.BasculerGroupe(size_t(Genre(m, GenreLigneStructurePrev::Matiere)[0] - m.Lignes().data())));
    EXPECT_EQ(m.NombreLignesAffichees(), 3u);
    // A structure line heads no group, so there is nothing to fold.
    EXPECT_FALSE(m.BasculerGroupe(size_t(m.LigneDeStructure(entiere) - m.Lignes().data())));
}

// Puts sub-services, two disciplines and a weighting into one subject, and checks how its lines
// are arranged and summed.
TEST_F(AffichageStructureClassePrevTest, SubServicesSitUnderTheirParentAndDisciplinesGetSubtotals)
{
    // A parent with two sub-services: no line of its own; its sub-services' structures under its subject.
    const uint32_t p = Service(classes[0], 2, 0, 0, 20);
    const uint32_t f1 = Fils(p), f2 = Fils(p);
    for (uint32_t f : {f1, f2})
        ASSERT_TRUE(Sur(f, [] { return ModifierDureeClasseServiceClassePrev(2 * Heure); }));
    // The two sub-services are in different disciplines, which is what makes the display add a
    // subtotal for each.
    const uint32_t a = Structure(0, {f1}, d1), b = Structure(0, {f2}, d2);
    // Another class's service of the same subject, in discipline d1.
    const uint32_t t = Service(classes[1], 1, 0, 0, 25);
    // Its hours weigh 1.5.
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    ASSERT_TRUE(ModifierPonderationServiceClassePrevDeNumero(t, XiNumeroCourant(cadre::Handle(TablePonderation))));
    const uint32_t c = Structure(0, {t}, d1);
    ASSERT_EQ(NombreStructuresStructure(a), 1u);
    TInfosAffichageStructureClassePrev m;
    m.AffecterNiveau(niveau);
    EXPECT_EQ(m.Lignes().size(), 3u + 2u + 1u) << "three structure lines, two discipline subtotals, one total";
    for (uint32_t st : {a, b})
        EXPECT_EQ(m.LigneDeStructure(st)->SousService, 1) << st;
    EXPECT_EQ(m.LigneDeStructure(c)->SousService, 0);
    // The sub-services' lines and the other class's line have the same subject rank, so they fall
    // under one total.
    EXPECT_EQ(m.LigneDeStructure(a)->RangMatiere, m.LigneDeStructure(c)->RangMatiere);
    const auto disciplines = Genre(m, GenreLigneStructurePrev::Discipline);
    ASSERT_EQ(disciplines.size(), 2u);
    double somme = 0;
    for (const TLigneStructurePrev* d : disciplines)
        somme += d->Besoins;
    const TLigneStructurePrev& total = *Genre(m, GenreLigneStructurePrev::Matiere)[0];
    // The subtotals share out the hours of the subject, so together they must give its total, with
    // nothing counted twice.
    EXPECT_NEAR(somme, total.Besoins, 1e-9);
    EXPECT_NEAR(total.Besoins, 5 * Heure, 1e-9);
    // 2 + 2 hours at weight 1, 1 hour at 1.5.
    EXPECT_NEAR(total.BesoinsPonderes, 5.5 * Heure, 1e-9);
    EXPECT_NEAR(m.TotalBesoinsPonderes(), 5.5 * Heure, 1e-9);
    EXPECT_TRUE(m.PonderationsUtilisees());
    EXPECT_NE(m.LigneDeStructure(c)->RangPonderation, m.LigneDeStructure(a)->RangPonderation);
    // The two sub-services belong to one class, whose 20 pupils count once.
    EXPECT_EQ(total.Effectif, 45) << "20 and 25 pupils of two classes";
    // The total covers both disciplines, so it carries the rank 0 rather than that of either.
    EXPECT_EQ(total.RangDiscipline, 0u);
    // In the grouping order, each discipline subtotal comes before its lines.
    const std::vector<size_t> ordre = m.Ordre(2);
    EXPECT_EQ(m.Lignes()[ordre[0]].GenreLigne, GenreLigneStructurePrev::Matiere);
    EXPECT_EQ(m.Lignes()[ordre[1]].GenreLigne, GenreLigneStructurePrev::Discipline);
}

// Regroups and ungroups through the display, which works on the structures listed in its choice.
TEST_F(AffichageStructureClassePrevTest, TheChosenStructuresGroupedAndUngrouped)
{
    const uint32_t s1 = Service(classes[0], 2, 0, 0, 20), s2 = Service(classes[1], 2, 0, 0, 22);
    const uint32_t a = Structure(0, {s1}, d1), b = Structure(0, {s2}, d1);
    TInfosAffichageStructureClassePrev m;
    m.AffecterNiveau(niveau);
    m.StructuresChoisies = {a};
    EXPECT_FALSE(m.ChoixRegroupable()) << "one structure alone";
    m.StructuresChoisies = {a, b};
    ASSERT_TRUE(m.ChoixRegroupable());
    ASSERT_TRUE(m.RegrouperChoix());
    EXPECT_EQ(ServicesDe(a).size(), 2u);
    // The other structure was absorbed and no longer exists, so the choice is reduced to the one
    // that was kept.
    m.StructuresChoisies = {a};
    EXPECT_TRUE(m.ChoixTousRegroupes());
    // The choice is already seen as regrouped, but the mark on the line is set only when the lines
    // are rebuilt.
    m.Actualiser();
    ASSERT_NE(m.LigneDeStructure(a), nullptr);
    EXPECT_EQ(m.LigneDeStructure(a)->Regroupee, 1);
    ASSERT_TRUE(m.DegrouperChoix());
    EXPECT_FALSE(m.ChoixTousRegroupes());
    m.Actualiser();
    EXPECT_EQ(m.Lignes().size(), 3u) << "two structure lines again and their subject total";
}

} // namespace test_structures_classes_prev
