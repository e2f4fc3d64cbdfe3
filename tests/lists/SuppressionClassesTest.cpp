/*
 * Runs class deletion, the choice of a class's head teachers and the change of a class's school
 * against real records, and checks the records and message texts that result. The fixture replaces
 * the hooks of the class list with lambdas: a test puts record numbers in member vectors, the code
 * under test reads them as the user's selection, and what it selects again comes back in another
 * vector. Message boxes are recorded and answered Yes unless a test queues another answer. Many
 * calls work on the current record of a table, so a read or a creation has to come just before
 * them.
 */
#include "lists/WinAffClasse.h"

#include "lists/SuppressionProfesseurs.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace suppression_classes_test {

using namespace vok::test;

// The pointer gives access to the table's current record, which reads and creations move. Fields
// seen through it belong to the class reached last.
TClasse* Cl() { return cadre::Article<TClasse>(TableClasse); }
std::string T(const char* cle) { return TraduireCle(cle); }
// Builds the dictionary keys of the patterns for one, two and three reasons. With
// "WinAffClasseSuppressionImpossibleUneClasse" and "_S", the first key is
// "WinAffClasseSuppressionImpossibleUneClasseUnReferencement_S". ListeComposee then picks a
// pattern by the number of reasons.
std::array<std::string, 3> Modeles(const std::string& debut, const char* fin)
{
    return {T((debut + "UnReferencement" + fin).c_str()), T((debut + "DeuxReferencements" + fin).c_str()),
            T((debut + "TroisReferencements" + fin).c_str())};
}
const std::string Crlf = "\\crlf\\";

// Base fixture with three classes and no courses. It is also the parent of the head teacher tests,
// which rely on its classes, hooks and message recorder.
class SuppressionClassesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // List 1 is served from one vector and any other list number from the other. Insertion is
        // sorted and drops duplicates, so the order in which a test writes its codes has no
        // effect.
        Installer(CrochetsDeLaListeClasses().Selection, [this](uint8_t liste, TListeCardinaux& s) {
            for (uint32_t c : liste == 1 ? selection : seconde)
                AjouterDansListeTrieeSansDoublon(c, s);
        });
        // The codes are taken out of the list during the call, each call replacing the previous
        // result. An empty vector at the end of a deletion therefore means that nothing was
        // selected again.
        Installer(CrochetsDeLaListeClasses().Selectionner, [this](const TListeCardinaux& l) {
            reselectionnes.assign(l.Elements, l.Elements + l.Nombre);
        });
        // Indices 0, 1 and 2 stand for 6A, 6B and 6C in the tests. The number is taken right after
        // each creation, while the new class is still the current record.
        for (const char* nom : {"6A", "6B", "6C"}) {
            EXPECT_TRUE(CreerClasse(nom));
            classes.push_back(XiNumeroCourant(Cl()));
        }
    }
    // Puts the resource in a new course over weeks 1 to 52. The status decides which reason a
    // refusal gives: teaching counts as a course, ConseilDeClasse as a class council. A failed
    // assertion here leaves this helper but not the calling test.
    void DansUnCours(uint32_t ressource, uint8_t genre, uint8_t statut = StatutCours::Enseignement)
    {
        ASSERT_TRUE(AjouterRessourceAuCours(Cours(Semaines(1, 52), PeriodeCours::SemaineAB, ParenteCours::Simple, statut),
                                            ressource, genre, Semaines(1, 52)));
    }
    static bool Existe(uint32_t c) { return ClasseExiste(c); }

    std::vector<uint32_t> classes, selection, seconde, reselectionnes;
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(SuppressionClassesTest, OneOfThreeWithCoursesIsRefusedAndTheTwoOthersGoOnYes)
{
    DansUnCours(classes[1], GenreRessource::Classe);
    seconde = classes;
    SupprimerClassesSelectionnees();
    ASSERT_EQ(boite.Nombre(), 1u);
    // A single reason selects the first pattern. ListeComposee places the reason and leaves the
    // name's placeholder, which Format fills afterwards, so the two calls cannot be swapped.
    const std::string refus = Format(ListeComposee(Modeles("WinAffClasseSuppressionImpossibleUneClasse", "_S"),
                                                   {T("WinAffClasseRefClasseParRelationCoursRessourceDeCours")}),
                                     {std::string("6B")});
    // Three classes selected less one refused leaves 2 in the question, and refusal and question
    // share one box.
    EXPECT_EQ(boite.Recus[0].Texte,
              refus + Crlf + TraduireCleFormat("WinAffClasseConfirmationSuppressionAutresClasses_D", {2}));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_FALSE(Existe(classes[0]));
    EXPECT_TRUE(Existe(classes[1]));
    EXPECT_FALSE(Existe(classes[2]));
    EXPECT_TRUE(reselectionnes.empty());
}

