/*
 * These tests drive the window that settles pairs of class parts sharing students, over a small
 * class rebuilt for each test. The window and the tests work on the same pair list, so a choice
 * made through the window can be read back from the list straight away. Choices are first only
 * pending: they change pair states and the validation button, and reach the tables when the button
 * is clicked and its question accepted. A student choice applies to the current pair, so a pair is
 * selected before its students are ranked or toggled.
 */
#include "lists/ui/FicPartieElevesEnCommun.h"

#include "lists/GestionEleves.h"
#include "lists/LiensParties.h"
#include "lists/ElevesEtLiens.h"

#include "controls/buttons/QxSkinBouton.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <string>

namespace fic_partie_eleves_en_commun_test {

// Class 3A: partitions (A1, A2), (L1) and (L2) without links; MARTIN in A1, L1 and L2, PETIT in A1 and L1.
class FicPartieElevesEnCommunTest : public vok::test::TablesDeTest {
protected:
    FicPartieElevesEnCommunTest() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        EXPECT_TRUE(CreerClasse("3A"));
        // Creating a record leaves it current in its table, so its number is read at once, before
        // another creation moves the position.
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        a1 = Partie("Groupes", "A1");
        // The empty partition name puts A2 in the partition still current from the previous call,
        // the one holding A1. Moving this line after L1 would change the partition it joins.
        a2 = Partie("", "A2");
        l1 = Partie("Langues", "L1");
        l2 = Partie("Options", "L2");
        // Five pairs are unlinked: A1-L1, A1-L2, A2-L1, A2-L2 and L1-L2. The test on equality
        // skips L1 with itself, and A1-A2 is left alone as both belong to one partition.
        for (uint32_t p : {a1, a2, l1})
            for (uint32_t q : {l1, l2})
                if (p != q)
                    DelierPartiesDeClasse(p, q);
        martin = Eleve("MARTIN", {a1, l1, l2});
        petit = Eleve("PETIT", {a1, l1});
        // Detection comes after the students are placed, since the pairs depend on who is in which
        // part. Being fatal, a failure here stops before the window is built and the test body is
        // skipped.
        ASSERT_TRUE(paires.Detecter());
        fiche = std::make_unique<TFichePartieElevesEnCommun>(paires);
        fiche->show();
    }
    void TearDown() override
    {
        // The window goes first, while the pair list and the tables it was built over still exist.
        fiche.reset();
        TablesDeTest::TearDown();
    }
    uint32_t Partie(const std::string& partition, const std::string& nom) const
    {
        if (!partition.empty())
            EXPECT_TRUE(CreerPartition(partition, classe, 0));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    uint32_t Eleve(const std::string& nom, std::initializer_list<uint32_t> parties) const
    {
        // The current student record is prepared, then named, then added; its number is read only
        // after the addition.
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        // The last argument gives the kind of relation: 2 for the class, 3 for a part. The later
        // lookups must use the same 3.
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, 2));
        for (uint32_t p : parties)
            EXPECT_TRUE(CreerRelationRessourceEleve(p, e, 3));
        return e;
    }
    // The order of the parts counts: a pair listed as (A1, L1) is not found as (L1, A1). A missing
    // pair fails the test but still returns 0, which is the row of a class.
    size_t Ligne(uint32_t p, uint32_t q) const
    {
        for (size_t i = 0; i < paires.Lignes().size(); ++i)
            if (paires.Lignes()[i].Partie1 == p && paires.Lignes()[i].Partie2 == q)
                return i;
        ADD_FAILURE() << "no pair " << p << "-" << q;
        return 0;
    }
    // The rank of a student in the current pair's students list.
    int32_t Rang(uint32_t eleve) const
    {
        // The list is read again on each call because a rank is valid only for the pair selected
        // at that moment.
        const auto eleves = paires.ElevesDeLaLigne(fiche->PaireCourante());
        for (size_t i = 0; i < eleves.size(); ++i)
            if (eleves[i].Eleve == eleve)
                return int32_t(i);
        ADD_FAILURE() << "student not shown";
        return -1;
    }
    // 0 when no common student remains, 1 while some do, 2 when the link is restored.
    uint8_t Etat(uint32_t p, uint32_t q) const { return paires.Lignes()[Ligne(p, q)].Etat; }

    uint32_t classe = 0, a1 = 0, a2 = 0, l1 = 0, l2 = 0, martin = 0, petit = 0;
    TPartiesElevesEnCommun paires;
    std::unique_ptr<TFichePartieElevesEnCommun> fiche;
};

