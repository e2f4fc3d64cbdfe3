// The wizard's door to the checker: collecting runs, single re-checks, failure copies, and a run that
// breaks down answering an error rather than "no failure". Resources are scripted (VerificationScriptee.h)
// to inject failures and breakdowns.

#include <gtest/gtest.h>

#include "coherence/VerificateurAcces.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Salles.h"
#include "support/TablesDeTest.h"
#include "VerificationScriptee.h"

#include <string>
#include <vector>

namespace test_verificateur_acces {

using namespace test_verif_script;

// The fixture's four rooms are created in a fixed order, so salles[i] is also the room at position
// i of a run, and a test picks a verdict by writing script.Comportements[salles[i]]. A room
// without an entry passes.
class VerificateurAccesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 25;
    VerificateurAccesTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        for (const char* nom : {"A1", "B2", "C3", "D4"}) {
            ASSERT_TRUE(CreerSalle(nom));
            // The number is read straight after each creation, while the new room is still the
            // table's current record.
            salles.push_back(XiNumeroCourant(cadre::Handle(TableSalle)));
        }
        acces = std::make_unique<TVerificateurAcces>(Slot);
        ASSERT_NE(acces->Verificateur(), nullptr);
        // The factory reads the script when a run builds its resources, not here. Tests can
        // therefore change behaviours after SetUp, and between two runs.
        acces->Verificateur()->FixerFabriqueRessources(Fabrique(script));
        // The stop callback answers no each time, so no run of this fixture is cut short by it.
        acces->FixerRappels([this](int32_t p) { progression.push_back(p); }, [] { return false; });
    }
    void TearDown() override
    {
        // The checker goes before the base fixture tears down, the reverse of the order in SetUp.
        acces.reset();
        TablesDeTest::TearDown();
    }

    Script script;
    std::vector<uint32_t> salles;
    std::vector<int32_t> progression;
    std::unique_ptr<TVerificateurAcces> acces;
};

TEST_F(VerificateurAccesTest, ACollectingRunGroupsCopiesByNature)
{
    // The natures these sets lead to are 3 for {42, 47}, 1 for {47} and 3 for {44, 47, 9}, so
    // rooms 0 and 3 share a group. Room 2 is left passing.
    script.Comportements[salles[0]] = Echoue(K({42, 47}));
    script.Comportements[salles[1]] = Echoue(K({47}));
    script.Comportements[salles[3]] = Echoue(K({44, 47, 9}));
    TCollectionEchecs resultat;
    const TResultatVerification r = acces->CollecterRessources(GenreVerif::Salle, resultat);
    EXPECT_TRUE(r == TResultatVerification::Echecs);
    // The size comes first because the subscripts below are natures, not positions, and
    // subscripting a standard map would add an absent key.
    ASSERT_EQ(resultat.size(), 2u);
    ASSERT_EQ(resultat[1].size(), 1u);
    EXPECT_EQ(resultat[1][0]->Numero, salles[1]);
    ASSERT_EQ(resultat[3].size(), 2u);
    // Inside a group the copies keep the order of the run: position 0, then position 3.
    EXPECT_EQ(resultat[3][0]->Numero, salles[0]);
    EXPECT_EQ(resultat[3][1]->Numero, salles[3]);
    EXPECT_EQ(resultat[3][1]->Types.Mot(), K({44, 47}).Mot()) << "copied without the sub-kinds";
    EXPECT_EQ(resultat[3][1]->GenreEchec, GenreVerif::Salle);
    EXPECT_EQ(resultat[3][1]->ModeVerification, ModeVerification::Ressources);
    EXPECT_EQ(resultat[3][1]->Position, 3);
    EXPECT_EQ(resultat[3][1]->Proprietaire, acces->Verificateur());
    EXPECT_EQ(progression.back(), 100);

    // The copies outlive the next run; a run without failure leaves the result empty.
    const TVerificateurEchecAcces* garde = resultat[1][0].get();
    // With no behaviours left every room passes, so the next runs have nothing to collect.
    script.Comportements.clear();
    TCollectionEchecs second;
    EXPECT_TRUE(acces->CollecterRessources(GenreVerif::Salle, second) == TResultatVerification::SansEchec);
    EXPECT_TRUE(second.empty());
    // This read must come before resultat is passed to another run, which destroys the copy garde
    // points to.
    EXPECT_EQ(garde->Numero, salles[1]);
    // The caller's result is emptied first.
    EXPECT_TRUE(acces->CollecterRessources(GenreVerif::Salle, resultat) == TResultatVerification::SansEchec);
    EXPECT_TRUE(resultat.empty());
}

