// The wizard's round without its window, on the placement school: steps left out, the simplest failure
// offered first, failures passed over, re-checks, interruptions and a check that breaks down. Teachers,
// classes and rooms are scripted resources (VerificationScriptee.h) so that each step fails as told; the
// course step runs the real place check.

#include <gtest/gtest.h>

#include "coherence/AnalyseurCoherence.h"
#include "support/EcolePlacement.h"
#include "VerificationScriptee.h"

#include <memory>
#include <string>

namespace test_analyseur_coherence {

using namespace test_verif_script;
using vok::test::EcolePlacement;

// Bits of the mask given to FixerEtapesDecochees, in the order of the round's steps. A set bit
// leaves its step out, so SansOccupation | SansCroisee | SansMatieres = 2 + 4 + 8 = 14 runs the
// course step alone.
constexpr uint8_t SansCours = 1, SansOccupation = 2, SansCroisee = 4, SansMatieres = 8;

// Each test gets a fresh analyser over a fresh school, so failures passed over, result flags and
// error messages never reach the next test.
class AnalyseurCoherenceTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        analyseur = std::make_unique<TAnalyseurCoherence>(Slot);
        // Each genre has its own script: record numbers repeat from table to table.
        analyseur->Acces().Verificateur()->FixerFabriqueRessources(
            [this](TVerificateur& v, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
                // The lambda reads scripts at the moment a resource is created. A test can
                // therefore change a script between two calls of the analyser and have the next
                // check follow the new one, without installing the factory again.
                return new RessourceScriptee(v, genre, numero, scripts[genre]);
            });
    }
    void TearDown() override
    {
        // The analyser goes before the school it was built on, the reverse of SetUp; its factory
        // also holds a pointer to this fixture.
        analyseur.reset();
        EcolePlacement::TearDown();
    }
    // Looks for a fragment, for tests that care about one sentence of the step's text; those that
    // fix the whole markup compare TexteEtape itself.
    bool Dit(const std::string& texte) const { return analyseur->TexteEtape().find(texte) != std::string::npos; }

    // Indexed by genre, so a genre given to the factory must stay below 5.
    Script scripts[5];
    std::unique_ptr<TAnalyseurCoherence> analyseur;
};

TEST_F(AnalyseurCoherenceTest, WithEveryStepUncheckedTheRoundEndsAtOnce)
{
    EXPECT_TRUE(Dit("Vérification de la cohérence de la base"));
    // 0x0F is 1 + 2 + 4 + 8, all four steps. The teacher scripted to fail just below would be
    // offered if the occupation step ran all the same.
    analyseur->FixerEtapesDecochees(0x0F);
    scripts[GProf].Comportements[prof1] = Echoue(K({47}));
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Fin);
    EXPECT_EQ(analyseur->EchecCourant(), nullptr);
    EXPECT_EQ(analyseur->TexteEtape(),
              "<b>Vérification terminée</b><p>Parmi les vérifications cochées, aucune incohérence n'a été détectée.</p>");
}

TEST_F(AnalyseurCoherenceTest, StepsInOrderAndTheTeamsCheckFindsNothing)
{
    analyseur->FixerEtapesDecochees(SansOccupation);
    // EtapeSuivante moves by one step or sub-step and leaves the search to ChercherEchec, which
    // lets the test read each text on the way; Poursuivre goes on by itself to the next failure or
    // to the end.
    analyseur->EtapeSuivante();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Cours);
    EXPECT_TRUE(Dit("Détection des cours sans places"));
    analyseur->EtapeSuivante();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Croisee) << "step 2 is unchecked";
    EXPECT_EQ(analyseur->SousEtape(), 0);
    EXPECT_TRUE(Dit("Cohérence des services"));

    // Sub-step 2 states its check and never finds a failure, whatever the classes do.
    scripts[GClasse].Comportements[classe1] = Echoue(K({47}));
    // Classes and teachers both fail by script, so the null result below can't come from a school
    // without problems.
    scripts[GProf].Comportements[prof1] = Echoue(K({47}));
    analyseur->EtapeSuivante();
    EXPECT_EQ(analyseur->SousEtape(), 2);
    EXPECT_EQ(analyseur->TexteEtape(),
              "<b>Cohérence des équipes pédagogiques</b><p></p>VOK vérifie que les contraintes croisées des classes et de "
              "leurs professeurs permettent le placement de tous leurs cours");
    EXPECT_EQ(analyseur->ChercherEchec(), nullptr);
    analyseur->EtapeSuivante();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Matieres);
    analyseur->EtapeSuivante();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Fin);
    // From the end, a new round starts at step 1.
    analyseur->EtapeSuivante();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Cours);

    // The occupation step states its genre.
    TAnalyseurCoherence occupation(Slot);
    // With the course step off, the first move lands on occupation, whose first genre is the
    // teachers. This second analyser has no scripted factory and needs none, since its texts are
    // read without running a check.
    occupation.FixerEtapesDecochees(SansCours);
    occupation.EtapeSuivante();
    EXPECT_EQ(occupation.Etape(), EtapeCoherence::Occupation);
    EXPECT_EQ(occupation.TexteEtape(),
              "<b>Contrôle de l'occupation des professeurs</b><p></p>VOK vérifie que les cours peuvent tous être placés "
              "compte tenu des indisponibilités et des contraintes de la ressource des professeurs");
}