TEST_F(FicPartieElevesEnCommunTest, UntickingEveryCommonStudentSettlesThePairsAndEnablesValidation)
{
    // The first pair is current; nothing can be validated yet.
    ASSERT_FALSE(paires.Lignes()[fiche->PaireCourante()].EstClasse());
    EXPECT_FALSE(fiche->BoutonValider->isEnabled());
    fiche->SelectionnerPaire(Ligne(a1, l1));
    ASSERT_EQ(fiche->PaireCourante(), Ligne(a1, l1));
    // MARTIN unticked from A1 here leaves A1 in (A1, L2) too: that pair is settled.
    fiche->BasculerEleve(Rang(martin), 1);
    EXPECT_EQ(Etat(a1, l2), 0);
    EXPECT_EQ(Etat(a1, l1), 1) << "PETIT still in both";
    EXPECT_FALSE(fiche->BoutonValider->isEnabled());
    // The second argument names the side to leave: 2 takes PETIT out of L1, while 1 above took
    // MARTIN out of A1. With both gone from one side, A1 and L1 share nobody.
    fiche->BasculerEleve(Rang(petit), 2);
    EXPECT_EQ(Etat(a1, l1), 0);
    EXPECT_EQ(Etat(l1, l2), 1);
    EXPECT_FALSE(fiche->BoutonValider->isEnabled()) << "MARTIN still in L1 and L2";
    fiche->SelectionnerPaire(Ligne(l1, l2));
    fiche->BasculerEleve(Rang(martin), 2);
    // MARTIN now keeps only L1 and PETIT only A1, so no pair is left in state 1.
    EXPECT_TRUE(fiche->BoutonValider->isEnabled());
    // A restored link needs no removal; taken back, the pair returns to what its students say.
    fiche->BasculerLien(Ligne(a1, l2));
    EXPECT_EQ(Etat(a1, l2), 2);
    fiche->BasculerLien(Ligne(a1, l2));
    EXPECT_EQ(Etat(a1, l2), 0);
    // A class row is not a pair.
    fiche->BasculerLien(0);
    EXPECT_EQ(paires.Lignes()[0].Etat, 0);
    EXPECT_TRUE(fiche->BoutonValider->isEnabled());
}

TEST_F(FicPartieElevesEnCommunTest, CancelLeavesTheBaseAsItWas)
{
    fiche->SelectionnerPaire(Ligne(a1, l1));
    fiche->BasculerEleve(Rang(martin), 1);
    fiche->BasculerLien(Ligne(a1, l1));
    const uint32_t liens = NombreDeRelationsPartiesDeClasse();
    QTest::mouseClick(fiche->BoutonAnnuler, Qt::LeftButton);
    EXPECT_FALSE(fiche->Valide());
    EXPECT_FALSE(fiche->isVisible());
    // The unticked student is still in A1 and the link is still absent, as both choices were only
    // pending.
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, a1, martin));
    EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), liens);
    EXPECT_EQ(EtatLienEntreParties(a1, l1), 0);
}

TEST_F(FicPartieElevesEnCommunTest, ValidationAppliesTheChoicesAndClosesOnceEveryPairIsSettled)
{
    fiche->SelectionnerPaire(Ligne(a1, l1));
    fiche->BasculerLien(Ligne(a1, l1));
    fiche->SelectionnerPaire(Ligne(a1, l2));
    // Taking MARTIN out of L2 settles (A1, L2) and also (L1, L2), where he was the only common
    // student. With A1-L1 linked again, validation opens.
    fiche->BasculerEleve(Rang(martin), 2);
    ASSERT_TRUE(fiche->BoutonValider->isEnabled());
    // The recorder must exist before the click, as it answers yes to the question asked during
    // validation.
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    QTest::mouseClick(fiche->BoutonValider, Qt::LeftButton);
    EXPECT_TRUE(fiche->Valide());
    EXPECT_FALSE(fiche->isVisible());
    EXPECT_EQ(EtatLienEntreParties(a1, l1), 2) << "restored, students in common: compulsory";
    EXPECT_FALSE(ChercherRelationRessourceEleve(3, l2, martin));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, a1, martin));
}

// A removal refused at its question leaves the pair sharing a student: the window stays open on it.
TEST_F(FicPartieElevesEnCommunTest, ARefusedRemovalKeepsTheWindowOpenOnThePair)
{
    fiche->SelectionnerPaire(Ligne(a1, l1));
    fiche->BasculerEleve(Rang(martin), 1);
    fiche->BasculerEleve(Rang(petit), 1);
    // Emptying A1 settles its two pairs, but MARTIN remains in both L1 and L2, so that last pair
    // is settled by its link.
    fiche->BasculerLien(Ligne(l1, l2));
    ASSERT_TRUE(fiche->BoutonValider->isEnabled());
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    QTest::mouseClick(fiche->BoutonValider, Qt::LeftButton);
    EXPECT_FALSE(fiche->Valide());
    EXPECT_TRUE(fiche->isVisible());
    // With the removals refused, A1 still shares students, so a pair is unsettled again and
    // validation closes.
    EXPECT_FALSE(fiche->BoutonValider->isEnabled());
    EXPECT_NE(paires.Lignes().size(), 0u);
}

} // namespace fic_partie_eleves_en_commun_test