TEST_F(SuppressionClassesTest, EveryClassRefusedForCoursesAndCouncilsDeletesNothing)
{
    DansUnCours(classes[0], GenreRessource::Classe);
    DansUnCours(classes[2], GenreRessource::Classe);
    // 6C now has two reasons while 6A has one. The expected text lists each reason once for the
    // whole selection, so the course shared by both classes is not repeated.
    DansUnCours(classes[2], GenreRessource::Classe, StatutCours::ConseilDeClasse);
    // A "no" to confirmations changes nothing for a refusal: it is always shown.
    GardeValeur<bool> confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    seconde = {classes[0], classes[2]};
    SupprimerClassesSelectionnees();
    ASSERT_EQ(boite.Nombre(), 1u);
    // Two distinct reasons lead to the pattern for two. This wording speaks of all the classes and
    // names none, so no Format follows.
    EXPECT_EQ(boite.Recus[0].Texte,
              ListeComposee(Modeles("WinAffClasseSuppressionImpossibleToutesLesClasses", ""),
                            {T("WinAffClasseRefClasseParRelationCoursRessourceDeCours"),
                             T("WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse")}));
    EXPECT_EQ(boite.Recus[0].Titre, T("WinAffProfesseurSuppressionImpossible"));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_TRUE(Existe(classes[0]));
    EXPECT_TRUE(Existe(classes[2]));
}

TEST_F(SuppressionClassesTest, AClassWithCoursesAndTwoPartsOfASystemPartitionGiveBothTextsClassesFirst)
{
    DansUnCours(classes[0], GenreRessource::Classe);
    // This generation kind is what makes the two parts fall under the system partition reason
    // expected below.
    ASSERT_TRUE(CreerPartition("Moitiés", classes[0], GenreGeneration::PourDedoublement));
    const uint32_t partition = XiNumeroCourant(cadre::Article<TPartition>(TablePartition));
    std::vector<uint32_t> parties;
    for (const char* nom : {"M1", "M2"}) {
        ASSERT_TRUE(CreerPartieDeClasse(nom, classes[0], partition, false));
        parties.push_back(XiNumeroCourant(cadre::Article<TPartieDeClasse>(TablePartieDeClasse)));
    }
    // A code holds the class in its low 16 bits and the part in its high 16 bits, zero there
    // meaning the class itself. Part 3 of class 2 would be 3 * 65536 + 2 = 196610.
    seconde = {classes[0], parties[0] << 16 | classes[0], parties[1] << 16 | classes[0]};
    SupprimerClassesSelectionnees();
    ASSERT_EQ(boite.Nombre(), 1u);
    const std::string classe = Format(ListeComposee(Modeles("WinAffClasseSuppressionImpossibleUneClasse", "_S"),
                                                    {T("WinAffClasseRefClasseParRelationCoursRessourceDeCours")}),
                                      {std::string("6A")});
    // Both parts are refused for the same reason, so the pattern for one reason applies, in its
    // wording for all the parts.
    const std::string partiesTexte =
        ListeComposee(Modeles("WinAffClasseSuppressionImpossibleToutesLesPartiesDeClasses", ""),
                      {T("WinAffClasseRefPartieDeClasseParPartitionSysteme")});
    EXPECT_EQ(boite.Recus[0].Texte, classe + Crlf + partiesTexte);
    EXPECT_EQ(boite.Recus[0].Titre, T("WinAffProfesseurSuppressionImpossible"));
    EXPECT_TRUE(Existe(classes[0]));
    EXPECT_TRUE(PartieDeClasseExiste(parties[0]) && PartieDeClasseExiste(parties[1]));

    // The part alone, from the parts window: its own refusal, named "<class> part".
    ASSERT_TRUE(XiLireArticle(cadre::Article<TPartieDeClasse>(TablePartieDeClasse), parties[0]));
    EXPECT_FALSE(SupprimerPartieCourante());
    EXPECT_EQ(boite.Recus[1].Texte,
              Format(ListeComposee(Modeles("WinAffClasseSuppressionImpossibleUnePartieDeClasse", "_S"),
                                   {T("WinAffClasseRefPartieDeClasseParPartitionSysteme")}),
                     {std::string("<6A> M1")}));
}