TEST_F(AnalyseurCoherenceTest, TheSimplestGroupOfFailuresComesFirst)
{
    auto copie = [](uint32_t numero) {
        auto e = std::make_unique<TVerificateurEchecAcces>();
        e->Numero = numero;
        e->ModeVerification = 1;
        return e;
    };
    // The predicate answers true for a copy to pass over; this one passes over nothing.
    const auto jamais = [](const TVerificateurEchecAcces&) { return false; };
    TCollectionEchecs c;
    // The key holds the failure's flags. 0x11 and 0x06 have two bits each, so the value decides: 6
    // comes before 17, although 0x11 was filled first.
    c[0x11].push_back(copie(11));
    c[0x06].push_back(copie(6));
    // The chosen copy leaves the collection. After 6 and then 1 have been taken, the call that
    // passes over numbers below 3 has 2 and 11 left to look at, and so returns 11 and not 6.
    auto e = TAnalyseurCoherence::ChoisirEchec(c, jamais);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Numero, 6u) << "two bits each: the smaller flags";
    c[0x01].push_back(copie(1));
    c[0x01].push_back(copie(2));
    EXPECT_EQ(TAnalyseurCoherence::ChoisirEchec(c, jamais)->Numero, 1u) << "one bit beats two";
    // Copies passed over are left aside, in their group and as a group.
    EXPECT_EQ(TAnalyseurCoherence::ChoisirEchec(c, [](const auto& x) { return x.Numero < 3; })->Numero, 11u);
    EXPECT_EQ(TAnalyseurCoherence::ChoisirEchec(c, [](const auto&) { return true; }), nullptr);
}

TEST_F(AnalyseurCoherenceTest, AnImposedCourseWithoutAPlaceIsNeverOffered)
{
    // Courses longer than a day of 8 places.
    const uint32_t impose = Cours(9, {{GClasse, classe2}});
    TCours* c = TableCoursCourante();
    // The record is read back first, so that XiModifier writes the course as it was created with
    // its state alone changed.
    ASSERT_TRUE(XiLireArticle(c, impose));
    c->Etat = EtatCours::Impose;
    ASSERT_TRUE(XiModifier(c));
    analyseur->FixerEtapesDecochees(SansOccupation | SansCroisee | SansMatieres);
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->EchecCourant(), nullptr);
    EXPECT_TRUE(Dit("Parmi les vérifications cochées, aucune incohérence n'a été détectée."));

    const uint32_t libre = Cours(10, {{GClasse, classe2}});
    // The previous call reached the end, so this one starts a new round. The imposed course still
    // has no place, yet the free one is the failure offered.
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);
    EXPECT_EQ(analyseur->EchecCourant()->EnregistrementEchec(), libre);
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Cours);
    // rfind from position 0 returning 0 means that the text starts with this sentence.
    EXPECT_EQ(analyseur->EchecCourant()->TexteProbleme().rfind("Le cours ne peut pas être placé", 0), 0u);
}

