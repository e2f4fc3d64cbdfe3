/*
 * Checks the records that link a teacher to a subject, with a working duration and a flag for the
 * main subject. Additions and searches leave a relation current, and the modifiers, the dump and
 * the raw writes then work on that one. The walks go further and also position the subject or the
 * teacher at the other end, which is how the tests collect their numbers. The same records are
 * then followed through deletions, the base file, an older stream, the checks and a merge between
 * two open bases, where a reference that can't be resolved costs the record.
 */
#include "forecast/tables/WinRelationProfMatiere.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace test_profs_matieres {

// Adds three subjects to the common school, in the order maths, physique, francais, and records
// the messages that the checks emit.
class RelationsProfMatiereTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS");
        physique = Matiere("PHYS");
        francais = Matiere("FR");
    }
    // The creation leaves the new subject current, so its number is read from the table's handle
    // straight afterwards. Another search in between would change the answer.
    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code + " libellé"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Collects a teacher's subjects in the order of the walk. The walk makes each subject current
    // before the callback, and the callback returns false to go on.
    static std::vector<uint32_t> MatieresDe(uint32_t p)
    {
        std::vector<uint32_t> vus;
        ParcourirMatieresDeProfesseur(p, [&] { return vus.push_back(XiNumeroCourant(cadre::Handle(TableMatiere))), false; });
        return vus;
    }
    // Builds a buffer from pairs of byte offset and 32-bit value; whatever is not listed stays
    // zero. Each offset + 4 must fit within taille.
    static std::vector<uint8_t> Mots(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : mots)
            octets::PutU32(&o[position], valeur);
        return o;
    }

    uint32_t maths = 0, physique = 0, francais = 0;
    vok::test::MessagesEnregistres messages;
};

// Each end of the pair is tried with its placeholder and with a number that doesn't exist. After
// five refusals and one success the table holds exactly one record.
TEST_F(RelationsProfMatiereTest, AddsRefuseThePlaceholdersAndAPairTwice)
{
    EXPECT_FALSE(AjouterRelationProfMatiere(ProfesseurSansNom(), maths));
    EXPECT_FALSE(AjouterRelationProfMatiere(prof1, MatiereSansNom()));
    EXPECT_FALSE(AjouterRelationProfMatiere(prof1, 999));
    EXPECT_FALSE(AjouterRelationProfMatiere(999, maths));
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, maths));
    EXPECT_FALSE(AjouterRelationProfMatiere(prof1, maths));
    EXPECT_EQ(NombreRelationsProfMatiere(), 1u);
    // The subject comes first here, while the addition takes the teacher first. Both are uint32_t,
    // so the compiler does not notice a swap.
    ASSERT_TRUE(ChercherRelationProfMatiere(maths, prof1));
    // The addition takes no duration and no flag: a new relation starts with both at zero.
    EXPECT_EQ(RelationProfMatiereCourante()->DureeTmp, 0);
    EXPECT_EQ(RelationProfMatiereCourante()->MatierePrincipale, 0);
}

TEST_F(RelationsProfMatiereTest, ATeachersSubjectsComeMainOnesFirst)
{
    // The relations are added in an order that differs from the expected one, so the result can't
    // come from the order of creation.
    for (uint32_t m : {francais, physique, maths})
        ASSERT_TRUE(AjouterRelationProfMatiere(prof1, m));
    ASSERT_TRUE(AjouterRelationProfMatiere(prof2, maths));
    ASSERT_TRUE(ChercherRelationProfMatiere(physique, prof1));
    ASSERT_TRUE(ModifierMatierePrincipaleRelationProfMatiere(true));
    // As an unsigned number -1 is 4294967295, ahead of the 5 of maths and the 0 of francais. The
    // walk by duration therefore gives physique, maths, francais.
    ASSERT_TRUE(ModifierDureeTmpRelationProfMatiere(-1)); // compared unsigned: the largest
    // The modifiers have no argument to name a relation, so each change of target needs its own
    // search.
    ASSERT_TRUE(ChercherRelationProfMatiere(maths, prof1));
    ASSERT_TRUE(ModifierDureeTmpRelationProfMatiere(5));

    EXPECT_EQ(MatieresDe(prof1), (std::vector<uint32_t>{physique, maths, francais}));
    std::vector<uint32_t> parDuree;
    ParcourirMatieresDeProfesseurParDuree(
        prof1, [&] { return parDuree.push_back(XiNumeroCourant(cadre::Handle(TableMatiere))), false; });
    EXPECT_EQ(parDuree, (std::vector<uint32_t>{physique, maths, francais}));
    std::vector<uint32_t> profs;
    // From the subject's side the walk positions the teacher instead, and it must bring back the
    // relations of both teachers.
    ParcourirRelationsProfMatiereDeMatiere(maths, [&] { return profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur))), false; });
    EXPECT_EQ(profs, (std::vector<uint32_t>{prof1, prof2}));
}

