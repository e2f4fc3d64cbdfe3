/*
 * Tests the records that tie a student to a class (genre 2) or to a part of a class (genre 3):
 * their stored form, the conditions for creating them, what goes with them on deletion, the walk
 * over a student's resources, the integrity check and the reading of an older stream. The fixture
 * helpers create classes, partitions, parts and students and return record numbers, which the
 * tests pair through CreerRelationRessourceEleve. Much of the work goes through the current record
 * of a table, so a search or a creation decides what the next call acts on. Records in memory hold
 * such numbers, while the stored form holds identifiers, and the tests convert between the two
 * with the Ident functions.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RessourcesAnciennes.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <array>
#include <string>
#include <vector>

namespace test_relations_ressource_eleve {

using vok::test::MessagesEnregistres;
using R = TRelationRessourceEleve;

// Builds the expected stored membership: identifier at 0, genre in the single byte 4, resource at
// 8, student at 12. Bytes 5 to 7 keep the zero fill, so comparing whole vectors also checks that
// the gap is written as zeros.
std::vector<uint8_t> Fiche16(uint32_t ident, uint8_t genre, uint32_t ressource, uint32_t eleve)
{
    std::vector<uint8_t> o(16, 0);
    octets::PutU32(&o[0], ident);
    o[4] = genre;
    octets::PutU32(&o[8], ressource);
    octets::PutU32(&o[12], eleve);
    return o;
}

// The creation helpers return the new record's number, or 0 when the creation fails, so 0 must not
// be used as a valid number in a test.
class RelationsRessourceEleveTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 32;
    RelationsRessourceEleveTest()
        : TablesDeTest(Slot, {&TableEleve, &TableRelationRessourceEleve, &TableClasse, &TablePartition,
                              &TablePartieDeClasse, &TableRelationPartiesDeClasse})
    {
    }
    void SetUp() override
    {
        // The inherited set-up runs before the default parts are created. Those defaults may take
        // record numbers, which is why the tests keep the numbers returned by the helpers instead
        // of assuming fixed ones.
        TablesDeTest::SetUp();
        CreerPartiesDeClasseParDefaut();
    }
    static uint32_t Eleve(std::string_view nom)
    {
        // The student is prepared directly in the table's current record: reset it, set the name,
        // then add it. The number is read straight after the addition, while the new student is
        // still current.
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        return AjouterEleveCourant() ? XiNumeroCourant(cadre::Handle(TableEleve)) : 0;
    }
    static uint32_t Classe(std::string_view nom)
    {
        return CreerClasse(nom) ? XiNumeroCourant(cadre::Handle(TableClasse)) : 0;
    }
    static uint32_t Partition(std::string_view nom, uint32_t classe)
    {
        return CreerPartition(nom, classe, 0) ? XiNumeroCourant(cadre::Handle(TablePartition)) : 0;
    }
    static uint32_t Partie(std::string_view nom, uint32_t classe, uint32_t partition)
    {
        // The class and the partition must exist first. In a call such as Partie("G1", c,
        // Partition("Groupes", c)) the inner creation runs first, as its result is an argument of
        // the outer one.
        return CreerPartieDeClasse(nom, classe, partition, false) ? XiNumeroCourant(cadre::Handle(TablePartieDeClasse))
                                                                  : 0;
    }
    // Refers to the current record in place, not to a copy: what it shows changes when the table
    // moves, and writing through it changes the record in memory.
    static R& Courante() { return *cadre::Article<R>(TableRelationRessourceEleve); }
    static bool Membre(uint8_t genre, uint32_t ressource, uint32_t eleve)
    {
        // The guard lives for the length of the search, so asking whether a membership exists does
        // not disturb the current record a test is working on.
        XiPositionGuard garde(&Courante());
        return ChercherRelationRessourceEleve(genre, ressource, eleve);
    }
};

// Checks both directions of the conversion: writing turns the resource and student numbers into
// identifiers, and reading must find the numbers again from those identifiers.
TEST_F(RelationsRessourceEleveTest, MembershipsAreWrittenByteForByteAndReadBack)
{
    const uint32_t c = Classe("3A"), p = Partie("G1", c, Partition("Groupes", c)), e = Eleve("DUPONT");
    ASSERT_NE(p, 0u);
    ASSERT_TRUE(CreerRelationRessourceEleve(p, e, 3));
    std::vector<uint8_t> o(16, 0);
    cadre::EcrireArticle(TableRelationRessourceEleve, *cadre::Etat(TableRelationRessourceEleve), &Courante(), o.data());
    // The first membership created carries identifier 1, and genre 3 means the resource is written
    // with the identifier of a part.
    EXPECT_EQ(o, Fiche16(1, 3, IdentPartieDeClasse(p), IdentEleve(e)));

    cadre::EtatTable& etat = *cadre::Etat(TableRelationRessourceEleve);
    const cadre::Disposition& l = cadre::DispositionCourante(TableRelationRessourceEleve);
    struct Cas {
        std::vector<uint8_t> fiche;
        bool lu;
        uint32_t ressource;
    };
    // The genre decides where the resource identifier is looked up: 2 among classes, 3 among
    // parts. Genre 4 is refused even with a valid class identifier, and an unknown resource or
    // student (999) makes the whole record unreadable.
    const Cas cas[] = {
        {Fiche16(7, 2, IdentClasse(c), IdentEleve(e)), true, c},
        {Fiche16(7, 3, IdentPartieDeClasse(p), IdentEleve(e)), true, p},
        {Fiche16(7, 4, IdentClasse(c), IdentEleve(e)), false, 0},
        {Fiche16(7, 2, 999, IdentEleve(e)), false, 0},
        {Fiche16(7, 2, IdentClasse(c), 999), false, 0},
    };
    for (const Cas& k : cas) {
        R lu{};
        EXPECT_EQ(cadre::LireArticle(TableRelationRessourceEleve, etat, l, k.fiche.data(), &lu, 0), k.lu);
        if (k.lu) {
            // The unary plus passes a plain value to the assertion, which would otherwise bind a
            // reference to a field inside the record.
            EXPECT_EQ(+lu.Ressource, k.ressource);
            EXPECT_EQ(+lu.Eleve, e);
        }
    }
}

TEST_F(RelationsRessourceEleveTest, CreationRefusesPlaceholdersAndDuplicatesAndTheClassIsTheFirst)
{
    const uint32_t a = Classe("3A"), b = Classe("3B"), e = Eleve("DUPONT");
    // One refusal per cause: the nameless class, the nameless part, an unknown part, an unknown
    // student, and a genre other than 2 or 3. The count of 0 that follows shows that a refused
    // call leaves no record behind.
    EXPECT_FALSE(CreerRelationRessourceEleve(ClasseSansNom(), e, 2));
    EXPECT_FALSE(CreerRelationRessourceEleve(PartieDeClasseSansNom(), e, 3));
    EXPECT_FALSE(CreerRelationRessourceEleve(999, e, 3));
    EXPECT_FALSE(CreerRelationRessourceEleve(a, 999, 2));
    EXPECT_FALSE(CreerRelationRessourceEleve(a, e, 4));
    EXPECT_EQ(NombreDeRelationsRessourceEleve(), 0u);
    EXPECT_EQ(ClasseDeEleve(e), 0u);
    ASSERT_TRUE(CreerRelationRessourceEleve(b, e, 2));
    EXPECT_FALSE(CreerRelationRessourceEleve(b, e, 2));
    ASSERT_TRUE(CreerRelationRessourceEleve(a, e, 2));
    // The student joined b before a, and a has the earlier record, so the class returned follows
    // the order of joining and not the order of the classes.
    EXPECT_EQ(ClasseDeEleve(e), b);
    EXPECT_EQ(NombreDElevesDeClasse(a), 1u);
    // Takes out the membership of b alone; the one in a remains and becomes the student's class.
    ASSERT_TRUE(RetirerEleveDeSaClasse(e, false));
    EXPECT_EQ(ClasseDeEleve(e), a);
}

TEST_F(RelationsRessourceEleveTest, LeavingAClassTakesThePartsAndTheCouncilEntry)
{
    const uint32_t a = Classe("3A"), b = Classe("3B");
    // Part pb belongs to class b, which DUPONT never joins. It makes it possible to see that
    // leaving class a clears parts of other classes too.
    const uint32_t pa = Partie("A1", a, Partition("P", a)), pb = Partie("B1", b, Partition("Q", b));
    const uint32_t e = Eleve("DUPONT"), f = Eleve("MARTIN");
    // std::pair{a, 2} deduces an int for the genre, hence the cast to the byte the function takes.
    for (auto [r, g] : {std::pair{a, 2}, std::pair{pa, 3}, std::pair{pb, 3}})
        ASSERT_TRUE(CreerRelationRessourceEleve(r, e, uint8_t(g)));
    ASSERT_TRUE(CreerRelationRessourceEleve(pa, f, 3));
    std::vector<std::pair<uint32_t, bool>> conseils;
    // The hook stays installed as long as this object lives. Its lambda writes to conseils by
    // reference, so conseils is declared first and outlives it.
    TInstallationCrochet conseil(CrochetsDesRelationsRessourceEleve().RetirerEleveDuConseil,
                                 std::function<void(uint32_t, bool)>(
                                     [&](uint32_t eleve, bool supprimer) { conseils.emplace_back(eleve, supprimer); }));
    // Three memberships of DUPONT disappear (class a, pa and pb) but the council hook is called
    // once, with the last argument passed on as its flag. MARTIN's place in pa is untouched.
    ASSERT_TRUE(SupprimerRelationRessourceEleve(2, a, e, true));
    EXPECT_EQ(NombreDePartiesDeEleve(e), 0u);
    EXPECT_TRUE(Membre(3, pa, f));
    EXPECT_EQ(conseils, (std::vector<std::pair<uint32_t, bool>>{{e, true}}));
    // A part membership goes without a word to the council.
    EXPECT_TRUE(SupprimerRelationRessourceEleve(3, pa, f, true));
    EXPECT_EQ(conseils.size(), 1u);
    // The membership has just been deleted, so a second request finds nothing and returns false.
    EXPECT_FALSE(SupprimerRelationRessourceEleve(3, pa, f, true));
    // A class that goes takes its memberships.
    ASSERT_TRUE(CreerRelationRessourceEleve(b, f, 2));
    ASSERT_TRUE(cadre::Supprimer(TableClasse, b, true));
    EXPECT_EQ(NombreDeRelationsRessourceEleve(), 0u);
}

TEST_F(RelationsRessourceEleveTest, AStudentsClassesAndPartsAreWalkedEachOnce)
{
    // Tells the walk which table a genre belongs to, so that it can position that table on each
    // resource before calling the routine.
    TInstallationCrochet tables(CrochetsDuParcoursRessources().Table, std::function<void*(uint8_t)>([](uint8_t genre) {
                                    return cadre::Handle(genre == 2 ? TableClasse : TablePartieDeClasse);
                                }));
    const uint32_t a = Classe("3A"), b = Classe("3B");
    const uint32_t pa = Partie("A1", a, Partition("P", a)), pb = Partie("B1", b, Partition("Q", b));
    const uint32_t e = Eleve("DUPONT"), f = Eleve("MARTIN"), sans = Eleve("SANSCLASSE");
    // Created with b before a and pb before pa, whereas the expected visits list a and pa first:
    // the walk does not follow the order of creation.
    for (auto [r, g] : {std::pair{b, 2}, std::pair{a, 2}, std::pair{pb, 3}, std::pair{pa, 3}})
        ASSERT_TRUE(CreerRelationRessourceEleve(r, e, uint8_t(g)));
    ASSERT_TRUE(CreerRelationRessourceEleve(a, f, 2));
    void* classes = cadre::Handle(TableClasse);
    void* parties = cadre::Handle(TablePartieDeClasse);
    std::vector<std::pair<uint8_t, uint32_t>> vus;
    int donnee = 0;
    // Each visit must find the resource's table standing on the visited record, receive the
    // caller's pointer unchanged and count one occurrence. Returning false lets the walk go on.
    const TRoutineVisite noter = [&](const TVisiteRessource& v) {
        vus.emplace_back(v.Genre, v.Ressource);
        EXPECT_EQ(XiNumeroCourant(v.Genre == 2 ? classes : parties), v.Ressource);
        EXPECT_EQ(v.Donnees, &donnee);
        EXPECT_EQ(v.Occurrences, 1u);
        return false;
    };
    struct Cas {
        uint32_t eleve;
        uint8_t genre;
        std::vector<std::pair<uint8_t, uint32_t>> attendus;
    };
    const Cas cas[] = {
        {e, 2, {{2, a}, {2, b}}}, {e, 3, {{3, pa}, {3, pb}}}, {f, 2, {{2, a}}},
        {f, 3, {}},              {sans, 2, {}},              {e, 1, {}},
    };
    for (const Cas& k : cas) {
        vus.clear();
        // Parks the three tables on chosen records before each walk. The current student is sans,
        // not the one walked for the first four cases and the last, so both the use of the
        // argument and the return to position are tested.
        ASSERT_TRUE(cadre::Chercher(TableClasse, a));
        ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, pb));
        ASSERT_TRUE(cadre::Chercher(TableEleve, sans));
        EXPECT_FALSE(ParcourirRessourcesDeEleve(k.eleve, k.genre, noter, &donnee));
        EXPECT_EQ(vus, k.attendus) << k.eleve << " " << int(k.genre);
        // Every table is left where it was.
        EXPECT_EQ(XiNumeroCourant(classes), a);
        EXPECT_EQ(XiNumeroCourant(parties), pb);
        EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableEleve)), sans);
    }
    EXPECT_FALSE(ParcourirRessourcesDeEleve(999, 2, noter, &donnee));
    // The current student's walk stops at the first true answer.
    ASSERT_TRUE(cadre::Chercher(TableEleve, e));
    uint32_t nombre = 0;
    // The increment makes the answer true at the first visit, so the walk stops at 1 although the
    // student has two classes.
    EXPECT_TRUE(ParcourirRessourcesDeEleveCourant(2, [&](const TVisiteRessource&) { return ++nombre > 0; }, nullptr));
    EXPECT_EQ(nombre, 1u);
    // CompterRessource adds to the counter given as data: the 1 left by the previous walk plus two
    // parts makes 3. It never stops the walk, hence the false result.
    EXPECT_FALSE(ParcourirRessourcesDeEleveCourant(3, CompterRessource, &nombre));
    EXPECT_EQ(nombre, 3u);
}

TEST_F(RelationsRessourceEleveTest, PartsWithoutAStudentInCommonGoApart)
{
    const uint32_t c = Classe("3A");
    const uint32_t a = Partie("A1", c, Partition("A", c)), b = Partie("B1", c, Partition("B", c));
    // Two parts of the same class taken from different partitions are already linked once created,
    // with no call to link them.
    ASSERT_TRUE(PartiesDeClasseLiees(a, b));
    const uint32_t e = Eleve("DUPONT"), f = Eleve("MARTIN");
    for (uint32_t eleve : {e, f})
        for (uint32_t partie : {a, b})
            ASSERT_TRUE(CreerRelationRessourceEleve(partie, eleve, 3));
    EXPECT_EQ(NombreDElevesCommunsAuxParties(a, b), 2u);
    struct Cas {
        bool manuelle, lien, liees;
    };
    // An automatic link goes with the last shared student. A manual one survives that, unless the
    // second argument of the deletion is true, as in the third case.
    for (Cas k : {Cas{false, false, false}, Cas{true, false, true}, Cas{true, true, false}}) {
        SCOPED_TRACE(std::to_string(k.manuelle) + std::to_string(k.lien));
        // The first case ends with the link gone, so the second has to make it again; the third
        // finds the one the second kept.
        if (!PartiesDeClasseLiees(a, b)) {
            ASSERT_TRUE(LierPartiesDeClasse(a, b, true));
        }
        ASSERT_TRUE(ModifierObligatoirePartiesDeClasse(a, b, true));
        ASSERT_TRUE(ModifierCreationManuellePartiesDeClasse(a, b, k.manuelle));
        // Just the places in part a are removed by each round, so those alone are restored. The
        // test avoids creating a duplicate, which would be refused, when the first round finds
        // them still there.
        if (!Membre(3, a, e)) {
            ASSERT_TRUE(CreerRelationRessourceEleve(a, e, 3));
        }
        if (!Membre(3, a, f)) {
            ASSERT_TRUE(CreerRelationRessourceEleve(a, f, 3));
        }
        // One student still shared: the link stays as it is.
        ASSERT_TRUE(ChercherRelationRessourceEleve(3, a, e));
        ASSERT_TRUE(SupprimerRelationRessourceEleveCourante(false, k.lien));
        ASSERT_TRUE(PartiesDeClasseLiees(a, b));
        // The deletion acts on the current membership, so the search for the second student must
        // come right before it. With f gone from a, no student is shared any more.
        ASSERT_TRUE(ChercherRelationRessourceEleve(3, a, f));
        ASSERT_TRUE(SupprimerRelationRessourceEleveCourante(false, k.lien));
        EXPECT_EQ(PartiesDeClasseLiees(a, b), k.liees);
        if (k.liees) {
            ASSERT_TRUE(ChercherRelationPartiesDeClasse(a, b));
            // The flag was set to true at the start of the round, so 0 shows that a link kept
            // without shared students stops being obligatory.
            EXPECT_EQ(+cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse)->Obligatoire, 0);
        }
    }
}

TEST_F(RelationsRessourceEleveTest, TheCheckDeletesAPartOfAnotherClass)
{
    const uint32_t a = Classe("3A"), b = Classe("3B");
    const uint32_t pb = Partie("B1", b, Partition("Q", b)), e = Eleve("DUPONT");
    ASSERT_TRUE(CreerRelationRessourceEleve(a, e, 2));
    // Creation accepts a part of class b for a student of class a; the mismatch is left for the
    // check to find.
    ASSERT_TRUE(CreerRelationRessourceEleve(pb, e, 3));
    const uint32_t n = XiNumeroCourant(&Courante());
    TNetXi& t = *BaseCourante()->ChercherTable(TableRelationRessourceEleve.nom);
    {
        MessagesEnregistres messages;
        // The second argument asks for repair and the third for messages. Without repair the fault
        // is told and the membership stays.
        EXPECT_FALSE(t.SurVerifier(t, false, true));
        EXPECT_EQ(messages.Textes(), std::vector<std::string>{"PartieDeClasse incorrect pour la relationRessourceEleve "
                                                              "RelationRessourceEleve : N\xC2\xB0" +
                                                              std::to_string(n) + ";"});
    }
    EXPECT_TRUE(Membre(3, pb, e));
    // A pass that repairs still returns false, since it found a fault. The next pass has nothing
    // left to correct and returns true.
    EXPECT_FALSE(t.SurVerifier(t, true, false));
    EXPECT_FALSE(Membre(3, pb, e));
    EXPECT_TRUE(t.SurVerifier(t, true, false));
    // A genre that is neither 2 nor 3 fails the first test.
    ASSERT_TRUE(ChercherRelationRessourceEleve(2, a, e));
    // CreerRelationRessourceEleve refuses genre 4, so the bad value is written straight into the
    // current record and then stored.
    Courante().GenreRessource = 4;
    ASSERT_TRUE(XiModifier(&Courante()));
    MessagesEnregistres messages;
    EXPECT_FALSE(VerifierRelationRessourceEleveCourante(false, true));
    ASSERT_EQ(messages.Textes().size(), 1u);
    EXPECT_EQ(messages.Textes()[0].rfind("GenreRessource incorrect pour la RelationRessourceEleve ", 0), 0u);
    EXPECT_EQ(TracerRelationRessourceEleveCourante(0x38).rfind("RelationRessourceEleve : GenreRessource = ", 0), 0u);
}

TEST_F(RelationsRessourceEleveTest, OldStreamsGoThroughTheOlderResources)
{
    EnteteBaseCourante() = TypeVersion{};
    // The version is set before the stream is read, with 9 as major number and the other fields at
    // their defaults.
    EnteteBaseCourante().Majeure = 9;
    const uint32_t c = Classe("3A"), e = Eleve("DUPONT");
    std::array<uint8_t, TailleRessourceAncienne> ancienne{};
    ancienne[RessourceAncienne::Genre] = 2;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne));
    ancienne[RessourceAncienne::Genre] = 3;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne));
    // The stream's own numbers have to be mapped before reading: resource 1 leads to class c and
    // student 5 to e. Student 6 is left without a translation.
    AjouterTranslation(ContexteRessourcesAnciennes, 1, c);
    AjouterTranslation(ContexteTable(TableEleve.nom), 5, e);
    std::vector<uint8_t> flux;
    // Of these four blocks a single one becomes a membership. (3, 1, 5) gives resource 1 a genre
    // other than that of its class, (2, 1, 6) names an untranslated student, and the last repeats
    // the first.
    for (auto [genre, ressource, eleve] : {std::array<uint32_t, 3>{2, 1, 5}, std::array<uint32_t, 3>{3, 1, 5},
                                           std::array<uint32_t, 3>{2, 1, 6}, std::array<uint32_t, 3>{2, 1, 5}}) {
        // A block has 12 bytes: genre at 0, resource at 4, student at 8. Unlike the 16-byte form
        // it carries no identifier of its own.
        std::vector<uint8_t> bloc(12, 0);
        bloc[0] = uint8_t(genre);
        octets::PutU32(&bloc[4], ressource);
        octets::PutU32(&bloc[8], eleve);
        flux.insert(flux.end(), bloc.begin(), bloc.end());
    }
    TFluxAncienFormat lecture(flux);
    LireRelationsRessourceEleveFlux(lecture, 4, true);
    // All 48 bytes are consumed, so blocks that give no record are still read past and do not
    // shift the ones after them.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(NombreDeRelationsRessourceEleve(), 1u);
    EXPECT_EQ(ClasseDeEleve(e), c);
    uint32_t rang = 1;
    // The blocks have no identifier, so the first one is known by its rank, 1, in the table's
    // translation context.
    EXPECT_TRUE(AppliquerTranslation(rang, ContexteTable(TableRelationRessourceEleve.nom)));
}

} // namespace test_relations_ressource_eleve