// No deletion runs here. The codes still in the request when it is finished count as the failures,
// so each case fills the lists directly.
TEST_F(SuppressionClassesTest, WhatTheDeletionFailsOnIsSelectedAgainAndReported)
{
    ASSERT_TRUE(CreerPartition("Langues", classes[1], 0));
    const uint32_t partition = XiNumeroCourant(cadre::Article<TPartition>(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("Anglais", classes[1], partition, false));
    const uint32_t partie = XiNumeroCourant(cadre::Article<TPartieDeClasse>(TablePartieDeClasse));
    struct Cas {
        std::vector<uint32_t> classes, parties;
        std::string texte;
        std::vector<uint32_t> codes;
    };
    // Each case pairs the leftovers with the message and the codes to select again. One leftover
    // is named; several are counted, classes and parts together: 2 classes + 1 part = 3.
    const std::vector<Cas> cas = {
        {{classes[0]}, {}, TraduireCleFormat("WinAffClasseErreurSuppressionUneClasse_S", {std::string("6A")}), {classes[0]}},
        {{}, {partie}, TraduireCleFormat("WinAffClasseErreurSuppressionUnePartieDeClasse_S", {std::string("<6B> Anglais")}),
         {partie << 16 | classes[1]}},
        {{classes[0], classes[2]}, {partie}, TraduireCleFormat("WinAffClasseErreurSuppressionPlusieursClassesEtParties_D", {3}),
         {classes[0], classes[2], partie << 16 | classes[1]}},
    };
    for (const Cas& c : cas) {
        TypeMultiEditionListeClasses demande;
        TListeCardinaux vide{};
        InitialiserSuppressionClasses(demande, vide);
        for (uint32_t x : c.classes)
            AjouterEnFinDeListe(x, demande.Classes);
        for (uint32_t x : c.parties)
            AjouterEnFinDeListe(x, demande.Parties);
        // Stands for the user's Yes, since the confirmation step is skipped.
        demande.Confirme = true;
        // Without this, index 0 would still be the message of the previous case.
        boite.Effacer();
        TerminerSuppressionClasses(demande);
        ASSERT_EQ(boite.Nombre(), 1u);
        EXPECT_EQ(boite.Recus[0].Texte, c.texte);
        EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
        // The codes come back in ascending order. A part's code has its number in the high bits,
        // so it sorts after the plain class codes.
        std::vector<uint32_t> attendus = c.codes;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(reselectionnes, attendus);
        // Finishing also empties both lists of the request.
        EXPECT_EQ(demande.Classes.Nombre + demande.Parties.Nombre, 0u);
    }
}

TEST(ProfsPrincipaux, TheChooserRule)
{
    // The number for "no teacher" is an ordinary non-zero value handed to the rule as an argument.
    constexpr uint32_t aucun = 1, a = 5, b = 6, c = 7;
    struct Cas {
        ProfsPrincipaux avant;
        uint32_t clic;
        ProfsPrincipaux apres;
    };
    // Each row is the pair before, the number clicked and the pair after. Clicking "none" clears
    // both places, and a free first place is filled before the second: {none, b} with a clicked
    // gives {a, b}.
    const Cas cas[] = {
        {{aucun, aucun}, a, {a, aucun}},
        {{a, aucun}, b, {a, b}},
        {{a, b}, b, {a, aucun}}, // the second unticked
        {{a, b}, a, {b, aucun}}, // the first unticked: the second moves up
        {{a, aucun}, a, {aucun, aucun}},
        {{a, b}, c, {a, b}},     // two already: nothing changes
        {{a, b}, aucun, {aucun, aucun}},
        {{aucun, b}, a, {a, b}},
    };
    for (const Cas& x : cas)
        EXPECT_EQ(AppliquerChoixProfPrincipal(x.avant, x.clic, aucun), x.apres) << x.clic;
}

// Adds two teachers and scripted answers for the council checks. Martin, profs[0], is the one
// whose nomination meets conflicts; Bernard has none.
class ProfsPrincipauxTest : public SuppressionClassesTest {
protected:
    void SetUp() override
    {
        SuppressionClassesTest::SetUp();
        for (const char* nom : {"Martin", "Bernard"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(cadre::Article<TProfesseur>(TableProfesseur)));
        }
        // The class councils are not built yet: the test answers for their checks.
        Installer(CrochetsDeLaListeClasses().VerifierNominationProfPrincipal,
                  [this](uint32_t p, uint32_t, uint8_t masque) { return p == profs[0] ? uint8_t(conflits & masque) : 0; });
        // Records which kinds of conflict were to be unplaced and reports 2 councils, the figure
        // expected later in the message.
        Installer(CrochetsDeLaListeClasses().DepositionnerConseils, [this](uint32_t, uint32_t, uint8_t c) {
            deposes.push_back(c);
            return uint32_t{2};
        });
        // The question with a check box is accepted each time; the test chooses the state of the
        // box through the member read here.
        Installer(CrochetsDeLaListeClasses().ConfirmerAvecCase,
                  [this](const std::string&, const std::string&, const std::string&, bool& coche) {
                      coche = cocher;
                      return true;
                  });
    }
    // Writes the new pair straight into 6A, as validation expects to find it stored and receives
    // the former pair separately. Without the read, the write would go to whichever class was
    // current.
    void Nommer(uint32_t premier, uint32_t second)
    {
        ASSERT_TRUE(XiLireArticle(Cl(), classes[0]));
        Cl()->ProfPrincipal = premier;
        Cl()->ProfPrincipal2 = second;
        ASSERT_TRUE(XiModifier(Cl()));
    }
    ProfsPrincipaux Lire()
    {
        // An ASSERT would not compile in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(XiLireArticle(Cl(), classes[0]));
        return {Cl()->ProfPrincipal, Cl()->ProfPrincipal2};
    }

    std::vector<uint32_t> profs;
    std::vector<uint8_t> deposes;
    uint8_t conflits = ConflitNomination::Conseils | ConflitNomination::Cours;
    bool cocher = true;
};

TEST_F(ProfsPrincipauxTest, BothConflictsWithTheBoxTickedUnplaceOnlyTheConflictingCouncils)
{
    const ProfsPrincipaux anciens{ProfesseurSansNom(), ProfesseurSansNom()};
    Nommer(profs[0], ProfesseurSansNom());
    EXPECT_TRUE(ValiderProfsPrincipaux(classes[0], anciens));
    // With the box ticked, the course bit is left out of the mask although both conflicts were
    // reported.
    EXPECT_EQ(deposes, std::vector<uint8_t>{ConflitNomination::Conseils});
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, T("WinAffClasseConseilsDeClasseDepositionnes") + " (2)");
    EXPECT_EQ((Lire()), (ProfsPrincipaux{profs[0], ProfesseurSansNom()}));

    // The box not ticked: both kinds are resolved.
    cocher = false;
    Nommer(ProfesseurSansNom(), ProfesseurSansNom());
    Nommer(profs[0], ProfesseurSansNom());
    EXPECT_TRUE(ValiderProfsPrincipaux(classes[0], anciens));
    EXPECT_EQ(deposes.back(), ConflitNomination::Conseils | ConflitNomination::Cours);
}