// Three relations are set: prof1 with maths and physique, prof2 with physique. francais is left
// without any, to show that the use bit can also be clear.
TEST_F(RelationsProfMatiereTest, DeletionsOfTeachersAndSubjectsTakeTheirRelations)
{
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, maths));
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, physique));
    ASSERT_TRUE(AjouterRelationProfMatiere(prof2, physique));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, francais));
    EXPECT_FALSE(cadre::UtilisationsCourant(TableMatiere, 1u << BitUtilisationMatiere::RelationProfMatiere));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, maths));
    EXPECT_TRUE(cadre::UtilisationsCourant(TableMatiere, 1u << BitUtilisationMatiere::RelationProfMatiere));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof2));
    EXPECT_TRUE(cadre::UtilisationsCourant(TableProfesseur, 1u << BitUtilisationProfesseur::RelationsProfMatiere));

    ASSERT_TRUE(cadre::Chercher(TableMatiere, physique));
    ASSERT_TRUE(SupprimerMatiereCourante(true));
    // Deleting physique takes the relations of both teachers, which leaves (prof1, maths). The
    // deletion of prof1 then takes that one too.
    EXPECT_EQ(NombreRelationsProfMatiere(), 1u);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(NombreRelationsProfMatiere(), 0u);
}

TEST_F(RelationsProfMatiereTest, RecordsGoThroughTheBaseFileByteForByte)
{
    ASSERT_TRUE(AjouterRelationProfMatiere(prof2, physique));
    // A negative duration checks that the sign survives the storage: -7 is written as the word
    // 0xFFFFFFF9 and must read back as -7.
    ASSERT_TRUE(ModifierDureeTmpRelationProfMatiere(-7));
    ASSERT_TRUE(ModifierMatierePrincipaleRelationProfMatiere(true));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Stored layout, 20 bytes: the record's identifier, 1 for the first record, then the
    // teacher's, the subject's, the duration at 12 and the flag in the single byte at 16. The last
    // three bytes are zero.
    std::vector<uint8_t> attendu = Mots({{0, 1}, {4, IdentProfesseur(prof2)}, {8, cadre::IdentDe(TableMatiere, physique)},
                                         {12, uint32_t(-7)}},
                                        20);
    attendu[16] = 1;
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // The tables are recreated before the load, so the values checked below come from the image
    // and not from memory.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherRelationProfMatiere(physique, prof2));
    EXPECT_EQ(RelationProfMatiereCourante()->DureeTmp, -7);
    EXPECT_EQ(RelationProfMatiereCourante()->MatierePrincipale, 1);

    // An unknown teacher or subject drops the stored record; the highest identifier still rises.
    cadre::EtatTable& e = *cadre::Etat(TableRelationProfMatiere);
    const cadre::Disposition& d = cadre::DispositionCourante(TableRelationProfMatiere);
    TRelationProfMatiere lu{};
    // The subject is given by its stored identifier, as a file would hold it; the reader has to
    // turn it back into the record number compared below.
    const uint32_t identMaths = cadre::IdentDe(TableMatiere, maths);
    // First the teacher is unknown, then the subject, with the other reference valid each time, so
    // either one alone is enough for a refusal.
    EXPECT_FALSE(cadre::LireArticle(TableRelationProfMatiere, e, d,
                                    Mots({{0, 30}, {4, 9999}, {8, identMaths}}, 20).data(), &lu, 0));
    EXPECT_FALSE(cadre::LireArticle(TableRelationProfMatiere, e, d,
                                    Mots({{0, 31}, {4, IdentProfesseur(prof1)}, {8, 9999}}, 20).data(), &lu, 0));
    // The last argument, 40, is not part of the stored bytes: it ends up in the Position field of
    // the record read.
    ASSERT_TRUE(cadre::LireArticle(TableRelationProfMatiere, e, d,
                                   Mots({{0, 32}, {4, IdentProfesseur(prof1)}, {8, identMaths}, {12, 9}}, 20).data(),
                                   &lu, 40));
    EXPECT_EQ(+lu.Professeur, prof1);
    EXPECT_EQ(+lu.Matiere, maths);
    EXPECT_EQ(+lu.DureeTmp, 9);
    EXPECT_EQ(+lu.Position, 40);
    EXPECT_GE(e.dernierIdent, 32u);
}