TEST_F(VerificateurAccesTest, ASingleRecheckKeepsItsFailureForEchec)
{
    script.Comportements[salles[2]] = Echoue(K({42, 44, 47}));
    EXPECT_EQ(acces->Echec(), nullptr) << "no failure yet";
    // A passing room is checked first, so the failure read below can only come from the second
    // call.
    EXPECT_TRUE(acces->VerifierRessource(GenreVerif::Salle, salles[1]) == TResultatVerification::SansEchec);
    EXPECT_TRUE(acces->VerifierRessource(GenreVerif::Salle, salles[2]) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces->Echec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Numero, salles[2]);
    // 42 and 44 share one bit of the nature: 2 for either or both, plus 1, gives 3.
    EXPECT_EQ(e->Nature, 3u);
    EXPECT_EQ(acces->Verificateur()->Salles.Nombre(), 1) << "the failing resource stays for the explanation";

    // Detached, the copy is the caller's: later calls free only their own.
    std::unique_ptr<TVerificateurEchecAcces> detachee = acces->DetacherEchec();
    ASSERT_NE(detachee, nullptr);
    // The checker still holds its failure after the detachment, so Echec makes a new copy. Both
    // objects are alive here, which makes the comparison of addresses meaningful.
    const TVerificateurEchecAcces* suivante = acces->Echec();
    ASSERT_NE(suivante, nullptr);
    EXPECT_NE(suivante, detachee.get());
    EXPECT_EQ(detachee->Numero, salles[2]);
    // One more call replaces the copy Echec keeps; the detached one, read next, must not be
    // touched by it.
    acces->Echec();
    EXPECT_EQ(detachee->Types.Mot(), K({42, 44, 47}).Mot());
}

TEST_F(VerificateurAccesTest, ACopyLeftWithoutRunModeIsNeverHandedOut)
{
    // A failure filed outside any run has mode 0: its copy is not valid.
    TVerificateur* v = acces->Verificateur();
    ASSERT_EQ(v->Mode, ModeVerification::Aucun);
    // Constructing the failure is enough to file it with the checker, so the test holds a plain
    // pointer and does not delete it.
    auto* echec = new TVEchec(v, K({47}));
    echec->Listes[2].Ajouter(8);
    EXPECT_EQ(acces->Echec(), nullptr);
    EXPECT_EQ(acces->DetacherEchec(), nullptr);

    TVerificateurEchecAcces copie;
    // The mode is set before Copier because the copy takes the failure as it is at that moment,
    // and without a mode it would not be valid.
    echec->ModeVerification = ModeVerification::Ressources;
    copie.Copier(*echec);
    EXPECT_TRUE(copie.Valide());
    EXPECT_EQ(copie.Listes[0], nullptr) << "empty lists are not copied";
    ASSERT_NE(copie.Listes[2], nullptr);
    // Element counts from 1, so this is the first entry.
    EXPECT_EQ(copie.Listes[2]->Element(1), 8u);
}

TEST_F(VerificateurAccesTest, AnExceptionAnswersAnErrorNeverNoFailure)
{
    // Room 0 fails before room 2 throws, so the run already has a failure to discard when it
    // breaks down.
    script.Comportements[salles[0]] = Echoue(K({47}));
    script.Comportements[salles[2]].Leve = Comportement::Exception;
    TCollectionEchecs resultat;
    TResultatVerification r = acces->CollecterRessources(GenreVerif::Salle, resultat);
    EXPECT_TRUE(r == TResultatVerification::Erreur);
    EXPECT_EQ(r.Message, "Panne simulée");
    EXPECT_TRUE(resultat.empty()) << "the copies of a broken run are not handed out";
    TVerificateur* v = acces->Verificateur();
    EXPECT_EQ(v->Salles.Nombre(), 0) << "what the run built is freed";
    EXPECT_EQ(v->Echecs.Nombre(), 0);
    EXPECT_EQ(v->Mode, ModeVerification::Aucun);

    // Another kind of exception: a French reason all the same.
    script.Comportements[salles[2]].Leve = Comportement::Standard;
    r = acces->VerifierRessource(GenreVerif::Salle, salles[2]);
    EXPECT_TRUE(r == TResultatVerification::Erreur);
    EXPECT_NE(r.Message.find("vérification de cohérence"), std::string::npos) << r.Message;
    EXPECT_EQ(acces->Echec(), nullptr);

    // And the run after it works again.
    script.Comportements[salles[2]].Leve = Comportement::Aucune;
    // Room 0 still has its scripted failure, hence one group, of nature 1.
    EXPECT_TRUE(acces->CollecterRessources(GenreVerif::Salle, resultat) == TResultatVerification::Echecs);
    EXPECT_EQ(resultat.size(), 1u);
}

TEST_F(VerificateurAccesTest, TheBasesOwnRoomsWithoutCoursesHaveNothingToCheck)
{
    // This second checker gets no scripted factory, so it builds the real resources of the four
    // rooms.
    TVerificateurAcces nu(Slot);
    TCollectionEchecs resultat;
    const TResultatVerification r = nu.CollecterRessources(GenreVerif::Salle, resultat);
    EXPECT_TRUE(r == TResultatVerification::SansEchec) << r.Message;
    EXPECT_TRUE(resultat.empty());
}

} // namespace test_verificateur_acces
