/*
 * Checks the entries that record how a relation between a course and a resource is to be detailed,
 * one for each pair of relation and group number. The tests cover their byte layout in the file,
 * creation and update, the refusal of unknown references, repair, tracing, and what becomes of an
 * entry when a record it refers to is deleted. Most calls work on the current entry of the table,
 * so the tests look an entry up again before reading it after a change elsewhere. The fixture
 * supplies the course, relation, class and partition that the entries refer to.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "model/calendar/Alternances.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Classes.h"
#include "model/records/Partitions.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <array>
#include <cstring>
#include <string>

namespace test_saisie_precision {

using S = TypeDomaineHebdomadaire;

class SaisiePrecisionTest : public vok::test::TablesDeTest {
protected:
    SaisiePrecisionTest() : TablesDeTest(20, {&TableSaisiePrecision, &TableRelationCoursRessource, &TableMatiere}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TCours c{};
        InitialiserCours(c);
        ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        cours = CoursCourant();
        ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        ASSERT_TRUE(AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, S::Toutes()));
        // Adding the resource leaves its relation current; the number is kept because the entries
        // hang on the relation, not on the course or the teacher.
        relation = RelationCourante();
        ASSERT_TRUE(CreerClasse("3A"));
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerPartition("Langues", classe, 0));
        partition = XiNumeroCourant(cadre::Handle(TablePartition));
    }
    // A reference to the table's current record: what it shows changes whenever the table moves to
    // another entry.
    static TSaisiePrecision& Courante() { return *SaisiePrecisionCourante(); }
    // Builds an entry in memory without touching the table. Fields not set here stay 0, among them
    // the subject, the alternation and the partition.
    static TSaisiePrecision Image(uint32_t relation, int32_t groupe, uint8_t forme)
    {
        TSaisiePrecision s{};
        s.RelationCoursRessource = relation;
        s.NumeroGroupePrecision = groupe;
        s.FormePrecision = forme;
        s.DomainePrecise = S::Toutes();
        return s;
    }

    uint32_t cours = 0, relation = 0, classe = 0, partition = 0;
};

TEST_F(SaisiePrecisionTest, TheStoredRecordHasItsLayoutByteForByte)
{
    TSaisiePrecision image = Image(relation, 2, FormePrecision::ClassePartagee);
    image.PartitionImposee = partition;
    image.PartitionPredefinie = 1;
    cadre::PoserTexte(&image, offsetof(TSaisiePrecision, NomGroupePrecision), 256, "Groupe é");
    ASSERT_TRUE(EnregistrerSaisiePrecision(image));
    // Taken as a copy, so the later reads cannot change the values that the bytes are compared
    // with.
    const TSaisiePrecision s = Courante();

    std::array<uint8_t, TailleSaisiePrecisionFichier> f{};
    const cadre::EtatTable* e = cadre::Etat(TableSaisiePrecision);
    ASSERT_NE(e, nullptr);
    cadre::EcrireArticle(TableSaisiePrecision, *e, &s, f.data());
    EXPECT_EQ(octets::GetU32(f.data() + 0), s.Ident);
    // References are stored as the identifier of the record they point to, not as its number in
    // the table, so the expected values go through the Ident functions.
    EXPECT_EQ(octets::GetU32(f.data() + 4), IdentRelationCoursRessource(relation));
    EXPECT_EQ(octets::GetU32(f.data() + 8), 2u);
    EXPECT_EQ(f[12], 2);
    // The form takes one byte, and the three bytes before the next 32-bit value must be 0.
    EXPECT_EQ(f[13] | f[14] | f[15], 0);
    EXPECT_EQ(octets::GetU32(f.data() + 16), IdentPartition(partition));
    EXPECT_EQ(octets::GetU32(f.data() + 20), 1u);
    // The image named neither a subject nor an alternation, so recording must have replaced the
    // zeros with the placeholder subject and the default alternation.
    EXPECT_EQ(octets::GetU32(f.data() + 24), cadre::IdentDe(TableMatiere, MatiereSansNom()));
    EXPECT_EQ(octets::GetU32(f.data() + 28), IdentAlternanceParDefaut());
    const uint8_t semaines[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
    EXPECT_EQ(std::memcmp(f.data() + 36, semaines, 7), 0);
    // The text starts with its length. It is stored with one byte per character, so the accented
    // letter is the single byte E9 and the length is 8; in UTF-8 it would be 9.
    EXPECT_EQ(f[43], 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + 44), 8), "Groupe \xE9");
    EXPECT_EQ(f[299], 0);

    // Read back, a stored record gives the same entry; an unknown partition refuses it.
    cadre::EtatTable& etat = *cadre::Etat(TableSaisiePrecision);
    TSaisiePrecision lue{};
    ASSERT_TRUE(cadre::LireArticle(TableSaisiePrecision, etat, cadre::DispositionCourante(TableSaisiePrecision),
                                   f.data(), &lue, 0));
    // Reading turns the stored identifier back into the partition's record number.
    EXPECT_EQ(+lue.PartitionImposee, partition);
    EXPECT_EQ(+lue.AlternancePrecisee, +s.AlternancePrecisee);
    EXPECT_TRUE(lue.DomainePrecise == S::Toutes());
    // Overwrites the partition's identifier with one that no partition has; the whole entry must
    // then be refused, not read with an empty reference.
    octets::PutU32(f.data() + 16, 0x7777);
    EXPECT_FALSE(cadre::LireArticle(TableSaisiePrecision, etat, cadre::DispositionCourante(TableSaisiePrecision),
                                    f.data(), &lue, 0));
}

TEST_F(SaisiePrecisionTest, OneEntryPerRelationAndGroupWhichRecordingUpdates)
{
    ASSERT_TRUE(CreerSaisiePrecision(relation, 0));
    // The pair of relation and group number is unique: the same pair is refused, while the same
    // relation with group 3 is accepted.
    EXPECT_FALSE(CreerSaisiePrecision(relation, 0));
    EXPECT_FALSE(CreerSaisiePrecision(relation + 100, 0)); // no such relation
    ASSERT_TRUE(CreerSaisiePrecision(relation, 3));
    EXPECT_EQ(cadre::Nombre(TableSaisiePrecision), 2u);

    TSaisiePrecision image = Image(relation, 0, FormePrecision::RessourceEntiere);
    cadre::PoserTexte(&image, offsetof(TSaisiePrecision, NomGroupePrecision), 256, "G1");
    // The pair (relation, 0) already exists, so recording updates that entry and the count stays
    // at 2.
    ASSERT_TRUE(EnregistrerSaisiePrecision(image));
    EXPECT_EQ(cadre::Nombre(TableSaisiePrecision), 2u);
    ASSERT_TRUE(ChercherSaisiePrecision(relation, 0));
    EXPECT_EQ(Courante().FormePrecision, FormePrecision::RessourceEntiere);
    EXPECT_EQ(cadre::TexteCourant(TableSaisiePrecision, offsetof(TSaisiePrecision, NomGroupePrecision), 256), "G1");
    EXPECT_EQ((std::vector<int32_t>{0, 3}), NumerosGroupesDeRelation(relation));

    // A form that cannot be set changes nothing else.
    TSaisiePrecision refusee = image;
    refusee.FormePrecision = 9;
    cadre::PoserTexte(&refusee, offsetof(TSaisiePrecision, NomGroupePrecision), 256, "autre");
    EXPECT_FALSE(EnregistrerSaisiePrecision(refusee));
    // Looked up again so that the checks read the stored entry and not what the refused call may
    // have left in the current record.
    ASSERT_TRUE(ChercherSaisiePrecision(relation, 0));
    EXPECT_EQ(Courante().FormePrecision, FormePrecision::RessourceEntiere);
    EXPECT_EQ(cadre::TexteCourant(TableSaisiePrecision, offsetof(TSaisiePrecision, NomGroupePrecision), 256), "G1");
}

TEST_F(SaisiePrecisionTest, SettersRefuseUnknownReferences)
{
    ASSERT_TRUE(CreerSaisiePrecision(relation, 0));
    // The setters work on the entry just created, which is current, and each one checks its
    // reference before writing it.
    EXPECT_FALSE(ModifierPartitionImposee(partition + 50));
    EXPECT_TRUE(ModifierPartitionImposee(partition));
    EXPECT_FALSE(ModifierMatierePrecisee(0x4000));
    EXPECT_FALSE(ModifierAlternancePrecisee(0x4000));
    EXPECT_EQ(+Courante().PartitionImposee, partition);
    // The entries of a deleted partition lose it.
    ASSERT_TRUE(cadre::Supprimer(TablePartition, partition, true));
    // The deletion changed the stored entry, so it is read again; the reference has become 0 while
    // the entry itself remains.
    ASSERT_TRUE(ChercherSaisiePrecision(relation, 0));
    EXPECT_EQ(+Courante().PartitionImposee, 0u);
}

TEST_F(SaisiePrecisionTest, AnEntryWhoseRelationVanishedIsReportedTwiceAndDeletedOnRepair)
{
    ASSERT_TRUE(CreerSaisiePrecision(relation, 0));
    // The relation goes without its cascade.
    void* r = cadre::Handle(TableRelationCoursRessource);
    // Deleting the record directly through its handle skips the clean-up done by
    // SupprimerRelationCoursRessource, which is how the orphan entry is obtained.
    ASSERT_TRUE(XiLireArticle(r, relation));
    ASSERT_TRUE(XiSupprimer(r));

    vok::test::MessagesEnregistres messages;
    // Without repair the fault is reported once and the entry stays.
    EXPECT_FALSE(VerifierTableSaisiePrecision(false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte.rfind("NumeroRelationCoursRessource incorrect pour le SaisiePrecision ", 0), 0u);
    EXPECT_EQ(cadre::Nombre(TableSaisiePrecision), 1u);
    messages.Effacer();
    // With repair, a second message says that the entry cannot be corrected, and it is deleted.
    // The result is still false, because it tells whether the table was found correct; the next
    // check gives true.
    EXPECT_FALSE(VerifierTableSaisiePrecision(true, true));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte.rfind("Correction impossible pour le SaisiePrecision ", 0), 0u);
    EXPECT_EQ(cadre::Nombre(TableSaisiePrecision), 0u);
    EXPECT_TRUE(VerifierTableSaisiePrecision(true, true));
}

// A deleted alternation leaves the course, its relation and the entry that followed it the default one.
TEST_F(SaisiePrecisionTest, ADeletedAlternationLeavesTheDefaultOneToTheCourseTheRelationAndTheEntry)
{
    ASSERT_TRUE(CreerAlternance("Z8", 1, 1, S::Toutes()));
    const uint32_t alternance = AlternanceCourante();
    // The relation, the entry and the course are each given the alternation, so the deletion has
    // three references to replace.
    ASSERT_TRUE(ModifierAlternanceRelation(relation, alternance));
    ASSERT_TRUE(CreerSaisiePrecision(relation, 0));
    ASSERT_TRUE(ModifierAlternancePrecisee(alternance));
    // The entry's number is kept because it is read again by number after the deletion.
    const uint32_t saisie = XiNumeroCourant(SaisiePrecisionCourante());
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    ASSERT_TRUE(FixerAlternanceCoursCourant(alternance));

    // The deletion works on the current alternation, so it is made current first.
    ASSERT_TRUE(XiLireArticle(HandleAlternances(), alternance));
    ASSERT_TRUE(SupprimerAlternanceCourante(false));
    const uint32_t parDefaut = IdentAlternanceParDefaut();
    EXPECT_EQ(AlternanceDeRelation(relation), parDefaut);
    // Read again from the table, since the current record could still hold the values from before
    // the deletion.
    ASSERT_TRUE(XiLireArticle(SaisiePrecisionCourante(), saisie));
    EXPECT_EQ(+Courante().AlternancePrecisee, parDefaut);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    EXPECT_EQ(+TableCoursCourante()->Alternance, parDefaut);
}

TEST_F(SaisiePrecisionTest, TraceAndTheDeletionOfItsRelation)
{
    ASSERT_TRUE(CreerSaisiePrecision(relation, 0));
    const uint32_t n = XiNumeroCourant(SaisiePrecisionCourante());
    // The mask selects the fields by bit: 4 for the form and 6 for the predefined partition. A new
    // entry has no form yet, so its name is empty.
    EXPECT_EQ(TracerSaisiePrecision(n, 1u << 4 | 1u << 6), "SaisiePrecision : FormePrecision = ''; PartitionPredefinie = '0';");
    ASSERT_TRUE(ModifierFormePrecision(FormePrecision::ClasseScindee));
    // The last two arguments add a text at the end and indent the line by that many spaces.
    EXPECT_EQ(TracerSaisiePrecision(n, 1u << 4, "x", 2), "  SaisiePrecision : FormePrecision = 'fpRessourceExclusive'; x");
    // For a record that does not exist, the result is a message with its number instead of the
    // fields. The two escaped bytes are the degree sign in UTF-8.
    EXPECT_EQ(TracerSaisiePrecision(n + 9, 1), "SaisiePrecision N\xC2\xB0" + std::to_string(n + 9) + " inconnu");

    // Deleted through its own routine this time, the relation takes its entry with it.
    ASSERT_TRUE(SupprimerRelationCoursRessource(relation));
    EXPECT_EQ(cadre::Nombre(TableSaisiePrecision), 0u);
}

} // namespace test_saisie_precision