TEST_F(RelationsProfMatiereTest, OldStreamsTranslateTeachersAndSubjects)
{
    // Old streams refer to teachers and subjects by rank, so the result depends on the
    // translations. They are rebuilt first so that only the four added below apply.
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    AjouterTranslation(ContexteRessourcesAnciennes, 1, prof1);
    // These two ranks do have a translation, but it leads to a placeholder, which a relation may
    // not refer to.
    AjouterTranslation(ContexteRessourcesAnciennes, 2, ProfesseurSansNom());
    AjouterTranslation(ContexteTable("MATIERE"), 1, maths);
    AjouterTranslation(ContexteTable("MATIERE"), 2, MatiereSansNom());
    // (1, 1) read; the nameless teacher, the nameless subject and an untranslated subject are left out.
    std::vector<uint8_t> flux = Mots({{0, 1}, {4, 1}, {8, 12}, {16, 2}, {20, 1}, {32, 1}, {36, 2}, {48, 1}, {52, 5}}, 64);
    flux[12] = 1;
    // A reader that took the flag as a whole word would mix this byte into it, and the flag would
    // no longer be 1.
    flux[13] = 0xAA; // padding, not read
    TFluxAncienFormat lecture(flux);
    LireRelationsProfMatiere(lecture, 4, true);
    // Refused records must still be consumed in full: all 64 bytes are read although one relation
    // is kept.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreRelationsProfMatiere(), 1u);
    ASSERT_TRUE(ChercherRelationProfMatiere(maths, prof1));
    EXPECT_EQ(RelationProfMatiereCourante()->DureeTmp, 12);
    EXPECT_EQ(RelationProfMatiereCourante()->MatierePrincipale, 1);

    RecreerToutesLesTables();
    // The version is set after the tables are recreated, so that the reader sees 9 whatever that
    // left in the header.
    EnteteBaseCourante().Majeure = 9;
    // Thirty bytes hold one record of 16 and only 14 bytes of the second, so a count of two must
    // throw. No relation remains from the attempt.
    const std::vector<uint8_t> court(30, 0);
    TFluxAncienFormat trop(court);
    EXPECT_THROW(LireRelationsProfMatiere(trop, 2, true), EReadVokError);
    EXPECT_EQ(NombreRelationsProfMatiere(), 0u);
}

TEST_F(RelationsProfMatiereTest, ChecksReportOnceAndRepairByDeleting)
{
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, maths));
    TRelationProfMatiere* r = RelationProfMatiereCourante();
    // An addition refuses the placeholder, so it is written directly into the current record and
    // then stored with XiModifier.
    r->Matiere = MatiereSansNom();
    ASSERT_TRUE(XiModifier(r));
    messages.Effacer();
    // With false the check only reports: one message, and the record stays.
    EXPECT_FALSE(VerifierRelationsProfMatiere(false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("NumeroMatiere incorrect pour la relationProfMatiere RelationProfMatiere :"));
    EXPECT_EQ(NombreRelationsProfMatiere(), 1u);
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsProfMatiere(true, true));
    // With true there are two messages, the fault and the notice that it can't be corrected, and
    // the record is deleted. The result is false here as well.
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("Correction impossible pour la relationProfMatiere "));
    EXPECT_EQ(NombreRelationsProfMatiere(), 0u);
}