TEST_F(AnalyseurCoherenceTest, PassingOverAFailureThatRemains)
{
    analyseur->FixerEtapesDecochees(SansCours | SansCroisee | SansMatieres);
    scripts[GProf].Comportements[prof1] = Echoue(K({44, 47}));
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);
    EXPECT_EQ(analyseur->EchecCourant()->EnregistrementEchec(), prof1);
    // Equality, not a bit test: at the first failure no other result flag may be set yet. Once one
    // has been passed over, the flag for remaining problems joins it.
    EXPECT_EQ(analyseur->Resultats(), ResultatCoherence::EchecMontre);

    // Passed over, it re-checks identical: kept aside for this step; the rooms' step finds another one.
    scripts[GSalle].Comportements[salle1] = Echoue(K({47}));
    // Going on from a shown failure checks it again first. The teacher still fails, which sets
    // IncoherencesSubsistent, and the search moves on through the genres to the rooms.
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);
    EXPECT_EQ(analyseur->EchecCourant()->Echec().GenreEchec, GenreVerif::Salle);
    EXPECT_TRUE(analyseur->Ignores().empty()) << "a new step forgets what was passed over";
    EXPECT_TRUE(analyseur->Resultats() & ResultatCoherence::IncoherencesSubsistent);

    // The room is mended before it is passed over: nothing is kept, the round ends.
    scripts[GSalle].Comportements.clear();
    // The room now passes its check, but the teacher passed over earlier in the round keeps the
    // flag set, hence the closing text.
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Fin);
    EXPECT_EQ(analyseur->TexteEtape(), "<b>Vérification terminée</b><p>Des incohérences subsistent.</p>");

    // A new round: the teacher mended in between leaves "corrected".
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);
    // Mended while its failure is on show: the check made by Poursuivre finds it gone, nothing is
    // passed over, and the round can close on "corrected".
    scripts[GProf].Comportements.clear();
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->TexteEtape(),
              "<b>Vérification terminée</b><p>Parmi les vérifications cochées, toutes les incohérences détectées ont été "
              "corrigées. <Font Color=\"red\">Vous devez relancer la vérification pour être sûr que vos corrections sont "
              "cohérentes entre elles</Font></p>");
}

TEST_F(AnalyseurCoherenceTest, APassedOverFailureIsNotOfferedAgainInItsStep)
{
    analyseur->FixerEtapesDecochees(SansCours | SansCroisee | SansMatieres);
    scripts[GProf].Comportements[prof1] = Echoue(K({47}));
    scripts[GProf].Comportements[prof2] = Echoue(K({4}));
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);
    EXPECT_EQ(analyseur->EchecCourant()->EnregistrementEchec(), prof1) << "occupation alone is the simplest";
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);
    EXPECT_EQ(analyseur->EchecCourant()->EnregistrementEchec(), prof2);
    // One entry, for prof1: prof2 is on show but has not been passed over.
    ASSERT_EQ(analyseur->Ignores().size(), 1u);
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Occupation);
    // In the occupation step the sub-step number is the genre being checked.
    EXPECT_EQ(analyseur->SousEtape(), GenreVerif::Professeur);
}

TEST_F(AnalyseurCoherenceTest, ReCheckTellsResolvedRemainingAndWorse)
{
    analyseur->FixerEtapesDecochees(SansCours | SansCroisee | SansMatieres);
    scripts[GProf].Comportements[prof1] = Echoue(K({44, 47}));
    analyseur->Poursuivre();
    ASSERT_NE(analyseur->EchecCourant(), nullptr);

    EXPECT_EQ(analyseur->Reverifier(), TAnalyseurCoherence::TReverification::Subsiste);
    // Occupation alone now: a narrower problem that remains.
    scripts[GProf].Comportements[prof1] = Echoue(K({47}));
    // Aggrave also replaces the failure shown, so the next comparison starts from 47 alone and no
    // longer from 44 and 47.
    EXPECT_EQ(analyseur->Reverifier(), TAnalyseurCoherence::TReverification::Aggrave);
    EXPECT_EQ(analyseur->EchecCourant()->Echec().Types.Mot(), K({47}).Mot());
    // A failure of another family is another problem: this one is solved.
    scripts[GProf].Comportements[prof1] = Echoue(K({4, 47}));
    EXPECT_EQ(analyseur->Reverifier(), TAnalyseurCoherence::TReverification::Resolu);
    scripts[GProf].Comportements.clear();
    EXPECT_EQ(analyseur->Reverifier(), TAnalyseurCoherence::TReverification::Resolu);
    // Resolu leaves the current failure untouched, neither cleared nor replaced by the one of
    // types 4 and 47 found in between.
    EXPECT_EQ(analyseur->EchecCourant()->Echec().Types.Mot(), K({47}).Mot()) << "the one shown stays";
}