TEST_F(ProfsPrincipauxTest, ARefusedNominationKeepsThePreviousTeacherAndTheOtherGoesOn)
{
    conflits = ConflitNomination::Conseils;
    // With councils as the sole conflict, the question goes through the recorded message box and
    // not the check box hook, so this No is what refuses Martin.
    boite.Repondre({ResultatMessage::Non});
    const ProfsPrincipaux anciens{profs[1], ProfesseurSansNom()};
    // Bernard moves to second, Martin (refused) was to be first.
    Nommer(profs[0], profs[1]);
    EXPECT_TRUE(ValiderProfsPrincipaux(classes[0], anciens));
    // Each place is settled separately. The first returns to its former holder, Bernard, and the
    // second keeps its new one, also Bernard.
    EXPECT_EQ((Lire()), (ProfsPrincipaux{profs[1], profs[1]}));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_NE(boite.Recus[0].Texte.find(T("WinAffClasseNominationProfesseurNecessiteDepositionnementCarConseils")),
              std::string::npos);
    EXPECT_EQ(boite.Recus[0].Titre, NomCompletProfesseur(profs[0], 2) + " / 6A");
    EXPECT_TRUE(deposes.empty());
    // Nothing changed: nothing to validate.
    EXPECT_FALSE(ValiderProfsPrincipaux(classes[0], Lire()));
}