TEST_F(RelationsProfMatiereTest, DumpWritesTheFlagInFrench)
{
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, maths));
    ASSERT_TRUE(ModifierDureeTmpRelationProfMatiere(3));
    // Bits 4, 5 and 6 select the subject, the duration and the flag, written in that order. The
    // fields not selected are absent, and the closing text is appended as given.
    EXPECT_EQ(TracerRelationProfMatiereCourante(1u << 4 | 1u << 5 | 1u << 6, "fin"),
              "RelationProfMatiere : Matiere = " + std::to_string(maths) + "; DureeTmp = 3; MatierePrincipale = faux; fin");
}

// Teachers and subjects go through the merge's translations; a pair already here is matched, a record with
// a reference left untranslated dropped.
TEST_F(RelationsProfMatiereTest, AMergeTranslatesTeachersAndSubjectsAndMatchesPairsThere)
{
    // The source holds (prof1, maths) with 7 and the main flag, then (prof2, physique) and (prof2,
    // francais). They are created in this order, which gives the numbers 1, 2 and 3 used at the
    // end.
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, maths));
    ASSERT_TRUE(ModifierDureeTmpRelationProfMatiere(7));
    ASSERT_TRUE(ModifierMatierePrincipaleRelationProfMatiere(true));
    ASSERT_TRUE(AjouterRelationProfMatiere(prof2, physique));
    ASSERT_TRUE(AjouterRelationProfMatiere(prof2, francais));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    // The first number of the index is taken afresh on each turn, since every deletion changes the
    // index. The loop ends when the table is empty.
    while (NombreRelationsProfMatiere() != 0) {
        ASSERT_TRUE(cadre::Chercher(TableRelationProfMatiere, cadre::NumerosDansIndex(TableRelationProfMatiere, 0)[0]));
        ASSERT_TRUE(SupprimerRelationProfMatiereCourante());
    }
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, francais));
    const uint32_t deja = XiNumeroCourant(RelationProfMatiereCourante());
    DetruireTranslations();
    InitialiserTranslations();
    const uint32_t profs = ContexteTable(TableProfesseur.nom), matieres = ContexteTable(TableMatiere.nom);
    // The teachers are crossed and the subjects shifted, so a reference copied without translation
    // would give a different pair. francais gets no translation.
    AjouterTranslation(profs, prof1, prof2);
    AjouterTranslation(profs, prof2, prof1);
    AjouterTranslation(matieres, maths, physique);
    AjouterTranslation(matieres, physique, francais);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    EXPECT_TRUE(cadre::Fusionner(TableRelationProfMatiere,
                                 *BasesOuvertes()[Source]->ChercherTable(TableRelationProfMatiere.nom),
                                 *BaseCourante()->ChercherTable(TableRelationProfMatiere.nom), transfert));
    // Source 1 becomes (prof2, physique) and is copied. Source 2 becomes (prof1, francais), the
    // pair already there, and source 3 is dropped: two records in all.
    EXPECT_EQ(NombreRelationsProfMatiere(), 2u);
    ASSERT_TRUE(ChercherRelationProfMatiere(physique, prof2));
    EXPECT_EQ(RelationProfMatiereCourante()->DureeTmp, 7);
    EXPECT_EQ(+RelationProfMatiereCourante()->MatierePrincipale, 1);
    const uint32_t copiee = XiNumeroCourant(RelationProfMatiereCourante());
    const uint32_t contexte = ContexteTable(TableRelationProfMatiere.nom);
    // The merge also records where each relation went: 1 to the copy, 2 to the record matched.
    // Other tables could not follow their references to relations without this.
    for (auto [source, attendu] : {std::pair<uint32_t, uint32_t>{1, copiee}, {2, deja}}) {
        // The translation replaces its argument in place, so it works on a copy and source keeps
        // its value for the messages.
        uint32_t n = source;
        ASSERT_TRUE(AppliquerTranslation(n, contexte)) << source;
        EXPECT_EQ(n, attendu) << source;
    }
    uint32_t perdue = 3;
    // The dropped record leaves no translation, so a reference to it fails instead of pointing at
    // another relation.
    EXPECT_FALSE(AppliquerTranslation(perdue, contexte));
    LibererOptionsFusion(donnees.Options);
    vok::test::LibererEmplacementBase(Source);
}

} // namespace test_profs_matieres
