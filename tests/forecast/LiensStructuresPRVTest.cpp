/*
 * Checks that forecast structures stay in step with the relations between subjects and MEFs, and
 * that the display of a level computes its numbers from them. A relation with hours on a level
 * gets one structure per kind of duration; relations with the same key share a structure, and a
 * structure that loses its last link disappears. Most functions act on the current record of a
 * table, so the tests search a record again before changing or reading it. Later tests cover the
 * stored layouts, the old streams, the checks with repair and the merge of two bases.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_liens_structures_prv {

using cadre::Article;

// Durations are fractions of a day; 3 * Heure is three hours.
constexpr double Heure = 1.0 / 24;

// The fixture opens every table the structures depend on in one test base. Its helpers return
// record numbers, and as a side effect leave the record they created or last visited current.
class LiensStructuresPRVTest : public vok::test::TablesDeTest {
protected:
    // The merge test also uses Slot + 1, so that slot must stay free as well.
    static constexpr int32_t Slot = 28;
    vok::test::MessagesEnregistres boite;
    LiensStructuresPRVTest()
        : TablesDeTest(Slot, {&TableStructurePRV, &TableRelationDisciplineStructurePRV, &TableRelationStructureMatiereMEF,
                              &TableRelationRelationsMatiereMEF, &TableRelationMatiereMEF, &TableMEF, &TableMatiere,
                              &TableNiveau, &TableDiscipline, &TablePonderation, &TableClasse})
    {
    }

    uint32_t niveau = 0, fr = 0;
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerNiveau("Niv"));
        niveau = XiNumeroCourant(cadre::Handle(TableNiveau));
        fr = Matiere("FR");
    }

    // Creates without looking first, so a code may be given once per test base; a second use would
    // fail the expectation.
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A level of 0 leaves the MEF without one, which is how a test gets a relation that can have
    // no structure.
    static uint32_t Mef(const char* code, uint32_t niveau)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true));
        if (niveau != 0)
            EXPECT_TRUE(ModifierNiveauMEFCourant(niveau));
        return MEFCourant();
    }
    // A relation current, its durations set through the relation's own changes (which the links follow).
    static uint32_t Relation(uint32_t mef, uint32_t matiere, double classe, double dedoublee = 0, uint32_t effectif = 0,
                             uint32_t tete = 0)
    {
        // A tete of 0 makes a relation without mother; another number attaches it to that relation
        // as a daughter.
        EXPECT_TRUE(CreerRelationMatiereMEF(tete, matiere, mef));
        const uint32_t r = RelationMatiereMEFCourante();
        if (effectif != 0)
            EXPECT_TRUE(ModifierEffectifRelationCourante(effectif));
        // The hours are set last, after the head count. These changes create the structures, so no
        // separate call to build them is needed.
        EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(classe));
        EXPECT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(dedoublee));
        return r;
    }
    // Refers to the record currently loaded, so what it shows changes with the next search or walk
    // in the table.
    static TStructurePRV& Courante() { return *Article<TStructurePRV>(TableStructurePRV); }
    // Collects the structures linked to a relation, in the order the walk meets them. The walk
    // makes each structure current in turn, so callers must search their structure again
    // afterwards.
    static std::vector<uint32_t> StructuresDe(uint32_t relation)
    {
        std::vector<uint32_t> v;
        // The comma runs push_back and then yields false, which lets the walk continue to the next
        // link.
        PourChaqueLienDeRelation(relation, [&v] { return v.push_back(StructurePRVCourante()), false; });
        return v;
    }
    // Counts class slots and group slots together: 3 classes and 2 groups give 5.
    static uint32_t Postes(uint32_t structure)
    {
        uint32_t n = 0;
        PourChaquePosteDeStructurePRV(structure, [&n] { return ++n, false; });
        return n;
    }
    // Gives the class bound to each slot in the order of the walk. A slot bound to no class shows
    // up as ClasseSansNom(), so the length is still the number of slots.
    static std::vector<uint32_t> ClassesDesPostes(uint32_t structure)
    {
        std::vector<uint32_t> v;
        PourChaquePosteDeStructurePRV(structure, [&v] {
            return v.push_back(Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->Classe),
                   false;
        });
        return v;
    }
};

TEST_F(LiensStructuresPRVTest, BuildingStructuresFromRelations)
{
    struct Cas {
        const char* nom;
        bool avecNiveau;
        double classe, dedoublee;
        uint32_t structures;
    };
    // The last column is the number of structures expected: one for each duration above zero,
    // provided the MEF has a level.
    const Cas cas[] = {{"three zero durations", true, 0, 0, 0},
                       {"a MEF without level", false, 2 * Heure, 0, 0},
                       {"class hours", true, 2 * Heure, 0, 1},
                       {"class and split hours", true, 2 * Heure, Heure, 2}};
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new code for each case, "M1" to "M4", gives each its own subject, so no case can share
        // a structure with an earlier one.
        const std::string code = "M" + std::to_string(++i);
        const uint32_t relation = Relation(Mef(code.c_str(), c.avecNiveau ? niveau : 0), Matiere(code.c_str()), c.classe,
                                           c.dedoublee);
        const std::vector<uint32_t> structures = StructuresDe(relation);
        ASSERT_EQ(structures.size(), c.structures);
        for (size_t k = 0; k < structures.size(); ++k) {
            ASSERT_TRUE(cadre::Chercher(TableStructurePRV, structures[k]));
            // The structures come in the order of their kind: with class and split hours, index 0
            // is the class structure and index 1 the split one. The unary plus passes a plain
            // value to the macro, and small integers print as numbers.
            EXPECT_EQ(+Courante().GenreDuree, k);
            EXPECT_EQ(+Courante().Niveau, niveau);
        }
        // The next two calls work on the current relation, so it is searched again after the walk
        // over the structures.
        ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, relation));
        EXPECT_EQ(ChercherStructurePRVDeRelation(GenreDureeClasse), c.structures > 0);
        if (!c.avecNiveau)
            EXPECT_FALSE(CreerStructurePRVDeRelation(GenreDureeClasse));
    }

    // Two MEFs of the level, one key: one structure, two links, the head counts added.
    const uint32_t a = Relation(Mef("A", niveau), fr, 3 * Heure, 0, 20);
    const uint32_t b = Relation(Mef("B", niveau), fr, 3 * Heure, 0, 7);
    ASSERT_EQ(StructuresDe(a).size(), 1u);
    EXPECT_EQ(StructuresDe(a), StructuresDe(b));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, StructuresDe(a)[0]));
    EXPECT_EQ(NombreLiensStructurePRV(), 2u);
    EXPECT_EQ(EffectifStructurePRV(), 27u);
    // Linking the same pair again leaves one link.
    EXPECT_FALSE(AjouterLienStructureRelation(StructurePRVCourante(), a));
    EXPECT_EQ(NombreLiensStructurePRV(), 2u);

    // A structure without links has no sizes.
    ASSERT_TRUE(AjouterStructurePRV(niveau, fr, fr, 0, GenreDureeReduite, Heure, PonderationParDefaut(),
                                    DisciplineSansNom()));
    // The smallest size over no relation at all stays at the largest 32-bit value. Code that
    // divides or compares by it must treat this as "no size", not as a huge class.
    EXPECT_EQ(EffectifParClasseMinimal(), 0xFFFFFFFFu);
    EXPECT_EQ(EffectifParGroupeMinimal(), 0xFFFFFFFFu);
    // Attaching on a level without MEF adds nothing.
    ASSERT_TRUE(CreerNiveau("Vide"));
    // The unlinked structure is moved to a level that has no MEF, so there is no relation that
    // could be attached to it.
    ASSERT_TRUE(ModifierNiveauStructurePRV(XiNumeroCourant(cadre::Handle(TableNiveau))));
    RattacherRelationsAStructurePRV();
    EXPECT_EQ(NombreLiensStructurePRV(), 0u);
}

TEST_F(LiensStructuresPRVTest, LinksFollowTheRelationsChanges)
{
    // Both relations start with the same key and so share one structure; that sharing is what the
    // first steps take apart.
    const uint32_t a = Relation(Mef("A", niveau), fr, 3 * Heure);
    const uint32_t b = Relation(Mef("B", niveau), fr, 3 * Heure);
    // at() throws on an empty list, which ends the test there instead of reading past the end.
    const uint32_t partagee = StructuresDe(a).at(0);
    // A duration of 0: the link of the shared structure goes, then the structure that had only it.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, a));
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(0));
    EXPECT_TRUE(StructuresDe(a).empty());
    // The structure outlives the first removal because b still links to it. It goes when b's hours
    // fall to 0 too.
    ASSERT_TRUE(StructurePRVExiste(partagee));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, b));
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(0));
    EXPECT_FALSE(StructurePRVExiste(partagee));
    EXPECT_EQ(NombreStructuresPRV(), 0u);

    // Alone in its structure, a relation keeps it, edited in place, through a weighting, modality and
    // subject change.
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(2 * Heure));
    // Relation b was still current when its hours came back, so it now stands alone in a new
    // structure.
    const uint32_t seule = StructuresDe(b).at(0);
    ASSERT_TRUE(CreerPonderation(7, 3, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t ma = Matiere("MA");
    // The changes below apply to the current relation, so b is searched again after the creation
    // of other records.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, b));
    ASSERT_TRUE(ModifierPonderationRelationMatiereMEFCourante(ponderation));
    ASSERT_TRUE(ModifierModaliteDElectionRelationCourante(3));
    ASSERT_TRUE(ModifierMatiereRelationMatiereMEFCourante(ma));
    // The same number as before proves the structure was changed in place and not replaced, which
    // would have lost what was set on it by hand.
    EXPECT_EQ(StructuresDe(b), std::vector<uint32_t>{seule});
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, seule));
    EXPECT_EQ(+Courante().Ponderation, ponderation);
    EXPECT_EQ(+Courante().Modalite, 3);
    EXPECT_EQ(+Courante().Matiere, ma);
    // For a relation without mother, subject and sub-subject are the same, so a change of subject
    // must update both fields.
    EXPECT_EQ(+Courante().SousMatiere, ma);

    // A discipline change onto an existing structure's key: the link moves there, which loses its slots
    // and counts, and the structure left empty goes.
    ASSERT_TRUE(CreerDiscipline("LET"));
    const uint32_t d = XiNumeroCourant(cadre::Handle(TableDiscipline));
    // Relation c receives the same subject, hours, weighting and modality as b. Its discipline is
    // then the one thing that tells their keys apart, which gives it a structure of its own.
    const uint32_t c = Relation(Mef("C", niveau), ma, 2 * Heure);
    ASSERT_TRUE(ModifierPonderationRelationMatiereMEFCourante(ponderation));
    ASSERT_TRUE(ModifierModaliteDElectionRelationCourante(3));
    ASSERT_TRUE(ModifierDisciplineRelationCourante(d));
    const uint32_t existante = StructuresDe(c).at(0);
    ASSERT_NE(existante, seule);
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, existante));
    // Two groups with their two slots are put on the target beforehand, to show that they are lost
    // when another link arrives.
    ASSERT_TRUE(ModifierNombreGroupesEtPostes(2));
    EXPECT_EQ(Postes(existante), 2u);
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, b));
    // With this discipline b's key equals that of c's structure. The link moves over, and its
    // former structure, now without links, is deleted.
    ASSERT_TRUE(ModifierDisciplineRelationCourante(d));
    EXPECT_EQ(StructuresDe(b), std::vector<uint32_t>{existante});
    EXPECT_FALSE(StructurePRVExiste(seule));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, existante));
    // The number of groups was set for fewer relations, so it returns to 0 together with the
    // slots, while the links now number 2.
    EXPECT_EQ(+Courante().NombreGroupes, 0u);
    EXPECT_EQ(Postes(existante), 0u);
    EXPECT_EQ(NombreLiensStructurePRV(), 2u);

    // A MEF's new level: its relation's structure follows to that level.
    ASSERT_TRUE(CreerNiveau("Autre"));
    const uint32_t autreNiveau = XiNumeroCourant(cadre::Handle(TableNiveau));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, c));
    // The MEF number is copied out while c is current, because it is needed twice below, after
    // other records have been searched.
    const uint32_t mefC = Article<TRelationMatiereMEF>(TableRelationMatiereMEF)->MEF;
    ASSERT_TRUE(cadre::Chercher(TableMEF, mefC));
    // Changing the level of the MEF is enough to move its relation. Relation b belongs to another
    // MEF and keeps the shared structure.
    ASSERT_TRUE(ModifierNiveauMEFCourant(autreNiveau));
    ASSERT_EQ(StructuresDe(c).size(), 1u);
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, StructuresDe(c)[0]));
    EXPECT_EQ(+Courante().Niveau, autreNiveau);
    EXPECT_EQ(StructuresDe(b), std::vector<uint32_t>{existante});
    ASSERT_TRUE(cadre::Chercher(TableMEF, mefC));
    // Back on the first level, c has b's key again and rejoins its structure. The shared number is
    // read anew afterwards, not assumed.
    ASSERT_TRUE(ModifierNiveauMEFCourant(niveau));
    EXPECT_EQ(StructuresDe(c), StructuresDe(b));
    const uint32_t partageeBC = StructuresDe(b).at(0);

    // Deleting a relation deletes its links; the structure goes with its last one.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, b));
    // Deleted one after the other: the structure survives b because c still links to it, and goes
    // with c.
    ASSERT_TRUE(SupprimerRelationMatiereMEFCourante(true));
    ASSERT_TRUE(StructurePRVExiste(partageeBC));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, c));
    ASSERT_TRUE(SupprimerRelationMatiereMEFCourante(true));
    EXPECT_FALSE(StructurePRVExiste(partageeBC));
    EXPECT_EQ(cadre::Nombre(TableRelationStructureMatiereMEF), 0u);
}

// A mother lends its subject to a daughter's structures, and a daughter has at most one mother. A
// relation without mother is its own head.
TEST_F(LiensStructuresPRVTest, MothersAndDaughters)
{
    const uint32_t mef = Mef("A", niveau), latin = Matiere("LA");
    // No hours, so the mother has no structure itself and serves as the head of the daughter.
    const uint32_t mere = Relation(mef, fr, 0);
    const uint32_t fille = Relation(mef, latin, 2 * Heure, 0, 0, mere);
    ASSERT_TRUE(ChercherRelationMereFille(mere, fille));
    EXPECT_EQ(TeteRelationMatiereMEF(mere), mere);
    EXPECT_EQ(TeteRelationMatiereMEF(fille), mere);
    EXPECT_EQ(NombreFillesDeRelation(mere), 1u);
    // The daughter's structure: the mother's subject, its own as sub-subject.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, StructuresDe(fille).at(0)));
    EXPECT_EQ(+Courante().Matiere, fr);
    EXPECT_EQ(+Courante().SousMatiere, latin);
    // One mother only.
    const uint32_t autre = Relation(mef, Matiere("GR"), 0);
    // The daughter already has a mother, so the second link is refused and the first one stays as
    // it was.
    EXPECT_FALSE(AjouterRelationMereFille(autre, fille));
    EXPECT_EQ(TeteRelationMatiereMEF(fille), mere);
    // Released, the daughter refers to itself; the mother still to itself.
    ASSERT_TRUE(ChercherRelationMereFille(mere, fille));
    ASSERT_TRUE(SupprimerRelationMereFilleCourante());
    EXPECT_EQ(TeteRelationMatiereMEF(fille), fille);
    EXPECT_EQ(TeteRelationMatiereMEF(mere), mere);

    // A link of a relation to itself fails the third check and the repair deletes it.
    ASSERT_TRUE(AjouterRelationMereFille(mere, fille));
    auto* lien = Article<TRelationRelationsMatiereMEF>(TableRelationRelationsMatiereMEF);
    // Written straight into the record to produce a state for the check to find: a relation that
    // is its own mother.
    lien->RelationFille = mere;
    ASSERT_TRUE(XiModifier(lien));
    // The check returns false because it found a fault, even though the repair has removed the
    // link by the time it returns.
    EXPECT_FALSE(VerifierRelationsRelationsMatiereMEF(true, true));
    EXPECT_EQ(cadre::Nombre(TableRelationRelationsMatiereMEF), 0u);
    ASSERT_FALSE(boite.Textes().empty());
    // rfind with position 0 finds the text at the very start or not at all, so this tests the
    // beginning of the message and leaves the number after "N" open.
    EXPECT_EQ(boite.Textes()[0].rfind("NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF "
                                      "RelationRelationsMatiereMEF : N",
                                      0),
              0u);

    // The stored 12 bytes.
    ASSERT_TRUE(AjouterRelationMereFille(mere, fille));
    // A copy of the record, so the identifiers searched below cannot change what was written.
    const TRelationRelationsMatiereMEF l = *Article<TRelationRelationsMatiereMEF>(TableRelationRelationsMatiereMEF);
    std::vector<uint8_t> ecrit(12, 0), attendu(12, 0);
    cadre::EcrireArticle(TableRelationRelationsMatiereMEF, *cadre::Etat(TableRelationRelationsMatiereMEF), &l,
                         ecrit.data());
    // In memory the link holds record numbers; written, it holds three 32-bit identifiers: its own
    // at byte 0, the mother's at 4 and the daughter's at 8.
    octets::PutU32(&attendu[0], l.Ident);
    octets::PutU32(&attendu[4], IdentRelationMatiereMEF(mere));
    octets::PutU32(&attendu[8], IdentRelationMatiereMEF(fille));
    EXPECT_EQ(ecrit, attendu);
}

// Follows one structure of a level with two classes, changing its counts and looking at the slots
// after each step. The order counts, since each step starts from the slots the one before has
// left.
TEST_F(LiensStructuresPRVTest, SlotsFollowTheCountsAndTheClassesOfTheLevel)
{
    ASSERT_TRUE(CreerClasse("4A") && ModifierNiveauClasseCourante(niveau, false));
    const uint32_t c1 = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerClasse("4B") && ModifierNiveauClasseCourante(niveau, false));
    const uint32_t c2 = XiNumeroCourant(cadre::Handle(TableClasse));
    const uint32_t relation = Relation(Mef("A", niveau), fr, 3 * Heure);
    const uint32_t s = StructuresDe(relation).at(0);
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, s));
    // W = L: one slot per class of the level.
    bool changement = true;
    // Two classes asked for on a level that has two, so the slots are bound to c1 and c2 in that
    // order.
    ASSERT_TRUE(ModifierNombreClassesEtPostes(2));
    EXPECT_EQ(ClassesDesPostes(s), (std::vector<uint32_t>{c1, c2}));
    // With a change flag, slots already one per class stay as they are; without, they are bound again.
    ASSERT_TRUE(ChercherPosteStructurePRV(s, GenrePosteClasse, 1));
    // Unbinds the first slot by hand. The number of slots still matches, so this makes visible
    // whether the next call binds them again.
    ASSERT_TRUE(ModifierClassePosteStructurePRV(ClasseSansNom()));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, s));
    // The flag goes in as true and must come back false: the function writes it in both cases and
    // does not merely raise it.
    SynchroniserPostesStructurePRV(&changement);
    EXPECT_FALSE(changement);
    EXPECT_EQ(ClassesDesPostes(s), (std::vector<uint32_t>{ClasseSansNom(), c2}));
    SynchroniserPostesStructurePRV();
    EXPECT_EQ(ClassesDesPostes(s), (std::vector<uint32_t>{c1, c2}));
    // Another count than L: rebuilt without classes, the flag raised.
    ASSERT_TRUE(ModifierNombreClassesEtPostes(3, &changement));
    EXPECT_TRUE(changement);
    EXPECT_EQ(ClassesDesPostes(s), (std::vector<uint32_t>(3, ClasseSansNom())));
    ASSERT_TRUE(ModifierNombreGroupesEtPostes(2));
    // The three class slots stay and two group slots are added.
    EXPECT_EQ(Postes(s), 5u);

    // The links emptied, the rebuild gives back the same structure with its slots.
    cadre::Parcourir(TableRelationStructureMatiereMEF, 0, [] { return SupprimerLienStructureRelationCourant(), false; });
    // The walk above deleted the links but left the structure and its 5 slots in place. The
    // rebuild finds it by its key and links it again, so the number is unchanged.
    ReconstruireStructuresPRV();
    EXPECT_EQ(StructuresDe(relation), std::vector<uint32_t>{s});
    EXPECT_EQ(Postes(s), 5u);
    // Rebuilding the links of a relation alone in its structure deletes it with its slots first.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, relation));
    // Unlike the full rebuild, this one removes the structure that the relation had alone and
    // makes a new one. Slots set by hand are lost, so the count is 0 instead of 5.
    ReconstruireLiensDeRelation();
    ASSERT_EQ(StructuresDe(relation).size(), 1u);
    EXPECT_EQ(Postes(StructuresDe(relation)[0]), 0u);
    EXPECT_EQ(NombreStructuresPRV(), 1u);
}

// Covers a link's stored form, its reading from two old formats, and the check for relations
// switched off. One link is deleted and restored several times, so each search shows that the step
// just done brought it back.
TEST_F(LiensStructuresPRVTest, LinkLayoutsAndChecks)
{
    const uint32_t relation = Relation(Mef("A", niveau), fr, 3 * Heure);
    const uint32_t s = StructuresDe(relation).at(0);
    ASSERT_TRUE(ChercherLienStructureRelation(s, relation));
    const TRelationStructureMatiereMEF l = *Article<TRelationStructureMatiereMEF>(TableRelationStructureMatiereMEF);
    std::vector<uint8_t> ecrit(12, 0), attendu(12, 0);
    cadre::EcrireArticle(TableRelationStructureMatiereMEF, *cadre::Etat(TableRelationStructureMatiereMEF), &l,
                         ecrit.data());
    // The same layout as the other link table: own identifier, then those of the structure and the
    // relation, 4 bytes each.
    octets::PutU32(&attendu[0], l.Ident);
    octets::PutU32(&attendu[4], IdentStructurePRV(s));
    octets::PutU32(&attendu[8], IdentRelationMatiereMEF(relation));
    EXPECT_EQ(ecrit, attendu);

    // The old streams' 8 bytes of ranks; a count beyond what remains refused.
    EnteteBaseCourante().Majeure = 9;
    // An old stream names records by their rank in the file. These two entries say that rank 1 of
    // each table stands for s and for relation, without which the bytes below could not be
    // resolved.
    AjouterTranslation(ContexteTable("STRUCTUREPRV"), 1, s);
    AjouterTranslation(ContexteTable("RELATIONMATIEREMEF"), 1, relation);
    ASSERT_TRUE(ChercherLienStructureRelation(s, relation));
    // The link must be gone before the stream is read, or finding it afterwards would prove
    // nothing.
    ASSERT_TRUE(SupprimerLienStructureRelationCourant());
    std::vector<uint8_t> flux8(8, 0);
    // One link in 8 bytes: the structure's rank, then the relation's rank.
    octets::PutU32(&flux8[0], 1);
    octets::PutU32(&flux8[4], 1);
    TFluxAncienFormat flux(flux8);
    LireRelationsStructureMatiereMEF(flux, 1, true);
    EXPECT_TRUE(ChercherLienStructureRelation(s, relation));
    // A base before 9.0 kept no links: after its stream the structures find their relations again.
    EnteteBaseCourante().Majeure = 8;
    ASSERT_TRUE(ChercherLienStructureRelation(s, relation));
    ASSERT_TRUE(SupprimerLienStructureRelationCourant());
    // For version 8 no link is read here. The steps that run after the old format rebuild it from
    // the keys of the structures and relations.
    ExecuterEtapesApresAncienFormat();
    EXPECT_TRUE(ChercherLienStructureRelation(s, relation));
    TFluxAncienFormat court(flux8);
    // Two links would need 16 bytes and the stream has 8, so the read throws instead of running
    // past the end.
    EXPECT_THROW(LireRelationsStructureMatiereMEF(court, 2, true), EReadVokError);
    // Clears the loading error, which outlives the exception and would otherwise still be set in
    // what follows.
    ErreurChargement() = false;

    // A link to a relation switched off fails the third check; the repair deletes it.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, relation));
    // Switching the relation off leaves its link in place, and that is the state the check must
    // find and repair.
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));
    EXPECT_FALSE(VerifierRelationsStructureMatiereMEF(true, true));
    EXPECT_FALSE(ChercherLienStructureRelation(s, relation));
    ASSERT_EQ(boite.Textes().size(), 2u);
    EXPECT_EQ(boite.Textes()[0].rfind("La RelationMatiereMEF n'est pas active pour la relationStructureMatiereMEF "
                                      "RelationStructureMatiereMEF : N",
                                      0),
              0u);
}

// Merges a second base into the first. The structure with an equal key takes in the incoming
// relation, while a structure with no match is brought over with its link.
TEST_F(LiensStructuresPRVTest, AMergeBringsTheLinksOfTheStructuresItBrings)
{
    // Puts empty hooks in place of the two phase hooks while these objects live, so the merge runs
    // without whatever they would call.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    const uint32_t relation = Relation(Mef("A", niveau), fr, 3 * Heure);
    const uint32_t ici = StructuresDe(relation).at(0);
    const int32_t autre = Slot + 1;
    {
        // Makes the other base current until the end of the block. What is created inside belongs
        // to it, and the first base is current again for the merge.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // The level has the same name and the subject the same code as in the first base, so that
        // the merge can recognise them as the same records.
        ASSERT_TRUE(CreerNiveau("Niv"));
        const uint32_t n = XiNumeroCourant(cadre::Handle(TableNiveau));
        const uint32_t m = Matiere("FR");
        const uint32_t mef = Mef("B", n);
        const uint32_t mere = Relation(mef, m, 3 * Heure);
        Relation(mef, Matiere("LA"), Heure, 0, 0, mere);
    }
    // The translations are emptied before the merge, so no number from earlier work can be taken
    // for one of the incoming records.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // B's relation of the same key meets A's structure; its daughter's structure comes with its link.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, ici));
    // Structure ici has the links of A's and B's relations, 2. The daughter's structure adds 1, so
    // there are 2 structures and 3 links in all.
    EXPECT_EQ(NombreLiensStructurePRV(), 2u);
    EXPECT_EQ(NombreStructuresPRV(), 2u);
    EXPECT_EQ(cadre::Nombre(TableRelationStructureMatiereMEF), 3u);
    ASSERT_EQ(cadre::Nombre(TableRelationRelationsMatiereMEF), 1u);
    // The pointer refers to the table's current record. The search on the next line loads the
    // link, so l must not be read before it.
    const auto* l = Article<TRelationRelationsMatiereMEF>(TableRelationRelationsMatiereMEF);
    ASSERT_TRUE(cadre::Chercher(TableRelationRelationsMatiereMEF, cadre::NumerosDansIndex(TableRelationRelationsMatiereMEF, 0).front()));
    EXPECT_EQ(TeteRelationMatiereMEF(l->RelationFille), l->RelationMere);
    // The second base is released by hand, as it lies outside the slot the fixture looks after.
    vok::test::LibererEmplacementBase(autre);
}

// The display of a level's MEF structures: one MEF of 30 pupils per class; a relation per kind of hours.
class AffichageStructureMefPrevTest : public LiensStructuresPRVTest {
protected:
    // The base fixture must run first, because it creates the level that the MEF is attached to.
    void SetUp() override
    {
        LiensStructuresPRVTest::SetUp();
        mef = Mef("6GEN", niveau);
        ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(30));
    }
    // A relation with hours of one kind and its head count (and group size for reduced hours).
    uint32_t RelationDeGenre(const char* matiere, uint8_t genre, uint32_t effectif, uint32_t parGroupe = 0)
    {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, Matiere(matiere), mef));
        const uint32_t r = RelationMatiereMEFCourante();
        // Sizes are set before the hours, so they are already known when the hours create the
        // structure.
        if (parGroupe != 0)
            EXPECT_TRUE(ModifierEffectifParGroupeRelationCourante(parGroupe));
        if (effectif != 0)
            EXPECT_TRUE(ModifierEffectifRelationCourante(effectif));
        // Kind 0 sets class hours, 1 split hours and any other value reduced hours. One kind per
        // relation means one structure per relation.
        if (genre == 0)
            EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(2 * Heure));
        else if (genre == 1)
            EXPECT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(Heure));
        else
            EXPECT_TRUE(ModifierDureeReduiteEtablissementRelationCourante(Heure));
        return r;
    }
    // Expects exactly one structure. If there is none it returns 0, so the test reports a failure
    // without reading an empty list.
    static uint32_t Structure(uint32_t relation)
    {
        const std::vector<uint32_t> s = StructuresDe(relation);
        EXPECT_EQ(s.size(), 1u);
        return s.empty() ? 0 : s[0];
    }
    uint32_t mef = 0;
};

TEST_F(AffichageStructureMefPrevTest, TheNumbersOfClassesAndGroupsComeFromTheHeadCounts)
{
    // With 30 pupils per class, 31 need 2 classes, and split hours make 2 groups of each, so 4.
    // Reduced hours use the group size instead: 31 pupils by 16 give 2 groups.
    const uint32_t classe = Structure(RelationDeGenre("CL", 0, 31));
    const uint32_t dedoublee = Structure(RelationDeGenre("DD", 1, 31));
    const uint32_t reduite = Structure(RelationDeGenre("RE", 2, 31, 16));
    const uint32_t vide = Structure(RelationDeGenre("VI", 0, 0));
    TInfosAffichageStructureMefPrev m;
    m.AffecterNiveau(niveau);
    ASSERT_EQ(m.Lignes().size(), 4u) << "one subject a line, each its own total";
    for (const TLigneStructurePrev& l : m.Lignes()) {
        EXPECT_EQ(l.GenreLigne, GenreLigneStructurePrev::Matiere);
        EXPECT_TRUE(m.EstLigneStructure(l));
        EXPECT_EQ(l.Libelle, "6GEN");
    }
    EXPECT_TRUE(m.NombresStructuresCalculables());
    // The result counts the lines that could not be computed, so 0 is success. The line without
    // pupils is computed too, as 0.
    EXPECT_EQ(m.CalculerNombresStructures(false), 0u);
    struct Cas {
        uint32_t structure;
        uint32_t nombre, classes, groupes;
    };
    // The columns after the structure are the number shown on the line, then the classes and
    // groups stored. The kind decides which of the two stored fields receives the number.
    for (const Cas& k : {Cas{classe, 2, 2, 0}, Cas{dedoublee, 4, 0, 4}, Cas{reduite, 2, 0, 2}, Cas{vide, 0, 0, 0}}) {
        SCOPED_TRACE(k.structure);
        EXPECT_EQ(m.LigneDeStructure(k.structure)->NombreStructures, k.nombre);
        ASSERT_TRUE(cadre::Chercher(TableStructurePRV, k.structure));
        EXPECT_EQ(+Courante().NombreClasses, k.classes);
        EXPECT_EQ(+Courante().NombreGroupes, k.groupes);
    }
    EXPECT_TRUE(boite.Textes().empty()) << "a line at head count 0 is not counted as not computable";

    // Only the missing numbers: a number given by hand stays.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, classe));
    ASSERT_TRUE(ModifierNombreClassesEtPostes(5));
    // The structure was changed directly, behind the display's back, so its lines must be read
    // again before computing.
    m.Actualiser();
    EXPECT_EQ(m.CalculerNombresStructures(true), 0u);
    EXPECT_EQ(m.LigneDeStructure(classe)->NombreStructures, 5u);
    // The need is the number of structures times the duration: 5 classes at 2 hours make 10.
    EXPECT_NEAR(m.LigneDeStructure(classe)->Besoins, 10 * Heure, 1e-9);
    EXPECT_TRUE(m.NombreStructuresExcessif(*m.LigneDeStructure(classe))) << "more classes than the level has";

    // A MEF without class size: the lines of kinds 0 and 1 cannot be computed, and the user is told.
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(0));
    m.Actualiser();
    EXPECT_FALSE(m.NombresStructuresCalculables());
    // Two lines fail, those of 31 pupils in class and split hours. The reduced one has its own
    // group size, and the one without pupils needs no class size.
    EXPECT_EQ(m.CalculerNombresStructures(false), 2u);
    // One message for the whole computation, not one per line.
    EXPECT_EQ(boite.Recus.size(), 1u);
}

TEST_F(AffichageStructureMefPrevTest, LinesTotalsAndWhatGivesNone)
{
    // A structure without hours gives no line; one without any relation cannot be computed (the smallest
    // size of no MEF is no size).
    ASSERT_TRUE(AjouterStructurePRV(niveau, fr, fr, 0, 0, 0.0, PonderationParDefaut(), DisciplineSansNom()));
    ASSERT_TRUE(AjouterStructurePRV(niveau, fr, fr, 0, 1, Heure, PonderationParDefaut(), DisciplineSansNom()));
    // Two structures were added, differing in kind and hours. This is the second, with one hour,
    // and the one expected to give a line.
    const uint32_t seule = StructurePRVCourante();
    TInfosAffichageStructureMefPrev m;
    m.AffecterNiveau(niveau);
    ASSERT_EQ(m.Lignes().size(), 1u);
    EXPECT_EQ(m.Lignes()[0].Structure, seule);
    EXPECT_FALSE(m.NombresStructuresCalculables());
    // Its two group slots in two disciplines: the discipline is told "XXXX".
    for (const char* nom : {"MATH", "PHYS"}) {
        ASSERT_TRUE(CreerDiscipline(nom));
        const uint32_t d = XiNumeroCourant(cadre::Handle(TableDiscipline));
        // The rank follows the number of slots already there, so the two slots get ranks 1 and 2.
        ASSERT_TRUE(AjouterPosteStructurePRV(seule, Postes(seule) + 1, d, GenrePosteGroupe, ClasseSansNom()));
    }
    m.Actualiser();
    EXPECT_EQ(m.Lignes()[0].TexteDiscipline, "XXXX");

    // Two sub-subjects of one subject: a subject total before them, each its own sub-subject total.
    const uint32_t lca = Matiere("LCA");
    for (const char* sous : {"LAT", "GRC"}) {
        // AjouterStructurePRV leaves the new structure current, so the count of 1 on the next
        // statement goes to it.
        ASSERT_TRUE(AjouterStructurePRV(niveau, lca, Matiere(sous), 0, 0, 2 * Heure, PonderationParDefaut(),
                                        DisciplineSansNom()));
        ASSERT_TRUE(ModifierNombreClassesStructurePRV(1));
    }
    m.Actualiser();
    size_t totaux = 0, sousTotaux = 0;
    for (const TLigneStructurePrev& l : m.Lignes()) {
        // A line of kind Matiere is a subject total without structure when Structure is 0;
        // otherwise it is a structure and total in one. The comparison adds 1 or 0.
        totaux += l.GenreLigne == GenreLigneStructurePrev::Matiere && l.Structure == 0;
        sousTotaux += l.GenreLigne == GenreLigneStructurePrev::SousMatiere;
    }
    std::string vues;
    for (const TLigneStructurePrev& l : m.Lignes())
        vues += std::to_string(l.Structure) + "/" + std::to_string(l.GenreLigne) + " ";
    EXPECT_EQ(totaux, 1u) << vues;
    EXPECT_EQ(sousTotaux, 2u) << "each sub-subject of one line is its own subtotal";
    // Two structures of one class at 2 hours make 4. The group structure has no number of groups
    // and adds nothing.
    EXPECT_NEAR(m.TotalBesoins(), 4 * Heure, 1e-9);
    // In the grouping order the subject total comes first.
    const std::vector<size_t> ordre = m.Ordre(1);
    size_t premier = 0;
    // Looks for the first line with the subject of the last one. The loop needs no bound as long
    // as the order contains that last line, which matches itself.
    while (m.Lignes()[ordre[premier]].RangMatiere != m.Lignes().back().RangMatiere)
        ++premier;
    EXPECT_EQ(m.Lignes()[ordre[premier]].Structure, 0u);
    EXPECT_EQ(m.TexteMatiere(m.Lignes()[ordre[premier]]), LibelleMatiere(lca));
}

TEST_F(AffichageStructureMefPrevTest, ALevelShownThatHasNoMEFGivesWayToTheFirstThatHas)
{
    // The level shown is a global value, so the guard puts the former one back for the tests that
    // follow.
    const vok::test::GardeValeur<uint32_t> garde(NiveauCourantStructure);
    ASSERT_TRUE(CreerNiveau("Sans MEF"));
    const uint32_t sans = XiNumeroCourant(cadre::Handle(TableNiveau));
    NiveauCourantStructure = sans;
    EXPECT_EQ(ValiderNiveauCourantStructure(), niveau);
    EXPECT_EQ(NiveauCourantStructure, niveau);
    // A number that belongs to no level here must be replaced as well, just like a level without
    // MEF.
    NiveauCourantStructure = 999;
    EXPECT_EQ(ValiderNiveauCourantStructure(), niveau);
    EXPECT_EQ(ValiderNiveauCourantStructure(), niveau) << "a valid level stays";
}

} // namespace test_liens_structures_prv