TEST_F(SuppressionClassesTest, SchoolChangeAsksAboutCorrespondencesAndNoChangesNothing)
{
    std::vector<uint32_t> retirees;
    Installer(CrochetsDeLaListeClasses().RetirerCorrespondancesGEP, [&](uint32_t c) { retirees.push_back(c); });
    Installer(CrochetsDeLaListeClasses().NomLogicielGestion, [] { return std::string("GESTION"); });
    // A second school needs the first one's RNE number: two empty numbers would clash.
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    // Works on the current school, which the search just above has made the principal one.
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    ASSERT_TRUE(CreerEtablissement(2));
    const uint32_t annexe = XiNumeroCourant(cadre::Article<TEtablissement>(TableEtablissement));
    TListeCardinaux codes{};
    InitialiserListeCardinaux(codes);
    // 6C stays out of the list and serves as the control that its school does not move.
    for (uint32_t c : {classes[0], classes[1]})
        AjouterEnFinDeListe(c, codes);

    // The queued No serves the first call; the second falls back on the default Yes.
    boite.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(ChangerEtablissementClasses(codes, annexe));
    EXPECT_EQ(boite.Recus[0].Texte, T("WinAffClasseConfirmerModifEtablissementClasse"));
    ASSERT_TRUE(XiLireArticle(Cl(), classes[0]));
    EXPECT_NE(uint32_t{Cl()->Etablissement}, annexe);

    EXPECT_TRUE(ChangerEtablissementClasses(codes, annexe));
    for (uint32_t c : {classes[0], classes[1]}) {
        ASSERT_TRUE(XiLireArticle(Cl(), c));
        EXPECT_EQ(uint32_t{Cl()->Etablissement}, annexe);
    }
    ASSERT_TRUE(XiLireArticle(Cl(), classes[2]));
    EXPECT_NE(uint32_t{Cl()->Etablissement}, annexe);
    // Neither class has a correspondence yet, so there is nothing to remove.
    EXPECT_TRUE(retirees.empty());

    // 6A matched to a division of the principal school: moving it to the annex removes that correspondence.
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante("6EME A");
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    const uint32_t division = XiNumeroCourant(cadre::Article<TDivisionGEP>(TableDivisionGEP));
    ASSERT_TRUE(XiLireArticle(Cl(), classes[0]));
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    ASSERT_TRUE(XiLireArticle(Cl(), classes[0]));
    // 6A went to the annex earlier. It has to be back in the default school, or the next call
    // would change nothing for it.
    ASSERT_TRUE(ModifierEtablissementClasseCourante(EtablissementParDefaut()));
    boite.Effacer();
    EXPECT_TRUE(ChangerEtablissementClasses(codes, annexe));
    EXPECT_EQ(boite.Recus[0].Texte,
              TraduireCleFormat("WinAffClasseSuppressionCorrespondanceSurModifEtab", {std::string("GESTION")}));
    // 6B is in the list too but was never matched to a division, so 6A alone is reported.
    EXPECT_EQ(retirees, std::vector<uint32_t>{classes[0]});
    LibererListeCardinaux(codes);
}

} // namespace suppression_classes_test
