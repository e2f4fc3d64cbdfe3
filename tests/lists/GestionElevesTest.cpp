/*
 * Drives the switching on and off of student management, the restoring of default links between
 * class parts and the removal of students from parts, against a small set of tables built before
 * each test. SetUp creates the classes, parts and students, clears the links between 3A's parts
 * and installs hooks that stand in for windows and check-box messages. A test writes memberships,
 * groups or courses, sets the selection and the answers, runs a command, then reads back link
 * states, messages and the strings the hooks recorded. The helpers go through a table's current
 * record, so a new record's number is read right after its creation.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "lists/LiensParties.h"
#include "lists/WinAffClasse.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test_gestion_eleves {

// The kind passed with a resource's number in relations. Classes and parts are numbered in their
// own tables, so the number alone would not tell which of the two is meant.
constexpr uint8_t GClasse = 2, GPartie = 3;
using Paires = TPartiesElevesEnCommun;

// A class 3A of two partitions (A1, A2 | L1, L2) without links, a class 3B of one partition (B1, B2), three
// students of 3A.
class GestionElevesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    GestionElevesTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        a = Classe("3A");
        b = Classe("3B");
        a1 = Partie(a, "Groupes", "A1");
        // An empty partition name puts the part in the partition that is current, here "Groupes"
        // made for A1. The order of these calls matters: creating A2 after L1 would place it in
        // "Langues".
        a2 = Partie(a, "", "A2");
        l1 = Partie(a, "Langues", "L1");
        l2 = Partie(a, "", "L2");
        b1 = Partie(b, "Demi", "B1");
        b2 = Partie(b, "", "B2");
        // The tests need 3A's parts unlinked at the start. The count of zero below proves it, so a
        // link seen later was made by the test or by the command under test.
        for (uint32_t p : {a1, a2})
            for (uint32_t q : {l1, l2})
                DelierPartiesDeClasse(p, q);
        EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 0u);
        marie = Eleve("MARTIN", a);
        paul = Eleve("PETIT", a);
        jean = Eleve("DURAND", a);
        // The class list window is an interface unit: the test gives its selection.
        Installer(CrochetsDeLaListeClasses().Selection, [this](uint8_t, TListeCardinaux& s) {
            // Read when a command asks for the selection, so a test may change the vector between
            // two commands without installing the hook again.
            for (uint32_t code : selection)
                AjouterDansListeTriee(code, s);
        });
        // The class councils are not built yet: the test answers for their delegates.
        Installer(CrochetsDeLaGestionEleves().ExistentDelegues, [this] { return delegues; });
        // Deleting and detaching delegates are counted apart: switching on is expected to delete
        // them, switching off to detach them.
        Installer(CrochetsDeLaGestionEleves().SupprimerDelegues, [this] { ++suppressionsDelegues; });
        Installer(CrochetsDeLaGestionEleves().DetacherDelegues, [this] { ++detachementsDelegues; });
        // The boxes with a check box are the interface's: the test ticks them or not.
        Installer(CrochetsDeLaGestionEleves().InformerAvecCase,
                  [this](const std::string& texte, const std::string& caseACocher, bool& coche) {
                      // Text and check-box label are kept in one string with "|" between them. A
                      // test can thus look for "|" followed by a label, or check that the text
                      // ends just before it.
                      informations.push_back(texte + "|" + caseACocher);
                      coche = cocher;
                  });
        Installer(CrochetsDeLaGestionEleves().ConfirmerAvecCase,
                  [this](const std::string&, const std::string&, bool& coche) {
                      // The tick and the button are independent answers: cocher sets the box while
                      // reponseCase gives the button, so a test can tick the box and still refuse.
                      coche = cocher;
                      return reponseCase;
                  });
        Installer(CrochetsDeLaGestionEleves().AfficherAffichage,
                  [this](const std::string& g, const std::string& o) { affichages.push_back(g + "." + o); });
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // Creates a partition first when a name is given, then adds the part to the current partition.
    // The part's number is read from the current record, so nothing else may be created in
    // between.
    static uint32_t Partie(uint32_t classe, const std::string& partition, const std::string& nom)
    {
        if (!partition.empty())
            EXPECT_TRUE(CreerPartition(partition, classe, 0));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // Fills the work record, adds it, then relates the student to the class. The number is taken
    // before the relation is written, and the tests compare students by it.
    static uint32_t Eleve(const std::string& nom, uint32_t classe)
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, GClasse));
        return e;
    }
    // Memberships written as an import would, without the links they would bring.
    static void Membre(uint32_t partie, std::initializer_list<uint32_t> eleves)
    {
        for (uint32_t e : eleves)
            EXPECT_TRUE(CreerRelationRessourceEleve(partie, e, GPartie));
    }
    // The state of a link as the tests use it: 0 for none, 1 for an optional link, 2 for a
    // compulsory one.
    static int32_t Lien(uint32_t p, uint32_t q) { return EtatLienEntreParties(p, q); }
    // The search comes first because it makes the relation current; the flag is then read from
    // that record. One direction is examined per call, hence the calls with (p, q) and with (q,
    // p).
    static bool Manuel(uint32_t p, uint32_t q)
    {
        return ChercherRelationPartiesDeClasse(p, q) &&
               cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse)->CreationManuelle != 0;
    }
    // The parts must be given in the order the row holds them: (a1, l1) is found where (l1, a1)
    // would not be. A pair that is absent gives size_t(-1), which must be checked before it is
    // used as an index.
    static size_t LignePaire(const Paires& paires, uint32_t p, uint32_t q)
    {
        for (size_t i = 0; i < paires.Lignes().size(); ++i)
            if (paires.Lignes()[i].Partie1 == p && paires.Lignes()[i].Partie2 == q)
                return i;
        return size_t(-1);
    }
    // A course placed at `place` for two places, every week, on the given parts.
    static uint32_t Cours(uint32_t place, std::initializer_list<uint32_t> parties)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        EXPECT_TRUE(FixerDomainePotentielCoursCourant(TypeDomaineHebdomadaire::Toutes()));
        // The number is kept because the resources are attached by it, once the placement fields
        // have been saved with XiModifier. Two courses given the same place occupy the same two
        // places and so overlap fully.
        const uint32_t cours = CoursCourant();
        auto* h = cadre::Article<TCours>(TableCours);
        h->Etat = 3;
        h->Place = place;
        h->Duree = 2;
        h->DomaineCours = TypeDomaineHebdomadaire::Toutes();
        EXPECT_TRUE(XiModifier(h));
        for (uint32_t partie : parties)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, partie, GPartie, TypeDomaineHebdomadaire::Toutes()));
        return cours;
    }
    // Puts the parts together in one group. A group holding parts of two partitions is what makes
    // PartiesLiables refuse to link them in the tests below.
    static uint32_t Groupe(const std::string& nom, std::initializer_list<uint32_t> parties)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (uint32_t p : parties)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, p, GPartie));
        return g;
    }
    static bool GroupeExtrait(uint32_t g)
    {
        return XiLireArticle(cadre::Handle(groupes::TableGroupe), g) &&
               cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->EstExtrait != 0;
    }
    // The report puts one tab before each blocked pair it lists, so counting tabs counts the
    // pairs.
    static size_t Lignes(const std::string& texte) { return size_t(std::count(texte.begin(), texte.end(), '\t')); }
    static int32_t EffectifClasse(uint32_t classe)
    {
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
        return cadre::Article<TClasse>(TableClasse)->Effectif;
    }

    uint32_t a = 0, b = 0, a1 = 0, a2 = 0, l1 = 0, l2 = 0, b1 = 0, b2 = 0, marie = 0, paul = 0, jean = 0;
    // Holds codes made with CodeClasse: a second argument of 0 selects the whole class, a part's
    // number selects that part alone. Left empty, the commands do nothing.
    std::vector<uint32_t> selection;
    bool delegues = false, cocher = false;
    int32_t reponseCase = ResultatMessage::Oui;
    int32_t suppressionsDelegues = 0, detachementsDelegues = 0;
    std::vector<std::string> informations, affichages;
};

// ---- Detection and the pairs' states

TEST_F(GestionElevesTest, OnlyUnlinkedPairsSharingStudentsAreFoundWithTheirStudentsInOrder)
{
    Paires paires;
    Membre(a1, {marie});
    Membre(l1, {paul});
    EXPECT_FALSE(paires.Detecter()) << "unlinked parts without a common student";
    Membre(l1, {marie});
    // The last argument tells a compulsory link from an optional one: false gives state 1, true
    // gives state 2.
    ASSERT_TRUE(LierPartiesDeClasse(a1, l1, false));
    EXPECT_FALSE(paires.Detecter()) << "the only pair sharing a student is linked";
    ASSERT_TRUE(DelierPartiesDeClasse(a1, l1));
    // A1 now holds marie and jean, L1 paul and marie, so the three possible memberships occur in
    // one pair.
    Membre(a1, {jean});
    ASSERT_TRUE(paires.Detecter());
    // Rows are grouped by class: row 0 is the heading for 3A and row 1 the pair itself. That is
    // why the tests read the first pair at index 1.
    ASSERT_EQ(paires.Lignes().size(), 2u);
    EXPECT_TRUE(paires.Lignes()[0].EstClasse());
    EXPECT_EQ(paires.Lignes()[0].Classe, a);
    EXPECT_EQ(paires.Lignes()[1].Partie1, a1);
    EXPECT_EQ(paires.Lignes()[1].Partie2, l1);
    EXPECT_EQ(paires.Lignes()[1].Etat, 1);
    const auto eleves = paires.ElevesDeLaLigne(1);
    ASSERT_EQ(eleves.size(), 3u);
    // Part 2 only, part 1 only, both.
    EXPECT_EQ(eleves[0].Eleve, paul);
    // Appartenance is a sum of two bits, 1 for part 2 and 2 for part 1. Paul is in L1 alone and
    // gets 1, jean in A1 alone gets 2, marie in both gets 1 + 2 = 3.
    EXPECT_EQ(eleves[0].Appartenance, 1);
    EXPECT_EQ(eleves[1].Eleve, jean);
    EXPECT_EQ(eleves[1].Appartenance, 2);
    EXPECT_EQ(eleves[2].Eleve, marie);
    EXPECT_EQ(eleves[2].Appartenance, 3);
    // A pair still in state 1 shares a student and has no link, so the list cannot be validated
    // yet.
    EXPECT_FALSE(paires.Validable());
}

// One student in A1, L1 and L2 makes three pairs, including (L1, L2), whose parts belong to the
// same partition. Ticks are held per part rather than per row, so one change can settle several
// rows.
TEST_F(GestionElevesTest, UntickingAStudentFromAPartFollowsInEveryPairOfThatPart)
{
    Membre(a1, {marie});
    Membre(l1, {marie});
    Membre(l2, {marie});
    Paires paires;
    ASSERT_TRUE(paires.Detecter());
    const size_t al1 = LignePaire(paires, a1, l1), al2 = LignePaire(paires, a1, l2), ll = LignePaire(paires, l1, l2);
    ASSERT_NE(al1, size_t(-1));
    ASSERT_NE(al2, size_t(-1));
    ASSERT_NE(ll, size_t(-1));
    // The last argument is the side of the pair: 1 for its first part, 2 for its second. These are
    // not the bits of Appartenance, where 1 stands for the second part.
    ASSERT_TRUE(paires.BasculerEleve(al1, marie, 1));
    EXPECT_EQ(paires.Lignes()[al1].Etat, 0);
    EXPECT_EQ(paires.Lignes()[al2].Etat, 0) << "unticked from A1 in (A1, L2) too";
    EXPECT_EQ(paires.Lignes()[ll].Etat, 1);
    EXPECT_FALSE(paires.Validable());
    // Marie is still in both L1 and L2, so this pair can be settled by restoring its link instead
    // of removing her from a part.
    ASSERT_TRUE(paires.BasculerLien(ll));
    EXPECT_TRUE(paires.Validable());
    // Ticked again: the pairs come back.
    ASSERT_TRUE(paires.BasculerEleve(al1, marie, 1));
    EXPECT_EQ(paires.Lignes()[al2].Etat, 1);
    // The link chosen for (L1, L2) still stands, but both pairs of A1 share marie again and each
    // needs its own settlement.
    EXPECT_FALSE(paires.Validable());
    EXPECT_FALSE(paires.BasculerLien(0)) << "a class row has no link";
}

TEST_F(GestionElevesTest, ValidationRemovesTheUntickedAndRestoresLinksOptionalWhenNoCommonStudentRemains)
{
    Membre(a1, {marie, paul});
    Membre(l1, {marie, paul});
    Paires paires;
    ASSERT_TRUE(paires.Detecter());
    const size_t ligne = LignePaire(paires, a1, l1);
    // Both students are taken out of L1, the second part. Nothing is written to the base until
    // Valider runs.
    ASSERT_TRUE(paires.BasculerEleve(ligne, marie, 2));
    ASSERT_TRUE(paires.BasculerEleve(ligne, paul, 2));
    ASSERT_TRUE(paires.BasculerLien(ligne));
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_TRUE(paires.Valider());
    EXPECT_EQ(messages.Nombre(), 2u) << "each removal asked";
    EXPECT_EQ(NombreDElevesCommunsAuxParties(a1, l1), 0u);
    // A restored link becomes compulsory when the parts still share a student. Here both removals
    // were accepted, the common count is 0, and the state is 1 instead of 2.
    EXPECT_EQ(Lien(a1, l1), 1) << "restored, optional without a common student";
}

TEST_F(GestionElevesTest, ARefusedRemovalLeavesThePairShownAgain)
{
    Membre(a1, {marie});
    Membre(l1, {marie});
    Paires paires;
    ASSERT_TRUE(paires.Detecter());
    ASSERT_TRUE(paires.BasculerEleve(LignePaire(paires, a1, l1), marie, 1));
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    // Refusing the removal leaves marie in A1 and L1, so Valider answers false and the rows are
    // worked out again from the base: heading plus pair, with the pair back in state 1 and the
    // untick lost.
    EXPECT_FALSE(paires.Valider());
    ASSERT_EQ(paires.Lignes().size(), 2u);
    EXPECT_EQ(paires.Lignes()[1].Etat, 1);
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, a1, marie));
}

// ---- Switching on and off

TEST_F(GestionElevesTest, SwitchingOnWithNothingToSettleAsksOnlyTheHeadCounts)
{
    // The setting is turned on before ActiverGestionEleves is called, as in the other switching
    // tests. The function does the work that goes with the change and puts the setting back off
    // when the user cancels.
    FixerGestionElevesActive(true);
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    EXPECT_TRUE(ActiverGestionEleves(false));
    // The single question is about the head counts. Answering No to it keeps them but does not
    // refuse the switch, which still returns true.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(informations.empty()) << "no summary when nothing changed";
    EXPECT_TRUE(GestionElevesActive());
}

TEST_F(GestionElevesTest, RefusingTheDelegatesDeletionRefusesTheSwitch)
{
    delegues = true;
    FixerGestionElevesActive(true);
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    EXPECT_FALSE(ActiverGestionEleves(false));
    // The delegates come first and a No stops everything there: with a second message, the head
    // counts would have been asked too.
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(suppressionsDelegues, 0);
}

// Cancelling the pairs window used to leave the delegates deleted and the head counts zeroed, and to answer
// true.
TEST_F(GestionElevesTest, CancellingThePairsWindowDeletesNothingAndAnswersFalse)
{
    delegues = true;
    Membre(a1, {marie});
    Membre(l1, {marie});
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), a));
    ASSERT_TRUE(ModifierEffectifClasseCourante(24));
    // The window is an interface unit: the test cancels it.
    int32_t fenetres = 0;
    // The hook returns false as a cancelled window would. It also checks that the window is given
    // the heading and the pair still to settle.
    Installer(CrochetsDeLaGestionEleves().TraiterPartiesEnCommun, [&](Paires& p) {
        ++fenetres;
        EXPECT_EQ(p.Lignes().size(), 2u);
        return false;
    });
    FixerGestionElevesActive(true);
    // Answering Yes to the messages makes the window the sole cause of the refusal. The delegates'
    // question was therefore accepted, yet their deletion has to wait until the window is
    // validated.
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_FALSE(ActiverGestionEleves(false));
    EXPECT_EQ(fenetres, 1);
    EXPECT_FALSE(GestionElevesActive());
    EXPECT_EQ(suppressionsDelegues, 0);
    EXPECT_EQ(EffectifClasse(a), 24);
    EXPECT_EQ(Lien(a1, l1), 0);
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, a1, marie));
}

TEST_F(GestionElevesTest, SwitchingOnMakesSharedLinksCompulsoryAndZeroesHeadCountsOnYes)
{
    delegues = true;
    Membre(a1, {marie});
    Membre(l1, {marie});
    // The pair is linked beforehand, so Detecter has nothing to show and the switch goes on
    // without the pairs window.
    ASSERT_TRUE(LierPartiesDeClasse(a1, l1, false));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), a));
    ASSERT_TRUE(ModifierEffectifClasseCourante(24));
    FixerGestionElevesActive(true);
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_TRUE(ActiverGestionEleves(false));
    EXPECT_EQ(suppressionsDelegues, 1);
    // With management on, a link between parts that share a student is compulsory, so the optional
    // link goes from 1 to 2.
    EXPECT_EQ(Lien(a1, l1), 2);
    EXPECT_EQ(EffectifClasse(a), 0);
}

TEST_F(GestionElevesTest, SwitchingOffKeepsTheStudentsOnNoAndReleasesTheLinks)
{
    Membre(a1, {marie});
    Membre(l1, {marie});
    ASSERT_TRUE(LierPartiesObligatoirement(a1, l1));
    cocher = true;
    {
        // A No in the box with the check box stops the command before anything is written: the
        // link stays compulsory, and the count of 1 at the end of the test shows that delegates
        // were not detached here.
        reponseCase = ResultatMessage::Non;
        EXPECT_FALSE(DesactiverGestionEleves());
        EXPECT_EQ(Lien(a1, l1), 2);
    }
    reponseCase = ResultatMessage::Oui;
    // This No answers the plain message, not the check-box one. It keeps the three students while
    // the switch itself succeeds and the compulsory link drops to optional.
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    EXPECT_TRUE(DesactiverGestionEleves());
    EXPECT_EQ(NombreDEleves(), 3u);
    EXPECT_EQ(Lien(a1, l1), 1);
    EXPECT_EQ(detachementsDelegues, 1);
}

// ---- Default links

TEST_F(GestionElevesTest, RestoringLinksWithoutManagementLinksEveryPartOfOnePartitionToTheOther)
{
    selection = {CodeClasse(a, 0)};
    // A link inside one partition, made compulsory, to show that restoring without management
    // clears the class's links whatever their state before it writes the default ones.
    ASSERT_TRUE(LierPartiesDeClasse(a1, a2, true));
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    RetablirLiensParDefaut();
    for (uint32_t p : {a1, a2})
        for (uint32_t q : {l1, l2}) {
            // Two parts in each partition give 2 x 2 = 4 pairs, all optional, marked as made by
            // hand and stored in both directions.
            EXPECT_EQ(Lien(p, q), 1);
            EXPECT_TRUE(Manuel(p, q));
            EXPECT_TRUE(Manuel(q, p));
        }
    EXPECT_EQ(Lien(a1, a2), 0) << "a compulsory link within one partition goes too";
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffPartieDeClasseTousLesLiensRetablis")));
    EXPECT_EQ(Lien(b1, b2), 0) << "another class untouched";
}

TEST_F(GestionElevesTest, RestoringLinksWithManagementRemovesOnlyOptionalLinks)
{
    FixerGestionElevesActive(true);
    selection = {CodeClasse(a, 0)};
    ASSERT_TRUE(LierPartiesDeClasse(a1, l1, false));
    ASSERT_TRUE(LierPartiesDeClasse(a1, l2, true));
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    RetablirLiensParDefaut();
    // With management on, the command takes links away and adds none: the optional one goes from 1
    // to 0, the compulsory one stays at 2, and A2-L1, which had none, still has none.
    EXPECT_EQ(Lien(a1, l1), 0);
    EXPECT_EQ(Lien(a1, l2), 2);
    EXPECT_EQ(Lien(a2, l1), 0);
}

TEST_F(GestionElevesTest, APairBlockedByAGroupAndACourseIsReportedOnceAndTheSelectionOfOnePartTreatsOnlyIt)
{
    EXPECT_TRUE(groupes::CreerGroupe("Gr"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    EXPECT_TRUE(CreerRelationGroupeComposante(g, a1, GPartie));
    EXPECT_TRUE(CreerRelationGroupeComposante(g, l1, GPartie));
    std::vector<TLienInchange> inchanges;
    // The refusal comes with its cause: the list receives the group that holds both parts, which
    // the report later uses to name the pair and offer the extraction.
    EXPECT_FALSE(PartiesLiables(a1, l1, inchanges));
    ASSERT_EQ(inchanges.size(), 1u);
    EXPECT_EQ(inchanges[0].Groupe, g);
    // Selecting A1 alone limits the work to the pairs it belongs to: A1-L1 is blocked by the
    // group, A1-L2 is linked, and A2-L1 is left out.
    selection = {CodeClasse(a, a1)};
    cocher = true;
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    RetablirLiensParDefaut();
    EXPECT_EQ(Lien(a1, l1), 0);
    EXPECT_EQ(Lien(a1, l2), 1);
    EXPECT_EQ(Lien(a2, l1), 0) << "only the selected part's pairs";
    ASSERT_EQ(informations.size(), 1u);
    EXPECT_NE(informations[0].find(TraduireCle("WinAffPartieDeClasseExtraireGroupes")), std::string::npos);
    EXPECT_NE(informations[0].find(NomPartie(a1, 2) + " " + TraduireCle("WinAffPartieDeClasseEt") + " " + NomPartie(l1, 2)),
              std::string::npos);
    // The ticked box extracts the groups, then asks for the group list to be displayed.
    EXPECT_EQ(affichages, std::vector<std::string>{"VOK.GROUPE"});
}

// The questions were only queued: the program's box answered Cancel at once, unseen, and the commands did
// nothing.
TEST_F(GestionElevesTest, TheQuestionsAreShownAtOnce)
{
    selection = {CodeClasse(a, 0)};
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    RetablirLiensParDefaut();
    SupprimerElevesDesParties();
    FixerGestionElevesActive(true);
    EXPECT_TRUE(ActiverGestionEleves(false));
    // One question from each of the three commands. With No as the answer, restoring and removing
    // stop there, while the switch goes on and succeeds.
    ASSERT_EQ(messages.Nombre(), 3u);
    for (const auto& m : messages.Recus)
        EXPECT_TRUE(m.AfficherMaintenant) << m.Texte;
}

TEST_F(GestionElevesTest, NothingHappensWithoutSelectionOnNoOrInConsultation)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    RetablirLiensParDefaut();
    // An empty selection ends the command before the question, so not even a message is recorded.
    EXPECT_EQ(messages.Nombre(), 0u);
    selection = {CodeClasse(a, 0)};
    RetablirLiensParDefaut();
    EXPECT_EQ(messages.Nombre(), 1u) << "the question only";
    EXPECT_EQ(Lien(a1, l1), 0);
    Membre(a1, {marie});
    SupprimerElevesDesParties();
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, a1, marie));
    // The answer becomes Yes before consultation mode is set, so it is the mode and not a refusal
    // that keeps links and students unchanged.
    messages.ReponseParDefaut = ResultatMessage::Oui;
    Installer(ModeProgramme, ModesProgramme::Consultation);
    RetablirLiensParDefaut();
    SupprimerElevesDesParties();
    EXPECT_EQ(Lien(a1, l1), 0);
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, a1, marie));
}

TEST_F(GestionElevesTest, RemovingTheStudentsOfTheSelectedPartsOnYes)
{
    Membre(a1, {marie});
    Membre(l1, {paul});
    selection = {CodeClasse(a, a1)};
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    SupprimerElevesDesParties();
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffPartieDeClasseConfimerSuppressionElevesParties2")));
    EXPECT_FALSE(ChercherRelationRessourceEleve(GPartie, a1, marie));
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, l1, paul));
}

TEST_F(GestionElevesTest, APairBlockedByBothAGroupAndACourseIsReportedOnceOfferingBothExtractions)
{
    const uint32_t g = Groupe("Gr", {a1, l1});
    // One course on each part, both at place 10: linking the parts would put two linked parts in
    // courses at the same time. Together with the group, the pair has two separate causes of
    // refusal.
    const uint32_t c = Cours(10, {a1});
    Cours(10, {l1});
    std::vector<TLienInchange> inchanges;
    EXPECT_FALSE(PartiesLiables(a1, l1, inchanges));
    selection = {CodeClasse(a, 0)};
    cocher = true;
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    RetablirLiensParDefaut();
    EXPECT_EQ(Lien(a1, l1), 0);
    EXPECT_EQ(Lien(a2, l2), 1);
    ASSERT_EQ(informations.size(), 1u);
    EXPECT_NE(informations[0].find("|" + TraduireCle("WinAffPartieDeClasseExtraireGroupesEtCours")), std::string::npos);
    EXPECT_EQ(Lignes(informations[0]), 1u) << "both directions and both causes make one line";
    // When courses are among the causes, the course list is the one displayed, although the group
    // is extracted as well.
    EXPECT_EQ(affichages, std::vector<std::string>{"VOK.COURS"});
    EXPECT_TRUE(GroupeExtrait(g));
    EXPECT_TRUE(CoursExtrait(c));
}

// Five blocked pairs are listed; from six on the report ends with "." and lists none.
TEST_F(GestionElevesTest, FiveBlockedPairsAreListedSixAreNot)
{
    const uint32_t o1 = Partie(a, "Options", "O1");
    for (uint32_t p : {a1, a2, l1, l2})
        DelierPartiesDeClasse(p, o1);
    // Four members make six pairs; L1-L2 lies within one partition and is not a default link,
    // which leaves five, the largest number the report still lists.
    const uint32_t g = Groupe("Cinq", {a1, l1, l2, o1}); // a1-l1, a1-l2, a1-o1, l1-o1, l2-o1
    selection = {CodeClasse(a, 0)};
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    RetablirLiensParDefaut();
    ASSERT_EQ(informations.size(), 1u);
    EXPECT_EQ(Lignes(informations[0]), 5u);
    EXPECT_NE(informations[0].find(" :"), std::string::npos);
    EXPECT_TRUE(CreerRelationGroupeComposante(g, a2, GPartie)); // a2-l1, a2-l2, a2-o1 more
    // A2 was in no group during the first call, so its pairs were linked then. They are unlinked
    // again so that the second call finds them blocked: 5 + 3 = 8 pairs, too many to list.
    for (uint32_t p : {l1, l2, o1})
        DelierPartiesDeClasse(a2, p);
    RetablirLiensParDefaut();
    ASSERT_EQ(informations.size(), 2u);
    EXPECT_EQ(Lignes(informations[1]), 0u);
    EXPECT_NE(informations[1].find(TraduireCle("WinAffPartieDeClasseLiensInchanges1") + ".\n|"), std::string::npos)
        << informations[1];
}

// The summary's box, ticked: only groups changed shows the groups, a changed course the courses.
TEST_F(GestionElevesTest, TheSummaryTickedShowsTheGroupsOrTheCoursesThatChanged)
{
    for (bool avecCours : {false, true}) {
        SCOPED_TRACE(avecCours ? "course" : "group");
        affichages.clear();
        informations.clear();
        FixerGestionElevesActive(false);
        // Both rounds run on the same tables, so the second uses other parts and another student.
        // Otherwise the link made in the first round would leave it no pair to settle.
        const uint32_t p = avecCours ? a2 : a1, q = avecCours ? l2 : l1;
        Membre(p, {avecCours ? paul : marie});
        Membre(q, {avecCours ? paul : marie});
        const uint32_t g = avecCours ? 0 : Groupe("Gr", {p, q});
        const uint32_t c = avecCours ? Cours(10, {p, q}) : 0;
        // The pairs window is an interface unit: the test restores the pair's link and validates.
        Installer(CrochetsDeLaGestionEleves().TraiterPartiesEnCommun, [&](Paires& paires) {
            // Restoring the link settles the pair without removing marie or paul from a part, so
            // the link ends compulsory, at 2, and the group or course that stood in its way is
            // changed and extracted.
            EXPECT_TRUE(paires.BasculerLien(LignePaire(paires, p, q)));
            return paires.Valider();
        });
        cocher = true;
        FixerGestionElevesActive(true);
        vok::test::MessagesEnregistres messages(ResultatMessage::Non);
        EXPECT_TRUE(ActiverGestionEleves(false));
        EXPECT_EQ(Lien(p, q), 2);
        ASSERT_EQ(informations.size(), 1u);
        EXPECT_NE(informations[0].find(TraduireCle(avecCours ? "WinAffEleveUnCoursModifie" : "WinAffEleveUnGroupeModifie")),
                  std::string::npos)
            << informations[0];
        EXPECT_EQ(affichages, std::vector<std::string>{avecCours ? "VOK.COURS" : "VOK.GROUPE"});
        if (avecCours)
            EXPECT_TRUE(CoursExtrait(c));
        else
            EXPECT_TRUE(GroupeExtrait(g));
    }
}

} // namespace test_gestion_eleves
