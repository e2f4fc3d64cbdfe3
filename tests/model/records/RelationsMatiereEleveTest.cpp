/*
 * Checks the relations that give a student subjects at ranks 1 to 12, with each subject at most
 * once for a student. Placing a subject at a taken rank shifts the following ones down to the
 * first free rank, and is refused without any change when there is none. Further tests cover the
 * stored record, walks, deletions, the repairing check, the merge of two bases and the reading of
 * older streams. Walks and creations leave their result in the current record, from which the
 * tests read the numbers.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace test_relations_matiere_eleve {

// Each test starts with the student DURAND, who has no subject yet, and with the subjects M0 to
// M13, where matieres[i] is the number of the subject with code Mi.
class RelationsMatiereEleveTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 31;
    RelationsMatiereEleveTest() : TablesDeTest(Slot, {&TableRelationMatiereEleve, &TableEleve, &TableMatiere}) { }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Fourteen subjects are more than the 12 ranks, so one is still available to be refused
        // when all ranks are taken.
        for (int i = 0; i < 14; ++i) {
            const std::string code = "M" + std::to_string(i);
            ASSERT_TRUE(CreerMatiere(code, "Matière " + code));
            matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        }
        eleve = Eleve("DURAND");
        ASSERT_NE(eleve, 0u);
    }
    static uint32_t Eleve(std::string_view nom)
    {
        // The work record is reset first so that nothing of an earlier student stays in it; then
        // the name is written in place and the record is added.
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
        return AjouterEleveCourant() ? XiNumeroCourant(e) : 0;
    }
    // The student's subjects by rank, 0 where a rank is free.
    std::vector<uint32_t> Rangs() const
    {
        std::vector<uint32_t> rangs;
        // Ranks start at 1 and the vector at 0, so rank k is found at index k - 1.
        for (uint32_t k = 1; k <= 12; ++k)
            rangs.push_back(MatiereDeEleveAuRang(eleve, k));
        return rangs;
    }
    std::vector<uint32_t> matieres;
    uint32_t eleve = 0;
};

TEST_F(RelationsMatiereEleveTest, PlacingShiftsTheRanksDownToAFreeOne)
{
    const auto& m = matieres;
    // Ranks 1, 2, 3 and 5 are taken, and the gap at 4 is where the first shift must end.
    ASSERT_TRUE(CreerRelationMatiereEleve(m[0], eleve, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(m[1], eleve, 2));
    ASSERT_TRUE(CreerRelationMatiereEleve(m[2], eleve, 3));
    ASSERT_TRUE(CreerRelationMatiereEleve(m[5], eleve, 5));
    // M3 takes rank 2, M1 moves to 3 and M2 to the free rank 4. The shift ends there, so M5 stays
    // at 5.
    EXPECT_TRUE(PlacerMatiereEleve(m[3], eleve, 2));
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{m[0], m[3], m[1], m[2], m[5], 0, 0, 0, 0, 0, 0, 0}));
    // A subject already taken fails at the first shift, nothing moved.
    EXPECT_FALSE(PlacerMatiereEleve(m[5], eleve, 1));
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{m[0], m[3], m[1], m[2], m[5], 0, 0, 0, 0, 0, 0, 0}));
    // Ranks from 5 on: 5 moves to 6, free.
    EXPECT_TRUE(PlacerMatiereEleve(m[6], eleve, 5));
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 6), m[5]);
    // M0, M3, M1, M2, M6 and M5: placing M6 moved M5 but removed nothing.
    EXPECT_EQ(NombreMatieresDeEleve(eleve), 6u);
    // No subject, the placeholder, an unknown student, a rank outside 1 to 12.
    EXPECT_FALSE(PlacerMatiereEleve(MatiereSansNom(), eleve, 7));
    EXPECT_FALSE(PlacerMatiereEleve(m[7], 999, 7));
    EXPECT_FALSE(PlacerMatiereEleve(m[7], eleve, 13));
    EXPECT_FALSE(PlacerMatiereEleve(m[7], eleve, 0));
    // Rank 9 is free, but M0 is already at rank 1 and a student cannot have the same subject
    // twice.
    EXPECT_FALSE(CreerRelationMatiereEleve(m[0], eleve, 9));
}

TEST_F(RelationsMatiereEleveTest, PlacingIsRefusedWhenEveryRankToTheLastIsTaken)
{
    for (uint32_t k = 1; k <= 12; ++k)
        ASSERT_TRUE(CreerRelationMatiereEleve(matieres[k - 1], eleve, k));
    // The whole list of ranks is kept, so that a shift begun and then given up would be seen.
    const std::vector<uint32_t> avant = Rangs();
    // Nothing pushed off the last rank, nothing changed.
    EXPECT_FALSE(PlacerMatiereEleve(matieres[12], eleve, 12));
    // Ranks 3 to 12 are all taken, so a shift from 3 would have to push M11 off the end. From rank
    // 12 there is no rank left to move to.
    EXPECT_FALSE(PlacerMatiereEleve(matieres[12], eleve, 3));
    EXPECT_EQ(Rangs(), avant);
    // This function takes the student before the subject, while creation, placing and deletion
    // take the subject first. Both are plain numbers, so the compiler does not notice a swap.
    EXPECT_FALSE(ExisteRelationMatiereEleve(eleve, matieres[12]));
    // A free rank on the way is enough.
    SupprimerRelationMatiereEleve(matieres[9], eleve);
    // M9 left rank 10 free, so ranks 3 to 9 move down by one and M8 lands on 10. M10 at rank 11
    // lies beyond the gap and does not move.
    EXPECT_TRUE(PlacerMatiereEleve(matieres[12], eleve, 3));
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 3), matieres[12]);
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 10), matieres[8]);
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 11), matieres[10]);
}

TEST_F(RelationsMatiereEleveTest, StoredRecordWalksDeletionsAndCheck)
{
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[1], eleve, 4));
    auto* r = cadre::Article<TRelationMatiereEleve>(TableRelationMatiereEleve);
    // Sixteen bytes in four fields: the relation's own Ident, the subject's, the student's, then
    // the rank as a full 32-bit number.
    std::vector<uint8_t> attendu(16, 0);
    octets::PutU32(&attendu[0], r->Ident);
    octets::PutU32(&attendu[4], IdentMatiere(matieres[1]));
    octets::PutU32(&attendu[8], IdentEleve(eleve));
    octets::PutU32(&attendu[12], 4);
    std::vector<uint8_t> o(16, 0);
    cadre::EcrireArticle(TableRelationMatiereEleve, *cadre::Etat(TableRelationMatiereEleve), r, o.data());
    EXPECT_EQ(o, attendu);
    // The mask sets bits 3, 4 and 5, which show the subject, the student and the rank and leave
    // out the fields before them.
    EXPECT_EQ(TracerRelationMatiereEleveCourante(0b111000),
        "RelationMatiereEleve : Matiere = " + std::to_string(matieres[1]) + "; Eleve = " + std::to_string(eleve)
            + "; Ordre = 4;");

    const uint32_t autre = Eleve("MARTIN");
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[1], autre, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[2], eleve, 1));
    std::vector<uint32_t> vus;
    ParcourirMatieresDeEleve(eleve, [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        return false;
    });
    // The order is by rank and not by creation: M2 at rank 1 comes before M1 at rank 4, though its
    // relation was made later.
    EXPECT_EQ(vus, (std::vector<uint32_t>{matieres[2], matieres[1]}));
    vus.clear();
    ParcourirElevesDeMatiere(matieres[1], [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    });
    // M1 belongs to DURAND and MARTIN; only the number of students is checked, so their order is
    // left open.
    EXPECT_EQ(vus.size(), 2u);

    // A student or a subject that goes takes its relations.
    ASSERT_TRUE(SupprimerEleve(autre, true));
    EXPECT_FALSE(ExisteRelationMatiereEleve(autre, matieres[1]));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, matieres[2]));
    ASSERT_TRUE(cadre::SupprimerCourant(TableMatiere, true));
    // DURAND loses M2 with the subject and keeps M1 at rank 4.
    EXPECT_EQ(NombreMatieresDeEleve(eleve), 1u);

    // A relation whose student disappeared behind the unit's back is reported and deleted.
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    // XiSupprimer removes the student's record without taking the relations along, as
    // SupprimerEleve did above, and so leaves an orphan for the check to find.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableEleve)));
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierRelationsMatiereEleve(true, true));
    ASSERT_EQ(boite.Nombre(), 2u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with this text.
    EXPECT_EQ(
        boite.Recus[0].Texte.rfind("NumeroEleve incorrect pour la relationMatiereEleve RelationMatiereEleve", 0), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereEleve), 0u);
    EXPECT_TRUE(VerifierRelationsMatiereEleve(true, true));
}

// DURAND has M3 at rank 1 in the destination, and M3 at rank 5 and LATIN at rank 2 in the source,
// which also has MARTIN with LATIN. The pair of DURAND and M3 exists on both sides, and the
// destination's rank must win.
TEST_F(RelationsMatiereEleveTest, AMergeTranslatesBothReferencesAndKeepsTheDestinationsPair)
{
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[3], eleve, 1));
    const int32_t autre = Slot + 1;
    {
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Other record numbers than in the destination: the references are translated.
        const uint32_t martin = Eleve("MARTIN"), durand = Eleve("DURAND");
        ASSERT_TRUE(CreerMatiere("M3", "Matière M3"));
        const uint32_t m3 = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("LATIN", "Latin"));
        const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerRelationMatiereEleve(m3, durand, 5));
        ASSERT_TRUE(CreerRelationMatiereEleve(latin, durand, 2));
        ASSERT_TRUE(CreerRelationMatiereEleve(latin, martin, 1));
    }
    DetruireTranslations();
    InitialiserTranslations();
    // While these two objects live, the start and end phases of the merge have empty hooks, so
    // they must stay in scope until Fusionner has returned.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    ASSERT_TRUE(ChercherMatiereParCode("LATIN"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
    // The pair the destination holds keeps its rank.
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 1), matieres[3]);
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 2), latin);
    // The source's rank 5 for M3 was not added as a second relation.
    EXPECT_EQ(MatiereDeEleveAuRang(eleve, 5), 0u);
    // DURAND with M3, DURAND with LATIN and MARTIN with LATIN.
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereEleve), 3u);
    EXPECT_TRUE(VerifierRelationsMatiereEleve(false, false));
}

// Before version 10, 12-byte records of the older subject and student numbers and the rank: kept when
// both translate and the subject is not the placeholder.
TEST_F(RelationsMatiereEleveTest, OldStreamsOfTwelveBytes)
{
    DetruireTranslations();
    InitialiserTranslations();
    // Older subject 1 becomes M4 and 2 the placeholder; older student 1 becomes DURAND. Subject 5
    // and student 7, used in the stream, are left without translation.
    AjouterTranslation(ContexteTable(TableMatiere.nom), 1, matieres[4]);
    AjouterTranslation(ContexteTable(TableMatiere.nom), 2, MatiereSansNom());
    AjouterTranslation(ContexteTable(TableEleve.nom), 1, eleve);
    std::vector<uint8_t> flux;
    // Only {1, 1, 3} is kept. {2, 1, 4} leads to the placeholder, {1, 7, 1} has an unknown student
    // and {5, 1, 2} an unknown subject.
    for (const auto& [matiere, leleve, ordre] :
         {std::array<uint32_t, 3>{1, 1, 3}, {2, 1, 4}, {1, 7, 1}, {5, 1, 2}}) {
        uint8_t r[12];
        octets::PutU32(r, matiere);
        octets::PutU32(r + 4, leleve);
        octets::PutU32(r + 8, ordre);
        flux.insert(flux.end(), r, r + 12);
    }
    // A major version below 10 is what makes the reader expect the 12-byte layout.
    EnteteBaseCourante().Majeure = 9;
    TFluxAncienFormat lu(flux);
    LireRelationsMatiereEleveBaseAncienne(lu, 4, true);
    EXPECT_EQ(lu.Reste(), 0u);
    // M4 stands at rank 3, the rank given in its record, and the dropped records leave ranks 1, 2
    // and 4 free.
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{0, 0, matieres[4], 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereEleve), 1u);
    TFluxAncienFormat passe(flux);
    LireRelationsMatiereEleveBaseAncienne(passe, 4, false);
    // With false as last argument the four records are still consumed, so that whatever followed
    // in the stream could be read, and the number of relations does not change.
    EXPECT_EQ(passe.Reste(), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereEleve), 1u);
}

} // namespace test_relations_matiere_eleve
