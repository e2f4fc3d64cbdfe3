/*
 * Checks how refusals, confirmations and failures are worded when teachers are deleted, and which
 * teachers remain afterwards. The selection reaches the code under test through a hook that reads
 * a member vector, and teachers whose deletion fails come back through a second hook. Some tests
 * add probes or steps to the teacher table's deletion rules, which outlive a test, so the fixture
 * saves the rules first and restores them at the end.
 */
#include "lists/SuppressionProfesseurs.h"

#include "lists/WinAffProfesseur.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace suppression_professeurs_test {

using namespace vok::test;

// Pins the list builder that the refusal texts rely on.
TEST(ListeComposee, ThePatternOfTheCountWithTheMiddleSeparatorRepeated)
{
    const std::array<std::string, 3> modeles = {"<{1}>", "<{1} et {2}>", "<{1}, {2} et {3}>"};
    struct Cas {
        std::vector<std::string> Elements;
        std::string Texte;
    };
    // An empty list gives an empty text, but one empty item still uses the first pattern. From
    // three items on, the third pattern serves: with five, the ", " between {1} and {2} is
    // repeated up to d, and " et " stays before the last.
    const std::vector<Cas> cas = {
        {{}, ""},
        {{""}, "<>"},
        {{"a", "b"}, "<a et b>"},
        {{"a", "b", "c"}, "<a, b et c>"},
        {{"a", "b", "c", "d", "e"}, "<a, b, c, d et e>"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ListeComposee(modeles, c.Elements), c.Texte);
}

// Three teachers without courses: indices 0, 1 and 2 are Martin, Bernard and Durand.
class SuppressionProfesseursTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // Saved before any test registers its own probe or step.
        cascades = cadre::CopierCascades(TableProfesseur);
        Installer(CrochetsDeLaListeProfesseurs().Selection,
                  [this](uint8_t, TListeCardinaux& s) {
                      for (uint32_t p : selection)
                          AjouterDansListeTrieeSansDoublon(p, s);
                  });
        // Keeps the numbers of the last call. The vector stays empty when no teacher has to be
        // selected again.
        Installer(CrochetsDeLaSuppressionProfesseurs().SelectionnerProfesseurs, [this](const TListeCardinaux& l) {
            reselectionnes.assign(l.Elements, l.Elements + l.Nombre);
        });
        for (const char* nom : {"Martin", "Bernard", "Durand"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(Prof()));
        }
    }
    void TearDown() override
    {
        // The probes and steps added by the tests capture this fixture. Left in the table, they
        // would be called after it is destroyed.
        cadre::RemettreCascades(TableProfesseur, cascades);
        FixtureOperationsCours::TearDown();
    }
    static TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }
    // Attaches the teacher to a new course over weeks 1 to 52, which is enough to have the
    // deletion refused.
    void DansUnCours(uint32_t professeur)
    {
        ASSERT_TRUE(AjouterRessourceAuCours(Cours(Semaines(1, 52)), professeur, 0, Semaines(1, 52)));
    }
    static std::string Nom(uint32_t p) { return NomCompletProfesseur(p, 2); }
    static bool Existe(uint32_t p) { return ProfesseurExiste(p); }
    static std::string T(const char* cle) { return TraduireCle(cle); }

    // An opaque copy of the rules: the fixture holds it and hands it back without looking inside.
    std::shared_ptr<const void> cascades;
    std::vector<uint32_t> profs, selection, reselectionnes;
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(SuppressionProfesseursTest, ANamelessTeacherIsRefusedWithOneEmptyItem)
{
    // The name index holds one nameless teacher: the placeholder.
    ASSERT_TRUE(XiLireArticle(Prof(), ProfesseurSansNom()));
    // Works on the current record, hence the read just before. The refusal comes without any
    // question, and the record stays.
    EXPECT_FALSE(SupprimerProfesseurCourantConfirme());
    ASSERT_EQ(boite.Nombre(), 1u);
    const std::array<std::string, 3> modeles = {
        T("WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S"),
        T("WinAffProfesseurSuppressionImpossibleUnProfesseurDeuxReferencements_S"),
        T("WinAffProfesseurSuppressionImpossibleUnProfesseurTroisReferencements_S")};
    // The reason and the name are both empty, so what remains is the bare text of the pattern for
    // one reason.
    EXPECT_EQ(boite.Recus[0].Texte, Format(ListeComposee(modeles, {""}), {std::string()}));
    EXPECT_EQ(boite.Recus[0].Titre, T("WinAffProfesseurSuppressionImpossible"));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_TRUE(Existe(ProfesseurSansNom()));

    // A free teacher: asked, then deleted on Yes.
    ASSERT_TRUE(XiLireArticle(Prof(), profs[1]));
    EXPECT_TRUE(SupprimerProfesseurCourantConfirme());
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCleFormat("WinAffProfesseurConfirmationSuppressionUnProfesseur_S",
                                                      {std::string("Bernard Anne")}));
    EXPECT_FALSE(Existe(profs[1]));
}