TEST_F(AnalyseurCoherenceTest, DifferentFailuresOfAClassByItsParts)
{
    auto explication = [](std::vector<uint32_t> parties, TypeDiagnostics types) {
        auto e = std::make_unique<TVerificateurEchecAcces>();
        e->ModeVerification = ModeVerification::Ressources;
        e->GenreEchec = GenreVerif::Classe;
        e->Types = types;
        // Without parts the list stays null, as opposed to an empty list.
        if (!parties.empty()) {
            e->Listes[1] = std::make_unique<TTableauIndices>(16);
            for (uint32_t p : parties)
                e->Listes[1]->Ajouter(p);
        }
        return CreerInterpretation(std::move(e));
    };
    auto ancien = explication({3, 4}, K({44, 47}));
    // No new failure at all counts as different, which is how a solved problem is told.
    EXPECT_TRUE(TAnalyseurCoherence::EchecsDifferents(*ancien, nullptr));
    // The parts are compared as a set, so 3, 4 equals 4, 3, and having 42 in place of 44 beside 47
    // does not make another problem. Below, a part removed, a part replaced, or 13 among the types
    // does.
    EXPECT_FALSE(TAnalyseurCoherence::EchecsDifferents(*ancien, explication({4, 3}, K({42, 47})).get()));
    EXPECT_TRUE(TAnalyseurCoherence::EchecsDifferents(*ancien, explication({3}, K({47})).get()));
    EXPECT_TRUE(TAnalyseurCoherence::EchecsDifferents(*ancien, explication({3, 5}, K({47})).get()));
    EXPECT_TRUE(TAnalyseurCoherence::EchecsDifferents(*ancien, explication({3, 4}, K({13, 47})).get()));
}

TEST_F(AnalyseurCoherenceTest, ABreakdownEndsTheRoundAsIncomplete)
{
    analyseur->FixerEtapesDecochees(SansCours | SansCroisee | SansMatieres);
    // The check of this class throws. Poursuivre must not let the exception out: it ends the round
    // and keeps the message for the closing text.
    scripts[GClasse].Comportements[classe1].Leve = Comportement::Exception;
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Fin);
    EXPECT_EQ(analyseur->MessageErreur(), "Panne simulée");
    EXPECT_EQ(analyseur->TexteEtape(),
              "<b><Font Color=\"red\">Vérification incomplète</Font></b><p>Panne simulée<br></p>");

    // The next round starts afresh.
    scripts[GClasse].Comportements.clear();
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Fin);
    EXPECT_TRUE(Dit("aucune incohérence n'a été détectée."));
}

TEST_F(AnalyseurCoherenceTest, AnInterruptionEndsTheRound)
{
    analyseur->FixerEtapesDecochees(SansCours | SansCroisee | SansMatieres);
    int32_t appels = 0;
    analyseur->FixerRappels(nullptr, [&] {
        // Stopping at the second call places the interruption inside a running round, from within
        // the analyser's own callback.
        if (++appels == 2)
            analyseur->Interrompre();
    });
    analyseur->Poursuivre();
    EXPECT_EQ(analyseur->Etape(), EtapeCoherence::Fin);
    EXPECT_EQ(analyseur->TexteEtape(),
              "<b><Font Color=\"red\">Vérification incomplète</Font></b><p>Interruption par l'utilisateur.<br></p>");
}

// The real check, no script: half-class 6A1 holds more hours than the week. Its part is named once
// however many of its courses fail, and one course more leaves the problem standing.
TEST_F(AnalyseurCoherenceTest, AnOverloadedHalfClassGrownByOneCourseRemains)
{
    // Six courses of 8 places ask for 48, more than the four free half-days of 8, or 32 places,
    // that the grid leaves.
    for (int32_t i = 0; i < 6; ++i)
        Cours(8, {{GPartie, partie1}});
    // A new analyser, because the fixture's own would build scripted resources.
    TAnalyseurCoherence reel(Slot);
    reel.FixerEtapesDecochees(SansCours | SansCroisee | SansMatieres);
    reel.Poursuivre();
    ASSERT_NE(reel.EchecCourant(), nullptr);
    const TVerificateurEchecAcces& echec = reel.EchecCourant()->Echec();
    ASSERT_EQ(echec.GenreEchec, GenreVerif::Classe);
    // The courses are on the half-class, but the failure is recorded on the whole class, with the
    // part in list 1.
    EXPECT_EQ(echec.Numero, classe1);
    ASSERT_NE(echec.Listes[1], nullptr);
    ASSERT_EQ(echec.Listes[1]->NombreElements, 1);
    // The elements of these lists are numbered from 1.
    EXPECT_EQ(echec.Listes[1]->Element(1), partie1);
    const std::string enonce = reel.EchecCourant()->TexteEnonce();
    EXPECT_NE(enonce.find(" : 6A1<p>"), std::string::npos) << enonce;
    // A part repeated for each of its courses would show as "6A1," in the statement.
    EXPECT_EQ(enonce.find("6A1,"), std::string::npos) << enonce;

    Cours(8, {{GPartie, partie1}});
    // With a seventh course the list of courses grows, but class and part are the same, so the
    // problem remains and is not taken for a new one.
    EXPECT_EQ(reel.Reverifier(), TAnalyseurCoherence::TReverification::Subsiste);
}

} // namespace test_analyseur_coherence