TEST_F(SuppressionProfesseursTest, OneOfThreeInACourseIsRefusedAndTheTwoOthersGoOnYes)
{
    DansUnCours(profs[1]);
    selection = profs;
    SupprimerProfesseursSelectionnes();
    ASSERT_EQ(boite.Nombre(), 1u);
    // One reason uses the first pattern, so the other two can stay empty. The name goes in last,
    // through Format.
    const std::string refus =
        Format(ListeComposee({T("WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S"), "", ""},
                             {T("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours")}),
               {std::string("Bernard Anne")});
    // Three teachers selected less one refused leaves 2 in the question, which follows the refusal
    // in the same box.
    const std::string attendu =
        refus + "\\crlf\\" + TraduireCleFormat("WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D", {2});
    EXPECT_EQ(boite.Recus[0].Texte, attendu);
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_FALSE(Existe(profs[0]));
    EXPECT_TRUE(Existe(profs[1]));
    EXPECT_FALSE(Existe(profs[2]));
    EXPECT_TRUE(reselectionnes.empty());
}

TEST_F(SuppressionProfesseursTest, AllReferencedGivesTheAllPatternWithOKAndDeletesNothing)
{
    // The meetings are not built yet: a probe stands for their references of Durand.
    cadre::InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Rencontres,
                                    [this](uint32_t p) { return p == profs[2]; });
    // Martin has a course, Durand a course and a meeting. The expected text gives the course once,
    // then the meeting: two reasons, hence the second pattern.
    DansUnCours(profs[0]);
    DansUnCours(profs[2]);
    selection = {profs[0], profs[2]};
    SupprimerProfesseursSelectionnes();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte,
              ListeComposee({T("WinAffProfesseurSuppressionImpossibleTousLesProfesseursUnReferencement"),
                             T("WinAffProfesseurSuppressionImpossibleTousLesProfesseursDeuxReferencements"),
                             T("WinAffProfesseurSuppressionImpossibleTousLesProfesseursTroisReferencements")},
                            {T("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours"),
                             T("WinAffProfesseurRefProfesseurParRencontre")}));
    EXPECT_EQ(boite.Recus[0].Titre, T("WinAffProfesseurSuppressionImpossible"));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_TRUE(Existe(profs[0]));
    EXPECT_TRUE(Existe(profs[2]));

    // One teacher with both: courses, then meetings.
    ASSERT_TRUE(XiLireArticle(Prof(), profs[2]));
    EXPECT_EQ(ReferencesProfesseurCourant(), (std::vector<uint8_t>{10, 22}));
    // The same two reasons now concern one teacher, read just above as the current record.
    EXPECT_FALSE(SupprimerProfesseurCourantConfirme());
    EXPECT_NE(boite.Recus[1].Texte.find(T("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours")),
              std::string::npos);
    EXPECT_LT(boite.Recus[1].Texte.find(T("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours")),
              boite.Recus[1].Texte.find(T("WinAffProfesseurRefProfesseurParRencontre")));
}

TEST_F(SuppressionProfesseursTest, NoKeepsEveryTeacherAndAGoneTeacherIsDroppedSilently)
{
    boite.Repondre({ResultatMessage::Non});
    // The last number matches no teacher. It is left out before the question is worded, which
    // therefore counts 2 and not 3.
    selection = {profs[0], profs[1], 99999};
    SupprimerProfesseursSelectionnes();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte,
              TraduireCleFormat("WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D", {2}));
    EXPECT_TRUE(Existe(profs[0]));
    EXPECT_TRUE(Existe(profs[1]));
}

TEST_F(SuppressionProfesseursTest, TeachersWhoseDeletionFailsAreReportedAndStaySelected)
{
    // A failure of the record kernel injected: a deletion step takes Martin's and Durand's records away
    // first, so that their deletion cannot be completed.
    cadre::InscrireEtapeSuppression(TableProfesseur, 1000, [this](uint32_t n) {
        // The step runs for each teacher being deleted. Bernard passes through untouched, so his
        // deletion succeeds and shows that the failures do not stop the others.
        if (n != profs[0] && n != profs[2])
            return;
        TProfesseur* h = Prof();
        // The read makes the teacher current, as XiSupprimer takes the table and not a number.
        if (XiLireArticle(h, n))
            XiSupprimer(h);
    });
    selection = profs;
    SupprimerProfesseursSelectionnes();
    // Two boxes appear: the question about all 3 teachers, then the report on the 2 failures.
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[0].Texte,
              TraduireCleFormat("WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D", {3}));
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCleFormat("WinAffProfesseurErreurSuppressionPlusieursProfesseurs_D", {2}));
    EXPECT_EQ(boite.Recus[1].Boutons, BoutonsMessage::OK);
    EXPECT_FALSE(Existe(profs[1]));
    // Bernard is missing here because his deletion went through; the two failed numbers are handed
    // back for selection.
    EXPECT_EQ(reselectionnes, (std::vector<uint32_t>{profs[0], profs[2]}));
}

} // namespace suppression_professeurs_test
